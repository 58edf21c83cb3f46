// The return-invoice editions on the embedded stand-in: customer returns of the demo
// customer, each an incoming invoice tied to an outgoing invoice of the demo, selected
// under key 0 and printed through the editions' export names on a recording printer.
#include "platform/core/Exceptions.h"
#include "platform/print/ContextoImpressao.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/testing/GTest.h"
#include "printing/return/DevolucaoContinuada.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "platform/core/Format.h"
#include "shell/editions/EditionRegistry.h"
#include "support/BancoEmbutido.h"
#include "tests/printing/EdicaoGravadaTeste.h"
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct ItemDevolucao {
    double codigo;
    const char* descricao;
    double quantidade, peso, unitario;
};

class DevolucaoEmbutida : public DemoStandInTest, protected EdicaoGravadaTeste {
protected:
    void SetUp() override
    {
        DemoStandInTest::SetUp();
        rd.SetupHook = [this](TRDprint&) { return aceitaSetup; };
        contexto.DevolucaoCorrente = [this] { return corrente; };
        // The ICMS group the returned goods carry to the customer's region, for the
        // outgoing invoices' category.
        executa(QStringLiteral("INSERT INTO NORVA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO, DESCRICAO) VALUES (900, 900, 'CARNES')"));
        executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, "
                               "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) VALUES (900, 1, 'SE', '000', 12)"));
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        // Each test keeps returns of its own: the demo's one is taken out.
        for (const char* t : {"DEVOLUCAO_CLIENTE_ITEM", "DEVOLUCAO_CLIENTE_NOTA", "DEVOLUCAO_CLIENTE"})
            executa(QStringLiteral("DELETE FROM NORVA_VEN.") + QLatin1String(t));
        executa(QStringLiteral("INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) "
                               "VALUES (1202, 'DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABELECIMENTO')"));
    }

    // Return `id` of incoming invoice `nota` (of company 1) for outgoing invoice `ns` of
    // company `empresa`, with its goods; selected under key 0.
    void Devolucao(double id, double nota, double empresa, const std::vector<ItemDevolucao>& itens, const QString& situacao = QStringLiteral("D"),
                   const QString& observacoes = QString(), int notasReferidas = 1)
    {
        const QString i = QString::number(id);
        executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                               "DATA_EMISSAO, DATA_ENTRADA, TOTAL_PRODUTOS, VALOR_TOTAL, FRETE, DESPESAS_ACESSORIAS, DESCONTOS, "
                               "ESPECIE_VOLUMES, TIPO_FRETE, PESO_BRUTO, PESO_LIQUIDO, OBSERVACOES, SITUACAO) VALUES (%1, %2, 1, 101, "
                               "TO_DATE('2026-12-01', 'YYYY-MM-DD'), TO_DATE('2026-12-02', 'YYYY-MM-DD'), 150.5, 160.5, 7.25, 2.75, 0, 'CAIXAS', 'C', 1234.5, 1200, :OBS, 'F')")
                    .arg(9000 + id)
                    .arg(nota)
                    .replace(QStringLiteral(":OBS"), observacoes.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + observacoes + QLatin1Char('\'')));
        // The entry's one item gives its nature and ICMS.
        executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_NATUREZA_OPERACAO, "
                               "BASE_CALCULO_ICMS, VALOR_ICMS_NFE, ALIQUOTA_ICMS_NFE, VALOR_IPI) VALUES (%1, %1, 1202, 150.5, 18.06, 12, 0)")
                    .arg(9000 + id));
        executa(QStringLiteral("INSERT INTO NORVA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, CODIGO_CLIENTE, SITUACAO) "
                               "VALUES (%1, %2, 101, '%3')")
                    .arg(i)
                    .arg(9000 + id)
                    .arg(situacao));
        for (int n = 0; n < notasReferidas; ++n) {
            const double ns = 9100 + id * 100 + n, dcn = id * 100 + n;
            executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                                   "DATA_EMISSAO, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (%1, %2, '1', %3, 101, TO_DATE('2026-11-20', 'YYYY-MM-DD'), 'I', 1)")
                        .arg(ns)
                        .arg(3000 + ns)
                        .arg(empresa));
            executa(QStringLiteral("INSERT INTO NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_SAIDA) "
                                   "VALUES (%1, %2, %3)")
                        .arg(dcn)
                        .arg(i)
                        .arg(ns));
            if (n > 0) continue;
            int k = 0;
            for (const ItemDevolucao& it : itens) {
                const double seq = 90000 + id * 100 + ++k;
                executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO_FATURAMENTO, "
                                       "CODIGO_UNIDADE_MEDIDA, SEQUENCIAL_GRUPO_ICMS, CLASSIFICACAO_FISCAL) VALUES (%1, %2, '%3', 'KG', 900, '02013000')")
                            .arg(seq)
                            .arg(it.codigo)
                            .arg(QString::fromUtf8(it.descricao)));
                executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, DESCONTO) "
                                       "VALUES (%1, %2, %1, 0)")
                            .arg(seq)
                            .arg(ns));
                executa(QStringLiteral("INSERT INTO NORVA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE, "
                                       "ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO) VALUES (%1, %2, %3, %1, %4, %5, %6)")
                            .arg(seq)
                            .arg(i)
                            .arg(dcn)
                            .arg(it.quantidade)
                            .arg(it.peso)
                            .arg(it.unitario));
            }
        }
        executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1)").arg(i));
    }

    static std::vector<ItemDevolucao> Itens(int n)
    {
        std::vector<ItemDevolucao> r;
        for (int k = 1; k <= n; ++k) r.push_back({double(1000 + k), "PICANHA BOVINA RESFRIADA", 5, 1234.5, 10});
        return r;
    }

    void Imprime(const char* exportacao)
    {
        EditionRegistry::Call<EditionKind::OwnerPrinter>(QString::fromLatin1(exportacao), static_cast<TComponent*>(&contexto), &rd);
    }

    QString Situacao(double id) const
    {
        return SqlTeste::Texto(QStringLiteral("SELECT SITUACAO || '/' || NUMERO_NOTA_ENTRADA FROM NORVA_VEN.DEVOLUCAO_CLIENTE "
                                              "WHERE ID_DEVOLUCAO_CLIENTE = %1")
                                   .arg(id));
    }
    static double Sequencia(int empresa = 1)
    {
        return SqlTeste::Valor(QStringLiteral("SELECT SEQUENCIA_NOTA FROM NORVA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = %1").arg(empresa))
            .ToDouble();
    }

    void ComparaComOuro(const QString& nome, int pagina = 1) const
    {
        EdicaoGravadaTeste::ComparaComOuro(QStringLiteral("tests/printing/return/golden"), nome, pagina);
    }

    DialogScript dialogs;
    double corrente = 1;
    bool aceitaSetup = true;
};

} // namespace

TEST_F(DevolucaoEmbutida, EveryStatementOfTheFramePrepares)
{
    TEdicaoNotaDevolucao e(&contexto, &rd, TLayoutNotaDevolucao{});
    QStringList problemas;
    for (const QString& sql : {TEdicaoNotaDevolucao::SqlPropriedade(), e.SqlCabecalho(false), e.SqlCabecalho(true), e.SqlItens(),
                               e.SqlReferencias(), e.SqlAtualizacao()})
        for (const QString& x : conn->Check(sql)) problemas << x;
    e.colunas = {false, false, false};
    e.etiqueta = QStringLiteral("/*PRG #7956*/");
    for (const QString& x : conn->Check(e.SqlCabecalho(false))) problemas << x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The Tresova form: one page with the head, the goods, the discount line last, the
// remarks, the totals, the carrier and the returned invoice; the return is marked with
// its incoming invoice's number, and the mark sets the company's sequence to it.
TEST_F(DevolucaoEmbutida, TheTresovaFormPrintsTheReturnAndMarksItWithItsEntryNumber)
{
    Devolucao(1, 777, 1, {{1001, "PICANHA BOVINA RESFRIADA", 5, 1234.5, 10}, {1002, "ALCATRA BOVINA", 2, 80, 22.5}}, QStringLiteral("D"),
              QStringLiteral("MERCADORIA AVARIADA NO TRANSPORTE"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) VALUES (9200, 'PR', 2, 10)"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) VALUES (9200, 'ES', 1, 99)"));
    Imprime("ex_impressao_nota_devolucao_merovin_tresova");
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 3, 120), QStringLiteral("000777"));
    EXPECT_EQ(Em(1, 22, 6), QStringLiteral("   1001"));
    EXPECT_EQ(Em(1, 22, 91).trimmed(), QStringLiteral("1.234,500"));
    EXPECT_EQ(Em(1, 22, 68), QStringLiteral("    005"));
    EXPECT_EQ(Em(1, 22, 134), QStringLiteral("12,0"));
    // The discount line after the goods, the stock-out discount left out.
    EXPECT_EQ(Em(1, 24, 16), QStringLiteral("DESCONTO PROMOCIONAL.....:  2.00%"));
    EXPECT_EQ(Em(1, 26, 16), QStringLiteral("MERCADORIA AVARIADA NO TRANSPORTE"));
    EXPECT_EQ(Em(1, 55, 5), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    EXPECT_TRUE(Em(1, 56, 5).startsWith(QStringLiteral("NOTA FISCAL Nro. 12200 EMITIDA EM: ")));
    EXPECT_EQ(Em(1, 66, 118), QStringLiteral("000777"));
    EXPECT_EQ(Em(1, 72, 17), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(1, 48, 5), QStringLiteral("O PROPRIO"));
    EXPECT_EQ(Em(1, 48, 89), QStringLiteral("1"));
    EXPECT_EQ(Em(1, 8, 5), QStringLiteral("DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"));
    EXPECT_EQ(Em(1, 43, 46), QStringLiteral("18,06"));
    ComparaComOuro(QStringLiteral("tresova"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/777"));
    EXPECT_EQ(Sequencia(), 777) << "the mark writes the form number into the sequence, as it stands";
}

TEST_F(DevolucaoEmbutida, AnEntryNumberBeyondTheSequenceMovesItForwardAndAReprintWritesNothing)
{
    Devolucao(1, 1600, 1, Itens(1));
    Imprime("ex_impressao_nota_devolucao_merovin_tresova");
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1600"));
    EXPECT_EQ(Sequencia(), 1600);
    // Printed again: the same number, and neither the mark nor the sequence is written.
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET NUMERO_NOTA_ENTRADA = 5 WHERE ID_DEVOLUCAO_CLIENTE = 1"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1 WHERE CODIGO_EMPRESA = 1"));
    Imprime("ex_impressao_nota_devolucao_merovin_tresova");
    EXPECT_EQ(Em(1, 3, 120), QStringLiteral("001600"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/5"));
    EXPECT_EQ(Sequencia(), 1);
}

// The limit counts item rows and remark slices before the page starts: exactly the limit
// prints; one more shows the message, the returns before it print and stay marked, and the
// refused one gets no page and no mark.
TEST_F(DevolucaoEmbutida, TheLimitRefusesAReturnBeforeItsPageAndKeepsTheOnesBefore)
{
    Devolucao(1, 1601, 1, Itens(19), QStringLiteral("D"), QStringLiteral("UMA FATIA"));
    Devolucao(2, 1602, 1, Itens(20), QStringLiteral("D"), QStringLiteral("UMA FATIA"));
    dialogs.Expect(QStringLiteral("A nota possui mais itens que o permitido!"));
    EXPECT_THROW(Imprime("ex_impressao_nota_devolucao_merovin_tresova"), EAbort);
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 3, 120), QStringLiteral("001601"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1601"));
    EXPECT_EQ(Situacao(2), QStringLiteral("D/"));
    EXPECT_EQ(Sequencia(), 1601);
}

// Each return's mark is committed as its page is finished: a failure on the second return
// leaves the first one marked, and its page goes to the printer with it; the second gets
// neither page nor mark, and the run holds no transaction or lock after it.
TEST_F(DevolucaoEmbutida, AFailureKeepsTheReturnsFinishedBeforeItMarkedAndPrinted)
{
    Devolucao(1, 1601, 1, Itens(1));
    Devolucao(2, 1602, 1, Itens(1));
    ASSERT_NO_FATAL_FAILURE(FalhaAoAtualizar(conn->Handle(), QStringLiteral("NORVA_VEN.DEVOLUCAO_CLIENTE"), QStringLiteral("NEW.ID_DEVOLUCAO_CLIENTE = 2")));
    EXPECT_ANY_THROW(Imprime("ex_impressao_nota_devolucao_merovin_tresova"));
    EXPECT_FALSE(db.InTransaction());
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 3, 120), QStringLiteral("001601"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1601"));
    EXPECT_EQ(Situacao(2), QStringLiteral("D/"));
    EXPECT_EQ(Sequencia(), 1601);
}

// The set-up dialog's answer is not looked at: a refused one still prints, numbers and
// marks the selection (only the forms that stop there, as Lisquena's, write nothing).
TEST_F(DevolucaoEmbutida, ARefusedSetUpIsNotLookedAtAndTheReturnsPrint)
{
    Devolucao(1, 1601, 1, Itens(1));
    aceitaSetup = false;
    Imprime("ex_impressao_nota_devolucao_merovin_tresova");
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 3, 120), QStringLiteral("001601"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1601"));
}

TEST_F(DevolucaoEmbutida, ANullPrinterIsAClearError)
{
    Devolucao(1, 1601, 1, Itens(1));
    try {
        EditionRegistry::Call<EditionKind::OwnerPrinter>(QStringLiteral("ex_impressao_nota_devolucao_merovin_tresova"),
                                                         static_cast<TComponent*>(&contexto), static_cast<TRDprint*>(nullptr));
        FAIL() << "printed without a printer";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("impressora"))) << e.Message().toStdString();
    }
    EXPECT_EQ(Situacao(1), QStringLiteral("D/"));
}

// The chosen rural property's address replaces the customer's, a quote in it included.
TEST_F(DevolucaoEmbutida, TheChosenPropertysAddressIsPrintedAsItIs)
{
    executa(QStringLiteral("INSERT INTO NORVA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, BAIRRO, CIDADE, CEP, UF, INSCRICAO_PRODUTOR) "
                           "VALUES (55, 'ESTRADA D''AGUA KM 4', 'ZONA RURAL', 'BARRETOS', '14780-000', 'SP', 'P-123')"));
    contexto.PropriedadeRural = 55;
    Devolucao(1, 1601, 1, Itens(1));
    Imprime("ex_impressao_nota_devolucao_merovin_tresova");
    EXPECT_EQ(Em(1, 13, 5), QStringLiteral("ESTRADA D'AGUA KM 4"));
    EXPECT_EQ(Em(1, 15, 92), QStringLiteral("P-123"));
    EXPECT_EQ(Em(1, 15, 5), QStringLiteral("BARRETOS"));
}

// Brusvel: one row higher, ST cells always "0,00", nine returned invoices at most, and the
// item area must stay above the totals on row 39.
TEST_F(DevolucaoEmbutida, TheBrusvelFormKeepsItsItemsAboveItsTotals)
{
    Devolucao(1, 1601, 1, Itens(18), QStringLiteral("D"), QString(), 10);
    Imprime("ex_impressao_nota_devolucao_merovin_brusvle");
    EXPECT_EQ(Em(1, 21, 6), QStringLiteral("   1001"));
    EXPECT_EQ(Em(1, 39, 75), QStringLiteral("0,00"));
    EXPECT_EQ(Em(1, 51, 5), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    EXPECT_FALSE(Em(1, 60, 5).isEmpty());
    ComparaComOuro(QStringLiteral("brusvel"));

    // The limit is twenty counted lines: the twentieth prints on row 40, a twenty-first is
    // refused.
    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    Devolucao(2, 1602, 1, Itens(20));
    Imprime("ex_impressao_nota_devolucao_merovin_brusvle");
    EXPECT_EQ(Em(1, 40, 6), QStringLiteral("   1020"));
    EXPECT_EQ(Situacao(2), QStringLiteral("I/1602"));
    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    Devolucao(3, 1603, 1, Itens(21));
    dialogs.Expect(QStringLiteral("A nota possui mais itens que o permitido!"));
    EXPECT_THROW(Imprime("ex_impressao_nota_devolucao_merovin_brusvle"), EAbort);
    EXPECT_EQ(Situacao(3), QStringLiteral("D/"));
}

// The Brusvel statements carry the form's tag after the property query's first keyword, and
// in the status block after BEGIN only; they prepare on the stand-in.
TEST_F(DevolucaoEmbutida, TheBrusvelTagFollowsThePropertysKeywordAndTheStatusBlocksBegin)
{
    TEdicaoNotaDevolucao e(&contexto, &rd, TLayoutNotaDevolucao{});
    ConfiguraDevolucaoBrusvel(e);
    ASSERT_TRUE(e.propriedadeEtiquetada);
    const QString propriedade = TEdicaoNotaDevolucao::SqlPropriedade(e.etiqueta);
    EXPECT_TRUE(propriedade.startsWith(QStringLiteral("select /*PRG#7920*/ nvl(endereco"))) << propriedade.toStdString();
    const QString bloco = e.SqlAtualizacao();
    EXPECT_TRUE(bloco.startsWith(QStringLiteral(" BEGIN /*PRG#7920*/\n"))) << bloco.toStdString();
    EXPECT_EQ(bloco.count(QStringLiteral("/*PRG#7920*/")), 1) << bloco.toStdString();
    QStringList problemas;
    for (const QString& sql : {propriedade, bloco, e.SqlCabecalho(false)})
        for (const QString& x : conn->Check(sql)) problemas << x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// Where each form's status block carries its change tag: Brusvel after BEGIN only, Ambreth
// nowhere (the frame's block), Gorlanta in its first UPDATE only, Lisquena in both UPDATEs
// (and in its next-number query); every block prepares on the stand-in.
TEST_F(DevolucaoEmbutida, EachFormTagsItsStatusBlockWhereItsStatementsDo)
{
    auto continuada = [this](const TFormaDevolucaoContinuada& f) {
        auto e = std::make_unique<TEdicaoNotaDevolucao>(&contexto, &rd, f.l);
        e->etiqueta = f.etiqueta;
        e->etiquetaBloco = f.etiquetaBloco;
        return e;
    };
    auto brusvel = std::make_unique<TEdicaoNotaDevolucao>(&contexto, &rd, TLayoutNotaDevolucao{});
    ConfiguraDevolucaoBrusvel(*brusvel);
    auto lisquena = std::make_unique<TEdicaoNotaDevolucao>(&contexto, &rd, TLayoutNotaDevolucao{});
    ConfiguraDevolucaoLisquena(*lisquena);
    EXPECT_TRUE(lisquena->etiquetaSequencia);
    const struct {
        const char* forma;
        std::unique_ptr<TEdicaoNotaDevolucao> e;
        const char* inicio;
        const char* primeira;
        const char* segunda;
    } casos[] = {{"brusvel", std::move(brusvel), " BEGIN /*PRG#7920*/\n", "  UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE", " UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA"},
                 {"ambreth", continuada(FormaDevolucaoAmbreth()), " BEGIN\n", "  UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE", " UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA"},
                 {"gorlanta", continuada(FormaDevolucaoGorlanta()), " BEGIN\n", "  UPDATE /*PRG#7595*/ NORVA_VEN.DEVOLUCAO_CLIENTE",
                  " UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA"},
                 {"lisquena", std::move(lisquena), " BEGIN\n", "  UPDATE /*PRG #6470*/ NORVA_VEN.DEVOLUCAO_CLIENTE",
                  " UPDATE /*PRG #6470*/ NORVA_MAT.NOTA_SAIDA_SEQUENCIA"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.forma);
        const QString bloco = c.e->SqlAtualizacao();
        EXPECT_TRUE(bloco.startsWith(QLatin1String(c.inicio))) << bloco.toStdString();
        EXPECT_TRUE(bloco.contains(QLatin1String(c.primeira) + QLatin1Char('\n'))) << bloco.toStdString();
        EXPECT_TRUE(bloco.contains(QLatin1String(c.segunda) + QLatin1Char('\n'))) << bloco.toStdString();
        EXPECT_TRUE(conn->Check(bloco).isEmpty()) << conn->Check(bloco).join(QLatin1Char('\n')).toStdString();
    }
}

// The Merovin editions choose the form by the company of the return the list stands on.
TEST_F(DevolucaoEmbutida, TheMerovinEditionsChooseTheFormByTheCurrentReturnsCompany)
{
    Devolucao(1, 1601, 4, Itens(1));
    EXPECT_THROW(Imprime("ex_impressao_nota_devolucao_merovin"), EAbort);
    EXPECT_EQ(Em(1, 3, 100), QStringLiteral("XX")) << "Tresova form";
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1601"));

    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 1 WHERE SEQUENCIAL_NOTA_SAIDA = 9200"));
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'D'"));
    Imprime("ex_impressao_nota_devolucao_merovin");
    EXPECT_EQ(Em(1, 6, 116), QStringLiteral("XX")) << "the firm's own form";
    EXPECT_EQ(Em(1, 33, 69), QStringLiteral("02013"));
    ComparaComOuro(QStringLiteral("merovin"));

    Imprime("ex_impressao_nota_devolucao_merovin_continuo");
    EXPECT_EQ(Em(1, 2, 85), QStringLiteral("XX")) << "any company but 4 on the continuous form: Brusvel";
}

// A selection of returns of different companies prints whole on the one form that the
// return the list stands on chooses; a company that cannot be read is warned of and counts
// as 0: the continuous edition goes on to the Brusvel form.
TEST_F(DevolucaoEmbutida, AMixedSelectionPrintsWholeOnTheCurrentReturnsFormAndAnUnreadableCompanyCountsAsZero)
{
    struct Caso {
        const char* edicao;
        double corrente;
        int linha, coluna; // the form's "XX"
        bool abortada;     // handed to a plant's form, then the silent abort
    };
    const Caso casos[] = {
        {"ex_impressao_nota_devolucao_merovin_wendaro", 1, 3, 100, true}, // company 4: Tresova
        {"ex_impressao_nota_devolucao_merovin", 1, 3, 100, true},
        {"ex_impressao_nota_devolucao_merovin", 2, 6, 116, false},         // company 1: the firm's own form
        {"ex_impressao_nota_devolucao_merovin_continuo", 2, 2, 85, false}, // any company but 4: Brusvel
    };
    Devolucao(1, 1601, 4, Itens(1));
    Devolucao(2, 1602, 1, Itens(1));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.edicao) + " on return " + std::to_string(int(c.corrente)));
        executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'D', NUMERO_NOTA_ENTRADA = NULL"));
        gravador->trabalhos.clear();
        corrente = c.corrente;
        if (c.abortada)
            EXPECT_THROW(Imprime(c.edicao), EAbort);
        else
            Imprime(c.edicao);
        ASSERT_EQ(gravador->trabalhos.size(), 1u);
        ASSERT_EQ(gravador->Paginas(), 2) << "both returns, on one form";
        EXPECT_EQ(Em(1, c.linha, c.coluna), QStringLiteral("XX"));
        EXPECT_EQ(Em(2, c.linha, c.coluna), QStringLiteral("XX"));
        EXPECT_TRUE(Situacao(1).startsWith(QStringLiteral("I/"))) << Situacao(1).toStdString();
        EXPECT_TRUE(Situacao(2).startsWith(QStringLiteral("I/"))) << Situacao(2).toStdString();
    }

    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE NUMERO = 1"));
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'D', NUMERO_NOTA_ENTRADA = NULL"));
    gravador->trabalhos.clear();
    contexto.DevolucaoCorrente = []() -> double { throw Exception(QStringLiteral("sem linha corrente")); };
    dialogs.Expect(QStringLiteral("Nota Fiscal não encontrada para impressão."));
    Imprime("ex_impressao_nota_devolucao_merovin_continuo");
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(Em(1, 2, 85), QStringLiteral("XX")) << "the Brusvel form";
    EXPECT_EQ(Situacao(2), QStringLiteral("I/1602"));

    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'D' WHERE ID_DEVOLUCAO_CLIENTE = 2"));
}

// Wendaro holds 24 item lines a form: the 25th goes to a second form after the carried
// total; the full form's boxes get asterisks; the last form its totals, freight included.
TEST_F(DevolucaoEmbutida, WendaroCarriesALongReturnOverToASecondForm)
{
    Devolucao(1, 1601, 1, Itens(25));
    Imprime("ex_impressao_nota_devolucao_merovin_wendaro");
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 28, 10), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(1, 52, 10), QStringLiteral("A TRANSPORTAR....           296.280,00"));
    EXPECT_EQ(Em(1, 53, 18), QStringLiteral("********"));
    EXPECT_EQ(Em(2, 28, 10), QStringLiteral("DE TRANSPORTE....           296.280,00"));
    EXPECT_EQ(Em(2, 29, 10), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(2, 1, 147), QStringLiteral("001601"));
    EXPECT_EQ(Em(2, 56, 19), QStringLiteral("7,25")) << "the freight as it is";
    ComparaComOuro(QStringLiteral("wendaro_2"), 2);
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1601"));
}

TEST_F(DevolucaoEmbutida, ColberaHoldsTwentyFiveLinesAndRepeatsItsNumber)
{
    Devolucao(1, 1601, 1, Itens(26));
    Imprime("ex_impressao_nota_devolucao_merovin_colbera");
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 51, 14), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_TRUE(Em(1, 52, 10).startsWith(QStringLiteral("A TRANSPORTAR")));
    EXPECT_EQ(Em(2, 69, 108), QStringLiteral("001601"));
}

TEST_F(DevolucaoEmbutida, HalderimAndPembloPrintTheirFormsWithoutTheEntryTime)
{
    Devolucao(1, 1601, 1, Itens(2), QStringLiteral("D"), QString(), 7);
    Imprime("ex_impressao_nota_devolucao_halderim");
    EXPECT_EQ(Em(1, 6, 113), QStringLiteral("001601"));
    EXPECT_EQ(Em(1, 57, 83), QStringLiteral("0,00"));
    EXPECT_EQ(Em(1, 59, 23), QStringLiteral("7,25"));
    EXPECT_TRUE(Em(1, 79, 12).isEmpty()) << "six returned invoices at most";
    ComparaComOuro(QStringLiteral("halderim"));
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'D'"));
    Imprime("ex_ImpressaoNotaDevolucaoPemblo");
    EXPECT_EQ(Em(1, 1, 127), QStringLiteral("001601"));
    EXPECT_FALSE(Em(1, 81, 12).isEmpty()) << "seven of eleven rows";
    ComparaComOuro(QStringLiteral("pemblo"));
}

namespace {
// The frame's own page on a plain layout, numbered by one of its modes.
void ImprimeNumerando(TContextoImpressao& contexto, TRDprint& rd, TEdicaoNotaDevolucao::TNumeracao modo)
{
    static const TLayoutNotaDevolucao layout = [] {
        TLayoutNotaDevolucao l;
        l.numeros = {{{3, 120}, expandido}};
        return l;
    }();
    TEdicaoNotaDevolucao e(&contexto, &rd, layout);
    e.numeracao = modo;
    e.Executa();
}
} // namespace

// The sequence modes take the company's next number under its lock for a return not yet
// printed (only under controla_formulario 0 in the plain mode); a printed one keeps its
// entry number; the transactional mode marks before the page.
TEST_F(DevolucaoEmbutida, TheSequenceModesNumberUnderTheLockAndAReprintKeepsItsNumber)
{
    using N = TEdicaoNotaDevolucao::TNumeracao;
    const struct {
        N modo;
        const char* controla;
        const char* primeiro;
        const char* segundo;
        double sequencia;
    } casos[] = {
        {N::sequencia, "0", "I/1501", "I/1502", 1502},
        {N::sequencia, "1", "I/1601", "I/1602", 1602},
        {N::sequencia, "NULL", "I/1601", "I/1602", 1602},
        {N::transacional, "1", "I/1501", "I/1502", 1502},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.primeiro + std::string(" controla ") + c.controla);
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        for (const char* t : {"DEVOLUCAO_CLIENTE_ITEM", "DEVOLUCAO_CLIENTE_NOTA", "DEVOLUCAO_CLIENTE"})
            executa(QStringLiteral("DELETE FROM NORVA_VEN.") + QLatin1String(t));
        executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA > 9000"));
        executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA > 9000"));
        executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA > 9100"));
        executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA > 9100"));
        executa(QStringLiteral("DELETE FROM NORVA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO > 90000"));
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1500 WHERE CODIGO_EMPRESA = 1"));
        executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = %1").arg(QLatin1String(c.controla)));
        Devolucao(1, 1601, 1, Itens(1));
        Devolucao(2, 1602, 1, Itens(1));
        ImprimeNumerando(contexto, rd, c.modo);
        EXPECT_EQ(Situacao(1), QLatin1String(c.primeiro));
        EXPECT_EQ(Situacao(2), QLatin1String(c.segundo));
        EXPECT_EQ(Sequencia(), c.sequencia);
        EXPECT_EQ(Em(1, 3, 120), QStringLiteral("00") + QString::fromLatin1(c.primeiro).mid(2));
        // Printed again: each keeps its number.
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1700 WHERE CODIGO_EMPRESA = 1"));
        ImprimeNumerando(contexto, rd, c.modo);
        EXPECT_EQ(Em(2, 3, 120), QStringLiteral("001602"));
        EXPECT_EQ(Situacao(2), QLatin1String(c.segundo));
        EXPECT_EQ(Sequencia(), 1700);
    }
}

// A statement failing once the sequence is locked rolls the run back: the lock goes with
// it, nothing is marked, the sequence stays.
TEST_F(DevolucaoEmbutida, AFailureAfterTheLockReleasesItAndMarksNothing)
{
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 0"));
    Devolucao(1, 1601, 1, Itens(1));
    ASSERT_EQ(sqlite3_exec(conn->Handle(),
                           "CREATE TRIGGER FALHA BEFORE UPDATE ON \"NORVA_MAT.NOTA_SAIDA_SEQUENCIA\" "
                           "BEGIN SELECT RAISE(ABORT, 'ORA-00054: resource busy'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    for (auto modo : {TEdicaoNotaDevolucao::TNumeracao::sequencia, TEdicaoNotaDevolucao::TNumeracao::transacional}) {
        EXPECT_ANY_THROW(ImprimeNumerando(contexto, rd, modo));
        EXPECT_FALSE(db.InTransaction());
        EXPECT_TRUE(gravador->trabalhos.empty());
        EXPECT_EQ(Situacao(1), QStringLiteral("D/"));
        EXPECT_EQ(Sequencia(), 1500);
    }
}

TEST_F(DevolucaoEmbutida, AnEmptySelectionOpensTheJobAndFeedsNoForm)
{
    Imprime("ex_impressao_nota_devolucao_halderim");
    EXPECT_TRUE(gravador->eventos.contains(QStringLiteral("Abrir")));
    EXPECT_TRUE(gravador->trabalhos.empty());
}

// Wendaro: 24 item rows fit one form; 22 rows and three remark lines do not, so the
// last item goes to the second form with the remarks below it.
TEST_F(DevolucaoEmbutida, WendaroMovesTheLastItemOnWhenItsRemarksWouldNotFit)
{
    Devolucao(1, 1601, 1, Itens(24));
    Imprime("ex_impressao_nota_devolucao_merovin_wendaro");
    EXPECT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 51, 10), QStringLiteral("PICANHA BOVINA RESFRIADA"));

    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    Devolucao(2, 1602, 1, Itens(22), QStringLiteral("D"), QString(300, QLatin1Char('X')));
    Imprime("ex_impressao_nota_devolucao_merovin_wendaro");
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_TRUE(Em(1, 49, 10).startsWith(QStringLiteral("A TRANSPORTAR")));
    EXPECT_EQ(Em(2, 29, 10), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(2, 30, 10), QString(141, QLatin1Char('X')));
    EXPECT_EQ(Em(2, 32, 10), QString(18, QLatin1Char('X')));
}

// The Dovrena form: the head, the goods from row 22, the discount line at column 11, the
// remarks after a blank row, the substitution cells "0,00", the insurance "0,00" and the
// expenses each in its own cell, the carrier and volumes, and no returned-invoice block.
TEST_F(DevolucaoEmbutida, TheDovrenaFormPrintsTheReturnWithTheExpensesBesideTheInsurance)
{
    Devolucao(1, 777, 1, {{1001, "PICANHA BOVINA RESFRIADA", 5, 1234.5, 10}, {1002, "ALCATRA BOVINA", 2, 80, 22.5}}, QStringLiteral("D"),
              QStringLiteral("MERCADORIA AVARIADA NO TRANSPORTE"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) VALUES (9200, 'PR', 2, 10)"));
    rd.UsaGerenciadorImpr = false;
    Imprime("ex_ImpressaoNotaDevolucaoDovrena");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_TRUE(rd.UsaGerenciadorImpr);
    EXPECT_EQ(rd.TamanhoQteLinhas, 66);
    EXPECT_EQ(rd.TamanhoQteLPP, Seis);
    EXPECT_EQ(Em(1, 4, 96), QStringLiteral("XX"));
    EXPECT_EQ(Em(1, 4, 128), QStringLiteral("000777"));
    EXPECT_EQ(Em(1, 9, 1), QStringLiteral("DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"));
    EXPECT_EQ(Em(1, 22, 1), QStringLiteral(" 1001"));
    EXPECT_EQ(Em(1, 22, 9), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(1, 22, 97), QStringLiteral("1.234,500"));
    EXPECT_EQ(Em(1, 22, 145), QStringLiteral("12,0"));
    EXPECT_EQ(Em(1, 24, 11), QStringLiteral("DESCONTO PROMOCIONAL.....:  2.00%"));
    EXPECT_EQ(Em(1, 26, 11), QStringLiteral("MERCADORIA AVARIADA NO TRANSPORTE"));
    EXPECT_EQ(Em(1, 41, 85), QStringLiteral("0,00"));
    EXPECT_EQ(Em(1, 41, 115), QStringLiteral("0,00"));
    EXPECT_EQ(Em(1, 43, 19), QStringLiteral("7,25"));
    EXPECT_EQ(Em(1, 43, 50), QStringLiteral("0,00")) << "the insurance stays readable";
    EXPECT_EQ(Em(1, 43, 85), QStringLiteral("2,75"));
    EXPECT_TRUE(Em(1, 43, 54).isEmpty());
    EXPECT_EQ(Em(1, 46, 2), QStringLiteral("O PROPRIO"));
    EXPECT_EQ(Em(1, 50, 105), QStringLiteral("1.234,500"));
    for (const TRDChamada& c : gravador->Ultimo().paginas.at(0).chamadas)
        EXPECT_FALSE(c.texto.startsWith(QStringLiteral("ENTRADA DEVOLUCAO"))) << "no returned-invoice block";
    ComparaComOuro(QStringLiteral("dovrena"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/777"));
}

// 11 items and remarks of two slices (142 characters) make 13 lines and print; 12 items
// with the same remarks make 14: refused before their page, the return before kept.
TEST_F(DevolucaoEmbutida, TheDovrenaLimitIsThirteenLinesWithTheRemarkSlices)
{
    const QString duasFatias = QString(141, QLatin1Char('A')) + QLatin1Char('B');
    Devolucao(1, 1601, 1, Itens(11), QStringLiteral("D"), duasFatias);
    Devolucao(2, 1602, 1, Itens(12), QStringLiteral("D"), duasFatias);
    dialogs.Expect(QStringLiteral("A nota possui mais itens que o permitido!"));
    EXPECT_THROW(Imprime("ex_ImpressaoNotaDevolucaoDovrena"), EAbort);
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 34, 11), QString(141, QLatin1Char('A')));
    EXPECT_EQ(Em(1, 35, 11), QStringLiteral("B"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1601"));
    EXPECT_EQ(Situacao(2), QStringLiteral("D/"));
}

// ---- the continued forms of company 6, Ambreth, AmbrethCP and Gorlanta ---------------------

namespace {

// The rows of a page of the last job holding a text that starts with `inicio`.
QList<int> LinhasCom(const TRDGravador& g, int pagina, const QString& inicio)
{
    QList<int> r;
    for (const TRDChamada& c : g.Ultimo().paginas.at(pagina - 1).chamadas)
        if (c.texto.startsWith(inicio)) r << c.linha;
    return r;
}

// Each continued form: its export, the company of the browse list's return, where the
// first form's first item row and the later forms' carried-in line stand, the capacity
// of the first form and of a continued one, the folio's place.
struct FormaContinuadaCaso {
    const char* exportacao;
    double empresa;
    int primeiraLinha, linhaDeTransporte, capacidade, capacidadeSeguinte;
    int linhaFolha, colunaFolha;
    int colunaCodigo;
    int tresFolhas; // rows over three forms
    bool trocaNaUltima = false; // a full last form changes too; the forms counted from the rows
};

const FormaContinuadaCaso kFormas[] = {
    {"ex_impressao_nota_devolucao_ambreth", 6, 20, 20, 14, 13, 56, 3, 6, 30, true}, // company 6's own layout
    {"ex_impressao_nota_devolucao_ambreth", 5, 20, 21, 14, 13, 56, 2, 2, 30, true}, // the Ambreth form
    {"ex_impressao_nota_devolucao_ambrethcp", 5, 25, 22, 14, 13, 52, 2, 2, 30, true}, // AmbrethCP
    {"ex_impressao_nota_devolucao_gorlanta", 5, 19, 19, 17, 16, 59, 2, 2, 34},  // Gorlanta
};

} // namespace

class DevolucaoContinuada : public DevolucaoEmbutida {
protected:
    void SetUp() override
    {
        DevolucaoEmbutida::SetUp();
        contexto.PrintDialog1 = [this] {
            ++perguntas;
            return confirma;
        };
    }
    // The Ambreth editions end a company-6 run with the silent abort.
    void ImprimeForma(const FormaContinuadaCaso& f)
    {
        if (f.empresa == 6)
            EXPECT_THROW(Imprime(f.exportacao), EAbort);
        else
            Imprime(f.exportacao);
    }
    int perguntas = 0;
    bool confirma = true;
};

// The pagination of each form: one row more than a form holds carries the total over to a
// second form; 30 rows take three forms, folio 01 to 03 of 03. Where a full last form
// changes nothing (Gorlanta) exactly a form's rows make one form without a folio,
// and rows that carry nothing never print a carried-in line, so every form keeps its first
// capacity and the count follows.
TEST_F(DevolucaoContinuada, EachFormCarriesItsRowsOverFurtherForms)
{
    for (const FormaContinuadaCaso& f : kFormas) {
        struct {
            int linhas;
            bool zero;
        } casos[] = {{f.capacidade, false}, {f.capacidade + 1, false}, {f.tresFolhas, false}, {2 * f.capacidade, true}};
        for (const auto& c : casos) {
            if (f.trocaNaUltima && (c.zero || c.linhas == f.capacidade)) continue; // the test below
            SCOPED_TRACE(QStringLiteral("%1 empresa %2: %3 rows%4")
                             .arg(QLatin1String(f.exportacao))
                             .arg(f.empresa)
                             .arg(c.linhas)
                             .arg(c.zero ? QStringLiteral(" of zero") : QString())
                             .toStdString());
            executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
            static int id = 100;
            ++id;
            std::vector<ItemDevolucao> itens = Itens(c.linhas);
            if (c.zero)
                for (ItemDevolucao& i : itens) i.unitario = 0;
            Devolucao(id, 1000 + id, f.empresa, itens);
            corrente = id;
            ImprimeForma(f);
            const int esperadas = c.zero ? 2 : c.linhas == f.capacidade ? 1 : c.linhas == f.capacidade + 1 ? 2 : 3;
            ASSERT_EQ(gravador->Paginas(), esperadas);
            EXPECT_EQ(Em(1, f.primeiraLinha, f.colunaCodigo).trimmed(), QStringLiteral("1001"));
            EXPECT_EQ(Em(1, f.primeiraLinha + f.capacidade - 1, f.colunaCodigo).trimmed(), QString::number(1000 + f.capacidade));
            if (esperadas == 1) {
                EXPECT_TRUE(Em(1, f.linhaFolha, f.colunaFolha).isEmpty()) << "one form has no folio";
                EXPECT_TRUE(LinhasCom(*gravador, 1, QStringLiteral("A TRANSPORTAR")).isEmpty());
                continue;
            }
            const QString tt = QStringLiteral("%1").arg(esperadas, 2, 10, QLatin1Char('0'));
            EXPECT_EQ(LinhasCom(*gravador, 1, QStringLiteral("A TRANSPORTAR")), QList<int>{f.primeiraLinha + f.capacidade});
            EXPECT_EQ(Em(1, f.linhaFolha, f.colunaFolha), QStringLiteral("Folha 01 / ") + tt + QStringLiteral(" - Continua..."));
            EXPECT_EQ(Em(esperadas, f.linhaFolha, f.colunaFolha), QStringLiteral("Folha ") + tt + QStringLiteral(" / ") + tt);
            if (c.zero) {
                EXPECT_TRUE(LinhasCom(*gravador, 2, QStringLiteral("DE TRANSPORTE")).isEmpty()) << "nothing carried";
                EXPECT_EQ(Em(2, f.linhaDeTransporte, f.colunaCodigo).trimmed(), QString::number(1000 + f.capacidade + 1));
                EXPECT_EQ(Em(2, f.linhaDeTransporte + f.capacidade - 1, f.colunaCodigo).trimmed(), QString::number(1000 + 2 * f.capacidade));
                continue;
            }
            const QString carregado = FormatFloat(QStringLiteral("###,##0.00"), 12345.0 * f.capacidade);
            EXPECT_EQ(Em(2, f.linhaDeTransporte, 10), QStringLiteral("DE TRANSPORTE .....  ") + carregado);
            EXPECT_EQ(Em(2, f.linhaDeTransporte + 1, f.colunaCodigo).trimmed(), QString::number(1000 + f.capacidade + 1));
            if (esperadas == 3) {
                EXPECT_EQ(Em(2, f.linhaFolha, f.colunaFolha), QStringLiteral("Folha 02 / 03 - Continua..."));
                EXPECT_EQ(LinhasCom(*gravador, 2, QStringLiteral("A TRANSPORTAR")), QList<int>{f.linhaDeTransporte + f.capacidadeSeguinte + 1});
                EXPECT_EQ(Em(3, f.linhaDeTransporte + 1, f.colunaCodigo).trimmed(),
                          QString::number(1000 + f.capacidade + f.capacidadeSeguinte + 1));
            }
            EXPECT_TRUE(Situacao(id).startsWith(QStringLiteral("I/")));
        }
    }
}

// Company 6, the Ambreth and the AmbrethCP forms count a return's forms as its rows over 13, and a return of
// more than 13 rows changes a full form after its last row too: 14 rows end their first form
// with the carried-out line, and the second holds the head, the totals and "Folha 02 / 02"
// only; 27 rows take three forms the same way. Rows that carry nothing print no carried-in
// line, so their forms keep 14 rows while the count stays the rows over 13.
TEST_F(DevolucaoContinuada, Company6ChangesAfterAFullLastRowAndCountsItsFormsFromItsRows)
{
    for (const FormaContinuadaCaso& f : kFormas) {
        if (!f.trocaNaUltima) continue;
        const struct {
            int linhas;
            bool zero;
            int folhas, contadas;
            std::vector<int> porFolha; // item rows on each form
        } casos[] = {{13, false, 1, 1, {13}},
                     {14, false, 2, 2, {14, 0}},
                     {27, false, 3, 3, {14, 13, 0}},
                     {28, true, 3, 3, {14, 14, 0}},
                     {40, true, 3, 4, {14, 14, 12}}};
        for (const auto& c : casos) {
            SCOPED_TRACE(QStringLiteral("empresa %1: %2 rows%3").arg(f.empresa).arg(c.linhas).arg(c.zero ? QStringLiteral(" of zero") : QString()).toStdString());
            executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
            static int id = 300;
            ++id;
            std::vector<ItemDevolucao> itens = Itens(c.linhas);
            if (c.zero)
                for (ItemDevolucao& i : itens) i.unitario = 0;
            Devolucao(id, 1000 + id, f.empresa, itens);
            corrente = id;
            ImprimeForma(f);
            ASSERT_EQ(gravador->Paginas(), c.folhas);
            const QString tt = QStringLiteral("%1").arg(c.contadas, 2, 10, QLatin1Char('0'));
            int codigo = 1000;
            for (int p = 1; p <= c.folhas; ++p) {
                SCOPED_TRACE(p);
                const bool recebe = p > 1 && !c.zero && c.porFolha[p - 1] > 0;
                EXPECT_EQ(LinhasCom(*gravador, p, QStringLiteral("DE TRANSPORTE")).size(), recebe ? 1 : 0);
                const int primeira = p == 1 ? f.primeiraLinha : f.linhaDeTransporte + (recebe ? 1 : 0);
                for (int k = 0; k < c.porFolha[p - 1]; ++k) EXPECT_EQ(Em(p, primeira + k, f.colunaCodigo).trimmed(), QString::number(++codigo));
                EXPECT_TRUE(Em(p, primeira + c.porFolha[p - 1], f.colunaCodigo).trimmed().isEmpty() || p < c.folhas);
                if (p < c.folhas) {
                    EXPECT_EQ(LinhasCom(*gravador, p, QStringLiteral("A TRANSPORTAR")), QList<int>{primeira + c.porFolha[p - 1]});
                    EXPECT_EQ(Em(p, f.linhaFolha, f.colunaFolha),
                              QStringLiteral("Folha %1 / ").arg(p, 2, 10, QLatin1Char('0')) + tt + QStringLiteral(" - Continua..."));
                } else if (c.folhas > 1) {
                    EXPECT_EQ(Em(p, f.linhaFolha, f.colunaFolha), QStringLiteral("Folha ") + tt + QStringLiteral(" / ") + tt);
                } else {
                    EXPECT_TRUE(Em(p, f.linhaFolha, f.colunaFolha).isEmpty()) << "one form has no folio";
                }
            }
            EXPECT_EQ(codigo, 1000 + c.linhas);
            EXPECT_TRUE(Situacao(id).startsWith(QStringLiteral("I/")));
        }
    }
}

// Two returns of 34 rows in one run: each counts its own forms, folio 01 to 03 of 03.
TEST_F(DevolucaoContinuada, TheFolioRestartsWithEveryReturn)
{
    Devolucao(1, 1601, 5, Itens(34));
    Devolucao(2, 1602, 5, Itens(34));
    Imprime("ex_impressao_nota_devolucao_gorlanta");
    ASSERT_EQ(gravador->Paginas(), 6);
    EXPECT_EQ(Em(3, 59, 2), QStringLiteral("Folha 03 / 03"));
    EXPECT_EQ(Em(4, 59, 2), QStringLiteral("Folha 01 / 03 - Continua..."));
    EXPECT_EQ(Em(4, 3, 144), QStringLiteral("001602"));
    EXPECT_EQ(Em(4, 19, 2).trimmed(), QStringLiteral("1001")) << "nothing carried in from the return before";
    EXPECT_EQ(Em(6, 59, 2), QStringLiteral("Folha 03 / 03"));
    EXPECT_EQ(perguntas, 1) << "one confirmation for the run";
}

TEST_F(DevolucaoContinuada, ACancelledDialogOpensNoJobAndWritesNothing)
{
    confirma = false;
    for (const FormaContinuadaCaso& f : kFormas) {
        SCOPED_TRACE(f.exportacao);
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        static int id = 200;
        ++id;
        Devolucao(id, 1000 + id, f.empresa, Itens(2));
        corrente = id;
        ImprimeForma(f);
        EXPECT_FALSE(gravador->eventos.contains(QStringLiteral("Abrir")));
        EXPECT_TRUE(gravador->trabalhos.empty());
        EXPECT_EQ(Situacao(id), QStringLiteral("D/"));
    }
    // Without a dialog of the caller's, the edition asks with one of its own.
    contexto.PrintDialog1 = nullptr;
    dialogs.ExpectPrint(false);
    Imprime("ex_impressao_nota_devolucao_gorlanta");
    EXPECT_TRUE(gravador->trabalhos.empty());
}

// Series-6 numbering: one more than the company's highest series-6 NF number of its
// incoming (203) and outgoing (210) invoices, under the sequence's lock; the run's second
// return one more again; 1 when none exists. A reprint prints the number it was marked
// with, and without controla_formulario 0 every return prints its entry number.
TEST_F(DevolucaoContinuada, AmbrethCPNumbersFromTheHighestSeries6Invoice)
{
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 0"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, SERIE, ESPECIE) "
                           "VALUES (8001, 203, 1, '6', 'NF')"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, SERIE, ESPECIE) "
                           "VALUES (8002, 990, 1, '6', 'CT')"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SERIE, ESPECIE) "
                           "VALUES (8003, 210, 1, 6, 'NF')"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SERIE, ESPECIE) "
                           "VALUES (8004, 995, 2, 6, 'NF')"));
    Devolucao(1, 1601, 5, Itens(1));
    Devolucao(2, 1602, 5, Itens(1));
    Imprime("ex_impressao_nota_devolucao_ambrethcp");
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 4, 144), QStringLiteral("000211"));
    EXPECT_EQ(Em(1, 63, 144), QStringLiteral("000211"));
    EXPECT_EQ(Em(2, 4, 144), QStringLiteral("000212"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/211"));
    EXPECT_EQ(Situacao(2), QStringLiteral("I/212"));
    EXPECT_EQ(Sequencia(), 212) << "each mark writes its form number into the sequence";

    // Printed again: their incoming invoices' numbers, nothing drawn, and the numbers their
    // first forms recorded stay.
    Imprime("ex_impressao_nota_devolucao_ambrethcp");
    EXPECT_EQ(Em(1, 4, 144), QStringLiteral("001601"));
    EXPECT_EQ(Em(2, 4, 144), QStringLiteral("001602"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/211"));
    EXPECT_EQ(Situacao(2), QStringLiteral("I/212"));

    // No series-6 invoice of the company: 0.
    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SERIE = '1' WHERE SEQUENCIAL_NOTA_ENTRADA = 8001"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SERIE = 1 WHERE SEQUENCIAL_NOTA_SAIDA = 8003"));
    Devolucao(3, 1603, 5, Itens(1));
    Imprime("ex_impressao_nota_devolucao_ambrethcp");
    EXPECT_EQ(Em(1, 4, 144), QStringLiteral("000000"));
    EXPECT_EQ(Situacao(3), QStringLiteral("I/0"));

    // Without form control: the entry number.
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 1"));
    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    Devolucao(4, 1604, 5, Itens(1));
    Imprime("ex_impressao_nota_devolucao_ambrethcp");
    EXPECT_EQ(Em(1, 4, 144), QStringLiteral("001604"));
    EXPECT_EQ(Situacao(4), QStringLiteral("I/1604"));
}

// The return on the browse list decides: company 6 goes to its own layout (then the silent
// abort), any other company to the Ambreth form; a selection of both prints whole on the
// form its current return chooses.
TEST_F(DevolucaoContinuada, AmbrethHandsCompany6OverAndPrintsMixedSelectionsOnTheCurrentReturnsForm)
{
    Devolucao(1, 1601, 6, Itens(1));
    corrente = 1;
    EXPECT_THROW(Imprime("ex_impressao_nota_devolucao_ambreth"), EAbort);
    EXPECT_EQ(Em(1, 4, 108), QStringLiteral("XX")) << "company 6's form";
    EXPECT_EQ(Em(1, 20, 142), QStringLiteral("0")) << "company 6 prints the IPI rate";
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1601"));

    Devolucao(2, 1602, 5, Itens(1));
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'D' WHERE ID_DEVOLUCAO_CLIENTE = 1"));
    corrente = 2;
    gravador->trabalhos.clear();
    Imprime("ex_impressao_nota_devolucao_ambreth");
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(Em(1, 4, 123), QStringLiteral("XX")) << "company 6's return too, on the Ambreth form";
    EXPECT_TRUE(Situacao(1).startsWith(QStringLiteral("I/"))) << Situacao(1).toStdString();
    EXPECT_TRUE(Situacao(2).startsWith(QStringLiteral("I/"))) << Situacao(2).toStdString();
    EXPECT_EQ(perguntas, 2);
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'D'"));

    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0 AND NUMERO = 1"));
    Imprime("ex_impressao_nota_devolucao_ambreth");
    EXPECT_EQ(Em(1, 4, 123), QStringLiteral("XX")) << "the Ambreth form";
    EXPECT_EQ(Em(1, 20, 55), QStringLiteral("   1.234,500"));
    EXPECT_EQ(Em(1, 48, 96), QStringLiteral("1.234,500"));
    EXPECT_EQ(Em(1, 48, 50), QStringLiteral("AMBRETH"));
    EXPECT_TRUE(Em(1, 20, 142).isEmpty()) << "no IPI columns";

    // A return without any outgoing invoice reads as company 0: the Ambreth form.
    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'D'"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, CODIGO_CLIENTE, SITUACAO) "
                           "VALUES (3, 9002, 101, 'D')"));
    executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 3)"));
    corrente = 3;
    Imprime("ex_impressao_nota_devolucao_ambreth");
    EXPECT_EQ(Em(1, 4, 123), QStringLiteral("XX"));
    EXPECT_TRUE(Em(1, 53, 23).isEmpty()) << "no returned invoice, no heading";
}

// Company 6: a returned invoice's body remarks of 200 characters give two remark rows of
// 130 and 70 after the goods and the discount; four of five returned invoices are listed.
TEST_F(DevolucaoContinuada, Company6PrintsTheReturnedInvoicesBodyRemarksAmongTheRows)
{
    Devolucao(1, 1601, 6, Itens(2), QStringLiteral("D"), QString(), 5);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '%1' WHERE SEQUENCIAL_NOTA_SAIDA = 9200")
                .arg(QString(130, QLatin1Char('A')) + QString(70, QLatin1Char('B'))));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) VALUES (9200, 'CO', 1.5, 8)"));
    EXPECT_THROW(Imprime("ex_impressao_nota_devolucao_ambreth"), EAbort);
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 20, 6), QStringLiteral("   1001"));
    EXPECT_EQ(Em(1, 20, 135), QStringLiteral("12"));
    EXPECT_EQ(Em(1, 22, 12), QStringLiteral("DESCONTO CONCEDIDO.......:  1.50%"));
    EXPECT_EQ(Em(1, 22, 120), QStringLiteral("      8,00"));
    QStringList observacoes{Em(1, 23, 2), Em(1, 24, 2)};
    observacoes.sort();
    EXPECT_EQ(observacoes, (QStringList{QString(130, QLatin1Char('A')), QString(70, QLatin1Char('B'))}));
    EXPECT_EQ(Em(1, 53, 23), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    EXPECT_FALSE(Em(1, 57, 23).isEmpty());
    EXPECT_EQ(LinhasCom(*gravador, 1, QStringLiteral("NOTA FISCAL Nro.")).size(), 4);
    EXPECT_EQ(Em(1, 62, 142), QStringLiteral("001601"));
    EXPECT_EQ(Em(1, 48, 52), QStringLiteral("AMBRETH"));
    ComparaComOuro(QStringLiteral("empresa6"));
}

// Gorlanta: a 'KG' product shows its weight in the quantity column and its pieces after the
// description; another unit of quantity 0 leaves the column empty; the carrier's document
// with its entity's mask, a document without digits as it is; the return's remarks on
// rows 37 to 39; the customer and total at every form's foot.
TEST_F(DevolucaoContinuada, GorlantaPrintsItsColumnsAndTheCarriersDocument)
{
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE) VALUES (7001, 7001, 'TRANSP', 'J')"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, ID_ENTIDADE) "
                           "VALUES (7001, 'TRANSPORTES RIO', '12345678000199', 7001)"));
    Devolucao(1, 1601, 5, {{1001, "PICANHA BOVINA RESFRIADA", 5, 1234.5, 10}, {1002, "CAIXA VAZIA", 0, 0, 1}});
    executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'CX' WHERE SEQUENCIAL_PRODUTO = 90102"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SEQUENCIAL_TRANSPORTADORA = 7001 WHERE SEQUENCIAL_NOTA_ENTRADA = 9001"));
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = '%1' WHERE ID_DEVOLUCAO_CLIENTE = 1")
                .arg(QString(152, QLatin1Char('R')) + QStringLiteral("FIM")));
    Imprime("ex_impressao_nota_devolucao_gorlanta");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 19, 14), QStringLiteral("PICANHA BOVINA RESFRIADA - 005"));
    EXPECT_EQ(Em(1, 19, 91), QStringLiteral("   1.234,500"));
    EXPECT_TRUE(Em(1, 19, 94).isEmpty());
    EXPECT_EQ(Em(1, 20, 14), QStringLiteral("CAIXA VAZIA"));
    EXPECT_TRUE(Em(1, 20, 94).isEmpty()) << "quantity 0";
    EXPECT_TRUE(Em(1, 20, 91).isEmpty());
    EXPECT_EQ(Em(1, 47, 128), QStringLiteral("12.345.678/0001-99"));
    EXPECT_EQ(Em(1, 37, 1), QString(152, QLatin1Char('R')));
    EXPECT_EQ(Em(1, 38, 1), QStringLiteral("FIM"));
    EXPECT_EQ(Em(1, 51, 116), QStringLiteral("1234,50"));
    EXPECT_EQ(Em(1, 63, 105), QStringLiteral("Valor Total: 160,50"));
    EXPECT_TRUE(Em(1, 63, 40).startsWith(QStringLiteral("Cliente: ")));
    ComparaComOuro(QStringLiteral("gorlanta"));

    const struct {
        const char* tipo;
        const char* documento;
        const char* impresso;
    } casos[] = {{"J", ".", "."}, {"F", "123.456.789-01", "123.456.789-01"}, {"F", "12345678901", "123.456.789-01"}, {"X", "99", "99"}, {"J", "", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.documento);
        executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET TIPO_ENTIDADE = '%1' WHERE ID_ENTIDADE = 7001").arg(QLatin1String(c.tipo)));
        executa(QStringLiteral("UPDATE NORVA_VEN.TRANSPORTADORA SET CGC = '%1' WHERE SEQUENCIAL_TRANSPORTADORA = 7001").arg(QLatin1String(c.documento)));
        Imprime("ex_impressao_nota_devolucao_gorlanta");
        EXPECT_EQ(Em(1, 47, 128), QLatin1String(c.impresso));
    }
    // Without a carrier: "O PROPRIO" and no document.
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SEQUENCIAL_TRANSPORTADORA = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = 9001"));
    Imprime("ex_impressao_nota_devolucao_gorlanta");
    EXPECT_EQ(Em(1, 47, 1), QStringLiteral("O PROPRIO"));
    EXPECT_TRUE(Em(1, 47, 128).isEmpty());
}

// A continued form of Gorlanta: the issue date two columns on, the foot's customer and total.
TEST_F(DevolucaoContinuada, GorlantaMovesTheIssueDateOnAContinuedForm)
{
    Devolucao(1, 1601, 5, Itens(18));
    Imprime("ex_impressao_nota_devolucao_gorlanta");
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_FALSE(Em(1, 11, 146).isEmpty());
    EXPECT_TRUE(Em(2, 11, 146).isEmpty());
    EXPECT_EQ(Em(2, 11, 148), Em(1, 11, 146));
    EXPECT_EQ(Em(1, 36, 28), QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), 17 * 12345.0));
    EXPECT_EQ(Em(1, 39, 12), QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
    EXPECT_EQ(Em(1, 42, 12), QStringLiteral("******"));
    EXPECT_EQ(Em(1, 47, 2), QString(16, QLatin1Char('*')));
    EXPECT_EQ(Em(1, 63, 105), QStringLiteral("Valor Total: 160,50"));
    EXPECT_EQ(Em(1, 63, 144), QStringLiteral("001601"));
    EXPECT_EQ(Em(2, 19, 10), QStringLiteral("DE TRANSPORTE .....  ") + FormatFloat(QStringLiteral("###,##0.00"), 17 * 12345.0));
    EXPECT_EQ(Em(2, 20, 2).trimmed(), QStringLiteral("1018"));
    ComparaComOuro(QStringLiteral("gorlanta_2"), 2);
}

// A statement failing on the run's second return: the first return, committed with its
// forms, stays marked and its forms are printed; the second has neither.
TEST_F(DevolucaoContinuada, AFailingStatementMidRunKeepsTheFirstReturnMarkedAndPrinted)
{
    for (const FormaContinuadaCaso& f : kFormas) {
        SCOPED_TRACE(std::string(f.exportacao) + " " + std::to_string(f.empresa));
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        static int id = 300;
        const int primeiro = ++id, segundo = ++id;
        Devolucao(primeiro, 1000 + primeiro, f.empresa, Itens(20));
        Devolucao(segundo, 1000 + segundo, f.empresa, Itens(1));
        corrente = primeiro;
        ASSERT_NO_FATAL_FAILURE(FalhaAoAtualizar(conn->Handle(), QStringLiteral("NORVA_VEN.DEVOLUCAO_CLIENTE"),
                                                 QStringLiteral("NEW.ID_DEVOLUCAO_CLIENTE = %1").arg(segundo)));
        const size_t antes = gravador->trabalhos.size();
        EXPECT_ANY_THROW(Imprime(f.exportacao));
        EXPECT_FALSE(db.InTransaction());
        EXPECT_EQ(gravador->trabalhos.size(), antes + 1);
        EXPECT_EQ(Situacao(primeiro), QStringLiteral("I/%1").arg(1000 + primeiro));
        EXPECT_EQ(Situacao(segundo), QStringLiteral("D/"));
        EXPECT_EQ(Sequencia(), 1000 + primeiro);
        ASSERT_EQ(sqlite3_exec(conn->Handle(), "DROP TRIGGER FALHA", nullptr, nullptr, nullptr), SQLITE_OK);
    }
}

// Golden pages: one form of two rows, and the three forms of 30 rows (34 on Gorlanta's larger forms).
TEST_F(DevolucaoContinuada, GoldenPagesOfTheContinuedForms)
{
    const struct {
        const char* exportacao;
        double empresa;
        const char* nome;
        int linhas;
    } formas[] = {{"ex_impressao_nota_devolucao_ambreth", 6, "empresa6", 30},
                  {"ex_impressao_nota_devolucao_ambreth", 5, "ambreth", 30},
                  {"ex_impressao_nota_devolucao_ambrethcp", 5, "ambrethcp", 30},
                  {"ex_impressao_nota_devolucao_gorlanta", 5, "gorlanta", 34}};
    int id = 400;
    for (const auto& f : formas) {
        SCOPED_TRACE(f.nome);
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        ++id;
        Devolucao(id, 1601, f.empresa, Itens(2));
        corrente = id;
        ImprimeForma({f.exportacao, f.empresa, 0, 0, 0, 0, 0, 0, 0, 0});
        ASSERT_EQ(gravador->Paginas(), 1);
        ComparaComOuro(QStringLiteral("%1_uma").arg(QLatin1String(f.nome)));
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        ++id;
        Devolucao(id, 1601, f.empresa, Itens(f.linhas));
        corrente = id;
        ImprimeForma({f.exportacao, f.empresa, 0, 0, 0, 0, 0, 0, 0, 0});
        ASSERT_EQ(gravador->Paginas(), 3);
        for (int p = 1; p <= 3; ++p) ComparaComOuro(QStringLiteral("%1_%2_%3").arg(QLatin1String(f.nome)).arg(f.linhas).arg(p), p);
    }
}

TEST_F(DevolucaoContinuada, EveryStatementOfTheContinuedFormsPrepares)
{
    QStringList problemas;
    for (const TFormaDevolucaoContinuada& f : {FormaDevolucaoEmpresa6(), FormaDevolucaoAmbreth()}) {
        TEdicaoNotaDevolucao e(&contexto, &rd, f.l);
        e.etiqueta = f.etiqueta;
        e.colunas = f.colunas;
        e.itens = f.itens;
        for (const QString& sql : {e.SqlCabecalho(false), e.SqlCabecalho(true), e.SqlItens(), e.SqlReferencias(), e.SqlAtualizacao()})
            for (const QString& x : conn->Check(sql)) problemas << x;
    }
    TEdicaoNotaDevolucao e(&contexto, &rd, TLayoutNotaDevolucao{});
    e.colunas.tipoPessoaTransportadora = e.colunas.observacaoDevolucao = true;
    for (const QString& sql : {e.SqlCabecalho(false), TEdicaoNotaDevolucao::SqlSerie6(), TEdicaoNotaDevolucao::SqlPropriedade(QStringLiteral("/*PRG#7595*/"))})
        for (const QString& x : conn->Check(sql)) problemas << x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// ---- the Kabrenoe form --------------------------------------------------------------------

// The returns in the order of their entry numbers, each with its number's last six digits;
// marking sets only the status, of every return but one whose incoming invoice is
// cancelled, one already printed included.
TEST_F(DevolucaoEmbutida, KabrenoePrintsInEntryOrderWithTheLastSixDigits)
{
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 1"));
    Devolucao(1, 7777, 1, Itens(1), QStringLiteral("I"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = 1234567 WHERE SEQUENCIAL_NOTA_ENTRADA = 9001"));
    Devolucao(2, 4321, 1, Itens(1));
    Devolucao(3, 5000, 1, Itens(1));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_ENTRADA = 9003"));
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = '%1' WHERE ID_DEVOLUCAO_CLIENTE = 2").arg(QString(300, QLatin1Char('O'))));
    Imprime("ex_impressao_nota_devolucao_kabrenoe");
    ASSERT_EQ(gravador->Paginas(), 3);
    EXPECT_EQ(rd.TamanhoQteColunas, 140);
    EXPECT_EQ(Em(1, 3, 124), QStringLiteral("4321"));
    EXPECT_EQ(Em(1, 62, 124), QStringLiteral("4321"));
    EXPECT_EQ(Em(2, 3, 124), QStringLiteral("5000"));
    EXPECT_EQ(Em(3, 3, 124), QStringLiteral("234567"));
    EXPECT_EQ(Em(1, 21, 1), QStringLiteral("    1001"));
    EXPECT_EQ(Em(1, 21, 84), QStringLiteral("     5,000"));
    EXPECT_EQ(Em(1, 21, 132), QStringLiteral("  12%"));
    EXPECT_EQ(Em(1, 36, 30), QString(80, QLatin1Char('O')));
    EXPECT_EQ(Em(1, 38, 30), QString(80, QLatin1Char('O')));
    EXPECT_EQ(Em(1, 42, 114), QStringLiteral("               150,50"));
    EXPECT_EQ(Em(1, 53, 23), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    ComparaComOuro(QStringLiteral("kabrenoe"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/")) << "marked again, no number written";
    EXPECT_EQ(Situacao(2), QStringLiteral("I/"));
    EXPECT_EQ(Situacao(3), QStringLiteral("D/")) << "its incoming invoice is cancelled";
    EXPECT_EQ(Sequencia(), 1500);

    // Without any fiscal classification the returned-invoice block is left out.
    executa(QStringLiteral("DELETE FROM NORVA_FIS.CLASSIFICACAO_FISCAL"));
    Imprime("ex_impressao_nota_devolucao_kabrenoe");
    EXPECT_TRUE(Em(1, 53, 23).isEmpty());
    EXPECT_TRUE(Em(1, 54, 23).isEmpty());
}

// 18 lines fit the first form; one more carries over; an item with its rule's remark takes
// two lines; rows that carry nothing keep the capacity at 18.
TEST_F(DevolucaoEmbutida, KabrenoeCarriesItsLinesOverFurtherForms)
{
    const struct {
        int itens;
        bool observacao, zero;
        int folhas, ultimaLinhaPrimeira;
    } casos[] = {{18, false, false, 1, 38}, {19, false, false, 2, 38}, {9, true, false, 1, 38}, {10, true, false, 2, 38}, {36, false, true, 2, 38}};
    int id = 10;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.itens) + (c.observacao ? " with remarks" : "") + (c.zero ? " of zero" : ""));
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = %1").arg(c.observacao ? QStringLiteral("'REGRA DO ICMS'") : QStringLiteral("NULL")));
        std::vector<ItemDevolucao> itens = Itens(c.itens);
        if (c.zero)
            for (ItemDevolucao& i : itens) i.unitario = 0;
        ++id;
        Devolucao(id, 1000 + id, 1, itens);
        Imprime("ex_impressao_nota_devolucao_kabrenoe");
        ASSERT_EQ(gravador->Paginas(), c.folhas);
        EXPECT_FALSE(Em(1, c.ultimaLinhaPrimeira, c.observacao ? 15 : 10).isEmpty());
        if (c.observacao) EXPECT_EQ(Em(1, 22, 15), QStringLiteral("REGRA DO ICMS"));
        if (c.folhas == 1) {
            EXPECT_TRUE(Em(1, c.ultimaLinhaPrimeira + 1, 28).isEmpty());
            continue;
        }
        EXPECT_EQ(Em(1, 42, 14), QStringLiteral("******"));
        EXPECT_EQ(Em(1, 63, 124), QString::number(1000 + id));
        if (c.zero) {
            EXPECT_EQ(Em(1, 39, 28), QStringLiteral("A TRANSPORTAR....    0,00"));
            EXPECT_EQ(Em(2, 21, 1), QStringLiteral("    1019")) << "nothing carried in";
            EXPECT_EQ(Em(2, 38, 1), QStringLiteral("    1036"));
            continue;
        }
        const double carregado = c.observacao ? 9 * 50.0 : 18 * 50.0;
        EXPECT_EQ(Em(1, 39, 28), QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), carregado));
        EXPECT_EQ(Em(2, 21, 10), QStringLiteral("DE TRANSPORTE .....  ") + FormatFloat(QStringLiteral("###,###,##0.00"), carregado));
        EXPECT_EQ(Em(2, 22, 1), c.observacao ? QStringLiteral("    1010") : QStringLiteral("    1019"));
        EXPECT_EQ(Em(2, 62, 124), QString::number(1000 + id));
        if (c.itens == 19) ComparaComOuro(QStringLiteral("kabrenoe_2"), 2);
    }
}

// An entry date that carries its time of day: Kabrenoe's continued form shows its characters
// 11 to 18 where the first form has the workstation's time; the Rudelva form its time on
// every form.
TEST_F(DevolucaoEmbutida, TheContinuedFormsShowTheEntryDatesTimeOfDay)
{
    Devolucao(1, 1601, 1, Itens(19));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET DATA_ENTRADA = TO_DATE('2026-12-02 14:30:25', 'YYYY-MM-DD HH24:MI:SS')"));
    Imprime("ex_impressao_nota_devolucao_kabrenoe");
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 12, 125), QStringLiteral("02/12/2026"));
    EXPECT_EQ(Em(2, 12, 125), QStringLiteral("02/12/2026"));
    EXPECT_EQ(Em(2, 14, 126), QStringLiteral(" 14:30:2"));
    Imprime("ex_impressao_nota_devolucao_rudelva");
    EXPECT_EQ(Em(1, 13, 126), QStringLiteral("02/12/2026"));
    EXPECT_EQ(Em(1, 15, 126), QStringLiteral(" 14:30:25"));
}

// ---- the Torvisca form --------------------------------------------------------------------

namespace {
// Return `id`'s goods come from the order behind its returned invoice, under the operation
// nature 5202 whose reverse is 1202.
void PedidoDaDevolucao(const std::function<void(const QString&)>& executa, int id, int itens)
{
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = %1 WHERE SEQUENCIAL_NOTA_SAIDA = %2").arg(500 + id).arg(9100 + id * 100));
    for (int k = 1; k <= itens; ++k)
        executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, DESCRICAO_FATURAMENTO) "
                               "VALUES (%1, %2, %1, 'PICANHA DO PEDIDO')")
                    .arg(90000 + id * 100 + k)
                    .arg(500 + id));
}
} // namespace

class DevolucaoTorvisca : public DevolucaoEmbutida {
protected:
    void SetUp() override
    {
        DevolucaoEmbutida::SetUp();
        executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET CODIGO_NATUREZA_OPERACAO = '5202'"));
        executa(QStringLiteral("INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, CODIGO_NATUREZA_REVERSA) "
                               "VALUES (5202, 'DEVOLUCAO', 1202)"));
        rd.PreviewHook = [this](TRDprint& r, const TPrintJob& j) {
            if (imprimeDaPrevia) r.EnviarParaSaida(j);
        };
    }
    void DevolucaoComPedido(int id, int itens)
    {
        Devolucao(id, 1000 + id, 1, Itens(itens));
        PedidoDaDevolucao([this](const QString& s) { executa(s); }, id, itens);
    }
    bool imprimeDaPrevia = true;
};

// 15 rows fit one form (rows 32 to 46); a 16th carries over: the carried-out line on row
// 47, the boxes voided, folio 01 of 02; the next form the carried-in line on row 32 and the
// row on 33. A discount line adds its value to the carried total; the order's description prints.
TEST_F(DevolucaoTorvisca, TorviscaCarriesItsRowsOverAndADiscountAddsToTheTotal)
{
    DevolucaoComPedido(1, 15);
    Imprime("ex_impressao_nota_devolucao_torvisca");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_TRUE(rd.OpcoesPreview.Preview);
    EXPECT_EQ(Em(1, 32, 1), QStringLiteral(" 1001"));
    EXPECT_EQ(Em(1, 32, 11), QStringLiteral("PICANHA DO PEDIDO"));
    EXPECT_EQ(Em(1, 46, 1), QStringLiteral(" 1015"));
    EXPECT_EQ(Em(1, 32, 160), QStringLiteral("12"));
    EXPECT_EQ(Em(1, 11, 62), QStringLiteral("1.202"));
    EXPECT_TRUE(Em(1, 47, 8).isEmpty());
    EXPECT_TRUE(Em(1, 89, 153).isEmpty());
    EXPECT_EQ(Em(1, 90, 151), QStringLiteral("001001"));
    ComparaComOuro(QStringLiteral("torvisca"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1001"));

    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    DevolucaoComPedido(2, 15);
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) VALUES (9300, 'SF', 7, 345)"));
    Imprime("ex_impressao_nota_devolucao_torvisca");
    ASSERT_EQ(gravador->Paginas(), 2);
    // The goods' rows come in the database's order; the discount, the 16th row, goes last.
    const double carregado = 15 * 12345.0;
    EXPECT_EQ(Em(1, 47, 8), QStringLiteral("A TRANSPORTAR") + QString(43, QLatin1Char('.')));
    EXPECT_EQ(Em(1, 47, 66), FormatFloat(QStringLiteral("##,###,##0.00"), carregado));
    EXPECT_EQ(Em(1, 60, 3), QString(10, QLatin1Char('*')));
    EXPECT_EQ(Em(1, 89, 153), QStringLiteral("01 / 02"));
    EXPECT_EQ(Em(2, 32, 8), QStringLiteral("DE TRANSPORTE") + QString(43, QLatin1Char('.')));
    EXPECT_EQ(Em(2, 33, 11), QStringLiteral("DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)"));
    EXPECT_EQ(Em(2, 33, 145), QStringLiteral("    345,00"));
    EXPECT_EQ(Em(2, 89, 153), QStringLiteral("02 / 02"));
    ComparaComOuro(QStringLiteral("torvisca_2"), 2);

    // A discount before the form changes (the SUFRAMA line follows it) carries the total
    // with its value added; the SUFRAMA line adds nothing.
    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    DevolucaoComPedido(3, 14);
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) VALUES (9400, 'PR', 1, 345)"));
    executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET SUFRAMA = '123456789', DATA_VALIDADE_SUFRAMA = TO_DATE('2026-12-31', 'YYYY-MM-DD') "
                           "WHERE CODIGO_CLIENTE = 101"));
    executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO) VALUES (503)"));
    Imprime("ex_impressao_nota_devolucao_torvisca");
    ASSERT_EQ(gravador->Paginas(), 2);
    const double acrescido = 14 * 12345.0 + 345;
    EXPECT_EQ(Em(1, 46, 11), QStringLiteral("DESCONTO PROMOCIONAL.....:  1.00% "));
    EXPECT_EQ(Em(1, 47, 66), FormatFloat(QStringLiteral("##,###,##0.00"), acrescido));
    EXPECT_EQ(Em(2, 32, 65), TEdicaoNotaDevolucao::CompletaEspacos(FormatFloat(QStringLiteral("###,###,##0.00"), acrescido), 10));
    EXPECT_EQ(Em(2, 33, 11), QStringLiteral("Cod. Suframa: 123456789"));
}

// A return of 30 rows fills two forms of 15 and changes after its last row too: the third
// form holds the head, the last-page blocks and the folio 02 / 02 only.
TEST_F(DevolucaoTorvisca, TorviscaChangesAfterAFullLastRowAndCountsItsFormsFromItsRows)
{
    DevolucaoComPedido(1, 30);
    Imprime("ex_impressao_nota_devolucao_torvisca");
    ASSERT_EQ(gravador->Paginas(), 3);
    EXPECT_EQ(Em(1, 89, 153), QStringLiteral("01 / 02"));
    EXPECT_EQ(Em(2, 32, 8), QStringLiteral("DE TRANSPORTE") + QString(43, QLatin1Char('.')));
    EXPECT_EQ(Em(2, 47, 1), QStringLiteral(" 1030"));
    EXPECT_EQ(Em(2, 48, 8), QStringLiteral("A TRANSPORTAR") + QString(43, QLatin1Char('.')));
    EXPECT_EQ(Em(2, 48, 66), FormatFloat(QStringLiteral("##,###,##0.00"), 30 * 12345.0));
    EXPECT_EQ(Em(2, 89, 153), QStringLiteral("02 / 02"));
    EXPECT_TRUE(LinhasCom(*gravador, 3, QStringLiteral("DE TRANSPORTE")).isEmpty()) << "no row left to carry in";
    EXPECT_TRUE(Em(3, 33, 1).isEmpty());
    EXPECT_EQ(Em(3, 89, 153), QStringLiteral("02 / 02"));
    EXPECT_EQ(Em(3, 90, 151), QStringLiteral("001001"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1001"));
}

// The SUFRAMA line for a customer whose code the order category validates on the returned
// invoice's date, the ICMS rate left out; a foreign customer's zeros, "ISENTO" and gross
// weight; a carrier's CNPJ masked.
TEST_F(DevolucaoTorvisca, TorviscaPrintsTheSuframaLineAndTheForeignCustomer)
{
    DevolucaoComPedido(1, 2);
    executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET SUFRAMA = '123456789', DATA_VALIDADE_SUFRAMA = TO_DATE('2026-12-31', 'YYYY-MM-DD'), "
                           "TIPO_PESSOA = 'E' WHERE CODIGO_CLIENTE = 101"));
    executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO) VALUES (501)"));
    Imprime("ex_impressao_nota_devolucao_torvisca");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 34, 11), QStringLiteral("Cod. Suframa: 123456789"));
    EXPECT_TRUE(Em(1, 34, 145).isEmpty()) << "no value";
    EXPECT_TRUE(Em(1, 32, 160).isEmpty()) << "no ICMS rate with a SUFRAMA code";
    EXPECT_EQ(Em(1, 15, 110), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(Em(1, 20, 115), QStringLiteral("ISENTO"));
    EXPECT_EQ(Em(1, 72, 90), QStringLiteral("   1234,50"));

    // Past its validity, no SUFRAMA line.
    executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET DATA_VALIDADE_SUFRAMA = TO_DATE('2026-11-01', 'YYYY-MM-DD') WHERE CODIGO_CLIENTE = 101"));
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'D'"));
    Imprime("ex_impressao_nota_devolucao_torvisca");
    EXPECT_TRUE(Em(1, 34, 11).isEmpty());
}

// The job goes to the preview; the return was marked as its page was written, so a preview
// closed without printing keeps the mark, and the form then prints again as printed.
TEST_F(DevolucaoTorvisca, APreviewClosedWithoutPrintingKeepsTheMark)
{
    DevolucaoComPedido(1, 1);
    imprimeDaPrevia = false;
    Imprime("ex_impressao_nota_devolucao_torvisca");
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1001"));
    imprimeDaPrevia = true;
    Imprime("ex_impressao_nota_devolucao_torvisca");
    EXPECT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1001"));
}

TEST_F(DevolucaoEmbutida, EveryHeadStatementOfTheOwnFormsPrepares)
{
    TEdicaoNotaDevolucao e(&contexto, &rd, TLayoutNotaDevolucao{});
    e.colunas.clienteProprio = e.colunas.observacaoDevolucao = e.colunas.validadeSuframa = true;
    QStringList problemas;
    for (const QString& x : conn->Check(e.SqlCabecalho(false))) problemas << x;
    for (const QString& x : conn->Check(e.SqlCabecalho(true))) problemas << x;
    e.colunas = TColunasDevolucao{};
    e.colunas.entidadeExterna = e.colunas.volumesZero = true;
    for (const QString& x : conn->Check(e.SqlCabecalho(true))) problemas << x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// ---- the Rudelva forms --------------------------------------------------------------------

// The number by the return's own status: not yet printed, the company's next one under the
// lock, marked with it whatever the incoming invoice's status (so no two returns share
// it); printed again, its entry number; cancelled, its entry number and no mark. Two
// returns of a run take n and n+1; 1000000 becomes 1000001 and prints its last six digits.
TEST_F(DevolucaoEmbutida, RudelvaNumbersTheReturnsByTheirOwnStatus)
{
    const struct {
        const char* devolucao;
        const char* entrada;
        double sequencia;
        const char* impresso;
        const char* marca;
        double depois;
    } casos[] = {
        {"D", "F", 1500, "1501", "I/1501", 1501},
        {"D", "I", 1500, "1501", "I/1501", 1501},
        {"D", "C", 1500, "1501", "I/1501", 1501},
        {"I", "F", 1500, "1601", "I/", 1500},
        {"C", "F", 1500, "1601", "C/", 1500},
        {"D", "F", 999999, "000001", "I/1000001", 1000001},
        {"D", "F", 41, "42", "I/42", 42},
    };
    int id = 20;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.devolucao) + "/" + c.entrada + " " + std::to_string(c.sequencia));
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = %1 WHERE CODIGO_EMPRESA = 1").arg(c.sequencia, 0, 'f', 0));
        Devolucao(++id, 1601, 1, Itens(1), QLatin1String(c.devolucao));
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SITUACAO = '%1' WHERE SEQUENCIAL_NOTA_ENTRADA = %2").arg(QLatin1String(c.entrada)).arg(9000 + id));
        Imprime("ex_impressao_nota_devolucao_rudelva");
        EXPECT_EQ(Em(1, 3, 130), QLatin1String(c.impresso));
        EXPECT_EQ(Em(1, 64, 124), QLatin1String(c.impresso));
        EXPECT_EQ(Situacao(id), QLatin1String(c.marca));
        EXPECT_EQ(Sequencia(), c.depois);
    }
    // Two returns of one run.
    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1500 WHERE CODIGO_EMPRESA = 1"));
    Devolucao(40, 1640, 1, Itens(1));
    Devolucao(41, 1641, 1, Itens(1));
    Imprime("ex_ImpressaoNotaDevolucaoRudelvaNovo");
    EXPECT_EQ(Situacao(40), QStringLiteral("I/1501"));
    EXPECT_EQ(Situacao(41), QStringLiteral("I/1502"));
    EXPECT_EQ(Em(2, 3, 130), QStringLiteral("1502"));
    EXPECT_EQ(Sequencia(), 1502);
}

// A company without a sequence row gets form number 0. A statement failing after the lock
// releases it: the return before it keeps its number and mark and is printed.
TEST_F(DevolucaoEmbutida, RudelvaNumbersACompanyWithoutSequenceZeroAndKeepsWhatPrintedBeforeAFailure)
{
    Devolucao(1, 1601, 1, Itens(1));
    executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"));
    Imprime("ex_impressao_nota_devolucao_rudelva");
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(Situacao(1), QStringLiteral("I/0"));

    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'D', NUMERO_NOTA_ENTRADA = NULL WHERE ID_DEVOLUCAO_CLIENTE = 1"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (1, 1500)"));
    Devolucao(2, 1602, 1, Itens(1));
    ASSERT_NO_FATAL_FAILURE(FalhaAoAtualizar(conn->Handle(), QStringLiteral("NORVA_VEN.DEVOLUCAO_CLIENTE"), QStringLiteral("NEW.ID_DEVOLUCAO_CLIENTE = 2")));
    EXPECT_ANY_THROW(Imprime("ex_impressao_nota_devolucao_rudelva"));
    EXPECT_FALSE(db.InTransaction()) << "the lock went with the rollback";
    // The first return was numbered and marked in a transaction of its own, committed
    // before its page: it keeps both, and its page is printed; the second has neither.
    ASSERT_EQ(gravador->trabalhos.size(), 2u);
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1501"));
    EXPECT_EQ(Situacao(2), QStringLiteral("D/"));
    EXPECT_EQ(Sequencia(), 1501);
}

// Up to 20 lines stay on one form (rows 19 to 38); 21 continue: 19 on the first, the
// carried-out line on row 38, the boxes voided with "DIVERSAS", the next form's
// carried-in line on row 19 and the two lines left on rows 20 and 21. An item with a
// remark takes two lines. The newer layout prints each item's IPI.
TEST_F(DevolucaoEmbutida, RudelvaCarriesMoreThanTwentyLinesOver)
{
    const struct {
        int itens;
        bool observacao;
        int folhas;
    } casos[] = {{20, false, 1}, {21, false, 2}, {10, true, 1}, {11, true, 2}};
    int id = 50;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.itens) + (c.observacao ? " with remarks" : ""));
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = %1").arg(c.observacao ? QStringLiteral("'REGRA DO ICMS'") : QStringLiteral("NULL")));
        ++id;
        Devolucao(id, 1000 + id, 1, Itens(c.itens));
        Imprime("ex_impressao_nota_devolucao_rudelva");
        ASSERT_EQ(gravador->Paginas(), c.folhas);
        EXPECT_EQ(Em(1, 19, 24), QStringLiteral("   1001"));
        EXPECT_EQ(Em(1, 19, 133), QStringLiteral("  12%"));
        if (c.observacao) EXPECT_EQ(Em(1, 20, 33), QStringLiteral("REGRA DO ICMS"));
        if (c.folhas == 1) {
            EXPECT_FALSE(Em(1, 38, c.observacao ? 33 : 24).isEmpty()) << "the twentieth line on row 38";
            continue;
        }
        // A form changes after the row that reaches its capacity: with remarks the tenth
        // item and its remark end on row 38, the carried-out line below them.
        const double carregado = (c.observacao ? 10 : 19) * 50.0;
        EXPECT_EQ(Em(1, c.observacao ? 39 : 38, 32), QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), carregado));
        EXPECT_EQ(Em(1, 50, 64), QStringLiteral("DIVERSAS"));
        EXPECT_EQ(Em(2, 19, 32), QStringLiteral("DE TRANSPORTE .....  ") + FormatFloat(QStringLiteral("###,###,##0.00"), carregado));
        EXPECT_FALSE(Em(2, 20, 24).isEmpty());
        if (!c.observacao) {
            EXPECT_EQ(Em(2, 21, 24), QStringLiteral("   1021"));
            EXPECT_EQ(Em(2, 13, 109), QStringLiteral("14026--00"));
            ComparaComOuro(QStringLiteral("rudelva_2"), 2);
        }
    }
    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    ++id;
    Devolucao(id, 1000 + id, 1, Itens(2));
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_IPI = 5, VALOR_IPI = 2.5 WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(9100 + id * 100));
    Imprime("ex_ImpressaoNotaDevolucaoRudelvaNovo");
    EXPECT_EQ(Em(1, 19, 123), QStringLiteral("12%"));
    EXPECT_EQ(Em(1, 19, 127), QStringLiteral(" 5%"));
    EXPECT_EQ(Em(1, 19, 129), QStringLiteral("     2,50"));
    ComparaComOuro(QStringLiteral("rudelva_novo"));
}

// 37 lines (19 + 18) fill both forms their count allows: the full second form changes after
// the return's last line, and the third holds the head and the last-page blocks only.
TEST_F(DevolucaoEmbutida, RudelvaChangesAfterAFullLastLine)
{
    Devolucao(1, 1001, 1, Itens(37));
    Imprime("ex_impressao_nota_devolucao_rudelva");
    ASSERT_EQ(gravador->Paginas(), 3);
    EXPECT_EQ(Em(1, 38, 32), QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), 19 * 50.0));
    EXPECT_EQ(Em(2, 37, 24), QStringLiteral("   1037"));
    EXPECT_EQ(Em(2, 38, 32), QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), 37 * 50.0));
    EXPECT_EQ(Em(2, 50, 64), QStringLiteral("DIVERSAS"));
    EXPECT_TRUE(Em(3, 19, 32).isEmpty()) << "no row left to carry in";
    EXPECT_TRUE(Em(3, 20, 24).isEmpty());
    EXPECT_FALSE(Em(3, 41, 24).isEmpty()) << "the totals on the last form";
    EXPECT_TRUE(Em(3, 50, 64).isEmpty());
}

// ---- the FenwuloNorte form ----------------------------------------------------------------

// After the print dialog: the items from row 22, the remarks on rows 36 and 37, the weights
// as they come, the ICMS entries from row 53 under their heading, the number as its digits.
// The return's own status decides the number: not yet printed, the next one under the
// lock (two returns n and n+1); printed again or cancelled, the entry number.
// FenwuloNorte numbers by the incoming invoice's status: an entry not yet printed takes the
// next number and the mark, an entry in 'C' as well (every number drawn is recorded, so the
// next return never draws it again), one already printed keeps its own number and takes no
// mark. A reprint of a printed return keeps its number and writes nothing.
TEST_F(DevolucaoEmbutida, FenwuloNortePrintsTheIcmsEntriesAndNumbersByTheIncomingInvoicesStatus)
{
    int perguntas = 0;
    contexto.PrintDialog1 = [&perguntas] { return ++perguntas > 0; };
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 0"));
    Devolucao(1, 1601, 1, Itens(2));
    Devolucao(2, 1602, 1, Itens(1));
    Devolucao(3, 1603, 1, Itens(1));
    Devolucao(4, 1604, 1, Itens(1));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_ENTRADA = 9002"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_ENTRADA = 9003"));
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = '%1' WHERE ID_DEVOLUCAO_CLIENTE = 1")
                .arg(QString(150, QLatin1Char('A')) + QString(400, QLatin1Char('B'))));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
                           "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, OBSERVACOES) VALUES (9001, 1, 3, '1202', 150.5, 12, 18.06, 'ICMS DA DEVOLUCAO')"));
    Imprime("ex_impressao_nota_devolucao_fenwulonorte");
    ASSERT_EQ(gravador->Paginas(), 4);
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(Em(1, 2, 145), QStringLiteral("1501"));
    EXPECT_EQ(Em(1, 61, 142), QStringLiteral("1501"));
    EXPECT_EQ(Em(2, 2, 145), QStringLiteral("1602")) << "a printed entry keeps its own number";
    EXPECT_EQ(Em(3, 2, 145), QStringLiteral("1502")) << "a cancelled entry is numbered";
    EXPECT_EQ(Em(4, 2, 145), QStringLiteral("1503")) << "and its number recorded";
    EXPECT_EQ(Em(1, 22, 2), QStringLiteral("   1001"));
    EXPECT_EQ(Em(1, 22, 105), QStringLiteral("   1.234,500"));
    EXPECT_EQ(Em(1, 22, 138), QStringLiteral(" 12.345,00"));
    EXPECT_EQ(Em(1, 36, 11), QString(150, QLatin1Char('A')));
    EXPECT_EQ(Em(1, 37, 11), QString(300, QLatin1Char('B'))) << "characters 151 to 450";
    EXPECT_EQ(Em(1, 49, 116), QStringLiteral("1234,500"));
    EXPECT_EQ(Em(1, 52, 4), QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    EXPECT_EQ(Em(1, 53, 4), QStringLiteral("   1202"));
    EXPECT_EQ(Em(1, 53, 51), QStringLiteral("       18,06"));
    ComparaComOuro(QStringLiteral("fenwulonorte"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1501"));
    EXPECT_EQ(Situacao(2), QStringLiteral("D/"));
    EXPECT_EQ(Situacao(3), QStringLiteral("I/1502"));
    EXPECT_EQ(Situacao(4), QStringLiteral("I/1503"));
    EXPECT_EQ(Sequencia(), 1503);

    // Printed again: the printed returns their entry numbers, nothing drawn for them.
    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0 AND NUMERO = 2"));
    Imprime("ex_impressao_nota_devolucao_fenwulonorte");
    EXPECT_EQ(Em(1, 2, 145), QStringLiteral("1601"));
    EXPECT_EQ(Em(3, 2, 145), QStringLiteral("1604"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1501"));
    EXPECT_EQ(Sequencia(), 1503);
}

// Fourteen items fill rows 22 to 35; a fifteenth would print over the remarks: refused
// before its page. A cancelled dialog opens no job.
// No item limit: a fifteenth item prints on row 36; a remark of 400 characters puts its
// characters 151 to 400 on row 37.
TEST_F(DevolucaoEmbutida, FenwuloNortePrintsEveryItemAndACancelledDialogPrintsNothing)
{
    contexto.PrintDialog1 = [] { return true; };
    Devolucao(1, 1601, 1, Itens(14));
    Devolucao(2, 1602, 1, Itens(15));
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = '%1' WHERE ID_DEVOLUCAO_CLIENTE = 2")
                .arg(QString(150, QLatin1Char('A')) + QString(250, QLatin1Char('B'))));
    Imprime("ex_impressao_nota_devolucao_fenwulonorte");
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 35, 2), QStringLiteral("   1014"));
    EXPECT_EQ(Em(2, 36, 2), QStringLiteral("   1015"));
    EXPECT_EQ(Em(2, 37, 11), QString(250, QLatin1Char('B')));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1601"));
    EXPECT_EQ(Situacao(2), QStringLiteral("I/1602"));
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'D', NUMERO_NOTA_ENTRADA = NULL WHERE ID_DEVOLUCAO_CLIENTE = 2"));

    contexto.PrintDialog1 = [] { return false; };
    const size_t antes = gravador->trabalhos.size();
    Imprime("ex_impressao_nota_devolucao_fenwulonorte");
    EXPECT_EQ(gravador->trabalhos.size(), antes);
    EXPECT_EQ(Situacao(2), QStringLiteral("D/"));
}

// ---- the Dremoca form ---------------------------------------------------------------------

// After the print dialog, in the preview: the items from row 28 without a code column, the
// remark of 400 characters over rows 41 and 42 (300 of them), the substitution values on
// row 45, the ICMS entries from row 58 under their heading at 57, the number as its digits.
// Each return is numbered and marked as its page is written, so a preview closed without
// printing keeps the mark as well.
TEST_F(DevolucaoEmbutida, DremocaPrintsTheSubstitutionAndTheIcmsEntriesFromThePreview)
{
    bool imprime = true;
    rd.PreviewHook = [&imprime](TRDprint& r, const TPrintJob& j) {
        if (imprime) r.EnviarParaSaida(j);
    };
    contexto.PrintDialog1 = [] { return true; };
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 0"));
    Devolucao(1, 1601, 1, Itens(2));
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = '%1' WHERE ID_DEVOLUCAO_CLIENTE = 1")
                .arg(QString(150, QLatin1Char('A')) + QString(250, QLatin1Char('B'))));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
                           "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, OBSERVACOES) VALUES (9001, 1, 3, '1202', 150.5, 12, 18.06, 'ICMS DA DEVOLUCAO')"));
    Imprime("ex_impressao_nota_devolucao_dremoca");
    EXPECT_TRUE(rd.OpcoesPreview.Preview);
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 7, 144), QStringLiteral("1501"));
    EXPECT_EQ(Em(1, 68, 107), QStringLiteral("1501"));
    EXPECT_EQ(Em(1, 8, 119), QStringLiteral("XX"));
    EXPECT_EQ(Em(1, 28, 18), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(1, 28, 156), QStringLiteral("12,00"));
    EXPECT_EQ(Em(1, 41, 9), QString(150, QLatin1Char('A')));
    EXPECT_EQ(Em(1, 42, 9), QString(150, QLatin1Char('B')));
    EXPECT_EQ(Em(1, 45, 26), QStringLiteral("150,50"));
    EXPECT_EQ(Em(1, 47, 60), QStringLiteral("0,00"));
    EXPECT_EQ(Em(1, 54, 130), QStringLiteral("1234,500"));
    EXPECT_EQ(Em(1, 57, 10), QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    EXPECT_EQ(Em(1, 58, 10), QStringLiteral("   1202"));
    EXPECT_EQ(Em(1, 58, 74), QStringLiteral("12,00"));
    ComparaComOuro(QStringLiteral("dremoca"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1501"));
    EXPECT_EQ(Sequencia(), 1501);

    // Printed again, the entry number: a reprint never draws a new one.
    Imprime("ex_impressao_nota_devolucao_dremoca");
    EXPECT_EQ(Em(1, 7, 144), QStringLiteral("1601"));
    EXPECT_EQ(Sequencia(), 1501);

    // A preview closed without printing: the return was marked as its page was written.
    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    Devolucao(2, 1602, 1, Itens(1));
    imprime = false;
    const size_t trabalhos = gravador->trabalhos.size();
    Imprime("ex_impressao_nota_devolucao_dremoca");
    EXPECT_EQ(gravador->trabalhos.size(), trabalhos);
    EXPECT_EQ(Situacao(2), QStringLiteral("I/1502"));
    EXPECT_EQ(Sequencia(), 1502);
}

// Dremoca numbers and marks by the incoming invoice's status: a cancelled return of an
// unprinted entry takes the next number and the mark, an entry already printed keeps its
// number and takes none, and an entry in 'C' is numbered and marked all the same.
TEST_F(DevolucaoEmbutida, DremocaNumbersAndMarksByTheIncomingInvoicesStatus)
{
    rd.PreviewHook = [](TRDprint& r, const TPrintJob& j) { r.EnviarParaSaida(j); };
    contexto.PrintDialog1 = [] { return true; };
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 0"));
    Devolucao(1, 1601, 1, Itens(13), QStringLiteral("C"));
    Devolucao(2, 1602, 1, Itens(14));
    Devolucao(3, 1603, 1, Itens(1));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_ENTRADA = 9002"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_ENTRADA = 9003"));
    Imprime("ex_impressao_nota_devolucao_dremoca");
    ASSERT_EQ(gravador->Paginas(), 3);
    EXPECT_EQ(Em(1, 40, 18), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(2, 41, 18), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(1, 7, 144), QStringLiteral("1501"));
    EXPECT_EQ(Em(2, 7, 144), QStringLiteral("1602"));
    EXPECT_EQ(Em(3, 7, 144), QStringLiteral("1502"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1501"));
    EXPECT_EQ(Situacao(2), QStringLiteral("D/"));
    EXPECT_EQ(Situacao(3), QStringLiteral("I/1502"));
    EXPECT_EQ(Sequencia(), 1502);
}

// ---- the Vistrano form --------------------------------------------------------------------

// 11 rows fit one form (rows 25 to 35); 12 take two, the first closed with the carried-out
// line on row 36, the authorisation text, the boxes voided, folio 01 of 02 and the stub;
// the second opens with the carried-in line on row 25. A continued form holds 10 rows, so
// its carried-out line is on row 36 too: 21 rows make two forms, 22 three (the third with
// its row, never one of totals alone).
// Eleven rows on every form, after a carried-in line too (its carried-out line then falls on
// row 37, under the authorisation text); the folio counts the rows over 11, and a return of
// 22 rows changes after its last row: its third form holds the head and the totals only,
// and reads 02 / 02 as the continued form before it.
TEST_F(DevolucaoTorvisca, VistranoCarriesElevenRowsEveryFormAndChangesAfterAFullLastRow)
{
    contexto.PrintDialog1 = [] { return true; };
    const struct {
        int itens, folhas, contadas;
    } casos[] = {{11, 1, 1}, {12, 2, 2}, {21, 2, 2}, {22, 3, 2}, {23, 3, 3}};
    int id = 60;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.itens);
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        DevolucaoComPedido(++id, c.itens);
        Imprime("ex_impressao_nota_devolucao_vistrano");
        ASSERT_EQ(gravador->Paginas(), c.folhas);
        EXPECT_EQ(Em(1, 25, 2), QStringLiteral(" 1001"));
        EXPECT_EQ(Em(1, 35, 2), QStringLiteral(" 1011"));
        EXPECT_EQ(Em(1, 69, 71), FormatFloat(QStringLiteral("000000"), 1000 + id));
        if (c.folhas == 1) {
            EXPECT_TRUE(Em(1, 65, 13).isEmpty());
            EXPECT_TRUE(Em(1, 36, 8).isEmpty());
            continue;
        }
        const QString tt = QStringLiteral("%1").arg(c.contadas, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(Em(1, 36, 8), QStringLiteral("A TRANSPORTAR") + QString(43, QLatin1Char('.')));
        EXPECT_EQ(Em(1, 36, 66), FormatFloat(QStringLiteral("##,###,##0.00"), 11 * 12345.0));
        EXPECT_EQ(Em(1, 37, 8), QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        EXPECT_EQ(Em(1, 47, 2), QString(10, QLatin1Char('*')));
        EXPECT_EQ(Em(1, 65, 13), QStringLiteral("Folha 01 / ") + tt + QStringLiteral(" - Continua..."));
        EXPECT_EQ(Em(2, 25, 8), QStringLiteral("DE TRANSPORTE") + QString(43, QLatin1Char('.')));
        EXPECT_EQ(Em(2, 26, 2), QStringLiteral(" 1012"));
        EXPECT_EQ(Em(c.folhas, 65, 13), QStringLiteral("Folha ") + tt + QStringLiteral(" / ") + tt);
        EXPECT_EQ(Em(c.folhas, 47, 70).trimmed(), QStringLiteral("150,50")) << "the totals on the last form";
        if (c.itens < 22) {
            EXPECT_TRUE(LinhasCom(*gravador, 2, QStringLiteral("A TRANSPORTAR")).isEmpty());
            continue;
        }
        // The second form holds eleven rows after its carried-in line.
        EXPECT_EQ(Em(2, 36, 2), QStringLiteral(" 1022"));
        EXPECT_EQ(LinhasCom(*gravador, 2, QStringLiteral("A TRANSPORTAR")), QList<int>{37});
        EXPECT_EQ(Em(2, 37, 66), FormatFloat(QStringLiteral("##,###,##0.00"), 22 * 12345.0));
        EXPECT_EQ(Em(2, 65, 13), QStringLiteral("Folha 02 / ") + tt + QStringLiteral(" - Continua..."));
        if (c.itens == 22) {
            EXPECT_TRUE(LinhasCom(*gravador, 3, QStringLiteral("DE TRANSPORTE")).isEmpty()) << "no row left for the third form";
            EXPECT_TRUE(Em(3, 26, 2).isEmpty());
            ComparaComOuro(QStringLiteral("vistrano_2"), 2);
        } else {
            EXPECT_EQ(Em(3, 26, 2), QStringLiteral(" 1023"));
        }
    }
}

// One form: the order's description, the returned invoice, and the returned invoice's
// fiscal observation in slices of 70 below it when the products' total differs from the
// ICMS base; the stub; nothing when they are equal.
TEST_F(DevolucaoTorvisca, VistranoPrintsTheFiscalObservationsBelowTheReturnedInvoices)
{
    contexto.PrintDialog1 = [] { return true; };
    DevolucaoComPedido(1, 2);
    executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (501, 1)"));
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = '%1'").arg(QString(140, QLatin1Char('F')) + QString(10, QLatin1Char('G'))));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 200 WHERE SEQUENCIAL_NOTA_ENTRADA = 9001"));
    Imprime("ex_impressao_nota_devolucao_vistrano");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 25, 8), QStringLiteral("PICANHA DO PEDIDO - 005"));
    EXPECT_EQ(Em(1, 59, 2), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    EXPECT_TRUE(Em(1, 60, 2).startsWith(QStringLiteral("NOTA FISCAL Nro. ")));
    EXPECT_EQ(Em(1, 62, 2), QString(70, QLatin1Char('F')));
    EXPECT_EQ(Em(1, 63, 2), QString(70, QLatin1Char('F')));
    EXPECT_EQ(Em(1, 64, 2), QString(10, QLatin1Char('G')));
    EXPECT_EQ(Em(1, 69, 57), QStringLiteral("    160,50"));
    ComparaComOuro(QStringLiteral("vistrano"));
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1001"));

    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 150.5 WHERE SEQUENCIAL_NOTA_ENTRADA = 9001"));
    Imprime("ex_impressao_nota_devolucao_vistrano");
    EXPECT_TRUE(Em(1, 62, 2).isEmpty()) << "the products' total is the ICMS base";

    contexto.PrintDialog1 = [] { return false; };
    const size_t antes = gravador->trabalhos.size();
    Imprime("ex_impressao_nota_devolucao_vistrano");
    EXPECT_EQ(gravador->trabalhos.size(), antes);
}

// Ten goods, a discount and the SUFRAMA line make twelve rows: the discount, the eleventh
// row, adds its value to the total carried out on row 36; the next form opens with the
// carried-in line and the SUFRAMA line below it. A customer with a SUFRAMA code gets no ICMS
// rate on the goods.
TEST_F(DevolucaoTorvisca, VistranoCarriesTheDiscountInTheTotalAndPrintsTheSuframaLine)
{
    contexto.PrintDialog1 = [] { return true; };
    executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET CGC = '33666999000127' WHERE CODIGO_CLIENTE = 101"));
    DevolucaoComPedido(1, 10);
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) VALUES (9200, 'PR', 1, 345)"));
    executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET SUFRAMA = '123456789', DATA_VALIDADE_SUFRAMA = TO_DATE('2026-12-31', 'YYYY-MM-DD') "
                           "WHERE CODIGO_CLIENTE = 101"));
    executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (501, 1)"));
    Imprime("ex_impressao_nota_devolucao_vistrano");
    ASSERT_EQ(gravador->Paginas(), 2);
    const double acrescido = 10 * 12345.0 + 345;
    EXPECT_EQ(Em(1, 35, 8), QStringLiteral("DESCONTO PROMOCIONAL.....:  1.00% "));
    EXPECT_EQ(Em(1, 36, 66), FormatFloat(QStringLiteral("##,###,##0.00"), acrescido));
    EXPECT_TRUE(Em(1, 25, 76).isEmpty()) << "no ICMS rate with a SUFRAMA code";
    EXPECT_EQ(Em(2, 25, 65), FormatFloat(QStringLiteral("###,###,##0.00"), acrescido));
    EXPECT_EQ(Em(2, 26, 8), QStringLiteral("Cod. Suframa: 123456789"));
    EXPECT_EQ(Em(2, 14, 53), QStringLiteral("33.666.999/0001-27"));
    ComparaComOuro(QStringLiteral("vistrano_suframa"), 2);

    // The SUFRAMA code no longer valid on the returned invoice's date: no line, one form.
    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET DATA_VALIDADE_SUFRAMA = TO_DATE('2026-11-19', 'YYYY-MM-DD') WHERE CODIGO_CLIENTE = 101"));
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'D' WHERE ID_DEVOLUCAO_CLIENTE = 1"));
    executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 1)"));
    Imprime("ex_impressao_nota_devolucao_vistrano");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 35, 8), QStringLiteral("DESCONTO PROMOCIONAL.....:  1.00% "));
    EXPECT_TRUE(Em(1, 36, 8).isEmpty());
}

// ---- the Lisquena form --------------------------------------------------------------------

namespace {

// The Lisquena returns: each returned product is of a material sold by its own unit one to a
// box (the product itself), of a family, group and product line; the firm's texts set.
class DevolucaoLisquena : public DevolucaoEmbutida {
protected:
    void SetUp() override
    {
        DevolucaoEmbutida::SetUp();
        qputenv("NORVA_LISQUENA_REGISTRO", "REG. MAPA SP-000123");
        qputenv("NORVA_LISQUENA_DEVOLUCAO_EMBALAGEM", "CENTRAL DE EMBALAGENS, RODOVIA SP-330 KM 12, AGENDAR (16) 3333-4444");
        executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 0"));
        // The form masks the customer's document from its digits.
        executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET CGC = '33666999000127' WHERE CODIGO_CLIENTE = 101"));
        executa(QStringLiteral("INSERT INTO NORVA_MAT.FAMILIA (CODIGO_FAMILIA) VALUES (61)"));
        executa(QStringLiteral("INSERT INTO NORVA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (61, 2, 'RESFRIADOS')"));
        executa(QStringLiteral("INSERT INTO NORVA_VEN.LINHA (SEQUENCIAL_LINHA, DESCRICAO) VALUES (7, 'BOVINOS LINHA NOBRE DE CORTES')"));
    }
    void TearDown() override
    {
        qunsetenv("NORVA_LISQUENA_REGISTRO");
        qunsetenv("NORVA_LISQUENA_DEVOLUCAO_EMBALAGEM");
        DevolucaoEmbutida::TearDown();
    }

    void DevolucaoL(double id, double nota, const std::vector<ItemDevolucao>& itens, const QString& situacao = QStringLiteral("D"),
                    int notasReferidas = 1)
    {
        Devolucao(id, nota, 1, itens, situacao, QString(), notasReferidas);
        executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, CODIGO_FAMILIA, CODIGO_GRUPO) "
                               "SELECT SEQUENCIAL_PRODUTO, 'KG', 61, 2 FROM NORVA_VEN.PRODUTO WHERE SEQUENCIAL_GRUPO_ICMS = 900 AND CODIGO_MATERIAL IS NULL"));
        executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET CODIGO_MATERIAL = SEQUENCIAL_PRODUTO, QUANTIDADE_CAIXA = 1, SEQUENCIAL_LINHA = 7 "
                               "WHERE SEQUENCIAL_GRUPO_ICMS = 900 AND CODIGO_MATERIAL IS NULL"));
    }
    // A lot of the return's k-th item (from 1), with its product-account movement.
    void Lote(double id, int k, double movimento)
    {
        executa(QStringLiteral("INSERT INTO NORVA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE (ID_DEVOLUCAO_CLIENTE_ITEM, SEQUENCIAL_CONTA_CORRENTE) VALUES (%1, %2)")
                    .arg(90000 + id * 100 + k)
                    .arg(movimento));
        executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PRODUTO) VALUES (%1, %2)")
                    .arg(movimento)
                    .arg(90000 + id * 100 + k));
    }
    static QString Documento(double movimento)
    {
        return SqlTeste::Texto(
            QStringLiteral("SELECT DOCUMENTO FROM NORVA_VEN.CONTA_CORRENTE_PRODUTO WHERE SEQUENCIAL_CONTA_CORRENTE = %1").arg(movimento));
    }
    void Imprime() { DevolucaoEmbutida::Imprime("ex_impressao_nota_devolucao_lisquena"); }
    void Limpa()
    {
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        gravador->trabalhos.clear();
    }
};

} // namespace

TEST_F(DevolucaoLisquena, EveryStatementPrepares)
{
    TEdicaoNotaDevolucao e(&contexto, &rd, TLayoutNotaDevolucao{});
    ConfiguraDevolucaoLisquena(e);
    QStringList problemas;
    for (const QString& sql : {e.sqlCabecalhoProprio, e.SqlAtualizacao(), SqlNotasReferidasLisquena(), SqlPropriedadeLisquena(),
                               SqlItensLisquena(), SqlVolumesLisquena(), SqlLotesLisquena()})
        for (const QString& x : conn->Check(sql)) problemas << x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(e.sqlCabecalhoProprio.endsWith(QStringLiteral("ORDER BY NOTA_ENTRADA.NOTA_ENTRADA")));
}

// Under controla_formulario 0 a return not yet printed takes the next number under the lock
// and is marked with it, whatever its incoming invoice's status; printed again, cancelled or
// of kind 'T' it keeps its entry number. A number ending in six zeros takes one more. The
// form number prints at row 61 as "000000".
TEST_F(DevolucaoLisquena, NumbersTheReturnsByTheirOwnStatus)
{
    const struct {
        const char* devolucao;
        const char* entrada;
        const char* tipo;
        double sequencia;
        const char* impresso;
        const char* marca;
        double depois;
    } casos[] = {
        {"D", "F", "N", 1500, "001501", "I/1501", 1501},
        {"D", "I", "N", 1500, "001501", "I/1501", 1501},
        {"D", "C", "N", 1500, "001501", "I/1501", 1501},
        {"I", "F", "N", 1500, "001601", "I/", 1500},
        {"C", "F", "N", 1500, "001601", "C/", 1500},
        {"D", "F", "T", 1500, "001601", "I/", 1500},
        {"D", "F", "N", 999999, "1000001", "I/1000001", 1000001},
    };
    int id = 20;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.devolucao) + "/" + c.entrada + "/" + c.tipo + " " + std::to_string(c.sequencia));
        Limpa();
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = %1 WHERE CODIGO_EMPRESA = 1").arg(c.sequencia, 0, 'f', 0));
        DevolucaoL(++id, 1601, Itens(1), QLatin1String(c.devolucao));
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SITUACAO = '%1' WHERE SEQUENCIAL_NOTA_ENTRADA = %2").arg(QLatin1String(c.entrada)).arg(9000 + id));
        executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET TIPO_NOTA = '%1' WHERE ID_DEVOLUCAO_CLIENTE = %2").arg(QLatin1String(c.tipo)).arg(id));
        Imprime();
        ASSERT_EQ(gravador->Paginas(), 1);
        EXPECT_EQ(Em(1, 61, 5), QLatin1String(c.impresso));
        EXPECT_EQ(Situacao(id), QLatin1String(c.marca));
        EXPECT_EQ(Sequencia(), c.depois);
    }
    // Under controla_formulario 1 every return prints its entry number; the lot block still
    // marks it.
    Limpa();
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 1"));
    DevolucaoL(30, 1630, Itens(1));
    Imprime();
    EXPECT_EQ(Em(1, 61, 5), QStringLiteral("001630"));
    EXPECT_EQ(Situacao(30), QStringLiteral("I/"));
    EXPECT_EQ(Sequencia(), 1000001);
    // Two returns of one run take n and n+1 in the order of their entry numbers.
    Limpa();
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 0"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1500 WHERE CODIGO_EMPRESA = 1"));
    DevolucaoL(41, 1661, Itens(1));
    DevolucaoL(40, 1660, Itens(1));
    Imprime();
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Situacao(40), QStringLiteral("I/1501"));
    EXPECT_EQ(Situacao(41), QStringLiteral("I/1502"));
    EXPECT_EQ(Em(2, 61, 5), QStringLiteral("001502"));
    EXPECT_EQ(Sequencia(), 1502);
}

// The items with their product line and lots: the lot numbers follow the product's remark
// on the row below the item, the movements of the lots take the form number, and the
// returned invoices close the item area one row below as the reference line. The address is
// that of the first returned invoice's property, printed as it is stored.
TEST_F(DevolucaoLisquena, PrintsTheLotsTheReferenceLineAndTheFirstInvoicesProperty)
{
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1500 WHERE CODIGO_EMPRESA = 1"));
    DevolucaoL(1, 1601, Itens(2), QStringLiteral("D"), 2);
    executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET OBSERVACAO = 'MANTER RESFRIADO' WHERE SEQUENCIAL_PRODUTO = 90101"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET QUANTIDADE_VOLUMES = 4 WHERE SEQUENCIAL_NOTA_SAIDA IN (9200, 9201)"));
    executa(QStringLiteral("INSERT INTO NORVA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, CIDADE, CEP, UF, INSCRICAO_ESTADUAL) "
                           "VALUES (77, 'SITIO D''AGUA', 'ESTRADA DO O''HARA KM 3', 'ALTINOPOLIS', '14350000', 'SP', '123456789')"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 77 WHERE SEQUENCIAL_NOTA_SAIDA = 9200"));
    Lote(1, 1, 501);
    Lote(1, 1, 502);
    Lote(1, 2, 503);
    executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PRODUTO, DOCUMENTO) VALUES (600, 90101, 'OUTRO')"));
    Imprime();
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 22, 2), QStringLiteral("1001"));
    EXPECT_EQ(Em(1, 22, 8), QStringLiteral("PICANHA BOVINA RESFRIADA/BOVINOS LINHA NOBRE DE").left(39));
    EXPECT_EQ(Em(1, 22, 53), QStringLiteral("KG"));
    EXPECT_EQ(Em(1, 22, 58), QStringLiteral("5,000")) << "the quantity ends at column 62";
    EXPECT_EQ(Em(1, 22, 94), QStringLiteral("12%"));
    EXPECT_EQ(Em(1, 23, 8), QStringLiteral("MANTER RESFRIADO     Lotes: 501, 502"));
    EXPECT_EQ(Em(1, 24, 2), QStringLiteral("1002"));
    EXPECT_EQ(Em(1, 25, 8), QStringLiteral("Lotes: 503")) << "the remark joined into one line";
    EXPECT_EQ(Em(1, 27, 2), QStringLiteral("DEVOLUCAO REFERENTE NF(s): 12200/12201"));
    EXPECT_EQ(Em(1, 12, 2), QStringLiteral("SITIO D'AGUA-ESTRADA DO O'HARA KM 3"));
    EXPECT_EQ(Em(1, 12, 48), QStringLiteral(" "));
    EXPECT_EQ(Em(1, 14, 2), QStringLiteral("ALTINOPOLIS"));
    EXPECT_EQ(Em(1, 14, 64), QStringLiteral("123456789"));
    EXPECT_EQ(Em(1, 10, 64), QStringLiteral("33.666.999/0001-27"));
    EXPECT_EQ(Em(1, 51, 10), QStringLiteral("8"));
    EXPECT_EQ(Em(1, 40, 78), QStringLiteral("REG. MAPA SP-000123"));
    EXPECT_TRUE(Em(1, 53, 2).startsWith(QStringLiteral("Declaramos que o(s) produto(s)")));
    QString declaracao = Em(1, 53, 2);
    EXPECT_EQ(declaracao.count(QStringLiteral("\r\n")), 7);
    declaracao.remove(QStringLiteral("\r\n "));
    declaracao.chop(2);
    EXPECT_TRUE(declaracao.endsWith(QStringLiteral("LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:CENTRAL DE EMBALAGENS, RODOVIA SP-330 KM 12, AGENDAR (16) 3333-4444")))
        << declaracao.toStdString();
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1501"));
    EXPECT_EQ(Documento(501), QStringLiteral("1501"));
    EXPECT_EQ(Documento(502), QStringLiteral("1501"));
    EXPECT_EQ(Documento(503), QStringLiteral("1501"));
    EXPECT_EQ(Documento(600), QStringLiteral("OUTRO")) << "a movement of no lot of the return";
    ComparaComOuro(QStringLiteral("lisquena_lotes"));

    // Printed again: the entry number, no stamp; a cancelled return is stamped neither.
    executa(QStringLiteral("UPDATE NORVA_VEN.CONTA_CORRENTE_PRODUTO SET DOCUMENTO = NULL"));
    Imprime();
    EXPECT_EQ(Em(1, 61, 5), QStringLiteral("001601"));
    EXPECT_EQ(Documento(501), QString());
    Limpa();
    DevolucaoL(2, 1602, Itens(1), QStringLiteral("C"));
    Lote(2, 1, 701);
    Imprime();
    EXPECT_EQ(Situacao(2), QStringLiteral("C/"));
    EXPECT_EQ(Documento(701), QString());
    // A 'T' return takes no number but its lots take its entry number when first printed.
    Limpa();
    DevolucaoL(3, 1603, Itens(1));
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET TIPO_NOTA = 'T' WHERE ID_DEVOLUCAO_CLIENTE = 3"));
    Lote(3, 1, 801);
    Imprime();
    EXPECT_EQ(Documento(801), QStringLiteral("1603"));
    EXPECT_EQ(Situacao(3), QStringLiteral("I/"));
}

// Fifteen counted lines a form: 14 items and the reference line stay on one; 15 items go on:
// the first form holds rows 22 to 36 and the carried-out line on row 37 with its boxes
// voided and the number's last six digits on row 63; the next form starts with the
// carried-in line on row 22. A product remark of more than 30 characters counts two lines.
TEST_F(DevolucaoLisquena, CarriesTheLinesOverFifteenAForm)
{
    const struct {
        int itens;
        int folhas;
    } casos[] = {{14, 1}, {15, 2}};
    int id = 50;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.itens);
        Limpa();
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1234566 WHERE CODIGO_EMPRESA = 1"));
        ++id;
        DevolucaoL(id, 1000 + id, Itens(c.itens));
        Imprime();
        ASSERT_EQ(gravador->Paginas(), c.folhas);
        if (c.folhas == 1) {
            EXPECT_EQ(Em(1, 37, 2), QStringLiteral("DEVOLUCAO REFERENTE NF(s): %1").arg(3000 + 9100 + id * 100));
            EXPECT_EQ(Em(1, 61, 5), QStringLiteral("1234567"));
            continue;
        }
        EXPECT_EQ(Em(1, 36, 2), QStringLiteral("1015"));
        EXPECT_EQ(Em(1, 37, 28), QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), 15 * 50.0));
        EXPECT_EQ(Em(1, 42, 82), QStringLiteral("******"));
        EXPECT_EQ(Em(1, 51, 85), QStringLiteral("*******"));
        EXPECT_EQ(Em(1, 63, 5), QStringLiteral("234567"));
        EXPECT_EQ(Em(1, 61, 5), QString()) << "the last form's number only on the last form";
        EXPECT_EQ(Em(2, 10, 2), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA")) << "the head again";
        EXPECT_EQ(Em(2, 22, 1), QStringLiteral("DE TRANSPORTE .....  ") + FormatFloat(QStringLiteral("###,###,##0.00"), 15 * 50.0));
        EXPECT_EQ(Em(2, 24, 2), QStringLiteral("DEVOLUCAO REFERENTE NF(s): %1").arg(3000 + 9100 + id * 100));
        EXPECT_EQ(Em(2, 42, 82), QStringLiteral("150,50"));
        EXPECT_EQ(Em(2, 61, 5), QStringLiteral("1234567"));
        ComparaComOuro(QStringLiteral("lisquena_1"), 1);
        ComparaComOuro(QStringLiteral("lisquena_2"), 2);
    }
    // Seven items with a remark of more than 30 characters count three lines each but print
    // on two: the reference line is the fifteenth printed line, so the form changes after it
    // and the carried-out line shares its row from column 28; the last form has no item.
    Limpa();
    DevolucaoL(60, 1060, Itens(7));
    executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET OBSERVACAO = 'PRODUTO COM REMARK DE MAIS DE TRINTA CARACTERES' WHERE SEQUENCIAL_PRODUTO > 96000"));
    Imprime();
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 34, 2), QStringLiteral("1007"));
    EXPECT_EQ(Em(1, 35, 8), QStringLiteral("PRODUTO COM REMARK DE MAIS DE TRINTA CARACTERES"));
    EXPECT_EQ(Em(1, 37, 2), QStringLiteral("DEVOLUCAO REFERENTE NF(s): 18100"));
    EXPECT_TRUE(Em(1, 37, 28).startsWith(QStringLiteral("A TRANSPORTAR"))) << Em(1, 37, 28).toStdString();
    EXPECT_EQ(Em(2, 22, 1), QString());
    EXPECT_EQ(Em(2, 42, 82), QStringLiteral("150,50"));
}

// A company without a sequence row numbers the return 0; a refused set-up ends silently:
// nothing printed, numbered or stamped; a lot block failing after the page keeps the
// number and mark committed before it.
TEST_F(DevolucaoLisquena, BadInputWritesNothing)
{
    DevolucaoL(1, 1601, Itens(1));
    Lote(1, 1, 501);
    // A company without a sequence row numbers the return 0.
    executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"));
    Imprime();
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(Situacao(1), QStringLiteral("I/0"));
    executa(QStringLiteral("UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'D', NUMERO_NOTA_ENTRADA = NULL WHERE ID_DEVOLUCAO_CLIENTE = 1"));
    executa(QStringLiteral("UPDATE NORVA_VEN.CONTA_CORRENTE_PRODUTO SET DOCUMENTO = NULL"));
    gravador->trabalhos.clear();

    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (1, 1500)"));
    aceitaSetup = false;
    EXPECT_THROW(Imprime(), EAbort);
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(1), QStringLiteral("D/"));
    EXPECT_EQ(Sequencia(), 1500);
    EXPECT_EQ(Documento(501), QString());
    aceitaSetup = true;

    // The lot block failing after the page: the number and mark committed before the page
    // stay, the stamps are not written, and the unfinished form is not printed.
    ASSERT_NO_FATAL_FAILURE(FalhaAoAtualizar(conn->Handle(), QStringLiteral("NORVA_VEN.CONTA_CORRENTE_PRODUTO")));
    EXPECT_ANY_THROW(Imprime());
    EXPECT_FALSE(db.InTransaction()) << "the lock went with the commit";
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(1), QStringLiteral("I/1501"));
    EXPECT_EQ(Sequencia(), 1501);
    EXPECT_EQ(Documento(501), QString());
}

// A return without returned invoices has an empty reference text: its reference row comes
// as an item row with empty texts and zero amounts, on the first item row.
TEST_F(DevolucaoLisquena, AReturnWithoutReturnedInvoicesPrintsItsReferenceRowAsAnEmptyItem)
{
    DevolucaoL(1, 1601, {}, QStringLiteral("D"), 0);
    Imprime();
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_TRUE(Em(1, 22, 8).isEmpty());
    EXPECT_EQ(Em(1, 22, 65), QStringLiteral("      0,00"));
    EXPECT_EQ(Em(1, 22, 79), QStringLiteral("       0,00"));
    EXPECT_TRUE(LinhasCom(*gravador, 1, QStringLiteral("DEVOLUCAO REFERENTE")).isEmpty());
}

// The customer's document on the forms: the mask's places take the number's digits,
// whether the number is kept bare or with its punctuation; a short or empty number gives
// the separators with what it has.
TEST(MascaraDocumentoDevolucao, MasksTheDigitsWhetherKeptBareOrPunctuated)
{
    struct Caso {
        const char* numero;
        const char* tipo;
        const char* esperado;
    } casos[] = {{"33666999000127", "J", "33.666.999/0001-27"},
                 {"33.666.999/0001-27", "J", "33.666.999/0001-27"},
                 {" 33 666 999 0001 27", "J", "33.666.999/0001-27"},
                 {"12345678909", "F", "123.456.789-09"},
                 {"123.456.789-09", "F", "123.456.789-09"},
                 {"123.456.789-09", "E", "123.456.789-09"},
                 {"1234", "J", "12.34./-"},
                 {"", "J", "../-"},
                 {"", "F", "..-"}};
    for (const Caso& c : casos)
        EXPECT_EQ(TEdicaoNotaDevolucao::MascaraDocumento(QString::fromLatin1(c.numero), QString::fromLatin1(c.tipo)),
                  QString::fromLatin1(c.esperado))
            << c.numero;
}

// The demo's customer return as the demo database holds it (return 1 of incoming invoice
// 4113 for NF 1500): the products total is its one item's 8,147 kg at 62,90, the weights
// and the remark are the incoming invoice's, and the returned invoice's emission date shows its day
// without the hour it was issued at.
class DevolucaoDemo : public DemoStandInTest, protected EdicaoGravadaTeste {
protected:
    void SetUp() override
    {
        DemoStandInTest::SetUp();
        rd.SetupHook = [](TRDprint&) { return true; };
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 1)"));
    }
};

TEST_F(DevolucaoDemo, TheDemosReturnPrintsItsItemsTotalWeightsRemarkAndTheReturnedInvoicesDay)
{
    EditionRegistry::Call<EditionKind::OwnerPrinter>(QStringLiteral("ex_impressao_nota_devolucao_merovin_tresova"),
                                                     static_cast<TComponent*>(&contexto), &rd);
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 3, 120), QStringLiteral("004113"));
    EXPECT_EQ(Em(1, 22, 91).trimmed(), QStringLiteral("8,147"));
    EXPECT_EQ(Em(1, 22, 104).trimmed(), QStringLiteral("62,90"));
    EXPECT_EQ(Em(1, 22, 122).trimmed(), QStringLiteral("512,45"));
    EXPECT_EQ(Em(1, 43, 126), QStringLiteral("512,45")) << "the products total is the item's";
    EXPECT_EQ(Em(1, 45, 126), QStringLiteral("512,45"));
    EXPECT_EQ(Em(1, 24, 16), QStringLiteral("MERCADORIA DEVOLVIDA POR AVARIA NO TRANSPORTE"));
    EXPECT_EQ(Em(1, 52, 100), QStringLiteral("    8,547"));
    EXPECT_EQ(Em(1, 52, 120), QStringLiteral("    8,147"));
    const QRegularExpression referencia(QStringLiteral("^NOTA FISCAL Nro\\. 1500 EMITIDA EM: \\d\\d/\\d\\d/\\d{4}$"));
    EXPECT_TRUE(referencia.match(Em(1, 56, 5)).hasMatch()) << Em(1, 56, 5).toStdString();
    EXPECT_EQ(Em(1, 11, 123).size(), 10) << "the incoming invoice's emission date, a day";
}
