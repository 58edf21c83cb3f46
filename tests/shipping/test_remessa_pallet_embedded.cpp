// The load-list editor's two dialogs on the embedded demo database: the pallets of the
// list's orders and the remittance batches that export orders declare against a
// remittance NF-e for batch formation.
#include "billing/faturamento/U_Faturamento.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shipping/U_ControlePallet.h"
#include "shipping/U_FaturamentoRemessaFormacaoLote.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "support/SalvaTela.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class EmbeddedDialogosRomaneio : public ::testing::Test {
protected:
    // Order 2001 of the demo list 1001 came on three boneless batches over two expedition
    // pallets; order 2002 holds bone-in meat only.
    void PreparaPallets()
    {
        for (const char* sql : {
                 "UPDATE NORVA_VEN.PRODUTO SET TIPO_CLASSIFICACAO = 'CCO' WHERE SEQUENCIAL_PRODUTO = 2",
                 "INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_PALLET_EXPEDICAO) VALUES (91, 10)",
                 "INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_PALLET_EXPEDICAO) VALUES (92, 10)",
                 "INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_PALLET_EXPEDICAO) VALUES (93, 11)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, ID_LOTE_ENTRADA, QUANTIDADE) VALUES (3001, 1, 91, 40)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, ID_LOTE_ENTRADA, QUANTIDADE) VALUES (3001, 1, 92, 40)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, ID_LOTE_ENTRADA, QUANTIDADE) VALUES (3001, 1, 93, 40)",
                 "UPDATE NORVA_VEN.ROMANEIO SET QUANTIDADE_PALLET = 9 WHERE SEQUENCIAL_ROMANEIO = 1001"})
            demo.Executa(QString::fromUtf8(sql));
    }
    // The demo orders are of an export-by-batch category. Remittance NF-e 7700 (number 880)
    // sent 100 of material 1 and 40 of material 2 for batch formation (and 10 of material 1
    // on a sale, not a remittance); order 2002 already exported 30 of its material 1 and a
    // cancelled order 20, which no longer counts.
    void PreparaRemessa()
    {
        for (const char* sql : {
                 "UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_LOTE = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1",
                 "INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, REMESSA_FORMACAO_LOTE) VALUES (5501, 'REMESSA FORMACAO LOTE', 1)",
                 "INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, REMESSA_FORMACAO_LOTE) VALUES (5101, 'VENDA', 0)",
                 "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, NOME_DEST, ESPECIE, SERIE) VALUES (7700, 1, 'A', 880, 'EXPORTADORA DO PORTO', 'NFE', 1)",
                 "INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, SEQUENCIAL_PRODUTO, QUANTIDADE, CFOP, UNIDADE_MEDIDA) VALUES (77001, 7700, 1, 100, '5501', 'KG')",
                 "INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, SEQUENCIAL_PRODUTO, QUANTIDADE, CFOP, UNIDADE_MEDIDA) VALUES (77002, 7700, 2, 40, '5501', 'KG')",
                 "INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, SEQUENCIAL_PRODUTO, QUANTIDADE, CFOP, UNIDADE_MEDIDA) VALUES (77003, 7700, 1, 10, '5101', 'KG')",
                 "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (7800, 880, 1, 7700)",
                 "INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO) VALUES (2009, 48299, 1, 102, 'C')",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (3019, 2009, 1, 20)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 3002, 1, 30, 'RE-OUTRO', 7800)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE, SEQUENCIAL_NOTA_SAIDA) VALUES (2, 3019, 1, 20, 'RE-CANCELADO', 7800)"})
            demo.Executa(QString::fromUtf8(sql));
    }
    static void Foto(TForm& janela, const char* nome)
    {
        janela.Show();
        const QImage img = janela.Widget()->grab().toImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_TRUE(SalvaTela(img, QString::fromUtf8(nome)));
    }
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;
};

} // namespace

TEST_F(EmbeddedDialogosRomaneio, TheirStatementsPrepareOnTheStandIn)
{
    TF_ControlePallet pallet(nullptr);
    TF_FaturamentoRemessaFormacaoLote remessa(nullptr);
    QStringList problemas;
    for (const QString& sql : {pallet.q_pedidos->SQL.Text(), TF_FaturamentoRemessaFormacaoLote::SqlItens(),
                               TF_FaturamentoRemessaFormacaoLote::SqlPesquisaPedidos(), TF_FaturamentoRemessaFormacaoLote::SqlPesquisaNFe()})
        problemas << demo.Conexao->Check(sql);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The orders show their stored count or, without one, their boneless batches' expedition
// pallets; a bone-in-only order takes 0 with a notice, a count of 0 or less is warned
// about but stays typed, and "&Grava" stores the counts above 0 and the list's total,
// which goes back to the editor.
TEST_F(EmbeddedDialogosRomaneio, PalletsAreCountedCheckedAndStoredWithTheListsTotal)
{
    PreparaPallets();
    TF_ControlePallet d(nullptr);
    d.q_pedidos->ParamByName(QStringLiteral("p_romaneio")).AsInteger(1001);
    d.q_pedidos->Open();
    int devolvido = -1;
    d.vAtualizaQtde = [&](TObject*, int q) { devolvido = q; };
    TcxGridDBTableView* v = d.viewPedidos;
    ASSERT_EQ(v->ViewData.RowCount(), 2);
    EXPECT_EQ(v->ViewData.Rows(0)->Values(d.viewPedidosQUANTIDADE_PALLET->Index()), Variant(2.0));
    EXPECT_EQ(v->ViewData.Rows(1)->Values(d.viewPedidosQUANTIDADE_PALLET->Index()), Variant(0.0));
    Foto(d, "controle_pallet.png");

    d.q_pedidos->RecNo(2);
    dialogs.Expect(QStringLiteral("Atenção! Não é permitido informar quantidade de pallets em pedidos que possuam apenas Produtos Carne com Osso!"));
    v->SetEditValue(1, d.viewPedidosQUANTIDADE_PALLET, Variant(4.0));
    EXPECT_EQ(NumeroCampo(*d.q_pedidos, QStringLiteral("QUANTIDADE_PALLET")), 0);
    d.q_pedidos->Post();

    d.q_pedidos->RecNo(1);
    dialogs.Expect(QStringLiteral("Informe um valor maior que zero!"));
    v->SetEditValue(0, d.viewPedidosQUANTIDADE_PALLET, Variant(-1.0));
    EXPECT_EQ(NumeroCampo(*d.q_pedidos, QStringLiteral("QUANTIDADE_PALLET")), -1) << "warned, not refused";
    v->SetEditValue(0, d.viewPedidosQUANTIDADE_PALLET, Variant(3.0));

    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET QUANTIDADE_PALLET = 7 WHERE SEQUENCIAL_PEDIDO = 2002"));
    d.B_GravaClick(nullptr);
    EXPECT_EQ(devolvido, 3);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT QUANTIDADE_PALLET FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN (2001, 2002) ORDER BY SEQUENCIAL_PEDIDO")),
              (QStringList{QStringLiteral("3"), QStringLiteral("7")}))
        << "a count of 0 is not stored";
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT QUANTIDADE_PALLET FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1001")), QStringList{QStringLiteral("3")});
}

// A total of zero leaves the list's count and the editor's value untouched.
TEST_F(EmbeddedDialogosRomaneio, AZeroTotalLeavesTheListAndTheEditorUntouched)
{
    PreparaPallets();
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET TIPO_CLASSIFICACAO = 'CCO' WHERE SEQUENCIAL_PRODUTO = 1"));
    TF_ControlePallet d(nullptr);
    d.q_pedidos->ParamByName(QStringLiteral("p_romaneio")).AsInteger(1001);
    d.q_pedidos->Open();
    int devolvido = -1;
    d.vAtualizaQtde = [&](TObject*, int q) { devolvido = q; };
    d.B_GravaClick(nullptr);
    EXPECT_EQ(devolvido, -1) << "the editor is not called back";
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT QUANTIDADE_PALLET FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1001")), QStringList{QStringLiteral("9")});
}

// A list with one export order opens on it; another list's order, or one of a category
// not sold by batch, is not located.
TEST_F(EmbeddedDialogosRomaneio, TheOrderStepFindsOnlyTheListsExportOrders)
{
    PreparaRemessa();
    TF_FaturamentoRemessaFormacaoLote d(nullptr);
    d.FSequencialRomaneio = 1000;
    d.FormShow(&d);
    EXPECT_EQ(d.edtPedido->Text(), "2000");
    const QString fantasia = demo.Valores(QStringLiteral("SELECT NOME_FANTAZIA FROM NORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 101")).value(0);
    ASSERT_FALSE(fantasia.isEmpty());
    EXPECT_EQ(d.lblCliente->Caption(), fantasia);
    d.edtPedido->Text(QStringLiteral("2001")); // an order of another list
    dialogs.Expect(QStringLiteral("Atenção! Pedido não localizado. Por favor verifique! "));
    EXPECT_THROW(d.edtPedidoExit(d.edtPedido), EAbort);
    EXPECT_EQ(d.FSequencialPedidoOLD, 0);
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_LOTE = 0 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"));
    d.edtPedido->Text(QStringLiteral("2000"));
    dialogs.Expect(QStringLiteral("Atenção! Pedido não localizado. Por favor verifique! "));
    EXPECT_THROW(d.edtPedidoExit(d.edtPedido), EAbort);
}

// The invoice found by its number offers the order's quantity against what every order
// exported; found by its key (the look-up), the balance counts only valid orders and the
// quantity starts at it. The RE fills blank rows, a quantity over the balance is refused,
// and "&Ok" replaces the item's rows for that invoice and material.
TEST_F(EmbeddedDialogosRomaneio, AnInvoicesItemsAreFoundCheckedAndWrittenPerItem)
{
    PreparaRemessa();
    TF_FaturamentoRemessaFormacaoLote d(nullptr);
    d.FSequencialRomaneio = 1001;
    d.Show();
    EXPECT_EQ(d.edtPedido->Text(), "0"); // two orders: none chosen
    d.edtPedido->Text(QStringLiteral("2001"));
    d.edtPedidoExit(d.edtPedido);

    // By document number.
    d.edtNFeEnter(d.edtNFe);
    d.edtNFe->Text(QStringLiteral("880"));
    d.edtNFeExit(d.edtNFe);
    TQuery& itens = *d.Q_Itens;
    ASSERT_EQ(itens.RecordCount(), 1);
    EXPECT_EQ(NumeroCampo(itens, QStringLiteral("SALDO_REMESSA")), 50);   // 100 less 30 and 20
    EXPECT_EQ(NumeroCampo(itens, QStringLiteral("QTDE_EXPORTADA")), 120); // the order's quantity
    EXPECT_EQ(d.edtNFe->Text(), "7700");
    EXPECT_EQ(d.lblNomeDest->Caption(), "EXPORTADORA DO PORTO");
    EXPECT_TRUE(d.edtNumeroRE->Enabled());
    EXPECT_FALSE(d.pnlAguarde->Visible());
    // Its quantity is over the balance: the RE cannot be set on it.
    d.edtNumeroRE->Text(QStringLiteral("RE-2026-1"));
    dialogs.Expect(QStringLiteral("Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor verifique! "));
    EXPECT_THROW(d.edtNumeroREExit(d.edtNumeroRE), EAbort);

    // By key, as the look-up hands it: the cancelled order's 20 no longer count.
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& form) {
        auto& p = static_cast<TF_PesquisaGlobal5&>(form);
        EXPECT_EQ(p.Query->RecordCount(), 1);
        return mrOk;
    });
    d.btnNFeClick(d.btnNFe);
    ASSERT_EQ(itens.RecordCount(), 1);
    EXPECT_EQ(NumeroCampo(itens, QStringLiteral("SALDO_REMESSA")), 70);
    EXPECT_EQ(NumeroCampo(itens, QStringLiteral("QTDE_EXPORTADA")), 70);
    d.edtNumeroREExit(d.edtNumeroRE);
    EXPECT_EQ(TextoCampo(itens, QStringLiteral("NUMERO_RE")), "RE-2026-1");
    Foto(d, "remessa_formacao_lote.png");

    // An older row of this item for the invoice and material is replaced; the other order's stays.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL, "
                                "QUANTIDADE_EXPORTADA, NUMERO_RE, SEQUENCIAL_NOTA_SAIDA) VALUES (3, 3001, 1, 5, 'RE-ANTIGO', 7800)"));
    itens.Edit();
    itens.FieldByName(QStringLiteral("QTDE_EXPORTADA")).AsFloat(65);
    d.B_OkClick(d.B_Ok);
    EXPECT_EQ(d.ModalResult(), mrOk);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NUMERO_RE || ':' || QUANTIDADE_EXPORTADA FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO "
                                          "WHERE SEQUENCIAL_ITEM_PEDIDO = 3001")),
              QStringList{QStringLiteral("RE-2026-1:65")});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE SEQUENCIAL_ITEM_PEDIDO = 3002")),
              QStringList{QStringLiteral("1")});
}

// "&Ok" asks for what is missing in order, and a failed write leaves the table as it was.
TEST_F(EmbeddedDialogosRomaneio, OkRefusesWhatIsMissingAndAFailedWriteChangesNothing)
{
    PreparaRemessa();
    TF_FaturamentoRemessaFormacaoLote d(nullptr);
    d.FSequencialRomaneio = 1001;
    d.Show();
    dialogs.Expect(QStringLiteral("É obrigatório informar o Pedido."));
    EXPECT_THROW(d.B_OkClick(d.B_Ok), EAbort);
    d.edtPedido->Text(QStringLiteral("2001"));
    d.edtPedidoExit(d.edtPedido);
    dialogs.Expect(QStringLiteral("É obrigatório informar a NFe Lote."));
    EXPECT_THROW(d.B_OkClick(d.B_Ok), EAbort);
    d.FIDNotaFiscal = 7700;
    d.edtNFeExit(d.edtNFe);
    dialogs.Expect(QStringLiteral("É obrigatório informar o Número RE."));
    EXPECT_THROW(d.B_OkClick(d.B_Ok), EAbort);
    d.edtNumeroRE->Text(QStringLiteral("RE-9"));
    d.edtNumeroREExit(d.edtNumeroRE);
    // The database refuses the insert after the delete ran: the write fails whole, with its message.
    const QStringList antes = demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO"));
    ASSERT_EQ(sqlite3_exec(demo.Conexao->Handle(),
                           "CREATE TRIGGER RECUSA_REMESSA BEFORE INSERT ON \"NORVA_VEN.ITEM_PEDIDO_EXPORTACAO\" "
                           "BEGIN SELECT RAISE(ABORT, 'recusada'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    dialogs.ExpectContaining(QStringLiteral("Falha ao inserir a Remessa Formação Lote. Erro: "));
    EXPECT_THROW(d.B_OkClick(d.B_Ok), EAbort);
    EXPECT_NE(d.ModalResult(), mrOk);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO")), antes);
}

// The load-list editor opens both dialogs on its list: the pallet total comes back into
// the list's pallet field, and the batch rows are read again after the batch dialog.
TEST_F(EmbeddedDialogosRomaneio, TheEditorOpensBothDialogsOnItsListAndTakesTheirResults)
{
    PreparaPallets();
    PreparaRemessa();
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ATIVAR_CONTROLE_PALLET = 1"));
    TF_Faturamento f(Application);
    f.Show();
    f.cbAptosFaturar->Checked(true);
    f.b_executaClick(nullptr);
    ASSERT_TRUE(f.Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1001.0)));
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    dialogs.Allow(QStringLiteral("Atenção! Pedido CT-e não cadastrado."));
    dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    TF_Faturamento_Detalhe_Romaneio ed(&f, &f.Contexto);
    int linhasAntes = -1;
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        EXPECT_TRUE(ed.btnControlePallet->Visible());
        modal.On("TF_ControlePallet", [&](TForm& form) {
            auto& p = static_cast<TF_ControlePallet&>(form);
            EXPECT_EQ(p.q_pedidos->RecordCount(), 2) << "the list's two orders";
            p.B_GravaClick(nullptr);
            return mrOk;
        });
        ed.btnControlePallet->Click();
        EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("QUANTIDADE_PALLET")).AsInteger(), 2);

        linhasAntes = ed.Q_ItemPedidoExportacao.Active() ? ed.Q_ItemPedidoExportacao.RecordCount() : 0;
        modal.On("TF_FaturamentoRemessaFormacaoLote", [&](TForm& form) {
            auto& r = static_cast<TF_FaturamentoRemessaFormacaoLote&>(form);
            EXPECT_EQ(r.FSequencialRomaneio, 1001);
            demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL, "
                                        "QUANTIDADE_EXPORTADA, NUMERO_RE, SEQUENCIAL_NOTA_SAIDA) VALUES (9, 3001, 1, 10, 'RE-NOVO', 7800)"));
            return mrOk;
        });
        ed.btnInserirRemessaFormacaoLote->Click();
        EXPECT_EQ(ed.Q_ItemPedidoExportacao.RecordCount(), linhasAntes + 1);
        return mrCancel;
    });
    ed.AlteraRegistro(f.Q_Romaneio);
}
