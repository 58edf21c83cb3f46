// The card-payment history of an order on the embedded demo database: the operations and
// statuses in words, the reply code's meaning, the value's format and the order's rows only.
#include "orders/U_HistoricoTransacaoPagamento.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/DemoEmbutido.h"
#include "tests/support/SalvaTela.h"
#include <gtest/gtest.h>

namespace {

// Each seeded row carries its expected words beside it, so the form's query is checked row by row
// against the same array that filled the table.
TEST(HistoricoTransacaoEmbutido, TheOperationsAndStatusesInWordsWithTheReplysMeaning)
{
    // Declared before the form, so it is destroyed after it and the form has its database to the
    // end.
    DemoEmbutido demo;
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO VALUES ('00', 'Transação autorizada')"));
    struct Linha {
        // These three are pasted into the INSERT as SQL text, so strings bring their own quotes
        // and NULL stands bare.
        const char *operacao, *status, *motivo;
        const char *textoOperacao, *textoStatus, *textoMotivo;
    };
    const Linha linhas[] = {
        {"'A'", "1", "'00'", "Pré-Autorização Crédito", "Pendente", "Transação autorizada"},
        {"'C'", "2", "NULL", "Cancelamento", "Pago", ""},
        {"'P'", "3", "'99'", "Consulta Pré-Autorização", "Negado", ""},   // a code without meaning row: still listed
        {"'F'", "4", "NULL", "Consulta Faturamento", "Expirado", ""},
        {"'V'", "5", "NULL", "Captura de Valor", "Cancelado", ""},
        {"'X'", "6", "NULL", "", "Não Finalizado", ""},
        {"'A'", "7", "NULL", "Pré-Autorização Crédito", "Autorizado", ""},
        {"'A'", "8", "NULL", "Pré-Autorização Crédito", "Chargeback", ""},
        {"'A'", "NULL", "NULL", "Pré-Autorização Crédito", "Chargeback", ""},   // an empty status is a chargeback too
    };
    int n = 0;
    for (const Linha& l : linhas) {
        ++n;
        // n is both the key and the minutes added to DATA_EVENTO (n / 1440 of a day), so event
        // times rise in array order, the order the reading loop expects. The single arg(n) fills
        // both %1 marks before the other three are set.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, "
                                    "DATA, DATA_EVENTO, VALOR, STATUS, MOTIVO) VALUES (%1, 2001, %2, SYSDATE, SYSDATE + %1 / 1440, 1234.5, %3, %4)")
                         .arg(n)
                         .arg(QString::fromLatin1(l.operacao), QString::fromLatin1(l.status), QString::fromLatin1(l.motivo)));
    }
    // A row of the neighbouring order 2000: if the form did not filter by order, the count would
    // be n + 1.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA, "
                                "STATUS) VALUES (99, 2000, 'A', SYSDATE, 1)"));
    TF_HistoricoTransacaoPagamento h(nullptr);
    h.SetSequencialPedido(2001);
    EXPECT_DOUBLE_EQ(h.VSequencialPedido, 2001);
    h.Show();
    TQuery& q = *h.Q_HistoricoTransacaoPagamento;
    // ASSERT, because the loop below steps one record per array entry and means nothing with
    // another count.
    ASSERT_EQ(q.RecordCount(), n);
    q.First();
    for (const Linha& l : linhas) {
        EXPECT_EQ(q.FieldByName(QStringLiteral("OPERACAO")).AsString(), QString::fromUtf8(l.textoOperacao)) << l.status;
        EXPECT_EQ(q.FieldByName(QStringLiteral("STATUS")).AsString(), QString::fromUtf8(l.textoStatus)) << l.status;
        EXPECT_EQ(q.FieldByName(QStringLiteral("MOTIVO")).AsString(), QString::fromUtf8(l.textoMotivo)) << l.status;
        q.Next();
    }
    q.First();
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR")).DisplayText(), QStringLiteral("1.234,50"));
    EXPECT_TRUE(SalvaTela(h.Widget()->grab().toImage(), QStringLiteral("historico_transacao_pagamento.png")));

    // An order without card transactions.
    h.SetSequencialPedido(2002);
    // The form is already shown, so its show handler is called directly to load the new order; q
    // is still the same query object.
    h.FormShow(&h);
    EXPECT_TRUE(q.IsEmpty());
}

} // namespace
