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

QString envioXML(const QString& endereco, const QString& xml, const QString& usuario, const QString& senha)
{
    const QString url = endereco.trimmed();
    // The user and password go with the XML: off this machine only by TLS.
    if (url.isEmpty()) return QStringLiteral("FALHA: endereço do webservice Safe Trace não informado.");
    if (IsPlainHttpOffThisMachine(url))
        return QStringLiteral("FALHA: o webservice Safe Trace é chamado somente por HTTPS; o endereço configurado (URL_SAFE_TRACE) usa HTTP.");
    TIdHTTP http;
    AplicaConfiancaIntegracoes(http.SSLOptions);
    http.ConnectTimeout = TIdHTTP::DefaultConnectTimeout;
    http.ReadTimeout = PrazoEnvioSafeTrace;
    http.Deadline = PrazoEnvioSafeTrace;
    if (!usuario.isEmpty()) {
        http.Request.BasicAuthentication = true;
        http.Request.Username = usuario;
        http.Request.Password = senha;
    }
    try {
        http.Execute(QStringLiteral("POST"), url, xml.toUtf8(), QStringLiteral("text/xml; charset=utf-8"));
        return http.ResponseBodyText();
    } catch (const EIdHTTPProtocolException& e) {
        return QStringLiteral("FALHA %1: %2").arg(e.ErrorCode()).arg(e.ErrorMessage().trimmed());
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        return QStringLiteral("FALHA: ") + e.Message();
    }
}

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
    QStringLiteral("       LE.ID_TABELA_PCP, NS.NOTA_SAIDA, C.CGC,"),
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
const QString kSqlExisteSafeTrace = QStringLiteral("SELECT 1 FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
const QString kSqlAtualizaXmlSafeTrace = QStringLiteral(
    "UPDATE NORVA_VEN.SAFETRACE SET XML_REMESSA = :XML_REMESSA, DATA_GERACAO = SYSDATE, USUARIO_GERACAO = USER"
    " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
const QString kSqlInsereXmlSafeTrace = QStringLiteral(
    "INSERT INTO NORVA_VEN.SAFETRACE (ID_SAFETRACE, SEQUENCIAL_ROMANEIO, XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO, ENVIADO_MANUAL)"
    " VALUES (:ID_SAFETRACE, :SEQUENCIAL_ROMANEIO, :XML_REMESSA, SYSDATE, USER, 'E', 0)");
const QString kSqlExisteSafeTracePedido =
    QStringLiteral("SELECT 1 FROM NORVA_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
const QString kSqlAtualizaXmlSafeTracePedido = QStringLiteral(
    "UPDATE NORVA_VEN.SAFETRACE_PEDIDO SET XML_REMESSA = :XML_REMESSA, DATA_GERACAO = SYSDATE, USUARIO_GERACAO = USER"
    " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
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
const QString kSqlRegistraEnvioSafeTrace = QStringLiteral(
    "UPDATE NORVA_VEN.SAFETRACE SET SITUACAO = :SITUACAO, DATA_ENVIO = SYSDATE, USUARIO_ENVIO = USER"
    " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
const QString kSqlSituacaoSafeTrace =
    QStringLiteral("UPDATE NORVA_VEN.SAFETRACE SET SITUACAO = :SITUACAO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
const QStringList kSqlTextoNotificacaoSafeTrace{
    QStringLiteral("SELECT PN.REMETENTE_DEFAULT, PN.ID_PROCESSO_NOTIFICACAO, AUT.ASSUNTO, AUT.MENSAGEM"),
    QStringLiteral("  FROM NORVA.PROCESSO_NOTIFICACAO PN, NORVA.AUTO_TEXTO AUT"),
    QStringLiteral(" WHERE PN.ID_PROCESSO_NOTIFICACAO = AUT.ID_PROCESSO_NOTIFICACAO AND AUT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO"),
};
const QString kSqlIdSafeTrace = QStringLiteral("SELECT ID_SAFETRACE FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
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
QString safeTraceNumero(double n) { return QString::number(n, 'f', 0); }

// A whole number the service takes as such; anything else (an empty text too) is refused.
qint64 safeTraceInteiro(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok) throw Exception(QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
    return n;
}
QString safeTraceDigitos(const QString& texto)
{
    QString d;
    for (QChar c : texto)
        if (c.isDigit()) d += c;
    return d;
}
// The stored moment, converted from the local time to UTC before its label.
QString safeTraceDataHora(const TField& f)
{
    if (f.IsNull()) return QString();
    return f.AsDateTime().ToQDateTime().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC");
}
// A slaughter date alone, or empty when there is none.
QString safeTraceDataAbate(const TField& f)
{
    if (f.IsNull()) return QString();
    return f.AsDateTime().ToQDateTime().date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" UTC");
}
// A weight as the service reads it: point for decimals, comma between thousands.
QString safeTracePeso(const TField& f)
{
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    return c.toString(f.IsNull() ? 0.0 : f.AsFloat(), 'f', 3);
}

// The XMLs of the load list and of its orders, each updated where it is stored already.
void GravarXmlSafeTrace(const romaneio& carga, const romaneio& atual, double sequencialRomaneio)
{
    QString xmlCarga;
    std::vector<QString> xmlPedidos;
    try {
        xmlCarga = GerarXmlSafeTrace(carga);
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

// The order's data, as a romaneio holding it when it takes part.
romaneio MontaRomaneioSafeTrace(double sequencialPedido, double sequencialRomaneio)
{
    romaneio r;
    try {
        const bool abate = !Consulta(kSqlTipoPlantaSafeTrace)->IsEmpty();
        auto q = Consulta(kSqlPedidosSafeTrace.join(QLatin1Char('\n')),
                          {{"SEQUENCIAL_ROMANEIO", sequencialRomaneio}, {"PEDIDO_FILTRO", sequencialPedido}, {"SEQUENCIAL_PEDIDO", sequencialPedido}});
        for (q->First(); !q->Eof(); q->Next()) {
            pedido p;
            p.numeroPedido = safeTraceNumero(q->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
            p.sifFrigorifico = safeTraceTexto(*q, "SIF");
            p.emailRetorno = safeTraceTexto(*q, "DESTINATARIO_SAFE_TRACE");
            p.siglaWebService = QStringLiteral("SAFETRACE");
            auto cx = Consulta(kSqlCaixasSafeTrace.join(QLatin1Char('\n')), {{"SEQUENCIAL_PEDIDO", sequencialPedido}});
            for (cx->First(); !cx->Eof(); cx->Next()) {
                caixa c;
                c.codigoArquivo = 2;
                c.numeroPedido = p.numeroPedido.left(10);
                c.codigoProduto = safeTraceInteiro(safeTraceTexto(*cx, "CODIGO_BARRA").left(13));
                c.nomeProduto = safeTraceTexto(*cx, "DESCRICAO").left(25);
                c.pesoLiquidoProduto = safeTracePeso(cx->FieldByName(QStringLiteral("PESO")));
                c.idCaixa = safeTraceTexto(*cx, "NUMERO_CAIXA").left(15);
                c.dataDesossa = safeTraceDataHora(cx->FieldByName(QStringLiteral("DATA_PRODUCAO")));
                c.loteDesossa = std::make_shared<loteDesossa>(loteDesossa{safeTraceDataAbate(cx->FieldByName(QStringLiteral("DATA_ABATE")))});
                if (abate) c.sifFrigorifico = safeTraceTexto(*cx, "CODIGO_SIF");
                c.numeroNota = safeTraceTexto(*cx, "NOTA_SAIDA");
                c.palete = safeTraceTexto(*cx, "ID_PALLET_EXPEDICAO");
                c.cnpjDestino = safeTraceInteiro(safeTraceDigitos(safeTraceTexto(*cx, "CGC")));
                p.caixas.push_back(std::move(c));
            }
            r.pedidos.push_back(std::move(p));
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro na geração dos dados de Integração Safe Trace: ") + ExceptionText(e));
    }
    return r;
}

// The order's stored text, read and sent over a connection of its own; the replies of
// its rows joined by ", " (empty when nothing is stored for it).
QString EnviarXmlsGravadosSafeTrace(double sequencialPedido, double sequencialRomaneio, const QString& endereco, const QString& usuario,
                                    const QString& senha)
{
    if (!DataModule_Library)
        throw Exception(QStringLiteral("O módulo de dados da biblioteca não está carregado: a integração não tem conexão."));
    auto conexao = DataModule_Library->NewConnectionFromParams({QStringLiteral("BLOB SIZE=32768"), QStringLiteral("BLOBS TO CACHE=32768")});
    conexao->Open();
    QStringList respostas;
    try {
        auto q = Consulta(*conexao, kSqlXmlGravadoSafeTrace.join(QLatin1Char('\n')),
                          {{"SEQUENCIAL_PEDIDO", safeTraceNumero(sequencialPedido)}, {"SEQUENCIAL_ROMANEIO", sequencialRomaneio}});
        for (q->First(); !q->Eof(); q->Next())
            respostas << EnviarXmlSafeTrace(endereco, safeTraceTexto(*q, "XML_REMESSA"), usuario, senha);
    } catch (...) {
        conexao->Close();
        throw;
    }
    conexao->Close();
    return respostas.join(QStringLiteral(", "));
}

void AtualizaSituacaoSafeTrace(double sequencialRomaneio, const QString& situacao)
{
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
        const bool temTexto = !texto->IsEmpty();
        auto id = Consulta(kSqlIdSafeTrace, {{"SEQUENCIAL_ROMANEIO", sequencialRomaneio}});
        QString mensagem = temTexto ? safeTraceTexto(*texto, "MENSAGEM") : QString();
        if (mensagem.isEmpty())
            mensagem = QStringLiteral("Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.");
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
QStringList Comandos()
{
    return {kSqlParametrosSafeTrace,
            kSqlPedidosSafeTrace.join(QLatin1Char('\n')),
            kSqlTipoPlantaSafeTrace,
            kSqlCaixasSafeTrace.join(QLatin1Char('\n')),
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

void EnviaRomaneioSafeTrace(QString& texto, bool gravar, double empresa, double sequencialRomaneio)
{
    (void)texto;  // both screens pass it empty; it plays no part
    auto parametros = Consulta(kSqlParametrosSafeTrace, {{"CODIGO_EMPRESA", empresa}});
    if (parametros->IsEmpty() || parametros->FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).AsInteger() != 1) return;
    const QString endereco = safeTraceTexto(*parametros, "URL_SAFE_TRACE");
    const QString destinatario = safeTraceTexto(*parametros, "DESTINATARIO_SAFE_TRACE");
    const Variant autoTexto = parametros->FieldByName(QStringLiteral("ID_AUTO_TEXTO_SAFE_TRACE")).AsVariant();
    if (endereco.isEmpty()) throw Exception(QStringLiteral("URL do webservice não está parametrizado!"));
    if (safeTraceTexto(*parametros, "USUARIO_SAFE_TRACE").isEmpty())
        throw Exception(QStringLiteral("O Usuário do webservice não está parametrizado!"));
    if (safeTraceTexto(*parametros, "SENHA_SAFE_TRACE").isEmpty()) throw Exception(QStringLiteral("A Senha do webservice não está parametrizado!"));
    if (destinatario.isEmpty())
        throw Exception(
            QStringLiteral("O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"));
    QString resposta;
    try {
        const QString usuario = safeTraceTexto(*parametros, "USUARIO_SAFE_TRACE").trimmed();
        const QString senha = safeTraceTexto(*parametros, "SENHA_SAFE_TRACE").trimmed();
        auto pedidos = Consulta(kSqlPedidosSafeTrace.join(QLatin1Char('\n')),
                                {{"SEQUENCIAL_ROMANEIO", sequencialRomaneio}, {"PEDIDO_FILTRO", 0.0}, {"SEQUENCIAL_PEDIDO", 0.0}});
        // The load list's text holds every order built so far, not only the last one.
        romaneio carga;
        for (pedidos->First(); !pedidos->Eof(); pedidos->Next()) {
            const double sequencialPedido = pedidos->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
            romaneio atual = MontaRomaneioSafeTrace(sequencialPedido, sequencialRomaneio);
            for (const pedido& p : atual.pedidos) carga.pedidos.push_back(p);
            if (gravar) GravarXmlSafeTrace(carga, atual, sequencialRomaneio);
            resposta = EnviarXmlsGravadosSafeTrace(sequencialPedido, sequencialRomaneio, endereco, usuario, senha);
            if (resposta.toUpper().contains(QStringLiteral("FALHA")))
                throw Exception(resposta + QStringLiteral(" Pedido: ") + safeTraceNumero(sequencialPedido));
            // An order with nothing stored to send was not sent.
            if (!resposta.isEmpty()) RegistraEnvioSafeTrace(sequencialRomaneio);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString erro = ExceptionText(e);
        try {
            AtualizaSituacaoSafeTrace(sequencialRomaneio, QStringLiteral("P"));
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            // The failure below is what the caller must see.
        }
        NotificarFalhaSafeTrace(destinatario, resposta, empresa, autoTexto, sequencialRomaneio);
        throw Exception(QStringLiteral("Falha no envio do XML. Erro: ") + erro);
    }
}
