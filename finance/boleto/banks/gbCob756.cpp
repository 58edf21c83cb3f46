// Sicoob: the 3197 weights of the nosso-número digit and the instalment at the end
// of the free field.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

// Agency (4), payee code with its digit (10) and nosso número (7), weighted from the
// left by 3, 1, 9, 7, ...; 11 - remainder, 0 for remainders 0 and 1.
template <typename A, typename C, typename Nn>
QString CalcularModulo11Peso3197(const A& agencia, const C& cedente, const Nn& nossoNumero)
{
    // The weight depends on the position from the left, so the three parts must come in at their
    // full widths; a missing zero would shift the weights of what follows.
    static const int pesos[4] = {3, 1, 9, 7};
    const auto juntos = Juntos(agencia + cedente + nossoNumero);
    const QStringView s(juntos.data(), juntos.size());
    (void)ValorModulo10(s); // every character must be a digit
    // Subtracting '0' gives a digit's value because the call above has ruled out other characters.
    // With agency 0001, code 0000000010 and number 0000005 the sum is 7 + 3 + 15 = 25, the
    // remainder 3 and the digit 8.
    int soma = 0;
    for (int i = 0; i < s.size(); ++i) soma += (s.at(i).unicode() - '0') * pesos[i % 4];
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit one place.
    return TextoDoNumero(r <= 1 ? 0 : 11 - r);
}

class TgbBanco756 final : public TgbBancoCampoLivre<TgbBanco756> {
public:
    TgbBanco756() : TgbBancoCampoLivre("756", Arquivos::Falso) {}

    QString GetNomeBanco() const override { return QStringLiteral("SICOOB"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override { return DigitoNossoNumero(Valores(t)); }
    static QString DigitoNossoNumero(const Valores& v)
    {
        // Nine places of payee code and one of its digit form the ten places the weights expect.
        return CalcularModulo11Peso3197(N(v.Ag, 4), N(N(v.Ced, 9) + N(v.DCed, 1), 10), N(v.NN, 7));
    }

    template <class Saida> auto CampoLivre(const Valores& v, Saida saida) const
    {
        // The portfolio goes in twice, in one place and then in two. The widths 1 + 4 + 2 + 6 + 1
        // + 7 + 1 + 3 make 25.
        return saida(Num(v.Cart, 1, "Carteira") + Num(v.Ag, 4, "Agência") + Num(v.Cart, 2, "Carteira")
                     + Num(RemoverZerosEsquerda(v.Ced), 6, "Código do cedente")
                     + Num(v.DCed, 1, "Dígito do código do cedente") + Num(v.NN, 7, "Nosso número")
                     + N(DigitoNossoNumero(v), 1) + Z(v.Parcela, 3));
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        agCod = N(v.Ag, 4) + QLatin1Char('/') + N(RemoverZerosEsquerda(v.Ced), 6) + v.DCed;
        nossoNumero = N(v.NN, 7);
        // The flag affects the printed slip alone; the free field contains the digit either way.
        if (v.ImpDig == 1) nossoNumero += QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = N(v.Cart, 1);
        especie = QStringLiteral("DM");
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco756)
