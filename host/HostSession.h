#pragma once
class TComponent;
class TRDprint;
// The host side of the contract: open the database, write the hand-over rows,
// load the module and drive it.
#include "host/HostOptions.h"
#include "platform/db/Driver.h"
#include <QtCore/QString>

// Opens the connection the options name. EMBEDDED uses the demo database file in
// the user's data folder unless a server (file) is given; the options' server then names
// that file, as the hand-over rows pass it on to the module.
TDbHandle OpenHostConnection(HostOptions& options);

// The demo's printer ports: a file in the demo's folder, written on the first run, whose
// ports show every form in the print preview window and whose preview printer
// ("Visualização", the default page printer) shows every report, the DANFE among them;
// the module reads it through NF_PRINT_PORTS. A file an earlier demo wrote gets the
// preview printer; a ports file named by NF_PRINT_PORTS, or one beside the program, is
// kept. Returns the file.
QString PrepareDemoPrinterPorts(const QString& folder);

// The demo's NF-e: the settings file NF_DEMO_NFE names (written by the demo's script:
// [Certificado] Arquivo, Senha; [Sefaz] Servidores) points the demo companies' e-document
// parameters at the demo certificate and the component at the SEFAZ stand-in, through an
// nfeConfig.ini in that file's folder. Only the embedded demo database runs it.
void PrepareDemoNFe(const TDbHandle& connection, const QString& settingsFile);
// The demo's PathFind: the stand-in's base address NF_DEMO_PATHFIND names (written by the
// demo's script) becomes the address of the registry rows of the companies whose trips
// go to PathFind. Only the embedded demo database runs it.
void PrepareDemoPathFind(const TDbHandle& connection, const QString& address);

// The demo's webhook: the settings file NF_DEMO_WEBHOOK names (written by the webhook
// receiver the demo's script starts: [Webhook] Endereco, Certificado) gives the demo's
// registry row of the API "VantorelWebhooks" the receiver's address, and the module
// trusts the receiver's certificate through NORVA_INTEGRACOES_CAFILE (joined with an
// authority file already named there). Only the embedded demo database runs it.
void PrepareDemoWebhook(const TDbHandle& connection, const QString& settingsFile);

// The demo's e-document manager: the settings file NF_DEMO_MANAGER names (written by the
// manager stand-in the demo's script starts: [Manager] Host, Porta, Certificado,
// Credenciais, Armazenamento) gives the demo companies' manager settings (`xml_host`,
// `xml_porta`, `xml_grupo`, `xml_usuario`, `xml_senha`) the stand-in's HTTPS address and
// the login of its credentials file, the module trusts the stand-in's certificate through
// NORVA_INTEGRACOES_CAFILE, and the XML storage is the stand-in (NORVA_ARMAZENAMENTO_XML,
// unless set). Only the embedded demo database runs it.
void PrepareDemoManager(const TDbHandle& connection, const QString& settingsFile);

// Replaces the '*BDE*' rows of NORVA.NORVA_SESSION by the parameters the module is to
// take over. The password is not among them: the module works on the host's open
// connection and never logs in again with it.
void WriteHandOverRows(const TDbHandle& connection, const HostOptions& options);
// Replaces the documents under key 0 of NORVA.CLAUSULA_IN with these keys.
void WriteSelection(const TDbHandle& connection, const QList<double>& keys);

class ModuleLibrary {
public:
    explicit ModuleLibrary(const QString& path); // raises Exception naming the file and the loader's reason
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    void DBSync(TDbHandle& connection);
    void ExecutaFaturamento(bool modal);
    // The purchase-invoice browser, as the suite's menu opens it.
    void ExecutaNotaEntrada(bool modal);
    // Calls a print export by its exact name; raises Exception for a name that is not in
    // the module's table of print exports. An export of the owner-and-printer kind gets
    // the owner and printer given (the caller's context and a printer of the host's); the
    // others get no objects of the host's own.
    void CallPrintExport(const QString& name, TComponent* owner = nullptr, TRDprint* printer = nullptr);
    void LibExit();
    QString Path() const { return path_; }

private:
    void* Symbol(const char* name) const;
    QString path_;
    void* handle_ = nullptr;
    bool exited_ = false;
};

// The module beside the host program, else the one of the build tree.
QString DefaultModulePath(const QString& hostDir);
