// The payment receipts' prompt, rules and reports on the embedded demo database: the layout
// chosen by the configuration, the selection the command needs and its titles under key 0,
// the payment date proposed for layouts C and D, the prompt's empty date, the receipt texts,
// the receipts' statements, and each layout printed from the browser's "&Recibo", written
// to PDF and read back with pdftotext.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/report/Viewer.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/Rotinas.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "tests/support/SalvaTela.h"
#include <QtCore/QProcess>
#include <gtest/gtest.h>
#include <set>

TEST(ReciboPagar, LayoutChoiceAndFallback)
{
    struct Caso {
        const char* valor;
        TLayoutRecibo layout;
        bool pedeData;
    };
    for (const Caso& c : {Caso{"LAYOUT_B", TLayoutRecibo::B, false}, Caso{"LAYOUT_C", TLayoutRecibo::C, true},
                          Caso{"LAYOUT_D", TLayoutRecibo::D, true}, Caso{"LAYOUT_E", TLayoutRecibo::E, false},
                          Caso{"LAYOUT_F", TLayoutRecibo::F, false}, Caso{"", TLayoutRecibo::Padrao, false},
                          Caso{"LAYOUT_A", TLayoutRecibo::Padrao, false}, Caso{"layout_b", TLayoutRecibo::Padrao, false}}) {
        EXPECT_EQ(LayoutRecibo(QLatin1String(c.valor)), c.layout) << c.valor;
        EXPECT_EQ(LayoutPedeDataPagamento(LayoutRecibo(QLatin1String(c.valor))), c.pedeData) << c.valor;
    }
}

// Total for one payment on the settlement date, final for several, partial otherwise; the
// full-quittance clause only for settled titles; amounts in words in parentheses.
TEST(ReciboPagar, Texts)
{
    EXPECT_EQ(TextoPagamentoRecibo(1, true), QStringLiteral("referente ao pagamento total do(s):"));
    EXPECT_EQ(TextoPagamentoRecibo(1, false), QStringLiteral("referente ao pagamento parcial do(s):"));
    EXPECT_EQ(TextoPagamentoRecibo(2, true), QStringLiteral("referente ao pagamento final do(s):"));
    EXPECT_EQ(TextoPagamentoRecibo(3, false), QStringLiteral("referente ao pagamento parcial do(s):"));
    EXPECT_TRUE(TextoPagamentoRecibo(0, true).isEmpty());
    EXPECT_TRUE(TextoQuitacaoRecibo(true).contains(QString::fromUtf8("irrevogável quitação")));
    EXPECT_EQ(TextoQuitacaoRecibo(false), QStringLiteral("Por ser verdade, firmo o presente recibo. "));
    EXPECT_EQ(ValorExtensoRecibo(1), QStringLiteral("(um real)"));
    EXPECT_EQ(ValorExtensoRecibo(1234.78), QStringLiteral("(mil duzentos e trinta e quatro reais e setenta e oito centavos)"));
    EXPECT_EQ(DataEmissaoRecibo(TDateTime::FromQDateTime(QDateTime(QDate(2026, 3, 5), QTime(0, 0)))), QString::fromUtf8("05 de MARÇO de 2026"));
}

namespace {
class ReciboEmbutido : public DemoEmbutidoTest {
protected:
    ModalScript modal;
    std::unique_ptr<TF_Titulo_Pagar> f;
    TF_Titulo_Pagar_DataPagamento prompt{nullptr};
    void SetUp() override
    {
        f = std::make_unique<TF_Titulo_Pagar>(nullptr);
        TQuery& q = f->Q_TituloPagar;
        q.Close();
        q.ParamByName(QStringLiteral("empresa")).AsFloat(0);
        q.ParamByName(QStringLiteral("Usuario")).AsString(QStringLiteral("NORVA"));
        q.ParamByName(QStringLiteral("Chave")).AsFloat(0);
        q.ParamByName(QStringLiteral("aberto")).AsString(QStringLiteral("S"));
        q.ParamByName(QStringLiteral("liquidado")).AsString(QStringLiteral("S"));
        q.ParamByName(QStringLiteral("vencido")).AsString(QStringLiteral("S"));
        q.Open();
    }
};
} // namespace

// Without a selection, or with the current row outside it, the command stops with its
// message; otherwise the selected titles go under key 0 and the current row stays.
TEST_F(ReciboEmbutido, SelectionGoesUnderKeyZero)
{
    TQuery& q = f->Q_TituloPagar;
    ASSERT_GE(q.RecordCount(), 2);
    const QString mensagem = QString::fromUtf8("ATENÇÃO: É necessário selecionar o(s) Título(s) !");
    dialogs.Expect(mensagem);
    EXPECT_FALSE(prompt.SelecionaTitulos(*f));
    q.First();
    f->DBGrid1->SelectedRows.CurrentRowSelected(true);
    const QString primeiro = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString();
    q.Next();
    dialogs.Expect(mensagem);
    EXPECT_FALSE(prompt.SelecionaTitulos(*f));
    f->DBGrid1->SelectedRows.CurrentRowSelected(true);
    const QString segundo = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString();
    EXPECT_TRUE(prompt.SelecionaTitulos(*f));
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString(), segundo);
    QStringList chaves = demo.Valores("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0");
    chaves.sort();
    QStringList esperadas{primeiro, segundo};
    esperadas.sort();
    EXPECT_EQ(chaves, esperadas);
}

// Layouts C and D propose the title's latest paying date (title or invoice payments whose
// settlement type pays); none is refused; an empty date stays in the prompt.
TEST_F(ReciboEmbutido, PaymentDateProposalAndEmptyDate)
{
    demo.Executa("INSERT INTO NORVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, PAGAR) VALUES (201, 'CHEQUE', 'C', 1)");
    demo.Executa("INSERT INTO NORVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, PAGAR) VALUES (202, 'DESCONTO', 'X', 1)");
    dialogs.Expect(QStringLiteral("Não existe Pagamento nesta data!"));
    EXPECT_FALSE(prompt.PropoeDataPagamento(8400));
    demo.Executa("INSERT INTO NORVA_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, DATA, CODIGO_TIPO_BAIXA, VALOR_LIQUIDO)"
                 " VALUES (8400, TO_DATE('2026-12-01', 'YYYY-MM-DD'), 201, 100)");
    demo.Executa("INSERT INTO NORVA_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, DATA, CODIGO_TIPO_BAIXA, VALOR_LIQUIDO)"
                 " VALUES (8400, TO_DATE('2026-12-09', 'YYYY-MM-DD'), 202, 5)");
    demo.Executa("INSERT INTO NORVA_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, CODIGO_TIPO_BAIXA, VALOR_LIQUIDO)"
                 " VALUES (1, 8400, TO_DATE('2026-12-04', 'YYYY-MM-DD'), 201, 50)");
    EXPECT_TRUE(prompt.PropoeDataPagamento(8400));
    EXPECT_EQ(prompt.data_pagamento->Date().ToQDateTime().date(), QDate(2026, 12, 4));

    modal.On(QStringLiteral("TF_Titulo_Pagar_DataPagamento"), [&](TForm&) {
        prompt.data_pagamento->Text(QString());
        dialogs.Expect(QString::fromUtf8("Informe uma data válida !"));
        prompt.B_OK->Click();
        EXPECT_FALSE(prompt.ModalResult() == mrOk);
        prompt.data_pagamento->Date(TDateTime::FromQDateTime(QDateTime(QDate(2026, 12, 4), QTime(0, 0))));
        prompt.B_OK->Click();
        return mrNone;
    });
    EXPECT_EQ(prompt.ShowModal(), mrOk);
    EXPECT_FALSE(prompt.DataRecibo().IsNull());
    prompt.data_pagamento->Date(TDateTime::FromQDateTime(QDateTime(QDate(1969, 12, 31), QTime(0, 0))));
    EXPECT_TRUE(prompt.DataRecibo().IsNull());
    EXPECT_EQ(prompt.v_lista_valor_liquidado, QStringLiteral("N"));
}

// ---------------------------------------------------------------- the receipts

namespace {
QString ReciboPdfTexto(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

QString ReciboDia(const DemoEmbutido& demo, int dias) { return demo.Hoje().ToQDateTime().date().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")); }

// What the preview of one receipt command showed: its pages' texts and the PDF read back.
struct TReciboImpresso {
    bool mostrado = false;
    bool paraArquivo = false;         // the print dialog may print to a file
    int paginas = 0;
    std::vector<QString> textoPagina; // each page's texts joined by blanks
    QString pdf;                      // pdftotext of the whole report
};

class ReciboImpressao : public ReciboEmbutido {
protected:
    void SetUp() override
    {
        ReciboEmbutido::SetUp();
        demo.Executa("UPDATE NORVA_FIS.EMPRESA SET FONE = '(16) 3322-1100', TIPO_PESSOA = 'J' WHERE CODIGO_EMPRESA = 1");
        // The receipt names the supplier by its registered CGC.
        demo.Executa("UPDATE NORVA_MAT.FORNECEDOR SET ENDERECO = 'RUA DAS PALMEIRAS', NUMERO = '45', CIDADE = 'SERTAOZINHO', FONE = '(16) 3945-1000'"
                     " WHERE CODIGO_FORNECEDOR = 501");
        demo.Executa("UPDATE NORVA_FIN.TITULO_PAGAR SET OBSERVACAO = 'FRETE DE NOVEMBRO' WHERE SEQUENCIAL_TITULO_PAGAR = 8402");
        demo.Executa("INSERT INTO NORVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, PAGAR) VALUES (201, 'CHEQUE', 'C', 1)");
        demo.Executa("INSERT INTO NORVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO)"
                     " VALUES (9001, 1, 'CH', '000123')");
    }
    void Layout(const char* valor)
    {
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET IMPRIME_RECIBO_PAGAR = %1").arg(valor ? QStringLiteral("'%1'").arg(QLatin1String(valor)) : QStringLiteral("NULL")));
    }
    void Paga(int titulo, int dias, double valor, const char* observacao = "")
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("INSERT INTO NORVA_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, DATA, CODIGO_TIPO_BAIXA,"
                                 " VALOR_LIQUIDO, OBSERVACAO, SEQUENCIAL_MOVIMENTO_BANCARIO, MOEDA_PAGAMENTO)"
                                 " VALUES (:T, TRUNC(SYSDATE) + :DIAS, 201, :V, :O, 9001, 9)"));
        q.ParamByName(QStringLiteral("T")).AsInteger(titulo);
        q.ParamByName(QStringLiteral("DIAS")).AsInteger(dias);
        q.ParamByName(QStringLiteral("V")).AsFloat(valor);
        q.ParamByName(QStringLiteral("O")).AsString(QString::fromUtf8(observacao));
        q.ExecSQL();
    }
    // The titles selected in the browser's grid, the first of them current.
    void Seleciona(std::initializer_list<int> chaves)
    {
        TQuery& q = f->Q_TituloPagar;
        const std::set<int> quais(chaves);
        for (q.First(); !q.Eof(); q.Next())
            if (quais.count(static_cast<int>(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat())))
                f->DBGrid1->SelectedRows.CurrentRowSelected(true);
        ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), Variant(double(*chaves.begin()))));
    }
    // The browser's "&Recibo", the preview's report written to PDF.
    TReciboImpresso Imprime(const QString& nome, bool mostra = true)
    {
        TReciboImpresso r;
        if (mostra) modal.On(QStringLiteral("TF_Preview"), [&](TForm& t) {
            TRpReport& rel = *static_cast<TF_Preview&>(t).ppViewer1->Report();
            const QString pdf = demo.Caminho(nome + QStringLiteral(".pdf"));
            rel.ExportToPDF(pdf);
            r.mostrado = true;
            r.paraArquivo = rel.AllowPrintToFile;
            r.paginas = rel.PageCount();
            for (const TRpPage& p : rel.Pages()) r.textoPagina.push_back(p.Texts().join(QLatin1Char(' ')));
            r.pdf = ReciboPdfTexto(pdf);
            SalvaTela(rel.PageImage(1, 100), nome + QStringLiteral(".png"));
            return mrCancel;
        });
        f->B_Recibo->Click();
        return r;
    }
    TF_Titulo_Pagar_DataPagamento& Prompt() { return *F_Titulo_Pagar_DataPagamento; }
};

void ReciboContem(const QString& texto, std::initializer_list<const char*> esperados)
{
    for (const char* e : esperados) EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << texto.toStdString();
}
} // namespace

// What a supplier was paid for the titles of the receipt: title and invoice payments,
// reversals as stored and the numeric complements of the occurrences that add to the title,
// each as a line of the payment list; other suppliers' titles and titles outside the receipt
// count nothing.
TEST_F(ReciboImpressao, PaidSumAndPaymentLines)
{
    Paga(8400, -3, 500);
    Paga(8402, -29, 990);
    Paga(8401, -2, 420); // another supplier
    demo.Executa("INSERT INTO NORVA_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, CODIGO_TIPO_BAIXA, VALOR_LIQUIDO)"
                 " VALUES (1, 8400, TRUNC(SYSDATE) - 2, 201, 250)");
    demo.Executa("INSERT INTO NORVA_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, DATA, ID_MOVIMENTO_ESTORNADO, ID_MOVIMENTO_GERADO)"
                 " VALUES (1, TRUNC(SYSDATE) - 1, 9001, NULL)");
    demo.Executa("INSERT INTO NORVA_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_LIQUIDO)"
                 " VALUES (1, 8400, 201, -100)");
    demo.Executa("INSERT INTO NORVA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO,"
                 " ATUALIZA_TITULO, COMPLEMENTO) VALUES (71, 'JUROS PAGOS', 'N', 'A', 'A', 1, 1)");
    demo.Executa("INSERT INTO NORVA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO,"
                 " ATUALIZA_TITULO, COMPLEMENTO) VALUES (72, 'NOTA', 'T', 'A', 'A', 1, 1)");
    demo.Executa("INSERT INTO NORVA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR, COMPLEMENTO, DATA)"
                 " VALUES (1, 8400, 71, '12.5', TRUNC(SYSDATE))");
    demo.Executa("INSERT INTO NORVA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR, COMPLEMENTO, DATA)"
                 " VALUES (2, 8400, 72, '99', TRUNC(SYSDATE))");
    demo.Executa("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 8400)");
    demo.Executa("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 8401)");
    Prompt().AbrePagamento(Variant(501.0));
    EXPECT_DOUBLE_EQ(Prompt().Q_Pagamento.FieldByName(QStringLiteral("valor_pago")).AsFloat(), 500 + 250 - 100 + 12.5);
    Prompt().AbrePagamento(Variant(502.0));
    EXPECT_DOUBLE_EQ(Prompt().Q_Pagamento.FieldByName(QStringLiteral("valor_pago")).AsFloat(), 420);

    TQuery& fp = Prompt().Q_FormaPagamento;
    Prompt().Q_Recibo.Open();
    ASSERT_TRUE(Prompt().Q_Recibo.Locate(QStringLiteral("CODIGO_FORNECEDOR"), Variant(501.0)));
    fp.Open();
    QStringList linhas;
    for (fp.First(); !fp.Eof(); fp.Next())
        linhas << (fp.FieldByName(QStringLiteral("tipo")).AsString() + QLatin1Char('|') + fp.FieldByName(QStringLiteral("documento")).AsString().trimmed() +
                   QLatin1Char('|') + fp.FieldByName(QStringLiteral("data")).AsString() + QLatin1Char('|') + fp.FieldByName(QStringLiteral("valor")).AsString());
    const QString tipo = QStringLiteral("Tipo: CHEQUE") + QString(24, QLatin1Char(' '));
    EXPECT_EQ(linhas, (QStringList{tipo + "|Documento: (CH) 000123|Data: " + ReciboDia(demo, -3) + "|Valor : 500,00",
                                   tipo + "|Documento: (DUP) 7701-1|Data: " + ReciboDia(demo, -2) + "|Valor : 250,00",
                                   tipo + "|Documento: (CH) 000123|Data: " + ReciboDia(demo, -1) + "|Valor : -100,00",
                                   QStringLiteral("Tipo: JUROS PAGOS") + QString(19, QLatin1Char(' ')) + "|Documento: (OCOR.)|Data: " + ReciboDia(demo, 0) +
                                       "|Valor : 12,50"}));
}

// The standard layout (no configuration): one receipt per selected title with its amounts,
// the amount in words, the due date written out and the supplier's bank data.
TEST_F(ReciboImpressao, StandardLayoutOneReceiptPerTitle)
{
    Layout(nullptr);
    demo.Executa("UPDATE NORVA_MAT.FORNECEDOR SET CODIGO_BANCO = 341, CODIGO_AGENCIA = '0781', DIGITO_AGENCIA = '2', CONTA_CORRENTE = '55012',"
                 " DIGITO_CONTA_CORRENTE = '9' WHERE CODIGO_FORNECEDOR = 501");
    demo.Executa("UPDATE NORVA_FIN.TITULO_PAGAR SET ABATIMENTO = 50.40 WHERE SEQUENCIAL_TITULO_PAGAR = 8400");
    Seleciona({8400, 8401});
    const TReciboImpresso r = Imprime(QStringLiteral("recibo_padrao"));
    ASSERT_TRUE(r.mostrado);
    EXPECT_TRUE(r.paraArquivo);
    // Both receipts on one page (pdftotext joins the spaced-out title into one word).
    ASSERT_EQ(r.paginas, 1);
    EXPECT_EQ(r.textoPagina[0].count(QStringLiteral("R E C I B O")), 2);
    EXPECT_EQ(r.pdf.count(QStringLiteral("RECIBO")), 2) << r.pdf.toStdString();
    const QDate venc = demo.Hoje().ToQDateTime().date().addDays(20);
    const QString mes = NomeMes(venc.month()).toUpper().leftJustified(9);
    ReciboContem(r.pdf, {"VALOR .....................", "ACRÉSCIMOS..........", "DESCONTOS...........", "LÍQUIDO...................",
                         "1.850,40", "1.800,00", "50,40", "420,00", "Recebemos de FRIGORIFICO VALE DO CAPIM LTDA", "A Importância de :",
                         "(mil oitocentos e cinquenta reais e quarenta centavos)", "(quatrocentos e vinte reais)", "Referente a:", "7701-1", "3390",
                         "BANCO", "341", "AGENCIA", "0781-2", "C/ CORRENTE", "55012-9", "COOPERATIVA DE TRANSPORTES DO VALE LTDA",
                         "RUA DAS PALMEIRAS 45", "SERTAOZINHO", "CNPJ/CPF:", "11.222.333/0001-81", "FONE:", "(16) 3945-1000",
                         "EMBALAGENS SERRA AZUL LTDA"});
    const QString descVenc = QStringLiteral("RIBEIRAO PRETO, %1 de %2 de %3").arg(venc.day(), 2, 10, QLatin1Char('0')).arg(mes).arg(venc.year());
    EXPECT_TRUE(r.textoPagina.front().contains(descVenc)) << descVenc.toStdString() << "\n" << r.textoPagina.front().toStdString();
}

// "LAYOUT_B" with two suppliers: a receipt each, two copies on its page, each with its own
// paid sum written out beside it; open titles close without the full quittance.
TEST_F(ReciboImpressao, LayoutBTwoSuppliersEachWithItsPaidSum)
{
    Layout("LAYOUT_B");
    Paga(8400, -3, 500);
    Paga(8401, -2, 100);
    Seleciona({8400, 8401});
    const TReciboImpresso r = Imprime(QStringLiteral("recibo_layout_b"));
    ASSERT_TRUE(r.mostrado);
    ASSERT_EQ(r.paginas, 2);
    const QString hoje = DataEmissaoRecibo(demo.Hoje());
    ReciboContem(r.pdf, {"Recibo", "Valor Recebido", "R$", "Fone/Fax", "(16) 3322-1100", "Empresa", "FRIGORIFICO VALE DO CAPIM LTDA", "Filial",
                         "RODOVIA SP 330 KM 12 S/N", "RIBEIRAO PRETO-14078-000", "Inscr. Est.", "110042490114", "CNPJ", "11.444.777/0001-61",
                         "DECLARO, para os devidos fins de direito, ter recebido da firma", "a importância líquida de R$",
                         "referente ao pagamento do(s):", "Título(s):", "Emissão(ões):", "Assinatura", "Nome", "Cidade", "CPF/CNPJ:", "1ª Via",
                         "2ª Via"});
    // Page by page: the supplier's sum twice (both copies), never the other's.
    const QString& p1 = r.textoPagina[0];
    const QString& p2 = r.textoPagina[1];
    EXPECT_EQ(p1.count(QStringLiteral("500,00")), 4) << p1.toStdString();
    EXPECT_FALSE(p1.contains(QStringLiteral("100,00")));
    EXPECT_TRUE(p1.contains(QStringLiteral("(quinhentos reais)")));
    EXPECT_TRUE(p1.contains(QStringLiteral("COOPERATIVA DE TRANSPORTES DO VALE LTDA")));
    EXPECT_EQ(p2.count(QStringLiteral("100,00")), 4) << p2.toStdString();
    EXPECT_TRUE(p2.contains(QStringLiteral("(cem reais)")));
    EXPECT_TRUE(p2.contains(QStringLiteral("EMBALAGENS SERRA AZUL LTDA")));
    for (const QString& p : r.textoPagina) {
        EXPECT_TRUE(p.contains(QStringLiteral("Por ser verdade, firmo o presente recibo. ")));
        EXPECT_FALSE(p.contains(QStringLiteral("quitação")));
        EXPECT_TRUE(p.contains(QStringLiteral("RIBEIRAO PRETO,") + hoje)) << p.toStdString();
    }
}

// The first supplier of the receipts decides: paid nothing, the command stops naming the
// browser's current title; paid, every supplier gets its receipt, one paid nothing too.
TEST_F(ReciboImpressao, FirstSupplierWithoutPaymentStopsTheCommand)
{
    Layout("LAYOUT_B");
    Paga(8401, -2, 100);
    Seleciona({8401, 8400});
    dialogs.Expect(QStringLiteral("Não existe pagamento para o título 3390!"));
    const TReciboImpresso r = Imprime(QStringLiteral("recibo_sem_pagamento"), false);
    EXPECT_FALSE(r.mostrado);
}

TEST_F(ReciboImpressao, LaterSupplierWithoutPaymentStillGetsItsReceipt)
{
    Layout("LAYOUT_B");
    Paga(8400, -3, 500);
    Seleciona({8400, 8401});
    const TReciboImpresso r = Imprime(QStringLiteral("recibo_segundo_sem_pagamento"));
    ASSERT_TRUE(r.mostrado);
    ASSERT_EQ(r.paginas, 2);
    EXPECT_TRUE(r.textoPagina[0].contains(QStringLiteral("(quinhentos reais)")));
    EXPECT_TRUE(r.textoPagina[1].contains(QStringLiteral("EMBALAGENS SERRA AZUL LTDA")));
}

// "LAYOUT_E": the due dates under the issue dates; a settled title closes with the full
// quittance.
TEST_F(ReciboImpressao, LayoutEDueDatesAndFullQuittanceForSettled)
{
    Layout("LAYOUT_E");
    Paga(8402, -29, 990);
    Seleciona({8402});
    const TReciboImpresso r = Imprime(QStringLiteral("recibo_layout_e"));
    ASSERT_TRUE(r.mostrado);
    EXPECT_EQ(r.paginas, 1);
    ReciboContem(r.pdf, {"Vencimento(s):", "Título(s):", "7650-1", "Emissão(ões):", "990,00", "(novecentos e noventa reais)",
                         "dando ampla, geral e irrevogável quitação, nada mais tendo a receber."});
    EXPECT_TRUE(r.pdf.contains(ReciboDia(demo, -30))) << "the due date";
    EXPECT_TRUE(r.pdf.contains(ReciboDia(demo, -60))) << "the issue date";
}

// "LAYOUT_C": the title's latest payment date is proposed and confirmed; a title paid in two
// parts, the second on that date (its settlement date), is paid "final"; the day's payments
// make the amounts; observations stand beside their title's number.
TEST_F(ReciboImpressao, LayoutCPaymentOfTheDay)
{
    Layout("LAYOUT_C");
    Paga(8402, -40, 490, "PRIMEIRA PARCELA");
    Paga(8402, -29, 500, "SALDO EM CHEQUE");
    Seleciona({8402});
    QDate proposta;
    modal.On(QStringLiteral("TF_Titulo_Pagar_DataPagamento"), [&](TForm&) {
        proposta = Prompt().data_pagamento->Date().ToQDateTime().date();
        return mrOk;
    });
    const TReciboImpresso r = Imprime(QStringLiteral("recibo_layout_c"));
    ASSERT_TRUE(r.mostrado);
    EXPECT_EQ(proposta, demo.Hoje().ToQDateTime().date().addDays(-29));
    EXPECT_EQ(r.paginas, 1);
    ReciboContem(r.pdf, {"referente ao pagamento final do(s):", "Através das formas de pagamento:", "Observações:", "Título No. 7650-1:",
                         "SALDO EM CHEQUE", "CHEQUE Nº 000123 do Banco 1 - BANCO DO BRASIL S.A. no valor de R$500,00", "(quinhentos reais)",
                         "dando ampla, geral e irrevogável quitação"});
    EXPECT_EQ(r.textoPagina[0].count(QStringLiteral("500,00")), 6) << "boxes, amounts and payment lines of both copies";
    EXPECT_FALSE(r.pdf.contains(QStringLiteral("PRIMEIRA PARCELA"))) << "another day's payment";
    EXPECT_TRUE(r.pdf.contains(QStringLiteral("RIBEIRAO PRETO,") + DataEmissaoRecibo(demo.Hoje() - 29)));
}

// "LAYOUT_C" on a date none of the selected titles was paid: nothing prints, the warning
// names the current title.
TEST_F(ReciboImpressao, LayoutCDateWithoutPayment)
{
    Layout("LAYOUT_C");
    Paga(8400, -3, 500);
    Seleciona({8400});
    modal.On(QStringLiteral("TF_Titulo_Pagar_DataPagamento"), [&](TForm&) {
        Prompt().data_pagamento->Date(demo.Hoje() - 5);
        return mrOk;
    });
    dialogs.Expect(QStringLiteral("Não existe pagamento para o título 7701-1!"));
    const TReciboImpresso r = Imprime(QStringLiteral("recibo_layout_c_sem"), false);
    EXPECT_FALSE(r.mostrado);
}

// Five payments on the chosen day: "LAYOUT_C" lists four in each copy, "LAYOUT_D" all five;
// an open title is paid "parcial".
TEST_F(ReciboImpressao, FivePaymentsLayoutCListsFourLayoutDFive)
{
    for (int i = 1; i <= 5; ++i) Paga(8400, -1, 100, i == 5 ? "QUINTA" : "");
    for (const auto& [layout, listadas] : {std::pair{"LAYOUT_C", 8}, std::pair{"LAYOUT_D", 5}}) {
        Layout(layout);
        Seleciona({8400});
        modal.On(QStringLiteral("TF_Titulo_Pagar_DataPagamento"), [](TForm&) { return mrOk; });
        const TReciboImpresso r = Imprime(QStringLiteral("recibo_%1").arg(QString::fromLatin1(layout).toLower()));
        ASSERT_TRUE(r.mostrado) << layout;
        EXPECT_EQ(r.paginas, 1) << layout;
        EXPECT_EQ(r.pdf.count(QStringLiteral("no valor de R$100,00")), listadas) << layout << "\n" << r.pdf.toStdString();
        ReciboContem(r.pdf, {"referente ao pagamento parcial do(s):", "(quinhentos reais)", "Através das formas de pagamento:",
                             "Por ser verdade, firmo o presente recibo. "});
        EXPECT_EQ(r.pdf.contains(QStringLiteral("QUINTA")), layout == std::string("LAYOUT_C")) << layout;
        EXPECT_EQ(r.pdf.count(QStringLiteral("1ª Via")), 1) << layout;
        EXPECT_EQ(r.pdf.contains(QStringLiteral("2ª Via")), layout == std::string("LAYOUT_C")) << layout;
    }
}

// "LAYOUT_F": a supplier's settled and open titles make two receipts, each on its own page
// with two copies: the settled one with the full quittance, both with the supplier's paid
// sum, the payment lines, the observation and the company's formatted data.
TEST_F(ReciboImpressao, LayoutFSettledAndOpenReceipts)
{
    Layout("LAYOUT_F");
    Paga(8402, -29, 990);
    Paga(8400, -3, 500);
    Seleciona({8400, 8402});
    const TReciboImpresso r = Imprime(QStringLiteral("recibo_layout_f"));
    ASSERT_TRUE(r.mostrado);
    ASSERT_EQ(r.paginas, 2);
    ReciboContem(r.pdf, {"DECLARO, para os devidos fins de direito, ter recebido da empresa FRIGORIFICO VALE DO CAPIM LTDA",
                         "Inscrição Estadual", "110042490114", "11.444.777/0001-61", "Data de Emissão:", "Através das formas de Pagamento:",
                         "Documento: (CH) 000123", "Valor : 990,00", "Valor : 500,00", "Observação:", "FRETE DE NOVEMBRO",
                         "(mil quatrocentos e noventa reais)", "RIBEIRAO PRETO - SP,"});
    const QString& aberto = r.textoPagina[0];
    const QString& liquidado = r.textoPagina[1];
    for (const QString* p : {&aberto, &liquidado}) {
        EXPECT_EQ(p->count(QStringLiteral("1.490,00")), 4) << p->toStdString();
        EXPECT_TRUE(p->contains(QStringLiteral("1ª Via")) && p->contains(QStringLiteral("2ª Via")));
    }
    EXPECT_EQ(aberto.count(QStringLiteral("Por ser verdade, firmo o presente recibo. ")), 2);
    EXPECT_FALSE(aberto.contains(QStringLiteral("quitação")));
    EXPECT_EQ(liquidado.count(QString::fromUtf8("irrevogável quitação")), 2);
}

// Run by another caller than the browser's button, the receipt goes to the printer without a
// preview.
TEST_F(ReciboImpressao, OtherCallerPrintsOnThePrinter)
{
    Layout(nullptr);
    Seleciona({8401});
    std::vector<QString> impressos;
    TRpReport::SetPrintHook([&](TRpReport& r) { impressos.push_back(r.Name() + QLatin1Char(':') + QString::number(r.PageCount())); });
    struct TRestauraImpressao {
        ~TRestauraImpressao() { TRpReport::SetPrintHook(nullptr); }
    } restaura;
    Prompt().ImprimeRecibo(*f, nullptr);
    EXPECT_EQ(impressos, std::vector<QString>{QStringLiteral("ppReport4:1")});
    EXPECT_EQ(Prompt().ppReport4.DeviceType, QStringLiteral("Printer"));
}
