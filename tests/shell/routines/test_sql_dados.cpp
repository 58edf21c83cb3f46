/*
 * Runs the SQL and dataset helpers on real query objects, with a scripted database supplying the
 * rows and recording what was executed. A test first scripts the answer to a piece of SQL, then
 * opens the query, calls the helper and checks the query's state or the recorded statements.
 * ScopedScriptedDatabase is created before the queries that use it, so it outlives them. The last
 * tests cover helpers and lookups that work through component ownership.
 */
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "support/ScriptedDatabase.h"
#include "PrintQt.h"
#include <gtest/gtest.h>
#include "support/Utf8.h"

namespace {
}

TEST(SqlDados, SubstituiTextoSQLLinhaALinha)
{
    TQuery q(kDataBase);
    q.SQL.Add(S("SELECT * FROM NORVA_VEN.ROMANEIO_MetodoC"));
    // "_Metodo" ends this line and "C" starts the next. Replacement works line by line, so the
    // split name is not found and both lines stay.
    q.SQL.Add(S(" WHERE X = _Metodo"));
    q.SQL.Add(S("C = 1"));
    SubstituiTextoSQL(q, S("_MetodoC"), S(""));
    // The outer parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(q.SQL.Lines(), (QStringList{S("SELECT * FROM NORVA_VEN.ROMANEIO"), S(" WHERE X = _Metodo"), S("C = 1")}));
}

TEST(SqlDados, HabilitaTrechosSQLDesligaELigaNaConsulta)
{
    ScopedScriptedDatabase db;
    TQuery q(kDataBase);
    q.SQL.Add(S("SELECT NUMERO FROM NORVA_MAT.NOTA_SAIDA"));
    q.SQL.Add(S(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.SQL.Add(S("/*CRITERIO-01(I)*/ AND DATA_SAIDA = :DATA_SAIDA /*CRITERIO-01(F)*/"));
    const QStringList original = q.SQL.Lines();
    ASSERT_TRUE(q.HasParam(S("DATA_SAIDA")));

    HabilitaTrechosSQL(q, {S("CRITERIO-01")}, false);
    // The inner comment ends are gone, so the whole stretch is one SQL comment. The doubled colon
    // keeps the parameter parser from seeing DATA_SAIDA.
    EXPECT_EQ(q.SQL.Strings(2), S("/*CRITERIO-01(R) AND DATA_SAIDA = ::DATA_SAIDA CRITERIO-01(R)*/"));
    EXPECT_FALSE(q.HasParam(S("DATA_SAIDA"))); // the query no longer sees the parameter

    db->OnContaining("FROM NORVA_MAT.NOTA_SAIDA").Returns({"NUMERO"}, {{1}});
    q.ParamByName(S("CODIGO_EMPRESA")).AsInteger(1);
    q.Open();
    // Only CODIGO_EMPRESA is sent; a parameter left over from the switched-off stretch would have
    // no value to bind.
    EXPECT_EQ(db->LastStatement().Params.size(), 1u);

    HabilitaTrechosSQL(q, {S("CRITERIO-01")}, true);
    EXPECT_FALSE(q.Active()); // changing the SQL closes the query
    EXPECT_EQ(q.SQL.Lines(), original);
    EXPECT_TRUE(q.HasParam(S("DATA_SAIDA")));
}

TEST(SqlDados, ReabreDataSetVoltaAoRegistro)
{
    ScopedScriptedDatabase db;
    db->OnContaining("FROM NORVA_VEN.ROMANEIO").Returns({"SEQUENCIAL_ROMANEIO"}, {{10}, {20}, {30}});
    TQuery q(kDataBase);
    q.SQL.Add(S("SELECT SEQUENCIAL_ROMANEIO FROM NORVA_VEN.ROMANEIO"));
    q.Open();
    q.Next();
    ASSERT_EQ(q.FieldByName(S("SEQUENCIAL_ROMANEIO")).AsInteger(), 20);
    int aberturas = 0;
    // Hooked up after the first Open, so the counter sees only the reopening.
    q.AfterOpen = [&](TDataSet*) { ++aberturas; };
    ReabreDataSet(q);
    EXPECT_EQ(aberturas, 1);
    // One execution from Open and one from the reopening: the rows are fetched again, not just
    // repositioned.
    EXPECT_EQ(db->Count(S("FROM NORVA_VEN.ROMANEIO")), 2);
    EXPECT_EQ(q.FieldByName(S("SEQUENCIAL_ROMANEIO")).AsInteger(), 20);

    // Fewer rows after the reopen: it stays on the first.
    db->OnContaining("FROM NORVA_VEN.ROMANEIO").Returns({"SEQUENCIAL_ROMANEIO"}, {{10}});
    ReabreDataSet(q);
    EXPECT_EQ(q.FieldByName(S("SEQUENCIAL_ROMANEIO")).AsInteger(), 10);
    db->OnContaining("FROM NORVA_VEN.ROMANEIO").ReturnsNothing({"SEQUENCIAL_ROMANEIO"});
    // With no rows left there is no record to go back to, and that must not raise.
    EXPECT_NO_THROW(ReabreDataSet(q));
    EXPECT_TRUE(q.IsEmpty());
}

TEST(SqlDados, RegistroAlteradoPorEstado)
{
    // A null dataset counts as unchanged, so callers need no check of their own.
    EXPECT_FALSE(RegistroAlterado(nullptr));
    ScopedScriptedDatabase db;
    db->OnContaining("FROM NORVA_VEN.PEDIDO").Returns({Col("QUANTIDADE", ftFloat), Col("OBS", ftString), Col("FOTO", ftBlob)},
                                                      {{1.0, S("x"), Null}});
    TQuery q(kDataBase);
    q.SQL.Add(S("SELECT QUANTIDADE, OBS, FOTO FROM NORVA_VEN.PEDIDO"));
    EXPECT_FALSE(RegistroAlterado(&q)); // closed
    q.CachedUpdates(true);
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q)); // browsing

    q.Edit();
    EXPECT_FALSE(RegistroAlterado(&q));
    // Assigning a value is not a change in itself: the stored and the new value are compared.
    q.FieldByName(S("QUANTIDADE")).AsFloat(1.0); // 1 and 1.0 read the same
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName(S("OBS")).AsString(S("y"));
    EXPECT_TRUE(RegistroAlterado(&q));
    // Each stage ends with Cancel, so the next one starts from the untouched record.
    q.Cancel();

    q.Edit();
    // The hex escape stops at P, which is not a hex digit; a letter from A to F there would become
    // part of the escape.
    q.FieldByName(S("FOTO")).AsBytes(QByteArray("\x89PNG"));
    EXPECT_TRUE(RegistroAlterado(&q)); // a modified BLOB counts in any state
    q.Cancel();

    q.Append();
    // A new record counts as changed only once a field has been filled in.
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName(S("OBS")).AsString(S("novo"));
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();

    db->OnContaining("FROM NORVA_VEN.PEDIDO").ReturnsNothing({Col("QUANTIDADE", ftFloat)});
    q.Close();
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q)); // empty
}

TEST(SqlDados, TransacoesDaConexaoNova)
{
    ScopedScriptedDatabase db;
    TFDConnection conexao(S("FD_ROTINAS"));
    conexao.Handle(db.Handle());
    TDescritorTransacao descritor;
    // The level set in the descriptor has to reach both the connection's options and the database
    // itself; the checks below look at each.
    descritor.Isolamento = xiSerializible;
    IniciaTransacaoFD(conexao, descritor);
    EXPECT_EQ(conexao.TxOptions.Isolation, xiSerializible);
    EXPECT_TRUE(conexao.InTransaction());
    EXPECT_EQ(db->LastIsolation(), tiSerializable);
    ConfirmaTransacaoFD(conexao, descritor);
    EXPECT_FALSE(conexao.InTransaction());

    descritor.Isolamento = xiReadCommitted;
    IniciaTransacaoFD(conexao, descritor);
    EXPECT_EQ(db->LastIsolation(), tiReadCommitted);
    // The descriptor passed to commit or roll back is the one the transaction was started with.
    DesfazTransacaoFD(conexao, descritor);
    EXPECT_EQ(db->TransactionLog(), (QStringList{S("START"), S("COMMIT"), S("START"), S("ROLLBACK")}));
    // Clears the borrowed handle, so the connection no longer refers to the scripted database.
    conexao.Handle(TDbHandle());
}

#include "platform/db/MemTable.h"

TEST(SqlDados, FechaConsultasSoFechaConsultasAbertas)
{
    ScopedScriptedDatabase db;
    db->OnContaining("FROM NORVA_VEN.ROMANEIO").Returns({"X"}, {{1}});
    TComponent form;
    auto* q1 = new TQuery(&form, kDataBase);
    auto* q2 = new TQuery(&form, kDataBase);
    auto* fd = new TFDQuery(&form);
    fd->DatabaseName(kDataBase);
    TQuery alheia(kDataBase); // held by the form's code, not owned by it
    // The cast gives the braced list a single element type; without it the loop would not compile.
    for (TQuery* q : {q1, q2, static_cast<TQuery*>(fd), &alheia}) q->SQL.Add(S("SELECT X FROM NORVA_VEN.ROMANEIO"));
    q1->Open();
    fd->Open();
    alheia.Open();
    auto* memoria = new TMemTable(&form);
    memoria->FieldDefs.Add(S("X"), ftInteger);
    memoria->CreateDataSet();
    // The search goes through the components the form owns. q2 was never opened, so closing must
    // also accept a query that is already closed.
    FechaConsultas(form);
    EXPECT_FALSE(q1->Active());
    EXPECT_FALSE(q2->Active());
    EXPECT_FALSE(fd->Active()); // derived from the query class
    EXPECT_TRUE(memoria->Active()); // not a query
    EXPECT_TRUE(alheia.Active());   // not the form's
}

TEST(SqlDados, ConsultasDoFormEncontradasPeloNomeELiberadasComEle)
{
    ScopedScriptedDatabase db;
    auto form = std::make_unique<TComponent>();
    const QStringList nomes{S("Q_Consulta1"), S("Q_Consulta2"), S("Q_Consulta3")};
    for (const QString& nome : nomes) (new TQuery(form.get(), kDataBase))->Name(nome);
    auto* fonte = new TDataSource(form.get());
    fonte->Name(S("DS_Consulta2"));
    // Names are found whatever their letter case.
    fonte->DataSet(form->Find<TQuery>(S("q_consulta2")));
    QStringList emOrdem;
    for (TQuery* q : form->ComponentsOf<TQuery>()) emOrdem << q->Name();
    EXPECT_EQ(emOrdem, nomes);
    EXPECT_EQ(fonte->DataSet(), form->FindComponent(S("Q_Consulta2")));
    // Duplicates are refused whatever their letter case. The query was given its owner before the
    // name failed, so the form still frees it.
    EXPECT_THROW((new TQuery(form.get()))->Name(S("Q_CONSULTA1")), EInvalidOperation);
    // An owner-less source outside the form sees the form's query freed with the form.
    TDataSource externa(form->Find<TQuery>(S("Q_Consulta3")));
    // Destroying the form early, while externa is still alive, shows that the source drops its
    // pointer and does not keep a dangling one.
    form.reset();
    EXPECT_EQ(externa.DataSet(), nullptr);
}
