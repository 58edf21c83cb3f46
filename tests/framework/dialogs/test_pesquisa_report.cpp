// The multiple-selection lookup: settings reset after use, the status filter found by
// name, ticked rows returned as texts, the single-row rule and cancelling.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/ui/testing/GTest.h"
#include "support/SalvaTela.h"
#include "support/ScriptedDatabase.h"
#include <gtest/gtest.h>

namespace {
// Tests the lookup that returns a list of texts. A caller fills parametrosPesquisa and calls Open,
// a modal callback plays the user, and the result tells three outcomes apart: no value for a
// cancel, an empty list for OK with nothing ticked, otherwise the chosen values. Open puts the
// settings back to their defaults, so they have to be filled again before each call. The scripted
// rows depend on the table name alone and are not filtered, which is why the status filter is
// checked in the SQL. TearDown frees the dialog before the scripted database is destroyed.
struct Report5 : ::testing::Test {
    void SetUp() override { f = new TF_PesquisaGlobal5Report(Application); }
    void TearDown() override { f->Free(); }
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    ModalScript modal;
    TF_PesquisaGlobal5Report* f = nullptr;
};
// The values stand in the order SEL, CODIGO, NOME, ATIVO; each row starts unticked and active.
const ScriptRows kEmitentes = {{0, 11, QStringLiteral("ALFA"), 1}, {0, 12, QStringLiteral("BETA"), 1}, {0, 13, QStringLiteral("GAMA"), 1}};
} // namespace

TEST_F(Report5, OnlySqlGivesSingleSelectionOfTheFirstColumn)
{
    db->OnContaining("FROM NORVA_FIS.EMITENTE").Returns({"CODIGO", "NOME"}, {{11, QStringLiteral("ALFA")}, {12, QStringLiteral("BETA")}});
    f->parametrosPesquisa.Sql = QStringLiteral("SELECT CODIGO, NOME FROM NORVA_FIS.EMITENTE");
    modal.On("TF_PesquisaGlobal5Report", [&](TForm&) {
        // The statement has no ATIVO column, so the status panel is not offered.
        EXPECT_FALSE(f->pnlAtivo->Visible());
        EXPECT_FALSE(f->pnlMultiplasSelecao->Visible());
        EXPECT_EQ(f->ComboBox1->Text(), QStringLiteral("NOME"));
        EXPECT_EQ(f->ComboBox2->Text(), QStringLiteral("Contendo"));
        EXPECT_EQ(f->ModalResult(), mrNone); // two rows: stays open
        f->Query->Last();
        return mrOk;
    });
    auto r = f->Open();
    ASSERT_TRUE(r);
    // The first column is returned by default, and as text even though the database gave a number.
    EXPECT_EQ(*r, QStringList{QStringLiteral("12")});
    // Nothing was typed, so this is the opening statement: the LIKE line on the second column is
    // present from the start.
    const QString sql = db->FindLast("FROM NORVA_FIS.EMITENTE")->SQL;
    EXPECT_TRUE(sql.startsWith(QStringLiteral("SELECT T.*  FROM (")));
    EXPECT_TRUE(sql.contains(QStringLiteral("WHERE Upper(\"NOME\") LIKE :VALOR_PESQUISA")));
    EXPECT_TRUE(f->parametrosPesquisa.Sql.isEmpty()); // reset after use
}

TEST_F(Report5, StatusFilterAndTickedRows)
{
    db->OnContaining("FROM NORVA_FIS.EMITENTE").Returns({"SEL", "CODIGO", "NOME", "ATIVO"}, kEmitentes);
    f->parametrosPesquisa.Sql = QStringLiteral("SELECT 0 SEL, CODIGO, NOME, ATIVO FROM NORVA_FIS.EMITENTE");
    f->parametrosPesquisa.utilizaMultiplasSelecao = true;
    modal.On("TF_PesquisaGlobal5Report", [&](TForm&) {
        EXPECT_TRUE(f->pnlAtivo->Visible());
        EXPECT_TRUE(f->chkAtivos->Checked());
        // The tick and status columns are used by the dialog itself and are not offered as search
        // fields.
        EXPECT_EQ(f->ComboBox1->Items().List(), (QStringList{"CODIGO", "NOME"}));
        EXPECT_TRUE(db->FindLast("FROM NORVA_FIS.EMITENTE")->SQL.trimmed().endsWith(QStringLiteral("AND T.\"ATIVO\" = 1")));
        // Changing a status box searches again at once. Active alone gives "= 1", inactive alone
        // "= 0", and both together need no condition.
        f->chkInativos->Checked(true); // both: no status line
        EXPECT_FALSE(db->FindLast("FROM NORVA_FIS.EMITENTE")->SQL.contains(QStringLiteral("T.\"ATIVO\"")));
        f->chkAtivos->Checked(false);
        EXPECT_TRUE(db->FindLast("FROM NORVA_FIS.EMITENTE")->SQL.trimmed().endsWith(QStringLiteral("AND T.\"ATIVO\" = 0")));
        const int antes = db->Count("FROM NORVA_FIS.EMITENTE");
        // Queued before the box is cleared, because the change itself raises the message. With
        // neither box ticked the dialog refuses to search, and the statement count stays as it
        // was.
        dialogs.Expect(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        f->chkInativos->Checked(false);
        EXPECT_EQ(db->Count("FROM NORVA_FIS.EMITENTE"), antes); // nothing searched
        // Ticking all and inverting both walk through the rows; starting from the second shows
        // that the current record is put back afterwards.
        f->Query->RecNo(2);
        f->b_SelecionarTodos->Click();
        f->b_InverterSelecao->Click(); // all clear again
        EXPECT_EQ(f->Query->RecNo(), 2);
        f->Query->RecNo(3);
        // The grid counts rows from 0, so this is the third record, GAMA. Just its code comes
        // back, which also shows that the inversion had cleared every other tick.
        f->cxGrid1DBTableView1->DblClickCell(2, f->grdColunSelecionado); // ticks the row and confirms
        return mrNone;
    });
    auto r = f->Open();
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, QStringList{QStringLiteral("13")});
    EXPECT_FALSE(f->parametrosPesquisa.utilizaMultiplasSelecao);
}

TEST_F(Report5, NoneTickedGivesAnEmptyListAndCancelGivesNone)
{
    db->OnContaining("FROM NORVA_FIS.EMITENTE").Returns({"SEL", "CODIGO", "NOME"}, {{0, 11, QStringLiteral("ALFA")}, {0, 12, QStringLiteral("BETA")}});
    f->parametrosPesquisa.Sql = QStringLiteral("SELECT 0 SEL, CODIGO, NOME FROM NORVA_FIS.EMITENTE");
    f->parametrosPesquisa.utilizaMultiplasSelecao = true;
    modal.On("TF_PesquisaGlobal5Report", [&](TForm&) { return mrOk; });
    auto r = f->Open();
    ASSERT_TRUE(r);
    // OK with nothing ticked is still an answer: the list exists and is empty, and the current row
    // does not stand in for it.
    EXPECT_TRUE(r->isEmpty());
    // The first Open cleared the settings, so the statement is given again. The multiple-selection
    // flag is not, which makes this second run a single selection.
    f->parametrosPesquisa.Sql = QStringLiteral("SELECT 0 SEL, CODIGO, NOME FROM NORVA_FIS.EMITENTE");
    modal.On("TF_PesquisaGlobal5Report", [&](TForm&) { return mrCancel; });
    EXPECT_FALSE(f->Open());
}

TEST_F(Report5, OneRowAtShowClosesAtOnce)
{
    db->OnContaining("FROM NORVA_FIS.EMITENTE").Returns({"CODIGO", "NOME"}, {{11, QStringLiteral("ALFA")}});
    f->parametrosPesquisa.Sql = QStringLiteral("SELECT CODIGO, NOME FROM NORVA_FIS.EMITENTE");
    // Columns count from 1, so the name is returned instead of the code.
    f->parametrosPesquisa.ResultField = 2;
    modal.On("TF_PesquisaGlobal5Report", [&](TForm&) {
        // The single row has already set OK by the time the dialog shows; the callback merely
        // observes it.
        EXPECT_EQ(f->ModalResult(), mrOk);
        return mrNone;
    });
    auto r = f->Open();
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, QStringList{QStringLiteral("ALFA")});
}

// Closing asks the dialog first: without OK the caller's settings are dropped (the next
// caller starts from the defaults), with OK they stay until the choice is read; the
// dialog never refuses to close.
TEST_F(Report5, ClosingWithoutOkResetsTheSettings)
{
    struct Caso {
        TModalResult resultado;
        bool mantem;
    };
    // Closing with mrNone, where no button was chosen, counts as a cancel. With mrOk the settings
    // must stay, because the result column and the selection mode are still needed to read the
    // choice.
    for (const Caso& c : {Caso{mrCancel, false}, Caso{mrNone, false}, Caso{mrOk, true}}) {
        f->parametrosPesquisa.Sql = QStringLiteral("SELECT CODIGO FROM NORVA_FIS.EMITENTE");
        f->parametrosPesquisa.utilizaMultiplasSelecao = true;
        f->parametrosPesquisa.ResultField = 3;
        // The result is set by hand and CloseQuery called directly, so this tests the closing rule
        // without a modal run.
        f->ModalResult(c.resultado);
        EXPECT_TRUE(f->CloseQuery()) << c.resultado;
        EXPECT_EQ(f->parametrosPesquisa.Sql.isEmpty(), !c.mantem) << c.resultado;
        EXPECT_EQ(f->parametrosPesquisa.utilizaMultiplasSelecao, c.mantem) << c.resultado;
        // The default result column is 1, so the 3 set above survives after OK alone.
        EXPECT_EQ(f->parametrosPesquisa.ResultField.ToDouble(), c.mantem ? 3.0 : 1.0) << c.resultado;
    }
    f->ModalResult(mrNone);
}

namespace {
// Lists the field bound to each visible column in grid order, the tick column included, so a test
// can compare the layout with plain names.
QStringList CamposVisiveis(TcxCustomGridTableView* v)
{
    QStringList out;
    for (TcxGridColumn* c : v->VisibleColumns()) out << c->DataBinding.FieldName;
    return out;
}
} // namespace

// The grid binds the statement's columns by position: SEL in the check column with
// multiple selection, the status column kept hidden, the columns no name reaches hidden,
// at most nine data columns, and the widths shared only while three names or fewer show.
TEST_F(Report5, GridColumnsFollowTheStatementByPosition)
{
    struct Caso {
        bool multi;
        QStringList campos;
        QStringList visiveis;
        bool larguraAutomatica;
    };
    QStringList doze;
    for (int i = 1; i <= 12; ++i) doze << QStringLiteral("C%1").arg(i);
    // The first two cases show the status column left out of the visible ones. The third has four
    // names, which turns the shared width off, and the last offers twelve columns, of which the
    // first nine show.
    const std::vector<Caso> casos = {
        {true, {"SEL", "CODIGO", "NOME", "ATIVO"}, {"SEL", "CODIGO", "NOME"}, true},
        {false, {"CODIGO", "NOME", "ATIVO"}, {"CODIGO", "NOME"}, true},
        {false, {"CODIGO", "NOME", "CIDADE", "UF"}, {"CODIGO", "NOME", "CIDADE", "UF"}, false},
        {false, doze, doze.mid(0, 9), false},
    };
    for (const Caso& c : casos) {
        ScriptRows linhas;
        // Two rows are needed because a single one would confirm the dialog at once.
        for (int r = 0; r < 2; ++r) {
            std::vector<Variant> linha;
            for (const QString& campo : c.campos)
                linha.push_back(campo == QLatin1String("SEL") ? Variant(0) : campo == QLatin1String("ATIVO") ? Variant(1) : Variant(campo + QString::number(r)));
            linhas.push_back(linha);
        }
        db->OnContaining("FROM NORVA_FIS.CIDADE").Returns(std::vector<Col>(c.campos.begin(), c.campos.end()), linhas);
        f->parametrosPesquisa.Sql = QStringLiteral("SELECT ") + c.campos.join(QStringLiteral(", ")) + QStringLiteral(" FROM NORVA_FIS.CIDADE");
        f->parametrosPesquisa.utilizaMultiplasSelecao = c.multi;
        modal.On("TF_PesquisaGlobal5Report", [&](TForm&) {
            EXPECT_EQ(CamposVisiveis(f->cxGrid1DBTableView1), c.visiveis) << c.campos.join(',').toStdString();
            EXPECT_EQ(f->cxGrid1DBTableView1->OptionsView.ColumnAutoWidth, c.larguraAutomatica) << c.campos.join(',').toStdString();
            EXPECT_EQ(f->grdColunSelecionado->Caption(), QString()) << c.campos.join(',').toStdString();
            // The data columns begin after the tick column, so with multiple selection the first
            // of them takes the second field of the statement.
            EXPECT_EQ(f->colunasDados[0]->Caption(), c.multi ? c.campos[1] : c.campos[0]);
            EXPECT_FALSE(f->grdAtivo->Visible());
            // The hidden column stays bound to ATIVO, so the row's status can still be read from
            // the grid. Without such a field, the binding must be cleared from the previous
            // statement.
            EXPECT_EQ(f->grdAtivo->DataBinding.FieldName, c.campos.contains("ATIVO") ? QStringLiteral("ATIVO") : QString());
            return mrCancel;
        });
        EXPECT_FALSE(f->Open());
    }
}

// Rows are drawn by their status: the selected row white on dark blue, an inactive row
// red while the status filter is shown, black otherwise.
TEST_F(Report5, RowsAreDrawnByTheirStatus)
{
    db->OnContaining("FROM NORVA_FIS.EMITENTE").Returns({"CODIGO", "NOME", "ATIVO"},
                                                        {{11, QStringLiteral("ALFA"), 1}, {12, QStringLiteral("BETA"), 1}, {13, QStringLiteral("GAMA"), 0}});
    f->parametrosPesquisa.Sql = QStringLiteral("SELECT CODIGO, NOME, ATIVO FROM NORVA_FIS.EMITENTE");
    modal.On("TF_PesquisaGlobal5Report", [&](TForm&) {
        // Ticking this box runs the search again, so the focused row is set afterwards.
        f->chkInativos->Checked(true); // both: every row listed
        TcxGridDBTableView* v = f->cxGrid1DBTableView1;
        v->Controller.FocusedRowIndex(0);
        // Row 0 is active and would be black, but the selection colours come first.
        TCellStyle selecionada = v->CellStyle(0, f->colunasDados[1]);
        EXPECT_EQ(selecionada.BrushColor, RGB(10, 36, 106));
        EXPECT_EQ(selecionada.FontColor, clWhite);
        EXPECT_EQ(v->CellStyle(1, f->colunasDados[1]).FontColor, clBlack);
        EXPECT_EQ(v->CellStyle(2, f->colunasDados[1]).FontColor, clRed);
        return mrCancel;
    });
    EXPECT_FALSE(f->Open());
    db->OnContaining("FROM NORVA_FIS.BANCO").Returns({"CODIGO", "NOME"}, {{1, QStringLiteral("A")}, {2, QStringLiteral("B")}});
    f->parametrosPesquisa.Sql = QStringLiteral("SELECT CODIGO, NOME FROM NORVA_FIS.BANCO");
    modal.On("TF_PesquisaGlobal5Report", [&](TForm&) {
        f->cxGrid1DBTableView1->Controller.FocusedRowIndex(0);
        // Row 1 is examined because row 0 has the focus and would be drawn in the selection
        // colours.
        EXPECT_EQ(f->cxGrid1DBTableView1->CellStyle(1, f->colunasDados[0]).FontColor, clBlack); // no status filter
        return mrCancel;
    });
    EXPECT_FALSE(f->Open());
}

// A picture of the multiple-selection lookup with ticked, active and inactive rows.
TEST_F(Report5, MultipleSelectionScreenshot)
{
    db->OnContaining("FROM NORVA_FIS.EMITENTE")
        .Returns({"SEL", "CODIGO", "NOME", "CIDADE", "ATIVO"},
                 {{0, 11, QStringLiteral("ALFA CARNES LTDA"), QStringLiteral("CHAPECO"), 1},
                  {0, 12, QStringLiteral("BETA ALIMENTOS SA"), QStringLiteral("CONCORDIA"), 1},
                  {0, 13, QStringLiteral("GAMA FRIGORIFICO"), QStringLiteral("XANXERE"), 0}});
    f->parametrosPesquisa.Sql = QStringLiteral("SELECT 0 SEL, CODIGO, NOME, CIDADE, ATIVO FROM NORVA_FIS.EMITENTE");
    f->parametrosPesquisa.utilizaMultiplasSelecao = true;
    QImage shot;
    modal.On("TF_PesquisaGlobal5Report", [&](TForm& form) {
        f->chkInativos->Checked(true);
        f->cxGrid1DBTableView1->ToggleCheck(1, f->grdColunSelecionado);
        // Toggling writes the tick into the query and leaves that row current: the other two rows
        // still hold 0.
        EXPECT_EQ(f->Query->FieldByName(QStringLiteral("SEL")).AsString(), QStringLiteral("1"));
        form.Widget()->resize(640, 420);
        shot = form.Widget()->grab().toImage();
        return mrCancel;
    });
    EXPECT_FALSE(f->Open());
    EXPECT_TRUE(SalvaTela(shot, QStringLiteral("pesquisa_global5_report.png")));
}

// The search button follows the search box: enabled while it holds text.
TEST_F(Report5, TheSearchButtonIsEnabledOnlyWhileTheSearchBoxHoldsText)
{
    // Two rows keep the dialog open; a single one would confirm it before the box could be tried.
    db->OnContaining("FROM NORVA_FIS.EMITENTE").Returns({"CODIGO", "NOME"}, {{11, QStringLiteral("ALFA")}, {12, QStringLiteral("BETA")}});
    f->parametrosPesquisa.Sql = QStringLiteral("SELECT CODIGO, NOME FROM NORVA_FIS.EMITENTE");
    modal.On("TF_PesquisaGlobal5Report", [&](TForm&) {
        // The order makes the button go on and off twice. A single space counts as text here, so
        // the box is not trimmed for this test.
        for (const char* texto : {"AL", "", " ", ""}) {
            f->Word_Search->Text(QString::fromLatin1(texto));
            EXPECT_EQ(f->B_Localiza->Enabled(), *texto != 0) << '"' << texto << '"';
        }
        return mrCancel;
    });
    EXPECT_FALSE(f->Open());
}
