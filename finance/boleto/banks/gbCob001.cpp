// Banco do Brasil: the 17-digit nosso número of seven-digit agreements, the
// 11-digit one otherwise.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

// Supplies the number digit, the bar code's free field and the printed texts for bank 001. The
// length of the agreement decides the width of the nosso número, and all three take that width
// from Largura so that they agree. The base class receives this class as its parameter because
// CampoLivre is a member template and cannot be virtual.
class TgbBanco001 final : public TgbBancoCampoLivre<TgbBanco001> {
public:
    TgbBanco001() : TgbBancoCampoLivre("001", Arquivos::Erro) {}

    // Any agreement that is not exactly seven characters long, an empty one included, gives the
    // 11-digit width.
    static int Largura(const Valores& v) { return v.Conv.size() == 7 ? 17 : 11; }

    QString GetNomeBanco() const override { return QStringLiteral("Banco do Brasil SA"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        const Valores v(t);
        return M11(N(v.NN, Largura(v)), 9);
    }

    template <class Saida> auto CampoLivre(const Valores& v, Saida saida) const
    {
        // Both branches fill the 25 positions of the free field: 6 + 17 + 2 here and 11 + 4 + 8 +
        // 2 below. Branch and payee code appear only in the shorter-number form.
        if (Largura(v) == 17)
            return saida(QStringLiteral("000000") + Num(v.NN, 17, "Nosso número") + Num(v.Cart, 2, "Carteira"));
        return saida(Num(v.NN, 11, "Nosso número") + Num(v.Ag, 4, "Agência") + Num(v.Ced, 8, "Código do cedente")
                     + Num(v.Cart, 2, "Carteira"));
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        agCod = N(v.Ag, 4) + QLatin1Char('-') + v.DAg + QLatin1Char('/') + N(v.Ced, 8) + QLatin1Char('-') + v.DCed;
        nossoNumero = N(v.NN, Largura(v));
        // The digit is printed only when ImpDig is 1; otherwise the number stands alone.
        if (v.ImpDig == 1) nossoNumero += QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = N(v.Cart, 2);
        especie = QStringLiteral("DM");
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco001)
