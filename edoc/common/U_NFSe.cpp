/*
 * Supplies the SQL texts for service invoices and converts between invoice data and the manager
 * server's text forms. The title totals of SqlDadosImpressaoNFSe go through DadosImpressaoNFSe,
 * whose text has the form of the :DADOS_IMPRESSAO parameter in both tag statements. On the way
 * back, LeRetornoLinhaNFSe reads a reply line by position, in the field order that
 * CaminhoConsultaNFSe asks for, so these two must change together. The functions keep no state
 * between calls.
 */
#include "edoc/common/U_NFSe.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"

// An aggregate without GROUP BY gives exactly one row even when the invoice has no titles. That is
// why QTDE_TITULOS is selected: it is 0 then, while the other columns are null.
QStringList SqlDadosImpressaoNFSe()
{
    // The invoice reaches its titles through the relationship table. The client is outer joined,
    // so a title without one still counts in the total, and the billing address falls back to the
    // main address when it is null.
    return {
        QStringLiteral("SELECT MAX(TR.NUMERO_TITULO) NUMERO_FATURA, SUM(TR.VALOR) VALOR_TOTAL, COUNT(*) QTDE_TITULOS,"),
        QStringLiteral("       MAX(TR.DATA_VENCIMENTO) DATA_VENCIMENTO, NVL(MAX(C.ENDERECO_COBRANCA), MAX(C.ENDERECO)) ENDERECO_COBRANCA,"),
        QStringLiteral("       NORVA.EXTENSO(SUM(TR.VALOR)) VALOR_EXTENSO"),
        QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_FIN.TITULO_RECEBER TR, NORVA_FIN.CLIENTE C"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA"),
        QStringLiteral("   AND TR.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER AND C.CODIGO_CLIENTE(+) = TR.CODIGO_CLIENTE")};
}

// Gives one row per title, where SqlDadosImpressaoNFSe folds all titles into one.
QStringList SqlFaturaNFSe()
{
    // The due date is selected as text but sorted by the date column itself, so 15/12/2023 comes
    // before 10/01/2024; sorting the text would turn them round. The quoted aliases keep their
    // mixed case, which Oracle would otherwise fold to capitals.
    return {
        QStringLiteral("SELECT TR.NUMERO_TITULO \"NumFatura\", TO_CHAR(TR.DATA_VENCIMENTO, 'dd/mm/yyyy') \"VencimentoFatura\", TR.VALOR \"ValorFatura\","),
        QStringLiteral("       TR.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_FIN.TITULO_RECEBER TR"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA"),
        QStringLiteral("   AND TR.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral(" ORDER BY TR.DATA_VENCIMENTO, TR.NUMERO_TITULO")};
}

// The general layout: rows only when the company's city is not the one with its own layout.
QStringList SqlTagsNFSe()
{
    // Taxes are rounded per item and then summed. Two items with a base of 10.10 at 1.65% give
    // 0.17 + 0.17 = 0.34, while rounding the tax on 20.20 would give 0.33. PIS and COFINS use
    // their own bases, the other three the item total. The parameters and the recipient entity are
    // outer joined, so without a parameter row the DECODE falls through to the company's own
    // registration. The city is a literal here as well as in kCidadeLayoutProprioNFSe, and both
    // must name the same one; a null city gives no row.
    return {
        QStringLiteral("SELECT NF.NUMERO_DOCUMENTO \"NumeroRps\", NF.SERIE \"SerieRps\", TO_CHAR(NF.DATA_EMISSAO, 'YYYY-MM-DD') \"DataEmissao\","),
        QStringLiteral("       6 \"TipoTributacao\", (SELECT MAX(CP.CODIGO_CIDADE) FROM NORVA_FIN.CEP CP WHERE CP.CEP = E.CEP) \"CodigoCidadePrestacao\", NF.NOME_DEST \"RazaoSocialTomador\","),
        QStringLiteral("       NF.LOGRADOURO_DEST \"EnderecoTomador\", NF.NUMERO_DEST \"NumeroTomador\", NF.MUNICIPIO_DEST \"DescricaoCidadeTomador\","),
        QStringLiteral("       NF.CODIGO_MUNICIPIO_DEST \"CodigoCidadeTomador\", NF.UF_DEST \"UfTomador\", NF.PAIS_DEST \"PaisTomador\","),
        QStringLiteral("       NF.FONE_DEST \"TelefoneTomador\", NF.CEP_DEST \"CepTomador\", NF.BAIRRO_DEST \"BairroTomador\","),
        QStringLiteral("       NF.CNPJ_CPF_DEST \"CpfCnpjTomador\", NF.INSCRICAO_ESTADUAL_DEST \"InscricaoEstadualTomador\","),
        QStringLiteral("       DECODE(P.IDENTIFICACAO_AMBIENTE_NFE, 2, '555555', E.INSCRICAO_MUNICIPAL) \"InscricaoMunicipalPrestador\","),
        QStringLiteral("       E.RAZAO_SOCIAL \"razaoSocialPrestador\", NS.CODIGO_ATIVIDADE_SERVICO \"CodigoTributacaoMunicipio\","),
        QStringLiteral("       D.INSCRICAO_MUNICIPAL \"InscricaoMunicipalTomador\","),
        QStringLiteral("       (SELECT SUM(ROUND(I.BASE_PIS * I.ALIQUOTA_PIS / 100, 2)) FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) \"ValorPis\","),
        QStringLiteral("       (SELECT SUM(ROUND(I.BASE_COFINS * I.ALIQUOTA_COFINS / 100, 2)) FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) \"ValorCofins\","),
        QStringLiteral("       (SELECT SUM(ROUND(I.VALOR_TOTAL * I.CSLL / 100, 2)) FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) \"ValorCsll\","),
        QStringLiteral("       (SELECT SUM(ROUND(I.VALOR_TOTAL * I.IRRF / 100, 2)) FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) \"ValorIr\","),
        QStringLiteral("       (SELECT SUM(ROUND(I.VALOR_TOTAL * I.INSS / 100, 2)) FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) \"ValorInss\","),
        QStringLiteral("       (SELECT SUM(I.QUANTIDADE) FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) \"QuantidadeServicos\","),
        QStringLiteral("       (SELECT MAX(I.DESCRICAO) FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) \"DiscriminacaoServico\","),
        QStringLiteral("       (SELECT MAX(I.VALOR_UNITARIO) FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) \"ValorUnitarioServico\","),
        QStringLiteral("       (SELECT MAX(I.ALIQUOTA_ISSQN) FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) \"AliquotaISS\","),
        QStringLiteral("       2 \"IssRetido\", NF.ID_NOTA_FISCAL \"idIntegracao\","),
        QStringLiteral("       NVL(:DADOS_IMPRESSAO, ' ') || '|Observacao=' || NS.OBSERVACOES_CORPO \"dadosimpressao\", NF.ID_NOTA_FISCAL"),
        QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_FIS.EMPRESA E, NORVA_NFE.PARAMETROS P, NORVA_VEN.ENTIDADE D"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA"),
        QStringLiteral("   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND P.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA"),
        QStringLiteral("   AND D.ID_ENTIDADE(+) = NF.ID_ENTIDADE_DEST AND UPPER(E.CIDADE) <> 'BIRIGUI'")};
}

// Unlike SqlTagsNFSe this statement has no condition on the city, so it returns a row for a
// company of any city and the caller has to choose it.
QStringList SqlTagsNFSeBirigui()
{
    // The person type comes from the length of the tax number: 11 characters give 'F', any other
    // length or a null gives 'J'. Parameters, entity and carrier are outer joined, so an invoice
    // without a carrier still gives its row, with null carrier columns. The taxes are rounded per
    // item before the sum, as in SqlTagsNFSe.
    return {
        QStringLiteral("SELECT NF.NUMERO_DOCUMENTO \"Numerort\", NF.SERIE \"codigoseriert\", TO_CHAR(NF.DATA_EMISSAO, 'dd/mm/yyyy') \"DataEmissaoRT\","),
        QStringLiteral("       0 \"NumeroNfd\", NF.SERIE \"CodSerieDocumento\","),
        QStringLiteral("       (SELECT MAX(I.CODIGO_NATUREZA_OPERACAO) FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) \"CodNaturezaOperacao\","),
        QStringLiteral("       (SELECT MAX(CP.CODIGO_CIDADE) FROM NORVA_FIN.CEP CP WHERE CP.CEP = E.CEP) \"CodigoCidade\","),
        QStringLiteral("       DECODE(P.IDENTIFICACAO_AMBIENTE_NFE, 2, '555555', E.INSCRICAO_MUNICIPAL) \"InscricaoMunicipalEmissor\","),
        QStringLiteral("       TO_CHAR(NF.DATA_EMISSAO, 'dd/mm/yyyy') \"DataEmissao\", NF.NOME_DEST \"RazaoTomador\", NF.NOME_DEST \"NomeFantasiaTomador\","),
        QStringLiteral("       NF.LOGRADOURO_DEST \"EnderecoTomador\", NF.NUMERO_DEST \"NumeroEnderecoTomador\", NF.MUNICIPIO_DEST \"CidadeTomador\","),
        QStringLiteral("       NF.UF_DEST \"EstadoTomador\", NF.PAIS_DEST \"PaisTomador\", NF.FONE_DEST \"FoneTomador\", NF.FONE_DEST \"FaxTomador\","),
        QStringLiteral("       NF.CEP_DEST \"CepTomador\", NF.BAIRRO_DEST \"BairroTomador\", E.EMAIL_FINANCEIRO \"EmailTomador\","),
        QStringLiteral("       DECODE(LENGTH(NF.CNPJ_CPF_DEST), 11, 'F', 'J') \"tppessoa\", NF.CNPJ_CPF_DEST \"CpfCnpjTomador\","),
        QStringLiteral("       NF.INSCRICAO_ESTADUAL_DEST \"InscricaoEstadualTomador\", D.INSCRICAO_MUNICIPAL \"InscricaoMunicipalTomador\","),
        QStringLiteral("       NS.OBSERVACOES_CORPO \"Observacao\", T.RAZAO_SOCIAL \"RazaoTransportadora\", T.CGC \"CpfCnpjTransportadora\","),
        QStringLiteral("       NULL \"EnderecoTransportadora\","),
        QStringLiteral("       (SELECT SUM(ROUND(I.BASE_PIS * I.ALIQUOTA_PIS / 100, 2)) FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) \"Pis\","),
        QStringLiteral("       (SELECT SUM(ROUND(I.BASE_COFINS * I.ALIQUOTA_COFINS / 100, 2)) FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) \"Cofins\","),
        QStringLiteral("       (SELECT SUM(ROUND(I.VALOR_TOTAL * I.CSLL / 100, 2)) FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) \"Csll\","),
        QStringLiteral("       (SELECT SUM(ROUND(I.VALOR_TOTAL * I.IRRF / 100, 2)) FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) \"Irrf\","),
        QStringLiteral("       (SELECT SUM(ROUND(I.VALOR_TOTAL * I.INSS / 100, 2)) FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) \"Inss\","),
        QStringLiteral("       NULL \"DescDeducoesConstrucao\", 0 \"TotalDeducoesConstrucao\", 'True' \"TributadoNoMunicipio\", :DADOS_IMPRESSAO \"DADOSIMPRESSAO\","),
        QStringLiteral("       NF.ID_NOTA_FISCAL \"idIntegracao\", NF.ID_NOTA_FISCAL"),
        QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_FIS.EMPRESA E, NORVA_NFE.PARAMETROS P, NORVA_VEN.ENTIDADE D,"),
        QStringLiteral("       NORVA_VEN.TRANSPORTADORA T"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA"),
        QStringLiteral("   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND P.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA"),
        QStringLiteral("   AND D.ID_ENTIDADE(+) = NF.ID_ENTIDADE_DEST AND T.SEQUENCIAL_TRANSPORTADORA(+) = NF.SEQUENCIAL_TRANSPORTADORA")};
}

// Gives one row per service item in item order, where the tag statement reduces the items to sums
// and maxima. An invoice without items gives no rows.
QStringList SqlItensNFSeBirigui()
{
    return {
        QStringLiteral("SELECT I.QUANTIDADE \"Quantidade\", I.DESCRICAO \"Descricao\", I.CODIGO_ATIVIDADE \"Codatividade\","),
        QStringLiteral("       I.VALOR_UNITARIO \"ValorUnitario\", I.ALIQUOTA_ISSQN \"Aliquota\", 'False' \"ImpostoRetido\""),
        QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.ITEM_NOTA_SERVICO I"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND I.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA"),
        QStringLiteral(" ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO")};
}

QString DadosImpressaoNFSe(const TDataSet& d)
{
    // The row is there even without titles, so the count decides and not an empty result.
    const int titulos = d.FieldByName(QStringLiteral("QTDE_TITULOS")).AsInteger();
    if (titulos == 0) return {};
    const double total = d.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
    // The text is a chain of name=value pairs joined by "|". One title shows its due date; with
    // two or more there is no single date, so "Parcelado" takes its place. The invoice number is
    // then the highest title number, and the total covers all titles. The values go in unescaped.
    return QStringLiteral("NumeroFatura=") + d.FieldByName(QStringLiteral("NUMERO_FATURA")).AsString() + QStringLiteral("|ValorTotalLiquido=")
           + FormatFloat(QStringLiteral("0.00"), total) + QStringLiteral("|DataVencimentoFatura=")
           + (titulos == 1 ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), d.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime())
                           : QStringLiteral("Parcelado"))
           + QStringLiteral("|PrestacaoServ=xxxxx") + QStringLiteral("|ValorExtenso=")
           + d.FieldByName(QStringLiteral("VALOR_EXTENSO")).AsString().trimmed()
           + QStringLiteral("|EndCobranca=") + d.FieldByName(QStringLiteral("ENDERECO_COBRANCA")).AsString();
}

QString CaminhoConsultaNFSe()
{
    // The position of each name in Campos is the index LeRetornoLinhaNFSe reads: nprotocolo is 0,
    // situacao is 3 and nprotcanc is 10. Adding a field anywhere but at the end shifts the later
    // ones.
    return QStringLiteral(
        "/ManagerAPIWeb/nfse/consulta?Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc");
}

// The search text has to include the opening parenthesis if that is to be left out. With "(lote "
// the line "Erro (Lote 52) na nota" gives "52".
QString EntreParentesesNFSe(const QString& linha, const QString& inicio)
{
    const int p = linha.indexOf(inicio, 0, Qt::CaseInsensitive);
    // Without the search text the result is a null string, which also tests as empty.
    if (p < 0) return QString();
    const int de = p + inicio.size();
    const int ate = linha.indexOf(QLatin1Char(')'), de);
    // If no closing parenthesis follows, the rest of the line is returned.
    return ate < 0 ? linha.mid(de) : linha.mid(de, ate - de);
}

TRetornoManager LeRetornoLinhaNFSe(const QString& linha, const QString& delimitador)
{
    // An empty delimiter means "|". Fields are told apart by position alone, so the delimiter must
    // not occur inside a field.
    const QStringList c = linha.split(delimitador.isEmpty() ? QStringLiteral("|") : delimitador);
    TRetornoManager r;
    // value(n) gives an empty string past the end of the list, so a short line leaves its last
    // fields empty and does not fail.
    r.protocolo = c.value(0);
    r.chaveAcesso = c.value(1).trimmed();
    // The integration id is the ID_NOTA_FISCAL that the tag statements sent, which leads the reply
    // back to its invoice. An empty id leaves id_documento at its default, and text that is not a
    // number gives 0.
    if (!r.chaveAcesso.isEmpty()) r.id_documento = r.chaveAcesso.toDouble();
    r.descricaoRetorno = c.value(2);
    const QString palavra = c.value(3).trimmed().toUpper();
    r.eMailEnviado = c.value(4);
    r.destinatariosEmail = c.value(5);
    r.dataCancelamento = c.value(6);
    r.dataAutorizacao = c.value(7);
    r.numero_documento = c.value(8);
    r.serie_documento = c.value(9);
    r.protocoloCancelamento = c.value(10);
    // Several words share a letter: a rejected, registered or pending invoice gives "D", a sent,
    // received or processing one "P". The words are in capitals because the reply's word is
    // converted before the comparison.
    static const std::pair<const char*, const char*> kPalavras[] = {
        {"AUTORIZADA", "A"}, {"CANCELADA", "C"}, {"DENEGADA", "G"}, {"REJEITADA", "D"}, {"REGISTRADA", "D"},
        {"PENDENTE", "D"},   {"ENVIADA", "P"},   {"RECEBIDA", "P"}, {"PROCESSANDO", "P"}};
    // Set before the search, so a word that is not in the table stays as it came, in capitals. "
    // autorizada " becomes "AUTORIZADA" and then "A", while an unlisted word is returned whole.
    r.situacao = palavra;
    for (const auto& [p, letra] : kPalavras)
        if (palavra == QLatin1String(p)) r.situacao = QString::fromLatin1(letra);
    r.descricaoSituacao = c.value(3).trimmed();
    // Comes after descricaoSituacao is set, as it copies that text when the reply gives no reason.
    if (r.descricaoRetorno.trimmed().isEmpty()) r.descricaoRetorno = r.descricaoSituacao;
    return r;
}
