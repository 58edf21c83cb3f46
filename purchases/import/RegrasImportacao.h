#pragma once
// RegrasImportacao: the checks every XML import form makes before its save touches the
// database, written once: the entry and emission dates and the entry category of the header
// (in the forms' order, each with its refusal's text and the field it belongs to), and how two
// totals are compared (to the cent, or to the unit where the form's policy says so). Nothing
// here reads a screen or the database: each form hands in what its edits hold.
#include <QtCore/QString>
#include <optional>

namespace RegrasImportacao {

// The header's field a refusal belongs to (the form puts the focus there).
enum class TCampoCabecalho { Nenhum, DataEntrada, DataEmissao, Categoria };

struct TRecusaCabecalho {
    TCampoCabecalho campo = TCampoCabecalho::Nenhum;
    QString texto;  // the system's text, without the prefix a form may put before it
    explicit operator bool() const { return campo != TCampoCabecalho::Nenhum; }
};

// The entry date must be given and not after today, the emission date given and not after
// today, the category given (0 is none). Dates are day numbers (the date part); an empty
// edit is no value. The first failure in that order is the refusal; none, an empty one.
TRecusaCabecalho ConfereDatasCategoria(std::optional<double> entrada, std::optional<double> emissao, double categoria, double hoje);

// A total as it is compared with another: rounded to the cent, or to the unit.
double ValorComparado(double valor, bool aoCentavo);

// Whether two totals agree once compared so.
bool TotaisConferem(double um, double outro, bool aoCentavo);

// What the user is told when the XML handed to a form is not the document it reads (another
// document, another layout, an NF-e without its protocol): what was expected, by the form's
// caption (which names its layouts), instead of the binding's bare cast error.
QString DocumentoNaoEsperado(bool cte, const QString& formulario);

} // namespace RegrasImportacao
