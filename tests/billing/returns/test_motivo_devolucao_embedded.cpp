// Return reasons on the embedded stand-in: a new reason's defaults and its save, the
// active and inactive lists, and the weight-loss box that a stored weight-loss reason
// keeps locked.
#include "billing/returns/U_MotivoDevolucao.h"
#include "billing/returns/U_MotivoDevolucaoDetalhe.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/Rotinas.h"
#include "support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "support/SalvaTela.h"
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// Seeds two sectors and three reasons before each test: 11 active and confirmable, 12 active with
// weight loss, 13 inactive. Each test then builds the list form on that data. The tests that open
// the editor do so through the list's buttons, with the modal script playing the user, so the
// lambda given to it runs inside the button's click. Editor and list share the list's query, which
// is why the lambda can key fields on that query and find them in the record being saved.
class MotivoDevolucaoEmbutido : public DemoEmbutidoTest {
protected:
    ModalScript modal;

    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO NORVA_VEN.SETOR_OCORRENCIA_DEVOLUCAO (ID_SETOR_OCORRENCIA_DEVOLUCAO, DESCRICAO) VALUES (1, 'TRANSPORTE')",
                 "INSERT INTO NORVA_VEN.SETOR_OCORRENCIA_DEVOLUCAO (ID_SETOR_OCORRENCIA_DEVOLUCAO, DESCRICAO) VALUES (2, 'COMERCIAL')",
                 "INSERT INTO NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO, CONFIRMAR_MOTIVO, ATIVO) "
                 "VALUES (11, 'AVARIA NO TRANSPORTE', 0, 1, 1)",
                 "INSERT INTO NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO, CONFIRMAR_MOTIVO, ATIVO) "
                 "VALUES (12, 'QUEBRA DE PESO NA ENTREGA', 1, 0, 1)",
                 "INSERT INTO NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO, CONFIRMAR_MOTIVO, ATIVO) "
                 "VALUES (13, 'PEDIDO EM DUPLICIDADE', 0, 0, 0)"})
            demo.Executa(QString::fromUtf8(sql));
    }
    // The editor sits in a global that the list form fills and that outlives the form, a local of
    // the test body. Clearing it here keeps one test's editor out of the next.
    void TearDown() override { F_MotivoDevolucaoDetalhe = nullptr; }

    // Walks the query from its first row and returns the codes in row order, so comparing the
    // result checks the sorting as well as the filter. It leaves the query at its end: a caller
    // that wants a row must move there again.
    QStringList Codigos(TQuery& q)
    {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) r << TextoCampo(q, QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"));
        return r;
    }
};

} // namespace

TEST_F(MotivoDevolucaoEmbutido, EveryStatementOfTheReasonsPreparesOnTheStandIn)
{
    TF_MotivoDevolucao f(nullptr);
    // Asserted rather than expected, because the editor is dereferenced below for its sector
    // query.
    ASSERT_NE(F_MotivoDevolucaoDetalhe.get(), nullptr) << "the editor is created with the list";
    QStringList problemas;
    auto confere = [&](const QString& nome, const QString& sql) {
        // Problems are gathered under the query's name and checked once at the end, so a single
        // run reports all the statements that fail to prepare.
        for (const QString& e : demo.Conexao->Check(sql)) problemas << nome + QStringLiteral(": ") + e;
    };
    confere(f.Q_MotivoDevolucao.Name(), f.Q_MotivoDevolucao.SQL.Text());
    confere(QStringLiteral("qrySetorOcorrenciaDevolucao"), F_MotivoDevolucaoDetalhe->qrySetorOcorrenciaDevolucao.SQL.Text());
    for (TUpdateKind k : {ukInsert, ukModify, ukDelete}) confere(QStringLiteral("UpdateSQL1"), f.UpdateSQL1.SQL(k).Text());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The list starts on the active reasons; "Inativo" lists only the inactive ones.
TEST_F(MotivoDevolucaoEmbutido, TheRadioGroupListsActiveOrInactiveReasons)
{
    TF_MotivoDevolucao f(nullptr);
    f.Show();
    EXPECT_EQ(f.rdgAtivos->ItemIndex(), 0);
    EXPECT_EQ(Codigos(f.Q_MotivoDevolucao), (QStringList{"11", "12"}));
    // Back to reason 11 after the walk above; its stored flags 1 and 0 must read as "Sim" for
    // confirmation and "Não" for weight loss.
    f.Q_MotivoDevolucao.First();
    EXPECT_EQ(TextoCampo(f.Q_MotivoDevolucao, QStringLiteral("DESCRICAO_CONFIRMAR")), QStringLiteral("Sim"));
    EXPECT_EQ(TextoCampo(f.Q_MotivoDevolucao, QStringLiteral("DESCRICAO_QUEBRA_PESO")), QStringLiteral("Não"));
    EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("motivo_devolucao.png")));
    f.rdgAtivos->ItemIndex(1);
    f.rdgAtivosClick(f.rdgAtivos);
    EXPECT_EQ(Codigos(f.Q_MotivoDevolucao), QStringList{"13"});
    f.rdgAtivos->ItemIndex(0);
    f.rdgAtivosClick(f.rdgAtivos);
    EXPECT_EQ(Codigos(f.Q_MotivoDevolucao), (QStringList{"11", "12"}));
}

// A new reason starts active, confirmable on receipt and without weight loss, takes
// its code from the sequence, and is stored with what the editor keyed.
TEST_F(MotivoDevolucaoEmbutido, ANewReasonStartsWithItsDefaultsAndIsStored)
{
    TF_MotivoDevolucao f(nullptr);
    f.Show();
    // Expectations inside the lambda prove nothing if the editor never opens, so this flag is
    // asserted after the click.
    bool mostrou = false;
    modal.On(QStringLiteral("TF_MotivoDevolucaoDetalhe"), [&](TForm& t) {
        mostrou = true;
        auto& d = static_cast<TF_MotivoDevolucaoDetalhe&>(t);
        TQuery& q = f.Q_MotivoDevolucao;
        // The list has already started the insert and filled the defaults by the time the editor
        // appears.
        EXPECT_EQ(q.State(), dsInsert);
        EXPECT_EQ(NumeroCampo(q, QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA")), 101.0);
        EXPECT_EQ(NumeroCampo(q, QStringLiteral("QUEBRA_PESO")), 0.0);
        EXPECT_EQ(NumeroCampo(q, QStringLiteral("CONFIRMAR_MOTIVO")), 1.0);
        EXPECT_EQ(NumeroCampo(q, QStringLiteral("ATIVO")), 1.0);
        EXPECT_FALSE(d.chkQuebraPeso->Checked());
        EXPECT_TRUE(d.chkConfirmarMotivo->Checked());
        EXPECT_TRUE(d.chkAtivo->Checked());
        EXPECT_FALSE(d.chkQuebraPeso->ReadOnly()) << "a new reason may be a weight loss";
        EXPECT_EQ(d.qrySetorOcorrenciaDevolucao.RecordCount(), 2);
        // Description and sector are keyed through the query but weight loss through its check
        // box, so the save also shows that the box writes to the same record.
        q.FieldValues(QStringLiteral("DESCRICAO"), Variant(QStringLiteral("PRODUTO VENCIDO")));
        d.chkQuebraPeso->Checked(true);
        q.FieldValues(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"), Variant(2));
        d.Show();
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("motivo_devolucao_detalhe.png")));
        d.Grava();
        return mrOk;
    });
    f.B_Novo->Click();
    ASSERT_TRUE(mostrou);
    // Read from the table, not from the form's query, to prove the row was written. In 1/1/1/2 the
    // first 1 is the ticked weight loss, the next two are untouched defaults and 2 is the chosen
    // sector.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT DESCRICAO || '/' || QUEBRA_PESO || '/' || CONFIRMAR_MOTIVO || '/' || ATIVO || '/' || "
                                          "ID_SETOR_OCORRENCIA_DEVOLUCAO FROM NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA "
                                          "WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = 101")),
              QStringList{"PRODUTO VENCIDO/1/1/1/2"});
    // Code 101 must come after 12; a list sorted on the code as text would put it first.
    EXPECT_EQ(Codigos(f.Q_MotivoDevolucao), (QStringList{"11", "12", "101"})) << "the list is read again on close";
}

// A stored weight-loss reason keeps its box locked; any other stored reason may become one.
TEST_F(MotivoDevolucaoEmbutido, AStoredWeightLossReasonKeepsItsBoxLocked)
{
    TF_MotivoDevolucao f(nullptr);
    f.Show();
    struct Caso {
        double codigo;
        bool travado;
    } casos[] = {{12, true}, {11, false}};
    // The locked reason goes first, so the second pass also shows that the lock does not carry
    // over to reason 11 while the same list stays open.
    for (const Caso& c : casos) {
        ASSERT_TRUE(f.Q_MotivoDevolucao.Locate(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), Variant(c.codigo)));
        bool mostrou = false;
        // Scripted again on each pass because the lambda holds references to this pass's flag and
        // case.
        modal.On(QStringLiteral("TF_MotivoDevolucaoDetalhe"), [&](TForm& t) {
            mostrou = true;
            EXPECT_EQ(static_cast<TF_MotivoDevolucaoDetalhe&>(t).chkQuebraPeso->ReadOnly(), c.travado) << c.codigo;
            return mrCancel;
        });
        f.B_Altera->Click();
        EXPECT_TRUE(mostrou) << c.codigo;
    }
}
