// Banco Finaxis: the "P" digit over portfolio and nosso número.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

// Supplies the number digit, the bar code's free field and the printed texts for bank 094. The
// digit covers the portfolio as well as the nosso número, so the same number under another
// portfolio can have another digit.
class TgbBanco094 final : public TgbBancoBase {
public:
    TgbBanco094() : TgbBancoBase("094", Arquivos::Falso) {}

    QString GetNomeBanco() const override { return QStringLiteral("Banco FINAXIS"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        // The rule runs over 12 positions, two of portfolio followed by ten of number.
        return RegraP(N(t.Carteira, 2) + N(t.NossoNumero, 10));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        // The free field is 12 + 10 + 2 + 1 = 25 positions; the number's own digit is not part of
        // it.
        return Num(v.Ced, 12, "Código do cedente") + Num(v.NN, 10, "Nosso número") + Num(v.Cart, 2, "Carteira")
             + QStringLiteral("3");
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        agCod = N(v.Ag, 4) + QLatin1Char('-') + v.DAg + QLatin1Char('/') + N(v.Ced, W7(v.Ced)) + QLatin1Char('-') + v.DCed;
        nossoNumero = N(First(v.NN, 10), 10) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = N(v.Cart, 2);
        especie = QStringLiteral("DM");
        // When the field is blank, uso is not assigned at all and keeps whatever the caller passed
        // in.
        if (!Trim(v.Uso).isEmpty()) uso = N(v.Uso, 7);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco094)
