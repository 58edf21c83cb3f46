// The page "Previdência" of the purchase-invoice item window on the embedded demo database: the
// tax type's rates (the gross-revenue rate for a supplier taxed on it), the retentions the
// database computes, a released retention kept, the processes that were not withheld and the
// totals to the cent, and the page locked on a closed invoice.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "support/SalvaTela.h"
#include "tests/purchases/items/JanelaItemEntrada.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// Drives the purchase-item window through its own event handlers against seeded rows. The set-up
// prepares one open invoice with one service item, and each test enters through NaNota, which
// hands it the detail window, and NoItem, which opens item 99911. The tests write straight into
// the window's dataset and then fire the control's exit or click by hand, because that handler
// starts the recalculation. Expected dialogs and answers to modal windows are registered before
// the action that raises them. Results are read back from the dataset or by SQL.
class NotaEntradaItemPrevidencia : public NotaEntradaDemo {
protected:
    // Steps build on the base fixture: the invoice form is shown, the rows are seeded, and the
    // list is positioned last, so the window reads the invoice as the seeds left it.
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        f->Show();
        // The statements run in list order, so old items go before the new one is added and a
        // process precedes its decision. Type 951 carries the full set of rates and is open to
        // every category; 952 exists but is not. Process 1 belongs to company 1 and process 2 to
        // company 2, which the deduction test relies on.
        for (const char* s : {
                 "UPDATE NORVA_MAT.NOTA_ENTRADA SET IMPORTADA = 0, SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
                 "DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
                 "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, CODIGO_ALMOXARIFADO, SITUACAO) "
                 "VALUES (99901, 'LIMPEZA INDUSTRIAL', 'LIMPEZA INDUSTRIAL', 'UN', 'S', 1, 'D')",
                 "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                 "QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_UNITARIO, VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, "
                 "DESPESAS_ACESSORIAS, DESCONTO_NOTA) VALUES (99911, 7101, 99901, 1, 1, 1, 9000, 9000, 9000, 9000, 'UN', 1200, 200)",
                 "INSERT INTO NORVA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA, REINF_RETENCAO_PREVIDENCIARIA, PERMITIR_TODAS_CATEGORIAS, "
                 "REINF_ALIQUOTA_PRINCIPAL, REINF_ALIQUOTA_CPRB, REINF_ALIQUOTA_15_ANOS, REINF_ALIQUOTA_20_ANOS, REINF_ALIQUOTA_25_ANOS, "
                 "PERMITIR_ALIQUOTAS_DIVERSAS) VALUES (951, 'INSS RETIDO', 1, 1, 1, 11, 3.5, 4, 3, 2, 0)",
                 "INSERT INTO NORVA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA, REINF_RETENCAO_PREVIDENCIARIA, PERMITIR_TODAS_CATEGORIAS) "
                 "VALUES (952, 'INSS DE OUTRA CATEGORIA', 1, 1, 0)",
                 "INSERT INTO NORVA_FIS.V_REINF_CLASSIFICACAO_SERVICOS (CODIGO, DESCRICAO) VALUES (100000001, 'LIMPEZA, CONSERVACAO OU ZELADORIA')",
                 "INSERT INTO NORVA_FIS.V_REINF_TIPO_PROCESSO (CODIGO, DESCRICAO) VALUES (1, 'Administrativo')",
                 "INSERT INTO NORVA_FIS.V_REINF_INDICATIVO_SUSPENSAO (CODIGO, DESCRICAO) VALUES ('01', 'Liminar em Mandado de Segurança')",
                 "INSERT INTO NORVA_FIS.REINF_PROCESSO (ID_REINF_PROCESSO, CODIGO_EMPRESA, NUMERO_PROCESSO, CODIGO_TIPO_PROCESSO) "
                 "VALUES (1, 1, '12345678901234567890', 1)",
                 "INSERT INTO NORVA_FIS.REINF_PROCESSO (ID_REINF_PROCESSO, CODIGO_EMPRESA, NUMERO_PROCESSO, CODIGO_TIPO_PROCESSO) "
                 "VALUES (2, 2, '99999999999999999999', 1)",
                 "INSERT INTO NORVA_FIS.REINF_PROCESSO_SUSPENSAO (ID_REINF_PROCESSO_SUSPENSAO, ID_REINF_PROCESSO, CODIGO_SUSPENSAO, "
                 "CODIGO_INDICATIVO_SUSPENSAO, DATA_DECISAO) VALUES (11, 1, '00000000000011', '01', TO_DATE('2026-03-10', 'YYYY-MM-DD'))",
                 "INSERT INTO NORVA_FIS.REINF_PROCESSO_SUSPENSAO (ID_REINF_PROCESSO_SUSPENSAO, ID_REINF_PROCESSO, CODIGO_SUSPENSAO, "
                 "CODIGO_INDICATIVO_SUSPENSAO, DATA_DECISAO) VALUES (12, 2, '00000000000012', '01', TO_DATE('2026-03-10', 'YYYY-MM-DD'))",
             })
            demo.Executa(QString::fromUtf8(s));
        ListaTodasEPosiciona(7101.0);
    }
    void NaNota(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& passos) { NaNotaAtual(passos); }
    // The returned reference belongs to the window opened on the detail form, so use it inside the
    // NaNota callback.
    static TF_Nota_Entrada_Detalhe_Item_Novo& NoItem(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = JanelaNoItem(d, 99911);
        return j;
    }
    // Reads the dataset's current row, not the edit's text, so values not yet posted are seen.
    static double V(TF_Nota_Entrada_Detalhe_Item_Novo& j, const char* c) { return j.MainTable->FieldByName(QLatin1String(c)).AsFloat(); }
    // The state is set before the handler is called, so the handler sees the new value, as after a
    // real click.
    static void Marca(TDBCheckBox* c, bool v)
    {
        c->Checked(v);
        if (c->OnClick) c->OnClick(c);
    }
    // Stands in for focus leaving the edit. An edit without a handler is passed over silently, so
    // a lost handler shows up in the expectations that follow, not here.
    static void Sai(TDBEdit* e)
    {
        if (e->OnExit) e->OnExit(e);
    }
};

} // namespace

// The steps accumulate: each block starts from the bases, rates and retentions the one before it
// left in the same row.
TEST_F(NotaEntradaItemPrevidencia, TheTaxTypeGivesTheRatesAndTheDatabaseTheRetentionsAndTheTotals)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        EXPECT_FALSE(j.edtTipoImposto->Enabled()) << "the page is locked until the item has a retention";
        // Ticking the box both unlocks the page and fills the base: 9000 + 1200 - 200 = 10000.
        Marca(j.chkPossuiContribuicao, true);
        EXPECT_TRUE(j.edtTipoImposto->Enabled());
        EXPECT_TRUE(j.chkLiberaRetencaoPrincipal->Enabled());
        // The base is the goods with the expenses, less the discount.
        EXPECT_DOUBLE_EQ(V(j, "PREV_BASE_CALCULO"), 10000);
        j.MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsFloat(951);
        Sai(j.edtTipoImposto);
        EXPECT_EQ(j.MainTable->FieldByName(QStringLiteral("DESCRICAO_TIPO_IMPOSTO")).AsString(), QStringLiteral("INSS RETIDO"));
        // The supplier is not marked as taxed on gross revenue here, so the principal rate 11 is
        // taken and not the 3.5 of the same type.
        EXPECT_DOUBLE_EQ(V(j, "PREV_ALIQUOTA"), 11);
        EXPECT_DOUBLE_EQ(V(j, "PREV_ALIQUOTA_15_ANOS"), 4);
        // 10000 × 11 % = 1100.
        EXPECT_DOUBLE_EQ(V(j, "PREV_RETENCAO_PRINCIPAL"), 1100);
        EXPECT_TRUE(j.edtPrincipalAliq->ReadOnly()) << "the type allows no other rates";
        // Additional bases and a subcontracted retention.
        j.MainTable->FieldByName(QStringLiteral("PREV_BASE_15_ANOS")).AsFloat(1000.05);
        // This base gets no exit of its own; the exit of the 15-year edit below must recalculate
        // from all the bases in the row.
        j.MainTable->FieldByName(QStringLiteral("PREV_BASE_25_ANOS")).AsFloat(333.33);
        Sai(j.edtPrevBase15Anos);
        j.MainTable->FieldByName(QStringLiteral("PREV_RETENCAO_SUBCONTRATADO")).AsFloat(100.10);
        Sai(j.edtPrevRetencaoSubcontratado);
        // 1000.05 × 4 % = 40.002 and 333.33 × 2 % = 6.6666: 46.67 to the cent.
        EXPECT_DOUBLE_EQ(V(j, "PREV_RETENCAO_ADICIONAL"), 46.67);
        // The subcontracted retention comes off the principal: 1100.00 - 100.10 = 999.90.
        EXPECT_DOUBLE_EQ(V(j, "PREV_TOTAL_PRINCIPAL"), 999.90);
        EXPECT_DOUBLE_EQ(V(j, "PREV_TOTAL_ADICIONAL"), 46.67);
        // 999.90 + 46.67 = 1046.57.
        EXPECT_DOUBLE_EQ(V(j, "PREV_TOTAL_GERAL"), 1046.57);
        // A released principal is typed by hand and kept while the base moves.
        Marca(j.chkLiberaRetencaoPrincipal, true);
        EXPECT_FALSE(j.edtPrincipalRetApurada->ReadOnly());
        EXPECT_EQ(j.edtPrincipalRetApurada->Color(), static_cast<TColor>(0x00AEFFFF)) << "the window's light yellow of a released value";
        j.MainTable->FieldByName(QStringLiteral("PREV_RETENCAO_PRINCIPAL")).AsFloat(1000);
        Sai(j.edtPrincipalRetApurada);
        // At 11 % this base would give 2200, so a principal still at 1000 proves the typed value
        // was not recomputed.
        j.MainTable->FieldByName(QStringLiteral("PREV_BASE_CALCULO")).AsFloat(20000);
        j.MainTable->FieldByName(QStringLiteral("PREV_BASE_20_ANOS")).AsFloat(100);
        Sai(j.edtPrevBaseCalculo);
        EXPECT_DOUBLE_EQ(V(j, "PREV_RETENCAO_PRINCIPAL"), 1000);
        // The additional part is not released and still follows its bases: 40.002 + 100 × 3 % +
        // 6.6666 = 49.6686, so 49.67.
        EXPECT_DOUBLE_EQ(V(j, "PREV_RETENCAO_ADICIONAL"), 49.67);
        EXPECT_DOUBLE_EQ(V(j, "PREV_TOTAL_GERAL"), 1000 - 100.10 + 49.67);
        // Unticked, the computed value is back.
        Marca(j.chkLiberaRetencaoPrincipal, false);
        // The typed 1000 is dropped and the current base counts, not the one in force when the box
        // was ticked: 20000 × 11 % = 2200.
        EXPECT_DOUBLE_EQ(V(j, "PREV_RETENCAO_PRINCIPAL"), 2200);
        j.PageControl4->ActivePage(j.TSPrevidencia);
        // The window itself is never shown here: the page is laid out at the window's size for its picture.
        QWidget* pagina = j.PageControl4->Widget();
        pagina->resize(640, 340);
        EXPECT_TRUE(SalvaTela(pagina->grab().toImage(), QStringLiteral("nota_entrada_item_previdencia.png")));
    });
}

TEST_F(NotaEntradaItemPrevidencia, AGrossRevenueSupplierGetsTheCprbRateAndUnknownTypesAreRefused)
{
    // The supplier is marked before the window opens, and is found through the invoice, so the
    // test does not depend on its code.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET PREVIDENCIA_SOBRE_RECEITA_BRU = 1 WHERE CODIGO_FORNECEDOR = "
                                "(SELECT CODIGO_FORNECEDOR FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101)"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        Marca(j.chkPossuiContribuicao, true);
        j.MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsFloat(951);
        Sai(j.edtTipoImposto);
        EXPECT_DOUBLE_EQ(V(j, "PREV_ALIQUOTA"), 3.5);
        // 10000 × 3.5 % = 350, from the same tax type that gave 1100 in the test above.
        EXPECT_DOUBLE_EQ(V(j, "PREV_RETENCAO_PRINCIPAL"), 350);
        // A type not allowed for the invoice's category, and one that does not exist.
        for (double tipo : {952.0, 999.0}) {
            // 952 is in the table but closed to the category, 999 is in no seeded row; both must
            // end in the same message.
            j.MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsFloat(tipo);
            // Registered first because the dialog comes up inside the exit call.
            dialogs.Expect(QStringLiteral("Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo Imposto!"), mrOk);
            Sai(j.edtTipoImposto);
            // The description of the last valid type must not stay beside a refused code.
            EXPECT_TRUE(j.MainTable->FieldByName(QStringLiteral("DESCRICAO_TIPO_IMPOSTO")).IsNull());
        }
        j.MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_SERVICO")).AsFloat(100000001);
        Sai(j.edtTipoServico);
        EXPECT_EQ(j.MainTable->FieldByName(QStringLiteral("DESCRICAO_TIPO_SERVICO")).AsString(), QStringLiteral("LIMPEZA, CONSERVACAO OU ZELADORIA"));
        j.MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_SERVICO")).AsFloat(5);
        dialogs.Expect(QStringLiteral("Código tipo serviço informado não foi encontrado."), mrOk);
        Sai(j.edtTipoServico);
        // As with the tax type, a refused code empties the description that 100000001 had filled.
        EXPECT_TRUE(j.MainTable->FieldByName(QStringLiteral("DESCRICAO_TIPO_SERVICO")).IsNull());
    });
}

TEST_F(NotaEntradaItemPrevidencia, ProcessesNotWithheldAreDeductedAndAClosedInvoiceRefusesTheRetention)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        Marca(j.chkPossuiContribuicao, true);
        j.MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsFloat(951);
        Sai(j.edtTipoImposto);
        j.MainTable->FieldByName(QStringLiteral("PREV_BASE_CALCULO")).AsFloat(9090.91);
        Sai(j.edtPrevBaseCalculo);
        // 9090.91 × 11 % = 1000.0001, which is 1000 to the cent and keeps the totals below round.
        // It is an ASSERT because the later figures mean nothing without it.
        ASSERT_DOUBLE_EQ(V(j, "PREV_RETENCAO_PRINCIPAL"), 1000);
        // "Detalhes": a process chosen with 150.00, then one whose look-up is cancelled.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Processos"), [&](TForm& t) -> TModalResult {
            auto& p = static_cast<TF_Nota_Entrada_Detalhe_Item_Processos&>(t);
            EXPECT_EQ(p.Caption(), QStringLiteral("Valores não retidos por Processos Administrativos/Judiciais"));
            int decisoes = 0;
            // The look-up opens inside the button's click, so its answer is registered from within
            // the handler of the outer window.
            modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& q) {
                auto& pesquisa = static_cast<TF_PesquisaBase&>(q);
                if (!pesquisa.Query->Active()) pesquisa.Query->Open();
                decisoes = pesquisa.Query->RecordCount();
                // Accepting the look-up takes the row the query stands on, so the query is moved
                // to decision 11 before mrOk.
                EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("ID"), Variant(11.0), {}));
                return mrOk;
            });
            p.b_add_obj_custo_empenho->Click();
            // The look-up offers both seeded decisions, 11 and 12.
            EXPECT_EQ(decisoes, 2);
            EXPECT_EQ(p.qryItemProcesso.FieldByName(QStringLiteral("DESCRICAO_TIPO_PROCESSO")).AsString(), QStringLiteral("Administrativo"));
            // Posted without a value: refused, the row stays in edit.
            dialogs.Expect(QStringLiteral("O valor retido não foi informado"), mrOk);
            // The refusal leaves the new row in edit with its process filled, so the value can be
            // added and the same row posted again.
            EXPECT_THROW(p.qryItemProcesso.Post(), EAbort);
            EXPECT_TRUE(EmEdicao(&p.qryItemProcesso));
            p.qryItemProcesso.FieldByName(QStringLiteral("VALOR")).AsFloat(150);
            p.qryItemProcesso.Post();
            // Replaces the answer above for the second click, which would otherwise pick decision
            // 11 again.
            modal.On(QStringLiteral("TF_PesquisaGlobal5"), [](TForm&) { return mrCancel; });
            p.b_add_obj_custo_empenho->Click();
            EXPECT_EQ(p.qryItemProcesso.RecordCount(), 1) << "a new row whose look-up is cancelled goes";
            EXPECT_TRUE(SalvaTela(p.Widget()->grab().toImage(), QStringLiteral("nota_entrada_item_processos.png")));
            return mrOk;
        });
        // The whole modal exchange runs inside this call, so the item's totals can be checked
        // right after it.
        j.lblPrevProcessoPrincipal->OnClick(j.lblPrevProcessoPrincipal);
        EXPECT_DOUBLE_EQ(V(j, "PREV_VALOR_PROCESSO_PRINCIPAL"), 150);
        // The amount not withheld is deducted from the principal: 1000 - 150 = 850.
        EXPECT_DOUBLE_EQ(V(j, "PREV_TOTAL_PRINCIPAL"), 850);
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT TIPO || '|' || ID_REINF_PROCESSO_SUSPENSAO || '|' || VALOR FROM NORVA_MAT.ITEM_ENTRADA_PROCESSO "
                                              "WHERE SEQUENCIAL_ITEM_ENTRADA = 99911")),
                  QStringList{QStringLiteral("P|11|150")});
        // A process of a company outside the group is not listed nor counted.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_PROCESSO (ID_ITEM_ENTRADA_PROCESSO, SEQUENCIAL_ITEM_ENTRADA, TIPO, "
                                    "ID_REINF_PROCESSO_SUSPENSAO, VALOR) VALUES (900, 99911, 'P', 12, 40)"));
        // A row of another type, 'A', on a decision that does count, so the type filter is tested
        // apart from the company one.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_PROCESSO (ID_ITEM_ENTRADA_PROCESSO, SEQUENCIAL_ITEM_ENTRADA, TIPO, "
                                    "ID_REINF_PROCESSO_SUSPENSAO, VALOR) VALUES (901, 99911, 'A', 11, 7)"));
        TF_Nota_Entrada_Detalhe_Item_Processos outro(nullptr, 99911, QStringLiteral("P"), 1);
        // The window is built directly and not shown, so its show handler is called by hand before
        // the total is read.
        outro.FormShow(&outro);
        // Neither the 40 of company 2 nor the 7 of type 'A' is added to the 150.
        EXPECT_DOUBLE_EQ(outro.valorTotalDosProcessos(), 150);
        // Deleting the last row gives back 0.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Processos"), [&](TForm& t) -> TModalResult {
            auto& p = static_cast<TF_Nota_Entrada_Detalhe_Item_Processos&>(t);
            p.b_exc_obj_custo_empenho->Click();
            return mrOk;
        });
        j.lblPrevProcessoPrincipal->OnClick(j.lblPrevProcessoPrincipal);
        // Rows 900 and 901 are still in the table, yet the sum is 0 because neither belongs to
        // this list.
        EXPECT_DOUBLE_EQ(V(j, "PREV_VALOR_PROCESSO_PRINCIPAL"), 0);
        EXPECT_DOUBLE_EQ(V(j, "PREV_TOTAL_PRINCIPAL"), 1000);
        // Unticked, the page is locked and the values stay.
        Marca(j.chkPossuiContribuicao, false);
        EXPECT_FALSE(j.edtPrevBaseCalculo->Enabled());
        // The label's handler is taken away while the page is locked, so code that calls it must
        // test it first.
        EXPECT_FALSE(j.lblPrevProcessoPrincipal->OnClick);
        // Unticking does not clear what was typed.
        EXPECT_DOUBLE_EQ(V(j, "PREV_BASE_CALCULO"), 9090.91);
    });
}

TEST_F(NotaEntradaItemPrevidencia, TheProcessesOfAServiceKeyedByValueAloneSaveTheItemThroughTheWindowsOwnSave)
{
    // A service keyed by its value alone: no unit value, no CIAP credit.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO_ITEM = 0, VALOR_UNITARIO = 0 WHERE SEQUENCIAL_ITEM_ENTRADA = 99911"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        Marca(j.chkPossuiContribuicao, true);
        j.MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsFloat(951);
        Sai(j.edtTipoImposto);
        j.MainTable->FieldByName(QStringLiteral("PREV_BASE_CALCULO")).AsFloat(9090.91);
        Sai(j.edtPrevBaseCalculo);
        // The detail window's after-post runs with the save, its before-post does not.
        int antes = 0, depois = 0;
        // The window's own handlers are kept so that the counting wrappers can pass the call on
        // and be taken off again at the end.
        const TDataSetNotifyEvent antesOriginal = d.Q_Item_Entrada.BeforePost, depoisOriginal = d.Q_Item_Entrada.AfterPost;
        d.Q_Item_Entrada.BeforePost = [&](TDataSet* s) {
            ++antes;
            if (antesOriginal) antesOriginal(s);
        };
        d.Q_Item_Entrada.AfterPost = [&](TDataSet* s) {
            ++depois;
            if (depoisOriginal) depoisOriginal(s);
        };
        bool mostrado = false;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Processos"), [&](TForm&) -> TModalResult {
            // Reaching this handler is the proof that the item was accepted; no process is
            // entered.
            mostrado = true;
            return mrOk;
        });
        j.lblPrevProcessoPrincipal->OnClick(j.lblPrevProcessoPrincipal);
        EXPECT_TRUE(mostrado) << "no CIAP refusal for an item without unit value";
        EXPECT_EQ(antes, 0);
        // Exactly one post: opening the processes saves the item once, before they can refer to
        // it.
        EXPECT_EQ(depois, 1);
        EXPECT_TRUE(EmEdicao(j.MainTable)) << "the item is back in edit";
        // Multiplied by 100 so that the text compared has no decimal separator: 9090.91 becomes
        // 909091. It is read by SQL to show that the base reached the table.
        EXPECT_EQ(Um(QStringLiteral("SELECT PREV_BASE_CALCULO * 100 FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 99911")), QStringLiteral("909091"));
        // The wrappers hold references to local counters, so the original handlers go back before
        // this callback ends.
        d.Q_Item_Entrada.BeforePost = antesOriginal;
        d.Q_Item_Entrada.AfterPost = depoisOriginal;
        // The save left the item in edit, and this drops that pending edit.
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(NotaEntradaItemPrevidencia, OnAClosedInvoiceTheRetentionBoxIsRefused)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        // The invoice closed while its item was open (a closed invoice opens no item for edit).
        TQuery& nota = f->Q_Nota_Entrada;
        // Edit is called just when needed, since the invoice may already be in edit at this point.
        if (!EmEdicao(&nota)) nota.Edit();
        // The status is changed in the open dataset and not posted, so the window must judge by
        // the invoice row it shares.
        nota.FieldByName(QStringLiteral("SITUACAO")).AsString(QStringLiteral("F"));
        // Ticking the box (its click) is refused silently.
        EXPECT_THROW(
            {
                j.chkPossuiContribuicao->Checked(true);
                j.chkPossuiContribuicaoClick(j.chkPossuiContribuicao);
            },
            EAbort);
        EXPECT_FALSE(j.edtPrevBaseCalculo->Enabled());
        // The refusal comes before the base is filled; an accepted tick would have put 10000 here.
        EXPECT_DOUBLE_EQ(V(j, "PREV_BASE_CALCULO"), 0);
        // The status is set back so that whatever runs as the windows close finds an open invoice
        // again.
        nota.FieldByName(QStringLiteral("SITUACAO")).AsString(QStringLiteral("A"));
    });
}
