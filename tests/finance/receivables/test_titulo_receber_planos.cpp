// The receivable-titles list on the embedded database reads each title once: its joins
// (notes, containers, invoices, orders) and the subqueries it runs for every title (index
// rates, inconsistencies, boletos) find their rows through an index, never by reading a
// whole table per title. The plan is SQLite's, of the statement the list sends.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "tests/support/PlanoConsulta.h"
#include <gtest/gtest.h>

namespace {

// The tables that grow with a company's titles, notes and orders.
const QStringList kTabelasGrandes = {
    "TITULO_RECEBER", "INDICE_VALOR", "TITULO_RECEB_INCONSISTENCIA", "TITULO_RECEBER_BOLETO", "RELACIONAMENTO_TITULO_RECEBER",
    "NOTA_SAIDA", "NOTA_ENTRADA", "CONTAINER", "INVOICE", "ORDEM_VENDA", "CLIENTE", "REPRESENTANTE", "CONTA_CORRENTE", "BORDERO",
    "CEP", "CIDADE", "EMPENHO", "OBJETO_CUSTO", "EMPRESA", "EMPRESAS_PERMITIDAS"};

class PlanoListaTituloReceber : public DemoEmbutidoTest {
protected:

    // The statement of the list's search with the given status boxes ticked, as sent.
    QString Pesquisa(bool abertos, bool liquidados, bool vencidos)
    {
        TF_Titulo_Receber_Novo tela(nullptr);
        tela.cbAbertos->Checked(abertos);
        tela.cbLiquidados->Checked(liquidados);
        tela.cbVencidos->Checked(vencidos);
        tela.B_PesquisaClick(nullptr);
        const QString sql = tela.Q_Titulo_Receber.SQL.Text();
        tela.Q_Titulo_Receber.Close();
        return sql;
    }
};

} // namespace

TEST_F(PlanoListaTituloReceber, EveryStatusReadsNoTableWholeButTheTitles)
{
    const QString sql = Pesquisa(true, true, true);
    ASSERT_TRUE(sql.contains(QStringLiteral("NORVA_FIN.TITULO_RECEBER T")));
    const QStringList ruins = PlanoConsulta::Varreduras(demo.Conexao->Handle(), sql, kTabelasGrandes, {"T"});
    EXPECT_TRUE(ruins.isEmpty()) << ruins.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PlanoListaTituloReceber, OpenTitlesReadNoTableWholeButTheTitles)
{
    const QString sql = Pesquisa(true, false, false);
    ASSERT_TRUE(sql.contains(QStringLiteral("NORVA_FIN.TITULO_RECEBER T")));
    const QStringList ruins = PlanoConsulta::Varreduras(demo.Conexao->Handle(), sql, kTabelasGrandes, {"T"});
    EXPECT_TRUE(ruins.isEmpty()) << ruins.join(QLatin1Char('\n')).toStdString();
}
