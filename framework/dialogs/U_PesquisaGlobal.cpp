#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"

TFormSlot<TF_PesquisaGlobal> F_PesquisaGlobal;
TFormSlot<TF_PesquisaGlobal2> F_PesquisaGlobal2;
TFormSlot<TF_PesquisaGlobal5> F_PesquisaGlobal5;
TFormSlot<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

namespace {
const QString kWhere = QStringLiteral("/* Clausula WHERE */");
const QString kOrder = QStringLiteral("/* Clausula ORDER BY */");

const char* const kDescricaoPesquisaBase =
#include "framework/dialogs/U_PesquisaGlobalBase.dfm.inc"
    ;
const char* const kDescricaoPesquisaFiltro =
#include "framework/dialogs/U_PesquisaGlobalFiltro.dfm.inc"
    ;
const char* const kDescricaoPesquisaGlobal =
#include "framework/dialogs/U_PesquisaGlobal.dfm.inc"
    ;
const char* const kDescricaoPesquisaGlobal2 =
#include "framework/dialogs/U_PesquisaGlobal2.dfm.inc"
    ;
const char* const kDescricaoPesquisaGlobal5 =
#include "framework/dialogs/U_PesquisaGlobal5.dfm.inc"
    ;
const char* const kDescricaoPesquisaGlobal5Report =
#include "framework/dialogs/U_PesquisaGlobal5Report.dfm.inc"
    ;

int LastLineContaining(const TSQLStrings& sql, const QString& marker)
{
    for (int i = sql.Count() - 1; i >= 0; --i)
        if (sql.Strings(i).contains(marker)) return i;
    return -1;
}

QString Quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }
} // namespace

// ---------------------------------------------------------------- shared parts

TF_PesquisaBase::TF_PesquisaBase(TApplication* app) : TForm(app)
{
    Query = std::make_unique<TQuery>(kDataBase);
    Query->Name(QStringLiteral("Query"));
    DataSource1 = std::make_unique<TDataSource>(Query.get());
    Descricao(kDescricaoPesquisaBase, QStringLiteral("framework/dialogs/U_PesquisaGlobalBase.dfm"))
        .BIND_MEMBER(ToolBar1)
        .BIND_MEMBER(B_OK)
        .BIND_MEMBER(B_Cancela)
        .BIND_MEMBER(B_Tabela)
        .BIND_MEMBER(Panel1)
        .BIND_MEMBER(Word_Search)
        .BIND_MEMBER(PopupMenu1)
        .BIND_MEMBER(Pesquisar1)
        .BIND_MEMBER(OK1)
        .BIND_MEMBER(Cancela1)
        .BIND_MEMBER(PopupMenu2)
        .BIND_MEMBER(Localizar1);
    B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
    OK1->OnClick = [this](TObject* s) { OK1Click(s); };
    Cancela1->OnClick = [this](TObject* s) { Cancela1Click(s); };
}

TFormBuilder TF_PesquisaBase::Descricao(const char* text, const QString& source)
{
    return TFormBuilder(*this, QString::fromUtf8(text), source, {{QStringLiteral("DataSource1"), DataSource1.get()}});
}

void TF_PesquisaBase::LigaDBGrid1(TFormBuilder& b)
{
    b.BIND_MEMBER(DBGrid1);
    DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
}

TF_PesquisaBase::~TF_PesquisaBase()
{
    if (DBGrid1) DBGrid1->DataSource(nullptr);
}

Variant TF_PesquisaBase::ColumnValue(int position) const
{
    if (!Query->Active() || Query->IsEmpty() || position < 1 || position > Query->FieldCount()) return Variant(Null);
    return Query->FieldByNumber(position).Value();
}

// ---------------------------------------------------------------- TF_PesquisaGlobal

TF_PesquisaGlobal::TF_PesquisaGlobal(TApplication* app) : TF_PesquisaBase(app)
{
    TFormBuilder b = Descricao(kDescricaoPesquisaGlobal, QStringLiteral("framework/dialogs/U_PesquisaGlobal.dfm"));
    b.BIND_MEMBER(Label1)
        .BIND_MEMBER(RadioButton1)
        .BIND_MEMBER(RadioButton2)
        .BIND_MEMBER(RadioButton3)
        .BIND_MEMBER(B_Pesquisa);
    LigaDBGrid1(b);
    B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
    Pesquisar1->OnClick = [this](TObject*) { B_Pesquisa->Click(); };
    Localizar1->OnClick = [this](TObject* s) { Pesquisar2Click(s); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { AlternaOrdemGridPorColuna(DBGrid1, c); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_PesquisaGlobal::FormShow(TObject*)
{
    Pesquisar1->Enabled(WordSearch);
    Word_Search->Text(QString());
    Query->Close();
    if (WordSearch) {
        Panel1->Visible(true);
        ActiveControl(Word_Search);
        B_PesquisaClick(nullptr); // sets the parameter and opens
        return;
    }
    Panel1->Visible(false);
    ActiveControl(DBGrid1);
    Query->Open();
}

void TF_PesquisaGlobal::B_PesquisaClick(TObject*)
{
    TCursorGuard cursor;
    const QString v = Word_Search->Text().trimmed().toUpper();
    QString pattern;
    if (RadioButton2->Checked()) pattern = v + QLatin1Char('%');
    else if (RadioButton3->Checked()) pattern = QLatin1Char('%') + v;
    else pattern = QLatin1Char('%') + v + QLatin1Char('%');
    Query->Close();
    Query->ParamByName(QStringLiteral("WordSearch")).AsString(pattern);
    Query->Open();
}

void TF_PesquisaGlobal::Pesquisar2Click(TObject* s)
{
    B_PesquisaClick(s);
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

Variant TF_PesquisaGlobal::Open()
{
    Variant result = Variant(Null);
    try {
        if (ShowModal() == mrOk) {
            result = ColumnValue(ResultField);
            Results.assign(static_cast<size_t>(Query->FieldCount()), Variant(Null));
            for (int i = 1; i <= Query->FieldCount(); ++i) Results[static_cast<size_t>(i - 1)] = ColumnValue(i);
        }
    } catch (...) {
        Query->Close();
        throw;
    }
    Query->Close();
    return result;
}

Variant TF_PesquisaGlobal::GetResults(int index) const
{
    if (index < 1 || index > static_cast<int>(Results.size())) return Variant(Null);
    return Results[static_cast<size_t>(index - 1)];
}

// ---------------------------------------------------------------- filter lookups

TF_PesquisaFiltro::TF_PesquisaFiltro(TApplication* app) : TF_PesquisaBase(app)
{
    Descricao(kDescricaoPesquisaFiltro, QStringLiteral("framework/dialogs/U_PesquisaGlobalFiltro.dfm"))
        .BIND_MEMBER(ComboBox1)
        .BIND_MEMBER(ComboBox2)
        .BIND_MEMBER(RadioMaiuscula)
        .BIND_MEMBER(RadioMinuscula)
        .BIND_MEMBER(RadioIdentico);
}

void TF_PesquisaFiltro::BuildStatement(const QString& sql, const QString& orderField)
{
    Query->Close();
    Query->SQL.Clear();
    Query->SQL.Add(QStringLiteral("SELECT * FROM ("));
    Query->SQL.Add(sql);
    Query->SQL.Add(QStringLiteral(")"));
    Query->SQL.Add(kWhere);
    Query->SQL.Add(kOrder);
    if (!orderField.trimmed().isEmpty()) Query->SQL.Add(QStringLiteral("ORDER BY ") + Quoted(orderField.trimmed()));
    // Later changes of the statement keep the values of same-named parameters.
    for (const auto& [nome, valor] : vinculos_) Query->ParamByName(nome).Value(valor);
    vinculos_.clear();
}

QString TF_PesquisaFiltro::Predicado(const QString& operador, const QString& valor, QString* bound)
{
    const QString v = valor.trimmed();
    const QString p = QLatin1Char(':') + ParametroPesquisa();
    QString value = v, text;
    if (operador == QLatin1String("Contendo")) {
        value = QLatin1Char('%') + v + QLatin1Char('%');
        text = QStringLiteral("LIKE ") + p;
    } else if (operador == QLatin1String("Iniciado")) {
        value = v + QLatin1Char('%');
        text = QStringLiteral("LIKE ") + p;
    } else if (operador == QLatin1String("Finalizado")) {
        value = QLatin1Char('%') + v;
        text = QStringLiteral("LIKE ") + p;
    } else {
        static const QStringList ops = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                                        QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
        // An operator outside the list never reaches the statement's text.
        const QString op = ops.contains(operador) ? operador : QStringLiteral("=");
        text = op + QLatin1Char(' ') + p;
    }
    if (bound) *bound = value;
    return text;
}

void TF_PesquisaFiltro::Pesquisar()
{
    TCursorGuard cursor;
    int w = LastLineContaining(Query->SQL, kWhere);
    const int o = LastLineContaining(Query->SQL, kOrder);
    if (w < 0 || o < 0) throw EDatabaseError(QStringLiteral("A pesquisa não está aberta"));
    for (int i = o - 1; i >= w; --i) Query->SQL.Delete(i);
    QString column = Quoted(ComboBox1->Text());
    QString typed = Word_Search->Text();
    if (RadioMaiuscula->Checked()) {
        column = QStringLiteral("Upper(") + column + QLatin1Char(')');
        typed = typed.toUpper();
    } else if (RadioMinuscula->Checked()) {
        column = QStringLiteral("Lower(") + column + QLatin1Char(')');
        typed = typed.toLower();
    }
    QString value;
    const QString pred = Predicado(ComboBox2->Text(), typed, &value);
    Query->SQL.Insert(w, kWhere);
    Query->SQL.Insert(w + 1, QStringLiteral("WHERE ") + column + QLatin1Char(' ') + pred);
    Query->Close();
    Query->ParamByName(ParametroPesquisa()).AsString(value);
    searchValueBound_ = true;
    searchValue_ = value;
    Query->Open();
}

void TF_PesquisaFiltro::DBGrid1TitleClick(TColumn* Column)
{
    if (!Column) return;
    // Changing the statement closes the query, and a grid without columns of its own
    // makes them again from the fields: the clicked column is gone by then.
    const QString campo = Column->FieldName();
    TCursorGuard cursor;
    const int o = LastLineContaining(Query->SQL, kOrder);
    if (o < 0) return;
    while (Query->SQL.Count() > o) Query->SQL.Delete(Query->SQL.Count() - 1);
    Query->SQL.Add(kOrder);
    Query->SQL.Add(QStringLiteral("ORDER BY ") + Quoted(campo));
    Query->Close();
    if (TParam* p = Query->FindParam(ParametroPesquisa()); p && searchValueBound_) p->AsString(searchValue_);
    Query->Open();
}

void TF_PesquisaFiltro::PesquisaEEscolheUnica()
{
    Pesquisar();
    if (Query->IsEmpty()) return;
    Query->First();
    Query->Next();
    if (!Query->Eof()) {
        Query->First();
        return;
    }
    B_OK->Click();
}

Variant TF_PesquisaFiltro::AbrePesquisa(TButton* botao, int ResultField, int DefaultField, int DefaultOperator, bool search,
                                        const std::function<void()>& depois)
{
    Variant result = Variant(Null);
    try {
        Query->Open();
        botao->Visible(search);
        Panel1->Visible(search);
        Pesquisar1->Enabled(search);
        if (search) {
            ComboBox1->Items().Assign(Query->FieldNames());
            ComboBox1->ItemIndex(DefaultField - 1);
            ComboBox2->ItemIndex(DefaultOperator - 1);
        }
        if (depois) depois();
        if (ShowModal() == mrOk) result = ColumnValue(ResultField);
    } catch (...) {
        Query->Close();
        throw;
    }
    Query->Close();
    return result;
}

// ---------------------------------------------------------------- TF_PesquisaGlobal2

TF_PesquisaGlobal2::TF_PesquisaGlobal2(TApplication* app) : TF_PesquisaFiltro(app)
{
    TFormBuilder b = Descricao(kDescricaoPesquisaGlobal2, QStringLiteral("framework/dialogs/U_PesquisaGlobal2.dfm"));
    b.BIND_MEMBER(B_Pesquisa);
    LigaDBGrid1(b);
    DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
    B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
    Pesquisar1->OnClick = [this](TObject*) { B_Pesquisa->Click(); };
    Localizar1->OnClick = [this](TObject*) {
        Pesquisar();
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    };
    Word_Search->OnKeyDown = [this](TObject* s, Word& key, TShiftState sh) { Word_SearchKeyDown(s, key, sh); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& key, TShiftState sh) { DBGrid1KeyDown(s, key, sh); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_PesquisaGlobal2::Word_SearchKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_RETURN) return;
    Key = 0;
    Pesquisar();
}

void TF_PesquisaGlobal2::DBGrid1KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_RETURN) return;
    Key = 0;
    B_OK->Click();
}

void TF_PesquisaGlobal2::FormShow(TObject*)
{
    if (Word_Search->CanFocus()) ActiveControl(Word_Search);
}

Variant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style)
{
    searchValueBound_ = false;
    BuildStatement(SQL, QString());
    return AbrePesquisa(B_Pesquisa, ResultField, DefaultField, DefaultOperator, Style == pgWordSearch);
}

// ---------------------------------------------------------------- TF_PesquisaGlobal5

TF_PesquisaGlobal5::TF_PesquisaGlobal5(TApplication* app) : TF_PesquisaFiltro(app)
{
    TFormBuilder b = Descricao(kDescricaoPesquisaGlobal5, QStringLiteral("framework/dialogs/U_PesquisaGlobal5.dfm"));
    b.BIND_MEMBER(B_Localiza);
    LigaDBGrid1(b);
    DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
    B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
    Pesquisar1->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
    Localizar1->OnClick = [this](TObject* s) {
        B_LocalizaClick(s);
        if (ModalResult() == mrNone && DBGrid1->CanFocus()) DBGrid1->SetFocus();
    };
    Word_Search->OnChange = [this](TObject* s) { Word_SearchChange(s); };
    Word_Search->OnKeyDown = [this](TObject* s, Word& key, TShiftState sh) { Word_SearchKeyDown(s, key, sh); };
    Query->AfterOpen = [this](TDataSet*) { QueryAfterOpen(); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_PesquisaGlobal5::Word_SearchKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_RETURN) return;
    Key = 0;
    B_LocalizaClick(nullptr);
}

void TF_PesquisaGlobal5::Word_SearchChange(TObject*) { B_Localiza->Enabled(!Word_Search->Text().isEmpty()); }

void TF_PesquisaGlobal5::QueryAfterOpen()
{
    for (int i = 1; i <= Query->FieldCount(); ++i) {
        TField& f = Query->FieldByNumber(i);
        if (f.FieldName().toUpper() == QLatin1String("ROWID")) f.Visible(false);
    }
    for (int i = 0; i < DBGrid1->Columns.Count(); ++i)
        if (DBGrid1->Columns[i]->FieldName().toUpper() == QLatin1String("ROWID")) DBGrid1->Columns[i]->Visible(false);
}

void TF_PesquisaGlobal5::FormShow(TObject*)
{
    if (focusSearch_ && Word_Search->CanFocus()) {
        ActiveControl(Word_Search);
        Word_Search->SelectAll();
    } else if (DBGrid1->CanFocus()) {
        ActiveControl(DBGrid1);
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick(TObject*)
{
    PesquisaEEscolheUnica();
}

Variant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style, const QString& OrderField)
{
    searchValueBound_ = false;
    BuildStatement(SQL, OrderField);
    const bool search = Style == pgWordSearch;
    return AbrePesquisa(B_Localiza, ResultField, DefaultField, DefaultOperator, search, [this, search] {
        focusSearch_ = search;
        // ROWID is no column to search by.
        if (!search) return;
        for (int i = ComboBox1->Items().Count() - 1; i >= 0; --i)
            if (ComboBox1->Items()[i].toUpper() == QLatin1String("ROWID")) {
                const QString chosen = ComboBox1->Text();
                ComboBox1->Items().Delete(i);
                ComboBox1->ItemIndex(ComboBox1->Items().IndexOf(chosen));
            }
    });
}

// ---------------------------------------------------------------- report lookup

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(TApplication* app) : TF_PesquisaFiltro(app)
{
    // SEL is edited in the fetched rows only: the update statements are comments.
    UPD_Query = std::make_unique<TUpdateSQL>();
    UPD_Query->ModifySQL.Text(QStringLiteral("/* SEL fica apenas nas linhas lidas */"));
    UPD_Query->InsertSQL.Text(QStringLiteral("/* */"));
    UPD_Query->DeleteSQL.Text(QStringLiteral("/* */"));
    Query->CachedUpdates(true);
    Query->UpdateObject(UPD_Query.get());

    TFormBuilder b = Descricao(kDescricaoPesquisaGlobal5Report, QStringLiteral("framework/dialogs/U_PesquisaGlobal5Report.dfm"));
    b.BIND_MEMBER(B_Localiza)
        .BIND_MEMBER(pnlAtivo)
        .BIND_MEMBER(chkAtivos)
        .BIND_MEMBER(chkInativos)
        .BIND_MEMBER(pnlMultiplasSelecao)
        .BIND_MEMBER(b_SelecionarTodos)
        .BIND_MEMBER(b_DesmarcarTodos)
        .BIND_MEMBER(b_InverterSelecao)
        .BIND_MEMBER(cxGrid1)
        .BIND_MEMBER(cxGrid1DBTableView1)
        .BIND_MEMBER(grdColunSelecionado)
        .BIND_MEMBER(grdAtivo);
    colunasDados.assign(9, nullptr);
    for (int i = 0; i < 9; ++i) b.Bind(QStringLiteral("cxGrid1DBTableView1Column%1").arg(i + 2), colunasDados[static_cast<size_t>(i)]);

    B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
    Pesquisar1->OnClick = [this](TObject* s) { Pesquisar1Click(s); };
    Localizar1->OnClick = [this](TObject* s) { Localizar1Click(s); };
    chkAtivos->OnClick = [this](TObject* s) { chkAtivosClick(s); };
    chkInativos->OnClick = [this](TObject* s) { chkInativosClick(s); };
    b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };
    cxGrid1DBTableView1->OnDblClick = [this](TObject* s) { cxGrid1DBTableView1DblClick(s); };
    cxGrid1DBTableView1->OnCustomDrawCell = [this](TcxCustomGridTableView* v, TCanvas& c, TcxGridTableDataCellViewInfo& i, bool& d) {
        cxGrid1DBTableView1CustomDrawCell(v, c, i, d);
    };
    Word_Search->OnChange = [this](TObject* s) { Word_SearchChange(s); };
    Word_Search->OnKeyDown = [this](TObject* s, Word& key, TShiftState sh) { Word_SearchKeyDown(s, key, sh); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnCloseQuery = [this](TObject* s, bool& podeFechar) { FormCloseQuery(s, podeFechar); };
}

void TF_PesquisaGlobal5Report::Word_SearchChange(TObject*) { B_Localiza->Enabled(!Word_Search->Text().isEmpty()); }

void TF_PesquisaGlobal5Report::FormShow(TObject*)
{
    if (Word_Search->CanFocus()) {
        ActiveControl(Word_Search);
        Word_Search->SelectAll();
    }
    quiet_ = true;
    chkInativos->Checked(false);
    chkAtivos->Checked(true);
    quiet_ = false;
    B_LocalizaClick(nullptr);
}

void TF_PesquisaGlobal5Report::FormCloseQuery(TObject*, bool&)
{
    if (ModalResult() != mrOk) ResetParametros();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report()
{
    cxGrid1DBTableView1->DataController.DataSource(nullptr);
    Query->UpdateObject(nullptr);
}

void TF_PesquisaGlobal5Report::Localizar1Click(TObject* Sender)
{
    B_LocalizaClick(Sender);
    if (ModalResult() == mrNone && cxGrid1->CanFocus()) cxGrid1->SetFocus();
}

void TF_PesquisaGlobal5Report::Word_SearchKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_RETURN) return;
    Key = 0;
    Localizar1Click(nullptr);
}

void TF_PesquisaGlobal5Report::chkAtivosClick(TObject* Sender)
{
    // The boxes are set by code at show without a search of their own.
    if (!quiet_) B_LocalizaClick(Sender);
}

void TF_PesquisaGlobal5Report::MontaSql()
{
    Query->Close();
    Query->SQL.Clear();
    Query->SQL.Add(QStringLiteral("SELECT T.*  FROM ("));
    Query->SQL.Add(parametrosPesquisa.Sql);
    Query->SQL.Add(QStringLiteral(") T "));
    Query->SQL.Add(kWhere);
    Query->SQL.Add(kOrder);
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(TObject*)
{
    if (statusShown_ && !chkAtivos->Checked() && !chkInativos->Checked()) {
        MessageDlg(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), mtInformation, mbOK);
        return;
    }
    MontaSql();
    if (statusShown_) {
        const QString col = QStringLiteral("T.") + Quoted(parametrosPesquisa.nomeCampoAtivo);
        QString linha;
        if (chkAtivos->Checked() && !chkInativos->Checked()) linha = QStringLiteral("AND ") + col + QStringLiteral(" = 1");
        else if (chkInativos->Checked() && !chkAtivos->Checked()) linha = QStringLiteral("AND ") + col + QStringLiteral(" = 0");
        Query->SQL.Add(linha);
    }
    PesquisaEEscolheUnica();
}

void TF_PesquisaGlobal5Report::Marca(int modo)
{
    if (!Query->Active() || Query->IsEmpty() || !Query->FindField(QStringLiteral("SEL"))) return;
    const int atual = Query->RecNo();
    for (Query->First(); !Query->Eof(); Query->Next()) {
        TField& sel = Query->FieldByName(QStringLiteral("SEL"));
        const int v = sel.IsNull() ? 0 : sel.AsInteger();
        Query->Edit();
        sel.Value(modo == 1 ? 1 : modo == 0 ? 0 : (v == 0 ? 1 : 0));
        Query->Post();
    }
    Query->RecNo(atual);
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(TObject*)
{
    if (!Query->Active() || Query->IsEmpty()) return;
    if (parametrosPesquisa.utilizaMultiplasSelecao && Query->FindField(QStringLiteral("SEL"))) {
        Query->Edit();
        Query->FieldByName(QStringLiteral("SEL")).Value(1);
        Query->Post();
    }
    B_OK->Click();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(TcxCustomGridTableView*, TCanvas& ACanvas,
                                                                  TcxGridTableDataCellViewInfo& AViewInfo, bool&)
{
    if (AViewInfo.Selected) {
        ACanvas.Brush.Color = RGB(10, 36, 106);
        ACanvas.Font.Color(clWhite);
        return;
    }
    const Variant ativo = AViewInfo.GridRecord ? AViewInfo.GridRecord->Values(grdAtivo->Index()) : Variant(Null);
    const bool ativoLido = !ativo.IsNullOrEmpty() && ativo.ToString() == QLatin1String("1");
    ACanvas.Font.Color(ativoLido || !statusShown_ ? clBlack : clRed);
}

// Grid column i shows name i with multiple selection (SEL in the check column), name
// i - 1 without; the columns no name reaches are hidden. Names past the ninth data
// column are not shown: the grid holds nine.
void TF_PesquisaGlobal5Report::LigaColunas(const QStringList& nomes, int restantes)
{
    const bool multi = parametrosPesquisa.utilizaMultiplasSelecao;
    std::vector<TcxGridDBColumn*> posicoes{grdColunSelecionado};
    posicoes.insert(posicoes.end(), colunasDados.begin(), colunasDados.end());
    for (TcxGridDBColumn* c : posicoes) {
        c->DataBinding.FieldName.clear();
        c->Caption(QString());
    }
    // A bound column is titled by its field, as a column without a caption of its own is.
    for (int i = 0; i < nomes.size(); ++i) {
        const int posicao = multi ? i : i + 1;
        if (posicao >= static_cast<int>(posicoes.size())) continue;
        posicoes[static_cast<size_t>(posicao)]->DataBinding.FieldName = nomes[i];
        posicoes[static_cast<size_t>(posicao)]->Caption(nomes[i]);
    }
    grdColunSelecionado->Visible(multi);
    if (multi) grdColunSelecionado->Caption(QString());
    const int primeiraOculta = multi ? restantes : restantes + 1;
    for (int p = 1; p < static_cast<int>(posicoes.size()); ++p) posicoes[static_cast<size_t>(p)]->Visible(p < primeiraOculta);
    grdAtivo->DataBinding.FieldName = parametrosPesquisa.nomeCampoAtivo;
    grdAtivo->Visible(false);
    cxGrid1DBTableView1->OptionsView.ColumnAutoWidth = restantes <= 3;
    cxGrid1->LayoutChanged();
    if (restantes > 3) cxGrid1DBTableView1->ApplyBestFit();
}

QStringList TF_PesquisaGlobal5Report::Resultado()
{
    QStringList out;
    const int rf = parametrosPesquisa.ResultField.IsNullOrEmpty() ? 1 : static_cast<int>(parametrosPesquisa.ResultField.ToDouble());
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        // Counted from 0 with SEL first: the rf-th column after SEL.
        if (rf < 0 || rf >= Query->FieldCount()) return out;
        if (Query->RecordCount() == 1) {
            Query->First();
            out << Query->FieldByNumber(rf + 1).AsString();
            return out;
        }
        for (Query->First(); !Query->Eof(); Query->Next())
            if (Query->FieldByName(QStringLiteral("SEL")).AsString() == QLatin1String("1"))
                out << Query->FieldByNumber(rf + 1).AsString();
        return out;
    }
    if (rf >= 1 && rf <= Query->FieldCount() && !Query->IsEmpty()) out << Query->FieldByNumber(rf).AsString();
    return out;
}

std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Open()
{
    std::unique_ptr<QStringList> result;
    try {
        searchValueBound_ = false;
        const bool multi = parametrosPesquisa.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->Visible(multi);
        if (parametrosPesquisa.nomeCampoAtivo.isEmpty() && parametrosPesquisa.Sql.toUpper().contains(QLatin1String("ATIVO")))
            parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
        parametrosPesquisa.nomeCampoAtivo = parametrosPesquisa.nomeCampoAtivo.toUpper();
        statusShown_ = !parametrosPesquisa.nomeCampoAtivo.isEmpty();
        pnlAtivo->Visible(statusShown_);
        MontaSql();
        Query->Open();
        B_Localiza->Visible(true);
        Panel1->Visible(true);
        Pesquisar1->Enabled(true);
        const QStringList colunas = Query->FieldNames();
        QStringList nomes = colunas;
        for (int i = nomes.size() - 1; i >= 0; --i)
            if (nomes[i].toUpper() == parametrosPesquisa.nomeCampoAtivo) nomes.removeAt(i);
        LigaColunas(colunas, static_cast<int>(nomes.size()));
        for (int i = nomes.size() - 1; i >= 0; --i)
            if (nomes[i].toUpper() == QLatin1String("SEL")) nomes.removeAt(i);
        ComboBox1->Items().Assign(nomes);
        ComboBox1->ItemIndex(static_cast<int>(parametrosPesquisa.DefaultField.ToDouble()) - 1);
        ComboBox2->ItemIndex(static_cast<int>(parametrosPesquisa.DefaultOperator.ToDouble()) - 1);
        if (ShowModal() == mrOk) result = std::make_unique<QStringList>(Resultado());
    } catch (const std::exception&) {
        // not shown: the settings are reset and what was gathered is returned
    }
    ResetParametros();
    Query->Close();
    return result;
}

// ---------------------------------------------------------------- title ordering

void AlternaOrdemGridPorColuna(TDBGrid* grid, TColumn* column)
{
    if (!grid || !column) return;
    auto* q = dynamic_cast<TQuery*>(grid->DataSet());
    if (!q) return;
    TCursorGuard cursor;
    const QString text = q->SQL.Text();
    TParams saved;
    saved = q->Params;
    const QString lower = text.toLower();
    const int w = lower.indexOf(QLatin1String("where"));
    const int o = lower.indexOf(QLatin1String("order by"));
    QString bodyEnd = text;
    if (bodyEnd.endsWith(QLatin1String("\r\n"))) bodyEnd.chop(2);
    else if (bodyEnd.endsWith(QLatin1Char('\n'))) bodyEnd.chop(1);
    QString head, filter, oldOrder;
    if (w >= 0) head = text.left(w);
    else if (o >= 0) head = text.left(o);
    else head = text;
    if (w >= 0) {
        const int from = w + 6;
        const int to = o > w ? o : static_cast<int>(bodyEnd.size());
        filter = from < to ? text.mid(from, to - from) : QString();
    }
    if (o >= 0) oldOrder = bodyEnd.mid(o + 9);
    const QString field = Quoted(column->FieldName());
    QString sql = head;
    if (!filter.trimmed().isEmpty()) sql += QStringLiteral(" where ") + filter.trimmed();
    const QString asc = QStringLiteral(" ASC /* ORDER ASC */");
    const QString direction = text.contains(QStringLiteral(" order by ") + field + asc) ? QStringLiteral(" DESC /* ORDER DESC */") : asc;
    if (oldOrder != field) sql += QStringLiteral(" order by ") + field + direction;
    try {
        q->Close();
        q->SQL.Text(sql);
        q->Params.AssignValues(saved);
        q->Open();
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("Erro no filtro!"), mtError, mbOK);
        q->Close();
        q->SQL.Text(text);
        q->Params.AssignValues(saved);
        q->Open();
    }
}

Variant AbrePesquisaGlobal(const QString& sql, int coluna, bool palavra, const std::vector<std::pair<QString, Variant>>& valores)
{
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->Close();
    p.Query->SQL.Clear();
    p.Query->SQL.Add(sql);
    for (const auto& [nome, valor] : valores) p.Query->ParamByName(nome).Value(valor);
    p.ResultField = coluna;
    p.WordSearch = palavra;
    return p.Open();
}

void PressionaBotaoPesquisaF3(Word& key, TControl* button)
{
    if (key != VK_F3 || !button) return;
    button->Click();
}
