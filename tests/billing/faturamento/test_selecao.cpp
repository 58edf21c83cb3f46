// Billing screen: select all, clear and invert over the rows each grid shows (a grid
// filter narrows them), rows whose key went away, the row colours by load-list and
// MDF-e state, the shipping grid's highlighted columns and the load-list footer.
#include "billing/faturamento/U_Faturamento.h"
#include "tests/billing/FaturamentoScript.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include <gtest/gtest.h>
#include <map>

namespace {

// The base fixture supplies s and db; f is the form that s creates anew for each test. The loaders
// fill the form's data sets directly with rows whose selection column is 0, so a 1 seen later
// comes from the test's own clicks. Results are read back with Marcados from the data set, not
// from the grid, because rows hidden by a grid filter must be checked as well.
class Selecao : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        f = &s.Cria();
        // Clearing comes after the form is created, so statements logged during creation stay out
        // of the counts. The tests that count searches still take their own starting count once
        // their rows are loaded.
        db->ClearLog();
    }
    void TearDown() override { s.Destroi(); }

    // Load lists 101..105 with their state (the other columns of the search take the defaults).
    void Romaneios()
    {
        std::vector<CamposLinha> linhas;
        const char* tipos[] = {"A", "P", "F", "I", "Z"};
        for (int i = 0; i < 5; ++i)
            linhas.push_back({{QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(101.0 + i)},
                              {QStringLiteral("SELECAO_EDOC"), Variant(0)},
                              {QStringLiteral("TIPO_ROMANEIO"), Variant(tipos[i])}});
        ScriptAnswer a = FaturamentoScript::LinhasRomaneio(linhas);
        AbreComLinhas(db.db(), f->Q_Romaneio, QStringLiteral("ROMANEIO"), a.Columns, a.Rows);
    }

    void MDFes()
    {
        // One row per situation, in the order the colour test expects. 207 has neither an MDF-e id
        // nor a situation, while 208 has an id and the unlisted situation X, which keeps "no
        // MDF-e" apart from "unknown situation".
        AbreComLinhas(db.db(), f->Q_MDFe, QStringLiteral("MDFE"),
                      {"SELECAO", "SEQUENCIAL_ROMANEIO", {"ID_MDFE", ftFloat}, {"SITUACAO_MDFE", ftString, 1}},
                      {{0, 201.0, 11.0, QStringLiteral("D")},
                       {0, 202.0, 12.0, QStringLiteral("P")},
                       {0, 203.0, 13.0, QStringLiteral("A")},
                       {0, 204.0, 14.0, QStringLiteral("G")},
                       {0, 205.0, 15.0, QStringLiteral("C")},
                       {0, 206.0, 16.0, QStringLiteral("E")},
                       {0, 207.0, Variant(Null), Variant(Null)},
                       {0, 208.0, 18.0, QStringLiteral("X")}});
    }

    void Consulta()
    {
        // The note numbers 501 to 504 serve as keys in the checks; they differ from the sequence
        // numbers 1 to 4, so the two columns cannot be confused in a result.
        AbreComLinhas(db.db(), f->Q_ConsultaNFe, QStringLiteral("CONSULTA"), {"SELECAO_EDOC", "SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA", "ID_NOTA_FISCAL"},
                      {{0, 1.0, 501.0, 91.0}, {0, 2.0, 502.0, 92.0}, {0, 3.0, 503.0, 93.0}, {0, 4.0, 504.0, 94.0}});
    }

    void PedidosExpedidos()
    {
        AbreComLinhas(db.db(), f->Q_PedidosExpedidos, QStringLiteral("PEDIDOS"), {"SELECIONA", "SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO"},
                      {{0, 301.0, 1.0}, {0, 302.0, 2.0}, {0, 303.0, 3.0}, {0, 304.0, 4.0}});
        // With cached updates on, posted changes to SELECIONA stay in the data set's cache until
        // they are applied, so ticking rows sends no update to the database.
        f->Q_PedidosExpedidos.CachedUpdates(true);
    }

    // The orders of the load list being assembled (a memory table).
    void PedidosRomaneio(const std::vector<std::pair<double, double>>& pedidos)
    {
        TMemTable& t = f->Q_Pedido_RomaneioTMP;
        t.Close();
        // The fields are defined only while the table has none. A later call in the same test
        // keeps the existing structure and just rebuilds the rows, as the footer test does with
        // its second call.
        if (t.FieldCount() == 0) {
            t.FieldDefs.Clear();
            t.FieldDefs.Add(QStringLiteral("SELECIONA"), ftInteger);
            t.FieldDefs.Add(QStringLiteral("SEQUENCIAL_PEDIDO"), ftFloat);
            t.FieldDefs.Add(QStringLiteral("NOME_CLIENTE"), ftString, 60);
            t.FieldDefs.Add(QStringLiteral("PESO_TOTAL_PEDIDO"), ftFloat);
            t.FieldDefs.Add(QStringLiteral("VALOR_TOTAL"), ftFloat);
        }
        t.CreateDataSet();
        for (const auto& [pedido, peso] : pedidos) {
            t.Append();
            t.FieldByName(QStringLiteral("SELECIONA")).AsInteger(0);
            t.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(pedido);
            t.FieldByName(QStringLiteral("PESO_TOTAL_PEDIDO")).AsFloat(peso);
            // The value is ten times the weight, which gives the footer totals two distinct
            // figures that are easy to derive from each other.
            t.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(peso * 10);
            t.Post();
        }
        // Appending leaves the cursor on the last order, so it goes back to the first before the
        // test acts.
        t.First();
    }

    // The selection of every row by its key, read from the data set.
    static std::map<double, int> Marcados(TDataSet& d, const QString& chave, const QString& selecao)
    {
        // Keys must be unique, since a repeated one would overwrite the earlier entry. A deleted
        // row has no entry at all, so comparing whole maps also detects rows that vanished or
        // appeared.
        std::map<double, int> m;
        TBookmark b = d.GetBookmark();
        // Controls are disabled so the grid does not follow the scan. The bookmark is restored
        // before they are enabled again, so the grid finds the cursor where it was and focus is
        // not disturbed.
        d.DisableControls();
        d.First();
        while (!d.Eof()) {
            m[d.FieldByName(chave).AsFloat()] = d.FieldByName(selecao).AsInteger();
            d.Next();
        }
        d.GotoBookmark(b);
        d.EnableControls();
        return m;
    }

    static void Filtra(TcxGridDBTableView* view, TcxGridColumn* coluna, TcxFilterOperator op, const Variant& v)
    {
        // The filter belongs to the grid's data controller and leaves the data set whole. Row
        // indexes passed to ToggleCheck therefore count the shown rows, while Marcados still
        // visits the hidden ones.
        view->DataController.Filter.AddItem(coluna, op, v);
        view->DataController.Filter.Active(true);
    }
};

} // namespace

// ------------------------------------------------------------------ Faturamento grid

TEST_F(Selecao, SelectAllLoadListsPicksOnlyTheFilteredRowsAfterAFreshSearch)
{
    Romaneios();
    auto* v = f->cxGrid1DBTableView1;
    // A row picked before the selection: the fresh search clears it.
    v->ToggleCheck(0, f->cxRomaneio);
    ASSERT_EQ(Marcados(f->Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO_EDOC"))[101], 1);
    Filtra(v, f->Romaneio, foGreaterEqual, 103.0);
    ASSERT_EQ(v->ViewData.RowCount(), 3);
    // Taken after loading and filtering, so the difference measures only what the buttons do.
    const int antes = db->Count(QStringLiteral("TESTE.ROMANEIO"));

    f->b_SelecionarTodos->Click();

    EXPECT_EQ(db->Count(QStringLiteral("TESTE.ROMANEIO")), antes + 1) << "select all reruns the search";
    // 101 was ticked but ends at 0 because the search brought its row back unticked and the filter
    // then kept it out of the selection. 103 to 105 pass the filter and get 1.
    const std::map<double, int> esperado = {{101, 0}, {102, 0}, {103, 1}, {104, 1}, {105, 1}};
    EXPECT_EQ(Marcados(f->Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO_EDOC")), esperado);
    // The view must not be left in an update block once the selection ends, or it would stop
    // refreshing.
    EXPECT_FALSE(v->Updating());

    // Clearing is a fresh search as well.
    f->b_DesmarcarTodos->Click();
    EXPECT_EQ(db->Count(QStringLiteral("TESTE.ROMANEIO")), antes + 2);
    for (const auto& [r, s] : Marcados(f->Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO_EDOC")))
        EXPECT_EQ(s, 0) << r;
}

TEST_F(Selecao, InvertLoadListsFlipsOnlyTheShownRowsAndKeepsTheCurrentOne)
{
    Romaneios();
    auto* v = f->cxGrid1DBTableView1;
    v->ToggleCheck(0, f->cxRomaneio);   // 101
    v->ToggleCheck(3, f->cxRomaneio);   // 104
    Filtra(v, f->Romaneio, foNotEqual, 102.0);
    // The cursor is placed on a middle row, so an inversion that ended on the first or last row
    // would show up in the RecNo check.
    f->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 103.0);
    const int recNo = f->Q_Romaneio.RecNo();
    const int antes = db->Count(QStringLiteral("TESTE.ROMANEIO"));

    f->b_InverterSelecao->Click();

    EXPECT_EQ(db->Count(QStringLiteral("TESTE.ROMANEIO")), antes) << "invert does not search";
    // The shown rows 101, 103, 104 and 105 go from 1, 0, 1, 0 to 0, 1, 0, 1. 102 is hidden and
    // keeps its 0; ignoring the filter would have turned it into 1.
    const std::map<double, int> esperado = {{101, 0}, {102, 0}, {103, 1}, {104, 0}, {105, 1}};
    EXPECT_EQ(Marcados(f->Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO_EDOC")), esperado);
    EXPECT_EQ(f->Q_Romaneio.RecNo(), recNo);
}

TEST_F(Selecao, EmptyGridsAreLeftAlone)
{
    AbreComLinhas(db.db(), f->Q_Romaneio, QStringLiteral("ROMANEIO"), {"SEQUENCIAL_ROMANEIO", "SELECAO_EDOC"}, {});
    AbreComLinhas(db.db(), f->Q_MDFe, QStringLiteral("MDFE"), {"SELECAO", "SEQUENCIAL_ROMANEIO", "ID_MDFE", "SITUACAO_MDFE"}, {});
    AbreComLinhas(db.db(), f->Q_ConsultaNFe, QStringLiteral("CONSULTA"), {"SELECAO_EDOC", "NOTA_SAIDA"}, {});
    const int antes = db->Count(QStringLiteral("TESTE.ROMANEIO"));
    EXPECT_NO_THROW(f->InverteSelecaoRomaneios());
    EXPECT_NO_THROW(f->MarcaMDFe(1));
    EXPECT_NO_THROW(f->InverteSelecaoMDFe());
    EXPECT_NO_THROW(f->MarcaNotasConsulta(1));
    EXPECT_NO_THROW(f->InverteSelecaoConsulta());
    EXPECT_NO_THROW(f->MarcaPedidosExpedidos(1));
    EXPECT_EQ(db->Count(QStringLiteral("TESTE.ROMANEIO")), antes);
    // Here the search comes before the marking, so an empty grid is no reason to return early.
    f->MarcaRomaneios(1);   // still reruns the search
    EXPECT_EQ(db->Count(QStringLiteral("TESTE.ROMANEIO")), antes + 1);
}

// ------------------------------------------------------------------ MDFe grid

TEST_F(Selecao, MDFeSelectAllAndInvertWorkOnTheShownRows)
{
    MDFes();
    auto* v = f->grdMDFeDBTableView1;
    Filtra(v, f->DBTVSequencialRomaneio, foLessEqual, 204.0);
    ASSERT_EQ(v->ViewData.RowCount(), 4);
    // The cursor goes to 208, a row the filter hides, so restoring the position cannot depend on
    // the row being shown.
    f->Q_MDFe.Last();
    const int recNo = f->Q_MDFe.RecNo();

    f->SpeedButton11->Click();
    std::map<double, int> m = Marcados(f->Q_MDFe, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO"));
    for (double r = 201; r <= 208; ++r) EXPECT_EQ(m[r], r <= 204 ? 1 : 0) << r;
    EXPECT_EQ(f->Q_MDFe.RecNo(), recNo);
    // Each DisableControls needs its EnableControls; one left over would freeze the grid on this
    // data set.
    EXPECT_FALSE(f->Q_MDFe.ControlsDisabled());

    // Invert with two of the shown rows cleared: exactly those two come back.
    v->ToggleCheck(0, f->DBTVSelecao);
    // Shown rows 0 and 2 are 201 and 203. Inverting then gives them 1 again and takes 202 and 204
    // to 0, while the hidden 205 to 208 stay at 0.
    v->ToggleCheck(2, f->DBTVSelecao);
    f->SpeedButton9->Click();
    m = Marcados(f->Q_MDFe, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO"));
    const std::map<double, int> esperado = {{201, 1}, {202, 0}, {203, 1}, {204, 0}, {205, 0}, {206, 0}, {207, 0}, {208, 0}};
    EXPECT_EQ(m, esperado);

    f->SpeedButton10->Click();
    for (const auto& [r, s] : Marcados(f->Q_MDFe, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO")))
        EXPECT_EQ(s, 0) << r;
}

// ------------------------------------------------------------------ Consulta grid

TEST_F(Selecao, ConsultaSelectAllAndInvertWriteThroughTheGrid)
{
    Consulta();
    auto* v = f->cxDBTConsulta;
    // The column is found through its field, and the assertion stops the test before a null column
    // could reach the filter.
    TcxGridColumn* nota = v->GetColumnByFieldName(QStringLiteral("NOTA_SAIDA"));
    ASSERT_NE(nota, nullptr);
    Filtra(v, nota, foGreater, 501.0);

    f->btnSelecionarTodosConsulta->Click();
    std::map<double, int> m = Marcados(f->Q_ConsultaNFe, QStringLiteral("NOTA_SAIDA"), QStringLiteral("SELECAO_EDOC"));
    const std::map<double, int> todos = {{501, 0}, {502, 1}, {503, 1}, {504, 1}};
    EXPECT_EQ(m, todos);

    // With 501 filtered out, index 1 is the second shown row, 503.
    v->ToggleCheck(1, f->cxConsulta);   // 503 cleared
    f->btnInverterSelecaoConsulta->Click();
    m = Marcados(f->Q_ConsultaNFe, QStringLiteral("NOTA_SAIDA"), QStringLiteral("SELECAO_EDOC"));
    // From 502 = 1, 503 = 0, 504 = 1 the inversion gives 0, 1, 0; 501 is hidden and remains 0.
    const std::map<double, int> invertido = {{501, 0}, {502, 0}, {503, 1}, {504, 0}};
    EXPECT_EQ(m, invertido);

    f->btnDesmarcarTodosConsulta->Click();
    for (const auto& [n, s] : Marcados(f->Q_ConsultaNFe, QStringLiteral("NOTA_SAIDA"), QStringLiteral("SELECAO_EDOC")))
        EXPECT_EQ(s, 0) << n;
}

// ------------------------------------------------------------------ order grids

TEST_F(Selecao, AvailableOrdersSelectAllAndInvert)
{
    PedidosExpedidos();
    auto* v = f->viewPedidosExpedidos;
    TcxGridColumn* pedido = v->GetColumnByFieldName(QStringLiteral("SEQUENCIAL_PEDIDO"));
    TcxGridColumn* numero = v->GetColumnByFieldName(QStringLiteral("NUMERO_PEDIDO"));
    ASSERT_TRUE(pedido || numero);
    // Whichever of the two columns the view has, the same row is hidden, because order 302 is the
    // one with number 2.
    Filtra(v, pedido ? pedido : numero, foNotEqual, pedido ? Variant(302.0) : Variant(2.0));
    f->SpeedButton4->Click();
    const std::map<double, int> todos = {{301, 1}, {302, 0}, {303, 1}, {304, 1}};
    EXPECT_EQ(Marcados(f->Q_PedidosExpedidos, QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("SELECIONA")), todos);
    v->ToggleCheck(0, f->viewPedidosExpedidosSELECIONA);   // 301 cleared
    f->SpeedButton6->Click();
    // Before the inversion 301 is 0 and 303 and 304 are 1, so only 301 ends ticked. The hidden 302
    // is 0 throughout.
    const std::map<double, int> invertido = {{301, 1}, {302, 0}, {303, 0}, {304, 0}};
    EXPECT_EQ(Marcados(f->Q_PedidosExpedidos, QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("SELECIONA")), invertido);
    f->SpeedButton5->Click();
    for (const auto& [p, s] : Marcados(f->Q_PedidosExpedidos, QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("SELECIONA")))
        EXPECT_EQ(s, 0) << p;
}

TEST_F(Selecao, OrdersOfTheLoadListSkipARowRemovedMeanwhile)
{
    PedidosRomaneio({{401, 10}, {402, 20}, {403, 30}, {404, 40}});
    TMemTable& t = f->Q_Pedido_RomaneioTMP;
    // Posting the first order removes another one, as a concurrent change would.
    bool removeu = false;
    t.AfterPost = [&](TDataSet*) {
        if (removeu) return;
        // Set before the delete so that the removal happens once, even if later posts call the
        // handler again.
        removeu = true;
        TBookmark b = t.GetBookmark();
        if (t.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 403.0)) t.Delete();
        // Deleting moves the cursor, so it returns to the row just posted and the selection under
        // way continues from where it was.
        t.GotoBookmark(b);
    };
    EXPECT_NO_THROW(f->SpeedButton3->Click());
    // The lambda holds references to locals of this test, while the table lives on until TearDown.
    // The handler is removed before those locals go out of scope.
    t.AfterPost = nullptr;
    // 403 is absent rather than 0, and 404 shows that the selection went on past the missing row.
    const std::map<double, int> esperado = {{401, 1}, {402, 1}, {404, 1}};
    EXPECT_EQ(Marcados(t, QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("SELECIONA")), esperado);

    // No filter is active here; with 403 gone the rows are 401, 402 and 404, so index 1 is 402.
    f->viewRomaneio->ToggleCheck(1, f->viewRomaneioSELECIONA);   // 402 cleared
    f->SpeedButton8->Click();
    const std::map<double, int> invertido = {{401, 0}, {402, 1}, {404, 0}};
    EXPECT_EQ(Marcados(t, QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("SELECIONA")), invertido);
    f->SpeedButton7->Click();
    for (const auto& [p, s] : Marcados(t, QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("SELECIONA")))
        EXPECT_EQ(s, 0) << p;
}

// ------------------------------------------------------------------ drawing

TEST_F(Selecao, LoadListRowsTakeTheColourOfTheirState)
{
    Romaneios();
    auto* v = f->cxGrid1DBTableView1;
    const TColor cores[] = {ColorFromRGB(0x3E9EFF), clWindowText, clNavy, clGreen, clBlack};
    // Focus a row without colour rules first, then check each of the others unselected.
    v->Controller.FocusedRowIndex(4);
    v->Controller.ClearSelection();
    for (int linha = 0; linha < 4; ++linha) {
        SCOPED_TRACE(linha);
        const TCellStyle s = v->CellStyle(linha, f->Romaneio);
        EXPECT_EQ(s.FontColor, cores[linha]);
        // The drawing rule only sets colours and leaves the painting of the cell to the grid.
        EXPECT_TRUE(s.DefaultDrawn);
    }
    // Row 4 had the focus during the loop and would have shown the selection colours, so focus
    // moves away before its own colour is read.
    v->Controller.FocusedRowIndex(0);
    EXPECT_EQ(v->CellStyle(4, f->Romaneio).FontColor, clBlack);
    // The selected row: white on dark blue, whatever its state.
    v->Controller.FocusedRowIndex(3);
    const TCellStyle sel = v->CellStyle(3, f->Romaneio);
    EXPECT_EQ(sel.FontColor, clWhite);
    EXPECT_EQ(sel.BrushColor, ColorFromRGB(0x0A246A));
    // The two check boxes carry the colours of the rows of type A and type F, so these values must
    // change together with the row colours.
    EXPECT_EQ(f->cbAptosFaturar->Font().Color(), ColorFromRGB(0x3E9EFF));
    EXPECT_EQ(f->cbFaturados->Font().Color(), clNavy);
}

TEST_F(Selecao, MDFeRowsTakeTheColourOfTheirSituation)
{
    MDFes();
    auto* v = f->grdMDFeDBTableView1;
    TcxGridColumn* coluna = v->GetColumnByFieldName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    ASSERT_NE(coluna, nullptr);
    //                 D             P             A            G       C                       E        none   X
    const TColor cores[] = {clWindowText, clWindowText, clHighlight, clGray, ColorFromRGB(0xFF9224), clGreen, clRed, clBlack};
    // Focus waits on the last row while the first seven are checked, since a focused row shows the
    // selection colours instead of its own.
    v->Controller.FocusedRowIndex(7);
    for (int linha = 0; linha < 7; ++linha) {
        SCOPED_TRACE(linha);
        EXPECT_EQ(v->CellStyle(linha, coluna).FontColor, cores[linha]);
    }
    v->Controller.FocusedRowIndex(0);
    EXPECT_EQ(v->CellStyle(7, coluna).FontColor, clBlack) << "another situation with an MDF-e";
    // Row 6 is red when unfocused, so white on dark blue here proves that the selection wins over
    // the situation.
    v->Controller.FocusedRowIndex(6);
    const TCellStyle sel = v->CellStyle(6, coluna);
    EXPECT_EQ(sel.FontColor, clWhite);
    EXPECT_EQ(sel.BrushColor, ColorFromRGB(0x0A246A));
}

TEST_F(Selecao, ShippedQuantityAndWeightAreHighlighted)
{
    AbreComLinhas(db.db(), f->Q_Item_Pedido, QStringLiteral("ITEM_PEDIDO"), {"SEQUENCIAL_ITEM_PEDIDO", "QUANTIDADE_EXPEDIDO", "PESO_EXPEDIDO", "DESCRICAO"},
                  {{1.0, 2.0, 10.0, QStringLiteral("A")}, {2.0, 3.0, 20.0, QStringLiteral("B")}, {3.0, 4.0, 30.0, QStringLiteral("C")}});
    auto* v = f->viewPedidoExpedicao;
    v->Styles.ContentEven = clWindow;
    // The odd rows get a background of their own, so row 0 and row 1 exercise the two highlight
    // shades. Focus on row 2 keeps both free of the selection colours.
    v->Styles.ContentOdd = ColorFromRGB(0xF4F4F4);
    v->Controller.FocusedRowIndex(2);
    v->Controller.ClearSelection();
    TcxGridColumn* outra = v->GetColumnByFieldName(QStringLiteral("DESCRICAO"));
    for (TcxGridColumn* c : {f->viewPedidoExpedicaoQUANTIDADE_EXPEDIDO, f->viewPedidoExpedicaoPESO_EXPEDIDO}) {
        EXPECT_EQ(v->CellStyle(0, c).BrushColor, ColorFromRGB(0xFFFFD5));
        EXPECT_EQ(v->CellStyle(1, c).BrushColor, ColorFromRGB(0xFFFFB3)) << "on the alternate row colour";
        EXPECT_EQ(v->CellStyle(1, c).FontColor, clWindowText);
    }
    if (outra) {
        // Columns other than quantity and weight must keep the plain alternate background, so the
        // highlight depends on the column and not just on the row.
        EXPECT_EQ(v->CellStyle(1, outra).BrushColor, ColorFromRGB(0xF4F4F4));
        EXPECT_EQ(v->CellStyle(1, outra).FontColor, clWindowText);
    }
}

TEST_F(Selecao, LoadListFooterShowsKilosAndOrders)
{
    PedidosRomaneio({});
    TcxDataSummary& resumo = f->viewRomaneio->DataController.Summary;
    // The summary items are read by position: 0 is the weight, 1 the value and 2 the number of
    // orders.
    ASSERT_EQ(resumo.Count(), 3);
    EXPECT_EQ(resumo.FooterSummaryTexts(0), QString()) << "no weight, no unit";
    EXPECT_EQ(resumo.FooterSummaryTexts(2), QString()) << "a load list without orders shows no count";

    PedidosRomaneio({{401, 1234.5}, {402, 1000}});
    // 1234.5 + 1000 = 2234.5, shown with a dot for thousands, a comma for decimals and three
    // decimal places.
    EXPECT_EQ(resumo.FooterSummaryTexts(0), QStringLiteral("2.234,500 KG"));
    // Each value is ten times its weight: 12345 + 10000 = 22345, with no unit after it.
    EXPECT_EQ(resumo.FooterSummaryTexts(1), QStringLiteral("22.345,000"));
    EXPECT_EQ(resumo.FooterSummaryTexts(2), QStringLiteral("2 Pedidos"));
}
