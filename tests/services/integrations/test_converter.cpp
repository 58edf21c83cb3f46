// The dataset and JSON converter on memory tables: each field type both ways, the
// Integer-origin Boolean, the invalid-value message, empty datasets and the edit order.
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "services/integrations/U_DataSetConverter.h"
#include <QtCore/QJsonArray>
#include <gtest/gtest.h>

namespace {

// Each test fills a memory table or parses a JSON text, passes it one way through TConverter and
// compares the exact JSON or the field values that result. The fixture's table has a column for
// each plain field type, so a single record shows all their rules at once. On the way out, members
// are lower-cased and follow field order; on the way in, AppendTo adds records and EditIn changes
// existing ones. A value that does not fit raises an exception naming the value and the field, and
// the table stays in its editing state until the caller cancels. Currency text follows the global
// decimal separator, so tests that depend on it set it first.
class Conversor : public ::testing::Test {
protected:
    TMemTable t;
    void SetUp() override
    {
        t.FieldDefs.Add(QStringLiteral("CODIGO_EMPRESA"), ftInteger);
        t.FieldDefs.Add(QStringLiteral("NOME"), ftString, 40);
        t.FieldDefs.Add(QStringLiteral("PESO"), ftFloat);
        t.FieldDefs.Add(QStringLiteral("VALOR"), ftCurrency);
        t.FieldDefs.Add(QStringLiteral("DATA"), ftDate);
        t.FieldDefs.Add(QStringLiteral("HORA"), ftTimeStamp);
        t.FieldDefs.Add(QStringLiteral("QUANDO"), ftDateTime);
        t.FieldDefs.Add(QStringLiteral("ATIVO"), ftBoolean);
        t.FieldDefs.Add(QStringLiteral("FLAG"), ftBoolean);
        t.FieldDefs.Add(QStringLiteral("GRANDE"), ftLargeint);
        t.FieldDefs.Add(QStringLiteral("FOTO"), ftBlob);
        // The definitions must be complete before this call creates the fields from them, and the
        // fields must exist before FieldByName can set an Origin.
        t.CreateDataSet();
        // FLAG has the same type as ATIVO, so the Origin alone makes it go out as a number. The
        // spaces and lower case show that it is matched without regard to either.
        t.FieldByName(QStringLiteral("FLAG")).Origin(QStringLiteral(" integer "));
    }
    // Sets two fields and leaves the others null. The record just added stays the current one, so
    // after three calls the table is on the third.
    void Linha(int empresa, const QString& nome)
    {
        t.Append();
        t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(empresa);
        t.FieldByName(QStringLiteral("NOME")).AsString(nome);
        t.Post();
    }
};

TEST_F(Conversor, UmRegistroViraObjetoComOsTiposEEmMinusculas)
{
    // The settings are shared by the whole program, so the expected "12,50" would otherwise depend
    // on the locale or on a test that ran earlier.
    DefaultFormatSettings().DecimalSeparator = QLatin1Char(',');
    t.Append();
    t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(3);
    t.FieldByName(QStringLiteral("NOME")).AsString(QStringLiteral("Açougue"));
    t.FieldByName(QStringLiteral("PESO")).AsFloat(45.5);
    t.FieldByName(QStringLiteral("VALOR")).AsFloat(12.5);
    t.FieldByName(QStringLiteral("DATA")).AsDateTime(EncodeDate(2026, 3, 2));
    // A TDateTime counts days, with the time as the fraction, so adding the two values gives one
    // moment. HORA and QUANDO get the same one, and their types decide that the first goes out as
    // a time alone.
    t.FieldByName(QStringLiteral("HORA")).AsDateTime(TDateTime(EncodeDate(2026, 3, 2).value + EncodeTime(14, 5, 6, 0).value));
    t.FieldByName(QStringLiteral("QUANDO")).AsDateTime(TDateTime(EncodeDate(2026, 3, 2).value + EncodeTime(14, 5, 6, 0).value));
    t.FieldByName(QStringLiteral("ATIVO")).AsBoolean(true);
    t.FieldByName(QStringLiteral("FLAG")).AsBoolean(true);
    t.FieldByName(QStringLiteral("GRANDE")).AsLargeInt(9007199254740LL);
    // The length is given because the first byte is zero and would end a C string. The 0xff must
    // come out as 255, so bytes are read as unsigned.
    t.FieldByName(QStringLiteral("FOTO")).AsBytes(QByteArray("\x00\xff\x10", 3));
    t.Post();
    const auto o = TConverter::New()->DataSetConverter(&t)->RecordToObject();
    ASSERT_TRUE(o);
    // Comparing the whole text also pins the member order. The weight is a bare number while the
    // currency is quoted, with two decimals and a comma.
    EXPECT_EQ(o->ToString(), QStringLiteral(R"({"codigo_empresa":3,"nome":"Açougue","peso":45.5,"valor":"12,50","data":"2026-03-02",)"
                                            R"("hora":"14:05:06","quando":"2026-03-02 14:05:06","ativo":true,"flag":1,)"
                                            R"("grande":9007199254740,"foto":[0,255,16]})"));
}

// Currency goes out as a text with the user's separator and two to four decimals; such a
// text does not come back into a currency field.
TEST_F(Conversor, OValorMonetarioVaiComoTextoENaoVolta)
{
    DefaultFormatSettings().DecimalSeparator = QLatin1Char(',');
    t.Append();
    // Four significant decimals, all kept: "1234,5678". The value 7 further down shows the lower
    // limit, padded to "7,00".
    t.FieldByName(QStringLiteral("VALOR")).AsFloat(1234.5678);
    t.Post();
    const auto o = TConverter::New()->DataSetConverter(&t)->RecordToObject();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->GetValue(QStringLiteral("valor")).toString(), QStringLiteral("1234,5678"));
    t.Edit();
    t.FieldByName(QStringLiteral("VALOR")).AsFloat(7);
    t.Post();
    EXPECT_EQ(TConverter::New()->DataSetConverter(&t)->RecordToObject()->GetValue(QStringLiteral("valor")).toString(), QStringLiteral("7,00"));
    // A fresh table with the one field, so that the error can come from no other member.
    TMemTable volta;
    volta.FieldDefs.Add(QStringLiteral("VALOR"), ftCurrency);
    volta.CreateDataSet();
    try {
        // The converter gets a plain pointer; o keeps ownership and outlives the call.
        TConverter::New()->JSONConverter(o.get())->AppendTo(volta);
        FAIL() << "no error";
    } catch (const EDataSetConverterException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Valor [1234,5678] inválido para o campo [valor]"));
    }
}

TEST_F(Conversor, NulosViramZeroOuNuloConformeOTipo)
{
    // Posting without setting anything leaves every field null.
    t.Append();
    t.Post();
    const auto o = TConverter::New()->DataSetConverter(&t)->RecordToObject();
    ASSERT_TRUE(o);
    // Numbers, texts and Booleans lose the difference between null and zero, empty or false.
    // Currency and dates keep it as null, and a blob becomes an empty list.
    EXPECT_EQ(o->ToString(), QStringLiteral(R"({"codigo_empresa":0,"nome":"","peso":0,"valor":null,"data":null,"hora":null,)"
                                            R"("quando":null,"ativo":false,"flag":0,"grande":0,"foto":[]})"));
}

TEST_F(Conversor, DatasetVazioNaoDaObjetoNemLista)
{
    const auto c = TConverter::New()->DataSetConverter(&t);
    // A dataset without records is an ordinary case and answers a null pointer, which callers must
    // check for. A converter that was given no dataset at all throws instead.
    EXPECT_EQ(c->RecordToObject(), nullptr);
    EXPECT_EQ(c->RecordsToArray(), nullptr);
    try {
        TConverter::New()->DataSetConverter()->RecordToObject();
        FAIL() << "no error";
    } catch (const EDataSetConverterException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("DataSet Uninformed."));
    }
    try {
        TConverter::New()->JSONConverter()->AppendTo(t);
        FAIL() << "no error";
    } catch (const EDataSetConverterException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("JSON Value Uninformed."));
    }
}

TEST_F(Conversor, AListaTemTodosOsRegistrosEVoltaAoLugar)
{
    Linha(1, QStringLiteral("a"));
    Linha(2, QStringLiteral("b"));
    Linha(3, QStringLiteral("c"));
    // Moves off the last record to the middle one, so that a position lost to either end would
    // show.
    t.RecNo(2);
    const auto a = TConverter::New()->DataSetConverter(&t)->RecordsToArray();
    ASSERT_TRUE(a);
    ASSERT_EQ(a->Count(), 3);
    // Items counts from zero, so index 2 is the third record.
    EXPECT_EQ(a->Items(2).toObject().value("nome").toString(), QStringLiteral("c"));
    EXPECT_EQ(t.RecNo(), 2);
}

// What went out comes back: the round trip of each type, and the reading rules.
TEST_F(Conversor, OJsonVoltaAoDatasetComOsMesmosValores)
{
    // Some members deliberately differ in kind from their fields: a number for the text NOME and a
    // text for the large integer. "outro" has no field and is ignored.
    const TJSONObject o = TJSONObject::Parse(QStringLiteral(
        R"({"codigo_empresa":7,"nome":12,"peso":1.25,"valor":3.14159,"data":"2026-03-02","hora":"14:05:06",)"
        R"("quando":"2026-03-02 14:05:06","ativo":true,"flag":1,"grande":"123456789012","foto":[1,2,3],"outro":"x"})"));
    TConverter::New()->JSONConverter(&o)->AppendTo(t);
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 7);
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("PESO")).AsFloat(), 1.25);
    // Currency keeps four decimals, so 3.14159 is stored as 3.1416.
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("VALOR")).AsFloat(), 3.1416);
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd"), t.FieldByName(QStringLiteral("DATA")).AsDateTime()), QStringLiteral("2026-03-02"));
    // A time alone lands on 1899-12-30, day zero of TDateTime: the date that a time-stamp field
    // had before it went out does not come back.
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), t.FieldByName(QStringLiteral("HORA")).AsDateTime()),
              QStringLiteral("1899-12-30 14:05:06"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), t.FieldByName(QStringLiteral("QUANDO")).AsDateTime()),
              QStringLiteral("2026-03-02 14:05:06"));
    EXPECT_TRUE(t.FieldByName(QStringLiteral("ATIVO")).AsBoolean());
    // An Integer-origin Boolean goes out as 1 but reads back only from true or false.
    EXPECT_TRUE(t.FieldByName(QStringLiteral("FLAG")).IsNull());
    // Too large for 32 bits, so this also shows that the text is read at full width.
    EXPECT_EQ(t.FieldByName(QStringLiteral("GRANDE")).AsLargeInt(), 123456789012LL);
    EXPECT_EQ(t.FieldByName(QStringLiteral("FOTO")).AsBytes(), QByteArray("\x01\x02\x03"));

    // A fraction into an integer sets 0; null clears.
    const TJSONObject fracao = TJSONObject::Parse(QStringLiteral(R"({"codigo_empresa":2.5,"nome":null})"));
    // EditIn works on the current record, the one just appended.
    TConverter::New()->JSONConverter(&fracao)->EditIn(t);
    EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 0);
    EXPECT_TRUE(t.FieldByName(QStringLiteral("NOME")).IsNull());
}

TEST_F(Conversor, ValorQueNaoCabeNoCampoDizQualECampo)
{
    DefaultFormatSettings().DecimalSeparator = QLatin1Char(',');
    // Currency members are numbers: a currency text does not go in.
    const TJSONObject o = TJSONObject::Parse(QStringLiteral(R"({"valor":"12,50"})"));
    try {
        TConverter::New()->JSONConverter(&o)->AppendTo(t);
        FAIL() << "no error";
    } catch (const EDataSetConverterException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Valor [12,50] inválido para o campo [valor]"));
    }
    // The failure comes after the insert has begun, and the converter neither posts nor cancels
    // it.
    EXPECT_EQ(t.State(), dsInsert);  // left to the caller to cancel
    t.Cancel();
}

TEST_F(Conversor, EditarUmaListaEditaOsRegistrosEmOrdem)
{
    Linha(1, QStringLiteral("a"));
    Linha(2, QStringLiteral("b"));
    Linha(3, QStringLiteral("c"));
    const TJSONArray a = TJSONArray::Parse(QStringLiteral(R"([{"nome":"x"},{"nome":"y"},{"nome":"z"}])"));
    // The table is on its third record at this point, yet "x" must land in the first: editing from
    // a list starts at the top.
    TConverter::New()->JSONConverter(&a)->EditIn(t);
    QStringList nomes;
    for (t.First(); !t.Eof(); t.Next()) nomes << t.FieldByName(QStringLiteral("NOME")).AsString();
    EXPECT_EQ(nomes, (QStringList{"x", "y", "z"}));

    // A table with fewer records than the list has elements. Each element then edits the same
    // single record, so the last one, "z", remains and no record is added.
    TMemTable um;
    um.FieldDefs.Add(QStringLiteral("NOME"), ftString, 10);
    um.CreateDataSet();
    um.Append();
    um.Post();
    TConverter::New()->JSONConverter(&a)->EditIn(um);
    EXPECT_EQ(um.RecordCount(), 1);
    EXPECT_EQ(um.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("z"));
    TConverter::New()->JSONConverter(&a)->AppendTo(um);
    // Appending, in contrast, adds a record for each element: 1 + 3 = 4.
    EXPECT_EQ(um.RecordCount(), 4);
}

// Nested-dataset fields travel by their Origin: "JSONObject" the nested table's current
// record, "JSONArray" all its records (members in field order), any other Origin not at all;
// an empty nested table gives null. Back: the object edits the nested current record, the
// array replaces the nested records, the field of another Origin is left alone; a member of
// the wrong kind is the "Valor [" failure.
TEST_F(Conversor, CamposDeTabelaAninhadaVaoPelaOrigem)
{
    TMemTable itens, capa, outro;
    itens.FieldDefs.Add(QStringLiteral("PRODUTO"), ftInteger);
    itens.FieldDefs.Add(QStringLiteral("DESCRICAO"), ftString, 20);
    itens.CreateDataSet();
    capa.FieldDefs.Add(QStringLiteral("SERIE"), ftString, 3);
    capa.CreateDataSet();
    outro.FieldDefs.Add(QStringLiteral("X"), ftInteger);
    outro.CreateDataSet();
    // Counts down so that product 2 is stored before product 1; the array must follow the table's
    // order and not the product number.
    for (int k = 2; k >= 1; --k) {
        itens.Append();
        itens.FieldByName(QStringLiteral("PRODUTO")).AsInteger(k);
        itens.FieldByName(QStringLiteral("DESCRICAO")).AsString(QStringLiteral("CORTE %1").arg(k));
        itens.Post();
    }
    capa.Append();
    capa.FieldByName(QStringLiteral("SERIE")).AsString(QStringLiteral("1"));
    capa.Post();
    outro.Append();
    outro.FieldByName(QStringLiteral("X")).AsInteger(7);
    outro.Post();

    // Declared after the nested tables, so it is destroyed before them and its fields never point
    // to a table that is gone.
    TMemTable nota;
    nota.AddField(QStringLiteral("NOTA"), ftInteger);
    auto& fItens = nota.AddField<TDataSetField>(QStringLiteral("ITENS"));
    auto& fCapa = nota.AddField<TDataSetField>(QStringLiteral("CAPA"));
    auto& fOutro = nota.AddField<TDataSetField>(QStringLiteral("OUTRO"));
    // Origin and nested table are set before CreateDataSet. As with the Boolean, spaces and case
    // in the Origin do not count.
    fItens.Origin(QStringLiteral(" jsonarray ")), fItens.NestedDataSet(&itens);
    fCapa.Origin(QStringLiteral("JSONObject")), fCapa.NestedDataSet(&capa);
    fOutro.Origin(QStringLiteral("Unknown")), fOutro.NestedDataSet(&outro);
    nota.CreateDataSet();
    EXPECT_EQ(nota.FieldByName(QStringLiteral("ITENS")).DataType(), ftDataSet);
    nota.Append();
    nota.FieldByName(QStringLiteral("NOTA")).AsInteger(4301);
    nota.Post();

    // Puts the nested table on its second record, product 1. The array must still begin with
    // product 2, and the position must be restored afterwards.
    itens.First();
    itens.Next();
    const auto o = TConverter::New()->DataSetConverter(&nota)->RecordToObject();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->ToString(), QStringLiteral(R"({"nota":4301,"itens":[{"produto":2,"descricao":"CORTE 2"},{"produto":1,"descricao":"CORTE 1"}],)"
                                            R"("capa":{"serie":"1"}})"));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("PRODUTO")).AsInteger(), 1) << "the nested position kept";

    // Leaves the nested table open without records, so "capa" appears as null; the member is not
    // dropped as "outro" is.
    capa.EmptyTable();
    EXPECT_EQ(TConverter::New()->DataSetConverter(&nota)->RecordToObject()->ToString(),
              QStringLiteral(R"({"nota":4301,"itens":[{"produto":2,"descricao":"CORTE 2"},{"produto":1,"descricao":"CORTE 1"}],"capa":null})"));
    // An object edits the nested current record, so a blank one is put back for the next step to
    // edit.
    capa.Append();
    capa.Post();

    const TJSONObject volta = TJSONObject::Parse(
        QStringLiteral(R"({"nota":4302,"itens":[{"produto":9,"descricao":"PICANHA"}],"capa":{"serie":"U"},"outro":{"x":1}})"));
    TConverter::New()->JSONConverter(&volta)->EditIn(nota);
    EXPECT_EQ(nota.FieldByName(QStringLiteral("NOTA")).AsInteger(), 4302);
    ASSERT_EQ(itens.RecordCount(), 1) << "the array replaces the nested records";
    itens.First();
    EXPECT_EQ(itens.FieldByName(QStringLiteral("PRODUTO")).AsInteger(), 9);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("PICANHA"));
    // Still one record: the blank one was changed and none was added.
    EXPECT_EQ(capa.RecordCount(), 1);
    EXPECT_EQ(capa.FieldByName(QStringLiteral("SERIE")).AsString(), QStringLiteral("U")) << "the object edits the current record";
    outro.First();
    EXPECT_EQ(outro.FieldByName(QStringLiteral("X")).AsInteger(), 7) << "another Origin writes nothing";

    // ITENS holds all the nested records and therefore expects an array; a single object is
    // refused even though its member would fit a field.
    const TJSONObject errado = TJSONObject::Parse(QStringLiteral(R"({"itens":{"produto":1}})"));
    try {
        TConverter::New()->JSONConverter(&errado)->EditIn(nota);
        // Non-fatal, unlike FAIL, so the steps after the handler still run.
        ADD_FAILURE() << "an object for an array field";
    } catch (const EDataSetConverterException& e) {
        // The refused value is quoted as its JSON text.
        EXPECT_EQ(e.Message(), QStringLiteral(R"(Valor [{"produto":1}] inválido para o campo [itens])"));
    }
    // The failed EditIn left nota in its editing state, and ending that is the caller's part.
    nota.Cancel();
    // Replacing the records starts by deleting the old ones, so the kind has to be checked first.
    // In the other order this count would be 0 after a refused member.
    EXPECT_EQ(itens.RecordCount(), 1) << "nothing deleted before the member was judged";
}

} // namespace
