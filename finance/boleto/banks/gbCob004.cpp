// Banco do Nordeste.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

// Supplies the number digit, the bar code's free field and the printed texts for bank 004. The
// nosso número is taken at seven positions throughout, and its digit comes from one method that
// both the bar code and the printed number call.
class TgbBanco004 final : public TgbBancoBase {
public:
    TgbBanco004() : TgbBancoBase("004", Arquivos::Erro) {}

    QString GetNomeBanco() const override { return QStringLiteral("BANCO DO NORDESTE"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        return M11(N(t.NossoNumero, 7), 9);
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        // The pieces add up to the 25 positions of the free field: 4 + 7 + 1 + 7 + 1 + 2 and the
        // three closing zeros. A change to one width must be balanced by another.
        return Num(v.Ag, 4, "Agência") + Num(v.Conta, 7, "Conta") + Num(v.DConta, 1, "Dígito da conta")
             + Num(v.NN, 7, "Nosso número") + N(CalcularDigitoNossoNumero(t), 1) + Num(v.Cart, 2, "Carteira")
             + QStringLiteral("000");
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        // The printed text shows the payee code, while the free field above carries the account
        // and its digit.
        agCod = N(v.Ag, 4) + QLatin1Char('-') + v.DAg + QLatin1Char('/') + N(v.Ced, 7) + QLatin1Char('-') + v.DCed;
        nossoNumero = N(v.NN, 7) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = N(v.Cart, 2);
        especie = QStringLiteral("DM");
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco004)
