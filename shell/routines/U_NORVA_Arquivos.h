#pragma once
// Files and the operating system: file names, the workstation's name, the temporary
// folder, shared libraries, opening and printing files with their programs and the
// merge of PDF documents.
//
// On this platform nothing is run elevated and no library is registered: the PDF
// merger is a linked library, so the routines that installed and registered the
// merge component check that it is usable and say so.
#include <QtCore/QString>
#include <QtCore/QStringList>

// Each character a file name may not hold (the double quote, "*", "/", ":", "<",
// ">", "?", "\" and "|") replaced by "-".
QString AjustaNomeArquivo(const QString& texto);
// The upper-cased name of the user's workstation: the client name of a terminal
// session ("ClientName") when it is a real name, otherwise the computer's name.
QString NomeEstacao();
// The text without the characters the cheque reader adds ("!", ":", "<", ">", "?",
// "Ç", "ç").
QString LimpaLeituraCheque(const QString& texto);
// The system folder (where the system's programs are).
QString PastaSistema();
// A special folder by its Windows id (CSIDL: 0 desktop, 5 documents, 26 the user's
// application data, 28 local application data, 35 common application data); empty
// for a folder this platform has not.
QString PastaEspecial(int id);
// The user's temporary folder, ending with a separator: one only this user can enter
// (0700, as a Windows profile's own), so that the documents, boletos and preferences
// written there are nobody else's to read or to plant; EOSError when something else
// stands at its place.
QString PastaTemporaria();
// The file of `pasta` named after an access key (`chave` + `extensao`): only a key of 44
// digits names one, so that no row or reply can lead the file out of its folder; any
// other text raises an Exception naming it.
QString ArquivoDaChaveAcesso(const QString& pasta, const QString& chave, const QString& extensao);
// The machine's common application-data folder.
QString PastaDadosComuns();

// False when the file does not exist or no program of the desktop takes it (no viewer
// for its kind); otherwise hands it to its program ("open") and returns true (what the
// program then does is not followed).
bool AbreArquivo(const QString& arquivo);
// A stored attachment written for the desktop to open: `nome` must be a plain base name
// (no folder separator, no "..", not empty) and not of a type that runs as a program or
// script; the bytes go into a new file (never over an existing one) of the user's private
// temporary folder `pasta` (0700). Returns the file's path; a refused name or type raises
// an Exception that says why.
QString GravaAnexoParaAbrir(const QString& pasta, const QString& nome, const QByteArray& conteudo);
// The same with "print", without a window.
bool ImprimeArquivo(const QString& arquivo);
// Joins the PDF documents, in list order, into the temporary folder + `nome` and
// returns that path. A missing or damaged input raises EPdfMergeError naming it.
QString JuntaArquivosPDF(const QStringList& arquivos, const QString& nome);
// The merger needs no installation here: checks that it works and, when `mensagem`,
// says so (or why not). True when it works.
bool InstalaDLLsPDF(bool mensagem);

// True when the shared library can be loaded.
bool DLLDisponivel(const QString& biblioteca);
// Runs a program elevated (through polkit's pkexec, this platform's "Runas") and
// waits for it to end, whatever its exit code; false when it cannot be started.
bool ExecutaComoAdministrador(const QString& programa, const QString& parametros);
// The path of "regsvr32.exe" in the system folder, or empty when it is not there.
QString CaminhoRegsvr32();
// Loads the library (nothing more when it does not load); a COM library (one that
// exports DllRegisterServer) is registered or unregistered by "regsvr32" elevated.
// When `mensagem`, says the library was registered; an error is shown with its cause.
// True when the library loaded and nothing failed.
bool RegistraDLL(const QString& caminhoRegsvr32, const QString& biblioteca, bool registrar, bool mensagem);
