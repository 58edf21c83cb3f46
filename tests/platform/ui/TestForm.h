#pragma once
// A screen built the way the module's screens are: every control kind of the screen
// layer on one form, bound to memory tables.
#include "platform/db/MemTable.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Languages.h"
#include "platform/ui/Menus.h"
#include <memory>

class TF_TesteTela : public TForm {
    NF_CLASS(TF_TesteTela, TForm)
public:
    explicit TF_TesteTela(TComponent* owner = nullptr);
    ~TF_TesteTela() override;

    // Data.
    std::unique_ptr<TMemTable> Q_Romaneio, Q_Empresa, Q_Item;
    std::unique_ptr<TDataSource> DS_Romaneio, DS_Empresa, DS_Item;

    // Frame.
    TPanel* Panel_ToolBar;
    TBevel* Bevel_Panel;
    TToolBar* ToolBar1;
    TToolButton* B_Novo;
    TToolButton* Template_Separator1;
    TSpeedButton* B_Sair;
    TPopupMenu* PopupMenu3;
    TMenuItem* Sair1;
    TMainMenu* MainMenu1;
    TMenuItem* Arquivo1;
    TPageControl* pgcPrincipal;
    TTabSheet* tbsDados;
    TTabSheet* tbsGrade;
    TTabSheet* tbsCx;
    TTabSheet* tbsOutros;

    // Data-aware controls.
    TLabel* lblNome;
    TDBEdit* edtNome;
    TDBEdit* edtCodigo;
    TDBText* txtCodigo;
    TDBMemo* memoObs;
    TDBCheckBox* chkAtivo;
    TDBRadioGroup* rgTipo;
    TDBComboBox* cbxUF;
    TDBLookupComboBox* combo_empresas;
    TDBDateEdit* dtData;

    // Plain controls.
    TEdit* edtSenha;
    TMaskEdit* edtCep;
    TMemo* Memo1;
    TCheckBox* cbPendentes;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TComboBox* ComboPeriodo;
    TButton* B_OK;
    TBitBtn* B_Cancela;
    TDateTimePicker* DataInicial;
    TDateTimePicker* HoraInicial;
    TCurrencyEdit* edtValor;
    TRxCalcEdit* edtCalc;
    TcxSpinEdit* spnQtde;
    TcxCurrencyEdit* cxValor;
    TcxDateEdit* cxData;
    TDateEdit* DataFinal;
    TcxCheckBox* cxAtivo;
    TcxComboBox* cxCombo;
    TcxLookupComboBox* cxEmpresa;
    TGroupBox* GroupBox1;

    // Grids.
    TDBGrid* DBGrid1;
    TcxGrid* cxGrid1;
    TcxGridLevel* cxGrid1Level1;
    TcxGridLevel* cxGrid1Level2;
    TcxGridDBBandedTableView* viewRomaneio;
    TcxGridDBTableView* viewItem;
    TcxGridColumn* cxRomaneio;   // check column on SELECAO_EDOC
    TcxGridColumn* colRomaneio;  // SEQUENCIAL_ROMANEIO
    TcxGridColumn* colNome;
    TcxGridColumn* colTipo;
    TcxGridColumn* colPeso;
    TcxGridColumn* colItemProduto;
    TcxGridColumn* colItemQtde;

    // Other controls.
    TListView* ListView1;
    TListBox* ListBox1;
    TNotebook* Notebook1;
    TRadioGroup* RadioGroup1;
    TImage* Image1;

    TsiLang* siLang1;

    // Handlers with the names the screen gives them.
    void B_SairClick(TObject* Sender);
    void Sair1Click(TObject* Sender);
    int SairCount = 0;
};

// Builds the language dispatcher shared by the tests.
TsiLangDispatcher& TestDispatcher();
