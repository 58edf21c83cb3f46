#pragma once
// TF_Nota_Entrada_Detalhe_Novo: the purchase-invoice detail, a record editor over the
// browser's Q_Nota_Entrada (MainTable). The browser creates it and keeps it in
// F_Nota_Entrada_Detalhe_Novo; while it exists a payable title is entered from a
// purchase invoice: the title takes its company, supplier, value, number and species
// from the invoice row in MainTable. It holds the controls, switches and routines the
// browser, its record rules and the payable-title screens use; the invoice's own tabs
// and sub-dialogs grow here.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"

class TLabel;
class TDBEdit;
class TDBText;
class TDBDateEdit;
class TSpeedButton;
class TImage;
class TPageControl;
class TTabSheet;
class TComboBox;

class TF_Nota_Entrada_Detalhe_Novo : public TF_DetailGrid2 {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Novo() override;

    // "Adiciona" while its add-a-due-date command adds a title through a hidden browser.
    QString flag;
    // "S" when the user gave the new title's due date on the invoice screen.
    QString InsereDataVencimentoTitulo;

    // The switches the record rules read (1 = on).
    int vNFE_Produtor_Rural = 0;
    int plano_contas_unificado = 0;
    int contrato_despesa = 0;
    bool valida_ordem_compra_animais = false;
    // SEFAZ's status of the typed key ("CANCELADA", "NÃO LOCALIZADA"...), empty when none.
    QString ErroChaveAcessoSefaz;
    bool GERAR_ITEM_ENTRADA = false;

    // The controls bound to the invoice row through DS_Nota_Entrada.
    TDataSource DS_Nota_Entrada;
    TLabel* Label1 = nullptr;
    TDBEdit* DBEdit1 = nullptr;           // partner code
    TDBEdit* DBEdtCNPJPessoa = nullptr;   // partner CNPJ or CPF
    TDBText* DBText1 = nullptr;           // partner name
    TSpeedButton* b_fornecedor = nullptr;
    TDBEdit* DBEdit2 = nullptr;           // invoice number
    TDBEdit* DBEdit3 = nullptr;           // series
    TDBEdit* DBEdit4 = nullptr;           // species
    TDBEdit* DBEdit5 = nullptr;           // company
    TSpeedButton* b_empresa = nullptr;
    TDBDateEdit* DBDateEdit1 = nullptr;   // entry date
    TDBDateEdit* dbDataEmissao = nullptr; // issue date
    TDBEdit* DBEdit28 = nullptr;          // entry category
    TSpeedButton* b_categoria = nullptr;
    TDBEdit* DBEdtModeloDocumento = nullptr;
    TDBEdit* DBEdit_ChaveAcessoNFe = nullptr;
    TDBEdit* DBEdit6 = nullptr;           // total
    TImage* imgChaveValidaSefaz = nullptr;
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheetItens = nullptr;
    TTabSheet* tsDocumentosRelacionados = nullptr;
    TSpeedButton* b_conferir_nota = nullptr;
    TComboBox* Edit1 = nullptr;           // the invoice's operation nature

    // 1 binds the partner fields to the customer ("Cliente"), anything else to the
    // supplier ("Fornecedor"); no data changes.
    void HabilitaFornecedorOuCliente(int Devolucao);
    void FormShow(TObject* Sender) override;
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Novo> F_Nota_Entrada_Detalhe_Novo;

// Set by the XML import forms while they hand a freshly imported invoice to this window
// (the pre-save rules then ask for no partner); the browser's change command clears it.
extern bool NotaEntradaImportada;
