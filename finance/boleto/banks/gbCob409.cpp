// Unibanco: the due date and two check digits inside the free field.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco409 final : public TgbBancoBase {
public:
    TgbBanco409() : TgbBancoBase("409", Arquivos::Erro) {}

    QString GetNomeBanco() const override { return QStringLiteral("UNIBANCO"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        // The same computation as d1 in the free field, so a change to one must be made to the
        // other.
        return M11(N(t.NossoNumero, 10), 9);
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        const QString nn = Num(v.NN, 10, "Nosso número");
        const QString d1 = M11(nn, 9);
        // The second digit covers the first, so d1 must be ready before it. The leading "1" is
        // part of the sum but is not written to the free field.
        const QString d2 = M11(QStringLiteral("1") + nn + d1, 9);
        // The parts take 2 + 6 + 4 + 1 + 10 + 1 + 1 = 25 places. The due date must be valid to
        // fill its six: 2024-03-05 gives "240305".
        return QStringLiteral("04") + v.Venc.ToQDate().toString(QStringLiteral("yyMMdd")) + Num(v.Ag, 4, "Agência")
             + Num(v.DAg, 1, "Dígito da agência") + nn + d1 + d2;
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        const QString dv = CalcularDigitoNossoNumero(t);
        agCod = B(v.Ag, 4) + QLatin1Char('-') + N(v.DAg, 1) + QLatin1Char('/') + N(v.Ced, 6) + QLatin1Char('-') + N(v.DCed, 1);
        // The slip does print the "1", and its last digit repeats the formula of d2.
        nossoNumero = QStringLiteral("1/") + N(v.NN, 10) + dv + QLatin1Char('/') + M11(QStringLiteral("1") + N(v.NN, 10) + dv, 9);
        carteira = X(v.Cart, 3);
        especie = QStringLiteral("DM");
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco409)
