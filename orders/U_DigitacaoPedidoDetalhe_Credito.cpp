// The order detail's credit panel and limits: the live or replicated credit of the client,
// the credit and per-order limits, the minimum order value of the payment species and the
// lock of the payment condition once the order has items.
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "shell/routines/Rotinas.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <cmath>

void TF_DigitacaoPedidoDetalhe::AtualizaSituacaoCredito()
{
    TQuery& p = Pedido();
    // The client of the order; without one the credit query stays closed.
    AjustaPainelSituacaoCliente();
    Q_Credito_Cliente->Close();
    Q_Cliente->Close();
    Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat(NumeroCampo(p, QStringLiteral("CODIGO_ENTIDADE_CLIENTE")));
    Q_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")));
    Q_Cliente->Open();
    if (Q_Cliente->IsEmpty()) return;
    const double cliente = NumeroCampo(*Q_Cliente, QStringLiteral("CODIGO_CLIENTE"));

    // The live or the replicated statement; the replicated history is brought up to
    // date once per screen.
    const bool replicado = !vUtilizaLimiteCreditoRpl.IsNullOrEmpty() && vUtilizaLimiteCreditoRpl.ToDouble() == 1;
    try {
        Q_Credito_Cliente->SQL.Text(replicado ? Q_CreditoClienteRPL->SQL.Text() : Q_CreditoCliente->SQL.Text());
        if (replicado && !vExecutouAtualizacaoLimiteCredCliente &&
            !TextoCampo(p, QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).trimmed().isEmpty()) {
            AtualizaHistoricoCredito(cliente, NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")));
            vExecutouAtualizacaoLimiteCredCliente = true;
        }
    } catch (...) {
        vExecutouAtualizacaoLimiteCredCliente = true;
        // The credit is shown whatever the history update did.
    }
    // The parameters and the panel's row.
    Q_Credito_Cliente->ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(cliente);
    if (Q_Credito_Cliente->Params.FindParam(QStringLiteral("sequencial_pedido")))
        Q_Credito_Cliente->ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO")));
    Q_Credito_Cliente->ParamByName(QStringLiteral("data_entrega")).Value(p.FieldByName(QStringLiteral("DATA_ENTREGA")).Value());
    Q_Credito_Cliente->ParamByName(QStringLiteral("sequencial_condicao_pagamento"))
        .AsFloat(NumeroCampo(p, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")));
    Q_Credito_Cliente->ParamByName(QStringLiteral("codigo_empresa")).AsFloat(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")));
    Q_Credito_Cliente->ParamByName(QStringLiteral("sequencial_categoria_pedido"))
        .AsFloat(NumeroCampo(p, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")));
    Q_Credito_Cliente->Open();
}

void TF_DigitacaoPedidoDetalhe::AtualizaHistoricoCredito(double cliente, double empresa)
{
    TDatabase& banco = *TDatabase::FindDatabase(kDataBase);
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        // Each try is a unit of work of its own, unless the caller has one open: then the
        // caller's work is neither committed nor rolled back here.
        TOwnTransaction tx(banco);
        bool atualizou = false;
        try {
            prcAtualizaHistCreditoCliente->ParamByName(QStringLiteral("P_CODIGO_CLIENTE")).AsFloat(cliente);
            prcAtualizaHistCreditoCliente->ParamByName(QStringLiteral("P_EMPRESA_LOCAL")).AsFloat(empresa);
            prcAtualizaHistCreditoCliente->ParamByName(QStringLiteral("P_ATUALIZOU")).AsFloat(0);
            prcAtualizaHistCreditoCliente->ExecProc();
            const Variant r = prcAtualizaHistCreditoCliente->ParamByName(QStringLiteral("P_ATUALIZOU")).Value();
            atualizou = !r.IsNullOrEmpty() && r.ToDouble() == 1;
        } catch (const Exception&) {
            tx.Rollback();
            Espera(1000);
            continue;
        }
        tx.Commit();
        if (atualizou) return;
    }
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(bool atualizaItem, double valorPendente)
{
    TQuery& p = Pedido();
    if (TextoCampo(p, QStringLiteral("TIPO_ESPECIE_COBRANCA")) == QStringLiteral("CT")) return false;
    // Only the live limits are re-read on an open box; a setting that is not there
    // (neither 0 nor 1) leaves the box as it was.
    const bool vivo = !vUtilizaLimiteCreditoRpl.IsNullOrEmpty() && vUtilizaLimiteCreditoRpl.ToDouble() == 0;
    if (!Q_Credito_Cliente->Active() || vivo) AtualizaSituacaoCredito();
    const double disponivel = NumeroCampo(*Q_Credito_Cliente, QStringLiteral("VALOR_DISPONIVEL"));
    if (atualizaItem && Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty()) {
        if (Q_Item_Pedido->State() != dsEdit && Q_Item_Pedido->State() != dsInsert) Q_Item_Pedido->Edit();
        if (TField* f = Q_Item_Pedido->FindField(QStringLiteral("LIMITE_CREDITO_CLIENTE"))) f->AsFloat(disponivel);
    }
    Q_Categoria->Close();
    Q_Categoria->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat(NumeroCampo(p, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")));
    Q_Categoria->Open();
    return NumeroCampo(*Q_Categoria, QStringLiteral("BLOQUEIO_POR_LIMITE")) == 1 &&
           NumeroCampo(*Q_Credito_Cliente, QStringLiteral("BLOQUEIO_LIMITE_CLIENTE")) == 1 && valorPendente > disponivel;
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimitePedido(double valorPendente)
{
    TQuery& p = Pedido();
    if (TextoCampo(p, QStringLiteral("TIPO_ESPECIE_COBRANCA")) == QStringLiteral("CT")) return false;
    if (!Q_Credito_Cliente->Active()) AtualizaSituacaoCredito();
    double limite = 0;
    try {
        const double proprio = NumeroCampo(*Q_Credito_Cliente, QStringLiteral("VALOR_LIMITE_PEDIDO"));
        const double rede = NumeroCampo(*Q_Credito_Cliente, QStringLiteral("VALOR_LIMITE_PEDIDO_REDE"));
        // Its own limit first; none of its own: the head office's; a negative one: no limit.
        limite = proprio > 0 ? proprio : (proprio == 0 && rede > 0 ? rede : 0);
    } catch (const Exception&) {
        limite = 0;
    }
    return limite > 0 && NumeroCampo(p, QStringLiteral("VALOR_TOTAL")) + valorPendente > limite;
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteDia(double valorPendente)
{
    TQuery& p = Pedido();
    // The limit of its own; exactly none of its own: the network's; a negative one: no
    // limit. A credit that cannot be read gives no limit either.
    double rede = 0, limite = 0;
    try {
        if (!Q_Credito_Cliente->Active()) AtualizaSituacaoCredito();
        rede = NumeroCampo(*Q_Credito_Cliente, QStringLiteral("VALOR_LIMITE_PEDIDO_REDE"));
        const double proprio = NumeroCampo(*Q_Credito_Cliente, QStringLiteral("VALOR_LIMITE_PEDIDO"));
        limite = proprio > 0 ? proprio : (proprio == 0 && rede > 0 ? rede : 0);
    } catch (const Exception&) {
        limite = 0;
    }
    Q_Pedidos_Dia->Close();
    Q_Pedidos_Dia->ParamByName(QStringLiteral("P_CODIGO_CLIENTE")).AsFloat(NumeroCampo(*Q_Cliente, QStringLiteral("CODIGO_CLIENTE")));
    Q_Pedidos_Dia->ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO")));
    const TField& emissao = p.FieldByName(QStringLiteral("DATA_EMISSAO"));
    TParam& dia = Q_Pedidos_Dia->ParamByName(QStringLiteral("P_DATA_EMISSAO"));
    dia.DataType(ftDateTime);
    if (emissao.IsNull()) dia.Clear();
    else dia.AsDateTime(TDateTime(std::floor(emissao.AsDateTime().value)));
    Q_Pedidos_Dia->ParamByName(QStringLiteral("LIMITE_REDE")).AsFloat(rede);
    Q_Pedidos_Dia->Open();
    if (limite <= 0) return false;
    return limite - NumeroCampo(*Q_Pedidos_Dia, QStringLiteral("VALOR_TOTAL")) < NumeroCampo(p, QStringLiteral("VALOR_TOTAL")) + valorPendente;
}

bool TF_DigitacaoPedidoDetalhe::ValidaValorMinimoPedido()
{
    TQuery& p = Pedido();
    qtd_item_expedido = 0;
    exibeMensagem = true;
    // A client with payment species of its own has no minimum.
    if (especie_pagamento_cliente != 0) return false;
    const double chave = NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO"));
    auto expedidos = Consulta(QStringLiteral("SELECT COUNT(*)QTD_ITEM_EXPEDIDO FROM NORVA_VEN.ITEM_PEDIDO\n"
                                             "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND EXPEDIDO = 1 AND QUANTIDADE_EXPEDIDO = 0"),
                              {{"SEQUENCIAL_PEDIDO", chave}});
    qtd_item_expedido = int(NumeroCampo(*expedidos, QStringLiteral("QTD_ITEM_EXPEDIDO")));
    auto minimo = Consulta(QStringLiteral("select /*PRG# 0263*/ PEDIDO_MINIMO from NORVA_FIN.ESPECIE_COBRANCA_REPRES\n"
                                          "where ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA and CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"),
                           {{"ID_ESPECIE_COBRANCA", Variant(NumeroCampo(p, QStringLiteral("ID_ESPECIE_COBRANCA")))},
                            {"CODIGO_REPRESENTANTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_REPRESENTANTE")))}});
    const bool temItens = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty();
    // The minimum applies to an order with items of an agent's species, or with shipped items.
    if (!((!minimo->IsEmpty() && temItens) || qtd_item_expedido > 0)) return false;
    const double valorMinimo = NumeroCampo(*minimo, QStringLiteral("PEDIDO_MINIMO"));
    const double total = temItens ? NumeroCampo(*Q_Item_Pedido, QStringLiteral("VALOR_TOTAL_GERAL_PEDIDO")) : 0;
    if (valorMinimo > total && qtd_item_expedido == 0 && (GravandoPedido || FechandoPedido)) {
        const QString texto = QStringLiteral("O Valor do pedido está abaixo do valor mínimo ( ") +
                              FormatFloat(QStringLiteral("##,###,##0.00"), valorMinimo) +
                              QStringLiteral(" ) para a Espécie Pagamento ( ") + TextoCampo(p, QStringLiteral("ID_ESPECIE_COBRANCA")) +
                              QStringLiteral(" )!");
        if (!sair) {
            GravandoPedido = permiteFechar = FechandoPedido = false;
            Recusa(texto, mtError);
        }
        if (MessageDlg(texto + QStringLiteral("\rDeseja continuar digitando o pedido?"), mtError, mbOKCancel) == mrOk) {
            GravandoPedido = sair = permiteFechar = FechandoPedido = false;
            Abort();
        }
        // Leaving without the minimum: the items of an order being entered go; an order
        // being changed keeps the items it had stored.
        if (Inserindo()) {
            Q_ExcluirPedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(chave);
            TOwnTransaction tx(*TDatabase::FindDatabase(kDataBase));
            Q_ExcluirPedido->ExecSQL();
            tx.Commit();
        }
        permiteFechar = true;
        FechandoPedido = false;
        exibeMensagem = false;
        return true;
    }
    // The minimum reached (or nothing being saved): the order is saved and edited again.
    if (Editando() && !sair) {
        Grava();
        if (!Editando()) p.Edit();
    }
    permiteFechar = true;
    exibeMensagem = false;
    return false;
}

double TF_DigitacaoPedidoDetalhe::QuantidadeItensPedido(double seqPedido)
{
    auto q = Consulta(QStringLiteral("select /*PRG#4189*/ count(1) QTD_ITENS from NORVA_VEN.ITEM_PEDIDO\n"
                                     "where SEQUENCIAL_PEDIDO = :PEDIDO"),
                      {{"PEDIDO", seqPedido}});
    return q->IsEmpty() ? 0 : NumeroCampo(*q, QStringLiteral("QTD_ITENS"));
}

void TF_DigitacaoPedidoDetalhe::HabilitaCondicaoPagamento()
{
    HabilitaCampo(DBEdit6, B_CondicaoPagamento, QuantidadeItensPedido(NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO"))) <= 0);
}

bool TF_DigitacaoPedidoDetalhe::ValidaTabelaPreco()
{
    try {
        const Variant v = LeConfiguracao(QStringLiteral("UTILIZA_TABELA_PRECO"));
        return !v.IsNullOrEmpty() && v.ToDouble() == 1;
    } catch (const Exception&) {
        return false;
    }
}

double TF_DigitacaoPedidoDetalhe::Truncar(double Valor) { return TruncaCentavos(Valor); }

void TF_DigitacaoPedidoDetalhe::ExibeLimitesRede()
{
    const bool rede = Q_Cliente->Active() && !Q_Cliente->IsEmpty() && !Q_Cliente->FieldByName(QStringLiteral("CGC_MATRIZ")).IsNull() &&
                      NumeroCampo(*Q_Cliente, QStringLiteral("IGNORAR_LIMITE_CREDITO_MATRIZ")) != 1;
    for (TControl* c : ValoresCreditoRede) c->Visible(rede);
    // The client's debt is always shown (the third row).
    for (size_t i = 0; i < ValoresCreditoCliente.size(); ++i) ValoresCreditoCliente[i]->Visible(!rede || i == 2);
    if (rede) {
        ckbDistribuicaoRede->Enabled(Pedido().FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull());
    } else {
        ckbDistribuicaoRede->Checked(false);
        ckbDistribuicaoRede->Enabled(false);
    }
}

void TF_DigitacaoPedidoDetalhe::AjustaPainelSituacaoCliente()
{
    pnlVencimentos->Height(B_SolicitaCredito->Visible() ? 35 : 35 - B_SolicitaCredito->Height());
    gbSituacaoCliente->Height(168 + (pnlCartao->Visible() ? pnlCartao->Height() : 0) +
                              (pnlVencimentos->Visible() ? pnlVencimentos->Height() : 0));
    gbConsultaSefaz->Top(gbSituacaoCliente->Top() + gbSituacaoCliente->Height());
}
