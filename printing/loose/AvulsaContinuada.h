#pragma once
// The continued loose-invoice forms of company 6, Ambreth and AmbrethCP: one table of
// what each form does besides the frame's layout, and the run they share (the
// loose-invoice screen's print dialog first, then the frame's job with the items over
// continued forms).
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/outgoing/FolhasContinuadas.h"
#include <tuple>
#include <vector>

// What the forms do differently besides the frame's layout table.
struct TFormaContinuada {
    TLayoutNotaAvulsa l;
    QString etiqueta; // the change tag of the form's statements
    TRegrasFolhas folhas;
    // items: the columns of a product line (0: not printed)
    int cCodigo = 0, cDescricao = 0, cPeso = 0, cClassificacao = 0, cSituacao = 0, cUnidade = 0, cQuantidade = 0, cUnitario = 0,
        cTotal = 0, cIcms = 0, cIpi = 0, cValorIpi = 0;
    QString formatoAliquota = QStringLiteral("#0"), campoIpi = QStringLiteral("ALIQUOTA_IPI"), campoValorIpi = QStringLiteral("VALOR_IPI");
    int larguraValorIpi = 0;
    // rows whose TIPO is not 'P', of quantity 0 or of a description over 200 characters
    // print as text rows: no values, nothing carried, ten slices of 140
    bool linhasDeTexto = false;
    // the ICMS remarks: from this row (0: below the items, or from row 35 once they
    // reached row 23)
    int linhaObservacoesIcms = 0;
    int linhaCorpo = 35, colunaCorpo = 4;
    int linhaCabecalhoTributos = 51, colunaCabecalhoTributos = 3;
    // the additional remarks: after the tax rows, or on the tax heading's row without them
    int linhaAposTributos = 54, linhaObservacoesSemTributos = 51, colunaObservacoes = 3;
    bool vencimentos = true;
    int linhaCanhoto = 62, colunaCliente = 31, colunaTotal = 96;
    // the form number at the foot of every form
    TPosicaoAvulsa numeroRodape{62, 142};
    // the carrier boxes voided on a continued form: row, column, stars
    std::vector<std::tuple<int, int, int>> anuladas;
};

// The carrier boxes by their first row and the columns of the carrier's name, freight
// code, plate, city, state, species and the two weights.
std::vector<std::tuple<int, int, int>> CaixasAnuladas(int r, int nome, int frete, int placa, int cidade, int uf, int especie, int bruto,
                                                      int liquido);

// Company 6's form; Ambreth's starts from it and AmbrethCP's from Ambreth's.
TFormaContinuada FormaEmpresa6();
TFormaContinuada FormaAmbreth();
// The confirmation, then the form's run.
void ImprimeContinuada(TComponent* owner, TRDprint* impressora, const TFormaContinuada& forma);
