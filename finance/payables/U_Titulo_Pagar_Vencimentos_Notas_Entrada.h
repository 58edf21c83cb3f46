#pragma once
// TF_Titulo_Pagar_Vencimentos_Notas_Entrada: "Vencimentos da Nota de Entrada", the
// payable titles of one purchase invoice (those that name it and those its due dates tie
// to it), opened from the purchase-invoice tab of the title detail and released on close.
#include "framework/bases/C_Form5.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TDBGrid;

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
    NF_CLASS(TF_Titulo_Pagar_Vencimentos_Notas_Entrada, TF_Single_Form5)
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(TComponent* owner);
    ~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() override;

    int pb_Sequencial_Nota_Entrada = 0;
    TQuery Q_VencimentosNotaEntrada{kDataBase};
    TDataSource DS_VencimentosNotaEntrada;
    TDBGrid* DBGrid1 = nullptr;

    void FormShow(TObject* Sender) override;
};
