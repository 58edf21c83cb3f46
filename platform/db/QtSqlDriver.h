#pragma once
// The QtSql-backed driver: QODBC (Oracle in production), QPSQL and QSQLITE.
// Named parameters are sent as positional "?" binds; dates, numbers, text, NULLs and
// BLOBs are bound with their types; server errors become EDatabaseError with the
// server's own text.
#include "platform/db/Driver.h"
#include <QtCore/QString>

class QSqlDatabase;

class TQtSqlConnection : public IDbConnection {
public:
    // qtDriver: "QODBC", "QPSQL", "QSQLITE" ("ORACLE" means QODBC).
    explicit TQtSqlConnection(const QString& qtDriver);
    ~TQtSqlConnection() override;

    QString DriverName() const override { return driver_; }
    bool Connected() const override;
    void Connect(const TConnectParams& params) override;
    void Disconnect() override;
    TExecResult Execute(const TStatement& statement) override;
    void StartTransaction(TTransIsolation isolation) override;
    void Commit() override;
    void Rollback() override;
    bool InTransaction() const override { return inTransaction_; }
    QString UserName() const override { return user_; }

    // The Qt connection name (for code that needs the QSqlDatabase itself).
    QString QtConnectionName() const { return connectionName_; }
    QSqlDatabase Database() const;

private:
    QString driver_;
    QString connectionName_;
    QString user_;
    bool inTransaction_ = false;
};
