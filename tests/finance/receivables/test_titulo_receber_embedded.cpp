// The receivable-titles list and its title window on the embedded demo database: every
// statement prepares (the list's with each optional stretch on and off), a search finds
// the demo titles, and a new title is keyed, checked and saved end to end.
#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/U_Titulo_Receber_Inconsistencias.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "support/SalvaTela.h"
#include "platform/ui/DBGrids.h"
#include <gtest/gtest.h>

using namespace titulo_receber;

namespace {

// Names each switchable stretch of the list statement: one numbered name per entry of Criterios(),
// then the lettered ones. A criterion added to Criterios() is picked up by itself, while a new
// lettered stretch has to be added to this list by hand.
QStringList TodosOsTrechos()
{
    QStringList t;
    // The index is padded to two digits, so entry 4 gives CRITERIO-04 and entry 21 gives
    // CRITERIO-21, the form in which the tests name the stretches.
    for (int i = 0; i < int(Criterios().size()); ++i) t << QStringLiteral("CRITERIO-%1").arg(i, 2, 10, QLatin1Char('0'));
    for (const char* s : {"A", "B", "C", "D", "U", "E", "F"}) t << QStringLiteral("CRITERIO-") + QLatin1String(s);
    return t;
}

class TituloReceberEmbutido : public DemoEmbutidoTest {
protected:
    // Messages gathered over a whole test, so that one run reports every statement that does not
    // prepare instead of stopping at the first.
    QStringList problemas;
    // Has the database check the statement and keeps each message it returns, prefixed with `nome`
    // so that the statement can be told apart. It asserts nothing itself: the test must look at
    // `problemas` at its end.
    void Confere(const QString& nome, const QString& sql)
    {
        for (const QString& x : demo.Conexao->Check(sql)) problemas << nome + QStringLiteral(": ") + x;
    }
    // Every status box ticked, the list searched and title `chave` made the current row.
    static bool ListaTodosEPosiciona(TF_Titulo_Receber_Novo& tela, double chave)
    {
        // With all three boxes ticked TrechosStatus returns no stretch, so the status does not
        // narrow the list and the title is found whether open, settled or overdue.
        tela.cbAbertos->Checked(true);
        tela.cbLiquidados->Checked(true);
        tela.cbVencidos->Checked(true);
        tela.B_PesquisaClick(nullptr);
        // False when the list does not hold the key. Callers wrap it in ASSERT_TRUE, since going
        // on would open and edit whichever title happened to be current.
        return tela.Q_Titulo_Receber.Locate(QStringLiteral("CHAVE"), chave);
    }
};

} // namespace

// The stretches are switched on one at a time over a base with all of them off, so a message
// points to a single stretch. Combinations of stretches are not prepared here.
TEST_F(TituloReceberEmbutido, EveryStatementPreparesWithEachStretchOnAndOff)
{
    TF_Titulo_Receber_Novo tela(nullptr);
    TF_Titulo_Receber_Novo_Detalhe& d = *tela.F_Titulo_Receber_Novo_Detalhe;
    // Taken right after construction, before any search, and used as the base text from which
    // every variant below is derived.
    const QString desenho = tela.sql_anterior;
    const QStringList trechos = TodosOsTrechos();
    const QString desligado = HabilitaTrechosTexto(desenho, trechos, false);
    Confere(QStringLiteral("Q_Titulo_Receber (all off)"), AplicaOrdenacao(desligado, {}));
    for (const QString& t : trechos) {
        const QString ligado = AplicaOperadorCriterio(HabilitaTrechosTexto(desligado, {t}, true), t, QStringLiteral("="));
        Confere(QStringLiteral("Q_Titulo_Receber ") + t, AplicaOrdenacao(ligado, QStringLiteral("DATA_VENCIMENTO DESC ,VALOR ASC")));
    }
    // The loop above only puts "=" in. "Contendo" is the screen's word, which OperadorSQL turns
    // into LIKE, so this line prepares the other form a text criterion can take.
    Confere(QStringLiteral("Q_Titulo_Receber LIKE"),
            AplicaOperadorCriterio(HabilitaTrechosTexto(desligado, {QStringLiteral("CRITERIO-04")}, true), QStringLiteral("CRITERIO-04"),
                                   QStringLiteral("Contendo")));
    Confere(QStringLiteral("Q_Empresa"), tela.Q_Empresa.SQL.Text());
    for (TUpdateKind k : {ukModify, ukInsert, ukDelete}) Confere(QStringLiteral("Upd_Titulo_Receber"), tela.Upd_Titulo_Receber.SQL(k).Text());
    // The detail window hands out its own queries and update objects, so one added to Consultas()
    // or Atualizacoes() is checked with no change here.
    for (TQuery* q : d.Consultas()) Confere(q->Name(), q->SQL.Text());
    for (TUpdateSQL* u : d.Atualizacoes())
        for (TUpdateKind k : {ukModify, ukInsert, ukDelete}) Confere(u->Name(), u->SQL(k).Text());
    Confere(QStringLiteral("Q_Inconsistencias"), tela.F_Titulo_Receber_Inconsistencias->Q_Inconsistencias.SQL.Text());
    Confere(QStringLiteral("vinculo nota"), QString::fromUtf8(kSQLVinculaTituloNota));
    Confere(QStringLiteral("vinculo cte"), QString::fromUtf8(kSQLVinculaTituloCte));
    // The only expectation of the test; on failure it prints one line per message gathered by
    // Confere.
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n")).toStdString();
}

namespace {
// Two titles of the demo company with everything the list joins.
void TitulosDemo(DemoEmbutido& demo)
{
    // The dates are relative to SYSDATE, so the status of each title does not depend on the day of
    // the run: 8501 (M-1, 250, pending) falls due in ten days, and 8502 (M-2, 400, approved) was
    // issued 40 days ago and fell due five days ago. The tests below rely on these keys, amounts
    // and dates.
    for (const char* sql : {
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
             " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, CODIGO_EMPENHO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, ORIGEM, MANUAL,"
             " SITUACAO_APROVACAO, ID_ESPECIE_COBRANCA, USUARIO_CRIACAO) VALUES (8501, 1, 1, 101, 'M-1', 250, SYSDATE - 3, SYSDATE + 10, 15, 8, 'DM', 'D', 1, 'P', 1, 'NORVA')",
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
             " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, CODIGO_EMPENHO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, ORIGEM, MANUAL,"
             " SITUACAO_APROVACAO, ID_ESPECIE_COBRANCA, USUARIO_CRIACAO) VALUES (8502, 1, 1, 102, 'M-2', 400, SYSDATE - 40, SYSDATE - 5, 15, 8, 'DM', 'D', 1, 'A', 1, 'NORVA')",
         })
        demo.Executa(QString::fromLatin1(sql));
}
} // namespace

TEST_F(TituloReceberEmbutido, TheListFindsTheDemoTitlesByStatusAndByTypedCriterion)
{
    TitulosDemo(demo);
    TF_Titulo_Receber_Novo tela(nullptr);
    TQuery& q = tela.Q_Titulo_Receber;
    tela.cbAbertos->Checked(true);
    tela.cbLiquidados->Checked(true);
    tela.cbVencidos->Checked(true);
    tela.B_PesquisaClick(nullptr);
    // Both inserted titles and no other: the count also relies on the demo database bringing no
    // further title that this list would show.
    EXPECT_EQ(q.RecordCount(), 2);
    // Leaving only Abertos ticked switches on CRITERIO-A and CRITERIO-B. M-1, due in ten days,
    // stays, and M-2, five days overdue, drops out.
    tela.cbLiquidados->Checked(false);
    tela.cbVencidos->Checked(false);
    tela.B_PesquisaClick(nullptr); // open and not yet due
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(TextoCampo(q, QStringLiteral("NUMERO_TITULO")), QStringLiteral("M-1"));
    EXPECT_EQ(TextoCampo(q, QStringLiteral("FAVORECIDO")), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_EQ(TextoCampo(q, QStringLiteral("GERADO")), QStringLiteral("Não"));
    EXPECT_EQ(TextoCampo(q, QStringLiteral("DESCRICAO_SITUACAO_APROVACAO")), QStringLiteral("Pendente"));
    // M-2 is overdue, so without this box the search by name below would not find it.
    tela.cbVencidos->Checked(true);
    // The field is picked by its caption, and the change handler is then run so that the search
    // controls follow the new field before the text is typed.
    tela.cbCampo->ItemIndex(tela.cbCampo->Items().IndexOf(QStringLiteral("Nome Fantasia Cliente")));
    tela.cbCampoChange(nullptr);
    tela.Word_Search->Text(QStringLiteral("primor"));
    tela.B_PesquisaClick(nullptr);
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(TextoCampo(q, QStringLiteral("NUMERO_TITULO")), QStringLiteral("M-2"));
    // The text is cleared and the third box ticked again so that the picture is taken without the
    // name criterion or a status restriction.
    tela.Word_Search->Text(QString());
    tela.cbLiquidados->Checked(true);
    tela.B_PesquisaClick(nullptr);
    tela.Show();
    EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("titulos_receber.png")));
    tela.Hide();
}

// The script keys only some fields. Manual flag, origin, species and description are left alone,
// so the values read back for them are those the windows filled in.
TEST_F(TituloReceberEmbutido, ANewTitleIsSavedWithItsRulesAndItsInvoiceLinkInOneTransaction)
{
    ModalScript modal;
    // Stands for the invoice being billed: one row with note 9001 and a null order, handed to the
    // detail window through LeNotaFaturada.
    TMemTable nota;
    nota.FieldDefs.Add(QStringLiteral("sequencial_nota_saida"), ftFloat);
    nota.FieldDefs.Add(QStringLiteral("sequencial_pedido"), ftFloat);
    nota.CreateDataSet();
    nota.AppendRecord({Variant(9001.0), Variant(Null)});
    // The hook is static and captures the local `nota` by reference, so it must not outlive this
    // test.
    TF_Titulo_Receber_Novo_Detalhe::LeNotaFaturada = [&nota]() -> const TDataSet* { return &nota; };
    // Clears the hook on every way out, including the early return of a failed ASSERT. Being
    // declared after `nota` and before `tela`, it runs once the window is gone and while the
    // dataset still exists.
    struct Limpa {
        ~Limpa() { TF_Titulo_Receber_Novo_Detalhe::LeNotaFaturada = nullptr; }
    } limpa;
    // A species whose code sorts last is the default of a new title.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (99, 'ZZ', 'ULTIMA')"));
    TF_Titulo_Receber_Novo tela(nullptr);
    tela.avulsa = 0;
    tela.Q_Titulo_Receber.Open();
    // The script takes the user's place when a form of this class is shown modally, so it must be
    // registered before the click that opens it. The values go straight into the list's query
    // because list and detail window work on the same current row.
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm& f) {
        auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
        TQuery& t = tela.Q_Titulo_Receber;
        t.FieldValues(QStringLiteral("NUMERO_TITULO"), QStringLiteral("N-77"));
        t.FieldValues(QStringLiteral("VALOR"), 321.5);
        // TDateTime counts days, so adding 30 sets the due date thirty days after the demo's
        // today.
        t.FieldValues(QStringLiteral("DATA_VENCIMENTO"), TDateTime(demo.Hoje().value + 30));
        // This commitment is accepted for a receivable; commitment 16, used in the refused save
        // below, is not.
        t.FieldValues(QStringLiteral("CODIGO_EMPENHO"), 15.0);
        t.FieldValues(QStringLiteral("ID_ESPECIE_COBRANCA"), 1.0);
        d.B_Grava->Click();
        return mrOk;
    });
    tela.B_Novo->Click();
    // `value(0)` gives an empty string when the list is empty, and the ASSERT below then stops the
    // test before an empty key is joined to the next statements.
    const QString chave = demo.Valores(QStringLiteral("SELECT MAX(SEQUENCIAL_TITULO_RECEBER) FROM NORVA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'N-77'")).value(0);
    ASSERT_FALSE(chave.isEmpty());
    const QString w = QStringLiteral(" FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ") + chave;
    // Read as manual 1, origin D, species 99 (the 'ZZ' row inserted above) and the description;
    // the script keyed none of the four.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT MANUAL || '/' || ORIGEM || '/' || SEQUENCIAL_ESPECIE_TITULO || '/' || DESCRICAO_TITULO") + w),
              QStringList{QStringLiteral("1/D/99/VENDA DE PRODUTOS")}) << "the species whose code sorts last";
    // NVL prints a null order as 0, so "9001/0" matches the null order of the invoice row.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA || '/' || NVL(SEQUENCIAL_PEDIDO, 0) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                                          " WHERE SEQUENCIAL_TITULO_RECEBER = ") + chave),
              QStringList{QStringLiteral("9001/0")})
        << "the link row follows the title row, in its save";
}

// Saving an edited title writes its assignor, and the approval columns as the row holds
// them (not the list's derived approval user and date).
TEST_F(TituloReceberEmbutido, AnEditedTitleSavesItsAssignorAndItsStoredApproval)
{
    ModalScript modal;
    TitulosDemo(demo);
    // No situation: the list shows the creation user and date as the approval's.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET CODIGO_CEDENTE = 101, USUARIO_APROVACAO = 'GERENTE',"
                                " DATA_APROVACAO = SYSDATE - 1, SITUACAO_APROVACAO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 8502"));
    TF_Titulo_Receber_Novo tela(nullptr);
    TQuery& t = tela.Q_Titulo_Receber;
    ASSERT_TRUE(ListaTodosEPosiciona(tela, 8502.0));
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm& f) {
        auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
        // The window may already have put the row in edit mode, so Edit is called only from the
        // browse state.
        if (t.State() == dsBrowse) t.Edit();
        t.FieldValues(QStringLiteral("CODIGO_CEDENTE"), 102.0);
        d.B_Grava->Click();
        return mrOk;
    });
    tela.B_Altera->Click();
    // The assignor goes from 101 to 102 while the approver stays GERENTE. Had the derived column
    // been saved, the creation user NORVA would stand there instead.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_CEDENTE || '/' || USUARIO_APROVACAO FROM NORVA_FIN.TITULO_RECEBER"
                                          " WHERE SEQUENCIAL_TITULO_RECEBER = 8502")),
              QStringList{QStringLiteral("102/GERENTE")});
    // Both sides are cut to the day, because the stored approval carries the time of the UPDATE
    // above.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8502"
                                          " AND TRUNC(DATA_APROVACAO) = TRUNC(SYSDATE) - 1")),
              QStringList{QStringLiteral("1")});
}

// With profits and losses kept, the tab "Lucros e Perdas" lists the indices; choosing one
// and leaving the list values what is open of the title in that index at its due date.
TEST_F(TituloReceberEmbutido, ChoosingAProfitOrLossIndexValuesTheOpenAmount)
{
    ModalScript modal;
    TitulosDemo(demo);
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_LUCRO_PERDA = 1"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, MASCARA) VALUES (20, 'DOLAR', ',0.00')"));
    // The rate is dated 60 days back, before the due date of title 8502 five days ago, so it is
    // already recorded on the day the amount is valued.
    demo.Executa(QStringLiteral("INSERT INTO NF_INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (20, TRUNC(SYSDATE) - 60, 5)"));
    TF_Titulo_Receber_Novo tela(nullptr);
    TQuery& t = tela.Q_Titulo_Receber;
    ASSERT_TRUE(ListaTodosEPosiciona(tela, 8502.0));
    // Set by the script and checked at the end: if the window never opened, none of the
    // expectations inside the script would run and the test would pass without testing anything.
    bool visto = false;
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm& f) -> TModalResult {
        auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
        visto = true;
        EXPECT_TRUE(d.TabSheet7->TabVisible());
        // The tab is brought to the front before focus moves to the controls on it.
        d.PageControl1->ActivePage(d.TabSheet7);
        const int linha = d.cbIndiceLucroPerda->List().IndexOfKey(Variant(20.0));
        EXPECT_GE(linha, 0) << "the index is listed";
        // ASSERT macros return void and cannot be used in a lambda that returns a modal result, so
        // an EXPECT is followed by an explicit return, which keeps SelectRow from getting -1.
        if (linha < 0) return mrCancel;
        // The valuation happens on leaving the list, so the focus has to enter it, a row be
        // chosen, and the focus then move on to the next edit. Selecting the row alone is not
        // enough.
        d.cbIndiceLucroPerda->SetFocus();
        d.cbIndiceLucroPerda->SelectRow(linha);
        d.DBEditLucroPerda->SetFocus();
        EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("VALOR_LUCRO_PERDA")).AsFloat(), 2000.0) << "400 open x 5";
        // Drops the pending change before closing, so that the window is not left with altered
        // data about which it would ask.
        t.Cancel();
        return mrCancel;
    });
    tela.B_Altera->Click();
    EXPECT_TRUE(visto);
}

// A foreign-currency title takes the rate its index had on the issue day, the latest one
// recorded up to that day.
TEST_F(TituloReceberEmbutido, AForeignTitleIsConvertedByTheLatestRateUpToItsIssueDay)
{
    // Title 8502 is made foreign by giving it index 20 while the national currency is set to 1.
    // All of it is written before the search, since the rate is checked on the list's own row.
    TitulosDemo(demo);
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, MASCARA) VALUES (20, 'DOLAR', ',0.00')"));
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET MOEDA_NACIONAL = 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET CODIGO_INDICE = 20 WHERE SEQUENCIAL_TITULO_RECEBER = 8502"));
    // The only rate is dated three days before the issue day, so a lookup by the exact day would
    // find nothing; it has to fall back to the latest earlier one.
    demo.Executa(QStringLiteral("INSERT INTO NF_INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) SELECT 20, TRUNC(DATA_EMISSAO) - 3, 5"
                                " FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8502"));
    TF_Titulo_Receber_Novo tela(nullptr);
    TQuery& t = tela.Q_Titulo_Receber;
    ASSERT_TRUE(ListaTodosEPosiciona(tela, 8502.0));
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("VALOR_CAMBIO")).AsFloat(), 5.0);
    // For the 400 of title 8502 this is 400 x 5 = 2000.
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("VALOR_CONVERTIDO")).AsFloat(), t.FieldByName(QStringLiteral("VALOR")).AsFloat() * 5);
}

// The currency summary under the receipt history shows the values beside its labels (the
// title's open amount, what the history sums as received in national currency); a new
// observation is typed in its grid; the instructions sort by a clicked title.
TEST_F(TituloReceberEmbutido, TheShownDetailSummarisesItsCurrenciesAndTakesRowsInItsGrids)
{
    ModalScript modal;
    TitulosDemo(demo);
    // A receipt of 150 against the 400 of the title, so that the history has something to sum.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA)"
                                " VALUES (8502, 3, 150, 150, SYSDATE - 1)"));
    TF_Titulo_Receber_Novo tela(nullptr);
    TQuery& t = tela.Q_Titulo_Receber;
    ASSERT_TRUE(ListaTodosEPosiciona(tela, 8502.0));
    bool visto = false;
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm& f) -> TModalResult {
        auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
        visto = true;
        // The caption is compared with the field's own display text, so the test does not depend
        // on the number format. The check for emptiness keeps two blank texts from passing as
        // equal.
        const QString aberto = t.FieldByName(QStringLiteral("VALOR_ABERTO")).DisplayText();
        EXPECT_FALSE(aberto.isEmpty());
        EXPECT_EQ(d.dbtValorAberto->Caption(), aberto);
        const QString liquidado = d.Q_Resumo.FieldByName(QStringLiteral("VALOR_LIQUIDO_N")).DisplayText();
        EXPECT_FALSE(liquidado.isEmpty());
        EXPECT_EQ(d.dbtLiquidoNacional->Caption(), liquidado);
        // A new observation is typed in its grid.
        d.PageControl1->ActivePage(d.TabSheet3);
        // Focus is put on the button first, so the check after the click shows that the click
        // itself moved it to the grid.
        d.b_add_pagar->SetFocus();
        d.b_add_pagar->Click();
        EXPECT_EQ(d.ActiveControl(), d.DBGrid3) << "focus goes to the observations' grid";
        // The row begun by the button is dropped, leaving no half-typed observation when the
        // window closes.
        d.Q_Observacao.Cancel();
        // The instructions sort by a clicked column title.
        d.DBGrid2->ClickTitle(0);
        // Only the presence of an ORDER BY is checked, not the column it names.
        EXPECT_TRUE(d.Q_Instrucao.SQL.Text().contains(QStringLiteral("ORDER BY"))) << d.Q_Instrucao.SQL.Text().toStdString();
        t.Cancel();
        return mrCancel;
    });
    tela.B_Altera->Click();
    EXPECT_TRUE(visto);
}

// Showing a title runs the commitment's exit: its name is read again from the commitment.
TEST_F(TituloReceberEmbutido, ShowingATitleRunsTheCommitmentExit)
{
    ModalScript modal;
    TitulosDemo(demo);
    TF_Titulo_Receber_Novo tela(nullptr);
    TQuery& t = tela.Q_Titulo_Receber;
    ASSERT_TRUE(ListaTodosEPosiciona(tela, 8502.0));
    // Renamed after the list was read, so the row in memory still has the old name; the new one
    // can appear only if opening the title reads the commitment again.
    demo.Executa(QStringLiteral("UPDATE NORVA_GER.EMPENHO SET DESCRICAO = 'RECEITA RENOMEADA' WHERE CODIGO_EMPENHO = 15"));
    QString nome;
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm&) -> TModalResult {
        // Read while the window is open, before Cancel gives up the changes made to the row.
        nome = t.FieldByName(QStringLiteral("DESCRICAO_EMPENHO")).AsString();
        t.Cancel();
        return mrCancel;
    });
    tela.B_Altera->Click();
    EXPECT_EQ(nome, QStringLiteral("RECEITA RENOMEADA"));
}

TEST_F(TituloReceberEmbutido, KeptTitlesAreLinkedToTheInvoiceUpdatingOrInserting)
{
    TitulosDemo(demo);
    // Gives title 8501 an existing link with order 5, while 8502 has none, so one run takes both
    // the updating and the inserting path.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"
                                " VALUES (8501, 5, 9001)"));
    {
        // The links are written when the window is destroyed. The inner braces end its life before
        // the SELECT below; without them the query would run too early.
        TF_Titulo_Receber_Novo tela(nullptr);
        // The titles to link are kept in the IN-clause table under key 33, the same key under
        // which the search tests insert their rows.
        for (double t : {8501.0, 8502.0}) InsereClausulaIn(33, t);
        tela.vSeqNotaSaida = 9001;
        tela.vSeqPedido = 0;
    }
    // Null is printed as -1 to tell it from a stored 0. "8501:-1" therefore shows that the former
    // order 5 was replaced by null.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER || ':' || NVL(SEQUENCIAL_PEDIDO, -1) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                                          " WHERE SEQUENCIAL_NOTA_SAIDA = 9001 ORDER BY 1")),
              (QStringList{QStringLiteral("8501:-1"), QStringLiteral("8502:-1")}))
        << "the existing row is updated (order 0 as null), the missing one inserted";
}

TEST_F(TituloReceberEmbutido, ARefusedSaveWritesNothingAndKeepsTheTitleBeingKeyed)
{
    ModalScript modal;
    TF_Titulo_Receber_Novo tela(nullptr);
    tela.Q_Titulo_Receber.Open();
    bool inserindo = false;
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm& f) {
        auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
        TQuery& t = tela.Q_Titulo_Receber;
        t.FieldValues(QStringLiteral("NUMERO_TITULO"), QStringLiteral("R-1"));
        t.FieldValues(QStringLiteral("VALOR"), 10.0);
        t.FieldValues(QStringLiteral("CODIGO_EMPENHO"), 16.0); // an expense commitment
        // The expected message is announced before the save. It also pins the reason for the
        // refusal to the commitment, not to another field left blank.
        dialogs.Expect(QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"));
        // Grava is called directly instead of through the button, so that the exception itself can
        // be checked.
        EXPECT_ANY_THROW(d.Grava());
        // The state is noted inside the script, because closing the window ends the insertion.
        inserindo = t.State() == dsInsert;
        // Closing with a title still being keyed brings up this question; answering No gives the
        // title up, and the last query confirms that no row was left.
        dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        return mrCancel;
    });
    tela.B_Novo->Click();
    EXPECT_TRUE(inserindo) << "the refused title stays being keyed";
    EXPECT_TRUE(demo.Valores(QStringLiteral("SELECT NUMERO_TITULO FROM NORVA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'R-1'")).isEmpty());
}
