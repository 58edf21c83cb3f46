/*
 * Lays a report's bands out into pages of positioned items in millimetres, then draws those pages
 * on a painter, an image or a PDF. Prepare binds the pipelines and runs a TRpEngine, which walks
 * the data, breaks groups and pages, and has the printables of each band emit items into the
 * current page through a shared TRpContext. RenderPage later replays the items without touching
 * data or bands, so PageImage and ExportToPDF can reuse the pages of the last Prepare. Text is
 * measured and drawn at one fixed resolution, which keeps line breaks equal in both phases.
 */
#include "platform/report/Report.h"

#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

// ---- measuring -----------------------------------------------------------------

namespace {
// Units per inch for all text measuring. Millimetres come from units / 720 * 25.4, so 720 units
// are 25.4 mm.
constexpr double kMedidaDpi = 720;
// Stands in the text for the page total, which is unknown until the layout ends; TRpEngine::Run
// replaces it in the finished items.
const QString kTokenPaginas = QStringLiteral("\x01PAGINAS\x01");
// The page's number is known only when the page is done: the caller may restart the
// count while the page is being laid out.
const QString kTokenPagina = QStringLiteral("\x01PAGINA\x01");

// Measures page numbers as four digits, since the real ones are not known yet. An auto-sized item
// therefore has room for numbers up to 9999, whatever the token's own length.
QString ParaMedir(const QString& s)
{
    return QString(s).replace(kTokenPaginas, QStringLiteral("9999")).replace(kTokenPagina, QStringLiteral("9999"));
}

// Font metrics depend on a device's resolution. One pixel is enough, as only the resolution is
// read: 720 / 0.0254 rounds to 28346 dots per metre. It is built on first use and then shared.
const QImage& dispositivoMedida()
{
    static const QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(int(kMedidaDpi / 0.0254 + 0.5));
        i.setDotsPerMeterY(int(kMedidaDpi / 0.0254 + 0.5));
        return i;
    }();
    return img;
}

// A size of zero or less becomes 10 points, because Qt does not accept a point size that is not
// positive. The colour is no part of a QFont; RenderPage sets it on the pen.
QFont qfont(const TRpFont& f)
{
    QFont q(f.Name);
    q.setPointSizeF(f.Size > 0 ? f.Size : 10);
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    return q;
}

// Width in millimetres of the widest line, without any wrapping.
double larguraTexto(const TRpFont& f, const QString& s)
{
    QFontMetricsF fm(qfont(f), &dispositivoMedida());
    double w = 0;
    for (const QString& l : s.split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(l));
    return w / kMedidaDpi * 25.4;
}

double alturaTexto(const TRpFont& f, const QString& s, double larguraMm, bool quebra)
{
    QFontMetricsF fm(qfont(f), &dispositivoMedida());
    // Empty text still takes one line, so a stretching memo without content keeps a sensible
    // height.
    if (s.isEmpty()) return fm.height() / kMedidaDpi * 25.4;
    const int flags = Qt::AlignLeft | Qt::AlignTop | (quebra ? Qt::TextWordWrap : 0);
    // The rectangle is practically endless downwards, so only the width limits the text and the
    // height returned is the one it needs.
    const QRectF br = fm.boundingRect(QRectF(0, 0, larguraMm / 25.4 * kMedidaDpi, 1e7), flags, s);
    return br.height() / kMedidaDpi * 25.4;
}

int qtAlign(TRpAlignment a)
{
    switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}
} // namespace

QStringList RpWrapText(const TRpFont& font, const QString& text, double widthMm)
{
    QStringList out;
    const double largura = widthMm / 25.4 * kMedidaDpi;
    for (const QString& par : text.split(QLatin1Char('\n'))) {
        // A blank line is kept as an empty entry, so the number of lines matches what is printed.
        if (par.isEmpty()) {
            out << QString();
            continue;
        }
        // The same device and wrap rule as the printed text, so the lines are the ones
        // that come out on paper.
        QTextLayout lay(par, qfont(font), &dispositivoMedida());
        QTextOption opt;
        opt.setWrapMode(QTextOption::WordWrap);
        lay.setTextOption(opt);
        lay.beginLayout();
        for (QTextLine l = lay.createLine(); l.isValid(); l = lay.createLine()) {
            // The width must be set before textLength is read, because it decides where this line
            // ends and where the next createLine starts.
            l.setLineWidth(largura);
            QString t = par.mid(l.textStart(), l.textLength());
            while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
            out << t;
        }
        lay.endLayout();
    }
    return out;
}

double RpTextWidth(const TRpFont& font, const QString& text) { return larguraTexto(font, text); }

QStringList TRpPrintable::WrapText(const QString& text) const { return RpWrapText(Font, text, Width); }

// Texts come in the order they were emitted, band by band, which need not be their order down the
// page.
QStringList TRpPage::Texts() const
{
    QStringList out;
    for (const TRpItem& i : Items)
        if (i.kind == TRpItem::Text) out << i.text;
    return out;
}

// ---- memory data ---------------------------------------------------------------

void TRpMemoryData::AddRow(std::vector<Variant> valores)
{
    // Makes every row as long as the field list: missing values are filled with empty Variants and
    // surplus ones dropped. Value relies on this when it indexes a row by field number.
    valores.resize(size_t(campos_.size()));
    linhas_.push_back(std::move(valores));
}

bool TRpMemoryData::HasField(const QString& campo) const
{
    for (const QString& c : campos_)
        if (c.compare(campo, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The field name is checked before the position, so an unknown field raises even past the last
// row, while a known one gives Null there.
Variant TRpMemoryData::Value(const QString& campo) const
{
    for (int i = 0; i < campos_.size(); ++i)
        if (campos_[i].compare(campo, Qt::CaseInsensitive) == 0) {
            if (Eof()) return Null;
            return linhas_[size_t(pos_)][size_t(i)];
        }
    throw EReportError(QStringLiteral("Campo '%1' não encontrado.").arg(campo));
}

// ---- formatting ----------------------------------------------------------------

QString RpFormatMask(double v, const QString& mask) { return FormatFloat(mask, v); }

// The mask is applied to dates and numbers only; a text value comes out unchanged whatever fmt
// holds. Null or empty gives an empty string, so a missing number prints as blank and not as zero.
QString RpFormatValue(const Variant& v, const QString& fmt)
{
    if (v.IsNullOrEmpty()) return QString();
    if (fmt.isEmpty()) return VarToStr(v);
    if (v.VarType() == varDate) return FormatDateTime(fmt, v.ToDateTime());
    if (v.IsNumeric()) return FormatFloat(fmt, v.ToDouble());
    return VarToStr(v);
}

// ---- printables ----------------------------------------------------------------

void TRpPrintable::Emit(TRpContext& ctx, double bandTop) { EmitText(ctx, bandTop, PrintText(ctx)); }

// Common path of the textual printables: handler, box, background, frame, text. A negative altura
// means the printable's own Height; TRpMemo passes its stretched height instead.
void TRpPrintable::EmitText(TRpContext& ctx, double bandTop, const QString& original, double altura) const
{
    QString texto = original;
    // Runs before anything is measured, so an auto-sized box fits the text the handler leaves.
    if (OnPrint) OnPrint(const_cast<TRpPrintable*>(this), texto);
    const double x0 = ctx.report->Page.LeftMargin;
    QRectF r(x0 + Left, bandTop + Top, Width, altura >= 0 ? altura : Height);
    if (AutoSize && !WordWrap) {
        const double w = larguraTexto(Font, ParaMedir(texto)) + 0.3;
        // The box is refitted around the edge or centre the text is aligned to. With a left edge
        // at 100 mm, a width of 40 and a needed width of 25, a right-justified box runs from 115
        // to 140, a centred one from 107.5 to 132.5 and a left one from 100 to 125.
        if (Alignment == taRightJustify) r.setLeft(r.right() - w);
        else if (Alignment == taCenter) r = QRectF(r.center().x() - w / 2, r.top(), w, r.height());
        else r.setWidth(w);
        r.setHeight(std::max(Height, alturaTexto(Font, ParaMedir(texto), w, false)));
    }
    if (!Transparent && Color.isValid()) {
        TRpItem bg;
        bg.kind = TRpItem::Rect;
        bg.r = r;
        // A transparent pen makes RenderPage draw the fill without an outline.
        bg.pen = Qt::transparent;
        bg.brush = Color;
        ctx.page->Items.push_back(bg);
    }
    if (Frame) {
        TRpItem fr;
        fr.kind = TRpItem::Rect;
        fr.r = r;
        ctx.page->Items.push_back(fr);
    }
    // An empty text ends here, after the background and frame, so an empty cell still shows its
    // box.
    if (texto.isEmpty()) return;
    TRpItem it;
    it.kind = TRpItem::Text;
    it.r = r;
    it.text = texto;
    it.font = Font;
    it.align = Alignment;
    it.wordWrap = WordWrap;
    it.clip = !AutoSize;
    ctx.page->Items.push_back(std::move(it));
}

// A printable's own source wins; otherwise it reads the data of the band being printed, which the
// engine keeps in ctx.data.
static TRpDataSource* dadosDe(const TRpContext& ctx, TRpDataSource* proprio)
{
    return proprio ? proprio : ctx.data;
}

QString TRpDBText::PrintText(TRpContext& ctx) const
{
    TRpDataSource* d = dadosDe(ctx, DataSet);
    if (!d || DataField.isEmpty() || d->Eof()) return QString();
    if (DisplayFormat.isEmpty()) return d->DisplayText(DataField);
    return RpFormatValue(d->Value(DataField), DisplayFormat);
}

QString TRpDBMemo::PrintText(TRpContext& ctx) const
{
    TRpDataSource* d = dadosDe(ctx, DataSet);
    if (!d || DataField.isEmpty() || d->Eof()) return QString();
    return d->DisplayText(DataField);
}

// Passes the stretched height, which also gives the background and frame the full size of the
// text. The engine asks PrintHeight for the same value when it computes the band's height.
void TRpMemo::Emit(TRpContext& ctx, double bandTop) { EmitText(ctx, bandTop, PrintText(ctx), PrintHeight(ctx)); }

// Stretching only grows: a memo 10 mm high whose text needs 6 stays at 10, and one whose text
// needs 18 becomes 18.
double TRpMemo::PrintHeight(TRpContext& ctx) const
{
    if (!Stretch) return Height;
    return std::max(Height, alturaTexto(Font, PrintText(ctx), Width, WordWrap));
}

namespace {
// An expression after parsing: its kind, and in campo the field name or, for a literal, the text
// between the quotes.
struct ExprParte {
    enum Tipo { Campo, Literal, Soma, Conta, Maximo, Minimo, Media } tipo = Campo;
    QString campo;
};

// Recognises a quoted literal, COUNT, or one function around one field; whatever remains is taken
// as a field name. For example, sum( VALOR ) gives Soma with the field VALOR. Function names
// ignore case, and the field keeps the spelling it was given.
ExprParte analisa(const QString& expr)
{
    const QString e = expr.trimmed();
    ExprParte p;
    if (e.size() >= 2 && (e.startsWith(QLatin1Char('\'')) || e.startsWith(QLatin1Char('"'))) && e.back() == e.front()) {
        p.tipo = ExprParte::Literal;
        p.campo = e.mid(1, e.size() - 2);
        return p;
    }
    const QString u = e.toUpper();
    if (u == QLatin1String("COUNT") || u == QLatin1String("COUNT()")) {
        p.tipo = ExprParte::Conta;
        return p;
    }
    const int a = e.indexOf(QLatin1Char('('));
    // The position must be above zero, so a text that begins with a parenthesis is not read as a
    // function call.
    if (a > 0 && e.endsWith(QLatin1Char(')'))) {
        const QString f = u.left(a).trimmed();
        p.campo = e.mid(a + 1, e.size() - a - 2).trimmed();
        if (f == QLatin1String("SUM")) p.tipo = ExprParte::Soma;
        else if (f == QLatin1String("MAX")) p.tipo = ExprParte::Maximo;
        else if (f == QLatin1String("MIN")) p.tipo = ExprParte::Minimo;
        else if (f == QLatin1String("AVERAGE") || f == QLatin1String("AVG")) p.tipo = ExprParte::Media;
        else if (f == QLatin1String("COUNT")) p.tipo = ExprParte::Conta;
        else throw EReportError(QStringLiteral("Expressão não suportada: %1").arg(expr));
        return p;
    }
    p.campo = e;
    return p;
}
} // namespace

// Adds the current record to the running values. The engine calls this once per record, before
// printing the detail, so BandsPerRecord copies do not count a record twice.
void TRpExpr::Accumulate(TRpContext& ctx)
{
    if (OnCalc) return;
    const ExprParte p = analisa(Expression);
    if (p.tipo == ExprParte::Campo || p.tipo == ExprParte::Literal) return;
    // COUNT counts records without looking at its argument, so null fields count too.
    if (p.tipo == ExprParte::Conta) {
        ++contagem_;
        return;
    }
    TRpDataSource* d = dadosDe(ctx, DataSet);
    if (!d || d->Eof()) return;
    const Variant v = d->Value(p.campo);
    // Nulls are skipped and not counted. The values 10, null and 20 give a sum of 30 over a count
    // of 2, so the average is 15.
    if (v.IsNullOrEmpty()) return;
    const double x = v.ToDouble();
    // The first value seeds both limits. Starting from zero would make the maximum of -5 and -3
    // come out as 0.
    if (contagem_ == 0) max_ = min_ = x;
    max_ = std::max(max_, x);
    min_ = std::min(min_, x);
    soma_ += x;
    ++contagem_;
}

void TRpExpr::ResetValue()
{
    soma_ = max_ = min_ = 0;
    contagem_ = 0;
}

// Reads the running values without changing them. With nothing accumulated, SUM and COUNT give 0,
// while MAX, MIN and AVG give Null and print as blank.
Variant TRpExpr::Value(TRpContext& ctx) const
{
    if (OnCalc) {
        Variant v;
        OnCalc(const_cast<TRpExpr*>(this), v);
        return v;
    }
    const ExprParte p = analisa(Expression);
    switch (p.tipo) {
    case ExprParte::Literal: return Variant(p.campo);
    case ExprParte::Campo: {
        TRpDataSource* d = dadosDe(ctx, DataSet);
        if (!d || p.campo.isEmpty() || d->Eof()) return Null;
        return d->Value(p.campo);
    }
    case ExprParte::Soma: return Variant(soma_);
    case ExprParte::Conta: return Variant(double(contagem_));
    case ExprParte::Maximo: return contagem_ ? Variant(max_) : Variant(Null);
    case ExprParte::Minimo: return contagem_ ? Variant(min_) : Variant(Null);
    case ExprParte::Media: return contagem_ ? Variant(soma_ / double(contagem_)) : Variant(Null);
    }
    return Null;
}

QString TRpExpr::PrintText(TRpContext& ctx) const { return RpFormatValue(Value(ctx), Mask); }

void TRpImage::Emit(TRpContext& ctx, double bandTop)
{
    if (Picture.isNull()) return;
    TRpItem it;
    it.kind = TRpItem::Image;
    QRectF r(ctx.report->Page.LeftMargin + Left, bandTop + Top, Width, Height);
    // Without Stretch the picture ignores Width and Height, except that Center uses the middle of
    // that box. Pixels per metre turn into millimetres: 96 pixels at 96 per inch are 25.4 mm.
    if (!Stretch) {
        // Natural size at the picture's own resolution (96 per inch when it has none).
        const double dpmX = Picture.dotsPerMeterX() > 0 ? Picture.dotsPerMeterX() : 96 / 0.0254;
        const double dpmY = Picture.dotsPerMeterY() > 0 ? Picture.dotsPerMeterY() : 96 / 0.0254;
        QSizeF nat(Picture.width() / dpmX * 1000, Picture.height() / dpmY * 1000);
        QRectF n(r.topLeft(), nat);
        if (Center) n.moveCenter(r.center());
        r = n;
    }
    it.r = r;
    it.image = Picture;
    it.keepAspect = KeepAspect;
    ctx.page->Items.push_back(std::move(it));
}

void TRpShape::Emit(TRpContext& ctx, double bandTop)
{
    const QRectF r(ctx.report->Page.LeftMargin + Left, bandTop + Top, Width, Height);
    // The rectangle serves only to carry two end points; RenderPage draws from its left top to its
    // right bottom.
    auto linha = [&](QPointF a, QPointF b) {
        TRpItem it;
        it.kind = TRpItem::Line;
        it.r = QRectF(a, b);
        it.pen = PenColor;
        it.penWidth = PenWidth;
        it.penStyle = PenStyle;
        ctx.page->Items.push_back(it);
    };
    switch (Shape) {
    // A line runs through the middle of the item's box: with Top 10 and Height 4 it lies 12 mm
    // below the band's top.
    case qrsHorLine: linha(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y())); return;
    case qrsVertLine: linha(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom())); return;
    case qrsTopAndBottom:
        linha(r.topLeft(), r.topRight());
        linha(r.bottomLeft(), r.bottomRight());
        return;
    case qrsRightAndLeft:
        linha(r.topLeft(), r.bottomLeft());
        linha(r.topRight(), r.bottomRight());
        return;
    case qrsRectangle:
    case qrsCircle: {
        TRpItem it;
        it.kind = Shape == qrsCircle ? TRpItem::Ellipse : TRpItem::Rect;
        it.r = r;
        it.pen = PenColor;
        it.penWidth = PenWidth;
        it.penStyle = PenStyle;
        it.brush = BrushColor;
        ctx.page->Items.push_back(it);
        return;
    }
    }
}

QString TRpSysData::PrintText(TRpContext& ctx) const
{
    const TDateTime agora = ctx.report->PrintDateTime();
    QString v;
    switch (Data) {
    case qrsDate: v = DateToStr(agora); break;
    case qrsTime: v = TimeToStr(agora); break;
    case qrsDateTime: v = DateToStr(agora) + QLatin1Char(' ') + TimeToStr(agora); break;
    // Page numbers go out as tokens, because the number may still be restarted while the page is
    // being filled.
    case qrsPageNumber: v = kTokenPagina; break;
    case qrsPageCount: v = kTokenPaginas; break;
    case qrsPageNoDesc: v = QStringLiteral("Página %1 de %2").arg(kTokenPagina, kTokenPaginas); break;
    case qrsReportTitle: v = ctx.report->ReportTitle; break;
    case qrsDetailNo: v = QString::number(ctx.detailNo); break;
    }
    return Text + v;
}

// ---- bands ---------------------------------------------------------------------

double TRpBand::Width() const { return report_->UsableWidth(); }

TRpPrintable* TRpRegion::FindMember(const QString& name) const
{
    for (const auto& m : members_)
        if (m->Name.compare(name, Qt::CaseInsensitive) == 0) return m.get();
    return nullptr;
}

// Members get the band's top and not the region's, so their Left and Top are measured from the
// band, like those of a printable outside a region.
void TRpRegion::Emit(TRpContext& ctx, double bandTop)
{
    if (Frame) {
        TRpItem it;
        it.kind = TRpItem::Rect;
        it.r = QRectF(ctx.report->Page.LeftMargin + Left, bandTop + Top, Width, Height);
        ctx.page->Items.push_back(it);
    }
    for (const auto& m : members_)
        if (m->Enabled) m->Emit(ctx, bandTop);
}

// Runs for members that are not enabled as well, so hiding a total does not stop it from adding
// up.
void TRpRegion::Accumulate(TRpContext& ctx)
{
    for (const auto& m : members_) m->Accumulate(ctx);
}

void TRpRegion::ResetValue()
{
    for (const auto& m : members_) m->ResetValue();
}

void TRpRegion::BindPipeline(const std::function<TRpDataSource*(const QString&)>& liga)
{
    for (const auto& m : members_) m->BindPipeline(liga);
}

// The band takes ownership. The order of printables_ is also the drawing order, so a newly adopted
// printable lies on top.
void TRpBand::Adopt(std::unique_ptr<TRpPrintable> p)
{
    p->parent_ = this;
    printables_.push_back(std::move(p));
}

// Erasing destroys the printable, so the caller must not use p afterwards.
void TRpBand::Remove(TRpPrintable* p)
{
    auto it = std::find_if(printables_.begin(), printables_.end(), [p](const auto& u) { return u.get() == p; });
    if (it == printables_.end()) throw EListError(QStringLiteral("O objeto não pertence à faixa %1.").arg(Name));
    printables_.erase(it);
}

void TRpBand::BringToFront(TRpPrintable* p)
{
    auto it = std::find_if(printables_.begin(), printables_.end(), [p](const auto& u) { return u.get() == p; });
    if (it == printables_.end()) throw EListError(QStringLiteral("O objeto não pertence à faixa %1.").arg(Name));
    // Moves one entry to the end and keeps the order of the others: bringing B forward in A B C D
    // gives A C D B.
    std::rotate(it, it + 1, printables_.end());
}

void TRpBand::SendToBack(TRpPrintable* p)
{
    auto it = std::find_if(printables_.begin(), printables_.end(), [p](const auto& u) { return u.get() == p; });
    if (it == printables_.end()) throw EListError(QStringLiteral("O objeto não pertence à faixa %1.").arg(Name));
    // The mirror case: sending C back in A B C D gives C A B D.
    std::rotate(printables_.begin(), it, it + 1);
}

TRpPrintable* TRpBand::FindPrintable(const QString& name) const
{
    for (const auto& p : printables_)
        if (p->Name.compare(name, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

double TRpBand::RightmostEdge() const
{
    double r = 0;
    for (const auto& p : printables_) r = std::max(r, p->Right());
    return r;
}

TRpDataSource* TRpBand::Data() const { return report_->DataSet; }

TRpDataSource* TRpSubDetail::Data() const { return DataSet ? DataSet : OwnedDataSet.get(); }

// The band keeps the wrapper alive through OwnedDataSet, while DataSet is only a plain pointer to
// it. A null ds clears both.
void TRpSubDetail::SetDataSet(TDataSet* ds)
{
    OwnedDataSet = ds ? RpDataSet(ds) : nullptr;
    DataSet = OwnedDataSet.get();
}

// ---- report --------------------------------------------------------------------

double TRpPageSetup::Width() const
{
    const double w = PaperSize == A4 ? 210 : PaperSize == Letter ? 215.9 : PaperWidth;
    const double l = PaperSize == A4 ? 297 : PaperSize == Letter ? 279.4 : PaperLength;
    return Orientation == poPortrait ? w : l;
}

double TRpPageSetup::Length() const
{
    const double w = PaperSize == A4 ? 210 : PaperSize == Letter ? 215.9 : PaperWidth;
    const double l = PaperSize == A4 ? 297 : PaperSize == Letter ? 279.4 : PaperLength;
    return Orientation == poPortrait ? l : w;
}

TRpReport::TRpReport(TComponent* owner) : TComponent(owner) {}
TRpReport::~TRpReport() = default;

void TRpReport::SetDataSet(TDataSet* ds) { SetDataSource(ds ? RpDataSet(ds) : nullptr); }

// ownedData_ keeps the source alive and DataSet points into it. Assigning DataSet directly, as
// BindPipelines does, transfers no ownership.
void TRpReport::SetDataSource(std::shared_ptr<TRpDataSource> src)
{
    ownedData_ = std::move(src);
    DataSet = ownedData_.get();
}

TRpBand* TRpReport::AddBand(TRpBandType type)
{
    // These two types need their own classes: the engine casts a band by its BandType alone, so a
    // plain TRpBand with either type would be used as an object it is not.
    if (type == rbGroupHeader) return AddGroup(QString());
    if (type == rbSubDetail) return AddSubDetail();
    bands_.push_back(std::make_unique<TRpBand>(this, type));
    return bands_.back().get();
}

TRpGroupBand* TRpReport::AddGroup(const QString& expression)
{
    auto g = std::make_unique<TRpGroupBand>(this, rbGroupHeader);
    g->Expression = expression;
    TRpGroupBand* r = g.get();
    bands_.push_back(std::move(g));
    return r;
}

// The child is owned by the report like any other band, and the parent only points to it. A parent
// has one ChildBand; to print several in a row, add each one to the previous child.
TRpBand* TRpReport::AddChildBand(TRpBand* parent)
{
    TRpBand* c = AddBand(rbChild);
    if (parent) parent->ChildBand = c;
    return c;
}

// The source is not owned here and must outlive the layout.
TRpSubDetail* TRpReport::AddSubDetail(TRpDataSource* data)
{
    auto s = std::make_unique<TRpSubDetail>(this);
    s->DataSet = data;
    TRpSubDetail* r = s.get();
    bands_.push_back(std::move(s));
    return r;
}

TRpBand* TRpReport::Band(TRpBandType type) const
{
    for (const auto& b : bands_)
        if (b->BandType == type) return b.get();
    return nullptr;
}

TRpBand* TRpReport::FindBand(const QString& name) const
{
    for (const auto& b : bands_)
        if (b->Name.compare(name, Qt::CaseInsensitive) == 0) return b.get();
    return nullptr;
}

// Takes the bands and page settings of another report and leaves that one without bands. This
// report's pipelines, data source and event handlers stay, so an adopted layout finds its data by
// name at the next Prepare. Laid-out pages are dropped, since they show the old bands.
void TRpReport::AdoptLayout(TRpReport& from)
{
    bands_ = std::move(from.bands_);
    from.bands_.clear();
    // A band reaches its report's width and data through report_, so the pointer must follow the
    // new owner.
    for (const auto& b : bands_) b->report_ = this;
    Name(from.Name());
    ReportTitle = from.ReportTitle;
    DataPipelineName = from.DataPipelineName;
    PrintIfEmpty = from.PrintIfEmpty;
    PageHeaderOnFirstPage = from.PageHeaderOnFirstPage;
    PageFooterOnLastPage = from.PageFooterOnLastPage;
    Page = from.Page;
    pages_.clear();
    prepared_ = false;
}

// Names are unique without regard to case: adding "Itens" after "ITENS" replaces the first source.
void TRpReport::AddPipeline(const QString& name, std::shared_ptr<TRpDataSource> src)
{
    if (name.trimmed().isEmpty()) throw EReportError(QStringLiteral("Pipeline sem nome."));
    RemovePipeline(name);
    pipelines_.emplace_back(name, std::move(src));
}

void TRpReport::AddPipeline(const QString& name, TDataSet* ds) { AddPipeline(name, RpDataSet(ds)); }

void TRpReport::RemovePipeline(const QString& name)
{
    std::erase_if(pipelines_, [&](const auto& p) { return p.first.compare(name, Qt::CaseInsensitive) == 0; });
}

TRpDataSource* TRpReport::Pipeline(const QString& name) const
{
    for (const auto& p : pipelines_)
        if (p.first.compare(name, Qt::CaseInsensitive) == 0) return p.second.get();
    return nullptr;
}

QStringList TRpReport::PipelineNames() const
{
    QStringList n;
    for (const auto& p : pipelines_) n << p.first;
    return n;
}

// Turns pipeline names into sources. It runs at each Prepare, so a source replaced since the last
// one is picked up, and it raises on an unknown name before any page is laid out. An empty name
// leaves the present DataSet alone.
void TRpReport::BindPipelines()
{
    auto liga = [this](const QString& nome) -> TRpDataSource* {
        TRpDataSource* d = Pipeline(nome);
        if (!d)
            throw EReportError(QStringLiteral("O relatório \"%1\" usa o pipeline \"%2\", que não foi criado.").arg(Name(), nome));
        return d;
    };
    if (!DataPipelineName.isEmpty()) DataSet = liga(DataPipelineName);
    for (const auto& b : bands_) {
        if (b->BandType == rbSubDetail) {
            auto* s = static_cast<TRpSubDetail*>(b.get());
            if (!s->DataPipelineName.isEmpty()) s->DataSet = liga(s->DataPipelineName);
        }
        for (const auto& p : b->Printables()) p->BindPipeline(liga);
    }
}

// Pages count from 1, so page 1 is pages_[0]; 0 and numbers beyond the count raise.
const TRpPage& TRpReport::PageAt(int pagina) const
{
    if (pagina < 1 || pagina > PageCount())
        throw EListError(QStringLiteral("Página %1 inexistente (o relatório tem %2).").arg(pagina).arg(PageCount()));
    return pages_[size_t(pagina - 1)];
}

// ---- layout --------------------------------------------------------------------

class TRpEngine {
public:
    // One engine serves one layout. Prepare makes a fresh one each time, so the open groups, page
    // numbers and owner map start out empty.
    explicit TRpEngine(TRpReport& r) : r_(r) { ctx_.report = &r; }

    void Run()
    {
        r_.pages_.clear();
        for (const auto& b : r_.bands_) {
            // Clears totals left over from an earlier Prepare, which would otherwise be added to.
            for (const auto& p : b->Printables()) p->ResetValue();
            switch (b->BandType) {
            case rbGroupHeader: groups_.push_back(static_cast<TRpGroupBand*>(b.get())); break;
            case rbSubDetail: subs_.push_back(static_cast<TRpSubDetail*>(b.get())); break;
            default: break;
            }
        }
        for (TRpSubDetail* s : subs_) marcaSub(s);
        title_ = banda(rbTitle);
        pageHeader_ = banda(rbPageHeader);
        pageFooter_ = banda(rbPageFooter);
        colHeader_ = banda(rbColumnHeader);
        detail_ = banda(rbDetail);
        summary_ = banda(rbSummary);

        aberto_.assign(groups_.size(), false);
        TRpDataSource* ds = r_.DataSet;
        // The data is read twice. This first pass records every record's group keys, so the second
        // can tell at a record whether the next one differs and print the group footers while the
        // data still stands on the group's last record.
        std::vector<std::vector<Variant>> chaves;
        if (ds) {
            ds->First();
            while (!ds->Eof()) {
                chaves.push_back(chavesAtuais());
                ds->Next();
            }
            // Leaves pages_ empty, so the report has no pages at all and not a blank one.
            if (chaves.empty() && !r_.PrintIfEmpty) return;
        }
        startPage();
        if (ds) {
            ds->First();
            const size_t n = chaves.size();
            for (size_t i = 0; i < n && !ds->Eof(); ++i) {
                // The first record opens all groups. Later, a change at one level reopens that
                // level and all those inside it.
                const int nivel = i == 0 ? 0 : primeiraDiferenca(chaves[i - 1], chaves[i]);
                if (nivel >= 0)
                    for (size_t g = size_t(nivel); g < groups_.size(); ++g) {
                        if (groups_[g]->ForceNewPage && corpo_ > 0) newPage();
                        // Comes after the page break above, so the restarted count applies to the
                        // new page and not to the one just finished.
                        if (groups_[g]->ResetPageNo && i > 0) r_.ResetPageNo();
                        place(groups_[g], true, ds);
                        aberto_[g] = true;
                    }
                // Runs after the group headers and before the details and footers, so a total in a
                // footer includes this record and one in a header does not.
                acumula(nullptr, ds);
                ++ctx_.detailNo;
                placeCopies(detail_, ds);
                subDetalhes();
                // After the last record all groups close. With two levels and the keys (A,1),
                // (A,2), (B,1), the first record closes only the inner group and the second closes
                // both, the inner footer first.
                const int fim = i + 1 == n ? 0 : primeiraDiferenca(chaves[i], chaves[i + 1]);
                if (fim >= 0)
                    for (size_t g = groups_.size(); g-- > size_t(fim);) {
                        place(groups_[g]->FooterBand, true, ds);
                        aberto_[g] = false;
                    }
                ds->Next();
            }
        } else {
            placeCopies(detail_, nullptr);
            subDetalhes();
        }
        place(summary_, true, ds);
        endPage(true);
        // startPage records a page's number when the next page begins, so the last page is added
        // here and numeros_ gets one entry per page.
        numeros_.push_back(r_.pageNo_);
        // A page count is that of the page's set: the pages from its last "1" up to the
        // next one (the whole report when the count never restarts).
        std::vector<int> totais(numeros_.size());
        // Going backwards, each page takes the total of the page after it unless that one starts
        // at 1. The numbers 1, 2, 3, 1, 2 give the totals 3, 3, 3, 2, 2.
        for (size_t i = numeros_.size(); i-- > 0;)
            totais[i] = i + 1 < numeros_.size() && numeros_[i + 1] != 1 ? totais[i + 1] : numeros_[i];
        for (size_t i = 0; i < r_.pages_.size(); ++i)
            for (TRpItem& it : r_.pages_[i].Items)
                if (it.kind == TRpItem::Text)
                    it.text.replace(kTokenPaginas, QString::number(totais[i])).replace(kTokenPagina, QString::number(numeros_[i]));
    }

private:
    // The first enabled band of a type is used; further ones of that type are not reached through
    // this lookup.
    TRpBand* banda(TRpBandType t) const
    {
        for (const auto& b : r_.bands_)
            if (b->BandType == t && b->Enabled) return b.get();
        return nullptr;
    }

    // Marks the sub-detail, its header, its footer and the bands chained to them as fed by its
    // data, which acumula uses to choose bands. A ChildBand chain must end in null, for the walk
    // stops nowhere else.
    void marcaSub(TRpSubDetail* s)
    {
        for (TRpBand* x = s; x; x = x->ChildBand) dono_[x] = s;
        for (TRpBand* x = s->HeaderBand; x; x = x->ChildBand) dono_[x] = s;
        for (TRpBand* x = s->FooterBand; x; x = x->ChildBand) dono_[x] = s;
    }

    std::vector<Variant> chavesAtuais() const
    {
        std::vector<Variant> k;
        for (TRpGroupBand* g : groups_) {
            // OnGetKey takes precedence over Expression. A group with neither has the same empty
            // key on each record, so it never breaks by itself and opens and closes only with the
            // data or an outer group.
            if (g->OnGetKey) k.push_back(g->OnGetKey());
            else if (!g->Expression.isEmpty()) k.push_back(r_.DataSet->Value(g->Expression));
            else k.push_back(Variant());
        }
        return k;
    }

    // Index of the outermost key that changed, or -1 for none. Null and empty count as equal, and
    // two such keys are never compared by value.
    static int primeiraDiferenca(const std::vector<Variant>& a, const std::vector<Variant>& b)
    {
        for (size_t i = 0; i < a.size(); ++i) {
            const bool na = a[i].IsNullOrEmpty(), nb = b[i].IsNullOrEmpty();
            if (na != nb || (!na && a[i] != b[i])) return int(i);
        }
        return -1;
    }

    // Feeds one record to the printables of the bands that belong to s, or with a null s to those
    // of the main data. This includes bands that print much later, such as the summary, whose
    // totals build up this way.
    void acumula(TRpSubDetail* s, TRpDataSource* data)
    {
        ctx_.data = data;
        for (const auto& b : r_.bands_) {
            auto it = dono_.find(b.get());
            TRpSubDetail* d = it == dono_.end() ? nullptr : it->second;
            if (d != s) continue;
            ctx_.band = b.get();
            for (const auto& p : b->Printables()) p->Accumulate(ctx_);
        }
    }

    bool encadeada(const TRpBand* b) const
    {
        for (const auto& x : r_.bands_)
            if (x->ChildBand == b && x.get() != b) return true;
        return false;
    }

    void subDetalhes()
    {
        for (TRpSubDetail* s : subs_) {
            // A sub-detail that is some band's ChildBand is printed by place along the chain, so
            // it is passed over here to avoid printing it twice.
            if (!s->Enabled || encadeada(s)) continue;
            TRpDataSource* sd = s->Data();
            // Without data the header, the band and the footer print once each as a fixed block.
            if (!sd) {
                place(s->HeaderBand, true, nullptr);
                place(s, true, nullptr);
                place(s->FooterBand, true, nullptr);
                continue;
            }
            // Rewinds for each main record, since the previous round left the source at its end.
            sd->First();
            const bool tem = !sd->Eof();
            if (!tem && !s->PrintIfEmpty) continue;
            place(s->HeaderBand, true, sd);
            if (tem) {
                while (!sd->Eof()) {
                    acumula(s, sd);
                    placeCopies(s, sd);
                    sd->Next();
                }
            } else {
                place(s, true, sd);
            }
            place(s->FooterBand, true, sd);
        }
    }

    double footerReserve() const { return pageFooter_ ? pageFooter_->Height : 0; }

    // True when a band of height h ends above the bottom margin and the page footer. ForceNewPage
    // makes the answer false whatever the space. The small tolerance keeps rounding in y_ from
    // pushing out a band that fits exactly.
    bool cabe(TRpBand* b, double h) const
    {
        return !b->ForceNewPage && y_ + h <= r_.Page.Length() - r_.Page.BottomMargin - footerReserve() + 1e-6;
    }

    // How far each printable moves down on this record (by its place in the band): the
    // growth of the printables it shifts relative to, along the chain (a cycle or
    // another band's printable moves nothing). Most bands shift nothing.
    using TDeslocamentos = std::vector<double>;
    // For example, if a memo 5 mm high prints at 12, an item relative to it moves 7 mm, and an
    // item relative to that one also moves 7 plus the second item's own growth. feito marks
    // finished entries, so a shared link is worked out once.
    TDeslocamentos deslocamentos(TRpBand* b)
    {
        const auto& itens = b->Printables();
        TDeslocamentos d(itens.size(), 0.0);
        const bool algum = std::any_of(itens.begin(), itens.end(), [](const auto& p) { return p->ShiftRelativeTo != nullptr; });
        if (!algum) return d;
        auto indice = [&](const TRpPrintable* p) -> int {
            for (size_t i = 0; i < itens.size(); ++i)
                if (itens[i].get() == p) return int(i);
            return -1;
        };
        std::vector<int> feito(itens.size(), 0);
        std::function<double(int, int)> desl = [&](int i, int nivel) -> double {
            if (feito[size_t(i)]) return d[size_t(i)];
            const TRpPrintable* rel = itens[size_t(i)]->ShiftRelativeTo;
            const int r = rel ? indice(rel) : -1;
            double v = 0;
            if (r >= 0 && r != i && nivel < 64) {
                // rel is used only after it was found in this band. A disabled one adds no growth
                // but still passes on its own shift.
                const double cresce = rel->Enabled ? std::max(0.0, rel->PrintHeight(ctx_) - rel->Height) : 0;
                v = desl(r, nivel + 1) + cresce;
            }
            feito[size_t(i)] = 1;
            d[size_t(i)] = v;
            return v;
        };
        for (size_t i = 0; i < itens.size(); ++i) desl(int(i), 0);
        return d;
    }

    // The band's height is a minimum. It grows to the lowest edge of its enabled printables: one
    // with Top 6, a shift of 7 and a print height of 4 needs 17 mm.
    double altura(TRpBand* b, const TDeslocamentos& desl)
    {
        double h = b->Height;
        const auto& itens = b->Printables();
        for (size_t i = 0; i < itens.size(); ++i)
            if (itens[i]->Enabled) h = std::max(h, itens[i]->Top + desl[i] + itens[i]->PrintHeight(ctx_));
        return h;
    }

    // Prints a band BandsPerRecord times, at least once. recordPrintNo_ tells the handlers which
    // copy is being printed and goes back to 1 afterwards.
    void placeCopies(TRpBand* b, TRpDataSource* data)
    {
        if (!b) return;
        const int n = std::max(1, b->BandsPerRecord);
        for (int k = 1; k <= n; ++k) {
            b->recordPrintNo_ = k;
            place(b, true, data);
        }
        b->recordPrintNo_ = 1;
    }

    // Items are drawn in the order they are added, so the background goes in first, then the
    // frame, then the printables from back to front.
    void emite(TRpBand* b, double top, double h, const TDeslocamentos& desl)
    {
        const double x0 = r_.Page.LeftMargin;
        const QRectF area(x0, top, r_.UsableWidth(), h);
        if (b->Color.isValid()) {
            TRpItem bg;
            bg.kind = TRpItem::Rect;
            bg.r = area;
            bg.pen = Qt::transparent;
            bg.brush = b->Color;
            ctx_.page->Items.push_back(bg);
        }
        if (b->Frame) {
            TRpItem fr;
            fr.kind = TRpItem::Rect;
            fr.r = area;
            ctx_.page->Items.push_back(fr);
        }
        const auto& itens = b->Printables();
        for (size_t i = 0; i < itens.size(); ++i)
            if (itens[i]->Enabled) itens[i]->Emit(ctx_, top + desl[i]);
    }

    // Prints one band at y_ and then its ChildBand, and returns whether the band was printed.
    // mayBreak is false for the bands that open or close a page: they do not ask cabe for a new
    // page, nor do they count as body.
    bool place(TRpBand* b, bool mayBreak, TRpDataSource* data)
    {
        if (!b || !b->Enabled) return false;
        ctx_.data = data;
        ctx_.band = b;
        // A band about to start a new page shows that page's count in its event.
        const int contagem = b->count_;
        // The count is zeroed only for the handler and put back below; if the break does happen,
        // startPage zeroes it for good.
        if (mayBreak && corpo_ > 0 && !cabe(b, altura(b, deslocamentos(b)))) b->count_ = 0;
        bool imprime = true;
        if (b->BeforePrint) b->BeforePrint(b, imprime);
        b->count_ = contagem;
        // A band refused by its handler takes no space, and its child band is not printed either.
        if (!imprime) {
            if (b->AfterPrint) b->AfterPrint(b, false);
            return false;
        }
        ctx_.data = data;
        ctx_.band = b;
        // Measured again, because the handler may have changed texts, heights or which printables
        // are enabled.
        const TDeslocamentos desl = deslocamentos(b);
        const double h = altura(b, desl);
        // With no body band on the page yet, the band is printed even if it does not fit. A band
        // taller than a page would otherwise ask for new pages without end.
        if (mayBreak && corpo_ > 0 && !cabe(b, h)) {
            newPage();
            // newPage placed footers and headers through this same context, so the band's own data
            // and band are put back before it emits.
            ctx_.data = data;
            ctx_.band = b;
        }
        if (b->AlignToBottom) {
            // The y at which the band just touches the footer. If the page is already filled
            // beyond it, the band goes to the bottom of a new page.
            const double pe = r_.Page.Length() - r_.Page.BottomMargin - footerReserve() - h;
            if (y_ > pe + 1e-6) {
                newPage();
                ctx_.data = data;
                ctx_.band = b;
            }
            y_ = std::max(y_, pe);
        }
        emite(b, y_, h, desl);
        y_ += h;
        ++b->count_;
        if (mayBreak) ++corpo_;
        // Totals are cleared once printed, so the next group starts from zero. This comes before
        // AfterPrint and the child band, which therefore see the cleared values.
        for (const auto& p : b->Printables())
            if (p->ResetsAfterPrint()) p->ResetValue();
        if (b->AfterPrint) b->AfterPrint(b, true);
        if (b->ChildBand && b->ChildBand != b) place(b->ChildBand, mayBreak, data);
        return true;
    }

    void startPage()
    {
        if (!r_.pages_.empty()) numeros_.push_back(r_.pageNo_);
        TRpPage p;
        p.Width = r_.Page.Width();
        p.Height = r_.Page.Length();
        r_.pages_.push_back(std::move(p));
        // push_back may move the pages in memory, so the pointer is taken again for each page.
        ctx_.page = &r_.pages_.back();
        for (const auto& b : r_.bands_) b->count_ = 0;
        r_.absolutePageNo_ = int(r_.pages_.size());
        ++r_.pageNo_;
        ctx_.pageNo = r_.pageNo_;
        y_ = r_.Page.TopMargin;
        corpo_ = 0;
        TRpDataSource* d = r_.DataSet;
        // These bands use up y_ but leave corpo_ at 0, so a page holding only headers still counts
        // as empty when place decides on a break.
        if (pageHeader_ && (r_.absolutePageNo_ > 1 || r_.PageHeaderOnFirstPage)) place(pageHeader_, false, d);
        if (r_.absolutePageNo_ == 1 && title_) place(title_, false, d);
        if (colHeader_) place(colHeader_, false, d);
        // A group still running when the page turns repeats its header when asked.
        for (size_t g = 0; g < groups_.size(); ++g)
            if (aberto_[g] && groups_[g]->ReprintOnNewPage) place(groups_[g], false, d);
    }

    // The footer has a fixed place above the bottom margin, however full the page is, so y_ is
    // moved there for it and then restored.
    void endPage(bool ultima)
    {
        if (!pageFooter_ || (ultima && !r_.PageFooterOnLastPage)) return;
        const double salvo = y_;
        y_ = r_.Page.Length() - r_.Page.BottomMargin - pageFooter_->Height;
        place(pageFooter_, false, r_.DataSet);
        y_ = salvo;
    }

    void newPage()
    {
        endPage(false);
        startPage();
    }

    TRpReport& r_;
    TRpContext ctx_;
    double y_ = 0;
    int corpo_ = 0; // body bands on the current page
    std::vector<TRpGroupBand*> groups_;
    std::vector<TRpSubDetail*> subs_;
    // The sub-detail whose data feeds a band; a band that is not in the map belongs to the main
    // data.
    std::map<TRpBand*, TRpSubDetail*> dono_;
    std::vector<bool> aberto_; // group headers printed and their footers not yet
    std::vector<int> numeros_; // the number each finished page carries
    TRpBand *title_ = nullptr, *pageHeader_ = nullptr, *pageFooter_ = nullptr, *colHeader_ = nullptr,
            *detail_ = nullptr, *summary_ = nullptr;
};

// The time is taken once, so it can serve the whole report. prepared_ turns true only at the end,
// so after an error ExportToPDF prepares again. A BeforePrint that refuses leaves a prepared
// report without pages.
int TRpReport::Prepare()
{
    printTime_ = Now();
    pages_.clear();
    prepared_ = false;
    pageNo_ = absolutePageNo_ = 0;
    BindPipelines();
    bool imprime = true;
    if (BeforePrint) BeforePrint(this, imprime);
    if (imprime) TRpEngine(*this).Run();
    prepared_ = true;
    if (AfterPrint) AfterPrint(this);
    return PageCount();
}

// ---- drawing -------------------------------------------------------------------

void TRpReport::RenderPage(QPainter& p, int pagina, double dpi) const
{
    const TRpPage& pg = PageAt(pagina);
    // Device pixels per millimetre; items are stored in millimetres.
    const double k = dpi / 25.4;
    auto px = [k](const QRectF& r) { return QRectF(r.left() * k, r.top() * k, r.width() * k, r.height() * k); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const TRpItem& it : pg.Items) {
        switch (it.kind) {
        case TRpItem::Text: {
            // Text is laid out at the measuring resolution and scaled to the device, so
            // that line breaks and widths are the same on screen, paper and PDF.
            QFont f = qfont(it.font);
            const double dpiDisp = p.device() ? p.device()->logicalDpiY() : dpi;
            // Qt turns points into pixels by the device's own resolution, so the size is corrected
            // to give its 720 dpi pixels. For 10 points on a 300 dpi device this sets 24 points,
            // which is 100 pixels; the scaling below reduces them to about 41.7, the size of 10
            // points at 300 dpi.
            f.setPointSizeF(f.pointSizeF() * kMedidaDpi / dpiDisp);
            p.save();
            p.scale(dpi / kMedidaDpi, dpi / kMedidaDpi);
            p.setFont(f);
            p.setPen(it.font.Color);
            const double km = kMedidaDpi / 25.4;
            QRectF r(it.r.left() * km, it.r.top() * km, it.r.width() * km, it.r.height() * km);
            if (it.rotation != 0) {
                const QPointF centro = r.center();
                p.translate(centro);
                // QPainter turns clockwise for positive angles, so the minus sign makes a positive
                // rotation counter-clockwise. The origin now lies at the item's centre, hence the
                // rectangle built around zero.
                p.rotate(-it.rotation);
                // A quarter turn lays the text along the rectangle's height.
                const bool quarto = std::fmod(std::abs(it.rotation), 180.0) == 90.0;
                const QSizeF s = quarto ? QSizeF(r.height(), r.width()) : r.size();
                r = QRectF(QPointF(-s.width() / 2, -s.height() / 2), s);
            }
            // Two units of slack, about 0.07 mm, keep the edges of letters from being cut.
            if (it.clip) p.setClipRect(r.adjusted(-2, -2, 2, 2));
            int flags = qtAlign(it.align) | Qt::AlignTop;
            if (it.wordWrap) flags |= Qt::TextWordWrap;
            p.drawText(r, flags, it.text);
            p.restore();
            break;
        }
        case TRpItem::Line: {
            QPen pen(it.pen);
            // At least one pixel wide, so a thin line stays visible in a small picture: 0.1 mm at
            // 60 dpi would be 0.24 pixel.
            pen.setWidthF(std::max(1.0, it.penWidth * k));
            pen.setStyle(it.penStyle);
            p.setPen(pen);
            p.drawLine(QPointF(it.r.left() * k, it.r.top() * k), QPointF(it.r.right() * k, it.r.bottom() * k));
            break;
        }
        case TRpItem::Rect:
        case TRpItem::Ellipse: {
            if (it.pen.alpha() == 0) p.setPen(Qt::NoPen);
            else {
                QPen pen(it.pen);
                pen.setWidthF(std::max(1.0, it.penWidth * k));
                pen.setStyle(it.penStyle);
                p.setPen(pen);
            }
            p.setBrush(it.brush.isValid() ? QBrush(it.brush) : QBrush(Qt::NoBrush));
            if (it.kind == TRpItem::Rect) p.drawRect(px(it.r));
            else p.drawEllipse(px(it.r));
            break;
        }
        case TRpItem::Image: {
            QRectF r = px(it.r);
            if (it.keepAspect && !it.image.isNull()) {
                // The picture is fitted inside the box and centred: one of 200 by 100 pixels in a
                // 60 by 60 mm box prints at 60 by 30.
                QSizeF s = QSizeF(it.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
                QRectF n(QPointF(0, 0), s);
                n.moveCenter(r.center());
                r = n;
            }
            p.drawImage(r, it.image);
            break;
        }
        }
    }
    p.restore();
}

QImage TRpReport::PageImage(int pagina, double dpi, bool monochrome) const
{
    const TRpPage& pg = PageAt(pagina);
    const QSize s(int(pg.Width / 25.4 * dpi + 0.5), int(pg.Height / 25.4 * dpi + 0.5));
    QImage img(s, QImage::Format_RGB32);
    // RenderPage reads the device's resolution to size the text, so the image must carry the dpi
    // it is drawn at.
    img.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    img.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    img.fill(Qt::white);
    {
        // The inner block ends the painter before the image is converted or returned.
        QPainter p(&img);
        RenderPage(p, pagina, dpi);
    }
    if (monochrome) return img.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
    return img;
}

void TRpReport::ExportToPDF(const QString& caminho)
{
    // Reuses pages that are already laid out, so changes to data or bands since then show only
    // after another Prepare.
    if (!prepared_) Prepare();
    if (pages_.empty()) throw EReportError(QStringLiteral("O relatório não tem páginas para exportar."));
    if (caminho.isEmpty() || !QFileInfo(caminho).absoluteDir().exists())
        throw EReportError(QStringLiteral("Caminho inválido para o PDF: \"%1\".").arg(caminho));
    const double dpi = 300;
    QPdfWriter w(caminho);
    w.setResolution(int(dpi));
    w.setCreator(QStringLiteral("NORVA - Sistemas Corporativos"));
    w.setTitle(ReportTitle);
    // Declared after the writer, so if an error is raised the painter is destroyed while its
    // device still exists.
    QPainter p;
    for (int i = 1; i <= PageCount(); ++i) {
        const TRpPage& pg = PageAt(i);
        // Size and margins are set before begin or newPage, since they apply to the page started
        // next. The margins are zero because the items' positions already include the report's
        // own.
        w.setPageSize(QPageSize(QSizeF(pg.Width, pg.Height), QPageSize::Millimeter));
        w.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        if (i == 1) {
            if (!p.begin(&w)) throw EReportError(QStringLiteral("Não foi possível criar o PDF \"%1\".").arg(caminho));
        } else if (!w.newPage()) {
            throw EReportError(QStringLiteral("Falha ao gravar o PDF \"%1\".").arg(caminho));
        }
        RenderPage(p, i, dpi);
    }
    p.end();
}

TRpLabel* RpRotulo(TRpBand* b, const QString& texto, double x, double y, double w, bool negrito)
{
    auto* l = b->Create<TRpLabel>(x, y, w, 4);
    l->Caption = texto;
    l->Font.Size = 7;
    l->Font.Bold = negrito;
    return l;
}

// A non-null formato also right-aligns the field, as suits columns of figures; without one the
// alignment stays as created.
TRpDBText* RpCampo(TRpBand* b, const char* coluna, double x, double y, double w, const char* formato)
{
    auto* t = b->Create<TRpDBText>(x, y, w, 4);
    t->DataField = QString::fromLatin1(coluna);
    t->Font.Size = 7;
    if (formato) {
        t->DisplayFormat = QString::fromLatin1(formato);
        t->Alignment = taRightJustify;
    }
    return t;
}

// A framed box 8 mm high: the caption starts 0.3 mm below its top and the value at 3.8, so the 4
// mm value ends at 7.8, inside the frame.
void RpCaixa(TRpBand* b, const QString& titulo, const char* coluna, double x, double y, double w, const char* formato)
{
    b->Create<TRpShape>(x, y, w, 8);
    RpRotulo(b, titulo, x + 0.5, y + 0.3, w - 1);
    RpCampo(b, coluna, x + 0.5, y + 3.8, w - 1, formato);
}

// The group must already have a FooterBand, as one from TppReport::AddGroup does, and altura must
// exceed 8. With altura 20 the memo is 12 mm high and ends at 18; a longer text stretches it, and
// the band grows with it.
void RpRodapeMemo(TRpGroupBand* grupo, const QString& titulo, const char* coluna, double altura)
{
    TRpBand* rodape = grupo->FooterBand;
    rodape->Height = altura;
    RpRotulo(rodape, titulo, 0, 2, 100, true);
    auto* memo = rodape->Create<TRpDBMemo>(0, 6, 194, altura - 8);
    memo->DataField = QString::fromLatin1(coluna);
    memo->Font.Size = 7;
    memo->Stretch = true;
}
