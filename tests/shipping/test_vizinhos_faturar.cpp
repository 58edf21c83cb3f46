// The screens the billing action opens: the SEFAZ check of the load list's clients with
// its release and re-login, the weight verification with its justification, and the
// choice of the invoice of an anticipated billing.
#include "billing/faturamento/U_Faturamento.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "edoc/common/U_SEFAZ.h"
#include "edoc/common/U_eDocObservacao.h"
#include "edoc/common/U_eDocCancelamento.h"
#include "edoc/common/U_Inutilizacao_eDoc.h"
#include "edoc/common/U_Inutilizacao_CTe.h"
#include "edoc/common/U_eDocSetaChaveNFSe.h"
#include "edoc/common/U_eDocContingenciaEPEC.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/payables/banks/U_Copia_Config_Boleto.h"
#include "finance/payables/banks/U_Config_Boleto.h"
#include "finance/payables/banks/U_TipoCodBar.h"
#include "finance/payables/banks/U_Banco.h"
#include "finance/payables/banks/U_Banco_Detalhe.h"
#include "finance/payables/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/receivables/U_GerarParcelasContasReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo_Conversao.h"
#include "shipping/U_DistribuicaoMarchant.h"
#include "shipping/U_Faturamento_Agrupar_Romaneios.h"
#include "shipping/U_Faturamento_Detalhe.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "purchases/multicte/U_MultiCTe.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/GTest.h"
#include "shipping/U_ExpedicaoLogin.h"
#include "shipping/U_FaturamentoAntecipadoContainer.h"
#include "shipping/U_FaturamentoConsultaClienteSefaz.h"
#include "shipping/U_VerificaPeso.h"
#include "framework/dialogs/U_Verifica_Senha.h"
#include "tests/billing/FaturamentoScript.h"
#include "tests/platform/core/qt_print.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/ScriptedDatabase.h"
#include "support/SalvaTela.h"
#include <QtCore/QDir>
#include <gtest/gtest.h>

namespace {

// As the user's click: an abort ends the action silently.
void Clica(TControl* c) { Application->Run([c] { c->Click(); }); }

// Fails the test for every logged statement that carries the password. The SQL text is searched
// for it anywhere, while a parameter must equal it as a whole; both comparisons ignore case. Call
// it after the login under test, because it reads the log as it stands then. An empty password
// would match every SQL text, so pass a real one.
void SemSenhaNosComandos(ScriptedDatabase& db, const QString& senha)
{
    for (const auto& st : db.Executed()) {
        EXPECT_FALSE(st.SQL.contains(senha, Qt::CaseInsensitive)) << st.SQL.toStdString();
        for (const auto& p : st.Params) EXPECT_NE(p.Value.ToString().toLower(), senha.toLower());
    }
}

// ---------------------------------------------------------------- SEFAZ check

class ConsultaSefaz : public ::testing::Test {
protected:
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    ModalScript modal;

    // Answers shared by the SEFAZ tests: a count of 2, so the check goes ahead, no blocking
    // history for any client, and one affected row for each write. A test changes an answer by
    // registering the same SQL fragment again, as the tests for a zero count and for client 60 do.
    void SetUp() override
    {
        db->OnContaining(QStringLiteral("SUM(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)) QTDE")).Returns({"QTDE"}, {{Variant(2.0)}});
        db->OnContaining(QStringLiteral("HISTORICO_BLOQUEIO_CLIENTE H")).ReturnsNothing({{"TIPO", ftString, 1}});
        db->OnContaining(QStringLiteral("UPDATE /*PRG #9001*/ NORVA_VEN.PEDIDO")).Affects(1);
        db->OnContaining(QStringLiteral("INTO NORVA_FIN.OCORRENCIA_CLIENTE")).Affects(1);
        db->OnContaining(QStringLiteral("INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE")).Affects(1);
        // gerenciaConsultaClienteSefaz opens the form's own window modally. Closing it from the
        // script lets the call return, after which the tests read the result lines, flags and
        // counters that stay on the form object.
        modal.Always(QStringLiteral("TF_FaturamentoConsultaClienteSefaz"), [](TForm&) { return mrCancel; });
    }
    // (order, kind, client, CGC, person type)
    void Linhas(ScriptRows rows)
    {
        // Widens the five values a test gives into the nine columns of the query: company 3 and UF
        // SP are fixed, and the name is built from the client code. Client 10 becomes "CLIENTE "
        // plus "10" padded to 14 characters, which fills the 22 characters declared for
        // NOME_FANTASIA. The last column repeats the number of rows on every row, as COUNT(1)
        // OVER() does.
        ScriptRows linhas;
        for (auto& r : rows)
            linhas.push_back({r[0], r[1], Variant(3.0), r[2], r[3], Variant(QStringLiteral("SP")),
                              Variant(QStringLiteral("CLIENTE ") + r[2].ToString().leftJustified(14, QLatin1Char(' '))), r[4],
                              Variant(static_cast<int>(rows.size()))});
        // The window count in the SQL is what identifies the list query. The column order here
        // must follow the order in which the loop above pushes the values, since rows are matched
        // to columns by position.
        db->OnContaining(QStringLiteral("COUNT(1) OVER() TOTAL"))
            .Returns({"SEQUENCIAL_PEDIDO", "TIPO_CONSULTA", "CODIGO_EMPRESA", "CODIGO_CLIENTE", {"CGC", ftString, 18}, {"UF", ftString, 2},
                      {"NOME_FANTASIA", ftString, 22}, {"TIPO_PESSOA", ftString, 1}, "TOTAL"},
                     std::move(linhas));
    }
};

// A sum of zero and a null sum must both end the call before the window opens. SUM gives null when
// no row matches, even with NVL inside it, so null is a real answer of this query and not an
// error.
TEST_F(ConsultaSefaz, OrdersThatNeedNoConsultationShowNothing)
{
    for (const Variant& qtde : {Variant(0.0), Variant(Null)}) {
        db->OnContaining(QStringLiteral("SUM(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)) QTDE")).Returns({{"QTDE", ftFloat}}, {{qtde}});
        TF_FaturamentoConsultaClienteSefaz f;
        // Leftovers of an earlier check are put on the form on purpose. The call has to reset both
        // even when it returns early, otherwise a load list with nothing to consult would inherit
        // the blocked flag and the count of 4. The load list number is stored in either case.
        f.bloqueado = true;
        f.qtdeNaoConsultado = 4;
        f.gerenciaConsultaClienteSefaz(77);
        EXPECT_EQ(f.romaneioConsulta, 77);
        EXPECT_FALSE(f.bloqueado);
        EXPECT_EQ(f.qtdeNaoConsultado, 0);
    }
    // Covers both passes of the loop, because the modal script is shared by the two forms created
    // in it.
    EXPECT_TRUE(modal.Shown().isEmpty());
    EXPECT_DOUBLE_EQ(db->Find(QStringLiteral("QTDE"))->Param(QStringLiteral("SEQUENCIAL_ROMANEIO")).ToDouble(), 77.0);
}

// One run over six rows, each ending in a different way, followed by checks of every place where
// the outcome shows: the form's flags, the printed lines and their colours, the progress bar, the
// order updates, the client occurrences and the blocking history.
TEST_F(ConsultaSefaz, EachAnswerIsRecordedAndShownOnItsLine)
{
    // Client 10 is a natural person, 20 gets reply 0 with an XML, 30 gets 1, 40 gets 9, 50 makes
    // the query throw, and 60 is already blocked by the history answer below. Order 502 comes
    // twice, with kinds 1 and 2, so its two results must be kept apart.
    Linhas({{Variant(501.0), Variant(1), Variant(10.0), Variant(QStringLiteral("11")), Variant(QStringLiteral("F"))},
            {Variant(502.0), Variant(1), Variant(20.0), Variant(QStringLiteral("20")), Variant(QStringLiteral("J"))},
            {Variant(502.0), Variant(2), Variant(30.0), Variant(QStringLiteral("30")), Variant(QStringLiteral("J"))},
            {Variant(503.0), Variant(1), Variant(40.0), Variant(QStringLiteral("40")), Variant(QStringLiteral("J"))},
            {Variant(504.0), Variant(1), Variant(50.0), Variant(QStringLiteral("50")), Variant(QStringLiteral("J"))},
            {Variant(505.0), Variant(1), Variant(60.0), Variant(QStringLiteral("60")), Variant(QStringLiteral("J"))}});
    // The parameter condition limits the "B" to client 60. The other clients still get the empty
    // history registered in SetUp.
    db->OnContaining(QStringLiteral("HISTORICO_BLOQUEIO_CLIENTE H"))
        .WhenParam(QStringLiteral("CODIGO_CLIENTE"), Variant(60.0))
        .Returns({{"TIPO", ftString, 1}}, {{Variant(QStringLiteral("B"))}});
    TF_FaturamentoConsultaClienteSefaz f;
    QStringList consultados;
    // Stands in for the real query, so the outcome of each client is decided by its return value:
    // 0 prints HABILITADO, 1 BLOQUEADO and 9 NAO CONSULTADO. The XML is an output argument that is
    // filled for client 20 alone; clients 30 and 40 leave it empty, which shows later in their
    // occurrences.
    f.ConsultaCNPJ = [&](const QString& cnpj, const QString& uf, double empresa, QString& xml) -> int {
        consultados << cnpj;
        EXPECT_EQ(uf, QStringLiteral("SP"));
        EXPECT_EQ(empresa, 3);
        if (cnpj == QLatin1String("20")) {
            // The line breaks are bare line feeds here. The recorded occurrence is expected with
            // carriage return and line feed, so the text is converted between the reply and the
            // INSERT.
            xml = QStringLiteral("<retConsCad>\n<cStat>111</cStat>\n</retConsCad>");
            return 0;
        }
        if (cnpj == QLatin1String("30")) return 1;
        if (cnpj == QLatin1String("40")) return 9;
        // Reached by client 50. The form has to turn the exception into an error line and go on,
        // since client 60 comes after it and must still be listed.
        throw Exception(QStringLiteral("timeout"));
    };
    f.gerenciaConsultaClienteSefaz(77);

    // Natural persons and already blocked clients are never sent.
    EXPECT_EQ(consultados, (QStringList{QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50")}));
    // Blocked because of clients 30 and 60: one refused in this run, the other blocked beforehand.
    // The message holds their codes, joined by a carriage return in row order.
    EXPECT_TRUE(f.bloqueado);
    EXPECT_EQ(f.sMsg, QStringLiteral("30\r60"));
    // The one counted is client 40. Client 50, whose query threw, and client 60, which was not
    // sent although its line reads NAO CONSULTADO, do not add to the count.
    EXPECT_EQ(f.qtdeNaoConsultado, 1);

    const QStringList linhas = f.redtResultado->Lines().Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Ten lines are the top border, the heading, the line under it, six rows and the closing
    // border. The assertion stops the test here if the number differs, because the lines below are
    // read by index.
    ASSERT_EQ(linhas.size(), 10);
    EXPECT_EQ(linhas[1], QStringLiteral("| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |"));
    EXPECT_EQ(linhas[3], QStringLiteral("|     501|      10-CLIENTE 10            | HABILITADO      |     NAO    |"));
    EXPECT_EQ(linhas[4], QStringLiteral("|     502|      20-CLIENTE 20            | HABILITADO      |     NÃO    |"));
    EXPECT_EQ(linhas[5], QStringLiteral("|     502|      30-CLIENTE 30            | BLOQUEADO       |     SIM    |"));
    EXPECT_EQ(linhas[6], QStringLiteral("|     503|      40-CLIENTE 40            | NAO CONSULTADO  |     NÃO    |"));
    // The failed query of client 50 takes the place of its table row, so order 504 has no line of
    // its own and the row of order 505 follows at index 8.
    EXPECT_EQ(linhas[7], QStringLiteral("***ERRO NA CONSULTA A SEFAZ***"));
    EXPECT_EQ(linhas[8], QStringLiteral("|     505|      60-CLIENTE 60            | NAO CONSULTADO  |     SIM    |"));
    EXPECT_EQ(linhas[9], linhas[0]);
    // Each line in its colour, kept by the rich-text control itself, and plain.
    const TRtfText cores = f.redtResultado->Content();
    // The control must report one entry per printed line, so an index means the same line here as
    // in the texts above.
    ASSERT_EQ(cores.size(), 10u);
    // Pairs of line index and colour. Green marks enabled clients and red marks blocked ones and
    // the error line; the frame and the client that was not consulted stay black. Client 60 is red
    // although its status reads NAO CONSULTADO, so the block decides its colour. Index 2 is left
    // out and is not checked.
    const std::vector<std::pair<size_t, TColor>> esperadas = {
        {0, clBlack}, {1, clBlack}, {3, clGreen}, {4, clGreen}, {5, clRed}, {6, clBlack}, {7, clRed}, {8, clRed}, {9, clBlack}};
    for (const auto& [linha, cor] : esperadas) {
        // A single run means the whole line has one colour. With two or more runs, looking at the
        // first alone would say nothing about the rest of the line.
        ASSERT_EQ(cores[linha].size(), 1u) << linha;
        EXPECT_EQ(cores[linha][0].Color, cor) << linha;
        EXPECT_FALSE(cores[linha][0].Bold) << linha;
    }
    // The bar went through every row checked.
    EXPECT_EQ(f.barraProgressoConsulta->Max(), 6);
    EXPECT_EQ(f.barraProgressoConsulta->Position(), 6);
    EXPECT_EQ(f.lblConsultandoRomaneio->Caption(), QStringLiteral("Consultando o Romaneio... 77"));

    // A picture of the window as the check left it, for a person to look at.
    const QImage tela = f.Widget()->grab().toImage();
    ASSERT_FALSE(tela.isNull());
    EXPECT_TRUE(SalvaTela(tela, QStringLiteral("consulta_cliente_sefaz.png")));

    // The status of each order, in the column of the row's kind.
    const auto updates = db->FindAll(QStringLiteral("UPDATE /*PRG #9001*/ NORVA_VEN.PEDIDO"));
    // Six rows give four updates. Client 50, whose query threw, and client 60, blocked beforehand,
    // leave their orders 504 and 505 untouched.
    ASSERT_EQ(updates.size(), 4u);
    // Order, kind and status, in row order: H for the natural person and for reply 0, B for reply
    // 1 and N for reply 9. Order 502 is updated twice, kind 1 to H and kind 2 to B, so one result
    // must not overwrite the other.
    const std::vector<std::tuple<double, int, QString>> esperado = {
        {501, 1, QStringLiteral("H")}, {502, 1, QStringLiteral("H")}, {502, 2, QStringLiteral("B")}, {503, 1, QStringLiteral("N")}};
    for (size_t i = 0; i < updates.size(); ++i) {
        EXPECT_DOUBLE_EQ(updates[i]->Param(QStringLiteral("PEDIDO")).ToDouble(), std::get<0>(esperado[i]));
        EXPECT_EQ(updates[i]->Param(QStringLiteral("TIPO")).ToInt(), std::get<1>(esperado[i]));
        EXPECT_EQ(updates[i]->Param(QStringLiteral("SITUACAO")).ToString(), std::get<2>(esperado[i]));
    }
    const auto ocorrencias = db->FindAll(QStringLiteral("INTO NORVA_FIN.OCORRENCIA_CLIENTE"));
    // An occurrence is written for each query that returned, that is for clients 20, 30 and 40 in
    // this order. The natural person, the query that threw and the client already blocked have
    // none.
    ASSERT_EQ(ocorrencias.size(), 3u);
    EXPECT_EQ(ocorrencias[0]->Param(QStringLiteral("HISTORICO")).ToString(), QStringLiteral("Consulta Automática Sefaz"));
    EXPECT_EQ(ocorrencias[0]->Param(QStringLiteral("ARQUIVO")).ToString(),
              QStringLiteral("<retConsCad>\r\n<cStat>111</cStat>\r\n</retConsCad>"));
    // In this row 20 is both the client code and the CNPJ, so the check fixes the beginning of the
    // name without telling which of the two it comes from.
    EXPECT_TRUE(ocorrencias[0]->Param(QStringLiteral("NOME_ARQUIVO")).ToString().startsWith(QStringLiteral("20")));
    // Client 30 was answered without an XML. Its occurrence still exists, but has neither a file
    // nor a file name.
    EXPECT_TRUE(ocorrencias[1]->Param(QStringLiteral("ARQUIVO")).IsNullOrEmpty());
    EXPECT_TRUE(ocorrencias[1]->Param(QStringLiteral("NOME_ARQUIVO")).IsNullOrEmpty());
    EXPECT_TRUE(ocorrencias[2]->Param(QStringLiteral("HISTORICO")).ToString().startsWith(QStringLiteral("Não foi possível efetuar")));
    const auto bloqueios = db->FindAll(QStringLiteral("INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE"));
    // Client 30 alone gets a new blocking record. Client 60 was found blocked already, and its
    // block is not recorded a second time.
    ASSERT_EQ(bloqueios.size(), 1u);
    EXPECT_DOUBLE_EQ(bloqueios[0]->Param(QStringLiteral("CODIGO_CLIENTE")).ToDouble(), 30.0);
}

// The real registration query through the e-document manager (a loopback fake of it):
// what each kind of reply makes of a legal-entity client. Nothing that failed to come back
// may pass as an enabled or exempt client.
TEST_F(ConsultaSefaz, TheManagersRegistrationReplyDecidesTheLine)
{
    // A local HTTP server plays the manager, and the form keeps its own query because ConsultaCNPJ
    // is not replaced in this test. This way the building of the request and the reading of the
    // reply are exercised together with the printed line.
    HttpTestServer manager;
    ASSERT_TRUE(manager.Listen());
    // Captured by reference, so the handler sees the value the loop has set for the current case
    // at the moment a request arrives.
    QString resposta;
    manager.Handler = [&resposta](const HttpTestRequest& r) {
        HttpTestResponse resp;
        // The handler answers 404 unless method, address, query order, group header and Basic
        // authorization are all as expected. A malformed request therefore shows up as NAO
        // CONSULTADO and fails the first three cases. The same branch serves the case with an
        // empty reply, which stands for a manager that does not find the client.
        if (r.method != "GET" || r.target != "/ManagerAPIWeb/nfe/conscad?grupo=DEMO&cnpj=99888777000166&CNPJConsCad=20&UF=SP"
            || r.Header("grupo") != "DEMO" || !r.Header("authorization").startsWith("Basic ") || resposta.isEmpty()) {
            resp.status = 404;
            return resp;
        }
        resp.body = resposta.toUtf8();
        return resp;
    };
    // Builds a registration reply in which only the reply code and the client's situation vary.
    // With code 111, situation 1 leads to HABILITADO and 2 to BLOQUEADO; code 259 with an empty
    // situation leads to ISENTO.
    const auto cadastro = [](const char* cStat, const char* cSit) {
        return QStringLiteral("<retConsCad><infCons><cStat>%1</cStat><xMotivo>Consulta</xMotivo>"
                              "<infCad><IE>1</IE><CNPJ>20</CNPJ><UF>SP</UF><cSit>%2</cSit><xNome>CLIENTE 20</xNome></infCad>"
                              "</infCons></retConsCad>")
            .arg(QString::fromLatin1(cStat), QString::fromLatin1(cSit));
    };
    // One reply and what must follow from it. The text in linha is the tail of the printed row,
    // after the client column. The number of blocking records also gives the expected blocked
    // flag: more than zero means blocked.
    struct Caso {
        const char* nome;
        bool comParametros;
        QString resposta;
        const char* linha;
        const char* situacao;
        int naoConsultados;
        size_t bloqueios;
    };
    // The first three cases carry a usable reply. The last three have none, each for another
    // reason, and must all end alike: status N, one client not consulted and no block. The exempt
    // client is saved as H, the same status as an enabled one.
    const std::vector<Caso> casos = {
        {"enabled", true, cadastro("111", "1"), " HABILITADO      |     NÃO    |", "H", 0, 0},
        {"not enabled", true, cadastro("111", "2"), " BLOQUEADO       |     SIM    |", "B", 0, 1},
        {"other reply code", true, cadastro("259", ""), " ISENTO          |     NÃO    |", "H", 0, 0},
        {"manager answers 404", true, QString(), " NAO CONSULTADO  |     NÃO    |", "N", 1, 0},
        {"manager exception", true, QStringLiteral("EspdManNFeException: falha"), " NAO CONSULTADO  |     NÃO    |", "N", 1, 0},
        {"no e-document settings", false, QString(), " NAO CONSULTADO  |     NÃO    |", "N", 1, 0},
    };
    // One legal entity, so the query is really made; a natural person would be printed as enabled
    // without a request. The rule is registered once and keeps serving every pass of the loop.
    Linhas({{Variant(501.0), Variant(1), Variant(20.0), Variant(QStringLiteral("20")), Variant(QStringLiteral("J"))}});
    // The registration cache stays empty for the whole test. A reply found there would be one from
    // another case, and the count of requests at the end relies on the manager being asked again
    // each time.
    db->OnContaining(QStringLiteral("FROM NORVA.CACHE_CADASTRO WHERE CNPJ")).ReturnsNothing({{"XML", ftString, 4000}});
    db->OnContaining(QStringLiteral("INSERT INTO NORVA.CACHE_CADASTRO")).Affects(1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Drops the statements logged by the previous case, so the counts below belong to this
        // case alone. The scripted answers are not affected.
        db->ClearLog();
        resposta = c.resposta;
        const QStringList colunas = {QStringLiteral("CGC"), QStringLiteral("UF"), QStringLiteral("CODIGO_EMPRESA"),
                                     QStringLiteral("EDOC_HOST"), QStringLiteral("EDOC_PORTA"), QStringLiteral("EDOC_GRUPO"),
                                     QStringLiteral("EDOC_USUARIO"), QStringLiteral("EDOC_SENHA"), QStringLiteral("MENSAGEIRO"),
                                     QStringLiteral("CAMINHO_CERTIFICADO"), QStringLiteral("SENHA_CERTIFICADO")};
        ScriptRows parametros;
        // The case without settings leaves the result empty, which is how a company with no
        // e-document parameters looks to the form. In the other cases the host and port point to
        // the local server, whose port is known only at run time.
        if (c.comParametros)
            parametros.push_back({Variant(QStringLiteral("99888777000166")), Variant(QStringLiteral("MS")), Variant(3.0),
                                  Variant(QStringLiteral("127.0.0.1")), Variant(QString::number(manager.Port())),
                                  Variant(QStringLiteral("DEMO")), Variant(QStringLiteral("demo")), Variant(QStringLiteral("demo")),
                                  Variant(QStringLiteral("M")), Variant(QString()), Variant(QString())});
        // Registered anew in each pass, so that the last case gets no row even though the earlier
        // ones were given settings.
        db->OnContaining(QStringLiteral("FROM NORVA_FIS.EMPRESA E, NORVA_NFE.PARAMETROS P"))
            .Returns({"CGC", "UF", {"CODIGO_EMPRESA", ftFloat}, "EDOC_HOST", "EDOC_PORTA", "EDOC_GRUPO", "EDOC_USUARIO",
                      "EDOC_SENHA", "MENSAGEIRO", "CAMINHO_CERTIFICADO", "SENHA_CERTIFICADO"},
                     std::move(parametros));

        // A new form per case keeps the printed lines, the count and the blocked flag from
        // carrying over.
        TF_FaturamentoConsultaClienteSefaz f;
        f.gerenciaConsultaClienteSefaz(77);

        const QStringList linhas = f.redtResultado->Lines().Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // The frame takes four lines, as in the test with six rows, and the single order takes the
        // fifth, at index 3.
        ASSERT_EQ(linhas.size(), 5);
        EXPECT_EQ(linhas[3], QStringLiteral("|     501|      20-CLIENTE 20            |") + QString::fromUtf8(c.linha));
        EXPECT_EQ(f.qtdeNaoConsultado, c.naoConsultados);
        EXPECT_EQ(f.bloqueado, c.bloqueios > 0);
        const auto updates = db->FindAll(QStringLiteral("UPDATE /*PRG #9001*/ NORVA_VEN.PEDIDO"));
        ASSERT_EQ(updates.size(), 1u);
        EXPECT_EQ(updates[0]->Param(QStringLiteral("SITUACAO")).ToString(), QString::fromLatin1(c.situacao));
        // The reply the manager gave is kept as the evidence of the check.
        const auto ocorrencias = db->FindAll(QStringLiteral("INTO NORVA_FIN.OCORRENCIA_CLIENTE"));
        ASSERT_EQ(ocorrencias.size(), 1u);
        // The reply is stored whole, including the exception text that is no XML. For the 404 and
        // for missing settings the expected reply is empty, and so must the stored file be.
        EXPECT_EQ(ocorrencias[0]->Param(QStringLiteral("ARQUIVO")).ToString(), c.resposta);
        // Compared in both directions: the failure wording must be there when the client was not
        // consulted, and must be absent when a usable reply came.
        EXPECT_EQ(ocorrencias[0]->Param(QStringLiteral("HISTORICO")).ToString().startsWith(QStringLiteral("Não foi possível")),
                  c.naoConsultados > 0);
        EXPECT_EQ(db->FindAll(QStringLiteral("INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE")).size(), c.bloqueios);
    }
    // Without settings nothing was asked; every other case asked once.
    EXPECT_EQ(manager.Requests.size(), static_cast<qsizetype>(casos.size() - 1));
}

TEST_F(ConsultaSefaz, NoRowToCheckSaysSo)
{
    // The count from SetUp is 2 while the list comes back empty, so the check starts and finds no
    // row. The window is still shown once, with this message in place of the table.
    Linhas({});
    TF_FaturamentoConsultaClienteSefaz f;
    f.gerenciaConsultaClienteSefaz(77);
    EXPECT_EQ(f.redtResultado->Lines().Text().trimmed(), QStringLiteral("NÃO EXISTEM PEDIDOS PARA CONSULTAR"));
    EXPECT_EQ(modal.Shown().size(), 1);
}

// validarPedidosSemConsulta has three ways out, taken here in turn on the same form: it aborts
// when the user lacks the right, returns false when the login is cancelled, and returns true after
// a correct password.
TEST_F(ConsultaSefaz, TheReleaseNeedsTheRightAndANewLogin)
{
    db->SetUser(QStringLiteral("OPERADOR"));
    db->AddUser(QStringLiteral("OPERADOR"), QStringLiteral("certa"));
    db->OnContaining(QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL")).Returns({"DUMMY"}, {{Variant(QStringLiteral("X"))}});
    TF_FaturamentoConsultaClienteSefaz f;

    db->OnContaining(QStringLiteral("SELECT libera_pedido_sem_sintegra")).Returns({"libera_pedido_sem_sintegra"}, {{Variant(0.0)}});
    // Without the right the user gets the message and the call ends with EAbort, not with false.
    // The login window must not have opened by then, because the right is checked before the
    // password is asked.
    dialogs.Expect(QStringLiteral("Usuário sem permissão para Liberar Romaneio"));
    EXPECT_THROW(f.validarPedidosSemConsulta(), EAbort);
    EXPECT_TRUE(modal.Shown().isEmpty());

    db->OnContaining(QStringLiteral("SELECT libera_pedido_sem_sintegra")).Returns({"libera_pedido_sem_sintegra"}, {{Variant(1.0)}});
    modal.On(QStringLiteral("TF_ExpedicaoLogin"), [](TForm&) { return mrCancel; });
    EXPECT_FALSE(f.validarPedidosSemConsulta());

    // Plays the user at the login window. The user name is already filled in with the session's
    // own user, so the password is all that is typed. Returning mrNone leaves the result to the
    // form's OK button.
    modal.On(QStringLiteral("TF_ExpedicaoLogin"), [](TForm& form) {
        auto& login = static_cast<TF_ExpedicaoLogin&>(form);
        EXPECT_EQ(login.Usuario->Text(), QStringLiteral("OPERADOR"));
        login.Senha->Text(QStringLiteral("certa"));
        login.B_OK->Click();
        return mrNone;
    });
    EXPECT_TRUE(f.validarPedidosSemConsulta());
    // The right is looked up through the database's own USER function, so it belongs to the
    // connected session and not to a name typed on the screen.
    EXPECT_TRUE(db->Find(QStringLiteral("SELECT libera_pedido_sem_sintegra"))->Normalized.contains(QStringLiteral("trim(user)"), Qt::CaseInsensitive));
    SemSenhaNosComandos(db.db(), QStringLiteral("certa"));
}

TEST_F(ConsultaSefaz, AWrongPasswordKeepsTheReLoginOpen)
{
    db->SetUser(QStringLiteral("OPERADOR"));
    db->AddUser(QStringLiteral("OPERADOR"), QStringLiteral("certa"));
    db->OnContaining(QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL")).Returns({"DUMMY"}, {{Variant(QStringLiteral("X"))}});
    // Created here rather than by the form that needs it, so the script can look at the same
    // object that ShowModal runs on and the test can read it after closing.
    TF_ExpedicaoLogin login;
    modal.On(QStringLiteral("TF_ExpedicaoLogin"), [&](TForm&) {
        EXPECT_FALSE(login.Conectou);
        EXPECT_EQ(login.ActiveControl(), login.Senha);
        login.Senha->Text(QStringLiteral("errada"));
        login.B_OK->Click();
        // mrNone keeps the window open after the wrong password. The second attempt, made in the
        // same window, is the one that ends it with mrOk.
        EXPECT_EQ(login.ModalResult(), mrNone);
        EXPECT_FALSE(login.Conectou);
        EXPECT_TRUE(login.Senha->Text().isEmpty()); // the password is not kept
        login.Senha->Text(QStringLiteral("certa"));
        login.B_OK->Click();
        return mrNone;
    });
    // The expected message is announced before ShowModal, because the clicks of the script above
    // run inside that call.
    dialogs.Expect(QStringLiteral("Senha e usuário não combinam !"));
    EXPECT_EQ(login.ShowModal(), mrOk);
    EXPECT_TRUE(login.Conectou);
    EXPECT_TRUE(login.Senha->Text().isEmpty());
    EXPECT_EQ(db->User(), QStringLiteral("OPERADOR")); // the main connection is untouched
    SemSenhaNosComandos(db.db(), QStringLiteral("certa"));
    // The rejected password must stay out of the statements just as the accepted one must.
    SemSenhaNosComandos(db.db(), QStringLiteral("errada"));
}

// ---------------------------------------------------------------- weight verification

class VerificaPeso : public ::testing::Test {
protected:
    // Has to be declared before db, which is a reference into it: members are initialised in the
    // order of their declaration.
    FaturamentoScript s;
    ScopedScriptedDatabase& db = s.db;
    DialogScript dialogs;
    ModalScript modal;
    // Set in SetUp to the billing form that the script creates, and destroyed through the script
    // in TearDown. The forms under test are built on it and read its queries, so it must outlive
    // them.
    TF_Faturamento* fat = nullptr;

    // Prepares the billing form as it stands when a weighing diverges: load list 77 of company 3,
    // weighing 900 with a net weight of 8765.5, and 10000 shipped. The difference is 8765.5 -
    // 10000 = -1234.5, the number the tests look for.
    void SetUp() override
    {
        fat = &s.Cria();
        AbreComLinhas(db.db(), fat->Q_Romaneio, QStringLiteral("ROMANEIO"), {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA"}, {{Variant(77.0), Variant(3.0)}});
        // Limits of the company, 50 and 30. They are used when the fleet query below returns no
        // row, as the justification window shows.
        AbreComLinhas(db.db(), fat->Q_Parametros, QStringLiteral("PARAMETROS"), {"PESO_MAXIMO_BALANCAO", "PESO_MINIMO_BALANCAO"}, {{Variant(50.0), Variant(30.0)}});
        AbreComLinhas(db.db(), fat->Q_Pesagem, QStringLiteral("PESAGEM"), {"ID_PESAGEM", "PESO_LIQUIDO_PESAGEM", "PESAGEM_LOCAL_EMBARQUE"},
                      {{Variant(900.0), Variant(8765.5), Variant(0)}});
        // Opened, and reopened by the release, for the weighing.
        fat->Q_PesoRomaneios.Close();
        // The SQL is replaced by a short one with the same parameter, so that closing and opening
        // the query again finds the same scripted answer.
        fat->Q_PesoRomaneios.SQL.Text(QStringLiteral("SELECT * FROM TESTE.PESOROMANEIOS WHERE ID_PESAGEM = :ID_PESAGEM"));
        db->OnContaining(QStringLiteral("SELECT * FROM TESTE.PESOROMANEIOS WHERE"))
            .Returns({"PESO_TOTAL_EXPEDIDO", {"ROMANEIO", ftString, 200}}, {{Variant(10000.0), Variant(QStringLiteral("77, 78"))}});
        fat->Q_PesoRomaneios.ParamByName(QStringLiteral("ID_PESAGEM")).AsFloat(900);
        fat->Q_PesoRomaneios.Open();
        fat->Q_PesoTipoFrota.SQL.Text(QStringLiteral("SELECT * FROM TESTE.FROTA WHERE ID_PESAGEM = :ID_PESAGEM"));
        db->OnContaining(QStringLiteral("SELECT * FROM TESTE.FROTA")).ReturnsNothing({"PESO_MAXIMO_FROTA_BALANCAO", "PESO_MINIMO_FROTA_BALANCAO"});
        // The session belongs to OPERADOR, while the password dialog is answered by SUPERVISOR.
        // With two different names the tests can tell whose right is looked up and who is recorded
        // as having released the weight.
        db->SetUser(QStringLiteral("OPERADOR"));
        db->AddUser(QStringLiteral("SUPERVISOR"), QStringLiteral("segredo"));
        db->OnContaining(QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL")).Returns({"DUMMY"}, {{Variant(QStringLiteral("X"))}});
        // No mail settings unless a test gives them: the release is not mailed.
        db->OnContaining(QStringLiteral("E.mail_faturamento_saida")).ReturnsNothing({"smtp"});
        // The statements of the set-up are dropped, so Count and Find in the tests see only what
        // the test itself caused.
        db->ClearLog();
    }
    void TearDown() override
    {
        // Destroying the billing form may run statements that no test has scripted, so unknown SQL
        // is tolerated from here on. This has to come before Destroi.
        db->AllowUnmatched(true);
        s.Destroi();
    }
    void Login()
    {
        // Registers the answer of the password dialog; call it before the release button is
        // clicked. As in the other login script, mrNone leaves the outcome to the OK button.
        modal.On(QStringLiteral("TF_Verifica_Senha"), [](TForm& form) {
            auto& l = static_cast<TF_Verifica_Senha&>(form);
            l.Usuario->Text(QStringLiteral("SUPERVISOR"));
            l.Senha->Text(QStringLiteral("segredo"));
            l.B_OK->Click();
            return mrNone;
        });
    }
    void Direito(double valor)
    {
        // Scripts the right to release a divergent load for whoever logs in: 0 refuses and 1
        // allows.
        db->OnContaining(QStringLiteral("SELECT F.LIBERA_CARREGAMENTO_DIVERGENTE"))
            .Returns({"LIBERA_CARREGAMENTO_DIVERGENTE"}, {{Variant(valor)}});
    }
};

TEST_F(VerificaPeso, ShowsTheNegativeDifferenceAndClosingWithoutReleaseIsNotOk)
{
    TF_VerificaPeso f(fat);
    modal.On(QStringLiteral("TF_VerificaPeso"), [&](TForm&) {
        // Brazilian format with three decimals: a dot for the thousands and a comma for the
        // decimals, so -1234.5 is shown as -1.234,500. The sign is kept, which tells a load
        // weighing less than was shipped from one weighing more.
        EXPECT_EQ(f.lbl_dif_peso_bruto->Caption(), QStringLiteral("-1.234,500"));
        EXPECT_DOUBLE_EQ(f.diferenca, -1234.5);
        EXPECT_TRUE(f.gbDiferenca->Visible());
        EXPECT_FALSE(f.gbDiferencaLocalEmbarque->Visible());
        f.B_Sair->Click();
        return mrNone;
    });
    // Any result but mrOk means that the weight was not released. Leaving the window also closes
    // the two queries of the billing form, so a new verification has to open them again.
    EXPECT_NE(f.ShowModal(), mrOk);
    EXPECT_FALSE(fat->Q_Pesagem.Active());
    EXPECT_FALSE(fat->Q_PesoRomaneios.Active());
}

TEST_F(VerificaPeso, AUserWithoutTheRightCannotRelease)
{
    Login();
    Direito(0);
    TF_VerificaPeso f(fat);
    modal.On(QStringLiteral("TF_VerificaPeso"), [&](TForm&) {
        // Clicked through Clica, so an abort raised by the refusal is handled as it is in the
        // running application and does not leave the script. The window must remain open
        // afterwards, and the script then cancels it.
        Clica(f.btnLiberarDivergencia);
        EXPECT_EQ(f.ModalResult(), mrNone);
        return mrCancel;
    });
    dialogs.Expect(QStringLiteral("Usuário sem permissão para Liberar Divergência de Peso!"));
    EXPECT_EQ(f.ShowModal(), mrCancel);
    // The right is that of the user who logged in at the dialog, SUPERVISOR, and not of the
    // session's user OPERADOR.
    EXPECT_EQ(db->Find(QStringLiteral("LIBERA_CARREGAMENTO_DIVERGENTE"))->Param(QStringLiteral("USERNAME")),
              Variant(QStringLiteral("SUPERVISOR")));
    EXPECT_EQ(db->Count(QStringLiteral("UPDATE /*PRG#8978*/")), 0);
}

TEST_F(VerificaPeso, ARefusedLoginDoesNothing)
{
    modal.On(QStringLiteral("TF_Verifica_Senha"), [](TForm&) { return mrCancel; });
    TF_VerificaPeso f(fat);
    modal.On(QStringLiteral("TF_VerificaPeso"), [&](TForm&) {
        Clica(f.btnLiberarDivergencia);
        return mrCancel;
    });
    f.ShowModal();
    // Without a login there is no user to check, so the right must not even be queried.
    EXPECT_EQ(db->Count(QStringLiteral("LIBERA_CARREGAMENTO_DIVERGENTE")), 0);
}

// The whole chain of a release: login, right, justification and UPDATE, with one window opened
// from within the other. Saving the justification closes its window, which in turn ends the
// verification with mrOk.
TEST_F(VerificaPeso, AJustifiedReleaseIsRecordedOnTheWeighingAndEndsWithOk)
{
    Login();
    Direito(1);
    // Two rows, because load lists 77 and 78 share weighing 900 and the UPDATE goes by ID_PESAGEM.
    db->OnContaining(QStringLiteral("UPDATE /*PRG#8978*/ NORVA_VEN.ROMANEIO")).Affects(2);
    TF_VerificaPeso f(fat);
    modal.On(QStringLiteral("TF_PesagemJustificativaDivergenciaCarregamento"), [](TForm& form) {
        auto& j = static_cast<TF_PesagemJustificativaDivergenciaCarregamento&>(form);
        // The net weight is shown in whole kilos, so 8765.5 is rounded up to 8.766, whereas the
        // difference keeps its three decimals.
        EXPECT_EQ(j.pnlLin[0]->Caption(), QStringLiteral("8.766 Kg"));
        EXPECT_EQ(j.pnlLin[2]->Caption(), QStringLiteral("-1.234,500 Kg"));
        EXPECT_EQ(j.pnlLin[3]->Caption(), QStringLiteral("50 Kg")); // no fleet limits: the company's
        EXPECT_EQ(j.pnlLin[4]->Caption(), QStringLiteral("30 Kg"));
        EXPECT_EQ(j.dadosJustificativa.romaneio, QStringLiteral("77, 78"));
        // Nine characters, of which six are blanks, so the text is too short whether or not the
        // blanks count. The window must stay open with nothing saved, ready for the second text.
        j.memoJustificativa->Text(QStringLiteral("   abc   "));
        Clica(j.btnGravar);
        EXPECT_EQ(j.ModalResult(), mrNone);
        // Twelve characters without the outer blanks, enough for the minimum of ten. The UPDATE is
        // expected to receive the text as typed, blanks included.
        j.memoJustificativa->Text(QStringLiteral(" Balança 2 ok "));
        Clica(j.btnGravar);
        return mrNone;
    });
    modal.On(QStringLiteral("TF_VerificaPeso"), [&](TForm&) {
        Clica(f.btnLiberarDivergencia);
        return mrNone;
    });
    dialogs.Expect(QStringLiteral("A justificativa deverá conter pelo menos 10 (Dez) caracteres!"));
    EXPECT_EQ(f.ShowModal(), mrOk);
    const ExecutedStatement* st = db->Find(QStringLiteral("UPDATE /*PRG#8978*/ NORVA_VEN.ROMANEIO"));
    ASSERT_TRUE(st);
    EXPECT_EQ(st->Param(QStringLiteral("USUARIO")), Variant(QStringLiteral("SUPERVISOR")));
    EXPECT_EQ(st->Param(QStringLiteral("JUSTIFICATIVA")), Variant(QStringLiteral(" Balança 2 ok ")));
    EXPECT_DOUBLE_EQ(st->Param(QStringLiteral("ID_PESAGEM")).ToDouble(), 900.0);
    EXPECT_TRUE(st->Normalized.contains(QStringLiteral("data_liberacao_peso = sysdate"), Qt::CaseInsensitive));
    // Executing the UPDATE is not enough: it must be committed by the time the window has closed,
    // or the release would be lost with the session.
    EXPECT_TRUE(st->Committed());
    SemSenhaNosComandos(db.db(), QStringLiteral("segredo"));
}

TEST_F(VerificaPeso, AFailedSaveKeepsTheJustificationOpen)
{
    Login();
    Direito(1);
    // The database refuses the UPDATE as if another session held the row. The right and the text
    // are in order, so the failed save is all that can keep the release from going through.
    db->OnContaining(QStringLiteral("UPDATE /*PRG#8978*/ NORVA_VEN.ROMANEIO")).Fails(QStringLiteral("ORA-00054: resource busy"));
    TF_VerificaPeso f(fat);
    modal.On(QStringLiteral("TF_PesagemJustificativaDivergenciaCarregamento"), [](TForm& form) {
        auto& j = static_cast<TF_PesagemJustificativaDivergenciaCarregamento&>(form);
        j.memoJustificativa->Text(QStringLiteral("Balança em manutenção"));
        Clica(j.btnGravar);
        // The window stays open after the failure and the typed text can be saved again. When it
        // is cancelled instead, the verification window must not take that for a release, which
        // the check on its own result confirms.
        EXPECT_EQ(j.ModalResult(), mrNone);
        return mrCancel;
    });
    modal.On(QStringLiteral("TF_VerificaPeso"), [&](TForm&) {
        Clica(f.btnLiberarDivergencia);
        EXPECT_EQ(f.ModalResult(), mrNone);
        return mrCancel;
    });
    // Only the beginning of the message is fixed, as what follows the line break is left open to
    // the error text.
    dialogs.ExpectContaining(QStringLiteral("Operação Cancelada! Erro ao gravar justificativa. \r"));
    EXPECT_EQ(f.ShowModal(), mrCancel);
}

// ---------------------------------------------------------------- anticipated invoice

class Antecipado : public VerificaPeso {};

TEST_F(Antecipado, ATypedCandidateIsChosenAndAnUnknownOneClearsTheChoice)
{
    // The two rules share one SQL fragment and differ in the typed number: 1234 is a candidate, 1
    // is not. What the form must keep is the sequential 9876, not the invoice number.
    db->OnContaining(QStringLiteral("AND NS.NOTA_SAIDA = :VALOR"))
        .WhenParam(QStringLiteral("VALOR"), Variant(1234.0))
        .Returns({"NOTA_SAIDA", {"DATA_SAIDA", ftString, 10}, "SEQUENCIAL_NOTA_SAIDA"},
                 {{Variant(1234.0), Variant(QStringLiteral("10/03/2026")), Variant(9876.0)}});
    db->OnContaining(QStringLiteral("AND NS.NOTA_SAIDA = :VALOR"))
        .WhenParam(QStringLiteral("VALOR"), Variant(1.0))
        .ReturnsNothing({"NOTA_SAIDA", "DATA_SAIDA", "SEQUENCIAL_NOTA_SAIDA"});
    TF_FaturamentoAntecipadoContainer f(fat);
    modal.On(QStringLiteral("TF_FaturamentoAntecipadoContainer"), [&](TForm&) {
        EXPECT_EQ(f.SequencialNotaFiscalAntecipada, 0);
        f.edtNotaFiscal->Text(QStringLiteral("1234"));
        // The exit handler is called directly, as when the focus leaves the field, so the result
        // does not depend on focus events during the test.
        f.edtNotaFiscalExit(f.edtNotaFiscal);
        EXPECT_EQ(f.SequencialNotaFiscalAntecipada, 9876);
        EXPECT_EQ(f.txtNotaFiscal->Caption(), QStringLiteral("1234-10/03/2026"));
        f.edtNotaFiscal->Text(QStringLiteral("1"));
        f.edtNotaFiscalExit(f.edtNotaFiscal);
        // An unknown number must not leave the earlier choice standing. The sequential, the typed
        // text and the label are all cleared, otherwise confirming now would bill against invoice
        // 1234.
        EXPECT_EQ(f.SequencialNotaFiscalAntecipada, 0);
        EXPECT_TRUE(f.edtNotaFiscal->Text().isEmpty());
        EXPECT_TRUE(f.txtNotaFiscal->Caption().isEmpty());
        // Chosen again, because the unknown number has just cleared the choice and the
        // confirmation needs one.
        f.edtNotaFiscal->Text(QStringLiteral("1234"));
        f.edtNotaFiscalExit(f.edtNotaFiscal);
        f.B_Confirma->Click();
        return mrNone;
    });
    dialogs.Expect(QStringLiteral("ATENÇÃO! Nota Fiscal não localizada. Por favor verifique."));
    EXPECT_EQ(f.ShowModal(), mrOk);
    // The sequential stays on the form after it closes, so whoever opened the window can read it
    // there.
    EXPECT_EQ(f.SequencialNotaFiscalAntecipada, 9876);
    const ExecutedStatement* st = db->Find(QStringLiteral("AND NS.NOTA_SAIDA = :VALOR"));
    // The load list comes from the row opened on the billing form in SetUp, so the candidates are
    // searched for that list. The second check limits them to invoices not yet tied to a billed
    // order.
    EXPECT_DOUBLE_EQ(st->Param(QStringLiteral("SEQUENCIAL_ROMANEIO")).ToDouble(), 77.0);
    EXPECT_TRUE(st->Normalized.contains(QStringLiteral("ns.sequencial_pedido_faturado is null"), Qt::CaseInsensitive));
}

TEST_F(Antecipado, LeavingClearsTheChoiceAndTheLookupNeedsBothDates)
{
    // The focus may leave the empty number field on its way to the dates.
    db->OnContaining(QStringLiteral("AND NS.NOTA_SAIDA = :VALOR")).ReturnsNothing({"NOTA_SAIDA", "DATA_SAIDA", "SEQUENCIAL_NOTA_SAIDA"});
    // Allowed rather than expected: whether the message appears depends on how the focus moves,
    // and both courses are acceptable here.
    dialogs.Allow(QStringLiteral("ATENÇÃO! Nota Fiscal não localizada. Por favor verifique."));
    TF_FaturamentoAntecipadoContainer f(fat);
    modal.On(QStringLiteral("TF_FaturamentoAntecipadoContainer"), [&](TForm&) {
        // The period filter starts ticked and no date has been typed, so the click on the lookup
        // button must stop at the message about the two dates.
        EXPECT_TRUE(f.ckbPeriodo->Checked());
        f.btnNotaFiscal->Click();
        // Set by hand, so that leaving has a choice to clear. Zero afterwards means that no
        // invoice was chosen.
        f.SequencialNotaFiscalAntecipada = 5;
        f.B_Sair->Click();
        return mrNone;
    });
    dialogs.Expect(QStringLiteral("ATENÇÃO! É necessário preencher a Data Inicial e a Data Final. Por favor verifique."));
    EXPECT_NE(f.ShowModal(), mrOk);
    EXPECT_EQ(f.SequencialNotaFiscalAntecipada, 0);
}

} // namespace

#include "framework/bases/C_FiltroGlobal.h"
#include "finance/boleto/U_MensagemNossoNumero.h"
#include "framework/dialogs/U_Login_Confirmacao.h"
#include "framework/dialogs/U_Notify.h"
#include "framework/dialogs/U_RelatorioExportar.h"
#include "framework/dialogs/C_Print_Form5.h"
#include "framework/dialogs/U_Preview.h"
#include "framework/bases/C_Global_Form5.h"
#include "framework/bases/C_Global_Form7.h"
#include "shipping/U_Faturamento_Impressao_Parametros.h"
#include "shipping/U_DocumentosInconsistentes.h"
#include "shipping/U_Faturamento_Consulta_Pedidos.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "shipping/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "shipping/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"
#include "shipping/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "shipping/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "shipping/U_Gera_Nota_Saida.h"
#include "shipping/U_Gera_Nota_Saida_Produto.h"
#include "shipping/U_ControlePallet.h"
#include "shipping/U_ExportacaoProdutosExpedidos.h"
#include "shipping/U_FaturamentoRemessaFormacaoLote.h"
#include "shell/U_Erro.h"
#include "shell/U_ProcessarContabilizacaoInconsistencia.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "platform/ui/FormReader.h"
#include "shipping/freight/U_Fretes_CTRC.h"
#include "shipping/freight/U_Fretes_CTRC_Detalhe.h"
#include "shipping/freight/U_Fretes_CTRC_Titulo.h"
#include "shipping/freight/U_Frete_CTRC_Nota.h"
#include "shipping/freight/U_ManifestoCarga.h"
#include "shipping/freight/U_ManifestoCargaDetalhe.h"
#include "shipping/freight/U_GerarFrete.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "billing/invoiced/U_Nota_Faturada_CTRC.h"
#include "billing/invoiced/U_AtualizaObservacaoNota.h"
#include "billing/invoiced/U_Nota_Fiscal_Cancela.h"
#include "edoc/manager/U_eDoc.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/bases/C_FiltroGlobal2.h"
#include "framework/bases/C_DetailGrid2.h"
#include "framework/bases/C_DetailGrid5.h"
#include "framework/bases/C_DetailGrid7.h"
#include "framework/bases/C_EntryGrid2.h"
#include "framework/bases/C_EntryGrid5.h"
#include "framework/bases/C_Filter.h"
#include "framework/bases/C_Form.h"
#include "framework/bases/C_Form5.h"
#include "framework/dialogs/C_Consult_Form.h"
#include "framework/dialogs/C_Consult_Form5.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_MotivoSintegra.h"
#include "orders/U_DigitacaoPedidoCancelamento.h"
#include "orders/U_DigitacaoPedidoMover.h"
#include "finance/payables/U_Solicita_Alteracao_Limite_Credito.h"
#include "orders/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "orders/U_DigitacaoPedidoConsultaSaldo.h"
#include "orders/U_DigitacaoPedidoParametroRelatorio.h"
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

// Every form created from a description: a class, property or member name the reader
// does not know fails here with the description's name and line.
TEST(FormDescriptions, EveryDescribedFormIsCreated)
{
    // One scripted database serves the creation of every form. Unknown SQL is tolerated, and the
    // answers below exist for the forms that read data while they are being created.
    ScopedScriptedDatabase db;
    // The billing screen opens its company list (and reads its settings) when created.
    db->AllowUnmatched(true);
    db->OnContaining(QStringLiteral("PERMISSAO_EMPRESA"))
        .Returns({"CODIGO_EMPRESA", "RAZAO_SOCIAL", "CODIGO_PAIS"}, {{Variant(3.0), Variant("(03) EMPRESA"), Variant(55.0)}});
    // The order detail's price-release list names its companies as one column.
    db->OnContaining(QStringLiteral("/*PRG#295*/ EMPRESA.CODIGO_EMPRESA"))
        .Returns({"CODIGO_EMPRESA", "EMPRESA"}, {{Variant(3.0), Variant("(03) EMPRESA")}});
    // The accounting-inconsistency list names the current company when created.
    db->OnContaining(QStringLiteral("Get_Empresa")).Returns({"EMPRESA"}, {{Variant(1)}});
    db->OnContaining(QStringLiteral("RAZAO_SOCIAL NOME from NORVA_FIS.EMPRESA")).Returns({"NOME"}, {{Variant(QStringLiteral("EMPRESA"))}});
    // Each form with the fewest components its description holds.
    struct Forma {
        // The count is a lower bound, so adding components to a form does not break the test,
        // while a description that loads without its components does. The function gives back a
        // new form that belongs to the caller.
        const char* classe;
        int minimo;
        std::function<TForm*()> cria;
    };
    // Forms that depend on another one get it built inside their function. Where a reference to a
    // screen or data source is passed, that object is mostly held in a static, so it still exists
    // after the function has returned and the form is in use. To add a form, add a row with its
    // class name, its minimum and the way to create it.
    const std::vector<Forma> formas = {
        {"TF_FaturamentoConsultaClienteSefaz", 4, [] { return new TF_FaturamentoConsultaClienteSefaz(nullptr); }},
        {"TF_Notify", 4, [] { return new TF_Notify(nullptr); }},
        {"TF_Faturamento_Impressao_Parametros", 4, [] { return new TF_Faturamento_Impressao_Parametros(nullptr); }},
        {"TF_VerificaPeso", 4, [] { return new TF_VerificaPeso(nullptr); }},
        {"TF_FiltroGlobal", 4, [] { return new TF_FiltroGlobal(nullptr); }},
        {"TF_Faturamento", 4, [] { return new TF_Faturamento(Application); }},
        {"TF_Login_Confirmacao", 4, [] { return new TF_Login_Confirmacao(nullptr); }},
        {"TF_MensagemNossoNumero", 2, [] { return new TF_MensagemNossoNumero(static_cast<TComponent*>(nullptr)); }},
        {"TF_Global_Form5", 4, [] { return new TF_Global_Form5(static_cast<TComponent*>(nullptr)); }},
        {"TCF_Global_Form7", 4, [] { return new TCF_Global_Form7(static_cast<TComponent*>(nullptr)); }},
        {"TF_Preview", 4, [] { return new TF_Preview(static_cast<TComponent*>(nullptr)); }},
        {"TF_Print_Form", 4, [] { return new TF_Print_Form(nullptr); }},
        {"TF_Print_Form5", 4, [] { return new TF_Print_Form5(nullptr); }},
        {"TF_RelatorioExportar", 4, [] { return new TF_RelatorioExportar(nullptr); }},
        {"TF_PesagemJustificativaDivergenciaCarregamento", 4, [] { return new TF_PesagemJustificativaDivergenciaCarregamento(nullptr); }},
        {"TF_Nota_Faturada", 4, [] { return new TF_Nota_Faturada(Application); }},
        {"TF_Titulo_Pagar", 4, [] { return new TF_Titulo_Pagar(nullptr); }},
        {"TF_Nota_Fiscal_Cancela", 4, [] { return new TF_Nota_Fiscal_Cancela(nullptr); }},
        {"TF_AtualizaObservacaoNota", 4, [] { return new TF_AtualizaObservacaoNota(nullptr); }},
        {"TF_Nota_Faturada_CTRC", 4, [] { return new TF_Nota_Faturada_CTRC(nullptr); }},
        {"TF_GerarFrete", 4, [] { return new TF_GerarFrete(nullptr); }},
        {"TF_Fretes_CTRC", 4, [] { return new TF_Fretes_CTRC(nullptr); }},
        {"TF_Fretes_CTRC_Detalhe", 40, [] { return new TF_Fretes_CTRC_Detalhe(new TF_Fretes_CTRC(nullptr)); }},
        {"TF_Frete_CTRC_Nota", 20, [] { return (new TF_Fretes_CTRC_Detalhe(new TF_Fretes_CTRC(nullptr)))->Nota; }},
        {"TF_Fretes_CTRC_Titulo", 20, [] { return new TF_Fretes_CTRC_Titulo(*new TF_Fretes_CTRC(nullptr), FreteCTRC::CasoTitulo{}); }},
        {"TF_eDoc", 4, [] { return new TF_eDoc(static_cast<TComponent*>(nullptr)); }},
        {"TF_PesquisaGlobal", 4, [] { return new TF_PesquisaGlobal(nullptr); }},
        {"TF_PesquisaGlobal2", 4, [] { return new TF_PesquisaGlobal2(nullptr); }},
        {"TF_PesquisaGlobal5", 4, [] { return new TF_PesquisaGlobal5(nullptr); }},
        {"TF_PesquisaGlobal5Report", 4, [] { return new TF_PesquisaGlobal5Report(nullptr); }},
        {"TF_FiltroGlobal2", 4, [] { return new TF_FiltroGlobal2(nullptr); }},
        {"TF_Single_Form", 4, [] { return new TF_Single_Form(static_cast<TComponent*>(nullptr)); }},
        {"TF_Single_Form5", 4, [] { return new TF_Single_Form5(static_cast<TComponent*>(nullptr)); }},
        {"TF_EntryGrid2", 4, [] { return new TF_EntryGrid2(nullptr); }},
        {"TF_EntryGrid5", 4, [] { return new TF_EntryGrid5(nullptr); }},
        {"TF_DetailGrid2", 4, [] { return new TF_DetailGrid2(nullptr); }},
        {"TF_DetailGrid5", 4, [] { return new TF_DetailGrid5(nullptr); }},
        {"TCF_DetailGrid7", 4, [] { return new TCF_DetailGrid7(nullptr); }},
        {"TFilter", 4, [] { return new TFilter(nullptr); }},
        {"TFilter5", 4, [] { return new TFilter5(nullptr); }},
        {"TF_Erro", 4, [] { return new TF_Erro(static_cast<TComponent*>(nullptr)); }},
        {"TF_ProcessarContabilizacaoInconsistencia", 4, [] { return new TF_ProcessarContabilizacaoInconsistencia(Application); }},
        {"TF_Consult_Form", 4, [] { return new TF_Consult_Form(nullptr); }},
        {"TF_Consult_Form5", 4, [] { return new TF_Consult_Form5(nullptr); }},
        {"TF_Faturamento_Detalhe_Romaneio", 4, [] { return new TF_Faturamento_Detalhe_Romaneio(nullptr); }},
        {"TF_Faturamento_Detalhe_Romaneio_Frete", 4, [] { return new TF_Faturamento_Detalhe_Romaneio_Frete(nullptr); }},
        {"TF_Faturamento_Detalhe_RomaneioPagamentoFrete", 4, [] { return new TF_Faturamento_Detalhe_RomaneioPagamentoFrete(nullptr, nullptr); }},
        {"TF_Faturamento_Detalhe_RomaneioCompPagFrete", 4, [] { return new TF_Faturamento_Detalhe_RomaneioCompPagFrete(nullptr, nullptr); }},
        {"TF_Faturamento_Detalhe_RomaneioInfoPagPrazo", 4, [] { return new TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(nullptr, nullptr); }},
        {"TF_Faturamento_Detalhe_RomaneioValePedagio", 4, [] { return new TF_Faturamento_Detalhe_RomaneioValePedagio(nullptr, nullptr); }},
        {"TF_Faturamento_Detalhe_Romaneio_Remessa", 4, [] { return new TF_Faturamento_Detalhe_Romaneio_Remessa(nullptr); }},
        {"TF_Gera_Nota_Saida", 4, [] { return new TF_Gera_Nota_Saida(nullptr); }},
        {"TF_Gera_Nota_Saida_Produto", 5, [] { return new TF_Gera_Nota_Saida_Produto(*new TF_Gera_Nota_Saida(nullptr)); }},
        {"TF_Faturamento_Consulta_Pedidos", 4, [] { return new TF_Faturamento_Consulta_Pedidos(nullptr); }},
        {"TF_FaturamentoAntecipadoContainer", 4, [] { return new TF_FaturamentoAntecipadoContainer(nullptr); }},
        {"TF_eDocImpressaoBoleto", 4, [] { return new TF_eDocImpressaoBoleto(static_cast<TComponent*>(nullptr)); }},
        {"TF_DocumentosInconsistentes", 4, [] { return new TF_DocumentosInconsistentes(nullptr); }},
        {"TF_Faturamento_Agrupar_Romaneios", 4, [] { return new TF_Faturamento_Agrupar_Romaneios(nullptr); }},
        {"TF_Faturamento_Detalhe", 2, [] { return new TF_Faturamento_Detalhe(nullptr); }},
        {"TF_MultiCTe", 2, [] { return new TF_MultiCTe(nullptr); }},
        {"TF_DistribuicaoMarchant", 2, [] { return new TF_DistribuicaoMarchant(Application); }},
        {"TF_DistribuicaoMarchantPeso", 2, [] { return new TF_DistribuicaoMarchantPeso(Application); }},
        {"TF_IntegracaoMonitoramentoViagens", 2, [] { return new TF_IntegracaoMonitoramentoViagens(Application); }},
        {"TF_SEFAZ", 4, [] { return new TF_SEFAZ(nullptr); }},
        {"TF_eDocObservacao", 4, [] { return new TF_eDocObservacao(nullptr); }},
        {"TF_eDocCancelamento", 4, [] { return new TF_eDocCancelamento(nullptr); }},
        {"TF_Inutilizacao_eDoc", 4, [] { return new TF_Inutilizacao_eDoc(nullptr); }},
        {"TF_Inutilizacao_CTe", 4, [] { return new TF_Inutilizacao_CTe(nullptr); }},
        {"TF_eDocSetaChaveNFSe", 4, [] { return new TF_eDocSetaChaveNFSe(nullptr); }},
        {"TF_eDocContingenciaEPEC", 4, [] { return new TF_eDocContingenciaEPEC(nullptr); }},
        {"TF_eDoc_Nativo", 4, [] { return new TF_eDoc_Nativo(static_cast<TComponent*>(nullptr)); }},
        {"TF_DigitacaoPedido", 4, [] { return new TF_DigitacaoPedido(nullptr); }},
        {"TF_DigitacaoPedidoDetalhe", 4, [] { return new TF_DigitacaoPedidoDetalhe(nullptr); }},
        {"TF_MotivoSintegra", 2, [] { return new TF_MotivoSintegra(nullptr); }},
        {"TF_DigitacaoPedidoDetalheProduto", 4, [] { return new TF_DigitacaoPedidoDetalheProduto(new TF_DigitacaoPedidoDetalhe(nullptr)); }},
        {"TF_ControlePallet", 3, [] { return new TF_ControlePallet(nullptr); }},
        {"TF_FaturamentoRemessaFormacaoLote", 6, [] { return new TF_FaturamentoRemessaFormacaoLote(nullptr); }},
        {"TF_ExportacaoProdutosExpedidos", 10, [] { return new TF_ExportacaoProdutosExpedidos(nullptr); }},
        {"TF_DigitacaoPedidoCancelamento", 3, [] { return new TF_DigitacaoPedidoCancelamento(nullptr); }},
        {"TF_DigitacaoPedidoMover", 3, [] { return new TF_DigitacaoPedidoMover(nullptr); }},
        {"TF_Titulo_Receber_Novo", 4, [] { return new TF_Titulo_Receber_Novo(nullptr); }},
        {"TF_Acompanhamento_Titulo_Receber", 4, [] { static TDataSource ds; return new TF_Acompanhamento_Titulo_Receber(nullptr, ds); }},
        {"TF_GerarParcelasContasReceber", 4, [] { return (new TF_Titulo_Receber_Novo(nullptr))->F_Titulo_Receber_Novo_Detalhe->F_GerarParcelasContasReceber; }},
        {"TF_Recebimento_Titulo", 20, [] { return new TF_Recebimento_Titulo(nullptr); }},
        {"TF_Recebimento_Titulo_Banco_Detalhe", 20, [] { static auto& tela = *new TF_Recebimento_Titulo(nullptr); return new TF_Recebimento_Titulo_Banco_Detalhe(nullptr, tela); }},
        {"TF_Recebimento_Titulo_Banco", 20, [] { static auto& tela = *new TF_Recebimento_Titulo(nullptr); return new TF_Recebimento_Titulo_Banco(nullptr, tela); }},
        {"TF_Recebimento_Titulo_Cheque", 20, [] { static auto& tela = *new TF_Recebimento_Titulo(nullptr); return new TF_Recebimento_Titulo_Cheque(nullptr, tela); }},
        {"TF_Recebimento_Titulo_Cheque_Detalhe", 20, [] { static auto& tela = *new TF_Recebimento_Titulo(nullptr); static auto& prompt = *new TF_Recebimento_Titulo_Cheque(nullptr, tela); return new TF_Recebimento_Titulo_Cheque_Detalhe(nullptr, prompt, tela); }},
        {"TF_Recebimento_Titulo_Conversao", 15, [] { static auto& tela = *new TF_Recebimento_Titulo(nullptr); return new TF_Recebimento_Titulo_Conversao(nullptr, tela); }},
        {"TF_Recebimento_Titulo_Conversao_Detalhe", 20, [] { static auto& tela = *new TF_Recebimento_Titulo(nullptr); static auto& prompt = *new TF_Recebimento_Titulo_Conversao(nullptr, tela); return new TF_Recebimento_Titulo_Conversao_Detalhe(nullptr, prompt); }},
        {"TF_Solicita_Alteracao_Limite_Credito_Detalhe", 4, [] { return new TF_Solicita_Alteracao_Limite_Credito_Detalhe(nullptr); }},
        {"TF_DigitacaoPedidoSelecionaRomaneio", 3, [] { return new TF_DigitacaoPedidoSelecionaRomaneio(nullptr); }},
        {"TF_DigitacaoPedidoConsultaSaldo", 3, [] { return new TF_DigitacaoPedidoConsultaSaldo(nullptr); }},
        {"TF_DigitacaoPedidoParametroRelatorio", 4, [] { return new TF_DigitacaoPedidoParametroRelatorio(nullptr); }},
        {"TF_AdicionaPedidoRomaneio", 3, [] { return new TF_AdicionaPedidoRomaneio(nullptr); }},
        {"TF_AdicionaPedidoRomaneioCarregamento", 3, [] { return new TF_AdicionaPedidoRomaneioCarregamento(nullptr); }},
        {"TF_ManifestoCarga", 4, [] { return new TF_ManifestoCarga(nullptr); }},
        {"TF_ManifestoCargaDetalhe", 8, [] { return new TF_ManifestoCargaDetalhe(new TF_ManifestoCarga(nullptr)); }},
        {"TF_Titulo_Receber_Novo_Detalhe_Boleto", 4, [] { return new TF_Titulo_Receber_Novo_Detalhe_Boleto(nullptr); }},
        {"TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar", 4, [] { TF_Titulo_Receber_Novo l(nullptr); return new TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(nullptr, *l.F_Titulo_Receber_Novo_Detalhe); }},
        {"TF_Copia_Config_Boleto", 4, [] { return new TF_Copia_Config_Boleto(nullptr); }},
        {"TF_Config_Boleto", 4, [] { static TDataSource ds; return new TF_Config_Boleto(nullptr, ds); }},
        {"TF_TipoCodBar", 4, [] { static TDataSource ds; return new TF_TipoCodBar(nullptr, ds); }},
        {"TF_Banco_Detalhe", 40, [] { static TDataSource ds; return new TF_Banco_Detalhe(nullptr, ds); }},
        {"TF_Banco", 4, [] { return new TF_Banco(nullptr); }},
        {"TF_Banco_Detalhe_Extrato_Bancario", 10, [] { static TDataSource ds; return new TF_Banco_Detalhe_Extrato_Bancario(nullptr, ds); }},
        {"TF_Titulo_Pagar_Vencimentos_Notas_Entrada", 1, [] { return new TF_Titulo_Pagar_Vencimentos_Notas_Entrada(nullptr); }},
    };
    for (const Forma& forma : formas) {
        // Caught per form, so one faulty description is reported and the remaining forms are still
        // tried. Any other kind of exception is not handled here and ends the test.
        try {
            // Takes ownership, so the form is destroyed at the end of its pass, before the next
            // one is created.
            std::unique_ptr<TForm> f(forma.cria());
            // Ties the row's text to the form really created, so a row copied for a new form with
            // one of the two left unchanged is noticed.
            EXPECT_EQ(f->ClassName(), QString::fromLatin1(forma.classe));
            EXPECT_GE(f->ComponentCount(), forma.minimo) << forma.classe;
        } catch (const EFormDescriptionError& e) {
            ADD_FAILURE() << forma.classe << ": " << e.Message().toStdString();
        }
    }
}
