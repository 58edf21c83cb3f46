#pragma once
// ContextoRomaneio: what the load-list, weighing, distribution and freight screens of
// this folder read and set on the billing screen that opens them. The billing screen
// (one floor up) fills one with its own members, under their own names, so that the
// code here reads as it did against the screen itself:
//   - its load lists and their company, parameters, weighing and grouping data sets;
//   - the search controls of its billing tab, which the inconsistent-documents list
//     drives;
//   - the mode flags of a closing or freight action (`frete`, `grava_romaneio`,
//     `GravandoFreteRomaneio`), of a distribution (`distribuido`) and of the dashboard's
//     documents (`exibindoNotasPaineis`), read and written in place;
//   - its actions and look-ups, and the billed-invoice screen it opens.
// The data sets and flags are the screen's own (references); the controls are the
// screen's own pointers, so they are the ones it has at the moment they are read.
//
// ContextoRomaneioAtual() is the open billing screen's context: null exactly when that
// screen's global is, so the screens here still test it where they tested the screen.
#include "platform/core/DateTime.h"
#include <QtCore/QString>
#include <functional>

class TComponent;
class TDBGrid;
class TDataSource;
class TMemTable;
class TQuery;
class TSpeedButton;
class TcxCheckBox;
class TcxDateEdit;

struct ContextoRomaneio {
    // ---- data sets
    TQuery& Q_Romaneio;           // the load lists of the search, on the current one
    TDataSource& DS_Romaneio;     // what every load-list editor binds to
    TQuery& Q_Empresa;            // the company list, on the chosen company
    TDataSource& DS_Empresa;
    TQuery& Q_Parametros;         // the chosen company's billing parameters
    TQuery& Q_Pesagem;            // the weighing of the load list (:ID_PESAGEM)
    TQuery& Q_PesoRomaneios;      // the load lists of one weighing (:ID_PESAGEM)
    TQuery& Q_PesoTipoFrota;      // the fleet type's weight limits (:ID_PESAGEM)
    TMemTable& Q_AgruparRomaneios;  // the candidates of a grouping

    // ---- search controls of the billing tab
    TcxCheckBox*& cbPendentes;
    TcxCheckBox*& cbAptosFaturar;
    TcxCheckBox*& cbFaturados;
    TcxCheckBox*& cbAutorizados;
    TcxDateEdit*& DataInicial;
    TcxDateEdit*& DataFinal;
    TSpeedButton*& B_Localiza;

    // ---- mode flags
    bool& frete;                  // the closing also closes the freight
    bool& grava_romaneio;         // a save of the load list is under way
    bool& GravandoFreteRomaneio;  // the freight value editor is open
    bool& distribuido;            // a distribution's invoices were looked at
    int& exibindoNotasPaineis;    // the search lists the dashboard's documents

    // ---- actions and look-ups
    std::function<void()> faturar;                             // bills the selected load lists
    std::function<TDateTime()> DataFaturamentoEscolhida;       // the date of the billing run
    std::function<double(const QString&)> ParametroNumero;     // a column of Q_Parametros
    std::function<QString(const QString&)> ParametroTexto;
    std::function<bool(double)> cobrarFreteCliente;            // the customer pays the load list's freight

    // The billed-invoice screen (F_Nota_Faturada): shown modally, when it exists; its
    // invoices and its grid, whose selected rows are the invoices a freight bill covers
    // (both null while it does not exist).
    struct TelaNotaFaturada {
        TQuery* Q_Nota_Fiscal = nullptr;
        TDBGrid* DBGrid1 = nullptr;
    };
    std::function<void()> MostraNotaFaturada;
    std::function<TelaNotaFaturada()> NotaFaturada;
};

// The context of the open billing screen; null while none is open.
ContextoRomaneio* ContextoRomaneioAtual();

// The billing screen publishes its context as it is built (`tela` is the screen) and
// withdraws it as it goes. The context is forgotten with the screen's global: when the
// screen is freed (before its controls go) and when the shared form slots are reset.
void PublicaContextoRomaneio(TComponent& tela, ContextoRomaneio& contexto);
void RetiraContextoRomaneio(const ContextoRomaneio& contexto);
