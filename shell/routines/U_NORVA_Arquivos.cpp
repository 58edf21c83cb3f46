#include "shell/routines/U_NORVA_Arquivos.h"
#include "platform/ui/Dialogs.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSysInfo>
#include <dlfcn.h>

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
    return (nomeReal ? cliente : QSysInfo::machineHostName()).toUpper();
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
    return QDir::toNativeSeparators(QDir::tempPath() + QLatin1Char('/'));
}

namespace {
// Loads and frees the library; the loader's reason when it does not load.
bool CarregaBiblioteca(const QString& biblioteca, QString* motivo)
{
    void* h = dlopen(QFile::encodeName(biblioteca).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        if (motivo) {
            const char* e = dlerror();
            *motivo = e ? QString::fromLocal8Bit(e) : QString();
        }
        return false;
    }
    dlclose(h);
    return true;
}
} // namespace

bool DLLDisponivel(const QString& biblioteca)
{
    return CarregaBiblioteca(biblioteca, nullptr);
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
    QString motivo;
    if (!CarregaBiblioteca(biblioteca, &motivo)) {
        if (mensagem)
            MessageDlg(QStringLiteral("Atenção não foi possível registrar a DLL %1").arg(biblioteca) +
                           QStringLiteral("\n") + motivo,
                       mtError, mbOK, 0);
        return false;
    }
    if (mensagem)
        MessageDlg(QStringLiteral("A biblioteca %1 está disponível; nesta plataforma ela não precisa ser registrada.")
                       .arg(biblioteca),
                   mtInformation, mbOK, 0);
    return true;
}
