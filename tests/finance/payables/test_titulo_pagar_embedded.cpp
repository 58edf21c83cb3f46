// The payable-title browser on the embedded demo database: every statement prepares
// (the search with each stretch on and with all off), the goods-return and the
// purchase-invoice callers play their rows end to end, and the window shows the demo
// titles.
#include "finance/payables/U_Relatorio_Solicitacao_Cheque.h"
#include "platform/report/Report.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Chamadores.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_p.h"
#include "platform/core/Application.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "tests/finance/payables/TituloPagarEmbutido.h"
#include "support/SalvaTela.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>

TEST_F(TituloPagarEmbutido, EveryStatementPrepares)
{
    const QString pesquisa = TituloPagarSQL::Pesquisa().join(QLatin1Char('\n'));
    const QStringList trechos = {"CRITERIO-00", "CRITERIO-01", "CRITERIO-02", "CRITERIO-03", "CRITERIO-04", "CRITERIO-05",
                                 "CRITERIO-06", "CRITERIO-07", "CRITERIO-08", "CRITERIO-09", "CRITERIO-10", "CRITERIO-11",
                                 "CRITERIO-12", "CRITERIO-13", "CRITERIO-A",  "CRITERIO-B",  "CRITERIO-C",  "CRITERIO-D",
                                 "CRITERIO-E",  "CRITERIO-U",  "CRITERIO-U2", "CRITERIO-R",  "CRITERIO-F"};
    const QString desligada = HabilitaTrechosTexto(pesquisa, trechos, false);
    EXPECT_EQ(demo.Conexao->Check(desligada), QStringList()) << "all stretches off";
    EXPECT_EQ(demo.Conexao->Check(HabilitaTrechosTexto(desligada, trechos, true)), QStringList()) << "all stretches on";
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
    double nova = 0;
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& d) {
        // The wizard's browser: the first company of the list ("(01) ..." sorts before
        // "<Todas>"), company 1's three titles, a new title in return mode.
        EXPECT_EQ(f->Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).AsFloat(), 1);
        EXPECT_EQ(f->utiliza_devolucao, 1);
        // The caller disables "G&erar Parcelas"; the detail's set-up (its enabling routine)
        // decides it again when shown. Return mode offers no "&Novo".
        EXPECT_FALSE(F_Titulo_Pagar_Detalhe->B_Novo->Enabled());
        nova = f->Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat();
        Preenche(502, 310.5);
        static_cast<TF_Titulo_Pagar_Detalhe&>(d).B_Grava->Click();
        return mrOk;
    });
    const double chave = ChamadaTituloPagar::TituloDevolucao(*f, 1, 502, 310.5);
    EXPECT_GT(chave, 8500);
    EXPECT_EQ(chave, nova);  // the saved title stays the current row
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR || '|' || ORIGEM || '|' || CODIGO_EMPRESA_LOCAL || '|' || MODALIDADE_PAGAMENTO "
                                          "|| '|' || NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %1")
                               .arg(chave)),
              QStringList{QStringLiteral("310.5|D|1|00|.")});
}

TEST_F(TituloPagarEmbutido, GoodsReturnCancelledLeavesThePriorRowCurrent)
{
    // The user leaves the detail and does not save the defaulted title.
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [](TForm&) { return mrCancel; });
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    const double chave = ChamadaTituloPagar::TituloDevolucao(*f, 1, 502, 10);
    EXPECT_EQ(chave, 0) << "no title of the return was saved";
    EXPECT_EQ(f->Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat(), 8402);  // the list's first row: the earliest due date
    EXPECT_EQ(f->Q_TituloPagar.State(), dsBrowse);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_PAGAR")), QStringList{QStringLiteral("4")});
}

TEST_F(TituloPagarEmbutido, PurchaseInvoiceAddsChangesAndDeletesItsTitle)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INSERE_TITULO_AUTOMATICO_NF = 1"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, "
                                "CODIGO_FORNECEDOR, VALOR_TOTAL, ESPECIE) VALUES (9100, 4455, 1, 501, 1200, 'NF')"));
    TQuery nota(QStringLiteral("Data_Base"));
    nota.SQL.Add(QStringLiteral("SELECT * FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 9100"));
    nota.Open();
    TF_Nota_Entrada_Detalhe_Novo entrada(nullptr);
    entrada.MainTable = &nota;
    entrada.flag = QStringLiteral("Adiciona");
    F_Nota_Entrada_Detalhe_Novo = &entrada;
    TQuery& t = f->Q_TituloPagar;

    // Adding: the key-1 list is empty, the new title takes the invoice, is saved at once
    // and reopened by its key in edit before the detail shows.
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        EXPECT_EQ(t.State(), dsEdit);
        EXPECT_EQ(t.RecordCount(), 1);
        EXPECT_EQ(t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(), 9100);
        EXPECT_EQ(t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).AsString(), QStringLiteral("COOPERATIVA DE TRANSPORTES DO VALE LTDA"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("VALOR_ABERTO")).AsFloat(), 1200);
        t.Cancel();
        return mrOk;
    });
    const double chave = ChamadaTituloPagar::AdicionaVencimentoNota(*f, [&](TQuery& q) {
        EXPECT_EQ(q.RecordCount(), 0);  // no title has key 1
        EXPECT_EQ(q.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("M"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("4455"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).AsFloat(), 13);  // the species of the invoice's code
        q.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString(QStringLiteral("NF"));
        q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(demo.Hoje() + 20);
    });
    EXPECT_GT(chave, 8500);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR || '|' || ORIGEM || '|' || SEQUENCIAL_NOTA_ENTRADA FROM NORVA_FIN.TITULO_PAGAR "
                                          "WHERE SEQUENCIAL_TITULO_PAGAR = %1").arg(chave)),
              QStringList{QStringLiteral("1200|M|9100")});
    // A title of value 0 is not added.
    nota.Close();
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 9100"));
    nota.Open();
    EXPECT_EQ(ChamadaTituloPagar::AdicionaVencimentoNota(*f, [](TQuery&) {}), 0);

    // Changing: the change command edits it through the detail.
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& d) {
        t.FieldByName(QStringLiteral("VALOR")).AsFloat(1100);
        static_cast<TF_Titulo_Pagar_Detalhe&>(d).B_Grava->Click();
        return mrOk;
    });
    EXPECT_TRUE(ChamadaTituloPagar::AlteraVencimentoNota(*f, chave));
    EXPECT_EQ(f->Log_Norva.left(6), QStringLiteral("Chave:"));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %1").arg(chave)),
              QStringList{QStringLiteral("1100")});

    // A title of a species the user does not have is neither changed nor deleted.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (14, 'ADI', 'ADIANTAMENTO')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
                                "SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, NUMERO_TITULO, ORIGEM, VALOR, USUARIO_CRIACAO) "
                                "VALUES (8450, 1, 1, 14, 9, 'X1', 'M', 5, 'NORVA')"));
    dialogs.Expect(QStringLiteral("Usuário não possui direitos para alterar este vencimento !"));
    EXPECT_FALSE(ChamadaTituloPagar::AlteraVencimentoNota(*f, 8450));
    dialogs.Expect(QStringLiteral("Usuário não possui direitos para excluir este vencimento !"));
    EXPECT_FALSE(ChamadaTituloPagar::ExcluiVencimentoNota(*f, 8450));

    // Deleting its own title: the origin check is skipped, the row goes.
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    EXPECT_TRUE(ChamadaTituloPagar::ExcluiVencimentoNota(*f, chave));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %1").arg(chave)),
              QStringList{QStringLiteral("0")});
    F_Nota_Entrada_Detalhe_Novo = nullptr;
}

TEST_F(TituloPagarEmbutido, WindowListsTheDemoTitlesByStatus)
{
    f->Show();
    EXPECT_EQ(f->v_origem, QStringLiteral("T"));
    // "Abertos" alone: unsettled titles due today or later.
    EXPECT_EQ(f->Q_TituloPagar.RecordCount(), 2);
    f->CheckBox3->Checked(true);
    f->B_PesquisaClick(nullptr);
    EXPECT_EQ(f->Q_TituloPagar.RecordCount(), 3);  // and the overdue one
    f->CheckBox2->Checked(true);
    f->B_PesquisaClick(nullptr);
    EXPECT_EQ(f->Q_TituloPagar.RecordCount(), 4);  // every title
    f->ComboBox1->ItemIndex(0);
    f->ComboBox1Change(nullptr);
    f->Word_Search->Text(QStringLiteral("-1"));
    f->B_PesquisaClick(nullptr);
    EXPECT_EQ(f->Q_TituloPagar.RecordCount(), 2);  // 7701-1 and 7650-1
    // The search is echoed, the other fields' parameters empty; every grid column has its field.
    EXPECT_EQ(f->Q_TituloPagar.FieldByName(QStringLiteral("P_NUMERO_TITULO")).AsString(), QStringLiteral("%-1%"));
    EXPECT_TRUE(f->Q_TituloPagar.FieldByName(QStringLiteral("P_VALOR")).IsNull());
    for (int i = 0; i < f->DBGrid1->Columns.Count(); ++i)
        EXPECT_NE(f->Q_TituloPagar.FindField(f->DBGrid1->Columns.Items(i)->FieldName()), nullptr)
            << f->DBGrid1->Columns.Items(i)->FieldName().toStdString();
    f->Word_Search->Text(QString());
    f->B_PesquisaClick(nullptr);
    // Red for the overdue unsettled title, blue for one due later, none once settled.
    const std::pair<double, TColor> cores[] = {{8401, clRed}, {8400, clBlue}, {8402, clNone}};
    for (const auto& [chave, cor] : cores) {
        ASSERT_TRUE(f->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), Variant(chave), {}));
        EXPECT_EQ(TF_Titulo_Pagar::CorLinha(f->Q_TituloPagar, demo.Hoje()), cor) << chave;
    }
    EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), QStringLiteral("titulo_pagar.png")));
    f->Close();
}

TEST_F(TituloPagarEmbutido, TheSalesOrdersOfATitleComeThroughItsPurchaseInvoicesExportInvoices)
{
    // Orders 60 and 61 share their slaughterhouse reference; each stands behind an export
    // invoice. Purchase invoice 9201 bears the expenses of orders 60 and 61, 9202 of 62.
    for (const char* o : {"(60, 'FR-A', 'CL-1')", "(61, 'FR-A', 'CL-2')", "(62, 'FR-B', 'CL-3')"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, NUMERO_REFERENCIA_FRIGORIFICO, "
                                    "NUMERO_REFERENCIA_CLIENTE) VALUES %1").arg(QLatin1String(o)));
    for (const char* i : {"(70, 60)", "(71, 61)", "(72, 62)"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA) VALUES %1").arg(QLatin1String(i)));
    for (const char* n : {"(1, 9201, 70)", "(2, 9201, 71)", "(3, 9202, 72)"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE, SEQUENCIAL_NOTA_ENTRADA, "
                                    "ID_INVOICE) VALUES %1").arg(QLatin1String(n)));
    // 8400 is the title of invoice 9201; 8401 too, but its due date is one of invoice
    // 9202's; 8402 names order 60 itself and has no invoice.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 9201 WHERE SEQUENCIAL_TITULO_PAGAR IN (8400, 8401)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET ID_ORDEM_VENDA = 60 WHERE SEQUENCIAL_TITULO_PAGAR = 8402"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, "
                                "SEQUENCIAL_NOTA_ENTRADA, VALOR) VALUES (8401, 9202, 420)"));

    f->Show();
    f->CheckBox2->Checked(true);
    f->CheckBox3->Checked(true);
    f->B_PesquisaClick(nullptr);
    ASSERT_EQ(f->Q_TituloPagar.RecordCount(), 4);
    const auto ordens = [&](double chave) {
        EXPECT_TRUE(f->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), Variant(chave), {}));
        QStringList v;
        for (const char* c : {"NUMERO_ORDEM_VENDA", "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE"})
            v << Campo(c).AsString();
        return v.join(QLatin1Char('|'));
    };
    EXPECT_EQ(ordens(8400), QStringLiteral("60, 61|FR-A|CL-1, CL-2"));
    EXPECT_EQ(ordens(8401), QStringLiteral("62|FR-B|CL-3"));
    EXPECT_EQ(ordens(8402), QStringLiteral("||"));

    // "No. Ordem Venda" containing 61 finds the title tied to the order through its invoice.
    f->ComboBox1->ItemIndex(11);
    f->ComboBox1Change(nullptr);
    f->ComboBox2->ItemIndex(f->ComboBox2->Items().IndexOf(QStringLiteral("Contendo")));
    f->Word_Search->Text(QStringLiteral("61"));
    f->B_PesquisaClick(nullptr);
    ASSERT_EQ(f->Q_TituloPagar.RecordCount(), 1);
    EXPECT_EQ(Campo("SEQUENCIAL_TITULO_PAGAR").AsFloat(), 8400);
    f->Close();
}

TEST_F(TituloPagarEmbutido, TheSalesOrderTextsAreCutToAHundredCharacters)
{
    // Thirty orders behind one purchase invoice: their numbers joined pass 100 characters.
    for (int i = 0; i < 30; ++i) {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, NUMERO_REFERENCIA_CLIENTE) VALUES (%1, 'REFERENCIA-%1')")
                         .arg(1000 + i));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA) VALUES (%1, %1)").arg(1000 + i));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE, SEQUENCIAL_NOTA_ENTRADA, "
                                    "ID_INVOICE) VALUES (%1, 9201, %1)").arg(1000 + i));
    }
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 9201 WHERE SEQUENCIAL_TITULO_PAGAR = 8400"));
    f->Show();
    ASSERT_TRUE(f->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), Variant(8400.0), {}));
    EXPECT_EQ(Campo("NUMERO_ORDEM_VENDA").AsString().size(), 100);
    EXPECT_TRUE(Campo("NUMERO_ORDEM_VENDA").AsString().startsWith(QStringLiteral("1000, 1001, 1002")));
    EXPECT_EQ(Campo("NUMERO_REFERENCIA_CLIENTE").AsString().size(), 100);
    f->Close();
}

// The cheque request's late interest and discount follow the title's own charges: a title
// without them shows none, one with them its amounts of today.
TEST_F(TituloPagarEmbutido, ChequeRequestInterestAndDiscountFollowTheTitlesCharges)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET MORA_DIARIA = NULL, DESCONTO = NULL WHERE SEQUENCIAL_TITULO_PAGAR = 8400"));
    TRpReport::SetPrintHook([](TRpReport&) {});
    TF_Relatorio_Solicitacao_Cheque relatorio(nullptr);
    relatorio.Imprime({Variant(8400.0)});
    ASSERT_FALSE(relatorio.Q_Relatorio.IsEmpty());
    EXPECT_TRUE(relatorio.Q_Relatorio.FieldByName(QStringLiteral("VALOR_MORA")).IsNull());
    EXPECT_TRUE(relatorio.Q_Relatorio.FieldByName(QStringLiteral("VALOR_DESCONTO")).IsNull());
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET MORA_DIARIA = 2, DESCONTO = 10 WHERE SEQUENCIAL_TITULO_PAGAR = 8400"));
    relatorio.Imprime({Variant(8400.0)});
    TRpReport::SetPrintHook(nullptr);
    const double valor = relatorio.Q_Relatorio.FieldByName(QStringLiteral("VALOR")).AsFloat();
    EXPECT_NEAR(relatorio.Q_Relatorio.FieldByName(QStringLiteral("VALOR_DESCONTO")).AsFloat(), valor / 10, 0.005);
    const double dias = demo.Hoje().DatePart() - relatorio.Q_Relatorio.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().DatePart();
    EXPECT_NEAR(relatorio.Q_Relatorio.FieldByName(QStringLiteral("VALOR_MORA")).AsFloat(), 2 * dias, 0.005);
}
