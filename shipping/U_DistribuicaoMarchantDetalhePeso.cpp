/*
 * Adds a weight to the item dialog and replaces what happens on leaving the product and quantity
 * fields. The product step fills in the key and description and fetches a price only when the item
 * has none; the quantity step caps the quantity and then works out the weight from the average
 * chosen in the window. The averages come from the window's product list, while the dialog's own
 * Q_Produto supplies the quantity available.
 */
#include "shipping/U_DistribuicaoMarchantDetalhePeso.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shipping/U_DistribuicaoMarchant.h"

namespace {
const char* const kDescricaoDistribuicaoMarchantDetalhePeso =
#include "shipping/U_DistribuicaoMarchantDetalhePeso.dfm.inc"
    ;

// The window function repeats the total on each row, so reading the first one is enough: stored
// items of 10.5 and 9.5 both carry 20. It spans all distributions of the order and counts weights
// stored in the table, not one still being typed.
const char* const kSqlValidaDistribuicao =
    "SELECT /*PRG#8769*/ DMI.ID_DISTRIBUICAO_MARCHANT_ITEM, DMI.QUANTIDADE, DMI.PESO_MARCHANT,\n"
    "       sum(dmi.peso_marchant) over() peso_distribuido\n"
    "  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM DMI\n"
    "  JOIN NORVA_VEN.DISTRIBUICAO_MARCHANT DM ON DM.ID_DISTRIBUICAO_MARCHANT = DMI.ID_DISTRIBUICAO_MARCHANT\n"
    "  JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = DMI.SEQUENCIAL_PRODUTO\n"
    " WHERE DM.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO";

// The unit price of the order's first item whose product code matches.
const char* const kSqlPrimeiroValorUnitario =
    "SELECT /*PRG#8769*/ I.VALOR_UNITARIO FROM NORVA_VEN.ITEM_PEDIDO I\n"
    "  JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.CODIGO_PRODUTO LIKE :CODIGO_PRODUTO\n"
    " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";
} // namespace

// The false argument asks for availability without breaking composed products into their children.
// peso_ is the same window as janela_, kept under its derived type to reach the choice of average.
TF_DistribuicaoMarchantDetalhePeso::TF_DistribuicaoMarchantDetalhePeso(TF_DistribuicaoMarchantPeso& janela)
    : TF_DistribuicaoMarchantDetalhe(janela, kDescricaoDistribuicaoMarchantDetalhePeso, "shipping/U_DistribuicaoMarchantDetalhePeso.dfm",
                                     TF_DistribuicaoMarchant::SqlProdutosADistribuir(true, false)),
      peso_(janela)
{
    Name(QStringLiteral("F_DistribuicaoMarchantDetalhePeso"));
    // The base constructor binds only the controls it knows, so the weight field is looked up
    // here; a missing or wrongly typed one stops construction before DoCreate.
    DBEdit4 = dynamic_cast<TDBEdit*>(FindComponent(QStringLiteral("DBEdit4")));
    if (!DBEdit4) throw EFormDescriptionError(QStringLiteral("shipping/U_DistribuicaoMarchantDetalhePeso.dfm: no component DBEdit4"));
    Q_valida_distribuicao.Name(QStringLiteral("Q_valida_distribuicao"));
    Q_valida_distribuicao.SQL.Text(QString::fromUtf8(kSqlValidaDistribuicao));
    DoCreate();
}

TF_DistribuicaoMarchantDetalhePeso::~TF_DistribuicaoMarchantDetalhePeso() = default;

void TF_DistribuicaoMarchantDetalhePeso::DBEdit1Exit(TObject*)
{
    TQuery& item = janela_.Q_ItemDistribuicao;
    const QString codigo = TextoCampo(item, QStringLiteral("CODIGO_PRODUTO")).trimmed();
    // Unlike the base handler, this one also stops when the product is not available, leaving the
    // price untouched.
    if (!ProdutoADistribuir(item, codigo, [](const QString& m) { ShowMessage(m); })) return;
    if (item.State() != dsEdit && item.State() != dsInsert) item.Edit();
    if (NumeroCampo(Q_Produto, QStringLiteral("QUANTIDADE")) > 0) {
        item.FieldValues(QStringLiteral("DESCRICAO"), Q_Produto.FieldValues(QStringLiteral("DESCRICAO")));
        item.FieldValues(QStringLiteral("SEQUENCIAL_PRODUTO"), Q_Produto.FieldValues(QStringLiteral("SEQUENCIAL_PRODUTO")));
    }
    // A unit price already keyed is kept.
    if (NumeroCampo(item, QStringLiteral("VALOR_UNITARIO")) != 0) return;
    TQuery preco(kDataBase);
    preco.SQL.Text(QString::fromUtf8(kSqlPrimeiroValorUnitario));
    preco.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(janela_.Pedido());
    preco.ParamByName(QStringLiteral("CODIGO_PRODUTO")).AsString(codigo);
    preco.Open();
    // This statement can return no row, unlike the base dialog's aggregate, so the price is
    // written only when one was found.
    if (!preco.IsEmpty()) item.FieldValues(QStringLiteral("VALOR_UNITARIO"), preco.FieldValues(QStringLiteral("VALOR_UNITARIO")));
}

void TF_DistribuicaoMarchantDetalhePeso::DBEdit2Exit(TObject*)
{
    // The cap must come first, since the weight is worked out from the quantity in the row: with 4
    // available and 6 typed, the weight is for 4.
    LimitaQuantidade(true);
    CalculaPeso();
}

void TF_DistribuicaoMarchantDetalhePeso::CalculaPeso()
{
    TQuery& item = janela_.Q_ItemDistribuicao;
    const QString codigo = TextoCampo(item, QStringLiteral("CODIGO_PRODUTO")).trimmed();
    Q_valida_distribuicao.Close();
    Q_valida_distribuicao.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(janela_.Pedido());
    Q_valida_distribuicao.ParamByName(QStringLiteral("CODIGO_PRODUTO")).AsString(codigo);
    Q_valida_distribuicao.Open();
    // Until weight of the product is distributed the weight stays as it is (0 or keyed).
    if (Q_valida_distribuicao.IsEmpty() || NumeroCampo(Q_valida_distribuicao, QStringLiteral("PESO_DISTRIBUIDO")) <= 0) return;
    // The averages are those of the product's row among what is left to distribute; with
    // none left of it there is no average to apply and the weight stays.
    TQuery& produtos = janela_.Q_Produto;
    // This is the window's list, not the dialog's query of the same name. Locate moves that list
    // to the product's row, which the averages below are read from.
    if (!produtos.Locate(QStringLiteral("CODIGO_PRODUTO"), Variant(codigo))) return;
    const double peso = TF_DistribuicaoMarchantPeso::PesoCalculado(
        peso_.cxRadioGroup1->ItemIndex(), NumeroCampo(item, QStringLiteral("QUANTIDADE")), NumeroCampo(produtos, QStringLiteral("PESO_MEDIO_PRODUTO")),
        NumeroCampo(produtos, QStringLiteral("PESO_MEDIO_EMBARCADO")), NumeroCampo(produtos, QStringLiteral("PESO_MEDIO_DISTRIBUIR")));
    if (item.State() != dsEdit && item.State() != dsInsert) item.Edit();
    // Once weight of the product has been distributed, this replaces a weight typed by hand each
    // time the quantity field is left.
    item.FieldValues(QStringLiteral("PESO_MARCHANT"), Variant(peso));
}
