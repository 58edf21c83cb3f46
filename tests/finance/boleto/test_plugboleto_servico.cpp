// The registration client against a loopback HTTPS service on the embedded demo
// database: what each request carries, what each reply does to the title, the stored
// PDFs and the history rows, and the clear refusals of bad input.
#include "PlugBoletoServico.h"
#include "finance/boleto/DeDadosParaJSON.h"
#include "finance/boleto/U_PlugBoleto.h"
#include "platform/core/Codec.h"
#include "platform/core/Format.h"
#include "platform/db/MemTable.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "platform/os/Shell.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/ShellGravado.h"
#include "support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include <QtCore/QFile>
#include <QtCore/QJsonArray>

namespace {

constexpr double kTitulo = 8000;  // the demo's open title of account 1

// Fixture that joins three parts: the embedded database inherited as demo, the HTTPS service in
// servico, and two in-memory tables standing for the callers' queries. A test appends titles with
// Titulo, scripts replies by method and path, calls the client, then checks the requests received
// and the rows written. The inherited dialogs object takes the messages a test expects the user to
// see.
class PlugBoletoDemo : public DemoEmbutidoTest {
protected:
    PlugBoletoServico servico;
    // The titles handed to the client. Its rows are separate from the database's TITULO_RECEBER
    // rows, and the two meet through the title number alone.
    TMemTable dados;
    TMemTable obs;
    // Must be declared before log, whose initializer uses it as owner; members are initialized in
    // declaration order.
    std::unique_ptr<TForm> tela = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
    TRichEdit* log = new TRichEdit(tela.get());

    void SetUp() override
    {
        // Gives account 1, the account of every row Titulo appends, a known remittance type, so
        // that a test can recognise it once it is copied to the title.
        demo.Executa("UPDATE NORVA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
        // The columns are a subset of what the boleto mapping asks for; mapped columns missing
        // here still produce members in the body.
        for (const char* c : {"SEQUENCIAL_TITULO_RECEBER", "SEQ_CONTA_CORRENTE_DEFAULT", "VALOR", "VALOR_MULTA", "DESCONTO_ABATIMENTO", "DIAS_PROTESTO"})
            dados.FieldDefs.Add(QString::fromLatin1(c), ftFloat);
        for (const char* c : {"ID_INTEGRACAO_PLUGBOLETO", "NUMERO_TITULO_BANCO", "NOME_CLIENTE", "CNPJ", "conta_homologada", "DATA_VENCIMENTO"})
            dados.FieldDefs.Add(QString::fromLatin1(c), ftString, 60);
        dados.CreateDataSet();
        dados.KeepRowsOnClose = true;  // the PDF of a set reopens its dataset, as the callers' queries do
        obs.FieldDefs.Add(QStringLiteral("OBSERVACAO_BOLETO"), ftString, 400);
        obs.CreateDataSet();
        obs.KeepRowsOnClose = true;
        obs.Append();
        // One sentence with one full stop, so a body built from it carries exactly one message
        // member.
        obs.FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).AsString(QStringLiteral("Não receber após o vencimento."));
        obs.Post();
    }

    // Appends a title to dados and leaves the database as it is. Without an id the identifier
    // column stays unset, which makes the title one to be registered. The homologada value picks
    // the address family: "0" leads to the /hom paths and "1" to the /prod paths.
    void Titulo(double seq, const QString& id = QString(), const QString& homologada = QStringLiteral("0"))
    {
        dados.Append();
        dados.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(seq);
        dados.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).AsFloat(1);
        dados.FieldByName(QStringLiteral("VALOR")).AsFloat(3145);
        if (!id.isEmpty()) dados.FieldByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO")).AsString(id);
        dados.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString(QStringLiteral("12345600007"));
        dados.FieldByName(QStringLiteral("NOME_CLIENTE")).AsString(QStringLiteral("José Açougue Ltda"));
        dados.FieldByName(QStringLiteral("CNPJ")).AsString(QStringLiteral("12345678000195"));
        dados.FieldByName(QStringLiteral("conta_homologada")).AsString(homologada);
        dados.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsString(QStringLiteral("14/01/2027"));
        dados.Post();
    }

    // Reads a column from the database, not from dados, to show what the client really stored. The
    // marker text returned when there is no such title keeps a missing row from passing as an
    // empty column.
    QString Coluna(const char* coluna, double titulo = kTitulo)
    {
        const QStringList v = demo.Valores(QStringLiteral("SELECT %1 FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %2")
                                               .arg(QLatin1String(coluna))
                                               .arg(titulo));
        return v.isEmpty() ? QStringLiteral("<sem título>") : v.first();
    }
    // Returns one entry per history row, in ROWID order. Comparing the whole list therefore checks
    // the number of rows as well as their content.
    QStringList Historico(const char* coluna)
    {
        return demo.Valores(QStringLiteral("SELECT %1 FROM NF_HISTORICO_PLUGBOLETO ORDER BY ROWID").arg(QLatin1String(coluna)));
    }
    // Scripts an accepted registration on the homologation path. The id is pasted into the JSON
    // text as it is, so it must not contain quotes or backslashes.
    void SucessoRegistro(const QByteArray& id)
    {
        servico.Responde("POST /hom/api/v1/boletos/lote",
                         RespostaPlugBoleto(200, R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":")" + id + R"("}],"_falha":[]}})"));
    }
    // Scripts the three steps to a PDF: the consultation, the print request and the download. The
    // download path ends in P-77, so a custom impressao must carry that same protocolo if the PDF
    // is to be fetched. The consultation reply names Xyz1 whatever titles were asked for.
    void RespostasPdf(const QByteArray& impressao = R"({"_status":"sucesso","_dados":{"protocolo":"P-77"}})")
    {
        servico.Responde("GET /hom/api/v1/boletos",
                         RespostaPlugBoleto(200, R"({"_dados":[{"idintegracao":"Xyz1","situacao":"EMITIDO"}]})"));
        servico.Responde("POST /hom/api/v1/boletos/impressao/lote", RespostaPlugBoleto(200, impressao));
        HttpTestResponse pdf = RespostaPlugBoleto(200, "%PDF-1.4 boleto Xyz1\n%%EOF\n");
        // Replaces the whole header list of the reply, so the body is announced as a PDF.
        pdf.headers = {qMakePair(QByteArray("Content-Type"), QByteArray("application/pdf"))};
        servico.Responde("GET /imp-hom/api/v1/boletos/impressao/lote/P-77", pdf);
    }
};

} // namespace

// One accepted title: the request (path, the three headers, the single-byte body with
// one member per mapping entry and the observation's message), the identifier and the
// account's remittance type on the title, the history row and the green log line; the
// token in no log line.
TEST_F(PlugBoletoDemo, RegistrationRecordsTheIdentifier)
{
    QStringList linhasRede;
    // The hook captures a local list by reference, so it must be removed before the test ends.
    // That happens ahead of the first ASSERT, because a failing ASSERT returns from the test at
    // once.
    SetNetLogHook([&](const QString& l) { linhasRede << l; });
    Titulo(kTitulo);
    SucessoRegistro("Xyz1");
    enviarBoletosPlugBoleto(nullptr, dados, obs, log);
    SetNetLogHook(nullptr);

    ASSERT_EQ(servico.srv.Requests.size(), 1);
    const HttpTestRequest& r = servico.srv.Requests.first();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/hom/api/v1/boletos/lote");
    EXPECT_EQ(r.Header("cnpj-sh"), "11222333000181");
    EXPECT_EQ(r.Header("token-sh"), PlugBoletoServico::kToken);
    EXPECT_EQ(r.Header("cnpj-cedente"), "12345678000195");
    EXPECT_TRUE(r.Header("content-type").startsWith("application/json"));
    // E9 and E7 are é and ç in Windows-1252; in UTF-8 each would take two bytes. The body
    // therefore has to be decoded with Cp1252 before it is parsed.
    EXPECT_TRUE(r.body.contains("Jos\xE9 A\xE7ougue"));  // the system's single-byte code page
    const TJSONArray corpo = TJSONArray::Parse(Cp1252::Decode(r.body));
    ASSERT_EQ(corpo.Count(), 1);
    const TJSONObject& b = *corpo.Node(0).Obj;
    // 59 mapping members and one message, since the observation of the fixture holds a single
    // sentence.
    ASSERT_EQ(b.Count(), 60);
    for (int i = 0; i < 59; ++i) EXPECT_EQ(b.Names(i), ListaCamposBoleto().Objects(i).NomeColunaAPI());
    // The client's name keeps its accents in the body, while the message text checked below loses
    // them.
    EXPECT_EQ(b.GetString(QStringLiteral("SacadoNome")), QStringLiteral("José Açougue Ltda"));
    EXPECT_EQ(b.GetString(QStringLiteral("TituloValor")), QStringLiteral("3.145,00"));
    EXPECT_EQ(b.GetString(QStringLiteral("TituloDataVencimento")), QStringLiteral("14/01/2027"));
    EXPECT_EQ(b.GetString(QStringLiteral("TituloMensagem01")), QStringLiteral("Nao receber apos o vencimento."));

    EXPECT_EQ(Coluna("ID_INTEGRACAO_PLUGBOLETO"), QStringLiteral("Xyz1"));
    // Copied from account 1, where SetUp stored PM.
    EXPECT_EQ(Coluna("TIPO_REMESSA"), QStringLiteral("PM"));
    EXPECT_EQ(Historico("RESULTADO"), QStringList{QStringLiteral("Sucesso")});
    EXPECT_EQ(Historico("MENSAGEM"), QStringList{QStringLiteral("Boleto com título nosso número 12345600007 foi incluído.")});
    EXPECT_EQ(Historico("SEQUENCIAL_TITULO_RECEBER"), QStringList{QStringLiteral("8000")});
    EXPECT_TRUE(Historico("JSON").first().contains(QStringLiteral("José Açougue")));
    EXPECT_EQ(log->Lines().Text(), QStringLiteral("Boleto com título nosso número 12345600007 foi incluído.\r\n"));
    // Content is taken by line and then by run: this is the colour of the first run of the last
    // line.
    EXPECT_EQ(log->Content().back().front().Color, clGreen);
    // Without a logged line the loop below would pass without having checked anything.
    ASSERT_FALSE(linhasRede.isEmpty());
    for (const QString& l : linhasRede) EXPECT_FALSE(l.contains(QLatin1String(PlugBoletoServico::kToken))) << l.toStdString();
}

// The replies the service refuses with, with and without a log control: what is recorded
// on the title, what the user is told and what the history keeps.
TEST_F(PlugBoletoDemo, RefusalsByStatusAndReply)
{
    // One refusal and its expected traces. A null excecao means the call must return normally, and
    // a null linhaLog means the log control is not examined.
    struct Caso {
        const char* nome;
        int status;
        QByteArray corpo;
        bool comLog;
        const char* identificador;  // on the title afterwards ("" none)
        const char* excecao;        // part of the exception's text, or null
        const char* aviso;          // the warning dialog, or null
        const char* linhaLog;       // the log control's text, or null
    };
    const Caso casos[] = {
        {"falha com identificador", 200,
         R"({"_dados":{"_sucesso":[],"_falha":[{"_dados":{"idintegracao":"F-9"},"_erro":{"erros":{"TituloNossoNumero":"duplicado"}}}]}})", false,
         "F-9", nullptr, nullptr, nullptr},
        {"falha sem identificador", 200,
         R"({"_dados":{"_sucesso":[],"_falha":[{"_erro":{"erros":{"CedenteContaNumero":"inv\u00e1lido"}}}]}})", false, "",
         "Ocorreu um erro:\"CedenteContaNumero\":\"inválido\"", nullptr, nullptr},
        {"400 com log", 400, R"({"_mensagem":"campos"})", true, "", nullptr, nullptr,
         "Boleto com o título nosso número 12345600007 não foi incluído. Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou "
         "Cedente Convenio Número. Campos Obrigatórios. \r\n"},
        {"400 sem log", 400, R"({"_mensagem":"campos"})", false, "", nullptr,
         " Boleto 12345600007 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos "
         "Obrigatórios.",
         nullptr},
        {"403 com log", 403, R"({"_mensagem":"conta"})", true, "", nullptr, nullptr,
         "Boleto com título nosso número 12345600007 não foi incluído. Número do Banco, Conta e/ou Dígito Verificador Inválidos. \r\n"},
        {"403 sem log", 403, R"({"_mensagem":"conta"})", false, "", nullptr,
         " Boleto 12345600007 não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. ", nullptr},
        {"500", 500, R"({"_mensagem":"fora"})", true, "", nullptr, nullptr, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a title without identifier and an empty history; otherwise F-9
        // from the first case would still be there in the later ones.
        demo.Executa("UPDATE NORVA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL");
        demo.Executa("DELETE FROM NF_HISTORICO_PLUGBOLETO");
        log->Clear();
        // The row is appended again below, so a case sends one title and not those of the cases
        // before it.
        dados.EmptyTable();
        Titulo(kTitulo);
        servico.Responde("POST /hom/api/v1/boletos/lote", RespostaPlugBoleto(c.status, c.corpo));
        // The expected dialog has to be announced before the call that shows it.
        if (c.aviso) dialogs.Expect(QString::fromUtf8(c.aviso));
        if (c.excecao) {
            // Checked by hand and not with EXPECT_THROW because the message matters too;
            // ADD_FAILURE catches the case where nothing is thrown.
            try {
                enviarBoletosPlugBoleto(nullptr, dados, obs, c.comLog ? log : nullptr);
                ADD_FAILURE() << "no exception";
            } catch (const Exception& e) {
                EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.excecao))) << e.Message().toStdString();
            }
        } else {
            enviarBoletosPlugBoleto(nullptr, dados, obs, c.comLog ? log : nullptr);
        }
        EXPECT_EQ(Coluna("ID_INTEGRACAO_PLUGBOLETO"), QString::fromLatin1(c.identificador));
        // Every case leaves exactly one error row, including the first one, where the title does
        // receive an identifier.
        EXPECT_EQ(Historico("RESULTADO"), QStringList{QStringLiteral("Erro")});
        // For a status other than 200 the history message is the reply body unchanged.
        if (c.status != 200) EXPECT_EQ(Historico("MENSAGEM"), QStringList{QString::fromLatin1(c.corpo)});
        if (c.linhaLog) EXPECT_EQ(log->Lines().Text(), QString::fromUtf8(c.linhaLog));
        // An empty expected text is left out here, as there is then no line whose colour could be
        // read.
        if (c.linhaLog && *c.linhaLog) EXPECT_EQ(log->Content().back().front().Color, clRed);
    }
}

// Titles already registered are neither sent nor logged; a title of a homologated account
// goes to the production addresses.
TEST_F(PlugBoletoDemo, SkipsRegisteredTitlesAndFollowsTheSwitch)
{
    // The identifier is given in the dataset row, and that is enough for the client to pass the
    // title over.
    Titulo(kTitulo, QStringLiteral("Ja-1"));
    enviarBoletosPlugBoleto(nullptr, dados, obs, nullptr);
    EXPECT_TRUE(servico.srv.Requests.isEmpty());
    EXPECT_TRUE(Historico("RESULTADO").isEmpty());

    // Removes the registered title, so that the single request counted below belongs to the new
    // one.
    dados.EmptyTable();
    Titulo(kTitulo, QString(), QStringLiteral("1"));
    // The reply has neither "_status" nor "_falha", and the title is still recorded: an entry in
    // "_sucesso" is enough.
    servico.Responde("POST /prod/api/v1/boletos/lote",
                     RespostaPlugBoleto(200, R"({"_dados":{"_sucesso":[{"idintegracao":"Prod-1"}]}})"));
    enviarBoletosPlugBoleto(nullptr, dados, obs, nullptr);
    ASSERT_EQ(servico.srv.Requests.size(), 1);
    EXPECT_EQ(servico.srv.Requests.first().target, "/prod/api/v1/boletos/lote");
    EXPECT_EQ(Coluna("ID_INTEGRACAO_PLUGBOLETO"), QStringLiteral("Prod-1"));
}

// Bad input stops with a clear error and writes nothing on the title: a reply that is
// not JSON (its history row says why), a status-200 reply without "_dados", an
// unreachable service, a plain HTTP address, a missing token.
TEST_F(PlugBoletoDemo, BadInputIsRefusedClearly)
{
    // This row serves all the steps below. None of them fills its identifier, so the client tries
    // to register the title again each time.
    Titulo(kTitulo);
    servico.Responde("POST /hom/api/v1/boletos/lote", RespostaPlugBoleto(200, "<html>erro</html>"));
    try {
        enviarBoletosPlugBoleto(nullptr, dados, obs, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        // Compares the beginning only, leaving room for details after it.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("A resposta do serviço de registro de boletos não é um objeto JSON"))) << e.Message().toStdString();
    }
    EXPECT_EQ(Historico("RESULTADO"), QStringList{QStringLiteral("Erro")});
    // The reply is kept word for word even though it could not be parsed.
    EXPECT_EQ(Historico("JSON_RETORNO"), QStringList{QStringLiteral("<html>erro</html>")});

    servico.Responde("POST /hom/api/v1/boletos/lote", RespostaPlugBoleto(200, R"({"_status":"ok"})"));
    // The inner handler checks the message and throws again, so the outer macro can still confirm
    // that an exception left the call.
    EXPECT_THROW(
        {
            try {
                enviarBoletosPlugBoleto(nullptr, dados, obs, nullptr);
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Atenção boleto não processado! Objeto _dados não encontrado"));
                throw;
            }
        },
        Exception);

    // Points the client at a port of this machine where no service is expected to listen. The
    // connection error must reach the caller as EIdSocketError, not turned into another kind.
    servico.Define("NORVA_PLUGBOLETO_REGISTRO_HOMOLOGACAO", "127.0.0.1:1");
    EXPECT_THROW(enviarBoletosPlugBoleto(nullptr, dados, obs, nullptr), EIdSocketError);

    // The same port as the running service, but with a plain HTTP scheme. As the request count
    // must not change, the address has to be refused before anything is sent.
    servico.Define("NORVA_PLUGBOLETO_REGISTRO_HOMOLOGACAO", "http://127.0.0.1:" + QByteArray::number(servico.srv.Port()));
    const qsizetype antes = servico.srv.Requests.size();
    try {
        enviarBoletosPlugBoleto(nullptr, dados, obs, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("somente por HTTPS"))) << e.Message().toStdString();
    }
    EXPECT_EQ(servico.srv.Requests.size(), antes);
    // Read after four failed attempts, so none of them may have written an identifier.
    EXPECT_EQ(Coluna("ID_INTEGRACAO_PLUGBOLETO"), QString());

    // The plain HTTP address set above is still in force, yet the error expected is the one about
    // the token: the token is checked before the address.
    qunsetenv("NORVA_PLUGBOLETO_TOKEN_SH");
    try {
        enviarBoletosPlugBoleto(nullptr, dados, obs, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O token da software house do serviço de registro de boletos não está configurado (plugboleto/TokenSH)."));
    }
}

// The address book: every resource over TLS, production or homologation by the switch.
TEST_F(PlugBoletoDemo, AddressBook)
{
    // A new address book starts on homologation, without a call to SetProducao.
    TServicosPlugBoleto s;
    const QString base = QStringLiteral("https://127.0.0.1:%1").arg(servico.srv.Port());
    EXPECT_EQ(s.IncluiServicoBoleto(), base + QStringLiteral("/hom/api/v1/boletos/lote"));
    EXPECT_EQ(s.DescartaServicoBoleto(), base + QStringLiteral("/hom/api/v1/boletos/descarta/lote"));
    // Ends in a slash because the protocol is appended to it, as in .../impressao/lote/P-77. The
    // print addresses use the prefix imp-hom, apart from the hom prefix of registration.
    EXPECT_EQ(s.ProtocoloPDF(), base + QStringLiteral("/imp-hom/api/v1/boletos/impressao/lote/"));
    EXPECT_EQ(s.AlteraConvenioConta(), base + QStringLiteral("/imp-hom/api/v1/cedentes/contas/convenios/"));
    // Changes the object already in use, so the addresses asked for from here on follow the
    // switch.
    s.SetProducao(QStringLiteral("1"));
    EXPECT_EQ(s.ConsultaBoleto(), base + QStringLiteral("/prod/api/v1/boletos"));
    EXPECT_EQ(s.SolicitandoPDF(), base + QStringLiteral("/prod/api/v1/boletos/impressao/lote"));
    EXPECT_EQ(s.ProtocoloPDF(), base + QStringLiteral("/imp-prod/api/v1/boletos/impressao/lote/"));
    EXPECT_EQ(s.GeraArquivoRemessa(), base + QStringLiteral("/prod/api/v1/remessas/lote"));
}

// The print request's "Boletos" is the identifiers joined by commas between brackets,
// double quotes removed, read as JSON: numbers stay numbers.
TEST_F(PlugBoletoDemo, PrintRequestReadsTheJoinedIdentifiers)
{
    Titulo(kTitulo, QStringLiteral("Xyz1"));
    // The identifiers come from the last argument; Xyz1, which is in the dataset, does not appear.
    // Joined, they read [123,456], so the quotes around 456 are lost and both become numbers.
    EXPECT_EQ(montarJsonSolicitacaoPdf(nullptr, dados, TListaCamposJSON{}, {QStringLiteral("123"), QStringLiteral("\"456\"")}),
              R"({"Boletos":[123,456]})");
    // With no identifiers the brackets close on nothing and give an empty array, so the member is
    // still present.
    EXPECT_EQ(montarJsonSolicitacaoPdf(nullptr, dados, TListaCamposJSON{}, {}), R"({"Boletos":[]})");
}

// Consultation of a registered title: the three requests, the PDF stored with the title
// (name, origin, justification, value) and the history row.
TEST_F(PlugBoletoDemo, ConsultationStoresThePdf)
{
    Titulo(kTitulo, QStringLiteral("Xyz1"));
    RespostasPdf();
    consultarBoletosPlugBoleto(nullptr, dados, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QStringLiteral("pedido do cliente"));

    ASSERT_EQ(servico.srv.Requests.size(), 3);
    // The reply was scripted for the path without a query, and the target recorded here includes
    // it.
    EXPECT_EQ(servico.srv.Requests[0].target, "/hom/api/v1/boletos?IdIntegracao=Xyz1");
    // Compared as text, so the order of the members counts as well. The identifier stays a quoted
    // string here.
    EXPECT_EQ(servico.srv.Requests[1].body, R"({"TipoImpressao":0,"Boletos":["Xyz1"]})");
    EXPECT_EQ(servico.srv.Requests[2].target, "/imp-hom/api/v1/boletos/impressao/lote/P-77");
    // Joining the columns into one text checks them in a single comparison and, through the list,
    // that one row was stored. Origin M goes with TITULOS_RECEBER, and 3145 is the VALOR that
    // Titulo sets.
    EXPECT_EQ(demo.Valores("SELECT NOME_ARQUIVO || '|' || ORIGEM || '|' || JUSTIFICATIVA || '|' || VALOR_BOLETO FROM NORVA_FIN.TITULO_RECEBER_BOLETO "
                           "WHERE SEQUENCIAL_TITULO_RECEBER = 8000"),
              QStringList{QStringLiteral("pb_%1_Xyz1.pdf|M|pedido do cliente|3145").arg(FormatDateTime(QStringLiteral("dd-mm-yyyy"), demo.Hoje()))});
    // The PDF is binary, so it is read through a query field as bytes and not through Valores,
    // which returns text.
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT BOLETO_IMPRESSO FROM NORVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    q.Open();
    EXPECT_EQ(q.Fields[0].AsBytes(), QByteArray("%PDF-1.4 boleto Xyz1\n%%EOF\n"));
    EXPECT_EQ(Historico("RESULTADO"), QStringList{QStringLiteral("Sucesso")});
    // For a consultation the JSON column holds the address requested, as a GET has no body to
    // keep.
    EXPECT_EQ(Historico("JSON"), QStringList{QStringLiteral("https://127.0.0.1:%1/hom/api/v1/boletos?IdIntegracao=Xyz1").arg(servico.srv.Port())});
}

// What the consultation replies do: unknown title, a print still processing, a failed
// boleto (discarded, identifier cleared, warning, the title fails), a print reply
// without "_dados", and "E-DOC" storing only the first PDF of a title.
TEST_F(PlugBoletoDemo, ConsultationReplies)
{
    Titulo(kTitulo, QStringLiteral("Xyz1"));
    // An empty "_dados" means the service does not know the title: the run ends after this one
    // request, without an error and without a PDF.
    servico.Responde("GET /hom/api/v1/boletos", RespostaPlugBoleto(200, R"({"_dados":[]})"));
    consultarBoletosPlugBoleto(nullptr, dados, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QString());
    EXPECT_EQ(servico.srv.Requests.size(), 1);
    EXPECT_TRUE(demo.Valores("SELECT 1 FROM NORVA_FIN.TITULO_RECEBER_BOLETO").isEmpty());

    // The reply says the print is still in progress but already carries a protocol, so the PDF is
    // fetched and stored all the same, and the history notes the state.
    RespostasPdf(R"({"_dados":{"situacao":"PROCESSANDO","protocolo":"P-77"}})");
    demo.Executa("DELETE FROM NF_HISTORICO_PLUGBOLETO");
    consultarBoletosPlugBoleto(nullptr, dados, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    // The second run adds a history row but no second PDF, which is why one origin and two
    // messages are expected below. Origin A is the one that goes with E-DOC.
    consultarBoletosPlugBoleto(nullptr, dados, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    EXPECT_EQ(demo.Valores("SELECT ORIGEM FROM NORVA_FIN.TITULO_RECEBER_BOLETO"), QStringList{QStringLiteral("A")});
    EXPECT_EQ(Historico("MENSAGEM"), (QStringList{QStringLiteral("Impressão em processamento"), QStringLiteral("Impressão em processamento")}));

    RespostasPdf(R"({"_status":"ok"})");
    EXPECT_THROW(consultarBoletosPlugBoleto(nullptr, dados, QString(), QStringLiteral("TITULOS_RECEBER"), QString()), Exception);

    // Titulo fills the dataset alone, so the database row is given its identifier here; that
    // column is read back at the end.
    demo.Executa("UPDATE NORVA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = 'Xyz1'");
    demo.Executa("DELETE FROM NF_HISTORICO_PLUGBOLETO");
    RespostasPdf(R"({"_dados":{"situacao":"FALHA","mensagem":"convenio"}})");
    servico.Responde("POST /hom/api/v1/boletos/descarta/lote", RespostaPlugBoleto(200, R"({"_dados":{"_sucesso":["Xyz1"]}})"));
    dialogs.Expect(QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."));
    // Drops the requests of the earlier steps, so the indexes below count from this consultation.
    servico.srv.Requests.clear();
    try {
        consultarBoletosPlugBoleto(nullptr, dados, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QString());
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        // The exception text is the print reply itself, unchanged.
        EXPECT_EQ(e.Message(), QStringLiteral(R"({"_dados":{"situacao":"FALHA","mensagem":"convenio"}})"));
    }
    ASSERT_EQ(servico.srv.Requests.size(), 3);
    // After the consultation and the print request, the discard takes the place of the download.
    EXPECT_EQ(servico.srv.Requests[2].target, "/hom/api/v1/boletos/descarta/lote");
    // The discard body is a bare array of identifiers, not an object.
    EXPECT_EQ(servico.srv.Requests[2].body, R"(["Xyz1"])");
    EXPECT_EQ(Coluna("ID_INTEGRACAO_PLUGBOLETO"), QStringLiteral("Xyz1")) << "a discarded boleto's title keeps its identifier";
    EXPECT_EQ(Historico("RESULTADO"), QStringList{QStringLiteral("Erro")});
}

// A PDF that cannot be stored is told in a plain message and the run goes on.
TEST_F(PlugBoletoDemo, AFailedStoreIsToldAndTheRunGoesOn)
{
    // Makes the insert fail for certain, so the error path runs with an otherwise ordinary boleto.
    demo.Executa("DROP TABLE NORVA_FIN.TITULO_RECEBER_BOLETO");
    TDadosBoleto boleto;
    boleto.sequencialTitulo = kTitulo;
    boleto.valorBoleto = 10;
    boleto.nomeArquivo = QStringLiteral("pb_x.pdf");
    boleto.arquivoBoleto = QByteArrayLiteral("%PDF-1.4\n%%EOF\n");
    // Looks for the table name alone, because the rest of the text depends on the database's own
    // error message.
    dialogs.ExpectContaining(QStringLiteral("TITULO_RECEBER_BOLETO"));
    EXPECT_NO_THROW(armazenarBoletoPdf(nullptr, boleto, QStringLiteral("FINANCEIRO"), QStringLiteral("justificativa")));
}

// The PDF of a set: the identifiers in one consultation, the file written and opened;
// an error status of the service is told and stops the action.
TEST_F(PlugBoletoDemo, PdfOfASet)
{
    // Shared, so the test can still inspect the recorded commands after handing the recorder over;
    // no real program is started for the PDF.
    auto shell = std::make_shared<ShellGravado>();
    SetShellRunner(shell);
    Titulo(kTitulo, QStringLiteral("Xyz1"));
    Titulo(8001, QStringLiteral("Xyz2"));
    RespostasPdf();
    // The trailing slash matters: the file name is joined directly to this text, both here and in
    // the path checked below.
    const QString pasta = servico.Pasta() + QLatin1Char('/');
    solicitarPdfPlugBoleto(nullptr, dados, QStringLiteral("Open"), pasta, log);
    ASSERT_EQ(servico.srv.Requests.size(), 3);
    // Both titles travel in one GET, their identifiers separated by a comma.
    EXPECT_EQ(servico.srv.Requests[0].target.toStdString(), "/hom/api/v1/boletos?IdIntegracao=Xyz1,Xyz2");
    QFile f(pasta + QStringLiteral("VANTORELPlugBoleto.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 boleto Xyz1\n%%EOF\n"));
    ASSERT_EQ(shell->Comandos.size(), 1u);
    EXPECT_TRUE(shell->Comandos[0].Arguments.contains(f.fileName()));

    // A print reply in "FALHA": the boleto asked for (the one the consultation knows) is
    // discarded, the user warned, nothing opened.
    servico.Responde("POST /hom/api/v1/boletos/impressao/lote", RespostaPlugBoleto(200, R"({"_dados":{"situacao":"FALHA"}})"));
    servico.Responde("POST /hom/api/v1/boletos/descarta/lote", RespostaPlugBoleto(200, R"({"_dados":{"_sucesso":[]}})"));
    // Leaves just the requests of the failing run for the search below.
    servico.srv.Requests.clear();
    dialogs.Expect(QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."));
    EXPECT_THROW(solicitarPdfPlugBoleto(nullptr, dados, QStringLiteral("Open"), pasta, log), Exception);
    // Gathers the discards by path, so the check does not depend on how many other requests were
    // made. Two titles were asked for, but the scripted consultation names Xyz1 alone, and that is
    // the one discarded.
    QStringList descartes;
    for (const auto& r : servico.srv.Requests)
        if (r.target == "/hom/api/v1/boletos/descarta/lote") descartes << QString::fromUtf8(r.body);
    EXPECT_EQ(descartes, QStringList{QStringLiteral(R"(["Xyz1"])")});
    EXPECT_EQ(shell->Comandos.size(), 1u);

    // Here the first step already fails: the consultation answers 403, so no print is requested.
    servico.Responde("GET /hom/api/v1/boletos", RespostaPlugBoleto(403, "{}"));
    dialogs.Expect(QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. "));
    // The dialog has already told the user, and EAbort is by convention the exception that ends an
    // action without a further message.
    EXPECT_THROW(solicitarPdfPlugBoleto(nullptr, dados, QStringLiteral("Print"), pasta, log), EAbort);
    EXPECT_EQ(shell->Comandos.size(), 1u);
    // Removes the recorder, so that tests run later do not write into it.
    SetShellRunner(nullptr);
}
