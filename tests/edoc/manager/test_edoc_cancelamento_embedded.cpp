// The cancellation's statements and the reason dialog on the embedded demo database: the
// shipped lots of the invoice's order moved to a destination order stay only after OK;
// Sair and going back to "Desistência da Venda" move them back.
#include "edoc/manager/U_eDoc.h"
#include "edoc/common/U_eDocCancelamento.h"
#include "edoc/common/U_eDocContingenciaEPEC.h"
#include "edoc/common/U_Inutilizacao_CTe.h"
#include "edoc/common/U_Inutilizacao_eDoc.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shipping/U_ExportacaoProdutosExpedidos.h"
#include "support/SalvaTela.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {

class CancelamentoEmbutido : public ::testing::Test {
protected:
    // Invoice 7100 of order 2001, shipped through the reader: its boxes 901 (product 1, a
    // component of order 2002's product 3) and 902 (product 2, which order 2002 has).
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO NORVA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO) VALUES (3, 1)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (3009, 2001, 2, 10)",
                 "UPDATE NORVA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'L' WHERE SEQUENCIAL_PEDIDO = 2001",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, QUANTIDADE, PESO) VALUES (901, 3001, 1, 7001, 1, 10)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, QUANTIDADE, PESO) VALUES (902, 3001, 2, 7002, 1, 12)",
                 "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL) VALUES (8100, 1510, 1, 1, 2001, 7100)",
                 "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SERIE, NUMERO_DOCUMENTO, SITUACAO, FORMA_EMISSAO, CHAVE_ACESSO, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA, TIPO_DOCUMENTO) "
                 "VALUES (7100, 1, 1, 1510, 'A', 1, '35261211444777000161550010000015101100015105', 2001, 8100, 1)",
                 "INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 7100)"})
            demo.Executa(QString::fromUtf8(sql));
        // Shipping lends its transfer form to the dialog, as the module's start-up does.
        RegistraExportacaoProdutosCancelamento();
        tela = std::make_unique<TF_eDoc>(static_cast<TComponent*>(nullptr));
        tela->TabSheetRomaneio->TabVisible(true);
        tela->Q_NFeSelecionada->Open();
    }
    QStringList Caixas() { return demo.Valores(QStringLiteral("SELECT ID_ITEM_PEDIDO_LOTE || '>' || SEQUENCIAL_ITEM_PEDIDO FROM NORVA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE IN (901, 902) ORDER BY 1")); }
    // "Novo Faturamento" to order 2002 and its transfer made in the transfer form.
    void Transfere(TF_eDocCancelamento& d)
    {
        d.rdbNovoFaturamento->Checked(true);
        d.edtPedidoDestino->Text(QStringLiteral("2002"));
        d.edtPedidoDestinoExit(d.edtPedidoDestino);
        modal.On(QStringLiteral("TF_ExportacaoProdutosExpedidos"), [](TForm&) { return mrOk; });
        dialogs.Expect(QStringLiteral("Transferência Concluída"));
        d.btnTranferenciaExpedicao->Click();
        EXPECT_TRUE(d.chkRealizouTransferencia->Checked());
        EXPECT_EQ(Caixas(), (QStringList{"901>3003", "902>3002"}));
    }
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_eDoc> tela;
    // Back on order 2001, each box on the item of its product.
    const QStringList kOrigem{"901>3001", "902>3009"};
};

} // namespace

TEST_F(CancelamentoEmbutido, ItsStatementsPrepareOnTheStandIn)
{
    QStringList problemas;
    for (TQuery* q : tela->ConsultasCancelamento() + tela->ConsultasNFSe() + QList<TQuery*>{tela->Q_DanfeConferencia, tela->Q_DanfeConferenciaNFSe, tela->Q_XMLMDeExportados, tela->Q_NFeSelecionada})
        for (const QString& p : demo.Conexao->Check(q->SQL.Text())) problemas << q->Name() + ": " + p;
    for (const QString& sql : TF_eDocCancelamento::SqlConsultas() + TF_Inutilizacao_eDoc::SqlConsultas() + TF_Inutilizacao_CTe::SqlConsultas()
                                 + TF_eDocContingenciaEPEC::SqlConsultas())
        for (const QString& p : demo.Conexao->Check(sql)) problemas << sql.left(60) + ": " + p;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT qtd_itens_leitor FROM (") + tela->Q_NFeSelecionada->SQL.Text() + QStringLiteral(")")),
              QStringList{"2"});
}

TEST_F(CancelamentoEmbutido, TransfersAreUndoneOnSairAndKeptOnOk)
{
    {
        TF_eDocCancelamento d(tela.get());
        modal.On(QStringLiteral("TF_eDocCancelamento"), [&](TForm& f) {
            EXPECT_TRUE(d.pnlMotivoCancelamento->Visible());
            Transfere(d);
            EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("edoc_cancelamento_transferencia.png")));
            d.B_Sair->Click();
            return d.ModalResult();
        });
        EXPECT_EQ(d.ShowModal(), mrCancel);
    }
    EXPECT_EQ(Caixas(), kOrigem) << "Sair moves the boxes back";
    EXPECT_FALSE(tela->FDadosCancelamento.cancelamento_nota);
    {
        TF_eDocCancelamento d(tela.get());
        modal.On(QStringLiteral("TF_eDocCancelamento"), [&](TForm&) {
            Transfere(d);
            d.MemoJustificativaCancelamento->Text(QStringLiteral("Pedido faturado para o cliente errado"));
            d.SpeedButton3->Click();
            return d.ModalResult();
        });
        EXPECT_EQ(d.ShowModal(), mrOk);
    }
    EXPECT_EQ(Caixas(), (QStringList{"901>3003", "902>3002"})) << "OK keeps the transfer";
    EXPECT_TRUE(tela->FDadosCancelamento.cancelamento_nota);
    EXPECT_EQ(tela->FDadosCancelamento.motivo, QStringLiteral("N"));
    EXPECT_EQ(tela->FDadosCancelamento.sequencial_pedido_destino, 2002);
}

TEST_F(CancelamentoEmbutido, GoingBackToWithdrawalUndoesTheTransfer)
{
    TF_eDocCancelamento d(tela.get());
    modal.On(QStringLiteral("TF_eDocCancelamento"), [&](TForm&) {
        Transfere(d);
        d.carregaDadosCancelamento();
        d.rdbDesistenciaVenda->Checked(true);
        EXPECT_EQ(Caixas(), kOrigem);
        EXPECT_TRUE(d.edtPedidoDestino->Text().isEmpty());
        return mrCancel;
    });
    d.ShowModal();
    EXPECT_EQ(Caixas(), kOrigem);
}

// The voiding forms list the demo company's voided ranges.
TEST_F(CancelamentoEmbutido, TheVoidingFormsListTheRangesVoidedBefore)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO, "
                                "CODIGO_EMPRESA, NUMERO_PROTOCOLO, INDICADOR_OPERACAO, DATA_CRIACAO, USUARIO_CRIACAO) VALUES "
                                "(1, '1', 1490, 1495, 'Numeracao pulada por falha do sistema', 1, '135260000000001', 1, 46000, 'NORVA')"));
    TF_Inutilizacao_eDoc::setarTipoInutilizacao(0);
    TF_Inutilizacao_eDoc f(nullptr);
    f.Show();
    ASSERT_EQ(f.Q_Inutilizacoes->RecordCount(), 1);
    EXPECT_EQ(f.Q_Inutilizacoes->FieldByName("NUMERO_PROTOCOLO").AsString(), QStringLiteral("135260000000001"));
    EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("edoc_inutilizacao_nfe.png")));
    f.Q_inutilizacaoEdoc->Edit();
    f.Q_inutilizacaoEdoc->FieldByName("SERIE").AsString("1");
    EXPECT_EQ(f.Q_inutilizacaoEdoc->FieldByName("ID_INUTILIZACAO_NFE").AsFloat(), 1.0) << "a new record takes its key from the sequence";
}

// The conference DANFE of the demo invoice: its issuer, recipient, items and instalments
// under the checking titles, one page.
TEST_F(CancelamentoEmbutido, TheConferenceReportOfTheDemoInvoice)
{
    for (const char* sql : {
             "UPDATE NORVA_NFE.NOTA_FISCAL SET NOME_DEST = 'CLIENTE DEMO CONFERENCIA', VALOR_TOTAL = 250.5, OBSERVACOES = 'Entrega no CD' WHERE ID_NOTA_FISCAL = 7100",
             "INSERT INTO NF_VW_NFE2 (ID_NOTA_FISCAL, VISUALIZAR) VALUES (7100, 1)",
             "INSERT INTO NF_VW_ITEM_NFE2 (ID_NOTA_FISCAL, ID_ITEM_NOTA, NITEM_H02, CPROD_I02, XPROD_I04, QCOM_I10, VPROD_I11) "
             "VALUES (7100, 1, 1, '0101', 'ALCATRA BOVINA', '10,0000', '250,50')",
             "INSERT INTO NF_VW_FATURA2 (ID_NOTA_FISCAL, NDUP, VDUP, DVENC) VALUES (7100, '001', 250.5, '2027-01-20')",
             "INSERT INTO NF_VW_FATURA2 (ID_NOTA_FISCAL, NDUP, VDUP, DVENC) VALUES (7100, '002', 0, '2027-02-20')",
             "INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (5, 7100)"})
        demo.Executa(QString::fromUtf8(sql));
    tela->Q_DanfeConferencia->Open();
    ASSERT_EQ(tela->Relatorio->Prepare(), 1);
    const QString textos = tela->Relatorio->PageAt(1).Texts().join(QLatin1Char('|'));
    for (const char* t : {"Documento|para|Conferência", "FRIGORIFICO VALE DO CAPIM LTDA", "11.444.777/0001-61", "CLIENTE DEMO CONFERENCIA",
                          "ALCATRA BOVINA", "20/01/2027", "250,50", "Entrega no CD"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << " in " << textos.toStdString();
    EXPECT_FALSE(textos.contains(QStringLiteral("20/02/2027"))) << "an instalment of no value is left out";
    EXPECT_TRUE(SalvaTela(tela->Relatorio->PageImage(1, 96), QStringLiteral("edoc_danfe_conferencia.png")));
}
