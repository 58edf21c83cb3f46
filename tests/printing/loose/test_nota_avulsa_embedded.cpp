// The loose-invoice editions on the embedded stand-in: invoices keyed by hand (ORIGEM
// 'M') for the demo customer, with items, titles, tax lines and classifications, selected
// under key 0 and printed through the editions' export names on a recording printer.
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/print/ContextoImpressao.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/testing/GTest.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "printing/loose/U_Nota_Avulsa.h"
#include "shell/editions/EditionRegistry.h"
#include "support/BancoEmbutido.h"
#include "tests/printing/EdicaoGravadaTeste.h"
#include "tests/printing/loose/AvulsaEmbutida.h"
#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>
#include <sqlite3.h>

TEST_F(AvulsaEmbutida, EveryStatementOfTheFramePrepares)
{
    TEdicaoNotaAvulsa e(&contexto, &rd, TLayoutNotaAvulsa{});
    QStringList problemas;
    auto confere = [&] {
        for (const QString& sql : {e.SqlCabecalho(), e.SqlItens(), e.SqlParcelas(), e.SqlObservacoesIcms(), e.SqlTributos(),
                                   e.SqlClassificacoes(), e.SqlAtualizacao()})
            for (const QString& x : conn->Check(sql)) problemas << x;
    };
    confere();
    e.etiqueta = QStringLiteral("/*PRG#7919*/");
    e.numeracao = TEdicaoNotaAvulsa::TNumeracao::sequencia;
    confere();
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The Tresova form: head, three titles, the long description over three rows, the body
// and ICMS remarks, the CIF freight line, totals, the producer and additional remarks, the
// tax line, the classification and the stub. The invoice is marked, its titles take the
// form number (one without "-" the number alone), the sequence moves forward.
TEST_F(AvulsaEmbutida, TheTresovaFormPrintsTheInvoiceAndRenumbersItsTitles)
{
    Avulsa(9301, 4301, 2, 3, 15, QStringLiteral("ENTREGAR PELA MANHA"));
    Imprime("ex_impressao_nota_avulsa_merovin_tresova");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 3, 120), QStringLiteral("004301"));
    EXPECT_EQ(Em(1, 11, 92), QStringLiteral("33.666.999/0001-27"));
    EXPECT_EQ(Em(1, 17, 12), QStringLiteral("4301-1"));
    EXPECT_EQ(Em(1, 18, 12), QStringLiteral("SEMTRACO"));
    EXPECT_EQ(Em(1, 22, 16), QString(50, QLatin1Char('P')));
    EXPECT_EQ(Em(1, 24, 16), QString(20, QLatin1Char('P')));
    EXPECT_EQ(Em(1, 25, 16), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(1, 26, 16), QStringLiteral("ENTREGAR PELA MANHA"));
    EXPECT_EQ(Em(1, 27, 16), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO"));
    EXPECT_EQ(Em(1, 29, 16), QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 15,00"));
    EXPECT_EQ(Em(1, 45, 21), QStringLiteral("0,00")) << "the issuer's freight is in the goods";
    EXPECT_EQ(Em(1, 55, 5), QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO VALE DO CAP"));
    EXPECT_EQ(Em(1, 57, 5), QStringLiteral("PEDIDO DO CLIENTE 778"));
    EXPECT_EQ(Em(1, 55, 54), QStringLiteral("   5101"));
    EXPECT_EQ(Em(1, 62, 54), QStringLiteral("0201-02013000"));
    EXPECT_EQ(Em(1, 72, 9), QStringLiteral("  10010"));
    ComparaComOuro(QStringLiteral("tresova"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Titulos(9301), (QStringList{"4301-1", "4301-2", "4301"}));
    EXPECT_EQ(Sequencia(), 4301);
}

TEST_F(AvulsaEmbutida, APropertyAndAForeignCustomerPrintTheirOwnHeads)
{
    PropriedadeBarretos();
    Avulsa(9301, 4301, 1);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 55 WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    Imprime("ex_impressao_nota_avulsa_merovin_tresova");
    EXPECT_EQ(Em(1, 13, 5), QStringLiteral("ESTRADA D'AGUA KM 4"));
    EXPECT_TRUE(Em(1, 13, 81).isEmpty()) << "no district for a property";
    EXPECT_EQ(Em(1, 15, 5), QStringLiteral("BARRETOS"));
    EXPECT_EQ(Em(1, 15, 92), QStringLiteral("P-123"));
    ComparaComOuro(QStringLiteral("tresova_propriedade"));

    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = NULL, SITUACAO = 'G'"));
    executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET TIPO_PESSOA = 'E' WHERE CODIGO_CLIENTE = 101"));
    Imprime("ex_impressao_nota_avulsa_merovin_tresova");
    EXPECT_EQ(Em(1, 11, 92), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(Em(1, 15, 92), QStringLiteral("ISENTO"));
}

// The freight line counts: 19 items and the freight print; 20 items and the freight are
// refused before their form, the invoice before them printed and kept.
TEST_F(AvulsaEmbutida, TheLimitCountsTheFreightLineAndKeepsTheInvoicesBefore)
{
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    Avulsa(9301, 4301, 19, 1, 15);
    Avulsa(9302, 4302, 20, 1, 15);
    dialogs.Expect(QStringLiteral("A nota possui mais itens que o permitido!"));
    EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_merovin_tresova"), EAbort);
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 41, 16), QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 15,00"))
        << "19 lines: no blank row before the freight";
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Situacao(9302), QStringLiteral("G"));
    EXPECT_EQ(Titulos(9302), QStringList{"4302-1"});
}

// A reprint writes nothing; an invoice without order category is left out by the head
// query's join, silently.
TEST_F(AvulsaEmbutida, AReprintWritesNothingAndAnInvoiceWithoutCategoryIsLeftOut)
{
    Avulsa(9301, 4301, 1, 1, 0, QString(), 1, QStringLiteral("I"));
    executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'ANTIGO-1' WHERE SEQUENCIAL_TITULO_RECEBER = 93011"));
    Avulsa(9302, 4302, 1);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 999 WHERE SEQUENCIAL_NOTA_SAIDA = 9302"));
    Imprime("ex_impressao_nota_avulsa_merovin_tresova");
    dialogs.VerifyAllUsed();
    EXPECT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Situacao(9302), QStringLiteral("G"));
    EXPECT_EQ(Titulos(9301), QStringList{"ANTIGO-1"});
    EXPECT_EQ(Sequencia(), 1500);
}

TEST_F(AvulsaEmbutida, AFailingStatusBlockMarksNothingAndPrintsNothing)
{
    Avulsa(9301, 4301, 1);
    ASSERT_EQ(sqlite3_exec(conn->Handle(),
                           "CREATE TRIGGER FALHA BEFORE UPDATE ON \"NORVA_FIN.TITULO_RECEBER\" "
                           "BEGIN SELECT RAISE(ABORT, 'ORA-00054: resource busy'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_ANY_THROW(Imprime("ex_impressao_nota_avulsa_merovin_tresova"));
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(9301), QStringLiteral("G"));
    EXPECT_FALSE(db.InTransaction());
}

TEST_F(AvulsaEmbutida, AnEmptySelectionPrintsNoPage)
{
    Imprime("ex_impressao_nota_avulsa_merovin_brusvel");
    EXPECT_TRUE(gravador->trabalhos.empty());
}

TEST_F(AvulsaEmbutida, TheBrusvelFormPrintsFourTitlesAndItsOneRowStub)
{
    Avulsa(9301, 4301, 1, 5);
    Imprime("ex_impressao_nota_avulsa_merovin_brusvel");
    EXPECT_EQ(Em(1, 2, 120), QStringLiteral("004301"));
    EXPECT_EQ(Em(1, 10, 5), QStringLiteral("101 - SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_EQ(Em(1, 18, 79), QStringLiteral("4301-4"));
    EXPECT_EQ(Em(1, 21, 6), QStringLiteral("  10010"));
    EXPECT_TRUE(Em(1, 64, 90).startsWith(QStringLiteral("Valor Total: ")));
    ComparaComOuro(QStringLiteral("brusvel"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
}

// Below 19 item lines a blank row comes before the freight line.
TEST_F(AvulsaEmbutida, FewerThanNineteenLinesLeaveABlankRowBeforeTheFreight)
{
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    Avulsa(9301, 4301, 18, 1, 15);
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM' WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    Imprime("ex_impressao_nota_avulsa_merovin_tresova");
    EXPECT_EQ(Em(1, 39, 16), QStringLiteral("ACEM"));
    EXPECT_TRUE(Em(1, 40, 16).isEmpty());
    EXPECT_TRUE(Em(1, 41, 16).startsWith(QStringLiteral("VENDA SOB. CLAUSULA CIF.")));
}

// ---- the Dovrena form ------------------------------------------------------------------------

TEST_F(AvulsaEmbutida, TheDovrenaStatementsPrepareWithoutTimeOrSubstitutionAndWithTheItemsOwnUnit)
{
    TLayoutNotaAvulsa l;
    l.horaSaida = false, l.substituicao = false, l.unidadeDoItem = true;
    TEdicaoNotaAvulsa e(&contexto, &rd, l);
    QStringList problemas;
    for (const QString& sql : {e.SqlCabecalho(), e.SqlItens()})
        for (const QString& x : conn->Check(sql)) problemas << x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(e.SqlCabecalho().contains(QStringLiteral("HORA_SAIDA")));
    EXPECT_FALSE(e.SqlCabecalho().contains(QStringLiteral("SUBSTITUICAO")));
    EXPECT_FALSE(e.SqlItens().contains(QStringLiteral("CODIGO_UNIDADE_PESO")));
}

// Texts of 28 characters go four to a row at 1, 39, 77 and 115; a shorter one moves the
// next by its own length; the fifth starts the next row.
TEST(ParcelasCorridas, TextsFlowToTheRightMarginAndOnToTheNextRow)
{
    const QString t28(28, QLatin1Char('x'));
    const auto p = TEdicaoNotaAvulsa::PosicoesCorridas({t28, t28, t28, t28, t28, QStringLiteral("curto"), t28}, 18, 146);
    const std::vector<std::pair<int, int>> esperado{{18, 1}, {18, 39}, {18, 77}, {18, 115}, {19, 1}, {19, 39}, {19, 54}};
    ASSERT_EQ(p.size(), esperado.size());
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].linha, esperado[i].first) << i;
        EXPECT_EQ(p[i].coluna, esperado[i].second) << i;
    }
    EXPECT_TRUE(TEdicaoNotaAvulsa::PosicoesCorridas({}, 18, 146).empty());
}

// The head without the time, six titles flowing over two rows, the long description whole
// on the item's row at column 9 with the item's own unit, the remarks at column 9, the
// freight after the blank row, "0,00" in both substitution cells, the carrier and volumes.
TEST_F(AvulsaEmbutida, TheDovrenaFormPrintsFlowingInstalmentsAndOneRowItems)
{
    executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = 'CX'"));
    Avulsa(9301, 4301, 2, 6, 15, QStringLiteral("ENTREGAR PELA MANHA"));
    rd.UsaGerenciadorImpr = false;
    Imprime("ex_ImpressaoNotaAvulsaDovrena");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_TRUE(rd.UsaGerenciadorImpr);
    EXPECT_EQ(rd.TamanhoQteLinhas, 66);
    EXPECT_EQ(rd.TamanhoQteLPP, Seis);
    EXPECT_EQ(Em(1, 4, 96), QStringLiteral("XX"));
    EXPECT_EQ(Em(1, 4, 128), QStringLiteral("004301"));
    EXPECT_EQ(Em(1, 12, 96), QStringLiteral("33.666.999/0001-27"));
    EXPECT_EQ(Em(1, 18, 1), QStringLiteral("4301-1  11/01/2027  100,00"));
    EXPECT_EQ(Em(1, 18, 37), QStringLiteral("4301-2  12/01/2027  200,00"));
    EXPECT_EQ(Em(1, 18, 73), QStringLiteral("SEMTRACO  13/01/2027  300,00"));
    EXPECT_EQ(Em(1, 18, 111), QStringLiteral("4301-4  14/01/2027  400,00"));
    EXPECT_EQ(Em(1, 19, 1), QStringLiteral("4301-5  15/01/2027  500,00"));
    EXPECT_EQ(Em(1, 22, 1), QStringLiteral("10010"));
    EXPECT_EQ(Em(1, 22, 9), QString(120, QLatin1Char('P'))) << "the description whole on one row";
    EXPECT_EQ(Em(1, 22, 93), QStringLiteral("KG")) << "the item's own unit";
    EXPECT_TRUE(Em(1, 22, 68).isEmpty()) << "no quantity";
    EXPECT_EQ(Em(1, 23, 9), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(1, 24, 9), QStringLiteral("ENTREGAR PELA MANHA"));
    EXPECT_EQ(Em(1, 25, 9), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO"));
    EXPECT_TRUE(Em(1, 26, 11).isEmpty()) << "the blank row";
    EXPECT_EQ(Em(1, 27, 11), QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 15,00"));
    EXPECT_EQ(Em(1, 41, 85), QStringLiteral("0,00"));
    EXPECT_EQ(Em(1, 41, 115), QStringLiteral("0,00"));
    EXPECT_EQ(Em(1, 41, 140), QStringLiteral("500,00"));
    EXPECT_EQ(Em(1, 50, 105), QStringLiteral("105,000"));
    ComparaComOuro(QStringLiteral("dovrena"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Titulos(9301), (QStringList{"4301-1", "4301-2", "4301", "4301-4", "4301-5", "4301-6"}));
}

// Twelve items and the freight make thirteen lines, the freight right after the last item;
// thirteen items print; fourteen are refused before their form, the ones before kept.
TEST_F(AvulsaEmbutida, TheDovrenaLimitIsThirteenLines)
{
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    Avulsa(9301, 4301, 12, 1, 15);
    Avulsa(9302, 4302, 13, 1);
    Avulsa(9303, 4303, 14, 1);
    dialogs.Expect(QStringLiteral("A nota possui mais itens que o permitido!"));
    EXPECT_THROW(Imprime("ex_ImpressaoNotaAvulsaDovrena"), EAbort);
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_TRUE(Em(1, 34, 11).startsWith(QStringLiteral("VENDA SOB. CLAUSULA CIF."))) << "no blank row at twelve lines";
    EXPECT_EQ(Em(2, 34, 1), QStringLiteral("10010"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Situacao(9302), QStringLiteral("I"));
    EXPECT_EQ(Situacao(9303), QStringLiteral("G"));
    EXPECT_EQ(Titulos(9303), QStringList{"4303-1"});
}

// Every title prints, however many: sixteen fill rows 18 to 21, the seventeenth runs on to
// row 22 among the items, and both invoices are printed and marked.
TEST_F(AvulsaEmbutida, TheDovrenaPrintsEveryInstalmentRunningOnIntoTheItemRows)
{
    Avulsa(9301, 4301, 1, 16);
    Avulsa(9311, 4302, 1, 17);
    executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET VALOR = 1"));
    Imprime("ex_ImpressaoNotaAvulsaDovrena");
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_TRUE(Em(1, 21, 1).startsWith(QStringLiteral("4301-13")));
    EXPECT_TRUE(Em(1, 22, 1) == QStringLiteral("10010"));
    bool decima7 = false;
    for (const TRDChamada& c : gravador->Ultimo().paginas.at(1).chamadas)
        decima7 = decima7 || (c.linha == 22 && c.coluna == 1 && c.texto.startsWith(QStringLiteral("4302-17")));
    EXPECT_TRUE(decima7) << "the seventeenth title on row 22";
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Situacao(9311), QStringLiteral("I"));
}

// ---- the Merovin form ------------------------------------------------------------------------

// The head, the total in words on one row with the three titles beside it from that row,
// the long description over three rows, the remarks, the freight after the blank row,
// totals, carrier, producer, the tax line, the additional remarks after it, the
// classification and the receipt line. The invoice is marked and its titles renumbered.
TEST_F(AvulsaEmbutida, TheMerovinFormPrintsTheTotalInWordsBesideItsInstalments)
{
    Avulsa(9301, 4301, 2, 3, 15, QStringLiteral("ENTREGAR PELA MANHA"));
    Imprime("ex_impressao_nota_avulsa_merovin");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(rd.TamanhoQteLinhas, 86);
    EXPECT_EQ(rd.TamanhoQteColunas, 160);
    EXPECT_EQ(Em(1, 4, 98), QStringLiteral("004301"));
    EXPECT_EQ(Em(1, 6, 98), QStringLiteral("XX"));
    EXPECT_EQ(Em(1, 16, 1), QStringLiteral("101 - SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_EQ(Em(1, 16, 96), QStringLiteral("33.666.999/0001-27"));
    EXPECT_EQ(Em(1, 25, 14), QStringLiteral("QUINHENTOS E QUINZE REAIS"));
    EXPECT_EQ(Em(1, 25, 101), QStringLiteral("4301-1"));
    EXPECT_EQ(Em(1, 27, 101), QStringLiteral("SEMTRACO"));
    EXPECT_EQ(Em(1, 27, 145), QStringLiteral("    300,00"));
    EXPECT_EQ(Em(1, 33, 1), QStringLiteral("  10010"));
    EXPECT_EQ(Em(1, 33, 11), QString(50, QLatin1Char('P')));
    EXPECT_EQ(Em(1, 35, 11), QString(20, QLatin1Char('P')));
    EXPECT_EQ(Em(1, 33, 155), QStringLiteral("0,0"));
    EXPECT_EQ(Em(1, 37, 11), QStringLiteral("ENTREGAR PELA MANHA"));
    EXPECT_EQ(Em(1, 38, 11), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO"));
    EXPECT_EQ(Em(1, 40, 11), QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 15,00"));
    EXPECT_EQ(Em(1, 59, 19), QStringLiteral("0,00"));
    EXPECT_EQ(Em(1, 59, 145), QStringLiteral("515,00"));
    EXPECT_EQ(Em(1, 63, 2), QStringLiteral("O PROPRIO"));
    EXPECT_EQ(Em(1, 71, 2), QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO VALE DO CAPIM LTDA SIF 1234"));
    EXPECT_EQ(Em(1, 72, 81), QStringLiteral("   5101"));
    EXPECT_EQ(Em(1, 73, 2), QStringLiteral("PEDIDO DO CLIENTE 778"));
    EXPECT_EQ(Em(1, 77, 84), QStringLiteral("0201-02013000"));
    EXPECT_EQ(Em(1, 86, 36), QStringLiteral("Cliente: 101 - SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_EQ(Em(1, 86, 104), QStringLiteral("Valor Total: 515,00"));
    ComparaComOuro(QStringLiteral("merovin"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Titulos(9301), (QStringList{"4301-1", "4301-2", "4301"}));
    EXPECT_EQ(Sequencia(), 4301);
}

// Words over three rows move the instalments to row 27; the accented letters of the
// scale words stay lower case, without their accent. A rural property gives the address.
TEST_F(AvulsaEmbutida, ThreeRowsOfWordsMoveTheInstalmentsDownAndKeepAccentedLettersLowerCase)
{
    PropriedadeBarretos();
    Avulsa(9301, 4301, 1, 2);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 55, VALOR_TOTAL = 777777777777.77 WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    Imprime("ex_impressao_nota_avulsa_merovin");
    const QString palavras = Em(1, 25, 14) + Em(1, 26, 14) + Em(1, 27, 14);
    EXPECT_TRUE(Em(1, 25, 14).startsWith(QStringLiteral("SETECENTOS E SETENTA E SETE BILHoES SETECENTOS E SETENTA E SETE MILHoES")))
        << Em(1, 25, 14).toStdString();
    EXPECT_EQ(Em(1, 25, 14).size(), 80);
    EXPECT_TRUE(palavras.endsWith(QStringLiteral("REAIS E SETENTA E SETE CENTAVOS"))) << palavras.toStdString();
    EXPECT_TRUE(Em(1, 25, 101).isEmpty());
    EXPECT_EQ(Em(1, 27, 101), QStringLiteral("4301-1"));
    EXPECT_EQ(Em(1, 28, 101), QStringLiteral("4301-2"));
    EXPECT_EQ(Em(1, 19, 1), QStringLiteral("ESTRADA D'AGUA KM 4"));
    EXPECT_EQ(Em(1, 21, 1), QStringLiteral("BARRETOS"));
    EXPECT_EQ(Em(1, 21, 96), QStringLiteral("P-123"));
    ComparaComOuro(QStringLiteral("merovin_propriedade"));
}

TEST_F(AvulsaEmbutida, AForeignCustomerOnTheMerovinForm)
{
    Avulsa(9301, 4301, 1, 1);
    executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET TIPO_PESSOA = 'E', UF = 'EX' WHERE CODIGO_CLIENTE = 101"));
    executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET UF = 'EX', CIDADE = 'MONTEVIDEO' WHERE ID_ENTIDADE = 101"));
    Imprime("ex_impressao_nota_avulsa_merovin");
    EXPECT_EQ(Em(1, 16, 96), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(Em(1, 21, 96), QStringLiteral("ISENTO"));
    EXPECT_TRUE(Em(1, 21, 89).isEmpty()) << "no state abroad";
    EXPECT_TRUE(Em(1, 21, 61).isEmpty()) << "no phone abroad";
    ComparaComOuro(QStringLiteral("merovin_estrangeiro"));
}

// Short items and the freight: below 19 lines a blank row precedes the freight; 19 and 20
// lines (the freight counted) print; 21 are refused before that invoice's form.
TEST_F(AvulsaEmbutida, TheMerovinFreightRowAndLimitCountTheFreight)
{
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    struct Caso {
        int itens;
        double frete;
        int linhaFrete; // 0: no freight row
        bool recusada;
    };
    const Caso casos[] = {{17, 15, 51, false}, {18, 15, 52, false}, {19, 15, 52, false}, {20, 0, 0, false}, {20, 15, 0, true}};
    double seq = 9400;
    for (const Caso& c : casos) {
        ++seq;
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        Avulsa(seq, seq - 5000, c.itens, 1, c.frete);
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM' WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
        const size_t antes = gravador->trabalhos.size();
        if (c.recusada) {
            dialogs.Expect(QStringLiteral("A nota possui mais itens que o permitido!"));
            EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_merovin"), EAbort) << c.itens;
            EXPECT_EQ(gravador->trabalhos.size(), antes) << "no page for the refused invoice";
            EXPECT_EQ(Situacao(seq), QStringLiteral("G"));
            continue;
        }
        Imprime("ex_impressao_nota_avulsa_merovin");
        ASSERT_EQ(gravador->trabalhos.size(), antes + 1) << c.itens;
        EXPECT_EQ(Em(1, 32 + c.itens, 11), QStringLiteral("ACEM")) << c.itens;
        if (c.linhaFrete) {
            EXPECT_TRUE(Em(1, c.linhaFrete, 11).startsWith(QStringLiteral("VENDA SOB. CLAUSULA CIF."))) << c.itens;
            EXPECT_TRUE(Em(1, c.linhaFrete - 1, 11).isEmpty() == (c.linhaFrete - 1 > 32 + c.itens)) << c.itens;
        }
        EXPECT_EQ(Situacao(seq), QStringLiteral("I"));
    }
}

// Companies 4 and 5 hand the whole selection to their plant's form and end silently; in a
// mixed selection the highest company decides the form of every invoice.
TEST_F(AvulsaEmbutida, TheMerovinFormHandsTheSelectionToTheHighestCompanysPlant)
{
    struct Caso {
        std::vector<double> empresas;
        int linhaNumero, colunaNumero; // where the plant's form prints the number
    };
    const Caso casos[] = {{{4}, 3, 120}, {{5}, 2, 120}, {{5, 5}, 2, 120}, {{1, 4}, 3, 120}, {{4, 5}, 2, 120}, {{2, 5}, 2, 120}};
    executa(QStringLiteral("INSERT INTO NORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (4, 'MEROVIN TRESOVA'), (5, 'MEROVIN BRUSVEL')"));
    double seq = 9500;
    for (const Caso& c : casos) {
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        const std::vector<double> notas = UmaAvulsaPorEmpresa(seq, c.empresas);
        const size_t antes = gravador->trabalhos.size();
        EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_merovin"), EAbort);
        ASSERT_EQ(gravador->trabalhos.size(), antes + 1);
        EXPECT_EQ(gravador->Paginas(), static_cast<int>(notas.size()));
        QStringList numeros;
        for (int p = 1; p <= gravador->Paginas(); ++p) numeros << Em(p, c.linhaNumero, c.colunaNumero);
        for (double n : notas) EXPECT_TRUE(numeros.contains(FormatFloat(QStringLiteral("000000"), n - 5000))) << n;
        EXPECT_TRUE(Em(1, 25, 14).isEmpty()) << "nothing of the firm's own form";
        for (double n : notas) EXPECT_EQ(Situacao(n), QStringLiteral("I"));
    }
}

// A reprint writes nothing; tax rows print one under another as many as there are; an
// empty selection prints no page.
TEST_F(AvulsaEmbutida, TheMerovinFormReprintsUnchangedAndPrintsEveryTaxRow)
{
    Avulsa(9301, 4301, 1, 1, 0, QString(), 1, QStringLiteral("I"));
    executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'ANTIGO-1' WHERE SEQUENCIAL_TITULO_RECEBER = 93011"));
    Imprime("ex_impressao_nota_avulsa_merovin");
    EXPECT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Titulos(9301), QStringList{"ANTIGO-1"});
    EXPECT_EQ(Sequencia(), 1500);

    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    Avulsa(9302, 4302, 1);
    for (int k = 1; k <= 5; ++k)
        executa(QStringLiteral("INSERT INTO NORVA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
                               "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES) VALUES (9302, 1, 1, %1, 10, 12, 1.2, 'X')")
                    .arg(5101 + k));
    // Six tax rows print one under another, the sixth on row 77 with the classifications.
    Imprime("ex_impressao_nota_avulsa_merovin");
    EXPECT_EQ(Em(1, 76, 81), QStringLiteral("   5105"));
    EXPECT_EQ(Em(1, 77, 81), QStringLiteral("   5106")) << "no limit on the tax rows";
    EXPECT_EQ(Situacao(9302), QStringLiteral("I"));

    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 9302"));
    executa(QStringLiteral("DELETE FROM NORVA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9302 AND CODIGO_NATUREZA_OPERACAO = 5106"));
    Imprime("ex_impressao_nota_avulsa_merovin");
    EXPECT_EQ(Em(1, 76, 81), QStringLiteral("   5105")) << "five tax rows fill 72 to 76";
    EXPECT_EQ(Em(1, 77, 2), QStringLiteral("PEDIDO DO CLIENTE 778"));
    EXPECT_EQ(Situacao(9302), QStringLiteral("I"));

    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    const size_t depois = gravador->trabalhos.size();
    Imprime("ex_impressao_nota_avulsa_merovin");
    EXPECT_EQ(gravador->trabalhos.size(), depois);
}

// Every form's page with a rural property and with a foreign customer.
TEST_F(AvulsaEmbutida, EveryFormPrintsThePropertyAndTheForeignCustomerPages)
{
    PropriedadeBarretos();
    const std::pair<const char*, const char*> formas[] = {{"ex_impressao_nota_avulsa_merovin_tresova", "tresova"},
                                                          {"ex_impressao_nota_avulsa_merovin_brusvel", "brusvel"},
                                                          {"ex_ImpressaoNotaAvulsaDovrena", "dovrena"},
                                                          {"ex_impressao_nota_avulsa_merovin", "merovin"}};
    Avulsa(9301, 4301, 1, 2);
    for (const auto& [exportacao, nome] : formas) {
        executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET TIPO_PESSOA = 'J', UF = 'SP' WHERE CODIGO_CLIENTE = 101"));
        executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET UF = 'SP' WHERE ID_ENTIDADE = 101"));
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 55 WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        Imprime(exportacao);
        const QString pagina = gravador->PaginaComoTexto(1).join(QLatin1Char('\n'));
        EXPECT_TRUE(pagina.contains(QStringLiteral("ESTRADA D'AGUA KM 4")) && pagina.contains(QStringLiteral("P-123"))) << nome;
        if (std::string(nome) != "merovin") ComparaComOuro(QStringLiteral("%1_propriedade").arg(QLatin1String(nome)));

        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET TIPO_PESSOA = 'E', UF = 'EX' WHERE CODIGO_CLIENTE = 101"));
        executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET UF = 'EX' WHERE ID_ENTIDADE = 101"));
        Imprime(exportacao);
        const QString estrangeiro = gravador->PaginaComoTexto(1).join(QLatin1Char('\n'));
        EXPECT_TRUE(estrangeiro.contains(QStringLiteral("00.000.000/0000-00")) && estrangeiro.contains(QStringLiteral("ISENTO"))) << nome;
        if (std::string(nome) != "merovin") ComparaComOuro(QStringLiteral("%1_estrangeiro").arg(QLatin1String(nome)));
    }
}

// The loose-invoice screen's print dialog and chosen property come from the caller's
// context; without a dialog lent there, one of the edition's own asks the user.
TEST(TelaNotaAvulsa, ThePrintDialogIsTheCallersOrTheEditionsOwn)
{
    DialogScript dialogs;
    TContextoImpressao contexto;
    int perguntas = 0;
    contexto.PrintDialog1 = [&perguntas] {
        ++perguntas;
        return false;
    };
    contexto.PropriedadeRural = 55;
    EXPECT_FALSE(F_Nota_Avulsa(&contexto).PrintDialog1.Execute());
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(F_Nota_Avulsa(&contexto).PropriedadeRural(), 55);

    TComponent dono;
    TContextoImpressao semDialogo(&dono);
    dialogs.ExpectPrint(true);
    EXPECT_TRUE(F_Nota_Avulsa(&dono).PrintDialog1.Execute()) << "the context owned by the owner, without a dialog";
    dialogs.ExpectPrint(false);
    EXPECT_FALSE(F_Nota_Avulsa(nullptr).PrintDialog1.Execute()) << "no context at all";
    EXPECT_EQ(F_Nota_Avulsa(nullptr).PropriedadeRural(), -1);
}

// ---- company 6's form ------------------------------------------------------------------------

// One form: the head, the long description in slices of 40, the ICMS remark below the
// items, the body remarks, totals with the freight, carrier, the tax line under its
// heading, the additional remarks, both due dates, the classification and the stub.
TEST_F(AvulsaEmbutida, TheCompany6FormPrintsOneFormAfterTheScreensDialog)
{
    int perguntas = 0;
    contexto.PrintDialog1 = [&perguntas] { return ++perguntas > 0; };
    Avulsa(9301, 4301, 2, 2, 15, QStringLiteral("ENTREGAR PELA MANHA"));
    ImpressaoNotaAvulsaEmpresa6(&contexto, &rd);
    EXPECT_EQ(perguntas, 1);
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(rd.TamanhoQteColunas, 166);
    EXPECT_EQ(Em(1, 4, 144), QStringLiteral("004301"));
    EXPECT_EQ(Em(1, 12, 105), QStringLiteral("33.666.999/0001-27"));
    EXPECT_EQ(Em(1, 20, 6), QStringLiteral("  10010"));
    EXPECT_EQ(Em(1, 20, 22), QString(40, QLatin1Char('P')));
    EXPECT_EQ(Em(1, 22, 22), QString(40, QLatin1Char('P')));
    EXPECT_EQ(Em(1, 23, 22), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(1, 36, 6), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO")) << "the items reached row 23: below the body remarks";
    EXPECT_EQ(Em(1, 35, 4), QStringLiteral("ENTREGAR PELA MANHA"));
    EXPECT_EQ(Em(1, 41, 12), QStringLiteral("15,00")) << "the freight whoever pays it";
    EXPECT_EQ(Em(1, 51, 3), QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    EXPECT_EQ(Em(1, 52, 2), QStringLiteral("   5101"));
    EXPECT_EQ(Em(1, 54, 3), QStringLiteral("PEDIDO DO CLIENTE 778"));
    EXPECT_EQ(Em(1, 56, 5), QStringLiteral("Data Vencimento:  / 11/01/2027 / 12/01/2027"));
    EXPECT_EQ(Em(1, 57, 3), QStringLiteral("0201-02013000"));
    EXPECT_EQ(Em(1, 62, 96), QStringLiteral("Valor Total: 515,00"));
    EXPECT_EQ(Em(1, 62, 142), QStringLiteral("004301"));
    ComparaComOuro(QStringLiteral("empresa6"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Titulos(9301), (QStringList{"4301-1", "4301-2"}));
}

// Without tax rows company 6's additional remarks start on the heading's row, 51.
TEST_F(AvulsaEmbutida, TheCompany6FormPutsItsRemarksOnRow51WithoutTaxRows)
{
    contexto.PrintDialog1 = [] { return true; };
    Avulsa(9301, 4301, 1, 1);
    executa(QStringLiteral("DELETE FROM NORVA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    ImpressaoNotaAvulsaEmpresa6(&contexto, &rd);
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_TRUE(Em(1, 51, 3).startsWith(QStringLiteral("PEDIDO DO CLIENTE 778"))) << Em(1, 51, 3).toStdString();
    EXPECT_TRUE(Em(1, 54, 3).isEmpty());
}

// 13 lines fit one form; 14 take two, the second opening with the carried total; 30 take
// three (13, 12, 5), the continued forms voided and carried out, each head repeated.
TEST_F(AvulsaEmbutida, TheCompany6FormCarriesItemsOverFurtherForms)
{
    contexto.PrintDialog1 = [] { return true; };
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    struct Caso {
        int itens, folhas;
    };
    double seq = 9600;
    for (const Caso& c : {Caso{13, 1}, Caso{14, 2}, Caso{30, 3}}) {
        ++seq;
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        Avulsa(seq, seq - 5000, c.itens, 1);
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM' WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
        ImpressaoNotaAvulsaEmpresa6(&contexto, &rd);
        ASSERT_EQ(gravador->Paginas(), c.folhas) << c.itens;
        if (c.folhas == 1) {
            EXPECT_EQ(Em(1, 32, 22), QStringLiteral("ACEM"));
            EXPECT_TRUE(Em(1, 33, 28).isEmpty());
            continue;
        }
        EXPECT_EQ(Em(1, 33, 28), QStringLiteral("A TRANSPORTAR....    3.250,00")) << c.itens;
        EXPECT_EQ(Em(1, 39, 12), QStringLiteral("******"));
        EXPECT_EQ(Em(1, 62, 142), FormatFloat(QStringLiteral("000000"), seq - 5000));
        EXPECT_EQ(Em(2, 4, 144), FormatFloat(QStringLiteral("000000"), seq - 5000)) << "the head again";
        EXPECT_EQ(Em(2, 20, 10), QStringLiteral("DE TRANSPORTE .....  3.250,00"));
        EXPECT_EQ(Em(2, 21, 22), QStringLiteral("ACEM"));
        EXPECT_EQ(Em(c.folhas, 62, 96), QStringLiteral("Valor Total: %1").arg(FormatFloat(QStringLiteral("###,###,##0.00"), c.itens * 250.0)));
        EXPECT_EQ(Em(c.folhas, 39, 138), FormatFloat(QStringLiteral("###,###,##0.00"), c.itens * 250.0)) << "the last form's totals";
        if (c.folhas == 3) {
            EXPECT_EQ(Em(2, 32, 22), QStringLiteral("ACEM")) << "twelve lines after the carried-in one";
            EXPECT_EQ(Em(2, 33, 28), QStringLiteral("A TRANSPORTAR....    6.250,00"));
            EXPECT_EQ(Em(3, 20, 10), QStringLiteral("DE TRANSPORTE .....  6.250,00"));
            EXPECT_EQ(Em(3, 25, 22), QStringLiteral("ACEM"));
            EXPECT_TRUE(Em(3, 26, 22).isEmpty());
            ComparaComOuro(QStringLiteral("empresa6_folha2"), 2);
        }
        EXPECT_EQ(Situacao(seq), QStringLiteral("I"));
    }
}

// A cancelled dialog opens no job and marks nothing; the edition's own dialog asks when
// the caller lends none.
TEST_F(AvulsaEmbutida, TheCompany6FormPrintsNothingWhenTheDialogIsCancelled)
{
    Avulsa(9301, 4301, 1);
    contexto.PrintDialog1 = [] { return false; };
    ImpressaoNotaAvulsaEmpresa6(&contexto, &rd);
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(9301), QStringLiteral("G"));
    dialogs.ExpectPrint(false);
    ImpressaoNotaAvulsaEmpresa6(nullptr, &rd);
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(9301), QStringLiteral("G"));
}

// ---- the Ambreth form --------------------------------------------------------------------------

// Product rows print their values in slices of 40; a row of another kind, of quantity 0
// or of a description over 200 characters prints code and text only, in slices of 140,
// and carries nothing. The set-up dialog follows the screen's.
TEST_F(AvulsaEmbutida, TheAmbrethFormPrintsProductAndTextRows)
{
    contexto.PrintDialog1 = [] { return true; };
    int setups = 0;
    rd.SetupHook = [&setups](TRDprint&) { return ++setups > 0; };
    Avulsa(9301, 4301, 4, 1, 0, QStringLiteral("ENTREGAR PELA MANHA"));
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET TIPO = 'P' WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET TIPO = 'T', DESCRICAO = '%1' WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 930102")
                .arg(QString(150, QLatin1Char('T'))));
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET QUANTIDADE = 0 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 930103"));
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '%1' WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 930104")
                .arg(QString(201, QLatin1Char('L'))));
    Imprime("ex_impressao_nota_avulsa_ambreth");
    EXPECT_EQ(setups, 1);
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 4, 106), QStringLiteral("XX"));
    EXPECT_EQ(Em(1, 20, 2), QStringLiteral("  10010"));
    EXPECT_EQ(Em(1, 20, 12), QString(40, QLatin1Char('P')));
    EXPECT_EQ(Em(1, 20, 120), QStringLiteral("    250,00"));
    EXPECT_EQ(Em(1, 23, 12), QString(140, QLatin1Char('T')));
    EXPECT_TRUE(Em(1, 23, 120).isEmpty()) << "a text row has no values";
    EXPECT_EQ(Em(1, 24, 12), QString(10, QLatin1Char('T')));
    EXPECT_EQ(Em(1, 25, 12), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_TRUE(Em(1, 25, 120).isEmpty()) << "quantity 0";
    EXPECT_EQ(Em(1, 26, 12), QString(140, QLatin1Char('L')));
    EXPECT_EQ(Em(1, 27, 12), QString(61, QLatin1Char('L')));
    EXPECT_TRUE(Em(1, 26, 120).isEmpty()) << "over 200 characters";
    EXPECT_EQ(Em(1, 32, 6), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO"));
    EXPECT_EQ(Em(1, 35, 2), QStringLiteral("ENTREGAR PELA MANHA"));
    EXPECT_EQ(Em(1, 50, 2), QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    EXPECT_EQ(Em(1, 53, 2), QStringLiteral("PEDIDO DO CLIENTE 778"));
    EXPECT_TRUE(Em(1, 56, 5).isEmpty()) << "no due dates";
    EXPECT_EQ(Em(1, 57, 2), QStringLiteral("0201-02013000"));
    EXPECT_EQ(Em(1, 61, 95), QStringLiteral("Valor Total: 1.000,00"));
    ComparaComOuro(QStringLiteral("ambreth"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
}

// A selection of company 6 goes whole to company 6's form and ends silently; one mixing
// company 6 with another is refused before any dialog or job.
TEST_F(AvulsaEmbutida, TheAmbrethFormHandsCompany6OverAndRefusesMixedSelections)
{
    int perguntas = 0;
    contexto.PrintDialog1 = [&perguntas] { return ++perguntas > 0; };
    Avulsa(9301, 4301, 1, 1, 0, QString(), 6);
    EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_ambreth"), EAbort);
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 4, 108), QStringLiteral("XX")) << "company 6's form";
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));

    // Company 6 the highest of a mixed selection: company 6's form prints both invoices.
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    Avulsa(9302, 4302, 1);
    EXPECT_THROW(Imprime("ex_impressao_nota_avulsa_ambreth"), EAbort);
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 4, 108), QStringLiteral("XX"));
    EXPECT_EQ(Em(2, 4, 108), QStringLiteral("XX"));
    EXPECT_EQ(perguntas, 2);
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Situacao(9302), QStringLiteral("I"));
}

// ---- the AmbrethCP form ------------------------------------------------------------------------

// The Ambreth form moved down the page with every row a product row, without the set-up
// dialog; a selection of company 6 prints here too.
TEST_F(AvulsaEmbutida, TheAmbrethCPFormPrintsEveryRowAsAProductWhateverTheCompany)
{
    contexto.PrintDialog1 = [] { return true; };
    int setups = 0;
    rd.SetupHook = [&setups](TRDprint&) { return ++setups > 0; };
    Avulsa(9301, 4301, 2, 1, 0, QStringLiteral("ENTREGAR PELA MANHA"), 6);
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET QUANTIDADE = 0 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 930102"));
    Imprime("ex_impressao_nota_avulsa_ambrethcp");
    EXPECT_EQ(setups, 0) << "no set-up dialog";
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 8, 102), QStringLiteral("XX"));
    EXPECT_EQ(Em(1, 19, 79), QStringLiteral("JARDIM CALIFORNIA"));
    EXPECT_EQ(Em(1, 24, 12), QString(40, QLatin1Char('P')));
    EXPECT_EQ(Em(1, 27, 145), QStringLiteral("    250,00")) << "quantity 0 still prints its values";
    EXPECT_EQ(Em(1, 35, 6), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO"));
    EXPECT_EQ(Em(1, 38, 2), QStringLiteral("ENTREGAR PELA MANHA"));
    EXPECT_EQ(Em(1, 44, 138), QStringLiteral("500,00"));
    EXPECT_EQ(Em(1, 47, 2), QStringLiteral("O PROPRIO"));
    EXPECT_EQ(Em(1, 53, 2), QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    EXPECT_EQ(Em(1, 59, 2), QStringLiteral("PEDIDO DO CLIENTE 778"));
    EXPECT_EQ(Em(1, 60, 2), QStringLiteral("0201-02013000"));
    EXPECT_EQ(Em(1, 63, 144), QStringLiteral("004301"));
    EXPECT_EQ(Em(1, 64, 95), QStringLiteral("Valor Total: 500,00"));
    ComparaComOuro(QStringLiteral("ambrethcp"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
}

// A full form of the Ambreth forms, and one line more: the carried-out line below the last
// row, the continued form's boxes voided, the head again with the district at column 90,
// the carried-in line and the next row.
TEST_F(AvulsaEmbutida, TheAmbrethFormsCarryTheLineAfterAFullForm)
{
    contexto.PrintDialog1 = [] { return true; };
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    struct Caso {
        const char* exportacao;
        int capacidade, ultimaLinha, linhaCaixa, linhaBairro, linhaDeTransporte;
    };
    const Caso casos[] = {{"ex_impressao_nota_avulsa_ambreth", 12, 31, 44, 14, 21}, {"ex_impressao_nota_avulsa_ambrethcp", 10, 33, 47, 19, 25}};
    double seq = 9700;
    for (const Caso& c : casos)
        for (int itens : {c.capacidade, c.capacidade + 1}) {
            SCOPED_TRACE(std::string(c.exportacao) + " " + std::to_string(itens));
            ++seq;
            executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
            Avulsa(seq, seq - 5000, itens, 1);
            executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET TIPO = 'P', DESCRICAO = 'ACEM' WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
            Imprime(c.exportacao);
            ASSERT_EQ(gravador->Paginas(), itens == c.capacidade ? 1 : 2);
            EXPECT_EQ(Em(1, c.ultimaLinha, 12), QStringLiteral("ACEM"));
            const QString transportado = FormatFloat(QStringLiteral("#,##0.00"), c.capacidade * 250.0);
            if (itens == c.capacidade) {
                EXPECT_TRUE(Em(1, c.ultimaLinha + 1, 28).isEmpty());
                continue;
            }
            EXPECT_EQ(Em(1, c.ultimaLinha + 1, 28), QStringLiteral("A TRANSPORTAR....    ") + transportado);
            EXPECT_EQ(Em(1, c.linhaCaixa, 98), QStringLiteral("**"));
            EXPECT_EQ(Em(2, c.linhaBairro, 90), QStringLiteral("JARDIM CALIFORNIA"));
            EXPECT_EQ(Em(2, c.linhaDeTransporte, 10), QStringLiteral("DE TRANSPORTE .....  ") + transportado);
            EXPECT_EQ(Em(2, c.linhaDeTransporte + 1, 12), QStringLiteral("ACEM"));
        }
}

// ---- the Gorlanta form ---------------------------------------------------------------------

namespace {
// A loose invoice of `itens` items of 'ACEM' (total 250 each, or 0), selected alone.
struct GorlantaCaso {
    int itens;
    bool zero;
    int folhas;
};
} // namespace

// 17 lines fit the first form; an 18th carries over (carried-out line on row 36, carried-in
// line on row 19 of the next form, the 18th item on row 20); 34 take three forms (17, 16,
// 1); lines that carry nothing print no carried-in line, so every form keeps 17.
TEST_F(AvulsaEmbutida, TheGorlantaFormCarriesItsBodyOverFurtherForms)
{
    contexto.PrintDialog1 = [] { return true; };
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    double seq = 9700;
    for (const GorlantaCaso& c : {GorlantaCaso{17, false, 1}, GorlantaCaso{18, false, 2}, GorlantaCaso{34, false, 3}, GorlantaCaso{34, true, 2}}) {
        SCOPED_TRACE(std::to_string(c.itens) + (c.zero ? " of zero" : ""));
        ++seq;
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        Avulsa(seq, seq - 5000, c.itens, 1);
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM', VALOR_TOTAL = %2 WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                    .arg(seq)
                    .arg(c.zero ? 0 : 250));
        Imprime("ex_impressao_nota_avulsa_gorlanta");
        ASSERT_EQ(gravador->Paginas(), c.folhas);
        EXPECT_EQ(Em(1, 19, 14), QStringLiteral("ACEM"));
        EXPECT_EQ(Em(1, 35, 14), QStringLiteral("ACEM"));
        const QString numero = FormatFloat(QStringLiteral("000000"), seq - 5000);
        for (int p = 1; p <= c.folhas; ++p) {
            EXPECT_EQ(Em(p, 3, 144), numero) << "the head on every form";
            EXPECT_EQ(Em(p, 63, 144), numero) << "the foot on every form";
        }
        if (c.folhas == 1) {
            EXPECT_TRUE(Em(1, 36, 28).isEmpty());
            EXPECT_EQ(Em(1, 44, 138), QStringLiteral("4.250,00"));
            continue;
        }
        EXPECT_EQ(Em(1, 42, 12), QStringLiteral("******"));
        EXPECT_EQ(Em(1, 51, 142), QStringLiteral("*******"));
        if (c.zero) {
            EXPECT_EQ(Em(1, 36, 28), QStringLiteral("A TRANSPORTAR....    0,00"));
            EXPECT_TRUE(Em(2, 19, 10).isEmpty()) << "nothing carried in";
            EXPECT_EQ(Em(2, 19, 14), QStringLiteral("ACEM"));
            EXPECT_EQ(Em(2, 35, 14), QStringLiteral("ACEM"));
            continue;
        }
        EXPECT_EQ(Em(1, 36, 28), QStringLiteral("A TRANSPORTAR....    4.250,00"));
        EXPECT_EQ(Em(2, 19, 10), QStringLiteral("DE TRANSPORTE .....  4.250,00"));
        EXPECT_EQ(Em(2, 20, 14), QStringLiteral("ACEM"));
        EXPECT_EQ(Em(c.folhas, 44, 138), FormatFloat(QStringLiteral("###,###,##0.00"), c.itens * 250.0)) << "the last form's totals";
        if (c.folhas == 3) {
            EXPECT_EQ(Em(2, 35, 14), QStringLiteral("ACEM"));
            EXPECT_EQ(Em(2, 36, 28), QStringLiteral("A TRANSPORTAR....    8.250,00"));
            EXPECT_EQ(Em(3, 19, 10), QStringLiteral("DE TRANSPORTE .....  8.250,00"));
            EXPECT_EQ(Em(3, 20, 14), QStringLiteral("ACEM"));
            EXPECT_TRUE(Em(3, 21, 14).isEmpty());
            ComparaComOuro(QStringLiteral("gorlanta_folha2"), 2);
        }
        EXPECT_EQ(Situacao(seq), QStringLiteral("I"));
        EXPECT_EQ(Titulos(seq).value(0), QStringLiteral("%1-1").arg(seq - 5000));
    }
}

// One form: the long description's further lines, the body remarks in rows of 130 after
// the items, a 'KG' item's quantity at 58 and weight at 91 and another unit's quantity at
// 94 (none when 0), the ICMS remark in slices of 152 from row 37, totals, carrier, the tax
// line from row 54, the additional remarks, the classification and the foot.
TEST_F(AvulsaEmbutida, TheGorlantaFormPrintsOneForm)
{
    contexto.PrintDialog1 = [] { return true; };
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = '%1'").arg(QString(152, QLatin1Char('I')) + QStringLiteral("CMS")));
    Avulsa(9301, 4301, 3, 2, 0, QString(260, QLatin1Char('C')) + QStringLiteral("FIM"));
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET CODIGO_UNIDADE_MEDIDA = 'CX', QUANTIDADE = 4 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 930102"));
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET CODIGO_UNIDADE_MEDIDA = 'CX', QUANTIDADE = 0 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 930103"));
    Imprime("ex_impressao_nota_avulsa_gorlanta");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(rd.TamanhoQteColunas, 160);
    EXPECT_EQ(Em(1, 3, 103), QStringLiteral("XX"));
    EXPECT_EQ(Em(1, 19, 14), QString(40, QLatin1Char('P')));
    EXPECT_EQ(Em(1, 21, 14), QString(40, QLatin1Char('P')));
    EXPECT_EQ(Em(1, 19, 58), QStringLiteral("    001"));
    EXPECT_EQ(Em(1, 19, 91), QStringLiteral("      10,000"));
    EXPECT_EQ(Em(1, 22, 94), QStringLiteral("    004")) << "a box item's quantity";
    EXPECT_TRUE(Em(1, 22, 91).isEmpty());
    EXPECT_TRUE(Em(1, 23, 94).isEmpty()) << "quantity 0";
    EXPECT_EQ(Em(1, 24, 1), QString(130, QLatin1Char('C')));
    EXPECT_EQ(Em(1, 25, 1), QString(130, QLatin1Char('C')));
    EXPECT_EQ(Em(1, 26, 1), QStringLiteral("FIM"));
    EXPECT_EQ(Em(1, 37, 1), QString(152, QLatin1Char('I')));
    EXPECT_EQ(Em(1, 38, 1), QStringLiteral("CMS"));
    EXPECT_EQ(Em(1, 47, 1), QStringLiteral("O PROPRIO"));
    EXPECT_EQ(Em(1, 51, 116), QStringLiteral("105,000"));
    EXPECT_EQ(Em(1, 54, 2), QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    EXPECT_EQ(Em(1, 55, 2), QStringLiteral("   5101"));
    EXPECT_EQ(Em(1, 56, 1), QStringLiteral("PEDIDO DO CLIENTE 778"));
    EXPECT_EQ(Em(1, 63, 105), QStringLiteral("Valor Total: 750,00"));
    EXPECT_EQ(Em(1, 63, 40), Um(QStringLiteral("SELECT CODIGO_ENTIDADE || ' - ' || NOME FROM NORVA_VEN.ENTIDADE WHERE ID_ENTIDADE = 101")).left(60));
    ComparaComOuro(QStringLiteral("gorlanta"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
}

// The body-remark rows print as the row holds them: accents and quotes are kept (only the
// descriptions and the additional remarks are converted to plain ASCII).
TEST_F(AvulsaEmbutida, TheGorlantaFormPrintsItsBodyRemarksAsTheyAre)
{
    contexto.PrintDialog1 = [] { return true; };
    const QString corpo = QStringLiteral("ENTREGA À TARDE, \"CÂMARA 2\"");
    Avulsa(9301, 4301, 1, 1, 0, corpo);
    Imprime("ex_impressao_nota_avulsa_gorlanta");
    ASSERT_EQ(gravador->Paginas(), 1);
    QStringList coluna1;
    for (const TRDChamada& c : gravador->Ultimo().paginas.at(0).chamadas)
        if (c.coluna == 1) coluna1 << c.texto;
    EXPECT_TRUE(coluna1.contains(corpo)) << coluna1.join(QLatin1Char('|')).toStdString();
}

// The carrier's document by its entity's type, one without digits as it is; a foreign
// customer prints the zeros and "ISENTO".
TEST_F(AvulsaEmbutida, TheGorlantaFormMasksTheCarriersDocumentByItsType)
{
    contexto.PrintDialog1 = [] { return true; };
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE) VALUES (7001, 7001, 'TRANSP', 'J')"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, ID_ENTIDADE) "
                           "VALUES (7001, 'TRANSPORTES RIO', '12345678000199', 7001)"));
    Avulsa(9301, 4301, 1);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 7001 WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    const struct {
        const char* tipo;
        const char* documento;
        const char* impresso;
    } casos[] = {{"J", "12345678000199", "12.345.678/0001-99"}, {"J", ".", "."}, {"F", "12345678901", "123.456.789-01"}, {"X", "99", "99"}, {"F", "", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.documento);
        executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET TIPO_ENTIDADE = '%1' WHERE ID_ENTIDADE = 7001").arg(QLatin1String(c.tipo)));
        executa(QStringLiteral("UPDATE NORVA_VEN.TRANSPORTADORA SET CGC = '%1' WHERE SEQUENCIAL_TRANSPORTADORA = 7001").arg(QLatin1String(c.documento)));
        Imprime("ex_impressao_nota_avulsa_gorlanta");
        EXPECT_EQ(Em(1, 47, 1), QStringLiteral("TRANSPORTES RIO"));
        EXPECT_EQ(Em(1, 47, 128), QLatin1String(c.impresso));
    }
    executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET TIPO_PESSOA = 'E' WHERE CODIGO_CLIENTE = 101"));
    Imprime("ex_impressao_nota_avulsa_gorlanta");
    EXPECT_EQ(Em(1, 11, 104), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(Em(1, 15, 106), QStringLiteral("ISENTO"));
}

// A cancelled dialog opens no job; a statement failing on the run's second invoice ends
// the run: the first invoice, committed with its form, stays marked and its form is
// printed, the second has neither; a refused set-up is not looked at.
TEST_F(AvulsaEmbutida, TheGorlantaFormKeepsWhatPrintedBeforeAFailureAndPrintsPastARefusedSetUp)
{
    Avulsa(9301, 4301, 20, 1);
    Avulsa(9302, 4302, 1, 1);
    contexto.PrintDialog1 = [] { return false; };
    Imprime("ex_impressao_nota_avulsa_gorlanta");
    EXPECT_FALSE(gravador->eventos.contains(QStringLiteral("Abrir")));
    EXPECT_EQ(Situacao(9301), QStringLiteral("G"));

    contexto.PrintDialog1 = [] { return true; };
    ASSERT_NO_FATAL_FAILURE(FalhaAoAtualizar(conn->Handle(), QStringLiteral("NORVA_MAT.NOTA_SAIDA"), QStringLiteral("NEW.SEQUENCIAL_NOTA_SAIDA = 9302")));
    EXPECT_ANY_THROW(Imprime("ex_impressao_nota_avulsa_gorlanta"));
    EXPECT_FALSE(db.InTransaction());
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Situacao(9302), QStringLiteral("G"));
    ASSERT_EQ(sqlite3_exec(conn->Handle(), "DROP TRIGGER FALHA", nullptr, nullptr, nullptr), SQLITE_OK);

    // The set-up dialog's answer is not looked at: a refused one still prints and marks.
    Desmarca(9301, 4301);
    rd.SetupHook = [](TRDprint&) { return false; };
    Imprime("ex_impressao_nota_avulsa_gorlanta");
    EXPECT_EQ(gravador->trabalhos.size(), 2u);
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Situacao(9302), QStringLiteral("I"));
}

TEST_F(AvulsaEmbutida, EveryStatementOfTheGorlantaFormPrepares)
{
    TLayoutNotaAvulsa l;
    l.horaSaida = l.substituicao = l.empresaEmitente = false;
    l.entidadeExterna = l.tipoPessoaTransportadora = true;
    TEdicaoNotaAvulsa e(&contexto, &rd, l);
    e.etiqueta = QStringLiteral("/*PRG#7593*/");
    QStringList problemas;
    for (const QString& sql : {e.SqlCabecalho(), e.SqlObservacoesIcms(), e.SqlTributos(), e.SqlClassificacoes(), e.SqlAtualizacao()})
        for (const QString& x : conn->Check(sql)) problemas << x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// ---- what the continued forms of company 6, Ambreth and AmbrethCP share -------------------------

namespace {
struct FormaAvulsaCaso {
    const char* exportacao; // null: company 6's form, which no export reaches
    int capacidade, primeiraLinha, primeiraLinhaSeguinte;
};
const FormaAvulsaCaso kFormasAvulsas[] = {
    {nullptr, 13, 20, 20}, {"ex_impressao_nota_avulsa_ambreth", 12, 20, 21}, {"ex_impressao_nota_avulsa_ambrethcp", 10, 24, 25}};
} // namespace

// Lines that carry nothing print no carried-in line: each continued form keeps the first
// form's capacity and opens with the next line on its first row.
TEST_F(AvulsaEmbutida, TheContinuedFormsKeepTheirCapacityForLinesCarryingNothing)
{
    contexto.PrintDialog1 = [] { return true; };
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    double seq = 9800;
    for (const FormaAvulsaCaso& f : kFormasAvulsas) {
        SCOPED_TRACE(f.exportacao ? f.exportacao : "company 6");
        ++seq;
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        Avulsa(seq, seq - 5000, 2 * f.capacidade, 1);
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET TIPO = 'P', DESCRICAO = 'ACEM', VALOR_TOTAL = 0 WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                    .arg(seq));
        if (f.exportacao)
            Imprime(f.exportacao);
        else
            ImpressaoNotaAvulsaEmpresa6(&contexto, &rd);
        ASSERT_EQ(gravador->Paginas(), 2);
        const int descricao = f.exportacao ? 12 : 22;
        EXPECT_EQ(Em(1, f.primeiraLinha + f.capacidade - 1, descricao), QStringLiteral("ACEM"));
        EXPECT_EQ(Em(2, f.primeiraLinhaSeguinte - 1, descricao), QString());
        EXPECT_EQ(Em(2, f.primeiraLinhaSeguinte, descricao), QStringLiteral("ACEM"));
        EXPECT_EQ(Em(2, f.primeiraLinhaSeguinte + f.capacidade - 1, descricao), QStringLiteral("ACEM"));
        for (const TRDChamada& c : gravador->Ultimo().paginas.at(1).chamadas)
            EXPECT_FALSE(c.texto.startsWith(QStringLiteral("DE TRANSPORTE"))) << "nothing carried";
    }
}

// A statement failing on the run's second invoice: the first invoice's writing, committed
// with its forms, stays and its forms are printed; the second is neither printed nor marked.
TEST_F(AvulsaEmbutida, AFailingStatementMidRunOnTheContinuedFormsKeepsTheFirstInvoice)
{
    contexto.PrintDialog1 = [] { return true; };
    ASSERT_NO_FATAL_FAILURE(FalhaAoAtualizar(conn->Handle(), QStringLiteral("NORVA_MAT.NOTA_SAIDA"), QStringLiteral("NEW.SEQUENCIAL_NOTA_SAIDA = 9302")));
    Avulsa(9301, 4301, 15, 1);
    Avulsa(9302, 4302, 1, 1);
    for (const FormaAvulsaCaso& f : kFormasAvulsas) {
        SCOPED_TRACE(f.exportacao ? f.exportacao : "company 6");
        Desmarca(9301, 4301);
        const size_t antes = gravador->trabalhos.size();
        if (f.exportacao)
            EXPECT_ANY_THROW(Imprime(f.exportacao));
        else
            EXPECT_ANY_THROW(ImpressaoNotaAvulsaEmpresa6(&contexto, &rd));
        EXPECT_FALSE(db.InTransaction());
        EXPECT_EQ(gravador->trabalhos.size(), antes + 1);
        EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
        EXPECT_EQ(Situacao(9302), QStringLiteral("G"));
    }
}

// An invoice keyed with its hours of emission and exit: the forms' date cells print the
// day alone, so the stub's "Cliente: " keeps its column after the date.
TEST_F(AvulsaEmbutida, TheFormsPrintTheEmissionAndExitDaysWithoutTheirHours)
{
    struct Caso {
        const char* exportacao;
        std::vector<std::pair<int, int>> emissao;
        std::pair<int, int> saida;
    };
    const Caso casos[] = {
        {"ex_impressao_nota_avulsa_merovin_tresova", {{11, 123}, {66, 20}, {70, 114}}, {13, 123}},
        {"ex_impressao_nota_avulsa_merovin_brusvel", {{11, 123}, {64, 20}}, {13, 123}},
        {"ex_ImpressaoNotaAvulsaDovrena", {{12, 138}}, {14, 138}},
    };
    Avulsa(9301, 4301, 1, 1);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET DATA_EMISSAO = TO_DATE('2026-12-25 10:15', 'YYYY-MM-DD HH24:MI'), "
                           "DATA_SAIDA = TO_DATE('2026-12-26 07:40', 'YYYY-MM-DD HH24:MI') WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.exportacao);
        gravador->trabalhos.clear();
        Imprime(c.exportacao);
        ASSERT_EQ(gravador->Paginas(), 1);
        for (const auto& [linha, coluna] : c.emissao) EXPECT_EQ(Em(1, linha, coluna), QStringLiteral("25/12/2026")) << linha;
        EXPECT_EQ(Em(1, c.saida.first, c.saida.second), QStringLiteral("26/12/2026"));
    }
}

// The forms that read their invoices before the job opens stop on a head query that
// cannot be read before any job or set-up dialog: nothing is opened, printed or written.
TEST_F(AvulsaEmbutida, AHeadQueryThatFailsOpensNoJobOnTheFormsThatReadFirst)
{
    Avulsa(9301, 4301, 1, 1);
    executa(QStringLiteral("ALTER TABLE \"NORVA_FIN.TIPO_CLIENTE\" RENAME TO TIPO_CLIENTE_FORA"));
    for (const char* exportacao : {"ex_impressao_nota_avulsa_merovin_tresova", "ex_impressao_nota_avulsa_merovin_brusvel",
                                   "ex_ImpressaoNotaAvulsaDovrena", "ex_impressao_nota_avulsa_merovin",
                                   "ex_impressao_nota_avulsa_merovin_continuo", "ex_impressao_nota_avulsa_halderim",
                                   "ex_impressao_nota_avulsa_rudelva", "ex_impressao_nota_avulsa_vistrano"}) {
        SCOPED_TRACE(exportacao);
        gravador->eventos.clear();
        EXPECT_ANY_THROW(Imprime(exportacao));
        EXPECT_TRUE(gravador->eventos.isEmpty()) << gravador->eventos.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(Situacao(9301), QStringLiteral("G"));
    }
}

// The forms that read their invoices before the loose-invoice screen's print dialog stop on
// a head query that cannot be read before the dialog is shown: no dialog, no job.
TEST_F(AvulsaEmbutida, AHeadQueryThatFailsShowsNoPrintDialogOnTheFormsThatReadFirst)
{
    Avulsa(9301, 4301, 1, 1);
    rd.PreviewHook = [](TRDprint&, const TPrintJob&) {};
    int dialogos = 0;
    contexto.PrintDialog1 = [&dialogos] {
        ++dialogos;
        return true;
    };
    executa(QStringLiteral("ALTER TABLE \"NORVA_FIN.TIPO_CLIENTE\" RENAME TO TIPO_CLIENTE_FORA"));
    for (const char* exportacao : {"ex_impressao_nota_avulsa_nesquilo", "ex_impressao_nota_avulsa_gorlanta", "ex_impressao_nota_avulsa_ambreth",
                                   "ex_impressao_nota_avulsa_ambrethcp", "ex_impressao_nota_avulsa_torvisca"}) {
        SCOPED_TRACE(exportacao);
        gravador->eventos.clear();
        EXPECT_ANY_THROW(Imprime(exportacao));
        EXPECT_EQ(dialogos, 0);
        EXPECT_TRUE(gravador->eventos.isEmpty()) << gravador->eventos.join(QLatin1Char(' ')).toStdString();
    }
    executa(QStringLiteral("ALTER TABLE TIPO_CLIENTE_FORA RENAME TO \"NORVA_FIN.TIPO_CLIENTE\""));
    Imprime("ex_impressao_nota_avulsa_gorlanta");
    EXPECT_EQ(dialogos, 1) << "read, then the dialog, then the job";
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
}
