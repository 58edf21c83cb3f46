/*
 * Lays out a four-part payment slip as one report and gives derived forms the tools to adapt it.
 * The constructor makes the bands; a derived constructor then fills them with MontaPartes, adds
 * footers and barcode with MontaRodapes, and changes controls by name along the way. Lookups
 * through Label, Imagem and Memo end in Controle, which throws on a missing name, so a control
 * must exist before it is changed. The layout tables use grid units that RpPixels converts, while
 * band heights and the barcode box are already in the band's unit. At print time OrganizaPaginas
 * settles the page split.
 */
#include "finance/boleto/forms/gbBoletoForm.h"
#include <QtGui/QPainter>

namespace {

// Headings of the slip grid (6 pt) and the data labels under them. Tops are those of
// the payer's receipt; the other slips move them by their own dy.
const TCampoBoleto kGradeFicha[] = {
    // row 1: local payment and due date
    {"lblLocalPagamento", 4, 32, 520, 10, 6, false, "Local de Pagamento"},
    {"txtLocalPagamento", 4, 42, 520, 14, 8, false, ""},
    {"lblVencimento", 532, 32, 182, 10, 6, false, "Vencimento"},
    {"txtDataVencimento", 532, 42, 182, 14, 9, true, "", taRightJustify},
    // row 2: payee (without an address line: heading at 61, name at 71 and left 8)
    {"lblCedente", 4, 61, 120, 10, 6, false, "Beneficiário"},
    {"txtNomeCedente", 8, 71, 516, 14, 8, false, ""},
    {"txtEnderecoCedente", 48, 74, 476, 10, 5, false, ""},
    {"lblAgenciaCodigoCedente", 532, 61, 182, 10, 6, false, "Agência/Código Beneficiário"},
    {"txtAgenciaCodigoCedente", 532, 71, 182, 14, 8, false, "", taRightJustify},
    // row 3: document
    {"lblDataDocumento", 4, 90, 90, 10, 6, false, "Data do Documento"},
    {"txtDataDocumento", 4, 100, 90, 14, 8, false, ""},
    {"lblNumeroDocumento", 100, 90, 130, 10, 6, false, "Número do Documento"},
    {"txtNumeroDocumento", 100, 100, 130, 14, 8, false, ""},
    {"lblEspecieDocumento", 236, 90, 70, 10, 6, false, "Espécie Doc."},
    {"txtEspecieDocumento", 236, 100, 70, 14, 8, false, ""},
    {"lblAceite", 312, 90, 40, 10, 6, false, "Aceite"},
    {"txtAceite", 312, 100, 40, 14, 8, false, ""},
    {"lblDataProcessamento", 358, 90, 166, 10, 6, false, "Data do Processamento"},
    {"txtDataProcessamento", 358, 100, 166, 14, 8, false, ""},
    {"lblNossoNumero", 532, 90, 182, 10, 6, false, "Nosso Número"},
    {"txtNossoNumero", 532, 100, 182, 14, 8, false, "", taRightJustify},
    // row 4: bank use, portfolio, currency
    {"lblUsoBanco", 4, 117, 80, 10, 6, false, "Uso do Banco"},
    {"txtUsoBanco", 4, 127, 80, 14, 8, false, ""},
    {"lblCIP", 88, 117, 40, 10, 6, false, "CIP"},
    {"txtCIP", 88, 127, 40, 14, 8, false, ""},
    {"lblCarteira", 132, 117, 60, 10, 6, false, "Carteira"},
    {"txtCarteira", 132, 127, 60, 14, 8, false, ""},
    {"lblEspecieMoeda", 196, 117, 50, 10, 6, false, "Espécie"},
    {"txtEspecieMoeda", 196, 127, 50, 14, 8, false, ""},
    {"lblQuantidadeMoeda", 250, 117, 120, 10, 6, false, "Quantidade"},
    {"txtQuantidadeMoeda", 250, 127, 120, 14, 8, false, ""},
    {"lblValorMoeda", 374, 117, 150, 10, 6, false, "Valor"},
    {"txtValorMoeda", 374, 127, 150, 14, 8, false, ""},
    {"lblValorDocumento", 532, 117, 182, 10, 6, false, "(=) Valor do Documento"},
    {"txtValorDocumento", 532, 127, 182, 14, 9, true, "", taRightJustify},
    // row 5: instructions and the value column
    {"lblInstrucoes", 4, 144, 520, 10, 6, false, "Instruções"},
    {"lblDescontoAbatimento", 532, 144, 182, 10, 6, false, "(-) Desconto/Abatimento"},
    {"txtValorDescontoAbatimento", 532, 153, 182, 12, 8, false, "", taRightJustify},
    {"lblOutrasDeducoes", 532, 166, 182, 10, 6, false, "(-) Outras Deduções"},
    {"txtValorDescontoAbatimentoB", 532, 175, 182, 12, 8, false, "", taRightJustify},
    {"lblMoraMulta", 532, 188, 182, 10, 6, false, "(+) Mora/Multa"},
    {"txtValorMoraMulta", 532, 197, 182, 12, 8, false, "", taRightJustify},
    {"lblOutrosAcrescimos", 532, 210, 182, 10, 6, false, "(+) Outros Acréscimos"},
    {"txtValorMoraMultaB", 532, 219, 182, 12, 8, false, "", taRightJustify},
    {"lblValorCobrado", 532, 232, 182, 10, 6, false, "(=) Valor Cobrado"},
    {"txtValorCobrado", 532, 241, 182, 12, 8, false, "", taRightJustify},
    // row 6: payer
    {"lblSacado", 4, 257, 34, 10, 6, false, "Pagador"},
    {"txtSacadoNome", 40, 257, 484, 12, 8, false, ""},
    {"txtSacadoRuaNumeroComplemento", 40, 269, 484, 12, 8, false, ""},
    {"txtSacadoCEPBairroCidadeEstado", 40, 281, 484, 12, 8, false, ""},
    {"lblSacadoCPFCGC", 532, 257, 182, 10, 6, false, "CPF/CNPJ do Pagador"},
    {"txtSacadoCPFCGC", 532, 266, 182, 12, 8, false, ""},
    {"lblCodigoBaixa", 532, 279, 182, 8, 6, false, "Código de Baixa"},
    {"txtCodigoBaixa", 532, 287, 182, 10, 8, false, ""},
};

// Row 7 of the payer's receipt and the compensation slip: the guarantor.
const TCampoBoleto kAvalista[] = {
    {"lblSacadoAvalista", 4, 300, 70, 10, 6, false, "Sacador / Avalista "},
    {"txtSacadoAvalistaNome", 76, 300, 300, 10, 6, true, ""},
    {"txtSacadoAvalistaCPFCGC", 380, 300, 144, 10, 6, true, ""},
};

// Rules under the rows of the slip grid.
const double kLinhasFicha[] = {30, 58, 88, 115, 142, 255, 298};

// Names here already carry the Entrega suffix and Monta uses them as they are, unlike the slip
// grid, whose names get a suffix in MontaFicha. Rows with an empty name are fixed text that
// nothing looks up.
const TCampoBoleto kComprovanteEntrega[] = {
    {"txtNomeBancoEntrega", 0, 8, 150, 18, 9, true, ""},
    {"txtCodigoBancoEntrega", 154, 4, 66, 24, 16, true, "", taCenter},
    {"", 528, 12, 190, 14, 8, true, "Comprovante de Entrega", taRightJustify},
    {"", 4, 32, 260, 9, 6, false, "Beneficiário"},
    {"txtNomeCedenteEntrega", 4, 41, 260, 12, 7, false, ""},
    {"", 268, 32, 150, 9, 6, false, "Agência/Código Beneficiário"},
    {"txtAgenciaCodigoCedenteEntrega", 268, 41, 150, 12, 7, false, "", taRightJustify},
    {"", 4, 58, 260, 9, 6, false, "Pagador"},
    {"txtSacadoNomeEntrega", 4, 67, 260, 12, 7, false, ""},
    {"", 268, 58, 150, 9, 6, false, "Nosso Número"},
    {"txtNossoNumeroEntrega", 268, 67, 150, 12, 7, false, "", taRightJustify},
    {"", 4, 84, 80, 9, 6, false, "Vencimento"},
    {"txtDataVencimentoEntrega", 4, 93, 80, 13, 9, true, ""},
    {"", 88, 84, 100, 9, 6, false, "N. do Documento"},
    {"txtNumeroDocumentoEntrega", 88, 93, 100, 12, 7, false, ""},
    {"", 192, 84, 70, 9, 6, false, "Espécie Moeda"},
    {"txtEspecieMoedaEntrega", 192, 93, 70, 12, 7, false, ""},
    {"", 268, 84, 150, 9, 6, false, "Valor do Documento"},
    {"txtValorDocumentoEntrega", 268, 93, 150, 13, 9, true, "", taRightJustify},
    {"lblLocalPagamentoEntrega", 4, 110, 300, 9, 6, false, "Local de Pagamento"},
    {"txtLocalPagamentoEntrega", 4, 119, 300, 12, 7, false, ""},
    {"", 308, 110, 110, 9, 6, false, "Data Processamento"},
    {"txtDataProcessamentoEntrega", 308, 119, 110, 12, 7, false, ""},
    {"", 4, 136, 120, 9, 6, false, "Recebi(emos) o bloqueto"},
    {"", 130, 136, 50, 9, 6, false, "Data"},
    {"", 190, 136, 100, 9, 6, false, "Assinatura"},
    {"", 300, 136, 40, 9, 6, false, "Data"},
    {"", 350, 136, 68, 9, 6, false, "Entregador"},
    {"", 428, 32, 286, 9, 6, false, "Motivos de não entrega(para uso da empresa entregadora)"},
    {"", 428, 46, 140, 9, 6, false, "(  ) Mudou-se"},
    {"", 428, 60, 140, 9, 6, false, "(  ) Recusado"},
    {"", 428, 74, 140, 9, 6, false, "(  ) Desconhecido"},
    {"", 428, 88, 140, 9, 6, false, "(  ) Ausente"},
    {"", 428, 102, 140, 9, 6, false, "(  ) Não Procurado"},
    {"", 572, 46, 142, 9, 6, false, "(  ) Endereço insuficiente"},
    {"", 572, 60, 142, 9, 6, false, "(  ) Não existe n. indicado"},
    {"", 572, 74, 142, 9, 6, false, "(  ) Falecido"},
    {"", 572, 88, 142, 9, 6, false, "(  ) Outros(anotar no verso)"},
};

QImage PlaceholderLogo(const QString& palavra)
{
    QImage img(300, 48, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(QColor(160, 160, 160), 2));
    // The inset keeps the two-pixel pen inside the image: the frame runs from 1 to 298 of 300
    // pixels across, and half the pen lies on each side of it.
    p.drawRect(1, 1, img.width() - 3, img.height() - 3);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(110, 110, 110));
    p.drawText(img.rect(), Qt::AlignCenter, palavra.isEmpty() ? QStringLiteral("BANCO") : palavra.toUpper());
    return img;
}

}  // namespace

// Makes empty bands only; the controls come from the derived constructor. The heights are
// defaults, and a form that needs another one must set it before MontaRodapes, which measures from
// the foot.
TBoletoForm::TBoletoForm(const QString& nome)
{
    TComponent::Name(nome);
    Page.PaperSize = A4;
    Page.Orientation = poPortrait;
    Page.TopMargin = 5;
    Page.LeftMargin = 10;
    Page.RightMargin = 10;
    Page.BottomMargin = 0;
    PrintIfEmpty = true;
    // The report tool prints to the chosen printer without asking, as the forms did.
    ShowPrintDialog = false;

    QRBandComprovanteEntrega = AddBand(rbTitle);
    QRBandComprovanteEntrega->Name = QStringLiteral("QRBandComprovanteEntrega");
    QRBandComprovanteEntrega->Height = 49.5;
    QRSubDetail1 = AddSubDetail();
    QRSubDetail1->Name = QStringLiteral("QRSubDetail1");
    QRSubDetail1->Height = 97.1;
    QRFichaRegistro = AddSubDetail();
    QRFichaRegistro->Name = QStringLiteral("QRFichaRegistro");
    QRFichaRegistro->Height = 89.7;
    bandDetalhe = AddBand(rbSummary);
    bandDetalhe->Name = QStringLiteral("bandDetalhe");
    bandDetalhe->Height = 100.0;
    bandDetalhe->AlignToBottom = true;
    // The handler runs when printing starts, so it sees the Enabled state the bands have by then,
    // not the one at construction. It captures this, so it is valid only while the form lives at
    // the same address.
    TQuickRep::BeforePrint = [this](TRpReport*, bool&) { OrganizaPaginas(); };
}

TBoletoForm::~TBoletoForm() = default;

// The first band holding the name wins, so a name has to be unique over the whole form and not
// just within its band. That is why the parts use different suffixes.
TRpBand* TBoletoForm::BandaDe(const QString& nome) const
{
    for (const auto& b : Bands())
        if (b->FindPrintable(nome)) return b.get();
    return nullptr;
}

bool TBoletoForm::Possui(const QString& nome) const { return BandaDe(nome) != nullptr; }

// Throws instead of returning null, which lets callers use the result directly. Possui is the way
// to ask without an exception.
TRpPrintable* TBoletoForm::Controle(const QString& nome) const
{
    if (TRpBand* b = BandaDe(nome)) return b->FindPrintable(nome);
    throw EReportError(QStringLiteral("O formulário %1 não tem o controle %2.").arg(Name(), nome));
}

// Tells two mistakes apart: a missing control throws inside Controle, and one of another class
// throws here with its own message.
template <class T> static T* ControleDoTipo(const TBoletoForm& f, const QString& nome)
{
    auto* c = dynamic_cast<T*>(f.Controle(nome));
    if (!c) throw EReportError(QStringLiteral("O controle %1 do formulário %2 não é do tipo esperado.").arg(nome, f.Name()));
    return c;
}

TQRLabel* TBoletoForm::Label(const QString& nome) const { return ControleDoTipo<TQRLabel>(*this, nome); }
TQRImage* TBoletoForm::Imagem(const QString& nome) const { return ControleDoTipo<TQRImage>(*this, nome); }
TQRMemo* TBoletoForm::Memo(const QString& nome) const { return ControleDoTipo<TQRMemo>(*this, nome); }

// The compensation slip leaves the switch and returns at the end, so each path yields a band
// without a default label.
TRpBand* TBoletoForm::Faixa(TFaixaBoleto f) const
{
    switch (f) {
    case fbEntrega: return QRBandComprovanteEntrega;
    case fbRecibo: return QRSubDetail1;
    case fbRegistro: return QRFichaRegistro;
    case fbCompensacao: break;
    }
    return bandDetalhe;
}

// For the base txtNossoNumero the results are txtNossoNumeroEntrega, txtNossoNumero,
// txtNossoNumero2 and txtNossoNumero3. MontaFicha receives the same suffixes as plain strings, so
// the two must agree. The registration slip's txtCip2 is an exception to the rule.
QString TBoletoForm::NomeNaFaixa(TFaixaBoleto f, const QString& base)
{
    switch (f) {
    case fbEntrega: return base + QStringLiteral("Entrega");
    case fbRecibo: return base;
    case fbRegistro: return base + QLatin1Char('2');
    case fbCompensacao: break;
    }
    return base + QLatin1Char('3');
}

// Hiding only clears Enabled: the control stays in its band and can still be looked up and
// changed, unlike after RemoveControle.
void TBoletoForm::Visible(const QString& nome, bool visivel) { Controle(nome)->Enabled = visivel; }
// The order changes only among the controls of the band that holds the name.
void TBoletoForm::BringToFront(const QString& nome) { BandaDe(nome)->BringToFront(Controle(nome)); }
void TBoletoForm::SendToBack(const QString& nome) { BandaDe(nome)->SendToBack(Controle(nome)); }

// Gives back the picture Logo recorded at creation, even if the control's Picture has been
// replaced since. A name that Logo never recorded yields a null image.
QImage TBoletoForm::LogoOriginal(const QString& nome) const
{
    auto it = logos_.find(nome);
    return it == logos_.end() ? QImage() : it->second;
}

// Reduces the barcode to one bit per pixel just before its band prints. The format test makes a
// repeated print skip the work, and an empty picture is left alone.
void TBoletoForm::bandDetalheBeforePrint(TRpBand*, bool&)
{
    TQRImage* barras = Imagem(QStringLiteral("imgCodigoBarras3"));
    // Threshold dithering sends each pixel to plain black or white, so the bar edges stay sharp; a
    // diffusing dither would scatter dots along them.
    if (!barras->Picture.isNull() && barras->Picture.format() != QImage::Format_Mono)
        barras->Picture = barras->Picture.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
}

// Takes grid units and converts them here, so callers must not pass values that went through
// RpPixels already. The band owns the label and the returned pointer is only for further changes.
TQRLabel* TBoletoForm::Rotulo(TRpBand* banda, const QString& nome, double left, double top, double width, double height,
                              double fonte, bool negrito, const QString& caption, TRpAlignment al)
{
    auto* l = banda->Create<TQRLabel>(RpPixels(left), RpPixels(top), RpPixels(width), RpPixels(height));
    l->Name = nome;
    // A fixed box is needed for right and centre alignment to refer to the width given, whatever
    // the caption's length.
    l->AutoSize = false;
    l->Font.Size = fonte;
    l->Font.Bold = negrito;
    l->Caption = caption;
    l->Alignment = al;
    return l;
}

// The memo starts with no lines; the caller or a later step fills it.
TQRMemo* TBoletoForm::CriaMemo(TRpBand* banda, const QString& nome, double left, double top, double width, double height,
                               double fonte)
{
    auto* m = banda->Create<TQRMemo>(RpPixels(left), RpPixels(top), RpPixels(width), RpPixels(height));
    m->Name = nome;
    m->Font.Size = fonte;
    return m;
}

// Only Top is moved by dy, so one table can serve parts whose rows sit at different heights.
void TBoletoForm::Monta(TRpBand* banda, const TCampoBoleto* campos, size_t n, double dy)
{
    for (size_t i = 0; i < n; ++i) {
        const TCampoBoleto& c = campos[i];
        Rotulo(banda, QString::fromUtf8(c.Nome), c.Left, c.Top + dy, c.Width, c.Height, c.Fonte, c.Negrito,
               QString::fromUtf8(c.Caption), c.Alinhamento);
    }
}

// A logo keeps its proportions inside the box, whereas the barcode is stretched to fill its own.
// Several logos may share one place in a band, so the form needs a distinct name for each.
TQRImage* TBoletoForm::Logo(TRpBand* banda, const QString& nome, const QString& palavra, double left, double top,
                            double width, double height)
{
    auto* img = banda->Create<TQRImage>(RpPixels(left), RpPixels(top), RpPixels(width), RpPixels(height));
    img->Name = nome;
    img->Stretch = true;
    img->KeepAspect = true;
    img->Picture = PlaceholderLogo(palavra);
    // Recorded under the name given at creation; a second logo with the same name would replace
    // this entry.
    logos_[nome] = img->Picture;
    return img;
}

// The measures go to the band unconverted, unlike those of Logo and Rotulo. Passing grid units
// here would put the barcode in the wrong place and at the wrong size.
TQRImage* TBoletoForm::CodigoBarras(TRpBand* banda, const QString& nome, double leftMm, double topMm, double widthMm,
                                    double heightMm)
{
    auto* img = banda->Create<TQRImage>(leftMm, topMm, widthMm, heightMm);
    img->Name = nome;
    img->Stretch = true;
    img->KeepAspect = false;
    return img;
}

void TBoletoForm::Linha(TRpBand* banda, double left, double top, double width)
{
    // The 0.1 thickness is already in the band's unit, so it is not converted. Rules get no name
    // and cannot be found by Controle.
    auto* s = banda->Create<TQRShape>(RpPixels(left), RpPixels(top), RpPixels(width), 0.1);
    s->Shape = qrsHorLine;
    s->PenWidth = 0.2;
}

void TBoletoForm::LinhaVertical(TRpBand* banda, double left, double top, double height)
{
    auto* s = banda->Create<TQRShape>(RpPixels(left), RpPixels(top), 0.1, RpPixels(height));
    s->Shape = qrsVertLine;
    s->PenWidth = 0.2;
}

void TBoletoForm::LinhaCorte(TRpBand* banda, double top)
{
    // Uses the band's own width instead of the grid's 718 units, so the cut line crosses the whole
    // band.
    auto* s = banda->Create<TQRShape>(0, RpPixels(top), banda->Width(), 0.1);
    s->Shape = qrsHorLine;
    s->PenWidth = 0.1;
    s->PenColor = QColor(120, 120, 120);
}

// Once removed, the name must not be looked up again, since Controle would throw; texts and sizes
// of a control therefore have to be changed only on forms that keep it.
void TBoletoForm::RemoveControle(const QString& nome) { BandaDe(nome)->Remove(Controle(nome)); }

// Moves what starts at or below the given height and leaves sizes as they are. Controls added
// afterwards are not affected, so a caller can open a gap first and then fill it.
void TBoletoForm::DeslocaAbaixo(TRpBand* banda, double desde, double dy)
{
    // The small tolerance keeps a control placed exactly at the limit from being left behind by
    // floating-point rounding.
    for (const auto& p : banda->Printables())
        if (p->Top >= RpPixels(desde) - 1e-6) p->Top += RpPixels(dy);
}

// Builds one slip, adding the suffix to each name so the same tables serve three bands. The header
// keeps its place whatever dy is, and only the grid moves: with suffix 2 and dy -2, lblCedente2
// lands at 59 instead of 61.
void TBoletoForm::MontaFicha(TRpBand* banda, const QString& sufixo, double dy, bool avalista)
{
    auto nome = [&sufixo](const char* base) { return QString::fromUtf8(base) + sufixo; };
    // Header: the bank's name (or its logos, added by each form), the boxed code and
    // the title or digitable line at the right.
    Rotulo(banda, nome("txtNomeBanco"), 0, 8, 150, 18, 10, true, QString());
    LinhaVertical(banda, 152, 2, 28);
    Rotulo(banda, nome("txtCodigoBanco"), 154, 4, 66, 24, 18, true, QString(), taCenter);
    LinhaVertical(banda, 222, 2, 28);
    Rotulo(banda, nome("txtLinhaDigitavel"), 226, 10, 492, 18, 12, false, QString(), taRightJustify);

    // Does the work of Monta for one field but adds the suffix, which Monta does not do.
    auto monta = [&](const TCampoBoleto& c) {
        QString n = nome(c.Nome);
        // The registration slip's CIP box carries its own spelling.
        if (sufixo == QLatin1String("2") && n == QLatin1String("txtCIP2")) n = QStringLiteral("txtCip2");
        Rotulo(banda, n, c.Left, c.Top + dy, c.Width, c.Height, c.Fonte, c.Negrito, QString::fromUtf8(c.Caption), c.Alinhamento);
    };
    for (const TCampoBoleto& c : kGradeFicha) monta(c);
    // Starting at 154 with a height of 100, the memo ends at 254, one unit above the rule at 255;
    // dy moves both alike.
    CriaMemo(banda, nome("txtInstrucoes"), 4, 154 + dy, 520, 100, 7);
    if (avalista)
        for (const TCampoBoleto& c : kAvalista) monta(c);
    for (double y : kLinhasFicha) Linha(banda, 0, y + dy, 718);
    // Runs from the first rule at 30 to the last at 298, and separates the value column, which
    // starts at 532.
    LinhaVertical(banda, 528, 30 + dy, 268);
}

void TBoletoForm::MontaComprovanteEntrega()
{
    TRpBand* b = QRBandComprovanteEntrega;
    Monta(b, kComprovanteEntrega);
    LinhaVertical(b, 152, 2, 28);
    LinhaVertical(b, 222, 2, 28);
    // These rules stop at 420 because the list of reasons for non-delivery occupies the right
    // side; only the top one is drawn again over the full width.
    for (double y : {30.0, 56.0, 82.0, 108.0, 134.0, 160.0}) Linha(b, 0, y, 420);
    Linha(b, 0, 30, 718);
    // Starts at 30 and ends at 160, the first and last of the rules above.
    LinhaVertical(b, 424, 30, 130);
    LinhaCorte(b, 180);
}

// Call it once the receipt and registration bands have their final heights, because later changes
// would not move these footers. The barcode measures are in the band's unit, while dyRecibo is in
// grid units and shifts only the receipt's authentication label.
void TBoletoForm::MontaRodapes(double barrasLeft, double barrasWidth, double barrasHeight, double dyRecibo)
{
    TRpBand* recibo = QRSubDetail1;
    Rotulo(recibo, QStringLiteral("lblAutenticacao"), 532, 300 + dyRecibo, 186, 10, 6, false, QStringLiteral("Autenticação mecânica"));
    // The receipt's height in grid units, so that pe - 48 means 48 units above its foot.
    const double pe = recibo->Height / RpPixels(1);
    // The run of blanks in the caption is the space for writing the cheque number by hand.
    Rotulo(recibo, QString(), 4, pe - 48, 520, 9, 6, false,
           QStringLiteral("Recebimento através do cheque núm.                             do banco"));
    Rotulo(recibo, QString(), 4, pe - 39, 520, 9, 6, false, QStringLiteral("Esta quitação só terá validade após o pagamento do cheque pelo"));
    Rotulo(recibo, QString(), 4, pe - 30, 520, 9, 6, false, QStringLiteral("banco pagador."));
    LinhaCorte(recibo, pe - 8);

    LinhaCorte(QRFichaRegistro, QRFichaRegistro->Height / RpPixels(1) - 8);

    Rotulo(bandDetalhe, QStringLiteral("lblAutenticacao3"), 470, 300, 248, 10, 6, false,
           QStringLiteral("Autenticação mecânica - Ficha de Compensação"), taRightJustify);
    // With a height of 13.0 the barcode ends at 96.6, inside the default band height of 100.0; a
    // taller one needs this sum checked again.
    CodigoBarras(bandDetalhe, QStringLiteral("imgCodigoBarras3"), barrasLeft, 83.6, barrasWidth, barrasHeight);
    // Replaces any handler set earlier on this band, so a form wanting its own, or none, must
    // assign it after this call.
    bandDetalhe->BeforePrint = [this](TRpBand* b, bool& imprime) { bandDetalheBeforePrint(b, imprime); };
}

// Comes before any change by name, as it creates the controls those changes look up.
void TBoletoForm::MontaPartes()
{
    MontaComprovanteEntrega();
    MontaFicha(QRSubDetail1, QString(), 0, true);
    // The registration slip has no guarantor row, and its grid sits two units higher; derived
    // forms repeat the -2 when they add controls to it.
    MontaFicha(QRFichaRegistro, QStringLiteral("2"), -2, false);
    Rotulo(QRFichaRegistro, QString(), 528, 12, 190, 14, 8, true, QStringLiteral("Ficha de Registro"), taRightJustify);
    MontaFicha(bandDetalhe, QStringLiteral("3"), 0, true);
}

// Needs txtLinhaDigitavel under its original name, so it must follow MontaPartes and come before
// any renaming or removal. Both title names get a label in the same box, so a lookup of either one
// succeeds.
void TBoletoForm::TitulosReciboPagador()
{
    Rotulo(QRSubDetail1, QStringLiteral("lblReciboSacado"), 528, 12, 190, 14, 8, true, QStringLiteral("Recibo do Pagador"), taRightJustify);
    Rotulo(QRSubDetail1, QStringLiteral("lblReciboPagador"), 528, 12, 190, 14, 8, true, QStringLiteral("Recibo do Pagador"), taRightJustify);
    Label(QStringLiteral("txtLinhaDigitavel"))->Font.Size = 11;
}

void TBoletoForm::OrganizaPaginas()
{
    const bool quatro = QRBandComprovanteEntrega->Enabled && QRFichaRegistro->Enabled;
    // Both settings are written in either case, so a form printed again with a part switched off
    // loses the earlier arrangement.
    bandDetalhe->ChildBand = quatro ? QRFichaRegistro : nullptr;
    QRFichaRegistro->ForceNewPage = quatro;
}
