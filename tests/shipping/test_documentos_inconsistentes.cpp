// Documentos Inconsistentes: its statement's optional criteria and "Exibir Notas",
// which hands the load lists of its rows to the billing screen's search.
#include "shipping/U_DocumentosInconsistentes.h"
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Application.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "support/ScriptedDatabase.h"
#include <gtest/gtest.h>

namespace {

// The company list the screen opens at its creation.
inline void EmpresasRespondem(ScriptedDatabase& db)
{
    // Rows are matched by a fragment of the statement's text, so this has to be registered before
    // a form that opens the list is created; the row with code 0 is the "<Todas>" entry.
    db.OnContaining(QStringLiteral("FROM NORVA_FIS.EMPRESA E")).Returns({"CODIGO_EMPRESA", "RAZAO_SOCIAL", "CODIGO_PAIS"},
                                                                        {{1, QStringLiteral("(01) FRIGORIFICO"), 55},
                                                                         {0, QStringLiteral("<Todas>"), 55}});
}

// Linhas fills these columns by position, so a column added, removed or moved here needs the same
// change in its value list. The last two are typed as date-time explicitly.
const std::vector<Col> kColunas = {"MODELO", "ESPECIE", "SERIE", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO",
                                   "SITUACAO_NOTA", "MODO", "REENTREGA", "CODIGO_ENTIDADE_DEST",
                                   "NOME_DEST", "DATA_EMISSAO", "NOTAS_FISCAIS", "NOTAS_IMPRESSAS",
                                   {"MENOR_DATA", ftDateTime}, {"MAIOR_DATA", ftDateTime}};

// Three notes over two load lists: 77 comes twice, so a hand-over that doesn't drop duplicates
// shows up as an extra 77. Each row carries the same smallest and largest date.
ScriptRows Linhas(TDateTime menor, TDateTime maior)
{
    auto linha = [&](double nota, double romaneio) -> std::vector<Variant> {
        return {QStringLiteral("55"), QStringLiteral("NFE"), 1, nota, romaneio, QStringLiteral("Em processamento"),
                QStringLiteral("Normal"), QStringLiteral("Não"), 5, QStringLiteral("CLIENTE"), maior, 3, 1, menor, maior};
    };
    return {linha(1001, 77), linha(1002, 78), linha(1003, 77)};
}

// Keeps a live billing screen beside the scripted database, since the button under test acts on
// that screen. Unmatched statements are tolerated only while the billing screen is built,
// destroyed or searched; elsewhere a statement needs a scripted answer.
class DocumentosInconsistentes : public ::testing::Test {
protected:
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Faturamento> fat;

    void SetUp() override
    {
        db->AllowUnmatched(true);   // the billing screen's start-up is not under test here
        EmpresasRespondem(db.db());
        fat = std::make_unique<TF_Faturamento>(Application);
        db->AllowUnmatched(false);
        // Drops the start-up statements, so the log begins with what the test itself runs.
        db->ClearLog();
    }
    void TearDown() override
    {
        // The billing screen is destroyed here, while the scripted database still exists and
        // tolerates statements it has no answer for.
        db->AllowUnmatched(true);
        fat.reset();
    }
};

} // namespace

TEST_F(DocumentosInconsistentes, EveryCriterionIsANamedStretchThatCanBeSwitchedOff)
{
    TF_DocumentosInconsistentes f;
    EXPECT_EQ(f.Caption(), QStringLiteral("Documentos Inconsistentes"));
    EXPECT_EQ(f.B_Localiza->Caption(), QStringLiteral("Exibir Notas"));
    EXPECT_EQ(f.B_Localiza->Hint(), QStringLiteral("Exibir as notas inconsistentes na tela principal"));
    TQuery& q = *f.Q_DocumentosInconsistentes;
    const QString original = q.SQL.Text();
    // A criterion is delimited in the SQL by a pair of comment markers, NAME(I) and NAME(F); the
    // switching below relies on both being present.
    for (const QString& c : TF_DocumentosInconsistentes::Criterios()) {
        EXPECT_TRUE(original.contains(QStringLiteral("/*") + c + QStringLiteral("(I)*/"))) << c.toStdString();
        EXPECT_TRUE(original.contains(QStringLiteral("/*") + c + QStringLiteral("(F)*/"))) << c.toStdString();
    }
    HabilitaTrechosSQL(q, TF_DocumentosInconsistentes::Criterios(), false);
    // With every criterion off only the company is left as a parameter.
    EXPECT_TRUE(q.HasParam(QStringLiteral("CODIGO_EMPRESA")));
    EXPECT_FALSE(q.HasParam(QStringLiteral("DATA_FATURAMENTO")));
    HabilitaTrechosSQL(q, {QStringLiteral("CRITERIO-CONTINGENCIA-ANTERIORES")}, true);
    EXPECT_TRUE(q.HasParam(QStringLiteral("DATA_FATURAMENTO")));
    EXPECT_TRUE(q.SQL.Text().contains(QStringLiteral("AND n.data_saida < :data_faturamento")));
    // The neighbouring criterion must stay off, marked (R). Its name is a prefix of the one just
    // enabled, so the "(R)" directly after it is what tells the two apart.
    EXPECT_TRUE(q.SQL.Text().contains(QStringLiteral("/*CRITERIO-CONTINGENCIA(R)")));
    // Switched back on, the statement is the original again.
    HabilitaTrechosSQL(q, TF_DocumentosInconsistentes::Criterios(), true);
    EXPECT_EQ(q.SQL.Text(), original);
}

TEST_F(DocumentosInconsistentes, ExibirNotasHandsTheLoadListsToTheBillingSearch)
{
    const TDateTime menor = EncodeDate(2024, 5, 10);
    const TDateTime maior = EncodeDate(2024, 5, 13);
    db->OnContaining(QStringLiteral("NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO)")).Returns(kColunas, Linhas(menor, maior));
    // A stale hand-over of an earlier list.
    db->Table(QStringLiteral("NORVA.CLAUSULA_IN")).Insert({{QStringLiteral("CHAVE"), 99}, {QStringLiteral("NUMERO"), 5.0}});

    fat->cbPendentes->Checked(false);
    fat->cbAptosFaturar->Checked(false);
    fat->cbFaturados->Checked(false);
    fat->cbAutorizados->Checked(false);
    fat->exibindoNotasPaineis = 0;
    // What the billing screen's search finds when it runs.
    int buscas = 0;
    // These start at values the search must change: false, and -1, which differs from both 0 and
    // 1.
    bool caixasMarcadas = false;
    int exibindoNaBusca = -1;
    std::vector<Variant> chave99NaBusca;
    // Replaces the search's own handler, so no real search runs. The state is captured inside the
    // click because check boxes, flag and load lists must all be in place before the search
    // starts, not merely by the end.
    fat->B_Localiza->OnClick = [&](TObject*) {
        ++buscas;
        caixasMarcadas = fat->cbPendentes->Checked() && fat->cbAptosFaturar->Checked() && fat->cbFaturados->Checked() &&
                         fat->cbAutorizados->Checked();
        exibindoNaBusca = fat->exibindoNotasPaineis;
        chave99NaBusca = db->ClausulaIn(99);
        fat->exibindoNotasPaineis = 0;   // as an e-document action would
    };

    TF_DocumentosInconsistentes f;
    TQuery& q = *f.Q_DocumentosInconsistentes;
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(1);
    q.ParamByName(QStringLiteral("DATA_FATURAMENTO")).AsDate(maior);
    q.Open();
    // The cursor is left on the last row, load list 77, so finding 78 as well proves that the
    // button walks the whole result rather than starting at the current row.
    q.Last();
    modal.On(QStringLiteral("TF_DocumentosInconsistentes"), [&](TForm&) {
        db->AllowUnmatched(true);   // the check boxes may rerun the billing search
        f.B_Localiza->Click();
        db->AllowUnmatched(false);
        // The script supplies no result of its own, so the mrCancel expected below has to come
        // from the form.
        return mrNone;
    });
    EXPECT_EQ(f.ShowModal(), mrCancel) << "the form closes";

    EXPECT_EQ(buscas, 1);
    EXPECT_TRUE(caixasMarcadas);
    EXPECT_EQ(exibindoNaBusca, 1);
    const std::vector<Variant> esperado = {Variant(77.0), Variant(78.0)};
    EXPECT_EQ(chave99NaBusca, esperado);
    EXPECT_EQ(db->ClausulaIn(99), esperado) << "the stale row is gone, each load list once";
    // The replaced handler reset the flag to 0, so a 1 here means it is set again after the search
    // returns.
    EXPECT_EQ(fat->exibindoNotasPaineis, 1);
    // The billing period is taken from MENOR_DATA and MAIOR_DATA, here 10 to 13 May 2024.
    EXPECT_EQ(fat->DataInicial->Date(), menor);
    EXPECT_EQ(fat->DataFinal->Date(), maior);
    EXPECT_TRUE(fat->cbPendentes->Checked());
    EXPECT_TRUE(fat->cbAutorizados->Checked());
}
