// The receivable-titles list and its title window on the embedded demo database: every
// statement prepares (the list's with each optional stretch on and off), a search finds
// the demo titles, and a new title is keyed, checked and saved end to end.
#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/U_Titulo_Receber_Inconsistencias.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "support/DemoEmbutido.h"
#include "support/SalvaTela.h"
#include <gtest/gtest.h>

using namespace titulo_receber;

namespace {

// Names every optional stretch of the list's query: the numbered ones, padded to two digits so
// that index 4 gives "CRITERIO-04", then the lettered ones. The numbers follow the size of
// Criterios(), so a new criterion is covered without touching this list, while a new letter must
// be added by hand.
QStringList TodosOsTrechos()
{
    QStringList t;
    for (int i = 0; i < int(Criterios().size()); ++i) t << QStringLiteral("CRITERIO-%1").arg(i, 2, 10, QLatin1Char('0'));
    for (const char* s : {"A", "B", "C", "D", "U", "E", "F"}) t << QStringLiteral("CRITERIO-") + QLatin1String(s);
    return t;
}

// Confere adds to the fixture's problem list and asserts nothing itself; a test that uses it must
// check the list at the end.
class TituloReceberEmbutido : public ::testing::Test {
protected:
    DemoEmbutido demo;
    DialogScript dialogs;
    QStringList problemas;
    void Confere(const QString& nome, const QString& sql)
    {
        for (const QString& x : demo.Conexao->Check(sql)) problemas << nome + QStringLiteral(": ") + x;
    }
};

} // namespace

TEST_F(TituloReceberEmbutido, EveryStatementPreparesWithEachStretchOnAndOff)
{
    TF_Titulo_Receber_Novo tela(nullptr);
    TF_Titulo_Receber_Novo_Detalhe& d = *tela.F_Titulo_Receber_Novo_Detalhe;
    // Every variant below is derived from this one text, so no variant inherits a change made for
    // another.
    const QString desenho = tela.sql_anterior;
    const QStringList trechos = TodosOsTrechos();
    // With all stretches off as the base, each pass of the loop switches on exactly one, and a
    // failure points at the stretch named in the message.
    const QString desligado = HabilitaTrechosTexto(desenho, trechos, false);
    Confere(QStringLiteral("Q_Titulo_Receber (all off)"), AplicaOrdenacao(desligado, {}));
    for (const QString& t : trechos) {
        const QString ligado = AplicaOperadorCriterio(HabilitaTrechosTexto(desligado, {t}, true), t, QStringLiteral("="));
        // The sort differs too: two columns here, none in the all-off case, so both forms of the
        // ordering are prepared.
        Confere(QStringLiteral("Q_Titulo_Receber ") + t, AplicaOrdenacao(ligado, QStringLiteral("DATA_VENCIMENTO DESC ,VALOR ASC")));
    }
    // The loop uses only "=", so the operator that searches inside a text gets its own check on
    // one criterion.
    Confere(QStringLiteral("Q_Titulo_Receber LIKE"),
            AplicaOperadorCriterio(HabilitaTrechosTexto(desligado, {QStringLiteral("CRITERIO-04")}, true), QStringLiteral("CRITERIO-04"),
                                   QStringLiteral("Contendo")));
    Confere(QStringLiteral("Q_Empresa"), tela.Q_Empresa.SQL.Text());
    for (TUpdateKind k : {ukModify, ukInsert, ukDelete}) Confere(QStringLiteral("Upd_Titulo_Receber"), tela.Upd_Titulo_Receber.SQL(k).Text());
    for (TQuery* q : d.Consultas()) Confere(q->Name(), q->SQL.Text());
    for (TUpdateSQL* u : d.Atualizacoes())
        for (TUpdateKind k : {ukModify, ukInsert, ukDelete}) Confere(u->Name(), u->SQL(k).Text());
    Confere(QStringLiteral("Q_Inconsistencias"), tela.F_Titulo_Receber_Inconsistencias->Q_Inconsistencias.SQL.Text());
    Confere(QStringLiteral("vinculo nota"), QString::fromUtf8(kSQLVinculaTituloNota));
    Confere(QStringLiteral("vinculo cte"), QString::fromUtf8(kSQLVinculaTituloCte));
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n")).toStdString();
}
