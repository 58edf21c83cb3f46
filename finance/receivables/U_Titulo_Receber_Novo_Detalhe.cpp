// The title window: its data, its creation and the showing that lays it out for the
// title in hand (origin, right, approval state, configuration), its closing and the
// instalment command.
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/U_GerarParcelasContasReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"

using namespace titulo_receber;

namespace {
// Sets up the window that edits one receivable title and lays it out for the title at hand. The
// constructor gives the queries their statements, prepares the cached-update writers, binds the
// controls and then links the events. Showing runs a chain of steps in which later ones rely on
// earlier ones: settings and parameters, histories, field exits, and then the locks. The title row
// belongs to the list and is reached through tela_, so edits made here land in the list's query.
// Closing may send the list to a new search after instalments or a full abatement.
const char* const kDescricaoTituloReceberNovoDetalhe =
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.dfm.inc"
    ;

// Ties a query member to its component name and statement. The constructor and Consultas both walk
// the table, so a new query needs a member in the class and one row there.
struct TConsultaDetalhe {
    // A pointer to member, not an address: the table is shared, and this->*c.consulta picks the
    // query of the window being built.
    TQuery TF_Titulo_Receber_Novo_Detalhe::*consulta;
    const char* nome;
    const char* sql;
};
// Q_Baixa joins bank, cheque and invoice receipts with those awaiting approval; its last branch
// adds the title's own settlement only when none of the first three kinds exists, so it is not
// listed twice. Q_Resumo needs the currencies found by Q_ConfigNorva. Q_Origem takes its
// conversions from CLAUSULA_IN under key 50, which must be filled before it opens. In Q_Cotacao a
// total of 1000 with 400 settled through exchange contracts leaves 600 open, and at a rate of 5
// that is 3000.
const TConsultaDetalhe kConsultasDetalhe[] = {
    {&TF_Titulo_Receber_Novo_Detalhe::Q_Baixa, "Q_Baixa",
     "SELECT * FROM (\n"
     "SELECT R.DATA_RECEBIMENTO DATA, NVL(M.DATA, R.DATA_RECEBIMENTO) DATA_LIQUIDACAO, TB.CODIGO_TIPO_BAIXA TIPO_BAIXA, TB.DESCRICAO DESCRICAO_BAIXA,\n"
     "       M.CODIGO_ESPECIE_MOVIMENTO ESPECIE, NVL(M.DOCUMENTO, '0') DOCUMENTO, NVL(A.CODIGO_BANCO, 0) BANCO, NVL(A.CODIGO_AGENCIA, '0') AGENCIA,\n"
     "       NVL(C.NUMERO_CONTA, '0') CONTA, 'Aprovação' SITUACAO,\n"
     "       NORVA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(R.SEQUENCIAL_TITULO_RECEBER, TB.TIPO) ID_TRANSACAO_LIQUIDACAO,\n"
     "       I.CIFRA, R.VALOR_BRUTO VALOR, NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0) ACRESCIMOS, NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0) DESCONTOS,\n"
     "       R.VALOR_LIQUIDO, R.VALOR_COTACAO, R.USUARIO, R.DATA_CRIACAO, ' ' NUMERO_COMPROVANTE_RETENCAO, NULL DATA_PAGAMENTO, ' ' NUMERO_FATURA,\n"
     "       ' ' OBSERVACAO, 'Receber' DESCRICAO_ORIGEM_LANCAMENTO\n"
     "  FROM NORVA_FIN.RECEBIMENTO_TITULO R\n"
     "  LEFT JOIN NORVA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = R.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
     "  LEFT JOIN NORVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
     "  LEFT JOIN NORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
     "  LEFT JOIN NORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA\n"
     "  LEFT JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = R.MOEDA_RECEBIMENTO\n"
     " WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
     "UNION ALL\n"
     "SELECT RC.DATA_RECEBIMENTO DATA, NULL DATA_LIQUIDACAO, TB.CODIGO_TIPO_BAIXA TIPO_BAIXA, TB.DESCRICAO DESCRICAO_BAIXA, 'PRE' ESPECIE,\n"
     "       TO_CHAR(CP.NUMERO_CHEQUE) DOCUMENTO, NVL(AG.CODIGO_BANCO, 0) BANCO, AG.CODIGO_AGENCIA AGENCIA, CP.CONTA, 'Aprovação' SITUACAO,\n"
     "       (SELECT MAX(X.ID_TRANSACAO_LIQUIDACAO) FROM NORVA_FIN.TRANSACAO_BAIXAS_EFETUADAS E, NORVA_FIN.TRANSACAO_TIPO_BAIXA X\n"
     "         WHERE E.SEQUENCIAL_CHEQUE_PRE = CP.SEQUENCIAL_CHEQUE_PRE AND X.ID_TRANSACAO_LIQUIDACAO = E.ID_TRANSACAO_LIQUIDACAO) ID_TRANSACAO_LIQUIDACAO,\n"
     "       I.CIFRA, RC.VALOR_BRUTO VALOR, NVL(RC.ACRESCIMO1, 0) + NVL(RC.ACRESCIMO2, 0) ACRESCIMOS,\n"
     "       NVL(RC.DESCONTO1, 0) + NVL(RC.DESCONTO2, 0) DESCONTOS, RC.VALOR_LIQUIDO, RC.VALOR_COTACAO, RC.USUARIO, RC.DATA_CRIACAO,\n"
     "       ' ' NUMERO_COMPROVANTE_RETENCAO, NULL DATA_PAGAMENTO, ' ' NUMERO_FATURA, ' ' OBSERVACAO, 'Receber' DESCRICAO_ORIGEM_LANCAMENTO\n"
     "  FROM NORVA_FIN.RECEBIMENTO_TITULO_CHEQUE RC\n"
     " INNER JOIN NORVA_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.ID_RECEBIMENTO_TITULO_CHEQUE = RC.ID_RECEBIMENTO_TITULO_CHEQUE\n"
     " INNER JOIN NORVA_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE\n"
     "  LEFT JOIN NORVA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CP.SEQUENCIAL_AGENCIA\n"
     "  LEFT JOIN NORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RC.CODIGO_TIPO_BAIXA\n"
     "  LEFT JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = RC.MOEDA_RECEBIMENTO\n"
     " WHERE RC.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
     "UNION ALL\n"
     "SELECT RF.DATA_RECEBIMENTO DATA, NULL DATA_LIQUIDACAO, TB.CODIGO_TIPO_BAIXA TIPO_BAIXA, TB.DESCRICAO DESCRICAO_BAIXA, 'FAT' ESPECIE,\n"
     "       T.NUMERO_TITULO DOCUMENTO, 0 BANCO, NULL AGENCIA, '0' CONTA, 'Aprovação' SITUACAO,\n"
     "       NORVA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(RF.SEQUENCIAL_TITULO_RECEBER, TB.TIPO) ID_TRANSACAO_LIQUIDACAO,\n"
     "       CASE WHEN T.CODIGO_INDICE IN (NVL(CFG.MOEDA_ESTRANGEIRA1, -1), NVL(CFG.MOEDA_ESTRANGEIRA2, -1)) THEN IT.CIFRA ELSE INN.CIFRA END CIFRA,\n"
     "       NVL(RF.VALOR_BRUTO, 0) VALOR, NVL(RF.ACRESCIMO1, 0) + NVL(RF.ACRESCIMO2, 0) ACRESCIMOS, NVL(RF.DESCONTO1, 0) + NVL(RF.DESCONTO2, 0) DESCONTOS,\n"
     "       RF.VALOR_LIQUIDO, RF.VALOR_COTACAO, RF.USUARIO, RF.DATA_CRIACAO, RF.NUMERO_COMPROVANTE_RETENCAO, RF.DATA_PAGAMENTO, RF.NUMERO_FATURA,\n"
     "       SUBSTR(RF.OBSERVACAO, 1, 240) OBSERVACAO,\n"
     "       CASE WHEN NVL(RF.ORIGEM_LANCAMENTO, 'LTR') = 'LTR' THEN 'Receber' ELSE 'Pagar' END DESCRICAO_ORIGEM_LANCAMENTO\n"
     "  FROM NORVA_FIN.RECEBIMENTO_FATURA RF\n"
     " INNER JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER\n"
     " CROSS JOIN NORVA.CONFIG_NORVA CFG\n"
     "  LEFT JOIN NORVA_FIN.INDICE IT ON IT.CODIGO_INDICE = T.CODIGO_INDICE\n"
     "  LEFT JOIN NORVA_FIN.INDICE INN ON INN.CODIGO_INDICE = CFG.MOEDA_NACIONAL\n"
     "  LEFT JOIN NORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RF.CODIGO_TIPO_BAIXA\n"
     " WHERE RF.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
     "UNION ALL\n"
     "SELECT W.DATA_RECEBIMENTO DATA, NULL DATA_LIQUIDACAO, TB.CODIGO_TIPO_BAIXA TIPO_BAIXA, TB.DESCRICAO DESCRICAO_BAIXA, 'FAT' ESPECIE,\n"
     "       T.NUMERO_TITULO DOCUMENTO, 0 BANCO, NULL AGENCIA, '0' CONTA, 'Aguardando Aprovação' SITUACAO,\n"
     "       NORVA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(W.SEQUENCIAL_TITULO_RECEBER, TB.TIPO) ID_TRANSACAO_LIQUIDACAO,\n"
     "       CASE WHEN T.CODIGO_INDICE IN (NVL(CFG.MOEDA_ESTRANGEIRA1, -1), NVL(CFG.MOEDA_ESTRANGEIRA2, -1)) THEN IT.CIFRA ELSE INN.CIFRA END CIFRA,\n"
     "       NVL(W.VALOR_BRUTO, 0) VALOR, NVL(W.ACRESCIMO1, 0) + NVL(W.ACRESCIMO2, 0) ACRESCIMOS, NVL(W.DESCONTO1, 0) + NVL(W.DESCONTO2, 0) DESCONTOS,\n"
     "       W.VALOR_LIQUIDO, W.VALOR_COTACAO, W.USUARIO, W.DATA_CRIACAO, W.NUMERO_COMPROVANTE_RETENCAO, W.DATA_PAGAMENTO, W.NUMERO_FATURA,\n"
     "       SUBSTR(W.OBSERVACAO, 1, 240) OBSERVACAO, 'Receber' DESCRICAO_ORIGEM_LANCAMENTO\n"
     "  FROM NORVA_GER.RECEBIMENTO_FATURA_WF W\n"
     " INNER JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = W.SEQUENCIAL_TITULO_RECEBER\n"
     " CROSS JOIN NORVA.CONFIG_NORVA CFG\n"
     "  LEFT JOIN NORVA_FIN.INDICE IT ON IT.CODIGO_INDICE = T.CODIGO_INDICE\n"
     "  LEFT JOIN NORVA_FIN.INDICE INN ON INN.CODIGO_INDICE = CFG.MOEDA_NACIONAL\n"
     "  LEFT JOIN NORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = W.CODIGO_TIPO_BAIXA\n"
     " WHERE W.SEQUENCIAL_TITULO_RECEBER = :sequencial AND W.SITUACAO = 'P'\n"
     "UNION ALL\n"
     "SELECT T.DATA_BAIXA DATA, NULL DATA_LIQUIDACAO, TB.CODIGO_TIPO_BAIXA TIPO_BAIXA, TB.DESCRICAO DESCRICAO_BAIXA, 'BAI' ESPECIE,\n"
     "       T.NUMERO_TITULO DOCUMENTO, 0 BANCO, NULL AGENCIA, '0' CONTA, 'Aprovação' SITUACAO,\n"
     "       NORVA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(T.SEQUENCIAL_TITULO_RECEBER, TB.TIPO) ID_TRANSACAO_LIQUIDACAO,\n"
     "       I.CIFRA, T.VALOR, 0 ACRESCIMOS, 0 DESCONTOS, T.VALOR_RECEBIDO VALOR_LIQUIDO, 0 VALOR_COTACAO, T.USUARIO_BAIXA USUARIO,\n"
     "       T.DATA_CRIACAO, ' ' NUMERO_COMPROVANTE_RETENCAO, NULL DATA_PAGAMENTO, ' ' NUMERO_FATURA, ' ' OBSERVACAO, 'Receber' DESCRICAO_ORIGEM_LANCAMENTO\n"
     "  FROM NORVA_FIN.TITULO_RECEBER T\n"
     "  LEFT JOIN NORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = T.CODIGO_TIPO_BAIXA\n"
     "  LEFT JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
     " WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial AND T.DATA_BAIXA IS NOT NULL\n"
     "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIN.RECEBIMENTO_FATURA X WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)\n"
     "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIN.RECEBIMENTO_TITULO X WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)\n"
     "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIN.RECEBIMENTO_TITULO_CHEQUE X WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)\n"
     ") B\n"
     " ORDER BY B.DATA, B.BANCO"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_Bordero, "Q_Bordero",
     "SELECT B.SEQUENCIAL_BORDERO, B.SEQUENCIAL_AGENCIA, B.CODIGO_BANCO, B.CODIGO_BANCO || ' ' || BA.NOME NOME_BANCO,\n"
     "       B.CODIGO_EMPRESA_COLIGADA, B.CODIGO_FACTORING, CA.CARTEIRA || ' ' || CA.DESCRICAO CARTEIRA, B.CODIGO_EMPRESA, B.TAXA, B.DATA,\n"
     "       B.CUSTO_REGISTRO, B.CODIGO_REPRESENTANTE,\n"
     "       (SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER X WHERE X.SEQUENCIAL_BORDERO = B.SEQUENCIAL_BORDERO) QTD_TITULOS,\n"
     "       CASE WHEN NVL(AG.CODIGO_AGENCIA, '0') IN ('0', ' ') THEN NULL ELSE 'Agência: ' || AG.CODIGO_AGENCIA || ' ' || CC.NOME END CONTA_CORRENTE,\n"
     "       CASE WHEN PF.ID_PRODUTO_FINANCEIRO IS NULL THEN NULL ELSE PF.ID_PRODUTO_FINANCEIRO || ' - ' || PF.DESCRICAO END PRODUTO_FINANCEIRO,\n"
     "       0 VALOR_TAXA_BANCO, NVL(B.VALOR_BRUTO, 0) VALOR_BRUTO, NVL(B.VALOR_JUROS, 0) VALOR_JUROS, NVL(B.VALOR_TARIFA, 0) VALOR_TARIFA,\n"
     "       NVL(B.RECOMPRA, 0) RECOMPRA, NVL(B.OUTRAS_TAXAS, 0) OUTRAS_TAXAS, NVL(B.VALOR_LIQUIDO, 0) VALOR_LIQUIDO,\n"
     "       F.CODIGO_FACTORING || ' ' || F.RAZAO_SOCIAL FACTORING\n"
     "  FROM NORVA_FIN.BORDERO B\n"
     " INNER JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
     "  LEFT JOIN NORVA_FIN.CARTEIRA CA ON CA.CODIGO_BANCO = T.CODIGO_BANCO\n"
     "        AND CA.CARTEIRA = NORVA_FIN.CARTEIRA_ATUAL(T.SEQUENCIAL_TITULO_RECEBER)\n"
     "  LEFT JOIN NORVA_FIN.BANCO BA ON BA.CODIGO_BANCO = B.CODIGO_BANCO\n"
     "  LEFT JOIN NORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE\n"
     "  LEFT JOIN NORVA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = B.SEQUENCIAL_AGENCIA\n"
     "  LEFT JOIN NORVA_FIN.PRODUTO_FINANCEIRO PF ON PF.ID_PRODUTO_FINANCEIRO = B.ID_PRODUTO_FINANCEIRO\n"
     "  LEFT JOIN NORVA_FIN.FACTORING F ON F.CODIGO_FACTORING = B.CODIGO_FACTORING\n"
     " WHERE B.SEQUENCIAL_BORDERO = :SEQUENCIAL"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_Instrucao, "Q_Instrucao",
     "SELECT IT.SEQUENCIAL_INSTRUCAO_RECEBER, IT.DATA, NVL(IT.USUARIO_CRIACAO, U.USERNAME) USERNAME, IT.CODIGO_INSTRUCAO_COBRANCA,\n"
     "       IC.DESCRICAO, IT.COMPLEMENTO, SUBSTR(IT.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR, IT.OBSERVACAO,\n"
     "       RE.NUMERO_REMESSA, RE.DATA DATA_REMESSA, RT.SEQUENCIAL_RETORNO, RT.DATA DATA_RETORNO,\n"
     "       (SELECT MAX(A.USUARIO) FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A\n"
     "         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'V') USUARIO_VISTO,\n"
     "       (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A\n"
     "         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'V') DATA_VISTO,\n"
     "       (SELECT MAX(A.USUARIO) FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A\n"
     "         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'A') USUARIO_APROVACAO,\n"
     "       (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A\n"
     "         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'A') DATA_APROVACAO,\n"
     "       IT.DATA_CRIACAO, IT.USUARIO, IT.SEQUENCIAL_TITULO_RECEBER, IT.SITUACAO_APROVACAO, IT.ID_BOLETIM_OCORRENCIA_DEV,\n"
     "       IC.NECESSITA_APROVACAO, IC.CAMPO_MODIFICACAO\n"
     "  FROM NORVA_FIN.INSTRUCAO_TITULO IT\n"
     " INNER JOIN NORVA_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA\n"
     "  LEFT JOIN ALL_USERS U ON U.USER_ID = IT.USUARIO\n"
     "  LEFT JOIN NORVA_FIN.REMESSA RE ON RE.SEQUENCIAL_REMESSA = IT.SEQUENCIAL_REMESSA\n"
     "  LEFT JOIN NORVA_FIN.RETORNO RT ON RT.SEQUENCIAL_RETORNO = IT.SEQUENCIAL_RETORNO\n"
     " WHERE IT.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
     " ORDER BY IT.DATA_CRIACAO, IT.SEQUENCIAL_INSTRUCAO_RECEBER"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_Observacao, "Q_Observacao",
     "SELECT ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1 DIA, OBSERVACAO2 N_NOTA, OBSERVACAO3 SERIE,\n"
     "       OBSERVACAO4 VALOR\n"
     "  FROM NORVA_FIN.TITULO_RECEBER_OBSERVACAO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_Comentario, "Q_Comentario",
     "SELECT ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, SUBSTR(COMENTARIO, 1, 200) COMENTARIO_RESUMO, COMENTARIO,\n"
     "       ID_OCORRENCIA_TITULO_RECEBER, DATA_OCORRENCIA, USUARIO, SEQUENCIAL_CHEQUE_PRE, DATA_PROX_OCORRENCIA\n"
     "  FROM NORVA_FIN.COMENTARIO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
     " ORDER BY DATA_OCORRENCIA DESC"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_Parametros, "Q_Parametros",
     "SELECT CODIGO_ESPECIE_COBRANCA, JUROS_MORA, OBRIG_APROV_RECEBER_MANUAIS FROM NORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_Parametro, "Q_Parametro",
     "SELECT * FROM NORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_ParametrosVenda, "Q_ParametrosVenda",
     "SELECT DESCONTO_ABATIMENTO_BOLETO, CODIGO_INSTRUCAO_CANCELAMENTO FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_Documento, "Q_Documento",
     "SELECT NUMERO_DOCUMENTO FROM NORVA_FIN.V_RELACIONAMENTO_TITULO_RECEB WHERE SEQUENCIAL_TITULO_RECEBER = :Sequencial"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_ConfigNorva, "Q_ConfigNorva",
     "SELECT C.CONTA_MOEDA_INTERNACIONAL,\n"
     "       (SELECT X.MOEDA_RECEBIMENTO FROM (SELECT R.MOEDA_RECEBIMENTO FROM NORVA_FIN.RECEBIMENTO_TITULO R, NORVA.CONFIG_NORVA K\n"
     "                                          WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber\n"
     "                                            AND R.MOEDA_RECEBIMENTO <> K.MOEDA_NACIONAL\n"
     "                                          ORDER BY R.SEQUENCIAL_MOVIMENTO_BANCARIO) X WHERE ROWNUM = 1) MOEDA_INTERNACIONAL1,\n"
     "       (SELECT X.MOEDA_RECEBIMENTO FROM (SELECT R.MOEDA_RECEBIMENTO FROM NORVA_FIN.RECEBIMENTO_TITULO R, NORVA.CONFIG_NORVA K\n"
     "                                          WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber\n"
     "                                            AND R.MOEDA_RECEBIMENTO <> K.MOEDA_NACIONAL\n"
     "                                            AND R.MOEDA_RECEBIMENTO <> (SELECT Y.MOEDA_RECEBIMENTO FROM (\n"
     "                                                  SELECT Z.MOEDA_RECEBIMENTO FROM NORVA_FIN.RECEBIMENTO_TITULO Z\n"
     "                                                   WHERE Z.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber\n"
     "                                                     AND Z.MOEDA_RECEBIMENTO <> K.MOEDA_NACIONAL\n"
     "                                                   ORDER BY Z.SEQUENCIAL_MOVIMENTO_BANCARIO) Y WHERE ROWNUM = 1)\n"
     "                                          ORDER BY R.SEQUENCIAL_MOVIMENTO_BANCARIO) X WHERE ROWNUM = 1) MOEDA_INTERNACIONAL2\n"
     "  FROM NORVA.CONFIG_NORVA C"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_Resumo, "Q_Resumo",
     "SELECT NVL(SUM(S.VALOR_LIQUIDO_N), 0) VALOR_LIQUIDO_N,\n"
     "       CASE WHEN MAX(S.CONTA_MOEDA_INTERNACIONAL) = 0 AND NVL(SUM(S.VALOR_LIQUIDO_E1), 0) <> 0 THEN SUM(S.VALOR_LIQUIDO_E1)\n"
     "            ELSE NVL(SUM(S.VALOR_INTERNACIONAL1), 0) END VALOR_LIQUIDO_E1,\n"
     "       CASE WHEN MAX(S.CONTA_MOEDA_INTERNACIONAL) = 0 AND NVL(SUM(S.VALOR_LIQUIDO_E2), 0) <> 0 THEN SUM(S.VALOR_LIQUIDO_E2)\n"
     "            ELSE NVL(SUM(S.VALOR_INTERNACIONAL2), 0) END VALOR_LIQUIDO_E2,\n"
     "       NVL(SUM(S.VALOR_LIQUIDO_DOLAR), 0) VALOR_LIQUIDO_DOLAR\n"
     "  FROM (\n"
     "SELECT CASE WHEN R.MOEDA_RECEBIMENTO = CFG.MOEDA_NACIONAL THEN R.VALOR_LIQUIDO ELSE 0 END VALOR_LIQUIDO_N,\n"
     "       CASE WHEN R.MOEDA_RECEBIMENTO = NVL(CFG.MOEDA_ESTRANGEIRA1, 0) THEN R.VALOR_LIQUIDO ELSE 0 END VALOR_LIQUIDO_E1,\n"
     "       CASE WHEN R.MOEDA_RECEBIMENTO = NVL(CFG.MOEDA_ESTRANGEIRA2, 0) THEN R.VALOR_LIQUIDO ELSE 0 END VALOR_LIQUIDO_E2,\n"
     "       CASE WHEN R.MOEDA_RECEBIMENTO = :moeda_internacional1 THEN R.VALOR_LIQUIDO ELSE 0 END VALOR_INTERNACIONAL1,\n"
     "       CASE WHEN R.MOEDA_RECEBIMENTO = :moeda_internacional2 THEN R.VALOR_LIQUIDO ELSE 0 END VALOR_INTERNACIONAL2,\n"
     "       CASE WHEN R.MOEDA_RECEBIMENTO = CFG.MOEDA_NACIONAL THEN R.VALOR_LIQUIDO ELSE 0 END VALOR_LIQUIDO_DOLAR,\n"
     "       NVL(CFG.CONTA_MOEDA_INTERNACIONAL, 0) CONTA_MOEDA_INTERNACIONAL\n"
     "  FROM NORVA_FIN.RECEBIMENTO_TITULO R CROSS JOIN NORVA.CONFIG_NORVA CFG\n"
     " WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
     "UNION ALL\n"
     "SELECT CASE WHEN RC.MOEDA_RECEBIMENTO NOT IN (NVL(CFG.MOEDA_ESTRANGEIRA1, 0), NVL(CFG.MOEDA_ESTRANGEIRA2, 0)) THEN RC.VALOR_LIQUIDO ELSE 0 END,\n"
     "       CASE WHEN RC.MOEDA_RECEBIMENTO = NVL(CFG.MOEDA_ESTRANGEIRA1, 0) THEN RC.VALOR_LIQUIDO ELSE 0 END,\n"
     "       CASE WHEN RC.MOEDA_RECEBIMENTO = NVL(CFG.MOEDA_ESTRANGEIRA2, 0) THEN RC.VALOR_LIQUIDO ELSE 0 END,\n"
     "       0, 0,\n"
     "       CASE WHEN RC.MOEDA_RECEBIMENTO NOT IN (NVL(CFG.MOEDA_ESTRANGEIRA1, 0), NVL(CFG.MOEDA_ESTRANGEIRA2, 0)) THEN RC.VALOR_LIQUIDO ELSE 0 END,\n"
     "       NVL(CFG.CONTA_MOEDA_INTERNACIONAL, 0)\n"
     "  FROM NORVA_FIN.RECEBIMENTO_TITULO_CHEQUE RC CROSS JOIN NORVA.CONFIG_NORVA CFG\n"
     " WHERE RC.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
     "UNION ALL\n"
     "SELECT CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL AND MC.ID_MOVIMENTO_CONTRATO_CAMBIO IS NOT NULL\n"
     "            THEN ROUND(MC.VALOR * MC.TAXA_CONVERSAO, 2)\n"
     "            WHEN T.CODIGO_INDICE NOT IN (NVL(CFG.MOEDA_ESTRANGEIRA1, 0), NVL(CFG.MOEDA_ESTRANGEIRA2, 0)) THEN RF.VALOR_LIQUIDO ELSE 0 END,\n"
     "       CASE WHEN T.CODIGO_INDICE = NVL(CFG.MOEDA_ESTRANGEIRA1, 0) THEN RF.VALOR_LIQUIDO ELSE 0 END,\n"
     "       CASE WHEN T.CODIGO_INDICE = NVL(CFG.MOEDA_ESTRANGEIRA2, 0) THEN RF.VALOR_LIQUIDO ELSE 0 END,\n"
     "       0, 0,\n"
     "       CASE WHEN T.CODIGO_INDICE IN (NVL(CFG.MOEDA_ESTRANGEIRA1, 0), NVL(CFG.MOEDA_ESTRANGEIRA2, 0)) THEN 0\n"
     "            WHEN NVL(T.CODIGO_INDICE, 1) = 1 THEN RF.VALOR_LIQUIDO\n"
     "            WHEN MC.ID_MOVIMENTO_CONTRATO_CAMBIO IS NOT NULL THEN MC.VALOR\n"
     "            ELSE RF.VALOR_LIQUIDO / NULLIF(RF.VALOR_COTACAO, 0) END,\n"
     "       NVL(CFG.CONTA_MOEDA_INTERNACIONAL, 0)\n"
     "  FROM NORVA_FIN.RECEBIMENTO_FATURA RF\n"
     " INNER JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER\n"
     " CROSS JOIN NORVA.CONFIG_NORVA CFG\n"
     "  LEFT JOIN NORVA_FIN.MOVIMENTO_CONTRATO_CAMBIO MC ON MC.ID_MOVIMENTO_CONTRATO_CAMBIO = RF.ID_MOVIMENTO_CONTRATO_CAMBIO\n"
     " WHERE RF.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
     ") S"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_ContaContabil, "Q_ContaContabil",
     "SELECT C.CODIGO_CONTA_CONTABIL codigo_conta_contabil, C.CONTA conta, NVL(C.POSSUI_CENTRO_CUSTO, 0) possui_centro_custo,\n"
     "       (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) possui_objeto_custo,\n"
     "       CASE WHEN (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) = 1\n"
     "            THEN (SELECT MAX(X.CODIGO_OBJETO_CUSTO) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
     "                   WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) END codigo_objeto_custo,\n"
     "       CASE WHEN (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) = 1\n"
     "            THEN (SELECT MAX(O.DESCRICAO) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X, NORVA_GER.OBJETO_CUSTO O\n"
     "                   WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL AND O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO) END descricao_objeto_custo\n"
     "  FROM NORVA_GER.EMPENHO E, NORVA_FIS.CONTA_CONTABIL C\n"
     " WHERE E.CODIGO_EMPENHO = :codigo_empenho AND C.CONTA = E.CODIGO_EMPENHO\n"
     "   AND (C.CODIGO_EMPRESA = :codigo_empresa\n"
     "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_Comissao, "Q_Comissao",
     "SELECT V.*, R.RAZAO_SOCIAL NOME_AGENTE\n"
     "  FROM NORVA_FIN.V_TITULO_CONTA_CORRENTE_AGENTE V\n"
     "  LEFT JOIN NORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = V.CODIGO_REPRESENTANTE\n"
     " WHERE V.SEQUENCIAL_TITULO_RECEBER = :CHAVE"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_HistCancelamentoBaixa, "Q_HistCancelamentoBaixa",
     "SELECT * FROM NORVA_FIN.V_CANCELAMENTO_TIT_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"},
    {&TF_Titulo_Receber_Novo_Detalhe::qryTituloReceberBoleto, "qryTituloReceberBoleto",
     "SELECT B.*, DECODE(B.ORIGEM, 'A', 'Faturamento', 'Manual') DESCRICAO_ORIGEM\n"
     "  FROM NORVA_FIN.TITULO_RECEBER_BOLETO B WHERE B.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
     " ORDER BY B.DATA_CRIACAO DESC"},
    {&TF_Titulo_Receber_Novo_Detalhe::QParametroVenda, "QParametroVenda",
     "SELECT P.BO_PERMITE_USUARIO_EXCLUIR, P.BO_PERMITE_OUTROS_EXCLUIR, U.USUARIO USUARIO_COBRANCA\n"
     "  FROM NORVA_VEN.PARAMETROS P\n"
     "  LEFT JOIN NORVA_VEN.PARAMETROS_USUARIO_COBRANCA U ON U.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND U.USUARIO = :USUARIO\n"
     " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"},
    // The destinations (other than the title) of the conversions that took the title as an origin
    // under a settlement type that hands the commission over to them.
    {&TF_Titulo_Receber_Novo_Detalhe::Q_Comissao_Transferida, "Q_Comissao_Transferida",
     "SELECT DISTINCT T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_RECEBER\n"
     "  FROM NORVA_FIN.ITEM_CONVERSAO_RECEBER O\n"
     "  JOIN NORVA_FIN.ITEM_CONVERSAO_RECEBER D ON D.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO\n"
     "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_DESTINO\n"
     " WHERE O.SEQUENCIAL_TITULO_ORIGEM = :p_sequencial_titulo_origem\n"
     "   AND T.SEQUENCIAL_TITULO_RECEBER <> :p_sequencial_titulo_origem\n"
     "   AND EXISTS (SELECT 1 FROM NORVA_FIN.RECEBIMENTO_FATURA RF, NORVA_FIN.TIPO_BAIXA TB\n"
     "                WHERE RF.SEQUENCIAL_TITULO_RECEBER = O.SEQUENCIAL_TITULO_ORIGEM\n"
     "                  AND TB.CODIGO_TIPO_BAIXA = RF.CODIGO_TIPO_BAIXA AND TB.GERAR_ESTORNO_COMISSAO = 2)\n"
     " ORDER BY T.SEQUENCIAL_TITULO_RECEBER"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_RetiradaBanco, "Q_RetiradaBanco",
     "SELECT NORVA_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO(:sequencial_titulo_receber) possui_retirada_banco FROM DUAL"},
    // The conversions in which the title is an origin, and those that made it as a destination.
    {&TF_Titulo_Receber_Novo_Detalhe::Q_Conversao, "Q_Conversao",
     "SELECT C.SEQUENCIAL_CONVERSAO, C.DATA, C.CODIGO_CLIENTE\n"
     "  FROM NORVA_FIN.CONVERSAO_TITULO_RECEBER C\n"
     " WHERE C.SEQUENCIAL_CONVERSAO IN (SELECT I.SEQUENCIAL_CONVERSAO FROM NORVA_FIN.ITEM_CONVERSAO_RECEBER I\n"
     "                                   WHERE I.SEQUENCIAL_TITULO_ORIGEM = :p_sequencial_titulo_origem)\n"
     "UNION\n"
     "SELECT C.SEQUENCIAL_CONVERSAO, C.DATA, C.CODIGO_CLIENTE\n"
     "  FROM NORVA_FIN.CONVERSAO_TITULO_RECEBER C\n"
     " WHERE C.SEQUENCIAL_CONVERSAO IN (SELECT I.SEQUENCIAL_CONVERSAO FROM NORVA_FIN.ITEM_CONVERSAO_RECEBER I\n"
     "                                   WHERE I.SEQUENCIAL_TITULO_DESTINO = :p_sequencial_titulo_origem)\n"
     " ORDER BY 1"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_Origem, "Q_Origem",
     "SELECT I.SEQUENCIAL_CONVERSAO, I.SEQUENCIAL_ITEM_CONVERSAO, I.SEQUENCIAL_TITULO_ORIGEM, T.DATA_VENCIMENTO, T.VALOR,\n"
     "       ET.CODIGO_ESPECIE, T.NUMERO_TITULO, T.CODIGO_EMPENHO, T.CODIGO_INDICE, IX.MASCARA, IX.DESCRICAO DESCRICAO_INDICE,\n"
     "       T.CODIGO_EMPRESA, T.CODIGO_REPRESENTANTE, T.CODIGO_REPRESENTANTE_BAIXA, T.ID_ESPECIE_COBRANCA, T.CODIGO_BANCO\n"
     "  FROM NORVA_FIN.ITEM_CONVERSAO_RECEBER I\n"
     "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM\n"
     "  LEFT JOIN NORVA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
     "  LEFT JOIN NORVA_FIN.INDICE IX ON IX.CODIGO_INDICE = T.CODIGO_INDICE\n"
     " WHERE I.SEQUENCIAL_CONVERSAO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 50)\n"
     " ORDER BY I.SEQUENCIAL_CONVERSAO, I.SEQUENCIAL_ITEM_CONVERSAO"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_Destino, "Q_Destino",
     "SELECT I.SEQUENCIAL_CONVERSAO, I.SEQUENCIAL_ITEM_CONVERSAO, I.SEQUENCIAL_TITULO_DESTINO, V.*, IX.MASCARA\n"
     "  FROM NORVA_FIN.ITEM_CONVERSAO_RECEBER I\n"
     "  JOIN NORVA_FIN.V_TITULO_RECEBER V ON V.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO\n"
     "  LEFT JOIN NORVA_FIN.INDICE IX ON IX.CODIGO_INDICE = V.CODIGO_INDICE\n"
     " WHERE I.SEQUENCIAL_CONVERSAO = :sequencial_conversao\n"
     " ORDER BY I.SEQUENCIAL_ITEM_CONVERSAO"},
    // A title made by a boleto conversion (complementary or substitute boleto).
    {&TF_Titulo_Receber_Novo_Detalhe::Q_IndiceLucroPerda, "Q_IndiceLucroPerda",
     "SELECT CODIGO_INDICE, DESCRICAO FROM NORVA_FIN.INDICE ORDER BY DESCRICAO"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_VerficaConversao, "Q_VerficaConversao",
     "SELECT I.* FROM NORVA_FIN.ITEM_CONVERSAO_RECEBER I, NORVA_FIN.CONVERSAO_TITULO_RECEBER C\n"
     " WHERE C.SEQUENCIAL_CONVERSAO = I.SEQUENCIAL_CONVERSAO AND C.ORIGEM = 'B'\n"
     "   AND I.SEQUENCIAL_TITULO_DESTINO = :sequencial_titulo_receber"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoValor, "Q_InstrucaoValor",
     "SELECT I.* FROM NORVA_FIN.INSTRUCAO_TITULO I, NORVA_FIN.INSTRUCAO_COBRANCA C\n"
     " WHERE C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA AND C.CAMPO_MODIFICACAO = 'V' AND C.TIPO_COMPLEMENTO = 'N'\n"
     "   AND C.ATUALIZA_TITULO = 1 AND I.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber\n"
     "   AND EXISTS (SELECT 1 FROM NORVA_FIN.TITULO_RECEBER_BOLETO B WHERE B.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER)"},
    // The titles gathered into the title's Serasa/PEFIN boleto item, and that item with its batch.
    {&TF_Titulo_Receber_Novo_Detalhe::Q_OrigemSerasa, "Q_OrigemSerasa",
     "SELECT T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER, IX.DESCRICAO DESCRICAO_INDICE, T.CODIGO_ESPECIE, T.NUMERO_TITULO,\n"
     "       T.DATA_VENCIMENTO, T.VALOR\n"
     "  FROM NORVA_FIN.SERASA_PEFIN_ITEM I\n"
     " INNER JOIN NORVA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D ON D.ID_SERASA_PEFIN_ITEM = I.ID_SERASA_PEFIN_ITEM\n"
     " INNER JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER\n"
     "  LEFT JOIN NORVA_FIN.INDICE IX ON IX.CODIGO_INDICE = T.CODIGO_INDICE\n"
     " WHERE I.INDICADOR_TIPO_COMUNICADO = 'B'\n"
     "   AND I.ID_SERASA_PEFIN_ITEM IN (SELECT X.ID_SERASA_PEFIN_ITEM FROM NORVA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO X\n"
     "                                   WHERE X.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER)\n"
     " ORDER BY T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_BoletoSerasa, "Q_BoletoSerasa",
     "SELECT I.CODIGO_EMPRESA, I.DATA_EMISSAO, I.DATA_VENCIMENTO, I.VALOR_BOLETO, I.ID_ESPECIE_COBRANCA, I.ID_SERASA_PEFIN_ITEM,\n"
     "       I.SEQUENCIAL_TITULO_GERADO, I.NUMERO_TITULO, I.NUMERO_TITULO_BANCO, I.DATA_BASE,\n"
     "       S.DATA_FECHAMENTO, S.USUARIO_FECHAMENTO, S.NUMERO_REMESSA\n"
     "  FROM NORVA_FIN.SERASA_PEFIN_ITEM I\n"
     "  LEFT JOIN NORVA_FIN.SERASA_PEFIN S ON S.ID_SERASA_PEFIN = I.ID_SERASA_PEFIN\n"
     " WHERE I.INDICADOR_TIPO_COMUNICADO = 'B'\n"
     "   AND I.ID_SERASA_PEFIN_ITEM IN (SELECT X.ID_SERASA_PEFIN_ITEM FROM NORVA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO X\n"
     "                                   WHERE X.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER)"},
    {&TF_Titulo_Receber_Novo_Detalhe::Q_Cotacao, "Q_Cotacao",
     "SELECT NVL(M.LIQUIDADO, 0) VALOR_LIQUIDADO_CONVERSAO, :VALOR_TOTAL - NVL(M.LIQUIDADO, 0) VALOR_ABERTO_CONVERSAO,\n"
     "       ROUND((:VALOR_TOTAL - NVL(M.LIQUIDADO, 0)) * :COTACAO_HOJE, 2) VALOR_LIQUIDADO,\n"
     "       ROUND(:VALOR_LIQUIDO_E1 * :COTACAO_HOJE, 2) VALOR_LIQE1_CONVERSAO, ROUND(:VALOR_LIQUIDO_E2 * :COTACAO_HOJE, 2) VALOR_LIQE2_CONVERSAO,\n"
     "       CASE WHEN :ORIGEM = 'F' THEN NVL(:VALOR, NORVA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE))\n"
     "            ELSE NORVA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) END VALOR_CAMBIO,\n"
     "       CASE WHEN NVL(NORVA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE), 0) = 0 THEN NORVA_FIN.VALOR_INDICE(:CODIGO_INDICE, TRUNC(SYSDATE) - 1)\n"
     "            ELSE NORVA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) END COTACAO_HOJE\n"
     "  FROM (SELECT SUM(MC.VALOR) LIQUIDADO\n"
     "          FROM NORVA_FIN.RECEBIMENTO_FATURA RF, NORVA_FIN.MOVIMENTO_CONTRATO_CAMBIO MC, NORVA_FIN.CONTRATO_CAMBIO CT\n"
     "         WHERE RF.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
     "           AND MC.ID_MOVIMENTO_CONTRATO_CAMBIO = RF.ID_MOVIMENTO_CONTRATO_CAMBIO\n"
     "           AND CT.ID_CONTRATO_CAMBIO = MC.ID_CONTRATO_CAMBIO) M"},
};

// A cached-update writer: insert of the columns, update of `altera` (all when empty),
// delete by the key.
void MontaAtualizacao(TUpdateSQL& u, const char* nome, const char* tabela, const char* chave, const QStringList& colunas,
                      const QStringList& parametros, const QStringList& altera = {})
{
    u.Name(QString::fromLatin1(nome));
    QStringList vals, sets;
    for (int i = 0; i < colunas.size(); ++i) {
        // Columns and parameters pair by position, and a column without a partner uses its own
        // name. OBSERVACAO1 paired with DIA is therefore written from :DIA, the name under which
        // the query returns it.
        vals << QLatin1Char(':') + parametros.value(i, colunas[i]);
        // With no list of changeable columns, everything but the key goes into the SET part. With
        // one, nothing outside it is updated, whatever else was changed in the row.
        if ((altera.isEmpty() && colunas[i] != QLatin1String(chave)) || altera.contains(colunas[i]))
            sets << colunas[i] + QStringLiteral(" = :") + parametros.value(i, colunas[i]);
    }
    const QString t = QString::fromLatin1(tabela), k = QString::fromLatin1(chave);
    u.InsertSQL.Text(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t, colunas.join(QStringLiteral(", ")), vals.join(QStringLiteral(", "))));
    // The OLD_ parameter carries the key as it was read, so the row is still found if the key
    // field was altered meanwhile. For the observations this gives SET OBSERVACAO1 = :DIA and so
    // on, WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO.
    u.ModifySQL.Text(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :OLD_%3").arg(t, sets.join(QStringLiteral(", ")), k));
    u.DeleteSQL.Text(QStringLiteral("DELETE FROM %1 WHERE %2 = :OLD_%2").arg(t, k));
}

// The order is part of the meaning: the constructor pairs these labels with stored letters by
// position, and LayoutFinal enables items by their number.
const QStringList kOrigensSemMensalidades{QStringLiteral("Diversos"), QStringLiteral("Previsões"), QStringLiteral("Faturamento"),
                                          QStringLiteral("Contrato"), QStringLiteral("Adiantamento"), QStringLiteral("Conversão")};
} // namespace

// Empty until another part of the program sets it; titulo_devolucao tests for that before calling.
std::function<bool()> TF_Titulo_Receber_Novo_Detalhe::LeTituloDevolucao;
std::function<const TDataSet*()> TF_Titulo_Receber_Novo_Detalhe::LeNotaFaturada;
std::function<const TDataSet*()> TF_Titulo_Receber_Novo_Detalhe::LeNotaAvulsa;

// Without an installed hook the answer is false, and closing then goes through the base class as
// usual.
bool TF_Titulo_Receber_Novo_Detalhe::titulo_devolucao() { return LeTituloDevolucao && LeTituloDevolucao(); }

// The list is both the owner and the reference kept in tela_, so it must outlive this window;
// almost every method below reads the title through it.
TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(TF_Titulo_Receber_Novo& tela)
    : TF_DetailGrid2(&tela), tela_(tela)
{
    // Statements come first: the writers, data sources and controls set up further down all refer
    // to these queries.
    for (const TConsultaDetalhe& c : kConsultasDetalhe) {
        (this->*c.consulta).Name(QString::fromLatin1(c.nome));
        (this->*c.consulta).SQL.Text(QString::fromUtf8(c.sql));
    }
    // A changed instruction writes back only OBSERVACAO; its code, date and complement stay as
    // inserted. The creating user is stored from the field USERNAME, the name the query gives that
    // column.
    MontaAtualizacao(Upd_Instrucao, "Upd_Instrucao", "NORVA_FIN.INSTRUCAO_TITULO", "SEQUENCIAL_INSTRUCAO_RECEBER",
                     {"SEQUENCIAL_INSTRUCAO_RECEBER", "CODIGO_INSTRUCAO_COBRANCA", "SEQUENCIAL_TITULO_RECEBER", "DATA", "USUARIO",
                      "COMPLEMENTO", "OBSERVACAO", "DATA_CRIACAO", "USUARIO_CRIACAO"},
                     {"SEQUENCIAL_INSTRUCAO_RECEBER", "CODIGO_INSTRUCAO_COBRANCA", "SEQUENCIAL_TITULO_RECEBER", "DATA", "USUARIO",
                      "COMPLEMENTO", "OBSERVACAO", "DATA_CRIACAO", "USERNAME"},
                     {QStringLiteral("OBSERVACAO")});
    // The query returns OBSERVACAO1 to OBSERVACAO4 as DIA, N_NOTA, SERIE and VALOR, and the second
    // list leads the values back to the real columns.
    MontaAtualizacao(Upd_Observacao, "Upd_Observacao", "NORVA_FIN.TITULO_RECEBER_OBSERVACAO", "ID_TITULO_RECEBER_OBSERVACAO",
                     {"ID_TITULO_RECEBER_OBSERVACAO", "SEQUENCIAL_TITULO_RECEBER", "OBSERVACAO1", "OBSERVACAO2", "OBSERVACAO3", "OBSERVACAO4"},
                     {"ID_TITULO_RECEBER_OBSERVACAO", "SEQUENCIAL_TITULO_RECEBER", "DIA", "N_NOTA", "SERIE", "VALOR"});
    // Field and column names agree here, so no second list is needed. COMENTARIO_RESUMO stays out
    // because it is a 200-character cut made by the query and not a column of the table.
    MontaAtualizacao(Upd_Comentario, "Upd_Comentario", "NORVA_FIN.COMENTARIO_TITULO_RECEBER", "ID_COMENTARIO_TITULO_RECEBER",
                     {"ID_COMENTARIO_TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER", "COMENTARIO", "ID_OCORRENCIA_TITULO_RECEBER",
                      "DATA_OCORRENCIA", "USUARIO", "SEQUENCIAL_CHEQUE_PRE", "DATA_PROX_OCORRENCIA"},
                     {});
    // The query also returns DESCRICAO_ORIGEM, which it computes from ORIGEM. Only real columns of
    // the table may be listed here, or the insert and the update would fail.
    MontaAtualizacao(updTituloReceberBoleto, "updTituloReceberBoleto", "NORVA_FIN.TITULO_RECEBER_BOLETO", "ID_TITULO_RECEBER_BOLETO",
                     {"ID_TITULO_RECEBER_BOLETO", "SEQUENCIAL_TITULO_RECEBER", "BOLETO_IMPRESSO", "USUARIO_CRIACAO", "DATA_CRIACAO",
                      "ORIGEM", "VALOR_BOLETO"},
                     {});
    // The item's row is written back whole (the boleto worker writes only its file and
    // lines, which the query does not hold).
    MontaAtualizacao(Upd_BoletoSerasa, "Upd_BoletoSerasa", "NORVA_FIN.SERASA_PEFIN_ITEM", "ID_SERASA_PEFIN_ITEM",
                     {"ID_SERASA_PEFIN_ITEM", "CODIGO_EMPRESA", "DATA_EMISSAO", "DATA_VENCIMENTO", "VALOR_BOLETO", "ID_ESPECIE_COBRANCA",
                      "SEQUENCIAL_TITULO_GERADO", "NUMERO_TITULO", "NUMERO_TITULO_BANCO", "DATA_BASE"},
                     {});
    // These five queries are edited and written back; their posted rows wait in memory until
    // applied. The other queries in the table get no writer here. A query made editable later
    // needs its pair in this list and in Atualizacoes.
    const std::pair<TQuery*, TUpdateSQL*> cacheadas[] = {{&Q_Instrucao, &Upd_Instrucao}, {&Q_Observacao, &Upd_Observacao},
                                                        {&Q_Comentario, &Upd_Comentario}, {&qryTituloReceberBoleto, &updTituloReceberBoleto},
                                                        {&Q_BoletoSerasa, &Upd_BoletoSerasa}};
    for (const auto& [q, u] : cacheadas) {
        q->CachedUpdates(true);
        q->UpdateObject(u);
    }
    // LayoutFinal closes and reopens this query on each showing without setting a parameter
    // itself, so both handlers run every time the window is laid out.
    qryTituloReceberBoleto.BeforeOpen = Handler(this, &TF_Titulo_Receber_Novo_Detalhe::qryTituloReceberBoletoBeforeOpen);
    qryTituloReceberBoleto.AfterOpen = Handler(this, &TF_Titulo_Receber_Novo_Detalhe::qryTituloReceberBoletoAfterOpen);
    Q_OrigemSerasa.AfterOpen = Handler(this, &TF_Titulo_Receber_Novo_Detalhe::Q_OrigemSerasaAfterOpen);
    Q_BoletoSerasa.AfterOpen = Handler(this, &TF_Titulo_Receber_Novo_Detalhe::Q_BoletoSerasaAfterOpen);
    Ds_Comentario.Name(QStringLiteral("Ds_Comentario"));
    Ds_Comentario.DataSet(&Q_Comentario);
    const std::pair<TDataSource*, TQuery*> fontes[] = {{&DS_Baixa, &Q_Baixa}, {&DS_Observacao, &Q_Observacao}, {&DS_Bordero, &Q_Bordero},
                                                      {&DS_Comissao, &Q_Comissao}, {&DS_HistCancelamentoBaixa, &Q_HistCancelamentoBaixa},
                                                      {&DS_OrigemSerasa, &Q_OrigemSerasa}, {&DS_BoletoSerasa, &Q_BoletoSerasa},
                                                      {&DS_TituloReceberBoleto, &qryTituloReceberBoleto}};
    // The sources must point at their queries before the description is read, since grids and
    // edits are attached to them by name.
    for (const auto& [fonte, consulta] : fontes) fonte->DataSet(consulta);
    DS_IndiceLucroPerda.DataSet(&Q_IndiceLucroPerda);
    DS_Conversao.DataSet(&Q_Conversao);
    DS_Resumo.DataSet(&Q_Resumo);
    DS_OrigemConversao.DataSet(&Q_Origem);
    DS_DestinoConversao.DataSet(&Q_Destino);
    DSQ_Instrucao_Titulo.Name(QStringLiteral("DSQ_Instrucao_Titulo"));
    DSQ_Instrucao_Titulo.DataSet(&Q_Instrucao);
    // Typing in a control bound to the instructions does not by itself put the row into edit
    // state; an explicit edit is needed.
    DSQ_Instrucao_Titulo.AutoEdit(false);

    // The description names its data sources as text, and this list turns the names into objects.
    // The title's own source comes from the list, which is how the edits here reach the list's
    // row. The control pointers are filled by the Bind calls, so code that touches a control has
    // to come after this chain.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoTituloReceberNovoDetalhe),
                 QStringLiteral("finance/receivables/U_Titulo_Receber_Novo_Detalhe.dfm"),
                 {{QStringLiteral("DS_Titulo_Receber"), &tela.DS_Titulo_Receber}, {QStringLiteral("DS_Baixa"), &DS_Baixa},
                  {QStringLiteral("DS_Observacao"), &DS_Observacao}, {QStringLiteral("DS_Bordero"), &DS_Bordero},
                  {QStringLiteral("DS_Comissao"), &DS_Comissao}, {QStringLiteral("DS_HistCancelamentoBaixa"), &DS_HistCancelamentoBaixa},
                  {QStringLiteral("Ds_Comentario"), &Ds_Comentario}, {QStringLiteral("DS_OrigemSerasa"), &DS_OrigemSerasa},
                  {QStringLiteral("DS_BoletoSerasa"), &DS_BoletoSerasa}, {QStringLiteral("DS_TituloReceberBoleto"), &DS_TituloReceberBoleto},
                  {QStringLiteral("DSQ_Instrucao_Titulo"), &DSQ_Instrucao_Titulo},
                  {QStringLiteral("DS_IndiceLucroPerda"), &DS_IndiceLucroPerda}, {QStringLiteral("DS_Conversao"), &DS_Conversao},
                  {QStringLiteral("DS_Resumo"), &DS_Resumo},
                  {QStringLiteral("DS_OrigemConversao"), &DS_OrigemConversao}, {QStringLiteral("DS_DestinoConversao"), &DS_DestinoConversao}})
        .Bind(QStringLiteral("DBEdit1"), DBEdit1).Bind(QStringLiteral("DBEdit2"), DBEdit2).Bind(QStringLiteral("b_cliente"), b_cliente)
        .Bind(QStringLiteral("Label32"), Label32).Bind(QStringLiteral("lbEmpenho"), lbEmpenho).Bind(QStringLiteral("DBEdit3"), DBEdit3)
        .Bind(QStringLiteral("b_empenho"), b_empenho).Bind(QStringLiteral("DBEdit15"), DBEdit15)
        .Bind(QStringLiteral("b_objeto_custo"), b_objeto_custo)
        .Bind(QStringLiteral("lbDBEdit15"), lbDBEdit15).Bind(QStringLiteral("DBText_ObjetoCusto"), DBText_ObjetoCusto).Bind(QStringLiteral("DBEdit27"), DBEdit27)
        .Bind(QStringLiteral("b_banco"), b_banco).Bind(QStringLiteral("lbContaCorrente"), lbContaCorrente)
        .Bind(QStringLiteral("DBEdit17"), DBEdit17).Bind(QStringLiteral("b_conta_corrente"), b_conta_corrente)
        .Bind(QStringLiteral("DBEditNomeConta"), DBEditNomeConta).Bind(QStringLiteral("Panel8"), Panel8)
        .Bind(QStringLiteral("DBEdit30"), DBEdit30).Bind(QStringLiteral("b_empresa"), b_empresa).Bind(QStringLiteral("DBEdit11"), DBEdit11)
        .Bind(QStringLiteral("b_Local"), b_Local).Bind(QStringLiteral("DBEdit12"), DBEdit12).Bind(QStringLiteral("B_Especie"), B_Especie)
        .Bind(QStringLiteral("DBEdit16"), DBEdit16).Bind(QStringLiteral("b_representante"), b_representante)
        .Bind(QStringLiteral("DBEdit8"), DBEdit8).Bind(QStringLiteral("b_Especie_Cobranca"), b_Especie_Cobranca)
        .Bind(QStringLiteral("DBEdit14"), DBEdit14).Bind(QStringLiteral("b_emitente"), b_emitente)
        .Bind(QStringLiteral("edtCedente"), edtCedente).Bind(QStringLiteral("btnCedente"), btnCedente)
        .Bind(QStringLiteral("AdrockDBRadioGroup1"), AdrockDBRadioGroup1).Bind(QStringLiteral("lbEmissao"), lbEmissao)
        .Bind(QStringLiteral("AdrockDBDateTimeEdit1"), AdrockDBDateTimeEdit1).Bind(QStringLiteral("DBDateEdit2"), DBDateEdit2)
        .Bind(QStringLiteral("DBDateEdit3"), DBDateEdit3).Bind(QStringLiteral("DBEdit4"), DBEdit4).Bind(QStringLiteral("DBEdit5"), DBEdit5)
        .Bind(QStringLiteral("DBEdit6"), DBEdit6).Bind(QStringLiteral("DBEdit7"), DBEdit7).Bind(QStringLiteral("DBDateEdit4"), DBDateEdit4)
        .Bind(QStringLiteral("DBEdit9"), DBEdit9).Bind(QStringLiteral("DBEdit13"), DBEdit13).Bind(QStringLiteral("b_indice"), b_indice)
        .Bind(QStringLiteral("cbIndiceLucroPerda"), cbIndiceLucroPerda).Bind(QStringLiteral("DBDateEditLucroPerda"), DBDateEditLucroPerda)
        .Bind(QStringLiteral("DBEditLucroPerda"), DBEditLucroPerda)
        .Bind(QStringLiteral("pnlCotacaoDia"), pnlCotacaoDia).Bind(QStringLiteral("lbCifraValor"), lbCifraValor)
        .Bind(QStringLiteral("pnNotaEntrada"), pnNotaEntrada).Bind(QStringLiteral("pnlFechamentoCambio"), pnlFechamentoCambio)
        .Bind(QStringLiteral("DBEdit21"), DBEdit21).Bind(QStringLiteral("DBEdit22"), DBEdit22).Bind(QStringLiteral("DBEdit23"), DBEdit23)
        .Bind(QStringLiteral("DBDateFechamentoCambio"), DBDateFechamentoCambio).Bind(QStringLiteral("DBEditFechamentoCambio"), DBEditFechamentoCambio)
        .Bind(QStringLiteral("pnlSituacaoAprovacao"), pnlSituacaoAprovacao)
        .Bind(QStringLiteral("pnlComissaoTransferida"), pnlComissaoTransferida).Bind(QStringLiteral("b_parcela"), b_parcela)
        .Bind(QStringLiteral("btnVisualiza"), btnVisualiza).Bind(QStringLiteral("btnEnvia"), btnEnvia)
        .Bind(QStringLiteral("btnAtualizar"), btnAtualizar).Bind(QStringLiteral("btnComplementar"), btnComplementar)
        .Bind(QStringLiteral("btnSubstituir"), btnSubstituir).Bind(QStringLiteral("PageControl1"), PageControl1)
        .Bind(QStringLiteral("btnVisualizaBoletoSerasa"), btnVisualizaBoletoSerasa)
        .Bind(QStringLiteral("DBGridOrigemSerasa"), DBGridOrigemSerasa)
        .Bind(QStringLiteral("dbtLiquidoEstrangeira1"), dbtLiquidoEstrangeira1)
        .Bind(QStringLiteral("dbtLiquidoEstrangeira2"), dbtLiquidoEstrangeira2).Bind(QStringLiteral("dbtLiquidoDolar1"), dbtLiquidoDolar1)
        .Bind(QStringLiteral("dbtLiquidoDolar2"), dbtLiquidoDolar2).Bind(QStringLiteral("dbtValorAberto"), dbtValorAberto)
        .Bind(QStringLiteral("dbtLiquidoNacional"), dbtLiquidoNacional)
        .Bind(QStringLiteral("DBGridConversao"), DBGridConversao).Bind(QStringLiteral("DBGridOrigemConversao"), DBGridOrigemConversao)
        .Bind(QStringLiteral("DBGridDestinoConversao"), DBGridDestinoConversao)
        .Bind(QStringLiteral("lbTotalOrigemConversao"), lbTotalOrigemConversao).Bind(QStringLiteral("lbTotalDestinoConversao"), lbTotalDestinoConversao).Bind(QStringLiteral("DBGridBoletoSerasa"), DBGridBoletoSerasa)
        .Bind(QStringLiteral("TabSheet1"), TabSheet1).Bind(QStringLiteral("TabSheet5"), TabSheet5).Bind(QStringLiteral("TabBoleto"), TabBoleto)
        .Bind(QStringLiteral("TabSheet4"), TabSheet4).Bind(QStringLiteral("TabSheet2"), TabSheet2)
        .Bind(QStringLiteral("TabConversao"), TabConversao).Bind(QStringLiteral("TabSerasa"), TabSerasa)
        .Bind(QStringLiteral("TabSheet7"), TabSheet7).Bind(QStringLiteral("TabSheet3"), TabSheet3).Bind(QStringLiteral("TabSheet6"), TabSheet6)
        .Bind(QStringLiteral("TabSheet8"), TabSheet8).Bind(QStringLiteral("TabSheet9"), TabSheet9)
        .Bind(QStringLiteral("B_EnviarAprovacao"), B_EnviarAprovacao).Bind(QStringLiteral("lbSituacaoAprovacao"), lbSituacaoAprovacao)
        .Bind(QStringLiteral("lbUsuariosAprovacao"), lbUsuariosAprovacao).Bind(QStringLiteral("pnlMoedaNacional"), pnlMoedaNacional)
        .Bind(QStringLiteral("pnlCotacao"), pnlCotacao).Bind(QStringLiteral("pnlMoedaEstrangeira"), pnlMoedaEstrangeira)
        .Bind(QStringLiteral("lbMoedaNacional"), lbMoedaNacional).Bind(QStringLiteral("lbMoedaEstrangeira"), lbMoedaEstrangeira)
        .Bind(QStringLiteral("lbLiquidadoNacional"), lbLiquidadoNacional)
        .Bind(QStringLiteral("lbLiquidadoEstrangeira1"), lbLiquidadoEstrangeira1)
        .Bind(QStringLiteral("lbLiquidadoEstrangeira2"), lbLiquidadoEstrangeira2)
        .Bind(QStringLiteral("lbDocumentoOrigem"), lbDocumentoOrigem).Bind(QStringLiteral("lbTitulosComissao"), lbTitulosComissao)
        .Bind(QStringLiteral("rbBanco"), rbBanco).Bind(QStringLiteral("rbFactoring"), rbFactoring)
        .Bind(QStringLiteral("cbRetornadoCarteira"), cbRetornadoCarteira)
        .Bind(QStringLiteral("DBGrid1"), DBGrid1).Bind(QStringLiteral("DBGrid3"), DBGrid3).Bind(QStringLiteral("DBGrid4"), DBGrid4)
        .Bind(QStringLiteral("b_add_adiciona"), b_add_adiciona).Bind(QStringLiteral("b_Mod_Comentario"), b_Mod_Comentario)
        .Bind(QStringLiteral("b_exclui_comentario"), b_exclui_comentario).Bind(QStringLiteral("b_add_pagar"), b_add_pagar)
        .Bind(QStringLiteral("b_modifica_pagar"), b_modifica_pagar).Bind(QStringLiteral("b_exclui_pagar"), b_exclui_pagar)
        .Bind(QStringLiteral("DBGrid2"), DBGrid2).Bind(QStringLiteral("b_add_instrucao"), b_add_instrucao)
        .Bind(QStringLiteral("b_mod_Instrucao"), b_mod_Instrucao).Bind(QStringLiteral("b_del_instrucao"), b_del_instrucao);
    Name(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"));
    // The origin items: "Mensalidades" only for academic installations.
    const bool academico = Numero(LeConfiguracao(QStringLiteral("UTILIZA_ACADEMICO"))) == 1;
    // Labels and letters match by position: Diversos is stored as D, Previsões as P, Faturamento
    // as F, Contrato as T, Adiantamento as A and Conversão as O. Code below compares ORIGEM with
    // these letters.
    QStringList itens = kOrigensSemMensalidades, valores{QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("F"),
                                                          QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("O")};
    if (academico) {
        // Both lists take the extra entry at the same place. Mensalidades becomes item 5 and moves
        // Conversão to 6; inserting it in only one list would store M for Conversão.
        itens.insert(5, QStringLiteral("Mensalidades"));
        valores.insert(5, QStringLiteral("M"));
    }
    AdrockDBRadioGroup1->Items().Assign(itens);
    AdrockDBRadioGroup1->Values().Assign(valores);
    // Turned on only while the list's boleto run borrows this window without showing it.
    ImpressaoBoletoPelaTelaTituloReceber = false;
    vErroHomologacao = false;
    // The inherited commands work on the list's query, not on one of this window's own.
    MainTable = &tela.Q_Titulo_Receber;
    FirstTabField = DBEdit11;
    DBEdit11->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
    DBEdit30->OnExit = [this](TObject* s) { DBEdit30Exit(s); };
    // Entering keeps the bank as it was and leaving reads the new one, so both are known when the
    // default account is worked out.
    DBEdit27->OnEnter = [this](TObject* s) { DBEdit27Enter(s); };
    DBEdit27->OnExit = [this](TObject* s) { DBEdit27Exit(s); };
    b_parcela->OnClick = [this](TObject* s) { b_parcelaClick(s); };
    LigaCampos();
    LigaInstrucoes();
    F_GerarParcelasContasReceber = new TF_GerarParcelasContasReceber(*this);
    // Action 0 is the one that writes: the pending links go first, then the observations. Any
    // other action leaves the pending links waiting.
    OnCommit = [this](uint8_t acao) {
        if (acao != 0) return;
        GravaVinculosPendentes();
        AplicaObservacoes();
    };
    if (LigaAcoesBoleto) LigaAcoesBoleto(*this);
    // Comes last, so whatever runs on creation finds queries, controls and events in place.
    DoCreate();
}

// Has to run while this class's queries still exist, which is no longer so in the base destructor.
TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe() { BeforeDestruction(); }

// Returns the addresses of this window's own members in table order. They are valid while the
// window lives and are not the caller's to free.
std::vector<TQuery*> TF_Titulo_Receber_Novo_Detalhe::Consultas()
{
    std::vector<TQuery*> r;
    for (const TConsultaDetalhe& c : kConsultasDetalhe) r.push_back(&(this->*c.consulta));
    return r;
}

// The same five writers the constructor pairs with queries, in the same order.
std::vector<TUpdateSQL*> TF_Titulo_Receber_Novo_Detalhe::Atualizacoes()
{
    return {&Upd_Instrucao, &Upd_Observacao, &Upd_Comentario, &updTituloReceberBoleto, &Upd_BoletoSerasa};
}

// Climbs the owners from the list upwards. The answer is true only if the billing window owns the
// list, directly or through other components; having it open elsewhere on the screen is not
// enough.
bool TF_Titulo_Receber_Novo_Detalhe::EntradaNotaAberta() const
{
    for (const TComponent* c = tela_.Owner(); c; c = c->Owner())
        if (c->Name() == QLatin1String("F_Faturamento_Nota_Saida")) return true;
    return false;
}

// Told from the number of items instead of the setting: the constructor loads six, or seven with
// Mensalidades. Adding another origin would break this test and the fixed positions in
// LayoutFinal.
bool TF_Titulo_Receber_Novo_Detalhe::UtilizaAcademico() const { return AdrockDBRadioGroup1->Items().Count() == 7; }

void TF_Titulo_Receber_Novo_Detalhe::HabilitaItemOrigem(int item, bool habilita)
{
    // A position outside the list is ignored, so callers can loop over fixed numbers.
    if (item >= 0 && item < AdrockDBRadioGroup1->Items().Count()) AdrockDBRadioGroup1->ItemEnabled(item, habilita);
}

void TF_Titulo_Receber_Novo_Detalhe::GravaVinculosPendentes()
{
    // The title row is applied by now, in the same transaction.
    const auto vinculos = std::move(VinculosPendentes);
    // A vector that was moved from is valid but its content is unspecified, hence the explicit
    // clear. Since the links were taken out before the first block runs, a block that throws
    // leaves nothing queued for the next commit.
    VinculosPendentes.clear();
    for (const auto& [sql, valores] : vinculos) {
        TQuery bloco(kDataBase);
        bloco.SQL.Text(QString::fromUtf8(sql));
        for (const auto& [nome, valor] : valores) {
            // The type is stated because a null value carries none, and the block expects a
            // number.
            bloco.ParamByName(nome).DataType(ftFloat);
            bloco.ParamByName(nome).Value(valor);
        }
        // An exception here leaves the loop and reaches the code that is committing.
        bloco.ExecSQL();
    }
}

// ---------------------------------------------------------------- field rules used here

void TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    const Variant nome = BuscaValor(QStringLiteral("NORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), {},
                                    t.FieldValues(QStringLiteral("CODIGO_EMPRESA_LOCAL")));
    // A field can be assigned only in edit or insert state; in browse state the assignment would
    // raise an error, and this handler is also called when nothing is being edited.
    if (t.State() == dsEdit || t.State() == dsInsert) t.FieldValues(QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM"), nome);
}

void TF_Titulo_Receber_Novo_Detalhe::AbreParametroEmpresa()
{
    Q_Parametro.Close();
    // The company comes from the text of the control, not from the field. " 12 " opens company 12,
    // while blank or non-numeric text converts to 0.
    Q_Parametro.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(DBEdit30->Text().trimmed().toDouble());
    Q_Parametro.Open();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit30Exit(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    // Opened in every state because the cost-object test below reads it, while the company name is
    // written only during editing.
    AbreParametroEmpresa();
    const Variant nome = BuscaValor(QStringLiteral("NORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), {},
                                    t.FieldValues(QStringLiteral("CODIGO_EMPRESA")));
    if (t.State() == dsEdit || t.State() == dsInsert) t.FieldValues(QStringLiteral("RAZAO_SOCIAL_EMPRESA"), nome);
    // The cost object shows once a company requires it; moving to a company that does not
    // leaves it shown, so a cost object already keyed stays in sight.
    if (NumeroCampo(Q_Parametro, QStringLiteral("OBRIGATORIO_OBJETO_CUSTO")) == 1) {
        lbDBEdit15->Visible(true);
        DBEdit15->Visible(true);
        b_objeto_custo->Visible(true);
        DBText_ObjetoCusto->Visible(true);
    }
}

// FormShow also calls this directly, so the remembered bank belongs to the title now shown.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Enter(TObject*) { OldCodBanco = DBEdit27->Text().trimmed().toDouble(); }

void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Exit(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    // Read before the state test, so the new bank is known to ContaPadraoBanco even when the row
    // is not being edited.
    NewCodBanco = DBEdit27->Text().trimmed().toDouble();
    // The name is looked up only for a filled bank and written only while the row can be changed.
    if ((t.State() == dsEdit || t.State() == dsInsert) && !Vazio(t.FieldValues(QStringLiteral("CODIGO_BANCO"))))
        t.FieldValues(QStringLiteral("NOME_BANCO"), BuscaValor(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                                                               {}, t.FieldValues(QStringLiteral("CODIGO_BANCO"))));
    ContaPadraoBanco();
}

// ---------------------------------------------------------------- showing

void TF_Titulo_Receber_Novo_Detalhe::FormShow(TObject*)
{
    // Comes first because MostraBase tests plano_contas_unificado and the other steps expect the
    // interest and fine values to be reset.
    LeConfiguracoesMostra();      // 1
    // Provides the company's charge-species code and the approval parameter that the locking steps
    // read later.
    AbreDocumentoEParametros();   // 2
    MostraBase();                 // 3, 4
    // Must precede LayoutEmitenteContaMoeda, which decides whether the currency may change from
    // the settlements loaded here.
    AbreHistoricos();             // 5
    MostraCnpjCliente();          // 6
    ExecutaSaidasCampos();        // 7
    MostraAbasEValores();         // 8, 9
    HabilitaDesconto();           // 10
    // Sets the general locks by origin and right. The steps after it open or close single fields
    // again, so moving it down would wipe out their exceptions.
    LayoutPorSituacao();          // 11
    LayoutEspecieCobranca();      // 12, 13
    // Follows the general locks because it may reopen DBEdit1, which they close for a billed
    // title.
    LayoutIntegrado();            // 14
    LayoutEmitenteContaMoeda();   // 15 to 22
    // Ends the chain: the load-list, approval and consultation locks must not be loosened by an
    // earlier step.
    LayoutFinal();                // 23 to 32
}

// Read-only and Enabled are separate switches here, and a field takes typing only when both allow
// it. This one keeps the text reachable for focus and copying and shows the lock by colour; it
// does not revive a field that was disabled.
void TF_Titulo_Receber_Novo_Detalhe::Trava(TCustomEdit* campo, bool travado)
{
    campo->ReadOnly(travado);
    campo->Color(travado ? clBtnFace : clWindow);
}

void TF_Titulo_Receber_Novo_Detalhe::TravaDatas(bool travado)
{
    // The three controls are of different classes, and an initializer list needs one element type,
    // hence the casts to the common base.
    for (TCustomEdit* d : {static_cast<TCustomEdit*>(AdrockDBDateTimeEdit1), static_cast<TCustomEdit*>(DBDateEdit2),
                           static_cast<TCustomEdit*>(DBDateEdit3)})
        Trava(d, travado);
}

void TF_Titulo_Receber_Novo_Detalhe::LeConfiguracoesMostra()
{
    // The window object is reused from title to title, so values left by the previous one are
    // cleared here.
    mora = 0;
    multa = 0;
    PesquisarConta = false;
    plano_contas_unificado = int(Numero(LeConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO"))));
    nUtilizaEmpresaLocal = int(Numero(LeConfiguracao(QStringLiteral("UTILIZA_EMPRESA_LOCAL"))));
    // The field is the same in both cases; only a setting of exactly 1 calls it an accounting
    // account.
    lbEmpenho->Caption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
}

void TF_Titulo_Receber_Novo_Detalhe::AbreDocumentoEParametros()
{
    TQuery& t = tela_.Q_Titulo_Receber;
    Q_Documento.Close();
    Q_Documento.ParamByName(QStringLiteral("Sequencial")).Value(t.FieldValues(QStringLiteral("CHAVE")));
    Q_Documento.Open();
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(t.FieldValues(QStringLiteral("CODIGO_EMPRESA")));
    // Stays open after this method, because AplicaTravaAprovacao reads the approval requirement
    // from it.
    Q_Parametros.Open();
    // A company without a parameter row gets -1 and not 0. Zero has a meaning of its own: it
    // renames the emission date below and locks the interest fields in
    // TravaJurosEspecieSemCobranca.
    codigoEspecieCobrancaEmpresa_ = Q_Parametros.Eof() ? -1 : int(NumeroCampo(Q_Parametros, QStringLiteral("CODIGO_ESPECIE_COBRANCA")));
    lbEmissao->Caption(codigoEspecieCobrancaEmpresa_ == 0 ? QStringLiteral("Movimento") : QStringLiteral("Emissão"));
}

void TF_Titulo_Receber_Novo_Detalhe::MostraBase()
{
    FirstTabField = DBEdit11;
    // During the list's boleto run this method is called without a visible window, so the base
    // class's showing is left out while the rest of the layout still happens.
    if (!ImpressaoBoletoPelaTelaTituloReceber) TF_DetailGrid2::FormShow(this);
    // Set again after the base class has run, so the account check below reads the list's current
    // title.
    MainTable = &tela_.Q_Titulo_Receber;
    // A title being inserted has no stored account to verify yet, and without the unified chart
    // there is nothing to check.
    if (MainTable->State() != dsInsert && plano_contas_unificado == 1)
        verifica_conta_contabil(NumeroCampo(*MainTable, QStringLiteral("CODIGO_EMPENHO")));
}

void TF_Titulo_Receber_Novo_Detalhe::AbreHistoricos()
{
    TQuery& t = tela_.Q_Titulo_Receber;
    const Variant chave = t.FieldValues(QStringLiteral("CHAVE"));
    // The panel appears only for a title that has a correspondent account.
    Panel8->Visible(!Vazio(t.FieldValues(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))));
    // New parameter values count only from the next open, so a query is closed, given its values
    // and reopened in that order. Skipping the close would leave the previous title's rows in
    // place.
    const auto reabre = [&](TQuery& q, std::initializer_list<std::pair<const char*, Variant>> ps) {
        q.Close();
        for (const auto& [n, v] : ps) q.ParamByName(QString::fromLatin1(n)).Value(v);
        q.Open();
    };
    reabre(Q_Baixa, {{"sequencial", chave}});
    // Takes two keys because the wallet shown comes from the title and the rest from the bordero.
    // A title without a bordero passes null, which matches no row, and the tab is then hidden.
    reabre(Q_Bordero, {{"SEQUENCIAL_TITULO_RECEBER", chave}, {"SEQUENCIAL", t.FieldValues(QStringLiteral("SEQUENCIAL_BORDERO"))}});
    TabSheet4->TabVisible(!Q_Bordero.IsEmpty());
    reabre(Q_Instrucao, {{"sequencial", chave}});
    reabre(Q_Observacao, {{"SEQUENCIAL", chave}});
    // The observations are loaded in any case; the tab shows only for installations with a
    // cooperative code above 0.
    TabSheet3->TabVisible(Numero(LeConfiguracao(QStringLiteral("CODIGO_COOPERATIVA"))) > 0);
    // Must be opened before the summary, which takes its two foreign currencies from here. If the
    // national currency is 1 and the receipts, in bank-movement order, are in 2, 3 and 2, the
    // result is 2 and 3. With national receipts only, both are null and match no receipt in the
    // summary.
    reabre(Q_ConfigNorva, {{"sequencial_titulo_receber", chave}});
    reabre(Q_Resumo, {{"sequencial", chave},
                      {"moeda_internacional1", Q_ConfigNorva.FieldValues(QStringLiteral("MOEDA_INTERNACIONAL1"))},
                      {"moeda_internacional2", Q_ConfigNorva.FieldValues(QStringLiteral("MOEDA_INTERNACIONAL2"))}});
}

void TF_Titulo_Receber_Novo_Detalhe::MostraCnpjCliente()
{
    const Variant cgc = BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("CGC"), QStringLiteral("CODIGO_CLIENTE"), {},
                                   tela_.Q_Titulo_Receber.FieldValues(QStringLiteral("CODIGO_CLIENTE")));
    // A customer that is not found gives null; the label is then blanked, so it does not keep the
    // previous title's number.
    Label32->Caption(cgc.IsNull() ? QString() : cgc.ToString());
}

void TF_Titulo_Receber_Novo_Detalhe::ExecutaSaidasCampos()
{
    PageControl1->ActivePage(TabSheet1);
    // A set commitment goes through its exit (name and checks, while editing).
    if (!tela_.Q_Titulo_Receber.FieldValues(QStringLiteral("CODIGO_EMPENHO")).IsNullOrEmpty()) DBEdit3Exit(DBEdit3);
    // The pair imitates a user passing through the bank field. Without the first call OldCodBanco
    // would still hold the bank of the title shown before, and the exit could see a change nobody
    // made.
    DBEdit27Enter(DBEdit27);
    DBEdit27Exit(DBEdit27);
    // Opens the company's parameters, which decide whether the cost object is visible.
    DBEdit30Exit(DBEdit30);
}

void TF_Titulo_Receber_Novo_Detalhe::MostraAbasEValores()
{
    TQuery& t = tela_.Q_Titulo_Receber;
    TabSheet7->TabVisible(Numero(LeConfiguracao(QStringLiteral("CONTROLA_LUCRO_PERDA"))) == 1);
    // The currency list takes no parameter from the title, so it is opened once, when the tab is
    // first needed, and then kept open.
    if (TabSheet7->TabVisible() && !Q_IndiceLucroPerda.Active()) Q_IndiceLucroPerda.Open();
    // The updated amount is computed by the database and written into the row, which is possible
    // only in edit or insert state. While the exchange-closing panel is visible the value is left
    // alone.
    if ((t.State() == dsEdit || t.State() == dsInsert) && !pnlFechamentoCambio->Visible())
        t.FieldValues(QStringLiteral("VALOR_ATUALIZADO"),
                      ValorSQL(QStringLiteral("SELECT NORVA_FIN.PKG_TITULO_RECEBER.Valor_Atualizado(:Sequencial_Titulo_Receber) FROM DUAL"),
                               {{QStringLiteral("Sequencial_Titulo_Receber"), t.FieldValues(QStringLiteral("CHAVE"))}}));
}

// Calls the overload that takes a flag, not itself. The discount is opened only if no instruction
// of kind "T" is found, and the date rule is applied to that result.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaDesconto()
{
    HabilitaDesconto(!PossuiInstrucao(QStringLiteral("T")));
    RegraDataDesconto();
}

// The customer is passed in separately, so a supplier advance can keep it locked while the rest
// opens. The edits are only made writable here; one closed through Enabled stays closed, whereas
// the buttons are enabled outright.
void TF_Titulo_Receber_Novo_Detalhe::AbreTudoParaEdicao(bool clienteAberto)
{
    for (TSpeedButton* b : {b_banco, b_Especie_Cobranca, b_empresa, B_Especie, b_representante, b_empenho, b_indice, b_objeto_custo})
        b->Enabled(true);
    Trava(DBEdit2, !clienteAberto);
    b_cliente->Enabled(clienteAberto);
    for (TDBEdit* e : {DBEdit8, DBEdit27, DBEdit5, DBEdit6, DBEdit7, DBEdit9, DBEdit30, DBEdit12, DBEdit1, DBEdit16, DBEdit3, DBEdit15,
                       DBEdit4, DBEdit13})
        Trava(e, false);
    TravaDatas(false);
}

// Called after the general locks for billed titles and again by the approval lock, so in both
// cases the amount depends on who opened the list.
void TF_Titulo_Receber_Novo_Detalhe::TravaValorFaturado()
{
    // A billed amount changes only from the invoice entry window.
    Trava(DBEdit4, !EntradaNotaAberta());
}

void TF_Titulo_Receber_Novo_Detalhe::TravaJurosEspecieSemCobranca()
{
    // Only a code of exactly 0 goes on. The -1 of a company without parameters ends here and
    // leaves the fields as the previous step set them.
    if (codigoEspecieCobrancaEmpresa_ != 0) return;
    TQuery& t = tela_.Q_Titulo_Receber;
    Trava(DBEdit6, true);
    Trava(DBEdit8, true);
    // The lock is lifted again for a billed title that has both an integration date and a record
    // number, and customer and representative open with it. With the date filled and the number
    // empty, DBEdit6 and DBEdit8 stay locked.
    if (TextoCampo(t, QStringLiteral("ORIGEM")) == QLatin1String("F") && !Vazio(t.FieldValues(QStringLiteral("DATA_INTEGRACAO"))) &&
        !Vazio(t.FieldValues(QStringLiteral("NUMERO_RECNO_DATAFLEX")))) {
        for (TDBEdit* e : {DBEdit2, DBEdit16, DBEdit8, DBEdit6}) Trava(e, false);
        for (TSpeedButton* b : {b_cliente, b_representante, b_Especie_Cobranca}) b->Enabled(true);
    }
}

// There are three ways through: a new title opens fully, a consultation changes nothing, and an
// existing title is locked by origin and right.
void TF_Titulo_Receber_Novo_Detalhe::LayoutPorSituacao()
{
    TQuery& t = tela_.Q_Titulo_Receber;
    if (t.State() == dsInsert) {
        // The return that follows skips the replication rule at the end, so it does not apply to a
        // title being inserted.
        AbreTudoParaEdicao(!tela_.AdiantamentoFornecedorDetalhe);
        return;
    }
    if (tela_.consulta) return;
    const QString origem = TextoCampo(t, QStringLiteral("ORIGEM"));
    // Locks an edit together with its search button; closing only the edit would still let the
    // button change the value.
    const auto travaCadastro = [&](bool travado) {
        for (TDBEdit* e : {DBEdit1, DBEdit16, DBEdit2, DBEdit3, DBEdit15}) Trava(e, travado);
        for (TSpeedButton* b : {b_representante, b_cliente, b_empenho, b_objeto_custo}) b->Enabled(!travado);
    };
    if (origem == QLatin1String("F") || origem == QLatin1String("M")) {
        // Titles from billing (F) and monthly fees (M) keep the data of the document they came
        // from. The bank stays open, and the amount and the interest have rules of their own
        // below.
        travaCadastro(true);
        Trava(DBEdit27, false);
        DBEdit13->Enabled(false);
        // Disabled and not just locked: LayoutEmitenteContaMoeda looks at the currency only when
        // this button is enabled, so the currency stays closed here even for a title without
        // settlements.
        b_indice->Enabled(false);
        TravaDatas(true);
        TravaValorFaturado();
        TravaJurosEspecieSemCobranca();
    } else {
        const bool previsao = origem == QLatin1String("P");
        // A forecast may be changed by anyone, and the test stops there without running the query.
        // For the remaining origins the user's own employee row must hold ALTERAR_TITULO equal to
        // 1.
        const bool pode = previsao || TextoCampo(*AbreConsulta(QStringLiteral("SELECT ALTERAR_TITULO FROM NORVA_RH.FUNCIONARIO WHERE USERNAME = USER")),
                                                 QStringLiteral("ALTERAR_TITULO")) == QLatin1String("1");
        for (TDBEdit* e : {DBEdit1, DBEdit16, DBEdit3, DBEdit15, DBEdit13, DBEdit4, DBEdit6, DBEdit8}) Trava(e, !pode);
        // The customer of a forecast stays closed even for a user with the right. A Diversos title
        // opens it with the right and closes it without.
        Trava(DBEdit2, previsao || !pode);
        b_cliente->Enabled(!previsao && pode);
        // Both switches are set for the currency because another origin may have disabled the
        // field on an earlier showing.
        DBEdit13->Enabled(pode);
        TravaDatas(!pode);
        for (TSpeedButton* b : {b_Especie_Cobranca, b_representante, b_empenho, b_indice, b_objeto_custo}) b->Enabled(pode);
        // The right opens the species; without it the species keeps the state it had.
        if (pode) {
            Trava(DBEdit12, false);
            B_Especie->Enabled(true);
        }
    }
    const bool replicacao = Numero(LeConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS"))) == 1;
    // Under data replication the company of an existing title cannot be moved, whatever its origin
    // or the user's right.
    Trava(DBEdit30, replicacao);
    b_empresa->Enabled(!replicacao);
}

void TF_Titulo_Receber_Novo_Detalhe::LayoutEspecieCobranca()
{
    TQuery& t = tela_.Q_Titulo_Receber;
    if (TextoCampo(t, QStringLiteral("ORIGEM")) == QLatin1String("D") && !Vazio(t.FieldValues(QStringLiteral("ID_ESPECIE_COBRANCA")))) {
        const QString tipo = BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"), QStringLiteral("ID_ESPECIE_COBRANCA"),
                                        {}, t.FieldValues(QStringLiteral("ID_ESPECIE_COBRANCA")))
                                 .ToString();
        // A Diversos title whose charge species has type CO gets its bank closed unless a
        // correspondent bank is filled. With a correspondent, or with another type, the bank is
        // open again except in a consultation.
        if (tipo == QLatin1String("CO") && Vazio(t.FieldValues(QStringLiteral("BANCO_CORRESPONDENTE")))) {
            DBEdit27->Enabled(false);
            b_banco->Enabled(false);
        } else if (!tela_.consulta) {
            DBEdit27->Enabled(true);
            b_banco->Enabled(true);
        }
    }
    // Cleared on each showing, so FormClose redoes the list's search only for instalments or
    // abatements made since then.
    gerou_parcela = 0;
    gerou_abatimento_integral = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::LayoutIntegrado()
{
    // The step concerns one billing method only; with any other value the lock on DBEdit1 set
    // before stands.
    if (tela_.CALCULO_FATURAMENTO != QLatin1String("METODO_C")) return;
    TQuery q(kDataBase);
    // Read from the table by key, so the decision rests on the stored row and not on values edited
    // in the list's query.
    q.SQL.Text(QStringLiteral("SELECT NUMERO_RECNO_DATAFLEX, DATA_INTEGRACAO, ORIGEM FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"));
    q.ParamByName(QStringLiteral("CHAVE")).Value(tela_.Q_Titulo_Receber.FieldValues(QStringLiteral("CHAVE")));
    q.Open();
    // A filled record number is enough for any origin. With only an integration date the title
    // counts as integrated if it comes from billing: F with a date passes, D with a date does not.
    const bool integrado = !Vazio(q.FieldValues(QStringLiteral("NUMERO_RECNO_DATAFLEX"))) ||
                           (!Vazio(q.FieldValues(QStringLiteral("DATA_INTEGRACAO"))) && TextoCampo(q, QStringLiteral("ORIGEM")) == QLatin1String("F"));
    if (integrado && !tela_.consulta) {
        // Undoes both kinds of closing, since enabling a field that is still read-only would not
        // let the user type.
        DBEdit1->Enabled(true);
        Trava(DBEdit1, false);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::LayoutEmitenteContaMoeda()
{
    TQuery& t = tela_.Q_Titulo_Receber;
    // 15. The issuer of a "Diversos" title.
    if (AdrockDBRadioGroup1->ItemIndex() == 0) {
        // Item 0 of the origin group is Diversos. For other origins the issuer fields are not
        // touched here.
        const bool emitente = Numero(LeConfiguracao(QStringLiteral("UTILIZA_EMITENTE_TITULO"))) != 0 && !tela_.consulta;
        DBEdit14->Enabled(emitente);
        b_emitente->Enabled(emitente);
    }
    // 16. The account fields.
    const bool conta = Numero(LeConfiguracao(QStringLiteral("CONTA_CORRENTE_TITULO_RECEBER"))) == 1;
    // The edit, its button, the name and the label appear and disappear together, so no orphan
    // label remains when the setting is off.
    for (TControl* c : std::initializer_list<TControl*>{DBEdit17, b_conta_corrente, DBEditNomeConta, lbContaCorrente}) c->Visible(conta);
    // 17. The day's rate in another currency.
    const Variant nacional = LeConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    const Variant indice = t.FieldValues(QStringLiteral("CODIGO_INDICE"));
    // An empty currency counts as national. The codes are compared as numbers, so the same code
    // stored as text or as a number still matches.
    const bool estrangeira = !Vazio(indice) && Numero(indice) != Numero(nacional);
    pnlCotacaoDia->Visible(estrangeira);
    // 18. A title with settlements keeps its currency.
    if (b_indice->Enabled()) {
        // Q_Baixa was opened for this title earlier in the chain. A single row fixes the currency,
        // and receipts still awaiting approval count too, because the query includes them.
        const bool livre = Q_Baixa.IsEmpty();
        // With a settlement the currency is closed in every mode. Without one it is set open in
        // normal use, and in a consultation the current state is left alone.
        if (!livre || !tela_.consulta) {
            DBEdit13->Enabled(livre);
            b_indice->Enabled(livre);
        }
    }
    // 19. The receipt summary's rows.
    RotulaResumo();
    // 20. The company's name and cost object.
    DBEdit30Exit(DBEdit30);
    // 21. A supplier-advance reimbursement keeps its customer.
    if (t.State() == dsEdit &&
        Numero(ValorSQL(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.ADIANTAMENTO_RESARCIMENTO WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
                        {{QStringLiteral("CHAVE"), t.FieldValues(QStringLiteral("CHAVE"))}})) > 0) {
        // Set directly and not through Trava, so the field refuses typing but keeps its background
        // colour.
        DBEdit2->ReadOnly(true);
        b_cliente->Enabled(false);
    }
    // 22. The account as it stands.
    old_banco = NumeroCampo(t, QStringLiteral("CODIGO_BANCO"));
    old_conta = NumeroCampo(t, QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"));
}

// Of the three locks at the end at most one is applied: approval first, then the billing
// consultation, then the supplier authorization. A hand-keyed Diversos title whose approval state
// is not P gets the approval lock even if it also carries an authorization code. They come after
// the other steps because those open and close the same fields.
void TF_Titulo_Receber_Novo_Detalhe::LayoutFinal()
{
    TQuery& t = tela_.Q_Titulo_Receber;
    const QString origem = TextoCampo(t, QStringLiteral("ORIGEM"));
    // 23. The origin items.
    const bool novoManual = origem != QLatin1String("F") && t.State() == dsInsert;
    // For such a title items 0 and 1, Diversos and Previsões, can be chosen and items 2 to 5
    // cannot. For an existing title all six are off, so its origin cannot be switched.
    for (int i = 0; i <= 5; ++i) HabilitaItemOrigem(i, novoManual && i <= 1);
    // With Mensalidades in the list, Conversão sits at 6, beyond the reach of the loop.
    if (UtilizaAcademico()) HabilitaItemOrigem(6, false);
    // 24. The local company, unless an instruction changed it.
    HabilitaEmpresaLocal(!PossuiInstrucao(QStringLiteral("L")));
    // 25. The first field that can take the focus.
    if (!ImpressaoBoletoPelaTelaTituloReceber) FocaPrimeiroCampo();
    // 26. Boletos, symbols, sales parameters, the follow-up editor.
    qryTituloReceberBoleto.Close();
    // Reopened here so the boletos belong to the title now shown and not to the one before it.
    qryTituloReceberBoleto.Open();
    // Follows the rate panel set in LayoutEmitenteContaMoeda, so the symbol shows only beside an
    // amount in another currency.
    lbCifraValor->Visible(pnlCotacaoDia->Visible());
    Q_ParametrosVenda.Close();
    Q_ParametrosVenda.ParamByName(QStringLiteral("codigo_empresa")).Value(t.FieldValues(QStringLiteral("CODIGO_EMPRESA")));
    Q_ParametrosVenda.Open();
    // One follow-up editor exists at a time: the one from the last showing is deleted before a new
    // one is created on the comments of this title.
    delete F_Acompanhamento_Titulo_Receber;
    F_Acompanhamento_Titulo_Receber = new TF_Acompanhamento_Titulo_Receber(this, Ds_Comentario);
    // 27. A title of a load list keeps its customer and companies.
    if (NumeroCampo(t, QStringLiteral("SEQUENCIAL_ROMANEIO")) != 0) {
        // NumeroCampo is compared with 0, so only titles that carry a load-list key get here. The
        // edits are disabled along with their buttons, which also overrides any unlocking by the
        // earlier steps.
        AdrockDBRadioGroup1->Enabled(false);
        Trava(DBEdit2, true);
        for (TControl* c : std::initializer_list<TControl*>{DBEdit2, b_cliente, DBEdit11, b_Local, DBEdit30, b_empresa}) c->Enabled(false);
    }
    // 28. The emission date.
    AjustaDataEmissao();
    // 29. The approval command and panel.
    LayoutAprovacao();
    // 30. A hand-keyed title in the approval workflow is locked; 31 otherwise.
    if (NumeroCampo(t, QStringLiteral("MANUAL")) == 1 && origem == QLatin1String("D") &&
        TextoCampo(t, QStringLiteral("SITUACAO_APROVACAO")) != QLatin1String("P"))
        AplicaTravaAprovacao();
    else if (tela_.ConsultaParametrosCobranca)
        TravaConsultaCobranca();
    else if (!TextoCampo(t, QStringLiteral("supplier_codigo_autorizacao")).isEmpty())
        TravaAutorizacaoFornecedor();
    // 32. The commission-transfer panel starts collapsed.
    pnlComissaoTransferida->Height(0);
}

// Everything goes off first and the exit button is enabled last; in the other order the user could
// not leave the window. It is called both on showing and on each activation.
void TF_Titulo_Receber_Novo_Detalhe::TravaConsultaCobranca()
{
    HabilitaControles(*this, false);
    for (TControl* c : std::initializer_list<TControl*>{DBEdit11, b_Local, btnEnvia, btnAtualizar, btnSubstituir, btnComplementar})
        c->Enabled(false);
    B_Sair->Enabled(true);
}

// Opens the fields the way a new title has them; it does not restore the states they had before
// the lock. A supplier advance still keeps its customer closed.
void TF_Titulo_Receber_Novo_Detalhe::LiberaTravaAprovacao() { AbreTudoParaEdicao(!tela_.AdiantamentoFornecedorDetalhe); }

// Starts from a full lock and then gives back what the rules allow: the bank, possibly the
// commitment and cost object, the company without replication, and the amount under the invoice
// window.
void TF_Titulo_Receber_Novo_Detalhe::AplicaTravaAprovacao()
{
    TQuery& t = tela_.Q_Titulo_Receber;
    for (TDBEdit* e : {DBEdit1, DBEdit16, DBEdit2, DBEdit15}) Trava(e, true);
    Trava(DBEdit27, false);
    DBEdit13->Enabled(false);
    TravaDatas(true);
    for (TSpeedButton* b : {b_representante, b_cliente, b_indice}) b->Enabled(false);
    // The commitment stays open only for titles keyed by hand without required approval.
    const bool empenhoAberto = TextoCampo(t, QStringLiteral("ORIGEM")) == QLatin1String("D") &&
                               NumeroCampo(Q_Parametros, QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS")) == 0;
    // Comes after the general lock because DBEdit15 was closed there and may be opened again here.
    // Origin D with no required approval opens commitment and cost object; any other case closes
    // them.
    for (TDBEdit* e : {DBEdit3, DBEdit15}) Trava(e, !empenhoAberto);
    b_empenho->Enabled(empenhoAberto);
    b_objeto_custo->Enabled(empenhoAberto);
    const bool replicacao = Numero(LeConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS"))) == 1;
    // Repeats the company rule of LayoutPorSituacao, since this lock can also be applied apart
    // from it.
    Trava(DBEdit30, replicacao);
    b_empresa->Enabled(!replicacao);
    // The amount follows the same condition as for a billed title, although LayoutFinal reaches
    // this point only with Diversos titles.
    TravaValorFaturado();
    // When LayoutFinal applies this lock the origin is D, so only the locking half takes effect
    // and the exception for integrated billed titles does not.
    TravaJurosEspecieSemCobranca();
}

void TF_Titulo_Receber_Novo_Detalhe::FormActivate(TObject* Sender)
{
    TF_DetailGrid2::FormActivate(Sender);
    // Applied again after the base class's activation, so the consultation stays locked when the
    // user returns to the window.
    if (tela_.ConsultaParametrosCobranca) TravaConsultaCobranca();
    // Checked on each activation, since the title in the list's query may have changed since the
    // last one.
    pnNotaEntrada->Visible(!Vazio(tela_.Q_Titulo_Receber.FieldValues(QStringLiteral("NOTA_ENTRADA"))));
}

void TF_Titulo_Receber_Novo_Detalhe::FormClose(TObject* Sender, TCloseAction& Action)
{
    // For a return title the base class's closing is skipped and Action keeps the value it came
    // with.
    if (!titulo_devolucao()) TF_DetailGrid2::FormClose(Sender, Action);
    // caNone means the closing was refused. The list must then stay as it is, because the user is
    // still working on this title.
    if (Action == caNone) return;
    // The abatement changed stored amounts, so the current search is repeated with its criteria
    // unchanged.
    if (gerou_abatimento_integral == 1) tela_.B_PesquisaClick(nullptr);
    if (gerou_parcela == 1) {
        TQuery& q = tela_.Q_Titulo_Receber;
        q.Close();
        // b_parcelaClick left the query tied to one key. Setting it to 0 lifts that limit;
        // otherwise the search below would still be held to a single title.
        q.ParamByName(QStringLiteral("chave")).AsFloat(0);
        tela_.DBLookupComboBox1->KeyValue(0.0);
        tela_.cbAbertos->Checked(true);
        tela_.cbLiquidados->Checked(false);
        tela_.cbVencidos->Checked(false);
        tela_.cbCampo->ItemIndex(0);
        // The field is chosen first, its change handler runs next, and the search text is filled
        // in afterwards, so the handler cannot disturb the text.
        tela_.cbCampoChange(nullptr);
        // The title number saved by b_parcelaClick, so the list shows the titles that match it.
        tela_.Word_Search->Text(numero);
        tela_.B_PesquisaClick(nullptr);
    }
    DevolveRotulosResumo();
    // Cleared on a completed close, so the next title is not taken for part of the same supplier
    // advance.
    tela_.id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick(TObject* Sender)
{
    // The inherited command starts the new title; what follows removes traces of the previous one
    // from the window.
    TF_DetailGrid2::B_NovoClick(Sender);
    // The label is filled by code and not bound to a field, so it would go on showing the previous
    // customer's number.
    Label32->Caption(QString());
    b_parcela->Enabled(true);
    mora = 0;
    multa = 0;
    // A title from a load list leaves the company field and its button disabled, and a new title
    // needs both.
    DBEdit30->Enabled(true);
    b_empresa->Enabled(true);
    tela_.id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick(TObject*)
{
    // The amount is the figure to be divided, so the command stops before saving anything when it
    // is blank.
    if (DBEdit4->Text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Valor deve ser digitado !"), mtError, mbOK);
        // Focusing a control that is disabled or hidden raises an error, hence the test.
        if (DBEdit4->CanFocus()) ActiveControl(DBEdit4);
        return;
    }
    // Saved before the dialog opens, so the instalments start from the stored title and the later
    // closing of the query does not drop unsaved edits.
    if (tela_.Q_Titulo_Receber.State() == dsEdit || tela_.Q_Titulo_Receber.State() == dsInsert) Grava();
    // 3. The dialog in its normal mode, on this title.
    TF_GerarParcelasContasReceber& p = *F_GerarParcelasContasReceber;
    p.Label3->Caption(DBDateEdit2->Text());
    p.Label7->Caption(FormatFloat(QStringLiteral("##,###,##0.00"), NumeroCampo(tela_.Q_Titulo_Receber, QStringLiteral("VALOR"))));
    p.Edit1->Text(QStringLiteral("1"));
    // The dialog object is reused, so the instalment count, the option and the visible labels are
    // put back before each use.
    p.AdrockRadioGroup1->ItemIndex(1);
    for (TLabel* l : {p.Label5, p.Label6, p.Label8, p.DBText1}) l->Visible(false);
    p.ShowModal();
    // 4. The list shows the last instalment created, or the title itself.
    const double chave = p.v_new_sequencial != 0 ? p.v_new_sequencial : NumeroCampo(tela_.Q_Titulo_Receber, QStringLiteral("CHAVE"));
    // Must be read before the query is closed, since its fields are gone afterwards. FormClose
    // uses it as the search text.
    numero = TextoCampo(tela_.Q_Titulo_Receber, QStringLiteral("NUMERO_TITULO"));
    TQuery& q = tela_.Q_Titulo_Receber;
    q.Close();
    // No company limit and all three states, so the row is found by its key whatever its company
    // or status. A new key of 0 from the dialog means none was created, and the title itself is
    // reopened.
    q.ParamByName(QStringLiteral("empresa")).AsFloat(0);
    q.ParamByName(QStringLiteral("chave")).AsFloat(chave);
    for (const char* c : {"aberto", "liquidado", "vencido"}) q.ParamByName(QString::fromLatin1(c)).AsString(QStringLiteral("S"));
    q.Open();
    // The window stays on a row in edit state, as it was before the command, and field assignments
    // made by the exit handlers remain possible.
    q.Edit();
    // 5. Back on the document, at the original due date.
    PageControl1->ActivePage(TabSheet1);
    if (DBDateEdit2->CanFocus()) ActiveControl(DBDateEdit2);
    // Tells FormClose to release the single-title limit and search by number; the next showing
    // clears it.
    gerou_parcela = 1;
}
