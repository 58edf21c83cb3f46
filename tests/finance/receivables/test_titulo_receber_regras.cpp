// The title rules on the list's query: a new row's defaults, the checks before a post
// in their order with their messages, the supplier-advance limit, the emission window,
// the bank-account check with the correspondent swap, the ledger account's cost object
// and the business-day due date.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/finance/receivables/TituloReceberScript.h"
#include <gtest/gtest.h>

using namespace titulo_receber;

namespace {

// Runs the title rules against a scripted database, with the list form, its query and its detail
// form built anew for each test. The members depend on their order: the script takes the database
// and the clock scope takes the clock, so each must be declared after what it uses. The form comes
// later still, which means it is destroyed before the database, dialogs and clock it relies on.
class RegrasTitulo : public ::testing::Test {
protected:
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    TituloReceberScript script{db.db()};
    // Today is fixed at 10 March 2026. The default emission date, the emission window and its
    // message are all compared with this day, so moving it means changing the dates expected in
    // those tests.
    std::shared_ptr<FakeClock> relogio = std::make_shared<FakeClock>(EncodeDate(2026, 3, 10));
    ScopedClock escopo{relogio};
    std::unique_ptr<TF_Titulo_Receber_Novo> tela;
    TQuery* t = nullptr;
    TF_Titulo_Receber_Novo_Detalhe* d = nullptr;

    // The answers have to be in place before the form is created and the query opened, since both
    // may send statements. The dataset answer has no rows but carries the title columns, so that
    // Append has fields to fill.
    void SetUp() override
    {
        script.Instala();
        db->OnContaining(QStringLiteral("NORVA.PKG_NORVA.Get_Empresa")).Returns({"EMPRESA"}, {{1.0}});
        db->OnDataSet(QStringLiteral("Q_Titulo_Receber")).ReturnsNothing(TituloReceberScript::ColunasTitulo());
        tela = std::make_unique<TF_Titulo_Receber_Novo>(nullptr);
        // Both raw pointers are borrowed from the list form and are valid only as long as tela is.
        // Tests use d to reach the detail form's controls and remembered account, and t to drive
        // the rules through Append, Edit and Post.
        d = tela->F_Titulo_Receber_Novo_Detalhe;
        t = &tela->Q_Titulo_Receber;
        t->Open();
    }
    // A new hand-keyed title of customer 77, commitment 15, 100,00.
    void NovoTitulo()
    {
        // Append sets the new row's defaults first, and the values below are then written over
        // them. The row is left in insert, so a test can still add or replace fields before it
        // posts or cancels.
        t->Append();
        t->FieldValues(QStringLiteral("CODIGO_EMPENHO"), 15.0);
        t->FieldValues(QStringLiteral("VALOR"), 100.0);
        t->FieldValues(QStringLiteral("DATA_VENCIMENTO"), EncodeDate(2026, 4, 10));
    }
    // The list open on one title (key 501, company 1, cost object 3), browsing.
    void UmTitulo()
    {
        // Takes the place of the empty answer given in SetUp. Cells are filled by column name and
        // all others stay Null, so the row remains right if ColunasTitulo changes its order. The
        // column check starts at 0, an unmarked title.
        db->OnDataSet(QStringLiteral("Q_Titulo_Receber")).Do([](const ExecutedStatement&) {
            const std::vector<Col> cols = TituloReceberScript::ColunasTitulo();
            std::vector<Variant> linha(cols.size(), Variant(Null));
            for (size_t i = 0; i < cols.size(); ++i) {
                if (cols[i].Name == QLatin1String("CHAVE") || cols[i].Name == QLatin1String("SEQUENCIAL_TITULO_RECEBER")) linha[i] = 501.0;
                if (cols[i].Name == QLatin1String("CODIGO_EMPRESA")) linha[i] = 1.0;
                if (cols[i].Name == QLatin1String("CODIGO_OBJETO_CUSTO")) linha[i] = 3.0;
                if (cols[i].Name == QLatin1String("check")) linha[i] = 0.0;
            }
            return ScriptAnswer::MakeRows(cols, {linha});
        });
        // The query is already open with no rows, so it must be closed and opened again to fetch
        // the row scripted above.
        t->Close();
        t->Open();
    }
    void AtivaEntidade(const char* tabela, double codigo, const Variant& entidade, double ativa)
    {
        // Scripts the first of two look-ups, from the customer or agent code to its entity. The
        // code is matched as text: QString::number turns 77.0 into 77, without decimals.
        db->OnContaining(QStringLiteral("SELECT ID_ENTIDADE FROM %1 WHERE").arg(QLatin1String(tabela)))
            .WhenParam(QStringLiteral("1"), QString::number(codigo))
            .Returns({"ID_ENTIDADE"}, {{entidade}});
        // The second look-up is scripted only when there is an entity to ask about. With a Null
        // entity, as in the customer case, the refusal has to come from the missing entity alone,
        // and the value of ativa is not used.
        if (!entidade.IsNull()) db->OnContaining(QStringLiteral("from norva_ven.entidade")).Returns({"ativa"}, {{ativa}});
    }
};

} // namespace

TEST_F(RegrasTitulo, ANewRowIsAPendingHandKeyedTitleOfTheSessionCompanyToday)
{
    // The sequence gives one number, 9100, and both CHAVE and SEQUENCIAL_TITULO_RECEBER must carry
    // it. Two separate draws would make the list's key differ from the title's own.
    db->SetSequence(QStringLiteral("NORVA_FIN.SQ_TITULO_RECEBER"), 9100);
    t->Append();
    EXPECT_EQ(NumeroCampo(*t, QStringLiteral("CHAVE")), 9100);
    EXPECT_EQ(NumeroCampo(*t, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")), 9100);
    EXPECT_EQ(NumeroCampo(*t, QStringLiteral("CODIGO_EMPRESA")), 1) << "<Todas> in the selector: the session's company";
    EXPECT_EQ(NumeroCampo(*t, QStringLiteral("CODIGO_EMPRESA_LOCAL")), 1);
    EXPECT_EQ(TextoCampo(*t, QStringLiteral("ORIGEM")), QStringLiteral("D"));
    EXPECT_EQ(NumeroCampo(*t, QStringLiteral("MANUAL")), 1);
    EXPECT_EQ(TextoCampo(*t, QStringLiteral("SITUACAO_APROVACAO")), QStringLiteral("P"));
    EXPECT_EQ(TextoCampo(*t, QStringLiteral("DESCRICAO_SITUACAO_APROVACAO")), QStringLiteral("Pendente"));
    // The raw date values are compared, so an emission date that carried a time of day would fail:
    // the default is the clock's day with no fraction.
    EXPECT_EQ(t->FieldValues(QStringLiteral("DATA_EMISSAO")).ToDateTime().value, EncodeDate(2026, 3, 10).value);
    EXPECT_EQ(TextoCampo(*t, QStringLiteral("CODIGO_ESPECIE")), QStringLiteral("DM"));
    EXPECT_EQ(TextoCampo(*t, QStringLiteral("CIFRA_MOEDA_NACIONAL")), QStringLiteral("R$"));
    EXPECT_EQ(TextoCampo(*t, QStringLiteral("NUMERO_TITULO_BANCO")), QStringLiteral("."));
    t->Cancel();
}

// Each refusal in turn, from the first check to the last: the message, the post
// aborted, the row still being inserted, nothing written.
TEST_F(RegrasTitulo, ThePostChecksRunInOrderEachWithItsMessage)
{
    // One refusal: the name shown in the trace, the change that makes an otherwise acceptable
    // title fail, and the exact message. The change is a function because it can touch the row,
    // the scripted parameters or the detail form.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* mensagem;
    };
    // The functions capture the fixture by reference and run later, inside the loop, when a row is
    // in insert. Each case breaks one rule and leaves the others met, so the message shown
    // identifies the check that stopped the post.
    const std::vector<Caso> casos = {
        {"billing origin outside the invoice entry", [&] { t->FieldValues(QStringLiteral("ORIGEM"), QStringLiteral("F")); },
         "Não é possível incluir títulos com a Origem Faturamento!"},
        {"commitment not of revenue (commitments)", [&] { script.grupoReceita = 0; },
         "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"},
        {"commitment not of revenue (unified chart)",
         [&] {
             // The same missing revenue group is refused with other words when
             // plano_contas_unificado is 2: the message then speaks of the ledger account instead
             // of the commitment.
             script.grupoReceita = 0;
             d->plano_contas_unificado = 2;
         },
         "A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"},
        {"cost object required", [&] { script.parametros[QStringLiteral("OBRIGATORIO_OBJETO_CUSTO")] = 1.0; }, "Objeto de Custo Obrigatório"},
        {"customer without entity",
         [&] {
             // The customer check needs a customer on the row, so the code and the name are set
             // here. NovoTitulo leaves both out, which is why the earlier cases do not reach this
             // refusal.
             t->FieldValues(QStringLiteral("CODIGO_CLIENTE"), 77.0);
             t->FieldValues(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QStringLiteral("CLIENTE"));
             AtivaEntidade("NORVA_FIN.CLIENTE", 77, Null, 0);
         },
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"inactive agent",
         [&] {
             t->FieldValues(QStringLiteral("CODIGO_REPRESENTANTE"), 5.0);
             t->FieldValues(QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE"), QStringLiteral("AGENTE"));
             AtivaEntidade("NORVA_FIN.REPRESENTANTE", 5, 40.0, 0);
         },
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Undoes what the previous case changed. Without this, the group set to 0 by the second
        // case would go on refusing every later title with the commitment message.
        script.grupoReceita = 1;
        script.parametros.clear();
        d->plano_contas_unificado = 0;
        NovoTitulo();
        // Empties the cost object so that the case which makes it obligatory is refused for that
        // reason, whatever a new row may start with.
        t->FieldValues(QStringLiteral("CODIGO_OBJETO_CUSTO"), Null);
        c.prepara();
        // The message is shown while Post runs, so the expected dialog has to be registered before
        // the call.
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(t->Post(), EAbort);
        EXPECT_EQ(t->State(), dsInsert) << "the row stays in insert";
        // Discards the refused row, which is still in insert, so that the next case appends its
        // own title from a browsing query.
        t->Cancel();
    }
    EXPECT_EQ(db->Count(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER")), 0);
}

TEST_F(RegrasTitulo, AGoodPostDerivesItsFieldsAndStampsTheApprovalFromTheCreation)
{
    // These three answers feed the derived fields checked after the post: 8 for the title kind,
    // the commitment's description for the title's, and CO for the collection type.
    db->OnContaining(QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO FROM NORVA_FIN.ESPECIE_TITULO")).Returns({"S"}, {{8.0}});
    db->OnContaining(QStringLiteral("SELECT Descricao FROM NORVA_GER.EMPENHO")).Returns({"D"}, {{"VENDA DE PRODUTOS"}});
    db->OnContaining(QStringLiteral("SELECT TIPO FROM NORVA_FIN.ESPECIE_COBRANCA")).Returns({"T"}, {{"CO"}});
    NovoTitulo();
    // A new row starts with origin D and MANUAL 1. Changing the origin to P before the post shows
    // that MANUAL is worked out again from the origin and falls to 0.
    t->FieldValues(QStringLiteral("ORIGEM"), QStringLiteral("P"));
    t->FieldValues(QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("ANA"));
    // The creation date is the day before the fixed clock. DATA_APROVA is expected to be 9 March,
    // so the test would fail if the approval were stamped with today's date, 10 March.
    t->FieldValues(QStringLiteral("DATA_CRIACAO"), EncodeDate(2026, 3, 9));
    t->Post();
    EXPECT_EQ(NumeroCampo(*t, QStringLiteral("MANUAL")), 0) << "only origin D is manual";
    EXPECT_EQ(NumeroCampo(*t, QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")), 8);
    EXPECT_EQ(TextoCampo(*t, QStringLiteral("DESCRICAO_TITULO")), QStringLiteral("VENDA DE PRODUTOS")) << "no customer: the commitment's";
    EXPECT_EQ(TextoCampo(*t, QStringLiteral("TIPO_COBRANCA")), QStringLiteral("CO"));
    EXPECT_EQ(TextoCampo(*t, QStringLiteral("USUARIO_APROVA")), QStringLiteral("ANA"));
    EXPECT_EQ(t->FieldValues(QStringLiteral("DATA_APROVA")).ToDateTime().value, EncodeDate(2026, 3, 9).value);
    // The accepted row has been posted to the query but is still held as a pending update. This
    // drops it, so nothing is left to apply when the form is destroyed.
    t->CancelUpdates();
}

TEST_F(RegrasTitulo, AGerarMarkPostRunsNoneOfTheRules)
{
    UmTitulo();
    script.grupoReceita = 0; // would refuse any checked post
    // Counted after UmTitulo, whose reopening runs a statement of its own. From here on the number
    // must stay the same through marking and inverting, which shows that both work on the loaded
    // rows alone.
    const int antes = int(db->Executed().size());
    tela->MarcaTodos(1);
    EXPECT_EQ(NumeroCampo(*t, QStringLiteral("check")), 1);
    tela->InverteSelecao();
    EXPECT_EQ(NumeroCampo(*t, QStringLiteral("check")), 0);
    EXPECT_FALSE(tela->vSelecao);
    EXPECT_EQ(int(db->Executed().size()), antes) << "no look-up of the rules ran";
    // Marks the row the way a click in the grid would, by Edit and Post, without the form's
    // methods. The revenue group is still 0, so a post that ran the checks would be refused here.
    t->Edit();
    t->FieldValues(QStringLiteral("check"), 1.0);
    EXPECT_NO_THROW(t->Post()) << "a click on the mark alone posts without the checks";
    t->CancelUpdates();
}

TEST_F(RegrasTitulo, TheAdvanceLimitIsCheckedToTheCent)
{
    // An advance of 1.000,00 with 300,00 paid and another reimbursement of 500,00.
    tela->id_adiantamento_fornecedor = 12;
    db->OnContaining(QStringLiteral("FROM NORVA_FIN.ADIANTAMENTO_FORNECEDOR A"))
        .Returns({Col("DATA_CRIACAO", ftDateTime), Col("VALOR_ADIANTAMENTO", ftFloat), Col("VALOR_PAGO", ftFloat), Col("TOTAL_TITULO", ftFloat)},
                 {{EncodeDate(2026, 2, 1), 1000.0, 300.0, 500.0}});
    // The other reimbursements and the amount paid already take 800,00 of the 1.000,00. A title of
    // 200,00 brings the sum to exactly 1.000,00 and passes; 200,01 makes it 1.000,01 and is
    // refused, so the limit itself is allowed.
    for (const auto& [valor, passa] : std::vector<std::pair<double, bool>>{{200.0, true}, {200.01, false}}) {
        SCOPED_TRACE(valor);
        // Set again on each pass because an accepted post puts it back to 0. Without it the second
        // title would belong to no advance, and the limit would not be tested.
        tela->id_adiantamento_fornecedor = 12;
        NovoTitulo();
        t->FieldValues(QStringLiteral("VALOR"), valor);
        if (passa) {
            EXPECT_NO_THROW(t->Post());
            EXPECT_EQ(tela->id_adiantamento_fornecedor, 0) << "the advance belongs to that post only";
        } else {
            // The 700,01 in the message is the 500,00 of the other reimbursements plus this
            // title's 200,01. The 300,00 already paid is shown apart, although it counts towards
            // the limit too.
            dialogs.Expect(QStringLiteral("Este título pertence a um Adiantamento de Fornecedores do dia 01/02/2026."
                                          "A somatória dos ressarcimentos: 700,01 com valor compensado :300,00, ultrapassa o valor do "
                                          "adiantamento:1000,00. Por Favor, verifique!"));
            EXPECT_THROW(t->Post(), EAbort);
            t->Cancel();
        }
    }
    t->CancelUpdates();
}

TEST_F(RegrasTitulo, TheEmissionWindowAcceptsFiveDaysBackAndRefusesSix)
{
    script.diasEmissao = 5.0;
    // Days back from 10 March: 0 and 5 are the two ends of the window, both accepted. 6 gives 4
    // March, one day too early, and -1 gives 11 March, a date in the future; both are refused.
    for (const auto& [dias, passa] : std::vector<std::pair<int, bool>>{{0, true}, {5, true}, {6, false}, {-1, false}}) {
        SCOPED_TRACE(dias);
        // An accepted post leaves the date edit read-only, so it is opened again for each pass.
        // Otherwise the refused cases would find it already fixed by the pass before them.
        d->AdrockDBDateTimeEdit1->ReadOnly(false);
        NovoTitulo();
        EXPECT_TRUE(tela->habilitarDataEmissao(*t));
        t->FieldValues(QStringLiteral("DATA_EMISSAO"), TDateTime(EncodeDate(2026, 3, 10).value - dias));
        if (passa) {
            EXPECT_NO_THROW(t->Post());
            EXPECT_TRUE(d->AdrockDBDateTimeEdit1->ReadOnly()) << "the accepted date is fixed";
        } else {
            dialogs.Expect(QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre 05/03/2026 e 10/03/2026"));
            EXPECT_THROW(t->Post(), EAbort);
            EXPECT_FALSE(d->AdrockDBDateTimeEdit1->ReadOnly());
            t->Cancel();
        }
    }
    // A Null parameter is not a window of zero days: it turns typing the date off, and
    // habilitarDataEmissao answers false.
    script.diasEmissao = Null;
    NovoTitulo();
    EXPECT_FALSE(tela->habilitarDataEmissao(*t)) << "without the parameter the date is not typed";
    t->Cancel();
    t->CancelUpdates();
}

TEST(ArredondaCasasTitulo, HalvesGoToTheEvenCent)
{
    // Each case holds the decimals, the value and the result. An exact half goes to the even
    // digit, so 1.005 falls to 1.00 while 1.015 rises to 1.02. Doubles cannot hold 1.005 or 1.015
    // exactly, so these cases also show that such values are still treated as halves. 700.0149
    // lies below the half and simply goes down.
    const std::tuple<int, double, double> casos[] = {{2, 1.005, 1.0}, {2, 1.015, 1.02}, {2, 700.0149, 700.01}, {2, 0.125, 0.12},
                                                     {4, 1.00005, 1.0}, {2, 200.01, 200.01}};
    for (const auto& [n, x, r] : casos) EXPECT_DOUBLE_EQ(ArredondaCasas(n, x), r) << x;
}

// ---------------------------------------------------------------- bank account

namespace {
// Account 10 (bank 1) collects through account 20 of bank 2; account 30 is plain.
void ContasNoBanco(ScriptedDatabase& db, int& leituras)
{
    // The handler counts every read of an account through a reference to the caller's variable, so
    // that variable must outlive the last statement that can reach the handler. The tests keep it
    // as a local and do all their posts before it goes out of scope.
    db.OnContaining(QStringLiteral("FROM NORVA_FIN.CONTA_CORRENTE C INNER JOIN NORVA_FIN.AGENCIA A")).Do([&leituras](const ExecutedStatement& st) {
        ++leituras;
        const std::vector<Col> cols = {Col("NOME", ftString, 60), Col("SEQUENCIAL_CONTA_CORRENTE", ftFloat), Col("NUMERO_CONTA", ftString, 20),
                                       Col("CODIGO_BANCO", ftFloat), Col("correspondente", ftFloat), Col("SEQ_CONTA_CORRESPONDENTE", ftFloat),
                                       Col("nro_correspondente", ftString, 20), Col("banco_correspondente", ftFloat),
                                       Col("NOME_CORRESPONDENTE", ftString, 60), Col("CODIGO_EMPRESA", ftFloat)};
        // The answer depends on the pair of account and bank, not on the account alone. Account 10
        // asked for with bank 2 finds no row, which is how a test gets an account that does not
        // belong to the bank.
        const double conta = st.Param(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).ToDouble();
        const double banco = st.Param(QStringLiteral("CODIGO_BANCO")).ToDouble();
        if (conta == 10 && banco == 1) return ScriptAnswer::MakeRows(cols, {{"ESCOLHIDA", 10.0, "1010", 1.0, 1.0, 20.0, "2020", 2.0, "COBRADORA", 1.0}});
        if (conta == 30 && banco == 1) return ScriptAnswer::MakeRows(cols, {{"SIMPLES", 30.0, "3030", 1.0, 0.0, Variant(Null), Variant(Null), Variant(Null), Variant(Null), 2.0}});
        return ScriptAnswer::MakeRows(cols, {});
    });
    db.OnContaining(QStringLiteral("SELECT NOME FROM NORVA_FIN.BANCO WHERE")).Returns({"NOME"}, {{"BANCO UM"}});
}
} // namespace

TEST_F(RegrasTitulo, ACorrespondentAccountIsSwappedInAndASecondSaveReadsNothingAgain)
{
    int leituras = 0;
    ContasNoBanco(db.db(), leituras);
    // The title names account 10 of bank 1, the one the user chose. The post must put account 20
    // of bank 2 in the main fields and move the chosen account to the correspondent fields, so
    // that neither is lost.
    NovoTitulo();
    t->FieldValues(QStringLiteral("CODIGO_BANCO"), 1.0);
    t->FieldValues(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), 10.0);
    t->FieldValues(QStringLiteral("NUMERO_CONTA"), QStringLiteral("1010"));
    t->Post();
    EXPECT_EQ(leituras, 1);
    EXPECT_EQ(NumeroCampo(*t, QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")), 20) << "the correspondent account collects";
    EXPECT_EQ(NumeroCampo(*t, QStringLiteral("CODIGO_BANCO")), 2);
    EXPECT_EQ(TextoCampo(*t, QStringLiteral("NUMERO_CONTA")), QStringLiteral("2020"));
    EXPECT_EQ(TextoCampo(*t, QStringLiteral("NOME_CONTA_CORRENTE")), QStringLiteral("COBRADORA"));
    EXPECT_EQ(NumeroCampo(*t, QStringLiteral("SEQ_CONTA_CORRESPONDENTE")), 10);
    EXPECT_EQ(NumeroCampo(*t, QStringLiteral("BANCO_CORRESPONDENTE")), 1);
    EXPECT_EQ(TextoCampo(*t, QStringLiteral("NUMERO_CONTA_CORRES")), QStringLiteral("1010"));
    EXPECT_EQ(TextoCampo(*t, QStringLiteral("NOME_CONTA_CORRES")), QStringLiteral("ESCOLHIDA"));
    EXPECT_EQ(TextoCampo(*t, QStringLiteral("NOME_BANCO_CORRESPONDENTE")), QStringLiteral("BANCO UM"));
    EXPECT_TRUE(d->Panel8->Visible());
    // The form remembers the account after the swap, 20 and not 10. The second post below compares
    // with that value; if 10 were remembered, the title would look changed and the account would
    // be read again.
    EXPECT_EQ(d->old_conta, 20);
    // Saving again without a change must also not swap again: 20 stays the collecting account and
    // 10 the correspondent.
    t->Edit();
    t->Post();
    EXPECT_EQ(leituras, 1) << "the same pair is not read again";
    EXPECT_EQ(NumeroCampo(*t, QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")), 20);
    EXPECT_EQ(NumeroCampo(*t, QStringLiteral("SEQ_CONTA_CORRESPONDENTE")), 10);
    t->CancelUpdates();
}

TEST_F(RegrasTitulo, AnAccountOfAnotherBankOrCompanyIsRefusedAndEmptied)
{
    int leituras = 0;
    ContasNoBanco(db.db(), leituras);
    struct Caso {
        double banco, conta;
        int empresaLocal;
        const char* mensagem;
    };
    // The first case asks for account 10 under bank 2, where no row is found. The second finds
    // account 30 under its own bank 1, but that account is of company 2 while the title is of
    // company 1, and it is refused with nUtilizaEmpresaLocal at 1.
    const Caso casos[] = {{2, 10, 0, "Conta corrente inválida ou não pertence ao banco informado!"},
                          {1, 30, 1, "A Conta Corrente informada pertence a outra empresa. Por favor verifique!"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        d->nUtilizaEmpresaLocal = c.empresaLocal;
        // Cleared before each post, so the true found afterwards can only have been set by that
        // refusal.
        d->PesquisarConta = false;
        NovoTitulo();
        t->FieldValues(QStringLiteral("CODIGO_BANCO"), c.banco);
        t->FieldValues(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), c.conta);
        t->FieldValues(QStringLiteral("NUMERO_CONTA"), QStringLiteral("9"));
        t->FieldValues(QStringLiteral("NOME_CONTA_CORRENTE"), QStringLiteral("VELHO"));
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(t->Post(), EAbort);
        EXPECT_TRUE(t->FieldValues(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).IsNull());
        EXPECT_TRUE(t->FieldValues(QStringLiteral("NOME_CONTA_CORRENTE")).IsNull());
        EXPECT_TRUE(d->PesquisarConta);
        t->Cancel();
    }
}

TEST_F(RegrasTitulo, ASettledTitleSkipsTheCheckAndAnEmptyNumberEmptiesEveryAccountField)
{
    int leituras = 0;
    ContasNoBanco(db.db(), leituras);
    // With DATA_BAIXA filled, even an account that the script does not know, 99 of bank 9, is
    // accepted without a read. The form still remembers the pair as its last one.
    NovoTitulo();
    t->FieldValues(QStringLiteral("DATA_BAIXA"), EncodeDate(2026, 3, 1));
    t->FieldValues(QStringLiteral("CODIGO_BANCO"), 9.0);
    t->FieldValues(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), 99.0);
    t->FieldValues(QStringLiteral("NUMERO_CONTA"), QStringLiteral("999"));
    t->Post();
    EXPECT_EQ(leituras, 0);
    EXPECT_EQ(d->old_banco, 9);
    EXPECT_EQ(d->old_conta, 99);
    // The second title has no NUMERO_CONTA but carries leftovers in the other account fields. The
    // post is accepted and empties them, and the correspondent panel is hidden.
    NovoTitulo();
    for (const char* c : {"SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE"}) t->FieldValues(QString::fromLatin1(c), 3.0);
    for (const char* c : {"NOME_CONTA_CORRENTE", "NOME_CONTA_CORRES", "NUMERO_CONTA_CORRES", "NOME_BANCO_CORRESPONDENTE"})
        t->FieldValues(QString::fromLatin1(c), QStringLiteral("X"));
    t->Post();
    for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE", "NOME_CONTA_CORRES",
                          "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE", "NUMERO_CONTA_CORRES"})
        EXPECT_TRUE(t->FieldValues(QString::fromLatin1(c)).IsNull()) << c;
    EXPECT_FALSE(d->Panel8->Visible());
    t->CancelUpdates();
}

TEST_F(RegrasTitulo, AnAccountKeyLeftWithoutNumberMustBeActive)
{
    // The title has an account key but no number, so the account's ATIVA flag decides: N is
    // refused and the key emptied, S is accepted.
    for (const auto& [ativa, recusa] : std::vector<std::pair<const char*, bool>>{{"N", true}, {"S", false}}) {
        SCOPED_TRACE(ativa);
        db->OnContaining(QStringLiteral("SELECT ATIVA FROM NORVA_FIN.CONTA_CORRENTE")).Returns({"ATIVA"}, {{QString::fromLatin1(ativa)}});
        // Forgets the account of the previous pass, so that key 44 is a new one to the form both
        // times.
        d->old_conta = 0;
        NovoTitulo();
        t->FieldValues(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), 44.0);
        t->FieldValues(QStringLiteral("BANCO_CORRESPONDENTE"), 2.0);
        if (recusa) {
            dialogs.Expect(QStringLiteral("Número da conta inválido! Verifique!"));
            EXPECT_THROW(t->Post(), EAbort);
            EXPECT_TRUE(t->FieldValues(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).IsNull());
            t->Cancel();
        } else {
            EXPECT_NO_THROW(t->Post());
        }
    }
    t->CancelUpdates();
}

// ---------------------------------------------------------------- ledger account

TEST_F(RegrasTitulo, TheLedgerAccountFillsItsOnlyCostObjectOrLeavesTheChoice)
{
    // What the ledger account's look-up returns and what the form must do with it: whether there
    // is a cost centre, how many cost objects, the object found, and then the resulting field and
    // whether it is locked.
    struct Caso {
        double centro, objetos;
        Variant objetoConta;
        double esperado;  // cost object after the check (0: none)
        bool travado;
    };
    // The title starts with cost object 3. One object replaces it with 7 and locks the field; two
    // leave the 3 and keep the field open for a choice. Without a cost centre the field is emptied
    // and locked, even when an object is returned.
    const Caso casos[] = {{1, 1, 7.0, 7, true}, {1, 2, Variant(Null), 3, false}, {0, 1, 7.0, 0, true}, {0, 0, Variant(Null), 0, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.objetos);
        db->OnDataSet(QStringLiteral("Q_ContaContabil"))
            .Returns({Col("codigo_conta_contabil", ftFloat), Col("possui_centro_custo", ftFloat), Col("possui_objeto_custo", ftFloat),
                      Col("codigo_objeto_custo", ftFloat), Col("descricao_objeto_custo", ftString, 60)},
                     {{100.0, c.centro, c.objetos, c.objetoConta, Variant(QStringLiteral("OBJETO"))}});
        // Reopens the title on every pass, which restores cost object 3 and the browsing state.
        // The handler is then called directly with commitment 15, the value expected in the
        // statement's parameter.
        UmTitulo();
        d->verifica_conta_contabil(15);
        EXPECT_EQ(t->State(), dsEdit) << "a browsing title is put in edit";
        EXPECT_EQ(NumeroCampo(*t, QStringLiteral("CODIGO_OBJETO_CUSTO")), c.esperado);
        EXPECT_EQ(d->DBEdit15->ReadOnly(), c.travado);
        EXPECT_EQ(d->b_objeto_custo->Enabled(), !c.travado);
        EXPECT_EQ(db->FindLast(QStringLiteral("FROM NORVA_GER.EMPENHO E, NORVA_FIS.CONTA_CONTABIL C"))->Param(QStringLiteral("codigo_empenho")),
                  Variant(15.0));
        t->Cancel();
    }
}

TEST_F(RegrasTitulo, TheCostObjectShowsOnceACompanyRequiresItAndStaysShown)
{
    UmTitulo();
    // Reads the four controls anew on each call, so the same lambda serves after every step. They
    // are compared as a group because they must appear together.
    const auto visiveis = [&] {
        return std::vector<bool>{d->lbDBEdit15->Visible(), d->DBEdit15->Visible(), d->b_objeto_custo->Visible(),
                                 d->DBText_ObjetoCusto->Visible()};
    };
    const std::vector<bool> nenhum(4, false), todos(4, true);
    t->Edit();
    // (company requires a cost object, what shows after the company exit)
    const std::pair<double, std::vector<bool>> passos[] = {{0.0, nenhum}, {1.0, todos}, {0.0, todos}};
    for (const auto& [exige, esperado] : passos) {
        script.parametros[QStringLiteral("OBRIGATORIO_OBJETO_CUSTO")] = exige;
        d->DBEdit30Exit(d->DBEdit30);
        EXPECT_EQ(visiveis(), esperado) << "company requires: " << exige;
    }
    EXPECT_EQ(d->DBText_ObjetoCusto->DataField(), QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
    t->Cancel();
}

TEST_F(RegrasTitulo, ADueDateOnAHolidayIsMovedRightAfterTheSaveOnce)
{
    db->OnContaining(QStringLiteral("pkg_financeiro.vencimento_prorrogado")).Returns({Col("D", ftDateTime)}, {{EncodeDate(2026, 4, 13)}});
    NovoTitulo();
    // 11 April 2026 is a Saturday, and the scripted function answers Monday the 13th. Since the
    // move needs a post of its own, the count of 1 shows that this second post does not ask for
    // the date again.
    t->FieldValues(QStringLiteral("DATA_VENCIMENTO"), EncodeDate(2026, 4, 11));
    t->Post();
    EXPECT_EQ(t->FieldValues(QStringLiteral("DATA_VENCIMENTO")).ToDateTime().value, EncodeDate(2026, 4, 13).value);
    EXPECT_EQ(db->Count(QStringLiteral("pkg_financeiro.vencimento_prorrogado")), 1) << "the moved date's post runs the rules once";
    t->CancelUpdates();
}
