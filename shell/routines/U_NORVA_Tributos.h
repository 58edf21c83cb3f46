#pragma once
// Per-item tax computations of purchase invoices (the item's share of the invoice's
// discount and accessory expenses, its ICMS base and value), shared by the item window
// and the XML import forms so that keyed and imported invoices come out the same, and
// the small tax look-ups those screens use.
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include <QtCore/QString>

// The values of one computation. Null values of the caller count as 0.
struct TValoresICMSItemEntrada {
    double Aliquota = 0;          // in/out: ICMS rate in percent (0 for an untaxed item)
    double Reducao = 0;           // in/out: reduction of the base in percent
    double Base = 0;              // in/out: ICMS base
    double ValorMercadoria = 0;
    double DescontoItem = 0;
    double ValorPauta = 0;        // the item at the official list price, 0 when none
    int ModalidadeICMS = 0;       // 1: the list price
    double ValorIPIBase = 0;      // the IPI when it is part of the base
    double ValorFrete = 0;
    double DescontosNota = 0;     // the invoice's total discount
    double DespesasNota = 0;      // the invoice's total accessory expenses
    double TotalProdutosNota = 0; // products plus services of the invoice
    int TipoTributacao = 0;       // 1: taxed
    int CST090 = 0;               // 1: situation "090" on a transfer or special-regime category
    double PercentualDiferido = 0;
    int NaoConsideraDesconto = 0; // 1: the invoice discount is not deducted from the base
    int AtualizaBase = 0;         // 1: recompute a base that is already set
    int CalculaValor = 0;         // 1: compute the ICMS value
    int AjustaRateio = 0;         // 1: move the rounding remainder of the shares to the largest item
    double Nota = 0;              // sequencial_nota_entrada
    double Item = 0;              // sequencial_item_entrada
    double DescontoRateado = 0;   // out
    double DespesasRateadas = 0;  // out
    double ValorICMS = 0;         // out (set only when CalculaValor is 1)
};

// Fills the shares and the ICMS value and may change the rate, reduction and base.
// An invoice with a discount or expenses but no products total is refused with a
// message (there is nothing to apportion them over).
void CalculaICMSItemEntrada(TValoresICMSItemEntrada& valores);

// Adds the rounding remainders of the invoice's discount and expense shares to this
// item's shares when it is the invoice's largest item.
void AjustaRateioItemEntrada(double& desconto, double& despesas, double valorItem, double descontosNota,
                             double despesasNota, double item, double nota);

// The ST operation code of a nature of operation: without ST when the tax value is 0.
// `tipos` is a fixed SQL list of the calling code ("'DE','FE'"), never user input.
Variant BuscaOperacaoSTDief(const QString& tipos, double valorImposto, double natureza);
// Single-phase taxation of a tax situation (codes ending in 02, 15, 53 or 61 flagged so).
bool TributacaoMonofasica(const QString& situacao);
int ProdutoTributacaoMonofasica(const QString& tipo, double produto);
QString UnidadeTributavelProduto(double produto);
// Ad-rem rate and blend index of the fuel rule of a material on an entry date; both 0
// when no rule applies.
void BuscaAdRemICMS(double& adRem, double& indice, double material, TDateTime dataEntrada);
