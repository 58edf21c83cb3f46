#pragma once
// The continued return forms of company 6, Ambreth, AmbrethCP and Gorlanta: the user
// confirms the caller's print dialog first; a return's item-query rows (goods, discount
// and body-remark rows alike) run over as many forms as they need, each full form closed
// with "A TRANSPORTAR", its boxes voided and its footer "Folha nn / nn - Continua...", the
// next one opened with the head and "DE TRANSPORTE". The totals, carrier, volumes and
// returned invoices go on the last form, with "Folha nn / nn" when there are several. The
// folio restarts with every return.
#include "printing/outgoing/FolhasContinuadas.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include <functional>
#include <tuple>
#include <vector>

// What one continued form does besides the frame's layout table.
struct TFormaDevolucaoContinuada {
    TLayoutNotaDevolucao l;
    QString etiqueta; // the change tag of the form's statements
    TColunasDevolucao colunas;
    TItensDevolucao itens;
    bool propriedadeEtiquetada = false;
    TEdicaoNotaDevolucao::TEtiquetaBloco etiquetaBloco = TEdicaoNotaDevolucao::TEtiquetaBloco::todas;
    TEdicaoNotaDevolucao::TNumeracao numeracao = TEdicaoNotaDevolucao::TNumeracao::notaEntrada;
    const char* campoSituacao = "SITUACAO_DEVOLUCAO";
    const char* campoMarca = "SITUACAO";
    TRegrasFolhas folhas;

    // the firm's name in the brand box of the volumes row (row 0: none)
    TPosicaoDevolucao marca;
    QString nomeMarca = QStringLiteral("AMBRETH");
    // the foot of a continued form: the authorisation text, the voided boxes (row, column,
    // stars), the folio line and the form number
    TPosicaoDevolucao autorizacao;
    std::vector<std::tuple<int, int, int>> anuladas;
    TPosicaoDevolucao folha;
    TPosicaoDevolucao numeroRodape;

    // the issue date on a continued form's head (row 0: where the first form has it)
    TPosicaoDevolucao emissaoSeguinte;
    // Gorlanta's own blocks: the product row at the current row, what the last form adds
    // after the volumes, what every form's foot adds.
    std::function<void(TEdicaoNotaDevolucao&)> produto;
    std::function<void(TEdicaoNotaDevolucao&)> ultimaFolha;
    std::function<void(TEdicaoNotaDevolucao&)> rodape;
};

// The voided totals boxes (two rows of five cells of six stars) and the carrier and volume
// boxes from the carrier's first row: name 16, freight 2, plate 8, document 8; address 16,
// city 16, state 3, registration 9; volumes 3, species 5 and two weights of 7.
std::vector<std::tuple<int, int, int>> CaixasAnuladasDevolucao(int totais1, int totais2, int r, int nome, int frete, int placa,
                                                                int cidade, int uf, int volumes, int especie, int bruto, int liquido);

// Company 6's layout, the model of the others.
TFormaDevolucaoContinuada FormaDevolucaoEmpresa6();
TFormaDevolucaoContinuada FormaDevolucaoAmbreth();
TFormaDevolucaoContinuada FormaDevolucaoGorlanta();

// The confirmation (cancelled: no job, nothing written), then the form's run.
void ImprimeDevolucaoContinuada(TComponent* owner, TRDprint* impressora, const TFormaDevolucaoContinuada& forma);
