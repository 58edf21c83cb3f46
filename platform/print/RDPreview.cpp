/*
 * Draws grid pages with one painter routine, RDDesenhaPagina, and uses it for the screen, for
 * images and for a graphic printer, so they share one layout. RDTamanhoPaginaPolegadas gives the
 * sheet size from which image, widget and paper are dimensioned. The preview window picks a page
 * and a zoom, passes them to its page widget, and hands the job back to the TRDprint it came from
 * when the user prints. The setup dialog edits that same object. RDInstalaJanelasPadrao registers
 * both dialogs as default hooks and has to run once the application object exists.
 */
#include "platform/print/RDPreview.h"
#include "platform/print/PortService.h"
#include <QtCore/QSignalBlocker>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {
constexpr double kMargem = 0.25; // inch
} // namespace

// Adds the margin on all four sides. A 10 cpi form of 80 columns and 66 rows at 6 lines per inch
// is 4800/600 = 8 by 11 inches, so the sheet is 8.5 by 11.5. RDDesenhaPagina repeats this
// calculation, so a target sized by this function fits the drawing.
QSizeF RDTamanhoPaginaPolegadas(const TPrintPage& page)
{
    // What was placed past the last column or row is shown past the form's edge.
    const int largura = std::max(page.colunas * RDLarguraCaractere(TFonte(), page.fontePadrao), page.LarguraEscrita());
    const double w = largura / 600.0;
    const double h = std::max(page.linhas, page.UltimaLinha()) / RDLpi(page.lpp);
    return QSizeF(w + 2 * kMargem, h + 2 * kMargem);
}

// Positions are worked out in inches and multiplied by dpi at the end, so the same page scales to
// a screen or a printer. The grid must have been built already; the calls are not read here. The
// outer save and restore give the painter back with the caller's pen and font.
void RDDesenhaPagina(QPainter& p, const TPrintPage& page, double dpi)
{
    const QSizeF in = RDTamanhoPaginaPolegadas(page);
    p.save();
    p.fillRect(QRectF(0, 0, in.width() * dpi, in.height() * dpi), Qt::white);
    p.setPen(QColor(200, 200, 200));
    // One unit less in each direction, so the right and bottom lines fall inside the sheet.
    p.drawRect(QRectF(0, 0, in.width() * dpi - 1, in.height() * dpi - 1));
    // The form's own edge, when something lies past it.
    const double formaW = page.colunas * RDLarguraCaractere(TFonte(), page.fontePadrao) / 600.0;
    const double formaH = page.linhas / RDLpi(page.lpp);
    // The small tolerance keeps floating-point rounding from showing the dashed frame on a page
    // that fits its form.
    if (formaW + 2 * kMargem < in.width() - 1e-9 || formaH + 2 * kMargem < in.height() - 1e-9) {
        p.setPen(QPen(QColor(220, 80, 80), 1, Qt::DashLine));
        p.drawRect(QRectF(kMargem * dpi, kMargem * dpi, formaW * dpi, formaH * dpi));
    }
    p.setPen(Qt::black);
    const double alt = dpi / RDLpi(page.lpp);
    for (const auto& [r, line] : page.lines) {
        const double topo = (kMargem + (r - 1) / RDLpi(page.lpp)) * dpi;
        for (const TPrintCell& cell : line.cells) {
            const int x = cell.x;
            const double larg = cell.largura / 600.0;
            QFont f(QStringLiteral("Courier New"));
            f.setStyleHint(QFont::Monospace);
            // Courier advances 0.6 of its size, so larg / 0.6 is the size that fills the cell's
            // width; the row height limits it for expanded text. At 96 dpi and 6 lines per inch, a
            // 10 cpi cell gives 15 pixels and a 17 cpi cell 8. The lower bound of 1 is needed
            // because Qt does not accept a pixel size of 0.
            f.setPixelSize(std::max(1, int(std::min(larg / 0.6, 1.0 / RDLpi(page.lpp)) * dpi * 0.95)));
            f.setBold(cell.fonte.Contains(negrito));
            f.setItalic(cell.fonte.Contains(italico));
            f.setUnderline(cell.fonte.Contains(sublinhado));
            p.setFont(f);
            const QRectF box((kMargem + x / 600.0) * dpi, topo, larg * dpi, alt);
            if (cell.ch != QLatin1Char(' ')) {
                QFontMetricsF fm(f);
                const double adv = fm.horizontalAdvance(cell.ch);
                p.save();
                p.translate(box.left(), box.top());
                // Stretches the glyph to the cell's exact width, so columns line up even when the
                // system substitutes another font. The test avoids a division by zero.
                if (adv > 0) p.scale(box.width() / adv, 1.0);
                // The point is the baseline, placed so that ascent plus descent is centred in the
                // row: height 16, ascent 12 and descent 4 put it at 12.
                p.drawText(QPointF(0, (alt + fm.ascent() - fm.descent()) / 2), QString(cell.ch));
                p.restore();
            }
        }
    }
    p.restore();
}

QImage RDImagemPagina(const TPrintPage& page, double dpi)
{
    const QSizeF in = RDTamanhoPaginaPolegadas(page);
    // Rounded to the nearest pixel: 8.5 by 11.5 inches at 96 dpi is 816 by 1104.
    QImage img(QSize(int(in.width() * dpi + 0.5), int(in.height() * dpi + 0.5)), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    RDDesenhaPagina(p, page, dpi);
    return img;
}

void TRDSaidaGrafica::Imprimir(const TPrintJob& job, const TRDprint& origem)
{
    // Declared before the painter, so it is destroyed after it, also when an exception leaves the
    // method; a paint device must outlive its painter.
    std::unique_ptr<QPrinter> proprio;
    QPrinter* pr = printer_;
    if (!pr) {
        proprio = std::make_unique<QPrinter>(QPrinter::HighResolution);
        pr = proprio.get();
    }
    // Must come before the paper size is set, which reads the first page.
    if (job.paginas.empty()) return;
    // The drawing brings its own margin, so the origin has to be the paper's corner and not the
    // printer's printable area.
    pr->setFullPage(true);
    if (!job.titulo.isEmpty()) pr->setDocName(job.titulo);
    // The first page sets the paper for the whole job.
    const QSizeF in = RDTamanhoPaginaPolegadas(job.paginas.front());
    pr->setPageSize(QPageSize(in, QPageSize::Inch));
    QPainter p;
    if (!p.begin(pr)) throw EPrinterError(QStringLiteral("Não foi possível iniciar a impressão gráfica."));
    const double dpi = pr->resolution();
    bool primeira = true;
    // Copies are made by repeating the whole job: 2 copies of 3 pages come out as 1, 2, 3, 1, 2,
    // 3. A count below 1 still prints once.
    for (int c = 0; c < std::max(1, job.copias); ++c)
        for (const TPrintPage& pg : job.paginas) {
            // begin() has already opened the first page; calling newPage there too would put out a
            // blank sheet.
            if (!primeira) pr->newPage();
            primeira = false;
            RDDesenhaPagina(p, pg, dpi);
        }
    p.end();
}

// Shows one page at a fixed size inside the scroll area. The page is borrowed, not owned, and must
// stay alive while it is set. After a change to page or dpi, Ajusta has to be called, or the
// widget keeps its old size. Without a page nothing is drawn.
class TRDPageView : public QWidget {
public:
    const TPrintPage* page = nullptr;
    double dpi = 96;
    void Ajusta()
    {
        if (!page) return;
        const QSizeF in = RDTamanhoPaginaPolegadas(*page);
        setFixedSize(int(in.width() * dpi) + 1, int(in.height() * dpi) + 1);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!page) return;
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        RDDesenhaPagina(p, *page, dpi);
    }
};

TRDPreviewWindow::TRDPreviewWindow(TRDprint* origem, const TPrintJob& job, const TOpcoesPreview& opcoes,
                                   QWidget* parent)
    : QDialog(parent), origem_(origem), job_(job)
{
    setWindowTitle(!opcoes.CaptionPreview.isEmpty() ? opcoes.CaptionPreview
                   : !job.titulo.isEmpty()          ? job.titulo
                                                    : QStringLiteral("Visualização"));
    auto* lay = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto botao = [&](const QString& texto, const QString& dica) {
        auto* b = new QToolButton(this);
        b->setText(texto);
        b->setToolTip(dica);
        bar->addWidget(b);
        return b;
    };
    bImprimir_ = botao(QStringLiteral("&Imprimir"), QStringLiteral("Imprimir o relatório"));
    bSetup_ = botao(QStringLiteral("&Configurar"), QStringLiteral("Configurar a impressora"));
    auto* bPrim = botao(QStringLiteral("|<"), QStringLiteral("Primeira página"));
    auto* bAnt = botao(QStringLiteral("<"), QStringLiteral("Página anterior"));
    auto* bProx = botao(QStringLiteral(">"), QStringLiteral("Próxima página"));
    auto* bUlt = botao(QStringLiteral(">|"), QStringLiteral("Última página"));
    zoomBox_ = new QComboBox(this);
    // Each item carries its factor as data; the box's signal passes it to SetZoom, and SetZoom
    // searches for it to find the matching entry.
    for (int z : {50, 75, 100, 125, 150, 200}) zoomBox_->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
    // Chosen before the signal is connected, so it does not reach SetZoom while the view and the
    // status label are still missing.
    zoomBox_->setCurrentIndex(2);
    bar->addWidget(new QLabel(QStringLiteral("Zoom"), this));
    bar->addWidget(zoomBox_);
    status_ = new QLabel(this);
    bar->addWidget(status_);
    bar->addStretch();
    auto* bSair = botao(QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    lay->addLayout(bar);
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    view_ = new TRDPageView;
    // The scroll area takes ownership of the view, which is why it was created without a parent.
    scroll_->setWidget(view_);
    lay->addWidget(scroll_, 1);

    bImprimir_->setVisible(opcoes.BotaoImprimir != Invisivel);
    // A button that is neither Invisivel nor Ativo is shown greyed out. Without an origin there is
    // nobody to print or configure, so it is greyed out too.
    bImprimir_->setEnabled(opcoes.BotaoImprimir == Ativo && origem_);
    bSetup_->setVisible(opcoes.BotaoSetup != Invisivel);
    bSetup_->setEnabled(opcoes.BotaoSetup == Ativo && origem_);

    QObject::connect(bPrim, &QToolButton::clicked, this, [this] { Primeira(); });
    QObject::connect(bAnt, &QToolButton::clicked, this, [this] { Anterior(); });
    QObject::connect(bProx, &QToolButton::clicked, this, [this] { Proxima(); });
    QObject::connect(bUlt, &QToolButton::clicked, this, [this] { Ultima(); });
    QObject::connect(bSair, &QToolButton::clicked, this, [this] { reject(); });
    QObject::connect(bImprimir_, &QToolButton::clicked, this, [this] { Imprimir(); });
    QObject::connect(bSetup_, &QToolButton::clicked, this, [this] {
        if (origem_) TRDSetupDialog(*origem_, this).exec();
    });
    QObject::connect(zoomBox_, &QComboBox::currentIndexChanged, this,
                     [this](int i) { SetZoom(zoomBox_->itemData(i).toDouble()); });
    resize(1100, 800);
    Atualiza();
}

void TRDPreviewWindow::IrParaPagina(int n)
{
    // The inner max keeps the range valid for a job without pages, where pagina_ becomes 1. Asking
    // for page 9 of 3 goes to page 3.
    pagina_ = std::clamp(n, 1, std::max(1, Paginas()));
    Atualiza();
}

void TRDPreviewWindow::SetZoom(double fator)
{
    zoom_ = std::clamp(fator, 0.1, 8.0);
    const int i = zoomBox_->findData(zoom_);
    if (i >= 0 && i != zoomBox_->currentIndex()) {
        // Without the blocker, changing the box would call SetZoom again through its signal. A
        // factor that is not in the list, such as 1.1, is still applied; the box then keeps its
        // previous entry.
        const QSignalBlocker b(zoomBox_);
        zoomBox_->setCurrentIndex(i);
    }
    Atualiza();
}

void TRDPreviewWindow::Atualiza()
{
    // Relies on pagina_ lying between 1 and the page count, which IrParaPagina ensures. Page and
    // dpi must be set before Ajusta, which reads both. An empty job clears the view and shows
    // "Página 0 de 0".
    view_->page = job_.paginas.empty() ? nullptr : &job_.paginas[size_t(pagina_ - 1)];
    view_->dpi = 96 * zoom_;
    view_->Ajusta();
    status_->setText(QStringLiteral("Página %1 de %2").arg(job_.paginas.empty() ? 0 : pagina_).arg(Paginas()));
}

bool TRDPreviewWindow::Imprimir()
{
    // Repeats the button's conditions for calls made from code. isVisibleTo asks whether the
    // button would show along with the window, so this also works before the window is on screen.
    if (!origem_ || !bImprimir_->isEnabled() || !bImprimir_->isVisibleTo(this)) return false;
    origem_->EnviarParaSaida(job_);
    // Comes after sending, so an exception from the output does not close the window as accepted.
    accept();
    return true;
}

// Loads the widgets from rd and writes nothing back until OK runs Aplica, so Cancel leaves the
// settings untouched.
TRDSetupDialog::TRDSetupDialog(TRDprint& rd, QWidget* parent) : QDialog(parent), rd_(rd)
{
    setWindowTitle(QStringLiteral("Configuração da Impressora"));
    auto* form = new QFormLayout(this);
    porta_ = new QComboBox(this);
    QStringList portas = TPortService::Instance().PortasConfiguradas();
    if (!portas.contains(rd.PortaComunicacao.toUpper())) portas.prepend(rd.PortaComunicacao);
    porta_->addItems(portas);
    porta_->setCurrentText(rd.PortaComunicacao);
    copias_ = new QSpinBox(this);
    copias_->setRange(1, 99);
    // The range has to be set first, because the spin box limits the value to it: 0 shows as 1 and
    // 150 as 99.
    copias_->setValue(std::max(1, rd.NumeroDeCopias));
    preview_ = new QCheckBox(QStringLiteral("Visualizar antes de imprimir"), this);
    preview_->setChecked(rd.OpcoesPreview.Preview);
    form->addRow(QStringLiteral("Porta"), porta_);
    form->addRow(QStringLiteral("Cópias"), copias_);
    form->addRow(preview_);
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    bb->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    bb->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancelar"));
    form->addRow(bb);
    QObject::connect(bb, &QDialogButtonBox::accepted, this, [this] {
        // Done before accept, so whoever waits on exec() finds the new settings in place.
        Aplica();
        accept();
    });
    QObject::connect(bb, &QDialogButtonBox::rejected, this, [this] { reject(); });
}

void TRDSetupDialog::Aplica()
{
    rd_.PortaComunicacao = porta_->currentText();
    rd_.NumeroDeCopias = copias_->value();
    rd_.OpcoesPreview.Preview = preview_->isChecked();
}

void RDInstalaJanelasPadrao()
{
    // Null for an application object without widgets, or for none at all. The answer is captured
    // once by both hooks, so installing them before the QApplication exists would leave them
    // without windows for good.
    const bool gui = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    TRDprint::SetDefaultSetupHook([gui](TRDprint& rd) {
        if (!gui) return true; // no screen: nothing to ask, the form's settings stand
        TRDSetupDialog d(rd, QApplication::activeWindow());
        // The hook's result is true to go on, so Cancel yields false.
        return d.exec() == QDialog::Accepted;
    });
    TRDprint::SetDefaultPreviewHook([gui](TRDprint& rd, const TPrintJob& job) {
        // Unlike the setup, a preview has no default answer to fall back on, so the caller gets an
        // error.
        if (!gui) throw EPrinterError(QStringLiteral("Visualização de impressão sem tela disponível."));
        TRDPreviewWindow w(&rd, job, rd.OpcoesPreview, QApplication::activeWindow());
        w.setWindowState(w.windowState() | Qt::WindowMaximized);
        // Blocks until the window closes, so rd and job, held by the caller, outlive the window
        // that uses them.
        w.exec();
    });
}

void RDImprimeGrafico(const TPrintJob& job, const TRDprint& origem) { TRDSaidaGrafica().Imprimir(job, origem); }
