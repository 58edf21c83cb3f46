// The purchase-invoice browser and its record on the scripted database: a screen the
// configuration disables, the company's analysis boxes, the showing's defaults and the
// session's purchase-invoice mode, the legend from the database and the rows' colours,
// the key search, the tabs and their commands, the e-document command, the Multi CTe
// inconsistency, a new invoice's defaults, a post's follow-up and the delete guard.
#include "tests/purchases/invoices/NotaEntradaRoteiro.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include <map>

// Drives the invoice browser against scripted database answers and dialogs, then judges it by the
// statements it ran, the values bound to them and the state of its controls. The form's handlers
// are called directly in place of user events, so a page, box or text has to be set before the
// handler that reads it. Rows and rules are scripted ahead of the call that queries them, and a
// dialog is expected ahead of the call that raises it. The statement log is shared by the whole
// test; a search count taken before an action shows whether the list was read again.
TEST_F(NotaEntradaTeste, AScreenTheConfigurationDisablesSaysSoAndCreatesNothing)
{
    // The 0 has to be in place before Cria, because the flag is already expected to be false right
    // after the creation.
    db->Rule(QStringLiteral("ativa")).Returns({"ATIVA_NOTA_ENTRADA_UNIFICADA"}, {{Variant(0.0)}});
    dialogs.Expect(QStringLiteral("É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro \"Ativa Nota de "
                                  "Entrada Unificada\" nas Configurações do Sistema!\" "));
    // The detail window is held in a global, so it is emptied first; an instance left from earlier
    // would make the null check after Cria fail.
    F_Nota_Entrada_Detalhe_Novo = nullptr;
    Cria();
    EXPECT_FALSE(f->vAtivaCadNotaEntrada);
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Novo.get(), nullptr);
    EXPECT_TRUE(f->SQLOriginalNotaEntrada.isEmpty());
    // Shown anyway, it searches nothing and leaves the session's mode alone.
    f->FormShow(nullptr);
    EXPECT_EQ(Pesquisas("Q_Nota_Entrada"), 0);
    EXPECT_EQ(db->Count(QStringLiteral("SET_NOTA_SUPRIMENTO")), 0);
    // Destruction is checked too: an enabled screen switches the mode back to 0 when it goes, and
    // a screen that did not switch it on must not run that statement either.
    f.reset();
    EXPECT_EQ(db->Count(QStringLiteral("SET_NOTA_SUPRIMENTO")), 0);
}

TEST_F(NotaEntradaTeste, TheCompanysConsoleShowsTheAnalysisBoxesAndMovesTheClosedOne)
{
    // The setting is changed before each Cria. With the console on, the two analysis boxes show
    // and the closed box sits at 1079; with it off they are hidden and the closed box moves 182 to
    // the left, to 897.
    for (double c : {1.0, 0.0}) {
        console = c;
        Cria();
        EXPECT_EQ(f->ChkAgAnalise->Visible(), c == 1);
        EXPECT_EQ(f->ChkAnalisado->Visible(), c == 1);
        EXPECT_EQ(f->CkbFechadas->Left(), c == 1 ? 1079 : 897);
        f.reset();
    }
    // Only the creation decides: a search of a company with another setting leaves them.
    console = 1;
    // Created with 1 and searched with 0: if the search read the setting again, the boxes would
    // vanish and the closed one would jump to 897.
    Mostra();
    console = 0;
    f->btnLocalizaClick(f->btnLocaliza);
    EXPECT_TRUE(f->ChkAgAnalise->Visible());
    EXPECT_TRUE(f->ChkAnalisado->Visible());
    EXPECT_EQ(f->CkbFechadas->Left(), 1079);
}

TEST_F(NotaEntradaTeste, ShowingSetsThePeriodsTheFirstSearchAndThePurchaseInvoiceMode)
{
    Mostra();
    EXPECT_EQ(f->pgPrincipal->ActivePage(), f->tsNotasEntrada);
    EXPECT_FALSE(f->lbEmitente->Visible());
    EXPECT_EQ(f->Word_Search->Width(), 280);
    // The invoice period covers the 60 days ending today, while the two date fields of the other
    // tabs checked here simply hold today.
    EXPECT_EQ(f->DataInicialEd->Date(), hoje - 60);
    EXPECT_EQ(f->DataFinalEd->Date(), hoje);
    EXPECT_EQ(f->cxDataInicial->Date(), hoje);
    EXPECT_EQ(f->cxDataFinalMultiCTE->Date(), hoje);
    EXPECT_EQ(f->EmpresaSelecionada(), 1);
    // The first search: the session's company, the undecided statuses, the period.
    const ExecutedStatement& p = UltimaPesquisa();
    EXPECT_EQ(p.Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), 1);
    // Each status travels as its own S/N parameter. Five must be "S" and the remaining three "N",
    // so a status missing from the binding shows up in one of the two loops.
    for (const char* s : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "AG_ANALISE", "ANALISADO"})
        EXPECT_EQ(p.Param(QLatin1String(s)).ToString(), QStringLiteral("S")) << s;
    for (const char* s : {"FECHADA", "CANCELADA", "DENEGADA"}) EXPECT_EQ(p.Param(QLatin1String(s)).ToString(), QStringLiteral("N")) << s;
    EXPECT_EQ(p.Param(QStringLiteral("DATA_INICIAL")).ToDateTime(), hoje - 60);
    EXPECT_EQ(p.Param(QStringLiteral("DATA_FINAL")).ToDateTime(), hoje);
    // The filter in force is visible in the SQL text, not only in the values: the marker followed
    // by AND means the condition is active. Period and key exclude each other, so one marker must
    // be there and the other must not.
    EXPECT_TRUE(p.SQL.contains(QStringLiteral("/*DATA(I)*/ AND")));
    EXPECT_FALSE(p.SQL.contains(QStringLiteral("/*CHAVE(I)*/ AND")));
    // The configuration and the company's switches.
    EXPECT_EQ(f->vCalculoFaturamento.ToString(), QStringLiteral("N"));
    EXPECT_EQ(f->vFluxoEntrada.ToString(), QStringLiteral("S"));
    EXPECT_EQ(f->utiliza_nfe, 1);
    EXPECT_EQ(f->tipo_ambiente, 2);
    EXPECT_TRUE(f->tsMultiCte->TabVisible());
    // The session is in purchase-invoice mode, committed, until the screen goes.
    const ExecutedStatement* liga = db->FindLast(QStringLiteral("SET_NOTA_SUPRIMENTO"));
    ASSERT_NE(liga, nullptr);
    EXPECT_EQ(liga->Param(QStringLiteral("MODO")).ToDouble(), 1);
    EXPECT_TRUE(liga->Committed());
    EXPECT_GT(liga->Index, p.Index) << "after the list opened";
    f.reset();
    // The log is asked again once the form is gone. The last mode statement must now carry 0 where
    // it carried 1 before; without it the session would stay in purchase-invoice mode after the
    // screen closed.
    const ExecutedStatement* desliga = db->FindLast(QStringLiteral("SET_NOTA_SUPRIMENTO"));
    EXPECT_EQ(desliga->Param(QStringLiteral("MODO")).ToDouble(), 0);
    EXPECT_TRUE(desliga->Committed());
}

TEST_F(NotaEntradaTeste, TheLegendComesFromTheDatabaseAndColoursTheRows)
{
    // The order of the rows matters, since CellStyle takes a row index below: 0 is the selected
    // open invoice, 1 a divergent one, 2 a closed one and 3 has a status, X, that owns no legend
    // box.
    Linhas({Nota({{"SEQUENCIAL_NOTA_ENTRADA", Variant(1.0)}, {"SITUACAO", Variant("A")}, {"CODIGO_EMPRESA", Variant(1.0)}}),
            Nota({{"SEQUENCIAL_NOTA_ENTRADA", Variant(2.0)}, {"SITUACAO", Variant("D")}, {"CODIGO_EMPRESA", Variant(1.0)}}),
            Nota({{"SEQUENCIAL_NOTA_ENTRADA", Variant(3.0)}, {"SITUACAO", Variant("F")}, {"CODIGO_EMPRESA", Variant(1.0)}}),
            Nota({{"SEQUENCIAL_NOTA_ENTRADA", Variant(4.0)}, {"SITUACAO", Variant("X")}, {"CODIGO_EMPRESA", Variant(1.0)}})});
    Mostra();
    // Each status asks for its screen code and takes caption and colour.
    EXPECT_EQ(db->Count(QStringLiteral("DESCRICAO_SITUACAO_TELAS")), 8);
    // Status letter and screen code are not the same thing: A asks for D and D asks for I, while
    // the other six ask for their own letter. Looking up the colour by the bare status would give
    // open invoices the wrong entry.
    const std::pair<const char*, const char*> codigos[] = {{"A", "D"}, {"V", "V"}, {"D", "I"}, {"C", "C"},
                                                           {"R", "R"}, {"F", "F"}, {"O", "O"}, {"L", "L"}};
    for (const auto& [situacao, codigo] : codigos) {
        EXPECT_EQ(TF_Nota_Entrada_Novo::CodigoSituacaoTela(QLatin1String(situacao)), QLatin1String(codigo));
        TcxCheckBox* caixa = f->CaixaSituacao(QLatin1String(situacao));
        EXPECT_EQ(caixa->Caption(), kLegenda.at(QLatin1String(codigo)).first);
        EXPECT_EQ(caixa->Font().Color(), StringToColor(kLegenda.at(QLatin1String(codigo)).second));
    }
    TcxGridColumn* numero = f->view_NotasEntrada->GetColumnByFieldName(QStringLiteral("NOTA_ENTRADA"));
    EXPECT_EQ(f->view_NotasEntrada->CellStyle(1, numero).FontColor, clRed);
    EXPECT_EQ(f->view_NotasEntrada->CellStyle(2, numero).FontColor, clGreen);
    EXPECT_EQ(f->view_NotasEntrada->CellStyle(3, numero).FontColor, clBlack) << "a status with no box";
    EXPECT_EQ(f->view_NotasEntrada->CellStyle(0, numero).FontColor, clWhite) << "the selected row";
    // A new colour in the database repaints the box and its rows at the next showing.
    legenda["I"] = {QStringLiteral("* Divergentes"), QStringLiteral("$00FF8000")};
    f->FormShow(nullptr);
    // The text "$00FF8000" is read as a hexadecimal colour value, whereas the unknown name further
    // down has no such reading and fails.
    EXPECT_EQ(f->CkbDivergentes->Font().Color(), TColor(0x00FF8000));
    EXPECT_EQ(f->view_NotasEntrada->CellStyle(1, numero).FontColor, TColor(0x00FF8000));
    // A colour name the table does not know is refused naming it.
    legenda["I"] = {QStringLiteral("* Divergentes"), QStringLiteral("clRoxoClaro")};
    // The message is examined as well as the type, hence the explicit catch; ADD_FAILURE marks the
    // path on which the showing returns normally.
    try {
        f->FormShow(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("clRoxoClaro"))) << e.Message().toStdString();
    }
}

TEST_F(NotaEntradaTeste, AKeySearchIgnoresThePeriodAndTheStatusesAndBindsTheDigits)
{
    Mostra();
    // With all eight boxes unticked, an "S" in the key search can come only from the rule that a
    // key overrides them, not from a box that happened to be ticked.
    for (const char* s : {"A", "V", "D", "C", "R", "F", "O", "L"}) f->CaixaSituacao(QLatin1String(s))->Checked(false);
    Pesquisa(QStringLiteral("Chave de Acesso"), QStringLiteral("="), QStringLiteral("35-2611.22/333"));
    // The change handler is what locks the boxes and dates while a key is typed, so it runs after
    // the text is set and before the controls are looked at.
    f->Word_SearchChange(f->Word_Search);
    EXPECT_FALSE(f->CkbAbertas->Enabled());
    EXPECT_FALSE(f->DataInicialEd->Enabled());
    f->btnLocalizaClick(f->btnLocaliza);
    const ExecutedStatement& p = UltimaPesquisa();
    EXPECT_TRUE(p.SQL.contains(QStringLiteral("AND N.CHAVE_ACESSO_NFE = :WORD_SEARCH"))) << p.SQL.toStdString();
    // Punctuation is removed before binding: "35-2611.22/333" loses its hyphen, point and slash
    // and arrives as "35261122333". Bound as typed, it would not equal a key stored as digits.
    EXPECT_EQ(p.Param(QStringLiteral("WORD_SEARCH")).ToString(), QStringLiteral("35261122333"));
    // The value 1 switches the period off for the key search; the ordinary search at the end of
    // the test must bind 0 again.
    EXPECT_EQ(p.Param(QStringLiteral("ELIMINAR_FILTRO_DATA")).ToDouble(), 1);
    for (const char* s : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "AG_ANALISE", "ANALISADO", "FECHADA", "CANCELADA", "DENEGADA"})
        EXPECT_EQ(p.Param(QLatin1String(s)).ToString(), QStringLiteral("S")) << s;
    // Cleared, the boxes count again.
    f->Word_Search->Caption(QString());
    f->Word_SearchChange(f->Word_Search);
    EXPECT_TRUE(f->CkbAbertas->Enabled());
    f->btnLocalizaClick(f->btnLocaliza);
    // The boxes were not ticked again, so the open status falls back to "N". The word condition
    // has to leave the SQL text as well, or the query would still ask for a value that no longer
    // exists.
    EXPECT_EQ(UltimaPesquisa().Param(QStringLiteral("ABERTA")).ToString(), QStringLiteral("N"));
    EXPECT_EQ(UltimaPesquisa().Param(QStringLiteral("ELIMINAR_FILTRO_DATA")).ToDouble(), 0);
    EXPECT_FALSE(UltimaPesquisa().SQL.contains(QStringLiteral(":WORD_SEARCH")));
}

TEST_F(NotaEntradaTeste, ATextTheFieldCannotTakeIsRefusedAndTheListStays)
{
    Linhas({Nota({{"SEQUENCIAL_NOTA_ENTRADA", Variant(1.0)}, {"SITUACAO", Variant("A")}})});
    Mostra();
    // Taken after Mostra, so the first search is already in the count; an equal count later means
    // that the refused text did not reach the database.
    const int antes = Pesquisas("Q_Nota_Entrada");
    Pesquisa(QStringLiteral("Documento"), QStringLiteral("="), QStringLiteral("DOZE"));
    dialogs.Expect(QStringLiteral("Conteúdo digitado é inválido para pesquisar o campo \"Documento\"."));
    f->btnLocalizaClick(f->btnLocaliza);
    EXPECT_EQ(Pesquisas("Q_Nota_Entrada"), antes);
    // The dataset is still open with its one row and no new search was logged, which means the
    // text is checked before the list is closed.
    EXPECT_TRUE(f->Q_Nota_Entrada.Active());
    EXPECT_EQ(f->Q_Nota_Entrada.RecordCount(), 1);
}

TEST_F(NotaEntradaTeste, ACallerAskingForOneInvoiceByKeyGetsItWhateverItsDate)
{
    Mostra();
    TQuery& q = f->Q_Nota_Entrada;
    // This caller goes round the search button: it closes the query, sets only CHAVE and opens it
    // again. The switch from period to key therefore has to happen as the query opens, and the
    // values bound by the earlier search are kept.
    q.Close();
    q.ParamByName(QStringLiteral("CHAVE")).AsFloat(7106);
    q.Open();
    const ExecutedStatement& p = UltimaPesquisa();
    EXPECT_TRUE(p.SQL.contains(QStringLiteral("/*CHAVE(I)*/ AND")));
    EXPECT_FALSE(p.SQL.contains(QStringLiteral("/*DATA(I)*/ AND")));
    EXPECT_EQ(p.Param(QStringLiteral("CHAVE")).ToDouble(), 7106);
    EXPECT_EQ(p.Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), 1) << "the other values stay";
    // Back to a search: the period again.
    f->btnLocalizaClick(f->btnLocaliza);
    // The button's search has to undo the key left in CHAVE; otherwise the list would stay on
    // invoice 7106.
    EXPECT_TRUE(UltimaPesquisa().SQL.contains(QStringLiteral("/*DATA(I)*/ AND")));
    EXPECT_FALSE(UltimaPesquisa().SQL.contains(QStringLiteral("/*CHAVE(I)*/ AND")));
}

TEST_F(NotaEntradaTeste, TheTabsSearchAsTheyComeAndOnlyTheInvoiceTabOffersItsCommands)
{
    Mostra();
    // The page is made active first, because the change handler decides by the active page what to
    // search and which commands to enable.
    f->pgPrincipal->ActivePage(f->tsImportacaoXML);
    f->pgPrincipalChange(f->pgPrincipal);
    EXPECT_EQ(Pesquisas("Q_ImportaXML"), 1);
    for (TControl* c : std::initializer_list<TControl*>{f->B_Novo, f->B_Altera, f->B_Exclui, f->B_Filtro, f->BtneDoc}) EXPECT_FALSE(c->Enabled());
    // The latest statement of this dataset is the one inspected, since the log keeps the earlier
    // ones too.
    const ExecutedStatement& x = *db->ByDataSet(QStringLiteral("Q_ImportaXML")).back();
    EXPECT_EQ(x.Param(QStringLiteral("codigo_empresa")).ToDouble(), 1);
    EXPECT_EQ(x.Param(QStringLiteral("ignorar_importacao")).ToDouble(), 0);
    // An empty XML list is searched again on coming back; a full one is not.
    f->pgPrincipal->ActivePage(f->tsImportacaoXML);
    f->pgPrincipalChange(f->pgPrincipal);
    EXPECT_EQ(Pesquisas("Q_ImportaXML"), 2);
    // The row is scripted only now and comes in through the button, which takes the count from 2
    // to 3. Returning to the tab with that row listed must leave it at 3.
    db->OnDataSet(QStringLiteral("Q_ImportaXML")).Returns({"check", "ID_MDECONSULTARETORNO", "CHAVE", "CODIGO_EMPRESA"},
                                                          {{Variant(0.0), Variant(301.0), Variant("3526"), Variant(1.0)}});
    f->btnLocalizaClick(f->btnLocaliza);
    EXPECT_EQ(Pesquisas("Q_ImportaXML"), 3);
    f->pgPrincipal->ActivePage(f->tsImportacaoXML);
    f->pgPrincipalChange(f->pgPrincipal);
    EXPECT_EQ(Pesquisas("Q_ImportaXML"), 3);
    f->pgPrincipal->ActivePage(f->tsMultiCte);
    f->pgPrincipalChange(f->pgPrincipal);
    EXPECT_EQ(Pesquisas("Q_MultiCTE"), 1);
    // Counted just before the return, so the expected difference is exactly the one search caused
    // by coming back to the invoice tab.
    const int notas = Pesquisas("Q_Nota_Entrada");
    f->pgPrincipal->ActivePage(f->tsNotasEntrada);
    f->pgPrincipalChange(f->pgPrincipal);
    EXPECT_EQ(Pesquisas("Q_Nota_Entrada"), notas + 1);
    for (TControl* c : std::initializer_list<TControl*>{f->B_Novo, f->B_Altera, f->B_Exclui, f->B_Filtro, f->BtneDoc}) EXPECT_TRUE(c->Enabled());
}

TEST_F(NotaEntradaTeste, AllCompaniesIsRefusedWhereOneCompanyIsNeeded)
{
    Mostra();
    // The same warning is expected from three commands, each tried with company key 0, the choice
    // that stands for all companies.
    const QString aviso = QStringLiteral("Empresa não foi selecionada.");
    // A new invoice.
    f->Combo_Empresa->KeyValue(Variant(0.0));
    dialogs.Expect(aviso);
    f->B_NovoClick(f->B_Novo);
    EXPECT_EQ(f->EmpresaSelecionada(), 1) << "back to the session's company";
    // The refusal comes before the row is inserted, so the list is not left in the middle of a new
    // record.
    EXPECT_NE(f->Q_Nota_Entrada.State(), dsInsert);
    // The XML and Multi CTe searches.
    for (TTabSheet* aba : {f->tsImportacaoXML, f->tsMultiCte}) {
        // Chosen again on each pass, because a refusal can put the session's company back, as the
        // new invoice did above; the second search would then run with a valid company and show no
        // warning.
        f->Combo_Empresa->KeyValue(Variant(0.0));
        f->pgPrincipal->ActivePage(aba);
        dialogs.Expect(aviso);
        f->btnLocalizaClick(f->btnLocaliza);
    }
    EXPECT_EQ(Pesquisas("Q_ImportaXML"), 0);
    EXPECT_EQ(Pesquisas("Q_MultiCTE"), 0);
    // The invoice list searches every company.
    f->pgPrincipal->ActivePage(f->tsNotasEntrada);
    f->Combo_Empresa->KeyValue(Variant(0.0));
    f->btnLocalizaClick(f->btnLocaliza);
    EXPECT_EQ(UltimaPesquisa().Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), 0);
}

TEST_F(NotaEntradaTeste, ChangingAnInvoiceBindsThePartnerByItsCategory)
{
    // The first row is a return (DEVOLUCAO 1), whose partner is a customer, so the window's
    // partner field is bound to CODIGO_CLIENTE; the second, with 0, is bound to CODIGO_FORNECEDOR.
    Linhas({Nota({{"SEQUENCIAL_NOTA_ENTRADA", Variant(1.0)}, {"SITUACAO", Variant("A")}, {"DEVOLUCAO", Variant(1.0)}}),
            Nota({{"SEQUENCIAL_NOTA_ENTRADA", Variant(2.0)}, {"SITUACAO", Variant("A")}, {"DEVOLUCAO", Variant(0.0)}})});
    Mostra();
    // Both flags are raised beforehand so that finding them false inside the window proves the
    // command lowers them before it opens.
    NotaEntradaImportada = true;
    f->geraCustoMedio = true;
    QStringList vistos;
    // The checks run while the window is up, because the edit state and the bindings exist only
    // then; after the cancel the list is back to browsing.
    modal.Always(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& d) {
        auto& detalhe = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(d);
        vistos << detalhe.DBEdit1->DataField();
        EXPECT_EQ(f->Q_Nota_Entrada.State(), dsEdit);
        EXPECT_FALSE(detalhe.DBEdit5->Enabled());
        EXPECT_FALSE(detalhe.b_empresa->Enabled());
        // An invoice without items or titles keeps its entry date open (the identification
        // lock of the show step); the company stays as the browser locked it.
        EXPECT_TRUE(detalhe.DBDateEdit1->Enabled());
        EXPECT_EQ(detalhe.PageControl1->ActivePage(), detalhe.TabSheetItens);
        EXPECT_FALSE(NotaEntradaImportada);
        EXPECT_FALSE(f->geraCustoMedio);
        return mrCancel;
    });
    f->B_AlteraClick(f->B_Altera);
    f->Q_Nota_Entrada.Next();
    f->B_AlteraClick(f->B_Altera);
    EXPECT_EQ(vistos, (QStringList{"CODIGO_CLIENTE", "CODIGO_FORNECEDOR"}));
    EXPECT_EQ(f->Q_Nota_Entrada.State(), dsBrowse);
    // With no invoice listed there is nothing to change.
    Linhas({});
    f->btnLocalizaClick(f->btnLocaliza);
    f->B_AlteraClick(f->B_Altera);
    // Still two entries: on an empty list the command returns without opening the window or
    // entering edit state.
    EXPECT_EQ(vistos.size(), 2);
    EXPECT_EQ(f->Q_Nota_Entrada.State(), dsBrowse);
}

TEST_F(NotaEntradaTeste, TheEDocumentCommandOpensTheInvoicesNFeOrSaysThereIsNone)
{
    // The rows belong to company 2 while the session is on company 1, so the 2 expected in the
    // recorded call can come only from the row. The first row has no ID_NOTA_FISCAL and leads to
    // the message; the second has 880.
    Linhas({Nota({{"SEQUENCIAL_NOTA_ENTRADA", Variant(1.0)}, {"SITUACAO", Variant("A")}, {"CODIGO_EMPRESA", Variant(2.0)}}),
            Nota({{"SEQUENCIAL_NOTA_ENTRADA", Variant(2.0)}, {"SITUACAO", Variant("A")}, {"CODIGO_EMPRESA", Variant(2.0)},
                  {"ID_NOTA_FISCAL", Variant(880.0)}})});
    Mostra();
    std::vector<std::tuple<double, QString, double>> chamadas;
    const auto anterior = TF_Nota_Entrada_Novo::GerenciaNFe;
    // GerenciaNFe is a static hook; the lambda takes its place and keeps the company, the caller's
    // name and the invoice id of each call.
    TF_Nota_Entrada_Novo::GerenciaNFe = [&](double e, const QString& id, double nota) { chamadas.emplace_back(e, id, nota); };
    dialogs.Expect(QStringLiteral("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"));
    f->BtneDocClick(f->BtneDoc);
    EXPECT_TRUE(chamadas.empty());
    f->Q_Nota_Entrada.Next();
    const int antes = Pesquisas("Q_Nota_Entrada");
    f->BtneDocClick(f->BtneDoc);
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0], std::make_tuple(2.0, QStringLiteral("Ex_F_Nota_Entrada_Novo"), 880.0));
    EXPECT_EQ(Pesquisas("Q_Nota_Entrada"), antes + 1) << "the list is read again";
    TF_Nota_Entrada_Novo::GerenciaNFe = anterior;
}

TEST_F(NotaEntradaTeste, TheMultiCteInconsistencyOpensTheInvoiceOrTheImportAndKeepsTheSearch)
{
    // The same 44-digit key stands on the Multi CTe row and on the invoice; it is what ties the
    // two lists together when the inconsistency is opened.
    const QString chave = QStringLiteral("35261255666777000144570010000000771000000776");
    db->OnDataSet(QStringLiteral("Q_MultiCTE"))
        .Returns({Col("CTE_CHAVE_ACESSO", ftString, 44), Col("SEQUENCIAL_NOTA_ENTRADA", ftFloat), Col("SITUACAO_NOTA_ENTRADA", ftString, 1)},
                 {{Variant(chave), Variant(7101.0), Variant("A")}});
    Linhas({Nota({{"SEQUENCIAL_NOTA_ENTRADA", Variant(7101.0)}, {"SITUACAO", Variant("A")}, {"CHAVE_ACESSO_NFE", Variant(chave)}})});
    Mostra();
    f->pgPrincipal->ActivePage(f->tsMultiCte);
    // A search of the user's own is set up before the jump. The jump borrows field, operator and
    // word for its key search, and the checks after it expect this field and operator to be back.
    Pesquisa(QStringLiteral("Nome Emitente"), QStringLiteral("Contendo"), QString());
    f->pgPrincipalChange(f->pgPrincipal);
    int abertas = 0;
    modal.Always(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm&) {
        ++abertas;
        return mrCancel;
    });
    f->btnPosicinarInconcistenciaClick(nullptr);
    EXPECT_EQ(f->pgPrincipal->ActivePage(), f->tsNotasEntrada);
    EXPECT_EQ(UltimaPesquisa().Param(QStringLiteral("WORD_SEARCH")).ToString(), chave);
    EXPECT_EQ(abertas, 1) << "an open invoice is opened for change";
    EXPECT_EQ(f->ComboCampo->Caption(), QStringLiteral("Nome Emitente"));
    EXPECT_EQ(f->ComboOperador->Caption(), QStringLiteral("Contendo"));
    // A closed invoice is only listed.
    db->OnDataSet(QStringLiteral("Q_MultiCTE"))
        .Returns({Col("CTE_CHAVE_ACESSO", ftString, 44), Col("SEQUENCIAL_NOTA_ENTRADA", ftFloat), Col("SITUACAO_NOTA_ENTRADA", ftString, 1)},
                 {{Variant(chave), Variant(7101.0), Variant("F")}});
    // The tab is entered again so that its search picks up the row scripted with status F; the
    // list in memory still holds the earlier A.
    f->pgPrincipal->ActivePage(f->tsMultiCte);
    f->pgPrincipalChange(f->pgPrincipal);
    f->btnPosicinarInconcistenciaClick(nullptr);
    // The invoice list still answers with status A, yet the window stays closed, so it is the
    // status on the Multi CTe row that decides.
    EXPECT_EQ(abertas, 1);
}

TEST_F(NotaEntradaTeste, ANewInvoiceTakesItsDefaults)
{
    Mostra();
    // Company 2 differs from the session's company 1, which makes the 2 bound in the company query
    // below proof that a new invoice follows the combo.
    f->Combo_Empresa->KeyValue(Variant(2.0));
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& d) {
        auto& detalhe = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(d);
        EXPECT_TRUE(detalhe.DBEdit5->Enabled());
        EXPECT_TRUE(detalhe.dbDataEmissao->Enabled());
        EXPECT_EQ(detalhe.DBEdit1->DataField(), QStringLiteral("CODIGO_FORNECEDOR"));
        EXPECT_EQ(f->Q_Nota_Entrada.State(), dsInsert);
        return mrCancel;
    });
    // The defaults written into the new row count as changed data, so cancelling asks about
    // saving; "No" discards the row.
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    f->B_NovoClick(f->B_Novo);
    // The browser's rule ran on the new row; the detail's cancel dropped it afterwards.
    EXPECT_EQ(db->Rule(QStringLiteral("empresa_nova")).Calls(), 1);
    EXPECT_EQ(db->FindLast(QStringLiteral("E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS"))->Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), 2);
    // The cancelled insert has already drawn 9001 and 41. Sequence numbers are not given back, so
    // the next insert below receives 9002 and 42.
    EXPECT_EQ(db->SequenceCurrent(QStringLiteral("NORVA_MAT.SQ_NOTA_ENTRADA")), 9001);
    EXPECT_EQ(db->SequenceCurrent(QStringLiteral("NORVA_MAT.SQ_SENHA_NOTA")), 41);
    // The values, read while the row stands.
    TQuery& n = f->Q_Nota_Entrada;
    // Inserting on the dataset without the button shows that the defaults are filled by the new
    // record itself, whoever starts it.
    n.Insert();
    const std::pair<const char*, Variant> esperados[] = {
        {"TIPO_FRETE", Variant("C")},      {"TOTAL_PRODUTOS", Variant(0.0)},      {"VALOR_TOTAL", Variant(0.0)},
        {"SEQUENCIAL_NOTA_ENTRADA", Variant(9002.0)}, {"CODIGO_EMPRESA", Variant(2.0)}, {"RAZAO_SOCIAL_EMPRESA", Variant("EMPRESA UM")},
        {"UF_EMPRESA", Variant("SP")},     {"CODIGO_PAIS", Variant(1058.0)},      {"CONFERIDA", Variant("N")},
        {"DATA_ENTRADA", Variant(hoje)},   {"SENHA", Variant(42.0)},              {"FRETE", Variant(0.0)},
        {"VALOR_IPI", Variant(0.0)},       {"SITUACAO", Variant("A")},            {"DESCRICAO_SITUACAO", Variant("ABERTA")},
        {"ORIGEM", Variant("M")},          {"TRANSFERENCIA", Variant(0.0)},       {"CODIGO_INDICE", Variant(1.0)},
        {"IMPORTADA", Variant(0.0)},       {"TIPO_DOCUMENTOS_RELACIONADOS", Variant("NE")}, {"RATEIO_MANUAL", Variant(0.0)},
        {"VOUCHER", Variant(0.0)},         {"VOUCHER_UTILIZADO", Variant(0.0)},   {"VALOR_RESSARCIMENTO", Variant(0.0)}};
    // Both sides are compared as text, so numbers, strings and the date can share one table.
    for (const auto& [c, v] : esperados) EXPECT_EQ(Campo(c).Value().ToString(), v.ToString()) << c;
    // The series depends on the country of the company: 1058 leaves it empty, 598 further down
    // sets "A".
    EXPECT_TRUE(Campo("SERIE").IsNull());
    n.Cancel();
    // A company of Uruguay (598) takes series "A".
    db->Rule(QStringLiteral("empresa_nova")).Returns({"RAZAO_SOCIAL", "UF", "CODIGO_PAIS"}, {{Variant("EMPRESA UY"), Variant("MO"), Variant(598.0)}});
    n.Insert();
    EXPECT_EQ(Campo("SERIE").AsString(), QStringLiteral("A"));
    n.Cancel();
}

TEST_F(NotaEntradaTeste, ANewInvoiceWithoutItsSequenceFailsNamingIt)
{
    Mostra();
    // The defaults need this sequence for SENHA, so the insert itself has to fail, long before
    // anything is posted.
    db->DropSequence(QStringLiteral("NORVA_MAT.SQ_SENHA_NOTA"));
    try {
        f->Q_Nota_Entrada.Insert();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("SQ_SENHA_NOTA"))) << e.Message().toStdString();
    }
    // Nothing was written, and the list can still be searched.
    if (f->Q_Nota_Entrada.State() == dsInsert) f->Q_Nota_Entrada.Cancel();
    EXPECT_EQ(db->Count(QStringLiteral("INSERT /*PRG #1753*/ INTO NORVA_MAT.NOTA_ENTRADA")), 0);
    // Searching again shows that the failed insert does not leave the dataset stuck in a state
    // that blocks reopening.
    f->btnLocalizaClick(f->btnLocaliza);
    EXPECT_TRUE(f->Q_Nota_Entrada.Active());
}

TEST_F(NotaEntradaTeste, AClosedReturnOfAnotherIssuerMarksItsBulletinReceivedInTheSave)
{
    // The row starts out closed, not printed by the company itself and with a bulletin; each case
    // then overwrites those three fields in the window.
    Linhas({Nota({{"SEQUENCIAL_NOTA_ENTRADA", Variant(5.0)}, {"SITUACAO", Variant("F")}, {"DESCRICAO_SITUACAO", Variant("FECHADA")},
                  {"SEQUENCIAL_CATEGORIA_ENTRADA", Variant(72.0)}, {"CODIGO_EMPRESA", Variant(1.0)}, {"IMPRIME_NOTA", Variant(0.0)},
                  {"ID_BOLETIM_OCORRENCIA_DEV", Variant(61.0)}, {"CODIGO_FORNECEDOR", Variant(501.0)},
                  {"CODIGO_MODELO_DOCUMENTO", Variant("55")}, {"NOTA_ENTRADA", Variant(4101.0)}, {"SERIE", Variant("1")}})});
    db->OnContaining(QStringLiteral("UPDATE /*PRG #1753*/ NORVA_MAT.NOTA_ENTRADA")).Affects(1);
    Mostra();
    // One save: the three values written just before it, and whether the bulletin's update must
    // follow.
    struct Caso {
        const char* descricao;
        Variant imprime, boletim;
        bool marca;
    };
    // The save evaluates the invoice first: the last case's validation finds a divergence, so
    // the invoice is no longer closed when its rows are written.
    const Caso casos[] = {{"FECHADA", Variant(0.0), Variant(61.0), true},
                          {"FECHADA", Variant(1.0), Variant(61.0), false},
                          {"FECHADA", Variant(Null), Variant(61.0), false},
                          {"FECHADA", Variant(0.0), Variant(Null), false},
                          {"DIVERGÊNCIAS", Variant(0.0), Variant(61.0), false}};
    // Only the first case marks the bulletin. The third differs from it just by a null
    // IMPRIME_NOTA and must not mark, so null is not taken as 0.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        // Find looks through the whole log, so the bulletin update of the first case would
        // otherwise be found again in the later ones.
        db->ClearLog();
        // The accented text is decoded as UTF-8 before comparing; read as Latin-1 it would not
        // match.
        if (QString::fromUtf8(c.descricao) == QStringLiteral("DIVERGÊNCIAS")) {
            db->OnContaining(QStringLiteral("OBRIGATORIAS")).Returns({"OBRIGATORIAS", "ADVERTENCIAS"}, {{Variant(1.0), Variant(0.0)}});
            modal.Always(QStringLiteral("TF_Consulta_Divergencia_Detalhe_Novo"), [](TForm&) { return mrOk; });
            dialogs.Allow(QStringLiteral("Ainda possue(m) divergência(s)"), mrYes);
            // No longer closed, the save closes it again: this record carries no issue date.
            dialogs.Allow(QStringLiteral("Data de Emissão deve ser preenchida! "));
        }
        // The values are set inside the window because the command puts the row into edit state
        // before opening it, and B_Grava then saves that same row.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& d) {
            Campo("DESCRICAO_SITUACAO").AsString(QString::fromUtf8(c.descricao));
            Campo("IMPRIME_NOTA").Value(c.imprime);
            Campo("ID_BOLETIM_OCORRENCIA_DEV").Value(c.boletim);
            static_cast<TF_Nota_Entrada_Detalhe_Novo&>(d).B_Grava->Click();
            auto& detalhe = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(d);
            EXPECT_FALSE(detalhe.DBEdit28->Enabled());
            EXPECT_FALSE(detalhe.DBEdit5->Enabled());
            return mrOk;
        });
        f->B_AlteraClick(f->B_Altera);
        // A null result means the update did not run, so one comparison covers both the cases that
        // mark and those that do not.
        const ExecutedStatement* b = db->Find(QStringLiteral("update /*PRG #1753*/ norva_ven.boletim_ocorrencia_dev"));
        EXPECT_EQ(b != nullptr, c.marca);
        if (b) {
            EXPECT_EQ(b->Param(QStringLiteral("id_boletim_ocorrencia_dev")).ToDouble(), 61);
            EXPECT_TRUE(b->InTransaction) << "inside the detail's save";
            const ExecutedStatement* u = db->Find(QStringLiteral("UPDATE /*PRG #1753*/ NORVA_MAT.NOTA_ENTRADA"));
            ASSERT_NE(u, nullptr);
            // Both updates must be committed; a bulletin marked as received beside an invoice
            // whose save was lost would contradict it.
            EXPECT_TRUE(b->Committed() && u->Committed());
        }
    }
}

TEST_F(NotaEntradaTeste, AnInvoiceWithAPurchaseOrderIsNotDeleted)
{
    Linhas({Nota({{"SEQUENCIAL_NOTA_ENTRADA", Variant(5.0)}, {"SITUACAO", Variant("A")}})});
    Mostra();
    db->Rule(QStringLiteral("ordens")).Returns({"QTDE"}, {{Variant(2.0)}});
    // The order counts: the user confirms first, and only then are the purchase orders looked up
    // and the deletion refused.
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    dialogs.Expect(QStringLiteral("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE EXCLUIR A NOTA"));
    // The refusal leaves through EAbort, the exception that ends an action without a message of
    // its own, so the deletion stops before its statement runs and the row stays listed.
    EXPECT_THROW(f->B_ExcluiClick(f->B_Exclui), EAbort);
    EXPECT_EQ(db->FindLast(QStringLiteral("NORVA_MAT.ORDEM_COMPRA_ENTREGUE"))->Param(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).ToDouble(), 5);
    EXPECT_EQ(db->Count(QStringLiteral("DELETE /*PRG #1753*/ FROM NORVA_MAT.NOTA_ENTRADA")), 0);
    EXPECT_EQ(f->Q_Nota_Entrada.RecordCount(), 1);
    // Without one it goes.
    db->Rule(QStringLiteral("ordens")).Returns({"QTDE"}, {{Variant(0.0)}});
    db->OnContaining(QStringLiteral("DELETE /*PRG #1753*/ FROM NORVA_MAT.NOTA_ENTRADA")).Affects(1);
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    f->B_ExcluiClick(f->B_Exclui);
    const ExecutedStatement* d = db->Find(QStringLiteral("DELETE /*PRG #1753*/ FROM NORVA_MAT.NOTA_ENTRADA"));
    ASSERT_NE(d, nullptr);
    // The OLD_ prefix binds the value the field had when the row was read, so the deletion hits
    // the stored record.
    EXPECT_EQ(d->Param(QStringLiteral("OLD_SEQUENCIAL_NOTA_ENTRADA")).ToDouble(), 5);
    EXPECT_TRUE(d->Committed());
}
