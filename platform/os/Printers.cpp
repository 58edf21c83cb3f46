/*
 * Chooses printers and sends files to CUPS over IPP. PrintFile settles the printer, copies and
 * paper, then passes the job to the virtual SubmitFile, which in the CUPS service reads the file
 * and calls SpoolerSubmit. The process shares one current service, reached by PrinterService(); it
 * can be wrapped to add a preview printer or replaced by a test double. The Spooler functions open
 * a connection of their own for each call and keep no state between calls. The base class holds
 * the user's choices and paper forms and leaves listing, queue counts and submission to the
 * derived services.
 */
#include "platform/os/Printers.h"
#include "platform/os/Files.h"
#include "platform/core/Compress.h"
#include "platform/os/Shell.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <cups/cups.h>
#include <QtCore/QFile>
#include <QtCore/QThread>

namespace {
// The spooler answers the listing calls at once; a stopped CUPS must not hold the screen.
constexpr int kPrinterQueryMs = 10000;
// Longer than a query because the document itself travels in this call.
constexpr int kPrinterSubmitMs = 60000;

// CUPS itself bars spaces, "/" and "#" from queue names. Control characters, a leading "-" and
// names over 127 UTF-16 units are refused too; accented letters pass.
bool ValidPrinterName(const QString& n)
{
    if (n.isEmpty() || n.startsWith(QLatin1Char('-')) || n.size() > 127) return false;
    for (const QChar c : n)
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || c == QLatin1Char('/') || c == QLatin1Char('#'))
            return false;
    return true;
}

class CupsPrinterService : public IPrinterService {
public:
    QStringList Printers() override { return SpoolerDestinations(); }
    QString DefaultPrinter() override { return SpoolerDefaultDestination(); }
    // An invalid name counts as an empty queue and never reaches the spooler.
    int QueuedJobs(const QString& printer) override { return ValidPrinterName(printer) ? SpoolerActiveJobs(printer) : 0; }

    void SubmitFile(const TPrintFileJob& job) override
    {
        // Checked here as well as in PrintFile, since SubmitFile can be called directly on the
        // service.
        CheckPrinterName(job.Printer);
        QFile f(ToLocalPath(job.FilePath));
        if (!f.open(QIODevice::ReadOnly)) throw EPrinterError(QStringLiteral("Arquivo para impressão não encontrado: %1").arg(job.FilePath));
        TSpoolDocument d;
        d.Queue = job.Printer;
        // The content is held in memory from here on, so the file may be deleted once this method
        // returns.
        d.Data = f.readAll();
        d.Copies = std::max(1, job.Copies);
        d.Media = job.Media;
        d.Title = job.Title.isEmpty() ? QFileInfo(job.FilePath).fileName() : job.Title;
        QString motivo;
        // SpoolerSubmit gives a positive job number on success; zero means refused, with the
        // reason in motivo.
        if (SpoolerSubmit(d, &motivo) <= 0)
            throw EPrinterError(QStringLiteral("A impressora \"%1\" não aceitou o trabalho: %2")
                                    .arg(job.Printer, motivo.trimmed().isEmpty() ? QStringLiteral("sem resposta") : motivo.trimmed()));
    }
};

std::shared_ptr<IPrinterService>& CurrentPrinterService()
{
    // Built on first use, so it is ready whichever caller comes first.
    static std::shared_ptr<IPrinterService> s = std::make_shared<CupsPrinterService>();
    return s;
}
}  // namespace

QString TPaperForm::Media() const
{
    // Six significant digits without trailing zeros: 210 by 139.7 gives "Custom.210x139.7mm", a
    // custom size name that CUPS understands.
    return QStringLiteral("Custom.%1x%2mm").arg(QString::number(WidthMm, 'g', 6), QString::number(HeightMm, 'g', 6));
}

void CheckPrinterName(const QString& name)
{
    if (!ValidPrinterName(name)) throw EPrinterError(QStringLiteral("Nome de impressora inválido: \"%1\".").arg(name));
}

// The reference lasts as long as the service stays installed. Ask again after SetPrinterService or
// InstallPreviewPrinter instead of keeping it.
IPrinterService& PrinterService() { return *CurrentPrinterService(); }

void SetPrinterService(std::shared_ptr<IPrinterService> service)
{
    // A null service brings back a new CUPS service, so PrinterService() has an object to return.
    CurrentPrinterService() = service ? std::move(service) : std::make_shared<CupsPrinterService>();
}

namespace {
// Wraps another service and adds one printer that opens files on screen. Calls about other
// printers go to the wrapped service.
class PreviewPrinterService : public IPrinterService {
public:
    PreviewPrinterService(std::shared_ptr<IPrinterService> inner, QString name) : inner_(std::move(inner)), name_(std::move(name)) {}
    QStringList Printers() override
    {
        QStringList all = inner_->Printers();
        // Removing before prepending keeps the name in the list once, and first, even if the inner
        // service already lists it.
        all.removeAll(name_);
        all.prepend(name_);
        return all;
    }
    // CurrentPrinter falls back on this, so the preview is used until the user picks another
    // printer.
    QString DefaultPrinter() override { return name_; }
    int QueuedJobs(const QString& printer) override { return IsPreviewPrinter(printer) ? 0 : inner_->QueuedJobs(printer); }
    void SubmitFile(const TPrintFileJob& job) override
    {
        if (!IsPreviewPrinter(job.Printer)) {
            inner_->SubmitFile(job);
            return;
        }
        // The file is opened for viewing; the job's copies, media and title play no part.
        if (!ShellOpenFile(job.FilePath))
            throw EPrinterError(QStringLiteral("O arquivo %1 não pôde ser aberto na visualização.").arg(job.FilePath));
    }
    // Ignores case and outer spaces. name_ was trimmed by WithPreviewPrinter, so both sides
    // compare alike.
    bool IsPreviewPrinter(const QString& name) override { return name.trimmed().compare(name_, Qt::CaseInsensitive) == 0; }

private:
    std::shared_ptr<IPrinterService> inner_;
    QString name_;
};
} // namespace

std::shared_ptr<IPrinterService> WithPreviewPrinter(std::shared_ptr<IPrinterService> inner, const QString& name)
{
    const QString n = name.trimmed();
    if (!inner) inner = std::make_shared<CupsPrinterService>();
    // A blank name adds no preview and returns the service unwrapped.
    if (n.isEmpty()) return inner;
    return std::make_shared<PreviewPrinterService>(std::move(inner), n);
}

void InstallPreviewPrinter(const QString& name)
{
    // Asking the current service first keeps a repeated call with the same name from wrapping it
    // twice.
    if (name.trimmed().isEmpty() || PrinterService().IsPreviewPrinter(name)) return;
    CurrentPrinterService() = WithPreviewPrinter(CurrentPrinterService(), name);
}

// ---- choices --------------------------------------------------------------------

QString IPrinterService::ResolvePrinterName(const QString& name)
{
    // Tries an exact match, then one ignoring case, then one with spaces as underscores. With
    // "HP_Laser" installed, "hp laser" fails the first two and matches the third. An empty result
    // means not found or blank input.
    const QString n = name.trimmed();
    if (n.isEmpty()) return QString();
    const QStringList all = Printers();
    if (all.contains(n)) return n;
    QString semBrancos = n;
    semBrancos.replace(QLatin1Char(' '), QLatin1Char('_'));
    // The whole list is tried with the name as typed before the underscore form, so the closer
    // match wins.
    for (const QString& candidato : {n, semBrancos})
        for (const QString& p : all)
            if (p.compare(candidato, Qt::CaseInsensitive) == 0) return p;
    return QString();
}

QString IPrinterService::CurrentPrinter()
{
    const QStringList all = Printers();
    // A choice whose printer has gone is passed over but not cleared, so it counts again when the
    // printer returns.
    if (!chosen_.isEmpty() && all.contains(chosen_)) return chosen_;
    const QString d = DefaultPrinter();
    // The service's default comes next, and the first listed printer last. The result is empty
    // when there is neither.
    if (!d.isEmpty()) return d;
    return all.isEmpty() ? QString() : all.first();
}

void IPrinterService::SelectPrinter(const QString& name)
{
    const QString n = name.trimmed();
    if (n.isEmpty()) {
        chosen_.clear();
        return;
    }
    const QString instalada = ResolvePrinterName(n);
    // Raised before chosen_ changes, so a wrong name leaves the earlier choice in force.
    if (instalada.isEmpty()) throw EPrinterError(QStringLiteral("A impressora \"%1\" não está instalada.").arg(n));
    chosen_ = instalada;
}

void IPrinterService::SelectPrinterIndex(int index)
{
    // A negative index clears the choice, as a blank name does in SelectPrinter.
    if (index < 0) {
        chosen_.clear();
        return;
    }
    const QStringList all = Printers();
    // With three printers the valid indexes are 0 to 2, and 3 raises. The list is read anew, so an
    // index belongs to the order of the moment.
    if (index >= all.size())
        throw EPrinterError(QStringLiteral("Índice de impressora inválido: %1 (há %2 impressora(s) instalada(s)).").arg(index).arg(all.size()));
    chosen_ = all[index];
}

// Gives -1 when the current printer is not in the list, which includes having no printer.
int IPrinterService::PrinterIndex() { return int(Printers().indexOf(CurrentPrinter())); }

QString IPrinterService::ComponentPrinter()
{
    // A second choice, separate from chosen_. Without it, or when its printer is gone, the current
    // printer serves.
    if (!component_.isEmpty() && Printers().contains(component_)) return component_;
    return CurrentPrinter();
}

void IPrinterService::SelectComponentPrinter(const QString& name)
{
    const QString n = name.trimmed();
    const QString instalada = ResolvePrinterName(n);
    if (!n.isEmpty() && instalada.isEmpty())
        throw EPrinterError(QStringLiteral("A impressora \"%1\" não está instalada.").arg(n));
    // A blank name resolves to an empty one, so this line also clears the choice.
    component_ = instalada;
}

void IPrinterService::SetCustomForm(const QString& formName, int ax, int ay)
{
    const QString printer = CurrentPrinter();
    // With no printer there is nothing to attach a form to, and the call ends before the sizes are
    // checked.
    if (printer.isEmpty()) return;
    if (formName.trimmed().isEmpty() || ax <= 0 || ay <= 0)
        throw EPrinterError(QStringLiteral("Formulário de papel inválido: \"%1\" de %2 x %3 cm.").arg(formName).arg(ax).arg(ay));
    std::vector<TPaperForm>& list = forms_[printer];
    // A form with the same name in any case is replaced, so a printer holds one form per name.
    std::erase_if(list, [&](const TPaperForm& f) { return f.Name.compare(formName, Qt::CaseInsensitive) == 0; });
    // Sizes arrive in whole centimetres and are kept in millimetres: 21 by 14 becomes 210 by 140.
    list.push_back({formName, ax * 10.0, ay * 10.0});
    // Must be spelled exactly as in the list, because SelectedForm compares with case.
    selectedForm_[printer] = formName;
}

std::vector<TPaperForm> IPrinterService::Forms(const QString& printer) const
{
    auto it = forms_.find(printer);
    return it == forms_.end() ? std::vector<TPaperForm>{} : it->second;
}

TPaperForm IPrinterService::SelectedForm(const QString& printer) const
{
    auto sel = selectedForm_.find(printer);
    if (sel == selectedForm_.end()) return {};
    for (const TPaperForm& f : Forms(printer))
        if (f.Name == sel->second) return f;
    // An empty form means none selected; PrintFile tells by its empty Name.
    return {};
}

bool IPrinterService::WaitForEmptyQueue(const QString& printer, int timeoutMs, int stepMs)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        // The queue is looked at before the clock, so a timeout of 0 still makes one check. Time
        // spent inside QueuedJobs counts too, and the wait can overrun by one query and one step.
        if (QueuedJobs(printer) <= 0) return true;
        if (t.elapsed() >= timeoutMs) return false;
        QThread::msleep(ulong(std::max(0, stepMs)));
    }
}

void IPrinterService::PrintFile(TPrintFileJob job)
{
    if (!FileExists(job.FilePath)) throw EPrinterError(QStringLiteral("Arquivo para impressão não encontrado: %1").arg(job.FilePath));
    const QString pedida = job.Printer.trimmed();
    // A blank printer means the current one. A given name must resolve to an installed printer and
    // is not replaced by another, so a form does not come out on the wrong device.
    job.Printer = pedida.isEmpty() ? CurrentPrinter() : ResolvePrinterName(pedida);
    if (pedida.isEmpty() && job.Printer.isEmpty()) throw EPrinterError(QStringLiteral("Nenhuma impressora instalada nesta estação."));
    if (job.Printer.isEmpty()) throw EPrinterError(QStringLiteral("A impressora \"%1\" não está instalada.").arg(pedida));
    CheckPrinterName(job.Printer);
    job.Copies = std::max(1, job.Copies);
    // A media given in the job wins over the printer's selected form. The form is looked up by the
    // resolved name, the one SetCustomForm stored it under.
    if (job.Media.isEmpty()) {
        const TPaperForm f = SelectedForm(job.Printer);
        if (!f.Name.isEmpty()) job.Media = f.Media();
    }
    SubmitFile(job);
}

// ---- the spooler ---------------------------------------------------------------

namespace {
// One connection to the scheduler for one call, closed when done; connecting and every
// read are bounded, so a scheduler that hangs gives an error instead of a frozen screen.
class SpoolerConnection {
public:
    explicit SpoolerConnection(int timeoutMs)
    {
        // The 1 asks for blocking mode. The limit is in milliseconds here but in seconds in the
        // next call: 10000 becomes 10.0. On failure http_ stays null, and users must test Http()
        // before going on.
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs, nullptr);
        if (http_) httpSetTimeout(http_, timeoutMs / 1000.0, nullptr, nullptr);
    }
    ~SpoolerConnection()
    {
        if (http_) httpClose(http_);
    }
    SpoolerConnection(const SpoolerConnection&) = delete;
    SpoolerConnection& operator=(const SpoolerConnection&) = delete;
    http_t* Http() const { return http_; }
    // Reads the last CUPS error, so call it right after the failed connection, before another CUPS
    // call replaces the text.
    static QString Unreachable()
    {
        return QStringLiteral("o gerenciador de impressão (%1:%2) não responde: %3")
            .arg(QString::fromUtf8(cupsServer()))
            .arg(ippPort())
            .arg(QString::fromUtf8(cupsLastErrorString()));
    }

private:
    http_t* http_ = nullptr;
};

// Owns the response and deletes it at the end of its scope; it must not be copied, or the same
// response would be deleted twice. The readers accept a null response or an absent attribute and
// give an empty or default value.
struct IppResponse {
    ipp_t* ipp = nullptr;
    ~IppResponse() { ippDelete(ipp); }
    // The success codes are the lowest IPP statuses, hence the comparison. cupsLastError() belongs
    // to the latest request on this thread, so test this before making another.
    bool Ok() const { return ipp && cupsLastError() <= IPP_STATUS_OK_CONFLICTING; }
    QString Text(const char* name) const
    {
        ipp_attribute_t* a = ipp ? ippFindAttribute(ipp, name, IPP_TAG_ZERO) : nullptr;
        const char* v = a ? ippGetString(a, 0, nullptr) : nullptr;
        return v ? QString::fromUtf8(v) : QString();
    }
    QStringList Texts(const char* name) const
    {
        QStringList out;
        ipp_attribute_t* a = ipp ? ippFindAttribute(ipp, name, IPP_TAG_ZERO) : nullptr;
        for (int i = 0; a && i < ippGetCount(a); ++i)
            if (const char* v = ippGetString(a, i, nullptr)) out << QString::fromUtf8(v);
        return out;
    }
    int Integer(const char* name, int otherwise = 0) const
    {
        ipp_attribute_t* a = ipp ? ippFindAttribute(ipp, name, IPP_TAG_ZERO) : nullptr;
        // The fallback is for an absent attribute; a present one gives its first value.
        return a ? ippGetInteger(a, 0) : otherwise;
    }
    bool Boolean(const char* name) const
    {
        ipp_attribute_t* a = ipp ? ippFindAttribute(ipp, name, IPP_TAG_BOOLEAN) : nullptr;
        return a && ippGetBoolean(a, 0);
    }
};

QByteArray QueueUri(const QString& queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s", queue.toUtf8().constData());
    return QByteArray(uri);
}

QByteArray ResourceOf(const QByteArray& uri)
{
    char scheme[32], user[256], host[256], resource[HTTP_MAX_URI];
    int port = 0;
    if (httpSeparateURI(HTTP_URI_CODING_ALL, uri.constData(), scheme, sizeof scheme, user, sizeof user, host, sizeof host, &port,
                        resource, sizeof resource) < HTTP_URI_STATUS_OK)
        return QByteArrayLiteral("/");
    return QByteArray(resource);
}

ipp_t* NewRequest(ipp_op_t op, const QByteArray& printerUri)
{
    ipp_t* r = ippNewRequest(op);
    // Left out when empty: job queries name their target with job-uri instead.
    if (!printerUri.isEmpty()) ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri.constData());
    ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return r;
}

void Ask(ipp_t* request, const std::initializer_list<const char*>& attributes)
{
    std::vector<const char*> v(attributes);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(v.size()), nullptr, v.data());
}

// The scheduler's own message comes first. Otherwise the reason keywords are joined, as in
// "media-needed, paused"; a lone "none" gives an empty text.
QString StateWords(const IppResponse& r, const char* message, const char* reasons)
{
    const QString m = r.Text(message).trimmed();
    if (!m.isEmpty()) return m;
    QStringList rs = r.Texts(reasons);
    rs.removeAll(QStringLiteral("none"));
    return rs.join(QStringLiteral(", "));
}

struct QueueAnswer {
    TSpoolQueueState state;
    QByteArray uri;
    bool gzip = false;
};

QueueAnswer AskQueue(http_t* http, const QString& queue)
{
    QueueAnswer q;
    const QByteArray uri = QueueUri(queue);
    ipp_t* req = NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, uri);
    Ask(req, {"printer-state", "printer-state-message", "printer-state-reasons", "printer-is-accepting-jobs", "printer-uri-supported",
              "compression-supported"});
    // cupsDoRequest also frees the request, so req must not be used or deleted after it.
    IppResponse r{cupsDoRequest(http, req, ResourceOf(uri).constData())};
    // An error of any kind leaves Exists false, with the scheduler's text as the reason, not just
    // an unknown queue.
    if (!r.Ok()) {
        q.state.Reason = QString::fromUtf8(cupsLastErrorString());
        return q;
    }
    q.state.Exists = true;
    q.state.Accepting = r.Boolean("printer-is-accepting-jobs");
    // A missing state is read as idle, so it does not block printing.
    q.state.Stopped = r.Integer("printer-state", IPP_PSTATE_IDLE) == IPP_PSTATE_STOPPED;
    q.state.Reason = StateWords(r, "printer-state-message", "printer-state-reasons");
    const QString suportado = r.Text("printer-uri-supported");
    // The address the scheduler reports is preferred for sending; the assembled one stands in when
    // none is given.
    q.uri = suportado.isEmpty() ? uri : suportado.toUtf8();
    q.gzip = r.Texts("compression-supported").contains(QStringLiteral("gzip"));
    return q;
}

TSpoolJobStatus AskJob(http_t* http, int jobId)
{
    TSpoolJobStatus s;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d", jobId);
    ipp_t* req = NewRequest(IPP_OP_GET_JOB_ATTRIBUTES, QByteArray());
    ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    Ask(req, {"job-state", "job-state-message", "job-state-reasons"});
    IppResponse r{cupsDoRequest(http, req, "/jobs/")};
    // The failure text goes into Reason, and State keeps its initial value.
    if (!r.Ok()) {
        s.Reason = QString::fromUtf8(cupsLastErrorString());
        return s;
    }
    switch (r.Integer("job-state")) {
    case IPP_JSTATE_PENDING: s.State = TSpoolJobState::Pending; break;
    case IPP_JSTATE_HELD: s.State = TSpoolJobState::Held; break;
    case IPP_JSTATE_PROCESSING: s.State = TSpoolJobState::Processing; break;
    case IPP_JSTATE_STOPPED: s.State = TSpoolJobState::Stopped; break;
    case IPP_JSTATE_CANCELED: s.State = TSpoolJobState::Canceled; break;
    case IPP_JSTATE_ABORTED: s.State = TSpoolJobState::Aborted; break;
    case IPP_JSTATE_COMPLETED: s.State = TSpoolJobState::Completed; break;
    default: break;
    }
    s.Reason = StateWords(r, "job-state-message", "job-state-reasons");
    return s;
}
} // namespace

QStringList SpoolerDestinations()
{
    SpoolerConnection c(kPrinterQueryMs);
    if (!c.Http()) return {};
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(c.Http(), &dests);
    QStringList out;
    // Instances (lpoptions' "queue/instance") are option sets of a queue, not queues.
    for (int i = 0; i < n; ++i)
        if (!dests[i].instance) {
            const QString nome = QString::fromUtf8(dests[i].name);
            // Keeps the first of equal names, so an index into the list stands for one queue.
            if (!out.contains(nome)) out << nome;
        }
    cupsFreeDests(n, dests);
    return out;
}

QString SpoolerDefaultDestination()
{
    SpoolerConnection c(kPrinterQueryMs);
    if (!c.Http()) return {};
    // A null name asks for the default destination. The result is a single entry, freed below with
    // a count of 1.
    cups_dest_t* d = cupsGetNamedDest(c.Http(), nullptr, nullptr);
    const QString nome = d ? QString::fromUtf8(d->name) : QString();
    cupsFreeDests(d ? 1 : 0, d);
    return nome;
}

TSpoolQueueState SpoolerQueueState(const QString& queue)
{
    SpoolerConnection c(kPrinterQueryMs);
    if (!c.Http()) {
        TSpoolQueueState s;
        s.Reason = SpoolerConnection::Unreachable();
        return s;
    }
    return AskQueue(c.Http(), queue).state;
}

int SpoolerActiveJobs(const QString& queue)
{
    SpoolerConnection c(kPrinterQueryMs);
    if (!c.Http()) return 0;
    cups_job_t* jobs = nullptr;
    // The 0 asks for jobs of all users, and the active filter leaves out finished ones. An error
    // comes back as a negative count and is turned into 0.
    const int n = cupsGetJobs2(c.Http(), &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(std::max(0, n), jobs);
    return std::max(0, n);
}

int SpoolerSubmit(const TSpoolDocument& d, QString* reason)
{
    QString ignorado;
    // Lets the code below write a reason without testing the pointer when the caller passed none.
    QString& motivo = reason ? *reason : ignorado;
    SpoolerConnection c(kPrinterSubmitMs);
    if (!c.Http()) {
        motivo = SpoolerConnection::Unreachable();
        return 0;
    }
    // Asked on the same connection that sends the job; it supplies the state, the address to send
    // to and whether gzip is accepted.
    const QueueAnswer q = AskQueue(c.Http(), d.Queue);
    // A stopped queue would keep the job until someone starts it again: the form would
    // not come out and nobody would know. A queue that refuses jobs says so itself below.
    if (!q.state.Exists || q.state.Stopped) {
        motivo = q.state.Reason.isEmpty() ? QStringLiteral("fila parada") : q.state.Reason;
        return 0;
    }
    ipp_t* req = NewRequest(IPP_OP_PRINT_JOB, q.uri);
    const QByteArray titulo = (d.Title.isEmpty() ? QStringLiteral("norva") : d.Title).toUtf8();
    ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, titulo.constData());
    ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, d.Raw ? CUPS_FORMAT_RAW : CUPS_FORMAT_PDF);
    // Packed on the way: the scheduler unpacks it with its own pass-through step, which
    // also makes the copies of a raw job, and the bytes reach the device as written.
    if (q.gzip) ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "compression", nullptr, "gzip");
    cups_option_t* opcoes = nullptr;
    // Each add returns the new option count, which has to be carried on: 1 after copies, 2 when
    // media is added. cupsFreeOptions needs the final count.
    int n = cupsAddIntegerOption("copies", std::max(1, d.Copies), 0, &opcoes);
    if (!d.Media.isEmpty()) n = cupsAddOption("media", d.Media.toUtf8().constData(), n, &opcoes);
    cupsEncodeOptions2(req, n, opcoes, IPP_TAG_JOB);
    cupsFreeOptions(n, opcoes);

    // Must agree with the compression attribute set above, or the scheduler would misread the
    // body. Packing comes before sending because the request length needs the final size.
    const QByteArray corpo = q.gzip ? CompressGzip(d.Data) : d.Data;
    const QByteArray recurso = ResourceOf(q.uri);
    // The length is the whole body: the request's attributes and the document after them.
    http_status_t st = cupsSendRequest(c.Http(), req, recurso.constData(), ippLength(req) + size_t(corpo.size()));
    // Sent in pieces of at most 65536 bytes: 150000 bytes go as 65536, 65536 and 18928. The loop
    // stops as soon as the scheduler answers with something other than "continue".
    for (qsizetype feito = 0; st == HTTP_STATUS_CONTINUE && feito < corpo.size();) {
        const qsizetype parte = std::min<qsizetype>(65536, corpo.size() - feito);
        st = cupsWriteRequestData(c.Http(), corpo.constData() + feito, size_t(parte));
        feito += parte;
    }
    // Read even when sending stopped early, since the answer tells why. Unlike cupsDoRequest,
    // cupsSendRequest leaves the request to the caller, hence the ippDelete below.
    IppResponse r{cupsGetResponse(c.Http(), recurso.constData())};
    ippDelete(req);
    if (!r.Ok()) {
        motivo = QString::fromUtf8(cupsLastErrorString());
        return 0;
    }
    const int id = r.Integer("job-id");
    if (id <= 0) {
        motivo = QStringLiteral("o gerenciador de impressão não devolveu o número do trabalho");
        return 0;
    }
    // A job the spooler ends at once (a format the queue cannot take, a filter that fails)
    // is a refusal, not a print.
    const TSpoolJobStatus s = AskJob(c.Http(), id);
    // Looks at the job once, just after submission. A job still waiting or printing counts as
    // accepted; later failures are seen through SpoolerJobStatus or SpoolerWaitForJob.
    if (s.State == TSpoolJobState::Aborted || s.State == TSpoolJobState::Canceled) {
        motivo = s.Reason.isEmpty() ? QStringLiteral("trabalho %1 interrompido pelo gerenciador de impressão").arg(id) : s.Reason;
        return 0;
    }
    return id;
}

TSpoolJobStatus SpoolerJobStatus(int jobId)
{
    SpoolerConnection c(kPrinterQueryMs);
    if (!c.Http()) return {TSpoolJobState::Unknown, SpoolerConnection::Unreachable()};
    return AskJob(c.Http(), jobId);
}

TSpoolJobStatus SpoolerWaitForJob(int jobId, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        // Each round opens a new connection. The status is read before the clock, so a timeout of
        // 0 still returns a real answer, and on timeout the caller gets the last state seen,
        // finished or not.
        const TSpoolJobStatus s = SpoolerJobStatus(jobId);
        if (s.Finished() || t.elapsed() >= timeoutMs) return s;
        QThread::msleep(50);
    }
}

// ---- the test double ------------------------------------------------------------

int TPrinterServiceDouble::QueuedJobs(const QString& printer)
{
    auto it = Queue.find(printer);
    if (it == Queue.end() || it->second <= 0) return 0;
    // Returns the count and then lowers it, as if a job left between calls. A queue set to 2
    // answers 2, 1, 0, so WaitForEmptyQueue ends on its third look.
    return it->second--;
}

void TPrinterServiceDouble::SubmitFile(const TPrintFileJob& job)
{
    // Setting RefuseWith plays a printer that rejects the job; nothing is recorded then.
    if (!RefuseWith.isEmpty()) throw EPrinterError(RefuseWith);
    QFile f(job.FilePath);
    if (!f.open(QIODevice::ReadOnly)) throw EPrinterError(QStringLiteral("Arquivo para impressão não encontrado: %1").arg(job.FilePath));
    // The bytes are kept with the job because the file may be temporary, like the PDF made by
    // PrintOfficeDocument, and gone when a test looks.
    Jobs.push_back({job, f.readAll()});
}

ScopedPrinterService::ScopedPrinterService() : double_(std::make_shared<TPrinterServiceDouble>())
{
    // The double is shared with the global service, so what the code under test prints can be read
    // through this object.
    SetPrinterService(double_);
}

// Installs a new CUPS service, not the one that was current before, so a preview wrapper has to be
// installed again.
ScopedPrinterService::~ScopedPrinterService() { SetPrinterService(nullptr); }
