#pragma once
// The template designer window ("Gerador de Relatórios"): the report's bands and
// printables in a tree, the chosen printable's place, size, text and pipeline in
// editors, and the first page drawn beside them. Every edit marks the template
// changed; closing a changed template asks "Deseja salvar as alterações?" through the
// Dialogs service (Yes saves through OnSave and closes, No closes, Cancel stays).
#include "platform/report/Template.h"
#include <QtWidgets/QDialog>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

class TRpDesignerWindow : public QDialog {
public:
    explicit TRpDesignerWindow(TRpReport& report, QWidget* parent = nullptr);
    TRpTemplateDesigner& Designer() { return designer_; }
    // The layout's description: the name an unnamed template is saved under.
    QString Description;

    // The printable the editors show (null: none).
    void SelectPrintable(TRpPrintable* p);
    TRpPrintable* Selected() const { return selected_; }
    // Lays the report out again and draws its first page (a layout that cannot be laid
    // out yet, for want of its pipelines, shows why instead).
    void Redraw();
    QString PreviewStatus() const;

    QTreeWidget* Tree;
    QDoubleSpinBox *EdLeft, *EdTop, *EdWidth, *EdHeight;
    QLineEdit *EdText, *EdPipeline;
    QLabel* Preview;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override { close(); }

private:
    void FillTree();
    void ApplyEdits();
    TRpTemplateDesigner designer_;
    TRpPrintable* selected_ = nullptr;
    bool loading_ = false;
    QString status_;
};
