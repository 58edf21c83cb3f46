// The Conferência tab of the purchase-invoice detail window: the divergences the database's
// validation recorded, what was physically received against the invoice, the divergences the
// purchasing console handles, and the clearing of the warnings with a justification, directly
// or through the approval workflow.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "framework/dialogs/U_Login_Confirmacao.h"
#include "platform/db/Database.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Consulta_Divergencia_Baixar.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Conferencia_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <cmath>
#include <memory>

namespace NotaEntradaConferenciaSQL {

// With the console in use a divergence the console holds is its own (its sheet lists it); one
// whose occurrence item was approved there is shown here as resolved.
QString Compra()
{
    // With :console at 1, a divergence with an occurrence item not yet approved drops out of the
    // list, and NVL makes an item without a situation count as pending. A divergence with two
    // items, one 'A' and one 'P', is therefore hidden until the second is approved too, and one
    // with no item at all stays listed as 'P'. With :console at 0 the items are ignored. An
    // invoice in 'F', 'C' or 'R' turns all its rows to 'R', whatever the items say.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ D.ID_NOTA_ENTRADA_DIVERGENCIA, D.TIPO, D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO_DIVERGENCIA,\n"
        "       CASE WHEN N.SITUACAO IN ('F', 'C', 'R') THEN 'R'\n"
        "            WHEN :console = 1 AND EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_OCORR_ITEM I\n"
        "                                           WHERE I.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA\n"
        "                                             AND I.SITUACAO = 'A') THEN 'R'\n"
        "            ELSE 'P' END SITUACAO,\n"
        "       N.SITUACAO SITUACAO_NOTA\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA D, NORVA_MAT.NOTA_ENTRADA N\n"
        " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND (:console = 0 OR NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_OCORR_ITEM I\n"
        "                                     WHERE I.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA\n"
        "                                       AND NVL(I.SITUACAO, 'P') <> 'A'))\n"
        " ORDER BY D.id_nota_entrada_divergencia");
}

// The divergences the console still has open. The inner joins leave out a divergence that has no
// occurrence item, and one with items in two open occurrences comes back twice, once under each
// occurrence.
QString DivergenciaCompra()
{
    // The invoice's situation is repeated on the rows so that pgcConferenciaChange can choose the
    // caption of the send button without another query. An occurrence with a null SITUACAO is left
    // out as well, because the comparison with 'R' is not true for null.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ D.ID_NOTA_ENTRADA_DIVERGENCIA, D.TIPO, D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B,\n"
        "       O.ID_NOTA_ENTRADA_OCORRENCIA,\n"
        "       DECODE(O.SITUACAO, 'P', 'Pendente', 'A', 'Aguardando Aprovação', 'R', 'Resolvida') situacao_ocorrencia,\n"
        "       N.SITUACAO Situacao_Nota\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA D, NORVA_MAT.NOTA_ENTRADA_OCORR_ITEM I, NORVA_MAT.NOTA_ENTRADA_OCORRENCIA O,\n"
        "       NORVA_MAT.NOTA_ENTRADA N\n"
        " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND I.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA\n"
        "   AND O.ID_NOTA_ENTRADA_OCORRENCIA = I.ID_NOTA_ENTRADA_OCORRENCIA\n"
        "   AND O.SITUACAO <> 'R'\n"
        "   AND N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
        " ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA");
}

// The counterpart of DivergenciaCompra: the same joins, but the occurrences already in 'R'. An
// occurrence moves from one sheet to the other through its own situation, not through that of its
// items, which may be approved or refused.
QString ItensOcorencias()
{
    // The outer join keeps an item that has no occurrence type yet; its OPERACAO is then null and
    // both NECESSITA columns read 'Não', the DECODE default. The other DECODEs have no default, so
    // a code outside their lists shows as blank. Ordering by occurrence first keeps the items of
    // one occurrence together.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ O.ID_NOTA_ENTRADA_OCORRENCIA, D.ID_NOTA_ENTRADA_DIVERGENCIA, D.TIPO, D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B,\n"
        "       DECODE(I.tipo_divergencia, 'NO', 'Nota Entrada x Ordem Compra', 'NF', 'Nota Entrada x Físico') TIPO_DIVERGENCIA,\n"
        "       DECODE(I.SITUACAO, 'P', 'Pendente', 'N', 'Aguardando Aprovação', 'A', 'Aprovada', 'R', 'Reprovada') SITUACAO_ITEM,\n"
        "       I.ID_OCORRENCIAS_COMPRAS, C.OPERACAO,\n"
        "       DECODE(C.necessita_justificativa, 1, 'Sim', 'Não') NECESSITA_JUSTIFICATIVA,\n"
        "       DECODE(C.necessita_aprovacao, 1, 'Sim', 'Não') NECESSITA_APROVACAO,\n"
        "       DECODE(O.SITUACAO, 'P', 'Pendente', 'A', 'Aguardando Aprovação', 'R', 'Resolvida') SITUACAO_OCORRENCIA\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA D, NORVA_MAT.NOTA_ENTRADA_OCORR_ITEM I, NORVA_MAT.NOTA_ENTRADA_OCORRENCIA O,\n"
        "       NORVA_MAT.OCORRENCIAS_COMPRAS C\n"
        " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND I.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA\n"
        "   AND O.ID_NOTA_ENTRADA_OCORRENCIA = I.ID_NOTA_ENTRADA_OCORRENCIA\n"
        "   AND O.SITUACAO = 'R'\n"
        "   AND C.ID_OCORRENCIAS_COMPRAS(+) = I.ID_OCORRENCIAS_COMPRAS\n"
        " ORDER BY O.ID_NOTA_ENTRADA_OCORRENCIA, D.ID_NOTA_ENTRADA_DIVERGENCIA");
}

// The check of material against invoice is computed in the database by the package function, read
// here as a table. Its CODIGO_MATERIAL is also the master key that the composed products hang from
// in the grid.
QString DivergenciaRecepcaoFisica()
{
    // TOLERANCIA_DESC is text built for display: 2.5 becomes '2,50%' padded on the left to nine
    // characters, so the values line up, and a null tolerance reads '0,00%'. The mask holds three
    // integer digits, so a tolerance of 1000 or more would come out as '#' signs.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ P.*,\n"
        "       SUBSTR(P.CODIGO_MATERIAL || ' - ' || P.DESCRICAO_MATERIAL, 1, 255) PRODUTO,\n"
        "       LPAD(REPLACE(TO_CHAR(NVL(P.TOLERANCIA, 0), '990.00'), '.', ',') || '%', 9) TOLERANCIA_DESC\n"
        "  FROM TABLE(NORVA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(:P_SEQUENCIAL_NOTA_ENTRADA)) P\n"
        " ORDER BY P.CODIGO_MATERIAL");
}

// The composed materials' products under the material of the invoice that holds them, from
// each source of what came in or went out besides the invoice: the invoice's physical
// receptions (the invoice's own, or those of its number, series and supplier in its company),
// the orders billed again through the invoice's bulletin, the bulletin's return items received,
// the closed complement invoices, the issued return invoices and the physical-reception
// adjustments of its stock. A received product that is itself none of the composed materials
// but was cut from one of them counts under the product it was cut from. Kilograms count only
// for a product moved in KG.
QString DivergenciaRecepcaoFisicaDet()
{
    // The reception items of the invoice's receptions, both for the materials and for the
    // products they were cut from.
    const QString recepcoes = QStringLiteral(
        "         WHERE N.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota\n"
        "           AND RP.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
        "           AND (RP.ID_RECEPCAO_PRODUTO = N.ID_RECEPCAO_PRODUTO\n"
        "                OR (RP.NUMERO_NOTA_ENTRADA = N.NOTA_ENTRADA AND RP.SERIE = N.SERIE\n"
        "                    AND RP.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM NORVA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR)))\n"
        "           AND IR.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO\n"
        "           AND P.SEQUENCIAL_PRODUTO = IR.SEQUENCIAL_PRODUTO\n");
    // Each UNION ALL branch fills its own source's columns and puts zero in the others, so a new
    // source needs a column in all of them, in the same order. UNION would merge two equal
    // receptions and lose a quantity. Some branches repeat the quantity as weight, and the outer
    // DECODE keeps it for KG alone: 12 'PC' gives 12 and 0, 12.5 'KG' gives 12.5 twice. The MIN
    // subqueries choose one product, so a cut piece or an adjustment counts once. DISTINCT in C
    // stops a material listed twice under one parent from doubling the sums.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ C.CODIGO_MATERIAL_PAI, X.SEQUENCIAL_PRODUTO, MAX(X.PRODUTO) PRODUTO, X.UNIDADE,\n"
        "       0 QTDE_NOTA, 0 PESO_NOTA,\n"
        "       SUM(X.QTDE_RECEPCAO) QTDE_RECEPCAO, SUM(DECODE(X.UNIDADE, 'KG', X.PESO_RECEPCAO, 0)) PESO_RECEPCAO,\n"
        "       SUM(X.QTDE_REFATURAMENTO) QTDE_REFATURAMENTO, SUM(DECODE(X.UNIDADE, 'KG', X.PESO_REFATURAMENTO, 0)) PESO_REFATURAMENTO,\n"
        "       SUM(X.QTDE_COMPLEMENTO) QTDE_COMPLEMENTO, SUM(DECODE(X.UNIDADE, 'KG', X.PESO_COMPLEMENTO, 0)) PESO_COMPLEMENTO,\n"
        "       SUM(X.QTDE_DEVOLUCAO) QTDE_DEVOLUCAO, SUM(DECODE(X.UNIDADE, 'KG', X.PESO_DEVOLUCAO, 0)) PESO_DEVOLUCAO,\n"
        "       SUM(X.AJUSTE_ENTRADA) QTDE_AJUSTE_ENTRADA, SUM(X.AJUSTE_SAIDA) QTDE_AJUSTE_SAIDA\n"
        "  FROM (/* Itens Recepção Física Material */\n"
        "        SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_MATERIAL, P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO PRODUTO,\n"
        "               UPPER(TRIM(P.CODIGO_UNIDADE_MEDIDA)) UNIDADE, NVL(IR.QUANTIDADE, 0) QTDE_RECEPCAO, NVL(IR.PESO, 0) PESO_RECEPCAO,\n"
        "               0 QTDE_REFATURAMENTO, 0 PESO_REFATURAMENTO, 0 QTDE_COMPLEMENTO, 0 PESO_COMPLEMENTO, 0 QTDE_DEVOLUCAO, 0 PESO_DEVOLUCAO,\n"
        "               0 AJUSTE_ENTRADA, 0 AJUSTE_SAIDA\n"
        "          FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_VEN.RECEPCAO_PRODUTO RP, NORVA_VEN.ITEM_RECEPCAO_PRODUTO IR, NORVA_VEN.PRODUTO P\n")
        + recepcoes
        + QStringLiteral(
        "        UNION ALL\n"
        "        /* Itens Recepção Física Produto */\n"
        "        SELECT PO.SEQUENCIAL_PRODUTO, PO.CODIGO_MATERIAL, PO.CODIGO_PRODUTO || ' - ' || PO.DESCRICAO PRODUTO,\n"
        "               UPPER(TRIM(PO.CODIGO_UNIDADE_MEDIDA)) UNIDADE, NVL(IR.QUANTIDADE, 0) QTDE_RECEPCAO, NVL(IR.PESO, 0) PESO_RECEPCAO,\n"
        "               0 QTDE_REFATURAMENTO, 0 PESO_REFATURAMENTO, 0 QTDE_COMPLEMENTO, 0 PESO_COMPLEMENTO, 0 QTDE_DEVOLUCAO, 0 PESO_DEVOLUCAO,\n"
        "               0 AJUSTE_ENTRADA, 0 AJUSTE_SAIDA\n"
        "          FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_VEN.RECEPCAO_PRODUTO RP, NORVA_VEN.ITEM_RECEPCAO_PRODUTO IR, NORVA_VEN.PRODUTO P,\n"
        "               NORVA_VEN.PRODUTO PO\n")
        + recepcoes
        + QStringLiteral(
        "           AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.ITEM_ENTRADA_COMPOSTO K\n"
        "                            WHERE K.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND K.CODIGO_MATERIAL = P.CODIGO_MATERIAL)\n"
        "           AND PO.SEQUENCIAL_PRODUTO = (SELECT MIN(CO.SEQUENCIAL_PRODUTO)\n"
        "                                          FROM NORVA_VEN.COMPOSICAO CO, NORVA_VEN.PRODUTO PC, NORVA_MAT.ITEM_ENTRADA_COMPOSTO K\n"
        "                                         WHERE CO.SEQUENCIAL_PRODUTO_FILHO = P.SEQUENCIAL_PRODUTO\n"
        "                                           AND PC.SEQUENCIAL_PRODUTO = CO.SEQUENCIAL_PRODUTO\n"
        "                                           AND K.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        "                                           AND K.CODIGO_MATERIAL = PC.CODIGO_MATERIAL)\n"
        "        UNION ALL\n"
        "        /* Itens BO Refaturamento */\n"
        "        SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_MATERIAL, P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO PRODUTO,\n"
        "               UPPER(TRIM(P.CODIGO_UNIDADE_MEDIDA)) UNIDADE, 0 QTDE_RECEPCAO, 0 PESO_RECEPCAO,\n"
        "               NVL(IP.QUANTIDADE, 0) QTDE_REFATURAMENTO, NVL(IP.QUANTIDADE, 0) PESO_REFATURAMENTO,\n"
        "               0 QTDE_COMPLEMENTO, 0 PESO_COMPLEMENTO, 0 QTDE_DEVOLUCAO, 0 PESO_DEVOLUCAO, 0 AJUSTE_ENTRADA, 0 AJUSTE_SAIDA\n"
        "          FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_VEN.BOLETIM_PEDIDO_REFATURADO B, NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.PRODUTO P\n"
        "         WHERE N.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota\n"
        "           AND B.ID_BOLETIM_OCORRENCIA_DEV = N.ID_BOLETIM_OCORRENCIA_DEV\n"
        "           AND IP.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
        "           AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
        "        UNION ALL\n"
        "        /* Itens Recepção Física BO */\n"
        "        SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_MATERIAL, P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO PRODUTO,\n"
        "               UPPER(TRIM(NVL(BI.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA))) UNIDADE,\n"
        "               NVL(BI.QUANTIDADE, 0) QTDE_RECEPCAO, NVL(BI.PESO, 0) PESO_RECEPCAO, 0 QTDE_REFATURAMENTO, 0 PESO_REFATURAMENTO,\n"
        "               0 QTDE_COMPLEMENTO, 0 PESO_COMPLEMENTO, 0 QTDE_DEVOLUCAO, 0 PESO_DEVOLUCAO, 0 AJUSTE_ENTRADA, 0 AJUSTE_SAIDA\n"
        "          FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI, NORVA_VEN.PRODUTO P\n"
        "         WHERE N.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota\n"
        "           AND BI.ID_BOLETIM_OCORRENCIA_DEV = N.ID_BOLETIM_OCORRENCIA_DEV\n"
        "           AND P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO\n"
        "        UNION ALL\n"
        "        /* Itens Nota Complemento */\n"
        "        SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_MATERIAL, P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO PRODUTO,\n"
        "               UPPER(TRIM(NVL(IC.UNIDADE_ENTRADA, P.CODIGO_UNIDADE_MEDIDA))) UNIDADE, 0 QTDE_RECEPCAO, 0 PESO_RECEPCAO,\n"
        "               0 QTDE_REFATURAMENTO, 0 PESO_REFATURAMENTO, NVL(IC.QUANTIDADE, 0) QTDE_COMPLEMENTO, NVL(IC.QUANTIDADE, 0) PESO_COMPLEMENTO,\n"
        "               0 QTDE_DEVOLUCAO, 0 PESO_DEVOLUCAO, 0 AJUSTE_ENTRADA, 0 AJUSTE_SAIDA\n"
        "          FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_MAT.NOTA_ENTRADA NC, NORVA_MAT.ITEM_ENTRADA IC, NORVA_VEN.PRODUTO P\n"
        "         WHERE N.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota\n"
        "           AND NC.NOTA_COMPLEMENTO = N.NOTA_ENTRADA\n"
        "           AND NC.SERIE_COMPLEMENTO = N.SERIE\n"
        "           AND NC.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
        "           AND NC.SITUACAO = 'F'\n"
        "           AND IC.SEQUENCIAL_NOTA_ENTRADA = NC.SEQUENCIAL_NOTA_ENTRADA\n"
        "           AND P.CODIGO_MATERIAL = IC.CODIGO_MATERIAL\n"
        "        UNION ALL\n"
        "        /* Itens Nota Devolução */\n"
        "        SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_MATERIAL, P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO PRODUTO,\n"
        "               UPPER(TRIM(NVL(ISP.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA))) UNIDADE, 0 QTDE_RECEPCAO, 0 PESO_RECEPCAO,\n"
        "               0 QTDE_REFATURAMENTO, 0 PESO_REFATURAMENTO, 0 QTDE_COMPLEMENTO, 0 PESO_COMPLEMENTO,\n"
        "               NVL(ISP.QUANTIDADE, 0) QTDE_DEVOLUCAO, NVL(ISP.QUANTIDADE, 0) PESO_DEVOLUCAO, 0 AJUSTE_ENTRADA, 0 AJUSTE_SAIDA\n"
        "          FROM NORVA_MAT.ENTRADA_NOTA_DEVOLUCAO E, NORVA_MAT.NOTA_DEVOLUCAO D, NORVA_MAT.NOTA_SAIDA S,\n"
        "               NORVA_VEN.ITEM_SAIDA_PRODUTO ISP, NORVA_VEN.PRODUTO P\n"
        "         WHERE E.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota\n"
        "           AND D.ID_NOTA_DEVOLUCAO = E.ID_NOTA_DEVOLUCAO\n"
        "           AND S.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA\n"
        "           AND S.SITUACAO = 'I'\n"
        "           AND ISP.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
        "           AND P.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO\n"
        "        UNION ALL\n"
        "        /* Itens Ajuste Entrada */\n"
        "        SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_MATERIAL, P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO PRODUTO,\n"
        "               UPPER(TRIM(P.CODIGO_UNIDADE_MEDIDA)) UNIDADE, 0 QTDE_RECEPCAO, 0 PESO_RECEPCAO, 0 QTDE_REFATURAMENTO, 0 PESO_REFATURAMENTO,\n"
        "               0 QTDE_COMPLEMENTO, 0 PESO_COMPLEMENTO, 0 QTDE_DEVOLUCAO, 0 PESO_DEVOLUCAO, NVL(A.QUANTIDADE, 0) AJUSTE_ENTRADA, 0 AJUSTE_SAIDA\n"
        "          FROM NORVA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE A, NORVA_VEN.PRODUTO P\n"
        "         WHERE A.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota\n"
        "           AND A.OPERACAO = 'E'\n"
        "           AND P.SEQUENCIAL_PRODUTO = (SELECT MIN(PM.SEQUENCIAL_PRODUTO) FROM NORVA_VEN.PRODUTO PM WHERE PM.CODIGO_MATERIAL = A.CODIGO_MATERIAL)\n"
        "        UNION ALL\n"
        "        /* Itens Ajustes Saída */\n"
        "        SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_MATERIAL, P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO PRODUTO,\n"
        "               UPPER(TRIM(P.CODIGO_UNIDADE_MEDIDA)) UNIDADE, 0 QTDE_RECEPCAO, 0 PESO_RECEPCAO, 0 QTDE_REFATURAMENTO, 0 PESO_REFATURAMENTO,\n"
        "               0 QTDE_COMPLEMENTO, 0 PESO_COMPLEMENTO, 0 QTDE_DEVOLUCAO, 0 PESO_DEVOLUCAO, 0 AJUSTE_ENTRADA, NVL(A.QUANTIDADE, 0) AJUSTE_SAIDA\n"
        "          FROM NORVA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE A, NORVA_VEN.PRODUTO P\n"
        "         WHERE A.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota\n"
        "           AND A.OPERACAO = 'S'\n"
        "           AND P.SEQUENCIAL_PRODUTO = (SELECT MIN(PM.SEQUENCIAL_PRODUTO) FROM NORVA_VEN.PRODUTO PM WHERE PM.CODIGO_MATERIAL = A.CODIGO_MATERIAL)) X,\n"
        "       (SELECT DISTINCT IC.CODIGO_MATERIAL, I.CODIGO_MATERIAL CODIGO_MATERIAL_PAI\n"
        "          FROM NORVA_MAT.ITEM_ENTRADA_COMPOSTO IC, NORVA_MAT.ITEM_ENTRADA I\n"
        "         WHERE IC.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota\n"
        "           AND I.SEQUENCIAL_ITEM_ENTRADA = IC.SEQUENCIAL_ITEM_ENTRADA) C\n"
        " WHERE C.CODIGO_MATERIAL = X.CODIGO_MATERIAL\n"
        " GROUP BY C.CODIGO_MATERIAL_PAI, X.SEQUENCIAL_PRODUTO, X.UNIDADE\n"
        " ORDER BY C.CODIGO_MATERIAL_PAI, X.SEQUENCIAL_PRODUTO");
}

// The divergences of type 'RF'. b_baixarClick only asks whether there are rows, and the key is
// bound by Q_DivergenciasBeforeOpen.
QString Divergencias()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ D.ID_NOTA_ENTRADA_DIVERGENCIA, D.DESCRICAO\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
        " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND D.TIPO_DIVERGENCIA = 'RF'");
}

// The row itself is the permission: a user listed for the company may write off, and an empty
// result means no.
QString PermissaoBaixarDivergencias()
{
    // Only the typed name is normalised, so ' user1 ' is searched as 'USER1'. The stored USUARIO
    // is compared as it is and has to be in capitals, without outer spaces, to match.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ P.CODIGO_EMPRESA, P.USUARIO\n"
        "  FROM NORVA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP P\n"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND P.USUARIO = TRIM(UPPER(:USUARIO))");
}

QString PermiteBaixarDivergencia()
{
    // NVL turns an unset flag into 0, but a company with no parameter row still gives an empty
    // result, so the caller tests IsEmpty before reading the field.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(PERMITE_BAIXAR_DIVERGENCIA_NE, 0) PERMITE_BAIXAR_DIVERGENCIA_NE\n"
        "  FROM NORVA_MAT.PARAMETRO_MATERIAIS\n"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// The rows the validation left of one type, whatever their situation.
QString DivergenciasDoTipo()
{
    // COUNT without a GROUP BY returns one row even for an invoice without divergences, which is
    // why the callers read QUANTIDADE without testing for an empty result. The callers pass 'O'
    // for the mandatory type and 'A' for the ones that can be written off.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ COUNT(*) QUANTIDADE FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND TIPO = :TIPO");
}

QString UsuarioDataServidor()
{
    // The columns are read by position in b_baixarClick, the user first and the date second, so
    // their order must not change. Both come from the database session, so the workstation's clock
    // plays no part in the write-off date.
    return QStringLiteral("SELECT /*PRG #1754*/ user,\n       sysdate\n  FROM DUAL");
}

QString InsereWorkflow()
{
    // The request starts as 'P', with the key from the sequence and the date and user from the
    // server; the invoice key is the one value bound by the caller. USER is the session's database
    // user, not a name typed in a confirmation dialog.
    return QStringLiteral(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW\n"
        "  (ID_APROVACAO_DIVERG_WORKFLOW, SEQUENCIAL_NOTA_ENTRADA, DATA, USUARIO, SITUACAO)\n"
        "VALUES\n"
        "  (norva_mat.sq_aprovacao_diverg_workflow.NEXTVAL, :SEQUENCIAL_NOTA_ENTRADA, SYSDATE, USER, 'P')");
}

} // namespace NotaEntradaConferenciaSQL

namespace {
// The background of a selected row (a dark blue).
constexpr TColor kFundoSelecionado = static_cast<TColor>(6956042);

// The situations in which the window is locked. The same three codes stand in the CASE of Compra,
// which shows the divergences of such an invoice as resolved, so a change to one list belongs in
// the other. An empty situation counts as open.
bool Encerrada(const QString& s)
{
    return s == QLatin1String("F") || s == QLatin1String("C") || s == QLatin1String("R");
}

// Finds a component of the form description by name and checks its type.
template <class T> T* Componente(TComponent& dono, const char* nome)
{
    // dynamic_cast of a null pointer gives null, so a missing name and a component of another
    // class end in the same error. Callers can therefore use the result without testing it, and a
    // renamed component shows up when the window is prepared rather than at first use.
    auto* c = dynamic_cast<T*>(dono.FindComponent(QLatin1String(nome)));
    if (!c) throw EFormDescriptionError(QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.dfm: no %1").arg(QLatin1String(nome)));
    return c;
}

// The browser's purchase-invoice parameter of the company (utiliza_console_divergencia): 1 when the
// purchasing console handles divergences.
int UtilizaConsoleDivergencia()
{
    // The order of the tests matters: the browser window may not exist, and its parameter query
    // may be closed or empty. In all these cases the console counts as not in use.
    if (!F_Nota_Entrada_Novo || !F_Nota_Entrada_Novo->Q_NotaEntradaParametro.Active() || F_Nota_Entrada_Novo->Q_NotaEntradaParametro.IsEmpty())
        return 0;
    const Variant v = F_Nota_Entrada_Novo->Q_NotaEntradaParametro.FieldByName(QStringLiteral("UTILIZA_CONSOLE_DIVERGENCIA")).Value();
    // The result is held to exactly 0 or 1 because Compra compares :console with both numbers. A
    // null parameter or a value such as 2 gives 0.
    return !v.IsNullOrEmpty() && v.ToDouble() == 1 ? 1 : 0;
}

// Sets one display mask on a list of fields.
void Formata(TDataSet& d, std::initializer_list<const char*> campos, const QString& mascara)
{
    // A name the dataset does not have is skipped without a word, so a misspelled or renamed
    // column just keeps its default format instead of failing.
    for (const char* c : campos)
        if (TField* f = d.FindField(QLatin1String(c))) f->DisplayFormat(mascara);
}
} // namespace

// ---- set-up -------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::CriaFontesConferencia()
{
    // The sources hold the address of queries that are members of the window, so they must not be
    // used after it is gone. Q_Divergencias and Q_PermissaoBaixarDivergencias get no source here,
    // since the code reads them directly and shows them in no grid.
    DS_Compra = NovaFonteNomeada(this, QStringLiteral("DS_Compra"), &Q_Compra);
    DS_DivergenciaCompra = NovaFonteNomeada(this, QStringLiteral("DS_DivergenciaCompra"), &Q_DivergenciaCompra);
    DS_ItensOcorencias = NovaFonteNomeada(this, QStringLiteral("DS_ItensOcorencias"), &Q_ItensOcorencias);
    DS_DivergenciaRecepcaoFisica = NovaFonteNomeada(this, QStringLiteral("DS_DivergenciaRecepcaoFisica"), &Q_DivergenciaRecepcaoFisica);
    DS_DivergenciaRecepcaoFisicaDet = NovaFonteNomeada(this, QStringLiteral("DS_DivergenciaRecepcaoFisicaDet"), &Q_DivergenciaRecepcaoFisicaDet);
    DS_Workflow = NovaFonteNomeada(this, QStringLiteral("DS_Workflow"), &qryWorkflow);
}

// Wires the tab once: SQL and events of the queries, the grid components looked up by name, the
// bands, the drawing and the sheet events. The lookups come before the band and event code, which
// uses the pointers they fill.
void TF_Nota_Entrada_Detalhe_Novo::PreparaConferencia()
{
    using namespace NotaEntradaConferenciaSQL;
    // The table keeps the query, its name and its text together, so a new query of the tab takes
    // one row here. qryWorkflow has a data source above but gets no SQL from this table.
    const std::pair<TQuery*, std::pair<const char*, QString>> consultas[] = {
        {&Q_Compra, {"Q_Compra", Compra()}},
        {&Q_DivergenciaCompra, {"Q_DivergenciaCompra", DivergenciaCompra()}},
        {&Q_ItensOcorencias, {"Q_ItensOcorencias", ItensOcorencias()}},
        {&Q_DivergenciaRecepcaoFisica, {"Q_DivergenciaRecepcaoFisica", DivergenciaRecepcaoFisica()}},
        {&Q_DivergenciaRecepcaoFisicaDet, {"Q_DivergenciaRecepcaoFisicaDet", DivergenciaRecepcaoFisicaDet()}},
        {&Q_Divergencias, {"Q_Divergencias", Divergencias()}},
        {&Q_PermissaoBaixarDivergencias, {"Q_PermissaoBaixarDivergencias", PermissaoBaixarDivergencias()}}};
    for (const auto& [q, c] : consultas) {
        q->Name(QLatin1String(c.first));
        q->SQL.Text(c.second);
    }
    // Bound to the opening of the query rather than to its callers, because Q_Compra is opened
    // both by AbreConferencia and by pgcConferenciaChange and needs the current console parameter
    // each time.
    Q_Compra.BeforeOpen = [this](TDataSet* d) { Q_CompraBeforeOpen(d); };
    Q_Divergencias.BeforeOpen = [this](TDataSet* d) { Q_DivergenciasBeforeOpen(d); };
    // The formats and the widths are set after opening because they need the fields and the loaded
    // rows. The detail's handler also expands rows of the master grid, so the master query has to
    // be open by then.
    Q_DivergenciaRecepcaoFisica.AfterOpen = [this](TDataSet* d) { Q_DivergenciaRecepcaoFisicaAfterOpen(d); };
    Q_DivergenciaRecepcaoFisicaDet.AfterOpen = [this](TDataSet* d) { Q_DivergenciaRecepcaoFisicaDetAfterOpen(d); };

    // Componente raises an error at the first name that is missing or of another class, so the
    // pointers below are not null once this block has run.
    grd_Conferencia = Componente<TcxGrid>(*this, "grd_Conferencia");
    view_Conferencia = Componente<TcxGridDBTableView>(*this, "view_Conferencia");
    mmResolucaoDivergecia = Componente<TDBMemo>(*this, "mmResolucaoDivergecia");
    grd_RecepcaoFisica = Componente<TcxGrid>(*this, "grd_RecepcaoFisica");
    view_RecepcaoFisica = Componente<TcxGridDBBandedTableView>(*this, "view_RecepcaoFisica");
    view_RecepcaoFisicaDet = Componente<TcxGridDBBandedTableView>(*this, "view_RecepcaoFisicaDet");
    lvl_RecepcaoFisica2 = Componente<TcxGridLevel>(*this, "lvl_RecepcaoFisica2");
    RecepcaoFisicaDBProduto = Componente<TcxGridColumn>(*this, "RecepcaoFisicaDBProduto");
    RecepcaoFisicaDBTolerancia = Componente<TcxGridColumn>(*this, "RecepcaoFisicaDBTolerancia");
    RecepcaoFisicaDBDifPeso = Componente<TcxGridColumn>(*this, "RecepcaoFisicaDBDifPeso");
    RecepcaoFisicaDBDifQtde = Componente<TcxGridColumn>(*this, "RecepcaoFisicaDBDifQtde");
    cxGridDBTableView1 = Componente<TcxGridDBTableView>(*this, "cxGridDBTableView1");
    view_ItensOcorrencias = Componente<TcxGridDBBandedTableView>(*this, "view_ItensOcorrencias");

    // The reception grid's bands: the product, then pieces and kilograms of each source.
    static const char* const bandas[] = {"Produto",       "Nota Fiscal",   "Recepção", "Refaturamento", "Ajus.Entrada(-)",
                                         "Ajus.Saída(+)", "NF Saída",      "NF Compl.", "NF Dev.",      "Diferença"};
    // The position in the list is the band's index, used by the column formula below and by
    // AjustaBandasRecepcao, which reaches for 6, 7 and 8 by number. Inserting a band in the middle
    // shifts both. fromUtf8 is needed for the accented captions.
    for (const char* b : bandas) view_RecepcaoFisica->AddBand(QString::fromUtf8(b));
    // The first three columns go to the product band and the rest follow in pairs: columns 3 and 4
    // give band 1, 5 and 6 band 2, and 19 and 20 give 1 + 16 / 2 = 9, the difference. The formula
    // relies on the column order of the form description and on two columns for each source.
    for (int i = 0; i < view_RecepcaoFisica->ColumnCount(); ++i)
        view_RecepcaoFisica->Columns(i)->Position.BandIndex = i < 3 ? 0 : 1 + (i - 3) / 2;
    // The composed products under their material: the same sources, without a header band.
    view_RecepcaoFisicaDet->DataController.MasterKeyFieldNames = QStringLiteral("CODIGO_MATERIAL");
    // The composed products carry the invoice's material in CODIGO_MATERIAL_PAI, an alias made for
    // this link; their own material code would not match the master row.
    view_RecepcaoFisicaDet->DataController.DetailKeyFieldNames = QStringLiteral("CODIGO_MATERIAL_PAI");
    view_RecepcaoFisicaDet->OptionsView.BandHeaders = false;
    // The resolved occurrences: the divergence, the occurrence that resolved it, what its type
    // asks at creation (a justification) and at approval (an approval, and the item's verdict).
    static const char* const bandasOcorrencia[] = {"Divergência", "Ocorrência de Resolução", "Criação", "Aprovação"};
    // As in the reception grid, the index of a band is its place in this list, and the column
    // table below refers to it.
    for (const char* b : bandasOcorrencia) view_ItensOcorrencias->AddBand(QString::fromUtf8(b));
    // Columns 0 to 3 describe the divergence, 4 to 7 the occurrence, 8 the creation, and 9 and 10
    // the approval.
    static const int bandaDaColuna[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 3, 3};
    // The second bound stops the loop at the eleven entries of the table, so a column added to the
    // view keeps its own band instead of reading past the end.
    for (int i = 0; i < view_ItensOcorrencias->ColumnCount() && i < static_cast<int>(std::size(bandaDaColuna)); ++i)
        view_ItensOcorrencias->Columns(i)->Position.BandIndex = bandaDaColuna[i];

    // One drawing routine serves both divergence grids, as the queries behind the two sheets both
    // supply the TIPO column it looks for. The handlers here capture the window itself, so they
    // are valid only as long as it lives.
    const auto desenhaDivergencia = [this](TcxCustomGridTableView* v, TCanvas& c, TcxGridTableDataCellViewInfo& i, bool& d) {
        view_ConferenciaCustomDrawCell(v, c, i, d);
    };
    view_Conferencia->OnCustomDrawCell = desenhaDivergencia;
    cxGridDBTableView1->OnCustomDrawCell = desenhaDivergencia;
    RecepcaoFisicaDBDifPeso->OnCustomDrawCell = [this](TcxCustomGridTableView* v, TCanvas& c, TcxGridTableDataCellViewInfo& i, bool& d) {
        RecepcaoFisicaDBDifPesoCustomDrawCell(v, c, i, d);
    };
    RecepcaoFisicaDBDifQtde->OnCustomDrawCell = [this](TcxCustomGridTableView* v, TCanvas& c, TcxGridTableDataCellViewInfo& i, bool& d) {
        RecepcaoFisicaDBDifQtdeCustomDrawCell(v, c, i, d);
    };
    view_RecepcaoFisica->OnCanFocusRecord = [this](TcxCustomGridTableView* v, TcxGridRecord* r, bool& a) { view_RecepcaoFisicaCanFocusRecord(v, r, a); };
    view_RecepcaoFisicaDet->OnCanFocusRecord = [this](TcxCustomGridTableView* v, TcxGridRecord* r, bool& a) {
        view_RecepcaoFisicaDetCanFocusRecord(v, r, a);
    };

    TabSheetConferencia->OnShow = [this](TObject* s) { TabSheetConferenciaShow(s); };
    tbsDivergenciaNota->OnShow = [this](TObject* s) { tbsDivergenciaNotaShow(s); };
    tbsDivergenciaCompra->OnShow = [this](TObject* s) { tbsDivergenciaCompraShow(s); };
    tbsDivergenciaResolvida->OnShow = [this](TObject* s) { tbsDivergenciaResolvidaShow(s); };
    pgcConferencia->OnChange = [this](TObject* s) { pgcConferenciaChange(s); };
    b_baixar->OnClick = [this](TObject* s) { b_baixarClick(s); };
    // The second control runs the same handler as the button, so the checks inside b_baixarClick
    // hold for both ways in.
    BaixarDivergncias1->OnClick = [this](TObject* s) { b_baixarClick(s); };
}

// ---- the sheets ---------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::TabSheetConferenciaShow(TObject*)
{
    // Read again at each showing, so a change in the browser's parameter is seen the next time the
    // tab appears. Without the console its two sheets are hidden and only the invoice's own
    // divergences remain.
    const bool console = UtilizaConsoleDivergencia() == 1;
    tbsDivergenciaCompra->TabVisible(console);
    tbsDivergenciaResolvida->TabVisible(console);
}

// This sheet lists the resolved divergences as well, so a filter left by the purchasing sheet has
// to go.
void TF_Nota_Entrada_Detalhe_Novo::tbsDivergenciaNotaShow(TObject*) { Q_Compra.Filtered(false); }

void TF_Nota_Entrada_Detalhe_Novo::tbsDivergenciaCompraShow(TObject*)
{
    // The filter works on the situation computed by Compra, not on the invoice's SITUACAO_NOTA, so
    // rows shown as resolved drop out. The text is set before the filter is switched on.
    Q_Compra.Filter(QStringLiteral("Situacao = 'P' "));
    Q_Compra.Filtered(true);
    // Enabled here without looking at the data; pgcConferenciaChange sets it again according to
    // whether there are open occurrences.
    b_EnviarAnalise->Enabled(true);
}

void TF_Nota_Entrada_Detalhe_Novo::tbsDivergenciaResolvidaShow(TObject*) {}

void TF_Nota_Entrada_Detalhe_Novo::pgcConferenciaChange(TObject*)
{
    // Cleared for whichever sheet comes next and before the console test, so no path out of this
    // handler leaves Q_Compra filtered by it.
    Q_Compra.Filtered(false);
    // Without the console nothing is reopened here: Q_Compra keeps what AbreConferencia loaded.
    // With it, the query of the chosen sheet is reopened so that it shows the current state.
    if (UtilizaConsoleDivergencia() != 1) return;
    TTabSheet* folha = pgcConferencia->ActivePage();
    if (folha == tbsDivergenciaNota) {
        AbreComChave(Q_Compra);
    } else if (folha == tbsDivergenciaCompra) {
        AbreComChave(Q_DivergenciaCompra);
        // With no open occurrence there is nothing to send or to take back.
        b_EnviarAnalise->Enabled(!Q_DivergenciaCompra.IsEmpty());
        // IsEmpty is tested first because there is no row to read otherwise. The current row is
        // enough, since the situation comes from the one invoice and is the same on all of them.
        // An 'O' switches the button to undoing the sending; another situation offers to send.
        const bool enviada = !Q_DivergenciaCompra.IsEmpty() &&
                             Q_DivergenciaCompra.FieldByName(QStringLiteral("Situacao_Nota")).AsString() == QLatin1String("O");
        b_EnviarAnalise->Caption(enviada ? QStringLiteral("Desfazer Envio") : QStringLiteral("Enviar para Análise"));
    } else if (folha == tbsDivergenciaResolvida) {
        AbreComChave(Q_ItensOcorencias);
        // Widths and groups are redone after each opening, so the newly read occurrences are
        // fitted and shown with their items open.
        view_ItensOcorrencias->ApplyBestFit();
        view_ItensOcorrencias->DataController.Groups.FullExpand();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::Q_CompraBeforeOpen(TDataSet*)
{
    // This handler supplies :console alone; the invoice key is a separate parameter of the same
    // query. The value is 0 or 1, the two cases the SQL distinguishes.
    Q_Compra.ParamByName(QStringLiteral("console")).Value(Variant(static_cast<double>(UtilizaConsoleDivergencia())));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DivergenciasBeforeOpen(TDataSet* DataSet)
{
    // Binding the key at opening lets b_baixarClick simply close and open the query to get the
    // current invoice. The cast holds because the handler is attached to a TQuery.
    static_cast<TQuery*>(DataSet)->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Chave());
}

// ---- the reception check ------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::Q_DivergenciaRecepcaoFisicaAfterOpen(TDataSet* DataSet)
{
    // These names are the ones the package function returns, such as PESO_NF_DEVOLUCAO; the
    // composed products use PESO_DEVOLUCAO for the same source. The adjustments without the PC
    // ending are shown as weights, with four decimals, and those with it as pieces, with two.
    Formata(*DataSet,
            {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_NF_DEVOLUCAO", "PESO_NF_COMPLEMENTO", "AJUSTE_ENTRADA", "AJUSTE_SAIDA",
             "DIFERENCA_PESO"},
            QStringLiteral("#,###,###,##0.0000"));
    Formata(*DataSet, {"PESO_SAIDA"}, QStringLiteral("#,###,###,##0.000"));
    Formata(*DataSet,
            {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_REFATURAMENTO", "QTDE_NF_DEVOLUCAO", "QTDE_NF_COMPLEMENTO", "DIFERENCA_QTDE", "QUANTIDADE_SAIDA",
             "AJUSTE_SAIDA_PC", "AJUSTE_ENTRADA_PC"},
            QStringLiteral("#,###,###,##0.00"));
    // The widths are recalculated inside one update, so the grid is not redrawn for each column.
    view_RecepcaoFisica->BeginUpdate();
    view_RecepcaoFisica->ApplyBestFit();
    view_RecepcaoFisica->EndUpdate();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DivergenciaRecepcaoFisicaDetAfterOpen(TDataSet* DataSet)
{
    // The names follow the aliases in DivergenciaRecepcaoFisicaDet, and an alias changed there
    // must be changed here too, since Formata passes over names it does not find. The adjustments
    // have a single quantity column in this query and take the three-decimal mask.
    Formata(*DataSet,
            {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_DEVOLUCAO", "PESO_COMPLEMENTO", "QTDE_AJUSTE_ENTRADA", "QTDE_AJUSTE_SAIDA"},
            QStringLiteral("#,###,###,##0.000"));
    Formata(*DataSet, {"QTDE_REFATURAMENTO"}, QStringLiteral("#,###,###,##0"));
    Formata(*DataSet, {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_DEVOLUCAO", "QTDE_COMPLEMENTO"}, QStringLiteral("#,###,###,##0.00"));
    view_RecepcaoFisicaDet->BeginUpdate();
    view_RecepcaoFisicaDet->ApplyBestFit();
    view_RecepcaoFisicaDet->EndUpdate();
    // Every material with composed products shows them; one that cannot open stays closed.
    view_RecepcaoFisica->Refresh();
    // Walks the rows of the master grid, which is why AbreConferencia opens the material query
    // before this one.
    for (int row = 0; row < view_RecepcaoFisica->ViewData.RowCount(); ++row) {
        // The try is inside the loop so that a failure at one material does not keep the following
        // ones from opening.
        try {
            TcxGridRecord* r = view_RecepcaoFisica->ViewData.Rows(row);
            // Group rows and materials without composed products are passed over. DetailRecords
            // applies the link between CODIGO_MATERIAL and CODIGO_MATERIAL_PAI to the record
            // behind the row, so the test uses RecordIndex while the expansion uses the row
            // number.
            if (r && r->IsData() && !view_RecepcaoFisicaDet->DetailRecords(*view_RecepcaoFisica, r->RecordIndex).empty())
                view_RecepcaoFisica->ExpandRow(row, true);
        } catch (const std::exception&) {
        }
    }
    // Puts the focus on the first material after the expansion; an empty grid has no row 0 to
    // focus.
    if (view_RecepcaoFisica->ViewData.RowCount() > 0) view_RecepcaoFisica->Controller.FocusedRowIndex(0);
}

void TF_Nota_Entrada_Detalhe_Novo::AjustaBandasRecepcao()
{
    // The bulletin layout applies only while this tab is the active page, so the result depends on
    // the page at the time of the call as well as on the setting.
    const bool boletim = solicita_boletim_ocorrencia == 1 && PageControl1->ActivePage() == TabSheetConferencia;
    // bands: 6 "NF Saída", 7 "NF Compl.", 8 "NF Dev."
    view_RecepcaoFisica->Bands(6)->Visible = boletim;
    // The two layouts exclude each other: with the bulletin the grid shows "NF Saída", without it
    // the complement and return bands. Both sides are set on each call, so the method can switch
    // back and forth.
    view_RecepcaoFisica->Bands(7)->Visible = !boletim;
    view_RecepcaoFisica->Bands(8)->Visible = !boletim;
    if (boletim) {
        // Index -1 takes the column out of the bands, and the other branch puts it back in the
        // product band.
        RecepcaoFisicaDBTolerancia->Position.BandIndex = -1;
        RecepcaoFisicaDBTolerancia->Visible(false);
        // The product column takes over the space of the hidden tolerance: with 300 in
        // v_larguracoluna and a tolerance of 60 it becomes 360. The width starts from
        // v_larguracoluna and not from the current width, so repeated calls do not make the column
        // grow.
        RecepcaoFisicaDBProduto->Width(v_larguracoluna + RecepcaoFisicaDBTolerancia->Width());
    } else {
        RecepcaoFisicaDBTolerancia->Position.BandIndex = 0;
        RecepcaoFisicaDBTolerancia->Visible(true);
        RecepcaoFisicaDBProduto->Width(v_larguracoluna);
    }
    view_RecepcaoFisica->Refresh();
}

void TF_Nota_Entrada_Detalhe_Novo::AbreConferencia()
{
    // The reception queries are heavy, and nothing is read while another page is active.
    if (PageControl1->ActivePage() != TabSheetConferencia) return;
    AbreComChave(Q_Compra);
    // Closed before the key changes, so that Open runs the query again for the current invoice.
    Q_DivergenciaRecepcaoFisica.Close();
    Q_DivergenciaRecepcaoFisica.ParamByName(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA")).Value(Chave());
    Q_DivergenciaRecepcaoFisica.Open();
    // Must follow the material query: opening this one triggers the expansion of the material
    // rows, which would otherwise still be those of the earlier load.
    Q_DivergenciaRecepcaoFisicaDet.Close();
    Q_DivergenciaRecepcaoFisicaDet.ParamByName(QStringLiteral("p_sequencial_nota")).Value(Chave());
    Q_DivergenciaRecepcaoFisicaDet.Open();
    // Without composed items the detail level is hidden, so the materials are shown as a plain
    // list. The layout is recalculated afterwards to take in the change.
    lvl_RecepcaoFisica2->Visible = existemItensCompostos();
    grd_RecepcaoFisica->LayoutChanged();
}

// For a material reception one measure is enough: the piece columns disappear and the weight
// columns remain under the caption "Quantidade". Passing false restores pieces and "Kg". The
// rebilling and adjustment columns are not in these lists and stay as they are.
void TF_Nota_Entrada_Detalhe_Novo::ExibeColunasRecepcao(bool recepcaoMaterial)
{
    for (const char* n : {"RecepcaoFisicaDBQtdeNota", "RecepcaoFisicaDBQtdeRecepcao", "RecepcaoFisicaDBQtdeCompl", "RecepcaoFisicaDBQtdeDev",
                          "RecepcaoFisicaDBDifQtde"})
        Componente<TcxGridColumn>(*this, n)->Visible(!recepcaoMaterial);
    for (const char* n : {"RecepcaoFisicaDBPesoNota", "RecepcaoFisicaDBPesoRecepcao", "RecepcaoFisicaDBPesoCompl", "RecepcaoFisicaDBPesoDev",
                          "RecepcaoFisicaDBDifPeso"})
        Componente<TcxGridColumn>(*this, n)->Caption(recepcaoMaterial ? QStringLiteral("Quantidade") : QStringLiteral("Kg"));
}

// ---- drawing ------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::view_ConferenciaCustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas,
                                                                  TcxGridTableDataCellViewInfo& AViewInfo, bool&)
{
    // A selected cell returns before the type is looked at, because red or black text would be
    // hard to read on the dark background. The last parameter is left untouched, so the grid goes
    // on to draw the cell with the colours set here.
    if (AViewInfo.Selected) {
        ACanvas.Brush.Color = kFundoSelecionado;
        ACanvas.Font.Color(clWhite);
        return;
    }
    TDataSet* d = Sender->DataController.DataSet();
    // A view without a dataset, or a dataset without the TIPO column, falls back to black.
    const TField* tipo = d ? d->FindField(QStringLiteral("TIPO")) : nullptr;
    // Red marks type 'O', the mandatory one that makes both verification methods refuse the
    // write-off.
    ACanvas.Font.Color(tipo && tipo->AsString() == QLatin1String("O") ? clRed : clBlack);
}

void TF_Nota_Entrada_Detalhe_Novo::RecepcaoFisicaDBDifPesoCustomDrawCell(TcxCustomGridTableView*, TCanvas& ACanvas,
                                                                         TcxGridTableDataCellViewInfo& AViewInfo, bool&)
{
    if (AViewInfo.Selected) {
        ACanvas.Brush.Color = kFundoSelecionado;
        ACanvas.Font.Color(clWhite);
        // The bold of a shortage is removed from a selected cell, which shows white text in normal
        // weight.
        ACanvas.Font.Style(ACanvas.Font.Style() & ~static_cast<TFontStyles>(fsBold));
        return;
    }
    // The difference read as a whole number: a fraction of a kilogram short is no shortage.
    const double diferenca = AViewInfo.Value.IsNullOrEmpty() ? 0 : std::trunc(AViewInfo.Value.ToDouble());
    // Truncation goes towards zero: -0.8 becomes zero and stays black, while -1.2 becomes -1 and
    // is shown as a shortage. A null difference counts as 0, and a surplus is not highlighted.
    if (diferenca < 0) {
        ACanvas.Font.Color(clRed);
        ACanvas.Font.Style(ACanvas.Font.Style() | fsBold);
    } else {
        // Colour and weight are set in both branches, so a red bold left on the canvas by another
        // cell does not carry over to this one.
        ACanvas.Font.Color(clBlack);
        ACanvas.Font.Style(ACanvas.Font.Style() & ~static_cast<TFontStyles>(fsBold));
    }
}

// Does nothing: the difference in pieces keeps the grid's normal look, unlike the difference in
// kilograms.
void TF_Nota_Entrada_Detalhe_Novo::RecepcaoFisicaDBDifQtdeCustomDrawCell(TcxCustomGridTableView*, TCanvas&, TcxGridTableDataCellViewInfo&, bool&) {}

// The flag is left as it arrives, so this handler prevents no row from taking the focus; the one
// for the composed products does the same.
void TF_Nota_Entrada_Detalhe_Novo::view_RecepcaoFisicaCanFocusRecord(TcxCustomGridTableView*, TcxGridRecord*, bool&) {}

void TF_Nota_Entrada_Detalhe_Novo::view_RecepcaoFisicaDetCanFocusRecord(TcxCustomGridTableView*, TcxGridRecord*, bool&) {}

// ---- clearing the warnings ----------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertenciaObrigatoria()
{
    using namespace NotaEntradaConferenciaSQL;
    // The validation runs before the count because the count reads the rows it records; otherwise
    // a divergence already corrected, or a new one, would be judged from the earlier run.
    Executa(NotaEntradaDetalheSQL::ValidarNota(), {{"SEQUENCIAL_NOTA", Chave()}});
    auto o = Consulta(DivergenciasDoTipo(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}, {"TIPO", Variant(QStringLiteral("O"))}});
    // The method returns no result, so b_baixarClick relies on Recusa to interrupt it; going past
    // this line means that no mandatory divergence is left.
    if (o->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > 0)
        Recusa(QStringLiteral("É necessário resolver todas as divergências do tipo \"Obrigatório!\""), mtInformation);
}

void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertencia()
{
    using namespace NotaEntradaConferenciaSQL;
    // The invoice validated again.
    Executa(NotaEntradaDetalheSQL::ValidarNota(), {{"SEQUENCIAL_NOTA", Chave()}});
    // Divergences under analysis refuse.
    auto o = Consulta(DivergenciasDoTipo(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}, {"TIPO", Variant(QStringLiteral("O"))}});
    // The same condition as in verificaAdvertenciaObrigatoria, but with a message that speaks of
    // the workflow. Mandatory divergences are tested before type 'A', so the justification is not
    // asked for while one is pending.
    if (o->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > 0)
        Recusa(QStringLiteral("Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo \"Obrigatório!\""),
               mtInformation);
    // Without divergences to write off there is nothing more.
    auto a = Consulta(DivergenciasDoTipo(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}, {"TIPO", Variant(QStringLiteral("A"))}});
    // Leaving here writes nothing and opens no dialog, but the caller still goes on to
    // verificaWorkflow.
    if (a->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() == 0) return;
    auto dialogo = std::make_unique<TF_Consulta_Divergencia_Baixar>(this);
    // Cancelling leaves the invoice and the workflow without a request, although the validation
    // above has already run.
    if (dialogo->ShowModal() != mrOk) return;
    // The justification on the invoice, the pending request written at once, then the
    // invoice's save: a save that fails leaves the request standing.
    if (!Editando()) MainTable->Edit();
    // The field can be written only in edit mode, hence the Edit before it. Unlike the direct
    // write-off, this path leaves SITUACAO and the write-off user and date alone, since the
    // request is still pending.
    Campo("JUSTIFICATIVA_BAIXA_DIVERGEN").AsString(dialogo->Memo1->Text());
    ExecutaTransacao(InsereWorkflow(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}});
    if (Editando()) Grava();
    // The window is handed back in edit mode, whether or not the save closed the editing.
    if (!Editando()) MainTable->Edit();
}

void TF_Nota_Entrada_Detalhe_Novo::b_baixarClick(TObject*)
{
    using namespace NotaEntradaConferenciaSQL;
    // Read once at the start, so the permission, the user check and the form of write-off all
    // refer to the same company.
    const Variant empresa = Campo("CODIGO_EMPRESA").Value();
    // No web hooks yet.
    EnviaWebHooks = QStringLiteral("N");
    // The divergences, under the stock control's version.
    Q_Divergencias.Close();
    // Reopened at each click, as the divergences may have changed since the last one; the invoice
    // key is bound by Q_DivergenciasBeforeOpen.
    Q_Divergencias.Open();
    const Variant versao = LeConfiguracao(QStringLiteral("VERSAO_CONTROLE_ESTOQUE"));
    // Both conditions are needed: with stock control version 2 a single 'RF' divergence stops the
    // write-off, while another version, or none configured, lets it go on.
    if (!Q_Divergencias.IsEmpty() && !versao.IsNullOrEmpty() && versao.ToDouble() == 2) {
        MessageDlg(QStringLiteral("Não é possível baixar divergências do tipo Recepção Física."), mtWarning, mbOK, 0);
        return;
    }
    // The company must allow writing them off.
    auto permite = Consulta(PermiteBaixarDivergencia(), {{"CODIGO_EMPRESA", empresa}});
    // With the flag at 1 the write-off asks for a confirmed login and a listed user. With 0, or
    // without a parameter row, the code goes straight on to the form of write-off.
    if (!permite->IsEmpty() && permite->FieldByName(QStringLiteral("PERMITE_BAIXAR_DIVERGENCIA_NE")).AsFloat() == 1) {
        // Starts as refused and becomes true at one point alone, after the login and the
        // permission have both passed.
        bool liberado = false;
        try {
            auto login = std::make_unique<TF_Login_Confirmacao>(this);
            login->ShowModal();
            // The dialog's own flag decides, not the result of ShowModal: closing it without
            // connecting leaves liberado false and ends the click without a message.
            if (login->conectou) {
                Q_PermissaoBaixarDivergencias.Close();
                Q_PermissaoBaixarDivergencias.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(empresa);
                // The permission is checked for the user who identified himself in the dialog, who
                // may be someone other than the user of the session, such as a supervisor called
                // to the desk.
                Q_PermissaoBaixarDivergencias.ParamByName(QStringLiteral("USUARIO")).Value(Variant(login->Usuario->Text()));
                Q_PermissaoBaixarDivergencias.Open();
                if (Q_PermissaoBaixarDivergencias.IsEmpty())
                    MessageDlg(QStringLiteral("ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de Materiais, aba "
                                              "Compras, sub-aba Usuários!"),
                               mtWarning, mbOK, 0);
                else
                    liberado = true;
            }
        } catch (const std::exception&) {
            // An error while logging in or reading the permission counts as a refusal, so a failed
            // query cannot let the write-off through.
            liberado = false;
        }
        if (!liberado) return;
    }
    // The company's way of writing them off.
    auto forma = Consulta(NotaEntradaDetalheSQL::FormaBaixarDivergencia(), {{"CODIGO_EMPRESA", empresa}});
    // A form other than 0 sends the write-off through the approval workflow and ends here, so the
    // direct closing below is not run. No row, or 0, means the direct way.
    if (!forma->IsEmpty() && forma->FieldByName(QStringLiteral("FORMA_BAIXAR_DIVERGENCIA")).AsFloat() != 0) {
        // The order matters: this collects the justification and records the pending request
        // before verificaWorkflow looks at the workflow.
        verificaAdvertencia();
        verificaWorkflow();
        return;
    }
    // The justification, then the write-off.
    verificaAdvertenciaObrigatoria();
    {
        // The dialog lives in its own block and is destroyed before the window is enabled or
        // disabled below; its text is copied to the invoice while it still exists.
        auto dialogo = std::make_unique<TF_Consulta_Divergencia_Baixar>(this);
        if (dialogo->ShowModal() == mrOk) {
            // Read after the confirmation, so the recorded time is that of the write-off and not
            // that of the opening of the dialog.
            auto agora = Consulta(UsuarioDataServidor());
            if (!Editando()) MainTable->Edit();
            // FieldByNumber counts from 1: the first column is the user, the second the date. The
            // name recorded is that of the database session, even when another user confirmed the
            // login.
            Campo("USUARIO_BAIXA_DIVERGENCIA").Value(agora->FieldByNumber(1).Value());
            Campo("DATA_BAIXA_DIVERGENCIA").Value(agora->FieldByNumber(2).Value());
            Campo("JUSTIFICATIVA_BAIXA_DIVERGEN").AsString(dialogo->Memo1->Text());
            Campo("DESCRICAO_SITUACAO").AsString(QStringLiteral("FECHADA"));
            // The description and the code are changed together. 'F' is one of the situations
            // Encerrada recognises, which is what locks the window at the end of the method.
            Campo("SITUACAO").AsString(QStringLiteral("F"));
            // Set before Grava so that they already hold while the invoice is saved. On a
            // cancelled dialog EnviaWebHooks keeps the 'N' given at the start of the click.
            EnviaWebHooks = QStringLiteral("S");
            Tipo_Operacao = QStringLiteral("I");
            // Runs for a value other than "N", an empty one included, and before the save, when
            // the invoice on screen already carries the closed situation.
            if (V_Ressarcimento_Automatico != QLatin1String("N")) VerificaRessarcimento();
            // Tested again because VerificaRessarcimento may have run in between; with no edit
            // pending there is nothing to save.
            if (Editando()) {
                Grava();
                // Returns the record to edit mode after the save, as the workflow path also does.
                MainTable->Edit();
            }
        }
    }
    // The window by the situation.
    ativaDesativaTela(!Encerrada(Situacao()));
}
