#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/edoc/EdocSetup.h"
#include "platform/edoc/nfe/NFeChaveAcesso.h"
#include "platform/embedded/StandIn.h"
#include "platform/embedded/StandInPackages.h"
#include <QtCore/QTemporaryDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sqlite3.h>
#include <cmath>
#include <ctime>
#include <QtCore/QDateTime>

namespace {

// The data files write dates relative to today or as plain calendar dates, and ParseDataDate turns
// both into day numbers. The relative ones count from the session's clock, so the test fixes that
// clock first.
TEST(StandInData, DatesOfTheDataFiles)
{
    // The hook returns a day number whose fraction is the time of day, here 0.75 for 18:00. A time
    // other than midnight matters: the next lines expect "today" to be the whole day, so the
    // fraction must be dropped and not carried into the result.
    EmbeddedSql::Session().sysdate = [] { return EncodeDate(2026, 12, 16).value + 0.75; };
    EXPECT_EQ(StandIn::ParseDataDate(QStringLiteral("today")), EncodeDate(2026, 12, 16).value);
    EXPECT_EQ(StandIn::ParseDataDate(QStringLiteral("today-1")), EncodeDate(2026, 12, 15).value);
    // An offset and a time can be combined: two days after the 16th is the 18th, and 06:00 adds
    // 6/24 = 0.25 of a day.
    EXPECT_DOUBLE_EQ(StandIn::ParseDataDate(QStringLiteral("today+2 06:00")), EncodeDate(2026, 12, 18).value + 0.25);
    EXPECT_EQ(StandIn::ParseDataDate(QStringLiteral("2026-02-28")), EncodeDate(2026, 2, 28).value);
    // A well-formed date that is not in the calendar gives NaN, just as an unknown word does. NaN
    // is unequal to everything, itself included, so it has to be tested with isnan and not by
    // comparison.
    EXPECT_TRUE(std::isnan(StandIn::ParseDataDate(QStringLiteral("2026-02-30"))));
    EXPECT_TRUE(std::isnan(StandIn::ParseDataDate(QStringLiteral("amanhã"))));
    // The hook outlives the test, so it is cleared here. With no hook the session falls back to
    // the real server clock, which later tests may expect.
    EmbeddedSql::Session().sysdate = nullptr;
}

// A data file's "today" is the server's day (SYSDATE's), not the machine's: in the hours
// where the two differ a row dated today was the next day's for every screen, and the
// billing list of "Hoje" came up empty. One of the two zones differs from the server's
// day at any moment.
TEST(StandInData, TodayIsTheServersDayWhateverTheMachinesZone)
{
    // Without the hook, ServerNow and "today" both read the real clock, which is what this test
    // compares under changing machine zones.
    EmbeddedSql::Session().sysdate = nullptr;
    const QByteArray zonaAntes = qgetenv("TZ");
    // qgetenv gives an empty array both for an unset variable and for one set to nothing, so this
    // flag is what tells the two apart when TZ is restored.
    const bool tinhaZona = qEnvironmentVariableIsSet("TZ");
    // The expected day is taken before TZ is touched, and floor drops the time of day, so it can
    // be compared with whole-day results.
    const double diaServidor = std::floor(TDateTime::FromQDateTime(EmbeddedSql::ServerNow()).value);
    // The signs of the Etc zones run the other way round: Etc/GMT-14 is 14 hours ahead of UTC and
    // Etc/GMT+12 is 12 hours behind. They lie 26 hours apart, more than a day, so their calendar
    // dates differ at any moment and at least one of them differs from the server's.
    for (const char* zona : {"Etc/GMT-14", "Etc/GMT+12"}) {
        qputenv("TZ", zona);
        // qputenv changes the environment alone; tzset makes the C library read TZ again, without
        // which local time could still follow the previous zone.
        tzset();
        EXPECT_EQ(StandIn::ParseDataDate(QStringLiteral("today")), diaServidor) << zona;
        EXPECT_DOUBLE_EQ(StandIn::ParseDataDate(QStringLiteral("today-1 08:00")), diaServidor - 1 + 8.0 / 24) << zona;
        EXPECT_EQ(EmbeddedSql::ServerToday(), diaServidor) << zona;
    }
    // An unset TZ must be removed again and not set to an empty text, which the C library would
    // take as a zone of its own. The tzset that follows makes the restored state count.
    if (tinhaZona) qputenv("TZ", zonaAntes);
    else qunsetenv("TZ");
    tzset();
}

// Gives each test its own database file, because GoogleTest builds a new fixture object for every
// test. Invoices billed or dates closed in one test are therefore unknown to the next, and the
// expected numbers, such as invoice 1501, do not depend on the order in which tests run.
class StandInDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // Fixes SYSDATE at 10:30 on kHoje, before the database is opened, since dates given as
        // "today" in the data count from this clock. The lambda holds a copy of the day and not a
        // pointer to the fixture, so the session keeps nothing that belongs to this object.
        EmbeddedSql::Session().sysdate = [hoje = kHoje] { return hoje + 10.5 / 24; };
        StandIn::Install();
        db_ = Open(QStringLiteral("NORVA"), QString());
    }
    void TearDown() override
    {
        // The connection is closed here, before the fixture's destructor removes the directory
        // that holds its file. Tests that have already reset db_ are fine, as resetting an empty
        // unique_ptr does nothing.
        db_.reset();
        EmbeddedSql::Session().sysdate = nullptr;
    }
    // A whole day number, so adding 1 gives the next day and adding a fraction gives a time on the
    // same day. It must agree with the date texts written out in the expected errors: 16/12/2026
    // is kHoje and 17/12/2026 is kHoje + 1.
    const double kHoje = EncodeDate(2026, 12, 16).value;
    // Opens the fixture's file under the given connection name and hands ownership to the caller.
    // The path is the same for every call, so a second name gives a second connection to the same
    // data, and reopening after a reset finds what was stored. A refused login leaves by
    // exception, and the unique_ptr then frees the half-opened database.
    std::unique_ptr<TDatabase> Open(const QString& user, const QString& password, const QString& name = QStringLiteral("Data_Base"))
    {
        auto db = std::make_unique<TDatabase>(name);
        db->DriverName(QStringLiteral("EMBEDDED"));
        db->LoginPrompt(false);
        db->Params.Add(QStringLiteral("SERVER NAME=") + dir_.filePath(QStringLiteral("demo.sqlite")));
        db->Params.Add(QStringLiteral("USER NAME=") + user);
        db->Params.Add(QStringLiteral("PASSWORD=") + password);
        db->Open();
        return db;
    }
    // Returns the first column of the first row, so the statement must give at least one row;
    // aggregates and selects from DUAL do so even when nothing matches. The value is copied into
    // the Variant before the query object goes away.
    Variant Scalar(const QString& sql)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(sql);
        q.Open();
        return q.Fields[0].Value();
    }
    // Binds the key by position and not by name, which lets callers name their one parameter as
    // they like (:R, :E, :P, :C). The statement needs at least one parameter, or there would be no
    // Params[0] to bind.
    int Count(const QString& sql, double key)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(sql);
        q.Params[0].AsFloat(key);
        q.Open();
        return q.Fields[0].AsInteger();
    }
    // Runs a block or a statement that gives no rows, on the fixture's own connection. Parameters
    // are bound by name, so their order in the list does not matter and a name used twice in the
    // text is given once.
    void Run(const QString& block, const std::vector<std::pair<QString, Variant>>& params)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(block);
        for (const auto& [name, value] : params) {
            // The Variant's type picks the binding: a TDateTime goes in as a date, and anything
            // else as a number. Variant(TDateTime(kHoje)) is thus a date while Variant(kHoje - 1)
            // is a plain day number. Text cannot be passed this way; a test that needs it builds
            // its own query.
            if (value.VarType() == varDate) q.ParamByName(name).AsDateTime(value.ToDateTime());
            else q.ParamByName(name).AsFloat(value.ToDouble());
        }
        q.ExecSQL();
    }
    // Turns a refusal by the database into its message, and success into an empty string, so
    // callers can check both with one call. Other kinds of exception are not caught and fail the
    // test.
    QString RunError(const QString& block, const std::vector<std::pair<QString, Variant>>& params)
    {
        try {
            Run(block, params);
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
        return QString();
    }
    // Declared before db_ so that it is destroyed after it: members go in reverse order, and the
    // file should not be removed while a connection still has it open.
    QTemporaryDir dir_;
    std::unique_ptr<TDatabase> db_;
};

// Meant for Count, which binds the load list's number to :R.
const QString kInvoices = QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R");
// Bills a load list together with those that name it as their master, one FATURAMENTO call for
// each row of the loop. It passes a billing date, unlike the one-argument calls elsewhere, so the
// date control comes into play. An error in any pass has to undo the whole block.
const QString kFaturamentoMestre = QStringLiteral(
    "BEGIN \nFOR REG IN ( SELECT R.SEQUENCIAL_ROMANEIO \nFROM NORVA_VEN.ROMANEIO R \nWHERE R.SEQUENCIAL_ROMANEIO = :seq_romaneio \n"
    "OR R.SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio ) LOOP \nNORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(REG.SEQUENCIAL_ROMANEIO, :data); \n"
    "END LOOP;\nEND;");

TEST_F(StandInDatabase, BillingWritesInvoicesDocumentsTitlesAndBilledOrders)
{
    // No date is passed, so the invoice is expected to leave on the current day, kHoje, with the
    // 10:30 of the clock dropped.
    Run(QStringLiteral("BEGIN /*PRG# 4405*/ \n NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); \nEND;"),
        {{QStringLiteral("seq_romaneio"), Variant(1101.0)}});
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT NS.NOTA_SAIDA, NS.SITUACAO, NS.ORIGEM, NS.DATA_SAIDA, NS.VALOR_TOTAL, NF.CHAVE_ACESSO, NF.SITUACAO NF_SITUACAO,"));
    q.SQL.Add(QStringLiteral(" NF.FORMA_EMISSAO, T.NUMERO_TITULO, T.VALOR, T.DATA_VENCIMENTO, P.SITUACAO PEDIDO, I.SITUACAO ITEM,"));
    // The quantity is summed in a subquery because joining the item rows directly would repeat the
    // invoice once per item and spoil the single-row check below.
    q.SQL.Add(QStringLiteral(" (SELECT SUM(S.QUANTIDADE) FROM NORVA_VEN.ITEM_SAIDA_PRODUTO S WHERE S.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) QUANTIDADE_FATURADA"));
    q.SQL.Add(QStringLiteral("FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,"));
    q.SQL.Add(QStringLiteral(" NORVA_FIN.TITULO_RECEBER T, NORVA_VEN.PEDIDO P, NORVA_VEN.ITEM_PEDIDO I"));
    q.SQL.Add(QStringLiteral("WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"));
    q.SQL.Add(QStringLiteral(" AND RT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"));
    q.SQL.Add(QStringLiteral(" AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND NS.SEQUENCIAL_ROMANEIO = 1101"));
    q.Open();
    // One row proves several things at once: the joins multiply, so a second invoice, title or
    // order item would give more rows, and a missing document or title link would give none.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOTA_SAIDA")).AsInteger(), 1501);
    EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("G"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("A"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_SAIDA")).AsDateTime(), TDateTime(kHoje)); // no billing-date control at company 2
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 1887.0);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NF_SITUACAO")).AsString(), QStringLiteral("D"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger(), 1);
    const QString chave = q.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
    ASSERT_EQ(chave.size(), 44) << chave.toStdString();
    // The key's first 33 digits, by length: state 31, year and month 2612, the issuer's 14 digits,
    // model 55, series 001, and 00000150, the first eight of the nine digits of invoice number
    // 1501.
    EXPECT_TRUE(chave.startsWith(QStringLiteral("312612225558880001045500100000150")));
    // Builds the key again from its parts and compares all 44 digits, the closing check digit
    // included. mid(6, 14) is the issuer's number, after two digits of state and four of date.
    // Position 34 holds the emission form, so mid(35, 8) is the numeric code. That code is taken
    // from the key itself because the test does not know beforehand which one was given.
    EXPECT_EQ(StandIn::AccessKey(31, kHoje, chave.mid(6, 14), QStringLiteral("55"), 1, 1501, 1, chave.mid(35, 8).toLongLong()), chave);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("1501-1"));
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR")).AsFloat(), 1887.0);
    EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(), TDateTime(kHoje + 28));
    EXPECT_EQ(q.FieldByName(QStringLiteral("PEDIDO")).AsString(), QStringLiteral("F"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ITEM")).AsString(), QStringLiteral("F"));
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("QUANTIDADE_FATURADA")).AsFloat(), 30.0);

    // Billing it again is refused and writes nothing.
    EXPECT_TRUE(RunError(QStringLiteral("BEGIN NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); END;"),
                         {{QStringLiteral("seq_romaneio"), Variant(1101.0)}})
                    .contains(QStringLiteral("ORA-20001: Romaneio 1101 já faturado.")));
    EXPECT_EQ(Count(kInvoices, 1101), 1);
}

// The outgoing invoice follows its electronic document as the suite's database keeps it:
// authorised is printed 'I' (the load list then counts it as authorised), cancelled 'C',
// denied 'R'; an invoice already cancelled stays so, and processing changes nothing.
TEST_F(StandInDatabase, TheOutgoingInvoiceFollowsItsElectronicDocumentsSituation)
{
    Run(QStringLiteral("BEGIN NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); END;"), {{QStringLiteral("seq_romaneio"), Variant(1101.0)}});
    const double id = Scalar(QStringLiteral("SELECT ID_NOTA_FISCAL FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1101")).ToDouble();
    // Reads the invoice afresh at each call, so every step below sees what the update just before
    // it left behind.
    const auto situacao = [&] {
        return Scalar(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1101")).ToString();
    };
    struct Case {
        const char* nfe;
        const char* notaSaida;
    };
    // The steps work on one invoice in turn, so their order matters. It starts as 'G'; P leaves it
    // there, the first A makes it 'I', D and G keep that, and C makes it 'C'. The last A repeats a
    // step that gave 'I' before, but now finds a cancelled invoice and must leave it so.
    for (const Case& c : {Case{"P", "G"}, Case{"A", "I"}, Case{"D", "I"}, Case{"G", "I"}, Case{"C", "C"}, Case{"A", "C"}}) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = :S WHERE ID_NOTA_FISCAL = :ID"));
        q.ParamByName(QStringLiteral("S")).AsString(QString::fromLatin1(c.nfe));
        q.ParamByName(QStringLiteral("ID")).AsFloat(id);
        // The update touches the electronic document alone; that the invoice changes with it is
        // what is being tested.
        q.ExecSQL();
        EXPECT_EQ(situacao(), QString::fromLatin1(c.notaSaida)) << c.nfe;
    }
    // A denied document of an invoice still generated makes it denied.
    Run(QStringLiteral("BEGIN NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); END;"), {{QStringLiteral("seq_romaneio"), Variant(1001.0)}});
    // Load list 1001 is billed for this because the invoice of 1101 is cancelled by now and would
    // not change any more. It has two invoices, so MIN picks one of them, and the check below uses
    // the same MIN to read that one back.
    Run(QStringLiteral("BEGIN NORVA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(:id_nota); END;"),
        {{QStringLiteral("id_nota"), Scalar(QStringLiteral("SELECT MIN(ID_NOTA_FISCAL) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1001"))}});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = "
                                    "(SELECT MIN(ID_NOTA_FISCAL) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1001)"))
                  .ToString(),
              QStringLiteral("R"));
}

// The key of every billed invoice is the one the document's own fields give: the state
// of the issuer, the year and month of issue, its CNPJ, model, series, number, emission
// form and the numeric code stored with it, which the document text sends as cNF.
TEST_F(StandInDatabase, BilledInvoicesCarryTheKeyOfTheirOwnFields)
{
    Run(QStringLiteral("BEGIN NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); END;"), {{QStringLiteral("seq_romaneio"), Variant(1001.0)}});
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT NF.CHAVE_ACESSO, NF.SENHA_CHAVE_ACESSO, NF.MODELO, NF.SERIE, NF.NUMERO_DOCUMENTO, NF.FORMA_EMISSAO,"));
    q.SQL.Add(QStringLiteral(" TO_CHAR(NF.DATA_EMISSAO, 'YYMM') AAMM, EST.CODIGO_IBGE, E.CGC, NS.NOTA_SAIDA"));
    q.SQL.Add(QStringLiteral("FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF, NORVA_FIS.EMPRESA E, NORVA_MAT.ESTADO EST"));
    q.SQL.Add(QStringLiteral("WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND EST.UF = E.UF"));
    q.SQL.Add(QStringLiteral(" AND NS.SEQUENCIAL_ROMANEIO = 1001 ORDER BY NS.NOTA_SAIDA"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    QStringList codigos;
    for (; !q.Eof(); q.Next()) {
        const QString chave = q.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
        const QString codigo = q.FieldByName(QStringLiteral("SENHA_CHAVE_ACESSO")).AsString();
        ASSERT_EQ(codigo.size(), 8) << codigo.toStdString();
        // The stored code must not simply repeat the document number, which is already readable in
        // the key.
        EXPECT_NE(codigo.toLongLong(), q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsFloat());
        EXPECT_EQ(q.FieldByName(QStringLiteral("AAMM")).AsString(), QStringLiteral("2612"));
        QString cnpj;
        // The issuer's number may be stored with punctuation, while the key takes digits alone.
        for (QChar ch : q.FieldByName(QStringLiteral("CGC")).AsString()) if (ch.isDigit()) cnpj += ch;
        // The parts are given by position and all of them are text, so two swapped ones would
        // still compile and only show as a wrong key. Keep them in the order of the struct's
        // fields.
        const TPartesChaveNFe partes{q.FieldByName(QStringLiteral("CODIGO_IBGE")).AsString(), q.FieldByName(QStringLiteral("AAMM")).AsString(),
                                     cnpj, q.FieldByName(QStringLiteral("MODELO")).AsString(),
                                     q.FieldByName(QStringLiteral("SERIE")).AsString(), q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                                     q.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsString(), codigo};
        EXPECT_EQ(MontaChaveNFe(partes), chave);
        EXPECT_TRUE(ChaveNFeValida(chave)) << chave.toStdString();
        codigos << codigo;
    }
    // Two invoices billed in the same run must get different codes, so a constant or a value fixed
    // per run would fail here.
    EXPECT_NE(codigos[0], codigos[1]);
}

// A billed item carries the weight its order item was shipped with (the delivery receipt
// and the forms print it): load list 1001's second invoice weighs 60 + 20 kg.
TEST_F(StandInDatabase, BilledItemsCarryTheirShippedWeight)
{
    Run(QStringLiteral("BEGIN NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); END;"), {{QStringLiteral("seq_romaneio"), Variant(1001.0)}});
    TQuery q(QStringLiteral("Data_Base"));
    // Each item is rounded to cents before the sum, which is how the total has to add up; rounding
    // the sum instead could differ by a cent. MAX merely lets the invoice's total through the
    // grouping by order, since each order here has one invoice.
    q.SQL.Add(QStringLiteral("SELECT NS.SEQUENCIAL_PEDIDO, SUM(ISP.PESO) PESO, SUM(ROUND(ISP.PESO * ISP.VALOR_UNITARIO, 2)) TOTAL, MAX(NS.VALOR_TOTAL) VALOR"));
    q.SQL.Add(QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.ITEM_SAIDA_PRODUTO ISP"));
    q.SQL.Add(QStringLiteral(" WHERE ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_ROMANEIO = 1001"));
    q.SQL.Add(QStringLiteral(" GROUP BY NS.SEQUENCIAL_PEDIDO ORDER BY NS.SEQUENCIAL_PEDIDO"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("PESO")).AsFloat(), 120.0);
    q.Next();
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("PESO")).AsFloat(), 80.0);
    // Weight times unit price must also give the invoice's own total, so a weight that is right in
    // itself but does not match the billed value would show here.
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("TOTAL")).AsFloat(), 4389.6);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR")).AsFloat(), 4389.6);
}

// The electronic document of a billed invoice names its recipient as the customer's
// register has it (name, CNPJ, the street and its number apart), leaves with the load
// list's carrier, freight mode and vehicle, weighs its items net, and its goods never
// leave before it is issued.
TEST_F(StandInDatabase, BilledDocumentsCarryTheirRecipientCarrierAndDeparture)
{
    Run(QStringLiteral("BEGIN NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); END;"), {{QStringLiteral("seq_romaneio"), Variant(1001.0)}});
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT NF.NOME_DEST, NF.CNPJ_CPF_DEST, NF.LOGRADOURO_DEST, NF.NUMERO_DEST, NF.SEQUENCIAL_TRANSPORTADORA,"));
    q.SQL.Add(QStringLiteral(" NF.CODIGO_MODALIDADE_FRETE, NF.PLACA, NF.UF_PLACA, NF.PESO_LIQUIDO, NF.DATA_EMISSAO, NF.DATA_SAIDA_ENTRADA, CL.CODIGO_CLIENTE"));
    q.SQL.Add(QStringLiteral("FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF, NORVA_FIN.CLIENTE CL"));
    q.SQL.Add(QStringLiteral("WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND NS.SEQUENCIAL_ROMANEIO = 1001"));
    q.SQL.Add(QStringLiteral("ORDER BY NS.NOTA_SAIDA"));
    q.Open();
    struct Caso {
        const char* nome;
        const char* cnpj;
        const char* rua;
        const char* numero;
        double peso;
    };
    // Listed in the order of the invoice numbers, as the query's ORDER BY gives them; the loop
    // pairs rows and cases by position.
    const Caso casos[] = {{"SUPERMERCADO BOA COMPRA LTDA", "33666999000127", "AVENIDA PRESIDENTE VARGAS", "2100", 120},
                          {"ACOUGUE PRIMOR EIRELI", "44777000000144", "RUA SAO SEBASTIAO", "455", 80}};
    ASSERT_EQ(q.RecordCount(), 2);
    for (const Caso& c : casos) {
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.FieldByName(QStringLiteral("NOME_DEST")).AsString(), QString::fromLatin1(c.nome));
        EXPECT_EQ(q.FieldByName(QStringLiteral("CNPJ_CPF_DEST")).AsString(), QString::fromLatin1(c.cnpj));
        EXPECT_EQ(q.FieldByName(QStringLiteral("LOGRADOURO_DEST")).AsString(), QString::fromLatin1(c.rua)) << c.nome;
        EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_DEST")).AsString(), QString::fromLatin1(c.numero)) << c.nome;
        EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsInteger(), 1);
        // The expected freight mode is 0, so the value alone could not show that a mode was
        // stored; the null check does that.
        EXPECT_FALSE(q.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).IsNull());
        EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).AsInteger(), 0);
        EXPECT_EQ(q.FieldByName(QStringLiteral("PLACA")).AsString(), QStringLiteral("FRG2B45"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("UF_PLACA")).AsString(), QStringLiteral("SP"));
        EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("PESO_LIQUIDO")).AsFloat(), c.peso);
        // Leaving at the very moment of issue is allowed, hence greater or equal.
        EXPECT_GE(q.FieldByName(QStringLiteral("DATA_SAIDA_ENTRADA")).AsDateTime().value, q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().value)
            << c.nome;
        q.Next();
    }
}

// Billing with a date is accepted for the open billing date alone. The refused attempt comes
// first, so the zero count after it shows that the block left no invoices, and the accepted run
// then starts from untouched orders.
TEST_F(StandInDatabase, MeatBranchBillingNeedsTheOpenBillingDate)
{
    // Tomorrow is not open: nothing of the block stays.
    EXPECT_TRUE(RunError(kFaturamentoMestre, {{QStringLiteral("seq_romaneio"), Variant(1001.0)}, {QStringLiteral("data"), Variant(TDateTime(kHoje + 1))}})
                    .contains(QStringLiteral("A data de faturamento 17/12/2026 não está aberta.")));
    EXPECT_EQ(Count(kInvoices, 1001), 0);
    Run(kFaturamentoMestre, {{QStringLiteral("seq_romaneio"), Variant(1001.0)}, {QStringLiteral("data"), Variant(TDateTime(kHoje))}});
    EXPECT_EQ(Count(kInvoices, 1001), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R AND SITUACAO = 'F'"), 1001), 2);
    // Counts the links from titles to invoices, so 2 means that each billed invoice got its
    // receivable and none got it twice.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_MAT.NOTA_SAIDA NS "
                                   "WHERE NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_ROMANEIO = :R"), 1001), 2);
    // A load list whose orders are still pending (no seal, situation kept) bills only approved orders.
    EXPECT_EQ(Count(kInvoices, 1002), 0);
}

TEST_F(StandInDatabase, BillingDateControlOpensOneDateAtATimeAndRefusesByError)
{
    const QString abrir = QStringLiteral("BEGIN \n NORVA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO(:CODIGO_EMPRESA, :DATA_FATURAMENTO); \nEND;");
    const QString fechar = QStringLiteral("BEGIN \n NORVA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO(:CODIGO_EMPRESA, :DATA_FATURAMENTO); \nEND;");
    // Both blocks use the same parameter names, so one helper serves opening and closing.
    auto params = [](double empresa, double dia) {
        return std::vector<std::pair<QString, Variant>>{{QStringLiteral("CODIGO_EMPRESA"), Variant(empresa)},
                                                        {QStringLiteral("DATA_FATURAMENTO"), Variant(TDateTime(dia))}};
    };
    // The steps share one state and must stay in this order. Company 1 starts with the 16th open:
    // opening it again is refused, and so is opening the 17th while the 16th is open. Closing the
    // 17th fails because it was not opened. Closing the 16th works once and is refused the second
    // time, after which the 17th can be opened.
    const struct {
        const QString* block;
        double empresa, dia;
        const char* error; // empty: accepted
    } steps[] = {
        {&abrir, 1, kHoje, "já está aberta"},
        {&abrir, 1, kHoje + 1, "A data de faturamento 16/12/2026 ainda está aberta"},
        {&abrir, 0, kHoje + 1, "Selecione uma empresa"},
        {&fechar, 1, kHoje + 1, "não foi aberta"},
        {&fechar, 1, kHoje, ""},
        {&fechar, 1, kHoje, "já está fechada"},
        {&abrir, 1, kHoje + 1, ""},
    };
    for (const auto& s : steps) {
        const QString error = RunError(*s.block, params(s.empresa, s.dia));
        if (*s.error) EXPECT_TRUE(error.contains(QString::fromUtf8(s.error))) << error.toStdString() << " / " << s.error;
        else EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 4405*/ norva_ven.pkg_nota_saida.data_faturamento(:codigo_empresa) data_faturamento FROM dual"));
    q.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(1);
    q.Open();
    // Reads the date back through the function the application asks, so the open date is checked
    // by its effect as well as in the control table.
    EXPECT_EQ(q.FieldByName(QStringLiteral("data_faturamento")).AsDateTime(), TDateTime(kHoje + 1));
    // One open row for the company means that the closed 16th no longer counts as open. The user
    // on it is the name given at login.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO WHERE CODIGO_EMPRESA = :E AND SITUACAO = 'A' "
                                   "AND USUARIO_ABERTURA = 'NORVA'"), 1), 1);
}

TEST_F(StandInDatabase, MdfeAtBillingNeedsTheLoadListsInvoices)
{
    const QString mdfe = QStringLiteral("BEGIN  \n NORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1); \nEND;");
    // Before billing there are no invoices to list, so the call is refused. The same call after
    // billing is accepted, which shows that the invoices were what was missing.
    EXPECT_TRUE(RunError(mdfe, {{QStringLiteral("seq_romaneio"), Variant(1101.0)}}).contains(QStringLiteral("não possui notas fiscais")));
    Run(QStringLiteral("BEGIN NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); END;"), {{QStringLiteral("seq_romaneio"), Variant(1101.0)}});
    Run(mdfe, {{QStringLiteral("seq_romaneio"), Variant(1101.0)}});
    Run(mdfe, {{QStringLiteral("seq_romaneio"), Variant(1101.0)}}); // one MDF-e per load list
    // The count stays at 1 after two accepted calls, so the repeated call neither fails nor adds a
    // second document. The total of 1887 is that of the load list's one invoice.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.V_MDFE WHERE SEQUENCIAL_ROMANEIO = :R AND SITUACAO_MDFE = 'D' "
                                   "AND NUMERO_MDFE IS NOT NULL AND VALOR_TOTAL = 1887"), 1101), 1);
}

TEST_F(StandInDatabase, SuiteFunctionsAnswerFromSql)
{
    // The first case, traced: the '-' in '1500-1' is at 5, so SUBSTR takes "-1" from there, and
    // the result is 1501 followed by it. In the second there is no '-', and SUBSTR must come out
    // null for NVL to answer 'nulo'. In the third, dropping the digits leaves "ICMS Antecipado /
    // -", and removing the '-' and the trailing space gives the expected text.
    const std::pair<const char*, const char*> cases[] = {
        {"TO_CHAR(1501)||SUBSTR('1500-1',NORVA.POS('1500-1','-'),LENGTH('1500-1'))", "1501-1"},
        {"NVL(SUBSTR('1500',NORVA.POS('1500','-'),LENGTH('1500')), 'nulo')", "nulo"},
        {"TRIM(REPLACE(NORVA.SO_CARACTER('ICMS Antecipado / 1500-1'),'-',''))", "ICMS Antecipado /"},
        {"norva.so_numero('11.444.777/0001-61')", "11444777000161"},
        {"NORVA_NFE.DESCRICAO_SITUACAO('A', 'NF')", "Autorizada"},
        {"NORVA_NFE.DESCRICAO_SITUACAO('I', 'NS')", "Impressa"},
        {"NORVA_NFE.DESCRICAO_FORMA_EMISSAO(1)", "Normal"},
        {"substr(norva_fro.descricao_equipamento(1),1,30)", "CAMINHAO BAU REFRIGERADO VW 24"},
        {"NORVA.FORMATA_CNPJ('11444777000161')", "11.444.777/0001-61"},
    };
    for (const auto& [expr, expected] : cases) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("SELECT %1 R FROM DUAL").arg(QString::fromUtf8(expr)));
        q.Open();
        EXPECT_EQ(q.FieldByName(QStringLiteral("R")).AsString(), QString::fromUtf8(expected)) << expr;
    }
}

// A search asks an index's rate and what is open of a title several times for every
// title; asked again, each answers what the database holds at that moment: after this
// connection's own change, committed or not, after its rollback, and after another
// connection's commit.
TEST_F(StandInDatabase, RoutinesAskedAgainAnswerTheDataAsItNowStands)
{
    // Picks a title that is not settled, because the open value of a settled one is 0 and would
    // not react to changes. If none were found, the check below would stop the test.
    const double titulo = Scalar(QStringLiteral("SELECT MIN(SEQUENCIAL_TITULO_PAGAR) FROM NORVA_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NULL")).ToDouble();
    ASSERT_GT(titulo, 0);
    Run(QStringLiteral("INSERT INTO NF_INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (77, :D, 2)"), {{QStringLiteral("D"), Variant(kHoje - 1)}});
    // With a value of 100 and nothing paid, the open value is simply 100 less what is paid, which
    // makes the answers below easy to follow.
    Run(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET VALOR = 100, VALOR_PAGO = 0 WHERE SEQUENCIAL_TITULO_PAGAR = :T"), {{QStringLiteral("T"), Variant(titulo)}});
    // Asks for the index rate twice in the same row, so that a remembered answer is used within
    // one statement as well as between statements.
    const auto respostas = [&] {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("SELECT NORVA_FIN.VALOR_INDICE(77, SYSDATE) A, NORVA_FIN.VALOR_INDICE(77, SYSDATE) B, "
                                 "NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:T, SYSDATE) C, NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(:T, SYSDATE) D "
                                 "FROM DUAL"));
        q.ParamByName(QStringLiteral("T")).AsFloat(titulo);
        q.Open();
        return std::vector<double>{q.Fields[0].AsFloat(), q.Fields[1].AsFloat(), q.Fields[2].AsFloat(), q.Fields[3].AsFloat()};
    };
    // Changes the rate and the paid amount through the given connection; the query finds it by the
    // database's name. The answers are still read through the fixture's connection, which is how
    // another connection's change is told from its own.
    const auto muda = [&](TDatabase* banco, double taxa, double pago) {
        TQuery q(banco->DatabaseName());
        q.SQL.Add(QStringLiteral("UPDATE NF_INDICE_VALOR SET VALOR = :V WHERE CODIGO_INDICE = 77"));
        q.ParamByName(QStringLiteral("V")).AsFloat(taxa);
        q.ExecSQL();
        TQuery p(banco->DatabaseName());
        p.SQL.Add(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET VALOR_PAGO = :P WHERE SEQUENCIAL_TITULO_PAGAR = :T"));
        p.ParamByName(QStringLiteral("P")).AsFloat(pago);
        p.ParamByName(QStringLiteral("T")).AsFloat(titulo);
        p.ExecSQL();
    };
    EXPECT_EQ(respostas(), (std::vector<double>{2, 2, 100, 100}));
    muda(db_.get(), 3, 10);
    EXPECT_EQ(respostas(), (std::vector<double>{3, 3, 90, 90}));
    db_->StartTransaction();
    // Inside the transaction the connection must see its own uncommitted values, 4 and 100 - 20 =
    // 80. The rollback then has to bring back 3 and 90, so an answer remembered during the
    // transaction must not outlive it.
    muda(db_.get(), 4, 20);
    EXPECT_EQ(respostas(), (std::vector<double>{4, 4, 80, 80}));
    db_->Rollback();
    EXPECT_EQ(respostas(), (std::vector<double>{3, 3, 90, 90}));
    // A second connection to the same file. Its updates run outside a transaction and are stored
    // at once, and the fixture's connection has to notice them although it changed nothing itself:
    // 5 and 100 - 30 = 70.
    std::unique_ptr<TDatabase> outra = Open(QStringLiteral("NORVA"), QString(), QStringLiteral("Outra_Base"));
    muda(outra.get(), 5, 30);
    EXPECT_EQ(respostas(), (std::vector<double>{5, 5, 70, 70}));
    // What a receivable title has received, asked again after each receipt.
    const double receber = Scalar(QStringLiteral("SELECT MIN(SEQUENCIAL_TITULO_RECEBER) FROM NORVA_FIN.TITULO_RECEBER")).ToDouble();
    for (const double recebido : {5.0, 7.0}) {
        Run(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = :V WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
            {{QStringLiteral("V"), Variant(recebido)}, {QStringLiteral("T"), Variant(receber)}});
        // The number is written into the text with format 'f' and no decimals, since the default
        // format could turn a large one into an exponent.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT NORVA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(SEQUENCIAL_TITULO_RECEBER, SYSDATE) "
                                        "FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %1").arg(receber, 0, 'f', 0)).ToDouble(),
                  recebido);
    }
    // Titles asked in turn, more of them than answers are kept: each gets its own.
    for (int i = 1; i <= 10; ++i)
        Run(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR, "
                           "SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, NUMERO_TITULO, ORIGEM, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, VALOR_PAGO, "
                           "SITUACAO_APROVACAO, USUARIO_CRIACAO) VALUES (:T, 1, 1, 501, 11, 9, 'M', 'D', :D, :D, :V, :P, 'N', 'NORVA')"),
            {{QStringLiteral("T"), Variant(900000.0 + i)}, {QStringLiteral("D"), Variant(kHoje)}, {QStringLiteral("V"), Variant(10.0 * i)},
             {QStringLiteral("P"), Variant(double(i))}});
    // Makes sure there are enough titles for the next query to mean something; the ten just added
    // already suffice.
    ASSERT_GT(Scalar(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_PAGAR")).ToInt(), 8);
    // Pairs every title with every other and itself, so the function is asked for changing titles
    // over and over within one statement. Each answer is compared with the same value worked out
    // in plain SQL: 0 for a settled title, otherwise the value less what is paid, such as 30 - 3 =
    // 27 for the third one added. The query counts the pairs that disagree.
    EXPECT_EQ(Scalar(QStringLiteral(
                  "SELECT COUNT(*) FROM NORVA_FIN.TITULO_PAGAR T, NORVA_FIN.TITULO_PAGAR U "
                  "WHERE NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, SYSDATE) <> "
                  "DECODE(T.DATA_BAIXA, NULL, T.VALOR - NVL(T.VALOR_PAGO, 0), 0) "
                  "OR NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(U.SEQUENCIAL_TITULO_PAGAR, SYSDATE) <> "
                  "DECODE(U.DATA_BAIXA, NULL, U.VALOR - NVL(U.VALOR_PAGO, 0), 0)"))
                  .ToInt(),
              0);
}

TEST_F(StandInDatabase, CheckNamesWhatWouldNotRunWithoutRunningIt)
{
    // Check belongs to the embedded connection and not to the general database interface, hence
    // the cast; a null result means that another driver was opened.
    auto* conn = dynamic_cast<TEmbeddedConnection*>(db_->Handle().get());
    ASSERT_NE(conn, nullptr);
    // An empty second text means that the statement would run. Otherwise it is a part of the
    // message that must be among the problems found, so the rest of the wording may change freely.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT R.SEQUENCIAL_ROMANEIO FROM NORVA_VEN.ROMANEIO R WHERE ROWNUM = 1", ""},
        {"UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'X' WHERE SEQUENCIAL_PEDIDO = :P", ""},
        {"SELECT X FROM NORVA_VEN.NAO_EXISTE", "the stand-in has no table NORVA_VEN.NAO_EXISTE"},
        {"SELECT R.NAO_EXISTE FROM NORVA_VEN.ROMANEIO R", "the stand-in has no column R.NAO_EXISTE"},
        {"SELECT MEDIAN(CODIGO_EMPRESA) FROM NORVA_FIS.EMPRESA", "the function MEDIAN is not supported"},
        {"SELECT LISTAGG(RAZAO_SOCIAL, ',') FROM NORVA_FIS.EMPRESA", "LISTAGG without WITHIN GROUP"},
        {"SELECT A FROM NORVA_FIS.EMPRESA START WITH A = 1 CONNECT BY PRIOR A = B", "CONNECT BY"},
        {"BEGIN FOR REG IN (SELECT SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO) LOOP "
         "UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = REG.SEQUENCIAL_PEDIDO; END LOOP; END;", ""},
        {"BEGIN FOR REG IN (SELECT SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO) LOOP "
         "NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(REG.NAO_EXISTE); END LOOP; END;", "PLS-00302: component 'NAO_EXISTE'"},
        {"BEGIN NORVA_VEN.PKG_X.NAO_EXISTE(:A); END;", "PLS-00201: identifier 'NORVA_VEN.PKG_X.NAO_EXISTE'"},
        {"DECLARE v NUMBER; BEGIN v ::= NVL(:A, 0) + 1; END;", ""},
        {"BEGIN LOOP NULL; END LOOP; END;", "LOOP is not supported"},
    };
    for (const auto& [sql, problem] : cases) {
        const QStringList problems = conn->Check(QString::fromUtf8(sql));
        if (!*problem) EXPECT_TRUE(problems.isEmpty()) << sql << ": " << problems.join(QLatin1String(" | ")).toStdString();
        else EXPECT_TRUE(problems.join(QLatin1Char('\n')).contains(QString::fromUtf8(problem)))
                 << sql << ": " << problems.join(QLatin1String(" | ")).toStdString();
    }
    // Had Check really run the accepted FOR block above, the orders would now be 'F'. The zero
    // count shows that it examined the block without changing data.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SITUACAO = 'F' AND SEQUENCIAL_PEDIDO > :P"), 2000), 0);
}

TEST_F(StandInDatabase, NewFileGetsTheSchemaAndTheSessionCompanyRoundTrips)
{
    // No session row exists in a new file, yet the next query answers company 1, so that is the
    // default. SET_EMPRESA is run in one query and read in another, which shows that the choice is
    // kept between statements.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM NORVA.NORVA_SESSION")).ToInt(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NORVA.PKG_NORVA.Get_Empresa FROM DUAL")).ToInt(), 1);
    TQuery b(QStringLiteral("Data_Base"));
    b.SQL.Add(QStringLiteral("BEGIN NORVA.PKG_NORVA.SET_EMPRESA(:empresa); END;"));
    b.ParamByName(QStringLiteral("empresa")).AsFloat(2);
    b.ExecSQL();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NORVA.PKG_NORVA.Get_Empresa FROM DUAL")).ToInt(), 2);
}

TEST_F(StandInDatabase, AFileOfAnotherReleaseIsBuiltAnewAndACurrentOneIsKept)
{
    // What the user did on a current file stays.
    Run(QStringLiteral("BEGIN DELETE FROM NORVA.CLAUSULA_IN; INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:C, 7); END;"),
        {{QStringLiteral("C"), Variant(42.0)}});
    // Closes and reopens the same file, so the row can only come from what was stored in it and
    // not from the connection's memory.
    db_.reset();
    db_ = Open(QStringLiteral("NORVA"), QString());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CHAVE = :C"), 42), 1);
    db_.reset();

    // A file of an older release: the old marker table and a table of another shape.
    const QString path = dir_.filePath(QStringLiteral("demo.sqlite"));
    QFile::remove(path);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TABLE NF_SCHEMA (VERSION INTEGER); INSERT INTO NF_SCHEMA VALUES (1);"
                           "CREATE TABLE \"NORVA_VEN.ROMANEIO\" (SEQUENCIAL_ROMANEIO NUMBER);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    db_ = Open(QStringLiteral("NORVA"), QString());
    // PLACA_VEICULO is not in the table created by hand above, and that table was empty. A
    // positive count therefore needs both the new table shape and the data loaded again.
    EXPECT_GT(Scalar(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ROMANEIO WHERE PLACA_VEICULO IS NOT NULL")).ToInt(), 0);
    EXPECT_GT(Scalar(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.EMPRESA")).ToInt(), 1);
}

TEST_F(StandInDatabase, ServerErrorsTranslateToTheirText)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("select norva.pkg_erro.mensagem_erro(:1) mensagem from dual"));
    // The text is what the server sends: a numbered message and then a line telling where it was
    // raised. The user is to see the message alone, without its code and without the second line.
    q.Params[0].AsString(QStringLiteral("ORA-20001: Romaneio já faturado.\nORA-06512: at line 1"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("mensagem")).AsString(), QStringLiteral("Romaneio já faturado."));
}

TEST_F(StandInDatabase, OwnLoginChecksTheUserOfTheDemoData)
{
    // The fixture's connection is closed first, so the logins below stand on their own. The one
    // that succeeds is a temporary and closes at the end of its statement.
    db_.reset();
    EXPECT_THROW(Open(QStringLiteral("NINGUEM"), QString()), EDatabaseError);
    EXPECT_THROW(Open(QStringLiteral("DEMO"), QStringLiteral("qualquer")), EDatabaseError);
    EXPECT_NO_THROW(Open(QStringLiteral("demo"), QString()));
}

} // namespace

// The demo's server keeps Brasília's time: on a machine whose clock runs in UTC, SYSDATE
// is three hours behind UTC (the offset the state's row and SESSIONTIMEZONE give).
TEST_F(StandInDatabase, SysdateIsTheServersBrasiliaTimeWhateverTheMachinesZone)
{
    // The fixture's fixed clock is switched off, because here the real time is compared.
    EmbeddedSql::Session().sysdate = nullptr;
    const QByteArray antes = qgetenv("TZ");
    qputenv("TZ", "UTC");
    tzset();
    const double agora = Scalar(QStringLiteral("SELECT SYSDATE FROM DUAL")).ToDouble();
    const QString fuso = Scalar(QStringLiteral("SELECT SESSIONTIMEZONE FROM DUAL")).ToString();
    // A null array means that TZ was not set at all, so it is removed again; otherwise the former
    // value is put back. This happens before the checks, so a failed one does not leave the
    // process in UTC.
    antes.isNull() ? qunsetenv("TZ") : qputenv("TZ", antes);
    tzset();
    // Moves the UTC time back three hours and reads it as a clock time, which gives Brasília's
    // time without using the machine's zone.
    const double brasilia = TDateTime::FromQDateTime(QDateTime::currentDateTimeUtc().addSecs(-3 * 3600)).value;
    // Times are in days, so 60 / 86400 is one minute. The margin is needed because SYSDATE was
    // read a little earlier than the time it is compared with.
    EXPECT_NEAR(agora, brasilia, 60.0 / 86400);
    EXPECT_EQ(fuso, QStringLiteral("-03:00"));
    EXPECT_EQ(BuscaFusoHorarioUF(QStringLiteral("SP")), fuso);
}

TEST_F(StandInDatabase, EDocumentParametersOfTheCompanyAndTheStateTimeZone)
{
    // Loads the company's parameters into the object that ParametrosEdoc returns, so it has to run
    // before the checks that read them.
    carregarParametrosEdoc(1);
    EXPECT_EQ(ParametrosEdoc().MENSAGEIRO, QStringLiteral("N"));
    EXPECT_EQ(ParametrosEdoc().UF, QStringLiteral("SP"));
    EXPECT_FALSE(ParametrosEdoc().CNPJ.isEmpty());
    EXPECT_TRUE(ParametrosEdoc().SenhaCertificado.isEmpty());
    EXPECT_EQ(BuscaFusoHorarioUF(QStringLiteral("GO")), QStringLiteral("-03:00"));
    // An unknown state gives an empty text and not an error, and so does an unknown company on the
    // next line; callers have to be ready for that.
    EXPECT_EQ(BuscaFusoHorarioUF(QStringLiteral("XX")), QString());
    EXPECT_EQ(LeMensageiroEmpresa(99), QString());
}

// The schema runs with every later column written into its table: a table ending in a
// constraint keeps its ALTER, a semicolon inside a text or a comment does not split a
// statement, and the folded schema builds the same tables as the one written.
TEST(StandInSchema, LaterColumnsAreFoldedIntoTheirTables)
{
    const QString escrito = QStringLiteral(
        "-- a comment; with a semicolon\n"
        "CREATE TABLE \"A.T\" (ID NUMBER PRIMARY KEY, NOME VARCHAR2(10) DEFAULT 'x;y');\n"
        "CREATE TABLE \"A.K\" (A NUMBER, B NUMBER, PRIMARY KEY (A, B));\n"
        "ALTER TABLE \"A.T\" ADD COLUMN VALOR NUMBER(15,2) DEFAULT (0);\n"
        "ALTER TABLE \"A.K\" ADD COLUMN C NUMBER;\n"
        "CREATE VIEW \"A.V\" AS SELECT * FROM \"A.T\";\n");
    const QString dobrado = StandIn::FoldedSchema(escrito);
    EXPECT_FALSE(dobrado.contains(QStringLiteral("ALTER TABLE \"A.T\""))) << dobrado.toStdString();
    // This table ends in a PRIMARY KEY constraint, and SQL wants columns before such constraints.
    // A column appended at the end would not parse, so the separate ALTER has to stay.
    EXPECT_TRUE(dobrado.contains(QStringLiteral("ALTER TABLE \"A.K\" ADD COLUMN C NUMBER;")));
    // The new column goes in just before the closing bracket, after the last one. The same text
    // shows that the semicolon in 'x;y' did not cut the statement in two.
    EXPECT_TRUE(dobrado.contains(QStringLiteral("DEFAULT 'x;y',\n  VALOR NUMBER(15,2) DEFAULT (0))")));
    // Runs the schema in a new in-memory database and returns its "table.column" names. They are
    // sorted, so two schemas compare equal when they have the same columns, whatever order these
    // were created in.
    auto colunas = [](const QString& ddl) {
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        char* erro = nullptr;
        const int rc = sqlite3_exec(db, ddl.toUtf8().constData(), nullptr, nullptr, &erro);
        // An EXPECT and not an ASSERT, because ASSERT returns without a value and so cannot be
        // used in a lambda that returns a list. The error text is null on success, hence the test
        // before it is printed.
        EXPECT_EQ(rc, SQLITE_OK) << (erro ? erro : "");
        sqlite3_free(erro);
        QStringList nomes;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT m.name || '.' || p.name FROM sqlite_master m, pragma_table_info(m.name) p ORDER BY 1", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) nomes << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return nomes;
    };
    EXPECT_EQ(colunas(dobrado), colunas(escrito));
    // The view selects every column of A.T, so it has VALOR only if the folded column was really
    // in the table when the view was created.
    EXPECT_TRUE(colunas(dobrado).contains(QStringLiteral("A.V.VALOR")));
}
