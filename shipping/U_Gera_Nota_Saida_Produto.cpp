/*
 * Fills one item of an outgoing invoice from the orders of its load list, then completes and
 * checks it at posting. Typing a product code, or picking one in the search, leads to DBEdit1Exit,
 * which loads the product and proposes quantity and price. Posting leads to
 * Q_Item_SaidaBeforePost, which sets weight, value and tax codes, or aborts. The item row belongs
 * to the parent screen, and Q_Produto, loaded in the first step, is read again in the second.
 */
#include "shipping/U_Gera_Nota_Saida_Produto.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/db/Db.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shipping/U_Gera_Nota_Saida.h"

namespace {
const char* const kDescricaoGeraNotaSaidaProduto =
#include "shipping/U_Gera_Nota_Saida_Produto.dfm.inc"
    ;

// The product's order items on the load list: what is to be billed of each, its price,
// discount and unit, and the weight of its batches.
const char* const kSqlProdutoPedido =
    "SELECT I.SEQUENCIAL_ITEM_PEDIDO, P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA, SUM(I.QUANTIDADE_FATURAR) QUANTIDADE,\n"
    "       I.VALOR_UNITARIO, NVL(I.DESCONTO, 0) DESCONTO, DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'KG') UNIDADE,\n"
    "       NVL((SELECT SUM(L.PESO) FROM NORVA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO), 0) PESO\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PEDIDO PE, NORVA_VEN.PRODUTO P\n"
    " WHERE PE.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
    "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND PE.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
    " GROUP BY I.SEQUENCIAL_ITEM_PEDIDO, P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA, I.VALOR_UNITARIO, I.DESCONTO,\n"
    "          I.TIPO_UNIDADE_MEDIDA";

// Distribution mode: the product's shipped quantity and weight over the list, unpriced.
const char* const kSqlProdutoRomaneio =
    "SELECT 0 SEQUENCIAL_ITEM_PEDIDO, P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA, SUM(I.QUANTIDADE_EXPEDIDO) QUANTIDADE,\n"
    "       0 VALOR_UNITARIO, 0 DESCONTO, DECODE(P.CODIGO_UNIDADE_MEDIDA, 'KG', 'KG', 'UN') UNIDADE, SUM(I.QUANTIDADE_PESO) PESO\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PEDIDO PE, NORVA_VEN.PRODUTO P\n"
    " WHERE PE.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
    "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND PE.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
    " GROUP BY P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA";

const char* const kSqlPautaProduto =
    "SELECT I.PRECO FROM NORVA_VEN.ITEM_PRECO I, NORVA_VEN.TABELA_PRECO T, NORVA_VEN.PRODUTO P\n"
    " WHERE T.SEQUENCIAL_TABELA_PRECO = I.SEQUENCIAL_TABELA_PRECO\n"
    "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND T.SEQUENCIAL_TABELA_PRECO = :TABELA_PAUTA\n"
    "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO";

const char* const kSqlProdutosLookup =
    "SELECT pr.codigo_produto \"Código\", pr.descricao \"Descrição\", SUM(i.quantidade_faturar) \"Quantidade\"\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO i, NORVA_VEN.PEDIDO pe, NORVA_VEN.PRODUTO pr\n"
    " WHERE pe.sequencial_pedido = i.sequencial_pedido\n"
    "   AND pr.sequencial_produto = i.sequencial_produto\n"
    "   AND pe.sequencial_romaneio = :SEQUENCIAL_ROMANEIO\n"
    " GROUP BY pr.codigo_produto, pr.descricao";

const char* const kSqlFaturado =
    "SELECT NVL(SUM(S.QUANTIDADE), 0) QUANTIDADE FROM NORVA_VEN.ITEM_SAIDA_PRODUTO S, NORVA_MAT.NOTA_SAIDA N\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND S.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO";

// Prices of zero or less are left out, so an empty result means that the product has no usable
// list price.
const char* const kSqlPrecoPauta =
    "SELECT I.preco FROM NORVA_VEN.ITEM_PRECO I, NORVA.CONFIG_NORVA C\n"
    " WHERE I.SEQUENCIAL_TABELA_PRECO = C.TABELA_PAUTA\n"
    "   AND I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
    "   AND I.PRECO > 0";

// The tax codes hang on three things: the product's ICMS group, the order category and the region
// of the client's state. An unknown client makes the subselect null, and then no row matches.
const char* const kSqlGrupoIcms =
    "SELECT G.CODIGO_SITUACAO_TRIBUTARIA, G.CODIGO_NATUREZA_OPERACAO\n"
    "  FROM NORVA_VEN.ITEM_GRUPO_ICMS G, NORVA_VEN.PRODUTO P\n"
    " WHERE G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
    "   AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
    "   AND G.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND G.DESTINO = (SELECT E.CODIGO_REGIAO_UF FROM NORVA_MAT.ESTADO E, NORVA_FIN.CLIENTE C\n"
    "                     WHERE E.UF = C.UF AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE)";
} // namespace

TF_Gera_Nota_Saida_Produto::TF_Gera_Nota_Saida_Produto(TF_Gera_Nota_Saida& tela) : TF_DetailGrid2(&tela), tela_(tela)
{
    Name(QStringLiteral("F_Gera_Nota_Saida_Produto"));
    Q_Produto.Name(QStringLiteral("Q_Produto"));
    // The query is chosen once, here, from the screen's mode. Both texts return the same columns
    // and take the same parameters, so the later steps need no case for the mode; in distribution
    // mode price, discount and order item simply come back as 0.
    Q_Produto.SQL.Text(QString::fromUtf8(tela.ModoDistribuicao() ? kSqlProdutoRomaneio : kSqlProdutoPedido));
    Q_Pauta.Name(QStringLiteral("Q_Pauta"));
    Q_Pauta.SQL.Text(QString::fromUtf8(kSqlPautaProduto));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoGeraNotaSaidaProduto), QStringLiteral("shipping/U_Gera_Nota_Saida_Produto.dfm"),
                 {{QStringLiteral("DS_Item_Saida"), &tela.DS_Item_Saida}})
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(b_produto)
        .BIND_MEMBER(DBText1)
        .BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(DBEdit3);
    FirstTabField = DBEdit1;
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == VK_F3) b_produto->Click();
    };
    b_produto->OnClick = [this](TObject* s) { b_produtoClick(s); };
    // While the dialog is open the screen's item query checks and weighs what it posts,
    // and the record editor's transaction marks the batches.
    tela.Q_Item_Saida.BeforePost = [this](TDataSet* d) { Q_Item_SaidaBeforePost(d); };
    OnCommit = [&tela](uint8_t operacao) {
        tela.Marca_Lotes(operacao);
        tela.LiberaLotes(operacao);
    };
    DoCreate();
}

TF_Gera_Nota_Saida_Produto::~TF_Gera_Nota_Saida_Produto()
{
    // The handler set in the constructor captures this dialog, while the query lives on in the
    // screen. Left in place, the next post would call into a destroyed object.
    tela_.Q_Item_Saida.BeforePost = nullptr;
    BeforeDestruction();
}

void TF_Gera_Nota_Saida_Produto::B_SairClick(TObject* Sender)
{
    // Set before the base class acts, so that a DBEdit1Exit set off by leaving returns early
    // instead of searching for a half-typed code and refusing it.
    sair = true;
    TF_DetailGrid2::B_SairClick(Sender);
}

// At a price of 2.50, with quantity 4 and weight 10.2, unit 'U' gives 10.00 and 'P' gives 25.50.
// Rounding works on whole cents: 6.666 becomes 666.6, then 667, then 6.67.
double TF_Gera_Nota_Saida_Produto::ValorItem(const QString& tipoUnidade, double preco, double quantidade, double peso)
{
    const double valor = tipoUnidade == QLatin1String("U") ? preco * quantidade : preco * peso;
    return static_cast<double>(Round(valor * 100)) / 100;
}

double TF_Gera_Nota_Saida_Produto::QuantidadeFaturada(double romaneio, double sequencialProduto)
{
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(kSqlFaturado));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio);
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat(sequencialProduto);
    q.Open();
    return NumeroCampo(q, QStringLiteral("QUANTIDADE"));
}

// Works on the fields of the current item row, so type, price, quantity and weight must be in
// place before the call, and the row must be open for editing.
void TF_Gera_Nota_Saida_Produto::Valor_Total()
{
    TQuery& item = tela_.Q_Item_Saida;
    item.FieldValues(QStringLiteral("VALOR_TOTAL"),
                     Variant(ValorItem(TextoCampo(item, QStringLiteral("TIPO_UNIDADE_MEDIDA")), NumeroCampo(item, QStringLiteral("VALOR_UNITARIO")),
                                       NumeroCampo(item, QStringLiteral("QUANTIDADE")), NumeroCampo(item, QStringLiteral("PESO")))));
}

void TF_Gera_Nota_Saida_Produto::b_produtoClick(TObject*)
{
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    F_PesquisaGlobal2->Vincula(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(tela_.Romaneio()));
    const Variant escolhido = F_PesquisaGlobal2->Open(QString::fromUtf8(kSqlProdutosLookup), 1, 2, 3, pgWordSearch);
    if (escolhido.IsNullOrEmpty()) return;
    TQuery& item = tela_.Q_Item_Saida;
    if (item.State() != dsEdit && item.State() != dsInsert) item.Edit();
    item.FieldValues(QStringLiteral("CODIGO_PRODUTO"), escolhido);
    // Setting the field from code does not make the edit lose focus, so the exit step is run by
    // hand to load the chosen product.
    DBEdit1Exit(DBEdit1);
}

void TF_Gera_Nota_Saida_Produto::DBEdit1Exit(TObject*)
{
    TQuery& item = tela_.Q_Item_Saida;
    const QString codigo = TextoCampo(item, QStringLiteral("CODIGO_PRODUTO")).trimmed();
    // A quantity other than 0 marks a row that is already filled; going on would overwrite the
    // quantity and price the user may have changed.
    if (codigo.isEmpty() || codigo == QLatin1String("0") || sair || NumeroCampo(item, QStringLiteral("QUANTIDADE")) != 0) return;
    const Variant tabelaPauta = LeConfiguracao(QStringLiteral("tabela_pauta"));
    // Without a configured table the key becomes 0, and the test on pauta further down then keeps
    // the order's price.
    const double pauta = tabelaPauta.IsNullOrEmpty() ? 0 : tabelaPauta.ToDouble();
    ReabreConsulta(Q_Pauta, {{"TABELA_PAUTA", Variant(pauta)}, {"CODIGO_PRODUTO", Variant(codigo)}});
    ReabreConsulta(Q_Produto, {{"SEQUENCIAL_ROMANEIO", Variant(tela_.Romaneio())}, {"CODIGO_PRODUTO", Variant(codigo)}});
    if (Q_Produto.IsEmpty()) {
        MessageDlg(QStringLiteral("Este produto não pertence a este pedido! "), mtError, mbOK);
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        Abort();
    }
    const double produto = NumeroCampo(Q_Produto, QStringLiteral("SEQUENCIAL_PRODUTO"));
    const double faturado = QuantidadeFaturada(tela_.Romaneio(), produto);
    if (item.State() != dsEdit && item.State() != dsInsert) item.Edit();
    item.FieldValues(QStringLiteral("DESCRICAO"), Q_Produto.FieldValues(QStringLiteral("DESCRICAO")));
    item.FieldValues(QStringLiteral("SEQUENCIAL_PRODUTO"), Variant(produto));
    // 'P' makes ValorItem multiply by weight, 'U' by quantity; the choice follows the product's
    // own unit, not the UNIDADE column of the query.
    item.FieldValues(QStringLiteral("TIPO_UNIDADE_MEDIDA"),
                     Variant(TextoCampo(Q_Produto, QStringLiteral("CODIGO_UNIDADE_MEDIDA")) == QLatin1String("KG") ? QStringLiteral("P") : QStringLiteral("U")));
    // Proposes the open balance: 10 to bill with 4 already invoiced gives 6.
    item.FieldValues(QStringLiteral("QUANTIDADE"), Variant(NumeroCampo(Q_Produto, QStringLiteral("QUANTIDADE")) - faturado));
    // The list price needs the box ticked, a configured table and a price found in it; if one is
    // lacking, the order's price is used.
    const bool usaPauta = tela_.cbPauta->Checked() && pauta != 0 && !Q_Pauta.IsEmpty();
    item.FieldValues(QStringLiteral("VALOR_UNITARIO"), usaPauta ? Q_Pauta.FieldValues(QStringLiteral("PRECO")) : Q_Produto.FieldValues(QStringLiteral("VALOR_UNITARIO")));
    item.FieldValues(QStringLiteral("DESCONTO"), Q_Produto.FieldValues(QStringLiteral("DESCONTO")));
    // PESO is only worked out at posting, so for 'P' items this value is provisional until
    // Valor_Total runs again there.
    Valor_Total();
}

// Runs before the row is written, and an Abort inside it cancels the post. Batches come before the
// value because they give the weight, and the value may need the weight.
void TF_Gera_Nota_Saida_Produto::Q_Item_SaidaBeforePost(TDataSet*)
{
    TQuery& item = tela_.Q_Item_Saida;
    bool ok = false;
    // Takes the quantity straight from the edit, as typed text may not have reached the field yet.
    // Text that does not parse leaves the field's value in force.
    const double digitada = DBEdit2->Text().trimmed().toDouble(&ok);
    if (ok) item.FieldValues(QStringLiteral("QUANTIDADE"), Variant(digitada));
    const double quantidade = NumeroCampo(item, QStringLiteral("QUANTIDADE"));
    const double produto = NumeroCampo(item, QStringLiteral("SEQUENCIAL_PRODUTO"));
    tela_.item_saida_produto = NumeroCampo(item, QStringLiteral("ID_ITEM_SAIDA_PRODUTO"));

    double bruto = 0, embalagem = 0;
    // The call returns gross and packaging weight through its last two arguments; 105.4 less 5.4
    // stores a net weight of 100.
    tela_.SelecionaLotes(produto, NumeroCampo(Q_Produto, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")), quantidade, bruto, embalagem);
    item.FieldValues(QStringLiteral("PESO"), Variant(bruto - embalagem));
    Valor_Total();

    const double faturado = QuantidadeFaturada(tela_.Romaneio(), produto);
    const double doProduto = NumeroCampo(Q_Produto, QStringLiteral("QUANTIDADE"));
    // With 10 to bill and 4 invoiced, 6 passes and 7 is refused with a balance of 6 in the
    // message.
    if (faturado + quantidade > doProduto) {
        MessageDlg(QStringLiteral("Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é ") +
                       FormatFloat(QStringLiteral("0.###"), doProduto - faturado),
                   mtInformation, mbOK);
        Abort();
    }

    {
        TQuery q(kDataBase);
        q.SQL.Text(QString::fromUtf8(kSqlPrecoPauta));
        q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat(produto);
        q.Open();
        // Three cases: no list price writes 0, an empty field takes the price found, and a value
        // already on the item is kept.
        if (q.IsEmpty()) item.FieldValues(QStringLiteral("valor_unitario_pauta"), Variant(0.0));
        else if (item.FieldByName(QStringLiteral("valor_unitario_pauta")).IsNull())
            item.FieldValues(QStringLiteral("valor_unitario_pauta"), q.FieldValues(QStringLiteral("preco")));
    }

    TQuery icms(kDataBase);
    icms.SQL.Text(QString::fromUtf8(kSqlGrupoIcms));
    icms.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat(produto);
    icms.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat(tela_.Categoria());
    icms.ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(tela_.Cliente());
    icms.Open();
    // Both codes below come from this row, so a combination of product, category and region
    // without one is refused.
    if (icms.IsEmpty()) {
        Recusa(QStringLiteral("Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! "), mtError);
    }
    item.FieldValues(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), icms.FieldValues(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
    item.FieldValues(QStringLiteral("CODIGO_NATUREZA_OPERACAO"), icms.FieldValues(QStringLiteral("CODIGO_NATUREZA_OPERACAO")));
}
