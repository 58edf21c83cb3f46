// Daycoval.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco707 final : public TgbBancoBase {
public:
    // With Arquivos::Falso, GerarRemessa and LerRetorno return false at once instead of throwing.
    TgbBanco707() : TgbBancoBase("707", Arquivos::Falso) {}

    QString GetNomeBanco() const override { return QStringLiteral("DAYCOVAL"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        const Valores v(t);
        // The same formula as DigitoFamilia246, but written out here: this class does not derive
        // from that family, so changes there do not reach it.
        return M10(N(v.Ag, 4) + N(v.Cart, 3) + N(v.NN, 10));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        const QString ag = Num(v.Ag, 4, "Agência");
        const QString cart = Num(v.Cart, 3, "Carteira");
        const QString nn = Num(v.NN, 10, "Nosso número");
        // The convênio is part of the field but not of the digit's input. The widths 4 + 3 + 7 +
        // 10 + 1 make 25.
        return ag + cart + Num(v.Conv, 7, "Convênio") + nn + M10(ag + cart + nn);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        agCod = N(v.Ag, 4) + QLatin1Char('-') + v.DAg + QLatin1Char('/') + N(v.Ced, 7) + QLatin1Char('-') + v.DCed;
        // DAg is appended as stored, so an empty branch digit shortens the first part.
        nossoNumero = N(v.Ag, 4) + v.DAg + QLatin1Char('/') + N(v.Cart, 3) + QLatin1Char('/') + N(v.NN, 10)
                    + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = N(v.Cart, 3);
        especie = QStringLiteral("DM");
        uso = v.Uso;
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco707)
