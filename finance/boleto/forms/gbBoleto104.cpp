/*
 * Adapts the common slip layout: one logo per part, other headings, no CIP box, and a centred
 * service memo at the foot of the payer's receipt. The band heights are set first because
 * MontaRodapes measures the footers up from the receipt's foot.
 */
#include "finance/boleto/forms/gbBoleto104.h"

namespace {
const char* const kLogos104[] = {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3"};

// The headings of this bank's slips that differ from the general form.
const std::pair<const char*, const char*> kCaptions104[] = {
    {"lblDescontoAbatimento", "(-) Desconto"},
    {"lblOutrasDeducoes", "(-) Outras Deduções/Abatimentos"},
    {"lblMoraMulta", "(+) Mora/Multa/Juros"},
    {"lblEspecieMoeda", "Espécie Moeda"},
    {"lblQuantidadeMoeda", "Quantidade Moeda "},
    {"lblValorMoeda", "xValor"},
};
}  // namespace

TBoleto104::TBoleto104() : TBoletoForm(QStringLiteral("Boleto104"))
{
    QRSubDetail1->Height = 103.2;
    bandDetalhe->Height = 100.5;
    MontaPartes();

    // The payer's receipt: the small title over the digitable line.
    Controle(QStringLiteral("txtLinhaDigitavel"))->Name = QStringLiteral("txtLinhaDigitavel4");
    // After the rename the label answers only to txtLinhaDigitavel4, so the later lookups use that
    // name.
    Label(QStringLiteral("txtLinhaDigitavel4"))->Top = RpPixels(13);
    Label(QStringLiteral("txtLinhaDigitavel4"))->Font.Size = 11;
    Rotulo(QRSubDetail1, QStringLiteral("lblReciboPagador"), 528, 1, 190, 10, 6, true, QStringLiteral("Recibo do Pagador"), taRightJustify);
    MontaRodapes(5.6, 109.3, 13.2);
    // The cheque note moves up to leave room for the bank's service lines under it.
    const double pe = QRSubDetail1->Height / RpPixels(1);
    // The cheque labels at pe - 48, pe - 39 and pe - 30 go to pe - 72, pe - 63 and pe - 54. The
    // last one then ends at pe - 45, so the memo at pe - 42 clears it and ends at pe - 12, above
    // the cut line at pe - 8.
    for (const auto& p : QRSubDetail1->Printables())
        if (dynamic_cast<TQRLabel*>(p.get()) && p->Top > RpPixels(pe - 50)) p->Top -= RpPixels(24);
    TQRMemo* sac = CriaMemo(QRSubDetail1, QStringLiteral("memSAC"), 100, pe - 42, 518, 30, 6);
    sac->Alignment = taCenter;
    sac->Lines = {QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)"),
                  QStringLiteral("Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 - Ouvidoria: 0800 725 7474"),
                  QStringLiteral("caixa.gov.br")};

    for (TFaixaBoleto f : {fbRecibo, fbRegistro, fbCompensacao}) {
        RemoveControle(NomeNaFaixa(f, QStringLiteral("lblCIP")));
        // MontaFicha spells this one box txtCip2 on the registration slip; the usual suffix rule
        // would give txtCIP2, which no control has.
        RemoveControle(f == fbRegistro ? QStringLiteral("txtCip2") : NomeNaFaixa(f, QStringLiteral("txtCIP")));
        for (const auto& [nome, caption] : kCaptions104) Label(NomeNaFaixa(f, QString::fromUtf8(nome)))->Caption = QString::fromUtf8(caption);
    }
    for (TFaixaBoleto f : {fbEntrega, fbRecibo, fbRegistro, fbCompensacao}) Logo(Faixa(f), QString::fromUtf8(kLogos104[f]), QStringLiteral("CAIXA"));
}

QStringList TBoleto104::LogosDaFaixa(TFaixaBoleto f) const { return {QString::fromUtf8(kLogos104[f])}; }

QString TBoleto104::LogoDoBanco(TFaixaBoleto f, const QString&) const { return QString::fromUtf8(kLogos104[f]); }
