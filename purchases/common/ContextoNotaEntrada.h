#pragma once
// ContextoNotaEntrada: what the item window (items/) and the XML import (import/) read and
// call on the purchase-invoice browser and on its detail window (invoices/, one room up).
// Each of the two screens fills one with its own members: the data sets and switches under
// their own names, so that the code here reads as it did against the screen itself, and the
// actions under what they do for the caller here:
//   - the browser: its invoice list (Q_Nota_Entrada, the one cached-update query an invoice
//     is written through), the company list and the company's configuration and e-document
//     settings, whether it was opened as the purchase-invoice screen, the contract title an
//     imported invoice takes, its show (which reopens the list) and its "Alterar";
//   - the detail window: the invoice it edits (MainTable, the browser's list or the list an
//     import reopens on the new invoice), its item list and the lists an item reads (cost,
//     referenced invoices, delivered orders, occurrence bulletins), its switches (bulletin,
//     stock, auxiliary quantity, return of a shipment note), the sequence of an invoice an
//     import is writing, its discount editor, and its actions (the item's before-post, the
//     cost-split check, the warehouse check, the partner's enabling, the edit of a row, the
//     enabling of the window and the invoice's close).
// The data sets and switches are the screen's own (references); the controls and MainTable
// are the screen's own pointers, so they are the ones it has at the moment they are read.
//
// ContextoNavegadorEntrada() and ContextoDetalheEntrada() are the contexts of the screens
// the browser's and the detail window's globals hold: null exactly when the global is, so
// the code here still tests them where it tested the screens. Each screen sets the reader of
// its global here as it is built, so nothing here names a screen of the room above.
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <functional>

class TDBEdit;
class TIdHTTP;
class TObject;
class TQuery;

struct ContextoNotaEntradaNavegador {
    // ---- data sets
    TQuery& Q_Nota_Entrada;    // the invoice list, on the current invoice
    TQuery& Q_Empresa;         // the company list, on the chosen company
    TQuery& Q_ConfigNorva;     // the installation's configuration (CODIGO_PAIS_EMPRESA, ...)
    TQuery& Q_ParametrosEDoc;  // the e-document settings of the chosen company

    // ---- state
    bool& telaChamadaNotaEntrada;  // opened as the purchase-invoice screen (by its caller)
    Variant& v_numero_titulo;      // the contract title number handed to an imported invoice

    // ---- actions
    std::function<void()> Reexibe;              // its FormShow: reads the company again, reopens the list
    std::function<void(TObject*)> AlteraNota;   // its "Alterar": the detail window on the current invoice
    // Its client of the e-document manager, connected to the chosen company's manager on first
    // use (an incomplete setting raises its message), with the manager's base address.
    std::function<TIdHTTP&(QString& base)> ClienteManager;
};

struct ContextoNotaEntradaDetalhe {
    // ---- data sets
    TQuery*& MainTable;                    // the invoice the window edits
    TQuery& Q_Item_Entrada;                // the invoice's items
    TQuery& Q_Total_Custo;                 // the cost split's totals of an item
    TQuery& Q_VerificaNotasReferenciadas;  // the invoices the invoice references
    TQuery& Q_Ordem_Compra_Entregue;       // the purchase orders the invoice delivers
    TQuery& Q_BO;                          // the occurrence bulletins of the invoice
    TQuery& Q_ItemPedidoBO;                // the bulletin's ordered items

    // ---- switches and state
    int& solicita_boletim_ocorrencia;
    double& FsolicitarBoletimOcorrencia;
    int& vRealizaApontamentoRetornoNotaRemessa;
    int& Estoque;
    int& vInformarQtdeAuxMovEstoque;
    double& SequenceNotaEntradaImportacao;  // the invoice an import is writing

    // ---- controls
    TDBEdit*& DBEdit8;  // the invoice's discounts

    // ---- actions
    std::function<void()> AntesGravarItem;        // BeforePostItemEntrada: the item's checks before it is posted
    std::function<bool()> ConfereRateioItem;      // Verifica_RateioItem: the cost split of the item adds up
    // ValidaAlmoxarifado: the warehouse's name; empty, after its message, when it is refused
    std::function<QString(double almoxarifado, double empresa, double material)> NomeAlmoxarifado;
    std::function<void(int devolucao)> HabilitaParceiro;  // HabilitaFornecedorOuCliente
    std::function<void(TQuery&)> EditaRegistro;   // AlteraRegistro: a row of the list in edit state
    std::function<void(bool)> HabilitaTela;       // ativaDesativaTela
    std::function<void(TObject*)> FechaNota;      // b_conferir_notaClick: closes the invoice
};

// Set while an import is driven by code (the shipper-load CT-e imports): the purchase-invoice
// rules and the import's forms then show no refusal but raise its text for the import's log;
// the saved invoice still opens in the detail window.
extern bool ImportacaoAutomaticaMultiCTe;
// Set by the XML import forms while they hand a freshly imported invoice to the detail
// window (its checks then raise or record instead of asking); the browser's and the detail
// window's change commands clear it, the detail window's close reads it.
extern bool ImportandoNota;

// The contexts of the screens the browser's and the detail window's globals hold; null
// while the global is (and before either screen was ever built).
ContextoNotaEntradaNavegador* ContextoNavegadorEntrada();
ContextoNotaEntradaDetalhe* ContextoDetalheEntrada();

// How each screen hands its global's context down: it sets the reader as it is built (the
// reader looks at the global each time, so it follows every assignment of it).
void LigaContextoNavegadorEntrada(ContextoNotaEntradaNavegador* (*leitor)());
void LigaContextoDetalheEntrada(ContextoNotaEntradaDetalhe* (*leitor)());
