// Citibank.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco745 final : public TgbBancoBase {
public:
    TgbBanco745() : TgbBancoBase("745", Arquivos::Erro) {}

    QString GetNomeBanco() const override { return QStringLiteral("CITIBANK"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        return M11(N(t.NossoNumero, 11), 9);
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        const QString nn = Num(v.NN, 11, "Nosso número");
        // The widths 1 + 3 + 9 + 11 + 1 make 25. The convênio is trimmed first, so spaces around
        // it do not count as content.
        return QStringLiteral("3") + Num(v.Cart, 3, "Carteira") + Num(Trim(v.Conv), 9, "Convênio") + nn + M11(nn, 9);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        // The convênio stands here in the place where other banks print the payee code.
        agCod = N(v.Ag, 4) + QLatin1Char('/') + N(Trim(v.Conv), 9);
        nossoNumero = N(v.NN, 10) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        // Two kinds have a text; for another kind especie keeps what the caller passed. The same
        // holds for carteira, which is not written at all.
        if (v.Esp == edDuplicataMercantil) especie = QStringLiteral("DM");
        else if (v.Esp == edDuplicataMercantialIndicacao) especie = QStringLiteral("DMI");
        (void)carteira;
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco745)
