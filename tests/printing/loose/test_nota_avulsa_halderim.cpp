// The Halderim, Pemblo and Parvelo loose-invoice forms on the embedded stand-in: one page per
// invoice of the demo customer, reached by their export names as the host reaches them.
#include "printing/loose/AvulsaHalderim.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "tests/printing/loose/AvulsaEmbutida.h"

namespace {

class AvulsaHalderim : public AvulsaEmbutida {
protected:
    void SetUp() override
    {
        AvulsaEmbutida::SetUp();
        // Company 3 prints on the Nesquilo form, to the preview after the screen's dialog.
        rd.PreviewHook = [](TRDprint& r, const TPrintJob& j) { r.EnviarParaSaida(j); };
        contexto.PrintDialog1 = [] { return true; };
        executa(QStringLiteral("INSERT INTO NORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'HALDERIM FILIAL')"));
    }
    // Four further titles of invoice `seq`, six in all.
    void MaisTitulos(double seq, double nota)
    {
        for (int t = 3; t <= 6; ++t) Titulo(seq, t, QStringLiteral("%1-%2").arg(nota).arg(t), 100 * t);
    }
    void TributosExtras(double seq, int n)
    {
        for (int k = 1; k <= n; ++k)
            executa(QStringLiteral("INSERT INTO NORVA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
                                   "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES) VALUES (%1, 1, 1, %2, 10, 12, 1.2, 'X')")
                        .arg(seq)
                        .arg(5101 + k));
    }
};

} // namespace

TEST_F(AvulsaHalderim, EveryStatementOfTheFormsPrepares)
{
    QStringList problemas;
    for (const TFormaHalderim& f : {FormaHalderim(), FormaPemblo(), FormaParvelo()}) {
        TEdicaoNotaAvulsa e(&contexto, &rd, f.layout);
        for (const QString& sql : {e.SqlCabecalho(), e.SqlItens(), e.SqlParcelas(), e.SqlObservacoesIcms(), e.SqlTributos(),
                                   e.SqlClassificacoes(), e.SqlAtualizacao()})
            for (const QString& x : conn->Check(sql)) problemas << x;
    }
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// One page: the head, the first four of six titles, the description in slices of 45, the
// body and ICMS remarks after a blank row, no freight line, the totals, carrier, the
// additional remarks beside the tax summary under its heading, the classification. The
// invoice is marked, its titles take its number and the company's sequence moves to it.
TEST_F(AvulsaHalderim, HalderimPrintsOnePageAndMarksTheInvoice)
{
    Avulsa(9301, 4301, 2, 2, 15, QStringLiteral("ENTREGAR PELA MANHA"));
    MaisTitulos(9301, 4301);
    Imprime("ex_impressao_nota_avulsa_halderim");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 4, 106), QStringLiteral("004301"));
    EXPECT_EQ(Em(1, 6, 108), QStringLiteral("XX"));
    EXPECT_EQ(Em(1, 18, 110), QStringLiteral("33.666.999/0001-27"));
    EXPECT_EQ(Em(1, 18, 12), QStringLiteral("101 - SUPERMERCADO BOA COMPRA LTDA").left(Em(1, 18, 12).size()));
    EXPECT_EQ(Em(1, 20, 149), QStringLiteral("11/12/2026"));
    EXPECT_EQ(Em(1, 26, 59), QStringLiteral("              4301-1"));
    EXPECT_EQ(Em(1, 26, 139), QStringLiteral("              4301-4"));
    EXPECT_EQ(Em(1, 29, 85), QStringLiteral("              200,00"));
    EXPECT_EQ(Em(1, 35, 11), QStringLiteral("  10010"));
    EXPECT_EQ(Em(1, 35, 20), QString(45, QLatin1Char('P')));
    EXPECT_EQ(Em(1, 37, 20), QString(30, QLatin1Char('P')));
    EXPECT_EQ(Em(1, 35, 124), QStringLiteral("   25,0000"));
    EXPECT_EQ(Em(1, 35, 157), QStringLiteral("12,0"));
    EXPECT_EQ(Em(1, 38, 20), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(1, 40, 20), QStringLiteral("ENTREGAR PELA MANHA"));
    EXPECT_EQ(Em(1, 41, 20), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO"));
    EXPECT_TRUE(Em(1, 42, 20).isEmpty()) << "no freight line on this form";
    EXPECT_EQ(Em(1, 64, 23), QStringLiteral("0,00")) << "the issuer's freight is in the goods";
    EXPECT_EQ(Em(1, 61, 83), QStringLiteral("0,00"));
    EXPECT_EQ(Em(1, 73, 120), QStringLiteral("105,000"));
    EXPECT_EQ(Em(1, 79, 12), QStringLiteral("PEDIDO DO CLIENTE 778"));
    EXPECT_EQ(Em(1, 78, 97), QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
    EXPECT_EQ(Em(1, 79, 98), QStringLiteral("   5101"));
    EXPECT_EQ(Em(1, 85, 91), QStringLiteral("0201-02013000"));
    ComparaComOuro(QStringLiteral("halderim"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Titulos(9301), (QStringList{"4301-1", "4301-2", "4301-3", "4301-4", "4301-5", "4301-6"}));
    EXPECT_EQ(Sequencia(), 4301);

    // Printed again: the same page, nothing written.
    executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'ANTIGO-1' WHERE SEQUENCIAL_TITULO_RECEBER = 93011"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1500 WHERE CODIGO_EMPRESA = 1"));
    Imprime("ex_impressao_nota_avulsa_halderim");
    EXPECT_EQ(Em(1, 4, 106), QStringLiteral("004301"));
    EXPECT_EQ(Titulos(9301).front(), QStringLiteral("ANTIGO-1"));
    EXPECT_EQ(Sequencia(), 1500);
}

// The Pemblo and Parvelo forms: their places; Parvelo has no tax summary nor classifications,
// a blank carrier without a carrier and an ICMS base of 0,00 when the invoice has no ICMS.
TEST_F(AvulsaHalderim, PemblosAndParvelosPlaces)
{
    Avulsa(9301, 4301, 2, 2, 15, QStringLiteral("ENTREGAR PELA MANHA"));
    Imprime("ex_ImpressaoNotaAvulsaPemblo");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 1, 127), QStringLiteral("004301"));
    EXPECT_TRUE(Em(1, 6, 108).isEmpty());
    EXPECT_EQ(Em(1, 15, 110), QStringLiteral("33.666.999/0001-27"));
    EXPECT_EQ(Em(1, 18, 149), QStringLiteral("11/12/2026")) << "the exit date beside the address";
    EXPECT_EQ(Em(1, 23, 59), QStringLiteral("              4301-1"));
    EXPECT_EQ(Em(1, 32, 20), QString(45, QLatin1Char('P')));
    EXPECT_EQ(Em(1, 65, 12), QStringLiteral("O PROPRIO"));
    EXPECT_EQ(Em(1, 65, 107), QStringLiteral("ABC1D23"));
    EXPECT_EQ(Em(1, 75, 97), QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
    EXPECT_EQ(Em(1, 76, 12), QStringLiteral("PEDIDO DO CLIENTE 778"));
    EXPECT_EQ(Em(1, 76, 98), QStringLiteral("   5101"));
    EXPECT_EQ(Em(1, 82, 91), QStringLiteral("0201-02013000"));
    ComparaComOuro(QStringLiteral("pemblo"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));

    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    Avulsa(9302, 4302, 1);
    executa(QStringLiteral("UPDATE NORVA_FIS.TRIBUTACAO_SAIDA SET IMPOSTO_DEBITADO = 0 WHERE SEQUENCIAL_NOTA_SAIDA = 9302"));
    Imprime("ex_impressao_nota_avulsa_parvelo");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 7, 106), QStringLiteral("004302"));
    EXPECT_EQ(Em(1, 60, 23), QStringLiteral("0,00")) << "no ICMS, no base";
    EXPECT_EQ(Em(1, 67, 12), QStringLiteral(" "));
    EXPECT_EQ(Em(1, 72, 45), QStringLiteral("CAIXAS"));
    for (const auto& l : gravador->PaginaComoTexto(1)) {
        EXPECT_FALSE(l.contains(QStringLiteral("Nat. Op."))) << "no tax summary";
        EXPECT_FALSE(l.contains(QStringLiteral("0201-02013000"))) << "no classification";
    }
    ComparaComOuro(QStringLiteral("parvelo"));
    executa(QStringLiteral("UPDATE NORVA_FIS.TRIBUTACAO_SAIDA SET IMPOSTO_DEBITADO = 30 WHERE SEQUENCIAL_NOTA_SAIDA = 9302"));
    Imprime("ex_impressao_nota_avulsa_parvelo");
    EXPECT_EQ(Em(1, 60, 23), QStringLiteral("250,00"));
}

// Twenty lines of items, descriptions and remarks print; twenty-one are refused before the
// invoice's page, the invoice before it kept; the remarks count.
TEST_F(AvulsaHalderim, TheLimitCountsItemsDescriptionsAndRemarks)
{
    struct Caso {
        int itens;
        const char* corpo;
        bool imprime;
    };
    // 19 items of one row each and the ICMS remark; one more row (an item or a body remark)
    // passes the limit.
    const Caso casos[] = {{19, nullptr, true}, {20, nullptr, false}, {19, "ENTREGAR PELA MANHA", false}};
    double seq = 9400;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        ++seq;
        Avulsa(seq, seq - 5000, c.itens, 1, 0, c.corpo ? QString::fromLatin1(c.corpo) : QString());
        const size_t antes = gravador->trabalhos.size();
        if (c.imprime) {
            Imprime("ex_impressao_nota_avulsa_halderim");
            ASSERT_EQ(gravador->trabalhos.size(), antes + 1);
            EXPECT_EQ(Em(1, 55, 20), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO")) << "the twentieth line on row 55";
            EXPECT_EQ(Situacao(seq), QStringLiteral("I"));
            continue;
        }
        dialogs.Expect(QStringLiteral("A nota possui mais itens que o permitido!"));
        EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_halderim"), EAbort);
        EXPECT_EQ(gravador->trabalhos.size(), antes);
        EXPECT_EQ(Situacao(seq), QStringLiteral("G"));
    }
}

// An invoice over the limit after one that fits stops the run there on every form of the
// family: the one before it prints and stays marked, the refused one gets no page.
TEST_F(AvulsaHalderim, AnInvoiceOverTheLimitKeepsTheInvoicesBeforeIt)
{
    double seq = 9600;
    for (const char* exportacao : {"ex_impressao_nota_avulsa_halderim", "ex_ImpressaoNotaAvulsaPemblo", "ex_impressao_nota_avulsa_parvelo"}) {
        SCOPED_TRACE(exportacao);
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        const double cabe = ++seq, excede = ++seq;
        Avulsa(cabe, cabe - 5000, 1);
        Avulsa(excede, excede - 5000, 20);
        const size_t antes = gravador->trabalhos.size();
        dialogs.Expect(QStringLiteral("A nota possui mais itens que o permitido!"));
        EXPECT_THROW(Imprime(exportacao), EAbort);
        ASSERT_EQ(gravador->trabalhos.size(), antes + 1);
        EXPECT_EQ(gravador->Paginas(), 1) << "the invoice that fits";
        EXPECT_EQ(Situacao(cabe), QStringLiteral("I"));
        EXPECT_EQ(Situacao(excede), QStringLiteral("G"));
        EXPECT_EQ(Sequencia(), cabe - 5000) << "the company's last form is the one printed";
    }
}

// Six tax rows fill rows 79 to 84; a seventh prints on row 85 with the classifications,
// the tax rows having no limit of their own.
TEST_F(AvulsaHalderim, TaxRowsPrintOneUnderAnotherWithoutALimit)
{
    Avulsa(9301, 4301, 1);
    TributosExtras(9301, 5);
    Imprime("ex_impressao_nota_avulsa_halderim");
    EXPECT_EQ(Em(1, 84, 98), QStringLiteral("   5106"));
    EXPECT_EQ(Em(1, 85, 91), QStringLiteral("0201-02013000"));
    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    Avulsa(9302, 4302, 1);
    TributosExtras(9302, 6);
    Imprime("ex_impressao_nota_avulsa_halderim");
    EXPECT_EQ(Em(1, 85, 98), QStringLiteral("   5107"));
    EXPECT_EQ(Situacao(9302), QStringLiteral("I"));
}

// A selection of company 3 prints on the Nesquilo form, then the silent abort; one mixing
// company 3 with another is refused with a message, nothing printed or marked.
TEST_F(AvulsaHalderim, Company3GoesToTheNesquiloFormAndAMixedSelectionIsRefused)
{
    for (const char* exportacao : {"ex_impressao_nota_avulsa_halderim", "ex_ImpressaoNotaAvulsaPemblo", "ex_impressao_nota_avulsa_parvelo"}) {
        SCOPED_TRACE(exportacao);
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (9501, 9502)"));
        executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA IN (9501, 9502)"));
        executa(QStringLiteral("DELETE FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA IN (9501, 9502)"));
        executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 95010 AND 95029"));
        executa(QStringLiteral("DELETE FROM NORVA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (9501, 9502)"));
        Avulsa(9501, 4501, 1, 1, 0, QString(), 3);
        EXPECT_THROW(Imprime(exportacao), EAbort);
        ASSERT_EQ(gravador->Paginas(), 1);
        EXPECT_EQ(Em(1, 5, 100), QStringLiteral("004501")) << "the Nesquilo form's number";
        EXPECT_TRUE(Em(1, 4, 106).isEmpty());
        EXPECT_EQ(Situacao(9501), QStringLiteral("I"));

        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 9501"));
        // Company 3 the highest of a mixed selection: the Nesquilo form prints both.
        Avulsa(9502, 4502, 1);
        const size_t antes = gravador->trabalhos.size();
        EXPECT_THROW(Imprime(exportacao), EAbort);
        ASSERT_EQ(gravador->trabalhos.size(), antes + 1);
        EXPECT_EQ(gravador->Paginas(), 2);
        EXPECT_TRUE(Em(1, 4, 106).isEmpty() && Em(2, 4, 106).isEmpty()) << "nothing of the own form";
        EXPECT_EQ(Situacao(9501), QStringLiteral("I"));
        EXPECT_EQ(Situacao(9502), QStringLiteral("I"));
    }
}

// A failing status block prints and marks nothing; an empty selection feeds no page; a null
// printer is a clear error.
TEST_F(AvulsaHalderim, BadInputWritesNothing)
{
    Avulsa(9301, 4301, 1);
    ASSERT_NO_FATAL_FAILURE(FalhaAoAtualizar(conn->Handle(), QStringLiteral("NORVA_FIN.TITULO_RECEBER")));
    EXPECT_ANY_THROW(Imprime("ex_impressao_nota_avulsa_halderim"));
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(9301), QStringLiteral("G"));
    EXPECT_FALSE(db.InTransaction());
    executa(QStringLiteral("DROP TRIGGER FALHA"));

    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    Imprime("ex_impressao_nota_avulsa_parvelo");
    EXPECT_TRUE(gravador->trabalhos.empty());

    EXPECT_THROW(EditionRegistry::Call<EditionKind::OwnerPrinter>(QStringLiteral("ex_ImpressaoNotaAvulsaPemblo"),
                                                                  static_cast<TComponent*>(&contexto), nullptr),
                 Exception);
}

// Each form with a rural property (its address, city and producer registration, no district)
// and with a foreign customer (the document and registration of one).
TEST_F(AvulsaHalderim, EveryFormPrintsThePropertyAndTheForeignCustomer)
{
    PropriedadeBarretos();
    const std::pair<const char*, const char*> formas[] = {{"ex_impressao_nota_avulsa_halderim", "halderim"},
                                                          {"ex_ImpressaoNotaAvulsaPemblo", "pemblo"},
                                                          {"ex_impressao_nota_avulsa_parvelo", "parvelo"}};
    Avulsa(9301, 4301, 1, 2);
    for (const auto& [exportacao, nome] : formas) {
        SCOPED_TRACE(nome);
        executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET TIPO_PESSOA = 'J', UF = 'SP' WHERE CODIGO_CLIENTE = 101"));
        executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET UF = 'SP' WHERE ID_ENTIDADE = 101"));
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 55 WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        Imprime(exportacao);
        const QString pagina = gravador->PaginaComoTexto(1).join(QLatin1Char('\n'));
        EXPECT_TRUE(pagina.contains(QStringLiteral("ESTRADA D'AGUA KM 4")) && pagina.contains(QStringLiteral("BARRETOS")) &&
                    pagina.contains(QStringLiteral("P-123")));
        EXPECT_FALSE(pagina.contains(QStringLiteral("JARDIM CALIFORNIA"))) << "no district for a property";
        ComparaComOuro(QStringLiteral("%1_propriedade").arg(QLatin1String(nome)));

        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET TIPO_PESSOA = 'E', UF = 'EX' WHERE CODIGO_CLIENTE = 101"));
        executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET UF = 'EX' WHERE ID_ENTIDADE = 101"));
        Imprime(exportacao);
        const QString estrangeiro = gravador->PaginaComoTexto(1).join(QLatin1Char('\n'));
        EXPECT_TRUE(estrangeiro.contains(QStringLiteral("00.000.000/0000-00")) && estrangeiro.contains(QStringLiteral("ISENTO")));
        EXPECT_FALSE(estrangeiro.contains(QStringLiteral("14026-000"))) << "no postal code abroad";
        ComparaComOuro(QStringLiteral("%1_estrangeiro").arg(QLatin1String(nome)));
    }
}

// The additional remarks at their most (six rows of 70) and the tax summary at its most (six
// rows) share rows 79 to 84 in their own columns, neither over the other nor over the
// classifications; on the Pemblo form rows 76 to 81.
TEST_F(AvulsaHalderim, TheAdditionalRemarksAndTheTaxRowsShareTheirRowsApart)
{
    QString observacoes;
    for (int i = 0; i < 7; ++i) observacoes += QString(70, QLatin1Char(QLatin1Char('A' + i)));
    const struct {
        const char* exportacao;
        int primeira;
        int classificacoes;
    } casos[] = {{"ex_impressao_nota_avulsa_halderim", 79, 85}, {"ex_ImpressaoNotaAvulsaPemblo", 76, 82}};
    Avulsa(9301, 4301, 1);
    TributosExtras(9301, 5);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = '%1' WHERE SEQUENCIAL_NOTA_SAIDA = 9301").arg(observacoes));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        Imprime(c.exportacao);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Em(1, c.primeira + i, 12), QString(70, QLatin1Char('A' + i)));
            EXPECT_EQ(Em(1, c.primeira + i, 98), QStringLiteral("   %1").arg(5101 + i)) << "tax row " << i + 1;
        }
        EXPECT_TRUE(Em(1, c.primeira + 6, 12).isEmpty()) << "the seventh slice is not printed";
        EXPECT_EQ(Em(1, c.classificacoes, 91), QStringLiteral("0201-02013000"));
        const QStringList linhas = gravador->PaginaComoTexto(1);
        EXPECT_TRUE(linhas.at(c.primeira - 1).mid(11, 70) == QString(70, QLatin1Char('A'))) << linhas.at(c.primeira - 1).toStdString();
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    }
}
