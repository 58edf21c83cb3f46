#pragma once
// TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 ("Titulo Adiantamento"): the supplier group's
// open advance and contract titles the third import form found on loading, when there are
// several. "Adiciona no Vencimento" puts the chosen settled titles among the import's payable
// titles (each once, marked as advance, at most the document's total each); the list then
// leaves out what was taken. The form reaches the import through its form variable.
#include "framework/bases/C_Form.h"

class TDBGrid;
class TColumn;

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 : public TF_Single_Form {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3, TF_Single_Form)
public:
    explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3() override;

    double rVALOR_TOTAL = 0;
    TDBGrid* DBGrid1 = nullptr;
    TSpeedButton* btnAdicionaVencimento = nullptr;

    void FormShow(TObject* Sender) override;
    void DBGrid1TitleClick(TColumn* Column);
    double SomaTitulosSelecionados();
    void btnAdicionaVencimentoClick(TObject* Sender);
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3> F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3;
