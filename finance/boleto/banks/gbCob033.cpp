// Santander: the 12-digit nosso número when it is longer than seven characters.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

// Supplies the number digit, the bar code's free field and the printed texts for bank 033. Largura
// picks a short or long nosso número from the length of the text given, and the digit, the free
// field and the print all follow that choice.
class TgbBanco033 final : public TgbBancoCampoLivre<TgbBanco033> {
public:
    TgbBanco033() : TgbBancoCampoLivre("033", Arquivos::Erro) {}

    // Seven characters or fewer use width 7, and eight or more use width 12, so a number of eight
    // characters is already treated as long.
    static int Largura(const Valores& v) { return v.NN.size() > 7 ? 12 : 7; }

    QString GetNomeBanco() const override { return QStringLiteral("Santander"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        const Valores v(t);
        return M11(N(v.NN, Largura(v)), 9);
    }

    template <class Saida> auto CampoLivre(const Valores& v, Saida saida) const
    {
        const int n = Largura(v);
        const Digitos nn = Num(v.NN, n, "Nosso número");
        // This is the same calculation as CalcularDigitoNossoNumero, repeated because only the
        // values are at hand here and not the title. The two must change together, or the bar code
        // and the printed number would carry different digits.
        const QString dv = M11(N(v.NN, n), 9);
        const Digitos cart = Num(v.Cart, 3, "Carteira");
        const Digitos ced = Num(v.Ced, 7, "Código do cedente");
        if (n == 12) return saida(QStringLiteral("9") + ced + nn + dv + QStringLiteral("0") + cart);
        // Five zeros make up for the shorter number: 1 + 7 + 5 + 7 + 1 + 1 + 3 gives 25 positions,
        // as does 1 + 7 + 12 + 1 + 1 + 3 above.
        return saida(QStringLiteral("9") + ced + QStringLiteral("00000") + nn + dv + QStringLiteral("0") + cart);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        agCod = N(v.Ag, 4) + QLatin1Char('/') + N(v.Ced, v.Ced.size() > 7 ? 9 : 7);
        nossoNumero = N(v.NN, Largura(v)) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = N(v.Cart, 3);
        especie = QStringLiteral("DM");
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco033)
