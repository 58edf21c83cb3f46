#pragma once
// The editions that print the invoices of the screen's typed key list (clausula_in) or
// pick their form by company, each with the billed-invoice screen by reference (the
// export table's BilledInvoiceForm kind).
class TF_Nota_Faturada;

// The Kabreno form: 66 lines of 80 columns at 17 characters per inch on the screen's
// second printer component, all invoices of clausula_in in one job after the set-up
// dialog, items over continued sheets of 18 counted lines (17 once a total was carried).
void ImpressaoNotaSaidaKabreno(TF_Nota_Faturada*& tela);

// The Merovin firm's Colbera plant form: 88 lines of 165 columns, one job per invoice, the
// amount in words beside six instalments, items over continued pages of 25 lines (24 after
// the carried total). A run whose focused invoice is of company 4 or 5 is handed whole to
// the Tresova or Brusvel form, whatever the companies of the selected invoices.
void ImpressaoNotaSaidaMerovinColbera(TF_Nota_Faturada*& tela);

// The Vistrano form: 72 lines of 83 columns, one job per invoice on the port of its
// billing type and always through the preview, the invoice's own number, items eleven to
// a sheet with the running total carried; an invoice not yet printed is marked printed
// only when its job reached the printer.
void ImpressaoNotaSaidaVistrano(TF_Nota_Faturada*& tela);

// The Lisquena form: 66 lines of 80 columns at 12 characters per inch on the screen's
// third printer component, all invoices of clausula_in in one job after the set-up dialog,
// each numbered in a transaction of its own (a reprint keeps its number), items over pages
// of 16 counted lines (15 after the brought-forward line), the packaging declaration and
// the after-print block that marks the invoice and stamps its number on the lots' entries.
void ImpressaoNotaSaidaLisquena(TF_Nota_Faturada*& tela);
