// The loose-invoice frame: the selection under key 0, its queries, numbering, the status
// block with the titles' renumbering, and the standard blocks of a form.
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "printing/common/FormatoEdicao.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <cmath>

namespace {

// A text joined into one line, in up to `maximo` slices of `largura`; the empty slices
// are left out.
QStringList Fatias(const QString& texto, int largura, int maximo)
{
    const QString t = JuntaLinhas(texto);
    QStringList r;
    // A text is cut at fixed widths, without regard to words: 100 characters at width 48 and at
    // most 3 give slices of 48, 48 and 4, while characters past largura * maximo are dropped (from
    // 145 on here). An empty text gives an empty list, so a caller that prints one row for each
    // slice takes no row for it.
    for (int i = 0; i < maximo && largura > 0; ++i) {
        const QString f = t.mid(i * largura, largura);
        if (!f.isEmpty()) r << f;
    }
    return r;
}

} // namespace

TEdicaoNotaAvulsa::TEdicaoNotaAvulsa(TComponent* owner, TRDprint* impressora, const TLayoutNotaAvulsa& layout)
    : TTrabalhoEdicao(owner, impressora, QStringLiteral("nota avulsa")), l(layout)
{
}

TEdicaoNotaAvulsa::~TEdicaoNotaAvulsa() = default;

// ---- statements ---------------------------------------------------------------------------

QString TEdicaoNotaAvulsa::SqlCabecalho() const
{
    // One statement brings every selected invoice, a row each. It has no parameter: the keys are
    // the rows of NORVA.CLAUSULA_IN under CHAVE 0, which must be filled before the query opens.
    // The column names and aliases are a contract with the blocks below, which read them by name
    // through Texto and Valor.
    QStringList s;
    // A layout option that needs another table appears up to three times in this chain: its
    // columns, its table and its join. They must change together, as a column without its table
    // fails to parse and a table without its join multiplies the invoices. TIPO_FRETE comes out as
    // '1' for 'C' and '2' for anything else, null included, and FreteCif and the totals test those
    // two texts. Quotes in semTransportadora are doubled because the text becomes an SQL literal.
    s << Etiquetado(QStringLiteral("SELECT"), etiqueta) + QStringLiteral(" NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA,")
      << QStringLiteral("       NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.CODIGO_FORNECEDOR, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE,")
      << (l.horaSaida ? QStringLiteral("       NOTA_SAIDA.DATA_SAIDA, TO_CHAR(SYSDATE,'HH24:MI:SS') HORA_SAIDA, NOTA_SAIDA.DATA_EMISSAO,")
                      : QStringLiteral("       NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO,"))
      << QStringLiteral("       NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO,")
      << QStringLiteral("       NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS,")
      << QStringLiteral("       NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES,")
      << QStringLiteral("       NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.PRORROGACAO_VENCIMENTO,")
      << QStringLiteral("       NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,")
      << QStringLiteral("       NOTA_SAIDA.SEQUENCIAL_LANCAMENTO, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.CODIGO_EMPRESA,")
      << (l.empresaEmitente ? QStringLiteral("       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.SIF,") : QString())
      << (l.regimeRicms ? QStringLiteral("       CLIENTE.REGIME_RICMS_DECRETO_49113,") : QString())
      << (l.nomeSoEntidade ? QStringLiteral("       ENTIDADE.NOME NOME_CLIENTE,")
                           : QStringLiteral("       ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME NOME_CLIENTE,"))
      << QStringLiteral("       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,")
      << QStringLiteral("       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA,")
      << (l.enderecoDaPropriedade
              ? QStringLiteral("       NVL(PROPRIEDADE_RURAL.DESCRICAO, ENTIDADE.ENDERECO ||' '|| ENTIDADE.NUMERO ) ENDERECO_CLIENTE,\n"
                               "       NVL(PROPRIEDADE_RURAL.BAIRRO, ENTIDADE.BAIRRO) BAIRRO_CLIENTE,")
              : QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.ENDERECO || ' ' || ENTIDADE.NUMERO,\n"
                               "              PROPRIEDADE_RURAL.ENDERECO || ' ' || PROPRIEDADE_RURAL.NUMERO) ENDERECO_CLIENTE,\n"
                               "       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.BAIRRO, NULL) BAIRRO_CLIENTE,"))
      << QStringLiteral("       CASE WHEN CONFIG_NORVA.CALCULO_FATURAMENTO = 'METODO_C' THEN")
      << QStringLiteral("              DECODE(ENTIDADE.UF, 'EX', NULL,")
      << QStringLiteral("                     REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ, '.', ''), '-', ''), '/', ''))")
      << QStringLiteral("            ELSE DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CGC) END CGC_CLIENTE,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.RG_INSCRICAO),")
      << QStringLiteral("              PROPRIEDADE_RURAL.INSCRICAO_PRODUTOR) INSCRICAO_ESTADUAL_CLIENTE,")
      << QStringLiteral("       CLIENTE.E_MAIL, DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.FONE) FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE,")
      << QStringLiteral("       CLIENTE.CEP_COBRANCA,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.CIDADE, C.DESCRICAO) CIDADE_CLIENTE,")
      << QStringLiteral("       CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,")
      << QStringLiteral("       CLIENTE.ENDERECO_COBRANCA || ' ' || CLIENTE.NUMERO_COBRANCA ENDERECO_COBRANCA,")
      << QStringLiteral("       CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.CEP),")
      << QStringLiteral("              PROPRIEDADE_RURAL.CEP) CEP_CLIENTE,")
      << QStringLiteral("       CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA, CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA,")
      << QStringLiteral("       CLIENTE.TIPO_PESSOA,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.UF), C.UF) UF_CLIENTE,")
      << QStringLiteral("       CLIENTE.CGC_MATRIZ, CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO,")
      << QStringLiteral("       CLIENTE.PONTO_REFERENCIA, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,")
      << (l.tipoPessoaTransportadora ? QStringLiteral("       ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE TIPO_PESSOA_TRANSP,") : QString())
      << (l.condicaoPagamento ? QStringLiteral("       CP.DESCRICAO DESCRICAO_PAGAMENTO, EC.DESCRICAO DESCRICAO_COBRANCA,") : QString())
      << QStringLiteral("       NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, '") + QString(l.semTransportadora).replace(QLatin1Char('\''), QStringLiteral("''")) +
             QStringLiteral("', TRANSPORTADORA.RAZAO_SOCIAL)")
      << QStringLiteral("         RAZAO_SOCIAL_TRANSPORTADORA,")
      << TTrabalhoEdicao::ColunasTransportadora()
      << QStringLiteral("       NOTA_SAIDA.PLACA_VEICULO, NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA,")
      << QStringLiteral("       CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,")
      << (l.vendaOrgaoPublico ? QStringLiteral("       CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO,") : QString())
      << QStringLiteral("       NORVA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,")
      << QStringLiteral("       NORVA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,")
      << QStringLiteral("       NORVA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,")
      << (l.baseIcmsSoComImposto
              ? QStringLiteral("       DECODE(NORVA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA),0,0,NORVA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) BASE_ICMS,")
              : QStringLiteral("       NORVA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,"))
      << QStringLiteral("       NORVA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,");
    // The alias of the substitution amount comes from the layout, and TotaisTransporteVolumes
    // reads the field by the same l.colunaSubstituicao. Without the option neither column exists
    // in the row, and the totals print "0,00" without asking for them.
    if (l.substituicao)
        s << QStringLiteral("       NORVA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,")
          << QStringLiteral("       NORVA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ") + QLatin1String(l.colunaSubstituicao) +
                 QLatin1Char(',');
    // The invoice's own VALOR_IPI stands in when the function gives 0. This is the last column of
    // the list, so it carries no comma, and each optional line above has to end in one.
    s
      << QStringLiteral("       DECODE(NORVA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 0, NOTA_SAIDA.VALOR_IPI,")
      << QStringLiteral("              NORVA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) VALOR_TOTAL_IPI")
      << QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NOTA_SAIDA, NORVA_FIN.CLIENTE CLIENTE, NORVA_VEN.TRANSPORTADORA TRANSPORTADORA,")
      << QStringLiteral("       NORVA_VEN.CATEGORIA_PEDIDO CATEGORIA_PEDIDO, NORVA.CONFIG_NORVA CONFIG_NORVA, NORVA_VEN.ENTIDADE ENTIDADE,")
      << QStringLiteral("       NORVA_FIN.TIPO_CLIENTE TIPO_CLIENTE, NORVA_PEC.PROPRIEDADE_RURAL PROPRIEDADE_RURAL, NORVA_FIN.CEP CEP,")
      << (l.empresaEmitente ? QStringLiteral("       NORVA_FIN.CIDADE C, NORVA_FIS.EMPRESA E") : QStringLiteral("       NORVA_FIN.CIDADE C"))
      << (l.tipoPessoaTransportadora ? QStringLiteral("     , NORVA_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA") : QString())
      << (l.condicaoPagamento ? QStringLiteral("     , NORVA_VEN.CONDICAO_PAGAMENTO CP, NORVA_FIN.ESPECIE_COBRANCA EC") : QString())
      << QStringLiteral(" WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE")
      << QStringLiteral("   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA")
      << QStringLiteral("   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE")
      << QStringLiteral("   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO")
      << QStringLiteral("   AND PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+) = NOTA_SAIDA.ID_PROPRIEDADE_RURAL")
      << (l.entidadeExterna ? QStringLiteral("   AND CLIENTE.ID_ENTIDADE(+) = ENTIDADE.ID_ENTIDADE")
                            : QStringLiteral("   AND ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE"))
      << QStringLiteral("   AND CEP.CEP(+) = PROPRIEDADE_RURAL.CEP")
      << QStringLiteral("   AND C.ID_CIDADE(+) = CEP.CODIGO_CIDADE")
      << (l.tipoPessoaTransportadora ? QStringLiteral("   AND ENTIDADE_TRANSPORTADORA.ID_ENTIDADE(+) = TRANSPORTADORA.ID_ENTIDADE") : QString())
      << (l.condicaoPagamento ? QStringLiteral("   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = NOTA_SAIDA.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
                                               "   AND EC.ID_ESPECIE_COBRANCA(+) = NOTA_SAIDA.ID_ESPECIE_COBRANCA")
                              : QString())
      << (l.empresaEmitente ? QStringLiteral("   AND E.CODIGO_EMPRESA = NOTA_SAIDA.CODIGO_EMPRESA") : QString())
      << QStringLiteral(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)")
      << QStringLiteral(" AND NOTA_SAIDA.ORIGEM = 'M'");
    // Options that are off put an empty text in the list. Removing these here leaves the statement
    // without blank lines, so the conditional pieces above need no care for separators.
    s.removeAll(QString());
    return s.join(QLatin1Char('\n'));
}

QString TEdicaoNotaAvulsa::SqlItens() const
{
    // Unit '0' marks a line whose quantity and unit price are to show as 0. With
    // unitarioSoComUnidade a line with no unit at all has its price zeroed too, though its
    // quantity stays, since only the price's DECODE goes through NVL. The outer joins keep lines
    // whose product or classification is absent, and the order by the item's key is the order of
    // the printed rows.
    return Etiquetado(QStringLiteral(" SELECT"), etiqueta) +
           QStringLiteral(" NS.CODIGO_PRODUTO, NS.DESCRICAO,\n"
                          "       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,\n"
                          "       DECODE(") +
           (l.unitarioSoComUnidade ? QStringLiteral("NVL(NS.CODIGO_UNIDADE_MEDIDA,'0')") : QStringLiteral("NS.CODIGO_UNIDADE_MEDIDA")) +
           QStringLiteral(",'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL,\n"
                          "       NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,\n") +
           (l.aliasesIpi ? QStringLiteral("       NS.IPI ALIQUOTA_IPI, NS.IPI_VALOR VALOR_IPI,\n") : QString()) +
           (l.tipoItem ? QStringLiteral("       NS.TIPO,\n") : QString()) +
           (l.unidadeDoItem ? QStringLiteral("       NS.CODIGO_UNIDADE_MEDIDA CODIGO_UNIDADE_MEDIDA,\n")
                            : QStringLiteral("       NVL(P.CODIGO_UNIDADE_PESO,NS.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,\n")) +
           QStringLiteral("       CF.Codigo_Classificacao Codigo_Classificacao, P.Classificacao_Fiscal\n"
                          " FROM NORVA_MAT.ITEM_NOTA_SERVICO NS, NORVA_VEN.PRODUTO P, NORVA_FIS.CLASSIFICACAO_FISCAL CF\n"
                          "WHERE SEQUENCIAL_NOTA_SAIDA         = :SEQ_NOTA\n"
                          "  AND P.Codigo_Produto(+) = NS.Codigo_Produto\n"
                          "  AND CF.Id_Classificacao_Fiscal(+) = P.Id_Classificacao_Fiscal\n"
                          "ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO");
}

QString TEdicaoNotaAvulsa::SqlParcelas() const
{
    // The text must begin with one blank: the tag below replaces six characters from index 1,
    // exactly the word SELECT. CONFIG_NORVA is joined by no condition, so the statement counts on
    // its having a single row; a second would repeat each title. The configuration chooses between
    // the original and the current due date for printing, while the order follows the current one.
    QString sql = QStringLiteral(" SELECT decode(c.impressao_vencimento_fat, 'O', t.data_vencimento_original, t.data_vencimento) data_vencimento, \n"
                                 "        T.VALOR VALOR, T.numero_titulo\n"
                                 "   FROM NORVA.CONFIG_NORVA C, NORVA_MAT.NOTA_SAIDA N, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R,\n"
                                 "        NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.ESPECIE_TITULO ESP_TIT\n"
                                 "  WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                                 "    AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
                                 "    AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
                                 "    AND ESP_TIT.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
                                 "ORDER BY T.DATA_VENCIMENTO");
    // The form's change tag right after the first keyword.
    if (!etiqueta.isEmpty()) sql.replace(1, 6, Etiquetado(QStringLiteral("SELECT"), etiqueta));
    return sql;
}

QString TEdicaoNotaAvulsa::SqlObservacoesIcms() const { return SqlObservacoesIcms(etiqueta, l.regimeRicms); }

QString TEdicaoNotaAvulsa::SqlObservacoesIcms(const QString& etiqueta, bool regimeRicms)
{
    // A remark belongs to the combination of the product's ICMS group, the invoice's order
    // category, the region of the customer's state and the item's tax situation. Several items
    // often lead to the same remark, and the inner DISTINCT keeps it to one. With regimeRicms a
    // remark flagged 1 appears just for customers flagged 1, and one flagged 0 for everybody.
    // RTRIM with IS NOT NULL drops remarks made of blanks, as Oracle treats an empty text as null.
    return Etiquetado(QStringLiteral(" SELECT"), etiqueta) +
           QStringLiteral(" V.OBSERVACAO FROM ( \n"
                          " SELECT DISTINCT(ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACAO \n"
                          "   FROM NORVA_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS, NORVA_VEN.GRUPO_ICMS GRUPO_ICMS, NORVA_MAT.ESTADO ESTADO,\n"
                          "        NORVA_MAT.NOTA_SAIDA NOTA_SAIDA, NORVA_MAT.ITEM_NOTA_SERVICO ITEM_NOTA_SERVICO,\n"
                          "        NORVA_FIN.CLIENTE CLIENTE, NORVA_VEN.PRODUTO PRODUTO\n"
                          "  WHERE ESTADO.UF = CLIENTE.UF\n"
                          "    AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
                          "    AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS\n"
                          "    AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota\n"
                          "    AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
                          "    AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                          "    AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
                          "    AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO\n"
                          "    AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
                          "    AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA\n") +
           (regimeRicms ? QStringLiteral("    AND (((ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1) AND (CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))\n"
                                           "         OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0))\n")
                          : QString()) +
           QStringLiteral("   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL\n"
                          "   ) V ");
}

QString TEdicaoNotaAvulsa::SqlTributos() const
{
    // Rows equal in all five columns come out once. The remark is cut to 20 characters here, which
    // fits the 22 wide cell Tributos gives it. Tributos and ContaTributos both use this statement,
    // so the count and the printed rows agree.
    return Etiquetado(QStringLiteral("SELECT"), etiqueta) +
           QStringLiteral(" DISTINCT CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO,\n"
                          "       SUBSTR(OBSERVACOES,1,20) OBSERVACAO\n"
                          "  FROM NORVA_FIS.TRIBUTACAO_SAIDA\n"
                          " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                          "   AND CODIGO_TIPO_IMPOSTO = 1 \n"
                          "   AND CODIGO_TIPO_TRIBUTACAO = 1           ");
}

QString TEdicaoNotaAvulsa::SqlClassificacoes() const
{
    // Several items of one classification give a single pair. The alias Classificacao_Fiscal holds
    // codigo_ncm here, unlike in SqlItens, where the column of that name comes from the product.
    return Etiquetado(QStringLiteral(" SELECT"), etiqueta) +
           QStringLiteral(" DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, \n"
                          "        CF.codigo_ncm Classificacao_Fiscal \n"
                          "   FROM NORVA_MAT.ITEM_NOTA_SERVICO NS, NORVA_VEN.PRODUTO P, NORVA_FIS.Classificacao_Fiscal CF\n"
                          "  WHERE CF.Id_Classificacao_Fiscal(+) = P.Id_Classificacao_Fiscal\n"
                          "    AND P.Codigo_Produto(+) = NS.Codigo_Produto\n"
                          "    AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
}

QString TEdicaoNotaAvulsa::SqlAtualizacao() const
{
    // Committed with the invoice's writing by the frame. A title number without "-" becomes
    // what NORVA.POS makes of it (the form number alone, the tail from a missing mark
    // being empty).
    const bool sequencia = numeracao != TNumeracao::propria;
    // One PL/SQL block, so the status, the titles and the sequence go to the database in one call.
    // Which parameters it has depends on the mode: :uf in the transactional one, :empresa with
    // gravaSequencia, and :nota in each, as the titles need it even when the invoice keeps its
    // number. A title "000123-2" of an invoice numbered 4567 becomes "4567-2": the text from the
    // "-" on is kept and TO_CHAR adds no leading zeros, though the form prints 004567.
    return Etiquetado(QStringLiteral(" BEGIN"), etiqueta) + QStringLiteral("\n") +
           QStringLiteral("  ") + Etiquetado(QStringLiteral("UPDATE"), etiquetaAtualizacoes ? etiqueta : QString()) +
           QStringLiteral(" NORVA_MAT.NOTA_SAIDA\n"
                          "     SET SITUACAO = 'I'") +
           (numeracao == TNumeracao::transacional ? QStringLiteral(", UF = :uf") : QString()) +
           (sequencia ? QStringLiteral(", NOTA_SAIDA = :nota") : QString()) +
           QStringLiteral("\n   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;\n"
                          "  UPDATE NORVA_FIN.TITULO_RECEBER T\n"
                          "     SET T.NUMERO_TITULO = TO_CHAR(:nota)||SUBSTR(T.NUMERO_TITULO,NORVA.POS(T.NUMERO_TITULO,'-'),LENGTH(T.NUMERO_TITULO))\n"
                          "   WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER\n"
                          "                                         FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
                          "                                        WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida);\n") +
           (l.gravaSequencia ? QStringLiteral("  ") +
                                   Etiquetado(QStringLiteral("UPDATE"), etiquetaAtualizacoes && etiquetaSequencia ? etiqueta : QString()) +
                                   QStringLiteral(" NORVA_MAT.NOTA_SAIDA_SEQUENCIA\n"
                                              "     SET SEQUENCIA_NOTA = :nota\n"
                                              "   WHERE CODIGO_EMPRESA = :empresa;\n")
                             : QString()) +
           QStringLiteral(" END;");
}

QString TEdicaoNotaAvulsa::SqlMarcaSituacao(const QString& etiqueta)
{
    // Touches the status alone. NumeraEMarca uses it for an invoice that took no new number, whose
    // titles and sequence therefore have nothing to follow.
    return Etiquetado(QStringLiteral("UPDATE"), etiqueta) +
           QStringLiteral(" NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
}


// ---- the run --------------------------------------------------------------------------------

// Dates print as the day alone: an invoice keyed with its hour keeps it off the form.
QString TEdicaoNotaAvulsa::Texto(const char* campo) const { return TFormatoEdicao::TextoImpresso(*cabecalho_, QString::fromLatin1(campo)); }
// Like Texto, this reads the row on which the head query stands. Both need AbreCabecalho to have
// run, and what they return changes once the run moves to another invoice.
double TEdicaoNotaAvulsa::Valor(const char* campo) const { return NumeroCampo(*cabecalho_, QString::fromLatin1(campo)); }

void TEdicaoNotaAvulsa::AbreCabecalho()
{
    // A form may supply its own head query. It then has to bring, under the same names, the
    // columns that the numbering, the marking and the blocks used by that form read.
    cabecalho_ = cabecalhoProprio ? cabecalhoProprio() : NovaConsulta(SqlCabecalho());
    cabecalho_->Open();
}

void TEdicaoNotaAvulsa::Executa()
{
    // The standard run: the form of each invoice is Formulario, while the other overload takes any
    // routine in its place.
    Executa([this] { Formulario(); });
}

void TEdicaoNotaAvulsa::Formulario()
{
    // Each block sets its own starting row or uses fixed places, so none depends on where the one
    // before it ended. Blocks whose row is 0 in the layout return at once. The queries and the
    // number they use are ready by now, since the run opens the first and settles the second
    // before calling the form.
    CabecalhoNota();
    Parcelas();
    AreaItens();
    TotaisTransporteVolumes();
    ProdutorEObservacoes();
    Tributos();
    Classificacoes();
}

void TEdicaoNotaAvulsa::LinhaCanhoto(int linhaCanhoto)
{
    rd.Imp(linhaCanhoto, 20, Texto("DATA_EMISSAO"));
    // The 52 characters include the label: "Cliente: " takes 9, leaving 43 for the name. Starting
    // at column 36 the cell ends at 87, just clear of the total at 90.
    rd.Imp(linhaCanhoto, 36, (QStringLiteral("Cliente: ") + Texto("NOME_CLIENTE")).left(52));
    rd.Imp(linhaCanhoto, 90, QStringLiteral("Valor Total: ") + FormatFloat(QStringLiteral("###,###,##0.00"), Valor("VALOR_TOTAL")));
    rd.ImpF(linhaCanhoto, 118, NumeroFormatado(), comp12);
}

// Hands the frame three steps: the query of the invoices, the preparation of one invoice with the
// answer whether it exceeds the form's limit, and its numbering, printing and marking. The routine
// is captured by reference, so it has to be called before this method returns.
void TEdicaoNotaAvulsa::Executa(const std::function<void()>& porNota)
{
    // The head query's inner joins leave out an invoice without order category or
    // configuration, as the suite's forms always did.
    TTrabalhoEdicao::Executa(
        l.pagina,
        [this]() -> TQuery& {
            // A head query that is already open is kept, so a form can call AbreCabecalho itself
            // before the run without the selection being read twice.
            if (!cabecalho_) AbreCabecalho();
            return *cabecalho_;
        },
        [this] {
            // Must come before the count, which walks the item and remark queries opened here.
            AbreDoDocumento();
            // Flowing titles run on into the rows below them, however many.
            if (l.parcelasCorridas) LeParcelasCorridas();
            // A limit of 0 means none. Otherwise either the remarks alone or the whole item area
            // is measured, and an exact fit passes: with a limit of 20, 20 lines are accepted and
            // 21 are reported.
            return l.limite > 0 && (l.limiteObservacoes ? ContaObservacoes() : ContaLinhas()) > l.limite;
        },
        [this, &porNota] {
            // 'I' is the status SqlAtualizacao writes. An invoice that already has it is a
            // reprint, which takes no new sequence number and changes nothing in the database.
            const bool impressa = Texto("SITUACAO") == QLatin1String("I");
            // The transactional mode does its own writing, in another order, so it leaves here;
            // going on would run the update a second time.
            if (numeracao == TNumeracao::transacional) {
                NumeraEMarca(impressa, porNota);
                return;
            }
            // The sequence mode reads the configuration for every invoice, a printed one too.
            const bool controla = numeracao == TNumeracao::sequencia &&
                                  LeConfiguracao(QStringLiteral("controla_formulario")).ToString() == QLatin1String("0") && !impressa;
            // A new number is taken in the sequence mode, for an invoice not yet printed, when
            // controla_formulario is "0". In any other case the form shows the number the invoice
            // already has.
            numero_ = controla ? ProximaSequencia(Valor("CODIGO_EMPRESA"), etiquetaProxima) : Valor("NOTA_SAIDA");
            // Applies to a number just taken, not to one the invoice already had. It comes before
            // the form and the update, so the paper, the invoice, its titles and the sequence
            // carry the same number.
            if (controla && saltoMilhao) numero_ = SaltaMilhao(numero_);
            // The form comes before the writing: if it throws, the update below is not reached and
            // the invoice keeps its status. With marcaSoForaDaPrevia a preview also leaves it
            // unmarked, so it can still be printed as new.
            porNota();
            if (!impressa && !(marcaSoForaDaPrevia && rd.OpcoesPreview.Preview)) {
                TListaValoresSql valores{{QStringLiteral("nota"), numero_},
                                         {QStringLiteral("sequencial_nota_saida"), Valor("SEQUENCIAL_NOTA_SAIDA")}};
                // The statement has :empresa just when gravaSequencia adds the sequence's update,
                // so the value is given under the same condition.
                if (l.gravaSequencia) valores.emplace_back(QStringLiteral("empresa"), Valor("CODIGO_EMPRESA"));
                ::Executa(SqlAtualizacao(), valores);
            }
        });
}

// Chooses among three numbers: the run's own counter, a new one from the sequence, or the one on
// the invoice. Just the second is stored; the other two leave at most the status to write, after
// the form.
void TEdicaoNotaAvulsa::NumeraEMarca(bool impressa, const std::function<void()>& porNota)
{
    // Number, mark, renumbered titles and sequence are committed before the form, ending
    // the numbering lock.
    const bool controla = numeraSempre || LeConfiguracao(QStringLiteral("controla_formulario")).ToString() == QLatin1String("0");
    const bool numera = !impressa && controla;
    // This test comes first and does not look at the status, so where the configuration takes no
    // numbers, a reprint is also numbered by the run's counter.
    if (!controla && numeroDaCorrida) {
        // The first invoice gets the counter's starting value and each later one the next: from
        // 500 they print 500, 501, 502. The number lives on paper alone, as no statement here
        // stores it.
        numero_ = contados_++;
    } else if (numera) {
        // The order matters: take the number, write it to the invoice, its titles and the
        // sequence, then commit, all before the first cell is printed. If the form fails after
        // that, the invoice already has its number and status 'I', so the next run treats it as a
        // reprint.
        numero_ = ProximaSequenciaSeisDigitos(Valor("CODIGO_EMPRESA"));
        ::Executa(SqlAtualizacao(), {{"nota", numero_},
                                    {"empresa", Valor("CODIGO_EMPRESA")},
                                    {"sequencial_nota_saida", Valor("SEQUENCIAL_NOTA_SAIDA")},
                                    {"uf", Texto("UF_CLIENTE")}});
        ConfirmaDocumento();
    } else {
        numero_ = Valor("NOTA_SAIDA");
    }
    porNota();
    // A numbered invoice got its status in the block above, and a reprint has it already. What
    // remains is an invoice printed without a new number, marked when the form asks for it.
    if (!impressa && !numera && marcaSemNumero)
        ::Executa(SqlMarcaSituacao(etiqueta), {{"sequencial_nota_saida", Valor("SEQUENCIAL_NOTA_SAIDA")}});
}

void TEdicaoNotaAvulsa::AbreDoDocumento()
{
    // The item and remark queries are replaced for every invoice and stay open through its form.
    // The count and the printing both go over these same rows, each starting again with First, so
    // what was measured is what prints.
    itens_ = NovaConsulta(SqlItens());
    itens_->ParamByName(QStringLiteral("SEQ_NOTA")).AsFloat(Valor("SEQUENCIAL_NOTA_SAIDA"));
    itens_->Open();
    observacoesIcms_ = NovaConsulta(SqlObservacoesIcms());
    observacoesIcms_->ParamByName(QStringLiteral("sequencial_nota")).AsFloat(Valor("SEQUENCIAL_NOTA_SAIDA"));
    observacoesIcms_->Open();
}

// Places texts side by side with 10 blanks between them and moves to column 1 of the next row when
// one would reach the margin. From row 20 with margin 80, three texts of 30 characters go to
// columns 1 and 41 of row 20 (30 + 41 = 71 fits) and, as 30 + 81 passes 80, to column 1 of row 21.
// A text is not cut, whatever its length.
std::vector<TEdicaoNotaAvulsa::TParcelaCorrida> TEdicaoNotaAvulsa::PosicoesCorridas(const QStringList& textos, int linha, int margem)
{
    std::vector<TParcelaCorrida> r;
    int coluna = 1;
    for (const QString& t : textos) {
        if (t.size() + coluna > margem) {
            ++linha;
            coluna = 1;
        }
        r.push_back({linha, coluna, t});
        coluna += static_cast<int>(t.size()) + 10;
    }
    return r;
}

void TEdicaoNotaAvulsa::LeParcelasCorridas()
{
    // Runs while the invoice is prepared and leaves the placed texts in corridas_, which Parcelas
    // then prints without another query. The list is replaced as a whole, so nothing of the
    // previous invoice's titles remains.
    auto q = Consulta(SqlParcelas(), {{"SEQUENCIAL_NOTA_SAIDA", Valor("SEQUENCIAL_NOTA_SAIDA")}});
    QStringList textos;
    for (q->First(); !q->Eof(); q->Next())
        textos << TextoCampo(*q, QStringLiteral("numero_titulo")) + QStringLiteral("  ") + TFormatoEdicao::TextoImpresso(*q, QStringLiteral("data_vencimento")) +
                      QStringLiteral("  ") + FormatFloat(QStringLiteral("###,###,##0.00"), NumeroCampo(*q, QStringLiteral("valor")));
    corridas_ = PosicoesCorridas(textos, l.linhaParcelas, l.margemParcelas);
}

QStringList FatiasTexto(const QString& texto, int largura, int maximo)
{
    // Unlike Fatias, this gives a first slice even for an empty text, so an item without
    // description still takes its row. Later slices exist just while characters are left: with
    // width 27, 60 characters give 27, 27 and 6, and 54 give two slices with no empty third.
    QStringList r{texto.left(largura)};
    for (int i = 1; i < maximo && texto.size() > i * largura; ++i) r << texto.mid(i * largura, largura);
    return r;
}

QStringList FatiasDescricaoItem(const QString& descricao, int largura, int maximo)
{
    // Conversion and joining come before the cut, so the widths are measured on the text that is
    // really printed and a line break inside the description cannot split a slice.
    return FatiasTexto(JuntaLinhas(ConverteTextoASCII(descricao)), largura, maximo);
}

QStringList TEdicaoNotaAvulsa::FatiasDescricao(const QString& descricao) const
{
    // The whole description goes out as it is stored, neither converted nor joined, and counts as
    // one row.
    if (l.descricaoInteira) return {descricao};
    return FatiasDescricaoItem(descricao, l.larguraDescricao, l.fatiasDescricao);
}

// Two rows at most: with a width of 90, a body remark of 200 characters prints its first 180.
QStringList TEdicaoNotaAvulsa::FatiasCorpo() const { return Fatias(Texto("OBSERVACOES_CORPO"), l.larguraObservacao, 2); }

std::vector<QStringList> TEdicaoNotaAvulsa::FatiasIcms() const
{
    // One list for each remark, kept apart because AreaItens prints a remark's first slice and its
    // further ones at different columns. The width falls back to that of the body remarks when the
    // layout gives none of its own. A remark takes three rows at most.
    std::vector<QStringList> r;
    for (observacoesIcms_->First(); !observacoesIcms_->Eof(); observacoesIcms_->Next())
        r.push_back(Fatias(TextoCampo(*observacoesIcms_, QStringLiteral("OBSERVACAO")),
                           l.larguraObservacaoIcms > 0 ? l.larguraObservacaoIcms : l.larguraObservacao, 3));
    return r;
}

// "1" is what the head query makes of freight type 'C'. ContaLinhas and AreaItens both ask this
// method, so the clause is counted exactly when it is printed.
bool TEdicaoNotaAvulsa::FreteCif() const { return l.clausulaFrete && Texto("TIPO_FRETE") == QLatin1String("1") && Valor("FRETE") > 0; }

// Counts ahead what AreaItens will print: one row for each description slice, the remarks and the
// freight clause. The blank rows that method inserts are not included, nor does it add them to
// contaItens. A change to the rows of either method has to be made in the other, or the limit is
// checked against a different form.
int TEdicaoNotaAvulsa::ContaLinhas()
{
    int n = 0;
    for (itens_->First(); !itens_->Eof(); itens_->Next())
        n += static_cast<int>(FatiasDescricao(TextoCampo(*itens_, QStringLiteral("DESCRICAO"))).size());
    n += ContaObservacoes();
    if (FreteCif()) ++n;
    return n;
}

int TEdicaoNotaAvulsa::ContaObservacoes()
{
    // Also stands alone as the measure for layouts with limiteObservacoes, whose limit concerns
    // the remarks and not the items.
    int n = static_cast<int>(FatiasCorpo().size());
    for (const QStringList& f : FatiasIcms()) n += static_cast<int>(f.size());
    return n;
}

// ---- blocks -------------------------------------------------------------------------------

namespace {
QString Valor2(double v) { return TFormatoEdicao::Valor2(v); }
QString CE(const QString& t, int n) { return TFormatoEdicao::CompletaEspacos(t, n); }
} // namespace

QString TEdicaoNotaAvulsa::CodigoNatureza(const QString& codigo) { return TFormatoEdicao::CodigoNatureza(codigo); }

QString TEdicaoNotaAvulsa::DocumentoCliente() const
{
    // Person type 'E' gets a document of zeros without CGC_CLIENTE being read, a column the head
    // query leaves null for state 'EX'. For other customers the person type goes along with the
    // number, since it decides which mask fits.
    if (Texto("TIPO_PESSOA") == QLatin1String("E")) return QStringLiteral("00.000.000/0000-00");
    return TEdicaoNotaDevolucao::MascaraDocumento(Texto("CGC_CLIENTE"), Texto("TIPO_PESSOA"));
}

QString TEdicaoNotaAvulsa::InscricaoCliente() const
{
    // For type 'E' the fixed word wins over any registration in the row, including one that came
    // from a rural property.
    return Texto("TIPO_PESSOA") == QLatin1String("E") ? QStringLiteral("ISENTO") : Texto("INSCRICAO_ESTADUAL_CLIENTE");
}

// Pads to six digits, so 1234 prints as 001234, and a longer number is not shortened. It reads
// numero_, which the run sets just before it calls the form; calling it earlier would show another
// number.
QString TEdicaoNotaAvulsa::NumeroFormatado() const { return FormatFloat(QStringLiteral("000000"), numero_); }

void TEdicaoNotaAvulsa::CabecalhoNota(bool seguinte, TFonte fonteNatureza)
{
    Em(l.marca, QStringLiteral("XX"), l.fonteMarca);
    // A form may repeat its number, for instance on a stub, each time at its own place and in its
    // own style.
    for (const auto& [p, fonte] : l.numeros) Em(p, NumeroFormatado(), fonte);
    Em(l.naturezaDescricao, Texto("DESCRICAO_NATUREZA_OPERACAO").left(40), fonteNatureza);
    Em(l.naturezaCodigo, CodigoNatureza(Texto("CODIGO_NATUREZA_OPERACAO")));
    Em(l.nome, Texto("NOME_CLIENTE"));
    Em(l.documento, DocumentoCliente());
    Em(l.emissao, Texto("DATA_EMISSAO"));
    Em(l.endereco, Texto("ENDERECO_CLIENTE"));
    // On a following page the district moves to its other place if the layout names one, and
    // otherwise stays where the first page has it.
    Em(seguinte && l.bairroSeguinte.Usada() ? l.bairroSeguinte : l.bairro, Texto("BAIRRO_CLIENTE"));
    Em(l.cep, Texto("CEP_CLIENTE"));
    Em(l.saida, Texto("DATA_SAIDA"));
    Em(l.cidade, Texto("CIDADE_CLIENTE"));
    Em(l.fone, Texto("FONE_CLIENTE"));
    Em(l.uf, Texto("UF_CLIENTE"));
    Em(l.inscricao, InscricaoCliente());
    // The place is tested before the value is asked for because HORA_SAIDA is in the head query
    // just with horaSaida; a layout that places the hour needs that option too.
    if (l.hora.Usada()) Em(l.hora, Texto("HORA_SAIDA"));
}

void TEdicaoNotaAvulsa::Parcelas()
{
    // Flowing titles were read and placed during preparation, so here they are just written out.
    // The other layouts have fixed places and query the titles now.
    if (l.parcelasCorridas) {
        for (const TParcelaCorrida& p : corridas_) rd.Imp(p.linha, p.coluna, p.texto);
        return;
    }
    Parcelas(l.parcelas);
}

void TEdicaoNotaAvulsa::Parcelas(const std::vector<TParcelaAvulsa>& lugares)
{
    auto q = Consulta(SqlParcelas(), {{"SEQUENCIAL_NOTA_SAIDA", Valor("SEQUENCIAL_NOTA_SAIDA")}});
    size_t n = 0;
    // Stops at whichever ends first, the titles or the places. With four places and six titles the
    // first four in due date order print; with two titles the last two places stay blank.
    for (q->First(); !q->Eof() && n < lugares.size(); q->Next(), ++n) {
        const TParcelaAvulsa& p = lugares[n];
        rd.Imp(p.linha, p.numero, TextoCampo(*q, QStringLiteral("numero_titulo")));
        rd.Imp(p.linha, p.vencimento, TFormatoEdicao::TextoImpresso(*q, QStringLiteral("data_vencimento")));
        rd.Imp(p.linha, p.valor, AlinhaDireita(Valor2(NumeroCampo(*q, QStringLiteral("valor"))), 10));
    }
}

void TEdicaoNotaAvulsa::AreaItens()
{
    // Starts one row above the area because the loop steps down before it prints, which puts the
    // first item on primeiraLinhaItens. contaItens counts rows that carry text, while linha also
    // moves over blank ones, so the two are not interchangeable.
    linha = l.primeiraLinhaItens - 1;
    contaItens = 0;
    TQuery& q = *itens_;
    for (q.First(); !q.Eof(); q.Next()) {
        ++linha;
        ++contaItens;
        // A column of 0 means the form has no such cell, which lets one list of cells serve every
        // layout.
        auto imp = [this](int coluna, const QString& t) {
            if (coluna > 0) rd.Imp(linha, coluna, t);
        };
        // The item's own row is kept because the description moves linha on. An item at row 30
        // with three slices has its cells and first slice at 30 and the others at 31 and 32, and
        // the next item starts at 33.
        const int linhaItem = linha;
        imp(l.codigo, CE(TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")), l.larguraCodigo));
        imp(l.quantidade, CE(FormatFloat(QStringLiteral("00#.###"), NumeroCampo(q, QStringLiteral("QUANTIDADE"))), 7));
        imp(l.situacao, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
        imp(l.unidade, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3));
        imp(l.peso, CE(FormatFloat(QStringLiteral("#####.00"), NumeroCampo(q, QStringLiteral("PESO"))), 6));
        imp(l.unitario, CE(FormatFloat(QStringLiteral("###,###,##0.0000"), NumeroCampo(q, QStringLiteral("VALOR_UNITARIO"))), l.larguraUnitario));
        imp(l.classificacao, TextoCampo(q, QStringLiteral("Codigo_Classificacao")).left(4));
        imp(l.total, CE(Valor2(NumeroCampo(q, QStringLiteral("VALOR_TOTAL"))), 10));
        imp(l.icms, FormatFloat(QStringLiteral("#0.0"), NumeroCampo(q, QStringLiteral("ICMS"))));
        imp(l.ipi, FormatFloat(QStringLiteral("#0.0"), NumeroCampo(q, QStringLiteral("IPI"))));
        const QStringList fatias = FatiasDescricao(TextoCampo(q, QStringLiteral("DESCRICAO")));
        for (int i = 0; i < fatias.size(); ++i) {
            if (i > 0) {
                ++linha;
                ++contaItens;
            }
            rd.Imp(i == 0 ? linhaItem : linha, l.descricao, fatias[i]);
        }
    }
    // Steps from the last printed row to the first free one. Without any item this is
    // primeiraLinhaItens itself, so the remarks then open the area.
    ++linha;
    if (l.brancoAntesObservacoes) ++linha;
    for (const QString& f : FatiasCorpo()) {
        rd.Imp(linha, l.colunaObservacao, f);
        ++linha;
        ++contaItens;
    }
    for (const QStringList& obs : FatiasIcms())
        for (int i = 0; i < obs.size(); ++i) {
            // A remark's further slices have a column of their own, which lets a form set them
            // apart from the start of the next remark.
            rd.Imp(linha, i == 0 ? l.colunaObservacao : l.colunaObservacaoSeguinte, obs[i]);
            ++linha;
            ++contaItens;
        }
    // The freight clause is set off by a blank row while the area has room. Once contaItens
    // reaches the threshold it follows directly, which saves a row near the foot of the area.
    if (contaItens < l.limiarLinhaEmBranco) ++linha;
    if (FreteCif()) {
        ++contaItens;
        rd.Imp(linha, l.colunaFrete, TFormatoEdicao::ClausulaFreteCif(Valor("FRETE")));
    }
}

void TEdicaoNotaAvulsa::TotaisTransporteVolumes()
{
    // Fills the boxes for which this routine has no value, and those whose value the layout or the
    // freight type keeps off the form.
    const QString zero = QStringLiteral("0,00");
    // The two substitution values are read just with l.substituicao, as without it the head query
    // has no such columns.
    const QString c1[5] = {Valor2(Valor("BASE_ICMS")), Valor2(Valor("IMPOSTO_ICMS")),
                           l.substituicao ? Valor2(Valor("BASE_ICMS_SUBSTITUICAO")) : zero,
                           l.substituicao ? Valor2(Valor(l.colunaSubstituicao)) : zero, Valor2(Valor("TOTAL_PRODUTOS"))};
    // The freight stands in its box for type "2" and is replaced by zero for "1", unless the
    // layout asks for it in both cases. With clausulaFrete a type "1" freight appears as the
    // clause under the items instead.
    const QString c2[5] = {l.freteSempre || Texto("TIPO_FRETE") == QLatin1String("2") ? Valor2(Valor("FRETE")) : zero, zero,
                           Valor2(Valor("DESPESAS_ACESSORIAS")), Valor2(Valor("VALOR_TOTAL_IPI")), Valor2(Valor("VALOR_TOTAL"))};
    // Both rows share the same five columns, so moving one in the layout moves a box of each row.
    for (int i = 0; i < 5; ++i) rd.Imp(l.linhaTotais1, l.colunasTotais[i], c1[i]);
    for (int i = 0; i < 5; ++i) rd.Imp(l.linhaTotais2, l.colunasTotais[i], c2[i]);
    TransporteVolumes();
    Em(l.pesoBruto, FormatFloat(l.formatoPeso, Valor("PESO_BRUTO")));
    Em(l.pesoLiquido, FormatFloat(l.formatoPeso, Valor("PESO_LIQUIDO")));
}

void TEdicaoNotaAvulsa::TransporteVolumes()
{
    TransportadoraEdicao(*this, l);
    Em(l.volumes, Texto("QUANTIDADE_VOLUMES"));
    Em(l.especie, Texto("ESPECIE_VOLUMES"));
}

void TEdicaoNotaAvulsa::ProdutorEObservacoes()
{
    // A row of 0 leaves out the additional remarks too, not just the producer's text, since both
    // share this box.
    if (l.linhaProdutor <= 0) return;
    // The box's first row whether or not the company has a SIF: the additional remarks
    // never print where the item area happened to end.
    linha = l.linhaProdutor;
    // SIF and RAZAO_SOCIAL_EMPRESA come from the standard head query just with empresaEmitente, so
    // a layout that sets linhaProdutor needs that option as well.
    const QString produtor =
        TFormatoEdicao::TextoProdutor(Texto("SIF"), Valor("CODIGO_EMPRESA"), Texto("RAZAO_SOCIAL_EMPRESA"));
    // Up to three rows of 48. An empty producer's text takes none, and the additional remarks then
    // begin on the box's first row; with their six rows the box needs nine at most.
    for (const QString& f : Fatias(produtor, 48, 3)) rd.Imp(linha++, l.colunaProdutor, f);
    if (!Cabecalho().FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).IsNull())
        for (const QString& f : Fatias(Texto("OBSERVACOES_ADICIONAIS"), 48, 6)) rd.Imp(linha++, l.colunaProdutor, f);
}

void TEdicaoNotaAvulsa::Tributos()
{
    if (l.linhaTributos <= 0) return;
    auto q = Consulta(SqlTributos(), {{"SEQUENCIAL_NOTA_SAIDA", Valor("SEQUENCIAL_NOTA_SAIDA")}});
    // With no tax rows nothing is printed and linha keeps its value.
    if (q->Eof()) return;
    const int* c = l.colunasTributos;
    linha = l.linhaTributos;
    for (q->First(); !q->Eof(); q->Next()) {
        // linhaTributos is the heading's row, so the first tax row goes one below it: with 78 in
        // the layout, the rows start at 79. The loop has no upper bound, and a form with little
        // room can ask ContaTributos beforehand.
        ++linha;
        rd.Imp(linha, c[0], AlinhaDireita(TextoCampo(*q, QStringLiteral("CODIGO_NATUREZA_OPERACAO")), 7));
        rd.Imp(linha, c[1], AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), NumeroCampo(*q, QStringLiteral("BASE_CALCULO"))), 12));
        rd.Imp(linha, c[2], AlinhaEsquerda(TextoCampo(*q, QStringLiteral("OBSERVACAO")), 22));
        rd.Imp(linha, c[3], AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), NumeroCampo(*q, QStringLiteral("IMPOSTO_DEBITADO"))), 12));
        rd.Imp(linha, c[4], FormatFloat(QStringLiteral("##0.00"), NumeroCampo(*q, QStringLiteral("Aliquota"))));
    }
}

int TEdicaoNotaAvulsa::ContaTributos()
{
    // Runs the query separately and leaves linha alone, so it can be called before Tributos
    // without affecting where that prints.
    auto q = Consulta(SqlTributos(), {{"SEQUENCIAL_NOTA_SAIDA", Valor("SEQUENCIAL_NOTA_SAIDA")}});
    int n = 0;
    for (q->First(); !q->Eof(); q->Next()) ++n;
    return n;
}

void TEdicaoNotaAvulsa::Classificacoes()
{
    if (l.linhaClassificacoes <= 0) return;
    auto q = Consulta(SqlClassificacoes(), {{"SEQ_NOTA", Valor("SEQUENCIAL_NOTA_SAIDA")}});
    int n = 0;
    // Eight places in two rows of four: n / 4 picks the row and n % 4 the column, so the sixth
    // pair (n = 5) goes to the second row, second column. Pairs after the eighth are not printed.
    for (q->First(); !q->Eof() && n < 8; q->Next(), ++n)
        rd.Imp(l.linhaClassificacoes + n / 4, l.colunasClassificacao[n % 4],
               TextoCampo(*q, QStringLiteral("Codigo_Classificacao")) + QLatin1Char('-') + TextoCampo(*q, QStringLiteral("Classificacao_Fiscal")));
}
