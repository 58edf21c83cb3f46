#pragma once
// TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo: "Detalhes Imposto", the dialog of one of the
// invoice's other taxes and withholdings, a record editor over the detail window's
// Q_Outra_Tributacao: the tax type (an entry tax of the company's country allowed for the
// invoice's category), its income-tax retention code when the type is reported in DIRF, the base,
// the rate (fixed by some types) and the value, computed from them unless typed by hand. The
// purchase-invoice detail window creates it with itself, without owner, into
// F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo, and releases it when it goes.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Types.h"

class TPanel;
class TDBEdit;
class TDBText;
class TSpeedButton;
class TCheckBox;

class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo : public TF_DetailGrid2 {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo() override;

    TDataSource DS_Outra_Tributacao;
    TDBEdit* DBEdit4 = nullptr;             // "Imposto": CODIGO_TIPO_IMPOSTO
    TSpeedButton* b_imposto = nullptr;
    TDBText* DBText1 = nullptr;             // NOME_IMPOSTO
    TPanel* PanelCodigoRetencao = nullptr;
    TDBEdit* DBEdit5 = nullptr;             // "Código Retenção": CODIGO_RETENCAO
    TSpeedButton* b_CodigoRetencao = nullptr;
    TDBText* DBText2 = nullptr;             // DESCRICAO_CODIGO_RETENCAO
    TDBEdit* DBEdit1 = nullptr;             // "Base Cálculo": BASE_CALCULO
    TDBEdit* DBEdit2 = nullptr;             // "Alíquota": ALIQUOTA
    TDBEdit* DBEdit3 = nullptr;             // "Valor": IMPOSTO_CREDITADO
    TCheckBox* chkLiberadoImposto = nullptr; // LIBERADO_IMPOSTO_CREDITADO: the value typed by hand

    // The base and rate shown when the dialog opened, and the last ones typed.
    double baseCalculo_Old = 0, aliquota_Old = 0, baseCalculo_New = 0, aliquota_New = 0;

    void FormShow(TObject* Sender) override;
    void DBEdit4KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit5KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_impostoClick(TObject* Sender);
    void b_CodigoRetencaoClick(TObject* Sender);
    // The tax type: its name, its category permission, its fixed rate and whether it takes a
    // retention code.
    void DBEdit4Exit(TObject* Sender);
    void DBEdit5Exit(TObject* Sender);
    // A changed base or rate computes the value again.
    void DBEdit1Exit(TObject* Sender);
    void DBEdit2Exit(TObject* Sender);
    void chkLiberadoImpostoClick(TObject* Sender);

private:
    bool NotaEncerrada() const; // closed or cancelled
    void CalculaValor();
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo> F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;
