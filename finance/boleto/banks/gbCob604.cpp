// Banco Industrial do Brasil: digit and free field of bank 246.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco604 final : public TgbBancoFamilia246 {
public:
    TgbBanco604() : TgbBancoFamilia246("604", Arquivos::Erro, QStringLiteral("BANCO INDUSTRIAL DO BRASIL"), true) {}

    // Replaces the family's slip layout; digit and free field stay inherited.
    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        const QString dv = CalcularDigitoNossoNumero(t);
        // Branch and payee code are each followed by their digit without a separator. Holding each
        // digit to one place keeps the parts at fixed widths, 5 and 9, so a reader can still tell
        // where the digit stands.
        agCod = N(v.Ag, 4) + N(v.DAg, 1) + QLatin1Char('/') + N(v.Ced, 8) + N(v.DCed, 1);
        nossoNumero = N(v.Ag, 4) + N(v.DAg, 1) + QLatin1Char('/') + N(v.Cart, 3) + QLatin1Char('/') + N(v.NN, 10) + QLatin1Char('-') + dv;
        carteira = N(v.Cart, 3);
        especie = QStringLiteral("DM");
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco604)
