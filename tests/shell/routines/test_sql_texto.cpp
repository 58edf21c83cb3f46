/*
 * Checks the text helpers behind the SQL routines, all called on plain strings with no database.
 * The main subject is HabilitaTrechosTexto, which switches named stretches of a statement off and
 * on by rewriting their markers. Its central rule is the round trip: switching off and on again
 * must give back the same text, character for character. The remaining tests cover line joining
 * and splitting, the conditional value and URL encoding.
 */
#include "platform/core/Exceptions.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "PrintQt.h"
#include <gtest/gtest.h>
#include "support/Utf8.h"

namespace {

// CRITERIO-01 marks two separate stretches on purpose, since one filter may need conditions in
// several places.
const char kSqlAtivo[] =
    "SELECT * FROM NORVA_VEN.ROMANEIO RO\n"
    " WHERE RO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "/*CRITERIO-01(I)*/   AND RO.DATA_ROMANEIO >= :DATA_INICIAL /*CRITERIO-01(F)*/\n"
    "/*CRITERIO-02(I)*/   AND RO.SITUACAO = :SITUACAO /*CRITERIO-02(F)*/\n"
    "/*CRITERIO-01(I)*/   AND RO.DATA_ROMANEIO <= :DATA_FINAL /*CRITERIO-01(F)*/\n";
} // namespace

TEST(SqlTexto, SubstituiTextoNaoReexaminaOTextoInserido)
{
    // The first two letters become "a" and the search goes on after them, leaving "aa". Looking
    // again at the inserted text would shrink it to "a", and would never end when "." is replaced
    // by "..".
    EXPECT_EQ(SubstituiTexto(S("aaa"), S("aa"), S("a")), S("aa"));
    EXPECT_EQ(SubstituiTexto(S("a.b.c"), S("."), S("..")), S("a..b..c"));
    EXPECT_EQ(SubstituiTexto(S("Abc abc"), S("abc"), S("x")), S("Abc x")); // case-sensitive
    // An empty search text matches nowhere and leaves the text as it is.
    EXPECT_EQ(SubstituiTexto(S("abc"), QString(), S("x")), S("abc"));
    EXPECT_EQ(SubstituiTexto(S(""), S("a"), S("x")), S(""));
}

TEST(SqlTexto, DesligarTrechoViraUmComentarioComDoisPontosDobrados)
{
    const QString desligado = HabilitaTrechosTexto(S(kSqlAtivo), {S("CRITERIO-02")}, false);
    EXPECT_FALSE(desligado.contains(S("CRITERIO-02(I)")));
    EXPECT_FALSE(desligado.contains(S("CRITERIO-02(F)")));
    // The (I) and (F) markers become (R) and lose their inner comment signs, so one comment spans
    // the whole stretch. Its blanks are kept as they were, which the exact round trip below
    // depends on.
    EXPECT_TRUE(desligado.contains(S("/*CRITERIO-02(R)   AND RO.SITUACAO = ::SITUACAO CRITERIO-02(R)*/\n")))
        << desligado.toStdString();
    // Everything outside the stretch is untouched, parameters included.
    EXPECT_TRUE(desligado.contains(S(" WHERE RO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n")));
    EXPECT_TRUE(desligado.contains(S("/*CRITERIO-01(I)*/   AND RO.DATA_ROMANEIO >= :DATA_INICIAL /*CRITERIO-01(F)*/")));

    // Switched on again the text is exactly what it was.
    EXPECT_EQ(HabilitaTrechosTexto(desligado, {S("CRITERIO-02")}, true), S(kSqlAtivo));
}

TEST(SqlTexto, UmNomeEmDoisTrechosDesligaOsDois)
{
    // Names are handled one after the other over the whole text, and each occurrence of a name is
    // switched.
    const QString desligado = HabilitaTrechosTexto(S(kSqlAtivo), {S("CRITERIO-01"), S("CRITERIO-02")}, false);
    EXPECT_FALSE(desligado.contains(S("(I)*/")));
    EXPECT_FALSE(desligado.contains(S("(F)*/")));
    EXPECT_EQ(desligado.count(S("/*CRITERIO-01(R)")), 2);
    EXPECT_EQ(desligado.count(S("CRITERIO-01(R)*/")), 2);
    EXPECT_TRUE(desligado.contains(S("::DATA_INICIAL")));
    EXPECT_TRUE(desligado.contains(S("::DATA_FINAL")));

    // Callers switch everything off, then on what the filter needs, one name per call.
    const QString so01 = HabilitaTrechosTexto(desligado, {S("CRITERIO-01")}, true);
    EXPECT_TRUE(so01.contains(S("/*CRITERIO-01(I)*/   AND RO.DATA_ROMANEIO >= :DATA_INICIAL /*CRITERIO-01(F)*/")));
    EXPECT_TRUE(so01.contains(S("/*CRITERIO-01(I)*/   AND RO.DATA_ROMANEIO <= :DATA_FINAL /*CRITERIO-01(F)*/")));
    // Switching one name on leaves the colons of the others doubled.
    EXPECT_TRUE(so01.contains(S("::SITUACAO CRITERIO-02(R)*/")));
    EXPECT_EQ(HabilitaTrechosTexto(so01, {S("CRITERIO-02")}, true), S(kSqlAtivo));
}

TEST(SqlTexto, TrechoJaNaFormaPedidaOuSemMarcasFicaComoEsta)
{
    EXPECT_EQ(HabilitaTrechosTexto(S(kSqlAtivo), {S("CRITERIO-01")}, true), S(kSqlAtivo));
    const QString desligado = HabilitaTrechosTexto(S(kSqlAtivo), {S("CRITERIO-01")}, false);
    // Switching off twice must not double the colons again: "::" would become "::::" and one
    // switch on would no longer restore it.
    EXPECT_EQ(HabilitaTrechosTexto(desligado, {S("CRITERIO-01")}, false), desligado);
    EXPECT_EQ(HabilitaTrechosTexto(S(kSqlAtivo), {S("CRITERIO-99")}, false), S(kSqlAtivo));
    // A start marker without its end is left alone, as is an end before any start.
    const QString semFim = S("SELECT 1 FROM DUAL /*CRITERIO-A(I)*/ WHERE X = :X");
    EXPECT_EQ(HabilitaTrechosTexto(semFim, {S("CRITERIO-A")}, false), semFim);
    const QString invertido = S("/*CRITERIO-A(F)*/ X = :X /*CRITERIO-A(I)*/");
    EXPECT_EQ(HabilitaTrechosTexto(invertido, {S("CRITERIO-A")}, false), invertido);
    // Names that share a prefix are different stretches.
    const QString dois = S("/*CRITERIO-1(I)*/ A = :A /*CRITERIO-1(F)*/ /*CRITERIO-10(I)*/ B = :B /*CRITERIO-10(F)*/");
    const QString sem10 = HabilitaTrechosTexto(dois, {S("CRITERIO-10")}, false);
    // The marker is matched with its "(I)", so CRITERIO-1 does not hit the start of CRITERIO-10.
    EXPECT_TRUE(sem10.startsWith(S("/*CRITERIO-1(I)*/ A = :A /*CRITERIO-1(F)*/ /*CRITERIO-10(R) B = ::B CRITERIO-10(R)*/")));
}

TEST(SqlTexto, BlocoPlSqlComAtribuicaoSobreviveAoVaiEVolta)
{
    const QString sql = S("BEGIN\n/*CRITERIO-U2(I)*/ V_X ::= :P_X; /*CRITERIO-U2(F)*/\nEND;");
    const QString desligado = HabilitaTrechosTexto(sql, {S("CRITERIO-U2")}, false);
    // Every colon is doubled, whatever it stands for: "::=" becomes "::::=" and ":P_X" becomes
    // "::P_X". Halving them all on the way back restores both.
    EXPECT_TRUE(desligado.contains(S("V_X ::::= ::P_X;")));
    EXPECT_EQ(HabilitaTrechosTexto(desligado, {S("CRITERIO-U2")}, true), sql);
}

TEST(SqlTexto, JuntaESeparaLinhas)
{
    EXPECT_EQ(JuntaLinhas(S("  Erro ao gravar \r\n  o registro\n")), S("Erro ao gravar o registro"));
    // Each line break becomes one blank, so an empty line between two texts leaves two.
    EXPECT_EQ(JuntaLinhas(S("a\n\nb")), S("a  b"));
    // Trimming here also removes tabs, not only blanks.
    EXPECT_EQ(JuntaLinhas(S("\t x \t")), S("x"));
    EXPECT_EQ(JuntaLinhas(QString()), QString());

    // Line breaks are dropped and do not separate, so "b" and "c" join into "bc".
    EXPECT_EQ(SeparaTexto(S("a;b\r\nc"), S(";")), QStringList({S("a"), S("bc")}));
    // Each character of the second argument is a separator by itself. Neighbouring separators give
    // an empty item, so positions in the list stay reliable.
    EXPECT_EQ(SeparaTexto(S("a;;b,c"), S(";,")), QStringList({S("a"), S(""), S("b"), S("c")}));
    EXPECT_EQ(SeparaTexto(S("a;"), S(";")), QStringList({S("a"), S("")}));
    EXPECT_EQ(SeparaTexto(S("abc"), S(";")), QStringList({S("abc")}));
}

TEST(SqlTexto, IifConverteACondicao)
{
    EXPECT_EQ(Iif(Variant(true), Variant(1), Variant(2)).ToInt(), 1);
    EXPECT_EQ(Iif(Variant(0), Variant(1), Variant(2)).ToInt(), 2);
    EXPECT_EQ(Iif(Variant(S("True")), Variant(S("s")), Variant(S("n"))).ToString(), S("s"));
    // Null may be returned as a result, but as the condition it raises, as does text that is not a
    // boolean.
    EXPECT_TRUE(Iif(Variant(false), Variant(1), Null).IsNull());
    EXPECT_THROW(Iif(Variant(S("talvez")), Variant(1), Variant(2)), EConvertError);
    EXPECT_THROW(Iif(Null, Variant(1), Variant(2)), EConvertError);
}

TEST(SqlTexto, CodificaURLComoNaConsultaDaWeb)
{
    // A blank becomes "+", so a real plus sign has to become %2B to stay distinguishable.
    EXPECT_EQ(CodificaURL(S("A0*'()@$! ;:&=+,/?%#[]\"")), S("A0*'()@$!+%3B%3A%26%3D%2B%2C%2F%3F%25%23%5B%5D%22"));
    // Letters outside ASCII are encoded by their UTF-8 bytes, two each for ç and ã.
    EXPECT_EQ(CodificaURL(S("ção")), S("%C3%A7%C3%A3o"));
    EXPECT_EQ(CodificaURL(S("a-b_c.d")), S("a-b_c.d"));
    EXPECT_EQ(CodificaURL(S("<x>")), S("%3Cx%3E"));
}
