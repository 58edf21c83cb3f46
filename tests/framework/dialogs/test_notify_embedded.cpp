// Notifications on the embedded stand-in: what the composer writes is committed as it is
// written, whatever the session had open around it.
#include "framework/dialogs/U_Notify.h"
#include "platform/db/Database.h"
#include "platform/ui/testing/GTest.h"
#include "support/BancoEmbutido.h"
#include "support/Utf8.h"
#include <gtest/gtest.h>

// Runs the notification form while a session transaction is open, rolls that transaction back and
// then counts rows, so a row still there was committed by the form's own code. One path hands a
// notification object straight to the form; the other fills the form's controls and presses the
// send button. Each test first deletes the rows it will count, so a rerun on the same database
// starts from zero.
TEST_F(DemoStandInTest, ANotificationWrittenStaysWhenTheSessionRollsBackAfterwards)
{
    executa(S("DELETE NORVA.NOTIFICACAO WHERE TABELA = 'NORVA_FIN.TITULO_RECEBER' AND CHAVE = '77'"));
    executa(S("DELETE NORVA.CLAUSULA_IN WHERE CHAVE = 77"));
    DialogScript dialogs; // any message would be a failure
    TF_Notify f;
    std::unique_ptr<TNotificacoes> n(TNotificacoes::Create());
    n->chave = 77;
    n->tabela = S("NORVA_FIN.TITULO_RECEBER");
    n->remetente = S("cobranca@norva.com.br");
    n->destinatario = S("fin@acme.com.br");
    n->assunto = S("Cobrança");
    n->mensagem = S("Segue o boleto.");
    n->idProcesso = 1;
    n->codigoEmpresa = 1;

    db.StartTransaction();
    executa(S("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (77, 1)")); // the session's pending work
    EXPECT_TRUE(f.notificar({n.get()}));
    db.Rollback();

    EXPECT_EQ(SqlTeste::Texto(S("SELECT COUNT(*) FROM NORVA.NOTIFICACAO WHERE TABELA = 'NORVA_FIN.TITULO_RECEBER' AND CHAVE = '77' "
                                "AND ENVIADO = 0 AND TIPO = 'E' AND ASSUNTO = 'Cobrança'")),
              S("1"));
    // The pending row survives too: the commit made for the notification also ends the session's
    // transaction, leaving the rollback nothing to undo. Writing the notification on a separate
    // connection would turn this count to 0.
    EXPECT_EQ(SqlTeste::Texto(S("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CHAVE = 77")), S("1"));
}

// A send from the composer records the recipient's new address and commits it, with the
// notification, whatever the session does afterwards.
TEST_F(DemoStandInTest, TheComposersNewAddressIsCommittedWithItsNotification)
{
    executa(S("DELETE NORVA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 2"));
    executa(S("DELETE NORVA.NOTIFICACAO WHERE TABELA = 'NORVA_VEN.ENTIDADE' AND CHAVE = '2'"));
    DialogScript dialogs;
    TEntidade entidade;
    entidade.idEntidade = 2;
    const TListaEntidades entidades{{S("2"), &entidade}};
    TF_Notify f;
    f.gerenciarNotificacoes(1, S("NORVA_VEN.ENTIDADE"), entidades, 1, false);
    // Edit below needs a current record, so the test stops here unless the one entity gave one
    // recipient row.
    ASSERT_EQ(f.qryDestinatario->RecordCount(), 1);
    f.qryDestinatario->Edit();
    f.qryDestinatario->FieldValues(S("EMAIL"), S("Financeiro@SerraAzul.com.br"));
    f.qryDestinatario->Post();
    f.cmbRemetente->Items().Add(S("cobranca@norva.com.br"));
    f.cmbRemetente->ItemIndex(0);
    f.edtAssunto->Text(S("Cobrança"));
    f.meMensagens->Text(S("Segue o boleto."));
    f.Show();

    db.StartTransaction();
    // Both answers are queued before the click, in the order the messages appear.
    dialogs.Expect(S("Deseja Enviar as Notificações?"), mrYes);
    dialogs.Expect(S("Notificações Geradas com Sucesso!"));
    f.btnEnviar->Click();
    db.Rollback();

    // The address was typed with capitals but is looked up in lower case, so it must be lowered
    // before it is stored.
    EXPECT_EQ(SqlTeste::Texto(S("SELECT COUNT(*) FROM NORVA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 2 AND TIPO_MAIL = 'FI' "
                                "AND EMAIL = 'financeiro@serraazul.com.br'")),
              S("1"));
    EXPECT_EQ(SqlTeste::Texto(S("SELECT COUNT(*) FROM NORVA.NOTIFICACAO WHERE TABELA = 'NORVA_VEN.ENTIDADE' AND CHAVE = '2'")), S("1"));
}
