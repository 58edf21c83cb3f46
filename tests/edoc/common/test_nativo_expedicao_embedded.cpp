// The expedition file writers over the embedded stand-in (its Oracle formatting calls):
// one table of two records written as each file type.
#include "edoc/common/U_ArquivoExpedicao.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Db.h"
#include "platform/db/MemTable.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/StandIn.h"
#include <QtCore/QTemporaryDir>
#include "support/BancoEmbutido.h"
#include <gtest/gtest.h>

namespace {

// Writes the same small table through each expedition file type and compares the files byte for
// byte. The fixture opens the embedded database, which the writers need for their formatting
// calls, and fills a memory table with two records, one with null numbers and one complete. Tests
// pair the table's fields with formatos_ by position to make the layout, write a file into dir_
// and read it back.
class ExpedicaoEmbutida : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        conn_ = AbreDemoEmbutido(dir_.filePath(QStringLiteral("demo.sqlite")));
        db_ = std::make_unique<TDatabase>(QStringLiteral("Data_Base"));
        db_->Handle(conn_);
        // The fields are defined before CreateDataSet, and in the same order as formatos_, since
        // the layouts pair the two lists by index.
        dados_.FieldDefs.Add(QStringLiteral("Produto"), ftString, 40);
        for (const char* c : {"Peso", "Tara", "Caixas"}) dados_.FieldDefs.Add(QString::fromLatin1(c), ftFloat);
        dados_.FieldDefs.Add(QStringLiteral("Data Emissao"), ftString, 10);
        dados_.FieldDefs.Add(QStringLiteral("Texto Fixo"), ftString, 10);
        dados_.CreateDataSet();
        Linha(QStringLiteral("Alca"), 12.5, Variant(Null), Variant(Null), QStringLiteral("16/12/2026"));
        Linha(QStringLiteral("Contrafile12"), 7.25, 2.0, 5.0, QStringLiteral("01/02/2026"));
    }
    // Tara and Caixas come as Variants so that a record can hold real nulls, which the file types
    // write differently from zero. "Texto Fixo" is left unset: its text comes from the format.
    void Linha(const QString& produto, double peso, const Variant& tara, const Variant& caixas, const QString& data)
    {
        dados_.Append();
        dados_.FieldByName(QStringLiteral("Produto")).AsString(produto);
        dados_.FieldByName(QStringLiteral("Peso")).AsFloat(peso);
        dados_.FieldByName(QStringLiteral("Tara")).Value(tara);
        dados_.FieldByName(QStringLiteral("Caixas")).Value(caixas);
        dados_.FieldByName(QStringLiteral("Data Emissao")).AsString(data);
        dados_.Post();
    }

    // Declared first and so destroyed last: the folder holds demo.sqlite and must outlive the
    // connection that uses it.
    QTemporaryDir dir_;
    std::shared_ptr<TEmbeddedConnection> conn_;
    std::unique_ptr<TDatabase> db_;
    TMemTable dados_;
    // Ten letters pad and cut a text; "9999,99" is a number with a decimal comma; a null
    // number of "999" is one blank and of "000" zeros; the date is rewritten; the fixed
    // text holds the "P" separator.
    const QStringList formatos_ = {QStringLiteral("XXXXXXXXXX"), QStringLiteral("9999,99"), QStringLiteral("999"),
                                   QStringLiteral("000"), QStringLiteral("yyyymmdd"), QStringLiteral("A;B")};
};

} // namespace

TEST_F(ExpedicaoEmbutida, EachFileTypeOverTheSameRecords)
{
    // An empty texto marks a type that is not supported: the writer must return false and leave no
    // file.
    struct Caso {
        const char* tipo;
        const char* extensao;
        QString texto;
    };
    const Caso casos[] = {
        {"F", ".txt", "Alca      12,5 00020261216A;B\r\nContrafile7,25200520260201A;B\r\n"},
        {"P", ".txt", "Alca;12,5;;000;20261216;A B\r\nContrafile;7,25;2;005;20260201;A B\r\n"},
        {"I", ".txt", "Alca|12,5||000|20261216|A;B\r\nContrafile|7,25|2|005|20260201|A;B\r\n"},
        {"T", ".txt", "Alca,12.5,,000,20261216,A;B\r\nContrafile12,7.25,2,005,20260201,A;B\r\n"},
        {"E", ".csv", "Produto;Peso;Tara;Caixas;Data Emissao;Texto Fixo\r\nAlca;12,5; ;000;20261216;A;B\r\nContrafile;7,25;2;005;20260201;A;B\r\n"},
        {"J", ".json",
         "[{\"Produto\":\"Alca\",\"Peso\":12.5,\"Tara\":0,\"Caixas\":0,\"Data Emissao\":\"20261216\",\"Texto Fixo\":\"A;B\"},"
         "{\"Produto\":\"Contrafile12\",\"Peso\":7.25,\"Tara\":2,\"Caixas\":5,\"Data Emissao\":\"20260201\",\"Texto Fixo\":\"A;B\"}]\r\n"},
        {"f", "", ""},
        {"X", "", ""},
    };
    std::vector<ArquivoExpedicao::TCampoLayout> campos;
    // FieldByNumber counts from 1 and formatos_ from 0, hence the i + 1.
    for (int i = 0; i < formatos_.size(); ++i)
        campos.push_back({dados_.FieldByNumber(i + 1).FieldName(), dados_.FieldByNumber(i + 1).FieldName(), formatos_[i]});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(ArquivoExpedicao::extensaoFormato(QString::fromLatin1(c.tipo)), QString::fromLatin1(c.extensao));
        const QString nome = dir_.filePath(QStringLiteral("EXPEDICAO_NF880") + QString::fromLatin1(c.extensao));
        EXPECT_EQ(ArquivoExpedicao::gravarArquivoExpedicao(dados_, QString::fromLatin1(c.tipo), campos, nome), !c.texto.isEmpty());
        QFile f(nome);
        EXPECT_EQ(f.exists(), !c.texto.isEmpty());
        if (f.open(QIODevice::ReadOnly)) EXPECT_EQ(f.readAll().toStdString(), c.texto.toStdString());
        f.close();
        QFile::remove(nome);
    }
}

// Only the hour test ignores case: a field named "TEXTO FIXO" is no fixed text, so its
// format is not written as its value.
TEST_F(ExpedicaoEmbutida, TheKindOfAColumnIsToldByItsNameAsWritten)
{
    std::vector<ArquivoExpedicao::TCampoLayout> campos;
    for (int i = 0; i < formatos_.size(); ++i) {
        const QString campo = dados_.FieldByNumber(i + 1).FieldName();
        // Only the second name, which decides the kind of column, is put in capitals, and only for
        // the last two fields, "Data Emissao" and "Texto Fixo". The first name still finds the
        // field in the table.
        campos.push_back({campo, i >= 4 ? campo.toUpper() : campo, formatos_[i]});
    }
    const QString nome = dir_.filePath(QStringLiteral("EXPEDICAO_NF881.txt"));
    ASSERT_TRUE(ArquivoExpedicao::gravarArquivoExpedicao(dados_, QStringLiteral("I"), campos, nome));
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Alca|12,5||000|"))) << texto.toStdString();
    // The records hold no value for this field, so "A;B" could appear only if the format were
    // written as a fixed text.
    EXPECT_FALSE(texto.contains(QStringLiteral("A;B"))) << texto.toStdString();
}

// A date is what the short date format reads: one-digit parts and a short year are dates,
// a day and month alone fall in the current year; other texts are written as they are.
TEST_F(ExpedicaoEmbutida, ShortAndTwoPartDatesAreRewritten)
{
    const QString ano = QString::number(YearOf(Now()));
    const struct {
        const char* valor;
        QString esperado;
    } casos[] = {
        {"5/3/2026", QStringLiteral("20260305")}, {"05/03/26", QStringLiteral("20260305")},
        {"5/3", ano + QStringLiteral("0305")},     {"31/02/2026", QStringLiteral("31/02/2026")},
        {"2026-03-05", QStringLiteral("2026-03-05")},
    };
    TMemTable dados;
    dados.FieldDefs.Add(QStringLiteral("Data Embarque"), ftString, 12);
    dados.CreateDataSet();
    const std::vector<ArquivoExpedicao::TCampoLayout> campos = {{QStringLiteral("Data Embarque"), QStringLiteral("Data Embarque"), QStringLiteral("yyyymmdd")}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        // Leaves one record for each case; otherwise an earlier date still in the table could
        // satisfy the search.
        dados.EmptyDataSet();
        dados.Append();
        dados.Fields[0].AsString(QString::fromLatin1(c.valor));
        dados.Post();
        // A fixed-width, a separated and a JSON file, to show that the date is read alike in each.
        // The check is for containment because J surrounds the value with the field name and
        // quotes.
        for (const char* tipo : {"F", "P", "J"}) {
            SCOPED_TRACE(tipo);
            const QString nome = dir_.filePath(QStringLiteral("EXPEDICAO_NF882") + ArquivoExpedicao::extensaoFormato(QString::fromLatin1(tipo)));
            ASSERT_TRUE(ArquivoExpedicao::gravarArquivoExpedicao(dados, QString::fromLatin1(tipo), campos, nome));
            QFile f(nome);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QString texto = QString::fromUtf8(f.readAll());
            EXPECT_TRUE(texto.contains(c.esperado)) << texto.toStdString();
            f.close();
            QFile::remove(nome);
        }
    }
}
