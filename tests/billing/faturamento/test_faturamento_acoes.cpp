// The other load-list actions of the billing screen on the scripted database: the ten
// checks of grouping and its hand-over, the grouping screen's save, the distribution
// screen each company setting opens, the mark for distribution, the orders list, trip
// monitoring by layout and the shipper-load screen, with the auto-search timer.
#include "billing/faturamento/U_Faturamento.h"
#include "tests/billing/GeraNotaSaidaScript.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/GTest.h"
#include "shipping/U_DistribuicaoMarchant.h"
#include "shipping/U_Faturamento_Agrupar_Romaneios.h"
#include "shipping/U_Faturamento_Detalhe.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "purchases/multicte/U_MultiCTe.h"
#include "tests/billing/FaturamentoScript.h"
#include "tests/support/SalvaTela.h"
#include "tests/support/ScriptedDatabase.h"
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <algorithm>

namespace teste_faturamento_acoes {

// A load list apt to group: authorized, no MDF-e, no master, not a master.
CamposLinha Agrupavel(double numero, int selecao = 1)
{
    // Both dates come from the script's own clock, not the machine's, so rows built by separate
    // calls share one day and a test can make one of them differ by subtracting exactly 1.
    const TDateTime hoje = FaturamentoScript::DefaultAgora().DatePart();
    return {{QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(numero)},
            {QStringLiteral("SELECAO_EDOC"), Variant(selecao)},
            {QStringLiteral("TIPO_ROMANEIO"), Variant(QStringLiteral("I"))},
            {QStringLiteral("DATA_ROMANEIO"), Variant(hoje)},
            {QStringLiteral("DATA_FATURAMENTO"), Variant(hoje)},
            {QStringLiteral("PLACA_VEICULO"), Variant(QStringLiteral("ABC1D23"))},
            {QStringLiteral("CODIGO_VEICULO"), Variant(5.0)},
            {QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), Variant(7.0)},
            {QStringLiteral("CODIGO_MOTORISTA"), Variant(9.0)},
            {QStringLiteral("ID_MDFE"), Variant(Null)},
            {QStringLiteral("RM"), Variant(0.0)}};
}

// Takes the row by value and returns the changed copy, so calls can be nested to alter several
// fields, and the row passed in by the caller stays as it was.
CamposLinha Com(CamposLinha l, const QString& campo, const Variant& valor)
{
    for (auto& [nome, v] : l)
        if (nome == campo) {
            // Replacing in place keeps a field from appearing twice in the row:
            // Com(Agrupavel(302), "RM", 1.0) changes the RM that is already there from 0 to 1.
            v = valor;
            return l;
        }
    // Reached when the base row lacks the field, as with SEQUENCIAL_ROMANEIO_MESTRE or MARCHANT.
    // The new column then exists in this row alone and not in the others of the same list.
    l.push_back({campo, valor});
    return l;
}

// Turns the values held under a key into sorted numbers, so a comparison checks which load lists
// were written and not the order in which they were written.
std::vector<double> NumerosChave(const std::vector<Variant>& valores)
{
    std::vector<double> n;
    for (const Variant& v : valores) n.push_back(v.ToDouble());
    std::sort(n.begin(), n.end());
    return n;
}

// Shared base of these tests: Mostra builds the billing screen over the given load lists and
// leaves it in f. A test that shows the screen more than once calls s.Destroi() between the
// passes.
class FaturamentoAcoes : public FaturamentoTeste {
public:
    // Also runs after tests whose last step was already s.Destroi(), so a second call in a row has
    // to be harmless. It covers the tests that leave early through an ASSERT as well.
    void TearDown() override { s.Destroi(); }
    void Mostra(const std::vector<CamposLinha>& romaneios)
    {
        s.Romaneios(romaneios);
        f = &s.CriaEMostra();
        // Drops what was logged while the screen opened, so that later counts and finds see only
        // what the test's own clicks executed. Rows must be scripted before the screen is created,
        // hence the order of these three lines.
        db->ClearLog();
    }
};

// ---------------------------------------------------------------- grouping

const QString kPerguntaAgrupar = QStringLiteral("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.");

// Load list 302 sits between the two selected ones but is not selected, so it must be missing both
// from key 14 and from the copied rows.
TEST_F(FaturamentoAcoes, GroupingHandsTheSelectedLoadListsToTheGroupingScreen)
{
    Mostra({Agrupavel(301), Agrupavel(302, 0), Agrupavel(303)});
    dialogs.Expect(kPerguntaAgrupar, mrYes);
    // The expectations inside the handler run only if the grouping screen opens. This flag makes
    // the test fail when it never does, instead of passing with nothing checked.
    bool mostrou = false;
    modal.On(QStringLiteral("TF_Faturamento_Agrupar_Romaneios"), [&](TForm& tela) {
        mostrou = true;
        EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("faturamento_agrupar_romaneios.png")));
        // Checked while the grouping screen is open, because the numbers must already be under key
        // 14 by the time that screen works with them.
        EXPECT_EQ(NumerosChave(db->ClausulaIn(14)), (std::vector<double>{301, 303}));
        std::vector<double> copias;
        for (f->Q_AgruparRomaneios.First(); !f->Q_AgruparRomaneios.Eof(); f->Q_AgruparRomaneios.Next())
            copias.push_back(f->Q_AgruparRomaneios.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat());
        EXPECT_EQ(copias, (std::vector<double>{301, 303}));
        // Read after the loop has run to the end, so it looks at the last row. It shows that the
        // copy carries the other fields too and not just the number.
        EXPECT_EQ(f->Q_AgruparRomaneios.FieldByName(QStringLiteral("PLACA_VEICULO")).AsString(), QStringLiteral("ABC1D23"));
        // The screen is closed with cancel, yet the test expects one more search below: the list
        // is read again whatever the result of the grouping screen.
        return mrCancel;
    });
    const int buscas = s.ContaBuscas(FaturamentoScript::kSQLRomaneio);
    f->b_Agrupar->Click();
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), buscas + 1);
}

// Each case changes a single field of the second load list and leaves the rest equal to the first,
// so the expected message can only come from the check on that field.
TEST_F(FaturamentoAcoes, EachGroupingCheckRefusesWithItsMessage)
{
    const TDateTime ontem = FaturamentoScript::DefaultAgora().DatePart() - 1;
    struct Caso {
        const char* campo;
        Variant valor;
        const char* aviso;
    };
    // The first six cases differ from the first load list, such as vehicle 6 against 5. The last
    // four break a rule that the load list must meet by itself: its type, no MDF-e, no master, not
    // a master.
    const Caso casos[] = {
        {"DATA_ROMANEIO", Variant(ontem), "Para continuar todos os romaneios selecionados devem ser da mesma \"Data\"."},
        {"DATA_FATURAMENTO", Variant(ontem), "Para continuar todos os romaneios selecionados devem ser da mesma \"Data Faturamento\"."},
        {"PLACA_VEICULO", Variant(QStringLiteral("XYZ9K88")), "Para continuar todos os romaneios selecionados devem ter a mesma \"Placa\"."},
        {"CODIGO_VEICULO", Variant(6.0), "Para continuar todos os romaneios selecionados devem ter o mesmo \"Veículo\"."},
        {"SEQUENCIAL_TRANSPORTADORA", Variant(8.0), "Para continuar todos os romaneios selecionados devem ser a mesma \"Transportadora\"."},
        {"CODIGO_MOTORISTA", Variant(10.0), "Para continuar todos os romaneios selecionados devem o mesmo \"Motorista\"."},
        {"TIPO_ROMANEIO", Variant(QStringLiteral("F")), "Para continuar todos os romaneios selecionados devem estar \"Faturados\" e \"Autorizados\"."},
        {"ID_MDFE", Variant(55.0), "Para continuar nenhum romaneio selecionado pode ter MDF-e relacionado."},
        {"SEQUENCIAL_ROMANEIO_MESTRE", Variant(300.0), "Para continuar nenhum romaneio selecionado pode ter \"Romaneio Mestre\"."},
        {"RM", Variant(1.0), "Para continuar nenhum romaneio selecionado pode ser um \"Romaneio Mestre\"."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        // The second load list differs; the first stays under key 14, as the check stops there.
        Mostra({Agrupavel(301), Com(Agrupavel(302), QString::fromLatin1(c.campo), c.valor)});
        // The question comes before the checks: the user answers yes first and only then gets the
        // refusal, so both dialogs are expected in this order.
        dialogs.Expect(kPerguntaAgrupar, mrYes);
        // The messages hold accented letters and are decoded as UTF-8, while the field names above
        // are plain ASCII, for which Latin-1 gives the same result.
        dialogs.Expect(QString::fromUtf8(c.aviso));
        EXPECT_THROW(f->b_Agrupar->Click(), EAbort);
        EXPECT_EQ(NumerosChave(db->ClausulaIn(14)), std::vector<double>{301});
        // The copied rows agree with key 14: 301 was accepted and copied before 302 was refused.
        EXPECT_EQ(f->Q_AgruparRomaneios.RecordCount(), 1);
        EXPECT_TRUE(modal.Shown().isEmpty());
        s.Destroi();
    }
}

TEST_F(FaturamentoAcoes, GroupingWithoutSelectionOrWithoutAYesDoesNothing)
{
    Mostra({Agrupavel(301, 0)});
    // With nothing selected the refusal comes at once, without the grouping question, so no answer
    // to it is scripted here.
    dialogs.Expect(QStringLiteral("Selecione um romaneio para continuar."));
    EXPECT_THROW(f->b_Agrupar->Click(), EAbort);
    s.Destroi();

    Mostra({Agrupavel(301)});
    dialogs.Expect(kPerguntaAgrupar, mrNo);
    // Answering no is a quiet return and not an abort, unlike the missing selection above, so no
    // exception is expected around this click.
    f->b_Agrupar->Click();
    EXPECT_EQ(db->Count(QStringLiteral("NORVA.CLAUSULA_IN")), 0);
    EXPECT_TRUE(modal.Shown().isEmpty());
}

// The grouping screen's save: the orders and invoices of the other load lists go into
// the lowest-numbered one, in one transaction.
TEST_F(FaturamentoAcoes, TheGroupingScreenSavesInOneTransactionOrNotAtAll)
{
    // The same steps run twice, first with the invoice update succeeding and then with it failing.
    // Only the commit or rollback at the end may differ.
    for (bool falha : {false, true}) {
        SCOPED_TRACE(falha);
        // The higher number is listed first, so taking the first row as the destination would give
        // 302 and fail. The expected destination is the lowest, 301.
        Mostra({Agrupavel(302), Agrupavel(301)});
        db->OnContaining(QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO, P.SITUACAO, P.CODIGO_EMPRESA"))
            .Returns({"SEQUENCIAL_PEDIDO", {"SITUACAO", ftString, 1}, "CODIGO_EMPRESA"},
                     {{Variant(4001.0), Variant(QStringLiteral("F")), Variant(1.0)}, {Variant(4002.0), Variant(QStringLiteral("F")), Variant(1.0)}});
        db->OnContaining(QStringLiteral("UPDATE NORVA_VEN.PEDIDO")).Affects(1);
        // The lowest load list the billing screen wrote under key 14.
        db->OnContaining(QStringLiteral("SELECT MIN(NUMERO) RM FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14")).Do([this](const ExecutedStatement&) {
            // Worked out when the statement runs, since key 14 is filled only by the click further
            // down. Zero means no value seen yet: 302 replaces 0, then 301 replaces 302, whichever
            // order they were written in.
            double menor = 0;
            for (const Variant& v : db->ClausulaIn(14))
                if (menor == 0 || v.ToDouble() < menor) menor = v.ToDouble();
            return ScriptAnswer::MakeRows({Col("RM", ftFloat)}, {{Variant(menor)}});
        });
        // The failure is placed on the invoices, after the orders have been updated, so there is
        // work already done that the rollback must undo.
        if (falha)
            db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA")).Fails(QStringLiteral("ORA-00054: resource busy"));
        else
            db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA")).Affects(3);
        // The same question is expected twice: once from the billing screen's button and once from
        // the save inside the grouping screen.
        dialogs.Expect(kPerguntaAgrupar, mrYes);
        dialogs.Expect(kPerguntaAgrupar, mrYes);
        modal.On(QStringLiteral("TF_Faturamento_Agrupar_Romaneios"), [&](TForm& tela) {
            auto& g = static_cast<TF_Faturamento_Agrupar_Romaneios&>(tela);
            if (falha)
                EXPECT_THROW(g.B_Grava->Click(), EDatabaseError);
            else
                g.B_Grava->Click();
            return mrOk;
        });
        f->b_Agrupar->Click();
        const auto movidos = db->FindAll(QStringLiteral("UPDATE NORVA_VEN.PEDIDO"));
        // Two updates are expected in both passes, because the orders are moved before the invoice
        // statement can fail. The ASSERT also protects the indexing below; if it stops the test,
        // TearDown destroys the screen.
        ASSERT_EQ(movidos.size(), 2u);
        EXPECT_EQ(movidos[0]->Param(QStringLiteral("DESTINO")).ToDouble(), 301.0);
        EXPECT_EQ(movidos[1]->Param(QStringLiteral("SEQUENCIAL_PEDIDO")).ToDouble(), 4002.0);
        const ExecutedStatement* notas = db->Find(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA"));
        ASSERT_NE(notas, nullptr);
        EXPECT_EQ(notas->Param(QStringLiteral("DESTINO")).ToDouble(), 301.0);
        // Every order update must share the fate of the invoice update: committed when it
        // succeeds, and not committed when it fails.
        for (const ExecutedStatement* m : movidos) EXPECT_EQ(m->Committed(), !falha);
        EXPECT_EQ(movidos[0]->RolledBack(), falha);
        s.Destroi();
    }
}

// ---------------------------------------------------------------- distribution

TEST_F(FaturamentoAcoes, TheCompanysSettingChoosesTheDistributionScreen)
{
    struct Caso {
        const char* distribuicao;
        double pesquisaAutomatica;
        const char* tela;
        // Whether the auto-search timer must be running again after the screen closes. It is
        // checked only in the "N" cases.
        bool timerDepois;
    };
    const Caso casos[] = {
        {"A", 0, "TF_DistribuicaoMarchant", false},
        {"M", 0, "TF_DistribuicaoMarchantPeso", false},
        {"N", 0, "TF_Gera_Nota_Saida", false},
        {"N", 1, "TF_Gera_Nota_Saida", true},
    };
    // The distribution window reads the list's order and what it has to distribute as it shows.
    db->OnDataSet(QStringLiteral("Q_Pedido")).ReturnsNothing({"NUMERO_PEDIDO", "SEQUENCIAL_PEDIDO", "CODIGO_REPRESENTANTE",
                                                              "NOME_FANTASIA_REPRESENTANTE", "DESCRICAO"});
    db->OnDataSet(QStringLiteral("Q_Produto")).ReturnsNothing({"CODIGO_PRODUTO", "PESO", "QUANTIDADE", "VALOR_UNITARIO", "PESO_MEDIO_PRODUTO",
                                                               "PESO_MEDIO_EMBARCADO", "PESO_MEDIO_DISTRIBUIR", "PESO_A_DISTRIBUIR"});
    db->OnDataSet(QStringLiteral("Q_Distribuicao")).ReturnsNothing({"ID_DISTRIBUICAO_MARCHANT", "SEQUENCIAL_CONDICAO_PAGAMENTO"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.distribuicao);
        s.Parametro(QStringLiteral("DISTRIBUICAO_MARCHANT"), Variant(QString::fromLatin1(c.distribuicao)));
        // The screen opens with automatic search off in every case. The value under test is set
        // after that and takes effect through AbreParametros, which reads the company's settings
        // again.
        s.Parametro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO"), Variant(0.0));
        Mostra({Agrupavel(301)});
        s.Parametro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO"), Variant(c.pesquisaAutomatica));
        f->AbreParametros(1);
        if (QByteArray(c.distribuicao) == "N") ScriptaGeraNotaSaidaVazia(db.db(), dialogs);
        // Switched on by hand, even where the company has no automatic search, so that finding it
        // off inside the handler proves the click stopped it.
        f->Timer1.Enabled(true);
        // Starts at the value that would fail the check, as does the -1 below, so a handler that
        // never ran cannot pass for a good result.
        bool timerDurante = true;
        double romaneio = -1;
        modal.On(QString::fromLatin1(c.tela), [&](TForm& tela) {
            timerDurante = f->Timer1.Enabled();
            // The window by weight is the quantity window's kind too: each has its own global.
            if (auto* d = dynamic_cast<TF_DistribuicaoMarchantPeso*>(&tela)) {
                romaneio = d->SequencialRomaneio();
                EXPECT_EQ(F_DistribuicaoMarchantPeso.get(), d);
            } else if (auto* d = dynamic_cast<TF_DistribuicaoMarchant*>(&tela)) {
                romaneio = d->SequencialRomaneio();
                EXPECT_EQ(F_DistribuicaoMarchant.get(), d);
            }
            return mrOk;
        });
        // The list of shown screens keeps growing over the passes of the loop, so the click is
        // measured as one more than before and not as a total.
        const qsizetype antes = modal.Shown().size();
        f->b_distribuir->Click();
        ASSERT_EQ(modal.Shown().size(), antes + 1);
        EXPECT_EQ(modal.Shown().back(), QString::fromLatin1(c.tela));
        if (QByteArray(c.distribuicao) != "N") {
            EXPECT_EQ(romaneio, 301.0);
        } else {
            EXPECT_FALSE(timerDurante);
            // The two "N" cases differ here: with the setting at 0 the timer stays off although it
            // was on before the click, and with 1 it is started again.
            EXPECT_EQ(f->Timer1.Enabled(), c.timerDepois);
        }
        EXPECT_EQ(F_DistribuicaoMarchant.get(), nullptr);   // released
        s.Destroi();
    }
}

TEST_F(FaturamentoAcoes, MarkingForDistributionWritesTheLoadListAndSearchesAgain)
{
    // The menu item is enabled only on a pending load list of a butcher distribution.
    const CamposLinha pendente = Com(Com(Agrupavel(302, 0), QStringLiteral("TIPO_ROMANEIO"), Variant(QStringLiteral("P"))),
                                     QStringLiteral("MARCHANT"), Variant(1.0));
    Mostra({Agrupavel(301, 0), pendente});
    // The mark goes to the current row, not to a selected one: both rows have selection 0. The
    // pending load list is the second, so the cursor has to be moved to it.
    f->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(302.0));
    // Brings the menu item's enabled state in line with the row the cursor has just moved to,
    // before the test relies on it.
    f->AtualizaBotoesRomaneio();
    ASSERT_TRUE(f->Distribuir->Enabled());
    db->OnContaining(QStringLiteral("set distribuir = 'C'")).Affects(1);
    f->Distribuir->Click();
    const ExecutedStatement* u = db->Find(QStringLiteral("update /*PRG# 4405*/ norva_ven.romaneio set distribuir = 'C'"));
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->Param(QStringLiteral("sequencial_romaneio")).ToDouble(), 302.0);
    // The log was cleared once the screen was open, so this single search is the one made after
    // the mark was written.
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), 1);
    EXPECT_FALSE(f->Timer1.Enabled());   // no automatic search for this company
}

// ---------------------------------------------------------------- orders

TEST_F(FaturamentoAcoes, OrdersOfExactlyOneSelectedLoadList)
{
    struct Caso {
        std::vector<CamposLinha> linhas;
        const char* aviso;
    };
    // No selection and two selections are both refused, each with its own text. The space before
    // the final full stop in the second is part of the text to match.
    const Caso casos[] = {
        {{Agrupavel(301, 0)}, "Não foi selecionado um romaneio para exibir os pedidos."},
        {{Agrupavel(301), Agrupavel(302)}, "É permitido selecionar apenas 1 romaneio para exibir os pedidos ."},
    };
    for (const Caso& c : casos) {
        Mostra(c.linhas);
        dialogs.Expect(QString::fromUtf8(c.aviso));
        EXPECT_THROW(f->b_Pedidos->Click(), EAbort);
        EXPECT_TRUE(modal.Shown().isEmpty());
        s.Destroi();
    }

    s.Parametro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO"), Variant(1.0));
    // The selected load list is the second row, so the 302 expected below shows that the selection
    // is used and not the first row.
    Mostra({Agrupavel(301, 0), Agrupavel(302)});
    f->b_executaClick(nullptr);   // the automatic search has not ticked yet
    db->OnContaining(QStringLiteral("NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO"))
        .Returns({"SEQUENCIAL_ROMANEIO", "SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO", "ORDEM_CARREGAMENTO", "CODIGO_CLIENTE",
                  {"RAZAO_SOCIAL_CLIENTE", ftString, 60}, "CODIGO_REPRESENTANTE", {"RAZAO_SOCIAL_REPRESENTANTE", ftString, 60},
                  {"SITUACAO", ftString, 2}, "EXPEDIDO", {"SITUACAO_PEDIDO", ftString, 10}},
                 {{Variant(302.0), Variant(4001.0), Variant(11.0), Variant(1.0), Variant(101.0), Variant(QStringLiteral("ACOUGUE BOI GORDO LTDA")),
                   Variant(7.0), Variant(QStringLiteral("REPRESENTACOES CENTRO OESTE")), Variant(QStringLiteral("F")), Variant(1.0),
                   Variant(QStringLiteral("FATURADO"))}});
    modal.On(QStringLiteral("TF_Faturamento_Detalhe"), [&](TForm& tela) {
        auto& d = static_cast<TF_Faturamento_Detalhe&>(tela);
        EXPECT_TRUE(d.Q_Pedido.Active());
        EXPECT_EQ(d.Q_Pedido.RecordCount(), 1);
        EXPECT_EQ(d.Caption(), QStringLiteral("Detalhe do Romaneio"));
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("faturamento_detalhe_pedidos.png")));
        // The automatic search must be paused while the detail screen is open and running again
        // after it closes, which the last line of the test checks.
        EXPECT_FALSE(f->Timer1.Enabled());
        return mrOk;
    });
    // The menu item is clicked here, while the refusals above go through the button, so both ways
    // into the orders list are exercised.
    f->Pedido1->Click();
    EXPECT_EQ(db->Find(QStringLiteral(":SEQUENCIAL_ROMANEIO AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"))->Param(QStringLiteral("SEQUENCIAL_ROMANEIO")).ToDouble(), 302.0);
    EXPECT_TRUE(f->Timer1.Enabled());
}

// ---------------------------------------------------------------- trip monitoring

const QString kReiniciaMonitoramento = QStringLiteral("update norva_ven.romaneio set status_monitoramento = 0 where status_monitoramento = 'P'");

TEST_F(FaturamentoAcoes, MonitoringRefusals)
{
    struct Caso {
        std::vector<CamposLinha> linhas;
        const char* aviso;
    };
    // In the second case the first load list is authorized and only the second is not, so a check
    // that looked at one row alone would miss it.
    const Caso casos[] = {
        {{Agrupavel(301, 0)}, "Não foi selecionado um romaneio para realizar o monitoramento."},
        {{Agrupavel(301), Com(Agrupavel(302), QStringLiteral("TIPO_ROMANEIO"), Variant(QStringLiteral("F")))},
         "Para continuar todas as NFes devem estar na situação \"Autorizado\"."},
    };
    for (const Caso& c : casos) {
        Mostra(c.linhas);
        dialogs.Expect(QString::fromUtf8(c.aviso));
        EXPECT_THROW(f->b_Monitoramento->Click(), EAbort);
        EXPECT_TRUE(modal.Shown().isEmpty());
        // A refused request must leave the monitoring status in the database untouched, besides
        // opening no screen.
        EXPECT_EQ(db->Count(kReiniciaMonitoramento), 0);
        s.Destroi();
    }
}

TEST_F(FaturamentoAcoes, MonitoringOfTheLastSelectedLoadListByLayout)
{
    // "T" is the layout that resets the status first, "X" the one that changes how the screen
    // looks, and "P" gets neither.
    for (const char* layout : {"T", "X", "P"}) {
        SCOPED_TRACE(layout);
        s.Parametro(QStringLiteral("LAYOUT_INTEGRACAO"), Variant(QString::fromLatin1(layout)));
        s.Parametro(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM"), Variant(1.0));
        // Two load lists are selected with an unselected one between them. The screen takes a
        // single number, and the test pins it to the last selected, 303.
        Mostra({Agrupavel(301), Agrupavel(302, 0), Agrupavel(303)});
        db->OnContaining(kReiniciaMonitoramento).Affects(1);
        // What the monitoring screen's show handler reads: the company's layout, the load list.
        db->OnContaining(QStringLiteral("FROM NORVA_VEN.PARAMETROS PV")).Returns({"LAYOUT_INTEGRACAO", "ID_API_CARGA_PATHFIND", "ID_API_CARGA_TRAFEGUS", "ID_API_RAVEX", "ID_API_APISUL"},
                     {{Variant(QString::fromLatin1(layout)), Variant(Null), Variant(Null), Variant(Null), Variant(Null)}});
        db->OnContaining(QStringLiteral("NVL(R.ID_VIAGEM_TRAFEGUS, 0) ID_VIAGEM_TRAFEGUS")).ReturnsNothing({"SEQUENCIAL_ROMANEIO"});
        db->OnContaining(QStringLiteral("POSSUI_ENTREGADOR")).ReturnsNothing({"POSSUI_ENTREGADOR"});
        db->OnContaining(QStringLiteral("VIAG_CODIGO_EXTERNO")).ReturnsNothing({"VIAG_CODIGO_EXTERNO"});
        bool reiniciadoAntes = false;
        modal.On(QStringLiteral("TF_IntegracaoMonitoramentoViagens"), [&](TForm& tela) {
            auto& m = static_cast<TF_IntegracaoMonitoramentoViagens&>(tela);
            // Counted while the screen is opening, since a count taken afterwards could not tell
            // whether the reset ran before the screen or after it.
            reiniciadoAntes = db->Count(kReiniciaMonitoramento) == 1;
            EXPECT_EQ(m.vSequencialRomaneio, 303.0);
            EXPECT_EQ(m.vCodigoEmpresa, 1);
            const bool x = QByteArray(layout) == "X";
            EXPECT_EQ(m.vForm, x ? QStringLiteral("Faturamento") : QString());
            EXPECT_EQ(m.btnCorrige->Visible(), !x);
            // Compares two truths in one line: the cancel button must stand at 81 for layout "X"
            // and must not stand there for the others.
            EXPECT_EQ(m.btnCancela->Left() == 81, x);
            return mrOk;
        });
        const int buscas = s.ContaBuscas(FaturamentoScript::kSQLRomaneio);
        f->b_Monitoramento->Click();
        // For "X" and "P" the count inside the handler must be 0, so this also proves that the
        // reset is not run for them.
        EXPECT_EQ(reiniciadoAntes, QByteArray(layout) == "T");
        if (QByteArray(layout) == "T")
            EXPECT_EQ(db->Find(kReiniciaMonitoramento)->Param(QStringLiteral("sequencial_romaneio")).ToDouble(), 303.0);
        EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), buscas + 1);   // B_Localiza
        s.Destroi();
    }
}

// ---------------------------------------------------------------- shipper loads

TEST_F(FaturamentoAcoes, MultiCteForOneAuthorizedLoadList)
{
    struct Caso {
        std::vector<CamposLinha> linhas;
        const char* aviso;
    };
    // The third case has a single load list, so it gets past the limit on their number and reaches
    // the check on its type.
    const Caso casos[] = {
        {{Agrupavel(301, 0)}, "Não foi selecionado um romaneio para realizar a integração Multi CTe."},
        {{Agrupavel(301), Agrupavel(302)}, "É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe."},
        {{Com(Agrupavel(301), QStringLiteral("TIPO_ROMANEIO"), Variant(QStringLiteral("F")))},
         "Para continuar todas as NFes devem estar na situação \"Autorizado\"."},
    };
    for (const Caso& c : casos) {
        Mostra(c.linhas);
        dialogs.Expect(QString::fromUtf8(c.aviso));
        EXPECT_THROW(f->b_MultiCTe->Click(), EAbort);
        EXPECT_TRUE(modal.Shown().isEmpty());
        s.Destroi();
    }

    // Shown before the answers below are scripted, because the billing screen's own list is also a
    // dataset called Q_Romaneio and needs its two rows first.
    Mostra({Agrupavel(301, 0), Agrupavel(302)});
    // The shipper-load screen searches its load list when it shows.
    db->OnDataSet(QStringLiteral("Q_Romaneio")).ReturnsNothing({"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA"});
    db->OnDataSet(QStringLiteral("Q_NotasFiscais")).ReturnsNothing({"ID_NOTA_FISCAL", "SEL"});
    double romaneio = 0;
    modal.On(QStringLiteral("TF_MultiCTe"), [&](TForm& tela) {
        romaneio = static_cast<TF_MultiCTe&>(tela).FSequencialRomaneio;
        return mrOk;
    });
    f->b_MultiCTe->Click();
    // The number handed over must be that of the selected second row. The starting 0 would remain,
    // and fail here, if the shipper-load screen never opened.
    EXPECT_EQ(romaneio, 302.0);
}

} // namespace teste_faturamento_acoes
