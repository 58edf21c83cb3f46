// The statements of the purchase-invoice browser, verbatim.
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"

namespace NotaEntradaNovoSQL {

namespace {
// What the browser and the XML export show alike of an invoice: its situation (of its own
// e-document when it has one), mode, partner, creator and import mark.
const QString kDescricoesNotaEntrada = QStringLiteral(
        "       SUBSTR(DECODE(NF.EMITENTE, 0, NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF'),\n"
        "                     NORVA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NE')), 1, 255) DESC_SITUACAO,\n"
        "       DECODE(NF.EMITENTE, 0, NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NF.FORMA_EMISSAO, 1)), NULL) DESC_FORMA_EMISSAO,\n"
        "       NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY hh24:mi') CRIACAO,\n"
        "       DECODE(N.IMPORTADA, 1, 'Sim', 'Não') IMPORTADA_D,\n");
// The invoice's partner: the supplier, or the customer when it has no supplier.
const QString kParceiroNotaEntrada = QStringLiteral(
        "       DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR,\n"
        "       DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) NOME_CLIENTE_FORNECEDOR,\n");
// Whether the key's last recipient manifestation was made, and confirmed.
const QString kMdeNotaEntrada = QStringLiteral("       DECODE(HM.EVENTO, 'CO', 'Sim/Confirmado', '1', 'Sim/Confirmado', NULL, NULL, 'Sim') MDE,\n");
// The export marks only a confirmed operation.
const QString kMdeExportacao = QStringLiteral("       DECODE(HM.EVENTO, 'CO', 'Sim/Confirmado', '1', 'Sim/Confirmado', NULL) MDE,\n");
// The last event's name.
const QString kManifestacaoNotaEntrada = QStringLiteral(
        "       DECODE(HM.EVENTO, '1', 'Confirmação da Operação', 'CO', 'Confirmação da Operação', '2', 'Ciência da Operação',\n"
        "              'CC', 'Ciência da Operação', '3', 'Desconhecimento', 'DO', 'Desconhecimento', '4', 'Operação não Realizada',\n"
        "              'OR', 'Operação não Realizada', 'X', 'Desacordo') ULTIMO_EVENTO,\n");
// Joins the history row with the highest ID for the invoice's key, so earlier events do not
// multiply the invoice; without history the HM columns are null. It expects the invoice under the
// alias N and provides the HM that the MDE and last-event fragments read, so a query using those
// needs this join too.
const QString kUltimoManifestoNotaEntrada = QStringLiteral(
        "  LEFT JOIN NORVA_NFE.HISTORICO_MANIFESTO HM ON HM.ID_HISTORICO_MANIFESTO =\n"
        "       (SELECT MAX(H.ID_HISTORICO_MANIFESTO) FROM NORVA_NFE.HISTORICO_MANIFESTO H WHERE H.CHAVE_ACESSO = N.CHAVE_ACESSO_NFE)\n");
// The purchase invoices either list shows: typed, downloaded, received or automatic, not a
// customer return, of a company the user may see.
const QString kNotasCompraPermitidas = QStringLiteral(
        "   AND N.ORIGEM IN ('M', 'D', 'R', 'A')\n"
        "   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.DEVOLUCAO_CLIENTE DV WHERE DV.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
        "   AND N.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS EP)\n");
} // namespace

QString Pesquisa()
{
    // The fragments rely on the aliases N, NF, F, C and HM of the FROM clause. Category and index
    // are inner joins, so an invoice lacking either is not listed; a new invoice gets index 1 for
    // its part. A cleared divergence reads as closed: situation 'D' with DATA_BAIXA_DIVERGENCIA
    // filled shows 'FECHADA' and is found under both :DIVERGENTE and :FECHADA.
    return QStringLiteral(
        "SELECT /*PRG# 1753*/ N.*,\n"
        "       DECODE(N.DATA_BAIXA_DIVERGENCIA, NULL, DECODE(N.SITUACAO, 'A', 'ABERTA', 'C', 'CANCELADA', 'R', 'DENEGADA',\n"
        "              'D', 'DIVERGÊNCIAS', 'V', 'ADVERTÊNCIAS', 'O', 'AG. ANÁLISE', 'L', 'ANALISADO', 'FECHADA'), 'FECHADA') DESCRICAO_SITUACAO,\n"
        "       N.SITUACAO SITUACAO_NOTA,\n"
    ) + kParceiroNotaEntrada + QStringLiteral(
        "       NVL(CIP.UF, DECODE(F.CGC, NULL, C.UF, F.UF)) UF_CLIENTE_FORNECEDOR,\n"
    ) + kDescricoesNotaEntrada + QStringLiteral(
        "       CASE WHEN EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_MULTICTE IM WHERE IM.CTE_CHAVE_ACESSO = N.CHAVE_ACESSO_NFE)\n"
        "            THEN 'Sim' ELSE 'Não' END MULTICTE,\n"
    ) + kMdeNotaEntrada + kManifestacaoNotaEntrada + QStringLiteral(
        "       DECODE(CAT.DEVOLUCAO, 1, DECODE(EC.SIMPLES_NACIONAL, 1, 2, DECODE(C.CONSUMIDOR_FINAL, 1, 1, 0)),\n"
        "              DECODE(EF.SIMPLES_NACIONAL, 1, 2, 0)) ENQUADRAMENTO,\n"
        "       SUBSTR(CAT.DESCRICAO, 1, 40) NOME_CATEGORIA, CAT.OBRIGATORIO_TITULO_PAGAR, CAT.FRETE EH_FRETE,\n"
        "       CAT.IMPRIME_NOTA_DEVOLUCAO IMPRIME_NOTA, CAT.DEVOLUCAO, CAT.IMPORTACAO, CAT.EXIGE_ORDEM_COMPRA_ANIMAIS,\n"
        "       CAT.NOTA_COMPLEMENTO CATEGORIA_NOTA_COMPLEMENTO, CAT.LIVRO_FISCAL, CAT.CONTABILIZAR, CAT.CREDITO_CIAP,\n"
        "       CAT.REGISTRO_88_GRF, CAT.EXIGE_OS_MNT_APLICACAO_DIRETA, CAT.REALIZAR_APONTAMENTO_RET_REM,\n"
        "       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.CGC CGC_FORNECEDOR, F.CGC_MATRIZ, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
        "       C.CGC CGC_CLIENTE, NVL(F.FORMA_CALCULO_DIFAL, 'U') FORMA_CALCULO_DIFAL, F.NATUREZA_ESTABELECIMENTO,\n"
        "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.UF UF_EMPRESA, E.CGC CGC_EMPRESA, P.CODIGO_PAIS,\n"
        "       NVL(MD.CODIGO_MODELO, MDC.CODIGO_MODELO) CODIGO_MODELO_DOCUMENTO,\n"
        "       (SELECT COUNT(*) FROM NORVA_MAT.ENTRADA_TRANSFERENCIA ET\n"
        "         WHERE ET.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) TRANSFERENCIA,\n"
        "       CT.NUMERO_TIMBRADO, CT.DATA_VALIDADE, TP.NUMERO_TITULO, TP.VALOR VALOR_TITULO,\n"
        "       EMP.DESCRICAO DESCRICAO_EMPENHO, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO, I.DESCRICAO DESCRICAO_INDICE,\n"
        "       PR.DESCRICAO DESCRICAO_PROPRIEDADE, FU.NOME NOME_FUNCIONARIO, TR.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\n"
        "       MT.DESCRICAO DESCRICAO_MODALIDADE_TRANSP, TL.DESCRICAO DESCRICAO_TIPO_LIGACAO,\n"
        "       GT.DESCRICAO DESCRICAO_GRUPO_TENSAO, CIO.DESCRICAO MUNICIPIO_ORIGEM_FRETE, CID.DESCRICAO MUNICIPIO_DESTINO_FRETE,\n"
        "       MDE.ID_MDECONSULTARETORNO,\n"
        // What the detail window's header shows beside its codes, under the names it reads.
        "       TR.RAZAO_SOCIAL RAZAO_SOCIAL, MT.CODIGO_MODALIDADE_TRANSPORTE, MT.DESCRICAO_MODALIDADE_TRANSP, MT.UTILIZA_PLACA,\n"
        "       PR.DESCRICAO DESC_PROPRIEDADE_RURAL, CIO.DESCRICAO CID_ORIG_DESC, CID.DESCRICAO CID_DEST_DESC, CO.DESCRICAO DESCRICAO_CONTRATO,\n"
        "       DECODE(F.CGC, NULL, C.ID_ENTIDADE, F.ID_ENTIDADE) ID_ENTIDADE, FU.NOME NOME,\n"
        "       NVL(MD.DESCRICAO, MDC.DESCRICAO) DESCRICAO_MODELO_DOCUMENTO,\n"
        // The stretches' values echoed, so that a caller finds every parameter whichever
        // stretch the last opening left off.
        "       :CHAVE P_CHAVE, :DATA_INICIAL P_DATA_INICIAL, :DATA_FINAL P_DATA_FINAL, :ELIMINAR_FILTRO_DATA P_ELIMINAR_FILTRO_DATA\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
        "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "  JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = N.CODIGO_INDICE\n"
        "  LEFT JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
        "  LEFT JOIN NORVA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS\n"
        "  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD\n"
        "  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD MDC ON MDC.ID_MODELO_DOCUMENTO_EFD = CAT.ID_MODELO_DOCUMENTO_EFD\n"
        "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
        "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
        "  LEFT JOIN NORVA_GER.EMPENHO EMP ON EMP.CODIGO_EMPENHO = N.CODIGO_EMPENHO\n"
        "  LEFT JOIN NORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = N.CODIGO_OBJETO_CUSTO\n"
        "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        "  LEFT JOIN NORVA_VEN.V_PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
        "  LEFT JOIN NORVA_FIN.CEP CEPP ON CEPP.CEP = PR.CEP\n"
        "  LEFT JOIN NORVA_FIN.CIDADE CIP ON CIP.CODIGO_CIDADE = CEPP.CODIGO_CIDADE\n"
        "  LEFT JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = N.CODIGO_FUNCIONARIO\n"
        "  LEFT JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV BO ON BO.ID_BOLETIM_OCORRENCIA_DEV = N.ID_BOLETIM_OCORRENCIA_DEV\n"
        "  LEFT JOIN NORVA_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
        "  LEFT JOIN NORVA_MAT.MODALIDADE_TRANSPORTE MT ON MT.ID_MODALIDADE_TRANSPORTE = N.ID_MODALIDADE_TRANSPORTE\n"
        "  LEFT JOIN NORVA_FIS.CONTROLE_TIMBRADO CT ON CT.ID_CONTROLE_TIMBRADO = N.ID_CONTROLE_TIMBRADO\n"
        "  LEFT JOIN NORVA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE\n"
        "  LEFT JOIN NORVA_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = F.ID_ENTIDADE\n"
        "  LEFT JOIN NORVA_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = N.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN NORVA_FIN.CONTRATO CO ON CO.ID_CONTRATO = N.ID_CONTRATO\n"
        "  LEFT JOIN NORVA_FIS.V_TIPO_LIGACAO TL ON TL.CODIGO_TIPO_LIGACAO = N.CODIGO_TIPO_LIGACAO\n"
        "  LEFT JOIN NORVA_FIS.V_GRUPO_TENSAO GT ON GT.CODIGO_GRUPO_TENSAO = N.CODIGO_GRUPO_TENSAO\n"
        "  LEFT JOIN NORVA_FIN.CIDADE CIO ON CIO.ID_CIDADE = N.ORIGEM_FRETE\n"
        "  LEFT JOIN NORVA_FIN.CIDADE CID ON CID.ID_CIDADE = N.DESTINO_FRETE\n"
    ) + kUltimoManifestoNotaEntrada + QStringLiteral(
        "  LEFT JOIN NORVA_FIS.MDE_CONSULTARETORNO MDE ON MDE.CHAVE = N.CHAVE_ACESSO_NFE AND MDE.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA > 0\n"
    ) + kNotasCompraPermitidas + QStringLiteral(
        "   AND (CAT.UTILIZA_PERMISSAO_USUARIO = 0\n"
        "        OR EXISTS (SELECT 1 FROM NORVA_MAT.CATEGORIA_ENTRADA_USUARIO CU\n"
        "                    WHERE CU.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA AND CU.USUARIO = USER))\n"
        "   AND (:CODIGO_EMPRESA = 0 OR N.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
        "   AND (:SEQUENCIAL_NOTA_ENTRADA IS NULL OR N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)\n"
        "   AND ((:ABERTA = 'S' AND N.SITUACAO = 'A') OR (:DIVERGENTE = 'S' AND N.SITUACAO = 'D')\n"
        "        OR (:ADVERTENCIA = 'S' AND N.SITUACAO = 'V') OR (:CANCELADA = 'S' AND N.SITUACAO = 'C')\n"
        "        OR (:DENEGADA = 'S' AND N.SITUACAO = 'R') OR (:AG_ANALISE = 'S' AND N.SITUACAO = 'O')\n"
        "        OR (:ANALISADO = 'S' AND N.SITUACAO = 'L')\n"
        "        OR (:FECHADA = 'S' AND (N.SITUACAO = 'F' OR N.DATA_BAIXA_DIVERGENCIA IS NOT NULL)))\n"
        "   /*CHAVE(I)*/ AND N.SEQUENCIAL_NOTA_ENTRADA = :CHAVE /*CHAVE(F)*/\n"
        "   /*DATA(I)*/ AND (N.DATA_ENTRADA BETWEEN :DATA_INICIAL AND :DATA_FINAL OR :ELIMINAR_FILTRO_DATA = 1) /*DATA(F)*/\n"
        "   /*FILTRO*/\n"
        " ORDER BY N.DATA_ENTRADA DESC, N.SEQUENCIAL_NOTA_ENTRADA DESC");
}

namespace {
// The columns the record writes, in the order of the insert.
const char* const kColunasGravadas[] = {
    "SEQUENCIAL_NOTA_ENTRADA", "CODIGO_FORNECEDOR", "CODIGO_EMPRESA", "NOTA_ENTRADA", "SERIE", "ESPECIE", "DATA_EMISSAO",
    "DATA_ENTRADA", "TOTAL_PRODUTOS", "VALOR_SERVICO", "VALOR_TOTAL", "SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS",
    "DESPESAS_ACESSORIAS", "VALOR_IPI", "SENHA", "ORIGEM", "CONFERIDA", "SITUACAO", "SEQUENCIAL_CATEGORIA_ENTRADA",
    "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "CODIGO_CLIENTE", "NOTA_COMPLEMENTO", "SERIE_COMPLEMENTO", "CHAVE_ACESSO_NFE",
    "ID_BOLETIM_OCORRENCIA_DEV", "PLACA_VEICULO", "UF_PLACA", "SEQUENCIAL_TRANSPORTADORA", "TIPO_FRETE", "PESO_BRUTO", "PESO_LIQUIDO",
    "ID_MODELO_DOCUMENTO_EFD", "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES", "MARCA_VOLUMES", "ID_CONTROLE_TIMBRADO", "IMPORTADA",
    "TIPO_DOCUMENTOS_RELACIONADOS", "RATEIO_MANUAL", "ID_CONTRATO", "SEQUENCIAL_TITULO_PAGAR", "VENCIMENTO_PARCELA",
    "CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO", "VOUCHER", "VOUCHER_UTILIZADO", "ORIGEM_FRETE", "DESTINO_FRETE",
    "VALOR_RESSARCIMENTO", "CODIGO_INDICE", "ID_PROPRIEDADE_RURAL", "CODIGO_FUNCIONARIO", "ID_MODALIDADE_TRANSPORTE",
    "OBSERVACOES", "OBSERVACOES_ADICIONAIS", "DOCUMENTO", "NUMERO_COMPLEMENTO", "UF_DESTINO", "VALOR_IMPOSTO_IMPORTACAO",
    "ID_CONTA_CORRENTE_AGENTE", "ID_CONTA_CORRENTE_ENTIDADE", "ID_RECEPCAO_PRODUTO", "REGRA_FINANCEIRA_DEVOLUCAO",
    // who cleared the divergences, when and why (cleared on reopening)
    "USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"};

// How the value of a column is written: as it is, 0 as null, null as 0, null as 'N'.
QString ValorGravado(const QString& c)
{
    // A partner code of 0 means no partner and is stored as null. Null stays null.
    static const QStringList zeroNulo{"CODIGO_FORNECEDOR", "CODIGO_CLIENTE"};
    // Amounts are never written as null by the insert or the update; an empty field becomes 0.
    static const QStringList nuloZero{"TOTAL_PRODUTOS", "VALOR_SERVICO", "VALOR_TOTAL", "SUBSTITUICAO_ICMS", "FRETE",
                                      "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_IMPOSTO_IMPORTACAO"};
    // arg() replaces both occurrences of %1, so CODIGO_CLIENTE becomes DECODE(:CODIGO_CLIENTE, 0,
    // NULL, :CODIGO_CLIENTE).
    if (zeroNulo.contains(c)) return QStringLiteral("DECODE(:%1, 0, NULL, :%1)").arg(c);
    if (nuloZero.contains(c)) return QStringLiteral("NVL(:%1, 0)").arg(c);
    // An invoice that nobody marked is stored as not checked.
    if (c == QLatin1String("CONFERIDA")) return QStringLiteral("NVL(:CONFERIDA, 'N')");
    // The parameter bears the column's own name, which ties each value to the record's field of
    // that name.
    return QLatin1Char(':') + c;
}
} // namespace

// Builds the column list and the value list in one pass over kColunasGravadas, so the two cannot
// drift apart. A new column is added to that array, and to ValorGravado if its null or zero needs
// converting.
QStringList Inclusao()
{
    QStringList colunas, valores;
    for (const char* c : kColunasGravadas) {
        colunas << QString::fromLatin1(c);
        valores << ValorGravado(QString::fromLatin1(c));
    }
    // One list entry per line of the statement, the form the update and the delete share.
    return {QStringLiteral("INSERT /*PRG #1753*/ INTO NORVA_MAT.NOTA_ENTRADA"), QStringLiteral("  (") + colunas.join(QStringLiteral(", ")) + QLatin1Char(')'),
            QStringLiteral("VALUES"), QStringLiteral("  (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')')};
}

// Covers the same columns as the insert, apart from the invoice's key, and finds the row by the
// :OLD_ value, that is, the key the record had before editing.
QStringList Alteracao()
{
    QStringList l{QStringLiteral("UPDATE /*PRG #1753*/ NORVA_MAT.NOTA_ENTRADA SET")};
    // For the access key, IMPRIME_NOTA 0 with IMPORTADA 0 or null writes the typed key. IMPORTADA
    // 1 keeps the stored one, and so does an IMPRIME_NOTA of 1 or null. IMPORTADA here is the
    // value already in the table, while IMPRIME_NOTA is a parameter that Pesquisa() supplies from
    // the category.
    for (const char* c : kColunasGravadas) {
        const QString n = QString::fromLatin1(c);
        // The sequence number identifies the row and is used in the WHERE clause instead.
        if (n == QLatin1String("SEQUENCIAL_NOTA_ENTRADA")) continue;
        // The key of a document the company issues itself or of an imported one stays as stored.
        if (n == QLatin1String("CHAVE_ACESSO_NFE"))
            l << QStringLiteral("       CHAVE_ACESSO_NFE = DECODE(:IMPRIME_NOTA, 0, DECODE(NVL(IMPORTADA, 0), 1, CHAVE_ACESSO_NFE, :CHAVE_ACESSO_NFE),"
                                " CHAVE_ACESSO_NFE),");
        else
            l << QStringLiteral("       %1 = %2,").arg(n, ValorGravado(n));
    }
    // These two columns are not in kColunasGravadas, so the insert does not carry them. Each line
    // from the loop ends in a comma; the last assignment here must not, or the WHERE would follow
    // a comma.
    l << QStringLiteral("       QBCMONORETEN = :QBCMONORETEN,") << QStringLiteral("       VICMSMONORETEN = :VICMSMONORETEN")
      << QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA");
    return l;
}

// Deletes one invoice by the key it was loaded with. Q_Nota_EntradaBeforeDelete refuses beforehand
// when delivered purchase orders still point to the invoice.
QStringList Exclusao()
{
    return {QStringLiteral("DELETE /*PRG #1753*/ FROM NORVA_MAT.NOTA_ENTRADA"),
            QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA")};
}

// Fills the company choice with the permitted companies plus a "<Todas>" row whose code 0 is what
// Pesquisa() takes as no company filter.
QString Empresas()
{
    // TO_CHAR with '09' leaves a blank for the sign, so company 5 reads "( 05) " and then its
    // name. The two digits lead the text, which makes ORDER BY 2 sort one- and two-digit companies
    // by code. Both halves of the UNION need the same number of columns.
    return QStringLiteral(
        "SELECT /*PRG #1753*/ CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL,\n"
        "       NORVA.SO_NUMERO(CGC) CNPJ\n"
        "  FROM NORVA_FIS.EMPRESA\n"
        " WHERE CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS)\n"
        "UNION\n"
        "SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL, NULL CNPJ FROM DUAL\n"
        "ORDER BY 2");
}

// A company without a row of its own gives an empty result, not defaults, so a reader has to allow
// for that.
QString ParametrosNotaEntrada()
{
    return QStringLiteral(
        "SELECT /*PRG #1753*/ MASCARA_NUMERO_DOCUMENTO, PERMITE_VARIAS_ORDENS_COMPRA, UTILIZA_CONSOLE_DIVERGENCIA\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA_PARAMETROS\n"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// Takes no parameter and has no WHERE clause, since these settings are not kept per company.
QString ConfigNorva()
{
    return QStringLiteral("SELECT /*PRG #1753*/ CODIGO_PAIS_EMPRESA, CALCULO_FATURAMENTO FROM NORVA.CONFIG_NORVA");
}

// Reads the company's own row. ParametroMultiCte() uses the same table but also accepts the head
// company's row.
QString FluxoEntrada()
{
    return QStringLiteral("SELECT /*PRG #1753*/ FLUXO_ENTRADA FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// The integration switch reads as 0 when it was never set; the other columns can come back null.
QString ParametrosNFe()
{
    return QStringLiteral(
        "SELECT /*PRG #1753*/ UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, TIPO_EMISSOR, NVL(ATIVAR_INTEGRACAO_MULTI_CTE, 0) ATIVAR_INTEGRACAO_MULTI_CTE\n"
        "  FROM NORVA_VEN.PARAMETROS\n"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// Lists one company's received documents whose key is not yet on a purchase invoice; unlike in
// Pesquisa(), company 0 does not mean all. :ignorar_importacao chooses between pending (0, also
// for null) and ignored (1) documents, and ELIMINAR_FILTRO_DATA = 1 switches the issue period off.
// b_mdeClick reads CHAVE, ESPECIE, MDEDESCRICAO and the quoted lower-case "check" by name.
QString ImportaXml()
{
    // The namespace argument for EXTRACTVALUE, with its SQL quotes included. The paths below carry
    // no prefix, so without this default namespace they would match nothing in a CT-e.
    static const QString kCte = QStringLiteral("'xmlns=\"http://www.portalfiscal.inf.br/cte\"'");
    // Builds a subquery that takes one text out of the XML stored for the row's key. ROWNUM = 1
    // keeps it to a single value when a key has several XMLs, and a key without one yields null,
    // which lets the NVLs fall back to the document's own columns.
    const auto lidoDoXml = [](const char* caminho) {
        return QStringLiteral("(SELECT EXTRACTVALUE(XMLTYPE(X.ARQUIVO_XML), '%1', %2)\n"
                              "                   FROM NORVA_FIS.MDE_XMLNFE X\n"
                              "                  WHERE X.CHAVE = MDE.CHAVE AND X.ARQUIVO_XML IS NOT NULL AND ROWNUM = 1)")
            .arg(QLatin1String(caminho), kCte);
    };
    // For a CT-e, the issuer's CNPJ and name come from the XML first, but the amount comes from it
    // only when VALOR_TOTAL is null. The customer join feeds no column, and DISTINCT folds the
    // repeats it could cause; DISTINCT also requires the sorting column to be selected.
    // MDEDESCRICAO is compared with "DESACORDO" in b_mdeClick, so its wording matters. LPAD brings
    // the NSU to 15 digits: 1234 becomes 000000000001234.
    return QStringLiteral(
               "SELECT DISTINCT /*PRG #1753*/ 0 \"check\", MDE.ID_MDECONSULTARETORNO, MDE.CHAVE, MDE.SITUACAO_NFE SITUACAO, MDE.SERIE, MDE.NNF,\n"
               "       DECODE(MDE.TIPO_CONSULTA, 'CTE', NVL(%1, MDE.CNPJ_EMITENTE), MDE.CNPJ_EMITENTE) CNPJ,\n"
               "       DECODE(MDE.TIPO_CONSULTA, 'CTE', NVL(%2, NVL(MDE.NOME_EMITENTE, NVL(F.RAZAO_SOCIAL, '<NÃO IDENTIFICADO>'))),\n"
               "              NVL(MDE.NOME_EMITENTE, NVL(F.RAZAO_SOCIAL, '<NÃO IDENTIFICADO>'))) NOMEEMITENTE,\n"
               "       NVL(MDE.VALOR_TOTAL, DECODE(MDE.TIPO_CONSULTA, 'CTE', TO_NUMBER(%3), NULL)) VALORTOTAL,\n"
               "       MDE.DHEMI DTEMISSAO, MDE.HANDLE, MDE.TIPO_CONSULTA ESPECIE, DECODE(MDE.XML_DOWNLOAD, 'S', 'Sim', 'Não') XML,\n"
               "       'Não' CADASTRADO, HM.EVENTO,\n"
               "       DECODE(HM.EVENTO, '1', 'Confirmação da Operação', 'CO', 'Confirmação da Operação', '2', 'Ciência da Operação',\n"
               "              'CC', 'Ciência da Operação', '3', 'Desconhecimento', 'DO', 'Desconhecimento', '4', 'Operação não Realizada',\n"
               "              'OR', 'Operação não Realizada', 'X', 'Desacordo', 'CX', 'Cancelamento Desacordo') MDEDESCRICAO,\n"
               "       MDE.ARQUIVO_XML_INVALIDO, MDE.CIENCIAOPERACAO_CONFIRMADA,\n"
               "       DECODE(HM.ID_HISTORICO_MANIFESTO, NULL, 'Não', DECODE(HM.EVENTO, '1', 'Sim/Confirmado', 'Sim')) MDE,\n"
               "       CASE WHEN EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_MULTICTE IM WHERE IM.CTE_CHAVE_ACESSO = MDE.CHAVE)\n"
               "            THEN 'Sim' ELSE 'Não' END MULTICTE,\n"
               "       NVL(MDE.IGNORAR_IMPORTACAO, 0) IGNORAR_IMPORTACAO, MDE.NSU, MDE.CODIGO_EMPRESA,\n"
               "       LPAD(MDE.NSU, 15, '0') NSU_COMPLETO\n"
               "  FROM NORVA_FIS.MDE_CONSULTARETORNO MDE\n"
               "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CGC = REPLACE(MDE.CNPJ_EMITENTE, CHR(13), '')\n"
               "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CGC = REPLACE(MDE.CNPJ_EMITENTE, CHR(13), '')\n"
               "  LEFT JOIN NORVA_NFE.HISTORICO_MANIFESTO HM ON HM.ID_HISTORICO_MANIFESTO =\n"
               "       (SELECT MAX(H.ID_HISTORICO_MANIFESTO) FROM NORVA_NFE.HISTORICO_MANIFESTO H WHERE H.CHAVE_ACESSO = MDE.CHAVE)\n"
               " WHERE MDE.CODIGO_EMPRESA = :codigo_empresa\n"
               "   AND (TRUNC(MDE.DHEMI) BETWEEN :data_inicial AND :data_final OR :ELIMINAR_FILTRO_DATA = 1)\n"
               "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA NE WHERE NE.CHAVE_ACESSO_NFE = MDE.CHAVE)\n"
               "   AND NVL(MDE.IGNORAR_IMPORTACAO, 0) = :ignorar_importacao\n"
               "/*FILTRO*/\n"
               " ORDER BY MDE.ID_MDECONSULTARETORNO DESC")
        .arg(lidoDoXml("//cteProc/CTe/infCte/emit/CNPJ/text()"), lidoDoXml("//cteProc/CTe/infCte/emit/xNome/text()"),
             lidoDoXml("//cteProc/CTe/infCte/vPrest/vTPrest/text()"));
}

// Only 1 marks the document as ignored; any other argument brings it back. The row then changes
// sides in ImportaXml(), which filters on the same column.
QString IgnorarImportacao(int valor)
{
    return (valor == 1 ? QStringLiteral("UPDATE norva_fis.mde_consultaretorno SET ignorar_importacao = 1")
                       : QStringLiteral("UPDATE norva_fis.mde_consultaretorno SET ignorar_importacao = 0")) +
           QStringLiteral("\nWHERE id_mdeconsultaretorno = :id_mdeconsultaretorno");
}

// Shows every event of one key, newest first by date. The lists, by contrast, take the highest ID
// as the last event.
QString HistoricoManifesto()
{
    return QStringLiteral(
        "SELECT H.*,\n"
        "       DECODE(H.EVENTO, '1', 'Confirmação da Operação', 'CO', 'Confirmação da Operação', '2', 'Ciência da Operação',\n"
        "              'CC', 'Ciência da Operação', '3', 'Desconhecimento', 'DO', 'Desconhecimento', '4', 'Operação não Realizada',\n"
        "              'OR', 'Operação não Realizada', 'X', 'Desacordo') DESCR_EVENTO\n"
        "  FROM NORVA_NFE.HISTORICO_MANIFESTO H\n"
        " WHERE H.CHAVE_ACESSO = :chave\n"
        " ORDER BY H.DATA_EVENTO DESC");
}

// Returns the stored replies of the key's disagreements, latest first. EnviarManifestacao reads
// the first row only, so after a second disagreement the newer protocol is the one cancelled. The
// 'X' must match the code stored there.
QString RetornoDesacordo()
{
    return QStringLiteral(
        "SELECT H.WEBSERVICE_RETORNO FROM NORVA_NFE.HISTORICO_MANIFESTO H\n"
        " WHERE H.CHAVE_ACESSO = :chave AND H.EVENTO = 'X'\n"
        " ORDER BY H.ID_HISTORICO_MANIFESTO DESC");
}

// Starts from the company and joins the settings and the state outward, so a company without
// e-document settings still yields a row; that is how ConectarServicoXml can name the CNPJ in its
// error. LOWER on the host also serves the scheme test there.
QString ParametrosEDoc()
{
    return QStringLiteral(
        "SELECT /*PRG #1753*/ P.XML_USUARIO, LOWER(P.XML_HOST) XML_HOST, P.XML_PORTA, P.XML_GRUPO, P.XML_SENHA, P.EDOC_SERIE_SCAN,\n"
        "       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, NORVA.SO_NUMERO(E.CGC) CNPJ, P.IDENTIFICACAO_AMBIENTE_NFE,\n"
        "       ES.FUSO_HORARIO, ES.UF\n"
        "  FROM NORVA_FIS.EMPRESA E\n"
        "  LEFT JOIN NORVA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
        "  LEFT JOIN NORVA_MAT.ESTADO ES ON ES.UF = E.UF\n"
        " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// Gives date and time as one text joined by 'T', without an offset. CURRENT_DATE follows the
// session's time zone, while the history row is stamped with SYSDATE, the database server's clock.
QString DataHoraEvento()
{
    return QStringLiteral(
        "select to_char(current_date, 'RRRR-MM-DD')||'T'||to_char(current_date, 'HH24:MI:SS') as data_hora_evento from dual");
}

// The block does not commit, which leaves that to the transaction it runs in. Date and user come
// from the database session, the justification is stored as null, and the row's ID is not
// supplied; since the last event is the one with the highest ID, those IDs have to grow with time.
QString GravaHistoricoManifesto()
{
    return QStringLiteral(
        "BEGIN\n"
        "  INSERT INTO NORVA_NFE.HISTORICO_MANIFESTO (CHAVE_ACESSO, DATA_EVENTO, EVENTO, JUSTIFICATIVA, USUARIO, WEBSERVICE_RETORNO)\n"
        "  VALUES (:pv_chave, sysdate, :pv_manifesto_tipo, NULL, user, :vv_webservice_retorno);\n"
        "END;");
}

// Puts ordinary and complementary items in one list. TIPO tells them apart, and
// ComplementarMultiCte compares its exact text to decide which table an error log goes to, so the
// literal must stay the same in both places.
QString MultiCte()
{
    // One half per kind of item; the search's marker stands in both.
    const auto metade = [](bool complementar) {
        const QString tabela = complementar ? QStringLiteral("NORVA_VEN.MULTICTE_COMPLEMENTAR") : QStringLiteral("NORVA_VEN.ITEM_MULTICTE");
        // UNION ALL matches columns by position, so what a complementary item does not have is
        // filled with NULL in the same place. Its own key goes out as ID_ITEM_MULTICTE; an ID
        // therefore identifies an item only together with TIPO.
        const QString colunas = complementar
                                    ? QStringLiteral("I.ID_MULTICTE_COMPLEMENTAR ID_ITEM_MULTICTE, NULL SEQUENCIAL_ROMANEIO, NULL SEQUENCIAL_PEDIDO, I.INTEGRADO,\n"
                                                     "       I.PROTOCOLO_INTEGRACAO, NULL PROTOCOLO_INTEGRACAO_CARGA, NULL TOKEN_NF,")
                                    : QStringLiteral("I.ID_ITEM_MULTICTE, I.SEQUENCIAL_ROMANEIO, I.SEQUENCIAL_PEDIDO, I.INTEGRADO,\n"
                                                     "       I.PROTOCOLO_INTEGRACAO, I.PROTOCOLO_INTEGRACAO_CARGA, I.TOKEN_NF,");
        // The marker %5 decides the join: LEFT keeps an ordinary item without a received document,
        // with empty MDE columns, while the blank of the complementary half makes an inner join
        // that drops such an item. Finished items are left out of both halves. The five texts go
        // in through a single arg() call, so nothing inserted is scanned for markers again.
        return QStringLiteral(
                   "SELECT /*PRG #1753*/ %1\n"
                   "       I.CTE_NUMERO, I.CTE_SERIE, I.CTE_CHAVE_ACESSO, I.CTE_DATA_EMISSAO, I.CTE_SITUACAO,\n"
                   "       DECODE(I.CTE_SITUACAO, 'A', 'Autorizada', 'C', 'Cancelada', 'G', 'Denegada', 'D', 'Digitação',\n"
                   "              'P', 'Processamento', 'R', 'Rejeitada', 'T', 'Transmitida', 'V', 'Validada', 'I', 'Incompleta')\n"
                   "              DESCRICAO_CTE_SITUACAO,\n"
                   "       I.CTE_XML, %2 CTE_PDF, I.CTE_LOG_ERROS, I.CTE_FINALIZADO, '%3' TIPO,\n"
                   "       MDE.ID_MDECONSULTARETORNO, MDE.CHAVE, MDE.SITUACAO_NFE SITUACAO, MDE.SERIE, MDE.NNF, MDE.CNPJ_EMITENTE, MDE.NOME_EMITENTE,\n"
                   "       MDE.VALOR_TOTAL, MDE.DHEMI, MDE.HANDLE, MDE.TIPO_CONSULTA ESPECIE, DECODE(MDE.XML_DOWNLOAD, 'S', 'Sim', 'Não') XML,\n"
                   "       MDE.ARQUIVO_XML_INVALIDO, MDE.CIENCIAOPERACAO_CONFIRMADA,\n"
                   "       NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE) CODIGO_CLIENTE_FORNECEDOR,\n"
                   "       N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO SITUACAO_NOTA_ENTRADA, N.NUMERO_DOCUMENTO DOCUMENTO_NOTA_ENTRADA,\n"
                   "       N.DATA_EMISSAO EMISSAO_NOTA_ENTRADA, N.SERIE SERIE_NOTA_ENTRADA\n"
                   "  FROM %4 I\n"
                   "  %5 JOIN NORVA_FIS.MDE_CONSULTARETORNO MDE ON MDE.CHAVE = I.CTE_CHAVE_ACESSO\n"
                   "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CGC = MDE.CNPJ_EMITENTE\n"
                   "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CGC = MDE.CNPJ_EMITENTE\n"
                   "  LEFT JOIN (SELECT NE.*, NE.NOTA_ENTRADA NUMERO_DOCUMENTO FROM NORVA_MAT.NOTA_ENTRADA NE) N\n"
                   "         ON N.CHAVE_ACESSO_NFE = I.CTE_CHAVE_ACESSO\n"
                   " WHERE I.CTE_FINALIZADO = 0\n"
                   "   AND (TRUNC(I.CTE_DATA_EMISSAO) BETWEEN :data_inicial AND :data_final OR :ELIMINAR_FILTRO_DATA = 1)\n"
                   "/*FILTRO*/\n")
            .arg(colunas, complementar ? QStringLiteral("NULL") : QStringLiteral("I.CTE_PDF"),
                 complementar ? QStringLiteral("MultiCTe Complementar") : QStringLiteral("MultiCTe"), tabela,
                 complementar ? QString() : QStringLiteral("LEFT"));
    };
    // The order applies to the joined result, hence the column position: 1 is the item's ID, so
    // items of both tables are interleaved by number. A filter has to be put into both halves, or
    // the other half would stay unfiltered.
    return metade(false) + QStringLiteral("UNION ALL\n") + metade(true) + QStringLiteral(" ORDER BY 1 DESC");
}

// Just the qualified name of a database function, not a statement that can be run by itself.
QString DescricaoSituacaoTelas() { return QStringLiteral("NORVA_NFE.DESCRICAO_SITUACAO_TELAS"); }

// The COMMIT inside the block ends whatever transaction is open on the session, so running it in
// the middle of a save would make the half-done changes permanent.
QString NotaSuprimento()
{
    return QStringLiteral("BEGIN /*PRG #1753*/ NORVA_MAT.PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO(:MODO); COMMIT; END;");
}

// The (+) keeps a company without a country: the row still comes back with CODIGO_PAIS null, a
// case Q_Nota_EntradaAfterInsert tests before comparing the code.
QString EmpresaNovaNota()
{
    return QStringLiteral(
        "SELECT /*PRG #1753*/ E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS\n"
        "  FROM NORVA_FIS.EMPRESA E, NORVA_FIS.PAIS P\n"
        " WHERE P.ID_PAIS(+) = E.ID_PAIS\n"
        "   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// Every run uses up a number, and a rollback does not return it, so an invoice that is begun and
// abandoned leaves a gap.
QString ProximaNota() { return QStringLiteral("SELECT NORVA_MAT.SQ_NOTA_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL "); }

// Has no commit of its own, since Q_Nota_EntradaAfterPost runs it within the save and it should be
// undone with it. Posting the same invoice again merely sets the same value.
QString BoletimRecebido()
{
    return QStringLiteral(
        "UPDATE /*PRG #1753*/ norva_ven.boletim_ocorrencia_dev\n"
        "SET situacao = 'I'\n"
        "WHERE id_boletim_ocorrencia_dev = :id_boletim_ocorrencia_dev");
}

// COUNT returns a row even when nothing matches, so the deletion guard can read QTDE without
// testing for an empty result; 0 lets the deletion go on.
QString OrdemCompraEntregue()
{
    return QStringLiteral(
        "SELECT /*PRG #1753*/ COUNT(*) QTDE FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// The quoted aliases keep their case, accents and blank, so they can serve as captions; code that
// reads these columns by name has to use them exactly as written.
QString Fornecedores()
{
    return QStringLiteral("SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC \"CNPJ\" FROM NORVA_MAT.FORNECEDOR");
}

// Differs from Empresas() in asking a database function for the permission and in bringing the
// base path for the export. The path is an outer join: a company without book settings stays in
// the list with a null path, and so does "<Todas>".
QString ExportarXmlEmpresas()
{
    return QStringLiteral(
        "SELECT /*PRG #1753*/ E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL,\n"
        "       PL.caminho_base, E.CGC\n"
        "  FROM NORVA_FIS.EMPRESA E, NORVA_FIS.PARAMETRO_LIVROS PL\n"
        " WHERE NORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
        "   AND PL.CODIGO_EMPRESA(+) = E.CODIGO_EMPRESA\n"
        "UNION\n"
        "SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL, NULL caminho_base, NULL CGC FROM DUAL\n"
        "ORDER BY 2");
}

// Lists the invoices that can be exported: the inner join on the stored XML leaves out those
// without one. The category is an outer join here, so an invoice without a category appears
// although Pesquisa() would not show it. The entry period is mandatory, as there is no switch to
// turn it off, and "CHECK" is quoted because it is a reserved word.
QString ExportarXmlNotas()
{
    return QStringLiteral(
        "SELECT /*PRG #1753*/ 0 \"CHECK\", N.*,\n"
        "       NVL(MD.CODIGO_MODELO, MDC.CODIGO_MODELO) CODIGO_MODELO_DOCUMENTO,\n"
        "       DECODE(MD.ID_MODELO_DOCUMENTO_EFD, NULL, MDC.DESCRICAO, MD.DESCRICAO) DESCRICAO_MODELO_DOCUMENTO,\n"
    ) + kDescricoesNotaEntrada + kParceiroNotaEntrada + QStringLiteral(
        "       DECODE(F.CGC, NULL, C.CGC, F.CGC) CGC_FORNECEDOR,\n"
    ) + kMdeExportacao + kManifestacaoNotaEntrada + QStringLiteral(
        "       TP.VALOR VALOR_TITULO, X.ARQUIVO_XML DOWNLOAD, X.CHAVE\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
        "  JOIN NORVA_FIS.MDE_XMLNFE X ON X.CHAVE = N.CHAVE_ACESSO_NFE AND X.ARQUIVO_XML IS NOT NULL\n"
        "  LEFT JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD\n"
        "  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD MDC ON MDC.ID_MODELO_DOCUMENTO_EFD = CAT.ID_MODELO_DOCUMENTO_EFD\n"
        "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
        "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
        "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        "  LEFT JOIN NORVA_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = N.SEQUENCIAL_TITULO_PAGAR\n"
    ) + kUltimoManifestoNotaEntrada + QStringLiteral(
        " WHERE (:CODIGO_EMPRESA = 0 OR N.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
    ) + kNotasCompraPermitidas + QStringLiteral(
        "   AND N.DATA_ENTRADA BETWEEN :DATA_INICIAL AND :DATA_FINAL");
}

// ---- the forced download of a destined document's XML ----
QString CodigoOrgaoPorUF() { return QStringLiteral("select codigo_orgao_sefaz from norva_mat.estado where uf = :puf"); }

// Adds a row without looking for an XML already stored under the key; VerificaXml() and
// ExcluiXml() serve that purpose. The row's ID is not supplied, yet the reading statements sort by
// it.
QString InsereXmlDestinado()
{
    return QStringLiteral(
        "INSERT INTO NORVA_FIS.MDE_XMLNFE (CHAVE, ID_MDECONSULTARETORNO, TIPO_CONSULTA, ARQUIVO_XML)\n"
        "VALUES (:chave, :id_mdeconsultaretorno, :tipo_consulta, :arquivo_xml)");
}

// Sets the three flags together, so that the document reads as acknowledged, downloaded and
// exported at once; XML_DOWNLOAD 'S' is what ImportaXml() shows as 'Sim'. The text replaces any
// web service reply kept in the row.
QString MarcaDownloadNFe()
{
    return QStringLiteral(
        "UPDATE NORVA_FIS.MDE_CONSULTARETORNO\n"
        "   SET CIENCIAOPERACAO_CONFIRMADA = 'S', XML_DOWNLOAD = 'S', XML_EXPORTADO = 'S',\n"
        "       WEBSERVICE_RETORNO = 'Download NFe gerado a partir da importação'\n"
        " WHERE ID_MDECONSULTARETORNO = :id_mdeconsultaretorno");
}

// Sets the same flags as for an NF-e but leaves the row's stored web service reply as it is.
QString MarcaDownloadCTe()
{
    return QStringLiteral(
        "UPDATE NORVA_FIS.MDE_CONSULTARETORNO\n"
        "   SET CIENCIAOPERACAO_CONFIRMADA = 'S', XML_DOWNLOAD = 'S', XML_EXPORTADO = 'S'\n"
        " WHERE ID_MDECONSULTARETORNO = :id_mdeconsultaretorno");
}

// Returns the ID beside the content so that a single stored XML can be removed with ExcluiXml().
// Rows whose XML is null are returned too.
QString VerificaXml()
{
    return QStringLiteral("SELECT X.ID_XMLNFE, X.ARQUIVO_XML FROM NORVA_FIS.MDE_XMLNFE X WHERE X.CHAVE = :chave ORDER BY X.ID_XMLNFE");
}

// Works by the row's ID and not by the key, so other XMLs stored for the same document remain.
QString ExcluiXml() { return QStringLiteral("DELETE FROM NORVA_FIS.MDE_XMLNFE WHERE ID_XMLNFE = :id_xmlnfe"); }

// ---- the entry generation from a stored XML ----
QString MarcaCancelada()
{
    // Changes the situation text only. ImportaXml() does not filter on it, so the document stays
    // in the list and shows as cancelled.
    return QStringLiteral("UPDATE NORVA_FIS.MDE_CONSULTARETORNO SET SITUACAO_NFE = 'CANCELADA' WHERE ID_MDECONSULTARETORNO = :id_mdeconsultaretorno");
}

// Besides naming the situation, it flags the XML as invalid and sets the ignore mark, which moves
// the document from the pending to the ignored list. IgnorarImportacao(0) would bring it back
// there, but the other two values would stay.
QString MarcaGtve()
{
    return QStringLiteral(
        "UPDATE NORVA_FIS.MDE_CONSULTARETORNO SET SITUACAO_NFE = 'GTVe', ARQUIVO_XML_INVALIDO = 'S', IGNORAR_IMPORTACAO = 1\n"
        " WHERE ID_MDECONSULTARETORNO = :id_mdeconsultaretorno");
}

// Can return several rows for a key, the lowest ID first, or none. Null content is not filtered
// out here, unlike in the XML subqueries of ImportaXml().
QString XmlArmazenado()
{
    return QStringLiteral("SELECT X.ARQUIVO_XML FROM NORVA_FIS.MDE_XMLNFE X WHERE X.CHAVE = :chave ORDER BY X.ID_XMLNFE");
}

// Tells whether this company has already entered the key. The company matters: the check inside
// ImportaXml() looks for the key on any company's invoice.
QString ConsultaNota()
{
    return QStringLiteral(
        "SELECT N.NOTA_ENTRADA, N.DATA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA N\n"
        " WHERE N.CODIGO_EMPRESA = :codigo_empresa AND N.CHAVE_ACESSO_NFE = :chave_acesso_nfe");
}

// Matches the document number of the linked entity, not the supplier's own CGC, so a supplier
// without an entity is not found. When several suppliers share the number, the lowest code comes
// first.
QString FornecedorPorCnpj()
{
    return QStringLiteral(
        "SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, F.UF FROM NORVA_MAT.FORNECEDOR F, NORVA_VEN.ENTIDADE E\n"
        " WHERE E.ID_ENTIDADE = F.ID_ENTIDADE AND E.CPF_CNPJ = :cpf_cnpj ORDER BY F.CODIGO_FORNECEDOR");
}

// ---- the shipper platform's CT-e import ----
QString ParametroMultiCte()
{
    // The company's own row, or a branch's whose head it is; a configured account must be of
    // the same companies, else no row qualifies and every setting reads as absent.
    return QStringLiteral(
        "SELECT NVL(P.MULTICTE_CATEGORIA, 0) MULTICTE_CATEGORIA, NVL(P.MULTICTE_COMP_CATEGORIA, 0) MULTICTE_COMP_CATEGORIA,\n"
        "       NVL(P.MULTICTE_CONTA_CONTABIL, 0) MULTICTE_CONTA_CONTABIL, NVL(P.MULTICTE_OBJETO_CUSTO, 0) MULTICTE_OBJETO_CUSTO,\n"
        "       CC.DESCRICAO DESCR_CONTA_CONTABIL_MC, NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO, CC.CONTA,\n"
        "       OC.DESCRICAO DESCR_OBJETO_CUSTO_MC\n"
        "  FROM NORVA_VEN.PARAMETROS P\n"
        "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = P.MULTICTE_CONTA_CONTABIL\n"
        "  LEFT JOIN NORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = P.MULTICTE_OBJETO_CUSTO\n"
        " WHERE (P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "        OR P.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))\n"
        "   AND (NVL(P.MULTICTE_CONTA_CONTABIL, 0) = 0 OR CC.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "        OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))\n"
        " ORDER BY DECODE(P.CODIGO_EMPRESA, :CODIGO_EMPRESA, 0, 1)");
}

// Chooses the table by the kind of item and the row by how it is addressed. By item, the statement
// expects :ID_ITEM and touches one record; by protocol, it expects :PROTOCOLO_INTEGRACAO and
// writes the same text on every item of that protocol. GravaLogErroMultiCTE binds to suit, and a
// null text clears the log, as at the start of each import.
QString LogErroMultiCte(bool complementar, bool porItem)
{
    // The list gives a complementary item's ID under the name ID_ITEM_MULTICTE, but it belongs to
    // this table. With the wrong flag the same number would address an unrelated ordinary item.
    if (complementar)
        return porItem ? QStringLiteral("UPDATE NORVA_VEN.MULTICTE_COMPLEMENTAR SET CTE_LOG_ERROS = :CTE_LOG_ERROS WHERE ID_MULTICTE_COMPLEMENTAR = :ID_ITEM")
                       : QStringLiteral("UPDATE NORVA_VEN.MULTICTE_COMPLEMENTAR SET CTE_LOG_ERROS = :CTE_LOG_ERROS WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO");
    // For ordinary items; both forms use the parameter names of the complementary ones, so the
    // caller binds alike for either table.
    return porItem ? QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET CTE_LOG_ERROS = :CTE_LOG_ERROS WHERE ID_ITEM_MULTICTE = :ID_ITEM")
                   : QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET CTE_LOG_ERROS = :CTE_LOG_ERROS WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO");
}

} // namespace NotaEntradaNovoSQL
