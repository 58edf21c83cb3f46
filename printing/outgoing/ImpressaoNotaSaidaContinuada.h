#pragma once
// The editions whose long invoices go on over continued sheets with carried totals, each
// with the billed-invoice screen by reference (the export table's BilledInvoiceForm kind).
class TF_Nota_Faturada;

// Company 6's own form; the Ambreth edition hands that company's selections to it.
void ImpressaoNotaSaidaEmpresa6(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaAmbreth(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaAmbrethCP(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaTorvisca(TF_Nota_Faturada*& tela);
