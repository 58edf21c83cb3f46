// Which screen a company's documents go through, and what the dispatch leaves behind.
#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Application.h"
#include "platform/edoc/testing/EdocFake.h"
#include "support/ScriptedDatabase.h"
#include <gtest/gtest.h>

namespace {

// Runs obterGerenciadorEdoc against scripted parameter rows, one per company, and checks the
// screen it hands back. The call reads the company's row, leaves the values in the shared
// ParametrosEdoc, creates a screen and stores it in the global slot of its kind, F_eDoc or
// F_eDoc_Nativo. Tests therefore compare the returned interface with the slot, and count the
// components of Application to see who owns the screen.
const QString kSqlParametrosDispatch = QStringLiteral("FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_MAT.ESTADO ES");
// The order must match the row built in EmpresaDispatch, because values are placed by position:
// MENSAGEIRO, which decides the screen, is the thirteenth of both.
const std::vector<Col> kColunasDispatch = {"UF", "CNPJ", "ARQUIVO_SERVIDORES_HOM", "ARQUIVO_SERVIDORES_PROD",
                                           "DIRETORIO_ESQUEMAS", "DIRETORIO_TEMPLATES", "DIRETORIO_LOG",
                                           "DIRETORIO_XML_DEST", "TIPO_CERTIFICADO", "CAMINHOCERTIFICADO",
                                           "SENHACERTIFICADO", "IDENTIFICACAO_AMBIENTE_NFE", "MENSAGEIRO",
                                           "FUSO_HORARIO", "ARQUIVO_LOGO"};

// The certificate and logo paths are derived from the CNPJ, so each company's row is recognisable:
// company 5 gets "/cert/55555555000155.pfx".
void EmpresaDispatch(ScriptedDatabase& db, double empresa, const Variant& mensageiro, const char* cnpj, const char* uf)
{
    db.OnContaining(kSqlParametrosDispatch)
        .WhenParam("P_CODIGO_EMPRESA", empresa)
        .Returns(kColunasDispatch, {{uf, cnpj, "", "", "", "", "", "", "A1", QString::fromLatin1("/cert/%1.pfx").arg(cnpj),
                                     "segredo", "1", mensageiro, "-03:00", QString::fromLatin1("/logo/%1.bmp").arg(cnpj)}});
}

class EdocDispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The five values of mensageiro cover the expected letter, its lower case, an empty
        // string, a null and another letter.
        EmpresaDispatch(db_.db(), 1, "M", "11111111000111", "SP");
        EmpresaDispatch(db_.db(), 2, "m", "22222222000122", "MS");
        EmpresaDispatch(db_.db(), 3, "", "33333333000133", "GO");
        EmpresaDispatch(db_.db(), 4, Null, "44444444000144", "MT");
        EmpresaDispatch(db_.db(), 5, "N", "55555555000155", "PR");
        // Company 9 has no parameter row at all, which is a different case from a row with an
        // empty value.
        db_->OnContaining(kSqlParametrosDispatch).WhenParam("P_CODIGO_EMPRESA", 9.0).ReturnsNothing(kColunasDispatch);
    }
    ScopedScriptedDatabase db_;
    ScopedEdocFake fake_;
};

} // namespace

TEST_F(EdocDispatchTest, OnlyAnUpperCaseMGivesTheManagerScreen)
{
    struct Caso {
        double empresa;
        bool gerenciador;
    };
    // A company without a row still gets the native screen instead of an error.
    for (const Caso c : {Caso{1, true}, Caso{2, false}, Caso{3, false}, Caso{4, false}, Caso{5, false}, Caso{9, false}}) {
        SCOPED_TRACE(c.empresa);
        IImplementsEdoc* tela = nullptr;
        obterGerenciadorEdoc(0, tela, c.empresa);
        ASSERT_NE(tela, nullptr);
        if (c.gerenciador) {
            ASSERT_NE(F_eDoc.get(), nullptr);
            EXPECT_EQ(tela, static_cast<IImplementsEdoc*>(F_eDoc.get()));
            // Checking the type as well is needed because a slot may still hold a screen from an
            // earlier round, so a filled slot alone does not prove which kind was created now.
            EXPECT_EQ(dynamic_cast<TF_eDoc_Nativo*>(tela), nullptr);
        } else {
            ASSERT_NE(F_eDoc_Nativo.get(), nullptr);
            EXPECT_EQ(tela, static_cast<IImplementsEdoc*>(F_eDoc_Nativo.get()));
            EXPECT_EQ(dynamic_cast<TF_eDoc*>(tela), nullptr);
        }
    }
}

TEST_F(EdocDispatchTest, EveryCallMakesANewScreenOwnedByTheApplication)
{
    IImplementsEdoc* primeira = nullptr;
    IImplementsEdoc* segunda = nullptr;
    // Counted relative to the start, since the application may already own other components.
    const int antes = Application->ComponentCount();
    obterGerenciadorEdoc(0, primeira, 1);
    obterGerenciadorEdoc(2, segunda, 1);  // the kind does not change the choice
    ASSERT_NE(dynamic_cast<TF_eDoc*>(segunda), nullptr);
    EXPECT_NE(primeira, segunda);
    EXPECT_EQ(static_cast<IImplementsEdoc*>(F_eDoc.get()), segunda);  // the last one created
    EXPECT_EQ(Application->ComponentCount(), antes + 2);
    // Dropping the interface pointers frees nothing: the first screen still answers.
    primeira->fncSetIdentificador(QStringLiteral("teste"));
    EXPECT_EQ(dynamic_cast<TF_eDoc*>(primeira)->vIdentificador, "teste");
    delete dynamic_cast<TF_eDoc*>(segunda);
    EXPECT_EQ(F_eDoc.get(), nullptr);  // the slot forgets a freed screen
    // Deleting a screen also takes it off its owner's list, so the count drops from two above the
    // start to one.
    EXPECT_EQ(Application->ComponentCount(), antes + 1);
    delete dynamic_cast<TF_eDoc*>(primeira);
}

TEST_F(EdocDispatchTest, TheLastCompanyDispatchedWins)
{
    IImplementsEdoc* tela = nullptr;
    obterGerenciadorEdoc(0, tela, 1);
    // Companies 1 and 5 differ in every field checked below, so a value left over from the first
    // call would show.
    obterGerenciadorEdoc(0, tela, 5);
    EXPECT_EQ(ParametrosEdoc().CNPJ, "55555555000155");
    EXPECT_EQ(ParametrosEdoc().UF, "PR");
    EXPECT_EQ(ParametrosEdoc().CaminhoCertificado, "/cert/55555555000155.pfx");
    EXPECT_EQ(ParametrosEdoc().ARQUIVO_LOGO, "/logo/55555555000155.bmp");
    EXPECT_EQ(ParametrosEdoc().MENSAGEIRO, "N");
}

TEST_F(EdocDispatchTest, ADatabaseFailureCreatesNoScreen)
{
    // Drops the rules from SetUp, so that the failing rule is the only one left for the parameter
    // query.
    db_->ClearRules();
    db_->OnContaining(kSqlParametrosDispatch).Fails("ORA-00942: table or view does not exist", 942);
    IImplementsEdoc* tela = nullptr;
    const int antes = Application->ComponentCount();
    EXPECT_ANY_THROW(obterGerenciadorEdoc(0, tela, 1));
    // The failure comes before anything is created: the caller's pointer keeps its null, and
    // neither the slot nor the owner's list changes.
    EXPECT_EQ(tela, nullptr);
    EXPECT_EQ(F_eDoc.get(), nullptr);
    EXPECT_EQ(Application->ComponentCount(), antes);
}

TEST_F(EdocDispatchTest, TheNativeScreenTakesTheBillingDateAndEmptiesKey14)
{
    IImplementsEdoc* tela = nullptr;
    obterGerenciadorEdoc(0, tela, 5);
    tela->parametroControleDataFaturamento(1, QStringLiteral("10/03/2026"), 5);
    EXPECT_EQ(F_eDoc_Nativo->vDataFaturamento, "10/03/2026");
    // Load lists without invoices: nothing is shown, and key 14 is emptied all the same.
    db_->OnContaining("FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF").ReturnsNothing({Col("ID_NOTA_FISCAL", ftFloat)});
    // Zero rows deleted is a normal result here; what counts is that the statement runs with key
    // 14.
    db_->OnContaining("DELETE NORVA.CLAUSULA_IN WHERE CHAVE = :Chave").WhenParam("Chave", 14).Affects(0);
    tela->gerenciarRomaneio();
    // Being the last statement, the delete must have run after the load lists were queried.
    EXPECT_TRUE(db_->LastStatement().SQL.contains("DELETE NORVA.CLAUSULA_IN"));
}
