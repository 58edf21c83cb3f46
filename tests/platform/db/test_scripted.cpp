// The scripted database itself: matching, answers, the transaction model, the
// built-in session facts and tables.
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include "support/ScriptedDatabase.h"
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Runs one statement through a fresh query on the Data_Base alias and returns its affected rows.
// The text goes in before the values, because the parameters looked up by name come from the
// placeholders in it. A database error passes straight through to the caller.
int Exec(const QString& sql, const std::vector<std::pair<QString, Variant>>& params = {})
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(sql);
    for (const auto& [n, v] : params)
        q.ParamByName(n).Value(v);
    q.ExecSQL();
    return q.RowsAffected();
}

TEST(Scripted, MatchesByNormalisedTextSubstringRegexAndNewestRuleFirst)
{
    ScopedScriptedDatabase db;
    // On() compares whole statements after normalising both sides: this rule in lower case, with
    // doubled spaces and a line break, still answers the upper-case single-line query below.
    db->On(QStringLiteral("select  nome\n from   cliente where codigo = :codigo")).Returns({"NOME"}, {{QStringLiteral("exato")}});
    // A fragment is enough here, so the CRLF breaks and the trailing WHERE 1=1 of the statement
    // read later do not matter.
    db->OnContaining(QStringLiteral("FROM FORNECEDOR")).Returns({"NOME"}, {{QStringLiteral("parte")}});
    db->OnRegex(QStringLiteral("FROM (TRANSPORTADOR|MOTORISTA) WHERE")).Returns({"NOME"}, {{QStringLiteral("regex")}});
    auto read = [](const QString& sql) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Text(sql);
        // One reader serves statements with and without the placeholder, so the value is bound
        // only where the text has it.
        if (q.HasParam(QStringLiteral("CODIGO")))
            q.ParamByName(QStringLiteral("CODIGO")).AsFloat(1);
        q.Open();
        return q.FieldByName(QStringLiteral("NOME")).AsString();
    };
    EXPECT_EQ(read(QStringLiteral("SELECT NOME FROM CLIENTE WHERE CODIGO = :CODIGO")), QStringLiteral("exato"));
    EXPECT_EQ(read(QStringLiteral("SELECT NOME\r\nFROM FORNECEDOR\r\nWHERE 1=1")), QStringLiteral("parte"));
    EXPECT_EQ(read(QStringLiteral("select nome from motorista where x = 1")), QStringLiteral("regex"));
    // The fragment is the same as in the earlier rule, so only the order can decide. The newest
    // wins, which lets a test override a rule set up before it.
    db->OnContaining(QStringLiteral("FROM FORNECEDOR")).Returns({"NOME"}, {{QStringLiteral("nova")}});
    EXPECT_EQ(read(QStringLiteral("SELECT NOME FROM FORNECEDOR")), QStringLiteral("nova"));
}

TEST(Scripted, SequencedAnswersParamConditionsAndKeys)
{
    ScopedScriptedDatabase db;
    // Then() opens the next answer in the sequence: the first call affects one row, the second
    // none, and calls after that repeat the zero.
    db->OnContaining(QStringLiteral("UPDATE X")).Key(QStringLiteral("upd")).Affects(1).Then().Affects(0);
    // This newer rule is tried first, but its condition rejects K = 1, 2 and 3, and those calls
    // drop through to the keyed rule. The integer 99 given here also matches the 99.0 bound
    // further down.
    db->OnContaining(QStringLiteral("UPDATE X")).WhenParam(QStringLiteral("K"), 99).Fails(QStringLiteral("ORA-20001: bloqueado"));
    EXPECT_EQ(Exec(QStringLiteral("UPDATE X SET A = 1 WHERE K = :K"), {{QStringLiteral("K"), 1}}), 1);
    EXPECT_EQ(Exec(QStringLiteral("UPDATE X SET A = 1 WHERE K = :K"), {{QStringLiteral("K"), 2}}), 0);
    EXPECT_EQ(Exec(QStringLiteral("UPDATE X SET A = 1 WHERE K = :K"), {{QStringLiteral("K"), 3}}), 0) << "the last answer repeats";
    try {
        Exec(QStringLiteral("UPDATE X SET A = 1 WHERE K = :K"), {{QStringLiteral("K"), 99.0}});
        // Reached only when nothing was thrown. It ends the test, since the checks below expect
        // the failed statement to be the last one logged.
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ORA-20001: bloqueado"));
    }
    // The two counts differ on purpose: the keyed rule answered three calls, while counting by
    // text gives four, because the statement that failed under the other rule is logged too, with
    // its parameters.
    EXPECT_EQ(db->Rule(QStringLiteral("upd")).Calls(), 3);
    EXPECT_EQ(db->ByKey(QStringLiteral("upd")).size(), 3u);
    EXPECT_TRUE(db->LastStatement().Failed());
    EXPECT_EQ(db->Count(QStringLiteral("update x")), 4);
    EXPECT_EQ(db->FindLast(QStringLiteral("UPDATE X"))->Param(QStringLiteral("K")), Variant(99.0));
}

TEST(Scripted, OutValuesReachTheParameters)
{
    ScopedScriptedDatabase db;
    db->OnContaining(QStringLiteral("NORVA_VEN.PKG_NOTA_SAIDA.GERA")).Out(QStringLiteral("P_NOTA"), 1234.0);
    TStoredProc sp(QStringLiteral("Data_Base"));
    sp.StoredProcName(QStringLiteral("NORVA_VEN.PKG_NOTA_SAIDA.GERA"));
    sp.Params.CreateParam(ftFloat, QStringLiteral("P_ROMANEIO"), ptInput).AsFloat(7);
    // The output parameter is created without a value, so whatever it holds after ExecProc came
    // from the rule's Out().
    sp.Params.CreateParam(ftFloat, QStringLiteral("P_NOTA"), ptOutput);
    sp.ExecProc();
    EXPECT_DOUBLE_EQ(sp.ParamByName(QStringLiteral("P_NOTA")).AsFloat(), 1234.0);
    const ExecutedStatement& st = db->LastStatement();
    // The procedure name and its parameters become an anonymous block, with the arguments in the
    // order the parameters were created.
    EXPECT_EQ(st.SQL, QStringLiteral("BEGIN NORVA_VEN.PKG_NOTA_SAIDA.GERA(:P_ROMANEIO, :P_NOTA); END;"));
    EXPECT_EQ(st.Param(QStringLiteral("P_ROMANEIO")), Variant(7.0));
    // The log keeps the parameters as they were sent, so P_NOTA stays null here although the
    // procedure's own parameter now reads 1234.
    EXPECT_TRUE(st.Param(QStringLiteral("P_NOTA")).IsNull());
}

TEST(Scripted, UnmatchedStatementFailsTheTestUnlessAllowed)
{
    ScopedScriptedDatabase db;
    // An unmatched statement reports a test failure. The macro captures it and passes only if
    // exactly one is raised with this text, and the inner catch keeps a database error from
    // escaping the macro.
    EXPECT_NONFATAL_FAILURE(
        {
            try {
                Exec(QStringLiteral("DELETE NORVA.NADA"));
            } catch (const EDatabaseError&) {
            }
        },
        "Unscripted statement:\nDELETE NORVA.NADA");
    // Once allowed, a statement without a rule succeeds and counts as one affected row.
    db->AllowUnmatched(true);
    EXPECT_EQ(Exec(QStringLiteral("DELETE NORVA.NADA")), 1);
}

TEST(ScriptedTransactions, AutocommitOutsideAndPendingInsideUntilCommitOrRollback)
{
    ScopedScriptedDatabase db;
    db->OnContaining(QStringLiteral("UPDATE T")).Affects(1);
    // The scope has two faces: the arrow reaches the rules and the log, while Database() gives the
    // TDatabase that starts and ends transactions.
    TDatabase& base = db.Database();
    Exec(QStringLiteral("UPDATE T SET A = 1"));
    EXPECT_TRUE(db->LastStatement().Committed());
    EXPECT_FALSE(db->LastStatement().InTransaction);
    base.StartTransaction();
    EXPECT_TRUE(base.InTransaction());
    // A second start is refused instead of nested, and the first transaction stays open: the next
    // statement is still pending.
    EXPECT_THROW(base.StartTransaction(), EDatabaseError);
    Exec(QStringLiteral("UPDATE T SET A = 2"));
    EXPECT_TRUE(db->LastStatement().Pending());
    base.Commit();
    // The same logged statement that was pending above; its state changes in the log when the
    // transaction ends.
    EXPECT_TRUE(db->LastStatement().Committed());
    base.StartTransaction();
    Exec(QStringLiteral("UPDATE T SET A = 3"));
    base.Rollback();
    EXPECT_TRUE(db->LastStatement().RolledBack());
    EXPECT_FALSE(base.InTransaction());
    EXPECT_THROW(base.Commit(), EDatabaseError);
    // Refused calls leave no entry: StartTransaction was called three times and Commit twice, yet
    // the log holds two starts and one commit.
    EXPECT_EQ(db->TransactionLog().join(QLatin1Char(',')), QStringLiteral("START,COMMIT,START,ROLLBACK"));
}

TEST(ScriptedTransactions, ABlockThatCommitsItselfSurvivesALaterRollback)
{
    ScopedScriptedDatabase db;
    db->OnContaining(QStringLiteral("UPDATE T")).Affects(1);
    db->OnContaining(QStringLiteral("PESO_DIFERENCA")).Affects(1); // detected by its own COMMIT
    // This block's text has no COMMIT to detect, so the rule has to say that it commits.
    db->OnContaining(QStringLiteral("LINHA_DIGITAVEL")).Affects(1).CommitsItself();
    TDatabase& base = db.Database();
    base.StartTransaction();
    Exec(QStringLiteral("UPDATE T SET A = 1"));
    Exec(QStringLiteral("BEGIN\n  INSERT INTO NORVA_VEN.PESO_DIFERENCA VALUES (1);\n  COMMIT;\nEND;"));
    Exec(QStringLiteral("UPDATE T SET A = 2"));
    Exec(QStringLiteral("BEGIN NORVA_FIN.PKG_BOLETO.LINHA_DIGITAVEL(1); END;"));
    Exec(QStringLiteral("UPDATE T SET A = 3"));
    // Only the update to 3 is still pending here. The first block committed itself and the update
    // to 1, the second committed itself and the update to 2.
    base.Rollback();
    const auto& log = db->Executed();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_TRUE(log[0].Committed()) << "committed by the block after it";
    EXPECT_TRUE(log[1].Committed());
    EXPECT_TRUE(log[1].SelfCommitting);
    EXPECT_TRUE(log[2].Committed());
    EXPECT_TRUE(log[3].Committed());
    EXPECT_TRUE(log[4].RolledBack());
}

TEST(ScriptedTransactions, TableChangesAreUndoneByRollback)
{
    ScopedScriptedDatabase db;
    TDatabase& base = db.Database();
    // No rule is scripted for this insert; the built-in table answers it. The column named in the
    // list decides where the value goes, whatever the placeholder is called.
    const QString ins = QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )");
    // Runs outside a transaction, so this row is committed at once and must outlive the rollback
    // below.
    Exec(ins, {{QStringLiteral("CHAVE"), 0}, {QStringLiteral("DADOS"), QStringLiteral("12345")}});
    base.StartTransaction();
    Exec(ins, {{QStringLiteral("CHAVE"), 0}, {QStringLiteral("DADOS"), QStringLiteral("678")}});
    EXPECT_EQ(db->ClausulaIn(0).size(), 2u);
    base.Rollback();
    ASSERT_EQ(db->ClausulaIn(0).size(), 1u);
    // The text 12345 was converted to a number because it went into NUMERO.
    EXPECT_EQ(db->ClausulaIn(0)[0], Variant(12345.0));
}

TEST(ScriptedSession, SysdateUserUidAndSequences)
{
    ScopedScriptedDatabase db;
    // The fraction is the time of day: 0.75 is 18:00.
    db->SetSysdate(EncodeDate(2025, 3, 1) + 0.75);
    db->SetUser(QStringLiteral("JOAO"));
    // The value set is the first one handed out, not the last one used: NEXTVAL gives 500, then
    // 501.
    db->SetSequence(QStringLiteral("NORVA_MAT.SQ_NOTA_ENTRADA"), 500);
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("Data")).AsDateTime(), EncodeDate(2025, 3, 1) + 0.75);
    // A date-time is a plain number underneath, so the field class is checked as well as the
    // value.
    EXPECT_STREQ(q.FieldByName(QStringLiteral("Data")).ClassName(), "TDateTimeField");
    q.SQL.Text(QStringLiteral("select user \"USER\", uid \"CODIGO_USER\" from dual"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("USER")).AsString(), QStringLiteral("JOAO"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_USER")).AsInteger(), 1);
    q.SQL.Text(QStringLiteral("SELECT NORVA_MAT.SQ_NOTA_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL"));
    q.Open();
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat(), 500.0);
    // Each Open runs the statement again, so reopening the same text takes another value from the
    // sequence.
    q.Close();
    q.Open();
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat(), 501.0);
    q.SQL.Text(QStringLiteral("SELECT NORVA.SQ_NOVA.NEXTVAL SEQUENCIAL FROM DUAL"));
    q.Open();
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat(), 1.0) << "an unknown sequence starts at 1";
    // Needed to get the error at all, since a sequence that was never mentioned is simply created
    // at 1.
    db->DropSequence(QStringLiteral("NORVA.SQ_SUMIU"));
    q.SQL.Text(QStringLiteral("SELECT NORVA.SQ_SUMIU.NEXTVAL SEQUENCIAL FROM DUAL"));
    try {
        q.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ORA-02289: sequence does not exist"));
    }
    // The failed Open leaves the query closed, though it had a row open for the previous
    // statement.
    EXPECT_FALSE(q.Active());
}

TEST(ScriptedTables, ClausulaInInsertSelectDelete)
{
    ScopedScriptedDatabase db;
    // The date arrives as text, day first, and is stored as a date because it goes into DATA.
    Exec(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN ( CHAVE , \nDATA )\nVALUES ( :CHAVE , :DADOS )"),
         {{QStringLiteral("CHAVE"), 1}, {QStringLiteral("DADOS"), QStringLiteral("31/01/2024")}});
    Exec(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN ( CHAVE , \nCARACTER ) \nVALUES ( :CHAVE , :DADOS )"),
         {{QStringLiteral("CHAVE"), 1}, {QStringLiteral("DADOS"), QStringLiteral("I")}});
    Exec(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )"),
         {{QStringLiteral("CHAVE"), 2}, {QStringLiteral("DADOS"), QStringLiteral("7")}});
    // Only rows with key 1 come back, in the order inserted, each value in the type of its own
    // column: a date, then a text.
    ASSERT_EQ(db->ClausulaIn(1).size(), 2u);
    EXPECT_EQ(db->ClausulaIn(1)[0], Variant(EncodeDate(2024, 1, 31)));
    EXPECT_EQ(db->ClausulaIn(1)[1], Variant(QStringLiteral("I")));
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 2"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("NUMERO")).AsFloat(), 7.0);
    // The placeholder's mixed case is accepted, and the count returned is the number of rows
    // removed.
    EXPECT_EQ(Exec(QStringLiteral("DELETE NORVA.CLAUSULA_IN WHERE CHAVE = :Chave"), {{QStringLiteral("Chave"), 1}}), 2);
    EXPECT_TRUE(db->ClausulaIn(1).empty());
    EXPECT_EQ(db->ClausulaIn(2).size(), 1u);
    // a value the column cannot take is the server's error
    EXPECT_THROW(Exec(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )"),
                      {{QStringLiteral("CHAVE"), 3}, {QStringLiteral("DADOS"), QStringLiteral("abc")}}),
                 EDatabaseError);
    // The refused insert must not leave a half-made row under its key.
    EXPECT_TRUE(db->ClausulaIn(3).empty());
}

TEST(ScriptedTables, SessionRowsInValueOrderThenDeleted)
{
    ScopedScriptedDatabase db;
    // The rows go in against the expected order, with n_value 2, 1 and 0, so insertion order
    // cannot pass for sorting. OUTRA has the lowest value and would come first if the name filter
    // let it through.
    db->AddSession(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 2);
    db->AddSession(QStringLiteral("*BDE*USER NAME"), QStringLiteral("norva"), 1);
    db->AddSession(QStringLiteral("OUTRA"), QStringLiteral("x"), 0);
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QStringLiteral("select * from norva.norva_session where name like '*BDE*%' order by n_value"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("name")).AsString(), QStringLiteral("*BDE*USER NAME"));
    q.Next();
    EXPECT_EQ(q.FieldByName(QStringLiteral("c_value")).AsString(), QStringLiteral("2"));
    EXPECT_EQ(Exec(QStringLiteral("delete norva.norva_session where name like '*BDE*%'")), 2);
    // What is left is OUTRA, which the pattern does not match.
    EXPECT_EQ(db->Table(QStringLiteral("NORVA.NORVA_SESSION")).Count(), 1);
}

} // namespace

namespace {

TEST(Scripted, BlockOutParameterThroughAQuery)
{
    ScopedScriptedDatabase db;
    db->OnContaining(QStringLiteral("NORVA.PKG_NORVA.GET_EMPRESA")).Out(QStringLiteral("EMPRESA"), 3.0);
    TQuery q(QStringLiteral("Data_Base"));
    // The doubled colon stands for a literal one, so the assignment sign is not taken for a
    // parameter; the statement is logged with a single colon.
    q.SQL.Add(QStringLiteral("BEGIN :EMPRESA ::= NORVA.PKG_NORVA.GET_EMPRESA; END;"));
    // Type and direction are set by hand, as the text alone says neither. The type must still be
    // ftFloat after the value comes back.
    q.ParamByName(QStringLiteral("EMPRESA")).DataType(ftFloat);
    q.ParamByName(QStringLiteral("EMPRESA")).ParamType(ptOutput);
    q.ExecSQL();
    EXPECT_DOUBLE_EQ(q.ParamByName(QStringLiteral("EMPRESA")).AsFloat(), 3.0);
    EXPECT_EQ(q.ParamByName(QStringLiteral("EMPRESA")).DataType(), ftFloat);
    EXPECT_EQ(db->LastStatement().Normalized, QStringLiteral("BEGIN :EMPRESA := NORVA.PKG_NORVA.GET_EMPRESA; END;"));
}

TEST(Scripted, LinksSeeADestroyedDatasetAsClosed)
{
    TDataSource ds;
    TDataLink link;
    // The link watches the source, not the table, so it must learn of the table's end through the
    // source.
    link.DataSource(&ds);
    {
        // The inner scope destroys the table while the source still refers to it. Without the
        // detaching checked below, the source would keep a dangling pointer.
        TMemTable t;
        t.FieldDefs.Add(QStringLiteral("A"), ftFloat);
        t.CreateDataSet();
        ds.DataSet(&t);
        EXPECT_TRUE(link.Active());
    }
    EXPECT_EQ(ds.DataSet(), nullptr);
    EXPECT_FALSE(link.Active());
}

} // namespace
