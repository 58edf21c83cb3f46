// Caixa Econômica Federal: the 17-digit nosso número spread over the free field,
// which ends with its own check digit.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

// Supplies the number digit, the bar code's free field and the printed texts for bank 104. The
// free field is put together as 24 positions first, because its closing digit is calculated over
// exactly that text.
class TgbBanco104 final : public TgbBancoCampoLivre<TgbBanco104> {
public:
    TgbBanco104() : TgbBancoCampoLivre("104", Arquivos::Layout) {}

    QString GetNomeBanco() const override { return QStringLiteral("Caixa Econ. Federal"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        return M11(N(t.NossoNumero, 17), 9);
    }

    template <class Saida> auto CampoLivre(const Valores& v, Saida saida) const
    {
        // A seven-digit payee code stands alone, and a six-digit one is followed by its digit, so
        // either way this part fills seven positions.
        const Digitos ced = Num(v.Ced, v.Ced7 ? 7 : 6, "Código do cedente");
        const QString dced = v.Ced7 ? QString() : QString(Num(v.DCed, 1, "Dígito do código do cedente"));
        // The number 12345678901234567 goes in as 345, 1, 678, 2 and 901234567. With the seven
        // payee positions that makes 24.
        const Digitos n = Num(v.NN, 17, "Nosso número");
        QChar b[17];
        const QStringView nn = n.Em(b);
        // The payee code and the number's pieces in the bank's order.
        const auto juntos = Juntos(ced + dced + nn.mid(2, 3) + nn.mid(0, 1) + nn.mid(5, 3) + nn.mid(1, 1) + nn.mid(8, 9));
        // The view points into juntos, which therefore has to stay alive until saida has returned.
        const QStringView s(juntos.data(), juntos.size());
        return saida(s + TextoDoNumero(ValorModulo11(s, 9, false)));
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        agCod = N(v.Ag, 4) + QLatin1Char('/') + N(v.Ced, v.Ced7 ? 7 : 6) + QLatin1Char('-') + v.DCed;
        nossoNumero = N(v.NN, 17) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = X(v.Cart, 2);
        especie = EspecieCaixa(v.Esp);
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco104)
