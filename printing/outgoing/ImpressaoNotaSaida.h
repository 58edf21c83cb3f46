#pragma once
// The outgoing-invoice editions built here, each with the billed-invoice screen by
// reference (the export table's BilledInvoiceForm kind).
class TF_Nota_Faturada;

void ImpressaoNotaSaidaHalderim(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaPemblo(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaParvelo(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaSabulino(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaDremoca(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaLayoutMerovinTresova(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaLayoutMerovinBrusvel(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaMerovin(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaMerovinContinuo(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaMerovinWendaro(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaDovrena(TF_Nota_Faturada*& tela);

// The firm named on the Dremoca form after "RESPONSAVEL PELO ICMS - ": the configuration
// column RESPONSAVEL_ICMS_DREMOCA of NORVA.CONFIG_NORVA when the table has it.
