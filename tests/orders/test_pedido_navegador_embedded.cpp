// The order browser on the embedded demo database: the shown list with its items and row
// colours, the cancellation and move reads, the card void reaching the checkout's order
// and registry reads, the deletion and the load-list checks, each statement run for real.
#include "orders/U_DigitacaoPedido.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "orders/U_DigitacaoPedidoCancelamento.h"
#include "orders/U_DigitacaoPedidoMover.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "services/integrations/U_CieloCheckout.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include <gtest/gtest.h>
#include "tests/support/SalvaTela.h"
#include "tests/support/BibliotecaEmbutida.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestCerts.h"
#include <QtCore/QTemporaryDir>

namespace {
// Accented texts go through UTF-8 decoding before they are compared, so that they match the
// Unicode captions and messages of the form.
QString U8E(const char* s) { return QString::fromUtf8(s); }
} // namespace

// Each test gets a new fixture and so starts with a null f. A row changed with demo.Executa before
// Mostra is seen by the first search; one changed afterwards is seen only by a new search or by a
// method that reads the database itself.
class NavegadorEmbutido : public DemoEmbutidoTest {
protected:
    // Stands in for the user on modal forms, found by their class name: the handler gets the open
    // form, may read its controls, and returns the modal result.
    ModalScript modais;
    // The fixture owns the form, while F_DigitacaoPedido only borrows the pointer, so the global
    // has to be set again whenever f is replaced.
    std::unique_ptr<TF_DigitacaoPedido> f;

    // The browser shown on the company's demo orders of the last days.
    void Mostra()
    {
        // When a test calls this again, the new form is built before the assignment destroys the
        // old one, so for a moment both exist. The global follows on the next line.
        f = std::make_unique<TF_DigitacaoPedido>(nullptr);
        F_DigitacaoPedido = f.get();
        // The company is set before Show and before the search, as the list is read for this
        // company. Orders 2001 and 2003, which the tests look for, are listed under company 1.
        f->CodigoEmpresa = 1;
        f->Widget()->resize(1300, 700);
        f->Show();
        // Period 6 is the one that takes its limits from the two date boxes, which is why it is
        // chosen before they are filled.
        f->ComboPeriodo->SelectItem(6);   // "Periodo Personalizado"
        // The date value counts days and both limits are included, so 5 days back gives six days:
        // with today the 17th, the 12th to the 17th.
        f->Data->Date(TDateTime(demo.Hoje().value - 5));
        f->DataFinal->Date(demo.Hoje());
        // Showing the form alone leaves the list empty, so the search has to be run here for the
        // tests to have rows.
        f->B_LocalizaClick(nullptr);
    }
};

TEST_F(NavegadorEmbutido, TheShownBrowserListsOrdersWithTheirItemsAndSituationColours)
{
    Mostra();
    TQuery& t = *f->MainTable;
    // At least two orders are needed, because with a single one the check on RecNo below would
    // hold in any case.
    ASSERT_GE(t.RecordCount(), 2);
    ASSERT_TRUE(f->Q_ItemPedido->Active());
    EXPECT_GE(f->Q_ItemPedido->RecordCount(), 2) << "one statement reads the items of every listed order";
    EXPECT_FALSE(demo.Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 2")).isEmpty());
    EXPECT_EQ(t.RecNo(), 1) << "the list returns to its first order after the items";
    // Rows inside a collapsed group are not among the view's rows, so everything is opened before
    // the loop walks them.
    f->view_Pedido->FullExpand();
    TcxGridColumn* nome = f->view_Pedido->GetColumnByFieldName(QStringLiteral("NOME_CLIENTE"));
    for (int r = 0; r < f->view_Pedido->ViewData.RowCount(); ++r) {
        TcxGridRecord* linha = f->view_Pedido->ViewData.Rows(r);
        // A group row carries no order, and a selected or focused row may be painted in the
        // selection's colours, so only plain data rows can be compared.
        if (linha->Kind != rkData || linha->Selected() || linha->Focused()) continue;
        const QString situacao = linha->Values(f->view_Pedido->GetColumnByFieldName(QStringLiteral("SITUACAO_PED"))->Index()).ToString();
        // The expected colour comes from the form's own CorSituacao, so this proves that the grid
        // applies it to the row's situation, not which colour a situation has.
        EXPECT_EQ(f->view_Pedido->CellStyle(r, nome).FontColor, f->CorSituacao(situacao)) << situacao.toStdString();
    }
    // Summary 1 of the footer counts the orders: with 3 listed it reads "3 Pedidos".
    EXPECT_EQ(f->view_Pedido->DataController.Summary.FooterSummaryTexts(1), QString::number(t.RecordCount()) + QStringLiteral(" Pedidos"));
    f->marcaPedidos(1);
    EXPECT_EQ(f->contaPedidosMarcados(), t.RecordCount());
    // Taken last, so the picture shows the list opened and with its orders marked.
    EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), QStringLiteral("digitacao_pedido_navegador.png")));
}

// Shown, the browser lists nothing, though the company has orders of today: the list fills
// at the first search only.
TEST_F(NavegadorEmbutido, TheShownListStaysEmptyUntilTheFirstSearch)
{
    // Moving all orders of the company to the current day makes the "Hoje" search find rows
    // whatever dates the demo data holds. TRUNC drops the time of day.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET DATA_EMISSAO = TRUNC(SYSDATE) WHERE CODIGO_EMPRESA = 1"));
    // Mostra is not used because it searches at once; the form is built the same way, but only up
    // to Show.
    f = std::make_unique<TF_DigitacaoPedido>(nullptr);
    F_DigitacaoPedido = f.get();
    f->CodigoEmpresa = 1;
    f->Show();
    TQuery& t = *f->MainTable;
    // The list may be closed or open without rows here, and both count as empty. RecordCount is
    // asked only when the table is open.
    EXPECT_EQ(t.Active() ? t.RecordCount() : 0, 0);
    f->ComboPeriodo->SelectItem(0); // "Hoje"
    f->B_LocalizaClick(nullptr);
    EXPECT_GE(t.RecordCount(), 1);
}

// A label is filled when the search box is left, so each value is followed by a direct call of the
// exit handler. The chosen field decides which lookup runs and which label gets the text.
TEST_F(NavegadorEmbutido, TheSearchLabelsAndTheButtonsReadTheDemoData)
{
    Mostra();
    // The field is chosen before the value is typed, because choosing another field clears the
    // search value.
    f->ComboCampo->SelectItem(3);   // "Cliente"
    f->Word_Search->Caption(QStringLiteral("101"));
    f->Word_SearchExit(nullptr);
    EXPECT_FALSE(f->lbCliente->Caption().isEmpty());
    f->ComboCampo->SelectItem(5);   // "Equipe de Venda": not a member of team 9
    f->Word_Search->Caption(QStringLiteral("9"));
    f->Word_SearchExit(nullptr);
    EXPECT_TRUE(f->lbEquipeVendas->Caption().isEmpty());
    f->ComboCampo->SelectItem(6);   // "Região de Venda"
    f->Word_Search->Caption(QStringLiteral("1"));
    f->Word_SearchExit(nullptr);
    // The expected text is read from the table itself, so the check does not depend on how the
    // demo region is called.
    EXPECT_EQ(f->lbRegiaoVenda->Caption(), demo.Valores(QStringLiteral("SELECT DESCRICAO FROM NORVA_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = 1")).value(0));
    // Called by hand because the test clicks no row; after it, the edit button has to be enabled
    // for the focused order.
    f->view_PedidoFocusedRecordChanged();
    EXPECT_TRUE(f->B_Altera->Enabled());
}

// Order 2001 goes through three stages: the reason dialog, which is backed out of, then the card
// payment without any registered resource, then the same with three resources. What the second
// stage changes on the order is put back before the third.
TEST_F(NavegadorEmbutido, TheCancellationReadsTheDemoOrderAndItsCardPayment)
{
    // Set for all employees and before the form opens, so that the user's permission does not hold
    // the cancellation back.
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET CANCELAR_PEDIDO = 1"));
    Mostra();
    // The cancel button works on the current record, so the test stops here if the order is not in
    // the list.
    ASSERT_TRUE(f->MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2001.0, {}));
    // The reason list opens on the blank reason; the system's own reason is not offered.
    dialogs.Expect(QStringLiteral("Deseja cancelar o pedido selecionado ?"), mrYes);
    QStringList motivos;
    // The handler runs inside B_CancelaClick, so the keys are collected while the dialog is still
    // open and compared after the click. The cancel result backs out of the dialog, and order 2001
    // is used further below.
    modais.On(QStringLiteral("TF_DigitacaoPedidoCancelamento"), [&motivos](TForm& tela) {
        auto& d = static_cast<TF_DigitacaoPedidoCancelamento&>(tela);
        for (int i = 0; i < d.cmbMotivo->Properties().RowCount(); ++i) motivos << d.cmbMotivo->Properties().KeyAt(i).ToString();
        EXPECT_EQ(d.cmbMotivo->EditValue().ToDouble(), 0.0);
        return mrCancel;
    });
    f->B_CancelaClick(nullptr);
    // Key 0 is the blank entry the dialog opens on; 2 and 3 are the reasons to choose from, and
    // there is no key 1 among them.
    EXPECT_EQ(motivos, (QStringList{"0", "2", "3"}));

    // A card order of the checkout with a link: the checkout reads the order, finds no
    // registered resource and sends nothing; the order may then be cancelled, and the
    // link's deletion is recorded on the order all the same.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.ESPECIE_COBRANCA SET TIPO = 'CT', TIPO_INTEGRACAO_API = 1, ID_INTEGRACAO_API = 3 "
                                "WHERE ID_ESPECIE_COBRANCA = 2"));
    // The link is known but its order number is not, so in the registered run the number has to
    // come from the acquirer's answer.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ID_LINK = 'L-2001', ORDER_NUMBER_LINK = NULL WHERE SEQUENCIAL_PEDIDO = 2001"));
    // Kept because cancelaPagamentoCartao overwrites the card state with C. An empty text stands
    // for no state and is written back as NULL.
    const QString cartaoAntes = demo.Valores(QStringLiteral("SELECT COALESCE(CARTAO_SITUACAO, '') FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")).value(0);
    // Declared before d and alive to the end of the test, so the data module on the demo database
    // outlasts the form that works with it.
    ScopedDataModuleLibraryEmbutida biblioteca(demo);
    // The form is never shown; it is built only to call its method, so no modal script is needed
    // for it.
    TF_DigitacaoPedidoCancelamento d(nullptr);
    EXPECT_TRUE(d.cancelaPagamentoCartao(QStringLiteral("2001")));
    // COALESCE turns a missing link into "-", so "-/C" reads as link removed and card state C.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COALESCE(ID_LINK, '-') || '/' || CARTAO_SITUACAO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")),
              QStringList{QStringLiteral("-/C")});
    // The order gets its link and card state back for the registered run.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ID_LINK = 'L-2001', CARTAO_SITUACAO = NULLIF('%1', '') WHERE SEQUENCIAL_PEDIDO = 2001")
                     .arg(cartaoAntes));
    // The order's card history is emptied so that the rows counted at the end come from the
    // registered run alone.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE SEQUENCIAL_PEDIDO = 2001"));
    // Registered, the void and the link deletion go out to the acquirer (a loopback HTTPS
    // server trusted through the module's setting) and are recorded on the order, each
    // call logged on the checkout connection's own session.
    QTemporaryDir certs;
    // An empty result means success. The certificate and its key lie in the temporary folder,
    // which is removed when certs goes out of scope.
    ASSERT_TRUE(TestCerts::MakeSelfSigned(certs.path(), "api").isEmpty());
    HttpTestServer acquirer;
    ASSERT_TRUE(acquirer.ListenTls(certs.filePath(QStringLiteral("api.crt")), certs.filePath(QStringLiteral("api.key"))));
    // Names the server's self-signed certificate as the authority to check against; without it the
    // HTTPS calls to the loopback server would fail. The variable belongs to the whole process, so
    // it is removed right after the call and later tests do not inherit it.
    qputenv("NORVA_INTEGRACOES_CAFILE", certs.filePath(QStringLiteral("api.crt")).toUtf8());
    // The answer depends on the HTTP method alone, which is enough because the three expected
    // calls each use a different one. DELETE falls through to the empty body.
    acquirer.Handler = [](const HttpTestRequest& r) {
        HttpTestResponse resposta;
        resposta.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        // The void answers its transaction's status; the query the link's payments.
        resposta.body = r.method == "PUT" ? QByteArray(R"({"status":5})")
                      : r.method == "GET" ? QByteArray(R"({"orders":[{"orderNumber":"ON-2001","payment":{"status":"Authorized","price":754800}}]})")
                                          : QByteArray();
        return resposta;
    };
    // Id 3 is the integration the charge kind was given above. The address is known only once the
    // server listens, and the token is valid until tomorrow, so no call to renew it is among the
    // expected ones.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, TOKEN, VALIDADE_TOKEN) "
                                "VALUES (3, 'CieloCheckout', '") + acquirer.BaseUrl() + QStringLiteral("', 'tk-2001', SYSDATE + 1)"));
    // These rows are what makes this run differ from the first one. Each name becomes the first
    // part of a call's path: CancelarTransacao gives PUT /CancelarTransacao/ON-2001/void.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES "
                                "(31, 3, 'ConsultarPagamentoIDLink'), (32, 3, 'CancelarTransacao'), (33, 3, 'ExcluirLinkPagamento')"));
    // An authorisation still in force for one more day. Its value of 7548 agrees with the 754800
    // the server reports, which is counted in hundredths.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, VALOR, "
                                "VIGENCIA_AUTORIZACAO) VALUES (900, 2001, 'A', 7548, SYSDATE + 1)"));
    EXPECT_TRUE(d.cancelaPagamentoCartao(QStringLiteral("2001")));
    qunsetenv("NORVA_INTEGRACOES_CAFILE");
    QStringList chamadas;
    for (const HttpTestRequest& r : acquirer.Requests)
        chamadas << QString::fromLatin1(r.method + ' ' + r.target + ' ' + r.Header("Authorization"));
    // The data fix the sequence: the order has no ORDER_NUMBER_LINK, so the link's payments are
    // queried first to learn ON-2001, the void needs that number in its path, and the link itself
    // is deleted last.
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("GET /ConsultarPagamentoIDLink/L-2001/payments Bearer tk-2001"),
                                     QStringLiteral("PUT /CancelarTransacao/ON-2001/void Bearer tk-2001"),
                                     QStringLiteral("DELETE /ExcluirLinkPagamento/L-2001 Bearer tk-2001")}));
    // The number learned from the query stays on the order, while the link is emptied and the card
    // state becomes C.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COALESCE(ID_LINK, '-') || '/' || ORDER_NUMBER_LINK || '/' || CARTAO_SITUACAO "
                                          "FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")),
              QStringList{QStringLiteral("-/ON-2001/C")});
    // One log row for each of the three calls. The count has no filter, so it also shows that the
    // first run, which sent nothing, logged nothing.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.INTEGRACAO_LOG")), QStringList{QStringLiteral("3")});
    // The void and the deletion of the link each leave a row; the filter leaves out the
    // authorisation inserted above with operation A.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE OPERACAO = 'C'")),
              QStringList{QStringLiteral("2")});
}

TEST_F(NavegadorEmbutido, TheMoveDialogListsOnlyTheOtherCompanies)
{
    Mostra();
    // Closed and on no load list is the state in which the move dialog opens for this order.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET FECHADO = 1, SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_PEDIDO = 2003"));
    // The row was changed behind the open list, so the search is repeated before the order is
    // looked up.
    f->B_LocalizaClick(nullptr);
    ASSERT_TRUE(f->MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2003.0, {}));
    QStringList empresas;
    modais.On(QStringLiteral("TF_DigitacaoPedidoMover"), [&empresas](TForm& tela) {
        auto& d = static_cast<TF_DigitacaoPedidoMover&>(tela);
        for (int i = 0; i < d.ComboEmpresa->Properties().RowCount(); ++i) empresas << d.ComboEmpresa->Properties().TextAt(i, 0);
        // The company the order is in now is shown as a label with its code first, apart from the
        // list of companies it can go to.
        EXPECT_TRUE(d.txtEmpresa->Caption().startsWith(QStringLiteral("1 - (01) ")));
        return mrCancel;
    });
    f->B_MoverPedidoClick(nullptr);
    // Of the two demo companies one is the order's own, so one is left. The size is asserted
    // because the next line indexes the list, and it would also be 0 if the dialog had not opened.
    ASSERT_EQ(empresas.size(), 1);
    EXPECT_TRUE(empresas[0].startsWith(QStringLiteral("(02) ")));
}

// Order 2101 belongs to company 2 although the browser shows company 1. The methods called here
// take company and order as arguments, so the order need not be in the list.
TEST_F(NavegadorEmbutido, DeletionAndTheLoadListChecksRunOnTheDemoData)
{
    Mostra();
    // Order 2101 gets one row in each of two dependent tables, so that the zeros at the end prove
    // a deletion and not a table that was empty all along.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO) VALUES (1, 2101)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (310, 31, 2101, 2)"));
    // Each call fills this result; idRoteirizador is 0 when no row matches both the company and
    // the order.
    TRetornoPedido r;
    f->verificaPedidoTemRoteirizador(1, 2101, r);
    EXPECT_EQ(r.idRoteirizador, 0) << "the row of another company does not count";
    f->verificaPedidoTemRoteirizador(2, 2101, r);
    // The result carries 31, the row's ID_RETORNO_ROTEIRIZADOR; the deletion that follows takes
    // the row's own key, 310.
    EXPECT_EQ(r.idRoteirizador, 31);
    f->excluiPedidoRoteirizador(2, 310);
    f->excluiPedido(1, 2101);   // order 2101 is company 2's: only its items and integration rows go
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2101")), QStringList{QStringLiteral("1")});
    f->excluiPedido(2, 2101);
    // The four counts are joined into one text so that a failure names the table: "0/2/0/0" would
    // mean two items left behind. The last two counts have no filter and cover their whole tables.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT (SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2101) || '/' || "
                                          "(SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2101) || '/' || "
                                          "(SELECT COUNT(*) FROM NORVA_VEN.PEDIDO_INTEGRACAO) || '/' || "
                                          "(SELECT COUNT(*) FROM NORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO) FROM DUAL")),
              QStringList{QStringLiteral("0/0/0/0")});
    // Two freight modalities on load list 1001.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET VALIDAR_TIPO_FRETE_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 1"));
    // The subtraction gives order 2001 modality 0 and order 2002 modality 1, so the two orders on
    // the load list differ.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 1001, CODIGO_MODALIDADE_FRETE = SEQUENCIAL_PEDIDO - 2001 "
                                "WHERE SEQUENCIAL_PEDIDO IN (2001, 2002)"));
    // Opened again so that the form sees the freight check, which was switched on after it was
    // shown.
    f->AbreParametrosEmpresa();
    // The answer has to be registered before the call that shows the message; a part of the text
    // is enough to match it.
    dialogs.ExpectContaining(U8E("Modalidades de Frete diferentes"));
    EXPECT_FALSE(f->ValidaTipoFretePedidoRomaneio(1001));
    // A load list number that the test gives to no order passes, and no message is expected for
    // it.
    EXPECT_TRUE(f->ValidaTipoFretePedidoRomaneio(5555));
    // A customer without overdue debts goes on under the user.
    EXPECT_TRUE(f->validaClienteInadimplenteRomaneio(1, 999));
    EXPECT_EQ(f->usuarioInclusaoRomaneio, QStringLiteral("NORVA"));
}

TEST_F(NavegadorEmbutido, ABilledDemoOrderWaitsForItsInvoiceAndTheLookupsListTheDemoRows)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET CANCELAR_PEDIDO = 1"));
    Mostra();
    ASSERT_TRUE(f->MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2000.0, {}));
    // The order has to be billed, or the message about its invoice would not be due.
    ASSERT_EQ(f->MainTable->FieldByName(QStringLiteral("CONDICAO_PEDIDO")).AsString(), QStringLiteral("FATURADO"));
    dialogs.Expect(QStringLiteral("Deseja cancelar o pedido selecionado ?"), mrYes);
    dialogs.Expect(U8E("É necessário cancelar a(s) nota(s) referente(s) a este pedido! "));
    // The exception stops the rest of the click once the message has been shown, so the reason is
    // not asked for while the invoice stands.
    EXPECT_THROW(f->B_CancelaClick(nullptr), EAbort);
    // Its invoice cancelled, the order goes on to the reason.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 2000"));
    dialogs.Expect(QStringLiteral("Deseja cancelar o pedido selecionado ?"), mrYes);
    // Answering no ends the click normally, without the abort seen above.
    dialogs.Expect(QStringLiteral("Confirma o cancelamento do pedido?"), mrNo);
    f->B_CancelaClick(nullptr);

    // The three lookups of the search value.
    QMap<QString, int> linhas;
    // The same form class serves all three lookups, so the handler stays registered and the
    // caption tells them apart. The rows are counted while the form is open, and the cancel result
    // picks nothing.
    modais.Always(QStringLiteral("TF_PesquisaGlobal5"), [&linhas](TForm& tela) {
        linhas[tela.Caption()] = static_cast<TF_PesquisaFiltro&>(tela).Query->RecordCount();
        return mrCancel;
    });
    // The indexes are those of customer, sales team and sales region in the field list, as in the
    // label test.
    for (int campo : {3, 5, 6}) {
        f->ComboCampo->SelectItem(campo);
        f->btnPesquisaCampo->Click();
    }
    EXPECT_GT(linhas.value(QStringLiteral("Pesquisar Cliente")), 0);
    EXPECT_EQ(linhas.value(QStringLiteral("Pesquisar Equipe de Vendas")), 0) << "the user is in no demo team";
    EXPECT_GT(linhas.value(U8E("Pesquisar Região de Vendas")), 1) << "all regions after \"< Todas >\"";
}

TEST_F(NavegadorEmbutido, ChoosingAnotherCompanyListsItsOrders)
{
    Mostra();
    ASSERT_EQ(f->ComboEmpresa->Items().Count(), 2);
    EXPECT_TRUE(f->ComboEmpresa->Caption().startsWith(QStringLiteral("(01) ")));
    // Choosing a company is enough: the handler takes over its code and reads the list again
    // without a click on the search button.
    f->ComboEmpresa->SelectItem(1);
    EXPECT_EQ(f->CodigoEmpresa, 2.0);
    // The bound company is checked as well as the rows, because the loop below says nothing when
    // the period holds no order of company 2.
    EXPECT_EQ(f->MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), 2.0);
    for (f->MainTable->First(); !f->MainTable->Eof(); f->MainTable->Next())
        EXPECT_EQ(f->MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 2);
}

TEST_F(NavegadorEmbutido, TheSavedSituationBoxesComeBackOnTheNextShowing)
{
    Mostra();
    // Toggle acts like a click of the user, so the handlers run and the master box follows.
    f->cbFaturados->Toggle();
    f->cbCancelados->Toggle();
    ASSERT_FALSE(f->cbSituacoes->Checked());
    dialogs.Expect(QString::fromUtf8("Deseja salvar as personalização de filtros da tela?"), mrYes);
    // This button saves the state of the boxes, but only after the question registered above is
    // answered with yes.
    f->cxButton1->Click();
    // The form is destroyed before the next showing, so the restored boxes can come only from what
    // was saved and not from a form still alive.
    f.reset();
    Mostra();
    EXPECT_FALSE(f->cbFaturados->Checked());
    EXPECT_FALSE(f->cbCancelados->Checked());
    EXPECT_TRUE(f->cbPendentes->Checked());
    EXPECT_FALSE(f->cbSituacoes->Checked()) << "the master box follows the restored boxes";
    // The restored boxes narrow the first search.
    EXPECT_FALSE(f->MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2000.0, {})) << "the billed demo order is left out";
}

// A reserved invoice number collides only with another order's reservation that starts at
// it; a number inside another order's range is free.
TEST_F(NavegadorEmbutido, AReservedNumberCollidesOnlyWithAnotherReservationStartingAtIt)
{
    Mostra();
    ASSERT_TRUE(f->MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2001.0, {}));
    // Reads the table anew at each call, because the method under test both writes and removes the
    // reservation of order 2001.
    auto reservas = [this] {
        return demo.Valores(QStringLiteral("SELECT NUMERO_INICIAL FROM NORVA_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = 2001"));
    };
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO, "
                                "CODIGO_EMPRESA, SEQUENCIAL_PEDIDO) VALUES (901, '1', 100, 110, 'FAIXA', 1, 2003)"));
    // geraRegistroNumeroReservado takes series and number from the fields of the current record,
    // so they are set in edit mode. They are never posted, and the Cancel at the end discards
    // them.
    f->MainTable->Edit();
    f->MainTable->FieldByName(QStringLiteral("SERIE_RESERVADO_NOTA")).AsString(QStringLiteral("1"));
    // 105 lies inside the range 100 to 110 of order 2003 but is not its first number, so it is
    // accepted.
    f->MainTable->FieldByName(QStringLiteral("NUMERO_RESERVADO_NOTA")).AsInteger(105);
    f->geraRegistroNumeroReservado();
    EXPECT_EQ(reservas(), QStringList{QStringLiteral("105")});
    f->MainTable->FieldByName(QStringLiteral("NUMERO_RESERVADO_NOTA")).AsInteger(100);
    // 100 is the first number of the other reservation and is refused. The word FAIXA in the
    // message is the reason stored on that row.
    dialogs.Expect(QString::fromUtf8("Numeração de Nota Fiscal Reservada não permitida! FAIXA! Verifique!"));
    EXPECT_THROW(f->geraRegistroNumeroReservado(), EAbort);
    // The reservation of 105 made by the first call is gone too, so a refusal leaves the order
    // with no reservation at all.
    EXPECT_TRUE(reservas().isEmpty());
    f->MainTable->Cancel();
}

// The list shows the orders by their number, the highest first, whatever their keys.
TEST_F(NavegadorEmbutido, TheListIsOrderedByTheOrderNumberHighestFirst)
{
    // The numbers run against the keys: 2001 gets the higher one, so a list sorted by key, highest
    // first, would put 2003 before it. Both are set before the form opens, for its first search to
    // read.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET NUMERO_PEDIDO = 999001 WHERE SEQUENCIAL_PEDIDO = 2001"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET NUMERO_PEDIDO = 999000 WHERE SEQUENCIAL_PEDIDO = 2003"));
    Mostra();
    TQuery& t = *f->MainTable;
    ASSERT_GE(t.RecordCount(), 2);
    t.First();
    EXPECT_EQ(t.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger(), 2001);
    t.Next();
    EXPECT_EQ(t.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger(), 2003);
}

// A platform order that was grouped is locked when exactly one of its groupings has an
// invoice that is not cancelled, or none yet; two such groupings do not lock it.
TEST_F(NavegadorEmbutido, AGroupedPlatformOrderIsLockedOnlyByExactlyOneLiveGrouping)
{
    // The lock concerns platform orders, so both the general setting and the order's own flag are
    // set before the form opens.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET UTILIZA_PEDIDO_PLATAFORMA = 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET PEDIDO_PLATAFORMA = 1 WHERE SEQUENCIAL_PEDIDO = 2001"));
    Mostra();
    ASSERT_TRUE(f->MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2001.0, {}));
    struct Caso {
        const char* nome;
        std::vector<const char*> notas;   // one grouping each: its invoice's situation, "" for none
        bool trava;
    };
    // A grouping counts as live without an invoice or with one that is not cancelled. So "N" with
    // "C" makes one live grouping and locks, while two empty ones make two and do not.
    const Caso casos[] = {
        {"one grouping not invoiced yet", {""}, true},
        {"one grouping invoiced", {"N"}, true},
        {"one grouping whose invoice was cancelled", {"C"}, false},
        {"two groupings not invoiced", {"", ""}, false},
        {"two groupings invoiced", {"N", "N"}, false},
        {"one invoiced, one cancelled", {"N", "C"}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Rows from 9500 up are the test's own and are cleared before each case. The item rows go
        // before their groupings, so that no item is left pointing at a deleted one.
        for (const char* tabela : {"NORVA_VEN.ITEM_DISTRIBUICAO_PEDIDO", "NORVA_VEN.DISTRIBUICAO_PEDIDO"})
            demo.Executa(QStringLiteral("DELETE FROM %1 WHERE ID_DISTRIBUICAO_PEDIDO >= 9500").arg(QString::fromLatin1(tabela)));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA >= 9500"));
        int k = 0;
        for (const char* nota : c.notas) {
            // The first grouping gets 9500, the second 9501. The number serves as the grouping's
            // key, as its own order and as its invoice's key.
            const int id = 9500 + k++;
            demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (%1, %1)").arg(id));
            // Order 2001 belongs to the grouping only through this item row; the invoice below is
            // tied to the grouping's own order number, not to 2001.
            demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (%1, 2001)").arg(id));
            // An empty text means that the grouping has no invoice row at all.
            if (*nota)
                demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO) VALUES (%1, %1, '%2')")
                                 .arg(id)
                                 .arg(QString::fromLatin1(nota)));
        }
        // The list is not searched again between the cases, so the check has to read the groupings
        // from the database at each call. Edit and Cancel give each case the unchanged record.
        f->MainTable->Edit();
        if (c.trava) {
            dialogs.Expect(U8E("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"));
            EXPECT_THROW(f->ValidaPedidoAgrupado(), EAbort);
        } else {
            EXPECT_NO_THROW(f->ValidaPedidoAgrupado());
        }
        f->MainTable->Cancel();
    }
}

// The record's derived texts: the card situation in words, the minimum instalment as the
// kind's formatted value or "Não há", and the items' key sum.
TEST_F(NavegadorEmbutido, TheRecordDerivesTheCardSituationTheMinimumInstalmentAndTheItemsSum)
{
    struct Caso {
        const char* cartao;
        const char* descricao;
        int validaMinimo;
        const char* minimo;
    };
    const Caso casos[] = {
        {"P", "Aguardando Aprovação Financeira", 1, "1.500,00"},
        {"A", "Financeiro Aprovado", 0, "Não há"},
        {"R", "Financeiro Reprovado", 1, "1.500,00"},
        {"C", "Aprovação Cancelado", 0, "Não há"},
        {"", "", 0, "Não há"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cartao);
        // The empty case is written as NULL, without quotes; the others become a quoted letter.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CARTAO_SITUACAO = %1 WHERE SEQUENCIAL_PEDIDO = 2001")
                         .arg(*c.cartao ? QStringLiteral("'%1'").arg(QLatin1String(c.cartao)) : QStringLiteral("NULL")));
        // The minimum is 1500 in all cases and only the flag changes, so "Não há" shows that the
        // flag decides and not the amount.
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.ESPECIE_COBRANCA SET VALIDA_MINIMO_PARCELAS = %1, VALOR_MINIMO_PARCELA = 1500")
                         .arg(c.validaMinimo));
        // The derived texts come with the record, so each case needs a new search. Mostra replaces
        // the form of the case before.
        Mostra();
        ASSERT_TRUE(f->MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2001.0, {}));
        EXPECT_EQ(f->MainTable->FieldByName(QStringLiteral("DESCRICAO_CARTAO_SITUACAO")).AsString(), U8E(c.descricao));
        // Trimmed because the formatted amount may be padded with blanks.
        EXPECT_EQ(f->MainTable->FieldByName(QStringLiteral("DESCR_VALOR_MIN_PARCELA")).AsString().trimmed(), U8E(c.minimo));
    }
    // One item of order 2001, two of order 2002: the sum of their order keys.
    EXPECT_EQ(f->MainTable->FieldByName(QStringLiteral("DESCONTO_ITENS")).AsFloat(), 2001.0);
    ASSERT_TRUE(f->MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2002.0, {}));
    // Order 2002 has two items, and each adds the order's key: 2 x 2002 = 4004.
    EXPECT_EQ(f->MainTable->FieldByName(QStringLiteral("DESCONTO_ITENS")).AsFloat(), 4004.0);
}

// The item level tells which items have a released price and how many lots each has.
TEST_F(NavegadorEmbutido, TheItemLevelShowsReleasedPricesAndLots)
{
    // Item 3001 has a log row with a release, 3002 a log row without one and 3003 none, so a log
    // row by itself must not count as a release.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOG (SEQUENCIAL_ITEM_PEDIDO, LIBERACAO) VALUES (3001, 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOG (SEQUENCIAL_ITEM_PEDIDO, LIBERACAO) VALUES (3002, 0)"));
    // Two lots of 10 each on item 3001: LOTES has to give 2, the number of rows, and not the
    // quantity of 20.
    for (int lote : {9101, 9102})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) "
                                    "VALUES (%1, 3001, 1, 10)").arg(lote));
    Mostra();
    TQuery& itens = *f->Q_ItemPedido;
    ASSERT_TRUE(itens.Active());
    struct Caso {
        double item, liberado, lotes;
    };
    for (const Caso& c : {Caso{3001, 1, 2}, Caso{3002, 0, 0}, Caso{3003, 0, 0}}) {
        SCOPED_TRACE(c.item);
        // The item query holds the items of all listed orders, so an item is found whichever order
        // is current.
        ASSERT_TRUE(itens.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), c.item, {}));
        EXPECT_EQ(itens.FieldByName(QStringLiteral("PRECO_LIBERADO")).AsFloat(), c.liberado);
        EXPECT_EQ(itens.FieldByName(QStringLiteral("LOTES")).AsFloat(), c.lotes);
    }
}

// The save checks the address of the entity whose code is the order's customer code and
// which is a customer's entity, as the statement compares them; the entity the customer row
// points at is not looked at.
TEST_F(NavegadorEmbutido, TheEntityAddressIsTheOneCodedAsTheCustomer)
{
    // Entity 101 gives up the code 101 so that entity 9001 can carry it. With key and code
    // crossed, the test can tell which of the two the check compares.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 7101 WHERE ID_ENTIDADE = 101"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA, CODIGO_ENTIDADE, CEP) VALUES (9001, 'OUTRA', 1, 101, NULL)"));
    // Makes entity 9001 a customer's entity, as the check requires. This customer has a CEP of its
    // own, so the one reported missing can only be the entity's.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE, CEP) VALUES (9001, 'OUTRA', 9001, '14026-000')"));
    Mostra();
    ASSERT_TRUE(f->MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2001.0, {}));
    ASSERT_EQ(f->MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(), 101.0);
    f->MainTable->Edit();
    dialogs.Expect(U8E("Verifique o cadastro de entidade!\rCEP da entidade do cliente não informado!"));
    EXPECT_THROW(f->ValidaEnderecoEntidade(), EAbort) << "the entity coded 101 has no CEP";
    // Its CEP given, the save passes, whatever the customer's own entity holds.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET CEP = '14026-000' WHERE ID_ENTIDADE = 9001"));
    // The roles are swapped: now entity 101 has no CEP and the one coded 101 has. The check passes
    // without a new search, since it reads the entity at each call.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET CEP = NULL WHERE ID_ENTIDADE = 101"));
    EXPECT_NO_THROW(f->ValidaEnderecoEntidade());
    f->MainTable->Cancel();
}
