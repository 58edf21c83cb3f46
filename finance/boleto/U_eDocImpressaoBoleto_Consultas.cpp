// The statements of the boleto generation worker, set on its queries before its first
// operation runs.
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

// The boleto data of the receivable titles: one row per open title of a boleto species,
// with its account (the title's own, else its bank's default), correspondent account,
// payer and payee; the discount is the boleto's value (as the value option chose it) times
// the title's discount rate. `viaNotas` gives the variant that reaches the titles only through
// their invoices and requires a bank.
// The payer's address: the whole billing address when the client has one, else the main
// one. Through the invoices a billing street is enough; otherwise the billing street and
// its number must both be filled.
QString EnderecoPagador(bool viaNotas)
{
    // In Oracle the TRIM of a blank text is NULL and so is its LENGTH, which makes the comparison
    // unknown and sends the CASE to ELSE: a billing street of spaces counts as not filled. The
    // test through the invoices is a plain IS NOT NULL, which a street of spaces passes.
    const QString temCobranca = viaNotas ? QStringLiteral("C.ENDERECO_COBRANCA IS NOT NULL")
                                         : QStringLiteral("LENGTH(TRIM(C.ENDERECO_COBRANCA)) > 0 AND LENGTH(TRIM(C.NUMERO_COBRANCA)) > 0");
    // Each column repeats the same condition, so one address never mixes billing and main parts.
    // With a billing address chosen, a billing district left empty stays empty and is not filled
    // from the main address. For "UF" the result is CASE WHEN ... THEN C.UF_COBRANCA ELSE C.UF
    // END.
    const auto escolhe = [&](const char* coluna) {
        const QString c = QString::fromLatin1(coluna);
        return QStringLiteral("CASE WHEN %1 THEN C.%2_COBRANCA ELSE C.%2 END").arg(temCobranca, c);
    };
    // The fragment lands in the middle of the SELECT list, hence the comma at its end. The postal
    // code passes through SO_NUMERO in both variants.
    return escolhe("ENDERECO") + QStringLiteral(" ENDERECO, ") + escolhe("BAIRRO") + QStringLiteral(" BAIRRO,\n               NORVA.SO_NUMERO(") +
           escolhe("CEP") + QStringLiteral(") CEP, ") + escolhe("CIDADE") + QStringLiteral(" CIDADE,\n               ") + escolhe("UF") +
           QStringLiteral(" UF,");
}

// The SQL has markers %1 to %12, filled by two arg calls: the first takes seven texts for %1 to
// %7, the second five for %8 to %12, because Qt hands arguments to the lowest markers left. Adding
// a marker means renumbering with that in mind, and text put in by the first call must not contain
// a percent sign followed by a digit, as the second call would replace it. The CRITERIO comments
// delimit the two selections by CLAUSULA_IN; as written here both apply together.
QString TextoBoletoLaser(bool viaNotas)
{
    // Extra FROM entries, each ending in a comma so that the list can continue after them; the
    // other variant inserts nothing. The text is trimmed and indented again where it is inserted.
    const QString juntaNota = viaNotas ? QStringLiteral("       NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RTN,\n"
                                                        "       NORVA_MAT.NOTA_SAIDA NS,\n")
                                       : QString();
    // Here the bank join is plain, so a title without a bank drops out; the other variant's outer
    // join keeps it, with the bank's columns NULL. These joins also give one row per related
    // invoice, while the other variant reads the invoice by subquery and adds no rows.
    const QString condNota = viaNotas ? QStringLiteral("   AND RTN.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
                                                       "   AND NS.SEQUENCIAL_NOTA_SAIDA = RTN.SEQUENCIAL_NOTA_SAIDA\n"
                                                       "   AND B.CODIGO_BANCO = TR.CODIGO_BANCO\n")
                                      : QStringLiteral("   AND B.CODIGO_BANCO (+) = TR.CODIGO_BANCO\n");
    // The other text reaches the title's invoice through the order the title relates to.
    const QString nota = viaNotas ? QStringLiteral("NS.NOTA_SAIDA") : QStringLiteral(
        "(SELECT MIN(N1.NOTA_SAIDA) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R1, NORVA_VEN.PEDIDO P1, NORVA_MAT.NOTA_SAIDA N1 "
        "WHERE R1.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER AND P1.SEQUENCIAL_PEDIDO = R1.SEQUENCIAL_PEDIDO "
        "AND N1.SEQUENCIAL_PEDIDO = P1.SEQUENCIAL_PEDIDO)");
    // MIN brings several invoices of the order down to one value, as a scalar subquery may return
    // only one row. The CRITERIO-01 condition filters on this column, so in this variant a title
    // matches key 9 through the lowest invoice key of its order and not through the others.
    const QString seqNota = viaNotas ? QStringLiteral("NS.SEQUENCIAL_NOTA_SAIDA") : QStringLiteral(
        "(SELECT MIN(N2.SEQUENCIAL_NOTA_SAIDA) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R2, NORVA_VEN.PEDIDO P2, NORVA_MAT.NOTA_SAIDA N2 "
        "WHERE R2.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER AND P2.SEQUENCIAL_PEDIDO = R2.SEQUENCIAL_PEDIDO "
        "AND N2.SEQUENCIAL_PEDIDO = P2.SEQUENCIAL_PEDIDO)");
    // The direct variant passes the payer's CGC through SO_NUMERO; the one through the invoices
    // returns it as stored.
    const QString cnpjCliente = viaNotas ? QStringLiteral("C.CGC") : QStringLiteral("NORVA.SO_NUMERO(C.CGC)");
    // OPCAO_VALOR picks the inner VALOR: 0 the title's own value, 1 its open value, anything else
    // its updated value at DATA_BASE; 2 also makes DATA_BASE the due date. The outer SELECT lets
    // the discount use the VALOR so chosen: an open value of 150 with DESCONTO 5 gives ROUND(150 *
    // 5 / 100, 2) = 7.50, whatever the title's own value. VALOR_MULTA stays on TR.VALOR.
    // DESCONTO_ABATIMENTO is a signed sum: instructions of 30 and of 10, the latter with
    // TIPO_MODIFICACAO 'S', give 20.
    return QStringLiteral(
               "SELECT /*PRG# 9070*/ T.*, ROUND(T.VALOR * NVL(T.DESCONTO, 0) / 100, 2) VALOR_DESCONTO\n"
               "  FROM (SELECT TR.SEQUENCIAL_TITULO_RECEBER,\n"
               "               NVL(DECODE(:OPCAO_VALOR, 0, TR.VALOR,\n"
               "                          1, NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, DECODE(NVL(TR.CODIGO_INDICE, 1), 1, SYSDATE, :DATA_BASE)),\n"
               "                          NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(TR.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE)), 0) VALOR,\n"
               "               DECODE(:OPCAO_VALOR, 2, :DATA_BASE, DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', TR.DATA_VENCIMENTO_ORIGINAL, TR.DATA_VENCIMENTO)) DATA_VENCIMENTO,\n"
               "               DECODE(SIGN(NVL(EC.DIAS_PROTESTO, 0)), 1, TO_CHAR(TR.DATA_VENCIMENTO + EC.DIAS_PROTESTO, 'DD/MM/RRRR')) DATA_PROTESTO,\n"
               "               TO_CHAR(TR.DATA_VENCIMENTO, 'DDD') || SUBSTR(TO_CHAR(TR.DATA_VENCIMENTO, 'YYYY'), 4, 1) VENCIMENTO_JULIANO,\n"
               "               NORVA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(TR.CODIGO_BANCO, CC.CODIGO_CEDENTE || CC.DIGITO_CEDENTE) CODIGO_CEDENTE_FORMATADO,\n"
               "               DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(P.NUMERO_PEDIDO), 'N', TO_CHAR(%1), TR.NUMERO_TITULO) NUMERO_TITULO,\n"
               "               DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(P.NUMERO_PEDIDO), 'N', TO_CHAR(%1), TR.NUMERO_TITULO) NUMERO_DOCUMENTO,\n"
               "               B.NUMERO_DOCUMENTO_BOLETO, EC.IMPRESSAO_VENCIMENTO_FAT,\n"
               "               TR.CODIGO_BANCO, CCR.CODIGO_BANCO BANCO_CORRESPONDENTE, TR.SEQ_CONTA_CORRESPONDENTE,\n"
               "               CC.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, CC.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,\n"
               "               CC.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, CC.TIPO_CONTA,\n"
               "               DECODE(NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), 'B', NVL(B.CODIGO_CEDENTE, CC.CODIGO_CEDENTE), CC.CODIGO_CEDENTE) CODIGO_CEDENTE,\n"
               "               DECODE(NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), 'B', NVL(B.DIGITO_CEDENTE, CC.DIGITO_CEDENTE), CC.DIGITO_CEDENTE) DIGITO_CEDENTE,\n"
               "               CC.CODIGO_EMPRESA_BANCO, CC.IDENTIFICACAO_EMPRESA_COBRANCA, CC.CODIGO_CONVENIO_PAGAMENTO,\n"
               "               %10,\n"
               "               CC.NOME_BENEFICIARIO, NVL(CC.CIP, '000') CIP, CC.USO_BANCO_COBRANCA, CC.IMPRIME_DIGITO_VERIFICADOR,\n"
               "               CC.NOSSO_NUMERO_REGRA_PADRAO, CC.ACEITE_COBRANCA, NVL(CC.BOLETO_RESPONSABILIDADE, 'B') BOLETO_RESPONSABILIDADE,\n"
               "               CC.LINHA_DIGITAVEL_RECIB_PAGADOR, NVL(CC.UTILIZA_COBREBEMX, 0) UTILIZA_COBREBEMX,\n"
               "               CC.NOSSO_NUMERO_INI, CC.NOSSO_NUMERO_FIM, CC.PREFIXO_BOLETO, CC.QUANTIDADE_RESTA_MSG, CC.FLAG_MENSAGEM,\n"
               "               CC.NOME_CEDENTE, CC.IMPRIME_ENDERECO_CEDENTE, NVL(CC.ENDERECO_CEDENTE, E.ENDERECO) ENDERECO_CEDENTE,\n"
               "               CC.COMPLEMENTO_CEDENTE, CC.IMPRIME_SACADOR_AVALISTA, CC.SACADOR_AVALISTA,\n"
               "               NVL(CC.SACADOR_AVALISTA_CNPJ, E.CGC) SACADOR_AVALISTA_CNPJ,\n"
               "               DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, B.LOCAL_PAGAMENTO, BCR.LOCAL_PAGAMENTO) LOCAL_PAGAMENTO,\n"
               "               EC.CARTEIRA, EC.CARTEIRA_IMPRESSAO, EC.ESPECIE_BOLETO, NVL(EC.TIPO_COBRANCA_CARTEIRA, 0) TIPO_COBRANCA_CARTEIRA,\n"
               "               EC.DIAS_PROTESTO, TR.MORA_DIARIA, TR.PERCENTUAL_MORA_DIARIA, TR.MULTA,\n"
               "               ROUND(NVL(TR.VALOR, 0) * NVL(TR.MULTA, 0) / 100, 2) VALOR_MULTA, TR.DESCONTO, TR.DATA_DESCONTO,\n"
               "               (SELECT NVL(SUM(DECODE(IC.TIPO_MODIFICACAO, 'S', -1, 1) * I.COMPLEMENTO), 0)\n"
               "                  FROM NORVA_FIN.INSTRUCAO_TITULO I, NORVA_FIN.INSTRUCAO_COBRANCA IC\n"
               "                 WHERE I.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
               "                   AND IC.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA\n"
               "                   AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_COMPLEMENTO = 'N'%7) DESCONTO_ABATIMENTO,\n"
               "               NVL(EC.TIPO_IDENTIFICADOR_BOLETO, 4) TIPO_IDENTIFICADOR_BOLETO, NVL(EC.COBRANCA_REGISTRADA, 1) COBRANCA_REGISTRADA,\n"
               "               %2 PARCELA,\n"
               "               NVL(EC.NAO_EMITE_BOLETO_FATURAMENTO, 0) NAO_EMITE_BOLETO_FATURAMENTO, TR.ID_ESPECIE_COBRANCA,\n"
               "               TR.DATA_EMISSAO, %1 NOTA_SAIDA, %3 SEQUENCIAL_NOTA_SAIDA, TR.CODIGO_EMPRESA, TR.CODIGO_EMPRESA EMPRESA_LOCAL,\n"
               "               E.RAZAO_SOCIAL NOME_EMPRESA, E.EMAIL_FINANCEIRO, E.CGC CNPJ,\n"
               "               C.RAZAO_SOCIAL NOME_CLIENTE, C.TIPO_PESSOA TIPO_INSCRICAO, %4 CNPJ_CLIENTE,\n"
               "               %8\n"
               "               TR.CODIGO_CLIENTE || '/' || %9.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE,\n"
               "               TR.SUPPLIER_CODIGO_AUTORIZACAO, NVL(TR.SITUACAO_APROVACAO, 'A') SITUACAO_APROVACAO,\n"
               "               PV.VALOR_MINIMO_BOLETO, PV.TAXA_ADICIONAL\n"
               "          FROM NORVA_FIN.TITULO_RECEBER TR,\n"
               "%5"
               "               NORVA_FIN.ESPECIE_COBRANCA EC,\n"
               "               NORVA_FIN.BANCO B,\n"
               "               NORVA_FIN.CONTA_CORRENTE CC,\n"
               "               NORVA_FIN.CONTA_CORRENTE CCR,\n"
               "               NORVA_FIN.BANCO BCR,\n"
               "               NORVA_FIS.EMPRESA E,\n"
               "               NORVA_FIN.CLIENTE C,\n"
               "               NORVA_VEN.PARAMETROS PV,\n"
               "               NORVA_VEN.PEDIDO P%11\n"
               "         WHERE EC.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA\n"
               "           AND EC.TIPO = 'CO'\n"
               "           AND TR.DATA_BAIXA IS NULL\n"
               "%6"
               "           AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)\n"
               "           AND CCR.SEQUENCIAL_CONTA_CORRENTE (+) = TR.SEQ_CONTA_CORRESPONDENTE\n"
               "           AND BCR.CODIGO_BANCO (+) = CCR.CODIGO_BANCO\n"
               "           AND E.CODIGO_EMPRESA (+) = TR.CODIGO_EMPRESA\n"
               "           AND C.CODIGO_CLIENTE (+) = TR.CODIGO_CLIENTE\n"
               "           AND PV.CODIGO_EMPRESA (+) = TR.CODIGO_EMPRESA\n%12"
               "           AND P.SEQUENCIAL_PEDIDO (+) = (SELECT MIN(R3.SEQUENCIAL_PEDIDO) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R3\n"
               "                                           WHERE R3.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER)) T\n"
               " WHERE 1 = 1\n"
               "/*CRITERIO-00(I)*/   AND T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 10) /*CRITERIO-00(F)*/\n"
               "/*CRITERIO-01(I)*/   AND T.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 9) /*CRITERIO-01(F)*/\n")
        .arg(nota,
             viaNotas ? QStringLiteral("TO_CHAR(TR.PARCELA)") : QStringLiteral("DECODE(TR.CODIGO_BANCO, 756, '001', TO_CHAR(TR.PARCELA))"),
             seqNota, cnpjCliente, juntaNota.isEmpty() ? QString() : QStringLiteral("       ") + juntaNota.trimmed().replace(QLatin1String("\n"), QLatin1String("\n       ")) + QStringLiteral("\n"),
             condNota.isEmpty() ? QString() : QStringLiteral("        ") + condNota.trimmed().replace(QLatin1String("\n"), QLatin1String("\n        ")) + QStringLiteral("\n"),
             viaNotas ? QString()
                      : QStringLiteral("\n                   AND NOT EXISTS (SELECT 1 FROM NORVA_FIN.INSTRUCAO_BANCO IB WHERE IB.CODIGO_INSTRUCAO_COBRANCA = IC.CODIGO_INSTRUCAO_COBRANCA"
                                       "\n                                      AND IB.CODIGO_BANCO = TR.CODIGO_BANCO AND IB.NAO_ENVIAR = 1)"))
        .arg(EnderecoPagador(viaNotas), viaNotas ? QStringLiteral("TR") : QStringLiteral("P"),
             // Daycoval's operation and payee code: through the invoices the account's
             // charging parameters; otherwise the account's own columns.
             viaNotas ? QStringLiteral("PCB.OPERACAO_DAYCOVAL, PCB.CODIGO_CEDENTE_DAYCOVAL, PCB.DIGITO_CEDENTE_DAYCOVAL")
                      : QStringLiteral("CC.CODIGO_OPERACAO OPERACAO_DAYCOVAL, CC.CODIGO_CEDENTE CODIGO_CEDENTE_DAYCOVAL, CC.DIGITO_CEDENTE DIGITO_CEDENTE_DAYCOVAL"),
             viaNotas ? QStringLiteral(",\n               NORVA_FIN.PARAMETROS_COBRANCA PCB") : QString(),
             viaNotas ? QStringLiteral("           AND PCB.SEQUENCIAL_CONTA_CORRENTE (+) = CC.SEQUENCIAL_CONTA_CORRENTE\n") : QString());
}

void Texto(TQuery& q, const QString& sql) { q.SQL.Text(sql); }

} // namespace

// Operations call this before touching a query, since construction leaves the queries without SQL.
// The flag makes repeated calls free and keeps them from setting the statements again. Parameters
// are not bound here; each user closes its query, binds and opens it.
void TF_eDocImpressaoBoleto::PreparaConsultas()
{
    if (consultasPreparadas_) return;
    consultasPreparadas_ = true;
    // Placed behind the guard so that it happens once per worker; on every call it would bring the
    // missing-address warnings back for each title.
    ReiniciaAvisoNotificacaoBoleto();
    // Both texts are also kept in members, so the full statement with its two CRITERIO conditions
    // stays at hand whatever SQL the query holds later.
    sql_boleto_laser = TextoBoletoLaser(false);
    sql_boleto_avulso = TextoBoletoLaser(true);
    Texto(Q_Impressao_Boleto_Laser, sql_boleto_laser);
    Texto(Q_Impressao_Boleto_Avulsa_Laser, sql_boleto_avulso);
    Texto(Q_Parametros, QStringLiteral("SELECT /*PRG# 9070*/ VALOR_MINIMO_BOLETO, TAXA_ADICIONAL, DESCONTO_ABATIMENTO_BOLETO\n"
                                       "  FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"));
    // Under METODO_E the payee data comes from another company: EMPRESA 1 reads company 3 and 2
    // reads 4, while the others, and companies under other methods, read their own. CONFIG_NORVA
    // is joined without a condition, so the query relies on it having a single row.
    Texto(Q_DadosCedente, QStringLiteral(
        "SELECT /*PRG# 9070*/ E.RAZAO_SOCIAL CEDENTE, E.CGC, E.ENDERECO, E.CEP, E.BAIRRO, E.CIDADE, E.UF\n"
        "  FROM NORVA_FIS.EMPRESA E, NORVA.CONFIG_NORVA CN\n"
        " WHERE E.CODIGO_EMPRESA = DECODE(CN.CALCULO_FATURAMENTO, 'METODO_E', DECODE(:EMPRESA, 1, 3, 2, 4, :EMPRESA), :EMPRESA)"));
    // With UTILIZA_OBSERVACAO_BOLETO = 1 the account's text is used even when it is empty; there
    // is no fallback to the bank's. The account is outer joined, so a title without one still gets
    // the bank's text, with GERAR_OBS_PADRAO_VARIAVEIS at 0. A bank must be found, or there is no
    // row.
    Texto(Q_Observacao_Banco, QStringLiteral(
        "SELECT /*PRG# 9070*/ DECODE(CC.UTILIZA_OBSERVACAO_BOLETO, 1, CC.OBSERVACAO_BOLETO, B.OBSERVACAO_BOLETO) OBSERVACAO_BOLETO,\n"
        "       DECODE(CC.UTILIZA_OBSERVACAO_BOLETO, 1, NVL(CC.GERAR_OBS_PADRAO_VARIAVEIS, 0), 0) GERAR_OBS_PADRAO_VARIAVEIS\n"
        "  FROM NORVA_FIN.BANCO B, NORVA_FIN.CONTA_CORRENTE CC\n"
        " WHERE B.CODIGO_BANCO = :BANCO\n"
        "   AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = :SEQUENCIAL_CONTA_CORRENTE"));
    // Turns the rows of two accounts into one: DECODE keeps a value only on the row of the account
    // asked for, and MAX skips the NULLs of the other. With account 7 at agency 100 and
    // correspondent 9 at agency 200, the default columns show 100 and the correspondent ones 200.
    // A NULL correspondent leaves its columns NULL. Lacking a GROUP BY, the query returns one row
    // even when neither account exists, so test the columns and not IsEmpty. POSTO_AGENCIA is not
    // split: it is the greater of the two accounts' values.
    Texto(Q_AgenciaBoleto, QStringLiteral(
        "SELECT /*PRG# 9070*/\n"
        "       MAX(DECODE(CC.SEQUENCIAL_CONTA_CORRENTE, :SEQUENCIAL_CONTA_CORRENTE, CC.CODIGO_AGENCIA)) CODIGO_AGENCIA_DEFAULT,\n"
        "       MAX(DECODE(CC.SEQUENCIAL_CONTA_CORRENTE, :SEQUENCIAL_CONTA_CORRENTE, AG.DIGITO)) DIGITO_AGENCIA_DEFAULT,\n"
        "       MAX(DECODE(CC.SEQUENCIAL_CONTA_CORRENTE, :SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA)) NUMERO_CONTA_DEFAULT,\n"
        "       MAX(DECODE(CC.SEQUENCIAL_CONTA_CORRENTE, :SEQUENCIAL_CONTA_CORRENTE, CC.DIGITO)) DIGITO_CONTA_DEFAULT,\n"
        "       MAX(DECODE(CC.SEQUENCIAL_CONTA_CORRENTE, :SEQUENCIAL_CONTA_CORRENTE, CC.PREFIXO_BOLETO)) PREFIXO_BOLETO_DEFAULT,\n"
        "       MAX(DECODE(CC.SEQUENCIAL_CONTA_CORRENTE, :SEQ_CONTA_CORRESPONDENTE, CC.CODIGO_AGENCIA)) CODIGO_AGENCIA_CORRESPONDENTE,\n"
        "       MAX(DECODE(CC.SEQUENCIAL_CONTA_CORRENTE, :SEQ_CONTA_CORRESPONDENTE, AG.DIGITO)) DIGITO_AGENCIA_CORRESPONDENTE,\n"
        "       MAX(DECODE(CC.SEQUENCIAL_CONTA_CORRENTE, :SEQ_CONTA_CORRESPONDENTE, CC.NUMERO_CONTA)) NUMERO_CONTA_CORRESPONDENTE,\n"
        "       MAX(DECODE(CC.SEQUENCIAL_CONTA_CORRENTE, :SEQ_CONTA_CORRESPONDENTE, CC.DIGITO)) DIGITO_CONTA_CORRESPONDENTE,\n"
        "       MAX(DECODE(CC.SEQUENCIAL_CONTA_CORRENTE, :SEQ_CONTA_CORRESPONDENTE, CC.PREFIXO_BOLETO)) PREFIXO_BOLETO_CORRESPONDENTE,\n"
        "       MAX(CC.POSTO_AGENCIA) POSTO_AGENCIA\n"
        "  FROM NORVA_FIN.CONTA_CORRENTE CC, NORVA_FIN.AGENCIA AG\n"
        " WHERE AG.CODIGO_BANCO (+) = CC.CODIGO_BANCO\n"
        "   AND AG.CODIGO_AGENCIA (+) = CC.CODIGO_AGENCIA\n"
        "   AND CC.SEQUENCIAL_CONTA_CORRENTE IN (:SEQUENCIAL_CONTA_CORRENTE, :SEQ_CONTA_CORRESPONDENTE)"));
    Texto(Q_ParametrosFinanceiro, QStringLiteral("SELECT /*PRG# 9070*/ IMPRIME_COMPROVANTE_ENTREGA, CAMINHO_IMAGENS_COBREBEMX\n"
                                                 "  FROM NORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // The order by id keeps the recipients in a stable sequence in the text that EmailsEntidade
    // builds.
    Texto(qryEntidade, QStringLiteral("SELECT EE.EMAIL FROM NORVA_VEN.ENTIDADE E, NORVA_VEN.ENTIDADE_EMAIL EE\n"
                                      " WHERE EE.ID_ENTIDADE = E.ID_ENTIDADE AND EE.TIPO_MAIL = 'FI' AND E.ID_ENTIDADE = :id_entidade\n"
                                      " ORDER BY EE.ID_ENTIDADE_EMAIL"));
    // The auto text and, through it, the notification process are outer joined: without them the
    // row still comes back, with subject, message and sender NULL, and GerarNotificacaoEnvioBoleto
    // then stops at its check for a sender. Parameters, client and company are joined plainly, so
    // lacking one of them gives no row and leads to the warning about missing parameters. MIN
    // keeps NOTA_SAIDA to one value for a title related to several invoices.
    Texto(qryDadosEmail, QStringLiteral(
        "SELECT P.ENVIAR_EMAIL_BOLETO, P.ID_AUTO_TEXTO, AT.DESCRICAO ASSUNTO, AT.TEXTO MENSAGEM,\n"
        "       PN.REMETENTE_DEFAULT, PN.ID_PROCESSO_NOTIFICACAO, C.ID_ENTIDADE, C.RAZAO_SOCIAL, C.CGC CLIENTE_CNPJ,\n"
        "       TR.CODIGO_EMPRESA, TR.SEQUENCIAL_TITULO_RECEBER, TR.DATA_VENCIMENTO,\n"
        "       E.CGC EMPRESA_CNPJ, E.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL, E.ENDERECO EMPRESA_ENDERECO, E.CEP EMPRESA_CEP,\n"
        "       E.UF EMPRESA_UF, E.CIDADE EMPRESA_CIDADE,\n"
        "       (SELECT MIN(NS.NOTA_SAIDA) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_MAT.NOTA_SAIDA NS\n"
        "         WHERE RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
        "           AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA) NOTA_SAIDA\n"
        "  FROM NORVA_FIN.TITULO_RECEBER TR, NORVA_FIN.PARAMETROS P, NORVA.AUTO_TEXTO AT, NORVA.PROCESSO_NOTIFICACAO PN,\n"
        "       NORVA_FIN.CLIENTE C, NORVA_FIS.EMPRESA E\n"
        " WHERE P.CODIGO_EMPRESA = TR.CODIGO_EMPRESA\n"
        "   AND P.ENVIAR_EMAIL_BOLETO = 1\n"
        "   AND AT.ID_AUTO_TEXTO (+) = P.ID_AUTO_TEXTO\n"
        "   AND PN.ID_PROCESSO_NOTIFICACAO (+) = AT.ID_PROCESSO_NOTIFICACAO\n"
        "   AND C.CODIGO_CLIENTE = TR.CODIGO_CLIENTE\n"
        "   AND E.CODIGO_EMPRESA = TR.CODIGO_EMPRESA\n"
        "   AND TR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
}

// Trimmed so that padding in the stored settings does not spoil later comparisons. Q_DadosCedente
// tests CALCULO_FATURAMENTO inside its own SQL and so does not depend on this having run.
void TF_eDocImpressaoBoleto::LeConfiguracaoBoleto()
{
    Metodo_Faturamento = LeConfiguracao(QStringLiteral("calculo_faturamento")).ToString().trimmed();
    Calculo_Mora = LeConfiguracao(QStringLiteral("calculo_mora")).ToString().trimmed();
    Calculo_Multa = LeConfiguracao(QStringLiteral("calculo_multa")).ToString().trimmed();
}
