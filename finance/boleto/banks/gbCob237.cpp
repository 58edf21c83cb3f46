// Bradesco, whose rules change with the correspondent bank of the account.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

// Supplies the number digit, the bar code's free field and the printed texts for bank 237. Each of
// the three looks at the trimmed correspondent bank code and picks its own case, so a new
// correspondent has to be considered in all of them. The account rule in Regra affects the printed
// texts only.
class TgbBanco237 final : public TgbBancoCampoLivre<TgbBanco237> {
public:
    TgbBanco237() : TgbBancoCampoLivre("237", Arquivos::Falso) {}

    QString GetNomeBanco() const override { return QStringLiteral("BRADESCO S.A."); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        const Valores v(t);
        const QString corr = Trim(v.Corr);
        // Each case is built to feed 13 positions to the rule: 2 + 2 + 9 for 320, 2 + 2 + 8 + 1
        // for 422, and 2 + 11 otherwise.
        QString s;
        if (corr == QLatin1String("320")) s = N(v.Cart, 2) + N(v.AgCorr, 2) + N(v.NN, 9);
        else if (corr == QLatin1String("422")) s = N(v.Cart, 2) + Ano2() + N(v.NN, 8) + V11(N(v.NN, 8), 9);
        else s = N(v.Cart, 2) + N(v.NN, 11);
        return RegraP(s);
    }

    template <class Saida> auto CampoLivre(const Valores& v, Saida saida) const
    {
        const QString corr = Trim(v.Corr);
        const Digitos ag = Num(v.Ag, 4, "Agência");
        const Digitos cart = Num(v.Cart, 2, "Carteira");
        // These two correspondents put the payee code where the other cases put the account.
        // Correspondent 320 has no case here and uses the last return, although its digit has a
        // rule of its own.
        if (corr == QLatin1String("229") || corr == QLatin1String("707"))
            return saida(ag + cart + Num(v.NN, 11, "Nosso número") + Num(v.Ced, 7, "Código do cedente") + QLatin1Char('0'));
        if (corr == QLatin1String("422")) {
            // Year, eight-digit number and its extra digit take 2 + 8 + 1 positions, the same 11
            // as the plain number, so the field stays at 25.
            const QString nn = Num(v.NN, 8, "Nosso número");
            return saida(ag + cart + Ano2() + nn + V11(nn, 9) + Num(v.Conta, 7, "Conta") + QLatin1Char('0'));
        }
        return saida(ag + cart + Num(v.NN, 11, "Nosso número") + Num(v.Conta, 7, "Conta") + QLatin1Char('0'));
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        const QString corr = Trim(v.Corr);
        const QString dv = CalcularDigitoNossoNumero(t);
        agCod = N(v.Ag, 4) + QLatin1Char('-') + v.DAg + QLatin1Char('/') + N(v.Ced, W7(v.Ced)) + QLatin1Char('-') + v.DCed;
        especie = QStringLiteral("DM");
        // This form needs both an empty correspondent and rule 1. An empty correspondent with
        // another rule prints like the general case below.
        if (corr.isEmpty() && v.Regra == 1) {
            nossoNumero = N(v.Cart, 3) + QLatin1Char('/') + N(First(v.NN, 4), 4) + QLatin1Char('/') + N(v.NN, 7)
                        + QLatin1Char('-') + dv;
            carteira = N(v.Cart, 3);
            if (!Trim(v.Uso).isEmpty()) uso = N(v.Uso, 7);
        } else if (corr != QLatin1String("422")) {
            nossoNumero = N(v.Cart, 2) + QLatin1Char('/') + N(v.NN, 11) + QLatin1Char('-') + dv;
            carteira = N(v.Cart, 2);
            uso = v.Uso;
        } else {
            nossoNumero = N(v.Cart, 2) + QLatin1Char('/') + Ano2() + N(v.NN, 8) + V11(v.NN, 9) + QLatin1Char('-') + dv;
            carteira = N(v.Cart, 2);
            // For correspondent 422 a blank field prints CIP130, and any other text is printed
            // trimmed.
            uso = Trim(v.Uso).isEmpty() ? QStringLiteral("CIP130") : Trim(v.Uso);
        }
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco237)
