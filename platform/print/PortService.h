#pragma once
// The printer ports. A port name as the database and the forms hold it ("LPT1",
// "PRN") is only a key: the settings file maps each allowed port to a raw print
// queue, a device or a file, and any other name is refused.
//
// Settings (ini), section [Portas]:
//   LPT1=queue:EPSON_FX        a CUPS queue, sent raw (application/vnd.cups-raw, no
//                              filter) through the spooler's library
//   LPT2=device:/dev/usb/lp0   existing device under /dev, written directly
//   ARQ=file:/var/spool/nf/saida.prn
//   PRN=preview:               shown in the print preview window, nothing printed
//                              (the demo's ports: no printer is needed to see a form)
// The file is $NF_PRINT_PORTS, else "impressoras.ini" beside the executable.
// Text-file printing writes its files into one folder, section [Arquivos]:
//   Pasta=/var/spool/nf/arquivos
// else the user's own data folder ("impressao" under the application's local data).
// Page printers, section [Impressoras]:
//   Previa=Visualização        a preview printer of that name (WithPreviewPrinter): the
//                              default printer, whose reports show in the preview window
#include "platform/print/RDprint.h"
#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <functional>

class TPortService {
public:
    enum TTipo { Fila, Dispositivo, Arquivo, Previa };
    struct TDestino {
        TTipo tipo = Fila;
        QString alvo; // queue name or absolute path
    };

    static TPortService& Instance();

    void SetConfigFile(const QString& path);
    QString ConfigFile() const;
    QStringList PortasConfiguradas() const;
    // The folder of the text files sent to the printer (created, private to the user).
    // Raises EPrinterError when it cannot be made.
    QString PastaArquivos() const;
    // The name of the preview printer the settings give ([Impressoras] Previa); empty
    // when they give none or there is no settings file.
    QString ImpressoraPrevia() const;

    // Raises EPrinterError for an unknown port or a target the settings may not name.
    TDestino Resolver(const QString& porta) const;

    // Sends raw bytes to the port's target. usaGerenciador is the form's spooler flag;
    // the target itself is the one configured for the port.
    void Enviar(const QString& porta, const QByteArray& dados, const QString& titulo = QString(),
                bool usaGerenciador = true);
    // Sends a file's bytes unchanged (text-file printing).
    // The file's bytes to the port; the job (and its preview) is titled `titulo`, or the
    // file's own name without one.
    void EnviarArquivo(const QString& porta, const QString& caminho, const QString& titulo = QString());

private:
    TPortService();
    QString config_;
};
