// The payable-title detail on the embedded demo database: every statement of the
// screen prepares, a goods return's title is keyed and saved through the detail, a demo
// title is changed, saved and followed by a new one with "&Novo", and the screen is
// pictured with rows in its lists.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Chamadores.h"
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "support/SalvaTela.h"
#include "tests/finance/payables/TituloPagarEmbutido.h"
#include <gtest/gtest.h>

namespace {

// Drives the payable-title detail screen against the demo database and checks what it shows and
// what it leaves stored. A test first prepares rows with SQL, then puts the browser on a title
// with AbreTitulo and registers a handler with modal.On. The handler runs while the screen is
// open, so it has to be registered before the call that opens it; inside it, d() and Campo reach
// the live form and the current row. Each message is queued with dialogs.Expect before the step
// that raises it. Once the screen has closed, Gravado and demo.Valores read the tables back.
class DetalheTituloPagarEmbutido : public TituloPagarEmbutido {};

} // namespace

TEST_F(DetalheTituloPagarEmbutido, EveryStatementOfTheScreenPrepares)
{
    // Check hands back a list of complaints, so an empty list means the statement prepared. EXPECT
    // is used instead of ASSERT so that one bad statement does not hide those after it, and the
    // query's name tells which one failed.
    for (TQuery* q : d().Consultas()) EXPECT_EQ(demo.Conexao->Check(q->SQL.Text()), QStringList()) << q->Name().toStdString();
    for (const QString& sql : TF_Titulo_Pagar_Detalhe::SentencasPesquisa()) EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
    // The tabs' lists, their writes and checks, and their dialogs' statements.
    for (const QStringList& l : {TF_Titulo_Pagar_Detalhe::SentencasRateio(), TF_Titulo_Pagar_Detalhe::SentencasOcorrencia(),
                                 TF_Titulo_Pagar_Detalhe::SentencasAnexos(), TF_Titulo_Pagar_Detalhe::SentencasHistorico(),
                                 TF_Titulo_Pagar_Detalhe::SentencasModalidade(),
                                 TF_Titulo_Pagar_Detalhe_Custo::Sentencas(), TF_GerarParcelasContasPagar::Sentencas()})
        for (const QString& sql : l) EXPECT_EQ(demo.Conexao->Check(sql).join(QStringLiteral("; ")).toStdString(), "") << sql.left(120).toStdString();
    // The dialog is built but not shown here; only the text of its query is needed.
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada v(nullptr);
    EXPECT_EQ(demo.Conexao->Check(v.Q_VencimentosNotaEntrada.SQL.Text()), QStringList());
    // The statements the steps run on their own are run on a demo title: opening, the
    // rights of the distribution, the minimum term on closing with a change pending.
    AbreTitulo(8400);
    // Nothing in this handler runs yet: it waits for the B_AlteraClick further down, which opens
    // the detail.
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        dialogs.Expect(QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira !"));
        EXPECT_THROW(d().Verifica_Permissao_Distribuicao(2), EAbort);
        // This edit leaves the row changed, which is what makes the closing question appear after
        // mrCancel.
        Campo("DESCONTO_DIARIO").AsFloat(1);
        // Goes through pointers to members so that the four exit rules share one call. They are
        // run directly with a null sender, because assigning a field from code does not move the
        // focus.
        for (auto saida : {&TF_Titulo_Pagar_Detalhe::DBEdit2Exit, &TF_Titulo_Pagar_Detalhe::DBEdit20Exit,
                           &TF_Titulo_Pagar_Detalhe::DBEdit4Exit, &TF_Titulo_Pagar_Detalhe::DBEdit16Exit})
            (d().*saida)(nullptr);
        dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        return mrCancel;
    });
    f->B_AlteraClick(nullptr);
    // Answering No to the closing question leaves this flag set, and it can still be read after
    // the screen has closed.
    EXPECT_TRUE(d().nao_gravou);
}

// TituloDevolucao opens the detail on a new title and returns the key of the saved one, so the
// whole keying happens inside the handler, in the middle of that call.
TEST_F(DetalheTituloPagarEmbutido, AGoodsReturnsTitleIsKeyedAndSavedThroughTheDetail)
{
    double chave = 0;
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        // The return's company, supplier and value are on the title; no "&Novo" here.
        EXPECT_EQ(Campo("CODIGO_FORNECEDOR").AsFloat(), 502);
        EXPECT_EQ(Campo("VALOR").AsFloat(), 310.5);
        EXPECT_FALSE(d().B_Novo->Enabled());
        // The new title already has its key before it is saved; it is kept here to compare with
        // the one the caller returns.
        chave = Campo("SEQUENCIAL_TITULO_PAGAR").AsFloat();
        // The accent is deliberate: the number is keyed as DEV-Ã1 and must be stored as DEV-A1.
        Campo("NUMERO_TITULO").AsString(QStringLiteral("DEV-Ã1"));
        d().DBEdit1Exit(d().DBEdit1);
        Campo("VALOR").AsFloat(320);
        // A percentage, from which the exit rule below works out the fine: 2% of 320 is 6.4. Both
        // VALOR and this field must be set before that rule runs.
        Campo("JUROS_MULTA").AsFloat(2);
        d().DBEdit7Exit(d().DBEdit7);
        Campo("DATA_VENCIMENTO_ORIGINAL").AsDateTime(demo.Hoje() + 30);
        Campo("DATA_VENCIMENTO").AsDateTime(demo.Hoje() + 31);
        d().DBDateEdit3Exit(d().DBDateEdit3);
        d().B_Grava->Click();
        return mrOk;
    });
    // The handler assigns chave while this call runs. The comparison takes its arguments by
    // reference and reads them after the call has returned, so it sees the new key and not the
    // initial 0.
    EXPECT_EQ(ChamadaTituloPagar::TituloDevolucao(*f, 1, 502, 310.5), chave);
    // Four results are joined into one text: the number without its accent, the value, the fine of
    // 320 * 2 / 100 = 6.4, and the one day between due dates set at 30 and 31 days from today.
    EXPECT_EQ(Gravado(chave, QStringLiteral("NUMERO_TITULO || '|' || VALOR || '|' || MULTA || '|' || TO_CHAR(DATA_VENCIMENTO - DATA_VENCIMENTO_ORIGINAL)")),
              QStringLiteral("DEV-A1|320|6.4|1"));
}

TEST_F(DetalheTituloPagarEmbutido, ADemoTitleIsChangedSavedAndFollowedByANewOne)
{
    // This payment is the settlement that locks the currency field; it must exist before the title
    // is opened.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (8400, 50)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CONVERSAO_TITULO_PAGAR (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA, DATA) VALUES (70, 1, SYSDATE)"));
    // Title 8401 was converted into 8400, so 8400 is the destination and its detail has one origin
    // to list.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ITEM_CONVERSAO_PAGAR (SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM, "
                                "SEQUENCIAL_TITULO_DESTINO, VALOR) VALUES (70, 8401, 8400, 420)"));
    AbreTitulo(8400);
    double nova = 0;
    int mostras = 0;
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& tela) {
        // A title with a settlement keeps its currency; the conversion it came from shows.
        EXPECT_FALSE(d().DBEdit4->Enabled());
        EXPECT_TRUE(d().tbs_Conversao->TabVisible());
        EXPECT_EQ(d().Q_ConversaoOrigem.RecordCount(), 1);
        // The conversion tab is brought forward only for the picture; the first tab is restored
        // before the fields are edited.
        d().PageControl1->ActivePage(d().tbs_Conversao);
        EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("titulo_pagar_detalhe.png")));
        d().PageControl1->ActivePage(d().TabSheet1);
        Campo("VALOR").AsFloat(1900);
        d().DBEdit7Exit(d().DBEdit7);
        Campo("DATA_VENCIMENTO").AsDateTime(demo.Hoje() + 25);
        d().DBDateEdit3Exit(d().DBDateEdit3);
        // The handler is copied and then captured by value, so the wrapper calls the original one.
        // Calling d().OnShow from inside the wrapper would call the wrapper itself without end.
        const auto antes = d().OnShow;
        d().OnShow = [&, antes](TObject* s) {
            ++mostras;
            antes(s);
        };
        // No save is clicked for 8400 and no question is expected: the new-title button itself
        // writes the pending changes, as the stored 1900 confirms at the end.
        d().B_Novo->Click();
        // Put back at once, because the wrapper holds references to locals of this test.
        d().OnShow = antes;
        EXPECT_EQ(f->Q_TituloPagar.State(), dsInsert);
        // The inserted row has its own key by now, so the title can be looked up after the screen
        // closes.
        nova = Campo("SEQUENCIAL_TITULO_PAGAR").AsFloat();
        Campo("CODIGO_FORNECEDOR").AsFloat(501);
        d().DBEdit2Exit(d().DBEdit2);
        Campo("NUMERO_TITULO").AsString(QStringLiteral("NOVO-1"));
        Campo("VALOR").AsFloat(75);
        Campo("DATA_VENCIMENTO_ORIGINAL").AsDateTime(demo.Hoje() + 40);
        Campo("DATA_VENCIMENTO").AsDateTime(demo.Hoje() + 40);
        d().B_Grava->Click();
        return mrOk;
    });
    d().AlteraRegistro(f->Q_TituloPagar);
    // The counter went in after the screen had first been shown, so the single count belongs to
    // the new title.
    EXPECT_EQ(mostras, 1) << "\"&Novo\" runs the set-up again";
    // The two date masks belong to different formatters, Oracle's and FormatDateTime's, and have
    // to give the same text.
    EXPECT_EQ(Gravado(8400, QStringLiteral("VALOR || '|' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY')")),
              QStringLiteral("1900|") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), demo.Hoje() + 25));
    // Only the order is checked, not an exact key, since the number is handed out at run time.
    EXPECT_GT(nova, 8400);
    EXPECT_EQ(Gravado(nova, QStringLiteral("NUMERO_TITULO || '|' || VALOR || '|' || CODIGO_FORNECEDOR")), QStringLiteral("NOVO-1|75|501"));
}

TEST_F(DetalheTituloPagarEmbutido, TheDueDatesOfAPurchaseInvoiceListEachTitleOnce)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, "
                                "CODIGO_FORNECEDOR, VALOR_TOTAL, ESPECIE) VALUES (9100, 4455, 1, 501, 1200, 'NF')"));
    // 8400 names the invoice; 8401 is tied to it twice; 8402 names it and is tied once. The
    // invoice has due dates, so 8402 lists it through its tie and 8400 not at all.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 9100 WHERE SEQUENCIAL_TITULO_PAGAR IN (8400, 8402)"));
    // The repeated pair is deliberate: it gives 8401 two ties to the same invoice, which must
    // still come out as one line.
    for (const char* v : {"(8401, 9100)", "(8401, 9100)", "(8402, 9100)"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, "
                                    "SEQUENCIAL_NOTA_ENTRADA) VALUES ") + QLatin1String(v));
    AbreTitulo(8402);
    QStringList listados;
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        EXPECT_EQ(d().Q_NotaEntrada.RecordCount(), 1);
        EXPECT_TRUE(d().TabSheet6->TabVisible() == false) << "an other-expense title hides the invoice tab";
        // A second handler nested in the first: the due-dates dialog opens while the detail is
        // still open. The name it is registered under is what makes the cast on the next line
        // valid.
        modal.On(QStringLiteral("TF_Titulo_Pagar_Vencimentos_Notas_Entrada"), [&](TForm& tela) {
            auto& v = static_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada&>(tela);
            EXPECT_EQ(v.pb_Sequencial_Nota_Entrada, 9100);
            for (v.Q_VencimentosNotaEntrada.First(); !v.Q_VencimentosNotaEntrada.Eof(); v.Q_VencimentosNotaEntrada.Next())
                listados << v.Q_VencimentosNotaEntrada.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString() + QLatin1Char('|') +
                                v.Q_VencimentosNotaEntrada.FieldByName(QStringLiteral("ORIGEM")).AsString();
            EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("titulo_pagar_vencimentos_nota.png")));
            return mrOk;
        });
        // The click returns only after the inner dialog has closed, so listados is filled by then.
        d().SpeedButton6->Click();
        return mrCancel;
    });
    // The showing refreshes computed values of the title: leaving asks.
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    f->B_AlteraClick(nullptr);
    // Sorting takes the query's row order out of the comparison but removes nothing, so a title
    // listed twice would still fail. Two named links and three ties make five matches for three
    // titles: 8400 by name, 8401 by two ties, 8402 by both ways.
    listados.sort();
    EXPECT_EQ(listados, QStringList({QStringLiteral("8400|Outras Despesas"), QStringLiteral("8401|Outras Despesas"),
                                     QStringLiteral("8402|Outras Despesas")}));
}

TEST_F(DetalheTituloPagarEmbutido, ADistributionTableSplitsTheTitlesValue)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (4, 'RATEIO PADRAO')"));
    // The two items add up to 100%, so the parts must add up to the title's whole value.
    demo.Executa(QStringLiteral("INSERT INTO NF_TABELA_RATEIO_ITEM (ID_TABELA_RATEIO, CODIGO_EMPENHO, PERCENTUAL) VALUES (4, 15, 60)"));
    demo.Executa(QStringLiteral("INSERT INTO NF_TABELA_RATEIO_ITEM (ID_TABELA_RATEIO, CODIGO_EMPENHO, PERCENTUAL) VALUES (4, 16, 40)"));
    AbreTitulo(8400);
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        // The edit box carries the table's code as text; the button reads it when clicked.
        d().Edit2->Caption(QStringLiteral("4"));
        dialogs.Expect(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ?"), mrYes);
        d().SpeedButton5Click(nullptr);
        EXPECT_EQ(d().Q_Custo_Titulo_Pagar.RecordCount(), 2);
        // A table without items: the procedure's refusal, nothing written.
        d().Edit2->Caption(QStringLiteral("5"));
        // The question is queued again because it comes before the refusal: the user confirms
        // first and only then does the procedure fail.
        dialogs.Expect(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ?"), mrYes);
        EXPECT_THROW(d().SpeedButton5Click(nullptr), Exception);
        // The refused table must also leave the earlier distribution in place, so the count stays
        // at 2.
        EXPECT_EQ(d().Q_Custo_Titulo_Pagar.RecordCount(), 2);
        return mrCancel;
    });
    f->B_AlteraClick(nullptr);
    // The screen was closed with mrCancel, yet the rows are there: the distribution is written
    // when it is confirmed, not with the title. 60% and 40% of 1850.40 are 1110.24 and 740.16.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_EMPENHO || '|' || VALOR FROM NORVA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 8400 "
                                          "ORDER BY CODIGO_EMPENHO")),
              QStringList({QStringLiteral("15|1110.24"), QStringLiteral("16|740.16")}));
}

TEST_F(DetalheTituloPagarEmbutido, AnInvoiceTitleMovedToOtherExpensesIsUnlinkedAtOnce)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CALCULO_FATURAMENTO = 'METODO_C'"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, "
                                "CODIGO_FORNECEDOR, VALOR_TOTAL, ESPECIE) VALUES (9100, 4455, 1, 501, 1200, 'NF')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 9100 WHERE SEQUENCIAL_TITULO_PAGAR = 8400"));
    // The title is now linked to the invoice in two places, its own column and this tie; unlinking
    // has to clear both.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA) "
                                "VALUES (8400, 9100)"));
    AbreTitulo(8400);
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        EXPECT_TRUE(d().TabSheet6->TabVisible());
        EXPECT_EQ(d().Label6->Caption(), QStringLiteral("Movimento"));
        // The rules whose statements the other walks do not reach.
        for (auto saida : {&TF_Titulo_Pagar_Detalhe::DBEdit15Exit, &TF_Titulo_Pagar_Detalhe::edtOrdemExpExit,
                           &TF_Titulo_Pagar_Detalhe::DBEdit13Exit})
            (d().*saida)(nullptr);
        Campo("CODIGO_FAVORECIDO").AsFloat(502);
        dialogs.Expect(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"));
        EXPECT_THROW(d().edtFavorecidoExit(nullptr), EAbort);
        // The refused payee is taken out again so that the save at the end does not carry it.
        Campo("CODIGO_FAVORECIDO").Clear();
        // Leaving the invoice origins: Yes unlinks at once and the list shows no invoice.
        d().RG_OrigemEnter(nullptr);
        EXPECT_EQ(d().Q_NotaEntrada.RecordCount(), 1);
        dialogs.Expect(QStringLiteral("As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?"), mrYes);
        // Item 3 is the other-expenses origin, stored as D. The question must already be queued,
        // since the click raises it.
        d().RG_Origem->ClickItem(3);
        // NVL turns the cleared column into 0, so that there is a value to compare.
        EXPECT_EQ(Gravado(8400, QStringLiteral("NVL(SEQUENCIAL_NOTA_ENTRADA, 0)")), QStringLiteral("0")) << "written before the save";
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = 8400")),
                  QStringList{QStringLiteral("0")});
        EXPECT_TRUE(d().Q_NotaEntrada.IsEmpty());
        d().B_Grava->Click();
        return mrOk;
    });
    f->B_AlteraClick(nullptr);
    // Checked again after the save: the row held by the screen must not write the old invoice key
    // back.
    EXPECT_EQ(Gravado(8400, QStringLiteral("ORIGEM || '|' || NVL(SEQUENCIAL_NOTA_ENTRADA, 0)")), QStringLiteral("D|0"));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = 8400")),
              QStringList{QStringLiteral("0")});
    // A contract title's contract is checked against its supplier. The stored one is the
    // supplier's, so that the save its showing makes passes.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, DESCRICAO, TIPO) VALUES (1, 'FORNECIMENTO', 'FO')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CONTRATO (ID_CONTRATO, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR) VALUES (4, 1, 501)"));
    // With origin T the title is a contract's; it is reopened below so that the browser holds the
    // changed row.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET ORIGEM = 'T', ID_CONTRATO = 4 WHERE SEQUENCIAL_TITULO_PAGAR = 8400"));
    AbreTitulo(8400);
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        // Contract 5 was not inserted by this test, so it cannot be matched to the title's
        // supplier, unlike the stored contract 4.
        Campo("ID_CONTRATO").AsFloat(5);
        dialogs.Expect(QStringLiteral("Este contrato não pertence a este fornecedor !"));
        EXPECT_THROW(d().DBEdit18Exit(nullptr), EAbort);
        // Drops the edit, so closing raises no question and none is queued.
        f->Q_TituloPagar.Cancel();
        return mrCancel;
    });
    f->B_AlteraClick(nullptr);
}

// The browser's row of a title: the supplier's document is its registered CGC; a title in
// another currency is valued at the day's rate (what is still open, times the rate), one of
// an exchange contract at the contract's rate; a title in the national currency keeps the
// package's updated value.
TEST_F(DetalheTituloPagarEmbutido, TheTitleRowCarriesTheSuppliersCgcAndItsForeignCurrencyValues)
{
    // With 9 as the national currency, index 2 below counts as foreign and title 8401 as national.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET MOEDA_NACIONAL = 9"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, MASCARA, CIFRA) VALUES (2, 'DOLAR', ',0.00', 'US$')"));
    // The rate is dated yesterday and is still expected as today's COTACAO_HOJE of 5.
    demo.Executa(QStringLiteral("INSERT INTO NF_INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (2, TRUNC(SYSDATE) - 1, 5)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET CGC = '11222333000181' WHERE CODIGO_FORNECEDOR = 501"));
    // Leaves 100 - 20 = 80 open, the amount that the updated value is worked out from.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET CODIGO_INDICE = 2, VALOR = 100, VALOR_PAGO = 20 WHERE SEQUENCIAL_TITULO_PAGAR = 8400"));
    // The contract's rate is on record in both cases of 8400; only origin T makes the title use
    // it.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, SEQUENCIAL_TITULO_PAGAR, VALOR_CAMBIO) VALUES (1, 8400, 4.5)"));
    // The supplier look-up's "CNPJ" column is the same document.
    for (const QString& sql : TF_Titulo_Pagar_Detalhe::SentencasPesquisa())
        if (sql.contains(QStringLiteral("\"CNPJ\""))) EXPECT_TRUE(sql.contains(QStringLiteral("F.CGC \"CNPJ\""))) << sql.toStdString();
    // Opens the title afresh on each call, so that an origin changed just before is read again.
    // The order of the names sets the order of the parts in the expected texts.
    const auto valores = [&](double chave) {
        AbreTitulo(chave);
        QStringList v;
        for (const char* c : {"CGC_FORNECEDOR", "VALOR_TITULO", "VALOR_CAMBIO", "COTACAO_HOJE", "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR"})
            v << Campo(c).AsString();
        return v.join(QLatin1Char('|'));
    };
    // A null origem leaves the title's origin alone; an empty esperado means that the result is
    // compared with the package's own value.
    struct Caso {
        double chave;
        const char* origem;
        const char* esperado;
    };
    // With origin D the title is worth 100 * 5 = 500, and with T 100 * 4.5 = 450. What is open is
    // valued at the day's rate in both: 80 * 5 = 400, and 400 / 5 gives back 80.
    const Caso casos[] = {
        {8400, "D", "11222333000181|500|5|5|400|80"},
        {8400, "T", "11222333000181|450|4,5|5|400|80"},  // the contract's rate values the title
        {8401, nullptr, ""},
    };
    for (const Caso& c : casos) {
        if (c.origem)
            demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET ORIGEM = '%1' WHERE SEQUENCIAL_TITULO_PAGAR = 8400").arg(QLatin1String(c.origem)));
        if (*c.esperado) {
            EXPECT_EQ(valores(c.chave), QString::fromLatin1(c.esperado)) << c.origem;
            continue;
        }
        // National currency: the package's value, divided by the rate of 1.
        AbreTitulo(c.chave);
        // The expected figure is asked of the database at run time, so it follows the current
        // date. If no row came back, value(0) would give an empty text and not read past the list.
        const QString pacote = demo.Valores(QStringLiteral("SELECT NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(%1, SYSDATE) FROM DUAL").arg(c.chave)).value(0);
        EXPECT_EQ(Campo("VALOR_ATUALIZADO").AsString(), pacote);
        EXPECT_EQ(Campo("VALOR_ATUALIZADO_DOLAR").AsString(), pacote);
    }
}
