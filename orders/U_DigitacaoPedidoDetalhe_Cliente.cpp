// The order's client and commercial terms: the client lookup and exit (ownership by the
// agent or its regions, the client's defaults, the address checks, the focus on the first
// incomplete field, the inactive client), the payment condition's exit and the client's
// order number of a copied order.
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Format.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtCore/QSet>

namespace {

// An active link of the client (by entity code) to the agent, optionally within a region
// or within the regions under key 2 of the hand-over table.
const char* const kClienteDoRepresentante =
    "select /*PRG# 0263*/ C.CODIGO_CLIENTE from NORVA_FIN.CLIENTE_REPRESENTANTE CR, NORVA_FIN.CLIENTE C, NORVA_VEN.ENTIDADE E\n"
    " where E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE and C.ID_ENTIDADE = E.ID_ENTIDADE\n"
    "   and CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE and CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
    "   and CR.DATA_EXCLUSAO is null and CR.USUARIO_EXCLUSAO is null\n";

// A message's lines, joined by carriage returns.
QString LinhasPedido(std::initializer_list<QString> linhas) { return QStringList(linhas).join(QLatin1Char('\r')); }

} // namespace

// Replaces the list under key 2 with the regions of one agent. The queries in B_ClienteClick and
// ConfereClienteDoRepresentante read that key through a subselect on NORVA.CLAUSULA_IN, so this
// must run before they are opened, and the list only ever stands for the agent of the latest call.
void TF_DigitacaoPedidoDetalhe::RegioesDoRepresentante(double representante)
{
    LimpaClausulaIn(2);
    auto regioes = Consulta(QStringLiteral("select /*PRG# 0263*/ SEQUENCIAL_REGIAO_VENDA from NORVA_FIN.REGIAO_REPRESENTANTE\n"
                                           "where CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"),
                            {{"CODIGO_REPRESENTANTE", representante}});
    // An agent without regions leaves a single 0 under the key, so the IN test can match only a
    // client whose region is 0. It does not widen the search to every region.
    if (regioes->IsEmpty()) InsereClausulaIn(2, Variant(0.0));
    for (regioes->First(); !regioes->Eof(); regioes->Next()) InsereClausulaIn(2, regioes->Fields[0].Value());
}

// Builds the search in steps: a base of clients linked to some agent, narrowed by the order's
// agent and then by region when the filter is "R". The value picked is the entity code, not the
// client code, which is why it goes to CODIGO_ENTIDADE_CLIENTE.
void TF_DigitacaoPedidoDetalhe::B_ClienteClick(TObject*)
{
    pedido::Foca(DBEdit4);
    TQuery& p = Pedido();
    // The join yields one row for each agent link, so a client linked to three agents would be
    // listed three times without DISTINCT. A client with no link at all does not appear, even when
    // the order has no agent.
    QString sql = QStringLiteral("SELECT DISTINCT /*PRG# 0263*/ V.CODIGO_ENTIDADE \"Código\", V.FANTASIA \"Fantasia\",\n"
                                 "       V.RAZAO_SOCIAL \"Razão Social\", V.CPF_CNPJ \"CNPJ\"\n"
                                 "  FROM NORVA_VEN.V_ENTIDADE V, NORVA_FIN.CLIENTE C, NORVA_FIN.CLIENTE_REPRESENTANTE CR\n"
                                 " WHERE C.ID_ENTIDADE = V.ID_ENTIDADE AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n");
    const double representante = NumeroCampo(p, QStringLiteral("CODIGO_REPRESENTANTE"));
    const double regiao = NumeroCampo(p, QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
    const bool porRegiao = vFiltro_digitacao_pedido == QStringLiteral("R");
    // The dialog is created on first use, owned by Application and kept for later searches.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    // By region the agent is the order's agent entity; otherwise its code.
    const bool doRepresentante = porRegiao ? !p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).IsNull() : representante != 0;
    if (doRepresentante) {
        sql += QStringLiteral("   AND CR.CODIGO_REPRESENTANTE = TRUNC(:CODIGO_REPRESENTANTE) AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL\n");
        // Each optional condition is bound in the same branch that adds its placeholder to the
        // text. The two must stay together, or the SQL and the bound names no longer match.
        F_PesquisaGlobal5->Vincula(QStringLiteral("CODIGO_REPRESENTANTE"), representante);
        // A region of 0 counts as none. With filter "R", agent 12 and region 5 the search takes
        // only region 5; with region 0 it takes every region listed for agent 12.
        if (porRegiao && regiao != 0) {
            sql += QStringLiteral("   AND C.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA\n");
            F_PesquisaGlobal5->Vincula(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), regiao);
        } else if (porRegiao) {
            // The list has to be in place before Open below runs the SQL that reads it.
            RegioesDoRepresentante(representante);
            sql += QStringLiteral("   AND C.SEQUENCIAL_REGIAO_VENDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 2)\n");
        }
    }
    sql += QStringLiteral(" ORDER BY 2");
    const Variant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 0, pgWordSearch);
    // Leaving the search without a choice returns here, before Edit, so the order is neither
    // changed nor put into edit state.
    if (codigo.IsNullOrEmpty()) return;
    if (!Editando()) p.Edit();
    p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).Value(codigo);
    // By region with an agent the chosen client goes through the field's exit; otherwise
    // it is loaded with its region and its only agent.
    if (porRegiao && doRepresentante) {
        DBEdit4Exit(DBEdit4);
        return;
    }
    // This path does not pass through DBEdit4Exit, which otherwise records the new code, so it is
    // recorded here before the client is loaded.
    vcodClienteNovo = codigo.ToDouble();
    carregaCliente();
}

// Proposes a category when the order has none or the client changed. It is taken if the candidates
// hold one distinct category or if the first row is marked as default. Rows 3, 3 give category 3;
// rows 3, 7 give 3 only when the first has "Padrão" = 1, otherwise nothing is filled.
void TF_DigitacaoPedidoDetalhe::CategoriaPadraoCliente(bool alterado)
{
    TQuery& p = Pedido();
    const bool semCategoria = NumeroCampo(p, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")) == 0;
    if (semCategoria || alterado) {
        auto candidatas = Prepara(ListaCategorias(vFiltroCategoriaVenda, false), {});
        // The parameters are looked up one by one because the list's SQL need not contain both; a
        // name it does not have is skipped.
        for (const char* c : {"CODIGO_REPRESENTANTE", "CODIGO_CLIENTE"})
            if (TParam* par = candidatas->Params.FindParam(QString::fromLatin1(c))) par->AsFloat(NumeroCampo(p, QString::fromLatin1(c)));
        candidatas->Open();
        // Distinct keys are counted instead of rows, since the same category may come back more
        // than once and is still a single choice.
        QSet<double> distintas;
        for (candidatas->First(); !candidatas->Eof(); candidatas->Next()) distintas.insert(candidatas->Fields[0].AsFloat());
        // The count left the cursor at the end. Both the default test and the copy below read the
        // first row, so the cursor has to go back there.
        candidatas->First();
        const bool padrao = !candidatas->IsEmpty() && NumeroCampo(*candidatas, QStringLiteral("Padrão")) == 1;
        // An order being changed keeps the category it has.
        const bool mantem = !Inserindo() && !semCategoria;
        // On an order that is not being inserted, a category already present wins even when the
        // client changed. Only a new order, or one without a category, takes the candidate.
        if ((distintas.size() == 1 || padrao) && !mantem) {
            p.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value(candidatas->Fields[0].Value());
            p.FieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).Value(candidatas->Fields[1].Value());
            // Setting the fields from code does not fire the edit's exit event, so its handler is
            // called by hand to run what a typed category would run.
            DBEdit3Exit(DBEdit3);
        }
    }
    // Taken from the field after any assignment above, so it holds for a category that was kept as
    // well as for one just proposed.
    Categoria_OK = NumeroCampo(p, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")) != 0;
}

void TF_DigitacaoPedidoDetalhe::DBEdit4KeyDown(TObject*, Word& Key, TShiftState)
{
    // F3 stands in for the search button and respects its state: with the button disabled the key
    // does nothing here.
    if (Key == VK_F3 && B_Cliente->Enabled()) B_Cliente->Click();
    // Escape goes to DBEdit1 first; the agent and client panel is tried only when that focus does
    // not succeed.
    if (Key == VK_ESCAPE && !Foco(QStringLiteral("DBEdit1"))) Foco(QStringLiteral("Panel_AgenteCliente"));
}

// Runs the whole change of client in a fixed order, because each step reads what an earlier one
// wrote: the client row gives the client code, the price table limits the payment conditions, and
// the condition limits the payment species. Moving a step would make it choose from the former
// client's values.
void TF_DigitacaoPedidoDetalhe::DBEdit4Exit(TObject*)
{
    TQuery& p = Pedido();
    TField& entidade = p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE"));
    // An empty client empties the client's columns.
    if (entidade.IsNull() || entidade.AsString().trimmed().isEmpty()) {
        // The columns are emptied only while the order is being edited, as they cannot be written
        // in browse state. The state abbreviation below is a plain member and is cleared in either
        // case.
        if (Editando()) {
            p.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Clear();
            p.FieldByName(QStringLiteral("NOME_CLIENTE")).Clear();
            p.FieldByName(QStringLiteral("ID_ENTIDADE_CLIENTE")).AsFloat(0);
        }
        v_UF_Cliente.clear();
        // With no client there is nothing to check, so the credit and active-client checks at the
        // end are skipped too.
        return;
    }
    // The customer as typed, and whether the order had one before.
    vcodClienteNovo = entidade.AsFloat();
    // Both flags are read before carregaCliente(), which can fill in the agent. Testing the agent
    // again afterwards could send the same exit through the second block as well.
    const bool alterado = RegistroAlterado(&p);
    const bool comRepresentante = !p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).IsNull();
    // A customer keyed before its agent brings its data, its region and its only agent.
    if (!comRepresentante && alterado) carregaCliente();
    if (comRepresentante && alterado) {
        const double representante = NumeroCampo(p, QStringLiteral("CODIGO_REPRESENTANTE"));
        // Read before RegiaoVendaPadraoCliente() can overwrite the field, so the steps below are
        // given the region the order had when the exit began.
        const double regiao = NumeroCampo(p, QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
        // The client belongs to the agent (and, by region, to the agent's regions).
        ConfereClienteDoRepresentante(representante, regiao);
        // The client's defaults.
        if (!sair) {
            // Has to come first: it opens Q_Cliente, used by the price table step, and writes the
            // CODIGO_CLIENTE read just below.
            PreencheClienteDoPedido();
            ExibeLocalEntregaPedido();
            // This is the client code. The typed value in vcodClienteNovo is an entity code, and
            // the two are not interchangeable in the queries that follow.
            const double cliente = NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE"));
            RegiaoVendaPadraoCliente(cliente, regiao);
            CategoriaPadraoCliente(alterado);
            // Comes before the payment condition, whose query accepts only conditions valid for
            // the order's NUMERO_TABELA.
            TabelaPrecoPadraoCliente(cliente, representante, alterado);
            CondicaoPagamentoPadraoCliente(cliente, alterado);
            EspecieCobrancaDoCadastro();
            // Runs after the registration lookup and has the last word: it can replace the species
            // chosen there and sets again whether the field may be edited.
            EspecieCobrancaDaCondicao(cliente);
            // The client's and its entity's addresses.
            if (!p.FieldByName(QStringLiteral("CODIGO_CLIENTE")).IsNull()) ConfereEnderecosCliente(cliente);
            // The client's own freight modality, on a new order.
            buscaModalidadeFretePadrao();
            // Left for the end because it may press the add button on a new order, which requires
            // the header values filled by the steps above.
            ConcluiCabecalhoCliente();
        }
        // Stands outside the test on sair, so it runs for any changed client of an order with an
        // agent, even when the defaults were skipped.
        atualizaMixProduto();
    }
    // The credit of the client, and an inactive client last.
    ConfereClienteAtivo();
}

namespace {
// One address check: the last row's tested CEP, its city and the city's IBGE code.
void ConfereEndereco(const QString& sql, double cliente, const QString& msgCep, const QString& msgCidade)
{
    // The queries passed in use outer joins, so a broken link in the chain from CEP to city to
    // IBGE code shows up as a null column instead of a missing row.
    auto q = Consulta(sql, {{"CODIGO_CLIENTE", cliente}});
    // No row means there is no address to judge, and the check ends without a message.
    if (q->IsEmpty()) return;
    q->Last();
    const QString cr = QStringLiteral("\r");
    // The tests follow the chain. Without a CEP the city is null as well, so testing the city
    // first would report a missing city when the CEP itself is what is missing.
    if (q->FieldByName(QStringLiteral("CEP")).IsNull() || TextoCampo(*q, QStringLiteral("CEP")).trimmed().isEmpty())
        Recusa(msgCep, mtWarning);
    // Reached with a CEP that leads to no city. The message quotes the CEP so the user can find it
    // in the register.
    if (q->FieldByName(QStringLiteral("ID_CIDADE")).IsNull())
        Recusa(QStringLiteral("Verifique o cadastro de CEP!") + cr + msgCidade + cr + QStringLiteral("CEP: ") + TextoCampo(*q, QStringLiteral("CEP")),
               mtWarning);
    if (q->FieldByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).IsNull())
        Recusa(QStringLiteral("Verifique o cadastro de cidade!") + cr + QStringLiteral("Código do município no IBGE não informado!") + cr +
                   QStringLiteral("Cidade: ") + TextoCampo(*q, QStringLiteral("ID_CIDADE")) + QStringLiteral(" - ") +
                   TextoCampo(*q, QStringLiteral("DESCRICAO")),
               mtWarning);
}
} // namespace

// The entity whose code is the order's client code, with its own CEP; then the
// client with the CEP as NORVA_FIN.CEP knows it, so an unregistered one counts as none.
void TF_DigitacaoPedidoDetalhe::ConfereEnderecosCliente(double cliente)
{
    // E.CEP is the entity's own column. A CEP that is filled in but absent from NORVA_FIN.CEP
    // therefore passes the first test and is reported as having no city.
    ConfereEndereco(QStringLiteral("select /*PRG# 0263*/ E.CODIGO_ENTIDADE, E.CEP, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE\n"
                                   "  from NORVA_VEN.ENTIDADE E, NORVA_FIN.CLIENTE C, NORVA_FIN.CEP CE, NORVA_FIN.CIDADE CI\n"
                                   " where E.CODIGO_ENTIDADE = :CODIGO_CLIENTE\n"
                                   "   and C.ID_ENTIDADE = E.ID_ENTIDADE\n"
                                   "   and CE.CEP(+) = E.CEP\n"
                                   "   and CI.CODIGO_CIDADE(+) = CE.CODIGO_CIDADE"),
                    cliente, LinhasPedido({QStringLiteral("Verifique o cadastro de entidade!"), QStringLiteral("CEP da entidade do cliente não informado!")}),
                    QStringLiteral("Cidade não informada para o CEP da entidade do cliente!"));
    // Here the CEP comes from CE, the joined register. The same unregistered CEP is null in this
    // query and gets the message that the client's CEP was not informed.
    ConfereEndereco(QStringLiteral("select /*PRG# 0263*/ C.CODIGO_CLIENTE, CE.CEP, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE\n"
                                   "  from NORVA_FIN.CLIENTE C, NORVA_FIN.CEP CE, NORVA_FIN.CIDADE CI\n"
                                   " where C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                                   "   and CE.CEP(+) = C.CEP\n"
                                   "   and CI.CODIGO_CIDADE(+) = CE.CODIGO_CIDADE"),
                    cliente,
                    LinhasPedido({QStringLiteral("Verifique o detalhe do cliente no cadastro de entidade!"), QStringLiteral("CEP do cliente não informado!")}),
                    QStringLiteral("Cidade não informada para o CEP do cliente!"));
}

// The client belongs to the agent (and, by region, to the agent's regions).
void TF_DigitacaoPedidoDetalhe::ConfereClienteDoRepresentante(double representante, double regiao)
{
    TQuery& p = Pedido();
    TField& entidade = p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE"));
    // The base text already demands a link to this agent that has not been excluded; the
    // conditions below can only narrow it.
    QString sql = QString::fromLatin1(kClienteDoRepresentante);
    if (vFiltro_digitacao_pedido == QStringLiteral("R")) {
        // The order's region is applied only while the client is still the one from the opening.
        // Another client may belong to a different region of the same agent, so for it all the
        // agent's regions are accepted.
        if (regiao != 0 && vcodClienteAntigo == vcodClienteNovo) {
            sql += QStringLiteral("   and C.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA");
        } else {
            RegioesDoRepresentante(representante);
            sql += QStringLiteral("   and C.SEQUENCIAL_REGIAO_VENDA in (select NUMERO from NORVA.CLAUSULA_IN where CHAVE = 2)");
        }
    }
    auto q = Prepara(sql, {{"CODIGO_ENTIDADE", vcodClienteNovo}, {"CODIGO_REPRESENTANTE", representante}});
    // Only one of the branches above adds this placeholder, so its presence is tested before a
    // value is given. All values must be set before Open.
    if (q->Params.FindParam(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")))
        q->ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).AsFloat(regiao);
    q->Open();
    if (q->IsEmpty()) {
        const bool porRegiao = vFiltro_digitacao_pedido == QStringLiteral("R");
        // By region the refused code is erased from the order. With the other filter it stays in
        // the field for the user to correct.
        if (porRegiao) entidade.Clear();
        // The focus goes back to the client field before the refusal is raised, so the user is
        // already at the value to change.
        Foco(QStringLiteral("DBEdit4"));
        Recusa(porRegiao ? QStringLiteral("Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!")
                                 : QStringLiteral("Este Cliente não é deste Representante!"),
                       mtWarning);
    }
}

// The client's columns, its limits and discounts.
void TF_DigitacaoPedidoDetalhe::PreencheClienteDoPedido()
{
    TQuery& p = Pedido();
    // Emptied so that the species steps start afresh; otherwise the former client's species would
    // stay on the order whenever they find nothing to fill in.
    p.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Clear();
    // New parameter values count only from the next Open, so each query is closed, given the
    // entity code and opened again.
    Q_Entidade->Close();
    Q_Entidade->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat(vcodClienteNovo);
    Q_Entidade->Open();
    Q_Cliente->Close();
    Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat(vcodClienteNovo);
    Q_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")));
    Q_Cliente->Open();
    // From here on the order carries the client code and name that belong to the typed entity
    // code. DBEdit4Exit reads CODIGO_CLIENTE back from this field.
    p.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value(Q_Cliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    p.FieldByName(QStringLiteral("NOME_CLIENTE")).Value(Q_Cliente->FieldByName(QStringLiteral("NOME")).Value());
    v_UF_Cliente = TextoCampo(*Q_Cliente, QStringLiteral("UF"));
    p.FieldByName(QStringLiteral("ID_ENTIDADE_CLIENTE")).Value(Q_Cliente->FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    Tab_Exp->TabVisible(vUf_Cliente == QStringLiteral("EX"));
    if (!Q_Cliente->IsEmpty()) {
        ExibeLimitesRede();
        Label20->Caption(TextoCampo(*Q_Cliente, QStringLiteral("TIPO_LIMITE_PEDIDO")) == QStringLiteral("D")
                             ? QStringLiteral("Limite p/ Dia")
                             : QStringLiteral("Limite p/ Pedido"));
    }
    Visualiza_Descontos();
    // ConfereClienteAtivo() looks the client up as active or inactive only when this is set.
    Cliente_OK = true;
}

// Keeps the region only for the opening's client. With region 5 and client 100 both at the opening
// and now, 5 stays; with client 200, or with region 0, the region is looked up in the client's
// registration.
void TF_DigitacaoPedidoDetalhe::RegiaoVendaPadraoCliente(double cliente, double regiao)
{
    TQuery& p = Pedido();
    // The sales region: the order's own for the opening's client, else the client's.
    if (!(regiao != 0 && vcodClienteAntigo == vcodClienteNovo)) {
        const Variant r = BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                     QStringLiteral("CODIGO_CLIENTE"), QString(), Variant(cliente));
        if (r.IsNullOrEmpty())
            Recusa(LinhasPedido({QStringLiteral(" Este cliente não tem uma região de venda cadastrada."),
                                         QStringLiteral(" Cadastre uma região para o cliente ou informe uma região "),
                                         QStringLiteral(" na tela de seleção de pedidos.")}),
                           mtInformation);
        // Key and name are written together from the same lookup, so the name shown belongs to the
        // region stored.
        p.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).Value(r);
        p.FieldByName(QStringLiteral("REGIAO_VENDA"))
            .Value(BuscaValor(QStringLiteral("NORVA_FIN.REGIAO_VENDA"), QStringLiteral("NOME"),
                              QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QString(), r));
    }
}

// Fills the table only for a client without sections, and only when the order has no table or the
// client changed. Needs Q_Cliente already opened for this client, as TEM_SECAO is read from it.
void TF_DigitacaoPedidoDetalhe::TabelaPrecoPadraoCliente(double cliente, double representante, bool alterado)
{
    TQuery& p = Pedido();
    // The price table: the client's own (default first), else the agent's only one.
    if (NumeroCampo(*Q_Cliente, QStringLiteral("TEM_SECAO")) == 0) {
        Secao_OK = true;
        if (p.FieldByName(QStringLiteral("NUMERO_TABELA")).IsNull() || alterado) {
            // Decentralised tables: only those of the browser's company.
            const bool porEmpresa = NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("tabela_preco_descentralizada")) == 1;
            // The company condition and its parameter hang on the same flag: the text added here
            // is what makes the parameter set in tabelasDe exist.
            const QString daEmpresa = porEmpresa ? QStringLiteral("\n   and T.CODIGO_EMPRESA = :CODIGO_EMPRESA") : QString();
            const auto tabelasDe = [&](const QString& sql, const char* chave, double valor) {
                auto q = Prepara(sql, {{chave, valor}});
                if (porEmpresa) q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(Pedidos().CodigoEmpresa);
                q->Open();
                return q;
            };
            auto tabelas = tabelasDe(
                QStringLiteral("select /*PRG# 0263*/ T.NUMERO_TABELA, T.DESCRICAO, T.TIPO_QTDE_NEGOCIADA, T.VARIACAO_UNIDADE_VENDIDA\n"
                               "  from NORVA_FIN.CLIENTE_TABELA_PRECO CT, NORVA_VEN.TABELA_PRECO T\n"
                               " where CT.CODIGO_CLIENTE = :CODIGO_CLIENTE and T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO\n"
                               "   and NVL(T.CANCELADO, 0) <> 1") +
                    daEmpresa + QStringLiteral("\n order by NVL(CT.PADRAO, 0) desc"),
                "CODIGO_CLIENTE", cliente);
            // The sign of this count drives the rest. Three tables of the client fill the first
            // and leave the field open; one fills it and locks the field. With none, a single
            // table of the agent gives 1 and is taken, while four give -4 and nothing is filled.
            int linhas = tabelas->RecordCount();
            // A client without tables of its own leaves the field open, whatever the agent has.
            if (linhas == 0) HabilitaCampo(DBEdit5, B_TabelaPreco, true);
            if (linhas == 0 && p.FieldByName(QStringLiteral("NUMERO_TABELA")).IsNull()) {
                // The result replaces the client's empty one in the same variable, so the copy
                // below serves both sources.
                tabelas = tabelasDe(
                    QStringLiteral("select /*PRG# 0263*/ T.NUMERO_TABELA, T.DESCRICAO, T.TIPO_QTDE_NEGOCIADA, T.VARIACAO_UNIDADE_VENDIDA\n"
                                   "  from NORVA_VEN.TABELA_PRECO_REPRESENTANTE TR, NORVA_VEN.TABELA_PRECO T\n"
                                   " where TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                                   "   and T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO and NVL(T.CANCELADO, 0) <> 1") +
                        daEmpresa,
                    "CODIGO_REPRESENTANTE", representante);
                // Only one table of the agent is taken for the client.
                linhas = tabelas->RecordCount() == 1 ? 1 : -tabelas->RecordCount();
            } else if (linhas == 0) {
                // The order keeps the table it has; the field stays open for another.
                return;
            }
            if (linhas > 0) {
                // The first row is taken. For the client's tables the query sorts the default to
                // the top, so with several tables the default wins.
                p.FieldByName(QStringLiteral("NUMERO_TABELA")).Value(tabelas->FieldByName(QStringLiteral("NUMERO_TABELA")).Value());
                p.FieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO")).Value(tabelas->FieldByName(QStringLiteral("DESCRICAO")).Value());
                AplicaVariacaoTabela(*tabelas);
                // The field stays editable only when there is a choice. This also closes the field
                // opened above for a client without tables, once the agent's single table was
                // taken.
                HabilitaCampo(DBEdit5, B_TabelaPreco, linhas >= 2);
                TabelaPreco_OK = true;
            }
        }
    }
}

// Looks for conditions allowed to the client's situation that also suit the order's table: type
// 'CA' lists them per table, 'CO' has them on its price items and 'UN' accepts any.
// TabelaValidaParaCondicao() applies the same three rules, so a change to one belongs in both.
void TF_DigitacaoPedidoDetalhe::CondicaoPagamentoPadraoCliente(double cliente, bool alterado)
{
    TQuery& p = Pedido();
    // The payment condition allowed to the client's situation and valid for the table.
    if (p.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).IsNull() || alterado) {
        auto condicoes = Consulta(
            QStringLiteral("select /*PRG# 0263*/ CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO, CP.SEQUENCIAL_CONDICAO_PAGAMENTO, NVL(CS.PRINCIPAL, 0) PRINCIPAL\n"
                           "  from NORVA_VEN.CONDICAO_PAGAMENTO CP, NORVA_FIN.CONDICAO_SITUACAO CS, NORVA_FIN.CLIENTE C\n"
                           " where C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                           "   and CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
                           "   and CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
                           "   and (exists (select 1 from NORVA_VEN.TABELA_PRECO T, NORVA_VEN.TABELA_PRECO_CONDICAO TC\n"
                           "                 where T.NUMERO_TABELA = :NUMERO_TABELA and T.TIPO_PRECO = 'CA'\n"
                           "                   and TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
                           "                   and TC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO)\n"
                           "        or exists (select 1 from NORVA_VEN.TABELA_PRECO T, NORVA_VEN.ITEM_PRECO IP\n"
                           "                    where T.NUMERO_TABELA = :NUMERO_TABELA and T.TIPO_PRECO = 'CO'\n"
                           "                      and IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
                           "                      and IP.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO)\n"
                           "        or exists (select 1 from NORVA_VEN.TABELA_PRECO T\n"
                           "                    where T.NUMERO_TABELA = :NUMERO_TABELA and T.TIPO_PRECO = 'UN'))\n"
                           " order by NVL(CS.PRINCIPAL, 0) desc"),
            {{"CODIGO_CLIENTE", cliente}, {"NUMERO_TABELA", TextoCampo(p, QStringLiteral("NUMERO_TABELA"))}});
        // A single row is filled in, locked and marked as settled. Of three rows the first is
        // filled in only if it is the principal one, and the field stays open. Three rows without
        // a principal leave the condition as it was.
        const bool unica = condicoes->RecordCount() == 1;
        const bool principal = !condicoes->IsEmpty() && NumeroCampo(*condicoes, QStringLiteral("PRINCIPAL")) == 1;
        if (unica || principal) {
            for (const char* c : {"CODIGO_CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO"})
                p.FieldByName(QString::fromLatin1(c)).Value(condicoes->FieldByName(QString::fromLatin1(c)).Value());
            p.FieldByName(QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO")).Value(condicoes->FieldByName(QStringLiteral("DESCRICAO")).Value());
        }
        HabilitaCampo(DBEdit6, B_CondicaoPagamento, !unica);
        if (unica) CondicaoPagamento_OK = true;
    }
}

// Tries the client's registered species; if there are none, either the default species or the
// agent's registration is used, depending on the parameter. Only an outcome of exactly one row
// fills the field here.
void TF_DigitacaoPedidoDetalhe::EspecieCobrancaDoCadastro()
{
    TQuery& p = Pedido();
    // The one payment species of the client's (else the agent's) registration.
    if (Editando()) {
        auto registradas = Consulta(QStringLiteral("select /*PRG# 0263*/ ID_ESPECIE_COBRANCA from NORVA_FIN.ESPECIE_COBRANCA_CLIENTE\n"
                                                           "where CODIGO_CLIENTE = :CODIGO_CLIENTE"),
                                            {{"CODIGO_CLIENTE", vcodClienteNovo}});
        const bool buscaPadrao = NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("busca_especie_cobranca_venda")) != 0;
        // With the parameter on, the default routine takes over and the agent is not consulted.
        // The result set stays empty, so the block for a single row below does not run.
        if (registradas->IsEmpty() && buscaPadrao) AplicaEspecieCobrancaPadrao(true);
        else if (registradas->IsEmpty())
            registradas = Consulta(QStringLiteral("select /*PRG# 0263*/ ID_ESPECIE_COBRANCA from NORVA_FIN.ESPECIE_COBRANCA_REPRES\n"
                                                          "where CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"),
                                           {{"CODIGO_REPRESENTANTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")))}});
        if (registradas->RecordCount() == 1) {
            p.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value(registradas->Fields[0].Value());
            // The exit handler is called by hand, as the value came from code, and before the edit
            // is made read-only.
            DBEdit11Exit(DBEdit11);
            DBEdit11->ReadOnly(true);
            B_EspeciePagamento->Enabled(false);
        }
    }
}

// Picks by count: one permitted species is taken and locked; several with one default take the
// default; several without a default fall back to the agent's only one. With none, the species set
// by the registration step stays.
void TF_DigitacaoPedidoDetalhe::EspecieCobrancaDaCondicao(double cliente)
{
    TQuery& p = Pedido();
    // The payment species the client has for the condition.
    auto especies = Consulta(
        QStringLiteral("select /*PRG# 0263*/ E.ID_ESPECIE_COBRANCA, E.DESCRICAO, E.TIPO, E.VALIDA_MINIMO_PARCELAS, E.VALOR_MINIMO_PARCELA,\n"
                       "       count(1) over () ESPECIE_COBRANCA, sum(NVL(EC.PADRAO, 0)) over () TOTAL_PADRAO\n"
                       "  from NORVA_FIN.ESPECIE_COBRANCA E, NORVA_FIN.ESPECIE_COBRANCA_CLIENTE EC\n"
                       " where EC.CODIGO_CLIENTE = :CODIGO_CLIENTE and E.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA\n"
                       "   and NORVA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1\n"
                       " order by NVL(EC.PADRAO, 0) desc"),
        {{"CODIGO_CLIENTE", cliente},
         {"SEQUENCIAL_CONDICAO_PAGAMENTO", Variant(NumeroCampo(p, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")))}});
    // The window totals are repeated on every row, so the first one is enough. Two species with
    // one default give 2 and 1, and the sort has put that default on the current row.
    especie_pagamento_cliente = int(NumeroCampo(*especies, QStringLiteral("ESPECIE_COBRANCA")));
    especie_pagamento_cliente_padrao = int(NumeroCampo(*especies, QStringLiteral("TOTAL_PADRAO")));
    // Copies the current row of whichever query it is given, so the client's and the agent's
    // species fill the same four columns, including the text for the minimum instalment.
    const auto copiaEspecie = [&p](const TDataSet& e) {
        p.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value(e.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value());
        p.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")).Value(e.FieldByName(QStringLiteral("DESCRICAO")).Value());
        p.FieldByName(QStringLiteral("TIPO_ESPECIE_COBRANCA")).Value(e.FieldByName(QStringLiteral("TIPO")).Value());
        p.FieldByName(QStringLiteral("DESCR_VALOR_MIN_PARCELA")).AsString(pedido::MinimoParcela(e));
    };
    if (especie_pagamento_cliente == 1) {
        copiaEspecie(*especies);
        HabilitaCampo(DBEdit11, B_EspeciePagamento, false);
        EspeciePagamento_OK = true;
    } else {
        if (especie_pagamento_cliente_padrao == 1) copiaEspecie(*especies);
        // With no single species, the field is open only while the parameter for fetching the
        // species is 0.
        HabilitaCampo(DBEdit11, B_EspeciePagamento,
                      NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("busca_especie_cobranca_venda")) == 0);
        // Several kinds and no default: the agent's only kind.
        if (especie_pagamento_cliente > 1 && especie_pagamento_cliente_padrao == 0) {
            // The agent's species are taken only when there is exactly one; with two or more the
            // choice is left to the user.
            auto doAgente = Consulta(
                QStringLiteral("select /*PRG# 0263*/ E.ID_ESPECIE_COBRANCA, E.DESCRICAO, E.TIPO, E.VALIDA_MINIMO_PARCELAS, E.VALOR_MINIMO_PARCELA\n"
                               "  from NORVA_FIN.ESPECIE_COBRANCA E, NORVA_FIN.ESPECIE_COBRANCA_REPRES ER\n"
                               " where ER.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE and E.ID_ESPECIE_COBRANCA = ER.ID_ESPECIE_COBRANCA"),
                {{"CODIGO_REPRESENTANTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_REPRESENTANTE")))}});
            if (doAgente->RecordCount() == 1) copiaEspecie(*doAgente);
        }
    }
}

// Closes the change of client. Only a new order moves on by itself: a complete header presses the
// add button, an incomplete one sends the focus to its first missing field, provided the agent is
// settled.
void TF_DigitacaoPedidoDetalhe::ConcluiCabecalhoCliente()
{
    TQuery& p = Pedido();
    // The card panel and the customer's situation.
    pnlCartao->Visible(TextoCampo(p, QStringLiteral("TIPO_ESPECIE_COBRANCA")) == QStringLiteral("CT"));
    // Runs for existing orders too, unlike the step below.
    AjustaPainelSituacaoCliente();
    if (Inserindo()) {
        if (CabecalhoCompleto(true)) {
            B_Adiciona->Click();
        } else if (Agente_OK) {
            try {
                Foco(ControleDoPrimeiroIncompleto());
            } catch (const Exception&) {
                // a control that cannot take the focus is left alone
            }
        }
    }
}

// Runs at every exit with a client filled in, changed or not, so an inactive client is reported
// again each time the field is left.
void TF_DigitacaoPedidoDetalhe::ConfereClienteAtivo()
{
    TQuery& p = Pedido();
    Visualiza_Descontos();
    if (vcodClienteAntigo != vcodClienteNovo) {
        // Cleared before AtualizaSituacaoCredito() is called, so that a mark left by the previous
        // client does not carry over to this one.
        vExecutouAtualizacaoLimiteCredCliente = false;
        buscaModalidadeFretePadrao();
    }
    AtualizaSituacaoCredito();
    if (Cliente_OK) {
        const Variant id = BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_CLIENTE"),
                                      QString(), Variant(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE"))));
        // A client without an entity counts as inactive. The empty test comes first, so the
        // conversion to a number is made only on a real value.
        if (id.IsNullOrEmpty() || EntidadeAtiva(id.ToDouble()) != 1)
            Recusa(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), mtError);
    }
}

// True when the table exists and its type admits the condition. A number that matches no table, or
// a table of a type other than 'UN', 'CA' and 'CO', counts zero rows and gives false.
bool TF_DigitacaoPedidoDetalhe::TabelaValidaParaCondicao(const QString& numeroTabela, double sequencialCondicao) const
{
    auto q = Consulta(QStringLiteral("select /*PRG# 0263*/ count(1) QTD from NORVA_VEN.TABELA_PRECO T\n"
                                     " where T.NUMERO_TABELA = :NUMERO_TABELA\n"
                                     "   and (T.TIPO_PRECO = 'UN'\n"
                                     "        or (T.TIPO_PRECO = 'CA' and exists (select 1 from NORVA_VEN.TABELA_PRECO_CONDICAO TC\n"
                                     "              where TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
                                     "                and TC.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO))\n"
                                     "        or (T.TIPO_PRECO = 'CO' and exists (select 1 from NORVA_VEN.ITEM_PRECO IP\n"
                                     "              where IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
                                     "                and IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO)))"),
                      {{"NUMERO_TABELA", numeroTabela}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", sequencialCondicao}});
    return NumeroCampo(*q, QStringLiteral("QTD")) > 0;
}

// Checks a typed payment condition in turn: known code, allowed to the client, with instalments,
// valid for the price table. Only after the last check is the condition marked as settled and the
// header, discounts and credit brought up to date.
void TF_DigitacaoPedidoDetalhe::DBEdit6Exit(TObject*)
{
    TQuery& p = Pedido();
    const QString codigo = TextoCampo(p, QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).trimmed();
    // An empty condition empties its description and key.
    if (codigo.isEmpty()) {
        // Outside edit state the columns cannot be written, so only the exit is cut short.
        if (Editando()) {
            p.FieldByName(QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO")).Clear();
            p.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).Clear();
        }
        return;
    }
    auto condicao = Consulta(QStringLiteral("select /*PRG# 0263*/ DESCRICAO, SEQUENCIAL_CONDICAO_PAGAMENTO from NORVA_VEN.CONDICAO_PAGAMENTO\n"
                                            "where CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO"),
                             {{"CODIGO_CONDICAO_PAGAMENTO", codigo}});
    // An unregistered "0" is left without any check.
    if ((condicao->IsEmpty() && codigo == QStringLiteral("0")) || !RegistroAlterado(&p)) return;
    // The condition's description and key.
    p.FieldByName(QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO")).Value(condicao->IsEmpty() ? Variant(Null) : condicao->Fields[0].Value());
    // A code that is not registered empties both columns, so the description and key of the former
    // condition do not remain beside the new code.
    p.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).Value(condicao->IsEmpty() ? Variant(Null) : condicao->Fields[1].Value());
    // Read back from the order after the assignment, because the checks on client and price table
    // work with this key and not with the typed code.
    const double sequencial = NumeroCampo(p, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    // Allowed to the client's situation, with instalments, of the company or of none.
    auto permitida = Consulta(
        QStringLiteral("select /*PRG# 270*/ count(1) QTD from NORVA_FIN.CONDICAO_SITUACAO CS, NORVA_FIN.CLIENTE C\n"
                       " where C.CODIGO_CLIENTE = :CODIGO_CLIENTE and CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
                       "   and CS.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO\n"
                       "   and (CS.CODIGO_EMPRESA is null or CS.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
                       "   and exists (select 1 from NORVA_VEN.PARCELA_CONDICAO PC where PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO)"),
        {{"CODIGO_CLIENTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")))},
         {"SEQUENCIAL_CONDICAO_PAGAMENTO", sequencial},
         {"CODIGO_EMPRESA", Variant(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")))}});
    // A zero count has several causes: the client's situation does not admit the condition, it is
    // admitted only for another company, or it has no instalments under this key. All of them get
    // the same message.
    if (NumeroCampo(*permitida, QStringLiteral("QTD")) == 0)
        Recusa(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), mtError);
    // A condition without instalments is refused.
    auto parcelas = Consulta(QStringLiteral("select /*PRG# 0263*/ count(1) QTD from NORVA_VEN.PARCELA_CONDICAO PC, NORVA_VEN.CONDICAO_PAGAMENTO CP\n"
                                            " where CP.CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO\n"
                                            "   and PC.CODIGO_CONDICAO_PAGAMENTO = CP.CODIGO_CONDICAO_PAGAMENTO"),
                             {{"CODIGO_CONDICAO_PAGAMENTO", codigo}});
    // This count goes by the condition's code, while the one above goes by its key.
    if (NumeroCampo(*parcelas, QStringLiteral("QTD")) == 0)
        Recusa(QStringLiteral("Esta Condição de Pagamento não possui parcelas cadastradas !"), mtWarning);
    // The condition must be one of the price table's.
    if (!TabelaValidaParaCondicao(TextoCampo(p, QStringLiteral("NUMERO_TABELA")), sequencial))
        Recusa(QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), mtWarning);
    // A condition that passed: the header and the discounts follow it.
    CondicaoPagamento_OK = true;
    // The header is completed only now, so a condition that failed a check does not reach this
    // step.
    CompletaCabecalho(false);
    Visualiza_Descontos();
    AtualizaSituacaoCredito();
}

// Writes the client's order number straight to the table, by the order's key, instead of relying
// on the dataset being saved. An 18-character reference is stored as its first 15.
void TF_DigitacaoPedidoDetalhe::DBEdit12Exit(TObject*)
{
    TQuery& p = Pedido();
    // An emptied field writes nothing, so the number already stored stays as it is.
    if (p.FieldByName(QStringLiteral("PEDIDO_CLIENTE")).IsNull()) return;
    // Only a copied order whose own invoice is not an authorised NF-e.
    if (!permiteAlterarPedidoCliente()) return;
    // The client's reference is a text column ("S/N" stands for none): it is written as
    // the text the field takes, at most 15 characters.
    Executa(QStringLiteral("update norva_ven.pedido set PEDIDO_CLIENTE = :PEDIDO_CLIENTE\n"
                           "where sequencial_pedido = :sequencial_pedido"),
            {{"PEDIDO_CLIENTE", TextoCampo(p, QStringLiteral("PEDIDO_CLIENTE")).left(15)},
             {"sequencial_pedido", Variant(NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO")))}});
}
