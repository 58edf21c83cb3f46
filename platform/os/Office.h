#pragma once
// Office documents through LibreOffice run headless ("soffice"), in place of the word
// processor's and spreadsheet program's automation: opening a spreadsheet or a
// document, converting between formats, printing, and filling a template whose
// placeholders are "<<NAME>>". Without LibreOffice every call raises EOfficeError
// with OfficeMissingMessage().
#include "platform/core/Exceptions.h"
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

class EOfficeError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EOfficeError"; }
};

QString OfficeMissingMessage();
// The soffice program: the setting, else NF_SOFFICE, else "soffice"/"libreoffice" on
// the PATH; empty when there is none.
QString OfficeProgram();
void SetOfficeProgram(const QString& path);  // empty: search again
bool OfficeAvailable();
// True when the text part (Writer) is installed beside soffice.
bool OfficeHasWriter();

// Opens in the office suite, detached (a spreadsheet in Calc).
void OpenSpreadsheet(const QString& path);
void OpenOfficeDocument(const QString& path);
// Prints without showing the document: converted to PDF and handed to the printer
// service with its copies (empty printer: the current one).
void PrintOfficeDocument(const QString& path, const QString& printer, int copies = 1);
// Converts into outDir; format is the target extension ("pdf", "odt", "docx", "fodt",
// "xlsx"...). Returns the path of the new file.
QString ConvertOfficeDocument(const QString& input, const QString& format, const QString& outDir,
                              int timeoutMs = 180000);

// The LibreOffice profile the calls run with: a folder of the user's own (cache
// folder), readable by nobody else, so that another user of the machine can neither
// read the documents' traces nor plant settings or macros in it.
QString OfficeProfileFolder();

// A fill: find texts and their replacements, applied in order (any text, not only
// "<<NAME>>" placeholders), and the printing of the result.
struct TOfficeFill {
    QList<QPair<QString, QString>> Replace;
    QString Printer;  // empty: the current printer
    int Copies = 0;   // 0: the filled document is not printed
};

// Fills a template with free pairs and, when copies are asked, prints the result on
// the printer (through a PDF handed to the printer service, with its copies).
void FillOfficeTemplate(const QString& templatePath, const QString& outputPath, const TOfficeFill& fill);

// Fills a template: every "<<NAME>>" (found whatever its case) becomes its value. A flat
// OpenDocument text (.fodt) to .fodt is filled directly; any other pair goes through
// LibreOffice (template to .fodt, filled, then to the output's format). The output
// is written whole or not at all.
void FillOfficeTemplate(const QString& templatePath, const QList<QPair<QString, QString>>& values,
                        const QString& outputPath);
// The text replacement on a flat OpenDocument text: each find text and its
// replacement are XML-escaped, so they match and write the document's visible text.
QString FillFlatOdt(const QString& fodtText, const QList<QPair<QString, QString>>& pairs);
// The "<<NAME>>" pairs of named values (names in capitals).
QList<QPair<QString, QString>> OfficePlaceholders(const QList<QPair<QString, QString>>& values);
