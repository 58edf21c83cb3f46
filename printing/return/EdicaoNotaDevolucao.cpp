// The return-invoice frame: the selection under key 0, its queries, numbering, marks and
// the standard blocks of a return's page.
#include "printing/return/EdicaoNotaDevolucao.h"
#include "printing/common/FormatoEdicao.h"
#include "printing/outgoing/FolhasContinuadas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/print/ContextoImpressao.h"
#include "platform/ui/Forms.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The ids of the returns to print must stand in clausula_in under key 0 before the header query
// opens. With none there the header comes back empty and there is no return to number.
const QString kSelecao = QStringLiteral("(select numero from norva.clausula_in where chave = 0)");

} // namespace


TEdicaoNotaDevolucao::TEdicaoNotaDevolucao(TComponent* owner, TRDprint* impressora, const TLayoutNotaDevolucao& layout)
    : TTrabalhoEdicao(owner, impressora, QStringLiteral("nota de devolução")), l(layout)
{
}

TEdicaoNotaDevolucao::~TEdicaoNotaDevolucao() = default;

// ---- statements ------------------------------------------------------------------------

QString TEdicaoNotaDevolucao::SqlPropriedade(const QString& etiqueta)
{
    // A blank address field comes back as '0', so the form shows "0" in that place instead of
    // nothing. Whether a row comes back at all is what Executa tests to choose between the
    // property's address and the customer's.
    return Etiquetado(QStringLiteral("select"), etiqueta) + QStringLiteral(" nvl(endereco,'0') endereco, nvl(bairro,'0') bairro, nvl(cidade,'0') cidade, nvl(cep,'0') cep, "
                          "nvl(uf,'0') uf, nvl(inscricao_produtor,'0') inscricao_produtor  from norva_coop.propriedade_rural\n"
                          " where id_propriedade_rural  = :propriedade");
}

// Builds the header statement line by line from the switches in `colunas`. One switch often
// governs several places, the column, its table in the FROM and its join, and these have to change
// together or the statement names a table it doesn't list. `comPropriedade` only swaps the address
// columns, keeping the same aliases, so CabecalhoNota reads both variants alike.
QString TEdicaoNotaDevolucao::SqlCabecalho(bool comPropriedade) const
{
    QStringList s;
    s << Etiquetado(QStringLiteral("SELECT"), etiqueta) + QStringLiteral(" DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE,")
      << QStringLiteral("       DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,")
      << (colunas.observacaoDevolucao ? QStringLiteral("       DEVOLUCAO_CLIENTE.OBSERVACAO,") : QStringLiteral("       NOTA_ENTRADA.OBSERVACOES,"))
      << QStringLiteral("       NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA,")
      << QStringLiteral("       NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.ESPECIE, NOTA_ENTRADA.SERIE,")
      << QStringLiteral("       NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO,");
    // The time is the database's clock when the header query runs, not a stored value, so one
    // statement gives the same time to all its returns. CabecalhoNota reads the column under the
    // same switch.
    if (colunas.horaEntrada) s << QStringLiteral("       TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_ENTRADA,");
    s << QStringLiteral("       NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.DESCONTOS DESCONTO, NOTA_ENTRADA.FRETE,")
      << QStringLiteral("       NOTA_ENTRADA.DESPESAS_ACESSORIAS,");
    // volumesZero is tested first and wins over the sum. The sum runs over the items of all the
    // invoices linked to the return: quantities 10 and 5 on one invoice and 3 on another give 18
    // volumes.
    if (colunas.volumesZero)
        s << QStringLiteral("       0 QUANTIDADE_VOLUMES,");
    else if (!colunas.clienteProprio)
        s << QStringLiteral("       (SELECT SUM(DCI.QUANTIDADE)")
          << QStringLiteral("          FROM NORVA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI, NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN")
          << QStringLiteral("         WHERE DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA")
          << QStringLiteral("           AND DCN.ID_DEVOLUCAO_CLIENTE = DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE) QUANTIDADE_VOLUMES,");
    // TIPO_FRETE becomes the form's digit: 'C' gives '1', and any other value, null included,
    // gives '2'.
    s << QStringLiteral("       NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO,")
      << QStringLiteral("       DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,")
      << QStringLiteral("       NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO, NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,")
      << QStringLiteral("       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,");
    if (colunas.tipoNota) s << QStringLiteral("       DEVOLUCAO_CLIENTE.TIPO_NOTA,");
    // With clienteProprio the name is the customer's own; otherwise it is the entity's code and
    // name joined, as in "123 - NAME". The second form needs the ENTIDADE table and its join,
    // which further down hang on the same switch.
    s << (colunas.clienteProprio ? QStringLiteral("       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA,")
                                 : QStringLiteral("       ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA,"));
    // The six parameter names used here must match the table of parameters in Executa, which fills
    // them before the header opens. The other branch has no parameters, so Executa binds them only
    // when this one was taken.
    if (comPropriedade) {
        // The chosen property's address, the same for every return of the run; bound, so
        // no value can change the statement.
        s << QStringLiteral("       :P_ENDERECO ENDERECO_CLIENTE, :P_BAIRRO BAIRRO_CLIENTE,")
          << QStringLiteral("       :P_INSCRICAO INSCRICAO_ESTADUAL_CLIENTE, :P_CIDADE CIDADE_CLIENTE,")
          << QStringLiteral("       :P_CEP CEP_CLIENTE, :P_UF UF_CLIENTE,");
    } else {
        // A customer whose UF is 'EX' gets no state registration, postal code or UF on the form,
        // while street, district and city are still printed.
        s << QStringLiteral("       CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE,")
          << QStringLiteral("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,")
          << QStringLiteral("       CLIENTE.CIDADE CIDADE_CLIENTE,")
          << QStringLiteral("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CEP) CEP_CLIENTE,")
          << QStringLiteral("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.UF) UF_CLIENTE,");
    }
    // Without clienteProprio the document number depends on the configuration: under METODO_C it
    // is the entity's CPF_CNPJ stripped of dots, dashes and slashes, otherwise the customer's CGC
    // as stored. Either form suits MascaraDocumento, which drops punctuation before it masks.
    if (colunas.clienteProprio)
        s << QStringLiteral("       CLIENTE.CGC CGC_CLIENTE,")
          << QStringLiteral("       CLIENTE.E_MAIL, CLIENTE.FONE FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE, CLIENTE.CAIXA_POSTAL,")
          << QStringLiteral("       CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ,");
    else
        s << QStringLiteral("       CASE WHEN CONFIG_NORVA.CALCULO_FATURAMENTO = 'METODO_C' THEN")
          << QStringLiteral("              DECODE(ENTIDADE.UF, 'EX', NULL,")
          << QStringLiteral("                     REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ, '.', ''), '-', ''), '/', ''))")
          << QStringLiteral("            ELSE DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CGC) END CGC_CLIENTE,")
          << QStringLiteral("       CLIENTE.E_MAIL, CLIENTE.FONE FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE, CLIENTE.CEP_COBRANCA,")
          << QStringLiteral("       CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,")
          << QStringLiteral("       CLIENTE.ENDERECO_COBRANCA || ' ' || CLIENTE.NUMERO_COBRANCA ENDERECO_COBRANCA,")
          << QStringLiteral("       CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA,")
          << QStringLiteral("       CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ,");
    s
      << (colunas.validadeSuframa
              ? QStringLiteral("       CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA, CLIENTE.DATA_VALIDADE_SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.ID_ENTIDADE,")
              : QStringLiteral("       CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.ID_ENTIDADE,"))
      << QStringLiteral("       CLIENTE.PONTO_REFERENCIA, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,");
    // tipoPessoaTransportadora works in three places: this column, the ENTIDADE_TRANSPORTADORA
    // table at the end of the FROM, and its outer join in the WHERE. All three must stay under the
    // switch.
    if (colunas.tipoPessoaTransportadora) s << QStringLiteral("       ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE TIPO_PESSOA_TRANSP,");
    // DECODE, unlike an equals sign, matches null with null, so a return without a carrier prints
    // 'O PROPRIO' in place of a carrier's name.
    s
      << QStringLiteral("       NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA,")
      << QStringLiteral("       DECODE(NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', TRANSPORTADORA.RAZAO_SOCIAL)")
      << QStringLiteral("         RAZAO_SOCIAL_TRANSPORTADORA,")
      << TTrabalhoEdicao::ColunasTransportadora()
      << QStringLiteral("       TRANSPORTADORA.PLACA PLACA_VEICULO,")
      << QStringLiteral("       NORVA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,")
      << QStringLiteral("       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,")
      << QStringLiteral("       NORVA_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,")
      << QStringLiteral("       NORVA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,")
      << QStringLiteral("       NORVA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,");
    // Totais reads these two columns when the layout's own `substituicao` is set. That is a
    // separate switch from this one, so a form that turns it on needs the column switch on as
    // well.
    if (colunas.substituicao)
        s << QStringLiteral("       NORVA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS_SUBSTITUICAO,")
          << QStringLiteral("       NORVA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS_SUBSTITUICAO,");
    // CONFIG_NORVA is listed without a join condition, so the statement counts on its holding
    // exactly one row: two rows would bring every return twice, and none would bring no return at
    // all.
    s << QStringLiteral("       NORVA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI")
      << (colunas.clienteProprio ? QStringLiteral("  FROM NORVA_VEN.TRANSPORTADORA TRANSPORTADORA,")
                                 : QStringLiteral("  FROM NORVA.CONFIG_NORVA CONFIG_NORVA,\n       NORVA_VEN.TRANSPORTADORA TRANSPORTADORA,"))
      << QStringLiteral("       NORVA_MAT.NATUREZA_OPERACAO NATUREZA_OPERACAO,")
      << (colunas.entidadeExterna ? QString() : QStringLiteral("       NORVA_FIN.TIPO_CLIENTE TIPO_CLIENTE,"));
    // Each table line up to here ends in its own comma, so an optional table can drop out without
    // breaking the list. A new optional table placed in the middle has to do the same.
    if (!colunas.clienteProprio) s << QStringLiteral("       NORVA_VEN.ENTIDADE ENTIDADE,");
    s << QStringLiteral("       NORVA_FIN.CLIENTE CLIENTE,");
    // The customer is the optional side of the outer-joined entity: its type follows it.
    if (colunas.entidadeExterna) s << QStringLiteral("       NORVA_FIN.TIPO_CLIENTE TIPO_CLIENTE,");
    s
      << QStringLiteral("       NORVA_MAT.NOTA_ENTRADA NOTA_ENTRADA,")
      << QStringLiteral("       NORVA_VEN.DEVOLUCAO_CLIENTE DEVOLUCAO_CLIENTE");
    // This table follows the last fixed one, which has no trailing comma, so here the comma leads.
    if (colunas.tipoPessoaTransportadora) s << QStringLiteral("     , NORVA_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA");
    // The carrier is the optional side of the join: a return whose invoice names none still gets
    // its page.
    s << QStringLiteral(" WHERE TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA");
    if (colunas.tipoPessoaTransportadora)
        s << QStringLiteral("   AND TRANSPORTADORA.ID_ENTIDADE = ENTIDADE_TRANSPORTADORA.ID_ENTIDADE (+)");
    // The nature of operation's description is looked up with the code from NATUREZA_DEVOLUCAO,
    // while the code printed beside it comes from F_NATUREZA_OPERACAO in the column list. A change
    // to one does not move the other. The join is outer, so a code missing from the table leaves
    // the description blank and keeps the return.
    s
      << QStringLiteral("   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = NORVA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)")
      << QStringLiteral("   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE")
      << (colunas.clienteProprio    ? QString()
          : colunas.entidadeExterna ? QStringLiteral("   AND CLIENTE.ID_ENTIDADE(+) = ENTIDADE.ID_ENTIDADE")
                                    : QStringLiteral("   AND ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE"))
      << QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE")
      << QStringLiteral("   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA")
      << QStringLiteral("   AND DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN ") + kSelecao;
    // Added as it stands after the last condition, so it must bring its own keywords, a whole
    // ORDER BY clause for example.
    if (!ordemNotas.isEmpty()) s << ordemNotas;
    // Switches that add nothing leave an empty string in the list; removing them keeps blank lines
    // out of the finished statement.
    s.removeAll(QString());
    return s.join(QLatin1Char('\n'));
}

// Returns one result set with up to three kinds of row, which LinhaItem tells apart by what is
// filled in. A product row has CODIGO_PRODUTO; a discount row has neither code nor OBSERVACAO,
// only a description and VALOR_DESCONTO; a body remark has only OBSERVACAO. Filling one of these
// columns in another branch would send its rows to the wrong layout.
QString TEdicaoNotaDevolucao::SqlItens() const
{
    // Every branch of a UNION ALL must have the same number of columns. With `itens.ipi` the
    // product branch gains two, so this filler goes into each of the other branches at the same
    // place.
    const QString ipiZero = itens.ipi ? QStringLiteral(" 0, 0,") : QString();
    QStringList s;
    // A product sold by 'KG' is totalled by weight: 12.5 kg at 4.00 gives 50.00 whatever the
    // quantity, while other units use quantity times value. With regimeRicms, the remark of a tax
    // group marked 1 appears only if the customer is marked 1 too. Discounts of type 'ES' are left
    // out; 'PR' and 'CO' get their caption, so 5 percent reads "DESCONTO PROMOCIONAL.....:
    // 5.00%", and other types show the percentage alone.
    s << Etiquetado(QStringLiteral("SELECT"), etiqueta) + QStringLiteral(" DCI.ID_DEVOLUCAO_CLIENTE_ITEM, DCI.ID_DEVOLUCAO_CLIENTE_NOTA,")
      << QStringLiteral("       DCI.SEQUENCIAL_PRODUTO, DCI.QUANTIDADE, DCI.VALOR_UNITARIO, DCI.CODIGO_ALMOXARIFADO,")
      << QStringLiteral("       DCI.SEQUENCIAL_CONTA_CORRENTE, DCI.PESO, DCI.SEQUENCIAL_CONTA_CORRENTE_CANC,")
      << QStringLiteral("       DECODE(P.CODIGO_UNIDADE_MEDIDA, 'KG', DCI.PESO * DCI.VALOR_UNITARIO,")
      << QStringLiteral("              DCI.QUANTIDADE * DCI.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,")
      << QStringLiteral("       P.CODIGO_PRODUTO, P.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO, P.CODIGO_UNIDADE_MEDIDA,")
      << QStringLiteral("       P.CLASSIFICACAO_FISCAL, IGI.CODIGO_SITUACAO_TRIBUTARIA,")
      << (itens.regimeRicms ? QStringLiteral("       DECODE(IGI.REGIME_RICMS_DECRETO_49113, 1, DECODE(C.REGIME_RICMS_DECRETO_49113, 1, "
                                             "IGI.OBSERVACAO, NULL), IGI.OBSERVACAO) OBSERVACAO,")
                            : QStringLiteral("       IGI.OBSERVACAO,"))
      << QStringLiteral("       P.EMBALAGEM, ISP.DESCONTO,")
      << QStringLiteral("       IGI.ALIQUOTA ALIQUOTA_ICMS,") + (itens.ipi ? QStringLiteral(" ISP.VALOR_IPI, P.ALIQUOTA_IPI,") : QString())
      << QStringLiteral("       NS.NOTA_SAIDA, 0 VALOR_DESCONTO")
      << QStringLiteral("  FROM NORVA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI, NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN,")
      << QStringLiteral("       NORVA_VEN.ITEM_SAIDA_PRODUTO ISP, NORVA_VEN.PRODUTO P, NORVA_FIN.CLIENTE C,")
      << QStringLiteral("       NORVA_VEN.ITEM_GRUPO_ICMS IGI, NORVA_VEN.GRUPO_ICMS GI, NORVA_MAT.ESTADO E, NORVA_MAT.NOTA_SAIDA NS")
      << QStringLiteral(" WHERE DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA")
      << QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE")
      << QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO")
      << QStringLiteral("   AND ISP.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA")
      << QStringLiteral("   AND ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA")
      << QStringLiteral("   AND ISP.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO")
      << QStringLiteral("   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE")
      << QStringLiteral("   AND E.UF = C.UF")
      << QStringLiteral("   AND GI.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS")
      << QStringLiteral("   AND IGI.SEQUENCIAL_GRUPO_ICMS = GI.SEQUENCIAL_GRUPO_ICMS")
      << QStringLiteral("   AND IGI.DESTINO = E.CODIGO_REGIAO_UF")
      << QStringLiteral("   AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO")
      << QStringLiteral("UNION ALL")
      << QStringLiteral("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL,")
      << QStringLiteral("       DECODE(NSD.TIPO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'CO', 'DESCONTO CONCEDIDO.......:  ') ||")
      << QStringLiteral("         TRIM(TO_CHAR(NSD.PERCENTUAL, '990.00')) || '%',")
      << QStringLiteral("       NULL, NULL, NULL, NULL, NULL, 0, 0,") + ipiZero + QStringLiteral(" NULL, NSD.VALOR")
      << QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA_DESCONTO NSD, NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN")
      << QStringLiteral(" WHERE NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA")
      << QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE")
      << QStringLiteral("   AND NSD.TIPO <> 'ES'");
    if (itens.observacoesCorpo) {
        // Each returned invoice's body remarks as up to three rows of 130 characters.
        const struct {
            // The slices cover characters 1 to 130, 131 to 260 and 261 to 390; anything after the
            // 390th is not printed.
            const char* fatia;
            // The extra test that a slice has text, or null for the first, where the check for a
            // null remark is enough. A remark of 300 characters passes all three and gives rows of
            // 130, 130 and 40; one of exactly 130 gives a single row.
            const char* condicao;
        } fatias[] = {{"SUBSTR(N.OBSERVACOES_CORPO,1,130)", nullptr},
                      {"SUBSTR(N.OBSERVACOES_CORPO,131,130)", "LENGTH(N.OBSERVACOES_CORPO) > 130"},
                      {"SUBSTR(N.OBSERVACOES_CORPO,261,130)", "LENGTH(N.OBSERVACOES_CORPO) > 260"}};
        for (const auto& f : fatias) {
            // The branch repeats the parameter name of the others because AbreItens sets
            // ID_DEVOLUCAO_CLIENTE just once, by name; a different name here would stay without a
            // value.
            s << QStringLiteral("UNION ALL")
              << QStringLiteral("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL,")
              << QStringLiteral("       ") + QLatin1String(f.fatia) + QStringLiteral(", NULL, 0, 0,") + ipiZero + QStringLiteral(" NULL, 0")
              << QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA N, NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN")
              << QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA")
              << QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE")
              << QStringLiteral("   AND N.OBSERVACOES_CORPO IS NOT NULL");
            if (f.condicao) s << QStringLiteral("   AND ") + QLatin1String(f.condicao);
        }
    }
    // Without this clause the order of the rows is left to the database, since UNION ALL promises
    // none. After a union the clause has to sort by result columns or their positions, not by the
    // tables of one branch.
    if (!ordemItens.isEmpty()) s << ordemItens;
    return s.join(QLatin1Char('\n'));
}

// Series 6 shares one run of numbers between incoming and outgoing invoices, so the next number
// follows the higher of the two: 120 on the incoming side and 135 on the outgoing give 136. With
// no invoice on either side the maximum is null, and so is the result.
QString TEdicaoNotaDevolucao::SqlSerie6()
{
    return QStringLiteral("        SELECT MAX(nota_entrada)+1 numero_nota \n"
                          "          FROM ( \n"
                          "        SELECT MAX(nota_entrada) nota_entrada \n"
                          "          FROM norva_mat.nota_entrada \n"
                          "         WHERE codigo_empresa = :codigo_empresa \n"
                          "           AND serie = '6' \n"
                          "           AND especie = 'NF' \n"
                          "        UNION ALL \n"
                          "        SELECT MAX(nota_saida) nota_entrada \n"
                          "          FROM norva_mat.nota_saida \n"
                          "         WHERE codigo_empresa = :codigo_empresa \n"
                          "           AND serie = '6' \n"
                          "           AND especie = 'NF' ) ");
}

// Gives product rows only, with no discount or remark rows, and lets the form add its own pieces
// of SQL. `colunas` and `tabelas` each continue a list that has no trailing comma, so they must
// begin with one; `condicoes` must begin with AND and end in white space when `ordem` follows. All
// of them may be empty.
QString TEdicaoNotaDevolucao::SqlItensSemDescontos(const QString& colunas, const QString& tabelas, const QString& condicoes, const QString& ordem,
                                                  bool totalPorPeso)
{
    // totalPorPeso makes 'KG' products multiply by weight, as SqlItens does; without it every
    // product is quantity times unit value.
    return QStringLiteral("SELECT DEVOLUCAO_CLIENTE_ITEM.*, \n") +
           (totalPorPeso ? QStringLiteral("       DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG', DEVOLUCAO_CLIENTE_ITEM.PESO * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,\n"
                                          "              DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,\n")
                         : QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,\n")) +
           QStringLiteral(
               "       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO, PRODUTO.CODIGO_UNIDADE_MEDIDA,\n"
               "       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO, ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,\n"
               "       PRODUTO.EMBALAGEM, ITEM_SAIDA_PRODUTO.DESCONTO, NOTA_SAIDA.NOTA_SAIDA\n") +
           colunas +
           QStringLiteral("  FROM NORVA_VEN.DEVOLUCAO_CLIENTE_ITEM DEVOLUCAO_CLIENTE_ITEM, NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DEVOLUCAO_CLIENTE_NOTA,\n"
                          "       NORVA_VEN.ITEM_SAIDA_PRODUTO ITEM_SAIDA_PRODUTO, NORVA_VEN.PRODUTO PRODUTO, NORVA_FIN.CLIENTE CLIENTE,\n"
                          "       NORVA_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS, NORVA_VEN.GRUPO_ICMS GRUPO_ICMS, NORVA_MAT.ESTADO ESTADO,\n"
                          "       NORVA_MAT.NOTA_SAIDA NOTA_SAIDA") +
           tabelas +
           QStringLiteral("\n") + CondicoesItensDevolvidos() +
           QStringLiteral("   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
                          "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS\n"
                          "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
                          "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO\n") +
           condicoes + ordem;
}

// The variant that takes description and billing unit from the order. The order item's unit, when
// it has one, decides between weight and quantity for the total; otherwise the product's unit
// does. The discount's amount stands in VALOR_TOTAL_PRODUTO with VALOR_DESCONTO at 0, the reverse
// of SqlItens, so code that reads one column cannot switch between the two statements unchanged.
QString TEdicaoNotaDevolucao::SqlItensDoPedido(const QString& ordem)
{
    // DISTINCT covers the product branch only: it folds the identical rows that arise when a
    // product matches more than one item of the order. A whole operation code is written without a
    // decimal, any other with one. The last branch adds a Suframa line for each invoice whose
    // order category asks for it and whose customer's registration was still valid on the issue
    // date.
    return QStringLiteral(
        "SELECT DISTINCT DCI.ID_DEVOLUCAO_CLIENTE_ITEM, DCI.ID_DEVOLUCAO_CLIENTE_NOTA, DCI.SEQUENCIAL_PRODUTO, DCI.QUANTIDADE,\n"
        "       DCI.VALOR_UNITARIO, DCI.CODIGO_ALMOXARIFADO, DCI.SEQUENCIAL_CONTA_CORRENTE, DCI.PESO, DCI.SEQUENCIAL_CONTA_CORRENTE_CANC,\n"
        "       CASE WHEN IP.UNIDADE_MEDIDA_FATURAMENTO IS NULL THEN\n"
        "                 DECODE(P.CODIGO_UNIDADE_MEDIDA, 'KG', DCI.PESO * DCI.VALOR_UNITARIO, DCI.QUANTIDADE * DCI.VALOR_UNITARIO)\n"
        "            WHEN IP.UNIDADE_MEDIDA_FATURAMENTO = 'KG' THEN DCI.PESO * DCI.VALOR_UNITARIO\n"
        "            ELSE DCI.QUANTIDADE * DCI.VALOR_UNITARIO END VALOR_TOTAL_PRODUTO,\n"
        "       P.CODIGO_PRODUTO, NVL(IP.DESCRICAO_FATURAMENTO, P.DESCRICAO_FATURAMENTO) DESCRICAO_PRODUTO,\n"
        "       NVL(ISP.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,\n"
        "       DECODE(NA.CODIGO_NATUREZA_REVERSA, TRUNC(NA.CODIGO_NATUREZA_REVERSA), TO_CHAR(NA.CODIGO_NATUREZA_REVERSA, '9999'),\n"
        "              TO_CHAR(NA.CODIGO_NATUREZA_REVERSA, '9999.9')) CODIGO_NATUREZA_OPERACAO,\n"
        "       CF.CODIGO_CLASSIFICACAO CLASSIFICACAO_FISCAL, DCN.SEQUENCIAL_NOTA_SAIDA, IGI.CODIGO_SITUACAO_TRIBUTARIA, IGI.OBSERVACAO,\n"
        "       P.EMBALAGEM, ISP.DESCONTO, IGI.ALIQUOTA ALIQUOTA_ICMS, NS.NOTA_SAIDA, 0 VALOR_DESCONTO\n"
        "  FROM NORVA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI, NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN,\n"
        "       NORVA_VEN.ITEM_SAIDA_PRODUTO ISP, NORVA_VEN.PRODUTO P, NORVA_FIN.CLIENTE C,\n"
        "       NORVA_VEN.ITEM_GRUPO_ICMS IGI, NORVA_VEN.GRUPO_ICMS GI, NORVA_MAT.ESTADO E, NORVA_MAT.NOTA_SAIDA NS,\n"
        "       NORVA_VEN.ITEM_PEDIDO IP, NORVA_MAT.NATUREZA_OPERACAO NA, NORVA_FIS.CLASSIFICACAO_FISCAL CF\n"
        " WHERE DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA\n"
        "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
        "   AND P.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO\n"
        "   AND ISP.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND ISP.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO\n"
        "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        "   AND E.UF = C.UF\n"
        "   AND GI.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
        "   AND IGI.SEQUENCIAL_GRUPO_ICMS = GI.SEQUENCIAL_GRUPO_ICMS\n"
        "   AND IGI.DESTINO = E.CODIGO_REGIAO_UF\n"
        "   AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "   AND IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
        "   AND NVL(IP.SEQUENCIAL_PRODUTO_FATURAMENTO, IP.SEQUENCIAL_PRODUTO) = ISP.SEQUENCIAL_PRODUTO\n"
        "   AND NA.CODIGO_NATUREZA_OPERACAO = IGI.CODIGO_NATUREZA_OPERACAO\n"
        "   AND CF.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL\n"
        "UNION ALL\n"
        "SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, NSD.VALOR, NULL,\n"
        "       DECODE(NSD.TIPO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'CO', 'DESCONTO CONCEDIDO.......:  ', 'SF', 'DESCONTO DE ') ||\n"
        "         TRIM(TO_CHAR(NSD.PERCENTUAL, '990.00')) || '% ' || DECODE(NSD.TIPO, 'SF', '(Art. 84 do anexo I do RICMS)'),\n"
        "       NULL, NULL, NULL, 0, NULL, NULL, NULL, 0, 0, NULL, 0\n"
        "  FROM NORVA_MAT.NOTA_SAIDA_DESCONTO NSD, NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
        " WHERE NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
        "   AND NSD.TIPO <> 'ES'\n"
        "UNION ALL\n"
        "SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, 'Cod. Suframa: ' || CLIENTE.SUFRAMA,\n"
        "       NULL, NULL, NULL, 0, NULL, NULL, NULL, 0, 0, NULL, 0\n"
        "  FROM NORVA_MAT.NOTA_SAIDA NOTA_SAIDA, NORVA_VEN.PEDIDO PEDIDO, NORVA_FIN.CLIENTE CLIENTE,\n"
        "       NORVA_VEN.CATEGORIA_PEDIDO CATEGORIA_PEDIDO, NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
        " WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
        "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
        "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
        "   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "   AND CATEGORIA_PEDIDO.VALIDA_SUFRAMA        = 1 \n"
        "   AND CLIENTE.SUFRAMA IS NOT NULL\n"
        "   AND CLIENTE.DATA_VALIDADE_SUFRAMA          >= NOTA_SAIDA.DATA_EMISSAO ") + ordem;
}

QString TEdicaoNotaDevolucao::SqlReferencias() const
{
    // Lists the outgoing invoices the return refers to, one row per link. The parameter is filled
    // for each return in Referencias, so the query can be prepared once for the run.
    return Etiquetado(QStringLiteral(" SELECT"), etiqueta) + QStringLiteral(" NS.NOTA_SAIDA, NS.DATA_EMISSAO\n"
                                                                            "   FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
                                                                            "  WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
                                                                            "    AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE");
}

// Builds one block with two updates: the return gets status 'I' and its number, and the company's
// sequence is set to that same number. Being a single block, an error in the second update also
// undoes the first. Neither update complains if it finds no row.
QString TEdicaoNotaDevolucao::SqlAtualizacao() const
{
    using E = TEtiquetaBloco;
    // The label can go on BEGIN, on the first update and on the second, each chosen separately.
    // `todas` labels all three, `inicio` only BEGIN, `atualizacoes` both updates and
    // `primeiraAtualizacao` only the first; a place not chosen gets an empty label.
    const QString inicio = etiquetaBloco == E::todas || etiquetaBloco == E::inicio ? etiqueta : QString();
    const QString primeira = etiquetaBloco == E::todas || etiquetaBloco == E::atualizacoes || etiquetaBloco == E::primeiraAtualizacao ? etiqueta : QString();
    const QString segunda = etiquetaBloco == E::todas || etiquetaBloco == E::atualizacoes ? etiqueta : QString();
    // Committed with the return's writing by the frame, once per return.
    return Etiquetado(QStringLiteral(" BEGIN"), inicio) + QStringLiteral("\n") + Etiquetado(QStringLiteral("  UPDATE"), primeira) +
           QStringLiteral(" NORVA_VEN.DEVOLUCAO_CLIENTE\n"
                          "     SET SITUACAO = 'I', NUMERO_NOTA_ENTRADA = :nota\n"
                          "   WHERE ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE;\n") +
           Etiquetado(QStringLiteral(" UPDATE"), segunda) +
           QStringLiteral(" NORVA_MAT.NOTA_SAIDA_SEQUENCIA\n"
                          "     SET SEQUENCIA_NOTA = :nota\n"
                          "   WHERE CODIGO_EMPRESA = :empresa;\n"
                          " END;");
}

QString TEdicaoNotaDevolucao::CondicoesItensDevolvidos()
{
    // Opens with WHERE and ends in a newline, so whatever is added must start with AND. It refers
    // to tables by their full names, not by the short aliases of SqlItens, and the caller's FROM
    // must list all seven of them under those names.
    return QStringLiteral(" WHERE DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA\n"
                          "   AND DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
                          "   AND PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO\n"
                          "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA\n"
                          "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
                          "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO\n"
                          "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
                          "   AND ESTADO.UF = CLIENTE.UF\n");
}

// ---- the current return ------------------------------------------------------------------

QString TEdicaoNotaDevolucao::Texto(const char* campo) const { return TFormatoEdicao::TextoImpresso(*cabecalho_, QString::fromLatin1(campo)); }
// Texto and Valor both read the row on which the header query stands, so they work only once
// Executa has opened it, and their answers change as the run moves to the next return.
double TEdicaoNotaDevolucao::Valor(const char* campo) const { return NumeroCampo(*cabecalho_, QString::fromLatin1(campo)); }

// Tells whether the return was already printed, which makes Numera keep the entry number.
// campoSituacao names the status column the form goes by; with impressaMantemNumero the return's
// own status counts too. That second column is read only when the option is on, so a form with its
// own header statement can do without it otherwise.
bool TEdicaoNotaDevolucao::Impressa() const
{
    const QString s = Texto(campoSituacao);
    return s == QLatin1String("I") || (impressaMantemNumero && Texto("SITUACAO_DEVOLUCAO") == QLatin1String("I"));
}

// Sets numero_, which Topo prints and AtualizaSituacao records, so it has to run before both.
void TEdicaoNotaDevolucao::Numera()
{
    switch (numeracao) {
    case TNumeracao::notaEntrada:
        numero_ = Valor("NOTA_ENTRADA");
        break;
    case TNumeracao::sequencia:
        // A new number is drawn only when the form is controlled and the return is not yet
        // printed; a reprint goes out with the number on the incoming invoice.
        numero_ = (controlaFormulario_ && !Impressa())
                      ? ProximaSequencia(Valor("CODIGO_EMPRESA"), etiquetaSequencia ? etiqueta : QString())
                      : Valor("NOTA_ENTRADA");
        break;
    case TNumeracao::serie6:
        if (controlaFormulario_ && !Impressa()) {
            // Under the sequence's lock, so two workstations never draw the same number; the
            // numbers given in this run are not in the invoice tables yet, so the next
            // return of the company takes one more than the last.
            TravaSequencia();
            const double empresa = Valor("CODIGO_EMPRESA");
            auto q = Consulta(SqlSerie6(), {{"codigo_empresa", empresa}});
            // No series-6 invoice of the company: the number is 0.
            const double seguinte = NumeroCampo(*q, QStringLiteral("numero_nota"));
            auto ultimo = ultimoSerie6_.find(empresa);
            // Takes the higher of the tables' answer and the last number given plus one. If the
            // tables say 136 for two returns of the same company, the first gets 136 and the
            // second max(136, 137) = 137. The last number is kept per company, so one company's
            // returns do not push up another's.
            numero_ = ultimo == ultimoSerie6_.end() ? seguinte : std::max(seguinte, ultimo->second + 1);
            ultimoSerie6_[empresa] = numero_;
        } else {
            numero_ = Valor("NOTA_ENTRADA");
        }
        break;
    case TNumeracao::transacional:
        // A printed or a cancelled return keeps its entry number and gets no mark.
        if (Impressa() || Texto(campoSituacao) == QLatin1String("C") || (mantemNumeroEntrada && mantemNumeroEntrada())) {
            // The optional mantemNumeroEntrada callback lets a form add its own reason to keep the
            // number; it is tested for being set before it is called. This path neither marks nor
            // commits.
            numero_ = Valor("NOTA_ENTRADA");
        } else {
            const QString etiquetaNumero = etiquetaSequencia ? etiqueta : QString();
            numero_ = pulaMilhao ? ProximaSequenciaSeisDigitos(Valor("CODIGO_EMPRESA"), etiquetaNumero)
                                 : ProximaSequencia(Valor("CODIGO_EMPRESA"), etiquetaNumero);
            // The mark writes numero_, so it must follow the draw and come before the commit. Once
            // committed, a page that fails to print leaves the return marked 'I' with its number
            // used.
            AtualizaSituacao();
            // The number and the mark are committed before the page, ending the lock.
            ConfirmaDocumento();
        }
        break;
    }
}

// Records the number and the status. In the transactional mode the list in semMarca is passed
// over, because Numera has already decided. In the other modes Numera goes by campoSituacao and
// this method by campoMarca and semMarca, so a form must set them to agree, or a number could be
// drawn and not recorded.
void TEdicaoNotaDevolucao::AtualizaSituacao()
{
    const QString s = Texto(campoMarca);
    if (numeracao != TNumeracao::transacional && semMarca.contains(s)) return;
    // With this option a return already at 'I' keeps its recorded number, so a reprint must not
    // write over it or move the company's sequence.
    if (impressaMantemNumero && Texto("SITUACAO_DEVOLUCAO") == QLatin1String("I")) return;
    // A form's own marking statement replaces the standard one entirely. It receives only the
    // return's id, so it records no number and leaves the sequence as it was.
    if (!sqlMarcaPropria.isEmpty()) {
        ::Executa(sqlMarcaPropria, {{"id_devolucao_cliente", Valor("ID_DEVOLUCAO_CLIENTE")}});
        return;
    }
    ::Executa(SqlAtualizacao(), {{"nota", numero_}, {"empresa", Valor("CODIGO_EMPRESA")},
                              {"ID_DEVOLUCAO_CLIENTE", Valor("ID_DEVOLUCAO_CLIENTE")}});
}

// ---- the run -----------------------------------------------------------------------------

void TEdicaoNotaDevolucao::Executa() { Executa([this] {
    // The standard page. AreaItens and ObservacoesNota must stay in this order and next to each
    // other, as the remark carries on from the row where the items stopped. Topo needs the number,
    // which is set before this function is called.
    Topo();
    CabecalhoNota();
    AreaItens();
    ObservacoesNota();
    TotaisTransporteVolumes();
    Referencias();
}); }

// Hands the base three steps: open the header, prepare a return, and number, print and mark it.
// `porNota` is captured by reference, so it serves only while this call is running.
void TEdicaoNotaDevolucao::Executa(const std::function<void()>& porNota)
{
    TPaginaEdicao pagina{l.linhas, l.colunas, l.lpp, l.fonte, l.gerenciador, l.setup, l.preview};
    pagina.paraSemSetup = l.paraSemSetup;
    TTrabalhoEdicao::Executa(
        pagina,
        [this]() -> TQuery& {
            // A form's own header statement skips the property lookup altogether. Nothing is bound
            // to it, so it must carry no parameters, and it has to supply the columns that the
            // numbering and the form's blocks read.
            if (!sqlCabecalhoProprio.isEmpty()) {
                cabecalho_ = NovaConsulta(sqlCabecalhoProprio);
                referencias_ = NovaConsulta(SqlReferencias());
                cabecalho_->Open();
                return *cabecalho_;
            }
            propriedade_ = NovaConsulta(SqlPropriedade(propriedadeEtiquetada ? etiqueta : QString()));
            TContextoImpressao* c = Contexto();
            // Without a print context -1 is looked up as the property. When the lookup finds no
            // row, the header uses the customer's address.
            propriedade_->ParamByName(QStringLiteral("propriedade")).AsFloat(c ? c->PropriedadeRural : -1);
            propriedade_->Open();
            // Standing at the end straight after opening means no row was found. The answer is
            // needed before the next line, because it decides which columns and parameters the
            // header statement has.
            const bool comPropriedade = !propriedade_->Eof();
            cabecalho_ = NovaConsulta(SqlCabecalho(comPropriedade));
            if (comPropriedade) {
                const struct {
                    const char* parametro;
                    const char* coluna;
                } p[] = {{"P_ENDERECO", "endereco"}, {"P_BAIRRO", "bairro"}, {"P_INSCRICAO", "inscricao_produtor"},
                         {"P_CIDADE", "cidade"},     {"P_CEP", "cep"},       {"P_UF", "uf"}};
                // All six values must be set before the header opens, and the same address then
                // holds for the whole run. Fields blank in the property arrive here as "0".
                for (const auto& c : p)
                    cabecalho_->ParamByName(QLatin1String(c.parametro)).AsString(TextoCampo(*propriedade_, QLatin1String(c.coluna)));
            }
            referencias_ = NovaConsulta(SqlReferencias());
            cabecalho_->Open();
            return *cabecalho_;
        },
        [this] {
            // The value "0" of the setting is what allows Numera to draw numbers; with any other
            // value these two modes print the entry number. The remaining modes do not look at the
            // flag, so the setting is not read for them.
            if (numeracao == TNumeracao::sequencia || numeracao == TNumeracao::serie6)
                controlaFormulario_ = LeConfiguracao(QStringLiteral("controla_formulario")).ToString() == QLatin1String("0");
            // The items must be open before they are counted. The step answers whether the return
            // is too long for the form: with a limit of 20, 18 items and 3 remark slices make 21
            // and the answer is true. A limit of 0 turns the check off.
            AbreItens();
            return l.limite > 0 && ContaLinhas() > l.limite;
        },
        [this, &porNota] {
            // The number comes first because the page shows it. The mark follows the page, so a
            // page that fails with an exception leaves the return unmarked. The transactional mode
            // has already marked inside Numera and must not do so twice.
            Numera();
            porNota();
            if (numeracao != TNumeracao::transacional) AtualizaSituacao();
        });
}

// ---- blocks ----------------------------------------------------------------------------

void TEdicaoNotaDevolucao::AbreItens()
{
    // A new query for each return. A form's own item statement must use the ID_DEVOLUCAO_CLIENTE
    // parameter bound below, and needs CODIGO_PRODUTO and OBSERVACAO if the length check is on.
    itens_ = NovaConsulta(sqlItensProprio.isEmpty() ? SqlItens() : sqlItensProprio);
    itens_->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).AsFloat(Valor("ID_DEVOLUCAO_CLIENTE"));
    itens_->Open();
}

// Cuts the invoice's remark into rows of fixed width, without regard for words: 150 characters at
// width 60 give rows of 60, 60 and 30. ContaLinhas and ObservacoesNota both call it with the same
// width, which keeps the count in step with what is printed.
QStringList TEdicaoNotaDevolucao::FatiasObservacoes(int largura) const
{
    QString t = JuntaLinhas(Texto("OBSERVACOES"));
    // blanks and control characters off both ends
    int i = 0, j = t.size();
    while (i < j && t.at(i) <= QLatin1Char(' ')) ++i;
    while (j > i && t.at(j - 1) <= QLatin1Char(' ')) --j;
    // A remark made only of blanks ends up empty here and so yields no rows.
    t = t.mid(i, j - i);
    QStringList r;
    // The test on the width is needed: with a step of 0 the loop would never end.
    for (int k = 0; largura > 0 && k < t.size(); k += largura) r << t.mid(k, largura);
    return r;
}

// Works out beforehand what AreaItens and ObservacoesNota will do. The result counts item rows
// plus remark slices; `ultimaLinha` receives the form row where they end. With the first item row
// at 22, three one-line items and two slices, the result is 5 and the last row is 21 + 3 + 1 + 2 =
// 27. A change in how those two methods advance must be repeated here.
int TEdicaoNotaDevolucao::ContaLinhas(int* ultimaLinha)
{
    int itens = 0, linhaAtual = l.primeiraLinhaItens - 1;
    for (itens_->First(); !itens_->Eof(); itens_->Next()) {
        ++itens;
        ++linhaAtual;
        // Only rows without a product code print OBSERVACAO over several lines, as in LinhaItem.
        // Each carriage return adds a form row to the position, but not to the returned count.
        if (TextoCampo(*itens_, QStringLiteral("CODIGO_PRODUTO")).isEmpty()) {
            const QString obs = TextoCampo(*itens_, QStringLiteral("OBSERVACAO"));
            if (!obs.isEmpty() && obs.contains(QLatin1Char('\r'))) linhaAtual += static_cast<int>(obs.count(QLatin1Char('\r')));
        }
    }
    // Puts the query back on its first row, since counting has run it to the end.
    itens_->First();
    const int fatias = static_cast<int>(FatiasObservacoes(l.larguraObservacoes).size());
    // The extra 1 is the blank row ObservacoesNota leaves before the remark. With no remark the
    // position stays on the last item.
    if (fatias > 0) linhaAtual += 1 + fatias;
    if (ultimaLinha) *ultimaLinha = linhaAtual;
    return itens + fatias;
}

QString TEdicaoNotaDevolucao::CompletaEspacos(const QString& texto, int largura) { return TFormatoEdicao::CompletaEspacos(texto, largura); }
QString TEdicaoNotaDevolucao::Valor2(double v) { return TFormatoEdicao::Valor2(v); }

QString TEdicaoNotaDevolucao::MascaraDocumento(const QString& numero, const QString& tipoPessoa)
{
    // A number kept with its punctuation ("33.666.999/0001-27") is masked from its digits,
    // as one kept bare: the mask's places would otherwise fall on the stored separators.
    QString n;
    n.reserve(numero.size());
    // Letters are kept along with digits, so a document number containing letters keeps all its
    // places.
    for (QChar c : numero)
        if (c.isLetterOrNumber()) n += c;
    // Positions are counted from 1 and include both ends, as the mask is usually written: p(3, 5)
    // takes the third to the fifth character. Past the end of a short number it gives less or
    // nothing.
    auto p = [&n](int de, int ate) { return n.mid(de - 1, ate - de + 1); };
    // "J" gets the 14-place mask, so 33666999000127 becomes 33.666.999/0001-27. Any other type, an
    // empty one included, gets the 11-place mask: 12345678901 becomes 123.456.789-01. Characters
    // beyond the mask are dropped, and an empty number leaves just the separators.
    if (tipoPessoa == QLatin1String("J"))
        return p(1, 2) + QLatin1Char('.') + p(3, 5) + QLatin1Char('.') + p(6, 8) + QLatin1Char('/') + p(9, 12) + QLatin1Char('-') + p(13, 14);
    return p(1, 3) + QLatin1Char('.') + p(4, 6) + QLatin1Char('.') + p(7, 9) + QLatin1Char('-') + p(10, 11);
}

// Prints a text at the shared row `linha`, breaking it at carriage returns, and leaves `linha` on
// the last row printed so the caller can go on from there.
void TEdicaoNotaDevolucao::ImprimeTextoLinhas(int coluna, const QString& texto, const std::function<void()>& antesDaLinha)
{
    if (!texto.contains(QLatin1Char('\r'))) {
        rd.Imp(linha, coluna, ConverteTextoASCII(texto));
        return;
    }
    // Line feeds are removed before the split, so a CR and LF pair makes one break: "A\r\nB" gives
    // "A" on the current row and "B" on the next. Splitting on both would leave stray characters
    // or empty rows.
    const QStringList partes = SubstituiTexto(ConverteTextoASCII(texto), QStringLiteral("\n"), QString()).split(QLatin1Char('\r'));
    for (int i = 0; i < partes.size(); ++i) {
        if (i > 0) {
            ++linha;
            // Called after the row has moved and before it is used, so the callback may change
            // `linha`, to go on at the top of another sheet for instance. It is not called for the
            // first line, whose row the caller has already prepared.
            if (antesDaLinha) antesDaLinha();
        }
        rd.Imp(linha, coluna, partes[i]);
    }
}


void TEdicaoNotaDevolucao::Topo()
{
    Em(l.marca, QStringLiteral("XX"));
    // The same number goes to every place the layout lists, filled with zeros to six digits: 1234
    // prints as 001234.
    for (const TNumeroDevolucao& n : l.numeros) Em(n.p, FormatFloat(QStringLiteral("000000"), numero_), n.fonte);
}

void TEdicaoNotaDevolucao::CabecalhoNota(const TPosicaoDevolucao* emissao)
{
    Em(l.naturezaDescricao, Texto("DESCRICAO_NATUREZA_OPERACAO").left(40), l.fonteNatureza);
    Em(l.naturezaCodigo, Texto("CODIGO_NATUREZA_OPERACAO"));
    Em(l.razao, Texto("RAZAO_SOCIAL_CLIENTE"));
    Em(l.documento, MascaraDocumento(Texto("CGC_CLIENTE"), Texto("TIPO_PESSOA")));
    // A caller can give another place for the issue date without changing the layout; a null
    // pointer means the layout's own.
    Em(emissao ? *emissao : l.emissao, Texto("DATA_EMISSAO"));
    Em(l.endereco, Texto("ENDERECO_CLIENTE"));
    Em(l.bairro, Texto("BAIRRO_CLIENTE"));
    Em(l.cep, Texto("CEP_CLIENTE"));
    Em(l.entrada, Texto("DATA_ENTRADA"));
    Em(l.cidade, Texto("CIDADE_CLIENTE"));
    Em(l.fone, Texto("FONE_CLIENTE"));
    Em(l.uf, Texto("UF_CLIENTE"));
    Em(l.inscricao, Texto("INSCRICAO_ESTADUAL_CLIENTE"));
    // HORA_ENTRADA is in the standard header only under this switch, so the test also keeps the
    // code from asking for a column that isn't there.
    if (colunas.horaEntrada) Em(l.hora, Texto("HORA_ENTRADA"));
}

// Prints the item query's current row at `linha`, in one of three ways depending on which columns
// are filled. The caller must have moved `linha` to a free row; only a multi-line remark moves it
// further.
void TEdicaoNotaDevolucao::LinhaItem()
{
    const TQuery& q = *itens_;
    auto texto = [&q](const char* c) { return TextoCampo(q, QString::fromLatin1(c)); };
    auto valor = [&q](const char* c) { return NumeroCampo(q, QString::fromLatin1(c)); };
    auto imp = [this](int coluna, const QString& t) {
        // A column of 0 means the form has no such box, so the value is left out.
        if (coluna > 0) rd.Imp(linha, coluna, t);
    };
    if (!texto("CODIGO_PRODUTO").isEmpty()) {
        imp(l.codigo, CompletaEspacos(FormatFloat(QStringLiteral("#######"), valor("CODIGO_PRODUTO")), l.larguraCodigo));
        imp(l.descricao, texto("DESCRICAO_PRODUTO").left(40));
        imp(l.quantidade, CompletaEspacos(FormatFloat(QStringLiteral("00#.###"), valor("QUANTIDADE")), l.larguraQuantidade));
        imp(l.classificacao, texto("CLASSIFICACAO_FISCAL").left(5));
        imp(l.situacao, texto("CODIGO_SITUACAO_TRIBUTARIA"));
        imp(l.unidade, texto("CODIGO_UNIDADE_MEDIDA").left(3));
        imp(l.peso, CompletaEspacos(FormatFloat(QStringLiteral("#,###,###.000"), valor("PESO")), l.larguraPeso));
        imp(l.unitario, CompletaEspacos(Valor2(valor("VALOR_UNITARIO")), l.larguraValor));
        imp(l.total, CompletaEspacos(Valor2(valor("VALOR_TOTAL_PRODUTO")), l.larguraValor));
        imp(l.aliquota, FormatFloat(l.formatoAliquota, valor("ALIQUOTA_ICMS")));
        imp(l.aliquotaIpi, FormatFloat(QStringLiteral("#0"), valor("ALIQUOTA_IPI")));
        imp(l.valorIpi, Valor2(valor("VALOR_IPI")));
    } else if (texto("OBSERVACAO").isEmpty()) {
        // Discount rows come here. The cut at 40 characters leaves the standard captions whole: 28
        // characters of caption and "100.00%" make 35.
        imp(l.descontoDescricao, texto("DESCRICAO_PRODUTO").left(40));
        // A row without an amount prints its text alone, not a zero in the value column.
        if (valor("VALOR_DESCONTO") > 0)
            imp(l.descontoValor, CompletaEspacos(FormatFloat(QStringLiteral("#,0.00;0"), valor("VALOR_DESCONTO")), l.larguraValor));
    } else {
        // The remark may take several rows. `linha` ends on the last of them, and AreaItens steps
        // on from there, so the next item does not print over it.
        ImprimeTextoLinhas(l.colunaTextoLinhas, texto("OBSERVACAO"));
    }
}

void TEdicaoNotaDevolucao::AreaItens()
{
    // Starts one row above the first because the loop moves down before it prints. contaItens goes
    // on counting in ObservacoesNota and ends at the number ContaLinhas returned.
    linha = l.primeiraLinhaItens - 1;
    contaItens = 0;
    for (itens_->First(); !itens_->Eof(); itens_->Next()) {
        ++linha;
        ++contaItens;
        LinhaItem();
    }
}

void TEdicaoNotaDevolucao::ObservacoesNota()
{
    // Leaves one blank row between the last item and the remark. The row is skipped even when
    // there is no remark.
    ++linha;
    for (const QString& fatia : FatiasObservacoes(l.larguraObservacoes)) {
        ++linha;
        ++contaItens;
        rd.Imp(linha, l.colunaObservacoes, fatia);
    }
}

void TEdicaoNotaDevolucao::Totais()
{
    const QString zero = QStringLiteral("0,00");
    // The order of the five values follows the order of the layout's columns, so the two must
    // change together. The substitution amounts are read only if the layout asks for them, and
    // otherwise print as "0,00".
    const QString c1[5] = {Valor2(Valor("BASE_ICMS")), Valor2(Valor("IMPOSTO_ICMS")),
                           l.substituicao ? Valor2(Valor("BASE_ICMS_SUBSTITUICAO")) : zero,
                           l.substituicao ? Valor2(Valor("IMPOSTO_ICMS_SUBSTITUICAO")) : zero, Valor2(Valor("TOTAL_PRODUTOS"))};
    // The second box of this row always prints "0,00"; no header column is read for it.
    const QString c2[5] = {Valor2(Valor("FRETE")), zero, Valor2(Valor("DESPESAS_ACESSORIAS")), Valor2(Valor("VALOR_TOTAL_IPI")),
                           Valor2(Valor("VALOR_TOTAL"))};
    for (int i = 0; i < 5; ++i) rd.Imp(l.linhaTotais1, l.colunasTotais1[i], c1[i]);
    for (int i = 0; i < 5; ++i) rd.Imp(l.linhaTotais2, l.colunasTotais2[i], c2[i]);
}

void TEdicaoNotaDevolucao::Transporte()
{
    TransportadoraEdicao(*this, l);
}

void TEdicaoNotaDevolucao::VolumesNota()
{
    Em(l.volumes, Texto("QUANTIDADE_VOLUMES"));
    Em(l.especie, Texto("ESPECIE_VOLUMES"));
    // Nine places hold a weight up to the thousands with its separators: 1234.5 fills them
    // exactly, with one digit, separator, three digits, separator and three decimals.
    Em(l.pesoBruto, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), Valor("PESO_BRUTO")), 9));
    Em(l.pesoLiquido, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), Valor("PESO_LIQUIDO")), 9));
}

void TEdicaoNotaDevolucao::TotaisTransporteVolumes()
{
    Totais();
    Transporte();
    VolumesNota();
}

void TEdicaoNotaDevolucao::Referencias()
{
    // A layout without a row for the references leaves the block out and doesn't run the query.
    if (l.linhaReferencias <= 0) return;
    // The query is shared by all the returns of the run. It has to be closed, given the new id and
    // opened again, or it would still hold the previous return's invoices.
    referencias_->Close();
    referencias_->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).AsFloat(Valor("ID_DEVOLUCAO_CLIENTE"));
    referencias_->Open();
    // No linked invoices means no heading either.
    if (referencias_->Eof()) return;
    rd.Imp(l.linhaReferencias, l.colunaReferencias, QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    int r = l.linhaReferencias + 1;
    // Stops at the layout's last row, and further invoices are left out without notice. With the
    // heading on row 60 and the last row 64, rows 61 to 64 take four invoices.
    for (referencias_->First(); !referencias_->Eof() && r <= l.ultimaLinhaReferencias; referencias_->Next(), ++r)
        rd.Imp(r, l.colunaReferencias,
               QStringLiteral("NOTA FISCAL Nro. ") + TextoCampo(*referencias_, QStringLiteral("NOTA_SAIDA")) +
                   QStringLiteral(" EMITIDA EM: ") + TFormatoEdicao::TextoImpresso(*referencias_, QStringLiteral("DATA_EMISSAO")));
}

// Prints the heading and one row per ICMS entry, from the given row downwards. The parameter
// `linha` hides the member of the same name, so the position used by the item area does not move.
// There is no lower limit; the form must leave enough room.
void TEdicaoNotaDevolucao::TabelaIcmsEntrada(int linha, int coluna)
{
    // DISTINCT merges entries that agree in all five columns, so two identical ones print as a
    // single row. The remark is cut to 20 characters and later set in a field of 22, which keeps a
    // gap before the next amount.
    auto q = Consulta(QStringLiteral("SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, \n"
                                     "       BASE_CALCULO, \n"
                                     "       ALIQUOTA,   \n"
                                     "       IMPOSTO_CREDITADO, \n"
                                     "       SUBSTR(OBSERVACOES,1,20) OBSERVACAO \n"
                                     "  FROM NORVA_MAT.TRIBUTACAO_ENTRADA \n"
                                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA \n"
                                     "   AND CODIGO_TIPO_IMPOSTO = 1 \n"
                                     "   AND CODIGO_TIPO_TRIBUTACAO = 3           "),
                      {{"SEQUENCIAL_NOTA_ENTRADA", Valor("SEQUENCIAL_NOTA_ENTRADA")}});
    // The heading is printed even when there are no entries. Its captions are spaced to fit the
    // offsets used below, such as 9 for the base and 47 for the tax, so a change to one needs the
    // other.
    rd.Imp(linha, coluna, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    for (q->First(); !q->Eof(); q->Next()) {
        ++linha;
        rd.Imp(linha, coluna, AlinhaDireita(TextoCampo(*q, QStringLiteral("CODIGO_NATUREZA_OPERACAO")), 7));
        rd.Imp(linha, coluna + 9, AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), NumeroCampo(*q, QStringLiteral("BASE_CALCULO"))), 12));
        rd.Imp(linha, coluna + 22, AlinhaEsquerda(TextoCampo(*q, QStringLiteral("OBSERVACAO")), 22));
        rd.Imp(linha, coluna + 47,
               AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), NumeroCampo(*q, QStringLiteral("IMPOSTO_CREDITADO"))), 12));
        rd.Imp(linha, coluna + 64, FormatFloat(QStringLiteral("##0.00"), NumeroCampo(*q, QStringLiteral("ALIQUOTA"))));
    }
}

// ---- dispatch ----------------------------------------------------------------------------

double EmpresaDevolucaoCorrente(TComponent* owner, const QString& etiqueta, bool& lida)
{
    // `lida` tells a company really read from a failure. It starts false and turns true only once
    // an answer is known, so an exception from the query leaves it false.
    lida = false;
    TContextoImpressao* c = TContextoImpressao::De(owner);
    // A caller without a browse list stands on no return: no invoice, company 0.
    if (!c || !c->DevolucaoCorrente) {
        lida = true;
        return 0;
    }
    const double devolucao = c->DevolucaoCorrente();
    auto q = Consulta(TTrabalhoEdicao::Etiquetado(QStringLiteral(" SELECT"), etiqueta) +
                          QStringLiteral(" codigo_empresa\n"
                                         "  FROM NORVA_MAT.NOTA_SAIDA NS,\n"
                                         "       NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
                                         " WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
                                         "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE "),
                      {{"ID_DEVOLUCAO_CLIENTE", devolucao}});
    lida = true;
    // If the return covers several invoices, the first row decides the company. No invoice gives 0
    // with `lida` true, which counts as an answer and not as an error.
    return q->Eof() ? 0 : NumeroCampo(*q, QStringLiteral("codigo_empresa"));
}

int EmpresaDevolucaoCorrenteOuAviso(TComponent* owner, const QString& etiqueta, bool& lida)
{
    try {
        // The company comes as a floating-point number; rounding keeps a value just under a whole
        // one from losing a unit, as a plain cast would.
        return static_cast<int>(std::lround(EmpresaDevolucaoCorrente(owner, etiqueta, lida)));
    } catch (const Exception&) {
        // The warning, and the run goes on as company 0.
        MessageBox(QStringLiteral("Nota Fiscal não encontrada para impressão."), QStringLiteral(".:: Advertência ::."), MB_ICONWARNING);
        // Set again because the exception may have come after the query succeeded and `lida` was
        // already true. The caller can then tell this 0 from one that was read.
        lida = false;
        return 0;
    }
}

void ImprimeItensComObservacao(TEdicaoNotaDevolucao& e, TFolhasContinuadas& folhas, int colunaObservacao,
                               const std::function<void(TQuery&, int)>& item)
{
    // Goes through the items twice. The first pass gathers each item's total and the rows it
    // needs, because the sheets are given both lists before anything prints; the second pass
    // prints. Both read the same open query, so each starts with First.
    TQuery& q = e.Itens();
    std::vector<double> totais;
    std::vector<int> pesos;
    for (q.First(); !q.Eof(); q.Next()) {
        totais.push_back(NumeroCampo(q, QStringLiteral("VALOR_TOTAL_PRODUTO")));
        // An item with a remark takes two rows, any other one. Three items with a remark on the
        // second give 1, 2, 1. The second pass must report the same figures, so both use the same
        // null test.
        pesos.push_back(q.FieldByName(QStringLiteral("OBSERVACAO")).IsNull() ? 1 : 2);
    }
    folhas.Inicia(totais, pesos);
    for (q.First(); !q.Eof(); q.Next()) {
        // The row is read from `folhas` only after this call, which may change it. The callback
        // gets the row as a plain number and cannot move it, so it must keep to that one row.
        folhas.AntesDaLinha();
        item(q, folhas.linha);
        const bool observacao = !q.FieldByName(QStringLiteral("OBSERVACAO")).IsNull();
        // The remark is joined into one line and cut at 80 characters, so it never needs more than
        // the one extra row that was counted for it.
        if (observacao) e.rd.Imp(++folhas.linha, colunaObservacao, JuntaLinhas(TextoCampo(q, QStringLiteral("OBSERVACAO"))).left(80));
        folhas.DepoisDaLinha(NumeroCampo(q, QStringLiteral("VALOR_TOTAL_PRODUTO")), observacao ? 2 : 1);
    }
}
