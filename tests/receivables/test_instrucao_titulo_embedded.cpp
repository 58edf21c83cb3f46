// The charging instructions on the embedded demo database: every statement prepares, a
// search lists open titles, two marked titles get one instruction each in one
// confirmation, and the return mode writes inside the wizard's transaction.
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/U_Instrucao_Titulo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/DemoEmbutido.h"
#include "support/SalvaTela.h"
#include <gtest/gtest.h>

namespace {

// Each test gets its own fixture. The demo database is a member, so it outlives the screens, which
// are locals of the test bodies and are destroyed first. The two scripts answer the message boxes
// and the modal detail window that the clicks would otherwise leave waiting for a user.
class InstrucaoEmbutida : public ::testing::Test {
protected:
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;

    // Seeds what both screen tests count on: instructions 9 and 12, open titles 8701 (100) and
    // 8702 (250), and title 8703, which has a DATA_BAIXA and so must not be listed. Only the two
    // open titles are tied to order 555, the one the return mode asks for. Dates are offsets from
    // today, so the open titles fall due in the future on whatever day the tests run.
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO NORVA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO, CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO,"
                 " TIPO_COMPLEMENTO, COMPLEMENTO, GERA_REMESSA, VISIVEL_TITULO_RECEBER, ATUALIZA_TITULO)"
                 " VALUES (9, 9, 'ABATIMENTO', 'A', 'N', 1, 1, 1, 1)",
                 "INSERT INTO NORVA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO, CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO,"
                 " TIPO_COMPLEMENTO, COMPLEMENTO, GERA_REMESSA, VISIVEL_TITULO_RECEBER, ATUALIZA_TITULO)"
                 " VALUES (12, 12, 'PROTESTAR', 'P', 'V', 0, 1, 1, 0)",
                 "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
                 " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, NUMERO_TITULO_BANCO, DESCRICAO_TITULO, CODIGO_ESPECIE, ORIGEM)"
                 " VALUES (8701, 1, 1, 101, 'INS-1', 100, TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) + 10, '0001', 'CLIENTE UM', 'DM', 'F')",
                 "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
                 " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, NUMERO_TITULO_BANCO, DESCRICAO_TITULO, CODIGO_ESPECIE, ORIGEM)"
                 " VALUES (8702, 1, 1, 101, 'INS-2', 250, TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) + 20, '0002', 'CLIENTE UM', 'DM', 'F')",
                 "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
                 " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, DATA_BAIXA, DESCRICAO_TITULO, CODIGO_ESPECIE, ORIGEM)"
                 " VALUES (8703, 1, 1, 101, 'INS-3', 70, TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) - 1, TRUNC(SYSDATE), 'CLIENTE UM', 'DM', 'F')",
                 "INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (8701, 555)",
                 "INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (8702, 555)",
             })
            demo.Executa(QString::fromLatin1(sql));
    }
    // Searches the titles whose number starts with "INS".
    static void PesquisaIns(TF_Instrucao_Titulo& tela)
    {
        // The combo positions are looked up by caption, so reordering the items does not change
        // which field and operator are searched.
        tela.cbCampo->ItemIndex(tela.cbCampo->Items().IndexOf(QStringLiteral("Numero")));
        tela.cbOperador->ItemIndex(tela.cbOperador->Items().IndexOf(QStringLiteral("Iniciado")));
        // Lower case on purpose: the stored numbers are "INS-1" and "INS-2", so the search has to
        // ignore case to find them.
        tela.Word_Search->Text(QStringLiteral("ins"));
        tela.B_Pesquisa->Click();
    }
    // Collects one column in dataset order, so comparing the result also checks the order of the
    // rows. The walk leaves the cursor past the last row; a caller that needs a current row
    // afterwards must call First again.
    static QStringList Numeros(TDataSet& ds, const char* campo)
    {
        QStringList n;
        for (ds.First(); !ds.Eof(); ds.Next()) n << ds.FieldByName(QString::fromLatin1(campo)).AsString();
        return n;
    }
    // Takes the path of a user who marks the whole list and adds it, with the same complement for
    // every marked title. A search must have filled the list beforehand.
    void MarcaTodosEAdiciona(TF_Instrucao_Titulo& tela, const char* complemento)
    {
        tela.b_selecionar->Click();
        // The answer has to be registered before b_adiciona is clicked, because that click opens
        // the modal window. The cast below relies on the class name given here being the form's
        // real type.
        modal.On(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [complemento](TForm& f) {
            auto& d = static_cast<TF_Instrucao_Titulo_Detalhe&>(f);
            d.DBEdit2->SetFocus();
            SendText(d.DBEdit2, QString::fromLatin1(complemento));
            d.B_OK->Click();
            // The window is answered through its own OK button, so the script supplies no modal
            // result itself.
            return mrNone;
        });
        tela.b_adiciona->Click();
    }
};

// The return as the goods-return wizard hands it over: an integral return of type 0.
struct TDevolucaoDemo : IDadosDevolucao {
    int TipoDevolucao() const override { return tdDevolucao; }
    int OpcaoRestituicao() const override { return orIntegral; }
    bool QuebraPeso() const override { return false; }
    double IndicadorDistribuicao() const override { return 0; }
    // Matches the RELACIONAMENTO_TITULO_RECEBER rows seeded in SetUp and the query parameter set
    // in the return test; the three must change together.
    double SequencialPedido() const override { return 555; }
    double IdDevolucaoPedido() const override { return 77; }
    double TOTAL_GERAL() const override { return 300; }
    double TOTAL_DESCONTO() const override { return 30; }
    // This 25 and the 5 of ICMS ST below make the 30,00 that the return test expects to find
    // preset in the detail window.
    double TOTAL_DESCONTO_2() const override { return 25; }
    double TOTAL_VALOR_ICMS_ST() const override { return 5; }
    double DESCONTO_SOBREPRECO() const override { return 0; }
    QString COMPOSICAO() const override { return QStringLiteral("N"); }
    // The code of the seeded ABATIMENTO instruction, the same one the return test writes to
    // PARAMETROS.
    Variant CODIGO_INSTRUCAO_INTEGRAL() const override { return 9.0; }
};

} // namespace

TEST_F(InstrucaoEmbutida, EveryStatementPreparesOnTheStandIn)
{
    // Problems are gathered and asserted once at the end, so a single run names every statement
    // that fails to prepare instead of stopping at the first.
    QStringList problemas;
    const auto confere = [&](const QString& nome, const QString& sql) {
        for (const QString& x : demo.Conexao->Check(sql)) problemas << nome + QStringLiteral(": ") + x;
    };
    // The braced list holds pointers to static functions, which must share one signature for the
    // element type to be deduced.
    for (auto lista : {&TF_Instrucao_Titulo::Instrucoes, &TF_Instrucao_Titulo_Detalhe::Instrucoes, &TF_Titulo_Receber_Novo_Detalhe::InstrucoesTitulo})
        for (const auto& [nome, sql] : lista()) confere(nome, sql);
    // The title window is reached through the list form, so the list is created just to get at its
    // instruction query and update statements.
    TF_Titulo_Receber_Novo lista(nullptr);
    TF_Titulo_Receber_Novo_Detalhe& d = *lista.F_Titulo_Receber_Novo_Detalhe;
    confere(QStringLiteral("Q_Instrucao"), d.Q_Instrucao.SQL.Text());
    for (TUpdateKind k : {ukModify, ukInsert, ukDelete}) confere(QStringLiteral("Upd_Instrucao"), d.Upd_Instrucao.SQL(k).Text());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n")).toStdString();
}

TEST_F(InstrucaoEmbutida, TwoMarkedTitlesGetOneInstructionEachInOneConfirmation)
{
    // The screen is published in the global pointer and owned by the unique_ptr; with no owner
    // form passed in, that pointer is what deletes it at the end of the test.
    F_Instrucao_Titulo = new TF_Instrucao_Titulo(nullptr);
    std::unique_ptr<TF_Instrucao_Titulo> dono(F_Instrucao_Titulo);
    TF_Instrucao_Titulo& tela = *dono;
    tela.Show();
    PesquisaIns(tela);
    EXPECT_EQ(Numeros(tela.Q_Titulo, "Numero"), (QStringList{QStringLiteral("INS-1"), QStringLiteral("INS-2")})) << "settled titles stay out";
    tela.edInstrucao->Text(QStringLiteral("9"));
    // Setting the text from code does not move the focus, so the exit handler that looks up the
    // description is called by hand.
    tela.edInstrucaoExit(tela.edInstrucao);
    EXPECT_EQ(tela.lbInstrucao->Caption(), QStringLiteral("ABATIMENTO"));
    EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("instrucao_titulo_pesquisa.png")));
    MarcaTodosEAdiciona(tela, "12,5");
    EXPECT_EQ(Numeros(tela.Q_Instrucao, "NUMERO_TITULO"), (QStringList{QStringLiteral("INS-1"), QStringLiteral("INS-2")}));
    EXPECT_EQ(Numeros(tela.Q_Instrucao, "COMPLEMENTO"), (QStringList{QStringLiteral("12,5"), QStringLiteral("12,5")}));
    EXPECT_TRUE(tela.Q_Titulo.IsEmpty()) << "listed titles leave the title list";
    // The total adds the values of the titles, 100 + 250, not the complements, which would give
    // 25,00.
    EXPECT_EQ(tela.lbTotal->Caption(), QStringLiteral("350,00"));
    // Numeros left the cursor at the end; going back to the first row gives the screenshot a
    // current record.
    tela.Q_Instrucao.First();
    EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("instrucao_titulo.png")));
    // The expected message must be scripted before the confirmation that shows it.
    dialogs.Expect(QStringLiteral("Operação confirmada !"));
    tela.b_confirmarClick(nullptr);
    EXPECT_EQ(demo.Valores("SELECT SEQUENCIAL_TITULO_RECEBER || ':' || CODIGO_INSTRUCAO_COBRANCA || ':' || COMPLEMENTO FROM NORVA_FIN.INSTRUCAO_TITULO"
                           " ORDER BY SEQUENCIAL_TITULO_RECEBER"),
              (QStringList{QStringLiteral("8701:9:12,5"), QStringLiteral("8702:9:12,5")}));
    // Outside the return mode the screen finishes its own transaction; the return test checks the
    // opposite.
    EXPECT_FALSE(demo.Banco().InTransaction());
    EXPECT_TRUE(tela.Q_Instrucao.IsEmpty());
    EXPECT_FALSE(tela.b_confirmar->Enabled());
}

TEST_F(InstrucaoEmbutida, ReturnModeWritesInsideTheWizardsTransactionAndInstructedTitlesLeave)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.PARAMETROS SET CODIGO_INSTRUCAO_INTEGRAL = 9, INSTRUCAO_INTEGRAL_DEPOSITO = 9"));
    TDevolucaoDemo devolucao;
    F_Instrucao_Titulo = new TF_Instrucao_Titulo(nullptr);
    std::unique_ptr<TF_Instrucao_Titulo> dono(F_Instrucao_Titulo);
    TF_Instrucao_Titulo& tela = *dono;
    // The mode and its data are set before Show, which already loads the list. The screen gets
    // only a pointer to the data, and the data is declared ahead of the screen so that it is
    // destroyed after it.
    tela.devolucao = true;
    tela.dadosDevolucao = &devolucao;
    // Stands in for the query the wizard would supply: the unsettled titles of one order, with the
    // column aliases the screen and this test read. The parameter is bound afterwards because it
    // comes from this text.
    tela.Q_Titulo.SQL.Text(QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\",\n"
                                          " T.CODIGO_EMPRESA \"Codigo Empresa\", T.CODIGO_ESPECIE \"Especie\", T.DESCRICAO_TITULO \"Favorecido\",\n"
                                          " T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\", T.ABATIMENTO, T.NUMERO_TITULO_BANCO,\n"
                                          " NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO\n"
                                          " FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
                                          " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                                          " AND T.DATA_BAIXA IS NULL"));
    tela.Q_Titulo.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(555);
    tela.edInstrucao->Text(QStringLiteral("9"));
    tela.lbInstrucao->Caption(QStringLiteral("ABATIMENTO"));
    TDatabase& db = demo.Banco();
    // The test plays the wizard here: the transaction is already open when the screen appears, so
    // the screen has to join it and not end it.
    db.StartTransaction();
    tela.Show();
    // No search is clicked in this mode; showing the screen is enough to open the query with both
    // titles of order 555.
    EXPECT_EQ(tela.Q_Titulo.RecordCount(), 2);
    modal.On(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [](TForm& f) {
        auto& d = static_cast<TF_Instrucao_Titulo_Detalhe&>(f);
        EXPECT_EQ(d.DBEdit2->Text(), QStringLiteral("30,00")) << "the integral preset: discount plus ST";
        d.B_OK->Click();
        return mrNone;
    });
    // Nothing was marked, so just the current title, 8701, gets an instruction, and INS-2 is left
    // to be listed after the confirmation.
    tela.b_adiciona->Click();
    dialogs.Expect(QStringLiteral("Operação confirmada !"));
    tela.b_confirmarClick(nullptr);
    EXPECT_TRUE(db.InTransaction()) << "the screen leaves the wizard's transaction open";
    // The confirmed title's key is left in CLAUSULA_IN under key 5, and the title list checked
    // next no longer shows that title.
    EXPECT_EQ(demo.Valores("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 5"), QStringList{QStringLiteral("8701")});
    EXPECT_EQ(Numeros(tela.Q_Titulo, "Numero"), QStringList{QStringLiteral("INS-2")}) << "the instructed title left the list";
    // The instruction code survives the confirmation, so the remaining title can be instructed
    // without keying it again.
    EXPECT_EQ(tela.edInstrucao->Text(), QStringLiteral("9"));
    db.Rollback();
    EXPECT_TRUE(demo.Valores("SELECT SEQUENCIAL_INSTRUCAO_RECEBER FROM NORVA_FIN.INSTRUCAO_TITULO").isEmpty())
        << "the wizard's rollback undoes the instructions";
}
