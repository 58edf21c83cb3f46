// The re-billing order's keying screen on the embedded stand-in, over demo order 2000
// (customer 101 of representative 20, table 1, product 1 already ordered): the
// statements, the show, the returned products copied in once, an item's storing
// rules, the header exits and the closing (abandoned order, unpriced items, load list).
#include "ContextoDevolucaoTeste.h"
#include "billing/returns/U_DevolucaoDigitacaoPedido.h"
#include "billing/returns/U_DevolucaoMercadoriaAssistente.h"
#include "platform/core/Format.h"
#include "platform/db/Field.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include <QtCore/QRegularExpression>
#include "shell/routines/U_NORVA_BD.h"
#include "support/DemoEmbutido.h"
#include "support/SalvaTela.h"
#include <QtWidgets/QWidget>
#include "tests/billing/returns/DigitacaoDevolucaoTeste.h"
#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace {

class DigitacaoDaDevolucao : public DigitacaoDevolucaoTeste {
protected:
    void SetUp() override
    {
        DigitacaoDevolucaoTeste::SetUp();
        // Products 1 (already on the order) and 2 come back; 2 is billed by the kilo.
        tela.Prepara(2000, tdRefaturamento, orParcial, {{1, 5, 62.9, 0, "P"}, {2, 3, 54.9, 0, "P"}});
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.TEMP_ITEM_PEDIDO SET UNIDADE_MEDIDA_FATURAMENTO = 'KG' WHERE SEQUENCIAL_PRODUTO = 2"));
        tela.contexto.AbreItens();
        tela.contexto.IdDevolucaoPedido(777);
        f = std::make_unique<TF_DevolucaoMercadoriaAssistente>(nullptr, tela.contexto);
        f->pedido = 2000;
        d = new TF_DevolucaoDigitacaoPedido(f.get());
        F_DevolucaoDigitacaoPedido = d;
    }
    TQuery& Pedido(bool edita = true)
    {
        TQuery& p = f->Q_Pedido;
        p.Close();
        p.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(2000);
        p.Open();
        if (edita) p.Edit();
        return p;
    }
    QStringList V(const QString& sql) { return demo.Valores(sql); }
    TField& Item(const char* c) { return d->Q_Item_Pedido.FieldByName(QString::fromLatin1(c)); }
    bool LocalizaProduto(double produto)
    {
        return d->Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), Variant(produto));
    }
};

} // namespace

TEST_F(DigitacaoDaDevolucao, EveryStatementPreparesOnTheStandIn)
{
    QStringList problemas;
    for (const auto& [nome, sql] : TF_DevolucaoDigitacaoPedido::Comandos())
        for (const QString& e : demo.Conexao->Check(sql)) problemas << nome + QStringLiteral(": ") + e;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The keying screen's statements carry only the change tag the system gives them (the
// item count's); the others carry none.
TEST_F(DigitacaoDaDevolucao, TheStatementsCarryOnlyTheirOwnChangeTags)
{
    const QRegularExpression etiqueta(QStringLiteral("/\\*\\s*PRG\\s*#\\s*\\d+\\s*\\*/"));
    for (const auto& [nome, sql] : TF_DevolucaoDigitacaoPedido::Comandos()) {
        SCOPED_TRACE(nome.toStdString());
        QStringList achadas;
        for (auto it = etiqueta.globalMatch(sql); it.hasNext();) achadas << it.next().captured();
        EXPECT_EQ(achadas, nome == QLatin1String("item count") ? QStringList{QStringLiteral("/*PRG#4189*/")} : QStringList{});
    }
}

// The show: the keying filter's panel, the discounts tab of a stored header, the price
// table locked by the customer's own table, the billing columns and the history button.
TEST_F(DigitacaoDaDevolucao, TheShowSetsThePanelsAndLocks)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E', HABILITA_CRITERIO_FATURAMENTO = 1 WHERE CODIGO_EMPRESA = 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET SEQUENCIAL_TABELA_PRECO = 1 WHERE CODIGO_CLIENTE = 101"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U' WHERE SEQUENCIAL_ITEM_PEDIDO = 3000"));
    Pedido();
    d->Historico_Pedido = true;
    d->FormShow(nullptr);
    EXPECT_EQ(d->MainTable, &f->Q_Pedido);
    EXPECT_EQ(d->vFiltro_digitacao_pedido, QStringLiteral("E"));
    EXPECT_TRUE(d->Panel_EquipeVenda->Visible());
    EXPECT_FALSE(d->Panel_RegiaoVenda->Visible());
    EXPECT_FALSE(d->Panel_Secao->Visible());
    EXPECT_EQ(d->Panel_Cabecalho->Height(), 262);
    EXPECT_FALSE(d->B_TabelaPreco->Enabled()) << "the customer has its own table";
    EXPECT_TRUE(d->b_devolucao->Visible());
    EXPECT_EQ(d->PageControl1->ActivePage(), d->TabSheet_Produtos);
    EXPECT_EQ(d->Q_Item_Pedido.RecordCount(), 1);
    EXPECT_EQ(Item("TIPO_UNIDADE_MEDIDA").AsString(), QStringLiteral("UN")) << "demo item 3000 is sold by the unit";
    int visiveis = 0;
    for (int i = 0; i < d->DBGrid1->Columns.Count(); ++i) visiveis += d->DBGrid1->Columns[i]->Visible() ? 1 : 0;
    EXPECT_EQ(visiveis, 10);
    EXPECT_FALSE(d->TabSheet_Descontos->TabVisible()) << "the representative grants no discount";

    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'R', HABILITA_CRITERIO_FATURAMENTO = 0 WHERE CODIGO_EMPRESA = 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET SEQUENCIAL_TABELA_PRECO = NULL WHERE CODIGO_CLIENTE = 101"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.REPRESENTANTE SET DESCONTO_PROMOCIONAL = 1 WHERE CODIGO_REPRESENTANTE = 20"));
    Pedido();
    d->Historico_Pedido = false;
    d->FormShow(nullptr);
    EXPECT_FALSE(d->Panel_EquipeVenda->Visible());
    EXPECT_TRUE(d->Panel_RegiaoVenda->Visible());
    EXPECT_TRUE(d->B_TabelaPreco->Enabled());
    EXPECT_FALSE(d->b_devolucao->Visible());
    visiveis = 0;
    for (int i = 0; i < d->DBGrid1->Columns.Count(); ++i) visiveis += d->DBGrid1->Columns[i]->Visible() ? 1 : 0;
    EXPECT_EQ(visiveis, 7);
    EXPECT_TRUE(d->TabSheet_Descontos->TabVisible());
    EXPECT_TRUE(d->DBEdit_DescontoPromocional->Visible());
    EXPECT_FALSE(d->DBEdit_DescontoEspecial->Visible());
    EXPECT_FALSE(d->DBEdit_DescontoFinanceiro->Visible());
    EXPECT_EQ(f->Q_Pedido.FieldByName(QStringLiteral("DESCONTO_DUPLICATA")).AsFloat(), 0);
}

// "&Adiciona Itens" stores the header, links it to the return and copies in the returned
// products the order lacks; after a deletion a second press adds only what is missing.
TEST_F(DigitacaoDaDevolucao, AddingCopiesTheMissingProductsOnce)
{
    Pedido();
    d->FormShow(nullptr);
    d->b_adicionaClick(d->b_adiciona);
    EXPECT_EQ(V(QStringLiteral("SELECT ID_DEVOLUCAO_PEDIDO FROM NORVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = 2000")),
              QStringList{QStringLiteral("777")});
    EXPECT_EQ(V(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000 AND SEQUENCIAL_PRODUTO = 1")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(V(QStringLiteral("SELECT QUANTIDADE || '/' || VALOR_UNITARIO || '/' || TIPO_UNIDADE_MEDIDA || '/' || MODO_EMBARQUE || '/' || "
                               "EXPEDIDO || '/' || UNIDADE_MEDIDA_FATURAMENTO FROM NORVA_VEN.ITEM_PEDIDO "
                               "WHERE SEQUENCIAL_PEDIDO = 2000 AND SEQUENCIAL_PRODUTO = 2")),
              QStringList{QStringLiteral("3/54.9/P/B/1/KG")});
    EXPECT_EQ(f->Q_Pedido.State(), dsEdit);
    EXPECT_EQ(d->Q_Item_Pedido.RecordCount(), 2);
    EXPECT_EQ(d->Q_Item_Pedido.State(), dsEdit);
    EXPECT_FALSE(d->b_adiciona->Enabled());
    EXPECT_TRUE(d->b_Composicao->Enabled());
    EXPECT_EQ(d->DBGrid1->SelectedIndex(), 3) << "the quantity column";
    // The grid adds no rows by itself.
    d->Q_Item_Pedido.Cancel();
    EXPECT_THROW(d->Q_Item_Pedido.Append(), EAbort);
    EXPECT_EQ(d->Q_Item_Pedido.State(), dsBrowse);

    ASSERT_TRUE(LocalizaProduto(2));
    d->SpeedButton4Click(d->SpeedButton4);
    EXPECT_TRUE(V(QStringLiteral("SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000 AND SEQUENCIAL_PRODUTO = 2")).isEmpty());
    EXPECT_TRUE(d->b_adiciona->Enabled());
    d->b_adicionaClick(d->b_adiciona);
    EXPECT_EQ(V(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000 ORDER BY 1")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

// An item's storing rules in order: the item limit, the product in the table, the
// table's minimum; a stored item keeps, for a re-billing, the table price it came with.
TEST_F(DigitacaoDaDevolucao, AnItemPassesTheStoringRulesInOrder)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET UTILIZA_TABELA_PRECO = 1, LIMITE_ITENS_PEDIDO = 0"));
    demo.Executa(QStringLiteral("INSERT INTO NF_FAIXA_PRECO_ITEM (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, VENDA_LIBERADA, PRECO_TABELA, "
                                "PRECO_MINIMO, TABELA_PRECO_BASE, PESO_MINIMO_NEGOCIADO) VALUES (1, 2, 1, 60, 58, 0, 12)"));
    Pedido();
    d->FormShow(nullptr);
    d->b_adicionaClick(d->b_adiciona);
    ASSERT_TRUE(LocalizaProduto(2));
    const auto posta = [&](double valor) {
        if (d->Q_Item_Pedido.State() != dsEdit) d->Q_Item_Pedido.Edit();
        Item("VALOR_UNITARIO").AsFloat(valor);
        d->Q_Item_Pedido.Post();
    };
    dialogs.Expect(Format(QStringLiteral("Valor unitário não pode ser menor que %.2F !"), {Variant(58.0)}), mrOk);
    EXPECT_THROW(posta(57.99), EAbort);
    EXPECT_EQ(d->Q_Item_Pedido.State(), dsEdit);
    EXPECT_EQ(Item("TIPO_UNIDADE_MEDIDA").AsString(), QStringLiteral("P")) << "the unit went back to its code first";
    posta(58.5);
    EXPECT_EQ(V(QStringLiteral("SELECT VALOR_UNITARIO || '/' || VALOR_UNITARIO_MINIMO || '/' || PESO_MINIMO_NEGOCIADO || '/' || "
                               "NVL(TO_CHAR(VALOR_UNITARIO_TABELA), '-') FROM NORVA_VEN.ITEM_PEDIDO "
                               "WHERE SEQUENCIAL_PEDIDO = 2000 AND SEQUENCIAL_PRODUTO = 2")),
              QStringList{QStringLiteral("58.5/58/12/-")});
    EXPECT_EQ(d->Q_Item_Pedido.State(), dsEdit) << "reopened on the same item, in edit";
    EXPECT_EQ(Item("SEQUENCIAL_PRODUTO").AsFloat(), 2);

    // The stored count equal to the limit refuses.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET LIMITE_ITENS_PEDIDO = 2"));
    d->LimiteItensPedido = 2;
    dialogs.Expect(QStringLiteral("Quantidade de itens maior que a quantidade permitida."), mrOk);
    EXPECT_THROW(posta(59), EAbort);
    d->LimiteItensPedido = 3;
    // A product out of the table.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_PRECO WHERE SEQUENCIAL_TABELA_PRECO = 1 AND SEQUENCIAL_PRODUTO = 2"));
    dialogs.Expect(QStringLiteral("Este produto não pertence à esta tabela! "), mrOk);
    EXPECT_THROW(posta(59), EAbort);
}

// The header exits: a category, a price table and a payment condition the header's
// agent and customer do not have are refused and keep the value.
TEST_F(DigitacaoDaDevolucao, TheHeaderExitsRefuseForeignValues)
{
    TQuery& p = Pedido();
    d->FormShow(nullptr);
    p.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat(2);
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2"));
    dialogs.Expect(QStringLiteral("Essa Categoria não pertence a este Cliente ou Representante!"), mrOk);
    EXPECT_THROW(d->DBEdit3Exit(d->DBEdit3), EAbort);
    EXPECT_EQ(p.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat(), 2);
    p.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat(1);
    d->DBEdit3Exit(d->DBEdit3);

    p.FieldByName(QStringLiteral("NUMERO_TABELA")).AsString(QStringLiteral("T1"));
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.TABELA_PRECO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 20"));
    dialogs.Expect(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), mrOk);
    EXPECT_THROW(d->DBEdit5Exit(d->DBEdit5), EAbort);

    // The checks run on a header with changes only.
    p.FieldByName(QStringLiteral("OBSERVACAO")).AsString(QStringLiteral("alterado"));
    p.FieldByName(QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO")).Clear();
    p.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).AsString(QStringLiteral("30"));
    d->DBEdit6Exit(d->DBEdit6);
    EXPECT_EQ(p.FieldByName(QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO")).AsString(), QStringLiteral("30 DIAS"));
    demo.Executa(QStringLiteral("DELETE FROM NORVA_FIN.CONDICAO_SITUACAO"));
    dialogs.Expect(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), mrOk);
    EXPECT_THROW(d->DBEdit6Exit(d->DBEdit6), EAbort);
    // Leaving the screen skips the checks.
    d->sair = true;
    d->DBEdit6Exit(d->DBEdit6);
}

// Closing: an order without items goes with its link; unpriced items ask, No keeps the
// screen, Yes drops the order; a saved order goes on a new load list with the return's
// vehicle, seal and carrier, with the orders of key 0.
TEST_F(DigitacaoDaDevolucao, ClosingDropsOrListsTheOrder)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.OCORRENCIA_PEDIDO (ID_OCORRENCIA_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (9001, 2000)"));
    Pedido(false);
    d->FormShow(nullptr);
    TCloseAction a = caHide;
    // Unpriced items: No keeps the screen and the order.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 0 WHERE SEQUENCIAL_PEDIDO = 2000"));
    d->Q_Item_Pedido.Close();
    d->Q_Item_Pedido.Open();
    const QString pergunta = QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?");
    dialogs.Expect(pergunta, mrNo);
    d->FormClose(d, a);
    EXPECT_EQ(a, caNone);
    EXPECT_EQ(V(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(V(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.OCORRENCIA_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000")), QStringList{QStringLiteral("1")});
    // Yes drops items and order; the order's occurrence row stays.
    a = caHide;
    dialogs.Expect(pergunta, mrYes);
    d->FormClose(d, a);
    EXPECT_EQ(a, caHide);
    EXPECT_EQ(V(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(V(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(V(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.OCORRENCIA_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000")), QStringList{QStringLiteral("1")});
}

TEST_F(DigitacaoDaDevolucao, AnOrderWithoutItemsGoesWithItsLink)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (777, 2000)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (778, 2000)"));
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000"));
    Pedido(false);
    d->FormShow(nullptr);
    TCloseAction a = caHide;
    d->FormClose(d, a);
    EXPECT_EQ(V(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(V(QStringLiteral("SELECT ID_DEVOLUCAO_PEDIDO FROM NORVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = 2000")),
              QStringList{QStringLiteral("778")})
        << "only this return's link";
}

TEST_F(DigitacaoDaDevolucao, ASavedOrderGoesOnANewLoadList)
{
    tela.contexto.PlacaVeiculo = QStringLiteral("ABC1D23");
    tela.contexto.NumeroLacre = QStringLiteral("L-77");
    tela.contexto.SequencialTransportadora = 5;
    LimpaClausulaIn(0);
    InsereClausulaIn(0, Variant(2000.0));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 9 WHERE SEQUENCIAL_PEDIDO = 2000"));
    Pedido();
    d->FormShow(nullptr);
    d->Memo1->Lines().Text(QStringLiteral("volta no caminhão 3"));
    d->B_GravaClick(d->B_Grava);
    EXPECT_TRUE(d->efetivado);
    const QStringList r = V(QStringLiteral("SELECT R.PLACA_VEICULO || '/' || R.NUMERO_LACRE || '/' || R.SEQUENCIAL_TRANSPORTADORA || '/' || R.LIBERADO || '/' || "
                                           "R.OBSERVACOES || '/' || R.CODIGO_EMPRESA || '/' || P.ORDEM_CARREGAMENTO || '/' || R.USUARIO_VISTO "
                                           "FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ROMANEIO R WHERE P.SEQUENCIAL_PEDIDO = 2000 "
                                           "AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("ABC1D23/L-77/5/1/volta no caminhão 3/1/0/"))) << r[0].toStdString();
}

// The screen as the wizard shows it, for the record.
TEST_F(DigitacaoDaDevolucao, TheScreenIsSaved)
{
    Pedido();
    d->FormShow(nullptr);
    d->b_adicionaClick(d->b_adiciona);
    d->Show();
    EXPECT_TRUE(SalvaTela(d->Widget()->grab().toImage(), QStringLiteral("devolucao_digitacao_pedido.png")));
    d->Q_Item_Pedido.Cancel();
    f->Q_Pedido.Cancel();
    d->sair = true;
}

// The user as agent: with keying by sales team an agent that is neither supervisor nor
// manager keys only its own orders; a supervisor picks the agent; a user who is no
// agent keys any.
TEST_F(DigitacaoDaDevolucao, TheUserAsAgentDecidesTheAgentField)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E' WHERE CODIGO_EMPRESA = 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET ID_ENTIDADE = 401 WHERE USERNAME = '%1'").arg(UsuarioAtual()));
    const struct {
        const char* tipo;
        bool agente;
        bool livre;
    } casos[] = {{"R", true, false}, {"S", true, true}, {"G", true, true}, {"R", false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + (c.agente ? " agent" : " no agent"));
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.REPRESENTANTE SET TIPO_AGENTE = '%1' WHERE CODIGO_REPRESENTANTE = 20")
                         .arg(QString::fromLatin1(c.tipo)));
        if (!c.agente) demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET ID_ENTIDADE = NULL WHERE USERNAME = '%1'").arg(UsuarioAtual()));
        Pedido();
        d->FormShow(nullptr);
        EXPECT_EQ(d->vRepresentanteDigitando, c.agente);
        EXPECT_EQ(d->vCodigoRepresentanteConectado, c.agente ? 401 : 0);
        EXPECT_EQ(d->vTipoRepresentante, c.agente ? QString::fromLatin1(c.tipo) : QString());
        EXPECT_EQ(d->DBEdit1->ReadOnly(), !c.livre);
        EXPECT_EQ(d->b_representante->Enabled(), c.livre);
        f->Q_Pedido.Cancel();
    }
}

// The composition: the current item gives way to one zero item per component; a
// product without components is refused.
TEST_F(DigitacaoDaDevolucao, TheCompositionReplacesTheItemByItsComponents)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (2, 3, 0.6)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (2, 4, 0.4)"));
    Pedido();
    d->FormShow(nullptr);
    d->b_adicionaClick(d->b_adiciona);
    ASSERT_TRUE(LocalizaProduto(1));
    d->Q_Item_Pedido.Cancel();
    dialogs.Expect(QStringLiteral("Este produto não possui composição!"), mrOk);
    EXPECT_THROW(d->b_ComposicaoClick(d->b_Composicao), EAbort);
    ASSERT_TRUE(LocalizaProduto(2));
    d->Q_Item_Pedido.Cancel();
    d->b_ComposicaoClick(d->b_Composicao);
    EXPECT_EQ(V(QStringLiteral("SELECT SEQUENCIAL_PRODUTO || '/' || QUANTIDADE || '/' || VALOR_UNITARIO || '/' || MODO_EMBARQUE "
                               "FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000 ORDER BY SEQUENCIAL_PRODUTO")),
              (QStringList{QStringLiteral("1/50/62.9/B"), QStringLiteral("3/0/0/B"), QStringLiteral("4/0/0/B")}));
    EXPECT_EQ(d->Q_Item_Pedido.RecordCount(), 3);
    EXPECT_EQ(d->Q_Item_Pedido.State(), dsEdit);
}

// The customer exit of a changed header: the customer's code and name, its only allowed
// condition and its one default charging species are filled in.
TEST_F(DigitacaoDaDevolucao, TheCustomerExitFillsWhatTheCustomerDecides)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, PADRAO) VALUES (101, 1, 1)"));
    TQuery& p = Pedido();
    d->FormShow(nullptr);
    for (const char* c : {"CODIGO_CLIENTE", "NOME_FANTASIA_CLIENTE", "CODIGO_CONDICAO_PAGAMENTO", "DESCRICAO_CONDICAO_PAGAMENTO",
                          "ID_ESPECIE_COBRANCA", "DESCRICAO_ESPECIE_COBRANCA"})
        p.FieldByName(QString::fromLatin1(c)).Clear();
    p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).AsFloat(101);
    dialogs.Allow(QStringLiteral("Já existe pedido para este Cliente"), mrYes);
    d->DBEdit4Exit(d->DBEdit4);
    EXPECT_EQ(p.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(), 101);
    EXPECT_EQ(p.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).AsString(), QStringLiteral("30"));
    EXPECT_EQ(p.FieldByName(QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO")).AsString(), QStringLiteral("30 DIAS"));
    EXPECT_EQ(p.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat(), 1);
    EXPECT_EQ(d->especie_pagamento_cliente, 1);
    EXPECT_EQ(d->Q_Credito_Cliente.RecordCount(), 1);
    // A customer of another representative is refused by the header's check (on a header
    // still changed: the exit filled in what the header had).
    p.FieldByName(QStringLiteral("OBSERVACAO")).AsString(QStringLiteral("alterado"));
    demo.Executa(QStringLiteral("DELETE FROM NORVA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = 101"));
    dialogs.Expect(QStringLiteral("Esse Cliente não é desse Representante!"), mrOk);
    EXPECT_THROW(d->DBEdit4Exit(d->DBEdit4), EAbort);
}

// The grid: the unit keys in the unit column and the row total when the price or the
// quantity column is left (by the gross weight for a unit item).
TEST_F(DigitacaoDaDevolucao, TheGridSetsTheUnitAndTheRowTotal)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET PESO_BRUTO = 1.5 WHERE SEQUENCIAL_PRODUTO = 2"));
    Pedido();
    d->FormShow(nullptr);
    d->b_adicionaClick(d->b_adiciona);
    ASSERT_TRUE(LocalizaProduto(2));
    if (d->Q_Item_Pedido.State() != dsEdit) d->Q_Item_Pedido.Edit();
    d->DBGrid1->SelectedIndex(4);
    const struct {
        char tecla;
        const char* unidade;
    } teclas[] = {{'n', "UN"}, {'G', "KG"}, {'u', "UN"}, {'k', "KG"}, {'U', "UN"}, {'p', "KG"}, {'x', "KG"}};
    for (const auto& t : teclas) {
        QChar k = QLatin1Char(t.tecla);
        d->DBGrid1KeyPress(d->DBGrid1, k);
        EXPECT_EQ(Item("TIPO_UNIDADE_MEDIDA").AsString(), QString::fromLatin1(t.unidade)) << t.tecla;
    }
    // Moving between columns leaves one: the quantity and the price columns total the row.
    d->DBGrid1->SelectedIndex(1);
    Item("QUANTIDADE").AsFloat(4);
    Item("VALOR_UNITARIO").AsFloat(10.125);
    const double antes = Item("VALOR_TOTAL").AsFloat();
    d->DBGrid1->SelectedIndex(3);
    EXPECT_DOUBLE_EQ(Item("VALOR_TOTAL").AsFloat(), antes) << "the description column left";
    d->DBGrid1->SelectedIndex(1);
    EXPECT_DOUBLE_EQ(Item("VALOR_TOTAL").AsFloat(), 40.5);
    Item("TIPO_UNIDADE_MEDIDA").AsString(QStringLiteral("UN"));
    d->DBGrid1->SelectedIndex(5);
    d->DBGrid1->SelectedIndex(1);
    EXPECT_DOUBLE_EQ(Item("VALOR_TOTAL").AsFloat(), 60.75) << "4 x 1.5 kg x 10.125";
    Item("QUANTIDADE").AsFloat(1);
    d->DBGrid1->SelectedIndex(2);
    EXPECT_DOUBLE_EQ(Item("VALOR_TOTAL").AsFloat(), 60.75);
    d->Q_Item_Pedido.Cancel();
}
