// The lists the purchase-invoice detail window opens with an invoice: its cost distribution and
// what is left to distribute, the invoices a freight invoice apportions, the export invoices,
// the asset history, the attachments of the invoice and of its titles, the return bulletins,
// the freight letter, the supply orders, the related-document types and the reference flag.
// Their rows are written by the areas that own them; here they get their statements.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace NotaEntradaDetalheSQL {

QString DistribuicaoCusto()
{
    // The outer joins keep a line whose commitment, cost object or account is empty, with a blank
    // description. The joined columns are for reading only; the write statements further down
    // leave them out.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NC.*, E.DESCRICAO DESCRICAO_EMPENHO, O.DESCRICAO DESCRICAO_OBJETO_CUSTO,\n"
        "       CC.DESCRICAO DESCRICAO_CONTA_CONTABIL, CC.CONTA\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA_CUSTO NC\n"
        "  LEFT JOIN NORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = NC.CODIGO_EMPENHO\n"
        "  LEFT JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = NC.CODIGO_OBJETO_CUSTO\n"
        "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = NC.CODIGO_CONTA_CONTABIL\n"
        " WHERE NC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        " ORDER BY NC.ID_NOTA_ENTRADA_CUSTO");
}

// One row also for an invoice not stored yet. What is left is the invoice's total less what was
// distributed; an ICMS transfer without a total distributes the ICMS it credits.
QString TotalCusto()
{
    // The select from DUAL gives the one row, and each outer NVL turns a missing value into 0. A
    // total of 1000 with lines of 300 and 200 gives VALOR_DISTRIBUIDO 500 and A_DISTRIBUIR 500. An
    // ICMS transfer with total 0, credits of 180 and nothing distributed leaves 180; one that has
    // a total uses the total. Distributing too much gives a negative rest. The sums read stored
    // rows, so lines not yet written to the table do not count.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL((SELECT SUM(NC.VALOR) FROM NORVA_MAT.NOTA_ENTRADA_CUSTO NC\n"
        "                          WHERE NC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA), 0) VALOR_DISTRIBUIDO,\n"
        "       NVL((SELECT CASE WHEN NVL(N.VALOR_TOTAL, 0) = 0 AND NVL(C.NOTA_TRANSFERENCIA_ICMS, 0) = 1\n"
        "                        THEN NVL((SELECT SUM(T.IMPOSTO_CREDITADO) FROM NORVA_MAT.TRIBUTACAO_ENTRADA T\n"
        "                                   WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND T.CODIGO_TIPO_IMPOSTO = 1\n"
        "                                     AND T.CODIGO_TIPO_TRIBUTACAO <> 2 AND T.IMPOSTO_CREDITADO > 0), 0)\n"
        "                        ELSE NVL(N.VALOR_TOTAL, 0) END\n"
        "              FROM NORVA_MAT.NOTA_ENTRADA N\n"
        "              LEFT JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "             WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA), 0)\n"
        "       - NVL((SELECT SUM(NC.VALOR) FROM NORVA_MAT.NOTA_ENTRADA_CUSTO NC\n"
        "               WHERE NC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA), 0) A_DISTRIBUIR\n"
        "  FROM DUAL");
}

QString FreteNota()
{
    // The table links two invoices: SEQUENCIAL_NOTA_FRETE is the freight invoice and
    // SEQUENCIAL_NOTA_ENTRADA the one it carries. The number, date and total shown are those of
    // the carried invoice, which must exist for the row to appear; its supplier may be missing.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ FN.*, N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, N.DATA_ENTRADA, N.VALOR_TOTAL, F.RAZAO_SOCIAL, F.CODIGO_FORNECEDOR\n"
        "  FROM NORVA_MAT.FRETE_NOTA_ENTRADA FN\n"
        "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = FN.SEQUENCIAL_NOTA_ENTRADA\n"
        "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
        " WHERE FN.SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_FRETE\n"
        " ORDER BY FN.SEQUENCIAL_FRETE_NOTA_ENTRADA");
}

QString NotaEntradaInvoice()
{
    // The sales order is reached through the export invoice. Both joins are outer, so a link row
    // without an export invoice, or whose export invoice has no order, is still listed and can be
    // corrected or deleted.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NI.*, I.NUMERO_INVOICE, OV.ID_ORDEM_VENDA, OV.DESCRICAO, OV.CODIGO_EMPRESA\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA_INVOICE NI\n"
        "  LEFT JOIN NORVA_VEN.INVOICE I ON I.ID_INVOICE = NI.ID_INVOICE\n"
        "  LEFT JOIN NORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
        " WHERE NI.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        " ORDER BY NI.ID_NOTA_ENTRADA_INVOICE");
}

QString HistoricoEquip()
{
    // RPAD gives a text of fixed width: a note of 80 characters is cut to its first 50, and one of
    // 12 is filled up with 38 blanks. The full note stays in OBSERVACOES, which comes with H.* and
    // is the column the write statements use; the two names are easily confused.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ H.*, B.CODIGO_BEM, B.DESCRICAO, RPAD(H.OBSERVACOES, 50) OBSERVACAO\n"
        "  FROM NORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO H\n"
        "  LEFT JOIN NORVA_FIS.BEM B ON B.ID_BEM = H.ID_BEM\n"
        " WHERE H.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        " ORDER BY H.ID_HISTORICO_NOTA_EQUIPAMENTO");
}

// The invoice's own attachments, then those of its titles: the titles carrying its key (unless
// it pays through linked titles, or a cattle settlement pays them), the linked titles, and the
// titles of a cattle settlement that includes it.
QString NotaEntradaAnexos()
{
    // The columns of the four parts match by position, so a column added to one must be added to
    // all. UNION drops repeats, so a title reached by two paths lists its attachment once.
    // ID_ANEXO holds keys of two tables, and only TIPO tells attachment 7 of the invoice ('N')
    // from attachment 7 of a title ('T'). In the second part the first NOT EXISTS looks at the
    // invoice, so one linked title switches off all its titles by key, while the other looks at
    // each title by itself.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ 'N' TIPO, 'Nota Entrada' ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO, A.ID_NOTA_ENTRADA_ANEXOS,\n"
        "       A.SEQUENCIAL_NOTA_ENTRADA, A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA_ANEXOS A\n"
        " WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "UNION\n"
        "SELECT 'T' TIPO, 'Título' || ' - ' || T.NUMERO_TITULO ORIGEM, TA.DESCRICAO, TA.NOME_ARQUIVO, NULL ID_NOTA_ENTRADA_ANEXOS,\n"
        "       NULL SEQUENCIAL_NOTA_ENTRADA, TA.ID_TITULO_PAGAR_ANEXOS ID_ANEXO\n"
        "  FROM NORVA_FIN.TITULO_PAGAR_ANEXOS TA\n"
        "  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = TA.SEQUENCIAL_TITULO_PAGAR\n"
        " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA VN WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)\n"
        "   AND NOT EXISTS (SELECT 1 FROM NORVA_PEC.ACERTO_FORMA_PAGAMENTO AF WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
        "UNION\n"
        "SELECT 'T' TIPO, 'Título' || ' - ' || T.NUMERO_TITULO ORIGEM, TA.DESCRICAO, TA.NOME_ARQUIVO, NULL ID_NOTA_ENTRADA_ANEXOS,\n"
        "       NULL SEQUENCIAL_NOTA_ENTRADA, TA.ID_TITULO_PAGAR_ANEXOS ID_ANEXO\n"
        "  FROM NORVA_FIN.TITULO_PAGAR_ANEXOS TA\n"
        "  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = TA.SEQUENCIAL_TITULO_PAGAR\n"
        "  JOIN NORVA_MAT.VENCIMENTOS_NOTA VN ON VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
        " WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "UNION\n"
        "SELECT 'T' TIPO, 'Título' || ' - ' || T.NUMERO_TITULO ORIGEM, TA.DESCRICAO, TA.NOME_ARQUIVO, NULL ID_NOTA_ENTRADA_ANEXOS,\n"
        "       NULL SEQUENCIAL_NOTA_ENTRADA, TA.ID_TITULO_PAGAR_ANEXOS ID_ANEXO\n"
        "  FROM NORVA_FIN.TITULO_PAGAR_ANEXOS TA\n"
        "  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = TA.SEQUENCIAL_TITULO_PAGAR\n"
        "  JOIN NORVA_PEC.ACERTO_FORMA_PAGAMENTO AF ON AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
        "  JOIN NORVA_PEC.ACERTO AC ON AC.ID_ACERTO = AF.ID_ACERTO\n"
        "  JOIN NORVA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = AC.ID_ACERTO\n"
        " WHERE AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// The invoice's bulletins: a partial or integral return with an outgoing invoice of its sales
// order, and a return by credit or by none with the outgoing invoice it returns.
QString BoletinsNota()
{
    // The first part reaches the outgoing invoices through the sales order and gives one row for
    // each of them; the second goes straight to the invoice named in the bulletin. UNION merges a
    // bulletin that both find with the same outgoing invoice number. The second part does not test
    // OPERACAO, so an operation other than 'I' or 'P' can show there with an empty TIPO_DEVOLUCAO.
    // A null GERA_RECEPCAO_FISICA reads as 'Não', and a null OPERACAO drops out of the first part.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ BO.ID_BOLETIM_OCORRENCIA_DEV, BO.DATA, BO.SEQUENCIAL_PEDIDO,\n"
        "       DECODE(BO.GERA_RECEPCAO_FISICA, 1, 'Sim', 'Não') DESC_RECEPCAO_FISICA, NS.NOTA_SAIDA NF,\n"
        "       DECODE(BO.OPERACAO, 'I', 'Integral', 'P', 'Parcial') TIPO_DEVOLUCAO\n"
        "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV BO\n"
        "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = BO.SEQUENCIAL_PEDIDO\n"
        " WHERE BO.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND BO.OPERACAO <> 'R'\n"
        "UNION\n"
        "SELECT BO.ID_BOLETIM_OCORRENCIA_DEV, BO.DATA, BO.SEQUENCIAL_PEDIDO,\n"
        "       DECODE(BO.GERA_RECEPCAO_FISICA, 1, 'Sim', 'Não') DESC_RECEPCAO_FISICA, NS.NOTA_SAIDA NF,\n"
        "       DECODE(BO.OPERACAO, 'I', 'Integral', 'P', 'Parcial') TIPO_DEVOLUCAO\n"
        "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV BO\n"
        "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = BO.SEQUENCIAL_NOTA_SAIDA\n"
        " WHERE BO.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND BO.OPCAO_DEVOLUCAO IN ('C', 'N')");
}

QString CartaFrete()
{
    // NUMERO_CARTA_FRETE is the series and number written together and then read as one number:
    // series 1 and number 234 give 1234, and zeros in front of the series are lost. Both must hold
    // digits, as TO_NUMBER fails on other text. The joins are inner, so a letter without its CT-e
    // or company gives no row.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ CT.ID_CTE CHAVE_CTE, CT.NUMERO_DOCUMENTO NUMERO_CTE, CT.VALOR_PRESTACAO_SERVICO_TOTAL VALOR_CTE,\n"
        "       CF.SEQUENCIAL_CARTA_FRETE CHAVE_CARTA_FRETE, TO_NUMBER(CT.SERIE || CT.NUMERO_DOCUMENTO) NUMERO_CARTA_FRETE,\n"
        "       CF.VALOR_SUBCONTRATACAO VALOR_CARTA_FRETE, E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL EMPRESA_CTE\n"
        "  FROM NORVA_FIS.CTE_CARTA_FRETE CF\n"
        "  JOIN NORVA_FIS.CTE CT ON CT.ID_CTE = CF.ID_CTE\n"
        "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CT.CODIGO_EMPRESA\n"
        " WHERE CF.SEQUENCIAL_CARTA_FRETE = :SEQUENCIAL_CARTA_FRETE");
}

QString OrdemAbastecimento()
{
    // Each row takes its issue date from its trip, and a supply row without a trip is not listed.
    // The link to the invoice is held in the supply row itself, so one invoice can cover several.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ VA.*, V.DATA_EMISSAO\n"
        "  FROM NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO VA\n"
        "  JOIN NORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VA.ID_CTE_VIAGEM\n"
        " WHERE VA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        " ORDER BY VA.CODIGO_ORDEM_ABASTECIMENTO");
}

QString TipoDocRelacionados()
{
    // A fixed list that needs no parameter and no table. UNION ALL is enough because the codes
    // differ from one another. The code is the first column and the shown name the second; a new
    // type is one more line here.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ 'NE' CODIGO, 'Nota Entrada' DESCRICAO FROM DUAL\n"
        "UNION ALL SELECT 'NS' CODIGO, 'Nota Saída' DESCRICAO FROM DUAL\n"
        "UNION ALL SELECT 'RG' CODIGO, 'Recebimento de Gado' DESCRICAO FROM DUAL\n"
        "UNION ALL SELECT 'NP' CODIGO, 'Nota Fiscal Produtor' DESCRICAO FROM DUAL\n"
        "UNION ALL SELECT 'CT' CODIGO, 'CT-e' DESCRICAO FROM DUAL");
}

QString VerificaNotasReferenciadas()
{
    // The decision is taken by a function in the database; selecting it from DUAL only turns its
    // result into a row with the one column REFERENCIADA.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ norva_mat.pkg_nota_entrada.verificanotareferenciada(:SEQUENCIAL_NOTA_ENTRADA) referenciada FROM DUAL");
}

// The lists' writes: each list writes its own table's columns, keyed by its old key.
QString DistribuicaoCustoInclusao()
{
    // ORIGEM and the invoice's key are set only at insertion, as the change statement below leaves
    // both alone. The descriptions that DistribuicaoCusto joins in belong to other tables and are
    // not written.
    return QStringLiteral(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.NOTA_ENTRADA_CUSTO\n"
        "  (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)\n"
        "VALUES\n"
        "  (:ID_NOTA_ENTRADA_CUSTO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :CODIGO_CONTA_CONTABIL, :VALOR, :ORIGEM)");
}

QString DistribuicaoCustoAlteracao()
{
    // A changed line stays with its invoice and keeps its ORIGEM, even when its cost object,
    // commitment, account and value are all replaced.
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ NORVA_MAT.NOTA_ENTRADA_CUSTO\n"
        "   SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,\n"
        "       CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, VALOR = :VALOR\n"
        " WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO");
}

// Removes the line by the key it was read with. The amount goes back to A_DISTRIBUIR when
// TotalCusto is next read, since nothing here stores a balance.
QString DistribuicaoCustoExclusao()
{
    return QStringLiteral("DELETE /*PRG #1754*/ FROM NORVA_MAT.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO");
}

QString FreteNotaInclusao()
{
    // The two invoice keys are of the same kind and swap easily: the first is the freight invoice,
    // the second the invoice whose freight it is. Swapped, the row would not be found by
    // FreteNota, which filters on the first.
    return QStringLiteral(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.FRETE_NOTA_ENTRADA (SEQUENCIAL_FRETE_NOTA_ENTRADA, SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA)\n"
        "VALUES (:SEQUENCIAL_FRETE_NOTA_ENTRADA, :SEQUENCIAL_NOTA_FRETE, :SEQUENCIAL_NOTA_ENTRADA)");
}

QString FreteNotaAlteracao()
{
    // This statement also sets the row's own key, which is why the condition needs the old value:
    // with the new one a changed key would no longer find its row.
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ NORVA_MAT.FRETE_NOTA_ENTRADA\n"
        "   SET SEQUENCIAL_FRETE_NOTA_ENTRADA = :SEQUENCIAL_FRETE_NOTA_ENTRADA, SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_FRETE,\n"
        "       SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        " WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA");
}

// Takes away only the link between the two invoices; the statement names neither invoice's own
// table.
QString FreteNotaExclusao()
{
    return QStringLiteral(
        "DELETE /*PRG #1754*/ FROM NORVA_MAT.FRETE_NOTA_ENTRADA WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA");
}

QString NotaEntradaInvoiceInclusao()
{
    // VALOR belongs to the link and not to the export invoice. The number and the sales order
    // shown in the list are read through ID_INVOICE, so they are not stored here.
    return QStringLiteral(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE, SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE, VALOR)\n"
        "VALUES (:ID_NOTA_ENTRADA_INVOICE, :SEQUENCIAL_NOTA_ENTRADA, :ID_INVOICE, :VALOR)");
}

QString NotaEntradaInvoiceAlteracao()
{
    // Points the link to another export invoice or changes its value. The invoice it hangs on is
    // not among the columns set, so a row cannot move to another one.
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ NORVA_MAT.NOTA_ENTRADA_INVOICE SET ID_INVOICE = :ID_INVOICE, VALOR = :VALOR\n"
        " WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE");
}

// Deletes the link row by its old key; the export invoice and its sales order are in other tables,
// which this does not name.
QString NotaEntradaInvoiceExclusao()
{
    return QStringLiteral("DELETE /*PRG #1754*/ FROM NORVA_MAT.NOTA_ENTRADA_INVOICE WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE");
}

QString HistoricoEquipInclusao()
{
    // Stores the full OBSERVACOES, not the 50-character OBSERVACAO of the list. Writing the latter
    // would cut long notes and fill short ones with blanks.
    return QStringLiteral(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO (ID_HISTORICO_NOTA_EQUIPAMENTO, ID_BEM, SEQUENCIAL_NOTA_ENTRADA, OBSERVACOES)\n"
        "VALUES (:ID_HISTORICO_NOTA_EQUIPAMENTO, :ID_BEM, :SEQUENCIAL_NOTA_ENTRADA, :OBSERVACOES)");
}

QString HistoricoEquipAlteracao()
{
    // The asset and the note can change, but the row stays with its invoice. As in the insertion,
    // the note comes from the full column.
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ NORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO SET ID_BEM = :ID_BEM, OBSERVACOES = :OBSERVACOES\n"
        " WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO");
}

// Takes one history row by its old key; the asset itself is in another table and is not named.
QString HistoricoEquipExclusao()
{
    return QStringLiteral(
        "DELETE /*PRG #1754*/ FROM NORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO");
}

// Only the invoice's own attachments are written; its titles' are their titles'.
QString NotaEntradaAnexosInclusao()
{
    // TIPO, ORIGEM and ID_ANEXO are made up by the select in NotaEntradaAnexos and have no column
    // in this table, so they are not written.
    return QStringLiteral(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.NOTA_ENTRADA_ANEXOS (DESCRICAO, NOME_ARQUIVO, ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA)\n"
        "VALUES (:DESCRICAO, :NOME_ARQUIVO, :ID_NOTA_ENTRADA_ANEXOS, :SEQUENCIAL_NOTA_ENTRADA)");
}

// The titles' rows carry a null ID_NOTA_ENTRADA_ANEXOS in the list, and a comparison with null
// matches nothing, so a change made to one of them would alter no row here. This is why the key is
// that column and not ID_ANEXO, whose number could match an unrelated attachment of an invoice.
QString NotaEntradaAnexosAlteracao()
{
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ NORVA_MAT.NOTA_ENTRADA_ANEXOS SET DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO\n"
        " WHERE ID_NOTA_ENTRADA_ANEXOS = :OLD_ID_NOTA_ENTRADA_ANEXOS");
}

// Keyed like the change above and for the same reason: with ID_ANEXO, deleting a title's
// attachment could take an invoice's attachment that has the same number.
QString NotaEntradaAnexosExclusao()
{
    return QStringLiteral("DELETE /*PRG #1754*/ FROM NORVA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :OLD_ID_NOTA_ENTRADA_ANEXOS");
}

// Deletes a single title by its old key, where ExcluiTitulosPagarDifal removes titles by invoice.
// PreparaListas pairs it with Q_Titulo_Pagar.
QString TituloPagarExclusao()
{
    return QStringLiteral("DELETE /*PRG #1754*/ FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
}

// The taxed rows of the taxes outside the tax grid: in Brazil all but ICMS, IPI, PIS, COFINS
// and ISS; abroad any; on a freight invoice all but ICMS, IPI, PIS and COFINS, so its ISS
// shows here.
QString OutraTributacao()
{
    // A null frete counts as an ordinary invoice, and a null country as abroad. With frete 0 and
    // country 55, type 11 is left out and type 12 shows; with another country both show, and so
    // does ICMS, which GridTributacao lists as well. With frete 1 the country plays no part. Only
    // taxation type 1 is read, so a row of another type stays out whatever its tax.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ T.*, TI.DESCRICAO NOME_IMPOSTO, TI.RETENCAO_FONTE, TI.BASE_CALCULO_CUMULATIVA, TI.TIPO_ALIQUOTA_IMP_RETENCAO\n"
        "  FROM NORVA_MAT.V_TRIBUTACAO_ENTRADA T\n"
        "  JOIN NORVA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
        " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND T.CODIGO_TIPO_TRIBUTACAO = 1\n"
        "   AND ((:frete = 1 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4))\n"
        "        OR (NVL(:frete, 0) <> 1 AND (NVL(:codigo_pais, 0) <> 55 OR T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11))))\n"
        " ORDER BY T.CODIGO_TIPO_IMPOSTO, T.SEQUENCIAL_TRIBUTACAO_ENTRADA");
}

QString BoletimPedidoCartao()
{
    // Goes from the invoice's bulletins to their sales orders and on to the orders' kind of
    // charge, keeping type 'CT'. The joins are inner, so a bulletin without an order, or an order
    // without a kind of charge, gives no row. PossuiBoletimPedidoCartao looks only at whether
    // there is a row.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ 1 CARTAO\n"
        "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV BO\n"
        "  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = BO.SEQUENCIAL_PEDIDO\n"
        "  JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
        " WHERE BO.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND EC.TIPO = 'CT'");
}

QString RessarcimentoAutomatico()
{
    // NVL answers 'N' for a parameter left null. A company without a row gives an empty result
    // instead, which LeRessarcimentoAutomatico turns into the same 'N'.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(RESSARCIMENTO_AUTOMATICO, 'N') RESSARCIMENTO_AUTOMATICO\n"
        "  FROM NORVA_MAT.PARAMETRO_MATERIAIS\n"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

} // namespace NotaEntradaDetalheSQL

// Gives the queries their statements and ties those that are edited to their update objects, but
// opens none. It has to run before AbreFreteNota and AbreCartaFrete, which bind parameters that
// exist only in the statements set here.
void TF_Nota_Entrada_Detalhe_Novo::PreparaListas()
{
    using namespace NotaEntradaDetalheSQL;
    // Each entry points to a query of the window, so the loop below sets the window's own objects
    // while the table lasts only for this call. The name is typed by hand beside the pointer and
    // has to be kept equal to it; a new list needs its entry here.
    const struct {
        TQuery* q;
        const char* nome;
        QString sql;
    } listas[] = {{&Q_DistribuicaoCusto, "Q_DistribuicaoCusto", DistribuicaoCusto()},
                  {&Q_Total_Custo, "Q_Total_Custo", TotalCusto()},
                  {&Q_Frete_Nota, "Q_Frete_Nota", FreteNota()},
                  {&Q_NotaEntradaInvoice, "Q_NotaEntradaInvoice", NotaEntradaInvoice()},
                  {&Q_HistoricoEquip, "Q_HistoricoEquip", HistoricoEquip()},
                  {&Q_NotaEntradaAnexos, "Q_NotaEntradaAnexos", NotaEntradaAnexos()},
                  {&Q_BO, "Q_BO", BoletinsNota()},
                  {&Q_CartaFrete, "Q_CartaFrete", CartaFrete()},
                  {&Q_OrdemAbastecimento, "Q_OrdemAbastecimento", OrdemAbastecimento()},
                  {&Q_TipoDocRelacionados, "Q_TipoDocRelacionados", TipoDocRelacionados()},
                  {&Q_VerificaNotasReferenciadas, "Q_VerificaNotasReferenciadas", VerificaNotasReferenciadas()},
                  {&Q_Outra_Tributacao, "Q_Outra_Tributacao", OutraTributacao()}};
    // Only the name and the text are set. Parameters are left to whoever opens the query, as their
    // values depend on the invoice shown.
    for (const auto& l : listas) {
        l.q->Name(QString::fromLatin1(l.nome));
        l.q->SQL.Text(l.sql);
    }
    // The lists that are written, with their three statements in the order insertion, change,
    // deletion. All three are plain strings, so swapping two would compile and run the wrong
    // statement. Lists such as the totals, the bulletins and the freight letter are not here
    // because they are only read. Q_Titulo_Pagar is the one entry without a statement in the table
    // above.
    const struct {
        TQuery* q;
        TUpdateSQL* u;
        const char* nome;
        QString inclusao, alteracao, exclusao;
    } gravacoes[] = {
        {&Q_DistribuicaoCusto, &Upd_DistribuicaoCusto, "Upd_DistribuicaoCusto", DistribuicaoCustoInclusao(), DistribuicaoCustoAlteracao(),
         DistribuicaoCustoExclusao()},
        {&Q_Frete_Nota, &Upd_Frete_Nota, "Upd_Frete_Nota", FreteNotaInclusao(), FreteNotaAlteracao(), FreteNotaExclusao()},
        {&Q_NotaEntradaInvoice, &Upd_NotaEntradaInvoice, "Upd_NotaEntradaInvoice", NotaEntradaInvoiceInclusao(), NotaEntradaInvoiceAlteracao(),
         NotaEntradaInvoiceExclusao()},
        {&Q_HistoricoEquip, &Upd_HistoricoEquip, "Upd_HistoricoEquip", HistoricoEquipInclusao(), HistoricoEquipAlteracao(), HistoricoEquipExclusao()},
        {&Q_NotaEntradaAnexos, &UPD_NotaEntradaAnexos, "UPD_NotaEntradaAnexos", NotaEntradaAnexosInclusao(), NotaEntradaAnexosAlteracao(),
         NotaEntradaAnexosExclusao()},
        // The titles are never inserted nor changed here: only a deletion is applied.
        {&Q_Titulo_Pagar, &Upd_Titulo_Pagar, "Upd_Titulo_Pagar", QString(), QString(), TituloPagarExclusao()}};
    for (const auto& g : gravacoes) {
        g.u->Name(QString::fromLatin1(g.nome));
        // An empty text means the list has no such write, and the update object's statement is
        // then left untouched. Only the titles use this, for insertion and change.
        if (!g.inclusao.isEmpty()) g.u->InsertSQL.Text(g.inclusao);
        if (!g.alteracao.isEmpty()) g.u->ModifySQL.Text(g.alteracao);
        // Set without a test because every entry brings a deletion; an entry without one would put
        // an empty statement here.
        g.u->DeleteSQL.Text(g.exclusao);
        // Edits are held in the query until they are applied, and then go out through the update
        // object's statements. The queries need both settings: most of these selects join other
        // tables, and the attachments' one is a UNION, so a row does not by itself say which table
        // to write.
        g.q->CachedUpdates(true);
        g.q->UpdateObject(g.u);
    }
}

// The invoices this freight invoice apportions; its key is their freight invoice.
void TF_Nota_Entrada_Detalhe_Novo::AbreFreteNota()
{
    // Closed first so that opening reads again with the new key; an already open query would keep
    // the rows of the invoice shown before.
    Q_Frete_Nota.Close();
    // The window's invoice is bound as the freight side of the link, so an invoice that is itself
    // carried by a freight invoice, and carries none, gets an empty list here.
    Q_Frete_Nota.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_FRETE")).Value(Chave());
    Q_Frete_Nota.Open();
}

// The freight letter's group shows only for an invoice that has one.
void TF_Nota_Entrada_Detalhe_Novo::AbreCartaFrete()
{
    const Variant carta = Campo("SEQUENCIAL_CARTA_FRETE").Value();
    // Closed before the test and not inside it, so that going from an invoice with a freight
    // letter to one without does not leave the former's rows in the query.
    Q_CartaFrete.Close();
    if (!carta.IsNullOrEmpty()) {
        Q_CartaFrete.ParamByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).Value(carta);
        // Its display formats come with the opening (Q_CartaFreteAfterOpen).
        Q_CartaFrete.Open();
    }
    // Set on each call and in both directions, so the group hidden for one invoice comes back for
    // the next one that has a letter. The test is on the invoice's field and not on the rows
    // found: a letter key whose CT-e is missing shows the group empty.
    gbCartaFrete->Visible(!carta.IsNullOrEmpty());
}

// True when at least one return bulletin of the given invoice comes from a sales order charged by
// type 'CT'. The invoice is passed in rather than taken from the window, so it can be asked about
// another one.
bool TF_Nota_Entrada_Detalhe_Novo::PossuiBoletimPedidoCartao(double sequencialNotaEntrada)
{
    return !Consulta(NotaEntradaDetalheSQL::BoletimPedidoCartao(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)}})->IsEmpty();
}

// The company is that of the invoice in the window, so its record must be loaded before the call.
QString TF_Nota_Entrada_Detalhe_Novo::LeRessarcimentoAutomatico()
{
    auto q = Consulta(NotaEntradaDetalheSQL::RessarcimentoAutomatico(), {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()}});
    // Two cases end in 'N': no parameter row for the company, handled here, and a row with the
    // parameter null, handled by the NVL in the statement. The field is read only when there is a
    // row.
    return q->IsEmpty() ? QStringLiteral("N") : q->FieldByName(QStringLiteral("RESSARCIMENTO_AUTOMATICO")).AsString();
}
