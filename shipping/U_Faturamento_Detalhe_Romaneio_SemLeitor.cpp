// The customer edition's page "Pedido Sem Leitor": the items shipped without a reader
// keyed by gross weight and pieces; the packaging comes off the typed weight and the
// order is marked shipped once all its items are.
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shipping/ContextoRomaneio.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_p.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"

namespace {
// ITEM_PEDIDO supplies the net weight as PESO_EXPEDIDO; the gross is rebuilt by adding the
// packaging, pieces times the product's heaviest EMBALAGEM, or 0 when it has none. With 95 net, 10
// pieces and 0.5 each, PESO_BRUTO reads 100, so posting an untouched row subtracts the same 5
// again and keeps 95.
const char* const kSqlItensSemLeitorRudelva =
    "SELECT X.*, X.PESO_EXPEDIDO + X.PESO_EMBALAGEM PESO_BRUTO\n"
    "  FROM (SELECT IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_ITEM_PEDIDO, PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO,\n"
    "               PR.DESCRICAO DESCRICAO_PRODUTO, IP.TIPO_UNIDADE_MEDIDA,\n"
    "               DECODE(IP.TIPO_UNIDADE_MEDIDA, 'P', 'KG', 'U', 'PC', 'L', 'LT', '-') DESCRICAO_TIPO_UNIDADE_MEDIDA,\n"
    "               NVL(IP.QUANTIDADE, 0) QUANTIDADE_PEDIDO, NVL(IP.EXPEDIDO, 0) EXPEDIDO,\n"
    "               NVL(IP.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDA, NVL(IP.QUANTIDADE_PESO, 0) PESO_EXPEDIDO,\n"
    "               NVL(IP.QUANTIDADE_EXPEDIDO, 0) * NVL((SELECT MAX(E.PESO) FROM NORVA_VEN.EMBALAGEM E\n"
    "                                                      WHERE E.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO), 0) PESO_EMBALAGEM\n"
    "          FROM NORVA_VEN.PEDIDO P\n"
    "          JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "          JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "         WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "           AND IP.MODO_EMBARQUE = 'B') X\n"
    " ORDER BY X.SEQUENCIAL_ITEM_PEDIDO";
// Items measured by weight ('P') and the others are summed apart, since kilos and pieces cannot be
// added; a null unit counts as pieces. The shipped sums come from subqueries of their own, so an
// item with several batches does not have its ordered quantity counted once per batch.
const char* const kSqlTotalItensRudelva =
    "SELECT NVL(SUM(CASE WHEN NVL(IP.TIPO_UNIDADE_MEDIDA, ' ') <> 'P' THEN IP.QUANTIDADE END), 0) TOTAL_PEDIDO_UNIDADE,\n"
    "       NVL(SUM(CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'P' THEN IP.QUANTIDADE END), 0) TOTAL_PEDIDO_PESO,\n"
    "       NVL((SELECT SUM(L.QUANTIDADE) FROM NORVA_VEN.ITEM_PEDIDO_LOTE L\n"
    "              JOIN NORVA_VEN.ITEM_PEDIDO I2 ON I2.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
    "              JOIN NORVA_VEN.PEDIDO P2 ON P2.SEQUENCIAL_PEDIDO = I2.SEQUENCIAL_PEDIDO\n"
    "             WHERE P2.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0) TOTAL_EXPEDIDO_UNIDADE,\n"
    "       NVL((SELECT SUM(L.PESO) FROM NORVA_VEN.ITEM_PEDIDO_LOTE L\n"
    "              JOIN NORVA_VEN.ITEM_PEDIDO I2 ON I2.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
    "              JOIN NORVA_VEN.PEDIDO P2 ON P2.SEQUENCIAL_PEDIDO = I2.SEQUENCIAL_PEDIDO\n"
    "             WHERE P2.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0) TOTAL_EXPEDIDO_PESO\n"
    "  FROM NORVA_VEN.PEDIDO P\n"
    "  JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND IP.MODO_EMBARQUE = 'B'";
// MAX without a GROUP BY returns one row even for a product with no packaging, so the weight then
// reads as 0.
const char* const kSqlPesoEmbalagemRudelva =
    "SELECT NVL(MAX(E.PESO), 0) PESO FROM NORVA_VEN.EMBALAGEM E WHERE E.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO";
// The typed gross weight less the packaging (the pieces when no weight was typed).
const char* const kSqlGravaItemRudelva =
    "UPDATE NORVA_VEN.ITEM_PEDIDO\n"
    "   SET QUANTIDADE_PESO = CASE WHEN :PESO_BRUTO = 0 THEN :QUANTIDADE ELSE :PESO_BRUTO - :PESO_EMBALAGEM END,\n"
    "       QUANTIDADE_EXPEDIDO = :QUANTIDADE, QUANTIDADE_FATURAR = :QUANTIDADE,\n"
    "       QUANTIDADE_PESO_BRUTO = CASE WHEN :PESO_BRUTO = 0 THEN :QUANTIDADE ELSE :PESO_BRUTO END\n"
    " WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO";
// The columns here must cover the parameters of kSqlModificaPedidoRudelva, which takes its values
// from this row.
const char* const kSqlPedidoRudelva =
    "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.ORDEM_CARREGAMENTO, P.OBSERVACAO, P.EXPEDIDO\n"
    "  FROM NORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";
// OLD_SEQUENCIAL_PEDIDO is the key as it was read, so the row is found by its stored key.
const char* const kSqlModificaPedidoRudelva =
    "UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO, NUMERO_PEDIDO = :NUMERO_PEDIDO,\n"
    "       ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO, OBSERVACAO = :OBSERVACAO, EXPEDIDO = :EXPEDIDO\n"
    " WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO";
} // namespace

// Wires the page's queries, events and controls. It has to run before AbreItensSemLeitor, which
// merely reopens what is set up here.
void TF_Faturamento_Detalhe_Romaneio::CriaItensSemLeitor()
{
    Q_ItensSemLeitorRudelva.Name(QStringLiteral("Q_ItensSemLeitorRudelva"));
    Q_ItensSemLeitorRudelva.SQL.Text(QString::fromUtf8(kSqlItensSemLeitorRudelva));
    // The rows are written by the before-post statement; the cache keeps nothing to send.
    Q_ItensSemLeitorRudelva.CachedUpdates(true);
    // The update object needs a text for each operation, and these comments stand in for
    // statements that must do nothing: the item has already been saved by the time its post
    // completes.
    for (TSQLStrings* t : {&Upd_ItensSemLeitorRudelva.InsertSQL, &Upd_ItensSemLeitorRudelva.ModifySQL, &Upd_ItensSemLeitorRudelva.DeleteSQL})
        t->Text(QStringLiteral("/* written by the item's own statement */"));
    Q_ItensSemLeitorRudelva.UpdateObject(&Upd_ItensSemLeitorRudelva);
    Q_ItensSemLeitorRudelva.AfterOpen = [this](TDataSet* d) { Q_ItensSemLeitorRudelvaAfterOpen(d); };
    // The four events carry the page's rules: opening sets the formats, inserting is refused,
    // BeforePost saves the item, and AfterPost updates its order and reads the rows back.
    Q_ItensSemLeitorRudelva.BeforeInsert = [this](TDataSet* d) { Q_ItensSemLeitorRudelvaBeforeInsert(d); };
    Q_ItensSemLeitorRudelva.BeforePost = [this](TDataSet* d) { Q_ItensSemLeitorRudelvaBeforePost(d); };
    Q_ItensSemLeitorRudelva.AfterPost = [this](TDataSet* d) { Q_ItensSemLeitorRudelvaAfterPost(d); };
    DS_ItensSemLeitorRudelva.DataSet(&Q_ItensSemLeitorRudelva);
    viewItensSemLeitorRudelva->DataController.DataSource(&DS_ItensSemLeitorRudelva);
    Q_TotalItensRudelva.SQL.Text(QString::fromUtf8(kSqlTotalItensRudelva));
    Q_TotalItensRudelva.AfterOpen = [this](TDataSet* d) { Q_TotalItensRudelvaAfterOpen(d); };
    DS_TotalItensRudelva.DataSet(&Q_TotalItensRudelva);
    for (TDBText* t : {txtTotalPedidoUnidade, txtTotalPedidoPeso, txtTotalExpedidoUnidade, txtTotalExpedidoPeso})
        t->DataSource(&DS_TotalItensRudelva);
    Q_Pedido.SQL.Text(QString::fromUtf8(kSqlPedidoRudelva));
    // An edit of the order waits in the cache until AplicaEmTransacao sends it with the modify
    // statement below.
    Q_Pedido.CachedUpdates(true);
    Upd_Pedido.ModifySQL.Text(QString::fromUtf8(kSqlModificaPedidoRudelva));
    Upd_Pedido.InsertSQL.Text(QStringLiteral("/* orders are not inserted here */"));
    Upd_Pedido.DeleteSQL.Text(QStringLiteral("/* orders are not deleted here */"));
    Q_Pedido.UpdateObject(&Upd_Pedido);
    // Must come after the text of Q_ItensSemLeitorRudelva is set, because it builds its own
    // statement around that text.
    MontaVerificaItensSemLeitor();
}

namespace {
// The order's items of the page and how many of them are shipped: the page's own
// statement wrapped, restricted to one order.
QString SqlVerificaItensSemLeitor(const QString& itens)
{
    // The wrapped text keeps its :SEQUENCIAL_ROMANEIO, so the caller binds two parameters, the
    // list inside and the order outside. For an order with three items of which two have EXPEDIDO
    // 1, it gives total 3 and total_expedido 2.
    return QStringLiteral("SELECT count(1) total,\n") + QStringLiteral("sum(decode(v.expedido, 1, 1, 0)) total_expedido\n") +
           QStringLiteral("FROM (") + itens + QStringLiteral(") v\n") + QStringLiteral(" WHERE v.sequencial_pedido = :sequencial_pedido");
}
} // namespace

// Wrapping the page's own text keeps both on the same set of items; if that text changes, this has
// to run again.
void TF_Faturamento_Detalhe_Romaneio::MontaVerificaItensSemLeitor()
{
    Q_VerificaItensSemLeitorRudelva.SQL.Text(SqlVerificaItensSemLeitor(Q_ItensSemLeitorRudelva.SQL.Text()));
}

void TF_Faturamento_Detalhe_Romaneio::AbreItensSemLeitor()
{
    // Items and totals are opened with the same key so that they describe the same list.
    const Variant romaneio(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
    ReabreConsulta(Q_ItensSemLeitorRudelva, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    ReabreConsulta(Q_TotalItensRudelva, {{"SEQUENCIAL_ROMANEIO", romaneio}});
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaItensSemLeitor()
{
    // With another page in front nothing is read or written, so the pass below costs nothing
    // there.
    if (PageControl1->ActivePage() != TabPedidoSemLeitorOUTR) return;
    AbreItensSemLeitor();
    // Every row through its own rules once more (weights and the order's shipped mark).
    for (Q_ItensSemLeitorRudelva.First(); !Q_ItensSemLeitorRudelva.Eof(); Q_ItensSemLeitorRudelva.Next()) {
        // An edit and post without a change still fires both post events. AfterPost closes and
        // reopens the query in the middle of this loop; Next goes on correctly because that
        // handler returns to the item just posted.
        Q_ItensSemLeitorRudelva.Edit();
        Q_ItensSemLeitorRudelva.Post();
    }
    Q_TotalItensRudelva.First();
}

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorRudelvaAfterOpen(TDataSet*)
{
    // Quantities by weight show three decimals, the others none. Opening the query is what
    // triggers this, so the formats are applied again at each reopening.
    const bool porPeso = TextoCampo(Q_ItensSemLeitorRudelva, QStringLiteral("TIPO_UNIDADE_MEDIDA")) == QLatin1String("P");
    Q_ItensSemLeitorRudelva.FieldByName(QStringLiteral("QUANTIDADE_PEDIDO")).DisplayFormat(porPeso ? QStringLiteral(",0.000") : QStringLiteral(",0"));
    for (const char* c : {"PESO_BRUTO", "PESO_EMBALAGEM", "PESO_EXPEDIDO"})
        Q_ItensSemLeitorRudelva.FieldByName(QString::fromUtf8(c)).DisplayFormat(QStringLiteral(",0.000"));
    Q_ItensSemLeitorRudelva.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDA")).DisplayFormat(QStringLiteral(",0"));
}

// Abort raises the silent exception that cancels the insert: the items come from the orders, and
// the grid may change them but not add any.
void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorRudelvaBeforeInsert(TDataSet*) { Abort(); }

// Saves the item before the dataset accepts the post. An exception here leaves the row in editing
// with what was typed.
void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorRudelvaBeforePost(TDataSet*)
{
    TQuery& i = Q_ItensSemLeitorRudelva;
    // For the moment the row shows the gross weight as shipped weight; the net figure is worked
    // out by the update statement and arrives when AfterPost reads the row back.
    i.FieldByName(QStringLiteral("PESO_EXPEDIDO")).Value(i.FieldByName(QStringLiteral("PESO_BRUTO")).Value());
    const double quantidade = NumeroCampo(i, QStringLiteral("QUANTIDADE_EXPEDIDA"));
    // Checked before any write, so zero or negative pieces leave the database untouched.
    if (quantidade <= 0)
        Recusa(QStringLiteral("Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!"), mtWarning);
    TQuery embalagem(kDataBase);
    embalagem.SQL.Text(QString::fromUtf8(kSqlPesoEmbalagemRudelva));
    ReabreConsulta(embalagem, {{"SEQUENCIAL_PRODUTO", i.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value()}});
    // Packaging grows with the pieces: 10 pieces at 0.5 give 5. With a gross weight of 100 the
    // statement stores 95 net and 100 gross; with a gross weight of 0 it stores 10, the pieces,
    // for both.
    const double pesoEmbalagem = quantidade * NumeroCampo(embalagem, QStringLiteral("PESO"));
    i.FieldByName(QStringLiteral("PESO_EMBALAGEM")).AsFloat(pesoEmbalagem);
    TQuery grava(kDataBase);
    grava.SQL.Text(QString::fromUtf8(kSqlGravaItemRudelva));
    grava.ParamByName(QStringLiteral("PESO_BRUTO")).AsFloat(NumeroCampo(i, QStringLiteral("PESO_BRUTO")));
    grava.ParamByName(QStringLiteral("PESO_EMBALAGEM")).AsFloat(pesoEmbalagem);
    grava.ParamByName(QStringLiteral("QUANTIDADE")).AsFloat(quantidade);
    grava.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Value(i.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Value());
    // Committed before the handler returns, so the order check in AfterPost counts this item as
    // saved.
    TOwnTransaction tx(grava.Database());
    try {
        grava.ExecSQL();
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        // Thrown on so that the post itself fails too; otherwise the grid would show as saved a
        // row that was rolled back.
        throw;
    }
    // The totals come from the database and are reopened after the commit to take in what it now
    // holds.
    ReabreConsulta(Q_TotalItensRudelva, {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
}

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorRudelvaAfterPost(TDataSet*)
{
    TQuery& i = Q_ItensSemLeitorRudelva;
    // Drops the pending change from the cache, as BeforePost has already written it.
    i.CommitUpdates();
    // Both keys are taken before the query is reopened, since its current row changes then.
    const Variant pedido = i.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
    const Variant item = i.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Value();
    ReabreConsulta(Q_VerificaItensSemLeitorRudelva,
                  {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}, {"sequencial_pedido", pedido}});
    // Works in both directions: the order is marked shipped when no item is missing, and loses the
    // mark if one is missing again.
    const bool faltam = NumeroCampo(Q_VerificaItensSemLeitorRudelva, QStringLiteral("TOTAL")) >
                        NumeroCampo(Q_VerificaItensSemLeitorRudelva, QStringLiteral("TOTAL_EXPEDIDO"));
    ReabreConsulta(Q_Pedido, {{"SEQUENCIAL_PEDIDO", pedido}});
    // If the order is no longer found there is nothing to mark, and the items are still read back.
    if (!Q_Pedido.IsEmpty()) {
        Q_Pedido.Edit();
        Q_Pedido.FieldByName(QStringLiteral("EXPEDIDO")).AsFloat(faltam ? 0 : 1);
        Q_Pedido.Post();
        AplicaEmTransacao(Q_Pedido);
    }
    // Back on the same item, now as the database holds it (the caller's loop keeps its place).
    const int registro = i.RecNo();
    // Controls are detached so that the grid does not follow the cursor through the reopening.
    Q_ItensSemLeitorRudelva.DisableControls();
    ReabreConsulta(Q_ItensSemLeitorRudelva, {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
    // If the item is no longer among the rows, the old row number keeps the cursor near its place
    // instead of at the top.
    if (!i.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item)) i.RecNo(registro);
    Q_ItensSemLeitorRudelva.EnableControls();
}

void TF_Faturamento_Detalhe_Romaneio::Q_TotalItensRudelvaAfterOpen(TDataSet*)
{
    // Pieces without decimals and weights with three, the formats the item columns use too.
    for (const char* c : {"TOTAL_PEDIDO_UNIDADE", "TOTAL_EXPEDIDO_UNIDADE"}) Q_TotalItensRudelva.FieldByName(QString::fromUtf8(c)).DisplayFormat(QStringLiteral(",0"));
    for (const char* c : {"TOTAL_PEDIDO_PESO", "TOTAL_EXPEDIDO_PESO"}) Q_TotalItensRudelva.FieldByName(QString::fromUtf8(c)).DisplayFormat(QStringLiteral(",0.000"));
}

QStringList TF_Faturamento_Detalhe_Romaneio::ComandosItensSemLeitor()
{
    QStringList l;
    for (const char* s : {kSqlItensSemLeitorRudelva, kSqlTotalItensRudelva, kSqlPesoEmbalagemRudelva, kSqlGravaItemRudelva, kSqlPedidoRudelva,
                          kSqlModificaPedidoRudelva})
        l << QString::fromUtf8(s);
    // The order check is composed at run time, so it is built here from the same constant to give
    // the text that the page runs.
    l << SqlVerificaItensSemLeitor(QString::fromUtf8(kSqlItensSemLeitorRudelva));
    return l;
}
