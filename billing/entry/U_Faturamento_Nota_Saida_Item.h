#pragma once
// TF_Faturamento_Nota_Saida_Item: "Detalhes Item", the record editor of one item of the
// invoice being edited in TF_Faturamento_Nota_Saida (its main table is the entry
// window's Q_Item_Saida). It also lists and edits the item's weighings ("Pesagens"),
// written row by row, and checks that they agree with the item's quantity.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TF_Faturamento_Nota_Saida;
class TDBEdit;
class TDBText;
class TDBGrid;
class TDBRadioGroup;
class TLabel;
class TSpeedButton;

// The item amount: quantity (or, for a packer's item sold by weight, weight) times the
// unit price less the discount per cent, rounded to cents with halves to even.
double ValorTotalItemNota(bool frigorifico, bool porUnidade, double quantidade, double peso, double unitario, double desconto);

class TF_Faturamento_Nota_Saida_Item : public TF_DetailGrid2 {
    NF_CLASS(TF_Faturamento_Nota_Saida_Item, TF_DetailGrid2)
public:
    explicit TF_Faturamento_Nota_Saida_Item(TF_Faturamento_Nota_Saida& entrada);
    ~TF_Faturamento_Nota_Saida_Item() override;

    TDBEdit* DBEdit1 = nullptr;      // CODIGO_PRODUTO
    TSpeedButton* b_produto = nullptr;
    TDBText* DBText1 = nullptr;      // the product's description
    TDBEdit* DBEdit3 = nullptr;      // QUANTIDADE
    TDBEdit* DBEdit2 = nullptr;      // PESO
    TDBEdit* DBEdit4 = nullptr;      // VALOR_UNITARIO
    TDBEdit* DBEdit5 = nullptr;      // DESCONTO
    TLabel* Label5 = nullptr;        // "Desconto"
    TLabel* Label6 = nullptr;        // "%"
    TDBText* DBText2 = nullptr;      // VALOR_TOTAL
    TDBText* DBText3 = nullptr;      // VALOR_UNITARIO_PAUTA
    TDBRadioGroup* AdrockDBRadioGroup1 = nullptr; // TIPO_UNIDADE_MEDIDA: Peso 'P', Unidade 'U'
    TDBGrid* DBGrid1 = nullptr;      // "Pesagens"
    TSpeedButton* b_adiciona_pesagem = nullptr;
    TSpeedButton* b_modifica_pesagem = nullptr;
    TSpeedButton* b_exclui_pesagem = nullptr;

    TQuery Q_Item_Lote{kDataBase}; // parameter id_item_saida_produto
    TUpdateSQL Upd_Item_Lote;
    TDataSource DS_Item_Lote;

    // Writes the item amount into VALOR_TOTAL.
    void Valor_Total();
    // The weighings against the quantity; on a difference the item goes back into edit
    // and the action stops.
    void Verifica_Pesagens();

    void B_NovoClick(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void DBEdit1Exit(TObject* Sender);
    void b_produtoClick(TObject* Sender);
    void b_adiciona_pesagemClick(TObject* Sender);
    void b_modifica_pesagemClick(TObject* Sender);
    void b_exclui_pesagemClick(TObject* Sender);
    void Q_Item_LoteBeforePost(TDataSet* DataSet);
    void Q_Item_LoteAfterPost(TDataSet* DataSet);

private:
    TF_Faturamento_Nota_Saida& entrada_;
    void AbrePesagens();
    void GravaPesagemPendente();
    // Adds `diferenca` to the invoice's net weight (the invoice row, in edit).
};
