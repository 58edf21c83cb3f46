/*
 * Turns one word search into an SQL fragment and a bound value. Two fixed tables drive it: one
 * gives each field its kind and its column per tab, the other gives the pattern operators their
 * wildcards. The functions that list the fields and operators read the same tables as
 * CondicaoPesquisaNotaEntrada, so what the lists offer and what the search accepts stay in step.
 */
#include "purchases/invoices/RegrasPesquisaNotaEntrada.h"
#include <QtCore/QLocale>

namespace {

enum class TTipoCampoEntrada { Numero, Digitos, Texto };

// The kind decides how the typed text is read: Numero must parse as a number, Digitos is reduced
// to its digits, Texto is used as typed apart from outer blanks.
struct TCampoPesquisaEntrada {
    const char* campo;
    TTipoCampoEntrada tipo;
    // Indexed by the value of TAbaPesquisaEntrada, so the order here must follow that enum.
    const char* colunas[3]; // invoice tab, XML tab, Multi CTe tab
};

const TCampoPesquisaEntrada kCamposPesquisaEntrada[] = {
    {"Documento", TTipoCampoEntrada::Numero, {" AND N.NOTA_ENTRADA ", " AND MDE.NNF ", " AND N.NUMERO_DOCUMENTO "}},
    {"Chave de Acesso", TTipoCampoEntrada::Digitos, {" AND N.CHAVE_ACESSO_NFE ", " AND MDE.CHAVE ", " AND I.CTE_CHAVE_ACESSO "}},
    {"Código Emitente", TTipoCampoEntrada::Numero,
     {" AND DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR)", " AND NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE) ",
      " AND DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR)"}},
    {"CPF/CNPJ Emitente", TTipoCampoEntrada::Digitos, {" AND NVL(F.CGC,C.CGC) ", " AND MDE.CNPJ_EMITENTE ", " AND C.CGC "}},
    {"Nome Emitente", TTipoCampoEntrada::Texto,
     {" AND DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) ", " AND MDE.NOME_EMITENTE ",
      " AND DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) "}},
};

// The pattern operators and what surrounds the value; the others compare.
struct TPadraoPesquisaEntrada {
    const char* operador;
    const char* antes;
    const char* depois;
};
const TPadraoPesquisaEntrada kPadroesPesquisaEntrada[] = {{"Contendo", "%", "%"}, {"Iniciado", "", "%"}, {"Finalizado", "%", ""}};
const char* const kComparacoesPesquisaEntrada[] = {"=", "<", "<=", ">", ">=", "<>"};

const TCampoPesquisaEntrada* CampoPesquisaEntrada(const QString& campo)
{
    for (const TCampoPesquisaEntrada& c : kCamposPesquisaEntrada)
        if (campo == QString::fromUtf8(c.campo)) return &c;
    return nullptr;
}

TCondicaoPesquisaEntrada RecusaPesquisaEntrada(const QString& campo)
{
    TCondicaoPesquisaEntrada r;
    r.Valida = false;
    r.Mensagem = QStringLiteral("Conteúdo digitado é inválido para pesquisar o campo \"") + campo + QStringLiteral("\".");
    return r;
}

} // namespace

QStringList CamposPesquisaNotaEntrada()
{
    QStringList l;
    for (const TCampoPesquisaEntrada& c : kCamposPesquisaEntrada) l << QString::fromUtf8(c.campo);
    return l;
}

QStringList OperadoresPesquisaNotaEntrada()
{
    QStringList l;
    for (const TPadraoPesquisaEntrada& p : kPadroesPesquisaEntrada) l << QString::fromLatin1(p.operador);
    for (const char* o : kComparacoesPesquisaEntrada) l << QString::fromLatin1(o);
    return l;
}

QString SoDigitosPesquisa(const QString& texto)
{
    QString r;
    // Compares with the ASCII range, so digits of other scripts are dropped too.
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) r += c;
    return r;
}

TCondicaoPesquisaEntrada CondicaoPesquisaNotaEntrada(TAbaPesquisaEntrada aba, const QString& campo, const QString& operador,
                                                     const QString& texto)
{
    TCondicaoPesquisaEntrada r;
    QString valor = texto.trimmed();
    // Blank text is no error: the result stays valid with an empty condition, even before the
    // field is looked up.
    if (valor.isEmpty()) return r;
    const TCampoPesquisaEntrada* c = CampoPesquisaEntrada(campo);
    if (!c) return RecusaPesquisaEntrada(campo);
    double numero = 0;
    if (c->tipo == TTipoCampoEntrada::Numero) {
        // The number as typed, read the same way on every workstation.
        bool ok = false;
        QLocale c = QLocale::c();
        // Without this option "1,234" would be read as 1234; with it the text is refused, while
        // "1234.5" is accepted.
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        numero = c.toDouble(valor, &ok);
        if (!ok) return RecusaPesquisaEntrada(campo);
    } else if (c->tipo == TTipoCampoEntrada::Digitos) {
        valor = SoDigitosPesquisa(valor);
    }
    // The table's entries differ in outer blanks; trimming and adding one blank evens them out.
    // "Documento" with "=" on the invoice tab gives " AND N.NOTA_ENTRADA = :WORD_SEARCH".
    const QString coluna = QLatin1Char(' ') + QString::fromUtf8(c->colunas[static_cast<int>(aba)]).trimmed();
    const QString parametro = QLatin1Char(':') + kParametroPesquisaEntrada;
    for (const TPadraoPesquisaEntrada& p : kPadroesPesquisaEntrada) {
        if (operador != QLatin1String(p.operador)) continue;
        r.Condicao = coluna + QStringLiteral(" LIKE ") + parametro;
        // Numeric fields also match on the typed text here: "Contendo" with 123 binds "%123%", and
        // the parsed number served only as a check.
        r.Valor = Variant(QString::fromLatin1(p.antes) + valor + QString::fromLatin1(p.depois));
        return r;
    }
    for (const char* o : kComparacoesPesquisaEntrada) {
        if (operador != QLatin1String(o)) continue;
        // The operator enters the statement only after it equalled an entry of the fixed list.
        r.Condicao = coluna + QLatin1Char(' ') + operador + QLatin1Char(' ') + parametro;
        r.Valor = c->tipo == TTipoCampoEntrada::Numero ? Variant(numero) : Variant(valor);
        return r;
    }
    // Reached when the operator is in neither table.
    return RecusaPesquisaEntrada(campo);
}
