#pragma once
// The library's data module for a test whose "Data_Base" is a scripted database: its
// Database1 takes the scripted database's place under that name, so the connections made
// from its parameters (a data module's own connection) log in to the same scripted
// server, as own sessions. The set-up every such connection runs is scripted here.
#include "shell/U_DataModule_Library.h"
#include "tests/support/ScriptedDatabase.h"

class ScopedDataModuleLibrary {
public:
    explicit ScopedDataModuleLibrary(ScopedScriptedDatabase& db) : db_(db)
    {
        if (DataModule_Library) return;
        nome_ = db.Database().DatabaseName();
        db.Database().DatabaseName(QStringLiteral("Data_Base_Roteiro"));
        modulo_ = new TDataModule_Library();
        DataModule_Library = modulo_;
        modulo_->Database1->Handle(db.Handle());
        db->OnContaining(QStringLiteral("SET ROLE NORVA_USER")).Affects(0);
        db->OnContaining(QStringLiteral("NORVA.SET_NLS_PARAMETERS")).Affects(0);
        db->OnContaining(QStringLiteral("NORVA.PKG_NORVA.SET_EMPRESA")).Affects(0);
    }
    ~ScopedDataModuleLibrary()
    {
        if (!modulo_) return;
        DataModule_Library = nullptr;
        modulo_->Database1->Handle(nullptr);
        modulo_->Free();
        db_.Database().DatabaseName(nome_);
    }
    ScopedDataModuleLibrary(const ScopedDataModuleLibrary&) = delete;
    ScopedDataModuleLibrary& operator=(const ScopedDataModuleLibrary&) = delete;

private:
    ScopedScriptedDatabase& db_;
    TDataModule_Library* modulo_ = nullptr;
    QString nome_;
};
