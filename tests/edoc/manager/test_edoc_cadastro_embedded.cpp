// The taxpayer registration query, the postal-code look-up and the manager screen's
// remaining statements on the embedded stand-in (not the scripted database): the cache
// of a day, the local city and postal-code tables, technical-note validity, certificate
// days and the EPEC count.
#include "edoc/common/U_SEFAZ.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Timer.h"
#include "platform/ui/testing/GTest.h"
#include "platform/ui/DBCtrls.h"
#include "services/cep/U_CEP.h"
#include "support/SalvaTela.h"
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include "tests/edoc/EdocStandInFixture.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/SoapTestSupport.h"
#include "tests/support/TestCerts.h"
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using CadastroEmbedded = EdocStandInTest;

// The cookie the screen sends for the demo company 1 (settings "DEMO", "demo", "demo").
const QByteArray kCookieDemoCadastro = "ManagerAPIWeb=cnpj=11444777000161&grupo=DEMO&usuario=demo&senha=demo;";

// The demo company's manager: `corpo` to the requests with the demo's cookie whose target
// is `alvo` (or, with `prefixo`, starts with it); 404 to any other.
void ManagerDoDemo(HttpTestServer& server, const QByteArray& alvo, bool prefixo, const QByteArray& corpo)
{
    server.Handler = [alvo, prefixo, corpo](const HttpTestRequest& r) {
        HttpTestResponse resp;
        const bool pedido = prefixo ? r.target.startsWith(alvo) : r.target == alvo;
        if (!pedido || r.Header("cookie") != kCookieDemoCadastro)
            resp.status = 404;
        else
            resp.body = corpo;
        return resp;
    };
}

// The screen over the demo load list 1000 (key 14), its manager settings read.
void PreparaTelaDemoCadastro(TF_eDoc& f)
{
    EdocStandInTest::Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 1000)"));
    f.Q_Romaneio->Open();
    f.setarParametrosEDoc();
}

// The postal-code service of these tests: a few known addresses, or a failure.
class ServicoCepEmbedded : public IServicoCep {
public:
    ServicoCepEmbedded() { anterior_ = IServicoCep::Install(this); }
    ~ServicoCepEmbedded() override { IServicoCep::Install(anterior_); }
    QList<TDadosCEP> ConsultaCep(const QString& oitoDigitos) override
    {
        pedidos << oitoDigitos;
        if (falha) throw Exception(QStringLiteral("sem rede"));
        auto endereco = [&](const char* ibge, const char* municipio) {
            TDadosCEP d;
            d.CodigoMunicipio = QString::fromLatin1(ibge);
            d.CEP = oitoDigitos;
            d.Endereco = QStringLiteral("Rua ") + oitoDigitos;
            d.UF = QStringLiteral("MS");
            d.Municipio = QString::fromUtf8(municipio);
            d.Bairro = QStringLiteral("Centro");
            return QList<TDadosCEP>{d};
        };
        if (oitoDigitos == QStringLiteral("79002000")) return endereco("5002704", "CAMPO GRANDE");    // city known
        if (oitoDigitos == QStringLiteral("79800000")) return endereco("5003702", "DOURADOS");        // city new
        if (oitoDigitos == QStringLiteral("79002100")) return endereco("5002704", "Campo Grande");    // another name
        if (oitoDigitos == QStringLiteral("79400000")) return endereco("50X", "COXIM");               // code not a number
        return {};
    }
    QStringList pedidos;
    bool falha = false;

private:
    IServicoCep* anterior_ = nullptr;
};

} // namespace

TEST_F(CadastroEmbedded, ThePostalCodeLookUpFillsItsRecordAndTheLocalTables)
{
    // The cities of the company's state and of its clients' are this test's: the purchase
    // road's southern city is not.
    Executa(QStringLiteral("DELETE FROM NORVA_FIN.CIDADE WHERE CODIGO_MUNICIPIO_IBGE = 4305108"));
    ServicoCepEmbedded servico;
    TF_CEP f(Application);
    EXPECT_EQ(f.Caption(), "Pesquisa CEP");
    struct Caso {
        const char* cep;
        int resultado;
        bool pedido;       // the service was asked
        const char* cidade; // Dados.Municipio
        int cidades;       // rows of NORVA_FIN.CIDADE afterwards
        int ceps;          // rows added to NORVA_FIN.CEP afterwards
    };
    const Caso casos[] = {
        {"79002000", -1, false, "", 4, 0},   // no hyphen
        {"7900-2000", -1, false, "", 4, 0},  // hyphen elsewhere
        {"", -1, false, "", 4, 0},
        {"79999-999", -1, true, "", 4, 0},   // unknown to the service
        {"79002-000", 0, true, "CAMPO GRANDE", 4, 1},
        {"79002-000", 0, true, "CAMPO GRANDE", 4, 1},  // again: nothing added
        {"79800-000", 0, true, "DOURADOS", 5, 2},
        {"79002-100", 0, true, "Campo Grande", 6, 3},  // a name in other case is another city
        {"79400-000", 9, true, "COXIM", 6, 3},         // the city's code is not a number
    };
    // The demo's own postal codes (its clients') stay as they are.
    const int cepsDemo = Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.CEP")).toInt();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cep);
        servico.pedidos.clear();
        EXPECT_EQ(f.Consulta(QString::fromLatin1(c.cep)), c.resultado);
        EXPECT_EQ(!servico.pedidos.isEmpty(), c.pedido);
        if (c.resultado != -1 || c.pedido) EXPECT_EQ(f.Dados.Municipio, QString::fromUtf8(c.cidade));
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.CIDADE")).toInt(), c.cidades);
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.CEP")).toInt(), cepsDemo + c.ceps);
    }
    // The known city keeps its id; the new one takes the next of the sequence, as id and code.
    EXPECT_EQ(Valor(QStringLiteral("SELECT CODIGO_CIDADE FROM NORVA_FIN.CEP WHERE CEP = '79002-000'")), "1");
    EXPECT_EQ(Valor(QStringLiteral("SELECT ID_CIDADE || '/' || CODIGO || '/' || CODIGO_MUNICIPIO_IBGE FROM NORVA_FIN.CIDADE "
                                   "WHERE DESCRICAO = 'DOURADOS'")),
              "101/101/5003702");
    EXPECT_EQ(Valor(QStringLiteral("SELECT LOGRADOURO || '/' || BAIRRO || '/' || CODIGO_CIDADE FROM NORVA_FIN.CEP WHERE CEP = '79800-000'")),
              "Rua 79800000/Centro/101");
    // A look-up that fails, and one whose service is down, report 9; a later unknown code starts empty.
    servico.falha = true;
    EXPECT_EQ(f.Consulta(QStringLiteral("79002-000")), 9);
    servico.falha = false;
    EXPECT_EQ(f.Consulta(QStringLiteral("79999-999")), -1);
    EXPECT_TRUE(f.Dados.Endereco.isEmpty());
    EXPECT_EQ(f.Dados.IDCidade, 0.0);
}

TEST_F(CadastroEmbedded, WithoutAPostalCodeServiceTheLookUpFails)
{
    TF_CEP f(Application);
    EXPECT_EQ(f.Consulta(QStringLiteral("79002-000")), 9);
}

// The registration query on the stand-in: the company's settings, the reply kept a day in
// the cache (its DATA from the database's clock), the city by its code and the "112" walk
// that stops at the customer's own registration.
TEST_F(CadastroEmbedded, TheRegistrationQueryKeepsItsReplyForADay)
{
    HttpTestServer server;
    ASSERT_TRUE(server.Listen());
    QString resposta;
    server.Handler = [&](const HttpTestRequest& r) {
        HttpTestResponse resp;
        const QByteArray alvo = "/ManagerAPIWeb/nfe/conscad?grupo=DEMO&cnpj=11.444.777%2F0001-61&CNPJConsCad=33666999000127&UF=MS";
        if (r.target != alvo || r.Header("grupo") != "DEMO") {
            resp.status = 404;
            return resp;
        }
        resp.body = resposta.toUtf8();
        return resp;
    };
    ManagerDaEmpresa(server.Port());
    auto bloco = [](const char* ie, const char* cSit, const char* nome) {
        return QStringLiteral("<infCad><IE>%1</IE><CNPJ>33666999000127</CNPJ><UF>MS</UF><cSit>%2</cSit><xNome>%3</xNome>"
                              "<ender><xLgr>Rua B</xLgr><nro>5</nro><xBairro>Centro</xBairro><cMun>5002704</cMun><xMun>-</xMun>"
                              "<CEP>79002000</CEP></ender></infCad>")
            .arg(QLatin1String(ie), QLatin1String(cSit), QLatin1String(nome));
    };
    resposta = QStringLiteral("<retConsCad><infCons><cStat>112</cStat><xMotivo>Varias ocorrencias</xMotivo>") + bloco("9", "2", "OUTRA")
               + bloco("110111222113", "2", "BOA COMPRA") + bloco("7", "1", "TERCEIRA") + QStringLiteral("</infCons></retConsCad>");
    TF_SEFAZ f(nullptr);
    EXPECT_EQ(f.ConsultaCNPJ(1, QStringLiteral("33666999000127"), QStringLiteral("MS")), 1);
    EXPECT_EQ(f.XMLCadastro.Nome, "BOA COMPRA");
    EXPECT_EQ(f.XMLCadastro.Cidade, "CAMPO GRANDE");
    EXPECT_EQ(server.Requests.size(), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.CACHE_CADASTRO WHERE CNPJ = '33666999000127' AND UF = 'MS'")), "1");
    // Within the day the cached reply answers.
    Agora += 23.0 / 24;
    EXPECT_EQ(f.ConsultaCNPJ(1, QStringLiteral("33666999000127"), QStringLiteral("MS")), 1);
    EXPECT_EQ(server.Requests.size(), 1);
    // A day later the manager is asked again and the row replaced.
    Agora += 2.0 / 24;
    resposta = QStringLiteral("<retConsCad><infCons><cStat>111</cStat><xMotivo>Uma</xMotivo>") + bloco("110111222113", "1", "BOA COMPRA")
               + QStringLiteral("</infCons></retConsCad>");
    EXPECT_EQ(f.ConsultaCNPJ(1, QStringLiteral("33666999000127"), QStringLiteral("MS")), 0);
    EXPECT_EQ(server.Requests.size(), 2);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.CACHE_CADASTRO")), "1");
    EXPECT_TRUE(Valor(QStringLiteral("SELECT XML FROM NORVA.CACHE_CADASTRO")).contains(QStringLiteral("<cStat>111</cStat>")));
}

// Technical-note validity from the stand-in's function, the certificate's days from the
// manager's date and the count of EPEC invoices not yet authorised.
TEST_F(CadastroEmbedded, TheManagerScreensRemainingStatementsRunOnTheStandIn)
{
    DialogScript dialogs;
    ModalScript modal;
    HttpTestServer server;
    ASSERT_TRUE(server.Listen());
    ManagerDoDemo(server, "/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=DEMO&CNPJ=11444777000161", false, "15/01/2027 23:59:00");
    ManagerDaEmpresa(server.Port());
    Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 5 WHERE CODIGO_EMPRESA = 1"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO_MDFE, SITUACAO_FECHAMENTO) VALUES (5, 1, 'D', 'F')"));
    TF_eDoc f(Application);
    PreparaTelaDemoCadastro(f);

    f.lblAmbiente->Caption(QStringLiteral("Homologação"));
    EXPECT_EQ(f.dataVigenciaNotaTecnica(QStringLiteral("2021.001"), 1.01, 5), EncodeDate(2021, 6, 1));
    EXPECT_TRUE(f.notaTecnica2021001Vigente(5));
    EXPECT_FALSE(f.notaTecnicaVigente(QStringLiteral("2022.001"), 1, 5));    // from a later date on
    EXPECT_FALSE(f.notaTecnicaVigente(QStringLiteral("2099.001"), 1, 5));    // unknown note
    f.lblAmbiente->Caption(QString());                                       // production
    EXPECT_EQ(f.dataVigenciaNotaTecnica(QStringLiteral("2021.001"), 1.01, 5), EncodeDate(2021, 7, 1));

    f.VerificaVencimentoCertificado(QStringLiteral("nfe"));
    EXPECT_EQ(f.lblInfoCertificado->Caption(), "Faltam 30 Dia(s) para vencer o Certificado Digital!");

    f.TrataIndicadoresContingencia(1);
    EXPECT_FALSE(f.pnlAlerta->Visible());
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, CHAVE_ACESSO) "
                           "VALUES (7100, 1, 'P', 4, '35261211444777000161550010000015004000071001')"));
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, CHAVE_ACESSO) "
                           "VALUES (7101, 1, 'P', 4, '35261211444777000161650010000015014000071011')"));  // NFC-e: not counted
    f.TrataIndicadoresContingencia(1);
    EXPECT_TRUE(f.pnlAlerta->Visible());
    EXPECT_EQ(f.lblTextoDocumentosPendentes->Caption(), "Documentos em Contingência não Autorizados: 1 (Transmitir)");
}

// The CT-e, trips, NFS-e and MDF-e grids show their queries' rows; the conference DANFE's
// instalments leave out those without value and read the due date.
TEST_F(CadastroEmbedded, TheOtherDocumentGridsShowTheirRows)
{
    DialogScript dialogs;
    ModalScript modal;
    // Trip 900, issued by the company's entity: CT-e 61 through its own trip order 9001,
    // CT-e 63 (no trip order of its own) through the trip order 9002 that names it; CT-e 62
    // is still open and CT-e 64 was issued by another entity than the trip's.
    Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET CPF_CNPJ = '11444777000161' WHERE ID_ENTIDADE = 1"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET CPF_CNPJ = '22555888000104' WHERE ID_ENTIDADE = 2"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_EMITENTE) VALUES (900, 1)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM) VALUES (9001, 900)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, ID_CTE) VALUES (9002, 900, 63)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, MANUAL, FECHADO, ID_CTE_VIAGEM_PEDIDO, EMITENTE_ID_ENTIDADE, "
                           "MODELO_DOCUMENTO_FISCAL, ESPECIE, SERIE, NUMERO_DOCUMENTO, VALOR_PRESTACAO_SERVICO_TOTAL) "
                           "VALUES (61, 1, 'D', 0, 1, 9001, 1, '57', 'CTE', 1, 321, 850)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, MANUAL, FECHADO, ID_CTE_VIAGEM_PEDIDO, EMITENTE_ID_ENTIDADE, "
                           "NUMERO_DOCUMENTO) VALUES (62, 1, 'D', 1, 0, 9001, 1, 322)"));  // open: on neither tab
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, MANUAL, FECHADO, EMITENTE_ID_ENTIDADE, ESPECIE, SERIE, "
                           "NUMERO_DOCUMENTO) VALUES (63, 1, 'D', 0, 1, 1, 'CTE', 1, 320)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, MANUAL, FECHADO, ID_CTE_VIAGEM_PEDIDO, EMITENTE_ID_ENTIDADE, "
                           "NUMERO_DOCUMENTO) VALUES (64, 1, 'D', 0, 1, 9001, 2, 323)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO_MDFE, SITUACAO_FECHAMENTO, MODELO_CODIGO_DOCUMENTO, NUMERO_MDFE, "
                           "VEICULO1_PLACA, TOTAL_QUANTIDADE_NFE) VALUES (71, 1, 'D', 'F', '58', 45, 'ABC1D23', 3)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, NUMERO_AVERBACAO, SITUACAO_AVERBACAO) VALUES (2, 63, 'AV-1', 'A')"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, NUMERO_AVERBACAO, SITUACAO_AVERBACAO) VALUES (3, 63, 'AV-2', 'C')"));
    for (const auto& [chave, numero] : {std::pair{15, 61}, std::pair{15, 62}, std::pair{14, 900}, std::pair{16, 71}, std::pair{17, 7000}})
        Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (%1, %2)").arg(chave).arg(numero));
    TF_eDoc f(Application);
    f.Q_Cte->Open();
    f.Q_Viagem->Open();
    f.Q_MDFe->Open();
    f.Q_NFSe->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger(17);
    f.Q_NFSe->Open();
    EXPECT_EQ(f.cxGridDBTCTeAvulso->ViewData.RowCount(), 1);
    EXPECT_EQ(f.Q_Cte->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsInteger(), 321);
    EXPECT_EQ(f.Q_Cte->FieldByName(QStringLiteral("SEL")).AsInteger(), 1);
    EXPECT_EQ(f.Q_Cte->FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsInteger(), 900);
    ASSERT_EQ(f.cxGridDBTViagem->ViewData.RowCount(), 2);  // the trip's closed CT-e of its issuer
    f.Q_Viagem->First();
    EXPECT_EQ(f.Q_Viagem->FieldByName(QStringLiteral("ID_CTE")).AsInteger(), 63);
    EXPECT_EQ(f.Q_Viagem->FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsInteger(), 900);
    // The situation and mode described, the first insurance line's endorsement, the
    // category's manual flag, the amounts with two decimals.
    EXPECT_EQ(f.Q_Viagem->FieldByName(QStringLiteral("SITUACAO")).AsString(),
              Valor(QStringLiteral("SELECT NORVA_FIS.PKG_CTE.DESCRICAO_SITUACAO('D') FROM DUAL")));
    EXPECT_NE(f.Q_Viagem->FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("D"));
    EXPECT_NE(f.Q_Viagem->FindField(QStringLiteral("MODO")), nullptr);
    EXPECT_EQ(f.Q_Viagem->FieldByName(QStringLiteral("NUMERO_AVERBACAO")).AsString(), QStringLiteral("AV-1"));
    EXPECT_EQ(f.Q_Viagem->FieldByName(QStringLiteral("SITUACAO_AVERBACAO")).AsString(), QStringLiteral("Aut"));
    EXPECT_EQ(f.Q_Viagem->FieldByName(QStringLiteral("DOCUMENTO_MANUAL")).AsInteger(), 0);
    EXPECT_EQ(f.Q_Viagem->FieldByName(QStringLiteral("VALOR_TOTAL_CARGA")).DisplayFormat(), QStringLiteral("#,0.00"));
    EXPECT_EQ(f.Q_Viagem->FieldByName(QStringLiteral("VALOR_PRESTACAO_SERVICO_TOTAL")).DisplayFormat(), QStringLiteral("#,0.00"));
    f.Q_Viagem->Next();
    EXPECT_EQ(f.Q_Viagem->FieldByName(QStringLiteral("ID_CTE")).AsInteger(), 61);
    EXPECT_TRUE(f.Q_Viagem->FieldByName(QStringLiteral("NUMERO_AVERBACAO")).IsNull());
    EXPECT_EQ(f.cxGridDBTVMDFe->ViewData.RowCount(), 1);
    EXPECT_EQ(f.Q_MDFe->FieldByName(QStringLiteral("VEICULO1_PLACA")).AsString(), "ABC1D23");
    // The demo invoice under the key, by its ID_NOTA_FISCAL, with its outgoing invoice and title.
    EXPECT_EQ(f.cxGridNFSeDBTb->ViewData.RowCount(), 1);
    EXPECT_EQ(f.Q_NFSe->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger(), 7000);
    EXPECT_EQ(f.Q_NFSe->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger(), 5000);
    EXPECT_FALSE(f.Q_NFSe->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).IsNull());
    EXPECT_FALSE(f.Q_NFSe->FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString().isEmpty());
    EXPECT_EQ(f.Q_NFSe->FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat(), QStringLiteral("#,0.00"));

    // Only the conference rows below: the demo invoice's own title and item are taken away.
    Executa(QStringLiteral("DELETE FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
    Executa(QStringLiteral("INSERT INTO NF_VW_FATURA2 (ID_NOTA_FISCAL, NDUP, VDUP, DVENC) VALUES (7000, '001', 600, '2027-01-13')"));
    Executa(QStringLiteral("INSERT INTO NF_VW_FATURA2 (ID_NOTA_FISCAL, NDUP, VDUP, DVENC) VALUES (7000, '002', 0, '2027-02-13')"));
    f.Q_DanfeConferenciaFatura->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(7000);
    f.Q_DanfeConferenciaFatura->Open();
    EXPECT_EQ(f.Q_DanfeConferenciaFatura->RecordCount(), 1);
    EXPECT_EQ(f.Q_DanfeConferenciaFatura->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(), EncodeDate(2027, 1, 13));
    Executa(QStringLiteral("DELETE FROM NORVA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 7000"));
    Executa(QStringLiteral("INSERT INTO NF_VW_ITEM_NFE2 (ID_NOTA_FISCAL, NITEM_H02, CPROD_I02, XPROD_I04) VALUES (7000, 2, 'B', 'COSTELA')"));
    Executa(QStringLiteral("INSERT INTO NF_VW_ITEM_NFE2 (ID_NOTA_FISCAL, NITEM_H02, CPROD_I02, XPROD_I04) VALUES (7000, 1, 'A', 'PICANHA')"));
    f.Q_DanfeConferenciaItem->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(7000);
    f.Q_DanfeConferenciaItem->Open();
    EXPECT_EQ(f.Q_DanfeConferenciaItem->RecordCount(), 2);
    EXPECT_EQ(f.Q_DanfeConferenciaItem->FieldByName(QStringLiteral("XPROD_I04")).AsString(), "PICANHA");
    EXPECT_EQ(f.Q_DanfeConferenciaItem->FieldByName(QStringLiteral("CASA_DECIMAL_QUANTIDADE_NFE")).AsInteger(), 4);
}

// A cattle purchase order: during the screen its SIG/SIF flag tells whether a lot of it is in
// a closed SIG/SIF calculation (not in situation "A"), and the guide flag whether the company
// asks for tax collection guides and the order has one; both are false again afterwards. An
// invoice of a settlement ("FE") finds its order the same way.
TEST_F(CadastroEmbedded, PurchaseOrderFlagsHoldWhileTheScreenIsShown)
{
    DialogScript dialogs;
    ModalScript modal;
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, SITUACAO) VALUES (8, 31, 1, 'F')"));
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET ID_ACERTO = 8 WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (8, 4400)"));
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (8, 77)"));
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA_ABATE) VALUES (77, 46000)"));
    Executa(QStringLiteral("INSERT INTO NORVA_PCP.SIGSIF_APURACAO_ABATE_LOTE (ID_SIGSIF_APURACAO_ABATE, ID_LOTE_ABATE) VALUES (3, 77)"));
    Executa(QStringLiteral("INSERT INTO NORVA_PCP.SIGSIF_APURACAO_ABATE (ID_SIGSIF_APURACAO_ABATE, DATA_ABATE, SITUACAO) VALUES (3, 46000, 'F')"));
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA, INFORMAR_GUIA_RECOLHIMENTO) VALUES (1, 1)"));
    struct Caso {
        const char* nome;
        const char* mudanca;  // run before the screen opens
        bool sigSif;
        bool guia;
    };
    const Caso casos[] = {
        {"calculation not closed, no guide", nullptr, false, false},
        {"closed calculation", "UPDATE NORVA_PCP.SIGSIF_APURACAO_ABATE SET FECHAMENTO_DATA = 46001", true, false},
        {"closed but in situation A", "UPDATE NORVA_PCP.SIGSIF_APURACAO_ABATE SET SITUACAO = 'A'", false, false},
        {"closed without situation", "UPDATE NORVA_PCP.SIGSIF_APURACAO_ABATE SET SITUACAO = NULL", true, false},
        {"another slaughter date", "UPDATE NORVA_PCP.SIGSIF_APURACAO_ABATE SET DATA_ABATE = 46002", false, false},
        {"the lot's date again", "UPDATE NORVA_PCP.SIGSIF_APURACAO_ABATE SET DATA_ABATE = 46000.4", true, false},
        {"with a guide", "INSERT INTO NORVA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS (ID_ORDEM_COMPRA_GADO, NUMERO_GUIA) VALUES (31, 'G1')", true, true},
        {"guides not asked for", "UPDATE NORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET INFORMAR_GUIA_RECOLHIMENTO = 0", true, false},
        {"lot of another order", "UPDATE NORVA_PEC.ACERTO_LOTE SET ID_ACERTO = 9", false, false},
    };
    TF_eDoc f(Application);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.mudanca) Executa(QString::fromLatin1(c.mudanca));
        dialogs.ExpectContaining(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r"));
        bool mostrou = false;
        modal.On("TF_eDoc", [&](TForm&) {
            mostrou = true;
            EXPECT_EQ(f.vSigSif, c.sigSif);
            EXPECT_EQ(f.V_ExistGuiaRecolhimento, c.guia);
            return mrCancel;
        });
        f.gerenciarOrdemCompra(31);
        EXPECT_TRUE(mostrou);
        EXPECT_FALSE(f.vSigSif);
        EXPECT_FALSE(f.V_ExistGuiaRecolhimento);
    }

    // The invoice 7000 as the settlement's own invoice ("FE"): its order has the guide.
    Executa(QStringLiteral("UPDATE NORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET INFORMAR_GUIA_RECOLHIMENTO = 1"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_NFE = 1"));
    Executa(QStringLiteral("INSERT INTO NF_VW_NFE2 (ID_NOTA_FISCAL, VISUALIZAR) VALUES (7000, 1)"));
    for (const char* origem : {"FE", "FA"}) {
        SCOPED_TRACE(origem);
        Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET ORIGEM = '%1', SEQUENCIAL_NOTA = 4400 WHERE ID_NOTA_FISCAL = 7000")
                    .arg(QLatin1String(origem)));
        dialogs.ExpectContaining(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r"));
        bool mostrou = false;
        modal.On("TF_eDoc", [&](TForm&) {
            mostrou = true;
            EXPECT_EQ(f.V_ExistGuiaRecolhimento, QLatin1String(origem) == QLatin1String("FE"));
            return mrCancel;
        });
        f.gerenciarNFe(7000, TNFe());
        EXPECT_TRUE(mostrou);
        EXPECT_FALSE(f.V_ExistGuiaRecolhimento);
    }
}

// The NF-e tab of the billed demo invoice: its data labels, the value as "#,0.00" and the
// access key copied from the label's menu; the cancellation group only for situation C.
TEST_F(CadastroEmbedded, TheInvoiceTabShowsTheDemoInvoice)
{
    DialogScript dialogs;
    ModalScript modal;
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_NFE = 1"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET NOME_DEST = 'SUPERMERCADO BOA COMPRA LTDA' WHERE ID_NOTA_FISCAL = 7000"));
    Executa(QStringLiteral("INSERT INTO NF_VW_NFE2 (ID_NOTA_FISCAL, VISUALIZAR) VALUES (7000, 1)"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A', FORMA_EMISSAO = 4, NUMERO_PROTOCOLO = '135260000000003', "
                           "DATA_AUTORIZACAO = TO_DATE('16/12/2026 09:00:05', 'DD/MM/YYYY HH24:MI:SS') WHERE ID_NOTA_FISCAL = 7000"));
    TF_eDoc f(Application);
    auto texto = [&f](const char* nome) {
        TDBText* t = f.Find<TDBText>(QString::fromLatin1(nome));
        return t ? t->Caption() : QStringLiteral("<no %1>").arg(QLatin1String(nome));
    };
    dialogs.ExpectContaining(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r"));
    bool mostrou = false;
    modal.On("TF_eDoc", [&](TForm&) {
        mostrou = true;
        EXPECT_EQ(texto("DBTextNFeNUMERO_DOCUMENTO"), "1500");
        EXPECT_EQ(f.Q_NFe->FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayText(), "3.145,00");
        EXPECT_EQ(texto("DBTextNFeNOME_DEST"), "SUPERMERCADO BOA COMPRA LTDA");
        EXPECT_EQ(texto("DBTextNFeSITUACAO_NOTA"), "Autorizada");  // the descriptions are the database's functions
        EXPECT_EQ(f.Q_NFe->FieldByName(QStringLiteral("MODO")).AsString(), QString::fromUtf8("Contingência EPEC"));
        EXPECT_EQ(f.Q_NFe->FieldByName(QStringLiteral("PROTOCOLO_TEXTO")).AsString(), "135260000000003 - 16/12/2026 09:00:05");
        EXPECT_EQ(texto("DBTextNFeTIPO"), "Saída");
        EXPECT_FALSE(f.GroupCancelamento->Visible());
        TDBText* chave = f.Find<TDBText>(QStringLiteral("DBTextNFeCHAVE_ACESSO"));
        EXPECT_EQ(chave ? chave->PopupMenu() : nullptr, f.PopupMenuChaveAcesso);
        Clipboard()->Clear();
        f.CopiarChaveAcesso1->Click();
        EXPECT_EQ(Clipboard()->AsText(), "35261211444777000161550010000015001100015003");
        Application->ProcessMessages();
        EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("edoc_nfe_demo.png")));
        return mrCancel;
    });
    const TNFe nfe = f.gerenciarNFe(7000, TNFe());
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(nfe.situacao, "A");
}

// Showing the NF-e tab: "Certificados" only for an authorised invoice of origin A,
// "Documentos" beside it, no "Termo Compromisso", "Monitoramento" by the company's trip
// monitoring alone, and FS-DA marked unavailable when the company does not permit it.
TEST_F(CadastroEmbedded, ShowingTheInvoiceTabSetsItsButtonsAndTheFsdaPermission)
{
    struct Caso {
        const char* origem;
        const char* fsda;  // PERMITE_CONTIGENCIA_FSDA
        bool certificados;
        bool permite;
    };
    const Caso casos[] = {{"A", "0", true, false}, {"M", "NULL", false, true}, {"A", "1", true, true}};
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_NFE = 1, UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'T'"));
    Executa(QStringLiteral("INSERT INTO NF_VW_NFE2 (ID_NOTA_FISCAL, VISUALIZAR) VALUES (7000, 1)"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + " FSDA " + c.fsda);
        DialogScript dialogs;
        ModalScript modal;
        Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A', ORIGEM = '%1' WHERE ID_NOTA_FISCAL = 7000")
                    .arg(QLatin1String(c.origem)));
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = %1").arg(QLatin1String(c.fsda)));
        TF_eDoc f(Application);
        dialogs.Allow(QStringLiteral("Não foi possível localizar o certificado digital."));
        bool mostrou = false;
        modal.On("TF_eDoc", [&](TForm&) {
            mostrou = true;
            EXPECT_EQ(f.BtnCertificados->Visible(), c.certificados);
            EXPECT_TRUE(f.btnDocumentos->Visible());
            EXPECT_FALSE(f.btnTermoCompromisso->Visible());
            EXPECT_TRUE(f.BtnMonitoramento->Visible());
            EXPECT_EQ(f.vPermiteContigenciaFSDA, c.permite);
            EXPECT_EQ(f.comboModo->Items().Strings(1).endsWith(QStringLiteral(" (Desabilitado)")), !c.permite)
                << f.comboModo->Items().Strings(1).toStdString();
            return mrCancel;
        });
        f.gerenciarNFe(7000, TNFe());
        EXPECT_TRUE(mostrou);
    }
}

// Showing the screen starts the EPEC stand-by at the company's interval and draws the strip
// for the EPEC invoices still waiting; a company without an interval is warned, gets no
// stand-by, and the screen opens all the same.
TEST_F(CadastroEmbedded, ShowingTheScreenStartsTheEpecStandByAndDrawsTheStrip)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_NFE = 1"));
    Executa(QStringLiteral("INSERT INTO NF_VW_NFE2 (ID_NOTA_FISCAL, VISUALIZAR) VALUES (7000, 1)"));
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, CHAVE_ACESSO) "
                           "VALUES (7100, 1, 'P', 4, '35261211444777000161550010000015004000071001')"));
    struct Caso {
        int intervalo;
        bool temporizador;
        bool avisa;
    };
    for (const Caso& c : {Caso{5, true, false}, Caso{0, false, true}}) {
        SCOPED_TRACE(c.intervalo);
        Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = %1").arg(c.intervalo));
        DialogScript dialogs;
        ModalScript modal;
        dialogs.Allow(QStringLiteral("Não foi possível localizar o certificado digital."));
        if (c.avisa)
            dialogs.ExpectContaining(QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe."));
        TF_eDoc f(Application);
        bool mostrou = false;
        modal.On("TF_eDoc", [&](TForm&) {
            mostrou = true;
            EXPECT_EQ(f.TimerStandBy->Enabled(), c.temporizador);
            if (c.temporizador) EXPECT_EQ(f.TimerStandBy->Interval(), 300000);
            EXPECT_EQ(f.pnlAlerta->Visible(), c.temporizador);
            if (c.temporizador)
                EXPECT_EQ(f.lblTextoDocumentosPendentes->Caption(), "Documentos em Contingência não Autorizados: 1 (Transmitir)");
            return mrCancel;
        });
        f.gerenciarNFe(7000, TNFe());
        EXPECT_TRUE(mostrou);
    }
}

// Undoing an outgoing invoice's billing: the incoming item's balance (its quantity less what
// the other outgoing invoices use) goes on the first of their control rows, then the
// invoice's own control rows go; each balance is committed by its own block, also inside a
// caller's transaction.
TEST_F(CadastroEmbedded, UndoingBillingGivesTheRetainedUnitsBack)
{
    DialogScript dialogs;
    ModalScript modal;
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE) "
                           "VALUES (1, 800, 10, 100)"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE) "
                           "VALUES (2, 800, 11, 5)"));
    const char* controles[] = {
        "(1, 5000, 800, 10, 30, 0)", "(2, 5001, 800, 10, 20, 0)", "(3, 5002, 800, 10, 10, 0)",  // material 10
        "(4, 5000, 800, 11, 2, 0)", "(5, 5003, 800, 11, 5, 9)",                                    // material 11: all used
    };
    for (const char* c : controles)
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTROLE_ICMSST_RETIDO (ID_CONTROLE_ICMSST_RETIDO, SEQUENCIAL_NOTA_SAIDA, "
                               "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, UNIDADES_UTILIZADAS, UNIDADES_DISPONIVEIS) VALUES ")
                + QLatin1String(c));
    auto disponiveis = [](int id) {
        return Valor(QStringLiteral("SELECT UNIDADES_DISPONIVEIS FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO WHERE ID_CONTROLE_ICMSST_RETIDO = %1").arg(id));
    };
    TF_eDoc f(Application);
    db_->StartTransaction();  // the caller's
    f.devolveSaldoICMSSTRetido(QStringLiteral("5000"));
    EXPECT_EQ(disponiveis(2), "70");
    db_->Rollback();
    EXPECT_EQ(disponiveis(2), "70");

    Executa(QStringLiteral("UPDATE NORVA_VEN.CONTROLE_ICMSST_RETIDO SET UNIDADES_DISPONIVEIS = 0 WHERE ID_CONTROLE_ICMSST_RETIDO = 2"));
    f.devolveSaldoICMSSTRetido(QStringLiteral("5000"));
    EXPECT_EQ(disponiveis(2), "70");
    EXPECT_EQ(disponiveis(3), "0");  // only the first of the others
    EXPECT_EQ(disponiveis(5), "9");  // no balance left: untouched
    f.excluiControleICMSSTRetido(QStringLiteral("5000"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = 5000")), "0");
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO")), "3");
    f.devolveSaldoICMSSTRetido(QStringLiteral("4999"));  // an invoice without control rows changes nothing
    EXPECT_EQ(disponiveis(2), "70");

    // The audit line inside a caller's transaction goes with it.
    db_->StartTransaction();
    f.Registra_Log_Retorno(QStringLiteral("TF_eDoc"), QStringLiteral("Desfaz"), QStringLiteral("x"));
    db_->Rollback();
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.LOG_NORVA WHERE ACTION = 'Desfaz'")), "0");
}

// The selected NF-e (key 1) print their taxable unit when an item's unit differs from it.
TEST_F(CadastroEmbedded, TheManagerIsToldWhetherToPrintTheTaxableUnit)
{
    DialogScript dialogs;
    ModalScript modal;
    HttpTestServer server;
    ASSERT_TRUE(server.Listen());
    ManagerDoDemo(server, "/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=", true, "OK");
    ManagerDaEmpresa(server.Port());
    Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 7000)"));
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, UNIDADE_MEDIDA, UNIDADE_TRIBUTAVEL) VALUES (1, 7000, 'KG', 'KG')"));
    TF_eDoc f(Application);
    PreparaTelaDemoCadastro(f);
    f.informaUnidadeTributadaManager();
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, UNIDADE_MEDIDA, UNIDADE_TRIBUTAVEL) VALUES (2, 7000, 'CX', 'KG')"));
    f.informaUnidadeTributadaManager();
    Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1"));  // not selected: not counted
    f.informaUnidadeTributadaManager();
    ASSERT_EQ(server.Requests.size(), 3);
    EXPECT_EQ(server.Requests[0].target, "/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=0");
    EXPECT_EQ(server.Requests[1].target, "/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=1");
    EXPECT_EQ(server.Requests[2].target, "/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=0");
}

namespace {

// The maker's postal-code service at a loopback HTTPS SOAP server, as [cep] Servidor names it.
class CepSoapEmbedded : public EdocStandInTest {
protected:
    void SetUp() override
    {
        EdocStandInTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        const QString e = TestCerts::MakeSelfSigned(dir.path(), "cep");
        ASSERT_TRUE(e.isEmpty()) << e.toStdString();
        ASSERT_TRUE(servico.ListenTls(dir.filePath(QStringLiteral("cep.crt")), dir.filePath(QStringLiteral("cep.key"))));
        qputenv("NORVA_INTEGRACOES_CAFILE", dir.filePath(QStringLiteral("cep.crt")).toUtf8());
        qputenv("NORVA_CEP_SERVIDOR", servico.Url(QString()).toUtf8());
        qputenv("NORVA_CEP_CHAVE", "hash-de-acesso");
        anterior = IServicoCep::Install(nullptr);
    }
    void TearDown() override
    {
        IServicoCep::Install(anterior);
        for (const char* v : {"NORVA_INTEGRACOES_CAFILE", "NORVA_CEP_SERVIDOR", "NORVA_CEP_CHAVE"}) qunsetenv(v);
        EdocStandInTest::TearDown();
    }
    static QByteArray Resposta(const char* operacao, const QByteArray& itens)
    {
        return Envelope11(QByteArray("<NS1:") + operacao + "Response xmlns:NS1=\"urn:U_KVT-IKVTCep\" "
                          "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                          "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:NS2=\"urn:ActionWebService\" "
                          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><return xsi:type=\"NS2:CepStructArray\">" +
                          itens + "</return></NS1:" + operacao + "Response>");
    }
    static QByteArray Item(const char* ibge, const char* cep, const char* rua, const char* uf, const char* cidade, const char* bairro)
    {
        return QByteArray("<item xsi:type=\"NS2:CepStruct\"><cod_munic>") + ibge + "</cod_munic><cep>" + cep + "</cep><endereco>" + rua +
               "</endereco><uf>" + uf + "</uf><nome_munic>" + cidade + "</nome_munic><bairro>" + bairro + "</bairro></item>";
    }
    QTemporaryDir dir;
    SoapLoopback servico;
    IServicoCep* anterior = nullptr;
};

} // namespace

// A CEP asked at the maker's service: the rpc call with the access value, the eight digits
// and the connection's identification, the first address kept with its city and
// CEP added; a CEP it does not know gives -1, a fault 9, a malformed CEP -1 unasked.
TEST_F(CepSoapEmbedded, TheMakersServiceAnswersTheLookUpAndTheLocalTablesGrow)
{
    servico.Expect.action = QStringLiteral("urn:U_KVT-IKVTCep#ConsultaCep");
    servico.Answer.body = Resposta("ConsultaCep", Item("3550308", "01310100", "AVENIDA PAULISTA", "SP", "CIDADE NOVA DO CEP", "BELA VISTA"));
    TF_CEP f(Application);
    EXPECT_EQ(f.Consulta(QStringLiteral("01310-100")), 0);
    ASSERT_TRUE(servico.Problems.isEmpty()) << servico.Problems.join('\n').toStdString();
    const QByteArray env = servico.LastBody();
    EXPECT_TRUE(env.contains("ConsultaCep")) << env.toStdString();
    EXPECT_TRUE(env.contains(">hash-de-acesso</pHashAut>")) << env.toStdString();
    EXPECT_TRUE(env.contains(">01310100</cep>")) << env.toStdString();
    EXPECT_TRUE(env.contains(">SR:")) << env.toStdString();
    EXPECT_TRUE(env.contains(" UC:")) << env.toStdString();
    EXPECT_EQ(f.Dados.CEP, QStringLiteral("01310-100"));
    EXPECT_EQ(f.Dados.Municipio, QStringLiteral("CIDADE NOVA DO CEP"));
    EXPECT_GT(f.Dados.IDCidade, 0);
    EXPECT_EQ(EdocStandInTest::Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.CIDADE WHERE DESCRICAO = 'CIDADE NOVA DO CEP' "
                                                    "AND UF = 'SP' AND CODIGO_MUNICIPIO_IBGE = 3550308")),
              QStringLiteral("1"));
    EXPECT_EQ(EdocStandInTest::Valor(QStringLiteral("SELECT LOGRADOURO FROM NORVA_FIN.CEP WHERE CEP = '01310-100'")),
              QStringLiteral("AVENIDA PAULISTA"));

    servico.Answer.body = Resposta("ConsultaCep", QByteArray());
    EXPECT_EQ(f.Consulta(QStringLiteral("99999-999")), -1);
    EXPECT_TRUE(f.Dados.CEP.isEmpty());

    const int pedidos = servico.Requests().size();
    EXPECT_EQ(f.Consulta(QStringLiteral("01310100")), -1);
    EXPECT_EQ(servico.Requests().size(), pedidos) << "a malformed CEP is never sent";

    servico.Answer.status = 500;
    servico.Answer.body = Envelope11("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>Hash inválido</faultstring></SOAP-ENV:Fault>");
    EXPECT_EQ(f.Consulta(QStringLiteral("01310-100")), 9);
}

// Without an https server set, nothing is asked and the look-up fails (9).
TEST_F(CepSoapEmbedded, APlainHttpOrMissingServerIsRefused)
{
    TF_CEP f(Application);
    qputenv("NORVA_CEP_SERVIDOR", "http://cep.example.invalid");
    EXPECT_EQ(f.Consulta(QStringLiteral("01310-100")), 9);
    qunsetenv("NORVA_CEP_SERVIDOR");
    EXPECT_EQ(f.Consulta(QStringLiteral("01310-100")), 9);
    EXPECT_TRUE(servico.Requests().isEmpty());
    EXPECT_THROW(GetIKVTCep(), Exception);
    EXPECT_EQ(GetIKVTCep(true, QStringLiteral("https://127.0.0.1:1/WS/ConsultaCepWS.dll/wsdl/IKVTCep")) != nullptr, true);
}

// The search by address through the form's Localizar: the typed texts and the limit as
// given, each CEP listed with its hyphen; Pesquisa confirmed looks the chosen row up.
TEST_F(CepSoapEmbedded, TheAddressSearchListsTheServicesCepsAndTheChosenOneIsLookedUp)
{
    servico.Expect.action = QStringLiteral("urn:U_KVT-IKVTCep#ConsultaEndereco");
    servico.Answer.body = Resposta("ConsultaEndereco", Item("3550308", "01310100", "AVENIDA PAULISTA", "SP", "SAO PAULO", "BELA VISTA") +
                                                           Item("3550308", "01310200", "AVENIDA PAULISTA", "SP", "SAO PAULO", "BELA VISTA"));
    TF_CEP f(Application);
    f.Show();
    EXPECT_EQ(f.spnLimite->Value(), 30);
    f.edtUf->Text(QStringLiteral("SP"));
    f.edtMunic->Text(QStringLiteral("SAO PAULO"));
    f.edtEnd->Text(QStringLiteral("AVENIDA PAULISTA"));
    f.B_Localiza->Click();
    ASSERT_TRUE(servico.Problems.isEmpty()) << servico.Problems.join('\n').toStdString();
    const QByteArray env = servico.LastBody();
    for (const char* parte : {">AVENIDA PAULISTA</endereco>", ">SAO PAULO</nome_munic>", ">SP</uf>", ">30</limit>", ">hash-de-acesso</pHashAut>"})
        EXPECT_TRUE(env.contains(parte)) << parte << "\n" << env.toStdString();
    ASSERT_EQ(f.CDS.RecordCount(), 2);
    f.CDS.First();
    EXPECT_EQ(f.CDS.FieldByName(QStringLiteral("Cep")).AsString(), QStringLiteral("01310-100"));
    EXPECT_EQ(f.CDS.FieldByName(QStringLiteral("Municipio")).AsString(), QStringLiteral("SAO PAULO"));
    EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("cep_pesquisa.png")));
    f.Close();

    // Confirmed on the second row: that CEP is looked up.
    f.CDS.Last();
    servico.Expect.action = QStringLiteral("urn:U_KVT-IKVTCep#ConsultaCep");
    servico.Answer.body = Resposta("ConsultaCep", Item("3550308", "01310200", "AVENIDA PAULISTA", "SP", "SAO PAULO", "BELA VISTA"));
    ModalScript modal;
    modal.On(QStringLiteral("TF_CEP"), [](TForm& t) {
        static_cast<TF_CEP&>(t).B_OK->Click();
        return static_cast<TF_CEP&>(t).ModalResult();
    });
    EXPECT_EQ(f.Pesquisa(), 0);
    EXPECT_EQ(f.Dados.CEP, QStringLiteral("01310-200"));
    modal.On(QStringLiteral("TF_CEP"), [](TForm& t) {
        static_cast<TF_CEP&>(t).B_Cancela->Click();
        return static_cast<TF_CEP&>(t).ModalResult();
    });
    EXPECT_EQ(f.Pesquisa(), -2);
}
