#pragma once
// The duplicata editions: one routine per customer's pre-printed form, called through the
// export that NORVA.CONFIG_NORVA.imprime_duplicata names, with the billed-invoice form.
//
// Gramolt, Dremoca and Sabulino write a text file (36 lines per duplicata) that goes to
// the port "PRN" through the port service; Rudelva and Lisquena print cell by cell on the
// form's RDPrintDup, one job per duplicata.
//
// The invoices of the run are those the calling command put under key 1 of
// NORVA.CLAUSULA_IN. The editions that select by key 0 (the text files, Lisquena's
// butcher branch) fill key 0 again from key 1 first, so invoices of an earlier run left
// under key 0 are neither printed nor marked; Rudelva puts under key 2 the titles of
// key 1's invoices.
#include "shell/editions/EditionRegistry.h"
#include <QtCore/QString>
#include <QtCore/QStringList>

class TDataSet;
class TQuery;

EditionFunction<EditionKind::BilledInvoiceForm> ImpressaoDuplicataGramolt;
EditionFunction<EditionKind::BilledInvoiceForm> ImpressaoDuplicataDremoca;
EditionFunction<EditionKind::BilledInvoiceForm> ImpressaoDuplicataSabulino;
EditionFunction<EditionKind::BilledInvoiceForm> ImpressaoDuplicataRudelva;
EditionFunction<EditionKind::BilledInvoiceForm> ImpressaoDuplicataLisquena;

// ---- shared steps of the duplicata editions -------------------------------------------
// The port the text-file duplicatas go to.
inline const QString kPortaDuplicata = QStringLiteral("PRN");

// Key 0 of NORVA.CLAUSULA_IN becomes exactly the invoices under key 1 (the run's own).
void RenovaChaveZeroDuplicatas();
// Key 2 becomes the receivable titles of the invoices under key 1.
void PreencheChaveTitulosDuplicatas();

// Marks a title's duplicata printed: 'G' becomes 'I'; any other situation is kept.
// A key of 0 or less (a duplicata made from payment terms, without a title) marks nothing.
void MarcaDuplicataImpressa(double sequencialTituloReceber);

// The amount in words of the billed-invoice form's Extenso1 for valor, stored in the
// form's extenso and cut into texto1..texto3 (each `largura` characters from
// 1, 1 + largura, 1 + 2 * largura).
class TF_Nota_Faturada;
void ExtensoEmFatias(TF_Nota_Faturada& form, double valor, int largura, const QString& sufixo = QString());

// The form a duplicata export received; a clear error when the caller passed none.
TF_Nota_Faturada& FormularioDuplicata(TF_Nota_Faturada* form);
// "16 DE DEZEMBRO DE 2026": the day, the month's name upper-cased and the year.
struct DataHoraDecomposta;
QString DataPorExtensoDuplicata(const DataHoraDecomposta& d);

// A date column as "dd/mm/yyyy" (empty for null); any time part is left out.
QString TextoData(const TDataSet& ds, const QString& campo);
// The tax number masks of the dot-matrix editions: digits only, read as a number,
// completed with leading zeros (14 / 11) and marked; stored back into texto. A text
// without any digit raises EConvertError.
QString MascaraCNPJ(QString& texto);
QString MascaraCPF(QString& texto);

// The duplicata query of the text-file editions: the SQL given, then the key-0 line and
// the order by invoice number; opened.
void AbreDuplicatasChaveZero(TQuery& q, const QString& sql);

// The statements the editions build themselves (kept here so that they can be checked).
const QStringList& SqlDuplicataSabulino();
const QStringList& SqlDuplicataRudelva();
const QStringList& SqlObservacaoTituloRudelva();
const QStringList& SqlPropriedadeRuralRudelva();
const QStringList& SqlAcordoComercialRudelva();
const QStringList& SqlIndiceDuplicataLisquena();
