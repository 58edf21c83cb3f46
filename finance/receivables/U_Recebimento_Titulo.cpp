// The settlement screen: its queries, creation, showing, the search criteria and their
// searches, the refresh of the open titles, the account resolution of the work rows
// and the details of a title.
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "platform/ui/Dialogs.h"
#include "finance/receivables/U_Recebimento_Titulo_p.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"

using namespace recebimento_titulo;

TFormSlot<TF_Recebimento_Titulo> F_Recebimento_Titulo;

namespace {
// The included file is pasted in as the initializer, so it has to hold nothing but string
// literals; the semicolon that ends the declaration stands here, after the include.
const char* const kDescricaoRecebimentoTitulo =
#include "finance/receivables/U_Recebimento_Titulo.dfm.inc"
    ;

// The values are compared with ComboBox1's ItemIndex and assigned to it, so their order has to be
// the order of the combo's items, starting at 0. An ItemIndex of -1 matches none of them, and
// ComboBox1Change then hides every criterion control.
enum TCriterio { crChave, crNumero, crCliente, crPeriodo, crCodigoBarras, crRepresentante };

const char* const kFormatoValor = "##,###,##0.00";
const char* const kValoresTituloAberto[] = {"VALOR", "VALOR_RECEBIDO", "VALOR_ABERTO", "VALOR_ATUALIZADO", "ACRESCIMO1", "DESCONTO1"};
const char* const kValoresTrabalho[] = {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2",
                                        "VALOR", "VALOR_ABERTO", "ACRESCIMOS", "DESCONTOS"};

// Columns are looked up with FindField, so a name the open text doesn't return is skipped instead
// of raising an error.
void FormataValores(TDataSet& ds, const char* const* campos, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (TField* f = ds.FindField(QString::fromLatin1(campos[i]))) f->DisplayFormat(QString::fromLatin1(kFormatoValor));
}
} // namespace

// The order matters. Monta comes first, so that the data sources handed to the form builder
// already have their queries. The builder fills the control pointers, which are null until then,
// so the combo settings and LigaEventos can only follow it. The SQL texts are saved before any
// search adds a line to them.
TF_Recebimento_Titulo::TF_Recebimento_Titulo(TComponent* owner) : TF_Single_Form(owner)
{
    Name(QStringLiteral("F_Recebimento_Titulo"));
    Monta();
    TFormBuilder(*this, QString::fromUtf8(kDescricaoRecebimentoTitulo), QStringLiteral("finance/receivables/U_Recebimento_Titulo.dfm"),
                 {{QStringLiteral("DS_Titulo_Aberto"), &DS_Titulo_Aberto}, {QStringLiteral("DS_Baixa"), &DS_Baixa}, {QStringLiteral("DS_Detalhe"), &DS_Detalhe}})
        .BIND_MEMBER(PageControl1)
        .BIND_MEMBER(TabSheet1)
        .BIND_MEMBER(TabSheet2)
        .BIND_MEMBER(DBLookupComboBox1)
        .BIND_MEMBER(DBLookupComboBox3)
        .BIND_MEMBER(DataBase)
        .BIND_MEMBER(ComboBox1)
        .BIND_MEMBER(Edit1)
        .BIND_MEMBER(Edit4)
        .BIND_MEMBER(Edit2)
        .BIND_MEMBER(b_cliente)
        .BIND_MEMBER(Label2)
        .BIND_MEMBER(Edit_Mes)
        .BIND_MEMBER(Label_Mes)
        .BIND_MEMBER(DateEdit1)
        .BIND_MEMBER(DateEdit2)
        .BIND_MEMBER(b_executa)
        .BIND_MEMBER(b_detalhes)
        .BIND_MEMBER(B_Imprime)
        .BIND_MEMBER(Edit3)
        .BIND_MEMBER(b_tipobaixa)
        .BIND_MEMBER(Label4)
        .BIND_MEMBER(b_baixar)
        .BIND_MEMBER(DBGrid3)
        .BIND_MEMBER(AdrockDateTimeEdit1)
        .BIND_MEMBER(AdrockDateTimeEdit2)
        .BIND_MEMBER(DBLookupComboBox2)
        .BIND_MEMBER(SpeedButton1)
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(Label_Quantidade)
        .BIND_MEMBER(Label_Valor_Total)
        .BIND_MEMBER(b_cancelar)
        .BIND_MEMBER(DBGrid2)
        .BIND_MEMBER(SpeedButton2)
        .BIND_MEMBER(b_modifica);
    // The two company combos are linked by hand, because the builder's list of data sources holds
    // only DS_Titulo_Aberto, DS_Baixa and DS_Detalhe.
    DBLookupComboBox1->ListSource(&DS_Local);
    DBLookupComboBox1->KeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->ListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox3->ListSource(&DS_Empresa);
    DBLookupComboBox3->KeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox3->ListField(QStringLiteral("DESCRICAO"));
    // 0 is an accepted value besides the twelve months: b_executaClick formats the number with two
    // digits, so 0 is bound as "00" and 12 as "12".
    Edit_Mes->MinValue(0);
    Edit_Mes->MaxValue(12);
    DBGrid3->Options(DBGrid3->Options() & ~dgEditing);
    LigaEventos();
    MontaLiquidados();

    // Creation: the design texts are kept and the work table is rebuilt empty.
    sql_anterior_titulo = Q_Titulo_Aberto.SQL.Text();
    sql_anterior = Q_Recebimento_Titulo.SQL.Text();
    sql_anterior_cheque = Q_Cheque_Pre.SQL.Text();
    CriaTabelaTrabalho();
    DoCreate();
}

// Called from the destructor's body, while the queries, data sources and other members still
// exist; they are destroyed after the body ends.
TF_Recebimento_Titulo::~TF_Recebimento_Titulo()
{
    BeforeDestruction();
}

void TF_Recebimento_Titulo::Monta()
{
    Q_Local.Name(QStringLiteral("Q_Local"));
    Q_Local.SQL.Text(QString::fromUtf8(kSQLLocal));
    DS_Local.DataSet(&Q_Local);
    Q_Empresa.Name(QStringLiteral("Q_Empresa"));
    Q_Empresa.SQL.Text(QString::fromUtf8(kSQLEmpresaRecebimento));
    DS_Empresa.DataSet(&Q_Empresa);
    Q_Titulo_Aberto.Name(QStringLiteral("Q_Titulo_Aberto"));
    Q_Titulo_Aberto.SQL.Text(QString::fromUtf8(kSQLTituloAberto));
    Q_Titulo_Aberto.CachedUpdates(true);
    DS_Titulo_Aberto.Name(QStringLiteral("DS_Titulo_Aberto"));
    DS_Titulo_Aberto.DataSet(&Q_Titulo_Aberto);
    Q_Recebimento_Titulo.Name(QStringLiteral("Q_Recebimento_Titulo"));
    Q_Recebimento_Titulo.SQL.Text(QString::fromUtf8(kSQLRecebimentoTitulo));
    Upd_Recebimento_Titulo.Name(QStringLiteral("Upd_Recebimento_Titulo"));
    // These three statements are what the cached work rows are written with: the query keeps the
    // edits in its cache, and the update object turns each inserted, changed or deleted row into
    // one of them.
    Upd_Recebimento_Titulo.InsertSQL.Text(SQLInsercaoTrabalho());
    Upd_Recebimento_Titulo.ModifySQL.Text(SQLAlteracaoTrabalho());
    Upd_Recebimento_Titulo.DeleteSQL.Text(SQLExclusaoTrabalho());
    Q_Recebimento_Titulo.CachedUpdates(true);
    Q_Recebimento_Titulo.UpdateObject(&Upd_Recebimento_Titulo);
    DS_Recebimento_Titulo.DataSet(&Q_Recebimento_Titulo);
    MontaMovimentos();
}

// Most handlers only forward to a method, so that other code can call the same method directly, as
// the Insert key does with Edit1Exit. The controls are dereferenced here, so the form must already
// be built.
void TF_Recebimento_Titulo::LigaEventos()
{
    ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
    Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
    Edit4->OnExit = [this](TObject* s) { Edit4Exit(s); };
    Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
    Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
    // Leaving the month runs the whole search, exactly as pressing b_executa does.
    Edit_Mes->OnExit = [this](TObject* s) { b_executaClick(s); };
    b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
    b_executa->OnClick = [this](TObject* s) { b_executaClick(s); };
    b_tipobaixa->OnClick = [this](TObject* s) { b_tipobaixaClick(s); };
    b_baixar->OnClick = [this](TObject* s) { b_baixarClick(s); };
    DataBase->OnEnter = [this](TObject* s) { DataBaseEnter(s); };
    DataBase->OnExit = [this](TObject* s) { DataBaseExit(s); };
    DBLookupComboBox1->OnCloseUp = [this](TObject* s) { DBLookupComboBox1CloseUp(s); };
    DBLookupComboBox1->OnExit = [this](TObject* s) { DBLookupComboBox1Exit(s); };
    // Insert keys in the key, code or type edit runs the key search and comes back to it.
    const auto insere = [this](TObject* s, Word& k, TShiftState) {
        if (k == VK_INSERT) {
            Edit1Exit(s);
            Edit1->SetFocus();
        } else if (k == VK_F3 && s == Edit2) {
            // F3 presses the lookup button that belongs to the edit the key came from, so the
            // sender is tested as well as the key.
            b_cliente->Click();
        } else if (k == VK_F3 && s == Edit3) {
            b_tipobaixa->Click();
        }
    };
    Edit1->OnKeyDown = insere;
    Edit2->OnKeyDown = insere;
    Edit3->OnKeyDown = insere;
    Edit4->OnKeyDown = [this](TObject* s, Word& k, TShiftState) {
        if (k == VK_INSERT) Edit4Exit(s);
    };
    // F9 runs the search of the page in front. On the first page b_executa must also be visible,
    // so F9 does nothing for the key, number and bar code criteria, which search when their edit
    // is left.
    OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_F9 && b_executa->Visible() && PageControl1->ActivePage() == TabSheet1) b_executa->Click();
        if (k == VK_F9 && PageControl1->ActivePage() == TabSheet2) SpeedButton1->Click();
    };
    // Runs after every opening of the list, whichever search did it. Setting pesquisou is what
    // lets Reativa_Sql refresh from then on, and the details button follows whether the list has
    // rows.
    Q_Titulo_Aberto.AfterOpen = [this](TDataSet* ds) {
        pesquisou = true;
        FormataValores(*ds, kValoresTituloAberto, std::size(kValoresTituloAberto));
        b_detalhes->Enabled(!ds->IsEmpty());
    };
    Q_Recebimento_Titulo.AfterOpen = [](TDataSet* ds) { FormataValores(*ds, kValoresTrabalho, std::size(kValoresTrabalho)); };
    // The account codes are worked out again at every post, so a work row can't be stored with
    // codes that belong to earlier account numbers.
    Q_Recebimento_Titulo.BeforePost = [this](TDataSet* ds) { ResolveContas(*ds); };
    DBGrid3->OnDblClick = [this](TObject*) {
        if (b_detalhes->Enabled()) b_detalhes->Click();
    };
    b_detalhes->OnClick = [this](TObject* s) {
        (void)s;
        if (Q_Titulo_Aberto.IsEmpty()) return;
        // Frees the list form on each way out of the handler, also when an exception or Abort
        // leaves it early. The global pointer is cleared before Free, so nothing can reach through
        // it a form that is being destroyed. It does nothing if the pointer is already null.
        struct TLiberaLista {
            ~TLiberaLista()
            {
                if (TF_Titulo_Receber_Novo* tela = F_Titulo_Receber_Novo) {
                    F_Titulo_Receber_Novo = nullptr;
                    tela->Free();
                }
            }
        } libera;
        F_Titulo_Receber_Novo = new TF_Titulo_Receber_Novo(this);
        TF_Titulo_Receber_Novo& lista = *F_Titulo_Receber_Novo;
        TQuery& q = lista.Q_Titulo_Receber;
        q.Close();
        // The list is pointed at the title on the current row by its company and key, with the
        // three state parameters all set to "S". These have to be bound before the query opens.
        q.ParamByName(QStringLiteral("EMPRESA")).AsFloat(NumeroCampo(Q_Titulo_Aberto, QStringLiteral("CODIGO_EMPRESA")));
        q.ParamByName(QStringLiteral("CHAVE")).AsFloat(NumeroCampo(Q_Titulo_Aberto, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
        for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(QString::fromLatin1(p)).AsString(QStringLiteral("S"));
        q.Open();
        TF_Titulo_Receber_Novo_Detalhe& d = *lista.F_Titulo_Receber_Novo_Detalhe;
        // Everything in the detail form is disabled first and only B_Sair is enabled again; the
        // other order would leave the user without the exit button. B_Altera is then pressed to
        // show the title through the list form's own path, with the fields already locked.
        HabilitaControles(d, false);
        d.B_Sair->Enabled(true);
        lista.B_Altera->Click();
    };
}

// The work table lives in the connected user's own schema and is rebuilt by every
// creation of the screen. The drop fails when there is no table yet, which is fine; a
// failing creation is reported. Both end the connection's open transaction on the server.
void TF_Recebimento_Titulo::CriaTabelaTrabalho()
{
    // Only the drop is inside the try. If it fails for another reason and the table is still
    // there, the creation below fails in turn and that error does reach the caller.
    try {
        ExecutaSQL(QString::fromUtf8(kSQLApagaTabelaTrabalho), {});
    } catch (const std::exception&) {
    }
    ExecutaSQL(QString::fromUtf8(kSQLCriaTabelaTrabalho), {});
}

// ---------------------------------------------------------------- showing

void TF_Recebimento_Titulo::PreparaDevolucao(double codigo_cliente, const QString& nome_cliente)
{
    // Set before anything else, because the search, EmpresaLocal and DBLookupComboBox1CloseUp
    // choose their returns branch by it. FormShow then only presses b_executa, so all the criteria
    // must be in place before the screen is shown.
    devolucao = true;
    // "Local" lists the companies with "<Todas>", so that 0 can be chosen.
    DBLookupComboBox1->ListSource(&DS_Empresa);
    if (!Q_Empresa.Active()) Q_Empresa.Open();
    DBLookupComboBox1->KeyValue(0.0);
    DBLookupComboBox3->KeyValue(0.0);
    DataBase->Date(Date());
    ComboBox1->ItemIndex(crCliente);
    // Must come before the code and name are filled in: for the customer criterion ComboBox1Change
    // resets Edit2 to "0" and empties Label2.
    ComboBox1Change(ComboBox1);
    // The format writes the code as plain digits, 1234 as "1234", which b_executaClick later
    // parses back into a number.
    Edit2->Text(FormatFloat(QStringLiteral("0"), codigo_cliente));
    Label2->Caption(nome_cliente);
    // The criteria are locked once filled, so the list stays on this customer and on all local
    // companies. b_executa isn't among them, since FormShow presses it.
    for (TControl* c : std::initializer_list<TControl*>{DBLookupComboBox1, DBLookupComboBox3, DataBase, ComboBox1, Edit2, Edit_Mes, b_cliente})
        c->Enabled(false);
}

void TF_Recebimento_Titulo::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    PageControl1->ActivePage(TabSheet1);
    if (!Q_Empresa.Active()) Q_Empresa.Open();
    // In returns mode the search runs at once with the criteria from PreparaDevolucao. The other
    // branch would overwrite them with the current company and the key criterion.
    if (devolucao) {
        b_executa->Click();
    } else {
        // Closed and opened again so that each showing reads the local companies afresh, before
        // the current company is selected among them.
        Q_Local.Close();
        Q_Local.Open();
        DBLookupComboBox1->KeyValue(EmpresaAtual());
        DBLookupComboBox3->KeyValue(0.0);
        DataBase->Date(Date());
        ComboBox1->ItemIndex(crChave);
        // Lays out the key criterion by hand, without going through ComboBox1Change: only Edit1
        // stays visible among the search fields, and the details and settle buttons wait for a
        // search and a type.
        for (TControl* c : std::initializer_list<TControl*>{DateEdit1, DateEdit2, b_executa, Label2, Edit2, b_cliente, Edit_Mes, Label_Mes, Edit4})
            c->Visible(false);
        Edit1->Visible(true);
        b_detalhes->Enabled(false);
        b_baixar->Enabled(false);
    }
    permite_cancelar = int(Numero(ValorSQL(QString::fromUtf8(kSQLPermiteCancelar), {})));
    // The base date is disabled in returns mode, so it can only take the focus in the normal one.
    if (!devolucao) ActiveControl(DataBase);
    B_Imprime->Visible(false);
}

// ---------------------------------------------------------------- criteria and searches

void TF_Recebimento_Titulo::ComboBox1Change(TObject*)
{
    // Keys gathered under one criterion are dropped when another is chosen, so the next key search
    // starts a new list instead of adding to the old one.
    clausula_in_titulo.clear();
    Q_Titulo_Aberto.Close();
    b_detalhes->Enabled(false);
    const int c = ComboBox1->ItemIndex();
    const bool codigo = c == crCliente || c == crRepresentante;
    const bool texto = c == crNumero || c == crCodigoBarras;
    DateEdit1->Visible(c == crPeriodo);
    DateEdit2->Visible(c == crPeriodo);
    b_executa->Visible(codigo || c == crPeriodo);
    Label2->Visible(codigo);
    Edit2->Visible(codigo);
    b_cliente->Visible(codigo);
    Edit_Mes->Visible(codigo);
    Label_Mes->Visible(codigo);
    Edit1->Visible(c == crChave);
    Edit4->Visible(texto);
    // 0 is the resting value: Edit1Exit ignores it, so the user can pass through the field without
    // starting a search or getting an error. The empty text put in Edit4 does the same for the
    // number and bar code.
    if (c == crChave) Edit1->Text(QStringLiteral("0"));
    if (texto) Edit4->Text(QString());
    if (codigo) {
        // b_executa is shared by two layouts, so each one has to put it back in its own place:
        // here for the code and month, further down for the period.
        b_executa->Left(238);
        b_executa->Top(97);
        Edit2->Text(QStringLiteral("0"));
        Edit2->Top(73);
        b_cliente->Top(73);
        Label2->Caption(QString());
        Label2->Top(76);
    }
    if (c == crPeriodo) {
        // Both dates go back to zero. They are then equal, which the order check in b_executaClick
        // accepts.
        DateEdit1->Date(TDateTime());
        DateEdit2->Date(TDateTime());
        b_executa->Left(461);
        b_executa->Top(73);
    }
}

double TF_Recebimento_Titulo::EmpresaLocal() const
{
    // In returns mode "Local" stands at 0 for all companies, so the company is read from the
    // current row of the open titles. The list must therefore be open and standing on the title
    // being handled.
    if (devolucao) return NumeroCampo(Q_Titulo_Aberto, QStringLiteral("CODIGO_EMPRESA_LOCAL"));
    return Numero(DBLookupComboBox1->KeyValue());
}

double TF_Recebimento_Titulo::EmpresaListaLocal() const { return Numero(DBLookupComboBox1->KeyValue()); }

// Callers set the SQL text first and call this afterwards, since a parameter can only be found
// once the text names it. A key of 0 in either combo is bound as 0.
void TF_Recebimento_Titulo::DefineParametrosBusca(TQuery& q)
{
    q.ParamByName(QStringLiteral("EMPRESA")).AsFloat(Numero(DBLookupComboBox3->KeyValue()));
    q.ParamByName(QStringLiteral("LOCAL")).AsFloat(Numero(DBLookupComboBox1->KeyValue()));
    q.ParamByName(QStringLiteral("DATA_BASE")).AsDateTime(DataBase->Date());
}

// Builds the list one key at a time: 15 and then 27 give "15,27". The format adds no thousands
// separator, which matters because the comma is what AbreTitulosPorChave splits on. A key entered
// twice is kept twice.
void TF_Recebimento_Titulo::AdicionaChave(double chave)
{
    const QString texto = FormatFloat(QStringLiteral("0"), chave);
    clausula_in_titulo = clausula_in_titulo.isEmpty() ? texto : clausula_in_titulo + QLatin1Char(',') + texto;
}

// The open list over the gathered keys; the keys are bound as one list, never pasted.
void TF_Recebimento_Titulo::AbreTitulosPorChave()
{
    Q_Titulo_Aberto.Close();
    // Starts from the design text each time. Without this, every further key would add the same
    // condition line again to the text of the previous search.
    Q_Titulo_Aberto.SQL.Text(sql_anterior_titulo);
    Q_Titulo_Aberto.SQL.Add(QString::fromUtf8(kSQLLinhaTitulosIn));
    DefineParametrosBusca(Q_Titulo_Aberto);
    std::vector<Variant> chaves;
    // Turns the gathered text back into numbers, "15,27" into 15 and 27. Both callers add a key
    // just before, so the list bound here isn't empty.
    for (const QString& c : clausula_in_titulo.split(QLatin1Char(','), Qt::SkipEmptyParts)) chaves.emplace_back(c.toDouble());
    Q_Titulo_Aberto.ParamByName(QStringLiteral("TITULOS")).AsList(chaves, ftFloat);
    Q_Titulo_Aberto.Open();
}

void TF_Recebimento_Titulo::Edit1Exit(TObject*)
{
    double chave = 0;
    // An empty, unreadable or zero key is no search at all, so leaving the field then passes
    // silently.
    if (!ParseDisplayNumber(Edit1->Text().trimmed(), chave) || chave == 0) return;
    const Variant achado =
        ValorSQL(QString::fromUtf8(kSQLBuscaChave),
                 {{QStringLiteral("CHAVE"), chave},
                  {QStringLiteral("EMPRESA"), Numero(DBLookupComboBox3->KeyValue())},
                  {QStringLiteral("LOCAL"), Numero(DBLookupComboBox1->KeyValue())}});
    // The key is checked before it joins the list. On refusal the typed text stays for correction,
    // and Abort ends the event silently before the key is added or the list reopened.
    if (achado.IsNullOrEmpty()) {
        MessageDlg(Txt("Título receber inexistente nesta empresa ou já liquidado !"), mtError, mbOK);
        Edit1->SetFocus();
        Abort();
    }
    AdicionaChave(chave);
    AbreTitulosPorChave();
    // Emptied before the focus returns, so that the next exit finds nothing to search. The keys
    // already found stay in the list, and typing another one adds to it.
    Edit1->Text(QString());
    if (Edit1->CanFocus()) Edit1->SetFocus();
}

void TF_Recebimento_Titulo::Edit4Exit(TObject*)
{
    const QString texto = Edit4->Text().trimmed();
    if (texto.isEmpty()) return;
    const bool barras = ComboBox1->ItemIndex() == crCodigoBarras;
    // The bar code finds a title whatever its settlement state.
    const QString sql = QString::fromUtf8(barras ? kSQLBuscaCodigoBarras : kSQLBuscaNumero);
    const Variant achado = ValorSQL(sql, {{QStringLiteral("TEXTO"), texto},
                                          {QStringLiteral("EMPRESA"), Numero(DBLookupComboBox3->KeyValue())},
                                          {QStringLiteral("LOCAL"), Numero(DBLookupComboBox1->KeyValue())}});
    if (achado.IsNullOrEmpty()) {
        MessageDlg(barras ? Txt("Título receber inexistente nesta empresa!") : Txt("Título receber inexistente nesta empresa ou já liquidado!"),
                   mtError, mbOK);
        Edit4->SetFocus();
        Abort();
    }
    // What joins the list is the title key the query returned, not the typed text, so numbers and
    // bar codes feed the same key list as Edit1.
    AdicionaChave(achado.ToDouble());
    AbreTitulosPorChave();
    Edit4->Text(QString());
    if (Edit4->CanFocus()) Edit4->SetFocus();
}

// Only refreshes the name beside the code; the search itself waits for the month field or
// b_executa. A code that isn't found leaves the name empty and raises no message.
void TF_Recebimento_Titulo::Edit2Exit(TObject*)
{
    const bool representante = ComboBox1->ItemIndex() == crRepresentante;
    double codigo = 0;
    ParseDisplayNumber(Edit2->Text().trimmed(), codigo);
    const Variant nome = representante
                             ? BuscaValor(QStringLiteral("NORVA_FIN.REPRESENTANTE"), QStringLiteral("RAZAO_SOCIAL"),
                                          QStringLiteral("CODIGO_REPRESENTANTE"), QString(), codigo)
                             : BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"),
                                          QString(), codigo);
    Label2->Caption(nome.IsNullOrEmpty() ? QString() : nome.ToString());
}

void TF_Recebimento_Titulo::b_clienteClick(TObject*)
{
    const bool representante = ComboBox1->ItemIndex() == crRepresentante;
    // Both texts return the name, the code and the "Fantasia" column in the same order, so one
    // call with the same column numbers serves both. The tables spell that last column
    // differently, so the texts can't simply swap the table name.
    const QString sql = representante ? QStringLiteral("select razao_social \"Razão Social\", codigo_representante \"Código\",\n"
                                                       "       nome_fantasia \"Fantasia\"\n"
                                                       "  from norva_fin.representante")
                                      : QStringLiteral("select razao_social \"Razão Social\", codigo_cliente \"Código\",\n"
                                                       "       nome_fantazia \"Fantasia\"\n"
                                                       "  from norva_fin.cliente");
    const Variant codigo = F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
    if (codigo.IsNullOrEmpty()) return;
    Edit2->Text(codigo.ToString());
    // Called by hand so the name is refreshed at once, without waiting for the user to leave the
    // edit.
    Edit2Exit(Edit2);
}

void TF_Recebimento_Titulo::b_executaClick(TObject*)
{
    Q_Titulo_Aberto.Close();
    // The text is rebuilt before each search, so the condition lines added below never pile up.
    // The wizard's text is used only in returns mode and when one was given; otherwise the design
    // text is.
    Q_Titulo_Aberto.SQL.Text(devolucao && !sql_titulos_devolucao.isEmpty() ? sql_titulos_devolucao : sql_anterior_titulo);
    const int c = ComboBox1->ItemIndex();
    if (c == crPeriodo) {
        Q_Titulo_Aberto.SQL.Add(QString::fromUtf8(kSQLLinhaPeriodo));
        // Equal dates pass, which gives a period of a single day. When the dates are reversed, the
        // list stays closed and only the initial date is cleared; the line already added does no
        // harm, as the next search sets the text again.
        if (DateEdit2->Date() < DateEdit1->Date()) {
            MessageDlg(Txt("Data Inicial não pode ser maior que Data Final !"), mtError, mbOK);
            DateEdit1->Date(TDateTime());
            DateEdit1->SetFocus();
            Abort();
        }
        Q_Titulo_Aberto.ParamByName(QStringLiteral("INICIAL")).AsDateTime(DateEdit1->Date());
        Q_Titulo_Aberto.ParamByName(QStringLiteral("FINAL")).AsDateTime(DateEdit2->Date());
        DefineParametrosBusca(Q_Titulo_Aberto);
        Q_Titulo_Aberto.Open();
    } else if (c == crCliente || c == crRepresentante) {
        double codigo = 0;
        ParseDisplayNumber(Edit2->Text().trimmed(), codigo);
        // With a code of 0 the list simply stays closed: the previous result is gone and no
        // message is shown.
        if (codigo != 0) {
            Q_Titulo_Aberto.SQL.Add(QString::fromUtf8(c == crCliente ? kSQLLinhaClienteMes : kSQLLinhaRepresentanteMes));
            Q_Titulo_Aberto.ParamByName(QStringLiteral("codigo")).AsFloat(codigo);
            DefineParametrosBusca(Q_Titulo_Aberto);
            // The month is bound as two-digit text, so 3 becomes "03".
            Q_Titulo_Aberto.ParamByName(QStringLiteral("MES")).AsString(FormatFloat(QStringLiteral("00"), Edit_Mes->Value()));
            Q_Titulo_Aberto.Open();
        }
    }
    PageControl1->ActivePage(TabSheet1);
}

void TF_Recebimento_Titulo::Reativa_Sql()
{
    // Before the first search there is no list to refresh.
    if (!pesquisou) return;
    // For the other criteria the query still holds the text and parameters of its last search, so
    // closing and opening it is enough to read the same titles again.
    if (ComboBox1->ItemIndex() != crPeriodo) {
        Q_Titulo_Aberto.Close();
        Q_Titulo_Aberto.Open();
        return;
    }
    Q_Titulo_Aberto.Close();
    // The period search is built again from the date edits as they stand now, so a date changed
    // since the last search takes effect in this refresh.
    Q_Titulo_Aberto.SQL.Text(sql_anterior_titulo);
    Q_Titulo_Aberto.SQL.Add(QString::fromUtf8(kSQLLinhaPeriodo));
    Q_Titulo_Aberto.ParamByName(QStringLiteral("INICIAL")).AsDateTime(DateEdit1->Date());
    Q_Titulo_Aberto.ParamByName(QStringLiteral("FINAL")).AsDateTime(DateEdit2->Date());
    DefineParametrosBusca(Q_Titulo_Aberto);
    Q_Titulo_Aberto.Open();
    // The opening has already enabled the button when there are rows; this narrows it further, so
    // that it stays off while the settled tab is in front.
    b_detalhes->Enabled(PageControl1->ActivePage() == TabSheet1 && !Q_Titulo_Aberto.IsEmpty());
}

void TF_Recebimento_Titulo::DataBaseEnter(TObject*) { v_data_base = DataBase->Date(); }

void TF_Recebimento_Titulo::DataBaseExit(TObject*)
{
    // v_data_base holds the date as it was on entering the field, so merely passing through it
    // doesn't reopen the list.
    if (DataBase->Date() == v_data_base) return;
    // Bound before Reativa_Sql because its plain reopening reuses the parameters as they are; only
    // its period branch binds the date itself.
    Q_Titulo_Aberto.ParamByName(QStringLiteral("DATA_BASE")).AsDateTime(DataBase->Date());
    if (Q_Titulo_Aberto.Active() || ComboBox1->ItemIndex() == crPeriodo) Reativa_Sql();
}

void TF_Recebimento_Titulo::DBLookupComboBox1CloseUp(TObject*)
{
    // Choosing a local company proposes the same one as "Empresa". In returns mode both combos are
    // fixed at 0 and are left alone.
    if (!devolucao) DBLookupComboBox3->KeyValue(DBLookupComboBox1->KeyValue());
}

// Leaving "Local" for a date keeps the company the user may already have chosen.
void TF_Recebimento_Titulo::DBLookupComboBox1Exit(TObject* Sender)
{
    // Looks at the control that is active by now, the one the user is moving to, and not at the
    // combo being left.
    TWinControl* destino = ActiveControl();
    for (TWinControl* data : std::initializer_list<TWinControl*>{DataBase, DateEdit1, DateEdit2, AdrockDateTimeEdit1, AdrockDateTimeEdit2})
        if (destino == data) return;
    DBLookupComboBox1CloseUp(Sender);
}

// ---------------------------------------------------------------- accounts of a work row

void TF_Recebimento_Titulo::ResolveContas(TDataSet& linha)
{
    // Each pair is the column with the account number and the column that receives its code. The
    // row must be in edit or insert state, as it is when BeforePost calls this, so that the codes
    // are stored by the same post.
    static const std::pair<const char*, const char*> pares[] = {{"CONTA_CA1", "CONTA_ACRESCIMO1"},
                                                                {"CONTA_CA2", "CONTA_ACRESCIMO2"},
                                                                {"CONTA_CD1", "CONTA_DESCONTO1"},
                                                                {"CONTA_CD2", "CONTA_DESCONTO2"}};
    const double local = EmpresaLocal();
    for (const auto& [numero, codigo] : pares) {
        const Variant conta = linha.FieldByName(QLatin1String(numero)).Value();
        // Starting from Null means an empty or zero number also erases the old code: CONTA_CA1 at
        // 0 leaves CONTA_ACRESCIMO1 Null, without a query being run. Other numbers are looked up
        // in the company that EmpresaLocal gave for the whole row.
        Variant resolvido = Null;
        if (!conta.IsNullOrEmpty() && conta.ToDouble() != 0)
            resolvido = ValorSQL(QString::fromUtf8(kSQLContaBaixaPorNumero), {{QStringLiteral("CONTA"), conta}, {QStringLiteral("EMPRESA"), local}});
        linha.FieldByName(QLatin1String(codigo)).Value(resolvido);
    }
}
