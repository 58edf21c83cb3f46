// HSBC: registered collection, and the unregistered one (CNR) that carries the
// payee code and the Julian due date.
#include "finance/boleto/banks/gbCob399.h"
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

QString DataJuliano(TDateTime Data)
{
    const QDate d = Data.ToQDate();
    return QStringLiteral("%1%2").arg(d.dayOfYear(), 3, 10, QLatin1Char('0')).arg(d.year() % 10);
}

namespace {

class TgbBanco399 final : public TgbBancoBase {
public:
    TgbBanco399() : TgbBancoBase("399", Arquivos::Erro) {}

    bool Publica(const QString& Metodo) const override
    {
        return Metodo == QLatin1String("DataJuliano") || TgbBancoBase::Publica(Metodo);
    }

    QString GetNomeBanco() const override { return QStringLiteral("HSBC"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override
    {
        if (t.CobrancaRegistrada != 0) return M11(N(t.NossoNumero, 10), 7);
        return M11(t.NossoNumero, 9);
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        const Valores v(t);
        if (v.Reg != 0) {
            const QString nn = Num(v.NN, 10, "Nosso número");
            QString conta;
            if (Trim(v.Corr) == QLatin1String("637"))
                conta = v.DConta.size() == 1 ? Num(v.Conta, 6, "Conta") + v.DConta : Num(v.Conta, 5, "Conta") + v.DConta;
            else
                conta = Num(v.Conta, 5, "Conta") + Num(v.DConta, 2, "Dígito da conta");
            return nn + M11(nn, 7) + Num(v.Ag, 4, "Agência") + conta + QStringLiteral("001");
        }
        const QString semVerificadores = v.NN.size() > 3 ? v.NN.left(v.NN.size() - 3) : QString();
        return Num(v.Ced, 7, "Código do cedente") + Num(semVerificadores, 13, "Nosso número")
             + Num(v.Juliana, 4, "Data juliana") + QStringLiteral("2");
    }

    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                        QString& especie, QString& uso) const override
    {
        const Valores v(t);
        especie = QString();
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
