// Itaú: the nosso-número digit over branch, account, portfolio and number, and the
// branch/account digit inside the free field.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

// Portfolios whose nosso-número digit the bank computes over portfolio and number
// alone, without branch and account.
bool CarteiraDigitoSemConta341(QStringView carteira)
{
    for (const char* c : {"126", "131", "146", "150", "168"})
        if (carteira == QLatin1String(c)) return true;
    return false;
}
bool CarteiraDigitoSemConta341(const Digitos& carteira)
{
    QChar buffer[3];
    return carteira.size() == 3 && CarteiraDigitoSemConta341(carteira.Em(buffer));
}

// The digit over the formatted values (branch 4, account 5, portfolio 3, number 8).
template <typename T> QString DigitoNossoNumero341(const T& ag, const T& conta, const T& cart, const T& nn)
{
    return CarteiraDigitoSemConta341(cart) ? M10(cart + nn) : M10(ag + conta + cart + nn);
}

class TgbBanco341 final : public TgbBancoCampoLivre<TgbBanco341> {
public:
    TgbBanco341() : TgbBancoCampoLivre("341", Arquivos::Layout) {}

    QString GetNomeBanco() const override { return QStringLiteral("Banco Itaú S.A."); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        const Valores v(t);
        return DigitoNossoNumero341(N(v.Ag, 4), N(v.Conta, 5), N(v.Cart, 3), N(v.NN, 8));
    }

    template <class Saida> auto CampoLivre(const Valores& v, Saida saida) const
    {
        const Digitos ag = Num(v.Ag, 4, "Agência");
        const Digitos conta = Num(v.Conta, 5, "Conta");
        const Digitos cart = Num(v.Cart, 3, "Carteira");
        const Digitos nn = Num(v.NN, 8, "Nosso número");
        return saida(cart + nn + DigitoNossoNumero341(ag, conta, cart, nn) + ag + conta + M10(ag + conta) + QStringLiteral("000"));
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        agCod = N(v.Ag, 4) + QLatin1Char('/') + N(v.Ced, 5) + QLatin1Char('-') + v.DCed;
        nossoNumero = N(v.Cart, 3) + QLatin1Char('/') + N(v.NN, 8) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = N(v.Cart, 3);
        especie = QStringLiteral("DM");
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco341)
