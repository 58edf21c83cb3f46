// Banco Rural: the weighted modulo-10 digit over branch, contract and nosso número.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco453 final : public TgbBancoBase {
public:
    TgbBanco453() : TgbBancoBase("453", Arquivos::Erro) {}

    QString GetNomeBanco() const override { return QStringLiteral("BANCO RURAL"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        const Valores v(t);
        // Branch, contract type, contract number, contract digit and nosso número are joined in
        // fixed widths, 21 places in all, so that a short value does not shift its neighbours.
        const int p = P10(N(v.Ag, 4) + N(v.TpCtr, 2) + N(v.NCtr, 7) + N(v.DCtr, 1) + N(v.NN, 7));
        // A remainder of 3 gives 7. Zero needs its own case, since 10 - 0 would yield two
        // characters.
        return QString::number(p == 0 ? 0 : 10 - p);
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        // The branch is first brought to three places by N, and Num then checks that form; the
        // digit above uses four. The widths 1 + 3 + 2 + 7 + 1 + 7 + 1 + 3 make 25.
        return QStringLiteral("0") + Num(N(v.Ag, 3), 3, "Agência") + Num(v.TpCtr, 2, "Tipo de contrato")
             + Num(v.NCtr, 7, "Número do contrato") + Num(v.DCtr, 1, "Dígito do contrato")
             + Num(v.NN, 7, "Nosso número") + N(CalcularDigitoNossoNumero(t), 1) + QStringLiteral("000");
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        agCod = N(v.Ag, 4) + QLatin1Char(' ') + N(v.TpConta, 2) + QLatin1Char('.') + N(v.Conta, 7) + QLatin1Char('-') + v.DConta;
        nossoNumero = N(v.NN, 7) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        // Fixed text: the title's own portfolio is not consulted.
        carteira = QStringLiteral("CV");
        especie = QStringLiteral("DM");
        uso = N(v.Uso, 10);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco453)
