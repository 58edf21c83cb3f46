// The loose-invoice forms numbered under the sequence lock (Rudelva's two layouts), on the
// stand-in with the demo customer's loose invoices, reached through their export names.
#include "printing/loose/AvulsaSequencia.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "tests/printing/loose/AvulsaEmbutida.h"
#include <gtest/gtest.h>
#include <map>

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
            confere(SqlCabecalhoAvulsaRudelva(propriedade, cnpj));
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
// invoice keeps its number and nothing is written; under controla_formulario 1 the run
// counts the numbers from 0 and nothing is written.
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

        // controla_formulario 1: the numbers counted by the run from 0, nothing written
        executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 1"));
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
        Imprime(f.exportacao);
        EXPECT_EQ(Em(1, 3, 130), QStringLiteral("0"));
        EXPECT_EQ(Em(2, 3, 130), QStringLiteral("1"));
        EXPECT_EQ(Nota(9301), QStringLiteral("1000001"));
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

// The line count decides the forms: a row each, two for a remark of more than 55
// characters. 13 items and a short ICMS remark count 14 and stay on one form, the remark on
// row 33 below the blank row it counts; with a remark of 60 characters they count 15, and
// the form changes before the remark's first slice. 27 items fill the two forms their count
// allows and change after the last one too: the third form holds the carried-in line and
// the foot only.
TEST_F(AvulsaSequencia, TheRudelvaLineCountDecidesTheFormsAndAFullLastFormChangesToo)
{
    const auto avulsa = [this](int itens) {
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        executa(QStringLiteral("DELETE FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER"));
        executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 93011"));
        Avulsa(9301, 4301, itens, 1);
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM' WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        Imprime("ex_impressao_nota_avulsa_rudelva");
    };
    const auto transporte = [this](int pagina) { return Textos(pagina).filter(QStringLiteral("TRANSPORT")); };

    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'REGRA DO ICMS'"));
    avulsa(13);
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 31, 33), QStringLiteral("ACEM"));
    EXPECT_TRUE(Em(1, 32, 24).isEmpty());
    EXPECT_EQ(Em(1, 33, 24), QStringLiteral("REGRA DO ICMS"));
    EXPECT_TRUE(transporte(1).isEmpty());

    const QString longa = QString(55, QLatin1Char('R')) + QStringLiteral("FINAL");
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = '%1'").arg(longa));
    avulsa(13);
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 34, 32), QStringLiteral("A TRANSPORTAR....    3.250,00"));
    EXPECT_EQ(Em(2, 18, 32), QStringLiteral("DE TRANSPORTE .....  3.250,00"));
    EXPECT_EQ(Em(2, 19, 24), QString(55, QLatin1Char('R')));
    EXPECT_EQ(Em(2, 20, 24), QStringLiteral("FINAL"));

    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    avulsa(27);
    ASSERT_EQ(gravador->Paginas(), 3);
    EXPECT_EQ(Em(1, 34, 32), QStringLiteral("A TRANSPORTAR....    3.500,00"));
    EXPECT_EQ(Em(2, 31, 33), QStringLiteral("ACEM"));
    EXPECT_EQ(Em(2, 33, 32), QStringLiteral("A TRANSPORTAR....    6.750,00"));
    EXPECT_EQ(Em(2, 50, 64), QStringLiteral("DIVERSAS"));
    EXPECT_EQ(transporte(3), QStringList{QStringLiteral("DE TRANSPORTE .....  6.750,00")});
    EXPECT_EQ(Em(3, 18, 32), QStringLiteral("DE TRANSPORTE .....  6.750,00"));
    EXPECT_TRUE(Em(3, 19, 33).isEmpty()) << "no item left for the third form";
    EXPECT_EQ(Em(3, 43, 105).trimmed(), QStringLiteral("6.750,00"));
}

// A chosen property with a CNPJ puts its address (bound, a quote in it), registration,
// city, state and CNPJ on every invoice; both layouts print a selected invoice whatever its
// ORIGEM.
TEST_F(AvulsaSequencia, TheRudelvaFormsPrintTheChosenPropertyAndAnySelectedInvoice)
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
    EXPECT_EQ(gravador->trabalhos.size(), trabalhos + 1) << "a billed invoice selected prints too";
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    Imprime("ex_ImpressaoNotaAvulsaRudelvaNovo");
    EXPECT_EQ(Em(1, 11, 101), QStringLiteral("33666999000127"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
}

// A failure on the run's second invoice undoes only that one's number, mark and sequence
// move: the first, committed before its form, keeps them and its form is printed; a
// company without a sequence row is refused by name; a null printer is refused before
// anything is read.
TEST_F(AvulsaSequencia, TheRudelvaFormsKeepWhatPrintedBeforeAFailure)
{
    Avulsa(9301, 4301, 1, 1);
    Avulsa(9302, 4302, 1, 1);
    ASSERT_NO_FATAL_FAILURE(FalhaAoAtualizar(conn->Handle(), QStringLiteral("NORVA_MAT.NOTA_SAIDA"), QStringLiteral("NEW.SEQUENCIAL_NOTA_SAIDA = 9302")));
    EXPECT_ANY_THROW(Imprime("ex_impressao_nota_avulsa_rudelva"));
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Nota(9301), QStringLiteral("1501"));
    EXPECT_EQ(Titulos(9301), QStringList{"1501-1"});
    EXPECT_EQ(Situacao(9302), QStringLiteral("G"));
    EXPECT_EQ(Nota(9302), QStringLiteral("4302"));
    EXPECT_EQ(Sequencia(), 1501);
    EXPECT_FALSE(db.InTransaction());
    ASSERT_EQ(sqlite3_exec(conn->Handle(), "DROP TRIGGER FALHA", nullptr, nullptr, nullptr), SQLITE_OK);
    Desmarca(9301, 4301);
    const size_t trabalhos = gravador->trabalhos.size();

    // A company without a sequence row numbers its invoice 0 and moves no sequence row.
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 9 WHERE SEQUENCIAL_NOTA_SAIDA = 9302"));
    Imprime("ex_ImpressaoNotaAvulsaRudelvaNovo");
    EXPECT_EQ(gravador->trabalhos.size(), trabalhos + 1);
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Situacao(9302), QStringLiteral("I"));
    EXPECT_EQ(Nota(9302), QStringLiteral("0"));
    EXPECT_EQ(Titulos(9302), QStringList{"0-1"});
    EXPECT_EQ(Sequencia(), 1501);

    try {
        ImpressaoNotaAvulsaRudelva(&contexto, nullptr);
        ADD_FAILURE() << "a null printer was accepted";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("impressora não foi informada"))) << e.Message().toStdString();
    }
}

// ---- the Lisquena forms -------------------------------------------------------------------

namespace {

class AvulsaLisquena : public AvulsaSequencia {
protected:
    void SetUp() override
    {
        AvulsaSequencia::SetUp();
        executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (3, 700)"));
        executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (7, 900)"));
        executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    }
    // The demo product takes a remark; under batch-and-expiry control when `lote`.
    static void ObservacaoProduto(const QString& observacao, bool lote)
    {
        executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET OBSERVACAO = '%1' WHERE CODIGO_PRODUTO = '10010'").arg(observacao));
        executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET UTILIZA_LOTE_VALIDADE = '%1' WHERE CODIGO_MATERIAL = 1").arg(lote ? "S" : "N"));
    }
    static double SequenciaDe(int empresa)
    {
        return SqlTeste::Valor(QStringLiteral("SELECT SEQUENCIA_NOTA FROM NORVA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = %1").arg(empresa))
            .ToDouble();
    }
};

} // namespace

TEST_F(AvulsaLisquena, EveryStatementOfTheLisquenaFormsPrepares)
{
    QStringList problemas;
    auto confere = [&](const QString& sql) {
        for (const QString& x : conn->Check(sql)) problemas << x;
    };
    for (int empresa : {0, 3, 7}) {
        confere(SqlCabecalhoAvulsaLisquena(empresa));
        confere(SqlItensAvulsaLisquena(empresa));
        confere(SqlTitulosAvulsaLisquena(empresa));
    }
    confere(SqlRetencoesAvulsaLisquena());
    confere(SqlImpostoAvulsaLisquena7());
    confere(SqlInscricaoAvulsaLisquena());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The own form under controla_formulario 0: the next number, the four instalments with the
// new title numbers, the product's remark on its own line in compressed pitch, the
// additional remarks at the foot; a product with a remark under batch-and-expiry control
// puts the packaging notice there instead, in seven slices through one placement.
TEST_F(AvulsaLisquena, TheOwnFormNumbersTheInvoiceAndPrintsTheRemarksOrThePackagingNotice)
{
    ObservacaoProduto(QStringLiteral("CONSERVAR ENTRE 0 E 4 GRAUS"), false);
    Avulsa(9301, 4301, 2, 5, 0, QStringLiteral("ENTREGAR PELA MANHA"));
    Imprime("ex_impressao_nota_avulsa_lisquena");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 2, 63), QStringLiteral("XX"));
    EXPECT_TRUE(Em(1, 2, 86).isEmpty()) << "no number on the first sheet";
    EXPECT_EQ(Em(1, 10, 63), QStringLiteral("33.666.999/0001-27"));
    EXPECT_EQ(Em(1, 14, 63), QStringLiteral("110111222113"));
    EXPECT_EQ(Em(1, 17, 2), QStringLiteral("1501-1"));
    EXPECT_EQ(Em(1, 18, 2), QStringLiteral("1501-2"));
    EXPECT_EQ(Em(1, 17, 50), QStringLiteral("1501"));
    EXPECT_EQ(Em(1, 18, 50), QStringLiteral("1501-4"));
    EXPECT_EQ(Em(1, 22, 1), QStringLiteral("10010"));
    EXPECT_EQ(Em(1, 22, 7), QString(36, QLatin1Char('P')));
    EXPECT_EQ(Em(1, 26, 7), QStringLiteral("CONSERVAR ENTRE 0 E 4 GRAUS")) << "the remark after the description's slices";
    EXPECT_EQ(Em(1, 36, 7), QStringLiteral("ENTREGAR PELA MANHA"));
    EXPECT_EQ(Em(1, 54, 1), QStringLiteral("PEDIDO DO CLIENTE 778"));
    ComparaComOuro(QStringLiteral("lisquena"));
    EXPECT_EQ(Nota(9301), QStringLiteral("1501"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Sequencia(), 1501);

    ObservacaoProduto(QStringLiteral("CONSERVAR ENTRE 0 E 4 GRAUS"), true);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
    Imprime("ex_impressao_nota_avulsa_lisquena");
    EXPECT_TRUE(Em(1, 54, 1).isEmpty());
    const QString aviso = Em(1, 54, 2);
    const QStringList fatias = aviso.split(QStringLiteral("\r\n"));
    ASSERT_EQ(fatias.size(), 8) << aviso.toStdString();
    EXPECT_EQ(fatias[0], QStringLiteral("Declaramos que o(s) produto(s) está(ao) adequadamente embala"));
    EXPECT_EQ(fatias[1].left(1), QStringLiteral(" "));
    EXPECT_TRUE(fatias[7].isEmpty());
    ComparaComOuro(QStringLiteral("lisquena_embalagem"));
    EXPECT_EQ(Nota(9301), QStringLiteral("1502"));
}

// controla_formulario 1: the invoice prints its own number and is only marked printed after
// its form; a continued sheet carries its number.
TEST_F(AvulsaLisquena, TheOwnFormUnderControlaFormulario1MarksWithoutNumbering)
{
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 1"));
    Avulsa(9301, 4301, 14, 1);
    Imprime("ex_impressao_nota_avulsa_lisquena");
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 35, 28), QStringLiteral("A TRANSPORTAR....    2.500,00")) << "13 lines, the first item taking four";
    EXPECT_EQ(Em(1, 63, 5), QStringLiteral("4301"));
    EXPECT_EQ(Em(2, 2, 86), QStringLiteral("004301"));
    EXPECT_EQ(Em(2, 22, 1), QStringLiteral("DE TRANSPORTE ..... 2.500,00"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Nota(9301), QStringLiteral("4301"));
    EXPECT_EQ(Titulos(9301), QStringList{"4301-1"});
    EXPECT_EQ(Sequencia(), 1500);
}

// Company 3: eight item lines a sheet (the ninth opens the next after "DE TRANSPORTE"), the
// retained taxes under the law; numbered whatever controla_formulario says; the selection
// goes to company 3's form and the call ends with the silent abort.
TEST_F(AvulsaLisquena, Company3CarriesTheNinthLineAndPrintsTheRetainedTaxes)
{
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 1"));
    executa(QStringLiteral("INSERT INTO NORVA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES (5, 'PIS')"));
    Avulsa(9301, 4301, 9, 1, 0, QString(), 3);
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM', TIPO = 'P', ISS = 0 WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    executa(QStringLiteral("INSERT INTO NORVA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, "
                           "ALIQUOTA, IMPOSTO_DEBITADO) VALUES (9301, 5, 1, 1000, 0.65, 6.5)"));
    EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_lisquena"), EAbort);
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 1, 63), QStringLiteral("XX"));
    EXPECT_EQ(Em(1, 28, 7), QStringLiteral("ACEM"));
    EXPECT_EQ(Em(1, 29, 28), QStringLiteral("A TRANSPORTAR....    2.000,00"));
    EXPECT_EQ(Em(1, 41, 8), QStringLiteral("******"));
    EXPECT_EQ(Em(1, 62, 5), QStringLiteral("701"));
    EXPECT_EQ(Em(2, 1, 86), QStringLiteral("000701"));
    EXPECT_EQ(Em(2, 21, 1), QStringLiteral("DE TRANSPORTE ..... 2.000,00"));
    EXPECT_EQ(Em(2, 22, 7), QStringLiteral("ACEM"));
    EXPECT_EQ(Em(2, 41, 82), QStringLiteral("2.250,00")) << "the products' total";
    EXPECT_EQ(Em(2, 53, 2), QStringLiteral("RETENCAO CONFORME LEI 10833/2003"));
    EXPECT_EQ(Em(2, 54, 2), QStringLiteral("PIS"));
    EXPECT_EQ(Em(2, 54, 14), QStringLiteral("0,65%"));
    EXPECT_EQ(Em(2, 54, 22), QStringLiteral("      6,50"));
    ComparaComOuro(QStringLiteral("lisquena_empresa3_folha2"), 2);
    EXPECT_EQ(Nota(9301), QStringLiteral("701"));
    EXPECT_EQ(SequenciaDe(3), 701);
    EXPECT_EQ(Titulos(9301), QStringList{"701-1"});
}

// Thirteen retained taxes fill rows 54 to 66; a fourteenth goes on on a further sheet under
// the heading again, not past the form's last line.
TEST_F(AvulsaLisquena, Company3ContinuesTheRetainedTaxesOnAFurtherSheet)
{
    Avulsa(9301, 4301, 1, 1, 0, QString(), 3);
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET TIPO = 'P', ISS = 0 WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    executa(QStringLiteral("DELETE FROM NORVA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    for (int k = 0; k < 14; ++k) {
        executa(QStringLiteral("INSERT INTO NORVA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES (%1, 'RET%2')").arg(20 + k).arg(k, 2, 10, QLatin1Char('0')));
        executa(QStringLiteral("INSERT INTO NORVA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, "
                               "ALIQUOTA, IMPOSTO_DEBITADO) VALUES (9301, %1, 1, 100, 1, 1)")
                    .arg(20 + k));
    }
    EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_lisquena"), EAbort);
    ASSERT_EQ(gravador->Paginas(), 2);
    QStringList impressas;
    for (int linha = 54; linha <= 66; ++linha) impressas << Em(1, linha, 2);
    EXPECT_FALSE(impressas.contains(QString())) << impressas.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(Em(1, 67, 2).isEmpty());
    EXPECT_EQ(Em(2, 53, 2), QStringLiteral("RETENCAO CONFORME LEI 10833/2003"));
    impressas << Em(2, 54, 2);
    EXPECT_TRUE(Em(2, 55, 2).isEmpty());
    impressas.sort();
    QStringList todas;
    for (int k = 0; k < 14; ++k) todas << QStringLiteral("RET%1").arg(k, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(impressas, todas) << "each retained tax once";
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
}

// Company 3 prints a product's first remark line on the product's last description line, at
// the description's column, in comp17; the rest of a remark of 60 on the next line.
TEST_F(AvulsaLisquena, Company3PutsAProductsRemarkOnItsLastDescriptionLine)
{
    const QString obs = QStringLiteral("MANTER REFRIGERADO ENTRE 0 E 4 GRAUS CELSIUS ATE O CONSUMO");
    ASSERT_EQ(obs.size(), 58);
    Avulsa(9301, 4301, 2, 1, 0, QString(), 3);
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM', TIPO = 'P' WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET OBSERVACAO = '%1X' WHERE CODIGO_PRODUTO = "
                           "(SELECT CODIGO_PRODUTO FROM NORVA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 930101)")
                .arg(obs));
    EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_lisquena"), EAbort);
    ASSERT_EQ(gravador->Paginas(), 1);
    QStringList linha21;
    for (const TRDChamada& c : gravador->Ultimo().paginas.at(0).chamadas)
        if (c.linha == 21 && c.coluna == 7) linha21 << c.texto;
    EXPECT_EQ(linha21, (QStringList{QStringLiteral("ACEM"), obs.left(55)})) << "the remark on the description's line";
    EXPECT_EQ(gravador->Ultimo().paginas.at(0).FonteEm(21, 7), TFonte(comp17));
    EXPECT_EQ(Em(1, 22, 7), obs.mid(55) + QLatin1Char('X'));
}

// Company 3's sheet counts a product's remark line though it prints on the product's own
// line: nine products with a short remark each estimate 9 lines (more than a sheet's 8, two
// sheets allowed) but fill a sheet every four, so the eighth line counted (the fourth
// product's remark) ends the first sheet with "A TRANSPORTAR" on that product's line, and
// the remark opens the next after "DE TRANSPORTE"; a sheet that had a carried-in line holds
// one line fewer; the third sheet takes what is left.
TEST_F(AvulsaLisquena, Company3CountsAProductsRemarkLineOnItsSheet)
{
    Avulsa(9301, 4301, 9, 1, 0, QString(), 3);
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM', TIPO = 'P', ISS = 0 WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET OBSERVACAO = 'MANTER REFRIGERADO' WHERE CODIGO_PRODUTO = "
                           "(SELECT MAX(CODIGO_PRODUTO) FROM NORVA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 9301)"));
    EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_lisquena"), EAbort);
    ASSERT_EQ(gravador->Paginas(), 3);
    const auto produtos = [this](int pagina) {
        QList<int> linhas;
        for (const TRDChamada& c : gravador->Ultimo().paginas.at(pagina - 1).chamadas)
            if (c.coluna == 7 && c.texto == QLatin1String("ACEM")) linhas << c.linha;
        return linhas;
    };
    EXPECT_EQ(produtos(1), (QList<int>{21, 22, 23, 24}));
    EXPECT_EQ(Em(1, 24, 28), QStringLiteral("A TRANSPORTAR....    1.000,00")) << "on the fourth product's line";
    EXPECT_EQ(Em(1, 62, 5), QStringLiteral("701")) << "the number the invoice was given";
    EXPECT_EQ(Em(2, 21, 1), QStringLiteral("DE TRANSPORTE ..... 1.000,00"));
    EXPECT_EQ(Em(2, 22, 7), QStringLiteral("MANTER REFRIGERADO")) << "the fourth product's remark";
    EXPECT_EQ(produtos(2), (QList<int>{23, 24, 25, 26}));
    EXPECT_EQ(Em(2, 26, 28), QStringLiteral("A TRANSPORTAR....    2.000,00"));
    EXPECT_EQ(Em(3, 21, 1), QStringLiteral("DE TRANSPORTE ..... 2.000,00"));
    EXPECT_EQ(Em(3, 22, 7), QStringLiteral("MANTER REFRIGERADO"));
    EXPECT_EQ(produtos(3), QList<int>{23});
    EXPECT_EQ(Em(3, 41, 82), QStringLiteral("2.250,00")) << "the products' total on the last sheet";
}

// Company 3's service descriptions: up to 68 characters as they are; longer ones made ASCII
// on three lines, 1-68, the 68 characters from the 68th, then from the 136th.
TEST_F(AvulsaLisquena, Company3SlicesALongServiceDescriptionFromThe68thCharacter)
{
    struct Caso {
        QString descricao;
        QStringList linhas;
    };
    QString longa;
    for (int i = 0; i < 150; ++i) longa += QChar(QLatin1Char('A' + i % 26));
    const Caso casos[] = {{QStringLiteral("DESOSSA ÀS PRESSAS"), {QStringLiteral("DESOSSA ÀS PRESSAS")}},
                          {longa.left(69), {longa.left(68), longa.mid(67, 2), QString()}},
                          {longa, {longa.left(68), longa.mid(67, 68), longa.mid(135)}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao.toStdString());
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        executa(QStringLiteral("DELETE FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER"));
        executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 93011"));
        Avulsa(9301, 4301, 2, 1, 0, QString(), 3);
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET TIPO = 'P' WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '%1', TIPO = 'S' WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 930102")
                    .arg(c.descricao));
        EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_lisquena"), EAbort);
        for (int i = 0; i < c.linhas.size(); ++i) EXPECT_EQ(Em(1, 33 + i, 2), c.linhas[i]) << "line " << 33 + i;
        EXPECT_TRUE(Em(1, 33 + c.linhas.size(), 2).isEmpty());
    }
}

// Company 3's services band: four services fit rows 33 to 36; a fifth prints on row 37 and
// then the sheet changes, the next one opening with the carried-in total of goods and
// services.
TEST_F(AvulsaLisquena, Company3PrintsAFifthServiceLineOnTheNextSheet)
{
    for (int servicos : {4, 5}) {
        SCOPED_TRACE(servicos);
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        executa(QStringLiteral("DELETE FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER"));
        executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 93011"));
        Avulsa(9301, 4301, 2 + servicos, 1, 0, QString(), 3);
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM', TIPO = 'P' WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'FRETE INTERNO ' || SEQUENCIAL_ITEM_NOTA_SERVICO, TIPO = 'S', "
                               "VALOR_TOTAL = 100, ISS = 5 WHERE SEQUENCIAL_NOTA_SAIDA = 9301 AND SEQUENCIAL_ITEM_NOTA_SERVICO > 930102"));
        EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_lisquena"), EAbort);
        EXPECT_EQ(Em(1, 22, 7), QStringLiteral("ACEM"));
        EXPECT_EQ(Em(1, 33, 2), QStringLiteral("FRETE INTERNO 930103"));
        EXPECT_EQ(Em(1, 36, 2), QStringLiteral("FRETE INTERNO 930106"));
        if (servicos == 4) {
            EXPECT_EQ(gravador->Paginas(), 1);
            EXPECT_EQ(Em(1, 38, 82), QStringLiteral("400,00"));
            EXPECT_EQ(Em(1, 36, 82), QStringLiteral("20,00")) << "the ISS";
            ComparaComOuro(QStringLiteral("lisquena_empresa3"));
            continue;
        }
        ASSERT_EQ(gravador->Paginas(), 2);
        EXPECT_EQ(Em(1, 37, 2), QStringLiteral("FRETE INTERNO 930107")) << "the fifth service line";
        EXPECT_EQ(Em(1, 23, 28), QStringLiteral("A TRANSPORTAR....    1.000,00"));
        EXPECT_EQ(Em(2, 21, 1), QStringLiteral("DE TRANSPORTE ..... 1.000,00"));
        EXPECT_TRUE(Em(2, 34, 2).isEmpty() && Em(2, 35, 2).isEmpty()) << "no service left for the next sheet";
        EXPECT_EQ(Em(2, 38, 82), QStringLiteral("500,00"));
    }
}

// Company 7: nineteen lines a sheet, the head again on every sheet, the tax of type 11 in
// the totals, the additional remarks in comp12 from 42 characters, none when a product with
// a remark is under batch-and-expiry control.
TEST_F(AvulsaLisquena, Company7CarriesItsLinesAndLeavesTheRemarksForBatchControlledProducts)
{
    executa(QStringLiteral("INSERT INTO NORVA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, "
                           "ALIQUOTA, IMPOSTO_DEBITADO) VALUES (9301, 11, 1, 5000, 2, 100)"));
    Avulsa(9301, 4301, 20, 1, 0, QString(), 7);
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM' WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = '%1' WHERE SEQUENCIAL_NOTA_SAIDA = 9301")
                .arg(QString(43, QLatin1Char('A'))));
    EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_lisquena"), EAbort);
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 18, 14), QStringLiteral("ACEM"));
    EXPECT_EQ(Em(1, 36, 14), QStringLiteral("ACEM"));
    EXPECT_EQ(Em(1, 37, 28), QStringLiteral("A TRANSPORTAR....    4.750,00"));
    EXPECT_EQ(Em(1, 43, 2), QStringLiteral("**********"));
    EXPECT_EQ(Em(2, 11, 2), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA")) << "the head on every sheet";
    EXPECT_EQ(Em(2, 18, 28), QStringLiteral("DE TRANSPORTE ..... 4.750,00"));
    EXPECT_EQ(Em(2, 19, 14), QStringLiteral("ACEM"));
    EXPECT_EQ(Em(2, 43, 6), QStringLiteral("5.000,00"));
    EXPECT_EQ(Em(2, 43, 21), QStringLiteral("100,00"));
    EXPECT_EQ(Em(2, 52, 2), QString(42, QLatin1Char('A')));
    EXPECT_EQ(Em(2, 53, 2), QStringLiteral("A"));
    ComparaComOuro(QStringLiteral("lisquena_empresa7_folha2"), 2);
    EXPECT_EQ(Nota(9301), QStringLiteral("901"));
    EXPECT_EQ(SequenciaDe(7), 901);

    ObservacaoProduto(QStringLiteral("MANTER REFRIGERADO"), true);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
    EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_lisquena"), EAbort);
    EXPECT_TRUE(Em(gravador->Paginas(), 52, 2).isEmpty());
}

// Nineteen items whose descriptions take two lines each outgrow the sheets counted before
// printing: every further sheet still opens under the head, and a carried-out line never
// shares its row with the carried-in one.
TEST_F(AvulsaLisquena, Company7NeverPrintsTheCarriedLinesOnOneRow)
{
    Avulsa(9301, 4301, 19, 1, 0, QString(), 7);
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '%1' WHERE SEQUENCIAL_NOTA_SAIDA = 9301").arg(QString(41, QLatin1Char('D'))));
    EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_lisquena"), EAbort);
    ASSERT_GE(gravador->Paginas(), 3) << "38 lines take three sheets of 19 and 18";
    int itens = 0;
    for (int p = 1; p <= gravador->Paginas(); ++p) {
        SCOPED_TRACE(p);
        std::map<int, QStringList> linhas;
        for (const TRDChamada& c : gravador->Ultimo().paginas.at(p - 1).chamadas) {
            if (c.texto.startsWith(QStringLiteral("A TRANSPORTAR")) || c.texto.startsWith(QStringLiteral("DE TRANSPORTE"))) linhas[c.linha] << c.texto;
            if (c.coluna == 14 && c.texto == QString(40, QLatin1Char('D'))) ++itens;
        }
        for (const auto& [linha, textos] : linhas) EXPECT_EQ(textos.size(), 1) << linha << ": " << textos.join(QStringLiteral(" | ")).toStdString();
        if (p > 1) EXPECT_EQ(Em(p, 11, 2), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA")) << "the head on every sheet";
        if (p > 1) EXPECT_TRUE(Em(p, 18, 28).startsWith(QStringLiteral("DE TRANSPORTE")));
        if (p < gravador->Paginas()) EXPECT_EQ(Em(p, 43, 2), QStringLiteral("**********")) << "the continued sheet's boxes voided";
    }
    EXPECT_EQ(itens, 19) << "every item printed once";
}

// The three Lisquena forms leave the lines per inch as the host set them on its component.
TEST_F(AvulsaLisquena, TheLisquenaFormsKeepTheHostsLinesPerInch)
{
    for (const double empresa : {3.0, 7.0, 1.0}) {
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        Avulsa(9301 + empresa, 4301 + empresa, 1, 1, 0, QString(), empresa);
        rd.TamanhoQteLPP = Seis;
        try {
            Imprime("ex_impressao_nota_avulsa_lisquena");
        } catch (const EAbort&) {
        }
        ASSERT_EQ(gravador->Paginas(), 1) << empresa;
        EXPECT_EQ(rd.TamanhoQteLPP, Seis) << empresa;
        EXPECT_EQ(gravador->Ultimo().paginas.at(0).lpp, Seis) << empresa;
        EXPECT_EQ(rd.TamanhoQteColunas, 166) << empresa;
    }
}

// In a selection of companies 1 and 3 the highest chooses: company 3's form prints both.
TEST_F(AvulsaLisquena, AMixedSelectionPrintsOnTheHighestCompanysForm)
{
    Avulsa(9301, 4301, 1, 1, 0, QString(), 3);
    Avulsa(9302, 4302, 1, 1);
    EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_lisquena"), EAbort);
    ASSERT_EQ(gravador->Paginas(), 2);
    for (int p = 1; p <= 2; ++p) EXPECT_EQ(Em(p, 1, 63), QStringLiteral("XX")) << "company 3's form, page " << p;
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Situacao(9302), QStringLiteral("I"));
}

// A refused set-up ends with the silent abort and writes nothing; a company without a
// sequence row is refused by name.
TEST_F(AvulsaLisquena, TheLisquenaFormsWriteNothingOfARefusedSetup)
{
    Avulsa(9301, 4301, 1, 1, 0, QString(), 3);
    rd.SetupHook = [](TRDprint&) { return false; };
    EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_lisquena"), EAbort);
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(9301), QStringLiteral("G"));
    EXPECT_EQ(SequenciaDe(3), 700);

    rd.SetupHook = [](TRDprint&) { return true; };
    // A company without a sequence row numbers its invoice 0.
    executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 3"));
    EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_lisquena"), EAbort) << "company 3's form, then the silent abort";
    EXPECT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Nota(9301), QStringLiteral("0"));
}
