// The re-billing order's header on the goods-return wizard: Q_Pedido reads one order
// with its descriptions and totals; UPD_Pedido writes it back; a new header takes its
// key and defaults, and every header passes the storing rules before it is posted.
#include "billing/returns/U_DevolucaoMercadoriaAssistente.h"
#include "billing/returns/U_DevolucaoDigitacaoPedido.h"
#include "billing/returns/U_DevolucaoPedido_p.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

// One branch of the header: the order with its descriptions; `equipe` joins the sales
// team (the branch of orders with one), otherwise the team's columns are empty. The
// descriptions and totals come before the order's own columns, so that a name both
// carry reads the header's value.
QString DevolucaoPedidoRamo(bool equipe)
{
    // Items with tipo_unidade_medida 'U' are priced by weight: 10 units with peso_liquido 2.5 at
    // 4.00 give 10 * 2.5 * 4.00 = 100. For other types the quantity is multiplied by the price
    // directly, giving 40. The weight total turns this round: type 'P' takes the quantity as the
    // weight, and the rest multiply it by peso_liquido. The nvl calls matter because a sum over no
    // items is null, and a null would make the later comparison with pedido_minimo fail. The inner
    // joins drop an order whose customer, price table, payment condition or category has no match;
    // only the shipment list and commercial section may be missing.
    return QStringLiteral(
               "select /* PRG #5123 */ trunc(p.data_emissao) emissao, rv.nome regiao_venda,\n"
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
           (equipe ? QStringLiteral("       ev.codigo_equipe_venda, ev.descricao descricao_equipe_venda,\n")
                   : QStringLiteral("       '' codigo_equipe_venda, '' descricao_equipe_venda,\n")) +
           QStringLiteral("       p.*\n") +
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

// Builds the text in three levels because SQL cannot use a column alias in the select list that
// defines it: the branches compute the sums, y derives the two status columns from them, and x
// adds the totals over the rows. The branches are split by id_equipe_venda being null or not, so
// union all cannot return the same order twice. Both must keep the same columns in the same order,
// and both use the one parameter SEQUENCIAL_PEDIDO.
QString TF_DevolucaoMercadoriaAssistente::SQLPedido()
{
    // The window totals are computed after the outer where, so a row with situacao 'C' is neither
    // returned nor counted; a null situacao fails that test as well. For situacao_pedido, two
    // items worth 150 against a minimum of 100 give 'C', and against 200 give 'E'. An order with
    // no items is 'E' even when the minimum is 0. In condicao_pedido the invoice test comes first,
    // so an order with both an invoice and a shipment list reads FATURADO, not EXPEDIDO.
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

// Wires the header's query, its write statements, its events and its data source together. This
// has to run before Q_Pedido is opened or inserted into, since the defaults and the storing rules
// reach the row only through the handlers set here.
void TF_DevolucaoMercadoriaAssistente::CriaPedido()
{
    Q_Pedido.Name(QStringLiteral("Q_Pedido"));
    Q_Pedido.SQL.Text(SQLPedido());
    // With cached updates a post changes only the row held in memory. The database is written
    // later, when the updates are applied and Q_PedidoUpdateRecord runs for the changed row.
    Q_Pedido.CachedUpdates(true);
    UPD_Pedido.Name(QStringLiteral("UPD_Pedido"));
    // Discounts left null are stored as 0 and a missing customer order number as 'S/N'. The other
    // values are bound as they stand, so mercado and situacao depend on the defaults given in
    // Q_PedidoAfterInsert. The description and total columns of the query belong to other tables
    // or are computed, and so have no place here.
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
    // The old_ prefix binds the key as it was before the edit, so the right row is found even if
    // the field was changed. The statement leaves numero_pedido, codigo_empresa, situacao and
    // ordem_carregamento alone: a change to one of them in the dataset does not reach the table
    // this way. A new editable header column has to be added both here and to the insert.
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
    // Deletes only the header row, again by the key from before any edit. It does nothing itself
    // about the order's items or occurrence rows.
    UPD_Pedido.DeleteSQL.Text(
        QStringLiteral("delete from norva_ven.pedido /* PRG #5123 */ where sequencial_pedido = :old_sequencial_pedido"));
    // The query joins many tables and cannot be updated directly, so its changes go through the
    // three statements above.
    Q_Pedido.UpdateObject(&UPD_Pedido);
    // The handlers capture this wizard, so they may fire only while it is alive.
    Q_Pedido.AfterOpen = [this](TDataSet* d) { Q_PedidoAfterOpen(d); };
    Q_Pedido.AfterInsert = [this](TDataSet* d) { Q_PedidoAfterInsert(d); };
    Q_Pedido.BeforePost = [this](TDataSet* d) { Q_PedidoBeforePost(d); };
    Q_Pedido.OnUpdateRecord = [this](TDataSet* d, TUpdateKind k, TUpdateAction& a) { Q_PedidoUpdateRecord(d, k, a); };
    DS_Pedido.Name(QStringLiteral("DS_Pedido"));
    DS_Pedido.DataSet(&Q_Pedido);
}

namespace {

// The keying form editing the header; its state is read by the rules.
const TF_DevolucaoDigitacaoPedido* DevolucaoPedidoDigitacao() { return F_DevolucaoDigitacaoPedido.get(); }
// Returns the filter letter chosen on the keying form, or an empty text when that form does not
// exist. The callers compare it with 'E' or 'R', so without the form the team and region rules are
// both treated as switched off.
QString DevolucaoPedidoFiltro()
{
    const TF_DevolucaoDigitacaoPedido* d = DevolucaoPedidoDigitacao();
    return d ? d->vFiltro_digitacao_pedido : QString();
}

// Accepts null, which the team rule passes when the keying form is absent. Errors are swallowed
// because the callers go on to Abort(); an exception escaping from here would replace that silent
// stop with an unrelated error message.
void DevolucaoPedidoFoco(TWinControl* c)
{
    try {
        if (c && c->CanFocus()) c->SetFocus();
    } catch (const Exception&) {
        // A field that cannot take the focus leaves it where it is.
    }
}

} // namespace

// The display formats are set after opening, when the fields exist. They change only what is
// shown: with English separators 1234.5 appears as 1,234.50 in the value columns and as 1,234.5 in
// TOTAL_PESO, while the stored numbers keep their precision.
void TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterOpen(TDataSet*)
{
    for (const char* c : {"VALOR_TOTAL", "VALOR_TOTAL_GERAL"})
        Q_Pedido.FieldByName(QString::fromLatin1(c)).DisplayFormat(QStringLiteral(",0.00"));
    Q_Pedido.FieldByName(QStringLiteral("TOTAL_PESO")).DisplayFormat(QStringLiteral(",0.0"));
}

// The text is an anonymous PL/SQL block with four parameters, which the caller must all bind,
// including a key it has already drawn from the sequence. Both dates come from the database
// server's clock through sysdate, and both statuses start at 0.
QString TF_DevolucaoMercadoriaAssistente::BlocoOcorrenciaPedido()
{
    return QStringLiteral(
        " begin \n"
        "   insert into norva_ven.ocorrencia_pedido /* PRG #5123 */ (id_ocorrencia_pedido, sequencial_pedido, codigo_empresa,\n"
        "     usuario_ult_alt_pedido, data_ult_alteracao, data_pedido, status_pedido, status_faturamento)\n"
        "   values (:id_ocorrencia_pedido, :sequencial_pedido, :codigo_empresa, :usuario_ult_alt_pedido, sysdate, sysdate, 0, 0);\n"
        " end; ");
}

// Fills a new header in memory. The key is drawn here and not when the row is stored, because the
// occurrence row below already needs it. A sequence number is not given back, so abandoning the
// new order leaves a gap in the numbering.
void TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterInsert(TDataSet*)
{
    const double empresa = contexto_.CodigoEmpresa;
    // Each company may name its own sequence in its parameter row. When that name is missing or
    // empty, the shared Norva_Ven.SQ_Pedido is used.
    const Variant sequencia = BuscaValor(QStringLiteral("norva_ven.parametros"), QStringLiteral("sq_pedido"), QStringLiteral("codigo_empresa"),
                                         QString(), Variant(empresa));
    // The key is also kept in the wizard's member, so it stays at hand apart from the dataset's
    // current row.
    pedido = ProximoSequencial(sequencia.IsNullOrEmpty() ? QStringLiteral("Norva_Ven.SQ_Pedido") : sequencia.ToString());
    TQuery& p = Q_Pedido;
    p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(pedido);
    p.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(empresa);
    p.FieldByName(QStringLiteral("USUARIO_DIGITACAO")).AsString(UsuarioAtual());
    // The insert statement binds mercado without a fallback, so this default is what a new order
    // stores unless it is changed before the post.
    p.FieldByName(QStringLiteral("MERCADO")).AsString(QStringLiteral("I"));
    p.FieldByName(QStringLiteral("SITUACAO")).AsString(QStringLiteral("A"));
    p.FieldByName(QStringLiteral("DATA_CHEGADA")).AsDateTime(Date());
    p.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(Date());
    p.FieldByName(QStringLiteral("PERCENTUAL_FATURAMENTO")).AsString(QStringLiteral("0"));
    p.FieldByName(QStringLiteral("PERCENTUAL_RECEBIMENTO")).AsString(QStringLiteral("0"));
    // The visible order number starts as the text of the key: key 12345 gives "12345". The update
    // statement does not write this column, so the number given at insertion stays.
    p.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString(FloatToStr(pedido));
    p.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).AsFloat(0);
    const Variant controla = LeConfiguracao(QStringLiteral("controla_numeracao_pedido"));
    // A missing or empty setting counts as 0. Only the value 1 makes the block below write the
    // occurrence row; a setting of 2, for example, skips it.
    v_controla_numeracao_pedido = controla.IsNullOrEmpty() ? 0 : int(controla.ToDouble());
    // The order's first occurrence row is written when the header is created, before it
    // is stored; it stays even when the new order is abandoned.
    if (v_controla_numeracao_pedido == 1) {
        TQuery o;
        // Runs on the connection of the header query, so that both work against the same database
        // session.
        o.Database(&Q_Pedido.Database());
        o.Name(QStringLiteral("I_OcorrenciaPedido"));
        o.SQL.Text(BlocoOcorrenciaPedido());
        // The occurrence has a sequence of its own; the order's key goes into a separate column,
        // which links the two.
        o.ParamByName(QStringLiteral("id_ocorrencia_pedido")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_OCORRENCIA_PEDIDO")));
        o.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(pedido);
        o.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(empresa);
        o.ParamByName(QStringLiteral("usuario_ult_alt_pedido")).AsString(UsuarioAtual());
        o.ExecSQL();
    }
}

// Called for a changed row when the cached updates are applied. UpdateKind selects the insert,
// modify or delete statement of UPD_Pedido.
void TF_DevolucaoMercadoriaAssistente::Q_PedidoUpdateRecord(TDataSet*, TUpdateKind UpdateKind, TUpdateAction& UpdateAction)
{
    UPD_Pedido.Apply(UpdateKind);
    // Tells the dataset that the row has been written and needs no further handling. It is set
    // after Apply so that a failing statement, which leaves by exception, is never reported as
    // applied.
    UpdateAction = uaApplied;
}

// Runs the rules in a fixed order, as some of them fill fields that later ones read.
// DefineRegiaoVenda sets the region tested by RecusaAgenteForaDaRegiao, and DefineTabelaPreco sets
// the key tested by RecusaTabelaDeOutroRepresentante. A refusal stops the post, but fields filled
// by earlier rules keep their new values in the row being edited.
void TF_DevolucaoMercadoriaAssistente::Q_PedidoBeforePost(TDataSet* DataSet)
{
    TDataSet& p = *DataSet;
    DefineFormaPedido(p);
    // Asked only for a new order: the search does not leave out the order itself, so editing one
    // issued today would find it and ask for no reason.
    if (p.State() == dsInsert) ConfirmaPedidoDoDia(p);
    RecusaClienteBloqueado(p);
    RecusaClienteDeOutroRepresentante(p);
    DefineRegiaoVenda(p);
    DefineEquipeVenda(p);
    RecusaCategoria(p);
    DefineTabelaPreco(p);
    RecusaTabelaDeOutroRepresentante(p);
    DefineCondicaoPagamento(p);
    RecusaEspecieCobranca(p);
    RecusaAgenteForaDaRegiao(p);
    RecusaClienteDeOutroAgente(p);
    // Stands after the rules on customer, prices and payment, so it is reached only with a header
    // they have accepted. Only the section rule follows.
    InsereClausulaIn(0, Variant(devolucao::Numero(p, "SEQUENCIAL_PEDIDO")));
    RecusaSecaoComercial(p);
}

// Copies VENDA_PADRAO of the representative into the order on each post. A value put into
// FORMA_PEDIDO by other means is therefore overwritten, and changing the representative changes
// the form with it.
void TF_DevolucaoMercadoriaAssistente::DefineFormaPedido(TDataSet& p)
{
    p.FieldByName(QStringLiteral("FORMA_PEDIDO"))
        .Value(BuscaValor(QStringLiteral("NORVA_FIN.REPRESENTANTE"), QStringLiteral("VENDA_PADRAO"), QStringLiteral("CODIGO_REPRESENTANTE"), QString(),
                          devolucao::Valor(p, "CODIGO_REPRESENTANTE")));
}

// Runs the customer rules on their own, ahead of the post. Unlike the post it does not look at the
// dataset's state, so the question about a second order on the same day may also appear for an
// order being edited, and again when a new one is posted.
void TF_DevolucaoMercadoriaAssistente::VerificaClienteDoPedido(TDataSet& p)
{
    ConfirmaPedidoDoDia(p);
    RecusaClienteBloqueado(p);
    RecusaClienteDeOutroRepresentante(p);
}

// Looks for an order of this customer issued today by the database's date. Neither the company nor
// the order's situation is tested, so an order from another company or one with situacao 'C' also
// brings up the question. Answering No raises the silent abort, which cancels the post; without a
// match nothing is asked.
void TF_DevolucaoMercadoriaAssistente::ConfirmaPedidoDoDia(TDataSet& p)
{
    auto q = ::Consulta(QStringLiteral("select 1 from norva_ven.pedido p\n"
                                                    " where p.codigo_cliente = :codigo_cliente\n"
                                                    "   and trunc(p.data_emissao) = trunc(sysdate)"),
                                     {{"codigo_cliente", devolucao::Valor(p, "CODIGO_CLIENTE")}});
    if (q->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"), mtConfirmation, mbYesNo) == mrNo)
        Abort();
}

// Only the newest entry of the customer's block history counts. The subquery picks the latest
// date, and the descending id decides between entries sharing it: if ids 7 and 8 have the same
// date, the type of 8 is read. A 'B' followed by a later entry of another type no longer refuses
// the customer, and a customer without history passes.
void TF_DevolucaoMercadoriaAssistente::RecusaClienteBloqueado(TDataSet& p)
{
    auto q = ::Consulta(
        QStringLiteral("select h.tipo from norva_fin.historico_bloqueio_cliente h\n"
                       " where h.codigo_cliente = :codigo_cliente\n"
                       "   and h.data = (select max(x.data) from norva_fin.historico_bloqueio_cliente x where x.codigo_cliente = h.codigo_cliente)\n"
                       " order by h.id_historico_bloqueio desc"),
        {{"codigo_cliente", devolucao::Valor(p, "CODIGO_CLIENTE")}});
    if (!q->IsEmpty() && TextoCampo(*q, QStringLiteral("TIPO")) == QLatin1String("B"))
        ::Recusa(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"), mtError);
}

// Tests the link through the two key columns that the order stores. RecusaClienteDeOutroAgente
// tests the same link table through the entity codes.
void TF_DevolucaoMercadoriaAssistente::RecusaClienteDeOutroRepresentante(TDataSet& p)
{
    auto q = ::Consulta(QStringLiteral("select 1 from norva_fin.cliente_representante\n"
                                                    " where codigo_cliente = :codigo_cliente and codigo_representante = :codigo_representante"),
                                     {{"codigo_cliente", devolucao::Valor(p, "CODIGO_CLIENTE")},
                                      {"codigo_representante", devolucao::Valor(p, "CODIGO_REPRESENTANTE")}});
    if (q->IsEmpty()) ::Recusa(QStringLiteral("Esse Cliente não é desse Representante!"), mtError);
}

// Gives the order the customer's own region when it has none yet.
void TF_DevolucaoMercadoriaAssistente::DefineRegiaoVenda(TDataSet& p)
{
    // A region already in the header is kept, even if it differs from the customer's. This is what
    // lets an order be placed in a region chosen by hand.
    if (devolucao::Numero(p, "SEQUENCIAL_REGIAO_VENDA") != 0) return;
    const Variant regiao = BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QStringLiteral("CODIGO_CLIENTE"),
                                      QString(), devolucao::Valor(p, "CODIGO_CLIENTE"));
    // The assignment below counts on Recusa not returning; otherwise the empty region would be
    // written into the order.
    if (regiao.IsNullOrEmpty())
        ::Recusa(QStringLiteral(" Este cliente não tem uma região de venda cadastrada.") + devolucao::CR() +
                                  QStringLiteral(" Cadastre uma região para o cliente ou informe uma região ") + devolucao::CR() +
                                  QStringLiteral(" na tela de seleção de pedidos."),
                              mtInformation);
    p.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).Value(regiao);
}

// Works only when the keying form filters by team, and then takes one of two ways. A team code in
// the header is checked against the user's teams; without a code, the user's team is filled in if
// there is exactly one. The stored column is ID_EQUIPE_VENDA, while the code and description are
// there for display and entry.
void TF_DevolucaoMercadoriaAssistente::DefineEquipeVenda(TDataSet& p)
{
    // Outside team filtering the order is stored without a team, even if it had one before.
    // SQLPedido then reads it through the branch that does not join the team table.
    if (DevolucaoPedidoFiltro() != QLatin1String("E")) {
        p.FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).Clear();
        return;
    }
    const QString usuario = QStringLiteral("O usuário \"") + UsuarioAtual() + QStringLiteral("\"");
    // Null when the keying form is not there; DevolucaoPedidoFoco then does nothing.
    TDBEdit* campoEquipe = DevolucaoPedidoDigitacao() ? DevolucaoPedidoDigitacao()->dbEquipeVenda : nullptr;
    const TField& codigo = p.FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA"));
    // Null, blanks and "0" all count as no code given, so " 0 " goes on to the search for the
    // user's own team, while "12" is checked here.
    if (!codigo.IsNull() && !codigo.AsString().trimmed().isEmpty() && codigo.AsString().trimmed() != QLatin1String("0")) {
        auto q = ::Consulta(QStringLiteral("select ev.id_equipe_venda, ev.descricao\n"
                                                        "  from norva_ven.equipe_venda ev, norva_ven.equipe_venda_usuario eu\n"
                                                        " where eu.id_equipe_venda = ev.id_equipe_venda\n"
                                                        "   and ev.codigo_equipe_venda = :codigo_equipe_venda\n"
                                                        "   and eu.username = :usuario"),
                                         {{"codigo_equipe_venda", codigo.Value()}, {"usuario", Variant(UsuarioAtual())}});
        // A team that does not exist and one the user does not belong to both return no row, which
        // is why the message names both cases. The focus moves to the team field before the abort,
        // so the user can correct it at once.
        if (q->IsEmpty()) {
            MessageDlg(usuario + QStringLiteral(" não possui permissão de cadastro de pedidos") + devolucao::CR() +
                           QStringLiteral("na Equipe de Venda informada ou a equipe de venda não existe.") + devolucao::CR() +
                           devolucao::CR() + QStringLiteral("Informe uma Equipe de Venda válida!"),
                       mtInformation, mbOK);
            DevolucaoPedidoFoco(campoEquipe);
            Abort();
        }
        // The key has to follow the code that was entered, because the code itself is not written
        // by the insert or update statement.
        p.FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).Value(q->FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).Value());
        p.FieldByName(QStringLiteral("DESCRICAO_EQUIPE_VENDA")).Value(q->FieldByName(QStringLiteral("DESCRICAO")).Value());
        return;
    }
    // The count is repeated on each row, so the first row alone tells whether there is a single
    // candidate and also carries the values to fill in.
    auto q = ::Consulta(QStringLiteral("select distinct ev.id_equipe_venda, ev.codigo_equipe_venda, ev.descricao,\n"
                                                    "       count(*) over () quantidade\n"
                                                    "  from norva_ven.equipe_venda ev, norva_ven.equipe_venda_usuario eu\n"
                                                    " where eu.id_equipe_venda = ev.id_equipe_venda\n"
                                                    "   and eu.username = :usuario"),
                                     {{"usuario", Variant(UsuarioAtual())}});
    const int equipes = q->IsEmpty() ? 0 : int(NumeroCampo(*q, QStringLiteral("QUANTIDADE")));
    if (equipes == 0)
        ::Recusa(usuario + QStringLiteral(" não possui permissão de cadastro de pedidos") + devolucao::CR() +
                                  QStringLiteral("em nenhuma Equipe de Venda. Complemente o cadastro de Equipe de Vendas por usuários."),
                              mtInformation);
    // With several candidates the choice is left to the user: nothing is filled in, and the post
    // stops with the focus on the team field.
    if (equipes > 1) {
        MessageDlg(usuario + QStringLiteral(" possui permissão de cadastro de pedidos ") + devolucao::CR() +
                       QStringLiteral("em várias Equipes de Vendas. Informe a Equipe de Vendas para continuar."),
                   mtInformation, mbOK);
        DevolucaoPedidoFoco(campoEquipe);
        Abort();
    }
    p.FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).Value(q->FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).Value());
    p.FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).Value(q->FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).Value());
    p.FieldByName(QStringLiteral("DESCRICAO_EQUIPE_VENDA")).Value(q->FieldByName(QStringLiteral("DESCRICAO")).Value());
}

namespace {
// The categories valid for an order by the company's filter: the representative's (0),
// the customer's (1) or either (2, 3), allowed for the company.
QString DevolucaoPedidoSQLCategoria(int filtro)
{
    // Each select names only its own parameter, so the finished text contains the representative's
    // parameter, the customer's or both, depending on the filter. The caller has to bind
    // accordingly.
    const QString representante = QStringLiteral("select cr.sequencial_categoria_pedido from norva_ven.categoria_pedido_representante cr\n"
                                                  "         where cr.codigo_representante = :codigo_representante");
    const QString cliente = QStringLiteral("select cc.sequencial_categoria_pedido from norva_ven.categoria_pedido_cliente cc\n"
                                           "         where cc.codigo_cliente = :codigo_cliente");
    const QString validas = filtro == 0 ? representante : filtro == 1 ? cliente : representante + QStringLiteral("\n        union\n        ") + cliente;
    // Besides belonging to the chosen list, the category must be open to the company. A
    // permissao_empresa of 0 or null opens it to all companies; another value requires a row for
    // this company in categoria_pedido_empresa.
    return QStringLiteral("select /*PRG# 0263*/ c.sequencial_categoria_pedido from norva_ven.categoria_pedido c\n"
                          " where c.sequencial_categoria_pedido = :sequencial_categoria_pedido\n"
                          "   and c.sequencial_categoria_pedido in (") +
           validas +
           QStringLiteral(")\n"
                          "   and (nvl(c.permissao_empresa, 0) = 0\n"
                          "        or exists (select 1 from norva_ven.categoria_pedido_empresa ce\n"
                          "                    where ce.sequencial_categoria_pedido = c.sequencial_categoria_pedido\n"
                          "                      and ce.codigo_empresa = :codigo_empresa))");
}
} // namespace

// Reads the filter from the parameters of the order's company, not from the wizard's context, and
// lets the database decide: one row back means that the category is valid. The same filter value
// then selects the wording of the refusal.
void TF_DevolucaoMercadoriaAssistente::RecusaCategoria(TDataSet& p)
{
    const Variant empresa = devolucao::Valor(p, "CODIGO_EMPRESA");
    const Variant f = BuscaValor(QStringLiteral("NORVA_VEN.PARAMETROS"), QStringLiteral("FILTRO_CATEGORIA_PEDIDO"), QStringLiteral("CODIGO_EMPRESA"),
                                 QString(), empresa);
    // A filter outside 0 to 3 takes the categories of either, as 2 and 3 do.
    const int filtro = f.IsNullOrEmpty() ? 0 : int(f.ToDouble());
    TQuery q(kDataBase);
    q.SQL.Text(DevolucaoPedidoSQLCategoria(filtro));
    q.ParamByName(QStringLiteral("sequencial_categoria_pedido")).Value(devolucao::Valor(p, "SEQUENCIAL_CATEGORIA_PEDIDO"));
    q.ParamByName(QStringLiteral("codigo_empresa")).Value(empresa);
    // The parameter is looked up instead of assumed because it is not in every version of the
    // text. With filter 1 there is no codigo_representante, and with filter 0 no codigo_cliente,
    // so FindParam returns null and the binding is skipped.
    if (TParam* r = q.FindParam(QStringLiteral("codigo_representante"))) r->Value(devolucao::Valor(p, "CODIGO_REPRESENTANTE"));
    if (TParam* c = q.FindParam(QStringLiteral("codigo_cliente"))) c->Value(devolucao::Valor(p, "CODIGO_CLIENTE"));
    q.Open();
    if (!q.IsEmpty()) return;
    ::Recusa(
        filtro == 0   ? QStringLiteral("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!")
        : filtro == 1 ? QStringLiteral("Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!")
                      : QStringLiteral("Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!"),
        mtInformation);
}

namespace {
// Tells whether the company keeps price tables of its own. Only the value 1 means yes; a missing
// or empty setting means shared tables.
bool DevolucaoPedidoTabelasDescentralizadas(const Variant& empresa)
{
    const Variant d = BuscaValor(QStringLiteral("norva_ven.parametros"), QStringLiteral("tabela_preco_descentralizada"),
                                 QStringLiteral("codigo_empresa"), QString(), empresa);
    return !d.IsNullOrEmpty() && d.ToDouble() == 1;
}
} // namespace

// Turns the price table number shown in the header into the key the order stores. This happens on
// each post, so the number decides and a key set earlier is replaced. When tables are
// decentralised the company must match too: if companies 1 and 2 both have a table 10, an order of
// company 2 gets its own.
void TF_DevolucaoMercadoriaAssistente::DefineTabelaPreco(TDataSet& p)
{
    const Variant empresa = devolucao::Valor(p, "CODIGO_EMPRESA");
    auto q = DevolucaoPedidoTabelasDescentralizadas(empresa)
                 ? ::Consulta(QStringLiteral("select t.sequencial_tabela_preco from norva_ven.tabela_preco t\n"
                                                          " where t.numero_tabela = :numero_tabela and t.codigo_empresa = :codigo_empresa"),
                                           {{"numero_tabela", devolucao::Valor(p, "NUMERO_TABELA")}, {"codigo_empresa", empresa}})
                 : ::Consulta(QStringLiteral("select t.sequencial_tabela_preco from norva_ven.tabela_preco t\n"
                                                          " where t.numero_tabela = :numero_tabela"),
                                           {{"numero_tabela", devolucao::Valor(p, "NUMERO_TABELA")}});
    // An unknown number clears the key, so the key of the previous table cannot stay behind. A
    // null key matches nothing in the representative's rule that follows.
    p.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))
        .Value(q->IsEmpty() ? Variant(Null) : q->FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).Value());
}

// Checks the key that DefineTabelaPreco has just set against the tables linked to the
// representative.
void TF_DevolucaoMercadoriaAssistente::RecusaTabelaDeOutroRepresentante(TDataSet& p)
{
    const TF_DevolucaoDigitacaoPedido* d = DevolucaoPedidoDigitacao();
    // The rule holds only while the keying form exists and its price table button is enabled, that
    // is, when the user is able to choose the table. The state test limits it to a header being
    // inserted or edited, whoever calls it.
    if (!d || !d->B_TabelaPreco->Enabled() || (p.State() != dsInsert && p.State() != dsEdit)) return;
    const Variant empresa = devolucao::Valor(p, "CODIGO_EMPRESA");
    const bool descentralizada = DevolucaoPedidoTabelasDescentralizadas(empresa);
    // One text serves both settings: with descentralizada at 0 the last condition is true whatever
    // the company, and at 1 the table must belong to the order's company.
    auto q = ::Consulta(QStringLiteral("select 1 from norva_ven.tabela_preco_representante tr, norva_ven.tabela_preco t\n"
                                                    " where t.sequencial_tabela_preco = tr.sequencial_tabela_preco\n"
                                                    "   and tr.sequencial_tabela_preco = :sequencial_tabela_preco\n"
                                                    "   and tr.codigo_representante = :codigo_representante\n"
                                                    "   and (:descentralizada = 0 or t.codigo_empresa = :codigo_empresa)"),
                                     {{"sequencial_tabela_preco", devolucao::Valor(p, "SEQUENCIAL_TABELA_PRECO")},
                                      {"codigo_representante", devolucao::Valor(p, "CODIGO_REPRESENTANTE")},
                                      {"descentralizada", Variant(descentralizada ? 1.0 : 0.0)},
                                      {"codigo_empresa", empresa}});
    if (q->IsEmpty()) ::Recusa(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), mtError);
}

// Turns the payment condition's code into its key, then requires that key to be allowed for the
// customer's situation. The key is written first because the check reads it back from the field.
// The situation comes from a joined column of the header query, so it must belong to the customer
// now in the order.
void TF_DevolucaoMercadoriaAssistente::DefineCondicaoPagamento(TDataSet& p)
{
    p.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))
        .Value(BuscaValor(QStringLiteral("NORVA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                          QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), devolucao::Valor(p, "CODIGO_CONDICAO_PAGAMENTO")));
    auto q = ::Consulta(QStringLiteral("select 1 from norva_fin.condicao_situacao cs\n"
                                                    " where cs.sequencial_condicao_pagamento = :sequencial_condicao_pagamento\n"
                                                    "   and cs.sequencial_situacao_cliente = :sequencial_situacao_cliente"),
                                     {{"sequencial_condicao_pagamento", devolucao::Valor(p, "SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                      {"sequencial_situacao_cliente", devolucao::Valor(p, "SEQUENCIAL_SITUACAO_CLIENTE")}});
    if (q->IsEmpty()) ::Recusa(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), mtError);
}

// The keying form's flag decides whose list of charge kinds applies, the customer's or the
// representative's. The two are alternatives, not added together: with the flag set, a kind
// allowed only for the representative is refused. Without the form the representative's list is
// used.
void TF_DevolucaoMercadoriaAssistente::RecusaEspecieCobranca(TDataSet& p)
{
    const TF_DevolucaoDigitacaoPedido* d = DevolucaoPedidoDigitacao();
    if (d && d->especie_pagamento_cliente) {
        auto q = ::Consulta(QStringLiteral("select 1 from norva_fin.especie_cobranca_cliente\n"
                                                        " where codigo_cliente = :codigo_cliente and id_especie_cobranca = :id_especie_cobranca"),
                                         {{"codigo_cliente", devolucao::Valor(p, "CODIGO_CLIENTE")},
                                          {"id_especie_cobranca", devolucao::Valor(p, "ID_ESPECIE_COBRANCA")}});
        if (q->IsEmpty()) ::Recusa(QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!"), mtError);
        return;
    }
    auto q = ::Consulta(QStringLiteral("select 1 from norva_fin.especie_cobranca_repres\n"
                                                    " where codigo_representante = :codigo_representante and id_especie_cobranca = :id_especie_cobranca"),
                                     {{"codigo_representante", devolucao::Valor(p, "CODIGO_REPRESENTANTE")},
                                      {"id_especie_cobranca", devolucao::Valor(p, "ID_ESPECIE_COBRANCA")}});
    if (q->IsEmpty()) ::Recusa(QStringLiteral("Essa Espécie de Pagamento não é desse Representante!"), mtError);
}

// Applies only when the form filters by region. The representative must be linked to the order's
// region, and the user must be too unless permitted to see all orders.
void TF_DevolucaoMercadoriaAssistente::RecusaAgenteForaDaRegiao(TDataSet& p)
{
    if (DevolucaoPedidoFiltro() != QLatin1String("R")) return;
    // The form can be used here without a null test, because the filter can be 'R' only when the
    // form exists.
    TQuery& permissao = F_DevolucaoDigitacaoPedido->Q_VerificaPermissao;
    // The permission is read once and reused while the query stays open, so a permission changed
    // meanwhile shows only after it is closed and opened again.
    if (!permissao.Active()) ReabreConsulta(permissao, {{"USUARIO", Variant(UsuarioAtual())}});
    // A user without a permission row is treated as restricted to their own regions.
    const bool todas = !permissao.IsEmpty() && NumeroCampo(permissao, QStringLiteral("VISUALIZAR_PEDIDOS")) != 0;
    // With todas at 1 the user's name no longer matters, but the join to regiao_usuario stays: the
    // region must still be assigned to at least one user. The representative's own link to the
    // region is required in either case.
    auto q = ::Consulta(QStringLiteral("select 1 from norva_fin.regiao_representante rr, norva_fin.regiao_venda rv,\n"
                                                    "       norva_fin.regiao_usuario ru, norva_fin.representante r, norva_ven.entidade e\n"
                                                    " where e.codigo_entidade = :codigo_entidade_representante\n"
                                                    "   and r.id_entidade = e.id_entidade\n"
                                                    "   and rr.codigo_representante = r.codigo_representante\n"
                                                    "   and rv.sequencial_regiao_venda = rr.sequencial_regiao_venda\n"
                                                    "   and ru.sequencial_regiao_venda = rv.sequencial_regiao_venda\n"
                                                    "   and rv.sequencial_regiao_venda = :sequencial_regiao_venda\n"
                                                    "   and (:todas = 1 or ru.usuario = :usuario)"),
                                     {{"codigo_entidade_representante", devolucao::Valor(p, "CODIGO_ENTIDADE_REPRESENTANTE")},
                                      {"sequencial_regiao_venda", devolucao::Valor(p, "SEQUENCIAL_REGIAO_VENDA")},
                                      {"todas", Variant(todas ? 1.0 : 0.0)},
                                      {"usuario", Variant(UsuarioAtual())}});
    if (q->IsEmpty()) ::Recusa(QStringLiteral("Este não é um agente válido! "), mtInformation);
}

// Reaches the customer and representative through the entity codes shown in the header, not
// through the stored keys. If the keys name a linked pair but the codes on screen name a pair
// without a link, the earlier rule passes and this one refuses.
void TF_DevolucaoMercadoriaAssistente::RecusaClienteDeOutroAgente(TDataSet& p)
{
    auto q = ::Consulta(QStringLiteral("select 1 from norva_fin.cliente_representante cr, norva_fin.cliente c, norva_fin.representante r,\n"
                                                    "       norva_ven.entidade ec, norva_ven.entidade er\n"
                                                    " where ec.codigo_entidade = :codigo_entidade_cliente and c.id_entidade = ec.id_entidade\n"
                                                    "   and er.codigo_entidade = :codigo_entidade_representante and r.id_entidade = er.id_entidade\n"
                                                    "   and cr.codigo_cliente = c.codigo_cliente and cr.codigo_representante = r.codigo_representante"),
                                     {{"codigo_entidade_cliente", devolucao::Valor(p, "CODIGO_ENTIDADE_CLIENTE")},
                                      {"codigo_entidade_representante", devolucao::Valor(p, "CODIGO_ENTIDADE_REPRESENTANTE")}});
    if (q->IsEmpty()) ::Recusa(QStringLiteral("Este Cliente não pertence ao Agente informado! "), mtInformation);
}

// Makes the section agree with the customer. Suppose the customer has sections 3 and 5: section 5
// passes, 4 is refused, and an empty section is accepted because the choice is optional.
void TF_DevolucaoMercadoriaAssistente::RecusaSecaoComercial(TDataSet& p)
{
    TField& secao = p.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL"));
    auto secoes = ::Consulta(QStringLiteral("select id_secao_comercial from norva_ven.secao_comercial_cliente\n"
                                                         " where codigo_cliente = :codigo_cliente"),
                                          {{"codigo_cliente", devolucao::Valor(p, "CODIGO_CLIENTE")}});
    // A customer without sections cannot have one on the order, so a value left from a previous
    // customer is removed silently instead of being refused. The null case also ends here, before
    // the search below, which needs a value to look for.
    if (secoes->IsEmpty() || secao.IsNull()) {
        secao.Clear();
        return;
    }
    if (!secoes->Locate(QStringLiteral("ID_SECAO_COMERCIAL"), secao.Value()))
        ::Recusa(QStringLiteral("Seção inválida para o cliente informado !"), mtError);
}
