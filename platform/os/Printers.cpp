#include "platform/os/Printers.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QThread>

namespace {
// The spooler answers the listing calls at once; a stopped CUPS must not hold the screen.
constexpr int kPrinterQueryMs = 10000;
constexpr int kPrinterSubmitMs = 60000;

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
    QStringList Printers() override
    {
        QString out;
        if (ShellRunner().RunAndWait(PrinterListCommand(), kPrinterQueryMs, &out) != 0) return {};
        return ParsePrinterList(out);
    }

    QString DefaultPrinter() override
    {
        QString out;
        if (ShellRunner().RunAndWait(DefaultPrinterCommand(), kPrinterQueryMs, &out) != 0) return {};
        return ParseDefaultPrinter(out, Printers());
    }

    int QueuedJobs(const QString& printer) override
    {
        if (!ValidPrinterName(printer)) return 0;
        QString out;
        if (ShellRunner().RunAndWait(QueuedJobsCommand(printer), kPrinterQueryMs, &out) != 0) return 0;
        return ParseQueuedJobs(out);
    }

    void SubmitFile(const TPrintFileJob& job) override
    {
        QString out;
        const TShellCommand c = SubmitFileCommand(job);
        if (ShellRunner().RunAndWait(c, kPrinterSubmitMs, &out) != 0)
            throw EPrinterError(QStringLiteral("A impressora \"%1\" não aceitou o trabalho: %2")
                                    .arg(job.Printer, out.trimmed().isEmpty() ? QStringLiteral("sem resposta") : out.trimmed()));
    }
};

std::shared_ptr<IPrinterService>& CurrentPrinterService()
{
    static std::shared_ptr<IPrinterService> s = std::make_shared<CupsPrinterService>();
    return s;
}
}  // namespace

QString TPaperForm::Media() const
{
    return QStringLiteral("Custom.%1x%2mm").arg(QString::number(WidthMm, 'g', 6), QString::number(HeightMm, 'g', 6));
}

void CheckPrinterName(const QString& name)
{
    if (!ValidPrinterName(name)) throw EPrinterError(QStringLiteral("Nome de impressora inválido: \"%1\".").arg(name));
}

IPrinterService& PrinterService() { return *CurrentPrinterService(); }

void SetPrinterService(std::shared_ptr<IPrinterService> service)
{
    CurrentPrinterService() = service ? std::move(service) : std::make_shared<CupsPrinterService>();
}

namespace {
class PreviewPrinterService : public IPrinterService {
public:
    PreviewPrinterService(std::shared_ptr<IPrinterService> inner, QString name) : inner_(std::move(inner)), name_(std::move(name)) {}
    QStringList Printers() override
    {
        QStringList all = inner_->Printers();
        all.removeAll(name_);
        all.prepend(name_);
        return all;
    }
    QString DefaultPrinter() override { return name_; }
    int QueuedJobs(const QString& printer) override { return IsPreviewPrinter(printer) ? 0 : inner_->QueuedJobs(printer); }
    void SubmitFile(const TPrintFileJob& job) override
    {
        if (!IsPreviewPrinter(job.Printer)) {
            inner_->SubmitFile(job);
            return;
        }
        if (!ShellOpenFile(job.FilePath))
            throw EPrinterError(QStringLiteral("O arquivo %1 não pôde ser aberto na visualização.").arg(job.FilePath));
    }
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
    if (n.isEmpty()) return inner;
    return std::make_shared<PreviewPrinterService>(std::move(inner), n);
}

void InstallPreviewPrinter(const QString& name)
{
    if (name.trimmed().isEmpty() || PrinterService().IsPreviewPrinter(name)) return;
    CurrentPrinterService() = WithPreviewPrinter(CurrentPrinterService(), name);
}

// ---- choices --------------------------------------------------------------------

QString IPrinterService::ResolvePrinterName(const QString& name)
{
    const QString n = name.trimmed();
    if (n.isEmpty()) return QString();
    const QStringList all = Printers();
    if (all.contains(n)) return n;
    QString semBrancos = n;
    semBrancos.replace(QLatin1Char(' '), QLatin1Char('_'));
    for (const QString& candidato : {n, semBrancos})
        for (const QString& p : all)
            if (p.compare(candidato, Qt::CaseInsensitive) == 0) return p;
    return QString();
}

QString IPrinterService::CurrentPrinter()
{
    const QStringList all = Printers();
    if (!chosen_.isEmpty() && all.contains(chosen_)) return chosen_;
    const QString d = DefaultPrinter();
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
    if (instalada.isEmpty()) throw EPrinterError(QStringLiteral("A impressora \"%1\" não está instalada.").arg(n));
    chosen_ = instalada;
}

void IPrinterService::SelectPrinterIndex(int index)
{
    if (index < 0) {
        chosen_.clear();
        return;
    }
    const QStringList all = Printers();
    if (index >= all.size())
        throw EPrinterError(QStringLiteral("Índice de impressora inválido: %1 (há %2 impressora(s) instalada(s)).").arg(index).arg(all.size()));
    chosen_ = all[index];
}

int IPrinterService::PrinterIndex() { return int(Printers().indexOf(CurrentPrinter())); }

QString IPrinterService::ComponentPrinter()
{
    if (!component_.isEmpty() && Printers().contains(component_)) return component_;
    return CurrentPrinter();
}

void IPrinterService::SelectComponentPrinter(const QString& name)
{
    const QString n = name.trimmed();
    const QString instalada = ResolvePrinterName(n);
    if (!n.isEmpty() && instalada.isEmpty())
        throw EPrinterError(QStringLiteral("A impressora \"%1\" não está instalada.").arg(n));
    component_ = instalada;
}

void IPrinterService::SetCustomForm(const QString& formName, int ax, int ay)
{
    const QString printer = CurrentPrinter();
    if (printer.isEmpty()) return;
    if (formName.trimmed().isEmpty() || ax <= 0 || ay <= 0)
        throw EPrinterError(QStringLiteral("Formulário de papel inválido: \"%1\" de %2 x %3 cm.").arg(formName).arg(ax).arg(ay));
    std::vector<TPaperForm>& list = forms_[printer];
    std::erase_if(list, [&](const TPaperForm& f) { return f.Name.compare(formName, Qt::CaseInsensitive) == 0; });
    list.push_back({formName, ax * 10.0, ay * 10.0});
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
    return {};
}

bool IPrinterService::WaitForEmptyQueue(const QString& printer, int timeoutMs, int stepMs)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (QueuedJobs(printer) <= 0) return true;
        if (t.elapsed() >= timeoutMs) return false;
        QThread::msleep(ulong(std::max(0, stepMs)));
    }
}

void IPrinterService::PrintFile(TPrintFileJob job)
{
    if (!FileExists(job.FilePath)) throw EPrinterError(QStringLiteral("Arquivo para impressão não encontrado: %1").arg(job.FilePath));
    const QString pedida = job.Printer.trimmed();
    job.Printer = pedida.isEmpty() ? CurrentPrinter() : ResolvePrinterName(pedida);
    if (pedida.isEmpty() && job.Printer.isEmpty()) throw EPrinterError(QStringLiteral("Nenhuma impressora instalada nesta estação."));
    if (job.Printer.isEmpty()) throw EPrinterError(QStringLiteral("A impressora \"%1\" não está instalada.").arg(pedida));
    CheckPrinterName(job.Printer);
    job.Copies = std::max(1, job.Copies);
    if (job.Media.isEmpty()) {
        const TPaperForm f = SelectedForm(job.Printer);
        if (!f.Name.isEmpty()) job.Media = f.Media();
    }
    SubmitFile(job);
}

// ---- the CUPS programs ----------------------------------------------------------

TShellCommand PrinterListCommand() { return {QStringLiteral("lpstat"), {QStringLiteral("-e")}}; }

TShellCommand DefaultPrinterCommand() { return {QStringLiteral("lpstat"), {QStringLiteral("-d")}}; }

TShellCommand QueuedJobsCommand(const QString& printer)
{
    CheckPrinterName(printer);
    return {QStringLiteral("lpstat"), {QStringLiteral("-o"), printer}};
}

TShellCommand SubmitFileCommand(const TPrintFileJob& job)
{
    CheckPrinterName(job.Printer);
    TShellCommand c{QStringLiteral("lp"), {QStringLiteral("-d"), job.Printer, QStringLiteral("-n"), QString::number(std::max(1, job.Copies))}};
    if (!job.Media.isEmpty()) c.Arguments << QStringLiteral("-o") << QStringLiteral("media=") + job.Media;
    if (!job.Title.isEmpty()) c.Arguments << QStringLiteral("-t") << job.Title;
    // "--" so that a file named like an option is still a file.
    c.Arguments << QStringLiteral("--") << ToLocalPath(job.FilePath);
    return c;
}

QStringList ParsePrinterList(const QString& output)
{
    // One destination a line; anything else the program says (a message on a machine
    // without printers) has spaces and is not a name.
    QStringList out;
    for (const QString& l : output.split(QLatin1Char('\n'))) {
        const QString n = l.trimmed();
        if (ValidPrinterName(n) && !n.contains(QLatin1Char(':')) && !out.contains(n)) out << n;
    }
    return out;
}

QString ParseDefaultPrinter(const QString& output, const QStringList& installed)
{
    // "system default destination: NAME" in any language: the last word after ':'
    // when it names an installed printer.
    for (const QString& l : output.split(QLatin1Char('\n'))) {
        const int p = l.lastIndexOf(QLatin1Char(':'));
        if (p < 0) continue;
        const QString n = l.mid(p + 1).trimmed();
        if (installed.contains(n)) return n;
    }
    return QString();
}

int ParseQueuedJobs(const QString& output)
{
    int n = 0;
    for (const QString& l : output.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty()) ++n;
    return n;
}

// ---- the test double ------------------------------------------------------------

int TPrinterServiceDouble::QueuedJobs(const QString& printer)
{
    auto it = Queue.find(printer);
    if (it == Queue.end() || it->second <= 0) return 0;
    return it->second--;
}

void TPrinterServiceDouble::SubmitFile(const TPrintFileJob& job)
{
    if (!RefuseWith.isEmpty()) throw EPrinterError(RefuseWith);
    QFile f(job.FilePath);
    if (!f.open(QIODevice::ReadOnly)) throw EPrinterError(QStringLiteral("Arquivo para impressão não encontrado: %1").arg(job.FilePath));
    Jobs.push_back({job, f.readAll()});
}

ScopedPrinterService::ScopedPrinterService() : double_(std::make_shared<TPrinterServiceDouble>())
{
    SetPrinterService(double_);
}

ScopedPrinterService::~ScopedPrinterService() { SetPrinterService(nullptr); }
