// Databases: the registry by name, attaching to a host handle, parameters, own login,
// the after-connect hook and the credential check.
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include "support/ScriptedDatabase.h"
#include <gtest/gtest.h>

namespace {

// The registry ignores case, both when looking up a name and when refusing a second database with
// the same one.
TEST(Databases, FoundByNameAndUniqueName)
{
    TDatabase a(QStringLiteral("Base_Teste"));
    EXPECT_EQ(TDatabase::FindDatabase(QStringLiteral("base_teste")), &a);
    EXPECT_THROW(TDatabase(QStringLiteral("BASE_TESTE")), EDatabaseError);
    {
        TDatabase b;
        // Naming the database after it was built registers it too. Leaving the block destroys it,
        // and the lookup below must then give nullptr and not a dangling pointer.
        b.DatabaseName(QStringLiteral("Outra"));
        EXPECT_EQ(TDatabase::FindDatabase(QStringLiteral("Outra")), &b);
    }
    EXPECT_EQ(TDatabase::FindDatabase(QStringLiteral("Outra")), nullptr);
    // Building a query with an unknown database name raises nothing; the name is looked up when
    // the query opens.
    TQuery q(QStringLiteral("Nenhuma"));
    q.SQL.Add(QStringLiteral("SELECT 1 FROM DUAL"));
    try {
        q.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Database 'Nenhuma' not found"));
    }
}

// Walks through a host that takes its handle away, changes the parameters and hands the same
// handle back, with one query opened before and after.
TEST(Databases, AttachDetachReplaceParamsAndAttachAgain)
{
    ScopedScriptedDatabase db; // creates "Data_Base" attached to the scripted connection
    TDatabase& base = db.Database();
    int connects = 0;
    base.AfterConnect = [&connects](TDatabase*) { ++connects; };
    db->On(QStringLiteral("SELECT 1 X FROM DUAL")).Returns({"X"}, {{1.0}});
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT 1 X FROM DUAL"));
    q.Open();
    EXPECT_TRUE(base.Attached());
    // Kept before detaching, because the same handle is needed to attach again further down.
    TDbHandle host = base.Handle();
    base.Handle(nullptr);
    EXPECT_FALSE(q.Active()) << "detaching closes the datasets";
    EXPECT_FALSE(base.Connected());
    // Setting the text replaces the whole list, so exactly two entries remain after the handle is
    // back; attaching adds none of its own.
    base.Params.Text(QStringLiteral("LANGUAGE=2\r\nDEFAULT COMPANY=3\r\n"));
    base.Handle(host);
    EXPECT_TRUE(base.Connected());
    EXPECT_EQ(base.Params.Values(QStringLiteral("language")), QStringLiteral("2"));
    EXPECT_EQ(base.Params.Count(), 2);
    q.Open();
    EXPECT_TRUE(q.Active());
    EXPECT_EQ(connects, 0) << "attaching raises no connect event";
}

// Here the database logs in by itself instead of taking a host handle. OnLogin supplies the
// password, then AfterConnect runs on a connection that already accepts statements.
TEST(Databases, OwnLoginUsesParamsOnLoginAndAfterConnect)
{
    ScopedScriptedDatabase scope(QStringLiteral("Scripted_Helper"));
    scope->AddUser(QStringLiteral("norva$admin"), QStringLiteral("segredo"));
    TDatabase base(QStringLiteral("Base_Propria"));
    base.DriverName(QStringLiteral("SCRIPTED"));
    base.Params.Add(QStringLiteral("USER NAME=norva$admin"));
    base.Params.Add(QStringLiteral("SERVER NAME=PRODUCAO"));
    QStringList steps;
    // The handler writes the password into the list it is handed. The check on base.Params below
    // shows that this does not reach the database's own parameters.
    base.OnLogin = [&steps](TDatabase*, TSQLStrings& params) {
        steps.append(QStringLiteral("login:") + params.Values(QStringLiteral("USER NAME")));
        params.Values(QStringLiteral("PASSWORD"), QStringLiteral("segredo"));
    };
    base.AfterConnect = [&steps](TDatabase* d) {
        steps.append(QStringLiteral("after"));
        d->Execute(QStringLiteral("BEGIN NORVA.SET_NLS_PARAMETERS; END;"));
    };
    // Must be registered before Open, since the hook sends this statement while Open is still
    // running.
    scope->On(QStringLiteral("BEGIN NORVA.SET_NLS_PARAMETERS; END;")).Affects(0);
    base.Open();
    EXPECT_TRUE(base.Connected());
    EXPECT_FALSE(base.Attached());
    EXPECT_EQ(steps.join(QLatin1Char(',')), QStringLiteral("login:norva$admin,after"));
    EXPECT_EQ(scope->Count(QStringLiteral("SET_NLS_PARAMETERS")), 1);
    EXPECT_FALSE(base.Params.Values(QStringLiteral("PASSWORD")).size()) << "the password is not written back";
    // One login attempt is recorded, and its flag is true.
    ASSERT_EQ(scope->Logins().size(), 1u);
    EXPECT_TRUE(scope->Logins()[0].second);
}

// An error inside AfterConnect leaves through Open, and no handle remains: the caller never holds
// a connection whose session setup was cut short.
TEST(Databases, AFailingAfterConnectFailsTheLogin)
{
    ScopedScriptedDatabase scope(QStringLiteral("Scripted_Helper2"));
    TDatabase base(QStringLiteral("Base_Propria2"));
    base.DriverName(QStringLiteral("SCRIPTED"));
    base.LoginPrompt(false);
    scope->OnContaining(QStringLiteral("SET ROLE")).Fails(QStringLiteral("ORA-01979: missing or invalid password for role 'NORVA_USER'"));
    base.AfterConnect = [](TDatabase* d) { d->Execute(QStringLiteral("SET ROLE NORVA_USER IDENTIFIED BY X")); };
    EXPECT_THROW(base.Open(), EDatabaseError);
    EXPECT_EQ(base.Handle(), nullptr);
}

// Checks a password by a separate login, so the shared connection stays open and runs nothing for
// it.
TEST(Databases, VerifyCredentialsUsesALoginOnlyConnection)
{
    ScopedScriptedDatabase db;
    db->AddUser(QStringLiteral("MARIA"), QStringLiteral("certa"));
    QString error;
    // The user was added as MARIA and is accepted in small letters.
    EXPECT_TRUE(TDatabase::VerifyCredentials(db.Database(), QStringLiteral("maria"), QStringLiteral("certa"), &error));
    EXPECT_FALSE(TDatabase::VerifyCredentials(db.Database(), QStringLiteral("maria"), QStringLiteral("errada"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("ORA-01017")));
    // The message may end up on screen or in a log, so the wrong password must not be repeated in
    // it. The last check asks the same of Describe and the right password.
    EXPECT_FALSE(error.contains(QStringLiteral("errada")));
    EXPECT_TRUE(db->Executed().empty()) << "no statement runs on the shared connection";
    EXPECT_TRUE(db.Database().Connected());
    // Both attempts are recorded, the accepted one and the refused one.
    ASSERT_EQ(db->Logins().size(), 2u);
    EXPECT_FALSE(db->Describe().contains(QStringLiteral("certa")));
}

// ApplyUpdates takes a list of datasets, here with one entry, and wraps their cached changes in a
// single start and commit of its own.
TEST(Databases, ApplyUpdatesOfSeveralDatasetsIsOneTransaction)
{
    ScopedScriptedDatabase db;
    db->On(QStringLiteral("SELECT A FROM T")).Returns({"A"}, {{1.0}});
    db->OnContaining(QStringLiteral("UPDATE T")).Affects(1);
    TQuery q(QStringLiteral("Data_Base"));
    TUpdateSQL u;
    // :A takes the new value and :OLD_A the value before the edit, so this change is sent as A = 2
    // where A = 1.
    u.ModifySQL.Add(QStringLiteral("UPDATE T SET A = :A WHERE A = :OLD_A"));
    q.SQL.Add(QStringLiteral("SELECT A FROM T"));
    q.CachedUpdates(true);
    q.UpdateObject(&u);
    q.Open();
    q.Edit();
    q.FieldByName(QStringLiteral("A")).AsFloat(2);
    q.Post();
    db.Database().ApplyUpdates({&q});
    EXPECT_EQ(db->TransactionLog().join(QLatin1Char(',')), QStringLiteral("START,COMMIT"));
    EXPECT_TRUE(db->LastStatement().Committed());
    // Nothing is pending after the commit, so a second call would have no change of this query to
    // send.
    EXPECT_FALSE(q.UpdatesPending());
}

// Covers the FireDAC-style classes: the isolation level set on the connection, a query linked by
// pointer instead of by name, and a login apart from the shared session.
TEST(Databases, FireDacConnectionIsolationAndQuery)
{
    ScopedScriptedDatabase scope(QStringLiteral("Scripted_FD"));
    TFDConnection c(QStringLiteral("FD_Base"));
    c.DriverName(QStringLiteral("SCRIPTED"));
    c.Params.Add(QStringLiteral("User_Name=api"));
    // Set ahead of StartTransaction, which passes it on; the connection's own constant arrives as
    // tiSerializable.
    c.TxOptions.Isolation = xiSerializible;
    c.StartTransaction();
    EXPECT_EQ(scope->LastIsolation(), tiSerializable);
    scope->On(QStringLiteral("SELECT TOKEN FROM NORVA_MAT.INTEGRACAO_API")).Returns({"TOKEN"}, {{QStringLiteral("abc")}});
    TFDQuery q;
    q.Connection(&c);
    // This form of Open takes the SQL text directly, so the query needs no SQL.Add before it.
    q.Open(QStringLiteral("SELECT TOKEN FROM NORVA_MAT.INTEGRACAO_API"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("TOKEN")).AsString(), QStringLiteral("abc"));
    c.Commit();
    EXPECT_EQ(q.ClassName(), QStringLiteral("TFDQuery"));
    EXPECT_TRUE(q.InheritsFrom(QStringLiteral("TQuery")));
    // An own login: its statements are its session's, and the shared session's user stays.
    ASSERT_FALSE(scope->Logins().empty());
    EXPECT_EQ(scope->Logins().back().first, QStringLiteral("api"));
    EXPECT_TRUE(scope->LastStatement().OwnSession);
    // The login as api must not change the user of the session that the scripted database shares
    // with others.
    EXPECT_EQ(scope->User(), QStringLiteral("TESTE"));
}

} // namespace
