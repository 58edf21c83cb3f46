// Itaú: the nosso-número digit over branch, account, portfolio and number, and the
// branch/account digit inside the free field.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

// Portfolios whose nosso-número digit the bank computes over portfolio and number
// alone, without branch and account.
bool CarteiraDigitoSemConta341(const QString& carteira)
{
    static const QStringList carteiras = {QStringLiteral("126"), QStringLiteral("131"), QStringLiteral("146"),
                                          QStringLiteral("150"), QStringLiteral("168")};
    return carteiras.contains(carteira);
}

// The digit over the formatted values (branch 4, account 5, portfolio 3, number 8).
QString DigitoNossoNumero341(const QString& ag, const QString& conta, const QString& cart, const QString& nn)
{
    return CarteiraDigitoSemConta341(cart) ? M10(cart + nn) : M10(ag + conta + cart + nn);
}

class TgbBanco341 final : public TgbBancoBase {
public:
    TgbBanco341() : TgbBancoBase("341", Arquivos::Layout) {}

    QString GetNomeBanco() const override { return QStringLiteral("Banco Itaú S.A."); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        const Valores v(t);
        return DigitoNossoNumero341(N(v.Ag, 4), N(v.Conta, 5), N(v.Cart, 3), N(v.NN, 8));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        const QString ag = Num(v.Ag, 4, "Agência");
        const QString conta = Num(v.Conta, 5, "Conta");
        const QString cart = Num(v.Cart, 3, "Carteira");
        const QString nn = Num(v.NN, 8, "Nosso número");
        return cart + nn + DigitoNossoNumero341(ag, conta, cart, nn) + ag + conta + M10(ag + conta) + QStringLiteral("000");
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
