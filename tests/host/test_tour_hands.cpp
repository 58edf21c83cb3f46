// The tour's hands as a person's: a field of a window that is not the active one (under a
// window manager the window the tour works is not active until the manager says so) gets
// the keys typed into it and runs its enter and exit handlers; a box's item chosen with the
// mouse and a button clicked run their handlers.
#include "host/TourHands.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <functional>

namespace {

class TF_Campos : public TForm {
    NF_CLASS(TF_Campos, TForm)
public:
    explicit TF_Campos(TComponent* owner = nullptr) : TForm(owner)
    {
        Name("F_Campos");
        Caption("Campos");
        SetBounds(0, 0, 320, 240);
        Inicio = Edit(new TEdit(this), "Inicio", 8);
        Categoria = Edit(new TEdit(this), "Categoria", 36);
        Romaneio = Edit(new TCurrencyEdit(this), "Romaneio", 64);
        Romaneio->DecimalPlaces(0);
        Data = Edit(new TcxDateEdit(this), "Data", 92);
        Periodo = Edit(new TComboBox(this), "Periodo", 120);
        Periodo->Style(csDropDownList);
        for (const char* p : {"Hoje", "Ontem", "Semana", "Mês"}) Periodo->Items().Add(QString::fromUtf8(p));
        Periodo->ItemIndex(0);
        B_OK = Edit(new TButton(this), "B_OK", 150);
        B_OK->Caption("&OK");
    }
    template <class T> static T* Edit(T* c, const char* name, int top)
    {
        c->Name(name);
        c->Parent(static_cast<TWinControl*>(c->Owner()));
        c->SetBounds(8, top, 120, 21);
        return c;
    }
    TEdit* Inicio;
    TEdit* Categoria;
    TCurrencyEdit* Romaneio;
    TcxDateEdit* Data;
    TComboBox* Periodo;
    TButton* B_OK;
};

// Another window in front, active: the form's own window is not.
struct Fixture {
    TF_Campos f;
    TF_Campos outra;
    Fixture()
    {
        f.Show();
        f.Inicio->SetFocus();
        outra.Caption("Outra");
        outra.Show();
        outra.Widget()->activateWindow();
        tour_hands::Until([this] { return QApplication::activeWindow() == outra.Widget(); });
    }
};

TEST(TourHands, KeysTypedIntoAFieldOfAnInactiveWindowRunTheFieldsHandlersAndItsExit)
{
    struct Case {
        const char* name;
        const char* typed;
        std::function<TWinControl*(TF_Campos&)> field;
        std::function<QString(TF_Campos&)> value;   // what the exit leaves
        const char* expected;
    };
    const Case cases[] = {
        {"a code", "71", [](TF_Campos& f) { return f.Categoria; }, [](TF_Campos& f) { return f.Categoria->Text(); }, "71"},
        {"a number over its zero", "1001", [](TF_Campos& f) { return f.Romaneio; },
         [](TF_Campos& f) { return QString::number(f.Romaneio->Value(), 'f', 0); }, "1001"},
        {"a date through its mask", "30/12/2026", [](TF_Campos& f) { return f.Data; },
         [](TF_Campos& f) { return f.Data->Date() == EncodeDate(2026, 12, 30) ? QStringLiteral("30/12/2026") : f.Data->Text(); }, "30/12/2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture x;
        ASSERT_NE(QApplication::activeWindow(), x.f.Widget());
        TWinControl* field = c.field(x.f);
        int keys = 0, enters = 0, exits = 0;
        QString atExit;
        field->OnEnter = [&](TObject*) { ++enters; };
        field->OnExit = [&](TObject*) {
            ++exits;
            atExit = c.value(x.f);
        };
        if (auto* e = dynamic_cast<TEdit*>(field)) e->OnKeyPress = [&](TObject*, QChar&) { ++keys; };
        const QString why = tour_hands::TypeInto(field->Widget(), QString::fromLatin1(c.typed));
        EXPECT_TRUE(why.isEmpty()) << why.toStdString();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), x.f.Widget());
        EXPECT_EQ(enters, 1);
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(atExit.toStdString(), c.expected);
        if (dynamic_cast<TEdit*>(field)) EXPECT_EQ(keys, int(qstrlen(c.typed)));
        // Tab took the focus on to the next control.
        EXPECT_NE(x.f.ActiveControl(), field);
    }
}

TEST(TourHands, ABoxsItemChosenAndAButtonClickedWithTheMouseRunTheirHandlers)
{
    Fixture x;
    int changes = 0, clicks = 0;
    x.f.Periodo->OnChange = [&](TObject*) { ++changes; };
    x.f.B_OK->OnClick = [&](TObject*) { ++clicks; };
    auto* box = x.f.Periodo->Widget()->findChild<QComboBox*>();
    if (!box) box = qobject_cast<QComboBox*>(x.f.Periodo->Widget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(tour_hands::Choose(box, 2).toStdString(), "");
    EXPECT_EQ(x.f.Periodo->ItemIndex(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(tour_hands::Click(x.f.B_OK->Widget()));
    QApplication::processEvents();
    EXPECT_EQ(clicks, 1);
}

} // namespace
