#pragma once
// What the return forms share whose item lines come from the sales order behind each
// returned invoice and run over continued sheets (Torvisca, Vistrano): the edition's
// columns and item statement, the sheets with their carry lines, what a row carries, the
// customer's document and registration on the head, the voided boxes of a closed sheet and
// the item loop. Each form gives its places, its head, its rows and its last sheet.
#include "printing/outgoing/FolhasContinuadas.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include <tuple>
#include <vector>

class TDevolucaoPedidoFolhas {
public:
    TDevolucaoPedidoFolhas(TEdicaoNotaDevolucao& e, const TRegrasFolhas& regras);
    virtual ~TDevolucaoPedidoFolhas();

    // The head, every item row over as many sheets as they take, the last sheet.
    void Imprime();

    // The edition's columns, its items from the sales order in `ordem` and the state it
    // marks (SITUACAO).
    static void Configura(TEdicaoNotaDevolucao& e, const QString& ordem);
    // Sheets of `capacidade` rows from the line after `linhaInicial`, `reducaoTransporte`
    // fewer once a carried-in line was printed, counted as the rows over the capacity and
    // changed after a full last row too; the carry lines "A TRANSPORTAR" and
    // "DE TRANSPORTE", each with 43 dots, at column 8.
    static TRegrasFolhas Regras(int capacidade, int reducaoTransporte, int linhaInicial);

    // The voided boxes of a closed sheet: at each of `colunas` on each of `linhas` a box of
    // `n` asterisks, then the `outras` (row, column, asterisks).
    static std::vector<std::tuple<int, int, int>> Caixas(std::initializer_list<int> linhas, std::initializer_list<int> colunas, int n,
                                                         std::initializer_list<std::tuple<int, int, int>> outras);

protected:
    // What a row carries: its VALOR_TOTAL_PRODUTO, a product's total and a discount line's
    // value alike (the forms add the discount to the carried total); the SUFRAMA line,
    // without one, nothing.
    static double Transportado(const TQuery& q);
    // The form number in six digits.
    QString Numero() const;
    bool Estrangeiro() const;
    // The customer's CNPJ/CPF masked by its person kind; "00.000.000/0000-00" for a
    // foreign one.
    QString DocumentoCliente() const;
    // The customer's state registration; "ISENTO" for a foreign one.
    QString InscricaoCliente() const;
    // Boxes (row, column, asterisks) of a closed sheet.
    void Anula(const std::vector<std::tuple<int, int, int>>& caixas);

    virtual void Cabecalho() = 0;
    virtual void Linha(const TQuery& q, int linha) = 0;
    // A full sheet `folha` of `folhas` closes: its voided boxes and foot (the new page and
    // the head follow).
    virtual void FechaFolha(int folha, int folhas) = 0;
    // After the rows' carried values are read, before the first row.
    virtual void AntesDasLinhas(TQuery&) {}
    virtual void UltimaFolha() = 0;

    TEdicaoNotaDevolucao& e_;
    TFolhasContinuadas folhas_;
};
