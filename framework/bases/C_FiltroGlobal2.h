#pragma once
// TF_FiltroGlobal2: the "5" browse screens' filter dialog. The user fills criteria
// rows (connector, field, operator, one or two values); after OK the dialog rewrites
// the query's WHERE section, proves it with a test query under "1 = 0" and reopens
// the query. The values typed into the rows are bound as parameters of the
// statement, never pasted into its text.
#include "framework/bases/C_BaseTela.h"
#include "platform/core/Variant.h"
#include "platform/db/DbTypes.h"
#include <memory>
#include <vector>

class TQuery;
class TMemTable;
class TDataSource;
class TDBGrid;
class TField;

// The five text columns of a criteria row: CONECTOR 2, CAMPO 30, OPERADOR 15,
// VALOR1 40, VALOR2 40; no rows at the start.
std::unique_ptr<TMemTable> CriaTabelaCriterios();

class TF_FiltroGlobal2 : public TForm {
    NF_CLASS(TF_FiltroGlobal2, TForm)
public:
    explicit TF_FiltroGlobal2(TComponent* owner = nullptr);
    ~TF_FiltroGlobal2() override;

    bool OK = false;
    QString CampoDefault;
    QStringList Campos;                 // the items of the field drop-down
    std::vector<Variant> ParametersValues;

    std::unique_ptr<TMemTable> Q_Criterio;
    std::unique_ptr<TDataSource> DS_Criterio;
    std::unique_ptr<TQuery> QryTeste;
    TPanel* Panel_ToolBar;
    TToolBar* ToolBar1;
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;
    TDBGrid* Grade_Criterio;
    // The navigator: insert and delete only, a row deleted without confirmation.
    TPanel* DBNavigator1;
    TSpeedButton* nbInsert;
    TSpeedButton* nbDelete;

    void Filtro(TQuery& MTable);

private:
    // VALOR2 takes a value only for "ENTRE", VALOR1 none for "NULO"; a read-only value
    // column shows the "no" cursor while it is the current one.
    void AjustaValores();
    struct Parametro {
        QString Nome;
        Variant Valor;
        TFieldType Tipo;
    };
    // Converts one typed value by the field's class; false when it cannot be read.
    bool Converte(TField* campo, const QString& texto, Variant& valor, TFieldType& tipo, bool& dataInvalida) const;
    void AplicaParametros(TQuery& q, const std::vector<Parametro>& originais, const std::vector<Parametro>& filtro) const;
};
