// Santander: the 12-digit nosso número when it is longer than seven characters.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco033 final : public TgbBancoBase {
public:
    TgbBanco033() : TgbBancoBase("033", Arquivos::Erro) {}

    static int Largura(const Valores& v) { return v.NN.size() > 7 ? 12 : 7; }

    QString GetNomeBanco() const override { return QStringLiteral("Santander"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        const Valores v(t);
        return M11(N(v.NN, Largura(v)), 9);
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        const int n = Largura(v);
        const QString nn = Num(v.NN, n, "Nosso número");
        const QString fim = CalcularDigitoNossoNumero(t) + QStringLiteral("0") + Num(v.Cart, 3, "Carteira");
        const QString ced = QStringLiteral("9") + Num(v.Ced, 7, "Código do cedente");
        if (n == 12) return ced + nn + fim;
        return ced + QStringLiteral("00000") + nn + fim;
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        agCod = N(v.Ag, 4) + QLatin1Char('/') + N(v.Ced, v.Ced.size() > 7 ? 9 : 7);
        nossoNumero = N(v.NN, Largura(v)) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = N(v.Cart, 3);
        especie = QStringLiteral("DM");
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco033)
