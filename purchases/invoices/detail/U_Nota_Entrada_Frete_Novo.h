#pragma once
// TF_Nota_Entrada_Frete_Novo: "Rateio de Frete", the dialog of one goods invoice a freight
// invoice apportions, a record editor over the detail window's Q_Frete_Nota. The user gives the
// goods invoice's supplier and number; saving resolves the invoice's key among the supplier's
// invoices of the company, asking which one when the number is repeated. The purchase-invoice
// detail window creates it with itself, without owner, into F_Nota_Entrada_Frete_Novo, and
// releases it when it goes.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Types.h"

class TDBEdit;
class TDBText;
class TSpeedButton;

class TF_Nota_Entrada_Frete_Novo : public TF_DetailGrid2 {
    NF_CLASS(TF_Nota_Entrada_Frete_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Frete_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Frete_Novo() override;

    TDataSource DS_Frete_Nota;
    TDBEdit* DBEdit1 = nullptr;         // "Fornecedor": CODIGO_FORNECEDOR
    TSpeedButton* b_fornecedor = nullptr;
    TDBText* DBText1 = nullptr;         // the supplier's RAZAO_SOCIAL
    TDBEdit* DBEdit2 = nullptr;         // "Nota Entrada": NOTA_ENTRADA
    TSpeedButton* b_Nota = nullptr;

    void FormShow(TObject* Sender) override;
    void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_fornecedorClick(TObject* Sender);
    // The supplier's name; the invoice look-up only with a supplier.
    void DBEdit1Exit(TObject* Sender);
    void b_NotaClick(TObject* Sender);
    void B_GravaClick(TObject* Sender) override;
    void B_NovoClick(TObject* Sender) override;
    // The goods invoice's key from the supplier, the number and the company; the save goes on
    // only with one invoice resolved.
    void ObtemSequencialNota();
};

extern TFormSlot<TF_Nota_Entrada_Frete_Novo> F_Nota_Entrada_Frete_Novo;
