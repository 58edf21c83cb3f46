#pragma once
// The Halderim, Pemblo and Parvelo loose-invoice forms: one routine, each form with its own
// places. One page per invoice; a selection of company 3 goes whole to the Nesquilo form.
#include "printing/loose/EdicaoNotaAvulsa.h"

struct TFormaHalderim {
    TLayoutNotaAvulsa layout;
    // the rows of the first four titles' number, due date and value (columns 59, 85, 113, 139)
    int linhaTitulo = 26, linhaVencimento = 28, linhaValor = 29;
    // the first row of the additional remarks (column 12, six rows of 70)
    int linhaObservacoes = 79;
    // the tax summary's heading row (column 97), its rows below it (0: no tax summary)
    int linhaCabecalhoTributos = 78;
};

// The places of each form.
TFormaHalderim FormaHalderim();
TFormaHalderim FormaPemblo();
TFormaHalderim FormaParvelo();
// A selection of company 3 (by its highest company) goes to the Nesquilo form, then the
// silent abort; a selection mixing company 3 with others is refused.
void DelegaEmpresa3Halderim(TComponent* owner, TRDprint* impressora);
// The whole run on a form.
void ImprimeHalderim(TComponent* owner, TRDprint* impressora, const TFormaHalderim& forma);
