#pragma once
// The Merovin firm's forms. Its editions serve every company from one configured name:
// an invoice of company 4 prints on the Tresova form, one of company 5 on the Brusvel
// form, any other on the edition's own form; each invoice by its own company.
class TEdicaoNotaSaida;
class TF_Nota_Faturada;

// One form: its page set-up (run before the invoice is numbered) and the invoice on it.
struct TLayoutNotaMerovin {
    void (*prepara)(TEdicaoNotaSaida&);
    void (*imprime)(TEdicaoNotaSaida&);
};

TLayoutNotaMerovin LayoutMerovinTresova();
TLayoutNotaMerovin LayoutMerovinBrusvel();

#include <cstddef>

// The titles of the Tresova and Brusvel forms (at most `maximo`, five on Tresova).
void ParcelasMerovin(TEdicaoNotaSaida& e, size_t maximo);
// The second block's row of those forms: date, customer, total and the form number.
void SegundoBlocoCabecalhoMerovin(TEdicaoNotaSaida& e, int linha);

// Prints the selection, each invoice on the form of its company (4 Tresova, 5 Brusvel,
// any other `propria`). When any invoice went to the Tresova or Brusvel form the call
// ends with the silent abort, as the firm's delegated forms always did.
void ExecutaEdicaoMerovin(TF_Nota_Faturada*& tela, TLayoutNotaMerovin propria);
