// The "5" browse base: buttons from the rights and the query's contents, the criteria
// kept between filter dialogs and the ordering by column titles.
#include "Cidades.h"
#include "framework/bases/C_EntryGrid5.h"
#include "framework/bases/C_FiltroGlobal2.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include <gtest/gtest.h>

namespace {
// A browse screen built in code the way a descendant would declare it, so the tests run the base's
// own button, filter and ordering logic against a scripted database.
class TF_Cidades5 : public TF_EntryGrid5 {
    NF_CLASS(TF_Cidades5, TF_EntryGrid5)
public:
    // The query text, the grid and its title handler are all set before DoCreate, which comes last
    // so that whatever the base does there finds them in place.
    explicit TF_Cidades5(const QString& sql = kSQLCidades)
    {
        Name("F_Cidades5");
        Caption("Cidades");
        MainTable->SQL.Text(sql);
        Grade = new TDBGrid(this);
        Grade->Name("Grade");
        Grade->Parent(this);
        Grade->DataSource(DS_MainTable.get());
        Grade->Columns.Add("CODIGO", "Código");
        Grade->Columns.Add("NOME", "Nome");
        // The grid only reports the click; the ordering is done by CliqueTitulo of the base, so
        // without this line a title click would leave the SQL as it is.
        Grade->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };
        DoCreate();
    }
    // Called here because in a base destructor virtual calls no longer reach this class.
    ~TF_Cidades5() override { BeforeDestruction(); }
    TDBGrid* Grade;
};
} // namespace

TEST(BrowseBase5, ButtonsFollowRightsAndWhetherThereIsARow)
{
    {
        // The three flags are NO_INSERT, NO_UPDATE and NO_DELETE in that order, and 1 takes the
        // right away.
        CidadesScript s(0, 0, 1);
        TF_Cidades5 f;
        f.Show();
        EXPECT_TRUE(f.B_Novo->Enabled());
        EXPECT_TRUE(f.B_Altera->Enabled());
        EXPECT_TRUE(f.B_Print->Enabled());
        EXPECT_FALSE(f.B_Exclui->Enabled()); // NO_DELETE
        EXPECT_FALSE(f.Exclui1->Enabled());
        EXPECT_EQ(FormularioAtual, "F_Cidades5");
    }
    {
        CidadesScript s(1, 0, 0);
        // The query answers with its columns but no row, which separates the effect of an empty
        // result from that of the rights.
        s.db->OnContaining("FROM NORVA.CIDADE").ReturnsNothing({Col("CODIGO", ftFloat), Col("NOME", ftString, 40)});
        TF_Cidades5 f;
        f.Show();
        EXPECT_FALSE(f.B_Novo->Enabled()); // NO_INSERT
        // NO_UPDATE and NO_DELETE are 0 in this block, so it is the missing row that turns these
        // buttons off.
        EXPECT_FALSE(f.B_Altera->Enabled());
        EXPECT_FALSE(f.B_Exclui->Enabled());
        EXPECT_FALSE(f.B_Print->Enabled());
        EXPECT_FALSE(f.Imprime1->Enabled());
    }
}

TEST(BrowseBase5, TitleClicksByLinesKeepOneOrderBySection)
{
    CidadesScript s;
    TF_Cidades5 f;
    f.Show();
    // Column 1 is NOME and column 0 is CODIGO. The second click must replace the first ordering,
    // so NOME does not appear in the expected lines and each marker stands there once.
    f.Grade->ClickTitle(1);
    f.Grade->ClickTitle(0);
    const QStringList esperado = {kSQLCidades, "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"CODIGO\""};
    EXPECT_EQ(f.MainTable->SQL.Lines(), esperado);
    EXPECT_TRUE(f.MainTable->Active());
}

TEST(BrowseBase5, FilterCriteriaAreKeptOnlyWhenTheFilterWasApplied)
{
    CidadesScript s;
    TF_Cidades5 f;
    f.Show();
    ModalScript modal;
    modal.On("F_FiltroGlobal2", [](TForm& form) {
        auto& d = static_cast<TF_FiltroGlobal2&>(form);
        d.Q_Criterio->Append();
        d.Q_Criterio->FieldByName("CAMPO").AsString("NOME");
        d.Q_Criterio->FieldByName("VALOR1").AsString("CURITIBA");
        d.Q_Criterio->Post();
        d.B_OK->Click();
        return mrNone;
    });
    f.B_Filtro->Click();
    EXPECT_EQ(f.Q_Criterio_Filtro2->RecordCount(), 1);
    EXPECT_TRUE(f.MainTable->SQL.Text().contains("\"NOME\" = :pFiltro1"));
    EXPECT_EQ(s.db->LastStatement().Param("pFiltro1"), Variant("CURITIBA"));

    // The next dialog starts with the kept row; a cancelled one keeps it as it was.
    modal.On("F_FiltroGlobal2", [](TForm& form) {
        auto& d = static_cast<TF_FiltroGlobal2&>(form);
        EXPECT_EQ(d.Q_Criterio->RecordCount(), 1);
        EXPECT_EQ(d.Q_Criterio->FieldByName("VALOR1").AsString(), "CURITIBA");
        // The dialog's table is emptied and then cancelled; the count of 1 checked after the click
        // shows that the screen's kept criteria do not follow the dialog's edits.
        d.Q_Criterio->EmptyTable();
        return mrCancel;
    });
    f.B_Filtro->Click();
    EXPECT_EQ(f.Q_Criterio_Filtro2->RecordCount(), 1);
    EXPECT_EQ(f.FindComponent("F_FiltroGlobal2"), nullptr); // released in every case
}
