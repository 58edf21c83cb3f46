// QI SCD: the "P" digit over portfolio and nosso número (the family of bank 329).
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

// The inherited digit works on the portfolio in two places plus the number in eleven, so the
// three-place portfolio printed here is for display and takes no part in it.
class TgbBanco329 final : public TgbBancoFamilia329 {
public:
    TgbBanco329() : TgbBancoFamilia329("329", Arquivos::Falso, QStringLiteral("QI SCD")) {}

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        agCod = N(v.Ag, 4) + QLatin1Char('/') + N(v.Ced, W7(v.Ced)) + QLatin1Char('-') + v.DCed;
        nossoNumero = N(First(v.NN, 11), 11) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = N(v.Cart, 3);
        especie = QStringLiteral("DM");
        // A blank bank-use text leaves uso as the caller passed it, so the caller's starting value
        // shows through.
        if (!Trim(v.Uso).isEmpty()) uso = N(v.Uso, 7);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco329)
