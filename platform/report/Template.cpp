/*
 * Turns a report layout into JSON text and back, keeps that text in a database column, and settles
 * unsaved edits when the designer closes. Pointers between bands, and between items of one band,
 * are written as list positions; reading creates the objects first and resolves the positions
 * afterwards. The name tables are shared by both directions, so an enum value is spelt the same
 * when written and when read. Store Load passes the column's bytes to RpLoadTemplate, which builds
 * a scratch report and hands it over in one step, while store Save writes the result of
 * RpSaveTemplate to an existing row.
 */
#include "platform/report/Template.h"
#include "platform/report/BarCode.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QtCore/QBuffer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>

namespace {
// Written at the head of each template and compared on load, so changing it makes the templates
// already stored unreadable.
const QString kFormatoModelo = QStringLiteral("norva-report");

// Pairs an enum value with its spelling in the template. The spellings are part of the stored
// format: renaming one makes ValorDe reject templates that use the old word, whereas the order of
// entries is free.
struct TNomeValor {
    int valor;
    const char* nome;
};
const TNomeValor kTiposBanda[] = {
    {rbTitle, "title"}, {rbPageHeader, "pageHeader"}, {rbColumnHeader, "columnHeader"}, {rbGroupHeader, "groupHeader"},
    {rbDetail, "detail"}, {rbSubDetail, "subDetail"}, {rbGroupFooter, "groupFooter"}, {rbPageFooter, "pageFooter"},
    {rbSummary, "summary"}, {rbChild, "child"}};
const TNomeValor kAlinhamentos[] = {{taLeftJustify, "left"}, {taCenter, "center"}, {taRightJustify, "right"}};
const TNomeValor kFormas[] = {{qrsRectangle, "rectangle"}, {qrsCircle, "circle"}, {qrsHorLine, "horLine"},
                              {qrsVertLine, "vertLine"}, {qrsTopAndBottom, "topAndBottom"}, {qrsRightAndLeft, "rightAndLeft"}};
const TNomeValor kSistema[] = {{qrsDate, "date"}, {qrsTime, "time"}, {qrsDateTime, "dateTime"}, {qrsPageNumber, "pageNumber"},
                               {qrsPageCount, "pageCount"}, {qrsPageNoDesc, "pageNoDesc"}, {qrsReportTitle, "reportTitle"},
                               {qrsDetailNo, "detailNo"}};

// The array's length is deduced from the argument, so a table can grow without a count to
// maintain. A value absent from the table gives an empty string, which ValorDe refuses on load, so
// a new enum value needs its entry before it is used in a layout.
template <size_t N> QString NomeDe(const TNomeValor (&t)[N], int v)
{
    for (const auto& x : t)
        if (x.valor == v) return QString::fromLatin1(x.nome);
    return QString();
}

// Carries the template's name through the parsing helpers, so that an error raised deep inside an
// item still says which template is at fault.
struct TLeitorModelo {
    QString modelo;
    [[noreturn]] void Falha(const QString& motivo) const
    {
        throw EReportError(QStringLiteral("O modelo \"%1\" está inválido: %2").arg(modelo, motivo));
    }
    // The reverse of NomeDe, but strict: the match is case-sensitive and an unknown name raises
    // instead of giving a default. The oque text says in the message what kind of value was being
    // read. No return is needed after Falha, which is declared noreturn.
    template <size_t N> int ValorDe(const TNomeValor (&t)[N], const QString& nome, const char* oque) const
    {
        for (const auto& x : t)
            if (nome == QLatin1String(x.nome)) return x.valor;
        Falha(QStringLiteral("%1 desconhecido \"%2\".").arg(QString::fromLatin1(oque), nome));
    }
};

QJsonObject FonteJson(const TRpFont& f)
{
    return {{"name", f.Name}, {"size", f.Size}, {"bold", f.Bold}, {"italic", f.Italic}, {"underline", f.Underline},
            {"color", f.Color.name(QColor::HexArgb)}};
}

// Missing keys keep the name, size and colour of a default TRpFont, while missing style flags read
// as false. An item with no font object at all therefore gets that default font in plain style.
TRpFont FonteDe(const QJsonObject& o)
{
    TRpFont f;
    f.Name = o.value("name").toString(f.Name);
    f.Size = o.value("size").toDouble(f.Size);
    f.Bold = o.value("bold").toBool();
    f.Italic = o.value("italic").toBool();
    f.Underline = o.value("underline").toBool();
    if (o.contains("color")) f.Color = QColor(o.value("color").toString());
    return f;
}

// An invalid QColor stands for "no colour" and is written as an empty string; CorDe turns that
// back into an invalid colour. The form is #AARRGGBB, so opaque red is "#ffff0000" and the alpha
// survives the round trip.
QString CorTexto(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QString(); }
QColor CorDe(const QJsonValue& v) { return v.toString().isEmpty() ? QColor() : QColor(v.toString()); }

// Writes the properties common to all items first, then the "class" word and the keys particular
// to that class. ItemDe must know the same words and keys, so the two functions change together.
QJsonObject ItemJson(const TRpPrintable& p, const TRpBand& b)
{
    QJsonObject o{{"name", p.Name}, {"left", p.Left}, {"top", p.Top}, {"width", p.Width}, {"height", p.Height},
                  {"enabled", p.Enabled}, {"font", FonteJson(p.Font)}, {"alignment", NomeDe(kAlinhamentos, p.Alignment)},
                  {"autoSize", p.AutoSize}, {"transparent", p.Transparent}, {"color", CorTexto(p.Color)},
                  {"wordWrap", p.WordWrap}, {"frame", p.Frame}, {"tag", p.Tag}};
    // The pointer is saved as the target's position in its own band: an item that shifts relative
    // to the third printable gets 2. A target that is not in this band writes no key, and the link
    // is absent after loading.
    if (p.ShiftRelativeTo) {
        const auto& v = b.Printables();
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].get() == p.ShiftRelativeTo) o["shiftRelativeTo"] = int(i);
    }
    // The first cast that succeeds decides the class, so a class derived from another one in this
    // chain has to be tested before its base.
    if (auto* x = dynamic_cast<const TRpLabel*>(&p)) {
        o["class"] = "label";
        o["caption"] = x->Caption;
    } else if (auto* x = dynamic_cast<const TRpDBText*>(&p)) {
        o["class"] = "dbText";
        o["dataField"] = x->DataField;
        o["displayFormat"] = x->DisplayFormat;
        o["pipeline"] = x->DataPipelineName;
    } else if (auto* x = dynamic_cast<const TRpExpr*>(&p)) {
        o["class"] = "expression";
        o["expression"] = x->Expression;
        o["mask"] = x->Mask;
        o["resetAfterPrint"] = x->ResetAfterPrint;
        o["pipeline"] = x->DataPipelineName;
    } else if (auto* x = dynamic_cast<const TRpDBMemo*>(&p)) {
        o["class"] = "dbMemo";
        o["dataField"] = x->DataField;
        o["pipeline"] = x->DataPipelineName;
        o["stretch"] = x->Stretch;
    } else if (auto* x = dynamic_cast<const TRpMemo*>(&p)) {
        o["class"] = "memo";
        o["lines"] = QJsonArray::fromStringList(x->Lines);
        o["stretch"] = x->Stretch;
    } else if (auto* x = dynamic_cast<const TRpImage*>(&p)) {
        o["class"] = "image";
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        // With no picture the buffer stays empty and "png" becomes an empty string, which ItemDe
        // reads as an image without a picture. A picture in any source format is stored as PNG,
        // then as base64 because JSON holds only text.
        if (!x->Picture.isNull()) x->Picture.save(&buf, "PNG");
        o["png"] = QString::fromLatin1(png.toBase64());
        o["stretch"] = x->Stretch;
        o["center"] = x->Center;
        o["keepAspect"] = x->KeepAspect;
    } else if (auto* x = dynamic_cast<const TRpShape*>(&p)) {
        o["class"] = "shape";
        o["shape"] = NomeDe(kFormas, x->Shape);
        o["penWidth"] = x->PenWidth;
        o["penColor"] = CorTexto(x->PenColor);
        o["brushColor"] = CorTexto(x->BrushColor);
    } else if (auto* x = dynamic_cast<const TRpSysData*>(&p)) {
        o["class"] = "systemData";
        o["data"] = NomeDe(kSistema, x->Data);
        o["text"] = x->Text;
    } else if (auto* x = dynamic_cast<const TRpBarCode*>(&p)) {
        o["class"] = "barCode";
        o["type"] = x->BarCodeType == bcQRCode ? "qrCode" : "code128";
        o["data"] = x->Data;
        o["dataField"] = x->DataField;
        o["pipeline"] = x->DataPipelineName;
        o["moduleWidth"] = x->ModuleWidth;
        o["quietZone"] = x->QuietZone;
        o["humanReadable"] = x->PrintHumanReadable;
    } else {
        // Raising here aborts the whole save, so an item of an unsupported class is reported and
        // not silently dropped from the template.
        throw EReportError(QStringLiteral("O item \"%1\" não pode ser gravado no modelo.").arg(p.Name));
    }
    return o;
}

// Builds the concrete object from the "class" word, fills its own fields, then moves it into p,
// through which the common fields are set at the end. The caller receives ownership.
// ShiftRelativeTo isn't resolved here, as the sibling items may not exist yet.
std::unique_ptr<TRpPrintable> ItemDe(const QJsonObject& o, const TLeitorModelo& leitor)
{
    const QString classe = o.value("class").toString();
    std::unique_ptr<TRpPrintable> p;
    if (classe == QLatin1String("label")) {
        auto x = std::make_unique<TRpLabel>();
        x->Caption = o.value("caption").toString();
        p = std::move(x);
    } else if (classe == QLatin1String("dbText")) {
        auto x = std::make_unique<TRpDBText>();
        x->DataField = o.value("dataField").toString();
        x->DisplayFormat = o.value("displayFormat").toString();
        x->DataPipelineName = o.value("pipeline").toString();
        p = std::move(x);
    } else if (classe == QLatin1String("expression")) {
        auto x = std::make_unique<TRpExpr>();
        x->Expression = o.value("expression").toString();
        x->Mask = o.value("mask").toString();
        x->ResetAfterPrint = o.value("resetAfterPrint").toBool();
        x->DataPipelineName = o.value("pipeline").toString();
        p = std::move(x);
    } else if (classe == QLatin1String("dbMemo")) {
        auto x = std::make_unique<TRpDBMemo>();
        x->DataField = o.value("dataField").toString();
        x->DataPipelineName = o.value("pipeline").toString();
        x->Stretch = o.value("stretch").toBool();
        p = std::move(x);
    } else if (classe == QLatin1String("memo")) {
        auto x = std::make_unique<TRpMemo>();
        for (const QJsonValue& l : o.value("lines").toArray()) x->Lines << l.toString();
        x->Stretch = o.value("stretch").toBool();
        p = std::move(x);
    } else if (classe == QLatin1String("image")) {
        auto x = std::make_unique<TRpImage>();
        const QByteArray png = QByteArray::fromBase64(o.value("png").toString().toLatin1());
        // Empty data is accepted as no picture; only data that is present and does not decode as
        // PNG is an error.
        if (!png.isEmpty() && !x->Picture.loadFromData(png, "PNG")) leitor.Falha(QStringLiteral("imagem ilegível em \"%1\".").arg(o.value("name").toString()));
        x->Stretch = o.value("stretch").toBool(true);
        x->Center = o.value("center").toBool();
        x->KeepAspect = o.value("keepAspect").toBool();
        p = std::move(x);
    } else if (classe == QLatin1String("shape")) {
        auto x = std::make_unique<TRpShape>();
        x->Shape = TRpShapeType(leitor.ValorDe(kFormas, o.value("shape").toString(), "forma"));
        x->PenWidth = o.value("penWidth").toDouble(0.2);
        x->PenColor = CorDe(o.value("penColor"));
        x->BrushColor = CorDe(o.value("brushColor"));
        p = std::move(x);
    } else if (classe == QLatin1String("systemData")) {
        auto x = std::make_unique<TRpSysData>();
        x->Data = TRpSysDataType(leitor.ValorDe(kSistema, o.value("data").toString(), "dado do sistema"));
        x->Text = o.value("text").toString();
        p = std::move(x);
    } else if (classe == QLatin1String("barCode")) {
        const QString tipo = o.value("type").toString();
        // Checked before the object is made, so the conditional below has just two cases to tell
        // apart and an unknown type can't pass as code128.
        if (tipo != QLatin1String("code128") && tipo != QLatin1String("qrCode"))
            leitor.Falha(QStringLiteral("tipo de código de barras desconhecido \"%1\".").arg(tipo));
        auto x = std::make_unique<TRpBarCode>();
        x->BarCodeType = tipo == QLatin1String("qrCode") ? bcQRCode : bcCode128;
        x->Data = o.value("data").toString();
        x->DataField = o.value("dataField").toString();
        x->DataPipelineName = o.value("pipeline").toString();
        x->ModuleWidth = o.value("moduleWidth").toDouble();
        x->QuietZone = o.value("quietZone").toInt(10);
        x->PrintHumanReadable = o.value("humanReadable").toBool();
        p = std::move(x);
    } else {
        // Falha doesn't return, so p is not null in the lines below.
        leitor.Falha(QStringLiteral("item de classe desconhecida \"%1\".").arg(classe));
    }
    p->Name = o.value("name").toString();
    p->Left = o.value("left").toDouble();
    p->Top = o.value("top").toDouble();
    // Where the current value is passed as the fallback, a missing key keeps what the class's
    // constructor set, which may differ from class to class. Left and Top fall back to 0 instead.
    p->Width = o.value("width").toDouble(p->Width);
    p->Height = o.value("height").toDouble(p->Height);
    p->Enabled = o.value("enabled").toBool(true);
    p->Font = FonteDe(o.value("font").toObject());
    // A missing key means left, but a key holding an unknown or empty word raises.
    p->Alignment = TRpAlignment(leitor.ValorDe(kAlinhamentos, o.value("alignment").toString("left"), "alinhamento"));
    p->AutoSize = o.value("autoSize").toBool(p->AutoSize);
    p->Transparent = o.value("transparent").toBool(true);
    // A missing key keeps the constructor's colour, whereas a key with an empty string clears it;
    // contains() is what tells the two apart.
    if (o.contains("color")) p->Color = CorDe(o.value("color"));
    p->WordWrap = o.value("wordWrap").toBool(p->WordWrap);
    p->Frame = o.value("frame").toBool();
    p->Tag = o.value("tag").toInt();
    return p;
}

// Gives the band's position in the report, the form in which links between bands are stored. Both
// a null pointer and a band that isn't in this report give -1, which the loader reads as no link.
int IndiceBanda(const TRpReport& r, const TRpBand* b)
{
    if (!b) return -1;
    const auto& v = r.Bands();
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == b) return int(i);
    return -1;
}

const TNomeValor kPapeis[] = {{A4, "A4"}, {Letter, "Letter"}, {Custom, "Custom"}};
const TNomeValor kOrientacoes[] = {{poPortrait, "portrait"}, {poLandscape, "landscape"}};
}  // namespace

// Recognises the old generator's templates by their first bytes, so that loading can explain the
// problem instead of reporting a JSON syntax error. A JSON template starts with a brace and
// matches none of these prefixes.
bool RpIsLegacyTemplate(const QByteArray& bytes)
{
    if (bytes.startsWith("TPF0")) return true;  // the tool's binary component stream
    QByteArray t = bytes;
    // The byte order mark goes before the trim because trimmed() removes only whitespace; left in
    // place, it would hide both the leading blanks and the "object " prefix.
    if (t.startsWith("\xEF\xBB\xBF")) t = t.mid(3);
    t = t.trimmed();
    return t.startsWith("object ") || t.startsWith("inherited ");  // its text form
}

// Bands are written in the order of r.Bands(), and each link between them as a position in that
// same order, so the order of the array carries meaning. A band's position must not change between
// computing the links and writing the array.
QByteArray RpSaveTemplate(const TRpReport& r)
{
    // The margins array is positional: top, bottom, left, right. RpLoadTemplate reads it back in
    // the same order.
    QJsonObject page{{"paper", NomeDe(kPapeis, r.Page.PaperSize)}, {"orientation", NomeDe(kOrientacoes, r.Page.Orientation)},
                     {"paperWidth", r.Page.PaperWidth}, {"paperLength", r.Page.PaperLength},
                     {"margins", QJsonArray{r.Page.TopMargin, r.Page.BottomMargin, r.Page.LeftMargin, r.Page.RightMargin}}};
    QJsonArray bands;
    for (const auto& b : r.Bands()) {
        QJsonObject o{{"type", NomeDe(kTiposBanda, b->BandType)}, {"name", b->Name}, {"height", b->Height},
                      {"enabled", b->Enabled}, {"color", CorTexto(b->Color)}, {"frame", b->Frame},
                      {"forceNewPage", b->ForceNewPage}, {"bandsPerRecord", b->BandsPerRecord},
                      {"child", IndiceBanda(r, b->ChildBand)}};
        // Group bands and sub-details both use the key "footer"; the band's type decides on load
        // which object's FooterBand it fills.
        if (auto* g = dynamic_cast<const TRpGroupBand*>(b.get())) {
            o["expression"] = g->Expression;
            o["footer"] = IndiceBanda(r, g->FooterBand);
            o["reprintOnNewPage"] = g->ReprintOnNewPage;
            o["resetPageNo"] = g->ResetPageNo;
        }
        if (auto* s = dynamic_cast<const TRpSubDetail*>(b.get())) {
            o["pipeline"] = s->DataPipelineName;
            o["header"] = IndiceBanda(r, s->HeaderBand);
            o["footer"] = IndiceBanda(r, s->FooterBand);
            o["printIfEmpty"] = s->PrintIfEmpty;
        }
        QJsonArray itens;
        for (const auto& p : b->Printables()) itens.append(ItemJson(*p, *b));
        o["printables"] = itens;
        bands.append(o);
    }
    const QJsonObject doc{{"name", r.Name()},
                    {"title", r.ReportTitle}, {"pipeline", r.DataPipelineName}, {"printIfEmpty", r.PrintIfEmpty},
                    {"pageHeaderOnFirstPage", r.PageHeaderOnFirstPage}, {"pageFooterOnLastPage", r.PageFooterOnLastPage},
                    {"page", page}, {"bands", bands}};
    // The format's name and version lead the text, so a reader knows what it holds
    // before it parses the rest (Qt writes members in key order otherwise).
    const QByteArray cabeca = QByteArray("{\n    \"format\": \"") + kFormatoModelo.toUtf8() + "\",\n    \"version\": " +
                              QByteArray::number(kRpTemplateVersion) + ",\n";
    const QByteArray corpo = QJsonDocument(doc).toJson(QJsonDocument::Indented);
    // The serialised text opens with a brace and a newline. Everything up to that newline is cut,
    // since cabeca already supplies the brace and ends in a comma, so the two pieces join into one
    // object. That comma needs at least one member after it, which doc always has.
    return cabeca + corpo.mid(corpo.indexOf('\n') + 1);
}

// Replaces r's layout with the one in the text, or raises EReportError. The checks run from the
// general to the particular: old format, JSON syntax, format name, version, and only then the
// content.
void RpLoadTemplate(TRpReport& r, const QByteArray& text, const QString& nome)
{
    if (RpIsLegacyTemplate(text))
        throw EReportError(QStringLiteral("O modelo \"%1\" está gravado no formato do gerador de relatórios antigo, que este sistema não lê. "
                                          "Converta o modelo para o formato atual antes de imprimir.").arg(nome));
    QJsonParseError erro{};
    const QJsonDocument d = QJsonDocument::fromJson(text, &erro);
    const TLeitorModelo leitor{nome};
    if (d.isNull() || !d.isObject()) leitor.Falha(QStringLiteral("texto ilegível (%1).").arg(erro.errorString()));
    const QJsonObject doc = d.object();
    if (doc.value("format").toString() != kFormatoModelo) leitor.Falha(QStringLiteral("não é um modelo de relatório."));
    // A version that is missing or not a number reads as 0 and is refused by the range check, as
    // is one above kRpTemplateVersion.
    const int versao = doc.value("version").toInt();
    if (versao < 1 || versao > kRpTemplateVersion)
        leitor.Falha(QStringLiteral("versão %1 do formato; esta versão do sistema lê até a %2.").arg(versao).arg(kRpTemplateVersion));

    const QJsonArray bandas = doc.value("bands").toArray();
    // Everything is read before the report changes, so a bad template leaves it as it was.
    TRpReport novo;
    novo.Name(doc.value("name").toString());
    novo.ReportTitle = doc.value("title").toString();
    novo.DataPipelineName = doc.value("pipeline").toString();
    novo.PrintIfEmpty = doc.value("printIfEmpty").toBool(true);
    novo.PageHeaderOnFirstPage = doc.value("pageHeaderOnFirstPage").toBool(true);
    novo.PageFooterOnLastPage = doc.value("pageFooterOnLastPage").toBool(true);
    const QJsonObject pg = doc.value("page").toObject();
    // A missing paper or orientation falls back to A4 portrait, and the sizes below to 210 by 297,
    // the A4 sheet in millimetres. An unknown word raises.
    novo.Page.PaperSize = TRpPaperSize(leitor.ValorDe(kPapeis, pg.value("paper").toString("A4"), "papel"));
    novo.Page.Orientation = TRpOrientation(leitor.ValorDe(kOrientacoes, pg.value("orientation").toString("portrait"), "orientação"));
    novo.Page.PaperWidth = pg.value("paperWidth").toDouble(210);
    novo.Page.PaperLength = pg.value("paperLength").toDouble(297);
    const QJsonArray m = pg.value("margins").toArray();
    // Any other count, including a missing array, leaves the margins that a new report starts
    // with.
    if (m.size() == 4) {
        novo.Page.TopMargin = m[0].toDouble();
        novo.Page.BottomMargin = m[1].toDouble();
        novo.Page.LeftMargin = m[2].toDouble();
        novo.Page.RightMargin = m[3].toDouble();
    }
    // Holds the created bands in file order, so criadas[i] is the band of bandas[i]. Each pass of
    // the loop adds exactly one entry or raises; skipping an entry would make all later links
    // point at the wrong band.
    std::vector<TRpBand*> criadas;
    for (const QJsonValue& v : bandas) {
        const QJsonObject o = v.toObject();
        const auto tipo = TRpBandType(leitor.ValorDe(kTiposBanda, o.value("type").toString(), "tipo de faixa"));
        // A group header goes through AddGroup, which takes its expression at creation; the other
        // types need only their kind.
        TRpBand* b = tipo == rbGroupHeader ? novo.AddGroup(o.value("expression").toString()) : novo.AddBand(tipo);
        b->Name = o.value("name").toString();
        b->Height = o.value("height").toDouble(b->Height);
        b->Enabled = o.value("enabled").toBool(true);
        b->Color = CorDe(o.value("color"));
        b->Frame = o.value("frame").toBool();
        b->ForceNewPage = o.value("forceNewPage").toBool();
        // Zero and negative counts are raised to 1, so a stored 0 or -2 loads as 1.
        b->BandsPerRecord = std::max(1, o.value("bandsPerRecord").toInt(1));
        if (auto* g = dynamic_cast<TRpGroupBand*>(b)) {
            g->ReprintOnNewPage = o.value("reprintOnNewPage").toBool();
            g->ResetPageNo = o.value("resetPageNo").toBool();
        }
        if (auto* s = dynamic_cast<TRpSubDetail*>(b)) {
            s->DataPipelineName = o.value("pipeline").toString();
            // A sub-detail without this key doesn't print when empty, while the report's own flag
            // of the same name defaults to true.
            s->PrintIfEmpty = o.value("printIfEmpty").toBool();
        }
        std::vector<TRpPrintable*> itens;
        for (const QJsonValue& iv : o.value("printables").toArray()) {
            auto p = ItemDe(iv.toObject(), leitor);
            // The raw pointer is taken before the move, which leaves p empty; from then on the
            // band owns the item.
            itens.push_back(p.get());
            b->Adopt(std::move(p));
        }
        const QJsonArray itensJson = o.value("printables").toArray();
        // Runs after all items of the band exist, since an item may refer to a later one. With
        // three items, item 0 pointing at 2 is linked, while a position of 3 or an item pointing
        // at itself is ignored and the item simply stays unlinked.
        for (size_t i = 0; i < itens.size(); ++i) {
            const int rel = itensJson[int(i)].toObject().value("shiftRelativeTo").toInt(-1);
            if (rel >= 0 && rel < int(itens.size()) && rel != int(i)) itens[i]->ShiftRelativeTo = itens[size_t(rel)];
        }
        criadas.push_back(b);
    }
    // Resolves a stored band position. A missing key or a negative number means no link, but one
    // past the end raises: with four bands, 3 is the last and 4 is an error. This is stricter than
    // the item links above.
    auto banda = [&](const QJsonObject& o, const char* chave) -> TRpBand* {
        const int i = o.value(chave).toInt(-1);
        if (i < 0) return nullptr;
        if (i >= int(criadas.size())) leitor.Falha(QStringLiteral("faixa %1 inexistente.").arg(i));
        return criadas[size_t(i)];
    };
    // A second pass, because a band may refer to one that comes later in the file, as a header
    // does when its footer follows the detail.
    for (size_t i = 0; i < criadas.size(); ++i) {
        const QJsonObject o = bandas[int(i)].toObject();
        criadas[i]->ChildBand = banda(o, "child");
        if (auto* g = dynamic_cast<TRpGroupBand*>(criadas[i])) g->FooterBand = banda(o, "footer");
        if (auto* s = dynamic_cast<TRpSubDetail*>(criadas[i])) {
            s->HeaderBand = banda(o, "header");
            s->FooterBand = banda(o, "footer");
        }
    }
    r.AdoptLayout(novo);
}

// ---- the store ------------------------------------------------------------------

namespace {
// Table and column names can't be bound as SQL parameters and are pasted into the statement, so
// their form is checked here. One name or two joined by a dot is accepted: "A" and "A.B" match,
// while "A.B.C", "1A", "A B" and an empty string raise.
void ChecaIdentificador(const QString& s)
{
    static const QRegularExpression id(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!id.match(s).hasMatch()) throw EReportError(QStringLiteral("Nome de tabela ou coluna inválido: \"%1\".").arg(s));
}
}  // namespace

TRpTemplateStore::TRpTemplateStore(QString table, QString nameField, QString templateField, QString databaseName)
    : table_(std::move(table)), nameField_(std::move(nameField)), templateField_(std::move(templateField)), databaseName_(std::move(databaseName))
{
    // The members are checked, not the parameters, which have already been moved from. A bad name
    // raises here, so no store object exists with one.
    ChecaIdentificador(table_);
    ChecaIdentificador(nameField_);
    ChecaIdentificador(templateField_);
}

TRpTemplateStore TRpTemplateStore::LayoutNotaFiscal()
{
    return TRpTemplateStore(QStringLiteral("NORVA_FIS.LAYOUT_NOTA_FISCAL"), QStringLiteral("DESCRICAO"), QStringLiteral("LAYOUT"));
}

TRpTemplateStore TRpTemplateStore::ModeloDocumento()
{
    return TRpTemplateStore(QStringLiteral("NORVA.MODELO_DOCUMENTO"), QStringLiteral("DESCRICAO"), QStringLiteral("MODELO"));
}

// Returns true when a layout was loaded and false when the row exists but holds nothing, in which
// case the report becomes an empty layout bearing the name asked for. A missing row raises, so the
// caller can tell a new template from a wrong name.
bool TRpTemplateStore::Load(TRpReport& report, const QString& name) const
{
    TQuery q(databaseName_);
    q.SQL.Add(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :NOME").arg(templateField_, table_, nameField_));
    q.ParamByName(QStringLiteral("NOME")).AsString(name);
    q.Open();
    if (q.Eof()) throw EReportError(QStringLiteral("Modelo \"%1\" não encontrado em %2.").arg(name, table_));
    // The field belongs to the query, so its bytes are copied out before the query is closed.
    TField& f = q.FieldByName(templateField_);
    const QByteArray bytes = f.IsNull() ? QByteArray() : f.AsBytes();
    q.Close();
    // A column that is null, empty or just whitespace counts as a template not yet drawn, and
    // doesn't reach the JSON parser, which would reject it.
    if (bytes.trimmed().isEmpty()) {
        TRpReport vazio;
        vazio.Name(name);
        report.AdoptLayout(vazio);
        return false;
    }
    RpLoadTemplate(report, bytes, name);
    // A name stored inside the template takes precedence; the row's name only fills a blank one.
    if (report.Name().isEmpty()) report.Name(name);
    return true;
}

// Updates an existing row and never inserts one. The layout is serialised before the statement
// runs, so an item that can't be written raises with the row untouched.
void TRpTemplateStore::Save(const TRpReport& report, const QString& name) const
{
    TQuery q(databaseName_);
    q.SQL.Add(QStringLiteral("UPDATE %1 SET %2 = :MODELO WHERE %3 = :NOME").arg(table_, templateField_, nameField_));
    q.ParamByName(QStringLiteral("MODELO")).AsBlob(RpSaveTemplate(report));
    q.ParamByName(QStringLiteral("NOME")).AsString(name);
    q.ExecSQL();
    // No matching row is not an SQL error, so the count is what reveals that nothing was stored.
    if (q.RowsAffected() == 0) throw EReportError(QStringLiteral("Modelo \"%1\" não encontrado em %2: nada foi gravado.").arg(name, table_));
}

// ---- the designer's close -------------------------------------------------------

bool TRpTemplateDesigner::CloseQuery(const QString& description)
{
    // A true result lets the designer close and false keeps it open. Without changes nobody is
    // asked, so a missing Ask handler matters only once something was modified.
    if (!modified_) return true;
    // Both names are filled in before the question, so they stay filled even if the user then
    // cancels.
    if (TemplateName.isEmpty()) TemplateName = description;
    if (report_.Name().isEmpty()) report_.Name(TemplateName);
    if (!Ask) throw EReportError(QStringLiteral("O editor do modelo \"%1\" não tem como perguntar se grava as alterações.").arg(TemplateName));
    const TRpCloseAnswer a = Ask(QStringLiteral("Deseja salvar as alterações?"));
    if (a == rcaCancel) return false;
    if (a == rcaYes) {
        if (!OnSave) throw EReportError(QStringLiteral("O modelo \"%1\" não tem onde ser gravado.").arg(TemplateName));
        OnSave(report_, TemplateName);
    }
    // Reached after a yes or a no: declining also clears the flag, so a second call closes without
    // asking again. If OnSave raises, this line is skipped and the changes still count as unsaved.
    modified_ = false;
    return true;
}
