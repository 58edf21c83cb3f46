// Banco Indusval: the company's code at the bank in the free field.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco653 final : public TgbBancoBase {
public:
    // With Arquivos::Layout the base class looks up the file routines under "653" and throws if
    // none is found.
    TgbBanco653() : TgbBancoBase("653", Arquivos::Layout) {}

    QString GetNomeBanco() const override { return QStringLiteral("Banco Indusval S. A. - Voiter"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        // This digit goes into neither the free field nor the slip below; both carry the number
        // alone.
        return M10(N(t.NossoNumero, 8));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        // The widths 5 + 8 + 8 + 4 make 25. The payee is identified by Emp, so branch, account and
        // payee code are not needed for the bar code.
        return QStringLiteral("30000") + Num(v.NN, 8, "Nosso número") + Num(v.Emp, 8, "Código da empresa no banco")
             + QStringLiteral("0000");
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        agCod = N(v.Ag, 4) + QLatin1Char('/') + N(v.Ced, 9) + QLatin1Char('-') + v.DCed;
        nossoNumero = N(v.NN, 8);
        carteira = N(v.Cart, 3);
        especie = QStringLiteral("DM");
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco653)
