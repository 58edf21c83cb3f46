/*
 * Binds the queries, printer and dialog of the billed-invoice screen into one struct of
 * references, and supplies the text of the print statement. The struct owns no query, so the
 * screen has to outlive it; its one copied value is the design text of the item query, which is
 * kept in a query parked on the screen so that later runs still find it. The statement is left
 * open at its WHERE clause, and whoever runs it adds the choice of invoices and the order.
 */
#include "printing/outgoing/ConsultasNotaSaida.h"
#include "shell/routines/U_NORVA_BD.h"

#include <type_traits>

namespace {

// A member held by value or by pointer, as a query.
template <class T> TQuery& ComoConsultaNotaSaida(T& membro)
{
    // The branch not taken is discarded when the template is instantiated, so *membro is not
    // compiled for a member held by value. A pointer member has to be set before this call, since
    // it is dereferenced here.
    if constexpr (std::is_pointer_v<T>)
        return *membro;
    else
        return membro;
}

} // namespace

TMembrosNotaSaida MembrosNotaSaida(TF_Nota_Faturada& tela)
{
    // The design text of the item query is kept once, before any edition replaces it.
    TQuery& itemNota = ComoConsultaNotaSaida(tela.Q_Item_Nota);
    // The parked query is looked up by name, so a second run over the same screen finds the one
    // made by the first.
    TQuery* desenho = dynamic_cast<TQuery*>(tela.FindComponent(QStringLiteral("Q_Item_Nota_Desenho")));
    if (!desenho) {
        desenho = new TQuery(&tela, kDataBase);
        desenho->Name(QStringLiteral("Q_Item_Nota_Desenho"));
        // Copied only when the parked query is new: AbreItens puts other statements into
        // Q_Item_Nota, and a copy taken on a later run would save one of those as the design text.
        desenho->SQL.Text(itemNota.SQL.Text());
    }

    // These values go by position and have to follow the field order of TMembrosNotaSaida. Nearly
    // all fields are TQuery&, so two swapped lines would still compile and bind the wrong queries.
    return TMembrosNotaSaida{
        tela,
        tela.RDprint,
        *tela.PrintDialog1,
        tela.Q_Nota_Fiscal,
        tela.Q_Imprime_Nota,
        itemNota,
        tela.Q_Item_Nota_Frig,
        ComoConsultaNotaSaida(tela.Q_Item_Nota_MetodoC),
        ComoConsultaNotaSaida(tela.Q_Fatura),
        ComoConsultaNotaSaida(tela.Q_Atualiza_Titulo),
        ComoConsultaNotaSaida(tela.Q_Atualiza_NotaC),
        tela.Q_Atualiza_Nota,
        ComoConsultaNotaSaida(tela.Q_Observacao),
        ComoConsultaNotaSaida(tela.Q_Observacao_MetodoC),
        ComoConsultaNotaSaida(tela.Q_ObservacaoMarchant),
        tela.Q_VerificaMarchant,
        tela.Q_VerificaDistribuicao,
        tela.Q_Parametros,
        ComoConsultaNotaSaida(tela.Q_Frete),
        ComoConsultaNotaSaida(tela.Q_Resumo),
        ComoConsultaNotaSaida(tela.Q_VerificaPauta),
        ComoConsultaNotaSaida(tela.Q_PesoNota),
        ComoConsultaNotaSaida(tela.Q_PesquisaEmpresa),
        tela.Q_Item_Nota_Rudelva,
        desenho->SQL.Text(),
    };
}


QString SqlImpressaoNotaSaida(const TF_Nota_Faturada& tela)
{
    // A text of blanks alone counts as no statement; any other text is returned untrimmed, as the
    // screen holds it.
    if (!tela.sql_impressao.trimmed().isEmpty()) return tela.sql_impressao;
    // The closing condition keeps WHERE open, so callers can add " AND ..." and ORDER BY; they
    // rely on the alias NOTA_SAIDA. Order, romaneio and carrier are outer joins, so an invoice
    // without them still prints, while customer and category must exist. NVL around the sums gives
    // 0 for an invoice without tax rows. A customer whose UF is 'EX' gets a null UF_CLIENTE, for
    // which AreaInferior prints nothing.
    static const char* const linhas[] = {
        "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.CODIGO_EMPRESA,",
        "       NOTA_SAIDA.SITUACAO, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA_PEDIDO_NOTA,",
        "       NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.DATA_SAIDA, TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_SAIDA,",
        "       NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.OBSERVACOES_CORPO,",
        "       NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES,",
        "       NOTA_SAIDA.MARCA, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.SELO_FISCAL,",
        "       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,",
        "       C.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL NOME_CLIENTE, C.RAZAO_SOCIAL NOME_ENTIDADE_CLIENTE, C.NOME_FANTAZIA,",
        "       C.TIPO_PESSOA, DECODE(C.UF, 'EX', NULL, C.CGC) CGC_CLIENTE,",
        "       DECODE(C.UF, 'EX', NULL, C.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,",
        "       C.ENDERECO ENDERECO_CLIENTE, C.BAIRRO BAIRRO_CLIENTE, DECODE(C.UF, 'EX', NULL, C.CEP) CEP_CLIENTE,",
        "       C.CIDADE CIDADE_CLIENTE, DECODE(C.UF, 'EX', NULL, C.FONE) FONE_CLIENTE, DECODE(C.UF, 'EX', NULL, C.UF) UF_CLIENTE,",
        "       C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA, NVL(CP.VALIDA_SUFRAMA, 0) VALIDA_SUFRAMA,",
        "       NVL(T.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA, T.ENDERECO ENDERECO_TRANSPORTADORA,",
        "       T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,",
        "       T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, R.PLACA_VEICULO, NOTA_SAIDA.SEQUENCIAL_ROMANEIO,",
        "       P.NUMERO_PEDIDO, P.DATA_EMISSAO DATA_PEDIDO, NVL(P.DESCONTO_PROMOCIONAL, 0) DESCONTO_PROMOCIONAL,",
        "       R.SEQUENCIAL_REGIAO_VENDA, NVL(CP.DESTACA_ICMS, 0) DESTACA_ICMS, NVL(CP.CATEGORIA_SEROSA, 0) CATEGORIA_SEROSA,",
        "       NVL(CP.CALCULA_ICMS_SOBRE_FRETE, 0) CALCULA_ICMS_SOBRE_FRETE, CP.SERIE_CATEGORIA, CP.ESPECIE_CATEGORIA,",
        "       NORVA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,",
        "       NORVA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,",
        "       (SELECT NVL(SUM(TS.BASE_CALCULO), 0) FROM NORVA_FIS.TRIBUTACAO_SAIDA TS",
        "         WHERE TS.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
        "           AND TS.CODIGO_TIPO_IMPOSTO = 1 AND TS.CODIGO_TIPO_TRIBUTACAO = 1) BASE_ICMS,",
        "       (SELECT NVL(SUM(TS.IMPOSTO_DEBITADO), 0) FROM NORVA_FIS.TRIBUTACAO_SAIDA TS",
        "         WHERE TS.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
        "           AND TS.CODIGO_TIPO_IMPOSTO = 1 AND TS.CODIGO_TIPO_TRIBUTACAO = 1) IMPOSTO_ICMS,",
        "       (SELECT NVL(SUM(TS.IMPOSTO_DEBITADO), 0) FROM NORVA_FIS.TRIBUTACAO_SAIDA TS",
        "         WHERE TS.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA AND TS.CODIGO_TIPO_IMPOSTO = 2) VALOR_TOTAL_IPI,",
        "       (SELECT NVL(SUM(TS.BASE_CALCULO), 0) FROM NORVA_FIS.TRIBUTACAO_SAIDA TS",
        "         WHERE TS.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
        "           AND TS.CODIGO_TIPO_IMPOSTO = 1 AND TS.CODIGO_TIPO_TRIBUTACAO = 2) BASE_ICMS_SUBSTITUICAO,",
        "       (SELECT NVL(SUM(TS.IMPOSTO_DEBITADO), 0) FROM NORVA_FIS.TRIBUTACAO_SAIDA TS",
        "         WHERE TS.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
        "           AND TS.CODIGO_TIPO_IMPOSTO = 1 AND TS.CODIGO_TIPO_TRIBUTACAO = 2) IMPOSTO_ICMS_SUBSTITUICAO",
        "  FROM NORVA_MAT.NOTA_SAIDA NOTA_SAIDA",
        "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE",
        "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO",
        "  LEFT JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO",
        "  LEFT JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO",
        "  LEFT JOIN NORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA",
        " WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA > 0",
    };
    return LinhasSql(linhas);
}

QString LinhasSql(std::span<const char* const> linhas)
{
    // The feed goes between lines, not after the last: three lines give two feeds, and an empty
    // span gives an empty text.
    QStringList l;
    for (const char* s : linhas) l << QString::fromUtf8(s);
    return l.join(QLatin1Char('\n'));
}
