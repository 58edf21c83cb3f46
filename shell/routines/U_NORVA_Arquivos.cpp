#include "shell/routines/U_NORVA_Arquivos.h"
#include "platform/core/Exceptions.h"
#include "platform/os/DynLib.h"
#include "platform/os/Files.h"
#include "platform/os/PdfMerge.h"
#include "platform/os/Shell.h"
#include "platform/ui/Dialogs.h"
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

QString PastaTemporaria()
{
    return TempFolder();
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
    return false;
}

QString CaminhoRegsvr32()
{
    return QString();
}

bool RegistraDLL(const QString& caminhoRegsvr32, const QString& biblioteca, bool registrar, bool mensagem)
{
    TDynLib lib;
    if (!lib.Load(biblioteca)) {
        if (mensagem)
            MessageDlg(QStringLiteral("Atenção não foi possível registrar a DLL %1").arg(biblioteca) +
                           QStringLiteral("\n") + lib.ErrorText(),
                       mtError, mbOK, 0);
        return false;
    }
    if (mensagem)
        MessageDlg(QStringLiteral("A biblioteca %1 está disponível; nesta plataforma ela não precisa ser registrada.")
                       .arg(biblioteca),
                   mtInformation, mbOK, 0);
    return true;
}

bool AbreArquivo(const QString& arquivo)
{
    if (!FileExists(arquivo)) return false;
    ShellOpenFile(arquivo); // what the associated program does is not followed
    return true;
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
