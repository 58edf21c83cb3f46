// Banco Safra.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco422 final : public TgbBancoBase {
public:
    TgbBanco422() : TgbBancoBase("422", Arquivos::Erro) {}

    QString GetNomeBanco() const override { return QStringLiteral("Banco Safra"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        // The digit depends on the number alone, in eight places; branch and account do not enter.
        return V11(N(t.NossoNumero, 8), 9);
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        // The widths 1 + 5 + 8 + 1 + 8 + 1 + 1 make 25. The place after the account holds DCed,
        // the digit of the payee code. The nosso número digit is put through N to hold it to one
        // place.
        return QStringLiteral("7") + Num(v.Ag, 5, "Agência") + Num(v.Conta, 8, "Conta")
             + Num(v.DCed, 1, "Dígito do código do cedente") + Num(v.NN, 8, "Nosso número")
             + N(CalcularDigitoNossoNumero(t), 1) + QStringLiteral("2");
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        // The slip shows the payee code, whereas the free field carries the account.
        agCod = N(v.Ag, 5) + QLatin1Char('/') + N(v.Ced, 8) + QLatin1Char('-') + N(v.DCed, 1);
        nossoNumero = N(v.NN, 8) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = N(v.Cart, 2);
        especie = QStringLiteral("DM");
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco422)
