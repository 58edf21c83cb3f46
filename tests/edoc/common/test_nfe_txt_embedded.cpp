// The NF-e TXT run's own statements on the embedded stand-in: the parameters, the
// look-ups of the requested invoices and the stored copy (inserted once, then updated).
#include "edoc/common/U_ImpressaoNotaLayout.h"
#include "edoc/common/U_ImprimeDocumento.h"
#include "edoc/common/U_LayoutNotaFiscalDetalhe.h"
#include "edoc/common/U_eDocImpressaoDocumentos.h"
#include "edoc/common/U_eDocContingenciaEPEC.h"
#include "edoc/common/U_NFe.h"
#include "edoc/common/U_NFe_Consultas.h"
#include "edoc/common/U_TX2.h"
#include "platform/core/Codec.h"
#include "platform/core/Format.h"
#include "platform/ui/testing/GTest.h"
#include <QtCore/QFile>
#include "edoc/manager/U_eDoc.h"
#include "tests/edoc/EdocStandInFixture.h"

namespace {

class NFeTxtEmbutido : public EdocStandInTest {
protected:
    // The TXT a run wrote, read back line by line, with the file's name and each line's
    // record tag.
    struct TextoNFe {
        // Kept exactly as the run reports it, backslashes included; GeraTexto converts the
        // separators on a copy when it opens the file.
        QString arquivo;
        // The records without their '\r' terminator. Index 0 is the NOTA FISCAL line, so the A
        // record is at 1 and the B record at 2.
        QStringList linhas;
        // Parallel to linhas: tags[i] is the text before the first '|' of linhas[i], so
        // "B14|35|2612|" gives "B14".
        QStringList tags;
    };
    // The company writes its text files, version 4.00 in homologation, to the test's own
    // folder; the postal code of the demo's address is known.
    void EscreveNaPasta()
    {
        // A fatal assertion in a helper leaves the helper and not the test that called it, so
        // callers wrap this method in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(pasta_.isValid());
        // This changes the existing parameter row of company 1, so the invoices of these tests are
        // inserted with CODIGO_EMPRESA 1. With another company the run would not be pointed at
        // pasta_.
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET PASTA_DESTINO_NFE = '%1', TIPO_EMISSOR = 2, VERSAO_XML_NFE = '4.00', "
                               "IDENTIFICACAO_AMBIENTE_NFE = 2 WHERE CODIGO_EMPRESA = 1").arg(pasta_.path()));
        // The city code given here, 3543402, is the one the tests later expect in the B record.
        Executa(QStringLiteral("INSERT INTO NORVA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ('14078-000', 'RODOVIA', 3543402, 'DISTRITO')"));
    }
    // The run for the invoice `nota` of origin `tpnf` (saying it generated the file), its
    // TXT read into texto_; its records, by their tags, are `registros` (the file shown
    // when not).
    void GeraTexto(int nota, const char* tpnf, const char* registros)
    {
        // The expected message is registered before gerarNFe is called, because the run announces
        // the file while it is still executing.
        DialogScript dialogos;
        dialogos.ExpectContaining(QStringLiteral(" gerado com sucesso!"));
        // Value-initialised, so the entries after the first are zero. The count of 1 passed to
        // gerarNFe goes with the single invoice stored at index 0.
        TNronf notas{};
        notas[0] = nota;
        auto f = std::make_unique<TF_NFe>(nullptr);
        f->gerarNFe(notas, 1, QString::fromLatin1(tpnf), -1, 0);
        // The name is copied into texto_ while the form exists; f is destroyed when this helper
        // returns, and the tests check the name afterwards.
        texto_.arquivo = f->ArquivoGerado();
        ASSERT_FALSE(texto_.arquivo.isEmpty());
        // QString::replace changes the string in place, so it works on a temporary copy and
        // texto_.arquivo keeps its original form. The forward slashes let QFile open the path on
        // systems where a backslash is an ordinary character.
        QFile arquivo(QString(texto_.arquivo).replace(QLatin1Char('\\'), QLatin1Char('/')));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        // Records end in a lone '\r', and SkipEmptyParts drops the empty piece after the last one.
        // If a '\n' followed the '\r', it would stay at the start of the next line and its tag
        // would no longer match. The bytes are decoded as code page 1252, not UTF-8.
        texto_.linhas = Cp1252::Decode(arquivo.readAll()).split(QLatin1Char('\r'), Qt::SkipEmptyParts);
        // A line without any '|' would give its whole text as the tag, so a malformed record shows
        // up in the comparison below.
        for (const QString& x : texto_.linhas) texto_.tags << x.section(QLatin1Char('|'), 0, 0);
        // Comparing the joined tags checks order and repetition at once: an invoice of two items
        // must show its H to S04 group twice. The check is not fatal, so the test goes on to the
        // field comparisons and reports those too.
        EXPECT_EQ(texto_.tags.join(QLatin1Char(',')).toStdString(), std::string(registros))
            << texto_.linhas.join(QLatin1Char('\n')).toStdString();
        // The lines are replaced by a run but the tags are appended. A second call in the same
        // test would leave more tags than lines and stop here, so GeraTexto is meant for one call
        // per test.
        ASSERT_EQ(texto_.linhas.size(), texto_.tags.size());
    }
    // The folder and the TXT written in it are deleted when the fixture is destroyed, so a file
    // has to be read before the test ends.
    QTemporaryDir pasta_;
    // Filled by GeraTexto and empty until then. The tests of single statements leave it unused.
    TextoNFe texto_;
};

// Covers the statements that the run uses next to its header and item queries. They are only
// prepared here; the tests below execute several of them with data.
TEST_F(NFeTxtEmbutido, TheRunsStatementsPrepareOnTheStandIn)
{
    // Each statement is paired with a short name, since the SQL alone would make a failure message
    // hard to attribute. The constants are UTF-8 bytes and are converted before they are checked.
    const std::vector<std::pair<const char*, QString>> consultas{
        {"parametros", QString::fromUtf8(kSqlParametrosNFeTxt)},
        {"localiza F", ConsultasOrigemNFe(QStringLiteral("F"))->localiza},
        {"localiza ES", ConsultasOrigemNFe(QStringLiteral("ES"))->localiza},
        {"grava saida", QString::fromUtf8(kSqlGravaTextoSaidaNFeTxt)},
        {"grava entrada", QString::fromUtf8(kSqlGravaTextoEntradaNFeTxt)},
        {"infCpl", QString::fromUtf8(kSqlInfCplNFeTxt)},
        {"titulos", QString::fromUtf8(kSqlTituloNFeTxt)},
        {"total NFP", QString::fromUtf8(kSqlTotalNFPNFeTxt)},
        {"NPR", QString::fromUtf8(kSqlNPRNFeTxt)},
        {"conferencia", QString::fromUtf8(kSqlRelatorioNFeTxt)},
        {"conferencia itens", QString::fromUtf8(kSqlRelatorioItensNFeTxt)},
        {"conferencia fatura", QString::fromUtf8(kSqlRelatorioFaturaNFeTxt)},
    };
    QStringList problemas;
    // Problems are gathered over the whole list and asserted once at the end, so one run names
    // every statement that does not prepare instead of stopping at the first.
    for (const auto& [nome, sql] : consultas)
        for (const QString& p : conn_->Check(sql)) problemas << QStringLiteral("%1: %2").arg(QLatin1String(nome), p);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// Every origin's look-up, header, item and referenced-documents statements.
TEST_F(NFeTxtEmbutido, EveryOriginsStatementsPrepareOnTheStandIn)
{
    QStringList problemas;
    // These are the origin codes that gerarNFe receives as its third argument. An origin added to
    // ConsultasOrigemNFe has to be added here too, or its statements are not checked.
    for (const char* tpnf : {"F", "A", "DE", "DS", "FE", "ES", "EC"}) {
        const TConsultasOrigemNFe* c = ConsultasOrigemNFe(QString::fromLatin1(tpnf));
        // An unknown code gives a null pointer, as the last expectation of this test shows, so the
        // pointer is tested before its statements are read.
        ASSERT_NE(c, nullptr) << tpnf;
        for (const auto& [nome, sql] : std::vector<std::pair<const char*, QString>>{
                 {"localiza", c->localiza}, {"notas", c->notas}, {"itens", c->itens}, {"referenciadas", c->referenciadas}}) {
            // An empty string means that the origin has no such statement, as with the referenced
            // documents of F and FE, and there is nothing to prepare.
            if (sql.isEmpty()) continue;
            for (const QString& p : conn_->Check(sql)) problemas << QStringLiteral("%1 %2: %3").arg(QLatin1String(tpnf), QLatin1String(nome), p);
        }
    }
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
    // Only the origins that refer to other documents have a statement for them.
    EXPECT_TRUE(ConsultasOrigemNFe(QStringLiteral("FE"))->referenciadas.isEmpty());
    EXPECT_TRUE(ConsultasOrigemNFe(QStringLiteral("F"))->referenciadas.isEmpty());
    // The opposite case to the two above. Without it, a statement lost from origin A would pass
    // unnoticed, because the loop skips empty strings.
    EXPECT_FALSE(ConsultasOrigemNFe(QStringLiteral("A"))->referenciadas.isEmpty());
    EXPECT_EQ(ConsultasOrigemNFe(QStringLiteral("X")), nullptr);
}

// A complementary loose invoice run through the stand-in: the referenced invoice without
// an NF-e key gives B14, the prefix and its remark close record Z, and without titles the
// invoice gets an empty Y02.
TEST_F(NFeTxtEmbutido, AComplementaryLooseInvoiceRunsThroughTheStandIn)
{
    ASSERT_NO_FATAL_FAILURE(EscreveNaPasta());
    // The invoice to be complemented, dated six days before its complement and left without an
    // access key. The run therefore has to identify it by state, month, CNPJ, model, series and
    // number.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                           "DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL) "
                           "VALUES (900000, 4320, 1, 1, 101, TO_DATE('10/12/2026', 'DD/MM/YYYY'), TO_DATE('10/12/2026', 'DD/MM/YYYY'), 100, 100)"));
    // SEQUENCIAL_NOTA_COMPLEMENTADA points at 900000, inserted just before, and this link is what
    // brings in the B14 record and the closing remark. The accented text in OBSERVACOES_ADICIONAIS
    // is deliberate input for the Z record check.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                           "ID_NOTA_FISCAL, DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL, TIPO_FRETE, SEQUENCIAL_NOTA_COMPLEMENTADA, "
                           "OBSERVACOES_ADICIONAIS) VALUES (900001, 4321, 1, 1, 101, 77001, TO_DATE('16/12/2026', 'DD/MM/YYYY'), "
                           "TO_DATE('16/12/2026', 'DD/MM/YYYY'), 12.5, 12.5, 'C', 900000, 'Complemento de preço')"));
    // One item of 1 x 12.50, equal to the invoice total. Its situation code '041' leads to N06,
    // and with '07' for PIS and COFINS no Q02 or R record is expected.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, "
                           "QUANTIDADE, PESO, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, "
                           "CST_PIS, CST_COFINS) VALUES (1, 900001, 1, 1, 1, 12.5, 'U', '5.101', '041', '07', '07')"));
    // B14 comes straight after B, ahead of the issuer's C records. There is no Y07 because the
    // invoice has no title, and no X33 because it has no load list that could give a seal.
    ASSERT_NO_FATAL_FAILURE(GeraTexto(900001, "A",
                                      "NOTA FISCAL,A,B,B14,C,C02,C05,E,E02,E05,H,I,M,N,N06,Q,Q04,S,S04,"
                                      "W,W02,X,X03,X05,X18,X26,Y,Y02,Z"));
    const QStringList& l = texto_.linhas;
    // The key reads 35 (state), 2612 (year and month), 11444777000161 (CNPJ), 55 (model), 001
    // (series) and 000004321 (number). The comparison stops there and leaves the rest of the key
    // open.
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("A|4.00|NFe3526121144477700016155001000004321"))) << l[1].toStdString();
    // The invoice's sequence number 900001 is padded to nine digits, '5.101' loses its point and
    // the dates are written year first. The 1 before the city code marks an outgoing invoice; the
    // supply purchase further down has 0 there.
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("B|35|000900001|5101|0|55|1|4321|2026-12-16|2026-12-16|1|3543402|"))) << l[2].toStdString();
    // The fields are those of invoice 4320 and not of its complement: 2612 from its issue date of
    // 10/12/2026, the issuer's CNPJ, model 01, series 1 and its number.
    EXPECT_EQ(l[3], QStringLiteral("B14|35|2612|11444777000161|01|1|4320|"));
    EXPECT_EQ(l[7], QStringLiteral("E|SUPERMERCADO BOA COMPRA LTDA|110111222113| |"));
    EXPECT_EQ(l[8], QStringLiteral("E02|33666999000127|"));
    // N is a bare group header; the tax data stand in the record after it, whose tag depends on
    // the situation code.
    EXPECT_EQ(l[13], QStringLiteral("N|"));
    // The three digits of '041' are split: the first, 0, is the origin of the goods, and 41 is the
    // tax situation.
    EXPECT_EQ(l[14], QStringLiteral("N06|0|41|"));
    // No carrier: the missing number is a blank, not an empty field.
    EXPECT_EQ(l[23], QStringLiteral("X05| |"));
    // The record is still written when there are no titles, with its four fields empty and not
    // filled with a blank as in other records.
    EXPECT_EQ(l[27], QStringLiteral("Y02|||||"));
    // The invoice's own remark comes first and the reference to 4320 follows after ". ".
    // 'Complemento de preço' is written as 'preco', so accents are removed on the way to the file.
    EXPECT_EQ(l[28], QStringLiteral("Z| |Complemento de preco. Nota Complementar referente a: Nota fiscal Nro. 4320 emitida em: 10/12/2026|"));
    // The run also stores the text in the database, under the sequence number of the invoice it
    // was asked for. The referenced invoice 900000 is not the key.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 900001")), QStringLiteral("1"));
}

// A billed invoice run through the stand-in: its load list gives the plate, the seal and
// the driver, the item with reduced base gives N04 and the exempt one N06, PIS 07 has no
// R records, the tax lines give the totals and the remark, the title gives Y07, and the
// file is named after the load list.
TEST_F(NFeTxtEmbutido, ABilledInvoiceRunsThroughTheStandIn)
{
    ASSERT_NO_FATAL_FAILURE(EscreveNaPasta());
    // The rows describe one consistent sale: 25.5 kg x 4 = 102 and 2 x 9 = 18 give products of
    // 120, and less the discount of 1.5 the total is 118.5. Reducing 102 by 40% gives the base of
    // 61.2, and 12% of it gives 7.34. A change to one figure has to be carried through the others
    // and through the expected records.
    for (const QString& sql : {
             QStringLiteral("INSERT INTO NORVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME) VALUES (900301, 'JOAO DA SILVA')"),
             QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET SIF = '1234' WHERE CODIGO_EMPRESA = 1"),
             QStringLiteral("INSERT INTO NORVA_MAT.NFE_PLANTA_PRODUTORA (CNPJ, NOME_PRODUTOR) VALUES ('11.444.777/0001-61', 'PLANTA CAPIM')"),
             QStringLiteral("UPDATE NORVA_FIS.CLASSIFICACAO_FISCAL SET CODIGO_NCM = '0201.30.00' WHERE ID_CLASSIFICACAO_FISCAL = 1"),
             QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET ID_CLASSIFICACAO_FISCAL = 1, DESCRICAO_FATURAMENTO = 'PICANHA' "
                            "WHERE SEQUENCIAL_PRODUTO = 1"),
             QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, UF_PLACA, NUMERO_LACRE, CODIGO_MOTORISTA) "
                            "VALUES (900201, 1, 'ABC-1D23', 'SP', 'L77', 900301)"),
             QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                            "ID_NOTA_FISCAL, SEQUENCIAL_ROMANEIO, DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL, DESCONTO_VALOR, "
                            "DESPESAS_ACESSORIAS, TIPO_FRETE, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, MARCA, PESO_LIQUIDO, PESO_BRUTO, "
                            "OBSERVACOES_CORPO, OBSERVACOES_ADICIONAIS) VALUES (900101, 4400, 1, 1, 101, 77101, 900201, "
                            "TO_DATE('16/12/2026', 'DD/MM/YYYY'), TO_DATE('17/12/2026', 'DD/MM/YYYY'), 120, 118.5, 1.5, 0, 'C', 3, 'CAIXA', "
                            "'NORVA', 27.5, 29.25, 'Manter refrigerado', 'Entrega pela manha')"),
             QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, "
                            "QUANTIDADE, PESO, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, MODALIDADE_BC, "
                            "BASE_CALCULO, ALIQUOTA_REDUCAO, ALIQUOTA_ICMS, VALOR_ICMS, CST_PIS, CST_COFINS) "
                            "VALUES (900111, 900101, 1, 10, 25.5, 4, 'P', '5.101', '020', 3, 61.2, 40, 12, 7.34, '07', '07')"),
             QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, "
                            "QUANTIDADE, PESO, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, CODIGO_UNIDADE_MEDIDA, CODIGO_NATUREZA_OPERACAO, "
                            "CODIGO_SITUACAO_TRIBUTARIA, CST_PIS, CST_COFINS) "
                            "VALUES (900112, 900101, 1, 2, 1, 9, 'U', 'UN', '5.101', '041', '07', '07')"),
             // The tax-guideline table of the configuration prices the product at 5,50: above the
             // first item's 4,00, below the second's 9,00; another table's higher price is not read.
             QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET TABELA_PAUTA = 900901"),
             QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (900901, 1, 5.5)"),
             QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (900902, 1, 50)"),
             QStringLiteral("INSERT INTO NORVA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
                            "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO) "
                            "VALUES (900101, 1, 1, 5101, 61.2, 12, 7.34)"),
             QStringLiteral("INSERT INTO NORVA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
                            "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO) "
                            "VALUES (900101, 3, 2, 5101, 120, 1.65, 1.98)"),
             QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_VENCIMENTO, VALOR) "
                            "VALUES (900401, '4400/1', TO_DATE('15/01/2027', 'DD/MM/YYYY'), 118.5)"),
             QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
                            "VALUES (900401, 900101)")})
        Executa(sql);
    // The second H to S04 group differs from the first in one tag, N06 instead of N04, since the
    // items differ in their situation code.
    ASSERT_NO_FATAL_FAILURE(GeraTexto(900101, "F",
                                      "NOTA FISCAL,A,B,C,C02,C05,E,E02,E05,H,I,M,N,N04,Q,Q04,S,S04,"
                                      "H,I,M,N,N06,Q,Q04,S,S04,W,W02,X,X03,X05,X18,X26,X33,Y,Y02,Y07,Z"));
    // The name carries the sequence number of the load list, 900201, and not the invoice's number
    // 4400. The purchase test checks the opposite case.
    EXPECT_TRUE(texto_.arquivo.endsWith(QStringLiteral("(Romaneio_900201).txt"))) << texto_.arquivo.toStdString();
    const QStringList& l = texto_.linhas;
    // The compared text ends one digit short of the nine-digit number: 000004400 is matched as
    // 00000440.
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("A|4.00|NFe352612114447770001615500100000440"))) << l[1].toStdString();
    // The issue date of the 16th and the exit date of the 17th differ here on purpose, which shows
    // that the two fields are in the right order.
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("B|35|000900101|5101|0|55|1|4400|2026-12-16|2026-12-17|1|3543402|"))) << l[2].toStdString();
    // QStringList::value gives an empty string for an index past the end, so a file that came out
    // too short produces ordinary mismatches in these checks.
    EXPECT_EQ(l.value(6), QStringLiteral("E|SUPERMERCADO BOA COMPRA LTDA|110111222113| |"));
    // By weight the quantity is the weight; by unit the count, with the item's own unit.
    EXPECT_EQ(l.value(9).toStdString(), "H|1|Pauta Fiscal: Prod.: 10010 Valor Pauta: 5,50.|");
    // The second item sells at 9.00, above the guideline price of 5.50, so its remark is a single
    // blank. The first sells at 4.00, below it, and gets the text, with a decimal comma where the
    // numeric fields of the records use a point.
    EXPECT_EQ(l.value(18).toStdString(), "H|2| |");
    // Unit type 'P' takes the weight: 25.5000 KG x 4.0000 = 102.00, while the count of 10 moves
    // into the description as "PICANHA (10)". Quantity and price have four decimals and the total
    // has two.
    EXPECT_EQ(l.value(10), QStringLiteral("I|10010| |PICANHA (10)|02013000| | |5101|KG|25.5000|4.0000|102.00| |KG|25.5000|4.0000| | | |"));
    // '020' splits into origin 0 and situation 20. Then come the base mode 3, the reduction of
    // 40.00, the reduced base of 61.20, the rate and the tax: 61.20 x 12% = 7.34.
    EXPECT_EQ(l.value(13), QStringLiteral("N04|0|20|3|40.00|61.20|12.00|7.34|"));
    // Unit type 'U' takes the count: 2.0000 UN x 9.0000 = 18.00. The item's weight of 1 does not
    // appear in the record.
    EXPECT_EQ(l.value(19), QStringLiteral("I|10010| |PICANHA (2)|02013000| | |5101|UN|2.0000|9.0000|18.00| |UN|2.0000|9.0000| | | |"));
    EXPECT_EQ(l.value(22), QStringLiteral("N06|0|41|"));
    // The base of 61.20 and the tax of 7.34 come from the line of tax type 1, and the 1.98 from
    // that of type 3. The products of 120.00 less the discount of 1.50 give the closing 118.50.
    EXPECT_EQ(l.value(28), QStringLiteral("W02|61.20|7.34|0.00|0.00|120.00| | |1.50| | |1.98| |0.00|118.50|"));
    // Freight type 'C' is written as 0; the purchase test has 'F', which is written as 1.
    EXPECT_EQ(l.value(29), QStringLiteral("X|0|"));
    // The plate comes from the load list, since the invoice was inserted without one, and it loses
    // its hyphen: 'ABC-1D23' becomes ABC1D23.
    EXPECT_EQ(l.value(32), QStringLiteral("X18|ABC1D23|SP| |"));
    // Volumes, kind and brand come from the invoice, the missing numbering is a blank, and the
    // weights take three decimals: 27.5 is written as 27.500.
    EXPECT_EQ(l.value(33), QStringLiteral("X26|3|CAIXA|NORVA| |27.500|29.250|"));
    EXPECT_EQ(l.value(34), QStringLiteral("X33|L77|"));
    EXPECT_EQ(l.value(36), QStringLiteral("Y02|4400|118.50| |118.50|"));
    // The due date 15/01/2027 is written year first, and the title keeps its own number '4400/1',
    // slash included.
    EXPECT_EQ(l.value(37), QStringLiteral("Y07|4400/1|2027-01-15|118.50|"));
    // The order of the pieces is fixed: the plant with its SIF, the load list, the driver, the
    // seal, the two remarks of the invoice and then the tax line. Only the line of type 1 is
    // quoted; the type 3 line with its base of 120 stays out. The amounts use a decimal comma
    // here.
    EXPECT_EQ(l.value(38), QStringLiteral("Z| |MERCADORIA PRODUZIDA POR PLANTA CAPIM SIF 1234. Romaneio: 900201. Motorista: JOAO DA SILVA. "
                                    "Nro lacre: L77. Manter refrigerado. Entrega pela manha. Nat. Op.: 5101 Base Calc. Prod.: 61,20 "
                                    "Valor ICMS Prod.: 7,34 Aliq.: 12,00 ;  |"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 900101")), QStringLiteral("1"));
}

// A supply purchase run through the stand-in: the supplier is the recipient (its phone and
// registration's digits), the category's document model gives the model, the carrier's
// plate wins over the invoice's, the volumes are the items' quantity and the remarks
// close record Z; an entry has no Y records and no seal.
TEST_F(NFeTxtEmbutido, ASupplyPurchaseRunsThroughTheStandIn)
{
    ASSERT_NO_FATAL_FAILURE(EscreveNaPasta());
    // The supplier's and the carrier's numbers are inserted with their punctuation, so that the
    // checks show it being removed. The invoice and the carrier have different plates for the same
    // reason: the result shows which of the two was used.
    for (const QString& sql : {
             QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET ENDERECO = 'RUA DOS TIMBIRAS', NUMERO = '100', BAIRRO = 'FUNCIONARIOS', "
                            "CEP = '30140-060', TELEFONE = '(31) 3333-4444', INSCRICAO_ESTADUAL = '062.307.904.0081' WHERE CODIGO_FORNECEDOR = 502"),
             QStringLiteral("INSERT INTO NORVA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, CODIGO_MODELO) VALUES (900701, '55', '55')"),
             QStringLiteral("INSERT INTO NORVA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ID_MODELO_DOCUMENTO_EFD) "
                            "VALUES (900601, 'SUPRIMENTOS', 900701)"),
             QStringLiteral("INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL, ENDERECO, "
                            "NUMERO, UF, CIDADE, TIPO_PESSOA, PLACA, UF_PLACA) VALUES (900801, 'TRANSPORTES RAPIDO LTDA', '55.666.777/0001-88', "
                            "'ISENTO', 'RUA DAS FLORES', '10', 'MG', 'CONTAGEM', 'J', 'XYZ-9876', 'MG')"),
             QStringLiteral("UPDATE NORVA_FIS.CLASSIFICACAO_FISCAL SET CODIGO_NCM = '0201.30.00' WHERE ID_CLASSIFICACAO_FISCAL = 1"),
             QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET ID_CLASSIFICACAO_FISCAL = 1 WHERE CODIGO_MATERIAL = 2"),
             QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                            "ID_NOTA_FISCAL, SEQUENCIAL_CATEGORIA_ENTRADA, SEQUENCIAL_TRANSPORTADORA, DATA_EMISSAO, DATA_ENTRADA, TOTAL_PRODUTOS, VALOR_TOTAL, "
                            "TIPO_FRETE, PLACA_VEICULO, UF_PLACA, ESPECIE_VOLUMES, PESO_LIQUIDO, PESO_BRUTO, OBSERVACOES_ADICIONAIS, OBSERVACOES) "
                            "VALUES (900501, 7001, 1, 1, 502, 77501, 900601, 900801, TO_DATE('15/12/2026', 'DD/MM/YYYY'), "
                            "TO_DATE('16/12/2026', 'DD/MM/YYYY'), 100, 100, 'F', 'AAA-0000', 'SP', 'FARDO', 48, 50, 'Pedido 55', 'Conferir lacre')"),
             QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_NATUREZA_OPERACAO, "
                            "CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, SITUACAO_TRIBUTARIA_ICMS, MODALIDADE_BC, BASE_CALCULO_ICMS, "
                            "ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS) "
                            "VALUES (900511, 900501, 2, '1101', 'KG', 50, 2, 100, '000', 3, 100, 12, 12, '07', '07')")})
        Executa(sql);
    // The carrier gives X04 instead of the X05 of the two sales without one, and the item taxed in
    // full gives N02.
    ASSERT_NO_FATAL_FAILURE(GeraTexto(900501, "ES",
                                      "NOTA FISCAL,A,B,C,C02,C05,E,E02,E05,H,I,M,N,N02,Q,Q04,S,S04,"
                                      "W,W02,X,X03,X04,X18,X26,Z"));
    // A purchase has no load list, so the file name is without the suffix that the billed invoice
    // gets.
    EXPECT_FALSE(texto_.arquivo.contains(QStringLiteral("Romaneio"))) << texto_.arquivo.toStdString();
    const QStringList& l = texto_.linhas;
    // Model 55 comes from category 900601 through its document model 900701. The 0 before the city
    // code marks an entry, and the dates are those of issue and of entry.
    EXPECT_TRUE(l.value(2).startsWith(QStringLiteral("B|35|000900501|1101|0|55|1|7001|2026-12-15|2026-12-16|0|3543402|"))) << l.value(2).toStdString();
    // The recipient's registration is reduced to its digits: '062.307.904.0081' becomes
    // 0623079040081.
    EXPECT_EQ(l.value(6), QStringLiteral("E|EMBALAGENS SERRA AZUL LTDA|0623079040081| |"));
    EXPECT_EQ(l.value(7), QStringLiteral("E02|22333444000105|"));
    // The postal code and the phone are reduced to digits too: '30140-060' becomes 30140060 and
    // '(31) 3333-4444' becomes 3133334444. The missing address complement is a blank.
    EXPECT_EQ(l.value(8), QStringLiteral("E05|RUA DOS TIMBIRAS|100| |FUNCIONARIOS|3106200|Belo Horizonte|MG|30140060|1058|BRASIL|3133334444|"));
    // For a purchase the code is the material's, 2, and the description has no count in brackets
    // after it: 50.0000 KG x 2.0000 = 100.00.
    EXPECT_EQ(l.value(10), QStringLiteral("I|2| |CONTRA FILE BOVINO RESFRIADO|02013000| | |1101|KG|50.0000|2.0000|100.00| |KG|50.0000|2.0000| | | |"));
    // '000' splits into origin 0 and situation 00; the tax is the full base of 100.00 x 12% =
    // 12.00.
    EXPECT_EQ(l.value(13), QStringLiteral("N02|0|00|3|100.00|12.00|12.00|"));
    // Most of the amounts that this entry lacks are blanks and not 0.00, so the position of each
    // field has to be counted by its separators.
    EXPECT_EQ(l.value(19), QStringLiteral("W02|100.00|12.00|0.00|0.00|100.00| | | | | | | | |100.00|"));
    EXPECT_EQ(l.value(20), QStringLiteral("X|1|"));
    // Street and number share one field, and the city inserted as 'CONTAGEM' is written as
    // Contagem. The registration 'ISENTO' is not copied; its field, after the name, is a blank.
    EXPECT_EQ(l.value(21), QStringLiteral("X03|TRANSPORTES RAPIDO LTDA| |RUA DAS FLORES 10|MG|Contagem|"));
    // The carrier was inserted as a legal person, type 'J', with a punctuated number; the record
    // has its fourteen digits.
    EXPECT_EQ(l.value(22), QStringLiteral("X04|55666777000188|"));
    // XYZ-9876 of MG is the carrier's plate. The invoice's own AAA-0000 of SP would appear here if
    // the precedence were reversed.
    EXPECT_EQ(l.value(23), QStringLiteral("X18|XYZ9876|MG| |"));
    // The 50 volumes are the quantity of the single item, since the entry itself was inserted
    // without a count. The kind and the weights are the entry's.
    EXPECT_EQ(l.value(24), QStringLiteral("X26|50|FARDO| | |48.000|50.000|"));
    // OBSERVACOES_ADICIONAIS comes before OBSERVACOES, joined by ". ", and there is no full stop
    // after the last one.
    EXPECT_EQ(l.value(25), QStringLiteral("Z| |Pedido 55. Conferir lacre|"));
    // Entries are stored in a table of their own, keyed by the entry's sequence number, apart from
    // the outgoing invoices' ARQUIVO_TEXTO_NFE.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 900501")),
              QStringLiteral("1"));
    // The entry categories the statement reads are the invoices' categories under the key it joins by.
    EXPECT_EQ(Valor(QStringLiteral("SELECT CE.ID_MODELO_DOCUMENTO_EFD FROM NORVA_MAT.NOTA_ENTRADA NE, NORVA_MAT.CATEGORIA_ENTRADA CE "
                                   "WHERE NE.SEQUENCIAL_NOTA_ENTRADA = 900501 AND NE.SEQUENCIAL_CATEGORIA_ENTRADA = CE.SEQUENCIAL_CATEGORIA_ENTRADA")),
              QStringLiteral("900701"));
}

// A purchase return's items are the livestock return items of its return, in their key's
// order, and its referenced documents the entries the return gives back.
TEST_F(NFeTxtEmbutido, APurchaseReturnReadsTheReturnsItemsAndTheEntriesItGivesBack)
{
    // Item 900912 is inserted before 900911, so reading them in insertion order would fail the
    // test. Item 900913 belongs to the other return, 900903, and must not be read.
    for (const char* sql : {
             "INSERT INTO NORVA_MAT.NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_FORNECEDOR) VALUES (900901, 900902, 1, 502)",
             "INSERT INTO NORVA_MAT.NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_FORNECEDOR) VALUES (900903, 900904, 1, 502)",
             "INSERT INTO NORVA_PEC.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO, ID_NOTA_DEVOLUCAO, CODIGO_MATERIAL, QUANTIDADE, "
             "VALOR_TOTAL, BASE_PIS, VALOR_PIS) VALUES (900912, 900901, 2, 3, 30, 30, 0.5)",
             "INSERT INTO NORVA_PEC.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO, ID_NOTA_DEVOLUCAO, CODIGO_MATERIAL, QUANTIDADE, "
             "VALOR_TOTAL) VALUES (900911, 900901, 2, 1, 10)",
             "INSERT INTO NORVA_PEC.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO, ID_NOTA_DEVOLUCAO, CODIGO_MATERIAL, QUANTIDADE, "
             "VALOR_TOTAL) VALUES (900913, 900903, 2, 9, 90)",
             "INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
             "DATA_EMISSAO, CHAVE_ACESSO_NFE) VALUES (900921, 7021, 1, 1, 502, TO_DATE('01/12/2026', 'DD/MM/YYYY'), NULL)",
             "INSERT INTO NORVA_MAT.ENTRADA_NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_NOTA_ENTRADA) VALUES (900901, 900902, 900921)"})
        Executa(QString::fromLatin1(sql));
    const TConsultasOrigemNFe* c = ConsultasOrigemNFe(QStringLiteral("DE"));
    ASSERT_NE(c, nullptr);
    TQuery itens(QStringLiteral("Data_Base"));
    itens.SQL.Add(c->itens);
    // The parameter is the sequence number of the return's outgoing invoice, 900902, and not the
    // id of the return, 900901; the statement has to find the return from it.
    itens.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).AsInteger(900902);
    itens.Open();
    QStringList lidos;
    for (; !itens.Eof(); itens.Next())
        lidos << QStringLiteral("%1/%2/%3/%4").arg(itens.FieldByName(QStringLiteral("qCom")).AsString(), itens.FieldByName(QStringLiteral("vProd")).AsString(),
                                                 itens.FieldByName(QStringLiteral("vBC_PIS")).AsString(), itens.FieldByName(QStringLiteral("vPIS")).AsString());
    // Item 900911 comes first with 1/10 and nothing for PIS, because its null base and value read
    // as empty strings and not as zeros. Item 900912 follows, with 0.5 read back as "0,5".
    EXPECT_EQ(lidos.join(QLatin1Char(' ')).toStdString(), "1/10// 3/30/30/0,5");
    TQuery referenciadas(QStringLiteral("Data_Base"));
    referenciadas.SQL.Add(c->referenciadas);
    referenciadas.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).AsInteger(900902);
    referenciadas.Open();
    ASSERT_FALSE(referenciadas.Eof());
    EXPECT_EQ(referenciadas.FieldByName(QStringLiteral("nNF")).AsString(), QStringLiteral("7021"));
    // The leading blank belongs to the value, so a prefix can be put directly in front of it.
    EXPECT_EQ(referenciadas.FieldByName(QStringLiteral("observacao")).AsString(), QStringLiteral(" Nota fiscal Nro. 7021 emitida em: 01/12/2026"));
    // Moving past the first row and finding the end shows that the join gives the entry back once.
    referenciadas.Next();
    EXPECT_TRUE(referenciadas.Eof());
}

// A livestock entry: the producer invoices of the order its settlement pays (an order of
// two settlements counted once, another order's invoice left out) and the settlement's
// payable titles in due-date order.
TEST_F(NFeTxtEmbutido, ALivestockEntryTotalsTheOrdersProducerInvoicesAndListsTheSettlementsTitles)
{
    // Settlements 900951 and 900952 share the order 900961 and the entry 900971, which is the case
    // that could count a producer invoice twice. Title 900993 is attached to no settlement and
    // falls due before the others, so it would come first if it were read.
    for (const char* sql : {
             "INSERT INTO NORVA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA) VALUES (900951, 900961, 1)",
             "INSERT INTO NORVA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA) VALUES (900952, 900961, 1)",
             "INSERT INTO NORVA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (900951, 900971)",
             "INSERT INTO NORVA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (900952, 900971)",
             "INSERT INTO NORVA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, VALOR_TOTAL) VALUES (900981, 900961, 1000)",
             "INSERT INTO NORVA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, VALOR_TOTAL) VALUES (900982, 900961, 234)",
             "INSERT INTO NORVA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, VALOR_TOTAL) VALUES (900983, 900962, 5000)",
             "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, VALOR, DATA_VENCIMENTO) "
             "VALUES (900991, 1, 700, TO_DATE('20/01/2027', 'DD/MM/YYYY'))",
             "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, VALOR, DATA_VENCIMENTO) "
             "VALUES (900992, 1, 1500.5, TO_DATE('10/01/2027', 'DD/MM/YYYY'))",
             "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, VALOR, DATA_VENCIMENTO) "
             "VALUES (900993, 1, 99, TO_DATE('01/01/2027', 'DD/MM/YYYY'))",
             "INSERT INTO NORVA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO, SEQUENCIAL_TITULO_PAGAR) VALUES (900951, 900991)",
             "INSERT INTO NORVA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO, SEQUENCIAL_TITULO_PAGAR) VALUES (900951, 900992)"})
        Executa(QString::fromLatin1(sql));
    TQuery total(QStringLiteral("Data_Base"));
    total.SQL.Add(QString::fromUtf8(kSqlTotalNFPNFeTxt));
    total.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).AsInteger(900971);
    total.Open();
    ASSERT_FALSE(total.Eof());
    // 1000 + 234 = 1234. Counting the order once per settlement would give 2.468,00, and the
    // invoice of order 900962 would add another 5000.
    EXPECT_EQ(total.FieldByName(QStringLiteral("TEXTO")).AsString(), QStringLiteral("Total NFP.: 1.234,00;"));
    // The query is closed before its parameter changes and then opened again, so that the second
    // result is for entry 900972.
    total.Close();
    total.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).AsInteger(900972);
    total.Open();
    EXPECT_TRUE(total.Eof()) << "an entry of no settlement has no producer-invoice total";

    TQuery npr(QStringLiteral("Data_Base"));
    npr.SQL.Add(QString::fromUtf8(kSqlNPRNFeTxt));
    npr.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).AsInteger(900971);
    npr.Open();
    QStringList parcelas;
    for (; !npr.Eof(); npr.Next())
        parcelas << npr.FieldByName(QStringLiteral("VALOR")).AsString() + QLatin1Char('@') +
                        FormatDateTime(QStringLiteral("dd/mm/yyyy"), npr.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime());
    // Title 900992 was inserted last but is due on the 10th, before 900991 on the 20th, so this
    // order can only come from the due dates.
    EXPECT_EQ(parcelas, (QStringList{"1500,5@10/01/2027", "700@20/01/2027"})) << parcelas.join(QLatin1Char(' ')).toStdString();
}

// One statement both inserts and updates, which lets an invoice's file be generated again without
// a second row. The loop executes it twice under the key 987654 with different texts.
TEST_F(NFeTxtEmbutido, TheStoredCopyIsInsertedOnceAndThenUpdated)
{
    for (const QString& texto : {QStringLiteral("NOTA FISCAL|1|\rA|primeira|\r"), QStringLiteral("NOTA FISCAL|1|\rA|segunda|\r")}) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Text(QString::fromUtf8(kSqlGravaTextoSaidaNFeTxt));
        // The text is bound as a memo, with its '\r' separators as part of the value.
        q.ParamByName(QStringLiteral("NFE")).AsMemo(texto);
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).AsFloat(987654);
        q.ExecSQL();
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 987654")), QStringLiteral("1"));
    // The second text has replaced the first, and the '\r' separators come back unchanged.
    EXPECT_EQ(Valor(QStringLiteral("SELECT NFE FROM NORVA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 987654")),
              QStringLiteral("NOTA FISCAL|1|\rA|segunda|\r"));
    // The creating user is filled in although the loop binds only the text and the key, and it is
    // still there after the update.
    EXPECT_EQ(Valor(QStringLiteral("SELECT USUARIO_CRIACAO FROM NORVA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 987654")),
              QStringLiteral("NORVA"));
}

// Reads back values written just before, so it checks the column names and their conversion as
// well as the statement.
TEST_F(NFeTxtEmbutido, TheDemoCompanysParametersRead)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET PASTA_DESTINO_NFE = 'C:\\NFE', TIPO_EMISSOR = 2, PORTA_NFE = 8080 WHERE CODIGO_EMPRESA = 1"));
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QString::fromUtf8(kSqlParametrosNFeTxt));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(1);
    q.Open();
    ASSERT_FALSE(q.IsEmpty());
    // The literal holds a single backslash after the escape, in the update above as in this
    // comparison; the folder is read back without being changed.
    EXPECT_EQ(q.FieldByName(QStringLiteral("PASTA_DESTINO_NFE")).AsString(), QStringLiteral("C:\\NFE"));
    // The port is a number in the database and is read as plain digits, with no thousands
    // separator.
    EXPECT_EQ(q.FieldByName(QStringLiteral("PORTA_NFE")).AsString(), QStringLiteral("8080"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_EMISSOR")).AsInteger(), 2);
}

} // namespace

namespace {

using ModelosEmbutido = EdocStandInTest;

// The statements of the document models, the layouts and their data, and the paper
// printing (the models' own statements are stored ones and are checked on the server).
TEST_F(ModelosEmbutido, TheirStatementsPrepareOnTheStandIn)
{
    // The static functions hand over their SQL as lists, so the checks need no form for them.
    // Statements added to these lists are covered here without a change to the test.
    QStringList consultas = TF_ImprimeDocumento::ConsultasModelos() + TF_eDoc::ConsultasImpressaoLayout() + TF_eDoc::ConsultasPreferenciasImpressao()
                         + TF_eDoc::ConsultasComprovantes();
    consultas << SqlNotaFiscalLayout() << SqlItemNotaLayout();
    {
        // This statement belongs to a component of the form, so a form is created to read it. The
        // text is copied into the list before the form goes out of scope.
        TF_LayoutNotaFiscalDetalhe detalhe(nullptr);
        consultas << detalhe.Q_Imprime_Comprovante_Retencao->SQL.Text();
        // A new template is made for the dot-matrix printer and may print to a file.
        detalhe.NewReport();
        ASSERT_NE(detalhe.CurrentReport, nullptr);
        EXPECT_EQ(detalhe.CurrentReport->PrinterName, QStringLiteral("Epson LX-300"));
        EXPECT_TRUE(detalhe.CurrentReport->AllowPrintToFile);
    }
    consultas << QStringLiteral("SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO FROM NORVA_FIS.LAYOUT_NOTA_FISCAL ORDER BY DESCRICAO");
    consultas << TF_eDocImpressaoDocumentos::ConsultaDocumentos();
    // These statements have no names, so a problem is labelled with the first 60 characters of its
    // SQL.
    QStringList problemas;
    for (const QString& sql : consultas)
        for (const QString& p : conn_->Check(sql)) problemas << sql.left(60) + QStringLiteral(": ") + p;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The designer's saves go into the transaction open when it starts (one started for it, or
// one the database already had), and that transaction is committed when the designer closes.
TEST_F(ModelosEmbutido, TheDesignersSavesAreCommittedWhenItCloses)
{
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO) VALUES (901, 'LAYOUT TESTE')"));
    // MostraDesigner gives a reference to the hook that shows the designer, so assigning to it
    // replaces the window for the whole process. The original is copied first and put back after
    // each click.
    auto& mostra = TF_LayoutNotaFiscalDetalhe::MostraDesigner();
    const auto original = mostra;
    // The first round has no open transaction, so the form must start one; the second opens one
    // beforehand, which the form must use and still commit at the end.
    for (bool jaAberta : {false, true}) {
        SCOPED_TRACE(jaAberta);
        TQuery lista(QStringLiteral("Data_Base"));
        lista.SQL.Text(QStringLiteral("SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO FROM NORVA_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = 901"));
        lista.Open();
        TF_LayoutNotaFiscalDetalhe detalhe(nullptr);
        // The form keeps a pointer to lista, which is declared before it and therefore destroyed
        // after it.
        detalhe.MainTable = &lista;
        bool emTransacao = false;
        // Stands in for the designer's window: it notes whether a transaction is open and saves as
        // a user would. It captures locals of this round by reference, so it must not stay in the
        // hook after the round ends. The update writes the description the row already has,
        // leaving both rounds the same data.
        mostra = [&](TF_LayoutNotaFiscalDetalhe&) {
            emTransacao = db_->InTransaction();
            Executa(QStringLiteral("UPDATE NORVA_FIS.LAYOUT_NOTA_FISCAL SET DESCRICAO = 'LAYOUT TESTE' WHERE ID_LAYOUT_NOTA_FISCAL = 901"));
        };
        if (jaAberta) db_->StartTransaction();
        detalhe.B_AbrirArquivo->Click();
        mostra = original;
        EXPECT_TRUE(emTransacao);
        // The transaction has to be closed even when the test opened it, which is the case of the
        // second round.
        EXPECT_FALSE(db_->InTransaction());
        // Runs only after the expectation above has failed, so that a transaction left open does
        // not carry over into the next round or the next test.
        if (db_->InTransaction()) db_->Rollback();
    }
}

// The EPEC list holds every EPEC invoice waiting for authorisation, whichever company it
// belongs to; an authorised one is left out.
TEST_F(ModelosEmbutido, TheEpecListHoldsTheWaitingInvoicesOfEveryCompany)
{
    // Each case carries its own expected result. P and R are the waiting states, placed in two
    // different companies; the authorised A is in company 1, so its absence comes from its state
    // and not from its company.
    const struct {
        int id;
        int empresa;
        const char* situacao;
        bool listada;
    } notas[] = {{870001, 1, "P", true}, {870002, 2, "R", true}, {870003, 1, "A", false}};
    // The marker %1 appears twice and one arg call fills both, so the document number equals the
    // id. The form of issue is 4 in each row; only company and state vary.
    for (const auto& n : notas)
        Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, NUMERO_DOCUMENTO) "
                               "VALUES (%1, %2, '%3', 4, %1)")
                    .arg(n.id)
                    .arg(n.empresa)
                    .arg(QString::fromLatin1(n.situacao)));
    TF_eDocContingenciaEPEC lista(nullptr);
    // The handler is called directly with its own button as the sender, which runs the search
    // without showing the form.
    lista.b_localizaClick(lista.b_localiza);
    QList<int> ids;
    for (lista.Q_Nota->First(); !lista.Q_Nota->Eof(); lista.Q_Nota->Next())
        ids << lista.Q_Nota->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
    for (const auto& n : notas) EXPECT_EQ(ids.contains(n.id), n.listada) << n.id;
}

// The layouts' invoice data on the stand-in: the total in Spanish and English words, the
// formatted values and the recipient's CNPJ with its check digit apart.
TEST_F(ModelosEmbutido, TheLayoutsInvoiceDataWritesTheTotalInWords)
{
    // Category and payment condition are null, yet the statement must return the invoice: an inner
    // join on either would lose the row. The company is 2, so the issuer's data cannot be mistaken
    // for company 1's.
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, NUMERO_DOCUMENTO, VALOR_TOTAL, "
                           "BASE_ICMS, VALOR_IVA_5, VALOR_IVA_10, CNPJ_CPF_DEST, CATEGORIA, CODIGO_CONDICAO_PAGAMENTO, SEQUENCIAL_ROMANEIO, "
                           "SEQUENCIAL_PEDIDO, MUNICIPIO_DEST, LOGRADOURO_DEST, NUMERO_DEST, VALOR_FRETE, DESPESAS_ACESSORIAS, PESO_BRUTO) "
                           "VALUES (860001, 2, 1, 321, 1234.5, 1000, 10, 20, '33666999000127', NULL, NULL, 7, 8, 'LUQUE', 'MCAL. LOPEZ', '1500', "
                           "12.5, 7.25, 1500.5)"));
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, QUANTIDADE, DESCRICAO, PESO, VALOR_UNITARIO, VALOR_TOTAL) "
                           "VALUES (860011, 860001, 3, 'COSTELA', 12.5, 10, 30)"));
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(SqlNotaFiscalLayout());
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(860001);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_TOTAL_EXTENSO")).AsString(), QStringLiteral("MIL DOSCIENTOS TREINTA Y CUATRO CON 50/100"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_TOTAL_EXTENSO_INGLES")).AsString(),
              QStringLiteral("ONE THOUSAND TWO HUNDRED THIRTY-FOUR AND 50/100"));
    // A hyphen is put before the last digit alone: 33666999000127 becomes 3366699900012-7.
    EXPECT_EQ(q.FieldByName(QStringLiteral("CNPJ_CPF_DEST")).AsString(), QStringLiteral("3366699900012-7"));
    // The two IVA columns are added: 10 at one rate and 20 at the other give 30.
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR_IVA")).AsFloat(), 30);
    // The formatted amounts carry their columns' names and are what a layout reads by them.
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_FRETE")).AsString(), QStringLiteral("12,50"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESPESAS_ACESSORIAS")).AsString(), QStringLiteral("7,25"));
    // The formatted amounts have two decimals, a comma and no thousands separator: 1500.5 reads as
    // 1500,50.
    EXPECT_EQ(q.FieldByName(QStringLiteral("PESO_BRUTO")).AsString(), QStringLiteral("1500,50"));
    // The issuer is the invoice's company: its document in digits and its address where the
    // goods leave from; the recipient's address is where they arrive.
    EXPECT_EQ(q.FieldByName(QStringLiteral("CNPJ_EMIT")).AsString(), QStringLiteral("22555888000104"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("PONTO_PARTIDA")).AsString(), QStringLiteral("AVENIDA DOS ANDRADAS, 1500 - BELO HORIZONTE"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("PONTO_CHEGADA")).AsString(), QStringLiteral("MCAL. LOPEZ, 1500 - LUQUE"));
    // The footer joins the load list 7, the order 8 and the invoice's own number 321, not its id
    // 860001.
    EXPECT_EQ(q.FieldByName(QStringLiteral("RODAPE")).AsString(), QStringLiteral("EMBARQUE No.: 7 Pedido: 8 NF: 321"));
    // Closed so that the row is read again after the update; the parameter bound above stays in
    // force for the second Open.
    q.Close();
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET NUMERO_PROTOCOLO = '135260000000001', DATA_AUTORIZACAO = TO_DATE('16/12/2026 09:15:02', "
                           "'DD/MM/YYYY HH24:MI:SS'), NUMERO_PROTOCOLO_CANCELAMENTO = '135260000000002', DATA_CANCELAMENTO = "
                           "TO_DATE('16/12/2026 10:01:00', 'DD/MM/YYYY HH24:MI:SS') WHERE ID_NOTA_FISCAL = 860001"));
    q.Open();
    // Number and date are joined by " - ", with the time to the second. The cancellation on the
    // next line has its own number and date, so a mix-up of the two pairs would be seen.
    EXPECT_EQ(q.FieldByName(QStringLiteral("PROTOCOLO")).AsString(), QStringLiteral("135260000000001 - 16/12/2026 09:15:02"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("PROTOCOLO_CANCELAMENTO")).AsString(), QStringLiteral("135260000000002 - 16/12/2026 10:01:00"));
    TQuery i(QStringLiteral("Data_Base"));
    i.SQL.Text(SqlItemNotaLayout());
    i.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(860001);
    i.Open();
    ASSERT_EQ(i.RecordCount(), 1);
    // The description starts with quantity and product. The comparison ends at the whole part of
    // the weight 12.5, leaving the format of its decimals open.
    EXPECT_TRUE(i.FieldByName(QStringLiteral("DESC_ITEM")).AsString().startsWith(QStringLiteral("3 UNID. COSTELA 12"))) << i.FieldByName(QStringLiteral("DESC_ITEM")).AsString().toStdString();
}

// The amounts in words the layouts print, through the database functions: the apocope of
// "uno" before a scale, "cien" alone, the cents as a fraction, none when there are none.
TEST_F(ModelosEmbutido, AmountsInSpanishAndEnglishWords)
{
    // The pairs mark the turning points of the rules: 21 is VEINTIUNO but 21000 is VEINTIÚN MIL;
    // 100 is CIEN but 101 is CIENTO UNO; 1000 is MIL without UN while 1000000 is UN MILLÓN.
    // 2500000.07 checks that the cents keep two digits, 07/100.
    const struct {
        double valor;
        const char* espanhol;
        const char* ingles;
    } casos[] = {
        {0, "CERO", "ZERO"},
        {1, "UNO", "ONE"},
        {16, "DIECISÉIS", "SIXTEEN"},
        {21, "VEINTIUNO", "TWENTY-ONE"},
        {100, "CIEN", "ONE HUNDRED"},
        {101, "CIENTO UNO", "ONE HUNDRED ONE"},
        {555, "QUINIENTOS CINCUENTA Y CINCO", "FIVE HUNDRED FIFTY-FIVE"},
        {1000, "MIL", "ONE THOUSAND"},
        {21000, "VEINTIÚN MIL", "TWENTY-ONE THOUSAND"},
        {31000, "TREINTA Y UN MIL", "THIRTY-ONE THOUSAND"},
        {100000, "CIEN MIL", "ONE HUNDRED THOUSAND"},
        {1000000, "UN MILLÓN", "ONE MILLION"},
        {21000001, "VEINTIÚN MILLONES UNO", "TWENTY-ONE MILLION ONE"},
        {2500000.07, "DOS MILLONES QUINIENTOS MIL CON 07/100", "TWO MILLION FIVE HUNDRED THOUSAND AND 07/100"},
        {0.5, "CERO CON 50/100", "ZERO AND 50/100"},
    };
    for (const auto& c : casos) {
        TQuery q(QStringLiteral("Data_Base"));
        // The marker :V stands twice in the statement and is bound once, so both languages get the
        // same amount.
        q.SQL.Text(QStringLiteral("SELECT NORVA.EXTENSO_ESPANHOL(:V, 1) E, NORVA.EXTENSO_INGLES(:V, 1) I FROM DUAL"));
        q.ParamByName(QStringLiteral("V")).AsFloat(c.valor);
        q.Open();
        EXPECT_EQ(q.FieldByName(QStringLiteral("E")).AsString(), QString::fromUtf8(c.espanhol)) << c.valor;
        EXPECT_EQ(q.FieldByName(QStringLiteral("I")).AsString(), QString::fromUtf8(c.ingles)) << c.valor;
    }
    // A null amount must stay null and not become CERO; NVL turns it into a visible word for the
    // comparison.
    EXPECT_EQ(Valor(QStringLiteral("SELECT NVL(NORVA.EXTENSO_ESPANHOL(NULL, 1), 'nulo') FROM DUAL")), QStringLiteral("nulo"));
}

// The documents of a subcontracted CT-e: the contract, the taker's declaration, the
// freight letter and the trip's fuelling, by kind; a subcontracted carrier that is one of
// the companies gets neither contract nor freight letter.
TEST_F(ModelosEmbutido, TheCTeDocumentsFollowTheTripAndTheTaker)
{
    // The CT-e hangs on a chain of order, trip and fuelling, and the two templates on a folder, a
    // group and the group's user. A missing link takes its document out of the list. Key 16 of
    // CLAUSULA_IN is how the statement learns which CT-es were chosen.
    for (const char* sql : {
             "INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, TIPO_CTE, FORMA_EMISSAO, NUMERO_DOCUMENTO, ID_CTE_VIAGEM_PEDIDO, "
             "TOMADOR_PAPEL, REMETENTE_ID_ENTIDADE, SUBCONTRATADO_ID_ENTIDADE) VALUES (880011, 1, 'A', 0, 1, 501, 880021, 0, 101, 201)",
             "INSERT INTO NORVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM) VALUES (880021, 880031)",
             "INSERT INTO NORVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, SUBCONTRATACAO) VALUES (880031, 1)",
             "INSERT INTO NORVA_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE) VALUES (880041, 880011)",
             "INSERT INTO NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM) VALUES (880051, 880031)",
             "INSERT INTO NORVA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, NOME_ARQUIVO, ID_GRUPO_DOCUMENTO_PASTA) "
             "VALUES (880061, 'Contrato', 'D', 'contrato.odt', 880071)",
             "INSERT INTO NORVA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, NOME_ARQUIVO, ID_GRUPO_DOCUMENTO_PASTA) "
             "VALUES (880062, 'Declaração', 'D', 'declaracao.odt', 880071)",
             "INSERT INTO NORVA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO) VALUES (880071, 880081)",
             "INSERT INTO NORVA.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (880081, 'NORVA')",
             "INSERT INTO NORVA_VEN.DOCUMENTOS_TRANSPORTADORA (CODIGO_EMPRESA, ID_ENTIDADE, ID_MODELO_DOCUMENTO) "
             "VALUES (1, 101, 880062)",
             "UPDATE NORVA_VEN.PARAMETROS SET ID_MODELO_DOCUMENTO_CONTRATO = 880061 WHERE CODIGO_EMPRESA = 1",
             "INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (16, 880011)"})
        Executa(QString::fromUtf8(sql));
    // Runs the statement afresh on each call, so the same check can follow each change to the
    // data. An entry reads kind:file, and the file part is empty for a kind without a template.
    auto documentos = [] {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Text(TF_eDocImpressaoDocumentos::ConsultaDocumentos());
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("TIPO")).AsString() + QLatin1Char(':') + q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
        return r.join(QLatin1Char(' '));
    };
    // Contract and declaration have templates, and their file name ends with "-" and the CT-e's
    // id. Fuelling and freight letter have none, so nothing follows the colon.
    EXPECT_EQ(documentos(), QStringLiteral("AB: CA: CO:contrato.odt-880011 DE:declaracao.odt-880011"));
    // The subcontracted carrier is the company's own fleet.
    Executa(QStringLiteral("UPDATE NORVA_FIS.CTE SET SUBCONTRATADO_ID_ENTIDADE = 1 WHERE ID_CTE = 880011"));
    // Entity 1 is one of the companies, so CA and CO disappear; fuelling depends on the trip and
    // the declaration on the taker, and both remain.
    EXPECT_EQ(documentos(), QStringLiteral("AB: DE:declaracao.odt-880011"));
    // A substituted CT-e asks for no declaration; a model outside the user's groups is not offered.
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, ID_CTE_SUBSTITUIDO) VALUES (880012, 1, 880011)"));
    // Back to the outside carrier 201, so that the contract, missing below, is not explained by
    // the carrier.
    Executa(QStringLiteral("UPDATE NORVA_FIS.CTE SET SUBCONTRATADO_ID_ENTIDADE = 201 WHERE ID_CTE = 880011"));
    // Both templates leave the reach of user NORVA, since their common group now belongs to
    // somebody else.
    Executa(QStringLiteral("UPDATE NORVA.GRUPO_DOCUMENTO_USUARIO SET USUARIO = 'OUTRO'"));
    // The freight letter returns with the outside carrier because it needs no template. The
    // contract stays out for its template's group, and the declaration is gone as well.
    EXPECT_EQ(documentos(), QStringLiteral("AB: CA:"));
}

// The receipts' traceability on the stand-in: the slaughter lots behind the lots shipped
// for the orders under key 13, summed per slaughter; an order the chunks put twice under
// the key counts once, and a lot without slaughter is left out.
TEST_F(ModelosEmbutido, TheReceiptsTraceabilitySumsTheShippedLotsPerSlaughter)
{
    // Lots 870021 and 870022 lead to the same slaughter 870031, and 870023 has none. Lot 870021
    // was also shipped for order 870002, which is not under key 13, so its 5 units and 50 kg must
    // not be added.
    for (const char* sql : {
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, VALOR_UNITARIO) VALUES (870011, 870001, 20)",
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, VALOR_UNITARIO) VALUES (870012, 870002, 30)",
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, QUANTIDADE, PESO) VALUES (870011, 870021, 2, 10.5)",
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, QUANTIDADE, PESO) VALUES (870011, 870022, 1, 4.5)",
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, QUANTIDADE, PESO) VALUES (870011, 870023, 1, 9)",
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, QUANTIDADE, PESO) VALUES (870012, 870021, 5, 50)",
             "INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_LOTE_ABATE) VALUES (870021, 870031)",
             "INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_LOTE_ABATE) VALUES (870022, 870031)",
             "INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA) VALUES (870023)",
             "INSERT INTO NORVA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA_ABATE, ESPECIE, SEQUENCIA_ABATE) VALUES (870031, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 'BOVINO', 7)",
             "INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (13, 870001)",
             "INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (13, 870001)"})
        Executa(QString::fromUtf8(sql));
    // The traceability statement is taken as the last of the list. The check after it stops the
    // test if the order of the list changes, before another statement is opened.
    const QString sql = TF_eDoc::ConsultasComprovantes().last();
    ASSERT_TRUE(sql.contains(QStringLiteral("LOTE_ABATE")));
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(sql);
    q.Open();
    // The two lots are merged into one row for their slaughter. A lot without one would add a
    // second row if the join let it through.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("ESPECIE")).AsString(), QStringLiteral("BOVINO"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIA_ABATE")).AsInteger(), 7);
    // 2 + 1 = 3 units. Counting the repeated order twice would give 6, and the weight and value
    // below would double in the same way.
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 3);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("PESO")).AsFloat(), 15);
    // The weight of 15 (10.5 + 4.5) times the order item's unit price of 20 gives 300; the
    // quantity plays no part in it.
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR")).AsFloat(), 300);
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), q.FieldByName(QStringLiteral("DATA_ABATE")).AsDateTime()), QStringLiteral("01/12/2026"));
}

} // namespace

// The printing preference is the row of the session user's entity: NORVA (the demo's
// user) is employee 1 of entity 77; another entity's row is not the user's.
TEST_F(NFeTxtEmbutido, ThePrintingPreferenceIsTheSessionUsersEntitysRow)
{
    // A user without a row gets a result with existe false, which is how a caller can tell that no
    // preference was recorded.
    EXPECT_FALSE(PreferenciaImpressaoEdoc().existe) << "no row";
    // The two employees get different entities, so that a row can belong to one and not to the
    // other.
    Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET ID_ENTIDADE = 77 WHERE CODIGO_FUNCIONARIO = 1"));
    Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET ID_ENTIDADE = 78 WHERE CODIGO_FUNCIONARIO = 2"));
    // The other entity's row goes in first and alone, so a lookup that took whichever row exists
    // would return it and fail the next check.
    Executa(QStringLiteral("INSERT INTO NORVA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE) "
                           "VALUES (1, 2, 'Expedicao', 78)"));
    EXPECT_FALSE(PreferenciaImpressaoEdoc().existe) << "the other user's row";
    Executa(QStringLiteral("INSERT INTO NORVA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE) "
                           "VALUES (2, 2, 'Faturamento', 77)"));
    // The preference is read again at each call, so the row inserted just before is seen. Both
    // rows hold the value 2, so it is the printer, Faturamento and not Expedicao, that tells whose
    // row was read.
    const TPreferenciaImpressaoEdoc p = PreferenciaImpressaoEdoc();
    EXPECT_TRUE(p.existe);
    EXPECT_EQ(p.utiliza, 2);
    EXPECT_EQ(p.impressora, QStringLiteral("Faturamento"));
}
