#pragma once
// Billing the demo data's load list on the billing screen, as the embedded tests do it.
#include "billing/faturamento/U_Faturamento.h"
#include "platform/ui/testing/GTest.h"

// The load list the screen's list stands on, ticked and billed: the confirmation, one
// warning per boleto while the demo account is still in homologation, the end.
inline void FaturaRomaneioCorrenteDemo(TF_Faturamento& f, DialogScript& dialogs)
{
    f.Q_Romaneio.Edit();
    f.Q_Romaneio.FieldByName(QStringLiteral("SELECAO_EDOC")).AsInteger(1);
    f.Q_Romaneio.Post();
    dialogs.Expect(QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
    dialogs.Expect(QStringLiteral("Processamento Concluído!"), mrOk);
    f.b_faturar->Click();
}
