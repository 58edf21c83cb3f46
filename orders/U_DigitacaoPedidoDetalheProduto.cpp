/*
 * Runs the dialog in which one product line of an order is typed, priced, checked and saved. The
 * constructor builds queries, data sources and controls and connects the events; FormShow then
 * sets every panel and lock from the state of the order, the line and the user. Leaving the
 * product code runs the main chain: checks, defaults, product key, price, commission, stock and
 * campaigns. Later field exits reprice, recompute the total and may save the line and start the
 * next one. The methods share the line's dataset and members such as sequencial_produto,
 * vSequencialTabelaPreco and xPeso, so the steps that set them must run before the price and stock
 * lookups that read them.
 */
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/ui/DBGrids.h"
#include "orders/RegrasDetalheProduto.h"
#include "orders/RegrasPrecoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalheProdutoSubdialogos.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include <cmath>

TFormSlot<TF_DigitacaoPedidoDetalheProduto> F_DigitacaoPedidoDetalheProduto;

namespace {
// The form's description as one text literal, pulled in by the include on the next line. The
// constructor passes it to TFormBuilder, which needs it before any bound control can be used.
const char* const kDescricaoDigitacaoPedidoDetalheProduto =
#include "orders/U_DigitacaoPedidoDetalheProduto.dfm.inc"
    ;

// The unit's statements are raw literals kept beside it.
std::unique_ptr<TQuery> NovaQueryProduto(const char* nome, const char* texto)
{
    // The name is read as Latin-1 because the names passed here are plain identifiers. The
    // statement is read as UTF-8, so an accented character in a raw literal keeps its meaning.
    return PreparaNomeada(QString::fromLatin1(nome), QString::fromUtf8(texto));
}

// The commercial stock of a product: the production's balance (version 1 of the stock) or
// the commercial balance up to the shipping date (version 2).
const char* const kEstoqueComercialProducao = R"SQL(select /*PRG#270*/ P.SEQUENCIAL_PRODUTO, S.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA,
       S.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO, NVL(P.CODIGO_UNIDADE_PESO, P.UNIDADE) UNIDADE_MEDIDA
  from NORVA_VEN.PRODUTO P,
       TABLE(NORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(:CODIGO_EMPRESA, :CODIGO_ALMOXARIFADO, :CODIGO_MATERIAL, TRUNC(SYSDATE))) S
 where P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   and S.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)SQL";
// Returns the same column names as the production statement, DISPONIVEL_CAIXA and DISPONIVEL_PESO,
// so Estoque_Vendas can fill its labels without knowing which statement ran. A column renamed in
// one must be renamed in the other. This one takes a shipping date where the other takes the
// company.
const char* const kEstoqueComercialDisponivel = R"SQL(select /*PRG#270*/ P.SEQUENCIAL_PRODUTO, S.QUANTIDADE_DISPONIVEL DISPONIVEL_CAIXA,
       S.PESO_DISPONIVEL DISPONIVEL_PESO, NVL(P.CODIGO_UNIDADE_PESO, P.UNIDADE) UNIDADE_MEDIDA
  from NORVA_VEN.PRODUTO P,
       TABLE(norva_mat.pkg_saldo_estoque.ppl_saldo_comercial_disponivel(:CODIGO_ALMOXARIFADO, :CODIGO_MATERIAL, TRUNC(SYSDATE),
             :DATA_EMBARQUE)) S
 where P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   and S.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)SQL";

// Virtual key codes as the OnKeyDown handlers receive them in Key.
constexpr Word kTeclaF3 = 114;
constexpr Word kTeclaEnter = 13;

// Gives a reference to the live field of the line, not a copy of its value, so an assignment or
// Clear() through it changes the line itself.
TField& CampoItemProdutoExit(TQuery& i, const char* c) { return i.FieldByName(QString::fromLatin1(c)); }

// The product must be in the table the line is priced on (by payment condition when the
// order is priced so, among the returned invoice's materials on a return).
void ExigeProdutoNaTabelaPreco(TF_DigitacaoPedidoDetalheProduto& f, TQuery& p, TQuery& i, const QString& codigo)
{
    // The base statement joins price items to products by code. The two conditions below are
    // appended when the order needs them, and each brings its own parameter.
    QString sql = QStringLiteral("select /*PRG#270*/ i.sequencial_produto from norva_ven.item_preco i, norva_ven.produto p\n"
                                 "where sequencial_tabela_preco = :sequencial_tabela_preco\n"
                                 "  and p.sequencial_produto = i.sequencial_produto and p.codigo_produto = :codigo_produto");
    // These two flags are used twice, once to extend the text and once to bind the parameter. Both
    // uses must stay in step: a parameter bound without its condition, or a condition without its
    // value, would break the query.
    const bool porCondicao = TextoCampo(p, QStringLiteral("TIPO_PRECO")) == QStringLiteral("CO");
    const bool devolucao = NumeroCampo(p, QStringLiteral("NOTA_DEVOLUCAO")) > 0;
    if (porCondicao) sql += QStringLiteral("\n  AND i.sequencial_condicao_pagamento = :sequencial_condicao_pagamento");
    if (devolucao)
        sql += QStringLiteral("\n  and p.codigo_material in (select m.codigo_material from NORVA_MAT.ITEM_ENTRADA e, NORVA_MAT.MATERIAL m\n"
                              "                             where e.sequencial_nota_entrada = :nota_devolucao and m.codigo_material = e.codigo_material)");
    TQuery q(kDataBase);
    q.SQL.Text(sql);
    // Uses the form's table and not the order's, because with several tables per order the line
    // can be priced on a table of its own.
    q.ParamByName(QStringLiteral("sequencial_tabela_preco")).AsFloat(f.vSequencialTabelaPreco);
    q.ParamByName(QStringLiteral("codigo_produto")).AsString(codigo);
    if (porCondicao) q.ParamByName(QStringLiteral("sequencial_condicao_pagamento")).AsFloat(NumeroCampo(p, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")));
    if (devolucao) q.ParamByName(QStringLiteral("nota_devolucao")).AsFloat(NumeroCampo(p, QStringLiteral("NOTA_DEVOLUCAO")));
    q.Open();
    // No row means the product has no price under these conditions. The code and name are cleared
    // and the focus is moved before Recusa is called, so this has happened even if the call does
    // not come back.
    if (q.IsEmpty()) {
        CampoItemProdutoExit(i, "CODIGO_PRODUTO").Clear();
        CampoItemProdutoExit(i, "NOME").Clear();
        pedido::Foca(f.Codigo_Produto);
        Recusa(QStringLiteral("Este produto não pertence à tabela de preço selecionada ! "), mtWarning);
    }
}

// A new product's shipping defaults: its shipping mode, made-to-order mark and units.
void PadroesExpedicaoProdutoNovo(TF_DigitacaoPedidoDetalheProduto& f, TQuery& i, const QString& codigo)
{
    const auto campo = [&i](const char* c) -> TField& { return CampoItemProdutoExit(i, c); };
    // The unit is outer joined, so a product whose unit is not registered still returns its row
    // with an empty description. The material is joined strictly: without a material there is no
    // row to take defaults from.
    auto pr = Consulta(QStringLiteral("select /*PRG#270*/ p.tipo_unidade_expedicao, u.descricao desc_unidade_produto,\n"
                                      "       p.forma_expedicao_padrao, NVL(p.codigo_unidade_peso, p.unidade) codigo_unidade_medida,\n"
                                      "       m.tipo_material, NVL(p.permite_producao_encomenda, 0) permite_producao_encomenda\n"
                                      "  from norva_ven.produto p, norva_mat.unidade_medida u, norva_mat.material m\n"
                                      " where p.codigo_produto = :codigo_produto\n"
                                      "   and u.codigo_unidade_medida(+) = p.codigo_unidade_medida\n"
                                      "   and m.codigo_material = p.codigo_material"),
                       {{"codigo_produto", Variant(codigo)}});
    // Chooses the shipping mode in order of priority. A material of type "S" or the simplified
    // manual process forces "B" and locks the choice; then a visible group of referenced invoices
    // forces "B"; otherwise the product's own default decides. For that default, "L" gives "L" and
    // anything else, an empty value included, gives "B".
    if (TextoCampo(*pr, QStringLiteral("tipo_material")) == QStringLiteral("S") || f.Pedidos().ProcessoSimplificadoExpedicaoManual != 0) {
        f.AdrockDBRadioGroup2->Enabled(false);
        campo("MODO_EMBARQUE").AsString(QStringLiteral("B"));
    } else if (f.tabExportacao->TabVisible() && f.gbNotaEntradaReferenciada->Visible()) {
        campo("MODO_EMBARQUE").AsString(QStringLiteral("B"));
    } else {
        campo("MODO_EMBARQUE").AsString(TextoCampo(*pr, QStringLiteral("forma_expedicao_padrao")) == QStringLiteral("L") ? QStringLiteral("L")
                                                                                                                        : QStringLiteral("B"));
    }
    // The product's made-to-order mark counts while the order detail has made-to-order production
    // switched on. With it off the line gets 0, even for a product that allows it.
    campo("PRODUTO_ENCOMENDA").AsFloat(f.Detalhe().vProducaoSobEncomenda ? NumeroCampo(*pr, QStringLiteral("permite_producao_encomenda")) : 0);
    campo("DESC_UNIDADE_PRODUTO").AsString(TextoCampo(*pr, QStringLiteral("desc_unidade_produto")));
    // The unit type is replaced when the product defines one. A product without it leaves the
    // value the line already has.
    if (!TextoCampo(*pr, QStringLiteral("tipo_unidade_expedicao")).isEmpty())
        campo("TIPO_UNIDADE_MEDIDA").AsString(TextoCampo(*pr, QStringLiteral("tipo_unidade_expedicao")));
    campo("CODIGO_UNIDADE_MEDIDA").AsString(TextoCampo(*pr, QStringLiteral("codigo_unidade_medida")));
}

// The product's line as released to the order's agent: empty when it is not.
std::unique_ptr<TQuery> LinhaDoAgenteProdutoExit(TQuery& p, const QString& codigo)
{
    // The query itself is returned because the caller needs two answers from it: whether there is
    // a row, which means the line is released to the agent, and the value of desconto, which opens
    // or closes the discount field.
    return Consulta(QStringLiteral("select /*PRG#270*/ l.desconto from norva_ven.produto p, norva_ven.linha_representante l\n"
                                   " where l.sequencial_linha = p.sequencial_linha and p.codigo_produto = :codigo_produto\n"
                                   "   and l.codigo_representante = :codigo_representante"),
                    {{"codigo_produto", Variant(codigo)},
                     {"codigo_representante", Variant(NumeroCampo(p, QStringLiteral("CODIGO_REPRESENTANTE")))}});
}

// Another product: whether it may load the day's production, and the slaughter destination
// only for bone-in meat.
void AplicaClassificacaoProdutoExit(TF_DigitacaoPedidoDetalheProduto& f, TQuery& i, const QString& codigo)
{
    auto pr = Consulta(QStringLiteral("select /*PRG#270*/ permite_carregar_producao_dia, tipo_classificacao from norva_ven.produto\n"
                                      " where codigo_produto = :codigo_produto"),
                       {{"codigo_produto", Variant(codigo)}});
    CampoItemProdutoExit(i, "PERMITE_CARREGAR_PRODUCAO_DIA").Value(pr->FieldByName(QStringLiteral("permite_carregar_producao_dia")).Value());
    const bool cco = TextoCampo(*pr, QStringLiteral("tipo_classificacao")) == QStringLiteral("CCO");
    // The panel and its data go together. When the product is not "CCO" the panel is hidden and
    // both destination fields are cleared, so a destination chosen for the previous product is not
    // saved out of sight.
    f.pnlDestinoAbate->Visible(cco);
    if (!cco) {
        CampoItemProdutoExit(i, "ID_DESTINO_ABATE").Clear();
        CampoItemProdutoExit(i, "DESCRICAO_DESTINO_ABATE").Clear();
    }
}

// A blocked material is refused.
void ExigeMaterialDesbloqueadoProdutoExit(TF_DigitacaoPedidoDetalheProduto& f, const QString& codigo)
{
    // The block is kept on the material, so the product code is first turned into its material.
    // Q_Verifica then returns the latest entry of that material's history, and "B" there means
    // blocked. A material with no history returns no type and passes.
    const Variant material = BuscaValor(QStringLiteral("NORVA_VEN.PRODUTO"), QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("CODIGO_PRODUTO"),
                                        QString(), Variant(codigo));
    ReabreConsulta(*f.Q_Verifica, {{"CODIGO_MATERIAL", material}});
    if (TextoCampo(*f.Q_Verifica, QStringLiteral("TIPO")) == QStringLiteral("B")) {
        MessageBox(QStringLiteral("Não é possível realizar esta operação com um material bloqueado"),
                                QStringLiteral("Material bloqueado"), MB_OK | MB_ICONWARNING);
        // The focus goes back before Abort(), which leaves by exception: nothing after it runs, in
        // this function or in the product exit that called it.
        pedido::Foca(f.Codigo_Produto);
        Abort();
    }
}

// The product's key on the line, and its availability; the product's unit (empty when
// the product is not found).
QString ChaveProdutoExit(TF_DigitacaoPedidoDetalheProduto& f, TQuery& i, const QString& codigo)
{
    auto pr = Consulta(QStringLiteral("select /*PRG#270*/ sequencial_produto, NVL(codigo_unidade_peso, unidade) unidade from norva_ven.produto\n"
                                      " where codigo_produto = :codigo_produto"),
                       {{"codigo_produto", Variant(codigo)}});
    // Set before the test for an empty result, so a product that is not found does not leave the
    // previous product's key behind for the price and stock lookups.
    f.sequencial_produto = NumeroCampo(*pr, QStringLiteral("sequencial_produto"));
    if (pr->IsEmpty()) return QString();
    const QString unidade = TextoCampo(*pr, QStringLiteral("unidade"));
    // The column is looked up with FindField because it may be absent from the line's query;
    // FieldByName is used once it is known to exist.
    if (i.FindField(QStringLiteral("SEQUENCIAL_PRODUTO"))) CampoItemProdutoExit(i, "SEQUENCIAL_PRODUTO").AsFloat(f.sequencial_produto);
    // Must come after the key is set, since AbreDisponibilidade reads the product from
    // f.sequencial_produto and not from an argument.
    f.AbreDisponibilidade();
    return unidade;
}

// The customer's own code of the product, as the customer's last order had it.
void SugereCodigoProdutoClienteProdutoExit(TF_DigitacaoPedidoDetalheProduto& f, TQuery& p, TQuery& i, const QString& codigo)
{
    // The query sorts by order and item, newest first, so its first row is the latest code used.
    // It leaves out the present order and items without a code, and looks at the same customer and
    // company. The caller asks for it while the line's own field is empty, so a typed code is not
    // overwritten.
    ReabreConsulta(*f.Q_CodigoProdutoClienteAnterior, {{"CODIGO_PRODUTO", Variant(codigo)},
                                                       {"CODIGO_CLIENTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")))},
                                                       {"CODIGO_EMPRESA", Variant(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")))},
                                                       {"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO")))}});
    if (!f.Q_CodigoProdutoClienteAnterior->IsEmpty())
        CampoItemProdutoExit(i, "CODIGO_PRODUTO_CLIENTE").AsString(TextoCampo(*f.Q_CodigoProdutoClienteAnterior, QStringLiteral("CODIGO_PRODUTO_CLIENTE")));
}
} // namespace


// The order of the steps matters. Queries come first, then the data sources that point to them,
// then TFormBuilder, which receives those sources by name and fills the control members. Values,
// list settings and events can be set after that, because before it the control pointers are not
// bound. DoCreate() closes the sequence with everything connected.
TF_DigitacaoPedidoDetalheProduto::TF_DigitacaoPedidoDetalheProduto(TComponent* owner) : TF_DetailGrid5(owner)
{
    Name(QStringLiteral("F_DigitacaoPedidoDetalheProduto"));
    // Fetched at the start because it throws when the owner is not the order detail form. The
    // dialog then fails before anything is built, and not later at the first use of the order's
    // data.
    TF_DigitacaoPedidoDetalhe& detalhe = Detalhe();
    // Starts with the production statement. Estoque_Vendas gives the query its text again at each
    // opening, according to the stock version configured.
    Q_Estoque_venda = NovaQueryProduto("Q_Estoque_venda", kEstoqueComercialProducao);
    // The quota is a quantity, and the weight beside it is that quantity times the product's net
    // weight: 120 available at 2.5 give 300. A product without a net weight shows 0. The campaign
    // is a parameter, so the figures depend on the campaign chosen on the line.
    Q_Disponibilidade = NovaQueryProduto("Q_Disponibilidade", R"SQL(select /*PRG#270*/ X.DISPONIVEL, X.DISPONIVEL * NVL(PR.PESO_LIQUIDO, 0) DISPONIVEL_PESO,
       NVL(PR.CODIGO_UNIDADE_PESO, PR.UNIDADE) UNIDADE_MEDIDA
  from (select norva_ven.pkg_disponibilidade_produto.estoque_disponivel_cota(:p_codigo_empresa, :p_sequencial_produto,
               :p_sequencial_regiao_venda, :p_sequencial_setor_venda, :p_data, :p_id_campanha_fifo) DISPONIVEL from dual) X,
       NORVA_VEN.PRODUTO PR
 where PR.SEQUENCIAL_PRODUTO = :p_sequencial_produto)SQL");
    Q_Verifica = NovaQueryProduto("Q_Verifica", R"SQL(select /*PRG#270*/ H.TIPO from NORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL H
 where H.CODIGO_MATERIAL = :CODIGO_MATERIAL
   and H.DATA = (select max(H2.DATA) from NORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL H2 where H2.CODIGO_MATERIAL = :CODIGO_MATERIAL))SQL");
    Q_Linha = NovaQueryProduto("Q_Linha", "select /*PRG#270*/ P.SEQUENCIAL_LINHA from NORVA_VEN.PRODUTO P where P.CODIGO_PRODUTO = :CODIGO_PRODUTO");
    // Collects in one row what decides whether commission is shown and whether a missing one is
    // refused. The commission type is outer joined, so an agent without one still returns a row
    // with ID_TIPO_COMISSAO null. CONFIG_NORVA has no join condition and is expected to hold a
    // single row.
    Q_Comissao = NovaQueryProduto("Q_Comissao", R"SQL(select /*PRG#270*/ CFG.UTILIZA_COMISSAO_PEDIDO, R.ID_TIPO_COMISSAO, TC.COMPOSICAO,
       PAR.ALTERA_COMISSAO_ITEM_PEDIDO
  from NORVA_VEN.PEDIDO P, NORVA_VEN.CATEGORIA_PEDIDO C, NORVA.CONFIG_NORVA CFG, NORVA_FIN.REPRESENTANTE R,
       NORVA_FIN.TIPO_COMISSAO TC, NORVA_VEN.PARAMETROS PAR
 where P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   and C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
   and R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
   and TC.ID_TIPO_COMISSAO(+) = R.ID_TIPO_COMISSAO
   and PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA)SQL");
    // USER is the Oracle user of the session, so the permissions are those of the employee whose
    // USERNAME equals the database login. Without such an employee the query is empty and the
    // flags compared with 1 below count as not granted.
    Q_Parametro_Funcionario = NovaQueryProduto("Q_Parametro_Funcionario", R"SQL(select /*PRG#270*/ NVL(F.PERMITE_VISUALIZAR_COMISSAO, 0) PERMITE_VISUALIZAR_COMISSAO,
       NVL(F.MODO_ALTERACAO_COMISSAO, 0) MODO_ALTERACAO_COMISSAO, NVL(F.PERMITE_DESATIVAR_VALIDACAO, 0) PERMITE_DESATIVAR_VALIDACAO,
       NVL(F.VISUALIZA_CRITERIO_EXPEDICAO, 0) VISUALIZA_CRITERIO_EXPEDICAO
  from NORVA_RH.FUNCIONARIO F WHERE UPPER(USERNAME) = USER)SQL");
    Q_CodigoProdutoClienteAnterior = NovaQueryProduto("Q_CodigoProdutoClienteAnterior", R"SQL(select /*PRG#270*/ I.CODIGO_PRODUTO_CLIENTE
  from NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PEDIDO P, NORVA_VEN.PRODUTO PR
 where P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
   and PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   and PR.CODIGO_PRODUTO = :CODIGO_PRODUTO
   and P.CODIGO_CLIENTE = :CODIGO_CLIENTE
   and P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   and P.SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO
   and I.CODIGO_PRODUTO_CLIENTE is not null
 order by P.SEQUENCIAL_PEDIDO desc, I.SEQUENCIAL_ITEM_PEDIDO desc)SQL");
    // A placeholder that gives the data source something to point to. TabelaPrecoDaLinha replaces
    // the text when the configuration allows several price tables per order. Otherwise this class
    // does not open the query, and validaTabelaPrecoItem falls back to the order's table number.
    Q_TabelaPreco = NovaQueryProduto("Q_TabelaPreco", "select 1 SEQUENCIAL_TABELA_PRECO from dual");
    Q_CriterioExpedicao = NovaQueryProduto("Q_CriterioExpedicao", R"SQL(select /*PRG#270*/ C.ID_CRITERIO_EXPEDICAO, C.SEQUENCIAL_ITEM_PEDIDO,
       C.CRITERIO, C.DATA_INICIAL, C.DATA_FINAL, C.NUMERO_LOTE, C.QUANTIDADE, C.USUARIO_CRIACAO, NVL(C.AUTOMATICO, 0) AUTOMATICO
  from NORVA_VEN.CRITERIO_EXPEDICAO C
 where C.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 order by C.ID_CRITERIO_EXPEDICAO)SQL");
    Q_ReservaCaixa = NovaQueryProduto("Q_ReservaCaixa", R"SQL(select /*PRG#270*/ R.ID_ITEM_RESERVA_CAIXA, L.NUMERO_CAIXA, L.ID_PALLET_EXPEDICAO ID_PALLET
  from NORVA_VEN.ITEM_RESERVA_CAIXA R, NORVA_PCP.LOTE_ENTRADA L
 where R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
   and L.ID_LOTE_ENTRADA = R.ID_LOTE_ENTRADA
 order by R.ID_ITEM_RESERVA_CAIXA)SQL");
    Q_ReservaPallet = NovaQueryProduto("Q_ReservaPallet", R"SQL(select /*PRG#270*/ R.ID_ITEM_RESERVA_PALLET, R.ID_PALLET, R.QUANTIDADE_RESERVADA
  from NORVA_VEN.ITEM_RESERVA_PALLET R
 where R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 order by R.ID_ITEM_RESERVA_PALLET)SQL");
    // Adds two kinds of reservation into one number. A pallet counts for its reserved quantity and
    // a box counts as one: pallets of 40 and 24 plus 3 boxes give 67. NVL covers the sum, which is
    // null when there are no pallets; a count is 0 by itself.
    Q_Reserva = NovaQueryProduto("Q_Reserva", R"SQL(select /*PRG#270*/
       NVL((select sum(P.QUANTIDADE_RESERVADA) from NORVA_VEN.ITEM_RESERVA_PALLET P where P.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO), 0)
     + (select count(1) from NORVA_VEN.ITEM_RESERVA_CAIXA C where C.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO) TOTAL_RESERVA
  from DUAL)SQL");
    Q_ItemPedidoExportacao = NovaQueryProduto("Q_ItemPedidoExportacao", R"SQL(select /*PRG#270*/ E.ID_ITEM_PEDIDO_EXPORTACAO, E.SEQUENCIAL_ITEM_PEDIDO,
       E.SEQUENCIAL_NOTA_ENTRADA, E.CODIGO_MATERIAL, E.QUANTIDADE_EXPORTADA, E.NUMERO_RE
  from NORVA_VEN.ITEM_PEDIDO_EXPORTACAO E
 where E.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 order by E.ID_ITEM_PEDIDO_EXPORTACAO)SQL");
    // Connected by hand further down and not passed to TFormBuilder, because the price table list
    // takes its source, key and display column in code.
    DS_TabelaPreco = std::make_unique<TDataSource>();
    DS_TabelaPreco->DataSet(Q_TabelaPreco.get());
    for (auto [ds, q] : {std::pair{&DS_CriterioExpedicao, Q_CriterioExpedicao.get()}, std::pair{&DS_ReservaCaixa, Q_ReservaCaixa.get()},
                         std::pair{&DS_ReservaPallet, Q_ReservaPallet.get()}, std::pair{&DS_ItemPedidoExportacao, Q_ItemPedidoExportacao.get()}}) {
        *ds = std::make_unique<TDataSource>();
        (*ds)->DataSet(q);
    }

    // DSQ_Item_Pedido maps to the detail form's own data source. The controls of this dialog
    // therefore edit the same dataset that the order detail shows, and not a copy; cancelling or
    // closing has to leave that dataset in order.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDigitacaoPedidoDetalheProduto), QStringLiteral("orders/U_DigitacaoPedidoDetalheProduto.dfm"),
                 {{QStringLiteral("DSQ_Item_Pedido"), detalhe.DS_Item_Pedido.get()},
                  {QStringLiteral("DS_CriterioExpedicao"), DS_CriterioExpedicao.get()},
                  {QStringLiteral("DS_ReservaCaixa"), DS_ReservaCaixa.get()},
                  {QStringLiteral("DS_ReservaPallet"), DS_ReservaPallet.get()},
                  {QStringLiteral("DS_ItemPedidoExportacao"), DS_ItemPedidoExportacao.get()}})
        .BIND_MEMBER(PageControl1)
        .BIND_MEMBER(tabGeral)
        .BIND_MEMBER(tabCriterioExpedicao)
        .BIND_MEMBER(tabCriterioFaturamento)
        .BIND_MEMBER(tabObservacao)
        .BIND_MEMBER(tabExportacao)
        .BIND_MEMBER(RBDataProducao)
        .BIND_MEMBER(RbDataValidade)
        .BIND_MEMBER(lbFaltam)
        .BIND_MEMBER(lbTotalItem)
        .BIND_MEMBER(gbNotaEntradaReferenciada)
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(b_adiciona)
        .BIND_MEMBER(b_altera)
        .BIND_MEMBER(B_Exclui)
        .BIND_MEMBER(grdReservaCaixa)
        .BIND_MEMBER(grdReservaPallet)
        .BIND_MEMBER(btnReservaCaixa)
        .BIND_MEMBER(btnReservaPallet)
        .BIND_MEMBER(btnExcluiReservaCaixa)
        .BIND_MEMBER(btnExcluiReservaPallet)
        .BIND_MEMBER(grdItemExportacao)
        .BIND_MEMBER(btnincluiNEEXP)
        .BIND_MEMBER(btnAlteraItemExp)
        .BIND_MEMBER(btnexcluiItemExp)
        .BIND_MEMBER(lbUnidadeExportacao)
        .BIND_MEMBER(lbQuantidadeExportacao)
        .BIND_MEMBER(Codigo_Produto)
        .BIND_MEMBER(B_Produto)
        .BIND_MEMBER(edtNome)
        .BIND_MEMBER(dbRgTipoUnidadeMedida)
        .BIND_MEMBER(AdrockDBRadioGroup2)
        .BIND_MEMBER(rgTipoVenda)
        .BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(DBEdit3)
        .BIND_MEMBER(DBEdit5)
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(lbComissao)
        .BIND_MEMBER(lbComissaoPerc)
        .BIND_MEMBER(edtValorTotal)
        .BIND_MEMBER(edtTotalPedido)
        .BIND_MEMBER(lbMediaTitulo)
        .BIND_MEMBER(lbMedia)
        .BIND_MEMBER(lb_descricao_preco)
        .BIND_MEMBER(pnlCampanha)
        .BIND_MEMBER(edtI_CamanhaFIFO)
        .BIND_MEMBER(B_Campanha)
        .BIND_MEMBER(pnlTabelaPreco)
        .BIND_MEMBER(cmbTabelaPreco)
        .BIND_MEMBER(pnlCodigosCliente)
        .BIND_MEMBER(edtItemPedidoCliente)
        .BIND_MEMBER(edtCodigoProdutoCliente)
        .BIND_MEMBER(pnlRefaturamento)
        .BIND_MEMBER(edtQuantidadeExpedido)
        .BIND_MEMBER(pnlQuantidadeAuxiliar)
        .BIND_MEMBER(DBEdit10)
        .BIND_MEMBER(pnlEstoqueComercial)
        .BIND_MEMBER(pnlEstoqueCota)
        .BIND_MEMBER(lbEstoqueCaixa)
        .BIND_MEMBER(lbEstoquePeso)
        .BIND_MEMBER(chkPermiteCarregarProducaoDia)
        .BIND_MEMBER(lbCotaDisponivel)
        .BIND_MEMBER(lbCotaPeso)
        .BIND_MEMBER(btnAtualizaEstoque)
        .BIND_MEMBER(SpeedButton1)
        .BIND_MEMBER(DBEdit9)
        .BIND_MEMBER(b_OrdemVenda)
        .BIND_MEMBER(dbtDescOrdemVenda)
        .BIND_MEMBER(DBCheckBox2)
        .BIND_MEMBER(dbedtDestinoAbate)
        .BIND_MEMBER(btnDestinoAbate)
        .BIND_MEMBER(b_DescFaturamento)
        .BIND_MEMBER(btnUnidade)
        .BIND_MEMBER(pnlDesativarContrato)
        .BIND_MEMBER(pnlDestinoAbate)
        .BIND_MEMBER(DBEdit4)
        .BIND_MEMBER(DBEdit6)
        .BIND_MEMBER(DBEdit7)
        .BIND_MEMBER(DBEdit8)
        .BIND_MEMBER(memObservacao);
    // Each list gives the stored value for each button by position, so the order must follow the
    // order of the buttons. In the second group position 0 stores "L" and position 1 stores "B",
    // which is why AdrockDBRadioGroup2Click takes ItemIndex 1 as manual shipping.
    dbRgTipoUnidadeMedida->Values().Assign(QStringList{QStringLiteral("U"), QStringLiteral("P")});
    AdrockDBRadioGroup2->Values().Assign(QStringList{QStringLiteral("L"), QStringLiteral("B")});
    rgTipoVenda->Values().Assign(QStringList{QStringLiteral("0"), QStringLiteral("1")});
    chkPermiteCarregarProducaoDia->ValueChecked = QStringLiteral("1");
    chkPermiteCarregarProducaoDia->ValueUnchecked = QStringLiteral("0");
    // The list reads its rows from Q_TabelaPreco but stores the chosen key in the line's
    // SEQUENCIAL_TABELA_PRECO. Two data sources are involved: DS_TabelaPreco for the choices and
    // the detail's source for the result.
    cmbTabelaPreco->ListSource(DS_TabelaPreco.get());
    cmbTabelaPreco->KeyField(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    cmbTabelaPreco->ListField(QStringLiteral("DESCRICAO"));
    cmbTabelaPreco->DataSource(detalhe.DS_Item_Pedido.get());
    cmbTabelaPreco->DataField(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    FirstTabField = Codigo_Produto;

    Codigo_Produto->OnEnter = [this](TObject* s) { Codigo_ProdutoEnter(s); };
    Codigo_Produto->OnExit = [this](TObject* s) { Codigo_ProdutoExit(s); };
    Codigo_Produto->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Codigo_ProdutoKeyDown(s, k, sh); };
    B_Produto->OnClick = [this](TObject* s) { B_ProdutoClick(s); };
    dbRgTipoUnidadeMedida->OnClick = [this](TObject* s) { dbRgTipoUnidadeMedidaClick(s); };
    dbRgTipoUnidadeMedida->OnExit = [this](TObject* s) { dbRgTipoUnidadeMedidaExit(s); };
    AdrockDBRadioGroup2->OnClick = [this](TObject* s) { AdrockDBRadioGroup2Click(s); };
    // The three quantity fields share one pair of handlers. Entering any of them records the
    // line's quantity, and leaving any of them reprices the line if QUANTIDADE changed in between.
    for (TDBEdit* quantidade : {DBEdit2, edtQuantidadeExpedido, DBEdit10}) {
        quantidade->OnEnter = [this](TObject* s) { DBEdit2Enter(s); };
        quantidade->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
    }
    DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
    DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
    DBEdit5->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit5KeyDown(s, k, sh); };
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    edtI_CamanhaFIFO->OnExit = [this](TObject* s) { edtI_CamanhaFIFOExit(s); };
    cmbTabelaPreco->OnCloseUp = [this](TObject* s) { cmbTabelaPrecoCloseUp(s); };
    DBEdit7->OnExit = [this](TObject* s) { DBEdit7Exit(s); };
    DBEdit8->OnExit = [this](TObject* s) { DBEdit8Exit(s); };
    B_Campanha->OnClick = [this](TObject* s) { B_CampanhaClick(s); };
    edtI_CamanhaFIFO->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtI_CamanhaFIFOKeyDown(s, k, sh); };
    cmbTabelaPreco->OnExit = [this](TObject* s) { cmbTabelaPrecoExit(s); };
    btnAtualizaEstoque->OnClick = [this](TObject* s) { btnAtualizaEstoqueClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    Q_Estoque_venda->AfterOpen = [this](TDataSet* q) { Q_Estoque_vendaAfterOpen(q); };
    Q_Disponibilidade->AfterOpen = [this](TDataSet* q) { Q_DisponibilidadeAfterOpen(q); };
    b_OrdemVenda->OnClick = [this](TObject* s) { b_OrdemVendaClick(s); };
    DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
    DBEdit9->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit9KeyDown(s, k, sh); };
    DBCheckBox2->ValueChecked = QStringLiteral("1");
    DBCheckBox2->ValueUnchecked = QStringLiteral("0");
    DBCheckBox2->OnClick = [this](TObject* s) { DBCheckBox2Click(s); };
    btnDestinoAbate->OnClick = [this](TObject* s) { btnDestinoAbateClick(s); };
    dbedtDestinoAbate->OnExit = [this](TObject* s) { dbedtDestinoAbateExit(s); };
    dbedtDestinoAbate->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { dbedtDestinoAbateKeyDown(s, k, sh); };
    b_DescFaturamento->OnClick = [this](TObject* s) { b_DescFaturamentoClick(s); };
    DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
    DBEdit4->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit4KeyDown(s, k, sh); };
    btnUnidade->OnClick = [this](TObject* s) { btnUnidadeClick(s); };
    DBEdit6->OnExit = [this](TObject* s) { DBEdit6Exit(s); };
    DBEdit6->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit6KeyDown(s, k, sh); };
    // The criteria, reservations and export notes: their commands, the two cached queries'
    // write statements and the queries' events.
    subdialogos = std::make_unique<TSubdialogosProduto>(*this);
    // The handlers below keep a reference to the object that subdialogos owns. That object must
    // not be replaced or released while the controls and queries can still raise events.
    TSubdialogosProduto& sd = *subdialogos;
    b_adiciona->OnClick = [&sd](TObject* s) { sd.b_adicionaClick(s); };
    b_altera->OnClick = [&sd](TObject* s) { sd.b_alteraClick(s); };
    B_Exclui->OnClick = [&sd](TObject* s) { sd.B_ExcluiClick(s); };
    DBGrid1->OnDblClick = [&sd](TObject* s) { sd.DBGrid1DblClick(s); };
    RBDataProducao->OnClick = [&sd](TObject* s) { sd.RBDataProducaoClick(s); };
    RbDataValidade->OnClick = [&sd](TObject* s) { sd.RbDataValidadeClick(s); };
    Q_CriterioExpedicao->AfterInsert = [&sd](TDataSet* q) { sd.Q_CriterioExpedicaoAfterInsert(q); };
    Q_CriterioExpedicao->BeforePost = [&sd](TDataSet* q) { sd.Q_CriterioExpedicaoBeforePost(q); };
    Q_CriterioExpedicao->AfterPost = [&sd](TDataSet* q) { sd.Q_CriterioExpedicaoAfterPost(q); };
    Q_CriterioExpedicao->AfterDelete = [&sd](TDataSet* q) { sd.Q_CriterioExpedicaoAfterDelete(q); };
    // Each opening of the criteria sets the date options and the grid columns again, so a reopened
    // list and its options do not drift apart.
    Q_CriterioExpedicao->AfterOpen = [this](TDataSet*) { ConfiguraTipoCriterio(); };
    btnReservaCaixa->OnClick = [&sd](TObject* s) { sd.btnReservaCaixaClick(s); };
    btnReservaPallet->OnClick = [&sd](TObject* s) { sd.btnReservaPalletClick(s); };
    btnExcluiReservaCaixa->OnClick = [&sd](TObject* s) { sd.btnExcluiReservaCaixaClick(s); };
    btnExcluiReservaPallet->OnClick = [&sd](TObject* s) { sd.btnExcluiReservaPalletClick(s); };
    btnincluiNEEXP->OnClick = [&sd](TObject* s) { sd.btnincluiNEEXPClick(s); };
    btnAlteraItemExp->OnClick = [&sd](TObject* s) { sd.btnAlteraItemExpClick(s); };
    btnexcluiItemExp->OnClick = [&sd](TObject* s) { sd.btnexcluiItemExpClick(s); };
    Q_ItemPedidoExportacao->AfterInsert = [&sd](TDataSet* q) { sd.Q_ItemPedidoExportacaoAfterInsert(q); };
    Q_ItemPedidoExportacao->BeforePost = [&sd](TDataSet* q) { sd.Q_ItemPedidoExportacaoBeforePost(q); };
    Q_ItemPedidoExportacao->AfterOpen = [&sd](TDataSet* q) { sd.Q_ItemPedidoExportacaoAfterOpen(q); };
    PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
    // The menu's "Novo" and "Grava" act only while their buttons may be pressed: the order's
    // edit rights switch the buttons off, and the menu must not save around them.
    Novo1->OnClick = [this](TObject*) {
        // Passing through Click() runs the same handler as the button, so the menu gets the same
        // checks and the same saving path.
        if (B_Novo->Enabled()) B_Novo->Click();
    };
    Grava1->OnClick = [this](TObject*) {
        if (B_Grava->Enabled()) B_Grava->Click();
    };
    // FormCreate: the campaign panel shows only for a product with a campaign.
    pnlCampanha->Visible(false);
    // Left to the end, so whatever runs on creation finds the controls bound and the events set.
    DoCreate();
}

// BeforeDestruction() runs first, while the members still exist. The data sources are then
// detached from their queries, so none is left pointing to a query already destroyed, whatever the
// order in which the members are released.
TF_DigitacaoPedidoDetalheProduto::~TF_DigitacaoPedidoDetalheProduto()
{
    BeforeDestruction();
    for (auto* ds : {DS_TabelaPreco.get(), DS_CriterioExpedicao.get(), DS_ReservaCaixa.get(), DS_ReservaPallet.get(), DS_ItemPedidoExportacao.get()})
        ds->DataSet(nullptr);
}

// Casts the owner on each call and throws if it is not an order detail form. Pedidos() and
// Pedido() go through here, so they share the same precondition: this dialog cannot work without
// its detail form.
TF_DigitacaoPedidoDetalhe& TF_DigitacaoPedidoDetalheProduto::Detalhe() const
{
    auto* d = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(Owner());
    if (!d) throw Exception(QStringLiteral("O detalhe do pedido não está aberto."));
    return *d;
}

TF_DigitacaoPedido& TF_DigitacaoPedidoDetalheProduto::Pedidos() const { return Detalhe().Pedidos(); }
TQuery& TF_DigitacaoPedidoDetalheProduto::Pedido() const { return *Detalhe().MainTable; }
// A dialog with no table yet counts as neither inserting nor editing, so the handlers can ask
// without testing MainTable first.
bool TF_DigitacaoPedidoDetalheProduto::Inserindo() const { return MainTable && MainTable->State() == dsInsert; }
// True for both edit and insert. Methods use it in two ways: some leave when it is false, others
// call Edit() first so that the field can be written.
bool TF_DigitacaoPedidoDetalheProduto::Editando() const
{
    return MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert);
}

// ---------------------------------------------------------------- opening

void TF_DigitacaoPedidoDetalheProduto::FormShow(TObject* Sender)
{
    // Prepares the whole dialog for one line. Besides the first showing, B_NovoClick calls the
    // OnShow event again for the next line, so panels, locks and flags have to be set here for
    // both outcomes and not just for a freshly built form. Later blocks deliberately override
    // earlier ones, so their order matters.
    TF_DigitacaoPedidoDetalhe& d = Detalhe();
    TF_DigitacaoPedido& b = Pedidos();
    TQuery& p = Pedido();
    TQuery& i = Item();
    // Taken once at the top, so that the rest of the method follows the same answer even though it
    // writes fields and calls other methods on the way.
    const bool novo = Inserindo();
    TF_DetailGrid5::FormShow(Sender);
    rgTipoVenda->Visible(d.vProducaoSobEncomenda);
    // The table the line is priced on.
    TabelaPrecoDaLinha();
    // The default warehouse, when it is one of the order's company.
    {
        // The exists clause accepts the default warehouse when it belongs to the same company.
        // Otherwise there is no row, and Codigo_Almoxarifado receives what an empty query gives.
        // The stock and average weight queries use this member.
        auto q = Consulta(QStringLiteral("select /*PRG#270*/ P.ALMOXARIFADO_PADRAO from NORVA_VEN.PARAMETROS P\n"
                                         " where P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                         "   and exists (select 1 from NORVA_MAT.V_ALMOXARIFADO A\n"
                                         "                where A.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO_PADRAO and A.CODIGO_EMPRESA = P.CODIGO_EMPRESA)"),
                          {{"CODIGO_EMPRESA", Variant(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")))}});
        Codigo_Almoxarifado = NumeroCampo(*q, QStringLiteral("ALMOXARIFADO_PADRAO"));
    }
    // The product as the line opened, and its availability.
    Old_produto = TextoCampo(i, QStringLiteral("CODIGO_PRODUTO"));
    Q_Disponibilidade->Close();
    if (!novo) AbreDisponibilidade();
    d.old_sequencial_produto = sequencial_produto = NumeroCampo(i, QStringLiteral("SEQUENCIAL_PRODUTO"));
    PageControl1->ActivePage(tabGeral);
    // Depends on the table found by TabelaPrecoDaLinha above, so it cannot move before it. The
    // result, together with the order's payment condition, decides when a price is looked up and
    // when it is left to the user.
    AlteraPreco = PermiteAlterarPreco(vSequencialTabelaPreco);
    // A stored line comes as "UN"/"KG"; the dialog keys "U"/"P".
    if (!novo) {
        const QString tipo = TextoCampo(i, QStringLiteral("TIPO_UNIDADE_MEDIDA"));
        if (tipo == QStringLiteral("UN")) i.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(QStringLiteral("U"));
        else if (tipo == QStringLiteral("KG")) i.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(QStringLiteral("P"));
    }
    // Has to follow the conversion of the unit type. CalculaMedia takes "U" alone as a line by
    // unit, so a line still marked "UN" would be treated as one by weight.
    CalculaMedia();
    // What the order's state lets the user change.
    const bool fechadoOuCopia = NumeroCampo(p, QStringLiteral("FECHADO")) == 1 || !p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull();
    const auto notasExportacao = [this](bool habilita) {
        for (TSpeedButton* b : {btnincluiNEEXP, btnAlteraItemExp, btnexcluiItemExp}) b->Enabled(habilita);
    };
    if (fechadoOuCopia) {
        for (TControl* c : std::initializer_list<TControl*>{Codigo_Produto, B_Produto, dbRgTipoUnidadeMedida, AdrockDBRadioGroup2, DBEdit2, DBEdit3})
            c->Enabled(false);
        pnlRefaturamento->Visible(false);
        notasExportacao(false);
    } else {
        // An order found among those re-billed after a return keeps its product and unit. Its
        // quantity stays open unless TRAVA_QTDE_ITEM_REFATURADO is 1 on the line.
        auto refat = Consulta(QStringLiteral("select /*PRG#270*/ r.sequencial_pedido from norva_ven.devolucao_pedido_refaturado r,\n"
                                             "       norva_ven.devolucao_pedido d\n"
                                             " where d.id_devolucao_pedido = r.id_devolucao_pedido and r.sequencial_pedido = :sequencial_pedido"),
                              {{"sequencial_pedido", Variant(NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO")))}});
        const bool refaturamento = !refat->IsEmpty();
        for (TControl* c : std::initializer_list<TControl*>{Codigo_Produto, B_Produto, dbRgTipoUnidadeMedida}) c->Enabled(!refaturamento);
        AdrockDBRadioGroup2->Enabled(!refaturamento && b.ProcessoSimplificadoExpedicaoManual == 0);
        // A re-billed line by weight also shows the units shipped; a locked quantity
        // locks both.
        const bool travada = refaturamento && NumeroCampo(i, QStringLiteral("TRAVA_QTDE_ITEM_REFATURADO")) == 1;
        pnlRefaturamento->Visible(refaturamento && TextoCampo(i, QStringLiteral("TIPO_UNIDADE_MEDIDA")) == QStringLiteral("P"));
        DBEdit2->Enabled(!travada);
        edtQuantidadeExpedido->Enabled(!travada);
        if (!refaturamento) notasExportacao(true);
    }
    // The user's flags and the commission.
    if (!novo) Quantidade = NumeroCampo(i, QStringLiteral("QUANTIDADE"));
    // Hidden first and shown again just for a stored line, when both the company and the user
    // allow it. For a new line the commission appears later, when Comissao() runs on leaving the
    // product code.
    MostraComissao(false);
    ReabreConsulta(*Q_Parametro_Funcionario, {});
    if (!novo) {
        ReabreConsulta(*Q_Comissao, {{"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO")))}});
        MostraComissao(NumeroCampo(*Q_Comissao, QStringLiteral("ALTERA_COMISSAO_ITEM_PEDIDO")) == 1 &&
                       NumeroCampo(*Q_Parametro_Funcionario, QStringLiteral("PERMITE_VISUALIZAR_COMISSAO")) == 1);
    }
    pnlDesativarContrato->Visible(NumeroCampo(*Q_Parametro_Funcionario, QStringLiteral("PERMITE_DESATIVAR_VALIDACAO")) == 1);
    // The tabs of the user and the company; the line's shipping criteria and reservations.
    tabCriterioExpedicao->TabVisible(NumeroCampo(*Q_Parametro_Funcionario, QStringLiteral("VISUALIZA_CRITERIO_EXPEDICAO")) == 1);
    AbreCriteriosExpedicao();
    AtualizaDadosReserva();
    situacao_alteracao = 0;
    criterio = 0;
    // Read from the company's parameters. The billing criterion tab appears for the value 1; a
    // missing or null parameter counts as not enabled.
    vVisualizaCriterioFat = int(NumeroOuZero(BuscaValor(QStringLiteral("NORVA_VEN.PARAMETROS"), QStringLiteral("habilita_criterio_faturamento"),
                                                               QStringLiteral("CODIGO_EMPRESA"), QString(),
                                                               Variant(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA"))))));
    tabCriterioFaturamento->TabVisible(vVisualizaCriterioFat == 1);
    // The unit the price is described in.
    lb_descricao_preco->Caption(QString());
    // A new line starts as "UN" because no type has been chosen yet. DBEdit2Enter sets this again
    // from the line's unit type, so the choice made in between is taken up when the quantity is
    // entered.
    vUnidadeMedida = novo || TextoCampo(i, QStringLiteral("TIPO_UNIDADE_MEDIDA")) == QStringLiteral("U") ? QStringLiteral("UN") : QStringLiteral("KG");
    // The stock panels.
    if (!novo && TextoCampo(i, QStringLiteral("MODO_EMBARQUE")) != QStringLiteral("L")) {
        pnlEstoqueComercial->Visible(false);
        pnlEstoqueCota->Visible(false);
    } else {
        pnlEstoqueCota->Visible(d.vValidarCotaEstoqueComercial);
        pnlEstoqueComercial->Visible(!d.vValidarCotaEstoqueComercial);
    }
    if (novo) Q_Estoque_venda->Close();
    else Estoque_Vendas(NumeroCampo(i, QStringLiteral("CODIGO_PRODUTO")));
    // The slaughter destination only for bone-in meat; a stored line keeps its product and modes.
    pnlDestinoAbate->Visible(TextoCampo(i, QStringLiteral("TIPO_CLASSIFICACAO")) == QStringLiteral("CCO"));
    // Comes after the block for re-billed orders, which may have enabled these same controls. On a
    // stored line this lock has the last word: the product and its modes are fixed once saved.
    if (!novo)
        for (TControl* c : std::initializer_list<TControl*>{AdrockDBRadioGroup2, dbRgTipoUnidadeMedida, Codigo_Produto, B_Produto}) c->Enabled(false);
    // A shipped line can no longer change its sales order, slaughter destination or shipping
    // criteria. The controls are found by name because some of them, such as the labels, have no
    // member in the list bound by the constructor.
    const bool naoExpedido = NumeroCampo(i, QStringLiteral("EXPEDIDO")) <= 0;
    for (const char* nome : {"chkPermiteCarregarProducaoDia", "lbOrdemVenda", "DBEdit9", "b_OrdemVenda", "dbtDescOrdemVenda", "lbDestinoAbate",
                             "dbedtDestinoAbate", "btnDestinoAbate", "dbtDestinoAbate", "b_adiciona", "b_altera", "B_Exclui"})
        Find<TControl>(QString::fromLatin1(nome))->Enabled(naoExpedido);
    // The auxiliary quantity and the customer's codes where the company asks for them.
    Gravou = false;
    pnlCodigosCliente->Visible(d.vExigeInfPedidoCompraXML == 1);
    pnlQuantidadeAuxiliar->Visible(d.vExigeInfQtdeAuxiliar == 1 && TextoCampo(i, QStringLiteral("MODO_EMBARQUE")) == QStringLiteral("B"));
    // The order's edit rights on the other tabs; "Sair" always.
    const bool altera = d.alterarPedido();
    for (TWinControl* area : std::initializer_list<TWinControl*>{tabCriterioExpedicao, tabCriterioFaturamento, ToolBar1, tabObservacao})
        HabilitaControles(*area, altera);
    B_Sair->Enabled(true);
    if (d.pnlNotaDevolucao->Visible()) AdrockDBRadioGroup2->Enabled(false);
    // Repeated after the tabs are enabled or disabled as a whole, because the two date options
    // must follow the criteria already entered and not just the edit rights.
    ConfiguraTipoCriterio();
    ConfiguraAbaExportacao();
    // A line of a campaign keeps its campaign and price.
    if (NumeroCampo(i, QStringLiteral("ID_CAMPANHA_FIFO")) > 0) {
        edtI_CamanhaFIFO->Enabled(false);
        B_Campanha->Enabled(false);
        DBEdit3->Enabled(false);
        if (NumeroCampo(p, QStringLiteral("FECHADO")) == 1) DBEdit2->Enabled(false);
        pnlCampanha->Visible(true);
    }
    // The shipping mode as the line has it; the simplified manual shipping fixes it.
    ChkFormaExpedicaoOLD = AdrockDBRadioGroup2;
    // Runs near the end because it can lock the shipping mode but does not unlock it. Locks made
    // above therefore survive it.
    AplicaFormaExpedicao();
    if (b.ProcessoSimplificadoExpedicaoManual != 0) AdrockDBRadioGroup2->Enabled(false);
    // A stored line has its product locked, so typing starts at the quantity. When the quantity is
    // locked too, the focus is left where it is.
    if (!novo && DBEdit2->Enabled()) pedido::Foca(DBEdit2);
}

// The export tab is worked out again on activation, from the order's category as it is at that
// moment. The method called starts by hiding what it controls, so repeating it leaves no trace of
// the previous state.
void TF_DigitacaoPedidoDetalheProduto::FormActivate(TObject* Sender)
{
    TF_DetailGrid5::FormActivate(Sender);
    ConfiguraAbaExportacao();
}

// ---------------------------------------------------------------- shipping criteria, reservations, export tab

void TF_DigitacaoPedidoDetalheProduto::AbreCriteriosExpedicao()
{
    // Opening the query also triggers its AfterOpen handler, which calls ConfiguraTipoCriterio.
    // Callers therefore get the options and columns updated together with the rows.
    ReabreConsulta(*Q_CriterioExpedicao, {{"SEQUENCIAL_ITEM_PEDIDO", Variant(NumeroCampo(Item(), QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")))}});
}

// Keeps a line to one kind of criterion. With none entered, both options are free and keep the
// user's choice; once a criterion exists they are locked and follow its type. For "P" the
// production option is checked, the date columns show and QUANTIDADE hides. A batch type checks
// neither, so the columns swap.
void TF_DigitacaoPedidoDetalheProduto::ConfiguraTipoCriterio()
{
    TQuery& c = *Q_CriterioExpedicao;
    // A query not yet open counts as having no criteria, which keeps this method usable before the
    // first opening.
    const bool semCriterios = !c.Active() || c.IsEmpty();
    RBDataProducao->Enabled(semCriterios);
    RbDataValidade->Enabled(semCriterios);
    if (!semCriterios) {
        // A batch criterion leaves both unchecked.
        const QString tipo = TextoCampo(c, QStringLiteral("CRITERIO"));
        RBDataProducao->Checked(tipo == QStringLiteral("P"));
        RbDataValidade->Checked(tipo == QStringLiteral("V"));
    }
    // Date criteria show their range; batch criteria show the units they cover.
    const bool porData = RBDataProducao->Checked() || RbDataValidade->Checked();
    for (int n = 0; n < DBGrid1->Columns.Count(); ++n) {
        TColumn* coluna = DBGrid1->Columns[n];
        const QString campo = coluna->FieldName();
        if (campo == QStringLiteral("DATA_INICIAL") || campo == QStringLiteral("DATA_FINAL")) coluna->Visible(porData);
        else if (campo == QStringLiteral("QUANTIDADE")) coluna->Visible(!porData);
    }
}

// Shows how much of the line is still to be reserved. Both numbers are rounded to whole units
// first: a quantity of 10.4 counts as 10, and with 7 reserved the label shows "03". Reserving more
// than the line asks gives a negative result, which is shown as "0".
void TF_DigitacaoPedidoDetalheProduto::AtualizaDadosReserva()
{
    const TValoresConsulta linha = {{"SEQUENCIAL_ITEM_PEDIDO", Variant(NumeroCampo(Item(), QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")))}};
    ReabreConsulta(*Q_ReservaPallet, linha);
    ReabreConsulta(*Q_ReservaCaixa, linha);
    ReabreConsulta(*Q_Reserva, linha);
    const double total = std::round(NumeroCampo(Item(), QStringLiteral("QUANTIDADE")));
    const double faltam = total - std::round(NumeroCampo(*Q_Reserva, QStringLiteral("TOTAL_RESERVA")));
    lbFaltam->Caption(faltam < 1 ? QStringLiteral("0") : FormatFloat(QStringLiteral("00"), faltam));
    lbTotalItem->Caption(FormatFloat(QStringLiteral("00"), total));
}

// Starts with the tab and the invoice group hidden, then reveals them step by step. An early
// return leaves the rest hidden: a category whose SUB_OPERACAO is not "EXP" gets no tab, and one
// without indirect export gets the tab without the group. PadroesExpedicaoProdutoNovo reads this
// visibility to choose the shipping mode.
void TF_DigitacaoPedidoDetalheProduto::ConfiguraAbaExportacao()
{
    tabExportacao->TabVisible(false);
    gbNotaEntradaReferenciada->Visible(false);
    if (NumeroOuZero(LeConfiguracao(QStringLiteral("utiliza_exportacao"))) != 0) return;
    auto categoria = Consulta(QStringLiteral("select /*PRG#270*/ NVL(C.VENDA_EXPORTACAO_INDIRETA, 0) VENDA_EXPORTACAO_INDIRETA, C.SUB_OPERACAO\n"
                                             "  from NORVA_VEN.CATEGORIA_PEDIDO C where C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"),
                              {{"SEQUENCIAL_CATEGORIA_PEDIDO", Variant(NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")))}});
    if (TextoCampo(*categoria, QStringLiteral("SUB_OPERACAO")) != QStringLiteral("EXP")) return;
    tabExportacao->TabVisible(true);
    if (NumeroCampo(*categoria, QStringLiteral("VENDA_EXPORTACAO_INDIRETA")) != 1) return;
    // An indirect export ships by hand what the referenced invoices bought.
    gbNotaEntradaReferenciada->Visible(true);
    ReabreConsulta(*Q_ItemPedidoExportacao, {{"SEQUENCIAL_ITEM_PEDIDO", Variant(NumeroCampo(Item(), QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")))}});
    // The mode is written just when the line is already being edited. Showing or activating the
    // dialog must not put a line that is merely being viewed into edit state.
    if (Editando()) Item().FieldByName(QStringLiteral("MODO_EMBARQUE")).AsString(QStringLiteral("B"));
    AdrockDBRadioGroup2->Enabled(false);
}

// Fills the export quantity label when the tab changes. A line by weight shows its quantity as it
// is. A line by unit multiplies its units by the average weight: 20 units at 12.5 show 250.000.
void TF_DigitacaoPedidoDetalheProduto::PageControl1Change(TObject*)
{
    TQuery& i = Item();
    const QString tipo = TextoCampo(i, QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    if (tipo == QStringLiteral("P") || tipo == QStringLiteral("KG")) {
        lbUnidadeExportacao->Caption(QStringLiteral("Quilos"));
        lbQuantidadeExportacao->Caption(FormatFloat(QStringLiteral("###,###0.000"), NumeroCampo(i, QStringLiteral("QUANTIDADE"))));
        return;
    }
    lbUnidadeExportacao->Caption(QStringLiteral("Unidade"));
    double media = NumeroCampo(i, QStringLiteral("PESO_MEDIO"));
    if (media == 0 && (tipo == QStringLiteral("UN") || tipo == QStringLiteral("U"))) {
        // A by-unit line without its average: the stored line's, after saving what is keyed.
        if (Editando()) {
            // PesoMedioGravado looks the average up by the item's key, so the keyed data has to be
            // saved first. Afterwards the line is put back into edit and its unit type set to "U"
            // again, the code this dialog works with.
            Grava();
            i.Edit();
            i.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(QStringLiteral("U"));
        }
        media = subdialogo::PesoMedioGravado(NumeroCampo(i, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")));
    }
    lbQuantidadeExportacao->Caption(
        FormatFloat(QStringLiteral("###,###0.000"), NumeroCampo(i, QStringLiteral("QUANTIDADE_ITEM")) * media));
}

// Decides vSequencialTabelaPreco, the table that the product check, the product search and the
// price lookup all use. Without several tables per order it is the order's own table and the list
// stays hidden. With them, a new line may choose from the list, while a stored line keeps the
// table it was priced on.
void TF_DigitacaoPedidoDetalheProduto::TabelaPrecoDaLinha()
{
    TQuery& p = Pedido();
    TQuery& i = Item();
    vMultiTabelaAppPedido = NumeroOuZero(LeConfiguracao(QStringLiteral("MULTI_TABELA_APP_PEDIDO"))) == 1;
    pnlTabelaPreco->Visible(vMultiTabelaAppPedido);
    const double doPedido = NumeroCampo(p, QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    vSequencialTabelaPreco = doPedido;
    if (!vMultiTabelaAppPedido) return;
    // The detail form supplies the inner statement and the filters are put around it. Its columns
    // must include VARIACAO_UNIDADE_VENDIDA, and TIPO_QTDE_NEGOCIADA too when the order has the
    // value 1 there.
    QString sql = QStringLiteral("SELECT TMP.* FROM (") + Detalhe().alimentaSqlTabelaPreco(QStringLiteral("P")) +
                  QStringLiteral(") TMP WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA");
    const bool mix = NumeroCampo(p, QStringLiteral("VARIACAO_UNIDADE_VENDIDA")) == 1;
    if (mix) sql += QStringLiteral(" AND TMP.TIPO_QTDE_NEGOCIADA = :TIPO_QTDE_NEGOCIADA");
    Q_TabelaPreco->Close();
    Q_TabelaPreco->SQL.Text(sql);
    Q_TabelaPreco->ParamByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsFloat(NumeroCampo(p, QStringLiteral("VARIACAO_UNIDADE_VENDIDA")));
    if (mix) Q_TabelaPreco->ParamByName(QStringLiteral("TIPO_QTDE_NEGOCIADA")).AsString(TextoCampo(p, QStringLiteral("TIPO_QTDE_NEGOCIADA")));
    // FindParam is used because these names come from the inner statement, which may not contain
    // all three. A name that is absent is skipped.
    for (const char* c : {"CODIGO_CLIENTE", "CODIGO_REPRESENTANTE", "CODIGO_EMPRESA"})
        if (TParam* par = Q_TabelaPreco->FindParam(QString::fromLatin1(c))) par->AsFloat(NumeroCampo(p, QString::fromLatin1(c)));
    Q_TabelaPreco->Open();
    if (Inserindo()) {
        cmbTabelaPreco->Enabled(true);
        // Places the list on the order's table and, when it is there, writes it to the line. If it
        // is not in the list, the row on which the query stands supplies the table used for
        // pricing. An empty list falls back to the order's table.
        if (Q_TabelaPreco->Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), Variant(doPedido)))
            i.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat(doPedido);
        vSequencialTabelaPreco = Q_TabelaPreco->IsEmpty() ? doPedido : NumeroCampo(*Q_TabelaPreco, QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    } else {
        // A changed line is priced on its own table, the order's when it has none.
        cmbTabelaPreco->Enabled(false);
        // For example, a line stored with table 55 in an order on table 40 stays on 55. A line
        // with no table of its own, read as 0, uses 40.
        const double daLinha = NumeroCampo(i, QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
        vSequencialTabelaPreco = daLinha > 0 ? daLinha : doPedido;
    }
}

// This visibility also steers the keyboard flow. DBEdit3Exit and DBEdit5Exit look at whether the
// commission field is visible to decide if the line ends there or continues to the next field.
void TF_DigitacaoPedidoDetalheProduto::MostraComissao(bool visivel)
{
    for (TControl* c : std::initializer_list<TControl*>{DBEdit1, lbComissao, lbComissaoPerc}) c->Visible(visivel);
}

// Applies one of two rules. When the company blocks the shipping mode, the user needs an entry in
// USUARIO_FORMA_EXPEDICAO for that company; when it does not, the order's own blocking flag must
// be 0. The simplified manual process overrides a permission. The method can disable the control
// but never enables it.
void TF_DigitacaoPedidoDetalheProduto::AplicaFormaExpedicao()
{
    TQuery& p = Pedido();
    const Variant empresa(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")));
    bool pode;
    if (NumeroOuZero(BuscaValor(QStringLiteral("NORVA_VEN.PARAMETROS"), QStringLiteral("BLOQUEIA_FORMA_EXPEDICAO"),
                                        QStringLiteral("CODIGO_EMPRESA"), QString(), empresa)) == 1) {
        auto q = Consulta(QStringLiteral("select /*PRG#270*/ 1 from NORVA_VEN.USUARIO_FORMA_EXPEDICAO\n"
                                         " WHERE UPPER(USUARIO) = UPPER(USER) and CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                          {{"CODIGO_EMPRESA", empresa}});
        pode = !q->IsEmpty();
    } else {
        pode = NumeroCampo(p, QStringLiteral("BLOQUEIA_FORMA_EXPEDICAO")) == 0;
    }
    if (Pedidos().ProcessoSimplificadoExpedicaoManual != 0) pode = false;
    if (!pode) AdrockDBRadioGroup2->Enabled(false);
}

// ---------------------------------------------------------------- average and totals

void TF_DigitacaoPedidoDetalheProduto::CalculaMedia()
{
    // Works out the average shown beside the quantity and leaves it in xPeso and in the lbMedia
    // caption. Both are inputs elsewhere: Valor_Total passes xPeso on to the total, and
    // BuscaPrecoProduto reads the caption back as a number. A change of the caption's format
    // therefore affects pricing.
    TQuery& i = Item();
    // What the line shipped.
    xPeso = MediaPeso = 0;
    MediaQuantidade = 0;
    // Read from the database and not from the dataset, so it shows what has been stored for the
    // item. The sums with NVL return 0 for an item that is not stored yet.
    auto exp = Consulta(QStringLiteral("select /*PRG#270*/ NVL(sum(QUANTIDADE_PESO), 0) PESO, NVL(sum(QUANTIDADE_EXPEDIDO), 0) UNIDADES\n"
                                       "  from NORVA_VEN.ITEM_PEDIDO where SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO"),
                        {{"SEQUENCIAL_ITEM_PEDIDO", Variant(NumeroCampo(i, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")))}});
    const double pesoExpedido = NumeroCampo(*exp, QStringLiteral("PESO")), unidadesExpedidas = NumeroCampo(*exp, QStringLiteral("UNIDADES"));
    xPeso = MediaPeso = pesoExpedido;
    const bool porUnidade = TextoCampo(i, QStringLiteral("TIPO_UNIDADE_MEDIDA")) == QStringLiteral("U");
    const bool kg = TextoCampo(i, QStringLiteral("CODIGO_UNIDADE_MEDIDA")) == QStringLiteral("KG");
    // A shipped line shows what it shipped.
    if (NumeroCampo(i, QStringLiteral("EXPEDIDO_ITEM")) == 1 && pesoExpedido != 0 && unidadesExpedidas != 0) {
        if (!porUnidade) {
            lbMediaTitulo->Caption(QStringLiteral("Unidade Média :"));
            MediaQuantidade = int(unidadesExpedidas);
            lbMedia->Caption(FormatFloat(QStringLiteral(",0"), MediaQuantidade));
        } else {
            lbMediaTitulo->Caption(QStringLiteral("Peso Médio :"));
            if (kg) {
                // The real average of what left: 250 kilos in 20 units give 12.500.
                xPeso = pesoExpedido / unidadesExpedidas;
                lbMedia->Caption(FormatFloat(QStringLiteral(",0.000"), xPeso));
            } else {
                lbMedia->Caption(QStringLiteral("0,000"));
            }
        }
        return;
    }
    // Any other line: the product's weight per unit, or its stock's average.
    const double quantidade = NumeroCampo(i, QStringLiteral("QUANTIDADE"));
    const Variant produto(NumeroCampo(i, QStringLiteral("SEQUENCIAL_PRODUTO")));
    auto pl = Consulta(QStringLiteral("select /*PRG#270*/ p.peso_liquido from norva_ven.produto p where p.sequencial_produto = :sequencial_produto"),
                       {{"sequencial_produto", produto}});
    const double pesoLiquido = NumeroCampo(*pl, QStringLiteral("peso_liquido"));
    double peso = pesoLiquido;
    MediaPeso = peso;
    // With reserved stock in use, the average weight comes from the stock package for the
    // warehouse and the server's date. When that returns 0, xPeso falls back to the product's net
    // weight, so a product without stock still has an average.
    if (NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("utiliza_estoque_reservado")) == 1) {
        auto pm = Consulta(QStringLiteral("select /*PRG#270*/ norva_ven.pkg_item_pedido.peso_medio(p.sequencial_produto, :codigo_empresa, "
                                          ":data_emissao, :codigo_almoxarifado) peso from norva_ven.produto p\n"
                                          " where p.sequencial_produto = :sequencial_produto"),
                           {{"codigo_empresa", Variant(NumeroCampo(Pedido(), QStringLiteral("CODIGO_EMPRESA")))},
                            {"data_emissao", Variant(DataServidor())},
                            {"codigo_almoxarifado", Variant(Codigo_Almoxarifado)},
                            {"sequencial_produto", produto}});
        peso = NumeroCampo(*pm, QStringLiteral("peso"));
        if (peso == 0) {
            peso = pesoLiquido;
            MediaPeso = peso * quantidade;
        } else {
            MediaPeso = peso;
        }
    }
    xPeso = peso;
    // By weight the average is in units, otherwise in weight.
    if (!porUnidade) {
        lbMediaTitulo->Caption(QStringLiteral("Unidade Média :"));
        // A line by weight shows the opposite average, the number of units estimated from its
        // quantity and the weight per unit.
        MediaQuantidade = pedido::MediaUnidades(quantidade, xPeso);
        lbMedia->Caption(FormatFloat(QStringLiteral(",0"), MediaQuantidade));
    } else {
        lbMediaTitulo->Caption(QStringLiteral("Peso Médio :"));
        // A line by unit whose unit of measure is not "KG" shows a zero average. BuscaPrecoProduto
        // finds no positive number in it and uses a factor of 1, so the quantity is taken as it
        // is.
        lbMedia->Caption(kg ? FormatFloat(QStringLiteral(",0.000"), xPeso) : QStringLiteral("0,000"));
    }
}

// Recomputes the average first, because the total uses xPeso and the quantity, unit or product may
// have changed since the last time. It puts the line into edit when necessary, so callers need not
// do so. The field exits call it, and so do both saving paths before they store the line.
void TF_DigitacaoPedidoDetalheProduto::Valor_Total()
{
    TQuery& i = Item();
    CalculaMedia();
    if (!Editando()) i.Edit();
    i.FieldByName(QStringLiteral("VALOR_TOTAL"))
        .AsFloat(pedido::ValorTotalLinha(NumeroCampo(i, QStringLiteral("VALOR_UNITARIO")), NumeroCampo(i, QStringLiteral("QUANTIDADE")),
                                         NumeroCampo(i, QStringLiteral("DESCONTO")), TextoCampo(i, QStringLiteral("TIPO_UNIDADE_MEDIDA")),
                                         TextoCampo(i, QStringLiteral("CODIGO_UNIDADE_MEDIDA")), xPeso, Detalhe().ValorEmMoedaEstrangeira()));
}

// Prevents a quantity below what has already shipped. The shipped amount is summed in the measure
// of the line, units or weight, so the two numbers can be compared. With 30 shipped, 25 raises the
// exception and 30 passes. When nothing has shipped there is no limit.
void TF_DigitacaoPedidoDetalheProduto::VerificaExpedicao()
{
    TQuery& i = Item();
    const bool porUnidade = TextoCampo(i, QStringLiteral("TIPO_UNIDADE_MEDIDA")) == QStringLiteral("U") ||
                            TextoCampo(i, QStringLiteral("TIPO_UNIDADE_MEDIDA")) == QStringLiteral("UN");
    auto q = Consulta(QStringLiteral("select /*PRG#270*/ NVL(sum(") +
                          (porUnidade ? QStringLiteral("QUANTIDADE_EXPEDIDO") : QStringLiteral("QUANTIDADE_PESO")) +
                          QStringLiteral("), 0) EXPEDIDO from NORVA_VEN.ITEM_PEDIDO where SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO"),
                      {{"SEQUENCIAL_ITEM_PEDIDO", Variant(NumeroCampo(i, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")))}});
    const double expedido = NumeroCampo(*q, QStringLiteral("EXPEDIDO"));
    if (expedido > 0 && NumeroCampo(i, QStringLiteral("QUANTIDADE")) < expedido)
        throw Exception(QStringLiteral("Este Item está Expedido. Somente quantidades maiores do que a expedida (") +
                        FormatFloat(QStringLiteral("###,###,##0.000"), expedido) + QStringLiteral(") serão aceitas."));
}

// After a message the user returns to a field that can be corrected: the product on a new line,
// the quantity on a stored one, where the product is locked. The cast gives both branches of the
// conditional one common type.
void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem()
{
    pedido::Foca(Inserindo() ? static_cast<TWinControl*>(Codigo_Produto) : DBEdit2);
}

// ---------------------------------------------------------------- product

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoEnter(TObject*)
{
    // Remembers the product before typing. Codigo_ProdutoExit compares with it to tell a new
    // product from one merely passed through, so that defaults are not applied again without a
    // change.
    Old_produto = TextoCampo(Item(), QStringLiteral("CODIGO_PRODUTO"));
    DBEdit3->Enabled(true);
}

// F3 opens the product search. Enter on an empty code is taken as the end of typing and closes
// through the exit button. KeyPreview is switched off before that, so the form no longer receives
// keys ahead of its controls while it closes.
void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == kTeclaF3) {
        B_ProdutoClick(B_Produto);
    } else if (Key == kTeclaEnter && Codigo_Produto->Text().trimmed().isEmpty()) {
        KeyPreview(false);
        B_Sair->Click();
    }
}

// Offers the products that the exit of the field would accept: lines released to the agent,
// products on the line's price table, and the payment condition or returned invoice when they
// apply. If one of those rules changes in the exit checks, it has to change here too.
void TF_DigitacaoPedidoDetalheProduto::B_ProdutoClick(TObject*)
{
    if (!B_Produto->Enabled()) return;
    TQuery& p = Pedido();
    pedido::Foca(Codigo_Produto);
    QString sql = QStringLiteral("select /*PRG#270*/ substr(P.DESCRICAO, 1, 70) \"Descrição\", P.CODIGO_PRODUTO \"Código\"\n"
                                 "  from NORVA_VEN.PRODUTO P, NORVA_VEN.LINHA_REPRESENTANTE L, NORVA_VEN.ITEM_PRECO I\n"
                                 " where L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA and L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                                 "   and I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO and I.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO");
    const bool porCondicao = TextoCampo(p, QStringLiteral("TIPO_PRECO")) == QStringLiteral("CO");
    const bool devolucao = NumeroCampo(p, QStringLiteral("NOTA_DEVOLUCAO")) > 0;
    if (porCondicao) sql += QStringLiteral("\n   and I.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO");
    // An order that re-bills a return offers only the materials of the returned invoice,
    // as leaving the product field accepts only those.
    if (devolucao)
        sql += QStringLiteral("\n   and P.CODIGO_MATERIAL in (select M.CODIGO_MATERIAL from NORVA_MAT.ITEM_ENTRADA E, NORVA_MAT.MATERIAL M\n"
                              "                             where E.SEQUENCIAL_NOTA_ENTRADA = :NOTA_DEVOLUCAO and M.CODIGO_MATERIAL = E.CODIGO_MATERIAL)");
    // A product can have several price rows in the same table. Grouping by description and code
    // shows it once.
    sql += QStringLiteral("\n group by substr(P.DESCRICAO, 1, 70), P.CODIGO_PRODUTO order by 1");
    // The values are handed over by parameter name before Open. The optional ones are bound under
    // the same flags that added their conditions to the text.
    TF_PesquisaGlobal5& pesquisa = pedido::Pesquisa5();
    pesquisa.Vincula(QStringLiteral("CODIGO_REPRESENTANTE"), Variant(NumeroCampo(p, QStringLiteral("CODIGO_REPRESENTANTE"))));
    pesquisa.Vincula(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), Variant(vSequencialTabelaPreco));
    if (porCondicao)
        pesquisa.Vincula(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), Variant(NumeroCampo(p, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))));
    if (devolucao) pesquisa.Vincula(QStringLiteral("NOTA_DEVOLUCAO"), Variant(NumeroCampo(p, QStringLiteral("NOTA_DEVOLUCAO"))));
    const Variant codigo = pesquisa.Open(sql, 2, 1, pedido::opContendo, pgWordSearch);
    if (codigo.IsNullOrEmpty()) return;
    if (!Editando()) Item().Edit();
    Item().FieldByName(QStringLiteral("CODIGO_PRODUTO")).Value(codigo);
    // Called directly because choosing from the list is treated like typing the code and leaving
    // the field. The checks, the defaults, the product key and the price all come from that
    // method.
    Codigo_ProdutoExit(Codigo_Produto);
}

// Decides whether leaving the product fetches a price. Quantity negotiated per item says yes at
// once. A new line says yes unless the user may change prices and the condition does not add to
// them. A stored line says yes when its price is empty and not free, or when its product differs
// from the stored one. Otherwise a typed price is kept.
bool TF_DigitacaoPedidoDetalheProduto::PrecoNoProdutoExit() const
{
    TQuery& i = Item();
    const bool acrescer = NumeroCampo(Pedido(), QStringLiteral("CONDICAO_DESCONTO_ACRESCER")) == 1;
    if (Pedidos().vQtdeNegociadaPorItem) return true;
    if (Inserindo()) return !(AlteraPreco && !acrescer);
    if ((!AlteraPreco || acrescer) && i.FieldByName(QStringLiteral("VALOR_UNITARIO")).IsNull()) return true;
    return TextoCampo(i, QStringLiteral("CODIGO_PRODUTO")) != i.FieldByName(QStringLiteral("CODIGO_PRODUTO")).OldValue().ToString();
}

// The counterpart for a changed quantity. Negotiated quantity and campaign lines are priced again,
// since their price may depend on the amount. A new line is priced here when the auxiliary
// quantity is required and the price is not free. A stored line is priced just to fill an empty
// price, so an agreed one survives a change of quantity.
bool TF_DigitacaoPedidoDetalheProduto::PrecoNaQuantidade() const
{
    TQuery& i = Item();
    const bool livre = AlteraPreco && NumeroCampo(Pedido(), QStringLiteral("CONDICAO_DESCONTO_ACRESCER")) != 1;
    if (Pedidos().vQtdeNegociadaPorItem || NumeroCampo(i, QStringLiteral("ID_CAMPANHA_FIFO")) != 0) return true;
    if (Inserindo()) return Detalhe().vExigeInfQtdeAuxiliar == 1 && !livre;
    return !livre && i.FieldByName(QStringLiteral("VALOR_UNITARIO")).IsNull();
}

// The centre of the dialog, reached by leaving the field, by the product search and by a change of
// price table. Its steps build on one another: the checks may refuse the product, then the product
// line and product key are set, then the price is fetched with them, and commission, stock and
// campaigns follow. An empty code skips the product steps and hides the campaign panel.
void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit(TObject*)
{
    TF_DigitacaoPedidoDetalhe& d = Detalhe();
    TQuery& p = Pedido();
    TQuery& i = Item();
    const QString codigo = Codigo_Produto->Text().trimmed();
    // Closed before anything can fail, so the availability of the previous product is not kept
    // open when the new one is refused. ChaveProdutoExit opens it again for a product that is
    // found.
    Q_Disponibilidade->Close();
    if (!codigo.isEmpty()) {
        New_produto = TextoCampo(i, QStringLiteral("CODIGO_PRODUTO"));
        ExigeProdutoNaTabelaPreco(*this, p, i, codigo);
        // Shipping defaults are meant for a product newly chosen on a new line. Passing through
        // the field again keeps what the user changed since, and an order tied to a return note
        // does not receive them.
        if (Inserindo() && New_produto != Old_produto && p.FieldByName(QStringLiteral("NOTA_DEVOLUCAO")).IsNull())
            PadroesExpedicaoProdutoNovo(*this, i, codigo);
        // A line not released to the order's agent ends the exit here.
        auto linha = LinhaDoAgenteProdutoExit(p, codigo);
        if (linha->IsEmpty()) {
            MessageDlg(QStringLiteral("Este produto pertence a uma linha que não está liberada para o agente.\n"
                                      "Verifique as preferências do cadastro do agente."),
                       mtWarning, mbOK);
            CampoItemProdutoExit(i, "CODIGO_PRODUTO").Clear();
            pedido::Foca(Codigo_Produto);
            return;
        }
        if (codigo != Old_produto) AplicaClassificacaoProdutoExit(*this, i, codigo);
        CampoItemProdutoExit(i, "NOME").Value(BuscaValor(QStringLiteral("NORVA_VEN.Produto"), QStringLiteral("Descricao"), QStringLiteral("Codigo_Produto"),
                                                         QString(), Variant(codigo)));
        ExigeMaterialDesbloqueadoProdutoExit(*this, codigo);
        // The discount is typed only where the agent's line allows one.
        const bool desconto = NumeroCampo(*linha, QStringLiteral("desconto")) != 0;
        // The field stays visible and turns grey when no discount is allowed. Since DBEdit3Exit
        // tests visibility and not whether the field is enabled, this does not change the path
        // taken after the price.
        DBEdit5->Enabled(desconto);
        DBEdit5->Color(desconto ? clWindow : clSilver);
    }
    ReabreConsulta(*Q_Linha, {{"CODIGO_PRODUTO", Variant(codigo)}});
    // The order detail keeps the product line because BuscaPrecoProduto passes it to the price
    // lookup. It must be set before the price is fetched below. When the product has no line, the
    // earlier value remains.
    if (!Q_Linha->IsEmpty()) d.sequencial_linha = int(NumeroCampo(*Q_Linha, QStringLiteral("SEQUENCIAL_LINHA")));
    // Besides returning the unit, this call sets sequencial_produto, which the price, the quota
    // and the campaign search all need. It has to stay ahead of them.
    const QString unidade = codigo.isEmpty() ? QString() : ChaveProdutoExit(*this, i, codigo);
    // The price, when this exit looks it up.
    if (!codigo.isEmpty() && PrecoNoProdutoExit()) {
        // Where the auxiliary quantity is required, a new line takes the product's unit before
        // pricing, because the average used in the lookup depends on the unit of measure.
        if (Inserindo() && d.vExigeInfQtdeAuxiliar == 1) CampoItemProdutoExit(i, "CODIGO_UNIDADE_MEDIDA").AsString(unidade);
        CampoItemProdutoExit(i, "VALOR_UNITARIO").AsFloat(BuscaPrecoProduto());
    }
    Comissao();
    if (!codigo.isEmpty()) Estoque_Vendas(codigo.toDouble());
    // Looks for a suggestion while the field is empty, so a code typed by the user, or already
    // stored on the line, stays.
    if (d.vExigeInfPedidoCompraXML == 1 && !codigo.isEmpty() && TextoCampo(i, QStringLiteral("CODIGO_PRODUTO_CLIENTE")).isEmpty())
        SugereCodigoProdutoClienteProdutoExit(*this, p, i, codigo);
    // Comes after the price, as the campaign is an offer on top of it. If the user picks one,
    // edtI_CamanhaFIFOExit fetches the price again.
    if (codigo.isEmpty()) pnlCampanha->Visible(false);
    else OfereceCampanhas();
    AplicaFormaExpedicao();
    Application->ProcessMessages();
}

// Shows the campaign field when at least one campaign fits the company, the order's issue date,
// its agent, its price table number and the product. With none, the panel is hidden and the line's
// campaign is cleared, so that a campaign chosen for another product does not go on affecting
// price and quota. It reads sequencial_produto, which ChaveProdutoExit must have set.
void TF_DigitacaoPedidoDetalheProduto::OfereceCampanhas()
{
    TQuery& p = Pedido();
    auto q = Consulta(QStringLiteral("select /*PRG#270*/ cf.id_campanha_fifo from norva_ven.campanha_fifo cf\n"
                                     " where cf.codigo_empresa = :codigo_empresa\n"
                                     "   and :data_emissao between cf.data_vigencia_inicial and cf.data_vigencia_final\n"
                                     "   and exists (select 1 from norva_ven.campanha_fifo_representante cr, norva_fin.representante r, norva_ven.entidade e\n"
                                     "                where cr.id_campanha_fifo = cf.id_campanha_fifo and r.codigo_representante = cr.codigo_representante\n"
                                     "                  and e.id_entidade = r.id_entidade and e.codigo_entidade = :codigo_entidade_representante)\n"
                                     "   and exists (select 1 from norva_ven.campanha_fifo_tabela_preco ct, norva_ven.tabela_preco t\n"
                                     "                where ct.id_campanha_fifo = cf.id_campanha_fifo and t.sequencial_tabela_preco = ct.sequencial_tabela_preco\n"
                                     "                  and t.numero_tabela = :numero_tabela)\n"
                                     "   and exists (select 1 from norva_ven.campanha_fifo_item ci\n"
                                     "                where ci.id_campanha_fifo = cf.id_campanha_fifo and ci.sequencial_produto = :sequencial_produto)"),
                      {{"codigo_empresa", Variant(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")))},
                       {"data_emissao", p.FieldByName(QStringLiteral("DATA_EMISSAO")).Value()},
                       {"codigo_entidade_representante", Variant(NumeroCampo(p, QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")))},
                       {"numero_tabela", Variant(TextoCampo(p, QStringLiteral("NUMERO_TABELA")))},
                       {"sequencial_produto", Variant(sequencial_produto)}});
    pnlCampanha->Visible(!q->IsEmpty());
    if (q->IsEmpty()) Item().FieldByName(QStringLiteral("ID_CAMPANHA_FIFO")).Clear();
    else pedido::Foca(edtI_CamanhaFIFO);
}

// A quantity typed in one unit means nothing in the other: 50 units are not 50 kilos. It is
// cleared so that the user types it again.
void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaClick(TObject*)
{
    if (Editando()) Item().FieldByName(QStringLiteral("QUANTIDADE")).Clear();
}

// Position 1 is "B", manual shipping. The auxiliary quantity belongs to that mode: it appears when
// the company requires it and disappears with the other mode. Under the simplified process the
// group also locks itself once manual is chosen.
void TF_DigitacaoPedidoDetalheProduto::AdrockDBRadioGroup2Click(TObject*)
{
    const bool manual = AdrockDBRadioGroup2->ItemIndex() == 1;
    if (manual && Pedidos().ProcessoSimplificadoExpedicaoManual != 0) AdrockDBRadioGroup2->Enabled(false);
    if (manual && Detalhe().vExigeInfQtdeAuxiliar == 1) pnlQuantidadeAuxiliar->Visible(true);
    else if (!manual) pnlQuantidadeAuxiliar->Visible(false);
}

// Brings what depends on the unit type up to date: its description, the quantity's display format,
// and the average, which changes between weight per unit and number of units. Nothing is touched
// while the line is just being viewed.
void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaExit(TObject*)
{
    if (!Editando()) return;
    TQuery& i = Item();
    i.FieldByName(QStringLiteral("DESC_UNIDADE"))
        .AsString(TextoCampo(i, QStringLiteral("TIPO_UNIDADE_MEDIDA")) == QStringLiteral("U") ? QStringLiteral("UNIDADE") : QStringLiteral("QUILOS"));
    if (auto* f = dynamic_cast<TNumericField*>(i.FindField(QStringLiteral("QUANTIDADE")))) f->DisplayFormat(QStringLiteral("###,###,##0.000"));
    CalculaMedia();
    i.FieldByName(QStringLiteral("NOME")).Value(BuscaValor(QStringLiteral("NORVA_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                                                           QStringLiteral("CODIGO_PRODUTO"), QString(),
                                                           Variant(TextoCampo(i, QStringLiteral("CODIGO_PRODUTO")))));
}

// ---------------------------------------------------------------- quantity, price, discount, commission

void TF_DigitacaoPedidoDetalheProduto::DBEdit2Enter(TObject*)
{
    // Sets the unit name from the type chosen by now, which on a new line may differ from the "UN"
    // given when the dialog opened.
    vUnidadeMedida = TextoCampo(Item(), QStringLiteral("TIPO_UNIDADE_MEDIDA")) == QStringLiteral("U") ? QStringLiteral("UN") : QStringLiteral("KG");
    if (Codigo_Produto->Text().trimmed().isEmpty()) pedido::Foca(Codigo_Produto);
    // The starting point for DBEdit2Exit. Without it an unchanged quantity could not be told from
    // a new one.
    Old_quantidade = NumeroCampo(Item(), QStringLiteral("QUANTIDADE"));
}

// Checks the quantity against what has shipped, then stops if nothing changed, so going through
// the field does not replace a price. When the quantity changed, the price comes first and the
// total second, because the total is computed from VALOR_UNITARIO.
void TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit(TObject*)
{
    // The check can raise an exception, so it runs while the form still has an active control and
    // is skipped when there is none.
    if (ActiveControl()) VerificaExpedicao();
    New_quantidade = NumeroCampo(Item(), QStringLiteral("QUANTIDADE"));
    if (!Editando() || New_quantidade == Old_quantidade) return;
    if (PrecoNaQuantidade()) Item().FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(BuscaPrecoProduto());
    Valor_Total();
}

// Ends a new line by pressing the button that saves it and opens the next. It does nothing on a
// stored line or without a product. The product field first takes over the state of its search
// button, so where that button is locked the dialog stays on the present line.
void TF_DigitacaoPedidoDetalheProduto::AvancaProximaLinha()
{
    if (Codigo_Produto->Text().trimmed().isEmpty() || !Inserindo()) return;
    Codigo_Produto->Enabled(B_Produto->Enabled());
    if (Codigo_Produto->Enabled()) B_Novo->Click();
}

// Where the line may end when neither discount nor commission is visible. A price or quantity that
// is zero or negative, or a visible export tab, keeps the user on the line. Otherwise a new line
// is saved and followed by another, and a stored one is just saved.
void TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit(TObject*)
{
    Valor_Total();
    // A visible discount or commission field keeps the user on the line, enabled or not.
    if (DBEdit5->Visible() || DBEdit1->Visible()) return;
    if (NumeroCampo(Item(), QStringLiteral("VALOR_UNITARIO")) <= 0 || NumeroCampo(Item(), QStringLiteral("QUANTIDADE")) <= 0 ||
        tabExportacao->TabVisible())
        return;
    if (Inserindo()) AvancaProximaLinha();
    else B_Grava->Click();
}

// With the commission visible, typing continues there and DBEdit1Exit ends the line. Without it
// the line ends here, provided that it has a price.
void TF_DigitacaoPedidoDetalheProduto::DBEdit5Exit(TObject*)
{
    Valor_Total();
    if (!DBEdit1->Visible() && NumeroCampo(Item(), QStringLiteral("VALOR_UNITARIO")) > 0) AvancaProximaLinha();
}

// Enter in the discount moves on to the next line, as leaving the commission does.
void TF_DigitacaoPedidoDetalheProduto::DBEdit5KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_RETURN) return;
    Valor_Total();
    AvancaProximaLinha();
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit1Exit(TObject*)
{
    Valor_Total();
    AvancaProximaLinha();
}

// ---------------------------------------------------------------- saving and moving on

void TF_DigitacaoPedidoDetalheProduto::B_GravaClick(TObject* Sender)
{
    // Moving the focus first makes the field being typed in run its exit handler, so its value and
    // the total are settled before the line is saved. The test of Gravou comes after it because
    // such a handler can start a save by itself.
    pedido::Foca(Codigo_Produto);
    if (Gravou) return;
    if (Codigo_Produto->Text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Informe os dados antes de gravar !"), mtWarning, mbOK);
        FocaEditAposMensagem();
        Abort();
    }
    // Runs before the total and before Gravou is set, so a refusal here leaves the line open to be
    // corrected and saved again.
    validaQuantidadeExpIndireta(*this);
    Valor_Total();
    // Set before the inherited save, so that a second call arriving in the meantime returns at
    // once and the line is not stored twice. If the save fails, the catch block resets it,
    // refreshes the stock shown and passes the exception on.
    Gravou = true;
    try {
        TF_DetailGrid5::B_GravaClick(Sender);
    } catch (...) {
        if (!Codigo_Produto->Text().trimmed().isEmpty()) Estoque_Vendas(Codigo_Produto->Text().trimmed().toDouble());
        Gravou = false;
        throw;
    }
}

// Saves the present line and prepares the next one. Without a product there is nothing to save, so
// the focus just goes to the code. The total and the campaign panel are settled before the save is
// tried.
void TF_DigitacaoPedidoDetalheProduto::B_NovoClick(TObject* Sender)
{
    if (Codigo_Produto->Text().trimmed().isEmpty()) {
        pedido::Foca(Codigo_Produto);
        return;
    }
    Codigo_Produto->Enabled(true);
    Valor_Total();
    if (NumeroCampo(Item(), QStringLiteral("ID_CAMPANHA_FIFO")) <= 0) pnlCampanha->Visible(false);
    try {
        validaQuantidadeExpIndireta(*this);
        // Runs the pending exit of the field before saving. The button may have been pressed from
        // code or from a menu while a value was still being typed.
        ExecutaOnExit();
        Grava();
    } catch (...) {
        // The check that refused has shown its message; the line stays to be corrected.
        if (!Codigo_Produto->Text().trimmed().isEmpty()) Estoque_Vendas(Codigo_Produto->Text().trimmed().toDouble());
        Gravou = false;
        return;
    }
    // Reached after a successful save. Novo() starts the next line, and calling OnShow prepares
    // the dialog for it as on a first opening: price table, locks, panels and tabs. FormShow also
    // puts Gravou back to false, so the new line can be saved.
    Novo();
    Gravou = true;
    if (OnShow) OnShow(Sender);
}

// Leaving by this button discards what was not saved. Cancel() drops the record being edited, and
// CancelUpdates() then drops changes already posted to the local cache but not yet applied. The
// table is tested after the inherited call, as there may be none.
void TF_DigitacaoPedidoDetalheProduto::B_SairClick(TObject* Sender)
{
    TF_DetailGrid5::B_SairClick(Sender);
    if (MainTable) {
        if (Editando()) MainTable->Cancel();
        MainTable->CancelUpdates();
    }
}

void TF_DigitacaoPedidoDetalheProduto::FormClose(TObject* Sender, TCloseAction& Action)
{
    // An indirect export whose notes do not match the line keeps the dialog open.
    try {
        // Just the silent EAbort is turned into a refusal to close. Any other exception goes up to
        // the caller.
        validaQuantidadeExpIndireta(*this);
    } catch (const EAbort&) {
        Action = caNone;
        return;
    }
    // The inherited close may refuse as well. In that case nothing below runs, so the detail form
    // is not refreshed while this dialog stays open.
    TF_DetailGrid5::FormClose(Sender, Action);
    if (Action == caNone) return;
    if (auto* f = dynamic_cast<TNumericField*>(Item().FindField(QStringLiteral("QUANTIDADE")))) f->DisplayFormat(QStringLiteral("###,###,##0.000"));
    TF_DigitacaoPedidoDetalhe& d = Detalhe();
    d.inseriu = true;
    // Returns the focus to the first control of the detail form that can take it, in this order. A
    // form that is not visible is left alone.
    for (TWinControl* c : std::initializer_list<TWinControl*>{d.DBEdit1, d.dbEquipeVenda, d.Panel_AgenteCliente, d.PageControl1})
        if (c && c->CanFocus() && d.Widget() && d.Widget()->isVisible()) {
            pedido::Foca(c);
            break;
        }
    // Closing and reopening brings the order's lines back from the database, with totals and
    // descriptions as stored. It is skipped while a line is still being edited, because closing
    // the dataset would lose that edit.
    if (!Editando()) {
        Item().Close();
        Item().ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO")));
        Item().Open();
    }
}

// ---------------------------------------------------------------- pricing

double TF_DigitacaoPedidoDetalheProduto::ArredondaValor(int casas, double valor)
{
    return TF_DigitacaoPedidoDetalhe::arredondaValor(casas, valor);
}

// Returns the table price for the line as it stands and leaves it to the caller to write
// VALOR_UNITARIO. It needs sequencial_produto, the detail's sequencial_linha and
// vSequencialTabelaPreco to be set already. Quantity and campaign also enter the lookup, which is
// why their exit handlers call it again.
double TF_DigitacaoPedidoDetalheProduto::BuscaPrecoProduto()
{
    TF_DigitacaoPedidoDetalhe& d = Detalhe();
    TF_DigitacaoPedido& b = Pedidos();
    TQuery& p = Pedido();
    TQuery& i = Item();
    // The average factor.
    lb_descricao_preco->Caption(QString());
    double fator = 0;
    // The average is read back from the label. An empty, unreadable or non-positive caption causes
    // one recalculation before giving up.
    if (!TryStrToFloat(lbMedia->Caption(), fator) || fator <= 0) {
        CalculaMedia();
        if (!TryStrToFloat(lbMedia->Caption(), fator)) fator = 0;
    }
    // Without a usable average the quantity counts as it is. A caption with a thousands separator
    // is treated in the same way, since its text is not a plain number.
    if (fator <= 0 || lbMedia->Caption().contains(DefaultFormatSettings().ThousandSeparator)) fator = 1;
    // The band's values.
    double peso, prevista;
    // Two ways of finding the price band. With the negotiated mix the weight is not used, and the
    // larger of the item total and the order's forecast counts: 300 and 500 give 500. Otherwise
    // the line's own weight counts: 20 units at an average of 12.5 give 250, while a line already
    // typed by weight as 180 stays 180.
    if (b.vExibirQtdeNegociadaMixProduto) {
        peso = 0;
        prevista = std::max(NumeroCampo(i, QStringLiteral("TOTAL_QUANTIDADE_ITEM")), NumeroCampo(p, QStringLiteral("QUANTIDADE_PREVISTA")));
    } else {
        const double quantidade = NumeroCampo(i, QStringLiteral("QUANTIDADE"));
        peso = TextoCampo(i, QStringLiteral("TIPO_UNIDADE_MEDIDA")) != QStringLiteral("P") ? quantidade * fator : quantidade;
        prevista = 0;
    }
    // The table price for the line's product, customer, condition, line and region.
    d.consultaPrecoTabela(vSequencialTabelaPreco, sequencial_produto, NumeroCampo(*b.Q_Empresa, QStringLiteral("CODIGO_EMPRESA")),
                         NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")), NumeroCampo(p, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")),
                         d.sequencial_linha, NumeroCampo(p, QStringLiteral("SEQUENCIAL_REGIAO_VENDA")),
                         NumeroCampo(p, QStringLiteral("CODIGO_REPRESENTANTE")), NumeroCampo(p, QStringLiteral("ID_ESPECIE_COBRANCA")),
                         NumeroCampo(p, QStringLiteral("ID_SECAO_COMERCIAL")), peso, prevista,
                         NumeroCampo(i, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")), NumeroCampo(i, QStringLiteral("ID_CAMPANHA_FIFO")),
                         p.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
    // consultaPrecoTabela leaves its answer in the detail's Q_PPL_TABELA_PRECO, so the band must
    // be read before anything else runs that query again. The table price is kept in
    // v_preco_tabela, the caption explains the choice, and the chosen price is returned.
    const pedido::PrecoDaFaixa preco = pedido::EscolhePrecoFaixa(pedido::FaixaPreco::Da(*d.Q_PPL_TABELA_PRECO));
    v_preco_tabela = preco.precoTabela;
    lb_descricao_preco->Caption(preco.legenda);
    return preco.preco;
}

// Permission is the default. A table without a type, a type that leaves the setting null and a
// table that is not found all allow the price to be changed. It is refused when the type has a
// value other than 1.
bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarPreco(double tabela)
{
    auto q = Consulta(QStringLiteral("select /*PRG#270*/ nvl(tp.permitir_alterar_preco,1) permitir_alterar_preco\n"
                                     "  from norva_ven.tabela_preco t, norva_ven.tipo_tabela tp\n"
                                     " where t.sequencial_tabela_preco = :sequencial_tabela_preco\n"
                                     "   and tp.Id_Tipo_Tabela(+) = t.Id_Tipo_Tabela"),
                      {{"sequencial_tabela_preco", Variant(tabela)}});
    return q->IsEmpty() || NumeroCampo(*q, QStringLiteral("permitir_alterar_preco")) == 1;
}

// Runs after another table is chosen and checks it in three steps: it suits the order's payment
// condition, it is not blocked, and the customer or agent may use it. Problems are reported
// through Recusa; the return value is true whenever the end is reached, so it carries no further
// detail.
bool TF_DigitacaoPedidoDetalheProduto::validaTabelaPrecoItem()
{
    TF_DigitacaoPedidoDetalhe& d = Detalhe();
    TQuery& p = Pedido();
    // Takes the table the list stands on. When the list is not in use, the order's own table is
    // checked instead.
    const QString numero = Q_TabelaPreco->Active() && !Q_TabelaPreco->IsEmpty() ? TextoCampo(*Q_TabelaPreco, QStringLiteral("NUMERO_TABELA"))
                                                                               : TextoCampo(p, QStringLiteral("NUMERO_TABELA"));
    // The order's condition suits the table.
    if (!d.TabelaValidaParaCondicao(numero, NumeroCampo(p, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))))
        Recusa(QStringLiteral("Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada neste Item !"),
               mtWarning);
    // Not blocked.
    auto bloqueio = Consulta(QStringLiteral("select /*PRG#270*/ o.situacao from norva_ven.ocorrencia_tabela_preco o, norva_ven.tabela_preco t\n"
                                            " where t.numero_tabela = :numero_tabela and o.sequencial_tabela_preco = t.sequencial_tabela_preco\n"
                                            "   and o.data = (select max(o2.data) from norva_ven.ocorrencia_tabela_preco o2\n"
                                            "                  where o2.sequencial_tabela_preco = t.sequencial_tabela_preco)"),
                             {{"numero_tabela", Variant(numero)}});
    if (TextoCampo(*bloqueio, QStringLiteral("situacao")) == QStringLiteral("B"))
        Recusa(QStringLiteral("Não é possível realizar esta operação com uma Tabela Bloqueada!"), mtWarning);
    // The client's or the agent's.
    const bool descentralizada = NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("tabela_preco_descentralizada")) == 1;
    const QString empresa = descentralizada ? QStringLiteral(" and t.codigo_empresa = :codigo_empresa") : QString();
    TQuery q(kDataBase);
    // The customer's own tables take precedence over the agent's. If a customer has table 12
    // registered and the agent has table 20, table 12 is accepted and 20 is not. For a customer
    // with no table at all, the agent's 20 is accepted.
    q.SQL.Text(QStringLiteral("select /*PRG#270*/ count(1) QTD from norva_ven.tabela_preco t\n"
                              " where t.numero_tabela = :numero_tabela") + empresa +
               QStringLiteral("\n   and ((exists (select 1 from norva_ven.tabela_preco_representante r\n"
                              "                  where r.sequencial_tabela_preco = t.sequencial_tabela_preco and r.codigo_representante = :codigo_representante)\n"
                              "         and not exists (select 1 from norva_fin.cliente_tabela_preco c where c.codigo_cliente = :codigo_cliente))\n"
                              "     or exists (select 1 from norva_fin.cliente_tabela_preco c\n"
                              "                 where c.sequencial_tabela_preco = t.sequencial_tabela_preco and c.codigo_cliente = :codigo_cliente))"));
    q.ParamByName(QStringLiteral("numero_tabela")).AsString(numero);
    q.ParamByName(QStringLiteral("codigo_representante")).AsFloat(NumeroCampo(p, QStringLiteral("CODIGO_REPRESENTANTE")));
    q.ParamByName(QStringLiteral("codigo_cliente")).AsFloat(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")));
    if (descentralizada) q.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")));
    q.Open();
    if (NumeroCampo(q, QStringLiteral("QTD")) <= 0)
        Recusa(QStringLiteral("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"), mtWarning);
    return true;
}

// True when the campaign on the line belongs to the order's company, covers the order's issue date
// and includes the product. The date is that of the order and not today's, so an older order can
// still use the campaign that was valid when it was issued.
bool TF_DigitacaoPedidoDetalheProduto::CampanhaVigente(const QString& codigoProduto)
{
    TQuery& p = Pedido();
    auto q = Consulta(QStringLiteral("select /*PRG#270*/ 1 from norva_ven.campanha_fifo cf\n"
                                     " where cf.id_campanha_fifo = :id_campanha_fifo and cf.codigo_empresa = :codigo_empresa\n"
                                     "   and :data_emissao between cf.data_vigencia_inicial and cf.data_vigencia_final\n"
                                     "   and exists (select 1 from norva_ven.campanha_fifo_item ci, norva_ven.produto pr\n"
                                     "                where ci.id_campanha_fifo = cf.id_campanha_fifo and pr.sequencial_produto = ci.sequencial_produto\n"
                                     "                  and pr.codigo_produto = :codigo_produto)"),
                      {{"id_campanha_fifo", Variant(NumeroCampo(Item(), QStringLiteral("ID_CAMPANHA_FIFO")))},
                       {"codigo_empresa", Variant(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")))},
                       {"data_emissao", p.FieldByName(QStringLiteral("DATA_EMISSAO")).Value()},
                       {"codigo_produto", Variant(codigoProduto)}});
    return !q->IsEmpty();
}

// Without a campaign, the description is cleared and the quota is read again without it. With one,
// the campaign must exist and be valid for the product and the order's date. Its description,
// price and quota are then brought in, and both lookups read ID_CAMPANHA_FIFO from the line.
void TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOExit(TObject*)
{
    TQuery& i = Item();
    const double campanha = NumeroCampo(i, QStringLiteral("ID_CAMPANHA_FIFO"));
    if (campanha == 0) {
        i.FieldByName(QStringLiteral("DESCRICAO_CAMPANHA")).Clear();
        if (sequencial_produto > 0) AbreDisponibilidade();
        return;
    }
    const Variant descricao = BuscaValor(QStringLiteral("NORVA_VEN.CAMPANHA_FIFO"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_CAMPANHA_FIFO"),
                                         QString(), Variant(campanha));
    if (descricao.IsNull()) {
        // The refusal depends on the field being able to take the focus. When it cannot, for
        // example while its panel is hidden, the method ends without a message or a new price.
        if (edtI_CamanhaFIFO->CanFocus()) {
            i.FieldByName(QStringLiteral("DESCRICAO_CAMPANHA")).Clear();
            Recusa(QStringLiteral("Não foi localizado Campanha. Por favor verifique."), mtWarning, edtI_CamanhaFIFO);
        }
        return;
    }
    if (!CampanhaVigente(TextoCampo(i, QStringLiteral("CODIGO_PRODUTO")))) {
        pedido::Foca(edtI_CamanhaFIFO);
        Recusa(QStringLiteral("Data de vigência da campanha ") + FloatToStr(campanha) +
                   QStringLiteral(" está fora da data de emissão deste pedido!"),
               mtWarning);
    }
    i.FieldByName(QStringLiteral("DESCRICAO_CAMPANHA")).Value(descricao);
    i.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(BuscaPrecoProduto());
    if (sequencial_produto > 0) AbreDisponibilidade();
}

// Another price table chosen in the list: the line's product is cleared; true when the
// table changed.
bool TF_DigitacaoPedidoDetalheProduto::TrocaTabelaPreco()
{
    if (!Q_TabelaPreco->Active() || Q_TabelaPreco->IsEmpty()) return false;
    const double escolhida = NumeroCampo(*Q_TabelaPreco, QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    // Choosing the same table again changes nothing. Since the member is updated right below, the
    // list's close event followed by its exit event acts on a change once: the second call finds
    // both values equal.
    if (escolhida == vSequencialTabelaPreco) return false;
    vSequencialTabelaPreco = escolhida;
    // The product was accepted for the previous table and may have no price in the new one, so it
    // has to be entered and checked again.
    Item().FieldByName(QStringLiteral("CODIGO_PRODUTO")).Clear();
    Item().FieldByName(QStringLiteral("NOME")).Clear();
    return true;
}

// The product exit runs with the code already cleared, so it closes the quota query and hides the
// campaign panel instead of fetching a price. The new table is checked after that.
void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoCloseUp(TObject*)
{
    if (!TrocaTabelaPreco()) return;
    Codigo_ProdutoExit(Codigo_Produto);
    validaTabelaPrecoItem();
}

// ---------------------------------------------------------------- commission, stock, billing criterion

void TF_DigitacaoPedidoDetalheProduto::Comissao()
{
    // Brings the agent's commission for the product into the line and shows its fields. It leaves
    // early unless the company lets commissions be changed per item and the user may see them. The
    // user's flags were loaded by FormShow, so that has to have run.
    TQuery& p = Pedido();
    TQuery& i = Item();
    ReabreConsulta(*Q_Comissao, {{"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO")))}});
    if (NumeroCampo(*Q_Comissao, QStringLiteral("ALTERA_COMISSAO_ITEM_PEDIDO")) != 1 ||
        NumeroCampo(*Q_Parametro_Funcionario, QStringLiteral("PERMITE_VISUALIZAR_COMISSAO")) != 1)
        return;
    // The agent's commission on the product.
    auto c = Consulta(QStringLiteral("select /*PRG#270*/ norva_ven.pkg_pedido.comissao(:sequencial_pedido,p.sequencial_produto, "
                                     ":sequencial_tabela_preco) Comissao from norva_ven.produto p where p.codigo_produto = :codigo_produto"),
                      {{"sequencial_pedido", Variant(NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO")))},
                       {"sequencial_tabela_preco", Variant(NumeroCampo(i, QStringLiteral("SEQUENCIAL_TABELA_PRECO")))},
                       {"codigo_produto", Variant(TextoCampo(i, QStringLiteral("CODIGO_PRODUTO")))}});
    // A product that returns no row is treated like one whose commission is null, so the refusal
    // below covers both.
    const Variant comissao = c->IsEmpty() ? Variant(Null) : c->FieldByName(QStringLiteral("Comissao")).Value();
    // A missing commission is refused when all three conditions hold: commission is not taken from
    // the order, the agent has a commission type, and its composition is not "R". In the other
    // cases an empty commission is allowed.
    if (comissao.IsNullOrEmpty() && NumeroCampo(*Q_Comissao, QStringLiteral("UTILIZA_COMISSAO_PEDIDO")) == 0 &&
        !Q_Comissao->FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).IsNull() &&
        TextoCampo(*Q_Comissao, QStringLiteral("COMPOSICAO")) != QStringLiteral("R"))
        Recusa(QStringLiteral("Verifique a configuração do Tipo de Comissão do Agente: !"), mtWarning);
    // A new line, or one without a commission, takes the agent's.
    if (!Editando()) i.Edit();
    if (Inserindo() || i.FieldByName(QStringLiteral("COMISSAO")).IsNull()) i.FieldByName(QStringLiteral("COMISSAO")).Value(comissao);
    // Keeps the agent's value even when a stored line retains a different one. It is the reference
    // from which ValidaPermissaoUsuario judges a change.
    OldComissao = NumeroOuZero(comissao);
    MostraComissao(true);
}

// Compares a typed commission with the agent's, by the user's mode. With 3 as reference, mode 0
// refuses 2.5 and mode 1 refuses 3.5; an equal value passes, and other modes accept both. A user
// who may not see commissions is not checked.
bool TF_DigitacaoPedidoDetalheProduto::ValidaPermissaoUsuario(double comissao)
{
    if (NumeroCampo(*Q_Parametro_Funcionario, QStringLiteral("PERMITE_VISUALIZAR_COMISSAO")) != 1) return true;
    const int modo = int(NumeroCampo(*Q_Parametro_Funcionario, QStringLiteral("MODO_ALTERACAO_COMISSAO")));
    if (modo == 0 && comissao < OldComissao) {
        MessageDlg(QStringLiteral("Usuário não possui permissão para reduzir o percentual de comissão!"), mtInformation, mbOK);
        return false;
    }
    if (modo == 1 && comissao > OldComissao) {
        MessageDlg(QStringLiteral("Usuário não possui permissão para aumentar o percentual de comissão!"), mtInformation, mbOK);
        return false;
    }
    return true;
}

// Does nothing while the commercial stock panel is hidden, so callers may call it without testing
// and no query runs for figures nobody sees. It reads the warehouse set by FormShow and chooses
// the statement by the configured stock version.
void TF_DigitacaoPedidoDetalheProduto::Estoque_Vendas(double codigoProduto)
{
    if (!pnlEstoqueComercial->Visible()) return;
    TQuery& p = Pedido();
    // The code arrives as a number and is turned back into text for the queries, so 1045 becomes
    // "1045". Product codes are therefore expected to be plain numbers.
    const QString produto = FloatToStr(codigoProduto);
    const Variant material = BuscaValor(QStringLiteral("NORVA_VEN.PRODUTO"), QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("CODIGO_PRODUTO"),
                                        QString(), Variant(produto));
    if (NumeroOuZero(LeConfiguracao(QStringLiteral("VERSAO_ESTOQUE_COMERCIAL"))) == 2) {
        // The balance is wanted for the day the goods leave. The shipping date comes first, then
        // the delivery date, then the server's date. For the last one, floor removes the time of
        // day, so 45000.73 becomes 45000, the start of that day.
        Variant embarque = p.FieldByName(QStringLiteral("DATA_EMBARQUE")).Value();
        if (embarque.IsNullOrEmpty()) embarque = p.FieldByName(QStringLiteral("DATA_ENTREGA")).Value();
        if (embarque.IsNullOrEmpty()) embarque = Variant(TDateTime(std::floor(DataServidor().value)));
        ReabreConsulta(*Q_Estoque_venda, QString::fromUtf8(kEstoqueComercialDisponivel),
                       {{"CODIGO_ALMOXARIFADO", Variant(FloatToStr(Codigo_Almoxarifado))}, {"CODIGO_MATERIAL", material},
                        {"CODIGO_PRODUTO", Variant(produto)}, {"DATA_EMBARQUE", embarque}});
    } else {
        ReabreConsulta(*Q_Estoque_venda, QString::fromUtf8(kEstoqueComercialProducao),
                       {{"CODIGO_EMPRESA", Variant(FloatToStr(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA"))))},
                        {"CODIGO_ALMOXARIFADO", Variant(FloatToStr(Codigo_Almoxarifado))}, {"CODIGO_MATERIAL", material},
                        {"CODIGO_PRODUTO", Variant(produto)}});
    }
    // Both statements give these two names, so the labels are filled in one place. They are
    // refreshed at each call because they are plain captions and do not follow the query by
    // themselves.
    lbEstoqueCaixa->Caption(FormatFloat(QStringLiteral(",0.000"), NumeroCampo(*Q_Estoque_venda, QStringLiteral("DISPONIVEL_CAIXA"))));
    lbEstoquePeso->Caption(FormatFloat(QStringLiteral(",0.000"), NumeroCampo(*Q_Estoque_venda, QStringLiteral("DISPONIVEL_PESO"))));
}

// The billing total is a plain product of the billing quantity and price, separate from the line's
// own total: 12 at 3.50 give 42. The line is put into edit first when it is not in that state.
void TF_DigitacaoPedidoDetalheProduto::CalculaValorFaturamento()
{
    TQuery& i = Item();
    if (!Editando()) i.Edit();
    i.FieldByName(QStringLiteral("VALOR_TOTAL_FATURAMENTO"))
        .AsFloat(NumeroCampo(i, QStringLiteral("QUANTIDADE_FATURAMENTO")) * NumeroCampo(i, QStringLiteral("VALOR_UNITARIO_FATURAMENTO")));
}

// ---------------------------------------------------------------- lookups, stock by quota, the other tabs

namespace {
// F3 in a field presses its lookup button while the button is enabled.
void TeclaPesquisaProduto(Word Key, TSpeedButton* botao)
{
    if (Key == kTeclaF3 && botao->Enabled()) botao->Click();
}
} // namespace

// Lists the valid campaigns of the company that include the product, newest first. A choice goes
// through AplicaEscolha to edtI_CamanhaFIFOExit, which checks it and updates price and quota as if
// the number had been typed.
void TF_DigitacaoPedidoDetalheProduto::B_CampanhaClick(TObject*)
{
    TQuery& p = Pedido();
    pedido::Foca(edtI_CamanhaFIFO);
    TF_PesquisaGlobal5& pesquisa = pedido::Pesquisa5();
    // The title belongs to a search form used by other lookups too. It is put back after a normal
    // return and also when the search raises an exception, so that the next search does not appear
    // under the campaign title.
    pesquisa.Caption(QStringLiteral("Pesquisa Campanha FIFO"));
    pesquisa.Vincula(QStringLiteral("CODIGO_PRODUTO"), Variant(TextoCampo(Item(), QStringLiteral("CODIGO_PRODUTO"))));
    pesquisa.Vincula(QStringLiteral("DATA_EMISSAO"), p.FieldByName(QStringLiteral("DATA_EMISSAO")).Value());
    pesquisa.Vincula(QStringLiteral("CODIGO_EMPRESA"), Variant(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA"))));
    Variant escolha;
    try {
        escolha = pesquisa.Open(QStringLiteral("select /*PRG#270*/ cf.id_campanha_fifo \"Código\", cf.descricao \"Descrição\",\n"
                                               "       cf.data_vigencia_inicial \"Vigência Inicial\", cf.data_vigencia_final \"Vigência Final\"\n"
                                               "  from norva_ven.campanha_fifo cf\n"
                                               " where cf.codigo_empresa = :CODIGO_EMPRESA\n"
                                               "   and :DATA_EMISSAO between cf.data_vigencia_inicial and cf.data_vigencia_final\n"
                                               "   and exists (select 1 from norva_ven.campanha_fifo_item ci, norva_ven.produto pr\n"
                                               "                where ci.id_campanha_fifo = cf.id_campanha_fifo and pr.sequencial_produto = ci.sequencial_produto\n"
                                               "                  and pr.codigo_produto = :CODIGO_PRODUTO)\n"
                                               " order by cf.data_vigencia_inicial desc"),
                                1, 2, pedido::opContendo, pgWordSearch);
    } catch (...) {
        pesquisa.Caption(QStringLiteral("Pesquisa"));
        throw;
    }
    pesquisa.Caption(QStringLiteral("Pesquisa"));
    AplicaEscolha(escolha, "ID_CAMPANHA_FIFO", &TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOExit, edtI_CamanhaFIFO);
}

void TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == kTeclaF3) B_Campanha->Click();
}

// Covers a table changed without closing the list, for instance with the keyboard. After a close
// that was already handled, TrocaTabelaPreco returns false and nothing is repeated.
void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoExit(TObject*)
{
    if (TrocaTabelaPreco()) validaTabelaPrecoItem();
}

// The product comes from the sequencial_produto member, while the campaign is read from the line
// and the rest from the order. After a change of campaign it has to be called again, since the
// quota is asked for that campaign. The labels are filled by the query's AfterOpen handler.
void TF_DigitacaoPedidoDetalheProduto::AbreDisponibilidade()
{
    TQuery& p = Pedido();
    ReabreConsulta(*Q_Disponibilidade, {{"p_codigo_empresa", Variant(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")))},
                                        {"p_sequencial_produto", Variant(sequencial_produto)},
                                        {"p_sequencial_regiao_venda", Variant(NumeroCampo(p, QStringLiteral("SEQUENCIAL_REGIAO_VENDA")))},
                                        {"p_sequencial_setor_venda", Variant(NumeroCampo(p, QStringLiteral("SEQUENCIAL_SETOR_VENDA")))},
                                        {"p_data", p.FieldByName(QStringLiteral("DATA_EMISSAO")).Value()},
                                        {"p_id_campanha_fifo", Variant(NumeroCampo(Item(), QStringLiteral("ID_CAMPANHA_FIFO")))}});
}

void TF_DigitacaoPedidoDetalheProduto::btnAtualizaEstoqueClick(TObject*)
{
    Estoque_Vendas(TextoCampo(Item(), QStringLiteral("CODIGO_PRODUTO")).toDouble());
}

void TF_DigitacaoPedidoDetalheProduto::SpeedButton1Click(TObject*) { AbreDisponibilidade(); }

// The format is set at each opening because the fields belong to the result just opened. FindField
// and the cast skip a column that is absent or not numeric.
void TF_DigitacaoPedidoDetalheProduto::Q_Estoque_vendaAfterOpen(TDataSet* q)
{
    for (const char* c : {"DISPONIVEL_CAIXA", "DISPONIVEL_PESO"})
        if (auto* f = dynamic_cast<TNumericField*>(q->FindField(QString::fromLatin1(c)))) f->DisplayFormat(QStringLiteral(",0.000"));
}

// Besides the formats, writes both labels, so any opening of the query refreshes the quota on
// screen and callers need not do it.
void TF_DigitacaoPedidoDetalheProduto::Q_DisponibilidadeAfterOpen(TDataSet* q)
{
    for (const char* c : {"DISPONIVEL", "DISPONIVEL_PESO"})
        if (auto* f = dynamic_cast<TNumericField*>(q->FindField(QString::fromLatin1(c)))) f->DisplayFormat(QStringLiteral(",0.000"));
    lbCotaDisponivel->Caption(FormatFloat(QStringLiteral(",0.000"), NumeroCampo(*q, QStringLiteral("DISPONIVEL"))));
    lbCotaPeso->Caption(FormatFloat(QStringLiteral(",0.000"), NumeroCampo(*q, QStringLiteral("DISPONIVEL_PESO"))));
}

// Offers the sales orders that contain the line's product. The button is tested because the click
// handler may be reached while the button is locked, as on a shipped line.
void TF_DigitacaoPedidoDetalheProduto::b_OrdemVendaClick(TObject*)
{
    if (!b_OrdemVenda->Enabled()) return;
    const Variant escolha = pedido::PesquisaDetalhe(
        QStringLiteral("select /*PRG#270*/ o.id_ordem_venda \"Código\", o.descricao \"Descrição\" from norva_ven.ordem_venda o\n"
                       " where exists (select 1 from norva_ven.ordem_venda_item i where i.id_ordem_venda = o.id_ordem_venda\n"
                       "                  and i.sequencial_produto = :SEQUENCIAL_PRODUTO)"),
        1, pedido::opContendo, 2, {{"SEQUENCIAL_PRODUTO", Variant(sequencial_produto)}});
    AplicaEscolha(escolha, "ID_ORDEM_VENDA", &TF_DigitacaoPedidoDetalheProduto::DBEdit9Exit, DBEdit9);
}

// Finds the description for the typed number. An unknown number gives no description and no
// message here. Nothing is written while the line is just being viewed.
void TF_DigitacaoPedidoDetalheProduto::DBEdit9Exit(TObject*)
{
    if (!Editando()) return;
    Item().FieldByName(QStringLiteral("DESC_ORDEM_VENDA"))
        .Value(BuscaValor(QStringLiteral("NORVA_VEN.ORDEM_VENDA"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_ORDEM_VENDA"), QString(),
                          Item().FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value()));
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit9KeyDown(TObject*, Word& Key, TShiftState) { TeclaPesquisaProduto(Key, b_OrdemVenda); }

void TF_DigitacaoPedidoDetalheProduto::DBCheckBox2Click(TObject*)
{
    // A shipped line keeps its sales order.
    if (NumeroCampo(Item(), QStringLiteral("EXPEDIDO")) != 0) return;
    // The box and a sales order exclude each other. Checking it locks the order's field and button
    // and clears what was chosen, so the line is not saved with both; unchecking opens them again
    // but does not bring the old order back.
    const bool desativa = DBCheckBox2->Checked();
    DBEdit9->Enabled(!desativa);
    DBEdit9->Color(desativa ? clMenu : clWindow);
    dbtDescOrdemVenda->Enabled(!desativa);
    b_OrdemVenda->Enabled(!desativa);
    if (desativa && Editando()) {
        Item().FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Clear();
        Item().FieldByName(QStringLiteral("DESC_ORDEM_VENDA")).Clear();
    }
}

// The common end of the lookups. A cancelled search brings an empty value and leaves the line
// untouched. A choice is written to its column, and then the field's own exit handler is called
// through the member pointer, so that a picked value gets the same check and description as a
// typed one.
void TF_DigitacaoPedidoDetalheProduto::AplicaEscolha(const Variant& escolha, const char* coluna,
                                                     void (TF_DigitacaoPedidoDetalheProduto::*saida)(TObject*), TObject* campo)
{
    if (escolha.IsNullOrEmpty()) return;
    if (!Editando()) Item().Edit();
    Item().FieldByName(QString::fromLatin1(coluna)).Value(escolha);
    (this->*saida)(campo);
}

// Offers active destinations; a null ATIVO counts as active. The exit handler applies the same
// filter, so whatever can be picked here is also accepted there.
void TF_DigitacaoPedidoDetalheProduto::btnDestinoAbateClick(TObject*)
{
    if (!btnDestinoAbate->Enabled()) return;
    const Variant escolha = pedido::PesquisaDetalhe(
        QStringLiteral("select /*PRG#270*/ d.id_destino_abate \"Código\", d.descricao \"Descrição\", d.sigla \"Sigla\"\n"
                       "  from NORVA_PEC.destino_abate d where NVL(d.ATIVO,1) = 1"),
        1, pedido::opContendo, 2);
    AplicaEscolha(escolha, "ID_DESTINO_ABATE", &TF_DigitacaoPedidoDetalheProduto::dbedtDestinoAbateExit, dbedtDestinoAbate);
}

// An empty destination is allowed and just loses its description. Otherwise the description is
// sought among active destinations. When none is found, both fields are cleared before the
// refusal, so an inactive or unknown number does not stay on the line.
void TF_DigitacaoPedidoDetalheProduto::dbedtDestinoAbateExit(TObject*)
{
    TQuery& i = Item();
    if (i.FieldByName(QStringLiteral("ID_DESTINO_ABATE")).IsNull()) {
        if (Editando()) i.FieldByName(QStringLiteral("DESCRICAO_DESTINO_ABATE")).Clear();
        return;
    }
    const Variant descricao = BuscaValor(QStringLiteral("norva_pec.destino_abate"), QStringLiteral("descricao"), QStringLiteral("id_destino_abate"),
                                         QStringLiteral("NVL(ATIVO,1) = 1 "), i.FieldByName(QStringLiteral("ID_DESTINO_ABATE")).Value());
    if (!Editando()) i.Edit();
    if (descricao.IsNull()) {
        i.FieldByName(QStringLiteral("ID_DESTINO_ABATE")).Clear();
        i.FieldByName(QStringLiteral("DESCRICAO_DESTINO_ABATE")).Clear();
        Recusa(QStringLiteral("Destino Abate não cadastrado ou inativo!"), mtWarning);
    }
    i.FieldByName(QStringLiteral("DESCRICAO_DESTINO_ABATE")).Value(descricao);
}

void TF_DigitacaoPedidoDetalheProduto::dbedtDestinoAbateKeyDown(TObject*, Word& Key, TShiftState) { TeclaPesquisaProduto(Key, btnDestinoAbate); }

// The billing product is chosen from all products, without the limits of agent and price table
// that apply to the product being sold.
void TF_DigitacaoPedidoDetalheProduto::b_DescFaturamentoClick(TObject*)
{
    const Variant escolha = pedido::PesquisaDetalhe(
        QStringLiteral("select /*PRG#270*/ p.descricao \"Descrição\", p.codigo_produto \"Cod. Produto\" from norva_ven.produto p order by 1"), 2,
        pedido::opContendo, 1);
    AplicaEscolha(escolha, "CODIGO_PRODUTO_FATURAMENTO", &TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit, DBEdit4);
}

// Fills in the name of the billing product. A code that does not exist leaves the name empty, and
// no message is given.
void TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit(TObject*)
{
    TQuery& i = Item();
    if (!Editando()) return;
    i.FieldByName(QStringLiteral("NOME_PRODUTO_FATURAMENTO"))
        .Value(BuscaValor(QStringLiteral("norva_ven.produto"), QStringLiteral("descricao"), QStringLiteral("codigo_produto"), QString(),
                          Variant(TextoCampo(i, QStringLiteral("CODIGO_PRODUTO_FATURAMENTO")))));
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit4KeyDown(TObject*, Word& Key, TShiftState) { TeclaPesquisaProduto(Key, b_DescFaturamento); }

namespace {
// The units a product's material converts to: the billing product's, else the line's.
const char* const kConversoesUnidadeProduto = R"SQL(from NORVA_MAT.UNIDADE_MEDIDA U, NORVA_MAT.CONVERSAO_UNIDADE C, NORVA_VEN.PRODUTO P
 where U.CODIGO_UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO
   and C.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   and P.CODIGO_PRODUTO = :CODIGO_PRODUTO)SQL";
} // namespace

void TF_DigitacaoPedidoDetalheProduto::btnUnidadeClick(TObject*)
{
    // The units on offer depend on the material of the product that will be billed. When no
    // billing product is given, the line's own product stands in, as DBEdit6Exit does for its
    // check.
    QString produto = TextoCampo(Item(), QStringLiteral("CODIGO_PRODUTO_FATURAMENTO")).trimmed();
    if (produto.isEmpty()) produto = TextoCampo(Item(), QStringLiteral("CODIGO_PRODUTO")).trimmed();
    const Variant escolha = pedido::PesquisaDetalhe(QStringLiteral("select /*PRG#270*/ U.DESCRICAO \"Descrição\", U.CODIGO_UNIDADE_MEDIDA \"Código\"\n") +
                                                        QString::fromUtf8(kConversoesUnidadeProduto),
                                                    2, pedido::opContendo, 1, {{"CODIGO_PRODUTO", Variant(produto)}});
    AplicaEscolha(escolha, "UNIDADE_MEDIDA_FATURAMENTO", &TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit, DBEdit6);
}

// Accepts a billing unit when the product's material has a conversion to it. The text is trimmed
// and put in capitals and written back first, so " kg " becomes "KG" for both the line and the
// query. An empty unit is allowed and just clears the description.
void TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit(TObject*)
{
    TQuery& i = Item();
    const QString unidade = TextoCampo(i, QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO")).trimmed().toUpper();
    if (!Editando()) i.Edit();
    if (unidade.isEmpty()) {
        i.FieldByName(QStringLiteral("DESC_UNIDADE_MEDIDA_FAT")).Clear();
        return;
    }
    i.FieldByName(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO")).AsString(unidade);
    QString produto = TextoCampo(i, QStringLiteral("CODIGO_PRODUTO_FATURAMENTO")).trimmed();
    if (produto.isEmpty()) produto = TextoCampo(i, QStringLiteral("CODIGO_PRODUTO")).trimmed();
    // Built on the same text that the search uses, with the typed unit as an extra condition. The
    // list and the check therefore follow one rule, and a change in that shared text reaches both.
    auto q = Consulta(QStringLiteral("select /*PRG#270*/ U.DESCRICAO ") + QString::fromUtf8(kConversoesUnidadeProduto) +
                          QStringLiteral("\n   and U.CODIGO_UNIDADE_MEDIDA = :UNIDADE"),
                      {{"CODIGO_PRODUTO", Variant(produto)}, {"UNIDADE", Variant(unidade)}});
    if (q->IsEmpty()) {
        // The old description is cleared before the refusal, so it does not remain beside a unit
        // that was not accepted.
        i.FieldByName(QStringLiteral("DESC_UNIDADE_MEDIDA_FAT")).Clear();
        Recusa(QStringLiteral("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de "
                              "unidade do cadastro de produto."),
               mtWarning);
    }
    i.FieldByName(QStringLiteral("DESC_UNIDADE_MEDIDA_FAT")).AsString(TextoCampo(*q, QStringLiteral("DESCRICAO")));
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit6KeyDown(TObject*, Word& Key, TShiftState) { TeclaPesquisaProduto(Key, btnUnidade); }
