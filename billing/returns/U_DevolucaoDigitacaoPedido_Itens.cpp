// The re-billing order's items: the returned products copied in, the grid's editing,
// the storing rules of an item (price table, minimum prices) and the composition.
#include "billing/returns/U_DevolucaoDigitacaoPedido.h"
#include "billing/returns/U_DevolucaoMercadoriaAssistente.h"
#include "billing/returns/U_DevolucaoPedido_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include <cmath>

namespace {

// To cents, ties to even (the platform's rounding).
double DigitacaoCentavos(double v) { return std::nearbyint(v * 100) / 100; }

// Finds the grid column by the field it shows, so callers don't depend on the column order. The
// match is exact, including case, and the first hit wins; -1 means the grid has no such column.
int DigitacaoColuna(const TDBGrid& g, const char* campo)
{
    for (int i = 0; i < g.Columns.Count(); ++i)
        if (g.Columns[i]->FieldName() == QLatin1String(campo)) return i;
    return -1;
}

// Like its neighbours, the text is a function-local static: built on the first call and handed out
// by reference, so the code that runs it and ComandosItens share one text. A changed parameter
// name here must also change in the caller's parameter list.
const QString& DigitacaoSQLVinculo()
{
    static const QString s = QStringLiteral(
        "insert into norva_ven.devolucao_pedido_refaturado (id_devolucao_pedido_refaturado, id_devolucao_pedido,\n"
        "  sequencial_pedido) values (:id_devolucao_pedido_refaturado, :id_devolucao_pedido, :sequencial_pedido)");
    return s;
}

// Only used to see whether a row exists: IncluiItemDevolvido tests for an empty result and never
// reads the id.
const QString& DigitacaoSQLItemDoProduto()
{
    static const QString s = QStringLiteral(
        "select sequencial_item_pedido from norva_ven.item_pedido\n"
        " where sequencial_produto = :sequencial_produto and sequencial_pedido = :sequencial_pedido");
    return s;
}

const QString& DigitacaoSQLProduto()
{
    static const QString s = QStringLiteral(
        "select permite_carregar_producao_dia from norva_ven.produto where sequencial_produto = :sequencial_produto");
    return s;
}

// Stores a returned product as an order item. Two columns are fixed in the text, modo_embarque 'B'
// and expedido 1; the other eleven are bound by IncluiItemDevolvido. Values pair with columns by
// position, so a new column needs its value at the same place.
const QString& DigitacaoSQLIncluiItem()
{
    static const QString s = QStringLiteral(
        "insert into norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,\n"
        "  valor_unitario, tipo_unidade_medida, modo_embarque, permite_carregar_producao_dia, expedido, unidade_medida_faturamento,\n"
        "  valor_unitario_faturamento, quantidade_faturamento, valor_unitario_tabela)\n"
        "values (:sequencial_item_pedido, :sequencial_pedido, :sequencial_produto, :quantidade, :valor_unitario, :tipo_unidade_medida,\n"
        "  'B', :permite_carregar_producao_dia, 1, :unidade_medida_faturamento, :valor_unitario_faturamento, :quantidade_faturamento,\n"
        "  :valor_unitario_tabela)");
    return s;
}

// Stores one component of a composition. Quantity and unit price start at 0 for the user to fill
// in the grid; the billing columns, expedido and the table price are not named, so the database's
// own defaults apply to them.
const QString& DigitacaoSQLIncluiComponente()
{
    static const QString s = QStringLiteral(
        "insert into norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,\n"
        "  valor_unitario, tipo_unidade_medida, modo_embarque, permite_carregar_producao_dia)\n"
        "values (:sequencial_item_pedido, :sequencial_pedido, :sequencial_produto, 0, 0, :tipo_unidade_medida, 'B',\n"
        "  :permite_carregar_producao_dia)");
    return s;
}

const QString& DigitacaoSQLContaItens()
{
    static const QString s = QStringLiteral(
        "select /*PRG#4189*/ count(*) QTD_ITENS from norva_ven.item_pedido where sequencial_pedido = :sequencial_pedido");
    return s;
}

// Counts instead of selecting, so there is a row to read even when the product is not in the
// table: 0 is then the answer that makes the storing rules refuse.
const QString& DigitacaoSQLItemPreco()
{
    static const QString s = QStringLiteral(
        "select count(*) n from norva_ven.item_preco\n"
        " where sequencial_produto = :sequencial_produto and sequencial_tabela_preco = :sequencial_tabela_preco");
    return s;
}

// Reads the table's price type and, through a scalar subquery, the configured payment condition in
// one trip. The subquery must give at most one row, or the whole statement fails.
const QString& DigitacaoSQLTipoPreco()
{
    static const QString s = QStringLiteral(
        "select t.tipo_preco, (select c.condicao_pagamento_vista from norva.config_norva c) condicao_pagamento_vista\n"
        "  from norva_ven.tabela_preco t where t.sequencial_tabela_preco = :sequencial_tabela_preco");
    return s;
}

const QString& DigitacaoSQLValorTabela()
{
    static const QString s = QStringLiteral(
        "select norva_ven.pkg_tabela_preco.valor_unitario_tabela(:SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_PRODUTO,\n"
        "  :SEQUENCIAL_LINHA, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_CLIENTE, :SEQUENCIAL_REGIAO_VENDA) valor_tabela from dual");
    return s;
}

} // namespace

// Pairs a label with each statement of this group, taken from the same functions that the handlers
// call, so the list can't drift from what is really run. A new statement function has to be added
// here by hand.
std::vector<std::pair<QString, QString>> TF_DevolucaoDigitacaoPedido::ComandosItens()
{
    return {{QStringLiteral("return link"), DigitacaoSQLVinculo()},
            {QStringLiteral("item of the product"), DigitacaoSQLItemDoProduto()},
            {QStringLiteral("product"), DigitacaoSQLProduto()},
            {QStringLiteral("new item"), DigitacaoSQLIncluiItem()},
            {QStringLiteral("new component"), DigitacaoSQLIncluiComponente()},
            {QStringLiteral("item count"), DigitacaoSQLContaItens()},
            {QStringLiteral("product in the table"), DigitacaoSQLItemPreco()},
            {QStringLiteral("price type"), DigitacaoSQLTipoPreco()},
            {QStringLiteral("table price"), DigitacaoSQLValorTabela()}};
}

// Re-reads the order's items from the database and, when given an item id, moves back to that row.
// Zero stands for no particular row and leaves the cursor where the reopening puts it.
void TF_DevolucaoDigitacaoPedido::ReabreItens(double item)
{
    ReabreConsulta(Q_Item_Pedido, {{"SEQUENCIAL_PEDIDO", devolucao::Valor(Pedido(), "SEQUENCIAL_PEDIDO")}});
    if (item != 0) Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(item));
}

// Sets the formats on every opening, so they also hold after each ReabreItens. They change only
// what is shown: the fields keep their further decimals, which is why the price rules round for
// themselves.
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterOpen(TDataSet*)
{
    for (const char* c : {"VALOR_TOTAL", "DESCONTO"})
        Q_Item_Pedido.FieldByName(QString::fromLatin1(c)).DisplayFormat(QStringLiteral("#,###,###,##0.00"));
    for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL_GERAL", "PRECO_CUSTO", "QUANTIDADE", "VALOR_UNITARIO_FATURAMENTO",
                          "QUANTIDADE_FATURAMENTO"})
        Q_Item_Pedido.FieldByName(QString::fromLatin1(c)).DisplayFormat(QStringLiteral("###,##0.00"));
}

// The grid adds no rows: items come from the return and the composition only (the
// blank row goes at once).
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterInsert(TDataSet*)
{
    // The order matters: Abort leaves the handler by a silent exception, so a Cancel after it
    // would never run. The items added by this form are not stopped here, since they are inserted
    // by SQL and then re-read.
    Q_Item_Pedido.Cancel();
    Abort();
}

// ---- adding the returned items ---------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::b_adicionaClick(TObject*)
{
    // The handler can also be reached by a direct call, so the button's state is checked here. A
    // successful run disables the button, which makes a second call do nothing until an item is
    // deleted.
    if (!b_adiciona->Enabled() || !b_adiciona->Visible()) return;
    TF_DevolucaoMercadoriaAssistente& a = Assistente();
    TQuery& p = Pedido();
    // The order must be in the database before link and items can refer to its number. Its pending
    // changes and the link to the return share one transaction, so neither is stored without the
    // other. An order that is not being edited skips the block, link included.
    if (EmEdicao(&p)) {
        p.Post();
        TOwnTransaction tx(p.Database());
        try {
            p.ApplyUpdates();
            ::Executa(DigitacaoSQLVinculo(),
                               {{"id_devolucao_pedido_refaturado", Variant(ProximoSequencial(QStringLiteral("norva_ven.sq_devolucao_pedido_refaturado")))},
                                {"id_devolucao_pedido", Variant(a.Contexto().IdDevolucaoPedido())},
                                {"sequencial_pedido", devolucao::Valor(p, "SEQUENCIAL_PEDIDO")}});
            tx.Commit();
        } catch (...) {
            // On failure the order goes back to edit mode so the user can correct it, and the
            // exception goes on to the caller: no item is added and the button stays enabled for
            // another try.
            tx.Rollback();
            p.Edit();
            throw;
        }
        // The cached changes are dropped only once the transaction has been committed. Clearing
        // them earlier would lose them if the commit failed.
        p.CommitUpdates();
        p.Edit();
    }
    // The items follow after the order's commit. A closed dataset adds none, but the grid and the
    // weight are still re-read below.
    TQuery& devolvidos = a.Contexto().ItensDevolvidos;
    if (devolvidos.Active())
        for (devolvidos.First(); !devolvidos.Eof(); devolvidos.Next()) IncluiItemDevolvido(devolvidos);
    ReabreItens(0);
    ReabreConsulta(Q_Peso, {{"sequencial_pedido", devolucao::Valor(p, "SEQUENCIAL_PEDIDO")}});
    if (!Q_Item_Pedido.IsEmpty()) Q_Item_Pedido.Edit();
    // Puts the user straight into the quantity of the current row, which was set to edit mode just
    // above.
    devolucao::Foca(DBGrid1);
    DBGrid1->SelectedIndex(DigitacaoColuna(*DBGrid1, "QUANTIDADE"));
    b_adiciona->Enabled(false);
    b_Composicao->Enabled(true);
}

// Turns one returned row into one order item, with the product as the key: a product the order
// already holds is skipped and its typed values stay. Adding again after a deletion therefore
// brings back only what is missing. The insert bypasses the dataset, so the rules of
// Q_Item_PedidoBeforePost first apply when the row is posted from the grid.
void TF_DevolucaoDigitacaoPedido::IncluiItemDevolvido(TDataSet& d)
{
    const Variant pedido = devolucao::Valor(Pedido(), "SEQUENCIAL_PEDIDO");
    const Variant produto = devolucao::Valor(d, "SEQUENCIAL_PRODUTO");
    // This flag comes from the product's current record, not from the returned row.
    const auto prod = ::Consulta(DigitacaoSQLProduto(), {{"sequencial_produto", produto}});
    bool existe = false;
    try {
        existe = !::Consulta(DigitacaoSQLItemDoProduto(), {{"sequencial_produto", produto}, {"sequencial_pedido", pedido}})->IsEmpty();
    } catch (...) {
        existe = false; // a failing look-up counts as no item
    }
    if (existe) return;
    const QString unidade = TextoCampo(d, QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    // Without a billing unit the unit price is stored as 0 instead of the returned price, while
    // the three billing fields are copied as they come, null included. The quantity depends on the
    // unit: a "U" row with 12 boxes and QUANTIDADE 30 gets 12, a row with another unit gets 30.
    const bool semFaturamento = d.FieldByName(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO")).IsNull();
    // Only return type 1 carries the returned table price over. Other types store null and get
    // their value from the storing rules.
    const bool refaturamento = Assistente().Contexto().TipoDevolucao() == 1;
    ::Executa(DigitacaoSQLIncluiItem(),
                       {{"sequencial_item_pedido", Variant(ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_ITEM_PEDIDO")))},
                        {"sequencial_pedido", pedido},
                        {"sequencial_produto", produto},
                        {"quantidade", unidade == QLatin1String("U") ? devolucao::Valor(d, "QUANTIDADE_CAIXAS") : devolucao::Valor(d, "QUANTIDADE")},
                        {"valor_unitario", semFaturamento ? Variant(0.0) : devolucao::Valor(d, "VALOR_UNITARIO")},
                        {"tipo_unidade_medida", Variant(unidade)},
                        {"permite_carregar_producao_dia", devolucao::Valor(*prod, "PERMITE_CARREGAR_PRODUCAO_DIA")},
                        {"unidade_medida_faturamento", devolucao::Valor(d, "UNIDADE_MEDIDA_FATURAMENTO")},
                        {"valor_unitario_faturamento", devolucao::Valor(d, "VALOR_UNITARIO_FATURAMENTO")},
                        {"quantidade_faturamento", devolucao::Valor(d, "QUANTIDADE_FATURAMENTO")},
                        {"valor_unitario_tabela", refaturamento ? devolucao::Valor(d, "VALOR_UNITARIO_TABELA") : Variant(Null)}});
}

// ---- the grid --------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::DBGrid1KeyPress(TObject*, QChar& Key)
{
    // Acts only in the unit column and while the row is being edited, as the field can't be
    // assigned otherwise.
    if (DBGrid1->SelectedIndex() != DigitacaoColuna(*DBGrid1, "TIPO_UNIDADE_MEDIDA") || !EmEdicao(&Q_Item_Pedido)) return;
    const QChar k = Key.toUpper();
    TField& u = Q_Item_Pedido.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    // One key fills in the whole text: G, K or P gives "KG", N or U gives "UN", in either case.
    // These are the shown texts; Q_Item_PedidoBeforePost turns them into the stored codes "P" and
    // "U".
    if (k == QLatin1Char('G') || k == QLatin1Char('K') || k == QLatin1Char('P')) u.AsString(QStringLiteral("KG"));
    else if (k == QLatin1Char('N') || k == QLatin1Char('U')) u.AsString(QStringLiteral("UN"));
}

// Recalculates the row's total when the user leaves the price or the quantity, the two typed
// values it depends on.
void TF_DevolucaoDigitacaoPedido::DBGrid1ColExit(TObject*)
{
    const int i = DBGrid1->SelectedIndex();
    if (i != DigitacaoColuna(*DBGrid1, "VALOR_UNITARIO") && i != DigitacaoColuna(*DBGrid1, "QUANTIDADE")) return;
    if (!Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty()) return;
    // Assigning the total needs edit mode, and the user may have passed through the column without
    // typing.
    if (!EmEdicao(&Q_Item_Pedido)) Q_Item_Pedido.Edit();
    const double q = devolucao::Numero(Q_Item_Pedido, "QUANTIDADE");
    const double v = devolucao::Numero(Q_Item_Pedido, "VALOR_UNITARIO");
    // The grid shows a unit item as "UN".
    const QString u = TextoCampo(Q_Item_Pedido, QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    // Both forms must be accepted: a post refused after its first step leaves the code "U" in the
    // row instead of the shown text.
    const bool unidade = u == QLatin1String("U") || u == QLatin1String("UN");
    // The price applies to weight, so units are first converted by PESO_BRUTO. With quantity 10
    // and price 3.00, a unit item of weight 2.5 gives 10 * 2.5 * 3 = 75.00, a weight item gives
    // 30.00. The rounding sends exact halves to the even cent: 0.125 becomes 0.12 and 0.375
    // becomes 0.38.
    Q_Item_Pedido.FieldByName(QStringLiteral("VALOR_TOTAL"))
        .AsFloat(DigitacaoCentavos(unidade ? q * devolucao::Numero(Q_Item_Pedido, "PESO_BRUTO") * v : q * v));
}

void TF_DevolucaoDigitacaoPedido::DBGrid1TitleClick(TColumn* Column) { AlternaOrdemGridPorColuna(DBGrid1, Column); }

void TF_DevolucaoDigitacaoPedido::SpeedButton4Click(TObject*)
{
    if (!Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty()) return;
    if (Q_Item_Pedido.State() == dsInsert) Q_Item_Pedido.Cancel();
    Q_Item_Pedido.Delete();
    // The deletion is only cached until this call writes it. It has to come before the weight is
    // re-read, or the query would still count the item.
    Q_Item_Pedido.Database().ApplyUpdates({&Q_Item_Pedido});
    ReabreConsulta(Q_Peso, {{"sequencial_pedido", devolucao::Valor(Pedido(), "SEQUENCIAL_PEDIDO")}});
    // With an item gone there may be something to add again; the products still in the order are
    // skipped by IncluiItemDevolvido.
    b_adiciona->Enabled(true);
}

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterPost(TDataSet*)
{
    // The id is read before the reopening, which replaces the rows and loses the position.
    const double item = devolucao::Numero(Q_Item_Pedido, "SEQUENCIAL_ITEM_PEDIDO");
    // The post only reaches the update cache; this writes it, so that the re-read items and weight
    // include the change.
    Q_Item_Pedido.Database().ApplyUpdates({&Q_Item_Pedido});
    ReabreItens(item);
    // Back to edit mode, so the user can go on typing in the same row.
    if (!Q_Item_Pedido.IsEmpty()) Q_Item_Pedido.Edit();
    ReabreConsulta(Q_Peso, {{"sequencial_pedido", devolucao::Valor(Pedido(), "SEQUENCIAL_PEDIDO")}});
}

// ---- an item's storing rules -----------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforePost(TDataSet*)
{
    // The steps build on each other: the unit code is needed for the weight, and the table price
    // set in step 4 may be replaced in 5 or 6. Each refusal is relied on to end the post, as the
    // code after it assumes the rule was met.
    TQuery& i = Q_Item_Pedido;
    TQuery& p = Pedido();
    // 1. The shown unit goes back to its code.
    TField& unidade = i.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    // This must come first: the weight in step 4 tests for "P", and a row still holding "KG" would
    // be multiplied by PESO_BRUTO. Values that are already codes pass unchanged.
    if (unidade.AsString() == QLatin1String("KG")) unidade.AsString(QStringLiteral("P"));
    else if (unidade.AsString() == QLatin1String("UN")) unidade.AsString(QStringLiteral("U"));
    // 2. The order holds the allowed number of items already.
    const auto conta = ::Consulta(DigitacaoSQLContaItens(), {{"sequencial_pedido", devolucao::Valor(p, "SEQUENCIAL_PEDIDO")}});
    if (devolucao::Numero(*conta, "QTD_ITENS") == LimiteItensPedido)
        ::Recusa(QStringLiteral("Quantidade de itens maior que a quantidade permitida."), mtWarning);
    // 3. The product is in the order's price table.
    const auto preco = ::Consulta(DigitacaoSQLItemPreco(), {{"sequencial_produto", devolucao::Valor(i, "SEQUENCIAL_PRODUTO")},
                                                                     {"sequencial_tabela_preco", devolucao::Valor(p, "SEQUENCIAL_TABELA_PRECO")}});
    if (devolucao::Numero(*preco, "N") == 0) ::Recusa(QStringLiteral("Este produto não pertence à esta tabela! "), mtError);
    // 4. The table's minimum prices.
    const Variant tabelaAntes = devolucao::Valor(i, "VALOR_UNITARIO_TABELA");
    // Decides whether the minimum prices apply at all. The answer is used again in step 6, where
    // precoMinimo has a meaning only if this block ran.
    const bool tabelas = ValidaTabelaPreco();
    double precoMinimo = 0;
    if (tabelas) {
        const auto tipo = ::Consulta(DigitacaoSQLTipoPreco(), {{"sequencial_tabela_preco", devolucao::Valor(p, "SEQUENCIAL_TABELA_PRECO")}});
        const QString tipoPreco = TextoCampo(*tipo, QStringLiteral("TIPO_PRECO"));
        Variant condicao = devolucao::Valor(p, "SEQUENCIAL_CONDICAO_PAGAMENTO");
        const Variant vista = devolucao::Valor(*tipo, "CONDICAO_PAGAMENTO_VISTA");
        // Price types CA and CO are priced with the configured condition instead of the order's,
        // provided one is configured. The swap holds for this query only: the order keeps its
        // condition, and step 6 uses that one.
        if ((tipoPreco == QLatin1String("CA") || tipoPreco == QLatin1String("CO")) && !vista.IsNullOrEmpty()) condicao = vista;
        const double quantidade = devolucao::Numero(i, "QUANTIDADE");
        // The query wants a weight. A "P" quantity already is one; otherwise 4 units with
        // PESO_BRUTO 2.5 give 10.
        const double peso = unidade.AsString() == QLatin1String("P") ? quantidade : quantidade * devolucao::Numero(i, "PESO_BRUTO");
        // Nothing sets the product line of the screen: the item's own line goes instead.
        const Variant linha = sequencial_linha != 0 ? Variant(static_cast<double>(sequencial_linha)) : devolucao::Valor(i, "SEQUENCIAL_LINHA");
        // Prices are asked for the order's issue date, not for today, so posting the item later
        // still uses the same reference date.
        ReabreConsulta(Q_PPL_TABELA_PRECO, {{"SEQ_TABELA_PRECO", devolucao::Valor(p, "SEQUENCIAL_TABELA_PRECO")},
                                            {"SEQ_PRODUTO", devolucao::Valor(i, "SEQUENCIAL_PRODUTO")},
                                            {"CODIGO_EMPRESA", devolucao::Valor(p, "CODIGO_EMPRESA")},
                                            {"CODIGO_CLIENTE", devolucao::Valor(p, "CODIGO_CLIENTE")},
                                            {"SEQ_CONDICAO_PAGAMENTO", condicao},
                                            {"DATA", devolucao::Valor(p, "DATA_EMISSAO")},
                                            {"SEQUENCIAL_LINHA", linha},
                                            {"SEQUENCIAL_REGIAO_VENDA", devolucao::Valor(p, "SEQUENCIAL_REGIAO_VENDA")},
                                            {"CODIGO_REPRESENTANTE", devolucao::Valor(p, "CODIGO_REPRESENTANTE")},
                                            {"SEQ_ESPECIE_COBRANCA", devolucao::Valor(p, "ID_ESPECIE_COBRANCA")},
                                            {"ID_SECAO_COMERCIAL", devolucao::Valor(p, "ID_SECAO_COMERCIAL")},
                                            {"PESO", Variant(peso)}});
        const TQuery& t = Q_PPL_TABELA_PRECO;
        // Typed and table prices are both rounded to cents before comparing, so 9.996 passes a
        // minimum of 10.00 and a difference too small to be shown can't refuse an item.
        const double unitario = DigitacaoCentavos(devolucao::Numero(i, "VALOR_UNITARIO"));
        const auto abaixo = [](double preco) {
            ::Recusa(Format(QStringLiteral("Valor unitário não pode ser menor que %.2F !"), {Variant(preco)}), mtWarning);
        };
        // Read before the branches because it is stored in the item even when a base table decides
        // on the price.
        precoMinimo = devolucao::Numero(t, "PRECO_MINIMO");
        // With a base table the base price is the limit and PRECO_MINIMO is not compared; without
        // one, PRECO_MINIMO is the only limit.
        if (devolucao::Numero(t, "TABELA_PRECO_BASE") != 0) {
            if (t.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_BASE")).IsNull())
                ::Recusa(QStringLiteral("O Produto ") + TextoCampo(i, QStringLiteral("CODIGO_PRODUTO")) +
                                      QStringLiteral(" não está informado na Tabela Base ") + TextoCampo(t, QStringLiteral("NUMERO_TABELA_BASE")) +
                                      QStringLiteral(" .Verifique!"),
                                  mtWarning);
            const double base = devolucao::Numero(t, "PRECO_BASE");
            // Below the base price a released price decides, and only without one a promotion. For
            // base 10.00 and a typed 9.00: released 8.50 passes; released 9.50 refuses even if the
            // promotion is 8.00; with released 0, promotion 8.80 passes, and promotion 0 refuses
            // naming 10.00.
            if (DigitacaoCentavos(base) > unitario) {
                const double liberado = devolucao::Numero(t, "PRECO_LIBERADO");
                if (liberado <= 0) {
                    const double promocao = devolucao::Numero(t, "PRECO_PROMOCAO");
                    if (promocao <= 0) abaixo(base);
                    if (unitario < DigitacaoCentavos(promocao)) abaixo(promocao);
                } else if (unitario < DigitacaoCentavos(liberado)) {
                    abaixo(liberado);
                }
            }
        } else if (unitario < DigitacaoCentavos(precoMinimo)) {
            abaixo(precoMinimo);
        }
        // Reached only when the price was accepted. Steps 5 and 6 may still replace the table
        // price, while VALOR_UNITARIO_MINIMO keeps the minimum found here.
        i.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA")).AsFloat(precoMinimo);
        i.FieldByName(QStringLiteral("VALOR_UNITARIO_MINIMO")).AsFloat(precoMinimo);
        i.FieldByName(QStringLiteral("PESO_MINIMO_NEGOCIADO")).Value(devolucao::Valor(t, "PESO_MINIMO_NEGOCIADO"));
    }
    // 5. A re-billing keeps the table price the item came with.
    if (Assistente().Contexto().TipoDevolucao() == 1) {
        // Undoes only the table price of step 4; the minimum price and the negotiated weight stay.
        // The return also keeps step 6 from replacing the value.
        i.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA")).Value(tabelaAntes);
        return;
    }
    // 6. A commission on the table price.
    ReabreConsulta(Q_TipoComissao, {{"codigo_representante", devolucao::Valor(p, "CODIGO_REPRESENTANTE")}});
    // For any other composition the table price stays as step 4 left it, or untouched if that step
    // did not run.
    if (TextoCampo(Q_TipoComissao, QStringLiteral("COMPOSICAO")) != QLatin1String("O")) return;
    if (LeConfiguracao(QStringLiteral("VALOR_UNITARIO_TABELA_PRECO")).ToString() == QLatin1String("T")) {
        // Uses the minimum from step 4, or 0 when the price table was not validated, so an older
        // value doesn't remain.
        i.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA")).AsFloat(tabelas ? precoMinimo : 0);
        return;
    }
    const Variant linha = sequencial_linha != 0 ? Variant(static_cast<double>(sequencial_linha)) : devolucao::Valor(i, "SEQUENCIAL_LINHA");
    // Otherwise the database's own function works out the table price, here with the order's
    // payment condition even for types CA and CO. Its result is stored as it comes, without
    // rounding.
    const auto v = ::Consulta(DigitacaoSQLValorTabela(), {{"SEQUENCIAL_TABELA_PRECO", devolucao::Valor(p, "SEQUENCIAL_TABELA_PRECO")},
                                                                   {"SEQUENCIAL_PRODUTO", devolucao::Valor(i, "SEQUENCIAL_PRODUTO")},
                                                                   {"SEQUENCIAL_LINHA", linha},
                                                                   {"SEQUENCIAL_CONDICAO_PAGAMENTO", devolucao::Valor(p, "SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                                                   {"CODIGO_CLIENTE", devolucao::Valor(p, "CODIGO_CLIENTE")},
                                                                   {"SEQUENCIAL_REGIAO_VENDA", devolucao::Valor(p, "SEQUENCIAL_REGIAO_VENDA")}});
    i.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA")).Value(devolucao::Valor(*v, "VALOR_TABELA"));
}

// ---- composition -----------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::b_ComposicaoClick(TObject*)
{
    // A row still being inserted has no stored item to replace.
    if (!Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty() || Q_Item_Pedido.State() == dsInsert) return;
    TQuery& p = Pedido();
    // Pending changes of the order are written first, then it returns to edit mode so the user can
    // carry on with it.
    if (p.State() == dsEdit) {
        p.Post();
        p.Database().ApplyUpdates({&p});
        p.Edit();
    }
    // The components are looked up while the item is still there to give its product, and a
    // product without any is refused before anything is deleted.
    ReabreConsulta(Q_Composicao, {{"sequencial_produto", devolucao::Valor(Q_Item_Pedido, "SEQUENCIAL_PRODUTO")}});
    if (Q_Composicao.IsEmpty()) ::Recusa(QStringLiteral("Este produto não possui composição!"), mtInformation);
    // Typed changes are dropped, since the row is about to go and storing them would serve
    // nothing.
    if (EmEdicao(&Q_Item_Pedido)) Q_Item_Pedido.Cancel();
    Q_Item_Pedido.Delete();
    Q_Item_Pedido.Database().ApplyUpdates({&Q_Item_Pedido});
    const Variant unidade = devolucao::Valor(Assistente().Contexto().ItensDevolvidos, "TIPO_UNIDADE_MEDIDA");
    // Each component becomes an item of its own with a new id from the sequence. Inserting by SQL
    // is what gets past Q_Item_PedidoAfterInsert, which cancels rows added through the dataset.
    for (Q_Composicao.First(); !Q_Composicao.Eof(); Q_Composicao.Next())
        ::Executa(DigitacaoSQLIncluiComponente(),
                           {{"sequencial_item_pedido", Variant(ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_ITEM_PEDIDO")))},
                            {"sequencial_pedido", devolucao::Valor(p, "SEQUENCIAL_PEDIDO")},
                            {"sequencial_produto", devolucao::Valor(Q_Composicao, "SEQUENCIAL_PRODUTO_FILHO")},
                            {"tipo_unidade_medida", unidade},
                            {"permite_carregar_producao_dia", devolucao::Valor(Q_Composicao, "PERMITE_CARREGAR_PRODUCAO_DIA")}});
    // The new rows exist only in the database until this re-read. The cursor then goes to the
    // quantity, because the components came in with 0.
    ReabreItens(0);
    if (!Q_Item_Pedido.IsEmpty()) Q_Item_Pedido.Edit();
    DBGrid1->SelectedIndex(DigitacaoColuna(*DBGrid1, "QUANTIDADE"));
}
