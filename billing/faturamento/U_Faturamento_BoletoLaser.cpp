// The laser boleto printing of the billing screen: the laser statements and the run over
// the titles of the range (the filling of each title is common/U_BoletoLaserTitulo).
#include "billing/faturamento/U_Faturamento_BoletoLaser.h"
#include "billing/faturamento/U_Faturamento.h"
#include "finance/boleto/gbCobranca.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Boleto.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shipping/U_Faturamento_Impressao_Parametros.h"

// ---------------------------------------------------------------- the statements

namespace {
void LinhasLaser(TQuery& q, const char* nome, std::initializer_list<const char*> linhas)
{
    q.Name(QString::fromUtf8(nome));
    q.SQL.Clear();
    for (const char* l : linhas) q.SQL.Add(QString::fromUtf8(l));
}

// The titles' columns both laser statements share, from the title's account or the
// bank's default one (the correspondent account's payee where there is one).
#define NF_COLUNAS_BOLETO_LASER                                                                                           \
    "               TR.DATA_EMISSAO, TR.DATA_VENCIMENTO, TO_CHAR(TR.DATA_VENCIMENTO, 'DDMMYY') DATA_VENCIMENTO_HSBC,",   \
    "               NVL(TR.DESCONTO, 0) DESCONTO, TR.DATA_DESCONTO, TR.MORA_DIARIA, TR.CODIGO_EMPRESA_LOCAL EMPRESA_LOCAL,",\
    "               CLI.RAZAO_SOCIAL NOME_CLIENTE, REPLACE(REPLACE(REPLACE(CLI.CGC, '.', ''), '/', ''), '-', '') CNPJ_CLIENTE,", \
    "               CLI.TIPO_PESSOA TIPO_INSCRICAO, CLI.ENDERECO_COBRANCA ENDERECO, CLI.BAIRRO_COBRANCA BAIRRO,",          \
    "               NORVA.SO_NUMERO(CLI.CEP_COBRANCA) CEP, CLI.CIDADE_COBRANCA CIDADE, CLI.UF_COBRANCA UF,",               \
    "               CLI.CODIGO_CLIENTE || '/' || TR.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE,",                   \
    "               E.CODIGO_EMPRESA, E.CGC CNPJ, E.RAZAO_SOCIAL NOME_EMPRESA,",                                            \
    "               NVL(CLI.MORA_DIARIA, EC.MORA_DIARIA) / 100 MORA, TR.CODIGO_BANCO,",                                    \
    "               NVL(BC.LOCAL_PAGAMENTO, B.LOCAL_PAGAMENTO) LOCAL_PAGAMENTO, EC.CARTEIRA,",                             \
    "               CA.CARTEIRA_IMPRESSAO, CA.ESPECIE_BOLETO, NVL(CA.TIPO_COBRANCA, 0) TIPO_COBRANCA_CARTEIRA,",           \
    "               CC.NOME_CEDENTE, CC.IMPRIME_ENDERECO_CEDENTE,",                                                        \
    "               DECODE(CC.IMPRIME_ENDERECO_CEDENTE, 1, CC.ENDERECO, E.ENDERECO) ENDERECO_CEDENTE,",                    \
    "               CC.CEP || ' ' || CC.CIDADE || ' ' || CC.UF COMPLEMENTO_CEDENTE, CC.IMPRIME_SACADOR_AVALISTA,",          \
    "               NVL(CCR.SACADOR_AVALISTA, CC.SACADOR_AVALISTA) SACADOR_AVALISTA, CC.USO_BANCO_COBRANCA,",             \
    "               CC.IMPRIME_DIGITO_VERIFICADOR, CC.ACEITE_COBRANCA,",                                                   \
    "               DECODE(B.TIPO_NUMERACAO_BOLETO, 'B', B.CODIGO_CEDENTE, CC.CODIGO_CEDENTE) CODIGO_CEDENTE,",           \
    "               DECODE(B.TIPO_NUMERACAO_BOLETO, 'B', B.DIGITO_CEDENTE, CC.DIGITO_CEDENTE) DIGITO_CEDENTE,",           \
    "               CC.CODIGO_EMPRESA_BANCO, CC.IDENTIFICACAO_EMPRESA_COBRANCA,",                                           \
    "               CC.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, CC.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,",     \
    "               CC.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, CC.TIPO_CONTA, NVL(CC.CIP, '000') CIP, EC.MULTA,",            \
    "               NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA, TR.SEQ_CONTA_CORRESPONDENTE, CCR.CODIGO_BANCO BANCO_CORRESPONDENTE,", \
    "               (SELECT NVL(SUM(IT.COMPLEMENTO_NUMERICO), 0) FROM NORVA_FIN.INSTRUCAO_TITULO IT, NORVA_FIN.INSTRUCAO_COBRANCA IC", \
    "                 WHERE IT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER AND IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA", \
    "                   AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_COMPLEMENTO = 'N') DESCONTO_ABATIMENTO,",               \
    "               NVL(CC.TIPO_IDENTIFICADOR_BOLETO, 4) TIPO_IDENTIFICADOR_BOLETO, NVL(CC.COBRANCA_REGISTRADA, 1) COBRANCA_REGISTRADA,", \
    "               NORVA_FIN.PARCELA(TR.SEQUENCIAL_TITULO_RECEBER) PARCELA, TR.SEQUENCIAL_TITULO_RECEBER,"

#define NF_ORIGEM_BOLETO_LASER                                                                                            \
    "          FROM NORVA_FIN.TITULO_RECEBER TR, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_MAT.NOTA_SAIDA NS,",      \
    "               NORVA_VEN.PEDIDO P, NORVA_FIN.ESPECIE_COBRANCA EC, NORVA_FIN.CLIENTE CLI, NORVA_FIS.EMPRESA E,",        \
    "               NORVA_FIN.BANCO B, NORVA_FIN.CONTA_CORRENTE CC, NORVA_FIN.CONTA_CORRENTE CCR, NORVA_FIN.BANCO BC,",     \
    "               NORVA_FIN.CARTEIRA CA",                                                                                 \
    "         WHERE R.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER",                                            \
    "           AND R.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO",            \
    "           AND EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CO' AND TR.DATA_BAIXA IS NULL",          \
    "           AND (TR.CODIGO_BANCO = :BANCO OR :BANCO = 0)",                                                              \
    "           AND CLI.CODIGO_CLIENTE = TR.CODIGO_CLIENTE AND E.CODIGO_EMPRESA = TR.CODIGO_EMPRESA",                       \
    "           AND B.CODIGO_BANCO = TR.CODIGO_BANCO",                                                                      \
    "           AND CC.SEQUENCIAL_CONTA_CORRENTE = NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)",        \
    "           AND CCR.SEQUENCIAL_CONTA_CORRENTE (+) = TR.SEQ_CONTA_CORRESPONDENTE",                                       \
    "           AND BC.CODIGO_BANCO (+) = CCR.CODIGO_BANCO",                                                                \
    "           AND CA.CODIGO_BANCO (+) = TR.CODIGO_BANCO AND CA.CARTEIRA (+) = EC.CARTEIRA"

#define NF_EXTERNO_BOLETO_LASER                                                                                           \
    "SELECT T.*, ROUND(T.VALOR * T.DESCONTO / 100, 2) VALOR_DESCONTO,",                                                   \
    "       TO_CHAR(T.DATA_VENCIMENTO, 'DDD') || SUBSTR(TO_CHAR(T.DATA_VENCIMENTO, 'YYYY'), 4, 1) VENCIMENTO_JULIANO,",   \
    "       NORVA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(T.CODIGO_BANCO, T.CODIGO_CEDENTE || T.DIGITO_CEDENTE) CODIGO_CEDENTE_FORMATADO", \
    "  FROM (SELECT"
} // namespace

void MontaConsultasBoletoLaser(TF_Faturamento& tela)
{
    LinhasLaser(tela.Q_Impressao_Boleto_Laser, "Q_Impressao_Boleto_Laser", {
        NF_EXTERNO_BOLETO_LASER,
        "               DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(P.NUMERO_PEDIDO), 'N', TO_CHAR(NS.NOTA_SAIDA), TR.NUMERO_TITULO) NUMERO_TITULO,",
        "               TR.NUMERO_TITULO_BANCO,",
        "               DECODE(:OPCAO_VALOR, 0, TR.VALOR * DECODE(NVL(TR.CODIGO_INDICE, 1), 1, 1,",
        "                      NVL(NORVA_FIN.VALOR_INDICE(TR.CODIGO_INDICE, :DATA_BASE), 1)),",
        "                      NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, NVL(:DATA_BASE, SYSDATE))) VALOR,",
        "               ROUND(TR.VALOR * NVL(TR.MULTA, 0) / 100, 2) VALOR_MULTA,",
        NF_COLUNAS_BOLETO_LASER,
        "               TR.CODIGO_CLIENTE CODIGO_CLIENTE_TITULO, TR.CODIGO_REPRESENTANTE",
        NF_ORIGEM_BOLETO_LASER,
        "       ) T"});
    // The butcher variant: number and value of the invoice. Wrapped like the other one,
    // so the filter on T and the base-date parameters apply to it too.
    LinhasLaser(tela.Q_Imp_Boletos_Laser_Marchant, "Q_Imp_Boletos_Laser_Marchant", {
        NF_EXTERNO_BOLETO_LASER,
        "               TO_CHAR(NS.NOTA_SAIDA) NUMERO_TITULO, TO_CHAR(NS.NOTA_SAIDA) NUMERO_TITULO_BANCO,",
        "               DECODE(:OPCAO_VALOR, 0, NS.VALOR_TOTAL, NS.VALOR_TOTAL) VALOR, NVL(:DATA_BASE, SYSDATE) DATA_BASE,",
        "               ROUND(NS.VALOR_TOTAL * NVL(TR.MULTA, 0) / 100, 2) VALOR_MULTA,",
        NF_COLUNAS_BOLETO_LASER,
        "               TR.CODIGO_CLIENTE CODIGO_CLIENTE_TITULO, TR.CODIGO_REPRESENTANTE",
        NF_ORIGEM_BOLETO_LASER,
        "       ) T"});
    LinhasLaser(tela.Q_DadosCedente, "Q_DadosCedente", {
        "SELECT E.RAZAO_SOCIAL CEDENTE, E.CGC, E.ENDERECO, E.CEP, E.BAIRRO, E.CIDADE, E.UF FROM NORVA_FIS.EMPRESA E",
        " WHERE E.CODIGO_EMPRESA = :EMPRESA"});
    LinhasLaser(tela.Q_AgenciaBoleto, "Q_AgenciaBoleto", {
        "SELECT D.CODIGO_AGENCIA CODIGO_AGENCIA_DEFAULT, AD.DIGITO DIGITO_AGENCIA_DEFAULT, D.NUMERO_CONTA NUMERO_CONTA_DEFAULT,",
        "       D.DIGITO DIGITO_CONTA_DEFAULT, D.PREFIXO_BOLETO PREFIXO_BOLETO_DEFAULT,",
        "       C.CODIGO_AGENCIA CODIGO_AGENCIA_CORRESPONDENTE, AC.DIGITO DIGITO_AGENCIA_CORRESPONDENTE,",
        "       C.NUMERO_CONTA NUMERO_CONTA_CORRESPONDENTE, C.DIGITO DIGITO_CONTA_CORRESPONDENTE, C.PREFIXO_BOLETO PREFIXO_BOLETO_CORRESPONDENTE",
        "  FROM NORVA_FIN.CONTA_CORRENTE D, NORVA_FIN.AGENCIA AD, NORVA_FIN.CONTA_CORRENTE C, NORVA_FIN.AGENCIA AC",
        " WHERE D.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE",
        "   AND AD.CODIGO_BANCO (+) = D.CODIGO_BANCO AND AD.CODIGO_AGENCIA (+) = D.CODIGO_AGENCIA",
        "   AND C.SEQUENCIAL_CONTA_CORRENTE (+) = :SEQ_CONTA_CORRESPONDENTE",
        "   AND AC.CODIGO_BANCO (+) = C.CODIGO_BANCO AND AC.CODIGO_AGENCIA (+) = C.CODIGO_AGENCIA"});
    LinhasLaser(tela.Q_Observacao_Banco, "Q_Observacao_Banco", {
        "SELECT NVL(NORVA.RETIRA_ESPACOS_ENTER(CC.OBSERVACAO_BOLETO), B.OBSERVACAO_BOLETO) OBSERVACAO_BOLETO",
        "  FROM NORVA_FIN.BANCO B, NORVA_FIN.CONTA_CORRENTE CC",
        " WHERE B.CODIGO_BANCO = :BANCO AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = :SEQUENCIAL_CONTA_CORRENTE"});
    LinhasLaser(tela.Q_ParametrosFinanceiro, "Q_ParametrosFinanceiro", {
        "SELECT IMPRIME_COMPROVANTE_ENTREGA FROM NORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
}
#undef NF_COLUNAS_BOLETO_LASER
#undef NF_ORIGEM_BOLETO_LASER
#undef NF_EXTERNO_BOLETO_LASER

// ---------------------------------------------------------------- the run

namespace {

// The remark of the title's bank (or its correspondent "320") and account, with the
// title's placeholders; a failing look-up leaves the text as it was.
QString ObservacaoBoletoLaser(TF_Faturamento& tela, const TDataSet& t, int& abatimento)
{
    abatimento = 0;
    const QString correspondente = TextoLaser(t, "BANCO_CORRESPONDENTE");
    TQuery& q = tela.Q_Observacao_Banco;
    q.Close();
    q.ParamByName(QStringLiteral("BANCO")).AsFloat(correspondente == QLatin1String("320") ? 320 : NumeroLaser(t, "CODIGO_BANCO"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(tela.sequencial_conta);
    q.Open();
    const QString texto = q.IsEmpty() ? QString() : TextoLaser(q, "OBSERVACAO_BOLETO");
    if (texto.trimmed().isEmpty()) return QString();
    TMarcadoresBoleto m;
    // The invoice the title is linked to (a row of the statement may pair the title with
    // another invoice of its order), empty when it has none.
    m.notaSaida = BuscaValor(QStringLiteral("NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_MAT.NOTA_SAIDA N"), QStringLiteral("N.NOTA_SAIDA"),
                             QStringLiteral("R.SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"),
                             Variant(NumeroLaser(t, "SEQUENCIAL_TITULO_RECEBER")))
                      .ToString();
    // The order's own number, as the client knows it, not its internal key.
    m.pedido = BuscaValor(QStringLiteral("NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_VEN.PEDIDO P"), QStringLiteral("P.NUMERO_PEDIDO"),
                          QStringLiteral("R.SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO"),
                          Variant(NumeroLaser(t, "SEQUENCIAL_TITULO_RECEBER")))
                   .ToString();
    m.cliente = TextoLaser(t, "CODIGO_CLIENTE_TITULO");
    m.agente = TextoLaser(t, "CODIGO_REPRESENTANTE");
    m.descontoAbatimento = NumeroLaser(t, "DESCONTO_ABATIMENTO");
    m.valorMulta = NumeroLaser(t, "VALOR_MULTA");
    bool comAbatimento = false;
    const QString r = SubstituiMarcadoresBoleto(texto, m, comAbatimento);
    abatimento = comAbatimento ? 1 : 0;
    return r;
}

TContextoBoletoLaser ContextoBoletoLaser(TF_Faturamento& tela, const TDataSet& t)
{
    TContextoBoletoLaser c;
    TQuery& ced = tela.Q_DadosCedente;
    ced.Close();
    double empresa = NumeroLaser(t, "EMPRESA_LOCAL");
    // Method E reads plants 1 and 2 as companies 3 and 4.
    if (tela.Metodo_Faturamento == QLatin1String("METODO_E") && (empresa == 1 || empresa == 2)) empresa += 2;
    ced.ParamByName(QStringLiteral("EMPRESA")).AsFloat(empresa);
    ced.Open();
    c.cedente = TextoLaser(ced, "CEDENTE");
    c.cgc = TextoLaser(ced, "CGC");
    c.endereco = TextoLaser(ced, "ENDERECO");
    c.cep = TextoLaser(ced, "CEP");
    c.bairro = TextoLaser(ced, "BAIRRO");
    c.cidade = TextoLaser(ced, "CIDADE");
    c.uf = TextoLaser(ced, "UF");
    TQuery& ag = tela.Q_AgenciaBoleto;
    ag.Close();
    ag.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(NumeroLaser(t, "SEQ_CONTA_CORRENTE_DEFAULT"));
    ag.ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).AsFloat(NumeroLaser(t, "SEQ_CONTA_CORRESPONDENTE"));
    ag.Open();
    c.agencia = TextoLaser(ag, "CODIGO_AGENCIA_DEFAULT");
    c.digitoAgencia = TextoLaser(ag, "DIGITO_AGENCIA_DEFAULT");
    c.agenciaCorrespondente = TextoLaser(ag, "CODIGO_AGENCIA_CORRESPONDENTE");
    c.digitoAgenciaCorrespondente = TextoLaser(ag, "DIGITO_AGENCIA_CORRESPONDENTE");
    c.contaCorrespondente = TextoLaser(ag, "NUMERO_CONTA_CORRESPONDENTE");
    c.digitoContaCorrespondente = TextoLaser(ag, "DIGITO_CONTA_CORRESPONDENTE");
    c.metodoFaturamento = tela.Metodo_Faturamento;
    c.calculoMora = tela.Calculo_Mora;
    c.descontoAbatimentoBoleto = tela.ParametroNumero(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO"));
    TQuery& fin = tela.Q_ParametrosFinanceiro;
    fin.Close();
    fin.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroLaser(t, "CODIGO_EMPRESA"));
    fin.Open();
    if (!fin.IsEmpty()) c.imprimeComprovanteEntrega = NumeroLaser(fin, "IMPRIME_COMPROVANTE_ENTREGA") == 1 ? 1 : 0;
    c.agora = Now();
    return c;
}

} // namespace

void ImprimeBoletosLaser(TF_Faturamento& tela, TF_Faturamento_Impressao_Parametros& p)
{
    TQuery& q = tela.Q_Impressao_Boleto_Laser;
    q.Close();
    const bool marchant = NumeroCampo(tela.Q_Romaneio, QStringLiteral("MARCHANT")) > 0 ||
                          TextoCampo(tela.Q_Romaneio, QStringLiteral("DISTRIBUIR")) == QLatin1String("C");
    q.SQL.Text(marchant ? tela.sql_imp_boleto_laser_marchant : tela.sql_impressao_boleto_laser);
    // The invoices of key 1, never a pasted list.
    q.SQL.Add(QStringLiteral(" where t.sequencial_nota_saida in (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1) "));
    q.SQL.Add(QStringLiteral(" order by t.numero_titulo "));
    q.ParamByName(QStringLiteral("banco")).AsFloat(p.CurrencyEdit1->Value());
    q.ParamByName(QStringLiteral("data_base")).AsDateTime(p.AdrockDateTimeEdit1->Date());
    q.ParamByName(QStringLiteral("OPCAO_VALOR")).AsInteger(0);
    q.Open();
    q.First();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Não há boletos a serem impressos para este banco!"), mtError, mbOK);
        Abort();
    }
    if (!VerificaBoletosNotaSaida(NumeroLaser(q, "SEQUENCIAL_NOTA_SAIDA"))) return;
    for (; !q.Eof(); q.Next()) {
        const bool correspondente = !NuloLaser(q, "BANCO_CORRESPONDENTE");
        const double banco = correspondente ? NumeroLaser(q, "BANCO_CORRESPONDENTE") : NumeroLaser(q, "CODIGO_BANCO");
        tela.sequencial_conta = correspondente ? NumeroLaser(q, "SEQ_CONTA_CORRESPONDENTE") : NumeroLaser(q, "SEQ_CONTA_CORRENTE_DEFAULT");
        TContextoBoletoLaser c = ContextoBoletoLaser(tela, q);
        c.nossoNumero = tela.GeraNossoNumero();
        // The range guard only tells: its messages are shown and the slip is printed.
        tela.AcabouFaixaNN(Variant(banco), Variant(tela.sequencial_conta));
        c.observacao = ObservacaoBoletoLaser(tela, q, tela.ObservacaoValorAbatimento);
        c.observacaoValorAbatimento = tela.ObservacaoValorAbatimento;
        PreencheBoletoLaser(*tela.gbBoleto, q, c);
        tela.gbBoleto->Imprimir();
    }
}
