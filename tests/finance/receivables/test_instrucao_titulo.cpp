// Charging instructions on the scripted database: the title window's instruction page
// (the refresh of the list's row, the delete order and locks, the code's refusals) and
// the instructions screen's refusals and its standalone confirmation.
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/U_Instrucao_Titulo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "platform/ui/ComCtrls.h"
#include "support/SalvaTela.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/finance/receivables/TituloReceberScript.h"
#include <gtest/gtest.h>

// Despite its name the function rounds to the nearest cent: 10.345 gives 10.35, where cutting
// would give 10.34, and 0.005 gives 0.01. The comparison allows a tiny difference because most of
// these amounts have no exact binary form.
TEST(InstrucaoTitulo, TruncarGivesTheValueToTheCent)
{
    const std::pair<double, double> casos[] = {{10.345, 10.35}, {10.344, 10.34}, {10.0, 10.0}, {0.005, 0.01}, {2.999, 3.0}, {7.1, 7.1}};
    for (const auto& [valor, esperado] : casos) EXPECT_NEAR(TF_Instrucao_Titulo::Truncar(valor), esperado, 1e-9) << valor;
}

namespace {

// Opens the title list on title 501, with a value of 10, and works on the instruction list of its
// detail window. Tests change the scripted instructions and reopen the list to see the buttons and
// rules react.
class InstrucaoDoTitulo : public TituloReceberTeste {
protected:
    ModalScript modal;
    // Read each time the instruction query opens. After changing it a test has to reopen the
    // query, otherwise the window keeps the old rows.
    std::vector<std::map<QString, Variant>> instrucoes;

    void SetUp() override
    {
        script.Instala();
        db->OnDataSet(QStringLiteral("Q_Titulo_Receber")).Do([](const ExecutedStatement&) {
            const std::vector<Col> cols = TituloReceberScript::ColunasTitulo();
            std::vector<Variant> linha;
            for (const Col& c : cols)
                linha.push_back(c.Name == QLatin1String("CHAVE") || c.Name == QLatin1String("SEQUENCIAL_TITULO_RECEBER") ? Variant(501.0)
                                : c.Name == QLatin1String("VALOR")                                                          ? Variant(10.0)
                                                                                                                            : Variant(Null));
            return ScriptAnswer::MakeRows(cols, {linha});
        });
        // Replaces the empty instruction list of the common script, which works because this rule
        // is added after the installation.
        db->OnDataSet(QStringLiteral("Q_Instrucao")).Do([this](const ExecutedStatement&) {
            const std::vector<Col> cols = TituloReceberScript::ColunasInstrucao();
            ScriptRows linhas;
            for (const auto& i : instrucoes) linhas.push_back(TituloReceberScript::Linha(cols, i));
            return ScriptAnswer::MakeRows(cols, linhas);
        });
        db->OnContaining(QStringLiteral("select user \"user\" from dual")).Returns({"USER"}, {{"MARIA"}});
        tela = std::make_unique<TF_Titulo_Receber_Novo>(nullptr);
        tela->Q_Titulo_Receber.Open();
    }
    TF_Titulo_Receber_Novo_Detalhe& Detalhe() { return *tela->F_Titulo_Receber_Novo_Detalhe; }
    // The query must be closed first, since opening a dataset that is already open does nothing.
    // Reopening reads the scripted rows again and brings the buttons up to date.
    void AbreInstrucoes()
    {
        Detalhe().Q_Instrucao.Close();
        Detalhe().Q_Instrucao.Open();
    }
    // Scripts the catalogue entry of the instruction in use: whether it updates the title and
    // whether the user may use it. A later call overrides an earlier one, so a test can change the
    // rights halfway.
    void Catalogo(double atualizaTitulo, double permissao)
    {
        db->OnContaining(QStringLiteral("select campo_modificacao, descricao, atualiza_titulo"))
            .Returns({Col("CAMPO_MODIFICACAO"), Col("DESCRICAO"), Col("ATUALIZA_TITULO", ftFloat), Col("PERMISSAO_USUARIO", ftFloat)},
                     {{"V", "ABATIMENTO", atualizaTitulo, permissao}});
    }
};

// The opening words of the query that reads the title's list row again. It serves both to script
// that query and to find it in the log.
const QString kFresco = QStringLiteral("select t.*, b.nome nome_banco");

} // namespace

// The refresh has to bring database values into the list's row without updating the title. It does
// so by exchanging the modify statement for a harmless insert while the changes are applied, then
// putting the original statement back.
TEST_F(InstrucaoDoTitulo, TheRefreshCopiesTheFreshRowAndWritesOnlyTheHarmlessRow)
{
    db->OnContaining(kFresco).Returns({Col("SEQUENCIAL_TITULO_RECEBER", ftFloat), Col("VALOR", ftFloat), Col("VALOR_ATUALIZADO", ftFloat),
                                       Col("NOME_BANCO", ftString, 60)},
                                      {{501.0, 7.0, 0.0, "BANCO"}});
    // Kept for the comparison after the refresh. If the harmless statement stayed in place, the
    // next real edit of the title would not reach the title table.
    const QString altera = tela->Upd_Titulo_Receber.ModifySQL.Text();
    Detalhe().RecarregaLinhaTitulo();
    EXPECT_EQ(tela->Q_Titulo_Receber.FieldByName(QStringLiteral("VALOR")).AsFloat(), 7.0);
    EXPECT_EQ(tela->Q_Titulo_Receber.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsFloat(), 0.0);
    ASSERT_NE(db->Find(QStringLiteral("INSERT INTO norva.clausula_in(chave, numero) VALUES (43,1)")), nullptr);
    EXPECT_EQ(db->Count(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER")), 0) << "the title itself is not written";
    EXPECT_EQ(tela->Upd_Titulo_Receber.ModifySQL.Text(), altera);
    // The row is left in edit state, so code that runs after the refresh must expect an open edit.
    EXPECT_EQ(tela->Q_Titulo_Receber.State(), dsEdit);
}

TEST_F(InstrucaoDoTitulo, TheRefreshRestoresTheModifyStatementWhenItFailsAndWritesNothingForAMissingTitle)
{
    const QString altera = tela->Upd_Titulo_Receber.ModifySQL.Text();
    db->OnContaining(kFresco).Returns({Col("SEQUENCIAL_TITULO_RECEBER", ftFloat), Col("VALOR", ftFloat)}, {{501.0, 7.0}});
    // Makes the harmless insert fail, which interrupts the refresh after the modify statement was
    // exchanged.
    db->OnContaining(QStringLiteral("values (43,1)")).Fails(QStringLiteral("ORA-00001: unique constraint violated"));
    EXPECT_ANY_THROW(Detalhe().RecarregaLinhaTitulo());
    EXPECT_EQ(tela->Upd_Titulo_Receber.ModifySQL.Text(), altera) << "restored after a failure too";
    // Throws away the edit left by the failed refresh, so that the second half starts from a row
    // without pending changes.
    tela->Q_Titulo_Receber.CancelUpdates();
    db->OnContaining(kFresco).ReturnsNothing({Col("SEQUENCIAL_TITULO_RECEBER", ftFloat)});
    // The failed attempt may already be in the log, so the second half compares counts and does
    // not expect zero.
    const int antes = db->Count(QStringLiteral("VALUES (43,1)"));
    Detalhe().RecarregaLinhaTitulo();
    EXPECT_EQ(db->Count(QStringLiteral("VALUES (43,1)")), antes) << "a title that is gone writes nothing";
    EXPECT_EQ(tela->Upd_Titulo_Receber.ModifySQL.Text(), altera);
}

// A remittance number or a return number on its own is enough to block deletion, and so is a list
// opened for consultation. The button and the menu item must agree in each case.
TEST_F(InstrucaoDoTitulo, AnInstructionThatWentToTheBankCannotBeDeleted)
{
    struct Caso {
        const char* nome;
        Variant remessa, retorno;
        bool consulta, exclui;
    };
    const Caso casos[] = {
        {"new", Variant(Null), Variant(Null), false, true},
        {"in a remittance", 12.0, Variant(Null), false, false},
        {"answered by a return", Variant(Null), 3.0, false, false},
        {"list in consultation", Variant(Null), Variant(Null), true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        instrucoes = {{{QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 1.0}, {QStringLiteral("NUMERO_REMESSA"), c.remessa},
                       {QStringLiteral("SEQUENCIAL_RETORNO"), c.retorno}}};
        // Set before the list is reopened, because the buttons are worked out at that point.
        tela->consulta = c.consulta;
        AbreInstrucoes();
        EXPECT_EQ(Detalhe().b_del_instrucao->Enabled(), c.exclui);
        EXPECT_EQ(Detalhe().Exclui1->Enabled(), c.exclui);
        // Changing stays enabled in all four cases, as these locks concern deletion alone.
        EXPECT_TRUE(Detalhe().b_mod_Instrucao->Enabled());
    }
    instrucoes.clear();
    AbreInstrucoes();
    EXPECT_FALSE(Detalhe().b_del_instrucao->Enabled());
    EXPECT_FALSE(Detalhe().b_mod_Instrucao->Enabled()) << "no row, nothing to change";
}

// Two conditions on the row, approval needed and already approved ("A"), block the change when the
// configuration has payment approval switched on. With 0 the same row can still be changed.
TEST_F(InstrucaoDoTitulo, AnApprovedInstructionThatNeededApprovalIsNotChangedUnderPaymentApproval)
{
    instrucoes = {{{QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 1.0}, {QStringLiteral("NECESSITA_APROVACAO"), 1.0},
                   {QStringLiteral("SITUACAO_APROVACAO"), QStringLiteral("A")}}};
    for (double aprovacao : {0.0, 1.0}) {
        // Takes effect at the next reading of the configuration, so the list is reopened after it.
        script.config[QStringLiteral("APROVACAO_PAGAMENTO")] = aprovacao;
        AbreInstrucoes();
        EXPECT_EQ(Detalhe().b_mod_Instrucao->Enabled(), aprovacao == 0) << aprovacao;
    }
}

// Instruction 1 dates from 1 December and instruction 2 from 10 December. While the newer one
// exists the older cannot be deleted, because each of them changed the title and has to be undone
// in reverse order.
TEST_F(InstrucaoDoTitulo, TitleUpdatingInstructionsAreDeletedLastInFirstOut)
{
    const TDateTime antiga = EncodeDate(2026, 12, 1), nova = EncodeDate(2026, 12, 10);
    instrucoes = {{{QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 1.0}, {QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), 9.0},
                   {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 501.0}, {QStringLiteral("DATA_CRIACAO"), antiga}},
                  {{QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 2.0}, {QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), 9.0},
                   {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 501.0}, {QStringLiteral("DATA_CRIACAO"), nova}}};
    Catalogo(1, 1);
    // The latest creation date is that of instruction 2. It differs from the date of instruction
    // 1, which is refused, and equals that of instruction 2, which is accepted.
    db->OnContaining(QStringLiteral("select max(it.data_criacao) ultima")).Returns({Col("ULTIMA", ftDateTime)}, {{nova}});
    db->OnContaining(QStringLiteral("select permite_excluir_instrucoes")).Returns({Col("PERMITE_EXCLUIR_INSTRUCOES", ftFloat)}, {{1.0}});
    // The refresh inside the delete finds no title and so writes nothing, but its query is still
    // logged, which is what the last check looks for.
    db->OnContaining(kFresco).ReturnsNothing({Col("SEQUENCIAL_TITULO_RECEBER", ftFloat)});
    AbreInstrucoes();
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    d.Q_Instrucao.First();   // the older one
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    dialogs.ExpectContaining(QStringLiteral("Exclusão Não Permitida!"));
    EXPECT_THROW(d.b_del_instrucao->Click(), EAbort);
    EXPECT_EQ(db->Count(QStringLiteral("DELETE FROM NORVA_FIN.INSTRUCAO_TITULO")), 0);
    // Clears whatever the refused deletion left in the cache, so that both rows are there again
    // and Last stops on instruction 2.
    d.Q_Instrucao.CancelUpdates();
    d.Q_Instrucao.Last();    // the newest goes first
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    d.b_del_instrucao->Click();
    const ExecutedStatement* apaga = db->Find(QStringLiteral("DELETE FROM NORVA_FIN.INSTRUCAO_TITULO"));
    ASSERT_NE(apaga, nullptr);
    // The OLD_ parameter carries the key the row had when it was read, and this is how the
    // deletion finds its row.
    EXPECT_EQ(apaga->Param(QStringLiteral("OLD_SEQUENCIAL_INSTRUCAO_RECEBER")), Variant(2.0));
    EXPECT_TRUE(apaga->Committed());
    EXPECT_NE(db->Find(kFresco), nullptr) << "the list's row is read again inside the delete";
}

// The user's general right is tested before the permission on the instruction itself, so the first
// refusal needs no catalogue entry. Both come before the question about deleting, and for that
// reason no question is queued here.
TEST_F(InstrucaoDoTitulo, DeletingNeedsTheUsersRightAndTheInstructionsPermission)
{
    instrucoes = {{{QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 1.0}, {QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), 9.0}}};
    AbreInstrucoes();
    db->OnContaining(QStringLiteral("select permite_excluir_instrucoes")).Returns({Col("PERMITE_EXCLUIR_INSTRUCOES", ftFloat)}, {{0.0}});
    dialogs.Expect(QStringLiteral("Usuário não possui permissão para excluir a Instrução !"));
    EXPECT_THROW(Detalhe().b_del_instrucao->Click(), EAbort);
    // Added after the rule that answered 0, so from here on the general right is granted and the
    // next check is reached.
    db->OnContaining(QStringLiteral("select permite_excluir_instrucoes")).Returns({Col("PERMITE_EXCLUIR_INSTRUCOES", ftFloat)}, {{1.0}});
    Catalogo(0, 0);
    dialogs.Expect(QStringLiteral("Operação não permitida! Usuário: \"MARIA\", não tem permissão na instrução de cobrança.  Por favor, verifique!"));
    EXPECT_THROW(Detalhe().b_del_instrucao->Click(), EAbort);
    EXPECT_EQ(db->Count(QStringLiteral("DELETE FROM NORVA_FIN.INSTRUCAO_TITULO")), 0);
}

// The code is checked when its field is left. An answer without a row means an invalid code, and a
// row whose last column is 0 means the user lacks permission; both abort and keep the new row open
// for another attempt.
TEST_F(InstrucaoDoTitulo, TheEditorRefusesAnInvalidOrForbiddenCodeAndFixesAComplementOfTypeV)
{
    AbreInstrucoes();
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    TF_Titulo_Receber_Novo_Detalhe_Instrucao& e = *d.F_Titulo_Receber_Novo_Detalhe_Instrucao;
    db->OnContaining(QStringLiteral("select norva_fin.sq_instrucao_titulo.nextval")).Returns({Col("SEQUENCIAL", ftFloat)}, {{41.0}});
    d.Q_Instrucao.Append();
    // The window must be visible for this, as a hidden control cannot take the focus.
    e.Show();   // the refusals give the focus back to the code
    struct Caso {
        std::vector<std::vector<Variant>> linha;
        const char* mensagem;
    };
    const std::vector<Col> cols{Col("TIPO_COMPLEMENTO"), Col("DESCRICAO"), Col("TEM_COMPLEMENTO", ftFloat), Col("PERMISSAO_USUARIO", ftFloat)};
    const Caso casos[] = {
        {{}, "A instrução de cobrança informada não é válida."},   // unknown, or not visible for receivable titles
        {{{"C", "PROTESTO", 1.0, 0.0}},
         "Operação não permitida! Usuário: \"MARIA\", não tem permissão na instrução de cobrança: \"PROTESTO\".  Por favor, verifique"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Each pass adds a newer rule for the same query, so the answer of the previous case no
        // longer counts.
        db->OnContaining(QStringLiteral("and visivel_titulo_receber = 1")).Returns(cols, c.linha);
        d.Q_Instrucao.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).AsFloat(5);
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        // The exit handler is called directly, which gives the check without depending on real
        // focus changes.
        EXPECT_THROW(e.DBEdit1Exit(e.DBEdit1), EAbort);
    }
    db->OnContaining(QStringLiteral("and visivel_titulo_receber = 1")).Returns(cols, {{"V", "BAIXAR", 1.0, 1.0}});
    e.DBEdit1Exit(e.DBEdit1);
    // For type V the editor fills in "." by itself and locks the field, so the complement is not
    // left empty even though the user cannot type one.
    EXPECT_EQ(d.Q_Instrucao.FieldByName(QStringLiteral("COMPLEMENTO")).AsString(), QStringLiteral("."));
    EXPECT_TRUE(e.DBEdit2->ReadOnly()) << "type V takes no typed complement";
    EXPECT_EQ(d.Q_Instrucao.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("BAIXAR"));
    // The key comes from the sequence scripted above as 41 and the user name from the session
    // query. The test types neither of them.
    EXPECT_EQ(d.Q_Instrucao.FieldByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER")).AsFloat(), 41.0);
    EXPECT_EQ(d.Q_Instrucao.FieldByName(QStringLiteral("USERNAME")).AsString(), QStringLiteral("MARIA"));
    // Drops the new row before the window is hidden, so no half-filled instruction is posted.
    d.Q_Instrucao.Cancel();
    e.Hide();
}

// Each step removes the cause of the previous refusal and meets the next one: no code, then an
// instruction that changes the species, then one that came from a return. A refused Post leaves
// the row in insert state, which lets the same row go through all three.
TEST_F(InstrucaoDoTitulo, TheSaveChecksComeInTheirOrder)
{
    AbreInstrucoes();
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    db->OnContaining(QStringLiteral("select norva_fin.sq_instrucao_titulo.nextval")).Returns({Col("SEQUENCIAL", ftFloat)}, {{41.0}});
    d.Q_Instrucao.Append();
    d.F_Titulo_Receber_Novo_Detalhe_Instrucao->Show();
    dialogs.Expect(QStringLiteral("É necessário informar uma instrução de cobrança! Por Favor verifique! ."));
    EXPECT_THROW(d.Q_Instrucao.Post(), EAbort);
    d.Q_Instrucao.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).AsFloat(9);
    db->OnContaining(QStringLiteral("select campo_modificacao, descricao, atualiza_titulo"))
        .Returns({Col("CAMPO_MODIFICACAO"), Col("DESCRICAO"), Col("ATUALIZA_TITULO", ftFloat), Col("PERMISSAO_USUARIO", ftFloat)},
                 {{"I", "ALTERA ESPECIE", 0.0, 1.0}});
    dialogs.ExpectContaining(QStringLiteral("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada"));
    EXPECT_THROW(d.Q_Instrucao.Post(), EAbort);
    // Changes the catalogue entry from field "I" to "V", so that the species rule no longer
    // applies and the check on the occurrence number is reached.
    Catalogo(0, 1);
    d.Q_Instrucao.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).AsFloat(3);
    dialogs.ExpectContaining(QStringLiteral("Esta instrução foi gerada através da uma devolução financeira"));
    EXPECT_THROW(d.Q_Instrucao.Post(), EAbort);
    d.Q_Instrucao.Cancel();
    d.F_Titulo_Receber_Novo_Detalhe_Instrucao->Hide();
}

// ---- the instructions screen ------------------------------------------------------------

namespace {
// Fixture of the separate instructions screen, which does not use the common title script and
// scripts its own queries. Two open titles, 701 and 702, are available for selection.
class TelaInstrucoes : public ::testing::Test {
protected:
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    ModalScript modal;
    // Declared last and so destroyed first, while the scripted database and the dialog scripts are
    // still alive.
    std::unique_ptr<TF_Instrucao_Titulo> tela;

    void SetUp() override
    {
        db->OnDataSet(QStringLiteral("Q_Empresa")).Returns({Col("CODIGO_EMPRESA", ftFloat), Col("RAZAO_SOCIAL", ftString, 60)}, {{0.0, "<Todas>"}});
        db->OnDataSet(QStringLiteral("Q_Titulo"))
            .Returns({Col("Chave", ftFloat), Col("Numero", ftString, 30), Col("Codigo Empresa", ftFloat), Col("Especie", ftString, 5),
                      Col("Favorecido", ftString, 60), Col("Vencimento", ftDateTime), Col("Valor", ftFloat), Col("ABATIMENTO", ftFloat),
                      Col("NUMERO_TITULO_BANCO", ftString, 30), Col("VALOR_ABERTO", ftFloat)},
                     {{701.0, "T-1", 1.0, "DM", "CLIENTE", EncodeDate(2027, 1, 5), 100.0, 0.0, "01", 100.0},
                      {702.0, "T-2", 1.0, "DM", "CLIENTE", EncodeDate(2027, 1, 9), 200.0, 0.0, "02", 200.0}});
        // The configured instruction is null, so a test has to type the code itself.
        db->OnDataSet(QStringLiteral("Q_Parametros")).Returns({Col("CODIGO_INSTRUCAO_COBRANCA", ftFloat)}, {{Variant(Null)}});
        db->OnContaining(QStringLiteral("select user \"user\" from dual")).Returns({"USER"}, {{"MARIA"}});
        db->OnContaining(QStringLiteral("norva.pkg_norva.get_empresa")).Returns({Col("EMPRESA", ftFloat)}, {{1.0}});
        // The screen is reached through its global pointer as well. The smart pointer takes over
        // the same object on the next line and is its owner; the global must not be deleted.
        F_Instrucao_Titulo = new TF_Instrucao_Titulo(nullptr);
        tela.reset(F_Instrucao_Titulo);
        tela->Show();
    }
    // Scripts the look-up of the typed instruction. An empty list means that the code does not
    // exist; otherwise the values follow the order of the columns, with the user's permission
    // last.
    void Instrucao(std::vector<Variant> linha)
    {
        db->OnContaining(QStringLiteral("select campo_modificacao, descricao, gera_remessa"))
            .Returns({Col("CAMPO_MODIFICACAO"), Col("DESCRICAO"), Col("GERA_REMESSA", ftFloat), Col("TIPO_COMPLEMENTO"),
                      Col("COMPLEMENTO", ftFloat), Col("PERMISSAO_USUARIO", ftFloat)},
                     linha.empty() ? ScriptRows{} : ScriptRows{linha});
    }
};
} // namespace

TEST_F(TelaInstrucoes, AnUnknownOrForbiddenInstructionIsRefusedAndNothingIsListed)
{
    tela->edInstrucao->Text(QStringLiteral("77"));
    Instrucao({});
    dialogs.Expect(QStringLiteral("Instrução cobrança inválida !"));
    EXPECT_THROW(tela->b_adiciona->Click(), EAbort);
    Instrucao({"A", "PROTESTO", 1.0, "C", 1.0, 0.0});
    dialogs.Expect(QStringLiteral("Operação não permitida! Usuário: \"MARIA\", não tem permissão na instrução de cobrança: \"PROTESTO\".  Por favor, verifique"));
    // Leaving the field and pressing the add button each make the check, so a forbidden code is
    // refused even if the user goes straight to the button. The message is queued once for each.
    EXPECT_THROW(tela->edInstrucaoExit(tela->edInstrucao), EAbort);
    dialogs.Expect(QStringLiteral("Operação não permitida! Usuário: \"MARIA\", não tem permissão na instrução de cobrança: \"PROTESTO\".  Por favor, verifique"));
    EXPECT_THROW(tela->b_adiciona->Click(), EAbort);
    // After the refusals the list is still empty, and confirming and removing therefore stay
    // disabled.
    EXPECT_TRUE(tela->Q_Instrucao.IsEmpty());
    EXPECT_FALSE(tela->b_confirmar->Enabled());
    EXPECT_FALSE(tela->b_remove->Enabled());
}

// Two titles are added with one instruction and confirmed together. The first insert succeeds and
// the second fails, which shows that both belong to a single transaction and that the user's list
// survives for another try.
TEST_F(TelaInstrucoes, AFailingInsertRollsTheWholeConfirmationBackAndKeepsTheList)
{
    Instrucao({"A", "ABATIMENTO", 1.0, "C", 1.0, 1.0});
    tela->edInstrucao->Text(QStringLiteral("9"));
    tela->edInstrucaoExit(tela->edInstrucao);
    // Plays the user in the window that asks for the complement: types the text and presses OK.
    // The handler itself returns mrNone, since the window's own button was used to finish it.
    modal.On(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [](TForm& f) {
        static_cast<TF_Instrucao_Titulo_Detalhe&>(f).DBEdit2->Text(QStringLiteral("VER"));
        static_cast<TF_Instrucao_Titulo_Detalhe&>(f).B_OK->Click();
        return mrNone;
    });
    db->OnContaining(QStringLiteral("select tipo_complemento from norva_fin.instrucao_cobranca")).Returns({"TIPO_COMPLEMENTO"}, {{"C"}});
    // Selecting comes before adding, as the add button works on the titles that are marked. Both
    // scripted titles end up in the list.
    tela->b_selecionar->Click();
    tela->b_adiciona->Click();
    ASSERT_EQ(tela->Q_Instrucao.RecordCount(), 2);
    EXPECT_TRUE(tela->b_confirmar->Enabled());
    db->OnContaining(QStringLiteral("nextval")).Returns({Col("SEQUENCIAL", ftFloat)}, {{51.0}});
    // The answers are used in turn: the first insert affects one row, the next raises the error.
    db->OnContaining(QStringLiteral("insert into norva_fin.instrucao_titulo")).Affects(1).Then().Fails(QStringLiteral("ORA-02291: integrity constraint"));
    EXPECT_ANY_THROW(tela->b_confirmarClick(nullptr));
    const auto inseridas = db->FindAll(QStringLiteral("INSERT INTO NORVA_FIN.INSTRUCAO_TITULO"));
    // Both attempts are in the log, including the one that failed. The test stops here if there
    // are fewer, because the lines below use the first by index.
    ASSERT_EQ(inseridas.size(), 2u);
    EXPECT_TRUE(inseridas[0]->RolledBack()) << "the first row goes with the failing second";
    EXPECT_EQ(inseridas[0]->Param(QStringLiteral("complemento")), Variant(QStringLiteral("VER")));
    EXPECT_TRUE(inseridas[0]->Param(QStringLiteral("conta")).IsNull()) << "no account: null";
    EXPECT_EQ(tela->Q_Instrucao.RecordCount(), 2) << "the list stays, to confirm again";
    // An open transaction left behind would take in whatever the user does next, so the failure
    // has to close it.
    EXPECT_FALSE(db.Database().InTransaction());
}

// Follows an instruction from the add button to the commit: the editor is filled in, the
// instruction is inserted and the title's list row is read again. Both writes must be committed.
TEST_F(InstrucaoDoTitulo, AnAddedInstructionIsSavedWithTheListRowRefreshInOneTransaction)
{
    AbreInstrucoes();
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    db->OnContaining(QStringLiteral("select norva_fin.sq_instrucao_titulo.nextval")).Returns({Col("SEQUENCIAL", ftFloat)}, {{41.0}});
    db->OnContaining(QStringLiteral("and visivel_titulo_receber = 1"))
        .Returns({Col("TIPO_COMPLEMENTO"), Col("DESCRICAO"), Col("TEM_COMPLEMENTO", ftFloat), Col("PERMISSAO_USUARIO", ftFloat)},
                 {{"C", "ABATIMENTO", 1.0, 1.0}});
    // The instruction updates the title, and this is what makes the save refresh the list's row.
    Catalogo(1, 1);
    // The instruction brings the title's updated value to 0.
    db->OnContaining(kFresco).Returns({Col("SEQUENCIAL_TITULO_RECEBER", ftFloat), Col("VALOR_ATUALIZADO", ftFloat)}, {{501.0, 0.0}});
    // The handler is registered before the add button is pressed, because the editor opens as a
    // modal window and the click does not return until it closes.
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Instrucao"), [&](TForm& f) {
        auto& e = static_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(f);
        EXPECT_TRUE(e.DBEdit1->Enabled()) << "a new instruction takes its code";
        e.DBEdit1->SetFocus();
        SendText(e.DBEdit1, QStringLiteral("9"));
        // Moving the focus away from the code runs the check of the code, so the complement is
        // typed after the instruction has been accepted.
        e.DBEdit2->SetFocus();
        SendText(e.DBEdit2, QStringLiteral("ABATER 10"));
        EXPECT_TRUE(SalvaTela(e.Widget()->grab().toImage(), QStringLiteral("titulo_receber_instrucao_editor.png")));
        e.B_Grava->Click();
        return mrNone;
    });
    d.b_add_instrucaoClick(nullptr);
    const ExecutedStatement* grava = db->Find(QStringLiteral("INSERT INTO NORVA_FIN.INSTRUCAO_TITULO"));
    ASSERT_NE(grava, nullptr);
    EXPECT_EQ(grava->Param(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")), Variant(9.0));
    EXPECT_EQ(grava->Param(QStringLiteral("COMPLEMENTO")), Variant(QStringLiteral("ABATER 10")));
    EXPECT_EQ(grava->Param(QStringLiteral("USERNAME")), Variant(QStringLiteral("MARIA")));
    EXPECT_TRUE(grava->Committed());
    const ExecutedStatement* linha = db->Find(QStringLiteral("VALUES (43,1)"));
    ASSERT_NE(linha, nullptr) << "the list's row was refreshed inside the save";
    EXPECT_TRUE(linha->Committed());
    // The refreshed row has an updated value of 0, meaning that nothing is left to receive, and
    // the window notes this for the list.
    EXPECT_EQ(d.gerou_abatimento_integral, 1) << "the list searches again when the window closes";
    EXPECT_EQ(tela->Q_Titulo_Receber.State(), dsEdit);
}

// The limit lies between 500 and 501: the first still shows no scroll bar and the second gets a
// vertical one. With no text the viewer does not open at all.
TEST_F(InstrucaoDoTitulo, TheObservationViewerScrollsAboveFiveHundredCharacters)
{
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    for (int tamanho : {0, 500, 501}) {
        SCOPED_TRACE(tamanho);
        instrucoes = {{{QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 1.0}, {QStringLiteral("DESCRICAO"), QStringLiteral("ABATIMENTO")},
                       {QStringLiteral("OBSERVACAO"), QString(tamanho, QLatin1Char('x'))},
                       {QStringLiteral("OBSERVACAO_MOSTRAR"), QString(std::min(tamanho, 250), QLatin1Char('x'))},
                       {QStringLiteral("DATA"), EncodeDate(2026, 12, 1)}, {QStringLiteral("USERNAME"), QStringLiteral("MARIA")},
                       {QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), 9.0}, {QStringLiteral("COMPLEMENTO"), QStringLiteral("10")}}};
        AbreInstrucoes();
        bool mostrou = false;
        // Starts with a value that neither case expects, so a handler that did not read the memo
        // would make the check fail. The read-only flag starts false for the same reason.
        TScrollStyle barras = ssBoth;
        bool somenteLeitura = false;
        // Registered only when there is a text, since the empty case must not open a window.
        if (tamanho > 0) modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Observacao_Instrucao"), [&](TForm& f) {
            auto& o = static_cast<TF_Titulo_Receber_Novo_Observacao_Instrucao&>(f);
            mostrou = true;
            barras = o.DBMemo1->ScrollBars();
            somenteLeitura = o.DBMemo1->ReadOnly();
            if (tamanho == 501) EXPECT_TRUE(SalvaTela(o.Widget()->grab().toImage(), QStringLiteral("observacao_instrucao.png")));
            return mrOk;
        });
        d.DBGrid2DblCick(nullptr);
        if (tamanho == 0) {
            EXPECT_FALSE(mostrou) << "an empty observation shows nothing";
            continue;
        }
        ASSERT_TRUE(mostrou);
        EXPECT_EQ(barras, tamanho > 500 ? ssVertical : ssNone);
        EXPECT_TRUE(somenteLeitura);
    }
    // Closing the window may ask about changed data. The answer No is allowed in advance, so the
    // screenshot does not depend on whether the question appears.
    dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
    d.Show();
    d.PageControl1->ActivePage(d.TabSheet5);
    EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("titulo_receber_instrucoes.png")));
    d.Hide();
}
