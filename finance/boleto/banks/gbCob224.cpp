// Banco Fibra: digit and free field of bank 246.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

// Prints bank 224 titles in their own format and inherits the number digit and the free field from
// the base it shares with bank 246. A change to that base therefore changes this bank's digit too.
class TgbBanco224 final : public TgbBancoFamilia246 {
public:
    TgbBanco224() : TgbBancoFamilia246("224", Arquivos::Falso, QStringLiteral("BANCO FIBRA")) {}

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        const QString dv = CalcularDigitoNossoNumero(t);
        agCod = N(v.Ag, 4) + QLatin1Char('/') + N(v.Ced, 9) + v.DCed;
        // Branch, portfolio and number are printed at widths 4, 3 and 10, parted by slashes, with
        // the digit after a hyphen.
        nossoNumero = N(v.Ag, 4) + QLatin1Char('/') + N(v.Cart, 3) + QLatin1Char('/') + N(v.NN, 10) + QLatin1Char('-') + dv;
        carteira = N(v.Cart, 3);
        especie = QStringLiteral("DM");
        uso = v.Uso;
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco224)
