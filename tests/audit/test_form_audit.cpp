// The form audit's detectors on small forms: each fault a person meets is reported once,
// naming the control, and a form where everything fits reports nothing.
#include "audit/FormAudit.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

// A 400 by 200 form that a test fills through Add and then runs through Audit. Every test or case
// makes its own instance, so control names and findings from one never mix with those of another.
struct SmallForm {
    SmallForm()
    {
        form.Name(QStringLiteral("F_Pequena"));
        form.SetBounds(0, 0, 400, 200);
    }
    // The form owns every control, whatever its parent, so all of them go away with it. A null
    // parent places the control directly on the form; otherwise r is relative to the given parent.
    template <class T> T* Add(const char* name, TWinControl* parent, QRect r, const QString& caption = QString())
    {
        auto* c = new T(&form);
        c->Name(QString::fromLatin1(name));
        c->Parent(parent ? parent : &form);
        // An auto-sizing label would grow to its caption, and a label that is too small could not
        // be built. The compile-time test keeps this call away from types that are not labels.
        if constexpr (std::is_base_of_v<TCustomLabel, T>) c->AutoSize(false);
        c->SetBounds(r.x(), r.y(), r.width(), r.height());
        if (!caption.isEmpty()) c->Caption(caption);
        return c;
    }
    std::vector<QString> Audit()
    {
        // The form is shown and its pending events run first, so the audit measures controls that
        // are visible and laid out.
        form.Widget()->show();
        QApplication::processEvents();
        std::vector<QString> lines;
        for (const FormFinding& f : AuditForm(form)) lines.push_back(f.Key());
        return lines;
    }
    TForm form;
};

std::string Join(const std::vector<QString>& l)
{
    QStringList s;
    for (const QString& x : l) s << x;
    return s.join(QLatin1String(" | ")).toStdString();
}

} // namespace

TEST(FormAudit, AFormWhereEverythingFitsReportsNothing)
{
    SmallForm f;
    f.Add<TLabel>("lblChave", nullptr, QRect(8, 8, 120, 15), QStringLiteral("Chave de Acesso"));
    f.Add<TEdit>("edtChave", nullptr, QRect(8, 24, 300, 21));
    f.Add<TButton>("btnGrava", nullptr, QRect(8, 60, 75, 25), QStringLiteral("&Grava"));
    f.Add<TCheckBox>("chkTodos", nullptr, QRect(100, 64, 120, 17), QStringLiteral("Todos"));
    auto* rg = f.Add<TRadioGroup>("rgTipo", nullptr, QRect(8, 100, 150, 44), QStringLiteral("Tipo"));
    // Two items in two columns need a single row, which is what lets a height of 44 be enough.
    rg->Columns(2);
    rg->Items().Assign(QStringList{QStringLiteral("NFe"), QStringLiteral("CTe")});
    const auto found = f.Audit();
    EXPECT_TRUE(found.empty()) << Join(found);
}

// Each case gets a fresh form and its key must occur exactly once. Other findings on that form do
// not fail the case.
TEST(FormAudit, EachFaultIsReportedOnceByItsControl)
{
    struct Case {
        const char* what;
        std::function<void(SmallForm&)> build;
        // The kind of fault, a tab, then the path of the control: parents below the form come
        // first, joined by dots, and a radio item follows in brackets.
        QString key;
    };
    const std::vector<Case> cases{
        {"a label narrower than its caption",
         [](SmallForm& f) { f.Add<TLabel>("lblChave", nullptr, QRect(8, 8, 40, 15), QStringLiteral("Chave de Acesso")); },
         QStringLiteral("cut\tlblChave")},
        {"a label lower than its text",
         [](SmallForm& f) { f.Add<TLabel>("lblData", nullptr, QRect(8, 8, 120, 6), QStringLiteral("Data Emissão")); },
         QStringLiteral("cut\tlblData")},
        {"a label another one is drawn over",
         [](SmallForm& f) {
             f.Add<TLabel>("lblModelo", nullptr, QRect(8, 8, 90, 15), QStringLiteral("Modelo Documento"));
             // Starts at x 50 while the first label runs to 98, so 48 pixels are shared. The
             // finding is expected on the label underneath.
             f.Add<TLabel>("lblEspecie", nullptr, QRect(50, 8, 60, 15), QStringLiteral("Espécie"));
         },
         QStringLiteral("cut\tlblModelo")},
        {"a button narrower than its caption",
         [](SmallForm& f) { f.Add<TButton>("btnImporta", nullptr, QRect(8, 8, 20, 25), QStringLiteral("&Importa")); },
         QStringLiteral("cut\tbtnImporta")},
        {"a check box narrower than its mark and text",
         [](SmallForm& f) { f.Add<TCheckBox>("chkPesos", nullptr, QRect(8, 8, 40, 17), QStringLiteral("Importar Pesos")); },
         QStringLiteral("item\tchkPesos")},
        {"a radio group too low for its items",
         [](SmallForm& f) {
             auto* rg = f.Add<TRadioGroup>("rgTipo", nullptr, QRect(8, 8, 150, 22), QStringLiteral("Tipo"));
             rg->Items().Assign(QStringList{QStringLiteral("NFe")});
         },
         QStringLiteral("item\trgTipo[NFe]")},
        {"a button a sibling lies on",
         [](SmallForm& f) {
             f.Add<TButton>("btnImporta", nullptr, QRect(8, 8, 90, 25), QStringLiteral("&Importa"));
             // Added after the button, so it lies above it, covering x 20 to 98 of a button that
             // starts at 8.
             f.Add<TPanel>("pnlTipo", nullptr, QRect(20, 0, 150, 44));
         },
         QStringLiteral("covered\tbtnImporta")},
        {"an edit reaching out of its panel",
         [](SmallForm& f) {
             auto* p = f.Add<TPanel>("pnlDados", nullptr, QRect(0, 0, 200, 60));
             // The right edge falls at 150 + 100 = 250 in a panel 200 wide, so 50 pixels reach
             // out.
             f.Add<TEdit>("edtPlaca", p, QRect(150, 8, 100, 21));
         },
         QStringLiteral("outside\tpnlDados.edtPlaca")},
    };
    for (const Case& c : cases) {
        SmallForm f;
        c.build(f);
        const auto found = f.Audit();
        EXPECT_EQ(std::count(found.begin(), found.end(), c.key), 1) << c.what << ": " << Join(found);
    }
}

TEST(FormAudit, AFaultOnAPageNotShownIsFoundToo)
{
    SmallForm f;
    auto* pc = f.Add<TPageControl>("pgc", nullptr, QRect(0, 0, 400, 200));
    auto* first = new TTabSheet(&f.form);
    first->Name(QStringLiteral("tbsPrimeira"));
    first->PageControl(pc);
    first->Caption(QStringLiteral("Primeira"));
    auto* second = new TTabSheet(&f.form);
    second->Name(QStringLiteral("tbsSegunda"));
    second->PageControl(pc);
    second->Caption(QStringLiteral("Segunda"));
    // The first page is made active explicitly, so the label added below sits on a hidden page.
    pc->ActivePage(first);
    f.Add<TLabel>("lblMdfe", second, QRect(8, 8, 30, 15), QStringLiteral("Data Emissão"));
    const auto found = f.Audit();
    EXPECT_EQ(std::count(found.begin(), found.end(), QStringLiteral("cut\tpgc.tbsSegunda.lblMdfe")), 1) << Join(found);
    // Looking into hidden pages must not leave the user on a different one.
    EXPECT_EQ(pc->ActivePage(), first);
}
