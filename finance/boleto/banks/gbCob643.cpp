// Banco Pine: digit and free field of bank 246.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco643 final : public TgbBancoFamilia246 {
public:
    TgbBanco643() : TgbBancoFamilia246("643", Arquivos::Erro, QStringLiteral("Banco Pine S/A")) {}

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        const QString dv = CalcularDigitoNossoNumero(t);
        // Neither the branch digit nor the payee digit is printed for this bank.
        agCod = N(v.Ag, 4) + QLatin1Char('/') + N(v.Ced, 7);
        // The check digit follows the ten-place number without a dash, unlike the family's layout,
        // so the last part reads as eleven characters. The digit itself is inherited.
        nossoNumero = N(v.Ag, 4) + QLatin1Char('/') + N(v.Cart, 3) + QLatin1Char('/') + N(v.NN, 10) + dv;
        carteira = N(v.Cart, 3);
        especie = QStringLiteral("DM");
        uso = v.Uso;
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco643)
