/*
 * Runs the editor of one price release directly on the current row of the list's MainTable, so
 * list and editor share one dataset and its state. Leaving a code edit turns the typed code into
 * the key and description kept beside it, then refreshes what hangs on it: suggested table and
 * condition, table price, commercial agreement. The look-up buttons and the pre-fill from an order
 * item write a code into the row and call the same exit handlers. The order of those calls
 * matters, because the later ones read keys stored by the earlier: agent and client, then table,
 * then product and condition.
 */
#include "orders/U_LiberacaoPrecoDetalhe.h"
#include "orders/RegrasLiberacaoPreco.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "orders/U_LiberacaoPreco.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_SQL.h"

TFormSlot<TF_LiberacaoPrecoDetalhe> F_LiberacaoPrecoDetalhe;

namespace {
inline QString LiberacaoDetalheCampo(const char* c) { return QString::fromLatin1(c); }
// Virtual key code of F3, the keyboard's way to the look-up button beside an edit.
constexpr Word kLiberacaoDetalheF3 = 114;
} // namespace

// The base class gets the list's own data source, so the editor's controls show and change the
// list's current row. Lista is a plain pointer used by nearly every step here, which is why the
// editor must not outlive the list.
TF_LiberacaoPrecoDetalhe::TF_LiberacaoPrecoDetalhe(TF_LiberacaoPreco* lista)
    : TCF_LiberacaoPrecoDetalhe(lista, lista->DS_MainTable.get()), Lista(lista)
{
    DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
    DBEdit6->OnExit = [this](TObject* s) { DBEdit6Exit(s); };
    DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
    DBDateEdit1->OnExit = [this](TObject* s) { DBDateEdit1Exit(s); };
    DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
    DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
    B_Representante->OnClick = [this](TObject* s) { B_RepresentanteClick(s); };
    B_Cliente->OnClick = [this](TObject* s) { B_ClienteClick(s); };
    B_Tabela->OnClick = [this](TObject* s) { B_TabelaClick(s); };
    B_Condicao->OnClick = [this](TObject* s) { B_CondicaoClick(s); };
    B_Produto->OnClick = [this](TObject* s) { B_ProdutoClick(s); };
    // Pairs each code edit with the look-up button that F3 presses for it. An edit added with a
    // look-up needs its pair here and its button in TravaChaves.
    const std::pair<TDBEdit*, TSpeedButton*> teclas[] = {
        {DBEdit3, B_Representante}, {DBEdit1, B_Cliente}, {DBEdit5, B_Tabela}, {DBEdit6, B_Condicao}, {DBEdit2, B_Produto}};
    // The button pointer is copied into the handler because the array and the loop's names are
    // gone once the constructor ends, while the handler stays for the life of the edit.
    for (const auto& [edit, botao] : teclas)
        edit->OnKeyDown = [this, b = botao](TObject*, Word& Key, TShiftState) { EditKeyDown(b, Key); };
    DBCheckBox2->OnClick = [this](TObject* s) { DBCheckBox2Click(s); };
    DBCheckBox3->OnClick = [this](TObject* s) { DBCheckBox3Click(s); };
    // Called last, when Lista and the handlers are already set, so whatever runs at creation finds
    // them in place.
    DoCreate();
}

// Called here rather than left to the base destructor: by then the object no longer counts as this
// class, and a virtual call would not reach its overrides.
TF_LiberacaoPrecoDetalhe::~TF_LiberacaoPrecoDetalhe() { BeforeDestruction(); }

// The live row, not a copy: a write through it is at once a change to the list's dataset.
TQuery& TF_LiberacaoPrecoDetalhe::Linha() const { return *Lista->MainTable; }
bool TF_LiberacaoPrecoDetalhe::Inserindo() const { return Linha().State() == dsInsert; }
bool TF_LiberacaoPrecoDetalhe::EmEdicao() const { return Linha().State() == dsEdit || Linha().State() == dsInsert; }
// For the paths that may find the row merely browsed. A row already in edit or insert is left as
// it is, so a new release stays an insert and Inserindo keeps answering true.
void TF_LiberacaoPrecoDetalhe::PoeEmEdicao()
{
    if (!EmEdicao()) Linha().Edit();
}

// ---------------------------------------------------------------- showing and closing

void TF_LiberacaoPrecoDetalhe::FormShow(TObject* Sender)
{
    TCF_LiberacaoPrecoDetalhe::FormShow(Sender);
    // The editor is kept between showings, so the locks of the last one are still there and are
    // set again both ways. A row in dsEdit gets its keys locked, a new one gets them open. It must
    // come before the pre-fill, which looks at DBEdit6's read-only state.
    TravaChaves(Linha().State() == dsEdit);
    DBCheckBox2Click(DBCheckBox2);   // no effect until the dialog is active
    // From here on a click on either box acts on the row. The two calls that follow bring the
    // edits in line with the boxes as the row has them.
    Ativo = true;
    AplicaCaixaEdicao(DBCheckBox2, DBEdit7, LiberacaoDetalheCampo("COMISSAO"));
    AplicaCaixaEdicao(DBCheckBox3, DBEdit8, LiberacaoDetalheCampo("PRECO_CUSTO_LIBERADO"));
    // Settles Panel2 from the row itself before the pre-fill; a table number resolved later by
    // DBEdit5Exit can change it again.
    HabilitaQuantidadePrevista(NumeroCampo(Linha(), LiberacaoDetalheCampo("VARIACAO_UNIDADE_VENDIDA")) == 1);
    if (!vLiberacaoTelaPedido.empty()) CarregaDadosTelaPedido();
    // A release made for an order item is not changed from a list on screen.
    const bool livre = !Lista->Showing() || Linha().FieldByName(LiberacaoDetalheCampo("SEQUENCIAL_ITEM_PEDIDO")).IsNull() ||
                       NumeroCampo(Linha(), LiberacaoDetalheCampo("SEQUENCIAL_ITEM_PEDIDO")) == 0;
    // With the list hidden, as the order detail keeps it, the panels stay open even for a row tied
    // to an item. With the list on screen, a row whose SEQUENCIAL_ITEM_PEDIDO is 15 gets all three
    // disabled, and one with 0 or null gets them enabled.
    for (TPanel* p : {Panel1, Panel2, Panel3}) p->Enabled(livre);
    pedido::Foca(DBEdit3);
    // Comes after the pre-fill, which may have changed the client, agent and condition that the
    // agreement is searched by.
    CarregaAcordoComercial();
}

void TF_LiberacaoPrecoDetalhe::FormClose(TObject* Sender, TCloseAction& Action)
{
    TCF_LiberacaoPrecoDetalhe::FormClose(Sender, Action);
    // While this is down, a click event from either box no longer recolours an edit or zeroes a
    // value in the row; the next FormShow raises it again.
    Ativo = false;
}

void TF_LiberacaoPrecoDetalhe::TravaChaves(bool travadas)
{
    // DBEdit4 is left out, so the released price of a saved release can still be changed while the
    // keys that identify it cannot.
    for (TDBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9}) e->ReadOnly(travadas);
    DBDateEdit1->ReadOnly(travadas);
    for (TSpeedButton* b : {B_Representante, B_Cliente, B_Tabela, B_Condicao, B_Produto}) b->Enabled(!travadas);
}

// A ticked box opens its edit; a cleared one closes it and zeroes its value on a row being keyed.
void TF_LiberacaoPrecoDetalhe::AplicaCaixaEdicao(TDBCheckBox* caixa, TDBEdit* edit, const QString& campo)
{
    if (caixa->Checked()) {
        edit->Enabled(true);
        edit->Color(clWindow);
        pedido::Foca(edit);
        return;
    }
    edit->Enabled(false);
    edit->Color(clBtnFace);
    // On a row that is only browsed the edit just changes its look and the stored value stays.
    if (EmEdicao()) Linha().FieldByName(campo).AsFloat(0);
}

void TF_LiberacaoPrecoDetalhe::DBCheckBox2Click(TObject*)
{
    if (Ativo) AplicaCaixaEdicao(DBCheckBox2, DBEdit7, LiberacaoDetalheCampo("COMISSAO"));
}

void TF_LiberacaoPrecoDetalhe::DBCheckBox3Click(TObject*)
{
    if (Ativo) AplicaCaixaEdicao(DBCheckBox3, DBEdit8, LiberacaoDetalheCampo("PRECO_CUSTO_LIBERADO"));
}

// ---------------------------------------------------------------- the order item's pre-fill

void TF_LiberacaoPrecoDetalhe::CarregaDadosTelaPedido()
{
    // Needs at least one element, which FormShow tests before calling. It is a copy, so the exits
    // run below cannot alter the values still to be written.
    const TLiberacaoTelaPedido r = vLiberacaoTelaPedido.front();
    TQuery& q = Linha();
    // After this the state is either dsEdit or dsInsert, and the test below rests on that: a
    // browsed row counts as an existing release.
    PoeEmEdicao();
    auto numero = [&q](const char* c, double v) { q.FieldByName(LiberacaoDetalheCampo(c)).AsFloat(v); };
    // An existing release takes only the new price from the order; its keys and the other values
    // stay as they were saved. A new one takes the whole record.
    if (q.State() == dsEdit) {
        numero("PRECO_LIBERADO", r.PRECO_LIBERADO);
    } else {
        numero("CODIGO_EMPRESA", r.CODIGO_EMPRESA);
        numero("CODIGO_ENTIDADE_REPRESENTANTE", r.CODIGO_REPRESENTANTE);
        // Each code is written and its exit run at once, because the exit stores the key the next
        // steps search by. The agent goes before the client, whose exit then finds both codes and
        // can suggest a table and a condition.
        DBEdit3Exit(DBEdit3);
        numero("CODIGO_ENTIDADE_CLIENTE", r.CODIGO_CLIENTE);
        DBEdit1Exit(DBEdit1);
        // Written after the client's exit on purpose of order: that exit may have put a suggested
        // table on the row, and the order's own table has to replace it.
        q.FieldByName(LiberacaoDetalheCampo("NUMERO_TABELA")).AsString(r.NUMERO_TABELA);
        DBEdit5Exit(DBEdit5);
        q.FieldByName(LiberacaoDetalheCampo("CODIGO_PRODUTO")).AsString(FloatToStr(r.CODIGO_PRODUTO));
        // Needs the table key from the exit above, since it reads the table price of the product.
        // The order's prices are written after it and so replace what it found.
        DBEdit2Exit(DBEdit2);
        numero("PRECO_ANTERIOR", r.PRECO_ANTERIOR);
        numero("PRECO_LIBERADO", r.PRECO_LIBERADO);
        q.FieldByName(LiberacaoDetalheCampo("DATA")).AsDateTime(r.DATA);
        numero("COMISSAO", r.COMISSAO);
        numero("ALTERA_COMISSAO", r.ALTERA_COMISSAO);
        numero("PRECO_CUSTO_ANTERIOR", r.PRECO_CUSTO_ANTERIOR);
        numero("PRECO_CUSTO_LIBERADO", r.PRECO_CUSTO_LIBERADO);
        numero("ALTERA_PRECO_CUSTO", r.ALTERA_PRECO_CUSTO);
        numero("VENDA_LIBERADA", r.VENDA_LIBERADA);
        numero("LIBERADO_PRECO_FORA_ALCADA", r.LIBERADO_PRECO_FORA_ALCADA);
        numero("SEQUENCIAL_ITEM_PEDIDO", r.SEQUENCIAL_ITEM_PEDIDO);
        // DBEdit5Exit makes this edit read-only for a table of type UN and clears the condition.
        // The order's condition is then left out, so the row does not get back what the table
        // rules out.
        if (!DBEdit6->ReadOnly()) {
            numero("SEQUENCIAL_CONDICAO_PAGAMENTO", r.SEQUENCIAL_CONDICAO_PAGAMENTO);
            q.FieldByName(LiberacaoDetalheCampo("CODIGO_CONDICAO_PAGAMENTO")).AsString(r.CODIGO_CONDICAO_PAGAMENTO);
            DBEdit6Exit(DBEdit6);
        }
        // The condition is settled by now, so the price is read once more with it. A price found
        // replaces PRECO_ANTERIOR, PRECO_CUSTO_ANTERIOR and VENDA_LIBERADA; if none is found, the
        // order's values stay.
        DBDateEdit1Exit(DBDateEdit1);
        // The panel is visible only when the table varies with the quantity sold. The quantity
        // must be on the row before DBEdit9Exit, which searches the price with it.
        if (Panel2->Visible()) numero("PESO_MINIMO_LIBERACAO", r.PESO_MINIMO_LIBERACAO);
        DBEdit9Exit(DBEdit9);
        DBEdit4Exit(DBEdit4);
        B_Novo->Enabled(false);
        Novo1->Enabled(false);
    }
    // Only the price, "Forçar Venda Liberada", the network flag, commission and cost stay open.
    for (TDBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9, DBEdit4}) {
        e->Enabled(false);
        e->Color(clBtnFace);
    }
    DBDateEdit1->Enabled(false);
    DBDateEdit1->Color(clBtnFace);
    DBCheckBox1->Enabled(false);
    lblPrecoLiberado->Enabled(true);
    // The loop above closed this edit with the others, so it is opened again here; moved before
    // the loop, this would leave the released price closed.
    DBEdit4->Enabled(true);
    DBEdit4->Color(clWindow);
    DBCheckBox1->Enabled(true);
    for (TSpeedButton* b : {B_Representante, B_Cliente, B_Tabela, B_Condicao, B_Produto}) b->Enabled(false);
}

// ---------------------------------------------------------------- agent and client

bool TF_LiberacaoPrecoDetalhe::LeEntidade(double codigoEntidade, const QString& tabelaPapel, const QString& colunaPapel, double& chavePapel,
                                          QString& fantasia, double& idEntidade)
{
    // Goes from the typed entity code to ID_ENTIDADE, then to the key of the role, agent or
    // client, held in its own table. The queries on tables, conditions and agreements use that
    // role key and not the typed code.
    ReabreConsulta(*Q_Entidade, {{"CODIGO_ENTIDADE", Variant(codigoEntidade)}});
    idEntidade = NumeroCampo(*Q_Entidade, LiberacaoDetalheCampo("ID_ENTIDADE"));
    const Variant papel = BuscaValor(tabelaPapel, colunaPapel, LiberacaoDetalheCampo("ID_ENTIDADE"), QString(), Variant(idEntidade));
    // Fails both for an unknown code and for an entity without the role: a registered client that
    // is not an agent is refused in the agent edit. The caller's key and name are then left
    // untouched, while idEntidade has already been written.
    if (Q_Entidade->IsEmpty() || papel.IsNullOrEmpty()) return false;
    chavePapel = papel.ToDouble();
    fantasia = BuscaValor(LiberacaoDetalheCampo("NORVA_VEN.ENTIDADE"), LiberacaoDetalheCampo("FANTASIA"), LiberacaoDetalheCampo("ID_ENTIDADE"),
                          QString(), Variant(idEntidade))
                   .ToString();
    return true;
}

// Common exit of the agent and client edits. An empty code clears key and name on an open row; a
// changed one is resolved again. With sempreQueAlterado false a code of 0 is passed over without a
// look-up, and with it true 0 is looked up like any other code.
void TF_LiberacaoPrecoDetalhe::ExitEntidade(TDBEdit* edit, const QString& campoEntidade, const QString& tabelaPapel,
                                            const QString& colunaPapel, const QString& campoChave, const QString& campoNome,
                                            const QString& naoCadastrado, const QString& inativo, bool sempreQueAlterado)
{
    TQuery& q = Linha();
    const QString codigo = TextoCampo(q, campoEntidade).trimmed();
    if (codigo.isEmpty()) {
        if (EmEdicao()) {
            q.FieldByName(campoChave).Clear();
            q.FieldByName(campoNome).Clear();
        }
    } else if ((sempreQueAlterado || NumeroCampo(q, campoEntidade) != 0) && RegistroAlterado(&q)) {
        double chave = 0, id = 0;
        QString fantasia;
        if (!LeEntidade(NumeroCampo(q, campoEntidade), tabelaPapel, colunaPapel, chave, fantasia, id)) {
            Recusa(naoCadastrado, mtWarning, edit);
        }
        // Key and name are stored before the activity test, so the row already holds them when an
        // inactive entity is refused. The list tests agent and client again before the release is
        // written.
        q.FieldByName(campoChave).AsFloat(chave);
        q.FieldByName(campoNome).AsString(fantasia);
        if (EntidadeAtiva(id) != 1) Recusa(inativo, mtError);
    }
    // Reached with an empty or unchanged code too. The suggestion gives up by itself while either
    // code is missing, but the agreement is searched again so that the box follows the row.
    SugereTabelaCondicao();
    CarregaAcordoComercial();
}

void TF_LiberacaoPrecoDetalhe::DBEdit3Exit(TObject*)
{
    // The edit holds the entity's code, while CODIGO_REPRESENTANTE receives the key of the agent's
    // role.
    ExitEntidade(DBEdit3, LiberacaoDetalheCampo("CODIGO_ENTIDADE_REPRESENTANTE"), LiberacaoDetalheCampo("NORVA_FIN.REPRESENTANTE"),
                 LiberacaoDetalheCampo("CODIGO_REPRESENTANTE"), LiberacaoDetalheCampo("CODIGO_REPRESENTANTE"),
                 LiberacaoDetalheCampo("REPRESENTANTE"), QString::fromUtf8("Representante não cadastrado!"),
                 QString::fromUtf8("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), false);
}

void TF_LiberacaoPrecoDetalhe::DBEdit1Exit(TObject*)
{
    ExitEntidade(DBEdit1, LiberacaoDetalheCampo("CODIGO_ENTIDADE_CLIENTE"), LiberacaoDetalheCampo("NORVA_FIN.CLIENTE"),
                 LiberacaoDetalheCampo("CODIGO_CLIENTE"), LiberacaoDetalheCampo("CODIGO_CLIENTE"), LiberacaoDetalheCampo("CLIENTE"),
                 QString::fromUtf8("Cliente não cadastrado!"),
                 QString::fromUtf8("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), true);
}

// ---------------------------------------------------------------- table and condition

void TF_LiberacaoPrecoDetalhe::SugereTabelaCondicao()
{
    TQuery& q = Linha();
    if (TextoCampo(q, LiberacaoDetalheCampo("CODIGO_ENTIDADE_REPRESENTANTE")).isEmpty() ||
        TextoCampo(q, LiberacaoDetalheCampo("CODIGO_ENTIDADE_CLIENTE")).isEmpty())
        return;
    // The table comes first because the valid conditions are searched by client and table key.
    SugereTabelaPreco();
    SugereCondicaoPagamento();
}

// Looks first among the client's own tables and falls back on the agent's. A suggestion replaces
// the table already on the row; with nothing to suggest, the row is left alone.
void TF_LiberacaoPrecoDetalhe::SugereTabelaPreco()
{
    TQuery& q = Linha();
    const bool porEmpresa = Lista->TabelaDescentralizada();
    // This fragment and the CODIGO_EMPRESA parameter go together in both queries below: the
    // parameter exists only when the fragment is in the text, hence the same test around each
    // binding.
    const QString empresa = porEmpresa ? QStringLiteral("   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n") : QString();
    auto tabelas = Prepara(QStringLiteral("SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO\n"
                                          "  FROM NORVA_FIN.CLIENTE_TABELA_PRECO C, NORVA_VEN.TABELA_PRECO T\n"
                                          " WHERE T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO\n"
                                          "   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                                          "   AND NVL(T.CANCELADO, 0) <> 1\n") +
                               empresa + QStringLiteral(" ORDER BY NVL(C.PADRAO,0) DESC"),
                           {{"CODIGO_CLIENTE", Variant(NumeroCampo(q, LiberacaoDetalheCampo("CODIGO_CLIENTE")))}});
    if (porEmpresa) tabelas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroCampo(q, LiberacaoDetalheCampo("CODIGO_EMPRESA")));
    tabelas->Open();
    // Writes key, number and description together, so the three cannot come to describe different
    // tables.
    auto aplica = [this, &q](TQuery& t) {
        PoeEmEdicao();
        q.FieldByName(LiberacaoDetalheCampo("SEQUENCIAL_TABELA_PRECO")).AsFloat(NumeroCampo(t, LiberacaoDetalheCampo("SEQUENCIAL_TABELA_PRECO")));
        q.FieldByName(LiberacaoDetalheCampo("NUMERO_TABELA")).AsString(TextoCampo(t, LiberacaoDetalheCampo("NUMERO_TABELA")));
        q.FieldByName(LiberacaoDetalheCampo("TABELA_PRECO")).AsString(TextoCampo(t, LiberacaoDetalheCampo("DESCRICAO")));
    };
    // Takes the first row, which the sort makes the one marked PADRAO. A client with table 10
    // unmarked and table 20 marked gets 20; with no mark at all, whichever row comes first.
    if (!tabelas->IsEmpty()) aplica(*tabelas);
    // Stops when the row has a table number, whether just suggested or there before, and when
    // there is no agent to search by.
    if (!TextoCampo(q, LiberacaoDetalheCampo("NUMERO_TABELA")).isEmpty() || NumeroCampo(q, LiberacaoDetalheCampo("CODIGO_REPRESENTANTE")) == 0)
        return;
    // Without a table of the client's own, the agent's only table.
    auto doAgente = Prepara(QStringLiteral("SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO, COUNT(1) over() qtde_tabela\n"
                                           "  FROM NORVA_VEN.TABELA_PRECO_REPRESENTANTE R, NORVA_VEN.TABELA_PRECO T\n"
                                           " WHERE T.SEQUENCIAL_TABELA_PRECO = R.SEQUENCIAL_TABELA_PRECO\n"
                                           "   AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                                           "   AND NVL(T.CANCELADO, 0) <> 1\n") +
                                empresa,
                            {{"CODIGO_REPRESENTANTE", Variant(NumeroCampo(q, LiberacaoDetalheCampo("CODIGO_REPRESENTANTE")))}});
    if (porEmpresa) doAgente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroCampo(q, LiberacaoDetalheCampo("CODIGO_EMPRESA")));
    doAgente->Open();
    // COUNT(1) over() repeats the total on each row, so reading the first is enough. With one
    // table it is 1 and the table is applied; with two it is 2 and the choice is left to the user.
    if (!doAgente->IsEmpty() && NumeroCampo(*doAgente, LiberacaoDetalheCampo("QTDE_TABELA")) == 1) aplica(*doAgente);
}

// Suggests the only valid condition for client and table or, failing that, the one marked
// PRINCIPAL. With three valid conditions, one of them marked, the first query returns 3 rows and
// the second picks the marked one.
void TF_LiberacaoPrecoDetalhe::SugereCondicaoPagamento()
{
    TQuery& q = Linha();
    const TValoresConsulta chaves = {{"CODIGO_CLIENTE", Variant(NumeroCampo(q, LiberacaoDetalheCampo("CODIGO_CLIENTE")))},
                                     {"SEQUENCIAL_TABELA_PRECO", Variant(NumeroCampo(q, LiberacaoDetalheCampo("SEQUENCIAL_TABELA_PRECO")))}};
    TQuery condicoes(kDataBase);
    condicoes.Name(QStringLiteral("Q_SugereCondicao"));
    ReabreConsulta(condicoes, liberacao::SqlCondicoesValidas(QStringLiteral("P.CODIGO_CONDICAO_PAGAMENTO, P.DESCRICAO")), chaves);
    if (condicoes.RecordCount() != 1)
        ReabreConsulta(condicoes, liberacao::SqlCondicoesValidas(QStringLiteral("P.CODIGO_CONDICAO_PAGAMENTO, P.DESCRICAO"),
                                                                  QStringLiteral("\n   AND S.PRINCIPAL = 1")),
                       chaves);
    // Nothing valid, or several and none marked: the condition on the row stays as it was.
    if (condicoes.IsEmpty()) return;
    PoeEmEdicao();
    const QString codigo = TextoCampo(condicoes, LiberacaoDetalheCampo("CODIGO_CONDICAO_PAGAMENTO"));
    q.FieldByName(LiberacaoDetalheCampo("CODIGO_CONDICAO_PAGAMENTO")).AsString(codigo);
    q.FieldByName(LiberacaoDetalheCampo("CONDICAO_PAGAMENTO")).AsString(TextoCampo(condicoes, LiberacaoDetalheCampo("DESCRICAO")));
    // The query brings only code and description, so the key is fetched by the code. It must match
    // the code just written, since price, validity and agreement are searched by this key.
    q.FieldByName(LiberacaoDetalheCampo("SEQUENCIAL_CONDICAO_PAGAMENTO"))
        .Value(BuscaValor(LiberacaoDetalheCampo("NORVA_VEN.CONDICAO_PAGAMENTO"), LiberacaoDetalheCampo("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                          LiberacaoDetalheCampo("CODIGO_CONDICAO_PAGAMENTO"), QString(), Variant(codigo)));
}

// Resolves the table number and sets up what depends on the table's type. An empty number clears
// key and description on an open row; 0 or an unchanged record skips the look-up, and the
// condition edit and quantity panel stay as they are.
void TF_LiberacaoPrecoDetalhe::DBEdit5Exit(TObject*)
{
    TQuery& q = Linha();
    const QString numero = TextoCampo(q, LiberacaoDetalheCampo("NUMERO_TABELA")).trimmed();
    if (numero.isEmpty()) {
        if (EmEdicao()) {
            q.FieldByName(LiberacaoDetalheCampo("SEQUENCIAL_TABELA_PRECO")).Clear();
            q.FieldByName(LiberacaoDetalheCampo("TABELA_PRECO")).Clear();
        }
    } else if (numero != QLatin1String("0") && RegistroAlterado(&q)) {
        const bool porEmpresa = Lista->TabelaDescentralizada();
        auto t = Prepara(QStringLiteral("SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO, NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA\n"
                                        "  FROM NORVA_VEN.TABELA_PRECO\n"
                                        " WHERE NUMERO_TABELA = :NUMERO_TABELA") +
                             (porEmpresa ? QStringLiteral(" AND CODIGO_EMPRESA = :CODIGO_EMPRESA ") : QString()),
                         {{"NUMERO_TABELA", Variant(numero)}});
        // With tables kept per company the number alone may name several, so the row's company
        // completes the search.
        if (porEmpresa) t->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroCampo(q, LiberacaoDetalheCampo("CODIGO_EMPRESA")));
        t->Open();
        if (t->IsEmpty()) {
            MessageDlg(QString::fromUtf8("Tabela de preço não cadastrada!"), mtWarning, mbOK);
            pedido::Foca(DBEdit5);
            // Leaves the handler before anything is written, so the key and description of the
            // former table are still on the row beside the rejected number.
            Abort();
        }
        q.FieldByName(LiberacaoDetalheCampo("SEQUENCIAL_TABELA_PRECO")).AsFloat(NumeroCampo(*t, LiberacaoDetalheCampo("SEQUENCIAL_TABELA_PRECO")));
        q.FieldByName(LiberacaoDetalheCampo("TABELA_PRECO")).AsString(TextoCampo(*t, LiberacaoDetalheCampo("DESCRICAO")));
        // A table of type UN takes no payment condition: its edit and button are closed and any
        // condition on the row is cleared. Any other type opens them.
        HabilitaCondicaoPorTabela(TextoCampo(*t, LiberacaoDetalheCampo("TIPO_PRECO")) != QLatin1String("UN"));
        HabilitaQuantidadePrevista(NumeroCampo(*t, LiberacaoDetalheCampo("VARIACAO_UNIDADE_VENDIDA")) == 1);
    }
    CarregaAcordoComercial();
}

// Closing also clears code, description and key, putting the row in edit if needed, so that no
// later search uses a condition the user can no longer see or change. With the button disabled, F3
// does nothing either.
void TF_LiberacaoPrecoDetalhe::HabilitaCondicaoPorTabela(bool habilita)
{
    if (!habilita) {
        PoeEmEdicao();
        TQuery& q = Linha();
        for (const char* c : {"CODIGO_CONDICAO_PAGAMENTO", "CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO"})
            q.FieldByName(LiberacaoDetalheCampo(c)).Clear();
    }
    DBEdit6->ReadOnly(!habilita);
    DBEdit6->Color(habilita ? clWindow : clMenu);
    B_Condicao->Enabled(habilita);
    CondicaoAtiva = habilita;
}

void TF_LiberacaoPrecoDetalhe::HabilitaQuantidadePrevista(bool habilita)
{
    // The panel's visibility also serves as state: the price search and the pre-fill read it to
    // know whether a quantity counts. It is set even on a browsed row, where the fields below are
    // not touched.
    Panel2->Visible(habilita);
    if (!EmEdicao()) return;
    // A quantity left from the former table would otherwise stay on the row with its panel hidden.
    if (!habilita) Linha().FieldByName(LiberacaoDetalheCampo("PESO_MINIMO_LIBERACAO")).Clear();
    Linha().FieldByName(LiberacaoDetalheCampo("VARIACAO_UNIDADE_VENDIDA")).AsFloat(habilita ? 1 : 0);
}

// Resolves the condition code, then checks that client and table accept it. The check also runs
// when the code is unchanged, because the client or the table may have changed since it was typed.
void TF_LiberacaoPrecoDetalhe::DBEdit6Exit(TObject*)
{
    TQuery& q = Linha();
    const QString codigo = TextoCampo(q, LiberacaoDetalheCampo("CODIGO_CONDICAO_PAGAMENTO")).trimmed();
    // Clears the three fields as one, so no key or description is left without its code.
    auto limpa = [this, &q] {
        PoeEmEdicao();
        for (const char* c : {"CODIGO_CONDICAO_PAGAMENTO", "CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO"})
            q.FieldByName(LiberacaoDetalheCampo(c)).Clear();
    };
    if (codigo.isEmpty()) {
        if (EmEdicao()) limpa();
    } else {
        if (codigo != QLatin1String("0") && RegistroAlterado(&q)) {
            auto c = Consulta(QStringLiteral("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM NORVA_VEN.CONDICAO_PAGAMENTO\n"
                                             " WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO"),
                              {{"CODIGO_CONDICAO_PAGAMENTO", Variant(codigo)}});
            // An unknown code gets no message of its own: it leaves an empty key, and the validity
            // test below rules on it.
            q.FieldByName(LiberacaoDetalheCampo("SEQUENCIAL_CONDICAO_PAGAMENTO"))
                .Value(c->IsEmpty() ? Variant() : c->FieldByName(LiberacaoDetalheCampo("SEQUENCIAL_CONDICAO_PAGAMENTO")).Value());
            q.FieldByName(LiberacaoDetalheCampo("CONDICAO_PAGAMENTO")).AsString(TextoCampo(*c, LiberacaoDetalheCampo("DESCRICAO")));
        }
        if (!liberacao::CondicaoValidaTabela(NumeroCampo(q, LiberacaoDetalheCampo("CODIGO_CLIENTE")),
                                             NumeroCampo(q, LiberacaoDetalheCampo("SEQUENCIAL_TABELA_PRECO")),
                                             NumeroCampo(q, LiberacaoDetalheCampo("SEQUENCIAL_CONDICAO_PAGAMENTO")))) {
            MessageDlg(liberacao::MensagemCondicaoInvalida(), mtWarning, mbOK);
            // Cleared before the abort, so a refused condition does not stay on the row.
            limpa();
            Abort();
        }
    }
    CarregaAcordoComercial();
}

// ---------------------------------------------------------------- product, date, quantity, price

void TF_LiberacaoPrecoDetalhe::DBEdit2Exit(TObject*)
{
    TQuery& q = Linha();
    const QString codigo = TextoCampo(q, LiberacaoDetalheCampo("CODIGO_PRODUTO")).trimmed();
    if (codigo.isEmpty()) {
        if (EmEdicao()) {
            q.FieldByName(LiberacaoDetalheCampo("SEQUENCIAL_PRODUTO")).Clear();
            q.FieldByName(LiberacaoDetalheCampo("PRODUTO")).Clear();
        }
    } else {
        // Looked up at every exit with a code, changed or not, unlike the table and the condition.
        // That is why the row is put in edit before the writes further down.
        auto p = Consulta(QStringLiteral("SELECT SEQUENCIAL_PRODUTO, DESCRICAO FROM NORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO"),
                          {{"CODIGO_PRODUTO", Variant(codigo)}});
        if (p->IsEmpty()) {
            MessageDlg(QString::fromUtf8("Produto não cadastrado!"), mtWarning, mbOK);
            pedido::Foca(DBEdit2);
            Abort();
        }
        PoeEmEdicao();
        q.FieldByName(LiberacaoDetalheCampo("SEQUENCIAL_PRODUTO")).AsFloat(NumeroCampo(*p, LiberacaoDetalheCampo("SEQUENCIAL_PRODUTO")));
        q.FieldByName(LiberacaoDetalheCampo("PRODUTO")).AsString(TextoCampo(*p, LiberacaoDetalheCampo("DESCRICAO")));
    }
    // The product key is now on the row, so the table price can be read. The label below comes
    // after it because it shows the PRECO_ANTERIOR this may have just replaced.
    DBDateEdit1Exit(DBDateEdit1);
    // Uses the discount kept by the last CarregaAcordoComercial instead of querying again, as the
    // product is not among the agreement's search keys.
    MostraValorTabela(acrescidoAcordo_, descontoFixoAcordo_, NumeroCampo(q, LiberacaoDetalheCampo("PRECO_ANTERIOR")));
}

void TF_LiberacaoPrecoDetalhe::DBDateEdit1Exit(TObject*) { BuscaPrecoTabela(); }
void TF_LiberacaoPrecoDetalhe::DBEdit9Exit(TObject*) { BuscaPrecoTabela(); }

void TF_LiberacaoPrecoDetalhe::BuscaPrecoTabela()
{
    // A saved release keeps the table price it was made against; reading it again would change the
    // base of a discount already granted.
    if (!Inserindo()) return;
    TQuery& q = Linha();
    // The quantity is passed only while Panel2 is visible; otherwise 0 goes in its place.
    const liberacao::PrecoTabela p =
        liberacao::LePrecoTabela(NumeroCampo(q, LiberacaoDetalheCampo("SEQUENCIAL_TABELA_PRECO")), NumeroCampo(q, LiberacaoDetalheCampo("SEQUENCIAL_PRODUTO")),
                                 NumeroCampo(q, LiberacaoDetalheCampo("SEQUENCIAL_CONDICAO_PAGAMENTO")),
                                 Panel2->Visible() ? NumeroCampo(q, LiberacaoDetalheCampo("PESO_MINIMO_LIBERACAO")) : 0);
    // With no price found the three fields keep what they held, such as the values brought from
    // the order.
    if (!p.achou) return;
    q.FieldByName(LiberacaoDetalheCampo("PRECO_ANTERIOR")).AsFloat(p.preco);
    q.FieldByName(LiberacaoDetalheCampo("PRECO_CUSTO_ANTERIOR")).AsFloat(p.precoCusto);
    q.FieldByName(LiberacaoDetalheCampo("VENDA_LIBERADA")).AsFloat(p.vendaLiberada);
}

// A warning only: the save's own check decides.
void TF_LiberacaoPrecoDetalhe::DBEdit4Exit(TObject*)
{
    TQuery& q = Linha();
    const double anterior = NumeroCampo(q, LiberacaoDetalheCampo("PRECO_ANTERIOR"));
    const double liberado = NumeroCampo(q, LiberacaoDetalheCampo("PRECO_LIBERADO"));
    // Only a price below the table's needs authority. With a table price of 100, a release at 90
    // goes on to the user's bands, while 100 or 105 returns here.
    if (!(anterior > liberado)) return;
    // The right to go outside the bands is handed over as a function, so it is DecideAlcada that
    // decides whether to ask for it.
    const liberacao::DecisaoAlcada d = liberacao::DecideAlcada(anterior, liberado, liberacao::FaixasDoUsuario(),
                                                               [this] { return liberacao::PermiteForaDasFaixas(*Lista->Q_PermissaoUsuario); });
    if (!d.Permitida()) MessageDlg(d.mensagem, mtWarning, mbOK);
}

// ---------------------------------------------------------------- the commercial agreement

void TF_LiberacaoPrecoDetalhe::CarregaAcordoComercial()
{
    TQuery& a = *qryAcordoComercial;
    // Closed and hidden first, so the former client's agreement does not stay on screen when the
    // new search finds none.
    a.Close();
    gbAcordoComercial->Visible(false);
    TQuery& q = Linha();
    // Keys travel as double and are cut to int here, so they have to fit the range of int.
    auto inteiro = [&a](const char* p, double v) { a.ParamByName(LiberacaoDetalheCampo(p)).AsInteger(static_cast<int>(v)); };
    inteiro("p_codigo_cliente", NumeroCampo(q, LiberacaoDetalheCampo("CODIGO_CLIENTE")));
    inteiro("p_codigo_representante", NumeroCampo(q, LiberacaoDetalheCampo("CODIGO_REPRESENTANTE")));
    inteiro("p_sequencial_condicao_pagamento", NumeroCampo(q, LiberacaoDetalheCampo("SEQUENCIAL_CONDICAO_PAGAMENTO")));
    // The company is the list's current one, whereas the table searches use CODIGO_EMPRESA of the
    // row.
    inteiro("p_codigo_empresa", Lista->CodigoEmpresa());
    a.Open();
    // Reset before the test for an empty result: DBEdit2Exit reads both later, and without this it
    // would apply the discount of an agreement that no longer holds.
    descontoFixoAcordo_ = 0;
    acrescidoAcordo_ = 0;
    if (a.IsEmpty()) return;
    gbAcordoComercial->Visible(true);
    const double desconto = descontoFixoAcordo_ = NumeroCampo(a, LiberacaoDetalheCampo("DESCONTO_FIXO"));
    const int acrescido = acrescidoAcordo_ = NumeroCampo(a, LiberacaoDetalheCampo("DESCONTO_ACRESCIDO")) == 1 ? 1 : 0;
    lblDescontoFixo->Caption(FormatFloat(QStringLiteral("##0.00"), desconto) + QStringLiteral(" %"));
    chkDescontoAcrescido->Checked(acrescido == 1);
    MostraValorTabela(acrescido, desconto, NumeroCampo(q, LiberacaoDetalheCampo("PRECO_ANTERIOR")));
}

// The fixed discount is taken off only when acrescido is 1, and that result is rounded to two
// decimals. A price of 12.3456 with 10 % gives 11.11104, rounded to 11.11 and shown with four
// decimals; without the flag 12.3456 is shown as it is.
QString TF_LiberacaoPrecoDetalhe::TextoValorTabela(int acrescido, double descontoFixo, double precoTabela)
{
    const double valor = acrescido == 1 ? RoundTo(precoTabela - precoTabela * descontoFixo / 100, -2) : precoTabela;
    return FormatFloat(QStringLiteral("##,###,##0.0000"), valor);
}

void TF_LiberacaoPrecoDetalhe::MostraValorTabela(int acrescido, double descontoFixo, double precoTabela)
{
    lblVlrValorTabela->Caption(TextoValorTabela(acrescido, descontoFixo, precoTabela));
}

// ---------------------------------------------------------------- look-ups

void TF_LiberacaoPrecoDetalhe::EditKeyDown(TSpeedButton* botao, Word& Key)
{
    // The test on the button makes F3 obey the same locks as the mouse, for saved keys and for
    // tables that take no condition.
    if (Key == kLiberacaoDetalheF3 && botao->Enabled()) botao->Click();
}

namespace {
// Writes the chosen value into the field and runs the edit's exit.
void LiberacaoDetalheEscolhe(TQuery& q, TDBEdit* edit, const char* campo, const Variant& valor, const std::function<void()>& saida)
{
    // An empty choice leaves the row as it was and does not run the exit.
    if (valor.IsNullOrEmpty()) return;
    if (q.State() != dsEdit && q.State() != dsInsert) q.Edit();
    q.FieldByName(QString::fromLatin1(campo)).Value(valor);
    (void)edit;
    // The value went into the field and not through the edit, so the exit is called by hand to
    // resolve key and description as if the code had been typed.
    saida();
}
} // namespace

void TF_LiberacaoPrecoDetalhe::B_RepresentanteClick(TObject*)
{
    pedido::Foca(DBEdit3);
    const Variant v = pedido::PesquisaDetalhe(QStringLiteral("SELECT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Nome Fantasia\"\n"
                                                             "  FROM NORVA_VEN.V_ENTIDADE E, NORVA_FIN.REPRESENTANTE R\n"
                                                             " WHERE R.ID_ENTIDADE = E.ID_ENTIDADE"),
                                              1, pedido::opContendo, 2);
    LiberacaoDetalheEscolhe(Linha(), DBEdit3, "CODIGO_ENTIDADE_REPRESENTANTE", v, [this] { DBEdit3Exit(DBEdit3); });
}

// Offers only the clients linked to the agent on the row, so the agent has to be resolved first. A
// code typed by hand is not held to that link, as the exit checks registration and activity only.
void TF_LiberacaoPrecoDetalhe::B_ClienteClick(TObject*)
{
    pedido::Foca(DBEdit1);
    const Variant v = pedido::PesquisaDetalhe(QStringLiteral("SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.RAZAO_SOCIAL \"Razão Social\",\n"
                                                             "       E.CPF_CNPJ \"CNPJ\"\n"
                                                             "  FROM NORVA_VEN.ENTIDADE E, NORVA_FIN.CLIENTE C, NORVA_FIN.CLIENTE_REPRESENTANTE CR\n"
                                                             " WHERE C.ID_ENTIDADE = E.ID_ENTIDADE\n"
                                                             "   AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
                                                             "   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                                                             " ORDER BY E.FANTASIA"),
                                              1, pedido::opContendo, 2,
                                              {{"CODIGO_REPRESENTANTE", Variant(NumeroCampo(Linha(), LiberacaoDetalheCampo("CODIGO_REPRESENTANTE")))}});
    LiberacaoDetalheEscolhe(Linha(), DBEdit1, "CODIGO_ENTIDADE_CLIENTE", v, [this] { DBEdit1Exit(DBEdit1); });
}

void TF_LiberacaoPrecoDetalhe::B_TabelaClick(TObject*)
{
    pedido::Foca(DBEdit5);
    const bool porEmpresa = Lista->TabelaDescentralizada();
    // Bound ahead of the search and under the same test that adds the company to the text, since
    // the parameter is not there otherwise.
    if (porEmpresa) pedido::Pesquisa5().Vincula(QStringLiteral("CODIGO_EMPRESA"), Variant(Lista->CodigoEmpresa()));
    const Variant v = pedido::PesquisaDetalhe(QStringLiteral("SELECT T.NUMERO_TABELA \"Número Tabela\", T.DESCRICAO \"Descrição\"\n"
                                                             "  FROM NORVA_VEN.TABELA_PRECO T, NORVA_VEN.TABELA_PRECO_REPRESENTANTE R\n"
                                                             " WHERE R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
                                                             "   AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                                                             "   AND T.CANCELADO <> 1") +
                                                  (porEmpresa ? QStringLiteral(" AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA") : QString()),
                                              1, pedido::opContendo, 2,
                                              {{"CODIGO_REPRESENTANTE", Variant(NumeroCampo(Linha(), LiberacaoDetalheCampo("CODIGO_REPRESENTANTE")))}});
    LiberacaoDetalheEscolhe(Linha(), DBEdit5, "NUMERO_TABELA", v, [this] { DBEdit5Exit(DBEdit5); });
}

// Searches with the same SQL as the suggestion, by client and table. Here the description comes
// first and the code second, so the call passes 2 and 1 where the other look-ups, with the code
// first, pass 1 and 2.
void TF_LiberacaoPrecoDetalhe::B_CondicaoClick(TObject*)
{
    pedido::Foca(DBEdit6);
    const Variant v = pedido::PesquisaDetalhe(
        liberacao::SqlCondicoesValidas(QStringLiteral("DISTINCT P.DESCRICAO \"Descrição\", P.CODIGO_CONDICAO_PAGAMENTO \"Código\"")), 2,
        pedido::opContendo, 1,
        {{"CODIGO_CLIENTE", Variant(NumeroCampo(Linha(), LiberacaoDetalheCampo("CODIGO_CLIENTE")))},
         {"SEQUENCIAL_TABELA_PRECO", Variant(NumeroCampo(Linha(), LiberacaoDetalheCampo("SEQUENCIAL_TABELA_PRECO")))}});
    LiberacaoDetalheEscolhe(Linha(), DBEdit6, "CODIGO_CONDICAO_PAGAMENTO", v, [this] { DBEdit6Exit(DBEdit6); });
}

// Offers only products that have a price item in the table on the row, so the table has to be
// chosen first. The exit run after the choice then reads the price.
void TF_LiberacaoPrecoDetalhe::B_ProdutoClick(TObject*)
{
    pedido::Foca(DBEdit2);
    const Variant v = pedido::PesquisaDetalhe(QStringLiteral("SELECT DISTINCT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\"\n"
                                                             "  FROM NORVA_VEN.PRODUTO P, NORVA_VEN.ITEM_PRECO I\n"
                                                             " WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
                                                             "   AND I.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO"),
                                              1, pedido::opContendo, 2,
                                              {{"SEQUENCIAL_TABELA_PRECO", Variant(NumeroCampo(Linha(), LiberacaoDetalheCampo("SEQUENCIAL_TABELA_PRECO")))}});
    LiberacaoDetalheEscolhe(Linha(), DBEdit2, "CODIGO_PRODUTO", v, [this] { DBEdit2Exit(DBEdit2); });
}
