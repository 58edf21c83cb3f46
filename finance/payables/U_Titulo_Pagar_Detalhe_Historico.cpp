// The read-only views of the payable-title detail: its settlements and reversals with
// the summary per currency, the purchase invoices it pays, the advances it consumed or
// that consumed it, cancelled electronic payments, cancelled settlements and approvals;
// what was paid outside the modalities, the settlement grid's colours and the printout.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QScopeGuard>
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Field.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/report/PPReport.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {
// Five sources of settlement rows; the first one's key condition is followed by the
// marker where the paid-without-modality total adds its criterion.
const char* const kSQLBaixa =
    "SELECT /*PRG #4044*/ X.ESTORNO, X.SITUACAO, X.DATA, X.CODIGO_TIPO_BAIXA, I.CIFRA, X.CODIGO_BANCO, X.CODIGO_AGENCIA, X.NUMERO_CONTA,\n"
    "       X.DOCUMENTO, X.ACRESCIMOS, X.DESCONTOS, X.VALOR_LIQUIDO, X.VALOR_BRUTO, X.VALOR_COTACAO, X.OBSERVACAO, X.CONCILIADO, X.USUARIO,\n"
    "       X.DATA_CRIACAO, X.DESCRICAO_ORIGEM_LANCAMENTO, T.DESCONTO_DIARIO,\n"
    "       CASE WHEN T.CODIGO_INDICE <> C.MOEDA_NACIONAL\n"
    "            THEN (T.VALOR - ROUND(NORVA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2))\n"
    "                 * NORVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)\n"
    "            ELSE NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) END VALOR_ABERTO,\n"
    "       SUM(CASE WHEN X.SITUACAO = 'Aprovado' THEN X.VALOR_LIQUIDO ELSE 0 END) OVER () VALOR_LIQUIDADO\n"
    "  FROM (SELECT 0 ESTORNO, 'Aprovado' SITUACAO, pagamento_titulo.DATA, pagamento_titulo.CODIGO_TIPO_BAIXA,\n"
    "               pagamento_titulo.MOEDA_PAGAMENTO CODIGO_MOEDA, NVL(CC.CODIGO_BANCO, 0) CODIGO_BANCO, NVL(CC.CODIGO_AGENCIA, '0') CODIGO_AGENCIA,\n"
    "               NVL(CC.NUMERO_CONTA, '0') NUMERO_CONTA, '(' || NVL(M.CODIGO_ESPECIE_MOVIMENTO, '0') || ') ' || NVL(M.DOCUMENTO, '0') DOCUMENTO,\n"
    "               NVL(pagamento_titulo.ACRESCIMO1, 0) + NVL(pagamento_titulo.ACRESCIMO2, 0) ACRESCIMOS,\n"
    "               NVL(pagamento_titulo.DESCONTO1, 0) + NVL(pagamento_titulo.DESCONTO2, 0) DESCONTOS, pagamento_titulo.VALOR_LIQUIDO,\n"
    "               pagamento_titulo.VALOR_BRUTO, pagamento_titulo.VALOR_COTACAO, pagamento_titulo.OBSERVACAO,\n"
    "               DECODE(M.SITUACAO, 'C', '*', '') CONCILIADO, pagamento_titulo.USUARIO, pagamento_titulo.DATA_CRIACAO,\n"
    "               'Pagar' DESCRICAO_ORIGEM_LANCAMENTO\n"
    "          FROM NORVA_FIN.PAGAMENTO_TITULO pagamento_titulo\n"
    "          LEFT JOIN NORVA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = pagamento_titulo.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
    "          LEFT JOIN NORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
    "         WHERE pagamento_titulo.SEQUENCIAL_TITULO_PAGAR = :sequencial /*FILTRO*/\n"
    "        UNION ALL\n"
    "        SELECT 0, 'Aprovado', F.DATA, F.CODIGO_TIPO_BAIXA,\n"
    "               DECODE(TF.CODIGO_INDICE, CF.MOEDA_ESTRANGEIRA1, TF.CODIGO_INDICE, CF.MOEDA_NACIONAL), 0, '', '0',\n"
    "               NVL2(D.NOTA_DEVOLUCAO, '(DEV-NF: ' || D.NOTA_DEVOLUCAO || ')', '(' || EF.CODIGO_ESPECIE || ') ' || TF.NUMERO_TITULO),\n"
    "               NVL(F.ACRESCIMO1, 0) + NVL(F.ACRESCIMO2, 0), NVL(F.DESCONTO1, 0) + NVL(F.DESCONTO2, 0), F.VALOR_LIQUIDO, F.VALOR_BRUTO, 0,\n"
    "               F.OBSERVACAO, '', F.USUARIO, F.DATA_CRIACAO, DECODE(F.ORIGEM_LANCAMENTO, 'LTR', 'Receber', 'Pagar')\n"
    "          FROM NORVA_FIN.PAGAMENTO_FATURA F\n"
    "          JOIN NORVA_FIN.TITULO_PAGAR TF ON TF.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
    "          JOIN NORVA_FIN.ESPECIE_TITULO EF ON EF.SEQUENCIAL_ESPECIE_TITULO = TF.SEQUENCIAL_ESPECIE_TITULO\n"
    "          LEFT JOIN NORVA_MAT.NOTA_DEVOLUCAO_ABATIMENTO D ON D.ID_PAGAMENTO_FATURA = F.ID_PAGAMENTO_FATURA\n"
    "          CROSS JOIN NORVA.CONFIG_NORVA CF\n"
    "         WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "        UNION ALL\n"
    "        SELECT 0, 'Aguardando Aprovação', W.DATA, W.CODIGO_TIPO_BAIXA,\n"
    "               DECODE(TW.CODIGO_INDICE, CW.MOEDA_ESTRANGEIRA1, TW.CODIGO_INDICE, CW.MOEDA_NACIONAL), 0, '', '0',\n"
    "               '(' || EW.CODIGO_ESPECIE || ') ' || TW.NUMERO_TITULO,\n"
    "               NVL(W.ACRESCIMO1, 0) + NVL(W.ACRESCIMO2, 0), NVL(W.DESCONTO1, 0) + NVL(W.DESCONTO2, 0), W.VALOR_LIQUIDO, W.VALOR_BRUTO, 0,\n"
    "               W.OBSERVACAO, '', W.USUARIO, W.DATA_CRIACAO, 'Pagar'\n"
    "          FROM NORVA_GER.PAGAMENTO_FATURA_WF W\n"
    "          JOIN NORVA_FIN.TITULO_PAGAR TW ON TW.SEQUENCIAL_TITULO_PAGAR = W.SEQUENCIAL_TITULO_PAGAR\n"
    "          JOIN NORVA_FIN.ESPECIE_TITULO EW ON EW.SEQUENCIAL_ESPECIE_TITULO = TW.SEQUENCIAL_ESPECIE_TITULO\n"
    "          CROSS JOIN NORVA.CONFIG_NORVA CW\n"
    "         WHERE W.SEQUENCIAL_TITULO_PAGAR = :sequencial AND W.SITUACAO = 'P'\n"
    "        UNION ALL\n"
    "        SELECT 0, 'Aprovado', ME.DATA, PE.CODIGO_TIPO_BAIXA, PE.MOEDA_PAGAMENTO, NVL(CE.CODIGO_BANCO, 0), NVL(CE.CODIGO_AGENCIA, '0'),\n"
    "               NVL(CE.NUMERO_CONTA, '0'), '(' || NVL(ME.CODIGO_ESPECIE_MOVIMENTO, '0') || ') ' || NVL(ME.DOCUMENTO, '0'),\n"
    "               NVL(PE.ACRESCIMO1, 0) + NVL(PE.ACRESCIMO2, 0), NVL(PE.DESCONTO1, 0) + NVL(PE.DESCONTO2, 0), PE.VALOR_LIQUIDO, PE.VALOR_BRUTO,\n"
    "               PE.VALOR_COTACAO, '', '', ME.USUARIO_CRIACAO, ME.DATA_CRIACAO, 'Pagar'\n"
    "          FROM NORVA_FIN.ESTORNO_PAGAMENTO E\n"
    "          JOIN NORVA_FIN.ESTORNO_PAGAMENTO_TITULO PE ON PE.ID_ESTORNO_PAGAMENTO = E.ID_ESTORNO_PAGAMENTO\n"
    "          JOIN NORVA_FIN.MOVIMENTO_BANCARIO ME ON ME.SEQUENCIAL_MOVIMENTO_BANCARIO = E.ID_MOVIMENTO_ESTORNADO\n"
    "          LEFT JOIN NORVA_FIN.CONTA_CORRENTE CE ON CE.SEQUENCIAL_CONTA_CORRENTE = ME.SEQUENCIAL_CONTA_CORRENTE\n"
    "         WHERE PE.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "        UNION ALL\n"
    "        SELECT 1, 'Aprovado', E.DATA, PG.CODIGO_TIPO_BAIXA, PG.MOEDA_PAGAMENTO, NVL(CG.CODIGO_BANCO, 0), NVL(CG.CODIGO_AGENCIA, '0'),\n"
    "               NVL(CG.NUMERO_CONTA, '0'), '(' || NVL(MG.CODIGO_ESPECIE_MOVIMENTO, '0') || ') ' || NVL(MG.DOCUMENTO, '0'),\n"
    "               NVL(PG.ACRESCIMO1, 0) + NVL(PG.ACRESCIMO2, 0), NVL(PG.DESCONTO1, 0) + NVL(PG.DESCONTO2, 0), PG.VALOR_LIQUIDO, PG.VALOR_BRUTO,\n"
    "               PG.VALOR_COTACAO, '', '', E.USUARIO_CRIACAO, E.DATA_CRIACAO, 'Pagar'\n"
    "          FROM NORVA_FIN.ESTORNO_PAGAMENTO E\n"
    "          JOIN NORVA_FIN.ESTORNO_PAGAMENTO_TITULO PG ON PG.ID_ESTORNO_PAGAMENTO = E.ID_ESTORNO_PAGAMENTO\n"
    "          JOIN NORVA_FIN.MOVIMENTO_BANCARIO MG ON MG.SEQUENCIAL_MOVIMENTO_BANCARIO = E.ID_MOVIMENTO_GERADO\n"
    "          LEFT JOIN NORVA_FIN.CONTA_CORRENTE CG ON CG.SEQUENCIAL_CONTA_CORRENTE = MG.SEQUENCIAL_CONTA_CORRENTE\n"
    "         WHERE PG.SEQUENCIAL_TITULO_PAGAR = :sequencial) X\n"
    "  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "  CROSS JOIN NORVA.CONFIG_NORVA C\n"
    "  LEFT JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = X.CODIGO_MOEDA\n"
    " ORDER BY X.DATA, X.DATA_CRIACAO";

// Numbers the title's payments in a currency other than the national one by bank movement and
// returns the currencies of the first and the second. Payments in currencies 1 (national), 5 and
// 7, in that order, give 5 and 7; with fewer than two such payments the missing column is NULL.
// ResumoHistoricoPagamento uses both for its captions and binds them into kSQLResumo.
const char* const kSQLConfigNorva =
    "SELECT /*PRG #4044*/ C.CONTA_MOEDA_INTERNACIONAL,\n"
    "       (SELECT X.MOEDA_PAGAMENTO FROM (SELECT P.MOEDA_PAGAMENTO, ROW_NUMBER() OVER (ORDER BY P.SEQUENCIAL_MOVIMENTO_BANCARIO) N\n"
    "                                         FROM NORVA_FIN.PAGAMENTO_TITULO P\n"
    "                                        WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
    "                                          AND P.MOEDA_PAGAMENTO <> (SELECT N.MOEDA_NACIONAL FROM NORVA.CONFIG_NORVA N)) X\n"
    "         WHERE X.N = 1) MOEDA_INTERNACIONAL1,\n"
    "       (SELECT X.MOEDA_PAGAMENTO FROM (SELECT P.MOEDA_PAGAMENTO, ROW_NUMBER() OVER (ORDER BY P.SEQUENCIAL_MOVIMENTO_BANCARIO) N\n"
    "                                         FROM NORVA_FIN.PAGAMENTO_TITULO P\n"
    "                                        WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
    "                                          AND P.MOEDA_PAGAMENTO <> (SELECT N.MOEDA_NACIONAL FROM NORVA.CONFIG_NORVA N)) X\n"
    "         WHERE X.N = 2) MOEDA_INTERNACIONAL2\n"
    "  FROM NORVA.CONFIG_NORVA C";
// The symbols come from scalar subqueries, so an unset foreign currency gives a NULL symbol and
// the settings row is still returned. An unset international flag reads as 0.
const char* const kSQLCifras =
    "SELECT /*PRG #4044*/ (SELECT I.CIFRA FROM NORVA_FIN.INDICE I WHERE I.CODIGO_INDICE = c.moeda_nacional) CIFRA_NACIONAL,\n"
    "       (SELECT I.CIFRA FROM NORVA_FIN.INDICE I WHERE I.CODIGO_INDICE = c.moeda_estrangeira1) CIFRA_ESTRANGEIRA1,\n"
    "       NVL(c.conta_moeda_internacional, 0) CONTA_MOEDA_INTERNACIONAL\n"
    "  FROM NORVA.config_norva c";
// Settled sums per currency: national, foreign 1 and 2, and the title's first two
// international currencies; invoice payments count in the title's currency.
const char* const kSQLResumo =
    "SELECT /*PRG #4044*/ NVL(SUM(X.N), 0) VALOR_LIQUIDADO_N,\n"
    "       CASE WHEN (SELECT NVL(CONTA_MOEDA_INTERNACIONAL, 0) FROM NORVA.CONFIG_NORVA) = 0 AND NVL(SUM(X.E1), 0) <> 0\n"
    "            THEN NVL(SUM(X.E1), 0) ELSE NVL(SUM(X.I1), 0) END VALOR_LIQUIDADO1_E,\n"
    "       CASE WHEN (SELECT NVL(CONTA_MOEDA_INTERNACIONAL, 0) FROM NORVA.CONFIG_NORVA) = 0 AND NVL(SUM(X.E2), 0) <> 0\n"
    "            THEN NVL(SUM(X.E2), 0) ELSE NVL(SUM(X.I2), 0) END VALOR_LIQUIDADO2_E\n"
    "  FROM (SELECT CASE WHEN P.MOEDA_PAGAMENTO = C.MOEDA_NACIONAL THEN P.VALOR_LIQUIDO END N,\n"
    "               CASE WHEN P.MOEDA_PAGAMENTO = NVL(C.MOEDA_ESTRANGEIRA1, 0) THEN P.VALOR_LIQUIDO END E1,\n"
    "               CASE WHEN P.MOEDA_PAGAMENTO = NVL(C.MOEDA_ESTRANGEIRA2, 0) THEN P.VALOR_LIQUIDO END E2,\n"
    "               CASE WHEN P.MOEDA_PAGAMENTO = NVL(:moeda_internacional1, 0) THEN P.VALOR_LIQUIDO END I1,\n"
    "               CASE WHEN P.MOEDA_PAGAMENTO = NVL(:moeda_internacional2, 0) THEN P.VALOR_LIQUIDO END I2\n"
    "          FROM NORVA_FIN.PAGAMENTO_TITULO P CROSS JOIN NORVA.CONFIG_NORVA C\n"
    "         WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "        UNION ALL\n"
    "        SELECT CASE WHEN T.CODIGO_INDICE <> NVL(C.MOEDA_ESTRANGEIRA1, 0) THEN F.VALOR_LIQUIDO END,\n"
    "               CASE WHEN T.CODIGO_INDICE = NVL(C.MOEDA_ESTRANGEIRA1, 0) THEN F.VALOR_LIQUIDO END,\n"
    "               CASE WHEN T.CODIGO_INDICE = NVL(C.MOEDA_ESTRANGEIRA2, 0) THEN F.VALOR_LIQUIDO END,\n"
    "               CASE WHEN T.CODIGO_INDICE = NVL(:moeda_internacional1, 0) THEN F.VALOR_LIQUIDO END,\n"
    "               CASE WHEN T.CODIGO_INDICE = NVL(:moeda_internacional2, 0) THEN F.VALOR_LIQUIDO END\n"
    "          FROM NORVA_FIN.PAGAMENTO_FATURA F\n"
    "          JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
    "          CROSS JOIN NORVA.CONFIG_NORVA C\n"
    "         WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial) X";

// Joins three ways an invoice can hang on the title: named by the title itself, through its
// instalments, or through a settlement that the title pays. UNION ALL removes no duplicates, so
// the NOT EXISTS tests keep the sources apart: an invoice with instalments is left out of the
// first, and a title that belongs to a settlement is left to the third. The paid value is the
// instalment's in the second source and the invoice total in the other two. The third puts the
// settlement's order and date in the ORDEM_COMPRA column.
const char* const kSQLNotaEntrada =
    "SELECT /*PRG #4044*/ X.* FROM (\n"
    "  SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,\n"
    "         N.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || CN.DESCRICAO DESC_CATEGORIA, N.VALOR_TOTAL, N.VALOR_TOTAL VALOR_PAGO,\n"
    "         CASE WHEN T.ORIGEM = 'A' THEN T.VALOR ELSE 0 END ADIANTAMENTO,\n"
    "         SUBSTR(NORVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250) ORDEM_COMPRA\n"
    "    FROM NORVA_FIN.TITULO_PAGAR T\n"
    "    JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
    "    LEFT JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA CN ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "   WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "     AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
    "     AND NOT EXISTS (SELECT 1 FROM NORVA_PEC.ACERTO_FORMA_PAGAMENTO A WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "  UNION ALL\n"
    "  SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,\n"
    "         N.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || CN.DESCRICAO, N.VALOR_TOTAL, V.VALOR_PAGO,\n"
    "         NVL((SELECT SUM(VA.VALOR_PAGO) FROM NORVA_MAT.VENCIMENTOS_NOTA VA\n"
    "               JOIN NORVA_FIN.TITULO_PAGAR TA ON TA.SEQUENCIAL_TITULO_PAGAR = VA.SEQUENCIAL_TITULO_PAGAR\n"
    "              WHERE VA.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND TA.ORIGEM = 'A'), 0),\n"
    "         SUBSTR(NORVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250)\n"
    "    FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
    "    JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA\n"
    "    LEFT JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA CN ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "   WHERE V.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "     AND NOT EXISTS (SELECT 1 FROM NORVA_PEC.ACERTO_FORMA_PAGAMENTO A WHERE A.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR)\n"
    "  UNION ALL\n"
    "  SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,\n"
    "         N.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || CN.DESCRICAO, N.VALOR_TOTAL, N.VALOR_TOTAL,\n"
    "         AC.VALOR_ADIANTAMENTO,\n"
    "         AC.ID_ORDEM_COMPRA_GADO || ' - ' || TO_CHAR(AC.DATA, 'DD/MM/YYYY')\n"
    "    FROM NORVA_PEC.ACERTO_FORMA_PAGAMENTO AF\n"
    "    JOIN NORVA_PEC.ACERTO AC ON AC.ID_ACERTO = AF.ID_ACERTO\n"
    "    JOIN NORVA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = AC.ID_ACERTO\n"
    "    JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA\n"
    "    LEFT JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA CN ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "   WHERE AF.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR) X";

// The totals of an advance: what compensated it and what was reimbursed, by source.
const char* const kSQLTotalAdiantamento =
    "SELECT /*PRG #4044*/ X.VALOR_ADIANTAMENTO, NVL(SUM(X.COMPENSADO), 0) T_COMPENSADO, NVL(SUM(X.RESARCIDO), 0) T_RESARCIDO,\n"
    "       X.VALOR_ADIANTAMENTO - (NVL(SUM(X.COMPENSADO), 0) + NVL(SUM(X.RESARCIDO), 0)) SALDO\n"
    "  FROM (SELECT AD.VALOR_ADIANTAMENTO, 0 COMPENSADO, R.VALOR - NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER, SYSDATE) RESARCIDO\n"
    "          FROM NORVA_FIN.TITULO_PAGAR T\n"
    "          JOIN NORVA_FIN.ADIANTAMENTO_FORNECEDOR AD ON AD.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR\n"
    "          JOIN NORVA_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = AD.ID_ADIANTAMENTO_FORNECEDOR\n"
    "          JOIN NORVA_FIN.TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER\n"
    "         WHERE T.SEQUENCIAL_TITULO_PAGAR = :Chave /*ADIANTAMENTO*/\n"
    "        UNION ALL\n"
    "        SELECT T.VALOR, V.VALOR_PAGO, 0 FROM NORVA_FIN.TITULO_PAGAR T\n"
    "          JOIN NORVA_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "         WHERE T.SEQUENCIAL_TITULO_PAGAR = :Chave /*ADIANTAMENTO*/\n"
    "        UNION ALL\n"
    "        SELECT T.VALOR, T.VALOR - NVL((SELECT SUM(V.VALOR_PAGO) FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
    "                                        WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0), 0\n"
    "          FROM NORVA_FIN.TITULO_PAGAR T\n"
    "          JOIN NORVA_FIN.HISTORICO_OCORRENCIA H ON H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "          JOIN NORVA_FIN.PARAMETROS PA ON PA.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND PA.OCORRENCIA_ADIANTAMENTO = H.ID_OCORRENCIA_PAGAR\n"
    "         WHERE T.SEQUENCIAL_TITULO_PAGAR = :Chave AND T.ORIGEM = 'A' AND NVL(T.SITUACAO_APROVACAO, 'N') <> 'R'\n"
    "           AND EXISTS (SELECT 1 FROM NORVA_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "           AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ADIANTAMENTO_VIAGEM AV WHERE AV.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR)\n"
    "        UNION ALL\n"
    "        SELECT T.VALOR, LEAST(N.VALOR_TOTAL, T.VALOR), 0 FROM NORVA_FIN.TITULO_PAGAR T\n"
    "          JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
    "         WHERE T.SEQUENCIAL_TITULO_PAGAR = :Chave /*ADIANTAMENTO*/\n"
    "           AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "        UNION ALL\n"
    "        SELECT T.VALOR, PA.VALOR_PAGO, 0 FROM NORVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA\n"
    "          JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_ADIANTAMENTO\n"
    "         WHERE PA.SEQUENCIAL_TITULO_ADIANTAMENTO = :Chave\n"
    "        UNION ALL\n"
    "        SELECT T.VALOR, NULL, NULL FROM NORVA_FIN.TITULO_PAGAR T\n"
    "         WHERE T.SEQUENCIAL_TITULO_PAGAR = :Chave AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL /*ADIANTAMENTO*/\n"
    "           AND NOT EXISTS (SELECT 1 FROM NORVA_FIN.ADIANTAMENTO_RESARCIMENTO AR\n"
    "                            WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR)) X\n"
    " GROUP BY X.VALOR_ADIANTAMENTO";
// The condition of an advance every source but two shares.
const char* const kCondicaoAdiantamento =
    "AND T.ORIGEM = 'A' AND NVL(T.SITUACAO_APROVACAO, 'N') <> 'R'\n"
    "           AND EXISTS (SELECT 1 FROM NORVA_FIN.CUSTO_TITULO_PAGAR C JOIN NORVA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
    "                        WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "           AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ADIANTAMENTO_VIAGEM AV WHERE AV.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR)";
// Read from the advance's side: the key is the advance, and the rows are the titles it helped to
// pay.
const char* const kSQLTipoBaixa =
    "SELECT /*PRG #4044*/ PA.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, F.RAZAO_SOCIAL, T.DATA_BAIXA, PA.VALOR_PAGO\n"
    "  FROM NORVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA\n"
    "  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_PAGAR\n"
    "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = PA.CODIGO_FORNECEDOR\n"
    " WHERE PA.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE";
// The opposite direction: the key is the paid title, and the rows are the advances used on it. The
// analytic sum repeats the total on each row, so it can be read wherever the cursor stands:
// advances of 300 and 200 both carry total_pago 500.
const char* const kSQLTitulosAdiantamento =
    "SELECT /*PRG #4044*/ A.sequencial_titulo_pagar, A.numero_titulo, A.valor, A.data_baixa, A.codigo_fornecedor, F.razao_social,\n"
    "       PA.valor_pago, SUM(PA.valor_pago) OVER () total_pago\n"
    "  FROM NORVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA\n"
    "  JOIN NORVA_FIN.TITULO_PAGAR A ON A.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_ADIANTAMENTO\n"
    "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR\n"
    " WHERE PA.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR";
// Settlement dates before the year 1900 are treated as no date. A return letter outside the four
// listed gives NULL, as this DECODE has no default. The left joins keep a cancellation whose
// payment or modality record is not found.
const char* const kSQLHistoricoCancelamentoPagFor =
    "SELECT /*PRG #4044*/ h.sequencial_pagamento, e.numero_pagamento, h.data_pagamento, m.modalidade_pagamento,\n"
    "       DECODE(h.retorno, 'E', 'Enviado', 'O', 'OK', 'R', 'Rejeitado', 'F', 'Finalizado') retorno,\n"
    "       CASE WHEN h.data_baixa IS NULL OR TO_NUMBER(TO_CHAR(h.data_baixa, 'YYYY')) < 1900 THEN NULL ELSE h.data_baixa END data_baixa,\n"
    "       h.usuario_cancelamento, h.data_cancelamento\n"
    "  FROM NORVA_FIN.historico_cancelamento_pagfor h\n"
    "  LEFT JOIN NORVA_FIN.pagamento_eletronico e ON e.sequencial_pagamento = h.sequencial_pagamento\n"
    "  LEFT JOIN NORVA_FIN.titulo_pagar_modalidade m ON m.Id_Titulo_Pagar_Modalidade = h.Id_Titulo_Pagar_Modalidade\n"
    " WHERE h.sequencial_titulo_pagar = :sequencial_titulo_pagar\n"
    " ORDER BY h.data_cancelamento DESC";
// The document number is matched together with the type, so a record of another type with the same
// number stays out of the list.
const char* const kSQLHistoricoCancelamento =
    "select h.data_criacao, h.data, h.usuario, h.valor from NORVA_FIN.historico_cancelamento_liquida h where tipo = 'P' and id_documento = "
    ":sequencial_titulo order by data_criacao desc";
// The creation of the title is added as a made-up first row: ORDEM 1 places it ahead of the
// approval steps, which carry 2 and follow in the order of their identifiers. Any approval letter
// that is not listed shows as 'Pendente'.
const char* const kSQLHistoricoAprovacao =
    "SELECT /*PRG #4044*/ X.TIPO, X.TIPO_DESCRICAO, X.USUARIO, X.DATA FROM (\n"
    "  SELECT 'C' TIPO, 'Criação' TIPO_DESCRICAO, T.USUARIO_CRIACAO USUARIO, T.DATA_CRIACAO DATA, 1 ORDEM, 0 ID\n"
    "    FROM NORVA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
    "  UNION ALL\n"
    "  SELECT A.TIPO, DECODE(A.TIPO, 'V', 'Visto', 'A', 'Aprovação', 'R', 'Redirecionada', 'N', 'Não Aprovado', 'Pendente'), A.USUARIO, A.DATA,\n"
    "         2, A.ID_TITULO_PAGAR_APROVACAO\n"
    "    FROM NORVA_FIN.titulo_pagar_aprovacao A WHERE A.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar) X\n"
    " ORDER BY X.ORDEM, X.ID, X.DATA";
// When the company is NULL or 0 the DECODE compares the column with itself, which lets all
// companies' parameters through, and MAX then takes the largest. With companies set to 1 and 3
// approvals, a title without a company gets 3. A company with the quantity unset counts as 1, and
// if no row matches, MAX still returns one row holding NULL.
const char* const kSQLParametros =
    "select max(nvl(p.qtde_aprovacao_financeira,1)) qtde_aprovacao_financeira from NORVA_FIN.parametros p where p.codigo_empresa = "
    "decode(nvl(:codigo_empresa,0),0,p.codigo_empresa,:codigo_empresa)";

// Puts the shared advance condition at each marker. Two of the six sources carry no marker: the
// one based on occurrences spells out a condition of its own, and the one based on payments with
// an advance goes by the advance's key alone. The condition uses alias T and starts with AND, so a
// marker must stand inside a WHERE where T is known. The balance is the advance less both sums:
// 1000 with 600 compensated and 150 reimbursed leaves 250. An advance that no source matches gives
// no row at all.
QString SQLTotalAdiantamento()
{
    QString s = QString::fromUtf8(kSQLTotalAdiantamento);
    s.replace(QStringLiteral("/*ADIANTAMENTO*/"), QString::fromUtf8(kCondicaoAdiantamento));
    return s;
}

} // namespace

// Columns the dataset lacks are skipped, so a list may name fields that are not there. Fields
// exist only while a query is open, which is why the callers are AfterOpen handlers.
void TF_Titulo_Pagar_Detalhe::FormataCampos(TDataSet& d, std::initializer_list<const char*> campos, const char* formato)
{
    for (const char* c : campos)
        if (TField* f = d.FindField(QLatin1String(c))) f->DisplayFormat(QString::fromLatin1(formato));
}

// Lists the one statement of this group that is run through AbreConsulta; the others are the texts
// of named query members.
QStringList TF_Titulo_Pagar_Detalhe::SentencasHistorico() { return {QString::fromUtf8(kSQLCifras)}; }

// Has to run before any of these queries is opened, since it gives them their text and the
// handlers that format fields and fill labels.
void TF_Titulo_Pagar_Detalhe::LigaHistorico()
{
    // One table pairs each query with its name and statement, so a new view needs a single entry
    // here plus its handlers below. Q_Total is the exception in that its text is assembled first.
    const std::pair<TQuery*, std::pair<const char*, QString>> consultas[] = {
        {&Q_Baixa, {"Q_Baixa", QString::fromUtf8(kSQLBaixa)}},
        {&Q_ConfigNorva, {"Q_ConfigNorva", QString::fromUtf8(kSQLConfigNorva)}},
        {&Q_Resumo, {"Q_Resumo", QString::fromUtf8(kSQLResumo)}},
        {&Q_NotaEntrada, {"Q_NotaEntrada", QString::fromUtf8(kSQLNotaEntrada)}},
        {&Q_Total, {"Q_Total", SQLTotalAdiantamento()}},
        {&Q_TipoBaixa, {"Q_TipoBaixa", QString::fromUtf8(kSQLTipoBaixa)}},
        {&Q_TitulosAdiantamento, {"Q_TitulosAdiantamento", QString::fromUtf8(kSQLTitulosAdiantamento)}},
        {&Q_HistoricoCancelamentoPagFor, {"Q_HistoricoCancelamentoPagFor", QString::fromUtf8(kSQLHistoricoCancelamentoPagFor)}},
        {&Q_HistoricoCancelamento, {"Q_HistoricoCancelamento", QString::fromUtf8(kSQLHistoricoCancelamento)}},
        {&Q_HistoricoAprovacao, {"Q_HistoricoAprovacao", QString::fromUtf8(kSQLHistoricoAprovacao)}},
        {&Q_Parametros, {"Q_Parametros", QString::fromUtf8(kSQLParametros)}}};
    for (const auto& [q, v] : consultas) {
        q->Name(QLatin1String(v.first));
        q->SQL.Text(v.second);
    }
    Q_Baixa.AfterOpen = [this](TDataSet* d) { Q_BaixaAfterOpen(d); };
    Q_Resumo.AfterOpen = [this](TDataSet* d) { Q_ResumoAfterOpen(d); };
    Q_NotaEntrada.AfterOpen = [this](TDataSet* d) { Q_NotaEntradaAfterOpen(d); };
    Q_NotaEntrada.AfterScroll = [this](TDataSet* d) { Q_NotaEntradaAfterScroll(d); };
    // The company has to be bound before the statement executes, hence BeforeOpen rather than
    // AfterOpen.
    Q_Parametros.BeforeOpen = [this](TDataSet* d) { Q_ParametrosBeforeOpen(d); };
    Q_Total.AfterOpen = [this](TDataSet* d) { Q_TotalAfterOpen(d); };
    Q_HistoricoAprovacao.AfterOpen = [this](TDataSet* d) { Q_TotalAfterOpen(d); };
    Q_TipoBaixa.AfterOpen = [this](TDataSet* d) { Q_TipoBaixaAfterOpen(d); };
    Q_TitulosAdiantamento.AfterOpen = [this](TDataSet* d) { Q_TitulosAdiantamentoAfterOpen(d); };
    Q_HistoricoCancelamento.AfterOpen = [this](TDataSet* d) { Q_HistoricoCancelamentoAfterOpen(d); };
    b_imprimir->OnClick = [this](TObject* s) { b_imprimirClick(s); };
    // With default drawing off, the handler paints each cell once, in the chosen colour.
    DBGrid1->DefaultDrawing = false;
    DBGrid1->OnDrawColumnCell = [this](TObject*, const QRect& area, int coluna, TColumn* c, TGridDrawState estado) {
        // While a cell is painted the dataset stands on that cell's row, so the colour is read
        // from the current record. The font must be set before the default drawing, which uses it.
        // A selected row counts as selected only while the grid has the focus.
        DBGrid1->Canvas.Font.Color(CorLinhaBaixa(Q_Baixa, (estado & gdSelected) && DBGrid1->Focused()));
        DBGrid1->DefaultDrawColumnCell(area, coluna, c, estado);
    };
}

// ---- opening the views ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Q_BaixaAfterOpen(TDataSet*)
{
    // Runs after each opening of Q_Baixa, including the filtered one made by
    // ValorPagoSemModalidade.
    FormataCampos(Q_Baixa, {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO", "VALOR_COTACAO"},
                  "##,###,##0.00");
    FormataCampos(Q_Baixa, {"VALOR_LIQUIDADO"}, "##,###,##0.00");
    // VALOR_ABERTO is computed from the title and repeated on each settlement row, so the first
    // row is enough. A title without settlements has no row to carry it, and its updated value is
    // shown instead.
    const double aberto = Q_Baixa.IsEmpty() ? NumeroCampo(*MainTable, QStringLiteral("VALOR_ATUALIZADO")) : NumeroCampo(Q_Baixa, QStringLiteral("VALOR_ABERTO"));
    lbEmAberto->Caption(FormatFloat(QStringLiteral("##,###,##0.00"), aberto));
}

void TF_Titulo_Pagar_Detalhe::Q_ResumoAfterOpen(TDataSet*)
{
    FormataCampos(Q_Resumo, {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"}, ",0.00");
    // The summary aggregates without a GROUP BY, so it returns one row even for a title with no
    // payments, with its NULL sums turned into 0. The labels then read zero rather than staying on
    // the previous title's amounts.
    const auto texto = [this](const char* c) { return FormatFloat(QStringLiteral(",0.00"), NumeroCampo(Q_Resumo, QLatin1String(c))); };
    lbLiquidadoNacional->Caption(texto("VALOR_LIQUIDADO_N"));
    lbLiquidado1->Caption(texto("VALOR_LIQUIDADO1_E"));
    lbLiquidado2->Caption(texto("VALOR_LIQUIDADO2_E"));
}

void TF_Titulo_Pagar_Detalhe::Q_NotaEntradaAfterOpen(TDataSet*)
{
    FormataCampos(Q_NotaEntrada, {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"}, ",0.00");
    // Attachments belong to an invoice, so the button needs at least one row.
    B_AnexosNotaEntrada->Enabled(!Q_NotaEntrada.IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::Q_TotalAfterOpen(TDataSet*)
{
    FormataCampos(Q_Total, {"SALDO", "VALOR_ADIANTAMENTO", "T_RESARCIDO", "T_COMPENSADO"}, "##,###,##0.00");
}

// Repeats the test made on opening, so the button also follows later moves in the list.
void TF_Titulo_Pagar_Detalhe::Q_NotaEntradaAfterScroll(TDataSet*) { B_AnexosNotaEntrada->Enabled(!Q_NotaEntrada.IsEmpty()); }

// The approval parameters are the title's company's; all companies' when it has none.
void TF_Titulo_Pagar_Detalhe::Q_ParametrosBeforeOpen(TDataSet*)
{
    // Read from the title's current row at each opening, so a caller need not bind the company
    // itself.
    Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).Value(MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
}

void TF_Titulo_Pagar_Detalhe::MenuItem6Click(TObject*)
{
    // The menu entry goes through the button, so it obeys the button's enabled state and there is
    // one place that decides whether printing is offered.
    if (b_imprimir->Enabled()) b_imprimir->Click();
}

void TF_Titulo_Pagar_Detalhe::Vencimentos1Click(TObject*)
{
    // Same arrangement as the print entry: the button decides, the menu only forwards.
    if (SpeedButton6->Enabled()) SpeedButton6->Click();
}

void TF_Titulo_Pagar_Detalhe::Q_TipoBaixaAfterOpen(TDataSet*) { FormataCampos(Q_TipoBaixa, {"VALOR_PAGO"}, ",0.00"); }

void TF_Titulo_Pagar_Detalhe::Q_TitulosAdiantamentoAfterOpen(TDataSet*)
{
    // The second section of the format is used for negative amounts and writes the minus sign
    // itself.
    FormataCampos(Q_TitulosAdiantamento, {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"}, ",0.00;-,0.00");
    // The tab appears only for a title that consumed an advance, and the decision is made again
    // each time the query opens.
    tabTitulosAdiantamento->TabVisible(!Q_TitulosAdiantamento.IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoCancelamentoAfterOpen(TDataSet*) { FormataCampos(Q_HistoricoCancelamento, {"valor"}, "##,###,##0.00"); }

void TF_Titulo_Pagar_Detalhe::AbreBaixas()
{
    // The text is set afresh on each call, which also removes the criterion that
    // ValorPagoSemModalidade puts into it. The query is closed first because its statement is
    // about to change. The date comes from the server without its time part, so the open value
    // does not depend on the workstation's clock.
    Q_Baixa.Close();
    Q_Baixa.SQL.Text(sql_baixa);
    ReabreConsulta(Q_Baixa, {{"sequencial", Variant(Chave())}, {"HOJE", Variant(DataServidor().DatePart())}});
}

// ---- paid outside the modalities -----------------------------------------------------------------------

double TF_Titulo_Pagar_Detalhe::ValorPagoSemModalidade()
{
    // Borrows the settlement query instead of keeping a second copy of its long statement, so it
    // has to restore the list before it returns. Starting from sql_baixa guarantees that the
    // marker is there to be replaced.
    Q_Baixa.Close();
    Q_Baixa.SQL.Text(sql_baixa);
    // Only the first source carries the marker, so only direct payments are narrowed to those
    // without a modality. The rows of the other four sources come through unfiltered and enter the
    // total.
    SubstituiTextoSQL(Q_Baixa, QStringLiteral("/*FILTRO*/"), QStringLiteral("AND pagamento_titulo.id_titulo_pagar_modalidade is null"));
    ReabreConsulta(Q_Baixa, {{"sequencial", Variant(Chave())}, {"HOJE", Variant(DataServidor().DatePart())}});
    double total = 0;
    {
        // The grid is not repainted with the filtered rows meanwhile.
        Q_Baixa.DisableControls();
        // The guard turns the controls back on even if reading a field throws. Its block ends
        // before AbreBaixas, so the grid is live again when the full list is reopened.
        const auto reativa = qScopeGuard([this] { Q_Baixa.EnableControls(); });
        for (Q_Baixa.First(); !Q_Baixa.Eof(); Q_Baixa.Next()) {
            const double bruto = NumeroCampo(Q_Baixa, QStringLiteral("VALOR_BRUTO"));
            // Reversal rows are subtracted. A payment of 500 that was reversed comes as one row
            // with ESTORNO 0 and one with ESTORNO 1, which cancel out; with a further payment of
            // 200 the total is 500 - 500 + 200 = 200. The gross value is summed, not the net one.
            total += NumeroCampo(Q_Baixa, QStringLiteral("ESTORNO")) == 0 ? bruto : -bruto;
        }
    }
    // The screen's list is the whole history again.
    AbreBaixas();
    return total;
}

// ---- the summary of the payment history ------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Exibe_Moeda_Estrangeira(bool exibe)
{
    // The legend and the national panel show in both layouts; only the rate and the foreign panel
    // depend on the flag.
    pLegenda->Visible(true);
    pMoedaNacional->Visible(true);
    pCotacao->Visible(exibe);
    pMoedaEstrangeira->Visible(exibe);
    if (exibe) {
        pLegenda->Left(0);
        // The positions fit together: the national panel starts at 185 and is 409 wide, so it ends
        // at 594, leaving 8 before the rate panel at 602. Changing one of these numbers means
        // changing its neighbours.
        pCotacao->Left(602);
        pMoedaEstrangeira->Left(680);
        pMoedaNacional->Left(185);
        pMoedaNacional->Width(409);
        // Brought forward after they are placed, so that no other control covers them where their
        // areas meet.
        for (TControl* c : std::initializer_list<TControl*>{pCotacao, pMoedaEstrangeira, pMoedaNacional}) c->BringToFront();
    } else {
        // With the two foreign panels hidden, the national one widens over the space they leave.
        // Its left edge is not touched.
        pMoedaNacional->Width(608);
    }
}

void TF_Titulo_Pagar_Detalhe::ResumoHistoricoPagamento()
{
    // The order matters here: Q_ConfigNorva finds the title's international currencies, the
    // captions and visible lines are derived from them, and Q_Resumo is opened last with the same
    // two currencies bound, so its sums match the lines shown. Opening it fills the value labels
    // through its AfterOpen handler.
    const Variant chave(Chave());
    ReabreConsulta(Q_ConfigNorva, {{"sequencial_titulo_pagar", chave}});
    // The currency symbols of the company.
    auto cifras = AbreConsulta(QString::fromUtf8(kSQLCifras));
    const QString nacional = TextoCampo(*cifras, QStringLiteral("CIFRA_NACIONAL"));
    const QString estrangeira1 = TextoCampo(*cifras, QStringLiteral("CIFRA_ESTRANGEIRA1"));
    // Compared with both 0 and 1 below: 0 takes part in hiding the foreign lines, while 1 rules
    // out the single line for the configured foreign currency.
    const double contaInternacional = NumeroCampo(*cifras, QStringLiteral("CONTA_MOEDA_INTERNACIONAL"));
    const Variant moeda1 = ValorDe(Q_ConfigNorva, "MOEDA_INTERNACIONAL1"), moeda2 = ValorDe(Q_ConfigNorva, "MOEDA_INTERNACIONAL2");
    // No symbol is looked up for a missing currency. The branches below take an empty symbol to
    // mean that there is no such currency, so a blank symbol has the same effect.
    const QString internacional1 = moeda1.IsNullOrEmpty() ? QString() : CifraIndice(moeda1);
    const QString internacional2 = moeda2.IsNullOrEmpty() ? QString() : CifraIndice(moeda2);
    // Wraps a symbol for use after a caption: R$ becomes " (R$) ", with a space on either side.
    const auto entre = [](const QString& c) { return QStringLiteral(" (") + c + QStringLiteral(") "); };
    // The national currency's caption, and the foreign lines the settings ask for.
    lbMoedaNacional->Caption(QStringLiteral("Moeda Nacional") + entre(nacional));
    // A starting value from the title's row; for a foreign title the symbol looked up from its
    // index replaces it a few lines below.
    lbMoedaEstrangeira->Caption(TextoCampo(*MainTable, QStringLiteral("CIFRA")));
    const Variant indice = MainTable->FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
    // Both sides are compared as text, because the setting and the field may hold different types.
    const bool estrangeira = indice.ToString() != LeConfiguracao(QStringLiteral("MOEDA_NACIONAL")).ToString();
    Exibe_Moeda_Estrangeira(estrangeira);
    if (estrangeira) lbMoedaEstrangeira->Caption(CifraIndice(indice));
    // The foreign lines.
    bool linha1 = true, linha2 = true;
    // The captions are reset on every run because the branches below append to them. Otherwise the
    // symbols would pile up each time another title is shown.
    LbEstrangeira1->Caption(QStringLiteral("Liquidado"));
    LbEstrangeira2->Caption(QStringLiteral("Liquidado"));
    if (cifras->IsEmpty()) {
        // Without the settings only the first line goes; the second stays as it was.
        linha1 = false;
        linha2 = LbEstrangeira2->Visible();
    } else if (estrangeira1.isEmpty() && contaInternacional == 0 && internacional1.isEmpty() && internacional2.isEmpty()) {
        // No foreign currency is configured, none was used in a payment and the international flag
        // is 0, so neither line has anything to show.
        linha1 = linha2 = false;
    } else if (contaInternacional != 1 && internacional1.isEmpty() && internacional2.isEmpty()) {
        // A foreign currency is configured but no payment was made in a non-national one. One line
        // is enough: with the symbol US$ it reads "Liquidado (US$) ".
        LbEstrangeira1->Caption(LbEstrangeira1->Caption() + entre(estrangeira1));
        linha2 = false;
    } else {
        // Reached when a payment used an international currency or when the flag is 1. Each line
        // then stands for one currency found by Q_ConfigNorva: with US$ as the first and no
        // second, the first line shows and the second is hidden.
        lbMoedaEstrangeira->Caption(lbMoedaEstrangeira->Caption() + entre(internacional1));
        linha1 = !internacional1.isEmpty();
        linha2 = !internacional2.isEmpty();
        if (linha1) LbEstrangeira1->Caption(LbEstrangeira1->Caption() + entre(internacional1));
        if (linha2) LbEstrangeira2->Caption(LbEstrangeira2->Caption() + entre(internacional2));
    }
    // A caption and its value are switched together, and the printout later reads the visibility
    // of LbEstrangeira1 to shape its own summary.
    LbEstrangeira1->Visible(linha1);
    lbLiquidado1->Visible(linha1);
    LbEstrangeira2->Visible(linha2);
    lbLiquidado2->Visible(linha2);
    // "Em Aberto" right below the last visible line; the panel shrinks with it.
    int topo = LbNacional->Top() + 16;
    // Each visible line adds 16. With LbNacional at 10, the open value sits at 26 with no foreign
    // line, 42 with one and 58 with two.
    if (linha1) topo += 16;
    if (linha2) topo += 16;
    Label42->Top(topo);
    lbEmAberto->Top(topo);
    // The 20 added leaves room for the open-value line itself, so the panel is 46, 62 or 78 high
    // in those three cases.
    pMoedaNacional->Height(topo + 20);
    // The summary in the title's currencies.
    ReabreConsulta(Q_Resumo, {{"sequencial", chave}, {"moeda_internacional1", moeda1}, {"moeda_internacional2", moeda2}});
}

// ---- the settlement grid's colours -----------------------------------------------------------------------

TColor TF_Titulo_Pagar_Detalhe::CorLinhaBaixa(const TDataSet& linha, bool selecionadaComFoco)
{
    // Red or black would be hard to read on the highlight of a focused selection, so white wins
    // over the reversal colour. A selected row in a grid without focus keeps its own colour.
    if (selecionadaComFoco) return clWhite;
    return NumeroCampo(linha, QStringLiteral("ESTORNO")) == 1 ? clRed : clBlack;
}

// ---- the printout of the payment history -----------------------------------------------------------------

namespace {
// Caption and value of one printed summary line, kept as a pair so that they are hidden or moved
// together. The pointers refer to controls created on the summary band; the struct does not own
// them.
struct TLinhaResumoImpressa {
    TRpLabel* legenda;
    TRpLabel* valor;
};
} // namespace

void TF_Titulo_Pagar_Detalhe::b_imprimirClick(TObject*)
{
    // An empty list is refused before any report object is built. The settled sums are printed
    // from Q_Resumo as the screen last opened it, as it is not reopened here.
    if (Q_Baixa.IsEmpty()) Recusa(QString::fromUtf8("Não há Dados para Imprimir! "), mtInformation);
    // A4, the settlement list as detail, the title in the header, the summary lines.
    TppReport RB_Relatorio(nullptr);
    RB_Relatorio.DeviceType = QStringLiteral("Screen");
    RB_Relatorio.Page.TopMargin = RB_Relatorio.Page.BottomMargin = RB_Relatorio.Page.LeftMargin = RB_Relatorio.Page.RightMargin = 8;
    // The settlement list drives the report, one detail line for each row. The title and the
    // summary are added as named pipelines for texts that ask for them by name.
    RB_Relatorio.SetDataSet(&Q_Baixa);
    RB_Relatorio.AddPipeline(QStringLiteral("DS_TituloPagar"), MainTable);
    RB_Relatorio.AddPipeline(QStringLiteral("Q_Resumo"), &Q_Resumo);
    // Creates a fixed text of height 5 on the given band and returns it, so a caller can still
    // change its caption, position or state.
    const auto rotulo = [](TRpBand* b, double x, double y, double w, const QString& texto, bool negrito = false) {
        auto* l = b->Create<TRpLabel>(x, y, w, 5);
        l->Caption = texto;
        l->Font.Bold = negrito;
        return l;
    };
    TRpBand* cab = RB_Relatorio.AddHeaderBand();
    // The height has to hold the column headings, which start at 38 and are 5 high, so they end at
    // 43.
    cab->Height = 44;
    auto* logo = cab->Create<TRpImage>(0, 0, 30, 14);
    // The logo is best effort: a failure leaves the image empty and the report prints.
    RB_Relatorio.BeforePrint = [logo](TRpReport*, bool&) {
        // Once a picture is loaded, a later call of the event does not fetch it again.
        if (!logo->Picture.isNull()) return;
        try {
            logo->Picture = LogotipoEmpresa();
        } catch (const Exception&) {
            logo->Picture = QImage();
        }
    };
    rotulo(cab, 60, 0, 80, QString::fromUtf8("Histórico Pagamento"), true);
    const std::pair<const char*, const char*> dadosTitulo[] = {{"Empresa:", "RAZAO_SOCIAL_EMPRESA"},
                                                               {"N° Título:", "NUMERO_TITULO"},
                                                               {"Fornecedor:", "RAZAO_SOCIAL_FORNECEDOR"},
                                                               {"Vencimento:", "DATA_VENCIMENTO"},
                                                               {"Valor:", "VALOR"}};
    // The five title lines start at 8 and step by 5, so the last one begins at 28 and ends at 33,
    // clear of the column headings at 38.
    double y = 8;
    for (const auto& [legenda, campo] : dadosTitulo) {
        rotulo(cab, 34, y, 24, QString::fromUtf8(legenda), true);
        auto* t = cab->Create<TRpDBText>(60, y, 120, 5);
        // The pipeline is named because these values come from the title, not from the settlement
        // list that drives the report.
        t->DataPipelineName = QStringLiteral("DS_TituloPagar");
        t->DataField = QLatin1String(campo);
        // Only the amount gets a money format; an empty format leaves the others as the field
        // presents them.
        t->DisplayFormat = QLatin1String(campo) == QLatin1String("VALOR") ? QStringLiteral("#,0.00;-#,0.00") : QString();
        y += 5;
    }
    // Each entry holds heading, field, left edge, width and whether it is money. A column begins
    // where the previous one ends: Bruto at 42 with width 18 puts Acréscimos at 60. The last ends
    // at 178 + 16 = 194, which is the A4 width of 210 less the two margins of 8, so a new or wider
    // column has to take its room from the others.
    const std::tuple<const char*, const char*, double, double, bool> colunas[] = {
        {"Conc.", "CONCILIADO", 0, 8, false},       {"Data", "DATA", 8, 16, false},           {"Tipo", "CODIGO_TIPO_BAIXA", 24, 8, false},
        {"Moeda", "CIFRA", 32, 10, false},          {"Bruto", "VALOR_BRUTO", 42, 18, true},    {"Acréscimos", "ACRESCIMOS", 60, 18, true},
        {"Descontos", "DESCONTOS", 78, 18, true},   {"Líquido", "VALOR_LIQUIDO", 96, 18, true}, {"Banco", "CODIGO_BANCO", 114, 10, false},
        {"Agência", "CODIGO_AGENCIA", 124, 12, false}, {"Conta", "NUMERO_CONTA", 136, 16, false}, {"Documento", "DOCUMENTO", 152, 26, false},
        {"Usuário", "USUARIO", 178, 16, false}};
    TRpBand* det = RB_Relatorio.AddDetailBand();
    // Equal to the height of the texts in it, so the rows print one under the other without gaps.
    det->Height = 5;
    for (const auto& [legenda, campo, x, w, dinheiro] : colunas) {
        // The heading goes on the header band and the value on the detail band, both at the same
        // x, so one table entry keeps them aligned.
        rotulo(cab, x, 38, w, QString::fromUtf8(legenda), true);
        auto* t = det->Create<TRpDBText>(x, 0, w, 5);
        // No pipeline is named here, so the text reads the report's own dataset, the settlement
        // list.
        t->DataField = QLatin1String(campo);
        t->DisplayFormat = dinheiro ? QStringLiteral("#,0.00;-#,0.00") : (QLatin1String(campo) == QLatin1String("DATA") ? QStringLiteral("dd/mm/yyyy") : QString());
    }
    // The summary, from the top: the last three lines at 17.73, 21.96 and 26.19 mm.
    TRpBand* resumo = RB_Relatorio.AddSummaryBand();
    // Leaves room for the lowest line, which starts at 26.19 and ends at 31.19.
    resumo->Height = 32;
    const auto dinheiro = [](double v) { return FormatFloat(QStringLiteral("#,0.00;-#,0.00"), v); };
    // The summary is made of fixed texts whose amounts are read while the report is being built,
    // so they do not depend on where the datasets stand during printing.
    rotulo(resumo, 100, 5.0, 30, QStringLiteral("Original"));
    rotulo(resumo, 132, 5.0, 30, dinheiro(NumeroCampo(*MainTable, QStringLiteral("VALOR"))));
    rotulo(resumo, 100, 9.5, 30, QStringLiteral("Atualizado"));
    rotulo(resumo, 132, 9.5, 30, dinheiro(NumeroCampo(*MainTable, QStringLiteral("VALOR_LIQUIDO"))));
    TLinhaResumoImpressa nacional{rotulo(resumo, 100, 17.73, 30, QStringLiteral("Liquidado")),
                                  rotulo(resumo, 132, 17.73, 30, dinheiro(NumeroCampo(Q_Resumo, QStringLiteral("valor_liquidado_n"))))};
    TLinhaResumoImpressa estrangeira{rotulo(resumo, 100, 21.96, 30, QStringLiteral("Liquidado")),
                                     rotulo(resumo, 132, 21.96, 30, dinheiro(NumeroCampo(Q_Resumo, QStringLiteral("valor_liquidado1_e"))))};
    // The open value is the same on every settlement row, so the current row will do, whichever
    // one the user has selected. The list cannot be empty here, as that was refused at the start.
    TLinhaResumoImpressa aberto{rotulo(resumo, 100, 26.19, 30, QStringLiteral("Em Aberto")),
                                rotulo(resumo, 132, 26.19, 30, dinheiro(NumeroCampo(Q_Baixa, QStringLiteral("VALOR_ABERTO"))))};
    // The lines follow the screen's.
    const auto esconde = [](TLinhaResumoImpressa& l) { l.legenda->Enabled = l.valor->Enabled = false; };
    // Moves caption and value to the same height, so a line cannot come apart.
    const auto move = [](TLinhaResumoImpressa& l, double topo) { l.legenda->Top = l.valor->Top = topo; };
    // Without the foreign line, the open value moves up from 26.19 to 21.96 to close the gap, and
    // the remaining line takes the screen's caption. When both lines are visible nothing moves and
    // both keep the plain caption.
    if (!LbEstrangeira1->Visible()) {
        esconde(estrangeira);
        move(aberto, 21.96);
        nacional.legenda->Caption = LbNacional->Caption();
    } else if (!LbNacional->Visible()) {
        // The mirror case: with the national line hidden, the foreign one takes its place at 17.73
        // and the open value follows at 21.96.
        esconde(nacional);
        move(estrangeira, 17.73);
        move(aberto, 21.96);
        estrangeira.legenda->Caption = LbEstrangeira1->Caption();
    }
    TRpBand* rodape = RB_Relatorio.AddBand(rbPageFooter);
    rodape->Height = 6;
    rotulo(rodape, 0, 0, 60, QStringLiteral("NORVA"));
    // The time is the server's and is taken once while the report is built, so all pages carry the
    // same moment of issue.
    rotulo(rodape, 100, 0, 70, QStringLiteral("Emissão : ") + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), DataServidor()));
    auto* pagina = rodape->Create<TRpSysData>(172, 0, 22, 5);
    // The page number is filled in by the report while it prints; the text set next to it is the
    // word that goes with the number.
    pagina->Data = qrsPageNumber;
    pagina->Text = QStringLiteral("Página ");
    // The preview is declared after the report, so it is destroyed first and never outlives the
    // report it shows. Both end with this method, so Execute must not return while the preview is
    // still in use.
    auto preview = std::make_unique<TF_Preview>(this);
    preview->Execute(&RB_Relatorio);
}
