// Every statement the order header sends (agent, customer, team, delivery place, section,
// port, remittance, category tabs, transfer orders, discounts, price tables, maximum
// price, collection kind, freight, SEFAZ switch and the credit-limit request), gathered
// from scripted runs of its handlers, prepares on the embedded stand-in.
#include "tests/orders/PedidoTeste.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "finance/payables/U_Solicita_Alteracao_Limite_Credito.h"
#include "tests/orders/StandInTeste.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace {

class CabecalhoNoStandIn : public PedidoTeste {};

TEST_F(CabecalhoNoStandIn, EveryStatementOfTheHeaderPrepares)
{
    db->AllowUnmatched(true);
    dialogs.Allow(QString());
    ModalScript modal;
    modal.Always(QStringLiteral("TF_Solicita_Alteracao_Limite_Credito_Detalhe"), [](TForm&) { return mrCancel; });
    // Every lookup is cancelled: its statement has been sent by then.
    // Every lookup searches once, so that its statement is sent, and is then cancelled.
    modal.Always(QStringLiteral("TF_PesquisaGlobal5"), [](TForm& f) {
        try {
            static_cast<TF_PesquisaGlobal5&>(f).B_LocalizaClick(nullptr);
        } catch (const std::exception&) {
            // only the statement counts
        }
        return mrCancel;
    });
    Roteiro();
    db->OnContaining(QStringLiteral("select sequencial_regiao_venda from norva_fin.cliente")).Returns({"SEQUENCIAL_REGIAO_VENDA"}, {{8.0}});
    db->OnContaining(QStringLiteral("nvl(bloqueio_por_limite, 0) bloqueio_por_limite"))
        .Returns({"BLOQUEIO_POR_LIMITE", "NECESSITA_APROVACAO", "SUB_OPERACAO", "GERAR_NOTA_REMESSA"}, {{0.0, "S", "EXP", 1.0}});
    // Rows with the columns the handlers read, so that each runs to its end.
    db->OnContaining(QStringLiteral("from norva_fin.cliente cl, norva_fin.local_entrega l"))
        .ReturnsNothing({"SEQUENCIAL_LOCAL_ENTREGA", "ENDERECO_LOCAL_ENTREGA", "BAIRRO_LOCAL_ENTREGA", "CIDADE_LOCAL_ENTREGA",
                         "CEP_LOCAL_ENTREGA", "UF_LOCAL_ENTREGA"});
    db->OnContaining(QStringLiteral("desc_modalidade")).Returns({"CODIGO_MODALIDADE_FRETE", "DESC_MODALIDADE", "PADRAO", "COBRAR_FRETE_VENDA"},
                                                                {{1.0, "1 - Destinatario", 1.0, 0.0}});
    db->OnContaining(QStringLiteral("norva_ven.pkg_condicao_desconto.desconto_promocional("))
        .Returns({"desconto_promocional", "desconto_concedido", "desconto_especial", "cliente_permite_especial", "valor_desconto_promocional",
                  "desconto_promocional_ate", "valor_desconto_especial", "desconto_especial_ate", "desconto_financeiro",
                  "desconto_financeiro_ate", Col("suframa", ftString, 20), Col("Data_Validade_Suframa", ftDateTime), "aliquota_suframa"},
                 {{1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, Null, Null, 0.0}});
    ClienteDaEntidade(1.0);
    db->OnContaining(QStringLiteral("select consultar_sefaz_cadastro, consultar_sefaz_pedido"))
        .Returns({"CONSULTAR_SEFAZ_CADASTRO", "CONSULTAR_SEFAZ_PEDIDO", "CONSULTAR_SEFAZ_ROMANEIO"}, {{1.0, 1.0, 1.0}});
    db->OnContaining(QStringLiteral("qtde_agente")).Returns({"CODIGO_ENTIDADE", "ENTIDADE_REPRESENTANTE", "qtde_agente"}, {{110.0, 120.0, 2.0}});
    db->OnContaining(QStringLiteral("and eqp.codigo_equipe_venda = :codigo_equipe_venda")).Returns({"ID_EQUIPE_VENDA", "DESCRICAO"}, {{1.0, "Um"}});
    db->OnContaining(QStringLiteral("sc.descricao, t.numero_tabela")).Returns({"DESCRICAO", "NUMERO_TABELA", "DESCRICAO_TABELA"}, {{"S", "T1", "Tab"}});
    db->OnContaining(QStringLiteral("select /*prg#270*/ e.nome")).Returns({"NOME"}, {{"Remessa"}});
    parametros[QStringLiteral("tabela_preco_descentralizada")] = 1.0;
    pedido[QStringLiteral("CODIGO_EQUIPE_VENDA")] = "EQ1";
    Abre();
    {
        // The header's own columns of the browser's list.
        std::vector<Col> colunas = ColunasPedido();
        ScriptRows linha{ValoresDoPedido(colunas)};
        for (const char* c : {"RAZAO_CLIENTE_REMESSA", "DESCRICAO_PORTO", "DESCRICAO_SECAO_COMERCIAL", "NOTA_SAIDA"}) {
            colunas.emplace_back(QString::fromLatin1(c), ftString, 60);
            linha[0].push_back(Null);
        }
        db->OnContaining(QStringLiteral("select /*prg# 0263*/ y.*")).ForDataSet(QStringLiteral("MainTable")).Returns(colunas, linha);
        f->MainTable->Close();
        f->MainTable->Open();
    }
    F_DigitacaoPedido = f.get();
    auto d = std::make_unique<TF_DigitacaoPedidoDetalhe>(nullptr);
    d->MainTable = f->MainTable.get();
    d->Espera = [](int) {};
    f->MainTable->Edit();
    // Each step on its own: a refusal of one does not hide the statements of the next.
    const auto passo = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception&) {
            // the scripted answers need not satisfy the step: only its statements count
        }
    };
    passo([&] { d->FormShow(nullptr); });
    Campo("CODIGO_ENTIDADE_REPRESENTANTE").AsInteger(121);
    for (const char* modo : {"R", "E"}) {
        d->vFiltro_digitacao_pedido = QString::fromLatin1(modo);
        passo([&] { d->DBEdit1Exit(d->DBEdit1); });
        passo([&] { d->b_representanteClick(nullptr); });
    }
    passo([&] { d->carregaCliente(); });
    passo([&] { d->b_EquipeVendaClick(nullptr); });
    passo([&] { d->dbEquipeVendaExit(nullptr); });
    passo([&] { d->B_Local_EntregaClick(nullptr); });
    passo([&] { d->check_enderecoprincipal->Checked(false); });
    passo([&] { d->b_secaoClick(nullptr); });
    Campo("ID_SECAO_COMERCIAL").AsInteger(2);
    passo([&] { d->DBEdit9Exit(nullptr); });
    passo([&] { d->b_portoClick(nullptr); });
    passo([&] { d->SpeedButton4Click(nullptr); });
    Campo("CODIGO_CLIENTE_REMESSA").AsInteger(11);
    passo([&] { d->DBEdit15Exit(nullptr); });
    passo([&] { d->configuraAbasCategoria(); });
    passo([&] { d->configuraNumeroReservado(); });
    passo([&] { d->Q_HistoricoReentrega->Open(); });
    passo([&] { d->Visualiza_Descontos(); });
    passo([&] { d->alimentaSqlTabelaPreco(QStringLiteral("L")); });
    passo([&] { d->validaPrecoMaximo(13, 0, 0, 12); });
    passo([&] { d->buscaEspecieCobrancaPadrao(3, 5, 10, 1); });
    passo([&] { d->FormActivate(nullptr); });
    passo([&] { d->buscaModalidadeFretePadrao(); });
    passo([&] { d->ativaConsultaSEFAZ(5); });
    passo([&] { d->buscaEquipeVenda(20); });
    Campo("SEQUENCIAL_PEDIDO_ORIGEM").AsInteger(77);
    passo([&] { d->permiteAlterarPedidoCliente(); });
    passo([&] { d->B_SolicitaCreditoClick(nullptr); });
    passo([&] { d->gravaOcorrenciaCliente(QStringLiteral("Cadastro regularizado"), 10); });
    passo([&] { d->UltrapassouLimiteDia(100); });
    // The client and the commercial terms: the lookups in every mode, the exits and the defaults.
    Campo("SEQUENCIAL_PEDIDO_ORIGEM").Clear();
    for (const char* modo : {"", "R"}) {
        d->vFiltro_digitacao_pedido = QString::fromLatin1(modo);
        for (int regiao : {0, 8}) {
            Campo("SEQUENCIAL_REGIAO_VENDA").AsInteger(regiao);
            passo([&] { d->B_ClienteClick(nullptr); });
            passo([&] { d->DBEdit4Exit(nullptr); });
        }
    }
    for (int filtro = 0; filtro <= 3; ++filtro) {
        d->vFiltroCategoriaVenda = filtro;
        passo([&] { d->B_CategoriaClick(nullptr); });
        passo([&] { d->CategoriaPadraoCliente(true); });
        passo([&] { d->DBEdit3Exit(nullptr); });
    }
    passo([&] { d->B_TabelaPrecoClick(nullptr); });
    passo([&] { d->DBEdit5Exit(nullptr); });
    passo([&] { d->B_CondicaoPagamentoClick(nullptr); });
    passo([&] { d->DBEdit6Exit(nullptr); });
    passo([&] { d->B_EspeciePagamentoClick(nullptr); });
    passo([&] { d->DBEdit11Exit(nullptr); });
    passo([&] { d->DBEdit12Exit(nullptr); });
    passo([&] { d->atualizaPrecoMinimo(); });

    QStringList textos = TextosEnviados(db.db());
    // The price tables of the agent, as the lookup receives them.
    textos << d->alimentaSqlTabelaPreco(QStringLiteral("L")) << d->alimentaSqlTabelaPreco(QStringLiteral("P"));
    // The category lists of every filter, and the items' and the distribution's updates.
    for (int filtro = 0; filtro <= 3; ++filtro)
        textos << TF_DigitacaoPedidoDetalhe::ListaCategorias(filtro, true) << TF_DigitacaoPedidoDetalhe::ListaCategorias(filtro, false);
    textos << d->Q_UpdateItemPedido->SQL.Text() << d->UPD_ItemDistribuicaoRede->ModifySQL.Text();
    {
        TF_Solicita_Alteracao_Limite_Credito s(nullptr);
        textos << s.MainTable->SQL.Text() << s.UPD_MainTable->InsertSQL.Text() << s.UPD_MainTable->ModifySQL.Text()
               << s.UPD_MainTable->DeleteSQL.Text() << s.F_Solicita_Alteracao_Limite_Credito_Detalhe->Q_Situacao_Cliente->SQL.Text();
    }
    d.reset();
    const QStringList problemas = ProblemasNoStandIn(textos);
    // The header's own statements are among them.
    for (const char* marca : {"qtde_agente", "pkg_condicao_desconto", "historico_bloqueio_cliente", "ordem_transferencia",
                              "especie_cobranca_repres", "limite_solicitacao", "desc_modalidade", "secao_comercial_cliente scc",
                              "ocorrencia_cliente", ":limite_rede", "v.cpf_cnpj \"cnpj\"", "norva_ven.categoria_pedido_cliente l",
                              "parcela_condicao pc where"})
        EXPECT_FALSE(textos.filter(QString::fromLatin1(marca), Qt::CaseInsensitive).isEmpty()) << marca;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QStringLiteral("\n")).toStdString();
}

} // namespace
