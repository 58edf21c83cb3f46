/*
 * Runs the billing screen for load lists: it builds the form, holds the SQL of its searches and
 * turns the user's filters into query parameters. The constructor creates the controls from the
 * form's description, then wires controls and queries, and the show picks the starting tab from
 * the company's parameter row. After that a search goes through b_executaClick, which calls the
 * loader of the active tab; that loader closes its query, sets the parameters and reopens it. The
 * chosen company drives Q_Empresa's current row, the branch of activity read from that row, and
 * Q_Parametros, which decides what is shown. The status letters computed in the SQL tie the filter
 * boxes to the rows and decide which buttons fit the current load.
 */
#include "billing/faturamento/U_Faturamento.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "finance/boleto/gbCobranca.h"
#include "platform/core/Exceptions.h"
#include "platform/print/RDprint.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shipping/U_Faturamento_Impressao_Parametros.h"

// The way other code reaches the open screen. The constructor fills it before it builds any part
// of the form, so steps run during construction can already go through it.
TFormSlot<TF_Faturamento> F_Faturamento;

namespace {

// The form's description, pulled in as string literal text at compile time and read as UTF-8 by
// CriaTopo. Its component names have to match the names bound there, so a rename on one side needs
// the same rename on the other.
const char* const kDescricaoFaturamento =
#include "billing/faturamento/U_Faturamento.dfm.inc"
    ;

// ---------------------------------------------------------------- the search's SQL

// The counts of the orders of each main load list (a load list under a main one counts
// for the main one), over the load lists that `criterio` chooses (alias RO).
QString AgregadoRomaneios(const QString& criterio)
{
    // The criterion is pasted right after WHERE and followed by AND, so one that contains OR must
    // bring its own parentheses; its bind names become parameters of the query that embeds this
    // text. An order counts when it has an item with QUANTIDADE_FATURAR above 0. Example: list 20
    // has 3 orders and list 21, whose main list is 20, has 2; both group under 20 with PEDIDOS = 5
    // if none is cancelled. Redelivery orders (REENTREGA not 0) take their counts from the
    // deliveries in status 'F' on that load, not from NOTA_SAIDA.
    return QStringLiteral(
               "SELECT PO.SEQUENCIAL_ROMANEIO_AGRUPADO,\n"
               "       SUM(DECODE(PO.TIPO_ESPECIE, 'CA', 1, 0)) QUANTIDADE_DUPLICATAS,\n"
               "       SUM(DECODE(PO.TIPO_ESPECIE, 'CO', 1, 0)) QUANTIDADE_BOLETOS,\n"
               "       SUM(CASE WHEN PO.SITUACAO = 'F' THEN PO.QTD_FATURADO ELSE 0 END) PEDIDOS_FATURADOS,\n"
               "       SUM(CASE WHEN NVL(PO.SITUACAO, ' ') <> 'C' THEN 1 ELSE 0 END) PEDIDOS,\n"
               "       SUM(PO.DESPESA_ADICIONAL) DESPESA_ADICIONAL_PEDIDO,\n"
               "       SUM(PO.QTD_NOTAS) NOTAS_FISCAIS,\n"
               "       SUM(PO.QTD_IMPRESSAS) NOTAS_IMPRESSAS,\n"
               "       MAX(PO.OBRIGA_CONFERENCIA_PESAGEM) OBRIGA_CONFERENCIA_PESAGEM\n"
               "  FROM (SELECT NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) SEQUENCIAL_ROMANEIO_AGRUPADO,\n"
               "               EC.TIPO TIPO_ESPECIE, P.SITUACAO, P.DESPESA_ADICIONAL,\n"
               "               NVL(CP.OBRIGA_CONFERENCIA_PESAGEM, 0) OBRIGA_CONFERENCIA_PESAGEM,\n"
               "               CASE WHEN NVL(P.REENTREGA, 0) = 0 THEN 1\n"
               "                    ELSE (SELECT COUNT(*) FROM NORVA_VEN.CONTROLE_PEDIDO_ENTREGAS CE\n"
               "                           WHERE CE.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "                             AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = RO.SEQUENCIAL_ROMANEIO\n"
               "                             AND CE.SITUACAO = 'F') END QTD_FATURADO,\n"
               "               CASE WHEN NVL(P.REENTREGA, 0) = 0 THEN\n"
               "                         (SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA NS\n"
               "                           WHERE NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO) = P.SEQUENCIAL_PEDIDO\n"
               "                             AND NVL(NS.ORIGEM, ' ') <> 'M')\n"
               "                    ELSE (SELECT COUNT(*) FROM NORVA_VEN.CONTROLE_PEDIDO_ENTREGAS CE\n"
               "                           WHERE CE.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "                             AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = RO.SEQUENCIAL_ROMANEIO\n"
               "                             AND CE.SITUACAO = 'F') END QTD_NOTAS,\n"
               "               CASE WHEN NVL(P.REENTREGA, 0) = 0 THEN\n"
               "                         (SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA NS\n"
               "                           WHERE NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO) = P.SEQUENCIAL_PEDIDO\n"
               "                             AND NVL(NS.ORIGEM, ' ') <> 'M'\n"
               "                             AND (NS.SITUACAO IN ('C', 'R', 'I')\n"
               "                                  OR (NS.SITUACAO = 'G' AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) <> 0)))\n"
               "                    ELSE (SELECT COUNT(*) FROM NORVA_VEN.CONTROLE_PEDIDO_ENTREGAS CE\n"
               "                           WHERE CE.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "                             AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = RO.SEQUENCIAL_ROMANEIO\n"
               "                             AND CE.SITUACAO = 'F') END QTD_IMPRESSAS\n"
               "          FROM NORVA_VEN.ROMANEIO RO\n"
               "          JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
               "          LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
               "          LEFT JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
               "         WHERE ") +
           criterio +
           QStringLiteral("\n"
                          "           AND EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO IP\n"
                          "                        WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                          "                          AND IP.QUANTIDADE_FATURAR > 0)) PO\n"
                          " GROUP BY PO.SEQUENCIAL_ROMANEIO_AGRUPADO");
}

// Builds the query of the billing grid in nested levels, since Oracle can't use a column alias in
// the WHERE of the level that defines it: the innermost joins each load with its counts, the next
// derives TIPO_ROMANEIO from them, and the outermost filters on that letter. A load placed under a
// main one gets no AG row unless other loads name it as their main, because the counts are grouped
// under the main number; its PEDIDOS is then null and the test PEDIDOS > 0 drops it, so the main
// load stands for both.
QString SQLRomaneio()
{
    // TIPO_ROMANEIO takes the first WHEN that fits, so their order matters. With 3 of 5 orders
    // billed, plate, state and seal filled give 'A'; without the plate it is 'P', except that
    // CODIGO_MODALIDADE_FRETE 9 with a seal gives 'A' first. With 5 of 5 billed, 4 printed notes
    // out of 5 give 'F' and 5 out of 5 give 'I'; no notes at all falls to the later 'F'. A release
    // user without a billing date also gives 'A'. Company 0 lifts the company filter. The
    // parameter names, AURORIZADOS included, must match those BuscaRomaneios sets.
    return QStringLiteral(
               "SELECT /*PRG# 4405*/ Z.*\n"
               "  FROM (SELECT Y.*,\n"
               "               NVL(Y.POSSUI_ROMANEIO_TRANSBORDO, 0) POSSUI_TRANSBORDO,\n"
               "               0 SELECAO_EDOC,\n"
               "               NVL(Y.VALOR_FRETE, 0) * NVL(Y.CAPACIDADE_CARGA, 0) + NVL(Y.DESPESA_ADICIONAL_PEDIDO, 0) TOTAL_FRETE_ROMANEIO,\n"
               "               DECODE(Y.MULTI_CTE, 'I', 'Integrado', 'Pendente') SITUACAO_MULTI_CTE,\n"
               "               CASE WHEN (Y.PEDIDOS_FATURADOS < Y.PEDIDOS AND Y.PLACA_VEICULO IS NOT NULL AND Y.UF_PLACA IS NOT NULL\n"
               "                          AND Y.NUMERO_LACRE IS NOT NULL)\n"
               "                      OR (Y.USUARIO_LIBERACAO_FATURAMENTO IS NOT NULL AND Y.DATA_FATURAMENTO IS NULL) THEN 'A'\n"
               "                    WHEN Y.PEDIDOS_FATURADOS < Y.PEDIDOS AND Y.CODIGO_MODALIDADE_FRETE = 9\n"
               "                         AND Y.NUMERO_LACRE IS NOT NULL THEN 'A'\n"
               "                    WHEN Y.PEDIDOS_FATURADOS < Y.PEDIDOS\n"
               "                         AND (Y.PLACA_VEICULO IS NULL OR Y.UF_PLACA IS NULL OR Y.NUMERO_LACRE IS NULL) THEN 'P'\n"
               "                    WHEN Y.NOTAS_IMPRESSAS < Y.NOTAS_FISCAIS THEN 'F'\n"
               "                    WHEN Y.NOTAS_IMPRESSAS > 0 AND Y.NOTAS_IMPRESSAS >= Y.NOTAS_FISCAIS THEN 'I'\n"
               "                    WHEN Y.PEDIDOS_FATURADOS >= Y.PEDIDOS THEN 'F'\n"
               "                    ELSE 'P' END TIPO_ROMANEIO\n"
               "          FROM (SELECT R.*,\n"
               "                       AG.QUANTIDADE_DUPLICATAS, AG.QUANTIDADE_BOLETOS, AG.PEDIDOS_FATURADOS, AG.PEDIDOS,\n"
               "                       AG.DESPESA_ADICIONAL_PEDIDO, AG.NOTAS_FISCAIS, AG.NOTAS_IMPRESSAS,\n"
               "                       AG.OBRIGA_CONFERENCIA_PESAGEM,\n"
               "                       TRIM(PE.PLACA) || ' - ' || TO_CHAR(PE.DATA_TARA, 'DD/MM/YYYY HH24:mi:ss') DESCRICAO_PESAGEM,\n"
               "                       RV.DESCRICAO DESCRICAO_REGIAO_VENDA,\n"
               "                       T.RAZAO_SOCIAL,\n"
               "                       E.RAMO_ATIVIDADE,\n"
               "                       E.CEP PRODUTO_PREDOMINANTE_CEP,\n"
               "                       MO.NOME MOTORISTA_NOME, EN.NOME ENTREGADOR_NOME, EN2.NOME ENTREGADOR_NOME2,\n"
               "                       SUBSTR(NORVA_FRO.DESCRICAO_EQUIPAMENTO(R.CODIGO_VEICULO), 1, 100) VEICULO_DESCRICAO,\n"
               "                       SE.CODIGO_SETOR_ENTREGA, SE.DESCRICAO DESCRICAO_SETOR_ENTREGA,\n"
               "                       AE.ID_ARMAZEM_EXPORTACAO || ' - ' || AE.NOME DESC_ARMAZEM,\n"
               "                       NE.NOTA_ENTRADA, NE.DATA_EMISSAO,\n"
               "                       (SELECT MAX(CN.FORMA_FATURAMENTO) FROM NORVA.CONFIG_NORVA CN) FORMA_FATURAMENTO,\n"
               "                       PR.CODIGO_PRODUTO, PR.DESCRICAO DESC_PRODUTO,\n"
               "                       PA.ATIVAR_CONTROLE_PALLET,\n"
               "                       (SELECT MAX(MD.ID_MDFE) FROM NORVA_FIS.V_MDFE MD\n"
               "                         WHERE MD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) ID_MDFE,\n"
               "                       CASE WHEN E.RAMO_ATIVIDADE = 'AGRI' THEN\n"
               "                                 (SELECT MAX(C.RAZAO_SOCIAL) FROM NORVA_VEN.PEDIDO PC, NORVA_FIN.CLIENTE C\n"
               "                                   WHERE PC.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
               "                                     AND C.CODIGO_CLIENTE = PC.CODIGO_CLIENTE)\n"
               "                            ELSE SUBSTR(R.OBSERVACOES, 1, 1024) END OBSERVACOES_ROMANEIO,\n"
               "                       TRUNC(R.DATA) DATA_ROMANEIO,\n"
               "                       (SELECT CASE WHEN COUNT(*) > 0 AND COUNT(*) = NVL(SUM(IM.INTEGRADO), 0) THEN 'I' ELSE 'P' END\n"
               "                          FROM NORVA_VEN.ITEM_MULTICTE IM\n"
               "                         WHERE IM.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) MULTI_CTE,\n"
               "                       (SELECT COUNT(*) FROM NORVA_VEN.PEDIDO PM, NORVA_FIN.CLIENTE CM,\n"
               "                               NORVA_FIN.REPRESENTANTE RM, NORVA_FIN.TIPO_COMISSAO TC\n"
               "                         WHERE PM.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
               "                           AND CM.CODIGO_CLIENTE = PM.CODIGO_CLIENTE\n"
               "                           AND RM.CODIGO_REPRESENTANTE = PM.CODIGO_REPRESENTANTE\n"
               "                           AND RM.ID_ENTIDADE = CM.ID_ENTIDADE\n"
               "                           AND TC.ID_TIPO_COMISSAO = RM.ID_TIPO_COMISSAO\n"
               "                           AND TC.COMPOSICAO = 'R') MARCHANT,\n"
               "                       NVL((SELECT EQ.CAPACIDADE_CARGA FROM NORVA_FRO.EQUIPAMENTO EQ\n"
               "                             WHERE EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO), 0) CAPACIDADE_CARGA,\n"
               "                       CASE WHEN NVL(PA.ATIVAR_INTEGRACAO_MULTI_CTE, 0) = 1 THEN\n"
               "                                 (SELECT COUNT(*) FROM NORVA_VEN.ITEM_MULTICTE IM\n"
               "                                   WHERE IM.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
               "                                     AND IM.CHAVE_CTE IS NOT NULL)\n"
               "                            WHEN NVL(T.GERAR_CONHECIMENTO_TRANSPORTE, 0) = 0 THEN 0\n"
               "                            ELSE (SELECT COUNT(DISTINCT CT.ID_CTE)\n"
               "                                    FROM NORVA_FIS.CTE CT, NORVA_FIS.CTE_VIAGEM CV,\n"
               "                                         NORVA_FIS.CTE_VIAGEM_PEDIDO CVP, NORVA_MAT.NOTA_SAIDA NS\n"
               "                                   WHERE CV.ID_CTE = CT.ID_CTE\n"
               "                                     AND CVP.ID_CTE_VIAGEM = CV.ID_CTE_VIAGEM\n"
               "                                     AND CVP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
               "                                     AND NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) END QTD_CTE,\n"
               "                       CASE WHEN NVL(PA.ATIVAR_INTEGRACAO_MULTI_CTE, 0) = 1 THEN\n"
               "                                 (SELECT COUNT(*) FROM NORVA_VEN.ITEM_MULTICTE IM\n"
               "                                   WHERE IM.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
               "                                     AND IM.CHAVE_CTE IS NOT NULL AND IM.SITUACAO_CTE = 'A')\n"
               "                            WHEN NVL(T.GERAR_CONHECIMENTO_TRANSPORTE, 0) = 0 THEN 0\n"
               "                            ELSE (SELECT COUNT(DISTINCT CT.ID_CTE)\n"
               "                                    FROM NORVA_FIS.CTE CT, NORVA_FIS.CTE_VIAGEM CV,\n"
               "                                         NORVA_FIS.CTE_VIAGEM_PEDIDO CVP, NORVA_MAT.NOTA_SAIDA NS\n"
               "                                   WHERE CV.ID_CTE = CT.ID_CTE\n"
               "                                     AND CVP.ID_CTE_VIAGEM = CV.ID_CTE_VIAGEM\n"
               "                                     AND CVP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
               "                                     AND NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
               "                                     AND CT.SITUACAO = 'A') END QTD_CTE_AUTORIZADOS,\n"
               "                       (SELECT MAX(NS.DATA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA NS\n"
               "                         WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) DATA_FATURAMENTO,\n"
               "                       CASE WHEN R.SEQUENCIAL_TRANSPORTADORA IS NULL THEN ''\n"
               "                            WHEN T.GERA_MDFE_AUTOMATICO = 1 THEN 'Sim'\n"
               "                            ELSE 'Não' END GERA_MDFE_AUTOMATICO,\n"
               "                       CASE WHEN EXISTS (SELECT 1 FROM NORVA_VEN.ROMANEIO RF\n"
               "                                          WHERE RF.SEQUENCIAL_ROMANEIO_MESTRE = R.SEQUENCIAL_ROMANEIO) THEN 1\n"
               "                            ELSE 0 END RM,\n"
               "                       CASE PA.LAYOUT_INTEGRACAO\n"
               "                            WHEN 'P' THEN DECODE(R.STATUS_MONITORAMENTO, '0', 'Pendente', '1', 'Carregamento Confirmado',\n"
               "                                                 '2', 'Viagem em Liberacao', '3', 'Viagem Liberada', 'Pendente')\n"
               "                            WHEN 'T' THEN DECODE(R.STATUS_MONITORAMENTO, '0', 'Pendente', '1', 'Agendada',\n"
               "                                                 '2', 'Efetivada', '3', 'Cancelada', 'Pendente')\n"
               "                            WHEN 'X' THEN\n"
               "                                 CASE WHEN NVL(R.ID_INTEGRACAO_RAVEX, 0) = 0 THEN 'Pendente'\n"
               "                                      WHEN R.ID_INTEGRACAO_RAVEX > 0 AND R.ID_VIAGEM_MONITORAMENTO > 0\n"
               "                                           AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.PEDIDO PX\n"
               "                                                            WHERE PX.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
               "                                                              AND PX.ID_INTEGRACAO_RAVEX IS NULL\n"
               "                                                              AND PX.ID_ENTREGA_MONITORAMENTO IS NULL)\n"
               "                                           AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_SAIDA NX, NORVA_NFE.NOTA_FISCAL FX\n"
               "                                                            WHERE NX.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
               "                                                              AND FX.ID_NOTA_FISCAL = NX.ID_NOTA_FISCAL\n"
               "                                                              AND FX.ID_INTEGRACAO_MONITORAMENTO IS NULL)\n"
               "                                           AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_SAIDA NX, NORVA_NFE.ITEM_NOTA IX\n"
               "                                                            WHERE NX.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
               "                                                              AND IX.ID_NOTA_FISCAL = NX.ID_NOTA_FISCAL\n"
               "                                                              AND IX.ID_INTEGRACAO_MONITORAMENTO IS NULL) THEN 'Enviada'\n"
               "                                      ELSE 'Pendente' END\n"
               "                            WHEN 'A' THEN DECODE(R.STATUS_MONITORAMENTO, '0', 'Pendente de envio',\n"
               "                                                 '1', 'SMP inserida com sucesso', '7', 'SMP em processamento',\n"
               "                                                 'Pendente de envio')\n"
               "                            ELSE '' END MONITORAMENTO\n"
               "                  FROM NORVA_VEN.ROMANEIO R\n"
               "                  LEFT JOIN (") +
           AgregadoRomaneios(QStringLiteral("RO.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL")) +
           QStringLiteral(
               ") AG ON AG.SEQUENCIAL_ROMANEIO_AGRUPADO = R.SEQUENCIAL_ROMANEIO\n"
               "                  LEFT JOIN NORVA_PEC.PESAGEM PE ON PE.ID_PESAGEM = R.ID_PESAGEM\n"
               "                  LEFT JOIN NORVA_VEN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA\n"
               "                  LEFT JOIN NORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
               "                  LEFT JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
               "                  LEFT JOIN NORVA_RH.FUNCIONARIO MO ON MO.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
               "                  LEFT JOIN NORVA_RH.FUNCIONARIO EN ON EN.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR\n"
               "                  LEFT JOIN NORVA_RH.FUNCIONARIO EN2 ON EN2.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR2\n"
               "                  LEFT JOIN NORVA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA\n"
               "                  LEFT JOIN NORVA_VEN.ARMAZEM_EXPORTACAO AE ON AE.ID_ARMAZEM_EXPORTACAO = R.ID_ARMAZEM_EXPORTACAO\n"
               "                  LEFT JOIN NORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = R.SEQUENCIAL_NOTA_ENTRADA\n"
               "                  LEFT JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = R.SQ_PRODUTO_PREDOMINANTE\n"
               "                  LEFT JOIN NORVA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
               "                 WHERE R.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
               "                   AND R.SITUACAO <> 'C'\n"
               "                   AND NVL(R.TRANSBORDO_CARGA, 0) = 0\n"
               "                   AND (R.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n"
               "                   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.PEDIDO PD, NORVA_MAT.NOTA_SAIDA ND_NS,\n"
               "                                          NORVA_MAT.NOTA_DEVOLUCAO ND\n"
               "                                    WHERE PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
               "                                      AND ND_NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
               "                                      AND ND.SEQUENCIAL_NOTA_SAIDA = ND_NS.SEQUENCIAL_NOTA_SAIDA)) Y\n"
               "         WHERE Y.PEDIDOS > 0) Z\n"
               " WHERE (:PENDENTES = 1 AND Z.TIPO_ROMANEIO = 'P')\n"
               "    OR (:APTOS = 1 AND Z.TIPO_ROMANEIO = 'A')\n"
               "    OR (:FATURADOS = 1 AND Z.TIPO_ROMANEIO = 'F')\n"
               "    OR (:AURORIZADOS = 1 AND Z.TIPO_ROMANEIO = 'I')\n"
               " ORDER BY Z.DATA, Z.SEQUENCIAL_ROMANEIO DESC");
}

// Lists loads with the MDF-e found for them. V_MDFE comes in by a left join, so a load with none
// still gives one row with empty MDF-e columns, which the description columns turn into empty
// text. The carrier comes in by an inner join, so a load without a carrier doesn't show.
QString SQLMDFe()
{
    // Collected apart from the main text because the same four columns repeat for each vehicle and
    // differ by their number alone.
    QString veiculos;
    for (int i = 1; i <= 4; ++i) {
        const QString n = QString::number(i);
        // arg replaces each %1 in the text, so the pass with i = 2 yields DESCRICAO_VEICULO_2,
        // PLACA_VEICULO_2, RENAVAM_VEICULO_2 and PROPRIETARIO_VEICULO_2. The closing comma has to
        // stay: further columns follow this block in the SELECT.
        veiculos += QStringLiteral("       MD.DESCRICAO_VEICULO_%1, MD.PLACA_VEICULO_%1, MD.RENAVAM_VEICULO_%1, MD.PROPRIETARIO_VEICULO_%1,\n").arg(n);
    }
    // A load qualifies once its printed notes reach its notes: 4 printed out of 5 keep it out,
    // while 0 out of 0 let it in. The criterion given to AgregadoRomaneios wraps its company test
    // in parentheses because that test contains OR. The status parameters split the rows by
    // NUMERO_MDFE: without a number the row belongs to SEM_MDFE alone, whether the MDF-e is
    // missing or just not numbered, and a numbered one with an empty status counts as open, since
    // NVL turns it into 'D'.
    return QStringLiteral(
               "SELECT 0 SELECAO,\n"
               "       ROM.SEQUENCIAL_ROMANEIO, MD.ID_MDFE, ROM.CODIGO_EMPRESA,\n"
               "       MD.SITUACAO_MDFE, MD.SITUACAO_FECHAMENTO, MD.EMITENTE, MD.VALOR_TOTAL, MD.PESO_TOTAL,\n"
               "       MD.MODELO, MD.SERIE, MD.NUMERO_MDFE, MD.DATA_EMISSAO, MD.DATA_CRIACAO, MD.USUARIO_CRIACAO,\n"
               "       MD.FORMA_EMISSAO, MD.CHAVE_ACESSO,\n") +
           veiculos +
           QStringLiteral(
               "       MD.CIOT, MD.RNTRC, MD.CEP_INICIAL, MD.CEP_FINAL, MD.TIPO_CARGA,\n"
               "       MD.PRODUTO_PREDOMINANTE, MD.CODIGO_NCM, MD.GTIN,\n"
               "       CASE WHEN MD.ID_MDFE IS NULL THEN '' WHEN MD.SITUACAO_FECHAMENTO = 'A' THEN 'Aberto' ELSE 'Fechado' END DESC_SITUACAO,\n"
               "       CASE WHEN MD.ID_MDFE IS NULL THEN '' ELSE 'MDF' END ESPECIE,\n"
               "       CASE WHEN MD.ID_MDFE IS NULL THEN '' WHEN MD.FORMA_EMISSAO = 1 THEN 'Normal' ELSE 'Contingência' END DESC_FORMA_EMISSAO,\n"
               "       CASE WHEN MD.ID_MDFE IS NULL THEN '' WHEN MD.FORMA_EMISSAO = 1 THEN 'Normal' ELSE 'Contingência' END DESCRICAO_FORMA_EMISSAO,\n"
               "       CASE WHEN MD.ID_MDFE IS NULL THEN ''\n"
               "            ELSE DECODE(MD.SITUACAO_MDFE, 'D', 'Aberto', 'A', 'Emitido', 'G', 'Denegado', 'C', 'Cancelado',\n"
               "                        'E', 'Encerrado', 'Aberto') END SITUACAO_DESCRICAO,\n"
               "       DECODE(MD.TIPO_TRANSPORTADOR, 'NS', 'Não selecionado', 'ETC', 'ETC', 'TAC', 'TAC', 'CTC', 'CTC') DESC_TIPO_TRANSPORTADOR,\n"
               "       NVL(MD.TIPO_TRANSPORTADOR, 'SC') TIPO_TRANSPORTADOR,\n"
               "       ROM.DATA DATA_ROMANEIO,\n"
               "       SUBSTR(ROM.OBSERVACOES, 1, 1024) OBS_ROMANEIO,\n"
               "       T.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL, T.GERAR_CONHECIMENTO_TRANSPORTE,\n"
               "       T.SEQUENCIAL_TRANSPORTADORA CODIGO_TRANSPORTADORA, T.RAZAO_SOCIAL NOME_TRANSPORTADORA,\n"
               "       ROM.PLACA_VEICULO PLACA\n"
               "  FROM NORVA_VEN.ROMANEIO ROM\n"
               "  JOIN NORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = ROM.SEQUENCIAL_TRANSPORTADORA\n"
               "  LEFT JOIN NORVA_FIS.V_MDFE MD ON MD.SEQUENCIAL_ROMANEIO = ROM.SEQUENCIAL_ROMANEIO\n"
               " WHERE EXISTS (SELECT 1 FROM (") +
           AgregadoRomaneios(QStringLiteral("TRUNC(RO.DATA) BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
                                            "           AND (RO.CODIGO_EMPRESA = :CODIGO_EMPRESA OR NVL(:CODIGO_EMPRESA, 0) = 0)")) +
           QStringLiteral(
               ") AG\n"
               "                WHERE AG.SEQUENCIAL_ROMANEIO_AGRUPADO = ROM.SEQUENCIAL_ROMANEIO\n"
               "                  AND AG.NOTAS_IMPRESSAS >= AG.NOTAS_FISCAIS)\n"
               "   AND (ROM.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
               "        OR (NVL(:CODIGO_EMPRESA, 0) = 0 AND ROM.CODIGO_EMPRESA = MD.CODIGO_EMPRESA))\n"
               "   AND TRUNC(ROM.DATA) BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
               "   AND ((:ABERTO = 1 AND NVL(MD.SITUACAO_MDFE, 'D') IN ('D', 'P') AND MD.NUMERO_MDFE IS NOT NULL)\n"
               "     OR (:EMITIDO = 1 AND MD.SITUACAO_MDFE = 'A' AND MD.NUMERO_MDFE IS NOT NULL)\n"
               "     OR (:DENEGADO = 1 AND MD.SITUACAO_MDFE = 'G' AND MD.NUMERO_MDFE IS NOT NULL)\n"
               "     OR (:CANCELADO = 1 AND MD.SITUACAO_MDFE = 'C' AND MD.NUMERO_MDFE IS NOT NULL)\n"
               "     OR (:ENCERRADO = 1 AND MD.SITUACAO_MDFE = 'E' AND MD.NUMERO_MDFE IS NOT NULL)\n"
               "     OR (:SEM_MDFE = 1 AND MD.NUMERO_MDFE IS NULL))\n"
               " ORDER BY ROM.DATA, ROM.SEQUENCIAL_ROMANEIO");
}

// Puts outgoing notes and return notes into one list for the consultation tab. UNION ALL matches
// columns by position and takes the names from the first SELECT, so a column added or moved in one
// half has to change in the other too; the NULLs in the return half hold the places of columns it
// has no value for. An outgoing note that has a NOTA_DEVOLUCAO row is left out of the first half.
QString SQLConsultaNFe()
{
    // A row passes when its SITUACAO_NOTA is among the letters stored in NORVA.CLAUSULA_IN under
    // key 0, and it must have an access key. An outgoing note without a status reads as 'D' if it
    // has a divergence row and as 'P' otherwise; a return note without one reads as 'P'.
    // DESC_SITUACAO describes the status of the NOTA_FISCAL row when there is one with EMITENTE 0,
    // and the note's own status in the other cases.
    return QStringLiteral(
        "SELECT Q.*, 0 SELECAO_EDOC\n"
        "  FROM (SELECT DECODE(NS.ORIGEM, 'M', 'Avulsa', 'Faturamento') DESC_ORIGEM,\n"
        "               NS.ORIGEM, NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.SERIE, NS.ESPECIE, NS.CODIGO_EMPRESA,\n"
        "               NS.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_PEDIDO, NS.DATA_EMISSAO, NS.DATA_SAIDA, NS.TOTAL_PRODUTOS,\n"
        "               NS.VALOR_TOTAL, NS.PESO_BRUTO, NS.PESO_LIQUIDO, NS.SITUACAO,\n"
        "               NS.CODIGO_CLIENTE CODIGO_DESTINATARIO, C.RAZAO_SOCIAL, C.NOME_FANTAZIA NOME_FANTASIA,\n"
        "               NS.SEQUENCIAL_CATEGORIA_PEDIDO, CP.DESCRICAO DESCRICAO_CATEGORIA,\n"
        "               NS.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\n"
        "               NS.CODIGO_CONDICAO_PAGAMENTO, CPG.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,\n"
        "               NS.ID_ESPECIE_COBRANCA, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
        "               P.NUMERO_PEDIDO,\n"
        "               NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.USUARIO_CRIACAO, NF.DATA_CRIACAO CRIACAO,\n"
        "               NVL(NF.MODELO, CP.MODELO_DOCUMENTO) MODELO_DOCUMENTO,\n"
        "               P.CODIGO_REPRESENTANTE CODIGO_AGENTE, RE.NOME NOME_AGENTE,\n"
        "               NVL(NS.SITUACAO, CASE WHEN EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_SAIDA_DIVERGENCIA DV\n"
        "                                                   WHERE DV.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)\n"
        "                                     THEN 'D' ELSE 'P' END) SITUACAO_NOTA,\n"
        "               CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL AND NF.EMITENTE = 0\n"
        "                    THEN NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')\n"
        "                    ELSE NORVA_NFE.DESCRICAO_SITUACAO(NS.SITUACAO, 'NS') END DESC_SITUACAO,\n"
        "               NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO) DESC_FORMA_EMISSAO\n"
        "          FROM NORVA_MAT.NOTA_SAIDA NS\n"
        "          LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        "          LEFT JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "          LEFT JOIN NORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA\n"
        "          LEFT JOIN NORVA_FIN.CONDICAO_PAGAMENTO CPG ON CPG.CODIGO_CONDICAO_PAGAMENTO = NS.CODIGO_CONDICAO_PAGAMENTO\n"
        "          LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = NS.ID_ESPECIE_COBRANCA\n"
        "          LEFT JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
        "          LEFT JOIN NORVA_FIN.REPRESENTANTE RE ON RE.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
        "          LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
        "         WHERE NS.CODIGO_EMPRESA = :EMPRESA\n"
        "           AND TRUNC(NS.DATA_EMISSAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
        "           AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_DEVOLUCAO NDV\n"
        "                            WHERE NDV.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)\n"
        "        UNION ALL\n"
        "        SELECT 'Devolução' DESC_ORIGEM,\n"
        "               'D' ORIGEM, ND.ID_NOTA_DEVOLUCAO, ND.NOTA_DEVOLUCAO, ND.SERIE, ND.ESPECIE, ND.CODIGO_EMPRESA,\n"
        "               NULL, NULL, ND.DATA_EMISSAO, ND.DATA_EMISSAO, NULL,\n"
        "               ND.VALOR_TOTAL, NULL, NULL, ND.SITUACAO,\n"
        "               ND.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, NULL,\n"
        "               NULL, NULL,\n"
        "               NULL, NULL,\n"
        "               NULL, NULL,\n"
        "               NULL, NULL,\n"
        "               NULL,\n"
        "               NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.USUARIO_CRIACAO, NF.DATA_CRIACAO,\n"
        "               NF.MODELO,\n"
        "               NULL, NULL,\n"
        "               NVL(ND.SITUACAO, 'P'),\n"
        "               CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL AND NF.EMITENTE = 0\n"
        "                    THEN NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')\n"
        "                    ELSE NORVA_NFE.DESCRICAO_SITUACAO(ND.SITUACAO, 'NS') END,\n"
        "               NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO)\n"
        "          FROM NORVA_MAT.NOTA_DEVOLUCAO ND\n"
        "          LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = ND.CODIGO_FORNECEDOR\n"
        "          LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = ND.ID_NOTA_FISCAL\n"
        "         WHERE ND.CODIGO_EMPRESA = :EMPRESA\n"
        "           AND TRUNC(ND.DATA_EMISSAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL) Q\n"
        " WHERE Q.SITUACAO_NOTA IN (SELECT CARACTER FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)\n"
        "   AND Q.CHAVE_ACESSO IS NOT NULL\n"
        " ORDER BY Q.DATA_EMISSAO DESC, Q.NOTA_SAIDA DESC");
}

// The columns of the load list that the screen and its editors change.
const char* const kColunasEditaveisRomaneio[] = {
    "PLACA_VEICULO", "UF_PLACA", "NUMERO_LACRE", "CODIGO_MODALIDADE_FRETE", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_MOTORISTA",
    "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2", "CODIGO_VEICULO", "FRETE", "VALOR_FRETE", "VALOR_FRETE_TABELA",
    "DATA_FECHAMENTO_FRETE", "VALOR_DESCARGA", "VALOR_PEDAGIO", "VALOR_SEGURO", "DESPESA_ADICIONAL_FRETE",
    "JUSTIFICATIVA_ALTERACAO_FRETE", "OBSERVACOES", "HORARIO_SAIDA", "HORARIO_SAIDA_REMESSA", "QUANTIDADE_PALLET",
    "QUANTIDADE_GANCHO", "ID_CTE_PEDIDO", "SQ_PRODUTO_PREDOMINANTE", "ID_SETOR_ENTREGA", "ID_ARMAZEM_EXPORTACAO",
    "SEQUENCIAL_NOTA_ENTRADA", "ID_TIPO_OPERACAO_TRANSP", "LOCAL_EXPEDICAO", "SEQUENCIAL_REGIAO_VENDA",
    "USUARIO_LIBERACAO_FATURAMENTO", "DATA_LIBERACAO_FATURAMENTO", "ID_PESAGEM", "DIFERENCA_PESO",
    "USUARIO_LIBERACAO_PESO", "DATA_LIBERACAO_PESO", "JUSTIFICATIVA_LIBERACAO_PESO",
    // what the load-list editor keys besides: trailer plates, seal time, certificate,
    // fiscal seal, export container and seals, and the MDF-e transport data
    "PLACA_CARRETA", "PLACA_CARRETA2", "HORARIO_LACRE", "NUMERO_CERTIFICADO", "CARREGAMENTO", "SELO_FISCAL_NUMERO",
    "SELO_FISCAL_DIGITO", "SELO_FISCAL_SERIE", "NUMERO_CONTAINER", "NUMERO_LACRE_AGENCIA", "LACRE_NAVIO", "LACRE_INSPECAO",
    "TIPO_CARGA", "CEP_INICIAL", "CEP_FINAL"};

// The first day of the week (Monday) of a date.
TDateTime InicioSemana(TDateTime d)
{
    // DayOfTheWeek runs from 1 for Monday to 7 for Sunday, so a Monday gives itself back, a
    // Wednesday goes back 2 days and a Sunday 6. DatePart drops the time, so the result is the
    // start of that Monday.
    return d.DatePart() - (DayOfTheWeek(d) - 1);
}

// Focuses a control when it can take the focus; while the form is still being shown
// the control becomes the one the form focuses when it appears.
void Foca(TWinControl* c)
{
    // A null control, or one that can't take the focus at the moment, is passed over without an
    // error, so the callers needn't test before they call.
    if (!c || !c->CanFocus()) return;
    TForm* f = c->ParentForm();
    // With no form or no widget to ask about, the focus is set at once.
    if (f && f->Widget() && !f->Widget()->isVisible())
        f->ActiveControl(c);
    else
        c->SetFocus();
}

} // namespace

// ---------------------------------------------------------------- construction

TF_Faturamento::TF_Faturamento(TApplication* app) : TF_Single_Form(app)
{
    F_Faturamento = this;
    // The context is whole from here: its members are the screen's own.
    PublicaContextoRomaneio(*this, Contexto);
    // These two objects belong to the form through unique_ptr and go with it, so nothing has to
    // free them by hand.
    RDprint = std::make_unique<TRDprint>();
    gbBoleto = std::make_unique<TgbTitulo>();
    // CriaTopo has to be the first of the steps: it creates the controls that LigaAbas,
    // CriaConsultas and the show use through their pointers. LigaAbas can run before the queries
    // have their SQL, because linking a data source needs nothing but the query object, which is a
    // member of the form.
    CriaTopo();
    LigaAbas();
    CriaConsultas();
    CriaPainel();
    CriaSelecao();
    CriaConsultasFaturar();
    CriaConsultasPosFaturar();
    CriaFechamento();
    CriaRegrasRomaneio();
    CriaEdoc();
    CriaAcoes();
    CriaMontaRomaneio();
    CriaTransporte();
    CriaExpedicao();
    CriaImpressao();
    // Comes last because FormCreate opens Q_Empresa and copies the SQL texts of the print and
    // shipping queries; those texts have to be in place by then.
    DoCreate();
}

TF_Faturamento::~TF_Faturamento()
{
    // Both calls sit in the destructor's body, while the members of this class still exist. The
    // published context refers to those members, so it is withdrawn before they are destroyed.
    BeforeDestruction();
    RetiraContextoRomaneio(Contexto);
}

void TF_Faturamento::MostraNotaFaturada()
{
    // With an empty slot nothing opens and nothing is reported, so a caller can't tell from here
    // whether the note was shown.
    if (F_Nota_Faturada) F_Nota_Faturada->ShowModal();
}

ContextoRomaneio::TelaNotaFaturada TF_Faturamento::NotaFaturada()
{
    // The empty result stands for "no form", so the caller has to test the pointers. They point
    // into the billed-note form itself and hold no copy: they are good for as long as that form
    // lives, and FormDestroy of this screen frees it.
    if (!F_Nota_Faturada) return {};
    return {&F_Nota_Faturada->Q_Nota_Fiscal, F_Nota_Faturada->DBGrid1};
}

// Builds the frame around the tabs, in an order that matters: the exit item leaves the menu, the
// description creates the controls and they are bound, the tool bar is laid out, the exit item
// goes back, and after that the handlers are attached through the bound pointers.
void TF_Faturamento::CriaTopo()
{
    // ---- the tool bar's own buttons come with the description below (the base's exit
    // button last); OrdenaBotoesBarra lays the visible ones out by their tags.
    B_Sair->Tag(5);

    // ---- the rest of the tree comes from the form's description; the inherited menu keeps
    // its exit item last.
    PopupMenu3->Items()->Remove(Sair1);
    // The map ties the data source names used in the description to the form's own members, so the
    // grids and labels created from it read through these objects. None of the sources has a query
    // yet at this point; LigaAbas connects those of its tabs.
    TFormBuilder b(*this, QString::fromUtf8(kDescricaoFaturamento), QStringLiteral("billing/faturamento/U_Faturamento.dfm"),
                   {
                       {QStringLiteral("DS_Item_Pedido"), &DS_Item_Pedido},
                       {QStringLiteral("DS_PedidosExpedidos"), &DS_PedidosExpedidos},
                       {QStringLiteral("DS_Pedido_RomaneioTMP"), &DS_Pedido_RomaneioTMP},
                       {QStringLiteral("DS_ObservacaoFaturamento"), &DS_ObservacaoFaturamento},
                       {QStringLiteral("DS_Romaneio"), &DS_Romaneio},
                       {QStringLiteral("DS_MDFe"), &DS_MDFe},
                       {QStringLiteral("DS_ConsultaNFe"), &DS_ConsultaNFe},
                       {QStringLiteral("DS_Painel"), &DS_Painel},
                       {QStringLiteral("DS_ControleDataFaturamento"), &DS_ControleDataFaturamento},
                       {QStringLiteral("DS_RomaneioTMP"), &DS_RomaneioTMP},
                       {QStringLiteral("DS_Pedido"), &DS_Pedido}});
    // After this chain the members hold the controls made from the description. Later code uses
    // most of them without a null test, so a control taken out of the description has to leave
    // this list and the handlers as well. FormShow does test AdrockDateTimeEdit3_new and
    // pnl_DataFaturamento before it uses them.
    b
        .BIND_MEMBER(B_Localiza)
        .BIND_MEMBER(b_ordem_entrega)
        .BIND_MEMBER(SpeedButton2)
        .BIND_MEMBER(b_frete)
        .BIND_MEMBER(b_distribuir)
        .BIND_MEMBER(b_imprime_duplicata)
        .BIND_MEMBER(b_imprime_boleto)
        .BIND_MEMBER(pnlTopoPrincipalFaturamento)
        .BIND_MEMBER(combo_empresas)
        .BIND_MEMBER(pnl_dataFaturamentoOriginal)
        .BIND_MEMBER(lblDataFaturamento)
        .BIND_MEMBER(AdrockDateTimeEdit3)
        .BIND_MEMBER(Faturar1)
        .BIND_MEMBER(Pedido1)
        .BIND_MEMBER(eDoc1)
        .BIND_MEMBER(Fechamento1)
        .BIND_MEMBER(Frete1)
        .BIND_MEMBER(ExecutaConsulta1)
        .BIND_MEMBER(PopupMenu1)
        .BIND_MEMBER(Imprime1)
        .BIND_MEMBER(Detalhes1)
        .BIND_MEMBER(SelecionarTodos1)
        .BIND_MEMBER(Distribuir)
        .BIND_MEMBER(pnl_faturados)
        .BIND_MEMBER(lbl_faturados)
        .BIND_MEMBER(DBTXT_Faturadas)
        .BIND_MEMBER(pnl_autorizadas)
        .BIND_MEMBER(lbl_autorizadas)
        .BIND_MEMBER(DBTXT_Autorizadas)
        .BIND_MEMBER(pnl_digitacao)
        .BIND_MEMBER(lbl_digitacao)
        .BIND_MEMBER(DBTXT_Digitacao)
        .BIND_MEMBER(pnl_processamento)
        .BIND_MEMBER(lbl_processamento)
        .BIND_MEMBER(DBTXT_Processamento)
        .BIND_MEMBER(pnl_contingencia)
        .BIND_MEMBER(lbl_contingencia)
        .BIND_MEMBER(DBTXT_Contingencia)
        .BIND_MEMBER(pnl_anteriores)
        .BIND_MEMBER(lbl_anteriores)
        .BIND_MEMBER(DBTXT_Anteriores)
        .BIND_MEMBER(pnl_Denegadas)
        .BIND_MEMBER(lbl_Denegadas)
        .BIND_MEMBER(DBTXT_Denegadas)
        .BIND_MEMBER(pnl_Canceladas)
        .BIND_MEMBER(lbl_Canceladas)
        .BIND_MEMBER(DBTXT_Canceladas)
        .BIND_MEMBER(pnlDashBoard)
        .BIND_MEMBER(pnl_DataFaturamento)
        .BIND_MEMBER(lblDataFaturamentoNew)
        .BIND_MEMBER(AdrockDateTimeEdit3_new)
        .BIND_MEMBER(btn_abrir)
        .BIND_MEMBER(btn_Fechar)
        .BIND_MEMBER(btnAtualizar)
        .BIND_MEMBER(pnl_EtiquetaSituacaoFat)
        .BIND_MEMBER(lblAbertura)
        .BIND_MEMBER(DBTXT_UsuarioAbertura)
        .BIND_MEMBER(lblFechamento)
        .BIND_MEMBER(DBTXT_UsuarioFechamento)
        .BIND_MEMBER(pgcPrincipal)
        .BIND_MEMBER(tbsExpedicao)
        .BIND_MEMBER(tbsRomaneio)
        .BIND_MEMBER(tbsFaturamento)
        .BIND_MEMBER(tbsMDFe)
        .BIND_MEMBER(tbsConsulta)
        .BIND_MEMBER(edtPedidoExpedicao)
        .BIND_MEMBER(btnLocalizaPedidos)
        .BIND_MEMBER(btnEditarPedido)
        .BIND_MEMBER(btnConcluirExpedicao)
        .BIND_MEMBER(grdPedidoExpedicao)
        .BIND_MEMBER(viewPedidoExpedicao)
        .BIND_MEMBER(viewPedidoExpedicaoQUANTIDADE_EXPEDIDO)
        .BIND_MEMBER(viewPedidoExpedicaoPESO_EXPEDIDO)
        .BIND_MEMBER(edtRomaneio)
        .BIND_MEMBER(pgcRomaneio)
        .BIND_MEMBER(tbsDadosRomaneio)
        .BIND_MEMBER(tbsDadosTransporte)
        .BIND_MEMBER(pnlBackgroudPedidoRomaneio)
        .BIND_MEMBER(pnlRomaneioPedidosExpedido)
        .BIND_MEMBER(SpeedButton4)
        .BIND_MEMBER(SpeedButton5)
        .BIND_MEMBER(SpeedButton6)
        .BIND_MEMBER(grdPedidosExpedidos)
        .BIND_MEMBER(viewPedidosExpedidos)
        .BIND_MEMBER(viewPedidosExpedidosSELECIONA)
        .BIND_MEMBER(viewPedidosExpedidosNOME_CLIENTE)
        .BIND_MEMBER(SpeedButton3)
        .BIND_MEMBER(SpeedButton7)
        .BIND_MEMBER(SpeedButton8)
        .BIND_MEMBER(grdRomaneio)
        .BIND_MEMBER(viewRomaneio)
        .BIND_MEMBER(viewRomaneioSELECIONA)
        .BIND_MEMBER(viewRomaneioSEQUENCIAL_PEDIDO)
        .BIND_MEMBER(viewRomaneioNOME_CLIENTE)
        .BIND_MEMBER(viewRomaneioPESO_TOTAL_PEDIDO)
        .BIND_MEMBER(viewRomaneioVALOR_TOTAL)
        .BIND_MEMBER(ComboPeriodo)
        .BIND_MEMBER(pnData)
        .BIND_MEMBER(DataInicial)
        .BIND_MEMBER(DataFinal)
        .BIND_MEMBER(cbPendentes)
        .BIND_MEMBER(cbAptosFaturar)
        .BIND_MEMBER(cbFaturados)
        .BIND_MEMBER(cbAutorizados)
        .BIND_MEMBER(pnlBotoesFuncoes)
        .BIND_MEMBER(b_Pedidos)
        .BIND_MEMBER(b_fechamento)
        .BIND_MEMBER(b_faturar)
        .BIND_MEMBER(b_eDoc)
        .BIND_MEMBER(b_Agrupar)
        .BIND_MEMBER(b_Monitoramento)
        .BIND_MEMBER(b_MultiCTe)
        .BIND_MEMBER(gpbObservacoesFaturamento)
        .BIND_MEMBER(cxGrid2)
        .BIND_MEMBER(cxGrid2DBTableView1)
        .BIND_MEMBER(b_SelecionarTodos)
        .BIND_MEMBER(b_DesmarcarTodos)
        .BIND_MEMBER(b_InverterSelecao)
        .BIND_MEMBER(LblMensagem)
        .BIND_MEMBER(cxGrid1)
        .BIND_MEMBER(cxGrid1DBTableView1)
        .BIND_MEMBER(cxRomaneio)
        .BIND_MEMBER(Romaneio)
        .BIND_MEMBER(RomaneioMestre)
        .BIND_MEMBER(cxTransbordo)
        .BIND_MEMBER(PlacaVeiculo)
        .BIND_MEMBER(Data)
        .BIND_MEMBER(DataFaturamento)
        .BIND_MEMBER(Pedido)
        .BIND_MEMBER(NotasFiscais)
        .BIND_MEMBER(NotasImpressas)
        .BIND_MEMBER(cxGrid1DBTVMultiCTe)
        .BIND_MEMBER(Monitoramento)
        .BIND_MEMBER(cxGrid1DBTableCTes)
        .BIND_MEMBER(cxGrid1DBTableCTesAutorizados)
        .BIND_MEMBER(Boletos)
        .BIND_MEMBER(Duplicatas)
        .BIND_MEMBER(RegiaoVenda)
        .BIND_MEMBER(Observacoes)
        .BIND_MEMBER(SEQUENCIAL_TRANSPORTADORA)
        .BIND_MEMBER(cxGrid1DBTableView1RAZAO_SOCIAL)
        .BIND_MEMBER(GERA_MDFE_AUTOMATICO)
        .BIND_MEMBER(TIPO_ROMANEIO)
        .BIND_MEMBER(LIBERADO)
        .BIND_MEMBER(cxGrid1DBTableLocal_Expedicao)
        .BIND_MEMBER(cxGrid1DBTableView1CODIGO_MODALIDADE_FRETE)
        .BIND_MEMBER(CodigoVeiculo)
        .BIND_MEMBER(CODIGO_MOTORISTA)
        .BIND_MEMBER(ID_MDFE)
        .BIND_MEMBER(RM)
        .BIND_MEMBER(comboPeriodoMDfe)
        .BIND_MEMBER(pnDataMDFe)
        .BIND_MEMBER(DataIniMDFe)
        .BIND_MEMBER(DataFimMDFe)
        .BIND_MEMBER(cbSemMDFe)
        .BIND_MEMBER(cbMDFeAbertos)
        .BIND_MEMBER(cbMDFeEmitidos)
        .BIND_MEMBER(cbMDFeDenegados)
        .BIND_MEMBER(cbMDFeEncerrados)
        .BIND_MEMBER(cbMDFeCancelados)
        .BIND_MEMBER(btnGerarMDFe)
        .BIND_MEMBER(b_eDocMDFe)
        .BIND_MEMBER(SpeedButton11)
        .BIND_MEMBER(SpeedButton10)
        .BIND_MEMBER(SpeedButton9)
        .BIND_MEMBER(grdMDFe)
        .BIND_MEMBER(grdMDFeDBTableView1)
        .BIND_MEMBER(DBTVSelecao)
        .BIND_MEMBER(DBTVSequencialRomaneio)
        .BIND_MEMBER(DBTVChave)
        .BIND_MEMBER(DBTVSituacao_MDFE)
        .BIND_MEMBER(dtInicialConsulta)
        .BIND_MEMBER(dtFinalConsulta)
        .BIND_MEMBER(cbAutorizadasConsulta)
        .BIND_MEMBER(cbCanceladasConsulta)
        .BIND_MEMBER(cbDenegadasConsulta)
        .BIND_MEMBER(btnXMLConsulta)
        .BIND_MEMBER(cxButton7)
        .BIND_MEMBER(btnSelecionarTodosConsulta)
        .BIND_MEMBER(btnDesmarcarTodosConsulta)
        .BIND_MEMBER(btnInverterSelecaoConsulta)
        .BIND_MEMBER(gridConsulta)
        .BIND_MEMBER(cxDBTConsulta)
        .BIND_MEMBER(cxConsulta)
        .BIND_MEMBER(SequencialNotaSaidaConsulta)
        .BIND_MEMBER(idNotaFiscalConsulta);
    // Needs the buttons to exist, so it runs after the binding. FormShow calls it again, because
    // by then it has changed the visibility of b_ordem_entrega and the layout takes in the visible
    // buttons.
    OrdenaBotoesBarra(*ToolBar1);
    // The items of the description were added while the exit item was out of the menu, so adding
    // it now puts it after them.
    PopupMenu3->Items()->Add(Sair1);

    // ---- timers (switched on by the start-up and the company change)
    Timer1.Interval(60000);
    Timer1.Enabled(false);
    // 60000 ms: like Timer1, this one ticks once a minute while it is enabled.
    TMR_Painel.Interval(60000);
    TMR_Painel.Enabled(false);

    // ---- events of the frame
    B_Localiza->OnClick = [this](TObject* s) { b_executaClick(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    b_frete->OnClick = [this](TObject* s) { b_freteClick(s); };
    // Runs when the drop-down closes and does the heavy part: billing date, parameters and a new
    // search. The event below runs when the value changes, also when code sets it, and does no
    // more than move the company list.
    combo_empresas->OnCloseUp = [this](TObject* s) { combo_empresasCloseUp(s); };
    // The company box moves the company list to the chosen company, as the list
    // control of the original did; the list's scroll keeps the branch of activity.
    combo_empresas->OnEditValueChanged = [this](TObject*) {
        // The box can change before FormCreate has opened the company list; there is no row to
        // move to then.
        if (!Q_Empresa.Active()) return;
        const Variant chave = combo_empresas->EditValue();
        // An emptied box leaves the list on the row it had.
        if (chave.IsNullOrEmpty()) return;
        // Locate scrolls the list, and the scroll handler reads the branch of activity again; the
        // comparison spares that when the row is already the right one. FormShow counts on this
        // move: it sets the box and then reads the company from the list's row.
        if (Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value() != chave)
            Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), chave);
    };
    Faturar1->OnClick = [this](TObject* s) { Faturar1Click(s); };
    Pedido1->OnClick = [this](TObject* s) { Pedido1Click(s); };
    eDoc1->OnClick = [this](TObject* s) { eDoc1Click(s); };
    Fechamento1->OnClick = [this](TObject* s) { Fechamento1Click(s); };
    Frete1->OnClick = [this](TObject* s) { Frete1Click(s); };
    ExecutaConsulta1->OnClick = [this](TObject* s) { b_executaClick(s); };
    Imprime1->OnClick = [this](TObject* s) { Imprime1Click(s); };
    SelecionarTodos1->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    // No control causes a tick, so the handler gets a null Sender and must not rely on one.
    Timer1.OnTimer = [this] { Timer1Timer(nullptr); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnResize = [this](TObject* s) { FormResize(s); };
}

// Connects data sources, selection buttons, filter boxes and grids of the tabs to their queries
// and handlers. It relies on the controls that CriaTopo bound and opens no query.
void TF_Faturamento::LigaAbas()
{
    // Once linked, a source passes on what its query does: the search methods just reopen the
    // query, and the grids and labels tied to the source follow without a further call.
    DS_Item_Pedido.DataSet(&Q_Item_Pedido);
    DS_PedidosExpedidos.DataSet(&Q_PedidosExpedidos);
    DS_Pedido_RomaneioTMP.DataSet(&Q_Pedido_RomaneioTMP);
    DS_ObservacaoFaturamento.DataSet(&Q_ObservacaoFaturamento);
    DS_Romaneio.DataSet(&Q_Romaneio);
    DS_MDFe.DataSet(&Q_MDFe);
    DS_ConsultaNFe.DataSet(&Q_ConsultaNFe);
    viewPedidoExpedicao->OnCustomDrawCell = [this](TcxCustomGridTableView* v, TCanvas& c, TcxGridTableDataCellViewInfo& i, bool& d) { viewPedidoExpedicaoCustomDrawCell(v, c, i, d); };
    SpeedButton4->OnClick = [this](TObject*) { MarcaPedidosExpedidos(1); };
    SpeedButton5->OnClick = [this](TObject*) { MarcaPedidosExpedidos(0); };
    SpeedButton6->OnClick = [this](TObject*) { InverteSelecaoPedidosExpedidos(); };
    SpeedButton3->OnClick = [this](TObject*) { MarcaPedidosRomaneio(1); };
    SpeedButton7->OnClick = [this](TObject*) { MarcaPedidosRomaneio(0); };
    SpeedButton8->OnClick = [this](TObject*) { InverteSelecaoPedidosRomaneio(); };
    ComboPeriodo->OnCloseUp = [this](TObject* s) { ComboPeriodoCloseUp(s); };
    // A click on a status box runs the whole search again. b_executaClick finds the tab from the
    // page control, so the boxes of the MDF-e and consultation tabs can share the same handler.
    for (TcxCheckBox* c : {cbPendentes, cbAptosFaturar, cbFaturados, cbAutorizados}) c->OnClick = [this](TObject* s) { b_executaClick(s); };
    b_fechamento->OnClick = [this](TObject* s) { b_fechamentoClick(s); };
    b_faturar->OnClick = [this](TObject* s) { b_faturarClick(s); };
    // 1 marks and 0 clears; the selection buttons of the other tabs pass the same two values to
    // their own Marca methods.
    b_SelecionarTodos->OnClick = [this](TObject*) { MarcaRomaneios(1); };
    b_DesmarcarTodos->OnClick = [this](TObject*) { MarcaRomaneios(0); };
    b_InverterSelecao->OnClick = [this](TObject*) { InverteSelecaoRomaneios(); };
    cxGrid1DBTableView1->OnCustomDrawCell = [this](TcxCustomGridTableView* s, TCanvas& c, TcxGridTableDataCellViewInfo& i, bool& d) { cxGrid1DBTableView1CustomDrawCell(s, c, i, d); };
    // Moving to another load can change which actions fit it, so the buttons are worked out again
    // at each move of the focused row.
    cxGrid1DBTableView1->OnFocusedRecordChanged = [this](TcxCustomGridTableView* s, TcxGridRecord*, TcxGridRecord*, bool) { cxGrid1DBTableView1FocusedRecordChanged(s); };
    comboPeriodoMDfe->OnCloseUp = [this](TObject* s) { comboPeriodoMDfeCloseUp(s); };
    for (TcxCheckBox* c : {cbSemMDFe, cbMDFeAbertos, cbMDFeEmitidos, cbMDFeDenegados, cbMDFeEncerrados, cbMDFeCancelados}) c->OnClick = [this](TObject* s) { b_executaClick(s); };
    SpeedButton11->OnClick = [this](TObject*) { MarcaMDFe(1); };
    SpeedButton10->OnClick = [this](TObject*) { MarcaMDFe(0); };
    SpeedButton9->OnClick = [this](TObject*) { InverteSelecaoMDFe(); };
    grdMDFeDBTableView1->OnCustomDrawCell = [this](TcxCustomGridTableView* s, TCanvas& c, TcxGridTableDataCellViewInfo& i, bool& d) { grdMDFeDBTableView1CustomDrawCell(s, c, i, d); };
    // The form is passed as owner, so by the VCL's ownership rule the dialog is freed with it and
    // needs no delete here.
    siSelecionaPasta = new TSelectFolderDialog(this);
    siSelecionaPasta->Name(QStringLiteral("siSelecionaPasta"));
    for (TcxCheckBox* c : {cbAutorizadasConsulta, cbCanceladasConsulta, cbDenegadasConsulta}) c->OnClick = [this](TObject* s) { b_executaClick(s); };
    btnSelecionarTodosConsulta->OnClick = [this](TObject*) { MarcaNotasConsulta(1); };
    btnDesmarcarTodosConsulta->OnClick = [this](TObject*) { MarcaNotasConsulta(0); };
    btnInverterSelecaoConsulta->OnClick = [this](TObject*) { InverteSelecaoConsulta(); };
    // The page is set before OnChange is attached, so this assignment can't start a search while
    // the queries still have no SQL. It is no more than a first value: FormShow chooses the page
    // the user sees.
    pgcPrincipal->ActivePage(tbsConsulta);
    pgcPrincipal->OnChange = [this](TObject* s) { pgcPrincipalChange(s); };
}

// Gives the search queries their SQL, update objects and events, and opens none of them. The three
// grids whose rows change on screen use cached updates, where the update object decides what, if
// anything, goes to the database.
void TF_Faturamento::CriaConsultas()
{
    Q_Empresa.Name(QStringLiteral("Q_Empresa"));
    // A company is listed when PERMISSAO_EMPRESA returns 1 for it. The added row with code 0
    // stands for all companies, and SQLRomaneio reads 0 as no company filter. FM09 pads the code
    // to two digits without a leading blank, so company 7 reads "(07) " plus its name and the
    // order by RAZAO_SOCIAL puts it before "(12) ".
    Q_Empresa.SQL.Text(QStringLiteral(
        "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_PAIS\n"
        "  FROM (SELECT E.CODIGO_EMPRESA,\n"
        "               '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL,\n"
        "               E.CODIGO_PAIS\n"
        "          FROM NORVA_FIS.EMPRESA E\n"
        "         WHERE NORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
        "        UNION ALL\n"
        "        SELECT 0, '<Todas>', 55 FROM DUAL)\n"
        " ORDER BY RAZAO_SOCIAL"));
    DS_Empresa.DataSet(&Q_Empresa);
    combo_empresas->ListSource(&DS_Empresa);
    // The value of the box is this column, so EditValue holds a company code, or 0 for "<Todas>",
    // while the user reads the name.
    combo_empresas->KeyFieldNames(QStringLiteral("CODIGO_EMPRESA"));
    combo_empresas->ListFieldNames(QStringLiteral("RAZAO_SOCIAL"));
    // Attached before FormCreate opens the list, so the opening itself already fills
    // vRamoAtividade for the first row.
    Q_Empresa.AfterScroll = [this](TDataSet* d) { Q_EmpresaAfterScroll(d); };

    Q_Parametros.Name(QStringLiteral("Q_Parametros"));
    // One row for each company, read through ParametroNumero and ParametroTexto. A setting that
    // the code asks for has to be in this SELECT: a column left out doesn't fail there, it reads
    // as 0 or as empty text. The columns without NVL can come back null, which those two functions
    // treat the same way. DESC_NOME_CLIENTE turns the code into the heading that the client
    // columns of the load tab show.
    Q_Parametros.SQL.Text(QStringLiteral(
        "SELECT DISTRIBUICAO_MARCHANT, CONFERIR_PESAGEM, FECHAMENTO_EXPEDICAO, DESCONTO_ABATIMENTO_BOLETO,\n"
        "       FECHAMENTO_FRETE_FATURAMENTO, CALCULA_FRETE_AUTOMATICO, PESO_MAXIMO_BALANCAO, PESO_MINIMO_BALANCAO,\n"
        "       SOLICITA_PLACA_EXPEDICAO, DESABILITAR_PESAGEM_BALANCAO, PESQUISA_AUTOMATICA_ROMANEIO,\n"
        "       INCLUIR_LINHA_DIGITAVEL_DANFE, ATIVAR_CONTROLE_DT_FATURAMENTO, DATA_INICIO_CONTROLE_FAT,\n"
        "       NVL(EXPEDICAO_MANUAL_SIMPLIFICADA, 0) EXPEDICAO_MANUAL_SIMPLIFICADA,\n"
        "       TIPO_NOME_CLIENTE,\n"
        "       DECODE(TIPO_NOME_CLIENTE, 'R', 'Razão Social', 'Nome Fantasia') DESC_NOME_CLIENTE,\n"
        "       NVL(VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE,\n"
        "       VALIDAR_TIPO_FRETE_ROMANEIO,\n"
        "       NVL(HORA_SAIDA_FATURAMENTO, 0) HORA_SAIDA_FATURAMENTO,\n"
        "       TIPO_CARGA, SEQ_PRODUTO_PREDOMINANTE,\n"
        "       NVL(PREENCHER_CEP_AUTOMATICAMENTE, 0) PREENCHER_CEP_AUTOMATICAMENTE,\n"
        "       NVL(ATIVAR_INTEGRACAO_MULTI_CTE, 0) ATIVAR_INTEGRACAO_MULTI_CTE,\n"
        "       CONSISTE_EXPED_PESO_LIQUIDO,\n"
        "       NVL(UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM,\n"
        "       LAYOUT_INTEGRACAO, ID_API_CARGA_PATHFIND, ID_API_CARGA_TRAFEGUS, ID_API_RAVEX, ID_EMPRESA_RAVEX,\n"
        "       ID_EMBARCADOR_RAVEX\n"
        "  FROM NORVA_VEN.PARAMETROS\n"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));

    Q_Romaneio.Name(QStringLiteral("Q_Romaneio"));
    Q_Romaneio.SQL.Text(SQLRomaneio());
    // Edits wait in the dataset until they are applied, and then go through Upd_Romaneio. Closing
    // the query before that drops them, so changes not yet applied don't survive a new search.
    Q_Romaneio.CachedUpdates(true);
    Upd_Romaneio.Name(QStringLiteral("Upd_Romaneio"));
    {
        // Only the columns a post changed are written: the weight-release columns, for
        // one, are written by the billing and the release screens while the row is shown.
        QStringList colunas;
        for (const char* c : kColunasEditaveisRomaneio) colunas << QLatin1String(c);
        // SEQUENCIAL_ROMANEIO finds the row to update. A field that is edited on screen but
        // missing from kColunasEditaveisRomaneio is not saved, so a new editable column has to be
        // added there. SELECAO_EDOC isn't in it, so marking a load stays out of the database.
        Upd_Romaneio.ModifyChangedColumns(QStringLiteral("NORVA_VEN.ROMANEIO"), QStringLiteral("SEQUENCIAL_ROMANEIO"), colunas);
        // Load lists are neither created nor removed from this list.
        Upd_Romaneio.InsertSQL.Text(QStringLiteral("/* no insert from the billing list */"));
        Upd_Romaneio.DeleteSQL.Text(QStringLiteral("/* no delete from the billing list */"));
    }
    Q_Romaneio.UpdateObject(&Upd_Romaneio);

    Q_ObservacaoFaturamento.Name(QStringLiteral("Q_ObservacaoFaturamento"));
    // Shows the note remarks of the orders in the current load, cut to their first 1024
    // characters; an order without a remark gives no row.
    Q_ObservacaoFaturamento.SQL.Text(QStringLiteral(
        "SELECT  P.NUMERO_PEDIDO,\n"
        "SUBSTR(P.OBSERVACAO_NOTA,1,1024) OBSERVACAO_NOTA\n"
        "  FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ROMANEIO R\n"
        " WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
        "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "   AND P.OBSERVACAO_NOTA IS NOT NULL"));
    // The source supplies :SEQUENCIAL_ROMANEIO from the field of the same name in the current load
    // row, so the remarks follow the load grid. The name in the SQL therefore has to stay equal to
    // the column's name.
    Q_ObservacaoFaturamento.DataSource(&DS_Romaneio);
    Q_ObservacaoFaturamento.AfterOpen = [this](TDataSet* d) { Q_ObservacaoFaturamentoAfterOpen(d); };

    Q_MDFe.Name(QStringLiteral("Q_MDFe"));
    Q_MDFe.SQL.Text(SQLMDFe());
    // Cached, so that a mark in SELECAO can be kept on screen. The column is a constant 0 in the
    // SQL with no table column behind it, and each new search starts it from 0 again.
    Q_MDFe.CachedUpdates(true);
    UPD_MDFe.Name(QStringLiteral("UPD_MDFe"));
    // The selection column is the only change made on these rows: it stays on screen.
    UPD_MDFe.ModifySQL.Text(QStringLiteral("/* selection only */"));
    UPD_MDFe.InsertSQL.Text(QStringLiteral("/* selection only */"));
    UPD_MDFe.DeleteSQL.Text(QStringLiteral("/* selection only */"));
    Q_MDFe.UpdateObject(&UPD_MDFe);

    Q_ConsultaNFe.Name(QStringLiteral("Q_ConsultaNFe"));
    Q_ConsultaNFe.SQL.Text(SQLConsultaNFe());
    // The same arrangement as for the MDF-e rows: SELECAO_EDOC is a constant 0 in the SQL, marks
    // live in the cache, and reopening the query clears them.
    Q_ConsultaNFe.CachedUpdates(true);
    Upd_ConsultaNFe.Name(QStringLiteral("Upd_ConsultaNFe"));
    Upd_ConsultaNFe.ModifySQL.Text(QStringLiteral("/* selection only */"));
    Upd_ConsultaNFe.InsertSQL.Text(QStringLiteral("/* selection only */"));
    Upd_ConsultaNFe.DeleteSQL.Text(QStringLiteral("/* selection only */"));
    Q_ConsultaNFe.UpdateObject(&Upd_ConsultaNFe);
    // Tied to the open itself and not to BuscaConsulta, so a reopening from any other place also
    // refreshes the status letters that the SQL reads.
    Q_ConsultaNFe.BeforeOpen = [this](TDataSet* d) { Q_ConsultaNFeBeforeOpen(d); };

    Q_ParametrosNFe.Name(QStringLiteral("Q_ParametrosNFe"));
    // The company parameter is not set here, so whoever opens this query has to set it first.
    Q_ParametrosNFe.SQL.Text(QStringLiteral("SELECT * FROM NORVA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
}

// ---------------------------------------------------------------- life of the form

void TF_Faturamento::FormCreate(TObject* Sender)
{
    TF_Single_Form::FormCreate(Sender);
    // Keeps the timer quiet while the form is being set up; FormShow decides whether it starts.
    Timer1.Enabled(false);
    // Opened now so that the company list has its rows before FormShow puts the current company in
    // the box.
    Q_Empresa.Open();
    // The helper forms are made if their slots are empty, with the application as owner. The
    // pointers from new aren't kept here: the code reaches both forms through the slots, and
    // FormDestroy frees them the same way.
    if (!F_Nota_Faturada) new TF_Nota_Faturada(Application);
    if (!F_Faturamento_Impressao_Parametros) new TF_Faturamento_Impressao_Parametros(Application);
    // Keeps the texts as construction left them, so the plain version is still at hand after one
    // of these queries has been rewritten. The copies have to be taken here, after the steps that
    // set the texts and before the first search.
    sql_impressao_boleto = Q_Impressao_Boleto.SQL.Text();
    sql_imp_boleto_laser_marchant = Q_Imp_Boletos_Laser_Marchant.SQL.Text();
    sql_impressao_boleto_laser = Q_Impressao_Boleto_Laser.SQL.Text();
    PedidosExpedidosSQL = Q_PedidosExpedidos.SQL.Text();
    exibindoNotasPaineis = 0;
    // Centres the form: a screen 1920 wide and a form 1200 wide give a left edge of 360.
    Left((Screen->Width() - Width()) / 2);
    Top((Screen->Height() - Height()) / 2);
}

void TF_Faturamento::FormDestroy(TObject* Sender)
{
    TF_Single_Form::FormDestroy(Sender);
    // The timers stop before the helper forms are freed, so no tick can come in afterwards and
    // work on a form that is gone.
    Timer1.Enabled(false);
    TMR_Painel.Enabled(false);
    // Either may have gone already when the application freed its forms first.
    if (F_Nota_Faturada) F_Nota_Faturada->Free();
    if (F_Faturamento_Impressao_Parametros) F_Faturamento_Impressao_Parametros->Free();
}

// Runs at each show of the screen, and its order matters: the company box first, then the
// parameters read for it, then the tab and the first search, and last the panels and buttons that
// depend on the parameters.
void TF_Faturamento::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    // The settings are read at each show and not at creation, so a change made in between counts
    // the next time the screen is shown.
    calculo_faturamento = LeConfiguracao(QStringLiteral("calculo_faturamento")).ToString();
    Metodo_Faturamento = LeConfiguracao(QStringLiteral("Calculo_Faturamento")).ToString();
    Calculo_Mora = LeConfiguracao(QStringLiteral("calculo_mora")).ToString();
    {
        const Variant v = LeConfiguracao(QStringLiteral("Utiliza_Liberacao_Romaneio"));
        Utiliza_Liberacao_Romaneio = v.IsNullOrEmpty() ? 0 : v.ToDouble();
        const Variant b = LeConfiguracao(QStringLiteral("utiliza_pedido_balcao"));
        utiliza_pedido_balcao = b.IsNullOrEmpty() ? 0 : b.ToDouble();
    }
    forma_faturamento = LeConfiguracao(QStringLiteral("forma_faturamento")).ToString();

    // The day comes from the server, so a wrong clock on the workstation doesn't shift the period.
    const TDateTime hoje = DataServidor().DatePart();
    // On the 10th this gives the 9th to the 10th. It is a starting value: if the period box stands
    // on one of the entries 0 to 5, the first search overwrites both dates through AplicaPeriodo.
    DataInicial->Date(hoje - 1);
    DataFinal->Date(hoje);

    // Has to come before AbreParametros: the change moves Q_Empresa to this company, and
    // CodigoEmpresaLista reads the code from that row.
    combo_empresas->EditValue(EmpresaAtual());

    AbreParametros(CodigoEmpresaLista());
    // The setting is on when it is exactly 1. A company without a parameter row, or with a null
    // there, reads as 0 and gets neither of the two shipping tabs.
    ProcessoSimplificadoExpedicaoManual = ParametroNumero(QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA")) == 1;
    tbsExpedicao->TabVisible(ProcessoSimplificadoExpedicaoManual);
    tbsRomaneio->TabVisible(ProcessoSimplificadoExpedicaoManual);

    // With simplified shipping the screen opens on the order field, and no search of loads is
    // started. In the other case the billing tab opens, and PESQUISA_AUTOMATICA_ROMANEIO = 1
    // switches on Timer1 in place of the immediate search.
    if (ProcessoSimplificadoExpedicaoManual) {
        Timer1.Enabled(false);
        pgcPrincipal->ActivePage(tbsExpedicao);
        Foca(edtPedidoExpedicao);
    } else {
        pgcPrincipal->ActivePage(tbsFaturamento);
        Foca(ComboPeriodo);
        if (ParametroNumero(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) == 1)
            Timer1.Enabled(true);
        else
            b_executaClick(Sender);
    }
    pgcRomaneio->ActivePageIndex(0);

    empresa = EmpresaDaBusca();
    // vRamoAtividade was filled by the scroll of Q_Empresa when the box got its company, so this
    // line depends on the box being set earlier. The button belongs to the branch "AGRI", compared
    // without regard to case.
    b_ordem_entrega->Visible(vRamoAtividade.toUpper() == QLatin1String("AGRI"));

    // Read after the first search above, which therefore ran without this value. That is why the
    // dashboard and the date control are loaded by hand further down when it is 1.
    parametroControleDataFaturamento = static_cast<int>(ParametroNumero(QStringLiteral("ATIVAR_CONTROLE_DT_FATURAMENTO")));
    pnl_dataFaturamentoOriginal->Visible(parametroControleDataFaturamento == 0);
    if (pnl_DataFaturamento) pnl_DataFaturamento->Visible(parametroControleDataFaturamento == 1);
    // At 0 the bar is 68 high and shows the plain date panel; at 1 it grows to 130 for the panel
    // of the controlled date.
    pnlTopoPrincipalFaturamento->Height(parametroControleDataFaturamento != 0 ? 130 : 68);

    const Variant dataFaturamento = LeDataFaturamento(CodigoEmpresaLista());
    // No billing date in the database comes as null or empty, and the edit then gets a default
    // TDateTime instead of a conversion of nothing.
    const TDateTime data = dataFaturamento.IsNullOrEmpty() ? TDateTime() : dataFaturamento.ToDateTime();
    if (parametroControleDataFaturamento == 1) {
        if (AdrockDateTimeEdit3_new) AdrockDateTimeEdit3_new->Date(data);
        AtualizaPainel();
        CarregaControleDataFaturamento();
    } else {
        AdrockDateTimeEdit3->Date(data);
    }

    AjustaMultiCTe();
    OrdenaBotoesBarra(*ToolBar1);
    // AjustaMonitoramento takes its answer from this row, and a closed query would read as "no
    // monitoring" and hide the button and the column.
    if (!Q_Parametros.Active()) AbreParametros(CodigoEmpresaLista());
    AjustaMonitoramento();
}

void TF_Faturamento::FormKeyDown(TObject* Sender, Word& Key, TShiftState)
{
    // F9 searches whatever tab is active, like the search button. F5 concludes the shipping, and
    // it isn't tied to the shipping tab here: btnConcluirExpedicaoClick gets the call from any
    // tab.
    if (Key == VK_F9)
        b_executaClick(Sender);
    else if (Key == VK_F5)
        btnConcluirExpedicaoClick(Sender);
}

void TF_Faturamento::FormResize(TObject*)
{
    // Gives this panel half of the tab's width; with 1001 pixels, integer division makes it 500.
    // The null test covers a resize that arrives while there is no page control yet.
    if (pgcPrincipal && pgcPrincipal->ActivePage() == tbsRomaneio)
        pnlRomaneioPedidosExpedido->Width(pnlBackgroudPedidoRomaneio->Width() / 2);
}

// ---------------------------------------------------------------- company

void TF_Faturamento::Q_EmpresaAfterScroll(TDataSet* DataSet)
{
    // A real company gives its own branch. The "<Todas>" row has code 0 and no branch, so the
    // branch of the current company stands in for it; when there is no current company either, the
    // lookup runs with 0.
    const double codigo = DataSet->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    if (codigo != 0) {
        vRamoAtividade = RamoAtividadeEmpresa(codigo);
    } else {
        const Variant atual = EmpresaAtual();
        vRamoAtividade = RamoAtividadeEmpresa(atual.IsNullOrEmpty() ? 0 : atual.ToDouble());
    }
}

void TF_Faturamento::combo_empresasCloseUp(TObject* Sender)
{
    // Set first, because the parameters further down are opened for this company.
    empresa = EmpresaDaBusca();
    // Only the billing date follows the company here: the dashboard and the date control
    // wait for the next search, date edit or "Atualizar".
    const Variant dataFaturamento = LeDataFaturamento(CodigoEmpresaLista());
    const TDateTime data = dataFaturamento.IsNullOrEmpty() ? TDateTime() : dataFaturamento.ToDateTime();
    // Writes to the date edit that is in use. DataFaturamentoEscolhida applies the same test when
    // it reads the date back, so the two have to stay alike.
    if (parametroControleDataFaturamento == 1) {
        if (AdrockDateTimeEdit3_new) AdrockDateTimeEdit3_new->Date(data);
    } else {
        AdrockDateTimeEdit3->Date(data);
    }
    // With "<Todas>" chosen, empresa is the current company, so the parameters are looked up for a
    // real company and not for code 0, as long as a current company is known.
    AbreParametros(empresa);
    // The tabs, the date panels and the date-control switch keep what the show set: a
    // shipping page made active while its tab is hidden shows without a tab selected.
    ProcessoSimplificadoExpedicaoManual = ParametroNumero(QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA")) == 1;
    // Has to follow AbreParametros: it shows or hides the button and the column by the row just
    // opened.
    AjustaMultiCTe();
    if (ProcessoSimplificadoExpedicaoManual) {
        Timer1.Enabled(false);
        pgcPrincipal->ActivePage(tbsExpedicao);
        Foca(edtPedidoExpedicao);
    } else {
        pgcPrincipal->ActivePage(tbsFaturamento);
        Foca(ComboPeriodo);
        // A change of company searches at once even when the automatic search is on, unlike the
        // first show: the loads in the grid still belong to the company chosen before.
        b_executaClick(Sender);
        if (ParametroNumero(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) == 1) Timer1.Enabled(true);
    }
    // Comes after AbreParametros too, because the monitoring switch and its layout belong to the
    // new company's row.
    AjustaMonitoramento();
}

// ---------------------------------------------------------------- periods

void TF_Faturamento::ComboPeriodoCloseUp(TObject* Sender)
{
    // Entry 6 is the free period: it shows the two dates and waits, since the user still has to
    // key them in and then start the search. The other entries hide the dates and search at once,
    // and AplicaPeriodo works out the days.
    if (ComboPeriodo->ItemIndex() == 6) {
        pnData->Visible(true);
        Foca(DataInicial);
    } else {
        pnData->Visible(false);
        Foca(ComboPeriodo);
        b_executaClick(Sender);
    }
}

void TF_Faturamento::comboPeriodoMDfeCloseUp(TObject* Sender)
{
    // Follows the rule of ComboPeriodoCloseUp, with the MDF-e tab's own date panel and edits, so
    // the two tabs can stand on different periods.
    if (comboPeriodoMDfe->ItemIndex() == 6) {
        pnDataMDFe->Visible(true);
        Foca(DataIniMDFe);
    } else {
        pnDataMDFe->Visible(false);
        Foca(comboPeriodoMDfe);
        b_executaClick(Sender);
    }
}

// ---------------------------------------------------------------- the search

void TF_Faturamento::b_executaClick(TObject*)
{
    // The common entry for the search button, its menu item, F9, the status boxes and the change
    // of tab. The shipping tab has no branch here, so a search started from it does nothing.
    TTabSheet* aba = pgcPrincipal->ActivePage();
    if (aba == tbsRomaneio) {
        CarregaPedidosExpedidos();
    } else if (aba == tbsFaturamento) {
        BuscaRomaneios();
    } else if (aba == tbsMDFe) {
        BuscaMDFe();
    } else if (aba == tbsConsulta) {
        BuscaConsulta();
    }
}

void TF_Faturamento::BuscaRomaneios()
{
    // The focus leaves the current control before the dates are read, the point at which an editor
    // hands over text that is still being typed.
    ActiveControl(nullptr);
    Variant anterior;
    // Noted before the query is closed, while the row can still be read. It stays empty when the
    // list is closed or has no rows.
    if (Q_Romaneio.Active() && !Q_Romaneio.IsEmpty())
        anterior = Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value();
    Foca(cxGrid1);
    // Checked before anything changes. For a wrong period the check closes the query itself and
    // raises Abort, so none of the lines below run.
    if (ComboPeriodo->ItemIndex() == 6) ValidaPeriodoPersonalizado(DataInicial, DataFinal, Q_Romaneio);
    empresa = EmpresaDaBusca();
    Q_Romaneio.Close();
    // Has to come before the parameters, which are read back from the two edits it fills. For the
    // free period it leaves the user's dates as they are.
    AplicaPeriodo(ComboPeriodo->ItemIndex(), DataInicial, DataFinal);
    Q_Romaneio.ParamByName(QStringLiteral("DATA_INICIAL")).AsDateTime(DataInicial->Date().DatePart());
    // SQLRomaneio compares R.DATA without TRUNC, so the last day needs its time. Bound as the 10th
    // at 23:59:59, it takes in a load dated the 10th at 14:30; bound as the bare day, the period
    // would end as the 10th begins and lose that load.
    Q_Romaneio.ParamByName(QStringLiteral("DATA_FINAL")).AsDateTime(DataFinal->Date().DatePart() + EncodeTime(23, 59, 59, 0).Days());
    // Takes the value of the box and not empresa, because 0 has to get through: it means all
    // companies in this SQL, while empresa would narrow the search to the current one.
    Q_Romaneio.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(EmpresaSelecionada());
    // The flags are joined by OR in the SQL: each ticked box adds the loads of its letter, and
    // with the four boxes clear no load comes back.
    Q_Romaneio.ParamByName(QStringLiteral("PENDENTES")).AsInteger(cbPendentes->Checked() ? 1 : 0);
    Q_Romaneio.ParamByName(QStringLiteral("APTOS")).AsInteger(cbAptosFaturar->Checked() ? 1 : 0);
    Q_Romaneio.ParamByName(QStringLiteral("FATURADOS")).AsInteger(cbFaturados->Checked() ? 1 : 0);
    Q_Romaneio.ParamByName(QStringLiteral("AURORIZADOS")).AsInteger(cbAutorizados->Checked() ? 1 : 0);
    Q_Romaneio.Open();
    // Goes back to the load that was current before the search, for the branches RamoFrigorifico
    // accepts; for the others the cursor stays on the first row. If that load is no longer in the
    // result, Locate finds nothing and the cursor doesn't move.
    if (RamoFrigorifico(vRamoAtividade) && !anterior.IsNullOrEmpty())
        Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), anterior);
    // Reopened after Locate has settled the row, so the remarks shown are those of the load that
    // ends up current.
    Q_ObservacaoFaturamento.Close();
    Q_ObservacaoFaturamento.Open();
    // Called directly, so the buttons are right even when the new result is empty and has no row
    // to take the focus.
    AtualizaBotoesRomaneio();
    if (parametroControleDataFaturamento == 1) AtualizaPainel();
}

void TF_Faturamento::BuscaMDFe()
{
    ActiveControl(nullptr);
    Foca(grdMDFe);
    // Entries 0 to 5 need no check, because AplicaPeriodo replaces both dates below with a pair
    // that is already in order.
    if (comboPeriodoMDfe->ItemIndex() == 6) ValidaPeriodoPersonalizado(DataIniMDFe, DataFimMDFe, Q_MDFe);
    empresa = EmpresaDaBusca();
    Q_MDFe.Close();
    AplicaPeriodo(comboPeriodoMDfe->ItemIndex(), DataIniMDFe, DataFimMDFe);
    // A bare day is enough for both ends: the SQL wraps the load's date in TRUNC, so the last day
    // counts in full without the 23:59:59 that BuscaRomaneios adds.
    Q_MDFe.ParamByName(QStringLiteral("DATA_INICIAL")).AsDate(DataIniMDFe->Date());
    Q_MDFe.ParamByName(QStringLiteral("DATA_FINAL")).AsDate(DataFimMDFe->Date());
    Q_MDFe.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(EmpresaSelecionada());
    // As with the loads, the boxes add up. Unlike the other five, this one asks for rows without
    // an MDF-e number, so a row answers to SEM_MDFE or to one of the status flags, not to both.
    Q_MDFe.ParamByName(QStringLiteral("SEM_MDFE")).AsInteger(cbSemMDFe->Checked() ? 1 : 0);
    Q_MDFe.ParamByName(QStringLiteral("ABERTO")).AsInteger(cbMDFeAbertos->Checked() ? 1 : 0);
    Q_MDFe.ParamByName(QStringLiteral("EMITIDO")).AsInteger(cbMDFeEmitidos->Checked() ? 1 : 0);
    Q_MDFe.ParamByName(QStringLiteral("DENEGADO")).AsInteger(cbMDFeDenegados->Checked() ? 1 : 0);
    Q_MDFe.ParamByName(QStringLiteral("CANCELADO")).AsInteger(cbMDFeCancelados->Checked() ? 1 : 0);
    Q_MDFe.ParamByName(QStringLiteral("ENCERRADO")).AsInteger(cbMDFeEncerrados->Checked() ? 1 : 0);
    Q_MDFe.Open();
}

void TF_Faturamento::BuscaConsulta()
{
    ActiveControl(nullptr);
    Foca(gridConsulta);
    // An empty date is filled with the server's day, so the check below can fail on the order
    // alone. Example: the start is empty, the end is the 10th and today is the 12th; the start
    // becomes the 12th and the check warns that it is after the end.
    if (dtInicialConsulta->EditValue().IsNullOrEmpty() || dtFinalConsulta->EditValue().IsNullOrEmpty()) {
        const TDateTime hoje = DataServidor().DatePart();
        if (dtInicialConsulta->EditValue().IsNullOrEmpty()) dtInicialConsulta->Date(hoje);
        if (dtFinalConsulta->EditValue().IsNullOrEmpty()) dtFinalConsulta->Date(hoje);
    }
    ValidaPeriodoPersonalizado(dtInicialConsulta, dtFinalConsulta, Q_ConsultaNFe);
    empresa = EmpresaDaBusca();
    // The value 1 skips this one search, and the line at the end clears it, so the next call
    // searches normally. If the date check above aborts, that line isn't reached and the flag
    // keeps its value.
    if (vTimerAtivo != 1) {
        Q_ConsultaNFe.Close();
        Q_ConsultaNFe.ParamByName(QStringLiteral("DATA_INICIAL")).AsDate(dtInicialConsulta->Date());
        Q_ConsultaNFe.ParamByName(QStringLiteral("DATA_FINAL")).AsDate(dtFinalConsulta->Date());
        Q_ConsultaNFe.ParamByName(QStringLiteral("EMPRESA")).AsFloat(EmpresaSelecionada());
        Q_ConsultaNFe.Open();
    }
    vTimerAtivo = 0;
}

// Either returns without a trace, when the period is good, or warns, closes the query and leaves
// by exception. Callers therefore need no result to test, but must not put work that always has to
// run after this call.
void TF_Faturamento::ValidaPeriodoPersonalizado(TcxDateEdit* inicial, TcxDateEdit* final_, TQuery& consulta)
{
    QString mensagem;
    // The empty case is tested first, so the comparison never works on a missing date. The
    // comparison looks at the days without their time and accepts equal ones: a period of a single
    // day is valid.
    if (inicial->EditValue().IsNullOrEmpty() || final_->EditValue().IsNullOrEmpty())
        mensagem = QStringLiteral("Data Inicial e Data Final não podem ser nulas !");
    else if (final_->Date().DatePart() < inicial->Date().DatePart())
        mensagem = QStringLiteral("Data inicial não pode ser maior que a final !");
    if (mensagem.isEmpty()) return;
    MessageDlg(mensagem, mtWarning, mbOK);
    Foca(inicial);
    // Empties the grid tied to this query, so the rows of an earlier period don't stay on screen
    // beside dates they don't belong to.
    consulta.Close();
    // Abort raises the VCL's silent exception: the calling search stops at its call and doesn't
    // open the query, and no second message appears after the warning above.
    Abort();
}

void TF_Faturamento::AplicaPeriodo(int indice, TcxDateEdit* inicial, TcxDateEdit* final_)
{
    // Outside 0 to 5 the edits keep what they hold: 6 is the free period, and -1 is a box with
    // nothing chosen.
    if (indice < 0 || indice > 5) return;
    const TDateTime d = DataServidor().DatePart();
    // Starts as today to today, which is already the answer for entry 0; the cases below change
    // just the ends that differ.
    TDateTime ini = d, fim = d;
    switch (indice) {
    case 1:
        ini = fim = d - 1;
        break;
    case 2:
        // The week so far: from Monday to today, not to the coming Sunday.
        ini = InicioSemana(d);
        break;
    case 3:
        // Last week in full. If today is Wednesday the 13th, InicioSemana(d) is Monday the 11th;
        // one day less is Sunday the 10th, the end of the period, and the Monday of that Sunday's
        // week is the 4th, its start.
        ini = InicioSemana(InicioSemana(d) - 1);
        fim = InicioSemana(d) - 1;
        break;
    case 4:
        // The month so far, ending today.
        ini = PrimeiroDiaMes(d);
        break;
    case 5:
        // Last month in full, with the same step back: in the middle of March, the 1st of March
        // less one day is the last day of February, whatever its length, and the first day of that
        // month starts the period.
        ini = PrimeiroDiaMes(PrimeiroDiaMes(d) - 1);
        fim = PrimeiroDiaMes(d) - 1;
        break;
    default:
        break;
    }
    // The result goes to the edits and isn't returned: the searches read their parameters from
    // there, and the user sees which days were used.
    inicial->Date(ini);
    final_->Date(fim);
}

void TF_Faturamento::pgcPrincipalChange(TObject* Sender)
{
    TTabSheet* aba = pgcPrincipal->ActivePage();
    // These three tabs search again on each entry, so they show the present state and not that of
    // the last visit.
    if (aba == tbsFaturamento || aba == tbsMDFe || aba == tbsConsulta) {
        b_executaClick(Sender);
    } else if (aba == tbsRomaneio) {
        // FormResize passes over this tab while another one is active, so a resize made meanwhile
        // is caught up here.
        pnlRomaneioPedidosExpedido->Width(pnlBackgroudPedidoRomaneio->Width() / 2);
        edtRomaneio->Text(QStringLiteral("Novo"));
        // An open query is read again; one that was not open stays closed, and the last line of
        // this branch then treats the load being put together as having no orders.
        if (Q_Pedido_RomaneioTMP.Active()) {
            Q_Pedido_RomaneioTMP.Close();
            Q_Pedido_RomaneioTMP.Open();
        }
        CarregaPedidosExpedidos();
        // Both client columns take their heading from the company's choice of name. Without a
        // parameter row the text is empty, and so are the headings.
        const QString nomeCliente = ParametroTexto(QStringLiteral("DESC_NOME_CLIENTE"));
        viewPedidosExpedidosNOME_CLIENTE->Caption(nomeCliente);
        viewRomaneioNOME_CLIENTE->Caption(nomeCliente);
        Q_ModalidadePadrao.Close();
        // Whether the parameter exists depends on the SQL text the query holds, and asking for one
        // that isn't there would be an error, so it is tested first.
        if (Q_ModalidadePadrao.HasParam(QStringLiteral("VERSAO_XML_NFE")))
            Q_ModalidadePadrao.ParamByName(QStringLiteral("VERSAO_XML_NFE")).AsString(ParametroTexto(QStringLiteral("VERSAO_XML_NFE")));
        // A query without SQL can't be opened, so a blank text skips the open. The loop below
        // guards its two queries in the same way.
        if (!Q_ModalidadePadrao.SQL.Text().trimmed().isEmpty()) Q_ModalidadePadrao.Open();
        for (TQuery* q : {&Q_UF, &Q_RomaneiosNaoFaturados}) {
            q->Close();
            if (!q->SQL.Text().trimmed().isEmpty()) q->Open();
        }
        // Editing is switched on when the load being put together already has at least one order,
        // and switched off when it is empty or its query is closed.
        HabilitaEdicaoRomaneio(Q_Pedido_RomaneioTMP.Active() && !Q_Pedido_RomaneioTMP.IsEmpty());
    }
}

void TF_Faturamento::cxGrid1DBTableView1FocusedRecordChanged(TObject*)
{
    AtualizaBotoesRomaneio();
}

// Fits the buttons to the focused load. It is called when the focus moves in the grid and once
// after each search of loads.
void TF_Faturamento::AtualizaBotoesRomaneio()
{
    // Hidden before the early returns below, so an empty list or a load of another branch doesn't
    // keep a freight button shown earlier.
    b_frete->Visible(false);
    Frete1->Visible(false);
    b_faturar->Caption(QStringLiteral("&Faturar"));
    b_faturar->Hint(QStringLiteral("Gerar Notas Fiscais para os Pedidos do Romaneio"));
    if (!Q_Romaneio.Active() || Q_Romaneio.IsEmpty()) return;
    const double codigoEmpresa = Q_Romaneio.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    // Asks about the load's own company and not the one in the box: with "<Todas>" chosen,
    // neighbouring rows can belong to companies of different branches.
    if (!EmpresaFrigorifico(codigoEmpresa)) return;
    // MARCHANT is a count made by SQLRomaneio, so a value above 0 means that at least one order of
    // the load meets that subquery's test on client, representative and commission type.
    // DISTRIBUIR = "C" is the other way in, set on the load itself.
    const bool distribuicao = Q_Romaneio.FieldByName(QStringLiteral("MARCHANT")).AsFloat() > 0 ||
                              Q_Romaneio.FieldByName(QStringLiteral("DISTRIBUIR")).AsString() == QLatin1String("C");
    if (distribuicao) {
        // The letter comes from the CASE in SQLRomaneio. Distribution is offered while it is "P"
        // and no longer once the load counts as "A", "F" or "I".
        const bool pendente = Q_Romaneio.FieldByName(QStringLiteral("TIPO_ROMANEIO")).AsString() == QLatin1String("P");
        b_distribuir->Visible(pendente);
        // 3 is a position counted from 0, so this is the fourth item of the pop-up menu. Adding or
        // moving an item ahead of it would make this line switch a different one.
        PopupMenu1->Items(3)->Enabled(pendente);
    } else {
        b_distribuir->Visible(false);
        PopupMenu1->Items(3)->Enabled(false);
    }
}

void TF_Faturamento::AdrockDateTimeEdit2Exit(TObject*)
{
    // Refreshes the company in use when the field is left, so work started afterwards takes the
    // one now in the box.
    empresa = EmpresaDaBusca();
}

void TF_Faturamento::CheckBox2Click(TObject* Sender)
{
    b_executaClick(Sender);
}

void TF_Faturamento::CheckBox3Click(TObject* Sender)
{
    b_executaClick(Sender);
}

void TF_Faturamento::CheckBox4Click(TObject* Sender)
{
    b_executaClick(Sender);
}

void TF_Faturamento::Faturar1Click(TObject*)
{
    // The menu items press the tool button instead of calling its handler, so whatever is attached
    // to the button serves the menu as well.
    b_faturar->Click();
}

void TF_Faturamento::Imprime1Click(TObject*)
{
    b_faturar->Click();
}

void TF_Faturamento::Pedido1Click(TObject*)
{
    b_Pedidos->Click();
}

void TF_Faturamento::eDoc1Click(TObject*)
{
    b_eDoc->Click();
}

void TF_Faturamento::Fechamento1Click(TObject*)
{
    b_fechamento->Click();
}

void TF_Faturamento::Frete1Click(TObject*)
{
    b_frete->Click();
}

void TF_Faturamento::SpeedButton2Click(TObject*)
{
    if (!Q_Romaneio.Active()) return;
    cxGrid1DBTableView1->BeginUpdate();
    try {
        Q_Romaneio.First();
        while (!Q_Romaneio.Eof()) Q_Romaneio.Next();
    } catch (...) {
        // EndUpdate has to run on the failing path too, or the grid would stay frozen; the
        // exception then goes on to the caller.
        cxGrid1DBTableView1->EndUpdate();
        throw;
    }
    cxGrid1DBTableView1->EndUpdate();
}

void TF_Faturamento::Q_ConsultaNFeBeforeOpen(TDataSet*)
{
    // Cleared first, or the letters of an earlier search would still count in this one. The
    // letters must match the SITUACAO_NOTA values that SQLConsultaNFe compares, under the same key
    // 0. With no box ticked the set stays empty and the search finds nothing.
    LimpaClausulaIn(0);
    if (cbAutorizadasConsulta->Checked()) InsereClausulaIn(0, Variant(QStringLiteral("I")));
    if (cbCanceladasConsulta->Checked()) InsereClausulaIn(0, Variant(QStringLiteral("C")));
    if (cbDenegadasConsulta->Checked()) InsereClausulaIn(0, Variant(QStringLiteral("R")));
}

// ---------------------------------------------------------------- helpers

Variant TF_Faturamento::LeDataFaturamento(double codigoEmpresa)
{
    // A local query, so a read here doesn't disturb the datasets of the screen, and it goes away
    // when the method returns.
    TQuery q(kDataBase);
    q.SQL.Text(QStringLiteral("SELECT /*PRG# 4405*/ norva_ven.pkg_nota_saida.data_faturamento(:codigo_empresa) "
                              "data_faturamento FROM dual"));
    q.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(codigoEmpresa);
    q.Open();
    // No row and a null date look the same to the callers, which test the result with
    // IsNullOrEmpty before they convert it.
    if (q.IsEmpty()) return Null;
    return q.FieldByName(QStringLiteral("data_faturamento")).Value();
}

TDateTime TF_Faturamento::DataFaturamentoEscolhida() const
{
    // The screen has two billing date edits and shows one of them, depending on the date control
    // setting. Code that needs the date has to come through here, or it may read the hidden edit.
    if (parametroControleDataFaturamento == 1 && AdrockDateTimeEdit3_new) return AdrockDateTimeEdit3_new->Date();
    return AdrockDateTimeEdit3->Date();
}

double TF_Faturamento::EmpresaSelecionada() const
{
    // 0 means either "<Todas>" or an empty box; the two aren't told apart.
    const Variant chave = combo_empresas->EditValue();
    return chave.IsNullOrEmpty() ? 0 : chave.ToDouble();
}

double TF_Faturamento::EmpresaDaBusca() const
{
    // For uses that need one real company: 7 in the box gives 7, "<Todas>" gives the current
    // company, and 0 comes out when there is no current company either.
    const double chave = EmpresaSelecionada();
    if (chave != 0) return chave;
    const Variant atual = EmpresaAtual();
    return atual.IsNullOrEmpty() ? 0 : atual.ToDouble();
}

double TF_Faturamento::CodigoEmpresaLista() const
{
    // Reads the row of the company list and not the box, and gives 0 on the "<Todas>" row. The two
    // agree because a change in the box moves the list; while the list is closed or empty, the box
    // is asked instead.
    if (!Q_Empresa.Active() || Q_Empresa.IsEmpty()) return EmpresaSelecionada();
    return Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
}

void TF_Faturamento::AbreParametros(double codigoEmpresa)
{
    // A new parameter value takes effect when the query is opened, so it is closed first. Nothing
    // on screen changes by itself afterwards: the caller has to run AjustaMultiCTe and
    // AjustaMonitoramento to show the new company's settings.
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(codigoEmpresa);
    Q_Parametros.Open();
}

double TF_Faturamento::ParametroNumero(const QString& campo) const
{
    // A company without a parameter row reads as 0.
    if (!Q_Parametros.Active() || Q_Parametros.IsEmpty()) return 0;
    // FindField answers null for a column the SELECT doesn't have, where FieldByName would raise
    // an error. A misspelt name therefore reads as 0, the same as a setting that is switched off.
    const TField* f = Q_Parametros.FindField(campo);
    if (!f || f->IsNull()) return 0;
    return f->AsFloat();
}

QString TF_Faturamento::ParametroTexto(const QString& campo) const
{
    // Follows ParametroNumero, with empty text in the place of 0 when there is no open row or no
    // such column.
    if (!Q_Parametros.Active() || Q_Parametros.IsEmpty()) return QString();
    const TField* f = Q_Parametros.FindField(campo);
    return f ? f->AsString() : QString();
}

void TF_Faturamento::AjustaMultiCTe()
{
    // Depends on the row that AbreParametros opened, so it has to run again after each change of
    // company.
    const bool multi = ParametroNumero(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE")) == 1;
    b_MultiCTe->Visible(multi);
    // Places the button against the right edge of its panel: a panel 900 wide and a button 100
    // wide give a left of 800.
    b_MultiCTe->Left(pnlBotoesFuncoes->Width() - b_MultiCTe->Width());
    cxGrid1DBTVMultiCTe->Visible(multi);
}

void TF_Faturamento::AjustaMonitoramento()
{
    // Monitoring needs the switch at 1 and one of these layout letters. Blanks around the letter
    // are trimmed but its case counts, so " P" passes and "p" doesn't. A new layout needs its
    // letter here and also a branch in the MONITORAMENTO column of SQLRomaneio, whose ELSE gives
    // empty text.
    static const QStringList layouts = {QStringLiteral("P"), QStringLiteral("T"), QStringLiteral("R"), QStringLiteral("X"),
                                        QStringLiteral("A")};
    const bool monitora = ParametroNumero(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")) == 1 &&
                          layouts.contains(ParametroTexto(QStringLiteral("LAYOUT_INTEGRACAO")).trimmed());
    b_Monitoramento->Visible(monitora);
    Monitoramento->Visible(monitora);
}

bool TF_Faturamento::RamoFrigorifico(const QString& ramo)
{
    // Trimmed and put in capitals, so " frig " counts as "FRIG". An empty branch, as for an
    // unknown company, gives false.
    const QString r = ramo.trimmed().toUpper();
    return r == QLatin1String("FRIG") || r == QLatin1String("SOAP");
}

bool TF_Faturamento::EmpresaFrigorifico(double codigoEmpresa)
{
    // Looks the branch up from the code at each call, because a row's company can differ from the
    // one behind vRamoAtividade.
    return RamoFrigorifico(RamoAtividadeEmpresa(codigoEmpresa));
}
