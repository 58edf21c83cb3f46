// The settlement screen's statements and the small database helpers of its units.
#include "finance/receivables/U_Recebimento_Titulo_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/DBCtrls.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QStringList>

namespace recebimento_titulo {

// The list holds the companies for which PERMISSAO_EMPRESA answers 1. ORDER BY 2 sorts by the
// label, and since the label begins with the two-digit code, "(02) ..." comes before "(10) ...".
const char* const kSQLLocal =
    "SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, 'FM09') || ') ' || RAZAO_SOCIAL DESCRICAO\n"
    "  FROM NORVA_FIS.EMPRESA\n"
    " WHERE NORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
    " ORDER BY 2";

// The extra row with company 0 is the value that the title statements test with ":EMPRESA = 0" to
// drop the company filter. UNION ALL makes the position in ORDER BY 2 the label of both halves.
const char* const kSQLEmpresaRecebimento =
    "SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, 'FM09') || ') ' || RAZAO_SOCIAL DESCRICAO\n"
    "  FROM NORVA_FIS.EMPRESA\n"
    " WHERE NORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
    "UNION ALL\n"
    "SELECT 0 CODIGO_EMPRESA, '<Todas>' DESCRICAO FROM DUAL\n"
    " ORDER BY 2";

// Every search appends its own lines to this text. A local company of 0 (only the
// returns mode's "<Todas>" gives it) is every local company.
const char* const kSQLTituloAberto =
    "SELECT V.*,\n"
    "       NORVA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MULTA,\n"
    "       NORVA_FIN.PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MORA,\n"
    "       NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_ATUALIZADO\n"
    "  FROM NORVA_FIN.V_TITULO_RECEBER_ABERTO V\n"
    " WHERE (V.CODIGO_EMPRESA = :EMPRESA OR :EMPRESA = 0)\n"
    "   AND (V.CODIGO_EMPRESA_LOCAL = :LOCAL OR :LOCAL = 0)\n"
    "   AND NORVA.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1\n";

// The keys gathered by the searches travel as one bound list.
const char* const kSQLLinhaTitulosIn = "AND SEQUENCIAL_TITULO_RECEBER IN (:TITULOS)";
// The search lines are appended after an existing WHERE, so each must begin with AND. BETWEEN
// includes both end dates.
const char* const kSQLLinhaPeriodo = " AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL) ";
// Month 0 compares the due month with itself and so lets all months through. Any other value is
// compared with two-digit text, in which March is '03'. The year is not tested, so March of any
// year matches.
const char* const kSQLLinhaClienteMes =
    "AND CODIGO_CLIENTE = :codigo \n"
    "AND TO_CHAR(Data_Vencimento, 'MM') = DECODE( :MES, 0, TO_CHAR(Data_Vencimento, 'MM'), :MES ) ";
// The month follows the same rule as in kSQLLinhaClienteMes; :codigo is here a representative.
const char* const kSQLLinhaRepresentanteMes =
    "AND CODIGO_REPRESENTANTE = :codigo \n"
    "AND TO_CHAR(Data_Vencimento, 'MM') = DECODE( :MES, 0, TO_CHAR(Data_Vencimento, 'MM'), :MES ) ";

// The work rows of this screen's session joined to their titles; a settlement appends
// the filter of its own titles.
const char* const kSQLRecebimentoTitulo =
    "SELECT WORK_RECEBIMENTO.*, E.CODIGO_ESPECIE, T.CODIGO_CLIENTE, T.CODIGO_EMPENHO, T.CODIGO_EMPRESA, T.CODIGO_INDICE,\n"
    "       T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.DATA_DESCONTO, T.DESCONTO, T.VALOR, T.CODIGO_REPRESENTANTE, T.ID_ESPECIE_COBRANCA,\n"
    "       CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,\n"
    "       NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER, WORK_RECEBIMENTO.DATA) VALOR_ABERTO,\n"
    "       NVL(WORK_RECEBIMENTO.ACRESCIMO1 + WORK_RECEBIMENTO.ACRESCIMO2, 0) ACRESCIMOS,\n"
    "       NVL(WORK_RECEBIMENTO.DESCONTO1 + WORK_RECEBIMENTO.DESCONTO2, 0) DESCONTOS\n"
    "  FROM WORK_RECEBIMENTO\n"
    SQL_JUNCOES_WORK_RECEBIMENTO
    " WHERE WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO > 0\n"
    "   AND WORK_RECEBIMENTO.SEQUENCIAL_CHEQUE_PRE > 0\n"
    "   AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER > 0\n";

// The searches by key, by number (open titles only) and by bar code (whatever the state).
const char* const kSQLBuscaChave =
    "SELECT SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.TITULO_RECEBER\n"
    " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE\n"
    "   AND (CODIGO_EMPRESA = :EMPRESA OR :EMPRESA = 0)\n"
    "   AND CODIGO_EMPRESA_LOCAL = :LOCAL\n"
    "   AND DATA_BAIXA IS NULL";
// Here :LOCAL has no 0 case, unlike in kSQLTituloAberto, so one local company has to be given.
// DATA_BAIXA IS NULL is what leaves the settled titles out.
const char* const kSQLBuscaNumero =
    "SELECT SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.TITULO_RECEBER\n"
    " WHERE NUMERO_TITULO = :TEXTO\n"
    "   AND (CODIGO_EMPRESA = :EMPRESA OR :EMPRESA = 0)\n"
    "   AND CODIGO_EMPRESA_LOCAL = :LOCAL\n"
    "   AND DATA_BAIXA IS NULL";
// The text is matched against NUMERO_TITULO_BANCO, not NUMERO_TITULO. With no test on DATA_BAIXA,
// a row found here does not mean that the title is still open.
const char* const kSQLBuscaCodigoBarras =
    "SELECT SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.TITULO_RECEBER\n"
    " WHERE NUMERO_TITULO_BANCO = :TEXTO\n"
    "   AND (CODIGO_EMPRESA = :EMPRESA OR :EMPRESA = 0)\n"
    "   AND CODIGO_EMPRESA_LOCAL = :LOCAL";
// USER is the Oracle login of the session, so the permission follows the database user. A login
// that no FUNCIONARIO row names gets no row at all.
const char* const kSQLPermiteCancelar = "SELECT CANCELAR_LIQUIDACAO FROM NORVA_RH.FUNCIONARIO WHERE USERNAME = USER";

// All columns are selected because the generated INSERT and UPDATE bind each column from the field
// of the same name. A key that matches nothing opens the query empty, which still gives the fields
// for a new movement.
const char* const kSQLMovimento =
    "SELECT * FROM NORVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :sequencial_movimento_bancario";

// The cheques of one day created after a sequence mark (those of the settlement in progress).
const char* const kSQLChequePre =
    "SELECT * FROM NORVA_FIN.V_CHEQUE_PRE\n"
    " WHERE TRUNC(DATA) = TRUNC(:DATA)\n"
    "   AND SEQUENCIAL_CHEQUE_PRE > :ultima_sequence";

const char* const kSQLContaCheque =
    "select C.sequencial_conta_corrente\n"
    "from norva_fin.conta_corrente C\n"
    "where C.numero_conta = :conta";

// Gives no row when the company has no parameters or no cheque species set in them;
// Q_Cheque_PreNewRecord then writes blanks.
const char* const kSQLEspecieCheque =
    "SELECT e.codigo_especie, e.descricao\n"
    "  FROM norva_fin.parametros p,\n"
    "       norva_fin.especie_titulo e\n"
    " WHERE p.sequencial_especie_cheque = e.sequencial_especie_titulo\n"
    "   AND p.codigo_empresa = :empresa";
const char* const kSQLAgenciaCheque =
    "SELECT SEQUENCIAL_AGENCIA FROM NORVA_FIN.AGENCIA WHERE CODIGO_AGENCIA = :agencia AND CODIGO_BANCO = :banco";
const char* const kSQLEspecieTituloCheque =
    "SELECT SEQUENCIAL_ESPECIE_TITULO FROM NORVA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :especie";

// The financial parameters of a settlement: the account numbers (0 when the account is
// missing) and the switches of the proposal.
const char* const kSQLParametrosBaixa =
    "SELECT NVL(A1.CONTA, 0) CONTA_ACRESCIMO1, NVL(A2.CONTA, 0) CONTA_ACRESCIMO2,\n"
    "       NVL(D1.CONTA, 0) CONTA_DESCONTO1, NVL(D2.CONTA, 0) CONTA_DESCONTO2,\n"
    "       P.Rec_Acrescimo1_Multa, P.Rec_Acrescimo1_Mora, P.Rec_Acrescimo2_Multa, P.Rec_Acrescimo2_Mora,\n"
    "       P.Rec_Desconto1_Desconto_Ate, P.Rec_Desconto2_Desconto_Ate, P.Rec_Desconto1_Abatimento, P.Rec_Desconto2_Abatimento\n"
    "  FROM NORVA_FIN.PARAMETROS P\n"
    "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL A1 ON A1.CODIGO_CONTA_CONTABIL = P.Rec_Acrescimo1\n"
    "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL A2 ON A2.CODIGO_CONTA_CONTABIL = P.Rec_Acrescimo2\n"
    "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL D1 ON D1.CODIGO_CONTA_CONTABIL = P.Rec_Desconto1\n"
    "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL D2 ON D2.CODIGO_CONTA_CONTABIL = P.Rec_Desconto2\n"
    " WHERE P.CODIGO_EMPRESA = :EMPRESA";

// An empty result may mean an unknown type, one that is not for receivables or one the user may
// not use; the statement does not tell these apart.
const char* const kSQLTipoBaixaLetra =
    "SELECT DESCRICAO, TIPO FROM NORVA_FIN.TIPO_BAIXA\n"
    " WHERE codigo_tipo_baixa = :codigo\n"
    "   AND RECEBER = 1 AND norva_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1";

// List 1 of NORVA.CLAUSULA_IN must hold the titles being settled before this runs; the promissory
// notes use list 0. Each row returned is a title whose collection species is listed against the
// settlement type, so an empty result means no conflict.
const char* const kSQLEspecieProibida =
    "SELECT DISTINCT T.NUMERO_TITULO\n"
    "  FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.TIPO_BAIXA_ESPECIE_COBRANCA TE\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    "   AND TE.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
    "   AND TE.CODIGO_TIPO_BAIXA = :TIPO_BAIXA\n"
    " ORDER BY T.NUMERO_TITULO";

// The inner join gives no row when the company has no index, so the history code is then missing
// as well.
const char* const kSQLHistoricoEmpresa =
    "select empresa.codigo_historico_recebimento CODIGO_HISTORICO, indice.codigo_indice, indice.descricao"
    "  from norva_fin.indice indice, norva_fis.empresa empresa\n"
    " where indice.codigo_indice = empresa.codigo_indice\n"
    "   and empresa.codigo_empresa = :empresa";

// SEQUENCIAL_RECEBIMENTO_FATURA is not in the column list, so its value has to come from the
// database. The listed columns have the same names in WORK_RECEBIMENTO, which lets a work row be
// bound field by field.
const char* const kSQLInsereRecebimentoFatura =
    "INSERT INTO NORVA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO,\n"
    "  VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, OBSERVACAO)\n"
    "VALUES (:SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO,\n"
    "  :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA, :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2, :OBSERVACAO)";

// An account of the local company, or of a company that has it as a branch.
const char* const kSQLContaBaixaPorNumero =
    "SELECT CODIGO_CONTA_CONTABIL FROM NORVA_FIS.CONTA_CONTABIL\n"
    " WHERE CONTA = :CONTA\n"
    "   AND (CODIGO_EMPRESA = :EMPRESA OR CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F\n"
    "                                                       WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

// Just the column goes through UPPER, so :WordSearch must arrive in capitals to match. The six
// types in the IN list are the ones kSQLTipoBaixa offers on the settled tab, so the two lists have
// to change together. The quoted aliases keep their accents and case as column names.
const char* const kSQLPesquisaTipoBaixa =
    "SELECT Descricao \"Descrição\", Codigo_Tipo_Baixa \"Código\",\n"
    "       DECODE(Tipo,'C', 'Cheque Pré-Datado', 'B', 'Banco', 'N', 'Cancelamento', 'F', 'Desconto Folha', 'D', 'A Vista', 'V', 'Conversão', '') \"Tipo\"\n"
    "  FROM NORVA_FIN.TIPO_BAIXA\n"
    " WHERE UPPER(Descricao) LIKE :WordSearch\n"
    "   AND Tipo IN ('C', 'B', 'N', 'D', 'F', 'V')\n"
    "   AND RECEBER = 1 AND norva_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1";

// Two switches, account and amount, for each of the four addition and discount slots. A company
// without parameters gives no row.
const char* const kSQLPermissoesEntrada =
    "SELECT Rec_Acrescimo1_Permite_Conta, Rec_Acrescimo2_Permite_Conta, Rec_Desconto1_Permite_Conta,\n"
    "       Rec_Desconto2_Permite_Conta, Rec_Acrescimo1_Permite_Valor, Rec_Acrescimo2_Permite_Valor,\n"
    "       Rec_Desconto1_Permite_Valor, Rec_Desconto2_Permite_Valor\n"
    "  FROM NORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA";

// The accounts of the local company or of a company that has it as a branch.
#define NF_CONDICAO_EMPRESA_CONTA                                                                  \
    "(CODIGO_EMPRESA = :EMPRESA OR CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F\n" \
    "                                                  WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))"
// The company condition is the one kSQLPesquisaConta uses, so an account picked in the search is
// also found when its number is typed.
const char* const kSQLDescricaoConta =
    "SELECT DESCRICAO FROM NORVA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA AND " NF_CONDICAO_EMPRESA_CONTA;
const char* const kSQLPesquisaConta =
    "SELECT Descricao \"Descrição\", Conta \"Conta Contábil\" FROM NORVA_FIS.CONTA_CONTABIL\n"
    " WHERE UPPER(Descricao) LIKE :WordSearch AND " NF_CONDICAO_EMPRESA_CONTA;
#undef NF_CONDICAO_EMPRESA_CONTA

// ---- the settled tab

const char* const kSQLTipoBaixa =
    "SELECT CODIGO_TIPO_BAIXA, DESCRICAO || ' - ' || CODIGO_TIPO_BAIXA DESCRICAO FROM NORVA_FIN.TIPO_BAIXA\n"
    " WHERE TIPO IN ('C', 'B', 'N', 'D', 'F', 'V') AND RECEBER = 1\n"
    "   AND NORVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(CODIGO_TIPO_BAIXA) = 1\n"
    "UNION ALL\n"
    "SELECT 0 CODIGO_TIPO_BAIXA, '<Todos>' DESCRICAO FROM DUAL\n"
    " ORDER BY 1";

// The settlements of a period, of four kinds, with the list's count and total on every
// row. Each kind compares the day of its rows' dates, so the whole last day counts.
#define NF_TITULO_DO_LIQUIDADO                                                                                     \
    "      AND (T.CODIGO_EMPRESA = :EMPRESA OR :EMPRESA = 0) AND T.CODIGO_EMPRESA_LOCAL = :LOCAL\n"                   \
    "      AND TB.RECEBER = 1 AND NORVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1\n"
// The four branches must keep the same columns in the same order. The first leaves out type 'V'
// because the last lists those settlements once for each conversion, valued by its destination
// titles. DISTINCT folds the joined titles: a bank movement of 300.00 that settles three titles
// with one type counts once, as 300.00 and not 900.00. The window functions run after the outer
// WHERE, so count and total follow the chosen type.
const char* const kSQLBaixa =
    "SELECT B.*, SUM(B.VALOR) OVER () VALOR_TOTAL, COUNT(*) OVER () QUANTIDADE_TOTAL FROM (\n"
    "   SELECT DISTINCT RF.DATA, 'T I T' ESPECIE, T.NUMERO_TITULO DOCUMENTO, RF.VALOR_LIQUIDO VALOR,\n"
    "          RF.SEQUENCIAL_RECEBIMENTO_FATURA, RF.SEQUENCIAL_TITULO_RECEBER TITULO, 0 MOVIMENTO_BANCARIO, 0 CHEQUE_PRE,\n"
    "          TB.DESCRICAO DESCRICAO_HISTORICO, RF.CODIGO_TIPO_BAIXA\n"
    "     FROM NORVA_FIN.RECEBIMENTO_FATURA RF, NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.TIPO_BAIXA TB\n"
    "    WHERE T.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER\n"
    "      AND TB.CODIGO_TIPO_BAIXA = RF.CODIGO_TIPO_BAIXA AND TB.TIPO <> 'V'\n"
    NF_TITULO_DO_LIQUIDADO
    "      AND TRUNC(RF.DATA) BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
    "   UNION ALL\n"
    "   SELECT DISTINCT TRUNC(M.DATA) DATA, M.CODIGO_ESPECIE_MOVIMENTO ESPECIE, M.DOCUMENTO, M.VALOR,\n"
    "          0 SEQUENCIAL_RECEBIMENTO_FATURA, 0 TITULO, M.SEQUENCIAL_MOVIMENTO_BANCARIO MOVIMENTO_BANCARIO, 0 CHEQUE_PRE,\n"
    "          H.DESCRICAO DESCRICAO_HISTORICO, RT.CODIGO_TIPO_BAIXA\n"
    "     FROM NORVA_FIN.RECEBIMENTO_TITULO RT\n"
    "     JOIN NORVA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = RT.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
    "     LEFT JOIN NORVA_FIN.HISTORICO_BANCARIO H ON H.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO\n"
    "     JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
    "     JOIN NORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RT.CODIGO_TIPO_BAIXA\n"
    "    WHERE T.VALOR_RECEBIDO IS NOT NULL\n"
    NF_TITULO_DO_LIQUIDADO
    "      AND TRUNC(RT.DATA) BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
    "   UNION ALL\n"
    "   SELECT DISTINCT TRUNC(C.DATA) DATA, 'P R E' ESPECIE, TO_CHAR(C.NUMERO_CHEQUE) DOCUMENTO, C.VALOR,\n"
    "          0 SEQUENCIAL_RECEBIMENTO_FATURA, 0 TITULO, 0 MOVIMENTO_BANCARIO, C.SEQUENCIAL_CHEQUE_PRE CHEQUE_PRE,\n"
    "          TB.DESCRICAO DESCRICAO_HISTORICO, RC.CODIGO_TIPO_BAIXA\n"
    "     FROM NORVA_FIN.RECEBIMENTO_TITULO_CHEQUE RC\n"
    "     JOIN NORVA_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.ID_RECEBIMENTO_TITULO_CHEQUE = RC.ID_RECEBIMENTO_TITULO_CHEQUE\n"
    "     JOIN NORVA_FIN.CHEQUE_PRE C ON C.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE\n"
    "     JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RC.SEQUENCIAL_TITULO_RECEBER\n"
    "     JOIN NORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RC.CODIGO_TIPO_BAIXA\n"
    "    WHERE T.VALOR_RECEBIDO IS NOT NULL\n"
    NF_TITULO_DO_LIQUIDADO
    "      AND TRUNC(RC.DATA) BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
    "   UNION ALL\n"
    "   SELECT DISTINCT TRUNC(CV.DATA) DATA, 'CONV.' ESPECIE, TO_CHAR(CV.SEQUENCIAL_CONVERSAO) DOCUMENTO,\n"
    "          (SELECT SUM(TD.VALOR) FROM NORVA_FIN.ITEM_CONVERSAO_RECEBER ID, NORVA_FIN.TITULO_RECEBER TD\n"
    "            WHERE ID.SEQUENCIAL_CONVERSAO = CV.SEQUENCIAL_CONVERSAO\n"
    "              AND TD.SEQUENCIAL_TITULO_RECEBER = ID.SEQUENCIAL_TITULO_DESTINO) VALOR,\n"
    "          CV.SEQUENCIAL_CONVERSAO SEQUENCIAL_RECEBIMENTO_FATURA, 0 TITULO, 0 MOVIMENTO_BANCARIO, 0 CHEQUE_PRE,\n"
    "          'CONVERSÃO DE TÍTULOS' DESCRICAO_HISTORICO, RF.CODIGO_TIPO_BAIXA\n"
    "     FROM NORVA_FIN.CONVERSAO_TITULO_RECEBER CV\n"
    "     JOIN NORVA_FIN.ITEM_CONVERSAO_RECEBER I ON I.SEQUENCIAL_CONVERSAO = CV.SEQUENCIAL_CONVERSAO\n"
    "     JOIN NORVA_FIN.RECEBIMENTO_FATURA RF ON RF.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM\n"
    "     JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER\n"
    "     JOIN NORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RF.CODIGO_TIPO_BAIXA\n"
    "    WHERE TB.TIPO = 'V'\n"
    NF_TITULO_DO_LIQUIDADO
    "      AND TRUNC(CV.DATA) BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
    ") B\n"
    " WHERE (B.CODIGO_TIPO_BAIXA = :TIPO_BAIXA OR :TIPO_BAIXA = 0)\n"
    " ORDER BY B.DATA";
#undef NF_TITULO_DO_LIQUIDADO

// The four detail queries: the same columns, by species code and title number.
#define NF_COLUNAS_DETALHE(CHAVE)                                                                                   \
    "SELECT E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_RECEBER, " CHAVE ", T.CODIGO_CLIENTE,\n"          \
    "       SUBSTR(NORVA_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) DESCRICAO, R.VALOR_BRUTO,\n" \
    "       NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0) ACRESCIMOS, NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0) DESCONTOS,\n" \
    "       R.VALOR_LIQUIDO\n"
// Expects the settlement table under the alias R before it. The species comes through a LEFT JOIN
// so that a title without one still shows.
#define NF_TITULO_DETALHE                                                                                           \
    "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"               \
    "  LEFT JOIN NORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
// One row for each title that the bank movement settled; kSQLSomaLiquido counts and sums the rows
// of RECEBIMENTO_TITULO by the same key.
const char* const kSQLRecebimento =
    NF_COLUNAS_DETALHE("R.ID_RECEBIMENTO_TITULO, R.SEQUENCIAL_MOVIMENTO_BANCARIO")
    "  FROM NORVA_FIN.RECEBIMENTO_TITULO R\n" NF_TITULO_DETALHE
    " WHERE R.SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO_BANCARIO\n"
    " ORDER BY E.CODIGO_ESPECIE, T.NUMERO_TITULO";
// A cheque reaches its settlements through the link table, so one cheque can list several titles,
// and a title paid with several cheques shows up under each of them.
const char* const kSQLRecebimentoTituloCheque =
    NF_COLUNAS_DETALHE("R.ID_RECEBIMENTO_TITULO_CHEQUE")
    "  FROM NORVA_FIN.RECEBIMENTO_TITULO_CHEQUE R\n"
    "  JOIN NORVA_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE\n" NF_TITULO_DETALHE
    " WHERE L.SEQUENCIAL_CHEQUE_PRE = :CHEQUE_PRE\n"
    " ORDER BY E.CODIGO_ESPECIE, T.NUMERO_TITULO";
// The filter is the settlement's own key, so the grid shows the one title settled directly.
const char* const kSQLRecebimentoFatura =
    NF_COLUNAS_DETALHE("R.SEQUENCIAL_RECEBIMENTO_FATURA")
    "  FROM NORVA_FIN.RECEBIMENTO_FATURA R\n" NF_TITULO_DETALHE
    " WHERE R.SEQUENCIAL_RECEBIMENTO_FATURA = :SEQUENCIAL_RECEBIMENTO_FATURA\n"
    " ORDER BY E.CODIGO_ESPECIE, T.NUMERO_TITULO";
// Lists the origin titles, the ones the conversion settled. :SEQUENCIAL_CONVERSAO receives the
// number that kSQLBaixa returns as SEQUENCIAL_RECEBIMENTO_FATURA. Destination items have no origin
// title and so drop out of the join.
const char* const kSQLRecebimentoConversao =
    NF_COLUNAS_DETALHE("R.SEQUENCIAL_RECEBIMENTO_FATURA")
    "  FROM NORVA_FIN.RECEBIMENTO_FATURA R\n" NF_TITULO_DETALHE
    "  JOIN NORVA_FIN.ITEM_CONVERSAO_RECEBER I ON I.SEQUENCIAL_TITULO_ORIGEM = R.SEQUENCIAL_TITULO_RECEBER\n"
    " WHERE I.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO\n"
    " ORDER BY E.CODIGO_ESPECIE, T.NUMERO_TITULO";
#undef NF_COLUNAS_DETALHE
#undef NF_TITULO_DETALHE

// An aggregate without GROUP BY gives exactly one row: a movement with no settlements yields
// CONTADOR 0 and VALOR 0, so the result never has to be tested for being empty.
const char* const kSQLSomaLiquido =
    "SELECT COUNT(*) CONTADOR, NVL(SUM(VALOR_LIQUIDO), 0) VALOR FROM NORVA_FIN.RECEBIMENTO_TITULO\n"
    " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario";

// ---- the bank settlement prompt

const char* const kSQLApagaTabelaTrabalho = "DROP TABLE WORK_RECEBIMENTO";
// CREATE TABLE, like the DROP above, is DDL and makes Oracle commit whatever is pending, so
// neither belongs inside a settlement's transaction. NUMBER(8,2) holds additions and discounts up
// to 999,999.99, NUMBER(12,2) the gross and net amounts, and NUMBER(3) a settlement type up to
// 999.
const char* const kSQLCriaTabelaTrabalho =
    "CREATE TABLE WORK_RECEBIMENTO (SEQUENCIAL_MOVIMENTO_BANCARIO NUMBER, SEQUENCIAL_CHEQUE_PRE NUMBER,\n"
    "  SEQUENCIAL_TITULO_RECEBER NUMBER, CONTA_ACRESCIMO1 NUMBER, CODIGO_TIPO_BAIXA NUMBER(3), VALOR_BRUTO NUMBER(12,2),\n"
    "  VALOR_LIQUIDO NUMBER(12,2), ACRESCIMO1 NUMBER(8,2), ACRESCIMO2 NUMBER(8,2), DESCONTO1 NUMBER(8,2), DESCONTO2 NUMBER(8,2),\n"
    "  DATA DATE, CONTA_ACRESCIMO2 NUMBER, CONTA_DESCONTO1 NUMBER, CONTA_DESCONTO2 NUMBER, OBSERVACAO VARCHAR2(512))";
// SEQUENCIAL_CHEQUE_PRE and OBSERVACAO are left out: the columns are exactly the ones that
// kSQLInsereRecebimentoTitulo binds, in the same order. A column added to one has to be added to
// the other.
const char* const kSQLWorkRecebimento =
    "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO,\n"
    "       VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2\n"
    "  FROM WORK_RECEBIMENTO";
// There is no WHERE: all work rows take the movement's key and date, so the table must hold the
// titles of just this settlement. Rows read from it afterwards carry both values.
const char* const kSQLAtualizaTrabalhoMovimento =
    "UPDATE WORK_RECEBIMENTO SET sequencial_movimento_bancario = :movimento, data = :data";
// ID_RECEBIMENTO_TITULO is not listed, so its value has to come from the database; the cheque
// statement further down binds its key instead, because a link row needs it.
const char* const kSQLInsereRecebimentoTitulo =
    "INSERT INTO NORVA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1,\n"
    "  CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2,\n"
    "  CONTA_DESCONTO1, CONTA_DESCONTO2)\n"
    "VALUES (:SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO,\n"
    "  :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA, :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2)";
// The LEFT JOIN keeps a type that has no default account: its row comes back with a null
// numero_conta, and its history and two switches are still there to read.
const char* const kSQLPadraoTipoBaixa =
    "SELECT cc.numero_conta, tb.permite_alterar_conta, tb.codigo_historico_bancario, tb.permite_alterar_historico\n"
    "  FROM norva_fin.tipo_baixa tb\n"
    "  LEFT JOIN norva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = tb.sequencial_conta_corrente\n"
    " WHERE tb.codigo_tipo_baixa = :tipo";
// One read gives the text to show, the movement species that goes with the history and whether
// that species may be changed.
const char* const kSQLHistoricoBancario =
    "SELECT descricao, codigo_especie_movimento, permite_alterar_especie FROM norva_fin.historico_bancario\n"
    " WHERE codigo_historico_bancario = :codigo";
// An active account, of the local company or a company that has it as a branch when the
// configuration asks for it, permitted for the settlement type.
#define NF_CONTA_PERMITIDA                                                                                           \
    "   AND C.Ativa = 'S'\n"                                                                                          \
    "   AND (:utiliza_empresa_local <> 1 OR C.codigo_empresa = :empresa\n"                                            \
    "        OR C.codigo_empresa IN (SELECT F.codigo_empresa FROM norva_fis.filial F WHERE F.codigo_empresa_filial = :empresa))\n" \
    "   AND NORVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(:tipo, C.sequencial_conta_corrente) = 1\n"
// The inner joins mean that an account without an agency or a bank is not found. An inactive or
// forbidden account gives no row either, and BuscaContaBaixa reports all these cases alike as not
// found.
const char* const kSQLContaCorrenteBaixa =
    "SELECT C.sequencial_conta_corrente, C.nome, B.codigo_banco, A.codigo_agencia, B.nome nome_banco, A.nome nome_agencia\n"
    "  FROM norva_fin.conta_corrente C\n"
    "  JOIN norva_fin.agencia A ON A.sequencial_agencia = C.sequencial_agencia\n"
    "  JOIN norva_fin.banco B ON B.codigo_banco = C.codigo_banco\n"
    " WHERE C.numero_conta = :conta\n" NF_CONTA_PERMITIDA;
// Shares NF_CONTA_PERMITIDA with kSQLContaCorrenteBaixa, so that the search and the typed number
// obey the same limits; PesquisaContaBaixa supplies the three binds the condition needs.
const char* const kSQLPesquisaContaCorrente =
    "SELECT C.numero_conta \"Conta\", C.nome \"Nome\", A.nome \"Agência\"\n"
    "  FROM norva_fin.conta_corrente C\n"
    "  JOIN norva_fin.agencia A ON A.sequencial_agencia = C.sequencial_agencia\n"
    " WHERE UPPER(C.nome) LIKE :WordSearch\n" NF_CONTA_PERMITIDA;
#undef NF_CONTA_PERMITIDA
// A row means that the account already has a movement with this document and species; the same
// document under another species or in another account does not match.
const char* const kSQLDocumentoUsado =
    "SELECT 1 FROM norva_fin.movimento_bancario\n"
    " WHERE sequencial_conta_corrente = :conta AND documento = :documento AND codigo_especie_movimento = :especie";
const char* const kSQLPesquisaHistorico =
    "SELECT Descricao \"Descrição\", Codigo_Historico_Bancario \"Código\" FROM NORVA_FIN.HISTORICO_BANCARIO\n"
    " WHERE UPPER(Descricao) LIKE :WordSearch";
// Has no :WordSearch bind, unlike kSQLPesquisaHistorico: the list comes whole, limited to tipo
// 'C'.
const char* const kSQLPesquisaEspecieMovimento =
    "SELECT Codigo_Especie_Movimento \"Espécie\", tipo \"Tipo\" FROM NORVA_FIN.ESPECIE_MOVIMENTO WHERE tipo = 'C'";

// ---- the cheque settlement prompt

const char* const kSQLTotalTrabalho = "SELECT NVL(SUM(VALOR_LIQUIDO), 0) VALOR FROM WORK_RECEBIMENTO";
// The key is bound rather than left to the database, because kSQLInsereLinkCheque has to repeat it
// as :id_recebimento. The caller must therefore know it before inserting.
const char* const kSQLInsereRecebimentoTituloCheque =
    "INSERT INTO NORVA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1,\n"
    "  CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2,\n"
    "  CONTA_DESCONTO1, CONTA_DESCONTO2)\n"
    "VALUES (:ID_RECEBIMENTO_TITULO_CHEQUE, :SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO,\n"
    "  :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA, :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2)";
// Each row ties one settlement to one cheque, which allows several cheques for a title and several
// titles for a cheque. The link's own key is drawn from the sequence inside the statement.
const char* const kSQLInsereLinkCheque =
    "INSERT INTO NORVA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE)\n"
    "VALUES (NORVA_FIN.SQ_LINK_RECEBIMENTO_CHEQUE.NEXTVAL, :id_recebimento, :cheque)";
// Repeats the conditions of NF_CONTA_PERMITIDA, which is already undefined at this point, and adds
// the bank's name. A change to that rule has to be made here too.
const char* const kSQLPesquisaContaCorrenteCheque =
    "SELECT C.numero_conta \"Conta\", C.nome \"Nome\", A.nome \"Agência\", B.nome \"Banco\"\n"
    "  FROM norva_fin.conta_corrente C\n"
    "  JOIN norva_fin.agencia A ON A.sequencial_agencia = C.sequencial_agencia\n"
    "  JOIN norva_fin.banco B ON B.codigo_banco = C.codigo_banco\n"
    " WHERE UPPER(C.nome) LIKE :WordSearch\n"
    "   AND C.Ativa = 'S'\n"
    "   AND (:utiliza_empresa_local <> 1 OR C.codigo_empresa = :empresa\n"
    "        OR C.codigo_empresa IN (SELECT F.codigo_empresa FROM norva_fis.filial F WHERE F.codigo_empresa_filial = :empresa))\n"
    "   AND NORVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(:tipo, C.sequencial_conta_corrente) = 1\n";
// The station is compared in capitals, so :estacao has to arrive in upper case. A station without
// a row for this company has no reader settings to return.
const char* const kSQLParametroLeitor =
    "SELECT TIPO_LEITOR, porta_leitor, bits_segundos_leitor, bits_dados_leitor, Bits_Parada_leitor, Paridade_leitor, Controle_Fluxo_leitor\n"
    "  FROM NORVA_PCP.PARAMETRO_BALANCA WHERE codigo_empresa = :empresa AND UPPER(estacao) = :estacao";
const char* const kSQLDescricaoEmpenho = "SELECT descricao FROM NORVA_GER.EMPENHO WHERE codigo_empenho = :empenho";
const char* const kSQLRazaoSocialCliente = "SELECT razao_social FROM NORVA_FIN.CLIENTE WHERE codigo_cliente = :cliente";
const char* const kSQLNomeBanco = "SELECT nome FROM NORVA_FIN.BANCO WHERE codigo_banco = :banco";
const char* const kSQLPesquisaBanco = "SELECT nome \"Banco\", codigo_banco \"Código\" FROM NORVA_FIN.BANCO WHERE UPPER(nome) LIKE :WordSearch";
const char* const kSQLDescricaoEspecie = "SELECT Descricao FROM NORVA_FIN.ESPECIE_TITULO WHERE Codigo_Especie = :especie";
const char* const kSQLPesquisaEspecieTitulo =
    "SELECT descricao \"Descrição\", Codigo_especie \"Código\" FROM NORVA_FIN.ESPECIE_TITULO ORDER BY descricao";

// ---- the promissory notes

const char* const kSQLNotaPromissoria =
    "SELECT t.sequencial_titulo_receber, TO_CHAR(t.data_vencimento, 'DD') dia_vencimento,\n"
    "       RTRIM(DECODE(TO_CHAR(t.data_vencimento, 'MM'), '01', 'Janeiro', '02', 'Fevereiro', '03', 'Março', '04', 'Abril',\n"
    "                    '05', 'Maio', '06', 'Junho', '07', 'Julho', '08', 'Agosto', '09', 'Setembro', '10', 'Outubro',\n"
    "                    '11', 'Novembro', '12', 'Dezembro')) mes_vencimento,\n"
    "       TO_CHAR(t.data_vencimento, 'YYYY') ano_vencimento, t.numero_titulo, t.valor,\n"
    "       e.razao_social razao_social_empresa, e.cgc cgc_empresa, e.cidade || '/' || e.uf cidade_uf,\n"
    "       c.razao_social razao_social_cliente, c.cgc cgc_cliente, 'RG: ' || c.inscricao_estadual rg_cliente,\n"
    "       c.endereco || ' ' || c.numero || ' - ' || c.bairro || ' - ' || c.cidade || '/' || c.uf endereco_cliente,\n"
    "       e.cidade || '/' || e.uf || ', ' || TO_CHAR(t.data_emissao, 'DD/MM/YYYY') data_emissao\n"
    "  FROM norva_fin.titulo_receber t, norva_fin.cliente c, norva_fis.empresa e\n"
    " WHERE t.sequencial_titulo_receber IN (SELECT numero FROM norva.clausula_in WHERE chave = 0)\n"
    "   AND c.codigo_cliente = t.codigo_cliente\n"
    "   AND e.codigo_empresa = t.codigo_empresa";
// Origin items have a null destination, so the filter leaves the new titles, which B_ImprimeClick
// puts in list 0 for the notes.
const char* const kSQLDestinosConversao =
    "SELECT sequencial_titulo_destino FROM norva_fin.item_conversao_receber\n"
    " WHERE sequencial_conversao = :sequencial_conversao AND sequencial_titulo_destino IS NOT NULL";
// The bound key is the title in the link table. The number and amount come from the title that the
// linked settlement refers to, which need not be the bound one.
const char* const kSQLTitulosNotaPromissoria =
    "SELECT t.numero_titulo, t.valor, r.valor_liquido\n"
    "  FROM norva_fin.link_recebimento_nota l, norva_fin.recebimento_titulo r, norva_fin.titulo_receber t\n"
    " WHERE l.sequencial_titulo_receber = :sequencial_titulo_receber\n"
    "   AND r.id_recebimento_titulo = l.id_recebimento_titulo\n"
    "   AND t.sequencial_titulo_receber = r.sequencial_titulo_receber";

// ---- the conversion prompt

const char* const kSQLTituloDestino =
    "SELECT T.*, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,\n"
    "       SUBSTR(NORVA_FIN.DESCRICAO_REPRESENTANTE(NVL(T.CODIGO_REPRESENTANTE, 0)), 1, 40) RAZAO_SOCIAL_REPRESENTANTE,\n"
    "       G.DESCRICAO DESCRICAO_EMPENHO, EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM, I.DESCRICAO DESCRICAO_INDICE,\n"
    "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA\n"
    "  FROM NORVA_FIN.TITULO_RECEBER T\n"
    "  LEFT JOIN NORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "  LEFT JOIN NORVA_GER.EMPENHO G ON G.CODIGO_EMPENHO = T.CODIGO_EMPENHO\n"
    "  LEFT JOIN NORVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
    "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
    "  LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = -1";
// Sums the gross amounts, where kSQLTotalTrabalho sums the net ones; an empty work table gives 0
// rather than null.
const char* const kSQLTotalOrigemConversao = "SELECT NVL(SUM(VALOR_BRUTO), 0) VALOR FROM WORK_RECEBIMENTO";
// Returns a row just when the group of the given empenho has TIPO 'R' or 'I'; an unknown empenho
// and one of another group both give an empty result.
const char* const kSQLGrupoEmpenhoReceita =
    "SELECT G.TIPO FROM NORVA_GER.EMPENHO E, NORVA_GER.GRUPO_EMPENHO G\n"
    " WHERE E.CODIGO_EMPENHO = :empenho AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I')";
// A row means that the empenho is active with TIPO_EMPENHO_FINANCEIRO 1 and that an account with
// the same number, without child accounts, is available to the company. EXISTS does not multiply
// rows when several companies own such an account.
const char* const kSQLEmpenhoContaValida =
    "SELECT E.CODIGO_EMPENHO FROM NORVA_GER.EMPENHO E\n"
    " WHERE E.CODIGO_EMPENHO = :empenho AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_FIS.CONTA_CONTABIL C\n"
    "                WHERE C.CONTA = E.CODIGO_EMPENHO\n"
    "                  AND (C.CODIGO_EMPRESA = :empresa OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F\n"
    "                                                                           WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))\n"
    "                  AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)";
// The number is bound, not generated here: the caller obtains it first and repeats it in each item
// of the conversion.
const char* const kSQLInsereConversao =
    "insert into norva_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente) /*PRG# 8003*/\n"
    "values (:sequencial_conversao, :data, :codigo_cliente)";
// Origin and destination titles share ITEM_CONVERSAO_RECEBER; each row fills one of the two title
// columns and leaves the other out. Converting two titles into three writes five items: two
// through this statement and three through the next.
const char* const kSQLInsereItemOrigem =
    "insert into norva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem) /*PRG# 8003*/\n"
    "values (norva_fin.sq_item_conversao_receber.nextval, :sequencial_conversao, :titulo)";
const char* const kSQLInsereItemDestino =
    "insert into norva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_destino) /*PRG# 8003*/\n"
    "values (norva_fin.sq_item_conversao_receber.nextval, :sequencial_conversao, :titulo)";
// More than one row means that the work rows mix titles of different clients, while a
// CONVERSAO_TITULO_RECEBER row holds a single codigo_cliente.
const char* const kSQLClientesTrabalho =
    "select distinct t.codigo_cliente from work_recebimento w, norva_fin.titulo_receber t\n"
    " where t.sequencial_titulo_receber = w.sequencial_titulo_receber";

namespace {
// Feeds both the INSERT and the UPDATE of the work table: a column added here enters both and
// needs a field of the same name in the dataset and a column in kSQLCriaTabelaTrabalho.
const char* const kColunasTrabalho[] = {"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_CHEQUE_PRE", "SEQUENCIAL_TITULO_RECEBER",
                                        "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1",
                                        "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "DATA", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1",
                                        "CONTA_DESCONTO2", "OBSERVACAO"};

// The value a work-row column is stored with: the day of the date, amounts with two
// decimals, an account only when its amount is not zero.
QString ValorTrabalho(const QString& c)
{
    // Pairs each account column with the amount that decides whether it is stored.
    static const std::pair<const char*, const char*> contas[] = {{"CONTA_ACRESCIMO1", "ACRESCIMO1"},
                                                                 {"CONTA_ACRESCIMO2", "ACRESCIMO2"},
                                                                 {"CONTA_DESCONTO1", "DESCONTO1"},
                                                                 {"CONTA_DESCONTO2", "DESCONTO2"}};
    // For CONTA_DESCONTO1 the result is DECODE(:DESCONTO1,0,NULL,:CONTA_DESCONTO1): a discount of
    // 0 clears the account and 15.00 keeps it. DECODE does not take a null amount as equal to 0,
    // so the account stays in that case too.
    for (const auto& [conta, valor] : contas)
        if (c == QLatin1String(conta)) return QStringLiteral("DECODE(:%1,0,NULL,:%2)").arg(QLatin1String(valor), c);
    // An exact comparison is enough, as DATA is the one date column of the work table.
    if (c == QLatin1String("DATA")) return QStringLiteral("TRUNC(:DATA)");
    // The account columns have returned above and begin with CONTA_ in any case, so these prefixes
    // catch just the amounts: 10.456 is stored as 10.46, matching the two decimals of the columns.
    if (c.startsWith(QLatin1String("VALOR_")) || c.startsWith(QLatin1String("ACRESCIMO")) || c.startsWith(QLatin1String("DESCONTO")))
        return QStringLiteral("ROUND(:%1, 2)").arg(c);
    return QLatin1Char(':') + c;
}

// The three keys together pick out a work row. They are also in the UPDATE's SET list, so the
// WHERE must use the values as read, or a row whose key has changed would not be found. A null key
// matches nothing with "=", so none of the three may be left null.
const char* const kChaveTrabalho =
    " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO\n"
    "   AND SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER";

// CODIGO_EMPRESA is not here because this list also feeds the UPDATE; SQLInsercaoMovimento adds it
// separately, so a movement's company is set on insert and left alone afterwards.
const char* const kColunasMovimento[] = {"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_COBRANCA", "CODIGO_OBJETO_CUSTO",
                                         "SEQUENCIAL_CONTA_CORRENTE", "DATA", "CODIGO_EMPENHO", "CODIGO_HISTORICO",
                                         "CODIGO_ESPECIE_MOVIMENTO", "DOCUMENTO", "COMPLEMENTO", "NOMINAL", "VALOR",
                                         "DATA_CONCILIACAO", "ORIGEM", "USUARIO_ESTORNO", "JUSTIFICATIVA_ESTORNO", "DATA_ESTORNO"};

// The prefix covers DATA, DATA_CONCILIACAO and DATA_ESTORNO, whose time of day is cut. A column
// added later with a name beginning in DATA would be treated as a date as well.
QString ValorMovimento(const QString& c)
{
    return c.startsWith(QLatin1String("DATA")) ? QStringLiteral("TRUNC(:%1)").arg(c) : QLatin1Char(':') + c;
}
} // namespace

// Builds both lists in one pass so that name and value keep the same position: VALOR_BRUTO pairs
// with ROUND(:VALOR_BRUTO, 2).
QString SQLInsercaoTrabalho()
{
    QStringList colunas, valores;
    for (const char* c : kColunasTrabalho) {
        colunas << QLatin1String(c);
        valores << ValorTrabalho(QLatin1String(c));
    }
    return QStringLiteral("INSERT INTO WORK_RECEBIMENTO (%1)\nVALUES (%2)").arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

// Applies the same value rules as the INSERT, so an amount changed to 0 also clears its account in
// the stored row.
QString SQLAlteracaoTrabalho()
{
    QStringList sets;
    for (const char* c : kColunasTrabalho) sets << QLatin1String(c) + QStringLiteral(" = ") + ValorTrabalho(QLatin1String(c));
    return QStringLiteral("UPDATE WORK_RECEBIMENTO SET ") + sets.join(QStringLiteral(", ")) + QLatin1Char('\n') + QLatin1String(kChaveTrabalho);
}

QString SQLExclusaoTrabalho() { return QStringLiteral("DELETE FROM WORK_RECEBIMENTO\n") + QLatin1String(kChaveTrabalho); }

QString SQLInsercaoMovimento()
{
    QStringList colunas, valores;
    for (const char* c : kColunasMovimento) {
        colunas << QLatin1String(c);
        valores << ValorMovimento(QLatin1String(c));
    }
    colunas << QStringLiteral("CODIGO_EMPRESA");
    valores << QStringLiteral(":CODIGO_EMPRESA");
    return QStringLiteral("INSERT INTO NORVA_FIN.MOVIMENTO_BANCARIO (%1)\nVALUES (%2)").arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

// The key is in the SET list too, hence the WHERE on its old value.
QString SQLAlteracaoMovimento()
{
    QStringList sets;
    for (const char* c : kColunasMovimento) sets << QLatin1String(c) + QStringLiteral(" = ") + ValorMovimento(QLatin1String(c));
    return QStringLiteral("UPDATE NORVA_FIN.MOVIMENTO_BANCARIO SET ") + sets.join(QStringLiteral(", ")) +
           QStringLiteral("\n WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO");
}

QString SQLExclusaoMovimento()
{
    return QStringLiteral("DELETE FROM NORVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO");
}

namespace {
// Binds by name, so the order of the pairs does not matter but the names must be those of the
// statement. An empty list binds nothing, which suits a statement without parameters.
void Liga(TQuery& q, const TValores& parametros)
{
    for (const auto& [nome, valor] : parametros) {
        TParam& p = q.ParamByName(nome);
        if (valor.IsNull()) {
            // The type is given after Clear because a null value has none of its own to be bound
            // with.
            p.Clear();
            p.DataType(ftFloat);
        } else {
            p.Value(valor);
        }
    }
}
} // namespace

// Takes the first row that kSQLContaCorrenteBaixa gives for the trimmed number. Without one it
// returns the struct as constructed, so achou must be tested before the other members are used.
// The setting utiliza_empresa_local is read on each call; with 1 the account must belong to
// empresa or to a company that has it as a branch.
TContaBaixa BuscaContaBaixa(const QString& numero, double empresa, double tipo_baixa)
{
    const auto q = Consulta(QString::fromUtf8(kSQLContaCorrenteBaixa), {{"conta", numero.trimmed()}, {"utiliza_empresa_local", static_cast<double>(Numero(LeConfiguracao(QStringLiteral("utiliza_empresa_local"))))}, {"empresa", empresa}, {"tipo", tipo_baixa}});
    TContaBaixa c;
    if (q->Eof()) return c;
    const auto t = [&q](const char* n) { return q->FieldByName(QLatin1String(n)).AsString(); };
    c.achou = true;
    c.sequencial = q->FieldByName(QStringLiteral("sequencial_conta_corrente")).AsFloat();
    c.nome = t("nome");
    // Code and name share one label: code 12 with the name Exemplo reads "12 - Exemplo".
    c.banco = t("codigo_banco") + QStringLiteral(" - ") + t("nome_banco");
    c.agencia = t("codigo_agencia") + QStringLiteral(" - ") + t("nome_agencia");
    return c;
}

// Over the shared statement, with the settlement's own binding: a null value goes as a
// typed (numeric) null, as the settlement's keys and amounts are.
double AceitaContaBaixa(const TCamposContaBaixa& campos, double empresa, double tipo_baixa, bool usuario)
{
    // The number is looked up again at the moment of acceptance, so the key returned belongs to
    // what the edit holds now.
    const TContaBaixa c = BuscaContaBaixa(campos.numero.Text(), empresa, tipo_baixa);
    if (!c.achou) {
        // usuario decides just whether a message is shown; the refusal happens either way.
        if (usuario) MessageDlg(Txt("Número de Conta Corrente Inválido !"), mtError, mbOK);
        // The focus moves before Abort, because Abort raises and nothing after it runs; the three
        // labels then keep their former text.
        campos.prompt.ActiveControl(&campos.numero);
        Abort();
    }
    campos.conta.Caption(c.nome);
    campos.banco.Caption(c.banco);
    campos.agencia.Caption(c.agencia);
    return c.sequencial;
}

// Adds up the column over the open dataset and returns the cursor to the row it was on; an empty
// dataset gives 0. The walk moves the dataset's real cursor, so handlers tied to its scrolling may
// run along the way.
double SomaColuna(TDataSet& ds, const QString& coluna)
{
    double total = 0;
    const TBookmark atual = ds.GetBookmark();
    for (ds.First(); !ds.Eof(); ds.Next()) total += Numero(ds.FieldByName(coluna).Value());
    // The bookmark may point to nothing, as when the dataset has no rows, and is then left unused.
    if (ds.BookmarkValid(atual)) ds.GotoBookmark(atual);
    return total;
}

// For statements that return no rows. It opens no transaction itself, so calls that must succeed
// or fail together need one around them.
void ExecutaSQL(const QString& sql, const TValores& parametros)
{
    auto q = Prepara(sql);
    Liga(*q, parametros);
    q->ExecSQL();
}

// Empties a query that works with cached updates: the deletes gather in memory, ApplyUpdates sends
// them and the commit makes them permanent. A closed query is left as it is. A failure on the way
// undoes the whole deletion and reaches the caller.
void ExcluiTodosEmTransacao(TQuery& q)
{
    if (!q.Active()) return;
    TOwnTransaction tx(q.Database());
    try {
        // Deleting the first row until none is left needs no Next, which would skip the row that
        // moves into the place of the deleted one.
        while (!q.IsEmpty()) {
            q.First();
            q.Delete();
        }
        // Must come before Commit: until here the deletes exist just in the dataset's cache.
        q.ApplyUpdates();
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        // Brings the deleted rows back into the dataset, so that it agrees with the database after
        // the rollback; the exception then goes on to the caller.
        q.CancelUpdates();
        throw;
    }
    // Clears the cached changes once the database has them. Done before the commit, a failure
    // there would leave CancelUpdates with nothing to restore.
    q.CommitUpdates();
}

// The statement must use the binds of NF_CONTA_PERMITIDA, as kSQLPesquisaContaCorrente and
// kSQLPesquisaContaCorrenteCheque do. Their :WordSearch is not bound here and is left to the
// search dialog.
Variant PesquisaContaBaixa(const char* sql, double empresaLocal, double tipoBaixa)
{
    return AbrePesquisaGlobal(QString::fromUtf8(sql), 1, true, {{QStringLiteral("utiliza_empresa_local"), Numero(LeConfiguracao(QStringLiteral("utiliza_empresa_local")))}, {QStringLiteral("empresa"), empresaLocal}, {QStringLiteral("tipo"), tipoBaixa}});
}

// Edit is called just from dsBrowse, so a row already being edited or inserted keeps its pending
// changes. The value is not posted: several calls in a row fill the same edit, and the caller
// posts it.
void GravaCampo(TDataSet& ds, const QString& campo, const Variant& valor)
{
    if (ds.State() == dsBrowse) ds.Edit();
    ds.FieldByName(campo).Value(valor);
}

} // namespace recebimento_titulo
