#pragma once
// The global lookup dialogs, created once at load and kept until LibExit (the
// report lookup until the application object goes). Each lists the rows of a query
// on "Data_Base" in a read-only grid, narrows them by a search, orders them by a
// title click and hands back one column of the chosen row. Each is read from its
// description over the descriptions of the parts it shares.
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/FormReader.h"
#include <functional>
#include <memory>
#include <vector>

enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// What the lookups share: the query, the toolbar, the search panel and the menus. The
// grid is each lookup's own (a data grid, or a grid view in the report lookup).
class TF_PesquisaBase : public TForm {
    NF_CLASS(TF_PesquisaBase, TForm)
public:
    explicit TF_PesquisaBase(TApplication* app);
    ~TF_PesquisaBase() override;

    std::unique_ptr<TQuery> Query;
    std::unique_ptr<TDataSource> DataSource1;
    TDBGrid* DBGrid1 = nullptr;
    TToolBar* ToolBar1 = nullptr;
    TToolButton* B_OK = nullptr;
    TToolButton* B_Cancela = nullptr;
    TToolButton* B_Tabela = nullptr;
    TPanel* Panel1 = nullptr;
    TEdit* Word_Search = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Pesquisar1 = nullptr;
    TMenuItem* OK1 = nullptr;
    TMenuItem* Cancela1 = nullptr;
    TPopupMenu* PopupMenu2 = nullptr;
    TMenuItem* Localizar1 = nullptr;

    void B_OKClick(TObject* Sender) { ModalResult(mrOk); }
    void B_CancelaClick(TObject* Sender) { ModalResult(mrCancel); }
    void DBGrid1DblClick(TObject* Sender) { B_OK->Click(); }
    // Enter and Esc through the pop-up menu's shortcuts.
    void OK1Click(TObject*) { B_OK->Click(); }
    void Cancela1Click(TObject*) { B_Cancela->Click(); }

protected:
    // Value of the 1-based column of the current row (Null when out of range or empty).
    Variant ColumnValue(int position) const;
    // Reads a lookup's description over the shared parts; it may name DataSource1.
    TFormBuilder Descricao(const char* text, const QString& source);
    // The data grid of the first generations: bound, double-click confirms.
    void LigaDBGrid1(TFormBuilder& b);
};

class TF_PesquisaGlobal : public TF_PesquisaBase {
    NF_CLASS(TF_PesquisaGlobal, TF_PesquisaBase)
public:
    explicit TF_PesquisaGlobal(TApplication* app);

    TLabel* Label1 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TRadioButton* RadioButton3 = nullptr;
    TButton* B_Pesquisa = nullptr;

    int ResultField = 1;
    bool WordSearch = false;
    std::vector<Variant> Results;

    // Runs the caller's statement (with its WordSearch parameter when WordSearch is set).
    Variant Open();
    // Entry of Results counted from 1 (Null out of range).
    Variant GetResults(int index) const;

    void FormShow(TObject* Sender);
    void B_PesquisaClick(TObject* Sender);
    void Pesquisar2Click(TObject* Sender);
};

// The search of the two later generations: column list, operators, case choice.
class TF_PesquisaFiltro : public TF_PesquisaBase {
    NF_CLASS(TF_PesquisaFiltro, TF_PesquisaBase)
public:
    explicit TF_PesquisaFiltro(TApplication* app);

    TComboBox* ComboBox1 = nullptr;
    TComboBox* ComboBox2 = nullptr;
    TRadioButton* RadioMaiuscula = nullptr;
    TRadioButton* RadioMinuscula = nullptr;
    TRadioButton* RadioIdentico = nullptr;

    // The name of the bound search value in the statement.
    static QString ParametroPesquisa() { return QStringLiteral("VALOR_PESQUISA"); }
    // The comparison that follows the column expression; bound receives the value the
    // parameter carries. The typed value never enters the statement's text.
    static QString Predicado(const QString& operador, const QString& valor, QString* bound = nullptr);
    // A value for a parameter of the caller's statement in the next Open (the caller's
    // own criteria travel bound, as the search value does); forgotten after that Open.
    void Vincula(const QString& nome, const Variant& valor) { vinculos_.emplace_back(nome, valor); }
    // Replaces the lines between the markers with the filter line and opens the query.
    void Pesquisar();
    void DBGrid1TitleClick(TColumn* Column);
    // Searches; a single row found is chosen at once (OK), several stay on view from
    // the first.
    void PesquisaEEscolheUnica();

protected:
    void BuildStatement(const QString& sql, const QString& orderField);
    // The built statement opened and the dialog shown; the chosen row's column (Null
    // when cancelled). A word search shows its button, panel and menu item and fills the
    // column and operator boxes; `depois` runs last before the dialog shows. The query
    // is closed either way.
    Variant AbrePesquisa(TButton* botao, int ResultField, int DefaultField, int DefaultOperator, bool search,
                         const std::function<void()>& depois = {});
    bool searchValueBound_ = false;
    QString searchValue_;
    std::vector<std::pair<QString, Variant>> vinculos_;
};

class TF_PesquisaGlobal2 : public TF_PesquisaFiltro {
    NF_CLASS(TF_PesquisaGlobal2, TF_PesquisaFiltro)
public:
    explicit TF_PesquisaGlobal2(TApplication* app);
    TButton* B_Pesquisa = nullptr;
    Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
    void B_PesquisaClick(TObject* Sender) { Pesquisar(); }
    // Enter in the search box searches; Enter in the grid confirms.
    void Word_SearchKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormShow(TObject* Sender);
};

class TF_PesquisaGlobal5 : public TF_PesquisaFiltro {
    NF_CLASS(TF_PesquisaGlobal5, TF_PesquisaFiltro)
public:
    explicit TF_PesquisaGlobal5(TApplication* app);
    TButton* B_Localiza = nullptr;
    Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                 const QString& OrderField = QString());
    void B_LocalizaClick(TObject* Sender);
    // The search button is enabled while there is text to search.
    void Word_SearchChange(TObject* Sender);
    // Enter in the search box searches.
    void Word_SearchKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void QueryAfterOpen();
    void FormShow(TObject* Sender);

private:
    bool focusSearch_ = false;
};

// Settings of the multiple-selection lookup; reset after every use.
struct TParametrosPesquisa {
    QString Sql;
    Variant ResultField = 1;
    Variant DefaultField = 2;
    Variant DefaultOperator = 3;
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

// The lookup with a status filter (active / inactive) and optional multiple selection
// through a column SEL; returns the chosen values as texts.
class TF_PesquisaGlobal5Report : public TF_PesquisaFiltro {
    NF_CLASS(TF_PesquisaGlobal5Report, TF_PesquisaFiltro)
public:
    explicit TF_PesquisaGlobal5Report(TApplication* app);
    ~TF_PesquisaGlobal5Report() override;

    TParametrosPesquisa parametrosPesquisa;
    std::unique_ptr<TUpdateSQL> UPD_Query;
    TButton* B_Localiza = nullptr;
    TPanel* pnlAtivo = nullptr;
    TCheckBox* chkAtivos = nullptr;
    TCheckBox* chkInativos = nullptr;
    TPanel* pnlMultiplasSelecao = nullptr;
    TButton* b_SelecionarTodos = nullptr;
    TButton* b_DesmarcarTodos = nullptr;
    TButton* b_InverterSelecao = nullptr;
    TcxGrid* cxGrid1 = nullptr;
    TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    // The check column, nine data columns bound by position at Open, the status column.
    TcxGridDBColumn* grdColunSelecionado = nullptr;
    std::vector<TcxGridDBColumn*> colunasDados;
    TcxGridDBColumn* grdAtivo = nullptr;

    // The chosen values (the caller owns the list); nullptr when cancelled.
    std::unique_ptr<QStringList> Open();
    void ResetParametros() { parametrosPesquisa = TParametrosPesquisa(); }
    // Closing without OK resets the settings (the dialog always lets itself close).
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    // The search box takes the focus, "Ativos" alone is ticked, the search runs once.
    void FormShow(TObject* Sender);
    void B_LocalizaClick(TObject*);
    void Pesquisar1Click(TObject* Sender) { B_LocalizaClick(Sender); }
    // F3 from the menu: the search, then the grid takes the focus.
    void Localizar1Click(TObject* Sender);
    // Enter in the search box: the search, then the grid takes the focus.
    void Word_SearchKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // The search button is enabled only while the search box holds text.
    void Word_SearchChange(TObject* Sender);
    void chkAtivosClick(TObject* Sender);
    void chkInativosClick(TObject* Sender) { chkAtivosClick(Sender); }
    void b_SelecionarTodosClick(TObject*) { Marca(1); }
    void b_DesmarcarTodosClick(TObject*) { Marca(0); }
    void b_InverterSelecaoClick(TObject*) { Marca(-1); }
    void Marca(int modo); // 1 tick all, 0 clear all, -1 invert
    void cxGrid1DBTableView1DblClick(TObject*);
    // Selected row white on dark blue; others black when active, red when inactive
    // and the status filter is shown.
    void cxGrid1DBTableView1CustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas,
                                           TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone);

private:
    void MontaSql();
    void LigaColunas(const QStringList& nomes, int restantes);
    QStringList Resultado();
    bool statusShown_ = false;
    bool quiet_ = false;
};

// Title-click ordering of any data grid over a query: ascending, then descending on
// the next click of the same title; "Erro no filtro!" and the statement restored
// when the ordered statement cannot open.
void AlternaOrdemGridPorColuna(TDBGrid* grid, TColumn* column);

// The key handler of a field with a lookup button: F3 presses the button.
void PressionaBotaoPesquisaF3(Word& key, TControl* button);

extern TFormSlot<TF_PesquisaGlobal> F_PesquisaGlobal;

// The shared look-up dialog (created on first use) on a caller's statement with its bound
// values: the chosen row's column `coluna` (1-based), Null when cancelled. With `palavra`
// the typed words filter through :wordsearch.
Variant AbrePesquisaGlobal(const QString& sql, int coluna, bool palavra, const std::vector<std::pair<QString, Variant>>& valores = {});

extern TFormSlot<TF_PesquisaGlobal2> F_PesquisaGlobal2;
extern TFormSlot<TF_PesquisaGlobal5> F_PesquisaGlobal5;
extern TFormSlot<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
