/*
 * Builds the printable DANFE of an NF-e from its XML and exports, prints or previews it.
 * MontaDanfeNFe reads the note, works out the contingency data and the marks, then picks by tpImp
 * the label, portrait or landscape layout. The block functions draw on a 200 mm wide frame and
 * pass a running `y` from one to the next, so their order is the order on the sheet. The items
 * travel as rows of text whose field names come from one column table, shared by heads, cells and
 * grid. The landscape form is the portrait one widened at the end, once its bands are complete.
 */
#include "platform/edoc/nfe/NFeDanfe.h"

#include "platform/edoc/nfe/DocumentoAuxiliar.h"
#include "platform/report/BarCode.h"
#include "platform/report/Report.h"
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <libxml/tree.h>
#include <algorithm>

namespace {

using TNotaDanfe = TLeituraDocumentoAuxiliar;

// Millimetres of the layout: the width of the sheet's frames, the height of a captioned
// field, of a block's title and of the item columns' heads.
constexpr double kLarguraDanfe = 200;
// Rows are stacked by multiples of this height, so the blocks' returned heights follow it when it
// changes. EmitenteDanfe is the exception: its rows sit at fixed offsets of 34 and 41 mm and its
// height is a literal 48.
constexpr double kCampoDanfe = 7;
constexpr double kTituloDanfe = 3;
constexpr double kCabecaColunasDanfe = 7;
// The first sheet's foot: ISSQN and the additional data; the others' foot is a margin.
constexpr double kRodapePrimeiraDanfe = 42;
// MontaDanfeNFe switches the page footer between these two heights while the report prints, which
// gives the items 40 mm more on each sheet after the first.
constexpr double kRodapeOutrasDanfe = 2;

// One column of the items, used four times: `titulo` for the head, `campo` as both the name of the
// data field and the cell's binding, `largura` for head, cell and grid line. ItensDanfe fills its
// rows by position, so a column that is added or moved here needs the same change in its AddRow
// call, and the widths must still add up to 200.
struct TColunaDanfe {
    const char* titulo;
    const char* campo;
    double largura;
    TRpAlignment alinha;
};

// The items' columns across the 200 mm of the frames.
const TColunaDanfe kColunasDanfe[] = {
    {"CÓDIGO PRODUTO", "cProd", 14, taLeftJustify},
    {"DESCRIÇÃO DO PRODUTO / SERVIÇO", "descricao", 52, taLeftJustify},
    {"NCM/SH", "NCM", 12, taCenter},
    {"O/CST", "CST", 8, taCenter},
    {"CFOP", "CFOP", 8, taCenter},
    {"UN", "uCom", 7, taCenter},
    {"QUANT.", "qCom", 14, taRightJustify},
    {"VALOR UNIT.", "vUnCom", 14, taRightJustify},
    {"VALOR TOTAL", "vProd", 14, taRightJustify},
    {"B.CÁLC. ICMS", "vBC", 13, taRightJustify},
    {"VALOR ICMS", "vICMS", 12, taRightJustify},
    {"VALOR IPI", "vIPI", 11, taRightJustify},
    {"ALÍQ. ICMS", "pICMS", 10.5, taRightJustify},
    {"ALÍQ. IPI", "pIPI", 10.5, taRightJustify},
};

// Shorthand for literal paths. They are plain ASCII element names, so Latin-1 is enough here,
// while captions with accents go through fromUtf8.
QString CampoDanfe(const TNotaDanfe& n, const char* caminho) { return n(QString::fromLatin1(caminho)); }

// "1001" -> "000.001.001"
QString NumeroDanfe(const QString& nNF)
{
    // Padding never shortens: an empty number gives "000.000.000", and one of ten digits keeps its
    // extra digit in the last group, "1234567890" becoming "123.456.7890".
    const QString n = nNF.rightJustified(9, QLatin1Char('0'));
    return n.left(3) + QLatin1Char('.') + n.mid(3, 3) + QLatin1Char('.') + n.mid(6);
}

// "1" becomes "001"; a series of three or more digits stays as it is.
QString SerieDanfe(const QString& serie) { return serie.rightJustified(3, QLatin1Char('0')); }

// The identification of the party under `grupo` ("emit", "dest", "transp/transporta"): the first
// of CNPJ, CPF and foreign id that has a value, in that order. A party without any of them gives
// an empty text, and its field is printed blank.
QString DocumentoDanfe(const TNotaDanfe& n, const QString& grupo)
{
    for (const char* d : {"/CNPJ", "/CPF", "/idEstrangeiro"}) {
        const QString v = n(grupo + QString::fromLatin1(d));
        if (!v.isEmpty()) return CnpjCpfDocumentoAuxiliar(v);
    }
    return QString();
}

// "2026-12-17T10:00:00-03:00" -> "10:00:00"
QString HoraDanfe(const QString& dh) { return dh.size() >= 19 ? dh.mid(11, 8) : QString(); }

QString EnderecoDanfe(const TNotaDanfe& n, const QString& e)
{
    // Number and complement bring their own separators, so an absent one leaves no stray comma or
    // dash: "RUA A, 10 - SALA 2", "RUA A, 10" or just "RUA A".
    QString s = n(e + QStringLiteral("/xLgr"));
    if (!n(e + QStringLiteral("/nro")).isEmpty()) s += QStringLiteral(", ") + n(e + QStringLiteral("/nro"));
    if (!n(e + QStringLiteral("/xCpl")).isEmpty()) s += QStringLiteral(" - ") + n(e + QStringLiteral("/xCpl"));
    return s;
}

// The margin of half a cent keeps a rounding residue from counting as tax: "0.01" is positive,
// "0.00" is not, and an empty or unreadable value converts to 0 and is not either.
bool PositivoDanfe(const QString& v) { return v.toDouble() > 0.005; }

// The payment's kind as the DANFE names it.
QString FormaPagamentoDanfe(const QString& tPag)
{
    struct TForma {
        const char* codigo;
        const char* nome;
    };
    static const TForma kFormas[] = {
        {"01", "DINHEIRO"},          {"02", "CHEQUE"},           {"03", "CARTÃO DE CRÉDITO"},     {"04", "CARTÃO DE DÉBITO"},
        {"05", "CRÉDITO LOJA"},      {"10", "VALE ALIMENTAÇÃO"}, {"11", "VALE REFEIÇÃO"},         {"12", "VALE PRESENTE"},
        {"13", "VALE COMBUSTÍVEL"},  {"15", "BOLETO BANCÁRIO"},  {"16", "DEPÓSITO BANCÁRIO"},     {"17", "PIX"},
        {"18", "TRANSFERÊNCIA BANCÁRIA"}, {"19", "PROGRAMA DE FIDELIDADE"}, {"90", "SEM PAGAMENTO"}, {"99", "OUTROS"},
    };
    // A code outside the table is returned as it came, so a new kind of payment still shows its
    // number instead of an empty box.
    for (const TForma& f : kFormas)
        if (tPag == QLatin1String(f.codigo)) return QString::fromUtf8(f.nome);
    return tPag;
}

QString ModalidadeFreteDanfe(const QString& modFrete)
{
    static const char* const kModalidades[] = {"0-POR CONTA DO EMIT", "1-POR CONTA DO DEST", "2-POR CONTA DE TERCEIROS",
                                               "3-PRÓPRIO POR CONTA DO REM", "4-PRÓPRIO POR CONTA DO DEST"};
    // The text is the array's index, so the array must stay in code order without gaps. Codes 5 to
    // 8 and text that is no number come back unchanged, an empty one included; 9 is handled apart
    // because it does not follow 4.
    bool ok = false;
    const int m = modFrete.toInt(&ok);
    if (ok && m >= 0 && m <= 4) return QString::fromUtf8(kModalidades[m]);
    return ok && m == 9 ? QStringLiteral("9-SEM TRANSPORTE") : modFrete;
}

// Whether the note is cancelled: its protocol says so, an event of cancellation carried
// with it was registered, or the cancellation kept in the folder of the events names it.
bool CanceladaDanfe(const TNotaDanfe& n, const QString& pastaEventos)
{
    // The first list is matched against the protocol's status and the second against the status of
    // a cancellation event; 155 is accepted in both.
    return CanceladoDocumentoAuxiliar(n, pastaEventos, "chNFe", "retEvento", {QStringLiteral("101"), QStringLiteral("151"), QStringLiteral("155")}, {QStringLiteral("135"), QStringLiteral("136"), QStringLiteral("155")});
}

// The frame of one item row: the columns' lines as tall as the row's description.
class TGradeItemDanfe : public TRpPrintable {
public:
    // Points to the description memo of the same detail band and does not own it. It is
    // dereferenced without a test, so it must be set before the report is measured or printed;
    // DetalheItensDanfe does so before handing the grid to the band.
    const TRpPrintable* Descricao = nullptr;
    // Measures the memo for the current row, so the lines grow with a description of several
    // lines. The 0.4 at the end repeats the memo's top gap: a text 6 mm high gives 0.4 + 6 + 0.4 =
    // 6.8 mm.
    double PrintHeight(TRpContext& ctx) const override { return Descricao->Top + Descricao->PrintHeight(ctx) + 0.4; }
    void Emit(TRpContext& ctx, double bandTop) override
    {
        const double h = PrintHeight(ctx);
        // Its place and width: the columns' frame, widened on a landscape sheet.
        const double x0 = ctx.report->Page.LeftMargin + Left, k = Width / kLarguraDanfe;
        // Only the horizontal coordinates are scaled: they are given in the 200 mm frame, while
        // `ya` and `yb` are already positions on the page. In portrait Width is 200 and k is 1; a
        // Width widened to 260 gives k = 1.3, which puts the line at 66 mm 85.8 mm from x0.
        auto linha = [&](double xa, double ya, double xb, double yb, Qt::PenStyle estilo) {
            TRpItem it;
            it.kind = TRpItem::Line;
            it.r = QRectF(QPointF(x0 + xa * k, ya), QPointF(x0 + xb * k, yb));
            it.penWidth = 0.15;
            it.penStyle = estilo;
            ctx.page->Items.push_back(it);
        };
        double x = 0;
        // The left edge is drawn once here and each column then draws only its right edge, so
        // neighbouring columns share a line.
        linha(0, bandTop, 0, bandTop + h, Qt::SolidLine);
        for (const TColunaDanfe& c : kColunasDanfe) {
            x += c.largura;
            linha(x, bandTop, x, bandTop + h, Qt::SolidLine);
        }
        // A dotted line closes each row, to tell one item from the next without the weight of a
        // full frame.
        linha(0, bandTop + h, kLarguraDanfe, bandTop + h, Qt::DotLine);
    }
};

// Returns the memo so that the caller can change it further, as DanfeSimplificado does to make its
// information text stretch. Left as it is, the memo keeps the fixed height `h`.
TRpMemo* TextoDanfe(TRpBand* b, double x, double y, double w, double h, double tamanho, TRpAlignment alinha, const QStringList& linhas,
                    bool negrito = false)
{
    auto* m = b->Create<TRpMemo>(x, y, w, h);
    m->Lines = linhas;
    m->Font.Size = tamanho;
    m->Font.Bold = negrito;
    m->Alignment = alinha;
    return m;
}

void TituloDanfe(TRpBand* b, double y, const QString& texto) { TituloDocumentoAuxiliar(b, y, texto, kLarguraDanfe); }

// Fields of one row: caption, path's value (as written by `formata`) and width.
struct TCampoLinhaDanfe {
    // The calls of LinhaDanfe fill this by position in braces, so the order of the members is part
    // of its use. `valor` arrives already formatted, and the two defaults let plain left-aligned
    // fields stop after the width.
    const char* rotulo;
    QString valor;
    double largura;
    TRpAlignment alinha = taLeftJustify;
    bool negrito = false;
};

void LinhaDanfe(TRpBand* b, double y, std::initializer_list<TCampoLinhaDanfe> campos, double tamanho = 7.5)
{
    // Each field starts where the one before it ended, and the sum is not checked. The widths of
    // each call must come to 200 for the row to close flush with the frame, as in 120 + 45 + 35
    // for the recipient's first row.
    double x = 0;
    for (const TCampoLinhaDanfe& c : campos) {
        CampoDocumentoAuxiliar(b, x, y, c.largura, kCampoDanfe, QString::fromUtf8(c.rotulo), c.valor, c.alinha, tamanho, c.negrito);
        x += c.largura;
    }
}

// The receipt stub at the top of the first sheet, with its cut line. Returns its height.
double CanhotoDanfe(TRpBand* b, const TNotaDanfe& n)
{
    // The stub is two areas side by side: 160 mm for the declaration (8 mm high) with the date and
    // signature boxes under it (40 + 120), and 40 mm for the note's number over the full 16 mm.
    b->Create<TRpShape>(0, 0, 160, 8)->PenWidth = 0.2;
    // The names and amounts are passed to arg in a single call, which replaces all places in one
    // pass. Chained calls would look for places again inside the text just inserted, so a name
    // containing "%3" would swallow the total.
    TextoDanfe(b, 1, 0.5, 158, 7.5, 6, taLeftJustify,
               {QStringLiteral("RECEBEMOS DE %1 OS PRODUTOS/SERVIÇOS CONSTANTES DA NOTA FISCAL ELETRÔNICA INDICADA AO LADO")
                    .arg(CampoDanfe(n, "emit/xNome")),
                QStringLiteral("EMISSÃO: %1   DEST./REM.: %2   VALOR TOTAL: R$ %3")
                    .arg(DataHoraDocumentoAuxiliar(CampoDanfe(n, "ide/dhEmi"), false), CampoDanfe(n, "dest/xNome"),
                         ValorDocumentoAuxiliar(CampoDanfe(n, "total/ICMSTot/vNF")))});
    // These two boxes have a caption and no value because the receiver fills them in by hand.
    CampoDocumentoAuxiliar(b, 0, 8, 40, 8, QStringLiteral("DATA DE RECEBIMENTO"), QString());
    CampoDocumentoAuxiliar(b, 40, 8, 120, 8, QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), QString());
    b->Create<TRpShape>(160, 0, 40, 16)->PenWidth = 0.2;
    TextoDanfe(b, 161, 1.5, 38, 14, 9, taCenter,
               {QStringLiteral("NF-e"), QStringLiteral("Nº ") + NumeroDanfe(CampoDanfe(n, "ide/nNF")),
                QStringLiteral("SÉRIE ") + SerieDanfe(CampoDanfe(n, "ide/serie"))},
               true);
    CorteDocumentoAuxiliar(b, 17.5, kLarguraDanfe);
    // The boxes end at 16 and the cut line runs at 17.5, so the issuer's block starts 2.5 mm below
    // the cut.
    return 20;
}

// The issuer's block every sheet repeats, from `y0`. Returns its height.
double EmitenteDanfe(TRpBand* b, const TNotaDanfe& n, double y0, const QString& logotipo, const QString& dadosContingencia)
{
    // Three boxes of 82 + 36 + 82 = 200 mm, each 34 mm high, with two rows of fields under them.
    // MontaDanfeNFe calls this for the first sheet's title and again for the page header of the
    // others, so whatever is added here shows on each sheet and takes room from the items on each.
    const QString chave = n.Chave();
    // Issuer
    b->Create<TRpShape>(0, y0, 82, 34)->PenWidth = 0.2;
    // Where the issuer's text begins. With a logo it moves to 25, just past the image that ends at
    // 1.5 + 22 = 23.5, and the width 81 - xTexto shrinks from 79.5 to 56 so that the text still
    // ends inside the box. A path that names no file keeps the wide form and raises no error.
    double xTexto = 1.5;
    if (!logotipo.isEmpty() && QFile::exists(logotipo)) {
        auto* logo = b->Create<TRpImage>(1.5, y0 + 2, 22, 22);
        logo->Picture = QImage(logotipo);
        logo->KeepAspect = true;
        xTexto = 25;
    }
    TextoDanfe(b, xTexto, y0 + 2, 81 - xTexto, 9, 9, taCenter, {CampoDanfe(n, "emit/xNome")}, true);
    QStringList endereco{EnderecoDanfe(n, QStringLiteral("emit/enderEmit")),
                         CampoDanfe(n, "emit/enderEmit/xBairro") + QStringLiteral(" - CEP ") + CepDocumentoAuxiliar(CampoDanfe(n, "emit/enderEmit/CEP")),
                         CampoDanfe(n, "emit/enderEmit/xMun") + QStringLiteral(" - ") + CampoDanfe(n, "emit/enderEmit/UF")};
    // The phone is the one line of the address that is left out when empty, so its label does not
    // stand alone.
    if (!CampoDanfe(n, "emit/enderEmit/fone").isEmpty()) endereco << QStringLiteral("FONE: ") + CampoDanfe(n, "emit/enderEmit/fone");
    TextoDanfe(b, xTexto, y0 + 12, 81 - xTexto, 21, 7, taCenter, endereco);
    // The DANFE box
    b->Create<TRpShape>(82, y0, 36, 34)->PenWidth = 0.2;
    TextoDanfe(b, 83, y0 + 1, 34, 6, 12, taCenter, {QStringLiteral("DANFE")}, true);
    TextoDanfe(b, 83, y0 + 6.5, 34, 6, 6, taCenter, {QStringLiteral("DOCUMENTO AUXILIAR DA"), QStringLiteral("NOTA FISCAL ELETRÔNICA")});
    TextoDanfe(b, 85, y0 + 13, 20, 6, 6.5, taLeftJustify, {QStringLiteral("0 - ENTRADA"), QStringLiteral("1 - SAÍDA")});
    // The small box holds the digit of tpNF itself, read against the two-line legend at its left.
    b->Create<TRpShape>(107, y0 + 13, 7, 6)->PenWidth = 0.2;
    TextoDanfe(b, 107, y0 + 13.6, 7, 5, 10, taCenter, {CampoDanfe(n, "ide/tpNF")}, true);
    TextoDanfe(b, 83, y0 + 20, 34, 8, 8, taCenter,
               {QStringLiteral("Nº ") + NumeroDanfe(CampoDanfe(n, "ide/nNF")), QStringLiteral("SÉRIE ") + SerieDanfe(CampoDanfe(n, "ide/serie"))}, true);
    FolhaDocumentoAuxiliar(b, 83, y0 + 28.5, 34, 4);
    // The key
    b->Create<TRpShape>(118, y0, 82, 34)->PenWidth = 0.2;
    auto* barras = b->Create<TRpBarCode>(120, y0 + 1.5, 78, 11);
    barras->Data = chave;
    barras->Alignment = taCenter;
    CampoDocumentoAuxiliar(b, 118, y0 + 13.5, 82, 8, QStringLiteral("CHAVE DE ACESSO"), ChaveEmGruposDocumentoAuxiliar(chave), taCenter, 8, true);
    // `dadosContingencia` is both the data and the switch: DadosContingenciaDanfe leaves it empty
    // unless the note was issued with tpEmis 2 or 5. The portal's text and the second bar code
    // take the same place in the box, so just one of them is drawn.
    if (dadosContingencia.isEmpty()) {
        TextoDanfe(b, 119, y0 + 23, 80, 10, 7, taCenter,
                   {QStringLiteral("Consulta de autenticidade no portal nacional da NF-e"),
                    QStringLiteral("www.nfe.fazenda.gov.br/portal ou no site da Sefaz Autorizadora")});
    } else {
        // In FS/FS-DA contingency the note's data go as a second bar code.
        auto* dados = b->Create<TRpBarCode>(120, y0 + 22.5, 78, 10.5);
        dados->Data = dadosContingencia;
        dados->Alignment = taCenter;
    }
    // Nature, protocol, IE, IE of the ST substitute, CNPJ
    const QString protocolo = dadosContingencia.isEmpty() ? ProtocoloDocumentoAuxiliar(n) : ChaveEmGruposDocumentoAuxiliar(dadosContingencia);
    // The right field changes caption and content together. In contingency it shows the digits of
    // the second bar code, 36 of them in nine groups of four, in the place of the authorisation
    // protocol.
    LinhaDanfe(b, y0 + 34,
               {{"NATUREZA DA OPERAÇÃO", CampoDanfe(n, "ide/natOp"), 118},
                {dadosContingencia.isEmpty() ? "PROTOCOLO DE AUTORIZAÇÃO DE USO" : "DADOS DA NF-E", protocolo, 82, taCenter, true}});
    LinhaDanfe(b, y0 + 41,
               {{"INSCRIÇÃO ESTADUAL", CampoDanfe(n, "emit/IE"), 66},
                {"INSCRIÇÃO ESTADUAL DO SUBST. TRIB.", CampoDanfe(n, "emit/IEST"), 67},
                {"CNPJ", DocumentoDanfe(n, QStringLiteral("emit")), 67}});
    // The 34 mm of the boxes plus two rows of 7 mm. It must follow any change of the rows above,
    // since the caller places the next block by it.
    return 48;
}

double DestinatarioDanfe(TRpBand* b, const TNotaDanfe& n, double y)
{
    // `y` comes in as the top of the block and goes out as the top of the next. The title takes 3
    // mm, the three rows 21 and the gap 1, so a block started at 69 returns 94.
    TituloDanfe(b, y, QStringLiteral("DESTINATÁRIO / REMETENTE"));
    y += kTituloDanfe;
    const QString e = QStringLiteral("dest/enderDest");
    LinhaDanfe(b, y,
               {{"NOME / RAZÃO SOCIAL", CampoDanfe(n, "dest/xNome"), 120},
                {"CNPJ / CPF", DocumentoDanfe(n, QStringLiteral("dest")), 45, taCenter},
                {"DATA DA EMISSÃO", DataHoraDocumentoAuxiliar(CampoDanfe(n, "ide/dhEmi"), false), 35, taCenter}});
    LinhaDanfe(b, y + kCampoDanfe,
               {{"ENDEREÇO", EnderecoDanfe(n, e), 95},
                {"BAIRRO / DISTRITO", n(e + QStringLiteral("/xBairro")), 45},
                {"CEP", CepDocumentoAuxiliar(n(e + QStringLiteral("/CEP"))), 25, taCenter},
                {"DATA DA SAÍDA/ENTRADA", DataHoraDocumentoAuxiliar(CampoDanfe(n, "ide/dhSaiEnt"), false), 35, taCenter}});
    // The time of departure is taken from the same dhSaiEnt as the date above it; a value that is
    // absent or too short to hold a time leaves the field blank.
    LinhaDanfe(b, y + 2 * kCampoDanfe,
               {{"MUNICÍPIO", n(e + QStringLiteral("/xMun")), 75},
                {"FONE / FAX", n(e + QStringLiteral("/fone")), 35},
                {"UF", n(e + QStringLiteral("/UF")), 10, taCenter},
                {"INSCRIÇÃO ESTADUAL", CampoDanfe(n, "dest/IE"), 45},
                {"HORA DA SAÍDA/ENTRADA", HoraDanfe(CampoDanfe(n, "ide/dhSaiEnt")), 35, taCenter}});
    return y + 3 * kCampoDanfe + 1;
}

// The invoice's instalments (cobr/dup) in boxes of eight a row; without an invoice the
// payments (pag/detPag). Nothing when the note carries neither.
double FaturaDanfe(TRpBand* b, const TNotaDanfe& n, double y)
{
    struct TCaixa {
        QStringList linhas;
    };
    // Collected before anything is drawn: only once the boxes and the invoice line are known can
    // the function tell whether the block exists at all, and how many rows it needs.
    std::vector<TCaixa> caixas;
    for (xmlNode* dup : n.Todos(QStringLiteral("cobr"), "dup"))
        caixas.push_back({{QStringLiteral("Num.  ") + TNotaDanfe::Texto(dup, QStringLiteral("nDup")),
                           QStringLiteral("Venc. ") + DataHoraDocumentoAuxiliar(TNotaDanfe::Texto(dup, QStringLiteral("dVenc")), false),
                           QStringLiteral("Valor R$ ") + ValorDocumentoAuxiliar(TNotaDanfe::Texto(dup, QStringLiteral("vDup")))}});
    QString fatura;
    // The number or the net value is enough for the invoice line to be printed; the amounts the
    // note does not carry then appear as the formatter leaves them.
    if (!CampoDanfe(n, "cobr/fat/nFat").isEmpty() || !CampoDanfe(n, "cobr/fat/vLiq").isEmpty())
        fatura = QStringLiteral("FATURA Nº %1   VALOR ORIGINAL R$ %2   DESCONTO R$ %3   VALOR LÍQUIDO R$ %4")
                     .arg(CampoDanfe(n, "cobr/fat/nFat"), ValorDocumentoAuxiliar(CampoDanfe(n, "cobr/fat/vOrig")),
                          ValorDocumentoAuxiliar(CampoDanfe(n, "cobr/fat/vDesc")), ValorDocumentoAuxiliar(CampoDanfe(n, "cobr/fat/vLiq")));
    // Payments are shown only when there is neither an instalment nor an invoice line. A note with
    // `cobr` data therefore does not list its payments as well, nor its change.
    if (caixas.empty() && fatura.isEmpty()) {
        for (xmlNode* det : n.Todos(QStringLiteral("pag"), "detPag"))
            caixas.push_back({{FormaPagamentoDanfe(TNotaDanfe::Texto(det, QStringLiteral("tPag"))),
                               QStringLiteral("Valor R$ ") + ValorDocumentoAuxiliar(TNotaDanfe::Texto(det, QStringLiteral("vPag")))}});
        if (!CampoDanfe(n, "pag/vTroco").isEmpty())
            caixas.push_back({{QStringLiteral("TROCO"), QStringLiteral("Valor R$ ") + ValorDocumentoAuxiliar(CampoDanfe(n, "pag/vTroco"))}});
    }
    // Returning `y` untouched makes the block vanish, title included, and the taxes move up into
    // its place.
    if (caixas.empty() && fatura.isEmpty()) return y;
    TituloDanfe(b, y, QStringLiteral("FATURA / DUPLICATAS"));
    y += kTituloDanfe;
    // The invoice line is a strip of its own, 4.5 mm high, and pushes the boxes down by as much.
    if (!fatura.isEmpty()) {
        b->Create<TRpShape>(0, y, kLarguraDanfe, 4.5)->PenWidth = 0.2;
        TextoDanfe(b, 1, y + 0.6, kLarguraDanfe - 2, 4, 6.5, taLeftJustify, {fatura});
        y += 4.5;
    }
    constexpr int kPorLinha = 8;
    constexpr double kLarguraCaixa = kLarguraDanfe / kPorLinha, kAlturaCaixa = 9;
    for (size_t i = 0; i < caixas.size(); ++i) {
        // The remainder gives the column and the quotient the row, both from zero: box 10 falls in
        // column 2 of row 1, at x = 2 * 25 = 50 and 9 mm below the first row.
        const double x = double(i % kPorLinha) * kLarguraCaixa;
        const double yc = y + double(i / kPorLinha) * kAlturaCaixa;
        b->Create<TRpShape>(x, yc, kLarguraCaixa, kAlturaCaixa)->PenWidth = 0.2;
        TextoDanfe(b, x + 1, yc + 0.6, kLarguraCaixa - 2, kAlturaCaixa - 1, 6, taLeftJustify, caixas[i].linhas);
    }
    // Division rounded up: 8 boxes take (8 + 7) / 8 = 1 row, 9 take 2 and none takes 0. With the
    // invoice line alone the block thus ends right after its strip, plus the gap of 1.
    const size_t linhas = (caixas.size() + kPorLinha - 1) / kPorLinha;
    return y + double(linhas) * kAlturaCaixa + 1;
}

double ImpostoDanfe(TRpBand* b, const TNotaDanfe& n, double y)
{
    TituloDanfe(b, y, QStringLiteral("CÁLCULO DO IMPOSTO"));
    y += kTituloDanfe;
    struct TTotal {
        const char* rotulo;
        const char* campo;
    };
    // Both rows have nine totals, and that nine is repeated in the width, in the loop and in the
    // test that prints the last cell of the second row in bold. The note's total has to stay in
    // that last place to be the highlighted one.
    const TTotal linhas[2][9] = {
        {{"BASE DE CÁLC. DO ICMS", "vBC"}, {"VALOR DO ICMS", "vICMS"}, {"BASE DE CÁLC. ICMS S.T.", "vBCST"},
         {"VALOR DO ICMS SUBST.", "vST"}, {"V. IMP. IMPORTAÇÃO", "vII"}, {"V. ICMS UF REMET.", "vICMSUFRemet"},
         {"VALOR DO FCP", "vFCP"}, {"VALOR DO FCP ST", "vFCPST"}, {"V. TOTAL PRODUTOS", "vProd"}},
        {{"VALOR DO FRETE", "vFrete"}, {"VALOR DO SEGURO", "vSeg"}, {"DESCONTO", "vDesc"}, {"OUTRAS DESPESAS", "vOutro"},
         {"VALOR TOTAL DO IPI", "vIPI"}, {"V. ICMS UF DEST.", "vICMSUFDest"}, {"V. FCP UF DEST.", "vFCPUFDest"},
         {"V. APROX. TRIBUTOS", "vTotTrib"}, {"VALOR TOTAL DA NOTA", "vNF"}}};
    const double largura = kLarguraDanfe / 9;
    for (int l = 0; l < 2; ++l)
        for (int i = 0; i < 9; ++i) {
            // A total that the note does not carry prints as "0,00", so the grid of taxes has no
            // blank cell.
            const QString valor = ValorDocumentoAuxiliar(n(QStringLiteral("total/ICMSTot/") + QString::fromLatin1(linhas[l][i].campo)));
            CampoDocumentoAuxiliar(b, i * largura, y + l * kCampoDanfe, largura, kCampoDanfe, QString::fromUtf8(linhas[l][i].rotulo),
                                   valor.isEmpty() ? QStringLiteral("0,00") : valor, taRightJustify, 7.5, l == 1 && i == 8);
        }
    return y + 2 * kCampoDanfe + 1;
}

double TransportadorDanfe(TRpBand* b, const TNotaDanfe& n, double y)
{
    TituloDanfe(b, y, QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"));
    y += kTituloDanfe;
    // The carrier's own data come from this group, while the vehicle's and the kind of freight are
    // read from their places elsewhere under `transp`. The two UF fields are different ones: the
    // vehicle's in the first row and the carrier's in the second.
    const QString t = QStringLiteral("transp/transporta");
    LinhaDanfe(b, y,
               {{"NOME / RAZÃO SOCIAL", n(t + QStringLiteral("/xNome")), 70},
                {"FRETE POR CONTA", ModalidadeFreteDanfe(CampoDanfe(n, "transp/modFrete")), 32},
                {"CÓDIGO ANTT", CampoDanfe(n, "transp/veicTransp/RNTC"), 23},
                {"PLACA DO VEÍCULO", CampoDanfe(n, "transp/veicTransp/placa"), 22, taCenter},
                {"UF", CampoDanfe(n, "transp/veicTransp/UF"), 10, taCenter},
                {"CNPJ / CPF", DocumentoDanfe(n, t), 43, taCenter}});
    LinhaDanfe(b, y + kCampoDanfe,
               {{"ENDEREÇO", n(t + QStringLiteral("/xEnder")), 102},
                {"MUNICÍPIO", n(t + QStringLiteral("/xMun")), 45},
                {"UF", n(t + QStringLiteral("/UF")), 10, taCenter},
                {"INSCRIÇÃO ESTADUAL", n(t + QStringLiteral("/IE")), 43}});
    // Several volume groups: the quantities and weights summed, the words of each listed.
    double qVol = 0, pesoB = 0, pesoL = 0;
    // The flags tell an absent value from a zero. Without them a note that gives no weight would
    // print a weight of 0,000 as if it had been declared.
    bool temQ = false, temB = false, temL = false;
    QStringList especies, marcas, numeros;
    for (xmlNode* vol : n.Todos(QStringLiteral("transp"), "vol")) {
        // Adds a field of this volume group to its total and marks it as seen. Two groups with
        // pesoB 1.500 and 2.250 give 3.75, written back as "3.750" with a decimal point before it
        // is formatted with three decimals.
        auto soma = [&](const char* campo, double& total, bool& tem) {
            const QString v = TNotaDanfe::Texto(vol, QString::fromLatin1(campo));
            if (!v.isEmpty()) { total += v.toDouble(); tem = true; }
        };
        soma("qVol", qVol, temQ);
        soma("pesoB", pesoB, temB);
        soma("pesoL", pesoL, temL);
        // Keeps each word once, in the order it first appears: CAIXA, PALLET, CAIXA prints as
        // "CAIXA / PALLET". Without the test a note of many equal volumes would overflow the
        // field.
        auto junta = [&](const char* campo, QStringList& lista) {
            const QString v = TNotaDanfe::Texto(vol, QString::fromLatin1(campo));
            if (!v.isEmpty() && !lista.contains(v)) lista << v;
        };
        junta("esp", especies);
        junta("marca", marcas);
        junta("nVol", numeros);
    }
    // The summed quantity is written without decimals; the weights keep three.
    LinhaDanfe(b, y + 2 * kCampoDanfe,
               {{"QUANTIDADE", temQ ? QString::number(qVol, 'f', 0) : QString(), 25, taRightJustify},
                {"ESPÉCIE", especies.join(QStringLiteral(" / ")), 37},
                {"MARCA", marcas.join(QStringLiteral(" / ")), 37},
                {"NUMERAÇÃO", numeros.join(QStringLiteral(" / ")), 37},
                {"PESO BRUTO", temB ? ValorDocumentoAuxiliar(QString::number(pesoB, 'f', 3), 3) : QString(), 32, taRightJustify},
                {"PESO LÍQUIDO", temL ? ValorDocumentoAuxiliar(QString::number(pesoL, 'f', 3), 3) : QString(), 32, taRightJustify}});
    return y + 3 * kCampoDanfe + 1;
}

// The heads of the item columns under the block's title.
void CabecaItensDanfe(TRpBand* b, const TNotaDanfe& n)
{
    TituloDanfe(b, 0, QStringLiteral("DADOS DO PRODUTO / SERVIÇO"));
    // An issuer with CRT 1 classifies its items by CSOSN instead of CST, so the same column
    // changes its head. The data need no such test, because ItensDanfe joins whichever of the two
    // codes an item has.
    const bool simples = CampoDanfe(n, "emit/CRT") == QLatin1String("1");
    double x = 0;
    for (const TColunaDanfe& c : kColunasDanfe) {
        // The same running `x` and widths as the cells and the grid lines, which is what keeps the
        // three aligned. The boxes end at 3 + 6.5 = 9.5 and the band is 10 mm high, which leaves
        // half a millimetre above the first item.
        b->Create<TRpShape>(x, kTituloDanfe, c.largura, kCabecaColunasDanfe - 0.5)->PenWidth = 0.2;
        QString titulo = QString::fromUtf8(c.titulo);
        if (simples && titulo == QLatin1String("O/CST")) titulo = QStringLiteral("O/CSOSN");
        TextoDanfe(b, x + 0.3, kTituloDanfe + 0.6, c.largura - 0.6, kCabecaColunasDanfe - 1.5, 5, taCenter, {titulo});
        x += c.largura;
    }
    b->Height = kTituloDanfe + kCabecaColunasDanfe;
}

// Turns the items into rows of ready-to-print text. Amounts are formatted here and the cells only
// show them, so nothing later needs the XML.
std::shared_ptr<TRpMemoryData> ItensDanfe(const TNotaDanfe& nota)
{
    QStringList campos;
    for (const TColunaDanfe& c : kColunasDanfe) campos << QString::fromLatin1(c.campo);
    auto dados = std::make_shared<TRpMemoryData>(campos);
    for (xmlNode* det : nota.Todos(QString(), "det")) {
        // Reads relative to one `det`, not to the whole note, so each row gets its own item's
        // values.
        auto v = [det](const char* caminho) { return TNotaDanfe::Texto(det, QString::fromLatin1(caminho)); };
        QString descricao = v("prod/xProd");
        // The item's additional text goes on a new line under its name, in the same field. This is
        // why the description is the one column that may take several lines.
        if (!v("infAdProd").isEmpty()) descricao += QLatin1Char('\n') + v("infAdProd");
        // The values follow the order of kColunasDanfe exactly. The "*" steps into the single
        // child of ICMS, whose name changes with the tax situation. Origin, CST and CSOSN are
        // joined because an item has one code or the other: origin 0 with CST 00 gives "000", with
        // CSOSN 102 it gives "0102". Quantity and unit price keep four decimals, the rest two.
        dados->AddRow({Variant(v("prod/cProd")), Variant(descricao), Variant(v("prod/NCM")),
                       Variant(v("imposto/ICMS/*/orig") + v("imposto/ICMS/*/CST") + v("imposto/ICMS/*/CSOSN")), Variant(v("prod/CFOP")),
                       Variant(v("prod/uCom")), Variant(ValorDocumentoAuxiliar(v("prod/qCom"), 4)),
                       Variant(ValorDocumentoAuxiliar(v("prod/vUnCom"), 4)), Variant(ValorDocumentoAuxiliar(v("prod/vProd"))),
                       Variant(ValorDocumentoAuxiliar(v("imposto/ICMS/*/vBC"))), Variant(ValorDocumentoAuxiliar(v("imposto/ICMS/*/vICMS"))),
                       Variant(ValorDocumentoAuxiliar(v("imposto/IPI/IPITrib/vIPI"))),
                       Variant(ValorDocumentoAuxiliar(v("imposto/ICMS/*/pICMS"))),
                       Variant(ValorDocumentoAuxiliar(v("imposto/IPI/IPITrib/pIPI")))});
    }
    return dados;
}

// Makes one cell for each column, bound by field name to the rows of ItensDanfe, and then the grid
// around them. The description's cell must exist before the grid is set up, because the grid takes
// its height from it.
void DetalheItensDanfe(TRpReport& r)
{
    TRpBand* det = DetalheDocumentoAuxiliar(r);
    det->Height = 3.4;
    double x = 0;
    TRpPrintable* descricao = nullptr;
    std::vector<TRpPrintable*> celulas;
    for (const TColunaDanfe& c : kColunasDanfe) {
        if (QLatin1String(c.campo) == QLatin1String("descricao")) {
            // Only this cell stretches; it is what makes a row taller. The insets keep the text
            // clear of the column's lines.
            auto* m = det->Create<TRpDBMemo>(x + 0.5, 0.4, c.largura - 1, 2.8);
            m->DataField = QString::fromLatin1(c.campo);
            m->Stretch = true;
            m->Font.Size = 6;
            descricao = m;
        } else {
            auto* t = det->Create<TRpDBText>(x + 0.4, 0.4, c.largura - 0.8, 2.8);
            // With a fixed box the text is aligned within its column; a cell sized to its own text
            // would have no room in which to align right or centre.
            t->AutoSize = false;
            t->DataField = QString::fromLatin1(c.campo);
            t->Font.Size = 6;
            t->Alignment = c.alinha;
        }
        x += c.largura;
    }
    auto grade = std::make_unique<TGradeItemDanfe>();
    grade->Descricao = descricao;
    // Left 0 and the full 200 mm are the reference that TGradeItemDanfe::Emit scales from.
    // AlargaDanfe changes both for landscape, and the lines then follow the widened cells.
    grade->Left = 0;
    grade->Top = 0;
    grade->Width = kLarguraDanfe;
    grade->Height = det->Height;
    det->Adopt(std::move(grade));
}

// The first sheet's foot: ISSQN and the additional data.
void RodapeDanfe(TRpReport& r, const TNotaDanfe& n, const QStringList& complementares)
{
    TRpBand* rodape = r.AddBand(rbPageFooter);
    rodape->Height = kRodapePrimeiraDanfe;
    // Everything in the foot goes into this one region, so that a single Enabled switch, set
    // before each page's foot is printed, shows it on sheet 1 and hides it on the others.
    auto* regiao = rodape->Create<TRpRegion>(0, 0, kLarguraDanfe, kRodapePrimeiraDanfe);
    // The captioned field once more, made of a shape and two labels: CampoDocumentoAuxiliar draws
    // on a band, and here the parts must belong to the region to be hidden with it.
    auto campo = [&](double x, double y, double w, double h, const QString& rotulo, const QString& valor, TRpAlignment a) {
        auto* caixa = regiao->Create<TRpShape>(x, y, w, h);
        caixa->PenWidth = 0.2;
        auto* rl = regiao->Create<TRpLabel>(x + 0.8, y + 0.3, w - 1.6, 2.5);
        rl->AutoSize = false;
        rl->Caption = rotulo;
        rl->Font.Size = 5;
        auto* vl = regiao->Create<TRpLabel>(x + 0.8, y + 2.8, w - 1.6, h - 3);
        vl->AutoSize = false;
        vl->Caption = valor;
        vl->Font.Size = 7.5;
        vl->Alignment = a;
    };
    auto titulo = [&](double y, const QString& texto) {
        auto* t = regiao->Create<TRpLabel>(0, y, kLarguraDanfe, kTituloDanfe);
        t->Caption = texto;
        t->Font.Size = 6;
        t->Font.Bold = true;
    };
    titulo(0.5, QStringLiteral("CÁLCULO DO ISSQN"));
    const double y = 0.5 + kTituloDanfe;
    campo(0, y, 50, kCampoDanfe, QStringLiteral("INSCRIÇÃO MUNICIPAL"), CampoDanfe(n, "emit/IM"), taLeftJustify);
    // Like the taxes block, shows "0,00" for a total the note does not have, as happens in a note
    // without services.
    auto valorIss = [&](const char* c) {
        const QString v = ValorDocumentoAuxiliar(n(QStringLiteral("total/ISSQNtot/") + QString::fromLatin1(c)));
        return v.isEmpty() ? QStringLiteral("0,00") : v;
    };
    campo(50, y, 50, kCampoDanfe, QStringLiteral("VALOR TOTAL DOS SERVIÇOS"), valorIss("vServ"), taRightJustify);
    campo(100, y, 50, kCampoDanfe, QStringLiteral("BASE DE CÁLCULO DO ISSQN"), valorIss("vBC"), taRightJustify);
    campo(150, y, 50, kCampoDanfe, QStringLiteral("VALOR DO ISSQN"), valorIss("vISS"), taRightJustify);
    const double ya = y + kCampoDanfe + 0.5;
    titulo(ya, QStringLiteral("DADOS ADICIONAIS"));
    // The additional data take what is left of the foot: the title of ISSQN ends at 3.5, its row
    // and gap at 11, the second title at 14, so hc is 42 - 14 = 28 and the memo below gets 28 -
    // 3.3 = 24.7 mm.
    const double yc = ya + kTituloDanfe, hc = kRodapePrimeiraDanfe - yc;
    regiao->Create<TRpShape>(0, yc, 135, hc)->PenWidth = 0.2;
    auto* rc = regiao->Create<TRpLabel>(0.8, yc + 0.3, 133, 2.5);
    rc->AutoSize = false;
    rc->Caption = QStringLiteral("INFORMAÇÕES COMPLEMENTARES");
    rc->Font.Size = 5;
    auto* texto = regiao->Create<TRpMemo>(0.8, yc + 3, 133.4, hc - 3.3);
    texto->Font.Size = 6.5;
    // What does not fit the box goes on in a block of its own after the items, so that
    // nothing of it is lost.
    const QStringList linhas = RpWrapText(texto->Font, complementares.join(QLatin1Char('\n')), texto->Width);
    TRpContext medida;
    // Whether the first `n` lines fit, asked of a real memo that starts at height 0 and stretches,
    // so the measure is the one printing uses. The small tolerance keeps a text that fits exactly
    // from being refused for a rounding difference.
    auto cabem = [&](int n) {
        TRpMemo prova;
        prova.Font = texto->Font;
        prova.Width = texto->Width;
        prova.Height = 0;
        prova.Stretch = true;
        prova.Lines = linhas.mid(0, n);
        return prova.PrintHeight(medida) <= texto->Height + 1e-6;
    };
    int visiveis = int(linhas.size());
    if (!cabem(visiveis)) {
        // Looks for the largest count that fits together with one more line, the notice of the
        // continuation. If 40 lines are given and the box holds 10, the count falls from 39 to 9:
        // nine lines and the notice stay here, and the other 31 go to the summary. At 0 only the
        // notice remains.
        visiveis = std::max(0, visiveis - 1);
        while (visiveis > 0 && !cabem(visiveis + 1)) --visiveis;  // the last line says where the rest is
        texto->Lines = linhas.mid(0, visiveis);
        texto->Lines << QStringLiteral("(CONTINUA EM \"DADOS ADICIONAIS - CONTINUAÇÃO\")");
        // The band is added only when there is a remainder, so a note whose text fits gets no
        // empty continuation block.
        TRpBand* resto = r.AddBand(rbSummary);
        resto->Height = kTituloDanfe + 4;
        auto* t = resto->Create<TRpLabel>(0, 1, kLarguraDanfe, kTituloDanfe);
        t->Caption = QStringLiteral("DADOS ADICIONAIS - CONTINUAÇÃO");
        t->Font.Size = 6;
        t->Font.Bold = true;
        auto* m = resto->Create<TRpMemo>(0, 1 + kTituloDanfe, kLarguraDanfe, 3);
        // Starts exactly where the box stopped, so no line is lost or repeated. The lines were
        // broken for 133.4 mm and this memo has 200, so in the same font they keep their breaks.
        m->Lines = linhas.mid(visiveis);
        m->Font = texto->Font;
        m->Stretch = true;
        m->Frame = true;
    } else {
        texto->Lines = linhas;
    }
    regiao->Create<TRpShape>(135, yc, 65, hc)->PenWidth = 0.2;
    auto* rf = regiao->Create<TRpLabel>(135.8, yc + 0.3, 63, 2.5);
    rf->AutoSize = false;
    rf->Caption = QStringLiteral("RESERVADO AO FISCO");
    rf->Font.Size = 5;
    // The first sheet only: the following ones keep a margin.
    rodape->BeforePrint = [regiao](TRpBand* b, bool&) { regiao->Enabled = b->Report()->AbsolutePageNo() == 1; };
}

// What the complementary information says: the fisco's and the taxpayer's texts, then
// the marks of the environment and of contingency.
QStringList ComplementaresDanfe(const TNotaDanfe& n)
{
    // The order here decides what is cut first: when the text is too long for the foot, its end
    // goes to the continuation, so the fisco's text keeps the best place.
    QStringList linhas;
    if (!CampoDanfe(n, "infAdic/infAdFisco").isEmpty()) linhas << CampoDanfe(n, "infAdic/infAdFisco");
    if (!CampoDanfe(n, "infAdic/infCpl").isEmpty()) linhas << CampoDanfe(n, "infAdic/infCpl");
    if (CampoDanfe(n, "ide/tpAmb") == QLatin1String("2")) linhas << QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    const QString tpEmis = CampoDanfe(n, "ide/tpEmis");
    // An empty tpEmis or 1 is a normal issue and adds nothing. For any other value the general
    // sentence stands unless one of the cases below replaces it, so a code without a case of its
    // own is still marked as contingency.
    if (!tpEmis.isEmpty() && tpEmis != QLatin1String("1")) {
        QString forma = QStringLiteral("DANFE EM CONTINGÊNCIA");
        if (tpEmis == QLatin1String("2")) forma = QStringLiteral("DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS (FS)");
        else if (tpEmis == QLatin1String("4")) forma = QStringLiteral("DANFE IMPRESSO EM CONTINGÊNCIA - EPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO BRASIL");
        else if (tpEmis == QLatin1String("5")) forma = QStringLiteral("DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS (FS-DA)");
        else if (tpEmis == QLatin1String("6")) forma = QStringLiteral("DANFE EM CONTINGÊNCIA - SVC-AN");
        else if (tpEmis == QLatin1String("7")) forma = QStringLiteral("DANFE EM CONTINGÊNCIA - SVC-RS");
        // Two entries are added in one statement: the form of contingency, then the date and time
        // it began with its reason.
        linhas << forma
               << QStringLiteral("ENTRADA EM CONTINGÊNCIA: ") + DataHoraDocumentoAuxiliar(CampoDanfe(n, "ide/dhCont")) + QStringLiteral(" - ") +
                      CampoDanfe(n, "ide/xJust");
    }
    return linhas;
}

QString DadosContingenciaDanfe(const TNotaDanfe& n)
{
    const QString tpEmis = CampoDanfe(n, "ide/tpEmis");
    // The empty result tells the layouts to print the portal's text and the protocol in the usual
    // way. The other kinds of contingency in ComplementaresDanfe get their sentence there but no
    // second bar code.
    if (tpEmis != QLatin1String("2") && tpEmis != QLatin1String("5")) return QString();
    QString destinatario = CampoDanfe(n, "dest/CNPJ");
    // A recipient with neither document, such as one with a foreign id, is passed on empty and
    // becomes fourteen zeros in the data.
    if (destinatario.isEmpty()) destinatario = CampoDanfe(n, "dest/CPF");
    return DadosNFeContingenciaDanfe(CampoDanfe(n, "ide/cUF"), tpEmis, destinatario, CampoDanfe(n, "total/ICMSTot/vNF"),
                                     PositivoDanfe(CampoDanfe(n, "total/ICMSTot/vICMS")), PositivoDanfe(CampoDanfe(n, "total/ICMSTot/vST")),
                                     CampoDanfe(n, "ide/dhEmi"));
}

// The simplified DANFE (a 100 x 150 mm label) of a note whose tpImp asks for it: the
// key's bar code and digits, the protocol, kind, number, series and date, the issuer and
// the recipient with CNPJ/CPF, IE and state, the total, then the items.
constexpr double kLarguraEtiquetaDanfe = 94;

std::unique_ptr<TRpReport> DanfeSimplificado(const TNotaDanfe& n, const QString& contingencia, const QStringList& marca,
                                             const QStringList& complementares)
{
    auto r = NovoDocumentoAuxiliar(QStringLiteral("DANFE ") + n.Chave());
    r->Page.PaperSize = Custom;
    r->Page.PaperWidth = 100;
    r->Page.PaperLength = 150;
    // Margins of 3 on a sheet 100 wide leave the 94 mm of kLarguraEtiquetaDanfe; the two must
    // change together. The columns of the items add up to the same 94.
    r->Page.TopMargin = r->Page.BottomMargin = r->Page.LeftMargin = r->Page.RightMargin = 3;
    const double w = kLarguraEtiquetaDanfe;
    TRpBand* b = r->AddBand(rbTitle);
    // Placed before the other parts of the band, so that the mark lies under them and the fields
    // stay readable.
    MarcaDocumentoAuxiliar(b, marca, 105, 60);
    TextoDanfe(b, 0, 0, w, 5, 10, taCenter, {QStringLiteral("DANFE SIMPLIFICADO - ETIQUETA")}, true);
    auto* barras = b->Create<TRpBarCode>(0, 5.5, w, 12);
    barras->Data = n.Chave();
    barras->Alignment = taCenter;
    CampoDocumentoAuxiliar(b, 0, 18, w, 7, QStringLiteral("CHAVE DE ACESSO"), ChaveEmGruposDocumentoAuxiliar(n.Chave()), taCenter, 7, true);
    CampoDocumentoAuxiliar(b, 0, 25, w, 7, contingencia.isEmpty() ? QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO") : QStringLiteral("DADOS DA NF-E"),
                           contingencia.isEmpty() ? ProtocoloDocumentoAuxiliar(n) : ChaveEmGruposDocumentoAuxiliar(contingencia), taCenter, 7, true);
    // The top of the next row from here on. The fixed part ends at 25 + 7 = 32; the contingency
    // bar code, when there is one, adds 11: its 10 mm and half a millimetre on each side.
    double y = 32;
    if (!contingencia.isEmpty()) {
        auto* dados = b->Create<TRpBarCode>(0, y + 0.5, w, 10);
        dados->Data = contingencia;
        dados->Alignment = taCenter;
        y += 11;
    }
    const QString tpNF = CampoDanfe(n, "ide/tpNF");
    // Captures `y` by reference: fields called one after another share a row, and the next row
    // begins when `y` is advanced. An advance left out would print two rows over each other.
    auto campo = [&](double x, double largura, const char* rotulo, const QString& valor, bool negrito = false) {
        CampoDocumentoAuxiliar(b, x, y, largura, 7, QString::fromUtf8(rotulo), valor, taLeftJustify, 7, negrito);
    };
    // Only "0" is an entry; any other value, an absent one included, prints as an outgoing note.
    campo(0, 26, "TIPO DE OPERAÇÃO", tpNF == QLatin1String("0") ? QStringLiteral("0 - ENTRADA") : QStringLiteral("1 - SAÍDA"));
    campo(26, 26, "NÚMERO", NumeroDanfe(CampoDanfe(n, "ide/nNF")), true);
    campo(52, 14, "SÉRIE", SerieDanfe(CampoDanfe(n, "ide/serie")), true);
    campo(66, w - 66, "DATA DE EMISSÃO", DataHoraDocumentoAuxiliar(CampoDanfe(n, "ide/dhEmi"), false));
    y += 8;
    // The issuer and the recipient, each its name, CNPJ/CPF, IE and state.
    auto parte = [&](const QString& titulo, const QString& grupo, const QString& endereco) {
        // Moves `y` on by 3 + 7 + 8 = 18 mm for each party. The address group is a parameter
        // because it is named differently for the issuer and the recipient.
        TituloDocumentoAuxiliar(b, y, titulo, w);
        y += kTituloDanfe;
        campo(0, w, "NOME / RAZÃO SOCIAL", n(grupo + QStringLiteral("/xNome")));
        y += 7;
        campo(0, 40, "CNPJ / CPF", DocumentoDanfe(n, grupo));
        campo(40, 40, "INSCRIÇÃO ESTADUAL", n(grupo + QStringLiteral("/IE")));
        campo(80, w - 80, "UF", n(grupo + QLatin1Char('/') + endereco + QStringLiteral("/UF")));
        y += 8;
    };
    parte(QStringLiteral("EMITENTE"), QStringLiteral("emit"), QStringLiteral("enderEmit"));
    parte(QStringLiteral("DESTINATÁRIO"), QStringLiteral("dest"), QStringLiteral("enderDest"));
    CampoDocumentoAuxiliar(b, 0, y, w, 7, QStringLiteral("VALOR TOTAL DA NOTA"), ValorDocumentoAuxiliar(CampoDanfe(n, "total/ICMSTot/vNF")), taRightJustify, 8, true);
    y += 8;
    if (!complementares.isEmpty()) {
        // Given 3 mm and allowed to stretch, since the length of these texts is not known here;
        // `y` advances only by the nominal 4.
        auto* info = TextoDanfe(b, 0, y, w, 3, 5.5, taLeftJustify, complementares);
        info->Stretch = true;
        y += 4;
    }
    // Without contingency or additional texts this is 32 + 8 + 18 + 18 + 8 = 84 mm, and the items
    // begin under it.
    b->Height = y;
    // The items: code, description, quantity, unit and total.
    TRpBand* cabeca = r->AddBand(rbColumnHeader);
    struct TColuna {
        const char* titulo;
        const char* campo;
        double largura;
        TRpAlignment alinha;
    };
    // The label's own shorter table: no taxes, and the plain name of the product instead of the
    // description with its additional text. As in the full layout, `campo` has to match the names
    // given to the memory data below.
    static const TColuna kColunas[] = {{"CÓDIGO", "cProd", 14, taLeftJustify}, {"DESCRIÇÃO", "xProd", 44, taLeftJustify},
                                       {"QUANT.", "qCom", 14, taRightJustify}, {"UN", "uCom", 7, taCenter},
                                       {"V. TOTAL", "vProd", 15, taRightJustify}};
    double x = 0;
    TRpBand* det = DetalheDocumentoAuxiliar(*r);
    det->Height = 3.4;
    for (const TColuna& c : kColunas) {
        // Head and cell of a column are created in the same turn from the same `x`, so they cannot
        // drift apart.
        cabeca->Create<TRpShape>(x, 0, c.largura, 4)->PenWidth = 0.2;
        TextoDanfe(cabeca, x + 0.3, 0.6, c.largura - 0.6, 3, 5, taCenter, {QString::fromUtf8(c.titulo)});
        auto* t = det->Create<TRpDBText>(x + 0.4, 0.4, c.largura - 0.8, 2.8);
        t->AutoSize = false;
        t->DataField = QString::fromLatin1(c.campo);
        t->Font.Size = 6;
        t->Alignment = c.alinha;
        x += c.largura;
    }
    cabeca->Height = 4.5;
    auto dados = std::make_shared<TRpMemoryData>(QStringList{QStringLiteral("cProd"), QStringLiteral("xProd"), QStringLiteral("qCom"),
                                                             QStringLiteral("uCom"), QStringLiteral("vProd")});
    // Five values in the order of the names just given; quantity with four decimals, total with
    // two.
    for (xmlNode* d : n.Todos(QString(), "det"))
        dados->AddRow({Variant(TNotaDanfe::Texto(d, QStringLiteral("prod/cProd"))), Variant(TNotaDanfe::Texto(d, QStringLiteral("prod/xProd"))),
                       Variant(ValorDocumentoAuxiliar(TNotaDanfe::Texto(d, QStringLiteral("prod/qCom")), 4)),
                       Variant(TNotaDanfe::Texto(d, QStringLiteral("prod/uCom"))),
                       Variant(ValorDocumentoAuxiliar(TNotaDanfe::Texto(d, QStringLiteral("prod/vProd"))))});
    r->SetDataSource(dados);
    return r;
}

// The landscape DANFE: the receipt stub runs up the left edge of the first sheet and
// the portrait blocks, widened, take the rest of the width.
constexpr double kFaixaCanhotoDanfe = 22;

// The receipt stub of the landscape form, drawn straight on the page from its margins; the band's
// position is ignored. Its height of 0 keeps it from pushing the title's blocks down. It belongs
// to the title band, so it appears only where that band prints.
class TCanhotoVerticalDanfe : public TRpPrintable {
public:
    QString Recebemos, Numero;
    double PrintHeight(TRpContext&) const override { return 0; }
    void Emit(TRpContext& ctx, double) override
    {
        const double x = ctx.report->Page.LeftMargin, yT = ctx.report->Page.TopMargin;
        const double yB = ctx.report->Page.Length() - ctx.report->Page.BottomMargin;
        auto caixa = [&](double x0, double y0, double w, double h) {
            TRpItem it;
            it.kind = TRpItem::Rect;
            it.r = QRectF(x0, y0, w, h);
            it.penWidth = 0.2;
            ctx.page->Items.push_back(it);
        };
        // Turned a quarter: read from the bottom up, its top towards the left.
        auto texto = [&](double x0, double y0, double w, double h, const QString& t, double tamanho, bool negrito, TRpAlignment a) {
            // The rectangle is the space taken on the page, as for the frames, so a text can be
            // given the same place as its box although it is turned.
            TRpItem it;
            it.kind = TRpItem::Text;
            it.r = QRectF(x0, y0, w, h);
            it.text = t;
            it.font.Size = tamanho;
            it.font.Bold = negrito;
            it.align = a;
            it.wordWrap = true;
            it.rotation = 90;
            ctx.page->Items.push_back(it);
        };
        // Three parts in a strip 18 mm wide: the number across its full width in the top 40 mm;
        // below it the declaration, 8 mm wide down to the bottom margin; beside that, 10 mm wide,
        // the signature box above and the date box in the last 40 mm.
        const double numero = 40;
        caixa(x, yT, 18, numero);
        texto(x, yT, 18, numero, Numero, 8, true, taCenter);
        caixa(x, yT + numero, 8, yB - yT - numero);
        texto(x + 0.5, yT + numero, 7.5, yB - yT - numero, Recebemos, 6, false, taLeftJustify);
        const double data = 40;
        caixa(x + 8, yB - data, 10, data);
        texto(x + 8, yB - data, 3, data, QStringLiteral("DATA DE RECEBIMENTO"), 5, false, taLeftJustify);
        caixa(x + 8, yT + numero, 10, yB - data - yT - numero);
        texto(x + 8, yT + numero, 3, yB - data - yT - numero, QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), 5, false, taLeftJustify);
        // The cut runs at 20 mm, between the boxes that end at 18 and the blocks that start at
        // kFaixaCanhotoDanfe, 22.
        TRpItem corte;
        corte.kind = TRpItem::Line;
        corte.r = QRectF(QPointF(x + 20, yT), QPointF(x + 20, yB));
        corte.penStyle = Qt::DashLine;
        ctx.page->Items.push_back(corte);
    }
};

// Moves a printable (and a region's members) into the widened frame.
void AlargaDanfe(TRpPrintable* p, double x0, double k)
{
    // Only the horizontal measures change; heights and tops stay, so the blocks keep the vertical
    // positions worked out in portrait. With x0 = 22 and k = 1.3 the key's box, 82 wide at 118,
    // goes to 22 + 153.4 = 175.4 and becomes 106.6 wide.
    p->Left = x0 + p->Left * k;
    p->Width *= k;
    if (auto* regiao = dynamic_cast<TRpRegion*>(p))
        for (const auto& m : regiao->Members()) AlargaDanfe(m.get(), x0, k);
}

void PaisagemDanfe(TRpReport& r, const TNotaDanfe& n)
{
    // Set before the factor is computed, because the usable width depends on the orientation.
    r.Page.Orientation = poLandscape;
    const double k = (r.UsableWidth() - kFaixaCanhotoDanfe) / kLarguraDanfe;
    // Widens what the bands hold at this moment. It must run once and after all bands are filled:
    // a part added later would keep its portrait place, and a second run would widen everything
    // twice.
    for (const auto& b : r.Bands())
        for (const auto& p : b->Printables()) AlargaDanfe(p.get(), kFaixaCanhotoDanfe, k);
    auto canhoto = std::make_unique<TCanhotoVerticalDanfe>();
    canhoto->Recebemos = QStringLiteral("RECEBEMOS DE %1 OS PRODUTOS/SERVIÇOS CONSTANTES DA NOTA FISCAL ELETRÔNICA INDICADA AO LADO\n"
                                        "EMISSÃO: %2   DEST./REM.: %3   VALOR TOTAL: R$ %4")
                             .arg(CampoDanfe(n, "emit/xNome"), DataHoraDocumentoAuxiliar(CampoDanfe(n, "ide/dhEmi"), false),
                                  CampoDanfe(n, "dest/xNome"), ValorDocumentoAuxiliar(CampoDanfe(n, "total/ICMSTot/vNF")));
    canhoto->Numero = QStringLiteral("NF-e\nNº %1\nSÉRIE %2").arg(NumeroDanfe(CampoDanfe(n, "ide/nNF")), SerieDanfe(CampoDanfe(n, "ide/serie")));
    canhoto->Height = 0;
    // Adopted after the loop on purpose: the stub works from the page's margins and must not be
    // widened with the rest.
    r.Band(rbTitle)->Adopt(std::move(canhoto));
}

} // namespace

// The number of the second bar code: state (2), emission type (1), recipient (14), total in cents
// (14), own ICMS and ST flags (1 each, 1 for yes and 2 for no), day of issue (2) and a check
// digit, 36 digits in all. The parts are padded but not cut, so longer ones would lengthen the
// result.
QString DadosNFeContingenciaDanfe(const QString& cUF, const QString& tpEmis, const QString& documentoDestinatario, const QString& vNF,
                                  bool icmsProprio, bool icmsSt, const QString& dhEmi)
{
    // Rounded, not truncated: 1.15 * 100 is slightly under 115 in binary and would lose a cent. A
    // total of "1234.56" becomes 123456 and then "00000000123456".
    const long long centavos = qRound64(vNF.toDouble() * 100);
    QString digitos = cUF.rightJustified(2, QLatin1Char('0')) + tpEmis.left(1) + documentoDestinatario.rightJustified(14, QLatin1Char('0')) +
                      QString::number(centavos).rightJustified(14, QLatin1Char('0')) + QLatin1Char(icmsProprio ? '1' : '2') +
                      QLatin1Char(icmsSt ? '1' : '2') + (dhEmi.size() >= 10 ? dhEmi.mid(8, 2) : QStringLiteral("00"));
    // Modulus 11, weights 2 to 9 from the right; remainders 0 and 1 give 0.
    int soma = 0, peso = 2;
    // The same sum as in DigitoChaveNFe, repeated here because that function accepts only texts of
    // 43 digits and this one has 35. For a note of day 17 it starts with 7 * 2 + 1 * 3.
    for (int i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    digitos += QString::number(resto < 2 ? 0 : 11 - resto);
    return digitos;
}

std::unique_ptr<TRpReport> MontaDanfeNFe(const QString& xml, const QString& logotipo, const QString& pastaEventos)
{
    // Throws EspdComponentException with this message when the text has no infNFe, so the code
    // below can count on a note. A note without infProt is accepted and simply has no protocol to
    // show.
    const TNotaDanfe nota(xml, "infNFe", "infProt", QStringLiteral("O texto dado para a DANFE não é uma NF-e."));
    const QString contingencia = DadosContingenciaDanfe(nota);
    QStringList marca;
    if (CanceladaDanfe(nota, pastaEventos)) marca << QStringLiteral("NF-e CANCELADA");
    // The environment of tests adds two lines after the cancellation, so a cancelled test note
    // carries all three.
    if (CampoDanfe(nota, "ide/tpAmb") == QLatin1String("2"))
        marca << QStringLiteral("SEM VALOR FISCAL") << QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO");
    // The note's print format: 3 is the simplified DANFE.
    if (CampoDanfe(nota, "ide/tpImp") == QLatin1String("3")) return DanfeSimplificado(nota, contingencia, marca, ComplementaresDanfe(nota));
    // 2 is the landscape DANFE.
    const bool paisagem = CampoDanfe(nota, "ide/tpImp") == QLatin1String("2");
    auto r = NovoDocumentoAuxiliar(QStringLiteral("DANFE ") + nota.Chave());
    r->Page.TopMargin = r->Page.BottomMargin = 5;
    // The first sheet already has the issuer's block inside its title band; the page header would
    // print it a second time.
    r->PageHeaderOnFirstPage = false;
    // The middle of the items' area of each sheet.
    auto poeMarca = [&marca, paisagem](TRpBand* b) { MarcaDocumentoAuxiliar(b, marca, paisagem ? 135 : 190, paisagem ? 110 : 150); };
    // The first sheet: stub, issuer, recipient, invoice, taxes, carrier.
    TRpBand* titulo = r->AddBand(rbTitle);
    poeMarca(titulo);
    // In landscape the blocks start at the top, as PaisagemDanfe adds the stub at the side. In
    // portrait they start at 20, so the recipient begins at 20 + 48 + 1 = 69.
    double y = paisagem ? 0 : CanhotoDanfe(titulo, nota);
    y += EmitenteDanfe(titulo, nota, y, logotipo, contingencia) + 1;
    y = DestinatarioDanfe(titulo, nota, y);
    y = FaturaDanfe(titulo, nota, y);
    y = ImpostoDanfe(titulo, nota, y);
    y = TransportadorDanfe(titulo, nota, y);
    titulo->Height = y;
    // The following sheets: the issuer's block.
    TRpBand* cabecalho = r->AddBand(rbPageHeader);
    poeMarca(cabecalho);
    cabecalho->Height = EmitenteDanfe(cabecalho, nota, 0, logotipo, contingencia) + 1;
    CabecaItensDanfe(r->AddBand(rbColumnHeader), nota);
    // The rows and captions are texts of their own, and the handlers set in this file capture only
    // parts of the report. The returned report can therefore be printed after `nota` has been
    // destroyed.
    r->SetDataSource(ItensDanfe(nota));
    DetalheItensDanfe(*r);
    RodapeDanfe(*r, nota, ComplementaresDanfe(nota));
    // The foot's room: the first sheet's blocks, a margin on the others.
    TRpBand* rodape = r->Band(rbPageFooter);
    // The title prints only on the first sheet and the page header only on the following ones, so
    // these two handlers choose the foot's height in time for the items to use the room. Hiding
    // the region alone, as RodapeDanfe does, would leave 42 mm blank at the foot of each later
    // sheet.
    titulo->BeforePrint = [rodape](TRpBand*, bool&) { rodape->Height = kRodapePrimeiraDanfe; };
    cabecalho->BeforePrint = [rodape](TRpBand*, bool&) { rodape->Height = kRodapeOutrasDanfe; };
    // Last, because it widens the bands as they are now, the continuation block that RodapeDanfe
    // may have added included.
    if (paisagem) PaisagemDanfe(*r, nota);
    return r;
}

void ExportaDanfePdfNFe(const QString& xml, const QString& arquivoPdf, const QString& logotipo, const QString& pastaEventos)
{
    // Checked before the document is built, so a call without a file name fails at once, even with
    // an XML that is not a note.
    if (arquivoPdf.trimmed().isEmpty()) throw EspdComponentException(QStringLiteral("O arquivo PDF da DANFE não foi informado."));
    // The report is a temporary that lives until the end of this statement, which covers the whole
    // export.
    ExportaPdfDocumentoAuxiliar(*MontaDanfeNFe(xml, logotipo, pastaEventos), arquivoPdf);
}

void ImprimeDanfeNFe(const QString& xml, const QString& impressora, const QString& logotipo, const QString& pastaEventos)
{
    // The printer's name is passed on unresolved; an empty one is dealt with by the print
    // function.
    ImprimeDocumentoAuxiliar(*MontaDanfeNFe(xml, logotipo, pastaEventos), impressora);
}

void VisualizaDanfeNFe(const QString& xml, const QString& logotipo, const QString& pastaEventos)
{
    VisualizaDocumentoAuxiliar(*MontaDanfeNFe(xml, logotipo, pastaEventos));
}
