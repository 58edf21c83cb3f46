// The Parvelo, Sabulino and Dremoca forms on the scripted database: golden pages and
// what each does differently from the frame.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "platform/print/PortService.h"
#include "support/SaidaNaFila.h"
#include "tests/printing/outgoing/NotaSaidaTeste.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

class EdicoesNotaSaida : public NotaSaidaTeste {
protected:
    void SetUp() override
    {
        NotaSaidaTeste::SetUp();
        Notas = {NotaTeste{1, 100}};
        Itens[1] = {ItemProduto(1234, "PICANHA BOVINA RESFRIADA", 10, 250.5, 42.9),
                    ItemProduto(77, "ALCATRA", 1, 100, 30, 7, 2)};
        Titulos[1] = {{QStringLiteral("100-1"), EncodeDate(2027, 1, 15), 525.0}};
        Remarks[1] = {QStringLiteral("ICMS DIFERIDO CONFORME REGULAMENTO")};
        db->OnDataSet(QStringLiteral("Q_Motorista"))
            .Returns({Col("SEQUENCIAL_ROMANEIO", ftFloat), Col("CODIGO_MOTORISTA", ftFloat), Col("NOME_MOTORISTA", ftString, 60),
                      Col("CPF_CNPJ", ftString, 18), Col("TIPO_ENTIDADE", ftString, 1)},
                     {{500.0, 9.0, QStringLiteral("JOAO DA SILVA"), QStringLiteral("12345678909"), QStringLiteral("F")}});
        db->OnDataSet(QStringLiteral("Q_InscricaoEstadual")).Do([](const ExecutedStatement& st) {
            return ScriptAnswer::MakeRows({Col("INSCRICAO_ESTADUAL_CLIENTE", ftString, 20)},
                                          {{QStringLiteral("IE ") + st.Param(QStringLiteral("inscricao")).ToString()}});
        });
        db->OnDataSet(QStringLiteral("Q_BaseIcmsEmpresa6")).ReturnsNothing({Col("BASE_CALCULO", ftFloat), Col("IMPOSTO_DEBITADO", ftFloat)});
        db->OnContaining(QStringLiteral("SELECT RAMO_ATIVIDADE FROM NORVA_FIS.EMPRESA")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("RAMO_ATIVIDADE", ftString, 4)}, {{Ramo}});
        });
    }
    QString Ramo = QStringLiteral("FRIG");
};

} // namespace

// ---------------------------------------------------------------- golden pages

TEST_F(EdicoesNotaSaida, GoldenPagesOfParveloSabulinoAndDremoca)
{
    struct Caso {
        const char* nome;
        void (*rotina)(TF_Nota_Faturada*&);
        bool dialogo;
    } casos[] = {{"parvelo", &ImpressaoNotaSaidaParvelo, false},
                 {"sabulino", &ImpressaoNotaSaidaSabulino, true},
                 {"dremoca", &ImpressaoNotaSaidaDremoca, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sequencia = 500;
        if (c.dialogo) dialogs.ExpectPrint(true);
        Imprime(c.rotina);
        ComparaComOuro(QString::fromLatin1(c.nome), Pagina());
    }
}

TEST_F(EdicoesNotaSaida, DremocaWithIpiIsTheGoldenPageOfTheOtherColumnSet)
{
    Parametros["IMPRIME_IPI_NOTA"] = 1.0;
    Parametros["IMPRIME_TIPO_NOTA"] = 3.0;
    Notas[0].campos = {{"DESCONTO_PROMOCIONAL", 5.0}, {"OBSERVACOES_CORPO", "CARGA REFRIGERADA"}};
    dialogs.ExpectPrint(true);
    // The page head and items read the parameters as the form left them open.
    tela->Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(1);
    tela->Q_Parametros.Open();
    Imprime(&ImpressaoNotaSaidaDremoca);
    ComparaComOuro(QStringLiteral("dremoca_ipi"), Pagina());
}

// ---------------------------------------------------------------- Parvelo

TEST_F(EdicoesNotaSaida, ParveloPrintsTheDriverAndTheSubstitutionValues)
{
    Notas[0].campos = {{"BASE_ICMS_SUBSTITUICAO", 300.0}, {"IMPOSTO_ICMS_SUBSTITUICAO", 36.0}};
    Imprime(&ImpressaoNotaSaidaParvelo);
    EXPECT_EQ(Em(67, 12), "JOAO DA SILVA");
    EXPECT_EQ(Em(67, 133), "123.456.789-09");
    EXPECT_EQ(Em(67, 104), "ABC1D23");
    EXPECT_EQ(Em(60, 83), "300,00");
    EXPECT_EQ(Em(60, 111), "36,00");
    EXPECT_TRUE(Em(68, 12).isNull()); // no carrier block
    EXPECT_EQ(db->ByDataSet(QStringLiteral("Q_Motorista"))[0]->Param(QStringLiteral("SEQUENCIAL_ROMANEIO")), Variant(500.0));

    // A load list without a driver: no name nor number; freight type and plate still print.
    db->OnDataSet(QStringLiteral("Q_Motorista")).ReturnsNothing({Col("NOME_MOTORISTA", ftString, 60)});
    Imprime(&ImpressaoNotaSaidaParvelo);
    EXPECT_TRUE(Em(67, 12).isNull());
    EXPECT_TRUE(Em(67, 133).isNull());
    EXPECT_EQ(Em(67, 99), "1");
    EXPECT_EQ(Em(67, 104), "ABC1D23");
}

TEST_F(EdicoesNotaSaida, ParveloSuframaExemptPrintsOrderAndSuframaOnRow76WithoutPriceList)
{
    Notas[0].campos = {{"VALIDA_SUFRAMA", 1.0}, {"SUFRAMA", "200123456"}, {"DATA_VALIDADE_SUFRAMA", EncodeDate(2027, 1, 1)}};
    db->OnDataSet(QStringLiteral("Q_VerificaPauta")).Returns({Col("PRECO", ftFloat)}, {{99.0}});
    Imprime(&ImpressaoNotaSaidaParvelo);
    EXPECT_EQ(Em(76, 10), "Pedido No. - 7001");
    EXPECT_EQ(Em(76, 12), "CADASTRO SUFRAMA Nº 200123456");
    EXPECT_TRUE(Em(78, 12).isNull());
    EXPECT_TRUE(db->ByDataSet(QStringLiteral("Q_VerificaPauta")).empty());
}

// ---------------------------------------------------------------- Sabulino

TEST_F(EdicoesNotaSaida, OneJobEditionsDoNothingWhenThePrintDialogIsCancelled)
{
    for (auto rotina : {&ImpressaoNotaSaidaSabulino, &ImpressaoNotaSaidaDremoca}) {
        dialogs.ExpectPrint(false);
        Imprime(rotina);
        EXPECT_TRUE(gravador->trabalhos.empty());
        EXPECT_FALSE(tela->RDprint.Aberto());
        EXPECT_TRUE(db->ByDataSet(QStringLiteral("Q_Imprime_Nota")).empty());
        EXPECT_TRUE(db->ByDataSet(QStringLiteral("Q_TravaSequenciaNota")).empty());
        EXPECT_TRUE(Atualizacoes("Q_Atualiza_Nota").empty());
        EXPECT_TRUE(Atualizacoes("Q_Atualiza_NotaC").empty());
        EXPECT_EQ(tela->RDprint.TamanhoQteColunas, 170); // the page keeps the form's set-up
    }
}

TEST_F(EdicoesNotaSaida, SabulinoOneJobNumbersAndMarksEveryInvoice)
{
    NotasComLinhas({2, 2, 2});
    Notas[1].situacao = QStringLiteral("I"); // a reprint is numbered and marked again
    tela->controla_formulario = 0;
    Sequencia = 40;
    dialogs.ExpectPrint(true);
    Imprime(&ImpressaoNotaSaidaSabulino);
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    ASSERT_EQ(Trabalho(0).paginas.size(), 3u);
    EXPECT_EQ(NumerosGravados("Q_Atualiza_Nota"), (std::vector<double>{41, 42, 43}));
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(Em(61, 86, p), QStringLiteral("00004%1").arg(p));
    // Each mark commits by itself as it runs; the job's own transaction ends once, when the
    // job was closed.
    for (const ExecutedStatement* m : Atualizacoes("Q_Atualiza_Nota")) EXPECT_TRUE(m->Committed());
    EXPECT_EQ(db->TransactionLog().count(QStringLiteral("COMMIT")), 1);
}

// A preview marks and numbers as printing does, and keeps it whether it is printed or
// closed: each mark commits by itself.
TEST_F(EdicoesNotaSaida, SabulinoPreviewMarksTheInvoicesPrintedOrClosed)
{
    for (const bool imprime : {false, true}) {
        SCOPED_TRACE(imprime);
        db->ClearLog();
        previews.clear();
        NotasComLinhas({2, 2});
        tela->controla_formulario = 0;
        Sequencia = 40;
        tela->RDprint.OpcoesPreview.Preview = true;
        tela->RDprint.PreviewHook = [this, imprime](TRDprint& rd, const TPrintJob& j) {
            previews.push_back(j);
            if (imprime) rd.EnviarParaSaida(j);
        };
        dialogs.ExpectPrint(true);
        Imprime(&ImpressaoNotaSaidaSabulino);
        ASSERT_EQ(previews.size(), 1u);
        EXPECT_EQ(Em(61, 86, 1), "000041");
        EXPECT_EQ(Em(61, 86, 2), "000042");
        const auto marcas = Atualizacoes("Q_Atualiza_Nota");
        ASSERT_EQ(marcas.size(), 2u);
        for (const ExecutedStatement* m : marcas) EXPECT_TRUE(m->Committed());
        EXPECT_FALSE(db.Database().InTransaction());
    }
}

TEST_F(EdicoesNotaSaida, SabulinoItemTextFollowsTheBillingMethodOrStaysAsTheQueryHasIt)
{
    // METODO_J reads the per-product lines; any other method the item query's text unchanged,
    // also one that an earlier print left in it.
    const QString anterior =
        QStringLiteral("SELECT 'LEFT BY ANOTHER EDITION' FROM NORVA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
    struct Caso {
        const char* metodo;
        bool porProduto;
    } casos[] = {{"METODO_J", true}, {"METODO_A", false}, {"METODO_C", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.metodo);
        MembrosNotaSaida(*tela).Q_Item_Nota.SQL.Text(anterior);
        Metodo = QString::fromLatin1(c.metodo);
        dialogs.ExpectPrint(true);
        Imprime(&ImpressaoNotaSaidaSabulino);
        const QString sql = db->ByDataSet(QStringLiteral("Q_Item_Nota")).back()->SQL;
        EXPECT_EQ(sql.contains(QStringLiteral("LEFT BY ANOTHER EDITION")), !c.porProduto) << sql.toStdString();
        EXPECT_EQ(sql.contains(QStringLiteral("QUANTIDADE_REGISTROS")), c.porProduto) << sql.toStdString();
    }
}

// Past 12 item lines the remarks start at row 36, over the item rows (no item limit).
TEST_F(EdicoesNotaSaida, SabulinoRemarksStartAtTheirRowWhateverTheItems)
{
    struct Caso {
        int itens, inicio;
    } casos[] = {{5, 34}, {10, 33}, {11, 35}, {12, 35}, {13, 36}, {20, 36}, {30, 36}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        NotasComLinhas({c.itens});
        Remarks[1] = {QStringLiteral("PRIMEIRA OBSERVACAO")};
        dialogs.ExpectPrint(true);
        Imprime(&ImpressaoNotaSaidaSabulino);
        EXPECT_EQ(Em(c.inicio, 11), "PRIMEIRA OBSERVACAO");
        EXPECT_EQ(Em(23 + c.itens - 1, 7), "PRODUTO");
    }
}

TEST(QuebraEmLinhasNotaSaida, BreaksAtBlanksNeverInsideQuotesAndKeepsLongWordsWhole)
{
    struct Caso {
        const char* texto;
        int largura;
        std::vector<const char*> linhas;
    } casos[] = {
        {"UM DOIS TRES", 7, {"UM DOIS", "TRES"}},
        {"A 'B C D' E", 5, {"A", "'B C D'", "E"}},
        {"X \"dentro das aspas\" Y", 10, {"X", "\"dentro das aspas\"", "Y"}},
        {"PALAVRAMUITOLONGA curta", 8, {"PALAVRAMUITOLONGA", "curta"}},
        {"tab\tseparado", 20, {"tab separado"}},
        {"", 61, {}},
    };
    for (const Caso& c : casos) {
        QStringList esperado;
        for (const char* l : c.linhas) esperado << QString::fromUtf8(l);
        EXPECT_EQ(TEdicaoNotaSaida::QuebraEmLinhas(QString::fromUtf8(c.texto), c.largura), esperado) << c.texto;
    }
    // 61 columns: every line fits, words in order.
    const QString longo = QStringLiteral("PRODUTO CONGELADO MANTER A -18 GRAUS 'NAO RECONGELAR APOS DESCONGELADO' "
                                         "TRANSPORTE EM VEICULO REFRIGERADO CONFORME LEGISLACAO SANITARIA VIGENTE");
    const QStringList linhas = TEdicaoNotaSaida::QuebraEmLinhas(longo, 61);
    for (const QString& l : linhas) EXPECT_LE(l.size(), 61) << l.toStdString();
    EXPECT_EQ(linhas.join(QLatin1Char(' ')), longo);
    EXPECT_TRUE(linhas[1].startsWith(QLatin1Char('\'')) || linhas[0].contains(QStringLiteral("'NAO RECONGELAR APOS DESCONGELADO'")));
}

TEST_F(EdicoesNotaSaida, SabulinoLowerBlockByPercentualBaseAndFreightPrinting)
{
    struct Caso {
        double percentual, imprimeFrete;
        int linha, coluna;
        const char* texto;
    } casos[] = {
        {10, 1, 52, 5, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"},
        {10, 1, 54, 5, "BASE DE CALCULO    R$                5,00"},
        {10, 1, 55, 5, "ICMS A SER RETIDO  R$                0,60"},
        {0, 0, 52, 2, "Nat Op Base Calc ICMS  Valor do ICMS Aliq"},
        {0, 0, 53, 25, "      120,00"},
        {0, 1, 53, 11, "      950,00"},
        {0, 1, 53, 49, "      114,00"},
        {0, 1, 54, 2, "Base de Cálculo do Frete: "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Parametros["PERCENTUAL_BASE"] = c.percentual;
        Parametros["IMPRIME_FRETE_NOTA"] = c.imprimeFrete;
        dialogs.ExpectPrint(true);
        Imprime(&ImpressaoNotaSaidaSabulino);
        EXPECT_EQ(Em(c.linha, c.coluna), QString::fromUtf8(c.texto));
    }
    // Above 0 without freight printing: nothing from row 52.
    Parametros["PERCENTUAL_BASE"] = 10.0;
    Parametros["IMPRIME_FRETE_NOTA"] = 0.0;
    dialogs.ExpectPrint(true);
    Imprime(&ImpressaoNotaSaidaSabulino);
    for (int r = 52; r <= 56; ++r) EXPECT_TRUE(Pagina().value(r - 1).trimmed().isEmpty()) << r;
}

TEST_F(EdicoesNotaSaida, SabulinoReprintIsNumberedAndMarkedAgain)
{
    Notas = {NotaTeste{1, 321, QStringLiteral("I")}};
    tela->controla_formulario = 0;
    Sequencia = 500;
    dialogs.ExpectPrint(true);
    Imprime(&ImpressaoNotaSaidaSabulino);
    EXPECT_EQ(Em(2, 88), "000501");
    EXPECT_EQ(NumerosGravados("Q_Atualiza_Nota"), (std::vector<double>{501}));
    EXPECT_EQ(db->ByDataSet(QStringLiteral("Q_TravaSequenciaNota")).size(), 1u);
}

// ---------------------------------------------------------------- Dremoca

TEST_F(EdicoesNotaSaida, DremocaColumnSetsFollowImprimeIpiNota)
{
    struct Caso {
        double ipi;
        int peso, total, aliquota, stValor;
    } casos[] = {{0, 77, 147, 159, 120}, {1, 70, 127, 142, 116}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ipi);
        Parametros["IMPRIME_IPI_NOTA"] = c.ipi;
        tela->Q_Parametros.Close();
        // The page head and items read the parameters as an earlier run left them open.
        tela->Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(1);
        tela->Q_Parametros.Open();
        dialogs.ExpectPrint(true);
        Imprime(&ImpressaoNotaSaidaDremoca);
        EXPECT_EQ(Em(28, c.peso), "     250,500");
        EXPECT_EQ(Em(28, c.total), " 10.746,45");
        EXPECT_EQ(Em(28, c.aliquota), "12,00");
        EXPECT_FALSE(Em(45, c.stValor).isNull());
        EXPECT_EQ(Em(28, 148).isNull(), c.ipi == 0);
        EXPECT_EQ(Em(28, 154).isNull(), c.ipi == 0);
    }
}

TEST_F(EdicoesNotaSaida, DremocaItemTextFollowsTheBillingMethodOrStaysAsTheQueryHasIt)
{
    // METODO_C and METODO_F read the per-product lines; any other method the item query's
    // text unchanged, also one that an earlier print left in it.
    const QString anterior =
        QStringLiteral("SELECT 'LEFT BY ANOTHER EDITION' FROM NORVA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
    struct Caso {
        const char* metodo;
        bool porProduto;
    } casos[] = {{"METODO_C", true}, {"METODO_F", true}, {"METODO_A", false}, {"METODO_J", false}, {"METODO_E", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.metodo);
        MembrosNotaSaida(*tela).Q_Item_Nota.SQL.Text(anterior);
        Metodo = QString::fromLatin1(c.metodo);
        dialogs.ExpectPrint(true);
        Imprime(&ImpressaoNotaSaidaDremoca);
        const QString sql = db->ByDataSet(QStringLiteral("Q_Item_Nota")).back()->SQL;
        EXPECT_EQ(sql.contains(QStringLiteral("LEFT BY ANOTHER EDITION")), !c.porProduto) << sql.toStdString();
        EXPECT_EQ(sql.contains(QStringLiteral("QUANTIDADE_REGISTROS")), c.porProduto) << sql.toStdString();
    }
}

TEST_F(EdicoesNotaSaida, DremocaNumbersThreeSheetsOfOneJobInBothModes)
{
    struct Caso {
        double controla;
        double inicial;
        std::vector<double> numeros;
    } casos[] = {{0, 0, {81, 82, 83}}, {1, 900, {900, 901, 902}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controla);
        db->ClearLog();
        NotasComLinhas({1, 1, 1});
        Sequencia = 80;
        tela->controla_formulario = c.controla;
        tela->numero_nota_inicial = c.inicial;
        dialogs.ExpectPrint(true);
        Imprime(&ImpressaoNotaSaidaDremoca);
        EXPECT_EQ(NumerosGravados("Q_Atualiza_NotaC"), c.numeros);
        EXPECT_EQ(Trabalho(-1).paginas.size(), 3u);
        EXPECT_EQ(Em(68, 107, 3), FormatFloat(QStringLiteral("000000"), c.numeros[2]));
    }
    EXPECT_EQ(tela->numero_nota_inicial, 903);
}

TEST_F(EdicoesNotaSaida, DremocaRenumbersAReprintAndMarksAPreviewPrintedOrClosed)
{
    Notas = {NotaTeste{1, 321, QStringLiteral("I")}};
    Sequencia = 80;
    dialogs.ExpectPrint(true);
    Imprime(&ImpressaoNotaSaidaDremoca);
    EXPECT_EQ(Em(7, 148), "000081");
    EXPECT_EQ(NumerosGravados("Q_Atualiza_NotaC"), (std::vector<double>{81}));

    tela->RDprint.OpcoesPreview.Preview = true;
    for (const bool imprime : {false, true}) {
        SCOPED_TRACE(imprime);
        db->ClearLog();
        previews.clear();
        tela->RDprint.PreviewHook = [this, imprime](TRDprint& rd, const TPrintJob& j) {
            previews.push_back(j);
            if (imprime) rd.EnviarParaSaida(j);
        };
        dialogs.ExpectPrint(true);
        Imprime(&ImpressaoNotaSaidaDremoca);
        EXPECT_EQ(previews.size(), 1u);
        const auto marcas = Atualizacoes("Q_Atualiza_NotaC");
        ASSERT_EQ(marcas.size(), 1u);
        EXPECT_TRUE(marcas[0]->Committed());
        EXPECT_FALSE(db.Database().InTransaction());
    }
}

// No item limit: lines past row 42 fall on the tax block's rows.
TEST_F(EdicoesNotaSaida, DremocaItemsRunOntoTheTaxRowsWithoutALimit)
{
    NotasComLinhas({3, 18});
    dialogs.ExpectPrint(true);
    Imprime(&ImpressaoNotaSaidaDremoca);
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(Em(45, 15, 2), "PRODUTO");
    EXPECT_EQ(Atualizacoes("Q_Atualiza_NotaC").size(), 2u);
}

TEST_F(EdicoesNotaSaida, DremocaDiscountBlockAndRemarksRows)
{
    struct Caso {
        int itens;
        bool desconto;
        int blocoInicio, observacao;
    } casos[] = {{6, true, 35, 39}, {10, true, 38, 41}, {10, false, 0, 38}, {12, false, 0, 39}, {16, true, 37, 41}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens * 10 + c.desconto);
        NotasComLinhas({c.itens});
        if (c.desconto) Notas[0].campos["DESCONTO_PROMOCIONAL"] = 5.0;
        Remarks[1] = {QStringLiteral("OBS DO GRUPO")};
        dialogs.ExpectPrint(true);
        Imprime(&ImpressaoNotaSaidaDremoca);
        if (c.desconto) {
            EXPECT_EQ(Em(c.blocoInicio, 121), "SUBTOTAL.........: ");
            EXPECT_EQ(Em(c.blocoInicio + 1, 121), "DESCONTO (5,00%) :");
            EXPECT_EQ(Em(c.blocoInicio + 3, 121), "VALOR TOTAL......: ");
        }
        EXPECT_EQ(Em(c.observacao, 9), "OBS DO GRUPO");
    }
}

TEST_F(EdicoesNotaSaida, DremocaTaxTextsByLineOfBusinessAndFreightService)
{
    Notas[0].campos = {{"BASE_ICMS_SUBSTITUICAO", 300.0}};
    Ramo = QStringLiteral("FRIG");
    dialogs.ExpectPrint(true);
    Imprime(&ImpressaoNotaSaidaDremoca);
    EXPECT_EQ(Em(45, 26), "0,00");
    EXPECT_EQ(Em(45, 60), "0,00");
    EXPECT_FALSE(Pagina().join(QLatin1Char('\n')).contains(QStringLiteral("DO RICMS.")));

    Ramo = QStringLiteral("SOAP");
    dialogs.ExpectPrint(true);
    Imprime(&ImpressaoNotaSaidaDremoca);
    EXPECT_EQ(Em(45, 26), "1.000,00");
    EXPECT_EQ(Em(45, 60), "120,00");
    EXPECT_TRUE(Pagina().join(QLatin1Char('\n')).contains(QStringLiteral("DO RICMS.")));

    // Freight as a transport service, outside the company's state: rows 57 to 61.
    Parametros["PERCENTUAL_BASE"] = 20.0;
    Parametros["IMPRIME_FRETE_NOTA"] = 1.0;
    db->OnDataSet(QStringLiteral("Q_PesquisaEmpresa"))
        .Returns({Col("CODIGO_EMPRESA", ftFloat), Col("UF_EMPRESA", ftString, 2), Col("UF_NOTA", ftString, 2)},
                 {{1.0, QStringLiteral("SP"), QStringLiteral("RJ")}});
    qputenv("NORVA_RESPONSAVEL_ICMS_DREMOCA", "TRANSPORTES EXEMPLO LTDA");
    dialogs.ExpectPrint(true);
    Imprime(&ImpressaoNotaSaidaDremoca);
    qunsetenv("NORVA_RESPONSAVEL_ICMS_DREMOCA");
    EXPECT_EQ(Em(57, 10), "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
    EXPECT_EQ(Em(58, 10), "VALOR DA PRESTACAO R$               50,00");
    EXPECT_EQ(Em(59, 10), "BASE DE CALCULO    R$               10,00");
    EXPECT_EQ(Em(60, 10), "ICMS A SER RETIDO  R$                1,20");
    EXPECT_EQ(Em(61, 10), "RESPONSAVEL PELO ICMS - TRANSPORTES EXEMPLO LTDA");
}

TEST_F(EdicoesNotaSaida, DremocaCompanySixBaseLineAndCompanySixtyOrder)
{
    db->OnDataSet(QStringLiteral("Q_BaseIcmsEmpresa6"))
        .Returns({Col("BASE_CALCULO", ftFloat), Col("IMPOSTO_DEBITADO", ftFloat)}, {{1000.0, 120.0}});
    Notas = {NotaTeste{1, 100, QStringLiteral("G"), 60}};
    dialogs.ExpectPrint(true);
    Imprime(&ImpressaoNotaSaidaDremoca);
    const QString pagina = Pagina().join(QLatin1Char('\n'));
    EXPECT_TRUE(pagina.contains(QStringLiteral("BASE ICMS(R$ 1.000,00)")));
    EXPECT_EQ(Em(69, 115), "Pedido No. - 7001");
    EXPECT_TRUE(db->ByDataSet(QStringLiteral("Q_BaseIcmsEmpresa6"))[0]->SQL.contains(QStringLiteral("AND n.codigo_empresa        = 6")));
}

TEST_F(EdicoesNotaSaida, DremocaTransportServiceWithinTheStateAndFobFreight)
{
    Parametros["PERCENTUAL_BASE"] = 20.0;
    Parametros["IMPRIME_FRETE_NOTA"] = 1.0;
    // Within the company's state the base and retained ICMS rows are left out; on a FOB
    // invoice of the screen the responsible firm is a single blank.
    tela->Q_Nota_Fiscal.Close();
    db->OnDataSet(QStringLiteral("Q_Nota_Fiscal")).Returns({Col("TIPO_FRETE", ftString, 1)}, {{QStringLiteral("F")}});
    tela->Q_Nota_Fiscal.ParamByName(QStringLiteral("romaneio")).AsFloat(500);
    tela->Q_Nota_Fiscal.Open();
    dialogs.ExpectPrint(true);
    Imprime(&ImpressaoNotaSaidaDremoca);
    EXPECT_EQ(Em(58, 10), "VALOR DA PRESTACAO R$               50,00");
    EXPECT_EQ(Em(59, 10), "RESPONSAVEL PELO ICMS -  ");
    EXPECT_FALSE(Pagina().join(QLatin1Char('\n')).contains(QStringLiteral("BASE DE CALCULO")));
}

// ---------------------------------------------------------------- a real spooler

// The Parvelo invoice printed on a port that names a CUPS raw queue of a private cupsd:
// the device gets the page model's ESC/P bytes exactly, and no lp is started (PATH empty).
TEST_F(EdicoesNotaSaida, ParveloReachesARealRawQueueByteForByte)
{
    CupsTestServer servidor;
    if (!servidor.Start()) GTEST_SKIP() << "cupsd não pôde iniciar: " << servidor.Why().toStdString();
    PortasNaFilaCrua portas;
    ASSERT_TRUE(portas.Pronta());
    auto saida = std::make_shared<TSaidaNaFila>(gravador, servidor);
    tela->RDprint.SetSaida(saida);
    Imprime(&ImpressaoNotaSaidaParvelo);
    ASSERT_EQ(saida->Trabalhos, 1);
    ASSERT_TRUE(saida->Modelo.contains("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(saida->Recebido, saida->Modelo);
    ComparaComOuro(QStringLiteral("parvelo"), Pagina());
}
