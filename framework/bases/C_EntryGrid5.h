#pragma once
// TF_EntryGrid5: the "5" generation's browse screen. It owns its main query (cached
// updates on "Data_Base", update object UPD_MainTable), sets its buttons from the
// user's rights and the query's contents after every open, post and delete, keeps the
// criteria of the last filter between TF_FiltroGlobal2 dialogs and orders its grids
// by a clicked column title.
#include "framework/bases/C_EntryGrid2.h"
#include "platform/ui/Languages.h"
#include <memory>

class TMemTable;
class TDataSource;
class TUpdateSQL;
class TcxGridColumn;
class TF_FiltroGlobal2;

class TF_EntryGrid5 : public TForm {
    NF_CLASS(TF_EntryGrid5, TForm)
public:
    explicit TF_EntryGrid5(TComponent* owner = nullptr);
    ~TF_EntryGrid5() override;

    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    TDBGrid* Grid = nullptr;
    TcxGridTableView* cxGridTV = nullptr;
    TcxGridBandedTableView* cxGridBandTV = nullptr;
    QString Log_Norva;

    std::unique_ptr<TQuery> MainTable;
    std::unique_ptr<TUpdateSQL> UPD_MainTable;
    std::unique_ptr<TDataSource> DS_MainTable;
    std::unique_ptr<TMemTable> Q_Criterio_Filtro2;

    TPanel* Panel_ToolBar;
    TBevel* Bevel_Panel;
    TPanel* Panel_TopToolBar;
    TToolBar* ToolBar1;
    TSpeedButton* B_Novo;
    TSpeedButton* B_Altera;
    TSpeedButton* B_Exclui;
    TSpeedButton* B_Filtro;
    TSpeedButton* B_Localiza;
    TSpeedButton* B_Print;
    TSpeedButton* B_Pesquisa_Principal;
    TSpeedButton* B_Sair;
    TPopupMenu* PopupMenu1;
    TMenuItem* Novo1;
    TMenuItem* Altera1;
    TMenuItem* Exclui1;
    TMenuItem* Filtro1;
    TMenuItem* Imprime1;
    TMenuItem* Sair1;
    TsiLang* siLang1;

    // Buttons from the rights and whether the main query has a current row.
    void Ativa_Desativa_Botoes();
    // Orders a data grid's query by the clicked column (ascending).
    void CliqueTitulo(TColumn* Column);
    // Orders the query of a table view by the clicked column, alternating the direction.
    void CliqueTituloCxGrid(TcxGridTableView* pGrid, TcxGridColumn* Column);

    virtual void FormCreate(TObject* Sender);
    virtual void FormShow(TObject* Sender);
    virtual void FormClose(TObject* Sender, TCloseAction& Action);
    virtual void FormDestroy(TObject* Sender);
    virtual void FormKeyPress(TObject* Sender, QChar& Key);
    virtual void B_NovoClick(TObject* Sender) {}
    virtual void B_AlteraClick(TObject* Sender) {}
    virtual void B_ExcluiClick(TObject* Sender) {}
    virtual void B_FiltroClick(TObject* Sender);
    virtual void B_LocalizaClick(TObject* Sender);
    virtual void B_PrintClick(TObject* Sender);
    virtual void B_SairClick(TObject* Sender);

private:
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
};
