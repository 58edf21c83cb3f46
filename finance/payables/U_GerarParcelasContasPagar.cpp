// The instalments of a payable title: the detail's "G&erar Parcelas", the dialog's date
// modes and "Previsão" fields, and the run that checks, numbers and writes one instalment
// after the other, each copy and its cost allocation committed as it is made.
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/RegrasTituloPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

// Turns one stored payable title into further instalments by copying its database row. The
// detail's button stores the title, prepares the dialog and shows it modally. The OK handler then
// works out date, origin, value, key and number for each instalment and hands them to an insert
// block and a cost-copy block. The two sides share v_new_sequencial: the run leaves the key to
// continue with there, and the button reopens the browser's query on it, where 0 means the title
// it started from. The title has to be in the database before the run, because number and copied
// columns are read from there and not from the screen.
TFormSlot<TF_GerarParcelasContasPagar> F_GerarParcelasContasPagar;

namespace {
// The included text has to expand to a string literal, since it is the whole initializer. The
// control names in it must match the members bound in the constructor.
const char* const kDescricaoGerarParcelasPagar =
#include "finance/payables/U_GerarParcelasContasPagar.dfm.inc"
    ;

// The key is drawn before the insert because both the new title and its cost rows need it. A
// sequence does not roll back, so an instalment refused after this point leaves a gap in the keys.
const char* const kSQLNovaChaveTitulo = "select norva_fin.sq_titulo_pagar.nextval sequencial from dual";
// The database's month arithmetic: the same day i months on, or that month's last day.
const char* const kSQLVencimentoDiaFixo =
    "select TO_CHAR(ADD_MONTHS(:data,:parcela),'DD/MM/YYYY') data_vendimento \n"
    "  from dual";
// Read from the table and not from the open query, so that numbering starts from what is
// committed. Company, kind and supplier come along as the other parts of the duplicate check.
const char* const kSQLNumeroOrigem =
    "SELECT /*PRG #6123*/ T.NUMERO_TITULO, T.CODIGO_EMPRESA, T.SEQUENCIAL_ESPECIE_TITULO, T.CODIGO_FORNECEDOR\n"
    "  FROM NORVA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";
// A number may repeat across suppliers, companies or kinds; a clash needs all four values equal.
// Titles are counted whatever their situation.
const char* const kSQLNumeroRepetido =
    "SELECT /*PRG#6123*/ COUNT(*) QTDE FROM NORVA_FIN.TITULO_PAGAR\n"
    " WHERE numero_titulo = :NUMERO_TITULO AND codigo_empresa = :CODIGO_EMPRESA\n"
    "   AND sequencial_especie_titulo = :SEQUENCIAL_ESPECIE_TITULO AND codigo_fornecedor = :CODIGO_FORNECEDOR";
// What the titles of an invoice leave uncovered: its total less the sum of the titles linked to
// it. The title being split and the instalments already written in this run count too, as
// SEQUENCIAL_NOTA_ENTRADA is one of the copied columns. A title without an invoice yields no row.
const char* const kSQLSaldoNota =
    "SELECT /*PRG#6123*/ NVL((N.VALOR_TOTAL - SUM(NVL(T.VALOR,0))),0) SALDO\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
    "  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = (SELECT O.SEQUENCIAL_NOTA_ENTRADA FROM NORVA_FIN.TITULO_PAGAR O\n"
    "                                     WHERE O.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL)\n"
    " GROUP BY N.VALOR_TOTAL";
// Offers the companies listed in NORVA.EMPRESAS_PERMITIDAS. The code comes first because it is the
// value that goes back into EditEmpresaLocal.
const char* const kSQLEmpresasLocais =
    "SELECT /*PRG#6123*/ E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\"\n"
    "  FROM NORVA_FIS.EMPRESA E\n"
    " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS P)";
// What an instalment copies of its title; settlement and approval data stay the table's
// defaults.
const char* const kColunasCopiadasParcela[] = {
    "CODIGO_EMPENHO", "CODIGO_FORNECEDOR", "MULTA", "MORA_DIARIA", "DESCONTO", "TIPO_DESCONTO", "DATA_DESCONTO",
    "SEQUENCIAL_ESPECIE_TITULO", "ABATIMENTO", "DESPESAS", "CODIGO_EMPRESA", "CODIGO_INDICE", "NUMERO_TITULO_BANCO",
    "CODIGO_OBJETO_CUSTO", "CODIGO_BANCO", "DESCONTO_DIARIO", "SEQUENCIAL_NOTA_ENTRADA", "JUROS_MULTA", "JUROS_MORA", "ID_CONTRATO",
    "VALOR_JUROS", "OBSERVACAO", "MODALIDADE_PAGAMENTO", "CAMPO_LIVRE", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
    "CODIGO_BANCO_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_DOCUMENTO", "FINALIDADE_DOC",
    "TIPO_CONTA", "INSTRUCAO", "CARTEIRA", "FATOR_VENCIMENTO", "DIGITO_CODIGO_BARRA", "NOSSO_NUMERO"};

// The block carries no COMMIT: the dialog commits it (ExecutaBloco).
QString SQLInsereParcelaPagar()
{
    // One list serves both the insert and the select, so a column added to the array stays paired
    // with its source. A column the block already names, such as VALOR or ORIGEM, must not be
    // added: Oracle refuses an insert that names a column twice.
    QStringList colunas;
    for (const char* c : kColunasCopiadasParcela) colunas << QString::fromLatin1(c);
    const QString lista = colunas.join(QStringLiteral(", "));
    // QString::arg replaces both %1 marks with the same list. The fixed columns pair with the
    // select by position, so they must be changed in both places. With ORIGEM 'P' the issue date
    // and local company come from the parameters; with another origin DECODE takes them from the
    // copied row and ignores the parameters.
    return QStringLiteral("Begin\n"
                          "  insert /*PRG#6123*/ into NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, DATA_VENCIMENTO,\n"
                          "         DATA_VENCIMENTO_ORIGINAL, VALOR, ORIGEM, DATA_EMISSAO, CODIGO_EMPRESA_LOCAL, CODIGO_USUARIO, USUARIO_CRIACAO, %1)\n"
                          "  select :SEQUENCIAL_TITULO_PAGAR, :PARCELA, TO_DATE(:DATA_VENCIMENTO, 'DD/MM/YYYY'), TO_DATE(:DATA_VENCIMENTO, 'DD/MM/YYYY'),\n"
                          "         :VALOR, :ORIGEM, DECODE(:ORIGEM,'P',:DATA_EMISSAO,DATA_EMISSAO),\n"
                          "         DECODE(:ORIGEM,'P',:CODIGO_EMPRESA_LOCAL,CODIGO_EMPRESA_LOCAL), UID, USER, %1\n"
                          "    from NORVA_FIN.TITULO_PAGAR where SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL;\n"
                          "END;")
        .arg(lista);
}

// The rows of the current title with the new key; the row that comes last takes the
// difference to the new title's total. Nothing is copied onto a title that has rows.
const char* const kSQLCopiaCusto =
    "BEGIN\n"
    "  INSERT INTO NORVA_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, VALOR, CODIGO_EMPENHO, ORIGEM,\n"
    "         ID_CUSTO_TITULO_PAGAR, ID_HISTORICO)\n"
    "  SELECT :SEQUENCIAL_TITULO_PAGAR, X.CODIGO_OBJETO_CUSTO,\n"
    "         DECODE(X.LINHA, X.QTDE, X.VALOR + (:TOTAL_TITULO - X.SOMA), X.VALOR), X.CODIGO_EMPENHO, X.ORIGEM,\n"
    "         NORVA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, X.ID_HISTORICO\n"
    "    FROM (SELECT C.CODIGO_OBJETO_CUSTO, C.VALOR, C.CODIGO_EMPENHO, C.ORIGEM, C.ID_HISTORICO,\n"
    "                 ROW_NUMBER() OVER (ORDER BY C.ID_CUSTO_TITULO_PAGAR) LINHA, COUNT(*) OVER () QTDE, SUM(C.VALOR) OVER () SOMA\n"
    "            FROM NORVA_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL) X\n"
    "   WHERE NOT EXISTS (SELECT 1 FROM NORVA_FIN.CUSTO_TITULO_PAGAR N WHERE N.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR);\n"
    "END;";

// Shared by Edit1Exit and B_OKClick, so the refusal reads the same on leaving the field and on
// confirming.
const QString kDigiteQuantidadeParcelas = QStringLiteral("Digite a quantidade de parcelas !");

// Both accessors dereference a global form slot without a test, so the dialog can be used just
// while the browser and the detail exist.
TF_Titulo_Pagar& Navegador() { return *F_Titulo_Pagar; }
TF_Titulo_Pagar_Detalhe& Detalhe() { return *F_Titulo_Pagar_Detalhe; }
} // namespace

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TComponent* owner) : TF_Single_Form(owner)
{
    // The control pointers are null until the builder has bound them, so the handlers below have
    // to be assigned after this statement.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoGerarParcelasPagar), QStringLiteral("finance/payables/U_GerarParcelasContasPagar.dfm"))
        .BIND_MEMBER(Edit1).BIND_MEMBER(AdrockRadioGroup1)
        .BIND_MEMBER(cxDateEdit1).BIND_MEMBER(edtDiaFixo).BIND_MEMBER(Edit2)
        .BIND_MEMBER(Label4).BIND_MEMBER(Label7).BIND_MEMBER(Label6)
        .BIND_MEMBER(DBText1).BIND_MEMBER(Label5).BIND_MEMBER(Label8)
        .BIND_MEMBER(cxRadioGroup1).BIND_MEMBER(Panel2)
        .BIND_MEMBER(EditEmpresaLocal).BIND_MEMBER(B_Local)
        .BIND_MEMBER(Label10).BIND_MEMBER(cxDateEdit2).BIND_MEMBER(B_OK);
    Name(QStringLiteral("F_GerarParcelasContasPagar"));
    B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
    Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
    AdrockRadioGroup1->OnClick = [this](TObject* s) { AdrockRadioGroup1Click(s); };
    cxRadioGroup1->OnClick = [this](TObject* s) { cxRadioGroup1Click(s); };
    B_Local->OnClick = [this](TObject* s) { B_LocalClick(s); };
    EditEmpresaLocal->OnExit = [this](TObject* s) { EditEmpresaLocalExit(s); };
    EditEmpresaLocal->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { EditEmpresaLocalKeyDown(s, k, sh); };
    // Comes last, when the controls are bound and the handlers are in place.
    DoCreate();
}

// Called here and not left to a base destructor, since by then the members of this class are gone
// and virtual calls no longer reach it.
TF_GerarParcelasContasPagar::~TF_GerarParcelasContasPagar() { BeforeDestruction(); }

// Returns the statements exactly as the dialog runs them, the insert block in its assembled form.
// A statement added to the dialog has to be added here too, or it will be missing from this list.
QStringList TF_GerarParcelasContasPagar::Sentencas()
{
    return {QString::fromUtf8(kSQLNovaChaveTitulo), QString::fromUtf8(kSQLVencimentoDiaFixo), QString::fromUtf8(kSQLNumeroOrigem), QString::fromUtf8(kSQLNumeroRepetido),
            QString::fromUtf8(kSQLSaldoNota),       QString::fromUtf8(kSQLEmpresasLocais), SQLInsereParcelaPagar(),
            QString::fromUtf8(kSQLCopiaCusto)};
}

// ---- the detail's button ----------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::b_parcelaClick(TObject*)
{
    TQuery& t = *MainTable;
    TF_Titulo_Pagar& b = Browser();
    // The value must be typed.
    if (DBEdit7->Text().trimmed().isEmpty()) {
        Foca(DBEdit4);
        Recusa(QStringLiteral("Valor deve ser digitado !"), mtError);
    }
    // The costs are generated and an unsettled title is stored before the instalments.
    GeraCustoTituloPagar();
    // The instalments are copied from the stored row, so typed changes have to reach the table
    // before the dialog opens. A settled title, one with data_baixa filled, is not written again.
    if (AtivaOuDesativa && t.FieldByName(QStringLiteral("data_baixa")).IsNull() && EmEdicao(&b.Q_TituloPagar)) {
        if (b.utiliza_devolucao != 0) Gravar(t);
        else Grava();
    }
    // The instalment dialog starts from one instalment of the title's value.
    TF_GerarParcelasContasPagar& g = *F_GerarParcelasContasPagar;
    g.Edit1->Text(QStringLiteral("1"));
    g.Label7->Caption(FormatFloat(QStringLiteral("##,###,##0.00"), NumeroCampo(t, QStringLiteral("Valor"))));
    // Also matters for the modes that hide this field: B_OKClick takes its date as the starting
    // date in all three.
    g.cxDateEdit1->Date(t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime());
    for (TControl* c : std::initializer_list<TControl*>{g.Label5, g.Label8, g.Label6, g.DBText1}) c->Visible(false);
    // Chosen before ShowModal, because FormShow shows the input field that belongs to the mode it
    // finds here.
    g.AdrockRadioGroup1->ItemIndex(2);
    g.ShowModal();
    // 0 means that the dialog was closed without an instalment to continue with, so the key of the
    // title itself is kept. The key is read before the query is closed below, while the current
    // row is still available.
    const double chave = g.v_new_sequencial != 0 ? g.v_new_sequencial : NumeroCampo(t, QStringLiteral("sequencial_titulo_pagar"));
    // The detail goes on with the last instalment created (or the same title).
    b.Q_TituloPagar.Close();
    // The text is replaced before the parameters are filled, as the values belong to the statement
    // that is about to be opened.
    if (!b.GetSQLPrincipal().isEmpty()) b.Q_TituloPagar.SQL.Text(b.GetSQLPrincipal());
    b.Q_TituloPagar.ParamByName(QStringLiteral("empresa")).AsFloat(0);
    b.Q_TituloPagar.ParamByName(QStringLiteral("Usuario")).AsString(UsuarioAtual());
    b.Q_TituloPagar.ParamByName(QStringLiteral("chave")).AsFloat(chave);
    // All three situations are asked for, so that a new instalment is not left out because of its
    // due date or settlement.
    for (const char* p : {"aberto", "liquidado", "vencido"}) b.Q_TituloPagar.ParamByName(QLatin1String(p)).AsString(QStringLiteral("S"));
    b.Q_TituloPagar.Open();
    b.Q_TituloPagar.Edit();
    // The cost rows are reread for the same key, otherwise the page would go on showing the costs
    // of the previous title.
    ReabreConsulta(Q_Custo_Titulo_Pagar, {{"sequencial_titulo_pagar", Variant(chave)}});
    PageControl1->ActivePage(TabSheet1);
    if (DBDateEdit2->Enabled()) Foca(DBDateEdit2);
    // Set whenever the method reaches its end, also if the dialog was closed without creating
    // anything.
    gerou_parcela = 1;
}

// ---- the dialog's controls -------------------------------------------------------------------------

void TF_GerarParcelasContasPagar::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    double quantidade = 0;
    // Text that is not a number is cleared, so it meets the check for an empty quantity. A
    // fraction is shown as a whole number, 2.6 as 3.
    Edit1->Text(TryStrToFloat(Edit1->Text().trimmed(), quantidade) ? FormatFloat(QStringLiteral("####"), quantidade) : QString());
    // The form object is kept between uses. Without this reset, closing the dialog unused would
    // hand b_parcelaClick the key of an earlier run.
    v_new_sequencial = 0;
    cxRadioGroup1->ItemIndex(0);
    Panel2->Visible(false);
    // Called directly so that the visible field matches the mode set before the form was shown.
    AdrockRadioGroup1Click(nullptr);
}

void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click(TObject*)
{
    // At most one input field is visible: index 0 shows the date, 1 the day of the month, 2 the
    // number of days. With no item selected (-1) all three are hidden.
    const int modo = AdrockRadioGroup1->ItemIndex();
    cxDateEdit1->Visible(modo == 0);
    // Choosing this mode puts the title's original due date back over a date typed earlier.
    // Leaving the mode keeps the typed date in the hidden field, and the run still starts from it.
    if (modo == 0) cxDateEdit1->Date(Navegador().Q_TituloPagar.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime());
    edtDiaFixo->Visible(modo == 1);
    Edit2->Visible(modo == 2);
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click(TObject*)
{
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    Panel2->Visible(previsao);
    // Going back to the title's own origin just hides the panel. CriaParcela looks at the panel's
    // visibility, so the values left in it are not written.
    if (!previsao) return;
    const TQuery& t = Navegador().Q_TituloPagar;
    // The forecast fields are filled from the title each time the option is chosen, which replaces
    // what was typed in them before.
    EditEmpresaLocal->Text(TextoCampo(t, QStringLiteral("CODIGO_EMPRESA_LOCAL")));
    Label10->Caption(TextoCampo(t, QStringLiteral("RAZAO_SOCIAL_LOCAL")));
    cxDateEdit2->Date(t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
}

void TF_GerarParcelasContasPagar::B_LocalClick(TObject*)
{
    FocaControle(*EditEmpresaLocal);
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    const Variant escolhido = F_PesquisaGlobal2->Open(QString::fromUtf8(kSQLEmpresasLocais), 1, 2, 1, pgWordSearch);
    // A cancelled search leaves the company code and its name as they were.
    if (escolhido.IsNullOrEmpty()) return;
    EditEmpresaLocal->Text(escolhido.ToString());
    // Setting the text from code does not leave the field, so the exit handler is called to bring
    // the company name up to date.
    EditEmpresaLocalExit(nullptr);
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(TObject*)
{
    const QString codigo = EditEmpresaLocal->Text().trimmed();
    // An empty code is let through here, so the user can move around the dialog; B_OKClick refuses
    // it when the origin is 'P'.
    if (codigo.isEmpty()) return;
    Label10->Caption(BuscaValor(QStringLiteral("NORVA_FIS.EMPRESA"), QStringLiteral("Razao_social"), QStringLiteral("Codigo_Empresa"), QString(),
                                Variant(codigo))
                         .ToString());
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalKeyDown(TObject*, Word& Key, TShiftState)
{
    // Goes through the button's Click, so key and button share one path, B_LocalClick.
    if (Key == 114) B_Local->Click();
}

void TF_GerarParcelasContasPagar::Edit1Exit(TObject*)
{
    // Looks at emptiness alone. Text that is not a whole number passes here and fails in StrToInt
    // when the run is confirmed.
    if (!Edit1->Text().trimmed().isEmpty()) return;
    FocaControle(*Edit1);
    Recusa(kDigiteQuantidadeParcelas, mtError);
}

// ---- the run -------------------------------------------------------------------------------------------

// Each block is committed on its own (the dialog's own transaction): instalments made
// before a run stops stay, and the user sees them on the list.
void TF_GerarParcelasContasPagar::ExecutaBloco(TQuery& bloco)
{
    // Title row and cost rows come through here as two separate commits, the title first.
    TOwnTransaction tx(bloco.Database());
    try {
        bloco.ExecSQL();
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        // Rethrown after the rollback so that the loop in B_OKClick stops and does not go on to
        // the next number.
        throw;
    }
}

void TF_GerarParcelasContasPagar::B_OKClick(TObject*)
{
    TF_Titulo_Pagar_Detalhe& d = Detalhe();
    TQuery& t = Navegador().Q_TituloPagar;
    // An answer other than Yes, closing the box included, leaves everything untouched.
    if (MessageDlg(QString::fromUtf8("Confirma a criação das parcelas?"), mtInformation, mbYesNo) != mrYes) {
        FocaControle(*Edit1);
        return;
    }
    // An unsettled title being edited is stored first.
    if (d.AtivaOuDesativa && t.FieldByName(QStringLiteral("data_baixa")).IsNull() && EmEdicao(&t)) d.Grava();
    // A text that is no whole number is a conversion error; nothing is created.
    if (Edit1->Text().trimmed().isEmpty()) {
        FocaControle(*Edit1);
        Recusa(kDigiteQuantidadeParcelas, mtError);
    }
    const int quantidade = StrToInt(Edit1->Text().trimmed());
    // The value and the due dates of the instalments.
    double valor = NumeroCampo(t, QStringLiteral("Valor"));
    // The radio items are cast straight to the enumeration, so their order in the form and the
    // order of the enumerators must stay the same.
    const auto modo = static_cast<TModoVencimentoParcela>(AdrockRadioGroup1->ItemIndex());
    const TDateTime primeira = cxDateEdit1->Date();
    // Carries the due date from one pass to the next: VencimentoParcela receives the previous
    // instalment's date along with the first one.
    TDateTime vencimento = primeira;
    TPartesNumeroTitulo partes;
    double ultima = 0;  // the last instalment written
    // The checks run inside each pass, not ahead of the whole run. If the third of five
    // instalments is refused, the first two are already committed and remain.
    for (int i = 1; i <= quantidade; ++i) {
        // a.
        const int numero = modo == TModoVencimentoParcela::ProjecaoDias ? StrToInt(Edit2->Text().trimmed())
                                                                          : StrToIntDef(edtDiaFixo->Text().trimmed(), 0);
        // An empty, non-numeric or non-positive day falls back to the database's month arithmetic,
        // counted from the first date and not from the previous result. From 30/01/2023, i = 1
        // gives 28/02/2023 and i = 2 gives 30/03/2023; chaining would give 31/03/2023, because
        // ADD_MONTHS turns a month's last day into a month's last day.
        if (modo == TModoVencimentoParcela::DiaFixo && numero <= 0)
            vencimento = StrToDate(TituloPagarSQL::PrimeiroValor(QString::fromUtf8(kSQLVencimentoDiaFixo),
                                                                 {{"data", Variant(primeira)}, {"parcela", Variant(double(i))}})
                                       .ToString());
        else
            vencimento = VencimentoParcela(modo, primeira, vencimento, i, numero);
        // b.
        const QString origem = cxRadioGroup1->ItemIndex() == 1 ? QStringLiteral("P") : TextoCampo(t, QStringLiteral("ORIGEM"));
        // c.
        d.Verifica_Rateio();
        // d.
        if (origem == QLatin1String("P")) {
            // Both forecast checks come before the key is drawn, so a refusal here uses up no
            // sequence number.
            if (EditEmpresaLocal->Text().trimmed().isEmpty())
                Recusa(QString::fromUtf8("É necessário informar a Empresa Local!  "), mtError);
            if (cxDateEdit2->IsBlank()) Recusa(QString::fromUtf8("É necessário informar data de Emissão!  "), mtError);
        }
        // e.
        v_new_sequencial = TituloPagarSQL::PrimeiroValor(QString::fromUtf8(kSQLNovaChaveTitulo), {}).ToDouble();
        // The source stays the title on screen throughout the run; an instalment is never copied
        // from the previous instalment.
        const double atual = NumeroCampo(t, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
        // f. The last instalment takes what is left of the invoice.
        if (origem != QLatin1String("P") && i == quantidade) {
            // With an invoice of 1000.00, a title of 400.00 and two instalments, the first is
            // written with 400.00. The balance is then 1000 - 800 = 200.00, which becomes the
            // second. This needs the earlier instalments to be committed. With a quantity of 1 the
            // single instalment is also the last and would take 600.00.
            const Variant saldo = TituloPagarSQL::PrimeiroValor(QString::fromUtf8(kSQLSaldoNota), {{"SEQUENCIAL", Variant(atual)}});
            // A null, zero or negative balance leaves the title's own value in place, which covers
            // titles without an invoice and invoices already used up.
            if (!saldo.IsNull() && saldo.ToDouble() > 0) {
                valor = saldo.ToDouble();
                Label7->Caption(FormatFloat(QStringLiteral("#,##0.00"), valor));
            }
        }
        // g. The number as stored (hence the save above).
        TQuery stored(kDataBase);
        stored.SQL.Text(QString::fromUtf8(kSQLNumeroOrigem));
        ReabreConsulta(stored, {{"SEQUENCIAL_TITULO_PAGAR", Variant(atual)}});
        // Split once, so all numbers of the run count from the same base.
        if (i == 1) partes = PartesNumeroTitulo(TextoCampo(stored, QStringLiteral("NUMERO_TITULO")));
        // Counts on from the instalment part of the stored number: if that is 2, the passes give
        // 3, 4, 5 and so on.
        v_numero_titulo = partes.Numero(partes.Parcela + i);
        // h. The detail must not go on with a key that was never written: it keeps the
        // last instalment made.
        const Variant repetidos = TituloPagarSQL::PrimeiroValor(
            QString::fromUtf8(kSQLNumeroRepetido), {{"NUMERO_TITULO", Variant(v_numero_titulo)},
                                                    {"CODIGO_EMPRESA", stored.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()},
                                                    {"SEQUENCIAL_ESPECIE_TITULO", stored.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value()},
                                                    {"CODIGO_FORNECEDOR", stored.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()}});
        if (repetidos.ToDouble() > 0) {
            // The key just drawn will not be used. If the very first number is refused, ultima is
            // still 0 and the detail stays with its own title.
            v_new_sequencial = ultima;
            Recusa(QString::fromUtf8("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!"),
                            mtWarning);
        }
        try {
            // The title goes first, since the cost rows carry its key. CriaParcela takes the new
            // key and number from the members v_new_sequencial and v_numero_titulo, so both must
            // be set by now.
            CriaParcela(vencimento, origem, valor, atual);
            GeraCustoParcela(valor, v_new_sequencial, atual);
        } catch (...) {
            // With 0 the detail returns to the title the run started from. Instalments committed
            // in earlier passes are not undone.
            v_new_sequencial = 0;
            throw;
        }
        // Advanced after both blocks have been committed, so it never names an instalment whose
        // writing failed.
        ultima = v_new_sequencial;
    }
    MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), mtInformation, mbOK);
    // The dialog stays open after a run. Confirming again starts from the same stored number, not
    // from the last instalment made.
    FocaControle(*Edit1);
}

void TF_GerarParcelasContasPagar::CriaParcela(TDateTime vencimento, const QString& origem, double valor, double atual)
{
    TQuery& t = Navegador().Q_TituloPagar;
    // 'P' may also be the title's own origin, kept while the panel is hidden. In that case issue
    // date and local company come from the title and not from the hidden fields.
    const bool previsao = origem == QLatin1String("P") && Panel2->Visible();
    TQuery bloco(kDataBase);
    bloco.SQL.Text(SQLInsereParcelaPagar());
    bloco.ParamByName(QStringLiteral("SEQUENCIAL")).AsFloat(atual);
    bloco.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat(v_new_sequencial);
    bloco.ParamByName(QStringLiteral("PARCELA")).AsString(v_numero_titulo);
    // Passed as text because the block converts it with TO_DATE and 'DD/MM/YYYY'; the two formats
    // have to agree. The one parameter fills both the due date and the original due date.
    bloco.ParamByName(QStringLiteral("DATA_VENCIMENTO")).AsString(FormatDateTime(QStringLiteral("dd/mm/yyyy"), vencimento));
    bloco.ParamByName(QStringLiteral("VALOR")).AsFloat(valor);
    bloco.ParamByName(QStringLiteral("ORIGEM")).AsString(origem);
    if (previsao) {
        bloco.ParamByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(cxDateEdit2->Date());
        // B_OKClick has checked only that the code is not empty. Text that is no whole number
        // raises here, before anything is executed for this instalment.
        bloco.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsFloat(StrToInt(EditEmpresaLocal->Text().trimmed()));
    } else {
        // Handed over as field values rather than converted, so a null stays a null.
        bloco.ParamByName(QStringLiteral("DATA_EMISSAO")).Value(t.FieldByName(QStringLiteral("DATA_EMISSAO")).Value());
        bloco.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value(t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value());
    }
    ExecutaBloco(bloco);
}

// Three doubles in a row are easily swapped: the new title's value, the new key, the key copied
// from. Rows keep their values except the last by ID_CUSTO_TITULO_PAGAR, so costs of 60.00 and
// 40.00 copied to a title of 95.00 become 60.00 and 40 + (95 - 100) = 35.00. A source without cost
// rows inserts nothing and raises no error.
void TF_GerarParcelasContasPagar::GeraCustoParcela(double total_titulo, double sequencial_titulo_pagar, double sequencial)
{
    TQuery bloco(kDataBase);
    bloco.SQL.Text(QString::fromUtf8(kSQLCopiaCusto));
    bloco.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat(sequencial_titulo_pagar);
    bloco.ParamByName(QStringLiteral("SEQUENCIAL")).AsFloat(sequencial);
    bloco.ParamByName(QStringLiteral("TOTAL_TITULO")).AsFloat(total_titulo);
    ExecutaBloco(bloco);
}
