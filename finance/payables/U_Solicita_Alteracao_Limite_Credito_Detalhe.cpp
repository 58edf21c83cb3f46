/*
 * Edits one credit-limit request in a query that belongs to the browser: MainTable only points at
 * it, and DS_MainTable hands it to the controls. DadosCliente opens that query, inserts a record
 * and shows the form, while FormShow loads the customer's credit position into the editor's own
 * Q_Situacao_Cliente. A typed customer code and a looked-up one both end in DBE_CodigoExit, which
 * copies the customer's columns and picks labels and mask. FormClose lifts the locks set by
 * DadosCliente and FormShow, so the same form object can serve the next request.
 */
#include "finance/payables/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "finance/payables/U_Solicita_Alteracao_Limite_Credito.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoSolicitaLimiteDetalhe =
#include "finance/payables/U_Solicita_Alteracao_Limite_Credito_Detalhe.dfm.inc"
    ;

// The customer's credit position beside the request.
const char* const kSqlSituacaoCliente = R"SQL(SELECT /*PRG# 9086*/ X.*,
       NVL(X.VALOR_CREDITO_TOTAL, 0) + X.VALOR_TOLERANCIA_CTG - NVL(X.VALOR_DEBITO_FINANCEIRO, 0)
         - NVL(X.VALOR_DEBITO_PED_EXIBICAO, 0) VALOR_DISPONIVEL_EXIBICAO
  FROM (SELECT C.CODIGO_CLIENTE, C.CGC_MATRIZ,
               NORVA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE) VALOR_CREDITO_TOTAL,
               NORVA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE) VALOR_DEBITO_FINANCEIRO,
               NORVA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0) VALOR_DEBITO_PED_EXIBICAO,
               NVL(NORVA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0)
                 * NVL((SELECT CAT.TOLERANCIA / 100 FROM NORVA_VEN.CATEGORIA_PEDIDO CAT
                         WHERE CAT.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), 0) VALOR_TOLERANCIA_CTG,
               NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,
               NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM NORVA_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ), 0) VALOR_LIMITE_PEDIDO_REDE,
               S.DESCRICAO DESCRICAO_SITUACAO
          FROM NORVA_FIN.CLIENTE C
          LEFT JOIN NORVA_FIN.SITUACAO_CLIENTE S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X)SQL";
} // namespace

// ---------------------------------------------------------------- the editor

TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(TComponent* owner) : TF_DetailGrid5(owner)
{
    Name(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"));
    // The data sources and the query exist before the form is built, because TFormBuilder receives
    // the data sources by the names the form description uses.
    DS_MainTable = std::make_unique<TDataSource>();
    DS_Situacao_Cliente = std::make_unique<TDataSource>();
    Q_Situacao_Cliente = std::make_unique<TQuery>(kDataBase);
    Q_Situacao_Cliente->Name(QStringLiteral("Q_Situacao_Cliente"));
    Q_Situacao_Cliente->SQL.Text(QString::fromUtf8(kSqlSituacaoCliente));
    DS_Situacao_Cliente->DataSet(Q_Situacao_Cliente.get());
    TFormBuilder(*this, QString::fromUtf8(kDescricaoSolicitaLimiteDetalhe), QStringLiteral("finance/payables/U_Solicita_Alteracao_Limite_Credito_Detalhe.dfm"),
                 {{QStringLiteral("DS_MainTable"), DS_MainTable.get()}, {QStringLiteral("DS_Situacao_Cliente"), DS_Situacao_Cliente.get()}})
        .BIND_MEMBER(DBE_Codigo)
        .BIND_MEMBER(B_ProcuraCliente)
        .BIND_MEMBER(lblDocumento)
        .BIND_MEMBER(DBE_CGC)
        .BIND_MEMBER(lblNome)
        .BIND_MEMBER(DBE_RazaoSocial)
        .BIND_MEMBER(DBE_ValorSolicitado)
        .BIND_MEMBER(DBM_Motivo)
        .BIND_MEMBER(gbSituacaoCliente)
        .BIND_MEMBER(dbtInfoSituacao);
    // The bound members are null until the builder has run, so handlers and limits are attached
    // after it.
    Q_Situacao_Cliente->AfterOpen = [this](TDataSet* d) { Q_Situacao_ClienteAfterOpen(d); };
    DBM_Motivo->MaxLength(128);
    DBE_Codigo->OnExit = [this](TObject* s) { DBE_CodigoExit(s); };
    B_ProcuraCliente->OnClick = [this](TObject* s) { B_ProcuraClienteClick(s); };
    FirstTabField = DBE_Codigo;
    DoCreate();
}

// Detaches both data sources before the members go. The main query is the browser's and is not
// released here.
TF_Solicita_Alteracao_Limite_Credito_Detalhe::~TF_Solicita_Alteracao_Limite_Credito_Detalhe()
{
    BeforeDestruction();
    DS_MainTable->DataSet(nullptr);
    DS_Situacao_Cliente->DataSet(nullptr);
}

// The customer edit, its look-up and both ways to start a new record are switched together, so a
// form tied to one customer cannot move to another through any of them.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::HabilitaCliente(bool habilita)
{
    DBE_Codigo->Enabled(habilita);
    B_ProcuraCliente->Enabled(habilita);
    B_Novo->Enabled(habilita);
    Novo1->Enabled(habilita);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(const QString& AOrigem, double ACodigoCliente)
{
    // The browser's query, for this customer's requests of today, with a new request.
    TQuery& q = *Solicitacoes->MainTable;
    // MainTable is set before anything else runs, because DBE_CodigoExit and FormShow dereference
    // it without a test.
    MainTable = &q;
    DS_MainTable->DataSet(&q);
    // The server's date without its time serves as both ends of the period, so the browser's query
    // is opened for a single day.
    const TDateTime hoje = DataServidor().DatePart();
    q.Close();
    q.ParamByName(QStringLiteral("codigo_cliente")).AsFloat(ACodigoCliente);
    q.ParamByName(QStringLiteral("DATA_INICIO")).AsDateTime(hoje);
    q.ParamByName(QStringLiteral("DATA_FINAL")).AsDateTime(hoje);
    q.Open();
    // Insert comes before the assignments and before DBE_CodigoExit, which copies customer data
    // only into a record in edit or insert state.
    q.Insert();
    // The request's customer and origin.
    q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(ACodigoCliente);
    q.FieldByName(QStringLiteral("ORIGEM")).AsString(AOrigem);
    q.FieldByName(QStringLiteral("ORIGEM_SOLICITACAO")).AsString(TextoOrigemSolicitacao(AOrigem));
    // Called by hand, as if the user had left the edit. It reads the code from the record, so
    // CODIGO_CLIENTE must already be assigned.
    DBE_CodigoExit(DBE_Codigo);
    // The customer is fixed on this road.
    HabilitaCliente(false);
    // The lock has to be in place before the form shows: FormShow locks the customer by itself
    // only for dsEdit, and this record is in dsInsert.
    MostraECancelaPendente();
}

// Looks the customer up by the code held in the record, not by the text of the edit, and copies
// the document and names into the request.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DBE_CodigoExit(TObject*)
{
    TQuery& q = *MainTable;
    TQuery c(kDataBase);
    c.SQL.Text(QStringLiteral("  SELECT C.CODIGO_CLIENTE, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA, C.TIPO_PESSOA \n"
                              "  FROM NORVA_FIN.CLIENTE C \n"
                              "  WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE"));
    c.ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(NumeroCampo(q, QStringLiteral("CODIGO_CLIENTE")));
    c.Open();
    // In a record that is merely being browsed nothing is copied, and labels and mask stay as they
    // are.
    if (q.State() != dsEdit && q.State() != dsInsert) return;
    // An unknown code writes Null into the three columns, so the data of a previously chosen
    // customer does not stay beside the new code.
    for (const char* coluna : {"CGC", "RAZAO_SOCIAL", "NOME_FANTAZIA"})
        q.FieldByName(QString::fromLatin1(coluna)).Value(c.IsEmpty() ? Variant(Null) : c.FieldByName(QString::fromLatin1(coluna)).Value());
    ConfiguraTipoPessoa(TextoCampo(c, QStringLiteral("TIPO_PESSOA")));
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_ProcuraClienteClick(TObject*)
{
    if (DBE_Codigo->CanFocus()) DBE_Codigo->SetFocus();
    const Variant codigo = PesquisaClienteSolicitacao();
    // Leaving the look-up without a choice keeps the current customer.
    if (codigo.IsNullOrEmpty()) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value(codigo);
    // Assigning the field does not leave the edit, so the exit handler is called directly to
    // refresh the customer's data.
    DBE_CodigoExit(DBE_Codigo);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraTipoPessoa(const QString& tipoPessoa)
{
    // The middle part of the mask, 0, keeps the punctuation out of the stored value: 12345678901
    // is held as digits and shown as 123.456.789-01. A type other than F or J leaves labels and
    // mask unchanged.
    if (tipoPessoa == QStringLiteral("F"))
        ConfiguraRotulosDocumento(QStringLiteral("CPF "), QStringLiteral("999.999.999-99;0;_"), QStringLiteral("Nome "));
    else if (tipoPessoa == QStringLiteral("J"))
        ConfiguraRotulosDocumento(QStringLiteral("CNPJ "), QStringLiteral("99.999.999/9999-99;0;_"), QString::fromUtf8("Razão Social "));
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraRotulosDocumento(const QString& rotuloDocumento, const QString& mascara,
                                                                             const QString& rotuloNome)
{
    lblDocumento->Caption(rotuloDocumento);
    // The mask goes to the field as well as to the edit. Without a main table or a CGC column,
    // only the controls change.
    if (TField* cgc = MainTable ? MainTable->FindField(QStringLiteral("CGC")) : nullptr) cgc->EditMask(mascara);
    DBE_CGC->EditMask(mascara);
    lblNome->Caption(rotuloNome);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraMascaraValorSolicitado()
{
    if (TField* valor = MainTable->FindField(QStringLiteral("VALOR_SOLICITADO"))) valor->DisplayFormat(QStringLiteral("###,###,##0.00"));
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ExibeValoresRede()
{
    // A customer counts as part of a network when CGC_MATRIZ is filled. With the query closed the
    // column is hidden.
    const TField* matriz = Q_Situacao_Cliente->Active() ? Q_Situacao_Cliente->FindField(QStringLiteral("CGC_MATRIZ")) : nullptr;
    const bool rede = matriz && !matriz->IsNull();
    // The network controls are found by name, not through members, so a new one follows along if
    // its name starts with dbtRede_.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* c = dynamic_cast<TControl*>(Components(i)); c && (c->Name() == QLatin1String("lblColRede") || c->Name().startsWith(QLatin1String("dbtRede_"))))
            c->Visible(rede);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Q_Situacao_ClienteAfterOpen(TDataSet* DataSet)
{
    // The prefix decides the format: a new money column in the statement gets it by being named
    // VALOR_ something.
    for (int i = 0; i < DataSet->FieldCount(); ++i)
        if (DataSet->Fields[i].FieldName().startsWith(QLatin1String("VALOR_"))) DataSet->Fields[i].DisplayFormat(QStringLiteral("#,###,###,##0.00"));
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow(TObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    TQuery& q = *MainTable;
    Q_Situacao_Cliente->Close();
    // A record without TIPO_PESSOA keeps the labels already chosen, such as those DBE_CodigoExit
    // set for DadosCliente.
    ConfiguraTipoPessoa(TextoCampo(q, QStringLiteral("TIPO_PESSOA")));
    // A request being changed keeps its customer; an approved one also its value and reason.
    if (q.State() == dsEdit) {
        // Focus moves to the group box before the customer edit is disabled beneath it.
        ActiveControl(gbSituacaoCliente);
        HabilitaCliente(false);
        const bool aprovada = TextoCampo(q, QStringLiteral("SITUACAO")) == QLatin1String("A");
        for (TControl* c : std::initializer_list<TControl*>{DBE_ValorSolicitado, DBM_Motivo, B_Grava}) c->Enabled(!aprovada);
    }
    Q_Situacao_Cliente->ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(NumeroCampo(q, QStringLiteral("CODIGO_CLIENTE")));
    // No category on a request: no tolerance.
    Q_Situacao_Cliente->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat(0);
    // The statement works out the available credit: a limit of 10,000 with tolerance 0, a debt of
    // 4,000 and pending orders of 1,500 gives 4,500.
    Q_Situacao_Cliente->Open();
    dbtInfoSituacao->Font().Color(TextoCampo(q, QStringLiteral("INFO_SITUACAO")) == QLatin1String("Pendente") ? clRed : clNavy);
    // Needs the query just opened, since it reads CGC_MATRIZ from it.
    ExibeValoresRede();
    if (DBE_Codigo->Enabled()) ActiveControl(DBE_Codigo);
    ConfiguraMascaraValorSolicitado();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose(TObject* Sender, TCloseAction& Action)
{
    TF_DetailGrid5::FormClose(Sender, Action);
    // Without these resets, a new request opened after an approved one would find the customer,
    // value, reason and save button still disabled.
    HabilitaCliente(true);
    B_ProcuraCliente->Visible(true);
    for (TControl* c : std::initializer_list<TControl*>{DBE_ValorSolicitado, DBM_Motivo, B_Grava}) c->Enabled(true);
}
