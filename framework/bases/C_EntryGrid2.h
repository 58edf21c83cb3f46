#pragma once
// TF_EntryGrid2: the older generation's browse screen. It reads the user's rights
// into the new/change/delete commands, opens the main query, filters and sorts it
// through TF_FiltroGlobal, orders it by a clicked column title, prints a listing of
// its grid and re-reads one row from the database.
#include "framework/bases/C_BaseTela.h"
#include "framework/bases/C_FiltroGlobal.h"
#include <functional>

class TQuery;
class TDBGrid;
class TColumn;
class TcxGridTableView;
class TcxGridBandedTableView;

class TF_EntryGrid2 : public TForm {
    NF_CLASS(TF_EntryGrid2, TForm)
public:
    explicit TF_EntryGrid2(TComponent* owner = nullptr);
    ~TF_EntryGrid2() override;

    TQuery* MainTable = nullptr;
    TQuery* MainTableFiltro = nullptr;
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    std::vector<TParametroFiltro> ULTIMOS_PARAMETROS_Filtro;  // the values of that criterion
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    TDBGrid* Grid = nullptr;
    TcxGridTableView* cxGridTV = nullptr;
    TcxGridBandedTableView* cxGridBandTV = nullptr;
    QString Log_Norva;

    TPanel* Panel_ToolBar;
    TBevel* Bevel_Panel;
    TPanel* Panel_TopToolBar;
    TToolBar* ToolBar1;
    TSpeedButton* B_Novo;
    TSpeedButton* B_Altera;
    TSpeedButton* B_Exclui;
    TSpeedButton* B_Filtro;
    TSpeedButton* B_Print;
    TSpeedButton* B_Sair;
    TPopupMenu* PopupMenu1;
    TMenuItem* Novo1;
    TMenuItem* Altera1;
    TMenuItem* Exclui1;
    TMenuItem* Filtro1;
    TMenuItem* Imprime1;
    TMenuItem* Sair1;
    TMenuItem* Permissoes1;

    void SetMaintableFiltro(TQuery* Query) { MainTableFiltro = Query; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // Applies the stored filter with an extra condition, without showing the dialog.
    void AplicaFiltro(const QString& Condicao);
    // Re-reads the current row of MainTable; pChaveUnica names its unique key column.
    void AtualizaValueFields(const QString& pChaveUnica);
    // Title-click handler for the descendants' data grids (ascending, then descending).
    void OnCliqueTitulo(TColumn* Column);

    // Descendants that override these call the inherited handler first.
    virtual void FormCreate(TObject* Sender);
    virtual void FormShow(TObject* Sender);
    virtual void FormDestroy(TObject* Sender);
    virtual void FormKeyPress(TObject* Sender, QChar& Key);
    virtual void B_NovoClick(TObject* Sender) {}
    virtual void B_AlteraClick(TObject* Sender) {}
    virtual void B_ExcluiClick(TObject* Sender) {}
    virtual void B_FiltroClick(TObject* Sender);
    virtual void B_PrintClick(TObject* Sender);
    virtual void B_SairClick(TObject* Sender);

private:
    void Filtra(bool oculto, const QString* condicao);
};

// Orders the query of a grid column by that column (no direction), keeping one
// ORDER BY section; a statement without the clause marker is wrapped first.
void OrdenaGridPorColuna(TColumn* Column);

// The listing of a browse screen's grid. The listing reports are built elsewhere and
// register themselves here; the browse screens hand over the grid (or view) to print
// and the title ("Listagem " + caption).
struct TPedidoListagem {
    TForm* Tela = nullptr;
    TDBGrid* Grid = nullptr;
    TcxGridTableView* cxGridTV = nullptr;
    TcxGridBandedTableView* cxGridBandTV = nullptr;
    QString Titulo;
    int Geracao = 2; // 2: TF_Listagem for a data grid; 5: TF_Listagem5 for everything
};
extern std::function<void(const TPedidoListagem&)> ImprimeListagemGrade;
