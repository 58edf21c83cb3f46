// The load-list detail editor on the embedded demo database: opened from the billing
// screen on the demo load list, in shipping and in freight mode, its exits run and a
// seal, carrier and vehicle saved and read back by a new search.
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Application.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/GTest.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "tests/support/DemoEmbutido.h"
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace teste_detalhe_romaneio_embedded {

class EmbeddedDetalheRomaneio : public ::testing::Test {
protected:
    TF_Faturamento& Tela()
    {
        if (!tela_) {
            tela_ = std::make_unique<TF_Faturamento>(Application);
            tela_->Show();
        }
        return *tela_;
    }
    bool VaiPara(double romaneio)
    {
        TF_Faturamento& f = Tela();
        return f.Q_Romaneio.Active() && f.Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(romaneio));
    }
    DemoEmbutido demo_;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Faturamento> tela_;
};

TEST_F(EmbeddedDetalheRomaneio, TheDemoLoadListIsEditedAndItsTransportHeaderSavedAndShownAgain)
{
    // The company's own carrier issues the MDF-e: the transport page follows for another carrier.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.TRANSPORTADORA SET MDFE_GERAR = 1, GERA_MDFE_AUTOMATICO = 1 WHERE SEQUENCIAL_TRANSPORTADORA = 2"));
    TF_Faturamento& f = Tela();
    f.cbAptosFaturar->Checked(true);
    f.b_executaClick(nullptr);
    ASSERT_TRUE(VaiPara(1001));
    // The demo weighing is judged by the shared weighing check as the list opens; it only warns.
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    dialogs.Expect(QStringLiteral("Atenção! Pedido CT-e não cadastrado."));
    {
        TF_Faturamento_Detalhe_Romaneio ed(&f, &f.Contexto);
        modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
            EXPECT_EQ(ed.Caption(), QStringLiteral("Detalhes Romaneio"));
            EXPECT_TRUE(ed.Panel2->Visible()); // shipping mode
            EXPECT_FALSE(ed.TBS_frete->TabVisible());
            TQuery& r = f.Q_Romaneio;
            r.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsFloat(1);
            ed.DBEdit2Exit(ed.DBEdit2);
            EXPECT_EQ(r.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(), QStringLiteral("TRANSPORTES RODOFRIO LTDA"));
            EXPECT_TRUE(ed.TabTransporte->TabVisible());
            r.FieldByName(QStringLiteral("CODIGO_VEICULO")).AsFloat(2);
            ed.DBEdit7Exit(ed.DBEdit7);
            EXPECT_EQ(r.FieldByName(QStringLiteral("CAPACIDADE_CARGA")).AsFloat(), 4000.0);
            r.FieldByName(QStringLiteral("ID_CTE_PEDIDO")).AsFloat(99);
            EXPECT_THROW(ed.edtPedidoCTeExit(ed.edtPedidoCTe), EAbort);
            r.FieldByName(QStringLiteral("ID_CTE_PEDIDO")).Clear();
            r.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsFloat(10010);
            ed.DBEProdPredominanteExit(ed.DBEProdPredominante);
            EXPECT_EQ(r.FieldByName(QStringLiteral("DESC_PRODUTO")).AsString(), QStringLiteral("PICANHA BOVINA RESFRIADA"));
            r.FieldByName(QStringLiteral("CEP_FINAL")).AsString(QStringLiteral("00000001"));
            dialogs.Expect(QStringLiteral("CEP Inexistente. Por Favor, verifique!"));
            EXPECT_THROW(ed.DBE_CEPFinalExit(ed.DBE_CEPFinal), EAbort);
            EXPECT_TRUE(r.FieldByName(QStringLiteral("CEP_FINAL")).AsString().isEmpty()) << "an unknown postal code is cleared";
            r.FieldByName(QStringLiteral("PLACA_CARRETA")).AsString(QStringLiteral("RST4U56"));
            r.FieldByName(QStringLiteral("CEP_INICIAL")).AsString(QStringLiteral("01310-100"));
            ed.DBEdit15Exit(ed.DBEdit15);
            ed.DBEdit8Exit(ed.DBEdit8);
            r.FieldByName(QStringLiteral("NUMERO_LACRE")).AsString(QStringLiteral("L-2026"));
            ed.B_Grava->Click();
            return mrNone;
        });
        ed.AlteraRegistro(f.Q_Romaneio);
    }
    EXPECT_TRUE(f.grava_romaneio);
    f.b_executaClick(nullptr);
    ASSERT_TRUE(VaiPara(1001));
    EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("NUMERO_LACRE")).AsString(), QStringLiteral("L-2026"));
    EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsFloat(), 1.0);
    EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("CODIGO_VEICULO")).AsFloat(), 2.0);
    EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("PLACA_CARRETA")).AsString(), QStringLiteral("RST4U56")) << "the trailer plate is saved";

    // Freight mode on the same list: the freight page, no hooks and pallets.
    f.frete = true;
    TF_Faturamento_Detalhe_Romaneio ed(&f, &f.Contexto);
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        EXPECT_TRUE(ed.TBS_frete->TabVisible());
        EXPECT_FALSE(ed.Panel2->Visible());
        EXPECT_EQ(ed.btnEncerrar->Caption(), QStringLiteral("&Reabrir Romaneio")); // sealed now
        return mrCancel;
    });
    ed.AlteraRegistro(f.Q_Romaneio);
    f.frete = false;
}
// A client is foreign by the type of its own entity (the client's ID_ENTIDADE), not by an
// entity that happens to carry the client's code: the plate masks go for the client whose
// entity is foreign.
TEST_F(EmbeddedDetalheRomaneio, AForeignClientsOwnEntityRemovesThePlateMasks)
{
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA, CPF_CNPJ, CODIGO_ENTIDADE, TIPO_ENTIDADE) "
                                 "VALUES (900, 'SUPERMERCADO BOA COMPRA LTDA', 1, '33666999000127', 900, 'E')"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET TIPO_ENTIDADE = 'N' WHERE ID_ENTIDADE = 101"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET ID_ENTIDADE = 900 WHERE CODIGO_CLIENTE = 101"));
    TF_Faturamento& f = Tela();
    f.cbAptosFaturar->Checked(true);
    f.b_executaClick(nullptr);
    ASSERT_TRUE(VaiPara(1001));
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    dialogs.Allow(QStringLiteral("Atenção! Pedido CT-e não cadastrado."));
    TF_Faturamento_Detalhe_Romaneio ed(&f, &f.Contexto);
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        EXPECT_TRUE(ed.v_pedido_exportacao);
        EXPECT_TRUE(ed.vClienteEstrangeiro);
        EXPECT_TRUE(ed.DBEdit1->EditMask().isEmpty()) << ed.DBEdit1->EditMask().toStdString();
        return mrCancel;
    });
    ed.AlteraRegistro(f.Q_Romaneio);
}

// Load list 1002 waits for its plate and its seal: the plate is typed key by key into the
// mask its state gives, and the seal time is typed as a time and shown as one; a seal time
// the field cannot read is refused with the run-time's Portuguese message. Saved, both come
// back with a new search.
TEST_F(EmbeddedDetalheRomaneio, TheWaitingLoadListTakesItsPlateAndSealTimeTypedByKeys)
{
    TF_Faturamento& f = Tela();
    f.b_executaClick(nullptr);
    ASSERT_TRUE(VaiPara(1002));
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    dialogs.Allow(QStringLiteral("Atenção! Pedido CT-e não cadastrado."));
    QStringList erros;
    Application->OnException = [&](const Exception& e) { erros << e.Message(); };
    const auto linha = [](TWinControl* c) { return qobject_cast<QLineEdit*>(c->Widget())->text(); };
    {
        TF_Faturamento_Detalhe_Romaneio ed(&f, &f.Contexto);
        modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) -> TModalResult {
            TQuery& r = f.Q_Romaneio;
            // Leaving the state box gives the plate its mask: without a state, no blank.
            ed.cmbUF->SetFocus();
            ed.DBEdit1->SetFocus();
            EXPECT_EQ(ed.DBEdit1->EditMask(), QStringLiteral("lll9a99"));
            EXPECT_EQ(linha(ed.DBEdit1), QStringLiteral("_______"));
            SendText(ed.DBEdit1, QStringLiteral("FRG2B45"));
            EXPECT_EQ(linha(ed.DBEdit1), QStringLiteral("FRG2B45"));
            ed.DBEdit11->SetFocus();
            EXPECT_EQ(r.FieldByName(QStringLiteral("PLACA_VEICULO")).AsString(), QStringLiteral("FRG2B45"));

            // A Brazilian state: the mask with the blank after the letters.
            ed.cmbUF->SetFocus();
            r.FieldByName(QStringLiteral("UF_PLACA")).AsString(QStringLiteral("PR"));
            ed.DBEdit1->SetFocus();
            EXPECT_EQ(ed.DBEdit1->EditMask(), QStringLiteral("lll 9a99"));
            EXPECT_EQ(linha(ed.DBEdit1), QStringLiteral("FRG 2B45")) << "the letters and digits typed keep their places";
            ed.DBEdit1->SelectAll();
            SendText(ed.DBEdit1, QStringLiteral("ABC 1D23"));
            EXPECT_EQ(linha(ed.DBEdit1), QStringLiteral("ABC 1D23"));
            ed.DBEdit11->SetFocus();
            EXPECT_EQ(r.FieldByName(QStringLiteral("PLACA_VEICULO")).AsString(), QStringLiteral("ABC 1D23"));

            // "Horário Lacre": typed texts, what the field keeps or the message.
            const struct {
                const char* digitado;
                const char* mostra; // after the exit; empty: refused
                double minutos;     // of the day kept; -1 null
                const char* mensagem;
            } casos[] = {
                {"1000", "", 0, "'1000' não é uma data e hora válida"},
                {"10:00", "10:00", 600, ""},
                {"9:05", "09:05", 545, ""},
                {"25:00", "", 0, "'25:00' não é uma data e hora válida"},
                {"abc", "", 0, "'abc' não é uma data e hora válida"},
                {"14:30:59", "14:30", 870.0 + 59.0 / 60, ""},
            };
            for (const auto& c : casos) {
                SCOPED_TRACE(c.digitado);
                erros.clear();
                ed.DBEdit11->SetFocus();
                ed.DBEdit11->SelectAll();
                SendText(ed.DBEdit11, QString::fromUtf8(c.digitado));
                SendKey(ed.DBEdit11, VK_TAB);
                if (*c.mensagem) {
                    EXPECT_EQ(erros, QStringList{QString::fromUtf8(c.mensagem)});
                    EXPECT_EQ(ed.ActiveControl(), ed.DBEdit11) << "the focus stays on the seal time";
                    continue;
                }
                EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
                EXPECT_EQ(linha(ed.DBEdit11), QString::fromUtf8(c.mostra));
                EXPECT_NEAR(r.FieldByName(QStringLiteral("HORARIO_LACRE")).AsDateTime().TimePart() * 24 * 60, c.minutos, 1e-6);
                ed.DBEdit11->SetFocus();
                EXPECT_EQ(linha(ed.DBEdit11), QString::fromUtf8(c.mostra)) << "edited as the time it shows";
            }
            ed.DBEdit11->SetFocus();
            ed.DBEdit11->SelectAll();
            SendText(ed.DBEdit11, QStringLiteral("10:00"));
            ed.DBEdit6->SetFocus();
            r.FieldByName(QStringLiteral("NUMERO_LACRE")).AsString(QStringLiteral("L-1002"));
            ed.B_Grava->Click();
            return mrNone;
        });
        ed.AlteraRegistro(f.Q_Romaneio);
    }
    Application->OnException = nullptr;
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT PLACA_VEICULO || '|' || UF_PLACA || '|' || NUMERO_LACRE || '|' || TO_CHAR(HORARIO_LACRE, 'HH24:MI')"
                                           "  FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1002")),
              QStringList{QStringLiteral("ABC 1D23|PR|L-1002|10:00")});
}

// Every look-up statement of the transport header, and the product's GTIN read, prepare
// on the stand-in.
TEST_F(EmbeddedDetalheRomaneio, TheLookUpStatementsPrepareOnTheStandIn)
{
    QStringList problemas;
    for (const char* botao : {"b_transportadora", "btnPesquisaPedidoCTe", "b_veiculo", "b_motorista", "b_entregador", "b_entregador2",
                              "b_setor_entrega", "btn_pesagem", "B_ProdPredominante", "B_CEPInicial", "B_CEPFinal"})
        for (const QString& p : demo_.Conexao->Check(TF_Faturamento_Detalhe_Romaneio::SqlPesquisaDetalheRomaneio(botao)))
            problemas << QStringLiteral("%1: %2").arg(QLatin1String(botao), p);
    for (const QString& sql : {TF_Faturamento_Detalhe_Romaneio::SqlItemPedidoExportacao(), TF_Faturamento_Detalhe_Romaneio::SqlVendaExportacaoLote()})
        for (const QString& p : demo_.Conexao->Check(sql)) problemas << p;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The GTIN shown for the predominant product: the material's bar code first, then the
// company's EAN inside a homologated range of its standard's length, the finished product
// before the raw material's; other patterns, lengths and ranges are passed over.
TEST_F(EmbeddedDetalheRomaneio, TheProductsGtinComesFromTheFirstSourceThatHasOne)
{
    for (const char* sql : {
             "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, NATUREZA) VALUES (9101, 'G1', 'COM MATERIAL', 'P')",
             "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, NATUREZA) VALUES (9102, 'G2', 'ACABADO', 'P')",
             "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, NATUREZA) VALUES (9103, 'G3', 'MATERIA', 'M')",
             "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, NATUREZA) VALUES (9104, 'G4', 'SEM FAIXA', 'P')",
             "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, TIPO_MATERIAL, PADRAO_CODIGO_BARRA, CODIGO_BARRA) "
             "VALUES (9201, 'MAT', 'M', 'E3', '7891000000017')",
             "UPDATE NORVA_VEN.PRODUTO SET CODIGO_MATERIAL = 9201 WHERE SEQUENCIAL_PRODUTO = 9101",
             "INSERT INTO NORVA_MAT.EAN_HOMOLOGADO (CODIGO_EMPRESA, PREFIXO_CONTRATO, FAIXA_INICIAL, FAIXA_FINAL, TAMANHO_PADRAO) "
             "VALUES (1, '7898888', 100000, 199999, 13)",
             // G2: one code below the range, one of another length, one of the 'UI' pattern, and the good one.
             "INSERT INTO NORVA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, CODIGO_EAN, PADRAO_CODIGO_BARRA) VALUES (9102, 1, '7898888099999', 'E3')",
             "INSERT INTO NORVA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, CODIGO_EAN, PADRAO_CODIGO_BARRA) VALUES (9102, 1, '789888810000', 'E3')",
             "INSERT INTO NORVA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, CODIGO_EAN, PADRAO_CODIGO_BARRA) VALUES (9102, 1, '7898888100001', 'UI')",
             "INSERT INTO NORVA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, CODIGO_EAN, PADRAO_CODIGO_BARRA) VALUES (9102, 1, ' 7898888150002 ', 'E3')",
             "INSERT INTO NORVA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, CODIGO_EAN, PADRAO_CODIGO_BARRA) VALUES (9102, 2, '7898888100003', 'E3')",
             "INSERT INTO NORVA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, CODIGO_EAN, PADRAO_CODIGO_BARRA) VALUES (9103, 1, '7898888120004', 'E3')",
             "INSERT INTO NORVA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, CODIGO_EAN, PADRAO_CODIGO_BARRA) VALUES (9104, 1, '7898888200005', 'E3')",
         })
        demo_.Executa(QString::fromUtf8(sql));
    struct Caso {
        const char* produto;
        double empresa;
        const char* gtin;
    };
    const Caso casos[] = {
        {"G1", 1, "7891000000017"},  // the material's own bar code
        {"G2", 1, "7898888150002"},  // the company's EAN in range, trimmed
        {"G2", 2, ""},               // another company's EAN does not count
        {"G3", 1, "7898888120004"},  // the raw-material product
        {"G4", 1, ""},               // outside every range
        {"NAO", 1, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TF_Faturamento_Detalhe_Romaneio::BuscaGTINProduto(QString::fromLatin1(c.produto), c.empresa), QString::fromLatin1(c.gtin))
            << c.produto << " / " << c.empresa;
}
// A list of export sales by batch shows its remittance rows grouped by order and by
// remittance invoice, with what is left of each invoice to the row; a row is deleted at
// once, the other lists' rows stay.
TEST_F(EmbeddedDetalheRomaneio, TheRemittanceBatchesOfAnExportListAreListedAndARowIsDeletedAtOnce)
{
    for (const char* sql : {
             "UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_LOTE = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1",
             "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO) "
             "VALUES (9300, 555, 1, 1, 103, TRUNC(SYSDATE) - 2)",
             "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE) "
             "VALUES (9301, 9300, 1, 100)",
             // This list's order 2001 exports 30; order 2000, of another list, took 50 of the same invoice.
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL, "
             "QUANTIDADE_EXPORTADA, NUMERO_RE, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 3001, 1, 30, '26/0001234-001', 9300)",
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL, "
             "QUANTIDADE_EXPORTADA, NUMERO_RE, SEQUENCIAL_NOTA_SAIDA) VALUES (2, 3000, 1, 50, '26/0001234-002', 9300)",
         })
        demo_.Executa(QString::fromUtf8(sql));
    TF_Faturamento& f = Tela();
    f.cbAptosFaturar->Checked(true);
    f.b_executaClick(nullptr);
    ASSERT_TRUE(VaiPara(1001));
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    TF_Faturamento_Detalhe_Romaneio ed(&f, &f.Contexto);
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        EXPECT_TRUE(ed.TabRemessaFormacaoLote->TabVisible());
        TQuery& q = ed.Q_ItemPedidoExportacao;
        EXPECT_EQ(q.RecordCount(), 1) << "only this list's rows";
        EXPECT_EQ(q.FieldByName(QStringLiteral("QTDE_LOTE")).AsFloat(), 50.0) << "the invoice's 100 less the other order's 50";
        EXPECT_EQ(q.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).AsFloat(), 30.0);
        EXPECT_EQ(q.FieldByName(QStringLiteral("DESC_PEDIDO")).AsString(), QStringLiteral("48215 - SUPERMERCADO BOA COMPRA LTDA"));
        EXPECT_TRUE(q.FieldByName(QStringLiteral("DESC_NFE")).AsString().startsWith(QStringLiteral("Formação Lote 555 - Série: 1 - Emissão: ")));
        EXPECT_TRUE(q.FieldByName(QStringLiteral("DESC_NFE")).AsString().endsWith(QStringLiteral(" -  Cliente:CASA DE CARNES SAO JORGE LTDA")));
        EXPECT_EQ(ed.viewRemessaFormacaoLoteDESC_PEDIDO->GroupIndex(), 0);
        EXPECT_EQ(ed.viewRemessaFormacaoLoteDESC_NFE->GroupIndex(), 1);

        dialogs.Expect(QStringLiteral("Deseja excluir o registro?"), mrNo);
        ed.btnExcluirRemessaFormacaoLote->Click();
        EXPECT_EQ(q.RecordCount(), 1) << "No keeps the row";
        dialogs.Expect(QStringLiteral("Deseja excluir o registro?"), mrYes);
        ed.btnExcluirRemessaFormacaoLote->Click();
        EXPECT_TRUE(q.IsEmpty());
        return mrCancel;
    });
    ed.AlteraRegistro(f.Q_Romaneio);
    TQuery resta(QStringLiteral("Data_Base"));
    resta.SQL.Add(QStringLiteral("SELECT ID_ITEM_PEDIDO_EXPORTACAO FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO ORDER BY 1"));
    resta.Open();
    ASSERT_EQ(resta.RecordCount(), 1) << "the delete was committed, the other list's row stays";
    EXPECT_EQ(resta.FieldByName(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO")).AsFloat(), 2.0);
}
} // namespace teste_detalhe_romaneio_embedded
