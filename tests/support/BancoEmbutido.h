#pragma once
// The embedded stand-in opened on a fresh demo file, and the few statements a test runs on
// "Data_Base" for its own set-up and checks (DemoEmbutido.h builds the whole demo on
// these).
//
//   conn_ = AbreDemoEmbutido(dir_.filePath(QStringLiteral("demo.sqlite")));
//   db_ = std::make_unique<TDatabase>(QStringLiteral("Data_Base"));
//   db_->Handle(conn_);
//   SqlTeste::Executa("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_NFE = 1 WHERE CODIGO_EMPRESA = 1");
#include "platform/db/Db.h"
#include "platform/db/Query.h"
#include "platform/db/StatementCapture.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/StandIn.h"
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Installs the stand-in and connects `conn` to the demo database in `arquivo` (written
// with the demo rows when the file is new); returns `conn`.
inline std::shared_ptr<TEmbeddedConnection> AbreDemoEmbutido(const QString& arquivo,
                                                             std::shared_ptr<TEmbeddedConnection> conn = std::make_shared<TEmbeddedConnection>())
{
    StandIn::Install();
    TConnectParams p;
    p.DriverName = QStringLiteral("EMBEDDED");
    p.ServerName = arquivo;
    p.UserName = QStringLiteral("NORVA");
    conn->Connect(p);
    return conn;
}

namespace SqlTeste {

inline void Executa(const QString& sql)
{
    StatementCapture::TFixtureScope propria;
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(sql);
    q.ExecSQL();
}

// The first column of the first row; an empty Variant without rows.
inline Variant Valor(const QString& sql)
{
    StatementCapture::TFixtureScope propria;
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(sql);
    q.Open();
    return q.IsEmpty() ? Variant() : q.Fields[0].AsVariant();
}

// The first column of the first row as text; `semLinhas` without rows.
inline QString Texto(const QString& sql, const QString& semLinhas = QString())
{
    StatementCapture::TFixtureScope propria;
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(sql);
    q.Open();
    return q.IsEmpty() ? semLinhas : q.Fields[0].AsString();
}

// The first column of every row, as text.
inline QStringList Valores(const QString& sql)
{
    StatementCapture::TFixtureScope propria;
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(sql);
    q.Open();
    QStringList v;
    for (q.First(); !q.Eof(); q.Next()) v << q.Fields[0].AsString();
    return v;
}

// The demo's codes of an ordinary purchase (ICMS CST "000", IPI "000", PIS/COFINS "50",
// CFOPs 2102 and 5102) give way to a suite that defines its own rows of those keys with the
// columns its cases turn on: its inserts then stand as written, on nothing of the demo's.
inline void SemCodigosFiscaisDoDemo()
{
    SqlTeste::Executa(QStringLiteral("DELETE FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = '000'"));
    SqlTeste::Executa(QStringLiteral("DELETE FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = '000'"));
    SqlTeste::Executa(QStringLiteral("DELETE FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = '50'"));
    SqlTeste::Executa(QStringLiteral("DELETE FROM NORVA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO IN (2102, 5102)"));
}

} // namespace SqlTeste

// A test on a fresh demo database as "Data_Base" (no clock of its own: SYSDATE is the
// machine's).
class DemoStandInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        AbreDemoEmbutido(dir.filePath(QStringLiteral("demo.sqlite")), conn);
        db.Handle(conn);
    }
    static void executa(const QString& sql) { SqlTeste::Executa(sql); }

    QTemporaryDir dir;
    std::shared_ptr<TEmbeddedConnection> conn = std::make_shared<TEmbeddedConnection>();
    TDatabase db{QStringLiteral("Data_Base")};
};
