#pragma once
// What the import forms of supplier documents share: a processed NF-e or CT-e turned into
// one purchase invoice after its items were mapped (DE, the supplier's codes) to the
// company's own (PARA). The forms are twins told apart by the document layouts they read
// and by a few rules of their save; this unit keeps the one engine they run, its data and
// the differences as a policy each form hands to it.
//
// The flags of the module that drive a form without the user (the browser's and the
// shipper-load screen's imports) are one flag under the three names the screens know.
#include "framework/bases/C_DetailGrid5.h"
#include "platform/core/Variant.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include <QtCore/QString>

class TcxDateEdit;
class TcxTextEdit;
class TcxGrid;
class TcxGridDBBandedTableView;
class TcxGridDBTableView;
class TcxGridColumn;
class TcxRadioGroup;
class TLabel;
class TPanel;
class TGroupBox;
class TMemo;
class TSpeedButton;
class TEdit;

// Set while an import is driven by code (the shipper-load CT-e imports): no form of the
// import shows a dialog then, a refusal is raised with its text for the caller's log.
extern bool ImportacaoAutomaticaMultiCTe;
inline bool& ImportacaoAutomatica = ImportacaoAutomaticaMultiCTe;
inline bool& ImportacaoMultiCTe = ImportacaoAutomaticaMultiCTe;

// An import save has just written an invoice (cleared by the browser's and the detail
// window's change commands); closing the new invoice failed.
extern bool NotaGeradaPorXml;
extern bool ImportadaComInconsistencia;

// How one twin form differs where the engine meets it.
struct TPoliticaImportacaoDePara {
    QString Caption;
    // The save's handler wraps every failure after the transaction opened with this
    // text before the caught one; with NumeroNaFalha the document number and " - " follow.
    QString PrefixoFalha;
    bool NumeroNaFalha = false;
    // Titles and distribution are compared to the cent (true) or to the whole unit.
    bool ComparaAoCentavo = true;
};

// The third form's policy (NF-e 4.00, CT-e 3.00).
TPoliticaImportacaoDePara PoliticaImportacaoV3();

// A document value as the document writes it ("1234.56", "1234") read as a number,
// whatever the machine's locale; `padrao` when it is not one.
double ValorDocumento(const QString& texto, double padrao = 0);
// The same, failing with the conversion error on a text that is not a number.
double ValorDocumentoExigido(const QString& texto);
// The schema date ("2026-12-19T10:00:00-03:00") as "dd/mm/yyyy"; "//" when absent.
QString DataDocumento(const QString& texto);
// The DE code of an IPI situation: its "." characters removed and zeros on the left to
// three characters ("52" gives "052", "" gives "000").
QString CodigoIpiDe(const QString& cst);
