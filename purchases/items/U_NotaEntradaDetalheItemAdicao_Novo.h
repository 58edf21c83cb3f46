#pragma once
// TF_NotaEntradaDetalheItemAdicao_Novo: "Adição", one addition of the import declaration of a
// purchase item (number, manufacturer, discount), a record editor over the item window's
// Q_Adicao. The item window creates it with itself, without owner, and releases it when it goes.
#include "framework/bases/C_DetailGrid5.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Types.h"

class TDBEdit;
class TDBText;
class TSpeedButton;

class TF_NotaEntradaDetalheItemAdicao_Novo : public TF_DetailGrid5 {
    NF_CLASS(TF_NotaEntradaDetalheItemAdicao_Novo, TF_DetailGrid5)
public:
    explicit TF_NotaEntradaDetalheItemAdicao_Novo(TComponent* owner);
    ~TF_NotaEntradaDetalheItemAdicao_Novo() override;

    TDataSource DS_Adicao;
    TDBEdit* DBEdit1 = nullptr;             // "Número Adição": NUMERO_ADICAO, three characters at most
    TDBEdit* DBEdtCodFabricante = nullptr;  // "Código Fabricante": CODIGO_FORNECEDOR
    TSpeedButton* B_CodFabricante = nullptr;
    TDBText* DBTxtEsportador = nullptr;     // RAZAO_SOCIAL_FABRICANTE
    TDBEdit* DBEdit3 = nullptr;             // "Desconto": DESCONTO

    void FormShow(TObject* Sender) override;
    void B_CodFabricanteClick(TObject* Sender);
    void DBEdtCodFabricanteExit(TObject* Sender);
    void DBEdtCodFabricanteKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
};

extern TFormSlot<TF_NotaEntradaDetalheItemAdicao_Novo> F_NotaEntradaDetalheItemAdicao_Novo;
