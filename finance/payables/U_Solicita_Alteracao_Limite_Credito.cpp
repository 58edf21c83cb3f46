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
#include "finance/payables/U_Solicita_Alteracao_Limite_Credito.dfm.inc"
    ;

// The requests of one customer (0: every customer) made within the period.
const char* const kSqlSolicitacoes = R"SQL(SELECT /*PRG# 9086*/ L.ID_LIMITE_SOLICITACAO, L.CODIGO_CLIENTE, L.DATA, L.USUARIO, L.MOTIVO,
       L.VALOR_SOLICITADO, L.SITUACAO, L.ORIGEM, L.DATA_SITUACAO, L.VALOR_APROVADO, L.DATA_APROVACAO, L.USUARIO_APROVACAO,
       C.TIPO_PESSOA, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA,
       DECODE(L.SITUACAO, 'P', 'Pendente', 'E', 'Em Avaliação', 'A', 'Aprovada', 'C', 'Recusada') INFO_SITUACAO,
       DECODE(L.ORIGEM, 'MA', 'Manual', 'TE', 'Telemarketing', 'EN', 'Entidade Novo', 'ES', 'Entidade Solicitação',
              'PD', 'Pedido Desktop', 'PW', 'Pedido Web', 'FC', 'Perfil Cliente') ORIGEM_SOLICITACAO
  FROM NORVA_FIN.LIMITE_SOLICITACAO L, NORVA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
   AND L.CODIGO_CLIENTE = decode(:codigo_cliente,0,c.codigo_cliente,:codigo_cliente)
   AND L.DATA BETWEEN :DATA_INICIO AND :DATA_FINAL + 1
 ORDER BY L.DATA)SQL";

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

// ---------------------------------------------------------------- the browser

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(TComponent* owner) : TF_EntryGrid5(owner)
{
    Name(QStringLiteral("F_Solicita_Alteracao_Limite_Credito"));
    Caption(QString::fromUtf8("Solicitação de Limite de Crédito"));
    MainTable->SQL.Text(QString::fromUtf8(kSqlSolicitacoes));
    UPD_MainTable->InsertSQL.Text(QStringLiteral(
        "INSERT INTO NORVA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, MOTIVO, VALOR_SOLICITADO,\n"
        "  SITUACAO, ORIGEM)\n"
        "VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO, :MOTIVO, :VALOR_SOLICITADO, :SITUACAO, :ORIGEM)"));
    UPD_MainTable->ModifySQL.Text(QStringLiteral(
        "UPDATE NORVA_FIN.LIMITE_SOLICITACAO SET MOTIVO = :MOTIVO, VALOR_SOLICITADO = :VALOR_SOLICITADO\n"
        " WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO"));
    UPD_MainTable->DeleteSQL.Text(
        QStringLiteral("DELETE FROM NORVA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO"));
    MainTable->AfterInsert = [this](TDataSet* d) { MainTableAfterInsert(d); };
    // Creating the browser creates its editor, which goes with it.
    F_Solicita_Alteracao_Limite_Credito_Detalhe = new TF_Solicita_Alteracao_Limite_Credito_Detalhe(nullptr);
    F_Solicita_Alteracao_Limite_Credito_Detalhe->Solicitacoes = this;
    DoCreate();
}

TF_Solicita_Alteracao_Limite_Credito::~TF_Solicita_Alteracao_Limite_Credito()
{
    BeforeDestruction();
    delete F_Solicita_Alteracao_Limite_Credito_Detalhe;
}

void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterInsert(TDataSet*)
{
    TQuery& q = *MainTable;
    q.FieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_LIMITE_SOLICITACAO")));
    q.FieldByName(QStringLiteral("DATA")).AsDateTime(DataServidor());
    q.FieldByName(QStringLiteral("USUARIO")).AsString(UsuarioAtual());
    q.FieldByName(QStringLiteral("SITUACAO")).AsString(QStringLiteral("P"));
    q.FieldByName(QStringLiteral("INFO_SITUACAO")).AsString(QStringLiteral("Pendente"));
    q.FieldByName(QStringLiteral("ORIGEM")).AsString(QStringLiteral("MA"));
}

void TF_Solicita_Alteracao_Limite_Credito::B_NovoClick(TObject*) { F_Solicita_Alteracao_Limite_Credito_Detalhe->NovoRegistro(*MainTable); }

void TF_Solicita_Alteracao_Limite_Credito::B_AlteraClick(TObject*) { F_Solicita_Alteracao_Limite_Credito_Detalhe->AlteraRegistro(*MainTable); }

// ---------------------------------------------------------------- the editor

TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(TComponent* owner) : TF_DetailGrid5(owner)
{
    Name(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"));
    DS_MainTable = std::make_unique<TDataSource>();
    DS_Situacao_Cliente = std::make_unique<TDataSource>();
    Q_Situacao_Cliente = std::make_unique<TQuery>(kDataBase);
    Q_Situacao_Cliente->Name(QStringLiteral("Q_Situacao_Cliente"));
    Q_Situacao_Cliente->SQL.Text(QString::fromUtf8(kSqlSituacaoCliente));
    DS_Situacao_Cliente->DataSet(Q_Situacao_Cliente.get());
    TFormBuilder(*this, QString::fromUtf8(kDescricaoSolicitaLimiteDetalhe), QStringLiteral("finance/payables/U_Solicita_Alteracao_Limite_Credito.dfm"),
                 {{QStringLiteral("DS_MainTable"), DS_MainTable.get()}, {QStringLiteral("DS_Situacao_Cliente"), DS_Situacao_Cliente.get()}})
        .Bind(QStringLiteral("DBE_Codigo"), DBE_Codigo)
        .Bind(QStringLiteral("B_ProcuraCliente"), B_ProcuraCliente)
        .Bind(QStringLiteral("lblDocumento"), lblDocumento)
        .Bind(QStringLiteral("DBE_CGC"), DBE_CGC)
        .Bind(QStringLiteral("lblNome"), lblNome)
        .Bind(QStringLiteral("DBE_RazaoSocial"), DBE_RazaoSocial)
        .Bind(QStringLiteral("DBE_ValorSolicitado"), DBE_ValorSolicitado)
        .Bind(QStringLiteral("DBM_Motivo"), DBM_Motivo)
        .Bind(QStringLiteral("gbSituacaoCliente"), gbSituacaoCliente);
    DBM_Motivo->MaxLength(128);
    DBE_Codigo->OnExit = [this](TObject* s) { DBE_CodigoExit(s); };
    B_ProcuraCliente->OnClick = [this](TObject* s) { B_ProcuraClienteClick(s); };
    FirstTabField = DBE_Codigo;
    DoCreate();
}

TF_Solicita_Alteracao_Limite_Credito_Detalhe::~TF_Solicita_Alteracao_Limite_Credito_Detalhe()
{
    BeforeDestruction();
    DS_MainTable->DataSet(nullptr);
    DS_Situacao_Cliente->DataSet(nullptr);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::HabilitaCliente(bool habilita)
{
    DBE_Codigo->Enabled(habilita);
    B_ProcuraCliente->Enabled(habilita);
    B_Novo->Enabled(habilita);
    Novo1->Enabled(habilita);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(const QString& AOrigem, double ACodigoCliente)
{
    // 1. The browser's query, for this customer's requests of today, with a new request.
    TQuery& q = *Solicitacoes->MainTable;
    MainTable = &q;
    DS_MainTable->DataSet(&q);
    const TDateTime hoje = DataServidor().DatePart();
    q.Close();
    q.ParamByName(QStringLiteral("codigo_cliente")).AsFloat(ACodigoCliente);
    q.ParamByName(QStringLiteral("DATA_INICIO")).AsDateTime(hoje);
    q.ParamByName(QStringLiteral("DATA_FINAL")).AsDateTime(hoje);
    q.Open();
    q.Insert();
    // 2. and 3.
    q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(ACodigoCliente);
    q.FieldByName(QStringLiteral("ORIGEM")).AsString(AOrigem);
    DBE_CodigoExit(DBE_Codigo);
    // 4. and 5. The customer is fixed on this road.
    HabilitaCliente(false);
    MostraECancelaPendente();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DBE_CodigoExit(TObject*)
{
    TQuery& q = *MainTable;
    TQuery c(kDataBase);
    c.SQL.Text(QStringLiteral("  SELECT C.CODIGO_CLIENTE, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA, C.TIPO_PESSOA \n"
                              "  FROM NORVA_FIN.CLIENTE C \n"
                              "  WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE"));
    c.ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(NumeroCampo(q, QStringLiteral("CODIGO_CLIENTE")));
    c.Open();
    if (q.State() != dsEdit && q.State() != dsInsert) return;
    for (const char* coluna : {"CGC", "RAZAO_SOCIAL", "NOME_FANTAZIA"})
        q.FieldByName(QString::fromLatin1(coluna)).Value(c.IsEmpty() ? Variant(Null) : c.FieldByName(QString::fromLatin1(coluna)).Value());
    ConfiguraTipoPessoa(TextoCampo(c, QStringLiteral("TIPO_PESSOA")));
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_ProcuraClienteClick(TObject*)
{
    if (DBE_Codigo->CanFocus()) DBE_Codigo->SetFocus();
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    const Variant codigo = F_PesquisaGlobal5->Open(QString::fromUtf8("SELECT /*PRG# 9086*/ C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Razão Social\", "
                                                                     "C.CGC \"CNPJ\" FROM NORVA_FIN.CLIENTE C ORDER BY C.RAZAO_SOCIAL"),
                                                   1, 2, 3, pgWordSearch);
    if (codigo.IsNullOrEmpty()) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value(codigo);
    DBE_CodigoExit(DBE_Codigo);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraTipoPessoa(const QString& tipoPessoa)
{
    if (tipoPessoa == QStringLiteral("F")) {
        lblDocumento->Caption(QStringLiteral("CPF "));
        DBE_CGC->EditMask(QStringLiteral("999.999.999-99;0;_"));
        lblNome->Caption(QStringLiteral("Nome "));
    } else if (tipoPessoa == QStringLiteral("J")) {
        lblDocumento->Caption(QStringLiteral("CNPJ "));
        DBE_CGC->EditMask(QStringLiteral("99.999.999/9999-99;0;_"));
        lblNome->Caption(QString::fromUtf8("Razão Social "));
    }
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow(TObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    TQuery& q = *MainTable;
    ConfiguraTipoPessoa(TextoCampo(q, QStringLiteral("TIPO_PESSOA")));
    Q_Situacao_Cliente->Close();
    Q_Situacao_Cliente->ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(NumeroCampo(q, QStringLiteral("CODIGO_CLIENTE")));
    // No category on a request: no tolerance.
    Q_Situacao_Cliente->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat(0);
    Q_Situacao_Cliente->Open();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose(TObject* Sender, TCloseAction& Action)
{
    TF_DetailGrid5::FormClose(Sender, Action);
    HabilitaCliente(true);
    B_ProcuraCliente->Visible(true);
}
