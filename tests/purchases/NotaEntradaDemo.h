#pragma once
// The purchase-invoice browser on the embedded demo database, as the browser's and the detail
// window's tests start it: a fresh demo database with the currency a new invoice takes, the
// dialog and modal scripts, and the browser kept in its global instance.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>
#include <memory>

class NotaEntradaDemo : public ::testing::Test {
protected:
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Nota_Entrada_Novo> f;

    void SetUp() override
    {
        // A new invoice takes index 1 (the currency of the demo rows is 9).
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, MASCARA) VALUES (1, 'REAL', '0.00')"));
        f = std::make_unique<TF_Nota_Entrada_Novo>(nullptr);
        F_Nota_Entrada_Novo = f.get();
    }
    void TearDown() override
    {
        f.reset();
        F_Nota_Entrada_Novo = nullptr;
    }
};
