#pragma once
// TF_Nota_Entrada_Detalhe_Titulo_Adiantamento: "Titulo Adiantamento", the open advance and
// contract titles of the invoice's supplier group in its company group. The adding of titles
// creates it for one add, opens its list with the invoice's CNPJ and company, lets the
// purchase orders' settled advances be tied first and shows it while the invoice still has
// something to pay and the list has titles; then it releases it. "Adiciona no Vencimento"
// (SpeedButton1) ties the chosen titles to the invoice's due dates: all of them or, when one is
// not settled yet, none.
#include "framework/bases/C_Form.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TDBGrid;
class TColumn;

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento : public TF_Single_Form {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento, TF_Single_Form)
public:
    explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento() override;

    // Parameters CGC_FORNECEDOR (text) and CODIGO_EMPRESA.
    TQuery Q_Titulo_Adiantamento{kDataBase};
    TDataSource DS_Titulo_Adiantamento;
    TDBGrid* grd_Titulo_Adiantamento = nullptr; // several rows can be chosen
    TSpeedButton* SpeedButton1 = nullptr;        // "Adiciona no Vencimento"

    // The "Ordem Compra" column shows only when a title has a purchase order.
    void FormShow(TObject* Sender) override;
    void SpeedButton1Click(TObject* Sender);
    void grd_Titulo_AdiantamentoTitleClick(TColumn* Column);

    static QString SqlTituloAdiantamento();
    static QString SqlVinculaTitulo();
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento> F_Nota_Entrada_Detalhe_Titulo_Adiantamento;
