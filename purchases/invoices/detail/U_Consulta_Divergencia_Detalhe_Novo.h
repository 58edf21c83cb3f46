#pragma once
// TF_Consulta_Divergencia_Detalhe_Novo: "Detalhes Divergências", the divergences recorded for an
// invoice that are neither resolved nor attached to an item occurrence. The purchase-invoice
// detail window creates it with itself, without owner, into F_Consulta_Divergencia_Detalhe_Novo,
// reopens its Q_Compra with the invoice's key before showing it, and releases it when it goes.
// Mandatory divergences (TIPO 'O') are drawn in red.
#include "framework/bases/C_Form.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TDBGrid;
class TColumn;

class TF_Consulta_Divergencia_Detalhe_Novo : public TF_Single_Form {
    NF_CLASS(TF_Consulta_Divergencia_Detalhe_Novo, TF_Single_Form)
public:
    explicit TF_Consulta_Divergencia_Detalhe_Novo(TComponent* owner);
    ~TF_Consulta_Divergencia_Detalhe_Novo() override;

    TQuery Q_Compra{kDataBase}; // parameter SEQUENCIAL_NOTA_ENTRADA
    TDataSource DS_Compra;
    TDBGrid* DBGrid1 = nullptr;

    void FormShow(TObject* Sender) override;
    void DBGrid1DrawColumnCell(TObject* Sender, const QRect& Rect, int DataCol, TColumn* Column, unsigned State);

    static QString SqlCompra();
};

extern TFormSlot<TF_Consulta_Divergencia_Detalhe_Novo> F_Consulta_Divergencia_Detalhe_Novo;
