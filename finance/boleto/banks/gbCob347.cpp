// Sudameris.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

// The "indicação" variants share the code of their plain kind. A kind without a case here gives an
// empty string, so the slip shows no species rather than a wrong code.
QString EspecieSudameris(TEspecieDocumento e)
{
    switch (e) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao: return QStringLiteral("01");
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: return QStringLiteral("08");
    case edNotaSeguro: return QStringLiteral("03");
    case edRecibo: return QStringLiteral("05");
    default: return QString();
    }
}

class TgbBanco347 final : public TgbBancoBase {
public:
    TgbBanco347() : TgbBancoBase("347", Arquivos::Erro, true) {}

    QString GetNomeBanco() const override { return QStringLiteral("SUDAMERIS"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        // This digit covers portfolio and number. The free field and the slip below use a
        // different one, computed with M10 over number, branch and payee code.
        return M11(N(t.Carteira, 2) + N(t.NossoNumero, 6), 9);
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        const QString ag = Num(v.Ag, 4, "Agência");
        const QString ced = Num(v.Ced, 7, "Código do cedente");
        const QString nn = Num(v.NN, 13, "Nosso número");
        // The widths 4 + 7 + 1 + 13 add up to the 25 places of a free field. The digit is computed
        // with the number first, although the number is placed last.
        return ag + ced + M10(nn + ag + ced) + nn;
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        nossoNumero = N(v.NN, 13);
        // Same input order and widths as in the free field, so that slip and bar code show the
        // same digit.
        agCod = N(v.Ag, 4) + QLatin1Char('.') + N(v.Ced, 7) + QLatin1Char('.') + M10(N(v.NN, 13) + N(v.Ag, 4) + N(v.Ced, 7));
        carteira = X(v.Cart, 2);
        especie = EspecieSudameris(v.Esp);
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco347)
