#pragma once
// TF_Nota_Entrada_Detalhe_Item_Novo: "Detalhes Item Entrada", the window in which one item
// of a purchase invoice is kept, a record editor over the detail window's Q_Item_Entrada
// (its MainTable). The detail window creates it with itself, without owner, into
// F_Nota_Entrada_Detalhe_Item_Novo and releases it when it goes. As yet it holds what the
// detail window reads of it: the import tab the import check brings forward, the
// invoice-discount rule and the removal of an item's CIAP instalments; the item's own
// tabs grow here.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TPageControl;
class TTabSheet;
class TDBEdit;
class TDBDateEdit;
class TDBRadioGroup;
class TPanel;
class TSpeedButton;
class TEdit;

class TF_Nota_Entrada_Detalhe_Item_Novo : public TF_DetailGrid2 {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Item_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Item_Novo() override;

    // The item's controls follow whichever item query the window was handed.
    TDataSource DS_Item_Entrada;

    // The product, the supplier's own code and the warehouse of the item.
    TPanel* pnlCodigo = nullptr;
    TDBEdit* DBEdit1 = nullptr;          // CODIGO_MATERIAL
    TSpeedButton* b_fornecedor = nullptr; // the product lookup
    TEdit* Edit1 = nullptr;              // "Código Fabricante"
    TDBEdit* DBEdit11 = nullptr;         // CODIGO_ALMOXARIFADO
    TSpeedButton* b_almoxarifado = nullptr;

    TPageControl* PageControl1 = nullptr;
    TTabSheet* TS_Importacao = nullptr;
    // The import tab's own pages: the declaration and its values.
    TPageControl* pgcImportacao = nullptr;
    TTabSheet* tsDeclaracaoImportacao = nullptr;
    TTabSheet* tsValoresImportacao = nullptr;
    TDBRadioGroup* rgTipoDI = nullptr;
    TDBEdit* DBEdtNumeroDI = nullptr;
    TDBDateEdit* DBDtRegistroDI = nullptr;
    TDBEdit* DBEdtExportador = nullptr;
    TDBEdit* DBEdtUFDesembaraco = nullptr;
    TDBEdit* DBEdtLocalDesembaraco = nullptr;
    TDBDateEdit* DBDtDesembaraco = nullptr;
    TDBEdit* DBEdtBaseImportacao = nullptr;
    TDBEdit* DBEdtDespesasAduaneiras = nullptr;
    TDBEdit* DBEdtIOF = nullptr;

    // The invoice-discount rule: sums the discounts of the invoice's items other than
    // `sequencial_item_entrada` (all of them for 0); the detail window's invoice-discount
    // edit may be typed exactly when that sum is 0. With `gravar_valor` "S" the
    // invoice's discount becomes the sum plus `desconto_item`. True when the edit is
    // left open for typing.
    bool configurarCampoDesconto(double sequencial_item_entrada, double desconto_item, const QString& gravar_valor);
    // Deletes every CIAP instalment of the item, as a unit of its own.
    void excluirCiapItem(double sequencialItemEntrada);

    void FormShow(TObject* Sender) override;
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Item_Novo> F_Nota_Entrada_Detalhe_Item_Novo;
