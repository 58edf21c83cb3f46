// Banestes: a two-digit nosso-número check and the ASBACE key as the free field.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

// From the rightmost digit leftwards weights 2, 1, ...; products above 9 less 9.
int CalcularDigito1ChaveAsbace(const QString& s)
{
    int soma = 0, peso = 2;
    for (int i = s.size() - 1; i >= 0; --i) {
        int p = (s.at(i).unicode() - '0') * peso;
        if (p > 9) p -= 9;
        soma += p;
        peso = peso == 2 ? 1 : 2;
    }
    const int r = soma % 10;
    return r == 0 ? 0 : 10 - r;
}

// A remainder of 1 raises the first digit (9 becomes 0) and the step runs again.
QString CalcularDigito2ChaveAsbace(const QString& s, int d1)
{
    for (;;) {
        const int r = R11(s + QString::number(d1), 7);
        if (r == 1) {
            d1 = (d1 + 1) % 10;
            continue;
        }
        return QString::number(d1) + QString::number(r == 0 ? 0 : 11 - r);
    }
}

QString CalcularDigitosChaveAsbace(const QString& s)
{
    return CalcularDigito2ChaveAsbace(s, CalcularDigito1ChaveAsbace(s));
}

class TgbBanco021 final : public TgbBancoBase {
public:
    TgbBanco021() : TgbBancoBase("021", Arquivos::Erro) {}

    QString GetNomeBanco() const override { return QStringLiteral("BANESTES"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        const QString nn = N(t.NossoNumero, 8);
        const QString d1 = M11(nn, 9);
        return d1 + M11(nn + d1, 10);
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        // The key takes the first 11 characters of account and digit: the layout's own cut.
        const QString s = Num(v.NN, 8, "Nosso número") + Num(First(v.Conta + v.DConta, 11), 11, "Conta")
                        + QStringLiteral("4") + QStringLiteral("021");
        return s + CalcularDigitosChaveAsbace(s);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        agCod = N(v.Ag, 4) + QLatin1Char('/') + N(v.Ced, 11) + QLatin1Char('-') + v.DCed;
        nossoNumero = N(v.NN, 8) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = N(v.Cart, 2);
        especie = QStringLiteral("DM");
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco021)
