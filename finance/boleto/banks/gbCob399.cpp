// HSBC: registered collection, and the unregistered one (CNR) that carries the
// payee code and the Julian due date.
#include "finance/boleto/banks/gbCob399.h"
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

// Declared in the header, hence outside the unnamed namespace. Both parts have a fixed width, so
// the result has four characters: 2020-12-31 is day 366 and gives "3660". Dates ten years apart
// can give the same text.
QString DataJuliano(TDateTime Data)
{
    const QDate d = Data.ToQDate();
    return QStringLiteral("%1%2").arg(d.dayOfYear(), 3, 10, QLatin1Char('0')).arg(d.year() % 10);
}

namespace {

class TgbBanco399 final : public TgbBancoCampoLivre<TgbBanco399> {
public:
    TgbBanco399() : TgbBancoCampoLivre("399", Arquivos::Erro) {}

    bool Publica(const QString& Metodo) const override
    {
        // Adds one name to those the base class answers for; the comparison is case-sensitive.
        return Metodo == QLatin1String("DataJuliano") || TgbBancoBase::Publica(Metodo);
    }

    QString GetNomeBanco() const override { return QStringLiteral("HSBC"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        // Registered titles use ten places and the limit 7. Unregistered ones use the number as it
        // stands, without padding, and the limit 9.
        if (t.CobrancaRegistrada != 0) return M11(N(t.NossoNumero, 10), 7);
        return M11(t.NossoNumero, 9);
    }

    template <class Saida> auto CampoLivre(const Valores& v, Saida saida) const
    {
        if (v.Reg != 0) {
            const Digitos nn = Num(v.NN, 10, "Nosso número");
            if (Trim(v.Corr) != QLatin1String("637")) {
                const Digitos conta = Num(v.Conta, 5, "Conta");
                const Digitos dconta = Num(v.DConta, 2, "Dígito da conta");
                return saida(nn + M11(nn, 7) + Num(v.Ag, 4, "Agência") + conta + dconta + QStringLiteral("001"));
            }
            // Account and digit share seven places: a digit of one character leaves six for the
            // account, otherwise five are used. DConta is appended as it is, without a width
            // check.
            const Digitos conta = Num(v.Conta, v.DConta.size() == 1 ? 6 : 5, "Conta");
            return saida(nn + M11(nn, 7) + Num(v.Ag, 4, "Agência") + conta + v.DConta + QStringLiteral("001"));
        }
        // The last three characters are dropped before the number is widened to 13 places:
        // "1234567890123" goes in as "1234567890". A number of three characters or fewer becomes
        // empty.
        const QString semVerificadores = v.NN.size() > 3 ? v.NN.left(v.NN.size() - 3) : QString();
        return saida(Num(v.Ced, 7, "Código do cedente") + Num(semVerificadores, 13, "Nosso número")
                     + Num(v.Juliana, 4, "Data juliana") + QStringLiteral("2"));
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        especie = QString();
        // Beyond this point the slip is for registered titles. For others especie is emptied and
        // the remaining texts keep the caller's values.
        if (v.Reg != 1) return;
        if (Trim(v.Corr) == QLatin1String("637") && v.DConta.size() == 1)
            agCod = N(v.Ag, 4) + QLatin1Char('/') + N(v.Conta, 6) + QLatin1Char('-') + v.DConta;
        else
            agCod = N(v.Ag, 4) + QLatin1Char('/') + N(v.Conta, 5) + QLatin1Char('-') + N(v.DConta, 2);
        nossoNumero = N(v.NN, 10) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        (void)carteira;
        uso = Trim(v.Uso);
    }
};

} // namespace

GBCOB_REGISTRAR(TgbBanco399)
