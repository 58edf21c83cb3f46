// The title window's field entry, pages and approval on the embedded demo database:
// every statement they add prepares.
#include "finance/receivables/U_GerarParcelasContasReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/ui/testing/GTest.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "support/DemoEmbutido.h"
#include "platform/ui/DBGrids.h"
#include <gtest/gtest.h>

// Runs each listed statement through the demo connection's check and collects all the problems
// before failing, so one run names every broken statement. A statement takes part only if it is in
// one of the two lists.
TEST(DetalheTituloEmbutido, EveryStatementOfTheFieldEntryPrepares)
{
    DemoEmbutido demo;
    QStringList problemas;
    // The braces hold two function pointers, and the loop compiles only while both have the same
    // type. A further list must therefore keep the same signature.
    for (auto lista : {&TF_Titulo_Receber_Novo_Detalhe::InstrucoesCampos, &TF_GerarParcelasContasReceber::Instrucoes})
        for (const auto& [nome, sql] : lista())
            for (const QString& x : demo.Conexao->Check(sql)) problemas << nome + QStringLiteral(": ") + x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n")).toStdString();
}

namespace {
// The settlement history of a title, as the window reads it.
QStringList Historico(DemoEmbutido& demo, TF_Titulo_Receber_Novo_Detalhe& d, double chave)
{
    TQuery& q = d.Q_Baixa;
    // The query must be closed before its parameter changes, so that the opening below runs it for
    // the new title.
    q.Close();
    q.ParamByName(QStringLiteral("sequencial")).AsFloat(chave);
    q.Open();
    QStringList linhas;
    // QString::number with its defaults writes at most six significant digits and no trailing
    // zeros: 300.0 becomes "300", but 1234567 would become "1.23457e+06". Keep test amounts short,
    // or the expected texts will not match.
    for (q.First(); !q.Eof(); q.Next())
        linhas << q.FieldByName(QStringLiteral("ESPECIE")).AsString() + QLatin1Char('|') + q.FieldByName(QStringLiteral("SITUACAO")).AsString() +
                      QLatin1Char('|') + QString::number(q.FieldByName(QStringLiteral("VALOR")).AsFloat()) + QLatin1Char('|') +
                      QString::number(q.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat());
    (void)demo;
    return linhas;
}
} // namespace

// Title 8601 has a settlement date and no receipts, so its own row is the history. Title 8602 also
// has a settlement date, but its receipts take the place of that row: four rows come back and none
// of them is "BAI".
TEST(DetalheTituloEmbutido, TheSettlementHistoryUnitesTheFiveSources)
{
    DemoEmbutido demo;
    DialogScript dialogs;
    // The receipts of 8602 are dated five, four, three and two days back, one day per source, so
    // the date order is unambiguous. The two workflow rows share a date and differ in situation
    // and amount: the 'P' row of 300 must appear and the 'A' row of 50 must not.
    for (const char* sql : {
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, DATA_EMISSAO,"
             " DATA_VENCIMENTO, DATA_BAIXA, VALOR_RECEBIDO, CODIGO_INDICE) VALUES (8601, 1, 101, 'B-1', 300, SYSDATE - 9, SYSDATE - 2, SYSDATE - 1, 290, 1)",
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, DATA_EMISSAO,"
             " DATA_VENCIMENTO, DATA_BAIXA, VALOR_RECEBIDO, CODIGO_INDICE) VALUES (8602, 1, 101, 'B-2', 900, SYSDATE - 9, SYSDATE - 2, SYSDATE - 1, 900, 1)",
             "INSERT INTO NORVA_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, DATA_RECEBIMENTO, VALOR_BRUTO, ACRESCIMO1,"
             " DESCONTO2, VALOR_LIQUIDO, MOEDA_RECEBIMENTO) VALUES (1, 8602, SYSDATE - 5, 100, 2, 1, 101, 1)",
             "INSERT INTO NORVA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, DATA_RECEBIMENTO, VALOR_BRUTO,"
             " VALOR_LIQUIDO) VALUES (2, 8602, SYSDATE - 4, 200, 200)",
             "INSERT INTO NORVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, NUMERO_CHEQUE, VALOR) VALUES (77, 123456, 200)",
             "INSERT INTO NORVA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (2, 77)",
             "INSERT INTO NORVA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_TITULO_RECEBER, DATA_RECEBIMENTO, VALOR_BRUTO, VALOR_LIQUIDO)"
             " VALUES (8602, SYSDATE - 3, 300, 300)",
             "INSERT INTO NORVA_GER.RECEBIMENTO_FATURA_WF (SEQUENCIAL_TITULO_RECEBER, DATA_RECEBIMENTO, VALOR_BRUTO,"
             " VALOR_LIQUIDO, SITUACAO) VALUES (8602, SYSDATE - 2, 300, 300, 'P')",
             "INSERT INTO NORVA_GER.RECEBIMENTO_FATURA_WF (SEQUENCIAL_TITULO_RECEBER, DATA_RECEBIMENTO, VALOR_BRUTO,"
             " VALOR_LIQUIDO, SITUACAO) VALUES (8602, SYSDATE - 2, 50, 50, 'A')",
         })
        demo.Executa(QString::fromLatin1(sql));
    // Created after the inserts and declared after `demo` and `dialogs`, so it is also destroyed
    // before them and never outlives the database it reads.
    TF_Titulo_Receber_Novo tela(nullptr);
    TF_Titulo_Receber_Novo_Detalhe& d = *tela.F_Titulo_Receber_Novo_Detalhe;
    // Settled directly: the title's own row with its value and received value.
    EXPECT_EQ(Historico(demo, d, 8601), QStringList{QStringLiteral("BAI|Aprovação|300|290")});
    // Receipt, cheque, invoice receipt and the invoice receipt still waiting, in date
    // order; a decided workflow row and the title's own settlement stay out.
    EXPECT_EQ(Historico(demo, d, 8602),
              (QStringList{QStringLiteral("|Aprovação|100|101"), QStringLiteral("PRE|Aprovação|200|200"), QStringLiteral("FAT|Aprovação|300|300"),
                           QStringLiteral("FAT|Aguardando Aprovação|300|300")}));
    // Back to the first row, since Historico left the cursor at the end. That row is the plain
    // receipt: 100 gross plus 2 of additions minus 1 of discount gives the 101 net seen above.
    d.Q_Baixa.First();
    EXPECT_EQ(d.Q_Baixa.FieldByName(QStringLiteral("ACRESCIMOS")).AsFloat(), 2.0);
    EXPECT_EQ(d.Q_Baixa.FieldByName(QStringLiteral("DESCONTOS")).AsFloat(), 1.0);
}

// Both invoice receipts, 31 and 32, have settlement type 1, and transaction 900 is tied to that
// type as well. Joining by type alone would give 900 to title 8601 too; only the receipt's own key
// tells them apart. The cheque finds 901 through its link to cheque 77.
TEST(DetalheTituloEmbutido, EachSettlementShowsTheTransactionOfItsOwnTitle)
{
    DemoEmbutido demo;
    DialogScript dialogs;
    // Two titles settled by invoice receipts of the same settlement type ("BANCO"); only
    // 8602's receipt went through transaction 900. The cheque of 8602 went through 901.
    for (const char* sql : {
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, DATA_EMISSAO,"
             " DATA_VENCIMENTO, CODIGO_INDICE) VALUES (8601, 1, 101, 'B-1', 300, SYSDATE - 9, SYSDATE - 2, 1)",
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, DATA_EMISSAO,"
             " DATA_VENCIMENTO, CODIGO_INDICE) VALUES (8602, 1, 101, 'B-2', 900, SYSDATE - 9, SYSDATE - 2, 1)",
             "INSERT INTO NORVA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, DATA_RECEBIMENTO, VALOR_BRUTO,"
             " VALOR_LIQUIDO, CODIGO_TIPO_BAIXA) VALUES (31, 8601, SYSDATE - 3, 300, 300, 1)",
             "INSERT INTO NORVA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, DATA_RECEBIMENTO, VALOR_BRUTO,"
             " VALOR_LIQUIDO, CODIGO_TIPO_BAIXA) VALUES (32, 8602, SYSDATE - 3, 300, 300, 1)",
             "INSERT INTO NORVA_FIN.TRANSACAO_RECEBER_PAGAR (SEQUENCIAL_RECEBIMENTO_FATURA, ID_TRANSACAO_LIQUIDACAO) VALUES (32, 900)",
             "INSERT INTO NORVA_FIN.TRANSACAO_TIPO_BAIXA (ID_TRANSACAO_LIQUIDACAO, CODIGO_TIPO_BAIXA) VALUES (900, 1)",
             "INSERT INTO NORVA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, DATA_RECEBIMENTO, VALOR_BRUTO,"
             " VALOR_LIQUIDO, CODIGO_TIPO_BAIXA) VALUES (2, 8602, SYSDATE - 4, 200, 200, 2)",
             "INSERT INTO NORVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, NUMERO_CHEQUE, VALOR) VALUES (77, 123456, 200)",
             "INSERT INTO NORVA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (2, 77)",
             "INSERT INTO NORVA_FIN.TRANSACAO_BAIXAS_EFETUADAS (ID_TRANSACAO_LIQUIDACAO, SEQUENCIAL_CHEQUE_PRE) VALUES (901, 77)",
             "INSERT INTO NORVA_FIN.TRANSACAO_TIPO_BAIXA (ID_TRANSACAO_LIQUIDACAO, CODIGO_TIPO_BAIXA) VALUES (901, 2)",
         })
        demo.Executa(QString::fromLatin1(sql));
    TF_Titulo_Receber_Novo tela(nullptr);
    TF_Titulo_Receber_Novo_Detalhe& d = *tela.F_Titulo_Receber_Novo_Detalhe;
    const auto transacoes = [&](double chave) {
        // Called only for its effect: it reopens Q_Baixa for the title. The returned lines are not
        // needed here.
        Historico(demo, d, chave);
        QStringList v;
        // The rewind is necessary, because Historico has already walked the query to its end and
        // the loop would otherwise find nothing.
        for (d.Q_Baixa.First(); !d.Q_Baixa.Eof(); d.Q_Baixa.Next())
            v << d.Q_Baixa.FieldByName(QStringLiteral("ESPECIE")).AsString() + QLatin1Char('=') +
                     d.Q_Baixa.FieldByName(QStringLiteral("ID_TRANSACAO_LIQUIDACAO")).AsString();
        return v;
    };
    // The cheque, four days back, comes before the invoice receipt, three days back.
    EXPECT_EQ(transacoes(8602), (QStringList{QStringLiteral("PRE=901"), QStringLiteral("FAT=900")}));
    // Nothing follows the equals sign because the receipt has no transaction. The row itself must
    // still be listed, so a missing transaction may not drop the settlement.
    EXPECT_EQ(transacoes(8601), QStringList{QStringLiteral("FAT=")}) << "another title's transaction is not this one's";
}

// Conversion 61 turns 8701 into 8702; conversion 62, a day later, turns 8704 and 8701 into 8703.
// Seen from 8701 the origins gather over both conversions, while the destination list follows just
// the later one.
TEST(DetalheTituloEmbutido, ATitleConvertedTwiceShowsBothOriginsAndTheLastDestinations)
{
    DemoEmbutido demo;
    DialogScript dialogs;
    for (const char* sql : {
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
             " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, CODIGO_EMPENHO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, ORIGEM, USUARIO_CRIACAO)"
             " VALUES (8701, 1, 1, 101, 'C-1', 500, SYSDATE - 3, SYSDATE + 10, 15, 8, 'DM', 'D', 'NORVA')",
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, DATA_VENCIMENTO)"
             " VALUES (8702, 1, 101, 'C-2', 200, SYSDATE + 20)",
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, DATA_VENCIMENTO)"
             " VALUES (8703, 1, 101, 'C-3', 300, SYSDATE + 30)",
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, DATA_VENCIMENTO)"
             " VALUES (8704, 1, 101, 'C-4', 150, SYSDATE + 40)",
             // The conversions as the settlement screen's conversion writes them: 8701 is an origin of
             // both, and the second also made 8701's sibling 8703.
             "INSERT INTO NORVA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE) VALUES (61, SYSDATE - 2, 101)",
             "INSERT INTO NORVA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE) VALUES (62, SYSDATE - 1, 101)",
             "INSERT INTO NORVA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM) VALUES (1, 61, 8701)",
             "INSERT INTO NORVA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (2, 61, 8702)",
             "INSERT INTO NORVA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM) VALUES (3, 62, 8704)",
             "INSERT INTO NORVA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM) VALUES (4, 62, 8701)",
             "INSERT INTO NORVA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (5, 62, 8703)",
         })
        demo.Executa(QString::fromLatin1(sql));
    TF_Titulo_Receber_Novo tela(nullptr);
    TF_Titulo_Receber_Novo_Detalhe& d = *tela.F_Titulo_Receber_Novo_Detalhe;
    TQuery& t = tela.Q_Titulo_Receber;
    // The list is reopened for this one title. Closing comes first so that the new parameters take
    // effect at the opening.
    t.Close();
    t.ParamByName(QStringLiteral("empresa")).AsFloat(0);
    t.ParamByName(QStringLiteral("chave")).AsFloat(8701);
    for (const char* p : {"aberto", "liquidado", "vencido"}) t.ParamByName(QString::fromLatin1(p)).AsString(QStringLiteral("S"));
    t.Open();
    // The tab is filled for the list's current title, so the test stops here if the title was not
    // found.
    ASSERT_EQ(t.RecordCount(), 1);
    // The page has to be active before the handler is called, because the call passes just the
    // page control and not the tab that is to be loaded.
    d.PageControl1->ActivePage(d.TabConversao);
    d.PageControl1Change(d.PageControl1);
    QStringList origens, destinos;
    for (d.Q_Origem.First(); !d.Q_Origem.Eof(); d.Q_Origem.Next()) origens << d.Q_Origem.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
    for (d.Q_Destino.First(); !d.Q_Destino.Eof(); d.Q_Destino.Next()) destinos << d.Q_Destino.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
    // Sorted because the order of the origins is not part of what is tested. C-1 appears twice,
    // once for each conversion it took part in.
    origens.sort();
    EXPECT_EQ(origens, (QStringList{QStringLiteral("C-1"), QStringLiteral("C-1"), QStringLiteral("C-4")})) << "the origins of both conversions";
    EXPECT_EQ(destinos, QStringList{QStringLiteral("C-3")}) << "the destinations of the last one only";
    // The tab's grids show them: both conversions, the three origin items, the one destination.
    EXPECT_EQ(d.DBGridConversao->RowCount(), 2);
    EXPECT_EQ(d.DBGridOrigemConversao->RowCount(), 3);
    ASSERT_EQ(d.DBGridDestinoConversao->RowCount(), 1);
    // Row and column are zero-based positions, so moving a column in the grid changes these
    // indexes; the message names the column that is meant.
    EXPECT_EQ(d.DBGridDestinoConversao->CellText(0, 2), QStringLiteral("8703")) << "Chave";
    EXPECT_EQ(d.DBGridDestinoConversao->CellText(0, 5), QStringLiteral("C-3")) << "Número Título";
    // Under each grid the sum of its values.
    EXPECT_EQ(d.lbTotalOrigemConversao->Caption(), QStringLiteral("1.150,00"));
    EXPECT_EQ(d.lbTotalDestinoConversao->Caption(), QStringLiteral("300,00"));
    // The test itself never writes to this table. Loading the tab leaves the numbers of the
    // title's conversions there under key 50, and both must be present, not just the last.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 50 ORDER BY NUMERO")),
              (QStringList{QStringLiteral("61"), QStringLiteral("62")}));
}

// The commission follows a conversion to its destinations only under a settlement type that
// hands it over (GERAR_ESTORNO_COMISSAO 2), and the title never lists itself.
TEST(DetalheTituloEmbutido, CommissionTransferListsTheDestinationsOfHandingOverConversions)
{
    DemoEmbutido demo;
    DialogScript dialogs;
    // The statements run in the order written, and the two updates must stay last. They change
    // settlement rows that this list does not insert itself, and an update that finds no row
    // changes nothing.
    for (const char* sql : {
             "INSERT INTO NORVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, GERAR_ESTORNO_COMISSAO) VALUES (71, 'CONV. COM.', 'V', 1, 2)",
             "INSERT INTO NORVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, GERAR_ESTORNO_COMISSAO) VALUES (72, 'CONV.', 'V', 1, 1)",
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
             " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, CODIGO_EMPENHO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, ORIGEM, USUARIO_CRIACAO)"
             " VALUES (8711, 1, 1, 101, 'K-1', 100, SYSDATE - 3, SYSDATE + 10, 15, 8, 'DM', 'D', 'NORVA')",
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
             " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, CODIGO_EMPENHO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, ORIGEM, USUARIO_CRIACAO)"
             " VALUES (8712, 1, 1, 101, 'K-2', 100, SYSDATE - 3, SYSDATE + 10, 15, 8, 'DM', 'D', 'NORVA')",
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, DATA_VENCIMENTO)"
             " VALUES (8713, 1, 101, 'K-3', 100, SYSDATE + 20)",
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, DATA_VENCIMENTO)"
             " VALUES (8714, 1, 101, 'K-4', 100, SYSDATE + 20)",
             "INSERT INTO NORVA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE) VALUES (81, SYSDATE, 101)",
             "INSERT INTO NORVA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE) VALUES (82, SYSDATE, 101)",
             "INSERT INTO NORVA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM) VALUES (1, 81, 8711)",
             "INSERT INTO NORVA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (2, 81, 8713)",
             "INSERT INTO NORVA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (3, 81, 8711)",
             "INSERT INTO NORVA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM) VALUES (4, 82, 8712)",
             "INSERT INTO NORVA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (5, 82, 8714)",
             // The database settled both origins with the conversion type; 8712's type keeps the commission.
             "UPDATE NORVA_FIN.RECEBIMENTO_FATURA SET CODIGO_TIPO_BAIXA = 71 WHERE SEQUENCIAL_TITULO_RECEBER = 8711",
             "UPDATE NORVA_FIN.RECEBIMENTO_FATURA SET CODIGO_TIPO_BAIXA = 72 WHERE SEQUENCIAL_TITULO_RECEBER = 8712",
         })
        demo.Executa(QString::fromLatin1(sql));
    TF_Titulo_Receber_Novo tela(nullptr);
    TF_Titulo_Receber_Novo_Detalhe& d = *tela.F_Titulo_Receber_Novo_Detalhe;
    TQuery& t = tela.Q_Titulo_Receber;
    // The expected caption holds one entry per destination, made of the title number, its key and
    // a closing carriage return. An empty text means that no title may be listed.
    const struct {
        double titulo;
        const char* lista;
    } casos[] = {{8711, "K-3, chave 8713\r"}, {8712, ""}};
    // Both titles go through the same window, so the second pass also shows that nothing of the
    // first one's list is carried over.
    for (const auto& c : casos) {
        t.Close();
        t.ParamByName(QStringLiteral("empresa")).AsFloat(0);
        t.ParamByName(QStringLiteral("chave")).AsFloat(c.titulo);
        for (const char* p : {"aberto", "liquidado", "vencido"}) t.ParamByName(QString::fromLatin1(p)).AsString(QStringLiteral("S"));
        t.Open();
        ASSERT_EQ(t.RecordCount(), 1);
        // Emptied before each pass, so that the text found afterwards belongs to this title and
        // not to the one before.
        d.lbTitulosComissao->Caption(QString());
        d.PageControl1->ActivePage(d.TabSheet8);
        d.PageControl1Change(d.PageControl1);
        EXPECT_EQ(d.lbTitulosComissao->Caption(), QString::fromLatin1(c.lista)) << c.titulo;
        // `!*c.lista` is true for the empty text, so the query must be empty exactly when no
        // caption is expected: it has rows for 8711 and none for 8712.
        EXPECT_EQ(d.Q_Comissao_Transferida.IsEmpty(), !*c.lista) << c.titulo;
    }
}

// The source is already settled and has a bank number, a settlement type and a representative. The
// instalment must take all of these over as they are; only the key, the title number and the due
// date are given anew.
TEST(DetalheTituloEmbutido, AnInstalmentCopiesItsSourceUnchanged)
{
    DemoEmbutido demo;
    demo.Executa(QStringLiteral(
        "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, DATA_EMISSAO,"
        " DATA_VENCIMENTO, DATA_BAIXA, VALOR_RECEBIDO, USUARIO_BAIXA, NUMERO_TITULO_BANCO, CODIGO_EMPENHO, ORIGEM, CODIGO_TIPO_BAIXA,"
        " CODIGO_REPRESENTANTE_BAIXA)"
        " VALUES (8801, 1, 101, '77/1', 250, SYSDATE - 3, SYSDATE + 10, SYSDATE, 250, 'NORVA', '000123', 15, 'D', 4, 7)"));
    QString bloco;
    // The statement is taken by name from the window's own list, so the test runs the real text.
    // Renaming the entry means renaming it here too.
    for (const auto& [nome, sql] : TF_GerarParcelasContasReceber::Instrucoes())
        if (nome == QLatin1String("insere parcela")) bloco = sql;
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(bloco);
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOVO")).AsFloat(8802);
    q.ParamByName(QStringLiteral("NUMERO_TITULO")).AsString(QStringLiteral("77/2"));
    // The due date goes in as day/month/year text, and the check below formats the stored date the
    // same way. A mix-up of day and month would show as 02/10 instead of 10/02.
    q.ParamByName(QStringLiteral("VENCIMENTO")).AsString(QStringLiteral("10/02/2025"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ORIGEM")).AsFloat(8801);
    q.ExecSQL();
    // The row is joined to its source because the source was settled at SYSDATE, a moment the test
    // cannot write down as a constant. DECODE answers 'mesma baixa' when the two dates are equal
    // to the second; the other columns are compared with the literal values inserted above.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT N.NUMERO_TITULO || '|' || N.VALOR || '|' || N.CODIGO_CLIENTE || '|' || N.NUMERO_TITULO_BANCO || '|' ||"
                                          " DECODE(N.DATA_BAIXA, O.DATA_BAIXA, 'mesma baixa', 'outra') || '|' || N.VALOR_RECEBIDO || '|' ||"
                                          " N.USUARIO_BAIXA || '|' || N.CODIGO_TIPO_BAIXA || '|' || N.CODIGO_REPRESENTANTE_BAIXA || '|' ||"
                                          " TO_CHAR(N.DATA_VENCIMENTO, 'DD/MM/YYYY') FROM NORVA_FIN.TITULO_RECEBER N, NORVA_FIN.TITULO_RECEBER O"
                                          " WHERE N.SEQUENCIAL_TITULO_RECEBER = 8802 AND O.SEQUENCIAL_TITULO_RECEBER = 8801")),
              QStringList{QStringLiteral("77/2|250|101|000123|mesma baixa|250|NORVA|4|7|10/02/2025")});
}

// The bordereau of a title is read with the title's current portfolio: a title whose
// portfolio is not one of its bank's has no bordereau to show.
TEST(DetalheTituloEmbutido, TheBordereauIsReadWithTheTitlesCurrentPortfolio)
{
    DemoEmbutido demo;
    DialogScript dialogs;
    // The two titles share bank 1 and bordereau 31 and differ, apart from key and number, just in
    // ID_ESPECIE_COBRANCA: 2 for 8611 and 1 for 8612. Whatever differs in the answers comes from
    // that column.
    for (const char* sql : {
             "INSERT INTO NORVA_FIN.BORDERO (SEQUENCIAL_BORDERO, DATA, CODIGO_BANCO) VALUES (31, SYSDATE, 1)",
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, DATA_EMISSAO,"
             " DATA_VENCIMENTO, CODIGO_BANCO, ID_ESPECIE_COBRANCA, SEQUENCIAL_BORDERO) VALUES (8611, 1, 101, 'BD-1', 100, SYSDATE, SYSDATE + 9, 1, 2, 31)",
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, DATA_EMISSAO,"
             " DATA_VENCIMENTO, CODIGO_BANCO, ID_ESPECIE_COBRANCA, SEQUENCIAL_BORDERO) VALUES (8612, 1, 101, 'BD-2', 100, SYSDATE, SYSDATE + 9, 1, 1, 31)",
         })
        demo.Executa(QString::fromLatin1(sql));
    TF_Titulo_Receber_Novo tela(nullptr);
    TF_Titulo_Receber_Novo_Detalhe& d = *tela.F_Titulo_Receber_Novo_Detalhe;
    // The portfolio texts expected for a title; an empty list means that the query must give no
    // row at all. The text for 8611 is not inserted by this test, it comes with the demo database.
    struct Caso {
        double titulo;
        QStringList carteiras;
    } casos[] = {{8611, {QStringLiteral("18 COBRANCA SIMPLES")}}, {8612, {}}};
    for (const Caso& c : casos) {
        TQuery& q = d.Q_Bordero;
        q.Close();
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(c.titulo);
        // The bordereau asked for is 31 in both passes, so 8612 gets no row although it does
        // belong to that bordereau.
        q.ParamByName(QStringLiteral("SEQUENCIAL")).AsFloat(31);
        q.Open();
        QStringList carteiras;
        for (q.First(); !q.Eof(); q.Next()) carteiras << q.FieldByName(QStringLiteral("CARTEIRA")).AsString();
        EXPECT_EQ(carteiras, c.carteiras) << c.titulo;
        // The loop has run to the end, where the dataset still stands on its last record, so the
        // field can be read; with no rows there is nothing to read, hence the guard. The count is
        // 2 because it covers both titles of the bordereau, including 8612, which shows no
        // bordereau of its own.
        if (!q.IsEmpty()) EXPECT_EQ(q.FieldByName(QStringLiteral("QTD_TITULOS")).AsFloat(), 2);
    }
}
