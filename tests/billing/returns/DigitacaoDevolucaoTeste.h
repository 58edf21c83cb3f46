#pragma once
// The order typing of a goods return on the demo data, as its tests share it: the demo's
// agent 20 selling by the order, the return's context, the assistant and its typing screen.
#include "billing/returns/U_DevolucaoDigitacaoPedido.h"
#include "billing/returns/U_DevolucaoMercadoriaAssistente.h"
#include "platform/ui/testing/GTest.h"
#include "tests/billing/returns/ContextoDevolucaoTeste.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>
#include <memory>

class DigitacaoDevolucaoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.REPRESENTANTE SET VENDA_PADRAO = 'V' WHERE CODIGO_REPRESENTANTE = 20"));
    }

    DemoEmbutido demo;
    DialogScript dialogs;
    TTelaDevolucaoTeste tela;
    std::unique_ptr<TF_DevolucaoMercadoriaAssistente> f;
    TF_DevolucaoDigitacaoPedido* d = nullptr;
};
