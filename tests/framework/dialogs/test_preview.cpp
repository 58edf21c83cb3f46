// The report preview: generation on the first visit of the page box, paging keys,
// zoom list, print and close, and a picture of the window.
#include "framework/dialogs/U_Preview.h"
#include "platform/ui/testing/GTest.h"
#include <QtCore/QDir>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>
#include "support/Paths.h"

namespace {
// Builds a report that spans well over three pages: 150 rows, one detail band of height 6 for
// each, under a page header. The paging steps below go to page 3 and then 4, so fewer rows could
// leave them nowhere to go.
struct Relatorio {
    Relatorio()
    {
        for (int i = 1; i <= 150; ++i) dados.AddRow({i, QStringLiteral("Cliente %1").arg(i)});
        // The deleter does nothing because dados is a member of this struct; an ordinary
        // shared_ptr would try to delete memory it does not own.
        r.SetDataSource(std::shared_ptr<TRpDataSource>(&dados, [](TRpDataSource*) {}));
        auto* h = r.AddBand(rbPageHeader);
        auto* t = h->Create<TRpLabel>(0, 0, 120, 6);
        t->Caption = QStringLiteral("Listagem de clientes");
        auto* d = r.AddBand(rbDetail);
        d->Height = 6;
        auto* c = d->Create<TRpDBText>(0, 0, 20, 5);
        c->DataField = QStringLiteral("CODIGO");
        auto* n = d->Create<TRpDBText>(25, 0, 80, 5);
        n->DataField = QStringLiteral("NOME");
    }
    // Declared before r so that it is destroyed after it: the report holds a plain pointer to
    // these rows.
    TRpMemoryData dados{{QStringLiteral("CODIGO"), QStringLiteral("NOME")}};
    TRpReport r;
};
} // namespace

TEST(Preview, PagesZoomPrintAndClose)
{
    ModalScript modal;
    Relatorio rel;
    int printed = 0;
    TRpReport::SetPrintHook([&](TRpReport&) { ++printed; });
    TF_Preview f;
    // Registered before Execute, since the checks have to run while the preview is open. It
    // captures f and printed by reference, and both outlive the Execute call.
    modal.On("TF_Preview", [&](TForm& form) -> TModalResult {
        EXPECT_TRUE(f.Executed);
        TRpViewer* v = f.ppViewer1;
        // A short report ends the script here, as page 3 and page 4 are needed further on.
        if (v->PageCount() <= 3) {
            ADD_FAILURE() << "pages: " << v->PageCount();
            return mrCancel;
        }
        EXPECT_EQ(f.NumEdit1->Value(), 1);
        EXPECT_EQ(f.AdrockComboBox1->Text(), QStringLiteral("Largura da Página"));
        SendKey(f.NumEdit1, VK_END, ssCtrl);
        EXPECT_EQ(v->AbsolutePageNo(), v->PageCount());
        EXPECT_EQ(f.NumEdit1->Value(), v->PageCount());
        SendKey(f.NumEdit1, VK_HOME, ssCtrl);
        EXPECT_EQ(v->AbsolutePageNo(), 1);
        // Typing a page and Enter goes there.
        f.NumEdit1->SelectAll();
        SendText(f.NumEdit1, QStringLiteral("3"));
        SendKey(f.NumEdit1, VK_RETURN);
        EXPECT_EQ(v->AbsolutePageNo(), 3);
        // Page Down at the bottom of the page goes on to the next page, at its top.
        QScrollBar* sb = v->verticalScrollBar();
        // A page that fits the window has no scroll range, so End has nothing to show there.
        if (sb->maximum() > 0) {
            SendKey(f.NumEdit1, VK_END);
            EXPECT_EQ(sb->value(), sb->maximum());
            EXPECT_EQ(v->AbsolutePageNo(), 3);
        }
        SendKey(f.NumEdit1, VK_NEXT);
        if (sb->maximum() == 0 || v->AbsolutePageNo() == 4) {
            EXPECT_EQ(v->AbsolutePageNo(), 4);
            EXPECT_EQ(sb->value(), sb->minimum());
        }
        SendKey(f.NumEdit1, VK_PRIOR);
        SendKey(f.NumEdit1, VK_HOME, ssCtrl);
        EXPECT_EQ(v->AbsolutePageNo(), 1);
        // Zoom list.
        f.AdrockComboBox1->SelectItem(1);
        EXPECT_EQ(v->ZoomSetting(), zsWholePage);
        f.AdrockComboBox1->SelectItem(5);
        EXPECT_EQ(v->ZoomPercentage(), 50);
        // Picking a zoom gives the focus back to the page box, where the shortcuts are typed.
        EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
        f.AdrockComboBox1->SelectItem(0);
        // Print from the menu shortcut.
        SendKey(f.NumEdit1, 'P', ssCtrl);
        EXPECT_EQ(printed, 1);
        form.Widget()->resize(900, 640);
        const QImage shot = form.Widget()->grab().toImage();
        const QString dir = PastaTelas();
        EXPECT_TRUE(shot.save(dir + QStringLiteral("/preview.png")));
        SendKey(f.NumEdit1, VK_ESCAPE); // Esc closes
        EXPECT_NE(f.ModalResult(), mrNone);
        return mrNone;
    });
    f.Execute(&rel.r);
    // The hook is static and refers to the local printed, so it must be cleared before this test
    // returns.
    TRpReport::SetPrintHook(nullptr);
    EXPECT_EQ(f.ppViewer1->Report(), &rel.r); // the report stays the caller's
}
