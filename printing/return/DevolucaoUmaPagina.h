#pragma once
// The one-page return forms after the print dialog with the incoming invoice's ICMS entries
// (FenwuloNorte, Dremoca): one table of where each puts the number, the item columns, the
// remark rows, the volumes and the entries; the frame's head, totals and carrier blocks
// from its layout. The item rows are not limited: a long return runs on down the form.
#include "printing/return/EdicaoNotaDevolucao.h"

struct TFormaUmaPagina {
    TLayoutNotaDevolucao l;
    // The number follows the incoming invoice's SITUACAO ('I' keeps the entry number) and so
    // does the mark: none for the statuses listed, so every number drawn is recorded.
    QStringList semMarcaEntrada{QStringLiteral("I")};
    // the form number as its plain digits, twice
    TPosicaoDevolucao numero1, numero2;
    // items from this row: code (0: none), description (and its width), weight, tax
    // situation, unit, quantity, unit value, total, ICMS rate (and its pattern)
    int primeiraLinha = 22;
    int codigo = 0, descricao = 0, larguraDescricao = 53, peso = 0, situacao = 0, unidade = 0, quantidade = 0, unitario = 0, total = 0,
        aliquota = 0;
    QString formatoAliquota = QStringLiteral("#0.0");
    // the return's remark: whole on the first row up to 120 characters, else 150 there and
    // the rest on the next row up to `larguraObservacao2`
    TPosicaoDevolucao observacao;
    int larguraObservacao2 = 150;
    // volumes: count, species, the two weights in "###.000"
    TPosicaoDevolucao volumes, especie, pesoBruto, pesoLiquido;
    // the ICMS entries' heading
    TPosicaoDevolucao icms;
};

// The confirmation (cancelled: no job, nothing written), then every selected return on its
// page, numbered under the sequence's lock by the return's own status.
void ImprimeDevolucaoUmaPagina(TComponent* owner, TRDprint* impressora, const TFormaUmaPagina& forma);
