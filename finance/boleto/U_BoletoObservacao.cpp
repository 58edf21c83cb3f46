/*
 * Fills the markers in angle brackets of a boleto observation with values of its title.
 * SubstituiVariaveisObservacao runs a fixed series of steps over one text, each through
 * PassoObservacao, so a step that throws leaves its markers in place and the next ones still run.
 * Most values come from the row passed in; invoice, order, client and agent numbers are queried by
 * the title's sequence number. Two output flags report whether the rebate and protest markers were
 * present.
 */
#include "finance/boleto/U_BoletoObservacao.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include <QtCore/QDate>

namespace {

// The first value of a one-column statement about the title ("" when no row).
QString PrimeiroValorTitulo(const QString& sql, const TLinhaBoleto& linha, const char* coluna)
{
    // The statement must contain the parameter :sequencial_titulo_receber and return the named
    // column. With several rows just the first counts, so the ORDER BY of the caller picks the
    // lowest number.
    auto q = Prepara(sql);
    q->ParamByName(QStringLiteral("sequencial_titulo_receber")).AsFloat(linha.Num(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
    q->Open();
    return q->IsEmpty() ? QString() : q->FieldByName(QString::fromLatin1(coluna)).AsString().trimmed();
}

QString Valor2Casas(const TLinhaBoleto& l, const char* coluna)
{
    // Two decimals without thousands grouping, so 1234.5 keeps its four integer digits together;
    // the rebate step below uses a grouped format instead.
    return FormatFloat(QStringLiteral("####0.00"), l.Num(QString::fromLatin1(coluna)));
}

QString DataObservacao(const Variant& v)
{
    if (v.IsNullOrEmpty()) return QString();
    // Text must be a real date written day first. "31/02/2024" throws, PassoObservacao swallows
    // the exception, and the marker stays in the observation. Null or blank values give an empty
    // text instead.
    if (v.IsString()) {
        const QString t = v.ToString().trimmed();
        if (t.isEmpty()) return QString();
        const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(t));
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), v.ToDateTime());
}

// Runs one step on a copy, so a failing step leaves the text as it was.
template <class F>
void PassoObservacao(QString& texto, F passo)
{
    // Every exception is caught, database errors included, and the caller is not told. Only the
    // text is restored: a flag that the step has already set keeps its value.
    try {
        QString novo = texto;
        passo(novo);
        texto = novo;
    } catch (...) {
    }
}

} // namespace

QString SubstituiVariaveisObservacao(const QString& texto, const TLinhaBoleto& l, int gerarObsPadrao, int opcaoValor,
                                     bool& abatimento, bool& protesto)
{
    QString r = texto;
    // Both flags are cleared first, so values left by an earlier call do not survive.
    abatimento = protesto = false;
    PassoObservacao(r, [&](QString& t) {
        // Without the marker the step ends here and saves a query. When the marker is there but no
        // invoice is linked, it is replaced by nothing.
        if (!t.contains(QLatin1String("<numero nota>"))) return;
        t.replace(QStringLiteral("<numero nota>"),
                  PrimeiroValorTitulo(QStringLiteral("SELECT /*PRG# 9070*/ NS.NOTA_SAIDA FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_MAT.NOTA_SAIDA NS "
                                                     "WHERE NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA "
                                                     "AND RT.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber ORDER BY NS.NOTA_SAIDA"),
                                      l, "NOTA_SAIDA"));
    });
    PassoObservacao(r, [&](QString& t) {
        if (!t.contains(QLatin1String("<numero pedido>"))) return;
        t.replace(QStringLiteral("<numero pedido>"),
                  PrimeiroValorTitulo(QStringLiteral("SELECT /*PRG# 9070*/ P.NUMERO_PEDIDO FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_VEN.PEDIDO P "
                                                     "WHERE P.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO "
                                                     "AND RT.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber ORDER BY P.NUMERO_PEDIDO"),
                                      l, "NUMERO_PEDIDO"));
    });
    PassoObservacao(r, [&](QString& t) {
        // One query serves both markers, so either of them is enough to run it, and a failure
        // leaves both in the text.
        if (!t.contains(QLatin1String("<codigo cliente>")) && !t.contains(QLatin1String("<codigo agente>"))) return;
        auto q = Prepara(QStringLiteral("SELECT /*PRG# 9070*/ CODIGO_CLIENTE, CODIGO_REPRESENTANTE FROM NORVA_FIN.TITULO_RECEBER "
                                        "WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));
        q->ParamByName(QStringLiteral("sequencial_titulo_receber")).AsFloat(l.Num(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
        q->Open();
        const bool tem = !q->IsEmpty();
        t.replace(QStringLiteral("<codigo cliente>"), tem ? q->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString() : QString());
        t.replace(QStringLiteral("<codigo agente>"), tem ? q->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsString() : QString());
    });
    PassoObservacao(r, [&](QString& t) {
        if (!t.contains(QLatin1String("<valor abatimento>"))) return;
        // Set before the value is read, so the flag reports the marker even if the replacement
        // then fails or yields an empty text.
        abatimento = true;
        const double v = l.Num(QStringLiteral("DESCONTO_ABATIMENTO"));
        QString s = FormatFloat(QStringLiteral(",0.00"), v);
        // With gerarObsPadrao at 1 the marker becomes a whole sentence, but only for a value above
        // zero and opcaoValor 0; otherwise it is erased. So 50 gives the sentence with opcaoValor
        // 0 and nothing with 1. In the other modes the bare number is written, even when it is
        // zero.
        if (gerarObsPadrao == 1)
            s = v <= 0 || opcaoValor != 0 ? QString()
                                          : QStringLiteral(" Conceder Abatimento de R$") + s + QStringLiteral(" sobre o Valor do Título");
        t.replace(QStringLiteral("<valor abatimento>"), s);
    });
    // The spelling with an underscore is a marker of its own; the one with a space is replaced in
    // a later step from the same column.
    PassoObservacao(r, [&](QString& t) { t.replace(QStringLiteral("<valor_multa>"), Valor2Casas(l, "VALOR_MULTA")); });
    PassoObservacao(r, [&](QString& t) {
        if (!t.contains(QLatin1String("<dias protesto>"))) return;
        protesto = true;
        // The cast cuts off decimals, so 0.5 counts as 0 days and, with gerarObsPadrao at 1,
        // removes the marker instead of writing the sentence.
        const qint64 dias = static_cast<qint64>(l.Num(QStringLiteral("DIAS_PROTESTO")));
        QString s = QString::number(dias);
        if (gerarObsPadrao == 1)
            s = dias <= 0 ? QString() : QStringLiteral("Sujeito a Protesto após ") + s + QStringLiteral(" dias do Vencimento");
        t.replace(QStringLiteral("<dias protesto>"), s);
    });
    PassoObservacao(r, [&](QString& t) {
        t.replace(QStringLiteral("<valor multa>"), Valor2Casas(l, "VALOR_MULTA"));
        t.replace(QStringLiteral("<multa>"), Valor2Casas(l, "MULTA"));
        t.replace(QStringLiteral("<percentual multa>"), Valor2Casas(l, "MULTA"));
    });
    // Both replacements work on the same copy: if reading the second column throws, the first
    // replacement is discarded too.
    PassoObservacao(r, [&](QString& t) {
        t.replace(QStringLiteral("<valor mora diaria>"), Valor2Casas(l, "MORA_DIARIA"));
        t.replace(QStringLiteral("<percentual mora diaria>"), Valor2Casas(l, "PERCENTUAL_MORA_DIARIA"));
    });
    PassoObservacao(r, [&](QString& t) {
        t.replace(QStringLiteral("<valor desconto>"), Valor2Casas(l, "VALOR_DESCONTO"));
        t.replace(QStringLiteral("<percentual desconto>"), Valor2Casas(l, "DESCONTO"));
    });
    PassoObservacao(r, [&](QString& t) {
        if (t.contains(QLatin1String("<data desconto>"))) t.replace(QStringLiteral("<data desconto>"), DataObservacao(l.Valor(QStringLiteral("DATA_DESCONTO"))));
    });
    // Kept apart from the discount date, so an invalid date there does not stop this one from
    // being filled in.
    PassoObservacao(r, [&](QString& t) {
        if (t.contains(QLatin1String("<data protesto>"))) t.replace(QStringLiteral("<data protesto>"), DataObservacao(l.Valor(QStringLiteral("DATA_PROTESTO"))));
    });
    return r;
}
