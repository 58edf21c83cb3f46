#pragma once
// TF_Recebimento_Titulo_Banco_Detalhe ("Detalhes Recebimento Título"): the entry form of
// one work row of a settlement (the settlement screen's Q_Recebimento_Titulo): the
// amounts, with the gross or the net amount driving the other, and the accounts of the
// two additions and the two discounts. It is opened with AlteraRegistro on the work
// query; on return `Tag` says how it was left (1 after "&Grava", 0 after "&Sair").
//
// "&Grava" saves through the base save and commits; in the goods-return wizard's mode
// (the settlement screen's `devolucao`) it saves nothing and only confirms (`Tag` 1): the
// opening operation cancels the row's edit, so the form's changes are dropped.
#include "framework/bases/C_DetailGrid2.h"

class TF_Recebimento_Titulo;
class TDBEdit;
class TDBText;
class TDBDateEdit;
class TDBMemo;
class TRadioButton;

class TF_Recebimento_Titulo_Banco_Detalhe : public TF_DetailGrid2 {
    NF_CLASS(TF_Recebimento_Titulo_Banco_Detalhe, TF_DetailGrid2)
public:
    TF_Recebimento_Titulo_Banco_Detalhe(TComponent* owner, TF_Recebimento_Titulo& tela);

    TDBText* DBText1 = nullptr;   // species
    TDBText* DBText2 = nullptr;   // number
    TDBText* DBText3 = nullptr;   // due date
    TDBText* DBText4 = nullptr;   // value
    TDBText* DBText5 = nullptr;   // open value
    TDBDateEdit* DBDateEdit1 = nullptr;
    TRadioButton* RadioButton1 = nullptr;   // "&Bruto"
    TRadioButton* RadioButton2 = nullptr;   // "&Líquido"
    TDBEdit* DBEdit_Bruto = nullptr;
    TDBEdit* DBEdit_Liquido = nullptr;
    TDBEdit* DBEdit_Acrescimo1 = nullptr;
    TDBEdit* DBEdit_Acrescimo2 = nullptr;
    TDBEdit* DBEdit_Desconto1 = nullptr;
    TDBEdit* DBEdit_Desconto2 = nullptr;
    TDBEdit* DBEdit_CA1 = nullptr;
    TDBEdit* DBEdit_CA2 = nullptr;
    TDBEdit* DBEdit_CD1 = nullptr;
    TDBEdit* DBEdit_CD2 = nullptr;
    TSpeedButton* b_ca1 = nullptr;
    TSpeedButton* b_ca2 = nullptr;
    TSpeedButton* b_cd1 = nullptr;
    TSpeedButton* b_cd2 = nullptr;
    TLabel* Label_CA1 = nullptr;
    TLabel* Label_CA2 = nullptr;
    TLabel* Label_CD1 = nullptr;
    TLabel* Label_CD2 = nullptr;
    TDBMemo* DBMemo1 = nullptr;

    void FormShow(TObject* Sender) override;
    void B_GravaClick(TObject* Sender) override;
    void B_SairClick(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    // The amount rule: "&Bruto" gives the net amount, "&Líquido" the gross amount.
    void Atualiza_Valor();
    // The radio pair: which of the two amounts may be typed.
    void Verifica_Opcao();
    // The edits of the amounts made read-only (changing only the accounts of a row).
    void SoContas();
    // The account look-ups of addition 1 and 2 and discount 1 and 2.
    void b_ca1Click(TObject* Sender);
    void b_ca2Click(TObject* Sender);
    void b_cd1Click(TObject* Sender);
    void b_cd2Click(TObject* Sender);

private:
    struct TParConta {
        TDBEdit* edit;
        TSpeedButton* botao;
        TLabel* descricao;
    };
    TParConta Par(int i) const;
    void ContaExit(int i);
    void ContaClick(int i);
    void HabilitaSwitches();
    void VerificaContas();
    TF_Recebimento_Titulo& tela_;
};
