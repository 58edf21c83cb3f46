#pragma once
// TF_NFe_Msg: the invoices of an NF-e TXT run that did not make it into the file, with a
// hint on the usual cause (postal codes not registered or without their city).
#include "edoc/common/U_NFe.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/StringGrid.h"

class TF_NFe_Msg : public TForm {
    NF_CLASS(TF_NFe_Msg, TForm)
public:
    explicit TF_NFe_Msg(TComponent* owner = nullptr);

    // Rows 1..mtx_linha of the matrix: number, series and recipient in the three columns.
    void preencher_grid(const TMnota& mtx_nota, short mtx_linha);

    void BitBtn_OkClick(TObject* Sender);
    void BitBtn_DicaClick(TObject* Sender);
    void FormShow(TObject* Sender);

    TLabel* Label1 = nullptr;
    TStringGrid* StringGrid1 = nullptr;
    TBitBtn* BitBtn_Ok = nullptr;
    TBitBtn* BitBtn_Dica = nullptr;
    TPanel* Panel_Dica = nullptr;
    TMemo* Memo_Dica = nullptr;
};
