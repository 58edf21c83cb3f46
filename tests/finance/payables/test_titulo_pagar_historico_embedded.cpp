// The read-only views of the payable-title detail on the embedded demo database: the
// totals of an advance by source, the purchase invoices of a livestock settlement, and the
// settlement list as the grid draws it and the history printout shows it.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/report/Viewer.h"
#include "platform/report/Report.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/finance/payables/TituloPagarEmbutido.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class HistoricoTituloPagarEmbutido : public TituloPagarEmbutido {
protected:
    // An advance title of company 1 with one cost row bearing a commitment.
    void Adiantamento(int chave, double valor, int adiantamento, const char* nota = "NULL")
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, "
                                    "NUMERO_TITULO, ORIGEM, VALOR, ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_NOTA_ENTRADA, USUARIO_CRIACAO) "
                                    "VALUES (%1, 1, 1, 9, 'AD%1', 'A', %2, %3, %4, 'NORVA')")
                         .arg(chave).arg(valor).arg(adiantamento).arg(QLatin1String(nota)));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, VALOR_ADIANTAMENTO, "
                                    "SEQUENCIAL_TITULO_PAGAR) VALUES (%1, %2, %3)").arg(adiantamento).arg(valor).arg(chave));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR, CODIGO_EMPENHO, "
                                    "ORIGEM) VALUES (%1, %1, %2, 15, 'D')").arg(chave).arg(valor));
    }
    // The detail's advance totals of a title: "valor|compensado|ressarcido|saldo", empty without rows.
    QString Totais(int chave)
    {
        TQuery& q = d().Q_Total;
        q.Close();
        q.ParamByName(QStringLiteral("Chave")).AsFloat(chave);
        q.Open();
        if (q.IsEmpty()) return QString();
        QStringList v;
        for (const char* c : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"})
            v << QString::number(q.FieldByName(QLatin1String(c)).AsFloat());
        return v.join(QLatin1Char('|'));
    }
};

} // namespace

// The statement is the server's: a scalar lesser-of-two is LEAST there, a two-argument MIN
// being an aggregate the server refuses.
TEST_F(HistoricoTituloPagarEmbutido, TheAdvanceTotalsAreWrittenInTheServersDialect)
{
    static const QRegularExpression minDeDois(QStringLiteral("\\bMIN\\s*\\([^()]*,"), QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(minDeDois.match(d().Q_Total.SQL.Text()).hasMatch()) << d().Q_Total.SQL.Text().toStdString();
    EXPECT_EQ(demo.Conexao->Check(d().Q_Total.SQL.Text()), QStringList());
}

// Each source with rows: the own invoice compensates the lesser of its total and the title's
// value; an occurrence of the company's advance type compensates what the due dates leave;
// a trip advance has no totals at all, the occurrence source included.
TEST_F(HistoricoTituloPagarEmbutido, TheAdvanceTotalsTakeEachSourceAndLeaveTripAdvancesOut)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                                "VALOR_TOTAL) VALUES (9201, 1, 1, 501, 800)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                                "VALOR_TOTAL) VALUES (9202, 2, 1, 501, 300)"));
    Adiantamento(9001, 500, 71, "9201");
    Adiantamento(9002, 500, 72, "9202");
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, OCORRENCIA_ADIANTAMENTO) VALUES (1, 3)"));
    for (int chave : {9003, 9004}) {
        Adiantamento(chave, 400, chave - 9000 + 70);
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, "
                                    "DATA, USUARIO) VALUES (%1, 3, %1, SYSDATE, 'NORVA')").arg(chave));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, VALOR, VALOR_PAGO) "
                                    "VALUES (%1, 150, 150)").arg(chave));
    }
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ADIANTAMENTO_VIAGEM (ID_ADIANTAMENTO_FORNECEDOR) VALUES (74)"));
    const std::pair<int, const char*> casos[] = {
        {9001, "500|500|0|0"},    // invoice of 800: the title's 500
        {9002, "500|300|0|200"},  // invoice of 300
        {9003, "400|400|0|0"},    // due date 150 + occurrence 400 - 150
        {9004, ""},               // a trip advance
    };
    for (const auto& [chave, esperado] : casos) EXPECT_EQ(Totais(chave), QString::fromLatin1(esperado)) << chave;
}

// Every invoice of a livestock settlement that the title pays shows the settlement's advance.
TEST_F(HistoricoTituloPagarEmbutido, EachInvoiceOfALivestockSettlementShowsTheSettlementsAdvance)
{
    for (const char* v : {"(9211, 11, 1, 501, 700)", "(9212, 12, 1, 501, 900)"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                                    "VALOR_TOTAL) VALUES ") + QLatin1String(v));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, VALOR_ADIANTAMENTO, DATA) "
                                "VALUES (31, 55, 1, 600, TO_DATE('02/03/2026', 'DD/MM/YYYY'))"));
    for (int nota : {9211, 9212})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (31, %1)").arg(nota));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO, SEQUENCIAL_TITULO_PAGAR) VALUES (31, 8400)"));
    TQuery& q = d().Q_NotaEntrada;
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat(8400);
    q.Open();
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas << q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsString() + QLatin1Char('|') +
                      q.FieldByName(QStringLiteral("ADIANTAMENTO")).AsString() + QLatin1Char('|') + q.FieldByName(QStringLiteral("ORDEM_COMPRA")).AsString();
    linhas.sort();
    EXPECT_EQ(linhas, QStringList({QStringLiteral("9211|600|55 - 02/03/2026"), QStringLiteral("9212|600|55 - 02/03/2026")}));
}

// A reversal entry is drawn in red in regular type; the printout's footer numbers its pages.
TEST_F(HistoricoTituloPagarEmbutido, AReversalIsRedAndThePrintoutNumbersItsPages)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET MOEDA_NACIONAL = 9"));
    for (const char* v : {"(61, SYSDATE - 5, 'PAG', 'D61')", "(62, SYSDATE - 1, 'EST', 'D62')"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO) "
                                    "VALUES ") + QLatin1String(v));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, DATA, USUARIO_CRIACAO, DATA_CRIACAO, "
                                "ID_MOVIMENTO_ESTORNADO, ID_MOVIMENTO_GERADO) VALUES (5, SYSDATE - 1, 'NORVA', SYSDATE - 1, 61, 62)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, MOEDA_PAGAMENTO, "
                                "VALOR_LIQUIDO, VALOR_BRUTO) VALUES (5, 8400, 9, 100, 100)"));
    AbreTitulo(8400);
    QStringList paginas;
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        TQuery& baixas = d().Q_Baixa;
        int linha = 0;
        std::vector<std::pair<int, int>> estornos;
        for (baixas.First(); !baixas.Eof(); baixas.Next(), ++linha)
            estornos.emplace_back(linha, baixas.FieldByName(QStringLiteral("ESTORNO")).AsInteger());
        EXPECT_EQ(estornos.size(), 2u);
        for (const auto& [l, estorno] : estornos) {
            const TCellStyle estilo = d().DBGrid1->CellStyle(l, 1);
            EXPECT_EQ(estilo.FontColor, estorno == 1 ? clRed : clBlack) << l;
            EXPECT_EQ(estilo.FontStyle, TFontStyles(0)) << l;
        }
        modal.On(QStringLiteral("TF_Preview"), [&](TForm& t) {
            TRpReport& rel = *static_cast<TF_Preview&>(t).ppViewer1->Report();
            rel.Prepare();
            for (const TRpPage& p : rel.Pages()) paginas << p.Texts().join(QLatin1Char(' '));
            return mrCancel;
        });
        d().b_imprimir->Click();
        f->Q_TituloPagar.Cancel();
        return mrCancel;
    });
    f->B_AlteraClick(nullptr);
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Página 1"))) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Emissão : "))) << paginas[0].toStdString();
}
