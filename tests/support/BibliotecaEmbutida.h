#pragma once
// The library's data module over the embedded demo database: its Database1 takes the
// demo's session, and the connections made from its parameters (a data module's own
// connection, such as an outside-API client's) open the same demo file as sessions of
// their own.
#include "shell/U_DataModule_Library.h"
#include "tests/support/DemoEmbutido.h"

class ScopedDataModuleLibraryEmbutida {
public:
    explicit ScopedDataModuleLibraryEmbutida(DemoEmbutido& demo) : demo_(demo)
    {
        if (DataModule_Library) return;
        nome_ = demo.Banco().DatabaseName();
        demo.Banco().DatabaseName(QStringLiteral("Data_Base_Demo"));
        modulo_ = new TDataModule_Library();
        DataModule_Library = modulo_;
        modulo_->Database1->Params.Clear();
        modulo_->Database1->Params.AddStrings({QStringLiteral("SERVER NAME=") + demo.Caminho(QStringLiteral("demo.sqlite")),
                                               QStringLiteral("USER NAME=DEMO"), QStringLiteral("PASSWORD=")});
        modulo_->Database1->Handle(demo.Conexao);
    }
    ~ScopedDataModuleLibraryEmbutida()
    {
        if (!modulo_) return;
        DataModule_Library = nullptr;
        modulo_->Database1->Handle(nullptr);
        modulo_->Free();
        demo_.Banco().DatabaseName(nome_);
    }
    ScopedDataModuleLibraryEmbutida(const ScopedDataModuleLibraryEmbutida&) = delete;
    ScopedDataModuleLibraryEmbutida& operator=(const ScopedDataModuleLibraryEmbutida&) = delete;

private:
    DemoEmbutido& demo_;
    TDataModule_Library* modulo_ = nullptr;
    QString nome_;
};
