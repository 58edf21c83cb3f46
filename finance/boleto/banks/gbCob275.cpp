// Banco Real.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

// Supplies the number digit, the bar code's free field and the printed texts for bank 275. The
// digit depends on branch and account as well as on the nosso número, so it has to be calculated
// again if the title moves to another account.
class TgbBanco275 final : public TgbBancoBase {
public:
    TgbBanco275() : TgbBancoBase("275", Arquivos::Erro) {}

    QString GetNomeBanco() const override { return QStringLiteral("Banco Real S.A."); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        const Valores v(t);
        // The digit is taken over 26 positions in this order: 15 of number, 4 of branch and 7 of
        // account.
        return M10(N(v.NN, 15) + N(v.Ag, 4) + N(v.Conta, 7));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        // The number has 13 positions here, against 15 in the digit and in print, since 4 + 7 + 1
        // + 13 fills the 25 of the free field.
        return Num(v.Ag, 4, "Agência") + Num(v.Conta, 7, "Conta") + Num(v.DConta, 1, "Dígito da conta")
             + Num(v.NN, 13, "Nosso número");
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        agCod = N(v.Ag, 4) + QLatin1Char('/') + N(v.Conta, 7) + QLatin1Char('-') + v.DConta;
        nossoNumero = N(v.NN, 15) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = N(v.Cart, 1);
        especie = QString();
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco275)
