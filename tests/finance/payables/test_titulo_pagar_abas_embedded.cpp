// The payable-title detail's tabs on the embedded demo database: instalments made from a
// demo title with their numbers, values and cost copies, a clashing run leaving nothing,
// the settlement history with a reversal, and the tabs' screens pictured with rows.
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "support/SalvaTela.h"
#include "tests/finance/payables/TituloPagarEmbutido.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds the scenarios on the demo database around title 8400 and reads the results back as plain
// text rows, one string per record with its fields joined by a bar. Apart from the direct
// cost-copy test, the tests insert their rows first, open the title, register a handler for the
// detail window and then trigger the change button. The handler runs while the window is open and
// does the clicks and checks. Dialog answers and nested window handlers have to be queued before
// the click that brings them up. The title query belongs to the list form and is shared with the
// detail, so each handler cancels its edit before closing, and database checks after the button
// call see only what was really saved.
class AbasTituloPagarEmbutido : public TituloPagarEmbutido {
protected:
    QStringList Titulos()
    {
        // One string per title, such as NF10-1/2023|300|10/01/2027. TO_CHAR fixes the date's form,
        // so the comparison does not depend on the session's date format, and the LIKE keeps the
        // other demo titles out.
        return demo.Valores(QStringLiteral("SELECT NUMERO_TITULO || '|' || VALOR || '|' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') FROM NORVA_FIN.TITULO_PAGAR "
                                           "WHERE NUMERO_TITULO LIKE 'NF10-%' ORDER BY NUMERO_TITULO"));
    }
    QStringList Custos(const QString& numero)
    {
        // Ordered by the cost row's own key, because the position matters: the last row of a copy
        // is the one that absorbs the difference. The title is found by its number, since a test
        // does not know the keys given to new instalments.
        return demo.Valores(QStringLiteral("SELECT C.CODIGO_EMPENHO || '|' || C.VALOR FROM NORVA_FIN.CUSTO_TITULO_PAGAR C JOIN NORVA_FIN.TITULO_PAGAR T "
                                           "ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR WHERE T.NUMERO_TITULO = '%1' "
                                           "ORDER BY C.ID_CUSTO_TITULO_PAGAR")
                                .arg(numero));
    }
    // The demo title 8400 as instalment 1 of an invoice of 1.000,00, with two cost rows.
    void PreparaTituloDeNota()
    {
        // The invoice goes in before the title points to its key 9100. Its total of 1000 is the
        // sum the instalments have to reach, whatever the title's own value is.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, "
                                    "CODIGO_FORNECEDOR, VALOR_TOTAL, ESPECIE) VALUES (9100, 10, 1, 501, 1000, 'NF')"));
        // With 300 on this title out of 1000, a run of two has 700 left to share: 300 for the
        // first new title and 400 for the last. Both due dates start at 10/01/2027, the base the
        // 30-day steps are counted from.
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET NUMERO_TITULO = 'NF10-1/2023', VALOR = 300, SEQUENCIAL_NOTA_ENTRADA = 9100, "
                                    "DATA_VENCIMENTO_ORIGINAL = TO_DATE('10/01/2027', 'DD/MM/YYYY'), DATA_VENCIMENTO = TO_DATE('10/01/2027', 'DD/MM/YYYY') "
                                    "WHERE SEQUENCIAL_TITULO_PAGAR = 8400"));
        // The two cost rows, 180 and 120, add up to the title's 300. Their different commitment
        // codes, 15 and 16, let the checks tell which row of a copy kept its value and which one
        // changed.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR, CODIGO_EMPENHO, "
                                    "ORIGEM) VALUES (1, 8400, 180, 15, 'D')"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR, CODIGO_EMPENHO, "
                                    "ORIGEM) VALUES (2, 8400, 120, 16, 'D')"));
    }
    // "G&erar Parcelas" on the open detail: `quantidade` instalments 30 days apart, the
    // confirmation answered Yes, then the run's closing message.
    void GeraParcelas(const char* quantidade, const QString& mensagem, const char* imagem = nullptr)
    {
        // The handler is only registered here; it runs when the button call at the end of this
        // method opens the window. It captures by value, so it holds its own copies of the
        // arguments.
        modal.On(QStringLiteral("TF_GerarParcelasContasPagar"), [=](TForm& tela) {
            auto& g = static_cast<TF_GerarParcelasContasPagar&>(tela);
            g.Edit1->Text(QString::fromLatin1(quantidade));
            // Index 2 is the choice that spaces the due dates by the number of days typed in
            // Edit2. The click handler is called by hand after the index is set, and before the
            // interval is typed.
            g.AdrockRadioGroup1->ItemIndex(2);
            g.AdrockRadioGroup1Click(nullptr);
            g.Edit2->Text(QStringLiteral("30"));
            if (imagem) EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QString::fromLatin1(imagem)));
            // Both dialogs are queued before the click because they appear while it is still
            // running: first the question, then the closing message, which is either the success
            // text or the refusal.
            dialogs.Expect(QStringLiteral("Confirma a criação das parcelas?"), mrYes);
            dialogs.Expect(mensagem);
            try {
                // A refused run leaves the click by EAbort. It is swallowed so that the handler
                // still returns a result and the caller can check what the stopped run left
                // behind.
                g.B_OK->Click();
            } catch (const EAbort&) {
            }
            return mrOk;
        });
        d().b_parcelaClick(nullptr);
    }
};

} // namespace

// One run checked from both sides: the detail, which has to stand on the last title made, and the
// tables, which have to hold all three titles with their costs.
TEST_F(AbasTituloPagarEmbutido, InstalmentsTakeTheNextNumbersTheInvoicesRemainderAndACopyOfTheCosts)
{
    PreparaTituloDeNota();
    AbreTitulo(8400);
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        GeraParcelas("2", QStringLiteral("Parcelas geradas com sucesso !"), "titulo_pagar_gerar_parcelas.png");
        // The detail goes on with the last instalment.
        EXPECT_EQ(f->Q_TituloPagar.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("NF10-3/2023"));
        EXPECT_EQ(d().Q_Custo_Titulo_Pagar.RecordCount(), 2);
        // Drops the edit on the shared title query before the window closes, so what is read
        // afterwards comes from the instalment run and not from a save on leaving.
        f->Q_TituloPagar.Cancel();
        return mrCancel;
    });
    f->B_AlteraClick(nullptr);
    // The dates step by 30 days from 10/01/2027: 09/02/2027, then 11/03/2027, as February has 28
    // days that year. The values are 300 and then 1000 - 300 - 300 = 400, so the three titles
    // match the invoice.
    EXPECT_EQ(Titulos(), QStringList({QStringLiteral("NF10-1/2023|300|10/01/2027"), QStringLiteral("NF10-2/2023|300|09/02/2027"),
                                      QStringLiteral("NF10-3/2023|400|11/03/2027")}));
    // The copies add up to each new title: the last row takes the difference.
    EXPECT_EQ(Custos(QStringLiteral("NF10-2/2023")), QStringList({QStringLiteral("15|180"), QStringLiteral("16|120")}));
    // For the 400 title the first row is copied as it is, 180, and the second becomes 400 - 180 =
    // 220 instead of its original 120.
    EXPECT_EQ(Custos(QStringLiteral("NF10-3/2023")), QStringList({QStringLiteral("15|180"), QStringLiteral("16|220")}));
}

// Calls the cost copy directly, without opening the detail, with totals below and above the source
// title's costs. The difference therefore has to work in both directions.
TEST_F(AbasTituloPagarEmbutido, ACostCopyAddsUpToTheNewTitlesTotal)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR, CODIGO_EMPENHO, "
                                "ORIGEM) VALUES (1, 8400, 600, 15, 'D')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR, CODIGO_EMPENHO, "
                                "ORIGEM) VALUES (2, 8400, 400, 16, 'D')"));
    TF_GerarParcelasContasPagar g(nullptr);
    // The arguments are the new title's total, its key and the key of the title whose costs are
    // copied. The source rows add up to 1000, so 900 forces a reduction and 1200 an increase.
    g.GeraCustoParcela(900, 8401, 8400);
    g.GeraCustoParcela(1200, 8403, 8400);
    const auto linhas = [&](int chave) {
        return demo.Valores(QStringLiteral("SELECT CODIGO_EMPENHO || '|' || VALOR FROM NORVA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %1 "
                                           "ORDER BY ID_CUSTO_TITULO_PAGAR")
                                .arg(chave));
    };
    // The first row stays at 600 in both copies. The last one takes the rest: 900 - 600 = 300 here
    // and 1200 - 600 = 600 below, against 400 in the source.
    EXPECT_EQ(linhas(8401), QStringList({QStringLiteral("15|600"), QStringLiteral("16|300")}));
    EXPECT_EQ(linhas(8403), QStringList({QStringLiteral("15|600"), QStringLiteral("16|600")}));
    // A title that has rows gets none.
    g.GeraCustoParcela(900, 8401, 8400);
    // A repeated call for the same title has to leave two rows, not four; otherwise its costs
    // would count double.
    EXPECT_EQ(linhas(8401).size(), 2);
}

// Shows that the run is not undone as a whole: each instalment stands once it is written, and a
// clash only prevents the one that clashes and those after it.
TEST_F(AbasTituloPagarEmbutido, AClashingInstalmentNumberStopsTheRunAndKeepsTheInstalmentsMadeBeforeIt)
{
    // The clashing title added next repeats company 1 and supplier 501 along with the number
    // NF10-3/2023. Its value of 50 differs from the 400 the run would have given it, so an
    // overwrite would show in the final list.
    PreparaTituloDeNota();
    // Instalment 3 exists already: the run of two writes the second and stops at the third.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR, "
                                "SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, NUMERO_TITULO, ORIGEM, VALOR, DATA_EMISSAO, DATA_VENCIMENTO) "
                                "VALUES (8999, 1, 1, 501, 11, 9, 'NF10-3/2023', 'D', 50, SYSDATE, SYSDATE)"));
    AbreTitulo(8400);
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        GeraParcelas("2", QString::fromUtf8("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!"));
        // The detail goes on with the instalment that was made, not with an unused key.
        EXPECT_EQ(f->Q_TituloPagar.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("NF10-2/2023"));
        // A count of 0 makes nothing and says so as a run that went through.
        GeraParcelas("0", QStringLiteral("Parcelas geradas com sucesso !"));
        // Still the second instalment: a run of 0 must not move the detail to another title, even
        // though it ends with the success message.
        EXPECT_EQ(f->Q_TituloPagar.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("NF10-2/2023"));
        f->Q_TituloPagar.Cancel();
        return mrCancel;
    });
    f->B_AlteraClick(nullptr);
    // The clashing title keeps its 50 and its own due date. That date was stored from SYSDATE, so
    // the expected text is also asked of the database and does not rely on the clock or time zone
    // of the test process.
    EXPECT_EQ(Titulos(), QStringList({QStringLiteral("NF10-1/2023|300|10/01/2027"), QStringLiteral("NF10-2/2023|300|09/02/2027"),
                                      QStringLiteral("NF10-3/2023|50|") + demo.Valores(QStringLiteral("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL")).value(0)}));
    // The instalment made before the clash has its full cost copy, 180 + 120 = 300, so a stopped
    // run does not leave a title without costs.
    EXPECT_EQ(Custos(QStringLiteral("NF10-2/2023")), QStringList({QStringLiteral("15|180"), QStringLiteral("16|120")}));
}

// A title numbered by a year alone counts the year on, as the stored number is read.
TEST_F(AbasTituloPagarEmbutido, InstalmentsOfANumberWithOneSeparatorCountItsSecondPartOn)
{
    // With a single separator there is no instalment part between the number and the year, so 2023
    // itself is what gets counted: 2024, then 2025. The new numbers are also written with a dash
    // in place of the slash.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET NUMERO_TITULO = '123/2023' WHERE SEQUENCIAL_TITULO_PAGAR = 8400"));
    AbreTitulo(8400);
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        GeraParcelas("2", QStringLiteral("Parcelas geradas com sucesso !"));
        EXPECT_EQ(f->Q_TituloPagar.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("123-2025"));
        f->Q_TituloPagar.Cancel();
        return mrCancel;
    });
    f->B_AlteraClick(nullptr);
    // The dash in the pattern leaves out the source title, which is stored as 123/2023, so only
    // the two new ones are listed.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NUMERO_TITULO FROM NORVA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO LIKE '123-%' ORDER BY 1")),
              QStringList({QStringLiteral("123-2024"), QStringLiteral("123-2025")}));
}

// Seeds a payment history with three different cases and one row or more for every other tab
// pictured, then goes through the tabs and their row dialogs in a single opening of the detail.
TEST_F(AbasTituloPagarEmbutido, AReversalIsListedTwiceAndTheTabsShowTheirRows)
{
    // Makes currency 9 the national one. The payments and the reversal below use the same code,
    // which is why the national caption is expected and the foreign label has to be hidden.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET MOEDA_NACIONAL = 9"));
    // Paid 50 outside the modalities and 30 through one; 100 paid and reversed.
    for (const char* v : {"(8400, 50, 50, 50, NULL, 9)", "(8400, 30, 30, 30, 7, 9)"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, VALOR, VALOR_BRUTO, "
                                    "VALOR_LIQUIDO, ID_TITULO_PAGAR_MODALIDADE, MOEDA_PAGAMENTO) VALUES ") +
                     QLatin1String(v));
    // The inserts leave the dates out, so both payments get them here: two days ago, between the
    // movement that was paid and the one that reversed it.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.PAGAMENTO_TITULO SET DATA = SYSDATE - 2, DATA_CRIACAO = SYSDATE - 2 WHERE SEQUENCIAL_TITULO_PAGAR = 8400"));
    for (const char* v : {"(61, SYSDATE - 5, 'PAG', 'D61')", "(62, SYSDATE - 1, 'EST', 'D62')"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO) "
                                    "VALUES ") +
                     QLatin1String(v));
    // Ties the two bank movements together: 61 is the payment that was reversed and 62 the
    // movement the reversal produced. Both have to exist before this row names them.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, DATA, USUARIO_CRIACAO, DATA_CRIACAO, "
                                "ID_MOVIMENTO_ESTORNADO, ID_MOVIMENTO_GERADO) VALUES (5, SYSDATE - 1, 'NORVA', SYSDATE - 1, 61, 62)"));
    // The 100 has no row in PAGAMENTO_TITULO. Both of its lines in the history, the payment and
    // the taking back, come from this one reversal record.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, MOEDA_PAGAMENTO, "
                                "VALOR_LIQUIDO, VALOR_BRUTO) VALUES (5, 8400, 9, 100, 100)"));
    // Rows for the other tabs' pictures.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR, CODIGO_EMPENHO, "
                                "ORIGEM) VALUES (1, 8400, 1110.24, 15, 'D')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR, CODIGO_EMPENHO, "
                                "ORIGEM) VALUES (2, 8400, 740.16, 16, 'D')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO) "
                                "VALUES (3, 'PRORROGACAO DE VENCIMENTO', 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, "
                                "DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO) VALUES (1, 3, 8400, SYSDATE, 'NORVA', '15/01/2027', "
                                "'Pedido do fornecedor', SYSDATE)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO) "
                                "VALUES (1, 8400, 'Boleto', 'boleto-7701.pdf')"));
    AbreTitulo(8400);
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& tela) {
        TQuery& baixas = d().Q_Baixa;
        QStringList linhas;
        for (baixas.First(); !baixas.Eof(); baixas.Next())
            linhas << baixas.FieldByName(QStringLiteral("ESTORNO")).AsString() + QLatin1Char('|') + baixas.FieldByName(QStringLiteral("VALOR_BRUTO")).AsString();
        // The lines are compared as a set, so they are sorted as text first. That is why 0|100
        // comes before 0|30 in the expected list.
        linhas.sort();
        EXPECT_EQ(linhas, QStringList({QStringLiteral("0|100"), QStringLiteral("0|30"), QStringLiteral("0|50"), QStringLiteral("1|100")}));
        // Outside the modalities: 50, and the reversed 100 paid then taken back.
        EXPECT_DOUBLE_EQ(d().ValorPagoSemModalidade(), 50);
        // The sum above leaves out the 30 paid through modality 7 and works on the same query the
        // grid shows. Counting afterwards proves that the call did not leave the list narrowed to
        // the rows it added up.
        EXPECT_EQ(baixas.RecordCount(), 4) << "the list is whole again";
        EXPECT_EQ(d().lbMoedaNacional->Caption(), QStringLiteral("Moeda Nacional (R$) "));
        EXPECT_FALSE(d().LbEstrangeira2->Visible());
        EXPECT_EQ(d().Q_HistoricoOcorrencia.RecordCount(), 1);
        EXPECT_EQ(d().Q_TituloPagarAnexos.RecordCount(), 1);
        const std::pair<TTabSheet*, const char*> abas[] = {{d().TabSheet2, "titulo_pagar_aba_custo.png"},
                                                           {d().TabSheet3, "titulo_pagar_aba_historico.png"},
                                                           {d().TabSheet5, "titulo_pagar_aba_ocorrencias.png"},
                                                           {d().tabAnexos, "titulo_pagar_aba_anexos.png"}};
        // Each page is made the active one before the window is grabbed, since the picture shows
        // only the page in front.
        for (const auto& [aba, imagem] : abas) {
            d().PageControl1->ActivePage(aba);
            EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QString::fromLatin1(imagem)));
        }
        // The row dialogs on a stored row, and the observation viewer.
        const auto retrata = [&](const char* classe, const char* imagem, bool mudou = false) {
            // Registers the handler for the next window of the given class, so it has to be called
            // right before the action that opens that window. The handler takes the picture and
            // cancels, leaving the stored row unchanged.
            modal.On(QString::fromLatin1(classe), [=](TForm& dialogo) {
                EXPECT_TRUE(SalvaTela(dialogo.Widget()->grab().toImage(), QString::fromLatin1(imagem)));
                // The occurrence's date is set to today's on showing: leaving asks.
                if (mudou) dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
                return mrCancel;
            });
        };
        // Puts the cost query on a definite row before the dialog is opened on it.
        d().Q_Custo_Titulo_Pagar.First();
        retrata("TF_Titulo_Pagar_Detalhe_Custo", "titulo_pagar_custo.png");
        F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(d().Q_Custo_Titulo_Pagar);
        retrata("TF_Titulo_Pagar_Detalhe_Ocorrencia", "titulo_pagar_ocorrencia.png", true);
        F_Titulo_Pagar_Detalhe_Ocorrencia->AlteraRegistro(d().Q_HistoricoOcorrencia);
        retrata("TF_Titulo_Pagar_Ocorrencia", "titulo_pagar_ocorrencia_observacao.png");
        // The column index matters: a click on a cell of column 4 opens the observation viewer,
        // whose picture was queued just above.
        d().DBGrid4CellClick(d().DBGrid4->Columns[4]);
        f->Q_TituloPagar.Cancel();
        return mrCancel;
    });
    f->B_AlteraClick(nullptr);
}

// Three saves in a row on the same title: a new row with a file, a change of description alone,
// and a new row whose file does not exist. The table is read after each one.
TEST_F(AbasTituloPagarEmbutido, AnAttachmentsBytesAreStoredOnlyWhenAFileWasChosenAndAnUnreadableOneLeavesNoRow)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("boleto-7701.pdf"));
    {
        // The inner block closes the file, so its bytes are on disk before the dialog reads them.
        // The text has 15 characters, the length expected in the table later.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 boleto");
    }
    const auto anexos = [&] {
        // The stored length stands for the content: 15 means the bytes are there, and a row
        // without any shows 0 instead of an empty text.
        return demo.Valores(QStringLiteral("SELECT DESCRICAO || '|' || NOME_ARQUIVO || '|' || NVL(LENGTH(ARQUIVO), 0) FROM NORVA_FIN.TITULO_PAGAR_ANEXOS "
                                           "WHERE SEQUENCIAL_TITULO_PAGAR = 8400 ORDER BY ID_TITULO_PAGAR_ANEXOS"));
    };
    // The row's description and file, the file chosen (or not) in this use, then "Grava".
    const auto edita = [&](const char* descricao, const QString& escolhido, bool falha, const char* imagem = nullptr) {
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe_Anexos"), [=](TForm& tela) {
            auto& a = static_cast<TF_Titulo_Pagar_Detalhe_Anexos&>(tela);
            a.MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString(QString::fromLatin1(descricao));
            // An empty path stands for a use of the dialog in which no file was chosen, so the
            // stored file name is left alone.
            if (!escolhido.isEmpty()) a.MainTable->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString(QFileInfo(escolhido).fileName());
            // Sets the chosen path directly on the form, in place of picking it in a file dialog.
            // This field, not the file name in the row, tells the save which file to read.
            a.arquivoAnexado = escolhido;
            if (imagem) EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QString::fromLatin1(imagem)));
            if (falha) {
                // The exception is caught inside the handler so that the window can go on to
                // close. The question is queued only after the failed save, because it belongs to
                // the closing.
                EXPECT_THROW(a.B_Grava->Click(), Exception);
                // The row is back in edit; leaving does not keep it.
                dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            } else {
                a.B_Grava->Click();
            }
            return mrOk;
        });
    };
    AbreTitulo(8400);
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        d().PageControl1->ActivePage(d().tabAnexos);
        // The page's show handler is called by hand, so the buttons below do not depend on the
        // page change having fired it.
        d().tabAnexosShow(nullptr);
        edita("Boleto", arquivo, false, "titulo_pagar_anexo.png");
        d().B_AdicionaAnexosClick(nullptr);
        EXPECT_EQ(anexos(), QStringList{QStringLiteral("Boleto|boleto-7701.pdf|15")});
        // Only the description changes: the bytes stay.
        edita("Boleto de janeiro", QString(), false);
        d().B_ModificaAnexosClick(nullptr);
        // The length is still 15 under the new description. A save that always wrote the content
        // would have replaced it with nothing here, as no file was chosen.
        EXPECT_EQ(anexos(), QStringList{QStringLiteral("Boleto de janeiro|boleto-7701.pdf|15")});
        // A file that cannot be read: the save fails and the new row is not left behind.
        edita("Nota", pasta.filePath(QStringLiteral("sumiu.pdf")), true);
        // The path lies in the temporary folder but was never created, so reading it fails. The
        // list afterwards has to be the same single row as before.
        d().B_AdicionaAnexosClick(nullptr);
        EXPECT_EQ(anexos(), QStringList{QStringLiteral("Boleto de janeiro|boleto-7701.pdf|15")});
        f->Q_TituloPagar.Cancel();
        return mrCancel;
    });
    f->B_AlteraClick(nullptr);
}

// Tries four deletions that are refused, each by a different guard, and then one that goes
// through. Each row is built so that it reaches exactly the guard it is meant for.
TEST_F(AbasTituloPagarEmbutido, AnOccurrenceIsDeletedOnlyPastItsGuardsAndTheTitleIsReadAgainFromTheDatabase)
{
    // Kind 3 updates the title and kind 4 does not. The rule about deleting in reverse order of
    // creation concerns the first kind, so rows 3 and 4 of the history are of the second and meet
    // other guards.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, ATUALIZA_TITULO) "
                                "VALUES (3, 'PRORROGACAO', 1, 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, ATUALIZA_TITULO) "
                                "VALUES (4, 'AVISO', 0, 0)"));
    // 1 and 2 update the title (2 is the last); 3 came from a fixed-day rule; 4 belongs to logistics.
    for (const char* v : {"(1, 3, 'X', NULL, NULL, SYSDATE - 2)", "(2, 3, 'X', NULL, NULL, SYSDATE - 1)",
                          "(3, 4, '(CVF) dia fixo', 9100, 'A', SYSDATE - 3)", "(4, 4, 'Logistica', NULL, NULL, SYSDATE - 4)"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, OBSERVACAO, "
                                    "SEQUENCIAL_NOTA_ENTRADA, ORIGEM, DATA_CRIACAO) VALUES ") +
                     QLatin1String(v));
    // There is no WHERE clause: every row of the history table goes to title 8400 with the same
    // date, user and complement. Only the creation dates still tell the order.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.HISTORICO_OCORRENCIA SET SEQUENCIAL_TITULO_PAGAR = 8400, DATA = SYSDATE, USUARIO = 'NORVA', "
                                "COMPLEMENTO = '1'"));
    // Key 77 is the logistics record that owns history row 4, and the refusal has to quote that
    // number.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.OCORRENCIA_LOGISTICA (ID_OCORRENCIA_LOGISTICA, ID_HISTORICO_OCORRENCIA) VALUES (77, 4)"));
    // Takes the permission from every employee, so whichever one the session runs as is refused at
    // first.
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 0"));
    AbreTitulo(8400);
    const auto restantes = [&] {
        return demo.Valores(QStringLiteral("SELECT ID_HISTORICO_OCORRENCIA FROM NORVA_FIN.HISTORICO_OCORRENCIA WHERE SEQUENCIAL_TITULO_PAGAR = 8400 "
                                           "ORDER BY 1"));
    };
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        TQuery& h = d().Q_HistoricoOcorrencia;
        // The command's own guards come before the question; the row's, after it.
        const auto exclui = [&](double id, const QString& recusa, bool depoisDaPergunta = false) {
            SCOPED_TRACE(id);
            // The deletion works on the query's current row, so the cursor has to be moved first.
            // A failed ASSERT leaves only this helper, not the whole test.
            ASSERT_TRUE(h.Locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), Variant(id)));
            if (depoisDaPergunta) dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
            if (recusa.isEmpty()) {
                // An empty refusal text stands for a deletion that goes through: the question is
                // answered Yes and no other message or exception is expected.
                dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
                d().b_del_ocorrenciaClick(nullptr);
            } else {
                dialogs.Expect(recusa);
                // A refusal shows its message and then raises EAbort, which stops the command
                // before anything is deleted.
                EXPECT_THROW(d().b_del_ocorrenciaClick(nullptr), EAbort);
            }
        };
        // Row 2 is the last one created and could otherwise be deleted, so the missing permission
        // is the only thing that stops it.
        exclui(2, QString::fromUtf8("Usuário não possui permissão para excluir a Ocorrência !"));
        // Granted while the detail is open. The next attempt gets past this guard to the logistics
        // one, so the permission is read at each deletion and not once on opening.
        demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 1"));
        exclui(4, QString::fromUtf8("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (77). Por favor, efetue a exclusão "
                                    "pela tela de Ocorrência de Logística."));
        exclui(3, QString::fromUtf8("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. "
                                    "Por favor verifique."),
               true);
        // Row 1 was created two days ago and row 2 one day ago, and both update the title, so row
        // 1 has to wait until row 2 is gone.
        exclui(1, QString::fromUtf8("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                                    "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída."),
               true);
        // Two of the four refusals came after the question was answered Yes, and still no row may
        // be missing.
        EXPECT_EQ(restantes().size(), 4);
        // What the database holds after the removal (a title not in edit is not saved
        // first) is what the detail shows.
        f->Q_TituloPagar.Cancel();
        // Changes the title behind the open detail, standing in for what a deletion may alter in
        // the database. The detail still holds the old date and value at this point.
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = TO_DATE('20/02/2027', 'DD/MM/YYYY'), VALOR = 1900 "
                                    "WHERE SEQUENCIAL_TITULO_PAGAR = 8400"));
        exclui(2, QString());
        EXPECT_EQ(restantes(), QStringList({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));
        EXPECT_EQ(Campo("DATA_VENCIMENTO").AsDateTime(), EncodeDate(2027, 2, 20));
        EXPECT_EQ(Campo("VALOR").AsFloat(), 1900);
        // The values read again must not count as edits, or leaving could write them back as if
        // the user had typed them.
        EXPECT_FALSE(f->Q_TituloPagar.UpdatesPending());
        f->Q_TituloPagar.Cancel();
        return mrCancel;
    });
    f->B_AlteraClick(nullptr);
    // Read once more after closing: 1900 is still stored, so the detail did not put its earlier
    // value back over it.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 8400")), QStringList{QStringLiteral("1900")});
}

// The purchase-invoice tab's two grids open the current attachment on a double-click, as
// the attachment list does; the "Tipo Baixa" group lists the titles paid with the advance.
TEST_F(AbasTituloPagarEmbutido, TheInvoiceTabsGridsOpenTheAttachmentAndTipoBaixaListsThePaidTitles)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO) "
                                "VALUES (31, 8400, 'Contrato', 'contrato.pdf')"));
    // Title 8402 was paid 75 out of advance 8400. The opened title is therefore on the advance
    // side of the row, which is the side the query's key looks up.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO, "
                                "CODIGO_FORNECEDOR, VALOR_PAGO) VALUES (8402, 8400, 501, 75)"));
    AbreTitulo(8400);
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        // The link is tested before it is followed, so a grid without a data source fails the
        // comparison instead of crashing the test.
        TDataSet* pagos = d().cxGrid1->DataSource() ? d().cxGrid1->DataSource()->DataSet() : nullptr;
        EXPECT_EQ(pagos, &d().Q_TipoBaixa);
        // The query is run here with the key given explicitly, so the count does not depend on
        // when the page itself opens it.
        ReabreConsulta(d().Q_TipoBaixa, {{"CHAVE", Variant(8400.0)}});
        EXPECT_EQ(d().Q_TipoBaixa.RecordCount(), 1);
        EXPECT_EQ(d().Q_TipoBaixa.FieldByName(QStringLiteral("VALOR_PAGO")).AsFloat(), 75);
        d().PageControl1->ActivePage(d().tabAnexos);
        d().tabAnexosShow(nullptr);
        int abertos = 0;
        // The handler is registered anew for each grid, before its double-click. The second grid
        // lists payments, yet it too has to open the current attachment and not a payment.
        for (TDBGrid* g : {d().cxGrid2, d().cxGrid1}) {
            modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe_Anexos"), [&](TForm& tela) {
                EXPECT_EQ(static_cast<TF_Titulo_Pagar_Detalhe_Anexos&>(tela).MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                          QStringLiteral("Contrato"));
                ++abertos;
                return mrCancel;
            });
            g->DblClick();
        }
        // The counter shows that both windows really opened; the checks inside the handler would
        // say nothing if it never ran.
        EXPECT_EQ(abertos, 2);
        f->Q_TituloPagar.Cancel();
        return mrCancel;
    });
    f->B_AlteraClick(nullptr);
}

// "Dia Fixo" without a typed day: the database's month arithmetic from the first date, so
// a first date on the 31st falls on each month's last day.
TEST_F(AbasTituloPagarEmbutido, FixedDayInstalmentsTakeTheDatabasesMonthArithmetic)
{
    // Compares the statement's exact text, line break and column alias included, so any change to
    // the SQL has to be made here as well.
    EXPECT_TRUE(TF_GerarParcelasContasPagar::Sentencas().contains(
        QStringLiteral("select TO_CHAR(ADD_MONTHS(:data,:parcela),'DD/MM/YYYY') data_vendimento \n  from dual")));
    PreparaTituloDeNota();
    AbreTitulo(8400);
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        modal.On(QStringLiteral("TF_GerarParcelasContasPagar"), [&](TForm& tela) {
            auto& g = static_cast<TF_GerarParcelasContasPagar&>(tela);
            g.Edit1->Text(QStringLiteral("2"));
            // Index 1 is the fixed-day choice. The shared helper always picks index 2 and types an
            // interval, so this test fills the window itself and leaves the day untyped.
            g.AdrockRadioGroup1->ItemIndex(1);
            g.AdrockRadioGroup1Click(nullptr);
            g.cxDateEdit1->Date(EncodeDate(2027, 1, 31));
            dialogs.Expect(QStringLiteral("Confirma a criação das parcelas?"), mrYes);
            dialogs.Expect(QStringLiteral("Parcelas geradas com sucesso !"));
            g.B_OK->Click();
            return mrOk;
        });
        d().b_parcelaClick(nullptr);
        f->Q_TituloPagar.Cancel();
        return mrCancel;
    });
    f->B_AlteraClick(nullptr);
    // Months are added to 31/01/2027 starting with one: one month gives 28/02/2027 and two give
    // 31/03/2027. The first date itself is not used for a new title, and the existing instalment
    // keeps 10/01/2027.
    EXPECT_EQ(Titulos(), QStringList({QStringLiteral("NF10-1/2023|300|10/01/2027"), QStringLiteral("NF10-2/2023|300|28/02/2027"),
                                      QStringLiteral("NF10-3/2023|400|31/03/2027")}));
}

// An advance title's "Compensação" page lists, under the invoices, the titles paid with it.
TEST_F(AbasTituloPagarEmbutido, AnAdvancesCompensationPageListsTheTitlesPaidWithIt)
{
    // Origin A is what makes the demo title an advance. It is set before the title is opened, so
    // the detail loads it as one.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET ORIGEM = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = 8400"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO, "
                                "CODIGO_FORNECEDOR, VALOR_PAGO) VALUES (8402, 8400, 501, 75)"));
    AbreTitulo(8400);
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& detalhe) {
        // Brought to the front first, since both the group's visibility and the picture below
        // depend on this page being the one shown.
        d().PageControl1->ActivePage(d().TabSheet6);
        ReabreConsulta(d().Q_TipoBaixa, {{"CHAVE", Variant(8400.0)}});
        EXPECT_EQ(d().TabSheet6->Caption(), QString::fromUtf8("Compensação"));
        EXPECT_TRUE(d().gbTipoBaixa->Visible());
        EXPECT_EQ(d().Q_TipoBaixa.RecordCount(), 1);
        EXPECT_TRUE(SalvaTela(detalhe.Widget()->grab().toImage(), QStringLiteral("titulo_pagar_compensacao_tipo_baixa.png")));
        f->Q_TituloPagar.Cancel();
        return mrCancel;
    });
    f->B_AlteraClick(nullptr);
}
