#pragma once
// The Merovin firm's forms. Its editions serve every company from one configured name:
// the company of the invoice on which the screen's list stands sends the whole selection
// to the Tresova form (4), the Brusvel form (5) or the edition's own form.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include <cstddef>

// One form: its page set-up (run before the invoice is numbered) and the invoice on it.
struct TLayoutNotaMerovin {
    void (*prepara)(TEdicaoNotaSaida&);
    void (*imprime)(TEdicaoNotaSaida&);
};

// The titles of the Tresova and Brusvel forms (at most `maximo`, five on Tresova).
void ParcelasMerovin(TEdicaoNotaSaida& e, size_t maximo);
// The second block's row of those forms: date, customer, total and the form number.
void SegundoBlocoCabecalhoMerovin(TEdicaoNotaSaida& e, int linha);

// The focused invoice's company 4 prints the selection on the Tresova form, 5 on the
// Brusvel form, and the call then ends with the silent abort; any other returns at once.
void DelegaFormularioMerovin(TF_Nota_Faturada*& tela);
// The same by a company already read.
void DelegaFormularioMerovin(TF_Nota_Faturada*& tela, double empresa);
// Prints the selection on the form of the focused invoice's company (4 Tresova, 5 Brusvel,
// any other `propria`). After the Tresova or Brusvel form the call ends with the silent
// abort, as the firm's delegated forms always did.
void ExecutaEdicaoMerovin(TF_Nota_Faturada*& tela, TLayoutNotaMerovin propria);
// A reprint takes the running number and its titles are renumbered (the firm's forms).
TEdicaoNotaSaida::TRegrasGravacao RegrasMerovin();
