// Point-of-sale coupons on the embedded stand-in: every query of the coupon operations
// prepares there, and the tag queries, the payment groups, the totals, the situation
// writes and the PDV modes run on a coupon of the stand-in's own tables.
#include "edoc/common/U_SAT.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/edoc/EdocStandInFixture.h"
#include "tests/edoc/manager/EnvioNFeScript.h"

namespace {

// Runs the coupon code of TF_eDoc and TSAT against a small shop seeded in the embedded database,
// then reads the effects back with SQL or from the generated text lines. SetUp lays down one
// company, four PDVs and coupon 500 with its item and receipts, and the expected figures in the
// tests come from those rows or from rows a test adds. A typical test builds the form, calls
// setarParametrosEDocNFCe for company 1 and PDV 3, and only then binds queries, generates text or
// sends. Changing a seeded value therefore means rechecking the literals in several tests.
class CupomEmbedded : public EdocStandInTest {
protected:
    // Runs before each test, so every test starts from the same coupon and may change it freely.
    // Tests that need another state, such as a coupon without a key, alter these rows at their own
    // start.
    void SetUp() override
    {
        // The base fixture goes first, because the statements below need its database to be ready.
        EdocStandInTest::SetUp();
        // Adjacent literals without a comma between them form one statement, so a stray or lost
        // comma splits or merges SQL. The deletes clear company 1 before it is inserted again, and
        // PARAMETROS_VENDA gets a row only if it has none. The PDVs cover the cases the tests
        // separate: 3 and 4 are active and online, 5 is active but offline, 6 is online but
        // inactive. The coupon's receipts are 50 in cash, 30 by card and 20 by card; the last has
        // a CNC row beside its CRT and counts as cancelled.
        for (const char* sql : {
                 "DELETE FROM NORVA_PDV.PARAMETROS WHERE CODIGO_EMPRESA = 1",
                 "DELETE FROM NORVA_PDV.EMPRESA WHERE CODIGO_EMPRESA = 1",
                 "DELETE FROM NORVA_PDV.PDV WHERE CODIGO_EMPRESA = 1",
                 "INSERT INTO NORVA_PDV.PARAMETROS (CODIGO_EMPRESA, EDOC_USUARIO, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_SENHA, EDOC_DELIMITADOR,"
                 " VERSAO_XML_NFCE, VERSAO_XML, SAT_DELIMITADOR, IDENTIFICACAO_AMBIENTE_NFCE, EDOC_MOTIVOS_CONTINGENCIA)"
                 " VALUES (1, 'pdv', '127.0.0.1', '9', 'LOJA', 'segredo', '|', '4.00', '4.00', '|', '1', 'Sem rede')",
                 "INSERT INTO NORVA_PDV.EMPRESA (CODIGO_EMPRESA, CGC, INSCRICAO_ESTADUAL, RAZAO_SOCIAL, CEP, REGIME_TRIBUTARIO)"
                 " VALUES (1, '12.345.678/0001-99', '123.456.789.110', 'Frigorifico Demo', '16200-000', 3)",
                 "INSERT INTO NORVA_PDV.PARAMETRO_EMPRESA (CODIGO_EMPRESA, CNPJ_SOFTWARE_HOUSE) VALUES (1, '11222333000181')",
                 "INSERT INTO NORVA_PDV.PARAMETROS_VENDA (CODIGO_EMPRESA, SERIE) SELECT 1, 1 FROM DUAL WHERE NOT EXISTS"
                 " (SELECT 1 FROM NORVA_PDV.PARAMETROS_VENDA WHERE CODIGO_EMPRESA = 1)",
                 "INSERT INTO NORVA_PDV.CIDADE (ID_CIDADE, NOME, UF, CODIGO_IBGE) VALUES (1, 'BIRIGUI', 'SP', '3506508')",
                 "INSERT INTO NORVA_PDV.CEP (CEP, ID_CIDADE) VALUES ('16200-000', 1)",
                 "INSERT INTO NORVA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, ATIVO, MODO_INTEGRACAO, SAT_IP, SAT_PORTA, SAT_SERIE, SAT_VERSAO,"
                 " SAT_ID_MODELO_DOCUMENTO, SAT_SIGN_AC, FORMA_IMPRESSAO, NFCE_IMPRESSORA)"
                 " VALUES (3, 1, 1, 'ONLINE', '127.0.0.1', '9', '900001', '0.07', '59', 'ASSINATURA', 'E', 'Caixa 1')",
                 "INSERT INTO NORVA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, ATIVO, MODO_INTEGRACAO, CONTINGENCIA_DATA)"
                 " VALUES (4, 1, 1, 'ONLINE', TO_DATE('15/12/2026 08:00:00', 'DD/MM/YYYY HH24:MI:SS'))",
                 "INSERT INTO NORVA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, ATIVO, MODO_INTEGRACAO) VALUES (5, 1, 1, 'OFFLINE')",
                 "INSERT INTO NORVA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, ATIVO, MODO_INTEGRACAO) VALUES (6, 1, 0, 'ONLINE')",
                 "INSERT INTO NORVA_PDV.CUPOM (ID_CUPOM, NUMERO_CUPOM, SITUACAO, DATA_EMISSAO, CHAVE_ACESSO, SEQUENCIAL_PDV, CODIGO_EMPRESA, CPF,"
                 " VALOR_TROCO, CRIACAO_DATA, TIPO_EMISSAO_NFCE, VALOR_TOTAL_TRIBUTOS, SERIE, CODIGO_MODELO_DOCUMENTO, TIPO_NOTA)"
                 " VALUES (500, 123, 'A', SYSDATE, '35261212345678000199650010000001231000001236', 3, 1, '00000000000', 7.5,"
                 " TO_DATE('16/12/2026 09:00:00', 'DD/MM/YYYY HH24:MI:SS'), 1, 4.2, 1, '65', 'NFCE')",
                 "INSERT INTO NORVA_PDV.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES ('5102', 'Venda de mercadoria')",
                 "INSERT INTO NORVA_PDV.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM, CODIGO_CEST) VALUES (1, '0201.30.00', '17.084.00')",
                 "INSERT INTO NORVA_PDV.PRODUTO (CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, ID_CLASSIFICACAO_FISCAL) VALUES (1, 'Picanha', 'KG', 1)",
                 "INSERT INTO NORVA_PDV.CUPOM_ITEM (ID_CUPOM, SEQUENCIAL_INS, CODIGO_PRODUTO, CODIGO_NATUREZA_OPERACAO, CODIGO_BARRA, QUANTIDADE,"
                 " VALOR_UNITARIO, VALOR_BRUTO, VALOR_TOTAL, IPI_VALOR, ICMS_CST, ORIGEM, ICMS_BASE_CALCULO, ICMS_VALOR, ICMS_ALIQUOTA,"
                 " PIS_CST, COFINS_CST)"
                 " VALUES (500, 1, 1, '5102', '7891234567895', 2, 50, 100, 96, 1, '000', 2, 100, 18, 18, '01', '01')",
                 "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO, CODIGO_FORMA_PGTO_SEFAZ, TIPO_PAGAMENTO, ATIVO)"
                 " VALUES (1, 'Dinheiro', '01', 1, 1)",
                 "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO, CODIGO_FORMA_PGTO_SEFAZ, TIPO_PAGAMENTO, ATIVO)"
                 " VALUES (2, 'Cartao', '03', 3, 1)",
                 "INSERT INTO NORVA_PDV.ENTIDADE (ID_ENTIDADE, CPF_CNPJ) VALUES (20, '99888777000166')",
                 "INSERT INTO NORVA_PDV.CARTAO_OPERADORA (ID_CARTAO_OPERADORA, DESCRICAO, ID_ENTIDADE, REDE_CARTAO) VALUES (1, 'ALELO REFEICAO', 20, 'REDE')",
                 "INSERT INTO NORVA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM_RECEBIMENTO, ID_CUPOM, ID_FORMA_PAGAMENTO, ORIGEM, VALOR) VALUES (1, 500, 1, 'M', 50)",
                 "INSERT INTO NORVA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM_RECEBIMENTO, ID_CUPOM, ID_FORMA_PAGAMENTO, ID_CARTAO_OPERADORA, ORIGEM, VALOR,"
                 " PROTOCOLO_AUTORIZACAO) VALUES (2, 500, 2, 1, 'T', 30, 'AUT1')",
                 "INSERT INTO NORVA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM_RECEBIMENTO, ID_CUPOM, ID_FORMA_PAGAMENTO, ID_CARTAO_OPERADORA, ORIGEM, VALOR)"
                 " VALUES (3, 500, 2, 1, 'T', 20)",
                 "INSERT INTO NORVA_PDV.TEF_OPERACAO (ID_CUPOM_RECEBIMENTO, TEF_TIPO) VALUES (2, 'CRT')",
                 "INSERT INTO NORVA_PDV.TEF_OPERACAO (ID_CUPOM_RECEBIMENTO, TEF_TIPO) VALUES (3, 'CRT')",
                 "INSERT INTO NORVA_PDV.TEF_OPERACAO (ID_CUPOM_RECEBIMENTO, TEF_TIPO) VALUES (3, 'CNC')",
             })
            Executa(QString::fromUtf8(sql));
    }
    // Reads the whole result into one string list per row, in the order of the names in colunas
    // and not of the SELECT. It starts with First, so the query must be open already but may stand
    // on any row, and it leaves the cursor at the end. An empty result gives an empty vector.
    static std::vector<QStringList> Linhas(TQuery& q, const QStringList& colunas)
    {
        std::vector<QStringList> r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (const QString& c : colunas) l << q.FieldByName(c).AsString();
            r.push_back(l);
        }
        return r;
    }
    // As fixture members, the two scripts are constructed before SetUp runs and live until the
    // test's fixture object is destroyed.
    DialogScript dialogs_;
    ModalScript modal_;
};

// Only preparation is checked here, so no coupon data matters; a failure lists every reported
// problem, one per line, instead of stopping at the first.
TEST_F(CupomEmbedded, EveryCouponQueryPreparesOnTheStandIn)
{
    TF_eDoc f(Application);
    TF_SAT sat;
    // The list holds pointers to the queries of f and sat, so both objects have to stay alive
    // until the check is done. Q_Parte_YB is appended separately.
    QList<TQuery*> consultas = f.ConsultasCupom() + sat.Consultas();
    consultas << f.Q_Parte_YB;
    const QStringList problemas = ProblemasDasConsultas(consultas);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n  ")).toStdString();
}

// Cash of 50.00 with 7.50 change gives 57.50 and the change; the cancelled terminal
// receipt gives nothing; the operator "ALELO" matches the pattern of ELO first and is
// brand 06, with its entity's document.
TEST_F(CupomEmbedded, ThePaymentGroupsOfACoupon)
{
    // The row carries the same company, model and environment that the query is bound to below: 1,
    // 65 and P.
    Executa(QStringLiteral("INSERT INTO NF_VIGENCIA_NOTA_TECNICA (CODIGO, CODIGO_EMPRESA, MODELO, VERSAO, AMBIENTE, DATA_VIGENCIA)"
                           " VALUES ('2020.006', 1, '65', 1.10, 'P', TO_DATE('01/04/2021', 'DD/MM/YYYY'))"));
    TF_eDoc f(Application);
    // Company 1 and PDV 3 are seeded rows, and PDV 3 is also the one that issued coupon 500.
    f.setarParametrosEDocNFCe(1, tcDBE, 3, oePDV);
    // A reference to the form's own query, so the parameters are bound on the object the coupon
    // code uses and not on a copy.
    TQuery& q = *f.Q_ParteNFCe;
    q.ParamByName("P_ID_CUPOM").AsFloat(500);
    q.ParamByName("PVERSAO_XML").AsString("4.00");
    q.ParamByName("ENVIOU_B25C").AsString("0");
    q.ParamByName("CNPJ_INTERMED").AsString("");
    q.ParamByName("EMPRESA").AsInteger(1);
    q.ParamByName("MODELO_DOC").AsString("65");
    q.ParamByName("AMBIENTE").AsString("P");
    q.Open();
    const auto linhas = Linhas(q, {"tPag_YA02", "vPag_YA03", "tpIntegra_YA04a", "tBand_YA06", "cAut_YA07", "vTroco_YA09", "CNPJ_YA05"});
    // Three receipts are seeded, but number 3 is cancelled by its CNC row, so two groups remain.
    // ASSERT ends the test here on another count, which keeps the indexing below within the
    // vector.
    ASSERT_EQ(linhas.size(), 2u);
    // The row order is part of the expectation: the card group comes before the cash group,
    // although the cash receipt has the lower id. The change appears only on the cash line.
    EXPECT_EQ(linhas[0], (QStringList{"03", "30.00", "1", "06", "AUT1", "", "99888777000166"}));
    EXPECT_EQ(linhas[1], (QStringList{"01", "57.50", "", "", "", "7.50", ""}));
}

// The totals carry the items' IPI both in VII_W11 and in VIPI_W12, the products at their
// gross value, and the ST of every item, also of a CST outside the ST base's ones, as the
// coupon's total does.
TEST_F(CupomEmbedded, TheTotalsCarryTheImportTax)
{
    // The second item has CST 060 with an ST base of 40 and an ST value of 5, which lets the test
    // tell the two sums apart. It sets no IPI, so the IPI total stays that of the first item.
    Executa(QStringLiteral("INSERT INTO NORVA_PDV.CUPOM_ITEM (ID_CUPOM, SEQUENCIAL_INS, CODIGO_PRODUTO, CODIGO_NATUREZA_OPERACAO, QUANTIDADE,"
                           " VALOR_UNITARIO, VALOR_BRUTO, VALOR_TOTAL, ICMS_CST, ICMS_ST_BASE_CALCULO, ICMS_ST_VALOR, PIS_CST, COFINS_CST)"
                           " VALUES (500, 2, 1, '5405', 1, 20, 20, 20, '060', 40, 5, '01', '01')"));
    TF_eDoc f(Application);
    TQuery& q = *f.Q_TagsNFCe_Soma_Totais;
    q.ParamByName("P_ID_CUPOM").AsFloat(500);
    q.ParamByName("PVERSAO_XML_NFE").AsString("4.00");
    q.ParamByName("PEXISTECST900").AsInteger(0);
    q.Open();
    // The products are 100 + 20 = 120, using the first item's gross 100 and not its net 96. The
    // note's total is 120 + 1 of IPI + 5 of ST = 126. The ST value of the 060 item is counted
    // while its base of 40 is not, hence 5.00 beside 0.00.
    EXPECT_EQ(Linhas(q, {"VII_W11", "VIPI_W12", "VPROD_W07", "VNF_W16", "VBC_W03", "VST_W06", "VBCST_W05"})[0],
              (QStringList{"1.00", "1.00", "120.00", "126.00", "100.00", "5.00", "0.00"}));
}

// The SAT text of a coupon without customer on the stand-in's tag queries.
TEST_F(CupomEmbedded, TheSatTextOfACouponWithoutCustomer)
{
    TF_eDoc f(Application);
    // The parameters are set on f first, because GerarTX2Sat is handed one of f's parameter
    // queries.
    f.setarParametrosEDocNFCe(1, tcDBE, 3, oePDV);
    TSAT sat(500, tcDBE);
    TNFCe cupom;
    // The coupon's id is given twice, to the TSAT constructor and in the record, and both must
    // name the same coupon.
    cupom.id_NFCe = 500;
    sat.GerarTX2Sat(0, cupom, f.Q_Parametros_NFCe_DBE, nullptr);
    const QStringList& tx2 = cupom.NFCe;
    // The first four lines are compared by position as well as content. The version 0.07 is the
    // SAT_VERSAO seeded on PDV 3.
    EXPECT_EQ(tx2.mid(0, 4), (QStringList{"Formato=tx2", "IdIntegracao=500", "INCLUIR", "VERSAODADOSENT_A03=0.07"}));
    // QStringList::contains compares whole lines, so a literal ending in "=" passes only if the
    // tag is written with an empty value.
    EXPECT_TRUE(tx2.contains("IM_C13=")) << tx2.join("\n").toStdString();
    // The seeded CGC 12.345.678/0001-99 is written as digits only.
    EXPECT_TRUE(tx2.contains("CNPJ_C02=12345678000199"));
    // PDV number 3 is padded with zeros to three digits.
    EXPECT_TRUE(tx2.contains("NUMEROCAIXA_B14=003"));
    // Without a customer the CNPJ tag is still written, but empty, while the loop below requires
    // that the CPF tag does not appear at all.
    EXPECT_TRUE(tx2.contains("CNPJ_E02="));
    for (const QString& l : tx2) {
        EXPECT_FALSE(l.startsWith("XLGR_G02") || l.startsWith("CPF_E03") || l.startsWith("FIM")) << l.toStdString();
    }
    EXPECT_TRUE(tx2.contains("NCM_I05=02013000"));
    // The payments follow the same rules as the NFC-e groups: 50.00 in cash plus 7.50 change gives
    // 57.50, the 30.00 card receipt stays, and the cancelled 20.00 is left out.
    EXPECT_TRUE(tx2.contains("VMP_WA04=57.50"));
    EXPECT_TRUE(tx2.contains("VMP_WA04=30.00"));
    EXPECT_FALSE(tx2.contains("VMP_WA04=20.00"));
    // The printer line must come directly before the closing SALVAR; its name is the
    // NFCE_IMPRESSORA of PDV 3.
    EXPECT_EQ(tx2.mid(tx2.size() - 2), (QStringList{"Impressora=Caixa 1", "SALVAR"}));
}

// One log row per active online PDV; only the PDV that made the change has the bare
// reason. A new type with date 0 clears the contingency date of every active PDV.
TEST_F(CupomEmbedded, ThePdvEmissionTypeAndItsLog)
{
    TF_eDoc f(Application);
    f.InserirLogTipoEmissao(3, 9, 44, 1, "Sem rede", "caixa", "OFFLINE", tcDBE);
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add("SELECT SEQUENCIAL_PDV, MOTIVO, TIPO_EMISSAO, USUARIO, CONTINGENCIA_FORMA, DATA FROM NORVA_PDV.PDV_LOG_TIPO_EMISSAO ORDER BY SEQUENCIAL_PDV");
    q.Open();
    const auto linhas = Linhas(q, {"SEQUENCIAL_PDV", "MOTIVO", "TIPO_EMISSAO", "USUARIO", "CONTINGENCIA_FORMA"});
    // PDVs 3 and 4 are logged; 5 is skipped as offline and 6 as inactive. The count is asserted
    // before the rows are indexed.
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0], (QStringList{"3", "Sem rede", "9", "caixa", "OFFLINE"}));
    // PDV 4 did not make the change, so its reason names PDV 3 in front of the text. The
    // comparison is exact, including the two spaces before the number.
    EXPECT_EQ(linhas[1][1], QStringLiteral("Tipo Emissão Alterado pelo PDV:  3 Motivo: Sem rede"));
    // A TDateTime counts days, with the time of day as the fraction, so adding 0.5 to the date
    // means noon.
    f.AtualizarTipoEmissaoPDVs("9", tcBDE, 1, "Sem rede", TDateTime(EncodeDate(2026, 12, 16).value + 0.5));
    // Three rows, not two as in the log: the update goes by active PDVs and so includes the
    // offline PDV 5.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM NORVA_PDV.PDV WHERE TIPO_EMISSAO = '9' AND CONTINGENCIA_DATA IS NOT NULL"), "3");
    f.AtualizarTipoEmissaoPDVs("1", tcDBE, 1, "", TDateTime(0));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM NORVA_PDV.PDV WHERE TIPO_EMISSAO = '1' AND CONTINGENCIA_DATA IS NULL"), "3");
    // The inactive PDV 6 was passed over by both updates, so its emission type is still unset and
    // reads as an empty string.
    EXPECT_EQ(Valor("SELECT TIPO_EMISSAO FROM NORVA_PDV.PDV WHERE SEQUENCIAL_PDV = 6"), "");
}

// The situation writes, the XML, the log and the cash-closing check on the stand-in.
TEST_F(CupomEmbedded, TheCouponWritesRunOnTheStandIn)
{
    TF_eDoc f(Application);
    f.setarParametrosEDocNFCe(1, tcDBE, 3, oePDV);
    // The check has to give false before the closing is inserted and true after it. The closing is
    // for PDV 3, which issued the coupon, and is dated no earlier than the coupon's emission.
    EXPECT_FALSE(f.existeFechamentoCaixa(500));
    Executa("INSERT INTO NORVA_PDV.FECHAMENTO (SEQUENCIAL_PDV, DATA_FECHAMENTO) VALUES (3, SYSDATE)");
    EXPECT_TRUE(f.existeFechamentoCaixa(500));
    TRetornoManager r;
    r.id_documento = 500;
    r.protocolo = "135";
    r.chaveAcesso = "35261212345678000199650010000001231000001236";
    f.setarSituacaoCupomAutorizado(r);
    // The coupon is seeded with situation A already, so it is the protocol 135 in the same string
    // that shows the write took place.
    EXPECT_EQ(Valor("SELECT SITUACAO || NUMERO_PROTOCOLO FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = 500"), "A135");
    // The three setters share one signature, so a single loop can call them through member
    // pointers. Each overwrites the situation of the one before, and the check after the loop sees
    // only the last, which leaves D.
    for (auto passo : {&TF_eDoc::setarSituacaoCupomProcessamento, &TF_eDoc::setarSituacaoCupomDenegado, &TF_eDoc::setarSituacaoCupomDigitacao})
        (f.*passo)(500);
    EXPECT_EQ(Valor("SELECT SITUACAO FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = 500"), "D");
    f.setarSituacaoCupomCancelado("16/12/2026 10:30:00", "Desistencia", "caixa", 500);
    f.gravarProtocoloCancelamentoCupom(r.chaveAcesso, "999", 500);
    // The columns are joined into one string: C, the user caixa, the protocol 999 and the offline
    // mark P. A NULL adds nothing in Oracle-style concatenation, so one missing write is enough to
    // change the result. The cancellation and its protocol come from two separate calls.
    EXPECT_EQ(Valor("SELECT SITUACAO || CANCELAMENTO_USER || CANCELAMENTO_PROTOCOLO || SITUACAO_WS_OFFLINE FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = 500"),
              "Ccaixa999P");
    // The XML is passed inside a CDATA wrapper and has to be stored without it.
    f.GravarXMLRetornoSefaz("<![CDATA[<nfeProc/>]]>", "linha", 500);
    EXPECT_EQ(Valor("SELECT XML_SEFAZ FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = 500"), "<nfeProc/>");
    // One control serves both log calls, since its text has to carry over: "Enviado" reaches the
    // database only when the next line is logged.
    TRichEdit fita(nullptr);
    // The stored log is the control's content before the line being logged.
    f.RegistrarLogNFCe("Enviado", &fita, 500);
    EXPECT_FALSE(Valor("SELECT LOG_OPERACAO_VENDA FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = 500").contains("Enviado"));
    f.RegistrarLogNFCe("Autorizado", &fita, 500);
    EXPECT_TRUE(Valor("SELECT LOG_OPERACAO_VENDA FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = 500").contains("Enviado"));
    EXPECT_FALSE(Valor("SELECT LOG_OPERACAO_VENDA FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = 500").contains("Autorizado"));
    // This call and the rejection handler after it have no check on their result; the test fails
    // on them only if they raise.
    f.atualizarDataEmissaoCupom(500);
    f.TratarRejeicaoManagerNFCe("Rejeicao: Data-Hora de Emissao atrasada", 500);
    EXPECT_GT(f.GerarNFCeNumeroLote(teNFCE), 0);
    EXPECT_EQ(f.buscarCategoriaCupom(500), "");
}

// The NFC-e text of the coupon on the stand-in's tag queries, stored in the coupon, and
// the small reads and writes of the coupon log.
TEST_F(CupomEmbedded, TheNfceTextAndTheLogReadsRunOnTheStandIn)
{
    Executa("UPDATE NORVA_PDV.CUPOM SET EMAIL = 'cliente@exemplo.com.br' WHERE ID_CUPOM = 500");
    TF_eDoc f(Application);
    // Runs with the manager as origin instead of the PDV; the test switches to oePDV further down
    // for the log without a control.
    f.setarParametrosEDocNFCe(1, tcDBE, 3, oeGerenciadoreDOC);
    f.lblAmbiente->Caption(QStringLiteral("Produção"));
    TNFCe cupom;
    cupom.id_NFCe = 500;
    cupom.TipoEnvio = teNFCE;
    f.gerarTX2Cupom(cupom, nullptr);
    const QStringList& tx2 = cupom.NFCe;
    // QStringList::value returns an empty string if the list has no entries, so an empty text
    // fails the expectation instead of reading out of range.
    EXPECT_EQ(tx2.value(0), "INCLUIR");
    // The document's id is the prefix NFCE followed by the access key seeded on the coupon.
    EXPECT_TRUE(tx2.contains("ID_A03=NFCE35261212345678000199650010000001231000001236")) << tx2.join("\n").toStdString();
    // The record carries the coupon's key, and the head query is closed again.
    EXPECT_EQ(cupom.chave_acesso, "35261212345678000199650010000001231000001236");
    EXPECT_FALSE(f.Q_TagsNFCe->Active());
    EXPECT_TRUE(tx2.contains("NATOP_B04=5102 Venda de mercadoria"));
    EXPECT_TRUE(tx2.contains("CPF_E03="));  // no customer: one blank, written empty
    EXPECT_TRUE(tx2.contains("VII_W11=1.00"));
    // The base's modality is the item's origin for a taxed CST.
    EXPECT_TRUE(tx2.contains("ORIG_N11=2")) << tx2.join("\n").toStdString();
    EXPECT_TRUE(tx2.contains("MODBC_N13=2"));
    // The item's own bar code, nature and gross value; the product's unit; the fiscal
    // classification's NCM and CEST without their dots.
    for (const char* linha : {"CEAN_I03=7891234567895", "CFOP_I08=5102", "UCOM_I09=KG", "UTRIB_I13=KG", "VPROD_I11=100.00",
                              "NCM_I05=02013000", "CEST_I05C=1708400", "VBC_N15=100.00"})
        EXPECT_TRUE(tx2.contains(QString::fromUtf8(linha))) << linha;
    // One payment part for the cash and one for the 30.00 card receipt; the cancelled card receipt
    // opens no part.
    EXPECT_EQ(tx2.count("INCLUIRPARTE=YA"), 2);
    EXPECT_TRUE(tx2.contains("EmailDestinatario=cliente@exemplo.com.br"));
    EXPECT_TRUE(tx2.contains("Impressora=Caixa 1"));  // the PDV prints on the manager's printer
    EXPECT_EQ(tx2.last(), "SALVAR");
    // Storing is a separate step after generating, and it writes the lines held in the record.
    // They are joined with CR LF, as the next check shows for the first line.
    f.gravarTX2Cupom(cupom);
    EXPECT_TRUE(Valor("SELECT TXT2 FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = 500").startsWith("INCLUIR\r\n"));
    TRichEdit fita(nullptr);
    f.RegistrarLogNFCe("Resolvido", &fita, 500);
    f.RegistrarLogNFCe("Gravar", &fita, 500);
    f.RegistrarLogNFCe("Gravar", &fita, 500);
    // Each call adds the control's earlier content to what the coupon already holds. The first
    // call adds nothing, the second adds "Resolvido", and the third adds "Resolvido" and the first
    // "Gravar". That makes two occurrences, where overwriting the column would leave one.
    EXPECT_EQ(Valor("SELECT LOG_OPERACAO_VENDA FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = 500").count("Resolvido"), 2);
    f.setarParametrosEDocNFCe(1, tcDBE, 3, oePDV);
    // Without a control there is no earlier text to store, so the line itself goes to the coupon
    // at once, in LOG_OPERACAO_ENVIO and not in LOG_OPERACAO_VENDA.
    f.RegistrarLogNFCe("Sem controle", nullptr, 500);
    EXPECT_EQ(Valor("SELECT LOG_OPERACAO_ENVIO FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = 500"), "Sem controle");
    // A category with no matching data gives an empty string, for both the document and the
    // profile.
    EXPECT_EQ(f.buscarCNPJIntermediadorCategoria("1"), "");
    EXPECT_EQ(f.buscarPerfilIntermediadorCategoria("1"), "");
}

// The main road of a CF-e on the stand-in: the PDV's SAT manager answers the send and the
// consult; the coupon keeps the text, becomes authorised with the SAT's number and date.
TEST_F(CupomEmbedded, ACfeIsSentAndAuthorisedEndToEnd)
{
    envio_nfe_teste::FakeManagerNFe sat;
    // The cookie repeats the company's CNPJ digits and the group, user and password seeded in
    // SetUp, so a change there has to be made here too.
    sat.cookie = "ManagerAPIWeb=cnpj=12345678000199&grupo=LOJA&usuario=pdv&senha=segredo;";
    // The seeded port is replaced by the one the fake server listens on, so the server must exist
    // first and the update must come before the send.
    Executa(QStringLiteral("UPDATE NORVA_PDV.PDV SET SAT_PORTA = '%1' WHERE SEQUENCIAL_PDV = 3").arg(sat.server.Port()));
    // The coupon goes back to an unauthorised state without a key, so that situation A and the CFe
    // key can only come from the send.
    Executa("UPDATE NORVA_PDV.CUPOM SET SITUACAO = 'D', CHAVE_ACESSO = NULL WHERE ID_CUPOM = 500");
    const QString chave = QStringLiteral("CFe35261212345678000199590009000010000012345678");
    // The replies are split at the seeded SAT delimiter "|", so the position of each field
    // matters. The consult reply supplies the date, the time and the number 1234 that are checked
    // on the coupon below.
    sat.Responde("POST", "/ManagerAPIWeb/nfce/envia", "135|" + chave + "|06000|Emitido com sucesso");
    sat.Responde("GET", "/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=500",
                 chave + "|x|06000|y|2026-12-16|10:31:00|1234|a|b|Autorizado");
    // The print address is matched with its encoded text, where the space in the printer's name
    // "Caixa 1" is written as "+".
    sat.Responde("GET", "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + chave + "&Url=0&ModoImpressao=impressora&Impressora=Caixa+1&quantidade=1",
                 "OK");
    TF_eDoc f(Application);
    f.setarParametrosEDocNFCe(1, tcDBE, 3, oePDV);
    TRichEdit fita(nullptr);
    const TRetornoManager r = f.EnviarCFeSAT(500, &fita, {1, "Normal", ""}, TeCFE);
    EXPECT_EQ(r.situacao, "A") << r.descricaoRetorno.toStdString();
    // The key and the number 1234 come from the manager's replies, but the series 900001 is the
    // SAT_SERIE of PDV 3.
    EXPECT_EQ(Valor("SELECT SITUACAO || '|' || CHAVE_ACESSO || '|' || NUMERO_DOCUMENTO || '|' || SERIE_NFE FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = 500"),
              "A|" + chave + "|1234|900001");
    EXPECT_EQ(Valor("SELECT TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = 500"), "16/12/2026 10:31:00");
    EXPECT_TRUE(Valor("SELECT TXT2 FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = 500").startsWith("Formato=tx2\r\nIdIntegracao=500"));
    EXPECT_TRUE(Valor("SELECT LOG_OPERACAO_VENDA FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = 500").contains(QStringLiteral("rmino do Envio da CFe ao SAT")));
    // The NFC-e send with a mode of its own sets the coupon's emission type before it
    // asks the manager (which does not answer here: the failure is logged, not raised).
    Executa("UPDATE NORVA_PDV.CUPOM SET SITUACAO = 'D' WHERE ID_CUPOM = 500");
    // Only the PDV's SAT port was moved to the fake server, while the NFC-e manager's port is
    // still the seeded one. The coupon was seeded with emission type 1, so the 5 found afterwards
    // is the mode passed here.
    f.EnviarNFCe(500, &fita, {5, "FS-DA", "Sem rede"}, teNFCE);
    EXPECT_EQ(Valor("SELECT TIPO_EMISSAO_NFCE FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = 500"), "5");
}

} // namespace

// While an active payment form of SEFAZ code 05 exists, a cancellation takes back the
// sent mark of every receipt of the coupon, whatever its own form; without one the
// receipts stay sent. "B" is written too.
TEST_F(CupomEmbedded, ACancellationResetsTheReceiptsWhileACode05FormIsActive)
{
    // The other two forms have codes 01 and 03, so this one alone decides whether an active 05
    // form exists. It starts inactive.
    Executa("INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO, CODIGO_FORMA_PGTO_SEFAZ, TIPO_PAGAMENTO, ATIVO)"
            " VALUES (3, 'Credito loja', '05', 5, 0)");
    Executa("INSERT INTO NORVA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM_RECEBIMENTO, ID_CUPOM, ID_FORMA_PAGAMENTO, ORIGEM, VALOR) VALUES (4, 500, 3, 'M', 10)");
    TF_eDoc f(Application);
    f.setarParametrosEDocNFCe(1, tcDBE, 3, oePDV);
    const QString todos = Valor("SELECT COUNT(*) FROM NORVA_PDV.CUPOM_RECEBIMENTO WHERE ID_CUPOM = 500");
    // Three seeded receipts plus the new one. The "4" expected in the loop rests on this count.
    ASSERT_EQ(todos, "4");
    // The first pass has the form inactive and all four receipts keep their mark; the second has
    // it active and none does. Receipts of other forms lose the mark as well, so the count drops
    // to 0 and not to 3.
    for (const auto& [ativo, enviados] : {std::pair{0, "4"}, std::pair{1, "0"}}) {
        SCOPED_TRACE(ativo);
        Executa(QStringLiteral("UPDATE NORVA_PDV.FORMA_PAGAMENTO SET ATIVO = %1 WHERE ID_FORMA_PAGAMENTO = 3").arg(ativo));
        // The marks are set again on each pass, so a pass does not depend on what the previous
        // cancellation left behind.
        Executa("UPDATE NORVA_PDV.CUPOM_RECEBIMENTO SET RECEBIMENTO_ENVIADO = 1 WHERE ID_CUPOM = 500");
        f.setarSituacaoCupomCancelado("16/12/2026 10:30:00", "Desistencia", "caixa", 500);
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM NORVA_PDV.CUPOM_RECEBIMENTO WHERE ID_CUPOM = 500 AND RECEBIMENTO_ENVIADO = 1"), enviados);
    }
    // The coupon is in situation C after the loop, so finding B proves this write.
    f.setarSituacaoNFCeNaoTransmitida(500);
    EXPECT_EQ(Valor("SELECT SITUACAO FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = 500"), "B");
}
