// The loose-invoice forms with a goods band and a services band on the embedded stand-in:
// invoices keyed by hand (ORIGEM 'M') for the demo customer with goods and service
// items, titles and tax rows, selected under key 0 and printed through the export names
// on a recording printer.
#include "printing/loose/AvulsaFaixas.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "tests/printing/loose/AvulsaEmbutida.h"

namespace {

class FaixasEmbutida : public AvulsaEmbutida {
protected:
    void SetUp() override
    {
        AvulsaEmbutida::SetUp();
        rd.PreviewHook = [this](TRDprint& r, const TPrintJob& j) {
            ++previas;
            if (imprimeDaPrevia) r.EnviarParaSaida(j);
        };
        contexto.PrintDialog1 = [this] {
            ++dialogos;
            return confirma;
        };
        // A registration that keeps clear of the server's time on a continued head.
        executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET RG_INSCRICAO = '110111222' WHERE ID_ENTIDADE = 101"));
    }

    // Loose invoice `seq` numbered `nota` with `bens` goods of 250,00 and `servicos`
    // services of 100,00 (IRRF `irrf` %), two titles "<nota>-1"..., its ICMS and ISS rows.
    void AvulsaFaixas(double seq, double nota, int bens, int servicos, double irrf = 0, const QString& situacao = QStringLiteral("G"))
    {
        const double total = bens * 250.0 + servicos * 100.0;
        executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                               "DATA_EMISSAO, DATA_SAIDA, SITUACAO, ORIGEM, SEQUENCIAL_CATEGORIA_PEDIDO, TOTAL_PRODUTOS, VALOR_TOTAL, TIPO_FRETE, "
                               "FRETE, DESPESAS_ACESSORIAS, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, MARCA, PESO_BRUTO, PESO_LIQUIDO, PLACA_VEICULO, "
                               "OBSERVACOES_CORPO, OBSERVACOES_ADICIONAIS) VALUES (%1, %2, '1', 1, 101, TO_DATE('2026-12-10', 'YYYY-MM-DD'), "
                               "TO_DATE('2026-12-11', 'YYYY-MM-DD'), '%3', 'M', 1, %4, %5, 'C', 15, 0, 3, 'CAIXAS', 'NORVA', 105, 100, 'ABC1D23', "
                               "'ENTREGAR PELA MANHA', 'PEDIDO DO CLIENTE 778')")
                    .arg(seq)
                    .arg(nota)
                    .arg(situacao)
                    .arg(bens * 250.0)
                    .arg(total));
        int k = 0;
        for (int i = 1; i <= bens; ++i, ++k)
            executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, CODIGO_PRODUTO, "
                                   "DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, ICMS, IPI, "
                                   "CODIGO_SITUACAO_TRIBUTARIA, CODIGO_NATUREZA_OPERACAO) VALUES (%1, %2, 'P', 10010, '%3', 'KG', 10, 10, 25, 250, 12, 0, '000', 5101)")
                        .arg(seq * 100 + k)
                        .arg(seq)
                        .arg(i == 1 && bens < 5 ? QStringLiteral("PICANHA BOVINA RESFRIADA EM PECAS INTEIRAS EMBALADA A VACUO")
                                                : QStringLiteral("PICANHA BOVINA RESFRIADA")));
        for (int i = 1; i <= servicos; ++i, ++k)
            executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, DESCRICAO, "
                                   "CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, IRRF, ISS, CODIGO_NATUREZA_OPERACAO) "
                                   "VALUES (%1, %2, 'S', 'DESOSSA E PORCIONAMENTO %3', 'UN', 1, 100, 100, %4, 5, 5933)")
                        .arg(seq * 100 + k)
                        .arg(seq)
                        .arg(i)
                        .arg(irrf));
        for (int t = 1; t <= 2; ++t) Titulo(seq, t, QStringLiteral("%1-%2").arg(nota).arg(t), total / 2);
        if (bens > 0)
            executa(QStringLiteral("INSERT INTO NORVA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
                                   "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES) VALUES (%1, 1, 1, 5101, %2, 12, %3, "
                                   "'ICMS NORMAL')")
                        .arg(seq)
                        .arg(bens * 250.0)
                        .arg(bens * 30.0));
        if (servicos > 0)
            executa(QStringLiteral("INSERT INTO NORVA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
                                   "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO) VALUES (%1, 11, 1, 5933, %2, 5, %3)")
                        .arg(seq)
                        .arg(servicos * 100.0)
                        .arg(servicos * 5.0));
        executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1)").arg(seq));
    }

    // Invoice 9401's titles 3 to `ultimo` ("4401-3"...), due in February.
    void TitulosAte(int ultimo)
    {
        for (int t = 3; t <= ultimo; ++t) {
            executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, "
                                   "DATA_VENCIMENTO, SEQUENCIAL_ESPECIE_TITULO) VALUES (%1, 1, 101, '4401-%2', 10, TO_DATE('2027-02-1%2', 'YYYY-MM-DD'), 11)")
                        .arg(94010 + t)
                        .arg(t));
            executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (%1, 9401)")
                        .arg(94010 + t));
        }
    }
    int Paginas() const { return gravador->trabalhos.empty() ? 0 : gravador->Paginas(); }

    bool confirma = true, imprimeDaPrevia = true;
    int dialogos = 0, previas = 0;
};

} // namespace

TEST_F(FaixasEmbutida, EveryStatementOfTheBandFormsPrepares)
{
    QStringList problemas;
    for (const QString& sql : {SqlItensFaixa(QString(), 'P', false), SqlItensFaixa(QString(), 'S', true), SqlItensFaixa(QStringLiteral("/*PRG#1*/"), 'P', true),
                               SqlTotalServicosFaixa(true), SqlTotalServicosFaixa(false), SqlIssFaixa(), SqlTotalProdutosFaixa()})
        for (const QString& x : conn->Check(sql)) problemas << x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// ---- Nesquilo -------------------------------------------------------------------------------

// Goods only: head, titles, the goods band with a description over two rows, the body and
// ICMS remarks below it, totals (the issuer's freight as 0,00), carrier, additional
// remarks, the tax line under its heading, the classification; no ISS, no service line.
// The invoice is marked and its titles take its number.
TEST_F(FaixasEmbutida, NesquiloPrintsAGoodsOnlyInvoice)
{
    AvulsaFaixas(9401, 4401, 2, 0);
    Imprime("ex_impressao_nota_avulsa_nesquilo");
    EXPECT_EQ(dialogos, 1);
    ASSERT_EQ(Paginas(), 1);
    EXPECT_TRUE(rd.OpcoesPreview.Preview);
    EXPECT_EQ(Em(1, 5, 100), QStringLiteral("004401"));
    EXPECT_EQ(Em(1, 15, 110), QStringLiteral("33.666.999/0001-27"));
    EXPECT_EQ(Em(1, 26, 59), QStringLiteral("              4401-1"));
    EXPECT_EQ(Em(1, 30, 16), QStringLiteral("PICANHA BOVINA RESFRIADA EM PECAS INTEIRAS EM"));
    EXPECT_EQ(Em(1, 31, 16), QStringLiteral("BALADA A VACUO"));
    EXPECT_EQ(Em(1, 32, 16), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(1, 34, 16), QStringLiteral("ENTREGAR PELA MANHA"));
    EXPECT_EQ(Em(1, 35, 16), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO"));
    EXPECT_TRUE(Em(1, 52, 20).isEmpty());
    EXPECT_TRUE(Em(1, 59, 144).isEmpty()) << "no ISS without services";
    EXPECT_EQ(Em(1, 68, 23), QStringLiteral("0,00")) << "TIPO_FRETE '1' prints no freight";
    EXPECT_EQ(Em(1, 78, 12), QStringLiteral("PEDIDO DO CLIENTE 778"));
    EXPECT_EQ(Em(1, 78, 92), QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
    EXPECT_EQ(Em(1, 79, 93), QStringLiteral("   5101"));
    EXPECT_EQ(Em(1, 85, 91), QStringLiteral("0201-02013000"));
    ComparaComOuro(QStringLiteral("nesquilo_mercadorias"));
    EXPECT_EQ(Situacao(9401), QStringLiteral("I"));
    EXPECT_EQ(Titulos(9401), (QStringList{"4401-1", "4401-2"}));
    EXPECT_EQ(Sequencia(), 4401);
}

// Services only: the services band from row 52 with the income-tax line of each, the ISS
// rate, value and the services' total.
TEST_F(FaixasEmbutida, NesquiloPrintsAServicesOnlyInvoice)
{
    AvulsaFaixas(9401, 4401, 0, 2, 2);
    Imprime("ex_impressao_nota_avulsa_nesquilo");
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(1, 52, 20), QStringLiteral("DESOSSA E PORCIONAMENTO 1"));
    EXPECT_EQ(Em(1, 52, 125), QStringLiteral("    100,00"));
    EXPECT_EQ(Em(1, 53, 8), QStringLiteral("Imposto de Renda Retido na Fonte 2% : 2,00"));
    EXPECT_EQ(Em(1, 54, 20), QStringLiteral("DESOSSA E PORCIONAMENTO 2"));
    EXPECT_EQ(Em(1, 55, 8), QStringLiteral("Imposto de Renda Retido na Fonte 2% : 4,00")) << "the invoice's running total";
    EXPECT_EQ(Em(1, 56, 144), QStringLiteral("       5,0"));
    EXPECT_EQ(Em(1, 59, 144), QStringLiteral("     10,00"));
    EXPECT_EQ(Em(1, 62, 144), QStringLiteral("    200,00"));
    ComparaComOuro(QStringLiteral("nesquilo_servicos"));
}

// Eleven goods and seven services: two pages, both totals carried; the continued page's
// voided boxes leave its service lines readable, its head repeats with the server's time.
TEST_F(FaixasEmbutida, NesquiloCarriesBothBandsOverTwoPages)
{
    AvulsaFaixas(9401, 4401, 11, 7);
    Imprime("ex_impressao_nota_avulsa_nesquilo");
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(1, 39, 16), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(1, 40, 28), QStringLiteral("A TRANSPORTAR....    2.500,00"));
    EXPECT_EQ(Em(1, 57, 28), QStringLiteral("A TRANSPORTAR....    500,00"));
    EXPECT_EQ(Em(1, 56, 20), QStringLiteral("DESOSSA E PORCIONAMENTO 5"));
    EXPECT_TRUE(Em(1, 56, 144).isEmpty()) << "a service line's row is not voided";
    EXPECT_EQ(Em(1, 66, 23), QStringLiteral("**********"));
    EXPECT_EQ(Em(1, 69, 71), QStringLiteral("004401"));
    EXPECT_EQ(Em(2, 5, 100), QStringLiteral("004401"));
    EXPECT_EQ(Em(2, 26, 8), QStringLiteral("DE TRANSPORTE ..... 2.500,00"));
    EXPECT_EQ(Em(2, 27, 16), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(2, 52, 2), QStringLiteral("DE TRANSPORTE ..... 500,00"));
    EXPECT_EQ(Em(2, 54, 20), QStringLiteral("DESOSSA E PORCIONAMENTO 7"));
    EXPECT_EQ(Em(2, 66, 141), QStringLiteral("2.750,00"));
    ComparaComOuro(QStringLiteral("nesquilo_folha1"), 1);
    ComparaComOuro(QStringLiteral("nesquilo_folha2"), 2);
    EXPECT_EQ(Situacao(9401), QStringLiteral("I"));
}

// The limit counts the remark lines: 20 print; 21 are refused before the invoice's page
// and nothing is marked.
TEST_F(FaixasEmbutida, NesquiloRefusesMoreThanTwentyRemarkLines)
{
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO, DESCRICAO) VALUES (2, 2, 'OUTROS')"));
    AvulsaFaixas(9401, 4401, 1, 0);
    AvulsaFaixas(9402, 4402, 1, 0);
    // 20 remark lines: the body in two slices and six ICMS remarks of three slices each
    const QString longo = QString(300, QLatin1Char('X'));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '%1'").arg(QString(200, QLatin1Char('C'))));
    for (int g = 0; g < 6; ++g)
        executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, "
                               "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, OBSERVACAO) VALUES (1, 1, 'SE', '000', 12, '%1%2')")
                    .arg(g)
                    .arg(longo));
    Imprime("ex_impressao_nota_avulsa_nesquilo");
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Situacao(9402), QStringLiteral("I"));

    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, "
                           "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, OBSERVACAO) VALUES (1, 1, 'SE', '000', 12, 'A VIGESIMA PRIMEIRA')"));
    dialogs.Expect(QStringLiteral("A nota possui mais itens que o permitido!"));
    EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_nesquilo"), EAbort);
    EXPECT_EQ(Situacao(9401), QStringLiteral("G"));
    EXPECT_EQ(Situacao(9402), QStringLiteral("G"));
    EXPECT_EQ(Titulos(9401), (QStringList{"4401-1", "4401-2"}));
}

// A cancelled dialog opens no job; the invoice is marked as its form is written, so a
// preview closed without printing keeps the mark; a failing status update drops the
// unfinished form and keeps nothing of it.
TEST_F(FaixasEmbutida, NesquiloMarksEachInvoiceAsItsFormIsWritten)
{
    AvulsaFaixas(9401, 4401, 1, 1);
    confirma = false;
    Imprime("ex_impressao_nota_avulsa_nesquilo");
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(previas, 0);
    EXPECT_EQ(Situacao(9401), QStringLiteral("G"));

    confirma = true;
    imprimeDaPrevia = false;
    Imprime("ex_impressao_nota_avulsa_nesquilo");
    EXPECT_EQ(previas, 1);
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(9401), QStringLiteral("I")) << "committed as its form was written";

    imprimeDaPrevia = true;
    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    AvulsaFaixas(9402, 4402, 1, 1);
    ASSERT_NO_FATAL_FAILURE(FalhaAoAtualizar(conn->Handle(), QStringLiteral("NORVA_MAT.NOTA_SAIDA_SEQUENCIA")));
    EXPECT_ANY_THROW(Imprime("ex_impressao_nota_avulsa_nesquilo"));
    EXPECT_TRUE(gravador->trabalhos.empty()) << "the unfinished form is dropped";
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Situacao(9402), QStringLiteral("G"));
    EXPECT_EQ(Titulos(9402), (QStringList{"4402-1", "4402-2"}));
}

// ---- Vistrano -------------------------------------------------------------------------------

namespace {
class FaixasVistrano : public FaixasEmbutida {
protected:
    void SetUp() override
    {
        FaixasEmbutida::SetUp();
        // The user switches the preview off in the set-up dialog; the preview's own print
        // button prints only while it is active.
        rd.SetupHook = [this](TRDprint& r) {
            r.OpcoesPreview.Preview = previa;
            return true;
        };
        rd.PreviewHook = [this](TRDprint& r, const TPrintJob& j) {
            ++previas;
            botao = r.OpcoesPreview.BotaoImprimir;
            if (r.OpcoesPreview.BotaoImprimir == Ativo) r.EnviarParaSaida(j);
        };
    }
    bool previa = false;
    TBotaoPreview botao = Invisivel;
};
} // namespace

// Goods only: head, four titles over two lines, the goods band with a description over
// three lines, the body remarks, totals, carrier without digits in its document, volumes
// and the foot; no services, no ISS.
TEST_F(FaixasVistrano, VistranoPrintsAGoodsOnlyInvoice)
{
    AvulsaFaixas(9401, 4401, 2, 0);
    executa(QStringLiteral("INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC) VALUES (77, 'TRANSPORTES RAPIDO', '.')"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 77"));
    TitulosAte(4);
    Imprime("ex_impressao_nota_avulsa_vistrano");
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(dialogos, 0) << "no print dialog of the screen";
    EXPECT_EQ(Em(1, 6, 70), QStringLiteral("004401"));
    EXPECT_EQ(Em(1, 21, 8), QStringLiteral("11/01/2027"));
    EXPECT_EQ(Em(1, 21, 60), QStringLiteral("13/02/2027"));
    EXPECT_EQ(Em(1, 22, 8), QStringLiteral("14/02/2027"));
    EXPECT_EQ(Em(1, 25, 8), QStringLiteral("PICANHA BOVINA RESFRIADA EM"));
    EXPECT_EQ(Em(1, 26, 8), QStringLiteral(" PECAS INTEIRAS EMBALADA A VACUO")) << "27 and 32 characters";
    EXPECT_EQ(Em(1, 27, 8), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(1, 36, 2), QStringLiteral("ENTREGAR PELA MANHA"));
    EXPECT_TRUE(Em(1, 42, 70).isEmpty());
    EXPECT_EQ(Em(1, 47, 70), QStringLiteral("    500,00"));
    EXPECT_EQ(Em(1, 52, 2), QStringLiteral("TRANSPORTES RAPIDO"));
    EXPECT_EQ(Em(1, 52, 65), QStringLiteral(".")) << "a document without digits prints unchanged";
    ComparaComOuro(QStringLiteral("vistrano_mercadorias"));
    EXPECT_EQ(Situacao(9401), QStringLiteral("I"));
    EXPECT_EQ(Titulos(9401), (QStringList{"4401-1", "4401-2", "4401-3", "4401-4"}));
}

// Services only: two services with their retained-tax lines, each with the running
// retained total; the ISS and the services' total.
TEST_F(FaixasVistrano, VistranoPrintsAServicesOnlyInvoice)
{
    AvulsaFaixas(9401, 4401, 0, 2, 2);
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET VALOR_TOTAL = 1000 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 940100"));
    Imprime("ex_impressao_nota_avulsa_vistrano");
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(1, 39, 8), QStringLiteral("DESOSSA E PORCIONAMENTO 1"));
    EXPECT_EQ(Em(1, 40, 8), QStringLiteral("Imposto de Renda Retido na Fonte 20,00"));
    EXPECT_EQ(Em(1, 42, 8), QStringLiteral("Imposto de Renda Retido na Fonte 22,00")) << "the running total, not its own 2,00";
    EXPECT_EQ(Em(1, 42, 70), QStringLiteral("     10,00"));
    EXPECT_EQ(Em(1, 44, 70), QStringLiteral("  1.100,00"));
    ComparaComOuro(QStringLiteral("vistrano_servicos"));
}

// Eleven goods and six services over two pages, both totals carried, the head again with
// the server's time; the voided boxes leave the service lines readable.
TEST_F(FaixasVistrano, VistranoCarriesBothBandsOverTwoPages)
{
    AvulsaFaixas(9401, 4401, 11, 6);
    Imprime("ex_impressao_nota_avulsa_vistrano");
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(1, 35, 28), QStringLiteral("A TRANSPORTAR....    2.500,00"));
    EXPECT_EQ(Em(1, 44, 28), QStringLiteral("A TRANSPORTAR....    500,00"));
    EXPECT_TRUE(Em(1, 42, 70).isEmpty()) << "a service line's row is not voided";
    EXPECT_EQ(Em(1, 42, 8), QStringLiteral("DESOSSA E PORCIONAMENTO 4"));
    EXPECT_EQ(Em(1, 44, 70), QStringLiteral("******"));
    EXPECT_EQ(Em(1, 47, 2), QStringLiteral("**********"));
    EXPECT_EQ(Em(2, 25, 8), QStringLiteral("DE TRANSPORTE ..... 2.500,00"));
    EXPECT_EQ(Em(2, 26, 8), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(2, 39, 2), QStringLiteral("DE TRANSPORTE ..... 500,00"));
    EXPECT_EQ(Em(2, 40, 8), QStringLiteral("DESOSSA E PORCIONAMENTO 6"));
    ComparaComOuro(QStringLiteral("vistrano_folha1"), 1);
    ComparaComOuro(QStringLiteral("vistrano_folha2"), 2);
}

// A sale to a public body: the ICMS it would have carried heads the remarks on line 59,
// the additional remarks move down to line 60.
TEST_F(FaixasVistrano, VistranoPrintsThePublicBodysIcmsDiscount)
{
    AvulsaFaixas(9401, 4401, 2, 0);
    executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET VENDA_ORGAO_PUBLICO = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"));
    SqlTeste::SemCodigosFiscaisDoDemo();
    executa(QStringLiteral("INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO) VALUES ('000', 'TRIBUTADA')"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR) VALUES (9401, 'PR', 10, 50)"));
    Imprime("ex_impressao_nota_avulsa_vistrano");
    ASSERT_EQ(Paginas(), 1);
    // (250 - 10%) at 12% for each of the two goods
    EXPECT_EQ(Em(1, 59, 2), QStringLiteral("Valor do ICMS descontado R$ 54,00"));
    EXPECT_EQ(Em(1, 60, 2), QStringLiteral("PEDIDO DO CLIENTE 778"));
    EXPECT_EQ(Em(1, 61, 2), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO"));
    ComparaComOuro(QStringLiteral("vistrano_orgao_publico"));
}

// With the preview on its print button is off: nothing reaches the printer and nothing in
// the database changes. With the preview switched off in the set-up dialog the invoice is
// printed and marked.
TEST_F(FaixasVistrano, VistranoMarksTheInvoiceOnlyOutsideThePreview)
{
    AvulsaFaixas(9401, 4401, 1, 1);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 4000"));
    previa = true;
    Imprime("ex_impressao_nota_avulsa_vistrano");
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(botao, Inativo);
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(9401), QStringLiteral("G"));
    EXPECT_EQ(Sequencia(), 4000);
    previa = false;
    Imprime("ex_impressao_nota_avulsa_vistrano");
    EXPECT_EQ(Situacao(9401), QStringLiteral("I"));
    EXPECT_EQ(Sequencia(), 4401);
}

// ---- Torvisca -------------------------------------------------------------------------------

// Goods only: the goods from line 31, the ICMS remark's blank line after them, the body and
// ICMS remarks below, five titles over lines 25 to 27, totals, the carrier on line 67 and
// the foot on line 90.
TEST_F(FaixasEmbutida, TorviscaPrintsAGoodsOnlyInvoice)
{
    AvulsaFaixas(9401, 4401, 2, 0);
    TitulosAte(5);
    Imprime("ex_impressao_nota_avulsa_torvisca");
    EXPECT_EQ(dialogos, 1);
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(1, 4, 155), QStringLiteral("004401"));
    EXPECT_EQ(Em(1, 25, 90), QStringLiteral("11/01/2027"));
    EXPECT_EQ(Em(1, 25, 149), QStringLiteral("12/01/2027"));
    EXPECT_EQ(Em(1, 26, 90), QStringLiteral("13/02/2027"));
    EXPECT_EQ(Em(1, 27, 90), QStringLiteral("15/02/2027"));
    EXPECT_EQ(Em(1, 31, 11), QStringLiteral("PICANHA BOVINA RESFRIADA EM"));
    EXPECT_EQ(Em(1, 33, 11), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(1, 35, 1), QStringLiteral("ENTREGAR PELA MANHA")) << "after the remark's blank line";
    EXPECT_EQ(Em(1, 36, 1), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO"));
    EXPECT_EQ(Em(1, 60, 145), QStringLiteral("    500,00"));
    EXPECT_EQ(Em(1, 67, 2), QStringLiteral("O PROPRIO"));
    EXPECT_TRUE(Em(1, 67, 135).isEmpty()) << "no carrier, no document";
    EXPECT_EQ(Em(1, 82, 26), QStringLiteral("PEDIDO DO CLIENTE 778"));
    EXPECT_EQ(Em(1, 90, 151), QStringLiteral("004401"));
    ComparaComOuro(QStringLiteral("torvisca_mercadorias"));
    EXPECT_EQ(Situacao(9401), QStringLiteral("G")) << "a run to the preview changes nothing";
}

// Services only, with their retained-tax lines.
TEST_F(FaixasEmbutida, TorviscaPrintsAServicesOnlyInvoice)
{
    AvulsaFaixas(9401, 4401, 0, 2, 1.5);
    Imprime("ex_impressao_nota_avulsa_torvisca");
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(1, 45, 8), QStringLiteral("DESOSSA E PORCIONAMENTO 1"));
    EXPECT_EQ(Em(1, 46, 8), QStringLiteral("Imposto de Renda Retido na Fonte 1,50"));
    EXPECT_EQ(Em(1, 48, 8), QStringLiteral("Imposto de Renda Retido na Fonte 3,00")) << "the running total of both services";
    ComparaComOuro(QStringLiteral("torvisca_servicos"));
}

// Eleven goods and seven services over two pages: both totals carried, the left page
// voided (its service lines kept) and footed, the head again.
TEST_F(FaixasEmbutida, TorviscaCarriesBothBandsOverTwoPages)
{
    AvulsaFaixas(9401, 4401, 11, 7);
    Imprime("ex_impressao_nota_avulsa_torvisca");
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(1, 41, 28), QStringLiteral("A TRANSPORTAR....    2.500,00"));
    EXPECT_EQ(Em(1, 50, 28), QStringLiteral("A TRANSPORTAR....    500,00"));
    EXPECT_EQ(Em(1, 60, 3), QStringLiteral("**********"));
    EXPECT_EQ(Em(1, 90, 151), QStringLiteral("004401"));
    EXPECT_EQ(Em(2, 31, 8), QStringLiteral("DE TRANSPORTE ..... 2.500,00"));
    EXPECT_EQ(Em(2, 32, 11), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(2, 45, 2), QStringLiteral("DE TRANSPORTE ..... 500,00"));
    EXPECT_EQ(Em(2, 47, 8), QStringLiteral("DESOSSA E PORCIONAMENTO 7"));
    ComparaComOuro(QStringLiteral("torvisca_folha1"), 1);
    ComparaComOuro(QStringLiteral("torvisca_folha2"), 2);
}

// A run to the preview changes nothing in the database, printed from it or not; with the
// preview switched off in the set-up dialog the invoice is printed and marked as its form
// is written. A cancelled dialog opens no job.
TEST_F(FaixasEmbutida, TorviscaMarksTheInvoiceOnlyOutsideThePreview)
{
    AvulsaFaixas(9401, 4401, 1, 1);
    for (const bool imprime : {false, true}) {
        SCOPED_TRACE(imprime ? "printed from the preview" : "preview closed");
        imprimeDaPrevia = imprime;
        Imprime("ex_impressao_nota_avulsa_torvisca");
        EXPECT_EQ(Situacao(9401), QStringLiteral("G"));
    }
    EXPECT_EQ(previas, 2);
    confirma = false;
    Imprime("ex_impressao_nota_avulsa_torvisca");
    EXPECT_EQ(previas, 2);
    EXPECT_EQ(Situacao(9401), QStringLiteral("G"));
    confirma = true;
    rd.SetupHook = [](TRDprint& r) {
        r.OpcoesPreview.Preview = false;
        return true;
    };
    Imprime("ex_impressao_nota_avulsa_torvisca");
    EXPECT_EQ(previas, 2) << "printed straight away";
    EXPECT_EQ(Situacao(9401), QStringLiteral("I"));
}

// ---- Skelpo ---------------------------------------------------------------------------------

// Goods only with a discount: the goods from line 26, the discount after them, the body
// remarks below, six of seven titles with the payment terms, the totals, the ICMS rule's
// remark from line 70, the tax remark after it and the form number; the titles take the
// invoice's number, the company's sequence stays.
TEST_F(FaixasEmbutida, SkelpoPrintsAGoodsOnlyInvoice)
{
    AvulsaFaixas(9401, 4401, 2, 0);
    executa(QStringLiteral("INSERT INTO NORVA_VEN.CONDICAO_PAGAMENTO (CODIGO_CONDICAO_PAGAMENTO, DESCRICAO, SEQUENCIAL_CONDICAO_PAGAMENTO) "
                           "VALUES (930, '30/60 DIAS', 930)"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SEQUENCIAL_CONDICAO_PAGAMENTO = 930"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR) VALUES (9401, 'CO', 2, 10)"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.OBSERVACAO_IMPOSTO (SEQUENCIAL_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, OBSERVACAO) "
                           "VALUES (5101, 1, 1, 'ICMS CONFORME O ARTIGO 52')"));
    TitulosAte(7);
    const double sequencia = Sequencia();
    Imprime("ex_impressao_nota_avulsa_skelpo");
    EXPECT_EQ(dialogos, 1);
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(rd.Tag, 0);
    EXPECT_EQ(Em(1, 3, 86), QStringLiteral("004401"));
    EXPECT_EQ(Em(1, 14, 2), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA")) << "the entity's name alone";
    EXPECT_EQ(Em(1, 21, 1), QStringLiteral("Condicao.:30/60 DIAS"));
    EXPECT_EQ(Em(1, 21, 28), QStringLiteral("11/01/2027"));
    EXPECT_EQ(Em(1, 22, 28), QStringLiteral("12/01/2027"));
    EXPECT_EQ(Em(1, 22, 74), QStringLiteral("16/02/2027"));
    EXPECT_TRUE(Em(1, 23, 28).isEmpty()) << "the seventh title is not printed";
    EXPECT_EQ(Em(1, 26, 8), QStringLiteral("PICANHA BOVINA RESFRIADA EM PECAS INTEIRAS EM"));
    EXPECT_EQ(Em(1, 27, 8), QStringLiteral("BALADA A VACUO").leftJustified(38));
    EXPECT_EQ(Em(1, 28, 8), QStringLiteral("PICANHA BOVINA RESFRIADA").leftJustified(38));
    EXPECT_EQ(Em(1, 29, 8), QStringLiteral("DESCONTO CONCEDIDO"));
    EXPECT_EQ(Em(1, 29, 74), QStringLiteral("     2,00%"));
    EXPECT_EQ(Em(1, 31, 7), QStringLiteral("ENTREGAR PELA MANHA"));
    EXPECT_EQ(Em(1, 70, 7), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO"));
    EXPECT_EQ(Em(1, 71, 7), QStringLiteral("ICMS CONFORME O ARTIGO 52"));
    EXPECT_EQ(Em(1, 84, 87), QStringLiteral("004401"));
    ComparaComOuro(QStringLiteral("skelpo_mercadorias"));
    EXPECT_EQ(Situacao(9401), QStringLiteral("I"));
    EXPECT_EQ(Titulos(9401).first(), QStringLiteral("4401-1"));
    EXPECT_EQ(Sequencia(), sequencia) << "this form leaves the company's sequence alone";
}

// Services only: the kind mark 'S' puts the body remarks below the services band; the ISS
// and the services' total.
TEST_F(FaixasEmbutida, SkelpoPrintsAServicesOnlyInvoice)
{
    AvulsaFaixas(9401, 4401, 0, 2);
    Imprime("ex_impressao_nota_avulsa_skelpo");
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(1, 42, 5), QStringLiteral("DESOSSA E PORCIONAMENTO 1").leftJustified(38));
    EXPECT_EQ(Em(1, 42, 74), QStringLiteral("    100,00"));
    EXPECT_EQ(Em(1, 45, 7), QStringLiteral("ENTREGAR PELA MANHA"));
    EXPECT_EQ(Em(1, 48, 84), QStringLiteral("     10,00"));
    EXPECT_EQ(Em(1, 53, 84), QStringLiteral("    200,00"));
    EXPECT_TRUE(Em(1, 27, 7).isEmpty()) << "no remarks below the empty goods band";
    ComparaComOuro(QStringLiteral("skelpo_servicos"));
}

// Fourteen goods and fifteen services: twelve goods on the first page, the goods carried
// out at (38, 28), thirteen services, the boxes voided; the next page with the nature cut
// to 25 characters, the carried-in lines at (26, 2) and (42, 2).
TEST_F(FaixasEmbutida, SkelpoCarriesBothBandsOverTwoPages)
{
    AvulsaFaixas(9401, 4401, 14, 15);
    Imprime("ex_impressao_nota_avulsa_skelpo");
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(1, 37, 8), QStringLiteral("PICANHA BOVINA RESFRIADA").leftJustified(38));
    EXPECT_EQ(Em(1, 38, 28), QStringLiteral("A TRANSPORTAR....    3.000,00"));
    EXPECT_EQ(Em(1, 55, 28), QStringLiteral("A TRANSPORTAR....    1.300,00"));
    EXPECT_TRUE(Em(1, 48, 86).isEmpty()) << "a service line's row is not voided";
    EXPECT_EQ(Em(1, 58, 8), QStringLiteral("******"));
    EXPECT_EQ(Em(1, 84, 87), QStringLiteral("4401"));
    EXPECT_EQ(Em(1, 11, 1).size(), 30);
    EXPECT_EQ(Em(2, 11, 1).size(), 25);
    EXPECT_EQ(Em(2, 26, 2), QStringLiteral("DE TRANSPORTE ..... 3.000,00"));
    EXPECT_EQ(Em(2, 27, 8), QStringLiteral("PICANHA BOVINA RESFRIADA").leftJustified(38));
    EXPECT_EQ(Em(2, 28, 8), QStringLiteral("PICANHA BOVINA RESFRIADA").leftJustified(38));
    EXPECT_EQ(Em(2, 42, 2), QStringLiteral("DE TRANSPORTE ..... 1.300,00"));
    EXPECT_EQ(Em(2, 44, 5), QStringLiteral("DESOSSA E PORCIONAMENTO 15").leftJustified(38));
    ComparaComOuro(QStringLiteral("skelpo_folha1"), 1);
    ComparaComOuro(QStringLiteral("skelpo_folha2"), 2);
}

// The Skelpo form goes to the preview; the invoice is marked as its form is written, so
// closed without printing it keeps the mark; a cancelled dialog opens no job; printed from
// the preview the invoice is marked.
TEST_F(FaixasEmbutida, SkelpoMarksTheInvoiceAsItsFormIsWritten)
{
    AvulsaFaixas(9401, 4401, 1, 1);
    imprimeDaPrevia = false;
    Imprime("ex_impressao_nota_avulsa_skelpo");
    EXPECT_EQ(previas, 1);
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(9401), QStringLiteral("I")) << "committed as its form was written";
    Desmarca(9401, 4401);
    confirma = false;
    Imprime("ex_impressao_nota_avulsa_skelpo");
    EXPECT_EQ(previas, 1) << "no job after a cancelled dialog";
    EXPECT_EQ(Situacao(9401), QStringLiteral("G"));
    confirma = imprimeDaPrevia = true;
    Imprime("ex_impressao_nota_avulsa_skelpo");
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(Situacao(9401), QStringLiteral("I"));
}

// The mark writes the invoice's form number into the company's sequence as it stands,
// below the sequence or above it.
TEST_F(FaixasEmbutida, TheMarkSetsTheSequenceToTheFormNumber)
{
    // (The Skelpo form leaves the sequence alone: SkelpoPrintsAGoodsOnlyInvoice.) The
    // Vistrano and Torvisca forms mark only with the preview switched off in the set-up.
    rd.SetupHook = [](TRDprint& r) {
        r.OpcoesPreview.Preview = false;
        return true;
    };
    const char* const formas[] = {"ex_impressao_nota_avulsa_nesquilo", "ex_impressao_nota_avulsa_vistrano",
                                  "ex_impressao_nota_avulsa_torvisca"};
    double seq = 9400;
    for (const char* exportacao : formas) {
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 9000 WHERE CODIGO_EMPRESA = 1"));
        ++seq;
        AvulsaFaixas(seq, seq - 5000, 1, 1);
        Imprime(exportacao);
        EXPECT_EQ(Situacao(seq), QStringLiteral("I")) << exportacao;
        EXPECT_EQ(Sequencia(), seq - 5000) << exportacao;
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        ++seq;
        AvulsaFaixas(seq, seq + 5000, 1, 1);
        Imprime(exportacao);
        EXPECT_EQ(Sequencia(), seq + 5000) << exportacao;
    }
}

// A failure of the tax-remark step leaves the remarks out: the invoice still prints and is
// marked.
TEST_F(FaixasEmbutida, SkelpoGoesOnWhenItsTaxRemarksCannotBeRead)
{
    AvulsaFaixas(9401, 4401, 1, 0);
    executa(QStringLiteral("ALTER TABLE \"NORVA_MAT.OBSERVACAO_IMPOSTO\" RENAME TO OBSERVACAO_IMPOSTO_FORA"));
    Imprime("ex_impressao_nota_avulsa_skelpo");
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(1, 84, 87), QStringLiteral("004401"));
    EXPECT_EQ(Situacao(9401), QStringLiteral("I"));
    EXPECT_EQ(Titulos(9401).first(), QStringLiteral("4401-1"));
}
