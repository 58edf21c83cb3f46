// The native screen's load-list follow-ups over the scripted database: a notification that
// fails takes only its own address back (its attachment and its row together); the
// commitment term is refused without its document and otherwise prints the document the
// parameters name; the monitoring button asks first.
#include "tests/edoc/native/NativoTeste.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

#include <QtCore/QFile>

namespace {

class IntegracoesNativo : public NativoTeste {};

TEST_F(IntegracoesNativo, AFailedNotificationRollsBackItsOwnAddressOnly)
{
    db_->OnContaining(QStringLiteral("FROM NORVA_VEN.PARAMETROS P, NORVA.AUTO_TEXTO AT"))
        .Returns({Col("ID_AUTO_TEXTO_EXPED_FAT_EMAIL", ftFloat), Col("REMETENTE_DEFAULT", ftString, 60), Col("MENSAGEM", ftString, 200),
                  Col("ASSUNTO", ftString, 200)},
                 {{77.0, "expedicao@frigorifico.com", "Arquivo do pedido <NUMERO_PEDIDO>", "Pedido <Numero_Pedido>"}});
    db_->OnContaining(QStringLiteral("INSERT INTO NORVA.NOTIFICACAO (ID_NOTIFICACAO")).Affects(1);
    db_->OnContaining(QStringLiteral("INSERT INTO NORVA.NOTIFICACAO_ANEXO")).Affects(1);
    auto f = Tela();
    const QString arquivo = f->GetNomeDiretorioTemp() + QStringLiteral("EXPEDICAO_NF4054.txt");
    {
        QFile a(arquivo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write("ALCATRA;12,500\r\n");
    }
    f->vNumeroPedidoExpedicao = QStringLiteral("8054");
    // The first address's attachment is refused; the second address follows.
    db_->SetSequence(QStringLiteral("NORVA.SQ_NOTIFICACAO"), 501);
    const double primeira = 501;
    db_->OnContaining(QStringLiteral("INSERT INTO NORVA.NOTIFICACAO_ANEXO")).WhenParam(QStringLiteral("ID_NOTIFICACAO"), primeira)
        .Fails(QStringLiteral("ORA-01691: não foi possível estender o segmento"));
    f->gerarNotificacaoExpedicao(arquivo, QStringLiteral("fat@c54.com"), Variant(1.0), QStringLiteral("4054"), QStringLiteral("654"));
    f->gerarNotificacaoExpedicao(arquivo, QStringLiteral("fin@c54.com"), Variant(1.0), QStringLiteral("4054"), QStringLiteral("654"));
    const auto notificacoes = db_->FindAll(QStringLiteral("INSERT INTO NORVA.NOTIFICACAO (ID_NOTIFICACAO"));
    ASSERT_EQ(notificacoes.size(), 2u);
    EXPECT_EQ(notificacoes[0]->Param(QStringLiteral("DESTINATARIO")).ToString(), QStringLiteral("fat@c54.com"));
    // The notification's insert commits by itself: the refused attachment is rolled back alone.
    EXPECT_TRUE(notificacoes[0]->Committed()) << "the notification stays when its attachment is refused";
    EXPECT_EQ(notificacoes[1]->Param(QStringLiteral("DESTINATARIO")).ToString(), QStringLiteral("fin@c54.com"));
    EXPECT_TRUE(notificacoes[1]->Committed());
    EXPECT_EQ(notificacoes[1]->Param(QStringLiteral("ASSUNTO")).ToString(), QStringLiteral("Pedido 8054"));
    EXPECT_EQ(notificacoes[1]->Param(QStringLiteral("CHAVE")).ToString(), QStringLiteral("654"));
    const auto anexos = db_->FindAll(QStringLiteral("INSERT INTO NORVA.NOTIFICACAO_ANEXO"));
    ASSERT_EQ(anexos.size(), 2u);
    EXPECT_FALSE(anexos[0]->Committed());
    EXPECT_TRUE(anexos[1]->Committed());
    EXPECT_EQ(anexos[1]->Param(QStringLiteral("ANEXO")).ToBytes(), QByteArray("ALCATRA;12,500\r\n"));
    EXPECT_EQ(anexos[1]->Param(QStringLiteral("NOME_ARQUIVO")).ToString(), QStringLiteral("EXPEDICAO_NF4054.txt"));
    const QString log = f->RichProgresso->Lines().Text();
    EXPECT_EQ(log.count(QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ")), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("não foi possível estender o segmento")));
    EXPECT_TRUE(f->vExisteAutoTexto);
}

// A text field is laid to its format's length by the database's RPAD, given that length.
TEST_F(IntegracoesNativo, ATextFieldIsPaddedToItsFormatsLength)
{
    db_->OnContaining(QStringLiteral("RPAD(:VALOR, :TAMANHO) as RESULTADO FROM DUAL")).Do([](const ExecutedStatement& st) {
        return ScriptAnswer::MakeRows({Col("RESULTADO", ftString, 60)},
                                      {{st.Param(QStringLiteral("VALOR")).ToString().leftJustified(st.Param(QStringLiteral("TAMANHO")).ToInt(), QLatin1Char(' '), true)}});
    });
    auto f = Tela();
    EXPECT_EQ(f->completarTexto(QStringLiteral("XXXXXXXXXX"), QStringLiteral("BOI")), QStringLiteral("BOI       "));
    ASSERT_NE(db_->FindLast(QStringLiteral("RPAD(:VALOR, :TAMANHO)")), nullptr);
    EXPECT_EQ(db_->FindLast(QStringLiteral("RPAD(:VALOR, :TAMANHO)"))->Param(QStringLiteral("TAMANHO")).ToInt(), 10);
    EXPECT_EQ(f->completarTexto(QStringLiteral("XXX"), QString()), QStringLiteral("   "));
}

// The undo's webhook step: a failure while reading whether the load has reclassified items
// reaches the undo as a webhook error too.
TEST_F(IntegracoesNativo, AFailureBeforeTheWebhookIsAWebhookError)
{
    db_->OnContaining(QStringLiteral("SELECT COUNT(1) QUANTIDADE")).Fails(QStringLiteral("ORA-00942: tabela ou visão não existe"));
    auto f = Tela();
    try {
        f->postarReclassificacao(QStringLiteral("1000"), QStringLiteral("D"));
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao comunicar com o WebHooks \rORA-00942: tabela ou visão não existe")) << e.Message().toStdString();
    }
}

TEST_F(IntegracoesNativo, TheCommitmentTermNeedsItsDocument)
{
    db_->OnDataSet(QStringLiteral("Q_ParametrosVendas"))
        .Returns({Col("UTILIZA_MONITORAMENTO_VIAGEM", ftInteger), Col("ID_DOCUMENTO_TERMO_COMPROMISSO", ftFloat)}, {{0, Variant(Null)}});
    auto f = Tela();
    f->Q_ParametrosVendas->Close();
    dialogs_.Expect(QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais aba "
                                   "Faturamento. Verifique!"));
    EXPECT_THROW(f->btnTermoCompromissoClick(f->btnTermoCompromisso), EAbort);
    EXPECT_EQ(db_->Find(QStringLiteral("SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO FROM NORVA_MAT.NOTA_SAIDA NS")), nullptr);
}

// With its document, the term asks the document print for that model with the selected
// invoices' load lists (a model the database does not have is refused there).
TEST_F(IntegracoesNativo, TheCommitmentTermPrintsTheParametrisedDocument)
{
    db_->OnDataSet(QStringLiteral("Q_ParametrosVendas"))
        .Returns({Col("UTILIZA_MONITORAMENTO_VIAGEM", ftInteger), Col("ID_DOCUMENTO_TERMO_COMPROMISSO", ftFloat)}, {{0, 31.0}});
    db_->OnContaining(QStringLiteral("SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO FROM NORVA_MAT.NOTA_SAIDA NS"))
        .Returns({Col("SEQUENCIAL_ROMANEIO", ftFloat)}, {{5600.0}, {5601.0}});
    db_->OnDataSet(QStringLiteral("Q_ModeloVisivel")).ReturnsNothing({Col("DESCRICAO", ftString, 60)});
    auto f = Tela();
    f->Q_ParametrosVendas->Close();
    dialogs_.Expect(QStringLiteral("Atenção! Documento não localizado. Por favor verifique."));
    EXPECT_THROW(f->btnTermoCompromissoClick(f->btnTermoCompromisso), EAbort);
    const ExecutedStatement* modelo = db_->Find(QStringLiteral("NORVA.MODELO_DOCUMENTO"));
    ASSERT_NE(modelo, nullptr);
    EXPECT_EQ(modelo->Param(QStringLiteral("ID_MODELO_DOCUMENTO")).ToDouble(), 31.0);
}

TEST_F(IntegracoesNativo, TheMonitoringButtonAsksBeforeSending)
{
    auto f = Tela();
    f->BtnMonitoramento->Enabled(true);
    dialogs_.Expect(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"), mrNo);
    f->BtnMonitoramentoClick(f->BtnMonitoramento);
    EXPECT_EQ(db_->Find(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO")), nullptr);
    // Disabled, it does nothing at all.
    f->BtnMonitoramento->Enabled(false);
    f->BtnMonitoramentoClick(f->BtnMonitoramento);
}

}  // namespace
