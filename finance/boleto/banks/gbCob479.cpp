// BankBoston.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco479 final : public TgbBancoBase {
public:
    TgbBanco479() : TgbBancoBase("479", Arquivos::Erro) {}

    QString GetNomeBanco() const override { return QStringLiteral("Bank Boston"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        // Computed over the eight-place form of the number, not over the 14 places that the free
        // field carries.
        return M11(N(t.NossoNumero, 8), 9);
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        // The widths 9 + 14 + 1 + 1 make 25. Branch and account do not appear; the payee code
        // identifies the account holder's side.
        return Num(v.Ced, 9, "Código do cedente") + Num(v.NN, 14, "Nosso número") + CalcularDigitoNossoNumero(t)
             + QStringLiteral("8");
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        // Branch and payee code are printed as stored, without padding, so the length of this text
        // varies.
        agCod = v.Ag + QLatin1Char('/') + v.Ced;
        nossoNumero = B(v.NN, 14) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = X(v.Cart, 3);
        especie = QStringLiteral("DM");
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco479)
