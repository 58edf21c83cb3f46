// The payable-title search on the embedded database reads each title once: its joins and
// the subqueries it runs for every title (approvals, payments, electronic payments,
// modalities, exchange contracts) find their rows through an index, never by reading a
// whole table per title. The plan is SQLite's, of the statement as the browser opens it.
#include "finance/payables/U_Titulo_Pagar_p.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "tests/support/DemoEmbutido.h"
#include "tests/support/PlanoConsulta.h"
#include <gtest/gtest.h>

namespace {

// The tables that grow with a company's titles and their payments.
const QStringList kTabelasGrandes = {
    "TITULO_PAGAR", "TITULO_PAGAR_APROVACAO", "ITEM_PAGAMENTO_ELETRONICO", "TITULO_PAGAR_MODALIDADE", "CONTRATO_CAMBIO",
    "PAGAMENTO_TITULO", "MOVIMENTO_BANCARIO", "CONTA_CORRENTE", "FORNECEDOR", "CLIENTE", "CONTA_CORRENTE_ENTIDADE",
    "ORDEM_VENDA", "ESPECIE_TITULO_USUARIO", "EMPRESA", "EMPRESAS_PERMITIDAS", "NOTA_ENTRADA_INVOICE", "INVOICE", "VENCIMENTOS_NOTA"};

QStringList TrechosDeStatus()
{
    QStringList t;
    for (const char* s : {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "A", "B", "C", "D",
                          "E", "U", "U2", "R", "F"})
        t << QStringLiteral("CRITERIO-") + QLatin1String(s);
    return t;
}

// The search as the browser opens it: every status box, the user's species.
QString PesquisaDeAbertura()
{
    const QString desligada = HabilitaTrechosTexto(TituloPagarSQL::Pesquisa().join(QLatin1Char('\n')), TrechosDeStatus(), false);
    return HabilitaTrechosTexto(desligada, {QStringLiteral("CRITERIO-U2")}, true);
}

// The lines that read a large table whole. The sales orders behind the titles (OV) are
// gathered once per opening, under the same conditions as the titles listed, and looked
// up per title through the index SQLite builds over that result: its size is the list's.
// When every title is listed, their invoices' links (NEI, VN) are read once each for it.
QStringList Varreduras(sqlite3* db, const QString& sql, const QStringList& percorridas)
{
    QStringList ruins = PlanoConsulta::Varreduras(db, sql, kTabelasGrandes, percorridas);
    ruins.removeIf([](const QString& l) { return l.startsWith(QStringLiteral("SEARCH OV USING AUTOMATIC")); });
    return ruins;
}

class PlanoPesquisaTituloPagar : public ::testing::Test {
protected:
    DemoEmbutido demo;
};

} // namespace

TEST_F(PlanoPesquisaTituloPagar, OpeningSearchReadsNoTableWholeButTheTitles)
{
    const QStringList ruins = Varreduras(demo.Conexao->Handle(), PesquisaDeAbertura(), {"T", "TP", "NEI", "VN"});
    EXPECT_TRUE(ruins.isEmpty()) << ruins.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PlanoPesquisaTituloPagar, SearchByKeyReadsOneTitle)
{
    const QString sql = HabilitaTrechosTexto(PesquisaDeAbertura(), {QStringLiteral("CRITERIO-01")}, true);
    ASSERT_TRUE(sql.contains(QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR = :CHAVE")));
    const QStringList ruins = Varreduras(demo.Conexao->Handle(), sql, {});
    EXPECT_TRUE(ruins.isEmpty()) << ruins.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PlanoPesquisaTituloPagar, SearchOfUnsettledTitlesReadsNoTableWholeButTheTitles)
{
    const QString sql = HabilitaTrechosTexto(PesquisaDeAbertura(), {QStringLiteral("CRITERIO-A")}, true);
    ASSERT_TRUE(sql.contains(QStringLiteral("T.DATA_BAIXA IS NULL")));
    const QStringList ruins = Varreduras(demo.Conexao->Handle(), sql, {"T", "TP", "NEI", "VN"});
    EXPECT_TRUE(ruins.isEmpty()) << ruins.join(QLatin1Char('\n')).toStdString();
}

// What the search reads of each title's approvals, electronic payments, modalities and
// payments is held by the index that finds them: the table itself is not opened for
// every title.
TEST_F(PlanoPesquisaTituloPagar, EachTitlesRowsAreReadFromTheIndexThatFindsThem)
{
    const QStringList linhas = PlanoConsulta::Linhas(demo.Conexao->Handle(), PesquisaDeAbertura());
    int porTitulo = 0;
    for (const QString& l : linhas) {
        for (const char* alias : {"A", "A2", "IPE", "M", "PT"}) {
            if (!l.startsWith(QStringLiteral("SEARCH %1 USING ").arg(QLatin1String(alias)))) continue;
            ++porTitulo;
            EXPECT_TRUE(l.contains(QLatin1String("COVERING INDEX"))) << l.toStdString();
        }
    }
    EXPECT_EQ(porTitulo, 14) << linhas.join(QLatin1Char('\n')).toStdString();
}
