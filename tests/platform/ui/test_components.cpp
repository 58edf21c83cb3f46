// The component model: ownership, names, class checks, the parent tree.
#include "platform/core/Exceptions.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include <gtest/gtest.h>

namespace {
// Reports its own destruction by appending its name to the log, so the log must outlive the probe.
struct Probe : TComponent {
    Probe(TComponent* o, std::vector<QString>* log, QString n) : TComponent(o), log_(log), n_(std::move(n)) {}
    ~Probe() override { log_->push_back(n_); }
    std::vector<QString>* log_;
    QString n_;
};
} // namespace

TEST(Components, OwnerFreesOwnedComponentsLastCreatedFirstAndLookupIsByName)
{
    std::vector<QString> log;
    auto* owner = new TComponent;
    auto* a = new Probe(owner, &log, "a");
    a->Name("Q_Romaneio");
    new Probe(owner, &log, "b");
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->Components(0), a);
    // Lookup ignores case: "q_romaneio" finds the component named "Q_Romaneio", and an unknown
    // name gives null rather than an exception.
    EXPECT_EQ(owner->FindComponent("q_romaneio"), a);
    EXPECT_EQ(owner->FindComponent("nothing"), nullptr);
    EXPECT_THROW(owner->Components(2), EListError);
    auto* dup = new Probe(owner, &log, "c");
    // Names are unique within an owner, again without regard to case. The refused rename leaves
    // dup alive, so it still has to be deleted.
    EXPECT_THROW(dup->Name("Q_ROMANEIO"), EInvalidOperation);
    delete dup; // leaves its owner's list
    EXPECT_EQ(owner->ComponentCount(), 2);
    // Deleting dup has logged "c"; clearing drops it, so the last check sees just what the owner
    // frees.
    log.clear();
    delete owner;
    EXPECT_EQ(log, (std::vector<QString>{"b", "a"}));
}

TEST(Components, ExactClassAndAncestryAreDifferentQuestions)
{
    TForm f;
    auto* sb = new TSpeedButton(&f);
    auto* edit = new TEdit(&f);
    auto* mask = new TMaskEdit(&f);
    auto* memo = new TMemo(&f);
    auto* item = new TMenuItem(&f);
    struct Case { TComponent* c; const char* exact; std::vector<const char*> ancestors; std::vector<const char*> not_; };
    const Case cases[] = {
        {sb, "TSpeedButton", {"TGraphicControl", "TControl", "TComponent", "tspeedbutton"}, {"TWinControl", "TButton"}},
        {edit, "TEdit", {"TCustomEdit", "TWinControl", "TControl"}, {"TCustomMaskEdit", "TMemo"}},
        {mask, "TMaskEdit", {"TCustomMaskEdit", "TCustomEdit"}, {"TEdit"}},
        {memo, "TMemo", {"TCustomMemo", "TCustomEdit"}, {"TEdit"}},
        {item, "TMenuItem", {"TComponent"}, {"TControl"}},
        {&f, "TForm", {"TWinControl", "TControl"}, {"TPanel"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.c->ClassName(), QString::fromLatin1(c.exact));
        EXPECT_TRUE(c.c->ClassNameIs(QString::fromLatin1(c.exact)));
        for (const char* a : c.ancestors) EXPECT_TRUE(c.c->InheritsFrom(QString::fromLatin1(a))) << c.exact << " from " << a;
        for (const char* n : c.not_) EXPECT_FALSE(c.c->InheritsFrom(QString::fromLatin1(n))) << c.exact << " not " << n;
        // InheritsFrom counts the class itself, so the exact name passes both questions.
        EXPECT_TRUE(c.c->InheritsFrom(QString::fromLatin1(c.exact)));
    }
    // A descendant is not its ancestor's exact class.
    EXPECT_FALSE(mask->ClassNameIs("TCustomEdit"));
}

TEST(Components, ParentTreeAndOwnershipAreIndependent)
{
    TForm f;
    auto* panel = new TPanel(&f);
    // The constructor argument sets the owner; the parent is set apart, and without it the panel
    // would be owned but not counted among the form's controls.
    panel->Parent(&f);
    auto* e1 = new TEdit(&f);
    e1->Parent(panel);
    auto* e2 = new TEdit(&f);
    e2->Parent(panel);
    EXPECT_EQ(f.ControlCount(), 1);
    EXPECT_EQ(panel->ControlCount(), 2);
    EXPECT_EQ(e1->Parent(), panel);
    EXPECT_EQ(e1->Owner(), &f);
    EXPECT_EQ(e1->ParentForm(), &f);
    EXPECT_TRUE(panel->ContainsControl(e2));
    // Freeing a parent frees its child controls, which leave their owner's list.
    const int before = f.ComponentCount();
    delete panel;
    // The panel and both edits go: three owned components fewer, although just the panel was
    // deleted.
    EXPECT_EQ(f.ComponentCount(), before - 3);
    EXPECT_EQ(f.ControlCount(), 0);
}

TEST(Components, ColoursAreBgrAndRgbHelpersSwapTheBytes)
{
    // Red 3E, green 9E, blue FF become FF9E3E, with blue in the high byte.
    EXPECT_EQ(ColorFromRGB(0x3E9EFF), 0xFF9E3E);
    EXPECT_EQ(ColorToRGB(ColorFromRGB(0x0A246A)), 0x0A246Au);
    EXPECT_EQ(ColorToRGB(clNavy), 0x000080u);
    EXPECT_EQ(ToQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
}

TEST(Components, ShortcutTextsRoundTrip)
{
    const char* texts[] = {"F5", "Ctrl+S", "Esc", "Ins", "Alt+Enter", "Ctrl+Del", "Alt+F4", "Ctrl+F4", "Shift+Ctrl+A", "F9"};
    // The round trip compares the text exactly, so the list holds the spelling and modifier order
    // ShortCutToText produces, such as "Shift+Ctrl+A".
    for (const char* t : texts) EXPECT_EQ(ShortCutToText(TextToShortCut(t)), QString::fromLatin1(t));
    // A shortcut is a modifier flag joined to a key code; text with no known key gives 0.
    EXPECT_EQ(TextToShortCut("Ctrl+S"), scCtrl | 'S');
    EXPECT_EQ(TextToShortCut("F3"), VK_F3);
    EXPECT_EQ(TextToShortCut("Bogus+"), 0);
}

namespace {
class TF_Compartilhada : public TForm {
    NF_CLASS(TF_Compartilhada, TForm)
public:
    using TForm::TForm;
    int Valor = 7;
};
// The slot lives as long as the program, so both tests below leave it null when they end.
TFormSlot<TF_Compartilhada> F_Compartilhada;
} // namespace

TEST(Components, SharedSlotReadsLikeThePointerAndForgetsTheFreedForm)
{
    EXPECT_EQ(F_Compartilhada, nullptr);
    F_Compartilhada = new TF_Compartilhada();
    EXPECT_EQ(F_Compartilhada->Valor, 7);
    TF_Compartilhada* p = F_Compartilhada;
    EXPECT_TRUE(F_Compartilhada == p);
    // The form's OnDestroy still finds it; its controls' destruction no longer does.
    bool visto = false;
    p->OnDestroy = [&](TObject*) { visto = F_Compartilhada == p; };
    p->Free();
    EXPECT_TRUE(visto);
    EXPECT_EQ(F_Compartilhada, nullptr);

    // Freed by its owner, or replaced by another form.
    auto* dono = new TComponent;
    F_Compartilhada = new TF_Compartilhada(dono);
    auto* outra = new TF_Compartilhada();
    TF_Compartilhada* primeira = F_Compartilhada;
    // Assigning to the slot does not free what it held: primeira is still alive and has to be
    // freed on the next line.
    F_Compartilhada = outra;
    primeira->Free(); // no longer held: the slot keeps the other one
    EXPECT_EQ(F_Compartilhada, outra);
    FreeAndNil(F_Compartilhada);
    EXPECT_EQ(F_Compartilhada, nullptr);
    F_Compartilhada = new TF_Compartilhada(dono);
    // The slot empties although nothing touches it directly: the owner's deletion reaches the
    // form.
    delete dono;
    EXPECT_EQ(F_Compartilhada, nullptr);
}

TEST(Components, ResetBetweenTestsForgetsTheInstanceWithoutFreeingIt)
{
    // The form is on the stack, so a reset that deleted it would be fatal; reading Valor
    // afterwards shows it is still alive.
    TF_Compartilhada f;
    F_Compartilhada = &f;
    TSharedSlot::ResetAll();
    EXPECT_EQ(F_Compartilhada, nullptr);
    EXPECT_EQ(f.Valor, 7);
}
