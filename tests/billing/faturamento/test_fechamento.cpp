// Closing and freight of a load list: the selection, the load lists closed by a slaughter
// transfer order, items with reader still open, the freight flag by company parameter,
// modality and the orders' freight charge, the detail editor opened on the load list,
// the timer afterwards, the billing buttons after the freight and the remarks panel.
#include "tests/shipping/DetalheRomaneioScript.h"
#include "tests/billing/FaturamentoScript.h"
#include "framework/bases/C_BaseTela.h"
#include "platform/core/Exceptions.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include <gtest/gtest.h>

namespace {
// Each of these fragments is used twice: to script the answer of the statement containing it, and
// to find or count that statement in the log. They must stay literal pieces of the SQL the form
// runs; a reworded statement would no longer match either use.
const QString kOrdemTransferencia = QStringLiteral("from norva_pcp.ordem_transferencia ot");
const QString kItensLeitor = QStringLiteral("AND i.modo_embarque = 'L'");
const QString kQuantidades = QStringLiteral("AND ((ip.quantidade_peso > 0) or (ip.quantidade_expedido > 0)");
const QString kCobrarFrete = QStringLiteral("MAX(NVL(COBRAR_FRETE_VENDA, 0))");

// The form belongs to the script object s and f only borrows it. After s.Destroi() the pointer
// must be taken again through Mostra() before any helper that reads f is called.
struct Fechamento : ::testing::Test {
    FaturamentoScript s;
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento* f = nullptr;

    void SetUp() override
    {
        // With the automatic search off, the list may still be closed after the form is shown.
        // Mostra() covers that by pressing the search button itself.
        s.Parametro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO"), 0);
        s.db->On(QString::fromUtf8(kSQLDireitosTela))
            .Returns({Col("NO_INSERT", ftFloat), Col("NO_UPDATE", ftFloat), Col("NO_DELETE", ftFloat)}, {{0.0, 0.0, 0.0}});
        // Defaults that let a closing run through: no transfer order is found, one row answers the
        // quantities query and no freight is charged. A test that needs another answer scripts the
        // same fragment again and relies on the later answer being used.
        s.db->OnContaining(kOrdemTransferencia).ReturnsNothing({Col("EXISTE", ftFloat)});
        s.db->OnContaining(kQuantidades).Returns({Col("1", ftFloat)}, {{1.0}});
        CobraFrete(0);
        AberturaDetalhe().Instala(s.db); // what the detail editor reads as it opens
    }
    // The arguments shape load list 501 only. 502 stays at modality 0 and place F, as a second row
    // to tick or to move the cursor to. Call it before Mostra(), which runs the search.
    void Romaneios(double modalidade = 0, const QString& local = QStringLiteral("F"))
    {
        s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 501.0}, {"CODIGO_MODALIDADE_FRETE", modalidade}, {"LOCAL_EXPEDICAO", local}},
                     {{"SEQUENCIAL_ROMANEIO", 502.0}, {"CODIGO_MODALIDADE_FRETE", 0.0}, {"LOCAL_EXPEDICAO", QStringLiteral("F")}}});
    }
    TF_Faturamento& Mostra()
    {
        f = &s.CriaEMostra();
        if (!f->Q_Romaneio.Active()) f->B_Localiza->Click();
        return *f;
    }
    // Finds the row by load list number, so tests do not depend on the grid's order. The result is
    // -1 when the number is absent or the grid is empty, so Marca() must be given a number that is
    // in the list.
    int Linha(double romaneio) const
    {
        TcxGridDataController& dc = f->cxGrid1DBTableView1->DataController;
        for (int i = 0; i < dc.RecordCount(); ++i)
            if (dc.Values(i, f->Romaneio->Index()) == Variant(romaneio)) return i;
        return -1;
    }
    // This toggles, so each load list is marked once per opened form.
    void Marca(double romaneio) { f->cxGrid1DBTableView1->ToggleCheck(Linha(romaneio), f->cxRomaneio); }
    void CobraFrete(double valor)
    {
        s.db->OnContaining(kCobrarFrete).Returns({Col("COBRAR", ftFloat)}, {{valor}});
    }
    // The editor as the user leaves it: no change. The ticked row is a pending cached
    // change, so the editor's close prompt comes; No discards it.
    void EditorSemAlteracao(std::function<void()> verifica = nullptr)
    {
        dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        // The handler runs later, when a click opens the editor, so it keeps its own copy of
        // verifica and reads f through this at that moment. What verifica checks is therefore the
        // form's state while the editor is open, not after the action.
        modal.On("TF_Faturamento_Detalhe_Romaneio", [this, verifica](TForm& form) {
            EXPECT_EQ(F_Faturamento_Detalhe_Romaneio, &form);
            EXPECT_EQ(f->Q_Romaneio.State(), dsEdit); // edited through AlteraRegistro
            // Fixed at 501, so this helper serves only tests that act on that load list.
            EXPECT_EQ(f->Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat(), 501.0);
            // This must hold with the automatic search parameter at 1 too, although the timer is
            // then expected to be on once the editor has closed.
            EXPECT_FALSE(f->Timer1.Enabled());
            if (verifica) verifica();
            return mrCancel;
        });
    }
};
} // namespace

TEST_F(Fechamento, ExactlyOneLoadListMustBeSelected)
{
    Romaneios();
    Mostra();
    dialogs.Expect(QStringLiteral("Não foi selecionado um romaneio para realizar o Fechamento."));
    EXPECT_THROW(f->b_fechamento->Click(), EAbort);
    Marca(501);
    Marca(502);
    dialogs.Expect(QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar o Fechamento ."));
    EXPECT_THROW(f->Fechamento1->Click(), EAbort);
    EXPECT_TRUE(modal.Shown().isEmpty());
    // The selection is checked before the database is asked anything about a transfer order.
    EXPECT_EQ(s.db->Count(kOrdemTransferencia), 0);
}

TEST_F(Fechamento, ALoadListClosedByASlaughterTransferOrderIsOnlyReported)
{
    Romaneios();
    Mostra();
    Marca(501);
    s.db->OnContaining(kOrdemTransferencia).Returns({Col("EXISTE", ftFloat)}, {{1.0}});
    dialogs.Expect(QStringLiteral("Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de "
                                  "Transferência Abate"));
    // No exception is expected here, unlike the other refusals: the action reports and returns
    // normally without opening the editor.
    f->b_fechamento->Click();
    EXPECT_EQ(dialogs.Calls().back().type, int(mtInformation));
    EXPECT_EQ(s.db->FindLast(kOrdemTransferencia)->Param("sequencial_romaneio"), Variant(501.0));
    EXPECT_TRUE(modal.Shown().isEmpty());
}

TEST_F(Fechamento, ItemsWithReaderStillOpenAtShippingRefuseTheClosing)
{
    s.Configuracao[QStringLiteral("FORMA_FATURAMENTO")] = QStringLiteral("R");
    Romaneios(0, QStringLiteral("L"));
    Mostra();
    Marca(501);
    // A single open item is enough to refuse the closing.
    s.db->OnContaining(kItensLeitor).Returns({Col("SEQUENCIAL_ITEM_PEDIDO", ftFloat)}, {{7001.0}});
    dialogs.Expect(QStringLiteral("Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, verifique! "));
    EXPECT_THROW(f->b_fechamento->Click(), EAbort);
    EXPECT_EQ(dialogs.Calls().back().type, int(mtError));
    EXPECT_EQ(s.db->FindLast(kItensLeitor)->Param("sequencial_romaneio"), Variant(501.0));
    EXPECT_TRUE(modal.Shown().isEmpty());

    // Every item closed: the editor opens.
    s.db->OnContaining(kItensLeitor).ReturnsNothing({Col("SEQUENCIAL_ITEM_PEDIDO", ftFloat)});
    EditorSemAlteracao();
    // 501 is still ticked after the refused click, so marking it again here would untick it.
    f->b_fechamento->Click();
    // The list covers the whole test, so one entry also proves that the refused click opened
    // nothing.
    EXPECT_EQ(modal.Shown(), QStringList{"TF_Faturamento_Detalhe_Romaneio"});
}

TEST_F(Fechamento, ReaderItemsAreNotLookedAtForOtherShippingPlaces)
{
    s.Configuracao[QStringLiteral("FORMA_FATURAMENTO")] = QStringLiteral("R");
    Romaneios(0, QStringLiteral("F"));
    Mostra();
    Marca(501);
    EditorSemAlteracao();
    f->b_fechamento->Click();
    EXPECT_EQ(s.db->Count(kItensLeitor), 0);
}

// The flag needs the parameter at 1 and then either modality 0, whatever the charge, or modality 3
// with a charge. So 1/3/1 gives true, 1/3/0 gives false, and 1/9/1 stays false despite the charge.
// With the parameter at 0, each listed case is false.
TEST_F(Fechamento, TheFreightFlagFollowsTheParameterTheModalityAndTheFreightCharge)
{
    struct Caso {
        double fechamento, modalidade, cobrar;
        bool frete;
    };
    const Caso casos[] = {
        {1, 0, 0, true},  {1, 0, 1, true},  {1, 3, 1, true},  {1, 3, 0, false}, {1, 9, 1, false}, {1, 1, 1, false},
        {0, 0, 1, false}, {0, 3, 1, false}, {0, 9, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.fechamento).arg(c.modalidade).arg(c.cobrar).toStdString());
        // The form is rebuilt for each case so that it opens under that case's parameter and rows.
        s.Destroi();
        s.Parametro(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO"), c.fechamento);
        CobraFrete(c.cobrar);
        Romaneios(c.modalidade);
        Mostra();
        Marca(501);
        // Set beforehand so that clearing it can be seen: 1/0/0 must turn it false, while 1/3/0
        // must leave it true.
        f->grava_romaneio = true;
        // Emptied after opening and marking, so the counts below cover this case's click alone and
        // not earlier passes of the loop.
        s.db->ClearLog();
        EditorSemAlteracao([&] {
            EXPECT_EQ(f->frete, c.frete);
            EXPECT_EQ(f->grava_romaneio, !c.frete); // cleared only for the freight closing
        });
        f->b_fechamento->Click();
        EXPECT_EQ(f->frete, c.frete); // kept after the editor closed
        EXPECT_EQ(F_Faturamento_Detalhe_Romaneio, nullptr);
        // The orders' freight charge is asked only for modality 3.
        EXPECT_EQ(s.db->Count(kCobrarFrete), c.fechamento == 1 && c.modalidade == 3 ? 1 : 0);
        // This parameter carries the load list as text, where the other statements receive it as a
        // number.
        if (c.fechamento == 1 && c.modalidade == 3)
            EXPECT_EQ(s.db->FindLast(kCobrarFrete)->Param("1"), Variant(QStringLiteral("501")));
    }
}

TEST_F(Fechamento, AfterTheEditorTheListIsReloadedOnTheLoadListAndTheTimerFollowsTheParameter)
{
    for (const double automatica : {0.0, 1.0}) {
        SCOPED_TRACE(automatica);
        s.Destroi();
        s.Parametro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO"), automatica);
        Romaneios();
        Mostra();
        Marca(501);
        f->Q_Romaneio.Last(); // the cursor elsewhere: the closing goes to the selected row
        // Showing the form has already searched, so the reload is measured against this count
        // rather than from zero.
        const int buscas = s.ContaBuscas(FaturamentoScript::kSQLRomaneio);
        EditorSemAlteracao();
        f->b_fechamento->Click();
        EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), buscas + 1); // reopened
        // Last() had left the cursor on 502, so being on 501 shows that the reload positions the
        // list on the closed load list.
        EXPECT_EQ(f->Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat(), 501.0);
        EXPECT_EQ(f->Timer1.Enabled(), automatica == 1);
        EXPECT_EQ(s.db->FindLast(kQuantidades)->Param("sequencial_romaneio"), Variant(501.0));
    }
}

TEST_F(Fechamento, AnErrorInsideTheEditorReleasesItAndLeavesTheTimerOff)
{
    s.Parametro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO"), 1);
    Romaneios();
    Mostra();
    Marca(501);
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit a handler that must return a modal result.
    modal.On("TF_Faturamento_Detalhe_Romaneio", [](TForm&) -> TModalResult { throw EDatabaseError(QStringLiteral("ORA-00054")); });
    EXPECT_THROW(f->b_fechamento->Click(), EDatabaseError);
    EXPECT_EQ(F_Faturamento_Detalhe_Romaneio, nullptr);
    // The parameter is 1, so a normal closing would end with the timer on. The exception leaves
    // the action before that step, yet the editor is still released.
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_EQ(s.db->Count(kQuantidades), 0); // nothing else of the action ran
}

TEST_F(Fechamento, TheFreightActionWorksOnTheCurrentLoadListAndSetsTheBillingButtons)
{
    Romaneios();
    Mostra();
    // The freight action takes the row under the cursor, so the test positions it and ticks
    // nothing.
    f->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(501.0));
    f->grava_romaneio = true;
    for (const bool possui : {false, true}) {
        SCOPED_TRACE(possui);
        if (possui) s.db->OnContaining(kQuantidades).Returns({Col("1", ftFloat)}, {{1.0}});
        else s.db->OnContaining(kQuantidades).ReturnsNothing({Col("1", ftFloat)});
        // Both controls start opposite to the expected result. With no quantities they go from
        // enabled to disabled, and with one row the other way round, so an action that left them
        // alone would fail.
        f->b_faturar->Enabled(!possui);
        f->Faturar1->Enabled(!possui);
        EditorSemAlteracao([&] {
            EXPECT_TRUE(f->frete); // freight mode
            EXPECT_FALSE(f->grava_romaneio);
        });
        f->b_freteClick(nullptr); // no selection needed
        // The freight action resets the flag once the editor closes, whereas the closing action
        // keeps the value it worked out.
        EXPECT_FALSE(f->frete);
        EXPECT_EQ(f->b_faturar->Enabled(), possui);
        EXPECT_EQ(f->Faturar1->Enabled(), possui);
        EXPECT_EQ(s.db->FindLast(kQuantidades)->Param("sequencial_romaneio"), Variant(501.0));
        EXPECT_FALSE(f->Timer1.Enabled());
        EXPECT_EQ(F_Faturamento_Detalhe_Romaneio, nullptr);
    }
}

TEST_F(Fechamento, TheRemarksPanelShowsOnlyWhenTheOrdersHaveRemarks)
{
    s.Observacoes = {{1001.0, QStringLiteral("Entregar pela manhã")}};
    Romaneios();
    Mostra();
    // Reopening runs the query against the remarks scripted above, and the panel's visibility is
    // checked right after it.
    f->Q_ObservacaoFaturamento.Close();
    f->Q_ObservacaoFaturamento.Open();
    EXPECT_TRUE(f->gpbObservacoesFaturamento->Visible());
    // The orders' remarks as the statement gives them, in no order of its own.
    const ExecutedStatement* observacoes = s.db->FindLast(QStringLiteral("SUBSTR(P.OBSERVACAO_NOTA,1,1024) OBSERVACAO_NOTA"));
    // Must stop the test here, since the next lines dereference the pointer.
    ASSERT_NE(observacoes, nullptr);
    EXPECT_TRUE(observacoes->Normalized.startsWith(QStringLiteral("SELECT P.NUMERO_PEDIDO, SUBSTR(P.OBSERVACAO_NOTA,1,1024) OBSERVACAO_NOTA"),
                                                   Qt::CaseInsensitive))
        << observacoes->Normalized.toStdString();
    EXPECT_FALSE(observacoes->Normalized.contains(QStringLiteral("ORDER BY"), Qt::CaseInsensitive)) << observacoes->Normalized.toStdString();
    // The panel is visible at this point, so the second reopening proves that an empty result
    // hides it again.
    s.Observacoes.clear();
    f->Q_ObservacaoFaturamento.Close();
    f->Q_ObservacaoFaturamento.Open();
    EXPECT_FALSE(f->gpbObservacoesFaturamento->Visible());
}
