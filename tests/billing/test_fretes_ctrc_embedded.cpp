// The freight-bill windows on the embedded stand-in: every statement prepares, and the
// main road (a bill written through the browser's update statements, listed, released
// and returned to pending) runs on the demo data.
#include "billing/U_Frete_CTRC_Nota.h"
#include "billing/U_Fretes_CTRC.h"
#include "billing/U_Fretes_CTRC_Detalhe.h"
#include "billing/U_Fretes_CTRC_Titulo.h"
#include "billing/U_GerarFrete.h"
#include "platform/core/Application.h"
#include "platform/ui/testing/GTest.h"
#include "support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {

// Fixture that checks statements against the embedded demo database without running them. Windows
// are created as locals of each test, so they are destroyed before the database and the dialog
// scripts held here.
class FretesCTRCEmbutido : public ::testing::Test {
protected:
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;

    // Asks the demo connection to check one statement and puts the query name before each error it
    // returns. An empty list means the statement prepared, so a caller can append the results of
    // many calls and still tell which query each error belongs to.
    QStringList Problemas(const QString& nome, const QString& sql)
    {
        QStringList p;
        for (const QString& e : demo.Conexao->Check(sql)) p << nome + QStringLiteral(": ") + e;
        return p;
    }
};

} // namespace

TEST_F(FretesCTRCEmbutido, EveryStatementOfTheFreightBillWindowsPreparesOnTheStandIn)
{
    // The detail and title windows are built on this one, so it is declared first and, as locals
    // go in reverse order, destroyed last.
    TF_Fretes_CTRC fretes(nullptr);
    TF_Fretes_CTRC_Detalhe detalhe(&fretes);
    TF_Fretes_CTRC_Titulo titulo(fretes, FreteCTRC::CasoTitulo{});
    TF_GerarFrete gerar(nullptr);
    QStringList problemas;
    // These point at members of the four windows above and hold only while those windows live. A
    // query added to a window is not checked until it is listed here.
    std::vector<TQuery*> consultas = {&fretes.Q_Fretes, &fretes.Q_Empresa, &fretes.Q_Parametros, &fretes.Q_PropriedadeRural,
                                      &fretes.Q_LiberaCTRC, &fretes.Q_Verifica_Coligada, &fretes.Q_Terceiros, &fretes.Q_SituacaoCTe,
                                      &fretes.Q_Liberado, &fretes.Q_Impresso, &fretes.Q_NotasTransportadas, &fretes.Q_CancelaFrete,
                                      &fretes.Q_DesfazerNota, &fretes.Q_GeraNota,
                                      &detalhe.Q_FreteCTRCNota, &detalhe.Q_NumeroCTRC, &detalhe.Q_CategoriaFrete, &detalhe.Q_PrecoFrete,
                                      &detalhe.Q_Entidade, &detalhe.Q_NaturezaOperacaoFrete, &detalhe.Q_SituacaoTributaria,
                                      &detalhe.Q_NaturezaOperacao, &detalhe.Q_Viagem, &detalhe.Q_Equipamento, &detalhe.Q_Conservacao,
                                      &detalhe.Nota->Q_EspecieNota, &detalhe.Nota->Q_ChaveAcesso,
                                      &titulo.Q_Parametro_Receber, &titulo.Q_FreteCTRC, &titulo.Q_NaturezaCarga, &titulo.Q_ContaContabil,
                                      &titulo.Q_Empenho, &titulo.Q_EmpenhoUnificado,
                                      &gerar.Q_Parametros, &gerar.Q_Peso, &gerar.Q_FretePedidoAutomatico, &gerar.Q_Transportadora,
                                      &gerar.Q_Observacao, &gerar.Q_Observacao_CTRC, &gerar.Q_Remetente, &gerar.Q_Entidade,
                                      &gerar.Q_PrecoFrete, &gerar.Q_GeraFrete};
    for (TQuery* q : consultas) problemas << Problemas(q->Name(), q->SQL.Text());
    // The list is also checked with a load-list filter added to its text. This prepares only while
    // the stored text ends where a WHERE clause can follow, so a filter or an ORDER BY placed at
    // its end would show up here.
    problemas << Problemas(QStringLiteral("Q_Fretes + romaneio"),
                           fretes.Q_Fretes.SQL.Text() + QStringLiteral("\nWHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "));
    // Each update object carries one statement per kind, so two objects and three kinds give six
    // more checks.
    for (TUpdateKind k : {ukInsert, ukModify, ukDelete}) {
        problemas << Problemas(QStringLiteral("Upd_Fretes"), fretes.Upd_Fretes.SQL(k).Text());
        problemas << Problemas(QStringLiteral("Upd_FreteCTRCNota"), detalhe.Upd_FreteCTRCNota.SQL(k).Text());
    }
    // The errors are gathered and judged once, so a single run lists every failing statement
    // instead of stopping at the first.
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}
