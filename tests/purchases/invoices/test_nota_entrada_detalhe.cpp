// The purchase-invoice detail window reached from the browser on the scripted database: what
// each situation leaves on, the save's order and its one audit row, a missing requester,
// leaving an invoice with divergences, the kinds of NF-e number a category asks for, and the
// divergence flag that belongs to one showing.
#include "tests/purchases/invoices/NotaEntradaRoteiro.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_TelaTitulos.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "shell/routines/U_NORVA_BD.h"
#include "tests/support/BibliotecaTeste.h"

namespace {

// The tests here share one shape. Rows and answers are scripted first, then a handler is
// registered under the window's class name, and a click on the browser's change or new button
// opens the window and runs that handler inside the showing. What the handler returns is the modal
// result. Most checks on SQL come after the click, from the list of executed statements, so the
// handler has to be registered before the click.
class NotaEntradaDetalheTeste : public NotaEntradaTeste {
protected:
    // GoogleTest builds a new fixture object for each test, so this initializer reads the global
    // just before the test body can change it.
    bool navegacao = TelaNavegacaoCriada;
    void TearDown() override
    {
        // Put back before the base class tears down, so a test that set the global to true leaves
        // no trace for the next one.
        TelaNavegacaoCriada = navegacao;
        NotaEntradaTeste::TearDown();
    }
    // A narrow view of what the situation left on: the close button, protocol, save,
    // clearing of warnings, whether the header can be typed, the taxes and items tabs.
    static QString Vista(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        // The arg overload that takes several values at once accepts strings only, so flags become
        // "1" or "0" here. That overload fills the places in a single pass, so a caption cannot
        // disturb the later ones.
        const auto b = [](bool v) { return QString::number(v ? 1 : 0); };
        return QStringLiteral("%1/%2 prot=%3 grava=%4 baixar=%5 cab=%6 imp=%7 itens=%8")
            .arg(d.b_conferir_nota->Caption(), b(d.b_conferir_nota->Enabled()), b(d.btnProtocolo->Enabled()), b(d.B_Grava->Enabled()),
                 b(d.b_baixar->Enabled()), d.DBEdit4->ReadOnly() ? QStringLiteral("leitura") : QStringLiteral("edicao"),
                 b(d.TabSheetImpostos->Enabled()), b(d.TabSheetItens->Enabled()));
    }
    // A row for invoice 1, number 100, company 1. The defaults go in with emplace, which leaves an
    // existing key alone, so a column passed by the caller wins: passing DATA_EMISSAO adds a
    // column, while passing NOTA_ENTRADA would replace the 100. The map is taken by value, so the
    // caller's copy is not touched.
    std::vector<Variant> Linha(const char* situacao, std::map<QString, Variant> valores = {})
    {
        valores.emplace(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(1.0));
        // The situation is given under both column names, so the two always agree unless the
        // caller overrides one of them.
        valores.emplace(QStringLiteral("SITUACAO"), Variant(situacao));
        valores.emplace(QStringLiteral("SITUACAO_NOTA"), Variant(situacao));
        valores.emplace(QStringLiteral("NOTA_ENTRADA"), Variant(100.0));
        valores.emplace(QStringLiteral("CODIGO_EMPRESA"), Variant(1.0));
        // A supplier and a document model, which every save asks for.
        valores.emplace(QStringLiteral("CODIGO_FORNECEDOR"), Variant(501.0));
        valores.emplace(QStringLiteral("CODIGO_MODELO_DOCUMENTO"), Variant("55"));
        return Nota(valores);
    }
};

} // namespace

TEST_F(NotaEntradaDetalheTeste, EachSituationLeavesItsCommandsAndAreas)
{
    struct Caso {
        const char* situacao;
        // Compared character by character with what Vista builds, so a change to the format there
        // means changing the whole table.
        const char* vista;
    };
    // Read "V" as: button "&Fechar Nota" enabled, protocol off, save on, clearing of warnings on,
    // header open to typing, both tabs on. Some settings occur in a single row: protocol is on
    // just for "F", clearing just for "V", and save and the taxes tab are off just for "O".
    const Caso casos[] = {
        {"A", "&Fechar Nota/1 prot=0 grava=1 baixar=0 cab=edicao imp=1 itens=1"},
        {"D", "&Fechar Nota/1 prot=0 grava=1 baixar=0 cab=edicao imp=1 itens=1"},
        {"V", "&Fechar Nota/1 prot=0 grava=1 baixar=1 cab=edicao imp=1 itens=1"},
        {"F", "&Reabrir Nota/1 prot=1 grava=1 baixar=0 cab=leitura imp=1 itens=1"},
        {"C", "&Reabrir Nota/0 prot=0 grava=1 baixar=0 cab=leitura imp=1 itens=1"},
        {"R", "&Reabrir Nota/0 prot=0 grava=1 baixar=0 cab=leitura imp=1 itens=1"},
        {"O", "&Fechar Nota/0 prot=0 grava=0 baixar=0 cab=leitura imp=0 itens=1"},
        {"L", "&Fechar Nota/1 prot=0 grava=1 baixar=0 cab=edicao imp=1 itens=1"},
    };
    Mostra();
    for (const Caso& c : casos) {
        // The browser stays open through the loop, so the new row has to be scripted before the
        // search button is clicked; otherwise the window would open on the previous situation.
        Linhas({Linha(c.situacao)});
        f->btnLocalizaClick(f->btnLocaliza);
        QString vista, menu;
        // The handler fills the two strings of this pass by reference while the change click below
        // is still running, so they are ready when the click returns.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
            vista = Vista(d);
            // The pop-up's fifth entry follows the button.
            menu = d.PopupMenu1->Items(5)->Caption();
            // Only the invoice with divergences asks before it is left. The answer is queued here
            // because the question comes after the handler has returned.
            if (QLatin1String(c.situacao) == QLatin1String("D"))
                dialogs.Expect(QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrYes);
            return mrCancel;
        });
        f->B_AlteraClick(f->B_Altera);
        EXPECT_EQ(vista.toStdString(), std::string(c.vista)) << c.situacao;
        // The expected menu text is derived from the button's caption rather than from the table,
        // which ties the two together: "&Reabrir Nota/1" requires "Reabrir Nota", without the
        // accelerator mark.
        EXPECT_EQ(menu, vista.startsWith(QLatin1String("&Reabrir")) ? QStringLiteral("Reabrir Nota") : QStringLiteral("Fechar Nota")) << c.situacao;
    }
}

TEST_F(NotaEntradaDetalheTeste, SavingRunsTheClosingFirstAndWritesOneAuditRowOnlyWhenTheNumberChanged)
{
    TelaNavegacaoCriada = true;
    // The setting answers 0, and the pass that changes the number still expects its row in
    // LOG_NORVA.
    db->OnContaining(QStringLiteral("SELECT ativa_log_auditoria FROM NORVA.CONFIG_NORVA")).Returns({"ativa_log_auditoria"}, {{Variant(0.0)}});
    // This user name has to come out again in the audit text checked below.
    db->OnContaining(QStringLiteral("select /*PRG #1754*/ user from dual")).Returns({"USER"}, {{Variant("ANA")}});
    db->OnContaining(QStringLiteral("into NORVA.LOG_NORVA")).Affects(1);
    Linhas({Linha("A")});
    Mostra();
    // The first pass changes the number from 100 to 101. The second leaves it at 100 and changes
    // just the total, so there is still something to save but nothing to audit.
    for (const bool muda : {true, false}) {
        QStringList ordem;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
            // The closing routine is the close button's; the save presses it once.
            d.b_conferir_nota->OnClick = [&](TObject*) { ordem << QStringLiteral("fecha"); };
            if (muda) Campo("NOTA_ENTRADA").AsFloat(101);
            Campo("VALOR_TOTAL").AsFloat(50);
            d.B_Grava->Click();
            return mrOk;
        });
        // Statements before this index belong to the browser or to the previous pass. Without it
        // the second pass would find the first pass's audit row.
        const size_t antes = db->Executed().size();
        f->B_AlteraClick(f->B_Altera);
        // -1 stands for "not found", which both the check for a single audit row and the final
        // comparisons rely on.
        int log = -1, gravacao = -1;
        for (size_t i = antes; i < db->Executed().size(); ++i) {
            const ExecutedStatement& st = db->Executed()[i];
            if (st.Normalized.contains(QLatin1String("INTO NORVA.LOG_NORVA"))) {
                EXPECT_EQ(log, -1) << "one audit row";
                log = static_cast<int>(i);
                // The old number comes from the scripted row and the new one from the edit, so the
                // text proves that both were still known when the row was written.
                EXPECT_EQ(st.Param(QStringLiteral("log")).ToString(),
                          QStringLiteral("(Alteração) Numero Antigo da Nota: 100 - Numero Novo da Nota: 101 - Usuário: ANA - Data: 11/03/2026"));
                EXPECT_EQ(st.Param(QStringLiteral("form")).ToString(), QStringLiteral("F_Nota_Entrada_Detalhe"));
                EXPECT_EQ(st.Param(QStringLiteral("action")).ToString(), QStringLiteral("update"));
            }
            // Keeps the first update of the invoice, so the order check below compares the audit
            // row with the earliest write.
            if (st.Normalized.contains(QLatin1String("UPDATE /*PRG #1753*/ NORVA_MAT.NOTA_ENTRADA")) && gravacao < 0) gravacao = static_cast<int>(i);
        }
        EXPECT_EQ(ordem, QStringList{"fecha"});
        // A fatal check, so that the order comparison never works with a -1 index.
        ASSERT_GE(gravacao, 0) << "the invoice was written";
        // With the number unchanged, log is still -1 and the comparison is false against false.
        EXPECT_EQ(log >= 0, muda);
        if (muda) EXPECT_LT(log, gravacao) << "the audit row comes before the base save";
    }
}

TEST_F(NotaEntradaDetalheTeste, AMissingRequesterStopsTheSaveAndWritesNothing)
{
    // The workflow group answers active while the category's flags below all answer 0. With this
    // mix the requester's panel has to be visible.
    db->OnContaining(QStringLiteral("NORVA_GER.GRUPO_WORKFLOW")).Returns({"ATIVO"}, {{Variant(1.0)}});
    db->OnContaining(QStringLiteral("SELECT /*PRG #1754*/ CF.OBRIGATORIO_ORDEM_COMPRA"))
        .Returns({"OBRIGATORIO_ORDEM_COMPRA", "SOLICITAR_BOLETIM_OCORRENCIA", "VALIDA_COMISSAO", "VALIDA_COMISSAO_COMPRA",
                  "VALIDA_FECHAMENTO_FRETE_COMPRA", "NOTA_COMPLEMENTO", "OBRIGATORIO_TITULO_PAGAR", "EFD_REGISTROC100",
                  "EXIGE_ORDEM_ABASTECIMENTO", "CONTRATO_DESPESA", "REALIZAR_APONTAMENTO_RET_REM"},
                 {{Variant(0.0), Variant(0.0), Variant(0.0), Variant(0.0), Variant(0.0), Variant(0.0), Variant(0.0), Variant(0.0),
                   Variant(0.0), Variant(0.0), Variant(0.0)}});
    Linhas({Linha("A", {{"SEQUENCIAL_CATEGORIA_ENTRADA", Variant(71.0)}})});
    // The columns are typed but there are no rows, so the invoice has no delivered purchase order.
    db->OnDataSet(QStringLiteral("Q_Ordem_Compra_Entregue")).Returns({Col("SEQUENCIAL_NOTA_ENTRADA", ftFloat), Col("ANO_ORDEM_COMPRA", ftFloat)}, {});
    Mostra();
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        // The three flags are printed on failure, since they are the first place to look when the
        // panel stays hidden.
        EXPECT_TRUE(d.panel_Solicitante->Visible()) << d.utiliza_workflow << d.obriga_ordem_compra << d.contrato_despesa;
        d.b_conferir_nota->OnClick = [](TObject*) { ADD_FAILURE() << "the closing must not run before the requester is given"; };
        // The save starts from the cost tab so that finding page 0 active afterwards shows that
        // the refusal moved the user there.
        d.PageControl1->ActivePage(d.TabSheetCusto);
        Campo("VALOR_TOTAL").AsFloat(50);
        dialogs.Expect(QStringLiteral("Informe o solicitante da ordem de compra!"));
        // The refusal shows its message and then throws EAbort, which cuts the save short. The
        // record must still be in edit afterwards so the user can fill in the missing value.
        EXPECT_THROW(d.B_Grava->Click(), EAbort);
        EXPECT_EQ(d.PageControl1->ActivePageIndex(), 0);
        EXPECT_EQ(f->Q_Nota_Entrada.State(), dsEdit);
        // With the requester the save goes on.
        Campo("CODIGO_FUNCIONARIO").AsFloat(12);
        // Removes the handler that fails the test, because the second save does get as far as
        // pressing the close button.
        d.b_conferir_nota->OnClick = nullptr;
        d.B_Grava->Click();
        return mrOk;
    });
    // Taken before the window opens, so the count covers both saves. The refused one must add
    // nothing, and the requester 12 on the update found shows that it came from the second.
    const size_t antes = db->Executed().size();
    f->B_AlteraClick(f->B_Altera);
    int gravacoes = 0;
    for (size_t i = antes; i < db->Executed().size(); ++i)
        if (db->Executed()[i].Normalized.contains(QLatin1String("UPDATE /*PRG #1753*/ NORVA_MAT.NOTA_ENTRADA"))) {
            ++gravacoes;
            EXPECT_EQ(db->Executed()[i].Param(QStringLiteral("CODIGO_FUNCIONARIO")).ToDouble(), 12);
        }
    EXPECT_EQ(gravacoes, 1) << "only the second save wrote";
}

TEST_F(NotaEntradaDetalheTeste, LeavingAnInvoiceWithDivergencesAsksAndNoKeepsItInEdit)
{
    Linhas({Linha("D")});
    Mostra();
    const QString pergunta = QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?");
    int fechamentos = 0;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        // Without this the record would already be in edit, and the dsEdit check below would pass
        // even if answering No did nothing.
        f->Q_Nota_Entrada.Cancel(); // as if the record had left its edit
        dialogs.Expect(pergunta, mrNo);
        // FormClose is called directly so that its out parameter can be read. It starts as caHide,
        // so caNone can only have been set by the handler to refuse the close.
        TCloseAction acao = caHide;
        d.FormClose(&d, acao);
        EXPECT_EQ(acao, caNone);
        EXPECT_EQ(f->Q_Nota_Entrada.State(), dsEdit) << "No puts the record back into edit";
        // Yes leaves, and the browser's list is read again.
        fechamentos = Pesquisas("Q_Nota_Entrada");
        dialogs.Expect(pergunta, mrYes);
        return mrCancel;
    });
    f->B_AlteraClick(f->B_Altera);
    EXPECT_EQ(Pesquisas("Q_Nota_Entrada"), fechamentos + 1);
    // While the titles are in approval nothing is asked.
    f->v_AprovacaoTituloPagar = true;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm&) { return mrCancel; });
    f->B_AlteraClick(f->B_Altera);
}

TEST_F(NotaEntradaDetalheTeste, TheCompanysNfeNumberTakesTheKindTheCategoryAsksFor)
{
    // The two flags are doubles because they go straight into float columns of the scripted
    // category.
    struct Caso {
        double devolucao, produtorRural;
        const char* tipo;
    };
    Mostra();
    // Checked as a precondition: the rest of the test needs a company that issues NF-e.
    ASSERT_EQ(f->utiliza_nfe, 1);
    db->OnContaining(QStringLiteral("GERAR_NUMERO_NFE")).Returns({"NUMERO_NOTA"}, {{Variant(3210.0)}});
    // The four combinations of the two flags. A return alone turns "NE" into "DS", but the rural
    // producer flag decides first: with both set the kind is "NEP", not "DS".
    for (const Caso& c : {Caso{0, 0, "NE"}, Caso{1, 0, "DS"}, Caso{0, 1, "NEP"}, Caso{1, 1, "NEP"}}) {
        // Scripted again in each pass, because the answer carries that pass's flags.
        db->OnContaining(QStringLiteral("MDE.CODIGO CODIGO_MODELO_DOCUMENTO_EFD"))
            .Returns({Col("IMPRIME_NOTA_DEVOLUCAO", ftFloat), Col("DEVOLUCAO", ftFloat), Col("NFE_PRODUTOR_RURAL", ftFloat),
                      Col("CODIGO_MODELO_DOCUMENTO_EFD", ftString, 2), Col("DESC_MODELO_DOCUMENTO_EFD", ftString, 60),
                      Col("ID_MODELO_DOCUMENTO_EFD", ftFloat), Col("SERIE_PADRAO", ftString, 3), Col("OBRIGATORIO_ORDEM_COMPRA", ftFloat)},
                     {{Variant(1.0), Variant(c.devolucao), Variant(c.produtorRural), Variant("55"), Variant("NOTA FISCAL ELETRONICA"),
                       Variant(55.0), Variant("1"), Variant(Null)}});
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
            Campo("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat(90);
            // Setting the field from code does not leave the edit box, so its exit event is fired
            // by hand to make the window react to the category.
            d.DBEdit28->OnExit(d.DBEdit28);
            EXPECT_EQ(Campo("NOTA_ENTRADA").AsFloat(), 3210) << c.tipo;
            EXPECT_EQ(Campo("ORIGEM").AsString(), QStringLiteral("D")) << c.tipo;
            EXPECT_EQ(Campo("ESPECIE").AsString(), QStringLiteral("NFe")) << "model 55 on a new invoice";
            // Once the number is generated, these edits must be closed to typing.
            for (TWinControl* e : std::initializer_list<TWinControl*>{d.DBEdit2, d.DBEdit3, d.DBEdit4, d.DBEdit25, d.DBEdit30})
                EXPECT_FALSE(e->Enabled()) << c.tipo;
            // The label follows the return flag alone. In the fourth case it reads "Cliente"
            // although the kind asked for is "NEP".
            EXPECT_EQ(d.Label1->Caption(), c.devolucao == 1 ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
            // The new invoice has been filled in but not saved, so leaving asks. No drops it, and
            // the next pass starts from a new one.
            dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        f->B_NovoClick(f->B_Novo);
        // Earlier passes ran the same call, so the last one has to be looked up to get the kind
        // asked for in this pass.
        EXPECT_EQ(db->FindLast(QStringLiteral("GERAR_NUMERO_NFE"))->Param(QStringLiteral("TIPO_NOTA")).ToString(), QLatin1String(c.tipo));
        EXPECT_EQ(db->FindLast(QStringLiteral("GERAR_NUMERO_NFE"))->Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), 1);
    }
}

TEST_F(NotaEntradaDetalheTeste, AnEarlierDivergenceDoesNotBringTheCheckTabForwardOnTheNextShowing)
{
    Linhas({Linha("A")});
    Mostra();
    // The window object outlives its showings, so the flag can be set before it opens, as an
    // earlier showing would have left it.
    F_Nota_Entrada_Detalhe_Novo->encontrouDivergencia = true;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        // Opening through the browser must have cleared the flag by now, which leaves the items
        // tab in front.
        EXPECT_FALSE(d.encontrouDivergencia);
        EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheetItens);
        return mrCancel;
    });
    f->B_AlteraClick(f->B_Altera);
    // An import that found one keeps it for its own showing.
    ImportandoNota = true;
    F_Nota_Entrada_Detalhe_Novo->encontrouDivergencia = true;
    // FormShow is called directly here, so the table and its edit state, otherwise prepared by the
    // route through the browser, are set by hand first.
    F_Nota_Entrada_Detalhe_Novo->MainTable = &f->Q_Nota_Entrada;
    f->Q_Nota_Entrada.Edit();
    F_Nota_Entrada_Detalhe_Novo->FormShow(nullptr);
    // With the import flag on, the divergence survives FormShow and brings the check tab forward,
    // the opposite of the first half.
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Novo->PageControl1->ActivePage(), F_Nota_Entrada_Detalhe_Novo->TabSheetConferencia);
    f->Q_Nota_Entrada.Cancel();
    // This global is not covered by the fixture's TearDown above, so the test resets it itself.
    ImportandoNota = false;
}

TEST_F(NotaEntradaDetalheTeste, NewOnAnInvoiceThatEndsInDivergencesStaysOnIt)
{
    Linhas({Linha("D")});
    Mostra();
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        int fechamentos = 0;
        d.b_conferir_nota->OnClick = [&](TObject*) { ++fechamentos; };
        const size_t antes = db->Executed().size();
        d.B_Novo->Click();
        EXPECT_EQ(fechamentos, 1) << "the closing ran first";
        EXPECT_EQ(f->Q_Nota_Entrada.State(), dsEdit);
        EXPECT_EQ(Campo("SEQUENCIAL_NOTA_ENTRADA").AsFloat(), 1) << "no new invoice was started";
        for (size_t i = antes; i < db->Executed().size(); ++i)
            EXPECT_FALSE(db->Executed()[i].Normalized.contains(QLatin1String("UPDATE /*PRG #1753*/ NORVA_MAT.NOTA_ENTRADA"))) << "nothing saved";
        // Queued after the click on New, so it answers the question asked on leaving the window.
        dialogs.Expect(QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrYes);
        return mrCancel;
    });
    f->B_AlteraClick(f->B_Altera);
}

// The save's commit hook tells the webhook of a closed invoice with composed items once; it is
// silent for any other operation, and a failed post rolls the save back with its reason.
TEST_F(NotaEntradaDetalheTeste, TheSaveTellsTheWebhookOfAClosedInvoiceWithComposedItemsOnceAndAFailureRollsItBack)
{
    TelaNavegacaoCriada = true;
    // The webhook client logs each call on the library's own connection.
    ScopedDataModuleLibrary biblioteca(db);
    db->OnContaining(QStringLiteral("from norva_mat.integracao_api")).Returns({"1"}, {{Variant(1.0)}});
    // Two composed items on the invoice. This count stays the same in all the cases, so the
    // differences between them come from the operation and the flag.
    db->OnContaining(QStringLiteral("NORVA_MAT.ITEM_ENTRADA_COMPOSTO")).Returns({"QTD"}, {{Variant(2.0)}});
    Linhas({Linha("A")});
    Mostra();
    const struct {
        const char* operacao;
        const char* envia;
        bool cabecalho;  // the post's head is read
        bool falha;      // the head exists but has no items
    } casos[] = {{"I", "S", true, false}, {"D", "S", true, false}, {"", "S", false, false}, {"I", "N", false, false}, {"I", "S", true, true}};
    // Operations "I" and "D" post when the flag is "S". An empty operation or the flag "N" keeps
    // the save silent. The last case repeats the first one's values and differs just in the
    // receiver's answer.
    for (const auto& c : casos) {
        // The scripted head stays in force once registered, so the failing case has to remain last
        // in the table.
        if (c.falha)
            db->OnContaining(QStringLiteral("'ROM' || RO.SEQUENCIAL_ROMANEIO"))
                .Returns({"codigo_empresa", "data", "documento"}, {{Variant(1.0), Variant(Null), Variant("NE1")}});
        QString depois;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
            // With no handler on the close button, the save works with the operation and the flag
            // set by hand on the next lines.
            d.b_conferir_nota->OnClick = nullptr;
            d.Tipo_Operacao = QLatin1String(c.operacao);
            d.EnviaWebHooks = QLatin1String(c.envia);
            Campo("VALOR_TOTAL").AsFloat(50);
            if (c.falha) {
                try {
                    d.B_Grava->Click();
                    ADD_FAILURE() << "the save went through";
                } catch (const Exception& e) {
                    // The 1 at the end is the sequence of the scripted invoice, which the post
                    // uses as the reclassification's id.
                    EXPECT_EQ(e.Message(), QStringLiteral("Erro ao comunicar com o WebHooks Não foi encontrado o item para a Reclassificacao informada: 1"));
                }
                // Read while the window is still showing, so it is the value the save left rather
                // than one set by a later opening.
                depois = d.EnviaWebHooks;
                return mrCancel;
            }
            d.B_Grava->Click();
            depois = d.EnviaWebHooks;
            return mrOk;
        });
        const size_t antes = db->Executed().size();
        // The rolled back save leaves changed data behind, so leaving this case asks about it. The
        // answer No avoids a second save.
        if (c.falha) dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        f->B_AlteraClick(f->B_Altera);
        // The pointers refer to entries of the executed list. They are taken after the window has
        // closed and no statement runs before the checks, so they stay valid.
        const ExecutedStatement* cabecalho = nullptr;
        const ExecutedStatement* gravacao = nullptr;
        for (size_t i = antes; i < db->Executed().size(); ++i) {
            const ExecutedStatement& st = db->Executed()[i];
            if (st.Normalized.contains(QLatin1String("'ROM' || RO.SEQUENCIAL_ROMANEIO")) && !cabecalho) cabecalho = &st;
            if (st.Normalized.contains(QLatin1String("UPDATE /*PRG #1753*/ NORVA_MAT.NOTA_ENTRADA")) && !gravacao) gravacao = &st;
        }
        EXPECT_EQ(cabecalho != nullptr, c.cabecalho) << c.operacao << c.envia;
        if (cabecalho) {
            EXPECT_EQ(cabecalho->Param(QStringLiteral("tipo")).ToString(), QStringLiteral("NF"));
            EXPECT_EQ(cabecalho->Param(QStringLiteral("id_reclassificacao")).ToDouble(), 1);
        }
        ASSERT_NE(gravacao, nullptr);
        // The update is issued in all five cases, the failing one included. What differs is
        // whether its transaction was committed.
        EXPECT_EQ(gravacao->Committed(), !c.falha) << c.operacao << c.envia;
        // Told once: the flag goes back to "N" after a post; a failed or skipped one keeps it.
        EXPECT_EQ(depois, QLatin1String(c.cabecalho && !c.falha ? "N" : c.envia)) << c.operacao << c.envia;
    }
}

// A close whose reclassification the webhook refuses leaves the invoice as it was: it is saved
// again with the situation it had, without a second post, and the refusal is raised.
TEST_F(NotaEntradaDetalheTeste, AWebhookThatRefusesTheCloseLeavesTheInvoiceAsItWasAndPostsOnce)
{
    TelaNavegacaoCriada = true;
    ScopedDataModuleLibrary biblioteca(db);
    db->OnContaining(QStringLiteral("from norva_mat.integracao_api")).Returns({"1"}, {{Variant(1.0)}});
    db->OnContaining(QStringLiteral("NORVA_MAT.ITEM_ENTRADA_COMPOSTO")).Returns({"QTD"}, {{Variant(2.0)}});
    // The post's head exists but has no items: the receiver's refusal.
    db->OnContaining(QStringLiteral("'ROM' || RO.SEQUENCIAL_ROMANEIO"))
        .Returns({"codigo_empresa", "data", "documento"}, {{Variant(1.0), Variant(Null), Variant("NE1")}});
    // The update reports one row affected, as a write that found its invoice would.
    db->OnContaining(QStringLiteral("UPDATE /*PRG #1753*/ NORVA_MAT.NOTA_ENTRADA")).Affects(1);
    Linhas({Linha("A", {{"DATA_EMISSAO", Variant(TDateTime(46000.0))}})});
    Mostra();
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        // The same button closes or reopens, so the caption is checked first to be sure that the
        // click below is a close.
        EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Fechar Nota"));
        try {
            // Unlike the other tests that touch this button, this one leaves its own handler in
            // place, so the real closing runs, with its validation, save and post.
            d.b_conferir_nota->Click();
            ADD_FAILURE() << "the close went through";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erro ao comunicar com o WebHooks Não foi encontrado o item para a Reclassificacao informada: 1"));
        }
        // After the refusal the field, the flag and the caption must agree on an open invoice. The
        // flag at "N" is what keeps the restoring save from posting again.
        EXPECT_EQ(Campo("SITUACAO").AsString(), QStringLiteral("A"));
        EXPECT_EQ(d.EnviaWebHooks, QStringLiteral("N"));
        EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Fechar Nota"));
        return mrCancel;
    });
    // Allowed rather than expected, so the test does not depend on whether leaving asks the
    // question.
    dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    f->B_AlteraClick(f->B_Altera);
    std::vector<const ExecutedStatement*> gravacoes;
    int cabecalhos = 0;
    // The whole log is read, without a starting index, because the totals for the entire test are
    // what matter: one head and three updates.
    for (const ExecutedStatement& st : db->Executed()) {
        if (st.Normalized.contains(QLatin1String("'ROM' || RO.SEQUENCIAL_ROMANEIO"))) ++cabecalhos;
        if (st.Normalized.contains(QLatin1String("UPDATE /*PRG #1753*/ NORVA_MAT.NOTA_ENTRADA"))) gravacoes.push_back(&st);
    }
    EXPECT_EQ(cabecalhos, 1) << "posted once";
    // The record in edit is saved as typed before the close; then the close's save, undone;
    // then the invoice as it was.
    ASSERT_EQ(gravacoes.size(), 3u);
    EXPECT_TRUE(gravacoes[0]->Committed());
    EXPECT_EQ(gravacoes[0]->Param(QStringLiteral("SITUACAO")).ToString(), QStringLiteral("A"));
    // The middle update carries "F" and is the one undone, so the closed situation is visible in
    // the log but not kept.
    EXPECT_TRUE(gravacoes[1]->RolledBack()) << "the closed invoice never reached the table";
    EXPECT_EQ(gravacoes[1]->Param(QStringLiteral("SITUACAO")).ToString(), QStringLiteral("F"));
    EXPECT_TRUE(gravacoes[2]->Committed());
    EXPECT_EQ(gravacoes[2]->Param(QStringLiteral("SITUACAO")).ToString(), QStringLiteral("A"));
    // The validation committed by itself: the failed save does not undo it.
    const ExecutedStatement* validacao = db->Find(QStringLiteral("NORVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA"));
    ASSERT_NE(validacao, nullptr);
    EXPECT_TRUE(validacao->Committed());
}

// Deleting an invoice's own title on the payables screen: the taxes are brought up to date
// whether the title went or stayed, with that title's company (the one read before the
// delete), never another row's.
TEST_F(NotaEntradaDetalheTeste, TheTaxUpdateAfterADeleteRunsWhetherOrNotTheTitleWentWithItsCompany)
{
    Mostra();
    // The browser is already showing, so the row scripted here is read by the search click that
    // follows.
    Linhas({Linha("A")});
    f->btnLocalizaClick(f->btnLocaliza);
    const std::vector<Col> colunas = {Col("SEQUENCIAL_TITULO_PAGAR", ftFloat), Col("ORIGEM", ftString, 1), Col("CODIGO_EMPRESA", ftFloat),
                                      Col("CODIGO_FORNECEDOR", ftFloat), Col("SEQUENCIAL_TRIBUTACAO_ENTRADA", ftFloat),
                                      Col("DATA_VENCIMENTO", ftDateTime), Col("VALOR_TITULO", ftFloat), Col("situacao_aprovacao", ftString, 1)};
    // Title 71 belongs to company 7 and has tax sequence 5, while title 72 belongs to company 1
    // and has none. Once 71 is deleted the cursor stands on 72, so reading the values after the
    // delete would give company 1 instead of "5|7".
    db->OnDataSet(QStringLiteral("Q_Titulo_Pagar"))
        .Returns(colunas, {{Variant(71.0), Variant("M"), Variant(7.0), Variant(501.0), Variant(5.0), Variant(hoje + 10), Variant(10.0), Variant(Null)},
                           {Variant(72.0), Variant("M"), Variant(1.0), Variant(501.0), Variant(Null), Variant(hoje + 20), Variant(20.0), Variant(Null)}});
    db->OnDataSet(QStringLiteral("Q_VerificaTransportadora")).Returns({Col("GERA_TITULO_FRETE_AUTO", ftFloat)}, {{Variant(0.0)}});
    bool excluir = false;
    // One row means that the title is still in the table, no rows that it is gone. The switch is
    // read at the moment of the query, so changing it later changes the answer.
    db->OnContaining(QStringLiteral("SELECT /*PRG #1754*/ 1 FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR")).Do([&](const ExecutedStatement&) {
        return ScriptAnswer::MakeRows({Col("X", ftFloat)}, excluir ? ScriptRows{} : ScriptRows{{Variant(1.0)}});
    });
    // The payables screen stands in: it deletes the current row of the window's list, or the
    // user may not see the title.
    RegistraTelaTitulosNotaEntrada({nullptr, nullptr, [&](double, TQuery& titulos) {
                                        if (!excluir) return false;
                                        titulos.Delete();
                                        return true;
                                    }});
    // Rebuilds the list from the whole log on each call, so the results accumulate: one entry
    // after the first click, two after the second. An entry reads as tax sequence, bar, company.
    const auto atualizacoes = [&] {
        QStringList l;
        for (const ExecutedStatement& st : db->Executed())
            if (st.SQL.contains(QLatin1String("atualizaimpostotitulodatapgto")))
                l << st.Param(QStringLiteral("p_seq_tributacao_entrada")).ToString() + QLatin1Char('|') +
                         st.Param(QStringLiteral("p_codigo_empresa")).ToString();
        return l;
    };
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        // Puts the cursor on title 71, the one with a tax sequence.
        d.Q_Titulo_Pagar.First();
        // Enabled by hand so that the click gets through whatever state the window left the button
        // in.
        d.b_exclui_vencimento->Enabled(true);
        d.b_exclui_vencimento->Click();
        EXPECT_EQ(atualizacoes(), QStringList{QStringLiteral("5|7")}) << "the title stayed";
        excluir = true;
        d.Q_Titulo_Pagar.First();
        d.b_exclui_vencimento->Enabled(true);
        d.b_exclui_vencimento->Click();
        return mrCancel;
    });
    f->B_AlteraClick(f->B_Altera);
    // The registered function holds references to locals of this test, so it has to be cleared
    // before they go out of scope.
    RegistraTelaTitulosNotaEntrada({});
    // The second entry is again "5|7" although title 71 had left the list by then, which shows
    // that its values were read before the delete.
    EXPECT_EQ(atualizacoes(), (QStringList{QStringLiteral("5|7"), QStringLiteral("5|7")}));
}
