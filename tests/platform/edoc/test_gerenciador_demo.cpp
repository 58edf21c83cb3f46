// The demo's e-document manager stand-in answered without a network: the login and the group
// on each manager call (Basic or the manager's cookie), the NF-e by key, the print's address
// and its PDF, the synchronisation, the storage's destined documents and what it refuses.
#include "platform/edoc/manager/GerenciadorEdocDemo.h"
#include "tests/support/Paths.h"
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The key of an NF-e held in the demo's data; the digits 7301 inside it are also the number the
// fixture's print looks for.
const QByteArray k7301 = "43261277338899000181550010000073011730173010";

// Holds a manager that knows one login and the demo's documents and is asked directly through
// Responde, with no socket. A new one is made for each test, so nothing learnt in one is left for
// the next.
class GerenciadorDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.Credenciais(QStringLiteral("DEMO"), QStringLiteral("compras"), QStringLiteral("s3nha"));
        // The call returns how many documents it took in. Fatal, because with none loaded the
        // tests would fail later for reasons hard to read.
        ASSERT_GE(g.ConheceDocumentosDaPasta(SourcePath(QStringLiteral("platform/embedded/standin/data"))), 3);
        // Stands in for the drawing of the print: it returns a PDF for note 7301 and nothing for
        // another, so the test can tell which XML it was handed.
        g.Danfe = [](const QString& xml) { return xml.contains(QLatin1String("<nNF>7301</nNF>")) ? QByteArray("%PDF-1.4 7301") : QByteArray(); };
    }
    TRespostaHttpsLocal Pede(const QByteArray& metodo, const QByteArray& caminho, const QMap<QByteArray, QByteArray>& cabecalhos,
                             const QByteArray& corpo = QByteArray()) const
    {
        TRequisicaoHttpsLocal r;
        r.metodo = metodo;
        r.caminho = caminho;
        r.cabecalhos = cabecalhos;
        r.corpo = corpo;
        return g.Responde(r);
    }
    // The login is user:password in base64 and the group travels in a header of its own. Header
    // names are given in lower case, as Responde receives them here.
    static QMap<QByteArray, QByteArray> Basic(const QByteArray& usuario, const QByteArray& senha, const QByteArray& grupo)
    {
        return {{"authorization", "Basic " + (usuario + ':' + senha).toBase64()}, {"grupo", grupo}};
    }
    // The group is in the body as well as in the headers, so a test can make the two disagree. The
    // texts go in unescaped: a filter with < or & would break the XML.
    static QByteArray Soap(const QByteArray& grupo, const QByteArray& de, const QByteArray& ate, const QByteArray& limite, const QByteArray& filtro)
    {
        return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><NS1:ConsultaNotasDestinadas xmlns:NS1=\"urn:U_KVT-IKVT\">"
               "<grupo>" + grupo + "</grupo><cnpj>11444777000161</cnpj><datainicial>" + de + "</datainicial><datafinal>" + ate +
               "</datafinal><limit>" + limite + "</limit><customwhere>" + filtro + "</customwhere></NS1:ConsultaNotasDestinadas></s:Body></s:Envelope>";
    }
    TGerenciadorEdocDemo g{QString(), QString()};
};

} // namespace

TEST_F(GerenciadorDemo, EachManagerCallTakesOnlyItsOwnLoginAndGroup)
{
    // The query names the group once more; it has to agree with the one in the header, as the
    // cases below show.
    const QByteArray xml = "/ManagerAPIWeb/nfe/xml?ChaveNota=" + k7301 + "&encode=true&grupo=DEMO&cnpj=11444777000161";
    // After the cookie's name comes one text of pairs joined by &, holding group, user and
    // password, so a call that carries it needs no other header.
    const QByteArray cookie = "ManagerAPIWeb=cnpj=11444777000161&grupo=DEMO&usuario=compras&senha=s3nha;";
    struct Caso {
        const char* nome;
        QMap<QByteArray, QByteArray> cabecalhos;
        QByteArray caminho;
        bool aceito;
    };
    // The refused cases start from an accepted request and change or leave out one part of the
    // login or group, so a refusal can be put down to that part.
    const Caso casos[] = {
        {"Basic", Basic("compras", "s3nha", "DEMO"), xml, true},
        {"cookie", {{"cookie", cookie}}, "/ManagerAPIWeb/nfe/xml?ChaveNota=" + k7301, true},
        {"wrong password", Basic("compras", "outra", "DEMO"), xml, false},
        {"wrong user", Basic("outro", "s3nha", "DEMO"), xml, false},
        {"another group in the header", Basic("compras", "s3nha", "OUTRO"), xml, false},
        {"another group in the query", Basic("compras", "s3nha", "DEMO"), "/ManagerAPIWeb/nfe/xml?ChaveNota=" + k7301 + "&grupo=OUTRO", false},
        {"no group", {{"authorization", "Basic " + QByteArray("compras:s3nha").toBase64()}}, "/ManagerAPIWeb/nfe/xml?ChaveNota=" + k7301, false},
        {"no login", {{"grupo", "DEMO"}}, xml, false},
        {"cookie of another password", {{"cookie", "ManagerAPIWeb=cnpj=1&grupo=DEMO&usuario=compras&senha=x;"}}, "/ManagerAPIWeb/nfe/xml?ChaveNota=" + k7301, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TRespostaHttpsLocal r = Pede("GET", c.caminho, c.cabecalhos);
        // A refusal is also answered with 200: the caller has to read the body to learn that it
        // was turned away.
        EXPECT_EQ(r.status, 200);
        if (c.aceito) {
            EXPECT_TRUE(r.corpo.startsWith("<nfeProc")) << r.corpo.left(80).toStdString();
            EXPECT_TRUE(r.corpo.contains("Id=\"NFe" + k7301 + "\""));
        } else {
            // The refused login uses commas between its parts, while the other errors of the
            // manager use bars; a reader of these replies must handle both.
            EXPECT_EQ(QString::fromUtf8(r.corpo), QStringLiteral("EXCEPTION,EspdAPIWebAuthenticationException,Usuário, senha ou grupo inválidos."));
        }
    }
}

TEST_F(GerenciadorDemo, TheNfeItsPrintAndTheSynchronisationAreAnsweredAsTheManagerDoes)
{
    const auto login = Basic("compras", "s3nha", "DEMO");
    // A key it does not hold, and a CT-e's key on the NF-e path.
    EXPECT_TRUE(Pede("GET", "/ManagerAPIWeb/nfe/xml?ChaveNota=35261299999999000191550010000000011000000019", login)
                    .corpo.startsWith("EXCEPTION|EspdManNFeHandleNotFoundException|"));
    // The demo does hold this key, but as a CT-e, so the answer shows that the path checks the
    // kind of document and not just whether the key is known.
    EXPECT_TRUE(Pede("GET", "/ManagerAPIWeb/nfe/xml?ChaveNota=35261255666777000144570010000000771000000776", login)
                    .corpo.startsWith("EXCEPTION|EspdManNFeHandleNotFoundException|"));
    // The print: the address of the PDF on the stand-in, which hands it; no printer of its own.
    const QByteArray endereco = Pede("GET", "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + k7301 + "&Url=1", login).corpo;
    EXPECT_TRUE(endereco.endsWith("/ManagerAPIWeb/nfe/danfe?ChaveNota=" + k7301)) << endereco.toStdString();
    const TRespostaHttpsLocal pdf = Pede("GET", "/ManagerAPIWeb/nfe/danfe?ChaveNota=" + k7301, login);
    EXPECT_EQ(pdf.tipo, QByteArray("application/pdf"));
    // The bytes come from the fixture's Danfe function, which gives them only for an XML with the
    // number 7301: the right document was looked up by its key.
    EXPECT_EQ(pdf.corpo, QByteArray("%PDF-1.4 7301"));
    EXPECT_TRUE(Pede("GET", "/ManagerAPIWeb/nfe/danfe?ChaveNota=" + k7301, {}).corpo.startsWith("EXCEPTION,EspdAPIWebAuthenticationException"))
        << "the PDF also needs the login";
    // With Url=0 no address is asked for, and the request is refused instead of being answered as
    // if something had been printed.
    EXPECT_TRUE(Pede("GET", "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + k7301 + "&Url=0", login).corpo.startsWith("EXCEPTION|EspdManNFeException|"));
    // The synchronisation with SEFAZ's distribution, the login in the cookie; nothing else is sent.
    const QMap<QByteArray, QByteArray> cookie{{"cookie", "ManagerAPIWeb=cnpj=11444777000161&grupo=DEMO&usuario=compras&senha=s3nha;"}};
    // The body is URL-encoded: %3D is the equals sign, so the value sent is Documento=dfe, the one
    // command accepted in this test.
    EXPECT_TRUE(Pede("POST", "/ManagerAPIWeb/nfe/envia", cookie, "arquivo=Documento%3Ddfe").corpo.startsWith("137|"));
    // %7C is the bar, so this sends NOTA|1. The login is good, and the refusal is about the
    // content.
    EXPECT_TRUE(Pede("POST", "/ManagerAPIWeb/nfe/envia", cookie, "arquivo=NOTA%7C1").corpo.startsWith("EXCEPTION|EspdManNFeException|"));
    EXPECT_TRUE(Pede("POST", "/ManagerAPIWeb/nfe/envia", {}, "arquivo=Documento%3Ddfe").corpo.startsWith("EXCEPTION,EspdAPIWebAuthenticationException"));
    // Anything else.
    EXPECT_EQ(Pede("GET", "/ManagerAPIWeb/nfe/status", login).status, 404);
    EXPECT_EQ(Pede("GET", "/outro", login).status, 404);
}

TEST_F(GerenciadorDemo, TheStoragesDestinedDocumentsAndWhatItRefuses)
{
    // Collects the keys in the order of the answer. The pattern asks for exactly 44 digits, so a
    // malformed key is left out and shows up as a shorter list.
    const auto chaves = [](const QByteArray& corpo) {
        QStringList v;
        static const QRegularExpression chave(QStringLiteral("<chave[^>]*>(\\d{44})</chave>"));
        for (auto it = chave.globalMatch(QString::fromUtf8(corpo)); it.hasNext();) v << it.next().captured(1);
        return v;
    };
    const QByteArray caminho = "/XmlDbWS.dll/soap/IKVT";
    const QMap<QByteArray, QByteArray> login = Basic("compras", "s3nha", "DEMO");
    TRespostaHttpsLocal r = Pede("POST", caminho, login, Soap("DEMO", "01/12/2026", "31/12/2026", "50", ""));
    EXPECT_EQ(r.status, 200);
    // Both documents fall in the month asked for, and the comparison fixes their order as well as
    // their presence.
    EXPECT_EQ(chaves(r.corpo), (QStringList{QStringLiteral("35261233444555000181550010000045211123456786"), QString::fromLatin1(k7301)}));
    EXPECT_EQ(chaves(Pede("POST", caminho, login, Soap("DEMO", "01/12/2026", "31/12/2026", "1", "")).corpo).size(), 1) << "the limit";
    // Narrowing the period to two days leaves one of the two documents.
    EXPECT_EQ(chaves(Pede("POST", caminho, login, Soap("DEMO", "16/12/2026", "17/12/2026", "50", "")).corpo), QStringList{QString::fromLatin1(k7301)})
        << "the period, both ends in";
    // The prefix 4326 begins the key of 7301, while the other key begins with 3526, so the filter
    // alone takes it out.
    EXPECT_EQ(chaves(Pede("POST", caminho, login, Soap("DEMO", "01/12/2026", "31/12/2026", "50", " chave like '4326%'")).corpo),
              QStringList{QString::fromLatin1(k7301)});
    // The blank inside the quotes is compared as it stands, so the key is not found although it is
    // in the storage; trimming it would hide a caller's mistake.
    EXPECT_EQ(chaves(Pede("POST", caminho, login, Soap("DEMO", "01/12/2026", "31/12/2026", "50", " chave like ' " + k7301 + "'")).corpo), QStringList())
        << "the filter's blank is part of the key asked";
    // Refused with a fault: another group, dates or a limit out of shape, a filter of another kind, another operation.
    for (const QByteArray& corpo : {Soap("OUTRO", "01/12/2026", "31/12/2026", "50", ""), Soap("DEMO", "2026-12-01", "31/12/2026", "50", ""),
                                    Soap("DEMO", "01/12/2026", "31/12/2026", "x", ""), Soap("DEMO", "01/12/2026", "31/12/2026", "50", "1=1 or chave like '%'"),
                                    QByteArray("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><XmlArmazenado/></s:Body></s:Envelope>")}) {
        SCOPED_TRACE(corpo.toStdString());
        r = Pede("POST", caminho, login, corpo);
        // The storage answers a refusal with 500 and a SOAP fault, where the manager's own paths
        // answer with 200 and a text.
        EXPECT_EQ(r.status, 500);
        EXPECT_TRUE(r.corpo.contains("<faultstring>"));
    }
}

// The storage asks the manager's login as the manager does: without it, or with another,
// its documents are a SOAP fault and no document is in the answer.
TEST_F(GerenciadorDemo, TheStorageTakesOnlyTheManagersLogin)
{
    const QByteArray caminho = "/XmlDbWS.dll/soap/IKVT";
    // The body is valid and names the right group, so in the cases below only the headers can
    // cause the refusal.
    const QByteArray corpo = Soap("DEMO", "01/12/2026", "31/12/2026", "50", "");
    const std::pair<const char*, QMap<QByteArray, QByteArray>> casos[] = {
        {"no login", {}},
        {"wrong password", Basic("compras", "outra", "DEMO")},
        {"another group's header", Basic("compras", "s3nha", "OUTRO")},
    };
    for (const auto& [nome, cabecalhos] : casos) {
        SCOPED_TRACE(nome);
        const TRespostaHttpsLocal r = Pede("POST", caminho, cabecalhos, corpo);
        EXPECT_EQ(r.status, 500);
        // The same words as the manager's refusal, here inside the fault.
        EXPECT_TRUE(r.corpo.contains("Usuário, senha ou grupo inválidos.")) << r.corpo.toStdString();
        EXPECT_FALSE(r.corpo.contains("<chave"));
    }
    const QByteArray cookie = "ManagerAPIWeb=cnpj=11444777000161&grupo=DEMO&usuario=compras&senha=s3nha;";
    // The same body succeeds with the cookie alone: the storage takes either form of the login,
    // and the refusals above were not due to the envelope.
    EXPECT_TRUE(Pede("POST", caminho, {{"cookie", cookie}}, corpo).corpo.contains("<chave"));
}

// A credentials file others can read is taken, with a warning; one of its owner's alone is not warned of.
TEST_F(GerenciadorDemo, ACredentialsFileOthersCanReadIsWarnedOf)
{
    QTemporaryDir dir;
    // The two files have the same content and differ only in whether others may read them.
    for (const bool aberto : {true, false}) {
        SCOPED_TRACE(aberto);
        const QString arquivo = dir.filePath(aberto ? QStringLiteral("aberto.ini") : QStringLiteral("fechado.ini"));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Manager]\nGrupo=DEMO\nUsuario=compras\nSenha=s3nha\n");
        // Closed before it is read, so the text has left the buffer and LeCredenciais finds the
        // whole file.
        f.close();
        // An empty Permissions() adds no right, so the second file stays with its owner alone.
        // Fatal, because without the rights set the count of warnings would mean nothing.
        ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | (aberto ? QFileDevice::ReadOther : QFileDevice::Permissions())));
        // A new manager each time round, so the first file's warning is not counted again for the
        // second.
        TGerenciadorEdocDemo outro{QString(), QString()};
        EXPECT_TRUE(outro.LeCredenciais(arquivo));
        EXPECT_EQ(outro.Avisos().size(), aberto ? 1 : 0);
        if (aberto) {
            // value(0) gives an empty text when the list is empty, so a missing warning fails the
            // check instead of reading out of range.
            EXPECT_TRUE(outro.Avisos().value(0).contains(QStringLiteral("can be read by other users"))) << outro.Avisos().value(0).toStdString();
            // A warning may end up in a log, so it must not repeat the password it is about.
            EXPECT_FALSE(outro.Avisos().value(0).contains(QStringLiteral("s3nha")));
        }
    }
}

TEST_F(GerenciadorDemo, OnlyProcessedDocumentsWithAKeyAreTaken)
{
    // A separate manager, because the fixture's already holds the demo's documents and could not
    // show an empty list.
    TGerenciadorEdocDemo outro{QString(), QString()};
    // Three ways to be refused: an NF-e without its nfeProc wrapper, a wrapped one whose key is
    // too short, and XML that ends early.
    EXPECT_FALSE(outro.ConheceDocumento(QStringLiteral("<NFe><infNFe Id=\"NFe1\"/></NFe>")));
    EXPECT_FALSE(outro.ConheceDocumento(QStringLiteral("<nfeProc><NFe><infNFe Id=\"NFe123\"/></NFe></nfeProc>")));
    EXPECT_FALSE(outro.ConheceDocumento(QStringLiteral("<nfeProc><NFe>")));
    // One problem is noted for each refusal, so a file passed over while loading leaves a trace.
    EXPECT_EQ(outro.Problemas().size(), 3);
    EXPECT_TRUE(outro.Documentos().isEmpty());
    // A file that cannot be read is reported by the result and not by an exception, so the caller
    // has to look at it.
    EXPECT_FALSE(outro.LeCredenciais(QStringLiteral("/nenhum/arquivo.ini")));
    // The demo's CT-e is kept once, whichever data files hold it.
    int ctes = 0;
    // Adds the comparison's true or false as 1 or 0, which counts the documents with this key; 2
    // would mean a duplicate was kept.
    for (const TDocumentoGerenciadorDemo& d : g.Documentos()) ctes += d.chave == QLatin1String("35261255666777000144570010000000771000000776");
    EXPECT_EQ(ctes, 1);
}
