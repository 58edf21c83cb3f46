// The manager server's settings, cookie, requests and replies, against a loopback
// fake manager that answers only the requests it knows.
#include "edoc/manager/U_eDoc.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include "tests/support/HttpTestServer.h"
#include <gtest/gtest.h>

namespace {

// A null owner leaves the unique_ptr returned by Tela() as the holder of each screen.
TComponent* const kSemDonoProtocolo = nullptr;
// This table list identifies the manager settings query. It both scripts the answer and finds the
// executed statement afterwards, so it has to occur in the screen's SQL character for character.
const QString kSqlConfigManager = QStringLiteral("FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_FIN.PARAMETROS PF");
// An access key has 44 digits: the model is in digits 21 and 22, the form of emission in digit 35
// and the check digit comes last. lerRetornoManager takes "55", "1" and "5" out of this one. The
// other two keys vary only the model and digit 35.
const QString kChave55 = QStringLiteral("35260312345678000199550010000012341000012345");  // 35th digit 1
const QString kChave55Epec = QStringLiteral("35260312345678000199550010000012344000012345"); // 35th digit 4
const QString kChave65Epec = QStringLiteral("35260312345678000199650010000012344000012345");

// Each test scripts the settings row, builds a screen with Tela() and calls setarParametrosEDoc
// when it needs the address and credentials; tests that only parse replies set the delimiter by
// hand instead. The settings rule has to be registered before the screen reads it.
class EdocProtocoloTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The load list has one row, invoice 10 of company 3. That 3 is what the settings query
        // must later bind as codigo_empresa.
        db_->OnContaining("CI.CHAVE = 14) AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL")
            .Returns({Col("SEL", ftInteger), Col("ID_NOTA_FISCAL", ftFloat), Col("CODIGO_EMPRESA", ftFloat)}, {{1, 10.0, 3.0}});
        // The description echoes the code it was asked for, so "A" gives "Desc A" and a test can
        // tell which situation the screen looked up.
        db_->OnContaining("NORVA_NFE.DESCRICAO_SITUACAO(:SITUACAO)").Do([](const ExecutedStatement& st) {
            return ScriptAnswer::MakeRows({Col("DESCRICAO", ftString, 100)}, {{"Desc " + st.Param("SITUACAO").ToString()}});
        });
        // Tests that loop over cases call SetUp again, so Listen has to succeed on repeated calls
        // too. ConfiguracaoLocal reads the port and therefore comes after this.
        ASSERT_TRUE(server_.Listen());
    }
    // The company's manager settings; a null value is a missing setting.
    void Configuracao(const Variant& host, const Variant& porta, const Variant& grupo, const Variant& usuario,
                      const Variant& senha, const Variant& delim)
    {
        // The CNPJ is the one column that callers cannot vary. It is the number expected in the
        // cookie when setarParametrosEDoc gets none of its own.
        db_->OnContaining(kSqlConfigManager)
            .Returns({Col("EDOC_HOST", ftString, 100), Col("EDOC_PORTA", ftString, 10), Col("EDOC_GRUPO", ftString, 30),
                      Col("EDOC_USUARIO", ftString, 30), Col("EDOC_SENHA", ftString, 30),
                      Col("EDOC_DELIMITADOR", ftString, 5), Col("CNPJ", ftString, 14)},
                     {{host, porta, grupo, usuario, senha, delim, "12345678000199"}});
    }
    // Points the settings at the loopback server. The host carries no scheme here, and the address
    // the screen builds from it must still equal the server's BaseUrl().
    void ConfiguracaoLocal(const QString& senha = QStringLiteral("s3nha"))
    {
        Configuracao("127.0.0.1", QString::number(server_.Port()), "MATRIZ", "edoc", senha, "|");
    }
    std::unique_ptr<TF_eDoc> Tela()
    {
        // The load list is opened before the screen is handed out because the settings are read
        // for the company of its row.
        auto f = std::make_unique<TF_eDoc>(kSemDonoProtocolo);
        f->Q_Romaneio->Open();
        return f;
    }

    // The screens are locals of the test bodies, so they are destroyed before these members, and
    // the scripted database outlives them.
    ScopedScriptedDatabase db_;
    DialogScript dialogs_;
    HttpTestServer server_;
};

} // namespace

// A missing setting is reported in a dialog and not thrown to the caller. Each case leaves out one
// setting, except the second, which leaves out both port and group to fix which of them is
// reported first.
TEST_F(EdocProtocoloTest, MissingSettingsAreCheckedInOrderAndTheScreenGoesOn)
{
    struct Caso {
        Variant host, porta, grupo, usuario, senha, delim;
        const char* mensagem;
    };
    const Caso casos[] = {
        {Null, "80", "G", "U", "S", "|", "Atenção! Host não configurado!"},
        {"h", Null, Null, "U", "S", "|", "Atenção! Porta não configurada!"},  // the port before the group
        {"h", "80", Null, "U", "S", "|", "Atenção! Grupo não configurado!"},
        {"h", "80", "G", Null, "S", "|", "Atenção! Usuario não configurado!"},
        {"h", "80", "G", "U", Null, "|", "Atenção! Senha não configurada!"},
        {"h", "80", "G", "U", "S", Null, "Atenção! Delimitador não configurado!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Clearing drops the settings answer of the previous case, and SetUp then puts back the
        // load list and the descriptions that were cleared with it.
        db_->ClearRules();
        SetUp();
        Configuracao(c.host, c.porta, c.grupo, c.usuario, c.senha, c.delim);
        auto f = Tela();
        // The dialog joins a fixed introduction, a lone carriage return and the text of the
        // setting that failed. It is announced before the call that shows it.
        dialogs_.Expect(QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r")
                        + QString::fromUtf8(c.mensagem));
        EXPECT_NO_THROW(f->setarParametrosEDoc());
        EXPECT_EQ(dialogs_.Calls().back().caption, "Gerenciador e-Doc");
        // The address stays empty even in the last four cases, where host and port are both
        // present, so an incomplete configuration leaves no half-prepared client.
        EXPECT_TRUE(f->ServerURL.isEmpty());
        const ExecutedStatement* st = db_->Find(kSqlConfigManager);
        // This check is fatal because the next line dereferences the pointer.
        ASSERT_NE(st, nullptr);
        EXPECT_EQ(st->Param("codigo_empresa"), Variant(3.0));  // the company of the documents on screen
    }
}

TEST_F(EdocProtocoloTest, TheCookieCarriesTheCredentialsAsStoredAndNothingElse)
{
    struct Caso {
        Variant cnpj;
        QString senha;
        QByteArray cookie;
    };
    // With no CNPJ passed, the cookie takes the company's own from the settings row; a passed one
    // replaces it, as in the second case. The third password contains the cookie's own separators,
    // a space and a percent sign, and none of them is escaped.
    const Caso casos[] = {
        {Variant(), "s3nha", "ManagerAPIWeb=cnpj=12345678000199&grupo=MATRIZ&usuario=edoc&senha=s3nha;"},
        {Variant("98765432000155"), "s3nha", "ManagerAPIWeb=cnpj=98765432000155&grupo=MATRIZ&usuario=edoc&senha=s3nha;"},
        // The password goes exactly as stored, whatever it holds.
        {Variant(), "a&b;c=d+e f%", "ManagerAPIWeb=cnpj=12345678000199&grupo=MATRIZ&usuario=edoc&senha=a&b;c=d+e f%;"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cookie.toStdString());
        db_->ClearRules();
        SetUp();
        ConfiguracaoLocal(c.senha);
        // The server lives through the whole loop, so the list is emptied to let the count below
        // cover this case alone.
        server_.Requests.clear();
        // The handler refers to the current case, so it is replaced in every pass before the
        // screen sends anything.
        server_.Handler = [&](const HttpTestRequest& r) {
            HttpTestResponse resp;
            // Method, target and cookie are compared exactly. A cookie that differs by one byte
            // gets a 404, so the reading of the automatic numbering below fails with it.
            if (r.method != "GET" || r.target != "/ManagerAPIWeb/nfe/modo?GetConfig=1" || r.Header("cookie") != c.cookie) {
                resp.status = 404;
                resp.reason = "Not Found";
                return resp;
            }
            // The wanted setting is on the second line, so the reader has to search the name=value
            // lines by name.
            resp.body = "ModoOperacao=Normal\r\nNumeroAutomatico=1\r\n";
            return resp;
        };
        auto f = Tela();
        f->setarParametrosEDoc(c.cnpj);
        EXPECT_EQ(f->ServerURL, server_.BaseUrl());
        EXPECT_EQ(f->delimitador, "|");
        EXPECT_EQ(NumeroAutomaticoManager(f->telaEdoc(), QStringLiteral("NFE")), "1");
        // One request in total also shows that setarParametrosEDoc sends none itself; it only
        // prepares the address and the credentials.
        ASSERT_EQ(server_.Requests.size(), 1);
        EXPECT_FALSE(server_.Requests[0].Has("authorization"));  // never basic authentication
    }
}

TEST_F(EdocProtocoloTest, AutomaticNumberingPerKindAndNoRequestForAnUnknownOne)
{
    ConfiguracaoLocal();
    server_.Handler = [](const HttpTestRequest& r) {
        HttpTestResponse resp;
        // The CT-e reply is valid but lacks NumeroAutomatico, which must read as empty and not as
        // an error.
        if (r.target == "/ManagerAPIWeb/cte/modo?GetConfig=1") resp.body = "ModoOperacao=Normal\r\n";
        else if (r.target == "/ManagerAPIWeb/mdfe/modo?GetConfig=1") resp.body = "NumeroAutomatico=0\r\n";
        else resp.status = 404;
        return resp;
    };
    auto f = Tela();
    f->setarParametrosEDoc();
    EXPECT_EQ(f->consultarNumeracaoAutomatica(QStringLiteral("CTE")), "");   // absent
    EXPECT_EQ(f->consultarNumeracaoAutomatica(QStringLiteral("MDFE")), "0");
    EXPECT_EQ(f->consultarNumeracaoAutomatica(QStringLiteral("NFSE")), "");
    // Three calls have made two requests, because NFSE returns empty without asking the server.
    // The count is taken before the NFCE call, which does reach the server.
    EXPECT_EQ(server_.Requests.size(), 2);
    EXPECT_ANY_THROW(f->consultarNumeracaoAutomatica(QStringLiteral("NFCE")));  // 404 raises
}

// Filling the NF-e modes reads the company's settings again for its virtual contingency
// service and nothing more: a missing manager setting is not reported once more.
TEST_F(EdocProtocoloTest, TheNFeModeListReadsTheSettingsWithoutPreparingTheClient)
{
    // The host is missing on purpose: setarParametrosEDoc would report it in a dialog, so the
    // empty dialog list at the end shows that it was not run.
    Configuracao(Null, "80", "G", "U", "S", "|");
    auto f = Tela();
    f->carregarModosNFe();
    ASSERT_EQ(f->comboModo->Items().Count(), 4);
    EXPECT_EQ(f->comboModo->Items().Strings(0), "Normal");
    EXPECT_EQ(f->comboModo->Items().Strings(3), "EPEC");
    EXPECT_TRUE(f->Q_Parametros->Active());
    // The last run of the settings query is the one examined, and it must be bound to the company
    // of the load list.
    EXPECT_EQ(db_->FindAll(kSqlConfigManager).back()->Param("codigo_empresa"), Variant(3.0));
    EXPECT_TRUE(dialogs_.Calls().empty());
}

TEST_F(EdocProtocoloTest, AnHttpsHostKeepsItsScheme)
{
    // The host name need not resolve, since building the address sends no request. The port is
    // appended after the host and the given scheme is kept.
    Configuracao("https://gerenciador.local", "8443", "G", "U", "S", "|");
    auto f = Tela();
    f->setarParametrosEDoc();
    EXPECT_EQ(f->ServerURL, "https://gerenciador.local:8443");
}

TEST_F(EdocProtocoloTest, ExceptionRepliesRaiseTheirNameAndText)
{
    auto f = Tela();
    // The delimiter normally comes from the settings. It is set directly here because this test
    // never reads them.
    f->delimitador = QStringLiteral("|");
    struct Caso {
        const char* resposta;
        const char* mensagem;  // nullptr: no exception
    };
    // The first field marks an exception in capitals or small letters. The remaining two are
    // joined by a space to form the message.
    const Caso casos[] = {
        {"EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada", "EspdManNFeHandleNotFoundException Nota não encontrada"},
        {"exception|EspdManNFeException|falha", "EspdManNFeException falha"},
        {"Autorizada|100", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        const QString r = QString::fromUtf8(c.resposta);
        // This variant gives the same verdict as validaException but as a boolean, without
        // raising.
        EXPECT_EQ(f->validaExceptionSemRetornarExcecao(r), c.mensagem != nullptr);
        if (!c.mensagem) {
            EXPECT_NO_THROW(f->validaException(r));
            continue;
        }
        try {
            f->validaException(r);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
    }
}

TEST_F(EdocProtocoloTest, ConsultationLinesTable)
{
    auto f = Tela();
    f->delimitador = QStringLiteral("|");
    // Builds a reply line in the manager's field order: protocol, key, status, reason, situation,
    // e-mail sent, recipients, an empty field, date, number, series. The extra text becomes the
    // twelfth field, where the cancellation protocol is read.
    auto linha = [](const QString& chave, const char* situacao, const char* motivo, const QString& extra = QString()) {
        return QStringLiteral("135260000012345|") + chave + QStringLiteral("|100|") + QString::fromUtf8(motivo)
               + QStringLiteral("|") + QString::fromUtf8(situacao)
               + QStringLiteral("|S|a@b.com||10/03/2026 10:00:00|1234|1|") + extra;
    };
    struct Caso {
        QString linha;
        const char* situacao;
        bool epec;
    };
    // The situation word, in any case, first gives a letter, and words without one pass unchanged.
    // The reason may then turn it into "P": REJEITADA is "D" for a schema failure but "P" for a
    // duplicate. EPEC, known from the key or from a field after the line, changes two more:
    // REJEITADA becomes "P" instead of "D", and INUTILIZADA keeps its word instead of becoming
    // "D".
    const Caso casos[] = {
        {linha(kChave55, "AUTORIZADA", "Autorizado o uso da NF-e"), "A", false},
        {linha(kChave55, "autorizada", "ok"), "A", false},
        {linha(kChave55, "CANCELADA", "Cancelamento homologado"), "C", false},
        {linha(kChave55, "DENEGADA", "Uso denegado"), "G", false},
        {linha(kChave55, "ENCERRADA", "Encerrado"), "E", false},
        {linha(kChave55, "REJEITADA", "Rejeição: falha no schema"), "D", false},
        {linha(kChave55, "REJEITADA", "Rejeição: Duplicidade de NF-e"), "P", false},  // the reason wins after the word
        {linha(kChave55, "REJEITADA", "Uso autorizado"), "P", false},
        {linha(kChave55Epec, "REJEITADA", "Rejeição"), "P", true},                      // 4 at position 35, model 55
        {linha(kChave65Epec, "REJEITADA", "Rejeição"), "D", false},                     // model 65 never EPEC
        {linha(kChave55, "REJEITADA", "Rejeição") + QStringLiteral("| EPEC "), "P", true},
        {linha(kChave55, "INUTILIZADA", "Inutilizado"), "D", false},
        {linha(kChave55Epec, "INUTILIZADA", "Inutilizado"), "INUTILIZADA", true},
        {linha(kChave55, "RECEBIDA", "Recebido"), "RECEBIDA", false},
        {linha(kChave55, "RECEBIDA", "Autorizado"), "P", false},
        {linha(kChave55, "DIGITACAO", "Lote em processamento"), "P", false},
        {linha(kChave55, "AUTORIZADA", "Emissão indevido"), "P", false},
        {linha(kChave55, "DESCONHECIDA", "?"), "DESCONHECIDA", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha.toStdString());
        const TRetornoManager r = f->lerRetornoManager(c.linha, 77);
        EXPECT_EQ(r.situacao, QString::fromUtf8(c.situacao));
        EXPECT_EQ(r.EPEC, c.epec);
        EXPECT_EQ(r.id_documento, 77);
        // The description belongs to the final situation, not to the word received: a rejected
        // duplicate is looked up as "P".
        EXPECT_EQ(r.descricaoSituacao, QStringLiteral("Desc ") + QString::fromUtf8(c.situacao));
    }
    const TRetornoManager r = f->lerRetornoManager(linha(kChave55, "AUTORIZADA", "ok"), 1);
    EXPECT_EQ(r.protocolo, "135260000012345");
    EXPECT_EQ(r.modeloDocumento, "55");
    EXPECT_EQ(r.formaEmissao, "1");
    EXPECT_EQ(r.digitoChaveAcesso, "5");
    EXPECT_EQ(r.eMailEnviado, "S");
    EXPECT_EQ(r.destinatariosEmail, "a@b.com");
    EXPECT_EQ(r.dataAutorizacao, "10/03/2026 10:00:00");
    EXPECT_EQ(r.numero_documento, "1234");
    EXPECT_EQ(r.serie_documento, "1");
    EXPECT_EQ(r.protocoloCancelamento, "");
}

TEST_F(EdocProtocoloTest, TheRecipientsXmlIsCutAfterItsClosingTag)
{
    auto f = Tela();
    f->delimitador = QStringLiteral("|");
    // The thirteenth field holds the XML behind the marker XMLDESTI=. The marker is dropped, and
    // so is the text after the closing tag.
    const QString linha = QStringLiteral("1|") + kChave55
                          + QStringLiteral("|100|ok|AUTORIZADA|S|||d|1|1|135|XMLDESTI=<nfeProc><NFe/></nfeProc>lixo");
    const TRetornoManager r = f->lerRetornoManager(linha, 1);
    EXPECT_EQ(r.protocoloCancelamento, "135");
    EXPECT_EQ(r.xmlDestinatario, "<nfeProc><NFe/></nfeProc>");
}

// A line is read field by field whatever it holds: the fields it lacks read empty. An empty
// consultation (a document the manager does not know) gives an empty situation, an 11-field
// CT-e line needs no trailing delimiter, and a short key gives short key parts.
TEST_F(EdocProtocoloTest, AShortLineIsReadFieldByField)
{
    auto f = Tela();
    f->delimitador = QStringLiteral("|");
    const TRetornoManager vazia = f->lerRetornoManager(QString(), 5);
    EXPECT_EQ(vazia.id_documento, 5);
    EXPECT_EQ(vazia.situacao, "");
    EXPECT_EQ(vazia.chaveAcesso, "");
    // The scripted answer for an empty code would be "Desc ", so an empty text shows that no
    // description is taken when there is no situation.
    EXPECT_EQ(vazia.descricaoSituacao, "");
    EXPECT_FALSE(vazia.EPEC);
    const TRetornoManager onze = f->lerRetornoManager(
        QStringLiteral("135|") + kChave55 + QStringLiteral("|100|Autorizado o uso|AUTORIZADA|S|t@x.com||10/03/2026|321|1"), 6);
    EXPECT_EQ(onze.situacao, "A");
    EXPECT_EQ(onze.numero_documento, "321");
    EXPECT_EQ(onze.serie_documento, "1");
    EXPECT_EQ(onze.protocoloCancelamento, "");
    // The three-digit key still has a last digit, "3", but nothing at the model's position. The
    // fields after it are not affected, so the situation is read as usual.
    const TRetornoManager curta = f->lerRetornoManager(QStringLiteral("1|123|100|ok|AUTORIZADA"), 7);
    EXPECT_EQ(curta.chaveAcesso, "123");
    EXPECT_EQ(curta.digitoChaveAcesso, "3");
    EXPECT_EQ(curta.modeloDocumento, "");
    EXPECT_EQ(curta.situacao, "A");
}

TEST_F(EdocProtocoloTest, WithoutADelimiterTheLineRaisesTheManagersWarning)
{
    auto f = Tela();
    f->delimitador.clear();
    try {
        f->lerRetornoManager(QStringLiteral("1|") + kChave55 + QStringLiteral("|100"), 1);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        // Only the start of the message is compared; what follows the carriage return is left
        // open.
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r")));
    }
}
