// Sicredi: cooperative, post and payee code in the digit and the free field, which
// ends with its own check digit.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco748 final : public TgbBancoCampoLivre<TgbBanco748> {
public:
    TgbBanco748() : TgbBancoCampoLivre("748", Arquivos::Falso) {}

    // The payee code, or the account when the code is zeros.
    static Digitos K(const Valores& v)
    {
        const Digitos k = N(v.Ced, 5);
        return k.SoZeros() ? N(v.Conta, 5) : k;
    }

    QString GetNomeBanco() const override { return QStringLiteral("SICREDI"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override { return DigitoNossoNumero(Valores(t)); }
    static QString DigitoNossoNumero(const Valores& v)
    {
        return M11(N(v.Ag, 4) + N(v.Posto, 2) + K(v) + N(v.NN, 8), 9);
    }

    template <class Saida> auto CampoLivre(const Valores& v, Saida saida) const
    {
        const Digitos k = N(v.Ced, 5).SoZeros() ? Num(v.Conta, 5, "Conta") : Num(v.Ced, 5, "Código do cedente");
        const Digitos nn = Num(v.NN, 8, "Nosso número");
        const QString dv = DigitoNossoNumero(v);
        // The number and its digit fill 9 places exactly, as N would leave them.
        const auto juntos = Juntos((v.Reg == 1 ? QStringLiteral("1") : QStringLiteral("3")) + Num(v.Cart, 1, "Carteira")
                                   + nn + dv + Num(v.Ag, 4, "Agência") + Num(v.Posto, 2, "Posto da agência") + k
                                   + QStringLiteral("10"));
        const QStringView campo(juntos.data(), juntos.size());
        return saida(campo + TextoDoNumero(ValorModulo11(campo, 9, false)));
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        agCod = N(v.Ag, 4) + QLatin1Char('.') + v.Posto + QLatin1Char('.') + N(v.Ced, 5);
        nossoNumero = N(First(v.NN, 2), 2) + QLatin1Char('/') + N(Chars(v.NN, 3, 6).toString(), 6) + QLatin1Char('-')
                    + CalcularDigitoNossoNumero(t);
        carteira = N(v.Cart, 3);
        especie = QStringLiteral("DM");
        if (!Trim(v.Uso).isEmpty()) uso = N(v.Uso, 7);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco748)
