// The re-billing order's header fields: each look-up (F3 in its field) writes the chosen
// value and runs the field's exit; the exits check the value against the agent and the
// customer of the header and fill in the descriptions.
#include "billing/returns/U_DevolucaoDigitacaoPedido.h"
#include "billing/returns/U_DevolucaoMercadoriaAssistente.h"
#include "billing/returns/U_DevolucaoPedido_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/db/Field.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

// The categories a look-up lists by the company's filter: the agent's (0) or the
// customer's (1), the default first; both, the agent's (2) or the customer's (3) first.
QString DigitacaoSQLCategorias(int filtro)
{
    // The %1 becomes the origem column, the sort key that decides which half of a combined list
    // comes first. It is a number filled in by arg and not a bind value, so the two halves can
    // carry different ones. The outer select sorts by origem but leaves it out of its columns, so
    // the look-up shows code, description and default.
    const QString rep = QStringLiteral(
        "select c.sequencial_categoria_pedido \"Código\", c.descricao \"Descrição\", cr.padrao \"Default\", %1 origem\n"
        "  from norva_ven.categoria_pedido c, norva_ven.categoria_pedido_representante cr\n"
        " where cr.sequencial_categoria_pedido = c.sequencial_categoria_pedido and cr.codigo_representante = :codigo_representante\n");
    const QString cli = QStringLiteral(
        "select c.sequencial_categoria_pedido \"Código\", c.descricao \"Descrição\", cc.padrao \"Default\", %1 origem\n"
        "  from norva_ven.categoria_pedido c, norva_ven.categoria_pedido_cliente cc\n"
        " where cc.sequencial_categoria_pedido = c.sequencial_categoria_pedido and cc.codigo_cliente = :codigo_cliente\n");
    // A category whose permissao_empresa is null or 0 is open to every company; otherwise it needs
    // a row in categoria_pedido_empresa for the header's company. The text starts with "and", so
    // it has to follow a where clause, and it is added to both halves of a union because a
    // condition reaches just the select it stands in.
    const QString empresa = QStringLiteral(
        "   and (nvl(c.permissao_empresa, 0) = 0 or exists (select 1 from norva_ven.categoria_pedido_empresa ce\n"
        "        where ce.sequencial_categoria_pedido = c.sequencial_categoria_pedido and ce.codigo_empresa = :codigo_empresa))\n");
    QString corpo;
    // With filter 2 the agent's half gets origem 0 and the customer's 1, so the agent's rows sort
    // first; with 3 the numbers swap and the customer's rows lead. The halves are joined with
    // union all, so a category linked to both the agent and the customer is listed twice, once in
    // each group.
    if (filtro == 0) corpo = rep.arg(0) + empresa;
    else if (filtro == 1) corpo = cli.arg(0) + empresa;
    else corpo = rep.arg(filtro == 3 ? 1 : 0) + empresa + QStringLiteral(" union all\n") + cli.arg(filtro == 3 ? 0 : 1) + empresa;
    return QStringLiteral("select x.\"Código\", x.\"Descrição\", x.\"Default\" from (\n") + corpo +
           QStringLiteral(") x order by x.origem, x.\"Default\" desc");
}

// The check that belongs to the category look-up: it returns the description of :categoria when
// the category is linked to the agent (0), to the customer (1) or to either of them (other
// filters), and no row otherwise. Filters 2 and 3 give the same text, because they differ just in
// the order of the list and a single category has no order.
QString DigitacaoSQLCategoriaDe(int filtro)
{
    const QString rep = QStringLiteral("select 1 from norva_ven.categoria_pedido_representante r where r.sequencial_categoria_pedido = :categoria "
                                       "and r.codigo_representante = :codigo_representante");
    const QString cli = QStringLiteral("select 1 from NORVA_VEN.Categoria_Pedido_Cliente c where c.sequencial_categoria_pedido = :categoria "
                                       "and c.codigo_cliente = :codigo_cliente");
    // The outer parentheses around the two exists matter. "and" binds tighter than "or", so
    // without them a link found by the second exists would make the condition true for every row
    // of categoria_pedido, and the description read could belong to another category.
    const QString valida = filtro == 0 ? QStringLiteral("exists (") + rep + QStringLiteral(")")
                           : filtro == 1 ? QStringLiteral("exists (") + cli + QStringLiteral(")")
                                         : QStringLiteral("(exists (") + rep + QStringLiteral(") or exists (") + cli + QStringLiteral("))");
    return QStringLiteral("select descricao from norva_ven.categoria_pedido where sequencial_categoria_pedido = :categoria and ") + valida;
}

const char* const kDigitacaoEmpresas =
    "select e.codigo_empresa \"Código Empresa\", '[' || lpad(e.codigo_empresa, 2, '0') || '] ' || e.razao_social \"Razão Social\"\n"
    "  from norva_fis.empresa e where norva.permissao_empresa(e.codigo_empresa) = 1";
// The description comes first and the code second, so b_secaoClick asks for result column 2.
// Swapping the columns here means changing the numbers passed there as well.
const char* const kDigitacaoSecoes =
    "select s.descricao \"Descrição\", s.id_secao_comercial \"Código\" from norva_ven.secao_comercial s\n"
    " where exists (select 1 from norva_ven.secao_comercial_cliente c where c.id_secao_comercial = s.id_secao_comercial\n"
    "                  and c.codigo_cliente = :codigo_cliente)";
// Both joins are outer, so the section's description comes back even when the customer has no link
// to the section or the link has no price table; numero_tabela is then null and DBEdit9Exit stops
// after the description. The customer's condition has to stay in the join: in the where clause it
// would drop the sections without a link.
const char* const kDigitacaoSecao =
    "select s.descricao, t.sequencial_tabela_preco, t.numero_tabela, t.descricao descricao_tabela\n"
    "  from norva_ven.secao_comercial s\n"
    "  left join norva_ven.secao_comercial_cliente c on c.id_secao_comercial = s.id_secao_comercial and c.codigo_cliente = :codigo_cliente\n"
    "  left join norva_ven.tabela_preco t on t.sequencial_tabela_preco = c.sequencial_tabela_preco\n"
    " where s.id_secao_comercial = :id_secao_comercial";
// The company counts just when :descentralizada is 1. With 0 the first half of the "or" is true
// and the agent's tables of every company are listed; with 1 a table has to carry the header's
// codigo_empresa. A null cancelado is read as 0, that is, not cancelled.
const char* const kDigitacaoTabelas =
    "select t.descricao \"Descrição\", t.numero_tabela \"Número\" from norva_ven.tabela_preco t, norva_ven.tabela_preco_representante r\n"
    " where r.sequencial_tabela_preco = t.sequencial_tabela_preco and r.codigo_representante = :codigo_representante\n"
    "   and nvl(t.cancelado, 0) <> 1 and (:descentralizada <> 1 or t.codigo_empresa = :codigo_empresa)";
const char* const kDigitacaoTabela =
    "select t.descricao from norva_ven.tabela_preco t, NORVA_VEN.Tabela_Preco_Representante r\n"
    " where r.sequencial_tabela_preco = t.sequencial_tabela_preco and r.codigo_representante = :codigo_representante\n"
    "   and t.numero_tabela = :numero_tabela and (:descentralizada <> 1 or t.codigo_empresa = :codigo_empresa)";
// The conditions allowed depend on the customer's situation, reached through the customer's row,
// and not on the customer directly. This text serves two callers: the look-up takes column 2, and
// DBEdit4Exit counts the rows and reads them by the names "Código", "Descrição" and
// SEQUENCIAL_CONDICAO_PAGAMENTO, so the aliases have to be kept.
const char* const kDigitacaoCondicoes =
    "select cp.descricao \"Descrição\", cp.codigo_condicao_pagamento \"Código\", cp.sequencial_condicao_pagamento\n"
    "  from norva_ven.condicao_pagamento cp, norva_fin.condicao_situacao cs, norva_fin.cliente c\n"
    " where cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento\n"
    "   and cs.sequencial_situacao_cliente = c.sequencial_situacao_cliente and c.codigo_cliente = :codigo_cliente";
const char* const kDigitacaoCondicao =
    "select cp.descricao from norva_ven.condicao_pagamento cp, norva_fin.condicao_situacao cs, norva_fin.cliente c\n"
    " where cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento\n"
    "   and cs.sequencial_situacao_cliente = c.sequencial_situacao_cliente and c.codigo_cliente = :codigo_cliente\n"
    "   and cp.codigo_condicao_pagamento = :codigo_condicao_pagamento";
// The customer's and the agent's version share the parameter name :codigo and the same columns, so
// the callers swap one text for the other and change just the value bound. DBEdit11Exit adds a
// further "and" on the alias e to the end of either, so both have to finish inside the where
// clause, with no order by.
const char* const kDigitacaoEspeciesCliente =
    "select e.descricao \"Descrição\", e.id_especie_cobranca \"Código\",\n"
    "       decode(e.tipo, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista', e.tipo) \"Tipo\"\n"
    "  from norva_fin.especie_cobranca e, NORVA_FIN.Especie_Cobranca_Cliente c\n"
    " where c.id_especie_cobranca = e.id_especie_cobranca and c.codigo_cliente = :codigo";
const char* const kDigitacaoEspeciesRepres =
    "select e.descricao \"Descrição\", e.id_especie_cobranca \"Código\",\n"
    "       decode(e.tipo, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista', e.tipo) \"Tipo\"\n"
    "  from norva_fin.especie_cobranca e, NORVA_FIN.Especie_Cobranca_Repres r\n"
    " where r.id_especie_cobranca = e.id_especie_cobranca and r.codigo_representante = :codigo";
// A :visualizar other than 0 lifts the test on the user's regions; with 0 the region has to be
// linked to the user in regiao_usuario. The region of the header limits the list in both cases.
const char* const kDigitacaoAgentesRegiao =
    "select e.codigo_entidade \"Código\", e.fantasia \"Nome Fantasia\"\n"
    "  from norva_fin.representante r, norva_ven.entidade e, norva_fin.regiao_representante rr\n"
    " where e.id_entidade = r.id_entidade and rr.codigo_representante = r.codigo_representante\n"
    "   and rr.sequencial_regiao_venda = :sequencial_regiao_venda\n"
    "   and (:visualizar <> 0 or exists (select 1 from norva_fin.regiao_usuario u where u.sequencial_regiao_venda = rr.sequencial_regiao_venda\n"
    "                                      and u.usuario = :usuario))";
// The value '0' for :equipe stands for all the teams of the user. An agent who is a member of two
// of those teams would then come out twice, which the distinct prevents: the columns selected hold
// nothing of the team, so the two rows are equal.
const char* const kDigitacaoAgentesEquipe =
    "select distinct e.codigo_entidade \"Código\", e.fantasia \"Nome Fantasia\"\n"
    "  from norva_fin.representante r, norva_ven.entidade e, norva_ven.equipe_venda_membro m, norva_ven.equipe_venda_usuario u,\n"
    "       norva_ven.equipe_venda ev\n"
    " where e.id_entidade = r.id_entidade and m.codigo_representante = r.codigo_representante\n"
    "   and u.id_equipe_venda = m.id_equipe_venda and u.username = :usuario and ev.id_equipe_venda = m.id_equipe_venda\n"
    "   and (:equipe = '0' or ev.codigo_equipe_venda = :equipe)";
// The same team rule as the look-up's, narrowed to one entity code. It returns the agent's own
// code, which the header stores beside the entity code the user types. Several teams can give
// several equal rows; DBEdit1Exit reads just the current one.
const char* const kDigitacaoAgenteEquipe =
    "select r.codigo_representante, e.fantasia\n"
    "  from norva_fin.representante r, norva_ven.entidade e, norva_ven.equipe_venda_membro m, norva_ven.equipe_venda_usuario u,\n"
    "       norva_ven.equipe_venda ev\n"
    " where e.id_entidade = r.id_entidade and e.codigo_entidade = :codigo_entidade and m.codigo_representante = r.codigo_representante\n"
    "   and u.id_equipe_venda = m.id_equipe_venda and u.username = :usuario and ev.id_equipe_venda = m.id_equipe_venda\n"
    "   and (:equipe = '0' or ev.codigo_equipe_venda = :equipe)";
const char* const kDigitacaoAgente =
    "select r.codigo_representante, e.fantasia, r.venda_padrao\n"
    "  from norva_ven.entidade e, norva_fin.representante r where r.id_entidade = e.id_entidade and e.codigo_entidade = :codigo_entidade";
// The region limits the customers just when :filtro is 'R'. For another filter the first half of
// the "or" is true and :sequencial_regiao_venda has no effect, though it is still bound.
const char* const kDigitacaoClientes =
    "select e.codigo_entidade \"Código\", e.fantasia \"Fantasia\", e.nome \"Razão Social\", e.cpf_cnpj \"CNPJ\"\n"
    "  from norva_fin.cliente c, norva_ven.entidade e, norva_fin.cliente_representante cr\n"
    " where e.id_entidade = c.id_entidade and cr.codigo_cliente = c.codigo_cliente and cr.codigo_representante = :codigo_representante\n"
    "   and (:filtro <> 'R' or c.sequencial_regiao_venda = :sequencial_regiao_venda)\n"
    " order by e.nome";
const char* const kDigitacaoCliente =
    "select c.codigo_cliente, e.fantasia, c.sequencial_tabela_preco, c.sequencial_situacao_cliente\n"
    "  from norva_ven.entidade e, norva_fin.cliente c where c.id_entidade = e.id_entidade and e.codigo_entidade = :codigo_entidade";
// A table without a company is valid for all companies; one with a company has to match the
// header's. A customer with a null price table finds no row here, since a comparison with null is
// not true, and DBEdit4Exit treats that like a cancelled table.
const char* const kDigitacaoTabelaCliente =
    "select t.sequencial_tabela_preco, t.numero_tabela, t.descricao from norva_ven.tabela_preco t\n"
    " where t.sequencial_tabela_preco = :sequencial_tabela_preco and nvl(t.cancelado, 0) <> 1\n"
    "   and (t.codigo_empresa is null or t.codigo_empresa = :codigo_empresa)";
const char* const kDigitacaoEspeciesDoCliente =
    "select c.id_especie_cobranca, e.descricao, nvl(c.padrao, 0) padrao\n"
    "  from norva_fin.especie_cobranca_cliente c, norva_fin.especie_cobranca e\n"
    " where e.id_especie_cobranca = c.id_especie_cobranca and c.codigo_cliente = :codigo_cliente";
const char* const kDigitacaoEquipes =
    "select ev.codigo_equipe_venda \"Código\", ev.descricao \"Descrição\", ev.id_equipe_venda\n"
    "  from norva_ven.equipe_venda ev, norva_ven.equipe_venda_usuario u\n"
    " where u.id_equipe_venda = ev.id_equipe_venda and u.username = :usuario order by ev.descricao";
// The join with equipe_venda_usuario makes this a permission check as well: a team that exists but
// is not linked to the user gives no row, just like a code that does not exist.
const char* const kDigitacaoEquipe =
    "select ev.descricao, ev.id_equipe_venda from norva_ven.equipe_venda ev, norva_ven.equipe_venda_usuario u\n"
    " where u.id_equipe_venda = ev.id_equipe_venda and u.username = :usuario and ev.codigo_equipe_venda = :codigo_equipe_venda";
// DBEdit7Exit adds "and r.sequencial_regiao_venda = :regiao" to the end of this text. That needs
// the alias r, no order by, and the parentheses around the "or"; without them the added condition
// would bind to the second half alone and a user with :visualizar set would get every region.
const char* const kDigitacaoRegioes =
    "select r.sequencial_regiao_venda \"Código\", r.nome \"Nome\" from norva_fin.regiao_venda r\n"
    " where (:visualizar <> 0 or exists (select 1 from norva_fin.regiao_usuario u where u.sequencial_regiao_venda = r.sequencial_regiao_venda\n"
    "                                      and u.usuario = :usuario))";

// The constants hold accented column aliases such as "Código", which the exits also use to read
// fields by name. They are decoded as UTF-8; read as Latin-1 the accented letters would change and
// the names would no longer match.
QString DigitacaoTexto(const char* s) { return QString::fromUtf8(s); }

} // namespace

// Gives the header's SQL texts as pairs of a label and a text: two for each category filter from 0
// to 3, then the twenty fixed ones, 28 in all. The texts that exits extend at run time, for one
// charging species or one region, appear here in their base form.
std::vector<std::pair<QString, QString>> TF_DevolucaoDigitacaoPedido::ComandosCabecalho()
{
    std::vector<std::pair<QString, QString>> c;
    for (int f = 0; f <= 3; ++f) {
        c.emplace_back(QStringLiteral("categories %1").arg(f), DigitacaoSQLCategorias(f));
        c.emplace_back(QStringLiteral("category %1").arg(f), DigitacaoSQLCategoriaDe(f));
    }
    // A constant added above has to be added here by hand to be part of the list. The labels are
    // plain ASCII, so Latin-1 is enough for them, while the SQL goes through DigitacaoTexto.
    const std::pair<const char*, const char*> t[] = {
        {"companies", kDigitacaoEmpresas}, {"sections", kDigitacaoSecoes}, {"section", kDigitacaoSecao},
        {"tables", kDigitacaoTabelas}, {"table", kDigitacaoTabela}, {"conditions", kDigitacaoCondicoes},
        {"condition", kDigitacaoCondicao}, {"customer species", kDigitacaoEspeciesCliente},
        {"agent species", kDigitacaoEspeciesRepres}, {"agents by region", kDigitacaoAgentesRegiao},
        {"agents by team", kDigitacaoAgentesEquipe}, {"agent of the team", kDigitacaoAgenteEquipe},
        {"agent", kDigitacaoAgente}, {"customers", kDigitacaoClientes}, {"customer", kDigitacaoCliente},
        {"customer table", kDigitacaoTabelaCliente}, {"customer's species", kDigitacaoEspeciesDoCliente},
        {"teams", kDigitacaoEquipes}, {"team", kDigitacaoEquipe}, {"regions", kDigitacaoRegioes}};
    for (const auto& [n, s] : t) c.emplace_back(QString::fromLatin1(n), DigitacaoTexto(s));
    return c;
}

// Connects each field, its button and their two handlers from one table, so a new header field
// needs one row here and not three separate assignments. This replaces a handler already set for
// the button's click and the field's exit and key-down.
void TF_DevolucaoDigitacaoPedido::LigaCabecalho()
{
    const struct {
        TWinControl* campo;
        TSpeedButton* botao;
        void (TF_DevolucaoDigitacaoPedido::*clique)(TObject*);
        void (TF_DevolucaoDigitacaoPedido::*saida)(TObject*);
        bool soHabilitado; // F3 only while the button is enabled
    } ligacoes[] = {
        {DBEdit2, SpeedButton1, &TF_DevolucaoDigitacaoPedido::SpeedButton1Click, &TF_DevolucaoDigitacaoPedido::DBEdit2Exit, true},
        {DBEdit9, b_secao, &TF_DevolucaoDigitacaoPedido::b_secaoClick, &TF_DevolucaoDigitacaoPedido::DBEdit9Exit, true},
        {DBEdit3, B_Categoria, &TF_DevolucaoDigitacaoPedido::B_CategoriaClick, &TF_DevolucaoDigitacaoPedido::DBEdit3Exit, false},
        {DBEdit5, B_TabelaPreco, &TF_DevolucaoDigitacaoPedido::B_TabelaPrecoClick, &TF_DevolucaoDigitacaoPedido::DBEdit5Exit, false},
        {DBEdit6, B_CondicaoPagamento, &TF_DevolucaoDigitacaoPedido::B_CondicaoPagamentoClick, &TF_DevolucaoDigitacaoPedido::DBEdit6Exit, false},
        {DBEdit11, B_EspeciePagamento, &TF_DevolucaoDigitacaoPedido::B_EspeciePagamentoClick, &TF_DevolucaoDigitacaoPedido::DBEdit11Exit, false},
        {DBEdit1, b_representante, &TF_DevolucaoDigitacaoPedido::b_representanteClick, &TF_DevolucaoDigitacaoPedido::DBEdit1Exit, false},
        {DBEdit4, b_Cliente, &TF_DevolucaoDigitacaoPedido::b_ClienteClick, &TF_DevolucaoDigitacaoPedido::DBEdit4Exit, false},
        {dbEquipeVenda, b_EquipeVenda, &TF_DevolucaoDigitacaoPedido::b_EquipeVendaClick, &TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit, false},
        {DBEdit7, SpeedButton2, &TF_DevolucaoDigitacaoPedido::SpeedButton2Click, &TF_DevolucaoDigitacaoPedido::DBEdit7Exit, true},
    };
    for (const auto& l : ligacoes) {
        // The members are copied into locals because the handlers outlive this method: ligacoes is
        // a local array, and a handler that kept a reference to l would point at memory already
        // gone when the first key is pressed. The handlers also hold this, so the form has to
        // outlive the calls.
        TSpeedButton* b = l.botao;
        const auto clique = l.clique;
        const auto saida = l.saida;
        const bool so = l.soHabilitado;
        b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
        l.campo->OnExit = [this, saida](TObject* s) { (this->*saida)(s); };
        TWinControl* campo = l.campo;
        l.campo->OnKeyDown = [this, b, so, campo](TObject*, Word& k, TShiftState) {
            // 114 is the key code of F3. For company, section and region, a disabled button also
            // switches F3 off; for the other fields the key calls Click whatever the button's
            // state. The key works through the button, so F3 and the mouse run the same handler.
            if (k == 114 && (!so || b->Enabled())) b->Click();
            // Enter in the charging species adds the items; Esc in the customer goes to the agent.
            if (k == 13 && campo == DBEdit11) b_adiciona->Click();
            if (k == 27 && campo == DBEdit4) devolucao::Foca(DBEdit1);
        };
    }
}

// ---- helpers ------------------------------------------------------------------------------

bool TF_DevolucaoDigitacaoPedido::ChecaExit(const char* campo) const
{
    // The gate for the exits that can refuse a value. They do nothing when the query is closed,
    // when the field reads as 0, when the record is unchanged or while sair is set, so walking
    // through an untouched header gives no messages and runs no queries. It fits numeric codes;
    // DBEdit5Exit tests its table number as text instead.
    TQuery& p = Pedido();
    if (!p.Active() || devolucao::Numero(p, campo) == 0) return false;
    return RegistroAlterado(&p) && !sair;
}

// Runs a look-up for the header and returns the value of one column of the row chosen. resultado
// counts the columns from 1: sections select description, code and pass 2, while categories select
// code, description and pass 1. coluna is the position of the name or description in the same
// list. The callers take a null or empty result as nothing chosen and leave the record as it is.
Variant TF_DevolucaoDigitacaoPedido::Pesquisa(TWinControl* campo, const QString& sql, int resultado, int coluna, int operador,
                                              std::initializer_list<std::pair<const char*, Variant>> valores)
{
    devolucao::Foca(campo);
    // The dialog is created on first use and owned by Application, so it stays alive between
    // look-ups and is shared with whatever else uses the same pointer. It must not be deleted here
    // after a look-up.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    // The values are handed over before Open, which runs the SQL that needs them. The names have
    // no colon and have to match the parameters in the text.
    for (const auto& [nome, valor] : valores) F_PesquisaGlobal2->Vincula(QString::fromLatin1(nome), valor);
    return F_PesquisaGlobal2->Open(sql, resultado, coluna, operador, pgWordSearch);
}

namespace {

// The way the header's exits and look-ups write to the order. It puts the query in edit state
// first, because a dataset that is just being browsed refuses changes to its fields. After a call
// the record is therefore being edited, even if the value written equals the old one.
void DigitacaoEscreve(TQuery& p, const char* campo, const Variant& v)
{
    if (!EmEdicao(&p)) p.Edit();
    p.FieldByName(QString::fromLatin1(campo)).Value(v);
}

// A failing exit: the message, the focus back in the field, the exit stops.
[[noreturn]] void DigitacaoFalha(TWinControl* campo, const QString& m, TMsgDlgType tipo, bool foco = true)
{
    // The order counts: the message is answered first, then the focus goes back, and Abort comes
    // last because it leaves by a silent exception. The exception also leaves the caller, so the
    // code after a call to this function can rely on the check having passed and needs no else.
    // With foco false the focus is not moved here.
    MessageDlg(m, tipo, mbOK);
    if (foco) devolucao::Foca(campo);
    Abort();
}

} // namespace

// ---- company ------------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::SpeedButton1Click(TObject*)
{
    const Variant v = Pesquisa(DBEdit2, DigitacaoTexto(kDigitacaoEmpresas));
    if (v.IsNullOrEmpty()) return;
    DigitacaoEscreve(Pedido(), "CODIGO_EMPRESA", v);
    // Writing to the dataset field does not raise the control's exit, so the look-up calls it. The
    // same step closes the other look-ups: a value picked from a list goes through the same checks
    // and fills the same descriptions as a typed one.
    DBEdit2Exit(DBEdit2);
}

void TF_DevolucaoDigitacaoPedido::DBEdit2Exit(TObject*)
{
    TQuery& p = Pedido();
    // The company has no check of its own here; the exit just refreshes the name. Outside edit
    // state it returns, since the write would otherwise start an edit merely because the user
    // passed through the field.
    if (!EmEdicao(&p)) return;
    DigitacaoEscreve(p, "RAZAO_SOCIAL", BuscaValor(QStringLiteral("NORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                   QStringLiteral("CODIGO_EMPRESA"), QString(), devolucao::Valor(p, "CODIGO_EMPRESA")));
}

// ---- section ------------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::b_secaoClick(TObject*)
{
    const Variant v = Pesquisa(DBEdit9, DigitacaoTexto(kDigitacaoSecoes), 2, 1, 3, {{"codigo_cliente", devolucao::Valor(Pedido(), "CODIGO_CLIENTE")}});
    if (v.IsNullOrEmpty()) return;
    DigitacaoEscreve(Pedido(), "ID_SECAO_COMERCIAL", v);
    DBEdit9Exit(DBEdit9);
}

void TF_DevolucaoDigitacaoPedido::DBEdit9Exit(TObject*)
{
    TQuery& p = Pedido();
    if (!EmEdicao(&p) || p.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).IsNull()) return;
    const auto s = ::Consulta(DigitacaoTexto(kDigitacaoSecao), {{"codigo_cliente", devolucao::Valor(p, "CODIGO_CLIENTE")},
                                                                         {"id_secao_comercial", devolucao::Valor(p, "ID_SECAO_COMERCIAL")}});
    // The description is written before the test for a price table, so a section without a table
    // still shows its name and leaves the header's table untouched.
    DigitacaoEscreve(p, "DESCRICAO_SECAO_COMERCIAL", devolucao::Valor(*s, "DESCRICAO"));
    if (s->IsEmpty() || s->FieldByName(QStringLiteral("NUMERO_TABELA")).IsNull()) return;
    // A section with a table replaces the one in the header, even if one was filled in before.
    // Sequence, number and description are written together so that they describe the same table;
    // DBEdit5Exit is not run for them.
    DigitacaoEscreve(p, "SEQUENCIAL_TABELA_PRECO", devolucao::Valor(*s, "SEQUENCIAL_TABELA_PRECO"));
    DigitacaoEscreve(p, "NUMERO_TABELA", devolucao::Valor(*s, "NUMERO_TABELA"));
    DigitacaoEscreve(p, "DESCRICAO_TABELA_PRECO", devolucao::Valor(*s, "DESCRICAO_TABELA"));
}

// ---- category -----------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::B_CategoriaClick(TObject*)
{
    TQuery& p = Pedido();
    // The agent, the customer and the company are bound whatever the filter, although filter 0 has
    // no :codigo_cliente in its text and filter 1 no :codigo_representante. The result is column
    // 1, the category's code.
    const Variant v = Pesquisa(DBEdit3, DigitacaoSQLCategorias(vFiltroCategoriaVenda), 1, 2, 3,
                               {{"codigo_representante", devolucao::Valor(p, "CODIGO_REPRESENTANTE")},
                                {"codigo_cliente", devolucao::Valor(p, "CODIGO_CLIENTE")},
                                {"codigo_empresa", devolucao::Valor(p, "CODIGO_EMPRESA")}});
    if (v.IsNullOrEmpty()) return;
    DigitacaoEscreve(p, "SEQUENCIAL_CATEGORIA_PEDIDO", v);
    DBEdit3Exit(DBEdit3);
}

void TF_DevolucaoDigitacaoPedido::DBEdit3Exit(TObject*)
{
    if (!ChecaExit("SEQUENCIAL_CATEGORIA_PEDIDO")) return;
    TQuery& p = Pedido();
    TQuery q(kDataBase);
    q.SQL.Text(DigitacaoSQLCategoriaDe(vFiltroCategoriaVenda));
    q.ParamByName(QStringLiteral("categoria")).Value(devolucao::Valor(p, "SEQUENCIAL_CATEGORIA_PEDIDO"));
    // FindParam gives null for a name the text does not have, where ParamByName would raise an
    // error. That is needed because the parameters follow the filter: 0 has just the agent's, 1
    // just the customer's, and 2 and 3 have both. :categoria is in all of them, so it is set
    // through ParamByName.
    if (TParam* r = q.FindParam(QStringLiteral("codigo_representante"))) r->Value(devolucao::Valor(p, "CODIGO_REPRESENTANTE"));
    if (TParam* c = q.FindParam(QStringLiteral("codigo_cliente"))) c->Value(devolucao::Valor(p, "CODIGO_CLIENTE"));
    q.Open();
    // No row means the link is missing or the category does not exist; both give the same message.
    // The description below is reached just when a row was found.
    if (q.IsEmpty()) DigitacaoFalha(DBEdit3, QStringLiteral("Essa Categoria não pertence a este Cliente ou Representante!"), mtWarning);
    DigitacaoEscreve(p, "DESCRICAO_CATEGORIA", devolucao::Valor(q, "DESCRICAO"));
}

// ---- price table --------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::B_TabelaPrecoClick(TObject*)
{
    TQuery& p = Pedido();
    const Variant v = Pesquisa(DBEdit5, DigitacaoTexto(kDigitacaoTabelas), 2, 1, 1,
                               {{"codigo_representante", devolucao::Valor(p, "CODIGO_REPRESENTANTE")},
                                {"descentralizada", Variant(static_cast<double>(tabela_preco_descentralizada))},
                                {"codigo_empresa", devolucao::Valor(p, "CODIGO_EMPRESA")}});
    if (v.IsNullOrEmpty()) return;
    // The look-up writes the table's number, not its sequence, because the number is what the
    // field shows and what DBEdit5Exit checks against the agent.
    DigitacaoEscreve(p, "NUMERO_TABELA", v);
    DBEdit5Exit(DBEdit5);
}

void TF_DevolucaoDigitacaoPedido::DBEdit5Exit(TObject*)
{
    TQuery& p = Pedido();
    // An empty number and "0" both mean that no table was given, and then there is nothing to
    // check. This exit does not go through ChecaExit: an active query is enough, so the table is
    // checked again even if the record was not altered.
    if (!p.Active() || TextoCampo(p, QStringLiteral("NUMERO_TABELA")).isEmpty() || TextoCampo(p, QStringLiteral("NUMERO_TABELA")) == QLatin1String("0"))
        return;
    const auto t = ::Consulta(DigitacaoTexto(kDigitacaoTabela), {{"codigo_representante", devolucao::Valor(p, "CODIGO_REPRESENTANTE")},
                                                                          {"numero_tabela", devolucao::Valor(p, "NUMERO_TABELA")},
                                                                          {"descentralizada", Variant(static_cast<double>(tabela_preco_descentralizada))},
                                                                          {"codigo_empresa", devolucao::Valor(p, "CODIGO_EMPRESA")}});
    // A number unknown to the agent stops the exit here, and so does one of another company when
    // tables are decentralised. The focus is left alone, unlike in the category's exit.
    if (t->IsEmpty()) DigitacaoFalha(DBEdit5, QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), mtError, false);
    DigitacaoEscreve(p, "DESCRICAO_TABELA_PRECO", devolucao::Valor(*t, "DESCRICAO"));
}

// ---- payment condition --------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::B_CondicaoPagamentoClick(TObject*)
{
    const Variant v = Pesquisa(DBEdit6, DigitacaoTexto(kDigitacaoCondicoes), 2, 1, 1, {{"codigo_cliente", devolucao::Valor(Pedido(), "CODIGO_CLIENTE")}});
    if (v.IsNullOrEmpty()) return;
    DigitacaoEscreve(Pedido(), "CODIGO_CONDICAO_PAGAMENTO", v);
    DBEdit6Exit(DBEdit6);
}

void TF_DevolucaoDigitacaoPedido::DBEdit6Exit(TObject*)
{
    if (!ChecaExit("CODIGO_CONDICAO_PAGAMENTO")) return;
    TQuery& p = Pedido();
    // The check repeats the look-up's joins with the code added, so a condition typed by hand has
    // to be allowed by the customer's situation just like one picked from the list.
    const auto c = ::Consulta(DigitacaoTexto(kDigitacaoCondicao), {{"codigo_cliente", devolucao::Valor(p, "CODIGO_CLIENTE")},
                                                                            {"codigo_condicao_pagamento", devolucao::Valor(p, "CODIGO_CONDICAO_PAGAMENTO")}});
    if (c->IsEmpty()) DigitacaoFalha(DBEdit6, QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), mtError, false);
    DigitacaoEscreve(p, "DESCRICAO_CONDICAO_PAGAMENTO", devolucao::Valor(*c, "DESCRICAO"));
}

// ---- charging species ---------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::B_EspeciePagamentoClick(TObject*)
{
    TQuery& p = Pedido();
    // DBEdit4Exit sets especie_pagamento_cliente to 1 when it finds species linked to the
    // customer. From then on the customer's list rules instead of the agent's. The look-up and
    // DBEdit11Exit have to make this choice in the same way, or a species picked from one list
    // would be refused by the other.
    const bool cliente = especie_pagamento_cliente == 1;
    const Variant v = Pesquisa(DBEdit11, DigitacaoTexto(cliente ? kDigitacaoEspeciesCliente : kDigitacaoEspeciesRepres), 2, 1, 1,
                               {{"codigo", cliente ? devolucao::Valor(p, "CODIGO_CLIENTE") : devolucao::Valor(p, "CODIGO_REPRESENTANTE")}});
    if (v.IsNullOrEmpty()) return;
    DigitacaoEscreve(p, "ID_ESPECIE_COBRANCA", v);
    DBEdit11Exit(DBEdit11);
}

void TF_DevolucaoDigitacaoPedido::DBEdit11Exit(TObject*)
{
    if (!ChecaExit("ID_ESPECIE_COBRANCA")) return;
    TQuery& p = Pedido();
    const bool cliente = especie_pagamento_cliente == 1;
    // The look-up's own text, narrowed to one species, serves as the check, so the list and the
    // check cannot drift apart. The added condition starts on a new line with "and" and continues
    // the where clause.
    const QString sql = DigitacaoTexto(cliente ? kDigitacaoEspeciesCliente : kDigitacaoEspeciesRepres) +
                        QStringLiteral("\n   and e.id_especie_cobranca = :id_especie_cobranca");
    const auto e = ::Consulta(sql, {{"codigo", cliente ? devolucao::Valor(p, "CODIGO_CLIENTE") : devolucao::Valor(p, "CODIGO_REPRESENTANTE")},
                                             {"id_especie_cobranca", devolucao::Valor(p, "ID_ESPECIE_COBRANCA")}});
    if (e->IsEmpty())
        DigitacaoFalha(DBEdit11,
                       cliente ? QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!")
                               : QStringLiteral("Essa Espécie de Pagamento não é desse Representante!"),
                       mtError, false);
    // The field is read under the look-up's alias, accents included, because the check reuses that
    // text; the other checks have texts of their own with plain column names.
    DigitacaoEscreve(p, "DESCRICAO_ESPECIE_COBRANCA", devolucao::Valor(*e, "Descrição"));
}

// ---- agent --------------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::b_representanteClick(TObject*)
{
    TQuery& p = Pedido();
    Variant v;
    // With filter "R" the agents come from the header's region; otherwise they come from the teams
    // of the user. The region or team therefore has to be filled in first for the list to follow
    // it.
    if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        v = Pesquisa(DBEdit1, DigitacaoTexto(kDigitacaoAgentesRegiao), 1, 2, 1,
                     {{"sequencial_regiao_venda", devolucao::Valor(p, "SEQUENCIAL_REGIAO_VENDA")},
                      {"visualizar", Variant(devolucao::Numero(Q_VerificaPermissao, "VISUALIZAR_PEDIDOS"))},
                      {"usuario", Variant(UsuarioAtual())}});
    } else {
        const QString equipe = TextoCampo(p, QStringLiteral("CODIGO_EQUIPE_VENDA"));
        // An empty team is sent as "0", which the SQL reads as all the teams of the user. With
        // team "12" in the header, just the agents of team 12 are listed, and again just if the
        // user belongs to it.
        v = Pesquisa(DBEdit1, DigitacaoTexto(kDigitacaoAgentesEquipe), 1, 2, 1,
                     {{"usuario", Variant(UsuarioAtual())}, {"equipe", Variant(equipe.isEmpty() ? QStringLiteral("0") : equipe)}});
    }
    if (v.IsNullOrEmpty()) return;
    DigitacaoEscreve(p, "CODIGO_ENTIDADE_REPRESENTANTE", v);
    DBEdit1Exit(DBEdit1);
}

void TF_DevolucaoDigitacaoPedido::DBEdit1Exit(TObject*)
{
    if (!ChecaExit("CODIGO_ENTIDADE_REPRESENTANTE")) return;
    TQuery& p = Pedido();
    const Variant entidade = devolucao::Valor(p, "CODIGO_ENTIDADE_REPRESENTANTE");
    // With filter "E" the agent has to be a member of a team of the user, and of the header's team
    // when one is given. Code and name come from that same row, so they are written just after the
    // check has passed.
    if (vFiltro_digitacao_pedido == QLatin1String("E")) {
        const QString equipe = TextoCampo(p, QStringLiteral("CODIGO_EQUIPE_VENDA"));
        const auto a = ::Consulta(DigitacaoTexto(kDigitacaoAgenteEquipe),
                                           {{"codigo_entidade", entidade},
                                            {"usuario", Variant(UsuarioAtual())},
                                            {"equipe", Variant(equipe.isEmpty() ? QStringLiteral("0") : equipe)}});
        // The focus returns to the field except while vRepresentanteDigitando is set. The message
        // is shown and the exit stops in both cases.
        if (a->IsEmpty())
            DigitacaoFalha(DBEdit1,
                           QStringLiteral("Este representante não existe ou não está relacionado") + devolucao::CR() +
                               QStringLiteral("com a Equipe de Venda informada !"),
                           mtWarning, !vRepresentanteDigitando);
        DigitacaoEscreve(p, "CODIGO_REPRESENTANTE", devolucao::Valor(*a, "CODIGO_REPRESENTANTE"));
        DigitacaoEscreve(p, "NOME_FANTASIA_REPRESENTANTE", devolucao::Valor(*a, "FANTASIA"));
    }
    // This second query runs for both filters, because the team query does not bring venda_padrao.
    // With "R" it also supplies the agent's code and name, which the team branch has already
    // written for "E".
    const auto r = ::Consulta(DigitacaoTexto(kDigitacaoAgente), {{"codigo_entidade", entidade}});
    if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        DigitacaoEscreve(p, "CODIGO_REPRESENTANTE", devolucao::Valor(*r, "CODIGO_REPRESENTANTE"));
        DigitacaoEscreve(p, "NOME_FANTASIA_REPRESENTANTE", devolucao::Valor(*r, "FANTASIA"));
    }
    // The agent's default form of sale replaces FORMA_PEDIDO whenever this exit gets this far, so
    // changing the agent also changes a form chosen earlier. Visualiza_Descontos comes last, when
    // the agent's fields are already in the record.
    DigitacaoEscreve(p, "FORMA_PEDIDO", devolucao::Valor(*r, "VENDA_PADRAO"));
    Visualiza_Descontos();
}

// ---- customer -----------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::b_ClienteClick(TObject*)
{
    TQuery& p = Pedido();
    // The filter itself is bound as a value, so one text serves both modes: "R" narrows the
    // agent's customers to the header's region, and another filter lists them all.
    const Variant v = Pesquisa(DBEdit4, DigitacaoTexto(kDigitacaoClientes), 1, 2, 1,
                               {{"codigo_representante", devolucao::Valor(p, "CODIGO_REPRESENTANTE")},
                                {"filtro", Variant(vFiltro_digitacao_pedido)},
                                {"sequencial_regiao_venda", devolucao::Valor(p, "SEQUENCIAL_REGIAO_VENDA")}});
    if (v.IsNullOrEmpty()) return;
    DigitacaoEscreve(p, "CODIGO_ENTIDADE_CLIENTE", v);
    DBEdit4Exit(DBEdit4);
}

void TF_DevolucaoDigitacaoPedido::DBEdit4Exit(TObject*)
{
    if (!ChecaExit("CODIGO_ENTIDADE_CLIENTE")) return;
    TQuery& p = Pedido();
    // Q_Cliente has to be reopened before the rest: TEM_SECAO, read further down to decide on the
    // price table, has to be that of the customer just typed and not of the previous one.
    ReabreConsulta(Q_Cliente, {{"CODIGO_ENTIDADE", devolucao::Valor(p, "CODIGO_ENTIDADE_CLIENTE")}});
    const auto c = ::Consulta(DigitacaoTexto(kDigitacaoCliente), {{"codigo_entidade", devolucao::Valor(p, "CODIGO_ENTIDADE_CLIENTE")}});
    // The user types the entity code; the customer's own code is looked up and written first. The
    // check that follows receives this record, and the credit, condition and species queries below
    // read CODIGO_CLIENTE back from it, so moving this line down would make them work with the
    // previous customer.
    DigitacaoEscreve(p, "CODIGO_CLIENTE", devolucao::Valor(*c, "CODIGO_CLIENTE"));
    // The header's duplicate, blocked-customer and customer-of-the-agent rules.
    Assistente().VerificaClienteDoPedido(p);
    DigitacaoEscreve(p, "NOME_FANTASIA_CLIENTE", devolucao::Valor(*c, "FANTASIA"));
    DigitacaoEscreve(p, "SEQUENCIAL_SITUACAO_CLIENTE", devolucao::Valor(*c, "SEQUENCIAL_SITUACAO_CLIENTE"));
    Visualiza_Descontos();
    ReabreConsulta(Q_Credito_Cliente, {{"codigo_cliente", devolucao::Valor(p, "CODIGO_CLIENTE")},
                                       {"sequencial_pedido", devolucao::Valor(p, "SEQUENCIAL_PEDIDO")},
                                       {"codigo_empresa", devolucao::Valor(p, "CODIGO_EMPRESA")}});
    // The customer's own price table.
    if (devolucao::Numero(Q_Cliente, "TEM_SECAO") == 0 && TextoCampo(p, QStringLiteral("NUMERO_TABELA")).isEmpty()) {
        // Reached just when the customer has no sections and the header has no table yet. A
        // customer with sections gets the table from DBEdit9Exit, and a table already in the
        // header is not replaced. The sequence comes from the customer's row, while the query
        // decides whether the table is still valid for the company.
        const auto t = ::Consulta(DigitacaoTexto(kDigitacaoTabelaCliente), {{"sequencial_tabela_preco", devolucao::Valor(*c, "SEQUENCIAL_TABELA_PRECO")},
                                                                                     {"codigo_empresa", devolucao::Valor(p, "CODIGO_EMPRESA")}});
        if (!t->IsEmpty()) {
            DigitacaoEscreve(p, "SEQUENCIAL_TABELA_PRECO", devolucao::Valor(*t, "SEQUENCIAL_TABELA_PRECO"));
            DigitacaoEscreve(p, "NUMERO_TABELA", devolucao::Valor(*t, "NUMERO_TABELA"));
            DigitacaoEscreve(p, "DESCRICAO_TABELA_PRECO", devolucao::Valor(*t, "DESCRICAO"));
            // The flag passed is false when the table has been settled by the customer's
            // registration and true in the other branch, where no valid table was found.
            // Q_ClienteAfterOpen uses the same call for new orders, and for a customer without
            // sections this later one has the last word.
            Trava(DBEdit5, B_TabelaPreco, false);
        } else {
            Trava(DBEdit5, B_TabelaPreco, true);
        }
    }
    // The only condition the customer's situation allows.
    if (p.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).IsNull()) {
        const auto cond = ::Consulta(DigitacaoTexto(kDigitacaoCondicoes), {{"codigo_cliente", devolucao::Valor(p, "CODIGO_CLIENTE")}});
        // Filled in just when there is no choice to make. One row fills code, sequence and
        // description; with three rows, or with none, the fields stay empty for the user. A
        // condition already in the header is kept, because the whole step is skipped.
        if (cond->RecordCount() == 1) {
            DigitacaoEscreve(p, "CODIGO_CONDICAO_PAGAMENTO", devolucao::Valor(*cond, "Código"));
            DigitacaoEscreve(p, "SEQUENCIAL_CONDICAO_PAGAMENTO", devolucao::Valor(*cond, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
            DigitacaoEscreve(p, "DESCRICAO_CONDICAO_PAGAMENTO", devolucao::Valor(*cond, "Descrição"));
        }
    }
    // The customer's own charging species, its default one filled in.
    if (p.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).IsNull()) {
        const auto e = ::Consulta(DigitacaoTexto(kDigitacaoEspeciesDoCliente), {{"codigo_cliente", devolucao::Valor(p, "CODIGO_CLIENTE")}});
        if (!e->IsEmpty()) {
            // One species linked to the customer is enough to switch the look-up and the check to
            // the customer's list, whether or not a default is found below.
            especie_pagamento_cliente = 1;
            int padroes = 0;
            Variant id, descricao;
            // Counts the defaults and keeps the last one seen. Species with padrao 0, 1, 0 give
            // padroes 1 and that species is filled in; 1, 1, 0 give 2, and as neither can be
            // preferred the field stays empty. A null padrao comes from the query as 0.
            for (e->First(); !e->Eof(); e->Next())
                if (devolucao::Numero(*e, "PADRAO") == 1) {
                    ++padroes;
                    id = devolucao::Valor(*e, "ID_ESPECIE_COBRANCA");
                    descricao = devolucao::Valor(*e, "DESCRICAO");
                }
            if (padroes == 1) {
                DigitacaoEscreve(p, "ID_ESPECIE_COBRANCA", id);
                DigitacaoEscreve(p, "DESCRICAO_ESPECIE_COBRANCA", descricao);
            }
        }
    }
    // The next field is the section when its panel is in use, since the section may bring the
    // price table; otherwise it is the category. The tests come first because focusing a control
    // that is hidden or disabled raises an error.
    if (Panel_Secao->Visible() && Panel_Secao->Enabled() && DBEdit9->CanFocus()) devolucao::Foca(DBEdit9);
    else devolucao::Foca(DBEdit3);
}

void TF_DevolucaoDigitacaoPedido::Q_ClienteAfterOpen(TDataSet*)
{
    TQuery& p = Pedido();
    // Outside edit state the panel and the price table field stay as they are, so merely opening
    // the customer's query while browsing does not change the screen.
    if (!EmEdicao(&p)) return;
    const bool secoes = devolucao::Numero(Q_Cliente, "TEM_SECAO") > 0;
    Panel_Secao->Visible(secoes);
    // Just a new order has its price table field set from here; an existing one being edited keeps
    // its state. With sections the flag is false, because the table comes with the section, and
    // without them it is true.
    if (p.State() == dsInsert) Trava(DBEdit5, B_TabelaPreco, !secoes);
}

// ---- sales team ---------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::b_EquipeVendaClick(TObject*)
{
    const Variant v = Pesquisa(dbEquipeVenda, DigitacaoTexto(kDigitacaoEquipes), 1, 2, 1, {{"usuario", Variant(UsuarioAtual())}});
    if (v.IsNullOrEmpty()) return;
    DigitacaoEscreve(Pedido(), "CODIGO_EQUIPE_VENDA", v);
    dbEquipeVendaExit(dbEquipeVenda);
}

void TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit(TObject*)
{
    TQuery& p = Pedido();
    // Leaving the field empty returns at once, so the description and id written for an earlier
    // team are not touched by this exit.
    if (!EmEdicao(&p) || TextoCampo(p, QStringLiteral("CODIGO_EQUIPE_VENDA")).isEmpty()) return;
    const auto e = ::Consulta(DigitacaoTexto(kDigitacaoEquipe), {{"usuario", Variant(UsuarioAtual())},
                                                                          {"codigo_equipe_venda", devolucao::Valor(p, "CODIGO_EQUIPE_VENDA")}});
    // A team that does not exist or is not linked to the user gives no message: description and id
    // are both set to null, so neither is left over from the team entered before.
    DigitacaoEscreve(p, "DESCRICAO_EQUIPE_VENDA", e->IsEmpty() ? Variant(Null) : devolucao::Valor(*e, "DESCRICAO"));
    DigitacaoEscreve(p, "ID_EQUIPE_VENDA", e->IsEmpty() ? Variant(Null) : devolucao::Valor(*e, "ID_EQUIPE_VENDA"));
}

// ---- region -------------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::SpeedButton2Click(TObject*)
{
    const Variant v = Pesquisa(DBEdit7, DigitacaoTexto(kDigitacaoRegioes), 1, 2, 1,
                               {{"visualizar", Variant(devolucao::Numero(Q_VerificaPermissao, "VISUALIZAR_PEDIDOS"))},
                                {"usuario", Variant(UsuarioAtual())}});
    if (v.IsNullOrEmpty()) return;
    DigitacaoEscreve(Pedido(), "SEQUENCIAL_REGIAO_VENDA", v);
    DBEdit7Exit(DBEdit7);
}

void TF_DevolucaoDigitacaoPedido::DBEdit7Exit(TObject*)
{
    TQuery& p = Pedido();
    if (!EmEdicao(&p)) return;
    const double regiao = devolucao::Numero(p, "SEQUENCIAL_REGIAO_VENDA");
    // The permission to see orders widens the regions to all of them. It is turned into 1 or 0 for
    // the query below, where :visualizar is compared with 0.
    const bool todas = devolucao::Numero(Q_VerificaPermissao, "VISUALIZAR_PEDIDOS") != 0;
    // A user limited to certain regions who leaves the field at 0 just has the name cleared, with
    // no query and no return of the focus. With the permission, 0 goes on to the query like
    // another number, and the name is cleared there if no such region is found.
    if (!todas && regiao == 0) {
        DigitacaoEscreve(p, "REGIAO_VENDA", Variant(Null));
        return;
    }
    const auto r = ::Consulta(DigitacaoTexto(kDigitacaoRegioes) + QStringLiteral("\n   and r.sequencial_regiao_venda = :regiao"),
                                       {{"visualizar", Variant(todas ? 1.0 : 0.0)},
                                        {"usuario", Variant(UsuarioAtual())},
                                        {"regiao", Variant(regiao)}});
    // A region outside the user's own brings the focus back but does not abort, so the next line
    // still runs and clears the name. With the permission, an unknown region clears the name and
    // the focus moves on.
    if (!todas && r->IsEmpty()) devolucao::Foca(DBEdit7);
    DigitacaoEscreve(p, "REGIAO_VENDA", r->IsEmpty() ? Variant(Null) : devolucao::Valor(*r, "Nome"));
}
