/*
 * Splits an order of the current load list among clients, as distributions with a header and
 * items, in one window by quantity and another by weight. Both share a constructor and most of the
 * flow. Choosing a client or distribution fills the fields, and b_executaClick then rereads the
 * data sets from those fields. Adding, changing or deleting an item first saves the header through
 * Grava, because the items need its key in sequencial_distribuicao, and then hands the item set to
 * a detail window. Leaving removes distributions that have no items.
 */
#include "shipping/U_DistribuicaoMarchant.h"
#include "shipping/ContextoRomaneio.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Db.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shipping/U_DistribuicaoMarchantDetalhe.h"
#include "shipping/U_DistribuicaoMarchantDetalhePeso.h"

TFormSlot<TF_DistribuicaoMarchant> F_DistribuicaoMarchant;
TFormSlot<TF_DistribuicaoMarchantPeso> F_DistribuicaoMarchantPeso;

namespace {

// The billing screen's current load list, which both distributions work on.
double RomaneioAtualDistribuicao()
{
    // Returns 0 when no billing screen is open or its load lists are closed or empty, so the
    // window can still open its queries with a harmless key instead of touching a missing screen.
    ContextoRomaneio* fat = ContextoRomaneioAtual();
    if (!fat || !fat->Q_Romaneio.Active() || fat->Q_Romaneio.IsEmpty()) return 0;
    return NumeroCampo(fat->Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"));
}

const char* const kDescricaoDistribuicaoMarchant =
#include "shipping/U_DistribuicaoMarchant.dfm.inc"
    ;
const char* const kDescricaoDistribuicaoMarchantPeso =
#include "shipping/U_DistribuicaoMarchantPeso.dfm.inc"
    ;

// The agent and the payment condition are outer joined, so an order lacking either is still
// listed. FormShow leaves the set on its first row, and Pedido() reads from there, so with several
// orders on the load list the one with the lowest sequence number is distributed.
const char* const kSqlPedido =
    "SELECT P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE,\n"
    "       R.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO\n"
    "  FROM NORVA_VEN.PEDIDO P\n"
    "  LEFT JOIN NORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    "  LEFT JOIN NORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    " ORDER BY P.SEQUENCIAL_PEDIDO";

// The header being edited, found by order, client and number together. Callers pass 0 as the
// number when the client has no distribution yet, which leaves an open set that
// PreparaDistribuicao can append to.
const char* const kSqlDistribuicao =
    "SELECT D.ID_DISTRIBUICAO_MARCHANT, D.CODIGO_CLIENTE, D.SEQUENCIAL_PEDIDO, D.SEQUENCIAL_CONDICAO_PAGAMENTO, D.ID_ESPECIE_COBRANCA\n"
    "  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT D\n"
    " WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND D.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    "   AND D.ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT";

// The product columns are there for the grid; the statements of Upd_ItemDistribuicao write just
// the item table's own columns.
const char* const kSqlItemDistribuicao =
    "SELECT DI.ID_DISTRIBUICAO_MARCHANT_ITEM, DI.ID_DISTRIBUICAO_MARCHANT, DI.SEQUENCIAL_PRODUTO, DI.QUANTIDADE,\n"
    "       DI.VALOR_UNITARIO, DI.PESO_MARCHANT, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA\n"
    "  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM DI\n"
    "  LEFT JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = DI.SEQUENCIAL_PRODUTO\n"
    " WHERE DI.ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT\n"
    " ORDER BY PR.CODIGO_PRODUTO";

// The client's distribution on the order, with its payment condition.
const char* const kSqlDistribuicaoCliente =
    "SELECT D.ID_DISTRIBUICAO_MARCHANT, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO, D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT D\n"
    "  LEFT JOIN NORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    " WHERE D.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    "   AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

// One distribution of the order by its number, with its client and condition.
const char* const kSqlDistribuicaoNumero =
    "SELECT D.ID_DISTRIBUICAO_MARCHANT, D.CODIGO_CLIENTE, C.RAZAO_SOCIAL, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO,\n"
    "       D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT D\n"
    "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = D.CODIGO_CLIENTE\n"
    "  LEFT JOIN NORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    " WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND D.ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT";

// The clients of the order's agent that are not blocked (their entity's code is what is
// keyed), once each however many times the agent is linked to them.
const char* const kSqlClientesAgente =
    "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", C.NOME_FANTAZIA \"Fantasia\", C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\"\n"
    "  FROM NORVA_FIN.CLIENTE C\n"
    "  JOIN NORVA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
    " WHERE CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
    "   AND ";

// The conditions allowed for the client's status. CondicaoPermitida appends another AND to this
// text and reads the description as the second column, so the statement has to end inside its
// WHERE clause and keep its column order.
const char* const kSqlCondicoesCliente =
    "SELECT CP.CODIGO_CONDICAO_PAGAMENTO \"Código\", CP.DESCRICAO \"Descrição\"\n"
    "  FROM NORVA_FIN.CLIENTE C\n"
    "  JOIN NORVA_FIN.CONDICAO_SITUACAO CS ON CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
    "  JOIN NORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE";

const char* const kSqlDistribuicoesPedido =
    "SELECT D.ID_DISTRIBUICAO_MARCHANT \"Código Distribuição\", D.CODIGO_CLIENTE \"Código_Cliente\", C.RAZAO_SOCIAL \"Razão Social\",\n"
    "       CP.DESCRICAO \"Cond. Pagamento\"\n"
    "  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT D\n"
    "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = D.CODIGO_CLIENTE\n"
    "  LEFT JOIN NORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    " WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

// A distribution's items, then the distribution; the order's distributions left without items.
const char* const kSqlDesfaz =
    "BEGIN\n"
    "  DELETE FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM WHERE ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT;\n"
    "  DELETE FROM NORVA_VEN.DISTRIBUICAO_MARCHANT WHERE ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT;\n"
    "END;";
// COUNT on the item key skips the null row that the outer join makes for a distribution without
// items, so it gives 0 there; COUNT(*) would give 1.
const char* const kSqlSemItens =
    "SELECT D.ID_DISTRIBUICAO_MARCHANT, COUNT(DI.ID_DISTRIBUICAO_MARCHANT_ITEM) ITENS\n"
    "  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT D\n"
    "  LEFT JOIN NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM DI ON DI.ID_DISTRIBUICAO_MARCHANT = D.ID_DISTRIBUICAO_MARCHANT\n"
    " WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    " GROUP BY D.ID_DISTRIBUICAO_MARCHANT";
// Checks for items again while deleting, so a distribution that gained an item after the count
// above was read is kept.
const char* const kSqlApagaSemItens =
    "BEGIN\n"
    "  DELETE FROM NORVA_VEN.DISTRIBUICAO_MARCHANT D WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "     AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM DI WHERE DI.ID_DISTRIBUICAO_MARCHANT = D.ID_DISTRIBUICAO_MARCHANT);\n"
    "END;";

// By weight, per product of the order: what is left to distribute of its billed quantity
// and of its batches' weight (the batches of the composition's child products for a
// product shipped by its composition), and the three average weights to choose from;
// a remaining quantity under one unit divides by one.
const char* const kSqlProdutosPeso =
    "SELECT /*PRG#8768*/ T.*, T.PESO PESO_MEDIO_PRODUTO,\n"
    "       T.PESO_A_DISTRIBUIR / DECODE(trunc(T.QUANTIDADE),0,1,T.QUANTIDADE) PESO_MEDIO_DISTRIBUIR,\n"
    "       T.PESO_DISTRIBUICAO / DECODE(trunc(T.QUANTIDADE_DISTRIBUICAO),0,1,T.QUANTIDADE_DISTRIBUICAO) PESO_MEDIO_EMBARCADO\n"
    "  FROM (SELECT X.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_BRUTO PESO, X.VALOR_UNITARIO,\n"
    "               X.QUANTIDADE_DISTRIBUICAO, X.PESO_DISTRIBUICAO,\n"
    "               X.QUANTIDADE_DISTRIBUICAO - NVL(DIST.QUANTIDADE, 0) QUANTIDADE,\n"
    "               X.PESO_DISTRIBUICAO - NVL(DIST.PESO, 0) PESO_A_DISTRIBUIR\n"
    "          FROM (SELECT IL.SEQUENCIAL_PRODUTO, MAX(IL.VALOR_UNITARIO) VALOR_UNITARIO, SUM(IL.QUANTIDADE_FATURAR) QUANTIDADE_DISTRIBUICAO,\n"
    "                       SUM(IL.PESO_LOTES) PESO_DISTRIBUICAO\n"
    "                  FROM (SELECT I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO, I.QUANTIDADE_FATURAR,\n"
    "                               (SELECT NVL(SUM(L.PESO), 0) FROM NORVA_VEN.ITEM_PEDIDO_LOTE L\n"
    "                                 WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "                                   AND ((NVL(P.romaneio_composicao, 0) = 0 AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)\n"
    "                                     OR (P.ROMANEIO_COMPOSICAO = 1 AND L.SEQUENCIAL_PRODUTO IN (SELECT C.SEQUENCIAL_PRODUTO_FILHO\n"
    "                                           FROM NORVA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)))) PESO_LOTES\n"
    "                          FROM NORVA_VEN.ITEM_PEDIDO I\n"
    "                          JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "                         WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) IL\n"
    "                 GROUP BY IL.SEQUENCIAL_PRODUTO) X\n"
    "          JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO\n"
    "          LEFT JOIN (SELECT DI.SEQUENCIAL_PRODUTO, SUM(DI.QUANTIDADE) QUANTIDADE, SUM(DI.PESO_MARCHANT) PESO\n"
    "                       FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM DI\n"
    "                       JOIN NORVA_VEN.DISTRIBUICAO_MARCHANT D ON D.ID_DISTRIBUICAO_MARCHANT = DI.ID_DISTRIBUICAO_MARCHANT\n"
    "                      WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "                      GROUP BY DI.SEQUENCIAL_PRODUTO) DIST ON DIST.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO) T\n"
    " WHERE T.QUANTIDADE <> 0\n"
    " ORDER BY T.CODIGO_PRODUTO";

// By weight the clients offered are those of the agents of the order's client.
const char* const kSqlClientesAgentesDoCliente =
    "SELECT /*PRG#8768*/ DISTINCT E.CODIGO_ENTIDADE \"Código\", C.NOME_FANTAZIA \"Fantasia\", C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\"\n"
    "  FROM NORVA_FIN.CLIENTE C\n"
    "  JOIN NORVA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
    " WHERE CR.CODIGO_REPRESENTANTE IN (SELECT RP.CODIGO_REPRESENTANTE FROM NORVA_FIN.CLIENTE_REPRESENTANTE RP\n"
    "                                    WHERE RP.CODIGO_CLIENTE = :CODIGO_CLIENTE_PEDIDO)\n"
    "   AND ";

// The same look-up as kSqlDistribuicoesPedido, narrowed to one client of the order, for the window
// by weight.
const char* const kSqlDistribuicoesCliente =
    "SELECT /*PRG#8768*/ D.ID_DISTRIBUICAO_MARCHANT \"Código Distribuição\", D.CODIGO_CLIENTE \"Código_Cliente\", C.RAZAO_SOCIAL \"Razão Social\"\n"
    "  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT D\n"
    "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = D.CODIGO_CLIENTE\n"
    " WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND D.CODIGO_CLIENTE = :CODIGO_CLIENTE";

const char* const kSqlEspecies =
    "SELECT /*PRG#8768*/ E.Id_Especie_cobranca \"Código\", E.DESCRICAO \"Descrição\" FROM NORVA_FIN.ESPECIE_COBRANCA E";

// A species a distribution may carry: one of TIPO 'CO' only with a current account linked.
const char* const kSqlEspecieConfigurada =
    "SELECT /*PRG#8768*/ E.ID_ESPECIE_COBRANCA FROM NORVA_FIN.ESPECIE_COBRANCA E\n"
    " WHERE E.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA\n"
    "   AND (NVL(E.TIPO, ' ') <> 'CO'\n"
    "        OR EXISTS (SELECT 1 FROM NORVA_FIN.CONTA_CORRENTE_ESPECIE CE WHERE CE.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA))";


// The statement of one of the window's look-ups, with the window's values bound.
Variant Pesquisa(const QString& sql, std::initializer_list<std::pair<const char*, Variant>> valores)
{
    // The search window is created on first use and shared afterwards. The values are bound before
    // Open, which runs the statement. Callers treat a null or empty result as nothing chosen.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    for (const auto& [nome, valor] : valores) F_PesquisaGlobal2->Vincula(QString::fromLatin1(nome), valor);
    return F_PesquisaGlobal2->Open(sql, 1, 2, 3, pgWordSearch);
}

// A member bound to a component the description created.
template <class T> void Liga(TComponent& form, const char* nome, T*& membro)
{
    // The cast gives null both for a missing component and for one of another type, and both end
    // in the same exception, so a wrong description shows up while the window is being built and
    // not at the first click.
    membro = dynamic_cast<T*>(form.FindComponent(QString::fromLatin1(nome)));
    if (!membro) throw EFormDescriptionError(QStringLiteral("shipping/U_DistribuicaoMarchantPeso.dfm: no component %1").arg(QString::fromLatin1(nome)));
}

} // namespace

// Builds the statement for what is left to distribute: ordered quantities minus what the order's
// distributions already hold. With 10 billed and 4 distributed the product shows 6; at exactly 0
// it drops out, while a negative remainder is still listed. `detalhe` adds the product filter, and
// `comComposicao` adds the child products of composed items.
QString TF_DistribuicaoMarchant::SqlProdutosADistribuir(bool detalhe, bool comComposicao)
{
    // Simple products by their items; a composed product by its child products, each
    // the item's quantity times the composition's. The detail's look-up counts the
    // ordered quantity and the composed products per child as a whole.
    const QString simples = detalhe ? QStringLiteral("SUM(I.QUANTIDADE)") : QStringLiteral("SUM(I.QUANTIDADE_FATURAR)");
    // For the window's own list, an item of 10 whose composition has 2 of a child product adds 10
    // * 2 = 20 of that child.
    const QString composto = detalhe ? QStringLiteral("SUM(I.QUANTIDADE) * SUM(C.QUANTIDADE)") : QStringLiteral("SUM(I.QUANTIDADE * C.QUANTIDADE)");
    // Items are first grouped by product and unit value, then by product alone with the highest
    // value, so a product sold at two prices is one row. The composition part has its own %1
    // filled before it is inserted as %2, and the two-argument arg replaces both markers in one
    // pass.
    QString sql = QStringLiteral(
        "SELECT X.* FROM (\n"
        "SELECT T.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_BRUTO PESO,\n"
        "       MAX(T.VALOR_UNITARIO) VALOR_UNITARIO,\n"
        "       SUM(T.QUANTIDADE) - NVL((SELECT SUM(DI.QUANTIDADE)\n"
        "                                  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM DI\n"
        "                                  JOIN NORVA_VEN.DISTRIBUICAO_MARCHANT D ON D.ID_DISTRIBUICAO_MARCHANT = DI.ID_DISTRIBUICAO_MARCHANT\n"
        "                                 WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
        "                                   AND DI.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO), 0) QUANTIDADE\n"
        "  FROM (SELECT I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO, %1 QUANTIDADE\n"
        "          FROM NORVA_VEN.ITEM_PEDIDO I\n"
        "         WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
        "           AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.COMPOSICAO CC WHERE CC.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)\n"
        "         GROUP BY I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO\n"
        "%2"
        "       ) T\n"
        "  JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO\n"
        " GROUP BY T.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_BRUTO) X\n"
        " WHERE X.QUANTIDADE <> 0\n").arg(simples, comComposicao ? QStringLiteral(
        "        UNION ALL\n"
        "        SELECT C.SEQUENCIAL_PRODUTO_FILHO, I.VALOR_UNITARIO, %1\n"
        "          FROM NORVA_VEN.ITEM_PEDIDO I\n"
        "          JOIN NORVA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "         WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
        "         GROUP BY C.SEQUENCIAL_PRODUTO_FILHO, I.VALOR_UNITARIO\n").arg(composto) : QString());
    // A null code makes NVL compare the column with itself, so the filter lets the products
    // through. The line can be appended because the text so far ends in a WHERE clause; the ORDER
    // BY has to come after it.
    if (detalhe) sql += QStringLiteral("   AND X.CODIGO_PRODUTO = NVL(:CODIGO_PRODUTO, X.CODIGO_PRODUTO)\n");
    return sql + QStringLiteral(" ORDER BY X.CODIGO_PRODUTO");
}

TF_DistribuicaoMarchant::TF_DistribuicaoMarchant(TApplication* app)
    : TF_DistribuicaoMarchant(app, {"F_DistribuicaoMarchant", kDescricaoDistribuicaoMarchant, "shipping/U_DistribuicaoMarchant.dfm", false})
{
    // The detail window takes this window by reference, so it is created once the shared
    // constructor has set up the queries and controls. DoCreate comes last, when the detail exists
    // too.
    F_DistribuicaoMarchantDetalhe = new TF_DistribuicaoMarchantDetalhe(*this);
    DoCreate();
}

// Shared construction of both windows. The order matters: queries and their update statements,
// then the data sources, then the form description that refers to them, then the handlers on the
// controls that the description created. DoCreate is left to the public constructors, which still
// have their own detail window to add.
TF_DistribuicaoMarchant::TF_DistribuicaoMarchant(TApplication* app, const Variante& v) : TF_Single_Form(app)
{
    Name(QString::fromLatin1(v.nome));
    Q_Pedido.Name(QStringLiteral("Q_Pedido"));
    Q_Pedido.SQL.Text(QString::fromUtf8(kSqlPedido));
    Q_Produto.Name(QStringLiteral("Q_Produto"));
    Q_Produto.SQL.Text(v.porPeso ? QString::fromUtf8(kSqlProdutosPeso) : SqlProdutosADistribuir(false));
    Q_Distribuicao.Name(QStringLiteral("Q_Distribuicao"));
    Q_Distribuicao.SQL.Text(QString::fromUtf8(kSqlDistribuicao));
    // Only the window by weight writes the species of a distribution and an item's weight.
    const QString especie = v.porPeso ? QStringLiteral(", ID_ESPECIE_COBRANCA") : QString();
    // Both markers are empty in the window by quantity. By weight they add the species column and
    // its parameter, and the two must be added together or the column and value lists no longer
    // match.
    Upd_Distribuicao.InsertSQL.Text(QStringLiteral(
        "INSERT INTO NORVA_VEN.DISTRIBUICAO_MARCHANT (ID_DISTRIBUICAO_MARCHANT, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO%1)\n"
        "VALUES (:ID_DISTRIBUICAO_MARCHANT, :CODIGO_CLIENTE, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_CONDICAO_PAGAMENTO%2)").arg(especie, v.porPeso ? QStringLiteral(", :ID_ESPECIE_COBRANCA") : QString()));
    // The row is found by the key as it was read (OLD_), while the new values come from the edited
    // fields.
    Upd_Distribuicao.ModifySQL.Text(QStringLiteral(
        "UPDATE NORVA_VEN.DISTRIBUICAO_MARCHANT SET CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO,\n"
        "       SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO%1\n"
        " WHERE ID_DISTRIBUICAO_MARCHANT = :OLD_ID_DISTRIBUICAO_MARCHANT").arg(v.porPeso ? QStringLiteral(", ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA") : QString()));
    Upd_Distribuicao.DeleteSQL.Text(QStringLiteral("DELETE FROM NORVA_VEN.DISTRIBUICAO_MARCHANT WHERE ID_DISTRIBUICAO_MARCHANT = :OLD_ID_DISTRIBUICAO_MARCHANT"));
    // With cached updates a Post stays in memory until ApplyUpdates sends it through
    // Upd_Distribuicao, which lets Grava put the write inside its own transaction.
    Q_Distribuicao.CachedUpdates(true);
    Q_Distribuicao.UpdateObject(&Upd_Distribuicao);
    Q_ItemDistribuicao.Name(QStringLiteral("Q_ItemDistribuicao"));
    Q_ItemDistribuicao.SQL.Text(QString::fromUtf8(kSqlItemDistribuicao));
    // The insert names PESO_MARCHANT in both windows, but AfterInsert gives it a starting value
    // just by weight. The update below leaves the column out in the window by quantity, so
    // changing an item there keeps a weight already stored.
    Upd_ItemDistribuicao.InsertSQL.Text(QStringLiteral(
        "INSERT INTO NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM (ID_DISTRIBUICAO_MARCHANT_ITEM, ID_DISTRIBUICAO_MARCHANT, SEQUENCIAL_PRODUTO,\n"
        "       QUANTIDADE, VALOR_UNITARIO, PESO_MARCHANT)\n"
        "VALUES (:ID_DISTRIBUICAO_MARCHANT_ITEM, :ID_DISTRIBUICAO_MARCHANT, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO, :PESO_MARCHANT)"));
    Upd_ItemDistribuicao.ModifySQL.Text(QStringLiteral(
        "UPDATE NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,\n"
        "       VALOR_UNITARIO = :VALOR_UNITARIO%1\n"
        " WHERE ID_DISTRIBUICAO_MARCHANT_ITEM = :OLD_ID_DISTRIBUICAO_MARCHANT_ITEM").arg(v.porPeso ? QStringLiteral(", PESO_MARCHANT = :PESO_MARCHANT") : QString()));
    // Both keys have to match, so an item is deleted only as part of the distribution it was read
    // from.
    Upd_ItemDistribuicao.DeleteSQL.Text(QStringLiteral(
        "DELETE FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM WHERE ID_DISTRIBUICAO_MARCHANT_ITEM = :OLD_ID_DISTRIBUICAO_MARCHANT_ITEM\n"
        "   AND ID_DISTRIBUICAO_MARCHANT = :OLD_ID_DISTRIBUICAO_MARCHANT"));
    Q_ItemDistribuicao.CachedUpdates(true);
    Q_ItemDistribuicao.UpdateObject(&Upd_ItemDistribuicao);
    DS_Produto = std::make_unique<TDataSource>(&Q_Produto);
    DS_ItemDistribuicao = std::make_unique<TDataSource>(&Q_ItemDistribuicao);
    DS_ItemDistribuicao->Name(QStringLiteral("DS_ItemDistribuicao"));

    // The description's grids look up the two data sources by the names given here, so those names
    // must match the ones used in the description.
    TFormBuilder(*this, QString::fromUtf8(v.descricao), QString::fromLatin1(v.caminho),
                 {{QStringLiteral("DS_Produto"), DS_Produto.get()}, {QStringLiteral("DS_ItemDistribuicao"), DS_ItemDistribuicao.get()}})
        .BIND_MEMBER(lblPedido)
        .BIND_MEMBER(lblCondicaoPedido)
        .BIND_MEMBER(lblAgente)
        .BIND_MEMBER(Edit_Cliente)
        .BIND_MEMBER(b_cliente)
        .BIND_MEMBER(Label_Cliente)
        .BIND_MEMBER(Edit_Condicao)
        .BIND_MEMBER(b_Condicao)
        .BIND_MEMBER(Label_Condicao)
        .BIND_MEMBER(Edit_Distribuicao)
        .BIND_MEMBER(b_distribuicao)
        .BIND_MEMBER(b_executa)
        .BIND_MEMBER(b_desfaz)
        .BIND_MEMBER(cxGridProduto)
        .BIND_MEMBER(viewProduto)
        .BIND_MEMBER(cxGridItem)
        .BIND_MEMBER(viewItemDistribuicao)
        .BIND_MEMBER(b_adiciona)
        .BIND_MEMBER(b_modifica)
        .BIND_MEMBER(b_exclui);

    // Copied because the handlers outlive this constructor, while `v` refers to a temporary that
    // is gone once construction ends.
    const bool porPeso = v.porPeso;
    // Runs on each reopening, so Atualiza also restores the number formats and switches the add
    // button: with nothing left to distribute, no item can be added.
    Q_Produto.AfterOpen = [this, porPeso](TDataSet*) {
        if (porPeso) {
            // These columns exist in the query by weight; the other window's list has just PESO
            // and QUANTIDADE of this group, hence the separate branch.
            for (const char* c : {"PESO", "PESO_MEDIO_PRODUTO", "PESO_MEDIO_EMBARCADO", "PESO_MEDIO_DISTRIBUIR", "PESO_A_DISTRIBUIR"})
                Q_Produto.FieldByName(QString::fromLatin1(c)).DisplayFormat(QStringLiteral(",0.00"));
            Q_Produto.FieldByName(QStringLiteral("QUANTIDADE")).DisplayFormat(QStringLiteral("0.##"));
        } else {
            for (const char* c : {"PESO", "QUANTIDADE"}) Q_Produto.FieldByName(QString::fromLatin1(c)).DisplayFormat(QStringLiteral(",0.000"));
        }
        Q_Produto.FieldByName(QStringLiteral("VALOR_UNITARIO")).DisplayFormat(QStringLiteral("###,##0.00"));
        b_adiciona->Enabled(!Q_Produto.IsEmpty());
    };
    Q_ItemDistribuicao.AfterOpen = [this, porPeso](TDataSet*) {
        // Counts the item rows posted since this opening. Edit_CondicaoExit checks the payment
        // condition while it is 0.
        itensGravados_ = 0;
        Q_ItemDistribuicao.FieldByName(QStringLiteral("QUANTIDADE")).DisplayFormat(QStringLiteral(",0.000"));
        Q_ItemDistribuicao.FieldByName(QStringLiteral("VALOR_UNITARIO")).DisplayFormat(QStringLiteral("###,##0.00"));
        if (porPeso) Q_ItemDistribuicao.FieldByName(QStringLiteral("PESO_MARCHANT")).DisplayFormat(QStringLiteral("##,##0.000"));
    };
    Q_ItemDistribuicao.AfterInsert = [this, porPeso](TDataSet*) {
        // A new item gets its key and its distribution here, so sequencial_distribuicao must
        // already hold the saved header's key. b_adicionaClick ensures that by calling Grava
        // before it opens the detail.
        Q_ItemDistribuicao.FieldValues(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM"), ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_DISTRIBUICAO_MARCHANT_ITEM")));
        Q_ItemDistribuicao.FieldValues(QStringLiteral("ID_DISTRIBUICAO_MARCHANT"), Variant(sequencial_distribuicao));
        if (porPeso) Q_ItemDistribuicao.FieldValues(QStringLiteral("PESO_MARCHANT"), Variant(0.0));
    };
    // By weight an item is not checked for a quantity of 0, and what remains is shown anew
    // after each item.
    if (!porPeso)
        Q_ItemDistribuicao.BeforePost = [this](TDataSet*) {
            // The test covers negative quantities as well as 0.
            if (NumeroCampo(Q_ItemDistribuicao, QStringLiteral("QUANTIDADE")) <= 0) {
                Recusa(QStringLiteral("Quantidade Informada deve ser maior que zero!"), mtWarning);
            }
        };
    Q_ItemDistribuicao.AfterPost = [this, porPeso](TDataSet*) {
        // A changed item counts as well as a new one, since both end in a Post.
        ++itensGravados_;
        if (porPeso) Atualiza();
    };

    // The handlers can be attached only now, because the controls are null until the builder has
    // bound them.
    Edit_Cliente->OnExit = [this](TObject* s) { Edit_ClienteExit(s); };
    b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
    Edit_Condicao->OnExit = [this](TObject* s) { Edit_CondicaoExit(s); };
    b_Condicao->OnClick = [this](TObject* s) { b_CondicaoClick(s); };
    Edit_Distribuicao->OnExit = [this](TObject* s) { Edit_DistribuicaoExit(s); };
    Edit_Distribuicao->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Edit_DistribuicaoKeyDown(s, k, sh); };
    b_distribuicao->OnClick = [this](TObject* s) { b_distribuicaoClick(s); };
    b_executa->OnClick = [this](TObject* s) { b_executaClick(s); };
    b_desfaz->OnClick = [this](TObject* s) { b_desfazClick(s); };
    b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
    // A double click goes through the change button, so both ways of opening an item run the same
    // handler.
    viewItemDistribuicao->OnDblClick = [this](TObject*) { b_modifica->Click(); };
    // F3 opens the look-up that belongs to the field. The button is captured with an initializer
    // because C++17 does not let a lambda capture a structured binding by its name.
    for (auto [edit, botao] : {std::pair{Edit_Cliente, b_cliente}, std::pair{Edit_Condicao, b_Condicao}})
        edit->OnKeyDown = [botao = botao](TObject*, Word& key, TShiftState) {
            if (key == VK_F3) botao->Click();
        };
    // With KeyPreview the form sees keys before the focused control does, so F9 runs the search
    // from whichever field has the focus.
    KeyPreview(true);
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == VK_F9) b_executa->Click();
    };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

TF_DistribuicaoMarchant::~TF_DistribuicaoMarchant()
{
    BeforeDestruction();
    // The data sources are members and are destroyed before the base class destructor runs, so the
    // views are detached from them here.
    viewProduto->DataController.DataSource(nullptr);
    viewItemDistribuicao->DataController.DataSource(nullptr);
}

double TF_DistribuicaoMarchant::SequencialRomaneio() const { return RomaneioAtualDistribuicao(); }
// The order the window works on, read from the current row of Q_Pedido; it has a meaning only
// after FormShow has opened that query.
double TF_DistribuicaoMarchant::Pedido() const { return NumeroCampo(Q_Pedido, QStringLiteral("SEQUENCIAL_PEDIDO")); }
double TF_DistribuicaoMarchant::Cliente() const { return ValorEdit(Edit_Cliente); }

double TF_DistribuicaoMarchant::ValorEdit(const TEdit* e) const
{
    bool ok = false;
    const double v = e->Text().trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// Turns the condition code the user types into the internal key that the distribution stores; a
// code that is not found gives 0.
double TF_DistribuicaoMarchant::SequencialCondicao(const QString& codigo)
{
    const Variant v = BuscaValor(QStringLiteral("NORVA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                 QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, Variant(codigo.trimmed()));
    return v.IsNullOrEmpty() ? 0 : v.ToDouble();
}

// True when the client belongs to the order's agent and is not blocked. kSqlClientesAgente ends in
// an open AND, so the blocking condition has to follow it directly, and the filter on the keyed
// code comes after that.
bool TF_DistribuicaoMarchant::ClienteDoAgente(double codigo) const
{
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(kSqlClientesAgente) + SqlClienteNaoBloqueado(QStringLiteral("C.CODIGO_CLIENTE"))
               + QStringLiteral("\n   AND E.CODIGO_ENTIDADE = :CODIGO"));
    ReabreConsulta(q, {{"CODIGO_REPRESENTANTE", Q_Pedido.FieldValues(QStringLiteral("CODIGO_REPRESENTANTE"))}, {"CODIGO", Variant(codigo)}});
    return !q.IsEmpty();
}

// ---------------------------------------------------------------- show, refresh, leave

void TF_DistribuicaoMarchant::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    ActiveControl(Edit_Cliente);
    Label_Cliente->Caption(QString());
    Label_Condicao->Caption(QString());
    // Nothing can be undone until a distribution has been found.
    b_desfaz->Enabled(false);
    // Opened before the captions, Atualiza and abrirDistribuicao, because they take the order from
    // its current row.
    ReabreConsulta(Q_Pedido, {{"SEQUENCIAL_ROMANEIO", Variant(SequencialRomaneio())}});
    lblPedido->Caption(TextoCampo(Q_Pedido, QStringLiteral("NUMERO_PEDIDO")));
    lblCondicaoPedido->Caption(TextoCampo(Q_Pedido, QStringLiteral("DESCRICAO")));
    lblAgente->Caption(TextoCampo(Q_Pedido, QStringLiteral("CODIGO_REPRESENTANTE")) + QStringLiteral(" - ")
                       + TextoCampo(Q_Pedido, QStringLiteral("NOME_FANTASIA_REPRESENTANTE")));
    Atualiza();
    // Opens the header set with no client or number, so that it is already active when
    // PreparaDistribuicao appends to it or FormClose looks at its state.
    abrirDistribuicao(0, 0, Pedido());
}

// Rereads what is left to distribute. The AfterOpen handler of Q_Produto then sets the formats and
// the add button again.
void TF_DistribuicaoMarchant::Atualiza() { ReabreConsulta(Q_Produto, {{"SEQUENCIAL_PEDIDO", Variant(Pedido())}}); }

void TF_DistribuicaoMarchant::abrirDistribuicao(double distribuicao, double cliente, double pedido)
{
    ReabreConsulta(Q_Distribuicao, {{"SEQUENCIAL_PEDIDO", Variant(pedido)}, {"CODIGO_CLIENTE", Variant(cliente)}, {"ID_DISTRIBUICAO_MARCHANT", Variant(distribuicao)}});
}

void TF_DistribuicaoMarchant::abrirItensDistribuicao(double distribuicao)
{
    ReabreConsulta(Q_ItemDistribuicao, {{"ID_DISTRIBUICAO_MARCHANT", Variant(distribuicao)}});
}

// Rereads the products, the header and the items from what the fields hold. Other methods call it
// as their last step, so they must write the distribution number into Edit_Distribuicao first.
// Undo is enabled if the distribution has items.
void TF_DistribuicaoMarchant::b_executaClick(TObject*)
{
    if (Cliente() <= 0) {
        ClienteAusente();
        return;
    }
    Atualiza();
    abrirDistribuicao(ValorEdit(Edit_Distribuicao), Cliente(), Pedido());
    abrirItensDistribuicao(ValorEdit(Edit_Distribuicao));
    b_desfaz->Enabled(!Q_ItemDistribuicao.IsEmpty());
}

void TF_DistribuicaoMarchant::ClienteAusente()
{
    MessageDlg(QStringLiteral("Por favor Informe um cliente!"), mtWarning, mbOK);
    if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
}

void TF_DistribuicaoMarchant::B_SairClick(TObject* Sender)
{
    // Reread first, so the question below depends on what is left now and not on what the grid
    // last showed.
    Atualiza();
    // An answer other than yes keeps the window open and goes back to the client field.
    if (!Q_Produto.IsEmpty()
        && MessageDlg(QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair? "), mtInformation, mbYesNo) != mrYes) {
        if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
        return;
    }
    TQuery semItens(kDataBase);
    semItens.SQL.Text(QString::fromUtf8(kSqlSemItens));
    ReabreConsulta(semItens, {{"SEQUENCIAL_PEDIDO", Variant(Pedido())}});
    bool vazia = false;
    // Stops at the first distribution without items; one is enough to give the notice and run the
    // cleanup.
    for (semItens.First(); !semItens.Eof() && !vazia; semItens.Next()) vazia = NumeroCampo(semItens, QStringLiteral("ITENS")) == 0;
    if (vazia) {
        MessageDlg(QStringLiteral("Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas."), mtInformation, mbOK);
        // The user is told but not asked: distributions without items are removed on the way out,
        // before the inherited method closes the window.
        ExecutaTransacao(QString::fromUtf8(kSqlApagaSemItens), {{"SEQUENCIAL_PEDIDO", Variant(Pedido())}});
    }
    TF_Single_Form::B_SairClick(Sender);
}

void TF_DistribuicaoMarchant::FormClose(TObject*, TCloseAction&)
{
    // An open edit whose stored condition differs from the chosen one is saved; other pending
    // changes are dropped. With 5 stored and 7 chosen the header is saved; with 5 in both, or
    // while a new header is being inserted, it is cancelled.
    if (Q_Distribuicao.State() == dsEdit
        && NumeroCampo(Q_Distribuicao, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")) != sequencial_condicao)
        Grava();
    else if (Q_Distribuicao.State() == dsEdit || Q_Distribuicao.State() == dsInsert)
        Cancela();
}

// ---------------------------------------------------------------- client, condition, distribution

// The client's distribution of the order, when there is one, with its payment condition,
// goes into the fields; false when there is none.
bool TF_DistribuicaoMarchant::MostraDistribuicaoCliente(double cliente, double pedido)
{
    auto q = Consulta(QString::fromUtf8(kSqlDistribuicaoCliente), {{"CODIGO_CLIENTE", Variant(cliente)}, {"SEQUENCIAL_PEDIDO", Variant(pedido)}});
    if (q->IsEmpty()) return false;
    // A distribution without a payment condition leaves the condition field, its caption and
    // sequencial_condicao untouched.
    if (!q->FieldValues(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).IsNullOrEmpty()) {
        Edit_Condicao->Text(TextoCampo(*q, QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")));
        Label_Condicao->Caption(TextoCampo(*q, QStringLiteral("DESCRICAO")));
        sequencial_condicao = NumeroCampo(*q, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    }
    // The key goes both into the member, which the saving code uses, and into the field, which
    // b_executaClick reads.
    sequencial_distribuicao = NumeroCampo(*q, QStringLiteral("ID_DISTRIBUICAO_MARCHANT"));
    Edit_Distribuicao->Text(FormatFloat(QStringLiteral("0"), sequencial_distribuicao));
    return true;
}

// Finds the client's distribution and loads it. The fields are filled before b_executaClick runs
// because that method takes the client and the number from them.
bool TF_DistribuicaoMarchant::localizarDistribuicaoCliente(double cliente, double pedido)
{
    if (!MostraDistribuicaoCliente(cliente, pedido)) return false;
    b_executaClick(b_executa);
    return true;
}

// Checks the client, then shows either the distribution it already has on the order or an empty
// one. A blank client is accepted, so the user can pass through the field.
void TF_DistribuicaoMarchant::Edit_ClienteExit(TObject*)
{
    // Cleared before the search, so that the number of the previous client's distribution cannot
    // be used for this one.
    Edit_Distribuicao->Text(QStringLiteral("0"));
    const double codigo = Cliente();
    if (codigo <= 0) return;
    if (!ClienteDoAgente(codigo)) {
        MessageDlg(QStringLiteral("Cliente bloqueado ou não pertence a este Agente!"), mtError, mbOK);
        if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
        // Abort raises the silent exception, so the look-ups below do not run for a refused
        // client, and neither does the rest of a caller such as b_clienteClick.
        Abort();
    }
    Label_Cliente->Caption(BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("nome_fantazia"), QStringLiteral("CODIGO_CLIENTE"), {},
                                      Variant(codigo))
                               .ToString());
    if (localizarDistribuicaoCliente(codigo, Pedido())) return;
    Atualiza();
    // No distribution yet: the header and the items are opened with 0 to clear what the previous
    // client left, and the condition goes back to "0", which Edit_CondicaoExit reads as not
    // chosen.
    abrirDistribuicao(0, codigo, Pedido());
    abrirItensDistribuicao(0);
    Edit_Condicao->Text(QStringLiteral("0"));
    Label_Condicao->Caption(QString());
    Edit_Distribuicao->Text(QStringLiteral("0"));
}

void TF_DistribuicaoMarchant::b_clienteClick(TObject*)
{
    const Variant escolhido = Pesquisa(QString::fromUtf8(kSqlClientesAgente) + SqlClienteNaoBloqueado(QStringLiteral("C.CODIGO_CLIENTE"))
                                           + QStringLiteral("\n ORDER BY 2"),
                                       {{"CODIGO_REPRESENTANTE", Q_Pedido.FieldValues(QStringLiteral("CODIGO_REPRESENTANTE"))}});
    if (escolhido.IsNullOrEmpty()) return;
    Edit_Cliente->Text(escolhido.ToString());
    // Setting the text from code does not fire OnExit, so the check and the loading are run by
    // hand. The other look-up buttons do the same.
    Edit_ClienteExit(Edit_Cliente);
}

void TF_DistribuicaoMarchant::b_CondicaoClick(TObject*)
{
    // The client comes first because the conditions offered depend on its status.
    if (Cliente() <= 0) {
        MessageDlg(QStringLiteral("Por favor Informe um cliente!"), mtWarning, mbOK);
        if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
        Abort();
    }
    const Variant escolhido = Pesquisa(QString::fromUtf8(kSqlCondicoesCliente), {{"CODIGO_CLIENTE", Variant(Cliente())}});
    if (escolhido.IsNullOrEmpty()) return;
    Edit_Condicao->Text(escolhido.ToString());
    Edit_CondicaoExit(Edit_Condicao);
}

void TF_DistribuicaoMarchant::Edit_CondicaoExit(TObject*)
{
    // Checked only while no item row was written since the items were opened.
    if (Edit_Condicao->Text().trimmed() == QLatin1String("0") || itensGravados_ != 0) return;
    // Stores the internal key, which FormClose later compares with the one in the header.
    sequencial_condicao = SequencialCondicao(Edit_Condicao->Text());
    if (Cliente() <= 0) {
        Recusa(QStringLiteral("Por favor Informe um cliente!"), mtWarning);
    }
    QString descricao;
    if (CondicaoPermitida(&descricao)) Label_Condicao->Caption(descricao);
    else MessageDlg(QStringLiteral("Condição de Pagamento inexistente ou não permitida para este cliente ! "), mtWarning, mbOK);
}

// Looks the typed code up among the conditions allowed for the client. The description is written
// just when the result is true; otherwise the caller's string stays as it was.
bool TF_DistribuicaoMarchant::CondicaoPermitida(QString* descricao) const
{
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(kSqlCondicoesCliente) + QStringLiteral("\n   AND CP.CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO"));
    ReabreConsulta(q, {{"CODIGO_CLIENTE", Variant(Cliente())}, {"CODIGO_CONDICAO", Variant(Edit_Condicao->Text().trimmed())}});
    if (q.IsEmpty()) return false;
    *descricao = q.Fields[1].AsString();
    return true;
}

void TF_DistribuicaoMarchant::b_distribuicaoClick(TObject*)
{
    const Variant escolhido = Pesquisa(QString::fromUtf8(kSqlDistribuicoesPedido), {{"SEQUENCIAL_PEDIDO", Variant(Pedido())}});
    if (escolhido.IsNullOrEmpty()) return;
    Edit_Distribuicao->Text(escolhido.ToString());
    Edit_DistribuicaoExit(Edit_Distribuicao);
}

// F3 opens the look-up. Enter loads the typed distribution and goes on to adding an item.
void TF_DistribuicaoMarchant::Edit_DistribuicaoKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_F3) b_distribuicao->Click();
    if (Key != VK_RETURN) return;
    // Skipped when the items on screen already belong to the typed number, which saves reading
    // them again.
    if (ValorEdit(Edit_Distribuicao) != NumeroCampo(Q_ItemDistribuicao, QStringLiteral("ID_DISTRIBUICAO_MARCHANT"))) Edit_DistribuicaoExit(Edit_Distribuicao);
    b_adiciona->Click();
}

// Loads a distribution by its number, filling in the client and the condition it belongs to. The
// query also filters by order, so a number from another order counts as not registered.
void TF_DistribuicaoMarchant::Edit_DistribuicaoExit(TObject*)
{
    const double numero = ValorEdit(Edit_Distribuicao);
    if (numero == 0) return;
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(kSqlDistribuicaoNumero));
    ReabreConsulta(q, {{"SEQUENCIAL_PEDIDO", Variant(Pedido())}, {"ID_DISTRIBUICAO_MARCHANT", Variant(numero)}});
    // An unknown number leaves the client, the condition and the sequence members as they were.
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Distribuição não Cadastrada. Por Favor Verifique!"), mtWarning, mbOK);
        return;
    }
    Edit_Cliente->Text(TextoCampo(q, QStringLiteral("CODIGO_CLIENTE")));
    Label_Cliente->Caption(TextoCampo(q, QStringLiteral("RAZAO_SOCIAL")));
    Edit_Condicao->Text(TextoCampo(q, QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")));
    Label_Condicao->Caption(TextoCampo(q, QStringLiteral("DESCRICAO")));
    sequencial_condicao = NumeroCampo(q, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    sequencial_distribuicao = numero;
    b_desfaz->Enabled(true);
    // The items are reread only if they are closed or belong to another number, so leaving the
    // field again without a change costs one query. By this point the client field is filled,
    // which b_executaClick requires.
    if (!Q_ItemDistribuicao.Active() || NumeroCampo(Q_ItemDistribuicao, QStringLiteral("ID_DISTRIBUICAO_MARCHANT")) != numero) b_executaClick(b_executa);
}

// ---------------------------------------------------------------- the header and the items

void TF_DistribuicaoMarchant::preencherDistribuicao()
{
    // The header must be in edit or insert state here. The last line reads the key back from the
    // record, so an appended header has to receive its key before this method is called.
    Q_Distribuicao.FieldValues(QStringLiteral("CODIGO_CLIENTE"), Variant(Cliente()));
    Q_Distribuicao.FieldValues(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), Variant(SequencialCondicao(Edit_Condicao->Text())));
    sequencial_distribuicao = NumeroCampo(Q_Distribuicao, QStringLiteral("ID_DISTRIBUICAO_MARCHANT"));
}

// Puts Q_Distribuicao into edit or insert state for Grava to post. It takes the distribution in
// the field, else one the client already has on the order, else a new one.
void TF_DistribuicaoMarchant::PreparaDistribuicao()
{
    if (Cliente() <= 0) {
        MessageDlg(QStringLiteral("Por favor Informe um cliente!"), mtWarning, mbOK);
        if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
        Abort();
    }
    const double numero = ValorEdit(Edit_Distribuicao);
    if (numero != 0) {
        // The stored row is reread before the edit, and the client and condition on screen are
        // then written over it.
        abrirDistribuicao(numero, Cliente(), Pedido());
        Q_Distribuicao.Edit();
        preencherDistribuicao();
    } else if (localizarDistribuicaoCliente(Cliente(), Pedido())) {
        // The search has just copied the stored condition and key into the fields and members, so
        // the header is opened for editing without being filled again.
        abrirDistribuicao(sequencial_distribuicao, Cliente(), Pedido());
        Q_Distribuicao.Edit();
    } else {
        Q_Distribuicao.Append();
        // The key is taken before the insert so that it is known without rereading the row; the
        // items and the reopening in Grava use it.
        Q_Distribuicao.FieldValues(QStringLiteral("ID_DISTRIBUICAO_MARCHANT"), ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_DISTRIBUICAO_MARCHANT")));
        Q_Distribuicao.FieldValues(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(Pedido()));
        preencherDistribuicao();
    }
}

// Saves the header and leaves it reopened on the stored row. The item methods call it before
// opening the detail, so an item's header is already committed when the detail starts.
void TF_DistribuicaoMarchant::Grava()
{
    // Both steps come before the transaction because they may show a message and abort; nothing
    // then has to be rolled back.
    PreparaDistribuicao();
    ValidaDistribuicao();
    TOwnTransaction tx(Q_Distribuicao.Database());
    try {
        // Post puts the record in the cache, ApplyUpdates runs the insert or update of
        // Upd_Distribuicao, and CommitUpdates clears the cache so the same change is not sent
        // again.
        Q_Distribuicao.Post();
        Q_Distribuicao.ApplyUpdates();
        Q_Distribuicao.CommitUpdates();
        abrirDistribuicao(sequencial_distribuicao, Cliente(), Pedido());
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        // The failed change is also removed from the cache, or a later ApplyUpdates would send it
        // again. The exception goes on to the caller, so no item is added under a header that was
        // not stored.
        Q_Distribuicao.CancelUpdates();
        throw;
    }
    // Outside the try block, so it runs after a successful commit and a failure in it does not
    // trigger a rollback.
    DistribuicaoGravada();
}

// Drops the pending header change and shows the stored header again.
void TF_DistribuicaoMarchant::Cancela()
{
    Q_Distribuicao.CancelUpdates();
    abrirDistribuicao(sequencial_distribuicao, Cliente(), Pedido());
}

// Asks the database whether the distribution has items, so it also notices when the user closed
// the detail without saving or deleted the last item. If there are none it warns, refreshes and
// aborts; code placed after a call would then not run, which is why callers use it last.
void TF_DistribuicaoMarchant::validarDistribuicaoSemItens(double distribuicao)
{
    TQuery q(kDataBase);
    q.SQL.Text(QStringLiteral("SELECT 1 FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM WHERE ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT"));
    ReabreConsulta(q, {{"ID_DISTRIBUICAO_MARCHANT", Variant(distribuicao)}});
    if (!q.IsEmpty()) return;
    MessageDlg(QStringLiteral("A distribuição de código ") + FormatFloat(QStringLiteral("0"), distribuicao) + QStringLiteral(" não possue itens. Verifique."),
               mtInformation, mbOK);
    // The number field is hidden by weight while the client has no distribution, so the focus goes
    // to the client field in that case.
    TEdit* foco = Edit_Distribuicao->Visible() ? Edit_Distribuicao : Edit_Cliente;
    if (foco->CanFocus()) foco->SetFocus();
    b_executaClick(b_executa);
    Abort();
}

void TF_DistribuicaoMarchant::b_adicionaClick(TObject*)
{
    // Saved first: it sets sequencial_distribuicao, which the AfterInsert handler copies into the
    // new item.
    Grava();
    // Holds the item's quantity from before the edit: 0 for a new item, the stored quantity in
    // b_modificaClick.
    quantidade = 0;
    abrirItensDistribuicao(sequencial_distribuicao);
    F_DistribuicaoMarchantDetalhe->NovoRegistro(Q_ItemDistribuicao);
    Atualiza();
    // A new distribution gets its number during Grava, so the field is updated here; otherwise the
    // next save would start from the old value.
    Edit_Distribuicao->Text(FormatFloat(QStringLiteral("0"), sequencial_distribuicao));
    abrirItensDistribuicao(sequencial_distribuicao);
    // The focus goes back to the client before the check, which may move it again and abort.
    if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
    validarDistribuicaoSemItens(sequencial_distribuicao);
}

// The current item, after the header is saved and the items reread, goes to the detail
// (`edita`); then the totals and the empty-distribution check.
void TF_DistribuicaoMarchant::EditaItemAtual(const std::function<void()>& edita)
{
    if (!Q_ItemDistribuicao.Active() || Q_ItemDistribuicao.IsEmpty()) return;
    // Grava and the rereading lose the current row, so the item's key is kept here to find it
    // again with Locate.
    const Variant item = Q_ItemDistribuicao.FieldValues(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM"));
    Grava();
    abrirItensDistribuicao(sequencial_distribuicao);
    Q_ItemDistribuicao.Locate(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM"), item);
    // Runs on the freshly read row; the callers pass the detail's change or delete.
    edita();
    Atualiza();
    validarDistribuicaoSemItens(sequencial_distribuicao);
}

void TF_DistribuicaoMarchant::b_modificaClick(TObject*)
{
    EditaItemAtual([this] {
        // Read inside the callback, so it is the quantity of the reread row and not of the one on
        // screen before the save.
        quantidade = NumeroCampo(Q_ItemDistribuicao, QStringLiteral("QUANTIDADE"));
        F_DistribuicaoMarchantDetalhe->AlteraRegistro(Q_ItemDistribuicao);
    });
}

void TF_DistribuicaoMarchant::b_excluiClick(TObject*)
{
    EditaItemAtual([this] { F_DistribuicaoMarchantDetalhe->ExcluiRegistro(Q_ItemDistribuicao); });
}

void TF_DistribuicaoMarchant::b_desfazClick(TObject*)
{
    const double numero = ValorEdit(Edit_Distribuicao);
    if (MessageDlg(QStringLiteral("Deseja desfazer a Distribuição ") + FormatFloat(QStringLiteral("0"), numero) + QStringLiteral(" ?"), mtConfirmation,
                   mbYesNo) != mrYes)
        return;
    // Items and header are deleted by one block, items first, so that no item is left pointing to
    // a deleted header.
    ExecutaTransacao(QString::fromUtf8(kSqlDesfaz), {{"ID_DISTRIBUICAO_MARCHANT", Variant(numero)}});
    // Set to 0 before the refresh, because b_executaClick reads the number from this field and
    // would otherwise ask for the deleted distribution.
    Edit_Distribuicao->Text(QStringLiteral("0"));
    b_executaClick(b_executa);
}

// ---------------------------------------------------------------- by weight

TF_DistribuicaoMarchantPeso::TF_DistribuicaoMarchantPeso(TApplication* app)
    : TF_DistribuicaoMarchant(app, {"F_DistribuicaoMarchantPeso", kDescricaoDistribuicaoMarchantPeso, "shipping/U_DistribuicaoMarchantPeso.dfm", true})
{
    // The shared constructor read the whole description; these are its own components.
    Liga(*this, "Edit_Especie", Edit_Especie);
    // The shared constructor binds just the members common to both windows, so those of this
    // window are looked up by name afterwards.
    Liga(*this, "B_especie", B_especie);
    Liga(*this, "Label_especie", Label_especie);
    Liga(*this, "Label_Distribuicao", Label_Distribuicao);
    Liga(*this, "cxRadioGroup1", cxRadioGroup1);
    // The products to distribute in two bands: what is left, and the three averages.
    auto* bandas = static_cast<TcxGridBandedTableView*>(viewProduto);
    bandas->AddBand(QString());
    bandas->AddBand(QStringLiteral("Média Peso"));
    // The prefix decides the band: PESO_MEDIO_PRODUTO, PESO_MEDIO_DISTRIBUIR and
    // PESO_MEDIO_EMBARCADO go to band 1, while PESO and PESO_A_DISTRIBUIR stay in band 0. The
    // bands must be added before their indexes are used.
    for (int i = 0; i < viewProduto->ColumnCount(); ++i)
        viewProduto->Columns(i)->Position.BandIndex = viewProduto->Columns(i)->DataBinding.FieldName.startsWith(QLatin1String("PESO_MEDIO")) ? 1 : 0;
    Edit_Especie->OnExit = [this](TObject* s) { Edit_EspecieExit(s); };
    B_especie->OnClick = [this](TObject* s) { B_especieClick(s); };
    // Enter starts the first item from the species field. Once the distribution number is visible,
    // Enter does nothing here.
    Edit_Especie->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == VK_F3) B_especie->Click();
        if (key == VK_RETURN && !Edit_Distribuicao->Visible()) b_adiciona->Click();
    };
    F_DistribuicaoMarchantDetalhePeso = new TF_DistribuicaoMarchantDetalhePeso(*this);
    // Both pointers refer to the same detail: the shared item methods go through the general one,
    // and the typed one is for this window's own needs.
    F_DistribuicaoMarchantDetalhe = F_DistribuicaoMarchantDetalhePeso;
    DoCreate();
}

TF_DistribuicaoMarchantPeso::~TF_DistribuicaoMarchantPeso() = default;

// Weight of a quantity by the chosen average. For 10 units with averages of 12 for the product and
// 12.5 as shipped, choice 1 gives 125 and an unlisted choice gives 120.
double TF_DistribuicaoMarchantPeso::PesoCalculado(int escolha, double quantidade, double medioProduto, double medioEmbarcado, double medioDistribuir)
{
    switch (escolha) {
    case 1: return quantidade * medioEmbarcado;
    // Mirrors kSqlProdutosPeso, which divides by 1 when less than one unit is left. With 0.5 left
    // weighing 30 the average is 30 / 1 = 30, and 30 * 1 returns the whole 30; multiplying by 0.5
    // would leave 15 undistributed.
    case 2: return medioDistribuir * (quantidade < 1 ? 1 : quantidade);
    default: return quantidade * medioProduto;
    }
}

// More than appearance: PreparaDistribuicao edits a distribution while the number field is visible
// and appends one while it is hidden, and the Enter key of the species field depends on it too.
void TF_DistribuicaoMarchantPeso::MostraDistribuicao(bool visivel)
{
    for (TControl* c : std::initializer_list<TControl*>{Edit_Distribuicao, Label_Distribuicao, b_distribuicao}) c->Visible(visivel);
}

void TF_DistribuicaoMarchantPeso::FormShow(TObject* Sender)
{
    TF_DistribuicaoMarchant::FormShow(Sender);
    Label_especie->Caption(QString());
    // Hidden again on each showing, since no client has been chosen yet.
    MostraDistribuicao(false);
}

// Here the link runs through the order's client: the keyed client is accepted if it shares an
// agent with that client and is not blocked. As in the other window, the blocking condition
// completes the open AND of the statement.
bool TF_DistribuicaoMarchantPeso::ClienteDoAgente(double codigo) const
{
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(kSqlClientesAgentesDoCliente) + SqlClienteNaoBloqueado(QStringLiteral("C.CODIGO_CLIENTE"))
               + QStringLiteral("\n   AND E.CODIGO_ENTIDADE = :CODIGO"));
    ReabreConsulta(q, {{"CODIGO_CLIENTE_PEDIDO", Q_Pedido.FieldValues(QStringLiteral("CODIGO_CLIENTE"))}, {"CODIGO", Variant(codigo)}});
    return !q.IsEmpty();
}

void TF_DistribuicaoMarchantPeso::b_clienteClick(TObject*)
{
    const Variant escolhido = Pesquisa(QString::fromUtf8(kSqlClientesAgentesDoCliente) + SqlClienteNaoBloqueado(QStringLiteral("C.CODIGO_CLIENTE")),
                                       {{"CODIGO_CLIENTE_PEDIDO", Q_Pedido.FieldValues(QStringLiteral("CODIGO_CLIENTE"))}});
    if (escolhido.IsNullOrEmpty()) return;
    Edit_Cliente->Text(escolhido.ToString());
    Edit_ClienteExit(Edit_Cliente);
}

void TF_DistribuicaoMarchantPeso::Edit_ClienteExit(TObject*)
{
    const double codigo = Cliente();
    // A blank field counts as code 0 and is checked like the rest, while the window by quantity
    // lets it pass.
    if (!ClienteDoAgente(codigo)) {
        ShowMessage(QStringLiteral("Cliente bloqueado!"));
        if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
        Abort();
    }
    Label_Cliente->Caption(
        BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), {}, Variant(codigo)).ToString());
    Atualiza();
    if (MostraDistribuicaoCliente(codigo, Pedido())) {
        // Visible from here on, so the next save edits the distribution that was found.
        MostraDistribuicao(true);
        b_desfaz->Enabled(true);
    } else {
        // Number, header and items are cleared and the number is hidden, so the next save appends
        // a new distribution.
        Edit_Distribuicao->Text(QStringLiteral("0"));
        abrirDistribuicao(0, codigo, Pedido());
        abrirItensDistribuicao(0);
        Label_Condicao->Caption(QString());
        MostraDistribuicao(false);
    }
    // Runs in both cases and rereads from the number set above, so the grids and the undo button
    // match the client.
    b_executaClick(b_executa);
}

void TF_DistribuicaoMarchantPeso::b_CondicaoClick(TObject*)
{
    const Variant escolhido = Pesquisa(QString::fromUtf8(kSqlCondicoesCliente), {{"CODIGO_CLIENTE", Variant(Cliente())}});
    if (escolhido.IsNullOrEmpty()) return;
    Edit_Condicao->Text(escolhido.ToString());
    Edit_CondicaoExit(Edit_Condicao);
}

void TF_DistribuicaoMarchantPeso::Edit_CondicaoExit(TObject*)
{
    // "0" means not chosen; here the user is asked for a condition and sent back to the field.
    if (Edit_Condicao->Text().trimmed() == QLatin1String("0")) {
        ShowMessage(QStringLiteral("Informe uma Condição de Pagamento! "));
        if (Edit_Condicao->CanFocus()) Edit_Condicao->SetFocus();
        return;
    }
    // Once an item has been posted since the items were opened, the condition is no longer checked
    // here.
    if (itensGravados_ != 0) return;
    sequencial_condicao = SequencialCondicao(Edit_Condicao->Text());
    QString descricao;
    if (CondicaoPermitida(&descricao)) Label_Condicao->Caption(descricao);
    else ShowMessage(QStringLiteral("Condição de Pagamento inexistente ou não permitida para este cliente ! "));
}

void TF_DistribuicaoMarchantPeso::b_distribuicaoClick(TObject*)
{
    // Offers the client's own distributions on this order, not those of the other clients.
    const Variant escolhido = Pesquisa(QString::fromUtf8(kSqlDistribuicoesCliente), {{"SEQUENCIAL_PEDIDO", Variant(Pedido())}, {"CODIGO_CLIENTE", Variant(Cliente())}});
    if (escolhido.IsNullOrEmpty()) return;
    Edit_Distribuicao->Text(escolhido.ToString());
    Edit_DistribuicaoExit(Edit_Distribuicao);
}

void TF_DistribuicaoMarchantPeso::Edit_DistribuicaoExit(TObject*)
{
    // Just enables undo for the number in the field; the client and condition are not loaded from
    // it as in the window by quantity.
    if (ValorEdit(Edit_Distribuicao) != 0) b_desfaz->Enabled(true);
}

void TF_DistribuicaoMarchantPeso::Edit_DistribuicaoKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_F3) b_distribuicao->Click();
}

void TF_DistribuicaoMarchantPeso::B_especieClick(TObject*)
{
    const Variant escolhido = Pesquisa(QString::fromUtf8(kSqlEspecies), {});
    if (escolhido.IsNullOrEmpty()) return;
    Edit_Especie->Text(escolhido.ToString());
    Edit_EspecieExit(Edit_Especie);
}

void TF_DistribuicaoMarchantPeso::Edit_EspecieExit(TObject*)
{
    const double especie = ValorEdit(Edit_Especie);
    // With no species keyed the caption stays as it is.
    if (especie == 0) return;
    Label_especie->Caption(BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_ESPECIE_COBRANCA"), {},
                                      Variant(especie))
                               .ToString());
}

void TF_DistribuicaoMarchantPeso::ClienteAusente() { ShowMessage(QStringLiteral("Informe um Cliente !")); }

// Unlike the window by quantity it does not search for an existing distribution: Edit_ClienteExit
// has already done so and shows the outcome through the visibility of the number field.
void TF_DistribuicaoMarchantPeso::PreparaDistribuicao()
{
    const double numero = ValorEdit(Edit_Distribuicao);
    // Both tests are needed: a number left in a hidden field does not count, and a visible 0 means
    // a new distribution.
    if (Edit_Distribuicao->Visible() && numero != 0) {
        abrirDistribuicao(numero, Cliente(), Pedido());
        Q_Distribuicao.Edit();
    } else {
        Q_Distribuicao.Append();
        Q_Distribuicao.FieldValues(QStringLiteral("ID_DISTRIBUICAO_MARCHANT"), ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_DISTRIBUICAO_MARCHANT")));
        Q_Distribuicao.FieldValues(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(Pedido()));
    }
    // Called after the key is set in the append branch, because it reads the key back into
    // sequencial_distribuicao.
    preencherDistribuicao();
    const double especie = ValorEdit(Edit_Especie);
    // An empty species is not written, so editing a distribution keeps the species it already has.
    if (especie != 0) Q_Distribuicao.FieldValues(QStringLiteral("ID_ESPECIE_COBRANCA"), Variant(especie));
}

// Runs between PreparaDistribuicao and the transaction in Grava. A header without a species
// passes. A species of type 'CO' with no current account linked returns no row and is refused; a
// species with no type passes, because NVL turns the null into a blank that differs from 'CO'.
void TF_DistribuicaoMarchantPeso::ValidaDistribuicao()
{
    const Variant especie = Q_Distribuicao.FieldValues(QStringLiteral("ID_ESPECIE_COBRANCA"));
    if (especie.IsNullOrEmpty()) return;
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(kSqlEspecieConfigurada));
    ReabreConsulta(q, {{"ID_ESPECIE_COBRANCA", especie}});
    if (!q.IsEmpty()) return;
    // Nothing of the refused header is kept.
    Q_Distribuicao.Cancel();
    ShowMessage(QStringLiteral("Espécie de Cobrança não configurada no Cadastro de Conta Corrente por Espécie de Cobrança! Verifique! "));
    if (Edit_Especie->CanFocus()) Edit_Especie->SetFocus();
    // Leaves Grava before its transaction starts, and the item method that called it before the
    // detail opens.
    Abort();
}

void TF_DistribuicaoMarchantPeso::DistribuicaoGravada()
{
    // From its first saved item on the client has a distribution: the next items go to it.
    Edit_Distribuicao->Text(FormatFloat(QStringLiteral("0"), sequencial_distribuicao));
    // The first item of a client starts with the number hidden, so a header is appended, say 57.
    // With 57 now in the visible field, the next item edits header 57 instead of appending
    // another.
    MostraDistribuicao(true);
}
