// The browser's "Importação XML" tab on the embedded demo database, as a user drives it:
// the colours of the destined documents, their selection (never NF-e with CT-e), the select
// all / none / invert buttons, the ignore marks and the manifestation history.
#include "purchases/invoices/U_HistoricoManifesto.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include <gtest/gtest.h>

namespace {

// Fixture for the tests that need the form: each starts with the form shown and the XML import tab
// already open. The helpers read the grid view rather than the dataset, so the expectations
// concern the rows in the order the view holds them.
class ImportacaoXmlEmbutida : public NotaEntradaDemo {
protected:
    TcxGridDBBandedTableView* v = nullptr;
    TcxGridColumn* check = nullptr;

    // The base set-up must run first, since the next lines already use the inherited f and demo.
    // The start date is put back ten days from the demo's own date before the tab opens, so the
    // tab's change handler runs with that period in place.
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        f->Show();
        f->cxDataInicial->Date(demo.Hoje() - 10);
        f->pgPrincipal->ActivePage(f->tsImportacaoXML);
        // The change handler is called by hand after the page is set, here and in the tests that
        // switch tabs, so they do not depend on the assignment firing it.
        f->pgPrincipalChange(f->pgPrincipal);
        v = f->view_ImportacaoXml;
        check = v->GetColumnByFieldName(QStringLiteral("check"));
    }
    // linha is a zero-based view row, and campo must name a field that has a column in this view,
    // because the lookup result is used without a null check.
    QString Valor(int linha, const char* campo) const
    {
        return v->ViewData.Rows(linha)->Values(v->GetColumnByFieldName(QLatin1String(campo))->Index()).ToString();
    }
    // One "0" or "1" per row in view order. With the rows 303, 302, 301, the list 1, 0, 1 means
    // that 303 and 301 are checked.
    QStringList Marcas() const
    {
        QStringList l;
        for (int i = 0; i < v->ViewData.RowCount(); ++i) l << Valor(i, "check");
        return l;
    }
    QStringList Ids() const
    {
        QStringList l;
        for (int i = 0; i < v->ViewData.RowCount(); ++i) l << Valor(i, "ID_MDECONSULTARETORNO");
        return l;
    }
    // Gives the zero-based view row of a document, or -1 when it is not listed. Dataset record
    // numbers start at 1, so a caller that sets RecNo has to add one.
    int Linha(const char* id) const { return static_cast<int>(Ids().indexOf(QLatin1String(id))); }
    // Needs at least one line in the result box, because back() on an empty container is
    // undefined; check that the content is not empty before calling it.
    TRtfLine UltimaLinha() const { return f->redtResultado->Content().back(); }
};

} // namespace

TEST(CorLinhaImportacaoXml, TheFirstMatchingRuleDecidesAndOnlyAuthorisedRowsGetAColour)
{
    struct Caso {
        const char *m, *x, *k, *e, *s, *situacao;
        TColor cor;
        bool riscada;
    };
    // Neighbouring cases often differ in one input to show what decides. With "Sim", "Não", "Não",
    // "2", AUTORIZADA, the flag "S" gives fuchsia and "N" gives red. Number and letter codes come
    // in pairs that must give the same colour: "2" and "CC", "1" and "CO", "3" and "OR".
    const Caso casos[] = {
        {"Não", "Não", "Não", "", "N", "AUTORIZADA", clRed, false},
        {"Não", "Não", "Não", "", "N", "autorizada", clRed, false},            // the situation is compared upper-cased
        {"Sim", "Não", "Não", "2", "S", "AUTORIZADA", clFuchsia, false},
        {"Sim", "Não", "Não", "CC", "S", "AUTORIZADA", clFuchsia, false},
        {"Sim", "Não", "Não", "2", "N", "AUTORIZADA", clRed, false},           // acknowledged but not confirmed: pending
        {"Sim/Confirmado", "Não", "Não", "1", "S", "AUTORIZADA", clGreen, false},
        {"Sim/Confirmado", "Não", "Não", "CO", "S", "AUTORIZADA", clGreen, false},
        {"Sim", "Não", "Não", "3", "S", "AUTORIZADA", clBlack, false},
        {"Sim", "Não", "Não", "OR", "S", "AUTORIZADA", clBlack, false},
        {"Sim", "Sim", "Não", "2", "S", "AUTORIZADA", clBlue, false},
        {"Sim/Confirmado", "Sim", "Não", "1", "S", "AUTORIZADA", clBlue, false},
        {"Sim/Confirmado", "Sim", "Não", "1", "N", "AUTORIZADA", clRed, false},
        {"Não", "Sim", "Não", "", "N", "AUTORIZADA", clBlack, false},          // no line matches
        {"Sim", "Não", "Não", "X", "S", "AUTORIZADA", clBlack, false},
        {"Não", "Não", "Não", "", "N", "CANCELADA", clBlack, true},           // struck out whatever the rest
        {"Sim/Confirmado", "Não", "Não", "1", "S", "DENEGADA", clBlack, true},
    };
    for (const Caso& c : casos) {
        // The first three texts may hold "Não", whose "ã" takes two bytes in UTF-8; read as
        // Latin-1 it would become two characters and match no rule. The other three are plain
        // ASCII, so QLatin1String is enough.
        const TCorLinhaImportacaoXml r = CorLinhaImportacaoXml(QString::fromUtf8(c.m), QString::fromUtf8(c.x), QString::fromUtf8(c.k),
                                                               QLatin1String(c.e), QLatin1String(c.s), QLatin1String(c.situacao));
        // The inputs are streamed into the message so that a failure tells which case broke, and
        // EXPECT lets the remaining cases run.
        EXPECT_EQ(r, (TCorLinhaImportacaoXml{c.cor, c.riscada})) << c.m << " " << c.x << " " << c.e << " " << c.s << " " << c.situacao;
    }
}

TEST_F(ImportacaoXmlEmbutida, TheStatementsOfTheTabPrepare)
{
    // Both values of the ignore flag are checked, as each call builds its own statement text. An
    // empty list from Check means that nothing was reported.
    for (const QString& s : {NotaEntradaNovoSQL::IgnorarImportacao(1), NotaEntradaNovoSQL::IgnorarImportacao(0), NotaEntradaNovoSQL::HistoricoManifesto()})
        EXPECT_EQ(demo.Conexao->Check(s), QStringList()) << s.toStdString();
}

TEST_F(ImportacaoXmlEmbutida, AnNfeAndACteAreNeverCheckedTogether)
{
    // Fatal on purpose: the steps below find their rows by these ids, and a missing one would turn
    // into row -1.
    ASSERT_EQ(Ids(), (QStringList{"303", "302", "301"}));
    v->ToggleCheck(Linha("303"), check);
    EXPECT_EQ(f->ContarSelecionadas(), 1);
    // The CT-e after an NF-e: unchecked again, with the red line, and the click ends there.
    EXPECT_THROW(v->ToggleCheck(Linha("302"), check), EAbort);
    // The order is 303, 302, 301, so the middle "0" shows that the refused CT-e was unchecked
    // before the abort left the handler, while the earlier NF-e kept its mark.
    EXPECT_EQ(Marcas(), (QStringList{"1", "0", "0"}));
    ASSERT_FALSE(f->redtResultado->Content().empty());
    EXPECT_EQ(UltimaLinha().front().Text, QStringLiteral("Não é permitido selecionar NF-e e CTe simultaneamente!"));
    EXPECT_EQ(UltimaLinha().front().Color, clRed);
    // A second NF-e is welcome; only the authorised one counts as authorised.
    v->ToggleCheck(Linha("301"), check);
    EXPECT_EQ(Marcas(), (QStringList{"1", "0", "1"}));
    EXPECT_EQ(f->ContarSelecionadas(), 2);
    // 303 is cancelled and 301 is authorised, so two checked rows count as one authorised.
    EXPECT_EQ(f->ContarSelecionadasAutorizadas(), 1);
}

TEST_F(ImportacaoXmlEmbutida, SelectAllNoneAndInvertComeBackToTheStartingRow)
{
    // Checking 302 gives 0, 1, 0, which the inversion must turn into 1, 0, 1.
    v->ToggleCheck(Linha("302"), check);
    f->Q_ImportaXML.RecNo(3);
    f->b_InverterSelecao->Click();
    EXPECT_EQ(Marcas(), (QStringList{"1", "0", "1"}));
    EXPECT_EQ(f->Q_ImportaXML.RecNo(), 3);
    // Record 3 is also the last one, where a plain pass over the rows might stop anyway. Starting
    // from the middle record shows that the position is really restored.
    f->Q_ImportaXML.RecNo(2);
    f->b_SelecionarTodos->Click();
    EXPECT_EQ(Marcas(), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(f->Q_ImportaXML.RecNo(), 2);
    f->b_DesmarcarTodos->Click();
    EXPECT_EQ(Marcas(), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(f->ContarSelecionadas(), 0);
}

TEST_F(ImportacaoXmlEmbutida, TheRowsAreDrawnInTheirLegendsColours)
{
    // Calls the grid's draw handler directly with a cell info that carries just the record, then
    // reads back what it left in the font. The canvas is new for each call, so a strike-out from
    // one row cannot leak into the next.
    const auto cor = [&](const char* id) {
        TCanvas canvas;
        TcxGridTableDataCellViewInfo info;
        info.GridRecord = v->ViewData.Rows(Linha(id));
        bool feito = false;
        v->OnCustomDrawCell(v, canvas, info, feito);
        return std::make_pair(canvas.Font.Color(), (canvas.Font.Style() & fsStrikeOut) != 0);
    };
    EXPECT_EQ(cor("301"), std::make_pair(clFuchsia, false)) << "acknowledged and confirmed by the server";
    EXPECT_EQ(cor("302"), std::make_pair(clBlack, false)) << "XML downloaded without a manifestation";
    EXPECT_EQ(cor("303"), std::make_pair(clBlack, true)) << "cancelled";
    // The legend labels must use the same colour constants that the rule table at the top expects
    // for the rows; change both together.
    EXPECT_EQ(f->lbLegendaPendente->Font().Color(), clRed);
    EXPECT_EQ(f->lbLegendaManifestado->Font().Color(), clFuchsia);
    EXPECT_EQ(f->lbLegendaManifestadoConfirmado->Font().Color(), clGreen);
    EXPECT_EQ(f->lbLegendaXmlBaixado->Font().Color(), clBlue);
    // The check mark and the result line are there for the screenshot, and come after the colour
    // checks so they cannot affect them.
    v->ToggleCheck(Linha("301"), check);
    f->ExibirResultado(QStringLiteral("Chave: 35261233444555000166550010000088011000088013"), clBlack);
    EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), QStringLiteral("nota_entrada_importacao_xml.png")));
}

TEST_F(ImportacaoXmlEmbutida, AnIgnoredDocumentLeavesTheListAndComesBackWithTheUndo)
{
    // Linha counts from 0 and RecNo from 1: 302 is at view row 1, which is record 2.
    f->Q_ImportaXML.RecNo(Linha("302") + 1);
    // No: nothing changes.
    dialogs.Expect(QStringLiteral("Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?"), mrNo);
    // The expected question and its answer have to be registered before the click, because the
    // dialog is answered while Click is still running.
    f->btnIgnorarImportacao->Click();
    EXPECT_EQ(Ids(), (QStringList{"303", "302", "301"}));
    dialogs.Expect(QStringLiteral("Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?"), mrYes);
    f->btnIgnorarImportacao->Click();
    EXPECT_EQ(Ids(), (QStringList{"303", "301"}));
    // Reads the table itself, to show that the mark was stored and that the row was not merely
    // dropped from the grid.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT ID_MDECONSULTARETORNO FROM NORVA_FIS.MDE_CONSULTARETORNO WHERE IGNORAR_IMPORTACAO = 1")),
              QStringList{"302"});
    // The box lists only the ignored ones and offers only the undo.
    f->cbExibiDocumentosImportacaoXmllgnorada->Checked(true);
    f->cbExibiDocumentosImportacaoXmllgnorada->OnClick(f->cbExibiDocumentosImportacaoXmllgnorada);
    EXPECT_EQ(Ids(), QStringList{"302"});
    EXPECT_FALSE(f->btnIgnorarImportacao->Visible());
    EXPECT_TRUE(f->btnDesfazerIgnorarImportacao->Visible());
    dialogs.Expect(QStringLiteral("Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?"), mrYes);
    f->btnDesfazerIgnorarImportacao->Click();
    // The box is still ticked, so the list shows ignored documents alone; with the only mark
    // undone it must be empty.
    EXPECT_EQ(Ids(), QStringList());
    f->cbExibiDocumentosImportacaoXmllgnorada->Checked(false);
    f->cbExibiDocumentosImportacaoXmllgnorada->OnClick(f->cbExibiDocumentosImportacaoXmllgnorada);
    EXPECT_EQ(Ids(), (QStringList{"303", "302", "301"}));
    EXPECT_TRUE(f->btnIgnorarImportacao->Visible());
    EXPECT_FALSE(f->btnDesfazerIgnorarImportacao->Visible());
}

TEST_F(ImportacaoXmlEmbutida, TheMdeCellOpensTheKeysHistoryOnRowsThatHaveOne)
{
    TcxGridColumn* mde = v->GetColumnByFieldName(QStringLiteral("MDEDESCRICAO"));
    int vistas = 0;
    // The handler stands in for the user and must be registered before the click that opens the
    // window. Its return value is the modal result.
    modal.On(QStringLiteral("TF_HistoricoManifesto"), [&](TForm& tela) -> TModalResult {
        auto& h = dynamic_cast<TF_HistoricoManifesto&>(tela);
        // Counted because the expectations in this handler would not run at all if the window
        // never opened; the check after the click catches that.
        ++vistas;
        EXPECT_EQ(h.Caption(), QStringLiteral("Histórico de Manifestação do Destinatário"));
        EXPECT_FALSE(h.B_Grava->Visible());
        EXPECT_EQ(h.Q_Historico.RecordCount(), 1);
        EXPECT_EQ(h.Q_Historico.FieldByName(QStringLiteral("DESCR_EVENTO")).AsString(), QStringLiteral("Ciência da Operação"));
        EXPECT_TRUE(SalvaTela(h.Widget()->grab().toImage(), QStringLiteral("historico_manifesto.png")));
        return mrCancel;
    });
    v->ClickEditButton(Linha("301"), mde);
    EXPECT_EQ(vistas, 1);
    // A row without history shows plain text: its cell has no button to click.
    TcxColumnProperties* p = &mde->Properties;
    // p goes in pointing at the column's own properties, and the handler may point it at others.
    // For 302 it must come back unchanged, which means plain text; for 301 it must lead to a
    // button editor.
    mde->OnGetProperties(mde, v->ViewData.Rows(Linha("302")), p);
    EXPECT_EQ(p, &mde->Properties);
    mde->OnGetProperties(mde, v->ViewData.Rows(Linha("301")), p);
    EXPECT_EQ(p->Kind, ceButtonEdit);
    QString dica;
    bool multi = false;
    mde->OnGetCellHint(mde, v->ViewData.Rows(0), dica, multi);
    EXPECT_EQ(dica, QStringLiteral("Clique aqui para visualizar os Detalhes da Manifestação"));
}

TEST_F(ImportacaoXmlEmbutida, TheHistoryFromTheInvoiceTabSynchronisesWithTheNewestEventFirst)
{
    f->pgPrincipal->ActivePage(f->tsNotasEntrada);
    f->pgPrincipalChange(f->pgPrincipal);
    // The window takes its history from the current invoice, so the test stops here if 7101 cannot
    // be found.
    ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {}));
    modal.On(QStringLiteral("TF_HistoricoManifesto"), [&](TForm& tela) -> TModalResult {
        auto& h = dynamic_cast<TF_HistoricoManifesto&>(tela);
        EXPECT_TRUE(h.B_Grava->Visible());
        EXPECT_EQ(h.B_Grava->Caption(), QStringLiteral("&Sincronizar"));
        EXPECT_EQ(h.Q_Historico.RecordCount(), 2);
        // No record is moved to, so this reads the first one: of the two events, "1" is the
        // newest.
        EXPECT_EQ(h.Q_Historico.FieldByName(QStringLiteral("EVENTO")).AsString(), QStringLiteral("1"));
        // The event is dated SYSDATE and added while the window is open, so it can only show up if
        // the button reads the table again. The count then goes from 2 to 3 and the new event '4'
        // becomes the first record.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, DATA_EVENTO, EVENTO, USUARIO) "
                                    "VALUES (9, '35261211222333000181550010000041011000041014', SYSDATE, '4', 'NORVA')"));
        h.B_Grava->Click();
        EXPECT_EQ(h.Q_Historico.RecordCount(), 3);
        EXPECT_EQ(h.Q_Historico.FieldByName(QStringLiteral("DESCR_EVENTO")).AsString(), QStringLiteral("Operação não Realizada"));
        return mrCancel;
    });
    // Through the invoice grid's "MDe" cell, as the user clicks it.
    TcxGridColumn* mde = f->view_NotasEntrada->GetColumnByFieldName(QStringLiteral("ULTIMO_EVENTO"));
    // Turns the one-based record number into a zero-based row, which relies on the grid listing
    // the records in dataset order.
    f->view_NotasEntrada->ClickEditButton(f->Q_Nota_Entrada.RecNo() - 1, mde);
}

TEST_F(ImportacaoXmlEmbutida, TheInvoiceTabsMdeCellHasItsButtonWhenImportedOrConfirmed)
{
    // 7101 imported and confirmed; 7102 imported with no manifestation; 7103 acknowledged
    // only ("Sim") and typed: no history button for it.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET IMPORTADA = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 7102"));
    // The invoice gets the same key as the history row inserted below, which is what links the
    // two. The data is changed before the tab is opened, so that its query sees it.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = '35261211222333000181550010000041031000041030' "
                                "WHERE SEQUENCIAL_NOTA_ENTRADA = 7103"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, DATA_EVENTO, EVENTO, USUARIO) "
                                "VALUES (9703, '35261211222333000181550010000041031000041030', SYSDATE, '2', 'NORVA')"));
    f->pgPrincipal->ActivePage(f->tsNotasEntrada);
    f->pgPrincipalChange(f->pgPrincipal);
    // This local v hides the fixture's member of the same name, which is the import view; here it
    // is the invoice grid.
    TcxGridDBTableView* v = f->view_NotasEntrada;
    TcxGridColumn* evento = v->GetColumnByFieldName(QStringLiteral("ULTIMO_EVENTO"));
    const std::pair<double, bool> casos[] = {{7101, true}, {7102, true}, {7103, false}};
    for (const auto& [nota, botao] : casos) {
        SCOPED_TRACE(nota);
        ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(nota), {}));
        // Reset on each pass. Otherwise the button properties chosen for 7102 would still be in p
        // for 7103, where the handler may leave it untouched, and the check would fail.
        TcxColumnProperties* p = &evento->Properties;
        evento->OnGetProperties(evento, v->ViewData.Rows(f->Q_Nota_Entrada.RecNo() - 1), p);
        EXPECT_EQ(p->Kind == ceButtonEdit, botao);
    }
    ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7103.0), {}));
    // Shows that 7103 does have its manifestation, so the missing button comes from the rule and
    // not from test data that failed to link.
    EXPECT_EQ(f->Q_Nota_Entrada.FieldByName(QStringLiteral("MDE")).AsString(), QStringLiteral("Sim"));
}

TEST_F(ImportacaoXmlEmbutida, TheListsShowTheirColumnsInTheirBands)
{
    // Answers "?" when the field has no column or the column has no band, so that neither case can
    // pass for a band with a blank caption. The static_cast relies on banded views holding banded
    // columns, and a null pointer stays null through it.
    const auto banda = [](TcxGridDBBandedTableView* v, const char* campo) {
        const auto* c = static_cast<const TcxGridBandedColumn*>(v->GetColumnByFieldName(QLatin1String(campo)));
        return c && c->Position.BandIndex >= 0 ? v->Bands(c->Position.BandIndex)->Caption : QStringLiteral("?");
    };
    TcxGridDBBandedTableView* xml = f->view_ImportacaoXml;
    // Fatal, as the band indexes used below make sense only if the bands exist; with three of
    // them, index 2 is the last.
    ASSERT_EQ(xml->BandCount(), 3);
    EXPECT_EQ(banda(xml, "CHAVE"), QString());
    EXPECT_EQ(banda(xml, "NOMEEMITENTE"), QStringLiteral("Emitente"));
    EXPECT_EQ(banda(xml, "MDEDESCRICAO"), QStringLiteral("Emitente"));
    const auto* multi = static_cast<const TcxGridBandedColumn*>(xml->GetColumnByFieldName(QStringLiteral("MULTICTE")));
    EXPECT_EQ(multi->Position.BandIndex, 2);
    TcxGridDBBandedTableView* cte = f->view_MultiCTE;
    ASSERT_EQ(cte->BandCount(), 2);
    EXPECT_EQ(banda(cte, "CTE_LOG_ERROS"), QStringLiteral("Multi CTe"));
    EXPECT_EQ(banda(cte, "DOCUMENTO_NOTA_ENTRADA"), QStringLiteral("Nota Entrada"));
}
