// QI SCD: the "P" digit over portfolio and nosso número.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco329 final : public TgbBancoBase {
public:
    TgbBanco329() : TgbBancoBase("329", Arquivos::Falso) {}

    QString GetNomeBanco() const override { return QStringLiteral("QI SCD"); }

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
        agCod = N(v.Ag, 4) + QLatin1Char('/') + N(v.Ced, W7(v.Ced)) + QLatin1Char('-') + v.DCed;
        nossoNumero = N(First(v.NN, 11), 11) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = N(v.Cart, 3);
        especie = QStringLiteral("DM");
        if (!Trim(v.Uso).isEmpty()) uso = N(v.Uso, 7);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco329)
