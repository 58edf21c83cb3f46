/*
 * Moves shipped boxes between two orders, on the local database or on the master reached by the
 * link MASTER. Leaving an order box finds which database holds the order, leaving a product box
 * opens the grid of that side, and the arrow buttons go through Move to TransfereCaixas, which
 * does the work in one transaction. The same form serves the NF-e cancellation:
 * SetarPedidoOrigemDestino moves the boxes out and DesfazerTransferenciaPedidoOrigemDestino brings
 * them back. The flags executandoCancelamentoNFe, vDesfazerTransferenciaPedido and
 * vSimilarComposicao steer what FormShow, FormClose and the moves do.
 */
#include "shipping/U_ExportacaoProdutosExpedidos.h"
#include "edoc/common/U_TransferenciaExpedicaoCancelamento.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Db.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"
#include <QtCore/QRegularExpression>

TFormSlot<TF_ExportacaoProdutosExpedidos> F_ExportacaoProdutosExpedidos;

namespace {
// The included description must expand to string literal text. The names bound in the constructor
// refer to the components it describes.
const char* const kDescricaoExportacao =
#include "shipping/U_ExportacaoProdutosExpedidos.dfm.inc"
    ;

// The two values a side's link takes once its order is found. Code that picks a database tests for
// kRemoto, so other values, the empty one included, are treated as local.
const QString kLocal = QStringLiteral("LOCAL");
const QString kRemoto = QStringLiteral("REMOTO");

// The boxes of an order (Q_Pedido_Normal; on the master database Q_Pedido_DBLink): one
// row per batch row of its items, for one product code or (0) all; the SIF is the
// largest of the entry batches of the same box number.
const char* const kSqlCaixas =
    "SELECT /*PRG #6174*/ 'LOCAL' TIPO, L.ID_ITEM_PEDIDO_LOTE, L.SEQUENCIAL_ITEM_PEDIDO, L.NUMERO_CAIXA, L.SEQUENCIAL_PRODUTO,\n"
    "       SUBSTR(LPAD(PE.CODIGO_PRODUTO, 8, '0') || ' - ' || PE.DESCRICAO, 1, 250) PRODUTO,\n"
    "       L.PESO, L.DATA_PRODUCAO, L.QUANTIDADE, I.SEQUENCIAL_PRODUTO PRODUTO_PEDIDO, L.SEQUENCIAL_PRODUTO PRODUTO_EXPEDIDO,\n"
    "       (SELECT MAX(NVL(T.SIF, LE.CODIGO_SIF))\n"
    "          FROM NORVA_PCP.LOTE_ENTRADA LE, NORVA_PCP.ITEM_TABELA_PCP T\n"
    "         WHERE T.ID_ITEM_TABELA_PCP(+) = LE.ID_ITEM_TABELA_PCP\n"
    "           AND LE.NUMERO_CAIXA = L.NUMERO_CAIXA) CODIGO_SIF\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO_LOTE L, NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO P, NORVA_VEN.PRODUTO PE\n"
    " WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
    "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND PE.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
    "   AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    "   AND p.codigo_produto = decode(:codigo_produto,0, p.codigo_produto, :codigo_produto)\n"
    " ORDER BY L.NUMERO_CAIXA, L.ID_ITEM_PEDIDO_LOTE";

// The destination items that take a box (Q_Item_Pedido_Destino): the box's product itself, a product it is a
// component of, or a component of a component; one item when it is chosen.
const char* const kSqlItemDestino =
    "SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM NORVA_VEN.ITEM_PEDIDO I\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    "   AND I.SEQUENCIAL_PRODUTO = :sequencial_produto_expedido\n"
    "   AND I.SEQUENCIAL_ITEM_PEDIDO = DECODE(:sequencial_item_pedido, 0, I.SEQUENCIAL_ITEM_PEDIDO, :sequencial_item_pedido)\n"
    "UNION\n"
    "SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.COMPOSICAO C\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    "   AND C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND C.SEQUENCIAL_PRODUTO_FILHO = :sequencial_produto_expedido\n"
    "   AND I.SEQUENCIAL_ITEM_PEDIDO = DECODE(:sequencial_item_pedido, 0, I.SEQUENCIAL_ITEM_PEDIDO, :sequencial_item_pedido)\n"
    "UNION\n"
    "SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.COMPOSICAO C1, NORVA_VEN.COMPOSICAO C2\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    "   AND C1.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND C2.SEQUENCIAL_PRODUTO = C1.SEQUENCIAL_PRODUTO_FILHO\n"
    "   AND C2.SEQUENCIAL_PRODUTO_FILHO = :sequencial_produto_expedido\n"
    "   AND I.SEQUENCIAL_ITEM_PEDIDO = DECODE(:sequencial_item_pedido, 0, I.SEQUENCIAL_ITEM_PEDIDO, :sequencial_item_pedido)";

// Whether the order has a composed product (any row decides: the composed ones first).
const char* const kSqlVerificaComposto =
    "SELECT NVL(P.ROMANEIO_COMPOSICAO, 0) ROMANEIO_COMPOSICAO, NVL(NORVA_MAT.COMPOSICAO_VIRTUAL(P.CODIGO_MATERIAL), 0) COMPOSICAO_VIRTUAL\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO P\n"
    " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    " ORDER BY 1 DESC, 2 DESC";

// An item counts as similar when its product is in a product group, either as the member or as the
// product that is substituted.
const char* const kSqlVerificaSimilar =
    "SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM NORVA_VEN.ITEM_PEDIDO I\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_VEN.GRUPO_PRODUTO G\n"
    "                WHERE G.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO OR G.PRODUTO_SUBSTITUIDO = I.SEQUENCIAL_PRODUTO)";

// LocalizaPedido appends further AND conditions to this text, so it must go on ending inside its
// WHERE clause.
const char* const kSqlClientePedido =
    "SELECT c.razao_social, p.codigo_empresa FROM NORVA_VEN.PEDIDO p, NORVA_FIN.CLIENTE c\n"
    " WHERE c.codigo_cliente = p.codigo_cliente\n"
    "   AND p.sequencial_pedido = :sequencial_pedido";

// Joined without an outer join: a product that the origin order does not hold gives no row, and
// SaidaItem refuses it.
const char* const kSqlItemOrigem =
    "SELECT pr.descricao, i.sequencial_item_pedido FROM NORVA_VEN.ITEM_PEDIDO i, NORVA_VEN.PRODUTO pr\n"
    " WHERE pr.sequencial_produto = i.sequencial_produto\n"
    "   AND i.sequencial_pedido = :sequencial_pedido\n"
    "   AND pr.codigo_produto = :codigo_produto";

// The destination need not hold the product yet.
const char* const kSqlItemDestinoProduto =
    "SELECT pr.descricao, i.sequencial_item_pedido FROM NORVA_VEN.ITEM_PEDIDO i, NORVA_VEN.PRODUTO pr\n"
    " WHERE i.sequencial_produto(+) = pr.sequencial_produto\n"
    "   AND i.sequencial_pedido(+) = :sequencial_pedido\n"
    "   AND pr.codigo_produto = :codigo_produto";

// TransfereCaixas reads one row as billed and no row as free to move. It runs on the local
// database, without the link.
const char* const kSqlPedidoFaturado =
    "SELECT /*PRG #6174*/ 1 FROM NORVA_VEN.PEDIDO P WHERE P.SITUACAO = 'F' AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO_ORIGEM";

// Finds the reception consistencies of a box in the order it leaves. A category whose
// gera_consistencia_entrada is null or 0 gives no row, so nothing is deleted for it.
const char* const kSqlConsistenciaEntrada =
    "SELECT r.id_consistencia_item_recepcao FROM NORVA_VEN.CONSISTENCIA_ITEM_RECEPCAO r, NORVA_VEN.PEDIDO v, NORVA_VEN.CATEGORIA_PEDIDO cp\n"
    " WHERE cp.sequencial_categoria_pedido = v.sequencial_categoria_pedido\n"
    "   AND NVL(cp.gera_consistencia_entrada, 0) = 1\n"
    "   AND r.sequencial_pedido = v.sequencial_pedido\n"
    "   AND r.numero_caixa = :numero_caixa\n"
    "   and v.sequencial_pedido = :PedidoOrigem";

// Deletes by the key that kSqlConsistenciaEntrada returns as its first column.
const char* const kSqlApagaConsistencia =
    "DELETE FROM NORVA_VEN.CONSISTENCIA_ITEM_RECEPCAO WHERE id_consistencia_item_recepcao = :id_consistencia_item_recepcao";

// Moves within one database: the batch row changes item, then its reception consistency.
const char* const kSqlMoveMesmaBase =
    "BEGIN\n"
    "  UPDATE /*PRG #6174*/ norva_ven.item_pedido_lote SET sequencial_item_pedido = :seq_item_pedido_destino\n"
    "   WHERE id_item_pedido_lote = :id_item_pedido_lote;\n"
    "  norva_ven.pkg_item_pedido_lote.atualiza_consist_item_recepcao(:id_item_pedido_lote);\n"
    "END;";

// Moves between the databases: a copy on the receiving side, the row gone from the
// leaving side, replication mode on both sides meanwhile (also when it fails).
const char* const kSqlMoveEntreBases =
    "BEGIN\n"
    "  NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
    "  NORVA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;\n"
    "  INSERT INTO norva_ven.item_pedido_lote{PARA} (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa,\n"
    "         data_producao, sequencial_produto, quantidade, data_movimentacao, peso_embalagem, distribuido, id_lote_validade,\n"
    "         id_item_prateleira, codigo_almoxarifado, sequencial_conta_corrente, data_devolucao, id_item_recepcao_produto,\n"
    "         id_item_saida_produto, conta_corrente_cancelada, liberado, usuario_criacao)\n"
    "  SELECT norva_ven.sq_item_pedido_lote.NEXTVAL{PARA}, :seq_item_pedido_destino, l.id_lote, l.peso, l.numero_caixa,\n"
    "         l.data_producao, l.sequencial_produto, l.quantidade, l.data_movimentacao, l.peso_embalagem, l.distribuido,\n"
    "         l.id_lote_validade, l.id_item_prateleira, l.codigo_almoxarifado, NULL, NULL, NULL, NULL, NULL, 1, USER\n"
    "    FROM norva_ven.item_pedido_lote{DE} l WHERE l.id_item_pedido_lote = :id_item_pedido_lote;\n"
    "  DELETE FROM norva_ven.item_pedido_lote{DE} WHERE id_item_pedido_lote = :id_item_pedido_lote;\n"
    "  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
    "  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
    "EXCEPTION\n"
    "  WHEN OTHERS THEN\n"
    "    NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
    "    NORVA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
    "    RAISE;\n"
    "END;";

// The sort makes the record with the lowest id come first, and that is the record
// RemoveControleEtiqueta compares.
const char* const kSqlControleEtiqueta =
    "SELECT id_controle_etiqueta, sequencial_pedido_origem, sequencial_pedido_destino FROM NORVA_VEN.CONTROLE_ETIQUETA\n"
    " WHERE numero_caixa = :numero_caixa ORDER BY id_controle_etiqueta";

const char* const kSqlApagaControle = "DELETE FROM NORVA_VEN.CONTROLE_ETIQUETA WHERE id_controle_etiqueta = :id_controle_etiqueta";

// The key comes from the sequence and the user from the database session; the date is bound by the
// caller.
const char* const kSqlInsereControle =
    "BEGIN\n"
    "  INSERT INTO NORVA_VEN.CONTROLE_ETIQUETA (ID_CONTROLE_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO,\n"
    "         DATA_TRANSFERENCIA, USUARIO_TRANSFERENCIA)\n"
    "  VALUES (NORVA_VEN.SQ_CONTROLE_ETIQUETA.NEXTVAL, :numero_caixa, :pedido_origem, :pedido_destino, :data_transferencia, USER);\n"
    "END;";

// Gives a row per item, so a product on two items comes twice. FormClose then merely checks it
// twice.
const char* const kSqlProdutosOrigem =
    "SELECT p.codigo_produto, p.descricao FROM NORVA_VEN.ITEM_PEDIDO i, NORVA_VEN.PRODUTO p\n"
    " WHERE p.sequencial_produto = i.sequencial_produto AND i.sequencial_pedido = :sequencial_pedido\n"
    " ORDER BY p.codigo_produto";

// A single row is enough to know that the order still holds boxes, whatever their product.
const char* const kSqlDestinoTemCaixas =
    "SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO_LOTE T, NORVA_VEN.ITEM_PEDIDO I\n"
    " WHERE I.SEQUENCIAL_ITEM_PEDIDO = T.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido";

// Both order look-ups start from this text and append their conditions to it. The destination one
// also cuts out the order number column by its exact spelling, so a change of spacing here must be
// made there too.
const char* const kSqlPesquisaPedidos =
    "SELECT p.sequencial_pedido \"Pedido\", p.numero_pedido \"Nr. Pedido\", p.data_emissao \"Data Emissão\", c.razao_social \"Cliente\"\n"
    "  FROM NORVA_VEN.PEDIDO p, NORVA_FIN.CLIENTE c\n"
    " WHERE c.codigo_cliente = p.codigo_cliente";

// The parameter is supplied through Vincula by the two product look-ups before they open the
// search.
const char* const kSqlPesquisaProdutos =
    "SELECT pr.codigo_produto \"Produto\", pr.descricao \"Descrição\" FROM NORVA_VEN.ITEM_PEDIDO i, NORVA_VEN.PRODUTO pr\n"
    " WHERE pr.sequencial_produto = i.sequencial_produto AND i.sequencial_pedido = :sequencial_pedido";


// Decodes as UTF-8, because column titles in these statements carry accents.
QString Texto(const char* sql) { return QString::fromUtf8(sql); }

// A statement for the side's database.
QString ParaLado(const char* sql, const QString& link)
{
    // Statements are written once, for the local database, and rewritten by NoMaster when the side
    // is remote.
    return link == kRemoto ? TF_ExportacaoProdutosExpedidos::NoMaster(Texto(sql)) : Texto(sql);
}

// A query of the screen by its name; read on the master database it is the name's
// "_DBLink" twin.
void Nomeia(TQuery& q, const char* nome, const QString& link = kLocal)
{
    q.Name(QString::fromLatin1(nome) + (link == kRemoto ? QStringLiteral("_DBLink") : QString()));
}

} // namespace

QString TF_ExportacaoProdutosExpedidos::NoMaster(const QString& sql)
{
    // Schema-qualified names (norva_ven.item_pedido, norva_ven.pkg.rotina, a sequence
    // before .NEXTVAL) get the link; names that already have one keep it.
    static const QRegularExpression nome(QStringLiteral(R"(\b(NORVA(?:_[A-Z]+)?\.[A-Z0-9_]+(?:\.[A-Z0-9_]+)?)(?!@|\.NEXTVAL\b|[A-Z0-9_.]))"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sequencia(QStringLiteral(R"(\b(NORVA(?:_[A-Z]+)?\.[A-Z0-9_]+)\.NEXTVAL\b)"), QRegularExpression::CaseInsensitiveOption);
    QString r = sql;
    // Sequences go first. The general pattern would otherwise take the name together with .NEXTVAL
    // and link it, and this replacement would then add a second link to the same sequence.
    r.replace(sequencia, QStringLiteral("\\1.NEXTVAL@MASTER"));
    r.replace(nome, QStringLiteral("\\1@MASTER"));
    // The TIPO column tells which database a box was read from; this depends on the literal being
    // spelled in kSqlCaixas exactly as here.
    r.replace(QStringLiteral("'LOCAL' TIPO"), QStringLiteral("'REMOTO' TIPO"));
    return r;
}

// Gives the statements as written for the local database. kSqlMoveEntreBases is left out, since
// its {PARA} and {DE} marks are not SQL until TransfereCaixas fills them. A new statement has to
// be added to this list by hand.
QStringList TF_ExportacaoProdutosExpedidos::SqlLocais()
{
    QStringList l;
    for (const char* s : {kSqlCaixas, kSqlItemDestino, kSqlVerificaComposto, kSqlVerificaSimilar, kSqlClientePedido, kSqlItemOrigem,
                          kSqlItemDestinoProduto, kSqlPedidoFaturado, kSqlConsistenciaEntrada, kSqlApagaConsistencia, kSqlMoveMesmaBase,
                          kSqlControleEtiqueta, kSqlApagaControle, kSqlInsereControle, kSqlProdutosOrigem, kSqlDestinoTemCaixas,
                          kSqlPesquisaPedidos, kSqlPesquisaProdutos})
        l << Texto(s);
    return l;
}

TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(TComponent* owner) : TF_Single_Form(owner)
{
    Name(QStringLiteral("F_ExportacaoProdutosExpedidos"));
    // Queries and data sources are made before the form is built, because the builder resolves the
    // grids' sources by name from the list it receives.
    Q_Origem = std::make_unique<TQuery>(kDataBase);
    Q_Origem->Name(QStringLiteral("Q_Origem"));
    Q_Destino = std::make_unique<TQuery>(kDataBase);
    Q_Destino->Name(QStringLiteral("Q_Destino"));
    DS_Origem = std::make_unique<TDataSource>(Q_Origem.get());
    DS_Destino = std::make_unique<TDataSource>(Q_Destino.get());
    TFormBuilder(*this, QString::fromUtf8(kDescricaoExportacao), QStringLiteral("shipping/U_ExportacaoProdutosExpedidos.dfm"),
                 {{QStringLiteral("DS_Origem"), DS_Origem.get()}, {QStringLiteral("DS_Destino"), DS_Destino.get()}})
        .BIND_MEMBER(pnlOrigem)
        .BIND_MEMBER(pnlDestino)
        .BIND_MEMBER(pnlBotoes)
        .BIND_MEMBER(nedtPedOrigem)
        .BIND_MEMBER(nedtPedDestino)
        .BIND_MEMBER(btnPsqPedOrigem)
        .BIND_MEMBER(btnPsqPedDestino)
        .BIND_MEMBER(lblPedidoOrigem)
        .BIND_MEMBER(lblPedidoDestino)
        .BIND_MEMBER(Edt_ItemOrigem)
        .BIND_MEMBER(Edt_ItemDestino)
        .BIND_MEMBER(b_item_origem)
        .BIND_MEMBER(b_item_destino)
        .BIND_MEMBER(lb_ItemOrigem)
        .BIND_MEMBER(Lb_ItemDestino)
        .BIND_MEMBER(cxGridOrigem)
        .BIND_MEMBER(cxGridOrigemDBTableView1)
        .BIND_MEMBER(cxGridDestino)
        .BIND_MEMBER(cxGridDestinoDBTableView1)
        .BIND_MEMBER(btnOrigemDestino)
        .BIND_MEMBER(btnOrigemDestinoTodos)
        .BIND_MEMBER(btnDestinoOrigem)
        .BIND_MEMBER(btnDestinoOrigemTodos);
    // The handlers are methods of their own so that other code can call them directly. Text set by
    // code is followed by such a call, which runs the look-up without relying on a focus change.
    nedtPedOrigem->OnExit = [this](TObject* s) { nedtPedOrigemExit(s); };
    nedtPedDestino->OnExit = [this](TObject* s) { nedtPedDestinoExit(s); };
    btnPsqPedOrigem->OnClick = [this](TObject* s) { btnPsqPedOrigemClick(s); };
    btnPsqPedDestino->OnClick = [this](TObject* s) { btnPsqPedDestinoClick(s); };
    Edt_ItemOrigem->OnExit = [this](TObject* s) { Edt_ItemOrigemExit(s); };
    Edt_ItemDestino->OnExit = [this](TObject* s) { Edt_ItemDestinoExit(s); };
    b_item_origem->OnClick = [this](TObject* s) { b_item_origemClick(s); };
    b_item_destino->OnClick = [this](TObject* s) { b_item_destinoClick(s); };
    btnOrigemDestino->OnClick = [this](TObject* s) { btnOrigemDestinoClick(s); };
    btnOrigemDestinoTodos->OnClick = [this](TObject* s) { btnOrigemDestinoTodosClick(s); };
    btnDestinoOrigem->OnClick = [this](TObject* s) { btnDestinoOrigemClick(s); };
    btnDestinoOrigemTodos->OnClick = [this](TObject* s) { btnDestinoOrigemTodosClick(s); };
    // F3 in an edit opens its look-up.
    for (auto [edit, botao] : {std::pair{nedtPedOrigem, btnPsqPedOrigem}, std::pair{nedtPedDestino, btnPsqPedDestino},
                               std::pair{Edt_ItemOrigem, b_item_origem}, std::pair{Edt_ItemDestino, b_item_destino}})
        edit->OnKeyDown = [botao = botao](TObject*, Word& key, TShiftState) {
            if (key == VK_F3) botao->Click();
        };
    // Opening, scrolling or closing either query recomputes the four arrow buttons, so a state set
    // by hand on them lasts until the next of these events.
    for (TQuery* q : {Q_Origem.get(), Q_Destino.get()}) {
        q->AfterOpen = [this](TDataSet*) { HabilitaBotoesTransferencia(); };
        q->AfterScroll = [this](TDataSet*) { HabilitaBotoesTransferencia(); };
        q->AfterClose = [this](TDataSet*) { HabilitaBotoesTransferencia(); };
    }
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    DoCreate();
}

// The views are detached first, because they belong to the base form and outlive the data sources
// held by this class.
TF_ExportacaoProdutosExpedidos::~TF_ExportacaoProdutosExpedidos()
{
    BeforeDestruction();
    cxGridOrigemDBTableView1->DataController.DataSource(nullptr);
    cxGridDestinoDBTableView1->DataController.DataSource(nullptr);
    // The queries are destroyed after this body; without the handlers, closing them then cannot
    // reach the buttons of a form that is going away.
    for (TQuery* q : {Q_Origem.get(), Q_Destino.get()}) q->AfterOpen = q->AfterScroll = q->AfterClose = nullptr;
}

// Reads an edit as a number: 123 between blanks gives 123, while empty or non-numeric text gives
// 0. The screen uses 0 for no order in the order boxes and for all products in the product boxes.
double TF_ExportacaoProdutosExpedidos::ValorEdit(const TEdit* e) const
{
    bool ok = false;
    const double v = e->Text().trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// ---------------------------------------------------------------- callers

void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino)
{
    // Without both orders there is no transfer: neither the flags nor the boxes are touched and
    // the form is not shown.
    if (AOrigem == 0 || ADestino == 0) return;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    nedtPedOrigem->Text(FormatFloat(QStringLiteral("0"), AOrigem));
    nedtPedDestino->Text(FormatFloat(QStringLiteral("0"), ADestino));
    Edt_ItemOrigem->Text(QStringLiteral("0"));
    Edt_ItemDestino->Text(QStringLiteral("0"));
    TQuery q(kDataBase);
    // Decides between moving the whole order and going item by item. The composed test looks at
    // the first row, the similar test at whether there is a row at all, and either one is enough.
    // FormShow and FormClose depend on the result, so it must be known before the form opens.
    Nomeia(q, "Q_Verifica_Composto");
    ReabreConsulta(q, Texto(kSqlVerificaComposto), {{"sequencial_pedido", Variant(AOrigem)}});
    vSimilarComposicao = !q.IsEmpty() && (NumeroCampo(q, QStringLiteral("ROMANEIO_COMPOSICAO")) == 1 || NumeroCampo(q, QStringLiteral("COMPOSICAO_VIRTUAL")) == 1);
    Nomeia(q, "Q_Verifica_Similar");
    ReabreConsulta(q, Texto(kSqlVerificaSimilar), {{"sequencial_pedido", Variant(AOrigem)}});
    vSimilarComposicao = vSimilarComposicao || !q.IsEmpty();
    // In an undo this method only prepares the boxes and flags; the caller carries on without a
    // dialog.
    if (!vDesfazerTransferenciaPedido) ShowModal();
}

// Brings the boxes of the destination back to the origin without showing the form. An order with
// composed or similar products is not moved here: the result is true when its destination is
// already empty, and otherwise a message and false. For the remaining orders it opens both sides
// and runs the move of all boxes.
bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino)
{
    // A missing order means nothing was transferred, so the undo counts as done.
    if (AOrigem == 0 || ADestino == 0) return true;
    // Must be set before SetarPedidoOrigemDestino, which would open the modal form without it.
    vDesfazerTransferenciaPedido = true;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    SetarPedidoOrigemDestino(AOrigem, ADestino);
    for (TEdit* e : {nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino}) e->Enabled(true);
    nedtPedOrigem->Text(FormatFloat(QStringLiteral("0"), AOrigem));
    nedtPedDestino->Text(FormatFloat(QStringLiteral("0"), ADestino));
    Edt_ItemOrigem->Text(QStringLiteral("0"));
    Edt_ItemDestino->Text(QStringLiteral("0"));
    // Called by hand because the form is not shown. It looks up both orders and so fills their
    // links; the undo flag makes it return before the automatic transfer to the destination.
    FormShow(this);
    if (vSimilarComposicao) {
        TQuery q(kDataBase);
        ReabreConsulta(q, Texto(kSqlDestinoTemCaixas), {{"sequencial_pedido", Variant(ADestino)}});
        if (q.IsEmpty()) return true;
        MessageDlg(QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o "
                                  "Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\" de todos os Pedidos de Destino"),
                   mtInformation, mbOK);
        return false;
    }
    // With 0 in both product boxes these calls open all boxes of each order, and the move below
    // needs the destination query open.
    Edt_ItemOrigemExit(Edt_ItemOrigem);
    Edt_ItemDestinoExit(Edt_ItemDestino);
    btnDestinoOrigemTodosClick(btnDestinoOrigemTodos);
    return true;
}

// ---------------------------------------------------------------- show and close

void TF_ExportacaoProdutosExpedidos::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    for (TButton* b : {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos}) b->Enabled(false);
    // The orders were put in by code, so the exit handler is called to look them up, and the box
    // is then locked against a change of order.
    if (ValorEdit(nedtPedOrigem) != 0) {
        nedtPedOrigemExit(nedtPedOrigem);
        nedtPedOrigem->Enabled(false);
    }
    if (ValorEdit(nedtPedDestino) != 0) {
        nedtPedDestinoExit(nedtPedDestino);
        nedtPedDestino->Enabled(false);
    }
    // Ordinary use and the undo end here; what follows is the automatic part of a cancellation.
    if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido) return;
    if (!vSimilarComposicao) {
        // An order without composed or similar products moves whole at once.
        Edt_ItemOrigem->Enabled(true);
        // Product 0 opens all boxes of the origin. The handler is called directly, so the move
        // runs although the destination query is still closed.
        Edt_ItemOrigemExit(Edt_ItemOrigem);
        btnOrigemDestinoTodos->Enabled(true);
        if (Q_Origem->Active() && !Q_Origem->IsEmpty()) btnOrigemDestinoTodosClick(btnOrigemDestinoTodos);
        Edt_ItemDestino->Enabled(true);
        // Opened after the move, so that the destination grid already contains the boxes it
        // received.
        Edt_ItemDestinoExit(Edt_ItemDestino);
    }
    // After a whole move the controls are locked and the form serves to look at the result; with
    // composed or similar products they stay usable, because the user has to move the boxes item
    // by item.
    const bool itemAItem = vSimilarComposicao;
    for (TControl* c : std::initializer_list<TControl*>{nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino, pnlOrigem, pnlDestino,
                                                        pnlBotoes, btnDestinoOrigemTodos, btnDestinoOrigem, btnOrigemDestinoTodos,
                                                        b_item_origem, b_item_destino})
        c->Enabled(itemAItem);
    // The order look-ups stay off in both cases, since a cancellation fixes its two orders.
    btnPsqPedOrigem->Enabled(false);
    btnPsqPedDestino->Enabled(false);
}

// Works out vFinalizadaTransferencia, which the cancellation receives as the result of the
// transfer. It is true only if the origin has no boxes left, read again from the database and not
// taken from the grid. Outside a cancellation, or without an origin order, it stays false.
void TF_ExportacaoProdutosExpedidos::FormClose(TObject*, TCloseAction&)
{
    vFinalizadaTransferencia = false;
    const double origem = ValorEdit(nedtPedOrigem);
    if (!executandoCancelamentoNFe || origem == 0) return;
    if (vSimilarComposicao) {
        TQuery produtos(kDataBase);
        ReabreConsulta(produtos, Texto(kSqlProdutosOrigem), {{"sequencial_pedido", Variant(origem)}});
        // An origin order without items gives false, as there is nothing to prove it was emptied.
        vFinalizadaTransferencia = !produtos.IsEmpty();
        // Goes through the products one by one and stops at the first that still has boxes. With
        // products 10, 20 and 30 and boxes left on 20, product 30 is not read and the result is
        // false.
        for (produtos.First(); !produtos.Eof() && vFinalizadaTransferencia; produtos.Next()) {
            Edt_ItemOrigem->Text(TextoCampo(produtos, QStringLiteral("CODIGO_PRODUTO")));
            AbreCaixas(Lado::Origem, ValorEdit(Edt_ItemOrigem));
            vFinalizadaTransferencia = Q_Origem->IsEmpty();
        }
        return;
    }
    AbreCaixas(Lado::Origem, 0);
    vFinalizadaTransferencia = Q_Origem->IsEmpty();
}

// ---------------------------------------------------------------- orders

bool TF_ExportacaoProdutosExpedidos::LocalizaPedido(Lado lado, double pedido, const QString& link)
{
    // The accepted states differ by side. A destination may be neither billed nor cancelled; an
    // origin may not be billed either, except in a cancellation, where that condition is dropped.
    // An order in state F is therefore found as origin of a cancellation but not as destination.
    // The client's name goes to the label only when the order is found.
    QString sql = Texto(kSqlClientePedido);
    if (lado == Lado::Destino) sql += QStringLiteral("\n   AND p.situacao NOT IN ('F', 'C')");
    else if (!executandoCancelamentoNFe) sql += QStringLiteral("\n   AND p.situacao <> 'F'");
    if (link == kRemoto) sql = NoMaster(sql);
    TQuery q(kDataBase);
    ReabreConsulta(q, sql, {{"sequencial_pedido", Variant(pedido)}});
    if (q.IsEmpty()) return false;
    (lado == Lado::Origem ? lblPedidoOrigem : lblPedidoDestino)->Caption(TextoCampo(q, QStringLiteral("RAZAO_SOCIAL")));
    return true;
}

// Shared by both order boxes. It tries the local database and then the master, and keeps the
// answer in the side's link, which later decides where boxes are read, taken from and put.
void TF_ExportacaoProdutosExpedidos::SaidaPedido(Lado lado)
{
    const bool origem = lado == Lado::Origem;
    TEdit* edit = origem ? nedtPedOrigem : nedtPedDestino;
    TLabel* rotulo = origem ? lblPedidoOrigem : lblPedidoDestino;
    double& antigo = origem ? pedidoOrigemAntigo : pedidoDestinoAntigo;
    QString& link = origem ? link_PedidoOrigem : link_PedidoDestino;
    const double pedido = ValorEdit(edit);
    // Looks up a number only when it changed. Leaving the box again with the same order keeps its
    // grid open and its link as it is.
    if (pedido != 0 && pedido != antigo) {
        (origem ? Q_Origem : Q_Destino)->Close();
        link.clear();
        if (LocalizaPedido(lado, pedido, kLocal)) link = kLocal;
        else if (LocalizaPedido(lado, pedido, kRemoto)) link = kRemoto;
        else {
            rotulo->Caption(QString());
            // Forgets the previous number, so that leaving the box again with the same refused
            // order repeats the look-up.
            antigo = 0;
            if (edit->CanFocus()) edit->SetFocus();
            Recusa(origem ? QStringLiteral("Pedido Inexistente ou já Faturado!") : QStringLiteral("Pedido Inexistente, Cancelado ou já Faturado!"), mtError);
        }
    }
    if (pedido == 0) rotulo->Caption(QStringLiteral("-"));
    antigo = pedido;
    if (!origem && ValorEdit(nedtPedDestino) == ValorEdit(nedtPedOrigem)) {
        if (edit->CanFocus()) edit->SetFocus();
        Recusa(QStringLiteral("Pedido de Origem e Destino iguais, verifique!"), mtError);
    }
}

void TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit(TObject*) { SaidaPedido(Lado::Origem); }
void TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit(TObject*) { SaidaPedido(Lado::Destino); }

void TF_ExportacaoProdutosExpedidos::btnPsqPedOrigemClick(TObject*)
{
    QString sql = Texto(kSqlPesquisaPedidos);
    // A cancellation also lists billed orders, in line with what LocalizaPedido accepts for the
    // origin.
    if (!executandoCancelamentoNFe) sql += QStringLiteral("\n   AND p.situacao <> 'F'");
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    const Variant escolhido = F_PesquisaGlobal2->Open(sql, 1, 2, 3, pgWordSearch);
    // Closing the search without a choice leaves the order box as it was.
    if (escolhido.IsNullOrEmpty()) return;
    nedtPedOrigem->Text(escolhido.ToString());
    nedtPedOrigemExit(nedtPedOrigem);
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedDestinoClick(TObject*)
{
    // The destination's list has no order-number column of its own.
    const QString sql = Texto(kSqlPesquisaPedidos).replace(QStringLiteral(" p.numero_pedido \"Nr. Pedido\","), QString())
                        + QStringLiteral("\n   AND p.situacao <> 'F'");
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    const Variant escolhido = F_PesquisaGlobal2->Open(sql, 1, 2, 3, pgWordSearch);
    if (escolhido.IsNullOrEmpty()) return;
    nedtPedDestino->Text(escolhido.ToString());
    nedtPedDestinoExit(nedtPedDestino);
}

// ---------------------------------------------------------------- products

bool TF_ExportacaoProdutosExpedidos::OrigemComComposto(const QString& link, QString* mensagem) const
{
    // Tells whether the origin must be moved item by item, reading the database named by link. The
    // message is written only when the answer is true, and the pointer is written without a test,
    // so the caller must pass a valid one.
    TQuery q(kDataBase);
    Nomeia(q, "Q_Verifica_Composto", link);
    ReabreConsulta(q, ParaLado(kSqlVerificaComposto, link), {{"sequencial_pedido", Variant(ValorEdit(nedtPedOrigem))}});
    if (!q.IsEmpty() && (NumeroCampo(q, QStringLiteral("ROMANEIO_COMPOSICAO")) == 1 || NumeroCampo(q, QStringLiteral("COMPOSICAO_VIRTUAL")) == 1)) {
        *mensagem = QStringLiteral("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!");
        return true;
    }
    Nomeia(q, "Q_Verifica_Similar", link);
    ReabreConsulta(q, ParaLado(kSqlVerificaSimilar, link), {{"sequencial_pedido", Variant(ValorEdit(nedtPedOrigem))}});
    if (!q.IsEmpty()) {
        *mensagem = QStringLiteral("O Pedido Origem possui itens com produto similar! É necessário transferir item a item!");
        return true;
    }
    return false;
}

// Opens the grid query of a side in the database where its order was found. Product 0 makes the
// DECODE compare the code with itself, which keeps all rows. The filter goes by the ordered
// product and not by the one in the box: for an item of product 100 shipped as boxes of component
// 200, code 100 shows them and code 200 does not.
void TF_ExportacaoProdutosExpedidos::AbreCaixas(Lado lado, double codigoProduto)
{
    const bool origem = lado == Lado::Origem;
    TQuery& q = origem ? *Q_Origem : *Q_Destino;
    const QString& link = origem ? link_PedidoOrigem : link_PedidoDestino;
    ReabreConsulta(q, ParaLado(kSqlCaixas, link),
                 {{"sequencial_pedido", Variant(ValorEdit(origem ? nedtPedOrigem : nedtPedDestino))}, {"codigo_produto", Variant(codigoProduto)}});
}

void TF_ExportacaoProdutosExpedidos::SaidaItem(Lado lado)
{
    const bool origem = lado == Lado::Origem;
    const double pedido = ValorEdit(origem ? nedtPedOrigem : nedtPedDestino);
    // Without an order there is nothing to open, so the product box can be left freely.
    if (pedido == 0) return;
    TEdit* edit = origem ? Edt_ItemOrigem : Edt_ItemDestino;
    TLabel* rotulo = origem ? lb_ItemOrigem : Lb_ItemDestino;
    double& item = origem ? nSeqItemPedidoOrigem : nSeqItemPedidoDestino;
    QString& link = origem ? link_PedidoOrigem : link_PedidoDestino;
    const double codigo = ValorEdit(edit);
    if (codigo != 0) {
        // The origin must already hold the product. For the destination the product alone is
        // enough; its item number comes back null when the order does not have it.
        const char* sql = origem ? kSqlItemOrigem : kSqlItemDestinoProduto;
        TQuery q(kDataBase);
        // Searches one database at a time and leaves the row found in q, from which the
        // description and item number are read afterwards.
        const auto procura = [&](const QString& onde) {
            ReabreConsulta(q, ParaLado(sql, onde), {{"sequencial_pedido", Variant(pedido)}, {"codigo_produto", Variant(edit->Text().trimmed())}});
            return !q.IsEmpty();
        };
        if (procura(kLocal)) link = kLocal;
        else if (procura(kRemoto)) link = kRemoto;
        else {
            if (edit->CanFocus()) edit->SetFocus();
            Recusa(QStringLiteral("Item Pedido inexistente!"), mtError);
        }
        rotulo->Caption(TextoCampo(q, QStringLiteral("DESCRICAO")));
        item = NumeroCampo(q, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"));
    } else {
        QString mensagem;
        // Product 0 stands for the whole order, which is refused for an origin with composed or
        // similar products, since its boxes cannot be matched to items in one go.
        if (origem && OrigemComComposto(link, &mensagem)) {
            rotulo->Caption(QString());
            if (edit->CanFocus()) edit->SetFocus();
            Recusa(mensagem, mtError);
        }
        rotulo->Caption(QStringLiteral("<Todos>"));
        // Item 0 lets a box go to whichever item of the order accepts its product; a number
        // restricts the move to that one item.
        item = 0;
    }
    AbreCaixas(lado, codigo);
    // Leads the user on to the destination, but only on a visible form: the undo calls this method
    // with the form hidden.
    if (origem && Showing() && nedtPedDestino->CanFocus()) nedtPedDestino->SetFocus();
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit(TObject*) { SaidaItem(Lado::Origem); }
void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit(TObject*) { SaidaItem(Lado::Destino); }

void TF_ExportacaoProdutosExpedidos::b_item_origemClick(TObject*)
{
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    // The search statement has a parameter for the order, which must be bound before Open runs it.
    F_PesquisaGlobal2->Vincula(QStringLiteral("sequencial_pedido"), Variant(ValorEdit(nedtPedOrigem)));
    const Variant escolhido = F_PesquisaGlobal2->Open(Texto(kSqlPesquisaProdutos), 1, 2, 3, pgWordSearch);
    if (escolhido.IsNullOrEmpty()) return;
    Edt_ItemOrigem->Text(escolhido.ToString());
    Edt_ItemOrigemExit(Edt_ItemOrigem);
}

void TF_ExportacaoProdutosExpedidos::b_item_destinoClick(TObject*)
{
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    // Offers the products already on the destination order; one that is not there yet can still be
    // typed, as the exit look-up accepts it.
    F_PesquisaGlobal2->Vincula(QStringLiteral("sequencial_pedido"), Variant(ValorEdit(nedtPedDestino)));
    const Variant escolhido = F_PesquisaGlobal2->Open(Texto(kSqlPesquisaProdutos), 1, 2, 3, pgWordSearch);
    if (escolhido.IsNullOrEmpty()) return;
    Edt_ItemDestino->Text(escolhido.ToString());
    Edt_ItemDestinoExit(Edt_ItemDestino);
}

// ---------------------------------------------------------------- moving boxes

void TF_ExportacaoProdutosExpedidos::HabilitaBotoesTransferencia()
{
    // A direction needs boxes on the side they leave and merely an open query on the side that
    // receives them. With 5 boxes in the origin and an open but empty destination, the buttons
    // towards the destination are on and those back are off.
    const bool origemComCaixas = Q_Origem->Active() && !Q_Origem->IsEmpty();
    const bool destinoComCaixas = Q_Destino->Active() && !Q_Destino->IsEmpty();
    btnOrigemDestino->Enabled(origemComCaixas && Q_Destino->Active());
    btnOrigemDestinoTodos->Enabled(origemComCaixas && Q_Destino->Active());
    btnDestinoOrigem->Enabled(destinoComCaixas && Q_Origem->Active());
    btnDestinoOrigemTodos->Enabled(destinoComCaixas && Q_Origem->Active());
}

void TF_ExportacaoProdutosExpedidos::Move(int todos, bool origemParaDestino)
{
    // Keeps the kind of run: 0 for the selected boxes, 1 for all towards the destination, 2 for
    // all back.
    nTodos = todos;
    // The question is skipped only when all boxes move during a cancellation, which is what lets
    // FormShow and the undo run without the user.
    const bool pergunta = todos == 0 || !executandoCancelamentoNFe;
    if (pergunta) {
        const QString texto = todos == 0
                                  ? QStringLiteral("Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?")
                                  : QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?");
        if (MessageBox(texto, QStringLiteral(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    }
    // The two calls mirror each other: views, orders and links change places, and the item passed
    // is the one of the side that receives.
    if (origemParaDestino)
        TransfereCaixas(cxGridOrigemDBTableView1, cxGridDestinoDBTableView1, ValorEdit(nedtPedOrigem), ValorEdit(nedtPedDestino),
                        nSeqItemPedidoDestino, link_PedidoOrigem, link_PedidoDestino, todos != 0);
    else
        TransfereCaixas(cxGridDestinoDBTableView1, cxGridOrigemDBTableView1, ValorEdit(nedtPedDestino), ValorEdit(nedtPedOrigem),
                        nSeqItemPedidoOrigem, link_PedidoDestino, link_PedidoOrigem, todos != 0);
}

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoClick(TObject*) { Move(0, true); }
void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoTodosClick(TObject*) { Move(1, true); }
void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemClick(TObject*) { Move(0, false); }
void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemTodosClick(TObject*) { Move(2, false); }

// Checks the request, then moves the boxes one by one in a transaction, recomputes the items
// touched and records the labels. A box that no destination item accepts stays where it is and is
// reported at the end, while the others still move. An error rolls the transaction back, and both
// grids are read again in either case.
void TF_ExportacaoProdutosExpedidos::TransfereCaixas(TcxGridDBTableView* de, TcxGridDBTableView*, double pedidoDe, double pedidoPara,
                                                     double itemPara, const QString& linkDe, const QString& linkPara, bool todos)
{
    // Keys 1 and 2 collect the items that lose and gain boxes, so what an earlier run left there
    // must go first.
    LimpaClausulaIn(1);
    LimpaClausulaIn(2);
    TQuery& origem = de == cxGridOrigemDBTableView1 ? *Q_Origem : *Q_Destino;
    if (!origem.Active() || origem.IsEmpty()) {
        // An undo that finds no boxes has nothing to do and ends quietly, where the user's own
        // click gets a message.
        if (vDesfazerTransferenciaPedido) return;
        Recusa(QStringLiteral("Nenhum Registro encontrado para transferir !"), mtError);
    }
    // A chosen origin product needs a chosen destination product, so that the boxes of one item
    // are not spread over the order.
    if (ValorEdit(Edt_ItemOrigem) != 0 && ValorEdit(Edt_ItemDestino) == 0) Recusa(QStringLiteral("Selecione o item de destino!"), mtError);
    // Selects before the count below, so that a run of all boxes goes through the same path as a
    // manual selection.
    if (todos) de->Controller.SelectAll();
    if (de->Controller.SelectedRecordCount() == 0)
        Recusa(QStringLiteral("Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !"), mtError);
    if (pedidoDe == 0) Recusa(QStringLiteral("É necessário selecionar o pedido onde se encontram as etiquetas !"), mtError);
    if (pedidoPara == 0) Recusa(QStringLiteral("É necessário selecionar o pedido para onde serão movidas as etiquetas !"), mtError);
    // Returns and cancellations are exempt, so they can take boxes out of an order that is already
    // billed.
    if (!executandoDevolucao && !executandoCancelamentoNFe) {
        TQuery f(kDataBase);
        ReabreConsulta(f, Texto(kSqlPedidoFaturado), {{"SEQUENCIAL_PEDIDO_ORIGEM", Variant(pedidoDe)}});
        if (!f.IsEmpty()) Recusa(QStringLiteral("Não é permitido exportar caixas de Pedidos já Faturados!"), mtError);
    }
    // The boxes to move, read before the grid changes under them. An undo takes back every
    // box of the destination, whatever its origin: a cancellation goes on only once the
    // order it cancels holds nothing more.
    std::vector<double> lotes;
    // Column 6 of either grid view must hold ID_ITEM_PEDIDO_LOTE, because the value is located by
    // that field below. Reordering the grid columns would break this.
    for (int i = 0; i < de->Controller.SelectedRecordCount(); ++i) lotes.push_back(de->Controller.SelectedRecords(i)->Values(6).ToDouble());

    origem.DisableControls();
    // Declared before the transaction, so it is destroyed after it: the grids are read again only
    // once the transaction object is gone, on success and on an exception alike. A query that was
    // closed stays closed.
    struct Reabre {
        TF_ExportacaoProdutosExpedidos* tela;
        TQuery& q;
        ~Reabre()
        {
            q.EnableControls();
            for (TQuery* x : {tela->Q_Origem.get(), tela->Q_Destino.get()})
                if (x->Active()) {
                    x->Close();
                    x->Open();
                }
        }
    } reabre{this, origem};

    TOwnTransaction tx(origem.Database());
    try {
        TQuery move(kDataBase);
        // Within one database the row just changes its item; between databases it is copied and
        // deleted. From local to remote, {PARA} becomes @MASTER and {DE} becomes empty; in the
        // other direction it is the reverse.
        if (linkDe == linkPara) move.SQL.Text(ParaLado(kSqlMoveMesmaBase, linkDe));
        else {
            QString sql = Texto(kSqlMoveEntreBases);
            sql.replace(QStringLiteral("{PARA}"), linkPara == kRemoto ? QStringLiteral("@MASTER") : QString());
            sql.replace(QStringLiteral("{DE}"), linkDe == kRemoto ? QStringLiteral("@MASTER") : QString());
            move.SQL.Text(sql);
        }
        TQuery destino(kDataBase);
        Nomeia(destino, linkPara == kRemoto ? "Q_Item_Pedido_DestinoRemoto" : "Q_Item_Pedido_DestinoLocal");
        QString naoMovidos, ultimoNaoMovido;
        std::vector<double> caixasMovidas;
        for (double lote : lotes) {
            // Locating also puts the cursor on the box, and the product, item and box number used
            // below are read from there.
            if (!origem.Locate(QStringLiteral("ID_ITEM_PEDIDO_LOTE"), Variant(lote))) continue;
            ReabreConsulta(destino, ParaLado(kSqlItemDestino, linkPara),
                         {{"sequencial_produto_expedido", origem.FieldByName(QStringLiteral("PRODUTO_EXPEDIDO")).Value()},
                          {"sequencial_pedido", Variant(pedidoPara)},
                          {"sequencial_item_pedido", Variant(itemPara)}});
            if (destino.IsEmpty()) {
                const QString produto = TextoCampo(origem, QStringLiteral("PRODUTO"));
                // The heading is written with the first refused product. A product equal to the
                // one refused just before is not repeated, so refused boxes of A, A and B list A
                // and B.
                if (naoMovidos.isEmpty())
                    naoMovidos = QStringLiteral("Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.") + QChar(13) + produto;
                else if (produto != ultimoNaoMovido)
                    naoMovidos += QChar(13) + produto;
                ultimoNaoMovido = produto;
                continue;
            }
            // Several items may accept the box; the first one returned receives it.
            const double itemRecebe = NumeroCampo(destino, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"));
            move.ParamByName(QStringLiteral("id_item_pedido_lote")).AsFloat(lote);
            move.ParamByName(QStringLiteral("seq_item_pedido_destino")).AsFloat(itemRecebe);
            move.ExecSQL();
            caixasMovidas.push_back(NumeroCampo(origem, QStringLiteral("NUMERO_CAIXA")));
            // Notes both items for the recomputation after the loop, taking the old one from the
            // grid row, which still shows the box as it was before the move.
            InsereClausulaIn(1, origem.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Value());
            InsereClausulaIn(2, Variant(itemRecebe));
            TQuery consistencia(kDataBase);
            // The consistency belongs to the order the box leaves, so it is looked up with
            // pedidoDe and deleted in the same transaction.
            ReabreConsulta(consistencia, Texto(kSqlConsistenciaEntrada),
                         {{"numero_caixa", origem.FieldByName(QStringLiteral("NUMERO_CAIXA")).Value()}, {"PedidoOrigem", Variant(pedidoDe)}});
            TQuery apaga(kDataBase);
            apaga.SQL.Text(Texto(kSqlApagaConsistencia));
            for (consistencia.First(); !consistencia.Eof(); consistencia.Next()) {
                apaga.ParamByName(QStringLiteral("id_consistencia_item_recepcao")).Value(consistencia.Fields[0].Value());
                apaga.ExecSQL();
            }
        }
        if (!caixasMovidas.empty()) {
            // The items' shipped quantities, recomputed by the database on each side.
            QStringList bloco{QStringLiteral("BEGIN ")};
            // The items that lost boxes are recomputed only on a local side and in ordinary use; a
            // return or a cancellation leaves their quantities as they are.
            if (linkDe == kLocal && !executandoDevolucao && !executandoCancelamentoNFe)
                bloco << QStringLiteral("  FOR r IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1) LOOP")
                      << QStringLiteral("    norva_ven.pkg_item_pedido_lote.atualiza_item_pedido(r.NUMERO);") << QStringLiteral("  END LOOP;");
            // The receiving items are marked as shipped and recomputed in their own database,
            // hence the link on both the table and the routine. The item numbers still come from
            // the local key list.
            const QString sufixo = linkPara == kRemoto ? QStringLiteral("@MASTER") : QString();
            bloco << QStringLiteral("  FOR r IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 2) LOOP")
                  << QStringLiteral("    UPDATE norva_ven.item_pedido%1 SET expedido = 1 WHERE sequencial_item_pedido = r.NUMERO;").arg(sufixo)
                  << QStringLiteral("    norva_ven.pkg_item_pedido_lote.atualiza_item_pedido%1(r.NUMERO);").arg(sufixo) << QStringLiteral("  END LOOP;")
                  << QStringLiteral("END;  ");
            TQuery atualiza(kDataBase);
            atualiza.SQL = bloco;
            atualiza.ExecSQL();
        }
        // The label control knows a run only when it moved every box it was given: a run that
        // left boxes behind records none. A run of all boxes records every row of the side
        // they left; ">" and "<" record the row the leaving side stands on, the last box moved.
        if (naoMovidos.isEmpty() && !caixasMovidas.empty()) {
            // The leaving query has not been reopened yet, so it still lists the boxes just moved
            // and the loop can record them.
            if (todos)
                for (origem.First(); !origem.Eof(); origem.Next())
                    RemoveControleEtiqueta(NumeroCampo(origem, QStringLiteral("NUMERO_CAIXA")), pedidoDe, pedidoPara);
            else
                RemoveControleEtiqueta(NumeroCampo(origem, QStringLiteral("NUMERO_CAIXA")), pedidoDe, pedidoPara);
        }
        // Commits before the message, so that no transaction stays open while the dialog waits for
        // the user.
        tx.Commit();
        if (!naoMovidos.isEmpty()) MessageDlg(naoMovidos, mtInformation, mbOK);
    } catch (const EAbort&) {
        // An abort is passed on as it is and must be caught before the general handler, which
        // would turn it into a plain Exception.
        throw;
    } catch (const Exception& e) {
        // Rolls back first and then raises a new exception with the same message, so the caller
        // hears of the error when the moves are already undone.
        tx.Rollback();
        throw Exception(e.Message());
    }
}

// Keeps the label control in step with a move. If the box's first record links the same two
// orders, in either direction, the record is deleted and none is added; otherwise a new one is
// inserted. Box 500 moved from order 10 to 20 gets a record; moved back from 20 to 10, it loses
// it.
void TF_ExportacaoProdutosExpedidos::RemoveControleEtiqueta(double numeroCaixa, double pedidoDe, double pedidoPara)
{
    TQuery q(kDataBase);
    ReabreConsulta(q, Texto(kSqlControleEtiqueta), {{"numero_caixa", Variant(numeroCaixa)}});
    if (!q.IsEmpty()) {
        const double o = NumeroCampo(q, QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")), d = NumeroCampo(q, QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"));
        if ((o == pedidoDe && d == pedidoPara) || (o == pedidoPara && d == pedidoDe)) {
            TQuery apaga(kDataBase);
            apaga.SQL.Text(Texto(kSqlApagaControle));
            apaga.ParamByName(QStringLiteral("id_controle_etiqueta")).Value(q.Fields[0].Value());
            apaga.ExecSQL();
            return;
        }
    }
    // Reached when the box has no record, or when its first one concerns another pair of orders,
    // which is kept.
    TQuery insere(kDataBase);
    Nomeia(insere, "Q_Controle");
    insere.SQL.Text(Texto(kSqlInsereControle));
    insere.ParamByName(QStringLiteral("numero_caixa")).AsFloat(numeroCaixa);
    insere.ParamByName(QStringLiteral("pedido_origem")).AsFloat(pedidoDe);
    insere.ParamByName(QStringLiteral("pedido_destino")).AsFloat(pedidoPara);
    insere.ParamByName(QStringLiteral("data_transferencia")).AsDateTime(Now());
    insere.ExecSQL();
}

// ---------------------------------------------------------------- lent to the NF-e cancellation

namespace {
// Adapts the form to the interface used by the cancellation. It holds the form by value, so the
// form and its flags live exactly as long as the adapter and do not touch the screen's own slot.
class TTransferenciaCancelamento final : public ITransferenciaExpedicaoCancelamento {
public:
    explicit TTransferenciaCancelamento(TComponent* owner) : form_(owner) {}
    bool Transfere(double origem, double destino) override
    {
        // Returns only after the modal form is closed; FormClose has then set the flag read on the
        // next line.
        form_.SetarPedidoOrigemDestino(origem, destino);
        return form_.vFinalizadaTransferencia;
    }
    bool Desfaz(double origem, double destino) override { return form_.DesfazerTransferenciaPedidoOrigemDestino(origem, destino); }

private:
    TF_ExportacaoProdutosExpedidos form_;
};
} // namespace

// Hands over a function that builds the adapter and creates no form by itself. A call to that
// function gives a new adapter with its own form, owned by the caller through the smart pointer.
void RegistraExportacaoProdutosCancelamento()
{
    RegistraTransferenciaExpedicaoCancelamento([](TComponent* owner) -> std::unique_ptr<ITransferenciaExpedicaoCancelamento> {
        return std::make_unique<TTransferenciaCancelamento>(owner);
    });
}
