// Banco Real ABN AMRO: the "digitão" over nosso número, branch and account.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco356 final : public TgbBancoBase {
public:
    TgbBanco356() : TgbBancoBase("356", Arquivos::Erro) {}

    QString GetNomeBanco() const override { return QStringLiteral("Banco Real ABN AMRO"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        const Valores v(t);
        // The number enters in 15 places here but in 13 in the free field, which therefore
        // computes its own digit instead of calling this method.
        return M10(N(v.NN, 15) + N(v.Ag, 4) + N(v.Conta, 7));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        const QString ag = Num(v.Ag, 4, "Agência");
        const QString conta = Num(v.Conta, 7, "Conta");
        const QString nn = Num(v.NN, 13, "Nosso número");
        // The widths 4 + 7 + 1 + 13 make 25. The check digit stands between account and number,
        // but its input begins with the number.
        return ag + conta + M10(nn + ag + conta) + nn;
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        // The character after the dash is not an account digit: it also covers the nosso número,
        // so it can differ between two titles of the same account.
        agCod = N(v.Ag, 4) + QLatin1Char('/') + N(v.Conta, 7) + QLatin1Char('-') + M10(N(v.NN, 7) + N(v.Ag, 4) + N(v.Conta, 7));
        nossoNumero = N(v.NN, 7);
        carteira = N(v.Cart, 2);
        especie = QStringLiteral("DM");
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco356)
