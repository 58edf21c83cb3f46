#pragma once
// What both e-document screens are tested alike on: the choice on the delivery-receipt
// print dialog they open, and the check of a load list's selection before undoing billing.
#include "edoc/common/U_eDoc_Impressao_Comprovantes.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/GTest.h"
#include <gtest/gtest.h>

// The next receipt dialog ticks the receipt and the stub list as given and prints.
inline void EscolheComprovantes(ModalScript& modal, bool comprovante, bool canhotos)
{
    modal.On(QStringLiteral("TF_eDoc_Impressao_Comprovantes"), [comprovante, canhotos](TForm& f) {
        auto& c = static_cast<TF_eDoc_Impressao_Comprovantes&>(f);
        c.cbxComprovanteEntrega->Checked(comprovante);
        c.cbxRelacaoCanhotos->Checked(canhotos);
        c.B_ImprimeClick(&c);
        return c.ModalResult();
    });
}

// The screen's check of the selection in `q`: refused with `aviso`, or passed without one.
template <class Tela>
void ConfereSelecaoFaturamento(Tela& f, TQuery& q, const char* aviso, DialogScript& dialogs)
{
    if (aviso) {
        dialogs.Expect(QString::fromUtf8(aviso));
        EXPECT_THROW(f.verificaSelecaoFaturamento(&q), EAbort);
        dialogs.VerifyAllUsed();
    } else {
        EXPECT_NO_THROW(f.verificaSelecaoFaturamento(&q));
    }
}
