// The title window's field entry: the fine and daily interest by method, the charging
// species of type "CO", the account number typed with 0, 1 and 2 matches, the inactive
// customer, the commitment refusals and the approval command's colours.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "tests/finance/receivables/TituloReceberScript.h"
#include <gtest/gtest.h>

namespace {

using TF = TF_Titulo_Receber_Novo_Detalhe;

// Fixture for tests that call the window's event handlers directly. A test first adjusts the
// scripted row, parameters or answers, then calls Mostra, whose callback runs while the detail
// window is open. What the window shows is checked inside the callback; the statements it sent are
// checked on db afterwards.
class CamposTitulo : public TituloReceberTeste {
protected:
    ModalScript modal;
    // Values of the one title row, keyed by column name. The dataset script reads this map when
    // the query runs, so a test must change it before Mostra reopens the query; a later change
    // does not reach the row already loaded.
    std::map<QString, Variant> titulo;

    // The base script is installed first and this fixture adds its own answers after it. The
    // default title is number 501, worth 500.00, of company 1 and bank 1, with no assignor,
    // commitment or species. Several expected figures below are worked out from the 500 and from
    // bank 1.
    void SetUp() override
    {
        script.Instala();
        titulo = {{QStringLiteral("CHAVE"), 501.0}, {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 501.0}, {QStringLiteral("CODIGO_EMPRESA"), 1.0},
                  {QStringLiteral("ORIGEM"), QStringLiteral("D")}, {QStringLiteral("check"), 0.0}, {QStringLiteral("VALOR"), 500.0},
                  {QStringLiteral("CODIGO_BANCO"), 1.0}, {QStringLiteral("CODIGO_EMPRESA_LOCAL"), 1.0}};
        // Answered by a function and not by fixed rows, so each opening builds the row from the
        // current contents of titulo. Tests that loop over cases depend on this to give the same
        // window a different title on each pass.
        db->OnDataSet(QStringLiteral("Q_Titulo_Receber")).Do([this](const ExecutedStatement&) {
            std::vector<Col> cols = TituloReceberScript::ColunasTitulo();
            // Display columns the detail window reads or writes besides those of the shared list.
            // Without them here, a lookup such as FieldByName("RAZAO_SOCIAL_CEDENTE") in a test
            // would have no column to find.
            for (const char* c : {"NOME_BANCO", "RAZAO_SOCIAL_CEDENTE", "DESCRICAO_ESPECIE_COBRANCA", "DESCRICAO_EMPENHO"})
                cols.push_back(Col(c, ftString, 60));
            for (const char* c : {"CODIGO_CEDENTE"}) cols.push_back(Col(c, ftFloat));
            return ScriptAnswer::MakeRows(cols, {TituloReceberScript::Linha(cols, titulo)});
        });
        db->OnContaining(QStringLiteral("select nome from norva_fin.banco where codigo_banco = :1")).Returns({"NOME"}, {{"BANCO UM"}});
    }
    // Opens the window on the title for a change and hands it to `olha`; the tests
    // discard what they changed.
    void Mostra(const std::function<void(TF&, TQuery&)>& olha)
    {
        // The list window is created on the first call and kept, so every pass of a loop within
        // one test works on the same window and the same detail form. State left over from one
        // opening would therefore show up in the next.
        if (!tela) tela = std::make_unique<TF_Titulo_Receber_Novo>(nullptr);
        // Closing before opening forces the query to run again, which is what picks up the changes
        // made to titulo since the last pass.
        tela->Q_Titulo_Receber.Close();
        tela->Q_Titulo_Receber.Open();
        // The callback runs inside the modal call, so capturing olha by reference is enough:
        // Mostra has not returned yet. An ASSERT that fails in olha leaves only the callback; the
        // code after Mostra still runs. The mrCancel result closes the window without confirming
        // it.
        modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm& f) {
            olha(static_cast<TF&>(f), tela->Q_Titulo_Receber);
            return mrCancel;
        });
        // Allowed and not expected, because some callbacks change the row and others only look at
        // it. The answer No drops the changes.
        dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        tela->F_Titulo_Receber_Novo_Detalhe->AlteraRegistro(tela->Q_Titulo_Receber);
    }
    // A charging species of type `tipo` with its bank and percentages.
    void Especie(const char* tipo, double banco, double mora, double multa)
    {
        db->OnContaining(QStringLiteral("select tipo, codigo_banco, percentual_mora_diaria, multa from norva_fin.especie_cobranca"))
            .Returns({Col("TIPO", ftString, 2), Col("CODIGO_BANCO", ftFloat), Col("PERCENTUAL_MORA_DIARIA", ftFloat), Col("MULTA", ftFloat)},
                     {{QString::fromLatin1(tipo), banco, mora, multa}});
    }
};

} // namespace

// Both figures start from 500.00 with 0.1% daily interest and a 2% fine. As amounts they are 500 *
// 0.1 / 100 = 0.50 and 500 * 2 / 100 = 10.00; as percentages they stay 0.1 and 2. METODO_C acts in
// opposite ways on the two: it keeps the interest a percentage but turns the fine into an amount.
TEST(CalculaMoraMulta, TheMethodDecidesWhichIsAPercentageAndWhichAnAmount)
{
    struct Caso {
        const char* mora;
        const char* multa;
        double moraDiaria, valorMulta;
    };
    const Caso casos[] = {
        {"METODO_C", "METODO_C", 0.1, 10.0}, // daily interest kept a percentage, fine an amount
        {"METODO_A", "METODO_A", 0.5, 2.0},  // daily interest an amount, fine a percentage
        {"", "", 0.5, 2.0},                  // no configured method counts as "another"
        {"METODO_C", "", 0.1, 2.0},          // each by its own column
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mora) + "/" + c.multa);
        const TF::TMoraMulta r = TF::CalculaMoraMulta(500, 0.1, 2, QString::fromLatin1(c.mora), QString::fromLatin1(c.multa));
        EXPECT_DOUBLE_EQ(r.moraDiaria.ToDouble(), c.moraDiaria);
        EXPECT_DOUBLE_EQ(r.multa.ToDouble(), c.valorMulta);
    }
    // Zero gives an empty Variant and not 0.0, so a caller can tell "nothing to apply" from a
    // computed value and does not overwrite the field. METODO_C is used for both, so the kept
    // percentage and the computed amount are each covered.
    const TF::TMoraMulta nada = TF::CalculaMoraMulta(500, 0, 0, QStringLiteral("METODO_C"), QStringLiteral("METODO_C"));
    EXPECT_TRUE(nada.moraDiaria.IsEmpty()) << "a zero percentage leaves the daily interest as typed";
    EXPECT_TRUE(nada.multa.IsEmpty());
}

// Two exits work in sequence: leaving the species (DBEdit8) fixes the bank and clears the account,
// then leaving the amount (DBEdit4) writes interest and fine and shuts their fields. The species
// exit has to come first, since the amount exit applies the percentages of the species.
TEST_F(CamposTitulo, ACoSpeciesFixesTheBankAndTheAmountExitAppliesItsPercentagesByMethod)
{
    struct Caso {
        const char* metodo;
        double moraDiaria, valorMulta;
    };
    // The lower-case name must give the same result as METODO_C in the direct test above, so the
    // configured method is compared without regard to case. METODO_X stands for any other name and
    // gives interest as an amount, 0.50, and the fine as a percentage, 2.
    for (const Caso& c : {Caso{"metodo_c", 0.1, 10.0}, Caso{"METODO_X", 0.5, 2.0}}) {
        SCOPED_TRACE(c.metodo);
        script.config[QStringLiteral("CALCULO_MORA")] = QString::fromLatin1(c.metodo);
        script.config[QStringLiteral("CALCULO_MULTA")] = QString::fromLatin1(c.metodo);
        Especie("CO", 341, 0.1, 2);
        Mostra([&](TF& d, TQuery& t) {
            t.FieldValues(QStringLiteral("ID_ESPECIE_COBRANCA"), 7.0);
            // An account is put on the title beforehand; otherwise the later check that it is null
            // would pass even if the exit cleared nothing.
            t.FieldValues(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), 88.0);
            d.DBEdit8Exit(d.DBEdit8);
            EXPECT_EQ(t.FieldByName("CODIGO_BANCO").AsFloat(), 341.0) << "the bank comes from the species";
            EXPECT_FALSE(d.DBEdit27->Enabled());
            EXPECT_FALSE(d.b_banco->Enabled());
            EXPECT_TRUE(t.FieldByName("SEQUENCIAL_CONTA_CORRENTE").IsNull()) << "the title's account is cleared";
            d.DBEdit4Exit(d.DBEdit4);
            EXPECT_DOUBLE_EQ(t.FieldByName("MORA_DIARIA").AsFloat(), c.moraDiaria);
            EXPECT_DOUBLE_EQ(t.FieldByName("MULTA").AsFloat(), c.valorMulta);
            EXPECT_FALSE(d.DBEdit6->Enabled()) << "the species' daily interest cannot be typed over";
            EXPECT_FALSE(d.DBEdit5->Enabled());
        });
    }
}

TEST_F(CamposTitulo, OtherSpeciesAndOtherOriginsLeaveTheTypedValuesAlone)
{
    Especie("BO", 0, 0.1, 2);
    titulo[QStringLiteral("MORA_DIARIA")] = 1.25;
    titulo[QStringLiteral("MULTA")] = 3.0;
    Mostra([&](TF& d, TQuery& t) {
        t.FieldValues(QStringLiteral("ID_ESPECIE_COBRANCA"), 7.0);
        d.DBEdit8Exit(d.DBEdit8);
        EXPECT_TRUE(d.DBEdit27->Enabled());
        d.DBEdit4Exit(d.DBEdit4);
        EXPECT_DOUBLE_EQ(t.FieldByName("MORA_DIARIA").AsFloat(), 1.25);
        EXPECT_DOUBLE_EQ(t.FieldByName("MULTA").AsFloat(), 3.0);
        EXPECT_TRUE(d.DBEdit6->Enabled());
        // An empty species reads "< Todos >".
        t.FieldValues(QStringLiteral("ID_ESPECIE_COBRANCA"), Null);
        d.DBEdit8Exit(d.DBEdit8);
        EXPECT_EQ(t.FieldByName("DESCRICAO_ESPECIE_COBRANCA").AsString(), QStringLiteral("< Todos >"));
    });
}

TEST_F(CamposTitulo, LeavingTheExchangeClosingValueRunsTheDiscountRule)
{
    // The exchange-closing value shares the discount's exit: an empty discount becomes 0
    // and its date is cleared and shut.
    Mostra([&](TF& d, TQuery& t) {
        ASSERT_EQ(d.DBEditFechamentoCambio->Parent(), d.pnlFechamentoCambio);
        EXPECT_EQ(d.DBEditFechamentoCambio->DataField(), QStringLiteral("VALOR_FECHAMENTO_CAMBIO"));
        t.FieldValues(QStringLiteral("DESCONTO"), Null);
        t.FieldValues(QStringLiteral("DATA_DESCONTO"), Variant(EncodeDate(2025, 3, 1)));
        // Entering the discount field makes its date editable. The ASSERT after it confirms that
        // starting state, so the read-only date at the end can only come from the exit and not
        // from how the window opened.
        d.DBEdit7Enter(d.DBEdit7);
        ASSERT_FALSE(d.DBDateEdit4->ReadOnly());
        // The exit is fired through the control and not by calling a handler by name, so this also
        // proves that the exchange-closing field is wired to the discount rule.
        d.DBEditFechamentoCambio->DoExit();
        EXPECT_EQ(t.FieldByName("DESCONTO").AsFloat(), 0.0);
        EXPECT_TRUE(t.FieldByName("DATA_DESCONTO").IsNull());
        EXPECT_TRUE(d.DBDateEdit4->ReadOnly());
    });
}

// The number is first counted among the accounts of the title's bank. With none or one found, a
// second query by the number alone supplies key and name; with several, the user picks in the
// look-up. Each pass registers the same statement fragments again, so the checks rely on the
// newest answer being the one used.
TEST_F(CamposTitulo, ATypedAccountNumberResolvesByTheBanksAccountsOrByTheNumberAlone)
{
    struct Caso {
        int contas;        // accounts of the title's bank with the number
        bool porNumero;    // an account of that number exists (any bank)
        bool escolhe;      // in the look-up of several
        double chave;      // key left on the title (0: none)
        const char* nome;
        bool numero;       // number kept
    };
    const Caso casos[] = {
        {0, true, false, 77, "OUTRO BANCO", true}, // none of the bank: the account of that number, any bank
        {0, false, false, 0, "", true},            // no account has it: key and name cleared
        {1, true, false, 31, "CONTA 31", true},    // one: the account of that number
        {2, false, true, 32, "CONTA 32", true},    // several: the user's choice
        {2, false, false, 0, "", false},           // several, look-up cancelled: all cleared
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.contas * 10 + c.porNumero);
        // Rows for the bank's accounts, keyed from 31 upwards: two accounts give 31 and 32. The
        // same rows serve the count and the look-up window, so the user chooses among the accounts
        // that were counted.
        ScriptRows linhas;
        for (int i = 0; i < c.contas; ++i)
            linhas.push_back({QStringLiteral("4455"), QStringLiteral("CONTA %1").arg(31 + i), QStringLiteral("BANCO"), QStringLiteral("AG"),
                              Variant(31.0 + i)});
        const std::vector<Col> cols{Col("Conta", ftString, 20), Col("Nome", ftString, 60), Col("Banco", ftString, 60),
                                    Col("Agência", ftString, 60), Col("ID", ftFloat)};
        db->OnContaining(QStringLiteral("and c.numero_conta = :numero_conta")).Returns(cols, linhas);
        db->OnContaining(QStringLiteral("and c.nome like :wordsearch")).Returns(cols, linhas);
        // The answer to the query by number alone. It stays empty when no account has the number,
        // which is the case where key and name must end up cleared while the typed number is kept.
        ScriptRows porNumero;
        if (c.porNumero) porNumero.push_back({Variant(c.chave), QString::fromLatin1(c.nome)});
        db->OnContaining(QStringLiteral("from norva_fin.conta_corrente where numero_conta = :numero_conta"))
            .Returns({"SEQUENCIAL_CONTA_CORRENTE", "NOME"}, porNumero);
        db->OnContaining(QStringLiteral("select nome from norva_fin.conta_corrente where sequencial_conta_corrente = :1"))
            .Returns({"NOME"}, {{"CONTA 32"}});
        // The notice and the look-up are scripted only when there are two or more accounts; with
        // fewer, the exit is meant to settle the account without asking the user.
        if (c.contas >= 2) {
            dialogs.Expect(QStringLiteral("Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a seguir!"));
            modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& f) {
                auto& p = static_cast<TF_PesquisaBase&>(f);
                if (!p.Query->Active()) p.Query->Open();
                // Moves to the second row, key 32. Taking the first row regardless of the cursor
                // would give 31 and fail the case.
                p.Query->Last();
                return c.escolhe ? mrOk : mrCancel;
            });
        }
        Mostra([&](TF& d, TQuery& t) {
            // Key 99 and name ANTIGA are leftovers of an earlier account. They must be replaced or
            // cleared in every case, so a pass that leaves them untouched is caught.
            t.FieldValues(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), 99.0);
            t.FieldValues(QStringLiteral("NOME_CONTA_CORRENTE"), QStringLiteral("ANTIGA"));
            t.FieldValues(QStringLiteral("NUMERO_CONTA"), QStringLiteral("4455"));
            // The number was written through the dataset and not typed into the control, so the
            // test raises this flag itself before running the exit.
            d.PesquisarConta = true;
            d.DBEdit17Exit(d.DBEdit17);
            // A cleared key is null and reads as 0 through AsFloat, which is why the table uses 0
            // for "none".
            EXPECT_EQ(t.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat(), c.chave);
            EXPECT_EQ(t.FieldByName("NOME_CONTA_CORRENTE").AsString(), QString::fromLatin1(c.nome));
            EXPECT_EQ(t.FieldByName("NUMERO_CONTA").IsNull(), !c.numero);
        });
        // The last match is taken because db keeps the statements of all passes; the first would
        // belong to an earlier case.
        const ExecutedStatement* busca = db->FindLast(QStringLiteral("and c.numero_conta = :numero_conta"));
        ASSERT_NE(busca, nullptr);
        EXPECT_EQ(busca->Param(QStringLiteral("CODIGO_BANCO")).ToDouble(), 1.0) << "the count is of the title's bank";
        // The query by number is checked only for zero or one account, because with several the
        // choice in the look-up decides. The field holds the text 4455, but the parameter must
        // arrive as a number.
        if (c.contas < 2) {
            const ExecutedStatement* numero = db->FindLast(QStringLiteral("from norva_fin.conta_corrente where numero_conta = :numero_conta"));
            ASSERT_NE(numero, nullptr);
            EXPECT_EQ(numero->Param(QStringLiteral("NUMERO_CONTA")).ToDouble(), 4455.0) << "the number as a number";
        }
    }
}

// The active flag is not on the customer: customer 101 leads to entity 70, and the entity's ATIVA
// decides. Name and tax number are checked in both passes, so they must be filled before the
// refusal raises EAbort. The assignor is set only for an active customer, and reads 0 otherwise.
TEST_F(CamposTitulo, AnInactiveCustomerIsRefusedWithItsNameShownAndAnActiveOneBecomesTheAssignor)
{
    db->OnContaining(QStringLiteral("select razao_social from norva_fin.cliente where codigo_cliente = :1")).Returns({"RAZAO_SOCIAL"}, {{"ACME"}});
    db->OnContaining(QStringLiteral("select id_entidade from norva_fin.cliente where codigo_cliente = :1")).Returns({"ID_ENTIDADE"}, {{70.0}});
    db->OnContaining(QStringLiteral("select cgc from norva_fin.cliente where codigo_cliente = :codigo_cliente")).Returns({"CGC"}, {{"12345678000199"}});
    for (double ativa : {0.0, 1.0}) {
        SCOPED_TRACE(ativa);
        db->OnContaining(QStringLiteral("from norva_ven.entidade")).Returns({"ATIVA"}, {{ativa}});
        if (ativa == 0) dialogs.Expect(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        Mostra([&](TF& d, TQuery& t) {
            t.FieldValues(QStringLiteral("CODIGO_CLIENTE"), 101.0);
            d.DBEdit2->Text(QStringLiteral("101"));
            if (ativa == 0)
                EXPECT_THROW(d.DBEdit2Exit(d.DBEdit2), EAbort);
            else
                d.DBEdit2Exit(d.DBEdit2);
            EXPECT_EQ(t.FieldByName("RAZAO_SOCIAL_CLIENTE").AsString(), QStringLiteral("ACME"));
            EXPECT_EQ(d.Label32->Caption(), QStringLiteral("12345678000199"));
            EXPECT_EQ(t.FieldByName("CODIGO_CEDENTE").AsFloat(), ativa == 0 ? 0.0 : 101.0) << "a title without assignor takes its active customer";
            if (ativa == 1) EXPECT_EQ(t.FieldByName("RAZAO_SOCIAL_CEDENTE").AsString(), QStringLiteral("ACME"));
        });
    }
}

// With plano 0 the commitment alone is consulted, with plano 1 the commitment joined to its ledger
// account. No row means deactivated in both modes. A row with ATIVO 1 and TIPO_EMPENHO_FINANCEIRO
// 0 is active but not open to finance. In mode 1 an account with children is refused even when
// both flags are 1, as in the third case.
TEST_F(CamposTitulo, TheCommitmentExitRefusesByChartMode)
{
    struct Caso {
        int plano;
        ScriptRows linha; // possui_filho, ATIVO, TIPO_EMPENHO_FINANCEIRO
        const char* mensagem;
    };
    const Caso casos[] = {
        {0, {}, "Empenho Desativado!!"},
        {0, {{Variant(Null), 1.0, 0.0}}, "Empenho não ativado para Financeiro!!"},
        {1, {{1.0, 1.0, 1.0}}, "Não pode haver lançamentos para conta 15 porque ela não é do Ultimo Nível"},
        {1, {}, "Conta Contábil Desativada!!"},
        {1, {{0.0, 1.0, 0.0}}, "Conta Contábil não ativada para Financeiro!!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        const std::vector<Col> cols{Col("possui_filho", ftFloat), Col("ATIVO", ftFloat), Col("TIPO_EMPENHO_FINANCEIRO", ftFloat)};
        // Both statements get the same row on every pass, so the mode set on the window, and not
        // the script, decides which message comes up.
        db->OnContaining(QStringLiteral("from norva_ger.empenho e, norva_fis.conta_contabil cc")).Returns(cols, c.linha);
        db->OnContaining(QStringLiteral("select ativo, tipo_empenho_financeiro from norva_ger.empenho")).Returns(cols, c.linha);
        db->OnContaining(QStringLiteral("select descricao from norva_ger.empenho")).Returns({"DESCRICAO"}, {{"RECEITAS"}});
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        Mostra([&](TF& d, TQuery& t) {
            // Set inside the callback, once the window is open and just before the exit that reads
            // it.
            d.plano_contas_unificado = c.plano;
            t.FieldValues(QStringLiteral("CODIGO_EMPENHO"), 15.0);
            d.DBEdit3->Text(QStringLiteral("15"));
            // Unscripted statements are tolerated only around this exit and only in mode 1; the
            // setting is put back right after, so that anything else the window sends still needs
            // an answer.
            if (c.plano == 1) db->AllowUnmatched(true); // the ledger account's own check is tested with it
            EXPECT_THROW(d.DBEdit3Exit(d.DBEdit3), EAbort);
            db->AllowUnmatched(false);
            // The description must be on the row although the exit was refused, so the user can
            // see which commitment was turned down.
            EXPECT_EQ(t.FieldByName("DESCRICAO_EMPENHO").AsString(), QStringLiteral("RECEITAS"));
        });
    }
}

// The button's click is replaced by a counter, so no look-up opens. The key is pressed once with
// the button enabled and once disabled, and the total must be 1.
TEST_F(CamposTitulo, F3PressesOnlyAnEnabledLookUpButton)
{
    int cliques = 0;
    Mostra([&](TF& d, TQuery&) {
        d.b_cliente->OnClick = [&](TObject*) { ++cliques; };
        // 114 is the virtual key code of F3. The handler receives the key by reference and may
        // consume it, so it is set again before the second press.
        Word f3 = 114;
        d.b_cliente->Enabled(true);
        d.DBEdit2->OnKeyDown(d.DBEdit2, f3, TShiftState());
        d.b_cliente->Enabled(false);
        f3 = 114;
        d.DBEdit2->OnKeyDown(d.DBEdit2, f3, TShiftState());
    });
    EXPECT_EQ(cliques, 1);
}

// Currencies found on the receipts (i1, i2) come first and replace the configured ones. Without
// receipts the configured ones are shown, unless the international accounting flag is 1. The
// second configured currency is EU on every pass, yet the first case shows no line: without a
// first foreign currency the second is not shown either.
TEST_F(CamposTitulo, TheSummaryShowsTheSettledRowsTheConfigurationAndTheReceiptsAskFor)
{
    struct Caso {
        const char* nome;
        Variant e1, conta, i1, i2;
        bool linha1, linha2;
        const char* rotulo1;
        const char* rotulo2;
    };
    const Caso casos[] = {
        {"no foreign currency anywhere", Variant(Null), 0.0, Variant(Null), Variant(Null), false, false, "", ""},
        {"configured currencies", QStringLiteral("US$"), 0.0, Variant(Null), Variant(Null), true, true, "Liquidado (US$) ", "Liquidado (EU) "},
        {"received in one currency", QStringLiteral("US$"), 1.0, QStringLiteral("GBP"), Variant(Null), true, false, "Liquidado (GBP) ", ""},
        {"international accounting, no receipt", QStringLiteral("US$"), 1.0, Variant(Null), Variant(Null), false, false, "", ""},
        {"received in two currencies", QStringLiteral("US$"), 0.0, QStringLiteral("GBP"), QStringLiteral("US$"), true, true, "Liquidado (GBP) ",
         "Liquidado (US$) "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db->OnContaining(QStringLiteral("cifra_internacional1"))
            .Returns({Col("cifra_nacional", ftString, 5), Col("cifra_estrangeira1", ftString, 5), Col("cifra_estrangeira2", ftString, 5),
                      Col("CONTA_MOEDA_INTERNACIONAL", ftFloat), Col("cifra_internacional1", ftString, 5), Col("cifra_internacional2", ftString, 5)},
                     {{QStringLiteral("R$"), c.e1, QStringLiteral("EU"), c.conta, c.i1, c.i2}});
        Mostra([&](TF& d, TQuery&) {
            EXPECT_EQ(d.lbLiquidadoEstrangeira1->Visible(), c.linha1);
            EXPECT_EQ(d.lbLiquidadoEstrangeira2->Visible(), c.linha2);
            if (c.linha1) EXPECT_EQ(d.lbLiquidadoEstrangeira1->Caption(), QString::fromUtf8(c.rotulo1));
            if (c.linha2) EXPECT_EQ(d.lbLiquidadoEstrangeira2->Caption(), QString::fromUtf8(c.rotulo2));
            EXPECT_EQ(d.lbMoedaNacional->Caption(), QStringLiteral("Moeda Nacional (R$) "));
            EXPECT_FALSE(d.pnlMoedaEstrangeira->Visible()) << "a title in national currency shows only the national column";
        });
        // The detail form outlives its closing, so a symbol left in the caption would carry over
        // to the next title. The plain caption must be back after each pass.
        EXPECT_EQ(tela->F_Titulo_Receber_Novo_Detalhe->lbMoedaNacional->Caption(), QStringLiteral("Moeda Nacional")) << "closing gives it back";
    }
}

// The holder is chosen in order: an associated company, then a bank, then a factoring. In the
// first case bank 1 and factoring 5 are both filled and the bank wins; in the third, associated
// company 2 leaves both marks off although both are filled.
TEST_F(CamposTitulo, ABordereauIsMarkedAsTheBanksOrAFactoringsUnlessAnAssociatedCompanyHoldsIt)
{
    struct Caso {
        Variant coligada, banco, factoring;
        bool marcaBanco, marcaFactoring;
    };
    const Caso casos[] = {
        {Variant(Null), 1.0, 5.0, true, false},
        {Variant(Null), Variant(Null), 5.0, false, true},
        {2.0, 1.0, 5.0, false, false},
        {Variant(Null), Variant(Null), Variant(Null), false, false},
    };
    // The title has to carry a bordereau number for the tab to appear; 40 matches the row scripted
    // for Q_Bordero.
    titulo[QStringLiteral("SEQUENCIAL_BORDERO")] = 40.0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(titulo_receber::Numero(c.coligada) * 100 + titulo_receber::Numero(c.banco) * 10 + titulo_receber::Numero(c.factoring));
        db->OnDataSet(QStringLiteral("Q_Bordero"))
            .Returns({Col("SEQUENCIAL_BORDERO", ftFloat), Col("CODIGO_EMPRESA_COLIGADA", ftFloat), Col("CODIGO_BANCO", ftFloat),
                      Col("CODIGO_FACTORING", ftFloat), Col("VALOR_LIQUIDO", ftFloat)},
                     {{40.0, c.coligada, c.banco, c.factoring, 1234.5}});
        Mostra([&](TF& d, TQuery&) {
            EXPECT_TRUE(d.TabSheet4->TabVisible());
            EXPECT_EQ(d.rbBanco->Checked(), c.marcaBanco);
            EXPECT_EQ(d.rbFactoring->Checked(), c.marcaFactoring);
            EXPECT_EQ(d.Q_Bordero.FieldByName(QStringLiteral("VALOR_LIQUIDO")).DisplayText(), QStringLiteral("1.234,50"));
        });
    }
}

// The paths are P to N (sent), R to P and A to P (back to editing). N is refused while the request
// is pending, and a settled title is refused even in state P. A refusal shows its message and
// raises EAbort; a question answered Yes writes exactly one statement.
TEST_F(CamposTitulo, TheApprovalRequestMovesAHandKeyedTitleBetweenItsStates)
{
    struct Caso {
        const char* situacao;
        Variant baixa;
        const char* mensagem;   // refusal or question
        bool pergunta;          // a question (answered Yes), not a refusal
        const char* nova;       // situation written, "" none
        TColor cor;             // panel colour before
    };
    const Caso casos[] = {
        {"P", Variant(Null), "Deseja Enviar para Aprovação o Título à Receber?", true, "N", TColor(RGB(43, 120, 228))},
        {"R", Variant(Null), "Deseja Retornar para Edição o Título à Receber?", true, "P", clRed},
        {"A", Variant(Null), "Título a Receber já Aprovado! Deseja Deseja remover a aprovação?", true, "P", TColor(RGB(0, 158, 15))},
        {"N", Variant(Null),
         "Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de Aprovação para Reabrir e realizar novas "
         "alterações!.",
         false, "", clYellow},
        {"P", Variant(TDateTime(46000.0)), "Operação não permitida! O Título já foi baixado.", false, "", TColor(RGB(43, 120, 228))},
    };
    // This parameter together with MANUAL 1 on the title is what these tests set up to have the
    // approval button, whose visibility is asserted before it is clicked.
    script.parametros[QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS")] = 1.0;
    titulo[QStringLiteral("MANUAL")] = 1.0;
    db->OnContaining(QStringLiteral("set t.situacao_aprovacao = :situacao_aprovacao")).Affects(1);
    {
        // The sheet's row: every column the sheet prints, the file name last.
        std::vector<Col> cols;
        std::vector<Variant> linha;
        for (const char* c : {"chave", "valor", "multa", "mora_diaria", "desconto", "abatimento", "valor_atualizado"}) {
            cols.push_back(Col(c, ftFloat));
            linha.push_back(501.0);
        }
        for (const char* c : {"data_emissao", "data_vencimento_original", "data_vencimento", "data_desconto"}) {
            cols.push_back(Col(c, ftDateTime));
            linha.push_back(Variant(EncodeDate(2025, 1, 10)));
        }
        for (const char* c : {"numero_titulo", "razao_social_empresa_origem", "razao_social_empresa", "descricao_especie_titulo",
                              "razao_social_cliente", "razao_social_emitente", "razao_social_representante", "descricao_empenho", "nome_banco",
                              "nome_conta_corrente", "descricao_indice", "cifra_moeda_nacional", "criacao", "observacao"}) {
            cols.push_back(Col(c, ftString, 60));
            linha.push_back(QStringLiteral("M-1"));
        }
        cols.push_back(Col("arquivo", ftString, 40));
        linha.push_back(QStringLiteral("TR501_01012025_101010"));
        db->OnDataSet(QStringLiteral("Q_RelatorioTituloReceber")).Returns(cols, {linha});
    }
    db->OnContaining(QStringLiteral("select logotipo from norva_fis.empresa")).ReturnsNothing({Col("LOGOTIPO", ftBlob)});
    db->OnContaining(QStringLiteral("update norva_fin.titulo_receber_anexo")).Affects(1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + (c.baixa.IsNull() ? "" : " settled"));
        titulo[QStringLiteral("SITUACAO_APROVACAO")] = QString::fromLatin1(c.situacao);
        titulo[QStringLiteral("DATA_BAIXA")] = c.baixa;
        // Statements pile up in db over the passes, so the count before the click is kept and only
        // the difference is compared: 1 when a new situation is written, 0 for a refusal.
        const size_t antes = db->FindAll(QStringLiteral("set t.situacao_aprovacao")).size();
        if (c.pergunta)
            dialogs.Expect(QString::fromUtf8(c.mensagem), mrYes);
        else
            dialogs.Expect(QString::fromUtf8(c.mensagem));
        Mostra([&](TF& d, TQuery& t) {
            ASSERT_TRUE(d.B_EnviarAprovacao->Visible());
            EXPECT_EQ(d.pnlSituacaoAprovacao->Color(), c.cor);
            EXPECT_EQ(d.lbUsuariosAprovacao->Caption(), QLatin1String(c.situacao) == QLatin1String("R") ? QStringLiteral("Reprovação")
                                                                                                      : QStringLiteral("Aprovação"));
            if (c.pergunta)
                d.B_EnviarAprovacaoClick(d.B_EnviarAprovacao);
            else
                EXPECT_THROW(d.B_EnviarAprovacaoClick(d.B_EnviarAprovacao), EAbort);
            // A refusal ends here, since no situation was written and there is nothing more to
            // compare on the window.
            if (!*c.nova) return;
            EXPECT_EQ(t.FieldByName("SITUACAO_APROVACAO").AsString(), QString::fromLatin1(c.nova)) << "the row follows without a reload";
            const bool enviado = QLatin1String(c.nova) == QLatin1String("N");
            EXPECT_EQ(t.FieldByName("DESCRICAO_SITUACAO_APROVACAO").AsString(),
                      enviado ? QStringLiteral("Aguardando Aprovação") : QStringLiteral("Pendente"));
            EXPECT_EQ(d.B_EnviarAprovacao->Caption(), enviado ? QStringLiteral("Retornar Edição") : QStringLiteral("Enviar Aprovação"));
            EXPECT_EQ(d.DBEdit1->ReadOnly(), enviado) << "sent titles lock, returned ones unlock";
            EXPECT_EQ(d.pnlSituacaoAprovacao->Color(), enviado ? clYellow : TColor(RGB(43, 120, 228)));
        });
        // The statement is checked after the window has closed with the changes discarded: it must
        // carry the new situation, a null approving user and its own commit, so the answer No to
        // saving does not undo it.
        const auto blocos = db->FindAll(QStringLiteral("set t.situacao_aprovacao"));
        ASSERT_EQ(blocos.size() - antes, *c.nova ? 1u : 0u);
        if (*c.nova) {
            EXPECT_EQ(blocos.back()->Param(QStringLiteral("SITUACAO_APROVACAO")).ToString(), QString::fromLatin1(c.nova));
            EXPECT_TRUE(blocos.back()->Param(QStringLiteral("USUARIO_APROVACAO")).IsNull());
            EXPECT_TRUE(blocos.back()->Committed());
        }
        // A sent title's sheet is stored with it; taking back stores nothing.
        const ExecutedStatement* anexo = db->FindLast(QStringLiteral("update norva_fin.titulo_receber_anexo"));
        if (QLatin1String(c.nova) == QLatin1String("N")) {
            ASSERT_NE(anexo, nullptr);
            // The stored name is the sheet's "arquivo" column with .PDF added, and the content
            // must begin with the PDF signature, which shows that a real document was produced and
            // not an empty value.
            EXPECT_EQ(anexo->Param(QStringLiteral("NOME_RELATORIO")).ToString(), QStringLiteral("TR501_01012025_101010.PDF"));
            EXPECT_TRUE(anexo->Param(QStringLiteral("RELATORIO_APROVACAO")).ToBytes().startsWith("%PDF"));
        }
    }
    // Only the first of the five cases ends in N, so one stored sheet in total proves that neither
    // the returns to editing nor the refusals store one.
    EXPECT_EQ(db->FindAll(QStringLiteral("update norva_fin.titulo_receber_anexo")).size(), 1u);
}

// The situation is written and committed before the sheet is built, so a failing sheet query
// cannot take it back. The click must report the error in a message and let no exception out; the
// button's caption changes only when the whole sending succeeds.
TEST_F(CamposTitulo, AFailedSheetIsReportedAndTheCommittedSituationStays)
{
    script.parametros[QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS")] = 1.0;
    titulo[QStringLiteral("MANUAL")] = 1.0;
    titulo[QStringLiteral("SITUACAO_APROVACAO")] = QStringLiteral("P");
    db->OnContaining(QStringLiteral("set t.situacao_aprovacao = :situacao_aprovacao")).Affects(1);
    db->OnDataSet(QStringLiteral("Q_RelatorioTituloReceber")).Fails(QStringLiteral("ORA-00942: table or view does not exist"));
    dialogs.Expect(QStringLiteral("Deseja Enviar para Aprovação o Título à Receber?"), mrYes);
    dialogs.Expect(QStringLiteral("Falha ao enviar o Título à Receber para Aprovação. Erro: ORA-00942: table or view does not exist"));
    Mostra([&](TF& d, TQuery&) {
        d.B_EnviarAprovacaoClick(d.B_EnviarAprovacao);
        EXPECT_EQ(d.B_EnviarAprovacao->Caption(), QStringLiteral("Enviar Aprovação")) << "the window keeps the state it had";
    });
    const ExecutedStatement* bloco = db->Find(QStringLiteral("set t.situacao_aprovacao"));
    ASSERT_NE(bloco, nullptr);
    EXPECT_TRUE(bloco->Committed()) << "the block committed by itself";
}

// Answering No differs from a refusal: the click returns normally, with no EAbort, and no
// statement is sent. The search covers the whole test, so a null result means none was sent at any
// time.
TEST_F(CamposTitulo, AnApprovalKeptAtTheQuestionChangesNothing)
{
    script.parametros[QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS")] = 1.0;
    titulo[QStringLiteral("MANUAL")] = 1.0;
    titulo[QStringLiteral("SITUACAO_APROVACAO")] = QStringLiteral("A");
    dialogs.Expect(QStringLiteral("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?"), mrNo);
    Mostra([&](TF& d, TQuery& t) {
        d.B_EnviarAprovacaoClick(d.B_EnviarAprovacao);
        EXPECT_EQ(t.FieldByName("SITUACAO_APROVACAO").AsString(), QStringLiteral("A"));
    });
    EXPECT_EQ(db->Find(QStringLiteral("set t.situacao_aprovacao")), nullptr);
}

// Deletion is allowed when the user wrote the comment and own deletion is on, or when the user is
// a listed collector and deletion of others' comments is on. Changing a comment follows a stricter
// rule: only the author may, so in the third case the collector may delete the comment but is
// refused the change.
TEST_F(CamposTitulo, ACommentIsDeletedByItsAuthorOrByAListedCollectorWhenTheParametersAllow)
{
    struct Caso {
        double proprio, outros;
        bool listado, doUsuario, pode;
    };
    const Caso casos[] = {
        {1, 0, false, true, true},   // own comment, own deletion allowed
        {1, 0, false, false, false}, // another's comment needs the collectors' right
        {0, 1, true, false, true},   // a listed collector deletes any comment
        {0, 1, false, false, false}, // the right alone is not enough
        {0, 0, true, true, false},   // neither right: no comment goes
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.proprio) * 1000 + int(c.outros) * 100 + c.listado * 10 + c.doUsuario);
        // Being listed is expressed by USUARIO_COBRANCA: filled for a listed collector, null
        // otherwise. The two permissions come in the same row.
        db->OnDataSet(QStringLiteral("QParametroVenda"))
            .Returns({Col("BO_PERMITE_USUARIO_EXCLUIR", ftFloat), Col("BO_PERMITE_OUTROS_EXCLUIR", ftFloat), Col("USUARIO_COBRANCA", ftString, 30)},
                     {{c.proprio, c.outros, c.listado ? Variant(QStringLiteral("NORVA")) : Variant(Null)}});
        Mostra([&](TF& d, TQuery&) {
            const QString usuario = UsuarioAtual();
            // Registered inside the callback, because the author is the current user read there,
            // and before the tab change, so the answer is in place when the comments are asked
            // for.
            db->OnDataSet(QStringLiteral("Q_Comentario"))
                .Returns({Col("ID_COMENTARIO_TITULO_RECEBER", ftFloat), Col("USUARIO", ftString, 30), Col("COMENTARIO", ftString, 200)},
                         {{1.0, c.doUsuario ? usuario : QStringLiteral("OUTRO"), QStringLiteral("ligou")}});
            d.PageControl1->ActivePage(d.TabSheet6);
            d.PageControl1Change(d.PageControl1);
            EXPECT_EQ(d.PodeExcluirComentario(), c.pode);
            const ExecutedStatement* p = db->FindLast(QStringLiteral("norva_ven.parametros_usuario_cobranca"));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->Param(QStringLiteral("USUARIO")).ToString(), usuario);
            // Only the refused deletion is clicked. The row count of 1 afterwards shows that the
            // message came instead of the deletion and not along with it.
            if (!c.pode) {
                dialogs.Expect(QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e Cobrança\" "
                                              "nos Parâmetros de Vendas!"));
                d.b_exclui_comentarioClick(nullptr);
                EXPECT_EQ(d.Q_Comentario.RecordCount(), 1) << "a refused deletion deletes nothing";
            }
            if (!c.doUsuario) {
                dialogs.Expect(QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"));
                d.b_Mod_ComentarioClick(nullptr);
            }
        });
    }
}

// The check takes place when the row is posted: one lacking day or value disappears without an
// error. The running count is therefore 1 after the complete row and still 1 after each of the two
// incomplete ones.
TEST_F(CamposTitulo, AnObservationRowWithoutItsDayOrItsValueIsNotKept)
{
    db->OnDataSet(QStringLiteral("Q_Observacao"))
        .ReturnsNothing({Col("ID_TITULO_RECEBER_OBSERVACAO", ftFloat), Col("SEQUENCIAL_TITULO_RECEBER", ftFloat), Col("DIA", ftString, 20),
                         Col("N_NOTA", ftString, 20), Col("SERIE", ftString, 20), Col("VALOR", ftString, 20)});
    Mostra([&](TF& d, TQuery&) {
        struct Linha {
            const char* dia;
            const char* valor;
            bool fica;
        };
        int esperadas = 0;
        for (const Linha& l : {Linha{"10", "12,50", true}, Linha{"", "3", false}, Linha{"11", "", false}}) {
            SCOPED_TRACE(std::string(l.dia) + "/" + l.valor);
            d.b_add_pagarClick(nullptr);
            // A new row already has the title's key and its own identifier before anything is
            // typed, so neither can be what makes a row count as filled.
            EXPECT_EQ(d.Q_Observacao.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat(), 501.0);
            EXPECT_FALSE(d.Q_Observacao.FieldByName("ID_TITULO_RECEBER_OBSERVACAO").IsNull());
            // An empty text in the case means the column is not touched at all, so the row is
            // posted with the field as the insertion left it.
            if (*l.dia) d.Q_Observacao.FieldValues(QStringLiteral("DIA"), QString::fromLatin1(l.dia));
            if (*l.valor) d.Q_Observacao.FieldValues(QStringLiteral("VALOR"), QString::fromLatin1(l.valor));
            d.Q_Observacao.Post();
            esperadas += l.fica;
            EXPECT_EQ(d.Q_Observacao.RecordCount(), esperadas);
        }
    });
}
