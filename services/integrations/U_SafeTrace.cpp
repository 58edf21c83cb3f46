/*
 * Builds the XML that the Safe Trace web service takes for a load list, stores it and posts it.
 * EnviaRomaneioSafeTrace drives the work order by order: MontaRomaneioSafeTrace reads the boxes
 * and carcass quarters, GravarXmlSafeTrace stores the serialised text, and
 * EnviarXmlsGravadosSafeTrace reads that text back and sends it. What goes out is therefore the
 * stored text and not the structure in memory, so storing has to come before sending. A failed
 * post can come back as a text with FALHA in it or as an exception, and the driver turns both into
 * one failure, which sets the list's status, queues a notification and raises to the caller.
 */
#include "services/integrations/U_SafeTrace.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/net/Http.h"
#include "services/ConfiancaServicos.h"
#include "services/integrations/WSIntegracaoSafeTrace.h"
#include "shell/U_DataModule_Library.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <algorithm>
#include <iterator>

// Posts one XML and gives back the reply's body. Refused addresses, HTTP error statuses and
// platform exceptions come back as a text starting with FALHA, the word EnviaRomaneioSafeTrace
// looks for, so the wording of these texts is part of the contract between the two.
QString envioXML(const QString& endereco, const QString& xml, const QString& usuario, const QString& senha)
{
    const QString url = endereco.trimmed();
    // The user and password go with the XML: off this machine only by TLS.
    if (url.isEmpty()) return QStringLiteral("FALHA: endereço do webservice Safe Trace não informado.");
    // This test runs before the HTTP object gets the credentials, so a refused address costs no
    // connection and the password is not handed to anything.
    if (IsPlainHttpOffThisMachine(url))
        return QStringLiteral("FALHA: o webservice Safe Trace é chamado somente por HTTPS; o endereço configurado (URL_SAFE_TRACE) usa HTTP.");
    TIdHTTP http;
    AplicaConfiancaIntegracoes(http.SSLOptions);
    // Connecting keeps the platform's default limit, while PrazoEnvioSafeTrace is set both as the
    // read timeout and as the deadline. A read timeout by itself limits the wait for data, and a
    // peer that sends a little at a time could stretch the call well past it.
    http.ConnectTimeout = TIdHTTP::DefaultConnectTimeout;
    http.ReadTimeout = PrazoEnvioSafeTrace;
    http.Deadline = PrazoEnvioSafeTrace;
    // Without a user name the request goes out with no Basic credentials at all, and the password
    // is ignored.
    if (!usuario.isEmpty()) {
        http.Request.BasicAuthentication = true;
        http.Request.Username = usuario;
        http.Request.Password = senha;
    }
    try {
        // The bytes are encoded as UTF-8 because the content type announces that charset; changing
        // one without the other would garble accented names.
        http.Execute(QStringLiteral("POST"), url, xml.toUtf8(), QStringLiteral("text/xml; charset=utf-8"));
        return http.ResponseBodyText();
    } catch (const EIdHTTPProtocolException& e) {
        // The status code is kept in the text: a reply of 500 with the message "erro" becomes
        // "FALHA 500: erro". This handler has to stand before the one for Exception, which would
        // otherwise take the error and lose the code.
        return QStringLiteral("FALHA %1: %2").arg(e.ErrorCode()).arg(e.ErrorMessage().trimmed());
    } catch (const EAbort&) {
        // A cancelled operation goes on to the caller as it is instead of being turned into a
        // FALHA text; the same rule is repeated in the other handlers here.
        throw;
    } catch (const Exception& e) {
        return QStringLiteral("FALHA: ") + e.Message();
    }
}

// Adds context to what envioXML lets through. Since envioXML already turns Exception into text,
// what gets wrapped from its request is the other standard exceptions, together with whatever is
// raised while the request is being set up. Callers must check the returned text as well as catch.
QString EnviarXmlSafeTrace(const QString& endereco, const QString& xml, const QString& usuario, const QString& senha)
{
    try {
        return envioXML(endereco, xml, usuario, senha);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha na comunicação com o WebService Safe Trace ") + ExceptionText(e));
    }
}

// ---------------------------------------------------------------- the load list's send
namespace {

using namespace WSIntegracaoSafeTrace;

// The columns are fetched by name at run time in EnviaRomaneioSafeTrace, so a column renamed here
// compiles and fails only when a load list is sent. The same holds for the other statements and
// the methods that read them.
const QString kSqlParametrosSafeTrace = QStringLiteral(
    "SELECT INTEGRA_SAFE_TRACE, URL_SAFE_TRACE, USUARIO_SAFE_TRACE, SENHA_SAFE_TRACE, DESTINATARIO_SAFE_TRACE, ID_AUTO_TEXTO_SAFE_TRACE"
    " FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
// The load list's orders that take part: their company integrates SafeTrace and some
// client of the same head office (CGC_MATRIZ, else CGC) is active there. Order 0 takes all.
const QStringList kSqlPedidosSafeTrace{
    QStringLiteral("SELECT PD.SEQUENCIAL_PEDIDO, P.DESTINATARIO_SAFE_TRACE, E.SIF"),
    QStringLiteral("  FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_FIN.CLIENTE C"),
    QStringLiteral(" WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
    QStringLiteral("   AND (:PEDIDO_FILTRO = 0 OR PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)"),
    QStringLiteral("   AND P.CODIGO_EMPRESA = PD.CODIGO_EMPRESA AND P.INTEGRA_SAFE_TRACE = 1"),
    QStringLiteral("   AND E.CODIGO_EMPRESA = PD.CODIGO_EMPRESA AND C.CODIGO_CLIENTE = PD.CODIGO_CLIENTE"),
    QStringLiteral("   AND EXISTS (SELECT 1 FROM NORVA_FIN.CLIENTE CM"),
    QStringLiteral("                WHERE NVL(CM.CGC_MATRIZ, CM.CGC) = NVL(C.CGC_MATRIZ, C.CGC) AND CM.ATIVO_SAFE_TRACE = 1)"),
    QStringLiteral(" ORDER BY PD.SEQUENCIAL_PEDIDO"),
};
// A plant that slaughters has slaughter records.
const QString kSqlTipoPlantaSafeTrace =
    QStringLiteral("SELECT 1 FROM DUAL WHERE EXISTS (SELECT 1 FROM NORVA_PEC.REGISTRO_ABATE)");
// The order's boxes: one row per batch of finished product and per invoice of the order.
const QStringList kSqlCaixasSafeTrace{
    QStringLiteral("SELECT PR.DESCRICAO, IPL.PESO, LE.NUMERO_CAIXA, LE.DATA_PRODUCAO, LE.DATA_ABATE, LE.CODIGO_SIF, LE.ID_PALLET_EXPEDICAO,"),
    QStringLiteral("       LE.ID_TABELA_PCP, LE.ID_ITEM_RECEPCAO_PRODUTO, NS.NOTA_SAIDA, C.CGC,"),
    // Where the batch came from, for a plant that does not slaughter: the production order
    // of its product under the batch's production table, or the received product item.
    QStringLiteral("       (SELECT MAX(OP.DATA_ABATE) FROM NORVA_PCP.TABELA_PCP TP, NORVA_PCP.ORDEM_PRODUCAO OP WHERE TP.ID_TABELA_PCP = LE.ID_TABELA_PCP"),
    QStringLiteral("           AND OP.ID_TABELA_PCP = TP.ID_TABELA_PCP AND OP.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO) DATA_ABATE_ORDEM,"),
    QStringLiteral("       (SELECT MAX(OP.SIF) FROM NORVA_PCP.TABELA_PCP TP, NORVA_PCP.ORDEM_PRODUCAO OP WHERE TP.ID_TABELA_PCP = LE.ID_TABELA_PCP"),
    QStringLiteral("           AND OP.ID_TABELA_PCP = TP.ID_TABELA_PCP AND OP.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO) SIF_ORDEM,"),
    QStringLiteral("       (SELECT IRP.DATA_ABATE FROM NORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP"),
    QStringLiteral("         WHERE IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO) DATA_ABATE_RECEPCAO,"),
    QStringLiteral("       (SELECT IRP.SIF FROM NORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP"),
    QStringLiteral("         WHERE IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO) SIF_RECEPCAO,"),
    QStringLiteral("       NVL((SELECT MAX(EAN.CODIGO_EAN) FROM NORVA_VEN.PRODUTO_EAN EAN WHERE EAN.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"),
    QStringLiteral("               AND EAN.CODIGO_EMPRESA = PD.CODIGO_EMPRESA AND EAN.PADRAO = '13'), PR.CODIGO_BARRA) CODIGO_BARRA"),
    QStringLiteral("  FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.ITEM_PEDIDO_LOTE IPL, NORVA_PCP.LOTE_ENTRADA LE,"),
    QStringLiteral("       NORVA_VEN.PRODUTO PR, NORVA_FIN.CLIENTE C, NORVA_MAT.NOTA_SAIDA NS"),
    QStringLiteral(" WHERE PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO AND LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE"),
    QStringLiteral("   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND C.CODIGO_CLIENTE = PD.CODIGO_CLIENTE"),
    QStringLiteral("   AND NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND EXISTS (SELECT 1 FROM NORVA_FIN.CLIENTE CM"),
    QStringLiteral("                WHERE NVL(CM.CGC_MATRIZ, CM.CGC) = NVL(C.CGC_MATRIZ, C.CGC) AND CM.ATIVO_SAFE_TRACE = 1)"),
    QStringLiteral(" ORDER BY LE.NUMERO_CAIXA, NS.NOTA_SAIDA"),
};
// The plant that supplied the order's raw material: the first link of the unit of the
// company the received batch came from (its receiving check), the batch deboned into the
// production of the order's boxes directly or after a first deboning.
const QStringList kSqlLinkUnidadeSafeTrace{
    QStringLiteral("SELECT U.DBLINK FROM NORVA.UNIDADE U, NORVA_VEN.CONSISTENCIA_ITEM_RECEPCAO CIR"),
    QStringLiteral(" WHERE U.CODIGO_EMPRESA = CIR.CODIGO_EMPRESA_ORIGEM AND U.DBLINK IS NOT NULL"),
    QStringLiteral("   AND CIR.NUMERO_CAIXA IN (SELECT LE.NUMERO_CAIXA"),
    QStringLiteral("                              FROM NORVA_PCP.TABELA_PCP TP, NORVA_PCP.ORDEM_PRODUCAO OP, NORVA_PEC.PESAGEM_DESOSSA PD,"),
    QStringLiteral("                                   NORVA_PCP.LOTE_ENTRADA LE"),
    QStringLiteral("                             WHERE TP.ID_TABELA_PCP IN (:TABELAS_PCP) AND OP.ID_TABELA_PCP = TP.ID_TABELA_PCP"),
    QStringLiteral("                               AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO AND LE.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA"),
    QStringLiteral("                            UNION"),
    QStringLiteral("                            SELECT LMP.NUMERO_CAIXA"),
    QStringLiteral("                              FROM NORVA_PCP.TABELA_PCP TP, NORVA_PCP.ORDEM_PRODUCAO OP, NORVA_PEC.PESAGEM_DESOSSA PD,"),
    QStringLiteral("                                   NORVA_PCP.LOTE_ENTRADA LCMENOR, NORVA_PCP.ORDEM_PRODUCAO OPCMENOR,"),
    QStringLiteral("                                   NORVA_PEC.PESAGEM_DESOSSA PDCMENOR, NORVA_PCP.LOTE_ENTRADA LMP"),
    QStringLiteral("                             WHERE TP.ID_TABELA_PCP IN (:TABELAS_PCP) AND OP.ID_TABELA_PCP = TP.ID_TABELA_PCP"),
    QStringLiteral("                               AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO AND LCMENOR.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA"),
    QStringLiteral("                               AND OPCMENOR.ID_TABELA_PCP = LCMENOR.ID_TABELA_PCP"),
    QStringLiteral("                               AND OPCMENOR.SEQUENCIAL_PRODUTO = LCMENOR.SEQUENCIAL_PRODUTO AND OPCMENOR.ID_TABELA_PCP < TP.ID_TABELA_PCP"),
    QStringLiteral("                               AND PDCMENOR.ID_ORDEM_PRODUCAO = OPCMENOR.ID_ORDEM_PRODUCAO"),
    QStringLiteral("                               AND LMP.ID_LOTE_ENTRADA = PDCMENOR.ID_LOTE_ENTRADA)"),
};

// The slaughter-side tables of the carcass quarters: read through the supplying plant's
// database link in the second part of the quarters' statement, locally in the others.
const char* const kTabelasAbateSafeTrace[] = {
    "NORVA_PEC.NOTA_FISCAL_PRODUTOR", "NORVA_PEC.RECEBIMENTO_GADO", "NORVA_PEC.GTA", "NORVA_PEC.ITEM_RECEBIMENTO_GADO",
    "NORVA_PEC.ESPECIE_GADO", "NORVA_PEC.GRUPO_ESPECIE", "NORVA_PEC.CARCACA_PESAGEM", "NORVA_PEC.QUALIDADE_CARCACA",
    "NORVA_PEC.REGISTRO_ABATE", "NORVA_PEC.LOTE_ABATE", "NORVA_PEC.ORDEM_COMPRA_GADO", "NORVA_PEC.PROPRIEDADE_RURAL",
    "NORVA_VEN.ENTIDADE", "NORVA_FIN.CEP", "NORVA_FIN.CIDADE", "NORVA_FIS.EMPRESA"};

// One part of the quarters' statement: the rows of the production tables of the order's
// boxes (the list :TABELAS_PCP). `link` empty reads every table here; otherwise the
// slaughter-side tables are read at the plant behind it. `segundaDesossa`: the weighed
// batch came out of an earlier production table, whose own weighing took the quarter.
QString ParteEntradasSafeTrace(const QString& link, bool segundaDesossa)
{
    // Gives the name under which a table is read. With the link MASTER, NORVA_PEC.GTA becomes
    // NORVA_PEC.GTA@MASTER; with an empty link it stays NORVA_PEC.GTA. The production tables
    // (NORVA_PCP) are written straight into the statement and are read locally in every part.
    const auto t = [&link](const char* tabela) {
        const QString nome = QString::fromLatin1(tabela);
        // The match is on the full name with its schema. A slaughter-side table added to the
        // statement must also be added to kTabelasAbateSafeTrace, or it would be read here while
        // its neighbours are read at the other plant, and the keys would not belong together.
        const bool abate = std::any_of(std::begin(kTabelasAbateSafeTrace), std::end(kTabelasAbateSafeTrace),
                                       [&nome](const char* a) { return nome == QLatin1String(a); });
        return link.isEmpty() || !abate ? nome : nome + QLatin1Char('@') + link;
    };
    // The last deboning weighing and the batch it weighed, in which the quarter was.
    const QString pesagem = segundaDesossa ? QStringLiteral("PDCMENOR") : QStringLiteral("PD");
    // After a second deboning two batches matter: LMP, weighed in the earlier table, carries the
    // quarter, while LCMENOR, which came out of that table, gives the SIF of the deboning. After a
    // single deboning both roles fall to the same batch, LE.
    const QString loteQuarto = segundaDesossa ? QStringLiteral("LMP") : QStringLiteral("LE");
    const QString loteDesossado = segundaDesossa ? QStringLiteral("LCMENOR") : QStringLiteral("LE");
    QStringList s;
    // The columns must keep the same number, order and types for both values of segundaDesossa,
    // because the parts are joined with UNION, and the final ORDER BY counts positions in this
    // list.
    s << QStringLiteral("SELECT DISTINCT %1.ID_TABELA_PCP NUMERO_PEDIDO,").arg(segundaDesossa ? QStringLiteral("OPCMENOR") : QStringLiteral("TP"))
      << QStringLiteral("       LA.DATA DATA_ABATE, LA.SEQUENCIA LOTE_ABATE, RA.SEQUENCIA_ABATE, RA.SEXO, Q.BANDA, RA.NUMERO_DENTES,")
      << QStringLiteral("       QC.DESCRICAO ACABAMENTO, CASE WHEN Q.BANDA = 1 THEN CP.PESO1 ELSE CP.PESO2 END PESO_CARCACA_QUENTE,")
      << QStringLiteral("       %1.DATA_MOVIMENTO DATA_DESOSSA, %1.ID_PESAGEM_DESOSSA LOTE_DESOSSA, F.DESCRICAO NOME_QUARTO,").arg(pesagem)
      << QStringLiteral("       E.SIF, E.RAZAO_SOCIAL, E.UF, E.CIDADE, NORVA.SO_NUMERO(E.CGC) CNPJ_FRIGORIFICO,")
      << QStringLiteral("       PRR.DESCRICAO NOME_PROPRIEDADE,")
      << QStringLiteral("       CASE WHEN PRR.CNPJ_PROPRIEDADE IS NULL THEN ET.NOME ELSE PRR.DESCRICAO END RAZAO_SOCIAL_PROPRIEDADE,")
      << QStringLiteral("       NORVA.SO_NUMERO(NVL(PRR.CNPJ_PROPRIEDADE, ET.CPF_CNPJ)) CNPJ_PROPRIEDADE,")
      << QStringLiteral("       CID.UF UF_PROPRIEDADE, PRR.NIRF, CID.DESCRICAO MUNICIPIO_PROPRIEDADE, CID.LATITUDE, CID.LONGITUDE,")
      << QStringLiteral("       PRR.NUMERO_CAR, PRR.ID_PROPRIEDADE_RURAL,")
      << QStringLiteral("       (SELECT MAX(NFP.NUMERO_NOTA_FISCAL_PRODUTOR) FROM %1 NFP, %2 RG")
             .arg(t("NORVA_PEC.NOTA_FISCAL_PRODUTOR"), t("NORVA_PEC.RECEBIMENTO_GADO"))
      << QStringLiteral("         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO AND NFP.ID_ORDEM_COMPRA_GADO = RG.ID_ORDEM_COMPRA_GADO) NF_PROPRIEDADE,")
      << QStringLiteral("       (SELECT MAX(G.NUMERO_GTA) FROM %1 G, %2 RG").arg(t("NORVA_PEC.GTA"), t("NORVA_PEC.RECEBIMENTO_GADO"))
      << QStringLiteral("         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO AND G.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO) GTA,")
      << QStringLiteral("       %1.CODIGO_SIF SIF_DESOSSA,").arg(loteDesossado)
      << QStringLiteral("       (SELECT MAX(GE.DESCRICAO) FROM %1 IRG, %2 RG, %3 EG, %4 GE")
             .arg(t("NORVA_PEC.ITEM_RECEBIMENTO_GADO"), t("NORVA_PEC.RECEBIMENTO_GADO"), t("NORVA_PEC.ESPECIE_GADO"), t("NORVA_PEC.GRUPO_ESPECIE"))
      << QStringLiteral("         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO AND IRG.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO")
      << QStringLiteral("           AND EG.ID_ESPECIE_GADO = IRG.ID_ESPECIE_GADO AND GE.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE) TIPO_PROTEINA")
      << QStringLiteral("  FROM NORVA_PCP.TABELA_PCP TP, NORVA_PCP.FAMILIA F, NORVA_PCP.ORDEM_PRODUCAO OP, NORVA_PEC.PESAGEM_DESOSSA PD,");
    // The aliases declared here must agree with the ones chosen above for pesagem, loteQuarto and
    // loteDesossado; the column list and the joins below are filled in with them.
    if (segundaDesossa)
        s << QStringLiteral("       NORVA_PCP.LOTE_ENTRADA LCMENOR, NORVA_VEN.PRODUTO PCMENOR, NORVA_PCP.ORDEM_PRODUCAO OPCMENOR,")
          << QStringLiteral("       NORVA_PEC.PESAGEM_DESOSSA PDCMENOR, NORVA_PCP.LOTE_ENTRADA LMP,");
    else
        s << QStringLiteral("       NORVA_PCP.LOTE_ENTRADA LE,");
    s << QStringLiteral("       NORVA_PCP.QUARTEIO Q, %1 RA, %2 CP, %3 QC, %4 LA, %5 OC,")
             .arg(t("NORVA_PEC.REGISTRO_ABATE"), t("NORVA_PEC.CARCACA_PESAGEM"), t("NORVA_PEC.QUALIDADE_CARCACA"), t("NORVA_PEC.LOTE_ABATE"),
                  t("NORVA_PEC.ORDEM_COMPRA_GADO"))
      << QStringLiteral("       %1 PRR, %2 ET, %3 CE, %4 CID, %5 E")
             .arg(t("NORVA_PEC.PROPRIEDADE_RURAL"), t("NORVA_VEN.ENTIDADE"), t("NORVA_FIN.CEP"), t("NORVA_FIN.CIDADE"), t("NORVA_FIS.EMPRESA"))
      << QStringLiteral(" WHERE TP.ID_TABELA_PCP IN (:TABELAS_PCP)")
      << QStringLiteral("   AND F.ID_FAMILIA = TP.ID_FAMILIA AND OP.ID_TABELA_PCP = TP.ID_TABELA_PCP AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO");
    // The second deboning takes only weighings without a slaughter record of their own and goes
    // one step back: the weighed batch, the production order that made it, that order's weighing
    // and the batch weighed there. Requiring a lower ID_TABELA_PCP keeps a table from being taken
    // as its own source.
    if (segundaDesossa)
        s << QStringLiteral("   AND PD.ID_REGISTRO_ABATE IS NULL AND LCMENOR.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA")
          << QStringLiteral("   AND PCMENOR.SEQUENCIAL_PRODUTO = LCMENOR.SEQUENCIAL_PRODUTO AND OPCMENOR.ID_TABELA_PCP = LCMENOR.ID_TABELA_PCP")
          << QStringLiteral("   AND OPCMENOR.SEQUENCIAL_PRODUTO = PCMENOR.SEQUENCIAL_PRODUTO AND OPCMENOR.ID_TABELA_PCP < TP.ID_TABELA_PCP")
          << QStringLiteral("   AND PDCMENOR.ID_ORDEM_PRODUCAO = OPCMENOR.ID_ORDEM_PRODUCAO AND LMP.ID_LOTE_ENTRADA = PDCMENOR.ID_LOTE_ENTRADA");
    else
        s << QStringLiteral("   AND LE.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA");
    // From the quarter on, both forms follow the same chain: slaughter record, slaughter lot,
    // cattle purchase order, farm. These are inner joins, so a quarter that lacks one of these
    // records yields no row, nor does one without a carcass weighing or a quality.
    s << QStringLiteral("   AND Q.ID_QUARTEIO = %1.ID_QUARTEIO AND RA.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE").arg(loteQuarto)
      << QStringLiteral("   AND CP.ID_REGISTRO_ABATE = RA.ID_REGISTRO_ABATE AND QC.ID_QUALIDADE_CARCACA = RA.ID_QUALIDADE_CARCACA")
      << QStringLiteral("   AND LA.ID_LOTE_ABATE = RA.ID_LOTE_ABATE AND OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO")
      << QStringLiteral("   AND PRR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL AND E.CODIGO_EMPRESA = RA.CODIGO_EMPRESA");
    // The farm's owner: the farm's entity when deboned directly, the purchase order's owner
    // after a second deboning, where the farm's postal code and city must also be known.
    if (segundaDesossa)
        s << QStringLiteral("   AND ET.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO AND CE.CEP = PRR.CEP AND CID.CODIGO_CIDADE = CE.CODIGO_CIDADE");
    else
        s << QStringLiteral("   AND ET.ID_ENTIDADE = PRR.ID_ENTIDADE AND CE.CEP(+) = PRR.CEP AND CID.CODIGO_CIDADE(+) = CE.CODIGO_CIDADE");
    return s.join(QLatin1Char('\n'));
}

// The carcass quarters of the order's production: deboned directly here, deboned here from
// what the plant behind `link` slaughtered (only when there is such a link), and deboned
// a second time here. The first part reads the local tables whatever the link.
QString ComandoEntradasSafeTrace(const QString& link)
{
    // Gives two parts without a link and three with one. UNION, unlike UNION ALL, also drops rows
    // that are equal across the parts, so a quarter found by two routes with the same values
    // appears once.
    QStringList partes{ParteEntradasSafeTrace(QString(), false)};
    if (!link.isEmpty()) partes << ParteEntradasSafeTrace(link, false);
    partes << ParteEntradasSafeTrace(QString(), true);
    // The positions refer to the column list of ParteEntradasSafeTrace: 1 is NUMERO_PEDIDO, 11
    // LOTE_DESOSSA, 4 SEQUENCIA_ABATE and 6 BANDA. A column put in before one of these shifts the
    // numbers and changes the order without any error, so both places must be changed together.
    return partes.join(QStringLiteral("\nUNION\n")) + QStringLiteral("\n ORDER BY 1, 11, 4, 6");
}

// Tells GravarXmlSafeTrace whether to update or insert: the load list is meant to have one row,
// found by its number and not by ID_SAFETRACE.
const QString kSqlExisteSafeTrace = QStringLiteral("SELECT 1 FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
// Replaces the text and the generation stamp only. SITUACAO and the sending stamp keep what an
// earlier send left there until the new send is registered.
const QString kSqlAtualizaXmlSafeTrace = QStringLiteral(
    "UPDATE NORVA_VEN.SAFETRACE SET XML_REMESSA = :XML_REMESSA, DATA_GERACAO = SYSDATE, USUARIO_GERACAO = USER"
    " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
// A new row starts with SITUACAO 'E' and without a sending date; DATA_ENVIO is filled in by
// kSqlRegistraEnvioSafeTrace once a reply has been accepted. So 'E' by itself does not show that a
// send took place.
const QString kSqlInsereXmlSafeTrace = QStringLiteral(
    "INSERT INTO NORVA_VEN.SAFETRACE (ID_SAFETRACE, SEQUENCIAL_ROMANEIO, XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO, ENVIADO_MANUAL)"
    " VALUES (:ID_SAFETRACE, :SEQUENCIAL_ROMANEIO, :XML_REMESSA, SYSDATE, USER, 'E', 0)");
const QString kSqlExisteSafeTracePedido =
    QStringLiteral("SELECT 1 FROM NORVA_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
const QString kSqlAtualizaXmlSafeTracePedido = QStringLiteral(
    "UPDATE NORVA_VEN.SAFETRACE_PEDIDO SET XML_REMESSA = :XML_REMESSA, DATA_GERACAO = SYSDATE, USUARIO_GERACAO = USER"
    " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
// The order's row also starts with 'E'. The status changes made after a send go to the load list's
// row in SAFETRACE, not to this one.
const QString kSqlInsereXmlSafeTracePedido = QStringLiteral(
    "INSERT INTO NORVA_VEN.SAFETRACE_PEDIDO (ID_SAFETRACE_PEDIDO, SEQUENCIAL_PEDIDO, XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO,"
    " ENVIADO_MANUAL) VALUES (:ID_SAFETRACE_PEDIDO, :SEQUENCIAL_PEDIDO, :XML_REMESSA, SYSDATE, USER, 'E', 0)");
// The order's stored text, when it belongs to the load list and its own client is active.
const QStringList kSqlXmlGravadoSafeTrace{
    QStringLiteral("SELECT SP.XML_REMESSA"),
    QStringLiteral("  FROM NORVA_VEN.SAFETRACE_PEDIDO SP, NORVA_VEN.PEDIDO PD, NORVA_FIN.CLIENTE C"),
    QStringLiteral(" WHERE SP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND PD.SEQUENCIAL_PEDIDO = SP.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND C.CODIGO_CLIENTE = PD.CODIGO_CLIENTE"),
    QStringLiteral("   AND C.ATIVO_SAFE_TRACE = 1 AND SP.XML_REMESSA IS NOT NULL"),
};
// Used for the status 'E': besides the status it stamps the moment and the database user of the
// send.
const QString kSqlRegistraEnvioSafeTrace = QStringLiteral(
    "UPDATE NORVA_VEN.SAFETRACE SET SITUACAO = :SITUACAO, DATA_ENVIO = SYSDATE, USUARIO_ENVIO = USER"
    " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
// Used for the other statuses. It leaves DATA_ENVIO and USUARIO_ENVIO alone, so after a failure
// they still show the last send that was registered.
const QString kSqlSituacaoSafeTrace =
    QStringLiteral("UPDATE NORVA_VEN.SAFETRACE SET SITUACAO = :SITUACAO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
// The sender and the process come along with the text through the join, so a text that is not tied
// to a process gives no row, and the notification then uses the built-in wording.
const QStringList kSqlTextoNotificacaoSafeTrace{
    QStringLiteral("SELECT PN.REMETENTE_DEFAULT, PN.ID_PROCESSO_NOTIFICACAO, AUT.ASSUNTO, AUT.MENSAGEM"),
    QStringLiteral("  FROM NORVA.PROCESSO_NOTIFICACAO PN, NORVA.AUTO_TEXTO AUT"),
    QStringLiteral(" WHERE PN.ID_PROCESSO_NOTIFICACAO = AUT.ID_PROCESSO_NOTIFICACAO AND AUT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO"),
};
const QString kSqlIdSafeTrace = QStringLiteral("SELECT ID_SAFETRACE FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
// The block commits by itself, so the notification stays although EnviaRomaneioSafeTrace raises
// right afterwards. A COMMIT ends the whole transaction of its session, so work still pending in
// that session is made permanent along with it.
const QStringList kSqlInsereNotificacaoSafeTrace{
    QStringLiteral("BEGIN"),
    QStringLiteral("  INSERT INTO NORVA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE,"),
    QStringLiteral("         DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"),
    QStringLiteral("  VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, TRUNC(SYSDATE), TRIM(USER), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO,"),
    QStringLiteral("          :MENSAGEM, 0, 'NORVA_VEN.SAFETRACE', :CHAVE, :CODIGO_EMPRESA);"),
    QStringLiteral("  COMMIT;"),
    QStringLiteral("END;"),
};

QString safeTraceTexto(const TDataSet& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString(); }
// Writes a key held as a double without decimals or exponent: 12345678 gives "12345678", where the
// default format would shorten it to "1.23457e+07".
QString safeTraceNumero(double n) { return QString::number(n, 'f', 0); }

// A whole number the service takes as such; anything else (an empty text too) is refused.
qint64 safeTraceInteiro(const QString& texto)
{
    // Blanks around the number are accepted, so " 42 " gives 42, while "12.5" and an empty text
    // raise. Leading zeros are lost in the number: "01234" gives 1234.
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok) throw Exception(QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
    return n;
}
QString safeTraceDigitos(const QString& texto)
{
    // Strips the punctuation of a tax number so that safeTraceInteiro can take it:
    // "11.222.333/0001-81" becomes "11222333000181". A text without digits gives an empty text,
    // which safeTraceInteiro then refuses.
    QString d;
    for (QChar c : texto)
        if (c.isDigit()) d += c;
    return d;
}
// The stored moment as it is kept (local time), labelled UTC without conversion: the
// service takes the plant's times so.
QString safeTraceDataHora(const TField& f)
{
    // An empty text stands for a missing moment. Otherwise the clock time is unchanged: a stored
    // 14:07:09 goes out as "14:07:09 UTC" after its date, whatever the time zone of the machine.
    if (f.IsNull()) return QString();
    return f.AsDateTime().ToQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC");
}
// A slaughter date alone, or empty when there is none.
QString safeTraceDataAbate(const TField& f)
{
    if (f.IsNull()) return QString();
    // The label is appended to the bare date too, so the result is the date, a blank and "UTC",
    // with no time between them.
    return f.AsDateTime().ToQDateTime().date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" UTC");
}
// A weight as the service reads it: point for decimals, comma between thousands.
QString safeTracePeso(const TField& f)
{
    if (f.IsNull()) return QString();
    // The locale is fixed so that the regional settings of the workstation play no part. A weight
    // of 1234.5 gives "1,234.500"; a Brazilian locale would swap the point and the comma.
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    return c.toString(f.AsFloat(), 'f', 3);
}

// The XMLs of the load list and of its orders, each updated where it is stored already.
void GravarXmlSafeTrace(const romaneio& atual, double sequencialRomaneio)
{
    // All texts are generated before the first row is written, so a serialisation failure in the
    // last order leaves every stored text as it was. xmlPedidos runs parallel to atual.pedidos:
    // the text at index i belongs to the order at index i, which the loop below relies on.
    QString xmlCarga;
    std::vector<QString> xmlPedidos;
    try {
        xmlCarga = GerarXmlSafeTrace(atual);
        for (const pedido& p : atual.pedidos) xmlPedidos.push_back(GerarXmlSafeTrace(p));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ") + ExceptionText(e));
    }
    try {
        if (!Consulta(kSqlExisteSafeTrace, {{"SEQUENCIAL_ROMANEIO", sequencialRomaneio}})->IsEmpty())
            ExecutaTransacao(kSqlAtualizaXmlSafeTrace, {{"XML_REMESSA", xmlCarga}, {"SEQUENCIAL_ROMANEIO", sequencialRomaneio}});
        else
            ExecutaTransacao(kSqlInsereXmlSafeTrace, {{"ID_SAFETRACE", ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_SAFETRACE"))},
                                                      {"SEQUENCIAL_ROMANEIO", sequencialRomaneio},
                                                      {"XML_REMESSA", xmlCarga}});
        for (size_t i = 0; i < atual.pedidos.size(); ++i) {
            // The key is the text MontaRomaneioSafeTrace made with safeTraceNumero, the full order
            // number, and not the form cut to ten characters that goes into the boxes.
            const QString numero = atual.pedidos[i].numeroPedido;
            if (!Consulta(kSqlExisteSafeTracePedido, {{"SEQUENCIAL_PEDIDO", numero}})->IsEmpty())
                ExecutaTransacao(kSqlAtualizaXmlSafeTracePedido, {{"XML_REMESSA", xmlPedidos[i]}, {"SEQUENCIAL_PEDIDO", numero}});
            else
                ExecutaTransacao(kSqlInsereXmlSafeTracePedido,
                                 {{"ID_SAFETRACE_PEDIDO", ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_SAFETRACE_PEDIDO"))},
                                  {"SEQUENCIAL_PEDIDO", numero},
                                  {"XML_REMESSA", xmlPedidos[i]}});
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro na gravação do XML de Integração Safe Trace ") + ExceptionText(e));
    }
}

// The name of a plant's database link goes into the statement's text (a link cannot be
// bound): only an identifier, or identifiers joined by points as a domain-qualified
// link is written, is taken.
QString safeTraceLinkValido(const QString& link)
{
    // Each piece starts with a letter and has at most 128 characters. "PLANTA1" and
    // "PLANTA1.EXEMPLO" pass; "1PLANTA", "PLANTA 1" and "PLANTA1." are refused. Blanks, quotes and
    // semicolons are outside the pattern, so the name cannot carry further SQL into the statement.
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]{0,127}(\\.[A-Za-z][A-Za-z0-9_$#]{0,127})*$"));
    if (!nome.match(link).hasMatch())
        throw Exception(QStringLiteral("O link de banco de dados da unidade de origem não é um nome válido: '%1'").arg(link));
    // The link comes back unchanged, so the check can stand directly in the return of
    // LinkUnidadeSafeTrace.
    return link;
}

// A number's text as the database writes it: whole numbers without decimals.
QString safeTraceTextoNumero(const TField& f)
{
    if (f.IsNull()) return QString();
    switch (f.DataType()) {
    case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftBCD: case ftLargeint: case ftFMTBcd:
        // Fifteen significant digits drop trailing zeros and hide binary rounding: 15.0 gives "15"
        // and -23.55 gives "-23.55". A whole number of more than fifteen digits would come out in
        // exponent form, so keys read through here must stay below that.
        return QString::number(f.AsFloat(), 'g', 15);
    default:
        // A field that is not numeric is passed on as stored, so the callers need not know whether
        // a column such as SIF is text or a number.
        return f.AsString();
    }
}

// The production tables of the boxes, one entry per box, as a list of values to bind.
std::vector<Variant> safeTraceTabelas(const QString& tabelas)
{
    std::vector<Variant> valores;
    // Turns the comma-separated text into distinct values in order of first appearance:
    // "12,12,,15" gives 12 and 15. The empty piece comes from a box without a production table and
    // is skipped; without that it would be read as table 0.
    for (const QString& t : tabelas.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const Variant v(t.toDouble());
        if (std::find_if(valores.begin(), valores.end(), [&v](const Variant& x) { return x.ToDouble() == v.ToDouble(); }) == valores.end())
            valores.push_back(v);
    }
    return valores;
}

// The link of the plant that supplied the production of the boxes; empty when there is none.
QString LinkUnidadeSafeTrace(const std::vector<Variant>& tabelas)
{
    auto q = Prepara(kSqlLinkUnidadeSafeTrace.join(QLatin1Char('\n')));
    q->ParamByName(QStringLiteral("TABELAS_PCP")).AsList(tabelas, ftFloat);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        const QString link = safeTraceTexto(*q, "DBLINK").trimmed();
        // The first link that is not blank ends the search, so one supplying plant is used per
        // order. Its name is checked here, before it can reach the text of a statement, and an
        // invalid one stops the whole send with an exception.
        if (!link.isEmpty()) return safeTraceLinkValido(link);
    }
    return QString();
}

// The boxes of one order and the carcass quarters of their production.
void GerarDadosSafeTrace(pedido& p, double sequencialPedido, bool abate)
{
    QString tabelas;
    auto cx = Consulta(kSqlCaixasSafeTrace.join(QLatin1Char('\n')), {{"SEQUENCIAL_PEDIDO", sequencialPedido}});
    // The invoice is joined in the statement, so a box repeats for each invoice of its order:
    // three boxes and two invoices make six entries, which differ in numeroNota.
    for (cx->First(); !cx->Eof(); cx->Next()) {
        caixa c;
        c.codigoArquivo = 2;
        c.numeroPedido = p.numeroPedido.left(10);
        // The code is cut to thirteen characters before the conversion. A product with neither a
        // default EAN nor a bar code gives an empty text, which safeTraceInteiro refuses, so the
        // order is not sent.
        c.codigoProduto = safeTraceInteiro(safeTraceTexto(*cx, "CODIGO_BARRA").left(13));
        c.nomeProduto = safeTraceTexto(*cx, "DESCRICAO").left(25);
        c.pesoLiquidoProduto = safeTracePeso(cx->FieldByName(QStringLiteral("PESO")));
        c.idCaixa = safeTraceTexto(*cx, "NUMERO_CAIXA").left(15);
        c.dataDesossa = safeTraceDataHora(cx->FieldByName(QStringLiteral("DATA_PRODUCAO")));
        // In a plant that slaughters, the batch's own slaughter date and SIF are used. Otherwise
        // the SIF comes from the origin of the batch, and the date does so only when the batch has
        // none itself.
        if (abate) {
            c.loteDesossa = std::make_shared<loteDesossa>(loteDesossa{safeTraceDataAbate(cx->FieldByName(QStringLiteral("DATA_ABATE")))});
            c.sifFrigorifico = safeTraceTexto(*cx, "CODIGO_SIF");
        } else {
            // The batch came in from outside or was made here by a production order.
            const bool recebido = !cx->FieldByName(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO")).IsNull();
            const TField& dataLote = cx->FieldByName(QStringLiteral("DATA_ABATE"));
            const TField& dataOrigem = cx->FieldByName(recebido ? QStringLiteral("DATA_ABATE_RECEPCAO") : QStringLiteral("DATA_ABATE_ORDEM"));
            c.loteDesossa = std::make_shared<loteDesossa>(loteDesossa{safeTraceDataAbate(dataLote.IsNull() ? dataOrigem : dataLote)});
            c.sifFrigorifico = safeTraceTexto(*cx, recebido ? "SIF_RECEPCAO" : "SIF_ORDEM");
        }
        c.numeroNota = safeTraceTexto(*cx, "NOTA_SAIDA");
        c.palete = safeTraceTexto(*cx, "ID_PALLET_EXPEDICAO");
        c.cnpjDestino = safeTraceInteiro(safeTraceDigitos(safeTraceTexto(*cx, "CGC")));
        // The separator depends on the text gathered so far and not on the row number. A box
        // without a table adds nothing after its comma, for example "12,,15", and safeTraceTabelas
        // drops such gaps.
        if (!tabelas.isEmpty()) tabelas += QLatin1Char(',');
        tabelas += safeTraceTextoNumero(cx->FieldByName(QStringLiteral("ID_TABELA_PCP")));
        p.caixas.push_back(std::move(c));
    }
    // An order without boxes ends here, with neither boxes nor quarters, and the quarters'
    // statement is not run with an empty list of tables.
    if (p.caixas.empty()) return;
    const std::vector<Variant> lista = safeTraceTabelas(tabelas);
    // The link has to be found before the statement is prepared, because it becomes part of the
    // table names; only the list of tables is bound.
    auto q = Prepara(ComandoEntradasSafeTrace(LinkUnidadeSafeTrace(lista)));
    q->ParamByName(QStringLiteral("TABELAS_PCP")).AsList(lista, ftFloat);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        entrada e;
        e.codigoArquivo = 1;
        // In a quarter this field holds the number of the production table (NUMERO_PEDIDO in the
        // statement), while in a box it holds the sales order.
        e.numeroPedido = safeTraceTextoNumero(q->FieldByName(QStringLiteral("NUMERO_PEDIDO")));
        e.dataAbate = safeTraceDataHora(q->FieldByName(QStringLiteral("DATA_ABATE")));
        e.loteAbate = safeTraceTextoNumero(q->FieldByName(QStringLiteral("LOTE_ABATE")));
        e.sequencialAbateLote = safeTraceTextoNumero(q->FieldByName(QStringLiteral("SEQUENCIA_ABATE")));
        e.sexo = safeTraceTexto(*q, "SEXO");
        e.idBanda = safeTraceTextoNumero(q->FieldByName(QStringLiteral("BANDA")));
        e.qtdeDentes = q->FieldByName(QStringLiteral("NUMERO_DENTES")).AsInteger();
        e.acabamento = safeTraceTexto(*q, "ACABAMENTO");
        e.pesoCarcacaQuente = safeTracePeso(q->FieldByName(QStringLiteral("PESO_CARCACA_QUENTE")));
        e.dataDesossa = safeTraceDataHora(q->FieldByName(QStringLiteral("DATA_DESOSSA")));
        e.loteDesossa = safeTraceTextoNumero(q->FieldByName(QStringLiteral("LOTE_DESOSSA")));
        e.nomeQuarto = safeTraceTexto(*q, "NOME_QUARTO");
        e.sifFrigorifico = safeTraceTextoNumero(q->FieldByName(QStringLiteral("SIF")));
        e.razaosocialFrigorifico = safeTraceTexto(*q, "RAZAO_SOCIAL");
        // A missing tax number raises here instead of leaving the field empty; one slaughter plant
        // without it stops the order.
        e.cnpjFrigorifico = safeTraceInteiro(safeTraceTexto(*q, "CNPJ_FRIGORIFICO"));
        e.ufFrigorifico = safeTraceTexto(*q, "UF");
        e.municipioFrigorifico = safeTraceTexto(*q, "CIDADE");
        e.nomePropriedade = safeTraceTexto(*q, "NOME_PROPRIEDADE");
        e.razaoSocialPropriedade = safeTraceTexto(*q, "RAZAO_SOCIAL_PROPRIEDADE");
        // The statement gives the farm's own number or, when there is none, that of its owner,
        // which may be a person's shorter CPF. If both are missing, the conversion raises.
        e.cnpjPropriedade = safeTraceInteiro(safeTraceTexto(*q, "CNPJ_PROPRIEDADE"));
        e.ufPropriedade = safeTraceTexto(*q, "UF_PROPRIEDADE");
        e.nirfPropriedade = safeTraceTexto(*q, "NIRF");
        e.municipioPropriedade = safeTraceTexto(*q, "MUNICIPIO_PROPRIEDADE");
        e.latitudePropriedade = safeTraceTextoNumero(q->FieldByName(QStringLiteral("LATITUDE")));
        e.longitudePropriedade = safeTraceTextoNumero(q->FieldByName(QStringLiteral("LONGITUDE")));
        e.CAR = safeTraceTexto(*q, "NUMERO_CAR");
        e.codPropriedade = safeTraceTextoNumero(q->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")));
        e.nfPropriedade = safeTraceTexto(*q, "NF_PROPRIEDADE");
        e.GTA = safeTraceTexto(*q, "GTA");
        e.sifDesossa = safeTraceTextoNumero(q->FieldByName(QStringLiteral("SIF_DESOSSA")));
        // The protein type belongs to the order but is read on each quarter, so the value of the
        // last row is the one that stays; without quarters it is not set.
        p.tipoProteina = safeTraceTexto(*q, "TIPO_PROTEINA");
        p.entradas.push_back(std::move(e));
    }
}

}  // namespace

// Gathers the data of the load list without storing or sending anything. Orders that do not meet
// the conditions of kSqlPedidosSafeTrace are left out without an error, so the result may have no
// orders at all. Whatever fails on the way comes out as one exception with the original message
// inside.
WSIntegracaoSafeTrace::romaneio MontaRomaneioSafeTrace(double sequencialPedido, double sequencialRomaneio)
{
    using namespace WSIntegracaoSafeTrace;
    romaneio r;
    try {
        // The kind of plant is asked once for the whole list; it decides for each box where the
        // slaughter date and the SIF are taken from.
        const bool abate = !Consulta(kSqlTipoPlantaSafeTrace)->IsEmpty();
        auto q = Consulta(kSqlPedidosSafeTrace.join(QLatin1Char('\n')),
                          {{"SEQUENCIAL_ROMANEIO", sequencialRomaneio}, {"PEDIDO_FILTRO", sequencialPedido}, {"SEQUENCIAL_PEDIDO", sequencialPedido}});
        for (q->First(); !q->Eof(); q->Next()) {
            pedido p;
            p.numeroPedido = safeTraceNumero(q->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
            p.sifFrigorifico = safeTraceTexto(*q, "SIF");
            p.emailRetorno = safeTraceTexto(*q, "DESTINATARIO_SAFE_TRACE");
            p.siglaWebService = QStringLiteral("SAFETRACE");
            GerarDadosSafeTrace(p, sequencialPedido, abate);
            r.pedidos.push_back(std::move(p));
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro na geração dos dados de Integração Safe Trace: ") + ExceptionText(e));
    }
    return r;
}

namespace {

// The order's stored text, read and sent over a connection of its own; the replies of
// its rows joined by ", " (empty when nothing is stored for it).
QString EnviarXmlsGravadosSafeTrace(double sequencialPedido, double sequencialRomaneio, const QString& endereco, const QString& usuario,
                                    const QString& senha)
{
    // Checked first because the new connection is built from this module, and a null pointer would
    // be dereferenced below.
    if (!DataModule_Library)
        throw Exception(QStringLiteral("O módulo de dados da biblioteca não está carregado: a integração não tem conexão."));
    auto conexao = DataModule_Library->NewConnectionFromParams({QStringLiteral("BLOB SIZE=32768"), QStringLiteral("BLOBS TO CACHE=32768")});
    conexao->Open();
    QStringList respostas;
    try {
        // Being a separate connection, it sees only committed data, so the text written by
        // GravarXmlSafeTrace must be committed before this runs. When the caller chose not to
        // store, the text of an earlier run is sent.
        auto q = Consulta(*conexao, kSqlXmlGravadoSafeTrace.join(QLatin1Char('\n')),
                          {{"SEQUENCIAL_PEDIDO", safeTraceNumero(sequencialPedido)}, {"SEQUENCIAL_ROMANEIO", sequencialRomaneio}});
        for (q->First(); !q->Eof(); q->Next())
            respostas << EnviarXmlSafeTrace(endereco, safeTraceTexto(*q, "XML_REMESSA"), usuario, senha);
    } catch (...) {
        // The connection is closed for any kind of exception, including an abort, and the
        // exception then continues unchanged.
        conexao->Close();
        throw;
    }
    conexao->Close();
    return respostas.join(QStringLiteral(", "));
}

void AtualizaSituacaoSafeTrace(double sequencialRomaneio, const QString& situacao)
{
    // "E" selects the statement that also stamps the date and user of the send; another value,
    // such as the "P" of a failure, changes only the status. Both statements have the same two
    // parameters, so one list serves them.
    ExecutaTransacao(situacao == QStringLiteral("E") ? kSqlRegistraEnvioSafeTrace : kSqlSituacaoSafeTrace,
                     {{"SITUACAO", situacao}, {"SEQUENCIAL_ROMANEIO", sequencialRomaneio}});
}

void RegistraEnvioSafeTrace(double sequencialRomaneio) { AtualizaSituacaoSafeTrace(sequencialRomaneio, QStringLiteral("E")); }

// The e-mail of a failed send, queued for the recipient; its own failure is shown and
// leaves the send's error to follow.
void NotificarFalhaSafeTrace(const QString& destinatario, const QString& resposta, double empresa, const Variant& autoTexto,
                             double sequencialRomaneio)
{
    try {
        auto texto = Consulta(kSqlTextoNotificacaoSafeTrace.join(QLatin1Char('\n')), {{"ID_AUTO_TEXTO", autoTexto}});
        // Remembered because several values below depend on it: without a configured text the
        // process is bound as null, the sender is empty and the built-in wording is used.
        const bool temTexto = !texto->IsEmpty();
        auto id = Consulta(kSqlIdSafeTrace, {{"SEQUENCIAL_ROMANEIO", sequencialRomaneio}});
        QString mensagem = temTexto ? safeTraceTexto(*texto, "MENSAGEM") : QString();
        if (mensagem.isEmpty())
            mensagem = QStringLiteral("Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.");
        // The reply is appended before the placeholder is replaced, so the replacement covers the
        // complete message. Case does not matter: "<sequencial_romaneio>" in a configured text is
        // replaced too.
        mensagem += resposta;
        mensagem.replace(QStringLiteral("<SEQUENCIAL_ROMANEIO>"), safeTraceNumero(sequencialRomaneio), Qt::CaseInsensitive);
        QString assunto = temTexto ? safeTraceTexto(*texto, "ASSUNTO") : QString();
        if (assunto.isEmpty()) assunto = QStringLiteral("Falha envio/estrutura Integração Safe Trace");
        TQuery ins(kDataBase);
        ins.Name(QStringLiteral("Q_InserirNotificacao"));
        ins.SQL.Assign(kSqlInsereNotificacaoSafeTrace);
        ins.ParamByName(QStringLiteral("ID_NOTIFICACAO")).AsFloat(ProximoSequencial(QStringLiteral("NORVA.SQ_NOTIFICACAO")));
        ins.ParamByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO"))
            .Value(temTexto ? texto->FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).AsVariant() : Variant());
        ins.ParamByName(QStringLiteral("REMETENTE")).AsString(temTexto ? safeTraceTexto(*texto, "REMETENTE_DEFAULT") : QString());
        ins.ParamByName(QStringLiteral("DESTINATARIO")).AsString(destinatario);
        ins.ParamByName(QStringLiteral("ASSUNTO")).AsString(assunto);
        ins.ParamByName(QStringLiteral("MENSAGEM")).AsMemo(mensagem);
        // The key column is text: the whole number, as the database writes it.
        ins.ParamByName(QStringLiteral("CHAVE"))
            .Value(id->IsEmpty() ? Variant() : Variant(safeTraceNumero(id->FieldByName(QStringLiteral("ID_SAFETRACE")).AsFloat())));
        ins.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(empresa);
        ins.ExecSQL();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Erro ao gerar Notificação. Erro: ") + ExceptionText(e), mtError, TMsgDlgButtons(mbOK), 0);
    }
}

}  // namespace

namespace SafeTrace {
// Lists the SQL of this module as it is run. The quarters' statement appears twice, without a link
// and with MASTER as a sample name, because the link adds a third part and changes the table
// names.
QStringList Comandos()
{
    return {kSqlParametrosSafeTrace,
            kSqlPedidosSafeTrace.join(QLatin1Char('\n')),
            kSqlTipoPlantaSafeTrace,
            kSqlCaixasSafeTrace.join(QLatin1Char('\n')),
            kSqlLinkUnidadeSafeTrace.join(QLatin1Char('\n')),
            ComandoEntradasSafeTrace(QString()),
            ComandoEntradasSafeTrace(QStringLiteral("MASTER")),
            kSqlExisteSafeTrace,
            kSqlAtualizaXmlSafeTrace,
            kSqlInsereXmlSafeTrace,
            kSqlExisteSafeTracePedido,
            kSqlAtualizaXmlSafeTracePedido,
            kSqlInsereXmlSafeTracePedido,
            kSqlXmlGravadoSafeTrace.join(QLatin1Char('\n')),
            kSqlRegistraEnvioSafeTrace,
            kSqlSituacaoSafeTrace,
            kSqlTextoNotificacaoSafeTrace.join(QLatin1Char('\n')),
            kSqlIdSafeTrace,
            kSqlInsereNotificacaoSafeTrace.join(QLatin1Char('\n'))};
}
}  // namespace SafeTrace

// Sends the load list's orders one at a time and stops at the first failure. With three orders of
// which the second fails, the first has already been sent, the list gets the status "P", a
// notification is queued and the third is not attempted. A company that does not integrate returns
// without doing anything.
void EnviaRomaneioSafeTrace(QString& texto, bool gravar, double empresa, double sequencialRomaneio)
{
    (void)texto;  // both screens pass it empty; it plays no part
    auto parametros = Consulta(kSqlParametrosSafeTrace, {{"CODIGO_EMPRESA", empresa}});
    if (parametros->IsEmpty() || parametros->FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).AsInteger() != 1) return;
    const QString endereco = safeTraceTexto(*parametros, "URL_SAFE_TRACE");
    const QString destinatario = safeTraceTexto(*parametros, "DESTINATARIO_SAFE_TRACE");
    const Variant autoTexto = parametros->FieldByName(QStringLiteral("ID_AUTO_TEXTO_SAFE_TRACE")).AsVariant();
    // The settings are checked outside the try below, so a missing one raises its own message and
    // neither changes the list's status nor queues a notification, which would need the recipient
    // checked here.
    if (endereco.isEmpty()) throw Exception(QStringLiteral("URL do webservice não está parametrizado!"));
    if (safeTraceTexto(*parametros, "USUARIO_SAFE_TRACE").isEmpty())
        throw Exception(QStringLiteral("O Usuário do webservice não está parametrizado!"));
    if (safeTraceTexto(*parametros, "SENHA_SAFE_TRACE").isEmpty()) throw Exception(QStringLiteral("A Senha do webservice não está parametrizado!"));
    if (destinatario.isEmpty())
        throw Exception(
            QStringLiteral("O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"));
    // Declared outside the try because the handler puts it into the notification; it is still
    // empty when the first order fails before its send returns.
    QString resposta;
    try {
        const QString usuario = safeTraceTexto(*parametros, "USUARIO_SAFE_TRACE").trimmed();
        const QString senha = safeTraceTexto(*parametros, "SENHA_SAFE_TRACE").trimmed();
        // The filter 0 asks for all orders that take part. The number bound beside it has no
        // effect then, but the parameter still needs a value.
        auto pedidos = Consulta(kSqlPedidosSafeTrace.join(QLatin1Char('\n')),
                                {{"SEQUENCIAL_ROMANEIO", sequencialRomaneio}, {"PEDIDO_FILTRO", 0.0}, {"SEQUENCIAL_PEDIDO", 0.0}});
        // Each order's run overwrites the load list's text with its own; the orders' texts
        // are kept one by one in their own rows.
        for (pedidos->First(); !pedidos->Eof(); pedidos->Next()) {
            const double sequencialPedido = pedidos->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
            const romaneio atual = MontaRomaneioSafeTrace(sequencialPedido, sequencialRomaneio);
            if (gravar) GravarXmlSafeTrace(atual, sequencialRomaneio);
            resposta = EnviarXmlsGravadosSafeTrace(sequencialPedido, sequencialRomaneio, endereco, usuario, senha);
            // The word is searched anywhere in the reply and in any case, so it catches the texts
            // of envioXML as well as a reply in which the service itself says "Falha". Several
            // replies arrive joined, so one failure among them is enough.
            if (resposta.toUpper().contains(QStringLiteral("FALHA")))
                throw Exception(resposta + QStringLiteral(" Pedido: ") + safeTraceNumero(sequencialPedido));
            // Registered after each accepted order, so the date on the list's row is that of the
            // latest one.
            RegistraEnvioSafeTrace(sequencialRomaneio);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString erro = ExceptionText(e);
        // Setting the status may fail for the same reason as the send, for instance a lost
        // database connection. Such an error is dropped so that the notification is still tried
        // and the first failure is the one raised.
        try {
            AtualizaSituacaoSafeTrace(sequencialRomaneio, QStringLiteral("P"));
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            // The failure below is what the caller must see.
        }
        // Comes before the final throw, which ends the method. An error inside it is shown in a
        // dialog and returns here, so the exception below is still raised; only an abort gets past
        // it.
        NotificarFalhaSafeTrace(destinatario, resposta, empresa, autoTexto, sequencialRomaneio);
        throw Exception(QStringLiteral("Falha no envio do XML. Erro: ") + erro);
    }
}
