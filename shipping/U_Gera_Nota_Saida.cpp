/*
 * Splits the shipped goods of a load list into outgoing invoices. FormShow loads the orders and
 * the quantities still to invoice, b_gerarClick checks the client, numbers the invoice and commits
 * its header, and b_adicionaClick and b_removeClick change its items through a dialog. After each
 * such change the weights and totals are recomputed from the database, stored in the header, and
 * the grids reloaded. The key in nota_saida ties these steps together; while it is 0 the
 * recalculations and the taxation do nothing. Leaving goes through FormCloseQuery, which deletes
 * empty invoices and compares the number of invoices with that of orders.
 */
#include "shipping/U_Gera_Nota_Saida.h"
#include "shipping/ContextoRomaneio.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shipping/U_Gera_Nota_Saida_Produto.h"
#include <memory>

namespace {
const char* const kDescricaoGeraNotaSaida =
#include "shipping/U_Gera_Nota_Saida.dfm.inc"
    ;

// The left joins keep an order whose client or representative has no row. The sort matters beyond
// display: the current row supplies the invoice's order, client, category and freight, and
// FormShow leaves the cursor on the last row in distribution mode.
const char* const kSqlPedidos =
    "SELECT P.*, LPAD(P.CODIGO_CLIENTE, 6, '0') || ' - ' || C.RAZAO_SOCIAL CLIENTE,\n"
    "       LPAD(P.CODIGO_REPRESENTANTE, 6, '0') || ' - ' || R.RAZAO_SOCIAL REPRESENTANTE\n"
    "  FROM NORVA_VEN.V_PEDIDO P\n"
    "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "  LEFT JOIN NORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    " ORDER BY P.ORDEM_CARREGAMENTO";

// What invoices of the load list already hold of the product in PR.
#define NF_JA_FATURADO                                                                                   \
    "NVL((SELECT SUM(S.QUANTIDADE) FROM NORVA_VEN.ITEM_SAIDA_PRODUTO S, NORVA_MAT.NOTA_SAIDA N\n"         \
    "      WHERE N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n" \
    "        AND S.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO), 0)"

// Per order item: what it shipped less what invoices of the list hold of its product.
const char* const kSqlProdutos =
    "SELECT X.*, SUM(X.QUANTIDADE) OVER () TOTAL_PECAS FROM (\n"
    "SELECT I.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_ITEM_PEDIDO, PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO,\n"
    "       PR.CODIGO_UNIDADE_MEDIDA, PR.SEQUENCIAL_LINHA, PR.ESPECIE_VOLUME, PR.MARCA, I.VALOR_UNITARIO, NVL(I.DESCONTO, 0) DESCONTO,\n"
    "       NVL(I.QUANTIDADE_EXPEDIDO, 0) - " NF_JA_FATURADO " QUANTIDADE,\n"
    "       I.QUANTIDADE_PESO PESO,\n"
    "       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', ROUND(I.QUANTIDADE_EXPEDIDO * PR.PESO_BRUTO * I.VALOR_UNITARIO, 2),\n"
    "              ROUND(I.QUANTIDADE_EXPEDIDO * I.VALOR_UNITARIO, 2)) VALOR\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PEDIDO P, NORVA_VEN.PRODUTO PR\n"
    " WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
    "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND I.SEQUENCIAL_ITEM_PEDIDO > 0) X\n"
    " WHERE X.QUANTIDADE <> 0\n"
    " ORDER BY X.DESCRICAO";

// Distribution mode: the same per product over all orders of the list.
const char* const kSqlProdutosDistribuicao =
    "SELECT X.*, SUM(X.QUANTIDADE) OVER () TOTAL_PECAS FROM (\n"
    "SELECT 0 SEQUENCIAL_PEDIDO, 0 SEQUENCIAL_ITEM_PEDIDO, PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO,\n"
    "       PR.CODIGO_UNIDADE_MEDIDA, PR.SEQUENCIAL_LINHA, PR.ESPECIE_VOLUME, PR.MARCA, 0 VALOR_UNITARIO, 0 DESCONTO,\n"
    "       SUM(NVL(I.QUANTIDADE_EXPEDIDO, 0)) - " NF_JA_FATURADO " QUANTIDADE,\n"
    "       SUM(I.QUANTIDADE_PESO) PESO, 0 VALOR\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PEDIDO P, NORVA_VEN.PRODUTO PR\n"
    " WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
    "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND I.SEQUENCIAL_ITEM_PEDIDO > 0\n"
    " GROUP BY PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA, PR.SEQUENCIAL_LINHA,\n"
    "          PR.ESPECIE_VOLUME, PR.MARCA) X\n"
    " WHERE X.QUANTIDADE <> 0\n"
    " ORDER BY X.DESCRICAO";
#undef NF_JA_FATURADO

// An item's value after its percentage discount, by quantity for unit type 'U' and by weight
// otherwise. With price 50 and discount 10 the net price is 45, so 10 units give 450.00 and a
// weight of 12.5 gives 562.50. Only the discount is guarded against null: a null price makes the
// value null.
#define NF_VALOR_ITEM                                                                                       \
    "DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', ROUND(I.QUANTIDADE * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2),\n" \
    "       ROUND(I.PESO * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2))"

// The OVER () sums repeat the invoice's totals on each item row, so the screen can show them from
// whichever row is current. With no items there is no row and hence no total.
const char* const kSqlItens =
    "SELECT I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE, I.VALOR_UNITARIO,\n"
    "       I.VALOR_UNITARIO_PAUTA, I.TIPO_UNIDADE_MEDIDA, I.SEQUENCIAL_CONTA_CORRENTE, I.DESCONTO, I.PESO,\n"
    "       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'Unidade', 'Peso') UNIDADE, P.CODIGO_PRODUTO, P.DESCRICAO, P.ESPECIE_VOLUME, P.MARCA,\n"
    "       " NF_VALOR_ITEM " VALOR_TOTAL,\n"
    "       I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_NATUREZA_OPERACAO,\n"
    "       SUM(I.QUANTIDADE) OVER () TOTAL_PECAS, SUM(" NF_VALOR_ITEM ") OVER () TOTAL_VALOR, SUM(I.PESO) OVER () TOTAL_PESO\n"
    "  FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I, NORVA_VEN.PRODUTO P\n"
    " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    " ORDER BY I.ID_ITEM_SAIDA_PRODUTO";

// Selecting from DUAL with NVL around each sum gives exactly one row, even for an invoice without
// items or discounts. Products of 1000, discounts of 50 and freight of 30 give a TOTAL_NOTA of
// 980.
const char* const kSqlTotais =
    "SELECT T.TOTAL_PRODUTOS, T.TOTAL_DESCONTOS, T.TOTAL_PRODUTOS - T.TOTAL_DESCONTOS + :valor_frete TOTAL_NOTA FROM (\n"
    "SELECT NVL((SELECT SUM(" NF_VALOR_ITEM ") FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I\n"
    "             WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA), 0) TOTAL_PRODUTOS,\n"
    "       NVL((SELECT SUM(D.VALOR) FROM NORVA_MAT.NOTA_SAIDA_DESCONTO D\n"
    "             WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA), 0) TOTAL_DESCONTOS FROM DUAL) T";
#undef NF_VALOR_ITEM

// Weight of the items on the list's invoices, leaving out those in situation 'C' or 'R'. The sum
// is 0, not null, when nothing has been distributed yet.
const char* const kSqlPesoDistribuido =
    "SELECT NVL(SUM(i.peso),0)  peso\n"
    "  FROM NORVA_VEN.ITEM_SAIDA_PRODUTO i, NORVA_MAT.NOTA_SAIDA n\n"
    " WHERE n.sequencial_nota_saida = i.sequencial_nota_saida\n"
    "   AND n.sequencial_romaneio = :SEQUENCIAL_ROMANEIO\n"
    "   AND n.situacao NOT IN ('C', 'R')";

// The batches picked are summed over the selection itself (the limit applies first). Over
// the list, the limit is the item's quantity times the component's.
const char* const kSqlLotesItem =
    "SELECT X.*, SUM(X.PESO) OVER () PESO_TOTAL, SUM(NVL(X.PESO_EMBALAGEM, 0)) OVER () PESO_EMBALAGEM_TOTAL FROM (\n"
    "SELECT L.ID_ITEM_PEDIDO_LOTE, L.PESO, L.PESO_EMBALAGEM\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO_LOTE L\n"
    " WHERE L.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO\n"
    "   AND L.DISTRIBUIDO = 0\n"
    "   AND L.ID_ITEM_SAIDA_PRODUTO IS NULL\n"
    "   AND ROWNUM <= :QUANTIDADE_PESOS) X";

// Picks free batches of a product from any order of the list. The inner query applies ROWNUM
// before the outer one sums, so the totals cover just the batches returned: with a limit of 6 and
// 9 free batches, six rows come back and PESO_TOTAL is the weight of those six. There is no sort,
// so which six is not defined.
const char* const kSqlLotesRomaneio =
    "SELECT X.*, SUM(X.PESO) OVER () PESO_TOTAL, SUM(NVL(X.PESO_EMBALAGEM, 0)) OVER () PESO_EMBALAGEM_TOTAL FROM (\n"
    "SELECT L.ID_ITEM_PEDIDO_LOTE, L.PESO, L.PESO_EMBALAGEM\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO_LOTE L, NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PEDIDO P\n"
    " WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
    "   AND P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
    "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
    "   AND L.DISTRIBUIDO = 0\n"
    "   AND L.ID_ITEM_SAIDA_PRODUTO IS NULL\n"
    "   AND ROWNUM <= :QUANTIDADE_PESOS) X";

// The components of a product, returned only when the product itself has ROMANEIO_COMPOSICAO = 1.
// SelecionaLotes takes an empty result to mean that the product is picked as itself.
const char* const kSqlComposicao =
    "SELECT C.SEQUENCIAL_PRODUTO_FILHO, C.QUANTIDADE\n"
    "  FROM NORVA_VEN.COMPOSICAO C, NORVA_VEN.PRODUTO P\n"
    " WHERE P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
    "   AND C.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
    "   AND P.ROMANEIO_COMPOSICAO = 1";

const char* const kSqlSubstitutos =
    "SELECT G.PRODUTO_SUBSTITUIDO FROM NORVA_VEN.GRUPO_PRODUTO G WHERE G.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO";

// The flag and the item key are set together because the batch selections require both DISTRIBUIDO
// = 0 and a null item key. Setting them takes the batch out of later selections and adds its
// weight to the invoice's gross weight.
const char* const kSqlMarcaLote =
    "BEGIN\n"
    "  UPDATE NORVA_VEN.ITEM_PEDIDO_LOTE SET distribuido = 1, id_item_saida_produto = :id_item_saida_produto\n"
    "   WHERE id_item_pedido_lote = :id_item_pedido_lote;\n"
    "END;";

// The reverse of kSqlMarcaLote: it clears both columns for all batches of one item, which makes
// them selectable again.
const char* const kSqlLiberaLotes =
    " UPDATE NORVA_VEN.ITEM_PEDIDO_LOTE \n"
    "    SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL\n"
    "  WHERE ID_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO\n"
    "    AND DISTRIBUIDO = 1";

// The invoice's net weight is its items'; its gross weight their batches'.
const char* const kSqlPesosNota =
    "SELECT NVL((SELECT SUM(I.PESO) FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA), 0) PESO_LIQUIDO,\n"
    "       NVL((SELECT SUM(L.PESO) FROM NORVA_VEN.ITEM_PEDIDO_LOTE L, NORVA_VEN.ITEM_SAIDA_PRODUTO I\n"
    "             WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO\n"
    "               AND I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA), 0) PESO_BRUTO\n"
    "  FROM DUAL";

// The clients of the order's representative (distribution mode: of any representative of
// the list's orders, under key 0).
const char* const kSqlClientes =
    "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\"\n"
    "  FROM NORVA_FIN.CLIENTE C, NORVA_FIN.CLIENTE_REPRESENTANTE CR, NORVA_VEN.ENTIDADE E\n"
    " WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "   AND E.ID_ENTIDADE = C.ID_ENTIDADE\n"
    "   AND %1\n"
    " ORDER BY E.FANTASIA";

// b_categoriaClick names these columns by position and takes the code from column 2. Changing
// their order here means changing the arguments there.
const char* const kSqlCategorias =
    "SELECT descricao \"Descrição\", sequencial_categoria_pedido \"Código\" FROM NORVA_VEN.CATEGORIA_PEDIDO";

// The client of an entity code: the entity's own client row.
const char* const kSqlClienteDaEntidade =
    "SELECT C.CODIGO_CLIENTE FROM NORVA_FIN.CLIENTE C, NORVA_VEN.ENTIDADE E\n"
    " WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE";
// The screen shows and takes the entity's code, while orders and invoices store the client's. This
// statement leads from the client to the entity; kSqlClienteDaEntidade leads back.
const char* const kSqlEntidadeDoCliente =
    "SELECT E.CODIGO_ENTIDADE, E.FANTASIA FROM NORVA_FIN.CLIENTE C, NORVA_VEN.ENTIDADE E\n"
    " WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE";

const char* const kSqlParametrosNfe =
    "SELECT /*PRG#4492*/ UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// Shared by ConsultaSintegraExigida, which reads one flag, and NumeraNota, which reads the series
// and species.
const char* const kSqlParametros =
    "SELECT utiliza_ordem_carregamento, consulta_sintegra, consulta_sintegra_marchant, utiliza_frete_pedido, serie, especie\n"
    "  FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// The registration query attached to the client for the order: the order's key is written
// at column 39 of the attachment's remark, compared as text so that a remark of another
// shape is simply not a match.
const char* const kSqlAnexoSintegra =
    "SELECT COUNT(*) QUANTIDADE FROM NORVA_FIN.ANEXO_CLIENTE A\n"
    " WHERE LTRIM(TRIM(SUBSTR(A.OBSERVACAO, 39, 8)), '0') = :SEQUENCIAL_PEDIDO\n"
    "   AND A.CODIGO_CLIENTE = :CODIGO_CLIENTE";

// The date is compared for equality, which works because kSqlInsereNota truncates DATA_EMISSAO to
// the day. An issue date stored with its time would not be found here.
const char* const kSqlNotaNoDia =
    "SELECT COUNT(*) QUANTIDADE FROM NORVA_MAT.NOTA_SAIDA WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND data_emissao = :DATA_EMISSAO";

// The provisional number stays 200 above the highest 'NF' invoice of the company: a highest number
// of 1500 gives 1700, and a company without any gets 200.
const char* const kSqlNumeroProvisorio =
    "SELECT nvl(MAX(nota_saida),0) + 200 nota_saida FROM NORVA_MAT.NOTA_SAIDA WHERE codigo_empresa = :CODIGO_EMPRESA AND especie = 'NF'";
const char* const kSqlCategoriaRomaneio =
    "SELECT C.gera_doc_sem_validade_fiscal, C.serie, C.especie\n"
    "  FROM NORVA_VEN.CATEGORIA_PEDIDO C, NORVA_VEN.PEDIDO P\n"
    " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";
const char* const kSqlNumeroNfe = "SELECT /*PRG #4486*/ NORVA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,'NS') NUMERO_NOTA FROM DUAL";
const char* const kSqlNumeroCategoria =
    "SELECT NVL(MAX(nota_saida), 0) + 1 NUMERO_NOTA FROM NORVA_MAT.NOTA_SAIDA\n"
    " WHERE codigo_empresa = :CODIGO_EMPRESA AND especie = :ESPECIE AND serie = :SERIE";

// A header starts with zero totals, weights and freight; Atualiza_Totais and Atualiza_Pesos fill
// in totals and weights once there are items. TRUNC drops the time of both dates, which
// kSqlNotaNoDia depends on.
const char* const kSqlInsereNota =
    "BEGIN\n"
    "  INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, ESPECIE, SERIE,\n"
    "         DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, MARCA, SITUACAO,\n"
    "         SEQUENCIAL_ROMANEIO, PESO_BRUTO, PESO_LIQUIDO, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, FRETE,\n"
    "         SEQUENCIAL_CATEGORIA_PEDIDO)\n"
    "  VALUES (:SEQUENCIAL_NOTA_SAIDA, :NOTA_SAIDA, :SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA, :ESPECIE, :SERIE,\n"
    "         TRUNC(:DATA_SAIDA), TRUNC(:DATA_EMISSAO), 0, 0, 0, :ESPECIE_VOLUMES, :MARCA, 'G',\n"
    "         :SEQUENCIAL_ROMANEIO, 0, 0, :CODIGO_CLIENTE, :SEQUENCIAL_TRANSPORTADORA, 'C', 0,\n"
    "         :SEQUENCIAL_CATEGORIA_PEDIDO);\n"
    "END;";

const char* const kSqlTributacao =
    "BEGIN\n"
    "  norva_ven.pkg_nota_saida.TRIBUTACAO(:sequencial_nota_saida);\n"
    "END;";

const char* const kSqlNotasVazias =
    "SELECT N.SEQUENCIAL_NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA N\n"
    " WHERE N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)";
// The condition is tested again in the delete itself, so an invoice that gained an item after
// kSqlNotasVazias listed it is kept.
const char* const kSqlApagaNota =
    "BEGIN\n"
    "  DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "     AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA);\n"
    "END;";

const char* const kSqlQuantidades =
    " SELECT NORVA_VEN.QUANTIDADE_NOTAS_ROMANEIO(:SEQUENCIAL_ROMANEIO) QUANTIDADE_NOTAS, \n"
    "        NORVA_VEN.QUANTIDADE_PEDIDOS_ROMANEIO(:SEQUENCIAL_ROMANEIO) QUANTIDADE_PEDIDO FROM DUAL";
const char* const kSqlDesfazFaturamento =
    "BEGIN\n"
    "  NORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:SEQUENCIAL_ROMANEIO);\n"
    "END;";

// The display formats of the columns a statement returns.
void FormataCampos(TDataSet& d, std::initializer_list<std::pair<const char*, const char*>> formatos)
{
    // A column that the statement does not return is skipped, so a format list may name more than
    // the result holds.
    for (const auto& [campo, formato] : formatos)
        if (TField* f = d.FindField(QString::fromLatin1(campo))) f->DisplayFormat(QString::fromLatin1(formato));
}

// Blanks around the number are dropped, and text that is not a number counts as 0. The conversion
// expects a point as decimal sign: "42.5" gives 42.5, but "42,5" gives 0.
double NumeroDe(const QString& texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? v : 0;
}
} // namespace

TFormSlot<TF_Gera_Nota_Saida> F_Gera_Nota_Saida;

TF_Gera_Nota_Saida::TF_Gera_Nota_Saida(TComponent* owner) : TF_Single_Form(owner) { Monta(); }

TF_Gera_Nota_Saida::~TF_Gera_Nota_Saida()
{
    // Called here, while the members of this class still exist; by the time the base destructor
    // runs, the queries are already gone.
    BeforeDestruction();
}

// Sets up the queries and their events first, then builds the controls, because the form
// description refers to the data sources by name. The edit and button handlers follow, since their
// pointers are null until the builder has bound them.
void TF_Gera_Nota_Saida::Monta()
{
    F_Gera_Nota_Saida = this;
    Q_Pedido.Name(QStringLiteral("Q_Pedido"));
    Q_Pedido.SQL.Text(QString::fromUtf8(kSqlPedidos));
    Q_Produto.Name(QStringLiteral("Q_Produto"));
    Q_Produto.SQL.Text(QString::fromUtf8(kSqlProdutos));
    Q_Item_Saida.Name(QStringLiteral("Q_Item_Saida"));
    Q_Item_Saida.SQL.Text(QString::fromUtf8(kSqlItens));
    Upd_Item_Saida.Name(QStringLiteral("Upd_Item_Saida"));
    // Inserts and deletes are the only changes given a statement here: an item is added or
    // removed, not updated. A null CODIGO_SITUACAO_TRIBUTARIA is stored as '040', so the screen
    // may leave it blank.
    Upd_Item_Saida.InsertSQL.Text(QStringLiteral(
        "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE,\n"
        "       VALOR_UNITARIO, VALOR_UNITARIO_PAUTA, TIPO_UNIDADE_MEDIDA, SEQUENCIAL_CONTA_CORRENTE, DESCONTO, PESO,\n"
        "       CODIGO_SITUACAO_TRIBUTARIA, CODIGO_NATUREZA_OPERACAO)\n"
        "VALUES (:ID_ITEM_SAIDA_PRODUTO, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_PRODUTO, :QUANTIDADE,\n"
        "       :VALOR_UNITARIO, :VALOR_UNITARIO_PAUTA, :TIPO_UNIDADE_MEDIDA, :SEQUENCIAL_CONTA_CORRENTE, :DESCONTO, :PESO,\n"
        "       NVL(:CODIGO_SITUACAO_TRIBUTARIA, '040'), :CODIGO_NATUREZA_OPERACAO)"));
    // The OLD_ prefix binds the key as it was read from the database, so the delete hits the
    // stored row even if the field was changed in the buffer.
    Upd_Item_Saida.DeleteSQL.Text(
        QStringLiteral("DELETE FROM NORVA_VEN.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO"));
    Q_Item_Saida.CachedUpdates(true);
    Q_Item_Saida.UpdateObject(&Upd_Item_Saida);
    Q_Peso_Distribuido.Name(QStringLiteral("Q_Peso_Distribuido"));
    Q_Peso_Distribuido.SQL.Text(QString::fromUtf8(kSqlPesoDistribuido));
    Q_Total.Name(QStringLiteral("Q_Total"));
    Q_Total.SQL.Text(QString::fromUtf8(kSqlTotais));
    Q_Lote.Name(QStringLiteral("Q_Lote"));
    DS_Pedido.DataSet(&Q_Pedido);
    DS_Produto.DataSet(&Q_Produto);
    DS_Item_Saida.DataSet(&Q_Item_Saida);
    DS_Peso_Distribuido.DataSet(&Q_Peso_Distribuido);
    Q_Produto.AfterOpen = [](TDataSet* d) { FormataCampos(*d, {{"PESO", ",0.00"}, {"TOTAL_PECAS", ",0.000"}, {"QUANTIDADE", "0"}}); };
    Q_Item_Saida.AfterOpen = [](TDataSet* d) {
        FormataCampos(*d, {{"QUANTIDADE", "0"}, {"VALOR_UNITARIO", ",0.00"}, {"VALOR_TOTAL", ",0.00"}, {"PESO", ",0.00"},
                           {"TOTAL_PESO", ",0.00"}, {"TOTAL_VALOR", ",0.00"}, {"DESCONTO", ",0.000"}});
    };
    Q_Peso_Distribuido.AfterOpen = [](TDataSet* d) { FormataCampos(*d, {{"PESO", ",0.00"}}); };
    // A new item gets its key from the sequence and its invoice from nota_saida as soon as the row
    // is inserted, before it is posted. The invoice header must therefore exist by then.
    Q_Item_Saida.AfterInsert = [this](TDataSet*) {
        Q_Item_Saida.FieldValues(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), Variant(ProximoSequencial(QStringLiteral("norva_ven.sq_item_saida_produto"))));
        Q_Item_Saida.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), Variant(nota_saida));
        // These start at 0 rather than null, because a null price or quantity would make the
        // item's computed value null and leave it out of the sums.
        for (const char* c : {"VALOR_UNITARIO", "QUANTIDADE", "DESCONTO"}) Q_Item_Saida.FieldValues(QString::fromLatin1(c), Variant(0.0));
    };
    // After an item is posted the product cursor moves on, so the next addition starts from the
    // following product. The distributed weight is read again to follow the list.
    Q_Item_Saida.AfterPost = [this](TDataSet*) {
        if (!Q_Produto.Eof()) Q_Produto.Next();
        ReabreConsulta(Q_Peso_Distribuido, {{"SEQUENCIAL_ROMANEIO", Variant(Romaneio())}});
    };

    TFormBuilder(*this, QString::fromUtf8(kDescricaoGeraNotaSaida), QStringLiteral("shipping/U_Gera_Nota_Saida.dfm"),
                 {{QStringLiteral("DS_Pedido"), &DS_Pedido},
                  {QStringLiteral("DS_Produto"), &DS_Produto},
                  {QStringLiteral("DS_Item_Saida"), &DS_Item_Saida},
                  {QStringLiteral("DS_Peso_Distribuido"), &DS_Peso_Distribuido}})
        .BIND_MEMBER(Edit2)
        .BIND_MEMBER(b_cliente)
        .BIND_MEMBER(lblCliente)
        .BIND_MEMBER(Edit3)
        .BIND_MEMBER(b_categoria)
        .BIND_MEMBER(lblCategoria)
        .BIND_MEMBER(DataEmissao)
        .BIND_MEMBER(DataSaida)
        .BIND_MEMBER(cbPauta)
        .BIND_MEMBER(lblNumero)
        .BIND_MEMBER(DBGridProduto)
        .BIND_MEMBER(b_adiciona)
        .BIND_MEMBER(b_remove)
        .BIND_MEMBER(DBGridItem)
        .BIND_MEMBER(txtTotalPecas)
        .BIND_MEMBER(txtTotalQuilos)
        .BIND_MEMBER(txtPesoDistribuido)
        .BIND_MEMBER(b_nova_nota)
        .BIND_MEMBER(b_detalhes)
        .BIND_MEMBER(b_gerar)
        .BIND_MEMBER(GerarNota1);
    Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
    Edit2->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == VK_F3) b_cliente->Click();
    };
    b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
    Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
    Edit3->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == VK_F3) b_categoria->Click();
    };
    b_categoria->OnClick = [this](TObject* s) { b_categoriaClick(s); };
    b_gerar->OnClick = [this](TObject* s) { b_gerarClick(s); };
    // The menu entry goes through the button and respects its state. Otherwise it could write a
    // second header while the current invoice is still open for items.
    GerarNota1->OnClick = [this](TObject*) {
        if (b_gerar->Enabled()) b_gerar->Click();
    };
    b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
    b_remove->OnClick = [this](TObject* s) { b_removeClick(s); };
    b_nova_nota->OnClick = [this](TObject* s) { b_nova_notaClick(s); };
    b_detalhes->OnClick = [this](TObject* s) { b_detalhesClick(s); };
    OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
    DoCreate();
}

// The current list comes from the shared load-list context, so it follows that screen's cursor.
// Without a context or an open query the result is 0.
double TF_Gera_Nota_Saida::Romaneio() const
{
    ContextoRomaneio* fat = ContextoRomaneioAtual();
    if (!fat || !fat->Q_Romaneio.Active()) return 0;
    return NumeroCampo(fat->Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"));
}

// The value 'C' in DISTRIBUIR selects distribution mode. It changes three things on this screen:
// products are summed over all orders, the client search covers all representatives of the list,
// and batches are picked list-wide.
bool TF_Gera_Nota_Saida::ModoDistribuicao() const
{
    ContextoRomaneio* fat = ContextoRomaneioAtual();
    return fat && TextoCampo(fat->Q_Romaneio, QStringLiteral("DISTRIBUIR")) == QLatin1String("C");
}

// Turns the typed entity code into the client code that invoices store. Each call runs a query, so
// b_gerarClick keeps the result for its checks. An empty field or "0" gives 0 without a query, and
// b_gerarClick treats 0 as no client.
double TF_Gera_Nota_Saida::Cliente() const
{
    const QString texto = Edit2->Text().trimmed();
    if (texto.isEmpty() || texto == QLatin1String("0")) return 0;
    auto q = Consulta(QString::fromUtf8(kSqlClienteDaEntidade), {{"CODIGO_ENTIDADE", Variant(NumeroDe(texto))}});
    return NumeroCampo(*q, QStringLiteral("CODIGO_CLIENTE"));
}

double TF_Gera_Nota_Saida::Categoria() const { return NumeroDe(Edit3->Text()); }

// ---------------------------------------------------------------- showing the screen

void TF_Gera_Nota_Saida::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    {
        auto p = Consulta(QString::fromUtf8(kSqlParametrosNfe), {{"CODIGO_EMPRESA", EmpresaAtual()}});
        utiliza_nfe = static_cast<int>(NumeroCampo(*p, QStringLiteral("UTILIZA_NFE")));
        tipo_ambiente = static_cast<int>(NumeroCampo(*p, QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")));
    }
    ReabreConsulta(Q_Pedido, {{"SEQUENCIAL_ROMANEIO", Variant(Romaneio())}});
    // A list without orders has nothing to take the invoice's order and category from, so no
    // invoice can be generated.
    b_gerar->Enabled(!Q_Pedido.IsEmpty());
    if (ModoDistribuicao()) {
        cbPauta->Checked(true);
        cbPauta->Enabled(false);
        // Rebuilds the set of representatives under key 0, which b_clienteClick later uses to
        // filter the clients. It is emptied first so that representatives of a list shown earlier
        // do not remain.
        LimpaClausulaIn(0);
        for (Q_Pedido.First(); !Q_Pedido.Eof(); Q_Pedido.Next())
            InsereClausulaIn(0, Variant(NumeroCampo(Q_Pedido, QStringLiteral("CODIGO_REPRESENTANTE"))));
        // The walk ends past the last row, so the cursor is put back on the last order. That order
        // then supplies the client, category and freight.
        Q_Pedido.Last();
    }
    // No invoice exists yet. With the key at 0, RecalculaPesos, Atualiza_Totais, Atualiza_Pesos
    // and Tributacao return at once, and the item query opened by AtivaQuery looks for invoice 0.
    nota_saida = 0;
    peso_bruto = peso_liquido = 0;
    ContextoRomaneio* fat = ContextoRomaneioAtual();
    const TDateTime data = fat ? fat->DataFaturamentoEscolhida() : Date();
    DataEmissao->Date(data);
    DataSaida->Date(data);
    // Items need a header, so adding and removing wait for b_gerarClick. A further invoice waits
    // for the first item, which AtivaQuery checks.
    b_adiciona->Enabled(false);
    b_remove->Enabled(false);
    b_nova_nota->Enabled(false);
    MostraCliente();
    Edit3->Text(TextoCampo(Q_Pedido, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")));
    MostraCategoria();
    AtivaQuery();
}

// The order's client as the entity code the edit takes, with its trade name.
void TF_Gera_Nota_Saida::MostraCliente()
{
    // A client without an entity clears the field, and b_gerarClick then asks for one.
    auto q = Consulta(QString::fromUtf8(kSqlEntidadeDoCliente), {{"CODIGO_CLIENTE", Variant(NumeroCampo(Q_Pedido, QStringLiteral("CODIGO_CLIENTE")))}});
    Edit2->Text(q->IsEmpty() ? QString() : TextoCampo(*q, QStringLiteral("CODIGO_ENTIDADE")));
    lblCliente->Caption(TextoCampo(*q, QStringLiteral("FANTASIA")));
}

void TF_Gera_Nota_Saida::MostraCategoria()
{
    const QString texto = Edit3->Text().trimmed();
    lblCategoria->Caption(texto.isEmpty() ? QString()
                                          : BuscaValor(QStringLiteral("NORVA_VEN.Categoria_Pedido"), QStringLiteral("Descricao"),
                                                       QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(), Variant(texto))
                                                .ToString());
}

// Only the displayed name is refreshed here; whether the code belongs to a client is settled by
// Cliente when the invoice is generated. An empty field or "0" leaves the name as it was.
void TF_Gera_Nota_Saida::Edit2Exit(TObject*)
{
    const QString texto = Edit2->Text().trimmed();
    if (texto.isEmpty() || texto == QLatin1String("0")) return;
    const Variant fantasia = BuscaValor(QStringLiteral("NORVA_VEN.ENTIDADE"), QStringLiteral("FANTASIA"), QStringLiteral("CODIGO_ENTIDADE"),
                                        QString(), Variant(texto));
    lblCliente->Caption(fantasia.IsNullOrEmpty() ? QString() : fantasia.ToString());
}

void TF_Gera_Nota_Saida::b_clienteClick(TObject*)
{
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    QString filtro;
    // Distribution mode filters by the set that FormShow stored under key 0; otherwise the
    // representative of the current order is bound as a parameter. The chosen condition replaces
    // %1 in kSqlClientes, so that text must keep exactly this one marker.
    if (ModoDistribuicao()) {
        filtro = QStringLiteral("CR.CODIGO_REPRESENTANTE IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)");
    } else {
        filtro = QStringLiteral("CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE");
        F_PesquisaGlobal2->Vincula(QStringLiteral("CODIGO_REPRESENTANTE"), Variant(NumeroCampo(Q_Pedido, QStringLiteral("CODIGO_REPRESENTANTE"))));
    }
    const Variant escolhido = F_PesquisaGlobal2->Open(QString::fromUtf8(kSqlClientes).arg(filtro), 1, 2, 3, pgWordSearch);
    if (escolhido.IsNullOrEmpty()) return;
    Edit2->Text(escolhido.ToString());
    // Setting the text from code is followed by the exit handler, so the name shown matches the
    // new code at once. b_categoriaClick does the same with Edit3Exit.
    Edit2Exit(Edit2);
}

void TF_Gera_Nota_Saida::Edit3Exit(TObject*) { MostraCategoria(); }

void TF_Gera_Nota_Saida::b_categoriaClick(TObject*)
{
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    const Variant escolhido = F_PesquisaGlobal2->Open(QString::fromUtf8(kSqlCategorias), 2, 1, 3, pgWordSearch);
    if (escolhido.IsNullOrEmpty()) return;
    Edit3->Text(escolhido.ToString());
    Edit3Exit(Edit3);
}

// ---------------------------------------------------------------- "&Gerar Nota"

bool TF_Gera_Nota_Saida::ClienteBloqueado(double cliente) const
{
    // Counting over DUAL gives 1 when the condition for a client that is not blocked holds and 0
    // when it does not. A condition that comes out null also counts 0, so such a client is treated
    // as blocked.
    auto q = std::make_unique<TQuery>(kDataBase);
    q->SQL.Text(QStringLiteral("SELECT COUNT(*) LIVRE FROM DUAL WHERE ") + SqlClienteNaoBloqueado(QStringLiteral(":CODIGO_CLIENTE")));
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(cliente);
    q->Open();
    return NumeroCampo(*q, QStringLiteral("LIVRE")) == 0;
}

// Reads the flag for the company in the context's Q_Empresa. The context must exist, since it is
// used without a test.
bool TF_Gera_Nota_Saida::ConsultaSintegraExigida() const
{
    auto p = Consulta(QString::fromUtf8(kSqlParametros), {{"CODIGO_EMPRESA", Variant(NumeroCampo(ContextoRomaneioAtual()->Q_Empresa, QStringLiteral("CODIGO_EMPRESA")))}});
    return NumeroCampo(*p, QStringLiteral("consulta_sintegra_marchant")) == 1;
}

bool TF_Gera_Nota_Saida::ClienteComConsultaSintegra(double cliente) const
{
    // The key is passed as plain digits because the query compares text. A remark holding
    // "00001234" from column 39 is trimmed to "1234" and matches order 1234.
    const QString pedido = QString::number(static_cast<qint64>(NumeroCampo(Q_Pedido, QStringLiteral("SEQUENCIAL_PEDIDO"))));
    auto q = Consulta(QString::fromUtf8(kSqlAnexoSintegra), {{"SEQUENCIAL_PEDIDO", Variant(pedido)}, {"CODIGO_CLIENTE", Variant(cliente)}});
    return NumeroCampo(*q, QStringLiteral("QUANTIDADE")) > 0;
}

// Checks run from the entry itself to the client's standing and then to the question about a
// second invoice on the same day. Numbering and writing come last, so a refusal or an Abort leaves
// no header behind. On success the item dialog opens straight away.
void TF_Gera_Nota_Saida::b_gerarClick(TObject*)
{
    const double cliente = Cliente();
    if (cliente == 0 || Edit3->Text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("É necessário digitar os parâmetros corretamente! "), mtError, mbOK);
        if (Edit2->CanFocus()) Edit2->SetFocus();
        Abort();
    }
    if (ClienteBloqueado(cliente)) {
        Recusa(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"), mtError);
    }
    // The attachment is looked up only if the company demands it, because the second test is
    // skipped when the first is false.
    if (ConsultaSintegraExigida() && !ClienteComConsultaSintegra(cliente)) {
        Recusa(QStringLiteral("Cliente sem consulta no Sintegra para este Pedido!"), mtError);
    }
    {
        TQuery q(kDataBase);
        q.SQL.Text(QString::fromUtf8(kSqlNotaNoDia));
        q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(cliente);
        q.ParamByName(QStringLiteral("DATA_EMISSAO")).AsDate(DataEmissao->Date());
        q.Open();
        if (NumeroCampo(q, QStringLiteral("QUANTIDADE")) > 0 &&
            MessageDlg(QStringLiteral("Já existe Nota para o cliente nesta data! Deseja continuar?"), mtConfirmation, mbYesNo) != mrYes)
            Abort();
    }
    lblNumero->Caption(QString());
    const Numeracao n = NumeraNota();
    lblNumero->Caption(FormatFloat(QStringLiteral("0"), n.numero));
    {
        // The header is written and committed at once.
        TOwnTransaction tx(Q_Pedido.Database());
        // The header is committed before the dialog opens, so items have a stored invoice to refer
        // to even if the user then adds none. ApagaNotasVazias removes such an invoice on leaving.
        InsereNota(n);
        tx.Commit();
    }
    // Moves to the first product after InsereNota has read the volume species and brand from the
    // row that was current. The additions then start at the top of the list.
    Q_Produto.First();
    b_adiciona->Enabled(true);
    b_remove->Enabled(true);
    // One header at a time: the button stays off until b_nova_notaClick prepares the next invoice.
    b_gerar->Enabled(false);
    b_adiciona->Click();
}

// Chooses number, species and series in three ways. With UTILIZA_NFE and the environment both 1,
// the list's category decides between the database's NF-e number and a count of its own. In all
// other cases the provisional number stands, with species "NF".
TF_Gera_Nota_Saida::Numeracao TF_Gera_Nota_Saida::NumeraNota()
{
    const double empresa = NumeroCampo(ContextoRomaneioAtual()->Q_Romaneio, QStringLiteral("CODIGO_EMPRESA"));
    Numeracao n;
    {
        auto q = Consulta(QString::fromUtf8(kSqlNumeroProvisorio), {{"CODIGO_EMPRESA", Variant(empresa)}});
        n.numero = NumeroCampo(*q, QStringLiteral("nota_saida"));
    }
    if (utiliza_nfe == 1 && tipo_ambiente == 1) {
        // The category comes from the orders of the list, not from the one typed in Edit3. When
        // the list's orders have several categories, the row read is the first that the query
        // returns.
        auto cat = Consulta(QString::fromUtf8(kSqlCategoriaRomaneio), {{"SEQUENCIAL_ROMANEIO", Variant(Romaneio())}});
        if (NumeroCampo(*cat, QStringLiteral("gera_doc_sem_validade_fiscal")) != 1) {
            auto nfe = Consulta(QString::fromUtf8(kSqlNumeroNfe), {{"CODIGO_EMPRESA", Variant(empresa)}});
            auto p = Consulta(QString::fromUtf8(kSqlParametros), {{"CODIGO_EMPRESA", Variant(empresa)}});
            n.numero = NumeroCampo(*nfe, QStringLiteral("NUMERO_NOTA"));
            n.especie = TextoCampo(*p, QStringLiteral("especie"));
            n.serie = TextoCampo(*p, QStringLiteral("serie"));
        } else {
            n.especie = TextoCampo(*cat, QStringLiteral("especie"));
            n.serie = TextoCampo(*cat, QStringLiteral("serie"));
            // Documents without fiscal validity are counted per company, species and series. A
            // highest number of 41 gives 42, and the first one gets 1.
            auto q = Consulta(QString::fromUtf8(kSqlNumeroCategoria), {{"CODIGO_EMPRESA", Variant(empresa)}, {"ESPECIE", Variant(n.especie)}, {"SERIE", Variant(n.serie)}});
            n.numero = NumeroCampo(*q, QStringLiteral("NUMERO_NOTA"));
        }
        return n;
    }
    n.especie = QStringLiteral("NF");
    // A setting that is missing or not numeric counts as 0 and gives series "U"; any other value
    // gives "-".
    n.serie = VarToFloatDef(LeConfiguracao(QStringLiteral("controla_formulario"))) == 0 ? QStringLiteral("U") : QStringLiteral("-");
    return n;
}

void TF_Gera_Nota_Saida::InsereNota(const Numeracao& n)
{
    // The key is drawn before the insert and kept in the member, because the items, the
    // recalculations and the taxation refer to the invoice by it.
    nota_saida = ProximoSequencial(QStringLiteral("norva_mat.sq_nota_saida"));
    auto q = Prepara(QString::fromUtf8(kSqlInsereNota), {{"SEQUENCIAL_NOTA_SAIDA", Variant(nota_saida)},
             {"NOTA_SAIDA", Variant(n.numero)},
             {"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(Q_Pedido, QStringLiteral("SEQUENCIAL_PEDIDO")))},
             {"CODIGO_EMPRESA", Variant(NumeroCampo(ContextoRomaneioAtual()->Q_Romaneio, QStringLiteral("CODIGO_EMPRESA")))},
             {"ESPECIE", Variant(n.especie)},
             {"SERIE", Variant(n.serie)},
             {"ESPECIE_VOLUMES", Q_Produto.FieldValues(QStringLiteral("ESPECIE_VOLUME"))},
             {"MARCA", Q_Produto.FieldValues(QStringLiteral("MARCA"))},
             {"SEQUENCIAL_ROMANEIO", Variant(Romaneio())},
             {"CODIGO_CLIENTE", Variant(Cliente())},
             {"SEQUENCIAL_TRANSPORTADORA", ContextoRomaneioAtual()->Q_Romaneio.FieldValues(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))},
             {"SEQUENCIAL_CATEGORIA_PEDIDO", Variant(Categoria())}});
    // The dates are set apart from the other values so that they are bound as date-times, which
    // TRUNC in the statement needs.
    q->ParamByName(QStringLiteral("DATA_SAIDA")).AsDateTime(DataSaida->Date());
    q->ParamByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(DataEmissao->Date());
    q->ExecSQL();
}

// ---------------------------------------------------------------- items

void TF_Gera_Nota_Saida::b_adicionaClick(TObject*)
{
    // The item query is opened for the current invoice first, because the dialog inserts its new
    // row into this dataset.
    ReabreConsulta(Q_Item_Saida, {{"SEQUENCIAL_NOTA_SAIDA", Variant(nota_saida)}});
    // Totals and weights follow whatever the dialog left, also after an error.
    struct Recalcula {
        TF_Gera_Nota_Saida& t;
        ~Recalcula()
        {
            // Weights are read first, since Atualiza_Pesos stores what RecalculaPesos left in the
            // members, and the grids are reloaded last. This runs in a destructor, where an
            // escaping exception would end the program, so errors are handed to the application's
            // handler.
            try {
                t.RecalculaPesos();
                t.Atualiza_Totais();
                t.Atualiza_Pesos();
                t.AtivaQuery();
            } catch (...) {
                Application->HandleException(std::current_exception());
            }
        }
    } recalcula{*this};
    // Declared after the guard, so it is destroyed before it: the recalculation starts only once
    // the dialog is gone.
    TF_Gera_Nota_Saida_Produto dialogo(*this);
    dialogo.NovoRegistro(Q_Item_Saida);
}

void TF_Gera_Nota_Saida::b_removeClick(TObject*)
{
    if (!Q_Item_Saida.Active() || Q_Item_Saida.IsEmpty()) return;
    // The key is saved before the row is deleted, because LiberaLotes needs it to release the
    // batches and the dataset no longer has the row afterwards.
    item_saida = NumeroCampo(Q_Item_Saida, QStringLiteral("ID_ITEM_SAIDA_PRODUTO"));
    {
        TF_Gera_Nota_Saida_Produto dialogo(*this);
        dialogo.ExcluiRegistro(Q_Item_Saida);
    }
    // Same order as after an addition: weights from the database, then totals, then the header's
    // weights, then the grids. The inner block has already destroyed the dialog.
    RecalculaPesos();
    Atualiza_Totais();
    Atualiza_Pesos();
    AtivaQuery();
}

// Ties the batches picked by SelecionaLotes to the item in item_saida_produto. Only operation 0
// does anything, and the key must be set before the call. The list is emptied at the end, so a
// second call cannot give the same batches to another item.
void TF_Gera_Nota_Saida::Marca_Lotes(uint8_t operacao)
{
    if (operacao != 0) return;
    for (const Variant& lote : lotes_) {
        Executa(QString::fromUtf8(kSqlMarcaLote), {{"id_item_saida_produto", Variant(item_saida_produto)}, {"id_item_pedido_lote", lote}});
    }
    lotes_.clear();
}

// Only operation 1 releases batches, and it does so for the item that b_removeClick stored in
// item_saida.
void TF_Gera_Nota_Saida::LiberaLotes(uint8_t operacao)
{
    if (operacao != 1) return;
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(kSqlLiberaLotes));
    q.ParamByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).AsFloat(item_saida);
    q.ExecSQL();
}

// Adds one selection to the running sums and to lotes_ without resetting either, so several
// components or substitutes can be gathered in turn. SelecionaLotes does the reset.
void TF_Gera_Nota_Saida::SomaSelecao(const QString& sql, std::initializer_list<std::pair<const char*, Variant>> valores, double& bruto,
                                     double& embalagem)
{
    ReabreConsulta(Q_Lote, sql, valores);
    // The totals stand on each row of the selection, so they are read once, before the walk.
    // Adding them inside the loop would count them once per batch.
    bruto += NumeroCampo(Q_Lote, QStringLiteral("PESO_TOTAL"));
    embalagem += NumeroCampo(Q_Lote, QStringLiteral("PESO_EMBALAGEM_TOTAL"));
    for (Q_Lote.First(); !Q_Lote.Eof(); Q_Lote.Next()) lotes_.push_back(Q_Lote.FieldValues(QStringLiteral("ID_ITEM_PEDIDO_LOTE")));
}

// Picks the batches for a quantity of a product and returns their gross and packaging weights.
// Components come first, then the whole list in distribution mode, then the order item alone. The
// picked keys wait in lotes_ and nothing is written until Marca_Lotes runs.
void TF_Gera_Nota_Saida::SelecionaLotes(double sequencialProduto, double itemPedido, double quantidade, double& bruto, double& embalagem)
{
    lotes_.clear();
    bruto = embalagem = 0;
    const QString porRomaneio = QString::fromUtf8(kSqlLotesRomaneio);
    auto componentes = Consulta(QString::fromUtf8(kSqlComposicao), {{"SEQUENCIAL_PRODUTO", Variant(sequencialProduto)}});
    if (!componentes->IsEmpty()) {
        // The limit is worked out for each component: 3 pieces of a product made of 2 of one
        // component and 1 of another ask for up to 6 and 3 batches. Weights of all components add
        // up in the same two sums.
        for (componentes->First(); !componentes->Eof(); componentes->Next())
            SomaSelecao(porRomaneio,
                        {{"SEQUENCIAL_ROMANEIO", Variant(Romaneio())},
                         {"SEQUENCIAL_PRODUTO", componentes->FieldValues(QStringLiteral("SEQUENCIAL_PRODUTO_FILHO"))},
                         {"QUANTIDADE_PESOS", Variant(quantidade * NumeroCampo(*componentes, QStringLiteral("QUANTIDADE")))}},
                        bruto, embalagem);
    } else if (ModoDistribuicao()) {
        SomaSelecao(porRomaneio,
                    {{"SEQUENCIAL_ROMANEIO", Variant(Romaneio())},
                     {"SEQUENCIAL_PRODUTO", Variant(sequencialProduto)},
                     {"QUANTIDADE_PESOS", Variant(quantidade)}},
                    bruto, embalagem);
    } else {
        SomaSelecao(QString::fromUtf8(kSqlLotesItem), {{"SEQUENCIAL_ITEM_PEDIDO", Variant(itemPedido)}, {"QUANTIDADE_PESOS", Variant(quantidade)}},
                    bruto, embalagem);
    }
    // Products that this one substitutes are tried only when the first search brought no weight.
    // They are searched over the whole list, whatever the mode.
    if (bruto != 0) return;
    auto substitutos = Consulta(QString::fromUtf8(kSqlSubstitutos), {{"SEQUENCIAL_PRODUTO", Variant(sequencialProduto)}});
    for (substitutos->First(); !substitutos->Eof(); substitutos->Next())
        SomaSelecao(porRomaneio,
                    {{"SEQUENCIAL_ROMANEIO", Variant(Romaneio())},
                     {"SEQUENCIAL_PRODUTO", substitutos->FieldValues(QStringLiteral("PRODUTO_SUBSTITUIDO"))},
                     {"QUANTIDADE_PESOS", Variant(quantidade)}},
                    bruto, embalagem);
}

// Reads the weights from the stored items and batches into the members and writes nothing;
// Atualiza_Pesos does the writing. Calling that one alone would store the old values.
void TF_Gera_Nota_Saida::RecalculaPesos()
{
    if (nota_saida == 0) return;
    auto q = Consulta(QString::fromUtf8(kSqlPesosNota), {{"SEQUENCIAL_NOTA_SAIDA", Variant(nota_saida)}});
    peso_liquido = NumeroCampo(*q, QStringLiteral("PESO_LIQUIDO"));
    peso_bruto = NumeroCampo(*q, QStringLiteral("PESO_BRUTO"));
}

// Recomputes the totals from the stored items and discounts and writes them to the header. The
// freight is that of the current order in Q_Pedido, so the row the cursor is on affects
// TOTAL_NOTA.
void TF_Gera_Nota_Saida::Atualiza_Totais()
{
    if (nota_saida == 0) return;
    ReabreConsulta(Q_Total, {{"SEQUENCIAL_NOTA_SAIDA", Variant(nota_saida)},
                             {"valor_frete", Variant(NumeroCampo(Q_Pedido, QStringLiteral("VALOR_FRETE")))}});
    ExecutaTransacao(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET valor_total = :TOTAL_NOTA, total_produtos = :TOTAL_PRODUTOS\n"
                   " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                   {{"TOTAL_NOTA", Q_Total.FieldValues(QStringLiteral("TOTAL_NOTA"))},
                    {"TOTAL_PRODUTOS", Q_Total.FieldValues(QStringLiteral("TOTAL_PRODUTOS"))},
                    {"SEQUENCIAL_NOTA_SAIDA", Variant(nota_saida)}});
}

void TF_Gera_Nota_Saida::Atualiza_Pesos()
{
    if (nota_saida == 0) return;
    ExecutaTransacao(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET peso_liquido = :PESO_LIQUIDO, peso_bruto = :PESO_BRUTO\n"
                   " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                   {{"PESO_LIQUIDO", Variant(peso_liquido)}, {"PESO_BRUTO", Variant(peso_bruto)}, {"SEQUENCIAL_NOTA_SAIDA", Variant(nota_saida)}});
}

void TF_Gera_Nota_Saida::AtivaQuery()
{
    // Reopening loses the cursor, so the current product is remembered and looked up again. A
    // product that is now fully invoiced no longer appears, because the query drops quantities of
    // 0, and then there is nothing to return to.
    const Variant produto = Q_Produto.Active() ? Q_Produto.FieldValues(QStringLiteral("SEQUENCIAL_PRODUTO")) : Variant(Null);
    ReabreConsulta(Q_Produto, QString::fromUtf8(ModoDistribuicao() ? kSqlProdutosDistribuicao : kSqlProdutos),
                   {{"SEQUENCIAL_ROMANEIO", Variant(Romaneio())}});
    if (!produto.IsNullOrEmpty()) Q_Produto.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto);
    ReabreConsulta(Q_Item_Saida, {{"SEQUENCIAL_NOTA_SAIDA", Variant(nota_saida)}});
    // A further invoice may start only when the current one has at least one item.
    b_nova_nota->Enabled(!Q_Item_Saida.IsEmpty());
    ReabreConsulta(Q_Peso_Distribuido, {{"SEQUENCIAL_ROMANEIO", Variant(Romaneio())}});
}

// ---------------------------------------------------------------- next invoice, details, leaving

void TF_Gera_Nota_Saida::Tributacao()
{
    // Before the first invoice there is nothing to tax.
    if (nota_saida == 0) return;
    // Called when an invoice is left for the next one, when the details are opened and when the
    // screen closes, so the taxation covers the items as they stand at that point.
    ExecutaTransacao(QString::fromUtf8(kSqlTributacao), {{"sequencial_nota_saida", Variant(nota_saida)}});
}

void TF_Gera_Nota_Saida::b_nova_notaClick(TObject*)
{
    // The finished invoice is taxed first, while nota_saida still holds its key; InsereNota
    // replaces the key later.
    Tributacao();
    peso_bruto = peso_liquido = 0;
    ContextoRomaneio* fat = ContextoRomaneioAtual();
    const TDateTime data = fat ? fat->DataFaturamentoEscolhida() : Date();
    DataEmissao->Date(data);
    DataSaida->Date(data);
    // Each invoice may go to another client, so the client is cleared and the focus moved there.
    // The category and the dates are proposed again as on opening.
    Edit2->Text(QString());
    lblCliente->Caption(QString());
    Edit3->Text(TextoCampo(Q_Pedido, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")));
    MostraCategoria();
    // Closing the items empties the grid, and with the add and remove buttons off nothing can be
    // changed on the previous invoice while the next one is prepared.
    Q_Item_Saida.Close();
    b_adiciona->Enabled(false);
    b_remove->Enabled(false);
    b_nova_nota->Enabled(false);
    if (Edit2->CanFocus()) Edit2->SetFocus();
    b_gerar->Enabled(!Q_Pedido.IsEmpty());
}

void TF_Gera_Nota_Saida::b_detalhesClick(TObject*)
{
    if (ContextoRomaneio* fat = ContextoRomaneioAtual()) fat->distribuido = true;
    // The invoice is taxed before the other screen opens, so that screen finds it with its taxes.
    Tributacao();
    // The billed-invoice screen the billing screen opens, when it exists.
    if (ContextoRomaneio* fat = ContextoRomaneioAtual()) fat->MostraNotaFaturada();
    // The quantities and items are read again afterwards, to pick up what was changed while the
    // other screen was open.
    AtivaQuery();
}

void TF_Gera_Nota_Saida::ApagaNotasVazias()
{
    auto vazias = Consulta(QString::fromUtf8(kSqlNotasVazias), {{"SEQUENCIAL_ROMANEIO", Variant(Romaneio())}});
    // The keys are listed first and deleted one by one, so each invoice is judged separately by
    // the condition inside kSqlApagaNota.
    for (vazias->First(); !vazias->Eof(); vazias->Next())
        ExecutaTransacao(QString::fromUtf8(kSqlApagaNota), {{"SEQUENCIAL_NOTA_SAIDA", vazias->FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))}});
}

void TF_Gera_Nota_Saida::FormCloseQuery(TObject*, bool& CanClose)
{
    // Refusing is the starting point, so an early return or an exception in the steps below keeps
    // the screen open. Only the two paths that set it to true let it close.
    CanClose = false;
    if (MessageBox(QStringLiteral("Deseja Sair?"), QStringLiteral("Confirmação"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    Tributacao();
    // Empty invoices go before the count; otherwise they could pass for billed orders, or keep the
    // undo below from running.
    ApagaNotasVazias();
    auto q = Consulta(QString::fromUtf8(kSqlQuantidades), {{"SEQUENCIAL_ROMANEIO", Variant(Romaneio())}});
    const double notas = NumeroCampo(*q, QStringLiteral("QUANTIDADE_NOTAS"));
    if (notas == 0) {
        // With no invoice left, the billing of the list is undone as a whole, and the screen may
        // close.
        ExecutaTransacao(QString::fromUtf8(kSqlDesfazFaturamento), {{"SEQUENCIAL_ROMANEIO", Variant(Romaneio())}});
        CanClose = true;
        return;
    }
    // With 5 orders and 3 invoices the screen stays open; with 5 or more invoices it closes. The
    // comparison is by number only and does not look at which order an invoice belongs to.
    if (notas < NumeroCampo(*q, QStringLiteral("QUANTIDADE_PEDIDO"))) {
        MessageDlg(QStringLiteral("Quantidade de Notas inferior à Quantidade de Pedidos! "), mtError, mbOK);
        return;
    }
    CanClose = true;
}
