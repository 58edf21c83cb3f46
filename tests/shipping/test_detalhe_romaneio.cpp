// The load-list detail editor: edits bound to the billing screen's load list, saving
// through it, refusals of the screen's post rules that keep the editor open on the
// focused field, and the freight change behind a confirmed login and its right.
#include "DetalheRomaneioScript.h"
#include "tests/billing/FaturamentoScript.h"
#include "framework/bases/C_BaseTela.h"
#include "framework/dialogs/U_Login_Confirmacao.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include <gtest/gtest.h>

namespace {
// Drives the detail editor against a scripted database: SQL fragments are paired with answers, the
// billing screen is created on one list, and the editor is built on that screen. The editor works
// on the screen's own Q_Romaneio, so the tests can read its state, the logged statements and the
// dialogs from outside. SetUp scripts the list before CriaEMostra, because the screen must already
// have it open when it is shown. A test that wants another answer registers it under the same
// fragment, and one that wants another list must also close and reopen Q_Romaneio.
struct Detalhe : FaturamentoTeste {
    AberturaDetalhe abertura;
    void SetUp() override
    {
        // The session user and the user who confirms the freight change are two different people
        // on purpose: only then can a test tell whose right was read.
        db->SetUser(QStringLiteral("OPERADOR"));
        db->AddUser(QStringLiteral("OPERADOR"), QStringLiteral("op"));
        db->AddUser(QStringLiteral("SUPERVISOR"), QStringLiteral("segredo"));
        db->On(QString::fromUtf8(kSQLDireitosTela))
            .Returns({Col("NO_INSERT", ftFloat), Col("NO_UPDATE", ftFloat), Col("NO_DELETE", ftFloat)}, {{0.0, 0.0, 0.0}});
        db->OnContaining("SELECT /*PRG #4760*/ * FROM DUAL").Returns({"DUMMY"}, {{QStringLiteral("X")}});
        db->OnContaining("UPDATE NORVA_VEN.ROMANEIO").Affects(1);
        db->OnContaining("SELECT id_entidade FROM NORVA_VEN.transportadora").Returns({"ID_ENTIDADE"}, {{70.0}});
        // An answer of 1 lets the carrier's exit pass; with 0 the exit refuses the carrier as
        // inactive.
        db->OnContaining("select ativa from norva_ven.entidade").Returns({"ATIVA"}, {{1.0}});
        // Carrier 7 is one of the group's own unless a test says otherwise.
        db->OnContaining("AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.EMPRESA e").ReturnsNothing({"1"});
        db->OnContaining("SELECT gerar_conhecimento_transporte").Returns({"GERAR_CONHECIMENTO_TRANSPORTE"}, {{0.0}});
        s.Parametro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO"), 0);
        // This list is sealed (L-100), so an editor opened on it has its data locked. Tests that
        // need the panels unlocked script the row again with a null seal.
        s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 501.0}, {"NUMERO_LACRE", QStringLiteral("L-100")}, {"CODIGO_MODALIDADE_FRETE", 0.0},
                      {"SEQUENCIAL_TRANSPORTADORA", 7.0}, {"RAZAO_SOCIAL", QStringLiteral("TRANSPORTES SUL")},
                      {"ID_PESAGEM", 900.0}, {"VALOR_FRETE", 1.5}}});
        f = &s.CriaEMostra();
        ASSERT_TRUE(f->Q_Romaneio.Active());
        abertura.Instala(db);
    }
    void TearDown() override { s.Destroi(); }

    // The CT-e setting of carrier 7: from outside the group and issuing CT-e.
    void TransportadoraEmiteCTe()
    {
        // Both answers of SetUp are turned round: the NOT EXISTS query now yields a row, and the
        // carrier's setting reads 1 instead of 0.
        db->OnContaining("AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.EMPRESA e").Returns({"1"}, {{1.0}});
        db->OnContaining("SELECT gerar_conhecimento_transporte").Returns({"GERAR_CONHECIMENTO_TRANSPORTE"}, {{1.0}});
        abertura.GerarConhecimento = 1; // the editor shows the CT-e order for it
        abertura.Instala(db);
    }
    void Login(bool confirma)
    {
        // The flag is captured by value because the handler runs long after Login has returned. On
        // confirmation the password is typed through the focused edit, and the user and password
        // must be the SUPERVISOR pair added in SetUp. Returning mrNone leaves the outcome of the
        // dialog to the click on B_OK.
        modal.On("TF_Login_Confirmacao", [confirma](TForm& form) {
            auto& l = static_cast<TF_Login_Confirmacao&>(form);
            if (!confirma) return mrCancel;
            l.Usuario->Text(QStringLiteral("SUPERVISOR"));
            l.Senha->SetFocus();
            SendText(l.Senha, QStringLiteral("segredo"));
            l.B_OK->Click();
            return mrNone;
        });
    }
    void Direito(double valor)
    {
        // The freight tests use 0 for a user who is refused and 1 for one who may change the
        // freight.
        db->OnContaining("PERMITE_FECHAMENTO_FRETE_VENDA").Returns({Col("PERMITE_FECHAMENTO_FRETE_VENDA", ftFloat)}, {{valor}});
    }
};
} // namespace

TEST_F(Detalhe, EditsAreBoundToTheLoadListAndSavedThroughTheBillingScreen)
{
    TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
    // The constructor publishes the editor in the global pointer; the refused-post test checks
    // that the destructor clears it again.
    EXPECT_EQ(F_Faturamento_Detalhe_Romaneio, &ed);
    EXPECT_EQ(ed.DBEdit6->DataSource(), &f->DS_Romaneio);
    EXPECT_EQ(ed.DBEdit6->DataField(), QStringLiteral("NUMERO_LACRE"));
    EXPECT_EQ(ed.edtPedidoCTe->DataField(), QStringLiteral("ID_CTE_PEDIDO"));
    EXPECT_TRUE(ed.edtValorFrete->ReadOnly()); // the freight goes through its own editor
    EXPECT_EQ(ed.b_AlterarFrete->Caption(), QStringLiteral("&Alterar"));
    // The handler stands in for the user: it is registered first and runs while AlteraRegistro is
    // showing the editor. Capturing by reference is fine here, because it has finished before the
    // locals of the test go away.
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        // AlteraRegistro has already put the list in edit when the editor appears, so nothing here
        // calls Edit.
        EXPECT_EQ(f->Q_Romaneio.State(), dsEdit);
        EXPECT_EQ(ed.ActiveControl(), ed.DBEdit2); // the carrier is the first field
        EXPECT_EQ(ed.DBEdit6->Text(), QStringLiteral("L-100"));
        ed.DBEdit6->Text(QStringLiteral("L-777"));
        ed.B_Grava->Click();
        return mrNone;
    });
    ed.AlteraRegistro(f->Q_Romaneio);
    const auto* upd = db->FindLast("UPDATE NORVA_VEN.ROMANEIO");
    // FindLast gives nullptr when no such statement was logged, so the test must stop here before
    // the parameters are read.
    ASSERT_NE(upd, nullptr);
    EXPECT_EQ(upd->Param("NUMERO_LACRE"), Variant(QStringLiteral("L-777")));
    EXPECT_TRUE(upd->Committed());
    EXPECT_EQ(f->Q_Romaneio.State(), dsBrowse);
    EXPECT_TRUE(f->grava_romaneio); // a real edit was stored
}

TEST_F(Detalhe, ARefusedPostKeepsTheEditorOpenOnTheCTeOrder)
{
    // An open list (no seal yet): a sealed one has its data panel locked.
    s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 501.0}, {"NUMERO_LACRE", Variant(Null)}, {"CODIGO_MODALIDADE_FRETE", 0.0},
                  {"SEQUENCIAL_TRANSPORTADORA", 7.0}, {"RAZAO_SOCIAL", QStringLiteral("TRANSPORTES SUL")},
                  {"ID_PESAGEM", 900.0}, {"PLACA_VEICULO", QStringLiteral("ABC1D23")}, {"VALOR_FRETE", 1.5}}});
    // The screen opened its list in SetUp with the sealed row; the row scripted above is seen only
    // after the query is closed and opened again.
    f->Q_Romaneio.Close();
    f->Q_Romaneio.Open();
    // With no open orders the new seal L-101 is acceptable, which leaves the missing CT-e order as
    // the reason for the refusal.
    db->OnContaining("COUNT(1) QTD_PEDIDOS").Returns({Col("QTD_PEDIDOS", ftFloat)}, {{0.0}});
    TransportadoraEmiteCTe();
    f->grava_romaneio = true;
    // Allocated on the heap so that the test can destroy the editor itself and look at the global
    // pointer afterwards.
    auto* ed = new TF_Faturamento_Detalhe_Romaneio(f, &f->Contexto);
    dialogs.Expect(QStringLiteral("Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de Transporte.\n"
                                  "É necessário informar o Pedido CT-e. "));
    // This question comes from the cancel, not from the save: the refused post leaves L-101
    // pending in the row, and the answer No discards it, so the seal is null again at the end.
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        ed->DBEdit6->Text(QStringLiteral("L-101"));
        // A refused post shows its message and then raises EAbort, which stops the click before
        // the editor can close.
        EXPECT_THROW(ed->B_Grava->Click(), EAbort);
        EXPECT_EQ(ed->ModalResult(), mrNone); // still open
        EXPECT_EQ(ed->ActiveControl(), ed->edtPedidoCTe);
        EXPECT_EQ(f->Q_Romaneio.State(), dsEdit);
        EXPECT_EQ(f->Q_Romaneio.FieldByName("NUMERO_LACRE").AsString(), QStringLiteral("L-101"));
        return mrCancel; // the user gives up
    });
    ed->AlteraRegistro(f->Q_Romaneio);
    EXPECT_EQ(db->Count("UPDATE NORVA_VEN.ROMANEIO"), 0);
    EXPECT_TRUE(f->Q_Romaneio.FieldByName("NUMERO_LACRE").IsNull());
    delete ed;
    EXPECT_EQ(F_Faturamento_Detalhe_Romaneio, nullptr);
}

TEST_F(Detalhe, ASealRefusedForOpenOrdersFocusesTheSealEdit)
{
    s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 501.0}, {"NUMERO_LACRE", Variant(Null)}, {"CODIGO_MODALIDADE_FRETE", 9.0}}});
    f->Q_Romaneio.Close();
    f->Q_Romaneio.Open();
    f->grava_romaneio = true;
    // One order still open is enough to refuse the seal; the answer 0 in the test above lets it
    // through.
    db->OnContaining("COUNT(1) QTD_PEDIDOS").Returns({Col("QTD_PEDIDOS", ftFloat)}, {{1.0}});
    TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
    dialogs.Expect(QStringLiteral("Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não foram "
                                  "encerrados na Expedição. Por favor, verifique!"));
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        // The focus is first put on another edit, and the seal is then written to the field and
        // not through DBEdit6. Finding DBEdit6 active afterwards can therefore only come from the
        // refusal.
        ed.DBEdit3->SetFocus();
        f->Q_Romaneio.FieldByName("NUMERO_LACRE").AsString(QStringLiteral("L-900"));
        EXPECT_THROW(ed.B_Grava->Click(), EAbort);
        EXPECT_EQ(ed.ActiveControl(), ed.DBEdit6);
        return mrCancel;
    });
    ed.AlteraRegistro(f->Q_Romaneio);
    EXPECT_EQ(db->Count("UPDATE NORVA_VEN.ROMANEIO"), 0);
}

// The save posts a pending item edit only while the items page is the active one: with
// another page in front the refused save leaves the edit pending and unwritten.
TEST_F(Detalhe, TheSavePostsTheItemEditOnlyFromTheItemsPage)
{
    s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 501.0}, {"NUMERO_LACRE", Variant(Null)}, {"CODIGO_MODALIDADE_FRETE", 9.0}}});
    f->Q_Romaneio.Close();
    f->Q_Romaneio.Open();
    f->grava_romaneio = true;
    abertura.Itens = {AberturaDetalhe::Item(11, "10", 1, 10, 10)};
    abertura.Instala(db);
    // One open order refuses the seal L-900 in both passes, so the list itself is never saved and
    // the fate of the item edit can be seen alone.
    db->OnContaining("COUNT(1) QTD_PEDIDOS").Returns({Col("QTD_PEDIDOS", ftFloat)}, {{1.0}});
    db->OnContaining("UPDATE NORVA_VEN.ITEM_PEDIDO").Affects(1);
    db->OnContaining("NORVA_VEN.PESO_BRUTO_PRODUTO").Returns({Col("PESO_BRUTO", ftFloat)}, {{9.0}});
    db->AllowUnmatched(true); // the item's totals and credit reads
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    dialogs.Allow(QStringLiteral("Não é permitido gravar o número do lacre no romaneio"));
    dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    for (const bool paginaItens : {true, false}) {
        SCOPED_TRACE(paginaItens ? "items page" : "toll-voucher page");
        // The log is emptied for each pass; otherwise the item UPDATE of the first pass would
        // still be counted in the second.
        db->ClearLog();
        TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
        // The state is taken inside the handler and checked after the editor has closed, because
        // the handler itself ends a pending item edit.
        TDataSetState estado = dsInactive;
        modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
            EXPECT_TRUE(ed.TabSheet1->TabVisible());
            ed.PageControl1->ActivePage(paginaItens ? ed.TabSheet1 : ed.TabValePedagio);
            ed.Q_Item_Pedido.Edit();
            // With the items page in front, the change from 10 to 8 is posted before the list is
            // refused: the state is dsBrowse and an item UPDATE is logged. With the toll-voucher
            // page in front the item stays in dsEdit and no UPDATE is logged.
            ed.Q_Item_Pedido.FieldByName("QUANTIDADE_PESO").AsFloat(8);
            f->Q_Romaneio.FieldByName("NUMERO_LACRE").AsString(QStringLiteral("L-900"));
            EXPECT_THROW(ed.B_Grava->Click(), EAbort);
            estado = ed.Q_Item_Pedido.State();
            // On the toll-voucher pass the item is still in edit here and is dropped before the
            // editor is cancelled.
            if (estado != dsBrowse) ed.Q_Item_Pedido.Cancel();
            return mrCancel;
        });
        ed.AlteraRegistro(f->Q_Romaneio);
        EXPECT_EQ(estado, paginaItens ? dsBrowse : dsEdit);
        EXPECT_EQ(db->Count("UPDATE NORVA_VEN.ITEM_PEDIDO") > 0, paginaItens);
    }
}

TEST_F(Detalhe, AnEditorThatIsNotShownDoesNotAskForTheCTeOrder)
{
    TransportadoraEmiteCTe();
    f->grava_romaneio = true;
    TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
    // Cleared after the editor is built, so that the count below covers the edit and the post
    // alone.
    db->ClearLog();
    f->Q_Romaneio.Edit();
    f->Q_Romaneio.FieldByName("NUMERO_LACRE").AsString(QStringLiteral("L-102"));
    f->Q_Romaneio.Post();
    // The query that tells a carrier from outside the group names this table. A count of zero
    // means that the rule was not even looked up, although the carrier is scripted as one that
    // issues CT-e.
    EXPECT_EQ(db->Count("NORVA_FIS.EMPRESA"), 0);
}

TEST_F(Detalhe, FreightChangeNeedsTheRightOfTheConfirmedUser)
{
    // An open list (no seal yet): a sealed one has its freight panel locked.
    s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 501.0}, {"NUMERO_LACRE", Variant(Null)}, {"CODIGO_MODALIDADE_FRETE", 0.0},
                  {"SEQUENCIAL_TRANSPORTADORA", 7.0}, {"RAZAO_SOCIAL", QStringLiteral("TRANSPORTES SUL")},
                  {"ID_PESAGEM", 900.0}, {"PLACA_VEICULO", QStringLiteral("ABC1D23")}, {"VALOR_FRETE", 1.5}}});
    f->Q_Romaneio.Close();
    f->Q_Romaneio.Open();
    TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
    Login(true);
    Direito(0);
    dialogs.Expect(QStringLiteral("Usuário sem permissão para alterar o frete !"));
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        db->ClearLog();
        // A change still pending at the click shows the order of steps: the row is posted and
        // committed, the login follows, then the right is read, and the refusal ends in EAbort.
        f->Q_Romaneio.FieldByName("PLACA_CARRETA").AsString(QStringLiteral("RST4U56"));
        EXPECT_THROW(ed.b_AlterarFrete->Click(), EAbort);
        // What was typed was saved before the login, and the row is back in edit.
        const auto* upd = db->FindLast("UPDATE NORVA_VEN.ROMANEIO");
        EXPECT_TRUE(upd && upd->Committed() && upd->Param("PLACA_CARRETA") == Variant(QStringLiteral("RST4U56")));
        EXPECT_EQ(f->Q_Romaneio.State(), dsEdit);
        // The right is asked for the user who confirmed the login, not for the session user
        // OPERADOR.
        EXPECT_EQ(db->FindLast("PERMITE_FECHAMENTO_FRETE_VENDA")->Param("USUARIO"), Variant(QStringLiteral("SUPERVISOR")));
        EXPECT_FALSE(f->GravandoFreteRomaneio);
        EXPECT_FALSE(modal.Shown().contains(QStringLiteral("TF_Faturamento_Detalhe_Romaneio_Frete")));

        // A cancelled login ends quietly: no right is read.
        Login(false);
        // Cleared again, since the refused attempt above has already logged one read of the right.
        db->ClearLog();
        EXPECT_THROW(ed.b_AlterarFrete->Click(), EAbort);
        EXPECT_EQ(db->Count("PERMITE_FECHAMENTO_FRETE_VENDA"), 0);
        // No save question is scripted for this cancel, because the typed plate was already stored
        // by the first click.
        return mrCancel;
    });
    ed.AlteraRegistro(f->Q_Romaneio);
}

TEST_F(Detalhe, FreightChangeAsksAJustificationAndLeavesTheRowInEdit)
{
    TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
    Login(true);
    Direito(1);
    dialogs.Expect(QStringLiteral("É Necessário informar uma Justificativa maior que 15 caracteres"));
    modal.On("TF_Faturamento_Detalhe_Romaneio_Frete", [&](TForm& form) {
        auto& fr = static_cast<TF_Faturamento_Detalhe_Romaneio_Frete&>(form);
        // The flag is set while the freight editor is open and must be false again once the click
        // has returned.
        EXPECT_TRUE(f->GravandoFreteRomaneio);
        EXPECT_EQ(f->Q_Romaneio.State(), dsEdit);
        EXPECT_EQ(fr.Caption(), QStringLiteral("Valor Frete"));
        EXPECT_EQ(fr.edtValorFreteTabela->DataSource(), &f->DS_Romaneio);
        EXPECT_EQ(fr.ActiveControl(), fr.edtValorFreteTabela); // the rate is the first field
        // The manual freight's table allows no change of the extra costs.
        EXPECT_TRUE(fr.edtValorPedagio->ReadOnly());
        EXPECT_TRUE(fr.edtDespesaAdicional->ReadOnly());
        fr.edtValorFreteTabela->SetFocus();
        // The rate is typed with a decimal comma and must reach the UPDATE as the number 2.25.
        fr.edtValorFreteTabela->Text(QStringLiteral("2,25"));
        // "frete revisto" has 13 characters and is refused with the editor left open; "tabela de
        // frete revista" has 23, passes the limit of 15 and is saved by the second click.
        f->Q_Romaneio.FieldByName("JUSTIFICATIVA_ALTERACAO_FRETE").AsString(QStringLiteral("frete revisto"));
        EXPECT_THROW(fr.B_Grava->Click(), EAbort);
        EXPECT_EQ(fr.ModalResult(), mrNone);
        f->Q_Romaneio.FieldByName("JUSTIFICATIVA_ALTERACAO_FRETE").AsString(QStringLiteral("tabela de frete revista"));
        fr.B_Grava->Click();
        return mrNone;
    });
    ed.b_AlterarFrete->Click();
    const auto* upd = db->FindLast("UPDATE NORVA_VEN.ROMANEIO");
    ASSERT_NE(upd, nullptr);
    EXPECT_EQ(upd->Param("VALOR_FRETE_TABELA"), Variant(2.25));
    EXPECT_EQ(upd->Param("JUSTIFICATIVA_ALTERACAO_FRETE"), Variant(QStringLiteral("tabela de frete revista")));
    EXPECT_TRUE(upd->Committed());
    EXPECT_FALSE(f->GravandoFreteRomaneio);
    EXPECT_EQ(f->Q_Romaneio.State(), dsEdit); // back in edit for the detail editor
    // The click leaves the row in edit for a detail editor that was never shown here, so the test
    // ends that edit itself.
    f->Q_Romaneio.Cancel();
}
