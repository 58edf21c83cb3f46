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
// Prints without showing the document (soffice -pt).
void PrintOfficeDocument(const QString& path, const QString& printer);
// Converts into outDir; format is the target extension ("pdf", "odt", "docx", "fodt",
// "xlsx"...). Returns the path of the new file.
QString ConvertOfficeDocument(const QString& input, const QString& format, const QString& outDir,
                              int timeoutMs = 180000);

// Fills a template: every "<<NAME>>" (name in capitals) becomes its value. A flat
// OpenDocument text (.fodt) to .fodt is filled directly; any other pair goes through
// LibreOffice (template to .fodt, filled, then to the output's format). The output
// is written whole or not at all.
void FillOfficeTemplate(const QString& templatePath, const QList<QPair<QString, QString>>& values,
                        const QString& outputPath);
// The text replacement on a flat OpenDocument text (values XML-escaped).
QString FillFlatOdt(const QString& fodtText, const QList<QPair<QString, QString>>& values);
