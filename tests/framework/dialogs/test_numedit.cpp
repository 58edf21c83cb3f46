// The numeric edit: parsing, the key table, sign toggle, range lock and the
// painted text.
#include "framework/dialogs/NumEdit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/testing/GTest.h"
#include <gtest/gtest.h>
#include <memory>

namespace {
// Drives the numeric edit with focus changes and keys on a shown form, and compares its text,
// caret, beeps and painting with what is expected. A second, plain edit gives the focus somewhere
// to go, because the range check and the formatted display depend on leaving the control. Both
// edits are created with the form as owner, so the raw pointers are valid for as long as the form
// lives. The parser alone is tested without the form.
struct NumEditTest : ::testing::Test {
    void SetUp() override
    {
        form = std::make_unique<TForm>();
        form->SetBounds(0, 0, 300, 120);
        ed = new TNumEdit(form.get());
        ed->Name(QStringLiteral("NumEdit1"));
        ed->Parent(form.get());
        ed->SetBounds(10, 10, 150, 22);
        other = new TEdit(form.get());
        other->Parent(form.get());
        other->SetBounds(10, 50, 150, 22);
        form->Show();
        ed->SetFocus();
    }
    // Places the caret after the text, since a caret position has a meaning only within the text
    // it belongs to.
    void Put(const QString& text, int caret)
    {
        ed->Text(text);
        ed->SelStart(caret);
    }
    std::unique_ptr<TForm> form;
    TNumEdit* ed = nullptr;
    TEdit* other = nullptr;
};
} // namespace

TEST(NumEditParse, DigitsAndTheFirstSeparatorCount)
{
    // Full stops are dropped and the first comma starts the decimals; later commas are ignored, so
    // "1,2,3" reads as 1 and 23 hundredths. A minus counts in front of the number but not inside
    // it: "12-3" is 123. Text without digits gives 0.
    struct Case { const char* text; double value; } cases[] = {
        {"1.234,56", 1234.56}, {"-0,5", -0.5}, {"12-3", 123}, {"abc", 0}, {"-", 0}, {"", 0},
        {"1,2,3", 1.23}, {" 7 ", 7}, {"-1.000", -1000}, {"R$ 3,50", 3.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TNumEdit::ParseText(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST_F(NumEditTest, ValueWritesFixedTextAndDecimalsRewrite)
{
    ed->Value(1234.5);
    EXPECT_EQ(ed->Text(), QStringLiteral("1234,50"));
    // Changing the decimals rewrites the text from the value at once. The half goes up here,
    // 1234.5 to 1235; rounding halves to even would give 1234.
    ed->Decimals(0);
    EXPECT_EQ(ed->Text(), QStringLiteral("1235"));
    // This text equals the control's Name set in SetUp. It needs a case of its own, because a
    // parser that skips letters, as it does for "R$ 3,50", would read the final digit as 1.
    ed->Text(QStringLiteral("NumEdit1")); // the placeholder text reads as 0
    EXPECT_DOUBLE_EQ(ed->Value(), 0);
}

TEST_F(NumEditTest, KeyTable)
{
    // Each row gives the text and caret before one key, then the text after it and whether the key
    // beeps. A key can leave the text alone without a beep, as the digit typed in front of the
    // sign does. With two decimals, a comma at caret 1 of "12345" first makes "1,2345", which is
    // cut to "1,23".
    struct Case { const char* before; int caret; int decimals; QChar key; const char* after; bool beep; } cases[] = {
        {"12", 2, 2, QLatin1Char('.'), "12,", false},      // full stop becomes the comma
        {"12", 2, 2, QLatin1Char(','), "12,", false},
        {"12", 2, 2, QLatin1Char('a'), "12", true},        // letters refused
        {"12", 2, 0, QLatin1Char(','), "12", true},        // no decimals, no separator
        {"12,34", 4, 2, QLatin1Char('5'), "12,35", false}, // overwrite inside full decimals
        {"12,34", 5, 2, QLatin1Char('5'), "12,34", true},  // refused at the end
        {"12,3", 4, 2, QLatin1Char('4'), "12,34", false},
        {"12,34", 1, 2, QLatin1Char(','), "12,34", false}, // jumps behind the separator
        {"12345", 1, 2, QLatin1Char(','), "1,23", false},  // cut to Decimals digits after it
        {"-12,50", 0, 2, QLatin1Char('3'), "-12,50", false}, // nothing in front of the sign
        {"12,50", 2, 2, QLatin1Char('-'), "-12,50", false},
        {"-12,50", 3, 2, QLatin1Char('-'), "12,50", false},
        {"0,00", 1, 2, QLatin1Char('-'), "0,00", false},   // zero keeps no sign
        {"12,34", 4, 2, QChar(8), "12,4", false},          // backspace deletes one character only
    };
    for (const auto& c : cases) {
        // Decimals comes before the text because setting it reformats what the edit holds: done
        // afterwards, "12" would already be "12,00" when the key arrives.
        ed->Decimals(c.decimals);
        Put(QString::fromUtf8(c.before), c.caret);
        // The counter keeps running across the cases, so each one compares against its own
        // starting value.
        const int beeps = BeepCount();
        if (c.key.unicode() == 8) SendKey(ed, VK_BACK);
        else SendText(ed, QString(c.key));
        EXPECT_EQ(ed->Text(), QString::fromUtf8(c.after)) << c.before << " + " << QString(c.key).toStdString();
        EXPECT_EQ(BeepCount() - beeps, c.beep ? 1 : 0) << c.before << " + " << QString(c.key).toStdString();
    }
}

TEST_F(NumEditTest, MinusKeepsTheCaretWithTheDigits)
{
    Put(QStringLiteral("12,50"), 2);
    SendText(ed, QStringLiteral("-"));
    // The sign adds one character before the caret, so 2 becomes 3 and the caret stays behind the
    // same digit; removing the sign takes it back to 2.
    EXPECT_EQ(ed->SelStart(), 3);
    SendText(ed, QStringLiteral("-"));
    EXPECT_EQ(ed->SelStart(), 2);
    ed->SelectAll(); // with everything selected the minus replaces the text
    SendText(ed, QStringLiteral("-"));
    EXPECT_EQ(ed->Text(), QStringLiteral("-"));
}

TEST_F(NumEditTest, OutOfRangeKeepsTheFocusAndRaisesTheEvent)
{
    ed->MinValue(1);
    ed->MaxValue(10);
    // A value outside 1 to 10 is accepted while the edit has the focus; the range is checked on
    // leaving.
    ed->Value(0);
    int raised = 0;
    TObject* sender = nullptr;
    int exits = 0;
    ed->OnOutOfRange = [&](TObject* s) { ++raised; sender = s; };
    ed->OnExit = [&](TObject*) { ++exits; };
    // The check runs before OnExit and stops the focus change by raising EAbort, which is why the
    // exit counter stays at 0 and the edit remains the active control.
    EXPECT_THROW(other->SetFocus(), EAbort);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(sender, ed);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(form->ActiveControl(), ed);
    ed->Value(5);
    other->SetFocus();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(form->ActiveControl(), other);
}

TEST_F(NumEditTest, BothBoundsZeroAcceptAnyValueAndNoHandlerBeeps)
{
    // With both bounds still at 0 there is no range at all, so even this value may leave. The same
    // value is then refused once the bounds are 1 and 2.
    ed->Value(-99999);
    other->SetFocus();
    EXPECT_EQ(form->ActiveControl(), other);
    ed->SetFocus();
    ed->MinValue(1);
    ed->MaxValue(2);
    const int beeps = BeepCount();
    EXPECT_THROW(other->SetFocus(), EAbort);
    EXPECT_EQ(BeepCount() - beeps, 1);
}

TEST_F(NumEditTest, UnfocusedTextHasSeparatorsAndEnterShowsThePlainNumber)
{
    ed->Value(1234567.5);
    other->SetFocus();
    EXPECT_EQ(ed->DisplayText(), QStringLiteral("1.234.567,50"));
    ed->ShowSeparator(false);
    EXPECT_EQ(ed->DisplayText(), QStringLiteral("1234567,50"));
    // Text set without the focus is normalised on entering: "1.000,5" is parsed as 1000.5 and
    // written back as "1000,50", all of it selected so that typing replaces it.
    ed->Text(QStringLiteral("1.000,5"));
    ed->SetFocus();
    EXPECT_EQ(ed->Text(), QStringLiteral("1000,50"));
    EXPECT_EQ(ed->SelLength(), ed->Text().size());
    // The unfocused painting draws the formatted text right-aligned.
    ed->ShowSeparator(true);
    other->SetFocus();
    QImage img = ed->Widget()->grab().toImage();
    EXPECT_FALSE(img.isNull());
}

// Unfocused painting: a frame in the window-frame colour only for a single flat
// border; margins by the border (0 none, 1 3D, 2 flat) after the edit's left margin.
TEST_F(NumEditTest, UnfocusedFrameAndMarginsFollowTheBorder)
{
    struct Caso {
        TFormBorderStyle borda;
        bool ctl3D;
        bool moldura;
        int margem;
    };
    ed->Value(12.5);
    // The frame and margins under test belong to the unfocused painting, so the focus has to be
    // elsewhere before the loop.
    other->SetFocus();
    // With bsNone the Ctl3D setting makes no difference; with bsSingle it decides between margin 1
    // without a frame and margin 2 with one.
    for (const Caso& c : {Caso{bsSingle, true, false, 1}, Caso{bsSingle, false, true, 2}, Caso{bsNone, true, false, 0},
                          Caso{bsNone, false, false, 0}}) {
        ed->BorderStyle(c.borda);
        ed->Ctl3D(c.ctl3D);
        const TNumEdit::TLayoutPintura l = ed->LayoutPintura();
        EXPECT_EQ(l.Moldura, c.moldura) << c.borda << c.ctl3D;
        EXPECT_EQ(l.MargemVertical, c.margem) << c.borda << c.ctl3D;
        EXPECT_EQ(l.MargemHorizontal, c.margem) << c.borda << c.ctl3D; // the edit's own left margin is 0
        const QImage img = ed->Widget()->grab().toImage();
        ASSERT_FALSE(img.isNull());
        // The left edge at half height lies on the frame if one is drawn, and clear of the text
        // and the corners.
        const QColor borda = img.pixelColor(0, img.height() / 2);
        if (c.moldura) EXPECT_EQ(borda, QColor(Qt::black)) << c.borda << c.ctl3D;
        else EXPECT_NE(borda, QColor(Qt::black)) << c.borda << c.ctl3D;
    }
}
