// The re-billing order's keying screen: its controls and queries, the show, the toolbar
// and the closing (the header look-ups are in _Cabecalho.cpp, the items in _Itens.cpp).
#include "billing/returns/U_DevolucaoDigitacaoPedido.h"
#include "billing/returns/U_DetalhesDevolucao.h"
#include "billing/returns/U_DevolucaoPedido_p.h"
#include "billing/returns/U_DevolucaoMercadoriaAssistente.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Tela.h"
#include <QtCore/QScopeGuard>
#include <memory>

// The return detail reads this slot in its history mode to find the current order, and
// b_imprimeClick there sets and clears it around a read-only view.
TFormSlot<TF_DevolucaoDigitacaoPedido> F_DevolucaoDigitacaoPedido;

namespace {

// The owner frees the control and the parent places it, so the two are passed apart: here the form
// owns everything, while panels and tab sheets are the parents. A null name leaves the control
// unnamed, which suits labels and texts the code never looks up.
template <class T>
T* DigitacaoCria(TComponent* dono, TWinControl* pai, const char* nome, int x, int y, int w, int h)
{
    auto* c = new T(dono);
    if (nome) c->Name(QString::fromLatin1(nome));
    c->Parent(pai);
    c->SetBounds(x, y, w, h);
    return c;
}

TLabel* DigitacaoRotulo(TComponent* dono, TWinControl* pai, const char* texto, int x, int y, int w = 120)
{
    auto* l = DigitacaoCria<TLabel>(dono, pai, nullptr, x, y, w, 15);
    l->Caption(QString::fromUtf8(texto));
    return l;
}

} // namespace

// ---- the statements ---------------------------------------------------------------

namespace devolucao {

// An item sold by piece ('U') is priced by weight: 10 pieces of 2.5 kg net at 8.00 give 200.00,
// the same as 25 kg at 8.00. Each line is rounded to cents before the order's total is summed, so
// the total agrees with the lines shown. That total repeats on every row, which lets a single text
// control show it from whichever item is current. EXPEDIDO counts the item's lot rows, 0 when
// there are none.
const QString& SQLItens()
{
    static const QString s = QStringLiteral(
        "select i.sequencial_item_pedido, i.sequencial_pedido, i.sequencial_produto, i.quantidade, i.valor_unitario,\n"
        "       decode(i.tipo_unidade_medida, 'U', 'UN', 'P', 'KG', i.tipo_unidade_medida) tipo_unidade_medida,\n"
        "       i.data_validade, i.desconto, i.valor_unitario_tabela, i.valor_unitario_minimo, i.preco_custo,\n"
        "       i.unidade_medida_faturamento, i.quantidade_faturamento, i.valor_unitario_faturamento, i.peso_minimo_negociado,\n"
        "       i.modo_embarque, i.permite_carregar_producao_dia,\n"
        "       p.codigo_produto, p.descricao nome, p.sequencial_linha, p.peso_bruto,\n"
        "       round(case when i.tipo_unidade_medida = 'U' then i.quantidade * p.peso_liquido * i.valor_unitario\n"
        "                  else i.quantidade * i.valor_unitario end, 2) valor_total,\n"
        "       sum(round(case when i.tipo_unidade_medida = 'U' then i.quantidade * p.peso_liquido * i.valor_unitario\n"
        "                      else i.quantidade * i.valor_unitario end, 2)) over () valor_total_geral,\n"
        "       (select count(*) from norva_ven.item_pedido_lote l where l.sequencial_item_pedido = i.sequencial_item_pedido) expedido\n"
        "  from norva_ven.item_pedido i, norva_ven.produto p\n"
        " where p.sequencial_produto = i.sequencial_produto\n"
        "   and i.sequencial_item_pedido > 0\n"
        "   and i.sequencial_pedido = :SEQUENCIAL_PEDIDO\n"
        " order by i.sequencial_item_pedido");
    return s;
}

// Run by PoeEmRomaneio with a key already drawn from the sequence. The creation date is the
// database's clock, and the list is inserted with LIBERADO at 1.
const QString& SQLNovoRomaneio()
{
    static const QString s = QStringLiteral(
        "insert into norva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, sequencial_regiao_venda,\n"
        "  Usuario_visto, observacoes, placa_veiculo, numero_lacre, sequencial_transportadora, liberado)\n"
        "values (:sequencial_romaneio, :codigo_empresa, sysdate, :data_saida, :sequencial_regiao_venda, :usuario_visto, :observacoes,\n"
        "  :placa_veiculo, :numero_lacre, :sequencial_transportadora, 1)");
    return s;
}

// The orders are not a parameter: they are the rows of NORVA.CLAUSULA_IN under key 0 at the moment
// the statement runs. Whatever stands there gets the new load list and its loading position reset
// to 0.
const QString& SQLRomaneioDosPedidos()
{
    static const QString s = QStringLiteral(
        "update norva_ven.pedido set ordem_carregamento = 0, sequencial_romaneio = :sequencial_romaneio\n"
        " where sequencial_pedido in (select numero from norva.clausula_in where chave = 0)");
    return s;
}

// Both keys are needed: the link to this return goes, and links of the same order to other returns
// stay.
const QString& SQLRemoveVinculo()
{
    static const QString s = QStringLiteral(
        "delete from norva_ven.devolucao_pedido_refaturado\n"
        " where sequencial_pedido = :sequencial_pedido and id_devolucao_pedido = :id_devolucao_pedido");
    return s;
}

const QString& SQLRemoveItens()
{
    static const QString s = QStringLiteral("delete from norva_ven.item_pedido where sequencial_pedido = :sequencial_pedido");
    return s;
}

const QString& SQLRemovePedido()
{
    static const QString s = QStringLiteral("delete from norva_ven.pedido where sequencial_pedido = :sequencial_pedido");
    return s;
}

// Goes from the user to the employee, to the entity and to the agent with inner joins, so a user
// who is not an agent gives no row. IdentificaAgente takes the empty result as that answer.
const QString& SQLAgenteDoUsuario()
{
    static const QString s = QStringLiteral(
        "select e.codigo_entidade, r.codigo_representante, e.fantasia, r.tipo_agente\n"
        "  from norva_rh.funcionario f, norva_fin.representante r, norva_ven.entidade e\n"
        " where f.username = :usuario\n"
        "   and r.id_entidade = f.id_entidade\n"
        "   and e.id_entidade = r.id_entidade");
    return s;
}

// Starting from DUAL keeps one row coming back even when the agent does not exist; its flags are
// then null. The customer's permission is a scalar subquery for the same reason: an unknown
// customer gives null, not an empty result.
const QString& SQLDescontosAgente()
{
    static const QString s = QStringLiteral(
        "select r.desconto_promocional, r.desconto_concedido, r.desconto_especial,\n"
        "       (select c.permitir_desconto_especial from norva_fin.cliente c where c.codigo_cliente = :codigo_cliente) permitir_desconto_especial\n"
        "  from dual left join norva_fin.representante r on r.codigo_representante = :codigo_representante");
    return s;
}

} // namespace devolucao

// Unlike the return detail's list, this one builds a whole form without an owner, because most
// statements are set on the queries in the constructor. Calling it therefore runs the full
// creation of the controls too.
std::vector<std::pair<QString, QString>> TF_DevolucaoDigitacaoPedido::Comandos()
{
    TF_DevolucaoDigitacaoPedido t(nullptr);
    std::vector<std::pair<QString, QString>> c = {
        {QStringLiteral("Q_Item_Pedido"), t.Q_Item_Pedido.SQL.Text()},
        {QStringLiteral("UpdQ_Item_Pedido modify"), t.UpdQ_Item_Pedido.ModifySQL.Text()},
        {QStringLiteral("UpdQ_Item_Pedido delete"), t.UpdQ_Item_Pedido.DeleteSQL.Text()},
        {QStringLiteral("Q_Credito_Cliente"), t.Q_Credito_Cliente.SQL.Text()},
        {QStringLiteral("Q_Peso"), t.Q_Peso.SQL.Text()},
        {QStringLiteral("Q_Cliente"), t.Q_Cliente.SQL.Text()},
        {QStringLiteral("Q_Entidade"), t.Q_Entidade.SQL.Text()},
        {QStringLiteral("Q_VerificaPermissao"), t.Q_VerificaPermissao.SQL.Text()},
        {QStringLiteral("Q_TipoComissao"), t.Q_TipoComissao.SQL.Text()},
        {QStringLiteral("Q_Composicao"), t.Q_Composicao.SQL.Text()},
        {QStringLiteral("Q_PPL_TABELA_PRECO"), t.Q_PPL_TABELA_PRECO.SQL.Text()},
        {QStringLiteral("new load list"), devolucao::SQLNovoRomaneio()},
        {QStringLiteral("orders on the load list"), devolucao::SQLRomaneioDosPedidos()},
        {QStringLiteral("link removal"), devolucao::SQLRemoveVinculo()},
        {QStringLiteral("items removal"), devolucao::SQLRemoveItens()},
        {QStringLiteral("order removal"), devolucao::SQLRemovePedido()},
        {QStringLiteral("the user's agent"), devolucao::SQLAgenteDoUsuario()},
        {QStringLiteral("discounts"), devolucao::SQLDescontosAgente()},
    };
    // The header and the items add their own statements; the strings are moved, as the returned
    // lists are temporaries.
    for (auto& x : ComandosCabecalho()) c.push_back(std::move(x));
    for (auto& x : ComandosItens()) c.push_back(std::move(x));
    return c;
}

// ---- creation -----------------------------------------------------------------------

TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(TComponent* owner) : TF_DetailGrid2(owner)
{
    Name(QStringLiteral("F_DevolucaoDigitacaoPedido"));
    Caption(QStringLiteral("Digitação Pedido"));
    // The order matters: LigaEventos dereferences the controls that CriaControles makes, and
    // FirstTabField takes DBEdit2 from there as well.
    CriaConsultas();
    CriaControles();
    LigaEventos();
    // FormCreate: the company is the first field; nothing saved nor shown from a history yet.
    FirstTabField = DBEdit2;
    // B_GravaClick turns this on, and FormClose creates the load list only when it is on.
    efetivado = false;
    Historico_Pedido = false;
    DoCreate();
    SetBounds(0, 0, 800, 600);
    BorderStyle(BorderStyle()); // a fixed border takes the new size
}

// Called in this destructor's body, while the queries that are members still exist.
TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido() { BeforeDestruction(); }

void TF_DevolucaoDigitacaoPedido::CriaConsultas()
{
    Q_Item_Pedido.Name(QStringLiteral("Q_Item_Pedido"));
    Q_Item_Pedido.SQL.Text(devolucao::SQLItens());
    // Posting a row changes only the cache; the database sees it when the updates are applied.
    // FormClose therefore counts the items with a query of its own.
    Q_Item_Pedido.CachedUpdates(true);
    UpdQ_Item_Pedido.Name(QStringLiteral("UpdQ_Item_Pedido"));
    // The :old_ parameter carries the key as it was read, so the row is found by its stored key.
    UpdQ_Item_Pedido.ModifySQL.Text(QStringLiteral(
        "update norva_ven.item_pedido set quantidade = :quantidade, valor_unitario = :valor_unitario,\n"
        "  valor_unitario_tabela = :valor_unitario_tabela, preco_custo = :preco_custo, tipo_unidade_medida = :tipo_unidade_medida,\n"
        "  valor_unitario_faturamento = :valor_unitario_faturamento, unidade_medida_faturamento = :unidade_medida_faturamento,\n"
        "  quantidade_faturamento = :quantidade_faturamento, peso_minimo_negociado = :peso_minimo_negociado,\n"
        "  valor_unitario_minimo = :valor_unitario_minimo\n"
        " where sequencial_item_pedido = :old_sequencial_item_pedido"));
    UpdQ_Item_Pedido.DeleteSQL.Text(QStringLiteral(
        "delete from norva_ven.item_pedido where sequencial_item_pedido = :old_sequencial_item_pedido"));
    Q_Item_Pedido.UpdateObject(&UpdQ_Item_Pedido);
    DS_Item_Pedido.Name(QStringLiteral("DS_Item_Pedido"));
    DS_Item_Pedido.DataSet(&Q_Item_Pedido);

    Q_Credito_Cliente.Name(QStringLiteral("Q_Credito_Cliente"));
    // The balance is the limit less the open debt and the pending orders: 10000 - 3500 - 1500
    // gives 5000, and it can go negative. The debt adds the open value of the customer's titles
    // and of the cheques in CHEQUE_PRE as of today. Each part falls back to 0 through nvl, since
    // one null would make the whole balance null.
    Q_Credito_Cliente.SQL.Text(QStringLiteral(
        "select x.*, x.limite_credito - x.limite_debito - x.pedidos_pendentes saldo\n"
        "  from (select nvl(c.limite_credito, 0) limite_credito,\n"
        "               nvl((select sum(norva_fin.pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber))\n"
        "                      from norva_fin.titulo_receber t where t.codigo_cliente = c.codigo_cliente), 0)\n"
        "                 + nvl((select sum(norva_fin.pkg_cheque_pre.valor_aberto(ch.sequencial_cheque_pre, trunc(sysdate)))\n"
        "                          from norva_fin.cheque_pre ch where ch.codigo_cliente = c.codigo_cliente), 0) limite_debito,\n"
        "               nvl(c.limite_pedido, 0) LIMITE_Pedido, s.descricao,\n"
        "               nvl(norva_fin.pkg_cliente.pedidos_pendentes(:codigo_cliente, :codigo_empresa, :sequencial_pedido), 0) pedidos_pendentes\n"
        "          from norva_fin.cliente c\n"
        "          left join norva_fin.situacao_cliente s on s.sequencial_situacao_cliente = c.sequencial_situacao_cliente\n"
        "         where c.codigo_cliente = :codigo_cliente) x"));
    // Set on each opening, because the query has to be open for its fields to be found.
    Q_Credito_Cliente.AfterOpen = [this](TDataSet*) {
        for (const char* c : {"LIMITE_CREDITO", "LIMITE_DEBITO", "LIMITE_PEDIDO", "PEDIDOS_PENDENTES", "SALDO"})
            Q_Credito_Cliente.FieldByName(QString::fromLatin1(c)).DisplayFormat(QStringLiteral("#,###,###,##0.00"));
    };
    DS_Credito_Cliente.Name(QStringLiteral("DS_Credito_Cliente"));
    DS_Credito_Cliente.DataSet(&Q_Credito_Cliente);

    Q_Peso.Name(QStringLiteral("Q_Peso"));
    // The figure is a net weight: an item sold by weight counts its quantity, any other its pieces
    // times the product's net weight. So 30 kg plus 10 pieces of 2.5 kg give 55. An order without
    // items gives 0, not null.
    Q_Peso.SQL.Text(QStringLiteral(
        "select nvl(sum(case when i.tipo_unidade_medida = 'P' then i.quantidade else p.peso_liquido * i.quantidade end), 0) peso_bruto\n"
        "  from norva_ven.item_pedido i, norva_ven.produto p\n"
        " where p.sequencial_produto = i.sequencial_produto\n"
        "   and i.sequencial_pedido = :sequencial_pedido"));
    DS_Peso.Name(QStringLiteral("DS_Peso"));
    DS_Peso.DataSet(&Q_Peso);

    Q_Cliente.Name(QStringLiteral("Q_Cliente"));
    // Looked up by the entity's code. The customer is outer-joined, so an entity that is not a
    // customer still gives a row, with a null CODIGO_CLIENTE and TEM_SECAO at 0.
    Q_Cliente.SQL.Text(QStringLiteral(
        "select e.id_entidade, c.cgc_matriz, c.codigo_cliente,\n"
        "       (select count(*) from norva_ven.secao_comercial_cliente s where s.codigo_cliente = c.codigo_cliente) tem_secao\n"
        "  from norva_ven.entidade e\n"
        "  left join norva_fin.cliente c on c.id_entidade = e.id_entidade\n"
        " where e.codigo_entidade = :codigo_entidade"));
    // Fires on every reopening, so also each time FormShow calls AbreConsultasCliente.
    Q_Cliente.AfterOpen = [this](TDataSet* d) { Q_ClienteAfterOpen(d); };

    Q_Entidade.Name(QStringLiteral("Q_Entidade"));
    Q_Entidade.SQL.Text(
        QStringLiteral("select id_entidade from norva_ven.entidade where codigo_entidade = :codigo_entidade"));

    Q_VerificaPermissao.Name(QStringLiteral("Q_VerificaPermissao"));
    // The user by name, not by pattern.
    Q_VerificaPermissao.SQL.Text(QStringLiteral("select visualizar_pedidos, alterar_pedidos from norva_rh.funcionario\n"
                                                " where username = :USUARIO"));

    Q_TipoComissao.Name(QStringLiteral("Q_TipoComissao"));
    Q_TipoComissao.SQL.Text(QStringLiteral(
        "select t.composicao from norva_fin.tipo_comissao t, norva_fin.representante r\n"
        " where t.id_tipo_comissao = r.id_tipo_comissao and r.codigo_representante = :codigo_representante"));

    Q_Composicao.Name(QStringLiteral("Q_Composicao"));
    Q_Composicao.SQL.Text(QStringLiteral(
        "select c.sequencial_produto_filho, c.quantidade, p.permite_carregar_producao_dia\n"
        "  from norva_ven.composicao c left join norva_ven.produto p on p.sequencial_produto = c.sequencial_produto_filho\n"
        " where c.sequencial_produto = :sequencial_produto"));

    Q_PPL_TABELA_PRECO.Name(QStringLiteral("Q_PPL_TABELA_PRECO"));
    // The prices come from a database table function, and its columns decide what select * returns
    // here.
    Q_PPL_TABELA_PRECO.SQL.Text(QStringLiteral(
        "select * from table(norva_ven.pkg_tabela_preco.ppl_tabela_preco(:SEQ_TABELA_PRECO, :SEQ_PRODUTO,\n"
        "  :CODIGO_EMPRESA, :CODIGO_CLIENTE, :SEQ_CONDICAO_PAGAMENTO, :DATA, :SEQUENCIAL_LINHA, :SEQUENCIAL_REGIAO_VENDA,\n"
        "  :CODIGO_REPRESENTANTE, :SEQ_ESPECIE_COBRANCA, :ID_SECAO_COMERCIAL, :PESO))"));
}

// Builds the screen at fixed coordinates. The order's controls get only their field name here,
// because the order's data source belongs to the wizard; LigaFonte attaches it when the screen
// shows. Controls over the credit, the items or the weight get their source at once, and that is
// how LigaFonte knows to leave those texts alone.
void TF_DevolucaoDigitacaoPedido::CriaControles()
{
    Panel_Cabecalho = DigitacaoCria<TPanel>(this, this, "Panel_Cabecalho", 0, 40, 800, 262);
    Panel_Cabecalho->Caption(QString());
    TPanel* cab = Panel_Cabecalho;
    const auto campo = [this](TWinControl* pai, const char* nome, const char* dado, int x, int y, int w) {
        auto* e = DigitacaoCria<TDBEdit>(this, pai, nome, x, y, w, 21);
        e->DataField(QString::fromLatin1(dado));
        return e;
    };
    const auto botao = [this](TWinControl* pai, const char* nome, int x, int y) {
        auto* b = DigitacaoCria<TSpeedButton>(this, pai, nome, x, y, 23, 21);
        b->Caption(QStringLiteral("..."));
        return b;
    };
    // Three pixels lower than the given position, so the text lines up with the edit beside it: a
    // row at 16 puts the text at 19.
    const auto mostra = [this](TWinControl* pai, const char* dado, int x, int y, int w) {
        auto* t = DigitacaoCria<TDBText>(this, pai, nullptr, x, y + 3, w, 17);
        t->DataField(QString::fromLatin1(dado));
        return t;
    };

    Panel_Empresa = DigitacaoCria<TPanel>(this, cab, "Panel_Empresa", 4, 4, 792, 40);
    DigitacaoRotulo(this, Panel_Empresa, "Empresa", 4, 2);
    DBEdit2 = campo(Panel_Empresa, "DBEdit2", "CODIGO_EMPRESA", 4, 16, 60);
    SpeedButton1 = botao(Panel_Empresa, "SpeedButton1", 66, 16);
    mostra(Panel_Empresa, "RAZAO_SOCIAL", 94, 16, 420);
    DigitacaoRotulo(this, Panel_Empresa, "Pedido", 600, 2);
    mostra(Panel_Empresa, "NUMERO_PEDIDO", 600, 16, 120);

    Panel_Secao = DigitacaoCria<TPanel>(this, cab, "Panel_Secao", 4, 46, 792, 40);
    DigitacaoRotulo(this, Panel_Secao, "Seção Comercial", 4, 2);
    DBEdit9 = campo(Panel_Secao, "DBEdit9", "ID_SECAO_COMERCIAL", 4, 16, 60);
    b_secao = botao(Panel_Secao, "b_secao", 66, 16);
    mostra(Panel_Secao, "DESCRICAO_SECAO_COMERCIAL", 94, 16, 420);

    Panel_Categoria_Tabela_Condi_Esp = DigitacaoCria<TPanel>(this, cab, "Panel_Categoria_Tabela_Condi_Esp", 4, 88, 792, 80);
    TPanel* cat = Panel_Categoria_Tabela_Condi_Esp;
    DigitacaoRotulo(this, cat, "Categoria", 4, 2);
    DBEdit3 = campo(cat, "DBEdit3", "SEQUENCIAL_CATEGORIA_PEDIDO", 4, 16, 50);
    B_Categoria = botao(cat, "B_Categoria", 56, 16);
    mostra(cat, "DESCRICAO_CATEGORIA", 82, 16, 110);
    DigitacaoRotulo(this, cat, "Tabela Preço", 200, 2);
    DBEdit5 = campo(cat, "DBEdit5", "NUMERO_TABELA", 200, 16, 50);
    B_TabelaPreco = botao(cat, "B_TabelaPreco", 252, 16);
    mostra(cat, "DESCRICAO_TABELA_PRECO", 278, 16, 110);
    DigitacaoRotulo(this, cat, "Condição Pagamento", 396, 2);
    DBEdit6 = campo(cat, "DBEdit6", "CODIGO_CONDICAO_PAGAMENTO", 396, 16, 50);
    B_CondicaoPagamento = botao(cat, "B_CondicaoPagamento", 448, 16);
    mostra(cat, "DESCRICAO_CONDICAO_PAGAMENTO", 474, 16, 110);
    DigitacaoRotulo(this, cat, "Espécie Cobrança", 592, 2);
    DBEdit11 = campo(cat, "DBEdit11", "ID_ESPECIE_COBRANCA", 592, 16, 50);
    B_EspeciePagamento = botao(cat, "B_EspeciePagamento", 644, 16);
    mostra(cat, "DESCRICAO_ESPECIE_COBRANCA", 670, 16, 110);
    b_adiciona = DigitacaoCria<TButton>(this, cat, "b_adiciona", 4, 48, 120, 25);
    b_adiciona->Caption(QStringLiteral("&Adiciona Itens"));
    b_Composicao = DigitacaoCria<TButton>(this, cat, "b_Composicao", 130, 48, 120, 25);
    b_Composicao->Caption(QStringLiteral("&Composição"));
    b_Composicao->Enabled(false);

    Panel_AgenteCliente = DigitacaoCria<TPanel>(this, cab, "Panel_AgenteCliente", 4, 170, 520, 40);
    DigitacaoRotulo(this, Panel_AgenteCliente, "Agente", 4, 2);
    DBEdit1 = campo(Panel_AgenteCliente, "DBEdit1", "CODIGO_ENTIDADE_REPRESENTANTE", 4, 16, 60);
    b_representante = botao(Panel_AgenteCliente, "b_representante", 66, 16);
    mostra(Panel_AgenteCliente, "NOME_FANTASIA_REPRESENTANTE", 92, 16, 160);
    DigitacaoRotulo(this, Panel_AgenteCliente, "Cliente", 260, 2);
    DBEdit4 = campo(Panel_AgenteCliente, "DBEdit4", "CODIGO_ENTIDADE_CLIENTE", 260, 16, 60);
    b_Cliente = botao(Panel_AgenteCliente, "b_Cliente", 322, 16);
    mostra(Panel_AgenteCliente, "NOME_FANTASIA_CLIENTE", 348, 16, 160);

    Panel_EquipeVenda = DigitacaoCria<TPanel>(this, cab, "Panel_EquipeVenda", 4, 212, 300, 40);
    DigitacaoRotulo(this, Panel_EquipeVenda, "Equipe de Venda", 4, 2);
    dbEquipeVenda = campo(Panel_EquipeVenda, "dbEquipeVenda", "CODIGO_EQUIPE_VENDA", 4, 16, 60);
    b_EquipeVenda = botao(Panel_EquipeVenda, "b_EquipeVenda", 66, 16);
    mostra(Panel_EquipeVenda, "DESCRICAO_EQUIPE_VENDA", 92, 16, 200);
    // Takes exactly the same place as Panel_EquipeVenda. LeParametros makes one of the two visible
    // and hides the other.
    Panel_RegiaoVenda = DigitacaoCria<TPanel>(this, cab, "Panel_RegiaoVenda", 4, 212, 300, 40);
    DigitacaoRotulo(this, Panel_RegiaoVenda, "Região de Venda", 4, 2);
    DBEdit7 = campo(Panel_RegiaoVenda, "DBEdit7", "SEQUENCIAL_REGIAO_VENDA", 4, 16, 60);
    SpeedButton2 = botao(Panel_RegiaoVenda, "SpeedButton2", 66, 16);
    mostra(Panel_RegiaoVenda, "REGIAO_VENDA", 92, 16, 200);

    Panel_Data = DigitacaoCria<TPanel>(this, cab, "Panel_Data", 308, 212, 216, 40);
    DigitacaoRotulo(this, Panel_Data, "Emissão", 4, 2, 80);
    mostra(Panel_Data, "DATA_EMISSAO", 4, 16, 80);
    CheckBox1 = DigitacaoCria<TCheckBox>(this, Panel_Data, "CheckBox1", 100, 0, 110, 17);
    CheckBox1->Caption(QStringLiteral("Data Entrega"));
    DBDateEdit1 = DigitacaoCria<TDBDateEdit>(this, Panel_Data, "DBDateEdit1", 100, 16, 110, 21);
    DBDateEdit1->DataField(QStringLiteral("DATA_ENTREGA"));

    GroupBox_Situacao = DigitacaoCria<TGroupBox>(this, cab, "GroupBox_Situacao", 528, 170, 268, 88);
    GroupBox_Situacao->Caption(QStringLiteral("Situação do Cliente "));
    const std::pair<const char*, const char*> situacao[] = {{"LIMITE_CREDITO", "Limite Crédito"}, {"LIMITE_DEBITO", "Débito"},
                                                            {"SALDO", "Saldo"}, {"DESCRICAO", "Situação"},
                                                            {"LIMITE_PEDIDO", "Limite p/ Pedido"}};
    // Five rows, 14 pixels apart: they start at 14, 28, 42, 56 and 70, and the last ends at 84,
    // inside the box's height of 88. A sixth would need a taller box.
    int linha = 14;
    for (const auto& [dado, titulo] : situacao) {
        DigitacaoRotulo(this, GroupBox_Situacao, titulo, 6, linha, 100);
        auto* t = DigitacaoCria<TDBText>(this, GroupBox_Situacao, nullptr, 110, linha, 150, 14);
        t->DataSource(&DS_Credito_Cliente);
        t->DataField(QString::fromLatin1(dado));
        linha += 14;
    }

    // Placed on the base form's toolbar. FormShow leaves it visible only when Historico_Pedido is
    // set.
    b_devolucao = DigitacaoCria<TSpeedButton>(this, ToolBar1, "b_devolucao", 200, 2, 90, 30);
    b_devolucao->Caption(QStringLiteral("&Devolução"));

    PageControl1 = DigitacaoCria<TPageControl>(this, this, "PageControl1", 0, 304, 800, 296);
    // The sheets join the page control as they are made, so the order of the calls below is the
    // order of the tabs.
    const auto aba = [this](const char* nome, const char* titulo) {
        auto* t = new TTabSheet(this);
        t->Name(QString::fromLatin1(nome));
        t->PageControl(PageControl1);
        t->Caption(QString::fromUtf8(titulo));
        return t;
    };
    TabSheet_Produtos = aba("TabSheet_Produtos", "&Produtos");
    TabSheet_Observacoes = aba("TabSheet_Observacoes", "&Observações");
    TabSheet_Descontos = aba("TabSheet_Descontos", "Descontos");

    DBGrid1 = DigitacaoCria<TDBGrid>(this, TabSheet_Produtos, "DBGrid1", 4, 4, 760, 220);
    DBGrid1->DataSource(&DS_Item_Pedido);
    // The last field says whether the user may type in the column and is inverted into ReadOnly
    // below. The captions hold accented letters, hence fromUtf8 for them and fromLatin1 for the
    // field names.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
        bool editavel;
    } colunas[] = {{"CODIGO_PRODUTO", "Produto", 60, false},
                   {"NOME", "Descrição", 200, false},
                   {"DATA_VALIDADE", "Validade", 70, false},
                   {"QUANTIDADE", "Quantidade", 70, true},
                   {"TIPO_UNIDADE_MEDIDA", "Und", 35, false},
                   {"VALOR_UNITARIO", "Unitário", 70, true},
                   {"VALOR_TOTAL", "Total", 80, false},
                   {"UNIDADE_MEDIDA_FATURAMENTO", "Unidade Faturamento", 100, true},
                   {"QUANTIDADE_FATURAMENTO", "Quantidade Faturamento", 115, true},
                   {"VALOR_UNITARIO_FATURAMENTO", "Vr. Unitário Faturamento", 115, true}};
    for (const auto& c : colunas)
        DBGrid1->Columns.Add(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura)->ReadOnly = !c.editavel;
    DigitacaoRotulo(this, TabSheet_Produtos, "Valor Total Pedido", 300, 232);
    // Reads the order's total from the current item row; it works on any row because SQLItens
    // repeats the total on all of them.
    auto* total = DigitacaoCria<TDBText>(this, TabSheet_Produtos, nullptr, 420, 232, 100, 15);
    total->DataSource(&DS_Item_Pedido);
    total->DataField(QStringLiteral("VALOR_TOTAL_GERAL"));
    DigitacaoRotulo(this, TabSheet_Produtos, "Peso Total Pedido", 530, 232);
    auto* peso = DigitacaoCria<TDBText>(this, TabSheet_Produtos, nullptr, 650, 232, 100, 15);
    peso->DataSource(&DS_Peso);
    peso->DataField(QStringLiteral("PESO_BRUTO"));
    SpeedButton4 = DigitacaoCria<TSpeedButton>(this, TabSheet_Produtos, "SpeedButton4", 4, 228, 25, 25);
    SpeedButton4->Hint(QStringLiteral("Exclui o item"));

    auto* g1 = DigitacaoCria<TGroupBox>(this, TabSheet_Observacoes, nullptr, 4, 4, 250, 240);
    g1->Caption(QStringLiteral(" Obs. Expedição "));
    DBMemo_Observacao = DigitacaoCria<TDBMemo>(this, g1, "DBMemo_Observacao", 6, 16, 238, 218);
    DBMemo_Observacao->DataField(QStringLiteral("OBSERVACAO"));
    auto* g2 = DigitacaoCria<TGroupBox>(this, TabSheet_Observacoes, nullptr, 260, 4, 250, 240);
    g2->Caption(QStringLiteral(" Obs. Faturamento "));
    DBMemo_ObservacaoNota = DigitacaoCria<TDBMemo>(this, g2, "DBMemo_ObservacaoNota", 6, 16, 238, 218);
    DBMemo_ObservacaoNota->DataField(QStringLiteral("OBSERVACAO_NOTA"));
    auto* g3 = DigitacaoCria<TGroupBox>(this, TabSheet_Observacoes, nullptr, 516, 4, 250, 240);
    g3->Caption(QStringLiteral(" Obs. Romaneio "));
    // A plain memo, not bound to the order: its text is not saved with the header. PoeEmRomaneio
    // writes it as the notes of the new load list.
    Memo1 = DigitacaoCria<TMemo>(this, g3, "Memo1", 6, 16, 238, 218);

    DigitacaoRotulo(this, TabSheet_Descontos, "Desconto Promocional", 8, 8, 140);
    DBEdit_DescontoPromocional = campo(TabSheet_Descontos, "DBEdit_DescontoPromocional", "DESCONTO_PROMOCIONAL", 8, 24, 80);
    DigitacaoRotulo(this, TabSheet_Descontos, "Desconto Especial", 160, 8, 140);
    DBEdit_DescontoEspecial = campo(TabSheet_Descontos, "DBEdit_DescontoEspecial", "DESCONTO_ESPECIAL", 160, 24, 80);
    DigitacaoRotulo(this, TabSheet_Descontos, "Desconto Financeiro", 312, 8, 140);
    // The "Desconto Financeiro" is kept in DESCONTO_DUPLICATA, and Visualiza_Descontos governs it
    // by the agent's DESCONTO_CONCEDIDO flag.
    DBEdit_DescontoFinanceiro = campo(TabSheet_Descontos, "DBEdit_DescontoFinanceiro", "DESCONTO_DUPLICATA", 312, 24, 80);
}

// Runs after CriaControles, as it dereferences the controls. Q_Cliente has its handler already,
// from CriaConsultas.
void TF_DevolucaoDigitacaoPedido::LigaEventos()
{
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    b_devolucao->OnClick = [this](TObject* s) { b_devolucaoClick(s); };
    b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
    b_Composicao->OnClick = [this](TObject* s) { b_ComposicaoClick(s); };
    SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    Q_Item_Pedido.AfterOpen = [this](TDataSet* d) { Q_Item_PedidoAfterOpen(d); };
    Q_Item_Pedido.AfterInsert = [this](TDataSet* d) { Q_Item_PedidoAfterInsert(d); };
    Q_Item_Pedido.BeforePost = [this](TDataSet* d) { Q_Item_PedidoBeforePost(d); };
    Q_Item_Pedido.AfterPost = [this](TDataSet* d) { Q_Item_PedidoAfterPost(d); };
    DBGrid1->OnKeyPress = [this](TObject* s, QChar& k) { DBGrid1KeyPress(s, k); };
    // Entering a column puts the row in edit, so the user can type straight away. An empty grid is
    // left alone, as there is no row to edit, and a row already in edit keeps its pending values.
    DBGrid1->OnColEnter = [this](TObject*) {
        if (Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty() && !EmEdicao(&Q_Item_Pedido)) Q_Item_Pedido.Edit();
    };
    DBGrid1->OnColExit = [this](TObject* s) { DBGrid1ColExit(s); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
    LigaCabecalho();
}

// ---- the wizard and the company ------------------------------------------------------

TF_DevolucaoMercadoriaAssistente& TF_DevolucaoDigitacaoPedido::Assistente() const
{
    // Throwing here lets the callers use the reference without a test. Pedido, DS_Pedido and
    // Empresa go through it, so none of them works without a wizard, not even for a stored order
    // that is only being viewed.
    if (!F_DevolucaoMercadoriaAssistente) throw Exception(QStringLiteral("Nenhuma devolução em andamento."));
    return *F_DevolucaoMercadoriaAssistente;
}

// The order's query lives in the wizard and this screen edits it in place, so a change to its row
// or state here is a change there.
TQuery& TF_DevolucaoDigitacaoPedido::Pedido() const { return Assistente().Q_Pedido; }

double TF_DevolucaoDigitacaoPedido::Empresa() const
{
    // A stored order shown from the return detail has its own company; a new one the return's.
    const double propria = devolucao::Numero(Pedido(), "CODIGO_EMPRESA");
    // A zero code counts as no company: an order of company 3 within a return of company 1 gives
    // 3, and a new order still at 0 gives 1.
    return propria != 0 ? propria : Assistente().Contexto().CodigoEmpresa;
}

// ---- show -----------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::FormShow(TObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    // The return detail's history mode reads the order's key through MainTable, and FormClose
    // cancels through it in the read-only view.
    MainTable = &Pedido();
    // Comes before the steps below because it attaches the controls to the order and reads the
    // company's settings; IdentificaAgente depends on vFiltro_digitacao_pedido being loaded.
    LeParametros();
    TQuery& p = Pedido();
    if (p.State() == dsEdit) {
        // The box has to follow the stored date before AjustaDataEntrega runs. Left unticked, it
        // would make that method clear the delivery date of an order in edit.
        CheckBox1->Checked(!p.FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull());
        Visualiza_Descontos();
    } else {
        TabSheet_Descontos->TabVisible(false);
    }
    AjustaDataEntrega();
    // After AjustaDataEntrega, which may move the focus to the delivery date; the company has to
    // end up with it.
    devolucao::Foca(DBEdit2);
    // Hidden before AbreConsultasCliente, because that reopens Q_Cliente and runs
    // Q_ClienteAfterOpen. Hiding the panel afterwards would override whatever the handler decides
    // about it.
    Panel_Secao->Visible(false);
    // Opens the items and the user's permissions, which AjustaTabelaPreco and
    // AjustaCondicaoPagamento read next.
    AbreConsultasCliente();
    sair = false;
    AjustaTabelaPreco();
    AjustaCondicaoPagamento();
    PageControl1->ActivePage(TabSheet_Produtos);
    b_devolucao->Visible(Historico_Pedido);
    b_devolucao->Enabled(Historico_Pedido);
    AjustaColunasFaturamento();
    // May write to the header: on an order being inserted it fills in or clears the agent.
    IdentificaAgente();
    // A stored order viewed from the return detail stays read-only whatever the steps unlocked.
    if (Consulta) {
        HabilitaControles(*this, false);
        B_Sair->Enabled(true);
    }
}

TDataSource& TF_DevolucaoDigitacaoPedido::DS_Pedido() const { return Assistente().DS_Pedido; }

void TF_DevolucaoDigitacaoPedido::LigaFonte()
{
    // Walks the components the form owns, so a control added later in CriaControles is bound
    // without a change here, as long as it is one of these four kinds. It runs on each show, and
    // edits, memos and dates take the order's source again each time.
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* c = Components(i);
        if (auto* e = dynamic_cast<TDBEdit*>(c)) e->DataSource(&DS_Pedido());
        else if (auto* m = dynamic_cast<TDBMemo*>(c)) m->DataSource(&DS_Pedido());
        else if (auto* d = dynamic_cast<TDBDateEdit*>(c)) d->DataSource(&DS_Pedido());
        else if (auto* t = dynamic_cast<TDBText*>(c)) {
            // The texts for credit, item total and weight already have a source from
            // CriaControles. Without this test they would be pointed at the order and lose their
            // fields.
            if (!t->DataSource()) t->DataSource(&DS_Pedido());
        }
    }
}

void TF_DevolucaoDigitacaoPedido::LeParametros()
{
    LigaFonte();
    const double empresa = Empresa();
    // The numeric settings read here share one rule: a missing or empty value becomes 0. The
    // company comes from Empresa, so a new order without a company of its own uses the settings of
    // the return's company.
    const Variant categoria = BuscaValor(QStringLiteral("NORVA_VEN.PARAMETROS"), QStringLiteral("FILTRO_CATEGORIA_PEDIDO"),
                                         QStringLiteral("CODIGO_EMPRESA"), QString(), Variant(empresa));
    vFiltroCategoriaVenda = categoria.IsNullOrEmpty() ? 0 : static_cast<int>(categoria.ToDouble());
    vFiltro_digitacao_pedido = BuscaValor(QStringLiteral("NORVA_VEN.PARAMETROS"), QStringLiteral("FILTRO_DIGITACAO_PEDIDO"),
                                          QStringLiteral("CODIGO_EMPRESA"), QString(), Variant(empresa))
                                   .ToString();
    // Only the value 'E' brings up the sales team; anything else, an unset parameter included,
    // shows the sales region.
    Panel_EquipeVenda->Visible(vFiltro_digitacao_pedido == QLatin1String("E"));
    Panel_RegiaoVenda->Visible(vFiltro_digitacao_pedido != QLatin1String("E"));
    Panel_Cabecalho->Height(262);
    const Variant descentralizada = BuscaValor(QStringLiteral("NORVA_VEN.PARAMETROS"), QStringLiteral("TABELA_PRECO_DESCENTRALIZADA"),
                                               QStringLiteral("CODIGO_EMPRESA"), QString(), Variant(empresa));
    tabela_preco_descentralizada = descentralizada.IsNullOrEmpty() ? 0 : static_cast<int>(descentralizada.ToDouble());
    const Variant limite = LeConfiguracao(QStringLiteral("LIMITE_ITENS_PEDIDO"));
    LimiteItensPedido = limite.IsNullOrEmpty() ? 0 : static_cast<int>(limite.ToDouble());
}

void TF_DevolucaoDigitacaoPedido::CheckBox1Click(TObject*) { AjustaDataEntrega(); }

void TF_DevolucaoDigitacaoPedido::AjustaDataEntrega()
{
    // With the box ticked the date can be typed and takes the focus; the stored value is not
    // touched.
    if (CheckBox1->Checked()) {
        DBDateEdit1->Enabled(true);
        DBDateEdit1->Color(clWindow);
        devolucao::Foca(DBDateEdit1);
        return;
    }
    TQuery& p = Pedido();
    // The date is cleared only while the order is being edited or inserted, as a field cannot be
    // written in another state. Otherwise the control is just greyed out.
    if (EmEdicao(&p) && !p.FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull()) p.FieldByName(QStringLiteral("DATA_ENTREGA")).Clear();
    DBDateEdit1->Enabled(false);
    DBDateEdit1->Color(clBtnFace);
}

// Reloads what depends on the order's customer and key. The credit query takes the order and the
// company too, because its pending orders are worked out from all three.
void TF_DevolucaoDigitacaoPedido::AbreConsultasCliente()
{
    TQuery& p = Pedido();
    ReabreConsulta(Q_Cliente, {{"CODIGO_ENTIDADE", devolucao::Valor(p, "CODIGO_ENTIDADE_CLIENTE")}});
    ReabreConsulta(Q_Credito_Cliente, {{"codigo_cliente", devolucao::Valor(p, "CODIGO_CLIENTE")},
                                       {"sequencial_pedido", devolucao::Valor(p, "SEQUENCIAL_PEDIDO")},
                                       {"codigo_empresa", devolucao::Valor(p, "CODIGO_EMPRESA")}});
    ReabreItens(0);
    ReabreConsulta(Q_VerificaPermissao, {{"USUARIO", Variant(UsuarioAtual())}});
    ReabreConsulta(Q_Peso, {{"sequencial_pedido", devolucao::Valor(p, "SEQUENCIAL_PEDIDO")}});
}

// Locks or frees a field together with its look-up button, so the value cannot be changed through
// the one while the other is barred. The grey background marks the locked state. The button may be
// null, the field may not, and only a TDBEdit is made read-only.
void TF_DevolucaoDigitacaoPedido::Trava(TWinControl* campo, TSpeedButton* botao, bool liberado)
{
    if (auto* e = dynamic_cast<TDBEdit*>(campo)) e->ReadOnly(!liberado);
    campo->Color(liberado ? clWindow : clBtnFace);
    if (botao) botao->Enabled(liberado);
}

void TF_DevolucaoDigitacaoPedido::AjustaTabelaPreco()
{
    // Only while the order has no items; the customer's own table then decides.
    Trava(DBEdit5, B_TabelaPreco, Q_Item_Pedido.IsEmpty());
    Trava(DBEdit5, B_TabelaPreco, Pedido().FieldByName(QStringLiteral("TABELA_CLIENTE")).IsNull());
}

void TF_DevolucaoDigitacaoPedido::AjustaCondicaoPagamento()
{
    // An order being inserted is free to everyone; a stored one only to a user whose
    // VISUALIZAR_PEDIDOS is 1. Q_VerificaPermissao has to be open by now.
    const bool liberado = Pedido().State() == dsInsert || devolucao::Numero(Q_VerificaPermissao, "VISUALIZAR_PEDIDOS") == 1;
    Trava(DBEdit6, B_CondicaoPagamento, liberado);
}

void TF_DevolucaoDigitacaoPedido::AjustaColunasFaturamento()
{
    const Variant habilita = BuscaValor(QStringLiteral("NORVA_VEN.PARAMETROS"), QStringLiteral("HABILITA_CRITERIO_FATURAMENTO"),
                                        QStringLiteral("CODIGO_EMPRESA"), QString(), devolucao::Valor(Pedido(), "CODIGO_EMPRESA"));
    // Only a value of exactly 1 shows the three billing columns; a missing, empty or different one
    // hides them. The fields stay in the query either way, so code can still read and write them.
    const bool visivel = !habilita.IsNullOrEmpty() && habilita.ToDouble() == 1;
    for (int i = 0; i < DBGrid1->Columns.Count(); ++i) {
        TColumn* c = DBGrid1->Columns[i];
        const QString f = c->FieldName();
        if (f == QLatin1String("UNIDADE_MEDIDA_FATURAMENTO") || f == QLatin1String("QUANTIDADE_FATURAMENTO") ||
            f == QLatin1String("VALOR_UNITARIO_FATURAMENTO"))
            c->Visible(visivel);
    }
}

void TF_DevolucaoDigitacaoPedido::IdentificaAgente()
{
    // The leading :: is needed: inside this class the plain name Consulta is the read-only flag,
    // which hides the global query function. The same holds for the other queries below.
    const auto agente = ::Consulta(devolucao::SQLAgenteDoUsuario(), {{"usuario", Variant(UsuarioAtual())}});
    vRepresentanteDigitando = !agente->IsEmpty();
    vCodigoRepresentanteConectado = vRepresentanteDigitando ? devolucao::Numero(*agente, "CODIGO_ENTIDADE") : 0;
    vTipoRepresentante = vRepresentanteDigitando ? TextoCampo(*agente, QStringLiteral("TIPO_AGENTE")) : QString();
    TQuery& p = Pedido();
    if (vRepresentanteDigitando) {
        // For an agent, the header and the field's lock are left untouched unless the company
        // works by sales team.
        if (vFiltro_digitacao_pedido != QLatin1String("E")) return;
        if (p.State() == dsInsert) {
            // The agent goes into the header under two codes: the entity's code, which DBEdit1
            // shows, and the agent's own code, which Visualiza_Descontos looks up the discounts
            // by.
            p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).AsFloat(vCodigoRepresentanteConectado);
            p.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value(devolucao::Valor(*agente, "CODIGO_REPRESENTANTE"));
            p.FieldByName(QStringLiteral("NOME_FANTASIA_REPRESENTANTE")).Value(devolucao::Valor(*agente, "FANTASIA"));
        }
        // With type 'S' or 'G' the agent may choose another one through the field or its button.
        // Any other type keeps the agent filled in above, with both locked.
        const bool livre = vTipoRepresentante == QLatin1String("S") || vTipoRepresentante == QLatin1String("G");
        DBEdit1->ReadOnly(false);
        DBEdit1->Color(clWindow);
        b_representante->Enabled(livre);
        // An agent that is neither supervisor nor manager keys only its own orders.
        if (!livre) DBEdit1->ReadOnly(true);
        return;
    }
    // A user who is not an agent starts a new order with no agent, so a value left in the row
    // cannot pass for a choice. A stored order keeps its own.
    if (p.State() == dsInsert)
        for (const char* c : {"CODIGO_ENTIDADE_REPRESENTANTE", "CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE"})
            p.FieldByName(QString::fromLatin1(c)).Clear();
    DBEdit1->ReadOnly(false);
    DBEdit1->Color(clWindow);
    b_representante->Enabled(true);
}

bool TF_DevolucaoDigitacaoPedido::ValidaTabelaPreco()
{
    // Any failure while reading or converting the setting counts as the price table not being in
    // use, just as an empty value does. The caller gets an answer and never an exception.
    try {
        const Variant v = LeConfiguracao(QStringLiteral("UTILIZA_TABELA_PRECO"));
        return !v.IsNullOrEmpty() && v.ToDouble() == 1;
    } catch (...) {
        return false;
    }
}

void TF_DevolucaoDigitacaoPedido::Visualiza_Descontos()
{
    TQuery& p = Pedido();
    const auto d = ::Consulta(devolucao::SQLDescontosAgente(), {{"codigo_representante", devolucao::Valor(p, "CODIGO_REPRESENTANTE")},
                                                              {"codigo_cliente", devolucao::Valor(p, "CODIGO_CLIENTE")}});
    const bool promocional = devolucao::Numero(*d, "DESCONTO_PROMOCIONAL") == 1;
    const bool concedido = devolucao::Numero(*d, "DESCONTO_CONCEDIDO") == 1;
    // The special discount needs both sides: the customer's permission and the agent's flag. With
    // the agent at 1 and the customer at 0 it is refused.
    const bool especial = devolucao::Numero(*d, "PERMITIR_DESCONTO_ESPECIAL") == 1 && devolucao::Numero(*d, "DESCONTO_ESPECIAL") == 1;
    // With none of the three allowed the whole tab disappears and the method ends here.
    if (!promocional && !concedido && !especial) {
        TabSheet_Descontos->TabVisible(false);
        return;
    }
    TabSheet_Descontos->TabVisible(true);
    // Hiding a field does not empty it, so a refused discount is also set to 0; otherwise it would
    // go on with the order unseen. That needs the order in edit, and in another state the value
    // stays.
    const auto zera = [&p](const char* campo) {
        if (EmEdicao(&p)) p.FieldByName(QString::fromLatin1(campo)).AsFloat(0);
    };
    DBEdit_DescontoPromocional->Visible(promocional);
    if (!promocional) zera("DESCONTO_PROMOCIONAL");
    DBEdit_DescontoFinanceiro->Visible(concedido);
    if (!concedido) zera("DESCONTO_DUPLICATA");
    DBEdit_DescontoEspecial->Visible(especial);
    if (!especial) zera("DESCONTO_ESPECIAL");
}

// ---- toolbar --------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::PostaCabecalho()
{
    TQuery& p = Pedido();
    // The order may be just browsing when the user saves or asks for a new one; putting it in edit
    // gives Post a row to work on in both cases.
    if (!EmEdicao(&p)) p.Edit();
    p.Post();
    // Post leaves the header in the query's cache; this sends it to the database.
    p.Database().ApplyUpdates({&p});
}

void TF_DevolucaoDigitacaoPedido::B_NovoClick(TObject* Sender)
{
    // The current order is saved before Append leaves its row. Append then puts the query in
    // insert state, and FormShow, called again, takes its new-order path: no discounts tab, a free
    // payment condition and the agent filled in or cleared.
    PostaCabecalho();
    Pedido().Append();
    FormShow(Sender);
    b_adiciona->Enabled(true);
}

void TF_DevolucaoDigitacaoPedido::B_GravaClick(TObject*)
{
    // Set before Close, because FormClose reads it to decide on the load list. If saving the
    // header throws, Close is not reached and the screen stays open.
    efetivado = true;
    PostaCabecalho();
    Close();
}

void TF_DevolucaoDigitacaoPedido::b_devolucaoClick(TObject*)
{
    // The return detail of the approval row, on this order.
    std::unique_ptr<TF_AprovacaoTituloPagarDetalhe> detalhe(new TF_AprovacaoTituloPagarDetalhe(this));
    F_AprovacaoTituloPagarDetalhe = detalhe.get();
    // Declared after the detail, so the slot is null again before the form is destroyed, also when
    // the modal run throws.
    const auto solta = qScopeGuard([] { F_AprovacaoTituloPagarDetalhe = nullptr; });
    // Has to come after the constructor, which sets it to false, and before ShowModal, since the
    // detail's FormShow reads it. The company row and the timer are left unset: the detail's
    // history mode does not use them.
    detalhe->titulo_historico = true;
    detalhe->ListaTitulos = TF_AprovacaoTituloPagarDetalhe::ListaAprovacao;
    detalhe->ShowModal();
}

// ---- closing --------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::FormClose(TObject* Sender, TCloseAction& Action)
{
    // The steps of FormShow may have changed the row, for example by zeroing a discount, so a
    // viewed order is cancelled here. Returning at once also skips the base's closing, the removal
    // of empty orders and the load list.
    if (Consulta) {
        if (MainTable && EmEdicao(MainTable)) MainTable->Cancel();
        return;
    }
    TF_DetailGrid2::FormClose(Sender, Action);
    // The base form may refuse to close; nothing may be deleted or put on a load list then.
    if (Action == caNone) return;
    sair = true;
    TF_DevolucaoMercadoriaAssistente& a = Assistente();
    const double pedido = a.pedido;
    // Counts what is stored, not what the grid holds, since Q_Item_Pedido may carry rows or
    // changes that were not applied.
    const auto itens = ::Consulta(QStringLiteral("select count(*) n from norva_ven.item_pedido where sequencial_pedido = :p"),
                                           {{"p", Variant(pedido)}});
    // An order left without items is not kept: its link to the return and then the order itself
    // are deleted in one transaction, so neither stays without the other.
    if (devolucao::Numero(*itens, "N") == 0) {
        TDatabase& db = Pedido().Database();
        TOwnTransaction tx(db);
        ::Executa(devolucao::SQLRemoveVinculo(), {{"sequencial_pedido", Variant(pedido)},
                                                {"id_devolucao_pedido", Variant(a.Contexto().IdDevolucaoPedido())}});
        ::Executa(devolucao::SQLRemovePedido(), {{"sequencial_pedido", Variant(pedido)}});
        tx.Commit();
    }
    if (Q_Item_Pedido.Active()) {
        // Moving to another row would post a pending edit, and with it run the post handlers;
        // cancelling first keeps a half-typed value out.
        if (EmEdicao(&Q_Item_Pedido)) Q_Item_Pedido.Cancel();
        for (Q_Item_Pedido.First(); !Q_Item_Pedido.Eof(); Q_Item_Pedido.Next()) {
            // Zero, negative and empty prices all fall through to the question. The first such row
            // settles it for the whole order: with prices 8.00, 0 and 0 the user is asked once,
            // and the loop ends by return or by break.
            if (devolucao::Numero(Q_Item_Pedido, "VALOR_UNITARIO") > 0) continue;
            if (MessageDlg(QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. "
                                          "Deseja continuar?"),
                           mtConfirmation, mbYesNo) != mrYes) {
                // Answering no keeps the screen open: both the flag and the action set for closing
                // are taken back, so the prices can be completed.
                sair = false;
                Action = caNone;
                return;
            }
            TDatabase& db = Pedido().Database();
            TOwnTransaction tx(db);
            ::Executa(devolucao::SQLRemoveItens(), {{"sequencial_pedido", Variant(pedido)}});
                ::Executa(devolucao::SQLRemovePedido(), {{"sequencial_pedido", Variant(pedido)}});
            tx.Commit();
            break;
        }
    }
    // Reached only when the closing was not refused. Leaving by any way other than B_GravaClick
    // creates no load list.
    if (efetivado) PoeEmRomaneio();
}

void TF_DevolucaoDigitacaoPedido::PoeEmRomaneio()
{
    // The load list mixes two sources: the company, issue date and region come from the order,
    // with the issue date as the departure date, while the plate, seal and carrier come from the
    // return's context.
    TF_DevolucaoMercadoriaAssistente& a = Assistente();
    const TContextoDevolucao& c = a.Contexto();
    TQuery& p = Pedido();
    TDatabase& db = p.Database();
    TOwnTransaction tx(db);
    // Drawn before the insert because both statements need the key: the first creates the list
    // with it and the second writes it into the orders.
    const double romaneio = ProximoSequencial(QStringLiteral("Norva_Ven.SQ_Romaneio"));
    ::Executa(devolucao::SQLNovoRomaneio(), {{"sequencial_romaneio", Variant(romaneio)},
                                           {"codigo_empresa", devolucao::Valor(p, "CODIGO_EMPRESA")},
                                           {"data_saida", devolucao::Valor(p, "DATA_EMISSAO")},
                                           {"sequencial_regiao_venda", devolucao::Valor(p, "SEQUENCIAL_REGIAO_VENDA")},
                                           {"usuario_visto", Variant(UsuarioAtual())},
                                           {"observacoes", Variant(Memo1->Caption())},
                                           {"placa_veiculo", Variant(c.PlacaVeiculo)},
                                           {"numero_lacre", Variant(c.NumeroLacre)},
                                           {"sequencial_transportadora", Variant(c.SequencialTransportadora)}});
    ::Executa(devolucao::SQLRomaneioDosPedidos(), {{"sequencial_romaneio", Variant(romaneio)}});
    // A single commit after both statements, so no load list is left without its orders being
    // pointed at it.
    tx.Commit();
}
