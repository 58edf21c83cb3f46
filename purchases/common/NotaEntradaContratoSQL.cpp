// The statements of an expense contract and its open instalments, which the detail window's
// header and the XML import form's contract panel both search.
#include "purchases/common/NotaEntradaContratoSQL.h"

namespace NotaEntradaCabecalhoSQL {

namespace {
// A filter placed inside the statements below, which must therefore call TITULO_PAGAR by the alias
// T. The invoice being edited does not count: if invoice 50 holds title 9, the title is open to 50
// and taken for 51. A new invoice binds null, and NVL turns it into 0; a comparison with null
// would match no invoice and make every title look free.
const char* const kTituloLivre =
    "NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA NE\n"
    "                    WHERE NE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "                      AND NE.SEQUENCIAL_NOTA_ENTRADA <> NVL(:SEQUENCIAL_NOTA_ENTRADA, 0))";
}

QString PesquisaContrato()
{
    // The inner join on the summed titles leaves out contracts without an unpaid, free title.
    return QStringLiteral(
               "SELECT /*PRG #1754*/ c.id_contrato \"Contrato\", c.descricao \"Descrição\", c.id_tipo_contrato \"Tipo\",\n"
               "       tc.descricao \"Descrição Tipo\", TO_CHAR(x.pendente, 'FM999G999G990D90') \"Valor Pendente\"\n"
               "  FROM NORVA_FIN.CONTRATO c\n"
               "  JOIN NORVA_FIN.TIPO_CONTRATO tc ON tc.id_tipo_contrato = c.id_tipo_contrato\n"
               "  JOIN (SELECT T.ID_CONTRATO, SUM(T.VALOR) pendente FROM NORVA_FIN.TITULO_PAGAR T\n"
               "         WHERE T.DATA_BAIXA IS NULL AND %1\n"
               "         GROUP BY T.ID_CONTRATO) x ON x.id_contrato = c.id_contrato\n"
               " WHERE c.codigo_fornecedor = :CODIGO_FORNECEDOR\n"
               "   AND x.pendente > 0\n"
               " ORDER BY c.id_contrato")
        .arg(QLatin1String(kTituloLivre));
}

// The contract with its pending value; the supplier rides along so that another
// supplier's contract is told apart from an unknown one.
QString ContratoPendente()
{
    // NVL gives 0 when nothing is pending, so a known contract still returns its row and no row at
    // all means that the number does not exist.
    return QStringLiteral(
               "SELECT /*PRG #1754*/ c.descricao, c.codigo_fornecedor,\n"
               "       NVL((SELECT SUM(T.VALOR) FROM NORVA_FIN.TITULO_PAGAR T\n"
               "             WHERE T.ID_CONTRATO = c.id_contrato AND T.DATA_BAIXA IS NULL AND %1), 0) pendente\n"
               "  FROM NORVA_FIN.CONTRATO c\n"
               " WHERE c.id_contrato = :ID_CONTRATO")
        .arg(QLatin1String(kTituloLivre));
}

QString PesquisaParcela()
{
    // Lists the latest due date first, the reverse of Parcela.
    return QStringLiteral(
               "SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR \"Sequencial\", T.NUMERO_TITULO \"Número Título\",\n"
               "       T.DATA_VENCIMENTO \"Data Vencimento\", TO_CHAR(T.VALOR, 'FM999G999G990D90') \"Valor\"\n"
               "  FROM NORVA_FIN.TITULO_PAGAR T\n"
               " WHERE T.ID_CONTRATO = :ID_CONTRATO AND T.DATA_BAIXA IS NULL AND %1\n"
               " ORDER BY T.DATA_VENCIMENTO DESC")
        .arg(QLatin1String(kTituloLivre));
}

QString Parcela()
{
    // A bound sequence decides alone, and the number is looked at only when the sequence is null.
    // Titles of one contract may share a number, in which case the earliest due comes first. The
    // value comes twice, as a number and as formatted text.
    return QStringLiteral(
               "SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO \"Número Título\", T.DATA_VENCIMENTO, T.VALOR,\n"
               "       TO_CHAR(T.VALOR, 'FM999G999G990D90') VALOR_TEXTO\n"
               "  FROM NORVA_FIN.TITULO_PAGAR T\n"
               " WHERE T.ID_CONTRATO = :ID_CONTRATO AND T.DATA_BAIXA IS NULL AND %1\n"
               "   AND ((:SEQUENCIAL_TITULO_PAGAR IS NOT NULL AND T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)\n"
               "        OR (:SEQUENCIAL_TITULO_PAGAR IS NULL AND T.NUMERO_TITULO = :NUMERO_TITULO))\n"
               " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO DESC")
        .arg(QLatin1String(kTituloLivre));
}

} // namespace NotaEntradaCabecalhoSQL
