// The forms' default font at the original's measures, and radio groups laying out their
// items as the original does (the forms keep the original's pixel sizes).
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetricsF>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

TEST(FormMetrics, TheDefaultFontHasTheOriginalsCellAndWidths)
{
    // The original's 8-point sans at 96 dpi: a 13-pixel cell, letters 6 pixels wide on
    // average over A-Z and a-z, whatever the display's dpi.
    TForm f;
    auto* l = new TLabel(&f);
    l->Parent(&f);
    const QFont font = l->Widget()->font();
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(kFaceOfTheForms)) << "the face is not installed (scripts/deps.sh)";
    const QFontMetricsF fm(font);
    const double average = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
    EXPECT_GE(average, 5.4);
    EXPECT_LE(average, 6.1);
    EXPECT_GE(fm.height(), 12.5);
    EXPECT_LE(fm.height(), 14.0);
    // A caption the original fits in 90 pixels fits here.
    EXPECT_LE(fm.horizontalAdvance(QStringLiteral("Situação SVC-AN")), 84);
    // Bold and the other sizes follow the same cell.
    f.Font().Size(16);
    EXPECT_EQ(QFontInfo(f.Widget()->font()).pixelSize(), 23);
}

TEST(FormMetrics, RadioItemsSitInColumnsUnderTheCaptionAsTheOriginalPlacesThem)
{
    struct Case {
        int count, columns, width, height, text;
        std::vector<QRect> expected;
    };
    const std::vector<Case> cases{
        // Two items side by side in a 44-pixel box: each 70 wide, 25 high under the caption.
        {2, 2, 150, 44, 14, {QRect(8, 15, 70, 25), QRect(78, 15, 70, 25)}},
        // Three rows in one column: 87 pixels under the caption split in three.
        {3, 1, 185, 105, 13, {QRect(8, 14, 175, 29), QRect(8, 43, 175, 29), QRect(8, 72, 175, 29)}},
        // Five items in two columns: three rows, filled down the first column; the two
        // pixels left over are halved above.
        {5, 2, 200, 60, 14, {QRect(8, 16, 95, 13), QRect(8, 29, 95, 13), QRect(8, 42, 95, 13), QRect(103, 16, 95, 13), QRect(103, 29, 95, 13)}},
        // More columns than items: the columns keep their share.
        {1, 3, 130, 40, 14, {QRect(8, 15, 40, 21)}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(TCustomRadioGroup::ItemRect(i, c.count, c.columns, QSize(c.width, c.height), c.text), c.expected[static_cast<size_t>(i)])
                << c.count << " items in " << c.columns << " columns, item " << i;
}

TEST(FormMetrics, ARadioGroupOfTheOriginalsHeightShowsItsItemsWhole)
{
    // "Tipo" of the XML import: 150x44, two columns.
    TForm f;
    f.SetBounds(0, 0, 400, 200);
    auto* rg = new TRadioGroup(&f);
    rg->Parent(&f);
    rg->SetBounds(8, 36, 150, 44);
    rg->Caption(QStringLiteral("Tipo"));
    rg->Columns(2);
    rg->Items().Assign(QStringList{QStringLiteral("NFe"), QStringLiteral("CTe")});
    f.Widget()->show();
    const auto items = rg->Widget()->findChildren<QRadioButton*>();
    ASSERT_EQ(items.size(), 2);
    for (QRadioButton* b : items) {
        EXPECT_GE(b->height(), b->fontMetrics().height()) << b->text().toStdString();
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        EXPECT_TRUE(rg->Widget()->rect().contains(b->geometry())) << b->text().toStdString();
    }
    EXPECT_LT(items[0]->geometry().right(), items[1]->geometry().left());
    EXPECT_EQ(items[0]->y(), items[1]->y());
    // A group made taller moves its items with it.
    rg->SetBounds(8, 36, 150, 90);
    EXPECT_EQ(items[0]->height(), 90 - items[0]->fontMetrics().height() - 5);
}
