/*
 * Builds the common slip layout through the base class, then swaps each part's bank name label for
 * a logo and puts an empty key label under a shortened instructions memo. The base steps come
 * first because the changes find controls by name, and Controle throws when a name is missing.
 */
#include "finance/boleto/forms/gbBoleto021.h"

namespace {
const char* const kLogos021[] = {"imgNomeBancoEntregaBanestes", "imgNomeBancoBanestes1", "imgNomeBancoBanestes2", "imgNomeBancoBanestes3"};
}  // namespace

TBoleto021::TBoleto021() : TBoletoForm(QStringLiteral("Boleto021"))
{
    MontaPartes();
    TitulosReciboPagador();
    MontaRodapes(0, 109.8, 13.0);

    // The bank's logo stands in every part; there is no name label.
    for (TFaixaBoleto f : {fbEntrega, fbRecibo, fbRegistro, fbCompensacao}) {
        RemoveControle(NomeNaFaixa(f, QStringLiteral("txtNomeBanco")));
        Logo(Faixa(f), QString::fromUtf8(kLogos021[f]), QStringLiteral("Banestes"));
    }
    // Under each slip's shortened instructions, the ASBACE key.
    const char* const asbace[] = {"txtChaveASBACE1", "txtChaveASBACE2", "txtChaveASBACE3"};
    int i = 0;
    for (TFaixaBoleto f : {fbRecibo, fbRegistro, fbCompensacao}) {
        const double dy = f == fbRegistro ? -2 : 0;
        TQRMemo* m = Memo(NomeNaFaixa(f, QStringLiteral("txtInstrucoes")));
        m->Height = 25.0;
        // The memo's Height is in the band's unit, so dividing by RpPixels(1) brings it back to
        // grid units and the key sits one unit below the memo.
        Rotulo(Faixa(f), QString::fromUtf8(asbace[i++]), 4, 154 + dy + 25.0 / RpPixels(1) + 1, 520, 9, 6, true, QString());
        Label(NomeNaFaixa(f, QStringLiteral("lblLocalPagamento")))->Caption =
            QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)");
    }
}

QStringList TBoleto021::LogosDaFaixa(TFaixaBoleto f) const { return {QString::fromUtf8(kLogos021[f])}; }

QString TBoleto021::LogoDoBanco(TFaixaBoleto f, const QString&) const { return QString::fromUtf8(kLogos021[f]); }
