// The billing screen itself: start-up, company and tab changes, the period table and
// the searches of its three search tabs, on the scripted database.
#include "tests/billing/FaturamentoScript.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "shipping/U_Faturamento_Impressao_Parametros.h"
#include <QtCore/QDir>
#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "support/SalvaTela.h"

namespace {

// Tests the billing screen on a scripted database: start-up, company and tab changes, the period
// table, the three searches, the buttons of the current load list and the writing back of a
// changed row. A test sets companies, parameters and rows on FaturamentoScript first, because
// CriaEMostra reads them while it shows the screen, and then acts on the controls. The outcome is
// checked on the controls and on the logged statements with their parameters. Many tests take the
// search count before an action and compare it afterwards, since the start-up itself may already
// have searched.
TDateTime Dia(int a, int m, int d) { return EncodeDate(a, m, d); }
// Dates count in days, so the time is added as a fraction of one: 10:30 adds 0.4375.
TDateTime As(TDateTime dia, int h, int mi) { return dia + EncodeTime(h, mi, 0, 0).Days(); }

// Compares with a tolerance of half a second, because times are fractions held in floating point
// and rarely match to the last bit. It still tells 23:59:59 from the midnight one second later. An
// empty value never matches.
bool MesmoInstante(const Variant& v, TDateTime esperado)
{
    return !v.IsNullOrEmpty() && std::fabs(v.ToDateTime().Days() - esperado.Days()) < 1.0 / 86400 / 2;
}

// The row of the company list that holds a company.
int LinhaEmpresa(TF_Faturamento& f, double codigo)
{
    // SelectRow wants a position in the list while the tests think in company codes, so the code
    // is looked up among the keys. Key 0 finds the entry for all companies; an unknown code gives
    // -1.
    TLookupList& l = f.combo_empresas->Properties();
    for (int i = 0; i < l.RowCount(); ++i)
        if (l.KeyAt(i).ToDouble() == codigo) return i;
    return -1;
}

// Three load lists in different situations. Tests that move in the list use 102, the middle one,
// because staying there can be told apart from falling back to the first row or running on to the
// last.
std::vector<CamposLinha> TresRomaneios()
{
    return {{{"SEQUENCIAL_ROMANEIO", 101.0}, {"TIPO_ROMANEIO", "A"}, {"PEDIDOS", 3.0}},
            {{"SEQUENCIAL_ROMANEIO", 102.0}, {"TIPO_ROMANEIO", "P"}, {"PLACA_VEICULO", Variant(Null)}},
            {{"SEQUENCIAL_ROMANEIO", 103.0}, {"TIPO_ROMANEIO", "I"}, {"NOTAS_FISCAIS", 2.0}, {"NOTAS_IMPRESSAS", 2.0}}};
}

} // namespace

// ---------------------------------------------------------------- creation and start-up

TEST(Faturamento, CreationMakesTheBilledInvoiceScreenAndThePrintPromptAndDestroyFreesThem)
{
    // Declared before the script, so it is destroyed after it: C++ destroys locals in reverse
    // order, and the dialog script therefore outlives the database script. The other tests keep
    // the same order.
    DialogScript dialogs;
    FaturamentoScript s;
    TF_Faturamento& f = s.Cria();
    ASSERT_NE(F_Nota_Faturada, nullptr);
    ASSERT_NE(F_Faturamento_Impressao_Parametros, nullptr);
    EXPECT_EQ(F_Nota_Faturada->Caption(), "Notas Faturadas");
    EXPECT_TRUE(Application->Owns(F_Nota_Faturada));
    EXPECT_TRUE(Application->Owns(F_Faturamento_Impressao_Parametros));
    // Creation sets the interval, 60000 milliseconds or one minute, but leaves the search timer
    // off. Whether it starts is decided at the show, from the company's parameters.
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_EQ(f.Timer1.Interval(), 60000);
    EXPECT_EQ(f.TMR_Painel.Interval(), 60000);
    EXPECT_EQ(f.exibindoNotasPaineis, 0);
    EXPECT_TRUE(f.Q_Empresa.Active());
    EXPECT_EQ(f.pgcPrincipal->ActivePage(), f.tbsConsulta); // the design-time tab until the show
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), 0); // nothing searched before the show
    s.Destroi();
    // The global pointers must be cleared and not only the screens freed, or later code would take
    // a dead screen for a living one.
    EXPECT_EQ(F_Nota_Faturada, nullptr);
    EXPECT_EQ(F_Faturamento_Impressao_Parametros, nullptr);
}

TEST(Faturamento, StartUpReadsTheConfigurationCompanyAndParametersAndSearchesOnce)
{
    DialogScript dialogs;
    FaturamentoScript s;
    // All of these values must be in place before CriaEMostra, which reads them once. They differ
    // from one another, so a setting read into the wrong field would show.
    s.Configuracao["CALCULO_FATURAMENTO"] = "METODO_B";
    s.Configuracao["CALCULO_MORA"] = "J";
    s.Configuracao["UTILIZA_LIBERACAO_ROMANEIO"] = 1.0;
    s.Configuracao["UTILIZA_PEDIDO_BALCAO"] = 2.0;
    s.Configuracao["FORMA_FATURAMENTO"] = "P";
    s.EmpresaAtual = 2;
    s.DataFaturamento = Dia(2026, 12, 17);
    s.Romaneios(TresRomaneios());
    TF_Faturamento& f = s.CriaEMostra();

    EXPECT_EQ(f.calculo_faturamento, "METODO_B");
    EXPECT_EQ(f.Metodo_Faturamento, "METODO_B");
    EXPECT_EQ(f.Calculo_Mora, "J");
    EXPECT_EQ(f.Utiliza_Liberacao_Romaneio, 1);
    EXPECT_EQ(f.utiliza_pedido_balcao, 2);
    EXPECT_EQ(f.forma_faturamento, "P");
    EXPECT_EQ(f.EmpresaSelecionada(), 2);
    EXPECT_EQ(f.combo_empresas->Caption(), "(02) DISTRIBUIDORA SUL");
    EXPECT_EQ(f.vRamoAtividade, "OUTR");
    EXPECT_EQ(f.empresa, 2);
    // The parameters must be those of company 2, the session's company, and not those of the first
    // company in the list.
    EXPECT_EQ(s.db->FindLast("FROM NORVA_VEN.PARAMETROS")->Param("CODIGO_EMPRESA").ToDouble(), 2);
    EXPECT_EQ(f.pgcPrincipal->ActivePage(), f.tbsFaturamento);
    EXPECT_FALSE(f.tbsExpedicao->TabVisible());
    EXPECT_FALSE(f.tbsRomaneio->TabVisible());
    EXPECT_FALSE(f.Timer1.Enabled());
    // Exactly one search. Filling in the company, the tab and the dates during the show must not
    // each start one of their own.
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), 1);
    EXPECT_EQ(f.Q_Romaneio.RecordCount(), 3);
    // The plain billing-date panel, with the company's billing date.
    EXPECT_TRUE(f.pnl_dataFaturamentoOriginal->Visible());
    // 68 is the height with the plain date panel; with the billing-date control switched on the
    // same panel is 130 high.
    EXPECT_EQ(f.pnlTopoPrincipalFaturamento->Height(), 68);
    EXPECT_EQ(f.AdrockDateTimeEdit3->Date(), Dia(2026, 12, 17));
    EXPECT_EQ(f.DataFaturamentoEscolhida(), Dia(2026, 12, 17));
    EXPECT_EQ(s.db->FindLast(FaturamentoScript::kSQLDataFaturamento)->Param("codigo_empresa").ToDouble(), 2);
    EXPECT_FALSE(f.b_ordem_entrega->Visible());
    EXPECT_FALSE(f.b_MultiCTe->Visible());
    EXPECT_FALSE(f.b_Monitoramento->Visible());
    EXPECT_EQ(f.Sair1->Caption(), "&Sair");
}

TEST(Faturamento, AutomaticSearchCompaniesStartTheTimerInsteadOfSearching)
{
    DialogScript dialogs;
    FaturamentoScript s;
    s.Parametro("PESQUISA_AUTOMATICA_ROMANEIO", 1.0);
    TF_Faturamento& f = s.CriaEMostra();
    EXPECT_TRUE(f.Timer1.Enabled());
    // With automatic search the show itself runs no search; it only starts the timer.
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), 0);
}

TEST(Faturamento, SimplifiedShippingShowsTheShippingTabsAndKeepsTheTimerOff)
{
    DialogScript dialogs;
    FaturamentoScript s;
    s.Parametro("EXPEDICAO_MANUAL_SIMPLIFICADA", 1.0);
    // Both parameters are on, to show which one wins: simplified shipping keeps the timer off even
    // though automatic search is asked for.
    s.Parametro("PESQUISA_AUTOMATICA_ROMANEIO", 1.0);
    TF_Faturamento& f = s.CriaEMostra();
    EXPECT_TRUE(f.ProcessoSimplificadoExpedicaoManual);
    EXPECT_TRUE(f.tbsExpedicao->TabVisible());
    EXPECT_TRUE(f.tbsRomaneio->TabVisible());
    EXPECT_EQ(f.pgcPrincipal->ActivePage(), f.tbsExpedicao);
    EXPECT_EQ(f.ActiveControl(), f.edtPedidoExpedicao);
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), 0);
    EXPECT_EQ(f.pgcRomaneio->ActivePage(), f.tbsDadosRomaneio);
}

TEST(Faturamento, AgriCompaniesSeeTheDeliveryOrderButton)
{
    DialogScript dialogs;
    FaturamentoScript s;
    // The branch is given in small letters on purpose: the comparison must ignore case.
    s.Empresas = {{1, "AGRO CAMPO", "agri"}};
    TF_Faturamento& f = s.CriaEMostra();
    EXPECT_TRUE(f.b_ordem_entrega->Visible());
}

TEST(Faturamento, BillingDateControlShowsItsOwnPanelAndTheTallerTop)
{
    DialogScript dialogs;
    FaturamentoScript s;
    // The dashboard and the date control run statements of their own here.
    s.db->AllowUnmatched(true);
    s.Parametro("ATIVAR_CONTROLE_DT_FATURAMENTO", 1.0);
    TF_Faturamento& f = s.CriaEMostra();
    EXPECT_EQ(f.parametroControleDataFaturamento, 1);
    EXPECT_FALSE(f.pnl_dataFaturamentoOriginal->Visible());
    EXPECT_EQ(f.pnlTopoPrincipalFaturamento->Height(), 130);
    // The date edit of the control's own panel is checked only if it was created; with a null
    // pointer the comparison is skipped.
    if (f.AdrockDateTimeEdit3_new) EXPECT_EQ(f.DataFaturamentoEscolhida(), s.Hoje());
}

TEST(Faturamento, MultiCTeAndMonitoringFollowTheCompanyParameters)
{
    struct Caso {
        double multi, monitora;
        Variant layout;
        bool botaoMulti, botaoMonitora;
    };
    // The monitoring button needs two things at once, the parameter at 1 and a layout among P, T,
    // R, X and A. Layout Z or a null one hides it although the parameter is on, and layout P hides
    // it when the parameter is 0. The other button follows its own parameter alone.
    for (const Caso& c : {Caso{1, 1, "P", true, true}, Caso{0, 1, "T", false, true}, Caso{1, 1, "R", true, true},
                          Caso{0, 1, "X", false, true}, Caso{0, 1, "A", false, true}, Caso{0, 1, "Z", false, false},
                          Caso{0, 1, Variant(Null), false, false}, Caso{0, 0, "P", false, false}}) {
        SCOPED_TRACE(c.layout.ToString().toStdString() + " " + std::to_string(c.monitora));
        DialogScript dialogs;
        FaturamentoScript s;
        s.Parametro("ATIVAR_INTEGRACAO_MULTI_CTE", c.multi);
        s.Parametro("UTILIZA_MONITORAMENTO_VIAGEM", c.monitora);
        s.Parametro("LAYOUT_INTEGRACAO", c.layout);
        TF_Faturamento& f = s.CriaEMostra();
        EXPECT_EQ(f.b_MultiCTe->Visible(), c.botaoMulti);
        EXPECT_EQ(f.cxGrid1DBTVMultiCTe->Visible(), c.botaoMulti);
        // The button is moved against the right edge of its panel, so its left is the panel's
        // width less its own.
        if (c.botaoMulti) EXPECT_EQ(f.b_MultiCTe->Left(), f.pnlBotoesFuncoes->Width() - f.b_MultiCTe->Width());
        EXPECT_EQ(f.b_Monitoramento->Visible(), c.botaoMonitora);
        EXPECT_EQ(f.Monitoramento->Visible(), c.botaoMonitora);
    }
}

TEST(Faturamento, ACompanyWithoutParametersReadsThemAsZero)
{
    DialogScript dialogs;
    FaturamentoScript s;
    // The parameter query returns no row at all here, which is different from a row with zeros.
    // Reading a field of the empty result has to count as 0, so the screen opens as a plain
    // company's would.
    s.SemParametros(1);
    TF_Faturamento& f = s.CriaEMostra();
    EXPECT_TRUE(f.Q_Parametros.IsEmpty());
    EXPECT_FALSE(f.ProcessoSimplificadoExpedicaoManual);
    EXPECT_EQ(f.parametroControleDataFaturamento, 0);
    EXPECT_EQ(f.pgcPrincipal->ActivePage(), f.tbsFaturamento);
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), 1);
}

// ---------------------------------------------------------------- a newcomer's road

TEST(Faturamento, NewcomerPicksCompanyAndPeriodSearchesAndSelectsALoadList)
{
    DialogScript dialogs;
    FaturamentoScript s;
    // Each company has its own load lists.
    s.RomaneiosPor([](const ExecutedStatement& st) {
        // The answer depends on the company sent, so two rows in the grid prove that the search
        // was run for company 2 and not merely repeated.
        if (st.Param("CODIGO_EMPRESA").ToDouble() == 2)
            return std::vector<CamposLinha>{{{"SEQUENCIAL_ROMANEIO", 201.0}, {"CODIGO_EMPRESA", 2.0}, {"TIPO_ROMANEIO", "A"}},
                                            {{"SEQUENCIAL_ROMANEIO", 202.0}, {"CODIGO_EMPRESA", 2.0}}};
        return TresRomaneios();
    });
    s.Observacoes = {{Variant(5501.0), Variant("Entregar pela manhã")}};
    s.db->OnContaining("UPDATE NORVA_VEN.ROMANEIO").Affects(1); // a selection post may write the row back
    TF_Faturamento& f = s.CriaEMostra();
    EXPECT_EQ(f.cxGrid1DBTableView1->ViewData.RowCount(), 3);

    // The company: the close-up of the box reruns the search for it.
    s.DataFaturamento = Dia(2026, 12, 15);
    // Choosing the company must reload all that depends on it: the parameters, the billing date
    // and the load lists. The date was changed in the script just before, so the new value can
    // only come from a new read.
    f.combo_empresas->SelectRow(LinhaEmpresa(f, 2));
    EXPECT_EQ(f.empresa, 2);
    EXPECT_EQ(f.AdrockDateTimeEdit3->Date(), Dia(2026, 12, 15));
    EXPECT_EQ(s.db->FindLast("FROM NORVA_VEN.PARAMETROS")->Param("CODIGO_EMPRESA").ToDouble(), 2);
    const ExecutedStatement* busca = s.db->FindLast(FaturamentoScript::kSQLRomaneio);
    ASSERT_NE(busca, nullptr);
    EXPECT_EQ(busca->Param("CODIGO_EMPRESA").ToDouble(), 2);
    EXPECT_EQ(f.cxGrid1DBTableView1->ViewData.RowCount(), 2);

    // The period: "Ontem" and only the load lists apt to bill.
    f.cbPendentes->Toggle(); // off: a search
    f.cbAptosFaturar->Toggle(); // on: another
    f.ComboPeriodo->SelectItem(1);
    busca = s.db->FindLast(FaturamentoScript::kSQLRomaneio);
    // The scripted day is 16 December 2026, so yesterday runs from the 15th at 00:00:00 to the
    // 15th at 23:59:59.
    EXPECT_TRUE(MesmoInstante(busca->Param("DATA_INICIAL"), Dia(2026, 12, 15)));
    EXPECT_TRUE(MesmoInstante(busca->Param("DATA_FINAL"), Dia(2026, 12, 15) + EncodeTime(23, 59, 59, 0).Days()));
    EXPECT_EQ(busca->Param("PENDENTES").ToInt(), 0);
    EXPECT_EQ(busca->Param("APTOS").ToInt(), 1);
    EXPECT_EQ(busca->Param("FATURADOS").ToInt(), 0);
    EXPECT_EQ(busca->Param("AURORIZADOS").ToInt(), 0);
    // One search at the show, one for the company, one for each of the two boxes and one for the
    // period make five. A higher count would mean that some action searches twice.
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), 5);
    EXPECT_FALSE(f.pnData->Visible());

    // The remarks of the current load list's orders.
    ASSERT_TRUE(f.Q_ObservacaoFaturamento.Active());
    EXPECT_EQ(f.Q_ObservacaoFaturamento.FieldByName("OBSERVACAO_NOTA").AsString(), "Entregar pela manhã");
    EXPECT_EQ(s.db->FindLast("SUBSTR(P.OBSERVACAO_NOTA,1,1024)")->Param("SEQUENCIAL_ROMANEIO").ToDouble(), 201);

    // Selecting a load list ticks its row at once.
    f.cxGrid1DBTableView1->ToggleCheck(1, f.cxRomaneio);
    // Row 1 counts from zero, so it is the second load list, 202. Ticking moves the dataset there
    // and posts at once; the browse state shows that no edit is left open.
    EXPECT_EQ(f.Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat(), 202);
    EXPECT_EQ(f.Q_Romaneio.FieldByName("SELECAO_EDOC").AsInteger(), 1);
    EXPECT_EQ(f.Q_Romaneio.State(), dsBrowse);
}

// ---------------------------------------------------------------- the period table

TEST(Faturamento, PeriodTableSetsTheDatesFromTheServerDate)
{
    struct Caso {
        TDateTime hoje;
        int indice;
        TDateTime inicial, final_;
    };
    // The days are chosen for the edges of the rules: a Wednesday, a Monday, a Sunday, the first
    // of a month, the day after a 29 February and a New Year's Day.
    const TDateTime qua = Dia(2026, 12, 16), seg = Dia(2026, 12, 14), dom = Dia(2026, 12, 20), dia1 = Dia(2026, 12, 1),
                    bissexto = Dia(2028, 3, 1), anoNovo = Dia(2027, 1, 1);
    // The items are today, yesterday, this week, last week, this month and last month. For last
    // week, take the Monday of the current week, go back seven days and add six for the end. From
    // Friday 1 January 2027 that Monday is 28 December, so the period runs from 21 to 27 December
    // 2026 and crosses the year.
    const Caso casos[] = {
        {qua, 0, qua, qua},
        {qua, 1, Dia(2026, 12, 15), Dia(2026, 12, 15)},
        {qua, 2, seg, qua},
        {qua, 3, Dia(2026, 12, 7), Dia(2026, 12, 13)},
        {qua, 4, dia1, qua},
        {qua, 5, Dia(2026, 11, 1), Dia(2026, 11, 30)},
        {seg, 1, Dia(2026, 12, 13), Dia(2026, 12, 13)},
        {seg, 2, seg, seg},
        {seg, 3, Dia(2026, 12, 7), Dia(2026, 12, 13)},   // a Monday: the whole previous week
        {dom, 2, seg, dom},                               // the week begins on Monday, not Sunday
        {dom, 3, Dia(2026, 12, 7), Dia(2026, 12, 13)},
        {dia1, 1, Dia(2026, 11, 30), Dia(2026, 11, 30)},
        {dia1, 4, dia1, dia1},
        {dia1, 5, Dia(2026, 11, 1), Dia(2026, 11, 30)},  // the 1st: the whole previous month
        {bissexto, 5, Dia(2028, 2, 1), Dia(2028, 2, 29)},
        {anoNovo, 5, Dia(2026, 12, 1), Dia(2026, 12, 31)},
        {anoNovo, 3, Dia(2026, 12, 21), Dia(2026, 12, 27)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(DateToStr(c.hoje).toStdString() + " item " + std::to_string(c.indice));
        DialogScript dialogs;
        // The server clock stands at 10:30, so the date boxes match only if the time of day is cut
        // off.
        FaturamentoScript s(As(c.hoje, 10, 30));
        TF_Faturamento& f = s.CriaEMostra();
        for (TcxComboBox* combo : {f.ComboPeriodo, f.comboPeriodoMDfe}) {
            const bool mdfe = combo == f.comboPeriodoMDfe;
            f.pgcPrincipal->ActivePage(mdfe ? f.tbsMDFe : f.tbsFaturamento);
            // The item is only set here, and the search is run by the call that follows. Both
            // tabs' boxes must give the same dates, each in its own pair of date edits.
            combo->ItemIndex(c.indice);
            f.b_executaClick(nullptr);
            TcxDateEdit* ini = mdfe ? f.DataIniMDFe : f.DataInicial;
            TcxDateEdit* fim = mdfe ? f.DataFimMDFe : f.DataFinal;
            EXPECT_EQ(ini->Date(), c.inicial) << (mdfe ? "MDFe" : "Faturamento");
            EXPECT_EQ(fim->Date(), c.final_) << (mdfe ? "MDFe" : "Faturamento");
            const ExecutedStatement* b = s.db->FindLast(mdfe ? FaturamentoScript::kSQLMDFe : FaturamentoScript::kSQLRomaneio);
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(MesmoInstante(b->Param("DATA_INICIAL"), c.inicial));
            // The two searches differ in the end they send: the load lists get the last second of
            // the final day, the MDFe search gets the bare date.
            EXPECT_TRUE(MesmoInstante(b->Param("DATA_FINAL"), mdfe ? c.final_ : c.final_ + EncodeTime(23, 59, 59, 0).Days()));
        }
    }
}

TEST(Faturamento, CustomPeriodShowsTheDatePanelAndKeepsTheTypedDates)
{
    DialogScript dialogs;
    FaturamentoScript s;
    TF_Faturamento& f = s.CriaEMostra();
    const int antes = s.ContaBuscas(FaturamentoScript::kSQLRomaneio);
    f.ComboPeriodo->SelectItem(6);
    EXPECT_TRUE(f.pnData->Visible());
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), antes); // choosing it does not search
    f.DataInicial->Date(Dia(2026, 10, 3));
    f.DataFinal->Date(Dia(2026, 10, 3));
    f.B_Localiza->Click();
    const ExecutedStatement* b = s.db->FindLast(FaturamentoScript::kSQLRomaneio);
    EXPECT_TRUE(MesmoInstante(b->Param("DATA_INICIAL"), Dia(2026, 10, 3)));
    EXPECT_TRUE(MesmoInstante(b->Param("DATA_FINAL"), Dia(2026, 10, 3) + EncodeTime(23, 59, 59, 0).Days()));
    EXPECT_EQ(f.DataInicial->Date(), Dia(2026, 10, 3));
    // Back to a fixed period: the panel goes and the search runs.
    f.ComboPeriodo->SelectItem(0);
    EXPECT_FALSE(f.pnData->Visible());
    // One search by the button and one by going back to a fixed period. Choosing the custom item
    // adds none, as the dates are still to be typed.
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), antes + 2);

    f.pgcPrincipal->ActivePage(f.tbsMDFe);
    f.comboPeriodoMDfe->SelectItem(6);
    EXPECT_TRUE(f.pnDataMDFe->Visible());
    f.comboPeriodoMDfe->SelectItem(2);
    EXPECT_FALSE(f.pnDataMDFe->Visible());
    // Assigning ActivePage does not search, and neither does choosing the custom item, so the
    // single search comes from the return to item 2. SelectTab, used in other tests, acts like the
    // user's click and does search.
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLMDFe), 1);
}

TEST(Faturamento, CustomPeriodRefusesEmptyOrReversedDates)
{
    struct Caso {
        bool mdfe;
        Variant inicial, final_;
        const char* mensagem;
    };
    const Variant d10 = Variant(Dia(2026, 12, 10)), d12 = Variant(Dia(2026, 12, 12));
    // A null on either side gives the first message, and both sides null give it too. The order of
    // the dates is judged only when both are present.
    for (const Caso& c : {Caso{false, Variant(Null), d12, "Data Inicial e Data Final não podem ser nulas !"},
                          Caso{false, d10, Variant(Null), "Data Inicial e Data Final não podem ser nulas !"},
                          Caso{false, d12, d10, "Data inicial não pode ser maior que a final !"},
                          Caso{true, Variant(Null), Variant(Null), "Data Inicial e Data Final não podem ser nulas !"},
                          Caso{true, d12, d10, "Data inicial não pode ser maior que a final !"}}) {
        SCOPED_TRACE(std::string(c.mdfe ? "MDFe " : "Faturamento ") + c.mensagem);
        DialogScript dialogs;
        FaturamentoScript s;
        TF_Faturamento& f = s.CriaEMostra();
        TcxComboBox* combo = c.mdfe ? f.comboPeriodoMDfe : f.ComboPeriodo;
        TcxDateEdit* ini = c.mdfe ? f.DataIniMDFe : f.DataInicial;
        TcxDateEdit* fim = c.mdfe ? f.DataFimMDFe : f.DataFinal;
        TQuery& q = c.mdfe ? f.Q_MDFe : f.Q_Romaneio;
        const QString sql = c.mdfe ? FaturamentoScript::kSQLMDFe : FaturamentoScript::kSQLRomaneio;
        f.pgcPrincipal->SelectTab(c.mdfe ? f.tbsMDFe : f.tbsFaturamento);
        // Selecting the tab has already searched, so the dataset is open. Without that, finding it
        // closed after the refusal would prove nothing.
        ASSERT_TRUE(q.Active());
        combo->SelectItem(6);
        ini->EditValue(c.inicial);
        fim->EditValue(c.final_);
        const int antes = s.ContaBuscas(sql);
        dialogs.Expect(QString::fromUtf8(c.mensagem), mrOk);
        EXPECT_THROW(f.B_Localiza->Click(), EAbort);
        EXPECT_EQ(dialogs.Calls().back().type, mtWarning);
        // A refused period closes the old result, so the grid cannot show rows that do not belong
        // to the dates on screen. No statement is sent, and the focus goes to the initial date.
        EXPECT_FALSE(q.Active());
        EXPECT_EQ(s.ContaBuscas(sql), antes);
        EXPECT_EQ(f.ActiveControl(), ini);
        // Equal dates pass.
        ini->Date(Dia(2026, 12, 10));
        fim->Date(Dia(2026, 12, 10));
        // The same screen must recover: after the refusal, valid dates search once and open the
        // dataset again. A period of one day, 10 to 10 December, is valid.
        f.B_Localiza->Click();
        EXPECT_TRUE(q.Active());
        EXPECT_EQ(s.ContaBuscas(sql), antes + 1);
    }
}

// ---------------------------------------------------------------- companies

TEST(Faturamento, AllCompaniesSearchEveryCompanyWhileTheSearchCompanyIsTheSessionOne)
{
    DialogScript dialogs;
    FaturamentoScript s;
    // The session works in company 2 while the box is set to 0, so the two codes can be told
    // apart. Searches send 0; whatever needs one real company uses 2.
    s.EmpresaAtual = 2;
    TF_Faturamento& f = s.CriaEMostra();
    f.combo_empresas->SelectRow(LinhaEmpresa(f, 0));
    EXPECT_EQ(f.combo_empresas->Caption(), "<Todas>");
    EXPECT_EQ(f.EmpresaSelecionada(), 0);
    EXPECT_EQ(f.empresa, 2);
    EXPECT_EQ(f.vRamoAtividade, "OUTR"); // the branch of the session's company
    EXPECT_EQ(s.db->FindLast(FaturamentoScript::kSQLRomaneio)->Param("CODIGO_EMPRESA").ToDouble(), 0);
    // The company change reads the parameters of the session's company.
    const auto parametros = s.db->FindAll("FROM NORVA_VEN.PARAMETROS");
    // Looks through all the parameter reads and not just the last one, so other reads for another
    // company do not disturb the check.
    EXPECT_TRUE(std::any_of(parametros.begin(), parametros.end(),
                            [](const ExecutedStatement* st) { return st->Param("CODIGO_EMPRESA").ToDouble() == 2; }));
    // The billing date of the list's row ("<Todas>", 0).
    EXPECT_EQ(s.db->FindLast(FaturamentoScript::kSQLDataFaturamento)->Param("codigo_empresa").ToDouble(), 0);

    f.pgcPrincipal->SelectTab(f.tbsMDFe);
    EXPECT_EQ(s.db->FindLast(FaturamentoScript::kSQLMDFe)->Param("CODIGO_EMPRESA").ToDouble(), 0);
    // Cleared by hand so that finding 2 afterwards proves the tab change set it again. The same is
    // done below for leaving the date edit.
    f.empresa = 0;
    f.pgcPrincipal->SelectTab(f.tbsConsulta);
    EXPECT_EQ(f.empresa, 2);
    EXPECT_EQ(s.db->FindLast(FaturamentoScript::kSQLConsultaNFe)->Param("EMPRESA").ToDouble(), 0);
    f.empresa = 0;
    f.AdrockDateTimeEdit2Exit(nullptr);
    EXPECT_EQ(f.empresa, 2);
}

TEST(Faturamento, CompanyChangeWithSimplifiedShippingGoesToTheShippingTab)
{
    DialogScript dialogs;
    FaturamentoScript s;
    // The last argument limits the parameter to company 2. The screen therefore starts as a plain
    // one for company 1, and only the change of company turns simplified shipping on.
    s.Parametro("EXPEDICAO_MANUAL_SIMPLIFICADA", 1.0, 2);
    TF_Faturamento& f = s.CriaEMostra();
    const int antes = s.ContaBuscas(FaturamentoScript::kSQLRomaneio);
    f.combo_empresas->SelectRow(LinhaEmpresa(f, 2));
    EXPECT_TRUE(f.ProcessoSimplificadoExpedicaoManual);
    EXPECT_EQ(f.pgcPrincipal->ActivePage(), f.tbsExpedicao);
    EXPECT_FALSE(f.Timer1.Enabled());
    // Moving to the shipping tab replaces the search that a company change otherwise runs.
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), antes);
    // The tabs keep their start-up visibility: the shipping page shows without a tab selected.
    EXPECT_FALSE(f.tbsExpedicao->TabVisible());
    EXPECT_FALSE(f.tbsRomaneio->TabVisible());
}

TEST(Faturamento, CompanyChangeSearchesFirstAndThenStartsTheTimer)
{
    DialogScript dialogs;
    FaturamentoScript s;
    s.Parametro("PESQUISA_AUTOMATICA_ROMANEIO", 1.0, 2);
    TF_Faturamento& f = s.CriaEMostra();
    EXPECT_FALSE(f.Timer1.Enabled());
    // Starts as true, so the check below fails if the search never runs as well as if the timer is
    // already on during it.
    bool timerNaBusca = true;
    // Looks at the timer at the very moment the search statement runs; afterwards the timer is on,
    // and the order of the two steps could no longer be seen.
    s.db->OnContaining(FaturamentoScript::kSQLRomaneio).OnCall([&](const ExecutedStatement&) { timerNaBusca = f.Timer1.Enabled(); })
        .Do([](const ExecutedStatement&) { return FaturamentoScript::LinhasRomaneio({}); });
    f.combo_empresas->SelectRow(LinhaEmpresa(f, 2));
    EXPECT_FALSE(timerNaBusca);
    EXPECT_TRUE(f.Timer1.Enabled());
}

TEST(Faturamento, PackerBranchesReturnToTheLoadListOfBeforeTheSearchOthersToTheFirst)
{
    struct Caso {
        const char* ramo;
        double esperado;
    };
    // The rows put the cursor on 102 and search again. FRIG and soap, the latter matched without
    // regard to case, come back to 102; the other branches stay where the new result opens, on
    // 101.
    for (const Caso& c : {Caso{"FRIG", 102}, Caso{"soap", 102}, Caso{"OUTR", 101}, Caso{"AGRI", 101}}) {
        SCOPED_TRACE(c.ramo);
        DialogScript dialogs;
        FaturamentoScript s;
        s.Empresas = {{1, "EMPRESA", c.ramo}};
        s.Romaneios(TresRomaneios());
        TF_Faturamento& f = s.CriaEMostra();
        ASSERT_TRUE(f.Q_Romaneio.Locate("SEQUENCIAL_ROMANEIO", Variant(102.0)));
        f.B_Localiza->Click();
        EXPECT_EQ(f.Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat(), c.esperado);
    }
}

// ---------------------------------------------------------------- Consulta tab

TEST(Faturamento, ConsultaSearchKeepsItsRowsWhenTheTimerStartedItAndResetsTheFlag)
{
    DialogScript dialogs;
    FaturamentoScript s;
    s.ConsultaNFe({{{"SEQUENCIAL_NOTA_SAIDA", 1.0}, {"NOTA_SAIDA", 501.0}}, {{"SEQUENCIAL_NOTA_SAIDA", 2.0}, {"NOTA_SAIDA", 502.0}}});
    TF_Faturamento& f = s.CriaEMostra();
    f.pgcPrincipal->SelectTab(f.tbsConsulta);
    ASSERT_EQ(s.ContaBuscas(FaturamentoScript::kSQLConsultaNFe), 1);
    const ExecutedStatement* b = s.db->FindLast(FaturamentoScript::kSQLConsultaNFe);
    // Empty dates took the server date.
    EXPECT_TRUE(MesmoInstante(b->Param("DATA_INICIAL"), s.Hoje()));
    EXPECT_TRUE(MesmoInstante(b->Param("DATA_FINAL"), s.Hoje()));
    EXPECT_EQ(b->Param("EMPRESA").ToDouble(), 1);
    // The tick is kept in the loaded rows, so a new query would lose it. That is what the next
    // step uses to show that the rows were not read again.
    f.cxDBTConsulta->ToggleCheck(1, f.cxConsulta);
    ASSERT_EQ(f.Q_ConsultaNFe.FieldByName("SELECAO_EDOC").AsInteger(), 1);

    // Plays the part of a search started by the timer. With the flag at 1 the search leaves the
    // loaded rows alone and only puts the flag back to 0, so the count stays at 1 and the next
    // call, a user's search, goes to the database.
    f.vTimerAtivo = 1;
    f.b_executaClick(nullptr);
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLConsultaNFe), 1);
    EXPECT_EQ(f.vTimerAtivo, 0);
    EXPECT_EQ(f.Q_ConsultaNFe.FieldByName("SELECAO_EDOC").AsInteger(), 1); // the selection survives

    f.b_executaClick(nullptr);
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLConsultaNFe), 2);
    EXPECT_EQ(f.vTimerAtivo, 0);
}

TEST(Faturamento, ConsultaPutsTheChosenSituationsUnderKeyZero)
{
    struct Caso {
        bool autorizadas, canceladas, denegadas;
        QStringList letras;
    };
    for (const Caso& c : {Caso{true, false, false, {"I"}}, Caso{false, true, true, {"C", "R"}},
                          Caso{true, true, true, {"I", "C", "R"}}, Caso{false, false, false, {}}}) {
        SCOPED_TRACE(c.letras.join(",").toStdString());
        DialogScript dialogs;
        FaturamentoScript s;
        TF_Faturamento& f = s.CriaEMostra();
        f.cbAutorizadasConsulta->Checked(c.autorizadas);
        f.cbCanceladasConsulta->Checked(c.canceladas);
        f.cbDenegadasConsulta->Checked(c.denegadas);
        // A leftover row under the same key. If the search only added its letters, X would still
        // be there and cancelled invoices would come with a situation nobody chose.
        s.db->Table("NORVA.CLAUSULA_IN").Insert({{"CHAVE", 0.0}, {"CARACTER", "X"}}); // left over from before
        f.pgcPrincipal->SelectTab(f.tbsConsulta);
        QStringList letras;
        for (const Variant& v : s.db->ClausulaIn(0)) letras << v.ToString();
        // The letters are compared in order: authorised gives I, cancelled C and denied R. With no
        // box ticked the list must be empty, not filled with a default.
        EXPECT_EQ(letras, c.letras);
        const int apaga = s.db->Count("DELETE NORVA.CLAUSULA_IN");
        // A single delete clears the key before the letters are written, for however many boxes
        // are ticked.
        EXPECT_EQ(apaga, 1);
        // A click on a box searches again with the new choice.
        f.cbCanceladasConsulta->Toggle();
        EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLConsultaNFe), 2);
    }
}

// ---------------------------------------------------------------- tabs and keys

TEST(Faturamento, F9SearchesTheActiveTabAndDoesNothingOnTheShippingTab)
{
    DialogScript dialogs;
    FaturamentoScript s;
    s.Parametro("EXPEDICAO_MANUAL_SIMPLIFICADA", 1.0);
    TF_Faturamento& f = s.CriaEMostra();
    struct Caso {
        TTabSheet* aba;
        QString sql;
    };
    for (const Caso& c : {Caso{f.tbsFaturamento, FaturamentoScript::kSQLRomaneio}, Caso{f.tbsMDFe, FaturamentoScript::kSQLMDFe},
                          Caso{f.tbsConsulta, FaturamentoScript::kSQLConsultaNFe}}) {
        SCOPED_TRACE(c.aba->Name().toStdString());
        f.pgcPrincipal->ActivePage(c.aba);
        const int antes = s.ContaBuscas(c.sql);
        // The key is sent once through the window and once straight to the handler. Each way must
        // search exactly once, so the total is two above the starting count.
        SendKey(&f, VK_F9);
        EXPECT_EQ(s.ContaBuscas(c.sql), antes + 1);
        Word f9 = VK_F9;
        f.FormKeyDown(&f, f9, 0);
        EXPECT_EQ(s.ContaBuscas(c.sql), antes + 2);
    }
    f.pgcPrincipal->ActivePage(f.tbsExpedicao);
    s.db->ClearLog();
    SendKey(&f, VK_F9);
    // The shipping tab must not send any statement at all, not merely none of the three searches;
    // on failure the log is printed.
    EXPECT_TRUE(s.db->Executed().empty()) << s.db->Describe().toStdString();
}

// F5 runs the concluding handler itself, whatever state the button is in.
TEST(Faturamento, F5ConcludesTheShipping)
{
    DialogScript dialogs;
    FaturamentoScript s;
    TF_Faturamento& f = s.CriaEMostra();
    // The second round disables and hides the button. A simulated click could be swallowed there,
    // but the key must still bring up the question.
    for (const bool habilitado : {true, false}) {
        f.btnConcluirExpedicao->Enabled(habilitado);
        f.btnConcluirExpedicao->Visible(habilitado);
        dialogs.Expect(QStringLiteral("Deseja concluir a expedição do pedido?"), mrNo);
        Word k = VK_F5;
        f.FormKeyDown(&f, k, 0);
        // An empty list means the question was really asked. It is answered No, so the test stops
        // before anything is concluded.
        EXPECT_TRUE(dialogs.Pending().isEmpty()) << habilitado;
    }
}

TEST(Faturamento, TabChangeSearchesTheSearchTabs)
{
    DialogScript dialogs;
    FaturamentoScript s;
    s.MDFe({{{"SEQUENCIAL_ROMANEIO", 301.0}, {"SITUACAO_DESCRICAO", "Emitido"}}});
    TF_Faturamento& f = s.CriaEMostra();
    // Ticked before the tab is opened, so the first search of the tab must already carry the
    // choice.
    f.cbMDFeAbertos->Checked(true);
    f.pgcPrincipal->SelectTab(f.tbsMDFe);
    const ExecutedStatement* b = s.db->FindLast(FaturamentoScript::kSQLMDFe);
    ASSERT_NE(b, nullptr);
    // The statement gets one flag per box, 1 for ticked and 0 for not. This box was not touched
    // and shows the state the screen starts with.
    EXPECT_EQ(b->Param("SEM_MDFE").ToInt(), 1);
    EXPECT_EQ(b->Param("ABERTO").ToInt(), 1);
    EXPECT_EQ(b->Param("EMITIDO").ToInt(), 0);
    EXPECT_EQ(b->Param("CODIGO_EMPRESA").ToDouble(), 1);
    EXPECT_EQ(f.grdMDFeDBTableView1->ViewData.RowCount(), 1);
    f.cbMDFeEncerrados->Toggle();
    EXPECT_EQ(s.db->FindLast(FaturamentoScript::kSQLMDFe)->Param("ENCERRADO").ToInt(), 1);
    EXPECT_EQ(s.db->FindLast(FaturamentoScript::kSQLMDFe)->Param("CANCELADO").ToInt(), 0);
    const int antes = s.ContaBuscas(FaturamentoScript::kSQLRomaneio);
    f.pgcPrincipal->SelectTab(f.tbsFaturamento);
    // Going back to the load lists searches again and does not rely on the rows left from the
    // earlier visit.
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), antes + 1);
}

TEST(Faturamento, RomaneioTabPreparesTheAssembly)
{
    DialogScript dialogs;
    FaturamentoScript s;
    s.Parametro("EXPEDICAO_MANUAL_SIMPLIFICADA", 1.0);
    s.Parametro("DESC_NOME_CLIENTE", "Nome Fantasia");
    TF_Faturamento& f = s.CriaEMostra();
    f.pgcPrincipal->SelectTab(f.tbsRomaneio);
    EXPECT_EQ(f.edtRomaneio->Text(), "Novo");
    // The heading comes from the company's parameter and must reach both grids, the available
    // orders and the orders of the load list.
    EXPECT_EQ(f.viewPedidosExpedidosNOME_CLIENTE->Caption(), "Nome Fantasia");
    EXPECT_EQ(f.viewRomaneioNOME_CLIENTE->Caption(), "Nome Fantasia");
    EXPECT_EQ(f.pnlRomaneioPedidosExpedido->Width(), f.pnlBackgroudPedidoRomaneio->Width() / 2);
    // Resizing keeps the available orders on half of the tab.
    f.WindowState(wsNormal);
    // The odd width makes an exact half unlikely, so the halves are compared by integer division,
    // as the screen is expected to compute them. Messages are processed first so that the layout
    // has its new size when FormResize reads it.
    f.SetBounds(0, 0, 1401, 800);
    Application->ProcessMessages();
    f.FormResize(&f);
    EXPECT_EQ(f.pnlRomaneioPedidosExpedido->Width(), f.pnlBackgroudPedidoRomaneio->Width() / 2);
}

// ---------------------------------------------------------------- buttons of the current load list

TEST(Faturamento, DistributionButtonFollowsTheCurrentLoadList)
{
    struct Caso {
        const char* ramo;
        double marchant;
        Variant distribuir;
        const char* tipo;
        bool visivel, habilitado;
    };
    // The "other" branch rows start from a visible, enabled button and must leave it so.
    for (const Caso& c : {Caso{"FRIG", 1, Variant(Null), "P", true, true}, Caso{"FRIG", 1, Variant(Null), "A", false, false},
                          Caso{"SOAP", 0, "C", "P", true, true}, Caso{"FRIG", 0, "N", "P", false, false},
                          Caso{"FRIG", 0, Variant(Null), "P", false, false}, Caso{"OUTR", 1, "C", "P", true, true},
                          Caso{"OUTR", 0, Variant(Null), "A", true, true}}) {
        SCOPED_TRACE(std::string(c.ramo) + " " + c.tipo);
        DialogScript dialogs;
        FaturamentoScript s;
        // The session's company is FRIG while the row belongs to company 7 with the branch of the
        // case. The OUTR rows therefore pass only if the branch is taken from the load list's
        // company and not from the session's.
        s.Empresas = {{1, "SESSAO", "FRIG"}, {7, "DA LINHA", c.ramo}};
        s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 101.0}, {"CODIGO_EMPRESA", 7.0}, {"MARCHANT", c.marchant},
                      {"DISTRIBUIR", c.distribuir}, {"TIPO_ROMANEIO", c.tipo}}});
        TF_Faturamento& f = s.CriaEMostra();
        // Each control is put in a state that the refresh has to change, or for the other branches
        // has to leave alone. Without this, a refresh that did nothing could pass.
        f.b_distribuir->Visible(true);
        f.Distribuir->Enabled(true);
        f.b_frete->Visible(true);
        f.Frete1->Visible(true);
        f.b_faturar->Caption("outro");
        f.AtualizaBotoesRomaneio();
        // In a packer branch the button needs a load list of type P and either MARCHANT at 1 or
        // DISTRIBUIR at C. Type A hides it even with MARCHANT at 1, and DISTRIBUIR at N or null
        // hides it when MARCHANT is 0.
        EXPECT_EQ(f.b_distribuir->Visible(), c.visivel);
        EXPECT_EQ(f.PopupMenu1->Items(3), f.Distribuir);
        EXPECT_EQ(f.Distribuir->Enabled(), c.habilitado);
        EXPECT_FALSE(f.b_frete->Visible());
        EXPECT_FALSE(f.Frete1->Visible());
        EXPECT_EQ(f.b_faturar->Caption(), "&Faturar");
        EXPECT_EQ(f.b_faturar->Hint(), "Gerar Notas Fiscais para os Pedidos do Romaneio");
    }
}

TEST(Faturamento, MovingInTheGridRefreshesTheButtons)
{
    DialogScript dialogs;
    FaturamentoScript s;
    s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 101.0}, {"MARCHANT", 1.0}, {"TIPO_ROMANEIO", "A"}},
                 {{"SEQUENCIAL_ROMANEIO", 102.0}, {"MARCHANT", 1.0}, {"TIPO_ROMANEIO", "P"}}});
    TF_Faturamento& f = s.CriaEMostra();
    EXPECT_FALSE(f.b_distribuir->Visible());
    // Both rows have MARCHANT at 1 and differ only in type, so moving from A to P and back must
    // show and then hide the button without any search.
    f.cxGrid1DBTableView1->Controller.FocusedRowIndex(1);
    EXPECT_TRUE(f.b_distribuir->Visible());
    f.cxGrid1DBTableView1->Controller.FocusedRowIndex(0);
    EXPECT_FALSE(f.b_distribuir->Visible());
}

TEST(Faturamento, MenuItemsPressTheirButtons)
{
    DialogScript dialogs;
    FaturamentoScript s;
    TF_Faturamento& f = s.CriaEMostra();
    QStringList pressionados;
    // The real handlers are replaced by ones that note the button's name, so the menu items can be
    // pressed without billing or opening other screens.
    for (TcxButton* b : {f.b_faturar, f.b_Pedidos, f.b_eDoc, f.b_fechamento})
        b->OnClick = [&pressionados, b](TObject*) { pressionados << b->Name(); };
    f.b_frete->OnClick = [&](TObject*) { pressionados << "b_frete"; };
    f.Faturar1->Click();
    f.Imprime1->Click();
    f.Pedido1->Click();
    f.eDoc1->Click();
    f.Fechamento1->Click();
    f.Frete1->Click();
    // b_faturar appears twice because the billing item and the print item both press it. The order
    // of the names is the order of the clicks above.
    EXPECT_EQ(pressionados, (QStringList{"b_faturar", "b_faturar", "b_Pedidos", "b_eDoc", "b_fechamento", "b_frete"}));
    struct Atalho {
        TMenuItem* item;
        const char* texto;
    };
    for (const Atalho& a : {Atalho{f.Faturar1, "Ctrl+F"}, Atalho{f.Pedido1, "Ctrl+P"}, Atalho{f.eDoc1, "Ctrl+D"},
                            Atalho{f.Fechamento1, "Ctrl+E"}, Atalho{f.Frete1, "Ctrl+T"}, Atalho{f.ExecutaConsulta1, "F9"},
                            Atalho{f.Sair1, "Esc"}, Atalho{f.Imprime1, "Alt+F"}, Atalho{f.Detalhes1, "Alt+D"},
                            Atalho{f.SelecionarTodos1, "Alt+T"}, Atalho{f.Distribuir, "Ctrl+D"}})
        EXPECT_EQ(ShortCutToText(a.item->ShortCut()), a.texto) << a.item->Name().toStdString();
    EXPECT_EQ(f.PopupMenu(), f.PopupMenu3);
}

TEST(Faturamento, SelectAllWalksTheLoadListsToTheLast)
{
    DialogScript dialogs;
    FaturamentoScript s;
    s.Romaneios(TresRomaneios());
    TF_Faturamento& f = s.CriaEMostra();
    f.SelecionarTodos1->Click();
    // The walk leaves the dataset on the last load list. The grid must also be out of its update
    // block, or it would stop repainting after the command.
    EXPECT_EQ(f.Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat(), 103);
    EXPECT_FALSE(f.cxGrid1DBTableView1->Updating());
    // Back to the first row, so that reaching the end again can only be the work of the button.
    f.Q_Romaneio.First();
    f.SpeedButton2->Click();
    EXPECT_TRUE(f.Q_Romaneio.Eof());
}

TEST(Faturamento, OtherCheckBoxHandlersSearch)
{
    DialogScript dialogs;
    FaturamentoScript s;
    TF_Faturamento& f = s.CriaEMostra();
    const int antes = s.ContaBuscas(FaturamentoScript::kSQLRomaneio);
    // Called directly, without changing a box: the handlers must search whatever their sender is,
    // and each of them once.
    f.CheckBox2Click(nullptr);
    f.CheckBox3Click(nullptr);
    f.CheckBox4Click(nullptr);
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), antes + 3);
}

// ---------------------------------------------------------------- the search's statements

TEST(Faturamento, SearchStatementsKeepTheirTagsAndParameterNames)
{
    DialogScript dialogs;
    FaturamentoScript s;
    TF_Faturamento& f = s.CriaEMostra();
    // The screen fills these parameters by name, so the names in the statement must match letter
    // for letter, AURORIZADOS included. Renaming one on one side only would break the search.
    for (const char* p : {"DATA_INICIAL", "DATA_FINAL", "CODIGO_EMPRESA", "PENDENTES", "APTOS", "FATURADOS", "AURORIZADOS"})
        EXPECT_TRUE(f.Q_Romaneio.HasParam(p)) << p;
    for (const char* p : {"DATA_INICIAL", "DATA_FINAL", "CODIGO_EMPRESA", "ABERTO", "EMITIDO", "DENEGADO", "CANCELADO", "ENCERRADO",
                          "SEM_MDFE"})
        EXPECT_TRUE(f.Q_MDFe.HasParam(p)) << p;
    for (const char* p : {"EMPRESA", "DATA_INICIAL", "DATA_FINAL"}) EXPECT_TRUE(f.Q_ConsultaNFe.HasParam(p)) << p;
    EXPECT_TRUE(f.Q_Romaneio.SQL.Text().contains("/*PRG# 4405*/"));
    // Edits are held in the dataset and sent by the update object, whose statement finds the row
    // by the old key value, the one it had when it was read.
    EXPECT_TRUE(f.Q_Romaneio.CachedUpdates());
    EXPECT_EQ(f.Q_Romaneio.UpdateObject(), &f.Upd_Romaneio);
    EXPECT_TRUE(f.Upd_Romaneio.ModifySQL.Text().contains("UPDATE NORVA_VEN.ROMANEIO"));
    EXPECT_TRUE(f.Upd_Romaneio.ModifySQL.Text().contains("WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO"));
    EXPECT_TRUE(f.Q_ParametrosNFe.HasParam("CODIGO_EMPRESA"));
    // No value of the screen is ever pasted into a statement.
    for (const ExecutedStatement& st : s.db->Executed()) EXPECT_FALSE(st.SQL.contains("16/12/2026")) << st.SQL.toStdString();
}

// ---------------------------------------------------------------- writing a load list back

TEST(Faturamento, APostWritesOnlyTheColumnsItChangedAndLeavesTheWeightReleaseAlone)
{
    DialogScript dialogs;
    FaturamentoScript s;
    s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 77.0}, {"TIPO_ROMANEIO", "A"}, {"PLACA_VEICULO", "BRA2E19"}, {"SEQUENCIAL_TRANSPORTADORA", Variant(Null)}}});
    TF_Faturamento& f = s.CriaEMostra();
    s.db->OnContaining("UPDATE NORVA_VEN.ROMANEIO").Affects(1);
    s.db->AllowUnmatched(true); // what the screen reads back after a post is not under test
    s.db->ClearLog();
    ASSERT_TRUE(f.Q_Romaneio.Locate("SEQUENCIAL_ROMANEIO", Variant(77.0)));

    f.Q_Romaneio.Edit();
    f.Q_Romaneio.FieldByName("PLACA_VEICULO").AsString("QTR4F56");
    f.Q_Romaneio.Post();
    // ApplyUpdates sends the held change and CommitUpdates then takes the new values as the stored
    // ones. The second half of the test depends on that last step.
    f.Q_Romaneio.ApplyUpdates();
    f.Q_Romaneio.CommitUpdates();
    const ExecutedStatement* upd = s.db->Find("UPDATE NORVA_VEN.ROMANEIO");
    ASSERT_NE(upd, nullptr);
    // The whole statement is compared, so any extra column in the SET list fails, not just a known
    // one. Both sides are normalized, which keeps differences in layout out of the comparison.
    EXPECT_EQ(upd->Normalized, ScriptedDatabase::Normalize(
                                   "UPDATE NORVA_VEN.ROMANEIO SET PLACA_VEICULO = :PLACA_VEICULO WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO"));
    EXPECT_EQ(upd->Param("PLACA_VEICULO"), Variant("QTR4F56"));
    EXPECT_EQ(upd->Param("OLD_SEQUENCIAL_ROMANEIO").ToDouble(), 77.0);

    // A post that changed nothing sends nothing.
    s.db->ClearLog();
    f.Q_Romaneio.Edit();
    // The same plate as before. It counts as no change only because the earlier commit made it the
    // stored value; compared with the first plate it would be sent again.
    f.Q_Romaneio.FieldByName("PLACA_VEICULO").AsString("QTR4F56");
    f.Q_Romaneio.Post();
    f.Q_Romaneio.ApplyUpdates();
    EXPECT_EQ(s.db->Count("UPDATE NORVA_VEN.ROMANEIO"), 0);
}

// ---------------------------------------------------------------- a picture for people

TEST(Faturamento, RenderedScreenWithLoadListsIsSavedForPeopleToLookAt)
{
    DialogScript dialogs;
    FaturamentoScript s;
    const TDateTime hoje = s.Hoje();
    // One load list in each of the types A, P, F and I, with their counts of orders and invoices,
    // so the picture shows the different looks of a row. The billing times are fractions of the
    // day: 0.4 is 09:36 and 0.35 is 08:24.
    s.Romaneios({
        {{"SEQUENCIAL_ROMANEIO", 48211.0}, {"TIPO_ROMANEIO", "A"}, {"PEDIDOS", 6.0}, {"PLACA_VEICULO", "BRA2E19"},
         {"OBSERVACOES_ROMANEIO", "Carga refrigerada - doca 3"}, {"QUANTIDADE_BOLETOS", 4.0}, {"QUANTIDADE_DUPLICATAS", 2.0},
         {"DESCRICAO_REGIAO_VENDA", "LITORAL"}},
        {{"SEQUENCIAL_ROMANEIO", 48210.0}, {"TIPO_ROMANEIO", "P"}, {"PEDIDOS", 3.0}, {"NUMERO_LACRE", Variant(Null)},
         {"PLACA_VEICULO", "QTR4F56"}, {"OBSERVACOES_ROMANEIO", "Aguardando lacre"}, {"RAZAO_SOCIAL", "TRANSLOG CARGAS"}},
        {{"SEQUENCIAL_ROMANEIO", 48207.0}, {"TIPO_ROMANEIO", "F"}, {"PEDIDOS", 5.0}, {"PEDIDOS_FATURADOS", 5.0},
         {"NOTAS_FISCAIS", 5.0}, {"NOTAS_IMPRESSAS", 3.0}, {"DATA_FATURAMENTO", Variant(hoje + 0.4)}, {"PLACA_VEICULO", "MNO7G89"}},
        {{"SEQUENCIAL_ROMANEIO", 48205.0}, {"TIPO_ROMANEIO", "I"}, {"PEDIDOS", 2.0}, {"PEDIDOS_FATURADOS", 2.0},
         {"NOTAS_FISCAIS", 2.0}, {"NOTAS_IMPRESSAS", 2.0}, {"QTD_CTE", 1.0}, {"QTD_CTE_AUTORIZADOS", 1.0},
         {"DATA_FATURAMENTO", Variant(hoje + 0.35)}, {"GERA_MDFE_AUTOMATICO", "Sim"}, {"PLACA_VEICULO", "XYZ1A23"}},
    });
    s.Observacoes = {{Variant(91001.0), Variant("Cliente recebe até as 14h")}, {Variant(91002.0), Variant("Nota com pedido do cliente")}};
    TF_Faturamento& f = s.CriaEMostra();
    f.WindowState(wsNormal);
    f.SetBounds(0, 0, 1280, 760);
    f.cxGrid1DBTableView1->ToggleCheck(0, f.cxRomaneio);
    // Lets the resize and the tick be laid out and painted before the picture is taken.
    Application->ProcessMessages();
    const QImage img = f.Widget()->grab().toImage();
    ASSERT_FALSE(img.isNull());
    QSet<QRgb> cores;
    // Samples every fifth pixel in both directions, which is enough to tell a drawn screen from a
    // blank one. More than five colours are asked for, because an empty form has only a few; the
    // exact look is left to the person who opens the saved picture.
    for (int y = 0; y < img.height(); y += 5)
        for (int x = 0; x < img.width(); x += 5) cores.insert(img.pixel(x, y));
    EXPECT_GT(cores.size(), 5);
    EXPECT_EQ(f.cxGrid1DBTableView1->ViewData.RowCount(), 4);
    EXPECT_TRUE(SalvaTela(img, QStringLiteral("faturamento_romaneios.png")));
}
