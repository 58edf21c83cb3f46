/*
 * Encodes a value with the zint library and places the symbol on a report page as filled
 * rectangles. RpEncodeBarCode returns positions in whole modules, without any size; Emit turns
 * them into page measures, and passes QR codes on to EmiteMatriz. Both add the quiet zone
 * themselves and push the white background ahead of the dark parts. A value that cannot be encoded
 * raises EReportError, while an empty one in Emit just draws nothing.
 */
#include "platform/report/BarCode.h"

#include <zint.h>
#include <algorithm>
#include <cmath>
#include <memory>

TRpBarPattern RpEncodeBarCode(TRpBarCodeType type, const QString& value)
{
    if (value.isEmpty()) throw EReportError(QStringLiteral("Código de barras sem valor."));
    // The deleter frees the symbol on every way out, including the exceptions below.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> sym(ZBarcode_Create(), ZBarcode_Delete);
    if (!sym) throw EReportError(QStringLiteral("Não foi possível iniciar o codificador de códigos de barras."));
    switch (type) {
    case bcCode128: sym->symbology = BARCODE_CODE128; break;
    case bcQRCode:
        sym->symbology = BARCODE_QRCODE;
        sym->option_1 = 2;  // level M
        break;
    }
    sym->show_hrt = 0;
    // Margins stay at zero because QuietZone is added when drawing; a margin from the encoder
    // would shift the positions and count twice.
    sym->whitespace_width = 0;
    sym->border_width = 0;
    const QByteArray dados = value.toLatin1();
    // toLatin1 replaces what it cannot hold, so converting back and comparing reveals a lost
    // character before a wrong code is made.
    if (QString::fromLatin1(dados) != value)
        throw EReportError(QStringLiteral("Código de barras com caracteres inválidos: \"%1\".").arg(value));
    const int rc = ZBarcode_Encode_and_Buffer_Vector(sym.get(), reinterpret_cast<const unsigned char*>(dados.constData()),
                                                     int(dados.size()), 0);
    // Results below ZINT_ERROR are warnings, and the symbol is still used.
    if (rc >= ZINT_ERROR || !sym->vector || sym->width <= 0)
        throw EReportError(QStringLiteral("Não foi possível codificar \"%1\" em código de barras: %2")
                               .arg(value, QString::fromLatin1(sym->errtxt)));
    // The vector output is in its own units; the symbol's width in modules gives the scale.
    const double unidade = double(sym->vector->width) / double(sym->width);
    TRpBarPattern p;
    p.Modules = sym->width;
    if (type == bcQRCode) {
        p.Rows = sym->rows;
        for (const zint_vector_rect* r = sym->vector->rectangles; r; r = r->next)
            p.Cells.emplace_back(int(std::lround(r->x / unidade)), int(std::lround(r->y / unidade)), int(std::lround(r->width / unidade)),
                                 int(std::lround(r->height / unidade)));
        return p;
    }
    // With a vector 202 wide for 101 modules the unit is 2, so a rectangle at 4 that is 6 wide
    // becomes module 2, width 3.
    for (const zint_vector_rect* r = sym->vector->rectangles; r; r = r->next)
        p.Bars.emplace_back(int(std::lround(r->x / unidade)), int(std::lround(r->width / unidade)));
    // Pairs compare by position first, giving left to right order whatever order the list had.
    std::sort(p.Bars.begin(), p.Bars.end());
    return p;
}

QString TRpBarCode::Value(TRpContext& ctx) const
{
    // Without a field the fixed Data is used; otherwise the component's own data set goes before
    // the report's. At the end of the data the value is empty.
    if (DataField.isEmpty()) return Data;
    TRpDataSource* d = DataSet ? DataSet : ctx.data;
    if (!d || d->Eof()) return QString();
    return d->DisplayText(DataField).trimmed();
}

void TRpBarCode::Emit(TRpContext& ctx, double bandTop)
{
    QString valor = Value(ctx);
    if (OnPrint) OnPrint(this, valor);
    if (valor.isEmpty()) return;
    const TRpBarPattern p = RpEncodeBarCode(BarCodeType, valor);
    if (BarCodeType == bcQRCode) {
        EmiteMatriz(ctx, bandTop, p);
        return;
    }
    // With 101 modules and a quiet zone of 10 the total is 121, so a Width of 60.5 gives modules
    // of 0.5. Alignment matters only with a fixed ModuleWidth, as otherwise the symbol fills Width
    // exactly.
    const int total = p.Modules + 2 * std::max(0, QuietZone);
    const double modulo = ModuleWidth > 0 ? ModuleWidth : Width / double(total);
    const double largura = modulo * total;
    double x0 = ctx.report->Page.LeftMargin + Left;
    if (Alignment == taCenter) x0 += (Width - largura) / 2;
    else if (Alignment == taRightJustify) x0 += Width - largura;
    const double top = bandTop + Top;
    // Points become millimetres with 30% added for the line: 10 points take about 4.6. The cap
    // leaves the bars at least half the height.
    const double texto = PrintHumanReadable ? std::min(Height / 2, Font.Size * 25.4 / 72 * 1.3) : 0;
    const double alturaBarras = Height - texto;

    TRpItem fundo;  // the quiet zones stay white over a coloured band
    fundo.kind = TRpItem::Rect;
    fundo.r = QRectF(x0, top, largura, alturaBarras);
    fundo.pen = Qt::transparent;
    fundo.brush = Qt::white;
    ctx.page->Items.push_back(fundo);
    const double inicio = x0 + std::max(0, QuietZone) * modulo;
    for (const auto& [m, w] : p.Bars) {
        TRpItem barra;
        barra.kind = TRpItem::Rect;
        barra.r = QRectF(inicio + m * modulo, top, w * modulo, alturaBarras);
        barra.pen = Qt::transparent;
        barra.brush = Font.Color;
        ctx.page->Items.push_back(barra);
    }
    if (PrintHumanReadable) {
        TRpItem t;
        t.kind = TRpItem::Text;
        t.r = QRectF(x0, top + alturaBarras, largura, texto);
        t.text = valor;
        t.font = Font;
        t.align = taCenter;
        ctx.page->Items.push_back(std::move(t));
    }
}

void TRpBarCode::EmiteMatriz(TRpContext& ctx, double bandTop, const TRpBarPattern& p) const
{
    // A 21-module code with a quiet zone of 4 has a side of 29. Using the smaller of Width and
    // Height keeps the square inside both; spare height stays below it. The value is not printed
    // as text here.
    const int lado = std::max(p.Modules, p.Rows) + 2 * std::max(0, QuietZone);
    const double modulo = ModuleWidth > 0 ? ModuleWidth : std::min(Width, Height) / double(lado);
    const double total = modulo * lado;
    double x0 = ctx.report->Page.LeftMargin + Left;
    if (Alignment == taCenter) x0 += (Width - total) / 2;
    else if (Alignment == taRightJustify) x0 += Width - total;
    const double top = bandTop + Top;
    TRpItem fundo;
    fundo.kind = TRpItem::Rect;
    fundo.r = QRectF(x0, top, total, total);
    fundo.pen = Qt::transparent;
    fundo.brush = Qt::white;
    ctx.page->Items.push_back(fundo);
    const double inicio = std::max(0, QuietZone) * modulo;
    for (const QRect& c : p.Cells) {
        TRpItem celula;
        celula.kind = TRpItem::Rect;
        celula.r = QRectF(x0 + inicio + c.x() * modulo, top + inicio + c.y() * modulo, c.width() * modulo, c.height() * modulo);
        celula.pen = Qt::transparent;
        celula.brush = Font.Color;
        ctx.page->Items.push_back(celula);
    }
}
