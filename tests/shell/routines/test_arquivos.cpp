#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "PrintQt.h"
#include <QtCore/QDir>
#include "platform/os/Files.h"
#include "platform/os/PdfMerge.h"
#include "platform/os/Printers.h"
#include "platform/os/Shell.h"
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>
#include "support/Utf8.h"

namespace {

class VariavelAmbiente {
public:
    VariavelAmbiente(const char* nome, const QByteArray* valor) : nome_(nome), tinha_(qEnvironmentVariableIsSet(nome))
    {
        antigo_ = qgetenv(nome);
        if (valor) qputenv(nome, *valor); else qunsetenv(nome);
    }
    ~VariavelAmbiente() { if (tinha_) qputenv(nome_, antigo_); else qunsetenv(nome_); }
private:
    const char* nome_;
    bool tinha_;
    QByteArray antigo_;
};
} // namespace

TEST(Arquivos, NomesDeArquivoELeituraDeCheque)
{
    EXPECT_EQ(AjustaNomeArquivo(S("NF 10/2026: \"cliente\" <a>|b?*\\c")), S("NF 10-2026- -cliente- -a--b---c"));
    EXPECT_EQ(AjustaNomeArquivo(S("boleto_123.pdf")), S("boleto_123.pdf"));
    EXPECT_EQ(LimpaLeituraCheque(S("<001>:1234!5678?Çç9")), S("001123456789"));
    EXPECT_TRUE(PastaTemporaria().endsWith(QDir::separator()));
}

// The temporary folder the documents, boletos and preferences go to is the user's alone
// (0700) under the shared one, and something else planted at its place (a link to another
// folder) is never written through: a fresh private folder of its own is taken instead.
TEST(Arquivos, PastaTemporariaEhSoDoUsuario)
{
    QTemporaryDir compartilhada;
    ASSERT_TRUE(compartilhada.isValid());
    const QByteArray tmp = compartilhada.path().toLocal8Bit();
    VariavelAmbiente v("TMPDIR", &tmp);
    const QString pasta = PastaTemporaria();
    EXPECT_TRUE(pasta.startsWith(compartilhada.path() + QLatin1Char('/'))) << pasta.toStdString();
    EXPECT_EQ(QFile::permissions(pasta) & 0x0077, QFileDevice::Permissions());
    EXPECT_EQ(PastaTemporaria(), pasta);
    // Another user's link in its place before the first use.
    QTemporaryDir alheia;
    ASSERT_TRUE(QDir().rmdir(QDir::cleanPath(pasta)));
    ASSERT_TRUE(QFile::link(alheia.path(), QDir::cleanPath(pasta)));
    const QString outra = PastaTemporaria();
    EXPECT_NE(QDir::cleanPath(outra), QDir::cleanPath(pasta));
    EXPECT_FALSE(QFileInfo(QDir::cleanPath(outra)).isSymLink());
    EXPECT_EQ(QFile::permissions(outra) & 0x0077, QFileDevice::Permissions());
    EXPECT_TRUE(QDir(alheia.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    QFile::remove(QDir::cleanPath(pasta));
}

// A file named after an access key: only 44 digits name it, in the folder given.
TEST(Arquivos, ArquivoDaChaveSoComQuarentaEQuatroDigitos)
{
    const QString chave = S("35261233444555000181550010000045211123456786");
    EXPECT_EQ(ArquivoDaChaveAcesso(S("/pasta"), chave, S(".pdf")), S("/pasta/") + chave + S(".pdf"));
    for (const char* ruim : {"../../etc/cron.d/x", "3526123344455500018155001000004521112345678", "352612334445550001815500100000452111234567860",
                             "3526123344455500018155001000004521112345678/", "", "CH24"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(ArquivoDaChaveAcesso(S("/pasta"), S(ruim), S(".xml")), Exception);
    }
}

TEST(Arquivos, NomeEstacaoDaSessaoOuDoComputador)
{
    const QString computador = ComputerName().toUpper();
    struct Caso { const char* cliente; bool usaCliente; };
    const Caso casos[] = {
        {"estacao07", true}, {"pc01", true}, {"Console", false}, {"MS Sans Serif", false},
        {"abc", false}, {"   ", false}, {"pc?1", false}, {"pc\xc3\xbf" "12", false},
    };
    for (const Caso& c : casos) {
        const QByteArray valor(c.cliente);
        VariavelAmbiente v("ClientName", &valor);
        EXPECT_EQ(NomeEstacao(), c.usaCliente ? QString::fromUtf8(c.cliente).toUpper() : computador) << c.cliente;
    }
    VariavelAmbiente sem("ClientName", nullptr);
    EXPECT_EQ(NomeEstacao(), computador);
}

TEST(Arquivos, BibliotecasENadaElevado)
{
    DialogScript dialogos;
    EXPECT_TRUE(DLLDisponivel(S("libc.so.6")));
    EXPECT_FALSE(DLLDisponivel(S("/nao/existe/libnada.so")));
    EXPECT_EQ(CaminhoRegsvr32(), QString()); // no regsvr32.exe in the system folder

    // A library that is no COM server loads and is not handed to regsvr32.
    EXPECT_TRUE(RegistraDLL(QString(), S("libc.so.6"), true, false));
    EXPECT_TRUE(dialogos.Calls().empty());
    dialogos.Expect(S("DLL libc.so.6 registrada com sucesso!"));
    EXPECT_TRUE(RegistraDLL(QString(), S("libc.so.6"), true, true));
    // One that does not load: nothing more, no message.
    EXPECT_FALSE(RegistraDLL(QString(), S("/nao/existe/libnada.so"), true, true));
}

namespace {
class RegistroDeComandos : public IShellRunner {
public:
    std::vector<TShellCommand> iniciados;
    bool StartDetached(const TShellCommand& c) override { iniciados.push_back(c); return true; }
    int RunAndWait(const TShellCommand& c, int, QString*) override { iniciados.push_back(c); return 0; }
};

void GeraPdf(const QString& caminho, int paginas)
{
    QPdfWriter escritor(caminho);
    QPainter pintor(&escritor);
    for (int i = 0; i < paginas; ++i) {
        if (i) escritor.newPage();
        pintor.drawText(100, 100, QStringLiteral("pagina %1").arg(i + 1));
    }
}
} // namespace

TEST(Arquivos, AbreEImprimeSoArquivosQueExistem)
{
    auto registro = std::make_shared<RegistroDeComandos>();
    SetShellRunner(registro);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(S("danfe 10.pdf"));
    GeraPdf(arquivo, 1);

    EXPECT_FALSE(AbreArquivo(pasta.filePath(S("nao existe.pdf"))));
    EXPECT_FALSE(ImprimeArquivo(pasta.filePath(S("nao existe.pdf"))));
    EXPECT_TRUE(registro->iniciados.empty());

    ScopedPrinterService impressoras;
    impressoras->Installed = {S("HP_Financeiro")};
    impressoras->Default = S("HP_Financeiro");
    EXPECT_TRUE(AbreArquivo(arquivo));
    EXPECT_TRUE(ImprimeArquivo(arquivo));
    ASSERT_EQ(registro->iniciados.size(), 1u);
    EXPECT_EQ(registro->iniciados[0].Program, ShellOpenCommand(arquivo).Program);
    EXPECT_TRUE(registro->iniciados[0].Arguments.contains(arquivo));
    // Printing goes to the printer service (the spooler), not to a program.
    ASSERT_EQ(impressoras->Jobs.size(), 1u);
    EXPECT_EQ(impressoras->Jobs[0].Job.FilePath, arquivo);
    EXPECT_EQ(impressoras->Jobs[0].Job.Printer, S("HP_Financeiro"));
    SetShellRunner(nullptr);
}

TEST(Arquivos, JuntaPdfsNaPastaTemporaria)
{
    QTemporaryDir pasta;
    const QString a = pasta.filePath(S("a.pdf")), b = pasta.filePath(S("b.pdf"));
    GeraPdf(a, 2);
    GeraPdf(b, 1);
    const QString nome = S("juntos_%1.pdf").arg(QCoreApplication::applicationPid());
    const QString destino = JuntaArquivosPDF({a, b}, nome);
    EXPECT_EQ(destino, PastaTemporaria() + nome);
    EXPECT_EQ(PdfPageCount(destino), 3);
    QFile::remove(destino);
    EXPECT_THROW(JuntaArquivosPDF({a, pasta.filePath(S("falta.pdf"))}, nome), EPdfMergeError);
    EXPECT_FALSE(QFile::exists(destino)); // nothing half-written
}

TEST(Arquivos, JuncaoDePdfDisponivelSemInstalar)
{
    DialogScript dialogos;
    EXPECT_TRUE(InstalaDLLsPDF(false));
    EXPECT_TRUE(dialogos.Calls().empty());
    dialogos.ExpectContaining(S("A junção de arquivos PDF está disponível"));
    EXPECT_TRUE(InstalaDLLsPDF(true));
}

TEST(Arquivos, PastaDeDadosComuns)
{
    EXPECT_EQ(PastaDadosComuns(), AppDataFolder());
    EXPECT_FALSE(PastaDadosComuns().isEmpty());
}

// Elevated runs go through pkexec with the program and its parameters as arguments,
// and wait for the end; a program that cannot be started gives false.
TEST(Arquivos, ExecucaoElevadaPeloPkexec)
{
    auto registro = std::make_shared<RegistroDeComandos>();
    SetShellRunner(registro);
    EXPECT_TRUE(ExecutaComoAdministrador(S("regsvr32"), S("/s x.dll")));
    ASSERT_EQ(registro->iniciados.size(), 1u);
    EXPECT_EQ(registro->iniciados[0].Program, S("pkexec"));
    EXPECT_EQ(registro->iniciados[0].Arguments, (QStringList{S("regsvr32"), S("/s"), S("x.dll")}));
    SetShellRunner(nullptr);
    struct NaoInicia : IShellRunner {
        bool StartDetached(const TShellCommand&) override { return false; }
        int RunAndWait(const TShellCommand&, int, QString*) override { return -1; }
    };
    SetShellRunner(std::make_shared<NaoInicia>());
    EXPECT_FALSE(ExecutaComoAdministrador(S("regsvr32"), S("/s x.dll")));
    SetShellRunner(nullptr);
}

// The system folder and the special folders by their Windows ids.
TEST(Arquivos, PastasDoSistemaEEspeciais)
{
    EXPECT_FALSE(PastaSistema().isEmpty());
    EXPECT_TRUE(DirectoryExists(PastaSistema()));
    EXPECT_EQ(PastaEspecial(0x0023), PastaDadosComuns());
    EXPECT_FALSE(PastaEspecial(0x0005).isEmpty());
    EXPECT_EQ(PastaEspecial(0x7FFF), QString()); // none of this platform
}
