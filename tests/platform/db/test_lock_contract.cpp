// The transaction contract of a table lock, the same on the three drivers: QtSql (on
// a SQLite file), the embedded stand-in (its own SQLite file) and the scripted database.
// The file drivers are watched from a second connection, as another workstation sees
// them; the scripted one by its log.
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "shell/editions/EditionRegistry.h"
#include "support/ScriptedDatabase.h"
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class LockContract : public ::testing::TestWithParam<const char*> {
public:
    void SetUp() override
    {
        driver_ = QString::fromLatin1(GetParam());
        ASSERT_TRUE(dir_.isValid());
        file_ = dir_.filePath(QStringLiteral("base.db"));
        if (driver_ == QLatin1String("SCRIPTED")) {
            scripted_ = std::make_unique<ScopedScriptedDatabase>(QStringLiteral("Data_Base"));
            (*scripted_)->AllowUnmatched(true);
            tabela_ = QStringLiteral("NORVA_MAT.NOTA_SAIDA_SEQUENCIA");
            return;
        }
        if (driver_ == QLatin1String("EMBEDDED")) {
            RegisterEmbeddedDriver();
            TEmbeddedConnection::Authenticate() = nullptr;
            tabela_ = QStringLiteral("NORVA_MAT.NOTA_SAIDA_SEQUENCIA");
            fisica_ = QStringLiteral("\"NORVA_MAT.NOTA_SAIDA_SEQUENCIA\"");
        } else {
            tabela_ = fisica_ = QStringLiteral("NOTA_SAIDA_SEQUENCIA");
        }
        Externa(QStringLiteral("CREATE TABLE %1 (CODIGO_EMPRESA INTEGER, SEQUENCIA_NOTA INTEGER); "
                               "INSERT INTO %1 VALUES (1, 100);").arg(fisica_));
        db_ = std::make_unique<TDatabase>(QStringLiteral("Data_Base"));
        db_->DriverName(driver_);
        db_->LoginPrompt(false);
        db_->Params.Add(QStringLiteral("SERVER NAME=") + file_);
        db_->Params.Add(QStringLiteral("USER NAME=demo"));
        db_->Open();
    }
    void TearDown() override
    {
        EditionRegistry::Unbind("ImpressaoNotaAvulsaNesquilo");
        db_.reset();
        scripted_.reset();
    }

    TDatabase& Db() { return scripted_ ? scripted_->Database() : *db_; }
    bool Arquivo() const { return !scripted_; }

    void Executa(const QString& sql) { Db().Execute(sql); }
    QString Trava() const { return QStringLiteral("Begin lock table %1 in exclusive mode; End; ").arg(tabela_); }
    QString Grava(int n) const { return QStringLiteral("UPDATE %1 SET SEQUENCIA_NOTA = %2 WHERE CODIGO_EMPRESA = 1").arg(tabela_).arg(n); }
    // A block that commits by itself (SQLite has no blocks: its COMMIT does the same).
    void GravaEComita(int n)
    {
        if (driver_ == QLatin1String("QSQLITE")) {
            Executa(Grava(n));
            Executa(QStringLiteral("COMMIT"));
        } else {
            Executa(QStringLiteral("BEGIN %1; COMMIT; END;").arg(Grava(n)));
        }
    }

    // Another workstation: a statement on a second connection that never waits.
    int Externa(const QString& sql)
    {
        sqlite3* h = nullptr;
        EXPECT_EQ(sqlite3_open_v2(file_.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
        sqlite3_busy_timeout(h, 0);
        const int rc = sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        sqlite3_close(h);
        return rc;
    }
    // The committed value, as the other workstation reads it.
    int ValorExterno()
    {
        sqlite3* h = nullptr;
        sqlite3_open_v2(file_.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_busy_timeout(h, 0);
        int v = -1;
        sqlite3_exec(h, QStringLiteral("SELECT SEQUENCIA_NOTA FROM %1").arg(fisica_).toUtf8().constData(),
                     [](void* out, int, char** vals, char**) {
                         *static_cast<int*>(out) = atoi(vals[0]);
                         return 0;
                     },
                     &v, nullptr);
        sqlite3_close(h);
        return v;
    }
    bool OutroPodeGravar() { return Externa(QStringLiteral("UPDATE %1 SET CODIGO_EMPRESA = 1").arg(fisica_)) == SQLITE_OK; }
    // The last write of n is committed (file: the other workstation reads n).
    bool Comitado(int n)
    {
        if (Arquivo()) return ValorExterno() == n;
        const ExecutedStatement* st = (*scripted_)->FindLast(QStringLiteral("SET SEQUENCIA_NOTA = %1").arg(n));
        return st && st->Committed();
    }

    QString driver_, file_, tabela_, fisica_;
    QTemporaryDir dir_;
    std::unique_ptr<TDatabase> db_;
    std::unique_ptr<ScopedScriptedDatabase> scripted_;
};

// An edition of the loose-invoice kind, bound for the run.
void (*gCorpoEdicao)() = nullptr;
void EdicaoDeTeste(TComponent*, TRDprint*) { gCorpoEdicao(); }

} // namespace

TEST_P(LockContract, AutocommitOutsideATransaction)
{
    Executa(Grava(101));
    EXPECT_FALSE(Db().InTransaction());
    EXPECT_TRUE(Comitado(101));
    if (Arquivo()) EXPECT_TRUE(OutroPodeGravar());
}

TEST_P(LockContract, LockStartsATransactionThatHoldsTheLockUntilCommit)
{
    if (driver_ == QLatin1String("EMBEDDED")) {
        // The numbering statements of an edition prepare on the stand-in.
        auto& e = dynamic_cast<TEmbeddedConnection&>(Db().Connection());
        EXPECT_TRUE(e.Check(Trava()).isEmpty());
        EXPECT_TRUE(e.Check(QStringLiteral("lock table %1 in exclusive mode").arg(tabela_)).isEmpty());
        EXPECT_TRUE(e.Check(QStringLiteral("BEGIN LOCK TABLE %1 IN EXCLUSIVE MODE; %2; END;").arg(tabela_, Grava(1))).isEmpty());
    }
    Executa(Trava());
    EXPECT_TRUE(Db().InTransaction());
    if (Arquivo()) EXPECT_FALSE(OutroPodeGravar()); // the next number is ours alone
    else EXPECT_EQ((*scripted_)->TransactionLog(), QStringList{QStringLiteral("START")});
    Executa(Grava(102));
    EXPECT_FALSE(Comitado(102));
    Db().Commit();
    EXPECT_FALSE(Db().InTransaction());
    EXPECT_TRUE(Comitado(102));
    if (Arquivo()) EXPECT_TRUE(OutroPodeGravar());
}

TEST_P(LockContract, ASelfCommittingBlockLeavesTheTransactionOpenAndTheLaterCommitSucceeds)
{
    Executa(Trava());
    GravaEComita(103);
    EXPECT_TRUE(Db().InTransaction());
    EXPECT_TRUE(Comitado(103));
    EXPECT_NO_THROW(Db().Commit());
    EXPECT_FALSE(Db().InTransaction());
    EXPECT_TRUE(Comitado(103));
}

// A lock inside a block that does more (SQLite has no blocks: only the other two).
TEST_P(LockContract, ALockInsideALargerBlockStartsTheTransactionToo)
{
    if (driver_ == QLatin1String("QSQLITE")) GTEST_SKIP() << "SQLite runs no blocks";
    Executa(QStringLiteral("BEGIN LOCK TABLE %1 IN EXCLUSIVE MODE; %2; END;").arg(tabela_, Grava(106)));
    EXPECT_TRUE(Db().InTransaction());
    EXPECT_FALSE(Comitado(106));
    if (Arquivo()) EXPECT_FALSE(OutroPodeGravar());
    Db().Rollback();
    EXPECT_FALSE(Comitado(106));
    if (Arquivo()) EXPECT_TRUE(OutroPodeGravar());
}

TEST_P(LockContract, CommitOrRollbackWithNoneOpenRaises)
{
    IDbConnection& c = Db().Connection();
    EXPECT_THROW(c.Commit(), EDatabaseError);
    EXPECT_THROW(c.Rollback(), EDatabaseError);
    EXPECT_THROW(Db().Commit(), EDatabaseError);
}

// A registry call that ends by an exception, the silent abort included, rolls back the
// transaction its lock opened; one that returns commits it. A transaction the caller
// had open stays the caller's.
TEST_P(LockContract, AnAbortedRunReleasesTheLock)
{
    EditionRegistry::Bind<EditionKind::OwnerPrinter>("ImpressaoNotaAvulsaNesquilo", &EdicaoDeTeste);
    static LockContract* self;
    self = this;
    const QString exportacao = QStringLiteral("ex_impressao_nota_avulsa_nesquilo");

    gCorpoEdicao = [] {
        self->Executa(self->Trava());
        self->Executa(self->Grava(104));
        Abort();
    };
    EXPECT_THROW(EditionRegistry::Call<EditionKind::OwnerPrinter>(exportacao, nullptr, nullptr), EAbort);
    EXPECT_FALSE(Db().InTransaction());
    EXPECT_FALSE(Comitado(104));
    if (Arquivo()) {
        EXPECT_TRUE(OutroPodeGravar());
        EXPECT_EQ(ValorExterno(), 100);
    } else {
        EXPECT_EQ((*scripted_)->TransactionLog(), (QStringList{QStringLiteral("START"), QStringLiteral("ROLLBACK")}));
    }

    gCorpoEdicao = [] {
        self->Executa(self->Trava());
        self->Executa(self->Grava(105));
    };
    EditionRegistry::Call<EditionKind::OwnerPrinter>(exportacao, nullptr, nullptr);
    EXPECT_FALSE(Db().InTransaction());
    EXPECT_TRUE(Comitado(105));
    if (Arquivo()) EXPECT_TRUE(OutroPodeGravar());

    gCorpoEdicao = [] {
        self->Executa(self->Trava());
        throw EDatabaseError(QStringLiteral("ORA-00001: unique constraint violated"));
    };
    Db().StartTransaction();
    EXPECT_THROW(EditionRegistry::Call<EditionKind::OwnerPrinter>(exportacao, nullptr, nullptr), EDatabaseError);
    EXPECT_TRUE(Db().InTransaction()); // the caller's, to end as it decides
    Db().Rollback();
}

INSTANTIATE_TEST_SUITE_P(Drivers, LockContract, ::testing::Values("QSQLITE", "EMBEDDED", "SCRIPTED"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// Every statement is asked whether it locks a table before it runs, and the word is looked
// for by windows of four characters: it is found at every place it can stand, in any case,
// and nothing that only resembles it is taken for it.
TEST(LockWord, FoundWhereverItStandsAndOnlyThere)
{
    const struct {
        const char* sql;
        bool locks;
    } casos[] = {
        {"LOCK TABLE T IN EXCLUSIVE MODE", true},
        {" lock table t in exclusive mode", true},
        {"  Lock Table t in exclusive mode", true},
        {"   lOcK\tTABLE t in exclusive mode", true},
        {"BEGIN LOCK TABLE T IN EXCLUSIVE MODE; END;", true},
        {"BEGIN\n  lock table t in share mode;\nEND;", true},
        {"BEGIN X; END; LOCK TABLE T", true},
        {"LLOCK TABLE T", false},        // another word that ends in it
        {"CLOCK TABLE T", false},
        {"LOC TABLE T", false},
        {"LOCKS TABLE T", false},
        {"SELECT 'LOCK TABLE T' FROM DUAL", false}, // a literal, not code
        {"SELECT BLOCK_ID FROM T", false},
        {"UPDATE T SET X = 1", false},
        {"LOCK", false},
        {"", false},
    };
    for (const auto& c : casos) EXPECT_EQ(DbStatementLocksTable(QString::fromUtf8(c.sql)), c.locks) << c.sql;
    // The Kelvin sign folds to "k" without case, as Qt's own search folded it.
    EXPECT_TRUE(DbStatementLocksTable(QStringLiteral("LOC\u212A TABLE T")));
}
