#pragma once
// TF_Nota_Entrada_Detalhe_Tributacao_Novo: "Nota Entrada Tributação Detalhe ", the dialog of one
// of the invoice's ICMS/IPI rows by CFOP, a record editor over the detail window's
// Q_Grid_Tributacao. The purchase-invoice detail window creates it with itself, without owner,
// into F_Nota_Entrada_Detalhe_Tributacao_Novo, and releases it when it goes. A row typed by
// hand on an invoice that is not a freight invoice takes only the kinds "Isentas" and
// "Outras" with its base, corresponding ICMS rate and remark; every other row is shown as it is.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"

class TPanel;
class TDBRadioGroup;
class TDBEdit;
class TDBMemo;

class TF_Nota_Entrada_Detalhe_Tributacao_Novo : public TF_DetailGrid2 {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Tributacao_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Tributacao_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Tributacao_Novo() override;

    TDataSource DS_Tributacao;
    TPanel* PnlTributacao = nullptr;
    TDBRadioGroup* rtipoimposto = nullptr; // 1 "ICMS", 2 "IPI"
    TDBRadioGroup* cx = nullptr;           // the taxation kinds 1 to 5
    TDBEdit* DBEdit1 = nullptr;            // base
    TDBEdit* DBEdit2 = nullptr;            // rate
    TDBEdit* DBEdit3 = nullptr;            // tax credited
    TDBEdit* DBEdit4 = nullptr;            // corresponding ICMS rate
    TDBMemo* DBEdit5 = nullptr;            // remark

    // The tax type and taxation kind the two groups show (0 when none).
    double TipoImpostoEscolhido() const;
    double TipoTributacaoEscolhido() const;

    void FormShow(TObject* Sender) override;
    void B_NovoClick(TObject* Sender) override;
    // Which controls take input: a row typed by hand of an invoice that is not a freight
    // invoice takes its base, kind (exempt or other), corresponding rate and remark.
    void HabilitaDesabilita();
    void rtipoimpostoClick(TObject* Sender);
    // Leaving the rate: the tax credited is the base times the rate.
    void DBEdit2Exit(TObject* Sender);
    // Leaving the kinds of a new row: the remark configured for the tab's CFOP.
    void cxExit(TObject* Sender);
    // Leaving the panel that holds every control saves the row and closes.
    void PnlTributacaoExit(TObject* Sender);
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Tributacao_Novo> F_Nota_Entrada_Detalhe_Tributacao_Novo;
