// The charging instructions on the embedded demo database: every statement prepares, a
// search lists open titles, two marked titles get one instruction each in one
// confirmation, and the return mode writes inside the wizard's transaction.
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/U_Instrucao_Titulo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "support/SalvaTela.h"
#include <gtest/gtest.h>

namespace {

// The cases rest on this seed. Titles INS-1 (8701, value 100) and INS-2 (8702, value 250) are open
// and belong to order 555, while INS-3 (8703) is settled and has no order. Instruction 9 takes a
// numeric complement and instruction 12 takes none. A changed value here shifts expected totals
// such as 350,00 and the presets below.
class InstrucaoEmbutida : public DemoEmbutidoTest {
protected:
    // Scripts the modal forms by class name. A handler has to be registered before the click that
    // opens its form, because the form runs inside that click.
    ModalScript modal;

    // Runs before a test builds its screen, so the rows are there when the opening statement first
    // reads them. A derived fixture that overrides this has to call it first.
    void SetUp() override
    {
        // Due dates are counted from SYSDATE, so the open titles stay ten and twenty days ahead
        // whenever the tests run. INS-3 shares the number prefix and the client of the others; its
        // DATA_BAIXA is what should keep it out of a search for "INS".
        for (const char* sql : {
                 "INSERT INTO NORVA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO,"
                 " TIPO_COMPLEMENTO, COMPLEMENTO, GERA_REMESSA, VISIVEL_TITULO_RECEBER, ATUALIZA_TITULO)"
                 " VALUES (9, 'ABATIMENTO', 'A', 'N', 1, 1, 1, 1)",
                 "INSERT INTO NORVA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO,"
                 " TIPO_COMPLEMENTO, COMPLEMENTO, GERA_REMESSA, VISIVEL_TITULO_RECEBER, ATUALIZA_TITULO)"
                 " VALUES (12, 'PROTESTAR', 'P', 'V', 0, 1, 1, 0)",
                 "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
                 " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, NUMERO_TITULO_BANCO, DESCRICAO_TITULO, CODIGO_ESPECIE, ORIGEM)"
                 " VALUES (8701, 1, 1, 101, 'INS-1', 100, TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) + 10, '0001', 'CLIENTE UM', 'DM', 'F')",
                 "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
                 " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, NUMERO_TITULO_BANCO, DESCRICAO_TITULO, CODIGO_ESPECIE, ORIGEM)"
                 " VALUES (8702, 1, 1, 101, 'INS-2', 250, TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) + 20, '0002', 'CLIENTE UM', 'DM', 'F')",
                 "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
                 " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, DATA_BAIXA, DESCRICAO_TITULO, CODIGO_ESPECIE, ORIGEM)"
                 " VALUES (8703, 1, 1, 101, 'INS-3', 70, TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) - 1, TRUNC(SYSDATE), 'CLIENTE UM', 'DM', 'F')",
                 "INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (8701, 555)",
                 "INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (8702, 555)",
             })
            demo.Executa(QString::fromLatin1(sql));
    }
    // Searches the titles whose number starts with "INS".
    static void PesquisaIns(TF_Instrucao_Titulo& tela)
    {
        // Field and operator are picked by their captions, so a new order of the combo items does
        // not break the search, but a renamed caption does.
        tela.cbCampo->ItemIndex(tela.cbCampo->Items().IndexOf(QStringLiteral("Numero")));
        tela.cbOperador->ItemIndex(tela.cbOperador->Items().IndexOf(QStringLiteral("Iniciado")));
        // The word is typed in lower case while the stored numbers are upper case, so each use of
        // this helper also checks that the search ignores case.
        tela.Word_Search->Text(QStringLiteral("ins"));
        tela.B_Pesquisa->Click();
    }
    // Reads one column from the first row to the last in the dataset's own order, so a comparison
    // with the result checks order as well as content. It leaves the cursor at the end: a test
    // that then acts on the current row must call First, Last or Locate before it.
    static QStringList Numeros(TDataSet& ds, const char* campo)
    {
        QStringList n;
        for (ds.First(); !ds.Eof(); ds.Next()) n << ds.FieldByName(QString::fromLatin1(campo)).AsString();
        return n;
    }
    // Marks the listed titles, then adds them with the same complement. The instruction must
    // already be entered and looked up, because the dialog opens for the instruction the screen
    // holds at the click.
    void MarcaTodosEAdiciona(TF_Instrucao_Titulo& tela, const char* complemento)
    {
        tela.b_selecionar->Click();
        modal.On(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [complemento](TForm& f) {
            auto& d = static_cast<TF_Instrucao_Titulo_Detalhe&>(f);
            // The complement goes in through the focused edit as typed text, unlike the tests that
            // assign Text directly, so this path also covers the control's handling of input such
            // as the decimal comma in "12,5".
            d.DBEdit2->SetFocus();
            SendText(d.DBEdit2, QString::fromLatin1(complemento));
            EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("instrucao_titulo_detalhe.png")));
            d.B_OK->Click();
            // The handler has already pressed B_OK, so it returns mrNone and leaves the result to
            // the button. Handlers that want the dialog dismissed return mrCancel instead.
            return mrNone;
        });
        tela.b_adiciona->Click();
    }
};

// The return as the goods-return wizard hands it over: an integral return of type 0.
// A return the tests change case by case.
struct TDevolucaoAjustavel : IDadosDevolucao {
    // These defaults describe the integral case, and a test changes just the fields its case is
    // about. The screen reads them through the interface when it acts, so a change made after it
    // is shown still counts.
    int tipo = tdDevolucao, opcao = orIntegral;
    bool quebra = false;
    // The integral preset is totalDesconto2 plus icmsSt, here 25 + 5 = 30, which fits within the
    // 100 open on INS-1. totalGeral is 300, well above that title's value, so a preset taken from
    // it is easy to tell apart.
    double distribuicao = 0, totalGeral = 300, totalDesconto = 30, totalDesconto2 = 25, icmsSt = 5, sobrepreco = 0;
    QString composicao = QStringLiteral("N");
    int TipoDevolucao() const override { return tipo; }
    int OpcaoRestituicao() const override { return opcao; }
    bool QuebraPeso() const override { return quebra; }
    double IndicadorDistribuicao() const override { return distribuicao; }
    // Must equal the SEQUENCIAL_PEDIDO that the base fixture links to titles 8701 and 8702; with
    // another number the return's title list would be empty.
    double SequencialPedido() const override { return 555; }
    double IdDevolucaoPedido() const override { return 77; }
    double TOTAL_GERAL() const override { return totalGeral; }
    double TOTAL_DESCONTO() const override { return totalDesconto; }
    double TOTAL_DESCONTO_2() const override { return totalDesconto2; }
    double TOTAL_VALOR_ICMS_ST() const override { return icmsSt; }
    double DESCONTO_SOBREPRECO() const override { return sobrepreco; }
    QString COMPOSICAO() const override { return composicao; }
    Variant CODIGO_INSTRUCAO_INTEGRAL() const override { return 9.0; }
};


// What the goods-return wizard does before showing the screen in return mode:
// the titles of its order, the return's data and the integral instruction.
void PreparaDevolucao(TF_Instrucao_Titulo& tela, IDadosDevolucao& dados)
{
    // The mode, the data and the statement are set before Show. The screen keeps the address of
    // dados, so the caller's object has to outlive the screen.
    tela.devolucao = true;
    tela.dadosDevolucao = &dados;
    // The quoted aliases are part of the contract: the tests read "Numero" by that name.
    // ABATIMENTO and VALOR_ABERTO carry the amounts that limit a preset complement, and NVL turns
    // a missing rebate into zero so that it can be subtracted.
    tela.Q_Titulo.SQL.Text(QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.CODIGO_EMPRESA \"Codigo Empresa\",\n"
        " T.CODIGO_ESPECIE \"Especie\", T.DESCRICAO_TITULO \"Favorecido\", T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\",\n"
        " NVL(T.ABATIMENTO, 0) ABATIMENTO, T.NUMERO_TITULO_BANCO,\n"
        " NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO\n"
        " FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
        " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
        " AND T.DATA_BAIXA IS NULL"));
    // The parameter exists once the text that names it has been assigned, so this line has to
    // follow the statement.
    tela.Q_Titulo.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(dados.SequencialPedido());
    // Assigning the code does not run the exit handler, so the description label is not looked up
    // here; a test that cares about it sets the caption itself.
    tela.edInstrucao->Text(QStringLiteral("9"));
}
} // namespace

TEST_F(InstrucaoEmbutida, EveryStatementPreparesOnTheStandIn)
{
    QStringList problemas;
    // Collects the problems under the statement's name instead of stopping at the first, so one
    // run reports every statement that fails to prepare.
    const auto confere = [&](const QString& nome, const QString& sql) {
        for (const QString& x : demo.Conexao->Check(sql)) problemas << nome + QStringLiteral(": ") + x;
    };
    // The three functions are listed by address in one braced list, which compiles only while they
    // share a signature. Each returns pairs of name and SQL text.
    for (auto lista : {&TF_Instrucao_Titulo::Instrucoes, &TF_Instrucao_Titulo_Detalhe::Instrucoes, &TF_Titulo_Receber_Novo_Detalhe::InstrucoesTitulo})
        for (const auto& [nome, sql] : lista()) confere(nome, sql);
    // These last statements live in the components of the detail form, not in a list, so the form
    // that creates it has to be built before they can be read.
    TF_Titulo_Receber_Novo lista(nullptr);
    TF_Titulo_Receber_Novo_Detalhe& d = *lista.F_Titulo_Receber_Novo_Detalhe;
    confere(QStringLiteral("Q_Instrucao"), d.Q_Instrucao.SQL.Text());
    // The update component holds a separate statement for modify, insert and delete, and each can
    // fail to prepare on its own.
    for (TUpdateKind k : {ukModify, ukInsert, ukDelete}) confere(QStringLiteral("Upd_Instrucao"), d.Upd_Instrucao.SQL(k).Text());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n")).toStdString();
}

TEST_F(InstrucaoEmbutida, TwoMarkedTitlesGetOneInstructionEachInOneConfirmation)
{
    F_Instrucao_Titulo = new TF_Instrucao_Titulo(nullptr);
    // The unique_ptr owns the form; the global is a second pointer to the same object and must not
    // be deleted as well.
    std::unique_ptr<TF_Instrucao_Titulo> dono(F_Instrucao_Titulo);
    TF_Instrucao_Titulo& tela = *dono;
    tela.Show();
    PesquisaIns(tela);
    EXPECT_EQ(Numeros(tela.Q_Titulo, "Numero"), (QStringList{QStringLiteral("INS-1"), QStringLiteral("INS-2")})) << "settled titles stay out";
    tela.edInstrucao->Text(QStringLiteral("9"));
    // The text is set from code and focus never leaves the field, so the exit handler is called by
    // hand. It is the step that looks the code up and fills the label.
    tela.edInstrucaoExit(tela.edInstrucao);
    EXPECT_EQ(tela.lbInstrucao->Caption(), QStringLiteral("ABATIMENTO"));
    EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("instrucao_titulo_pesquisa.png")));
    MarcaTodosEAdiciona(tela, "12,5");
    EXPECT_EQ(Numeros(tela.Q_Instrucao, "NUMERO_TITULO"), (QStringList{QStringLiteral("INS-1"), QStringLiteral("INS-2")}));
    EXPECT_EQ(Numeros(tela.Q_Instrucao, "COMPLEMENTO"), (QStringList{QStringLiteral("12,5"), QStringLiteral("12,5")}));
    EXPECT_TRUE(tela.Q_Titulo.IsEmpty()) << "listed titles leave the title list";
    // The total adds the values of the listed titles, 100 + 250, and not their complements, which
    // would give 25,00.
    EXPECT_EQ(tela.lbTotal->Caption(), QStringLiteral("350,00"));
    tela.Q_Instrucao.First();
    EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("instrucao_titulo.png")));
    // Announced before the call, because the message appears while the confirmation is still
    // running.
    dialogs.Expect(QStringLiteral("Operação confirmada !"));
    tela.b_confirmarClick(nullptr);
    // One row for each title, with the complement stored as the text that was typed, comma
    // included.
    EXPECT_EQ(demo.Valores("SELECT SEQUENCIAL_TITULO_RECEBER || ':' || CODIGO_INSTRUCAO_COBRANCA || ':' || COMPLEMENTO FROM NORVA_FIN.INSTRUCAO_TITULO"
                           " ORDER BY SEQUENCIAL_TITULO_RECEBER"),
              (QStringList{QStringLiteral("8701:9:12,5"), QStringLiteral("8702:9:12,5")}));
    // Outside return mode the screen ends its own transaction. The return test further down checks
    // the opposite.
    EXPECT_FALSE(demo.Banco().InTransaction());
    EXPECT_TRUE(tela.Q_Instrucao.IsEmpty());
    // With the list empty there is nothing left to confirm, so a second click cannot write the
    // same instructions again.
    EXPECT_FALSE(tela.b_confirmar->Enabled());
}

TEST_F(InstrucaoEmbutida, ReturnModeWritesInsideTheWizardsTransactionAndInstructedTitlesLeave)
{
    // Both integral codes are set to 9, the one for electronic collection and the one for deposit,
    // so the instruction stays 9 whichever kind of species is looked up.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.PARAMETROS SET CODIGO_INSTRUCAO_INTEGRAL = 9, INSTRUCAO_INTEGRAL_DEPOSITO = 9"));
    // Declared before the owner of the screen, so it is destroyed after it and the pointer held by
    // the screen stays valid to the end.
    TDevolucaoAjustavel devolucao;
    F_Instrucao_Titulo = new TF_Instrucao_Titulo(nullptr);
    std::unique_ptr<TF_Instrucao_Titulo> dono(F_Instrucao_Titulo);
    TF_Instrucao_Titulo& tela = *dono;
    PreparaDevolucao(tela, devolucao);
    tela.lbInstrucao->Caption(QStringLiteral("ABATIMENTO"));
    TDatabase& db = demo.Banco();
    // The test plays the wizard's part and opens the transaction before the screen is shown;
    // whatever the screen writes then belongs to it.
    db.StartTransaction();
    tela.Show();
    // INS-1 and INS-2 come through their link to order 555. INS-3 has no such link and is settled
    // besides.
    EXPECT_EQ(tela.Q_Titulo.RecordCount(), 2);
    modal.On(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [](TForm& f) {
        auto& d = static_cast<TF_Instrucao_Titulo_Detalhe&>(f);
        EXPECT_EQ(d.DBEdit2->Text(), QStringLiteral("30,00")) << "the integral preset: discount plus ST";
        d.B_OK->Click();
        return mrNone;
    });
    // Nothing has been marked, so the click adds the current title alone. That is why 8701 is
    // instructed and INS-2 is still listed afterwards.
    tela.b_adiciona->Click();
    dialogs.Expect(QStringLiteral("Operação confirmada !"));
    tela.b_confirmarClick(nullptr);
    EXPECT_TRUE(db.InTransaction()) << "the screen leaves the wizard's transaction open";
    // The key of the instructed title, and no other, is in CLAUSULA_IN by the time the
    // confirmation ends.
    EXPECT_EQ(demo.Valores("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 5"), QStringList{QStringLiteral("8701")});
    EXPECT_EQ(Numeros(tela.Q_Titulo, "Numero"), QStringList{QStringLiteral("INS-2")}) << "the instructed title left the list";
    EXPECT_EQ(tela.edInstrucao->Text(), QStringLiteral("9"));
    EXPECT_EQ(tela.lbInstrucao->Caption(), QString()) << "its label is cleared with the others";
    // This is the proof that the screen did not commit: a commit inside the confirmation would
    // have put the instruction beyond the reach of this rollback.
    db.Rollback();
    EXPECT_TRUE(demo.Valores("SELECT SEQUENCIAL_INSTRUCAO_RECEBER FROM NORVA_FIN.INSTRUCAO_TITULO").isEmpty())
        << "the wizard's rollback undoes the instructions";
}

namespace {

// Opens the screen in return mode for every test and keeps the return as a member, so one open
// screen can be taken through many returns by changing that member.
class InstrucaoDevolucaoEmbutida : public InstrucaoEmbutida {
protected:
    // Must stay declared above dono. Members are destroyed in reverse order, so the screen goes
    // first and never holds a pointer to a destroyed return.
    TDevolucaoAjustavel devolucao;
    std::unique_ptr<TF_Instrucao_Titulo> dono;

    void SetUp() override
    {
        InstrucaoEmbutida::SetUp();
        // The eight codes from 101 to 108 all differ, so the number that ends up in edInstrucao
        // tells exactly which parameter column was chosen. Species 60 is collected electronically
        // and 61 is not, which selects between the two columns of a pair.
        for (const char* sql : {
                 "INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, CODIGO_INSTRUCAO_PARCIAL, CODIGO_INSTRUCAO_INTEGRAL, INSTRUCAO_PARCIAL_DEPOSITO,"
                 " INSTRUCAO_INTEGRAL_DEPOSITO, CLASSIFICACAO_SEM_ENVIO, CLASSIFICACAO_COM_ENVIO, DEVOLUCAO_OUTRA_VENDA_C_ENVIO,"
                 " DEVOLUCAO_OUTRA_VENDA_S_ENVIO) VALUES (1, 101, 102, 103, 104, 105, 106, 107, 108)",
                 "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, COBRANCA_ELETRONICA) VALUES (60, 'BOLETO', 'CA', 1)",
                 "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, COBRANCA_ELETRONICA) VALUES (61, 'DEPOSITO', 'CA', 0)",
             })
            demo.Executa(QString::fromLatin1(sql));
        // Comes after the inserts, so the parameters and species exist before the screen is built.
        // Show comes last because the mode and the statement must be in place by then.
        F_Instrucao_Titulo = new TF_Instrucao_Titulo(nullptr);
        dono.reset(F_Instrucao_Titulo);
        TF_Instrucao_Titulo& tela = *dono;
        PreparaDevolucao(tela, devolucao);
        tela.Show();
    }
    TF_Instrucao_Titulo& Tela() { return *dono; }
    void Especie(const char* especie)
    {
        // Choosing a species takes both steps: the text alone changes nothing else, and the exit
        // handler then replaces the instruction.
        Tela().edEspecie->Text(QString::fromLatin1(especie));
        Tela().edEspecieExit(Tela().edEspecie);
    }
    // What the detail dialog shows as the complement when the first title is added.
    QString Preset()
    {
        // Stays empty if the dialog never opens, which no expected preset matches, so a missing
        // dialog fails the calling test.
        QString visto;
        modal.On(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [&](TForm& f) {
            visto = static_cast<TF_Instrucao_Titulo_Detalhe&>(f).DBEdit2->Text();
            // Cancelling leaves the screen as it was, so Preset can be called again for the next
            // case without removing a listed title first.
            return mrCancel;
        });
        // The expected presets are those of title 8701, with its value of 100, so the cursor is
        // put back on the first row before each add.
        Tela().Q_Titulo.First();
        Tela().b_adiciona->Click();
        EXPECT_TRUE(Tela().Q_Instrucao.IsEmpty()) << "a cancelled dialog discards the row";
        return visto;
    }
};
} // namespace

TEST_F(InstrucaoDevolucaoEmbutida, TheSpeciesChoosesTheInstructionByTheReturnsChoices)
{
    struct Caso {
        int tipo, opcao;
        bool quebra;
        const char* especie;
        const char* instrucao;
    };
    // The order of the decisions shows in the rows. A weight break on a partial return gives 106
    // and not 101, so the break is looked at before the refund option. A partial refund on species
    // 61 gives 103, the deposit code. Type tdDevolucaoAbatimentoOutraVenda gives 107 or 108 by
    // species alone.
    const Caso casos[] = {
        {tdDevolucao, orParcial, true, "60", "106"},         // weight break: classification, with sending
        {tdDevolucao, orParcial, true, "61", "105"},         // and without
        {tdClassificacao, orIntegral, false, "60", "106"},
        {tdClassificacao, orIntegral, false, "61", "105"},
        {tdRefaturamento, orParcial, false, "60", "101"},
        {tdRefaturamento, orParcial, false, "61", "103"},
        {tdDevolucao, orIntegral, false, "60", "102"},
        {tdDevolucao, orIntegral, false, "61", "104"},
        {tdDevolucaoAbatimentoOutraVenda, orIntegral, false, "60", "107"}, // type 8 whatever the refund
        {tdDevolucaoAbatimentoOutraVenda, orParcial, false, "61", "108"},
        {tdBonificacao, orIntegral, false, "60", "9"},       // other types keep the instruction
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + "/" + std::to_string(c.opcao) + "/" + c.especie);
        devolucao.tipo = c.tipo;
        devolucao.opcao = c.opcao;
        devolucao.quebra = c.quebra;
        // Put back to 9 for every case. Without it the code left by the previous row would remain,
        // and the last row could not show that the instruction is kept.
        Tela().edInstrucao->Text(QStringLiteral("9"));
        Especie(c.especie);
        EXPECT_EQ(Tela().edInstrucao->Text(), QString::fromLatin1(c.instrucao));
    }
}

TEST_F(InstrucaoDevolucaoEmbutida, TheComplementIsPresetFromTheReturn)
{
    // The rebate matters to the distribution cases: the limit becomes 100 - 20 = 80, so a discount
    // of 70 passes unchanged and one of 90 is cut to 80.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET ABATIMENTO = 20 WHERE SEQUENCIAL_TITULO_RECEBER = 8701"));
    // The fixture has already shown the screen and fetched the titles, so the query is reopened to
    // pick up the new rebate.
    Tela().Q_Titulo.Close();
    Tela().Q_Titulo.Open();
    struct Caso {
        const char* nome;
        std::function<void(TDevolucaoAjustavel&)> ajusta;
        const char* esperado;
    };
    // Results are compared as text, so their form counts: the integral sum shows as "30,00" but
    // the open value as "100". In the second case 150 + 5 = 155 exceeds the open 100. The partial
    // total of 300 is not limited, although it is above the title's value.
    const Caso casos[] = {
        {"integral: discount plus ST within the open value", [](TDevolucaoAjustavel&) {}, "30,00"},
        {"integral above the open value: the open value", [](TDevolucaoAjustavel& d) { d.totalDesconto2 = 150; }, "100"},
        {"partial: the total", [](TDevolucaoAjustavel& d) { d.opcao = orParcial; }, "300"},
        {"bonus of a partial return: as integral", [](TDevolucaoAjustavel& d) { d.opcao = orParcial; d.tipo = tdBonificacao; }, "30,00"},
        {"distribution: the discount", [](TDevolucaoAjustavel& d) { d.distribuicao = 1; d.totalDesconto = 70; }, "70"},
        {"distribution past the value: value less rebate", [](TDevolucaoAjustavel& d) { d.distribuicao = 1; d.totalDesconto = 90; }, "80"},
        {"composition O: the overprice discount to the cent", [](TDevolucaoAjustavel& d) { d.composicao = QStringLiteral("O"); d.sobrepreco = 10.345; }, "10,35"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Starts each case from the defaults so that no adjustment leaks into the next. It assigns
        // into the same object, so the address the screen holds stays good.
        devolucao = TDevolucaoAjustavel{};
        c.ajusta(devolucao);
        EXPECT_EQ(Preset(), QString::fromLatin1(c.esperado));
    }
}

TEST_F(InstrucaoDevolucaoEmbutida, NoToTheClosingMismatchDeletesOnlyTheInstructionsThisScreenWrote)
{
    // Written by SQL and not through the screen, on the other title of the order. It counts in the
    // sum the screen compares, yet must survive the deletion.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA,"
                                " SEQUENCIAL_TITULO_RECEBER, COMPLEMENTO) VALUES (9999, 9, 8702, '5')"));
    modal.On(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [](TForm& f) {
        auto& d = static_cast<TF_Instrucao_Titulo_Detalhe&>(f);
        // Overwrites the preset of 30,00. With 10 here and 5 on the row inserted above, the sum is
        // 15,00 against a return of 30,00, which brings up the question on closing.
        d.DBEdit2->Text(QStringLiteral("10"));
        d.B_OK->Click();
        return mrNone;
    });
    Tela().Q_Titulo.First();
    Tela().b_adiciona->Click();
    dialogs.Expect(QStringLiteral("Operação confirmada !"));
    Tela().b_confirmarClick(nullptr);
    // Both rows must be there at this point, otherwise finding a single row after the answer would
    // prove nothing about the deletion.
    ASSERT_EQ(demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.INSTRUCAO_TITULO"), QStringList{QStringLiteral("2")});
    const QString pergunta = QStringLiteral("Valor da Instrução (R$ 15,00) não confere com o Valor Total da Devolução (R$ 30,00). Deseja Continuar!");
    dialogs.Expect(pergunta, mrNo);
    // Starts as true so that the false checked below must come from the handler. The second call
    // starts from that false, so its true is set by the handler too.
    bool fecha = true;
    Tela().FormCloseQuery(nullptr, fecha);
    EXPECT_FALSE(fecha) << "the screen stays open";
    EXPECT_EQ(demo.Valores("SELECT SEQUENCIAL_INSTRUCAO_RECEBER FROM NORVA_FIN.INSTRUCAO_TITULO"), QStringList{QStringLiteral("9999")})
        << "an instruction given before the screen was shown stays";
    // The new amount confirms what was deleted: 15,00 less this screen's 10 leaves the 5,00 of row
    // 9999. Answering yes accepts the mismatch and lets the screen close.
    dialogs.Expect(QStringLiteral("Valor da Instrução (R$ 5,00) não confere com o Valor Total da Devolução (R$ 30,00). Deseja Continuar!"), mrYes);
    Tela().FormCloseQuery(nullptr, fecha);
    EXPECT_TRUE(fecha);
}

TEST_F(InstrucaoEmbutida, TheOperatorsMatchTheWordOnTheChosenField)
{
    // One number begins with ABC and the other has it in the middle, so "Iniciado" and "Contendo"
    // give different lists for the same word.
    for (const char* sql : {"UPDATE NORVA_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'ABC-1' WHERE SEQUENCIAL_TITULO_RECEBER = 8701",
                            "UPDATE NORVA_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'XABC-2' WHERE SEQUENCIAL_TITULO_RECEBER = 8702"})
        demo.Executa(QString::fromLatin1(sql));
    TF_Instrucao_Titulo tela(nullptr);
    tela.Show();
    struct Caso {
        const char* operador;
        const char* palavra;
        QStringList esperado;
    };
    // "abc" finds ABC-1 by its start and also XABC-2 when contained; "-2" fits the end of the
    // second alone; "=" needs the whole number. The comparisons ignore case here as well.
    const Caso casos[] = {
        {"Iniciado", "abc", {QStringLiteral("ABC-1")}},
        {"Contendo", "abc", {QStringLiteral("ABC-1"), QStringLiteral("XABC-2")}},
        {"Finalizado", "-2", {QStringLiteral("XABC-2")}},
        {"=", "abc-1", {QStringLiteral("ABC-1")}},
        {"Iniciado", "x'; delete from x --", {}},   // the word is a bound value, never text of the statement
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.operador);
        tela.cbCampo->ItemIndex(tela.cbCampo->Items().IndexOf(QStringLiteral("Numero")));
        tela.cbOperador->ItemIndex(tela.cbOperador->Items().IndexOf(QString::fromLatin1(c.operador)));
        tela.Word_Search->Text(QString::fromLatin1(c.palavra));
        tela.B_Pesquisa->Click();
        EXPECT_EQ(Numeros(tela.Q_Titulo, "Numero"), c.esperado);
        // Looks for the word in upper case, the form in which it matches the stored numbers;
        // finding it would mean it had been pasted into the SQL.
        EXPECT_FALSE(tela.Q_Titulo.SQL.Text().contains(QString::fromLatin1(c.palavra).toUpper()));
    }
}

// Before any search the list shows the opening statement's titles: a title added then
// leaves that list, and removing it brings it back, with no statement around an empty text.
TEST_F(InstrucaoEmbutida, BeforeAnySearchAnAddedTitleLeavesTheOpeningList)
{
    TF_Instrucao_Titulo tela(nullptr);
    tela.Show();
    // The opening list may hold other titles of the demo database, so it is recorded here and
    // later lists are compared with this copy instead of a fixed one.
    const QStringList abertos = Numeros(tela.Q_Titulo, "Numero");
    ASSERT_TRUE(abertos.contains(QStringLiteral("INS-1"))) << abertos.join(QLatin1Char(',')).toStdString();
    // Instruction 12 takes no complement, so the dialog can be accepted as it opens.
    tela.edInstrucao->Text(QStringLiteral("12"));
    tela.edInstrucaoExit(tela.edInstrucao);
    modal.On(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [](TForm& f) {
        static_cast<TF_Instrucao_Titulo_Detalhe&>(f).B_OK->Click();
        return mrNone;
    });
    // Reading the numbers left the cursor at the end of the list, so the title has to be located
    // before it can be added.
    ASSERT_TRUE(tela.Q_Titulo.Locate(QStringLiteral("Numero"), QStringLiteral("INS-1")));
    tela.b_adiciona->Click();
    EXPECT_EQ(Numeros(tela.Q_Instrucao, "NUMERO_TITULO"), QStringList{QStringLiteral("INS-1")});
    QStringList esperados = abertos;
    // Taking the number out of the copy keeps the order of the rest, so the comparison also shows
    // that the list was not rearranged.
    esperados.removeAll(QStringLiteral("INS-1"));
    EXPECT_EQ(Numeros(tela.Q_Titulo, "Numero"), esperados);
    tela.b_remove->Click();
    EXPECT_EQ(Numeros(tela.Q_Titulo, "Numero"), abertos) << "a removed title comes back";
}

TEST_F(InstrucaoEmbutida, AListedTitleLeavesEverySearchUntilItIsRemoved)
{
    TF_Instrucao_Titulo tela(nullptr);
    tela.Show();
    PesquisaIns(tela);
    tela.edInstrucao->Text(QStringLiteral("12"));
    tela.edInstrucaoExit(tela.edInstrucao);
    modal.On(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [](TForm& f) {
        auto& d = static_cast<TF_Instrucao_Titulo_Detalhe&>(f);
        // Follows from COMPLEMENTO being 0 on instruction 12. The row still gets a value, the "."
        // checked below.
        EXPECT_FALSE(d.DBEdit2->Enabled()) << "an instruction without a complement";
        d.B_OK->Click();
        return mrNone;
    });
    tela.Q_Titulo.First();
    tela.b_adiciona->Click();
    EXPECT_EQ(Numeros(tela.Q_Instrucao, "COMPLEMENTO"), QStringList{QStringLiteral(".")});
    EXPECT_EQ(Numeros(tela.Q_Titulo, "Numero"), QStringList{QStringLiteral("INS-2")});
    // Repeats the search because the exclusion has to hold for a newly built statement, not just
    // for the list that was showing when the title was added.
    PesquisaIns(tela);
    EXPECT_EQ(Numeros(tela.Q_Titulo, "Numero"), QStringList{QStringLiteral("INS-2")}) << "a new search leaves it out too";
    // Registered anew for the title that search and include is about to add; this handler just
    // accepts the dialog.
    modal.On(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [](TForm& f) {
        static_cast<TF_Instrucao_Titulo_Detalhe&>(f).B_OK->Click();
        return mrNone;
    });
    tela.SpeedButton2->Click();   // search and include: the other title is found and added at once
    EXPECT_EQ(Numeros(tela.Q_Instrucao, "NUMERO_TITULO"), (QStringList{QStringLiteral("INS-1"), QStringLiteral("INS-2")}));
    EXPECT_TRUE(tela.Q_Titulo.IsEmpty());
    // The list now shows what search-and-include gathered and is not listed: a removed
    // gathered title comes back.
    tela.Q_Instrucao.Last();
    tela.b_remove->Click();
    EXPECT_EQ(Numeros(tela.Q_Titulo, "Numero"), QStringList{QStringLiteral("INS-2")}) << "a removed title comes back";
    EXPECT_EQ(tela.lbTotal->Caption(), QStringLiteral("100,00"));
}

TEST_F(InstrucaoEmbutida, TheDetailDialogChecksTheComplementByItsType)
{
    // A date complement is needed beside the numeric one of instruction 9, because each type has
    // its own check and its own message.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO,"
                                " TIPO_COMPLEMENTO, COMPLEMENTO) VALUES (13, 'PRORROGAR', 'P', 'D', 1)"));
    TF_Instrucao_Titulo tela(nullptr);
    tela.Show();
    PesquisaIns(tela);
    struct Caso {
        const char* instrucao;
        const char* complemento;
        const char* recusa;   // nullptr: accepted
    };
    // The pairs sit on either side of a limit: -1 is refused and 0 accepted, and in the leap year
    // 2020 the 29th of February is a valid date while the 31st is not.
    const Caso casos[] = {
        {"9", "-1", "Não são permitidos valores negativos!"},
        {"9", "0", nullptr},
        {"13", "31/02/2020", "Data inválida. Por favor, verifique!"},
        {"13", "29/02/2020", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.instrucao) + " " + c.complemento);
        tela.edInstrucao->Text(QString::fromLatin1(c.instrucao));
        tela.edInstrucaoExit(tela.edInstrucao);
        // Stays false if the dialog never opens, so a refusal that was never exercised fails the
        // check after the click.
        bool ficouAberto = false;
        modal.On(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [&](TForm& f) {
            auto& d = static_cast<TF_Instrucao_Titulo_Detalhe&>(f);
            EXPECT_FALSE(d.DBEdit1->Enabled()) << "the date is the server's";
            d.DBEdit2->Text(QString::fromLatin1(c.complemento));
            if (!c.recusa) {
                d.B_OK->Click();
                return mrNone;
            }
            // The messages hold accented letters in the source's UTF-8, so they are read with
            // fromUtf8; fromLatin1, used for the plain ASCII texts, would garble them.
            dialogs.Expect(QString::fromUtf8(c.recusa));
            // A refused value shows the message and then raises EAbort, which is caught here
            // inside the handler. The result still being mrNone means the button did not close the
            // dialog, so the handler cancels it to end the case.
            EXPECT_THROW(d.B_OK->Click(), EAbort);
            ficouAberto = d.ModalResult() == mrNone;
            return mrCancel;
        });
        tela.Q_Titulo.First();
        tela.b_adiciona->Click();
        if (c.recusa) {
            EXPECT_TRUE(ficouAberto);
        } else {
            ASSERT_FALSE(tela.Q_Instrucao.IsEmpty());
            EXPECT_EQ(tela.Q_Instrucao.FieldByName(QStringLiteral("COMPLEMENTO")).AsString(), QString::fromLatin1(c.complemento));
            // Gives the title back to the list, so the next case finds it again on the first row.
            tela.b_remove->Click();
        }
    }
}

TEST_F(InstrucaoEmbutida, ASpeciesChangeNeedsAnAccountOfTheSpeciesBank)
{
    // Two banks each have a branch and an account, and species 50 belongs to bank 901. Title 8701
    // is moved to bank 902 with origin D, so the species change also takes it to another bank.
    for (const char* sql : {
             "INSERT INTO NORVA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO,"
             " TIPO_COMPLEMENTO, COMPLEMENTO) VALUES (20, 'ALTERA ESPECIE', 'I', 'C', 1)",
             "INSERT INTO NORVA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (901, 'BANCO NOVE')",
             "INSERT INTO NORVA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (902, 'BANCO OUTRO')",
             "INSERT INTO NORVA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME) VALUES (91, 901, '0091', 'CENTRO')",
             "INSERT INTO NORVA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME) VALUES (92, 902, '0092', 'NORTE')",
             "INSERT INTO NORVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, CODIGO_EMPRESA, NUMERO_CONTA, NOME, SEQUENCIAL_AGENCIA)"
             " VALUES (9001, 901, 1, '5555', 'COBRANCA NOVE', 91)",
             "INSERT INTO NORVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, CODIGO_EMPRESA, NUMERO_CONTA, NOME, SEQUENCIAL_AGENCIA)"
             " VALUES (9002, 902, 1, '1234', 'COBRANCA OUTRO', 92)",
             "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO, MULTA, PERCENTUAL_MORA_DIARIA)"
             " VALUES (50, 'COBRANCA NOVE', 'CO', 901, 2, 0.5)",
             "UPDATE NORVA_FIN.TITULO_RECEBER SET ORIGEM = 'D', CODIGO_BANCO = 902 WHERE SEQUENCIAL_TITULO_RECEBER = 8701",
         })
        demo.Executa(QString::fromLatin1(sql));
    TF_Instrucao_Titulo tela(nullptr);
    tela.Show();
    PesquisaIns(tela);
    tela.edInstrucao->Text(QStringLiteral("20"));
    tela.edInstrucaoExit(tela.edInstrucao);
    // Instruction 20 changes the species, so looking it up is what opens this field; the steps
    // that follow depend on it.
    ASSERT_TRUE(tela.edEspecie->Enabled());
    tela.edEspecie->Text(QStringLiteral("50"));
    tela.edEspecieExit(tela.edEspecie);
    ASSERT_TRUE(tela.pnlConta->Visible()) << "a 'CO' species asks for an account";
    tela.edEmpresaLocal->Text(QStringLiteral("1"));
    // The account exists for the same company, but at bank 902. The refusal therefore comes from
    // the bank and not from an unknown number.
    tela.edConta->Text(QStringLiteral("1234"));   // an account of another bank
    dialogs.Expect(QStringLiteral("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"));
    tela.Q_Titulo.First();
    ASSERT_TRUE(tela.b_adiciona->Enabled()) << dialogs.Messages().join(QLatin1String("|")).toStdString();
    tela.b_adiciona->Click();
    EXPECT_TRUE(tela.Q_Instrucao.IsEmpty()) << "nothing is listed without a valid account";
    tela.edConta->Text(QStringLiteral("5555"));
    // No handler was registered for the detail dialog. The complement comes from the species
    // instead, as the "50" checked below.
    tela.b_adiciona->Click();   // a species change takes no dialog
    ASSERT_EQ(tela.Q_Instrucao.RecordCount(), 1);
    EXPECT_EQ(tela.Q_Instrucao.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(), 9001);
    EXPECT_EQ(tela.Q_Instrucao.FieldByName(QStringLiteral("COMPLEMENTO")).AsString(), QStringLiteral("50"));
    EXPECT_EQ(tela.lbBanco->Caption(), QStringLiteral("901 - BANCO NOVE"));
    dialogs.Expect(QStringLiteral("Operação confirmada !"));
    tela.b_confirmarClick(nullptr);
    // The fine is stored as the species has it, 2. The interest is 0.5 percent of the title's
    // value of 100, which again gives 0.5. A single row also shows that INS-2 was left alone.
    EXPECT_EQ(demo.Valores("SELECT SEQ_CONTA_CORRENTE || '|' || MULTA || '|' || MORA_DIARIA FROM NORVA_FIN.INSTRUCAO_TITULO I, NORVA_FIN.TITULO_RECEBER T"
                           " WHERE T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER"),
              QStringList{QStringLiteral("9001|2|0.5")})
        << "origin D, another bank: the species' fine as it is, the interest a share of the value";
}

// Titles of closed folders: the title keeps its species by key, so "Especie" and the
// species filter go by the species' own code, whatever else the row carries.
TEST_F(InstrucaoEmbutida, ClosedFoldersShowAndFilterTheTitleSpeciesCode)
{
    // Both titles belong to order 555, whose ROMANEIO row has a DATA_BAIXA, but 8701 alone is tied
    // to species 9. Its CODIGO_ESPECIE is emptied and its ID_ESPECIE_COBRANCA set to something
    // else, so the code "DS" can come only through the species key.
    for (const char* sql : {
             "UPDATE NORVA_FIN.ESPECIE_TITULO SET REMESSA_BANCARIA = 1 WHERE SEQUENCIAL_ESPECIE_TITULO = 9",
             "INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA_BAIXA) VALUES (7701, 1, TRUNC(SYSDATE))",
             "INSERT INTO NORVA_VEN.ITEM_ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO) VALUES (7701, 555)",
             "UPDATE NORVA_FIN.TITULO_RECEBER SET SEQUENCIAL_ESPECIE_TITULO = 9, ID_ESPECIE_COBRANCA = 2, CODIGO_ESPECIE = NULL"
             " WHERE SEQUENCIAL_TITULO_RECEBER = 8701",
         })
        demo.Executa(QString::fromLatin1(sql));
    TF_Instrucao_Titulo tela(nullptr);
    tela.Show();
    tela.ckPastasFechadas->Checked(true);
    // The handler is called explicitly after the box is set, and before the search, so that the
    // search runs on the closed folders.
    tela.ckPastasFechadasClick(nullptr);
    PesquisaIns(tela);
    EXPECT_EQ(Numeros(tela.Q_Titulo, "Numero"), QStringList{QStringLiteral("INS-1")});
    EXPECT_EQ(Numeros(tela.Q_Titulo, "Especie"), QStringList{QStringLiteral("DS")});
    tela.ckEspecie->Checked(true);
    tela.ckEspecieClick(nullptr);
    struct Caso {
        const char* especie;
        // "DM" is the code the base fixture gave the title, so finding nothing for it shows that
        // the filter does not use the old value.
        QStringList numeros;
    } casos[] = {{"DS", {QStringLiteral("INS-1")}}, {"DM", {}}};
    for (const Caso& c : casos) {
        tela.edEspecieTitulo->Text(QString::fromLatin1(c.especie));
        // The filter takes effect when a search runs, so the list is searched again after each
        // change of species.
        PesquisaIns(tela);
        EXPECT_EQ(Numeros(tela.Q_Titulo, "Numero"), c.numeros) << c.especie;
    }
}

// "Conta" from its button: a look-up closed without a choice leaves no key, and the one
// account of the species' bank is then taken.
TEST_F(InstrucaoEmbutida, ACancelledAccountLookUpTakesTheOnlyCandidate)
{
    // Bank 901 has exactly one account here. That makes the choice after the cancelled look-up
    // unambiguous.
    for (const char* sql : {
             "INSERT INTO NORVA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO,"
             " TIPO_COMPLEMENTO, COMPLEMENTO) VALUES (20, 'ALTERA ESPECIE', 'I', 'C', 1)",
             "INSERT INTO NORVA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (901, 'BANCO NOVE')",
             "INSERT INTO NORVA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME) VALUES (91, 901, '0091', 'CENTRO')",
             "INSERT INTO NORVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, CODIGO_EMPRESA, NUMERO_CONTA, NOME, SEQUENCIAL_AGENCIA)"
             " VALUES (9001, 901, 1, '5555', 'COBRANCA NOVE', 91)",
             "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO) VALUES (50, 'COBRANCA NOVE', 'CO', 901)",
         })
        demo.Executa(QString::fromLatin1(sql));
    TF_Instrucao_Titulo tela(nullptr);
    tela.Show();
    tela.edInstrucao->Text(QStringLiteral("20"));
    tela.edInstrucaoExit(tela.edInstrucao);
    tela.edEspecie->Text(QStringLiteral("50"));
    tela.edEspecieExit(tela.edEspecie);
    ASSERT_TRUE(tela.pnlConta->Visible());
    tela.edEmpresaLocal->Text(QStringLiteral("1"));
    // Counts the look-ups, so the test proves that the button did open one and that the account
    // was not filled in without it.
    int pesquisas = 0;
    modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
        ++pesquisas;
        return mrCancel;
    });
    tela.b_conta->Click();
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(tela.edConta->Text(), QStringLiteral("5555"));
    EXPECT_EQ(tela.lbBanco->Caption(), QStringLiteral("901 - BANCO NOVE"));
    EXPECT_EQ(tela.lbAgencia->Caption(), QStringLiteral("0091 - CENTRO"));
    // Besides the number and the captions, the selected account object must carry the key, which
    // is what the instruction row records in SEQUENCIAL_CONTA_CORRENTE.
    EXPECT_EQ(tela.contaCorrenteSelecionada->getSequencialContaCorrente(), 9001);
}
