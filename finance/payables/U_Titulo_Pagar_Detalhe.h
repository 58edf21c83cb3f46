#pragma once
// TF_Titulo_Pagar_Detalhe: the record editor of one payable title on the browser's
// Q_TituloPagar. Callers set AtivaOuDesativa (false shows the title locked) and drive it
// through the record-editor protocol (NovoRegistro, AlteraRegistro, ExcluiRegistro);
// the record rules of the browser run on the query whoever edits it. As yet it holds the
// members those rules and the callers touch; the screen's own layout and field rules
// grow here.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/Query.h"

class TF_Titulo_Pagar;
class TDBEdit;
class TDBDateEdit;
class TDBRadioGroup;
class TSpeedButton;
class TLabel;

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
    NF_CLASS(TF_Titulo_Pagar_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar& browser);
    ~TF_Titulo_Pagar_Detalhe() override;

    bool AtivaOuDesativa = true;                 // false: the title is shown locked
    bool AdiantamentoFornecedorDetalhe = false;  // enables the origin "Adiantamento"
    int gerou_parcela = 0;

    // The title's total as the browser reopens it after the detail closes (parameter Chave).
    TQuery Q_Total{QStringLiteral("Data_Base")};
    // The title's cost-allocation rows (parameter SEQUENCIAL_TITULO_PAGAR).
    TQuery Q_Custo_Titulo_Pagar{QStringLiteral("Data_Base")};

    TDBRadioGroup* RG_Origem = nullptr;
    TDBEdit* DBEdit20 = nullptr;      // company
    TSpeedButton* b_Empresa = nullptr;
    TDBEdit* DBEdit13 = nullptr;      // local company
    TDBEdit* DBEdit15 = nullptr;      // species
    TDBEdit* DBEdit1 = nullptr;       // number
    TDBEdit* DBEdit2 = nullptr;       // supplier
    TDBEdit* DBEdit7 = nullptr;       // value
    TDBDateEdit* DBDateEdit1 = nullptr;  // issue date
    TDBDateEdit* DBDateEdit3 = nullptr;  // due date
    TDBDateEdit* DBDateEdit4 = nullptr;  // discount date
    TSpeedButton* b_parcela = nullptr;
    TLabel* lblOrdemVenda = nullptr;

    // Rows of the title's cost allocation now on screen (0 while the list is closed).
    int QuantidadeRateios() const;
    // Regenerates the title's cost allocation after a post; the allocation itself is kept
    // by the cost-allocation list of this screen.
    void GeraCustoTituloPagar();
    // Typed and forecast titles ('D', 'P') may only become typed titles while the browser
    // window is showing.
    void desabilita_origem_avulso();
    void FormShow(TObject* Sender) override;

private:
    TF_Titulo_Pagar& browser_;
};

extern TFormSlot<TF_Titulo_Pagar_Detalhe> F_Titulo_Pagar_Detalhe;
