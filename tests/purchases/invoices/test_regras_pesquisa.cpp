// The word search of the purchase-invoice browser as a rule: each field on each tab gives
// its fixed column, each operator its comparison, the typed text a bound value.
#include "purchases/invoices/RegrasPesquisaNotaEntrada.h"
#include <gtest/gtest.h>

namespace {
using A = TAbaPesquisaEntrada;
}

// Both lists are compared whole and in order, so adding, renaming or moving an entry fails here.
// The captions double as the keys that the tests below pass to CondicaoPesquisaNotaEntrada.
TEST(PesquisaNotaEntrada, TheListsOfFieldsAndOperatorsAreTheScreens)
{
    EXPECT_EQ(CamposPesquisaNotaEntrada(),
              (QStringList{"Documento", "Chave de Acesso", "Código Emitente", "CPF/CNPJ Emitente", "Nome Emitente"}));
    EXPECT_EQ(OperadoresPesquisaNotaEntrada(), (QStringList{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}));
}

TEST(PesquisaNotaEntrada, EachFieldOnEachTabComparesItsOwnColumnWithTheBoundValue)
{
    struct Caso {
        A aba;
        const char *campo, *operador, *texto, *condicao;
        Variant valor;
    };
    // Contendo, Iniciado and Finalizado become LIKE with the percent signs inside the bound value,
    // as "3526 12" becomes 352612%. Document numbers and issuer codes are bound as numbers, keys
    // and CPF/CNPJ as their digits alone, so "123.456.789-09" is bound as 12345678909, and names
    // as typed, apostrophe included.
    const Caso casos[] = {
        {A::NotasEntrada, "Documento", "=", "4103", " AND N.NOTA_ENTRADA = :WORD_SEARCH", Variant(4103.0)},
        {A::ImportacaoXml, "Documento", ">=", " 77 ", " AND MDE.NNF >= :WORD_SEARCH", Variant(77.0)},
        {A::MultiCte, "Documento", "<>", "1.5", " AND N.NUMERO_DOCUMENTO <> :WORD_SEARCH", Variant(1.5)},
        {A::NotasEntrada, "Chave de Acesso", "=", "35-2611-22.333", " AND N.CHAVE_ACESSO_NFE = :WORD_SEARCH", Variant("35261122333")},
        {A::ImportacaoXml, "Chave de Acesso", "Iniciado", "3526 12", " AND MDE.CHAVE LIKE :WORD_SEARCH", Variant("352612%")},
        {A::MultiCte, "Chave de Acesso", "Finalizado", "772", " AND I.CTE_CHAVE_ACESSO LIKE :WORD_SEARCH", Variant("%772")},
        {A::NotasEntrada, "Código Emitente", "=", "501",
         " AND DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) = :WORD_SEARCH", Variant(501.0)},
        {A::ImportacaoXml, "Código Emitente", "<", "9", " AND NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE) < :WORD_SEARCH", Variant(9.0)},
        {A::NotasEntrada, "CPF/CNPJ Emitente", "Contendo", "33.444.555/0001-66", " AND NVL(F.CGC,C.CGC) LIKE :WORD_SEARCH",
         Variant("%33444555000166%")},
        {A::ImportacaoXml, "CPF/CNPJ Emitente", "=", "123.456.789-09", " AND MDE.CNPJ_EMITENTE = :WORD_SEARCH", Variant("12345678909")},
        {A::MultiCte, "CPF/CNPJ Emitente", "=", "1", " AND C.CGC = :WORD_SEARCH", Variant("1")},
        {A::NotasEntrada, "Nome Emitente", "Contendo", "D'ÁVILA", " AND DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) LIKE :WORD_SEARCH",
         Variant("%D'ÁVILA%")},
        {A::ImportacaoXml, "Nome Emitente", "Iniciado", "FRIGO", " AND MDE.NOME_EMITENTE LIKE :WORD_SEARCH", Variant("FRIGO%")},
        {A::MultiCte, "Nome Emitente", "=", "X", " AND DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) = :WORD_SEARCH", Variant("X")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.operador + " " + c.texto);
        const TCondicaoPesquisaEntrada r =
            CondicaoPesquisaNotaEntrada(c.aba, QString::fromUtf8(c.campo), QString::fromUtf8(c.operador), QString::fromUtf8(c.texto));
        EXPECT_TRUE(r.Valida);
        EXPECT_EQ(r.Condicao, QString::fromUtf8(c.condicao));
        EXPECT_EQ(r.Valor.ToString(), c.valor.ToString());
        // ToString can read the same for a number and for a text, so the kind is compared too:
        // issuer code 501 has to be bound as a number and the CPF/CNPJ "1" as text.
        EXPECT_EQ(r.Valor.IsNumeric(), c.valor.IsNumeric());
        // The typed text never becomes text of the statement.
        EXPECT_FALSE(r.Condicao.contains(QString::fromUtf8(c.texto).trimmed()));
    }
}

// Three blanks count as nothing typed. The numeric fields are in the loop too, so the check for
// empty text has to come before the conversion to a number, which blanks would fail.
TEST(PesquisaNotaEntrada, NothingTypedSearchesEverything)
{
    for (const QString& campo : CamposPesquisaNotaEntrada()) {
        const TCondicaoPesquisaEntrada r = CondicaoPesquisaNotaEntrada(A::NotasEntrada, campo, QStringLiteral("="), QStringLiteral("   "));
        EXPECT_TRUE(r.Valida);
        EXPECT_TRUE(r.Condicao.isEmpty());
    }
}

TEST(PesquisaNotaEntrada, AFieldThatCannotTakeTheTextIsRefusedNamingIt)
{
    struct Caso {
        const char *campo, *operador, *texto;
    };
    // Text that is no number for a numeric field ("doze", "4,103", "501; DROP"), an operator
    // outside the list ("LIKE") and a field outside the list ("Série") all get the same message.
    const Caso casos[] = {{"Documento", "=", "doze"}, {"Documento", "Contendo", "4,103"}, {"Código Emitente", "=", "501; DROP"},
                          {"Nome Emitente", "LIKE", "X"}, {"Série", "=", "1"}};
    for (const Caso& c : casos) {
        const TCondicaoPesquisaEntrada r = CondicaoPesquisaNotaEntrada(A::NotasEntrada, QString::fromUtf8(c.campo), QString::fromUtf8(c.operador),
                                                                      QString::fromUtf8(c.texto));
        EXPECT_FALSE(r.Valida) << c.campo << " " << c.texto;
        EXPECT_EQ(r.Mensagem, QStringLiteral("Conteúdo digitado é inválido para pesquisar o campo \"") + QString::fromUtf8(c.campo) +
                                  QStringLiteral("\"."));
        // Valida is what tells a refusal apart: an empty condition also comes back from the valid
        // search with nothing typed.
        EXPECT_TRUE(r.Condicao.isEmpty());
    }
}

TEST(PesquisaNotaEntrada, OnlyTheDigitsOfAKeyOrDocumentCount)
{
    EXPECT_EQ(SoDigitosPesquisa(QStringLiteral("35-2611 22.333/0001-05")), QStringLiteral("35261122333000105"));
    EXPECT_EQ(SoDigitosPesquisa(QStringLiteral("abc")), QString());
    // These are Arabic-Indic digits, which QChar::isDigit accepts, so the rule has to compare with
    // 0 to 9 itself.
    EXPECT_EQ(SoDigitosPesquisa(QStringLiteral("٣٥")), QString()) << "only 0-9";
}
