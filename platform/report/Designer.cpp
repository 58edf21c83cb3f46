/*
 * Ties a tree of bands and printables to six editors and a preview of the first page, all working
 * on the report held by designer_. A tree item carries a raw pointer to its printable; choosing it
 * runs SelectPrintable, which loads the editors while loading_ is set. A change in an editor runs
 * ApplyEdits, which writes the values back, marks the template changed and calls Redraw to prepare
 * the report again. The free functions map each kind of printable to the single text and pipeline
 * name the editors show, and their read and write halves must stay in step.
 */
#include "platform/report/Designer.h"
#include "platform/report/BarCode.h"
#include "platform/ui/Dialogs.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace {
// The names are UTF-8 bytes, which FillTree decodes with fromUtf8. A value outside the listed ones
// gives an empty name.
const char* NomeTipoBanda(TRpBandType t)
{
    switch (t) {
    case rbTitle: return "Título";
    case rbPageHeader: return "Cabeçalho";
    case rbColumnHeader: return "Cabeçalho de colunas";
    case rbGroupHeader: return "Grupo";
    case rbDetail: return "Detalhe";
    case rbSubDetail: return "Sub-detalhe";
    case rbGroupFooter: return "Rodapé do grupo";
    case rbPageFooter: return "Rodapé";
    case rbSummary: return "Resumo";
    case rbChild: return "Faixa filha";
    }
    return "";
}

// The text the editor shows and changes for each kind of printable.
QString TextoDoItem(const TRpPrintable* p)
{
    // The first cast that succeeds wins, so TRpDBMemo is tested before TRpMemo: an object that is
    // both shows its field name and not its lines. TextoParaItem tests in the same order.
    if (auto* x = dynamic_cast<const TRpLabel*>(p)) return x->Caption;
    if (auto* x = dynamic_cast<const TRpDBText*>(p)) return x->DataField;
    if (auto* x = dynamic_cast<const TRpExpr*>(p)) return x->Expression;
    if (auto* x = dynamic_cast<const TRpDBMemo*>(p)) return x->DataField;
    // The lines share one edit line with "|" between them: the lines A and B show as A|B, and
    // TextoParaItem splits them there again.
    if (auto* x = dynamic_cast<const TRpMemo*>(p)) return x->Lines.join(QStringLiteral("|"));
    // A bar code shows its field name when it has one, else its fixed value. TextoParaItem makes
    // the same choice, so the text goes back to the member it was read from.
    if (auto* x = dynamic_cast<const TRpBarCode*>(p)) return x->DataField.isEmpty() ? x->Data : x->DataField;
    if (auto* x = dynamic_cast<const TRpSysData*>(p)) return x->Text;
    return QString();
}

// Inverse of TextoDoItem. A printable of another kind has no text here and is left unchanged, so
// ApplyEdits can call this for whatever is selected.
void TextoParaItem(TRpPrintable* p, const QString& t)
{
    if (auto* x = dynamic_cast<TRpLabel*>(p)) x->Caption = t;
    else if (auto* x = dynamic_cast<TRpDBText*>(p)) x->DataField = t;
    else if (auto* x = dynamic_cast<TRpExpr*>(p)) x->Expression = t;
    else if (auto* x = dynamic_cast<TRpDBMemo*>(p)) x->DataField = t;
    else if (auto* x = dynamic_cast<TRpMemo*>(p)) x->Lines = t.split(QLatin1Char('|'));
    else if (auto* x = dynamic_cast<TRpBarCode*>(p)) (x->DataField.isEmpty() ? x->Data : x->DataField) = t;
    else if (auto* x = dynamic_cast<TRpSysData*>(p)) x->Text = t;
}

QString PipelineDoItem(const TRpPrintable* p)
{
    if (auto* x = dynamic_cast<const TRpDBText*>(p)) return x->DataPipelineName;
    if (auto* x = dynamic_cast<const TRpExpr*>(p)) return x->DataPipelineName;
    if (auto* x = dynamic_cast<const TRpDBMemo*>(p)) return x->DataPipelineName;
    if (auto* x = dynamic_cast<const TRpBarCode*>(p)) return x->DataPipelineName;
    return QString();
}

// Stores only the name. The source itself is looked up when Prepare binds the pipelines, so a new
// name takes effect at the next Redraw.
void PipelineParaItem(TRpPrintable* p, const QString& n)
{
    if (auto* x = dynamic_cast<TRpDBText*>(p)) x->DataPipelineName = n;
    else if (auto* x = dynamic_cast<TRpExpr*>(p)) x->DataPipelineName = n;
    else if (auto* x = dynamic_cast<TRpDBMemo*>(p)) x->DataPipelineName = n;
    else if (auto* x = dynamic_cast<TRpBarCode*>(p)) x->DataPipelineName = n;
}

// The spin box keeps values within 0 to 2000 and to hundredths of a millimetre, the unit
// printables are placed in.
QDoubleSpinBox* EditorMm(QWidget* parent)
{
    auto* e = new QDoubleSpinBox(parent);
    e->setRange(0, 2000);
    e->setDecimals(2);
    e->setSuffix(QStringLiteral(" mm"));
    return e;
}
}  // namespace

TRpDesignerWindow::TRpDesignerWindow(TRpReport& report, QWidget* parent) : QDialog(parent), designer_(report)
{
    setWindowTitle(QStringLiteral("Gerador de Relatórios"));
    Tree = new QTreeWidget(this);
    Tree->setHeaderLabels({QStringLiteral("Faixas e itens")});
    EdLeft = EditorMm(this);
    EdTop = EditorMm(this);
    EdWidth = EditorMm(this);
    EdHeight = EditorMm(this);
    EdText = new QLineEdit(this);
    EdPipeline = new QLineEdit(this);
    Preview = new QLabel(this);
    Preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* rolagem = new QScrollArea(this);
    rolagem->setWidget(Preview);
    rolagem->setWidgetResizable(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Esquerda"), EdLeft);
    form->addRow(QStringLiteral("Topo"), EdTop);
    form->addRow(QStringLiteral("Largura"), EdWidth);
    form->addRow(QStringLiteral("Altura"), EdHeight);
    form->addRow(QStringLiteral("Texto / campo"), EdText);
    form->addRow(QStringLiteral("Pipeline"), EdPipeline);
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(Tree, 1);
    esquerda->addLayout(form);
    auto* tudo = new QHBoxLayout(this);
    tudo->addLayout(esquerda, 1);
    tudo->addWidget(rolagem, 2);

    // Band rows store no pointer, so value<void*>() gives null for them and the editors go blank
    // and disabled, just as when no row is current.
    QObject::connect(Tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* it, QTreeWidgetItem*) {
        SelectPrintable(it ? static_cast<TRpPrintable*>(it->data(0, Qt::UserRole).value<void*>()) : nullptr);
    });
    for (QDoubleSpinBox* e : {EdLeft, EdTop, EdWidth, EdHeight})
        QObject::connect(e, &QDoubleSpinBox::valueChanged, this, [this](double) { ApplyEdits(); });
    // textEdited fires for the user's typing only and not for setText, unlike valueChanged above,
    // which also fires when SelectPrintable sets a spin box.
    for (QLineEdit* e : {EdText, EdPipeline})
        QObject::connect(e, &QLineEdit::textEdited, this, [this](const QString&) { ApplyEdits(); });
    FillTree();
    SelectPrintable(nullptr);
    Redraw();
}

// The items keep raw pointers to printables the bands own, so the tree has to be filled again
// before a destroyed printable's row can be chosen. A printable without a name is listed by its
// text.
void TRpDesignerWindow::FillTree()
{
    Tree->clear();
    for (const auto& b : designer_.Report().Bands()) {
        auto* nb = new QTreeWidgetItem(Tree, {QString::fromUtf8(NomeTipoBanda(b->BandType)) +
                                              (b->Name.isEmpty() ? QString() : QStringLiteral(" ") + b->Name)});
        for (const auto& p : b->Printables()) {
            auto* np = new QTreeWidgetItem(nb, {p->Name.isEmpty() ? TextoDoItem(p.get()) : p->Name});
            np->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(p.get())));
        }
    }
    Tree->expandAll();
}

void TRpDesignerWindow::SelectPrintable(TRpPrintable* p)
{
    selected_ = p;
    // Each setValue below can fire valueChanged. Without this flag, setting EdLeft would run
    // ApplyEdits at once and write the previous printable's top, width, height and texts into the
    // new one.
    loading_ = true;
    for (QWidget* e : std::initializer_list<QWidget*>{EdLeft, EdTop, EdWidth, EdHeight, EdText, EdPipeline}) e->setEnabled(p != nullptr);
    EdLeft->setValue(p ? p->Left : 0);
    EdTop->setValue(p ? p->Top : 0);
    EdWidth->setValue(p ? p->Width : 0);
    EdHeight->setValue(p ? p->Height : 0);
    EdText->setText(p ? TextoDoItem(p) : QString());
    EdPipeline->setText(p ? PipelineDoItem(p) : QString());
    loading_ = false;
}

// Writes all six editors back whichever one changed, which is right only while they hold the
// selected printable's values; SelectPrintable sees to that.
void TRpDesignerWindow::ApplyEdits()
{
    if (loading_ || !selected_) return;
    selected_->Left = EdLeft->value();
    selected_->Top = EdTop->value();
    selected_->Width = EdWidth->value();
    selected_->Height = EdHeight->value();
    TextoParaItem(selected_, EdText->text());
    PipelineParaItem(selected_, EdPipeline->text().trimmed());
    designer_.Changed();
    Redraw();
}

// Runs a full Prepare, so event handlers and data are gone through on every edit. The label ends
// up with either the picture or the message in status_, and status_ is empty after a successful
// drawing.
void TRpDesignerWindow::Redraw()
{
    TRpReport& r = designer_.Report();
    try {
        if (r.Prepare() > 0) {
            // At 60 dots per inch an A4 portrait page becomes a picture of 496 by 702 pixels.
            Preview->setPixmap(QPixmap::fromImage(r.PageImage(1, 60)));
            status_.clear();
        } else {
            Preview->clear();
            status_ = QStringLiteral("O relatório não tem páginas.");
        }
    } catch (const Exception& e) {
        Preview->clear();
        status_ = e.Message();
    }
    if (!status_.isEmpty()) Preview->setText(status_);
}

QString TRpDesignerWindow::PreviewStatus() const { return status_; }

void TRpDesignerWindow::closeEvent(QCloseEvent* e)
{
    // An Ask set beforehand through Designer() is kept; the message box is only the default.
    if (!designer_.Ask)
        designer_.Ask = [](const QString& q) {
            const int r = MessageDlg(q, mtConfirmation, mbYesNoCancel);
            // Anything other than Yes or No counts as Cancel, so the window stays open.
            return r == mrYes ? rcaYes : r == mrNo ? rcaNo : rcaCancel;
        };
    if (designer_.CloseQuery(Description)) e->accept();
    else e->ignore();
}
