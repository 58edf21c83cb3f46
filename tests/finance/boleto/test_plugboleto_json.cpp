// The dataset-to-JSON tables, the conversion of one entry by its kind, the text routines
// of the registration client and the boleto body with its messages.
#include "finance/boleto/DeDadosParaJSON.h"
#include "finance/boleto/U_PlugBoleto.h"
#include "platform/core/DateTime.h"
#include "platform/db/MemTable.h"
#include "platform/net/Json.h"
#include <gtest/gtest.h>

namespace {

// A one-row table of the given typed columns.
struct LinhaJSON {
    // Stays on its single row after construction, so a test can hand it straight to the
    // conversion.
    TMemTable t;
    // Walks the list twice because the columns must all be defined before CreateDataSet, while
    // values are set between Append and Post. A string column gets size 40, the other types size
    // 0. A Variant(Null) gives a column that exists but holds no value, which is a different case
    // from a column that is not in the list.
    LinhaJSON(std::initializer_list<std::tuple<const char*, TFieldType, Variant>> colunas)
    {
        for (const auto& [nome, tipo, valor] : colunas) t.FieldDefs.Add(QString::fromLatin1(nome), tipo, tipo == ftString ? 40 : 0);
        t.CreateDataSet();
        t.Append();
        for (const auto& [nome, tipo, valor] : colunas) t.FieldByName(QString::fromLatin1(nome)).Value(valor);
        t.Post();
    }
};

// Runs one column of the row through a one-entry table, so the result shows that entry alone. The
// column name serves both as the list key and as the entry's dataset column, and the member is
// named m to keep the expected texts uniform. An entry that writes nothing gives {}.
QString MembroJSON(TJSONTipoCampo tipo, const char* coluna, const TDataSet& ds)
{
    TListaCamposJSON lista;
    lista.AddObject(QString::fromLatin1(coluna), std::make_unique<TDeDadosParaJSON>(QString::fromLatin1(coluna), QStringLiteral("m"), tipo));
    return ObjetoJSONDaLinha(lista, ds).ToString();
}

} // namespace

// Every kind against the column kinds it meets: the member written, or none.
TEST(PlugBoletoJSON, EachKindByColumnKind)
{
    // No column is called AUSENTE, so the cases naming it meet a missing column, while VAZIA
    // exists and is null. DATA adds a day number and a day fraction and ends in 7 milliseconds,
    // which must come out padded as .007 under tpDateTime.
    LinhaJSON l({{"TEXTO", ftString, Variant(QStringLiteral("ÁGUA CLARA"))},
                 {"TEXTO_TRUE", ftString, Variant(QStringLiteral("true"))},
                 {"REAL", ftFloat, Variant(1234.5)},
                 {"INTEIRO", ftInteger, Variant(7)},
                 {"DATA", ftDateTime, Variant(EncodeDate(2026, 3, 9) + EncodeTime(14, 5, 6, 7).value)},
                 {"VAZIA", ftDateTime, Variant(Null)}});
    struct Caso {
        TJSONTipoCampo tipo;
        const char* coluna;
        const char* esperado;
    };
    // A missing column still writes a member, with a default for its kind: empty text, 0, false or
    // null. A column of an unsuitable type writes no member, as with tpNumeric on text or tpMoney
    // on an integer. Real values leave as quoted text with a decimal comma, so 1234.5 becomes
    // "1234,5" under tpNumeric and "1.234,50" under tpMoney, while the integer 7 stays a bare
    // number.
    const Caso casos[] = {
        {tpString, "TEXTO", R"({"m":"AGUA CLARA"})"},
        {tpString, "REAL", R"({"m":"1234,5"})"},
        {tpString, "AUSENTE", R"({"m":""})"},
        {tpNumeric, "REAL", R"({"m":"1234,5"})"},
        {tpNumeric, "INTEIRO", R"({"m":7})"},
        {tpNumeric, "TEXTO", "{}"},
        {tpNumeric, "AUSENTE", R"({"m":0})"},
        {tpInteger, "INTEIRO", R"({"m":7})"},
        {tpInteger, "AUSENTE", R"({"m":0})"},
        {tpBoolean, "TEXTO_TRUE", R"({"m":true})"},
        {tpBoolean, "AUSENTE", R"({"m":false})"},
        {tpDate, "DATA", R"({"m":"09-03-2026"})"},
        {tpDate, "VAZIA", R"({"m":null})"},
        {tpDate, "AUSENTE", R"({"m":null})"},
        {tpDateTime, "DATA", R"({"m":"09-03-2026T14:05:06.007"})"},
        {tpDateTime, "VAZIA", R"({"m":null})"},
        {tpMoney, "REAL", R"({"m":"1.234,50"})"},
        {tpMoney, "INTEIRO", "{}"},
        {tpMoney, "AUSENTE", R"({"m":0})"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MembroJSON(c.tipo, c.coluna, l.t), QString::fromUtf8(c.esperado)) << c.coluna << " kind " << int(c.tipo);
}

// The five tables: sizes, order, keys, the lower-case member and the entries without column.
TEST(PlugBoletoJSON, TablesAreBuiltOnceInOrder)
{
    const TListaCamposJSON& b = ListaCamposBoleto();
    ASSERT_EQ(b.Count(), 59);
    EXPECT_EQ(b.Objects(0).NomeColunaAPI(), QStringLiteral("TituloLocalPagamento"));
    EXPECT_EQ(b.Objects(22).TipoDoCampoJSON(), tpMoney);
    EXPECT_EQ(b.Objects(25).NomeColunaDataSet(), QString());
    EXPECT_EQ(b.Strings(25), QString());
    EXPECT_EQ(b.Objects(37).NomeColunaAPI(), QStringLiteral("titulocodprotesto"));
    EXPECT_EQ(b.Objects(58).TipoDoCampoJSON(), tpBoolean);
    // The lookup returns the entry's address, so the lower-case key must lead to the very object
    // at index 22, the tpMoney entry checked above.
    EXPECT_EQ(b.Procura(QStringLiteral("valor")), &b.Objects(22));  // keys ignore case
    // Compares addresses: a second call returns the same list, not an equal copy.
    EXPECT_EQ(&ListaCamposBoleto(), &b);
    EXPECT_EQ(ListaCamposImpressao().Count(), 1);
    EXPECT_EQ(ListaCamposImpressao().Objects(0).NomeColunaAPI(), QStringLiteral("TipoImpressao"));
    EXPECT_EQ(ListaCamposCedente().Count(), 11);
    EXPECT_EQ(ListaCamposConta().Count(), 10);
    EXPECT_EQ(ListaCamposConta().Objects(9).TipoDoCampoJSON(), tpBoolean);
    EXPECT_EQ(ListaCamposConvenio().Count(), 15);
    EXPECT_EQ(ListaCamposConvenio().Strings(8), QStringLiteral("Conta"));
    EXPECT_EQ(ListaCamposConvenio().Objects(8).TipoDoCampoJSON(), tpInteger);
}

// The text routines, case by case.
TEST(PlugBoletoJSON, TextRoutines)
{
    // The number of digits per character varies: A gives 41, the line feed is padded to 0A and the
    // euro sign takes four digits, 20AC.
    EXPECT_EQ(TFMXUtils::StringToHex(QStringLiteral("A\n€")), QStringLiteral("410A20AC"));
    // Decoding is not the inverse of StringToHex. The first two digits yield no character and
    // pairs are read after them, so 41 alone gives nothing and 0041 gives A.
    EXPECT_EQ(TFMXUtils::HexToString(QStringLiteral("41")), QString());
    EXPECT_EQ(TFMXUtils::HexToString(QStringLiteral("0041")), QStringLiteral("A"));
    EXPECT_EQ(TFMXUtils::HexToString(QStringLiteral("0041424")), QStringLiteral("AB"));  // odd digit ignored
    // 150 pairs follow the leading one, yet the result stops at 100 characters.
    EXPECT_EQ(TFMXUtils::HexToString(QStringLiteral("00") + QStringLiteral("41").repeated(150)).size(), 100);
    struct Caso {
        const char* entrada;
        const char* saida;
    };
    const Caso escapes[] = {
        {R"(["\u00C1gua \u00c1rvore"])", "[\"Água Árvore\"]"},
        {R"("\u20AC 10")", "\"€ 10\""},
        {R"("a\u0022b \u005C")", R"("a\u0022b \u005C")"},  // a quote and a backslash stay escaped
        {R"("c:\\u00e1")", R"("c:\\u00e1")"},              // an escaped backslash is no escape
        {R"("\u00zz \n")", R"("\u00zz \n")"},
        {R"("\ud83d\ude00")", "\"\xF0\x9F\x98\x80\""},
    };
    for (const Caso& c : escapes) EXPECT_EQ(TFMXUtils::ReplaceHexToString(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida)) << c.entrada;
    EXPECT_EQ(TFMXUtils::ReplaceCommaText(QStringLiteral(R"("a","b")")), QStringLiteral("a,b"));
    EXPECT_EQ(TFMXUtils::RemoveAcento(QStringLiteral("Título ação Ç º")), QStringLiteral("Titulo acao C o"));
    // A character without a plain counterpart becomes a question mark and is not dropped.
    EXPECT_EQ(TFMXUtils::RemoveAcento(QStringLiteral("€")), QStringLiteral("?"));
}

// Sentences up to their full stop, trimmed, cut to 70, without accents, at most eight;
// text after the last full stop is not sent.
TEST(PlugBoletoJSON, ObservationMessages)
{
    EXPECT_EQ(MensagensObservacaoPlugBoleto(QStringLiteral("  Não receber após o vencimento.\r\n Multa de 2,00. sem ponto")),
              (QStringList{QStringLiteral("Nao receber apos o vencimento."), QStringLiteral("Multa de 2,00.")}));
    // With its stop the sentence has 91 characters; cutting it to 70 removes the stop as well.
    const QString longa = QString(QLatin1Char('x')).repeated(90) + QLatin1Char('.');
    EXPECT_EQ(MensagensObservacaoPlugBoleto(longa), QStringList{QString(QLatin1Char('x')).repeated(70)});
    // A stop needs no blank after it to end a sentence: this text holds ten sentences, of which
    // eight are kept.
    EXPECT_EQ(MensagensObservacaoPlugBoleto(QStringLiteral("a.").repeated(10)).size(), 8);
    EXPECT_TRUE(MensagensObservacaoPlugBoleto(QStringLiteral("   ")).isEmpty());
}

// The body of two titles: a member per mapping entry in order, missing columns as empty
// strings, the observation read again for each title with its placeholders.
TEST(PlugBoletoJSON, BoletoBodyWithMessagesPerTitle)
{
    TMemTable dados;
    dados.FieldDefs.Add(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), ftFloat);
    dados.FieldDefs.Add(QStringLiteral("VALOR"), ftFloat);
    dados.FieldDefs.Add(QStringLiteral("VALOR_MULTA"), ftFloat);
    dados.FieldDefs.Add(QStringLiteral("DESCONTO_ABATIMENTO"), ftFloat);
    dados.FieldDefs.Add(QStringLiteral("DIAS_PROTESTO"), ftFloat);
    dados.FieldDefs.Add(QStringLiteral("hibrido"), ftString, 5);
    dados.CreateDataSet();
    // The same number feeds the fine, the abatement and, through the test for a positive value,
    // the protest days. The first title is worth 1012.50 with 5 days; the second is worth 1000.00
    // and has zero in the other three columns.
    for (double v : {12.5, 0.0}) {
        dados.Append();
        dados.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(1);
        dados.FieldByName(QStringLiteral("VALOR")).AsFloat(1000 + v);
        dados.FieldByName(QStringLiteral("VALOR_MULTA")).AsFloat(v);
        dados.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO")).AsFloat(v);
        dados.FieldByName(QStringLiteral("DIAS_PROTESTO")).AsFloat(v > 0 ? 5 : 0);
        dados.FieldByName(QStringLiteral("hibrido")).AsString(QStringLiteral("true"));
        dados.Post();
    }
    TMemTable obs;
    obs.FieldDefs.Add(QStringLiteral("OBSERVACAO_BOLETO"), ftString, 400);
    obs.CreateDataSet();
    // The body builder opens obs again for each title, so the row appended below has to survive
    // that.
    obs.KeepRowsOnClose = true;
    obs.Append();
    obs.FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).AsString(QStringLiteral("Cobrar multa de R$ <valor_multa> após o vencimento. <dias protesto>.<valor abatimento>. Última frase sem ponto"));
    obs.Post();
    int aberturas = 0;
    // Attached after the table is created and filled, so the count covers the openings made while
    // the body is built.
    obs.BeforeOpen = [&](TDataSet*) { ++aberturas; };

    const TJSONArray a = TJSONArray::Parse(montarJsonBoleto(nullptr, dados, ListaCamposBoleto(), obs));
    ASSERT_EQ(a.Count(), 2);
    EXPECT_EQ(aberturas, 2);
    const TJSONObject& primeiro = *a.Node(0).Obj;
    // 59 mapping members plus three messages: the observation has three full stops, and the phrase
    // after the last one is dropped.
    ASSERT_EQ(primeiro.Count(), 59 + 3);
    for (int i = 0; i < 59; ++i) EXPECT_EQ(primeiro.Names(i), ListaCamposBoleto().Objects(i).NomeColunaAPI());
    // The expected value is a JSON string without text, which Qt does not treat as equal to null.
    for (const char* vazio : {"SacadoEnderecoNumero", "SacadoTelefone", "SacadoCelular", "TituloDocEspecie", "TituloCodigoMulta", "TituloDataMulta"})
        EXPECT_EQ(primeiro.GetValue(QString::fromLatin1(vazio)), QJsonValue(QString())) << vazio;
    EXPECT_EQ(primeiro.GetValue(QStringLiteral("TituloValor")), QJsonValue(QStringLiteral("1.012,50")));
    EXPECT_EQ(primeiro.GetValue(QStringLiteral("hibrido")), QJsonValue(true));
    EXPECT_EQ(primeiro.GetString(QStringLiteral("TituloMensagem01")), QStringLiteral("Cobrar multa de R$ 12,50 apos o vencimento."));
    // The placeholder <dias protesto> is replaced by a whole sentence, closed by the stop that
    // follows it in the observation.
    EXPECT_EQ(primeiro.GetString(QStringLiteral("TituloMensagem02")), QStringLiteral("Sujeito a Protesto apos 5 dias do Vencimento."));
    EXPECT_EQ(primeiro.GetString(QStringLiteral("TituloMensagem03")),
              QStringLiteral("Conceder Abatimento de R$12,50 sobre o Valor do Titulo."));
    EXPECT_FALSE(primeiro.Contains(QStringLiteral("TituloMensagem04")));
    // The second title: no protest and no abatement, so those sentences are bare stops.
    const TJSONObject& segundo = *a.Node(1).Obj;
    // A fine of zero is still written, as 0,00, whereas the protest placeholder vanishes at zero
    // days and leaves its stop, which still takes up a message.
    EXPECT_EQ(segundo.GetString(QStringLiteral("TituloMensagem01")), QStringLiteral("Cobrar multa de R$ 0,00 apos o vencimento."));
    EXPECT_EQ(segundo.GetString(QStringLiteral("TituloMensagem02")), QStringLiteral("."));
}
