// The checks of every save of an order, in their order. Each step is one routine; the
// first that refuses shows its message and aborts the post, so the record editor's
// save rolls back everything the earlier steps wrote.
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_Negocio.h"

using namespace pedido;

namespace {
// Line break of the messages built in this file.
const QString CR = QStringLiteral("\r");

// Field names are passed as plain char literals and widened here, so they must stay within
// Latin-1.
TField& CampoGravacao(TQuery& t, const char* nome) { return t.FieldByName(QString::fromLatin1(nome)); }

// A record that is neither being inserted nor edited answers false to this and to the next helper,
// and steps that test both then do nothing.
bool NovoGravacao(const TQuery& t) { return t.State() == dsInsert; }
bool EditandoGravacao(const TQuery& t) { return t.State() == dsEdit; }

// Old against new value as variants (null equals null).
bool MudouGravacao(TQuery& t, const char* nome)
{
    // Steps use this to skip work when an edit leaves their field alone. The comparison sees
    // values set by earlier steps of the same save too, not just what the user typed.
    TField& f = CampoGravacao(t, nome);
    return !(f.OldValue() == f.Value());
}

double NumGravacao(TQuery& t, const char* nome) { return NumeroCampo(t, QString::fromLatin1(nome)); }
QString TxtGravacao(TQuery& t, const char* nome) { return TextoCampo(t, QString::fromLatin1(nome)); }
// Tells an empty field from one that holds 0, which a test on the number alone might not do.
bool NuloGravacao(TQuery& t, const char* nome) { return CampoGravacao(t, nome).IsNull(); }

// Fixed notation without decimals keeps large codes readable: 1234567 gives "1234567", where Qt's
// default format would give "1.23457e+06".
QString Inteiro(double v) { return QString::number(v, 'f', 0); }
} // namespace

// Gives the save's steps as pairs of a number and a method. The order is part of the logic,
// because Define steps fill fields and members that later Valida steps read, so a step can't be
// moved without checking what it reads and writes.
const std::vector<TF_DigitacaoPedido::TPassoGravacao>& TF_DigitacaoPedido::PassosGravacao()
{
    using P = TF_DigitacaoPedido;
    // Dependencies to keep: 6 sets the region for 8, 23 and 43; 15 sets the price table id for 16
    // and 17; 18 sets the payment condition for 19 to 22 and 41; 24 and 25 set the members that 26
    // reads; 32 may clear the section that 41 uses; 39 comes before 40, which reads ORIGEM. The
    // list is built once, on the first call, and shared by reference afterwards.
    static const std::vector<TPassoGravacao> passos{
        {1, &P::ValidaCategoria},            {2, &P::DefineTipoFrete},
        {3, &P::ValidaGrupoIcmsItens},       {4, &P::ValidaEnderecoEntidade},
        {5, &P::ValidaEnderecoCliente},      {6, &P::DefineRegiaoVenda},
        {7, &P::ValidaNumeroReservado},      {8, &P::ValidaRegiaoUsuario},
        {9, &P::ValidaEquipeVenda},          {10, &P::DefineAgente},
        {11, &P::ValidaDuplicidadeEntrega},  {12, &P::ValidaClienteBloqueado},
        {13, &P::ValidaClienteRemessaBloqueado}, {14, &P::ValidaClienteRepresentante},
        {15, &P::DefineTabelaPreco},         {16, &P::ValidaTabelaBloqueada},
        {17, &P::ValidaTabelaRepresentante}, {18, &P::DefineCondicaoPagamento},
        {19, &P::ValidaCondicaoCliente},     {20, &P::ValidaParcelasCondicao},
        {21, &P::ValidaCondicaoTabela},      {22, &P::ValidaEspecieCobranca},
        {23, &P::ValidaRegrasRegiao},        {24, &P::ValidaCategoriaPermitida},
        {25, &P::ValidaClienteAgenteEntidade}, {26, &P::ValidaAlmoxarifadoTerceiro},
        {27, &P::ValidaCategoriaExpedicao},  {28, &P::ValidaLimiteCredito},
        {29, &P::ValidaLimitePedido},        {30, &P::ValidaDescontosMaximos},
        {31, &P::DefineLocalEntrega},        {32, &P::ValidaSecaoComercial},
        {33, &P::ValidaSuframa},             {34, &P::ValidaPedidoAgrupado},
        {35, &P::ValidaPedidoFaturado},      {36, &P::ValidaPortoExportacao},
        {37, &P::AtualizaSefazCliente},      {38, &P::AtualizaSefazRemessa},
        {39, &P::DefineOrigem},              {40, &P::ValidaEquipeRefaturamento},
        {41, &P::DefineAcordoComercial},     {42, &P::ValidaNotaDevolucao},
        {43, &P::DefineSetorVenda},          {44, &P::RemoveDistribuicaoRede},
        {45, &P::ValidaDataEntregaObrigatoria}, {46, &P::ValidaClienteAtivo},
        {47, &P::ValidaAgenteAtivo},         {48, &P::ValidaCobrancaFrete},
    };
    return passos;
}

// ---- header, addresses and sales team -----------------------------------------------------

void TF_DigitacaoPedido::ValidaCategoria()
{
    TQuery& t = *MainTable;
    // An edit that keeps the category isn't checked again, so an old order can still be saved when
    // only other fields change. A new order is always checked.
    if (EditandoGravacao(t) && !MudouGravacao(t, "SEQUENCIAL_CATEGORIA_PEDIDO")) return;
    if (VerificaCategoriaPedido(NumGravacao(t, "SEQUENCIAL_CATEGORIA_PEDIDO"))) return;
    // The focus is moved before Abort, because nothing after Abort runs.
    DetalheAtual().Foco(QStringLiteral("DBEdit3"));
    Abort();
}

// Derives TIPO_FRETE from the freight mode, overwriting whatever the field held. Modes 1, 2 and 4
// give "F"; an empty mode and the others, such as 0 or 3, give "C".
void TF_DigitacaoPedido::DefineTipoFrete()
{
    TQuery& t = *MainTable;
    const bool fob = !NuloGravacao(t, "CODIGO_MODALIDADE_FRETE") &&
                     (NumGravacao(t, "CODIGO_MODALIDADE_FRETE") == 1 || NumGravacao(t, "CODIGO_MODALIDADE_FRETE") == 2 ||
                      NumGravacao(t, "CODIGO_MODALIDADE_FRETE") == 4);
    CampoGravacao(t, "TIPO_FRETE").AsString(fob ? QStringLiteral("F") : QStringLiteral("C"));
}

// When an edit changes the category, checks that the ICMS group of each item's product has a row
// for the new category and the order's destination. All failing items are collected first, so that
// the user gets them in one message.
void TF_DigitacaoPedido::ValidaGrupoIcmsItens()
{
    TQuery& t = *MainTable;
    if (!EditandoGravacao(t) || NuloGravacao(t, "SEQUENCIAL_CATEGORIA_PEDIDO") || !MudouGravacao(t, "SEQUENCIAL_CATEGORIA_PEDIDO"))
        return;
    const double categoria = NumGravacao(t, "SEQUENCIAL_CATEGORIA_PEDIDO");
    const QString destino = TxtGravacao(t, "CODIGO_REGIAO_UF");
    // The inner joins leave out products without an ICMS group, so those are not tested. The order
    // by makes the message list the products in item order.
    auto itens = Consulta(QStringLiteral(
        "select PR.CODIGO_PRODUTO, I.SEQUENCIAL_PRODUTO, PR.DESCRICAO, G.CODIGO_GRUPO CODIGO_GRUPO_ICMS\n"
        "  from NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR, NORVA_VEN.GRUPO_ICMS G\n"
        " where I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
        "   and PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "   and G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
        " order by I.SEQUENCIAL_ITEM_PEDIDO"),
        {{"SEQUENCIAL_PEDIDO", Variant(NumGravacao(t, "SEQUENCIAL_PEDIDO"))}});
    QString lista, grupo;
    for (itens->First(); !itens->Eof(); itens->Next()) {
        grupo = TextoCampo(*itens, QStringLiteral("CODIGO_GRUPO_ICMS"));
        // One query per item: it asks if the product's group has an entry for this exact pair of
        // destination and category.
        auto g = Consulta(QStringLiteral(
            "select 1 from NORVA_VEN.ITEM_GRUPO_ICMS IG, NORVA_VEN.GRUPO_ICMS G, NORVA_VEN.PRODUTO PR\n"
            " where G.SEQUENCIAL_GRUPO_ICMS = IG.SEQUENCIAL_GRUPO_ICMS\n"
            "   and PR.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS\n"
            "   and PR.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
            "   and IG.destino = :destino\n"
            "   and IG.sequencial_categoria_pedido = :sequencial_categoria_pedido"),
            {{"SEQUENCIAL_PRODUTO", itens->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value()},
             {"destino", destino},
             {"sequencial_categoria_pedido", categoria}});
        if (!g->IsEmpty()) continue;
        // The separator goes before each product except the first, so the list neither starts nor
        // ends with an empty line. Descriptions are cut to 20 characters to keep each product on a
        // short line.
        if (!lista.isEmpty()) lista += CR;
        lista += TextoCampo(*itens, QStringLiteral("CODIGO_PRODUTO")) + QStringLiteral(" ") +
                 TextoCampo(*itens, QStringLiteral("DESCRICAO")).left(20);
    }
    // An empty list means that every item tested had its entry, or that there were none to test.
    if (lista.isEmpty()) return;
    MessageBox(Txt("Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria ") +
                   Inteiro(categoria) + Txt(" e destino ") + destino + CR + Txt("Grupo ICMS: ") + grupo + CR +
                   Txt("Produtos: ") + CR + lista,
               Caption(), MB_OK | MB_ICONWARNING);
    Abort();
}

namespace {
// The three address checks of the customer's entity (ou the customer's own CEP).
void ValidaEnderecoGravacao(const QString& texto, double cliente, const QString& msgCep, const QString& msgCidade)
{
    // Both callers must supply a select with the parameter CODIGO_CLIENTE and the columns CEP,
    // ID_CIDADE, DESCRICAO and CODIGO_MUNICIPIO_IBGE, since they are read by name below.
    auto q = Consulta(texto, {{"CODIGO_CLIENTE", cliente}});
    // No row means there is no address to judge, and the step passes.
    if (q->IsEmpty()) return;
    // If the select gives several rows, only the last one is checked.
    q->Last();
    const QString cep = TextoCampo(*q, QStringLiteral("CEP"));
    // The order of the three tests matters. A missing CEP also leaves the city and the IBGE code
    // empty through the outer joins, so testing the CEP first names the real cause. A CEP that is
    // filled but unknown falls to the second test, and a known city without its code to the third.
    if (q->FieldByName(QStringLiteral("CEP")).IsNull()) Recusa(msgCep, mtWarning);
    if (q->FieldByName(QStringLiteral("ID_CIDADE")).IsNull())
        Recusa(Txt("Verifique o cadastro de CEP!") + CR + msgCidade + CR + Txt("CEP: ") + cep, mtWarning);
    if (q->FieldByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).IsNull())
        Recusa(Txt("Verifique o cadastro de cidade!") + CR + Txt("Código do município no IBGE não informado!") + CR +
                   Txt("Cidade: ") + TextoCampo(*q, QStringLiteral("ID_CIDADE")) + Txt(" - ") +
                   TextoCampo(*q, QStringLiteral("DESCRICAO")),
               mtWarning);
}
} // namespace

// The entity whose code is the order's customer code and which is a customer's entity.
void TF_DigitacaoPedido::ValidaEnderecoEntidade()
{
    TQuery& t = *MainTable;
    // Without a customer there is nothing to look up.
    if (NuloGravacao(t, "CODIGO_CLIENTE")) return;
    // The outer joins on CEP and city are essential: with plain joins, an entity whose CEP is
    // missing or unregistered would give no row at all, and the helper would take that as a pass.
    ValidaEnderecoGravacao(QStringLiteral(
        "select E.CODIGO_ENTIDADE, E.CEP, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE\n"
        "  from NORVA_VEN.ENTIDADE E, NORVA_FIN.CLIENTE C, NORVA_FIN.CEP CE, NORVA_FIN.CIDADE CI\n"
        " where E.CODIGO_ENTIDADE = :CODIGO_CLIENTE\n"
        "   and C.ID_ENTIDADE = E.ID_ENTIDADE\n"
        "   and CE.CEP(+) = E.CEP\n"
        "   and CI.CODIGO_CIDADE(+) = CE.CODIGO_CIDADE"),
        NumGravacao(t, "CODIGO_CLIENTE"),
        Txt("Verifique o cadastro de entidade!") + CR + Txt("CEP da entidade do cliente não informado!"),
        Txt("Cidade não informada para o CEP da entidade do cliente!"));
}

// Same checks as for the entity, but on the CEP kept in the customer's own row. The two can
// differ, so one may pass while the other refuses.
void TF_DigitacaoPedido::ValidaEnderecoCliente()
{
    TQuery& t = *MainTable;
    if (NuloGravacao(t, "CODIGO_CLIENTE")) return;
    ValidaEnderecoGravacao(QStringLiteral(
        "select C.CODIGO_CLIENTE, C.CEP, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE\n"
        "  from NORVA_FIN.CLIENTE C, NORVA_FIN.CEP CE, NORVA_FIN.CIDADE CI\n"
        " where C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
        "   and CE.CEP(+) = C.CEP\n"
        "   and CI.CODIGO_CIDADE(+) = CE.CODIGO_CIDADE"),
        NumGravacao(t, "CODIGO_CLIENTE"),
        Txt("Verifique o detalhe do cliente no cadastro de entidade!") + CR + Txt("CEP do cliente não informado!"),
        Txt("Cidade não informada para o CEP do cliente!"));
}

// Makes sure the order has a sales region. A region already given is kept; an empty or 0 one is
// taken from the customer, and the save is refused if the customer has none either.
void TF_DigitacaoPedido::DefineRegiaoVenda()
{
    TQuery& t = *MainTable;
    if (!NuloGravacao(t, "SEQUENCIAL_REGIAO_VENDA") && NumGravacao(t, "SEQUENCIAL_REGIAO_VENDA") != 0) return;
    const Variant regiao = BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                      QStringLiteral("CODIGO_CLIENTE"), QString(), CampoGravacao(t, "CODIGO_CLIENTE").Value());
    if (regiao.IsNullOrEmpty())
        Recusa(Txt(" Este cliente não tem uma região de venda cadastrada.") + CR +
                   Txt(" Cadastre uma região para o cliente ou informe uma região ") + CR +
                   Txt(" na tela de seleção de pedidos."),
               mtInformation);
    // Stored before the region checks run, so ValidaRegiaoUsuario, ValidaRegrasRegiao and
    // DefineSetorVenda work on the filled-in region.
    CampoGravacao(t, "SEQUENCIAL_REGIAO_VENDA").Value(regiao);
}

// Acts only while the detail screen shows the reserved number. A number above 0 needs a series; a
// number of 0 may go without one.
void TF_DigitacaoPedido::ValidaNumeroReservado()
{
    TQuery& t = *MainTable;
    if (!DetalheAtual().NumeroReservadoVisivel()) return;
    if (NumGravacao(t, "NUMERO_RESERVADO_NOTA") > 0 && TxtGravacao(t, "SERIE_RESERVADO_NOTA").isEmpty())
        Recusa(Txt("O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio! Por Favor Verifique!"),
               mtWarning);
    // Reached for every save that passes the test above while the field is visible, including
    // those without a reserved number.
    geraRegistroNumeroReservado();
}

// Applies only when orders are filtered by region ("R"), and checks that the user may work with
// the order's region.
void TF_DigitacaoPedido::ValidaRegiaoUsuario()
{
    TQuery& t = *MainTable;
    if (vFiltro_digitacao_pedido != QStringLiteral("R")) return;
    // The query is closed and reopened so that the permissions are read again for the current user
    // at each save.
    Q_VerificaPermissao->Close();
    Q_VerificaPermissao->ParamByName(QStringLiteral("USUARIO")).AsString(UsuarioAtual());
    Q_VerificaPermissao->Open();
    const Variant regiao = CampoGravacao(t, "SEQUENCIAL_REGIAO_VENDA").Value();
    // With VISUALIZAR_PEDIDOS at 0 the region must be linked to the user in REGIAO_USUARIO. With
    // another value it only has to exist. The link is matched on Oracle's USER, the database
    // session's user, while the permission query gets UsuarioAtual.
    auto q = NumeroCampo(*Q_VerificaPermissao, QStringLiteral("VISUALIZAR_PEDIDOS")) == 0
                 ? Consulta(QStringLiteral("select R.SEQUENCIAL_REGIAO_VENDA from NORVA_FIN.REGIAO_VENDA R, NORVA_FIN.REGIAO_USUARIO RU\n"
                                           " where RU.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA\n"
                                           "   and RU.USUARIO = USER and R.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA"),
                            {{"SEQUENCIAL_REGIAO_VENDA", regiao}})
                 : Consulta(QStringLiteral("select R.SEQUENCIAL_REGIAO_VENDA from NORVA_FIN.REGIAO_VENDA R\n"
                                           " where R.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA"),
                            {{"SEQUENCIAL_REGIAO_VENDA", regiao}});
    if (q->IsEmpty()) Recusa(Txt("Região de Venda não permitida para o usuário! "), mtError);
}

// Checks the sales team when orders are filtered by team ("E"). The user must belong to the team,
// and the order's agent must be one of its members. Along the way the team's id and description
// are copied into the record.
void TF_DigitacaoPedido::ValidaEquipeVenda()
{
    TQuery& t = *MainTable;
    if (vFiltro_digitacao_pedido != QStringLiteral("E")) {
        // Under the other filters the team id is emptied, so an order doesn't keep a team from an
        // earlier save.
        CampoGravacao(t, "ID_EQUIPE_VENDA").Clear();
        return;
    }
    const QString equipe = TxtGravacao(t, "CODIGO_EQUIPE_VENDA");
    if (equipe.isEmpty())
        Recusa(Txt("Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique."), mtInformation);
    auto q = Consulta(QStringLiteral("select EV.ID_EQUIPE_VENDA, EV.DESCRICAO\n"
                                     "  from NORVA_VEN.EQUIPE_VENDA EV, NORVA_VEN.EQUIPE_VENDA_USUARIO EU\n"
                                     " where EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA\n"
                                     "   and EV.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA and EU.USERNAME = USER"),
                      {{"CODIGO_EQUIPE_VENDA", equipe}});
    // An unknown team and a team the user isn't in both give no row, which is why the message
    // names both causes.
    if (q->IsEmpty()) {
        MessageDlg(Txt("O usuário \"") + UsuarioAtual() + Txt("\" não possui permissão de cadastro de pedidos") + CR +
                       Txt("na Equipe de Venda informada ou a equipe de venda não existe.") + CR + CR +
                       Txt("Informe uma Equipe de Venda válida!"),
                   mtInformation, mbOK);
        DetalheAtual().Foco(QStringLiteral("dbEquipeVenda"));
        Abort();
    }
    // The user types the code; the id and description come from the row just found, so they always
    // match that code.
    CampoGravacao(t, "ID_EQUIPE_VENDA").Value(q->FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).Value());
    CampoGravacao(t, "DESCRICAO_EQUIPE_VENDA").Value(q->FieldByName(QStringLiteral("DESCRICAO")).Value());
    // Finds the agent by entity code, not by agent code, and asks for the membership of the agent
    // and of the user in the same team.
    auto m = Consulta(QStringLiteral(
        "select r.codigo_representante, e.razao_social, e.nome_fantasia\n"
        "  from norva_ven.entidade e, norva_fin.representante r, norva_ven.equipe_venda_membro m,\n"
        "       norva_ven.equipe_venda_usuario u, norva_ven.equipe_venda v\n"
        " where e.codigo_entidade = :codigo_entidade and r.id_entidade = e.id_entidade\n"
        "   and m.codigo_representante = r.codigo_representante and m.id_equipe_venda = v.id_equipe_venda\n"
        "   and u.id_equipe_venda = v.id_equipe_venda and u.username = USER\n"
        "   and v.codigo_equipe_venda = :codigo_equipe_venda"),
        {{"codigo_entidade", CampoGravacao(t, "CODIGO_ENTIDADE_REPRESENTANTE").Value()}, {"codigo_equipe_venda", equipe}});
    if (m->IsEmpty()) {
        MessageDlg(Txt("Este representante não existe ou não está relacionado") + CR + Txt("com a Equipe de Venda informada !"),
                   mtWarning, mbOK);
        // Foco reports whether it could place the focus; if the agent's field refuses it, the page
        // control takes it instead.
        if (!DetalheAtual().Foco(QStringLiteral("DBEdit1"))) DetalheAtual().Foco(QStringLiteral("PageControl1"));
        Abort();
    }
}

// Copies the agent of the record being saved into the member codigo_agente, replacing the value of
// any earlier order.
void TF_DigitacaoPedido::DefineAgente()
{
    codigo_agente = NumGravacao(*MainTable, "CODIGO_REPRESENTANTE");
}

// Asks for confirmation when the customer has another open order, in no load list, for the same
// delivery date and company. It runs only if the company's parameter asks for it.
void TF_DigitacaoPedido::ValidaDuplicidadeEntrega()
{
    TQuery& t = *MainTable;
    if (NumeroCampo(*Q_Parametros, QStringLiteral("VALIDAR_DUPLICIDADE_PEDIDO")) != 1) return;
    if (!NovoGravacao(t) && !EditandoGravacao(t)) return;
    // The order's own id is excluded, or every edit would find itself. An order without a delivery
    // date matches nothing, because an SQL comparison with null is never true.
    auto q = Consulta(QStringLiteral(
        "select NVL(P.DATA_EMISSAO, P.DATA_CRIACAO) DATA_EMISSAO, P.DATA_ENTREGA\n"
        "  from NORVA_VEN.PEDIDO P\n"
        " where P.SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO and P.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
        "   and P.CODIGO_EMPRESA = :CODIGO_EMPRESA and P.SITUACAO in ('E', 'A')\n"
        "   and P.SEQUENCIAL_ROMANEIO is null and P.DATA_ENTREGA = :DATA_ENTREGA"),
        {{"SEQUENCIAL_PEDIDO", Variant(NumGravacao(t, "SEQUENCIAL_PEDIDO"))},
         {"CODIGO_CLIENTE", CampoGravacao(t, "CODIGO_CLIENTE").Value()},
         {"CODIGO_EMPRESA", Variant(NumeroCampo(*Q_Empresa, QStringLiteral("CODIGO_EMPRESA")))},
         {"DATA_ENTREGA", CampoGravacao(t, "DATA_ENTREGA").Value()}});
    if (q->IsEmpty()) return;
    // The flag is looked at only after a clash was found, so moving the order to a free date lets
    // it be saved even after an earlier No.
    if (vValidouDuplicidadePedido) {
        // The user already said No to this delivery: silently refused; a save from the
        // detail screen discards its edits and closes it.
        if (DetalheAtual().EstaGravandoPedido()) DetalheAtual().CancelaEFecha();
        Abort();
    }
    const QString texto = Txt("Esse cliente já possui pedido para a entrega no dia ") +
                          DateToStr(q->FieldByName(QStringLiteral("DATA_ENTREGA")).AsDateTime()) +
                          Txt(". Este pedido foi digitado em ") +
                          DateToStr(q->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime()) + Txt("! Deseja continuar?");
    // Only No sets the flag. After Yes the save goes on and the flag stays as it was, so a later
    // save with the same clash asks again.
    if (MessageDlg(texto, mtConfirmation, mbYesNo) == mrNo) {
        vValidouDuplicidadePedido = true;
        Abort();
    }
}

// ---- customer, agent, price table, payment and category ---------------------------------

namespace {
// TIPO and TIPO_MOTIVO of the customer's current block row: among the rows of its
// latest date, the one with the highest id.
std::unique_ptr<TQuery> BloqueioAtualGravacao(const Variant& cliente)
{
    // Callers read the first row, so the sort decides the result. If ids 10 and 11 share the
    // latest date, 10 with type 'B' and 11 with another type, then 11 comes first and the customer
    // isn't taken as blocked.
    return Consulta(QStringLiteral(
        "select /*PRG# 0263*/ H.TIPO, H.TIPO_MOTIVO\n"
        "  from NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
        " where H.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
        "   and H.DATA = (select max(X.DATA) from NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE X where X.CODIGO_CLIENTE = H.CODIGO_CLIENTE)\n"
        " order by H.ID_HISTORICO_BLOQUEIO desc"),
        {{"CODIGO_CLIENTE", cliente}});
}
} // namespace

// Refuses an order when the customer's current block row has type "B". Orders with the charge type
// "CT" are exempt.
void TF_DigitacaoPedido::ValidaClienteBloqueado()
{
    TQuery& t = *MainTable;
    if (TxtGravacao(t, "TIPO_ESPECIE_COBRANCA") == QStringLiteral("CT")) return;
    auto q = BloqueioAtualGravacao(CampoGravacao(t, "CODIGO_CLIENTE").Value());
    if (TextoCampo(*q, QStringLiteral("TIPO")) == QStringLiteral("B"))
        Recusa(Txt("Não é possível realizar esta operação com um Cliente Bloqueado!"), mtError);
}

// Like the customer's check, but here only a block with motive 7 counts, the one written after a
// SEFAZ reply of 1. A remittance customer blocked for another motive doesn't stop the order.
void TF_DigitacaoPedido::ValidaClienteRemessaBloqueado()
{
    TQuery& t = *MainTable;
    if (TxtGravacao(t, "TIPO_ESPECIE_COBRANCA") == QStringLiteral("CT")) return;
    // This runs before AtualizaSefazRemessa, so it judges the blocks that existed when the save
    // began, not one that the later lookup adds.
    auto q = BloqueioAtualGravacao(CampoGravacao(t, "CODIGO_CLIENTE_REMESSA").Value());
    if (TextoCampo(*q, QStringLiteral("TIPO")) == QStringLiteral("B") && NumeroCampo(*q, QStringLiteral("TIPO_MOTIVO")) == 7)
        Recusa(Txt("Não é possível gravar o Pedido porque o Cliente da Nota de Remessa está \"NEGATIVADO - INATIVO NA SEFAZ\"!"),
               mtError);
}

// The customer and the agent need a direct link row. If either is empty, the comparison matches
// nothing and the order is refused.
void TF_DigitacaoPedido::ValidaClienteRepresentante()
{
    TQuery& t = *MainTable;
    auto q = Consulta(QStringLiteral("SELECT /*PRG# 0263*/ * FROM NORVA_FIN.CLIENTE_REPRESENTANTE\n"
                                     " WHERE CODIGO_CLIENTE = :CLIENTE AND CODIGO_REPRESENTANTE = :REPRESENTANTE"),
                      {{"CLIENTE", CampoGravacao(t, "CODIGO_CLIENTE").Value()},
                       {"REPRESENTANTE", CampoGravacao(t, "CODIGO_REPRESENTANTE").Value()}});
    if (q->IsEmpty()) Recusa(Txt("Esse Cliente não é deste Representante!"), mtError);
}

// Turns the table number that the user sees into the table's id, which the next two steps rely on.
void TF_DigitacaoPedido::DefineTabelaPreco()
{
    TQuery& t = *MainTable;
    const bool descentralizada = NumeroCampo(*Q_Parametros, QStringLiteral("tabela_preco_descentralizada")) == 1;
    // With decentralised tables the same number may exist in several companies, so the company is
    // part of the search. If number 5 exists in companies 1 and 2, an order in company 2 gets the
    // id of company 2's table.
    auto q = descentralizada
                 ? Consulta(QStringLiteral("select T.sequencial_tabela_preco from norva_ven.tabela_preco T\n"
                                           " where T.numero_tabela = :numero_tabela and T.codigo_empresa = :codigo_empresa"),
                            {{"numero_tabela", TxtGravacao(t, "NUMERO_TABELA")},
                             {"codigo_empresa", Variant(NumeroCampo(*Q_Empresa, QStringLiteral("codigo_empresa")))}})
                 : Consulta(QStringLiteral("select T.sequencial_tabela_preco from norva_ven.tabela_preco T\n"
                                           " where T.numero_tabela = :numero_tabela"),
                            {{"numero_tabela", TxtGravacao(t, "NUMERO_TABELA")}});
    // A number that isn't found stores 0 and raises no message here. If the number exists in no
    // company, ValidaCondicaoTabela later finds no table for it and refuses the save.
    CampoGravacao(t, "SEQUENCIAL_TABELA_PRECO").AsFloat(q->IsEmpty() ? 0 : NumeroCampo(*q, QStringLiteral("sequencial_tabela_preco")));
}

void TF_DigitacaoPedido::ValidaTabelaBloqueada()
{
    // The newest occurrence comes first and is the one that counts, so an older block followed by
    // a later occurrence of another kind no longer stops the order.
    auto q = Consulta(QStringLiteral("select O.SITUACAO from NORVA_VEN.OCORRENCIA_TABELA_PRECO O\n"
                                     " where O.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO\n"
                                     " order by O.DATA desc"),
                      {{"SEQUENCIAL_TABELA_PRECO", Variant(NumGravacao(*MainTable, "SEQUENCIAL_TABELA_PRECO"))}});
    if (TextoCampo(*q, QStringLiteral("SITUACAO")) == QStringLiteral("B"))
        Recusa(Txt("Não é possível realizar esta operação com uma Tabela Bloqueada!"), mtError);
}

// The table must be linked to the agent or to the customer; either link is enough because of the
// union. Nothing is checked while the screen keeps the price table field disabled.
void TF_DigitacaoPedido::ValidaTabelaRepresentante()
{
    TQuery& t = *MainTable;
    if (!DetalheAtual().TabelaPrecoHabilitada() || (!NovoGravacao(t) && !EditandoGravacao(t))) return;
    auto q = Consulta(QStringLiteral(
        "select TR.SEQUENCIAL_TABELA_PRECO from NORVA_VEN.TABELA_PRECO_REPRESENTANTE TR\n"
        " where TR.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO and TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
        "union\n"
        "select CT.SEQUENCIAL_TABELA_PRECO from NORVA_FIN.CLIENTE_TABELA_PRECO CT\n"
        " where CT.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO and CT.CODIGO_CLIENTE = :CODIGO_CLIENTE"),
        {{"SEQUENCIAL_TABELA_PRECO", Variant(NumGravacao(t, "SEQUENCIAL_TABELA_PRECO"))},
         {"CODIGO_REPRESENTANTE", CampoGravacao(t, "CODIGO_REPRESENTANTE").Value()},
         {"CODIGO_CLIENTE", CampoGravacao(t, "CODIGO_CLIENTE").Value()}});
    if (q->IsEmpty()) Recusa(Txt("Essa Tabela de Preço não pertence a este Representante!"), mtWarning);
}

// Turns the typed payment code into the id that the following payment steps use. It is written on
// every save, so the id can't drift from the code.
void TF_DigitacaoPedido::DefineCondicaoPagamento()
{
    TQuery& t = *MainTable;
    CampoGravacao(t, "SEQUENCIAL_CONDICAO_PAGAMENTO")
        .Value(BuscaValor(QStringLiteral("NORVA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                          QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), TxtGravacao(t, "CODIGO_CONDICAO_PAGAMENTO")));
}

// The payment condition must be allowed for the customer's situation and have at least one
// instalment. A row without a company holds for all of them; a row with one holds only for the
// order's company.
void TF_DigitacaoPedido::ValidaCondicaoCliente()
{
    TQuery& t = *MainTable;
    auto q = Consulta(QStringLiteral(
        "select CS.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
        "  from NORVA_FIN.CONDICAO_SITUACAO CS, NORVA_FIN.CLIENTE C\n"
        " where C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
        "   and CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
        "   and CS.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO\n"
        "   and (CS.CODIGO_EMPRESA is null or CS.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
        "   and exists (select 1 from NORVA_VEN.Parcela_Condicao PC\n"
        "                where PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO)"),
        {{"CODIGO_CLIENTE", CampoGravacao(t, "CODIGO_CLIENTE").Value()},
         {"SEQUENCIAL_CONDICAO_PAGAMENTO", CampoGravacao(t, "SEQUENCIAL_CONDICAO_PAGAMENTO").Value()},
         {"CODIGO_EMPRESA", Variant(NumGravacao(t, "CODIGO_EMPRESA"))}});
    if (q->IsEmpty()) Recusa(Txt("Esta Condição de Pagamento não é autorizada para este Cliente!"), mtError);
}

// A payment condition without instalment rows can't be used, whoever the customer is.
void TF_DigitacaoPedido::ValidaParcelasCondicao()
{
    auto q = Consulta(QStringLiteral("SELECT /*PRG# 0263*/ Sequencial_Condicao_Pagamento FROM Norva_Ven.Parcela_Condicao\n"
                                     " WHERE Sequencial_Condicao_Pagamento = :Sequencial_Condicao_Pagamento"),
                      {{"Sequencial_Condicao_Pagamento", CampoGravacao(*MainTable, "SEQUENCIAL_CONDICAO_PAGAMENTO").Value()}});
    if (q->IsEmpty()) Recusa(Txt("Esta Condição de Pagamento não possui parcelas cadastradas !"), mtError);
}

// What makes a payment condition valid depends on the table's TIPO_PRECO. 'CA' needs the condition
// in the table's own list, 'CO' needs at least one item price with that condition, and 'UN'
// accepts any condition. A table of another type matches none of the branches and is refused.
void TF_DigitacaoPedido::ValidaCondicaoTabela()
{
    TQuery& t = *MainTable;
    auto q = Consulta(QStringLiteral(
        "select /*PRG#270*/ T.SEQUENCIAL_TABELA_PRECO from NORVA_VEN.TABELA_PRECO T\n"
        " where T.NUMERO_TABELA = :NUMERO_TABELA\n"
        "   and ((T.TIPO_PRECO = 'CA' and exists (select 1 from NORVA_VEN.TABELA_PRECO_CONDICAO TC\n"
        "          where TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
        "            and TC.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO))\n"
        "     or (T.TIPO_PRECO = 'CO' and exists (select 1 from NORVA_VEN.ITEM_PRECO IP\n"
        "          where IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
        "            and IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO))\n"
        "     or T.TIPO_PRECO = 'UN')"),
        {{"NUMERO_TABELA", TxtGravacao(t, "NUMERO_TABELA")},
         {"SEQUENCIAL_CONDICAO_PAGAMENTO", CampoGravacao(t, "SEQUENCIAL_CONDICAO_PAGAMENTO").Value()}});
    if (q->IsEmpty())
        Recusa(Txt("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), mtWarning);
}

// Checks the charge type against the customer's own list if the customer has one, and against the
// agent's list otherwise. In both cases the package function must also allow it for the payment
// condition. The whole step is skipped unless the company's parameter is 0.
void TF_DigitacaoPedido::ValidaEspecieCobranca()
{
    TQuery& t = *MainTable;
    if (NumeroCampo(*Q_Parametros, QStringLiteral("busca_especie_cobranca_venda")) != 0) return;
    const Variant especie = CampoGravacao(t, "ID_ESPECIE_COBRANCA").Value();
    const Variant condicao = CampoGravacao(t, "SEQUENCIAL_CONDICAO_PAGAMENTO").Value();
    if (DetalheAtual().EspeciesPagamentoCliente() != 0) {
        auto q = Consulta(QStringLiteral(
            "select 1 from NORVA_FIN.ESPECIE_COBRANCA_CLIENTE E\n"
            " where E.CODIGO_CLIENTE = :CODIGO_CLIENTE and E.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA\n"
            "   and NORVA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1"),
            {{"CODIGO_CLIENTE", CampoGravacao(t, "CODIGO_CLIENTE").Value()}, {"ID_ESPECIE_COBRANCA", especie},
             {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}});
        // One message covers both causes, since the query can't tell a type missing from the list
        // from one the condition doesn't allow.
        if (q->IsEmpty()) {
            MessageDlg(Txt("Essa Espécie Cobrança não é autorizada para este Cliente ou não permitida para a Condição de Pagamento!"),
                       mtError, mbOK);
            // The field is enabled first, because a disabled control can't take the focus.
            DetalheAtual().HabilitaEspecieCobranca();
            DetalheAtual().Foco(QStringLiteral("DBEdit11"));
            Abort();
        }
        // A customer with a list of its own is never checked against the agent's list.
        return;
    }
    auto q = Consulta(QStringLiteral(
        "select 1 from NORVA_FIN.ESPECIE_COBRANCA_REPRES E\n"
        " where E.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE and E.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA\n"
        "   and NORVA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1"),
        {{"CODIGO_REPRESENTANTE", CampoGravacao(t, "CODIGO_REPRESENTANTE").Value()}, {"ID_ESPECIE_COBRANCA", especie},
         {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}});
    if (q->IsEmpty())
        Recusa(Txt("Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!"), mtError);
}

// With the region filter ("R"), checks in turn that the region accepts the charge type, that the
// agent serves the region, and that the user may use it.
void TF_DigitacaoPedido::ValidaRegrasRegiao()
{
    TQuery& t = *MainTable;
    if (vFiltro_digitacao_pedido != QStringLiteral("R")) return;
    const Variant regiao = CampoGravacao(t, "SEQUENCIAL_REGIAO_VENDA").Value();
    // Closes and reopens the shared query with new parameters. It is used twice, first with 0 and
    // then with the order's charge type.
    auto abreEspecies = [&](const Variant& especie) {
        Q_EspecieCobranca->Close();
        Q_EspecieCobranca->ParamByName(QStringLiteral("sequencial_regiao_venda")).Value(regiao);
        Q_EspecieCobranca->ParamByName(QStringLiteral("id_especie_cobranca")).Value(especie);
        Q_EspecieCobranca->Open();
    };
    abreEspecies(Variant(0));
    // The opening with 0 decides whether there is anything to enforce: an empty result leaves the
    // region free of this check. Only otherwise must the order's own type give a row.
    if (!Q_EspecieCobranca->IsEmpty()) {
        abreEspecies(Variant(NumGravacao(t, "ID_ESPECIE_COBRANCA")));
        if (Q_EspecieCobranca->IsEmpty()) Recusa(Txt("Espécie de Cobrança não permitida para esta Região de Venda! "), mtError);
    }
    Q_VerificaPermissao->Close();
    Q_VerificaPermissao->ParamByName(QStringLiteral("USUARIO")).AsString(UsuarioAtual());
    Q_VerificaPermissao->Open();
    // The agent is identified by entity code here, unlike ValidaClienteRepresentante, which uses
    // the agent code.
    const Variant agente = CampoGravacao(t, "CODIGO_ENTIDADE_REPRESENTANTE").Value();
    // Shared by the two branches below. The text has to end inside its where clause and keep the
    // alias RV, because the last branch appends a condition that refers to it.
    const QString agenteDaRegiao = QStringLiteral(
        "select R.CODIGO_REPRESENTANTE\n"
        "  from NORVA_FIN.REGIAO_REPRESENTANTE RR, NORVA_FIN.REPRESENTANTE R, NORVA_VEN.ENTIDADE E, NORVA_FIN.REGIAO_VENDA RV\n"
        " where R.CODIGO_REPRESENTANTE = RR.CODIGO_REPRESENTANTE and E.ID_ENTIDADE = R.ID_ENTIDADE\n"
        "   and RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA\n"
        "   and E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE and RV.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA");
    // A user who may see all orders needs only an agent of the region, and the region must be the
    // user's own only if VISUALIZAR_REGIOES is 0. Separate queries let each failure have its own
    // message.
    if (NumeroCampo(*Q_VerificaPermissao, QStringLiteral("VISUALIZAR_PEDIDOS")) != 0) {
        auto a = Consulta(agenteDaRegiao, {{"CODIGO_ENTIDADE", agente}, {"SEQUENCIAL_REGIAO_VENDA", regiao}});
        if (a->IsEmpty()) Recusa(Txt("Este agente não é permitido para a região do cliente!"), mtInformation);
        if (NumeroCampo(*Q_VerificaPermissao, QStringLiteral("VISUALIZAR_REGIOES")) == 0) {
            auto r = Consulta(QStringLiteral("select ru.sequencial_regiao_venda from norva_fin.regiao_usuario ru\n"
                                             " where ru.usuario = TRIM(USER) and ru.sequencial_regiao_venda = :sequencial_regiao_venda"),
                              {{"sequencial_regiao_venda", regiao}});
            if (r->IsEmpty())
                Recusa(Txt("Região de Venda não permitida para o usuário!") + CR +
                           Txt("Usuário sem permissão de visualizar todas as regiões de venda"),
                       mtInformation);
        }
        return;
    }
    // For a user who may not see all orders, the agent's and the user's links to the region are
    // tested in a single query, so the message has to name both causes.
    auto a = Consulta(agenteDaRegiao + QStringLiteral(
                          "\n   and exists (select 1 from NORVA_FIN.REGIAO_USUARIO RU\n"
                          "                where RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA and RU.USUARIO = USER)"),
                      {{"CODIGO_ENTIDADE", agente}, {"SEQUENCIAL_REGIAO_VENDA", regiao}});
    if (a->IsEmpty())
        Recusa(Txt("Este não é um agente válido ou ") + CR + Txt("Região de Venda não permitida para o usuário! "), mtInformation);
}

// Checks that the category is open to the agent, to the customer or to either one, as the
// company's parameter says, and that the company itself may use it. It also notes whether the
// category is a return from processing by a third party, which ValidaAlmoxarifadoTerceiro needs.
void TF_DigitacaoPedido::ValidaCategoriaPermitida()
{
    TQuery& t = *MainTable;
    const Variant filtro = BuscaValor(QStringLiteral("NORVA_VEN.PARAMETROS"), QStringLiteral("FILTRO_CATEGORIA_PEDIDO"),
                                      QStringLiteral("CODIGO_EMPRESA"), QString(), Variant(CodigoEmpresa));
    // A company without the parameter, or with a value outside 0 to 3, checks by agent.
    const int modo = filtro.IsNullOrEmpty() ? 0 : int(filtro.ToDouble());
    // Common ending of both selects. With PERMISSAO_EMPRESA at 1 the company needs its own row,
    // with 0 every company may use the category, and with an empty or other value neither side
    // matches and the category is refused.
    const QString permitida = QStringLiteral(
        "   and C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "   and ((C.PERMISSAO_EMPRESA = 1 and exists (select 1 from NORVA_VEN.CATEGORIA_PEDIDO_EMPRESA CE\n"
        "          where CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO and CE.CODIGO_EMPRESA = :CODIGO_EMPRESA))\n"
        "        or C.PERMISSAO_EMPRESA = 0)");
    const QString porAgente = QStringLiteral(
        "select C.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO, C.RETORNO_BENEF_TERCEIRO\n"
        "  from NORVA_VEN.CATEGORIA_PEDIDO C, NORVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR\n"
        " where CR.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "   and CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n") + permitida;
    const QString porCliente = QStringLiteral(
        "select C.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO, C.RETORNO_BENEF_TERCEIRO\n"
        "  from NORVA_VEN.CATEGORIA_PEDIDO C, NORVA_VEN.CATEGORIA_PEDIDO_CLIENTE CC\n"
        " where CC.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "   and CC.CODIGO_CLIENTE = :CODIGO_CLIENTE\n") + permitida;
    QString texto, mensagem;
    // Mode 1 asks for the customer's link and modes 2 and 3 accept either link. The rest,
    // including 0, ask for the agent's link.
    if (modo == 1) {
        texto = porCliente;
        mensagem = Txt("Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!");
    } else if (modo == 2 || modo == 3) {
        // Both selects must keep the same columns in the same order for the union. A category
        // reached through both links comes out once, since union drops equal rows.
        texto = porAgente + QStringLiteral("\nunion\n") + porCliente;
        mensagem = Txt("Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!");
    } else {
        texto = porAgente;
        mensagem = Txt("Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!");
    }
    // The query is prepared but not opened, because which of the other two parameters exist
    // depends on the text chosen above.
    auto q = Prepara(texto, {{"SEQUENCIAL_CATEGORIA_PEDIDO", CampoGravacao(t, "SEQUENCIAL_CATEGORIA_PEDIDO").Value()},
                             {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
    if (q->HasParam(QStringLiteral("CODIGO_REPRESENTANTE")))
        q->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value(CampoGravacao(t, "CODIGO_REPRESENTANTE").Value());
    if (q->HasParam(QStringLiteral("CODIGO_CLIENTE")))
        q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value(CampoGravacao(t, "CODIGO_CLIENTE").Value());
    q->Open();
    if (q->IsEmpty()) Recusa(mensagem, mtInformation);
    // Set on every save that gets this far, so the value of a previous order can't leak into the
    // step that reads it.
    retornoBeneficiamento_ = NumeroCampo(*q, QStringLiteral("RETORNO_BENEF_TERCEIRO")) == 1;
}

// Checks the customer's link to the agent once more, this time starting from the customer's entity
// code instead of the customer code.
void TF_DigitacaoPedido::ValidaClienteAgenteEntidade()
{
    TQuery& t = *MainTable;
    auto q = Consulta(QStringLiteral(
        "select E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\"\n"
        "  from NORVA_VEN.ENTIDADE E, NORVA_FIN.CLIENTE C, NORVA_FIN.CLIENTE_REPRESENTANTE CR\n"
        " where C.ID_ENTIDADE = E.ID_ENTIDADE and CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
        "   and E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE and CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
        " order by E.FANTASIA"),
        {{"CODIGO_ENTIDADE", CampoGravacao(t, "CODIGO_ENTIDADE_CLIENTE").Value()},
         {"CODIGO_REPRESENTANTE", CampoGravacao(t, "CODIGO_REPRESENTANTE").Value()}});
    if (q->IsEmpty()) Recusa(Txt("Este Cliente não pertence ao Agente informado! "), mtInformation);
    // Fields are read by position: 0 is the entity's code and 2 its "Razão Social". Reordering the
    // select's columns would put the wrong values into these members without any error.
    codigoTerceiro_ = q->Fields[0].Value();
    razaoTerceiro_ = q->Fields[2].Value();
}

// Only categories marked as a return from a third party need that party's warehouse. The step
// depends on ValidaCategoriaPermitida for the mark and on ValidaClienteAgenteEntidade for the
// party's code and name.
void TF_DigitacaoPedido::ValidaAlmoxarifadoTerceiro()
{
    if (!retornoBeneficiamento_) return;
    const Variant a = BuscaValor(QStringLiteral("NORVA_MAT.V_ALMOXARIFADO"), QStringLiteral("ID_ENTIDADE_RELACIONADA"),
                                 QStringLiteral("ID_ENTIDADE_RELACIONADA"), QString(), codigoTerceiro_);
    if (a.IsNullOrEmpty())
        Recusa(Txt("Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro ") +
                   codigoTerceiro_.ToString() + Txt(" - ") + razaoTerceiro_.ToString(),
               mtError);
}

// ---- changes, credit, discounts and export --------------------------------------------

void TF_DigitacaoPedido::ValidaCategoriaExpedicao()
{
    TQuery& t = *MainTable;
    const QString situacao = TxtGravacao(t, "SITUACAO_PED");
    // The situation is compared by its display text, accents included, so a change to the wording
    // of SITUACAO_PED would switch this check off silently.
    if (!EditandoGravacao(t) || (situacao != QStringLiteral("Expedido") && situacao != Txt("Em Expedição")) ||
        !MudouGravacao(t, "SEQUENCIAL_CATEGORIA_PEDIDO"))
        return;
    const Variant antiga = CampoGravacao(t, "SEQUENCIAL_CATEGORIA_PEDIDO").OldValue();
    const Variant nova = CampoGravacao(t, "SEQUENCIAL_CATEGORIA_PEDIDO").Value();
    // A category without the parameter counts as 0. Going from 1 to an empty one is therefore a
    // change and is refused, while going from empty to 0 is allowed.
    auto consistencia = [](const Variant& categoria) {
        const Variant v = BuscaValor(QStringLiteral("NORVA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("gera_consistencia_entrada"),
                                     QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(), categoria);
        return v.IsNullOrEmpty() ? 0 : int(v.ToDouble());
    };
    if (consistencia(antiga) == consistencia(nova)) return;
    Recusa(Txt("Não é permitido alterar a Categoria Pedido ") + Inteiro(antiga.IsNullOrEmpty() ? 0 : antiga.ToDouble()) +
               Txt(" para categoria ") + Inteiro(nova.IsNullOrEmpty() ? 0 : nova.ToDouble()) +
               Txt(", pois divergem no parâmetro Gera Consistência Entrada.") + CR +
               Txt("Informe uma categoria com o parâmetro Gera Consistência Entrada, parametrizado conforme a categoria anterior, ou caso ") +
               CR + Txt("seja necessário gere um novo pedido com a categoria desejada, e transfira as caixas expedidas pelo programa de ") +
               Txt("\"Exportação Produtos Expedidos\"."),
           mtInformation);
}

// Has the detail screen test the customer's credit limit, but only when the save could alter the
// outcome: a new order with a total other than 0, or an edit that changes the total, the customer
// or the category. Correcting, say, only the delivery date of an old order isn't held up by a
// limit exceeded since.
void TF_DigitacaoPedido::ValidaLimiteCredito()
{
    TQuery& t = *MainTable;
    const bool testa = NovoGravacao(t) ? NumGravacao(t, "VALOR_TOTAL") != 0
                                       : EditandoGravacao(t) && (MudouGravacao(t, "VALOR_TOTAL") || MudouGravacao(t, "CODIGO_CLIENTE") ||
                                                                 MudouGravacao(t, "SEQUENCIAL_CATEGORIA_PEDIDO"));
    if (!testa || !DetalheAtual().UltrapassouLimiteCredito(false, 0)) return;
    MessageBox(Txt("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"), Txt(".:: Advertência ::."),
               MB_OK | MB_ICONWARNING);
    Abort();
}

// Unlike the credit limit, the limit per order is tested on every save, whatever was changed.
void TF_DigitacaoPedido::ValidaLimitePedido()
{
    if (!DetalheAtual().UltrapassouLimitePedido(0)) return;
    MessageBox(Txt("Valor do Pedido Ultrapassou o limite por pedido do Cliente !"), Txt(".:: Advertência ::."),
               MB_OK | MB_ICONWARNING);
    Abort();
}

// Compares each discount with the maximum held by the detail screen. A maximum of 0 means no
// limit, and the maximum itself is allowed: with 5, a discount of 5 passes and 5.01 is refused,
// while with 0 a discount of 80 passes.
void TF_DigitacaoPedido::ValidaDescontosMaximos()
{
    TQuery& t = *MainTable;
    IDetalhePedido& d = DetalheAtual();
    if (d.PromocionalAte() != 0 && NumGravacao(t, "DESCONTO_PROMOCIONAL") > d.PromocionalAte())
        Recusa(Txt("O desconto promocional informado é maior que o desconto promocional máximo permitido."), mtError);
    if (d.EspecialAte() != 0 && NumGravacao(t, "DESCONTO_ESPECIAL") > d.EspecialAte())
        Recusa(Txt("O desconto especial informado é maior que o desconto especial máximo permitido."), mtError);
    if (d.FinanceiroAte() != 0 && NumGravacao(t, "DESCONTO_DUPLICATA") > d.FinanceiroAte())
        Recusa(Txt("O desconto financeiro informado é maior que o desconto financeiro máximo permitido."), mtError);
}

// The detail screen's delivery place replaces the record's on every save, so the place has to be
// changed there and not in the record.
void TF_DigitacaoPedido::DefineLocalEntrega()
{
    CampoGravacao(*MainTable, "SEQUENCIAL_LOCAL_ENTREGA").Value(DetalheAtual().LocalEntrega());
}

// If the customer has commercial sections, a section given in the order must be one of them. If
// the customer has none, the order's section is emptied, which clears what was left from a
// previous customer.
void TF_DigitacaoPedido::ValidaSecaoComercial()
{
    TQuery& t = *MainTable;
    const Variant cliente = CampoGravacao(t, "CODIGO_CLIENTE").Value();
    auto n = Consulta(QStringLiteral("select count(1) secao from norva_ven.secao_comercial_cliente where codigo_cliente = :codigo_cliente"),
                      {{"codigo_cliente", cliente}});
    if (NumeroCampo(*n, QStringLiteral("secao")) > 0 && !NuloGravacao(t, "ID_SECAO_COMERCIAL")) {
        auto s = Consulta(QStringLiteral("select 1 from norva_ven.secao_comercial_cliente\n"
                                         " where codigo_cliente = :codigo_cliente and id_secao_comercial = :id_secao_comercial"),
                          {{"codigo_cliente", cliente}, {"id_secao_comercial", CampoGravacao(t, "ID_SECAO_COMERCIAL").Value()}});
        if (s->IsEmpty()) Recusa(Txt("Seção inválida para o cliente informado !"), mtError);
        return;
    }
    CampoGravacao(t, "ID_SECAO_COMERCIAL").Clear();
}

// For categories that ask for it, refuses the order when the customer's SUFRAMA registration has
// expired.
void TF_DigitacaoPedido::ValidaSuframa()
{
    TQuery& t = *MainTable;
    // The column argument is an SQL expression; nvl makes an unset parameter read as 0, which is
    // no check.
    const Variant valida = BuscaValor(QStringLiteral("norva_ven.categoria_pedido"), QStringLiteral("nvl(valida_suframa,0)"),
                                      QStringLiteral("sequencial_categoria_pedido"), QString(),
                                      CampoGravacao(t, "SEQUENCIAL_CATEGORIA_PEDIDO").Value());
    if (valida.IsNullOrEmpty() || valida.ToDouble() != 1) return;
    auto c = Consulta(QStringLiteral("SELECT c.suframa, trunc(c.data_validade_suframa)data_validade_suframa\n"
                                     "  FROM norva_fin.cliente c WHERE c.codigo_cliente = :codigo_cliente"),
                      {{"codigo_cliente", CampoGravacao(t, "CODIGO_CLIENTE").Value()}});
    // A customer without a SUFRAMA registration has nothing that could expire, and passes.
    if (c->IsEmpty() || TextoCampo(*c, QStringLiteral("suframa")).isEmpty()) return;
    TField& validade = c->FieldByName(QStringLiteral("data_validade_suframa"));
    // An empty validity date counts as the earliest date.
    const double dValidade = validade.IsNull() ? -1e9 : validade.AsDateTime().value;
    // The last valid day still counts: with a validity ending on the 10th, an order passes on the
    // 10th and is refused on the 11th. The server's date is used, so a wrong clock on the
    // workstation doesn't matter.
    if (DataServidor().DatePart().value <= dValidade) return;
    // The screen is told before the refusal, because nothing after Recusa would run.
    DetalheAtual().DefineCategoriaOK(false);
    Recusa(Txt("A data de validade SUFRAMA deste cliente venceu dia ") +
               (validade.IsNull() ? QString() : DateToStr(validade.AsDateTime())) + Txt("!") + QStringLiteral("\r\n") +
               Txt("Atualize o cadastro do Cliente ou escolha outra Categoria de Pedido que não valide clientes suframa."),
           mtError);
}

void TF_DigitacaoPedido::ValidaPedidoAgrupado()
{
    TQuery& t = *MainTable;
    // Only edits of platform orders are checked, and not while the detail screen is changing an
    // item, so item changes pass through here untouched.
    if (!EditandoGravacao(t) || DetalheAtual().ModificaItem() || NumGravacao(t, "PEDIDO_PLATAFORMA") != 1) return;
    const Variant usa = LeConfiguracao(QStringLiteral("utiliza_pedido_plataforma"));
    if (usa.IsNullOrEmpty() || usa.ToDouble() != 1) return;
    // The outer join keeps groupings that have no invoice yet. Their situation becomes 'X' through
    // nvl, which differs from 'C', so they add 1 to TEM_NOTA just like an invoice that isn't
    // cancelled.
    auto q = Consulta(QStringLiteral(
        "select count(1) TEM_DISTRIBUICAO,\n"
        "       sum(case when NVL(NS.SITUACAO, 'X') <> 'C' then 1 else 0 end) TEM_NOTA\n"
        "  from NORVA_VEN.DISTRIBUICAO_PEDIDO D, NORVA_VEN.ITEM_DISTRIBUICAO_PEDIDO ID, NORVA_MAT.NOTA_SAIDA NS\n"
        " where ID.ID_DISTRIBUICAO_PEDIDO = D.ID_DISTRIBUICAO_PEDIDO\n"
        "   and ID.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
        "   and NS.SEQUENCIAL_PEDIDO(+) = D.SEQUENCIAL_PEDIDO"),
        {{"SEQUENCIAL_PEDIDO", Variant(NumGravacao(t, "SEQUENCIAL_PEDIDO"))}});
    // A grouping row whose invoice is not cancelled, or that has none yet, stops the change.
    if (NumeroCampo(*q, QStringLiteral("TEM_DISTRIBUICAO")) != 0 && NumeroCampo(*q, QStringLiteral("TEM_NOTA")) == 1)
        Recusa(Txt("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"), mtError);
}

// When an edit changes the situation, refuses it if the order is stored as "F" and its electronic
// invoice has any situation but "D". Because of the inner joins, an order without such an invoice
// gives no row and passes.
void TF_DigitacaoPedido::ValidaPedidoFaturado()
{
    TQuery& t = *MainTable;
    if (!EditandoGravacao(t) || !MudouGravacao(t, "SITUACAO")) return;
    // The situation is read from the table and not from the record, which already holds the new
    // value.
    auto q = Consulta(QStringLiteral(
        "select P.SITUACAO SIT_PEDIDO, NF.SITUACAO SIT_NFE\n"
        "  from NORVA_VEN.PEDIDO P, NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF\n"
        " where P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
        "   and NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
        "   and NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
        {{"SEQUENCIAL_PEDIDO", Variant(NumGravacao(t, "SEQUENCIAL_PEDIDO"))}});
    if (!q->IsEmpty() && TextoCampo(*q, QStringLiteral("SIT_PEDIDO")) == QStringLiteral("F") &&
        TextoCampo(*q, QStringLiteral("SIT_NFE")) != QStringLiteral("D"))
        Recusa(Txt("Alteração não permitida! O Pedido já foi faturado e a Nota Fiscal transmitida!"), mtError);
}

void TF_DigitacaoPedido::ValidaPortoExportacao()
{
    TQuery& t = *MainTable;
    IDetalhePedido& d = DetalheAtual();
    // Without the export tab or without items the port isn't looked at.
    if (!d.AbaExportacaoVisivel() || d.ItensPedido() == 0) return;
    const Variant indireta = BuscaValor(QStringLiteral("NORVA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("nvl(venda_exportacao_indireta,0)"),
                                        QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(),
                                        CampoGravacao(t, "SEQUENCIAL_CATEGORIA_PEDIDO").Value());
    if (indireta.IsNullOrEmpty() || indireta.ToDouble() <= 0 || NuloGravacao(t, "SEQUENCIAL_PORTO")) return;
    auto q = Consulta(QStringLiteral("SELECT 1 FROM NORVA_VEN.PORTO WHERE SEQUENCIAL_PORTO = :SEQ"),
                      {{"SEQ", CampoGravacao(t, "SEQUENCIAL_PORTO").Value()}});
    if (!q->IsEmpty()) return;
    MessageDlg(Txt("ATENÇÃO: O campo Porto de Origem na aba Exportação precisa ser preenchido com um valor válido! Por favor verifique."),
               mtWarning, mbOK);
    // The page is brought up first, since a field on a hidden page can't take the focus.
    d.MostraPagina(5);
    d.Foco(QStringLiteral("DBEdit14"));
    Abort();
}

// ---- SEFAZ status, agreement discount and final checks -----------------------------------

void TF_DigitacaoPedido::AtualizaSefazCliente()
{
    TQuery& t = *MainTable;
    // SEFAZ is asked for a new order, or when an edit changes the customer or the category. Other
    // edits keep the stored status and avoid another lookup, which would add one more occurrence
    // row.
    if (!NovoGravacao(t) && !(EditandoGravacao(t) && (MudouGravacao(t, "CODIGO_CLIENTE") || MudouGravacao(t, "SEQUENCIAL_CATEGORIA_PEDIDO"))))
        return;
    if (!DetalheAtual().ativaConsultaSEFAZ(NumGravacao(t, "SEQUENCIAL_CATEGORIA_PEDIDO"))) return;
    // ValidaClienteBloqueado has already run in this save, so a block added by this lookup doesn't
    // meet that check until a later save.
    const QString s = consultaSituacaoSEFAZCliente(NumGravacao(t, "CODIGO_CLIENTE"), CodigoEmpresa);
    CampoGravacao(t, "SITUACAO_SINTEGRA").AsString(s);
    // The lookup returns "H", "B" or "N". The text for "F" is there for a status that this call
    // doesn't produce, and "N" falls to the last text.
    const QString texto = s == QStringLiteral("F")   ? Txt("HABILITADO PELO USUÁRIO")
                          : s == QStringLiteral("H") ? Txt("HABILITADO")
                          : s == QStringLiteral("B") ? Txt("NÃO HABILITADO - VENDA BLOQUEADA!")
                                                     : Txt("Não foi possível consultar...");
    // The second argument is true only for "N", when the lookup gave no usable reply.
    DetalheAtual().MostraSituacaoSefaz(texto, s == QStringLiteral("N"));
}

// Follows the same pattern as the customer's status, with the remittance customer in place of the
// customer. Whether the category wants a lookup at all is decided inside the called method, which
// also clears the field when it doesn't.
void TF_DigitacaoPedido::AtualizaSefazRemessa()
{
    TQuery& t = *MainTable;
    if (NovoGravacao(t) || (EditandoGravacao(t) && (MudouGravacao(t, "CODIGO_CLIENTE_REMESSA") || MudouGravacao(t, "SEQUENCIAL_CATEGORIA_PEDIDO"))))
        ConsultaClienteNotaRemessaSituacaoSEFAZ();
}

// Has to stay before ValidaEquipeRefaturamento, which reads ORIGEM.
void TF_DigitacaoPedido::DefineOrigem()
{
    ajustaOrigemRefaturamento(*MainTable);
}

// With the team filter ("E"), an order whose ORIGEM is "R" must carry a team code.
void TF_DigitacaoPedido::ValidaEquipeRefaturamento()
{
    TQuery& t = *MainTable;
    if (vFiltro_digitacao_pedido == QStringLiteral("E") && TxtGravacao(t, "ORIGEM") == QStringLiteral("R") &&
        NuloGravacao(t, "CODIGO_EQUIPE_VENDA"))
        Recusa(Txt("Atenção! Informe a Equipe de Venda!"), mtWarning);
}

// Copies the discount terms of the matching commercial agreement into the order. A new order is
// always looked up; a saved one only when a field that selects the agreement has changed, so its
// terms otherwise stay as they were first recorded.
void TF_DigitacaoPedido::DefineAcordoComercial()
{
    TQuery& t = *MainTable;
    if (!NovoGravacao(t)) {
        bool mudou = false;
        // These six fields are exactly the query's parameters below. A parameter added there must
        // be added here too, or edits of that field would keep the old terms.
        for (const char* c : {"CODIGO_EMPRESA", "CODIGO_CLIENTE", "CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA",
                              "SEQUENCIAL_CONDICAO_PAGAMENTO", "ID_SECAO_COMERCIAL"})
            mudou = mudou || MudouGravacao(t, c);
        if (!mudou) return;
    }
    TQuery& a = *Q_AcordoComercial;
    a.Close();
    a.ParamByName(QStringLiteral("codigo_empresa")).Value(CampoGravacao(t, "CODIGO_EMPRESA").Value());
    a.ParamByName(QStringLiteral("codigo_cliente")).Value(CampoGravacao(t, "CODIGO_CLIENTE").Value());
    a.ParamByName(QStringLiteral("codigo_representante")).Value(CampoGravacao(t, "CODIGO_REPRESENTANTE").Value());
    a.ParamByName(QStringLiteral("seq_especie_cobranca")).Value(CampoGravacao(t, "ID_ESPECIE_COBRANCA").Value());
    a.ParamByName(QStringLiteral("seq_condicao_pagamento")).Value(CampoGravacao(t, "SEQUENCIAL_CONDICAO_PAGAMENTO").Value());
    // The section is passed as a number, while the other five go in as raw values and keep their
    // nulls.
    a.ParamByName(QStringLiteral("id_secao_comercial")).AsFloat(NumGravacao(t, "ID_SECAO_COMERCIAL"));
    a.Open();
    // Without an agreement both fields are emptied, or the terms of the former customer or payment
    // condition would remain on the order.
    if (a.IsEmpty()) {
        CampoGravacao(t, "CONDICAO_DESCONTO_VALOR").Clear();
        CampoGravacao(t, "CONDICAO_DESCONTO_ACRESCER").Clear();
        return;
    }
    // If several agreements match, the first one in the query's order supplies both values.
    a.First();
    CampoGravacao(t, "CONDICAO_DESCONTO_VALOR").Value(a.FieldByName(QStringLiteral("condicao_desconto_valor")).Value());
    CampoGravacao(t, "CONDICAO_DESCONTO_ACRESCER").Value(a.FieldByName(QStringLiteral("condicao_desconto_acrescer")).Value());
}

// The detail screen decides whether the return invoice is required: only while its field is
// visible does an empty one stop the save.
void TF_DigitacaoPedido::ValidaNotaDevolucao()
{
    if (!NuloGravacao(*MainTable, "NOTA_DEVOLUCAO") || !DetalheAtual().NotaDevolucaoVisivel()) return;
    MessageDlg(Txt("Atenção! Categoria utilizada exige que a nota de devolução seja informada! Por Favor verifique!"), mtError, mbOK);
    DetalheAtual().Foco(QStringLiteral("DBNotaDevolucao"));
    Abort();
}

// Takes the sales sector from the order's region. It runs after DefineRegiaoVenda, so a region
// filled in from the customer counts as well.
void TF_DigitacaoPedido::DefineSetorVenda()
{
    TQuery& t = *MainTable;
    if (NumGravacao(t, "SEQUENCIAL_REGIAO_VENDA") == 0) return;
    // FindField gives a null pointer when the query lacks the column, and the step is then skipped
    // instead of failing.
    if (TField* f = t.FindField(QStringLiteral("SEQUENCIAL_SETOR_VENDA")))
        f->Value(BuscaValor(QStringLiteral("NORVA_FIN.REGIAO_VENDA"), QStringLiteral("SEQUENCIAL_SETOR_VENDA"),
                            QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QString(), CampoGravacao(t, "SEQUENCIAL_REGIAO_VENDA").Value()));
}

// Deletes the network distribution of the order's items when the order stops being one. Only a
// change from 1 to 0 does it: a new order counts as 0 before, and an old empty value does too, so
// neither deletes anything.
void TF_DigitacaoPedido::RemoveDistribuicaoRede()
{
    TQuery& t = *MainTable;
    const Variant antigo = NovoGravacao(t) ? Variant(0) : CampoGravacao(t, "DISTRIBUICAO_REDE").OldValue();
    const double antes = antigo.IsNullOrEmpty() ? 0 : antigo.ToDouble();
    if (NumGravacao(t, "DISTRIBUICAO_REDE") != 0 || antes != 1) return;
    // The distribution rows hang on the items, not on the order, hence the subselect. The delete
    // happens before the last checks, so it relies on the save's rollback if one of them refuses.
    Executa(QStringLiteral("DELETE FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE\n"
                           " WHERE SEQUENCIAL_ITEM_PEDIDO IN (select I.SEQUENCIAL_ITEM_PEDIDO from NORVA_VEN.ITEM_PEDIDO I\n"
                           "                                   where I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)"),
            {{"SEQUENCIAL_PEDIDO", Variant(NumGravacao(t, "SEQUENCIAL_PEDIDO"))}});
}

// A delivery date is demanded only from companies whose export layout is 3 or 5; the others may
// save without one.
void TF_DigitacaoPedido::ValidaDataEntregaObrigatoria()
{
    const double layout = NumeroCampo(*Q_Parametros, QStringLiteral("LAYOUT_EXPORTACAO_DADOS"));
    if ((layout != 3 && layout != 5) || !NuloGravacao(*MainTable, "DATA_ENTREGA")) return;
    MessageDlg(Txt("É necessário informar a data de entrega!"), mtInformation, mbOK);
    DetalheAtual().MarcaDataEntrega();
    DetalheAtual().Foco(QStringLiteral("AdrockDBDateTimeEdit1"));
    Abort();
}

namespace {
// The entity is read as text and taken as a number: a customer or agent without a row
// gives an empty text, which stops the save with the run-time's conversion error.
void ValidaEntidadeAtivaGravacao(const QString& tabela, const QString& chave, double codigo, const QString& mensagem)
{
    // The entity's id is searched by the key and table the caller names, so customers and agents
    // share the same check.
    const Variant entidade = BuscaValor(tabela, QStringLiteral("id_entidade"), chave, QString(), Variant(codigo));
    const double id = StrToFloat(entidade.IsNull() ? QString() : entidade.ToString());
    // A result of 0 means inactive and refuses the save; any other value passes.
    if (EntidadeAtiva(id) == 0) Recusa(mensagem, mtError);
}
} // namespace

// Refuses an order for a customer whose entity is inactive. The code 0 is let through here, as
// there is no customer to look up and the text conversion would fail.
void TF_DigitacaoPedido::ValidaClienteAtivo()
{
    const double cliente = NumGravacao(*MainTable, "CODIGO_CLIENTE");
    if (cliente == 0) return;
    ValidaEntidadeAtivaGravacao(QStringLiteral("norva_fin.cliente"), QStringLiteral("codigo_cliente"), cliente,
                                Txt("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

// The same rule for the agent, found through the representative's table; an order with agent code
// 0 isn't checked.
void TF_DigitacaoPedido::ValidaAgenteAtivo()
{
    const double agente = NumGravacao(*MainTable, "CODIGO_REPRESENTANTE");
    if (agente == 0) return;
    ValidaEntidadeAtivaGravacao(QStringLiteral("norva_fin.representante"), QStringLiteral("codigo_representante"), agente,
                                Txt("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

// Freight may be charged to the customer only under modes 0 and 3. Mode 1 with COBRAR_FRETE_VENDA
// at 1 is refused, while mode 1 without the charge passes.
void TF_DigitacaoPedido::ValidaCobrancaFrete()
{
    TQuery& t = *MainTable;
    const double modalidade = NumGravacao(t, "CODIGO_MODALIDADE_FRETE");
    if (modalidade != 0 && modalidade != 3 && NumGravacao(t, "COBRAR_FRETE_VENDA") == 1)
        Recusa(Txt("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! "), mtError);
}
