#pragma once
// TF_FiltroGlobal: the older browse screens' filter dialog. The user composes a
// criterion with field and operator buttons (the criterion box shows it and takes no
// typing; each typed value becomes a parameter ":pFiltroN", never text of the
// statement) and chooses a sort order; the
// OK action builds the new statement and proves it with a test query (under
// "1 = 0") before the dialog closes, so a criterion the database rejects never
// reaches the screen's query.
#include "framework/bases/C_BaseTela.h"
#include "platform/core/Variant.h"
#include "platform/db/DbTypes.h"
#include <memory>
#include <vector>

class TQuery;
class TPageControl;
class TTabSheet;

// A parameter of the filtered query: value, name and data type.
struct TParametroFiltro {
    Variant Valor;
    QString Nome;
    TFieldType Tipo = ftUnknown;
};

class TF_FiltroGlobal : public TForm {
    NF_CLASS(TF_FiltroGlobal, TForm)
public:
    explicit TF_FiltroGlobal(TComponent* owner = nullptr);
    ~TF_FiltroGlobal() override;

    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    TQuery* MTable = nullptr;
    QString StrWhere;
    QString ResultCommand;
    // After OK: the parameters of the new statement (the query's own, then the criterion's).
    std::vector<TParametroFiltro> ParametersValues;
    int ParametersCount = 0;
    // The values of the criterion in MemoWhere, one ":pFiltroN" each; a caller that
    // hands a criterion back in hands these with it.
    std::vector<TParametroFiltro> CriterioParametros;
    std::unique_ptr<TQuery> Query1;

    TPanel* Panel_ToolBar;
    TToolBar* ToolBar1;
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;
    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    TListBox* ListFieldWhere;
    TGroupBox* GroupBox1;
    TSpeedButton *SpeedButton3, *SpeedButton6, *SpeedButton14, *SpeedButton16, *SpeedButton13, *SpeedButton15;
    TSpeedButton *SpeedButton9, *SpeedButton8, *SpeedButton4, *SpeedButton5;
    TSpeedButton *SpeedButton7, *SpeedButton11, *SpeedButton10, *SpeedButton12;
    TMemo* MemoWhere;
    TButton* B_Limpar;
    TButton* B_Restaurar;
    TListBox* ListFieldOrder;
    TButton* B_adiciona;
    TButton* B_Remove;
    TCheckBox* ckDesc;
    TListBox* ListFieldOrderSelect;

    // Prepares the dialog for MainTable; hidden: builds the result at once. Returns the
    // new statement after OK, the query's current SQL text otherwise.
    QString Filtro(TQuery& MainTable, bool Oculto);
    QString Expressao(const QString& titulo, const QString& operador);
    QString ExpressaoLike(int opcao);

    void B_OKClick(TObject* Sender);
    void B_adicionaClick(TObject* Sender);
    void B_RemoveClick(TObject* Sender);

private:
    // The value as a new parameter typed by the field selected in ListFieldWhere; its
    // marker is returned. A date or number that cannot be read is refused (Abort).
    QString FormataValor(const QString& valor);
    QString NovoParametro(const Variant& valor, TFieldType tipo);
    QString CampoSelecionado() const;
    void Periodo();
    void Acrescenta(const QString& trecho);
    bool testeFalhou_ = false;
    std::vector<TParametroFiltro> originais_;
    std::vector<TParametroFiltro> criterioSalvo_;
};
