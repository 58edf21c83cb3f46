// The title window's showing: the edit layout by origin, by the user's right and by
// the approval state, the origin items, the tabs and the small dialogs.
#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/U_Titulo_Receber_Inconsistencias.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/core/DateTime.h"
#include "platform/core/Timer.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "platform/db/MemTable.h"
#include "tests/finance/receivables/TituloReceberScript.h"
#include <gtest/gtest.h>

namespace {

// Fixture shared by the tests below. A test prepares the title's row, the user's right and the
// parameters first, then shows the window and reads its controls while it is open.
class DetalheTitulo : public TituloReceberTeste {
protected:
    ModalScript modal;
    // The single row that Q_Titulo_Receber answers with, by column name. It is read when the query
    // opens, so a change made here counts from the next opening on.
    std::map<QString, Variant> titulo;

    void SetUp() override
    {
        script.Instala();
        titulo = {{QStringLiteral("CHAVE"), 501.0}, {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 501.0}, {QStringLiteral("CODIGO_EMPRESA"), 1.0},
                  {QStringLiteral("ORIGEM"), QStringLiteral("T")}, {QStringLiteral("check"), 0.0}, {QStringLiteral("VALOR"), 10.0}};
        // A callback rather than a fixed result: the row is built from the map at each execution,
        // which lets one test run several origins or approval states through the same script.
        db->OnDataSet(QStringLiteral("Q_Titulo_Receber")).Do([this](const ExecutedStatement&) {
            const std::vector<Col> cols = TituloReceberScript::ColunasTitulo();
            return ScriptAnswer::MakeRows(cols, {TituloReceberScript::Linha(cols, titulo)});
        });
    }
    // The showing refreshes the updated value, so closing asks; the tests discard.
    void FechaSemGravar() { dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo); }
    // The new window is built before the assignment destroys the old one. A test that must not
    // have both alive has to reset `tela` itself first.
    void CriaTela() { tela = std::make_unique<TF_Titulo_Receber_Novo>(nullptr); }
    // Opens the title window on the title for a change and hands it to `olha`.
    void Mostra(const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& olha)
    {
        // The window is created once and then kept, so a control that a showing leaves untouched
        // still has its state from the showing before. The layout test below depends on this.
        if (!tela) CriaTela();
        // Closing first makes the query run again; otherwise the window would still stand on the
        // row of the previous call and miss the changes made to `titulo`.
        tela->Q_Titulo_Receber.Close();
        tela->Q_Titulo_Receber.Open();
        // The handler keeps `olha` by reference, which is good only while this call runs. That is
        // enough, because the showing happens inside AlteraRegistro below, and each call registers
        // its own handler first.
        modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm& f) {
            olha(static_cast<TF_Titulo_Receber_Novo_Detalhe&>(f));
            return mrCancel;
        });
        // The answer has to be queued before AlteraRegistro, since the question comes up while
        // that call is still running.
        FechaSemGravar();
        tela->F_Titulo_Receber_Novo_Detalhe->AlteraRegistro(tela->Q_Titulo_Receber);
    }
};

// Filled by position, both in Le and in the table of cases, so the order of the four members must
// stay number, customer, amount, dates.
struct TLayout {
    bool numero, cliente, valor, datas; // open (writable)?
};
// Turns ReadOnly round, so true means the user can type. One edit stands for each group; the dates
// are judged by DBDateEdit3 alone.
TLayout Le(TF_Titulo_Receber_Novo_Detalhe& d)
{
    return {!d.DBEdit1->ReadOnly(), !d.DBEdit2->ReadOnly(), !d.DBEdit4->ReadOnly(), !d.DBDateEdit3->ReadOnly()};
}

} // namespace

TEST_F(DetalheTitulo, TheLayoutFollowsTheOriginAndTheUsersRight)
{
    struct Caso {
        const char* origem;
        const char* direito;
        TLayout esperado;
        // Kept apart from the layout because the button is judged by Enabled and the edits by
        // ReadOnly.
        bool botaoCliente;
    };
    const Caso casos[] = {
        {"F", "1", {false, false, false, false}, false}, // billed: only the bank stays open
        {"M", "1", {false, false, false, false}, false}, // monthly fees are laid out as billed titles
        {"P", "0", {true, false, true, true}, false},    // forecast: all but the customer
        {"T", "1", {true, true, true, true}, true},      // other origins with the right
        {"T", "0", {false, false, false, false}, false}, // and without it (the species stays open)
    };
    // The order of the cases matters. All of them use the same window, and T without the right
    // must come straight after T with it, because its currency check reads a state carried over.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + c.direito);
        titulo[QStringLiteral("ORIGEM")] = QString::fromLatin1(c.origem);
        script.alterarTitulo = QString::fromLatin1(c.direito);
        // The flags start at the values the billed case must not end with (bank closed, currency
        // enabled), so its two checks can pass only if the window was really shown and read.
        TLayout visto{};
        bool botao = false, banco = false, moeda = true, especie = false, moedaTravada = false;
        Mostra([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            visto = Le(d);
            especie = !d.DBEdit12->ReadOnly() && d.B_Especie->Enabled();
            botao = d.b_cliente->Enabled();
            banco = !d.DBEdit27->ReadOnly();
            moeda = d.DBEdit13->Enabled();
            moedaTravada = d.DBEdit13->ReadOnly();
        });
        // The values were copied out while the window was open, so the checks can run after it has
        // closed and still carry the origin and right from the trace.
        EXPECT_EQ(visto.numero, c.esperado.numero);
        EXPECT_EQ(visto.cliente, c.esperado.cliente);
        EXPECT_EQ(visto.valor, c.esperado.valor);
        EXPECT_EQ(visto.datas, c.esperado.datas);
        EXPECT_EQ(botao, c.botaoCliente);
        // Only the forecast and the right open the species; neither locks it.
        if (QLatin1String(c.origem) == QLatin1String("P") || QLatin1String(c.origem) == QLatin1String("T")) EXPECT_TRUE(especie);
        if (QLatin1String(c.origem) == QLatin1String("F")) {
            EXPECT_TRUE(banco) << "a billed title's bank stays open";
            EXPECT_FALSE(moeda);
        }
        // Without the right the currency is locked, not disabled: it keeps the state the
        // previous showing (the right's case above) left.
        if (QLatin1String(c.origem) == QLatin1String("T") && QLatin1String(c.direito) == QLatin1String("0")) {
            EXPECT_TRUE(moedaTravada);
            EXPECT_TRUE(moeda);
        }
    }
}

// A billed title's amount opens while the outgoing-invoice entry window exists, whoever
// opened the title window.
TEST_F(DetalheTitulo, ABilledAmountOpensWhileTheInvoiceEntryWindowExists)
{
    titulo[QStringLiteral("ORIGEM")] = QStringLiteral("F");
    script.alterarTitulo = QStringLiteral("1");
    // The hook is a static member and would outlive this test. The destructor clears it on every
    // way out, so that later tests do not find an invoice window reported as open.
    struct Limpa {
        ~Limpa() { TF_Titulo_Receber_Novo_Detalhe::LeEntradaNotaSaida = nullptr; }
    } limpa;
    for (bool aberta : {false, true}) {
        SCOPED_TRACE(aberta);
        // The flag is captured by value, so the hook does not depend on the loop variable, which
        // ends with each pass while the hook stays set.
        TF_Titulo_Receber_Novo_Detalhe::LeEntradaNotaSaida = [aberta] { return aberta; };
        // Starts as the opposite of the expected result, so a showing that never reached the
        // callback would fail the check.
        bool valor = !aberta;
        Mostra([&](TF_Titulo_Receber_Novo_Detalhe& d) { valor = !d.DBEdit4->ReadOnly(); });
        EXPECT_EQ(valor, aberta);
    }
}

// Four approval states times two parameter values give eight showings that must all be locked
// although the right is "1". The pending state is then tried with and without the right.
TEST_F(DetalheTitulo, AHandKeyedTitleInTheApprovalWorkflowOpensLockedWhateverTheRight)
{
    script.alterarTitulo = QStringLiteral("1");
    titulo[QStringLiteral("ORIGEM")] = QStringLiteral("D");
    titulo[QStringLiteral("MANUAL")] = 1.0;
    for (const char* situacao : {"N", "A", "R", ""}) {
        SCOPED_TRACE(situacao);
        // The empty string in the list stands for a title with no approval state at all and is
        // turned into a database null here, not into an empty text.
        titulo[QStringLiteral("SITUACAO_APROVACAO")] = *situacao ? Variant(QString::fromLatin1(situacao)) : Variant(Null);
        for (double obrigatoria : {0.0, 1.0}) {
            script.parametros[QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS")] = obrigatoria;
            TLayout visto{};
            bool empenho = false, banco = false;
            Mostra([&](TF_Titulo_Receber_Novo_Detalhe& d) {
                visto = Le(d);
                // The commitment counts as open only when both its edit and its lookup button are
                // usable, so a showing that opens just one of them fails when approval is not
                // required.
                empenho = !d.DBEdit3->ReadOnly() && d.b_empenho->Enabled();
                banco = !d.DBEdit27->ReadOnly();
            });
            EXPECT_FALSE(visto.numero);
            EXPECT_FALSE(visto.cliente);
            EXPECT_FALSE(visto.datas);
            EXPECT_TRUE(banco);
            EXPECT_EQ(empenho, obrigatoria == 0) << "the commitment stays open only without required approval";
        }
    }
    // Pending: the user's right decides.
    titulo[QStringLiteral("SITUACAO_APROVACAO")] = QStringLiteral("P");
    // The parameter for required approval is still 1 here, left by the last pass of the loop
    // above. The pending title therefore opens with the right even though approval is required.
    for (const auto& [direito, aberto] : std::vector<std::pair<const char*, bool>>{{"1", true}, {"0", false}}) {
        script.alterarTitulo = QString::fromLatin1(direito);
        TLayout visto{};
        Mostra([&](TF_Titulo_Receber_Novo_Detalhe& d) { visto = Le(d); });
        EXPECT_EQ(visto.numero, aberto) << direito;
        EXPECT_EQ(visto.cliente, aberto) << direito;
    }
}

// The academic configuration puts "M" at index 5 and so moves the conversion item from 5 to 6.
// Captions and values are parallel lists, so both must shift together.
TEST_F(DetalheTitulo, TheOriginItemsFollowTheAcademicConfiguration)
{
    for (const auto& [academico, itens, conversao] : std::vector<std::tuple<double, int, int>>{{0, 6, 5}, {1, 7, 6}}) {
        script.config[QStringLiteral("UTILIZA_ACADEMICO")] = academico;
        // The items are read without showing the window, so the configuration must be in place
        // before it is built. The reset destroys the previous window before the next one is
        // created.
        tela.reset();
        CriaTela();
        TDBRadioGroup& g = *tela->F_Titulo_Receber_Novo_Detalhe->AdrockDBRadioGroup1;
        // A fatal check, because the lines below index into the list and need the expected length.
        ASSERT_EQ(g.Items().Count(), itens);
        EXPECT_EQ(g.Items()[conversao], QStringLiteral("Conversão"));
        EXPECT_EQ(g.Values()[conversao], QStringLiteral("O"));
        if (academico == 1) EXPECT_EQ(g.Values()[5], QStringLiteral("M"));
    }
}

TEST_F(DetalheTitulo, ANewTitleOffersOnlyDiversosAndPrevisoes)
{
    db->OnContaining(QStringLiteral("NORVA.PKG_NORVA.Get_Empresa")).Returns({"EMPRESA"}, {{1.0}});
    CriaTela();
    std::vector<bool> itens;
    bool clienteAberto = false;
    // The window is reached through the new-record button instead of AlteraRegistro, so Mostra
    // does not fit and the handler is registered by hand.
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm& f) {
        auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
        for (int i = 0; i < d.AdrockDBRadioGroup1->Items().Count(); ++i) itens.push_back(d.AdrockDBRadioGroup1->ItemEnabled(i));
        clienteAberto = !d.DBEdit2->ReadOnly() && d.b_cliente->Enabled();
        return mrCancel;
    });
    tela->Q_Titulo_Receber.Open();
    FechaSemGravar();
    tela->B_Novo->Click();
    // One flag per origin item, in display order: only the first two can be chosen for a new
    // title. Six flags also means that the academic item is absent.
    EXPECT_EQ(itens, (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_TRUE(clienteAberto);
}

TEST_F(DetalheTitulo, TabsShowByBordereauConfigurationAndASettledTitleKeepsItsCurrency)
{
    script.config[QStringLiteral("CODIGO_COOPERATIVA")] = 3.0;
    script.config[QStringLiteral("CONTROLA_LUCRO_PERDA")] = 0.0;
    // One settlement row is enough to make the title count as settled, which is what the currency
    // check at the end rests on.
    db->OnDataSet(QStringLiteral("Q_Baixa")).Returns({Col("DATA", ftDateTime), Col("VALOR", ftFloat)}, {{EncodeDate(2026, 1, 5), 10.0}});
    // Each flag starts at the opposite of what is expected below, so none of the checks can pass
    // without the window having been shown.
    bool negociacao = true, observacoes = false, lucros = true, moeda = true;
    Mostra([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        negociacao = d.TabSheet4->TabVisible();
        observacoes = d.TabSheet3->TabVisible();
        lucros = d.TabSheet7->TabVisible();
        moeda = d.DBEdit13->Enabled();
        EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheet1);
        EXPECT_EQ(d.Pnl_ComissaoConversao->Height(), 0);
    });
    EXPECT_FALSE(negociacao) << "no bordereau";
    EXPECT_TRUE(observacoes);
    EXPECT_FALSE(lucros);
    EXPECT_FALSE(moeda) << "a title with settlements keeps its currency";
}

TEST_F(DetalheTitulo, TheReadOnlyLookReleasesTheListAndRestartsTheTimerAlsoAfterAnError)
{
    // The two tables play the caller's datasets. Company 2 differs from the company 1 in the
    // scripted title row, so the parameter check below proves that the value came from the
    // caller's table.
    TMemTable empresa, chave;
    empresa.FieldDefs.Add(QStringLiteral("CODIGO_EMPRESA"), ftFloat);
    chave.FieldDefs.Add(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), ftFloat);
    for (TMemTable* m : {&empresa, &chave}) m->CreateDataSet();
    empresa.AppendRecord({Variant(2.0)});
    chave.AppendRecord({Variant(501.0)});
    TTimer timer(nullptr);
    // Stopped beforehand, so that finding it running afterwards can only be the work of the call
    // under test.
    timer.Enabled(false);
    bool somenteLeitura = false;
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm& f) {
        auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
        somenteLeitura = !d.AdrockDBRadioGroup1->Enabled() && d.AdrockDBRadioGroup1->ReadOnly() && !d.Grava1->Visible() &&
                         !d.Novo1->Visible() && !d.b_parcela->Visible() && d.B_Sair->Enabled();
        return mrCancel;
    });
    FechaSemGravar();
    AbreTituloReceberConsulta(nullptr, empresa, chave, timer);
    EXPECT_TRUE(somenteLeitura);
    // The global pointer must be empty again after the call, which shows that the list created for
    // the look was released.
    EXPECT_EQ(F_Titulo_Receber_Novo.get(), nullptr);
    EXPECT_TRUE(timer.Enabled());
    const ExecutedStatement* st = db->FindLast(QStringLiteral("JOIN NORVA.EMPRESAS_PERMITIDAS PERM"));
    EXPECT_EQ(st->Param(QStringLiteral("CHAVE")), Variant(501.0));
    EXPECT_EQ(st->Param(QStringLiteral("EMPRESA")), Variant(2.0));

    // Stopped again, or the restart from the successful call would satisfy the check after the
    // failing one.
    timer.Enabled(false);
    db->OnDataSet(QStringLiteral("Q_Titulo_Receber")).Fails(QStringLiteral("ORA-00942: table or view does not exist"));
    // The error must reach the caller and not be swallowed, while the release of the list and the
    // restart of the timer still take place.
    EXPECT_ANY_THROW(AbreTituloReceberConsulta(nullptr, empresa, chave, timer));
    EXPECT_EQ(F_Titulo_Receber_Novo.get(), nullptr);
    EXPECT_TRUE(timer.Enabled()) << "the caller's refresh starts again after an error too";
}

TEST_F(DetalheTitulo, TheFollowUpDateIsEditableOnlyWithTheBoxChecked)
{
    CriaTela();
    TF_Titulo_Receber_Novo_Detalhe& d = *tela->F_Titulo_Receber_Novo_Detalhe;
    // A null date must show the box cleared and the date edit disabled; a stored date must show
    // both on.
    for (const auto& [data, marcado] : std::vector<std::pair<Variant, bool>>{{Variant(Null), false}, {Variant(EncodeDate(2026, 5, 1)), true}}) {
        db->OnDataSet(QStringLiteral("Q_Comentario"))
            .Returns({Col("COMENTARIO", ftString, 200), Col("DATA_PROX_OCORRENCIA", ftDateTime)}, {{Variant(QStringLiteral("ligar")), data}});
        d.Q_Comentario.Close();
        d.Q_Comentario.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(501);
        d.Q_Comentario.Open();
        TF_Acompanhamento_Titulo_Receber a(&d, d.Ds_Comentario);
        // The show handler is called directly, so the dialog is initialised without entering a
        // modal loop.
        a.FormShow(nullptr);
        EXPECT_EQ(a.cbProxAcompanhamento->Checked(), marcado);
        EXPECT_EQ(a.DBEDATA_PROX_OCORRENCIA->Enabled(), marcado);
        // Flipping the box covers both directions over the two passes: the null date goes from off
        // to on, the stored date from on to off.
        a.cbProxAcompanhamento->Checked(!marcado);
        EXPECT_EQ(a.DBEDATA_PROX_OCORRENCIA->Enabled(), !marcado);
    }
}

TEST_F(DetalheTitulo, TheInconsistencyListShowsTheCurrentTitlesMessagesInOrder)
{
    CriaTela();
    // The list follows the current record of this query, so it must be open before FormShow; its
    // key 501 is the parameter checked below.
    tela->Q_Titulo_Receber.Open();
    db->OnDataSet(QStringLiteral("Q_Inconsistencias"))
        .Returns({Col("id_titulo_receb_inconsistencia", ftFloat), Col("sequencial_titulo_receber", ftFloat), Col("mensagem", ftString, 200)},
                 {{1.0, 501.0, "CEP inválido"}, {2.0, 501.0, "Sem conta"}});
    TF_Titulo_Receber_Inconsistencias& i = *tela->F_Titulo_Receber_Inconsistencias;
    i.FormShow(nullptr);
    EXPECT_EQ(db->FindLast(QStringLiteral("FROM NORVA_FIN.TITULO_RECEB_INCONSISTENCIA"))->Param(QStringLiteral("sequencial_titulo_receber")),
              Variant(501.0));
    ASSERT_EQ(i.Q_Inconsistencias.RecordCount(), 2);
    // The scripted answer comes back in the order it was written, so the rows themselves cannot
    // prove any sorting. The test looks for the ORDER BY in the statement instead.
    EXPECT_TRUE(db->FindLast(QStringLiteral("FROM NORVA_FIN.TITULO_RECEB_INCONSISTENCIA"))->SQL.contains(QStringLiteral("ORDER BY id_titulo_receb_inconsistencia")));
    EXPECT_FALSE(i.B_Novo->Visible());
    EXPECT_FALSE(i.B_Grava->Visible());
    // A long message reads whole in its memo cell, which nobody types into.
    const TcxGridColumn* mensagem = i.cxGrid1DBTableView1->GetColumnByFieldName(QStringLiteral("MENSAGEM"));
    // Fatal on purpose: the checks that follow dereference the column.
    ASSERT_NE(mensagem, nullptr);
    EXPECT_EQ(mensagem->Properties.Kind, ceMemo);
    EXPECT_TRUE(mensagem->Properties.ReadOnly);
    EXPECT_NE(i.cxGrid1DBTableView1->Styles.ContentEven, i.cxGrid1DBTableView1->Styles.ContentOdd) << "the rows alternate";
    EXPECT_EQ(mensagem->HeaderAlignmentHorz, taCenter) << "the header is centred";
}
