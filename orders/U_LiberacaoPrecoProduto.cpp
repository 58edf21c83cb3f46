/*
 * Edits price releases for one choice of company, agent, client, price table, payment condition
 * and date range, as a grid with one line per product. Leaving a header edit turns the typed code
 * into a key held in a v_ member, with 0 for "not chosen"; choosing a client fills in the agent,
 * table and condition in turn and ends in a reload. Each open of Q_Produtos takes its parameters
 * from those members. A posted line does not go through the dataset: BeforePost checks it and runs
 * Q_Atualiza, which stores and commits it. Header keys must therefore be settled before a line is
 * posted.
 */
#include "orders/U_LiberacaoPrecoProduto.h"
#include "platform/ui/Menus.h"
#include "framework/dialogs/NumEdit.h"
#include "orders/RegrasLiberacaoPreco.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "orders/U_LiberacaoPrecoProdutoPadrao.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"

namespace {
// The include supplies the initialiser, so it has to expand to string literal text; the
// constructor hands it to TFormBuilder.
const char* const kDescricaoLiberacaoPrecoProduto =
#include "orders/U_LiberacaoPrecoProduto.dfm.inc"
    ;
inline QString PlanilhaCampo(const char* c) { return QString::fromLatin1(c); }
constexpr Word kPlanilhaF3 = 114;

// The releases of the choice that cover both dates (alias lp), as the list, the update and the removal match them.
const char* const kPlanilhaFiltroLiberacao = R"SQL(   and lp.codigo_empresa = :empresa
   and lp.codigo_representante = :representante
   and lp.codigo_cliente = :cliente
   and lp.sequencial_tabela_preco = :tabela_preco
   and NVL(lp.sequencial_condicao_pagamento, 0) = :condicao_pagamento
   and :data_vencimento                        BETWEEN lp.data_vencimento AND NVL(lp.data_vencimento_final, lp.data_vencimento)
   and :data_vencimento_final BETWEEN lp.data_vencimento AND NVL(lp.data_vencimento_final, lp.data_vencimento)
)SQL";

// Builds the sheet's list from three branches: releases of products in liberacao_preco_produto
// (padrao 1), products of that table with no matching release (padrao 1, released price 0), and
// releases of other products (padrao 0). The branches exclude each other through exists and not
// exists, so a product does not come in twice by way of two branches. A change to the columns of
// one branch has to be made in the others, since UNION ALL matches them by position.
QString PlanilhaSqlProdutos()
{
    // One filter text serves all three branches, so each must name liberacao_preco lp. In the
    // middle branch it sits inside the NOT EXISTS, where it asks whether a release already covers
    // the choice.
    const QString filtro = QString::fromUtf8(kPlanilhaFiltroLiberacao);
    // %1 is the padrao flag and %2 an optional "not" before exists, which turns the same text into
    // the first or the third branch. Rows that share product, condition and venda_liberada fold
    // into one line with the lowest prices: two releases at 10.00 and 9.50 show as 9.50. The
    // commission and the minimum weight take the highest value instead.
    const QString agrupadas = QStringLiteral(
        "select pr.codigo_produto, pr.descricao, lp.sequencial_produto, NVL(lp.sequencial_condicao_pagamento, 0) sequencial_condicao_pagamento,\n"
        "       NVL(lp.venda_liberada, 0) venda_liberada, MIN(lp.preco_anterior) preco_anterior, MIN(lp.preco_liberado) preco_liberado,\n"
        "       MAX(lp.altera_comissao) altera_comissao, MAX(lp.comissao) comissao, MAX(lp.peso_minimo_liberacao) peso_minimo_liberacao,\n"
        "       %1 padrao, to_number(substr(norva.so_numero(pr.codigo_produto), 1, 50)) ordem\n"
        "  from norva_ven.liberacao_preco lp, norva_ven.produto pr\n"
        " where pr.sequencial_produto = lp.sequencial_produto\n"
        "   and %2 exists (select 1 from norva_ven.liberacao_preco_produto pp where pp.sequencial_produto = lp.sequencial_produto)\n");
    // The grouping has to repeat the NVL expressions of the select, or Oracle rejects the
    // statement. Since venda_liberada is part of it, one product can give two lines, one with 0
    // and one with 1.
    const QString grupo = QStringLiteral(
        " group by pr.codigo_produto, pr.descricao, lp.sequencial_produto, NVL(lp.sequencial_condicao_pagamento, 0), NVL(lp.venda_liberada, 0)\n");
    // The middle branch has no release to read a price from, so it asks preco_minimo for the table
    // price at the first date. The outer select is there to sort the whole union by ordem, the
    // number made from the product code, so that code 9 comes before code 10, which a text sort
    // would reverse.
    return QStringLiteral("select /*PRG #6575*/ x.* from (\n") + agrupadas.arg(QStringLiteral("1"), QString()) + filtro + grupo +
           QStringLiteral("union all\n"
                          "select pr.codigo_produto, pr.descricao, pr.sequencial_produto, 0 sequencial_condicao_pagamento, 0 venda_liberada,\n"
                          "       norva_ven.pkg_tabela_preco.preco_minimo(:tabela_preco, pr.sequencial_produto, :empresa, :cliente, :condicao_pagamento,\n"
                          "           :data_vencimento, pr.sequencial_linha,\n"
                          "           (select c.sequencial_regiao_venda from norva_fin.cliente c where c.codigo_cliente = :cliente), :representante) preco_anterior,\n"
                          "       0 preco_liberado, 0 altera_comissao, 0 comissao, 0 peso_minimo_liberacao,\n"
                          "       1 padrao, to_number(substr(norva.so_numero(pr.codigo_produto), 1, 50)) ordem\n"
                          "  from norva_ven.liberacao_preco_produto pp, norva_ven.produto pr\n"
                          " where pr.sequencial_produto = pp.sequencial_produto\n"
                          "   and not exists (select 1 from norva_ven.liberacao_preco lp where lp.sequencial_produto = pp.sequencial_produto\n") +
           filtro + QStringLiteral("   )\nunion all\n") + agrupadas.arg(QStringLiteral("0"), QStringLiteral("not")) + filtro + grupo +
           QStringLiteral(") x\n order by ordem");
}

// Updates the release that covers both dates, or inserts one when the update touches no row. A
// released price of 0 skips both and only the COMMIT runs, so setting an existing release to 0
// leaves its row as it was. The matched row also takes the sheet's dates: a release from the 1st
// to the 31st, saved from a sheet set to the 10th to the 15th, ends up covering the 10th to the
// 15th. With rede 1 the minimum weight is stored as null. Condition 0 is matched through NVL and
// inserted as null, so both spellings mean "no condition".
const char* const kPlanilhaSqlAtualiza = R"SQL(BEGIN
  IF :preco_liberado <> 0 THEN
    UPDATE /*PRG #6575*/ norva_ven.liberacao_preco
       SET preco_anterior = :preco_anterior,
           preco_liberado = :preco_liberado,
           peso_minimo_liberacao = decode(:rede, 1, null, :peso_minimo_liberacao),
           data_vencimento = :data_vencimento,
           data_vencimento_final = :data_vencimento_final,
           comissao = :comissao,
           altera_comissao = :altera_comissao,
           rede = :rede,
           venda_liberada = :venda_liberada,
           liberado_preco_fora_alcada = :liberado_preco_fora_alcada
     WHERE sequencial_produto = :sequencial_produto
       AND codigo_empresa = :codigo_empresa
       AND codigo_representante = :codigo_representante
       AND codigo_cliente = :codigo_cliente
       AND sequencial_tabela_preco = :sequencial_tabela_preco
       AND NVL(sequencial_condicao_pagamento, 0) = :sequencial_condicao_pagamento
       AND :data_vencimento BETWEEN data_vencimento AND NVL(data_vencimento_final, data_vencimento)
       AND :data_vencimento_final BETWEEN data_vencimento AND NVL(data_vencimento_final, data_vencimento);
    IF SQL%NOTFOUND THEN
      INSERT /*PRG #6575*/ INTO norva_ven.liberacao_preco
        (id_liberacao_preco, codigo_cliente, codigo_empresa, codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
         sequencial_produto, preco_anterior, preco_liberado, peso_minimo_liberacao, data_vencimento, data_vencimento_final, comissao,
         altera_comissao, rede, venda_liberada, liberado_preco_fora_alcada)
      VALUES
        (:id_liberacao_preco, :codigo_cliente, :codigo_empresa, :codigo_representante, :sequencial_tabela_preco,
         decode(:sequencial_condicao_pagamento,0,NULL, :sequencial_condicao_pagamento),
         :sequencial_produto, :preco_anterior, :preco_liberado, decode(:rede, 1, null, :peso_minimo_liberacao), :data_vencimento,
         :data_vencimento_final, :comissao, :altera_comissao, :rede, :venda_liberada, :liberado_preco_fora_alcada);
    END IF;
  END IF;
  COMMIT;
END;)SQL";
} // namespace

// The order matters here: the queries and data sources come first because the form builder is
// given DS_Produtos by name, the controls are bound next, and the event handlers follow because
// they are set through the bound pointers.
TF_LiberacaoPrecoProduto::TF_LiberacaoPrecoProduto(TComponent* owner) : TF_Single_Form5(owner)
{
    Name(QStringLiteral("F_LiberacaoPrecoProduto"));
    // Makes a named query on the application's database; the caller's unique_ptr owns it.
    auto consulta = [](const char* nome, const QString& sql) {
        auto q = std::make_unique<TQuery>(kDataBase);
        q->Name(QString::fromLatin1(nome));
        q->SQL.Text(sql);
        return q;
    };
    // Lists the companies the user has permission for, plus a "<Todas>" row with code 0. That 0 is
    // the same value EmpresaEscolhida gives when nothing is chosen.
    QEmpresa = consulta("QEmpresa", QStringLiteral("SELECT /*PRG #6575*/ X.* FROM (\n"
                                                  "SELECT EMPRESA.CODIGO_EMPRESA,\n"
                                                  "       '(' || TO_CHAR(EMPRESA.CODIGO_EMPRESA, '09') || ') ' || EMPRESA.RAZAO_SOCIAL EMPRESA\n"
                                                  "  FROM NORVA_FIS.EMPRESA EMPRESA\n"
                                                  " WHERE norva.permissao_empresa(empresa.codigo_empresa) = 1\n"
                                                  "UNION ALL\n"
                                                  "SELECT 0 CODIGO_EMPRESA, '<Todas>' EMPRESA FROM DUAL) X\n"
                                                  " ORDER BY 2"));
    Q_Produtos = consulta("Q_Produtos", PlanilhaSqlProdutos());
    // The list is a grouped union that the dataset could not write back. With cached updates a
    // Post stays in memory, and the database is changed by Q_Atualiza in Q_ProdutosBeforePost.
    Q_Produtos->CachedUpdates(true);
    Q_Parametros = consulta("Q_Parametros", QStringLiteral("SELECT /*PRG #6575*/ NVL(P.LIBERAR_PRECO_ACORDO_QTDE_NEG, 0) LIBERAR_PRECO_ACORDO_QTDE_NEG\n"
                                                          "  FROM NORVA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_Atualiza = consulta("Q_Atualiza", QString::fromUtf8(kPlanilhaSqlAtualiza));
    Q_Entidade = consulta("Q_Entidade", QStringLiteral("SELECT /*PRG #6575*/ ID_ENTIDADE, FANTASIA FROM NORVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE"));
    Q_PermissaoUsuario = consulta("Q_PermissaoUsuario", liberacao::SqlPermissaoUsuario());
    DS_Empresa = std::make_unique<TDataSource>(QEmpresa.get());
    DS_Produtos = std::make_unique<TDataSource>(Q_Produtos.get());
    RegistraNumEditDescricoes();
    // The grid is described as bound to DS_Produtos, which does not come from the form text, so
    // the builder receives it by name. Each control used further down needs its BIND_MEMBER here.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoLiberacaoPrecoProduto), QStringLiteral("orders/U_LiberacaoPrecoProduto.dfm"),
                 {{QStringLiteral("DS_Produtos"), DS_Produtos.get()}})
        .BIND_MEMBER(dblEmpresa)
        .BIND_MEMBER(NumEdit1)
        .BIND_MEMBER(NumEdit2)
        .BIND_MEMBER(NumEdit3)
        .BIND_MEMBER(NumEdit4)
        .BIND_MEMBER(B_Cliente)
        .BIND_MEMBER(B_Representante)
        .BIND_MEMBER(B_Tabela)
        .BIND_MEMBER(B_Condicao)
        .BIND_MEMBER(lblCliente)
        .BIND_MEMBER(lblRepresentante)
        .BIND_MEMBER(lblTabela)
        .BIND_MEMBER(lblCondicao)
        .BIND_MEMBER(CheckBox1)
        .BIND_MEMBER(edtDataInicial)
        .BIND_MEMBER(edtDataFinal)
        .BIND_MEMBER(b_execute)
        .BIND_MEMBER(B_Adiciona)
        .BIND_MEMBER(B_Exclui)
        .BIND_MEMBER(b_produtos)
        .BIND_MEMBER(pnlDica)
        .BIND_MEMBER(cxGridProduto)
        .BIND_MEMBER(DTVProduto)
        .BIND_MEMBER(DTVProdutoCODIGO_PRODUTO)
        .BIND_MEMBER(DTVProdutoPESO_MINIMO)
        .BIND_MEMBER(DTVProdutoVENDA_LIBERADA)
        .BIND_MEMBER(DTVProdutoCOMISSAO);
    // Lines are appended from the new-item row.
    DTVProduto->OptionsView.NewItemRow = true;
    DTVProduto->OptionsData.Inserting = true;
    dblEmpresa->ListSource(DS_Empresa.get());
    dblEmpresa->KeyField(QStringLiteral("CODIGO_EMPRESA"));
    dblEmpresa->ListField(QStringLiteral("EMPRESA"));
    // The column holds the numbers 1 and 0, so the check box is told to read and write these
    // rather than true and false.
    DTVProdutoVENDA_LIBERADA->Properties.ValueChecked = Variant(1);
    DTVProdutoVENDA_LIBERADA->Properties.ValueUnchecked = Variant(0);
    DTVProdutoCODIGO_PRODUTO->Properties.OnButtonClick = [this](TObject*, int) { DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(); };
    // A code typed into the line loads its product; a quantity typed prices the line by it.
    DTVProdutoCODIGO_PRODUTO->Properties.OnValidate = [this](TObject*, Variant& codigo, QString&, bool&) {
        if (LinhaEmEdicao()) CarregaProduto(codigo.ToString().trimmed());
    };
    DTVProdutoPESO_MINIMO->Properties.OnValidate = [this](TObject*, Variant& valor, QString&, bool&) {
        DTVProdutoPESO_MINIMOPropertiesValidate(valor.ToString());
    };
    DTVProduto->OnDblClick = [this](TObject*) { B_Cliente->Click(); };

    // The dataset events carry the sheet's rules: parameters before the open, buttons and column
    // formats after it, defaults on a new line, and the check and write before a post. They are
    // attached before the first open, which FormShow makes.
    Q_Produtos->BeforeOpen = [this](TDataSet* d) { Q_ProdutosBeforeOpen(d); };
    Q_Produtos->AfterOpen = [this](TDataSet* d) { Q_ProdutosAfterOpen(d); };
    Q_Produtos->AfterScroll = [this](TDataSet* d) { Q_ProdutosAfterScroll(d); };
    Q_Produtos->AfterInsert = [this](TDataSet* d) { Q_ProdutosAfterInsert(d); };
    Q_Produtos->BeforePost = [this](TDataSet* d) { Q_ProdutosBeforePost(d); };
    NumEdit1->OnExit = [this](TObject* s) { NumEdit1Exit(s); };
    NumEdit2->OnExit = [this](TObject* s) { NumEdit2Exit(s); };
    NumEdit3->OnExit = [this](TObject* s) { NumEdit3Exit(s); };
    NumEdit4->OnExit = [this](TObject* s) { NumEdit4Exit(s); };
    const std::pair<TCustomEdit*, TSpeedButton*> teclas[] = {{NumEdit1, B_Representante}, {NumEdit2, B_Cliente}, {NumEdit3, B_Tabela}, {NumEdit4, B_Condicao}};
    // Each handler copies the button pointer into its own capture, as it runs long after the loop
    // has ended. The Enabled check keeps F3 from opening the condition look-up while NumEdit3Exit
    // has that button switched off.
    for (const auto& [edit, botao] : teclas)
        edit->OnKeyDown = [b = botao](TObject*, Word& Key, TShiftState) {
            if (Key == kPlanilhaF3 && b->Enabled()) b->Click();
        };
    B_Representante->OnClick = [this](TObject* s) { B_RepresentanteClick(s); };
    B_Cliente->OnClick = [this](TObject* s) { B_ClienteClick(s); };
    B_Tabela->OnClick = [this](TObject* s) { B_TabelaClick(s); };
    B_Condicao->OnClick = [this](TObject* s) { B_CondicaoClick(s); };
    b_execute->OnClick = [this](TObject* s) { b_executeClick(s); };
    // Leaving the final date reloads the list, and the reload reads both dates. The company combo
    // does the same on a click.
    edtDataFinal->OnExit = [this](TObject* s) { b_executeClick(s); };
    dblEmpresa->OnClick = [this](TObject* s) { b_executeClick(s); };
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    b_produtos->OnClick = [this](TObject* s) { b_produtosClick(s); };
    B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
    B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
    // The commands also in the form's menu.
    PopupMenu3->AddItem(QStringLiteral("Incluir1"), QStringLiteral("&Incluir"), QStringLiteral("Ctrl+Ins"), [this](TObject*) { B_Adiciona->Click(); });
    PopupMenu3->AddItem(QStringLiteral("Excluir1"), QStringLiteral("&Excluir"), QStringLiteral("Ctrl+Del"), [this](TObject*) { B_Exclui->Click(); });
    PopupMenu3->AddItem(QStringLiteral("Execute1"), QStringLiteral("Execute"), QStringLiteral("F9"), [this](TObject*) { b_execute->Click(); });
    PopupMenu3->AddItem(QStringLiteral("ProdutosPadrao1"), QString::fromUtf8("&Produtos Padrão"), QString(), [this](TObject*) { b_produtos->Click(); });
    // The note under the grid while the forced-sale column has the focus.
    DTVProduto->OnFocusedItemChanged = [this](TcxCustomGridTableView*, TcxGridColumn*, TcxGridColumn* atual) {
        pnlDica->Caption(atual == DTVProdutoVENDA_LIBERADA ? QString::fromUtf8("* Forçar Venda Liberada: A Venda para o produto ficará liberada "
                                                                                "independentemente de estar bloqueada na tabela de preço")
                                                           : QString());
    };
    OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { FormKeyUp(s, k, sh); };
    // Runs last, when the controls are bound and the handlers are in place.
    DoCreate();
}

// DS_Empresa belongs to a unique_ptr and is freed before the base form is torn down. Unlinking the
// combo first keeps it from holding a pointer to a freed source.
TF_LiberacaoPrecoProduto::~TF_LiberacaoPrecoProduto()
{
    BeforeDestruction();
    dblEmpresa->ListSource(nullptr);
}

// Gives 0 both for "<Todas>" and for an empty combo. It steers the look-ups and the list, whereas
// saving and removing use v_codigo_empresa, the session's company.
double TF_LiberacaoPrecoProduto::EmpresaEscolhida() const
{
    const Variant k = dblEmpresa->KeyValue();
    return k.IsNullOrEmpty() ? 0 : k.ToDouble();
}

// Active is tested first, so a closed query counts as not being edited. Both an edited line and a
// new one count.
bool TF_LiberacaoPrecoProduto::LinhaEmEdicao() const
{
    return Q_Produtos->Active() && (Q_Produtos->State() == dsEdit || Q_Produtos->State() == dsInsert);
}

// Saves the line in progress by way of Q_ProdutosBeforePost, so all its checks apply. When that
// handler aborts, the exception passes through here and ends the caller too: with an empty new
// line, the line is dropped and the step that was to follow does not run.
void TF_LiberacaoPrecoProduto::PostaLinhaPendente()
{
    if (LinhaEmEdicao()) Q_Produtos->Post();
}

// Reads the row last loaded into Q_Parametros, which Q_ProdutosBeforeOpen fetches again for the
// chosen company at each reload. The query turns a null into 0, and callers compare with 1.
double TF_LiberacaoPrecoProduto::LiberaQuantidadeNegociada() const
{
    return NumeroCampo(*Q_Parametros, PlanilhaCampo("LIBERAR_PRECO_ACORDO_QTDE_NEG"));
}

// ---------------------------------------------------------------- the header

void TF_LiberacaoPrecoProduto::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    const Variant empresa = EmpresaAtual();
    v_codigo_empresa = empresa.IsNullOrEmpty() ? 0 : empresa.ToDouble();
    // The date comes from the server, not from the workstation, and loses its time of day. A time
    // left in it would fall outside a BETWEEN whose last day is stored at midnight.
    const TDateTime hoje = DataServidor().DatePart();
    edtDataInicial->Date(hoje);
    edtDataFinal->Date(hoje);
    QEmpresa->Close();
    QEmpresa->Open();
    // The company has to be in the combo before Q_Produtos opens, because Q_ProdutosBeforeOpen
    // takes it from there.
    dblEmpresa->KeyValue(Variant(v_codigo_empresa));
    Q_Produtos->Close();
    Q_Produtos->Open();
    pedido::Foca(dblEmpresa);
    ReabreConsulta(*Q_Parametros, {{"CODIGO_EMPRESA", Variant(EmpresaEscolhida())}});
    pnlDica->Caption(QString());
}

void TF_LiberacaoPrecoProduto::NumEdit1Exit(TObject*)
{
    // The key is cleared before the look-up, so a code that leads to no agent leaves 0, which
    // AtualizaBotoes takes as "no agent". The typed number is an entity code; it is resolved in
    // two steps, from the code to ID_ENTIDADE and from that to the agent's own key.
    v_codigo_representante = 0;
    const double entidade = NumEdit1->Value();
    ReabreConsulta(*Q_Entidade, {{"CODIGO_ENTIDADE", Variant(entidade)}});
    const double id = NumeroCampo(*Q_Entidade, PlanilhaCampo("ID_ENTIDADE"));
    const Variant chave = BuscaValor(PlanilhaCampo("NORVA_FIN.REPRESENTANTE"), PlanilhaCampo("CODIGO_REPRESENTANTE"), PlanilhaCampo("ID_ENTIDADE"), QString(), Variant(id));
    if (!chave.IsNullOrEmpty()) v_codigo_representante = chave.ToDouble();
    lblRepresentante->Caption(TextoCampo(*Q_Entidade, PlanilhaCampo("FANTASIA")));
    // An entity code of 0 or one not found is not reported as inactive. For an inactive one the
    // key just found is cleared before the message, so no release can be saved for that agent.
    if (entidade != 0 && !Q_Entidade->IsEmpty() && EntidadeAtiva(id) != 1) {
        v_codigo_representante = 0;
        Recusa(QString::fromUtf8("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), mtError);
    }
}

// Resolves the client in the same two steps as the agent, then proposes the rest of the header.
// Agent, table and condition are filled in that order because each look-up uses the keys found
// before it.
void TF_LiberacaoPrecoProduto::NumEdit2Exit(TObject*)
{
    v_codigo_cliente = 0;
    const double entidade = NumEdit2->Value();
    ReabreConsulta(*Q_Entidade, {{"CODIGO_ENTIDADE", Variant(entidade)}});
    const double id = NumeroCampo(*Q_Entidade, PlanilhaCampo("ID_ENTIDADE"));
    const Variant chave = BuscaValor(PlanilhaCampo("NORVA_FIN.CLIENTE"), PlanilhaCampo("CODIGO_CLIENTE"), PlanilhaCampo("ID_ENTIDADE"), QString(), Variant(id));
    if (!chave.IsNullOrEmpty()) v_codigo_cliente = chave.ToDouble();
    lblCliente->Caption(TextoCampo(*Q_Entidade, PlanilhaCampo("FANTASIA")));
    if (entidade != 0 && !Q_Entidade->IsEmpty() && EntidadeAtiva(id) != 1) {
        v_codigo_cliente = 0;
        Recusa(QString::fromUtf8("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), mtError);
    }
    // Agents whose link to the client has been removed are left out. The descending order decides
    // the proposal: with active agents 12 and 40, the first row and so the proposed agent is 40.
    auto agentes = Consulta(QStringLiteral(" SELECT /*PRG #6575*/ distinct E.CODIGO_ENTIDADE \n"
                                           "   FROM NORVA_FIN.REPRESENTANTE R, NORVA_FIN.CLIENTE_REPRESENTANTE CR, NORVA_VEN.ENTIDADE E\n"
                                           "  WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                                           "    AND R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE\n"
                                           "    AND E.ID_ENTIDADE = R.ID_ENTIDADE\n"
                                           "    AND CR.DATA_EXCLUSAO IS NULL \n"
                                           "    AND CR.USUARIO_EXCLUSAO IS NULL \n"
                                           "  ORDER BY 1 DESC "),
                            {{"CODIGO_CLIENTE", Variant(v_codigo_cliente)}});
    if (agentes->IsEmpty())
        Recusa(QString::fromUtf8("Atenção! O cliente informado não está parametrizado em nenhum Representante. Por favor, verifique!"), mtError);
    NumEdit1->Value(NumeroCampo(*agentes, PlanilhaCampo("CODIGO_ENTIDADE")));
    // Setting a value from code does not move the focus, so no exit event fires. The handler is
    // called directly to turn the proposed code into its key, which the table query below needs.
    NumEdit1Exit(NumEdit1);
    // Proposes the agent's table with the lowest number in the chosen company, leaving cancelled
    // ones out. The user can still type another number or pick one with the look-up.
    auto tabela = Consulta(QStringLiteral("SELECT /*PRG #6575*/ T.Numero_Tabela,\n"
                                          "       T.DESCRICAO\n"
                                          "  FROM NORVA_VEN.TABELA_PRECO T, NORVA_VEN.TABELA_PRECO_REPRESENTANTE TR\n"
                                          " WHERE T.CODIGO_EMPRESA          = :CODIGO_EMPRESA            \n"
                                          "   AND TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
                                          "   AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                                          "   AND NVL(T.CANCELADO, 0) <> 1\n"
                                          " ORDER BY T.NUMERO_TABELA"),
                           {{"CODIGO_EMPRESA", Variant(EmpresaEscolhida())}, {"CODIGO_REPRESENTANTE", Variant(v_codigo_representante)}});
    NumEdit3->Text(TextoCampo(*tabela, PlanilhaCampo("NUMERO_TABELA")));
    NumEdit3Exit(NumEdit3);
}

// Looks the table up by number within the chosen company, since the number alone does not name the
// row. A hit also decides whether a payment condition applies and whether the price varies with
// the quantity.
void TF_LiberacaoPrecoProduto::NumEdit3Exit(TObject*)
{
    v_sequencial_tabela_preco = 0;
    auto t = Consulta(QStringLiteral("SELECT /*PRG #6575*/ SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO, NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA\n"
                                     "  FROM NORVA_VEN.TABELA_PRECO\n"
                                     " WHERE NUMERO_TABELA = :NUMERO_TABELA AND CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                      {{"NUMERO_TABELA", Variant(NumEdit3->Text().trimmed())}, {"CODIGO_EMPRESA", Variant(EmpresaEscolhida())}});
    if (!t->IsEmpty()) {
        v_sequencial_tabela_preco = NumeroCampo(*t, PlanilhaCampo("SEQUENCIAL_TABELA_PRECO"));
        lblTabela->Caption(TextoCampo(*t, PlanilhaCampo("DESCRICAO")));
        v_variacao_unidade_vendida = NumeroCampo(*t, PlanilhaCampo("VARIACAO_UNIDADE_VENDIDA"));
        // A table of price type "UN" takes no payment condition. The edit and its button are
        // disabled and the key goes to 0, which the list's filter matches with releases stored
        // without a condition.
        const bool comCondicao = TextoCampo(*t, PlanilhaCampo("TIPO_PRECO")) != QLatin1String("UN");
        NumEdit4->Enabled(comCondicao);
        B_Condicao->Enabled(comCondicao);
        if (comCondicao) {
            // The proposal comes from the conditions tied to the client's situation: the one
            // marked principal first, then the lowest code. NumEdit4Exit still has to accept it
            // for this client and table, and it reloads the list when it does.
            auto c = Consulta(QStringLiteral("SELECT /*PRG #6575*/ P.CODIGO_CONDICAO_PAGAMENTO \n"
                                             "  FROM NORVA_FIN.CLIENTE C, NORVA_FIN.CONDICAO_SITUACAO S, NORVA_VEN.CONDICAO_PAGAMENTO P\n"
                                             " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                                             "   AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
                                             "   AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
                                             " ORDER BY NVL(S.PRINCIPAL, 0) DESC, P.CODIGO_CONDICAO_PAGAMENTO"),
                              {{"CODIGO_CLIENTE", Variant(v_codigo_cliente)}});
            NumEdit4->Text(TextoCampo(*c, PlanilhaCampo("CODIGO_CONDICAO_PAGAMENTO")));
            NumEdit4Exit(NumEdit4);
        } else {
            NumEdit4->Text(QString());
            v_sequencial_condicao_pagamento = 0;
            lblCondicao->Caption(QString());
        }
        return;
    }
    // No table of that number: the client's own table.
    auto propria = Consulta(QStringLiteral("SELECT /*PRG #6575*/ T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO\n"
                                           "  FROM NORVA_FIN.CLIENTE C, NORVA_VEN.TABELA_PRECO T\n"
                                           " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                                           "   AND T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO\n"
                                           "   AND NVL(T.CANCELADO, 0) <> 1"),
                            {{"CODIGO_CLIENTE", Variant(v_codigo_cliente)}});
    // Key, number and description are all taken from the client's table, so the number typed is
    // overwritten and the edit agrees with the key in use.
    v_sequencial_tabela_preco = NumeroCampo(*propria, PlanilhaCampo("SEQUENCIAL_TABELA_PRECO"));
    NumEdit3->Text(TextoCampo(*propria, PlanilhaCampo("NUMERO_TABELA")));
    lblTabela->Caption(TextoCampo(*propria, PlanilhaCampo("DESCRICAO")));
}

// The key stays 0 unless the code exists and is valid for the client and table already chosen, so
// those two have to be resolved first. An empty code is accepted as "no condition" and leaves
// without a message or a reload.
void TF_LiberacaoPrecoProduto::NumEdit4Exit(TObject*)
{
    v_sequencial_condicao_pagamento = 0;
    const QString codigo = NumEdit4->Text().trimmed();
    if (codigo.isEmpty()) return;
    auto c = Consulta(QStringLiteral("SELECT /*PRG #6575*/ SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM NORVA_VEN.CONDICAO_PAGAMENTO\n"
                                     " WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO"),
                      {{"CODIGO_CONDICAO_PAGAMENTO", Variant(codigo)}});
    if (c->IsEmpty()) {
        MessageBox(QString::fromUtf8("Condição não informada ou não cadastrada!"), QString::fromUtf8("Atenção"), MB_ICONWARNING | MB_OK);
        pedido::Foca(NumEdit4);
        return;
    }
    const double sequencial = NumeroCampo(*c, PlanilhaCampo("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    // A condition can exist and still not be allowed for this client with this table. The focus
    // goes back to the edit and the old description is cleared, so the label does not show a
    // condition that is not in force.
    if (!liberacao::CondicaoValidaTabela(v_codigo_cliente, v_sequencial_tabela_preco, sequencial)) {
        MessageDlg(liberacao::MensagemCondicaoInvalida(), mtWarning, mbOK);
        pedido::Foca(NumEdit4);
        lblCondicao->Caption(QString());
        return;
    }
    // The key is stored after both checks and before the reload, because the list is filtered by
    // it. This is also the last link of the chain that starts at the client's exit.
    v_sequencial_condicao_pagamento = sequencial;
    lblCondicao->Caption(TextoCampo(*c, PlanilhaCampo("DESCRICAO")));
    b_executeClick(nullptr);
}

// ---------------------------------------------------------------- header look-ups

void TF_LiberacaoPrecoProduto::B_RepresentanteClick(TObject*)
{
    // Offers the agents actively linked to the chosen client, the same set from which NumEdit2Exit
    // takes its proposal.
    const Variant v = pedido::PesquisaDetalhe(QStringLiteral("SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.RAZAO_SOCIAL \"Razão Social\",\n"
                                                             "       E.CPF_CNPJ \"CNPJ\"\n"
                                                             "  FROM NORVA_FIN.REPRESENTANTE R, NORVA_FIN.CLIENTE_REPRESENTANTE CR, NORVA_VEN.ENTIDADE E\n"
                                                             " WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE AND R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE\n"
                                                             "   AND E.ID_ENTIDADE = R.ID_ENTIDADE AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL"),
                                              1, pedido::opContendo, 2, {{"CODIGO_CLIENTE", Variant(v_codigo_cliente)}});
    if (v.IsNullOrEmpty()) return;
    // The choice is put in the edit and passed through the exit handler, so a picked code meets
    // the same checks as a typed one. The other look-ups do likewise.
    NumEdit1->Value(v.ToDouble());
    NumEdit1Exit(NumEdit1);
}

void TF_LiberacaoPrecoProduto::B_ClienteClick(TObject*)
{
    // DISTINCT is needed because the join to the agent links repeats a client once per agent. A
    // client with no active link is not offered, in line with the refusal in NumEdit2Exit.
    const Variant v = pedido::PesquisaDetalhe(QStringLiteral("SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.RAZAO_SOCIAL \"Razão Social\",\n"
                                                             "       E.CPF_CNPJ \"CNPJ\"\n"
                                                             "  FROM NORVA_FIN.CLIENTE C, NORVA_FIN.CLIENTE_REPRESENTANTE CR, NORVA_VEN.ENTIDADE E\n"
                                                             " WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND E.ID_ENTIDADE = C.ID_ENTIDADE\n"
                                                             "   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL\n"
                                                             " ORDER BY 2"),
                                              1, pedido::opContendo, 2);
    if (v.IsNullOrEmpty()) return;
    NumEdit2->Value(v.ToDouble());
    NumEdit2Exit(NumEdit2);
}

void TF_LiberacaoPrecoProduto::B_TabelaClick(TObject*)
{
    // Uses the same conditions as the table proposed after a client is chosen: linked to the
    // agent, of the chosen company and not cancelled.
    const Variant v = pedido::PesquisaDetalhe(QStringLiteral("SELECT T.NUMERO_TABELA \"Número Tabela\", T.DESCRICAO \"Descrição\"\n"
                                                             "  FROM NORVA_VEN.TABELA_PRECO T, NORVA_VEN.TABELA_PRECO_REPRESENTANTE R\n"
                                                             " WHERE R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
                                                             "   AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                                                             "   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NVL(T.CANCELADO, 0) <> 1"),
                                              1, pedido::opContendo, 2,
                                              {{"CODIGO_REPRESENTANTE", Variant(v_codigo_representante)}, {"CODIGO_EMPRESA", Variant(EmpresaEscolhida())}});
    if (v.IsNullOrEmpty()) return;
    NumEdit3->Text(v.ToString());
    NumEdit3Exit(NumEdit3);
}

void TF_LiberacaoPrecoProduto::B_CondicaoClick(TObject*)
{
    // The code is the second column here and the description the first, so the two column numbers
    // are swapped against the other look-ups. The list is already limited to conditions valid for
    // the client and table.
    const Variant v = pedido::PesquisaDetalhe(
        liberacao::SqlCondicoesValidas(QStringLiteral("DISTINCT P.DESCRICAO \"Descrição\", P.CODIGO_CONDICAO_PAGAMENTO \"Código\"")), 2,
        pedido::opContendo, 1,
        {{"CODIGO_CLIENTE", Variant(v_codigo_cliente)}, {"SEQUENCIAL_TABELA_PRECO", Variant(v_sequencial_tabela_preco)}});
    if (v.IsNullOrEmpty()) return;
    NumEdit4->Text(v.ToString());
    NumEdit4Exit(NumEdit4);
}

// The line in progress is saved before the query closes, as closing would lose it. The new open
// then picks up the current header through Q_ProdutosBeforeOpen.
void TF_LiberacaoPrecoProduto::b_executeClick(TObject*)
{
    PostaLinhaPendente();
    Q_Produtos->Close();
    Q_Produtos->Open();
}

// The quantity can be typed when the table varies with the quantity sold, or when the release is
// not for the network (CheckBox1) and the company's parameter is 1. For example, with the box
// checked the column is locked under a table with variation 0 and open under one with variation 1.
bool TF_LiberacaoPrecoProduto::QuantidadeSomenteLeitura() const
{
    return (CheckBox1->Checked() || LiberaQuantidadeNegociada() != 1) && v_variacao_unidade_vendida == 0;
}

void TF_LiberacaoPrecoProduto::CheckBox1Click(TObject*)
{
    DTVProdutoPESO_MINIMO->Properties.ReadOnly = CheckBox1->Checked() || LiberaQuantidadeNegociada() != 1;
}

void TF_LiberacaoPrecoProduto::B_SairClick(TObject* Sender)
{
    // Saves the line in progress before the base form's exit. A line that is refused aborts here,
    // so the user can correct it.
    PostaLinhaPendente();
    TF_Single_Form5::B_SairClick(Sender);
}

void TF_LiberacaoPrecoProduto::b_produtosClick(TObject*)
{
    auto padrao = std::make_unique<TF_LiberacaoPrecoProdutoPadrao>(this);
    padrao->ShowModal();
    padrao.reset();
    // The product table behind this dialog decides which lines the list shows and their PADRAO
    // flag, so the list is read again once the dialog has closed.
    Q_Produtos->Close();
    Q_Produtos->Open();
}

// ---------------------------------------------------------------- the grid

void TF_LiberacaoPrecoProduto::Q_ProdutosBeforeOpen(TDataSet*)
{
    // Each open reads the header afresh, so callers just close and open the query. Keys that are
    // still 0 are passed as they are.
    TQuery& q = *Q_Produtos;
    q.ParamByName(PlanilhaCampo("empresa")).AsFloat(EmpresaEscolhida());
    q.ParamByName(PlanilhaCampo("representante")).AsFloat(v_codigo_representante);
    q.ParamByName(PlanilhaCampo("cliente")).AsFloat(v_codigo_cliente);
    q.ParamByName(PlanilhaCampo("tabela_preco")).AsFloat(v_sequencial_tabela_preco);
    q.ParamByName(PlanilhaCampo("condicao_pagamento")).AsFloat(v_sequencial_condicao_pagamento);
    // The time of day is cut off so that the sheet's dates compare as whole days with the stored
    // range. The save and the removal do the same and so find the same rows.
    q.ParamByName(PlanilhaCampo("data_vencimento")).AsDateTime(edtDataInicial->Date().DatePart());
    q.ParamByName(PlanilhaCampo("data_vencimento_final")).AsDateTime(edtDataFinal->Date().DatePart());
    // Loaded here because Q_ProdutosAfterOpen sets up the quantity column from this parameter,
    // which has to be that of the company now chosen.
    ReabreConsulta(*Q_Parametros, {{"CODIGO_EMPRESA", Variant(EmpresaEscolhida())}});
}

// Lines can be added or edited once agent, client and table are known. The condition is not
// required, since 0 is a valid choice for it.
void TF_LiberacaoPrecoProduto::AtualizaBotoes()
{
    const bool escolhido = v_codigo_representante != 0 && v_codigo_cliente != 0 && v_sequencial_tabela_preco != 0;
    B_Adiciona->Enabled(escolhido);
    cxGridProduto->Enabled(escolhido);
    // A line with PADRAO 1 cannot be removed here, so the button depends on the current line and
    // is set again at every scroll.
    B_Exclui->Enabled(escolhido && Q_Produtos->Active() && !Q_Produtos->IsEmpty() && NumeroCampo(*Q_Produtos, PlanilhaCampo("PADRAO")) == 0);
}

// With variation 1 the column holds an expected quantity, shown without decimals; otherwise, where
// the quantity may be negotiated, it holds a minimum weight with three. In the remaining case the
// column is locked, and its caption and format stay as they were.
void TF_LiberacaoPrecoProduto::AplicaColunaQuantidade()
{
    DTVProdutoPESO_MINIMO->Properties.ReadOnly = QuantidadeSomenteLeitura();
    TField* peso = Q_Produtos->FindField(PlanilhaCampo("PESO_MINIMO_LIBERACAO"));
    if (v_variacao_unidade_vendida == 1) {
        DTVProdutoPESO_MINIMO->Caption(QStringLiteral("Qtde Prevista"));
        if (peso) peso->DisplayFormat(QStringLiteral(",0"));
    } else if (!CheckBox1->Checked() && LiberaQuantidadeNegociada() == 1) {
        DTVProdutoPESO_MINIMO->Caption(QString::fromUtf8("Peso Mínimo"));
        if (peso) peso->DisplayFormat(QStringLiteral(",0.000"));
    }
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterOpen(TDataSet*)
{
    AtualizaBotoes();
    for (const char* c : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "COMISSAO"})
        if (TField* f = Q_Produtos->FindField(PlanilhaCampo(c))) f->DisplayFormat(QStringLiteral(",0.00"));
    // Three decimals are the starting format. AplicaColunaQuantidade has to come after this line,
    // because it may change the format to whole numbers.
    if (TField* f = Q_Produtos->FindField(PlanilhaCampo("PESO_MINIMO_LIBERACAO"))) f->DisplayFormat(QStringLiteral(",0.000"));
    AplicaColunaQuantidade();
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterScroll(TDataSet*) { AtualizaBotoes(); }

// A new line starts with 0 rather than null in these columns. PADRAO 0 marks it as added by hand,
// which is what lets B_Exclui act on it.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterInsert(TDataSet*)
{
    for (const char* c : {"PADRAO", "ALTERA_COMISSAO", "VENDA_LIBERADA"}) Q_Produtos->FieldByName(PlanilhaCampo(c)).AsFloat(0);
}

void TF_LiberacaoPrecoProduto::B_AdicionaClick(TObject*)
{
    // The line in progress is saved before a new one is opened; if it is refused, no new line is
    // added.
    PostaLinhaPendente();
    Q_Produtos->Append();
    pedido::Foca(cxGridProduto);
}

void TF_LiberacaoPrecoProduto::FormKeyUp(TObject*, Word& Key, TShiftState)
{
    // F3 in the code column opens the product lookup, as the column's button does.
    if (Key == kPlanilhaF3 && DTVProduto->Controller.FocusedColumn() == DTVProdutoCODIGO_PRODUTO) {
        DTVProdutoCODIGO_PRODUTOPropertiesButtonClick();
        return;
    }
    // Tab or Enter on the commission, treated as the last column to fill in, saves a new line and
    // opens the next. An existing line being edited is in dsEdit and is left to the grid's own
    // handling.
    if ((Key != VK_TAB && Key != VK_RETURN) || !Q_Produtos->Active() || Q_Produtos->State() != dsInsert) return;
    if (DTVProduto->Controller.FocusedColumn() != DTVProdutoCOMISSAO) return;
    // Post runs the checks and the write. If it is refused, the next line is not opened and the
    // user stays on this one.
    Q_Produtos->Post();
    Q_Produtos->Append();
    DTVProduto->Controller.FocusedColumn(DTVProdutoCODIGO_PRODUTO);
}

void TF_LiberacaoPrecoProduto::DTVProdutoCODIGO_PRODUTOPropertiesButtonClick()
{
    const Variant v = PesquisaProdutoForaDoPadrao();
    if (v.IsNullOrEmpty()) return;
    CarregaProduto(v.ToString());
}

// Fills the current line from a product code, whether typed or picked. The table price comes from
// preco_minimo for the header's table, client and condition at the first date, so these have to be
// chosen beforehand.
void TF_LiberacaoPrecoProduto::CarregaProduto(const QString& codigoProduto)
{
    TQuery& q = *Q_Produtos;
    // The column button can be used while the line is merely being viewed, and a field cannot be
    // set until the dataset is in edit.
    if (!LinhaEmEdicao()) q.Edit();
    auto p = Consulta(QStringLiteral("SELECT sequencial_produto,\n"
                                     "       descricao,\n"
                                     "       norva_ven.pkg_tabela_preco.preco_minimo( :tabela_preco, pr.sequencial_produto, :empresa, :cliente,\n"
                                     "           :condicao_pagamento, :DATA, pr.sequencial_linha,\n"
                                     "           (select c.sequencial_regiao_venda from norva_fin.cliente c where c.codigo_cliente = :cliente)) preco_anterior\n"
                                     "  FROM NORVA_VEN.produto pr\n"
                                     " WHERE pr.codigo_produto = :codigo_produto"),
                      {{"tabela_preco", Variant(v_sequencial_tabela_preco)},
                       {"empresa", Variant(v_codigo_empresa)},
                       {"cliente", Variant(v_codigo_cliente)},
                       {"condicao_pagamento", Variant(v_sequencial_condicao_pagamento)},
                       {"DATA", Variant(edtDataInicial->Date().DatePart())},
                       {"codigo_produto", Variant(codigoProduto)}});
    if (p->IsEmpty()) {
        MessageDlg(QString::fromUtf8("Produto não encontrado!"), mtError, mbOK);
        q.FieldByName(PlanilhaCampo("CODIGO_PRODUTO")).Clear();
        q.Post();   // an empty code cancels the line
        return;
    }
    q.FieldByName(PlanilhaCampo("CODIGO_PRODUTO")).AsString(codigoProduto);
    q.FieldByName(PlanilhaCampo("DESCRICAO")).AsString(TextoCampo(*p, PlanilhaCampo("DESCRICAO")));
    q.FieldByName(PlanilhaCampo("SEQUENCIAL_PRODUTO")).AsFloat(NumeroCampo(*p, PlanilhaCampo("SEQUENCIAL_PRODUTO")));
    q.FieldByName(PlanilhaCampo("PRECO_ANTERIOR")).AsFloat(NumeroCampo(*p, PlanilhaCampo("PRECO_ANTERIOR")));
    // A released price or commission typed for the previous product must not carry over to the new
    // one. At 0 the line stores nothing until a price is typed.
    for (const char* c : {"PRECO_LIBERADO", "COMISSAO", "ALTERA_COMISSAO"}) q.FieldByName(PlanilhaCampo(c)).AsFloat(0);
}

void TF_LiberacaoPrecoProduto::DTVProdutoPESO_MINIMOPropertiesValidate(const QString& quantidade)
{
    // The quantity changes the price only for tables with variation 1. For the others it is a
    // plain minimum weight and the line's table price stands.
    if (v_variacao_unidade_vendida != 1 || !LinhaEmEdicao()) return;
    // Text that is not a number counts as quantity 0. The price is then looked up for that
    // quantity, and when none is found the line keeps its present table price.
    const double unidade = StrToFloatDef(quantidade, 0);
    const liberacao::PrecoTabela p = liberacao::LePrecoTabela(v_sequencial_tabela_preco, NumeroCampo(*Q_Produtos, PlanilhaCampo("SEQUENCIAL_PRODUTO")),
                                                              v_sequencial_condicao_pagamento, unidade);
    if (!p.achou) return;
    // If 500 is typed and the table gives 7.20 for it, the line gets 7.20 as its table price and
    // 500 as its quantity. Q_ProdutosBeforePost compares the released price with that 7.20.
    Q_Produtos->FieldByName(PlanilhaCampo("PRECO_ANTERIOR")).AsFloat(p.preco);
    Q_Produtos->FieldByName(PlanilhaCampo("PESO_MINIMO_LIBERACAO")).AsFloat(unidade);
}

// A line is checked against the user's bands and written at once.
void TF_LiberacaoPrecoProduto::Q_ProdutosBeforePost(TDataSet*)
{
    TQuery& q = *Q_Produtos;
    // A line without a product is dropped, not saved. Abort then stops the Post that was under
    // way, which would otherwise go on with a line that no longer exists.
    if (TextoCampo(q, PlanilhaCampo("CODIGO_PRODUTO")).trimmed().isEmpty()) {
        q.Cancel();
        Abort();
    }
    // Whatever company the sheet shows ("<Todas>" too), the releases are the session's company's.
    const double empresa = v_codigo_empresa;
    const double anterior = NumeroCampo(q, PlanilhaCampo("PRECO_ANTERIOR"));
    const double liberado = NumeroCampo(q, PlanilhaCampo("PRECO_LIBERADO"));
    // Without a released price there is nothing for a commission to apply to, so both commission
    // fields are cleared in the line and in what is sent on.
    if (liberado == 0) {
        q.FieldByName(PlanilhaCampo("COMISSAO")).AsFloat(0);
        q.FieldByName(PlanilhaCampo("ALTERA_COMISSAO")).AsFloat(0);
    }
    // The condition is checked again because the client or table may have changed since it was
    // accepted. Key 0 means no condition and is not checked.
    if (v_sequencial_condicao_pagamento != 0 &&
        !liberacao::CondicaoValidaTabela(v_codigo_cliente, v_sequencial_tabela_preco, v_sequencial_condicao_pagamento))
        Recusa(liberacao::MensagemCondicaoInvalida(), mtWarning);
    // The bands are checked whenever the table price is above the released one, a line
    // released at 0 too (its write then stores nothing, but the user is told).
    const liberacao::DecisaoAlcada d = liberacao::DecideAlcadaPorTipo(anterior, liberado, liberacao::FaixasDoUsuarioPorTipo(),
                                                                     [this] { return liberacao::PermiteForaDasFaixas(*Q_PermissaoUsuario); });
    if (!d.Permitida()) Recusa(d.mensagem, mtWarning);
    // Reached when the decision allows the price. It can still be ForaDaAlcada, meaning outside
    // the user's bands but permitted, and that is stored as 1 with the release so that such prices
    // can be told apart.
    const double foraDaAlcada = d.resultado == liberacao::DecisaoAlcada::ForaDaAlcada ? 1 : 0;
    TQuery& a = *Q_Atualiza;
    auto numero = [&a](const char* p, double v) { a.ParamByName(PlanilhaCampo(p)).AsFloat(v); };
    // A number is drawn from the sequence for every line, though the block uses it just for an
    // insert. Updates therefore leave gaps in the ids, which do no harm.
    numero("id_liberacao_preco", ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_LIBERACAO_PRECO")));
    numero("codigo_cliente", v_codigo_cliente);
    numero("codigo_empresa", empresa);
    numero("codigo_representante", v_codigo_representante);
    numero("sequencial_tabela_preco", v_sequencial_tabela_preco);
    // Sent as 0 when there is no condition; the block turns it into null for the insert and
    // compares it through NVL for the update.
    numero("sequencial_condicao_pagamento", v_sequencial_condicao_pagamento);
    numero("sequencial_produto", NumeroCampo(q, PlanilhaCampo("SEQUENCIAL_PRODUTO")));
    numero("preco_anterior", anterior);
    numero("preco_liberado", liberado);
    numero("peso_minimo_liberacao", NumeroCampo(q, PlanilhaCampo("PESO_MINIMO_LIBERACAO")));
    numero("comissao", NumeroCampo(q, PlanilhaCampo("COMISSAO")));
    numero("altera_comissao", NumeroCampo(q, PlanilhaCampo("ALTERA_COMISSAO")));
    numero("venda_liberada", NumeroCampo(q, PlanilhaCampo("VENDA_LIBERADA")));
    a.ParamByName(PlanilhaCampo("data_vencimento")).AsDateTime(edtDataInicial->Date().DatePart());
    a.ParamByName(PlanilhaCampo("data_vencimento_final")).AsDateTime(edtDataFinal->Date().DatePart());
    numero("rede", CheckBox1->Checked() ? 1 : 0);
    numero("liberado_preco_fora_alcada", foraDaAlcada);
    // The block commits, so each line is final once this returns, and cancelling later lines does
    // not undo it. If it raises an error, the Post stops and the line stays in edit.
    a.ExecSQL();
}

void TF_LiberacaoPrecoProduto::B_ExcluiClick(TObject*)
{
    // Any answer but Yes leaves before the line or the database is touched.
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYes | mbNo) != mrYes) return;
    if (Q_Produtos->State() == dsInsert) Q_Produtos->Cancel();
    else if (Q_Produtos->State() == dsEdit) Q_Produtos->Post();
    // Matches by the header's choice and the product, not by an id, because one grid line can
    // stand for several rows. All rows covering both dates go, with venda_liberada 0 or 1 alike.
    // The company is the session's, as in the save, so what was stored from this sheet is what is
    // found.
    Executa(QStringLiteral(" DELETE norva_ven.liberacao_preco \n"
                           "   WHERE codigo_empresa = :codigo_empresa \n"
                           "     AND codigo_cliente = :codigo_cliente\n"
                           "     AND codigo_representante = :codigo_representante\n"
                           "     AND sequencial_tabela_preco = :sequencial_tabela_preco\n"
                           "     AND NVL(sequencial_condicao_pagamento, 0) = :sequencial_condicao_pagamento\n"
                           "     AND sequencial_produto = :sequencial_produto\n"
                           "     AND :data_vencimento BETWEEN data_vencimento AND NVL(data_vencimento_final, data_vencimento)\n"
                           "     AND :data_vencimento_final BETWEEN data_vencimento AND NVL(data_vencimento_final, data_vencimento)"),
            {{"codigo_empresa", Variant(v_codigo_empresa)},
             {"codigo_cliente", Variant(v_codigo_cliente)},
             {"codigo_representante", Variant(v_codigo_representante)},
             {"sequencial_tabela_preco", Variant(v_sequencial_tabela_preco)},
             {"sequencial_condicao_pagamento", Variant(v_sequencial_condicao_pagamento)},
             {"sequencial_produto", Variant(NumeroCampo(*Q_Produtos, PlanilhaCampo("SEQUENCIAL_PRODUTO")))},
             {"data_vencimento", Variant(edtDataInicial->Date().DatePart())},
             {"data_vencimento_final", Variant(edtDataFinal->Date().DatePart())}});
    // The delete goes straight to the database, so the list has to be read again to drop the line
    // and to show any other state the product now has.
    Q_Produtos->Close();
    Q_Produtos->Open();
}
