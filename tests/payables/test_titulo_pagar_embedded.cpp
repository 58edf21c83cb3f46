// The payable-title browser on the embedded demo database: every statement prepares
// (the search with each stretch on and with all off), the goods-return and the
// purchase-invoice callers play their rows end to end, and the window shows the demo
// titles.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_p.h"
#include "platform/core/Application.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "purchases/U_Nota_Entrada_Detalhe_Novo.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "support/SalvaTela.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {

class TituloPagarEmbutido : public ::testing::Test {
protected:
    // The demo database is declared first and the form last, so the form is destroyed while its
    // database is still there.
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Titulo_Pagar> f;

    void SetUp() override
    {
        f = std::make_unique<TF_Titulo_Pagar>(nullptr);
        F_Titulo_Pagar = f.get();
    }
    // What the detail fills before it saves.
    void Preenche(double fornecedor, double valor)
    {
        TQuery& t = f->Q_TituloPagar;
        t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(fornecedor);
        t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))
            .AsString(demo.Valores(QStringLiteral("SELECT RAZAO_SOCIAL FROM NORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = %1")
                                       .arg(fornecedor)).value(0));
        t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(QStringLiteral("DEV-1"));
        t.FieldByName(QStringLiteral("VALOR")).AsFloat(valor);
        t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(demo.Hoje() + 30);
        t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime(demo.Hoje() + 30);
    }
};

} // namespace

TEST_F(TituloPagarEmbutido, EveryStatementPrepares)
{
    const QString pesquisa = TituloPagarSQL::Pesquisa().join(QLatin1Char('\n'));
    const QStringList trechos = {"CRITERIO-00", "CRITERIO-01", "CRITERIO-02", "CRITERIO-03", "CRITERIO-04", "CRITERIO-05",
                                 "CRITERIO-06", "CRITERIO-07", "CRITERIO-08", "CRITERIO-09", "CRITERIO-10", "CRITERIO-11",
                                 "CRITERIO-12", "CRITERIO-13", "CRITERIO-A",  "CRITERIO-B",  "CRITERIO-C",  "CRITERIO-D",
                                 "CRITERIO-E",  "CRITERIO-U",  "CRITERIO-U2", "CRITERIO-R",  "CRITERIO-F"};
    // The stretches are first all switched off, so each check starts from a known text whatever
    // state Pesquisa gives them.
    const QString desligada = HabilitaTrechosTexto(pesquisa, trechos, false);
    // Check returns the messages of a statement that does not prepare, so an empty list is a pass.
    EXPECT_EQ(demo.Conexao->Check(desligada), QStringList()) << "all stretches off";
    EXPECT_EQ(demo.Conexao->Check(HabilitaTrechosTexto(desligada, trechos, true)), QStringList()) << "all stretches on";
    // Switching on one stretch at a time catches one that prepares only next to another, for
    // example by using an alias the other brings in.
    for (const QString& t : trechos)
        EXPECT_EQ(demo.Conexao->Check(HabilitaTrechosTexto(desligada, {t}, true)), QStringList()) << t.toStdString();
    for (const QStringList& s : {TituloPagarSQL::Inclusao(), TituloPagarSQL::Alteracao(), TituloPagarSQL::Exclusao()})
        EXPECT_EQ(demo.Conexao->Check(s.join(QLatin1Char('\n'))), QStringList()) << s.first().toStdString();
    for (TQuery* q : {&f->Q_Empresa, &f->Q_BloqueiaAlteracaoTitulo, &f->Q_Ocorrencias, &f->Q_ValidaEmpresa,
                      &F_Titulo_Pagar_Detalhe->Q_Total, &F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar})
        EXPECT_EQ(demo.Conexao->Check(q->SQL.Text()), QStringList()) << q->Name().toStdString();
}

TEST_F(TituloPagarEmbutido, GoodsReturnSavesANewTitleThroughTheDetail)
{
    // The wizard's steps on the browser.
    f->Q_Empresa.Open();
    // Closed first, so the new parameters take effect on opening. A Chave of 0 asks for no single
    // title, which leaves the company to narrow the list.
    f->Q_TituloPagar.Close();
    f->Q_TituloPagar.ParamByName(QStringLiteral("empresa")).AsFloat(f->Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    f->Q_TituloPagar.ParamByName(QStringLiteral("Chave")).AsFloat(0);
    f->Q_TituloPagar.Open();
    const int antes = f->Q_TituloPagar.RecordCount();
    // The first company of the list is "(01) ...", before "<Todas>": company 1's three titles.
    EXPECT_EQ(f->Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), 1);
    EXPECT_EQ(antes, 3);
    // The return data is set before Insert, so it is in place when the new row takes its defaults.
    // The saved row shows the effect: its ORIGEM is D.
    f->utiliza_devolucao = 1;
    f->v_EmpresaDevolucao = 1;
    f->v_ClienteDevolucao = 502;
    f->v_ValorDevolucao = 310.5;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->b_parcela->Enabled(false);
    f->Q_TituloPagar.Insert();
    // The key is given at Insert, before anything is saved, and lies above 8500, clear of demo
    // keys such as 8400.
    const double chave = f->Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat();
    EXPECT_GT(chave, 8500);
    Preenche(502, 310.5);
    // The script is registered before ShowModal because that call runs it. It presses the save
    // button as a user would; the cast holds because the answer is registered under that form's
    // class name.
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [](TForm& d) {
        static_cast<TF_Titulo_Pagar_Detalhe&>(d).B_Grava->Click();
        return mrOk;
    });
    F_Titulo_Pagar_Detalhe->ShowModal();
    // The saved title stays the current row and is in the database.
    EXPECT_EQ(f->Q_TituloPagar.FieldByName(QStringLiteral("sequencial_titulo_pagar")).AsFloat(), chave);
    // Five columns are joined into one text and checked in one comparison. The test fills neither
    // the payment mode nor the bank number, so 00 and the dot have to arrive as defaults.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR || '|' || ORIGEM || '|' || CODIGO_EMPRESA_LOCAL || '|' || MODALIDADE_PAGAMENTO "
                                          "|| '|' || NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %1")
                               .arg(chave)),
              QStringList{QStringLiteral("310.5|D|1|00|.")});
    // A cancelled insert finds the row that was current before.
    f->Q_TituloPagar.Insert();
    // Cancel drops the new row together with its key; the current row must be the saved title
    // again, not the first of the list.
    f->Q_TituloPagar.Cancel();
    EXPECT_EQ(f->Q_TituloPagar.FieldByName(QStringLiteral("sequencial_titulo_pagar")).AsFloat(), chave);
}

TEST_F(TituloPagarEmbutido, PurchaseInvoiceAddsAndReopensItsTitle)
{
    TQuery nota(QStringLiteral("Data_Base"));
    // The new title takes its defaults from this row: VALOR_TOTAL 1200 becomes VALOR, and
    // NOTA_ENTRADA 4455 becomes NUMERO_TITULO.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, "
                                "CODIGO_FORNECEDOR, VALOR_TOTAL, ESPECIE) VALUES (9100, 4455, 1, 501, 1200, 'NF')"));
    nota.SQL.Add(QStringLiteral("SELECT * FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 9100"));
    nota.Open();
    TF_Nota_Entrada_Detalhe_Novo entrada(nullptr);
    // The invoice window borrows the address of nota, and the global pointer borrows the window.
    // Both are locals, so the global is set to null at the end, before they go out of scope.
    entrada.MainTable = &nota;
    entrada.flag = QStringLiteral("Adiciona");
    F_Nota_Entrada_Detalhe_Novo = &entrada;

    TQuery& t = f->Q_TituloPagar;
    f->SQL_INICIAL_Filtro = t.SQL.Text();
    f->Q_Empresa.Open();
    t.Close();
    t.ParamByName(QStringLiteral("chave")).AsFloat(1);
    t.ParamByName(QStringLiteral("empresa")).AsFloat(0);
    t.ParamByName(QStringLiteral("Usuario")).AsString(QStringLiteral("NORVA"));
    for (const char* p : {"aberto", "liquidado", "vencido"}) t.ParamByName(QLatin1String(p)).AsString(QStringLiteral("S"));
    t.Open();
    EXPECT_EQ(t.RecordCount(), 0);  // no title has key 1: a near-empty list to insert into
    f->titulo = true;
    t.Insert();
    // These checks run before any field is filled by hand, so they see just what Insert itself put
    // in the row.
    EXPECT_EQ(t.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("M"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("VALOR")).AsFloat(), 1200);
    EXPECT_EQ(t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("4455"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).AsFloat(), 13);  // the species of the invoice's code
    t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString(QStringLiteral("NF"));
    t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(demo.Hoje() + 20);
    // Read before the row is posted and the query closed, because the title is found again by this
    // key.
    const double chave = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat();
    // With cached updates the three calls belong in this order: Post keeps the row in memory,
    // ApplyUpdates writes it to the database and CommitUpdates clears the list of pending changes.
    t.Post();
    t.ApplyUpdates();
    t.CommitUpdates();
    t.Close();
    // Reopening by key makes the following values come from the database, including the joined and
    // calculated ones: the supplier's name, and an open amount equal to the full 1200 because
    // nothing has been paid.
    t.ParamByName(QStringLiteral("CHAVE")).AsFloat(chave);
    t.Open();
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(), 9100);
    EXPECT_EQ(t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).AsString(), QStringLiteral("COOPERATIVA DE TRANSPORTES DO VALE LTDA"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("VALOR_ABERTO")).AsFloat(), 1200);
    t.Edit();
    EXPECT_EQ(t.FieldByName(QStringLiteral("SITUACAO")).AsString(), QString());  // stored approval is null
    t.Cancel();
    // Deleting through a browser never shown is allowed for its own origin.
    EXPECT_EQ(f->v_origem, QStringLiteral("O"));
    // A delete is cached too, so it needs the same two calls before the count can fall to 0.
    t.Delete();
    t.ApplyUpdates();
    t.CommitUpdates();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %1").arg(chave)),
              QStringList{QStringLiteral("0")});
    F_Nota_Entrada_Detalhe_Novo = nullptr;
}

TEST_F(TituloPagarEmbutido, WindowListsTheDemoTitlesByStatus)
{
    f->Show();
    // Showing the window turns v_origem to T; a browser not shown, as in the test above, holds O.
    EXPECT_EQ(f->v_origem, QStringLiteral("T"));
    // "Abertos" alone: unsettled titles due today or later.
    EXPECT_EQ(f->Q_TituloPagar.RecordCount(), 2);
    f->CheckBox3->Checked(true);
    f->B_PesquisaClick(nullptr);
    EXPECT_EQ(f->Q_TituloPagar.RecordCount(), 3);  // and the overdue one
    f->CheckBox2->Checked(true);
    f->B_PesquisaClick(nullptr);
    EXPECT_EQ(f->Q_TituloPagar.RecordCount(), 4);  // every title
    // Field 0 is the title number. The status boxes stay ticked, so the word alone cuts the four
    // titles down to two.
    f->ComboBox1->ItemIndex(0);
    f->ComboBox1Change(nullptr);
    f->Word_Search->Text(QStringLiteral("-1"));
    f->B_PesquisaClick(nullptr);
    EXPECT_EQ(f->Q_TituloPagar.RecordCount(), 2);  // 7701-1 and 7650-1
    // The empty word lifts the filter; otherwise Locate below could miss a title.
    f->Word_Search->Text(QString());
    f->B_PesquisaClick(nullptr);
    // Red for the overdue unsettled title, blue for one due later, none once settled.
    const std::pair<double, const char*> cores[] = {{8401, "clRed"}, {8400, "clBlue"}, {8402, ""}};
    for (const auto& [chave, cor] : cores) {
        // CorLinha judges the current row, so a failed Locate has to stop the test, or the colour
        // of another title would be checked.
        ASSERT_TRUE(f->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), Variant(chave), {}));
        EXPECT_EQ(TF_Titulo_Pagar::CorLinha(f->Q_TituloPagar, demo.Hoje()), QLatin1String(cor)) << chave;
    }
    EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), QStringLiteral("titulo_pagar.png")));
    f->Close();
}
