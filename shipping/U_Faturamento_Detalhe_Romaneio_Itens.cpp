// The shipped items of a load list: keyed in "Pedidos Sem Leitor", pre-filled from the
// orders, weighed from the truck weighing or imported from the scale's weight files,
// and checked against the client's credit before each post; the sanitary certificates.
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shipping/ContextoRomaneio.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Registry.h"
#include "platform/db/Database.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Regras.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_p.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>
#include <QtCore/QThread>
#include <map>
#include <vector>

namespace {
// The base of an item line's value (weight, quantity or both) as the database computes
// it: the same rule as ValorLinhaItemRomaneio.
#define NF_BASE_LINHA_ITEM_ROMANEIO                                                                                          \
    "CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN\n"                                                                          \
    "       CASE WHEN NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"                                                             \
    "            THEN DECODE(NVL(IP.QUANTIDADE_PESO, 0), 0, NVL(IP.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0), IP.QUANTIDADE_PESO)\n" \
    "            ELSE DECODE(NVL(IP.QUANTIDADE_EXPEDIDO, 0), 0, NVL(IP.QUANTIDADE, 0), IP.QUANTIDADE_EXPEDIDO) END\n"         \
    "     ELSE DECODE(NVL(IP.QUANTIDADE_PESO, 0), 0, NVL(IP.QUANTIDADE, 0), IP.QUANTIDADE_PESO) END"

// The items shipped without a reader of the list's open orders, and on warehouse
// shipping all of them, with their line value and the order's and the list's totals.
const char* const kSqlItemPedidoRomaneio =
    "SELECT X.*,\n"
    "       SUM(X.VALOR_ITEM_PEDIDO_FECHAMENTO) OVER (PARTITION BY X.SEQUENCIAL_PEDIDO) VALOR_TOTAL_PEDIDO_FECHAMENTO,\n"
    "       SUM(X.VALOR_ITEM_PEDIDO_FECHAMENTO) OVER () VALOR_TOTAL,\n"
    "       SUM(NVL(X.QUANTIDADE_PESO, 0)) OVER () QUANTIDADE_QUILOS,\n"
    "       SUM(NVL(X.QUANTIDADE_PESO_BRUTO, 0)) OVER () QUANTIDADE_QUILOS_BRUTO\n"
    "  FROM (SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO,\n"
    "               NVL(CP.VENDA_EXPORTACAO_INDIRETA, 0) VENDA_EXPORTACAO_INDIRETA, NVL(CP.TOLERANCIA, 0) TOLERANCIA,\n"
    "               NVL(CP.BLOQUEIO_POR_LIMITE, 0) BLOQUEIO_POR_LIMITE, P.DATA_EMISSAO, IP.SEQUENCIAL_ITEM_PEDIDO,\n"
    "               P.CODIGO_CLIENTE, P.NUMERO_PEDIDO, PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO,\n"
    "               NVL(PR.INF_PESO_BRUTO_FECHA_ROMANEIO, 0) INF_PESO_BRUTO_FECHA_ROMANEIO, NVL(PR.PESO_LIQUIDO, 0) PESO_LIQUIDO,\n"
    "               IP.EXPEDIDO, NVL(IP.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDO, IP.QUANTIDADE_PESO,\n"
    "               IP.QUANTIDADE_PESO_BRUTO, IP.QUANTIDADE_FATURAR, IP.TIPO_UNIDADE_MEDIDA, IP.VALOR_UNITARIO,\n"
    "               C.CGC_MATRIZ, NVL(C.IGNORAR_LIMITE_CREDITO_MATRIZ, 0) IGNORAR_LIMITE_CREDITO_MATRIZ,\n"
    "               NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA, P.CODIGO_EMPRESA, IP.NUMERO_LOTE_PRODUTO,\n"
    "               P.NUMERO_PEDIDO || ' - ' || C.RAZAO_SOCIAL DESCRICAO_PEDIDO, NVL(IP.CANCELADO, 0) CANCELADO, IP.ROTULO,\n"
    "               IP.QUANTIDADE_ORIGINAL, IP.MODO_EMBARQUE, IP.QUANTIDADE,\n"
    "               ROUND((" NF_BASE_LINHA_ITEM_ROMANEIO ") * NVL(IP.VALOR_UNITARIO, 0), 2) VALOR_ITEM_PEDIDO_FECHAMENTO\n"
    "          FROM NORVA_VEN.PEDIDO P\n"
    "          JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "          JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "          JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    "          LEFT JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "          LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "         WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "           AND P.SITUACAO = 'A'\n"
    "           AND (IP.MODO_EMBARQUE = 'B' OR NVL(P.LOCAL_EXPEDICAO, ' ') = 'A' OR NVL(R.LOCAL_EXPEDICAO, ' ') IN ('M', 'A'))) X\n"
    " ORDER BY X.SEQUENCIAL_PEDIDO, X.CODIGO_PRODUTO";

// The quantity to bill is written from the shipped quantity, so whatever the row holds in
// QUANTIDADE_FATURAR does not reach the database through here. EXPEDIDO becomes 1 when the row
// carries null, but an explicit 0, as set when a cancellation is undone, stays 0. The row is found
// by the key as it was read (the OLD_ parameter).
const char* const kSqlModificaItemPedidoRomaneio =
    "UPDATE NORVA_VEN.ITEM_PEDIDO\n"
    "   SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO = :QUANTIDADE_PESO,\n"
    "       QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,\n"
    "       EXPEDIDO = NVL(:EXPEDIDO, 1), NUMERO_LOTE_PRODUTO = :NUMERO_LOTE_PRODUTO, CANCELADO = :CANCELADO,\n"
    "       ROTULO = :ROTULO, QUANTIDADE = :QUANTIDADE\n"
    " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO";

// "Valor Total" of the items without reader: by weight for products sold in KG.
const char* const kSqlTotalItemRomaneio =
    "SELECT NVL(SUM(CASE WHEN NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
    "                    THEN ROUND(NVL(IP.QUANTIDADE_PESO, 0) * NVL(IP.VALOR_UNITARIO, 0), 2)\n"
    "                    ELSE ROUND(NVL(IP.QUANTIDADE_EXPEDIDO, 0) * NVL(IP.VALOR_UNITARIO, 0), 2) END), 0) VALOR_TOTAL,\n"
    "       NVL(SUM(IP.QUANTIDADE_PESO), 0) QUANTIDADE_QUILOS, NVL(SUM(IP.QUANTIDADE_PESO_BRUTO), 0) QUANTIDADE_QUILOS_BRUTO\n"
    "  FROM NORVA_VEN.PEDIDO P\n"
    "  JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "  JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND P.SITUACAO = 'A'\n"
    "   AND IP.MODO_EMBARQUE = 'B'";

// The order's total read again, every item valued by the line rule.
const char* const kSqlTotalPedidoRomaneio =
    "SELECT NVL(SUM(ROUND((" NF_BASE_LINHA_ITEM_ROMANEIO ") * NVL(IP.VALOR_UNITARIO, 0), 2)), 0) VALOR_TOTAL_PEDIDO_FECHAMENTO\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO IP\n"
    "  JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

// The client's registration data, in both credit templates: the state registration
// without its punctuation, the state, the person type and the situation's description.
#define NF_CADASTRO_CREDITO_CLIENTE                                                                                   \
    "               REPLACE(REPLACE(REPLACE(C.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/', '') INSCRICAO_ESTADUAL, C.UF,\n" \
    "               C.TIPO_PESSOA, (SELECT SC.DESCRICAO FROM NORVA_FIN.SITUACAO_CLIENTE SC\n"                            \
    "                                WHERE SC.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE) DESCRICAO_SITUACAO_CLIENTE\n"

// The live credit of the client under the item's category.
const char* const kSqlCreditoClienteRomaneio =
    "SELECT X.*, X.VALOR_DEBITO_FINANCEIRO + X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DEBITO_TOTAL,\n"
    "       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO - X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DISPONIVEL,\n"
    "       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO - X.VALOR_DEBITO_PED_EXIBICAO VALOR_DISPONIVEL_EXIBICAO\n"
    "  FROM (SELECT NVL(C.BLOQUEIO_LIMITE, 0) BLOQUEIO_LIMITE_CLIENTE, NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,\n"
    "               NVL(NORVA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) * NVL(CP.TOLERANCIA, 0) / 100 VALOR_TOLERANCIA_CTG,\n"
    "               NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM NORVA_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ), 0) VALOR_LIMITE_PEDIDO_REDE,\n"
    "               NVL(NORVA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) VALOR_CREDITO_TOTAL,\n"
    "               NVL(NORVA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE), 0) VALOR_DEBITO_FINANCEIRO,\n"
    "               NVL(NORVA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0) VALOR_DEBITO_PEDIDOS_PENDENTES,\n"
    "               NVL(NORVA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0) VALOR_DEBITO_PED_EXIBICAO,\n"
    NF_CADASTRO_CREDITO_CLIENTE
    "          FROM NORVA_FIN.CLIENTE C\n"
    "          LEFT JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X";

// The replicated credit: the client's newest history row; the displayed debt leaves
// out the order being viewed.
const char* const kSqlCreditoClienteRPLRomaneio =
    "SELECT X.*, X.VALOR_DEBITO_FINANCEIRO + X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DEBITO_TOTAL,\n"
    "       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO - X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DISPONIVEL,\n"
    "       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO - X.VALOR_DEBITO_PED_EXIBICAO VALOR_DISPONIVEL_EXIBICAO\n"
    "  FROM (SELECT NVL(C.BLOQUEIO_LIMITE, 0) BLOQUEIO_LIMITE_CLIENTE, NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,\n"
    "               NVL(H.VALOR_CREDITO_TOTAL, 0) * NVL(CP.TOLERANCIA, 0) / 100 VALOR_TOLERANCIA_CTG,\n"
    "               NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM NORVA_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ), 0) VALOR_LIMITE_PEDIDO_REDE,\n"
    "               NVL(H.VALOR_CREDITO_TOTAL, 0) VALOR_CREDITO_TOTAL, NVL(H.VALOR_DEBITO_FINANCEIRO, 0) VALOR_DEBITO_FINANCEIRO,\n"
    "               NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PEDIDOS_PENDENTES,\n"
    "               NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) -\n"
    "                 NVL((SELECT PV.VALOR_TOTAL FROM NORVA_VEN.PEDIDO PV WHERE PV.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO), 0) VALOR_DEBITO_PED_EXIBICAO,\n"
    "               NVL(H.OBSERVACAO_ATUALIZACAO, 'LIMITE DESATUALIZADO!!!') OBSERVACAO_ATUALIZACAO, H.SITUACAO_ATUALIZACAO,\n"
    NF_CADASTRO_CREDITO_CLIENTE
    "          FROM NORVA_FIN.CLIENTE C\n"
    "          LEFT JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "          LEFT JOIN NORVA_VEN.HISTORICO_LIMITE_CREDITO_RPL H\n"
    "            ON H.ID_HISTORICO_LIMITE_CREDITO = (SELECT MAX(H2.ID_HISTORICO_LIMITE_CREDITO)\n"
    "                                                  FROM NORVA_VEN.HISTORICO_LIMITE_CREDITO_RPL H2\n"
    "                                                 WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "                                                   AND H2.DATA_ATUALIZACAO = (SELECT MAX(H3.DATA_ATUALIZACAO)\n"
    "                                                                                FROM NORVA_VEN.HISTORICO_LIMITE_CREDITO_RPL H3\n"
    "                                                                               WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE))\n"
    "         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X";

// The client's other orders of the same day: shipped items by the line rule, the
// others by what was ordered.
const char* const kSqlPedidosDiaRomaneio =
    "SELECT NVL(SUM(ROUND(CASE WHEN IP.EXPEDIDO = 1 THEN (" NF_BASE_LINHA_ITEM_ROMANEIO ")\n"
    "                          WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
    "                          THEN NVL(IP.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0)\n"
    "                          ELSE NVL(IP.QUANTIDADE, 0) END * NVL(IP.VALOR_UNITARIO, 0), 2)), 0) VALOR_PEDIDOS_DIA\n"
    "  FROM NORVA_VEN.PEDIDO P\n"
    "  JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "  JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    " WHERE P.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    "   AND P.SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO\n"
    "   AND TRUNC(P.DATA_EMISSAO) = TRUNC(:DATA_EMISSAO)\n"
    "   AND NVL(P.SITUACAO, ' ') <> 'C'";

// Read again by UltrapassouLimiteCredito at the moment of the check, although the item query
// carries the same flag, so a category changed while the list is open counts at once. A null flag
// reads as 0.
const char* const kSqlCategoriaBloqueioRomaneio =
    "SELECT NVL(CP.BLOQUEIO_POR_LIMITE, 0) BLOQUEIO_POR_LIMITE FROM NORVA_VEN.CATEGORIA_PEDIDO CP\n"
    " WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO";

// Serves two readers: AtualizaCreditoCliente only asks whether a row comes back, and
// Q_Item_PedidoBeforePost takes TIPO_LIMITE_PEDIDO from it, where 'D' means a limit per day and
// anything else, null included, a limit per order.
const char* const kSqlClienteExisteRomaneio =
    "SELECT C.CODIGO_CLIENTE, C.TIPO_LIMITE_PEDIDO FROM NORVA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE";

// The gross weight comes from the same database function that the pre-fill update calls, with the
// same third argument, so a keyed item and a pre-filled one follow one rule. Change both
// statements together.
const char* const kSqlPesoBrutoProdutoRomaneio =
    "SELECT NORVA_VEN.PESO_BRUTO_PRODUTO(:SEQUENCIAL_PRODUTO, :PESO, 0, :QUANTIDADE) PESO_BRUTO FROM DUAL";

// The weight is left without NVL on purpose of the check in ObterPesoPesagem: a weighing that has
// no net weight yet comes back as null and is refused, instead of passing as a weight of 0.
const char* const kSqlPesoPesagemRomaneio = "SELECT PS.PESO_LIQUIDO FROM NORVA_PEC.PESAGEM PS WHERE PS.ID_PESAGEM = :ID_PESAGEM";

// Pre-fill: the items of the list's orders, with what the order asked for.
const char* const kSqlItensPreenchimentoRomaneio =
    "SELECT IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO, IP.TIPO_UNIDADE_MEDIDA,\n"
    "       NVL(IP.QUANTIDADE, 0) QUANTIDADE, NVL(IP.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDO, NVL(PR.PESO_LIQUIDO, 0) PESO_LIQUIDO\n"
    "  FROM NORVA_VEN.PEDIDO P\n"
    "  JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "  JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    " ORDER BY PR.CODIGO_PRODUTO";
// The last three conditions make this repeatable: AbreItensPedido may run it at every opening of
// the list, and an item that already has a weight or a shipped quantity matches no row, so keyed
// values are not overwritten. :PESO and :QUANTIDADE_EXPEDIDO each appear twice and must carry the
// same value in both places.
const char* const kSqlPreencheItemRomaneio =
    "UPDATE NORVA_VEN.ITEM_PEDIDO\n"
    "   SET QUANTIDADE_PESO = :PESO,\n"
    "       QUANTIDADE_PESO_BRUTO = NORVA_VEN.PESO_BRUTO_PRODUTO(:SEQUENCIAL_PRODUTO, :PESO, 0, :QUANTIDADE_EXPEDIDO),\n"
    "       QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, EXPEDIDO = 1\n"
    " WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO\n"
    "   AND MODO_EMBARQUE = 'B'\n"
    "   AND NVL(QUANTIDADE_PESO, 0) = 0\n"
    "   AND NVL(QUANTIDADE_EXPEDIDO, 0) = 0";
// The order is marked only when none of its items is left with EXPEDIDO 0 or null. The pre-fill
// runs it after each item: for an order with three unshipped items the first two runs change
// nothing and the third marks the order.
const char* const kSqlPedidoExpedidoRomaneio =
    "UPDATE NORVA_VEN.PEDIDO SET EXPEDIDO = 1\n"
    " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND NVL(I.EXPEDIDO, 0) = 0)";

// Weight import.
const char* const kSqlPedidosImportacaoRomaneio =
    "SELECT P.SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO P\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.SITUACAO = 'A'\n"
    " ORDER BY P.SEQUENCIAL_PEDIDO";
// The item of the line's order with the line's product (codes compared without leading zeros).
const char* const kSqlItemLoteRomaneio =
    "SELECT IP.SEQUENCIAL_ITEM_PEDIDO, PR.SEQUENCIAL_PRODUTO\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO IP\n"
    "  JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND LTRIM(PR.CODIGO_PRODUTO, '0') = LTRIM(:CODIGO_PRODUTO, '0')";
// The row's own id is drawn from the sequence inside the statement, as nobody needs it afterwards;
// the item and the product ids come from the database lookup of the line, while box, batch,
// weights and production date come from the scale's file.
const char* const kSqlInsereLoteRomaneio =
    "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE, PESO, NUMERO_CAIXA,\n"
    "       DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM)\n"
    "VALUES (NORVA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, :ID_LOTE, :PESO, :NUMERO_CAIXA,\n"
    "       :DATA_PRODUCAO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_MOVIMENTACAO, :PESO_EMBALAGEM)";
// After a file: every item of the order shipped and brought up to its batches (the
// caller commits it on its own).
const char* const kSqlAtualizaPedidoLoteRomaneio =
    "BEGIN\n"
    "  FOR R IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM NORVA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) LOOP\n"
    "    UPDATE NORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = R.SEQUENCIAL_ITEM_PEDIDO;\n"
    "    NORVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(R.SEQUENCIAL_ITEM_PEDIDO);\n"
    "  END LOOP;\n"
    "END;";

// Certificates.
const char* const kSqlCertificadoRomaneio =
    "SELECT RC.ID_ROMANEIO_CERTIFICADO, RC.SEQUENCIAL_ROMANEIO, RC.CERTIFICADO_SANITARIO_NACIONAL\n"
    "  FROM NORVA_VEN.ROMANEIO_CERTIFICADO RC\n"
    " WHERE RC.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    " ORDER BY RC.ID_ROMANEIO_CERTIFICADO";
// Unlike the batch insert, the id is a parameter: Q_CertificadoAfterInsert draws it when the row
// is created, so the row in the grid already has its key and can be edited or deleted later
// without reading the list again.
const char* const kSqlInsereCertificadoRomaneio =
    "INSERT INTO NORVA_VEN.ROMANEIO_CERTIFICADO (ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO, CERTIFICADO_SANITARIO_NACIONAL)\n"
    "VALUES (:ID_ROMANEIO_CERTIFICADO, :SEQUENCIAL_ROMANEIO, :CERTIFICADO_SANITARIO_NACIONAL)";
// Only the number can change. The load list of a certificate is fixed at insertion and is not
// written here.
const char* const kSqlModificaCertificadoRomaneio =
    "UPDATE NORVA_VEN.ROMANEIO_CERTIFICADO SET CERTIFICADO_SANITARIO_NACIONAL = :CERTIFICADO_SANITARIO_NACIONAL\n"
    " WHERE ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO";
const char* const kSqlExcluiCertificadoRomaneio =
    "DELETE FROM NORVA_VEN.ROMANEIO_CERTIFICADO WHERE ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO";

const char* const kAdvertenciaItensRomaneio = ".:: Advertência ::.";


// Runs one writing statement with its parameters bound by name. Callers in a loop should keep one
// TQuery per statement, as PreencheItensPedido does, and pass every parameter at each call,
// because a name left out is not cleared here.
void ExecutaItensRomaneio(TQuery& q, const char* sql, std::initializer_list<std::pair<const char*, Variant>> params = {})
{
    // The text is assigned only when it differs, so a repeated statement is not set up anew for
    // each row of a loop.
    if (q.SQL.Text() != QString::fromUtf8(sql)) q.SQL.Text(QString::fromUtf8(sql));
    for (const auto& [nome, valor] : params) q.ParamByName(QString::fromUtf8(nome)).Value(valor);
    q.ExecSQL();
}


// The folder the scale leaves its weight files in: the workstation setting
// "\Software\Norva\Expedicao\PastaArquivosPeso", else the temporary folder.
QString PastaPadraoArquivosPeso()
{
    TRegistry reg;
    // The key is under the current user, so two people who share a workstation can each have a
    // folder of their own.
    reg.RootKey = HKEY_CURRENT_USER;
    if (reg.OpenKeyReadOnly(QStringLiteral("\\Software\\Norva\\Expedicao"))) {
        // A value that is missing or made of blanks counts as no setting and falls through to the
        // temporary folder.
        const QString pasta = reg.ReadString(QStringLiteral("PastaArquivosPeso")).trimmed();
        if (!pasta.isEmpty()) return pasta;
    }
    return PastaTemporaria();
}

// Shows the warning and does not return: Abort raises the silent exception. Called from a
// BeforePost handler, this stops the post and leaves the row in edit with what was keyed, so the
// user can correct it.
void Advertencia(const QString& texto)
{
    MessageBox(texto, QString::fromUtf8(kAdvertenciaItensRomaneio), MB_ICONWARNING);
    Abort();
}
} // namespace

// ---- set-up ------------------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::CriaItensEFrete()
{
    // Wires queries, update statements, grids and buttons, and opens nothing: the items are read
    // by AbreItensPedido. It has to run before that, since the events attached here do the totals,
    // the limits and the writing.
    Q_Item_Pedido.Name(QStringLiteral("Q_Item_Pedido"));
    Q_Item_Pedido.SQL.Text(QString::fromUtf8(kSqlItemPedidoRomaneio));
    // With cached updates a post stays in memory until Q_Item_PedidoAfterPost applies it. Without
    // that call an edit would show in the grid and never reach the database.
    Q_Item_Pedido.CachedUpdates(true);
    Upd_Item_Pedido.Name(QStringLiteral("Upd_Item_Pedido"));
    Upd_Item_Pedido.ModifySQL.Text(QString::fromUtf8(kSqlModificaItemPedidoRomaneio));
    // The item query joins several tables, so its writes go through the update object. Insert and
    // delete hold nothing but an SQL comment because the rows belong to the orders;
    // Q_Item_PedidoAfterInsert also drops any row added in the grid.
    Upd_Item_Pedido.InsertSQL.Text(QStringLiteral("/* items are not inserted here */"));
    Upd_Item_Pedido.DeleteSQL.Text(QStringLiteral("/* items are not deleted here */"));
    Q_Item_Pedido.UpdateObject(&Upd_Item_Pedido);
    Q_Item_Pedido.AfterOpen = [this](TDataSet* d) { Q_Item_PedidoAfterOpen(d); };
    Q_Item_Pedido.AfterInsert = [this](TDataSet* d) { Q_Item_PedidoAfterInsert(d); };
    Q_Item_Pedido.BeforePost = [this](TDataSet* d) { Q_Item_PedidoBeforePost(d); };
    Q_Item_Pedido.AfterPost = [this](TDataSet* d) { Q_Item_PedidoAfterPost(d); };
    Q_Item_Pedido.AfterScroll = [this](TDataSet* d) { Q_Item_PedidoAfterScroll(d); };
    DS_Item_Pedido.DataSet(&Q_Item_Pedido);
    // Both item grids, the normal one and the warehouse one, show the same dataset. They share the
    // current row, the pending edit and the events, so a change to an item event affects both.
    viewItemPedido->DataController.DataSource(&DS_Item_Pedido);
    viewItemPedidoArmazem->DataController.DataSource(&DS_Item_Pedido);
    // Groups the warehouse rows by order: the column holds the order number and the client's name,
    // for example \"1520 - CLIENT NAME\".
    viewItemPedidoArmazemDESCRICAO_PEDIDO->GroupIndex(0);
    Q_TotalItem.SQL.Text(QString::fromUtf8(kSqlTotalItemRomaneio));
    DS_TotalItem.DataSet(&Q_TotalItem);
    txtValorTotal->DataSource(&DS_TotalItem);
    // These two queries are only holders of the SQL text here. AtualizaCreditoCliente copies one
    // of them into Q_Credito_Cliente, whose name differs by an underscore, and that is the query
    // the labels are bound to and the limit checks read.
    Q_CreditoCliente.SQL.Text(QString::fromUtf8(kSqlCreditoClienteRomaneio));
    Q_CreditoClienteRPL.SQL.Text(QString::fromUtf8(kSqlCreditoClienteRPLRomaneio));
    DS_Credito_Cliente.DataSet(&Q_Credito_Cliente);
    for (TDBText* t : ValoresCreditoCliente()) t->DataSource(&DS_Credito_Cliente);
    for (TDBText* t : ValoresCreditoRede()) t->DataSource(&DS_Credito_Cliente);
    // The formats are set after each opening because the statement can change between the live and
    // the replicated text, and the fields come with the result. The cast gives null for a column
    // that is absent or not numeric, and such a column is skipped.
    Q_Credito_Cliente.AfterOpen = [this](TDataSet*) {
        for (const char* campo : {"VALOR_LIMITE_PEDIDO", "VALOR_TOLERANCIA_CTG", "VALOR_LIMITE_PEDIDO_REDE", "VALOR_CREDITO_TOTAL",
                                  "VALOR_DEBITO_FINANCEIRO", "VALOR_DEBITO_PEDIDOS_PENDENTES", "VALOR_DEBITO_PED_EXIBICAO",
                                  "VALOR_DEBITO_TOTAL", "VALOR_DISPONIVEL", "VALOR_DISPONIVEL_EXIBICAO"})
            if (auto* f = dynamic_cast<TNumericField*>(Q_Credito_Cliente.FindField(QString::fromLatin1(campo))))
                f->DisplayFormat(QStringLiteral("#,###,###,##0.00"));
    };
    Q_Pedidos_Dia.SQL.Text(QString::fromUtf8(kSqlPedidosDiaRomaneio));

    Q_Certificado.Name(QStringLiteral("Q_Certificado"));
    Q_Certificado.SQL.Text(QString::fromUtf8(kSqlCertificadoRomaneio));
    Q_Certificado.CachedUpdates(true);
    UpdateSQLCertificado.InsertSQL.Text(QString::fromUtf8(kSqlInsereCertificadoRomaneio));
    UpdateSQLCertificado.ModifySQL.Text(QString::fromUtf8(kSqlModificaCertificadoRomaneio));
    UpdateSQLCertificado.DeleteSQL.Text(QString::fromUtf8(kSqlExcluiCertificadoRomaneio));
    Q_Certificado.UpdateObject(&UpdateSQLCertificado);
    Q_Certificado.AfterInsert = [this](TDataSet* d) { Q_CertificadoAfterInsert(d); };
    Q_Certificado.BeforePost = [this](TDataSet* d) { Q_CertificadoBeforePost(d); };
    Q_Certificado.AfterPost = [this](TDataSet* d) { Q_CertificadoAfterPost(d); };
    DS_Certificado.DataSet(&Q_Certificado);
    viewCertificado->DataController.DataSource(&DS_Certificado);
    // Leaving the grid and moving to another column both end in DBGrid2ColExit, so a typed
    // certificate number is written whichever way the user leaves it.
    grdCertificado->OnExit = [this](TObject* s) { DBGrid2ColExit(s); };
    // There is no previous column when the grid takes focus for the first time; nothing was being
    // keyed then, so the call is skipped.
    viewCertificado->OnFocusedItemChanged = [this](TcxCustomGridTableView*, TcxGridColumn* antes, TcxGridColumn*) {
        if (antes) DBGrid2ColExit(viewCertificado);
    };

    // Runs while the row is still in edit, so ticking or clearing the out-of-stock mark changes
    // the quantities within the same edit and a single post writes it all.
    viewItemPedidoCANCELADO->Properties.OnEditValueChanged = [this](TObject* s) { grdFamiliaGrupoDBTableView1Column9PropertiesEditValueChanged(s); };
    btnImportarPesos->OnClick = [this](TObject* s) { b_ImportaPesosClick(s); };
    cbImportarPesos->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    btnObterPeso->OnClick = [this](TObject* s) { btnObterPesoClick(s); };
    btn_Adiciona->OnClick = [this](TObject* s) { btn_AdicionaClick(s); };
    btn_excluir->OnClick = [this](TObject* s) { btn_excluirClick(s); };
    btnEncerrar->OnClick = [this](TObject* s) { btnEncerrarClick(s); };
    // Read once at set-up: a change of the registry setting is taken up only when this runs again.
    PastaArquivosPeso = PastaPadraoArquivosPeso();
    cPedidoFrete = std::make_unique<TPedidoFrete>();
    CriaFrete();
    CriaItensSemLeitor();
}

// The :: is needed: inside the class this one-argument method hides the global function of the
// same name, and the two-argument call would not find it.
double TF_Faturamento_Detalhe_Romaneio::Arredonda(double valor) { return ::Arredonda(2, valor); }

// Entry point for showing the items. The pre-fill comes first because the query opened after it
// must already read the weights and quantities it wrote; the buttons and columns come last because
// they depend on whether there are rows and on what the first one holds.
void TF_Faturamento_Detalhe_Romaneio::AbreItensPedido()
{
    // Freight mode only looks at the list, so nothing is pre-filled there, whatever the parameter
    // says. The import controls and the certificates below follow the same condition.
    if (!vModoFrete() && ParametroEditor("IMPORTA_PESOS_PEDIDO") == 1) PreencheItensPedido();
    Q_Item_Pedido.Close();
    Q_Item_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
    Q_Item_Pedido.Open();
    const bool itens = !Q_Item_Pedido.IsEmpty();
    btnImportarPesos->Visible(itens && !vModoFrete());
    cbImportarPesos->Visible(itens && !vModoFrete());
    // Called by hand so that the grid's editing and the import button agree with the check box
    // from the start; otherwise they would only match after the user's first click.
    CheckBox1Click(cbImportarPesos);
    ConfiguraColunasItens();
    // Where the parameter is off the certificate query stays closed, which is why the certificate
    // methods test Active before they touch it.
    if (ParametroEditor("UTILIZA_CONTROLE_CSN") == 1 && !vModoFrete())
        ReabreConsulta(Q_Certificado, QString::fromUtf8(kSqlCertificadoRomaneio), {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
}

// Reads the items again without the pre-fill and without setting the controls anew; the import
// uses it to show the new weights. Opening fires Q_Item_PedidoAfterOpen, so the total is refreshed
// as well.
void TF_Faturamento_Detalhe_Romaneio::ReabreItensPedido()
{
    Q_Item_Pedido.Close();
    Q_Item_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
    Q_Item_Pedido.Open();
}

// These options belong to the columns and not to the rows, so the first item decides them for the
// whole grid at each opening of the list.
void TF_Faturamento_Detalhe_Romaneio::ConfiguraColunasItens()
{
    // Moves the current row, so a caller that needs its place in the grid has to restore it. The
    // values read below are all of this first item.
    Q_Item_Pedido.First();
    // The gross weight can be typed only where the product asks for it. This is the same flag that
    // makes Q_Item_PedidoBeforePost leave the gross weight alone instead of calculating it.
    viewItemPedidoQUANTIDADE_PESO_BRUTO->Options.Editing = NumeroCampo(Q_Item_Pedido, QStringLiteral("INF_PESO_BRUTO_FECHA_ROMANEIO")) != 0;
    viewItemPedidoNUMERO_LOTE_PRODUTO->Visible(ParametroEditor("INF_NUMERO_LOTE_PRODUTO") == 1);
    // The batch number is keyed for foreign clients only; a company abroad alone does not open it.
    viewItemPedidoNUMERO_LOTE_PRODUTO->Options.Editing = vClienteEstrangeiro;
    // The button's caption is the state of the list: it offers to close while the list is open.
    // The comparison is exact, accelerator included, so changing the caption's text also means
    // changing this line and the test in Q_Item_PedidoAfterScroll.
    const bool aberto = btnEncerrar->Caption() == QLatin1String("&Fechar Romaneio");
    bool editavel = aberto;
    // For an indirect export sale the item must also have no row in ITEM_PEDIDO_EXPORTACAO: once
    // it is tied to an export, its quantities are closed here even on an open list.
    if (NumeroCampo(Q_Item_Pedido, QStringLiteral("VENDA_EXPORTACAO_INDIRETA")) == 1) {
        const Variant exportado = BuscaValor(QStringLiteral("NORVA_VEN.ITEM_PEDIDO_EXPORTACAO"), QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"),
                                             QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), QString(),
                                             Variant(NumeroCampo(Q_Item_Pedido, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))));
        editavel = exportado.IsNullOrEmpty() && aberto;
    }
    for (TcxGridDBColumn* c : {viewItemPedidoQUANTIDADE_EXPEDIDO, viewItemPedidoQUANTIDADE_PESO, viewItemPedidoCANCELADO})
        c->Options.Editing = editavel;
}

// ---- item events ---------------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterOpen(TDataSet*)
{
    // Quantities show two decimals and weights three. This is display only; the stored values keep
    // their precision. A missing or non-numeric column is skipped by the null cast.
    for (const auto& [campo, formato] : {std::pair{"QUANTIDADE_EXPEDIDO", ",0.00"}, std::pair{"QUANTIDADE_PESO", ",0.000"},
                                         std::pair{"QUANTIDADE_PESO_BRUTO", ",0.000"}})
        if (auto* f = dynamic_cast<TNumericField*>(Q_Item_Pedido.FindField(QString::fromLatin1(campo))))
            f->DisplayFormat(QString::fromLatin1(formato));
    AtualizaTotalItens();
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterInsert(TDataSet*)
{
    // Items come from the orders: a row inserted in the grid goes away at once.
    Q_Item_Pedido.Cancel();
    // Cancel has already removed the row; Abort then ends the insertion silently, so the code that
    // asked for it does not go on to fill a row that no longer exists.
    Abort();
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterScroll(TDataSet*)
{
    // Only chooses which set of labels is visible for the new row's client; it runs no query, so
    // scrolling stays cheap.
    ExibeLimitesCliente();
    const bool emFalta = NumeroCampo(Q_Item_Pedido, QStringLiteral("CANCELADO")) != 0;
    // Whether a row can be edited depends on its own out-of-stock mark, but the option sits on the
    // column, so it has to be set again at every change of row.
    const bool editavel = !emFalta && btnEncerrar->Caption() != QLatin1String("&Reabrir Romaneio");
    for (TcxGridDBColumn* c : {viewItemPedidoQUANTIDADE_EXPEDIDO, viewItemPedidoQUANTIDADE_PESO, viewItemPedidoCANCELADO})
        c->Options.Editing = editavel;
}

// Keeps the item's quantities in step with the out-of-stock mark. Nothing is written here: the
// values wait for the post, which then checks the limits and saves them.
void TF_Faturamento_Detalhe_Romaneio::grdFamiliaGrupoDBTableView1Column9PropertiesEditValueChanged(TObject*)
{
    TQuery& i = Q_Item_Pedido;
    // Fields can only be assigned in edit or insert. The test avoids a second Edit when the user's
    // change has already opened the row.
    if (i.State() == dsBrowse) i.Edit();
    if (NumeroCampo(i, QStringLiteral("CANCELADO")) != 0) {
        // Out of stock: nothing of the item is shipped or billed.
        for (const char* c : {"QUANTIDADE_FATURAR", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE"})
            i.FieldByName(QString::fromUtf8(c)).AsFloat(0);
        // The item counts as shipped although its quantities are 0, since it is settled: otherwise
        // the order could not be marked as shipped, as that update asks for no item with EXPEDIDO
        // 0.
        i.FieldByName(QStringLiteral("EXPEDIDO")).AsFloat(1);
        i.FieldByName(QStringLiteral("ROTULO")).AsString(QStringLiteral("CANCELADO"));
    } else {
        i.FieldByName(QStringLiteral("ROTULO")).AsString(QString());
        i.FieldByName(QStringLiteral("EXPEDIDO")).AsFloat(0);
        // The ordered quantity comes back from QUANTIDADE_ORIGINAL because marking the item set
        // QUANTIDADE itself to 0. The shipped quantity and the weight are not restored: they stay
        // at 0 until they are keyed or weighed.
        i.FieldByName(QStringLiteral("QUANTIDADE_FATURAR")).Value(i.FieldByName(QStringLiteral("QUANTIDADE_ORIGINAL")).Value());
        i.FieldByName(QStringLiteral("QUANTIDADE")).Value(i.FieldByName(QStringLiteral("QUANTIDADE_ORIGINAL")).Value());
    }
    // The mark changed without a change of row, so the scroll handler is called by hand to bring
    // the columns' editing up to date.
    Q_Item_PedidoAfterScroll(&i);
}

// Keying and importing exclude each other: with the box ticked the normal item grid is read-only
// and the import button works, and with it clear it is the other way round.
void TF_Faturamento_Detalhe_Romaneio::CheckBox1Click(TObject*)
{
    const bool importa = cbImportarPesos->Checked();
    viewItemPedido->OptionsData.Editing = !importa;
    btnImportarPesos->Enabled(importa);
}

// Runs before the row enters the cache and can still refuse it. The order of the steps matters:
// the gross weight, the total from the database, the line's value, the new order total in the row,
// and only then the limits, because the order limit is checked against the total stored in the row
// by step 4.
void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoBeforePost(TDataSet*)
{
    TQuery& i = Q_Item_Pedido;
    // 1. The gross weight follows the net weight unless it is keyed.
    if (!v_pedido_exportacao && NumeroCampo(i, QStringLiteral("INF_PESO_BRUTO_FECHA_ROMANEIO")) == 0) CalculaPesoBrutoItem();
    // 2. The order's total as the database holds it now.
    const double totalAntes = NumeroCampo(i, QStringLiteral("VALOR_TOTAL_PEDIDO_FECHAMENTO"));
    // Overwrites the row's total with the one in the database, which is why the previous value was
    // taken into totalAntes just before.
    AtualizaTotalPedido();
    const double totalBanco = NumeroCampo(i, QStringLiteral("VALOR_TOTAL_PEDIDO_FECHAMENTO"));
    // 3. The line's new value.
    const QString tipo = TextoCampo(i, QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    // This is the weight unit of the product when it has one, else its unit of measure, as the
    // item query resolves it.
    const QString unidade = TextoCampo(i, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    const double unitario = NumeroCampo(i, QStringLiteral("VALOR_UNITARIO"));
    // An item sold by unit and not priced in KG is valued by the shipped quantity, any other by
    // weight: 8 units at 12.50 give 100.00, and 25.5 KG at 10.00 give 255.00. Unlike the SQL line
    // rule there is no fallback to the ordered quantity, so an item with nothing keyed is worth 0
    // here.
    const double v = tipo == QLatin1String("U") && unidade != QLatin1String("KG")
                         ? unitario * NumeroCampo(i, QStringLiteral("QUANTIDADE_EXPEDIDO"))
                         : unitario * NumeroCampo(i, QStringLiteral("QUANTIDADE_PESO"));
    // The value of the line before this edit, as the dataset read it. Null counts as 0, so the
    // whole new value is then taken as added.
    const double anterior = i.FieldByName(QStringLiteral("VALOR_ITEM_PEDIDO_FECHAMENTO")).OldValue().IsNullOrEmpty()
                                ? 0
                                : i.FieldByName(QStringLiteral("VALOR_ITEM_PEDIDO_FECHAMENTO")).OldValue().ToDouble();
    if (v > 0) i.FieldByName(QStringLiteral("VALOR_ITEM_PEDIDO_FECHAMENTO")).AsFloat(Arredonda(v));
    // 4. The order's new total and what the edit adds to it.
    const double novoTotal = totalBanco + (v - anterior);
    // Replaces the old line within the total: with 1,000.00 in the database and a line going from
    // 200.00 to 260.00, the order becomes 1,060.00. UltrapassouLimitePedido reads this field, so
    // it must be set before the checks.
    i.FieldByName(QStringLiteral("VALOR_TOTAL_PEDIDO_FECHAMENTO")).AsFloat(novoTotal);
    // Measured against the total the row showed before, not against the database, so changes made
    // elsewhere count too: if the row showed 1,000.00, the database now holds 1,050.00 and the
    // line adds 60.00, the pending amount is 110.00. Rounding keeps a tiny floating-point
    // remainder from counting as a rise in the test that follows.
    const double pendente = Arredonda(novoTotal - totalAntes);
    // 5. An edit that lowers the order's total is not checked; an insert always is.
    if (i.State() != dsInsert && pendente <= 0) return;
    TQuery cliente(kDataBase);
    ReabreConsulta(cliente, QString::fromUtf8(kSqlClienteExisteRomaneio), {{"CODIGO_CLIENTE", Variant(NumeroCampo(i, QStringLiteral("CODIGO_CLIENTE")))}});
    // Exactly one of the two limit types applies to a client; without 'D' it is the limit per
    // order. The label is changed to match, so the figure on the screen is read correctly.
    const bool porDia = TextoCampo(cliente, QStringLiteral("TIPO_LIMITE_PEDIDO")) == QLatin1String("D");
    lblLimite->Caption(porDia ? QStringLiteral("Limite p/ Dia") : QStringLiteral("Limite p/ Pedido"));
    // The general credit is checked first and then the limit per order or per day. The first one
    // exceeded shows its warning and ends the post, so at most one message appears for an edit.
    if (UltrapassouLimiteCredito(pendente)) Advertencia(QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"));
    if (!porDia && UltrapassouLimitePedido(pendente))
        Advertencia(QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"));
    if (porDia && UltrapassouLimiteDia(pendente)) Advertencia(QStringLiteral("Valor do Pedido Ultrapassou o limite por Dia do Cliente !"));
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterPost(TDataSet*)
{
    // Has to come first: the total and the credit below are read from the database and would
    // otherwise miss the edit just posted.
    AplicaEmTransacao(Q_Item_Pedido);
    AtualizaTotalItens();
    // The saved item changed what the client owes in pending orders, so the replicated credit has
    // to be brought up to date again; clearing the flag lets AtualizaCreditoCliente call the
    // procedure once more.
    vExecutouAtualizacaoLimiteCredCliente = false;
    AtualizaCreditoCliente();
}

// ---- limits --------------------------------------------------------------------------------

bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteCredito(double pendente)
{
    // With live credit, the box is read anew before each check, so the check does not rest on
    // debts read earlier. A null setting counts as live.
    if (!Q_Credito_Cliente.Active() || vUtilizaLimiteCreditoRpl.IsNullOrEmpty() || vUtilizaLimiteCreditoRpl.ToDouble() == 0)
        AtualizaCreditoCliente();
    TQuery categoria(kDataBase);
    ReabreConsulta(categoria, QString::fromUtf8(kSqlCategoriaBloqueioRomaneio),
                      {{"SEQUENCIAL_CATEGORIA_PEDIDO", Variant(NumeroCampo(Q_Item_Pedido, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")))}});
    // The available amount already includes the category's tolerance: a limit of 10,000.00 with 10
    // percent tolerance, 7,000.00 of financial debt and 2,500.00 in pending orders leaves 10,000 +
    // 1,000 - 7,000 - 2,500 = 1,500.00. Do not add the tolerance again.
    return LimiteCreditoExcedido(NumeroCampo(categoria, QStringLiteral("BLOQUEIO_POR_LIMITE")),
                                 NumeroCampo(Q_Credito_Cliente, QStringLiteral("BLOQUEIO_LIMITE_CLIENTE")), pendente,
                                 NumeroCampo(Q_Credito_Cliente, QStringLiteral("VALOR_DISPONIVEL")));
}

namespace {
// The client's order limit from the credit box; a failed read counts as no limit.
double LimitePedidoCreditoRomaneio(TF_Faturamento_Detalhe_Romaneio& ed)
{
    // The read can fail in the database, and a failure here must not stop the user from posting
    // the item: 0 goes to the rules as the limit.
    try {
        if (!ed.Q_Credito_Cliente.Active()) ed.AtualizaCreditoCliente();
        return NumeroCampo(ed.Q_Credito_Cliente, QStringLiteral("VALOR_LIMITE_PEDIDO"));
    } catch (const Exception&) {
        return 0;
    }
}
} // namespace

// The pending amount is not used, because the total in the row already contains the edit:
// Q_Item_PedidoBeforePost stores it before it calls this.
bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimitePedido(double)
{
    return LimitePedidoExcedido(LimitePedidoCreditoRomaneio(*this), NumeroCampo(Q_Item_Pedido, QStringLiteral("VALOR_TOTAL_PEDIDO_FECHAMENTO")));
}

bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteDia(double pendente)
{
    const double limite = LimitePedidoCreditoRomaneio(*this);
    // The order being edited is left out of the day's sum, since its value comes in through the
    // other arguments and would count twice. The day is that of the order's issue, not today.
    ReabreConsulta(Q_Pedidos_Dia, QString::fromUtf8(kSqlPedidosDiaRomaneio),
                      {{"CODIGO_CLIENTE", Variant(NumeroCampo(Q_Item_Pedido, QStringLiteral("CODIGO_CLIENTE")))},
                       {"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(Q_Item_Pedido, QStringLiteral("SEQUENCIAL_PEDIDO")))},
                       {"DATA_EMISSAO", Q_Item_Pedido.FieldByName(QStringLiteral("DATA_EMISSAO")).Value()}});
    // VALOR_TOTAL comes from the item query and the post handler does not change it, so the amount
    // the edit adds has to be passed beside it.
    return LimiteDiaExcedido(limite, NumeroCampo(Q_Pedidos_Dia, QStringLiteral("VALOR_PEDIDOS_DIA")),
                             NumeroCampo(Q_Item_Pedido, QStringLiteral("VALOR_TOTAL")), pendente);
}

// Reads the credit of the current item's client into the box, from the live functions or from the
// replicated history. With the replicated one the database is first asked to refresh the client's
// history, once until an item is saved again.
void TF_Faturamento_Detalhe_Romaneio::AtualizaCreditoCliente()
{
    // Closed before anything else: the statement may be exchanged below, and a client that is not
    // found must not leave the previous client's figures on the screen.
    Q_Credito_Cliente.Close();
    const double cliente = NumeroCampo(Q_Item_Pedido, QStringLiteral("CODIGO_CLIENTE"));
    TQuery existe(kDataBase);
    ReabreConsulta(existe, QString::fromUtf8(kSqlClienteExisteRomaneio), {{"CODIGO_CLIENTE", Variant(cliente)}});
    if (existe.IsEmpty()) return;  // an unknown client leaves the box closed
    // Only the value 1 selects the replicated credit; null, 0 or any other number means the live
    // one.
    const bool replicado = !vUtilizaLimiteCreditoRpl.IsNullOrEmpty() && vUtilizaLimiteCreditoRpl.ToDouble() == 1;
    // Exchanged before the parameters are filled, as the two statements do not have the same ones.
    Q_Credito_Cliente.SQL.Text(replicado ? Q_CreditoClienteRPL.SQL.Text() : Q_CreditoCliente.SQL.Text());
    if (replicado && !vExecutouAtualizacaoLimiteCredCliente && cliente != 0) {
        TDatabase& banco = Q_Credito_Cliente.Database();
        TStoredProc proc(kDataBase);
        proc.StoredProcName(QStringLiteral("NORVA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE"));
        proc.Params.CreateParam(ftFloat, QStringLiteral("P_CODIGO_CLIENTE"), ptInput);
        proc.Params.CreateParam(ftFloat, QStringLiteral("P_EMPRESA_LOCAL"), ptInput);
        // Goes in as 0 and comes back as 1 when the procedure did update the history; this is how
        // a run without an error that updated nothing is told apart.
        proc.Params.CreateParam(ftFloat, QStringLiteral("P_ATUALIZOU"), ptInputOutput);
        // Three tries at most, ended by the first that reports an update. A run that ends without
        // an error but reports none is tried again at once; only a failure is followed by the
        // pause.
        for (int tentativa = 0; tentativa < 3; ++tentativa) {
            // A try of its own unless the caller has work open: that is never committed here.
            // The try is committed also when it failed: the failure is swallowed and what the
            // procedure did before it stays.
            TOwnTransaction tx(banco);
            bool atualizou = false;
            try {
                proc.ParamByName(QStringLiteral("P_CODIGO_CLIENTE")).AsFloat(cliente);
                proc.ParamByName(QStringLiteral("P_EMPRESA_LOCAL")).AsFloat(NumeroCampo(Q_Item_Pedido, QStringLiteral("CODIGO_EMPRESA")));
                proc.ParamByName(QStringLiteral("P_ATUALIZOU")).AsFloat(0);
                proc.ExecProc();
                const Variant r = proc.ParamByName(QStringLiteral("P_ATUALIZOU")).Value();
                atualizou = !r.IsNullOrEmpty() && r.ToDouble() == 1;
            } catch (const Exception&) {
                // Committed before the pause, so no transaction of this try stays open while it
                // waits.
                tx.Commit();
                // Blocks the calling thread for a second. If all three tries fail, the user waits
                // about three seconds on top of the procedure's own time.
                QThread::msleep(1000);
                continue;
            }
            tx.Commit();
            if (atualizou) break;
        }
        // Set even when no try succeeded: the box then shows the newest history row there is, with
        // its update note, and the next refreshes do not repeat the wait until a post clears the
        // flag.
        vExecutouAtualizacaoLimiteCredCliente = true;
    }
    Q_Credito_Cliente.ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(cliente);
    // Only the replicated statement has this parameter, which takes the viewed order's value out
    // of the displayed debt. Asking for it by name without the test would fail on the live one.
    if (Q_Credito_Cliente.Params.FindParam(QStringLiteral("SEQUENCIAL_PEDIDO")))
        Q_Credito_Cliente.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(Q_Item_Pedido, QStringLiteral("SEQUENCIAL_PEDIDO")));
    Q_Credito_Cliente.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .AsFloat(NumeroCampo(Q_Item_Pedido, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")));
    Q_Credito_Cliente.Open();
    // Needed here as well as on scrolling, so the labels fit the client whose credit has just been
    // read.
    ExibeLimitesCliente();
}

// The client's and the network's labels are bound to the same credit row; this only shows one set
// or the other and changes no figure. The limit checks do not depend on what is visible.
void TF_Faturamento_Detalhe_Romaneio::ExibeLimitesCliente()
{
    // The network's limit stands for a branch of a network that does not ignore it.
    const bool rede = !TextoCampo(Q_Item_Pedido, QStringLiteral("CGC_MATRIZ")).trimmed().isEmpty() &&
                      NumeroCampo(Q_Item_Pedido, QStringLiteral("IGNORAR_LIMITE_CREDITO_MATRIZ")) != 1;
    for (TDBText* t : ValoresCreditoRede()) t->Visible(rede);
    // The client's debt stays shown beside the network's values.
    for (TDBText* t : ValoresCreditoCliente()) t->Visible(!rede || t == txtDebito);
}

std::vector<TDBText*> TF_Faturamento_Detalhe_Romaneio::ValoresCreditoCliente() const
{
    // Both lists are used twice: for the data source at set-up and for the visibility at each
    // change of row. A new label added to its list gets both.
    return {txtCreditoTotal, txtTolerancia, txtDebito, txtPendentes, txtDisponivel, txtLimitePedido};
}

std::vector<TDBText*> TF_Faturamento_Detalhe_Romaneio::ValoresCreditoRede() const
{
    return {txtRedeCreditoTotal, txtRedeTolerancia, txtRedeDebito, txtRedePendentes, txtRedeDisponivel, txtRedeLimitePedido};
}

// The total is summed by the database and not from the grid, so a row still in edit is not in it.
// That is why it is refreshed after the items are opened and after each post has been applied.
void TF_Faturamento_Detalhe_Romaneio::AtualizaTotalItens()
{
    ReabreConsulta(Q_TotalItem, QString::fromUtf8(kSqlTotalItemRomaneio), {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
}

// Writes into the current row only; other items of the same order keep the total they had. The row
// must be in edit or insert, as it is during the post handler, because this method does not open
// it.
void TF_Faturamento_Detalhe_Romaneio::AtualizaTotalPedido()
{
    TQuery q(kDataBase);
    ReabreConsulta(q, QString::fromUtf8(kSqlTotalPedidoRomaneio), {{"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(Q_Item_Pedido, QStringLiteral("SEQUENCIAL_PEDIDO")))}});
    Q_Item_Pedido.FieldByName(QStringLiteral("VALOR_TOTAL_PEDIDO_FECHAMENTO")).AsFloat(NumeroCampo(q, QStringLiteral("VALOR_TOTAL_PEDIDO_FECHAMENTO")));
}

// Calculates from the net weight and the shipped quantity in the row as they stand, saved or not,
// so both must be set before the call.
void TF_Faturamento_Detalhe_Romaneio::CalculaPesoBrutoItem()
{
    TQuery q(kDataBase);
    ReabreConsulta(q, QString::fromUtf8(kSqlPesoBrutoProdutoRomaneio),
                      {{"SEQUENCIAL_PRODUTO", Variant(NumeroCampo(Q_Item_Pedido, QStringLiteral("SEQUENCIAL_PRODUTO")))},
                       {"PESO", Variant(NumeroCampo(Q_Item_Pedido, QStringLiteral("QUANTIDADE_PESO")))},
                       {"QUANTIDADE", Variant(NumeroCampo(Q_Item_Pedido, QStringLiteral("QUANTIDADE_EXPEDIDO")))}});
    // Lets the method serve a row that is only being browsed; during a post the row is already in
    // edit and this does nothing.
    if (Q_Item_Pedido.State() == dsBrowse) Q_Item_Pedido.Edit();
    // The value is copied as it comes, so a null from the function stays null instead of becoming
    // a weight of 0.
    Q_Item_Pedido.FieldByName(QStringLiteral("QUANTIDADE_PESO_BRUTO")).Value(q.FieldByName(QStringLiteral("PESO_BRUTO")).Value());
}

// ---- weights ---------------------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::btnObterPesoClick(TObject*)
{
    // With the query closed or the list empty there is no row to receive a weight, and the click
    // does nothing.
    if (Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty()) ObterPesoPesagem();
}

// Puts the net weight of the list's truck weighing into the current item and calculates the gross
// weight from it. The row stays in edit: the limits are checked and the values saved when it is
// posted.
void TF_Faturamento_Detalhe_Romaneio::ObterPesoPesagem()
{
    const double pesagem = NumeroRomaneio("ID_PESAGEM");
    // A missing weighing and an id of 0 or less are treated alike, before any query is run.
    if (pesagem <= 0) {
        MessageDlg(QStringLiteral("Atenção: É necessário informar uma pesagem para poder obter o peso correspondente. Por favor verifique!"),
                   mtError, mbOK);
        // Focus is moved only if the control can take it; forcing it on a hidden or disabled one
        // would raise an error over the message just shown.
        if (DBEdit13->CanFocus()) ActiveControl(DBEdit13);
        Abort();
    }
    TQuery q(kDataBase);
    ReabreConsulta(q, QString::fromUtf8(kSqlPesoPesagemRomaneio), {{"ID_PESAGEM", Variant(pesagem)}});
    // An unknown weighing and one without a net weight are refused together, before the row is
    // opened, so the weight already in the item is not replaced by null.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("PESO_LIQUIDO")).IsNull())
        Recusa(QStringLiteral("Atenção: A Pesagem informada não foi localizada. Por favor verifique!"), mtError);
    if (Q_Item_Pedido.State() == dsBrowse) Q_Item_Pedido.Edit();
    Q_Item_Pedido.FieldByName(QStringLiteral("QUANTIDADE_PESO")).Value(q.FieldByName(QStringLiteral("PESO_LIQUIDO")).Value());
    CalculaPesoBrutoItem();
}

// Fills the untouched items as if everything ordered had been shipped. It goes through all the
// items of the list and leaves it to the conditions of the update to skip those that already have
// values or ship in another mode.
void TF_Faturamento_Detalhe_Romaneio::PreencheItensPedido()
{
    TQuery itens(kDataBase);
    ReabreConsulta(itens, QString::fromUtf8(kSqlItensPreenchimentoRomaneio), {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
    // Two queries, one for each statement, so that neither has its text exchanged at every turn of
    // the loop.
    TQuery grava(kDataBase);
    TQuery pedido(kDataBase);
    // One transaction for the whole list: either every item is pre-filled or, after an error, none
    // is.
    TOwnTransaction tx(grava.Database());
    try {
        for (itens.First(); !itens.Eof(); itens.Next()) {
            const bool porUnidade = TextoCampo(itens, QStringLiteral("TIPO_UNIDADE_MEDIDA")) == QLatin1String("U");
            const double quantidade = NumeroCampo(itens, QStringLiteral("QUANTIDADE"));
            // An item sold by unit ships the ordered quantity; any other ships as 1, as its
            // ordered quantity is the weight. Null is passed for an item that already has a
            // shipped quantity, and it is not written, since the update skips such an item.
            const Variant expedido = porUnidade ? Variant(quantidade)
                                                : (NumeroCampo(itens, QStringLiteral("QUANTIDADE_EXPEDIDO")) == 0 ? Variant(1.0) : Variant(Null));
            // For 10 units with a net weight of 2.5 the weight is 25 and the shipped quantity 10;
            // for an item not sold by unit with 120 ordered the weight is 120 and the shipped
            // quantity 1.
            const double peso = porUnidade ? NumeroCampo(itens, QStringLiteral("PESO_LIQUIDO")) * quantidade : quantidade;
            ExecutaItensRomaneio(grava, kSqlPreencheItemRomaneio,
                                 {{"PESO", Variant(peso)},
                                  {"SEQUENCIAL_PRODUTO", itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value()},
                                  {"QUANTIDADE_EXPEDIDO", expedido},
                                  {"SEQUENCIAL_ITEM_PEDIDO", itens.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Value()}});
            // Run after each item because the rows come sorted by product and not by order, so the
            // last item of an order cannot be told in advance. Repeating it is harmless.
            ExecutaItensRomaneio(pedido, kSqlPedidoExpedidoRomaneio, {{"SEQUENCIAL_PEDIDO", itens.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()}});
        }
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        // Passed on to the caller after the rollback, so AbreItensPedido stops before it opens the
        // items.
        throw;
    }
}

// Imports the scale's files of every open order of the list. It first finds all the files, then
// writes one batch row for each line, one transaction for each file, and finally reads the items
// again. vLotesImportados ends with the number of rows inserted, also when the import stops
// halfway.
void TF_Faturamento_Detalhe_Romaneio::b_ImportaPesosClick(TObject*)
{
    vLotesImportados = 0;
    // 1. Every order's file must be there before anything is imported.
    TQuery pedidos(kDataBase);
    ReabreConsulta(pedidos, QString::fromUtf8(kSqlPedidosImportacaoRomaneio), {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
    lblStatusImportacao->Caption(QStringLiteral("Buscando arquivos..."));
    // Keeps each order with its path, in the order of the query, so the second pass does not build
    // the names again.
    std::vector<std::pair<double, QString>> arquivos;
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
        const double pedido = NumeroCampo(pedidos, QStringLiteral("SEQUENCIAL_PEDIDO"));
        const QString nome = NomeArquivoPesoBalanca(pedido);
        const QString caminho = QDir(PastaArquivosPeso).filePath(nome);
        // One missing file stops everything while nothing has been written yet, so a list is not
        // left with some orders imported because a file had not arrived.
        if (!QFile::exists(caminho)) {
            lblStatusImportacao->Caption(QStringLiteral("Erro na Busca de Arquivos..."));
            // The last four characters, a dot and a three-letter extension, are cut from the name,
            // and the message shows it with .EXP instead.
            MessageDlg(QStringLiteral("Arquivo: (") + nome.left(nome.size() - 4) + QStringLiteral(".EXP) para importação não Encontrado!!!"),
                       mtError, mbOK);
            Abort();
        }
        arquivos.emplace_back(pedido, caminho);
    }
    // 2, 3. File by file, line by line: each batch row is written as it is read, and each
    // order brought up to its batches once its file is done. A line that does not convert
    // stops the import there: what was written before it stays (committed at the stop as
    // at the end of each file, which keeps a large file to one commit).
    lblStatusImportacao->Caption(QStringLiteral("Importando dados do arquivo..."));
    TQuery item(kDataBase);
    item.SQL.Text(QString::fromUtf8(kSqlItemLoteRomaneio));
    TQuery insere(kDataBase);
    insere.SQL.Text(QString::fromUtf8(kSqlInsereLoteRomaneio));
    // Prepared once because it runs for every line of every file; only the parameters change.
    insere.Prepare();
    TQuery atualiza(kDataBase);
    atualiza.SQL.Text(QString::fromUtf8(kSqlAtualizaPedidoLoteRomaneio));
    TDatabase& banco = insere.Database();
    // The grid shows what the database holds afterwards, also after a stop: a later post
    // of an item must not write back weights read before the import.
    const auto reabreItens = [this] { ReabreItensPedido(); };
    // Counts over all the files. It is local and copied to vLotesImportados at each way out of the
    // import.
    int gravados = 0;
    try {
        for (const auto& [pedido, caminho] : arquivos) {
            QFile f(caminho);
            // Raised as a conversion error so that it reaches the same handler as a bad line: the
            // files already imported stay, the grid is read again and the message is shown.
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
                throw EConvertError(QStringLiteral("Arquivo: (") + caminho + QStringLiteral(") não pôde ser lido!"));
            QTextStream in(&f);
            // product code of the line's order -> (item, product)
            std::map<std::pair<double, QString>, std::pair<Variant, Variant>> itens;
            // Counts every line of the file, blank ones included, so the number handed to the line
            // reader is the one a text editor shows.
            int numero = 0;
            TOwnTransaction tx(banco);
            try {
                while (!in.atEnd()) {
                    const QString linha = in.readLine();
                    ++numero;
                    if (linha.trimmed().isEmpty()) continue;
                    LinhaPesoBalanca l;
                    try {
                        l = LeLinhaPesoBalanca(linha, numero);
                    } catch (const EConvertError& e) {
                        // The line reader receives only the text and the line number, so the
                        // file's name is put in front here; with several files the message would
                        // otherwise not tell which one to open.
                        throw EConvertError(QFileInfo(caminho).fileName() + QStringLiteral(": ") + e.Message());
                    }
                    // The line's own order finds the item with the line's product.
                    const auto chave = std::make_pair(l.Pedido, l.Produto);
                    // A file usually repeats the same product over many boxes, so each pair of
                    // order and product is looked up once for the file and then taken from the
                    // map.
                    auto it = itens.find(chave);
                    if (it == itens.end()) {
                        ReabreConsulta(item, QString::fromUtf8(kSqlItemLoteRomaneio),
                                       {{"SEQUENCIAL_PEDIDO", Variant(l.Pedido)}, {"CODIGO_PRODUTO", Variant(l.Produto)}});
                        // A batch is never written without its item.
                        if (item.IsEmpty())
                            throw EConvertError(QStringLiteral("O pedido %1 não tem item do produto %2 do arquivo de pesos.")
                                                    .arg(QString::number(l.Pedido, 'f', 0), l.Produto));
                        it = itens.emplace(chave, std::make_pair(item.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Value(),
                                                                 item.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value()))
                                 .first;
                    }
                    insere.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Value(it->second.first);
                    insere.ParamByName(QStringLiteral("ID_LOTE")).AsString(l.IdLote);
                    insere.ParamByName(QStringLiteral("PESO")).AsFloat(l.Peso);
                    insere.ParamByName(QStringLiteral("NUMERO_CAIXA")).AsString(l.Caixa);
                    insere.ParamByName(QStringLiteral("DATA_PRODUCAO")).AsDateTime(l.Producao);
                    // The product's id as found in the database with the item; the file only has
                    // the product code, which may differ in its leading zeros.
                    insere.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value(it->second.second);
                    insere.ParamByName(QStringLiteral("QUANTIDADE")).AsFloat(l.Quantidade);
                    // The movement date is the moment of the import, taken for each row; the
                    // production date is the one in the file.
                    insere.ParamByName(QStringLiteral("DATA_MOVIMENTACAO")).AsDateTime(Now());
                    insere.ParamByName(QStringLiteral("PESO_EMBALAGEM")).AsFloat(l.PesoEmbalagem);
                    insere.ExecSQL();
                    // Counted only after the insert went through, so the line that stops the
                    // import is not in the number.
                    ++gravados;
                }
                // 4. The order's items shipped and brought up to their batches.
                lblStatusImportacao->Caption(QStringLiteral("Atualizando dados nos pedidos..."));
                // Runs inside the same transaction as the file's batch rows, after the last of
                // them, because the item totals are worked out from the batches.
                atualiza.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(pedido);
                atualiza.ExecSQL();
            } catch (...) {
                // The rows written before the stop stay; a failing commit leaves the stop's
                // own error as the one reported.
                try {
                    tx.Commit();
                } catch (...) {
                }
                // The original error goes on to the outer handlers, which set the counter and the
                // status label.
                throw;
            }
            tx.Commit();
        }
    } catch (const EConvertError& e) {
        vLotesImportados = gravados;
        lblStatusImportacao->Caption(QString());
        // Done before the message: Recusa is the last step of this handler, and the user should
        // already see the imported rows behind it.
        reabreItens();
        Recusa(e.Message(), mtError);
    } catch (...) {
        vLotesImportados = gravados;
        lblStatusImportacao->Caption(QString());
        throw;
    }
    // 5.
    vLotesImportados = gravados;
    lblStatusImportacao->Caption(QString());
    reabreItens();
}

// ---- certificates -----------------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::btn_AdicionaClick(TObject*)
{
    // The query may still be closed, as AbreItensPedido opens it only where certificates are in
    // use; appending needs it open.
    if (!Q_Certificado.Active())
        ReabreConsulta(Q_Certificado, QString::fromUtf8(kSqlCertificadoRomaneio), {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
    // Fires Q_CertificadoAfterInsert, which fills the id and the load list, so the user only has
    // the number to key.
    Q_Certificado.Append();
    viewCertificado->Controller.FocusedColumn(viewCertificado->Columns(0));
}

void TF_Faturamento_Detalhe_Romaneio::DBGrid2ColExit(TObject*)
{
    // Leaving the number writes it; a changed row is followed by a new one to key the next.
    if (!Q_Certificado.Active() || (Q_Certificado.State() != dsEdit && Q_Certificado.State() != dsInsert)) return;
    // Remembered now because the post below changes the state, and the decision to append depends
    // on how the row began.
    const bool inserindo = Q_Certificado.State() == dsInsert;
    // A blank number is not posted: Q_CertificadoBeforePost would cancel the row and abort, and
    // the rest of this method would not run.
    if (!TextoCampo(Q_Certificado, QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).trimmed().isEmpty()) Q_Certificado.Post();
    // Only an edit of an existing row opens a new one. A row that was itself being inserted does
    // not, or leaving the grid would keep adding rows.
    if (!inserindo) Q_Certificado.Append();
    // Moving the focus can call this method again through the grid's event. It stops by itself: by
    // then the row is either posted, and the first test returns, or a blank insertion, which is
    // neither posted nor followed by another.
    viewCertificado->Controller.FocusedColumn(viewCertificado->Columns(0));
}

void TF_Faturamento_Detalhe_Romaneio::btn_excluirClick(TObject*)
{
    // A closed query is tested first, so IsEmpty is not asked of a dataset that was not opened.
    if (!Q_Certificado.Active() || Q_Certificado.IsEmpty()) {
        MessageBox(QStringLiteral("Não existe nenhum registro para ser excluído!"), QString::fromUtf8(kAdvertenciaItensRomaneio), MB_ICONWARNING);
        return;
    }
    Q_Certificado.Delete();
    // The deletion is only in the cache until this call. Deleting fires no post event, so unlike
    // an edit it has to be applied here explicitly.
    AplicaEmTransacao(Q_Certificado);
}

void TF_Faturamento_Detalhe_Romaneio::Q_CertificadoAfterInsert(TDataSet*)
{
    // The id is drawn when the row is created, not when it is saved, so a row that is dropped for
    // lack of a number leaves a gap in the sequence.
    Q_Certificado.FieldByName(QStringLiteral("ID_ROMANEIO_CERTIFICADO")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_ROMANEIO_CERTIFICADO")));
    Q_Certificado.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
}

void TF_Faturamento_Detalhe_Romaneio::Q_CertificadoBeforePost(TDataSet*)
{
    // A row without a number is dropped instead of written.
    if (TextoCampo(Q_Certificado, QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).trimmed().isEmpty()) {
        // Cancel takes the dataset out of edit or insert, then Abort stops the post that was under
        // way. For a new row this removes it; for an existing one whose number was blanked it
        // brings back the stored number.
        Q_Certificado.Cancel();
        Abort();
    }
}

// Each certificate reaches the database as soon as it is posted, so the cache holds a row only for
// the moment between the post and this call.
void TF_Faturamento_Detalhe_Romaneio::Q_CertificadoAfterPost(TDataSet*) { AplicaEmTransacao(Q_Certificado); }

// Gives the text of every statement constant in this file without running any of them. The list is
// kept by hand: a new constant has to be added here to be included.
QStringList TF_Faturamento_Detalhe_Romaneio::ComandosItens()
{
    QStringList l;
    for (const char* s : {kSqlItemPedidoRomaneio, kSqlModificaItemPedidoRomaneio, kSqlTotalItemRomaneio, kSqlTotalPedidoRomaneio,
                          kSqlCreditoClienteRomaneio, kSqlCreditoClienteRPLRomaneio, kSqlPedidosDiaRomaneio, kSqlCategoriaBloqueioRomaneio,
                          kSqlClienteExisteRomaneio, kSqlPesoBrutoProdutoRomaneio, kSqlPesoPesagemRomaneio, kSqlItensPreenchimentoRomaneio,
                          kSqlPreencheItemRomaneio, kSqlPedidoExpedidoRomaneio, kSqlPedidosImportacaoRomaneio, kSqlItemLoteRomaneio,
                          kSqlInsereLoteRomaneio, kSqlAtualizaPedidoLoteRomaneio, kSqlCertificadoRomaneio, kSqlInsereCertificadoRomaneio,
                          kSqlModificaCertificadoRomaneio, kSqlExcluiCertificadoRomaneio})
        l << QString::fromUtf8(s);
    return l;
}

