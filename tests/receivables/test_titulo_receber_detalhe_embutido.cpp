// The title window's field entry, pages and approval on the embedded demo database:
// every statement they add prepares.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/ui/testing/GTest.h"
#include "support/DemoEmbutido.h"
#include <gtest/gtest.h>

// Runs each named statement of the field entry through the connection's check and reports all
// failures together, each prefixed with the statement's name.
TEST(DetalheTituloEmbutido, EveryStatementOfTheFieldEntryPrepares)
{
    DemoEmbutido demo;
    QStringList problemas;
    for (const auto& [nome, sql] : TF_Titulo_Receber_Novo_Detalhe::InstrucoesCampos())
        for (const QString& x : demo.Conexao->Check(sql)) problemas << nome + QStringLiteral(": ") + x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n")).toStdString();
}

namespace {
// The settlement history of a title, as the window reads it.
QStringList Historico(DemoEmbutido& demo, TF_Titulo_Receber_Novo_Detalhe& d, double chave)
{
    // This is the window's own query, reused for one title after another. It is closed before the
    // key changes so that Open reads the new title, and it stays open on return, which lets the
    // caller inspect further columns.
    TQuery& q = d.Q_Baixa;
    q.Close();
    q.ParamByName(QStringLiteral("sequencial")).AsFloat(chave);
    q.Open();
    QStringList linhas;
    // Each row becomes ESPECIE|SITUACAO|VALOR|VALOR_LIQUIDO. A row with no ESPECIE therefore
    // starts with the bar, and whole amounts come out without decimals, as in
    // "BAI|Aprovação|300|290".
    for (q.First(); !q.Eof(); q.Next())
        linhas << q.FieldByName(QStringLiteral("ESPECIE")).AsString() + QLatin1Char('|') + q.FieldByName(QStringLiteral("SITUACAO")).AsString() +
                      QLatin1Char('|') + QString::number(q.FieldByName(QStringLiteral("VALOR")).AsFloat()) + QLatin1Char('|') +
                      QString::number(q.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat());
    (void)demo;
    return linhas;
}
} // namespace

TEST(DetalheTituloEmbutido, TheSettlementHistoryUnitesTheFiveSources)
{
    DemoEmbutido demo;
    DialogScript dialogs;
    // Title 8601 is settled with no receipt rows, so its history can only come from the title
    // itself. Title 8602 is covered by four parts, 100 + 200 + 300 + 300 = 900, dated five, four,
    // three and two days back, which fixes their expected order. The two RECEBIMENTO_FATURA_WF
    // rows differ in SITUACAO: the 'P' row of 300 is expected as awaiting approval, and the 'A'
    // row of 50 must not appear.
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
             "INSERT INTO NORVA_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, DATA_RECEBIMENTO, VALOR_BRUTO, VALOR_LIQUIDO)"
             " VALUES (3, 8602, SYSDATE - 3, 300, 300)",
             "INSERT INTO NORVA_GER.RECEBIMENTO_FATURA_WF (ID_RECEBIMENTO_FATURA_WF, SEQUENCIAL_TITULO_RECEBER, DATA_RECEBIMENTO, VALOR_BRUTO,"
             " VALOR_LIQUIDO, SITUACAO) VALUES (4, 8602, SYSDATE - 2, 300, 300, 'P')",
             "INSERT INTO NORVA_GER.RECEBIMENTO_FATURA_WF (ID_RECEBIMENTO_FATURA_WF, SEQUENCIAL_TITULO_RECEBER, DATA_RECEBIMENTO, VALOR_BRUTO,"
             " VALOR_LIQUIDO, SITUACAO) VALUES (5, 8602, SYSDATE - 2, 50, 50, 'A')",
         })
        demo.Executa(QString::fromLatin1(sql));
    TF_Titulo_Receber_Novo tela(nullptr);
    TF_Titulo_Receber_Novo_Detalhe& d = *tela.F_Titulo_Receber_Novo_Detalhe;
    // Settled directly: the title's own row with its value and received value.
    EXPECT_EQ(Historico(demo, d, 8601), QStringList{QStringLiteral("BAI|Aprovação|300|290")});
    // Receipt, cheque, invoice receipt and the invoice receipt still waiting, in date
    // order; a decided workflow row and the title's own settlement stay out.
    EXPECT_EQ(Historico(demo, d, 8602),
              (QStringList{QStringLiteral("|Aprovação|100|101"), QStringLiteral("PRE|Aprovação|200|200"), QStringLiteral("FAT|Aprovação|300|300"),
                           QStringLiteral("FAT|Aguardando Aprovação|300|300")}));
    // The query is still open on 8602 from the last Historico call, but at its end. First returns
    // to the oldest row, the plain receipt.
    d.Q_Baixa.First();
    // The receipt was seeded with ACRESCIMO1 2 and DESCONTO2 1, which explains its net value: 100
    // + 2 - 1 = 101.
    EXPECT_EQ(d.Q_Baixa.FieldByName(QStringLiteral("ACRESCIMOS")).AsFloat(), 2.0);
    EXPECT_EQ(d.Q_Baixa.FieldByName(QStringLiteral("DESCONTOS")).AsFloat(), 1.0);
}
