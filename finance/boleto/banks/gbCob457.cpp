// UY3: the "P" digit over portfolio and nosso número (the family of bank 329).
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco457 final : public TgbBancoFamilia329 {
public:
    TgbBanco457() : TgbBancoFamilia329("457", Arquivos::Falso, QStringLiteral("UY3")) {}

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        // Both digits are appended as they stand, so an empty one leaves its dash with nothing
        // after it.
        agCod = N(v.Ag, 4) + QLatin1Char('-') + v.DAg + QLatin1Char('/') + N(v.Ced, W7(v.Ced)) + QLatin1Char('-') + v.DCed;
        // Portfolio in two places and number in eleven are the very values the inherited digit is
        // computed over, so the printed text shows its whole input.
        nossoNumero = N(v.Cart, 2) + QLatin1Char('/') + N(v.NN, 11) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = N(v.Cart, 2);
        especie = QStringLiteral("DM");
        uso = v.Uso;
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco457)
