#pragma once
// The printers of the workstation, in place of the Windows printer list and spooler:
// installed names in the system's order, the default one, the printer chosen for
// reports and the one chosen for component printing (the e-document and boleto
// components print on their own), custom paper forms, the count of queued jobs and
// the submission of a finished file (PDF) with its copies.
//
// The system service asks the spooler itself through libcups (IPP to the scheduler
// CUPS_SERVER or the client configuration names): no program is started and no text
// meant for people is parsed. Every call is bounded in time. Tests replace the service
// with TPrinterServiceDouble, or point libcups at a private scheduler.
#include "platform/core/Exceptions.h"
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <map>
#include <memory>
#include <vector>

// A paper form defined on a printer (SetCustomForm), in millimetres.
struct TPaperForm {
    QString Name;
    double WidthMm = 0;
    double HeightMm = 0;
    // The CUPS media name of the form ("Custom.180x180mm").
    QString Media() const;
};

struct TPrintFileJob {
    QString FilePath;  // a finished document (PDF) the queue accepts as it is
    QString Printer;   // empty: the current printer
    int Copies = 1;
    QString Media;     // empty: the printer's selected form, else its default paper
    QString Title;
};

class IPrinterService {
public:
    virtual ~IPrinterService() = default;

    // ---- what the system answers (each call bounded in time) ----
    // Installed printers in the system's order; empty when there is none.
    virtual QStringList Printers() = 0;
    // The system's default printer; empty when there is none.
    virtual QString DefaultPrinter() = 0;
    // Jobs waiting in the printer's queue; 0 when the queue cannot be read.
    virtual int QueuedJobs(const QString& printer) = 0;
    // Hands the file to the printer's queue; raises EPrinterError when the queue refuses it.
    virtual void SubmitFile(const TPrintFileJob& job) = 0;
    // Whether the name stands for the preview window rather than a queue (see
    // WithPreviewPrinter): what is printed on it is shown, never printed.
    virtual bool IsPreviewPrinter(const QString& name) { return false; }

    // The installed printer a stored name stands for: the same name, else the same
    // ignoring case, else with its blanks as "_" (CUPS' form of a Windows printer name:
    // "Epson LX-300" is the queue "Epson_LX-300"). Empty when none is installed.
    QString ResolvePrinterName(const QString& name);

    // ---- choices kept by the program ----
    // The printer reports use: the chosen one, else the default; empty without printers.
    QString CurrentPrinter();
    // Chooses by name (as listed) or by index in Printers(); -1 goes back to the default.
    void SelectPrinter(const QString& name);
    void SelectPrinterIndex(int index);
    int PrinterIndex();  // of the current printer in Printers(); -1 without printers
    // The printer the outside components print on (empty: the current printer).
    QString ComponentPrinter();
    void SelectComponentPrinter(const QString& name);

    // Defines the paper form on the current printer and selects it: a form of the same
    // name is replaced (one form per name). Sizes in centimetres. Nothing when no
    // printer is installed.
    void SetCustomForm(const QString& formName, int ax, int ay);
    std::vector<TPaperForm> Forms(const QString& printer) const;
    // The form selected on the printer; Name empty when none.
    TPaperForm SelectedForm(const QString& printer) const;

    // Waits, checking every stepMs, until the printer's queue is empty; false when it is
    // still busy after timeoutMs (a stopped printer must not hold the program forever).
    bool WaitForEmptyQueue(const QString& printer, int timeoutMs, int stepMs = 500);

    // Submits a file: printer resolved (current when empty, must be installed), copies
    // at least 1, the printer's selected form when the job names no media.
    void PrintFile(TPrintFileJob job);

private:
    QString chosen_;
    QString component_;
    std::map<QString, std::vector<TPaperForm>> forms_;
    std::map<QString, QString> selectedForm_;
};

// A printer name as CUPS accepts it: printable, without spaces, "/", "#" or a
// leading "-" (so that it never reads as an option). Raises EPrinterError otherwise.
void CheckPrinterName(const QString& name);

// The service in use (the CUPS programs by default). Null restores the default.
IPrinterService& PrinterService();
void SetPrinterService(std::shared_ptr<IPrinterService> service);

// The service with a preview printer of that name added, first in the list and the
// default printer: a report printed on it shows in the report preview window
// (TRpReport), a finished file handed to it opens in the desktop's viewer, and no job
// reaches a queue. Every other printer is the inner service's. The demo's printers file
// names one, so that a DANFE shows on a machine without a printer.
std::shared_ptr<IPrinterService> WithPreviewPrinter(std::shared_ptr<IPrinterService> inner, const QString& name);
// Wraps the service in use with the preview printer of that name; nothing for an empty
// name or one that already is the preview printer.
void InstallPreviewPrinter(const QString& name);

// ---- the spooler (CUPS) --------------------------------------------------------
// What the scheduler says of one queue.
struct TSpoolQueueState {
    bool Exists = false;
    bool Accepting = false;  // printer-is-accepting-jobs
    bool Stopped = false;    // printer-state stopped (disabled, paused, out of paper...)
    // The spooler's own words: printer-state-message, else printer-state-reasons; for a
    // queue it does not know, its error text.
    QString Reason;
};

// One document for a queue: raw bytes for a dot-matrix port (no filter touches them)
// or a finished PDF for a page printer.
struct TSpoolDocument {
    QString Queue;
    QByteArray Data;
    bool Raw = false;  // application/vnd.cups-raw, else application/pdf
    int Copies = 1;
    QString Media;
    QString Title;
};

enum class TSpoolJobState { Unknown, Pending, Held, Processing, Stopped, Canceled, Aborted, Completed };
struct TSpoolJobStatus {
    TSpoolJobState State = TSpoolJobState::Unknown;
    QString Reason;  // job-state-message, else job-state-reasons
    bool Finished() const { return State == TSpoolJobState::Canceled || State == TSpoolJobState::Aborted || State == TSpoolJobState::Completed; }
};

// The destinations in the scheduler's order (empty when it does not answer).
QStringList SpoolerDestinations();
// The user's default destination (LPDEST/PRINTER, lpoptions), else the scheduler's; empty
// when there is none.
QString SpoolerDefaultDestination();
TSpoolQueueState SpoolerQueueState(const QString& queue);
// Jobs not yet finished on the queue; 0 when the queue cannot be read.
int SpoolerActiveJobs(const QString& queue);
// Hands the document to the queue and answers the job id; 0 when the scheduler does not
// answer, the queue does not exist, is stopped or refuses the job, or ends it at once
// (aborted or canceled), with the spooler's own reason in *reason (the caller puts it in
// its own message).
int SpoolerSubmit(const TSpoolDocument& document, QString* reason);
TSpoolJobStatus SpoolerJobStatus(int jobId);
// Waits, bounded, for the job to finish; answers its last status.
TSpoolJobStatus SpoolerWaitForJob(int jobId, int timeoutMs);

// A printer service for tests: installed printers and the default are set by the
// test, queued jobs are counted down by QueuedJobs calls, and every submitted job is
// kept with its file's bytes.
class TPrinterServiceDouble : public IPrinterService {
public:
    struct TJob {
        TPrintFileJob Job;
        QByteArray Bytes;
    };
    QStringList Installed;
    QString Default;
    // Per printer: how many jobs QueuedJobs reports, one less on each call.
    std::map<QString, int> Queue;
    std::vector<TJob> Jobs;
    // When set, SubmitFile refuses with this message.
    QString RefuseWith;

    QStringList Printers() override { return Installed; }
    QString DefaultPrinter() override { return Default; }
    int QueuedJobs(const QString& printer) override;
    void SubmitFile(const TPrintFileJob& job) override;
};

// Installs a double for the scope of a test and restores the system service after.
class ScopedPrinterService {
public:
    ScopedPrinterService();
    ~ScopedPrinterService();
    ScopedPrinterService(const ScopedPrinterService&) = delete;
    ScopedPrinterService& operator=(const ScopedPrinterService&) = delete;
    TPrinterServiceDouble& operator*() const { return *double_; }
    TPrinterServiceDouble* operator->() const { return double_.get(); }

private:
    std::shared_ptr<TPrinterServiceDouble> double_;
};
