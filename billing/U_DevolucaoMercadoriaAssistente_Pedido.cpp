// The re-billing order's header on the goods-return wizard: Q_Pedido reads one order
// with its descriptions and totals; UPD_Pedido writes it back.
#include "billing/U_DevolucaoMercadoriaAssistente.h"
#include "platform/db/DataSet.h"

namespace {

// One branch of the header: the order with its descriptions; `equipe` joins the sales
// team (the branch of orders with one), otherwise the team's columns are empty.
QString DevolucaoPedidoRamo(bool equipe)
{
    // Amounts come from scalar subqueries, so several items or invoices never multiply the order's
    // row, and nvl gives 0 where nothing is found. Ten units ('U') of 2.5 net weight at 4.00 give
    // a value of 10 * 2.5 * 4 = 100 and a weight of 25; for type 'P' the quantity is itself the
    // weight. An order missing a row in any inner-joined table disappears from the result; only
    // the load list and the commercial section are optional. Both branches must keep the same
    // columns in the same order for the union.
    return QStringLiteral(
               "select /* PRG #5123 */ p.*, trunc(p.data_emissao) emissao, rv.nome regiao_venda,\n"
               "       ec.codigo_entidade codigo_entidade_cliente, ec.cpf_cnpj cgc_cliente, ec.fantasia nome_fantasia_cliente,\n"
               "       ec.nome razao_social_cliente, sc.sequencial_situacao_cliente, c.sequencial_tabela_preco tabela_cliente,\n"
               "       sc.descricao descricao_situacao_cliente, t.numero_tabela, t.descricao descricao_tabela_preco,\n"
               "       cp.codigo_condicao_pagamento, cp.descricao descricao_condicao_pagamento,\n"
               "       er.codigo_entidade codigo_entidade_representante, er.nome razao_social_representante,\n"
               "       er.fantasia nome_fantasia_representante, esp.descricao descricao_especie_cobranca, ca.descricao descricao_categoria,\n"
               "       nvl((select sum(case when ip.tipo_unidade_medida = 'U' then ip.quantidade * pr.peso_liquido * ip.valor_unitario\n"
               "                            else ip.quantidade * ip.valor_unitario end)\n"
               "              from norva_ven.item_pedido ip, norva_ven.produto pr\n"
               "             where ip.sequencial_pedido = p.sequencial_pedido and pr.sequencial_produto = ip.sequencial_produto), 0) valor_total,\n"
               "       nvl((select ecr.pedido_minimo from norva_fin.especie_cobranca_repres ecr\n"
               "             where ecr.codigo_representante = p.codigo_representante and ecr.id_especie_cobranca = p.id_especie_cobranca), 0) pedido_minimo,\n"
               "       (select count(*) from norva_ven.item_pedido ip where ip.sequencial_pedido = p.sequencial_pedido) quantia_itens,\n"
               "       (select count(*) from norva_mat.nota_saida ns where ns.sequencial_pedido = p.sequencial_pedido) nota_saida,\n"
               "       nvl((select sum(case when ip.tipo_unidade_medida = 'P' then ip.quantidade else pr.peso_liquido * ip.quantidade end)\n"
               "              from norva_ven.item_pedido ip, norva_ven.produto pr\n"
               "             where ip.sequencial_pedido = p.sequencial_pedido and pr.sequencial_produto = ip.sequencial_produto), 0) peso,\n"
               "       ro.numero_lacre, e.razao_social, sco.descricao descricao_secao_comercial, r.percentual_limite_pedido,\n") +
           (equipe ? QStringLiteral("       ev.codigo_equipe_venda, ev.descricao descricao_equipe_venda\n")
                   : QStringLiteral("       '' codigo_equipe_venda, '' descricao_equipe_venda\n")) +
           QStringLiteral("  from norva_ven.pedido p\n"
                          "  join norva_fin.representante r on r.codigo_representante = p.codigo_representante\n"
                          "  join norva_fin.cliente c on c.codigo_cliente = p.codigo_cliente\n"
                          "  join norva_ven.tabela_preco t on t.sequencial_tabela_preco = p.sequencial_tabela_preco\n"
                          "  join norva_ven.condicao_pagamento cp on cp.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento\n"
                          "  join norva_ven.categoria_pedido ca on ca.sequencial_categoria_pedido = p.sequencial_categoria_pedido\n"
                          "  join norva_fin.especie_cobranca esp on esp.id_especie_cobranca = p.id_especie_cobranca\n"
                          "  join norva_fin.regiao_venda rv on rv.sequencial_regiao_venda = p.sequencial_regiao_venda\n"
                          "  join norva_fis.empresa e on e.codigo_empresa = p.codigo_empresa\n"
                          "  join norva_fin.situacao_cliente sc on sc.sequencial_situacao_cliente = c.sequencial_situacao_cliente\n"
                          "  join norva_ven.entidade er on er.id_entidade = r.id_entidade\n"
                          "  join norva_ven.entidade ec on ec.id_entidade = c.id_entidade\n") +
           (equipe ? QStringLiteral("  join norva_ven.equipe_venda ev on ev.id_equipe_venda = p.id_equipe_venda\n") : QString()) +
           QStringLiteral("  left join norva_ven.romaneio ro on ro.sequencial_romaneio = p.sequencial_romaneio\n"
                          "  left join norva_ven.secao_comercial sco on sco.id_secao_comercial = p.id_secao_comercial\n"
                          " where p.sequencial_pedido > 0\n"
                          "   and p.sequencial_pedido = :SEQUENCIAL_PEDIDO\n") +
           (equipe ? QStringLiteral("   and p.id_equipe_venda is not null\n") : QStringLiteral("   and p.id_equipe_venda is null\n"));
}

} // namespace

// Joins the two branches and adds the status and total columns. An order has a sales team or has
// none, so it falls in exactly one branch and union all cannot repeat it. The column names come
// from the first branch, the one without a team, so its aliases are the field names the editor
// binds to, such as codigo_equipe_venda.
QString TF_DevolucaoMercadoriaAssistente::SQLPedido()
{
    // The levels are needed because a select cannot use its own aliases: y works on the branch
    // columns, x on y's. With a value of 100, a minimum of 80 gives situacao_pedido 'C' and one of
    // 150 gives 'E'; an order without items is 'E' even when the minimum is 0. An invoice outranks
    // the load list, so an order with both is 'FATURADO'. The outer filter tests the stored
    // situacao, not situacao_pedido; it acts before the window totals, so rows it drops are not
    // summed, and a null situacao is dropped too.
    return QStringLiteral("select x.*, sum(x.valor_total) over () valor_total_geral, sum(x.peso) over () total_peso,\n"
                          "       count(*) over () total_pedido\n"
                          "  from (select y.*,\n"
                          "               case when y.quantia_itens > 0 and y.valor_total >= y.pedido_minimo then 'C' else 'E' end situacao_pedido,\n"
                          "               case when y.nota_saida > 0 then 'FATURADO' when y.sequencial_romaneio is null then 'ABERTO'\n"
                          "                    else 'EXPEDIDO' end condicao_pedido\n"
                          "          from (") +
           DevolucaoPedidoRamo(false) + QStringLiteral("        union all\n") + DevolucaoPedidoRamo(true) +
           QStringLiteral("               ) y) x\n"
                          " where x.situacao <> 'C'");
}

// Only wires the objects together; nothing is opened here. SEQUENCIAL_PEDIDO has to be set before
// Q_Pedido opens, since a null matches no order and leaves the query empty.
void TF_DevolucaoMercadoriaAssistente::CriaPedido()
{
    Q_Pedido.Name(QStringLiteral("Q_Pedido"));
    Q_Pedido.SQL.Text(SQLPedido());
    // Posted changes stay in memory until they are applied, so the order can be edited before
    // anything reaches the database.
    Q_Pedido.CachedUpdates(true);
    UPD_Pedido.Name(QStringLiteral("UPD_Pedido"));
    // Each parameter takes the Q_Pedido field of the same name, which p.* supplies; the joined
    // descriptions and computed totals have no parameter and are never written. Empty discounts
    // are stored as 0 and an empty customer order number as 'S/N'. The order number, company,
    // situacao and loading order are written only here, so a later edit of those fields is not
    // saved by the update.
    UPD_Pedido.InsertSQL.Text(QStringLiteral(
        "insert into norva_ven.pedido /* PRG #5123 */ (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao,\n"
        "  sequencial_categoria_pedido, codigo_cliente, sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_representante,\n"
        "  data_chegada, desconto_promocional, desconto_concedido, desconto_duplicata, desconto_especial, pedido_cliente, observacao,\n"
        "  observacao_nota, usuario_digitacao, forma_pedido, id_especie_cobranca, situacao, mercado, ordem_carregamento,\n"
        "  sequencial_regiao_venda, data_cancelamento, data_entrega, id_secao_comercial, id_equipe_venda)\n"
        "values (:sequencial_pedido, :numero_pedido, :codigo_empresa, :data_emissao, :sequencial_categoria_pedido, :codigo_cliente,\n"
        "  :sequencial_tabela_preco, :sequencial_condicao_pagamento, :codigo_representante, :data_chegada,\n"
        "  nvl(:desconto_promocional, 0), nvl(:desconto_concedido, 0), nvl(:desconto_duplicata, 0), nvl(:desconto_especial, 0),\n"
        "  nvl(:pedido_cliente, 'S/N'), :observacao, :observacao_nota, :usuario_digitacao, :forma_pedido, :id_especie_cobranca,\n"
        "  :situacao, :mercado, :ordem_carregamento, :sequencial_regiao_venda, :data_cancelamento, :data_entrega,\n"
        "  :id_secao_comercial, :id_equipe_venda)"));
    // Also stores fields the insert leaves out: commission, quota, redespacho, invoicing
    // preference, freight and the two natureza codes. An empty mercado becomes 'I' and an empty
    // commission 0. The old_ parameter carries the key as it was read, so the row is found even if
    // the field was changed in memory. A column added to the order's editing has to be added to
    // this list as well as to the insert.
    UPD_Pedido.ModifySQL.Text(QStringLiteral(
        "update norva_ven.pedido /* PRG #5123 */ set data_emissao = :data_emissao, sequencial_categoria_pedido = :sequencial_categoria_pedido,\n"
        "  codigo_cliente = :codigo_cliente, sequencial_tabela_preco = :sequencial_tabela_preco,\n"
        "  sequencial_condicao_pagamento = :sequencial_condicao_pagamento, codigo_representante = :codigo_representante,\n"
        "  comissao = nvl(:comissao, 0), data_chegada = :data_chegada, sequencial_cota = :sequencial_cota,\n"
        "  sequencial_redespacho = :sequencial_redespacho, desconto_promocional = nvl(:desconto_promocional, 0),\n"
        "  desconto_concedido = nvl(:desconto_concedido, 0), desconto_duplicata = nvl(:desconto_duplicata, 0),\n"
        "  desconto_especial = nvl(:desconto_especial, 0), pedido_cliente = nvl(:pedido_cliente, 'S/N'),\n"
        "  preferencia_faturamento = :preferencia_faturamento, mercado = nvl(:mercado, 'I'), observacao = :observacao,\n"
        "  observacao_nota = :observacao_nota, valor_frete = :valor_frete, codigo_natureza_operacao = :codigo_natureza_operacao,\n"
        "  codigo_natureza_remessa = :codigo_natureza_remessa, usuario_digitacao = :usuario_digitacao, forma_pedido = :forma_pedido,\n"
        "  id_especie_cobranca = :id_especie_cobranca, sequencial_regiao_venda = :sequencial_regiao_venda,\n"
        "  data_cancelamento = :data_cancelamento, data_entrega = :data_entrega, id_secao_comercial = :id_secao_comercial,\n"
        "  id_equipe_venda = :id_equipe_venda\n"
        " where sequencial_pedido = :old_sequencial_pedido"));
    // Removes only the order's header row, again by the key as read; this statement does not touch
    // item_pedido.
    UPD_Pedido.DeleteSQL.Text(
        QStringLiteral("delete from norva_ven.pedido /* PRG #5123 */ where sequencial_pedido = :old_sequencial_pedido"));
    // The select is a union over many joined tables, so it cannot be written back by itself; the
    // three statements above say which single table each change goes to.
    Q_Pedido.UpdateObject(&UPD_Pedido);
    DS_Pedido.Name(QStringLiteral("DS_Pedido"));
    // Controls bound to DS_Pedido follow the current Q_Pedido record through this link.
    DS_Pedido.DataSet(&Q_Pedido);
}
