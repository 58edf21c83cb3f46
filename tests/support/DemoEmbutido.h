#pragma once
// The embedded stand-in's demo database for a test, installed as "Data_Base": a fresh
// demo file in a temporary folder, the workstation clock and the database's SYSDATE at
// today 10:30 (the demo data's dates are relative to today). Removed with the object.
//
//   DemoEmbutido demo;                       // in the fixture
//   TF_Faturamento f(Application);           // every query now runs on the demo data
//   demo.Executa("UPDATE NORVA_NFE.PARAMETROS SET MENSAGEIRO = 'M' WHERE CODIGO_EMPRESA = 1");
//   EXPECT_EQ(demo.Valores("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14"), QStringList{"1000"});
#include "platform/core/Clock.h"
#include "platform/db/Db.h"
#include "platform/embedded/SqliteFunctions.h"
#include "tests/support/BancoEmbutido.h"
#include <QtCore/QDateTime>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <cmath>
#include <memory>
#include <stdexcept>

class DemoEmbutido {
public:
    DemoEmbutido()
    {
        if (!dir_.isValid()) throw std::runtime_error("no temporary folder for the demo database");
        Agora = TDateTime(std::floor(TDateTime::FromQDateTime(QDateTime::currentDateTime()).value) + 10.5 / 24);
        relogio_ = std::make_shared<FakeClock>(Agora);
        escopo_ = std::make_unique<ScopedClock>(relogio_);
        EmbeddedSql::Session().sysdate = [t = Agora.value] { return t; };
        Conexao = AbreDemoEmbutido(dir_.filePath(QStringLiteral("demo.sqlite")));
        db_ = std::make_unique<TDatabase>(QStringLiteral("Data_Base"));
        db_->Handle(Conexao);
    }
    ~DemoEmbutido()
    {
        db_.reset();
        Conexao.reset();
        EmbeddedSql::Session().sysdate = nullptr;
    }
    DemoEmbutido(const DemoEmbutido&) = delete;
    DemoEmbutido& operator=(const DemoEmbutido&) = delete;

    TDateTime Hoje() const { return Agora.DatePart(); }
    TDatabase& Banco() { return *db_; }
    // A path in the demo's own temporary folder (files a test writes beside the database).
    QString Caminho(const QString& nome) const { return dir_.filePath(nome); }

    void Executa(const QString& sql) { SqlTeste::Executa(sql); }
    // The first column of every row, as text.
    QStringList Valores(const QString& sql) { return SqlTeste::Valores(sql); }

    TDateTime Agora;
    std::shared_ptr<TEmbeddedConnection> Conexao;

private:
    QTemporaryDir dir_;
    std::shared_ptr<FakeClock> relogio_;
    std::unique_ptr<ScopedClock> escopo_;
    std::unique_ptr<TDatabase> db_;
};
