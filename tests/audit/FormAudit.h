#pragma once
// What a person meets on a form drawn at its design size: a caption or text cut by its
// control, a radio or check item smaller than its text, a clickable control covered
// where one clicks it, a control outside the visible area of its parent, a grid column
// whose title is wider than the column. Each finding names the control by its path of
// component names, so that a kept finding stays the same from one run to the next.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

class TForm;
class TControl;
class QWidget;

struct FormFinding {
    QString kind;    // "cut", "item", "covered", "outside", "column"
    QString control; // the control's path of names under the form ("pnlTop.B_Grava")
    QString detail;  // what was measured ("\"Situação SVC-AN\" needs 83 px, has 70")
    // The line a kept finding is listed by: kind and control, no figures.
    QString Key() const { return kind + QLatin1Char('\t') + control; }
    QString Line() const { return kind + QLatin1Char('\t') + control + QLatin1Char('\t') + detail; }
};

// Audits the form as it is shown now (the pages that are not current are not seen).
std::vector<FormFinding> AuditShownForm(TForm& form);

// Audits the form with each page of each page control brought forward in turn; a finding
// seen on several pages is reported once.
std::vector<FormFinding> AuditForm(TForm& form);

// The path of component names from the form down to the control.
QString ControlPath(const TControl& c);
