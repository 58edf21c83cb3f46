#pragma once
// Stored report templates. A template is the report's layout (page, bands and their
// printables, with the names of the data pipelines they read) in our own text
// format: UTF-8 JSON whose first member names the format and its version,
//   {"format": "norva-report", "version": 1, "name": ..., "page": {...}, "bands": [...]}
// (platform/README.md describes every member). Events are code: a caller attaches
// them after loading, finding bands and printables by name.
//
// Templates made by the original report tool (its binary stream, "TPF0...", or its
// text form, "object ppReport...") are not read: loading one raises EReportError
// naming the template, so the row can be converted (see the migration path in the
// architecture notes) instead of printing something else.
#include "platform/report/Report.h"
#include <QtCore/QByteArray>
#include <functional>

constexpr int kRpTemplateVersion = 1;

QByteArray RpSaveTemplate(const TRpReport& report);
// Replaces the report's bands and page with the template's. templateName is for the
// messages (the row's name).
void RpLoadTemplate(TRpReport& report, const QByteArray& text, const QString& templateName);
// True for the bytes of a template in the original tool's formats.
bool RpIsLegacyTemplate(const QByteArray& bytes);

// Templates kept in a table column, found by their name column: the layouts of
// printed invoices (NORVA_FIS.LAYOUT_NOTA_FISCAL.LAYOUT by DESCRICAO) and the report
// models (NORVA.MODELO_DOCUMENTO.MODELO by DESCRICAO). Statements go through the
// database name given; the table and columns are this program's constants, checked
// as plain identifiers.
class TRpTemplateStore {
public:
    TRpTemplateStore(QString table, QString nameField, QString templateField, QString databaseName = QStringLiteral("Data_Base"));
    static TRpTemplateStore LayoutNotaFiscal();
    static TRpTemplateStore ModeloDocumento();

    // Loads the named row's template into the report. False when the row's template is
    // empty (the report is left with no bands, a new template); raises when there is
    // no such row or the template is in the original tool's format.
    bool Load(TRpReport& report, const QString& name) const;
    // Writes the report's template into the named row (the row must exist: templates
    // are saved into their layout's row, never inserted).
    void Save(const TRpReport& report, const QString& name) const;

private:
    QString table_, nameField_, templateField_, databaseName_;
};

// The designer's close: a changed template asks "Deseja salvar as alterações?"
// (Yes/No/Cancel). Yes saves (OnSave) and closes, No closes without saving, Cancel
// keeps the designer open. The question goes through the Dialogs service the caller
// hands in (Ask), so screens and tests answer it their way.
enum TRpCloseAnswer { rcaYes, rcaNo, rcaCancel };

class TRpTemplateDesigner {
public:
    explicit TRpTemplateDesigner(TRpReport& report) : report_(report) {}
    TRpReport& Report() const { return report_; }
    // The template's name: given the layout's description when it has none.
    QString TemplateName;
    bool Modified() const { return modified_; }
    // Every edit the designer makes on the report marks it changed.
    void Changed() { modified_ = true; }
    std::function<TRpCloseAnswer(const QString& question)> Ask;
    std::function<void(TRpReport&, const QString& name)> OnSave;
    // True when the designer may close.
    bool CloseQuery(const QString& description);

private:
    TRpReport& report_;
    bool modified_ = false;
};
