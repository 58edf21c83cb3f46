#include "shell/routines/U_NORVA_Arquivos.h"
#include "platform/core/Exceptions.h"
#include "platform/os/DynLib.h"
#include "platform/os/Files.h"
#include "platform/os/PdfMerge.h"
#include "platform/os/Shell.h"
#include "platform/ui/Dialogs.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <limits>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

QString AjustaNomeArquivo(const QString& texto)
{
    static const QString proibidos = QStringLiteral("\"*/:<>?\\|");
    QString r = texto;
    for (QChar& c : r)
        if (proibidos.contains(c)) c = QLatin1Char('-');
    return r;
}

QString NomeEstacao()
{
    const QString cliente = qEnvironmentVariable("ClientName");
    const QString aparado = cliente.trimmed();
    const bool nomeReal = !aparado.isEmpty() && aparado != QLatin1String("Console") &&
                          aparado != QLatin1String("MS Sans Serif") && cliente.size() >= 4 &&
                          !cliente.contains(QLatin1Char('?')) && !cliente.contains(QChar(char16_t(0xFF)));
    return (nomeReal ? cliente : ComputerName()).toUpper();
}

QString LimpaLeituraCheque(const QString& texto)
{
    static const QString lixo = QStringLiteral("!:<>?Çç");
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (!lixo.contains(c)) r.append(c);
    return r;
}

QString PastaSistema()
{
    return QStringLiteral("/usr/bin");
}

QString PastaEspecial(int id)
{
    auto pasta = [](QStandardPaths::StandardLocation l) {
        const QStringList p = QStandardPaths::standardLocations(l);
        return p.isEmpty() ? QString() : p.first();
    };
    switch (id) {
    case 0x0000: return pasta(QStandardPaths::DesktopLocation);
    case 0x0005: return pasta(QStandardPaths::DocumentsLocation);
    case 0x001A: return pasta(QStandardPaths::GenericConfigLocation);
    case 0x001C: return pasta(QStandardPaths::GenericDataLocation);
    case 0x0023: return PastaDadosComuns();
    default: return QString();
    }
}

QString PastaTemporaria()
{
    return PrivateTempFolder(QStringLiteral("norva"));
}

QString ArquivoDaChaveAcesso(const QString& pasta, const QString& chave, const QString& extensao)
{
    static const QRegularExpression chaveAcesso(QStringLiteral("^[0-9]{44}$"));
    if (!chaveAcesso.match(chave).hasMatch()) throw Exception(QStringLiteral("Chave de acesso inválida: ") + chave);
    return QDir(pasta).filePath(chave + extensao);
}

QString PastaDadosComuns()
{
    return AppDataFolder();
}

bool DLLDisponivel(const QString& biblioteca)
{
    return LibraryAvailable(biblioteca);
}

bool ExecutaComoAdministrador(const QString& programa, const QString& parametros)
{
    TShellCommand c;
    c.Program = QStringLiteral("pkexec");
    c.Arguments = QStringList{programa} + QProcess::splitCommand(parametros);
    // Until it ends: the exit code is not looked at, only whether it started.
    return ShellRunner().RunAndWait(c, std::numeric_limits<int>::max()) != -1;
}

QString CaminhoRegsvr32()
{
    const QString caminho = PastaSistema() + QStringLiteral("/regsvr32.exe");
    return FileExists(caminho) ? caminho : QString();
}

bool RegistraDLL(const QString& caminhoRegsvr32, const QString& biblioteca, bool registrar, bool mensagem)
{
    Q_UNUSED(caminhoRegsvr32); // "regsvr32" is found through the search path
    try {
        TDynLib lib;
        if (!lib.Load(biblioteca)) return false;
        if (lib.Symbol("DllRegisterServer")) {
            if (!ExecutaComoAdministrador(QStringLiteral("regsvr32"),
                                          (registrar ? QStringLiteral("/s ") : QStringLiteral("/u ")) + biblioteca))
                throw Exception(QStringLiteral("regsvr32 não pôde ser executado."));
        }
        lib.Free();
        if (mensagem) MessageDlg(QStringLiteral("DLL %1 registrada com sucesso!").arg(biblioteca), mtInformation, mbOK, 0);
        return true;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Atenção não foi possível registrar a DLL %1").arg(biblioteca) + QStringLiteral("\n") +
                       e.Message(),
                   mtError, mbOK, 0);
        return false;
    }
}

bool AbreArquivo(const QString& arquivo)
{
    if (!FileExists(arquivo)) return false;
    return ShellOpenFile(arquivo); // what the associated program then does is not followed
}

bool ImprimeArquivo(const QString& arquivo)
{
    if (!FileExists(arquivo)) return false;
    ShellPrintFile(arquivo);
    return true;
}

QString JuntaArquivosPDF(const QStringList& arquivos, const QString& nome)
{
    const QString destino = PastaTemporaria() + nome;
    TCPDFSplitMergeObj juntador;
    juntador.Merge(arquivos.join(QLatin1Char('|')), destino);
    return destino;
}

bool InstalaDLLsPDF(bool mensagem)
{
    // Nothing to copy or register: the merger is linked in. Prove it works by joining a
    // one-page document with itself.
    QString motivo;
    bool disponivel = false;
    QTemporaryDir pasta;
    if (!pasta.isValid()) {
        motivo = QStringLiteral("não foi possível criar uma pasta temporária");
    } else {
        const QString pagina = pasta.filePath(QStringLiteral("pagina.pdf"));
        {
            QPdfWriter escritor(pagina);
            QPainter pintor(&escritor);
            pintor.drawText(100, 100, QStringLiteral("PDF"));
        }
        try {
            const QString junto = pasta.filePath(QStringLiteral("junto.pdf"));
            MergePdfFiles({pagina, pagina}, junto);
            disponivel = PdfPageCount(junto) == 2;
            if (!disponivel) motivo = QStringLiteral("o documento de teste não saiu com duas páginas");
        } catch (const Exception& e) {
            motivo = e.Message();
        }
    }
    if (mensagem) {
        if (disponivel)
            MessageDlg(QStringLiteral("A junção de arquivos PDF está disponível; nesta plataforma não há componente "
                                      "a instalar ou registrar."),
                       mtInformation, mbOK, 0);
        else
            MessageDlg(QStringLiteral("Atenção: a junção de arquivos PDF não está disponível.") + QStringLiteral("\n") +
                           motivo,
                       mtError, mbOK, 0);
    }
    return disponivel;
}

namespace {
// Types the desktop would run rather than show.
bool TipoExecutavel(const QString& nome)
{
    static const QStringList tipos = {
        QStringLiteral(".exe"), QStringLiteral(".com"), QStringLiteral(".bat"), QStringLiteral(".cmd"), QStringLiteral(".msi"),
        QStringLiteral(".scr"), QStringLiteral(".pif"), QStringLiteral(".vbs"), QStringLiteral(".vbe"), QStringLiteral(".js"),
        QStringLiteral(".jse"), QStringLiteral(".wsf"), QStringLiteral(".ps1"), QStringLiteral(".psm1"), QStringLiteral(".hta"),
        QStringLiteral(".jar"), QStringLiteral(".sh"), QStringLiteral(".bash"), QStringLiteral(".zsh"), QStringLiteral(".csh"),
        QStringLiteral(".py"), QStringLiteral(".pl"), QStringLiteral(".rb"), QStringLiteral(".php"), QStringLiteral(".run"),
        QStringLiteral(".bin"), QStringLiteral(".appimage"), QStringLiteral(".desktop"), QStringLiteral(".lnk"), QStringLiteral(".url"),
        QStringLiteral(".reg"), QStringLiteral(".cpl"), QStringLiteral(".dll"), QStringLiteral(".so"), QStringLiteral(".deb"),
        QStringLiteral(".rpm"), QStringLiteral(".apk")};
    return tipos.contains(ExtractFileExt(nome).toLower());
}
} // namespace

QString GravaAnexoParaAbrir(const QString& pasta, const QString& nome, const QByteArray& conteudo)
{
    const QString base = nome.trimmed();
    if (base.isEmpty() || base == QLatin1String(".") || base.contains(QLatin1Char('/')) || base.contains(QLatin1Char('\\')) ||
        base.contains(QLatin1String("..")) || base.contains(QChar(0)))
        throw Exception(QString::fromUtf8("O nome do arquivo anexado não é válido: \"") + nome + QStringLiteral("\"."));
    if (TipoExecutavel(base))
        throw Exception(QString::fromUtf8("Por segurança, arquivos deste tipo não são abertos: \"") + base + QStringLiteral("\"."));
    // The file was created empty and only for this user; it is filled in place.
    const QString caminho = CreateExclusiveFile(PrivateFolder(pasta), base);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size())
        throw Exception(QString::fromUtf8("Não foi possível gravar o arquivo anexado: ") + caminho);
    return caminho;
}
