// The freight of a load list in freight mode: priced by hand (a rate the database
// spreads over the orders by gross weight) or from the carrier's freight-sale table,
// calculated, closed and reopened; ICMS retained on interstate orders.
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shipping/ContextoRomaneio.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Regras.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_p.h"

namespace {
// The gross weight of an item: the one keyed or derived, else what is billed plus, per
// unit billed, the packing (individual packaging x packages, the packaging's weight) and
// the production tare; bone-in meat ('CCO') goes without tare.
#define NF_PESO_BRUTO_ITEM_FRETE                                                                                          \
    "NVL(IP.QUANTIDADE_PESO_BRUTO, NVL(IP.QUANTIDADE_FATURAR, 0)\n"                                                      \
    "    + NVL((SELECT CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0\n"                                                 \
    "                       ELSE (NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0)\n"                   \
    "                             + NVL((SELECT MAX(E.PESO) FROM NORVA_VEN.EMBALAGEM E\n"                                \
    "                                     WHERE E.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO), 0)\n"                     \
    "                             + NVL(PR.TARA_PRODUCAO, 0)) * NVL(IP.QUANTIDADE_FATURAR, 0) END\n"                     \
    "             FROM NORVA_VEN.PRODUTO PR WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO), 0))"

// One row per order of the list: identification, rate, extra cost, weights, the five
// retention columns, whether it leaves the company's state, and its freight share.
const char* const kSqlPedidoFreteRomaneio =
    "SELECT X.*,\n"
    "       CASE WHEN X.PESO_BRUTO = 0 THEN 0\n"
    "            WHEN X.PESO_BRUTO_TOTAL > X.CAPACIDADE_CARGA THEN ROUND(X.VALOR_FRETE_TABELA * X.PESO_BRUTO + X.DESPESA_ADICIONAL, 2)\n"
    "            ELSE ROUND(X.TOTAL_FRETE_ROMANEIO / X.PESO_BRUTO_TOTAL * X.PESO_BRUTO + X.DESPESA_ADICIONAL, 2) END FRETE_PEDIDO,\n"
    "       SUM(NVL(X.VALOR_FRETE_PAGAR, 0)) OVER () TOTAL_FRETE_PAGAR,\n"
    "       SUM(X.DESPESA_ADICIONAL) OVER () DESPESA_ADICIONAL_TOTAL,\n"
    "       SUM(X.PEDIDO_INTERESTADUAL) OVER () POSSUI_PEDIDO_INTERESTADUAL,\n"
    "       MAX(X.COBRAR_FRETE_PEDIDO) OVER () COBRAR_FRETE_VENDA\n"
    "  FROM (SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL NOME_CLIENTE, C.CIDADE || ' - ' || C.UF CIDADE, R.FRETE,\n"
    "               P.VALOR_FRETE, P.VALOR_FRETE_PAGAR, NVL(P.RATEIO_FRETE, 1) RATEIO_FRETE, NVL(P.COBRAR_FRETE_VENDA, 0) COBRAR_FRETE_PEDIDO,\n"
    "               NVL(P.HABILITA_FRETE_CLIENTE, 0) HABILITA_FRETE_CLIENTE, NVL(P.DESPESA_ADICIONAL, 0) DESPESA_ADICIONAL,\n"
    "               NVL(V.CAPACIDADE_CARGA, 0) CAPACIDADE_CARGA, NVL(R.VALOR_FRETE_TABELA, 0) VALOR_FRETE_TABELA,\n"
    "               NVL((SELECT SUM(" NF_PESO_BRUTO_ITEM_FRETE ") FROM NORVA_VEN.ITEM_PEDIDO IP\n"
    "                     WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) PESO_BRUTO,\n"
    "               NVL((SELECT SUM(" NF_PESO_BRUTO_ITEM_FRETE ") FROM NORVA_VEN.ITEM_PEDIDO IP\n"
    "                      JOIN NORVA_VEN.PEDIDO P2 ON P2.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
    "                     WHERE P2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO), 0) PESO_BRUTO_TOTAL,\n"
    "               CP.DESCRICAO DESCRICAO_CATEGORIA, NVL(R.VALOR_FRETE_TABELA, 0) * NVL(V.CAPACIDADE_CARGA, 0) TOTAL_FRETE_ROMANEIO,\n"
    "               P.FRETE_VALOR_SERVICO_RETENCAO, P.FRETE_BASE_ICMS_RETENCAO, P.FRETE_ALIQUOTA_ICMS_RETENCAO,\n"
    "               P.FRETE_VALOR_ICMS_RETENCAO, P.FRETE_CFOP_RETENCAO,\n"
    "               CASE WHEN NVL(C.UF, ' ') <> NVL(EMP.UF, ' ') THEN 1 ELSE 0 END PEDIDO_INTERESTADUAL\n"
    "          FROM NORVA_VEN.PEDIDO P\n"
    "          JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    "          LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "          LEFT JOIN NORVA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "          LEFT JOIN NORVA_FRO.EQUIPAMENTO V ON V.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
    "          LEFT JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "         WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) X\n"
    " ORDER BY X.NUMERO_PEDIDO";
// Writes back what the hand-priced grid may change. The row is found by the key as it was read
// (OLD_), and the figures the select derives, such as FRETE_PEDIDO, the weights and the totals,
// are not stored; nor is VALOR_FRETE_PAGAR, which this statement leaves alone.
const char* const kSqlModificaPedidoFreteRomaneio =
    "UPDATE NORVA_VEN.PEDIDO\n"
    "   SET SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO, DESPESA_ADICIONAL = :DESPESA_ADICIONAL,\n"
    "       FRETE_VALOR_SERVICO_RETENCAO = :FRETE_VALOR_SERVICO_RETENCAO, FRETE_BASE_ICMS_RETENCAO = :FRETE_BASE_ICMS_RETENCAO,\n"
    "       FRETE_ALIQUOTA_ICMS_RETENCAO = :FRETE_ALIQUOTA_ICMS_RETENCAO, FRETE_VALOR_ICMS_RETENCAO = :FRETE_VALOR_ICMS_RETENCAO,\n"
    "       FRETE_CFOP_RETENCAO = :FRETE_CFOP_RETENCAO, VALOR_FRETE = :VALOR_FRETE, RATEIO_FRETE = :RATEIO_FRETE\n"
    " WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO";
// Orders of an automatically priced list. The outer totals are window sums without a partition, so
// each row carries the figures of the whole list and a reader may take them from whichever row the
// grid stands on. QUANTIDADE_PEDIDO feeds the delivery charge in AtualizaValoresTela, and
// VALOR_FRETE_PAGAR_TOTAL becomes the list's freight when the query opens.
const char* const kSqlFretePedidoAutomaticoRomaneio =
    "SELECT X.*, SUM(NVL(X.VALOR_FRETE, 0)) OVER () VALOR_FRETE_TOTAL, SUM(NVL(X.VALOR_FRETE_PAGAR, 0)) OVER () VALOR_FRETE_PAGAR_TOTAL,\n"
    "       COUNT(1) OVER () QUANTIDADE_PEDIDO, SUM(X.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL, MAX(X.COBRAR_FRETE_PEDIDO) OVER () COBRAR_FRETE_VENDA,\n"
    "       SUM(X.FORA_ESTADO) OVER () POSSUI_FORA_ESTADO\n"
    "  FROM (SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL NOME_CLIENTE, C.CIDADE || ' - ' || C.UF CIDADE,\n"
    "               P.VALOR_FRETE_PAGAR, P.VALOR_FRETE, CP.DESCRICAO DESCRICAO_CATEGORIA, NVL(P.RATEIO_FRETE, 1) RATEIO_FRETE,\n"
    "               NVL(P.DESPESA_ADICIONAL, 0) DESPESA_ADICIONAL, NVL(P.COBRAR_FRETE_VENDA, 0) COBRAR_FRETE_PEDIDO,\n"
    "               NVL(P.HABILITA_FRETE_CLIENTE, 0) HABILITA_FRETE_CLIENTE,\n"
    "               NVL((SELECT SUM(" NF_PESO_BRUTO_ITEM_FRETE ") FROM NORVA_VEN.ITEM_PEDIDO IP\n"
    "                     WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) PESO_BRUTO,\n"
    "               P.FRETE_BASE_ICMS_RETENCAO, P.FRETE_ALIQUOTA_ICMS_RETENCAO, P.FRETE_VALOR_ICMS_RETENCAO, P.FRETE_CFOP_RETENCAO,\n"
    "               CASE WHEN NVL(C.UF, ' ') <> NVL(EMP.UF, ' ') THEN 1 ELSE 0 END FORA_ESTADO\n"
    "          FROM NORVA_VEN.PEDIDO P\n"
    "          JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    "          LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "          LEFT JOIN NORVA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "          LEFT JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "         WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) X\n"
    " ORDER BY X.NUMERO_PEDIDO";
// Only the client's freight and the apportioning are saved from the automatic grid; the other
// columns are shown for reading.
const char* const kSqlModificaFretePedidoAutomaticoRomaneio =
    "UPDATE NORVA_VEN.PEDIDO SET VALOR_FRETE = :VALOR_FRETE, RATEIO_FRETE = :RATEIO_FRETE WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO";
// Says whether the list's table works by km band (type 1) and, if so, which freight the band
// gives. The distance is the routed one unless it is null or zero, when the sector's distance
// stands in: routed 0 and sector 120 give 120, routed 135 gives 135. The outer join keeps the row
// for a list without a sector, whose distance is then null if none was routed.
const char* const kSqlTipoTabelaFreteRomaneio =
    "SELECT NORVA_VEN.PKG_FRETE_DESTINO_FAIXA_KM.TIPO_CALCULO_TABELA_FRETE(R.SEQUENCIAL_ROMANEIO) TIPO_CALCULO_TABELA_FRETE,\n"
    "       NORVA_VEN.PKG_FRETE_DESTINO_FAIXA_KM.VALOR_FRETE_ROMANEIO(R.SEQUENCIAL_ROMANEIO) VALOR_FRETE_ROMANEIO_FAIXA_KM,\n"
    "       CASE WHEN NVL(R.KM_TOTAL_VIAGEM_ROTEIRIZACAO, 0) <> 0 THEN R.KM_TOTAL_VIAGEM_ROTEIRIZACAO ELSE S.DISTANCIA_KM END\n"
    "         TOTAL_KM_VIAGEM_ROTEIRIZACAO\n"
    "  FROM NORVA_VEN.ROMANEIO R\n"
    "  LEFT JOIN NORVA_VEN.SETOR_ENTREGA S ON S.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";
// The same distance rule as in the table-type query, and the two have to agree. This result is
// bound as the distance of the price-table query, so it decides the km band and the bonuses.
const char* const kSqlDistanciaKmRomaneio =
    "SELECT CASE WHEN NVL(R.KM_TOTAL_VIAGEM_ROTEIRIZACAO, 0) <> 0 THEN R.KM_TOTAL_VIAGEM_ROTEIRIZACAO ELSE S.DISTANCIA_KM END DISTANCIA_KM\n"
    "  FROM NORVA_VEN.ROMANEIO R\n"
    "  LEFT JOIN NORVA_VEN.SETOR_ENTREGA S ON S.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";
// Reads the freight as stored in the database, not as it stands in the row being edited, so it has
// to be reopened after a save or a calculation.
const char* const kSqlValorFreteRomaneio = "SELECT R.VALOR_FRETE FROM NORVA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";
const char* const kSqlPesoBrutoRomaneio =
    "SELECT NVL(SUM(" NF_PESO_BRUTO_ITEM_FRETE "), 0) PESO_BRUTO, NVL(SUM(IP.QUANTIDADE_PESO), 0) PESO_LIQUIDO\n"
    "  FROM NORVA_VEN.PEDIDO P\n"
    "  JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";
// The carrier's freight-sale calculation for the list's sector (or one for any sector).
#define NF_ITEM_TABELA_FRETE                                                                                   \
    "  FROM NORVA_VEN.TRANSPORTADORA_FRETE_VENDA T\n"                                                          \
    "  JOIN NORVA_VEN.CALCULO_FRETE CF ON CF.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE\n"                          \
    "  JOIN NORVA_VEN.PRECO_FRETE_DESTINO_ITEM I ON I.ID_CALCULO_FRETE = CF.ID_CALCULO_FRETE\n"                \
    " WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"                                                              \
    "   AND T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"                                        \
    "   AND (I.ID_SETOR_ENTREGA = :ID_SETOR_ENTREGA OR I.ID_SETOR_ENTREGA IS NULL)\n"                          \
    " ORDER BY CASE WHEN I.ID_SETOR_ENTREGA IS NULL THEN 1 ELSE 0 END"
// Values the freight table proposes for the list. A price for the list's own sector sorts before
// one for any sector, and the code reads the first row, so the specific price wins. The freight is
// the highest price for the vehicle's fleet type, or 0 when the table has none. Per-tonne prices
// are divided by 1000 and rounded to cents here; AtualizaValoresTela starts again from the
// unrounded VALOR_DESCARGA_TONELADA, because 45 per tonne is 0.045 per kg and would round to 0.05.
const char* const kSqlValoresTelaAutomaticoRomaneio =
    "SELECT CASE WHEN I.UTILIZA_DESPESAS_DESCARGA = 1 THEN ROUND(I.VALOR_DESCARGA_TONELADA / 1000, 2) ELSE 0 END VALOR_DESCARGA,\n"
    "       CASE WHEN :QUANTIDADE_PEDIDO > NVL(I.QUANTIDADE_ENTREGA, 0) AND :PAGAR_ENTREGA = 1\n"
    "            THEN ROUND(I.VALOR_ENTREGA / 1000, 2) ELSE 0 END VALOR_ENTREGA,\n"
    "       DECODE(I.TIPO_VALOR, 'F', 'Valor Frete', 'C', 'Frete Combinado', 'M', 'Valor Frete (Km)', 'Valor Frete (Kg)') LABEL_FRETE,\n"
    "       NVL((SELECT MAX(F.VALOR) FROM NORVA_VEN.PRECO_FRETE_DESTINO_FROTA F\n"
    "              JOIN NORVA_FRO.EQUIPAMENTO E ON E.ID_TIPO_FROTA = F.ID_TIPO_FROTA\n"
    "             WHERE F.ID_PRECO_FRETE_DESTINO_ITEM = I.ID_PRECO_FRETE_DESTINO_ITEM\n"
    "               AND E.CODIGO_EQUIPAMENTO = :CODIGO_VEICULO), 0) VALOR_FRETE,\n"
    "       I.UTILIZA_DESPESAS_PEDAGIO, I.UTILIZA_DESPESAS_SEGURO, I.UTILIZA_DESPESAS_DESCARGA, I.UTILIZA_DESPESAS_ADICIONAIS,\n"
    "       I.VALOR_PEDAGIO, I.VALOR_SEGURO, I.VALOR_DESPESAS_ADICIONAIS, I.VALOR_DESCARGA_TONELADA, I.PERMITE_ALTERAR_PEDAGIO,\n"
    "       I.PERMITE_ALTERAR_SEGURO, I.PERMITE_ALTERAR_DESCARGA, I.PERMITE_ALTERAR_DESP_ADICIO, I.DESCONSIDERAR_CAPACIDADE\n" NF_ITEM_TABELA_FRETE;
// Reads the price kind with the same join and sector order as the values query, so both judge the
// same table row; b_CalcularFreteClick uses it to refuse the kind 'K'.
const char* const kSqlVerificaTipoTabelaFreteRomaneio = "SELECT I.TIPO_VALOR\n" NF_ITEM_TABELA_FRETE;
// The freight table that applies to the list, for the box "Tabela Frete": the carrier's
// fleet prices (a weight band's highest value for 'K') with the km and weight bonuses of a
// closed price, and, for tables calculated by distance, the km band holding the trip.
// The table's sector is the list's, or the sector of a client of an order of the list or
// of its master list.
#define NF_SETOR_TABELA_FRETE(coluna)                                                                    \
    "           AND (" coluna " = R.ID_SETOR_ENTREGA\n"                                                  \
    "                OR " coluna " IN (SELECT C.ID_SETOR_ENTREGA FROM NORVA_VEN.PEDIDO P\n"              \
    "                                    JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n" \
    "                                   WHERE P.SEQUENCIAL_ROMANEIO IN (R.SEQUENCIAL_ROMANEIO, R.SEQUENCIAL_ROMANEIO_MESTRE)))\n"
// The carrier's calculation for a list that is not a transshipment; its transshipment
// calculation for a list that has a transshipment list and for a transshipment load.
#define NF_CALCULO_TABELA_FRETE                                                                         \
    "          JOIN NORVA_VEN.CALCULO_FRETE CF\n"                                                       \
    "            ON (CF.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE AND NVL(R.TRANSBORDO_CARGA, 0) = 0)\n"     \
    "            OR (CF.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE_TRANSBORDO\n"                             \
    "                AND (NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 1 OR NVL(R.TRANSBORDO_CARGA, 0) = 1))\n"
// Bonus for each km beyond the start of the band: with a start of 100, a bonus of 2 and a trip of
// 130 km it is 2 x 30 = 60, and at 100 km or less it is 0. A null start counts as 0, so the whole
// trip earns it. It is a macro because the total has to repeat the expression: a select list
// cannot use its own aliases.
#define NF_BONUS_KM_TABELA_FRETE                                                                                                \
    "CASE WHEN NVL(X.FAIXA_KM_INICIAL, 0) < :DISTANCIA_KM THEN NVL(X.VALOR_BONUS_KM, 0) * (:DISTANCIA_KM - NVL(X.FAIXA_KM_INICIAL, 0))" \
    " ELSE 0 END"
// Bonus for a load above the maximum weight. The weight only decides whether it is due; the amount
// follows the km past the band's start. With a maximum of 10000 kg, a gross weight of 12000, a
// bonus of 0.5 and 30 km past the start it is 15. A maximum that is null or 0 means no such bonus.
#define NF_BONUS_PESO_TABELA_FRETE                                                                      \
    "CASE WHEN NVL(X.PESO_MAXIMO, 0) > 0 AND X.PESO_MAXIMO < X.PESO_BRUTO_ROMANEIO"                     \
    " THEN NVL(X.VALOR_BONUS_KM_PESO, 0) * (:DISTANCIA_KM - NVL(X.FAIXA_KM_INICIAL, 0)) ELSE 0 END"
// Both halves of the union must keep the same sixteen columns in the same order, since the names
// come from the first. The first half takes tables of type 0 or null, the second those of type 1,
// which always show as 'V' and whose null bonus columns make both bonuses 0. The 'K' band is
// looked up by net weight, while the weight bonus compares the gross weight. A list without a
// vehicle gets the prices of each fleet type, because the fleet filter lets a null type through.
const char* const kSqlTabelaPrecoRomaneio =
    "SELECT X.*,\n"
    "       DECODE(X.TIPO_VALOR, 'F', 'Valor Fechado', 'FB', 'Valor Fechado', 'P', 'Peso', 'C', 'Combinado', 'K', 'Faixa Kg',\n"
    "              'M', 'Faixa Km', 'V', 'Tarifa') DESCRICAO_TIPO_VALOR,\n"
    "       " NF_BONUS_KM_TABELA_FRETE " BONUS_KM,\n"
    "       " NF_BONUS_PESO_TABELA_FRETE " BONUS_PESO,\n"
    "       NVL(X.VALOR, 0) + " NF_BONUS_KM_TABELA_FRETE " + " NF_BONUS_PESO_TABELA_FRETE " VALOR_TOTAL_FRETE,\n"
    "       '(Acima Peso Combinado ' || TRIM(TO_CHAR(X.PESO_MAXIMO, '999G999G999D999', 'NLS_NUMERIC_CHARACTERS='',.''')) || ' Kg)'\n"
    "         LABEL_PESO_ACIMA\n"
    "  FROM (SELECT CF.ID_CALCULO_FRETE || ' - ' || CF.DESCRICAO DESCRICAO_TABELA, TF.DESCRICAO DESCRICAO_FROTA, I.TIPO_VALOR,\n"
    "               V.CAPACIDADE_CARGA, TF.CAPACIDADE_KG,\n"
    "               CASE WHEN I.TIPO_VALOR = 'K'\n"
    "                    THEN (SELECT MAX(KG.VALOR) FROM NORVA_VEN.PRECO_FRETE_FAIXA_KG KG\n"
    "                           WHERE KG.ID_PRECO_FRETE_DESTINO_ITEM = I.ID_PRECO_FRETE_DESTINO_ITEM AND KG.ID_TIPO_FROTA = F.ID_TIPO_FROTA\n"
    "                             AND (SELECT NVL(SUM(IP.QUANTIDADE_PESO), 0) FROM NORVA_VEN.ITEM_PEDIDO IP\n"
    "                                    JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
    "                                   WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) BETWEEN KG.PESO_INICIAL AND KG.PESO_FINAL)\n"
    "                    ELSE F.VALOR END VALOR,\n"
    "               I.FATOR, I.TIPO, FK.VALOR_BONUS_KM, FK.VALOR_BONUS_KM_PESO, FK.FAIXA_KM_INICIAL, FK.PESO_MAXIMO,\n"
    "               CAST(NULL AS NUMBER) VALOR_TARIFA, CAST(NULL AS NUMBER) DISTANCIA_KM_VIAGEM, CAST(NULL AS NUMBER) VALOR_KM,\n"
    "               (SELECT NVL(SUM(" NF_PESO_BRUTO_ITEM_FRETE "), 0) FROM NORVA_VEN.ITEM_PEDIDO IP\n"
    "                  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
    "                 WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) PESO_BRUTO_ROMANEIO\n"
    "          FROM NORVA_VEN.ROMANEIO R\n"
    "          JOIN NORVA_VEN.TRANSPORTADORA_FRETE_VENDA T\n"
    "            ON T.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
    NF_CALCULO_TABELA_FRETE
    "          JOIN NORVA_VEN.PRECO_FRETE_DESTINO_ITEM I ON I.ID_CALCULO_FRETE = CF.ID_CALCULO_FRETE\n"
    "          JOIN NORVA_VEN.PRECO_FRETE_DESTINO_FROTA F ON F.ID_PRECO_FRETE_DESTINO_ITEM = I.ID_PRECO_FRETE_DESTINO_ITEM\n"
    "          JOIN NORVA_FRO.TIPO_FROTA TF ON TF.ID_TIPO_FROTA = F.ID_TIPO_FROTA\n"
    "          LEFT JOIN NORVA_FRO.EQUIPAMENTO V ON V.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
    "          LEFT JOIN NORVA_VEN.PRECO_FRETE_FAIXA_KM FK ON FK.ID_PRECO_FRETE_DESTINO_ITEM = I.ID_PRECO_FRETE_DESTINO_ITEM\n"
    "         WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "           AND NVL(CF.TIPO_CALCULO_TABELA_FRETE, 0) = 0\n"
    "           AND (V.ID_TIPO_FROTA IS NULL OR V.ID_TIPO_FROTA = F.ID_TIPO_FROTA)\n"
    NF_SETOR_TABELA_FRETE("I.ID_SETOR_ENTREGA")
    "        UNION ALL\n"
    "        SELECT CF.ID_CALCULO_FRETE || ' - ' || CF.DESCRICAO, TF.DESCRICAO, 'V', V.CAPACIDADE_CARGA, TF.CAPACIDADE_KG, FX.VALOR_TARIFA,\n"
    "               CAST(NULL AS NUMBER), CAST(NULL AS VARCHAR2(1)), CAST(NULL AS NUMBER), CAST(NULL AS NUMBER), CAST(NULL AS NUMBER),\n"
    "               CAST(NULL AS NUMBER), FX.VALOR_TARIFA, :DISTANCIA_KM, FX.VALOR_KM, 0\n"
    "          FROM NORVA_VEN.ROMANEIO R\n"
    "          JOIN NORVA_VEN.TRANSPORTADORA_FRETE_VENDA T\n"
    "            ON T.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
    NF_CALCULO_TABELA_FRETE
    "          JOIN NORVA_VEN.V_FRETE_DESTINO_FAIXA_KM FX ON FX.ID_CALCULO_FRETE = CF.ID_CALCULO_FRETE\n"
    "          JOIN NORVA_FRO.TIPO_FROTA TF ON TF.ID_TIPO_FROTA = FX.ID_TIPO_FROTA\n"
    "          LEFT JOIN NORVA_FRO.EQUIPAMENTO V ON V.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
    "         WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "           AND CF.TIPO_CALCULO_TABELA_FRETE = 1\n"
    "           AND (V.ID_TIPO_FROTA IS NULL OR V.ID_TIPO_FROTA = FX.ID_TIPO_FROTA)\n"
    "           AND :DISTANCIA_KM BETWEEN FX.KM_INICIAL AND FX.KM_FINAL\n"
    NF_SETOR_TABELA_FRETE("FX.ID_SETOR_ENTREGA")
    "       ) X";
// The procedure receives only the list's key and works on what the database holds, so the list's
// row and a pending grid row must be saved before it runs.
const char* const kSqlCalcularFreteManual = "BEGIN\n  NORVA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL(:SEQUENCIAL_ROMANEIO); \nEND;";
// Counterpart for automatic pricing, under the same condition: b_CalcularFreteClick saves the list
// and posts the grid before running it.
const char* const kSqlCalcularFreteAutomatico = "BEGIN\n  NORVA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO(:SEQUENCIAL_ROMANEIO); \nEND;";
// The aggregates return one row even when the list has no container, with a value of 0 and a count
// of 0; the count is what tells "no container" from "container without freight". With several
// containers the highest value counts: 800 and 1000 give 1000.
const char* const kSqlContainerFreteRomaneio =
    "SELECT NVL(MAX(NVL(C.VALOR_FRETE, 0)), 0) VALOR_FRETE, COUNT(DISTINCT C.ID_CONTAINER) CONTAINERS\n"
    "  FROM NORVA_VEN.CONTAINER C\n"
    "  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";

// The menu colour of a locked field and the button-face colour of a read-only one.
constexpr TColor kCorBloqueadoFrete = static_cast<TColor>(0xFF000004);

// A row being inserted counts as being edited, so a new list goes through the same saves as an
// existing one.
bool EmEdicaoFrete(const TDataSet& d) { return d.State() == dsEdit || d.State() == dsInsert; }

// Common way of opening the freight queries: close, set the text, bind, open. An empty `params` is
// for queries whose BeforeOpen handler binds the list's key. Each call runs the query's AfterOpen,
// which for the two order grids also writes the list's VALOR_FRETE. A grid edit that is to be kept
// has to be posted before the query is closed here.
void AbreFreteRomaneio(TQuery& q, const char* sql, TValoresConsulta params)
{
    // The statement is kept when it is the same, so values bound before and not named
    // again keep theirs.
    q.Close();
    if (q.SQL.Text() != QString::fromUtf8(sql)) q.SQL.Text(QString::fromUtf8(sql));
    ReabreConsulta(q, params);
}

// Binds the list's key as the block's one parameter. An error travels up to the caller, and
// RecalculaFretePedidos relies on that to reload its grid before passing it on.
void ExecutaFreteRomaneio(const char* sql, double romaneio)
{
    Executa(QString::fromUtf8(sql), {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
}

// Names the query does not return are skipped, which lets one list of fields serve both order
// grids: FRETE_PEDIDO exists only in the hand-priced one, VALOR_FRETE_TOTAL only in the automatic
// one.
void FormataCamposFrete(TQuery& q, std::initializer_list<const char*> campos, const char* formato)
{
    for (const char* c : campos)
        if (TField* f = q.FindField(QString::fromUtf8(c))) f->DisplayFormat(QString::fromUtf8(formato));
}

} // namespace

// Only the value 1 means automatic pricing; whatever else the parameter holds means pricing by
// hand. The answer selects the grid, the query and the calculation used throughout the freight
// page.
bool TF_Faturamento_Detalhe_Romaneio::FreteAutomatico() const { return ParametroEditor("CALCULA_FRETE_AUTOMATICO") == 1; }

// The closing date is the sole mark of a closed freight: b_FecharFreteClick fills or clears it,
// and a blank text counts as open.
bool TF_Faturamento_Detalhe_Romaneio::FreteFechado() const { return !TextoRomaneio("DATA_FECHAMENTO_FRETE").trimmed().isEmpty(); }

// Saves the list and puts its row back in edit. The steps that follow need both: the package and
// the queries read the stored row, and AtualizaValoresTela gives up when the row is not being
// edited. Outside an edit it does nothing, and if Grava throws, the error leaves from here before
// the edit is reopened.
void TF_Faturamento_Detalhe_Romaneio::GravaRomaneioEMantemEdicao()
{
    TQuery& r = Romaneio();
    if (!EmEdicaoFrete(r)) return;
    Grava();
    if (r.State() == dsBrowse) r.Edit();
}

// ---- opening ---------------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::AbreFrete()
{
    // Opening loads what both ways of pricing share (table type, table box, stored freight) and
    // then splits. Each branch sets every page, button and field that the other one sets, because
    // the same form may show an automatic list after a hand-priced one.
    const Variant romaneio(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
    AbreFreteRomaneio(Qr_TipoTabelaFrete, kSqlTipoTabelaFreteRomaneio, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    AbreTabelaFrete(false);
    AbreFreteRomaneio(Q_ValorFrete, kSqlValorFreteRomaneio, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    const bool validaPrevisto = ParametroEditor("VALIDAR_FRETE_PREV_REALIZADO") == 1;
    // HabilitaBotoesFrete runs later in both branches and may decide this visibility again.
    btnFecharFrete->Visible(!validaPrevisto);
    if (FreteAutomatico()) {
        // Must be open before AtualizaValoresTela, which returns at once when this query is
        // inactive and takes the number of orders from it.
        AbreFreteRomaneio(Q_FretePedidoAutomatico, kSqlFretePedidoAutomaticoRomaneio, {{"SEQUENCIAL_ROMANEIO", romaneio}});
        // Locks the rate and the unloading, toll and insurance values, which come from the table
        // here; the hand-priced branch opens them and hides the change button instead.
        ValoresFreteEditaveis(false);
        b_AlterarFrete->Visible(true);
        TabFreteAutomatico->TabVisible(true);
        TabSheet2->TabVisible(false);
        btnCalcularFrete->Visible(true);
        pnlSetorEntrega->Visible(true);
        AtualizaValoresTela();
        HabilitaBotoesFrete();
        // Reloads the grid and settles which of its columns show; it does not price anything,
        // since automatic pricing waits for the calculate button.
        RecalculaFretePedidos();
        // Retention is worked out only for hand pricing, so a value left over from another list is
        // dropped.
        vReterICMSFrete = false;
    } else {
        ValoresFreteEditaveis(true);
        b_AlterarFrete->Visible(false);
        btnCalcularFrete->Visible(false);
        TabSheet2->TabVisible(true);
        TabFreteAutomatico->TabVisible(false);
        pnlSetorEntrega->Visible(false);
        // Comes before the retention test below, which reads the interstate count from the grid's
        // query.
        RecalculaFretePedidos();
        HabilitaBotoesFrete();
        // Freight paid by others than the issuer is not priced here.
        const QChar digito = QString::number(vCodigoModalidadeFrete).at(0);
        // The test looks at the first character of the cached mode, not at the list's field: mode
        // 3 gives '3' and leaves the rate open, mode 1 gives '1' and locks it. Taking that
        // character needs no check, since the text of a number is never empty.
        const bool porEmitente = digito == QLatin1Char('0') || digito == QLatin1Char('3');
        DBEdit101->Enabled(porEmitente);
        // Only the locked colour is set here; the normal one was already painted by
        // ValoresFreteEditaveis(true) above, so that call has to come first.
        if (!porEmitente) DBEdit101->Color(kCorBloqueadoFrete);
        // All three conditions must hold. The interstate count covers the whole list, so one order
        // whose client's state differs from the company's is enough, whichever row is current; a
        // missing state on just one side also counts as different.
        vReterICMSFrete = NumeroCampo(Q_PedidoFrete, QStringLiteral("POSSUI_PEDIDO_INTERESTADUAL")) >= 1 &&
                          ParametroEditor("RETENCAO_ICMS_FRETE") == 1 && TextoRomaneio("FRETE") == QLatin1String("E");
    }
    // Runs for both branches, so the retention columns disappear again when the flag is false.
    for (TcxGridDBColumn* c : {viewPedidoFreteALIQUOTA, viewPedidoFreteBASE, viewPedidoFreteCFOP, viewPedidoFreteVALOR_ICMS})
        c->Visible(vReterICMSFrete);
}

// ---- recalculation -------------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::RecalculaFretePedidos()
{
    // Automatic pricing is only reloaded. Pricing by hand has three outcomes: no rate at all, a
    // rate that cannot be spread, and a rate the package spreads over the orders. In the last case
    // the order is fixed: save the list, post the grid, run the package, reload the grid.
    const Variant romaneio(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
    TQuery& r = Romaneio();
    // Points to the grid in use, so that the column rules at the end read the query that belongs
    // to the list's way of pricing.
    TQuery* grade = &Q_FretePedidoAutomatico;
    if (FreteAutomatico()) {
        AbreFreteRomaneio(Q_FretePedidoAutomatico, kSqlFretePedidoAutomaticoRomaneio, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    } else {
        grade = &Q_PedidoFrete;
        AbreFreteRomaneio(Qr_TipoTabelaFrete, kSqlTipoTabelaFreteRomaneio, {{"SEQUENCIAL_ROMANEIO", romaneio}});
        // Type 1 means the rate may come from the km band when none was keyed.
        const bool porFaixaKm = NumeroCampo(Qr_TipoTabelaFrete, QStringLiteral("TIPO_CALCULO_TABELA_FRETE")) == 1;
        // Null and zero are told apart: null means no rate was given and may be filled from the
        // band, while a zero is a given rate and ends in the branch that spreads nothing.
        TField* taxa = r.FindField(QStringLiteral("VALOR_FRETE_TABELA"));
        // Without a rate the list has no freight, or takes its band's rate: nothing is
        // spread until a rate is there.
        if (taxa && taxa->IsNull()) {
            if (!porFaixaKm) {
                GravaCampo("VALOR_FRETE", Variant(0.0));
            } else if (EmEdicaoFrete(r)) {
                // The band's freight becomes the list's rate and is saved, so a later call finds a
                // rate and spreads it. It needs the row in edit; otherwise the rate stays null and
                // the next call comes back here.
                taxa->Value(Qr_TipoTabelaFrete.FieldByName(QStringLiteral("VALOR_FRETE_ROMANEIO_FAIXA_KM")).Value());
                GravaRomaneioEMantemEdicao();
            }
        } else if (NumeroRomaneio("VALOR_FRETE_TABELA") <= 0 || NumeroRomaneio("CODIGO_VEICULO") <= 0) {
            // Without a vehicle there is no capacity to divide the freight by, so such a list is
            // treated like one without a positive rate.
            GravaCampo("VALOR_FRETE", Variant(0.0));
            AbreFreteRomaneio(Q_PedidoFrete, kSqlPedidoFreteRomaneio, {{"SEQUENCIAL_ROMANEIO", romaneio}});
        } else {
            // The package reads the rate from the database, so the keyed rate has to be stored
            // before it runs.
            GravaRomaneioEMantemEdicao();
            // Posting runs Q_PedidoFreteAfterPost, which may call this method again. That ends
            // there: the handler has reopened the query by then, so the inner call finds nothing
            // left to post.
            if (Q_PedidoFrete.Active() && EmEdicaoFrete(Q_PedidoFrete)) Q_PedidoFrete.Post();
            try {
                ExecutaFreteRomaneio(kSqlCalcularFreteManual, romaneio.ToDouble());
            } catch (...) {
                // On failure the grid is reloaded, so it shows the orders as stored and not a
                // closed or outdated set; the error then goes on to the caller.
                AbreFreteRomaneio(Q_PedidoFrete, kSqlPedidoFreteRomaneio, {{"SEQUENCIAL_ROMANEIO", romaneio}});
                throw;
            }
            AbreFreteRomaneio(Q_PedidoFrete, kSqlPedidoFreteRomaneio, {{"SEQUENCIAL_ROMANEIO", romaneio}});
        }
    }
    // Carrier freight and apportioning only for freight by the issuer; the client's
    // freight only when some order charges it.
    const bool emitente = NumeroRomaneio("CODIGO_MODALIDADE_FRETE") == 0;
    // The column is the maximum over the list, so a single order that charges its client makes the
    // client's freight visible for all rows.
    const bool cobra = NumeroCampo(*grade, QStringLiteral("COBRAR_FRETE_VENDA")) > 0;
    if (grade == &Q_PedidoFrete) {
        // Mode 3 is left out here on purpose of the test above, which asks for mode 0 alone;
        // HabilitaBotoesFrete by contrast treats 0 and 3 alike for the single-order case.
        viewPedidoFreteVALOR_FRETE_PAGAR->Visible(emitente);
        viewPedidoFreteRATEIO_FRETE->Visible(emitente);
        viewPedidoFreteVALOR_FRETE->Visible(cobra);
    } else {
        viewFretePedidoAutomaticoVALOR_FRETE_PAGAR->Visible(emitente);
        viewFretePedidoAutomaticoRATEIO_FRETE->Visible(emitente);
        viewFretePedidoAutomaticoVALOR_FRETE->Visible(cobra);
    }
}

// ---- buttons ---------------------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::HabilitaBotoesFrete()
{
    // Gathers the facts and leaves the rules to DecideBotoesFrete, then applies the result. It has
    // to be called again whenever one of the facts changes, such as the closing date or the
    // freight mode.
    const bool automatico = FreteAutomatico();
    const int modalidade = static_cast<int>(NumeroRomaneio("CODIGO_MODALIDADE_FRETE"));
    const bool permitido = NumeroCampo(Q_Funcionario, QStringLiteral("PERMITE_FECHAMENTO_FRETE_VENDA")) == 1;
    const EstadoBotoesFrete e = DecideBotoesFrete(automatico, modalidade, permitido, FreteFechado(),
                                                  ParametroEditor("VALIDAR_FRETE_PREV_REALIZADO") == 1, vModoFrete());
    // Each decision is optional: an empty one leaves the control as it is, which is not the same
    // as disabling it.
    if (e.Calcular) btnCalcularFrete->Enabled(*e.Calcular);
    if (e.Fechar) btnFecharFrete->Enabled(*e.Fechar);
    if (e.LegendaFechar) btnFecharFrete->Caption(*e.LegendaFechar);
    if (e.FecharVisivel) btnFecharFrete->Visible(*e.FecharVisivel);
    if (e.Alterar) b_AlterarFrete->Enabled(*e.Alterar);
    if (e.PaginaFrete) TBS_frete->Enabled(*e.PaginaFrete);
    if (e.PainelTransporte) Panel1->Enabled(*e.PainelTransporte);
    // An open freight a permitted user may price: the table as it stands now.
    if (automatico && modalidade == 0 && permitido && !FreteFechado()) AbreTabelaFrete(false);
    if (e.ColunasEditaveis) {
        // For the client's freight this lasts until the grid moves to another row, when
        // Q_FretePedidoAutomaticoAfterScroll decides it again for that order. The apportioning
        // column has no such handler and keeps this value.
        viewFretePedidoAutomaticoVALOR_FRETE->Options.Editing = *e.ColunasEditaveis;
        viewFretePedidoAutomaticoRATEIO_FRETE->Options.Editing = *e.ColunasEditaveis;
    }
    // A single order of a list paid by the issuer may always choose its apportioning.
    if (automatico && (modalidade == 0 || modalidade == 3) && Q_FretePedidoAutomatico.Active() &&
        Q_FretePedidoAutomatico.RecordCount() == 1 && vModoFrete())
        viewFretePedidoAutomaticoRATEIO_FRETE->Options.Editing = true;
}

// Takes over the table's proposal for an automatic list: first the permissions the freight dialog
// reads, then the label, then the amounts. Each early return ends at a defined state, from
// "nothing may be changed" to "permissions known, amounts kept".
void TF_Faturamento_Detalhe_Romaneio::AtualizaValoresTela()
{
    // Cleared before the checks, so that each early exit below leaves the extra costs locked
    // instead of keeping the permissions of another list.
    vPermiteAlterarPedagio = vPermiteAlterarSeguro = vPermiteAlterarDescarga = vPermiteAlterarDespAdic = false;
    TQuery& r = Romaneio();
    // The amounts are written into the list's row, which therefore has to be in edit, and the
    // query below needs the number of orders from the open grid.
    if (!Q_Parametros.Active() || !EmEdicaoFrete(r) || !Q_FretePedidoAutomatico.Active() || !FreteAutomatico()) return;
    // The select tests the delivery flag against 1, so whatever else the field holds is sent as 0.
    // The delivery charge is due only above the number of deliveries the table includes: with 3
    // included, the fourth order brings it in.
    AbreFreteRomaneio(Q_ValoresTelaAutomatico, kSqlValoresTelaAutomaticoRomaneio,
                      {{"SEQUENCIAL_TRANSPORTADORA", Variant(NumeroRomaneio("SEQUENCIAL_TRANSPORTADORA"))},
                       {"CODIGO_EMPRESA", Variant(NumeroRomaneio("CODIGO_EMPRESA"))},
                       {"ID_SETOR_ENTREGA", Variant(NumeroRomaneio("ID_SETOR_ENTREGA"))},
                       {"CODIGO_VEICULO", Variant(NumeroRomaneio("CODIGO_VEICULO"))},
                       {"PAGAR_ENTREGA", Variant(NumeroRomaneio("PAGAR_ENTREGA") == 1 ? 1.0 : 0.0)},
                       {"QUANTIDADE_PEDIDO", Variant(NumeroCampo(Q_FretePedidoAutomatico, QStringLiteral("QUANTIDADE_PEDIDO")))}});
    AbreFreteRomaneio(Qr_TipoTabelaFrete, kSqlTipoTabelaFreteRomaneio, {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
    // No table for this carrier and sector: the list keeps its amounts and the permissions stay
    // off.
    if (Q_ValoresTelaAutomatico.IsEmpty()) return;
    // A cost may be changed only when the table both uses it and allows the change; a permission
    // on a cost the table does not use counts for nothing.
    const auto sim = [this](const char* a, const char* b) {
        return NumeroCampo(Q_ValoresTelaAutomatico, QString::fromUtf8(a)) == 1 && NumeroCampo(Q_ValoresTelaAutomatico, QString::fromUtf8(b)) == 1;
    };
    vPermiteAlterarPedagio = sim("UTILIZA_DESPESAS_PEDAGIO", "PERMITE_ALTERAR_PEDAGIO");
    vPermiteAlterarSeguro = sim("UTILIZA_DESPESAS_SEGURO", "PERMITE_ALTERAR_SEGURO");
    vPermiteAlterarDescarga = sim("UTILIZA_DESPESAS_DESCARGA", "PERMITE_ALTERAR_DESCARGA");
    vPermiteAlterarDespAdic = sim("UTILIZA_DESPESAS_ADICIONAIS", "PERMITE_ALTERAR_DESP_ADICIO");
    lblValorFreteTabela->Caption(TextoCampo(Q_ValoresTelaAutomatico, QStringLiteral("LABEL_FRETE")));
    // A closed freight must not move, and a justification marks amounts changed by hand; without
    // this exit the table's values would overwrite them each time the page is shown.
    if (FreteFechado() || !TextoRomaneio("JUSTIFICATIVA_ALTERACAO_FRETE").trimmed().isEmpty()) return;
    const bool porFaixaKm = NumeroCampo(Qr_TipoTabelaFrete, QStringLiteral("TIPO_CALCULO_TABELA_FRETE")) == 1;
    // A km-band table gives its freight through the package, other tables through the fleet price
    // of the row just read.
    GravaCampo("VALOR_FRETE_TABELA", porFaixaKm ? Qr_TipoTabelaFrete.FieldByName(QStringLiteral("VALOR_FRETE_ROMANEIO_FAIXA_KM")).Value()
                                                : Q_ValoresTelaAutomatico.FieldByName(QStringLiteral("VALOR_FRETE")).Value());
    GravaCampo("VALOR_PEDAGIO", Q_ValoresTelaAutomatico.FieldByName(QStringLiteral("VALOR_PEDAGIO")).Value());
    GravaCampo("VALOR_SEGURO", Q_ValoresTelaAutomatico.FieldByName(QStringLiteral("VALOR_SEGURO")).Value());
    GravaCampo("DESPESA_ADICIONAL_FRETE", Q_ValoresTelaAutomatico.FieldByName(QStringLiteral("VALOR_DESPESAS_ADICIONAIS")).Value());
    // Price per tonne brought to a price per kg, kept unrounded so the error does not grow with
    // the weight.
    const double tonelada = NumeroCampo(Q_ValoresTelaAutomatico, QStringLiteral("VALOR_DESCARGA_TONELADA")) / 1000;
    const double capacidade = NumeroRomaneio("CAPACIDADE_CARGA");
    // The weight is the one AbreTabelaFrete loaded last, which is why AbreFrete calls that method
    // before this one.
    const double pesoBruto = NumeroCampo(Q_PesoBruto, QStringLiteral("PESO_BRUTO"));
    // Unloading is charged on the vehicle's capacity unless the load exceeds it or the table says
    // to disregard it. At 45 per tonne and a capacity of 10000 kg, a load of 8000 kg costs 0.045 x
    // 10000 = 450, or 360 when capacity is disregarded; a load of 12000 kg costs 540.
    const bool peloVeiculo = capacidade >= pesoBruto && NumeroCampo(Q_ValoresTelaAutomatico, QStringLiteral("DESCONSIDERAR_CAPACIDADE")) != 1;
    GravaCampo("VALOR_DESCARGA", Variant(tonelada * (peloVeiculo ? capacidade : pesoBruto)));
}

// Offers the containers' freight when it differs from the list's, and changes nothing unless the
// user says yes. With `recalcularTotal` the orders' shares are recalculated afterwards;
// b_CalcularFreteClick and DBEdit101Exit pass false because they start the calculation themselves
// right after.
void TF_Faturamento_Detalhe_Romaneio::validarFreteContainer(bool recalcularTotal)
{
    TQuery q(kDataBase);
    AbreFreteRomaneio(q, kSqlContainerFreteRomaneio, {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
    const double container = NumeroCampo(q, QStringLiteral("VALOR_FRETE"));
    const double lista = NumeroRomaneio("VALOR_FRETE");
    // The count is tested because a list without containers also returns a value of 0, which would
    // otherwise be offered as the freight.
    if (NumeroCampo(q, QStringLiteral("CONTAINERS")) < 1 || container == lista) return;
    // Both values as the list's freight field shows them.
    QString formato = QStringLiteral("#,###,###,##0.00");
    // The field's own format wins when it has one, so the question shows the amounts with the same
    // decimals as the screen; the default above covers a missing field or an empty format.
    if (TField* f = Romaneio().FindField(QStringLiteral("VALOR_FRETE")); f && !f->DisplayFormat().isEmpty()) formato = f->DisplayFormat();
    const QString texto = QStringLiteral("O Valor do Frete informado no Container(") + FormatFloat(formato, container) +
                          QStringLiteral(") está diferente do valor informado no Fechamento dessa tela(") + FormatFloat(formato, lista) +
                          QStringLiteral(").") + QStringLiteral("\n") + QStringLiteral("Deseja usar o valor informado no Container?");
    if (MessageBox(texto, QStringLiteral(".:: Atenção ::."), MB_YESNO | MB_ICONWARNING) != IDYES) return;
    GravaCampo("VALOR_FRETE", Variant(container));
    if (recalcularTotal) RecalculaFretePedidos();
}

void TF_Faturamento_Detalhe_Romaneio::b_CalcularFreteClick(TObject*)
{
    if (MessageDlg(QStringLiteral("Deseja calcular o frete ?"), mtConfirmation, mbYesNo) != mrYes) return;
    // Saved before the checks, so the queries and the package see the keyed values. A refusal
    // further down therefore does not undo this save.
    GravaRomaneioEMantemEdicao();
    // Reads the first row, where a price for the list's own sector comes before a general one.
    AbreFreteRomaneio(Q_VerificaTipoTabelaFrete, kSqlVerificaTipoTabelaFreteRomaneio,
                      {{"CODIGO_EMPRESA", Variant(NumeroRomaneio("CODIGO_EMPRESA"))},
                       {"SEQUENCIAL_TRANSPORTADORA", Variant(NumeroRomaneio("SEQUENCIAL_TRANSPORTADORA"))},
                       {"ID_SETOR_ENTREGA", Variant(NumeroRomaneio("ID_SETOR_ENTREGA"))}});
    if (TextoCampo(Q_VerificaTipoTabelaFrete, QStringLiteral("TIPO_VALOR")) == QLatin1String("K"))
        Recusa(QStringLiteral("ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado somente no "
                              "programa de Fechamento Frete Venda."),
               mtError);
    // The package would change a freight already closed, so the closing has to be undone first
    // through b_FecharFreteClick.
    if (FreteFechado())
        Recusa(QStringLiteral("ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta operação deverá "
                              "ser desfeito o fechamento do mesmo !"),
               mtError);
    // The message names the field by the caption on screen, which AtualizaValoresTela changes with
    // the table's kind of price.
    if (NumeroRomaneio("VALOR_FRETE_TABELA") == 0)
        Recusa(QStringLiteral("ATENÇÃO: Para calcular o frete é necessário informar o ") + lblValorFreteTabela->Caption() +
                   QStringLiteral(", existente no quadro \"Fretes\" !"),
               mtError);
    // Asked before the calculation, so an accepted container value is in the list's row when the
    // package is about to run.
    validarFreteContainer(false);
    // A value still being typed in the grid reaches the database before the package reads the
    // orders.
    if (Q_FretePedidoAutomatico.Active() && EmEdicaoFrete(Q_FretePedidoAutomatico)) Q_FretePedidoAutomatico.Post();
    const Variant romaneio(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
    ExecutaFreteRomaneio(kSqlCalcularFreteAutomatico, romaneio.ToDouble());
    // Opening the grid also copies the sum of the payable freights into the list's VALOR_FRETE,
    // through Q_FretePedidoAutomaticoAfterOpen.
    AbreFreteRomaneio(Q_FretePedidoAutomatico, kSqlFretePedidoAutomaticoRomaneio, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    AbreFreteRomaneio(Qr_TipoTabelaFrete, kSqlTipoTabelaFreteRomaneio, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    // The empty parameter lists here are filled by the BeforeOpen handlers. The distance must be
    // reopened before the price table, whose handler reads the km from it.
    AbreFreteRomaneio(Q_Distancia_km, kSqlDistanciaKmRomaneio, {});
    AbreFreteRomaneio(Q_ValorFrete, kSqlValorFreteRomaneio, {});
    MessageDlg(QStringLiteral("Frete Calculado !"), mtInformation, mbOK);
    AbreFreteRomaneio(Q_TabelaPreco, kSqlTabelaPrecoRomaneio, {});
}

// One button closes and reopens: the state of the closing date decides which. Carrier and vehicle
// are required in both directions, so a closed list that has lost one of them has to get it back
// before it can be reopened.
void TF_Faturamento_Detalhe_Romaneio::b_FecharFreteClick(TObject*)
{
    if (NumeroRomaneio("SEQUENCIAL_TRANSPORTADORA") <= 0)
        Recusa(QStringLiteral("Atenção! É necessário informar a Transportadora. Por favor verifique."), mtWarning);
    if (NumeroRomaneio("CODIGO_VEICULO") <= 0)
        Recusa(QStringLiteral("Atenção! É necessário informar o Veículo. Por favor verifique."), mtWarning);
    // Read once, before the question, so the question asked and the change made belong to the same
    // state.
    const bool fechado = FreteFechado();
    const QString pergunta = fechado ? QStringLiteral("Deseja desfazer o fechamento do cálculo do frete ?")
                                     : QStringLiteral("Deseja fechar o cálculo do frete ?");
    if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) return;
    TQuery& r = Romaneio();
    if (EmEdicaoFrete(r)) {
        // Date and user are set or cleared together; since the date alone marks the closing,
        // FreteFechado changes its answer from here on.
        GravaCampo("DATA_FECHAMENTO_FRETE", fechado ? Variant(Null) : Variant(DataServidor()));
        GravaCampo("USUARIO_FECHAMENTO_FRETE", fechado ? Variant(Null) : Variant(UsuarioAtual()));
    }
    GravaRomaneioEMantemEdicao();
    // Comes after the stamp, because the button's caption and the locks depend on whether the
    // freight is closed.
    HabilitaBotoesFrete();
}

// Leaving the rate field prices a hand-priced list: container check, spreading over the orders,
// then ICMS retention on the interstate ones. For an automatic list only the stored freight is
// read again.
void TF_Faturamento_Detalhe_Romaneio::DBEdit101Exit(TObject*)
{
    // Closing the load list raises this flag and asks for a closed freight while it is up; it is
    // taken down here before the saves that the recalculation sets off.
    vGravandoRomaneio() = false;
    if (!FreteAutomatico()) {
        // The shares are computed from the vehicle's capacity, so pricing stops here without one.
        if (NumeroRomaneio("CODIGO_VEICULO") <= 0) Recusa(QStringLiteral("ATENÇÃO! É necessário informar o veículo."), mtWarning);
        validarFreteContainer(false);
        // Has to precede the loop: the retention base is each order's share, which follows the
        // rate just entered.
        RecalculaFretePedidos();
        if (vReterICMSFrete) {
            for (Q_PedidoFrete.First(); !Q_PedidoFrete.Eof(); Q_PedidoFrete.Next()) {
                // Orders within the company's state have no retention and keep their columns as
                // they are.
                if (NumeroCampo(Q_PedidoFrete, QStringLiteral("PEDIDO_INTERESTADUAL")) != 1) continue;
                const double aliquota = NumeroCampo(Q_PedidoFrete, QStringLiteral("FRETE_ALIQUOTA_ICMS_RETENCAO"));
                const double cfop = NumeroCampo(Q_PedidoFrete, QStringLiteral("FRETE_CFOP_RETENCAO"));
                // The one cPedidoFrete object is reused for each order, so every input is set
                // again before the call; a skipped one would carry over from the previous order.
                cPedidoFrete->FSeqPedido = NumeroCampo(Q_PedidoFrete, QStringLiteral("SEQUENCIAL_PEDIDO"));
                // The order's share from the select. With a rate of 0.20 and a capacity of 10000
                // kg the list costs 2000; if the load is 8000 kg, an order of 2000 kg with 30 of
                // extra cost gets 2000 / 8000 x 2000 + 30 = 530. If the load is 12000 kg, above
                // capacity, it gets 0.20 x 2000 + 30 = 430. An order without weight gets 0, even
                // with an extra cost.
                cPedidoFrete->FBase = NumeroCampo(Q_PedidoFrete, QStringLiteral("FRETE_PEDIDO"));
                // A rate already on the order wins over the general parameter; zero or null counts
                // as none. The CFOP below follows the same rule.
                cPedidoFrete->FAliquota = aliquota > 0 ? aliquota : ParametroEditor("RETENCAO_ICMS_FRETE_ALIQUOTA");
                cPedidoFrete->FCFOP = cfop > 0 ? cfop : ParametroEditor("RETENCAO_ICMS_FRETE_CFOP");
                cPedidoFrete->FIndexGrid = Q_PedidoFrete.RecNo();
                cPedidoFrete->CalcularManualRetencaoICMSFrete(true);
            }
            // Reloaded once after the loop and not inside it, where reopening would lose the
            // position the loop advances from.
            AbreFreteRomaneio(Q_PedidoFrete, kSqlPedidoFreteRomaneio, {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
        }
    }
    AbreFreteRomaneio(Q_ValorFrete, kSqlValorFreteRomaneio, {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
}

// ---- the freight page: the list's figures and the table box ---------------------------------

void TF_Faturamento_Detalhe_Romaneio::ValoresFreteEditaveis(bool editaveis)
{
    // Read-only state and colour are set together so the look always matches what can be typed.
    // The additional expense is not in this set.
    for (TDBEdit* e : {DBEdit101, edtValorDescarga, edtValorPedagio, edtValorSeguro}) {
        e->ReadOnly(!editaveis);
        e->Color(editaveis ? clWindow : clBtnFace);
    }
}

// The caption is plain text and not a bound field, because its source changes between the vehicle
// and the fleet type; 12000 is shown with three decimals and a thousands separator.
void TF_Faturamento_Detalhe_Romaneio::MostraCapacidadeFrete(double capacidade)
{
    txtCapacidadeTabela->Caption(FormatFloat(QStringLiteral(",0.000"), capacidade));
}

// Binds the key at every opening, so the query follows the list that is current at that moment.
void TF_Faturamento_Detalhe_Romaneio::Qr_TipoTabelaFreteBeforeOpen(TDataSet*)
{
    Qr_TipoTabelaFrete.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
}

// Lets AbreTabelaFrete and b_CalcularFreteClick open the distance with an empty parameter list.
void TF_Faturamento_Detalhe_Romaneio::Q_Distancia_kmBeforeOpen(TDataSet*)
{
    Q_Distancia_km.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
}

// Needed by b_CalcularFreteClick, which reopens the stored freight without passing the key.
void TF_Faturamento_Detalhe_Romaneio::Q_ValorFreteBeforeOpen(TDataSet*)
{
    Q_ValorFrete.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
}

// Takes the trip's km from Q_Distancia_km, so that query has to be open, and fresh, before this
// one is opened.
void TF_Faturamento_Detalhe_Romaneio::Q_TabelaPrecoBeforeOpen(TDataSet*)
{
    Q_TabelaPreco.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
    Q_TabelaPreco.ParamByName(QStringLiteral("DISTANCIA_KM")).AsFloat(NumeroCampo(Q_Distancia_km, QStringLiteral("DISTANCIA_KM")));
}

// Loads the table that applies and arranges the box for its kind of price: 'M' shows the factor,
// 'V' the km band, 'FB' the bonus panel, and other kinds the plain value. `paginaFrete` is true
// when the freight page has just been shown, which hides the value of the plain kinds.
void TF_Faturamento_Detalhe_Romaneio::AbreTabelaFrete(bool paginaFrete)
{
    const Variant romaneio(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
    AbreFreteRomaneio(Q_PesoBruto, kSqlPesoBrutoRomaneio, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    // Weight, distance, price: the price query's BeforeOpen reads the distance, so the last two
    // cannot change places.
    AbreFreteRomaneio(Q_Distancia_km, kSqlDistanciaKmRomaneio, {});
    AbreFreteRomaneio(Q_TabelaPreco, kSqlTabelaPrecoRomaneio, {});
    // The layout follows the query's current row. A blank kind matches none of the three and gets
    // the plain layout.
    const QString tipo = TextoCampo(Q_TabelaPreco, QStringLiteral("TIPO_VALOR")).trimmed();
    const bool porKm = tipo == QLatin1String("M"), tarifa = tipo == QLatin1String("V"), bonus = tipo == QLatin1String("FB");
    txtValorTabela->Visible(!porKm && !bonus);
    txtDescricaoTipoValor->Visible(!bonus);
    lblFatorTabela->Visible(porKm);
    if (porKm) {
        const QString fator = VarToStr(Q_TabelaPreco.FieldByName(QStringLiteral("FATOR")).Value());
        const QString criterio = TextoCampo(Q_TabelaPreco, QStringLiteral("TIPO")).trimmed();
        // Criterion 'R' and criterion 'C' add what the factor applies to; for another criterion
        // only the factor is shown.
        lblFatorTabela->Caption(QStringLiteral("- Fator:") + fator +
                                (criterio == QLatin1String("R") ? QStringLiteral(" Peso Real(Bruto) qdo acima da capacidade")
                                 : criterio == QLatin1String("C") ? QStringLiteral(" Capacidade Frota")
                                                                  : QString()));
    }
    pnlBonusTabela->Visible(bonus);
    // The box is 165 high with the bonus panel and 116 without it.
    gbTabelaFrete->Height(bonus ? 165 : 96 + 20);
    // Only a tariff table has a km band to show.
    for (TControl* c : std::initializer_list<TControl*>{lblFaixa, txtDistanciaKmViagem, lblFaixaKm, lblFaixaRS, txtValorKm, lblFaixaPorKm})
        c->Visible(tarifa);
    // Showing the page keeps value and kind only for the km and tariff tables.
    if (paginaFrete && !porKm && !tarifa) {
        // Can only hide what was made visible above, so it has to stay after those lines. It also
        // applies to 'FB', whose two texts are hidden already.
        txtValorTabela->Visible(false);
        txtDescricaoTipoValor->Visible(false);
    }
    // The capacity of the list's own vehicle counts when there is one; before a vehicle is chosen,
    // the fleet type of the table's current row gives it.
    const double veiculo = NumeroRomaneio("CAPACIDADE_CARGA");
    MostraCapacidadeFrete(NumeroRomaneio("CODIGO_VEICULO") > 0 ? veiculo : NumeroCampo(Q_TabelaPreco, QStringLiteral("CAPACIDADE_KG")));
}

void TF_Faturamento_Detalhe_Romaneio::pgc_dados_geraisChange(TObject*)
{
    // The other pages need nothing from here, and outside freight mode the list is not priced.
    if (pgc_dados_gerais->ActivePage() != TBS_frete || !vModoFrete()) return;
    // The order of these four calls matters. Saving first lets the queries see the current carrier
    // and vehicle and leaves the row in edit for AtualizaValoresTela. The table comes last because
    // HabilitaBotoesFrete may itself call AbreTabelaFrete(false), which would show again the value
    // this page hides.
    GravaRomaneioEMantemEdicao();
    AtualizaValoresTela();
    HabilitaBotoesFrete();
    AbreTabelaFrete(true);
}

// The list's pending changes are stored before the user works on its orders, whose handlers save
// and recalculate from the stored list.
void TF_Faturamento_Detalhe_Romaneio::cxGrid1Enter(TObject*) { GravaRomaneioEMantemEdicao(); }

void TF_Faturamento_Detalhe_Romaneio::cxGrid1Exit(TObject*)
{
    // Leaving the grid keeps the row being typed: it is posted, which runs the apply and
    // recalculation of Q_PedidoFreteAfterPost, before the reload closes the query.
    if (Q_PedidoFrete.Active() && EmEdicaoFrete(Q_PedidoFrete)) Q_PedidoFrete.Post();
    AbreFreteRomaneio(Q_PedidoFrete, kSqlPedidoFreteRomaneio, {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
}

// ---- per-order grids ------------------------------------------------------------------------

namespace {
// The per-order grids' figures: freight to the fourth decimal, the retention rate with
// two, the gross weight with three, the other amounts as money.
void FormataGradeFretePedido(TQuery& q)
{
    FormataCamposFrete(q, {"VALOR_FRETE", "VALOR_FRETE_PAGAR"}, "#,###,###,##0.0000");
    FormataCamposFrete(q, {"FRETE_ALIQUOTA_ICMS_RETENCAO"}, "#0.00");
    FormataCamposFrete(q, {"PESO_BRUTO", "PESO_BRUTO_TOTAL"}, "#,###,###,##0.000");
    FormataCamposFrete(q, {"DESPESA_ADICIONAL", "DESPESA_ADICIONAL_TOTAL", "FRETE_PEDIDO", "TOTAL_FRETE_ROMANEIO", "TOTAL_FRETE_PAGAR",
                           "VALOR_FRETE_TOTAL", "VALOR_FRETE_PAGAR_TOTAL", "FRETE_VALOR_SERVICO_RETENCAO", "FRETE_BASE_ICMS_RETENCAO",
                           "FRETE_VALOR_ICMS_RETENCAO"},
                       "#,###,###,##0.00");
}
} // namespace

// Each opening carries the sum of the orders' payable freight to the list: 500 and 1500 make a
// VALOR_FRETE of 2000. A closed freight keeps its value, and so does a list without orders, which
// has no row to read a total from.
void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterOpen(TDataSet*)
{
    FormataGradeFretePedido(Q_PedidoFrete);
    if (!FreteFechado() && !Q_PedidoFrete.IsEmpty())
        GravaCampo("VALOR_FRETE", Q_PedidoFrete.FieldByName(QStringLiteral("TOTAL_FRETE_PAGAR")).Value());
}

// The old apportioning can only be read before the post; afterwards the reopened row knows just
// the new one. Q_PedidoFreteAfterPost compares against it.
void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteBeforePost(TDataSet*)
{
    oldRateioFreteManual = Q_PedidoFrete.FieldByName(QStringLiteral("RATEIO_FRETE")).OldValue();
}

// Stores the edited order and recalculates the list only if the change affects other orders, that
// is, when the extra costs or the apportioning changed.
void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterPost(TDataSet*)
{
    AplicaEmTransacao(Q_PedidoFrete);
    // Taken before the query is reopened, since the reopened grid may stand on another order.
    const Variant rateio = Q_PedidoFrete.FieldByName(QStringLiteral("RATEIO_FRETE")).Value();
    const Variant romaneio(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
    AbreFreteRomaneio(Q_PedidoFrete, kSqlPedidoFreteRomaneio, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    GravaRomaneioEMantemEdicao();
    // Read after the reload, because the total over the orders is computed by the select. If one
    // order's extra goes from 100 to 150 and the others have none, the list still holds 100, so
    // both of its fields become 150 and the shares are recalculated.
    const double despesas = NumeroCampo(Q_PedidoFrete, QStringLiteral("DESPESA_ADICIONAL_TOTAL"));
    if (despesas != NumeroRomaneio("DESPESA_ADICIONAL_PEDIDO")) {
        GravaCampo("DESPESA_ADICIONAL_PEDIDO", Variant(despesas));
        GravaCampo("DESPESA_ADICIONAL_FRETE", Variant(despesas));
        RecalculaFretePedidos();
    } else if (VarToStr(rateio) != VarToStr(oldRateioFreteManual)) {
        // Compared as text, so a null apportioning can be set against a value. Other edits, such
        // as a retention column, skip the recalculation.
        RecalculaFretePedidos();
    }
    // Shows the orders as they are after the recalculation, whichever branch that took.
    AbreFreteRomaneio(Q_PedidoFrete, kSqlPedidoFreteRomaneio, {{"SEQUENCIAL_ROMANEIO", romaneio}});
}

// Whether the client's freight may be typed is a property of each order, so the column is opened
// or locked again at each row.
void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterScroll(TDataSet*)
{
    viewPedidoFreteVALOR_FRETE->Options.Editing = NumeroCampo(Q_PedidoFrete, QStringLiteral("HABILITA_FRETE_CLIENTE")) != 0;
}

// Same rule as for the hand-priced grid, from the automatic query's own total: open freight with
// at least one order updates the list, a closed one keeps its value.
void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterOpen(TDataSet*)
{
    FormataGradeFretePedido(Q_FretePedidoAutomatico);
    if (!FreteFechado() && !Q_FretePedidoAutomatico.IsEmpty())
        GravaCampo("VALOR_FRETE", Q_FretePedidoAutomatico.FieldByName(QStringLiteral("VALOR_FRETE_PAGAR_TOTAL")).Value());
}

// Only stores the row. Unlike the hand-priced grid nothing is recalculated here; the new
// apportioning takes effect when the user calculates the freight.
void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterPost(TDataSet*) { AplicaEmTransacao(Q_FretePedidoAutomatico); }

// Besides the order's own permission, a closed freight locks the column, so moving between rows
// cannot open it again.
void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterScroll(TDataSet*)
{
    viewFretePedidoAutomaticoVALOR_FRETE->Options.Editing =
        NumeroCampo(Q_FretePedidoAutomatico, QStringLiteral("HABILITA_FRETE_CLIENTE")) != 0 && !FreteFechado();
}

// ---- set-up of the freight queries (called from the items' set-up) ----------------------------

namespace {
// The orders' freight grids: only modified here, never inserted nor deleted.
void LigaGradeFrete(TQuery& q, TUpdateSQL& u, TDataSource& ds, TcxGridDBTableView* view, const char* nome, const char* sql, const char* modifica)
{
    // The insert and delete texts hold only an SQL comment, so the update is the one statement
    // that changes an order from these grids.
    romaneio::LigaGradeEditavel(q, u, ds, view, nome, sql, QStringLiteral("/* orders are not inserted here */"), QString::fromUtf8(modifica),
                                QStringLiteral("/* orders are not deleted here */"));
}
} // namespace

// Entry point for code outside this source, where the statement's constant is not visible. Opening
// also sets the list's freight through Q_PedidoFreteAfterOpen.
void TF_Faturamento_Detalhe_Romaneio::AbrePedidoFrete()
{
    AbreFreteRomaneio(Q_PedidoFrete, kSqlPedidoFreteRomaneio, {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
}

// Connects queries, grids, buttons and texts once. It has to run before the freight is first
// opened: several openings pass no parameters and count on the BeforeOpen handlers set here, and
// the grids count on AfterOpen for formats and the list's total.
void TF_Faturamento_Detalhe_Romaneio::CriaFrete()
{
    LigaGradeFrete(Q_PedidoFrete, Upd_PedidoFrete, DS_PedidoFrete, viewPedidoFrete, "Q_PedidoFrete", kSqlPedidoFreteRomaneio,
                   kSqlModificaPedidoFreteRomaneio);
    Q_PedidoFrete.AfterOpen = [this](TDataSet* d) { Q_PedidoFreteAfterOpen(d); };
    // BeforePost and AfterPost work as a pair: the first keeps the old apportioning that the
    // second compares. The automatic grid needs no such pair, as its posts do not recalculate.
    Q_PedidoFrete.BeforePost = [this](TDataSet* d) { Q_PedidoFreteBeforePost(d); };
    Q_PedidoFrete.AfterPost = [this](TDataSet* d) { Q_PedidoFreteAfterPost(d); };
    Q_PedidoFrete.AfterScroll = [this](TDataSet* d) { Q_PedidoFreteAfterScroll(d); };
    LigaGradeFrete(Q_FretePedidoAutomatico, UPD_FretePedidoAutomatico, DS_FretePedidoAutomatico, viewFretePedidoAutomatico,
                   "Q_FretePedidoAutomatico", kSqlFretePedidoAutomaticoRomaneio, kSqlModificaFretePedidoAutomaticoRomaneio);
    Q_FretePedidoAutomatico.AfterOpen = [this](TDataSet* d) { Q_FretePedidoAutomaticoAfterOpen(d); };
    Q_FretePedidoAutomatico.AfterPost = [this](TDataSet* d) { Q_FretePedidoAutomaticoAfterPost(d); };
    Q_FretePedidoAutomatico.AfterScroll = [this](TDataSet* d) { Q_FretePedidoAutomaticoAfterScroll(d); };
    btnCalcularFrete->OnClick = [this](TObject* s) { b_CalcularFreteClick(s); };
    btnFecharFrete->OnClick = [this](TObject* s) { b_FecharFreteClick(s); };
    DBEdit101->OnExit = [this](TObject* s) { DBEdit101Exit(s); };
    Qr_TipoTabelaFrete.BeforeOpen = [this](TDataSet* d) { Qr_TipoTabelaFreteBeforeOpen(d); };
    Q_Distancia_km.BeforeOpen = [this](TDataSet* d) { Q_Distancia_kmBeforeOpen(d); };
    Q_ValorFrete.BeforeOpen = [this](TDataSet* d) { Q_ValorFreteBeforeOpen(d); };
    Q_TabelaPreco.BeforeOpen = [this](TDataSet* d) { Q_TabelaPrecoBeforeOpen(d); };
    Q_TabelaPreco.Name(QStringLiteral("Q_TabelaPreco"));
    pgc_dados_gerais->OnChange = [this](TObject* s) { pgc_dados_geraisChange(s); };
    // Only the hand-priced grid saves on entering and leaving; the automatic one is posted by
    // b_CalcularFreteClick.
    grdPedidoFrete->OnEnter = [this](TObject* s) { cxGrid1Enter(s); };
    grdPedidoFrete->OnExit = [this](TObject* s) { cxGrid1Exit(s); };
    // The page's figures come from their own queries; the rest is the list's row.
    const std::pair<TDataSource*, TQuery*> fontes[] = {{&DS_TabelaPreco, &Q_TabelaPreco}, {&DS_Distancia_km, &Q_Distancia_km},
                                                       {&DS_ValorFrete, &Q_ValorFrete}, {&DS_PesoBruto, &Q_PesoBruto},
                                                       {&DS_PesagemFrete, &Q_Pesagem}};
    // The sources are tied to their queries here, before the texts below are given them, and the
    // queries may still be closed: the texts fill when each one opens.
    for (const auto& [ds, q] : fontes) ds->DataSet(q);
    for (TDBText* t : {txtDescricaoTabela, txtDescricaoFrota, txtDescricaoTipoValor, txtValorTabela, txtDistanciaKmViagem, txtValorKm,
                       txtValorFechado, txtBonusKm, txtBonusPeso, txtTotalFreteTabela, txtLabelPesoAcima})
        t->DataSource(&DS_TabelaPreco);
    txtDistanciaKm->DataSource(&DS_Distancia_km);
    txtTotalFrete->DataSource(&DS_ValorFrete);
    txtPesoBrutoRomaneio->DataSource(&DS_PesoBruto);
    // Gross and net weight are two columns of the same query, hence the shared source.
    txtPesoLiquidoRomaneio->DataSource(&DS_PesoBruto);
    txtPesoBalancao->DataSource(&DS_PesagemFrete);
    chkPagarEntrega->DataSource(Faturamento ? &Faturamento->DS_Romaneio : nullptr);
    // The box stores 1 or 0 in the list, and AtualizaValoresTela sends the delivery charge flag as
    // 1 only for a stored 1.
    chkPagarEntrega->ValueChecked = QStringLiteral("1");
    chkPagarEntrega->ValueUnchecked = QStringLiteral("0");
    // Formats belong to the fields of the opened query, so they are applied at each opening.
    Q_ValorFrete.AfterOpen = [this](TDataSet*) { FormataCamposFrete(Q_ValorFrete, {"VALOR_FRETE"}, "#,###,###,##0.0000"); };
    Q_PesoBruto.AfterOpen = [this](TDataSet*) { FormataCamposFrete(Q_PesoBruto, {"PESO_BRUTO", "PESO_LIQUIDO"}, "#,###,###,##0.000"); };
    Q_TabelaPreco.AfterOpen = [this](TDataSet*) {
        FormataCamposFrete(Q_TabelaPreco, {"CAPACIDADE_CARGA", "CAPACIDADE_KG"}, ",0.000");
        FormataCamposFrete(Q_TabelaPreco, {"VALOR", "BONUS_KM", "BONUS_PESO", "VALOR_TOTAL_FRETE", "DISTANCIA_KM_VIAGEM", "VALOR_KM"}, "##,###,##0.00");
    };
}

// Lists this source's freight statements for ComandosItensEFrete. The list is kept by hand, so a
// statement added above has to be added here too.
QStringList TF_Faturamento_Detalhe_Romaneio::ComandosFrete()
{
    QStringList l;
    for (const char* s : {kSqlPedidoFreteRomaneio, kSqlModificaPedidoFreteRomaneio, kSqlFretePedidoAutomaticoRomaneio,
                          kSqlModificaFretePedidoAutomaticoRomaneio, kSqlTipoTabelaFreteRomaneio, kSqlDistanciaKmRomaneio,
                          kSqlValorFreteRomaneio, kSqlPesoBrutoRomaneio, kSqlValoresTelaAutomaticoRomaneio,
                          kSqlVerificaTipoTabelaFreteRomaneio, kSqlTabelaPrecoRomaneio, kSqlCalcularFreteManual, kSqlCalcularFreteAutomatico, kSqlContainerFreteRomaneio})
        l << QString::fromUtf8(s);
    return l;
}
