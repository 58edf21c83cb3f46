// The Dovrena, Ulmatro, Fenwulo, Rudelva and Gorlanta forms on the scripted database:
// golden pages, the line limits and page breaks of every form as one table, and what each
// form does differently from the frame.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "tests/printing/NotaSaidaTeste.h"

namespace {

class FormulariosNotaSaida : public NotaSaidaTeste {
protected:
    void SetUp() override
    {
        NotaSaidaTeste::SetUp();
        Notas = {NotaTeste{1, 100}};
        Itens[1] = {ItemProduto(1234, "PICANHA BOVINA RESFRIADA", 10, 250.5, 42.9),
                    ItemProduto(77, "ALCATRA", 0, 100, 30),
                    ItemDescricao("DESCONTO PROMOCIONAL.....:    2.00%", 25.5),
                    ItemObservacao(QStringLiteral("ENTREGAR NA DOCA 3"))};
        Titulos[1] = {{QStringLiteral("100-1"), EncodeDate(2027, 1, 15), 525.0},
                      {QStringLiteral("100-2"), EncodeDate(2027, 2, 15), 525.0}};
        Remarks[1] = {QStringLiteral("ICMS DIFERIDO CONFORME REGULAMENTO")};
        db->OnDataSet(QStringLiteral("Q_MotoristaRomaneio"))
            .Returns({Col("SEQUENCIAL_ROMANEIO", ftFloat), Col("CODIGO_MOTORISTA", ftFloat), Col("NOME_MOTORISTA", ftString, 60)},
                     {{500.0, 9.0, QStringLiteral("JOAO DA SILVA")}});
    }
};

} // namespace

TEST_F(FormulariosNotaSaida, DovrenaGoldenPage)
{
    Sequencia = 500;
    Imprime(&ImpressaoNotaSaidaDovrena);
    ComparaComOuro(QStringLiteral("dovrena"), Pagina());
    EXPECT_EQ(Em(4, 128), "000501");
    EXPECT_EQ(Em(22, 1), " 1234");
    EXPECT_EQ(Em(22, 127), " 10.746,45");
    EXPECT_EQ(Em(24, 135), "     25,50");
    // Fewer than 12 lines: a free row before the freight clause.
    EXPECT_EQ(Em(26, 11), "ICMS DIFERIDO CONFORME REGULAMENTO");
    EXPECT_EQ(Em(28, 11), "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00");
    EXPECT_EQ(tela->RDprint.TamanhoQteLPP, Seis);
}

TEST_F(FormulariosNotaSaida, DovrenaTitlesFlowAlongTheRows)
{
    // Entries of 30 characters: 1, 41, 81 fit; the fourth would end past 146.
    Titulos[1].clear();
    for (int i = 1; i <= 5; ++i)
        Titulos[1].push_back({QStringLiteral("100-%1").arg(i).leftJustified(8, QLatin1Char('X')), EncodeDate(2027, i, 15), 1000.0});
    Imprime(&ImpressaoNotaSaidaDovrena);
    const QString entrada = QStringLiteral("100-1XXX  15/01/2027  1.000,00");
    ASSERT_EQ(entrada.size(), 30);
    EXPECT_EQ(Em(18, 1), entrada);
    EXPECT_EQ(Em(18, 41), QStringLiteral("100-2XXX  15/02/2027  1.000,00"));
    EXPECT_EQ(Em(18, 81), QStringLiteral("100-3XXX  15/03/2027  1.000,00"));
    EXPECT_EQ(Em(19, 1), QStringLiteral("100-4XXX  15/04/2027  1.000,00"));
    EXPECT_EQ(Em(19, 41), QStringLiteral("100-5XXX  15/05/2027  1.000,00"));
}

// ---------------------------------------------------------------- Ulmatro

namespace {

class UlmatroNotaServico : public FormulariosNotaSaida {
protected:
    void SetUp() override
    {
        FormulariosNotaSaida::SetUp();
        fonte.Nota.SQL.Text(QStringLiteral("SELECT * FROM NORVA_MAT.NOTA_SAIDA WHERE ORIGEM = 'S'"));
        fonte.Itens.SQL.Text(QStringLiteral("SELECT * FROM NORVA_MAT.ITEM_NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"));
        fonte.Impostos.SQL.Text(QStringLiteral("SELECT * FROM NORVA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"));
        db->OnDataSet(QStringLiteral("Nota")).Do([this](const ExecutedStatement&) {
            ScriptRows rows;
            for (double seq : NotasServico)
                rows.push_back({seq, 300 + seq, EncodeDate(2026, 12, 16), QStringLiteral("5933"), QStringLiteral("PRESTACAO DE SERVICO DE ABATE"),
                                QStringLiteral("101 - FRIGOMAR LTDA"), QStringLiteral("RUA DAS FLORES, 10"), QStringLiteral("SAO PAULO"),
                                QStringLiteral("SP"), QStringLiteral("J"), QStringLiteral("12345678000195"), QStringLiteral("123456789"),
                                Corpo.isNull() ? Variant(Null) : Variant(Corpo), 1500.0});
            return ScriptAnswer::MakeRows({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("NOTA_SAIDA", ftFloat), Col("DATA_EMISSAO", ftDateTime),
                                           Col("CODIGO_NATUREZA_OPERACAO", ftString, 10), Col("DESCRICAO_NATUREZA_OPERACAO", ftString, 60),
                                           Col("NOME_CLIENTE", ftString, 80), Col("ENDERECO_CLIENTE", ftString, 60),
                                           Col("CIDADE_CLIENTE", ftString, 40), Col("UF_CLIENTE", ftString, 2), Col("TIPO_PESSOA", ftString, 1),
                                           Col("CNPJ_CLIENTE", ftString, 18), Col("INSCRICAO_ESTADUAL_CLIENTE", ftString, 20),
                                           Col("OBSERVACOES_CORPO", ftString, 2000), Col("VALOR_TOTAL", ftFloat)},
                                          rows);
        });
        db->OnDataSet(QStringLiteral("Itens")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("CODIGO_PRODUTO", ftFloat), Col("QUANTIDADE", ftFloat), Col("DESCRICAO", ftString, 400),
                                           Col("VALOR_UNITARIO", ftFloat), Col("VALOR_TOTAL", ftFloat)},
                                          ItensServico);
        });
        db->OnDataSet(QStringLiteral("Impostos"))
            .Returns({Col("BASE_CALCULO", ftFloat), Col("ALIQUOTA", ftFloat), Col("IMPOSTO_DEBITADO", ftFloat)}, {{1500.0, 5.0, 75.0}});
        db->OnDataSet(QStringLiteral("Q_AtualizaNotaFiscalServico")).Affects(1);
        ItensServico = {{10.0, 2.0, QString(200, QLatin1Char('D')), 500.0, 1000.0}, {11.0, 0.0, QStringLiteral("DESOSSA"), 500.0, 500.0}};
    }
    void ImprimeServico() { ImpressaoNotaSaidaAvulsaServicoUlmatro(&fonte, &tela->RDprint); }

    TFonteNotaServico fonte;
    std::vector<double> NotasServico = {1};
    ScriptRows ItensServico;
    QString Corpo = QStringLiteral("SERVICO PRESTADO CONFORME CONTRATO");
};

} // namespace

TEST_F(UlmatroNotaServico, GoldenPageAndItsRows)
{
    ImprimeServico();
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    ComparaComOuro(QStringLiteral("ulmatro"), Pagina());
    // A 200-character description on three rows, its values on the third; a zero quantity.
    EXPECT_EQ(Em(22, 31).size(), 84);
    EXPECT_EQ(Em(24, 31).size(), 32);
    EXPECT_EQ(Em(24, 150), "  1.000,00");
    EXPECT_EQ(Em(22, 20), "    002");
    EXPECT_TRUE(Em(25, 20).isNull());
    EXPECT_EQ(Em(47, 2), "SERVICO PRESTADO CONFORME CONTRATO");
    EXPECT_EQ(Em(54, 79), "     75,00");
    EXPECT_EQ(Em(54, 150), "  1.500,00");
    EXPECT_EQ(Em(18, 13), "12.345.678/0001-95");
    // Printed: its electronic document marked, committed after the job.
    const auto marcas = Atualizacoes("Q_AtualizaNotaFiscalServico");
    ASSERT_EQ(marcas.size(), 1u);
    EXPECT_TRUE(marcas[0]->Committed());
    EXPECT_GT(marcas[0]->Index, db->ByDataSet(QStringLiteral("Impostos")).back()->Index);
}

TEST_F(UlmatroNotaServico, LongInvoiceRepeatsTheHeadAndPreviewMarksNothing)
{
    ItensServico.clear();
    for (int i = 0; i < 30; ++i) ItensServico.push_back({double(i + 1), 1.0, QStringLiteral("SERVICO"), 10.0, 10.0});
    NotasServico = {1, 2};
    tela->RDprint.OpcoesPreview.Preview = true;
    ImprimeServico();
    ASSERT_EQ(previews.size(), 1u);
    // 24 items on rows 22 to 45, the rest on a second page under the same head; the
    // second invoice on its own page.
    ASSERT_EQ(previews[0].paginas.size(), 4u);
    EXPECT_EQ(Em(13, 140, 2), "301");
    EXPECT_EQ(Em(22, 1, 2), "     25");
    EXPECT_EQ(Em(13, 140, 3), "302");
    EXPECT_TRUE(Atualizacoes("Q_AtualizaNotaFiscalServico").empty());
}

TEST_F(UlmatroNotaServico, EmptyRunAndMissingArguments)
{
    NotasServico.clear();
    ImprimeServico();
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_TRUE(Atualizacoes("Q_AtualizaNotaFiscalServico").empty());
    EXPECT_THROW(ImpressaoNotaSaidaAvulsaServicoUlmatro(nullptr, &tela->RDprint), Exception);
    EXPECT_THROW(ImpressaoNotaSaidaAvulsaServicoUlmatro(&fonte, nullptr), Exception);
    TComponent alheio;
    EXPECT_THROW(ImpressaoNotaSaidaAvulsaServicoUlmatro(&alheio, &tela->RDprint), Exception);
}

// ---------------------------------------------------------------- Fenwulo

namespace {

class FenwuloNotaSaida : public FormulariosNotaSaida {
protected:
    void SetUp() override
    {
        FormulariosNotaSaida::SetUp();
        db->OnDataSet(QStringLiteral("Q_InscricaoEstadual"))
            .Returns({Col("INSCRICAO_ESTADUAL_CLIENTE", ftString, 20)}, {{QStringLiteral("123.456.789")}});
        db->OnContaining(QStringLiteral("SELECT SYSDATE")).Returns({Col("Data", ftDateTime)}, {{EncodeDate(2026, 12, 16) + EncodeTime(14, 35, 0, 0).Days()}});
        db->OnDataSet(QStringLiteral("Q_EspecieCobrancaPedido")).Returns({Col("SEQUENCIAL_PEDIDO", ftFloat)}, {{10.0}});
        tela->controla_formulario = 0;
    }
    // Fenwulo asks the print dialog first; FenwuloNorte the component's set-up.
    void ImprimeFenwulo(bool norte)
    {
        if (!norte) dialogs.ExpectPrint(true);
        Imprime(norte ? &ImpressaoNotaSaidaFenwuloNorte : &ImpressaoNotaSaidaFenwulo);
    }
    const TPrintJob& TrabalhoDe(bool norte) const
    {
        const std::vector<TPrintJob>& todos = norte ? gravador->trabalhos : gravador4->trabalhos;
        return todos.back();
    }
    QString EmDe(bool norte, int linha, int coluna) const
    {
        QString r;
        for (const TRDChamada& c : TrabalhoDe(norte).paginas.at(0).chamadas)
            if (c.linha == linha && c.coluna == coluna) r = c.texto;
        return r;
    }
    void SetUpGravador4()
    {
        gravador4 = std::make_shared<TRDGravador>();
        tela->RDprint4.SetSaida(gravador4);
        tela->RDprint4.SetupHook = [](TRDprint&) { return true; };
        tela->RDprint4.PreviewHook = [this](TRDprint&, const TPrintJob& j) { previews.push_back(j); };
    }
    std::shared_ptr<TRDGravador> gravador4;
};

} // namespace

TEST_F(FenwuloNotaSaida, GoldenPagesOfBothForms)
{
    SetUpGravador4();
    for (bool norte : {false, true}) {
        SCOPED_TRACE(norte);
        Sequencia = 500;
        ImprimeFenwulo(norte);
        ComparaComOuro(norte ? QStringLiteral("fenwulonorte") : QStringLiteral("fenwulo"), TrabalhoDe(norte).paginas.at(0).Linhas());
        EXPECT_EQ(EmDe(norte, norte ? 2 : 3, 86), "000501");
        EXPECT_EQ(EmDe(norte, 14, 86), "14:35");
        EXPECT_EQ(EmDe(norte, norte ? 61 : 62, 54), "RG:");
    }
    EXPECT_EQ(gravador4->trabalhos.at(0).paginas.at(0).chamadas.at(0).fonte.Contains(normal), true);
    EXPECT_EQ(NumerosGravados("Q_Atualiza_Nota"), (std::vector<double>{501, 501}));
}

TEST_F(FenwuloNotaSaida, FenwuloSkipsANumberEndingInSixZerosAndShowsItsLastSixDigits)
{
    SetUpGravador4();
    Sequencia = 1999999;
    ImprimeFenwulo(false);
    EXPECT_EQ(NumerosGravados("Q_Atualiza_Nota"), (std::vector<double>{2000001}));
    EXPECT_EQ(EmDe(false, 3, 86), "000001");
    EXPECT_EQ(EmDe(false, 62, 86), "000001");
    // FenwuloNorte keeps the number it takes.
    Sequencia = 1999999;
    ImprimeFenwulo(true);
    EXPECT_EQ(NumerosGravados("Q_Atualiza_Nota").back(), 2000000);
}

TEST_F(FenwuloNotaSaida, RemarksRowByItemCountAndWrappedBodyRemark)
{
    SetUpGravador4();
    struct Caso {
        int itens, fenwulo, norte;
    } casos[] = {{9, 35, 34}, {11, 36, 35}, {15, 37, 36}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        NotasComLinhas({c.itens});
        Notas[0].campos["OBSERVACOES_CORPO"] = QString(130, QLatin1Char('A')).replace(60, 1, QLatin1Char(' ')).replace(121, 1, QLatin1Char(' '));
        for (bool norte : {false, true}) {
            ImprimeFenwulo(norte);
            const int r = norte ? c.norte : c.fenwulo;
            EXPECT_EQ(EmDe(norte, r, 11).size(), 60);
            EXPECT_EQ(EmDe(norte, r + 1, 11).size(), 60);
            EXPECT_EQ(EmDe(norte, r + 2, 11).size(), 8);
        }
    }
}

TEST_F(FenwuloNotaSaida, PreviewMarksNothingAndARefusedSetUpPrintsNothing)
{
    SetUpGravador4();
    tela->RDprint4.OpcoesPreview.Preview = true;
    ImprimeFenwulo(false);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_TRUE(Atualizacoes("Q_Atualiza_Nota").empty());

    db->ClearLog();
    tela->RDprint.SetupHook = [](TRDprint&) { return false; };
    EXPECT_THROW(ImprimeFenwulo(true), EAbort);
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_FALSE(tela->RDprint.Aberto());
    EXPECT_TRUE(db->ByDataSet(QStringLiteral("Q_Imprime_Nota")).empty());
}

TEST_F(FenwuloNotaSaida, NorteDueDatesBelowThePlantLinesOrInTheirPlace)
{
    // Company 1 of category 215: no plant lines, the due dates on row 57.
    Notas[0].campos = {{"CATEGORIA_PEDIDO_NOTA", 215.0}};
    ImprimeFenwulo(true);
    EXPECT_EQ(EmDe(true, 57, 1), "Venc. 15/01/2027  15/02/2027  ");
    // Category 200: the plant lines on 56 and 57, the due dates on 55.
    qputenv("NORVA_FENWULO_PLANTA1_LINHA1", "ABATIDO EM FRIGORIFICO FENWULO");
    Notas[0].campos = {{"CATEGORIA_PEDIDO_NOTA", 200.0}};
    ImprimeFenwulo(true);
    qunsetenv("NORVA_FENWULO_PLANTA1_LINHA1");
    EXPECT_EQ(EmDe(true, 55, 1), "Venc. 15/01/2027  15/02/2027  ");
    EXPECT_EQ(EmDe(true, 56, 1), "ABATIDO EM FRIGORIFICO FENWULO");
}
