// Cached updates through update objects: apply, commit, cancel, and a failed apply
// inside a transaction.
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include "support/ScriptedDatabase.h"
#include <gtest/gtest.h>

namespace {

// Used both to script the reply and as the query's own SQL, so the two texts cannot drift apart.
const char* kSelect = "SELECT SEQUENCIAL_PEDIDO, OBSERVACAO, VALOR FROM NORVA_VEN.PEDIDO";

// An open query with three rows whose changes go through an update object to a scripted database.
// The database is declared first, so it exists before the query and is destroyed after it.
struct Fixture {
    ScopedScriptedDatabase db;
    TQuery q{QStringLiteral("Data_Base")};
    TUpdateSQL upd;

    Fixture()
    {
        db->On(QString::fromUtf8(kSelect))
            .Returns({"SEQUENCIAL_PEDIDO", Col("OBSERVACAO", ftString, 40), "VALOR"},
                     {{1.0, QStringLiteral("primeiro"), 10.0}, {2.0, QStringLiteral("segundo"), 20.0}, {3.0, Null, 30.0}});
        upd.ModifySQL.Add(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET OBSERVACAO = :OBSERVACAO, VALOR = :VALOR"));
        // The row is found by the key as fetched, through the OLD_ prefix. With the current key, a
        // row whose key was edited would not be found on the server.
        upd.ModifySQL.Add(QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO"));
        upd.InsertSQL.Add(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, OBSERVACAO, VALOR)"));
        upd.InsertSQL.Add(QStringLiteral(" VALUES (:SEQUENCIAL_PEDIDO, :OBSERVACAO, :VALOR)"));
        upd.DeleteSQL.Add(QStringLiteral("DELETE NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO"));
        // Statements are matched by a part of their text and filed under a key, by which the tests
        // look them up or change the reply. One affected row is the normal answer; zero makes a
        // modify fail.
        db->OnContaining(QStringLiteral("UPDATE NORVA_VEN.PEDIDO")).Key(QStringLiteral("update")).Affects(1);
        db->OnContaining(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO")).Key(QStringLiteral("insert")).Affects(1);
        db->OnContaining(QStringLiteral("DELETE NORVA_VEN.PEDIDO")).Key(QStringLiteral("delete")).Affects(1);
        q.SQL.Add(QString::fromUtf8(kSelect));
        q.CachedUpdates(true);
        q.UpdateObject(&upd);
        q.Open();
    }

    // Changes row 1, deletes row 2 and appends row 9.
    void MakeChanges()
    {
        q.First();
        q.Edit();
        q.FieldByName(QStringLiteral("OBSERVACAO")).AsString(QStringLiteral("alterado"));
        // The key itself is changed from 1 to 11, so that the old and the new value differ and a
        // test can tell which one was bound.
        q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(11);
        q.Post();
        q.Next();
        // The cursor moved on to row 2, so that is the row deleted. The rows left are 11, 3 and
        // the appended 9.
        q.Delete();
        q.Append();
        q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(9);
        q.FieldByName(QStringLiteral("VALOR")).AsFloat(90);
        q.Post();
    }
};

TEST(CachedUpdates, PostsStayLocalUntilApplied)
{
    Fixture f;
    f.MakeChanges();
    EXPECT_TRUE(f.q.UpdatesPending());
    EXPECT_EQ(f.db->Executed().size(), 1u) << "only the select ran";
    // Three rows fetched, one deleted and one appended.
    EXPECT_EQ(f.q.RecordCount(), 3);
    f.q.First();
    EXPECT_EQ(f.q.UpdateStatus(), usModified);
    // The old value stays the fetched 1 although the field now holds 11.
    EXPECT_EQ(f.q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).OldValue(), Variant(1.0));
    f.q.Last();
    EXPECT_EQ(f.q.UpdateStatus(), usInserted);
}

TEST(CachedUpdates, ApplyBindsNewAndOldValuesThenCommitClearsTheCache)
{
    Fixture f;
    f.MakeChanges();
    f.q.ApplyUpdates();
    const auto updates = f.db->ByKey(QStringLiteral("update"));
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0]->Param(QStringLiteral("OBSERVACAO")), Variant(QStringLiteral("alterado")));
    // The field holds 11 by now; the prefix makes the statement bind the value as fetched.
    EXPECT_EQ(updates[0]->Param(QStringLiteral("OLD_SEQUENCIAL_PEDIDO")), Variant(1.0));
    EXPECT_EQ(updates[0]->ParamType(QStringLiteral("OBSERVACAO")), ftString);
    const auto deletes = f.db->ByKey(QStringLiteral("delete"));
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0]->Param(QStringLiteral("OLD_SEQUENCIAL_PEDIDO")), Variant(2.0));
    const auto inserts = f.db->ByKey(QStringLiteral("insert"));
    ASSERT_EQ(inserts.size(), 1u);
    EXPECT_EQ(inserts[0]->Param(QStringLiteral("SEQUENCIAL_PEDIDO")), Variant(9.0));
    // OBSERVACAO was not assigned in the appended row. It is still bound, as a null carrying the
    // type of its field.
    EXPECT_TRUE(inserts[0]->Param(QStringLiteral("OBSERVACAO")).IsNull());
    EXPECT_EQ(inserts[0]->ParamType(QStringLiteral("OBSERVACAO")), ftString) << "a typed NULL";
    EXPECT_TRUE(f.q.UpdatesPending()) << "applied, not yet committed to the cache";
    f.q.CommitUpdates();
    EXPECT_FALSE(f.q.UpdatesPending());
    f.q.First();
    // Committing the cache makes the current values the new baseline, so the old value is now 11.
    // A later update would look for the row under that key.
    EXPECT_EQ(f.q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).OldValue(), Variant(11.0));
    // The count is remembered so that the second apply can be seen to send no statement.
    const size_t ran = f.db->Executed().size();
    f.q.ApplyUpdates();
    EXPECT_EQ(f.db->Executed().size(), ran) << "nothing left to apply";
}

TEST(CachedUpdates, CancelUpdatesRestoresTheRowsAsFetched)
{
    Fixture f;
    f.MakeChanges();
    f.q.CancelUpdates();
    EXPECT_FALSE(f.q.UpdatesPending());
    ASSERT_EQ(f.q.RecordCount(), 3);
    QStringList rows;
    for (f.q.First(); !f.q.Eof(); f.q.Next())
        rows.append(f.q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString() + QLatin1Char(':') + f.q.FieldByName(QStringLiteral("OBSERVACAO")).AsString());
    // Row 2 is back, the appended row 9 is gone and key 11 is 1 again. The null text of row 3
    // reads as an empty string.
    EXPECT_EQ(rows.join(QLatin1Char(',')), QStringLiteral("1:primeiro,2:segundo,3:"));
    EXPECT_EQ(f.db->Executed().size(), 1u);
}

TEST(CachedUpdates, FailedApplyInsideATransactionRollsBackAndKeepsEveryUpdatePending)
{
    Fixture f;
    f.MakeChanges();
    // the delete fails on the server; the update before it already ran
    f.db->Rule(QStringLiteral("delete")).Fails(QStringLiteral("ORA-02292: integrity constraint (NORVA_VEN.FK_ITEM) violated - child record found"));
    TDatabase& base = f.db.Database();
    base.StartTransaction();
    try {
        f.q.ApplyUpdates();
        base.Commit();
        FAIL() << "expected the server error";
    } catch (const EDatabaseError& e) {
        // ApplyUpdates passes the server error on and leaves the transaction open, so the caller
        // has to roll it back.
        base.Rollback();
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("ORA-02292")));
    }
    EXPECT_FALSE(base.InTransaction());
    const auto updates = f.db->ByKey(QStringLiteral("update"));
    ASSERT_EQ(updates.size(), 1u);
    // The update succeeded before the delete failed, so its effect has to be undone on the server.
    // For that reason it must stay pending in the cache too, or the retry would leave it out.
    EXPECT_TRUE(updates[0]->RolledBack());
    EXPECT_TRUE(f.q.UpdatesPending());
    f.q.First();
    EXPECT_EQ(f.q.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), QStringLiteral("alterado"));
    EXPECT_EQ(f.q.UpdateStatus(), usModified);
    // the retry applies all three again and commits
    f.db->Rule(QStringLiteral("delete")).Then().Affects(1);
    // With no transaction open, the database's ApplyUpdates runs the whole unit itself: it starts
    // one, applies the listed datasets, commits, and clears their caches.
    base.ApplyUpdates({&f.q});
    EXPECT_FALSE(f.q.UpdatesPending());
    ASSERT_EQ(f.db->ByKey(QStringLiteral("update")).size(), 2u);
    // Index 0 is the update that was rolled back, index 1 the one sent by the retry.
    EXPECT_TRUE(f.db->ByKey(QStringLiteral("update"))[1]->Committed());
    // The first attempt stopped at the delete and did not reach the insert, so the first insert
    // recorded belongs to the retry.
    EXPECT_TRUE(f.db->ByKey(QStringLiteral("insert"))[0]->Committed());
}

// Inside a transaction the caller opened, the caches are the caller's outcome: cleared
// when it commits, still pending (to be applied again) when it rolls back.
class CachedUpdatesInACallersTransaction : public ::testing::TestWithParam<bool> {};

TEST_P(CachedUpdatesInACallersTransaction, CachesFollowTheOwnersOutcome)
{
    const bool commits = GetParam();
    Fixture f;
    f.MakeChanges();
    TDatabase& base = f.db.Database();
    base.StartTransaction();
    // Same call as in the retry above, but with a transaction already open. It joins that one and
    // leaves both the commit and the caches to the caller.
    base.ApplyUpdates({&f.q});
    EXPECT_TRUE(base.InTransaction()) << "the caller's transaction was ended under it";
    EXPECT_TRUE(f.q.UpdatesPending()) << "caches cleared before the owner committed";
    if (commits) base.Commit();
    else base.Rollback();
    EXPECT_EQ(f.q.UpdatesPending(), !commits);
    EXPECT_EQ(f.db->ByKey(QStringLiteral("update"))[0]->Committed(), commits);
    // A single START shows that no second transaction was opened inside the caller's.
    EXPECT_EQ(f.db->TransactionLog(), (QStringList{QStringLiteral("START"), commits ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")}));
}

// Runs the test once for each outcome. The lambda supplies the name suffix, so a failure report
// says which of the two broke.
INSTANTIATE_TEST_SUITE_P(Outcome, CachedUpdatesInACallersTransaction, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return std::string(i.param ? "Commit" : "Rollback"); });

// A unit of work commits or rolls back only the transaction it started; a failing
// rollback never replaces the error that caused it.
TEST(OwnTransaction, StartsCommitsAndRollsBackOnlyItsOwn)
{
    ScopedScriptedDatabase db;
    TDatabase& base = db.Database();
    {
        // The inner braces end the object's life before the next step, because its destructor is
        // part of what is tested.
        TOwnTransaction tx(base);
        EXPECT_TRUE(tx.Owns());
        tx.Commit();
    }
    { TOwnTransaction tx(base); }   // left unfinished: rolled back
    base.StartTransaction();
    {
        TOwnTransaction tx(base);
        // A transaction was already open, so this object did not start one. Its Commit and
        // Rollback then do nothing, and the log below shows neither.
        EXPECT_FALSE(tx.Owns());
        tx.Commit();
        tx.Rollback();
    }
    EXPECT_TRUE(base.InTransaction());
    base.Rollback();
    // Three pairs: the committed unit, the abandoned one, and the transaction the test opened and
    // rolled back itself.
    EXPECT_EQ(db->TransactionLog(), (QStringList{QStringLiteral("START"), QStringLiteral("COMMIT"), QStringLiteral("START"),
                                                 QStringLiteral("ROLLBACK"), QStringLiteral("START"), QStringLiteral("ROLLBACK")}));
}

TEST(OwnTransaction, AFailingRollbackLeavesTheCauseToPropagate)
{
    ScopedScriptedDatabase db;
    db->FailRollback(QStringLiteral("ORA-03113: end-of-file on communication channel"));
    try {
        // The throw below destroys this object while the error is on its way out, and its
        // destructor tries to roll back. An exception leaving a destructor at that moment would
        // end the program, so the rollback error has to be held back there.
        TOwnTransaction tx(db.Database());
        throw EDatabaseError(QStringLiteral("ORA-00001: unique constraint violated"));
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ORA-00001: unique constraint violated"));
    }
    // The failed rollback is logged as well, which proves that it was attempted.
    EXPECT_EQ(db->TransactionLog(), (QStringList{QStringLiteral("START"), QStringLiteral("ROLLBACK")}));
}

TEST(CachedUpdates, CommentOnlyStatementsKeepRowsLocal)
{
    ScopedScriptedDatabase db;
    db->On(QStringLiteral("SELECT RPAD(' ',2) CONECTOR FROM DUAL WHERE 1 = 0")).ReturnsNothing({Col("CONECTOR", ftString, 2)});
    TQuery q(QStringLiteral("Data_Base"));
    TUpdateSQL upd;
    // A statement made only of comments has nothing to send. The row counts as applied without
    // reaching the server, which lets a dataset be edited purely in memory.
    upd.ModifySQL.Add(QStringLiteral("/* inserido para permitir alterar */"));
    upd.InsertSQL.Add(QStringLiteral("/* inserido para permitir inserir */"));
    upd.DeleteSQL.Add(QStringLiteral("/* inserido para permitir excluir */"));
    q.SQL.Add(QStringLiteral("SELECT RPAD(' ',2) CONECTOR FROM DUAL WHERE 1 = 0"));
    q.CachedUpdates(true);
    q.UpdateObject(&upd);
    q.Open();
    q.Append();
    q.FieldByName(QStringLiteral("CONECTOR")).AsString(QStringLiteral("E"));
    q.Post();
    // Edits the row that was just appended and is not yet applied.
    q.Edit();
    q.FieldByName(QStringLiteral("CONECTOR")).AsString(QStringLiteral("OU"));
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    // The opening select is the only statement run, through the insert, the edit and the apply.
    EXPECT_EQ(db->Executed().size(), 1u);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CONECTOR")).AsString(), QStringLiteral("OU"));
    // Blanks and both comment styles count as empty; a single statement after a comment makes the
    // answer false.
    EXPECT_TRUE(TUpdateSQL::IsOnlyComments(QStringLiteral(" /* a */ -- b\n /* c */ ")));
    EXPECT_FALSE(TUpdateSQL::IsOnlyComments(QStringLiteral("/* a */ UPDATE DUAL SET DUMMY = DUMMY")));
}

TEST(CachedUpdates, AStatementSwappedAtRunTimeAndRestored)
{
    Fixture f;
    const QString kept = f.upd.ModifySQL.Text();
    // The statement text is taken when the updates are applied, so a swap made after opening the
    // query still takes effect.
    f.upd.ModifySQL.Text(QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY"));
    f.db->On(QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY")).Affects(1);
    f.q.Edit();
    f.q.FieldByName(QStringLiteral("VALOR")).AsFloat(11);
    f.q.Post();
    f.q.ApplyUpdates();
    // Clears the first change before the normal statement returns. If it stayed pending, the next
    // apply would send it again.
    f.q.CommitUpdates();
    f.upd.ModifySQL.Text(kept);
    EXPECT_EQ(f.db->Count(QStringLiteral("UPDATE DUAL")), 1);
    EXPECT_EQ(f.db->Count(QStringLiteral("UPDATE NORVA_VEN.PEDIDO")), 0);
    f.q.Edit();
    f.q.FieldByName(QStringLiteral("VALOR")).AsFloat(12);
    f.q.Post();
    f.q.ApplyUpdates();
    // Just one normal update, from the second edit; the swapped statement accounted for the first.
    EXPECT_EQ(f.db->Count(QStringLiteral("UPDATE NORVA_VEN.PEDIDO")), 1);
}

TEST(CachedUpdates, AModifyThatTouchesNoRowFails)
{
    Fixture f;
    // Zero affected rows means that the statement did not find its row. Raising keeps the change
    // from being lost in silence, and it stays pending.
    f.db->Rule(QStringLiteral("update")).Affects(0);
    f.q.Edit();
    f.q.FieldByName(QStringLiteral("VALOR")).AsFloat(1);
    f.q.Post();
    EXPECT_THROW(f.q.ApplyUpdates(), EDatabaseError);
    EXPECT_TRUE(f.q.UpdatesPending());
}

TEST(CachedUpdates, OnUpdateRecordReplacesTheUpdateObject)
{
    Fixture f;
    QStringList kinds;
    // The handler runs once for each pending row in place of the update object's statements.
    // Setting the action to uaApplied reports the row as done, so no SQL is sent for it.
    f.q.OnUpdateRecord = [&kinds](TDataSet* ds, TUpdateKind kind, TUpdateAction& action) {
        kinds.append(QString::number(kind) + QLatin1Char(':') + ds->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString());
        action = uaApplied;
    };
    f.MakeChanges();
    f.q.ApplyUpdates();
    // The kinds are 0 for the modify, 2 for the delete and 1 for the insert. For the deleted row
    // the dataset still delivers its key, 2, though the row is no longer visible.
    EXPECT_EQ(kinds.join(QLatin1Char(',')), QStringLiteral("0:11,2:2,1:9"));
    EXPECT_EQ(f.db->Executed().size(), 1u);
}

TEST(WriteThrough, UpdateObjectRunsAtPostAndAFailureKeepsEditing)
{
    Fixture f;
    // With caching off, each Post sends its statement at once and no ApplyUpdates call is needed.
    f.q.CachedUpdates(false);
    f.q.Edit();
    f.q.FieldByName(QStringLiteral("VALOR")).AsFloat(15);
    f.q.Post();
    ASSERT_EQ(f.db->ByKey(QStringLiteral("update")).size(), 1u);
    EXPECT_EQ(f.db->ByKey(QStringLiteral("update"))[0]->Param(QStringLiteral("VALOR")), Variant(15.0));
    f.db->Rule(QStringLiteral("update")).Fails(QStringLiteral("ORA-20001: Pedido faturado"));
    f.q.Edit();
    f.q.FieldByName(QStringLiteral("VALOR")).AsFloat(16);
    EXPECT_THROW(f.q.Post(), EDatabaseError);
    // A refused Post leaves the dataset in edit state with the typed 16 intact, so the user can
    // correct the value or cancel.
    EXPECT_EQ(f.q.State(), dsEdit);
    EXPECT_DOUBLE_EQ(f.q.FieldByName(QStringLiteral("VALOR")).AsFloat(), 16.0);
    f.q.Cancel();
    // Cancel goes back to the last value posted successfully, 15, and not to the 10 first fetched.
    EXPECT_DOUBLE_EQ(f.q.FieldByName(QStringLiteral("VALOR")).AsFloat(), 15.0);
}

} // namespace
