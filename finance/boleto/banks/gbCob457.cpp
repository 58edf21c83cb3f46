// UY3: the "P" digit over portfolio and nosso número.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco457 final : public TgbBancoBase {
public:
    TgbBanco457() : TgbBancoBase("457", Arquivos::Falso) {}

    QString GetNomeBanco() const override { return QStringLiteral("UY3"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        return RegraP(N(t.Carteira, 2) + N(t.NossoNumero, 11));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        return Num(v.Ag, 4, "Agência") + Num(v.Cart, 2, "Carteira") + Num(v.NN, 11, "Nosso número")
             + Num(v.Conta, 7, "Conta") + QStringLiteral("0");
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        agCod = N(v.Ag, 4) + QLatin1Char('-') + v.DAg + QLatin1Char('/') + N(v.Ced, W7(v.Ced)) + QLatin1Char('-') + v.DCed;
        nossoNumero = N(v.Cart, 2) + QLatin1Char('/') + N(v.NN, 11) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = N(v.Cart, 2);
        especie = QStringLiteral("DM");
        uso = v.Uso;
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco457)
