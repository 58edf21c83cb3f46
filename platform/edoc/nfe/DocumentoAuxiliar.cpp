/*
 * Reads the XML of a fiscal document and supplies the pieces from which its printed form is built
 * and sent out. The reader class owns the parsed libxml tree, so the nodes it hands out are valid
 * only while it lives. Formatting helpers turn raw values into Brazilian notation, and drawing
 * helpers place boxes, texts and codes on report bands at fixed positions in millimetres. The last
 * stage exports, prints or previews the report and rethrows report errors as
 * EspdComponentException with a message for the user.
 */
#include "platform/edoc/nfe/DocumentoAuxiliar.h"

#include "platform/os/Printers.h"
#include "platform/report/BarCode.h"
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <libxml/parser.h>

namespace {

// Depth-first search over n, its following siblings and their descendants, returning the first
// match in document order. Names are compared without the namespace, and a null start gives null.
xmlNode* ProcuraDocumentoAuxiliar(xmlNode* n, const char* nome)
{
    for (; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST nome) == 0) return n;
        if (xmlNode* r = ProcuraDocumentoAuxiliar(n->children, nome)) return r;
    }
    return nullptr;
}

// Each step looks at direct children only and takes the first match. Once a step finds nothing, n
// becomes null and the remaining steps pass through to a null result. An empty path returns the
// starting node.
const xmlNode* PassoDocumentoAuxiliar(const xmlNode* n, const QString& caminho)
{
    if (caminho.isEmpty()) return n;
    for (const QString& passo : caminho.split(QLatin1Char('/'))) {
        const xmlNode* achado = nullptr;
        const QByteArray nome = passo.toUtf8();
        for (const xmlNode* c = n ? n->children : nullptr; c && !achado; c = c->next) {
            if (c->type != XML_ELEMENT_NODE) continue;
            // "*" steps into the one variant group (ICMS00, PISAliq...).
            if (passo == QLatin1String("*") || xmlStrcmp(c->name, BAD_CAST nome.constData()) == 0) achado = c;
        }
        n = achado;
    }
    return n;
}

// The document's name for the messages: the report title's first word.
QString NomeDocumentoAuxiliar(const TRpReport& r) { return r.ReportTitle.section(QLatin1Char(' '), 0, 0); }
// "a DANFE", "o DACTE", "o DAMDFE".
QString ComArtigoDocumentoAuxiliar(const QString& nome)
{
    // Tests the prefix, because callers pass either the bare name or the whole report title:
    // "DANFE 123" also gives "a DANFE 123".
    return (nome.startsWith(QLatin1String("DANFE")) ? QStringLiteral("a ") : QStringLiteral("o ")) + nome;
}

} // namespace

// The informacoes element is mandatory and its absence raises erro; the protocol may be missing,
// as in a document not yet authorised, and prot_ then stays null.
TLeituraDocumentoAuxiliar::TLeituraDocumentoAuxiliar(const QString& xml, const char* informacoes, const char* protocolo, const QString& erro)
{
    QString texto = xml.trimmed();
    // A file name instead of the text: the XML folder's copy.
    if (!texto.startsWith(QLatin1Char('<'))) {
        QFile f(texto);
        // If the file cannot be opened, texto keeps the file name, which is not XML, so the parse
        // fails and the caller gets erro.
        if (f.open(QIODevice::ReadOnly)) texto = QString::fromUtf8(f.readAll());
    }
    const QByteArray utf8 = texto.toUtf8();
    // Malformed text gives a null document, which the searches below turn into a null inf_.
    // XML_PARSE_NONET keeps the parser from fetching anything over the network.
    doc_ = xmlReadMemory(utf8.constData(), int(utf8.size()), "documento.xml", "UTF-8", XML_PARSE_NONET);
    inf_ = ProcuraDocumentoAuxiliar(doc_ ? xmlDocGetRootElement(doc_) : nullptr, informacoes);
    prot_ = ProcuraDocumentoAuxiliar(doc_ ? xmlDocGetRootElement(doc_) : nullptr, protocolo);
    if (!inf_) {
        // The destructor does not run when a constructor throws, so the tree has to be released
        // here.
        if (doc_) xmlFreeDoc(doc_);
        throw EspdComponentException(erro);
    }
}

TLeituraDocumentoAuxiliar::~TLeituraDocumentoAuxiliar() { xmlFreeDoc(doc_); }

// The Id attribute is a prefix followed by the key. "CTe3124" loses three characters and gives
// "3124"; "MDFe3124" becomes "e3124" and then loses the "e". A missing Id gives an empty key.
// xmlGetProp returns a copy, hence the xmlFree.
QString TLeituraDocumentoAuxiliar::Chave() const
{
    xmlChar* id = xmlGetProp(inf_, BAD_CAST "Id");
    const QString s = id ? QString::fromUtf8(reinterpret_cast<const char*>(id)).mid(3) : QString();
    if (id) xmlFree(id);
    // "NFe", "CTe" prefixes; "MDFe" is one longer.
    return s.startsWith(QLatin1Char('e')) ? s.mid(1) : s;
}

// Collects the direct children called nome below the element at caminho, in document order. The
// path follows the first match at each step, so children of a second element with the same path
// are not included. A path that does not exist gives an empty list.
std::vector<xmlNode*> TLeituraDocumentoAuxiliar::Todos(const QString& caminho, const char* nome) const
{
    std::vector<xmlNode*> todos;
    const xmlNode* base = PassoDocumentoAuxiliar(inf_, caminho);
    for (xmlNode* c = base ? base->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST nome) == 0) todos.push_back(c);
    return todos;
}

// Searches from the root, so it also finds elements that lie outside inf_, and returns the text of
// the first one.
QString TLeituraDocumentoAuxiliar::Fora(const char* elemento) const
{
    const xmlNode* n = ProcuraDocumentoAuxiliar(xmlDocGetRootElement(doc_), elemento);
    return n ? Texto(n, QString()) : QString();
}

// Walks the whole tree with an explicit stack of sibling lists. Matches nested inside other
// matches are collected too. The result is not in document order: for siblings A and B, both with
// children, the children of B are visited before those of A.
std::vector<xmlNode*> TLeituraDocumentoAuxiliar::TodosNoTexto(const char* nome) const
{
    std::vector<xmlNode*> todos;
    std::vector<xmlNode*> pilha{xmlDocGetRootElement(doc_)};
    while (!pilha.empty()) {
        xmlNode* n = pilha.back();
        pilha.pop_back();
        for (; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE) continue;
            if (xmlStrcmp(n->name, BAD_CAST nome) == 0) todos.push_back(n);
            if (n->children) pilha.push_back(n->children);
        }
    }
    return todos;
}

// An absent element and an empty one both give an empty string, so callers cannot tell them apart.
QString TLeituraDocumentoAuxiliar::Texto(const xmlNode* base, const QString& caminho)
{
    const xmlNode* n = PassoDocumentoAuxiliar(base, caminho);
    if (!n) return QString();
    // Returns the joined text of the node and all its descendants, in a buffer the caller must
    // free.
    xmlChar* t = xmlNodeGetContent(n);
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(t)).trimmed();
    xmlFree(t);
    return s;
}

// The input uses a point as decimal separator, as XML does: "1234.5" with two places becomes
// "1.234,50". Text that is not a number is returned unchanged, and an empty value stays empty and
// does not turn into zero.
QString ValorDocumentoAuxiliar(const QString& v, int casas)
{
    if (v.isEmpty()) return QString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(d, 'f', casas) : v;
}

// A key of 44 digits gives 11 groups of four; with other lengths the last group may be shorter.
QString ChaveEmGruposDocumentoAuxiliar(const QString& chave)
{
    QStringList grupos;
    for (int i = 0; i < chave.size(); i += 4) grupos << chave.mid(i, 4);
    return grupos.join(QLatin1Char(' '));
}

// The length alone picks the mask: 14 characters give "12.345.678/0001-95" and 11 give
// "123.456.789-01". Other lengths come back unchanged, and check digits are not verified.
QString CnpjCpfDocumentoAuxiliar(const QString& d)
{
    if (d.size() == 14)
        return d.left(2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') + d.mid(8, 4) +
               QLatin1Char('-') + d.right(2);
    if (d.size() == 11) return d.left(3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') + d.right(2);
    return d;
}

// Eight digits such as "01310100" become "01310-100"; other lengths are left as they are.
QString CepDocumentoAuxiliar(const QString& cep)
{
    return cep.size() == 8 ? cep.left(5) + QLatin1Char('-') + cep.mid(5) : cep;
}

// Cuts by position from AAAA-MM-DDThh:mm:ss-03:00 and gives DD/MM/AAAA hh:mm:ss. The offset is
// dropped, not applied, so the local time of the document is printed. Below 10 characters the text
// is returned as it came, and below 19 the time is left out.
QString DataHoraDocumentoAuxiliar(const QString& dh, bool comHora)
{
    if (dh.size() < 10) return dh;
    QString s = dh.mid(8, 2) + QLatin1Char('/') + dh.mid(5, 2) + QLatin1Char('/') + dh.left(4);
    if (comHora && dh.size() >= 19) s += QLatin1Char(' ') + dh.mid(11, 8);
    return s;
}

// Draws a bordered cell with a small caption on top and the value starting 2.8 below the upper
// edge. The value gets h - 3.0 of height, 5.0 in a cell of 8, so h must be greater than 3.
void CampoDocumentoAuxiliar(TRpBand* b, double x, double y, double w, double h, const QString& rotulo, const QString& valor,
                            TRpAlignment alinha, double tamanho, bool negrito)
{
    auto* caixa = b->Create<TRpShape>(x, y, w, h);
    caixa->PenWidth = 0.2;
    auto* r = b->Create<TRpLabel>(x + 0.8, y + 0.3, w - 1.6, 2.5);
    r->AutoSize = false;
    r->Caption = rotulo;
    r->Font.Size = 5;
    auto* v = b->Create<TRpLabel>(x + 0.8, y + 2.8, w - 1.6, h - 3.0);
    v->AutoSize = false;
    v->Caption = valor;
    v->Font.Size = tamanho;
    v->Font.Bold = negrito;
    v->Alignment = alinha;
}

void TituloDocumentoAuxiliar(TRpBand* b, double y, const QString& texto, double largura)
{
    auto* t = b->Create<TRpLabel>(0, y, largura, 3);
    t->Caption = texto;
    t->Font.Size = 6;
    t->Font.Bold = true;
}

// The title must begin with the document's name, since the error messages take the name and its
// article from there.
std::unique_ptr<TRpReport> NovoDocumentoAuxiliar(const QString& titulo)
{
    auto r = std::make_unique<TRpReport>();
    r->ReportTitle = titulo;
    r->Page.TopMargin = r->Page.BottomMargin = 7;
    r->Page.LeftMargin = r->Page.RightMargin = 5;
    return r;
}

// The height of 4.5 leaves room for the column texts, which start at 0.5 and are 3.5 high.
TRpBand* DetalheDocumentoAuxiliar(TRpReport& r)
{
    TRpBand* det = r.AddBand(rbDetail);
    det->Height = 4.5;
    return det;
}

// Title, frame and text are stacked to fit the band: the title runs from 1 to 4, the frame from 4
// to 29, and the band is 30 high. The empty memo is returned for the caller to fill.
TRpMemo* QuadroFinalDocumentoAuxiliar(TRpReport& r, const QString& titulo)
{
    const double w = r.UsableWidth();
    TRpBand* resumo = r.AddBand(rbSummary);
    resumo->Height = 30;
    TituloDocumentoAuxiliar(resumo, 1, titulo);
    resumo->Create<TRpShape>(0, 4, w, 25)->PenWidth = 0.2;
    auto* texto = resumo->Create<TRpMemo>(1, 5, w - 2, 23);
    texto->Font.Size = 7;
    return texto;
}

namespace {

// Large grey lines printed across the page. The item sits in a band but ignores the band's
// position and writes straight to the page at absolute coordinates.
class TMarcaDocumentoAuxiliar : public TRpPrintable {
public:
    QStringList Linhas;
    double YPrimeira = 190, YOutras = 150;
    // Zero keeps the mark from stretching the band that carries it.
    double PrintHeight(TRpContext&) const override { return 0; }
    void Emit(TRpContext& ctx, double) override
    {
        // The first page has its own starting height, separate from the one used on the following
        // pages.
        double y = ctx.report->AbsolutePageNo() == 1 ? YPrimeira : YOutras;
        for (const QString& linha : Linhas) {
            TRpItem it;
            it.kind = TRpItem::Text;
            // Up to 20 characters a line is printed at 34 points; longer ones drop to 11.
            it.font.Size = linha.size() <= 20 ? 34 : 11;
            it.font.Bold = true;
            it.font.Color = QColor(185, 185, 185);
            // Converts points to millimetres, 72 points being 25.4 mm, and adds 30% of leading: 34
            // points take about 15.6 mm and 11 points about 5.0 mm. The next line starts that much
            // lower.
            const double altura = it.font.Size * 25.4 / 72 * 1.3;
            it.r = QRectF(ctx.report->Page.LeftMargin, y, ctx.report->UsableWidth(), altura);
            it.text = linha;
            it.align = taCenter;
            ctx.page->Items.push_back(std::move(it));
            y += altura;
        }
    }
};

} // namespace

void MarcaDocumentoAuxiliar(TRpBand* b, const QStringList& linhas, double yPrimeira, double yOutras)
{
    // With no lines nothing is added to the band, so callers can pass an empty list for a document
    // that needs no mark.
    if (linhas.isEmpty()) return;
    auto m = std::make_unique<TMarcaDocumentoAuxiliar>();
    m->Linhas = linhas;
    m->YPrimeira = yPrimeira;
    m->YOutras = yOutras;
    m->Height = 0;
    b->Adopt(std::move(m));
}

void CorteDocumentoAuxiliar(TRpBand* b, double y, double largura)
{
    auto* corte = b->Create<TRpShape>(0, y, largura, 1);
    corte->Shape = qrsHorLine;
    corte->PenStyle = Qt::DashLine;
}

// The handler rewrites the standard page text as it is printed, "Página 2 de 5" becoming "FOLHA
// 2/5". It matches the literal words, so a different wording of the page text would pass through
// unaltered.
void FolhaDocumentoAuxiliar(TRpBand* b, double x, double y, double w, double h)
{
    auto* folha = b->Create<TRpSysData>(x, y, w, h);
    folha->Data = qrsPageNoDesc;
    folha->AutoSize = false;
    folha->Font.Size = 7;
    folha->Font.Bold = true;
    folha->Alignment = taCenter;
    // "Página n de m" as the layouts write it.
    folha->OnPrint = [](TRpPrintable*, QString& v) { v = v.replace(QStringLiteral("Página "), QStringLiteral("FOLHA ")).replace(QStringLiteral(" de "), QStringLiteral("/")); };
}

// Looks for a cancellation in three places and stops at the first hit: the status of the
// document's own protocol, the events inside the same XML, and the cancellation file kept in
// pastaEventos. Finding nothing means not cancelled.
bool CanceladoDocumentoAuxiliar(const TLeituraDocumentoAuxiliar& d, const QString& pastaEventos, const char* campoChave, const char* retorno,
                                const QStringList& statusProtocolo, const QStringList& statusEvento)
{
    if (statusProtocolo.contains(d.Protocolo("cStat"))) return true;
    const QString chave = d.Chave();
    const QString campo = QString::fromLatin1(campoChave);
    // An event counts when its type is 110111 (cancellation), its status is in statusEvento, and
    // its key is this document's or absent. A processed event has one infEvento in the request and
    // another in the answer; the request's has no cStat, so it is the answer that decides.
    auto registrado = [&](const TLeituraDocumentoAuxiliar& texto) {
        for (xmlNode* ev : texto.TodosNoTexto("infEvento")) {
            const QString ch = TLeituraDocumentoAuxiliar::Texto(ev, campo);
            if (TLeituraDocumentoAuxiliar::Texto(ev, QStringLiteral("tpEvento")) == QLatin1String("110111") && (ch.isEmpty() || ch == chave) &&
                statusEvento.contains(TLeituraDocumentoAuxiliar::Texto(ev, QStringLiteral("cStat"))))
                return true;
        }
        return false;
    };
    if (registrado(d)) return true;
    QString pasta = pastaEventos.trimmed();
    // Without a folder there is no kept file to look up, and the document's own content has
    // already been checked.
    if (pasta.isEmpty()) return false;
    if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
    const QString arquivo = pasta + NomeArquivoXmlCancelamento(chave);
    if (!QFile::exists(arquivo)) return false;
    try {
        // Asking for infEvento as the mandatory element makes the constructor throw on a file that
        // is not an event. The temporary reader lives until registrado returns, which covers its
        // use of the nodes.
        return registrado(TLeituraDocumentoAuxiliar(arquivo, "infEvento", retorno, QStringLiteral("O cancelamento guardado não é um evento.")));
    } catch (const EspdComponentException&) {
        // A kept file that is no event marks nothing.
        return false;
    }
}

// The page text occupies the last 40 of the usable width, aligned to the right edge.
void RodapePaginaDocumentoAuxiliar(TRpReport& r)
{
    TRpBand* rodape = r.AddBand(rbPageFooter);
    rodape->Height = 5;
    auto* pagina = rodape->Create<TRpSysData>(r.UsableWidth() - 40, 1, 40, 4);
    pagina->Data = qrsPageNoDesc;
    pagina->Font.Size = 6;
    pagina->Alignment = taRightJustify;
}

void ExportaPdfDocumentoAuxiliar(TRpReport& r, const QString& arquivoPdf)
{
    // Takes just the first word of the title, so the message names the document without its key;
    // the file path already tells which one failed.
    const QString nome = ComArtigoDocumentoAuxiliar(NomeDocumentoAuxiliar(r));
    try {
        r.ExportToPDF(arquivoPdf);
    } catch (const Exception& e) {
        throw EspdComponentException(QStringLiteral("Falha ao gerar %1 em \"%2\": %3").arg(nome, arquivoPdf, e.Message()));
    }
}

void ImprimeDocumentoAuxiliar(TRpReport& r, const QString& impressora)
{
    // A blank name falls back to the printer the service chooses for components, and that can be
    // empty too, as the message below allows for.
    const QString nome = impressora.trimmed().isEmpty() ? PrinterService().ComponentPrinter() : impressora.trimmed();
    r.PrinterName = nome;
    // Together with the fixed single copy this prints without asking the user. These settings stay
    // on the report after the call.
    r.ShowPrintDialog = false;
    r.Copies = 1;
    try {
        r.Print();
    } catch (const EReportError& e) {
        // ReportTitle: "DANFE <key>".
        throw EspdComponentException(QStringLiteral("Falha ao imprimir %1 na impressora \"%2\": %3")
                                         .arg(ComArtigoDocumentoAuxiliar(r.ReportTitle), nome.isEmpty() ? QStringLiteral("(nenhuma instalada)") : nome, e.Message()));
    } catch (const EPrinterError& e) {
        throw EspdComponentException(
            QStringLiteral("Falha ao imprimir %1 na impressora \"%2\": %3").arg(ComArtigoDocumentoAuxiliar(r.ReportTitle), nome, e.Message()));
    }
}

// Preparation and display share one try block, so a report error in either becomes the same
// message. Exceptions of other types pass through.
void VisualizaDocumentoAuxiliar(TRpReport& r)
{
    try {
        r.Prepare();
        r.Preview();
    } catch (const EReportError& e) {
        throw EspdComponentException(QStringLiteral("Falha ao visualizar %1: %2").arg(ComArtigoDocumentoAuxiliar(r.ReportTitle), e.Message()));
    }
}

// Fills the left block of the header, 64 wide and 36 high. The logo is optional: when its file
// exists the text moves from 2 to 21 and narrows from 60 to 41, keeping its right edge at 62.
void EmitenteDocumentoAuxiliar(TRpBand* b, const TLeituraDocumentoAuxiliar& d, const QString& logotipo, double y0)
{
    b->Create<TRpShape>(0, y0, 64, 36);
    double xTexto = 2;
    if (!logotipo.isEmpty() && QFile::exists(logotipo)) {
        auto* logo = b->Create<TRpImage>(2, y0 + 2, 18, 18);
        logo->Picture = QImage(logotipo);
        logo->KeepAspect = true;
        xTexto = 21;
    }
    // The CPF is read when there is no CNPJ; the formatter then picks the mask from the number's
    // length.
    const QString cnpj = d(QStringLiteral("emit/CNPJ"));
    auto* emitente = b->Create<TRpMemo>(xTexto, y0 + 2, 62 - xTexto, 33);
    emitente->Lines << d(QStringLiteral("emit/xNome"))
                    << d(QStringLiteral("emit/enderEmit/xLgr")) + QStringLiteral(", ") + d(QStringLiteral("emit/enderEmit/nro"))
                    << d(QStringLiteral("emit/enderEmit/xBairro")) + QStringLiteral(" - CEP ") + d(QStringLiteral("emit/enderEmit/CEP"))
                    << d(QStringLiteral("emit/enderEmit/xMun")) + QStringLiteral(" - ") + d(QStringLiteral("emit/enderEmit/UF"))
                    << QStringLiteral("CNPJ ") + CnpjCpfDocumentoAuxiliar(cnpj.isEmpty() ? d(QStringLiteral("emit/CPF")) : cnpj)
                    << QStringLiteral("IE ") + d(QStringLiteral("emit/IE"));
    emitente->Font.Size = 7;
}

// The middle block spans 65 to 99, leaving a gap of 1 to the emitter's block on one side and to
// the key's block at 100 on the other.
void IdentificacaoDocumentoAuxiliar(TRpBand* b, const QStringList& linhas, double y0)
{
    b->Create<TRpShape>(65, y0, 34, 36);
    auto* memo = b->Create<TRpMemo>(66, y0 + 1, 32, 34);
    memo->Lines << linhas;
    memo->Font.Size = 7;
    memo->Alignment = taCenter;
}

// Fills the header from 100 to the right edge. With w = 200 the QR frame starts at 168 and the
// key's block spans 100 to 167. The barcode is w - 135 wide, so w must be well above 135. The
// barcode, the key and the consultation text are stacked within the height of 36.
void ChaveQrCodeDocumentoAuxiliar(TRpBand* b, double w, const QString& chave, const QStringList& consulta, const QString& qrCode, double y0)
{
    const double xQr = w - 32;
    b->Create<TRpShape>(100, y0, xQr - 101, 36);
    auto* barras = b->Create<TRpBarCode>(101, y0 + 2, xQr - 103, 13);
    barras->Data = chave;
    CampoDocumentoAuxiliar(b, 100, y0 + 16, xQr - 101, 8, QStringLiteral("CHAVE DE ACESSO"), ChaveEmGruposDocumentoAuxiliar(chave), taCenter, 6);
    auto* onde = b->Create<TRpMemo>(101, y0 + 25, xQr - 103, 10);
    onde->Lines << consulta;
    onde->Font.Size = 6;
    onde->Alignment = taCenter;
    b->Create<TRpShape>(xQr, y0, 32, 36);
    // The frame is already drawn, so a document without a QR code keeps the same layout with an
    // empty square.
    if (qrCode.isEmpty()) return;
    auto* codigo = b->Create<TRpBarCode>(xQr + 1, y0 + 2, 30, 30);
    codigo->BarCodeType = bcQRCode;
    codigo->QuietZone = 4;
    codigo->Alignment = taCenter;
    codigo->Data = qrCode;
}

// The protocol number decides: without it the notice is printed in its place, and the receipt date
// is not looked at.
QString ProtocoloDocumentoAuxiliar(const TLeituraDocumentoAuxiliar& d)
{
    return d.Protocolo("nProt").isEmpty() ? QStringLiteral("SEM PROTOCOLO DE AUTORIZAÇÃO")
                                          : d.Protocolo("nProt") + QStringLiteral(" - ") + DataHoraDocumentoAuxiliar(d.Protocolo("dhRecbto"));
}

// The text is bound to a field by name. AutoSize is off so the column keeps the given width
// whatever the length of the value.
void ColunaDetalheDocumentoAuxiliar(TRpBand* det, double x, double largura, const QString& campo)
{
    auto* t = det->Create<TRpDBText>(x, 0.5, largura, 3.5);
    t->AutoSize = false;
    t->DataField = campo;
    t->Font.Size = 6.5;
}
