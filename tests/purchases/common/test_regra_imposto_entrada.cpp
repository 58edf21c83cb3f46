// The entry-tax rules on the embedded demo database, so that the statements themselves
// are tested: which rank wins for ICMS, IPI and PIS/COFINS, whole-day validity, the
// answer's shape, the switch and its start day, a broken table answering "no rule" (and
// saying so in the log), and the viewer of an item's three rules with its picture.
#include "purchases/common/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "purchases/common/U_RegraImpostoEntrada.h"
#include "platform/ui/CxVGrid.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/SalvaTela.h"
#include "tests/support/DemoEmbutido.h"
#include <QtCore/QtGlobal>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The log's warnings while it lives.
class LogCapturado {
public:
    // The pointer is set before the handler is installed, so the first message that arrives
    // already finds its object. One instance may live at a time, because the handler reaches it
    // through the single static pointer.
    LogCapturado() { atual_ = this, anterior_ = qInstallMessageHandler(&LogCapturado::Grava); }
    ~LogCapturado()
    {
        // The earlier handler goes back before the pointer is cleared, so messages logged after
        // this scope take their usual way again.
        qInstallMessageHandler(anterior_);
        atual_ = nullptr;
    }
    QStringList Avisos;

private:
    // Static because Qt takes a plain function pointer as its handler. Messages below or above
    // warning level are dropped, and nothing is passed on to the earlier handler while the capture
    // lasts.
    static void Grava(QtMsgType t, const QMessageLogContext&, const QString& m)
    {
        if (atual_ && t == QtWarningMsg) atual_->Avisos << m;
    }
    static inline LogCapturado* atual_ = nullptr;
    QtMessageHandler anterior_ = nullptr;
};

// Lookups against rule tables that start empty, so whatever answers was inserted by the test
// itself and a key of 0 means that none of its rules applied.
class RegraImpostoEntrada : public ::testing::Test {
protected:
    DemoEmbutido demo;
    TDateTime dia;

    void SetUp() override
    {
        // 0.75 is 18:00, which matters for the validity tests: a rule ending today at 00:00 lies
        // 18 hours before this value and must still apply.
        dia = demo.Hoje() + 0.75; // the entry date as a caller passes it, with a time
        // The demo database brings rules of its own; left in place they could answer instead of
        // the ones a test inserts.
        for (const char* t : {"NORVA_FIS.PARAMETRO_IMP_ENT_ICMS", "NORVA_FIS.PARAMETRO_IMP_ENT_IPI", "NORVA_FIS.PARAMETRO_IMP_ENT_PISCOFINS"})
            demo.Executa(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    }
    // One ICMS rule: keys (null where given as -1) and validity in days from today (a
    // text so that null can be said).
    void RegraICMS(int id, int categoria, const char* origem, const char* destino, int natureza, int enquadramento, int classificacao,
                   const QString& inicio = QStringLiteral("NULL"), const QString& fim = QStringLiteral("NULL"),
                   const char* cst = "000", double aliquota = 18)
    {
        // Only negative numbers become NULL; 0 is stored as 0. Both leave a key open for the
        // lookup, and the tests mix them on purpose to cover both spellings.
        const auto v = [](int x) { return x < 0 ? QStringLiteral("NULL") : QString::number(x); };
        // The two dates go in without quotes because they are SQL expressions or NULL, while the
        // states and the CST are quoted text. Each arg call fills the lowest placeholder numbers
        // still left, so the calls must stay in the order of %1 to %11.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, SEQUENCIAL_CATEGORIA_ENTRADA, "
                                    "UF_ORIGEM, UF_DESTINO, NATUREZA_ESTABELECIMENTO, ENQUADRAMENTO_ESTABELECIMENTO, ID_CLASSIFICACAO_FISCAL, "
                                    "DATA_INICIAL, DATA_FINAL, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) VALUES (%1, %2, '%3', '%4', %5, %6, %7, "
                                    "%8, %9, '%10', %11)")
                         .arg(id).arg(categoria).arg(QLatin1String(origem), QLatin1String(destino), v(natureza), v(enquadramento),
                              v(classificacao), inicio, fim)
                         .arg(QLatin1String(cst))
                         .arg(aliquota));
    }
    // Gives an SQL expression for midnight of a day counted from today, evaluated by the database.
    // Callers append a fraction for a time of day: Dia(0) with " + 0.9" is today at 21:36.
    QString Dia(int deslocamento) const { return QStringLiteral("TRUNC(SYSDATE) + (%1)").arg(deslocamento); }
    // Asks the same question each time: category 50, SP to MG, nature 2, classification 1, NCM 7.
    // Element 0 is the key of the winning rule, or 0 when no rule applies.
    int ChaveICMS() { return BuscarRegraImpostoEntradaICMS(50, QStringLiteral("SP"), QStringLiteral("MG"), 2, 1, 7, dia)[0].ToInt(); }
    // An empty answer becomes -1, which differs from both a real key and the 0 of "no rule", so it
    // fails the comparison instead of reading past the end.
    static int Chave(const TRetornaRegra& r) { return r.empty() ? -1 : r[0].ToInt(); }
};

} // namespace

TEST_F(RegraImpostoEntrada, EveryStatementPrepares)
{
    // Check returns the complaints about a statement, so an empty list means that it prepares. The
    // lookup statements come as lists of lines and are joined first; the viewer's below are
    // already single texts.
    for (const QStringList& sql : {RegraImpostoEntradaSQL::ICMS(), RegraImpostoEntradaSQL::IPI(), RegraImpostoEntradaSQL::PISCOFINS()})
        EXPECT_EQ(demo.Conexao->Check(sql.join(QLatin1Char('\n'))), QStringList());
    for (const QString& sql : {RegrasImpostoViewSQL::ICMS(), RegrasImpostoViewSQL::IPI(), RegrasImpostoViewSQL::PISCOFINS()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList());
}

TEST_F(RegraImpostoEntrada, IcmsRanksWinInTheirOrder)
{
    // One rule per rank, each with exactly its rank's keys (natureza 2, enquadramento 1,
    // NCM 7 given; 0 or null leaves a key open), plus rules that must never answer.
    const int natureza[] = {2, 2, 2, 0, 2, -1, 0, -1};
    // Read the three arrays by column. Index 3 is rule 4 with nature 0, classification 1 and NCM
    // 7, so its nature is open; index 4 is rule 5, where only the nature is fixed; index 7 is rule
    // 8 with every one of the three keys open.
    const int enquadramento[] = {1, 1, 0, 1, -1, 0, 1, 0};
    const int ncm[] = {7, 0, 7, 7, -1, 7, -1, 0};
    // Keys rise as the rank gets weaker. With no start dates a tie goes to the highest key, so
    // rule 1 can win over rules 2 to 8 only through its rank.
    for (int r = 0; r < 8; ++r) RegraICMS(r + 1, 50, "SP", "MG", natureza[r], enquadramento[r], ncm[r]);
    // Each of these five misses the question in exactly one key and leaves the other optional keys
    // open, so that one difference is what must exclude it. Their high keys would win any tie.
    RegraICMS(100, 50, "SP", "MG", 3, 0, 0);  // another nature
    RegraICMS(101, 50, "SP", "SP", 0, 0, 0);  // another destination
    RegraICMS(102, 51, "SP", "MG", 0, 0, 0);  // another category
    RegraICMS(103, 50, "SP", "MG", 0, 2, 0);  // another classification
    RegraICMS(104, 50, "SP", "MG", 0, 0, 8);  // another NCM
    // Deleting the winner lets the next rank come to the front, so one set of rows proves the
    // whole order.
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(ChaveICMS(), r) << "rank " << r;
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.PARAMETRO_IMP_ENT_ICMS WHERE ID_PARAMETRO_IMP_ENT_ICMS = %1").arg(r));
    }
    // Rules 100 to 104 are still in the table here, so this also proves that a near miss is not
    // taken as a last resort.
    const TRetornaRegra nenhuma = BuscarRegraImpostoEntradaICMS(50, QStringLiteral("SP"), QStringLiteral("MG"), 2, 1, 7, dia);
    // "No rule" is a list with the single element 0, not an empty list; callers can read element 0
    // without checking the size first.
    ASSERT_EQ(nenhuma.size(), 1u);
    EXPECT_EQ(nenhuma[0].ToInt(), 0);
}

TEST_F(RegraImpostoEntrada, IpiAndPisCofinsRanksWinInTheirOrder)
{
    // The supplier is written as given, while a negative NCM becomes NULL.
    const auto ipi = [this](int id, int ncm, int entidade) {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, SEQUENCIAL_CATEGORIA_ENTRADA, "
                                    "ID_CLASSIFICACAO_FISCAL, ID_ENTIDADE) VALUES (%1, 50, %2, %3)")
                         .arg(id).arg(ncm < 0 ? QStringLiteral("NULL") : QString::number(ncm)).arg(entidade));
    };
    ipi(1, 7, 40);  // the item's NCM and the supplier
    // Supplier 41 is not the 40 asked for, and yet this rule answers once rule 1 is gone: for IPI
    // the supplier raises a rule's rank but does not exclude it.
    ipi(2, 7, 41);  // the item's NCM, another supplier
    ipi(3, -1, 99); // any NCM, any supplier
    ipi(100, 8, 40); // another NCM
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(Chave(BuscarRegraImpostoEntradaIPI(50, 7, 40, dia)), r) << "IPI rank " << r;
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.PARAMETRO_IMP_ENT_IPI WHERE ID_PARAMETRO_IMP_ENT_IPI = %1").arg(r));
    }
    // Rule 100 remains and has the right supplier, but its NCM 8 is neither the 7 asked for nor
    // open, so it must not answer.
    EXPECT_EQ(BuscarRegraImpostoEntradaIPI(50, 7, 40, dia), TRetornaRegra{Variant(0)});

    const auto pis = [this](int id, int ncm, int enquadramento, int entidade) {
        const auto v = [](int x) { return x < 0 ? QStringLiteral("NULL") : QString::number(x); };
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS, "
                                    "SEQUENCIAL_CATEGORIA_ENTRADA, ID_CLASSIFICACAO_FISCAL, ENQUADRAMENTO_ESTABELECIMENTO, ID_ENTIDADE) "
                                    "VALUES (%1, 50, %2, %3, %4)")
                         .arg(id).arg(v(ncm), v(enquadramento), v(entidade)));
    };
    // The question is NCM 7, classification 2, entity 40. Rule 1 matches in all three, rule 2
    // leaves the entity open, rule 3 leaves the classification open, rule 4 matches in the NCM
    // alone, and rule 5 has an open NCM with the other two keys different.
    pis(1, 7, 2, 40);
    pis(2, 7, 2, -1);
    pis(3, 7, 0, 40);
    pis(4, 7, 3, 41);
    pis(5, 0, 3, 41);
    pis(100, 8, 2, 40);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(Chave(BuscarRegraImpostoEntradaPISCOFINS(50, 7, 2, 40, dia)), r) << "PIS/COFINS rank " << r;
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.PARAMETRO_IMP_ENT_PISCOFINS WHERE ID_PARAMETRO_IMP_ENT_PISCOFINS = %1").arg(r));
    }
    // Rule 100 matches in classification and entity, but its NCM 8 keeps it out even with no other
    // rule left.
    EXPECT_EQ(BuscarRegraImpostoEntradaPISCOFINS(50, 7, 2, 40, dia), TRetornaRegra{Variant(0)});

    // Rank 3 compares the entity with "=": for entity 0 a rule without entity and without
    // classification is no rank-3 rule, so the newer rank-4 rule wins over it.
    pis(30, 7, -1, -1);
    // Neither rule has a start date, so when both fall into rank 4 the higher key decides, and 40
    // beats 30.
    pis(40, 7, 3, 41);
    EXPECT_EQ(Chave(BuscarRegraImpostoEntradaPISCOFINS(50, 7, 2, 0, dia)), 40);
    // The same rule with entity 0 stored is one.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.PARAMETRO_IMP_ENT_PISCOFINS SET ID_ENTIDADE = 0 WHERE ID_PARAMETRO_IMP_ENT_PISCOFINS = 30"));
    // Rule 30 now wins in spite of its lower key, which shows that it moved up a rank: 0 = 0 holds
    // in SQL, whereas a comparison of NULL with 0 does not.
    EXPECT_EQ(Chave(BuscarRegraImpostoEntradaPISCOFINS(50, 7, 2, 0, dia)), 30);
}

TEST_F(RegraImpostoEntrada, ValidityIsWholeDaysBothEndsIncluded)
{
    // One validity period as SQL expressions, and whether a rule with it must answer for today at
    // 18:00.
    struct Caso {
        const char* nome;
        QString inicio, fim;
        bool vale;
    };
    // The cases sit on both sides of the day's limits. An end at 02:24 today is earlier than the
    // entry time and a start at 21:36 is later, yet both count, because days are compared and not
    // moments; one day further off on either side and the rule is out.
    const Caso casos[] = {
        {"open both ends", QStringLiteral("NULL"), QStringLiteral("NULL"), true},
        {"ends on the entry day", Dia(-10), Dia(0), true},
        {"ends on the entry day, early morning", Dia(-10), Dia(0) + QStringLiteral(" + 0.1"), true},
        {"starts later on the entry day", Dia(0) + QStringLiteral(" + 0.9"), QStringLiteral("NULL"), true},
        {"starts the next day", Dia(1), QStringLiteral("NULL"), false},
        {"ended the day before", QStringLiteral("NULL"), Dia(-1), false},
        {"one day, the entry day", Dia(0), Dia(0), true},
    };
    for (const Caso& c : casos) {
        // The rule of the previous case has to go first, or it could answer in place of the one
        // under test.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.PARAMETRO_IMP_ENT_ICMS"));
        RegraICMS(9, 50, "SP", "MG", 0, 0, 0, c.inicio, c.fim);
        EXPECT_EQ(ChaveICMS(), c.vale ? 9 : 0) << c.nome;
    }
}

TEST_F(RegraImpostoEntrada, WithinARankTheLatestStartThenTheHighestKeyWins)
{
    // The keys run against the dates: 4 has the latest start but a lower key than 5 and 6, so its
    // win shows that the start is compared before the key.
    RegraICMS(5, 50, "SP", "MG", 0, 0, 0, Dia(-10));
    RegraICMS(4, 50, "SP", "MG", 0, 0, 0, Dia(-2));
    RegraICMS(6, 50, "SP", "MG", 0, 0, 0); // open start: the oldest of all
    EXPECT_EQ(ChaveICMS(), 4);
    RegraICMS(3, 50, "SP", "MG", 0, 0, 0, Dia(-2));
    EXPECT_EQ(ChaveICMS(), 4) << "same start: the highest key";
    // With the dated rules gone, the one with the open start answers, so a missing start puts a
    // rule last without making it invalid.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.PARAMETRO_IMP_ENT_ICMS WHERE ID_PARAMETRO_IMP_ENT_ICMS IN (3, 4, 5)"));
    EXPECT_EQ(ChaveICMS(), 6);
}

TEST_F(RegraImpostoEntrada, AnswersHaveOneElementPerColumn)
{
    // CST 015 together with the odd rate 1.12 makes the derived ad rem element below recognisable.
    RegraICMS(21, 50, "SP", "MG", 0, 0, 0, QStringLiteral("NULL"), QStringLiteral("NULL"), "015", 1.12);
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.PARAMETRO_IMP_ENT_ICMS SET CODIGO_NATUREZA_OPERACAO = 2102, MOTIVO_REDUCAO_AD_REM = 1, "
                                "ALIQUOTA_AD_REM_ICMS_RET_ANT = 0.95, ALIQUOTA_DESTINO = 7"));
    TRetornaRegra r = BuscarRegraImpostoEntradaICMS(50, QStringLiteral("SP"), QStringLiteral("MG"), 2, 1, 7, dia);
    // Callers read the answer by position, so its length and order are a contract; a column added
    // or moved in the statement has to be followed here and in the code that reads the elements.
    ASSERT_EQ(r.size(), 32u);
    EXPECT_EQ(r[0].ToInt(), 21);
    EXPECT_EQ(r[2].ToString(), "SP");
    EXPECT_EQ(r[3].ToString(), "MG");
    EXPECT_TRUE(r[6].IsNull());
    EXPECT_EQ(r[8].ToInt(), 2102);
    EXPECT_EQ(r[9].ToString(), "015");
    EXPECT_DOUBLE_EQ(r[10].ToDouble(), 1.12);
    EXPECT_EQ(r[28].ToInt(), 1);
    EXPECT_DOUBLE_EQ(r[29].ToDouble(), 1.12) << "ad rem rate of a CST 015 rule";
    EXPECT_DOUBLE_EQ(r[30].ToDouble(), 0.95);
    EXPECT_DOUBLE_EQ(r[31].ToDouble(), 7);
    // Only the CST changes and the rate stays at 1.12, so the 0 expected in element 29 can come
    // from nothing but the CST.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.PARAMETRO_IMP_ENT_ICMS SET CODIGO_SITUACAO_TRIBUTARIA = '000'"));
    r = BuscarRegraImpostoEntradaICMS(50, QStringLiteral("SP"), QStringLiteral("MG"), 2, 1, 7, dia);
    ASSERT_EQ(r.size(), 32u);
    EXPECT_DOUBLE_EQ(r[29].ToDouble(), 0) << "no ad rem rate for other CSTs";

    // The rule names no supplier and is still found for supplier 40. CREDITA_IPI and DEBITA_IPI
    // get different values, so an exchange of the two would show.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, SEQUENCIAL_CATEGORIA_ENTRADA, "
                                "ID_CLASSIFICACAO_FISCAL, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, CREDITA_IPI, DEBITA_IPI) VALUES (31, 50, 7, '00', 5, 1, 0)"));
    r = BuscarRegraImpostoEntradaIPI(50, 7, 40, dia);
    ASSERT_EQ(r.size(), 14u);
    EXPECT_EQ(r[0].ToInt(), 31);
    EXPECT_EQ(r[5].ToString(), "00");
    EXPECT_DOUBLE_EQ(r[6].ToDouble(), 5);
    EXPECT_EQ(r[11].ToInt(), 7);
    EXPECT_EQ(r[12].ToInt(), 1);

    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS, SEQUENCIAL_CATEGORIA_ENTRADA, "
                                "ID_CLASSIFICACAO_FISCAL, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS, ALIQUOTA_COFINS, CREDITA_COFINS) "
                                "VALUES (41, 50, 7, '50', 1.65, 7.6, 1)"));
    // The rule leaves classification and entity unset, and the question passes 0 for both.
    r = BuscarRegraImpostoEntradaPISCOFINS(50, 7, 0, 0, dia);
    ASSERT_EQ(r.size(), 19u);
    EXPECT_EQ(r[0].ToInt(), 41);
    EXPECT_EQ(r[8].ToString(), "50");
    EXPECT_DOUBLE_EQ(r[9].ToDouble(), 1.65);
    EXPECT_DOUBLE_EQ(r[10].ToDouble(), 7.6);
    EXPECT_EQ(r[18].ToInt(), 1);
    // A category without rules.
    EXPECT_EQ(BuscarRegraImpostoEntradaPISCOFINS(999, 7, 0, 0, dia), TRetornaRegra{Variant(0)});
}

TEST_F(RegraImpostoEntrada, ADatabaseErrorAnswersNoRuleAndIsLogged)
{
    // The quotes make the dot part of one table name; unquoted, SQLite would read the first part
    // as a database name. With the table gone, the IPI statement itself fails.
    ASSERT_EQ(sqlite3_exec(demo.Conexao->Handle(), "DROP TABLE \"NORVA_FIS.PARAMETRO_IMP_ENT_IPI\"", nullptr, nullptr, nullptr), SQLITE_OK);
    // Created after the table is dropped, so the count below covers the lookups alone.
    LogCapturado log;
    EXPECT_EQ(BuscarRegraImpostoEntradaIPI(50, 7, 40, dia), TRetornaRegra{Variant(0)});
    ASSERT_EQ(log.Avisos.size(), 1);
    EXPECT_TRUE(log.Avisos[0].contains(QLatin1String("IPI"))) << log.Avisos[0].toStdString();
    // The other two still answer.
    EXPECT_EQ(Chave(BuscarRegraImpostoEntradaICMS(50, QStringLiteral("SP"), QStringLiteral("MG"), 2, 1, 7, dia)), 0);
    // Still one warning: finding no ICMS rule is an ordinary answer, and only the failed statement
    // was logged.
    EXPECT_EQ(log.Avisos.size(), 1);
}

TEST_F(RegraImpostoEntrada, TheSwitchFollowsTheStartDay)
{
    // A null start means switched off, so no entry date can be in force.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL"));
    EXPECT_FALSE(ImpostoEntradaAutomaticoAtivo());
    EXPECT_TRUE(InicioImpostoEntradaAutomatico().IsNull());
    EXPECT_FALSE(ImpostoEntradaAutomaticoVigente(dia));

    // A start with a time of day: the entry day counts whole.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) + 0.8"));
    EXPECT_TRUE(ImpostoEntradaAutomaticoAtivo());
    // The time of day is cut off before comparing, because the start was stored with 0.8 of a day,
    // which is 19:12.
    EXPECT_DOUBLE_EQ(InicioImpostoEntradaAutomatico().ToDateTime().DatePart().value, demo.Hoje().value);
    // 02:24 is earlier than the stored 19:12 and still counts, since both fall on the same day.
    EXPECT_TRUE(ImpostoEntradaAutomaticoVigente(demo.Hoje() + 0.1)) << "the start day";
    EXPECT_TRUE(ImpostoEntradaAutomaticoVigente(demo.Hoje() + 3));
    // This is yesterday at about 23:45, minutes before the start day begins, and must still be
    // refused.
    EXPECT_FALSE(ImpostoEntradaAutomaticoVigente(demo.Hoje() - 1 + 0.99)) << "the day before the start";

    // With no configuration row at all, the three functions answer as they do for a null start.
    demo.Executa(QStringLiteral("DELETE FROM NORVA.CONFIG_NORVA"));
    EXPECT_FALSE(ImpostoEntradaAutomaticoAtivo());
    EXPECT_TRUE(InicioImpostoEntradaAutomatico().IsNull());
    EXPECT_FALSE(ImpostoEntradaAutomaticoVigente(dia));
}

namespace {

// Here the demo's own rules stay in place, because the viewer is tested on them. ChamaTela is
// static, so the form is also put in its global variable, and the tests read the result from that
// same form.
class RegrasImpostoTela : public ::testing::Test {
protected:
    DemoEmbutido demo;
    ModalScript modal;
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Item_RegrasImposto> f;
    void SetUp() override
    {
        f = std::make_unique<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(nullptr);
        F_Nota_Entrada_Detalhe_Item_RegrasImposto = f.get();
    }
    void TearDown() override
    {
        // The form is destroyed before the test database, which as a fixture member lives until
        // after TearDown, and the global is cleared so that it does not keep pointing to the
        // destroyed form.
        f.reset();
        F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;
    }
    // The captions and texts a grid shows, "caption=text".
    static QStringList Linhas(TcxDBVerticalGrid* g)
    {
        // Caption and text are taken by the same row index. A row without a value gives "NCM=", so
        // a test can demand that a row is there and blank.
        QStringList l;
        for (int i = 0; i < g->RowCount(); ++i) l << g->Rows(i)->Properties.Caption + QLatin1Char('=') + g->DisplayText(i);
        return l;
    }
};

} // namespace

TEST_F(RegrasImpostoTela, ShowsTheThreeRulesAnItemReceived)
{
    // The rules the demo's items of category 71 receive: a supplier of São Paulo, NCM 1.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.PARAMETRO_IMP_ENT_ICMS SET ALIQUOTA_DIFERIMENTO = 1.2345, DATA_FINAL = TRUNC(SYSDATE) + 30.5 "
                                "WHERE ID_PARAMETRO_IMP_ENT_ICMS = 9001"));
    SqlTeste::SemCodigosFiscaisDoDemo();
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, TRIBUTACAO_MONOFASICA) "
                                "VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 1)"));
    const TDateTime entrada = demo.Hoje();
    // The same kind of lookup an entry makes supplies the keys, so the window is shown exactly the
    // rules that won.
    const TRetornaRegra icms = BuscarRegraImpostoEntradaICMS(71, QStringLiteral("SP"), QStringLiteral("SP"), 0, 0, 1, entrada);
    const TRetornaRegra ipi = BuscarRegraImpostoEntradaIPI(71, 1, 0, entrada);
    const TRetornaRegra pis = BuscarRegraImpostoEntradaPISCOFINS(71, 1, 1, 0, entrada);
    ASSERT_EQ(icms.size(), 32u);
    ASSERT_EQ(ipi.size(), 14u);
    ASSERT_EQ(pis.size(), 19u);
    EXPECT_EQ(icms[0].ToInt(), 9001);
    EXPECT_EQ(ipi[0].ToInt(), 9101);
    EXPECT_EQ(pis[0].ToInt(), 9201);
    EXPECT_TRUE(ImpostoEntradaAutomaticoVigente(entrada)) << "the demo's automatic taxes are on";

    // The script must be registered before ChamaTela, since it runs while the window is open; its
    // return value ends the modal call.
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_RegrasImposto"), [&](TForm& tela) {
        auto& v = static_cast<TF_Nota_Entrada_Detalhe_Item_RegrasImposto&>(tela);
        const QStringList linhasICMS = Linhas(v.vgICMS);
        EXPECT_EQ(linhasICMS.size(), 30);
        // Each text must equal a whole line, so "Alíquota=18,0000" cannot be met by another rate's
        // row. The list also pins the formats: four decimals for the rates, two for the reduction,
        // a decimal comma, and blanks for open keys.
        for (const char* esperado : {"Código Regra=9001", "Categoria=COMPRA DE MATERIAIS DE PRODUCAO", "UF Origem=SP", "Natureza=",
                                     "NCM=", "Data Inicial=", "CFOP=1101", "CST=000", "Alíquota=18,0000", "Redução=0,00",
                                     "Alíquota Diferimento=1,2345", "Forma Cálculo=Base Única (Por Fora)", "Monofásico=Sim",
                                     "Motivo Redução ad rem=Outros", "Percentual Destino=0,0000", "Alíq.ad rem ICMS Retido Ant.=0,0000"})
            EXPECT_TRUE(linhasICMS.contains(QString::fromUtf8(esperado))) << esperado;
        // The end was stored as today plus 30.5, so the window shows noon of that day: the time is
        // displayed although validity counts whole days.
        EXPECT_TRUE(linhasICMS.contains(QStringLiteral("Data Final=") + (demo.Hoje() + 30.5).ToQDateTime().toString(QStringLiteral("dd/MM/yyyy")) +
                                        QStringLiteral(" 12:00")))
            << linhasICMS.join(QLatin1Char('|')).toStdString();
        // Row 29 is the last of the 30; its caption is shortened, and the hint carries the full
        // wording.
        EXPECT_EQ(v.vgICMS->Rows(29)->Properties.Hint, QStringLiteral("Alíquota ad rem ICMS Retido Anteriormente"));
        const QStringList linhasIPI = Linhas(v.vgIPI);
        // The viewer has statements of its own, so its row counts differ from the lookups' element
        // counts: 15 here against 14, and 20 against 19 for PIS/COFINS.
        EXPECT_EQ(linhasIPI.size(), 15);
        EXPECT_TRUE(linhasIPI.contains(QStringLiteral("NCM=02013000")));
        EXPECT_TRUE(linhasIPI.contains(QStringLiteral("CST=49")));
        const QStringList linhasPIS = Linhas(v.vgPISCOFINS);
        EXPECT_EQ(linhasPIS.size(), 20);
        for (const char* esperado : {"Enquadramento=Pessoa Jurídica", "Alíquota PIS=1,65", "Alíquota COFINS=7,60", "CST=50"})
            EXPECT_TRUE(linhasPIS.contains(QString::fromUtf8(esperado))) << esperado;
        // Three groups side by side, ICMS the widest.
        EXPECT_EQ(v.gbIPI->Width(), (v.Width() - 100) / 3 - 30);
        EXPECT_EQ(v.gbPISCOFINS->Width(), v.gbIPI->Width());
        EXPECT_EQ(v.gbICMS->Width(), v.gbIPI->Width() + 50);
        EXPECT_LT(v.gbICMS->Left(), v.gbIPI->Left());
        EXPECT_LT(v.gbIPI->Left(), v.gbPISCOFINS->Left());
        // The picture has to be taken before the button below closes the window.
        EXPECT_TRUE(SalvaTela(v.Widget()->grab().toImage(), QStringLiteral("regras_imposto_entrada.png")));
        v.B_Sair->Click();
        return v.ModalResult();
    });
    TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(icms[0].ToDouble(), ipi[0].ToDouble(), pis[0].ToDouble());
    EXPECT_EQ(f->ModalResult(), mrCancel);
    // The form keeps the key it was called with, which shows that the third argument reached the
    // PIS/COFINS side.
    EXPECT_DOUBLE_EQ(f->vID_ParametroPISCOFINS, 9201);
}

TEST_F(RegrasImpostoTela, KeysOfZeroShowThreeEmptyGrids)
{
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_RegrasImposto"), [&](TForm& tela) {
        auto& v = static_cast<TF_Nota_Entrada_Detalhe_Item_RegrasImposto&>(tela);
        // A key of 0, the lookups' "no rule", still opens the query; it just finds no row. The
        // grids keep their rows and show blank texts.
        EXPECT_TRUE(v.Q_ICMS.Active() && v.Q_ICMS.IsEmpty());
        EXPECT_TRUE(v.Q_IPI.Active() && v.Q_IPI.IsEmpty());
        EXPECT_TRUE(v.Q_PISCOFINS.Active() && v.Q_PISCOFINS.IsEmpty());
        for (TcxDBVerticalGrid* g : {v.vgICMS, v.vgIPI, v.vgPISCOFINS}) EXPECT_EQ(g->DisplayText(0), QString());
        return mrCancel;
    });
    TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(0, 0, 0);
    // The resize formula on another width.
    f->Show();
    // Worked through: (700 - 100) / 3 is 200, less 30 gives 170 for IPI, and ICMS gets 50 more,
    // 220.
    f->Width(700);
    EXPECT_EQ(f->gbIPI->Width(), 170);
    EXPECT_EQ(f->gbICMS->Width(), 220);
}
