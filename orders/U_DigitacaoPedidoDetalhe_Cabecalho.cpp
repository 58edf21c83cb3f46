// Who sells to whom: the agent, the customer and the sales team of the order header, and
// the header's smaller rules: the collection kind authorised on activation and proposed
// by default, the freight modality, the SEFAZ switch, the credit-limit request, the
// category's flags, the customer's purchase-order number and the header panels' heights.
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "finance/payables/U_Solicita_Alteracao_Limite_Credito.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtWidgets/QApplication>

namespace {

// The agents of the user's sales teams (the joins the agent lookup and check share).
const char* const kAgentesDaEquipe =
    "  FROM NORVA_VEN.V_ENTIDADE e, NORVA_FIN.REPRESENTANTE r, NORVA_VEN.EQUIPE_VENDA_MEMBRO mem,\n"
    "       NORVA_VEN.EQUIPE_VENDA_USUARIO usu, NORVA_VEN.EQUIPE_VENDA eqp\n"
    " WHERE r.id_entidade = e.id_entidade\n"
    "   AND mem.codigo_representante = r.codigo_representante\n"
    "   AND usu.id_equipe_venda = mem.id_equipe_venda\n"
    "   AND eqp.id_equipe_venda = mem.id_equipe_venda\n"
    "   AND usu.username = USER\n";

// Agents with a region, the region's user rows and the agent's entity.
const char* const kAgentesDaRegiao =
    "  FROM NORVA_FIN.REPRESENTANTE R, NORVA_VEN.V_ENTIDADE E, NORVA_FIN.REGIAO_REPRESENTANTE RR,\n"
    "       NORVA_FIN.REGIAO_USUARIO RU, NORVA_FIN.REGIAO_VENDA RV\n"
    " WHERE RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
    "   AND RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA\n"
    "   AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA\n"
    "   AND E.ID_ENTIDADE = R.ID_ENTIDADE\n";

// Joins the lines with a carriage return between them and none at the end, so two lines give
// "first\rsecond". The refusal messages below are built with it.
QString Linhas(std::initializer_list<QString> linhas) { return QStringList(linhas).join(QLatin1Char('\r')); }

// A team code that restricts: neither empty nor "0".
bool RestringeEquipe(const QString& equipe) { return !equipe.trimmed().isEmpty() && equipe.trimmed() != QStringLiteral("0"); }

// The number typed in a field; false when it is empty or not a number.
bool NumeroDigitado(const TDBEdit* campo, double& valor)
{
    bool ok = false;
    valor = campo->Text().trimmed().toDouble(&ok);
    return ok;
}

} // namespace

// ---------------------------------------------------------------- the agent

void TF_DigitacaoPedidoDetalhe::b_representanteClick(TObject*)
{
    pedido::Foca(DBEdit1);
    TQuery& p = Pedido();
    // Everything but "R" searches by team here, whereas DBEdit1Exit runs the team check only for
    // "E". A company keyed with a third value therefore gets the team search without the check
    // afterwards.
    const bool porRegiao = vFiltro_digitacao_pedido == QStringLiteral("R");
    const QString equipe = TextoCampo(p, QStringLiteral("CODIGO_EQUIPE_VENDA"));
    const bool comCliente = !p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).IsNull();
    const double regiao = NumeroCampo(p, QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
    QString sql;
    Variant codigo;
    if (!porRegiao) {
        sql = QStringLiteral("SELECT DISTINCT /*PRG#270*/ e.codigo_entidade \"Código\", r.nome_fantasia \"Nome Fantasia\",\n"
                             "       r.razao_social \"Razão Social\"\n") +
              QString::fromLatin1(kAgentesDaEquipe);
        // A team code of "0" or only blanks lists the agents of all the user's teams. A code such
        // as " 12 " is trimmed and bound as "12", and the condition is added only in that case, so
        // the text and its parameters stay in step.
        if (RestringeEquipe(equipe)) {
            sql += QStringLiteral(" AND eqp.codigo_equipe_venda    = :CODIGO_EQUIPE_VENDA\n");
            codigo = pedido::PesquisaDetalhe(sql, 1, pedido::opContendo, 2, {{"CODIGO_EQUIPE_VENDA", equipe.trimmed()}});
        } else {
            codigo = pedido::PesquisaDetalhe(sql, 1, pedido::opContendo, 2);
        }
    } else {
        // The shared fragment ends inside its WHERE clause and with a line break, which is why the
        // conditions below can be appended starting directly with AND. Keep both when changing the
        // fragment.
        sql = QStringLiteral("SELECT DISTINCT /*PRG#270*/ E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Nome Fantasia\"\n") +
              QString::fromLatin1(kAgentesDaRegiao);
        // Without the permission to see all orders the list is cut to the regions of the connected
        // database user. With it, the join to REGIAO_USUARIO still stands, so a region with no
        // user row at all yields no agent.
        if (NumeroCampo(*Pedidos().Q_VerificaPermissao, QStringLiteral("VISUALIZAR_PEDIDOS")) == 0) sql += QStringLiteral("AND RU.USUARIO = USER\n");
        if (regiao != 0) {
            sql += QStringLiteral("AND RR.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA\n");
            // The region is bound on Pesquisa5 before the search runs, while the customer's code
            // travels in the parameter list of the call. The binding belongs under the same test
            // as the condition that names the parameter.
            pedido::Pesquisa5().Vincula(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), regiao);
        }
        // With a customer on the order, only agents linked to that customer are offered. A link
        // counts while both its exclusion user and its exclusion date are null, the same rule
        // carregaCliente applies.
        if (comCliente) {
            sql += QStringLiteral("AND EXISTS (SELECT 1 FROM NORVA_FIN.CLIENTE_REPRESENTANTE CR, NORVA_FIN.CLIENTE C, NORVA_VEN.ENTIDADE EC\n"
                                  "             WHERE CR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE\n"
                                  "               AND EC.ID_ENTIDADE = C.ID_ENTIDADE AND CR.USUARIO_EXCLUSAO IS NULL AND CR.DATA_EXCLUSAO IS NULL\n"
                                  "               AND EC.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_CLIENTE)\n");
            codigo = pedido::PesquisaDetalhe(sql, 1, pedido::opContendo, 2,
                                             {{"CODIGO_ENTIDADE_CLIENTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_ENTIDADE_CLIENTE")))}});
        } else {
            codigo = pedido::PesquisaDetalhe(sql, 1, pedido::opContendo, 2);
        }
    }
    // A search that brings back no code leaves the order as it was: it is not even put in edit.
    if (codigo.IsNullOrEmpty()) return;
    // The order must be in edit before the code is written. DBEdit1Exit also fills the agent's
    // name, code and order form only while Editando() holds.
    if (!Editando()) p.Edit();
    p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).Value(codigo);
    // The code was set by the program and not typed, so the field's exit is called by hand to run
    // the same checks and fills as typing would. The customer's exit follows, except in region
    // mode when the order has no customer yet.
    DBEdit1Exit(DBEdit1);
    if (!porRegiao || comCliente) DBEdit4Exit(DBEdit4);
}

// Looks for at least one row that ties the agent to a region and a region user. Finding one is
// enough and nothing is written to the order; finding none ends in a refusal.
void TF_DigitacaoPedidoDetalhe::VerificaAgenteRegiao()
{
    TQuery& p = Pedido();
    const bool veTodas = NumeroCampo(*Pedidos().Q_VerificaPermissao, QStringLiteral("VISUALIZAR_PEDIDOS")) != 0;
    const double regiao = NumeroCampo(p, QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
    QString sql = QStringLiteral("SELECT /*PRG#270*/ R.CODIGO_REPRESENTANTE\n"
                                 "  FROM NORVA_FIN.REPRESENTANTE R, NORVA_VEN.ENTIDADE E, NORVA_FIN.REGIAO_REPRESENTANTE RR,\n"
                                 "       NORVA_FIN.REGIAO_USUARIO RU\n"
                                 " WHERE RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
                                 "   AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA\n"
                                 "   AND E.ID_ENTIDADE = R.ID_ENTIDADE\n"
                                 "   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_REPRESENTANTE\n");
    if (!veTodas) sql += QStringLiteral("AND RU.USUARIO = USER\n");
    // Region 0 means the order has none, and then any region of the agent will do. The parameter
    // is bound further down under the same test, and the two must stay alike so that it is bound
    // exactly when the text names it.
    if (regiao != 0) sql += QStringLiteral("AND RU.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA\n");
    auto q = Prepara(sql, {{"CODIGO_ENTIDADE_REPRESENTANTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")))}});
    if (regiao != 0) q->ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).AsFloat(regiao);
    q->Open();
    if (!q->IsEmpty()) return;
    // The message names what the user could not see.
    QString mensagem;
    // Region 7 with the permission to see all gives the first text, region 7 without it the
    // second, and no region the third, whatever the permission.
    if (regiao != 0 && veTodas)
        mensagem = Linhas({pedido::Txt("Este representante não está relacionado com a região de venda ou "),
                           pedido::Txt("não há permissões na região de venda para o usuário ! ")});
    else if (regiao != 0)
        mensagem = Linhas({pedido::Txt("Este representante não está relacionado com pelo a região de venda ou "),
                           pedido::Txt("não há permissões nas região de venda para o usuário ! ")});
    else
        mensagem = Linhas({pedido::Txt("Este representante não está relacionado com pelo menos uma região de venda ou "),
                           pedido::Txt("não há permissões nas regiões de venda para o usuário ! ")});
    // Focus returns to the agent only when the order has a region. It is moved before Recusa, as
    // everywhere in this code, so that the user is already on the field to correct.
    if (regiao != 0) Foco(QStringLiteral("DBEdit1"));
    Recusa(mensagem, mtWarning);
}

// The team counterpart of VerificaAgenteRegiao. It shares its joins with the search button, so an
// agent picked from the team list passes here as long as the order's team is unchanged.
void TF_DigitacaoPedidoDetalhe::VerificaAgenteEquipe()
{
    TQuery& p = Pedido();
    const QString equipe = TextoCampo(p, QStringLiteral("CODIGO_EQUIPE_VENDA"));
    QString sql = QStringLiteral("SELECT DISTINCT /*PRG#270*/ r.codigo_representante, r.razao_social, r.nome_fantasia\n") +
                  QString::fromLatin1(kAgentesDaEquipe) + QStringLiteral("   AND e.codigo_entidade = :codigo_entidade_representante\n");
    if (RestringeEquipe(equipe)) sql += QStringLiteral(" AND eqp.codigo_equipe_venda    = :CODIGO_EQUIPE_VENDA\n");
    auto q = Prepara(sql, {{"codigo_entidade_representante", Variant(NumeroCampo(p, QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")))}});
    if (RestringeEquipe(equipe)) q->ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).AsString(equipe.trimmed());
    q->Open();
    if (!q->IsEmpty()) return;
    // The focus is left alone while vRepresentanteDigitando is set; the refusal itself is given
    // either way.
    if (!vRepresentanteDigitando) Foco(QStringLiteral("DBEdit1"));
    Recusa(Linhas({pedido::Txt("Este representante não existe ou não está relacionado"),
                   pedido::Txt("com a Equipe de Venda informada !")}),
           mtWarning);
}

// Turns the entity code typed in the order into the agent's own code, name and order form, then
// proposes a team. It leaves Q_Entidade open on the agent, or closed when there is none, and
// DBEdit1Exit reads that state right after to set Agente_OK.
void TF_DigitacaoPedidoDetalhe::PreencheAgente()
{
    TQuery& p = Pedido();
    const double agente = NumeroCampo(p, QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE"));
    Q_Entidade->Close();
    if (agente == 0) {
        // Only fields that still hold something are cleared, so an order already without an agent
        // gets no needless writes.
        for (const char* c : {"CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "FORMA_PEDIDO"})
            if (!p.FieldByName(QString::fromLatin1(c)).IsNull()) p.FieldByName(QString::fromLatin1(c)).Clear();
        return;
    }
    Q_Entidade->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat(agente);
    Q_Entidade->Open();
    // The lookups are chained: the entity code gives ID_ENTIDADE, that gives CODIGO_REPRESENTANTE,
    // and that gives VENDA_PADRAO. Changing their order would key a lookup on a value not yet
    // found.
    const Variant entidade = Q_Entidade->FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
    const Variant codigo = BuscaValor(QStringLiteral("NORVA_FIN.REPRESENTANTE"), QStringLiteral("CODIGO_REPRESENTANTE"),
                                      QStringLiteral("ID_ENTIDADE"), QString(), entidade);
    p.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value(codigo);
    p.FieldByName(QStringLiteral("NOME_FANTASIA_REPRESENTANTE"))
        .Value(BuscaValor(QStringLiteral("NORVA_VEN.ENTIDADE"), QStringLiteral("FANTASIA"), QStringLiteral("ID_ENTIDADE"), QString(), entidade));
    p.FieldByName(QStringLiteral("FORMA_PEDIDO"))
        .Value(BuscaValor(QStringLiteral("NORVA_FIN.REPRESENTANTE"), QStringLiteral("VENDA_PADRAO"), QStringLiteral("CODIGO_REPRESENTANTE"),
                          QString(), codigo));
    // An entity that is not an agent yields no code and is passed on as 0, which buscaEquipeVenda
    // takes as any member of the user's teams.
    PropoeEquipeVenda(codigo.IsNullOrEmpty() ? 0 : codigo.ToDouble());
}

// In team mode an order without a team takes the one team the user and the agent share
// (any member for agent 0).
void TF_DigitacaoPedidoDetalhe::PropoeEquipeVenda(double codigoRepresentante)
{
    TQuery& p = Pedido();
    // Any non-blank team counts as filled in and is kept. That includes "0", although
    // RestringeEquipe treats "0" as no restriction when agents are searched.
    if (vFiltro_digitacao_pedido == QStringLiteral("R") || !TextoCampo(p, QStringLiteral("CODIGO_EQUIPE_VENDA")).trimmed().isEmpty()) return;
    // An empty answer stands for no team as well as for several, and in both cases the team code
    // is written as null rather than guessed.
    const QString equipe = buscaEquipeVenda(codigoRepresentante);
    p.FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).Value(equipe.isEmpty() ? Variant(Null) : Variant(equipe));
    // Called by hand, since the code was not typed, to bring in the proposed team's description
    // and id. With a null team it returns at once.
    dbEquipeVendaExit(dbEquipeVenda);
}

// Checks the agent first and fills the fields afterwards, so a refused agent does not bring its
// name and order form into the order. The search button, the single-agent rule in carregaCliente
// and the field itself all come through here.
void TF_DigitacaoPedidoDetalhe::DBEdit1Exit(TObject*)
{
    TQuery& p = Pedido();
    const double agente = NumeroCampo(p, QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE"));
    // The agent among the user's regions (by region) or teams (by team), while the
    // order is changed; a company keyed otherwise checks neither.
    if (agente != 0 && RegistroAlterado(&p) && !sair) {
        if (vFiltro_digitacao_pedido == QStringLiteral("R")) VerificaAgenteRegiao();
        else if (vFiltro_digitacao_pedido == QStringLiteral("E")) VerificaAgenteEquipe();
    }
    // The agent's fields and discounts follow the agent found.
    if (Editando()) PreencheAgente();
    // Runs whether or not the order is being edited, so the discounts shown are refreshed while
    // browsing too.
    Visualiza_Descontos();
    // PreencheAgente has just reopened or closed Q_Entidade when the order is in edit. Otherwise
    // the flag reflects whatever the query last held. The active-entity test comes second in the
    // condition below, so the id is read only from an open query with a row.
    Agente_OK = Q_Entidade->Active() && !Q_Entidade->IsEmpty();
    if (Agente_OK && EntidadeAtiva(NumeroCampo(*Q_Entidade, QStringLiteral("ID_ENTIDADE"))) != 1)
        Recusa(pedido::Txt("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), mtError);
}

// ---------------------------------------------------------------- the customer

void TF_DigitacaoPedidoDetalhe::DBEdit4Enter(TObject*) { vcodClienteAntigo = NumeroCampo(Pedido(), QStringLiteral("CODIGO_ENTIDADE_CLIENTE")); }

// The panel is the fallback for when Foco reports that the customer field could not take the
// focus.
void TF_DigitacaoPedidoDetalhe::FocaClienteOuPainel()
{
    if (!Foco(QStringLiteral("DBEdit4"))) Foco(QStringLiteral("Panel_AgenteCliente"));
}

// Brings in everything that hangs on the customer: its code and name, its state, its region and,
// when there is just one, its agent. Q_Entidade is shared with the agent's side: this leaves it on
// the customer until DBEdit1Exit loads the agent again.
void TF_DigitacaoPedidoDetalhe::carregaCliente()
{
    TQuery& p = Pedido();
    TField& entidade = p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE"));
    // Nothing is reloaded for an unchanged order or once sair is set, so browsing does not
    // overwrite the name and region stored with the order.
    if (entidade.IsNull() || !RegistroAlterado(&p) || sair) return;
    const double codigo = entidade.AsFloat();
    Q_Entidade->Close();
    Q_Entidade->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat(codigo);
    Q_Entidade->Open();
    Q_Cliente->Close();
    Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat(codigo);
    Q_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")));
    Q_Cliente->Open();
    // The code must be written before the region is looked up, because that lookup takes
    // CODIGO_CLIENTE back from the order and not from Q_Cliente.
    p.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value(Q_Cliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    p.FieldByName(QStringLiteral("NOME_CLIENTE")).Value(Q_Cliente->FieldByName(QStringLiteral("NOME")).Value());
    v_UF_Cliente = TextoCampo(*Q_Cliente, QStringLiteral("UF"));
    // The customer's region.
    const Variant regiao = BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QStringLiteral("CODIGO_CLIENTE"),
                                      QString(), p.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    if (regiao.IsNullOrEmpty())
        Recusa(Linhas({pedido::Txt(" Este cliente não tem uma região de venda cadastrada."),
                       pedido::Txt(" Cadastre uma região para o cliente ou informe uma região "),
                       pedido::Txt(" na tela de seleção de pedidos.")}),
               mtInformation);
    // The region is taken from the customer's registration and replaces the one the order had. The
    // agent query that follows uses the same value, so the region shown and the agents found
    // always belong together.
    p.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).Value(regiao);
    p.FieldByName(QStringLiteral("REGIAO_VENDA"))
        .Value(BuscaValor(QStringLiteral("NORVA_FIN.REGIAO_VENDA"), QStringLiteral("NOME"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QString(), regiao));
    // The customer's agents in that region.
    auto agentes = Consulta(
        QStringLiteral("SELECT DISTINCT /*PRG#270*/ E.CODIGO_ENTIDADE, ER.CODIGO_ENTIDADE ENTIDADE_REPRESENTANTE,\n"
                       "       COUNT(*) OVER (PARTITION BY E.CODIGO_ENTIDADE) qtde_agente\n"
                       "  FROM (SELECT DISTINCT E.CODIGO_ENTIDADE, ER.CODIGO_ENTIDADE ENTIDADE_REPRESENTANTE\n"
                       "          FROM NORVA_VEN.ENTIDADE E, NORVA_FIN.CLIENTE C, NORVA_FIN.CLIENTE_REPRESENTANTE CR, NORVA_VEN.ENTIDADE ER,\n"
                       "               NORVA_FIN.REPRESENTANTE R, NORVA_FIN.REGIAO_REPRESENTANTE RR, NORVA_FIN.REGIAO_USUARIO RU,\n"
                       "               NORVA_FIN.REGIAO_VENDA RV\n"
                       "         WHERE C.ID_ENTIDADE = E.ID_ENTIDADE\n"
                       "           AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
                       "           AND R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE\n"
                       "           AND ER.ID_ENTIDADE = R.ID_ENTIDADE\n"
                       "           AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
                       "           AND RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA\n"
                       "           AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA\n"
                       "           AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL\n"
                       "           AND E.CODIGO_ENTIDADE = :codigo_entidade\n"
                       "           AND RR.SEQUENCIAL_REGIAO_VENDA = :regiao_venda) X, NORVA_VEN.ENTIDADE E, NORVA_VEN.ENTIDADE ER\n"
                       " WHERE E.CODIGO_ENTIDADE = X.CODIGO_ENTIDADE AND ER.CODIGO_ENTIDADE = X.ENTIDADE_REPRESENTANTE"),
        {{"codigo_entidade", codigo}, {"regiao_venda", regiao}});
    // An agent whose region has three users comes out of the joins three times. The inner DISTINCT
    // folds those rows into one, so qtde_agente counts agents and not users: one agent gives 1,
    // two agents give two rows that each say 2.
    if (agentes->IsEmpty()) {
        FocaClienteOuPainel();
        Recusa(pedido::Txt("Não existe Representante relacionado com este cliente!"), mtWarning);
    }
    // Exactly one agent replaces what the agent field shows; an empty field stays empty.
    if (!DBEdit1->Text().trimmed().isEmpty() && NumeroCampo(*agentes, QStringLiteral("qtde_agente")) == 1) {
        // With two agents the user's choice stands. With one, the code is replaced and the agent's
        // exit called, which checks the agent, fills its fields and moves Q_Entidade from the
        // customer to the agent. The customer's exit is then run again with the new agent in
        // place.
        p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).Value(agentes->FieldByName(QStringLiteral("ENTIDADE_REPRESENTANTE")).Value());
        DBEdit1Exit(DBEdit1);
        DBEdit4Exit(DBEdit4);
    }
}

void TF_DigitacaoPedidoDetalhe::Q_ClienteAfterOpen(TDataSet*)
{
    // The section panel follows the customer only while the order is in edit, and the price-table
    // field is switched only during insertion. An existing order being changed therefore keeps its
    // price field as it was.
    if (Editando()) {
        const bool temSecao = NumeroCampo(*Q_Cliente, QStringLiteral("TEM_SECAO")) > 0;
        Panel_Secao->Visible(temSecao);
        // A section brings its own price table.
        if (Inserindo()) HabilitaCampo(DBEdit5, B_TabelaPreco, !temSecao);
    }
    // Read outside the edit test, so the flag is also right for an order that is only being
    // viewed. validaPedidoCliente demands a purchase-order number only when it is exactly 1.
    vExigeInfPedidoCompraXML = int(NumeroCampo(*Q_Cliente, QStringLiteral("EXIGE_INF_PEDIDO_COMPRA_XML")));
}

// ---------------------------------------------------------------- the sales team

void TF_DigitacaoPedidoDetalhe::b_EquipeVendaClick(TObject*)
{
    pedido::Foca(dbEquipeVenda);
    const Variant codigo = pedido::PesquisaDetalhe(
        QStringLiteral("SELECT DISTINCT /*PRG#270*/ EQP.CODIGO_EQUIPE_VENDA \"Código\", EQP.DESCRICAO \"Descrição\"\n"
                       "  FROM NORVA_VEN.EQUIPE_VENDA EQP, NORVA_VEN.EQUIPE_VENDA_USUARIO USU\n"
                       " WHERE USU.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA AND USU.USERNAME = USER\n"
                       " ORDER BY 2"),
        1, pedido::opIniciado, 2);
    // No choice, no change: the order is not put in edit and keeps its team.
    if (codigo.IsNullOrEmpty()) return;
    TQuery& p = Pedido();
    if (!Editando()) p.Edit();
    p.FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).Value(codigo);
    dbEquipeVendaExit(dbEquipeVenda);
}

void TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit(TObject*)
{
    TQuery& p = Pedido();
    // A null team returns before the description and id are touched, and so does an order without
    // changes.
    if (p.FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).IsNull() || !RegistroAlterado(&p)) return;
    auto q = Consulta(QStringLiteral("SELECT DISTINCT /*PRG#270*/ EQP.ID_EQUIPE_VENDA, EQP.DESCRICAO\n"
                                     "  FROM NORVA_VEN.EQUIPE_VENDA EQP, NORVA_VEN.EQUIPE_VENDA_USUARIO USU\n"
                                     " WHERE USU.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA AND USU.USERNAME = USER\n"
                                     "   AND EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA"),
                      {{"CODIGO_EQUIPE_VENDA", TextoCampo(p, QStringLiteral("CODIGO_EQUIPE_VENDA"))}});
    // An unknown team is cleared silently: the save rules check the team again.
    p.FieldByName(QStringLiteral("DESCRICAO_EQUIPE_VENDA")).Value(q->IsEmpty() ? Variant(Null) : q->FieldByName(QStringLiteral("DESCRICAO")).Value());
    // Description and id are emptied together for a code that is not among the user's teams, while
    // the typed code stays in the order. A null id beside a filled code is thus the mark of a team
    // not found.
    p.FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).Value(q->IsEmpty() ? Variant(Null) : q->FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).Value());
}

// Teams are made distinct before they are counted, so a team reached through several members
// counts once. If an agent shares teams 3 and 5 with the user, QTDE is 2 and the result is empty;
// if only team 3, the result is "3". Agent 0 makes the first half of the OR true and lifts the
// member filter.
QString TF_DigitacaoPedidoDetalhe::buscaEquipeVenda(double codigoRepresentante)
{
    auto q = Consulta(QStringLiteral("SELECT /*PRG#270*/ X.CODIGO_EQUIPE_VENDA, COUNT(*) OVER () QTDE\n"
                                     "  FROM (SELECT DISTINCT EQP.CODIGO_EQUIPE_VENDA\n"
                                     "          FROM NORVA_VEN.EQUIPE_VENDA EQP, NORVA_VEN.EQUIPE_VENDA_USUARIO USU,\n"
                                     "               NORVA_VEN.EQUIPE_VENDA_MEMBRO MEM\n"
                                     "         WHERE USU.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA AND USU.USERNAME = USER\n"
                                     "           AND MEM.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA\n"
                                     "           AND (:CODIGO_REPRESENTANTE = 0 OR MEM.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)) X"),
                      {{"CODIGO_REPRESENTANTE", codigoRepresentante}});
    if (q->IsEmpty() || NumeroCampo(*q, QStringLiteral("QTDE")) != 1) return QString();
    return TextoCampo(*q, QStringLiteral("CODIGO_EQUIPE_VENDA"));
}

// ---------------------------------------------------------------- activation and collection kind

void TF_DigitacaoPedidoDetalhe::FormActivate(TObject* Sender)
{
    // The base activation comes first. The check below concerns existing orders only: one being
    // inserted is left alone, as is any order when the parameter busca_especie_cobranca_venda is
    // not 0.
    TF_DetailGrid5::FormActivate(Sender);
    if (!MainTable || Inserindo()) return;
    const bool porCadastro = NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("busca_especie_cobranca_venda")) == 0;
    if (!porCadastro) return;
    // No customer yet: no collection kind to authorise. Otherwise the typed codes must be
    // numbers; an empty or non-numeric one is told, never converted blindly.
    if (DBEdit4->Text().trimmed().isEmpty()) return;
    // The tests stop at the first field that fails, so the later variables may still be 0. Of the
    // three numbers only especie goes into the queries; the other two are read just to prove that
    // the fields hold numbers. The code after this block relies on Recusa not coming back.
    double entidadeCliente = 0, especie = 0, entidadeAgente = 0;
    if (!NumeroDigitado(DBEdit4, entidadeCliente) || !NumeroDigitado(DBEdit11, especie) || !NumeroDigitado(DBEdit1, entidadeAgente)) {
        HabilitaEspecieCobranca();
        B_EspeciePagamento->Enabled(true);
        Foco(QStringLiteral("DBEdit11"));
        Recusa(pedido::Txt("Atenção! Informe o Cliente, o Agente e a Espécie Cobrança com códigos numéricos!"), mtError);
    }
    // The registrations hold the customer's and the agent's own codes, not the
    // entity codes the fields show: the pair is looked up by the order's codes.
    const double cliente = NumeroCampo(Pedido(), QStringLiteral("CODIGO_CLIENTE"));
    const double representante = NumeroCampo(Pedido(), QStringLiteral("CODIGO_REPRESENTANTE"));
    auto proprias = Consulta(QStringLiteral("SELECT * FROM NORVA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"),
                             {{"CODIGO_CLIENTE", cliente}});
    // A customer with kinds of its own is judged by them alone. If it has only kind 2 and the
    // order uses 5, the order is refused even when the agent is authorised for 5. The agent's list
    // decides only for a customer with no kinds registered.
    std::unique_ptr<TQuery> autorizada;
    if (proprias->IsEmpty())
        autorizada = Consulta(QStringLiteral("SELECT /*PRG#270*/ COUNT(*) QTD FROM NORVA_FIN.ESPECIE_COBRANCA_REPRES\n"
                                             " WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"),
                              {{"ID_ESPECIE_COBRANCA", especie}, {"CODIGO_REPRESENTANTE", representante}});
    else
        autorizada = Consulta(QStringLiteral("SELECT /*PRG#270*/ COUNT(*) QTD FROM NORVA_FIN.ESPECIE_COBRANCA_CLIENTE\n"
                                             " WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA AND CODIGO_CLIENTE = :CODIGO_CLIENTE"),
                              {{"ID_ESPECIE_COBRANCA", especie}, {"CODIGO_CLIENTE", cliente}});
    // COUNT(*) always returns one row, so a missing authorisation shows as 0 and not as an empty
    // result.
    if (NumeroCampo(*autorizada, QStringLiteral("QTD")) > 0) return;
    // Reopened for correction.
    HabilitaEspecieCobranca();
    // Undoes what AplicaEspecieCobrancaPadrao locked, because otherwise the user would be told of
    // a wrong kind without being able to change it.
    B_EspeciePagamento->Enabled(true);
    Foco(QStringLiteral("DBEdit11"));
    Recusa(pedido::Txt("Essa Espécie Cobrança não é autorizada para este Cliente!"), mtError);
}

// Three sources are tried in order: the customer's own kinds, its latest billed order, the
// company's parameter. Each later one is consulted only when those before gave nothing, and a
// result of 0 means that none did.
double TF_DigitacaoPedidoDetalhe::buscaEspecieCobrancaPadrao(double sequencialCondicaoPagamento, double codigoCategoria, double codigoCliente,
                                                             double codigoEmpresa)
{
    // The customer's own kinds allowed for the condition, its default first.
    auto proprias = Consulta(
        QStringLiteral("SELECT /*PRG#270*/ EC.ID_ESPECIE_COBRANCA\n"
                       "  FROM NORVA_FIN.ESPECIE_COBRANCA E, NORVA_FIN.ESPECIE_COBRANCA_CLIENTE EC\n"
                       " WHERE EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA AND EC.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                       "   AND NORVA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1\n"
                       " ORDER BY NVL(EC.PADRAO,0) DESC"),
        {{"CODIGO_CLIENTE", codigoCliente}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", sequencialCondicaoPagamento}});
    // Only the first row is read, which makes the ORDER BY essential. NVL turns an unset PADRAO
    // into 0; without it Oracle would sort the nulls first in descending order, ahead of the
    // default marked 1.
    double especie = NumeroCampo(*proprias, QStringLiteral("ID_ESPECIE_COBRANCA"));
    // The kind of the customer's latest billed order of that category and company.
    if (proprias->IsEmpty()) {
        // The inner MAX repeats the customer, category, status and company of the outer query. If
        // the company were dropped there, a newer order in another company would set the date and
        // the outer query could find nothing.
        auto ultimo = Consulta(
            QStringLiteral("SELECT /*PRG#270*/ P.ID_ESPECIE_COBRANCA FROM NORVA_VEN.PEDIDO P\n"
                           " WHERE P.CODIGO_CLIENTE = :CODIGO_CLIENTE AND P.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n"
                           "   AND P.SITUACAO = 'F' AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                           "   AND P.DATA_CRIACAO = (SELECT MAX(U.DATA_CRIACAO) FROM NORVA_VEN.PEDIDO U\n"
                           "                          WHERE U.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                           "                            AND U.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                           "                            AND U.SITUACAO = 'F' AND U.CODIGO_EMPRESA = P.CODIGO_EMPRESA)"),
            {{"CODIGO_CLIENTE", codigoCliente}, {"SEQUENCIAL_CATEGORIA_PEDIDO", codigoCategoria}, {"CODIGO_EMPRESA", codigoEmpresa}});
        especie = NumeroCampo(*ultimo, QStringLiteral("ID_ESPECIE_COBRANCA"));
    }
    // The company's default.
    if (especie == 0) especie = NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("id_especie_cobranca_padrao"));
    return especie;
}

void TF_DigitacaoPedidoDetalhe::AplicaEspecieCobrancaPadrao(bool comParcela)
{
    TQuery& p = Pedido();
    const double especie = buscaEspecieCobrancaPadrao(NumeroCampo(p, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")),
                                                      DBEdit3->Text().trimmed().toDouble(), DBEdit4->Text().trimmed().toDouble(),
                                                      NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")));
    // The fields are written without an Editando() test, so the order has to be in edit or
    // insertion when this is called.
    p.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat(especie);
    auto e = Consulta(QStringLiteral("select /*PRG# 0263*/ DESCRICAO, VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA\n"
                                     "  from NORVA_FIN.ESPECIE_COBRANCA where ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"),
                      {{"ID_ESPECIE_COBRANCA", Variant(especie)}});
    p.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")).Value(e->IsEmpty() ? Variant(Null) : e->FieldByName(QStringLiteral("DESCRICAO")).Value());
    // The minimum-instalment text is written only on request; otherwise the order keeps the one it
    // has.
    if (comParcela)
        p.FieldByName(QStringLiteral("DESCR_VALOR_MIN_PARCELA")).AsString(pedido::MinimoParcela(*e));
    // A proposed kind is locked against typing and searching alike. FormActivate opens both again
    // when the kind turns out not to be authorised.
    DBEdit11->ReadOnly(true);
    B_EspeciePagamento->Enabled(false);
}

// ---------------------------------------------------------------- freight

void TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp(TObject*)
{
    TQuery& p = Pedido();
    const double modalidade = NumeroCampo(p, QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    // Only the modalities paid by the sender (0) or by the sender on its own (3) may charge the customer.
    if (modalidade != 0 && modalidade != 3) {
        // The field is set to 0 before the handler at the end runs, because that handler reads the
        // field and not the box. With modality 1 and the charge set, the flag becomes 0, the box
        // is unchecked and disabled, and the handler then zeroes the freight value. The test for a
        // value other than 0 avoids a needless write.
        if (Editando() && NumeroCampo(p, QStringLiteral("COBRAR_FRETE_VENDA")) != 0)
            p.FieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).AsInteger(0);
        chkCobrarFrete->Checked(false);
        chkCobrarFrete->Enabled(false);
    } else if (NumeroCampo(p, QStringLiteral("FECHADO")) == 0) {
        chkCobrarFrete->Enabled(true);
    }
    // Called by hand so that the value field follows the modality even when the box itself did not
    // change.
    cxDBCheckBox1PropertiesChange(chkCobrarFrete);
}

void TF_DigitacaoPedidoDetalhe::cxDBCheckBox1PropertiesChange(TObject*)
{
    TQuery& p = Pedido();
    const bool cobra = NumeroCampo(p, QStringLiteral("COBRAR_FRETE_VENDA")) == 1;
    // Only a flag of exactly 1 opens the value field. On a closed order that charges freight
    // neither branch applies, and the field keeps the state it had.
    if (!cobra) {
        edtValorFrete->ReadOnly(true);
        edtValorFrete->Color(clBtnFace);
        // An amount left over is removed while editing, so an order that does not charge freight
        // carries no value for it. Outside edit the stored amount is not touched.
        if (Editando() && NumeroCampo(p, QStringLiteral("VALOR_FRETE")) > 0) p.FieldByName(QStringLiteral("VALOR_FRETE")).AsFloat(0);
    } else if (NumeroCampo(p, QStringLiteral("FECHADO")) == 0) {
        edtValorFrete->ReadOnly(false);
        edtValorFrete->Color(clWhite);
    }
}

void TF_DigitacaoPedidoDetalhe::buscaModalidadeFretePadrao()
{
    TQuery& p = Pedido();
    Q_ModalidadePadrao->Close();
    Q_ModalidadePadrao->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")));
    Q_ModalidadePadrao->ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")));
    Q_ModalidadePadrao->Open();
    // The default is only a proposal for a new order; on an existing one the query is opened, but
    // the modality already chosen stays.
    if (Q_ModalidadePadrao->IsEmpty() || !Inserindo()) return;
    Q_ModalidadePadrao->First();
    const Variant modalidade = Q_ModalidadePadrao->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).Value();
    // The lookup and the order's field are both set here, and the close-up handler is called by
    // hand after them. It reads the modality from the order, so the field has to be written first.
    dblkModalidadeFrete->KeyValue(modalidade);
    p.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).Value(modalidade);
    dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
    if (chkCobrarFrete->Enabled() || !chkCobrarFrete->ReadOnly())
        chkCobrarFrete->Checked(NumeroCampo(*Q_ModalidadePadrao, QStringLiteral("COBRAR_FRETE_VENDA")) == 1);
}

// ---------------------------------------------------------------- SEFAZ, credit request, category flags

bool TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(double categoriaPedido)
{
    // The general switch for the company and customer is asked first and can veto the query
    // whatever the category says.
    if (!ConsultaSefazHabilitada(QStringLiteral("PEDIDO"), Variant(NumeroCampo(Pedido(), QStringLiteral("CODIGO_EMPRESA"))),
                                 NumeroCampo(Pedido(), QStringLiteral("ID_ENTIDADE_CLIENTE"))))
        return false;
    // Without a category the general switch alone decides.
    if (categoriaPedido == 0) return true;
    // A category that never had the option set counts as allowing the query, since NVL turns null
    // into 1. A category that does not exist gives a count of 0 and so a false answer.
    auto q = Consulta(QStringLiteral("SELECT /*PRG#270*/ COUNT(*) QTD FROM NORVA_VEN.CATEGORIA_PEDIDO C\n"
                                     " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                     "   AND NVL(C.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1"),
                      {{"SEQUENCIAL_CATEGORIA_PEDIDO", categoriaPedido}});
    return NumeroCampo(*q, QStringLiteral("QTD")) > 0;
}

void TF_DigitacaoPedidoDetalhe::B_SolicitaCreditoClick(TObject*)
{
    TQuery& p = Pedido();
    // The request needs a customer, so this is settled before the form is created. The code below
    // relies on Recusa not coming back.
    if (p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).IsNull()) {
        Foco(QStringLiteral("DBEdit4"));
        Recusa(pedido::Txt("É Necessário Selecionar um Cliente Para Solicitar Crédito"), mtInformation);
    }
    // The request browser is never shown on this road; it goes also when the request fails.
    auto solicitacao = std::make_unique<TF_Solicita_Alteracao_Limite_Credito>(nullptr);
    // The form is owned by the local pointer and destroyed when this method ends, so DadosCliente
    // has to be done with the request by the time it returns.
    solicitacao->F_Solicita_Alteracao_Limite_Credito_Detalhe->DadosCliente(QStringLiteral("PD"),
                                                                           NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")));
}

void TF_DigitacaoPedidoDetalhe::Q_CategoriaAfterOpen(TDataSet*)
{
    // Both flags are worked out anew each time the category is opened, so those of the previous
    // category do not linger. The auxiliary quantity is asked for only under METODO_M and with a
    // category found; otherwise it is 0.
    vExigeInfQtdeAuxiliar = !Q_Categoria->IsEmpty() && Pedidos().vCalculoFaturamento == QStringLiteral("METODO_M")
                                ? int(NumeroCampo(*Q_Categoria, QStringLiteral("INFORMAR_QTDE_AUX_MOV_ESTOQUE")))
                                : 0;
    vValidarCotaEstoqueComercial = NumeroCampo(*Q_Categoria, QStringLiteral("UTILIZA_COTA_ESTOQUE")) == 1;
}

// True means a required number is present; false means that none is required, either by the
// customer or because the order has no items. A missing number is not reported through the result
// but through Recusa.
bool TF_DigitacaoPedidoDetalhe::validaPedidoCliente()
{
    if (vExigeInfPedidoCompraXML != 1 || ItensPedido() == 0) return false;
    // Leaving the field runs its exit.
    if (DBEdit12->Focused()) DBEdit12Exit(DBEdit12);
    const QString numero = TextoCampo(Pedido(), QStringLiteral("PEDIDO_CLIENTE")).trimmed();
    // "S/N" counts as no number, also with blanks around it. The comparison is case-sensitive, so
    // "s/n" would pass as a number.
    if (!numero.isEmpty() && numero != QStringLiteral("S/N")) {
        // Once sair is true, DBEdit1Exit skips its agent checks and carregaCliente returns without
        // loading, which keeps them from interfering while the form closes.
        sair = permiteFechar = true;
        return true;
    }
    // The flags are reset before the refusal so that the form stays open and its checks work
    // again. No return follows, so this method depends on Recusa not coming back.
    GravandoPedido = sair = permiteFechar = false;
    Recusa(pedido::Txt("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!"), mtError);
}

// Only an order that came from another one can have its number changed, and only while its
// outgoing note does not match the document type and status tested here.
bool TF_DigitacaoPedidoDetalhe::permiteAlterarPedidoCliente()
{
    TQuery& p = Pedido();
    if (p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull()) return false;
    auto q = Consulta(QStringLiteral("SELECT /*PRG#270*/ COUNT(*) QTD FROM NORVA_NFE.NOTA_FISCAL NF\n"
                                     " WHERE NF.SEQUENCIAL_NOTA = :SEQUENCIAL_NOTA AND NF.TIPO_DOCUMENTO = 1 AND NF.SITUACAO = 'A'"),
                      {{"SEQUENCIAL_NOTA", Variant(NumeroCampo(p, QStringLiteral("NOTA_SAIDA")))}});
    return NumeroCampo(*q, QStringLiteral("QTD")) == 0;
}

void TF_DigitacaoPedidoDetalhe::ajustaPaineis()
{
    // Hidden panels add nothing, so panels of 60 and 40 with a hidden one of 90 give 100.
    const auto soma = [](std::initializer_list<TPanel*> paineis) {
        int altura = 0;
        for (TPanel* p : paineis)
            if (p->Visible()) altura += p->Height();
        return altura;
    };
    int categoria = soma({Panel4, pnlNotaDevolucao, pnlDataEntrega});
    // The SEFAZ box sets a minimum: a sum of 100 is raised to 170, while 190 stays 190.
    if (gbConsultaSefaz->Visible()) categoria = std::max(categoria, 170);
    // This height must be set before the outer panel is measured, because the sum below includes
    // this same panel.
    Panel_Categoria_Tabela_Condi_Esp->Height(categoria);
    Panel_Abaixo_DbEdits->Height(
        soma({Panel7, Panel_Agente_Cliente, Panel_EquipeVenda, Panel_AgenteCliente, Panel_Secao, Panel_Categoria_Tabela_Condi_Esp}));
    // Pending events are handled here, before the method returns, so other handlers of the form
    // may run in the middle of the caller's work.
    QApplication::processEvents();
}
