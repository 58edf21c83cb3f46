#include "services/integrations/U_MonitoramentoViagem.h"
#include "services/integrations/U_Conexao.h"

#include "platform/core/Application.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/ui/ComCtrls.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/U_NORVA_Consulta.h"

#include <QtCore/QUrl>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

namespace {

// The company's trip-monitoring settings.
const QStringList kSqlParametrosMonitoramento{
    QStringLiteral("SELECT NVL(PV.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM, NVL(PV.LAYOUT_INTEGRACAO, 'X') LAYOUT_INTEGRACAO,"),
    QStringLiteral("       PV.WEB_SERVICE_URL, PV.WEB_SERVICE_USUARIO, PV.WEB_SERVICE_SENHA, NVL(PV.INTEGRA_SAFE_TRACE, 0) INTEGRA_SAFE_TRACE"),
    QStringLiteral("  FROM NORVA_VEN.PARAMETROS PV WHERE PV.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
};
// The load list with its vehicle and carrier.
const QStringList kSqlViagemMonitoramento{
    QStringLiteral("SELECT R.SEQUENCIAL_ROMANEIO, R.PLACA_VEICULO, R.UF_PLACA, T.CGC CNPJ_TRANSPORTADORA, T.RAZAO_SOCIAL TRANSPORTADORA"),
    QStringLiteral("  FROM NORVA_VEN.ROMANEIO R, NORVA_VEN.TRANSPORTADORA T"),
    QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND T.SEQUENCIAL_TRANSPORTADORA(+) = R.SEQUENCIAL_TRANSPORTADORA"),
};
// The invoices of the load list and of the load lists transhipped into it.
const QStringList kSqlNotasViagemMonitoramento{
    QStringLiteral("SELECT NS.NOTA_SAIDA, NS.SERIE, NF.CHAVE_ACESSO, NS.SEQUENCIAL_PEDIDO, NS.PESO_BRUTO, NS.VALOR_TOTAL, C.CGC CNPJ_CLIENTE,"),
    QStringLiteral("       C.RAZAO_SOCIAL CLIENTE"),
    QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF, NORVA_FIN.CLIENTE C"),
    QStringLiteral(" WHERE NS.SEQUENCIAL_ROMANEIO IN (SELECT X.SEQUENCIAL_ROMANEIO FROM NORVA_VEN.ROMANEIO X"),
    QStringLiteral("                                  WHERE X.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO OR X.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO)"),
    QStringLiteral("   AND NF.ID_NOTA_FISCAL(+) = NS.ID_NOTA_FISCAL AND C.CODIGO_CLIENTE(+) = NS.CODIGO_CLIENTE"),
    QStringLiteral(" ORDER BY NS.NOTA_SAIDA"),
};
const QString kSqlGravaEnvioMonitoramento = QStringLiteral(
    "UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :STATUS_MONITORAMENTO, PROTOCOLO_ENVIO_MONI = :PROTOCOLO_ENVIO_MONI"
    " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
// The orders of a load list as SafeTrace takes them.
const QStringList kSqlPedidosSafeTrace{
    QStringLiteral("SELECT PE.SEQUENCIAL_PEDIDO, PE.NUMERO_PEDIDO, C.CGC CNPJ_CLIENTE, C.RAZAO_SOCIAL CLIENTE"),
    QStringLiteral("  FROM NORVA_VEN.PEDIDO PE, NORVA_FIN.CLIENTE C"),
    QStringLiteral(" WHERE PE.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND C.CODIGO_CLIENTE(+) = PE.CODIGO_CLIENTE"),
    QStringLiteral(" ORDER BY PE.SEQUENCIAL_PEDIDO"),
};
const QString kSqlGravaSafeTrace =
    QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET STATUS_SAFE_TRACE = :STATUS_SAFE_TRACE WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");

bool monitoramentoEnderecoLocal(const QUrl& url)
{
    const QString host = url.host().toLower();
    return host == QStringLiteral("127.0.0.1") || host == QStringLiteral("localhost") || host == QStringLiteral("::1");
}

void monitoramentoEscreveLinha(TRichEdit* memo, const QString& texto, TColor cor)
{
    memo->SelAttributes().Color(cor);
    memo->SelAttributes().Style(cor == clBlack ? 0u : static_cast<TFontStyles>(fsBold));
    memo->Lines().Add(texto);
    memo->Repaint();
    Application->ProcessMessages();
}

struct TParametrosMonitoramento {
    bool utiliza = false;
    QString layout, url, usuario, senha;
    bool integraSafeTrace = false;
};

TParametrosMonitoramento monitoramentoLeParametros(double empresa)
{
    auto qConsulta = Consulta(kSqlParametrosMonitoramento.join(QLatin1Char('\n')), {{"CODIGO_EMPRESA", empresa}});
    TQuery& q = *qConsulta;
    TParametrosMonitoramento p;
    if (q.IsEmpty()) return p;
    p.utiliza = q.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() == 1;
    p.layout = q.FieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).AsString().trimmed();
    p.url = q.FieldByName(QStringLiteral("WEB_SERVICE_URL")).AsString().trimmed();
    p.usuario = q.FieldByName(QStringLiteral("WEB_SERVICE_USUARIO")).AsString().trimmed();
    p.senha = q.FieldByName(QStringLiteral("WEB_SERVICE_SENHA")).AsString();
    p.integraSafeTrace = q.FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).AsInteger() == 1;
    return p;
}

// The message of a setting that is missing, empty when all are there.
QString monitoramentoFaltaParametro(const TParametrosMonitoramento& p)
{
    if (p.url.isEmpty()) return QStringLiteral("URL do webservice não está parametrizado!");
    if (p.usuario.isEmpty()) return QStringLiteral("O Usuário do webservice não está parametrizado!");
    if (p.senha.isEmpty()) return QStringLiteral("A Senha do webservice não está parametrizado!");
    return QString();
}

QString monitoramentoCampo(const TQuery& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString().trimmed(); }

// The trip: the load list, its vehicle and carrier, and every invoice it carries.
QString monitoramentoMontaViagem(double romaneio, const QString& layout)
{
    auto viagemConsulta = Consulta(kSqlViagemMonitoramento.join(QLatin1Char('\n')), {{"SEQUENCIAL_ROMANEIO", romaneio}});
    TQuery& viagem = *viagemConsulta;
    if (viagem.IsEmpty()) throw Exception(QStringLiteral("Romaneio %1 não encontrado.").arg(QString::number(romaneio, 'f', 0)));
    auto notasConsulta = Consulta(kSqlNotasViagemMonitoramento.join(QLatin1Char('\n')), {{"SEQUENCIAL_ROMANEIO", romaneio}});
    TQuery& notas = *notasConsulta;
    QString xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("viagem"));
    if (!layout.isEmpty()) w.writeTextElement(QStringLiteral("layout"), layout);
    w.writeTextElement(QStringLiteral("romaneio"), QString::number(romaneio, 'f', 0));
    w.writeTextElement(QStringLiteral("placa"), monitoramentoCampo(viagem, "PLACA_VEICULO"));
    w.writeTextElement(QStringLiteral("ufPlaca"), monitoramentoCampo(viagem, "UF_PLACA"));
    w.writeStartElement(QStringLiteral("transportadora"));
    w.writeTextElement(QStringLiteral("cnpj"), monitoramentoCampo(viagem, "CNPJ_TRANSPORTADORA"));
    w.writeTextElement(QStringLiteral("nome"), monitoramentoCampo(viagem, "TRANSPORTADORA"));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("notas"));
    for (notas.First(); !notas.Eof(); notas.Next()) {
        w.writeStartElement(QStringLiteral("nota"));
        w.writeTextElement(QStringLiteral("numero"), monitoramentoCampo(notas, "NOTA_SAIDA"));
        w.writeTextElement(QStringLiteral("serie"), monitoramentoCampo(notas, "SERIE"));
        w.writeTextElement(QStringLiteral("chave"), monitoramentoCampo(notas, "CHAVE_ACESSO"));
        w.writeTextElement(QStringLiteral("pedido"), monitoramentoCampo(notas, "SEQUENCIAL_PEDIDO"));
        w.writeTextElement(QStringLiteral("pesoBruto"), monitoramentoCampo(notas, "PESO_BRUTO"));
        w.writeTextElement(QStringLiteral("valor"), monitoramentoCampo(notas, "VALOR_TOTAL"));
        w.writeTextElement(QStringLiteral("cnpjCliente"), monitoramentoCampo(notas, "CNPJ_CLIENTE"));
        w.writeTextElement(QStringLiteral("cliente"), monitoramentoCampo(notas, "CLIENTE"));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

struct TRespostaMonitoramento {
    int codigo = -1;
    QString mensagem;
    QString protocolo;
};

// The reply: <codigo>, <mensagem> and <protocolo> wherever they stand.
TRespostaMonitoramento monitoramentoLeResposta(const QString& xml)
{
    TRespostaMonitoramento r;
    QXmlStreamReader leitor(xml);
    bool temCodigo = false;
    while (!leitor.atEnd()) {
        if (leitor.readNext() != QXmlStreamReader::StartElement) continue;
        const QString nome = leitor.name().toString().toLower();
        if (nome == QStringLiteral("codigo")) {
            bool ok = false;
            r.codigo = leitor.readElementText().trimmed().toInt(&ok);
            temCodigo = ok;
            if (!ok) r.codigo = -1;
        } else if (nome == QStringLiteral("mensagem")) {
            r.mensagem = leitor.readElementText().trimmed();
        } else if (nome == QStringLiteral("protocolo")) {
            r.protocolo = leitor.readElementText().trimmed();
        }
    }
    if (leitor.hasError() || !temCodigo)
        throw Exception(QStringLiteral("Retorno do monitoramento sem código: ") + xml.left(200));
    return r;
}

QString monitoramentoPost(const QString& url, const QString& usuario, const QString& senha, const QString& corpo,
                          bool respostaDeErroConta = true)
{
    TIdHTTP http;
    AplicaConfiancaIntegracoes(http.SSLOptions);
    http.ConnectTimeout = MonitoramentoViagem::kTempoConexao;
    http.ReadTimeout = MonitoramentoViagem::kTempoResposta;
    http.Request.ContentType = QStringLiteral("application/xml; charset=utf-8");
    http.Request.Accept = QStringLiteral("application/xml");
    if (!usuario.isEmpty()) {
        http.Request.BasicAuthentication = true;
        http.Request.Username = usuario;
        http.Request.Password = senha;
    }
    try {
        return http.Post(url, corpo.toUtf8());
    } catch (const EIdHTTPProtocolException& e) {
        // The service's own answer to a refused trip is still its answer.
        if (respostaDeErroConta && !e.ErrorMessage().trimmed().isEmpty()) return e.ErrorMessage();
        throw;
    }
}

QString monitoramentoCaminho(const QString& base, const char* recurso)
{
    QString url = base;
    while (url.endsWith(QLatin1Char('/'))) url.chop(1);
    return url + QLatin1Char('/') + QString::fromLatin1(recurso);
}

}  // namespace

namespace MonitoramentoViagem {

void ExigeEnderecoSeguro(const QString& endereco, const QString& nome)
{
    const QUrl url(endereco);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (esquema != QStringLiteral("https") && !(esquema == QStringLiteral("http") && monitoramentoEnderecoLocal(url))))
        throw Exception(QStringLiteral("O endereço do %1 deve usar https.").arg(nome));
}

}  // namespace MonitoramentoViagem

void EscreveLogMonitoramento(TRichEdit* memo, const QString& texto, TColor cor) { monitoramentoEscreveLinha(memo, texto, cor); }
void EscreveLogSafeTrace(TRichEdit* memo, const QString& texto, TColor cor) { monitoramentoEscreveLinha(memo, texto, cor); }

void EnviaViagemRavex(QString& xmlEnvio, QString& xmlRetorno, int& codigo, QString& mensagem, bool gravar, double romaneio, double empresa)
{
    codigo = -1;
    xmlEnvio.clear();
    xmlRetorno.clear();
    const TParametrosMonitoramento p = monitoramentoLeParametros(empresa);
    if (!p.utiliza || p.layout != QStringLiteral("R")) {
        mensagem = QStringLiteral("Monitoramento de viagem não está ativo para a empresa!");
        return;
    }
    mensagem = monitoramentoFaltaParametro(p);
    if (!mensagem.isEmpty()) return;
    try {
        MonitoramentoViagem::ExigeEnderecoSeguro(p.url, QStringLiteral("webservice de monitoramento"));
        xmlEnvio = monitoramentoMontaViagem(romaneio, QString());
        xmlRetorno = monitoramentoPost(monitoramentoCaminho(p.url, "viagem"), p.usuario, p.senha, xmlEnvio);
        const TRespostaMonitoramento r = monitoramentoLeResposta(xmlRetorno);
        codigo = r.codigo;
        mensagem = QString::number(r.codigo) + QStringLiteral(" - ") + r.mensagem;
        if (gravar && codigo > 0)
            ExecutaTransacao(kSqlGravaEnvioMonitoramento, {{QStringLiteral("STATUS_MONITORAMENTO"), Variant(QStringLiteral("A"))},
                                                             {QStringLiteral("PROTOCOLO_ENVIO_MONI"), Variant(r.protocolo)},
                                                             {QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(romaneio)}});
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        codigo = -1;
        mensagem = QStringLiteral("Falha no envio do XML. Erro: ") + ExceptionText(e);
    }
}

void CancelaViagemRavex(int protocolo, const QString& romaneio, const QString& motivo, QString& mensagem, bool gravar, int& codigo,
                        QString& xmlRetorno, double empresa)
{
    codigo = -1;
    xmlRetorno.clear();
    const TParametrosMonitoramento p = monitoramentoLeParametros(empresa);
    mensagem = monitoramentoFaltaParametro(p);
    if (!mensagem.isEmpty()) return;
    try {
        MonitoramentoViagem::ExigeEnderecoSeguro(p.url, QStringLiteral("webservice de monitoramento"));
        QString xml;
        QXmlStreamWriter w(&xml);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("cancelamento"));
        w.writeTextElement(QStringLiteral("protocolo"), QString::number(protocolo));
        w.writeTextElement(QStringLiteral("romaneio"), romaneio);
        w.writeTextElement(QStringLiteral("motivo"), motivo);
        w.writeEndElement();
        w.writeEndDocument();
        xmlRetorno = monitoramentoPost(monitoramentoCaminho(p.url, "viagem/cancela"), p.usuario, p.senha, xml);
        const TRespostaMonitoramento r = monitoramentoLeResposta(xmlRetorno);
        codigo = r.codigo;
        mensagem = QString::number(r.codigo) + QStringLiteral(" - ") + r.mensagem;
        // A cancelled trip leaves the load list pending again, so that a new billing sends it anew.
        if (gravar && codigo > 0)
            ExecutaTransacao(kSqlGravaEnvioMonitoramento, {{QStringLiteral("STATUS_MONITORAMENTO"), Variant(QStringLiteral("P"))},
                                                             {QStringLiteral("PROTOCOLO_ENVIO_MONI"), Variant(Null)},
                                                             {QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(romaneio.toDouble())}});
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        codigo = -1;
        mensagem = QStringLiteral("Falha no envio do XML. Erro: ") + ExceptionText(e);
    }
}

void EnviaRomaneioSafeTrace(QString& texto, bool gravar, double romaneio, double empresa)
{
    texto.clear();
    if (!monitoramentoLeParametros(empresa).integraSafeTrace) return;
    const QString endereco =
        ModuleSettings::Value(QLatin1String(MonitoramentoViagem::kEnderecoSafeTraceChave), QString(), MonitoramentoViagem::kEnderecoSafeTraceAmbiente)
            .trimmed();
    if (endereco.isEmpty())
        throw Exception(QStringLiteral("Endereço da Safe Trace não configurado: informe %1 em faturamento.ini (ou a variável de ambiente %2)")
                            .arg(QLatin1String(MonitoramentoViagem::kEnderecoSafeTraceChave), QLatin1String(MonitoramentoViagem::kEnderecoSafeTraceAmbiente)));
    MonitoramentoViagem::ExigeEnderecoSeguro(endereco, QStringLiteral("serviço da Safe Trace"));
    auto pedidosConsulta = Consulta(kSqlPedidosSafeTrace.join(QLatin1Char('\n')), {{"SEQUENCIAL_ROMANEIO", romaneio}});
    TQuery& pedidos = *pedidosConsulta;
    QString xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("romaneio"));
    w.writeAttribute(QStringLiteral("numero"), QString::number(romaneio, 'f', 0));
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
        w.writeStartElement(QStringLiteral("pedido"));
        w.writeTextElement(QStringLiteral("sequencial"), monitoramentoCampo(pedidos, "SEQUENCIAL_PEDIDO"));
        w.writeTextElement(QStringLiteral("numero"), monitoramentoCampo(pedidos, "NUMERO_PEDIDO"));
        w.writeTextElement(QStringLiteral("cnpjCliente"), monitoramentoCampo(pedidos, "CNPJ_CLIENTE"));
        w.writeTextElement(QStringLiteral("cliente"), monitoramentoCampo(pedidos, "CLIENTE"));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    auto grava = [&](const char* status) {
        if (gravar)
            ExecutaTransacao(kSqlGravaSafeTrace, {{QStringLiteral("STATUS_SAFE_TRACE"), Variant(QString::fromLatin1(status))},
                                                    {QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(romaneio)}});
    };
    try {
        texto = monitoramentoPost(endereco, ModuleSettings::Value(QLatin1String(MonitoramentoViagem::kUsuarioSafeTraceChave), QString(),
                                                                  MonitoramentoViagem::kUsuarioSafeTraceAmbiente),
                                  ModuleSettings::Value(QLatin1String(MonitoramentoViagem::kSenhaSafeTraceChave), QString(),
                                                        MonitoramentoViagem::kSenhaSafeTraceAmbiente),
                                  xml, false);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        grava("P");
        throw Exception(QStringLiteral("Falha no envio do XML da Safe Trace. Erro: ") + ExceptionText(e));
    }
    grava("E");
}
