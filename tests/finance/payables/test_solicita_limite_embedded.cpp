// The credit-limit requests on the embedded demo database: the access check and its queued
// close, the period and the customer filter, a request made in the browser, the approved
// lock and the deletion refused for an approved request.
#include "finance/payables/U_Solicita_Alteracao_Limite_Credito.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "tests/support/SalvaTela.h"
#include <gtest/gtest.h>

namespace {

// Each test starts with three stored requests and a browser that has been built but not shown. The
// test sets the permissions first and then calls FormShow itself, because the access check runs
// there.
class SolicitacaoLimite : public DemoEmbutidoTest {
protected:
    // Stands in for the user in modal forms: On ties a form's class name to a function that acts
    // on the open form and returns its modal result. It has to be set before the click that opens
    // the form.
    ModalScript modal;
    // Held by pointer so that a test can swap in a fresh browser after one has asked to close.
    std::unique_ptr<TF_Solicita_Alteracao_Limite_Credito> f;

    void SetUp() override
    {
        // The time of day is cut off so that the offsets below count from midnight.
        const TDateTime hoje = demo.Agora.DatePart();
        // Today late in the evening, today in the morning, yesterday.
        struct Linha {
            int id;
            int cliente;
            double dia;
            const char* situacao;
        };
        // Offsets are fractions of a day: 23.5 / 24 is 23:30 today, 8.0 / 24 is 08:00 today and -1
        // + 9.0 / 24 is 09:00 yesterday. The 23:30 row would drop out of a period that ended at
        // the start of its last day.
        for (const Linha& l : {Linha{1, 101, 23.5 / 24, "P"}, Linha{2, 102, 8.0 / 24, "A"}, Linha{3, 101, -1 + 9.0 / 24, "C"}}) {
            TQuery q(QStringLiteral("Data_Base"));
            q.SQL.Text(QStringLiteral("INSERT INTO NORVA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, VALOR_SOLICITADO,"
                                      " MOTIVO, SITUACAO, ORIGEM) VALUES (:ID, :CLIENTE, :DATA, 'ANA', 5000, 'AUMENTO', :SITUACAO, 'MA')"));
            q.ParamByName(QStringLiteral("ID")).AsInteger(l.id);
            q.ParamByName(QStringLiteral("CLIENTE")).AsInteger(l.cliente);
            q.ParamByName(QStringLiteral("DATA")).AsDateTime(TDateTime(hoje.value + l.dia));
            q.ParamByName(QStringLiteral("SITUACAO")).AsString(QLatin1String(l.situacao));
            q.ExecSQL();
        }
        // The rows above took their ids by hand, so the sequence is moved past them. The next
        // request gets 11, the id that the test of a new request looks for.
        demo.Executa("UPDATE NF_SEQUENCES SET VALUE = 10 WHERE NAME = 'NORVA_FIN.SQ_LIMITE_SOLICITACAO'");
        f = std::make_unique<TF_Solicita_Alteracao_Limite_Credito>(nullptr);
    }
    // The company's switch and the user's right.
    void Permissao(int ativar, const char* solicitar)
    {
        const Variant empresa = EmpresaAtual();
        // A fatal assertion leaves only this helper; the calling test goes on.
        ASSERT_FALSE(empresa.IsNull());
        // The switch is overwritten on each call, whereas the right below is inserted as a new row
        // that stays for the rest of the test.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = %1 WHERE CODIGO_EMPRESA = %2")
                         .arg(ativar)
                         .arg(empresa.ToString()));
        // Null means no row for the user, which differs from "0", a row that denies the right.
        if (solicitar)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PERMISSAO_ANALISE_CREDITO (USUARIO, SOLICITAR_CREDITO, CODIGO_EMPRESA) VALUES ('%1', %2, %3)")
                             .arg(UsuarioAtual(), QLatin1String(solicitar), empresa.ToString()));
    }
    QStringList Ids()
    {
        QStringList ids;
        // Walks the browser's own dataset, so the ids come back in the order of the list and the
        // expectations cover that order too. The cursor ends past the last row, so a test must
        // locate its row again before acting on it.
        TQuery& q = *f->MainTable;
        for (q.First(); !q.Eof(); q.Next()) ids << q.FieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO")).AsString();
        return ids;
    }
};

} // namespace

// Without a row for the user, or with the switch off, the sales-parameter message; with the
// switch on and no right, the user message; either closes the browser once shown.
TEST_F(SolicitacaoLimite, AccessMessagesCloseTheBrowser)
{
    const QString parametro = QString::fromUtf8("Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de "
                                                "Análise de Crédito\" estiver marcado. Por favor, verifique!");
    const QString usuario = QString::fromUtf8("Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em "
                                              "Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito.");
    Permissao(1, nullptr);
    dialogs.Expect(parametro);
    // The close is only posted, so the browser still exists after this call and can be asked about
    // it.
    f->FormShow(f.get());
    EXPECT_TRUE(f->ClosePosted());

    f = std::make_unique<TF_Solicita_Alteracao_Limite_Credito>(nullptr);
    Permissao(1, "0");
    dialogs.Expect(usuario);
    f->FormShow(f.get());
    EXPECT_TRUE(f->ClosePosted());

    f = std::make_unique<TF_Solicita_Alteracao_Limite_Credito>(nullptr);
    Permissao(0, nullptr);
    // The last call added no row, so this updates the "0" row left by the second case. The user
    // now has the right, and the switch alone causes the message.
    demo.Executa("UPDATE NORVA_VEN.PERMISSAO_ANALISE_CREDITO SET SOLICITAR_CREDITO = 1");
    dialogs.Expect(parametro);
    f->FormShow(f.get());
    EXPECT_TRUE(f->ClosePosted());

    f = std::make_unique<TF_Solicita_Alteracao_Limite_Credito>(nullptr);
    // Only the switch goes back on: the user's row already holds 1, and inserting another is not
    // needed. No dialog is expected this time.
    Permissao(1, nullptr);
    f->FormShow(f.get());
    EXPECT_FALSE(f->ClosePosted());
}

// Today to today lists today's requests at any hour; a customer narrows them; 0 is every
// customer; an unknown customer is refused and the field emptied.
TEST_F(SolicitacaoLimite, PeriodAndCustomerFilter)
{
    Permissao(1, "1");
    f->FormShow(f.get());
    EXPECT_EQ(f->lblCliente->Caption(), QStringLiteral("< Todos >"));
    // Request 3 is from yesterday and stays out. The other two come by time and not by id: 2 was
    // made at 08:00 and 1 at 23:30.
    EXPECT_EQ(Ids(), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    // The start moves back one day, which brings in request 3. With customer 101 the list is then
    // 3 and 1, and with customer 0 it is all three.
    f->edtDataInicial->Date(TDateTime(demo.Agora.DatePart().value - 1));
    f->edtCliente->Text(QStringLiteral("101"));
    f->B_Localiza->Click();
    EXPECT_EQ(Ids(), (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(f->lblCliente->Caption(), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), QStringLiteral("solicita_alteracao_limite_credito.png")));
    f->edtCliente->Text(QStringLiteral("0"));
    f->B_Localiza->Click();
    EXPECT_EQ(Ids().size(), 3);
    EXPECT_EQ(f->lblCliente->Caption(), QStringLiteral("< Todos >"));
    f->edtCliente->Text(QStringLiteral("999"));
    dialogs.Expect(QString::fromUtf8("Cliente não Cadastrado no Sistema!"));
    // The exit handler is called directly, so the EAbort that follows the message reaches the
    // test. The message must be announced beforehand.
    EXPECT_THROW(f->edtClienteExit(f->edtCliente), EAbort);
    EXPECT_TRUE(f->edtCliente->Text().isEmpty());
}

// A request made in the browser is pending, by hand, at the server's time, by the user.
TEST_F(SolicitacaoLimite, NewRequestInTheBrowser)
{
    Permissao(1, "1");
    f->FormShow(f.get());
    // The browser holds its detail form from the start, so the reference is valid before the form
    // is opened and the function below can capture it.
    auto& e = *f->F_Solicita_Alteracao_Limite_Credito_Detalhe;
    modal.On(QStringLiteral("TF_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](TForm&) {
        TQuery& q = *e.MainTable;
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger(102);
        // The code was set through the dataset and no control lost the focus, so the exit handler
        // that deals with the customer has to be called by hand.
        e.DBE_CodigoExit(e.DBE_Codigo);
        q.FieldByName(QStringLiteral("VALOR_SOLICITADO")).AsFloat(12000);
        q.FieldByName(QStringLiteral("MOTIVO")).AsString(QStringLiteral("SAFRA"));
        e.B_Grava->Click();
        return mrOk;
    });
    f->B_Novo->Click();
    // Ids above 3 leave out the seeded rows. Situation, origin and user were not filled in by the
    // function above, so P, MA and the user's name come from the program.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT ID_LIMITE_SOLICITACAO || '|' || CODIGO_CLIENTE || '|' || SITUACAO || '|' || ORIGEM || '|' || USUARIO"
                                          " || '|' || VALOR_SOLICITADO FROM NORVA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO > 3")),
              QStringList{QStringLiteral("11|102|P|MA|%1|12000").arg(UsuarioAtual())});
    // Only the ten characters of the date are compared, not the time. With no row, value(0) gives
    // an empty text and the check fails without a crash.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT DATA FROM NORVA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = 11")).value(0).left(10),
              demo.Agora.ToQDateTime().toString(QStringLiteral("dd/MM/yyyy")));
}

// An approved request locks value, reason and "&Grava" and opens on the customer's
// position; it is deleted as any other, once the user confirms; a refused one stays open
// to change.
TEST_F(SolicitacaoLimite, ApprovedRequestIsLocked)
{
    Permissao(1, "1");
    f->FormShow(f.get());
    auto& e = *f->F_Solicita_Alteracao_Limite_Credito_Detalhe;
    // The edit and delete buttons act on the current row, so the test stops here if the approved
    // request is not found.
    ASSERT_TRUE(f->MainTable->Locate(QStringLiteral("ID_LIMITE_SOLICITACAO"), Variant(2.0)));
    modal.On(QStringLiteral("TF_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](TForm&) {
        EXPECT_FALSE(e.DBE_ValorSolicitado->Enabled());
        EXPECT_FALSE(e.DBM_Motivo->Enabled());
        EXPECT_FALSE(e.B_Grava->Enabled());
        EXPECT_FALSE(e.DBE_Codigo->Enabled());
        EXPECT_EQ(e.ActiveControl(), e.gbSituacaoCliente);
        return mrCancel;
    });
    f->B_Altera->Click();
    // The same detail form serves the next request, so a lock left on after closing would carry
    // over to it.
    EXPECT_TRUE(e.B_Grava->Enabled()) << "the close opens them again";
    // The answer decides the outcome: "no" keeps the three rows and "yes" leaves two, although the
    // request is approved.
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrNo);
    f->B_Exclui->Click();
    EXPECT_EQ(demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.LIMITE_SOLICITACAO"), QStringList{QStringLiteral("3")});
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    f->B_Exclui->Click();
    EXPECT_EQ(demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.LIMITE_SOLICITACAO"), QStringList{QStringLiteral("2")});

    // Request 3 dates from yesterday and is outside the opening period, so the list must be
    // widened before it can be located.
    f->edtDataInicial->Date(TDateTime(demo.Agora.DatePart().value - 1));
    f->B_Localiza->Click();
    ASSERT_TRUE(f->MainTable->Locate(QStringLiteral("ID_LIMITE_SOLICITACAO"), Variant(3.0)));
    modal.On(QStringLiteral("TF_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](TForm&) {
        EXPECT_TRUE(e.DBE_ValorSolicitado->Enabled());
        EXPECT_TRUE(e.B_Grava->Enabled());
        return mrCancel;
    });
    f->B_Altera->Click();
}

// From a sales order: origin "PD", the order's customer fixed with its credit position,
// the network column only for a network customer; nothing is stored unless saved.
TEST_F(SolicitacaoLimite, RequestFromAnOrder)
{
    // The browser is never shown here and no permission is set: the order's path goes straight to
    // the detail form.
    auto& e = *f->F_Solicita_Alteracao_Limite_Credito_Detalhe;
    // The head-office number makes 101 the network customer; 102 is left as it was and serves as
    // the contrast.
    demo.Executa("UPDATE NORVA_FIN.CLIENTE SET CGC_MATRIZ = '44.777.000/0001-44' WHERE CODIGO_CLIENTE = 101");
    for (const int cliente : {101, 102}) {
        modal.On(QStringLiteral("TF_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](TForm&) -> TModalResult {
            TQuery& q = *e.MainTable;
            EXPECT_EQ(q.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("PD"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("ORIGEM_SOLICITACAO")).AsString(), QStringLiteral("Pedido Desktop"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger(), cliente);
            EXPECT_FALSE(e.DBE_Codigo->Enabled());
            EXPECT_EQ(e.Q_Situacao_Cliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger(), cliente);
            EXPECT_TRUE(e.DBM_Motivo->Caption().isEmpty()) << e.DBM_Motivo->Caption().toStdString();
            const TComponent* rede = e.FindComponent(QStringLiteral("lblColRede"));
            // A fatal assertion cannot be used in a function that returns a value, hence the plain
            // check and the guard on the pointer below.
            EXPECT_NE(rede, nullptr);
            if (rede) EXPECT_EQ(static_cast<const TControl*>(rede)->Visible(), cliente == 101);
            EXPECT_EQ(e.lblDocumento->Caption(), QStringLiteral("CNPJ "));
            if (cliente == 101) EXPECT_TRUE(SalvaTela(e.Widget()->grab().toImage(), QStringLiteral("solicita_alteracao_limite_credito_detalhe.png")));
            // Closing asks about changes although nothing was typed, since the preset origin and
            // customer already count as an edit. Answering "no" discards the record, and the table
            // still has its three rows at the end.
            dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        // The function above runs inside this call, because the form is modal; it must be
        // registered again for each customer since it compares with that pass's code.
        e.DadosCliente(QStringLiteral("PD"), cliente);
    }
    EXPECT_EQ(demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.LIMITE_SOLICITACAO"), QStringList{QStringLiteral("3")});
}
