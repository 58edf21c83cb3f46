// The loose-invoice forms numbered under the sequence lock (Rudelva's two layouts), on the
// stand-in with the demo customer's loose invoices, reached through their export names.
#include "printing/loose/AvulsaSequencia.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "tests/printing/loose/AvulsaEmbutida.h"
#include <gtest/gtest.h>

namespace {

class AvulsaSequencia : public AvulsaEmbutida {
protected:
    void SetUp() override
    {
        AvulsaEmbutida::SetUp();
        executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 0"));
    }
    static QString Nota(double seq, const char* coluna = "NOTA_SAIDA")
    {
        return Um(QStringLiteral("SELECT %1 FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %2").arg(QLatin1String(coluna)).arg(seq));
    }
    // Every text placed on a page of the last job.
    QStringList Textos(int pagina) const
    {
        QStringList r;
        for (const TRDChamada& c : gravador->Ultimo().paginas.at(pagina - 1).chamadas) r << c.texto;
        return r;
    }
};

struct FormaRudelva {
    const char* exportacao;
    const char* ouro;
    int colunaTotal; // where an item's total prints
};
const FormaRudelva kRudelvas[] = {{"ex_impressao_nota_avulsa_rudelva", "rudelva", 120}, {"ex_ImpressaoNotaAvulsaRudelvaNovo", "rudelva_novo", 111}};

} // namespace

TEST_F(AvulsaSequencia, EveryStatementOfTheRudelvaFormsPrepares)
{
    QStringList problemas;
    auto confere = [&](const QString& sql) {
        for (const QString& x : conn->Check(sql)) problemas << x;
    };
    for (bool propriedade : {false, true})
        for (bool cnpj : {false, true})
            for (bool avulsas : {false, true}) confere(SqlCabecalhoAvulsaRudelva(propriedade, cnpj, avulsas));
    confere(SqlLinhasAvulsaRudelva(false));
    confere(SqlLinhasAvulsaRudelva(true));
    confere(SqlTitulosAvulsaRudelva());
    confere(SqlPropriedadeAvulsaRudelva());
    TEdicaoNotaAvulsa e(&contexto, &rd, TLayoutNotaAvulsa{});
    e.numeracao = TEdicaoNotaAvulsa::TNumeracao::transacional;
    confere(e.SqlAtualizacao());
    confere(TEdicaoNotaAvulsa::SqlMarcaSituacao(QStringLiteral("/*PRG #6418*/")));
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// One form on each layout: the next number under the lock, on the head, the foot and the
// title line; the description in slices of 40, the ICMS remark after a blank row in
// compressed pitch; the invoice, its state, its titles and the sequence take the number.
TEST_F(AvulsaSequencia, EachRudelvaLayoutNumbersTheInvoiceAndPrintsOneForm)
{
    for (const FormaRudelva& f : kRudelvas) {
        SCOPED_TRACE(f.exportacao);
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        executa(QStringLiteral("DELETE FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (93011, 93012)"));
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1500 WHERE CODIGO_EMPRESA = 1"));
        Avulsa(9301, 4301, 2, 2, 0, QStringLiteral("ENTREGAR PELA MANHA"));
        Imprime(f.exportacao);
        ASSERT_EQ(gravador->Paginas(), 1);
        EXPECT_EQ(Em(1, 3, 130), QStringLiteral("1501"));
        EXPECT_EQ(Em(1, 64, 124), QStringLiteral("1501"));
        EXPECT_EQ(Em(1, 16, 45), QStringLiteral("Titulo : 1501-1  VENC : 11/01/2027 Valor : 100"));
        EXPECT_EQ(Em(1, 11, 24), QStringLiteral("101- SUPERMERCADO BOA COMPRA LTDA"));
        EXPECT_EQ(Em(1, 19, 24), QStringLiteral("  10010"));
        EXPECT_EQ(Em(1, 19, 33), QString(40, QLatin1Char('P')));
        EXPECT_EQ(Em(1, 21, 33), QString(40, QLatin1Char('P')));
        EXPECT_EQ(Em(1, 22, 33), QStringLiteral("PICANHA BOVINA RESFRIADA"));
        EXPECT_EQ(Em(1, 22, f.colunaTotal), QStringLiteral("     250,00"));
        EXPECT_TRUE(Em(1, 23, 24).isEmpty()) << "a blank row before the remark";
        EXPECT_EQ(Em(1, 24, 24), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO"));
        EXPECT_EQ(Em(1, 35, 33), QStringLiteral("ENTREGAR PELA MANHA"));
        ComparaComOuro(QString::fromLatin1(f.ouro));
        EXPECT_EQ(Nota(9301), QStringLiteral("1501"));
        EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
        EXPECT_EQ(Nota(9301, "UF"), QStringLiteral("SP"));
        EXPECT_EQ(Titulos(9301), (QStringList{"1501-1", "1501-2"}));
        EXPECT_EQ(Sequencia(), 1501);
        EXPECT_FALSE(db.InTransaction());
    }
}

// The numbering table: two invoices of a run take n and n+1; 999999 is followed by 1000001,
// printed as its last six digits on the form and whole on the title line; a printed
// invoice keeps its number and nothing is written; under controla_formulario 1 every
// invoice prints its own number and nothing is written.
TEST_F(AvulsaSequencia, TheRudelvaNumberingTable)
{
    for (const FormaRudelva& f : kRudelvas) {
        SCOPED_TRACE(f.exportacao);
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (9301, 9302)"));
        executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA IN (9301, 9302)"));
        executa(QStringLiteral("DELETE FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER"));
        executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (93011, 93021)"));
        executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 0"));
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1500 WHERE CODIGO_EMPRESA = 1"));
        Avulsa(9301, 4301, 1, 1);
        Avulsa(9302, 4302, 1, 1);
        Imprime(f.exportacao);
        ASSERT_EQ(gravador->Paginas(), 2);
        EXPECT_EQ(Em(1, 3, 130), QStringLiteral("1501"));
        EXPECT_EQ(Em(2, 3, 130), QStringLiteral("1502"));
        EXPECT_EQ(Nota(9302), QStringLiteral("1502"));
        EXPECT_EQ(Sequencia(), 1502);

        // a reprint: unchanged
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 999999 WHERE CODIGO_EMPRESA = 1"));
        Imprime(f.exportacao);
        EXPECT_EQ(Em(1, 3, 130), QStringLiteral("1501"));
        EXPECT_EQ(Sequencia(), 999999);
        EXPECT_EQ(Titulos(9301), QStringList{"1501-1"});

        // 1000000 is skipped
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        Imprime(f.exportacao);
        EXPECT_EQ(Em(1, 3, 130), QStringLiteral("000001"));
        EXPECT_EQ(Em(1, 64, 124), QStringLiteral("000001"));
        EXPECT_EQ(Em(1, 16, 45).left(20), QStringLiteral("Titulo : 1000001-1  "));
        EXPECT_EQ(Nota(9301), QStringLiteral("1000001"));
        EXPECT_EQ(Sequencia(), 1000001);

        // controla_formulario 1: each its own number, nothing written
        executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 1"));
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
        Imprime(f.exportacao);
        EXPECT_EQ(Em(1, 3, 130), QStringLiteral("000001"));
        EXPECT_EQ(Em(2, 3, 130), QStringLiteral("1502"));
        EXPECT_EQ(Situacao(9301), QStringLiteral("G"));
        EXPECT_EQ(Sequencia(), 1000001);
    }
}

// Fourteen lines stay on one form; a fifteenth closes it with "A TRANSPORTAR" on row 34 and
// its voided boxes, and the next form opens with "DE TRANSPORTE" on row 18, the masked
// postal code and the fifteenth item on row 19. A description slice is a line of its own.
TEST_F(AvulsaSequencia, TheRudelvaFormsCarryTheFifteenthLineOverAContinuedForm)
{
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET CEP = '14026000' WHERE CODIGO_CLIENTE = 101"));
    for (const FormaRudelva& f : kRudelvas) {
        SCOPED_TRACE(f.exportacao);
        for (int itens : {14, 15}) {
            executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
            executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
            executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
            executa(QStringLiteral("DELETE FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER"));
            executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 93011"));
            Avulsa(9301, 4301, itens, 1);
            executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM' WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
            Imprime(f.exportacao);
            if (itens == 14) {
                EXPECT_EQ(gravador->Paginas(), 1);
                EXPECT_EQ(Em(1, 32, 33), QStringLiteral("ACEM"));
                continue;
            }
            ASSERT_EQ(gravador->Paginas(), 2);
            EXPECT_EQ(Em(1, 32, 33), QStringLiteral("ACEM"));
            EXPECT_EQ(Em(1, 34, 32), QStringLiteral("A TRANSPORTAR....    3.500,00"));
            EXPECT_EQ(Em(1, 41, 24), QStringLiteral("******"));
            EXPECT_EQ(Em(1, 50, 64), QStringLiteral("DIVERSAS"));
            EXPECT_EQ(Em(1, 13, 109), QStringLiteral("14026000"));
            EXPECT_EQ(Em(2, 13, 109), QStringLiteral("14026-000"));
            EXPECT_EQ(Em(2, 18, 32), QStringLiteral("DE TRANSPORTE .....  3.500,00"));
            EXPECT_EQ(Em(2, 19, 33), QStringLiteral("ACEM"));
            EXPECT_TRUE(Em(2, 16, 45).isEmpty()) << "no title line on a continued form";
            EXPECT_EQ(Em(2, 43, 105).trimmed(), QStringLiteral("3.750,00"));
            ComparaComOuro(QString::fromLatin1(f.ouro) + QStringLiteral("_transporte"), 1);
        }
    }
    // One item whose description takes five slices and thirteen more: the slices count.
    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    Avulsa(9302, 4302, 11, 1);
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '%1' WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 930201")
                .arg(QString(200, QLatin1Char('D'))));
    Imprime("ex_impressao_nota_avulsa_rudelva");
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(2, 19, 33), QStringLiteral("PICANHA BOVINA RESFRIADA"));
}

// A chosen property with a CNPJ puts its address (bound, a quote in it), registration,
// city, state and CNPJ on every invoice; the first layout leaves a billed invoice out.
TEST_F(AvulsaSequencia, TheRudelvaFormsPrintTheChosenPropertyAndTheFirstOnlyLooseInvoices)
{
    executa(QStringLiteral("INSERT INTO NORVA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, CIDADE, CEP, UF, INSCRICAO_PRODUTOR, CNPJ) "
                           "VALUES (56, 'ESTRADA D''AGUA KM 4', 'BARRETOS', '14780000', 'SP', 'P-123', '11222333000181')"));
    contexto.PropriedadeRural = 56;
    Avulsa(9301, 4301, 1, 1);
    Imprime("ex_ImpressaoNotaAvulsaRudelvaNovo");
    EXPECT_EQ(Em(1, 13, 24), QStringLiteral("ESTRADA D'AGUA KM 4"));
    EXPECT_EQ(Em(1, 13, 81), QStringLiteral("."));
    EXPECT_EQ(Em(1, 15, 24), QStringLiteral("BARRETOS"));
    EXPECT_EQ(Em(1, 15, 102), QStringLiteral("P-123"));
    EXPECT_EQ(Em(1, 11, 101), QStringLiteral("11222333000181"));
    ComparaComOuro(QStringLiteral("rudelva_novo_propriedade"));

    // A foreign customer: the property's address, no CNPJ.
    executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET UF = 'EX' WHERE CODIGO_CLIENTE = 101"));
    Imprime("ex_ImpressaoNotaAvulsaRudelvaNovo");
    EXPECT_TRUE(Em(1, 11, 101).isEmpty());
    executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET UF = 'SP' WHERE CODIGO_CLIENTE = 101"));

    contexto.PropriedadeRural = -1;
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET ORIGEM = 'F', SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    const auto trabalhos = gravador->trabalhos.size();
    Imprime("ex_impressao_nota_avulsa_rudelva");
    EXPECT_EQ(gravador->trabalhos.size(), trabalhos) << "a billed invoice is not a loose one";
    EXPECT_EQ(Situacao(9301), QStringLiteral("G"));
    Imprime("ex_ImpressaoNotaAvulsaRudelvaNovo");
    EXPECT_EQ(Em(1, 11, 101), QStringLiteral("33666999000127"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
}

// A failure on the run's second invoice discards the job and undoes the first one's
// number, mark, titles and sequence; a company without a sequence row is refused by name;
// a null printer is refused before anything is read.
TEST_F(AvulsaSequencia, TheRudelvaFormsWriteNothingOfAFailedRun)
{
    Avulsa(9301, 4301, 1, 1);
    Avulsa(9302, 4302, 1, 1);
    ASSERT_NO_FATAL_FAILURE(FalhaAoAtualizar(conn->Handle(), QStringLiteral("NORVA_MAT.NOTA_SAIDA"), QStringLiteral("NEW.SEQUENCIAL_NOTA_SAIDA = 9302")));
    EXPECT_ANY_THROW(Imprime("ex_impressao_nota_avulsa_rudelva"));
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(9301), QStringLiteral("G"));
    EXPECT_EQ(Nota(9301), QStringLiteral("4301"));
    EXPECT_EQ(Titulos(9301), QStringList{"4301-1"});
    EXPECT_EQ(Sequencia(), 1500);
    EXPECT_FALSE(db.InTransaction());
    ASSERT_EQ(sqlite3_exec(conn->Handle(), "DROP TRIGGER FALHA", nullptr, nullptr, nullptr), SQLITE_OK);

    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 9 WHERE SEQUENCIAL_NOTA_SAIDA = 9302"));
    try {
        Imprime("ex_ImpressaoNotaAvulsaRudelvaNovo");
        ADD_FAILURE() << "a company without a sequence row was numbered";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("A empresa 9 não tem sequência de notas"))) << e.Message().toStdString();
    }
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(9301), QStringLiteral("G"));
    EXPECT_EQ(Sequencia(), 1500);

    try {
        ImpressaoNotaAvulsaRudelva(&contexto, nullptr);
        ADD_FAILURE() << "a null printer was accepted";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("impressora não foi informada"))) << e.Message().toStdString();
    }
}
