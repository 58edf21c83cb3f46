#pragma once
// TF_Nota_Entrada_Detalhe_Ordem_Novo: "Detalhes Ordem Compra", the dialog that links a delivered
// purchase order to the invoice, a record editor over the detail window's
// Q_Ordem_Compra_Entregue. The user types or looks up the order's document number among the open
// orders of the invoice's supplier group and company; the dialog shows the order's date, purchase
// process and value in the invoice's currency. Saving asks the database for the invoice items of
// the order (when the window generates items) and refills the invoice's products, services, IPI,
// discounts and expenses from all its linked orders. The purchase-invoice detail window creates it
// with itself, without owner, into F_Nota_Entrada_Detalhe_Ordem_Novo, and releases it when it goes.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Types.h"

class TDBEdit;
class TLabel;
class TSpeedButton;
class TPopupMenu;
class TMenuItem;

class TF_Nota_Entrada_Detalhe_Ordem_Novo : public TF_DetailGrid2 {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Ordem_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Ordem_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Ordem_Novo() override;

    TDataSource DS_Ordem_Compra_Entregue;
    TDBEdit* DBEdit1 = nullptr;        // "Ordem Compra": NUMERO_ORDEM
    TSpeedButton* b_pesquisa = nullptr;
    TLabel* Edit1 = nullptr;           // "Data"
    TLabel* Edit2 = nullptr;           // "Processo Compra"
    TLabel* Edit4 = nullptr;           // "Valor"
    TPopupMenu* PopupMenu3 = nullptr;  // the edit's menu: a hidden "Enter"
    TMenuItem* Enter1 = nullptr;

    void FormShow(TObject* Sender) override;
    void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_pesquisaClick(TObject* Sender);
    // The typed number must be an open order of the invoice's supplier group and company.
    void DBEdit1Exit(TObject* Sender);
    void Enter1Click(TObject* Sender) { DBEdit1Exit(Sender); }
    void B_GravaClick(TObject* Sender) override;
    void B_NovoClick(TObject* Sender) override;
    // With the window's switch on and its items tab shown: the link saved, the order's items
    // generated, the items reopened and the invoice's values refilled.
    void GeraItemEntrada();
    // The invoice's products, services, IPI, discounts and expenses from all its linked orders.
    void atualizaDados();

private:
    void LimpaRotulos();
    // The database's item generation for an order in the window's transaction; a failure rolls
    // back and raises again.
    void GeraItensDaOrdem(const Variant& nota, const Variant& ano, const Variant& ordem);
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Ordem_Novo> F_Nota_Entrada_Detalhe_Ordem_Novo;
