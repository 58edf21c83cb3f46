// The cargo insurance endorsement of CT-e: the insurer's replies read into their outcome,
// the request the insurer gets (action, encoding, credentials, the XML of the endorsement
// or of the cancellation), the CT-e that send nothing, and the manager screen's run on the
// embedded stand-in storing A, C and P with the trip-order and MDF-e rows, the pending
// withdrawals it retries and a failing call that stops the run at its CT-e.
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/GTest.h"
#include "services/atm/U_AverbacaoSeguro.h"
#include "tests/edoc/EdocStandInFixture.h"
#include "tests/support/SoapTestSupport.h"

#include <QtCore/QtGlobal>

namespace {

QString Retorno(const char* corpo)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Retorno>") + QString::fromUtf8(corpo) + QStringLiteral("</Retorno>");
}

const char* const kAverbado =
    "<AVERBADO><NUMDOC>321</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>1</FILIALDOC><CNPJEMISSOR>11444777000161</CNPJEMISSOR>"
    "<PROTOCOLO><DATA>16/12/2026</DATA><HORA>11:05:00</HORA><PROTOCOLONUMERO>PROT-1</PROTOCOLONUMERO></PROTOCOLO></AVERBADO>";

struct CasoRetorno {
    const char* nome;
    const char* corpo;
    TTipoRetorno tipo;
    const char* protocolo;
    const char* data;
    const char* codigo;
    const char* numDoc;
};

TEST(AverbacaoRetorno, EachReplyGivesItsOutcomeAndFields)
{
    const CasoRetorno casos[] = {
        {"endorsed", kAverbado, trAverbado, "PROT-1", "16/12/2026", "", "321"},
        {"test environment",
         "<TESTE><NUMDOC>322</NUMDOC><PROTOCOLO><DATA>15/12/2026</DATA><HORA>09:00:00</HORA><PROTOCOLONUMERO>T-9</PROTOCOLONUMERO></PROTOCOLO></TESTE>",
         trTeste, "T-9", "15/12/2026", "", "322"},
        {"error",
         "<ERRO><NUMDOC>323</NUMDOC><ERRODETALHE><CODIGO>905</CODIGO><DESCCOMPLETA>Valor acima do limite</DESCCOMPLETA><LIMITE>1000</LIMITE>"
         "</ERRODETALHE></ERRO>",
         trErroAverbacao, "", "", "905", "323"},
        // "001": endorsed before; the earlier protocol comes inside the error detail.
        {"already endorsed",
         "<ERRO><NUMDOC>324</NUMDOC><ERRODETALHE><CODIGO>001</CODIGO><DESCCOMPLETA>Documento já averbado</DESCCOMPLETA>"
         "<PROTOCOLO><DATA>14/12/2026</DATA><HORA>08:00:00</HORA><PROTOCOLONUMERO>OLD-7</PROTOCOLONUMERO></PROTOCOLO></ERRODETALHE></ERRO>",
         trAverbado, "OLD-7", "14/12/2026", "001", "324"},
        // A code that only looks like "001" is an error.
        {"code 0010", "<ERRO><ERRODETALHE><CODIGO>0010</CODIGO><PROTOCOLO><PROTOCOLONUMERO>X</PROTOCOLONUMERO></PROTOCOLO></ERRODETALHE></ERRO>",
         trErroAverbacao, "", "", "0010", ""},
        // Both words: AVERBADO wins.
        {"both tags", "<AVERBADO><NUMDOC>325</NUMDOC><PROTOCOLO><PROTOCOLONUMERO>P-5</PROTOCOLONUMERO></PROTOCOLO><OBS>&lt;TESTE&gt;</OBS></AVERBADO>"
                      "<TESTE/>",
         trAverbado, "P-5", "", "", "325"},
    };
    for (const CasoRetorno& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString texto = Retorno(c.corpo);
        const TXMLAverbacao r = lerRetornoAverbacao(texto);
        EXPECT_EQ(r.tipoRetorno, c.tipo);
        EXPECT_EQ(r.XML, texto) << "the reply is kept as received";
        EXPECT_EQ(r.ProtocoloAverbacao, QString::fromUtf8(c.protocolo));
        EXPECT_EQ(r.DataAverbacao, QString::fromUtf8(c.data));
        EXPECT_EQ(r.CodigoErro, QString::fromUtf8(c.codigo));
        EXPECT_EQ(r.NumDoc, QString::fromUtf8(c.numDoc));
    }
    const TXMLAverbacao erro = lerRetornoAverbacao(Retorno(casos[2].corpo));
    EXPECT_EQ(erro.DescCompletaErro, QStringLiteral("Valor acima do limite"));
    EXPECT_EQ(erro.Limite, QStringLiteral("1000"));
}

TEST(AverbacaoRetorno, UnreadableRepliesRaise)
{
    EXPECT_THROW(lerRetornoAverbacao(QStringLiteral("Serviço indisponível")), std::exception);
    // The word is there, but not as a child of the root.
    EXPECT_THROW(lerRetornoAverbacao(Retorno("<X><AVERBADO/></X>")), Exception);
    // The outcome is told without regard to case, but its element is looked for by its
    // exact name: a lower-case element is no outcome element.
    EXPECT_THROW(lerRetornoAverbacao(Retorno("<averbado><NUMDOC>326</NUMDOC><PROTOCOLO><PROTOCOLONUMERO>P-6</PROTOCOLONUMERO></PROTOCOLO>"
                                             "</averbado>")),
                 Exception);
}

TEST(AverbacaoEndereco, TheEndpointIsASettingAndMustBeHttps)
{
    const QByteArray antes = qgetenv(AverbacaoSeguro::kEnderecoAverbacaoAmbiente);
    qputenv(AverbacaoSeguro::kEnderecoAverbacaoAmbiente, "http://seguradora.example.invalid/index.soap");
    EXPECT_THROW(AverbacaoSeguro::EnderecoAverbacao(), Exception);
    qputenv(AverbacaoSeguro::kEnderecoAverbacaoAmbiente, "https://seguradora.example.invalid/index.soap");
    EXPECT_EQ(AverbacaoSeguro::EnderecoAverbacao(), QStringLiteral("https://seguradora.example.invalid/index.soap"));
    auto servico = obterServicoAverbacao(true);
    EXPECT_EQ(servico->RIO().WSDLLocation, QStringLiteral("https://seguradora.example.invalid/index.soap?wsdl/averbaCTeRequest"));
    EXPECT_EQ(servico->RIO().Port, QStringLiteral("ATMWebSvrPort"));
    EXPECT_GT(servico->RIO().HTTPWebNode.ReceiveTimeout, 0) << "a stalled insurer must not hold the screen";
    qputenv(AverbacaoSeguro::kEnderecoAverbacaoAmbiente, "");
    EXPECT_THROW(AverbacaoSeguro::EnderecoAverbacao(), Exception);
    qputenv(AverbacaoSeguro::kEnderecoAverbacaoAmbiente, antes);
}

// ---- the screen on the stand-in

class AverbacaoEmbedded : public EdocStandInTest {
protected:
    void SetUp() override
    {
        EdocStandInTest::SetUp();
        seguradora_.Expect.action = QStringLiteral("urn:ATMWebSvr#averbaCTe20");
        seguradora_.Expect.charset = "ISO-8859-1";
        Responde(kAverbado);
        antes_ = qgetenv(AverbacaoSeguro::kEnderecoAverbacaoAmbiente);
        qputenv(AverbacaoSeguro::kEnderecoAverbacaoAmbiente, seguradora_.Url(QStringLiteral("/index.soap")).toUtf8());
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.SEGURADORA VALUES (7, 'SEGURADORA X', 1, 'ATM-55', 'transp', 's3gr3do', 1, 10)"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.SEGURADORA VALUES (8, 'SEGURADORA Y', 0, 'ATM-56', 'outro', 'x', 1, 10)"));
    }
    void TearDown() override
    {
        qputenv(AverbacaoSeguro::kEnderecoAverbacaoAmbiente, antes_);
        EdocStandInTest::TearDown();
    }
    void Responde(const char* corpo, int status = 200)
    {
        const QByteArray resposta = "<ns1:averbaCTe20Response xmlns:ns1=\"urn:ATMWebSvr\"><return xsi:type=\"xsd:string\">"
                                    + Retorno(corpo).toHtmlEscaped().toUtf8() + "</return></ns1:averbaCTe20Response>";
        seguradora_.Answer.status = status;
        seguradora_.Answer.body = Envelope11(resposta);
    }
    // A CT-e with one insurance line of insurer 7 (or another), on trip order 60.
    static void CTe(int id, int numero, const char* situacao, const char* situacaoAverbacao = nullptr, int seguradora = 7,
                    const char* xmlRetorno = nullptr, int tipo = 0, int responsavel = 4)
    {
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, TIPO_CTE, ARQUIVO_CTE, XML_CANCELAMENTO,"
                               " DATA_EMISSAO, ID_CTE_VIAGEM_PEDIDO) VALUES (%1, 1, '%2', %3, %4, '<cteProc>%3</cteProc>', '<procEventoCTe>%3</procEventoCTe>',"
                               " TO_DATE('11/12/2026', 'DD/MM/YYYY'), 60)")
                    .arg(id)
                    .arg(QLatin1String(situacao))
                    .arg(numero)
                    .arg(tipo));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, ID_SEGURADORA, SITUACAO_AVERBACAO,"
                               " XML_RETORNO_AVERBACAO) VALUES (%1, %2, %3, %4, %5, %6)")
                    .arg(id * 10)
                    .arg(id)
                    .arg(responsavel)
                    .arg(seguradora)
                    .arg(situacaoAverbacao ? QStringLiteral("'%1'").arg(QLatin1String(situacaoAverbacao)) : QStringLiteral("NULL"))
                    .arg(xmlRetorno ? QStringLiteral("'%1'").arg(QLatin1String(xmlRetorno)) : QStringLiteral("NULL")));
    }
    static QString Log(TF_eDoc& f) { return f.RichProgresso->Text(); }

    SoapLoopback seguradora_;
    QByteArray antes_;
};

TEST_F(AverbacaoEmbedded, TheScreensQueriesPrepareOnTheStandIn)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc f(Application);
    const QStringList problemas = ProblemasDasConsultas({f.Q_CtePendenteAverbacaoSeguro, f.Q_insereAverbacao, f.Q_ExcluiAverbacao, f.Q_CTeSelecionado});
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n  ")).toStdString();
}

// An endorsement sends the CT-e's XML with the insurer's credentials and stores A, the
// protocol on the trip order's line of the same insurer and on one MDF-e insurance line.
TEST_F(AverbacaoEmbedded, AnEndorsementStoresAWithTheTripOrderAndOneMDFeLine)
{
    DialogScript dialogs;
    ModalScript modal;
    CTe(501, 321, "A");
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM_PEDIDO_SEGURO VALUES (60, 7, NULL)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM_PEDIDO_SEGURO VALUES (60, 9, NULL)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_DOCUMENTO (ID_MDFE, ID_CTE) VALUES (90, 501)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE) VALUES (11, 90)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE) VALUES (12, 90)"));
    TF_eDoc f(Application);
    auto q = CTes(QStringLiteral("501"));
    f.averbarSeguroCTe(q.get());

    ASSERT_EQ(seguradora_.Requests().size(), 1) << seguradora_.Problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(seguradora_.Problems.isEmpty()) << seguradora_.Problems.join(QLatin1Char('\n')).toStdString();
    const QByteArray corpo = seguradora_.LastBody();
    EXPECT_EQ(XPathTexts(corpo, "//usuario"), QStringList{QStringLiteral("transp")});
    EXPECT_EQ(XPathTexts(corpo, "//senha"), QStringList{QStringLiteral("s3gr3do")});
    EXPECT_EQ(XPathTexts(corpo, "//codatm"), QStringList{QStringLiteral("ATM-55")});
    EXPECT_EQ(XPathTexts(corpo, "//xmlCTe"), QStringList{QStringLiteral("<cteProc>321</cteProc>")});

    EXPECT_EQ(SeguroDoCTe(501, "SITUACAO_AVERBACAO"), QStringLiteral("A"));
    EXPECT_EQ(SeguroDoCTe(501, "ORIGEM_AVERBACAO"), QStringLiteral("A"));
    EXPECT_EQ(SeguroDoCTe(501, "NUMERO_AVERBACAO"), QStringLiteral("PROT-1"));
    EXPECT_EQ(SeguroDoCTe(501, "USUARIO_AVERBACAO"), QStringLiteral("NORVA"));
    EXPECT_TRUE(SeguroDoCTe(501, "XML_RETORNO_AVERBACAO").contains(QStringLiteral("<PROTOCOLONUMERO>PROT-1")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT TO_CHAR(DATA_AVERBACAO, 'DD/MM/YYYY HH24:MI:SS') FROM NORVA_FIS.CTE_SEGURO WHERE ID_CTE = 501")),
              QStringLiteral("16/12/2026 11:05:00"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT NVL(NUMERO_AVERBACAO, '-') FROM NORVA_FIS.CTE_VIAGEM_PEDIDO_SEGURO WHERE ID_SEGURADORA = 7")),
              QStringLiteral("PROT-1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT NVL(NUMERO_AVERBACAO, '-') FROM NORVA_FIS.CTE_VIAGEM_PEDIDO_SEGURO WHERE ID_SEGURADORA = 9")),
              QStringLiteral("-")) << "another insurer's line keeps its own number";
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) || '/' || MIN(ID_MDFE_SEGURO) FROM NORVA_FIS.MDFE_SEGURO_AVERBACAO WHERE NUMERO_AVERBACAO = 'PROT-1'")),
              QStringLiteral("1/11"));
    EXPECT_TRUE(Log(f).contains(QStringLiteral("Averbação Seguro. CTe 321 Averbado com Sucesso! Protocolo Averbação: PROT-1"))) << Log(f).toStdString();
    EXPECT_FALSE(Log(f).contains(QStringLiteral("s3gr3do"))) << "the insurer's password is never shown";
}

// A cancelled CT-e is withdrawn: the cancellation XML goes, C is stored and the MDF-e row
// with the number is deleted.
TEST_F(AverbacaoEmbedded, AWithdrawalStoresCAndDeletesTheMDFeRow)
{
    DialogScript dialogs;
    ModalScript modal;
    CTe(502, 321, "C", "A", 7, "<r/>");
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_DOCUMENTO (ID_MDFE, ID_CTE) VALUES (90, 502)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE) VALUES (11, 90)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_SEGURO_AVERBACAO VALUES (5, 11, 'PROT-1')"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_SEGURO_AVERBACAO VALUES (6, 11, 'OUTRA')"));
    TF_eDoc f(Application);
    auto q = CTes(QStringLiteral("502"));
    f.averbarSeguroCTe(q.get());
    ASSERT_EQ(seguradora_.Requests().size(), 1);
    EXPECT_EQ(XPathTexts(seguradora_.LastBody(), "//xmlCTe"), QStringList{QStringLiteral("<procEventoCTe>321</procEventoCTe>")});
    EXPECT_EQ(SeguroDoCTe(502, "SITUACAO_AVERBACAO"), QStringLiteral("C"));
    EXPECT_EQ(SeguroDoCTe(502, "USUARIO_CANCELAMENTO"), QStringLiteral("NORVA"));
    EXPECT_TRUE(SeguroDoCTe(502, "XML_RETORNO_CANCELAMENTO").contains(QStringLiteral("PROT-1")));
    EXPECT_EQ(SeguroDoCTe(502, "XML_RETORNO_AVERBACAO"), QStringLiteral("<r/>")) << "the endorsement's reply stays";
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) || '/' || MIN(ID_MDFE_SEGURO_AVERBACAO) FROM NORVA_FIS.MDFE_SEGURO_AVERBACAO")), QStringLiteral("1/6"));
    EXPECT_TRUE(Log(f).contains(QStringLiteral("Averbação Seguro. CTe 321 Cancelamento Averbação com Sucesso! Protocolo Averbação: PROT-1")));
}

// An insurer's error stores P and is logged in red with its code; a test-environment
// answer is stored like a success, for an endorsement ('A') and a withdrawal ('C'), and
// logged in green as endorsed.
TEST_F(AverbacaoEmbedded, ErrorsStayPendingAndTestAnswersCountAsDone)
{
    struct Caso {
        const char* nome;
        const char* situacaoCTe;
        const char* corpo;
        const char* situacao;
        const char* numero;
        const char* log;
    } casos[] = {
        {"error", "A", "<ERRO><ERRODETALHE><CODIGO>905</CODIGO><DESCCOMPLETA>Valor acima do limite</DESCCOMPLETA></ERRODETALHE></ERRO>", "P", "-",
         "Averbação Seguro. CTe 321. Erro: 905 | Valor acima do limite"},
        {"test endorsement", "A", "<TESTE><NUMDOC>321</NUMDOC><PROTOCOLO><PROTOCOLONUMERO>T-1</PROTOCOLONUMERO></PROTOCOLO></TESTE>", "A", "T-1",
         "Averbação Seguro. CTe 321 Averbado com Sucesso! Protocolo Averbação: T-1"},
        {"test withdrawal", "C", "<TESTE><NUMDOC>321</NUMDOC><PROTOCOLO><PROTOCOLONUMERO>T-2</PROTOCOLONUMERO></PROTOCOLO></TESTE>", "C", "T-2",
         "Averbação Seguro. CTe 321 Averbado com Sucesso! Protocolo Averbação: T-2"},
    };
    int id = 600;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DialogScript dialogs;
        ModalScript modal;
        CTe(++id, 321, c.situacaoCTe, "A", 7, "<r/>");
        Responde(c.corpo);
        TF_eDoc f(Application);
        auto q = CTes(QString::number(id));
        f.averbarSeguroCTe(q.get());
        EXPECT_EQ(SeguroDoCTe(id, "SITUACAO_AVERBACAO"), QString::fromUtf8(c.situacao));
        EXPECT_EQ(SeguroDoCTe(id, "NVL(NUMERO_AVERBACAO, '-')"), QString::fromUtf8(c.numero));
        EXPECT_TRUE(Log(f).contains(QString::fromUtf8(c.log))) << Log(f).toStdString();
    }
}

// CT-e that are not the issuer's own insurance, or whose insurer does not use the web
// service, send nothing, log nothing and change nothing.
TEST_F(AverbacaoEmbedded, CTeWithoutAQualifyingInsurerSendNothing)
{
    DialogScript dialogs;
    ModalScript modal;
    CTe(701, 1, "A", nullptr, 8);               // insurer without the web service
    CTe(702, 2, "A", nullptr, 7, nullptr, 1);   // a complementary CT-e
    CTe(703, 3, "A", nullptr, 7, nullptr, 0, 1);  // insured by the sender
    CTe(704, 4, "A", "C");                      // endorsement already withdrawn
    EXPECT_EQ(averbarCTeATM(false, 701).tipoRetorno, trNaoUtilizaWebService);
    for (double id : {702.0, 703.0, 704.0, 799.0}) EXPECT_EQ(averbarCTeATM(false, id).tipoRetorno, trNaoPossuiSeguradora) << id;
    TF_eDoc f(Application);
    auto q = CTes(QStringLiteral("701, 702, 703, 704"));
    f.averbarSeguroCTe(q.get());
    EXPECT_TRUE(seguradora_.Requests().isEmpty());
    EXPECT_TRUE(Log(f).trimmed().isEmpty()) << Log(f).toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.CTE_SEGURO WHERE SITUACAO_AVERBACAO IS NOT NULL AND ID_CTE <> 704")), QStringLiteral("0"));
}

// The pending withdrawals: cancelled CT-e with an endorsed line still P, of an insurer that
// takes pending sends, within its day limit (the CT-e are five days old).
TEST_F(AverbacaoEmbedded, PendingWithdrawalsAreTheCancelledCTeWithinTheInsurersLimit)
{
    DialogScript dialogs;
    ModalScript modal;
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.SEGURADORA VALUES (9, 'CURTA', 1, 'A', 'u', 's', 1, 4)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.SEGURADORA VALUES (10, 'SEM REENVIO', 1, 'A', 'u', 's', 0, 30)"));
    CTe(801, 1, "C", "P", 7, "<r/>");    // pending
    CTe(802, 2, "A", "P", 7, "<r/>");    // not cancelled
    CTe(803, 3, "C", "P", 7, nullptr);   // never endorsed
    CTe(804, 4, "C", "P", 9, "<r/>");    // past the insurer's four days
    CTe(805, 5, "C", "P", 10, "<r/>");   // insurer without pending sends
    CTe(806, 6, "C", "C", 7, "<r/>");    // already withdrawn
    TF_eDoc f(Application);
    f.selecionarCTeAverbacaoPendente();
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) || '/' || MIN(NUMERO) FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1")), QStringLiteral("1/801"));
}

// A failing call stops the run at its CT-e: the ones after it are not sent and the
// failure is written in red.
TEST_F(AverbacaoEmbedded, AFailingInsurerCallStopsTheRunAtThatCTe)
{
    DialogScript dialogs;
    ModalScript modal;
    CTe(901, 1, "A");
    CTe(902, 2, "A");
    seguradora_.Answer.status = 500;
    seguradora_.Answer.body = Envelope11("<s:Fault><faultcode>s:Server</faultcode><faultstring>Usuário inválido</faultstring></s:Fault>");
    TF_eDoc f(Application);
    auto q = CTes(QStringLiteral("901, 902"));
    f.processarAverbacaoSeguro(q.get(), false);
    EXPECT_EQ(seguradora_.Requests().size(), 1);
    EXPECT_TRUE(Log(f).contains(QStringLiteral("Usuário inválido"))) << Log(f).toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.CTE_SEGURO WHERE SITUACAO_AVERBACAO IS NOT NULL")), QStringLiteral("0"));
}

// Without the manager the button refuses and changes nothing.
TEST_F(AverbacaoEmbedded, TheButtonRefusesWithoutTheManager)
{
    DialogScript dialogs;
    ModalScript modal;
    CTe(951, 1, "A");
    TF_eDoc f(Application);
    f.FSemControle = true;
    dialogs.Expect(QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."));
    EXPECT_THROW(f.btnAverbarSeguroClick(nullptr), EAbort);
    EXPECT_TRUE(seguradora_.Requests().isEmpty());
    EXPECT_TRUE(Log(f).trimmed().isEmpty());
}

}  // namespace
