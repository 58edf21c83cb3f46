#pragma once
// The editions that print the invoices of the screen's typed key list (clausula_in) or
// pick their form by company, each with the billed-invoice screen by reference (the
// export table's BilledInvoiceForm kind).
class TF_Nota_Faturada;

// The Kabreno form: 66 lines of 80 columns at 17 characters per inch on the screen's
// second printer component, all invoices of clausula_in in one job after the set-up
// dialog, items over continued sheets of 18 counted lines (17 once a total was carried).
void ImpressaoNotaSaidaKabreno(TF_Nota_Faturada*& tela);
