#pragma once
// The detail window an import opens on the invoice it has just written, met as the user meets
// it: each showing is noted (the invoice on the window) and left by "Sair" without saving (a
// question about changed data is answered "No"). An import driven by code waits on that window
// as the user's import does, once per document.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/core/Application.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/testing/ScriptedModalHost.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QList>

struct NotaImportadaAberta {
    // The key of the invoice each showing held, in order.
    QList<double> notas;

    // From now on every showing of the window is closed by the user.
    void FechaCadaUma(ScriptedModalHost& modal, ScriptedDialogs& dialogs)
    {
        dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
        modal.Always(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [this](TForm& t) -> TModalResult {
            auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(t);
            // The window comes up and takes the focus before the user acts, as in its own loop.
            Application->ProcessMessages();
            const bool linha = d.MainTable && d.MainTable->Active() && !d.MainTable->IsEmpty();
            notas << (linha ? NumeroCampo(*d.MainTable, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")) : 0.0);
            d.B_Sair->Click();
            return mrCancel;
        });
    }
};
