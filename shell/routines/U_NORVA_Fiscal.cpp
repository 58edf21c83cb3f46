/*
 * Puts CNPJ and CPF digits into their masks, checks a 44-character access key against the invoice
 * data, and asks the database whether a CNPJ is valid. Both masks share one helper that brings the
 * digits to a fixed width. The key check goes from length to check digit and then, when an issuer
 * is given, field by field, gathering the divergences into one message. Nothing is kept between
 * calls.
 */
#include "shell/routines/U_NORVA_Fiscal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

// The digits written as a number with `largura` digits, zeros on the left, cut to
// `largura` from the end.
QString DigitosComoNumero(const QString& texto, int largura)
{
    QString digitos = ExtraiDigitos(texto);
    if (digitos.isEmpty()) throw EConvertError(QStringLiteral("'' is not a valid integer value"));
    // Zeros on the left are stripped before the cut, so they take no place in the width:
    // "0012345678901234" still gives "12345678901234". The loop stops at the last digit, so "000"
    // becomes "0".
    qsizetype primeiro = 0;
    while (primeiro < digitos.size() - 1 && digitos.at(primeiro) == QLatin1Char('0')) ++primeiro;
    digitos = digitos.mid(primeiro);
    if (digitos.size() < largura) digitos = QString(largura - digitos.size(), QLatin1Char('0')) + digitos;
    return digitos.left(largura);
}

int64_t Numero(const QString& chave, int inicio, int tamanho) // 1-based
{
    // Turns the 1-based position into mid's 0-based one. The digits are tested by hand because
    // toLongLong gives 0 on bad text, which would pass for a real value.
    const QString parte = chave.mid(inicio - 1, tamanho);
    for (QChar c : parte)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(parte));
    return parte.toLongLong();
}

// The digits of an identifier given by the caller, as a number; an identifier without
// digits is 0.
int64_t NumeroDocumento(const QString& documento)
{
    const QString digitos = ExtraiDigitos(documento);
    // Eighteen digits fit in int64_t whatever they are. Comparing as numbers makes punctuation and
    // leading zeros irrelevant, so an 11-digit CPF equals its zero-filled 14-digit field in the
    // key.
    return digitos.isEmpty() ? 0 : digitos.right(18).toLongLong();
}

} // namespace

QString FormataCNPJ(QString& texto)
{
    // Throws before `texto` is assigned, so a text without digits is left as it was. "1234"
    // becomes "00000000001234" and then "00.000.000/0012-34".
    const QString d = DigitosComoNumero(texto, 14);
    texto = d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') +
            d.mid(8, 4) + QLatin1Char('-') + d.mid(12, 2);
    return texto;
}

QString FormataCPF(QString& texto)
{
    const QString d = DigitosComoNumero(texto, 11);
    texto = d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') +
            d.mid(9, 2);
    return texto;
}

QString ValidaChaveAcesso(const QString& chave, int codigoUF, const QString& cnpj, TDateTime emissao,
                          int modelo, int serie, int numero, const QString& documentoAlternativo)
{
    // The fixed positions used below rely on this length.
    if (chave.size() != 44) return QStringLiteral("Chave de Acesso deve possuir 44 dígitos") + kQuebra;

    if (DigitoModulo11(chave.left(43), 9, false) != chave.mid(43, 1))
        return QStringLiteral("Chave de Acesso Inválida!") + kQuebra;

    // Without an issuer only the length and the check digit are tested.
    if (cnpj.isEmpty()) return QString();

    int ano = 0, mes = 0, dia = 0;
    DecodeDate(emissao, ano, mes, dia);
    const QString anoEmissao = QStringLiteral("%1").arg(ano % 100, 2, 10, QLatin1Char('0'));
    const QString mesEmissao = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));

    QString linhas;
    if (Numero(chave, 1, 2) != codigoUF) linhas += QStringLiteral("   Estado inválido") + kQuebra;
    // Month and year are compared as text, so a letter there is reported as a divergence, while
    // the fields read with Numero throw.
    if (chave.mid(4, 2) != mesEmissao) linhas += QStringLiteral("   Mês Inválido") + kQuebra;
    if (chave.mid(2, 2) != anoEmissao) linhas += QStringLiteral("   Ano Inválido") + kQuebra;

    const int64_t emitente = Numero(chave, 7, 14);
    if (emitente != NumeroDocumento(cnpj) && !documentoAlternativo.isEmpty() &&
        emitente != NumeroDocumento(documentoAlternativo)) {
        // Series 890 to 899 are those of documents issued to persons (CPF).
        bool serieNumerica = false;
        const int serieChave = chave.mid(22, 3).toInt(&serieNumerica);
        const bool serieAvulsa = serieNumerica && serieChave >= 890 && serieChave <= 899;
        if (!serieAvulsa) linhas += QStringLiteral("   CNPJ/CPF inválido") + kQuebra;
    }
    if (Numero(chave, 21, 2) != modelo) linhas += QStringLiteral("   Modelo inválido") + kQuebra;
    if (Numero(chave, 23, 3) != serie) linhas += QStringLiteral("   Série inválida") + kQuebra;
    if (Numero(chave, 26, 9) != numero) linhas += QStringLiteral("   Número inválido") + kQuebra;

    if (linhas.isEmpty()) return QString();
    return QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: ") + kQuebra + linhas +
           QStringLiteral("Por Favor Corrija a Informação e Tente Novamente!");
}

bool ValidaCNPJ(const QString& cnpj)
{
    if (cnpj == QLatin1String("99.999.999/9999-99")) return false; // the empty mask
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("select /*PRG#4370*/ norva_mat.cnpj(:cnpj) \"valido\" from dual"));
    q.ParamByName(QStringLiteral("cnpj")).AsString(cnpj);
    q.Open();
    // Any answer but "N" counts as valid.
    return q.FieldByName(QStringLiteral("valido")).AsString() != QLatin1String("N");
}
