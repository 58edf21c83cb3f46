#pragma once
// The "5" consultation screen: details, print and chart buttons, and it locates and
// orders its grid's query by a title click.
#include "framework/bases/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"

class TF_Consult_Form5 : public TF_Single_Form5 {
    NF_CLASS(TF_Consult_Form5, TF_Single_Form5)
public:
    explicit TF_Consult_Form5(TComponent* owner = nullptr);
    TSpeedButton* B_Localiza = nullptr;
    TSpeedButton* b_detalhe = nullptr;
    TSpeedButton* b_imprime = nullptr;
    TSpeedButton* b_grafico = nullptr;
    TPrintDialog* PrintDialog1 = nullptr;

    // Takes the focus off the current control (an edit in progress reaches its field).
    virtual void B_LocalizaClick(TObject* Sender);
    // Orders the query of the column's data grid by the clicked column: the ORDER BY
    // marker line and what follows are replaced (or the markers appended) and the query
    // reopens.
    void CliqueTitulo(TColumn* Column);
};
