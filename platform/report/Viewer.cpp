/*
 * Prints, previews and displays the prepared pages of a report. The parameterless Print and
 * Preview first offer the report to an installed hook; without one, printing goes through a dialog
 * to a QPrinter or, with no dialog, as a PDF to the printer service, and a preview opens a modal
 * window. A preview printer as the target turns printing into a preview. The viewer holds a page
 * number, a zoom and a status text, and a change of report, page or zoom ends in Redraw, which
 * paints one page into a label.
 */
#include "platform/report/Viewer.h"
#include "platform/os/Printers.h"
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {
// A local static exists from its first use, whatever order other statics start in; one hook serves
// all reports of the process.
TRpReport::TPrintHook& printHook()
{
    static TRpReport::TPrintHook h;
    return h;
}
TRpReport::TPrintHook& previewHook()
{
    static TRpReport::TPrintHook h;
    return h;
}
} // namespace

void TRpReport::SetPrintHook(TPrintHook h) { printHook() = std::move(h); }
void TRpReport::SetPreviewHook(TPrintHook h) { previewHook() = std::move(h); }

// Draws on the caller's printer without hook or dialog. A report with no pages returns before the
// printer is touched, so no job starts.
void TRpReport::Print(QPrinter* printer)
{
    if (!printer) throw EReportError(QStringLiteral("Impressora não informada."));
    if (!prepared_) Prepare();
    if (pages_.empty()) return;
    // The origin becomes the corner of the paper instead of the printable area, so the printer's
    // margins do not shift the page.
    printer->setFullPage(true);
    const TRpPage& first = PageAt(1);
    printer->setPageSize(QPageSize(QSizeF(first.Width, first.Height), QPageSize::Millimeter));
    if (!ReportTitle.isEmpty()) printer->setDocName(ReportTitle);
    QPainter p;
    if (!p.begin(printer)) throw EReportError(QStringLiteral("Não foi possível iniciar a impressão."));
    const double dpi = printer->resolution();
    // Both ends are 0 when no range was chosen, giving 1 to PageCount; with 5 pages a range of 2
    // to 9 prints 2 to 5.
    const int de = std::max(1, printer->fromPage()), ate = printer->toPage() ? std::min(printer->toPage(), PageCount()) : PageCount();
    for (int i = de; i <= ate; ++i) {
        // begin has already opened the first sheet, so a new one is asked for only between pages.
        if (i > de) printer->newPage();
        RenderPage(p, i, dpi);
    }
    p.end();
}

void TRpReport::Print()
{
    if (printHook()) {
        printHook()(*this);
        return;
    }
    if (!prepared_) Prepare();
    if (pages_.empty()) return;
    // A printer fixed on the report, by name or by an index of 0 or more, skips the dialog; so
    // does running without a QApplication, which widgets need.
    const bool escolhida = !PrinterName.trimmed().isEmpty() || PrinterIndex >= 0;
    if (!escolhida && ShowPrintDialog && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog d(&printer, QApplication::activeWindow());
        d.setOption(QAbstractPrintDialog::PrintToFile, AllowPrintToFile);
        d.setMinMax(1, std::max(1, PageCount()));
        if (d.exec() != QDialog::Accepted) return;
        Print(&printer);
        return;
    }
    PrintWithoutDialog();
}

// The name wins over the index, and the index over the current printer. A name or index that does
// not resolve raises instead of falling back to another printer.
QString TRpReport::TargetPrinter() const
{
    IPrinterService& ps = PrinterService();
    const QString nome = PrinterName.trimmed();
    if (!nome.isEmpty()) {
        const QString instalada = ps.ResolvePrinterName(nome);
        if (instalada.isEmpty()) throw EReportError(QStringLiteral("A impressora \"%1\" não está instalada.").arg(nome));
        return instalada;
    }
    if (PrinterIndex >= 0) {
        const QStringList todas = ps.Printers();
        if (PrinterIndex >= todas.size())
            throw EReportError(QStringLiteral("Índice de impressora inválido: %1 (há %2 impressora(s) instalada(s)).").arg(PrinterIndex).arg(todas.size()));
        return todas[PrinterIndex];
    }
    const QString atual = ps.CurrentPrinter();
    if (atual.isEmpty()) throw EReportError(QStringLiteral("Nenhuma impressora instalada nesta estação."));
    return atual;
}

// The pages go to the queue as a PDF of their own paper, so what prints is what the
// viewer and the PDF export show.
void TRpReport::PrintWithoutDialog()
{
    // Resolved first, so a missing printer raises before a PDF is made.
    const QString impressora = TargetPrinter();
    // The preview printer shows the pages instead of printing them.
    if (PrinterService().IsPreviewPrinter(impressora)) {
        Preview();
        return;
    }
    // The folder and the PDF in it are removed when this method ends, also by an exception.
    QTemporaryDir pasta;
    if (!pasta.isValid()) throw EReportError(QStringLiteral("Não foi possível criar uma pasta temporária para a impressão."));
    const QString pdf = pasta.filePath(QStringLiteral("relatorio.pdf"));
    ExportToPDF(pdf);
    QString papel;
    switch (Page.PaperSize) {
    case A4: papel = QStringLiteral("A4"); break;
    case Letter: papel = QStringLiteral("Letter"); break;
    case Custom: papel = TPaperForm{QString(), Page.PaperWidth, Page.PaperLength}.Media(); break;
    }
    try {
        PrinterService().PrintFile({pdf, impressora, std::max(1, Copies), papel, ReportTitle.isEmpty() ? Name() : ReportTitle});
    } catch (const EPrinterError& e) {
        throw EReportError(e.Message());
    }
}

void TRpReport::Preview()
{
    if (previewHook()) {
        previewHook()(*this);
        return;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw EReportError(QStringLiteral("Visualização de relatório sem tela disponível."));
    TRpPreviewDialog d(*this, QApplication::activeWindow());
    d.setWindowState(d.windowState() | Qt::WindowMaximized);
    d.exec();
}

// The scroll area owns the label but does not resize it, so Redraw sizes it to each picture.
TRpViewer::TRpViewer(QWidget* parent) : QScrollArea(parent)
{
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    pageLabel_ = new QLabel;
    pageLabel_->setAlignment(Qt::AlignCenter);
    setWidget(pageLabel_);
}

// Page 0 means nothing is shown, even for a report already prepared, until Generate or GotoPage
// picks a page. The report is not owned and must outlive its use here; null empties the view.
void TRpViewer::SetReport(TRpReport* r)
{
    report_ = r;
    page_ = 0;
    Redraw();
}

void TRpViewer::Generate()
{
    if (!report_) return;
    SetStatus(QStringLiteral("Gerando páginas..."));
    report_->Prepare();
    page_ = report_->PageCount() > 0 ? 1 : 0;
    Redraw();
    if (OnPageChange) OnPageChange();
}

int TRpViewer::PageCount() const { return report_ && report_->Prepared() ? report_->PageCount() : 0; }

// Redraws even when the page stays the same, but then skips OnPageChange: PriorPage on page 1 asks
// for 0 and lands on 1. The empty case leaves first because clamp needs an upper bound no lower
// than 1.
void TRpViewer::GotoPage(int n)
{
    if (PageCount() == 0) return;
    const int novo = std::clamp(n, 1, PageCount());
    const bool mudou = novo != page_;
    page_ = novo;
    Redraw();
    if (mudou && OnPageChange) OnPageChange();
}

void TRpViewer::SetZoomSetting(TRpZoom z)
{
    zoom_ = z;
    Redraw();
}

void TRpViewer::SetZoomPercentage(int percent)
{
    zoom_ = zsPercentage;
    percent_ = std::clamp(percent, 5, 800);
    Redraw();
}

// A4, 210 mm wide, is about 794 pixels at 96 dpi; a viewport of 460 less 60 of dead space gives
// 400 / 794, cut down to 50 percent. The floor of 5 also covers a viewport smaller than the dead
// space, where the quotient is negative.
int TRpViewer::ZoomPercentage() const
{
    if (!report_ || page_ < 1) return percent_;
    const TRpPage& pg = report_->PageAt(page_);
    const double wpx100 = pg.Width / 25.4 * 96, hpx100 = pg.Height / 25.4 * 96;
    const QSize vp = viewport()->size() - QSize(2 * DeadSpace, 2 * DeadSpace);
    switch (zoom_) {
    case zsPageWidth: return std::max(5, int(vp.width() / wpx100 * 100));
    case zsWholePage: return std::max(5, int(std::min(vp.width() / wpx100, vp.height() / hpx100) * 100));
    case zs100Percent: return 100;
    case zsPercentage: return percent_;
    }
    return 100;
}

void TRpViewer::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    if (zoom_ == zsPageWidth || zoom_ == zsWholePage) Redraw();
}

void TRpViewer::Redraw()
{
    if (!report_ || page_ < 1 || page_ > PageCount()) {
        pageLabel_->setPixmap(QPixmap());
        pageLabel_->resize(10, 10);
        return;
    }
    // The page is rendered anew at the wanted size, 144 dpi for 150 percent, not stretched from a
    // smaller picture.
    const double dpi = 96.0 * ZoomPercentage() / 100.0;
    const QImage img = report_->PageImage(page_, dpi);
    QImage framed(img.size() + QSize(2 * DeadSpace, 2 * DeadSpace), QImage::Format_RGB32);
    framed.fill(palette().color(QPalette::Dark));
    {
        QPainter p(&framed);
        // The shadow goes first: the page drawn over it leaves 3 pixels showing at the right and
        // bottom.
        p.fillRect(QRect(DeadSpace + 3, DeadSpace + 3, img.width(), img.height()), QColor(60, 60, 60));
        p.drawImage(DeadSpace, DeadSpace, img);
    }
    pageLabel_->setPixmap(QPixmap::fromImage(framed));
    pageLabel_->resize(framed.size());
    SetStatus(QStringLiteral("Página %1 de %2").arg(page_).arg(PageCount()));
}

void TRpViewer::SetStatus(const QString& s)
{
    if (s == status_) return;
    status_ = s;
    if (OnStatusChange) OnStatusChange();
}

void TRpViewer::Print()
{
    if (report_) report_->Print();
}

TRpPreviewDialog::TRpPreviewDialog(TRpReport& r, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Visualização"));
    auto* lay = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    viewer_ = new TRpViewer(this);
    auto botao = [&](const QString& t, const QString& dica, std::function<void()> f) {
        auto* b = new QToolButton(this);
        b->setText(t);
        b->setToolTip(dica);
        QObject::connect(b, &QToolButton::clicked, this, [f] { f(); });
        bar->addWidget(b);
    };
    botao(QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"), [this] { viewer_->Print(); });
    botao(QStringLiteral("|<"), QStringLiteral("Primeira página"), [this] { viewer_->FirstPage(); });
    botao(QStringLiteral("<"), QStringLiteral("Página anterior"), [this] { viewer_->PriorPage(); });
    botao(QStringLiteral(">"), QStringLiteral("Próxima página"), [this] { viewer_->NextPage(); });
    botao(QStringLiteral(">|"), QStringLiteral("Última página"), [this] { viewer_->LastPage(); });
    auto* zoom = new QComboBox(this);
    zoom->addItems({QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"), QStringLiteral("Tamanho Normal"),
                    QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")});
    // Connected after the items are added, so filling the list changes no zoom; entry 0 matches
    // the viewer's starting zoom. From entry 3 on the text is the value: "150%" loses its last
    // character and gives 150.
    QObject::connect(zoom, &QComboBox::currentIndexChanged, this, [this, zoom](int i) {
        if (i == 0) viewer_->SetZoomSetting(zsPageWidth);
        else if (i == 1) viewer_->SetZoomSetting(zsWholePage);
        else if (i == 2) viewer_->SetZoomSetting(zs100Percent);
        else viewer_->SetZoomPercentage(zoom->itemText(i).chopped(1).toInt());
    });
    bar->addWidget(zoom);
    auto* status = new QLabel(this);
    bar->addWidget(status);
    bar->addStretch();
    botao(QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"), [this] { reject(); });
    lay->addLayout(bar);
    lay->addWidget(viewer_, 1);
    // Must come before SetReport and Generate, or the first status texts would not reach the
    // label.
    viewer_->OnStatusChange = [this, status] { status->setText(viewer_->Status()); };
    viewer_->SetReport(&r);
    resize(1000, 800);
    // An exception from Prepare leaves the constructor here, so no window opens.
    viewer_->Generate();
}
