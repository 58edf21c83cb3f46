// The return-invoice editions on the embedded stand-in: customer returns of the demo
// customer, each an incoming invoice tied to an outgoing invoice of the demo, selected
// under key 0 and printed through the editions' export names on a recording printer.
#include "platform/core/Exceptions.h"
#include "platform/print/ContextoImpressao.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/testing/GTest.h"
#include "printing/return/EdicaoNotaDevolucao.h"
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
                               "BASE_ICMS, VALOR_ICMS, ALIQUOTA_ICMS, VALOR_IPI) VALUES (%1, %1, 1202, 150.5, 18.06, 12, 0)")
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
// its incoming invoice's number, and the company's sequence, already further on, stays.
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
    EXPECT_EQ(Sequencia(), 1500) << "the sequence never goes back to an entry number below it";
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

// A failure after the first return was marked undoes the whole run's marks and numbers,
// and the job goes nowhere.
TEST_F(DevolucaoEmbutida, AFailingStatementUndoesTheRunAndPrintsNothing)
{
    Devolucao(1, 1601, 1, Itens(1));
    Devolucao(2, 1602, 1, Itens(1));
    ASSERT_EQ(sqlite3_exec(conn->Handle(),
                           "CREATE TRIGGER FALHA BEFORE UPDATE ON \"NORVA_VEN.DEVOLUCAO_CLIENTE\" WHEN NEW.ID_DEVOLUCAO_CLIENTE = 2 "
                           "BEGIN SELECT RAISE(ABORT, 'ORA-00054: resource busy'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_ANY_THROW(Imprime("ex_impressao_nota_devolucao_merovin_tresova"));
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(1), QStringLiteral("D/"));
    EXPECT_EQ(Sequencia(), 1500);
}

TEST_F(DevolucaoEmbutida, ARefusedSetUpPrintsAndWritesNothing)
{
    Devolucao(1, 1601, 1, Itens(1));
    aceitaSetup = false;
    Imprime("ex_impressao_nota_devolucao_merovin_tresova");
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(1), QStringLiteral("D/"));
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

    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    Devolucao(2, 1602, 1, Itens(19));
    dialogs.Expect(QStringLiteral("A nota possui mais itens que o permitido!"));
    EXPECT_THROW(Imprime("ex_impressao_nota_devolucao_merovin_brusvle"), EAbort);
    EXPECT_EQ(Situacao(2), QStringLiteral("D/"));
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

TEST_F(DevolucaoEmbutida, ASelectionOfTwoFormsIsRefusedAndAnUnreadableCompanyPrintsNothing)
{
    Devolucao(1, 1601, 4, Itens(1));
    Devolucao(2, 1602, 1, Itens(1));
    dialogs.ExpectContaining(QStringLiteral("formulários diferentes"));
    EXPECT_THROW(Imprime("ex_impressao_nota_devolucao_merovin_wendaro"), EAbort);
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(1), QStringLiteral("D/"));

    contexto.DevolucaoCorrente = []() -> double { throw Exception(QStringLiteral("sem linha corrente")); };
    dialogs.Expect(QStringLiteral("Nota Fiscal não encontrada para impressão."));
    Imprime("ex_impressao_nota_devolucao_merovin_continuo");
    EXPECT_TRUE(gravador->trabalhos.empty());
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
