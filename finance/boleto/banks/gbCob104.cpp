// Caixa Econômica Federal: the 17-digit nosso número spread over the free field,
// which ends with its own check digit.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco104 final : public TgbBancoBase {
public:
    TgbBanco104() : TgbBancoBase("104", Arquivos::Layout) {}

    QString GetNomeBanco() const override { return QStringLiteral("Caixa Econ. Federal"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        return M11(N(t.NossoNumero, 17), 9);
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        const QString c = v.Ced7 ? QString(Num(v.Ced, 7, "Código do cedente"))
                                 : QString(Num(v.Ced, 6, "Código do cedente") + Num(v.DCed, 1, "Dígito do código do cedente"));
        const QString n = Num(v.NN, 17, "Nosso número");
        const QString s = c + Chars(n, 3, 3) + Chars(n, 1, 1) + Chars(n, 6, 3) + Chars(n, 2, 1) + Chars(n, 9, 9);
        return s + M11(s, 9);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        agCod = N(v.Ag, 4) + QLatin1Char('/') + N(v.Ced, v.Ced7 ? 7 : 6) + QLatin1Char('-') + v.DCed;
        nossoNumero = N(v.NN, 17) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = X(v.Cart, 2);
        especie = EspecieCaixa(v.Esp);
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco104)
