// The SAT coupon client. Every call goes to the manager that fronts the PDV's SAT device
// ("http://" + SAT_IP + ":" + SAT_PORTA, by TLS when the manager is off this machine)
// with the manager cookie of the company's point-of-sale e-document settings, its values
// as stored; the password is never written to a log or a message.
#include "edoc/common/U_SAT.h"
#include "services/manager/U_ProtocoloManager.h"
#include "edoc/common/U_TX2.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/os/Shell.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_DataModule_Library.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

// Holds the queries and the HTTP client that the TSAT operations work with. A TSAT constructor
// fills the slot when it is empty and the destructor empties it, so TSAT methods may run only
// between those two moments.
TFormSlot<TF_SAT> F_SAT;

namespace {

// The coupon with its PDV, the PDV parameters and the buyer's address (the rural
// property's when the coupon has one, else the customer's).
const char* const kSqlPdvCupom[] = {
    "SELECT C.SEQUENCIAL_PDV, C.NUMERO_CUPOM, C.CHAVE_ACESSO, C.SITUACAO, C.CRIACAO_USER, C.TIPO_EMISSAO_NFCE,",
    "       PDV.NFCE_IMPRESSORA, PA.SAT_DELIMITADOR, PDV.SAT_SERIE, PDV.SAT_PORTA, PDV.SAT_IP, PE.CNPJ_SOFTWARE_HOUSE,",
    "       PDV.SAT_VERSAO, PDV.SAT_ID_MODELO_DOCUMENTO, PDV.SAT_SIGN_AC, PDV.FORMA_IMPRESSAO,",
    "       DECODE(C.CPF, '00000000000', 0, 1) INFORMADO_CLIENTE,",
    "       NVL2(C.ID_PROPRIEDADE_RURAL, PR.ENDERECO, CL.ENDERECO) CLI_END,",
    "       NVL2(C.ID_PROPRIEDADE_RURAL, PR.BAIRRO, CL.BAIRRO) CLI_BAIRRO,",
    "       INITCAP(NVL2(C.ID_PROPRIEDADE_RURAL, CIP.NOME, CIC.NOME)) CLI_MUNI,",
    "       NVL2(C.ID_PROPRIEDADE_RURAL, CIP.UF, CIC.UF) CLI_UF,",
    "       PA.EDOC_GRUPO, PA.EDOC_USUARIO, PA.EDOC_SENHA, NORVA_PDV.SO_NUMERO(E.CGC) CNPJ",
    "  FROM NORVA_PDV.CUPOM C, NORVA_PDV.PDV PDV, NORVA_PDV.PARAMETROS PA, NORVA_PDV.PARAMETRO_EMPRESA PE, NORVA_PDV.EMPRESA E,",
    "       NORVA_PDV.CLIENTE CL, NORVA_PDV.CEP CEC, NORVA_PDV.CIDADE CIC,",
    "       NORVA_PDV.PROPRIEDADE_RURAL PR, NORVA_PDV.CEP CEP, NORVA_PDV.CIDADE CIP",
    " WHERE C.ID_CUPOM = :id_cupom",
    "   AND PDV.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV",
    "   AND PA.CODIGO_EMPRESA = C.CODIGO_EMPRESA",
    "   AND PE.CODIGO_EMPRESA = C.CODIGO_EMPRESA",
    "   AND E.CODIGO_EMPRESA = C.CODIGO_EMPRESA",
    "   AND CL.ID_CLIENTE (+) = C.ID_CLIENTE",
    "   AND CEC.CEP (+) = CL.CEP",
    "   AND CIC.ID_CIDADE (+) = CEC.ID_CIDADE",
    "   AND PR.ID_PROPRIEDADE_RURAL (+) = C.ID_PROPRIEDADE_RURAL",
    "   AND CEP.CEP (+) = PR.CEP",
    "   AND CIP.ID_CIDADE (+) = CEP.ID_CIDADE",
};

// The settings for work on a PDV without a coupon. Unlike in the coupon's query, the company and
// its parameters are outer joined, so a PDV without them still gives its row, with the delimiter,
// the login and the CNPJ null.
const char* const kSqlParametroPdv[] = {
    "SELECT PDV.SAT_PORTA, PDV.SAT_IP, PDV.SEQUENCIAL_PDV, PDV.NFCE_IMPRESSORA, PDV.SAT_SERIE, PDV.FORMA_IMPRESSAO,",
    "       PA.EDOC_GRUPO, PA.EDOC_USUARIO, PA.EDOC_SENHA, PA.SAT_DELIMITADOR, NORVA_PDV.SO_NUMERO(E.CGC) CNPJ",
    "  FROM NORVA_PDV.PDV PDV, NORVA_PDV.PARAMETROS PA, NORVA_PDV.EMPRESA E",
    " WHERE PDV.SEQUENCIAL_PDV = :sequencial_pdv",
    "   AND PA.CODIGO_EMPRESA (+) = PDV.CODIGO_EMPRESA",
    "   AND E.CODIGO_EMPRESA (+) = PDV.CODIGO_EMPRESA",
};

// The CF-e header: the emitter, the buyer and the approximate taxes; FIM ends the tags.
const char* const kSqlTagsSAT[] = {
    "SELECT TRIM(PDV.SAT_VERSAO) versaoDadosEnt_A03,",
    "       DECODE(PA.IDENTIFICACAO_AMBIENTE_NFCE, 2, '22222222222222', PE.CNPJ_SOFTWARE_HOUSE) CNPJ_B11,",
    "       TRIM(PDV.SAT_SIGN_AC) signAC_B12,",
    "       LPAD(C.SEQUENCIAL_PDV, 3, '0') numeroCaixa_B14,",
    "       DECODE(PA.IDENTIFICACAO_AMBIENTE_NFCE, 2, '11111111111111', LPAD(NORVA_PDV.SO_NUMERO(E.CGC), 14, '0')) CNPJ_C02,",
    "       DECODE(PA.IDENTIFICACAO_AMBIENTE_NFCE, 2, '111111111111', NVL(NORVA_PDV.SO_NUMERO(E.INSCRICAO_ESTADUAL), ' ')) IE_C12,",
    "       ' ' IM_C13, ' ' cRegTribISSQN_C15, 'N' indRatISSQN_C16,",
    "       CASE WHEN PR.CNPJ IS NOT NULL THEN DECODE(C.CPF, NULL, NULL, NORVA_PDV.SO_NUMERO(PR.CNPJ))",
    "            WHEN LENGTH(C.CPF) = 14 AND C.CPF <> '00000000000' AND NVL(CIC.UF, ' ') <> 'EX' THEN C.CPF",
    "            ELSE ' ' END CNPJ_E02,",
    "       CASE WHEN PR.CNPJ IS NULL AND LENGTH(C.CPF) < 14 AND C.CPF <> '00000000000' AND NVL(CIC.UF, ' ') <> 'EX'",
    "            THEN C.CPF END CPF_E03,",
    "       CL.RAZAO_SOCIAL XNOME_E04,",
    "       CASE WHEN NVL(C.CPF, ' ') <> '00000000000' THEN NVL2(C.ID_PROPRIEDADE_RURAL, PR.ENDERECO, CL.ENDERECO) END xLgr_G02,",
    "       CASE WHEN NVL(C.CPF, ' ') <> '00000000000' THEN NVL(NVL2(C.ID_PROPRIEDADE_RURAL, PR.NUMERO, CL.NUMERO), 'S/N') END nro_G03,",
    "       NULL xCpl_G04,",
    "       CASE WHEN NVL(C.CPF, ' ') <> '00000000000' THEN NVL2(C.ID_PROPRIEDADE_RURAL, PR.BAIRRO, CL.BAIRRO) END xBairro_G05,",
    "       CASE WHEN NVL(C.CPF, ' ') <> '00000000000' THEN INITCAP(NVL2(C.ID_PROPRIEDADE_RURAL, CIP.NOME, CIC.NOME)) END xMun_G06,",
    "       CASE WHEN NVL(C.CPF, ' ') <> '00000000000' THEN NVL2(C.ID_PROPRIEDADE_RURAL, CIP.UF, CIC.UF) END UF_G07,",
    "       CASE WHEN NVL(C.VALOR_APROXIMADO_TRIBUTOS, 0) > 0 THEN NORVA_PDV.FORMAT_VALOR_NFCE(C.VALOR_APROXIMADO_TRIBUTOS, 2)",
    "            ELSE NORVA_PDV.FORMAT_VALOR_NFCE(C.VALOR_TOTAL_TRIBUTOS, 2) END vCFeLei12741_W22,",
    "       NULL FIM",
    "  FROM NORVA_PDV.CUPOM C, NORVA_PDV.CATEGORIA_PEDIDO CP, NORVA_PDV.NATUREZA_OPERACAO NO, NORVA_PDV.PARAMETROS PA,",
    "       NORVA_PDV.EMPRESA E, NORVA_PDV.CEP CEE, NORVA_PDV.CIDADE CIE, NORVA_PDV.CLIENTE CL, NORVA_PDV.CEP CEC,",
    "       NORVA_PDV.CIDADE CIC, NORVA_PDV.PARAMETRO_EMPRESA PE, NORVA_PDV.PROPRIEDADE_RURAL PR, NORVA_PDV.CEP CEP,",
    "       NORVA_PDV.CIDADE CIP, NORVA_PDV.PDV PDV",
    " WHERE C.ID_CUPOM = :P_ID_CUPOM",
    "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = C.SEQUENCIAL_CATEGORIA_PEDIDO",
    "   AND NO.CODIGO_NATUREZA_OPERACAO (+) = CP.CODIGO_NATUREZA_OPERACAO",
    "   AND PA.CODIGO_EMPRESA = C.CODIGO_EMPRESA",
    "   AND E.CODIGO_EMPRESA = C.CODIGO_EMPRESA",
    "   AND CEE.CEP (+) = E.CEP",
    "   AND CIE.ID_CIDADE (+) = CEE.ID_CIDADE",
    "   AND CL.ID_CLIENTE (+) = C.ID_CLIENTE",
    "   AND CEC.CEP (+) = CL.CEP",
    "   AND CIC.ID_CIDADE (+) = CEC.ID_CIDADE",
    "   AND PE.CODIGO_EMPRESA = C.CODIGO_EMPRESA",
    "   AND PR.ID_PROPRIEDADE_RURAL (+) = C.ID_PROPRIEDADE_RURAL",
    "   AND CEP.CEP (+) = PR.CEP",
    "   AND CIP.ID_CIDADE (+) = CEP.ID_CIDADE",
    "   AND PDV.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV",
};

// The CF-e items with their ICMS, PIS and COFINS groups (ISSQN tags always null).
const char* const kSqlTagsSatItem[] = {
    "SELECT ROWNUM nItem_H02, X.* FROM (",
    "SELECT I.CODIGO_PRODUTO cProd_I02, NULL cEAN_I03, P.DESCRICAO xProd_I04,",
    "       DECODE(CF.CODIGO_NCM, '99', CF.CODIGO_NCM, LPAD(REPLACE(CF.CODIGO_NCM, '.', ''), 8, '0')) NCM_I05,",
    "       LPAD(REPLACE(CF.CODIGO_CEST, '.', ''), 7, '0') CEST_I05C,",
    "       I.CODIGO_NATUREZA_OPERACAO CFOP_I06, P.CODIGO_UNIDADE_MEDIDA uCom_I07,",
    "       NORVA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) qCom_I08,",
    "       NORVA_PDV.FORMAT_VALOR_NFCE(I.VALOR_UNITARIO, 2) vUnCom_I09, 'A' indRegra_I11,",
    "       CASE WHEN NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0) <> 0",
    "            THEN NORVA_PDV.FORMAT_VALOR_NFCE(NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0), 2) END vDesc_I12,",
    "       CASE WHEN NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0) <> 0",
    "            THEN NORVA_PDV.FORMAT_VALOR_NFCE(NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0), 2) END vOutro_I13,",
    "       CASE WHEN NVL(I.VALOR_APROXIMADO_TRIBUTOS, 0) > 0 THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.VALOR_APROXIMADO_TRIBUTOS, 2)",
    "            ELSE NORVA_PDV.FORMAT_VALOR_NFCE(I.VALOR_TOTAL_TRIBUTOS, 2) END VITEM12741_M02,",
    "       CASE WHEN SUBSTR(I.ICMS_CST, 2, 2) IN ('00', '20', '90') OR I.ICMS_CST IN ('101', '102', '201', '202', '500', '900')",
    "            THEN DECODE(I.ORIGEM, 9, 0, I.ORIGEM) END Orig_N06,",
    "       CASE WHEN I.ICMS_CST NOT IN ('101', '102', '201', '202', '500', '900') THEN SUBSTR(I.ICMS_CST, 2, 2) END CST_N07,",
    "       CASE WHEN SUBSTR(I.ICMS_CST, 2, 2) IN ('00', '20', '90') THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ALIQUOTA, 2) END pICMS_N08,",
    "       CASE WHEN I.ICMS_CST IN ('101', '102', '201', '202', '500', '900') THEN SUBSTR(I.ICMS_CST, 2, 2) END CSOSN_N10,",
    "       I.PIS_CST CST_Q07,",
    "       CASE WHEN I.PIS_CST IN ('01', '02') OR I.PIS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09')",
    "            THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.PIS_BASE_CALCULO / 100, 4) END vBC_Q08,",
    "       CASE WHEN I.PIS_CST IN ('01', '02') OR I.PIS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09')",
    "            THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.PIS_ALIQUOTA / 100, 4) END pPIS_Q09,",
    "       CASE WHEN I.PIS_CST = '03' THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) END qBCProd_Q11,",
    "       CASE WHEN I.PIS_CST = '03' THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.PIS_VALOR, 4) END vAliqProd_Q12,",
    "       I.COFINS_CST CST_S07,",
    "       CASE WHEN I.COFINS_CST IN ('01', '02') OR I.COFINS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09')",
    "            THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.COFINS_BASE_CALCULO / 100, 4) END vBC_S08,",
    "       CASE WHEN I.COFINS_CST IN ('01', '02') OR I.COFINS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09')",
    "            THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.COFINS_ALIQUOTA / 100, 4) END pCOFINS_S09,",
    "       CASE WHEN I.COFINS_CST = '03' THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) END qBCProd_S11,",
    "       CASE WHEN I.COFINS_CST = '03' THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.COFINS_VALOR, 4) END vAliqProd_S12,",
    "       NULL vDeducISSQN_U02, NULL vAliq_U04, NULL cMunFG_U06, NULL cListServ_U07, NULL cServTribMun_U08,",
    "       NULL cNatOp_U09, NULL indIncFisc_U10, NULL infAdProd_V01, NULL FIM",
    "  FROM NORVA_PDV.CUPOM_ITEM I, NORVA_PDV.PRODUTO P, NORVA_PDV.CLASSIFICACAO_FISCAL CF",
    " WHERE I.ID_CUPOM = :P_ID_CUPOM",
    "   AND P.CODIGO_PRODUTO = I.CODIGO_PRODUTO",
    "   AND CF.ID_CLASSIFICACAO_FISCAL (+) = P.ID_CLASSIFICACAO_FISCAL",
    " ORDER BY I.ID_CUPOM, I.SEQUENCIAL_INS) X",
};

// The receipts in three groups: card-terminal receipts really made (a CRT without a CNC)
// other than cash, manual receipts other than cash, and manual cash with the change.
const char* const kSqlTagsRecebCupom[] = {
    "SELECT FP.CODIGO_FORMA_PGTO_SEFAZ cMP_WA03, NORVA_PDV.FORMAT_VALOR_NFCE(R.VALOR, 2) vMP_WA04, NULL cAdmC_WA05, NULL FIM",
    "  FROM NORVA_PDV.CUPOM_RECEBIMENTO R, NORVA_PDV.FORMA_PAGAMENTO FP",
    " WHERE R.ID_CUPOM = :P_ID_CUPOM AND FP.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO",
    "   AND R.ORIGEM = 'T' AND FP.CODIGO_FORMA_PGTO_SEFAZ <> '01'",
    "   AND EXISTS (SELECT 1 FROM NORVA_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO AND T.TEF_TIPO = 'CRT')",
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO AND T.TEF_TIPO = 'CNC')",
    "UNION ALL",
    "SELECT FP.CODIGO_FORMA_PGTO_SEFAZ cMP_WA03, NORVA_PDV.FORMAT_VALOR_NFCE(R.VALOR, 2) vMP_WA04, NULL cAdmC_WA05, NULL FIM",
    "  FROM NORVA_PDV.CUPOM_RECEBIMENTO R, NORVA_PDV.FORMA_PAGAMENTO FP",
    " WHERE R.ID_CUPOM = :P_ID_CUPOM AND FP.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO",
    "   AND NVL(R.ORIGEM, 'M') = 'M' AND FP.CODIGO_FORMA_PGTO_SEFAZ <> '01'",
    "UNION ALL",
    "SELECT FP.CODIGO_FORMA_PGTO_SEFAZ cMP_WA03, NORVA_PDV.FORMAT_VALOR_NFCE(R.VALOR + NVL(C.VALOR_TROCO, 0), 2) vMP_WA04,",
    "       NULL cAdmC_WA05, NULL FIM",
    "  FROM NORVA_PDV.CUPOM_RECEBIMENTO R, NORVA_PDV.FORMA_PAGAMENTO FP, NORVA_PDV.CUPOM C",
    " WHERE R.ID_CUPOM = :P_ID_CUPOM AND FP.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO AND C.ID_CUPOM = R.ID_CUPOM",
    "   AND NVL(R.ORIGEM, 'M') = 'M' AND FP.CODIGO_FORMA_PGTO_SEFAZ = '01'",
};

const char* const kSqlTagsSATSomaTotais[] = {
    "SELECT NORVA_PDV.FORMAT_VALOR_NFCE(SUM(NVL(I.VALOR_DESCONTO_VENDA, 0)), 2) vDescSubTot_W20,",
    "       NORVA_PDV.FORMAT_VALOR_NFCE(SUM(NVL(I.VALOR_ACRESCIMO_VENDA, 0)), 2) vAcresSubtot_W21, NULL FIM",
    "  FROM NORVA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = :P_ID_CUPOM",
};

// N is deduced from the array, so a line added to one of the SQL texts needs no count changed. The
// lines are appended without clearing, so the query must come without text.
template <size_t N> void LinhasSAT(TQuery* q, const char* const (&linhas)[N])
{
    for (const char* l : linhas) q->SQL.Add(QString::fromUtf8(l));
}

// A column of the coupon's query and the message thrown when its value is empty or blank; the
// column has to be in the select list of kSqlPdvCupom.
struct TChecagemSAT {
    const char* coluna;
    const char* mensagem;
};
// The settings a coupon needs before anything is sent, in the order they are checked.
const TChecagemSAT kChecagensSAT[] = {
    {"SAT_DELIMITADOR", "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na norva_pdv.parametros campo sat_delimitador."},
    {"CNPJ_SOFTWARE_HOUSE", "O CNPJ da Software House não está parametrizado."},
    {"SAT_VERSAO", "A versão do SAT utilizado não está parametrizada."},
    {"SAT_ID_MODELO_DOCUMENTO", "O modelo de documento utilizado para o SAT não está parametrizado."},
    {"SAT_SIGN_AC", "A assinatura do SAT não está parametrizada."},
};
// Only for a coupon with a customer.
const TChecagemSAT kChecagensClienteSAT[] = {
    {"CLI_UF", "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado."},
    {"CLI_MUNI", "O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do cliente."},
    {"CLI_BAIRRO", "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente."},
    {"CLI_END", "O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do cliente."},
};

// Thrown by both TSAT constructors when the port or the IP is blank, before the other settings are
// looked at.
const QString kMensagemComunicacaoSAT =
    QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");
// Thrown when a reply cannot be split, because the delimiter is empty or does not occur in it. A
// reply of plain text with no delimiter and without the word EXCEPTION also ends in this message.
const QString kMensagemDelimitadorSAT = QStringLiteral(
    "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador configurado no ZoredUzar, por favor verifique.");

QString TextoSAT(const TDataSet& q, const char* coluna) { return q.FieldByName(QString::fromLatin1(coluna)).AsString(); }

} // namespace

// ---------------------------------------------------------------- the FireDAC connection

TFDConnection& ConexaoFireDACCupom()
{
    // The host's connection is taken only while it is attached, so the answer can change between
    // calls; a begin and its commit should therefore work on one reference kept from a single
    // call.
    if (DataModule_Library && DataModule_Library->FDConnection1->Attached()) return *DataModule_Library->FDConnection1;
    // Without the host's connection (a program of its own, the tests) the coupon
    // operations share the session of "Data_Base".
    static TFDConnection propria;
    // The handle is read from the database again at each call, so the shared object follows a
    // session opened since the last one; when the database is not found it gets an empty handle.
    TDatabase* base = TDatabase::FindDatabase(kDataBase);
    propria.Handle(base ? base->Handle() : TDbHandle());
    // Being static, the object outlives the queries that were given its address, and whoever uses
    // it shares one transaction state.
    return propria;
}

// Reads an optional setting: a null dataset, a closed one or one without the column gives an empty
// string instead of an error. GerarTX2Sat relies on this for the printer, which its caller's
// dataset may lack.
QString ValorParametroCupom(TDataSet* parametros, const char* coluna)
{
    TField* f = parametros && parametros->Active() ? parametros->FindField(QString::fromLatin1(coluna)) : nullptr;
    return f ? f->AsString() : QString();
}

// The query gets the coupon connection as it stands at creation and belongs to dono. Without
// linhas it is left with no SQL, and the caller fills it, as the TF_SAT constructor does through
// LinhasSAT.
TFDQuery* NovaConsultaCupom(TComponent* dono, const char* nome, std::initializer_list<const char*> linhas)
{
    auto* q = new TFDQuery(dono);
    q->Name(QString::fromLatin1(nome));
    q->Connection(&ConexaoFireDACCupom());
    for (const char* l : linhas) q->SQL.Add(QString::fromUtf8(l));
    return q;
}

// Runs a PL/SQL block on the connection named by tipo: tcDBE goes through the FireDAC connection
// of the coupon operations, another value through a query on the kDataBase session. The values are
// bound by name, and falha is the text handed on for a failure.
void ExecutaBlocoCupom(const QString& bloco, const std::vector<std::pair<QString, Variant>>& valores, const QString& falha,
                       TTipoConexao tipo)
{
    // Both queries live on the stack for this one call; the FireDAC one is given its connection
    // only when it is the one to be used.
    TFDQuery fd;
    TQuery bde(kDataBase);
    if (tipo == tcDBE) fd.Connection(&ConexaoFireDACCupom());
    TQuery& q = tipo == tcDBE ? static_cast<TQuery&>(fd) : bde;
    // Commits at once, unless the caller holds a transaction: then it is the caller's.
    ExecBlock(q, bloco, valores, falha);
}

// Runs a cancellation as one unit. With no transaction open it starts its own, commits when
// cancela returns true and rolls back when it returns false or throws. Inside a caller's
// transaction it neither commits nor rolls back, so a false result leaves the decision, and the
// work done so far, to that caller.
void CancelaCupomEmTransacaoPropria(const std::function<bool()>& cancela, const std::function<void(const QString&)>& registraFalha)
{
    TFDConnection& conexao = ConexaoFireDACCupom();
    const TDescritorTransacao descritor;
    // Must be read before the transaction is started, since afterwards InTransaction no longer
    // tells whose it is.
    const bool propria = !conexao.InTransaction();
    if (propria) IniciaTransacaoFD(conexao, descritor);
    try {
        const bool confirma = cancela();
        // Asked again because cancela may have ended the transaction itself; a commit or rollback
        // would then have nothing to act on.
        if (propria && conexao.InTransaction()) {
            if (confirma) ConfirmaTransacaoFD(conexao, descritor);
            else DesfazTransacaoFD(conexao, descritor);
        }
    } catch (const std::exception& e) {
        // The text is kept first, as it is needed both for the dialog and, after the rollback, for
        // registraFalha.
        const QString mensagem = ExceptionText(e);
        MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ") + mensagem, mtError, mbOK);
        if (propria && conexao.InTransaction()) DesfazTransacaoFD(conexao, descritor);
        // Comes after the rollback, so that what it records is not undone together with the failed
        // cancellation.
        registraFalha(mensagem);
        // Leaves by an exception, so the caller does not go on as if the coupon had been
        // cancelled; the user has already seen the message.
        Abort();
    }
}

// ---------------------------------------------------------------- TF_SAT

TF_SAT::TF_SAT(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("F_SAT"));
    Caption(QStringLiteral("SAT"));
    Q_PDV_CUPOM = NovaConsultaCupom(this, "Q_PDV_CUPOM");
    LinhasSAT(Q_PDV_CUPOM, kSqlPdvCupom);
    // Carries the same SQL as Q_PDV_CUPOM for callers that work on the other connection, so a
    // column added to kSqlPdvCupom reaches both.
    Q_PDV_CUPOM_DBE = NovaConsultaNomeada(this, QStringLiteral("Q_PDV_CUPOM_DBE"));
    LinhasSAT(Q_PDV_CUPOM_DBE, kSqlPdvCupom);
    Q_PARAMETRO_PDV = NovaConsultaCupom(this, "Q_PARAMETRO_PDV");
    LinhasSAT(Q_PARAMETRO_PDV, kSqlParametroPdv);
    Q_TagsSAT = NovaConsultaCupom(this, "Q_TagsSAT");
    LinhasSAT(Q_TagsSAT, kSqlTagsSAT);
    Q_TagsSatItem = NovaConsultaCupom(this, "Q_TagsSatItem");
    LinhasSAT(Q_TagsSatItem, kSqlTagsSatItem);
    Q_TagsRecebCupom = NovaConsultaCupom(this, "Q_TagsRecebCupom");
    LinhasSAT(Q_TagsRecebCupom, kSqlTagsRecebCupom);
    Q_TagsSAT_Soma_Totais = NovaConsultaCupom(this, "Q_TagsSAT_Soma_Totais");
    LinhasSAT(Q_TagsSAT_Soma_Totais, kSqlTagsSATSomaTotais);
    // One client serves every request of the form's life. These headers stay as set here, while
    // the cookie is added later by PreparaCookie.
    IdHTTP1 = std::make_unique<TIdHTTP>();
    IdHTTP1->Request.ContentLanguage = QStringLiteral("pt-br");
    IdHTTP1->Request.Accept = QStringLiteral("*/*");
}

TF_SAT::~TF_SAT() = default;

// The TSAT destructor closes the queries through this list, so a query added to the form belongs
// here too.
QList<TQuery*> TF_SAT::Consultas() const
{
    return {Q_PDV_CUPOM, Q_PDV_CUPOM_DBE, Q_PARAMETRO_PDV, Q_TagsSAT, Q_TagsSatItem, Q_TagsRecebCupom, Q_TagsSAT_Soma_Totais};
}

// Writes one "name=value" line per column of the current row, in the order of the select list, so
// the SQL decides both the tag names and their order. The row is not moved: the caller opens the
// query and walks through it.
void TF_SAT::GerarTags(QStringList& arquivo, const TDataSet& Q_Tags)
{
    for (int i = 0; i < Q_Tags.FieldCount(); ++i) {
        const TField& campo = Q_Tags.Fields[i];
        // FIM marks the end of the tags; a column selected after it is never written.
        if (campo.FieldName().toUpper() == QStringLiteral("FIM")) break;
        // A null column gives no line at all, whereas one holding a single blank, such as IM_C13,
        // gives its name and the equals sign with nothing after it. The SQL texts use the two to
        // tell a tag left out from a tag sent empty.
        if (campo.IsNull()) continue;
        arquivo << campo.FieldName() + QStringLiteral("=") + JuntaLinhas(ReplaceCaracteres(campo.AsString())).trimmed();
    }
}

// Swaps accented letters for plain ones, character by character, so the length never changes: "São
// João" becomes "Sao Joao". A character outside the table, such as ñ, passes unchanged.
QString TF_SAT::ReplaceCaracteres(const QString& value)
{
    // The two strings are read by position and must keep the same length and order. For example ç
    // is at index 1 and so is c; º and ª both become a full stop. A letter added to one needs its
    // partner at the same place in the other.
    static const QString de = QStringLiteral("áçéíóúàèìòùâêîôûãõëüºªÁÇÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕËÜ");
    static const QString para = QStringLiteral("aceiouaeiouaeiouaoeu..ACEIOUAEIOUAEIOUAOEU");
    QString r = value;
    for (QChar& c : r) {
        const int p = de.indexOf(c);
        if (p >= 0) c = para.at(p);
    }
    return r;
}

// ---------------------------------------------------------------- TSAT

TSAT::TSAT(double id_cupom, TTipoConexao tipoConexao)
{
    // The form may still be there from an earlier TSAT whose constructor threw, since C++ runs no
    // destructor for an object that was not completed. It is then used again, and the Close before
    // the Open drops the row it may still hold.
    if (!F_SAT) F_SAT = new TF_SAT(nullptr);
    // tcDBE picks the FireDAC query and another value its twin, the same choice as in
    // ExecutaBlocoCupom.
    TQuery* q = tipoConexao == tcDBE ? static_cast<TQuery*>(F_SAT->Q_PDV_CUPOM) : F_SAT->Q_PDV_CUPOM_DBE;
    q->Close();
    q->ParamByName(QStringLiteral("id_cupom")).AsFloat(id_cupom);
    q->Open();
    FPortaSat = TextoSAT(*q, "SAT_PORTA");
    FIpSat = TextoSAT(*q, "SAT_IP");
    FSequencialPDV = q->FieldByName(QStringLiteral("SEQUENCIAL_PDV")).AsFloat();
    FNumeroCupom = TextoSAT(*q, "numero_cupom");
    FDelimitador = TextoSAT(*q, "sat_delimitador");
    FNomeImpressora = TextoSAT(*q, "NFCE_IMPRESSORA");
    FSerie = TextoSAT(*q, "SAT_SERIE");
    FFormaImpressao = TextoSAT(*q, "FORMA_IMPRESSAO");
    // This text is the link between sending and querying: it goes out as IdIntegracao in the TX2,
    // and ConsultarCFeSAT later finds the coupon by it.
    FIdCupom = FloatToStr(id_cupom);
    // Checked first, because without port and IP there is no manager to talk to; the remaining
    // checks stop at the first blank setting, so the user gets one message at a time.
    if (FPortaSat.trimmed().isEmpty() || FIpSat.trimmed().isEmpty()) throw Exception(kMensagemComunicacaoSAT);
    for (const TChecagemSAT& c : kChecagensSAT)
        if (TextoSAT(*q, c.coluna).trimmed().isEmpty()) throw Exception(QString::fromUtf8(c.mensagem));
    // The query gives 0 only for the CPF of eleven zeros. DECODE sends a null CPF to its default,
    // so such a coupon counts as one with a customer and needs the address too.
    if (q->FieldByName(QStringLiteral("INFORMADO_CLIENTE")).AsInteger() == 1)
        for (const TChecagemSAT& c : kChecagensClienteSAT)
            if (TextoSAT(*q, c.coluna).trimmed().isEmpty()) throw Exception(QString::fromUtf8(c.mensagem));
    // Done last, when the settings have passed, so a coupon that is refused leaves no new cookie
    // in the client.
    PreparaCookie(TextoSAT(*q, "CNPJ"), TextoSAT(*q, "EDOC_GRUPO"), TextoSAT(*q, "EDOC_USUARIO"), TextoSAT(*q, "EDOC_SENHA"));
}

TSAT::TSAT(double sequencialPDV)
{
    // For work on a PDV without a coupon, such as printing or cancelling by access key. FIdCupom
    // is not set here, so sending and querying, which depend on it, need the other constructor.
    if (!F_SAT) F_SAT = new TF_SAT(nullptr);
    TFDQuery* q = F_SAT->Q_PARAMETRO_PDV;
    q->Close();
    q->ParamByName(QStringLiteral("sequencial_pdv")).AsFloat(sequencialPDV);
    q->Open();
    FPortaSat = TextoSAT(*q, "SAT_PORTA");
    FIpSat = TextoSAT(*q, "SAT_IP");
    FSequencialPDV = q->FieldByName(QStringLiteral("SEQUENCIAL_PDV")).AsFloat();
    FNomeImpressora = TextoSAT(*q, "NFCE_IMPRESSORA");
    FSerie = TextoSAT(*q, "SAT_SERIE");
    FFormaImpressao = TextoSAT(*q, "FORMA_IMPRESSAO");
    FDelimitador = TextoSAT(*q, "SAT_DELIMITADOR");
    // Only the address is checked at this point. A missing delimiter shows up later, when a reply
    // has to be split.
    if (FPortaSat.trimmed().isEmpty() || FIpSat.trimmed().isEmpty()) throw Exception(kMensagemComunicacaoSAT);
    PreparaCookie(TextoSAT(*q, "CNPJ"), TextoSAT(*q, "EDOC_GRUPO"), TextoSAT(*q, "EDOC_USUARIO"), TextoSAT(*q, "EDOC_SENHA"));
}

TSAT::~TSAT()
{
    // The slot may already be empty, and then there is nothing left to close.
    if (!F_SAT) return;
    for (TQuery* q : F_SAT->Consultas()) q->Close();
    // Takes the queries and the HTTP client with it, cookie included; the next TSAT starts with a
    // new form.
    FreeAndNil(F_SAT);
}

// Readies the client for the login read by the constructor. It needs F_SAT filled, and has to run
// before the first Get or Post, as the password it keeps is also an argument of BaseSAT.
void TSAT::PreparaCookie(const QString& cnpj, const QString& grupo, const QString& usuario, const QString& senha)
{
    FSenhaSat = senha;
    // Without the clearing, a form used again would send the earlier cookie next to the new one.
    F_SAT->IdHTTP1->Request.CustomHeaders.Clear();
    F_SAT->IdHTTP1->Request.CustomHeaders.Add(CookieManagerEdoc(cnpj, grupo, usuario, senha));
}

// Built anew for each request from the stored IP, port and password.
QString TSAT::BaseSAT() const { return EnderecoManagerEdoc(FIpSat, FPortaSat, FSenhaSat); }

QString TSAT::Get(const QString& caminho) { return F_SAT->IdHTTP1->Get(BaseSAT() + caminho); }

// The body is the one line given, and the caller has already encoded it.
QString TSAT::Post(const QString& caminho, const QString& linha) { return F_SAT->IdHTTP1->Post(BaseSAT() + caminho, QStringList{linha}); }

// Builds the coupon's TX2 text in rCFe.NFCe: three opening lines, the header tags, a block per
// item, a block per receipt, the printer if there is one, and SALVAR. Two items and one payment
// thus give two INCLUIRITEM to SALVARITEM blocks and one PAGAMENTO block. The rows are read by
// rCFe.id_NFCe but the text is marked with FIdCupom, so both must name the same coupon.
void TSAT::GerarTX2Sat(int, TNFCe& rCFe, TDataSet* q_Parametros, TRichEdit*)
{
    QStringList tx2{QStringLiteral("Formato=tx2"), QStringLiteral("IdIntegracao=") + FIdCupom, QStringLiteral("INCLUIR")};
    // Closing first makes the query run again with the new coupon instead of keeping the rows of
    // an earlier one.
    auto abre = [&rCFe](TFDQuery* q) {
        q->Close();
        q->ParamByName(QStringLiteral("P_ID_CUPOM")).AsFloat(rCFe.id_NFCe);
        q->Open();
    };
    try {
        abre(F_SAT->Q_TagsSAT);
        // The header is a single row, so there is no loop; its tags must stand between INCLUIR and
        // the first item.
        F_SAT->GerarTags(tx2, *F_SAT->Q_TagsSAT);
        abre(F_SAT->Q_TagsSatItem);
        for (F_SAT->Q_TagsSatItem->First(); !F_SAT->Q_TagsSatItem->Eof(); F_SAT->Q_TagsSatItem->Next()) {
            tx2 << QStringLiteral("INCLUIRITEM");
            F_SAT->GerarTags(tx2, *F_SAT->Q_TagsSatItem);
            tx2 << QStringLiteral("SALVARITEM");
        }
        // The amounts come ready from the SQL. For cash the change is added back, so a receipt of
        // 45.00 with 5.00 of change goes out as 50.00, the money handed over.
        abre(F_SAT->Q_TagsRecebCupom);
        for (F_SAT->Q_TagsRecebCupom->First(); !F_SAT->Q_TagsRecebCupom->Eof(); F_SAT->Q_TagsRecebCupom->Next()) {
            tx2 << QStringLiteral("INCLUIRPARTE=PAGAMENTO");
            F_SAT->GerarTags(tx2, *F_SAT->Q_TagsRecebCupom);
            tx2 << QStringLiteral("SALVARPARTE=PAGAMENTO");
        }
    } catch (...) {
        // Closes the header query and rethrows the same exception, its type kept. The other
        // queries stay open until they are used again or the TSAT is destroyed.
        F_SAT->Q_TagsSAT->Close();
        throw;
    }
    F_SAT->Q_TagsSAT->Close();
    const QString impressora = ValorParametroCupom(q_Parametros, "NFCE_IMPRESSORA");
    // The printer comes from the caller's dataset, not from FNomeImpressora, and is named only for
    // the form of printing "E"; with no dataset or no printer the line is left out.
    if (ValorParametroCupom(q_Parametros, "FORMA_IMPRESSAO") == QStringLiteral("E") && !impressora.isEmpty())
        tx2 << QStringLiteral("Impressora=") + impressora;
    tx2 << QStringLiteral("SALVAR");
    // Assigned only once the text is complete, so a failure on the way leaves the caller's record
    // as it was.
    rCFe.NFCe = tx2;
}

// The whole issue of a coupon: build the TX2, post it, store it, judge the reply, query the
// coupon, print it. The query is needed because the reply to a sending has only protocol, key,
// status and description, while the number and the issue date come from the query, which also
// updates the coupon. Each failure leaves as one Exception with a common opening text.
TRetornoManager TSAT::enviarCFESat(int vExisteCST900, TNFCe& rCFe, TDataSet* q_Parametros, TRichEdit* mmFita)
{
    try {
        GerarTX2Sat(vExisteCST900, rCFe, q_Parametros, mmFita);
        const QString tx2 = textoTX2(rCFe.NFCe);
        const QString retorno = Post(QStringLiteral("/ManagerAPIWeb/nfce/envia"), CodificaURL(tx2));
        // Stored before the reply is judged, so the text that was sent is kept even when the SAT
        // refuses it. If the post itself throws, nothing is stored.
        GravarTX2(tx2);
        VerificarExcecao(retorno);
        // An empty reply has no delimiter either, so without this test LerRetornoEnvio would blame
        // the delimiter setting.
        if (retorno.isEmpty()) throw Exception(QStringLiteral("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT"));
        LerRetornoEnvio(retorno);
        // 06000 is the only status taken as issued; with another one the coupon is neither queried
        // nor printed, and the full reply goes into the message.
        if (FStat != QStringLiteral("06000")) throw Exception(QStringLiteral("Problema ao Enviar CFe ao SAT: ") + retorno);
        TRetornoManager resultado = ConsultarCFeSAT();
        // The coupon has been queried and updated by now, so an exception from the printing does
        // not mean that nothing was issued. FChave is the key as the query returned it.
        ImprimirCFE(FChave);
        return resultado;
    } catch (const std::exception& e) {
        // Wrapping makes a plain Exception of every kind of error, so a TRegistroNaoEncontrado
        // from the query cannot be caught by its type by callers of this method.
        throw Exception(QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r") + ExceptionText(e));
    }
}

// Keeps the text in the coupon's TXT2 column, bound as a value, so quotes and line breaks in it do
// not disturb the block.
void TSAT::GravarTX2(const QString& tx2)
{
    ExecutaBlocoCupom(QStringLiteral("BEGIN UPDATE NORVA_PDV.CUPOM SET TXT2 = :TXT2 WHERE ID_CUPOM = :ID_CUPOM; END;"),
                      {{QStringLiteral("TXT2"), Variant(tx2)}, {QStringLiteral("ID_CUPOM"), Variant(FIdCupom.toDouble())}},
                      QStringLiteral("Erro ao atualizar o TX2!\r"));
}

// Turns an error reply into an exception; a reply without the word EXCEPTION, in any letter case,
// passes. It has to run before the reply is split, since an error does not have the fields that
// the LerRetorno methods expect.
void TSAT::VerificarExcecao(const QString& retorno)
{
    if (!retorno.toUpper().contains(QStringLiteral("EXCEPTION"))) return;
    QString resto = retorno;
    // Drops the first two fields to leave the readable text: with "|" as delimiter,
    // "EXCEPTION|12|Falha|SAT" becomes "Falha|SAT". With fewer delimiters, or none configured,
    // what remains is used as it is.
    for (int i = 0; i < 2; ++i) {
        const int p = FDelimitador.isEmpty() ? -1 : resto.indexOf(FDelimitador);
        if (p >= 0) resto = resto.mid(p + FDelimitador.size());
    }
    throw Exception(QStringLiteral(" ") + resto);
}

// Splits the reply to a sending into protocol, key, status and description. A field that is not
// there is read as empty, so a short reply fails at the status test in enviarCFESat and not here.
void TSAT::LerRetornoEnvio(const QString& retorno)
{
    if (FDelimitador.isEmpty() || !retorno.contains(FDelimitador)) throw Exception(kMensagemDelimitadorSAT);
    const QStringList campos = retorno.split(FDelimitador);
    FProtocolo = campos.value(0);
    FChave = campos.value(1);
    FStat = campos.value(2);
    // Joined again from the fourth field on, because the description may contain the delimiter
    // itself: "7|K|06000|a|b" gives "a|b".
    FDescricao = campos.mid(3).join(FDelimitador);
}

// The reply to a query has another layout than that of a sending: the key comes first and the
// status third, and the date, time, number and description are at positions 4, 5, 6 and 9. The
// positions not read are skipped on purpose of the layout, so none may be renumbered.
void TSAT::LerRetornoConsulta(const QString& retorno)
{
    if (FDelimitador.isEmpty() || !retorno.contains(FDelimitador)) throw Exception(kMensagemDelimitadorSAT);
    const QStringList campos = retorno.split(FDelimitador);
    FChave = campos.value(0);
    FStat = campos.value(2);
    // With the hyphens removed, YYYY-MM-DD has eight characters, and they are put together as
    // DD/MM/YYYY, the form the TO_DATE in AtualizarCupom expects. A date of another length becomes
    // empty.
    const QString data = QString(campos.value(4)).remove(QLatin1Char('-'));
    FDataEmissao = data.size() == 8 ? data.mid(6, 2) + QStringLiteral("/") + data.mid(4, 2) + QStringLiteral("/") + data.left(4) : QString();
    FHoraEmissao = campos.value(5);
    FNumeroCupomConsulta = campos.value(6);
    // From here on the number given by the SAT replaces the one read from the coupon.
    FNumeroCupom = FNumeroCupomConsulta;
    FDescricao = campos.value(9);
}

void TSAT::LerRetornoCancelamento(const QString& retorno)
{
    // An empty reply to a cancellation is caught here too, with the delimiter message.
    if (FDelimitador.isEmpty() || !retorno.contains(FDelimitador)) throw Exception(kMensagemDelimitadorSAT);
    const QStringList campos = retorno.split(FDelimitador);
    FProtocolo = campos.value(0);
    // Here the status is the second field, there being no key in between: "8|07000|ok" gives
    // protocol 8, status 07000 and description ok.
    FStat = campos.value(1);
    FDescricao = campos.mid(2).join(FDelimitador);
}

TRetornoManager TSAT::ConsultarCFeSAT()
{
    // Asks by the integration id and not by the access key, so a coupon whose key is not known yet
    // can be found.
    const QString retorno =
        Get(QStringLiteral("/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=") + CodificaURL(FIdCupom));
    if (retorno.isEmpty()) throw Exception(QStringLiteral("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT"));
    // Both sides are put in upper case, so the letter case of the reply does not matter. The
    // exception has a type of its own, which lets a caller tell a coupon unknown to the SAT from a
    // failed query.
    if (retorno.toUpper().contains(QStringLiteral("Nenhum registro foi encontrado").toUpper()))
        throw TRegistroNaoEncontrado(QStringLiteral("O Cupom Consultado não foi encontrado no SAT."));
    VerificarExcecao(retorno);
    LerRetornoConsulta(retorno);
    TRetornoManager r;
    r.id_documento = FIdCupom.toDouble();
    r.numero_documento = FNumeroCupomConsulta;
    r.chaveAcesso = FChave;
    // The SAT's status becomes the coupon's letter and a return code: 06000 gives A and 100, 07000
    // gives C and 101. With another status, situacao and the code stay as the new record has them,
    // and the caller still gets the number and the key.
    if (FStat == QStringLiteral("06000")) {
        r.situacao = QStringLiteral("A");
        r.codigoRetorno = QStringLiteral("100");
        r.descricaoRetorno = QStringLiteral("Autorizado o uso da CFe pelo SAT.");
    } else if (FStat == QStringLiteral("07000")) {
        r.situacao = QStringLiteral("C");
        r.codigoRetorno = QStringLiteral("101");
        r.descricaoRetorno = QStringLiteral("Cancelamento Homologado pelo SAT.");
    }
    // Comes after LerRetornoConsulta, which fills the key, number and date that the update writes.
    AtualizarCupom(r.situacao);
    return r;
}

void TSAT::AtualizarCupom(const QString& situacao)
{
    // A status the client does not know changes nothing in the coupon.
    if (situacao.isEmpty()) return;
    // Date and time are joined to match the DD/MM/YYYY HH24:MI:SS mask of the block below.
    const QString dataHora = FDataEmissao + QStringLiteral(" ") + FHoraEmissao;
    // The condition on SITUACAO makes a repeated query harmless: a coupon already at that status
    // is not touched. The authorisation date is filled only for A and only while it is null, so a
    // later cancellation keeps it.
    ExecutaBlocoCupom(QStringLiteral("BEGIN UPDATE NORVA_PDV.CUPOM SET SITUACAO = :SITUACAO, CHAVE_ACESSO = :CHAVE_ACESSO,"
                                     " NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO, serie_nfe = :SERIE_NFE,"
                                     " DATA_AUTORIZACAO = DECODE(:SITUACAO, 'A', NVL(DATA_AUTORIZACAO,"
                                     " TO_DATE(:DATA_EMISSAO, 'DD/MM/YYYY HH24:MI:SS')), DATA_AUTORIZACAO)"
                                     " WHERE ID_CUPOM = :ID_CUPOM AND NVL(SITUACAO, ' ') <> :SITUACAO; END;"),
                      {{QStringLiteral("SITUACAO"), Variant(situacao)},
                       {QStringLiteral("CHAVE_ACESSO"), Variant(FChave)},
                       {QStringLiteral("NUMERO_DOCUMENTO"), Variant(FNumeroCupomConsulta)},
                       {QStringLiteral("SERIE_NFE"), Variant(FSerie)},
                       {QStringLiteral("DATA_EMISSAO"), Variant(dataHora)},
                       {QStringLiteral("ID_CUPOM"), Variant(FIdCupom.toDouble())}},
                      QStringLiteral("Falha ao atualizar o cupom! "));
}

TRetornoManager TSAT::CancelarCFESAT(const QString& Chave_Acesso, const QString&)
{
    // Cancels by access key, with no need of the coupon's id.
    const QString retorno = Post(QStringLiteral("/ManagerAPIWeb/nfce/cancela"), CodificaURL(QStringLiteral("chavenota=") + Chave_Acesso));
    VerificarExcecao(retorno);
    // Read after VerificarExcecao, so a refusal sent as an exception shows its own text.
    LerRetornoCancelamento(retorno);
    TRetornoManager r;
    r.id_documento = FIdCupom.toDouble();
    r.protocolo = FProtocolo;
    // A refused cancellation is returned, not thrown: the status and its text go into
    // descricaoRetorno and situacao is left unset. The caller must look at situacao for C, and the
    // coupon's row is not updated here in either case.
    if (FStat == QStringLiteral("07000")) {
        r.situacao = QStringLiteral("C");
        r.descricaoRetorno = FDescricao;
    } else {
        r.descricaoRetorno = QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r") + FStat + QStringLiteral(": ") + FDescricao;
    }
    return r;
}

// Prints in one of two ways. With "E" the manager prints on its own side and its reply is
// returned; otherwise the manager makes a PDF and answers with its address, and the file is
// fetched and printed from this machine.
QString TSAT::ImprimirCFE(const QString& chaveAcesso)
{
    if (FFormaImpressao == QStringLiteral("E")) {
        QString caminho = QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + CodificaURL(chaveAcesso)
                          + QStringLiteral("&Url=0&ModoImpressao=impressora");
        // With no printer configured the parameter is left out, and the choice is the manager's.
        if (!FNomeImpressora.isEmpty()) caminho += QStringLiteral("&Impressora=") + CodificaURL(FNomeImpressora);
        return Get(caminho + QStringLiteral("&quantidade=1"));
    }
    // Trimmed because the reply is used as an address, where a line end would be in the way.
    const QString resposta = Get(QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + CodificaURL(chaveAcesso)
                                 + QStringLiteral("&Url=1&ModoImpressao=PDF"))
                                 .trimmed();
    // The access key names the file, so the PDFs of different coupons do not overwrite each other
    // in the temporary folder.
    const QString arquivo = BaixarPdfDoManager(*F_SAT->IdHTTP1, BaseSAT(), resposta, chaveAcesso + QStringLiteral(".pdf"));
    ShellPrintFile(arquivo);
    return resposta;
}

// ---------------------------------------------------------------- PDF files of a manager

QString BaixarPdfDoManager(TIdHTTP& http, const QString& baseManager, const QString& endereco, const QString& arquivo)
{
    // Only the last part of the name is used, so "a/b/12.pdf" is saved as "12.pdf" directly in the
    // temporary folder, whatever folders the caller's name has.
    return BaixaArquivoDoManager(http, baseManager, endereco, QDir(PastaTemporaria()).filePath(QFileInfo(arquivo).fileName()));
}
