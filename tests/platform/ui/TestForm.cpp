/*
 * Builds by hand one large form that holds the platform's controls over fixed data, for tests to
 * drive. The constructor fills three memory tables, then creates the tool bar, the menus and a
 * page control with four tabs, and binds controls to the tables through data sources; translations
 * and DoCreate come at the end. Closing has one path: the menu item presses the B_Sair button,
 * whose handler counts the call and closes the form. The destructor removes the controls while the
 * tables still exist.
 */
#include "TestForm.h"

namespace {
// The form becomes the owner and the parent the place where the control is shown, so callers keep
// the pointer without deleting it. The name is read as Latin-1, which suits plain identifiers but
// not accents.
template <typename T> T* Make(TForm* f, TWinControl* parent, const char* name, int l, int t, int w, int h)
{
    auto* c = new T(f);
    c->Name(QString::fromLatin1(name));
    c->Parent(parent);
    c->SetBounds(l, t, w, h);
    return c;
}

// Labels share one size, 80 by 15; callers choose just the position.
TLabel* Label(TForm* f, TWinControl* parent, const char* name, const QString& caption, int l, int t)
{
    auto* c = Make<TLabel>(f, parent, name, l, t, 80, 15);
    c->Caption(caption);
    return c;
}
} // namespace

TsiLangDispatcher& TestDispatcher()
{
    // Created on first use and kept until the program ends, so the pointer given to a form's
    // siLang1 stays valid for the form's whole life. Forms of this class share it, and so does
    // whatever state it holds.
    static TsiLangDispatcher d;
    return d;
}

TF_TesteTela::TF_TesteTela(TComponent* owner) : TForm(owner)
{
    Name("F_TesteTela");
    Caption("<Inserir um Título>");
    Position(poScreenCenter);
    // The form gets key presses before the focused control does.
    KeyPreview(true);
    SetBounds(0, 0, 900, 600);

    // Data: load lists, companies and items.
    Q_Romaneio = std::make_unique<TMemTable>();
    Q_Romaneio->Name("Q_Romaneio");
    Q_Romaneio->FieldDefs.Add("SEQUENCIAL_ROMANEIO", ftFloat);
    Q_Romaneio->FieldDefs.Add("NOME", ftString, 30);
    Q_Romaneio->FieldDefs.Add("CODIGO", ftInteger);
    Q_Romaneio->FieldDefs.Add("ATIVO", ftString, 1);
    Q_Romaneio->FieldDefs.Add("TIPO_ROMANEIO", ftString, 1);
    Q_Romaneio->FieldDefs.Add("UF", ftString, 2);
    Q_Romaneio->FieldDefs.Add("CODIGO_EMPRESA", ftFloat);
    Q_Romaneio->FieldDefs.Add("DATA", ftDateTime);
    Q_Romaneio->FieldDefs.Add("OBS", ftString, 200);
    Q_Romaneio->FieldDefs.Add("PESO", ftFloat);
    Q_Romaneio->FieldDefs.Add("SELECAO_EDOC", ftInteger);
    Q_Romaneio->CreateDataSet();
    Q_Romaneio->AppendRecord({101.0, "Carga Norte", 10, "S", "A", "PR", 1.0, EncodeDate(2026, 12, 1), "primeira", 1500.5, 0});
    Q_Romaneio->AppendRecord({102.0, "Carga Sul", 20, "N", "P", "SC", 2.0, EncodeDate(2026, 12, 2), "", 820.25, 0});
    Q_Romaneio->AppendRecord({103.0, "Balcão", 30, "S", "I", "PR", 1.0, EncodeDate(2026, 12, 3), "", 99.0, 0});
    Q_Romaneio->AppendRecord({104.0, "Atacado", 40, "S", "F", "SP", 2.0, EncodeDate(2026, 12, 4), "", Null, 0});
    // Appending moves the cursor to the end; back on record 101, the bound controls start from
    // known values.
    Q_Romaneio->First();
    DS_Romaneio = std::make_unique<TDataSource>(Q_Romaneio.get());

    Q_Empresa = std::make_unique<TMemTable>();
    Q_Empresa->FieldDefs.Add("CODIGO_EMPRESA", ftFloat);
    Q_Empresa->FieldDefs.Add("RAZAO_SOCIAL", ftString, 40);
    Q_Empresa->FieldDefs.Add("CIDADE", ftString, 40);
    Q_Empresa->CreateDataSet();
    // Code 0 is the entry for all companies. No load refers to it, so it appears in the lists but
    // never as a record's own company.
    Q_Empresa->AppendRecord({0.0, "<Todas>", ""});
    Q_Empresa->AppendRecord({1.0, "(01) Frigorífico Modelo", "Curitiba"});
    Q_Empresa->AppendRecord({2.0, "(02) Distribuidora Sul", "Joinville"});
    Q_Empresa->First();
    DS_Empresa = std::make_unique<TDataSource>(Q_Empresa.get());

    Q_Item = std::make_unique<TMemTable>();
    Q_Item->FieldDefs.Add("SEQUENCIAL_ROMANEIO", ftFloat);
    Q_Item->FieldDefs.Add("PRODUTO", ftString, 30);
    Q_Item->FieldDefs.Add("QTDE", ftFloat);
    Q_Item->CreateDataSet();
    // Load 101 has two items, 103 has one, and 102 and 104 have none, which gives the detail view
    // full and empty cases.
    Q_Item->AppendRecord({101.0, "Costela", 10.0});
    Q_Item->AppendRecord({101.0, "Picanha", 5.0});
    Q_Item->AppendRecord({103.0, "Linguiça", 7.0});
    Q_Item->First();
    DS_Item = std::make_unique<TDataSource>(Q_Item.get());

    // The framework's tool bar.
    Panel_ToolBar = Make<TPanel>(this, this, "Panel_ToolBar", 0, 0, 900, 37);
    // Once aligned, the panel follows the form's width; the 900 above is a starting size.
    Panel_ToolBar->Align(alTop);
    Panel_ToolBar->Color(clWhite);
    Panel_ToolBar->BevelOuter(bvNone);
    Bevel_Panel = Make<TBevel>(this, Panel_ToolBar, "Bevel_Panel", 0, 34, 900, 3);
    // The line takes 3 of the panel's 37 units at the bottom and the tool bar 30 at the top, so
    // they don't overlap.
    Bevel_Panel->Align(alBottom);
    Bevel_Panel->Shape(bsBottomLine);
    ToolBar1 = Make<TToolBar>(this, Panel_ToolBar, "ToolBar1", 0, 0, 900, 30);
    ToolBar1->Align(alTop);
    ToolBar1->ButtonHeight(26);
    ToolBar1->Color(clWhite);
    B_Novo = Make<TToolButton>(this, ToolBar1, "B_Novo", 0, 0, 60, 26);
    B_Novo->Caption("&Novo");
    Template_Separator1 = Make<TToolButton>(this, ToolBar1, "Template_Separator1", 60, 0, 8, 26);
    Template_Separator1->Style(tbsSeparator);
    B_Sair = Make<TSpeedButton>(this, ToolBar1, "B_Sair", 70, 0, 60, 26);
    B_Sair->Caption("&Sair");
    B_Sair->Hint("Fechar a tela");
    B_Sair->ShowHint(true);
    // The sender is passed on, and the captured pointer is valid as long as the button belongs to
    // this form.
    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };

    PopupMenu3 = new TPopupMenu(this);
    PopupMenu3->Name("PopupMenu3");
    // Esc is tied to this item, so the key, the menu and the button end in the same handler.
    Sair1 = PopupMenu3->AddItem("Sair1", "&Sair", "Esc", [this](TObject* s) { Sair1Click(s); });
    PopupMenu(PopupMenu3);
    MainMenu1 = new TMainMenu(this);
    MainMenu1->Name("MainMenu1");
    // Has a shortcut but no handler: choosing it runs no code of this form.
    Arquivo1 = MainMenu1->AddItem("Arquivo1", "&Arquivo", "Ctrl+A");
    Menu(MainMenu1);

    pgcPrincipal = Make<TPageControl>(this, this, "pgcPrincipal", 0, 37, 900, 560);
    // Fills what the tool bar panel leaves free.
    pgcPrincipal->Align(alClient);
    // Setting PageControl is what puts the sheet among the tabs, so the order of the calls below
    // is the order of the tabs. Captions are read as UTF-8, unlike the names.
    auto sheet = [&](const char* name, const char* caption) {
        auto* s = new TTabSheet(this);
        s->Name(QString::fromLatin1(name));
        s->Caption(QString::fromUtf8(caption));
        s->PageControl(pgcPrincipal);
        return s;
    };
    tbsDados = sheet("tbsDados", " Dados ");
    tbsGrade = sheet("tbsGrade", " Grade ");
    tbsCx = sheet("tbsCx", " Romaneios ");
    tbsOutros = sheet("tbsOutros", " Outros ");

    // Data-aware controls, left column.
    lblNome = Label(this, tbsDados, "lblNome", "&Nome", 8, 8);
    edtNome = Make<TDBEdit>(this, tbsDados, "edtNome", 90, 6, 200, 21);
    edtNome->DataSource(DS_Romaneio.get());
    edtNome->DataField("NOME");
    // The table holds names in mixed case, such as "Carga Norte", so a comparison between edit and
    // field must allow for case.
    edtNome->CharCase(ecUpperCase);
    // Ties the accelerator of "&Nome" to the edit: Alt+N moves the focus there.
    lblNome->FocusControl(edtNome);
    Label(this, tbsDados, "lblCodigo", "Código", 8, 36);
    edtCodigo = Make<TDBEdit>(this, tbsDados, "edtCodigo", 90, 34, 80, 21);
    edtCodigo->DataSource(DS_Romaneio.get());
    edtCodigo->DataField("CODIGO");
    txtCodigo = Make<TDBText>(this, tbsDados, "txtCodigo", 180, 36, 100, 15);
    txtCodigo->DataSource(DS_Romaneio.get());
    // Despite its name this text shows the load's sequence number, 101 for the first record, and
    // not CODIGO, which is 10.
    txtCodigo->DataField("SEQUENCIAL_ROMANEIO");
    Label(this, tbsDados, "lblObs", "Observação", 8, 64);
    memoObs = Make<TDBMemo>(this, tbsDados, "memoObs", 90, 62, 200, 60);
    memoObs->DataSource(DS_Romaneio.get());
    memoObs->DataField("OBS");
    chkAtivo = Make<TDBCheckBox>(this, tbsDados, "chkAtivo", 90, 130, 120, 17);
    chkAtivo->Caption("Ativo");
    // The field is a one-letter text, so the box needs to know which letter stands for which
    // state; record 102, with "N", shows unchecked.
    chkAtivo->ValueChecked = "S";
    chkAtivo->ValueUnchecked = "N";
    chkAtivo->DataSource(DS_Romaneio.get());
    chkAtivo->DataField("ATIVO");
    rgTipo = Make<TDBRadioGroup>(this, tbsDados, "rgTipo", 90, 152, 200, 110);
    rgTipo->Caption("Situação");
    rgTipo->Items().Assign(QStringList{"Pendente", "Apto", "Faturado", "Autorizado"});
    // Values pair with Items by position, so both lists must keep the same order and length.
    // Record 101 holds "A", the second value, and selects "Apto"; "I" selects "Autorizado".
    rgTipo->Values().Assign(QStringList{"P", "A", "F", "I"});
    rgTipo->DataSource(DS_Romaneio.get());
    rgTipo->DataField("TIPO_ROMANEIO");
    Label(this, tbsDados, "lblUF", "UF", 8, 272);
    cbxUF = Make<TDBComboBox>(this, tbsDados, "cbxUF", 90, 270, 60, 21);
    cbxUF->Items().Assign(QStringList{"PR", "SC", "SP", "RS"});
    // The user can pick from the list but not type. RS is offered although no record uses it.
    cbxUF->Style(csDropDownList);
    cbxUF->DataSource(DS_Romaneio.get());
    cbxUF->DataField("UF");
    Label(this, tbsDados, "lblEmpresa", "Empresa", 8, 300);
    combo_empresas = Make<TDBLookupComboBox>(this, tbsDados, "combo_empresas", 90, 298, 200, 21);
    // Two sources work together: ListSource supplies the choices and DataSource the record being
    // edited. The record's CODIGO_EMPRESA is looked up in KeyField, so load 101, with company 1,
    // shows "(01) Frigorífico Modelo".
    combo_empresas->ListSource(DS_Empresa.get());
    combo_empresas->KeyField("CODIGO_EMPRESA");
    // A semicolon separates the list's columns, here the company's name and city.
    combo_empresas->ListField("RAZAO_SOCIAL;CIDADE");
    combo_empresas->DataSource(DS_Romaneio.get());
    combo_empresas->DataField("CODIGO_EMPRESA");
    Label(this, tbsDados, "lblData", "Data", 8, 328);
    dtData = Make<TDBDateEdit>(this, tbsDados, "dtData", 90, 326, 100, 21);
    dtData->DataSource(DS_Romaneio.get());
    dtData->DataField("DATA");

    // Plain controls, right column.
    Label(this, tbsDados, "lblSenha", "Senha", 320, 8);
    edtSenha = Make<TEdit>(this, tbsDados, "edtSenha", 400, 6, 120, 21);
    edtSenha->PasswordChar('*');
    // Typing stops at eight characters.
    edtSenha->MaxLength(8);
    Label(this, tbsDados, "lblCep", "CEP", 320, 36);
    edtCep = Make<TMaskEdit>(this, tbsDados, "edtCep", 400, 34, 120, 21);
    // The mask has three parts: eight required digits with a hyphen, a 1 that keeps the hyphen in
    // the text, and the blank character. The digits 80010123 therefore read back as "80010-123".
    edtCep->EditMask("00000-000;1;_");
    Memo1 = Make<TMemo>(this, tbsDados, "Memo1", 400, 62, 200, 60);
    cbPendentes = Make<TCheckBox>(this, tbsDados, "cbPendentes", 400, 130, 120, 17);
    cbPendentes->Caption("Pendentes");
    cbPendentes->Checked(true);
    GroupBox1 = Make<TGroupBox>(this, tbsDados, "GroupBox1", 400, 152, 200, 60);
    GroupBox1->Caption("Modo de Pesquisa:");
    RadioButton1 = Make<TRadioButton>(this, GroupBox1, "RadioButton1", 8, 18, 90, 17);
    RadioButton1->Caption("Conteúdo");
    // Radio buttons exclude each other within one parent; both sit in GroupBox1, so checking the
    // second clears this one.
    RadioButton1->Checked(true);
    RadioButton2 = Make<TRadioButton>(this, GroupBox1, "RadioButton2", 100, 18, 90, 17);
    RadioButton2->Caption("Iniciado por");
    ComboPeriodo = Make<TComboBox>(this, tbsDados, "ComboPeriodo", 400, 220, 180, 21);
    ComboPeriodo->Style(csDropDownList);
    ComboPeriodo->Items().Assign(QStringList{"Hoje", "Ontem", "Esta Semana", "Semana Passada", "Este Mês", "Mês Passado", "Periodo Personalizado"});
    // Comes after the items, since an index needs a list to point into.
    ComboPeriodo->ItemIndex(0);
    DataInicial = Make<TDateTimePicker>(this, tbsDados, "DataInicial", 400, 248, 100, 21);
    // A fixed date keeps the tests independent of the day they run.
    DataInicial->Date(EncodeDate(2026, 12, 16));
    HoraInicial = Make<TDateTimePicker>(this, tbsDados, "HoraInicial", 510, 248, 90, 21);
    // The same class serves as a time picker once its kind is changed.
    HoraInicial->Kind(dtkTime);
    DataFinal = Make<TDateEdit>(this, tbsDados, "DataFinal", 610, 248, 100, 21);
    edtValor = Make<TCurrencyEdit>(this, tbsDados, "edtValor", 400, 276, 100, 21);
    edtValor->Value(1234.5);
    edtCalc = Make<TRxCalcEdit>(this, tbsDados, "edtCalc", 510, 276, 90, 21);
    spnQtde = Make<TcxSpinEdit>(this, tbsDados, "spnQtde", 610, 276, 60, 21);
    spnQtde->MinValue(0);
    // The range is 0 to 10, both ends included.
    spnQtde->MaxValue(10);
    cxValor = Make<TcxCurrencyEdit>(this, tbsDados, "cxValor", 400, 304, 100, 21);
    cxData = Make<TcxDateEdit>(this, tbsDados, "cxData", 510, 304, 90, 21);
    cxAtivo = Make<TcxCheckBox>(this, tbsDados, "cxAtivo", 610, 304, 90, 21);
    cxAtivo->Caption("Marcado");
    cxCombo = Make<TcxComboBox>(this, tbsDados, "cxCombo", 400, 332, 100, 21);
    cxCombo->Items().Assign(QStringList{"E", "OU"});
    cxEmpresa = Make<TcxLookupComboBox>(this, tbsDados, "cxEmpresa", 510, 332, 190, 21);
    // This lookup has a list but no DataSource or field, so choosing a company here doesn't touch
    // the load, unlike in combo_empresas.
    cxEmpresa->ListSource(DS_Empresa.get());
    cxEmpresa->KeyFieldNames("CODIGO_EMPRESA");
    cxEmpresa->ListFieldNames("RAZAO_SOCIAL");
    B_OK = Make<TButton>(this, tbsDados, "B_OK", 400, 372, 75, 25);
    B_OK->Caption("&OK");
    // In a form shown modally, pressing the button ends it with mrOk, without a click handler.
    B_OK->ModalResult(mrOk);
    B_Cancela = Make<TBitBtn>(this, tbsDados, "B_Cancela", 485, 372, 90, 25);
    B_Cancela->Kind(bkCancel);
    // Set after Kind, which brings a standard caption of its own that would otherwise replace this
    // one.
    B_Cancela->Caption("&Cancela");

    // Classic grid.
    DBGrid1 = Make<TDBGrid>(this, tbsGrade, "DBGrid1", 0, 0, 600, 300);
    DBGrid1->Align(alClient);
    DBGrid1->DataSource(DS_Romaneio.get());
    DBGrid1->Columns.Add("SEQUENCIAL_ROMANEIO", "Romaneio", 70);
    DBGrid1->Columns.Add("NOME", "Nome", 160);
    DBGrid1->Columns.Add("TIPO_ROMANEIO", "Tipo", 40);
    // Add returns the new column, so its alignment can be set in the same statement.
    DBGrid1->Columns.Add("PESO", "Peso", 80)->Alignment = taRightJustify;
    // Width 0 hides the column, yet it still counts: it is the fifth, index 4.
    DBGrid1->Columns.Add("CODIGO", "Código (oculto)", 0);
    // The new flags are joined to the existing options; assigning them alone would drop the
    // defaults.
    DBGrid1->Options(DBGrid1->Options() | dgMultiSelect | dgRowSelect);

    // Banded view with a detail level.
    cxGrid1 = Make<TcxGrid>(this, tbsCx, "cxGrid1", 0, 0, 600, 300);
    cxGrid1->Align(alClient);
    viewRomaneio = new TcxGridDBBandedTableView(this);
    viewRomaneio->Name("viewRomaneio");
    viewRomaneio->DataController.DataSource(DS_Romaneio.get());
    viewRomaneio->DataController.KeyFieldNames = "SEQUENCIAL_ROMANEIO";
    // The bands come before the columns because columns refer to them by index: 0 is "Romaneio"
    // and 1 is "Carga".
    viewRomaneio->AddBand("Romaneio");
    viewRomaneio->AddBand("Carga");
    // The selection box is bound to SELECAO_EDOC. Mind the names: the member cxRomaneio is this
    // box, while the column with the load's number is colRomaneio, whose component name is
    // "Romaneio".
    cxRomaneio = viewRomaneio->CreateColumn("cxRomaneio", "SELECAO_EDOC", "", 24);
    cxRomaneio->Properties.Kind = ceCheckBox;
    // The numbers match the integer field; the records start at 0, so the boxes start unchecked.
    cxRomaneio->Properties.ValueChecked = 1;
    cxRomaneio->Properties.ValueUnchecked = 0;
    // The click itself writes the value to the table, without waiting for the user to leave the
    // cell.
    cxRomaneio->Properties.ImmediatePost = true;
    cxRomaneio->Options.Sorting = false;
    cxRomaneio->Position.BandIndex = 0;
    colRomaneio = viewRomaneio->CreateColumn("Romaneio", "SEQUENCIAL_ROMANEIO", "Romaneio", 70);
    colRomaneio->Position.BandIndex = 0;
    colRomaneio->Position.ColIndex = 1;
    colNome = viewRomaneio->CreateColumn("colNome", "NOME", "Nome", 160);
    // Without an explicit ColIndex this column keeps the first place in its band; colTipo and
    // colPeso follow at 1 and 2.
    colNome->Position.BandIndex = 1;
    colTipo = viewRomaneio->CreateColumn("colTipo", "TIPO_ROMANEIO", "Tipo", 40);
    colTipo->Position.BandIndex = 1;
    colTipo->Position.ColIndex = 1;
    colPeso = viewRomaneio->CreateColumn("colPeso", "PESO", "Peso", 90);
    colPeso->Position.BandIndex = 1;
    colPeso->Position.ColIndex = 2;
    // Three decimals are fixed by the zeros, while the leading # signs add no padding: 99 shows
    // two digits before the decimal separator. Load 104 has a null weight here.
    colPeso->Properties.DisplayFormat = "###,###,##0.000";
    viewRomaneio->OptionsView.Footer = true;
    // The three colour bytes are equal, so the light grey is the same whatever their order.
    viewRomaneio->Styles.ContentOdd = ColorFromRGB(0xF4F4F4);
    viewItem = new TcxGridDBTableView(this);
    viewItem->Name("viewItem");
    viewItem->DataController.DataSource(DS_Item.get());
    // An item belongs to the load whose key equals its own. Opening 101 lists Costela and Picanha;
    // opening 102 finds nothing.
    viewItem->DataController.MasterKeyFieldNames = "SEQUENCIAL_ROMANEIO";
    viewItem->DataController.DetailKeyFieldNames = "SEQUENCIAL_ROMANEIO";
    colItemProduto = viewItem->CreateColumn("colItemProduto", "PRODUTO", "Produto", 120);
    colItemQtde = viewItem->CreateColumn("colItemQtde", "QTDE", "Qtde", 60);
    cxGrid1Level1 = cxGrid1->Levels()->Add();
    cxGrid1Level1->Name("cxGrid1Level1");
    cxGrid1Level1->GridView(viewRomaneio);
    // Added to the first level and not to the grid, which makes it the detail of a load's row.
    cxGrid1Level2 = cxGrid1Level1->Add();
    cxGrid1Level2->Name("cxGrid1Level2");
    cxGrid1Level2->GridView(viewItem);

    // Other controls.
    ListView1 = Make<TListView>(this, tbsOutros, "ListView1", 8, 8, 300, 150);
    ListView1->Checkboxes(true);
    ListView1->AddColumn("Arquivo", 150);
    ListView1->AddColumn("Tamanho", 80);
    // The first argument fills the "Arquivo" column and the list fills the columns after it.
    ListView1->AddItem("nfe.xml", {"12 KB"});
    ListView1->AddItem("danfe.pdf", {"80 KB"});
    ListBox1 = Make<TListBox>(this, tbsOutros, "ListBox1", 320, 8, 150, 150);
    ListBox1->Items().Assign(QStringList{"CODIGO", "NOME", "DATA"});
    ListBox1->MultiSelect(true);
    Notebook1 = Make<TNotebook>(this, tbsOutros, "Notebook1", 8, 170, 300, 80);
    // AddPage returns the page, which then serves as parent for the label and edit below.
    auto* p1 = Notebook1->AddPage("Default");
    auto* p2 = Notebook1->AddPage("Detalhe");
    Label(this, p1, "lblPagina1", "Primeira página", 4, 4);
    Make<TEdit>(this, p2, "edtPagina2", 4, 4, 100, 21);
    RadioGroup1 = Make<TRadioGroup>(this, tbsOutros, "RadioGroup1", 320, 170, 150, 90);
    RadioGroup1->Caption("Ordem");
    RadioGroup1->Items().Assign(QStringList{"Código", "Nome"});
    RadioGroup1->ItemIndex(0);
    Image1 = Make<TImage>(this, tbsOutros, "Image1", 480, 8, 64, 64);

    siLang1 = new TsiLang(this);
    siLang1->Name("siLang1");
    siLang1->Dispatcher(&TestDispatcher());
    // Translations go by position: Portuguese, Spanish, English. The key is the component's name,
    // so renaming B_Sair above must be repeated here and in the hint.
    siLang1->AddCaption("B_Sair", {"&Sair", "&Salir", "&Exit"});
    siLang1->AddHint("B_Sair", {"Fechar a tela", "Cerra la pantalla", "Close the screen"});
    siLang1->AddCaption("tbsDados", {" Dados ", " Datos ", " Data "});
    // A grid column is translated by its name too, although it is not a control.
    siLang1->AddCaption("colNome", {"Nome", "Nombre", "Name"});
    siLang1->AddString("IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"});
    // The Spanish text is empty on purpose of the data: it gives the tests a string that lacks one
    // translation.
    siLang1->AddString("IDS_1", {"Dados alterados. Deseja gravar o registro?", "", "Do you save record?"});

    // Selected once the sheets exist, so that the form opens on the data tab.
    pgcPrincipal->ActivePage(tbsDados);
    // The last step, so that creation handlers find the form complete.
    DoCreate();
}

TF_TesteTela::~TF_TesteTela()
{
    // The controls go before the tables they show.
    BeforeDestruction();
    // Members are destroyed after this body but before the base class. Left to the base, the
    // controls would outlive the tables and data sources they point to.
    DestroyComponents();
}

void TF_TesteTela::B_SairClick(TObject*)
{
    // Counted before Close, so a test can tell that the handler ran whatever the form does on
    // closing.
    ++SairCount;
    Close();
}

// Presses the button instead of closing directly, so SairCount rises by one here too.
void TF_TesteTela::Sair1Click(TObject*) { B_Sair->Click(); }
