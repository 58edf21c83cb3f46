// The risk-management operations of layout "T" (Trafegus): the load list's vehicle,
// driver, first assistant and carrier looked up and, when the service does not know
// them, registered (the ids it returns stored back), then the trip created, made
// effective and cancelled. Every request carries the HTTP Basic credentials that the
// authentication installed and the application code of the setting in "X-App-Trafegus".
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens_SQL.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

namespace {

// Reads a column as text and gives an empty string when the query is closed or has no row, so
// request bodies, keys and log lines can be built without a check at each call. Code that uses
// FieldByName directly does not have this protection and needs an open query.
QString CampoTrafegus(TQuery* q, const char* campo)
{
    if (!q->Active() || q->IsEmpty()) return {};
    return q->FieldByName(QString::fromLatin1(campo)).AsString();
}

// The key appended to a resource's address: percent-encoded, so that a plate or a
// document can never change the address's path or query.
std::function<QString(const QString&)> ComChaveTrafegus(const QString& chave)
{
    // The key is captured by copy, so the returned function stays valid after the caller's string
    // is gone.
    return [chave](const QString& recurso) { return recurso + UrlEncode(chave); };
}

// A creation's body: {"<wrapper>":[{...}]}, compact, every value a string.
QString CorpoInclusaoTrafegus(const char* envoltorio, std::initializer_list<std::pair<const char*, QString>> membros)
{
    // The wrapper holds a list even for a single item. With wrapper "veiculo" and members placa
    // "ABC1D23" and tipo_veiculo "2", the result is
    // {"veiculo":[{"placa":"ABC1D23","tipo_veiculo":"2"}]}. Sending values as strings also keeps
    // the leading zeros of a document number.
    TJSONObject item;
    for (const auto& [nome, valor] : membros) item.AddPair(QString::fromLatin1(nome), valor);
    TJSONArray lista;
    lista.Add(item);
    TJSONObject corpo;
    corpo.AddPair(QString::fromLatin1(envoltorio), lista);
    return corpo.ToString();
}

// The JSON text of the reply object's own member (empty when the reply is no object or
// has none).
QString MembroJsonTrafegus(const QString& texto, const QString& nome)
{
    // The creations call this while building the arguments of FalhaEtapa inside their catch
    // blocks, where the reply may be empty or not JSON. A parse error escaping from here would
    // skip FalhaEtapa, so it is swallowed and the log line simply ends without a detail.
    try {
        const TJSONObject o = TJSONObject::Parse(texto);
        for (int i = 0; i < o.Count(); ++i)
            if (o.Names(i) == nome) return o.Node(i).ToText();
    } catch (const std::exception&) {
    }
    return {};
}

// Looks only at the reply object's own members, unlike getCamposJsonString, which also finds
// nested ones. A reply that cannot be parsed gives an empty string, which callers treat as "no id
// returned".
QString MembroTextoTrafegus(const QString& texto, const QString& nome)
{
    try {
        const TJSONObject o = TJSONObject::Parse(texto);
        return o.GetString(nome);
    } catch (const std::exception&) {
    }
    return {};
}

// A planned moment as the service reads it: local time with milliseconds and the offset.
QString DataTrafegus(TDateTime t)
{
    const QDateTime d = t.ToQDateTime();
    // The offset is taken for the moment being formatted, not for now, so a date on the other side
    // of a daylight-saving change gets its own offset.
    const int offset = d.toLocalTime().offsetFromUtc();
    QString s = d.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (offset == 0) return s + QLatin1Char('Z');
    // The offset comes in seconds and the sign is written apart, hence the absolute value. For
    // -10800 this gives 180 minutes, then 3 and 0, written "-03:00"; for 19800 it gives 330
    // minutes, written "+05:30". Zero has already left as "Z".
    const int m = std::abs(offset) / 60;
    return s + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) + QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}


}  // namespace

// Adds the application code to the shared restRequest. Each operation calls it after
// PreparaRequisicao and before Envia, so that the header belongs to the request about to leave.
void TF_IntegracaoMonitoramentoViagens::CabecalhoTrafegus()
{
    restRequest.AddParameter(QStringLiteral("X-App-Trafegus"), MonitoramentoViagens::CodigoAppTrafegus(), TRESTRequestParameterKind::pkHTTPHEADER);
}

// Records a failed step in the members that describe the last error and shows the line in red. It
// neither raises nor sets vErro: the calling catch block decides whether to rethrow, abort or
// return. With msgFalha false the message of the earlier steps survives. The status passed is
// still 0 when the request failed before any status was assigned.
void TF_IntegracaoMonitoramentoViagens::FalhaEtapa(int status, const QString& recurso, const QString& envio, const QString& identificador,
                                                   bool msgFalha, const QString& linha)
{
    vStatusCode = status;
    vRecurso = recurso;
    vJsonEnvio = envio;
    vIdentificador = identificador;
    if (msgFalha) vMsgRetorno = QStringLiteral("Falha");
    exibirLog(linha, clRed);
}

// Stores the service's vehicle id against the CODIGO_VEICULO of the current Q_Romaneio row. The
// field is read without the empty check of CampoTrafegus, so the query must be open on the load
// list.
void TF_IntegracaoMonitoramentoViagens::GravaIdVeiculoTrafegus(const QString& codigo)
{
    Executa(QString::fromUtf8(MonitoramentoViagensSQL::kVeiculoTrafegusId),
            {{"id_integracao_trafegus", codigo}, {"codigo_equipamento", Q_Romaneio->FieldByName(QStringLiteral("CODIGO_VEICULO")).AsFloat()}});
}

// Stores the service's id for a person. The query and the column name must be passed as a matching
// pair: Q_Romaneio with ID_ENTIDADE_MOTORISTA for the driver, Q_BuscaAjudanteRomaneio with
// ID_ENTIDADE_ENTREGADOR for the assistant. Both kinds go through the same statement and the same
// id_motorista_trafegus parameter.
void TF_IntegracaoMonitoramentoViagens::GravaIdMotoristaTrafegus(const QString& codigo, TQuery* origem, const char* entidade)
{
    Executa(QString::fromUtf8(MonitoramentoViagensSQL::kMotoristaTrafegusId),
            {{"id_motorista_trafegus", codigo}, {"id_entidade", origem->FieldByName(QString::fromLatin1(entidade)).AsFloat()}});
}

// ---------------------------------------------------------------- look-ups


// A look-up: GET the resource's address + key; a client-error status raises, a reply with
// a non-empty "codigo" at any depth is found (its line, its row, the id stored), any other
// reply calls the creation.
bool TF_IntegracaoMonitoramentoViagens::BuscaTrafegus(int AIdAPI, const QString& ARecurso, const TBuscaTrafegus& b)
{
    exibirLog(b.inicio, clBlack);
    // The full address is kept because a GET has no meaningful body: the log row carries the
    // address where the creations put the JSON they sent.
    const QString url = PreparaRequisicao(AIdAPI, ARecurso, b.nome, ComChaveTrafegus(b.chave));
    CabecalhoTrafegus();
    QString texto;
    int status = 0;
    try {
        // LimpaAntes empties the message before the request leaves, LimpaNaResposta only once
        // Envia has returned. If Envia raises, both modes still end with "Falha" through
        // FalhaEtapa, while NaoToca leaves the message alone on every path.
        if (b.mensagem == TBuscaTrafegus::LimpaAntes) vMsgRetorno.clear();
        Envia(TRESTRequestMethod::rmGET, QStringLiteral("{}"), texto, status);
        if (b.mensagem == TBuscaTrafegus::LimpaNaResposta) vMsgRetorno.clear();
        // Must come before the reply is searched for "codigo": otherwise an error reply without
        // that member would be taken for "not registered" and start a creation.
        TrataStatusHttp(status);
        // With logSempre the row is written before the outcome is known, so a look-up that finds
        // nothing is logged too. A status that raised above never gets here.
        if (b.logSempre) GravaLogIntegracao(ARecurso, 2, b.identificador, texto, url, b.chaveLog, status, AIdAPI);
        if (getCamposJsonString(texto, QStringLiteral("codigo")).isEmpty()) {
            exibirLog(b.naoEncontrado, b.corNaoEncontrado);
            // The creation prepares its own request on the same restRequest, so nothing of the
            // look-up's request may be needed after this call.
            const bool incluido = b.inclui();
            // True means that the flow may go on, not that the item was registered. A creation
            // refused by the service also returns true; the vehicle, driver and carrier creations
            // report the refusal through vErro and vMsgRetorno instead.
            return b.resultadoDaInclusao ? incluido : true;
        }
        exibirLog(b.encontrado, b.corEncontrado);
        if (b.mensagem != TBuscaTrafegus::NaoToca) vMsgRetorno = QStringLiteral("Sucesso");
        // Without logSempre only a found item gets a look-up row.
        if (!b.logSempre) GravaLogIntegracao(ARecurso, 2, b.identificador, texto, url, b.chaveLog, status, AIdAPI);
        // The function is optional: the carrier look-up passes none because no id is kept for it,
        // and calling an empty std::function would raise.
        if (b.grava) b.grava(texto);
        return true;
    } catch (const std::exception&) {
        FalhaEtapa(status, b.nome, b.envioFalha, b.identificador, b.mensagem != TBuscaTrafegus::NaoToca, b.linhaFalha + texto);
        // Look-ups pass the original exception on, so the caller still sees its message; the
        // creations end with Abort instead.
        throw;
    }
}

bool TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus(int AIdAPI, const QString& ARecurso)
{
    const QString placa = CampoTrafegus(Q_Romaneio, "PLACA_VEICULO");
    // The braces fill TBuscaTrafegus by position, and many neighbouring members are strings, so
    // two swapped values would still compile. Here the order is name, start line, key, log
    // identifier, log key, found line and colour, not-found line and colour, failure line, body to
    // record on failure, message mode, logSempre, storing function, creation, and whether the
    // creation's result is returned.
    return BuscaTrafegus(AIdAPI, ARecurso,
                         {QStringLiteral("BuscarVeiculo"), QStringLiteral("Buscando veículo"), placa, QStringLiteral("BuscarVeiculo Placa: ") + placa,
                          ChaveRomaneio(), QStringLiteral("Veículo encontrado, iniciando atualização do veículo"), clGreen,
                          QStringLiteral("Veículo não encontrado, iniciando inclusão do veículo"), clBlack,
                          QStringLiteral("Atenção! Falha na Busca de Veículo - "), QString(), TBuscaTrafegus::LimpaNaResposta, false,
                          [this](const QString& t) { GravaIdVeiculoTrafegus(getCamposJsonString(t, QStringLiteral("codigo"))); },
                          [this, AIdAPI] { return EnviarVeiculoTrafegus(AIdAPI, QStringLiteral("EnviarVeiculo")); }, true});
}

// Finds the driver by the CPF_CNPJ_MOTORISTA of the load list, while the log rows are keyed by the
// entity id. The "codigo" is accepted at any depth and stored on that same entity, so Q_Romaneio
// must still be on the same row when the reply arrives.
bool TF_IntegracaoMonitoramentoViagens::BuscarMotorista(int AIdAPI, const QString& ARecurso)
{
    return BuscaTrafegus(
        AIdAPI, ARecurso,
        {QStringLiteral("BuscarMotorista"), QStringLiteral("Buscando motorista"), CampoTrafegus(Q_Romaneio, "CPF_CNPJ_MOTORISTA"),
         QStringLiteral("BuscarMotorista Romaneio: ") + ChaveRomaneio(), CampoTrafegus(Q_Romaneio, "ID_ENTIDADE_MOTORISTA"),
         QStringLiteral("Motorista encontrado, iniciando atualização do motorista"), clGreen,
         QStringLiteral("Motorista não encontrado, iniciando inclusão do motorista"), clBlack, QStringLiteral("Atenção! Falha na Busca de Motorista - "),
         QString(), TBuscaTrafegus::LimpaAntes, false,
         [this](const QString& t) { GravaIdMotoristaTrafegus(getCamposJsonString(t, QStringLiteral("codigo")), Q_Romaneio, "ID_ENTIDADE_MOTORISTA"); },
         [this, AIdAPI] { return EnviarMotorista(AIdAPI, QStringLiteral("EnviarMotorista")); }, false});
}

// Works on the current row of Q_BuscaAjudanteRomaneio, which has to be opened beforehand because
// nothing here opens it. The assistant is secondary to the trip: NaoToca keeps the outcome message
// of the earlier steps, and logSempre leaves a row even when the assistant is not found.
bool TF_IntegracaoMonitoramentoViagens::BuscarAjudante(int AIdAPI, const QString& ARecurso)
{
    // The id stored is the reply object's own "codigo"; one found only deeper keeps the
    // stored id as it was.
    return BuscaTrafegus(AIdAPI, ARecurso,
                         {QStringLiteral("BuscarAjudante"), QStringLiteral("Buscando Ajudante"), CampoTrafegus(Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR"),
                          QStringLiteral("BuscarAjudante Romaneio:") + ChaveRomaneio(), CampoTrafegus(Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR"),
                          QStringLiteral("Ajudante encontrado, iniciando atualização do ajudante"), clBlack,
                          QStringLiteral("Ajudante não encontrado, iniciando inclusão do ajudante"), clGreen,
                          QStringLiteral("Atenção! Falha na Busca do Ajudante - "), QStringLiteral("{}"), TBuscaTrafegus::NaoToca, true,
                          [this](const QString& t) {
                              const QString codigo = MembroTextoTrafegus(t, QStringLiteral("codigo"));
                              if (!codigo.isEmpty()) GravaIdMotoristaTrafegus(codigo, Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR");
                          },
                          [this, AIdAPI] { return EnviarAjudante(AIdAPI, QStringLiteral("EnviarAjudante")); }, false});
}

bool TF_IntegracaoMonitoramentoViagens::BuscarTransportador(int AIdAPI, const QString& ARecurso)
{
    // The carrier's document comes from the trip query, not from Q_Romaneio, so that query is
    // closed and reopened with the current load list and company. It is left open on purpose:
    // EnviarTransportador reads the document and the company name from the same row.
    Q_InserirViagemTrafegus->Close();
    Q_InserirViagemTrafegus->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
    Q_InserirViagemTrafegus->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
    Q_InserirViagemTrafegus->Open();
    // The document is both the key in the address and the key of the log row, since no carrier id
    // is stored.
    const QString documento = CampoTrafegus(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
    return BuscaTrafegus(AIdAPI, ARecurso,
                         {QStringLiteral("BuscarTransportador"), QStringLiteral("Buscando Transportador"), documento,
                          QStringLiteral("BuscarTransportador Romaneio: ") + ChaveRomaneio(), documento, QStringLiteral("Transportador encontrado"), clGreen,
                          QStringLiteral("Transportador não encontrado, iniciando inclusão do transportador"), clGreen,
                          QStringLiteral("Atenção! Falha na Busca do Transportador - "), QStringLiteral("{}"), TBuscaTrafegus::LimpaAntes, false, {},
                          [this, AIdAPI] { return EnviarTransportador(AIdAPI, QStringLiteral("EnviarTransportador")); }, false});
}

// ---------------------------------------------------------------- creations

bool TF_IntegracaoMonitoramentoViagens::EnviarVeiculoTrafegus(int AIdAPI, const QString& ARecurso)
{
    // Registers the vehicle that BuscarVeiculoTrafegus did not find. A reply without a code is a
    // refusal, shown in red and marked in vErro, and still returns true; only an exception stops
    // the flow through Abort.
    const QString placa = CampoTrafegus(Q_Romaneio, "PLACA_VEICULO");
    const QString identificador = QStringLiteral("EnviarVeiculo Placa: ") + placa;
    exibirLog(QStringLiteral("Enviando veículo"), clBlack);
    PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("EnviarVeiculo"));
    CabecalhoTrafegus();
    const QString corpo = CorpoInclusaoTrafegus("veiculo", {{"placa", placa}, {"tipo_veiculo", CampoTrafegus(Q_Romaneio, "TIPO_RODADO")}});
    QString texto;
    int status = 0;
    try {
        Envia(TRESTRequestMethod::rmPOST, corpo, texto, status);
        vMsgRetorno.clear();
        // The creation answers with "codigo_veiculo", while the look-up answers with "codigo".
        // Both end up in the same stored id.
        const QString codigo = getCamposJsonString(texto, QStringLiteral("codigo_veiculo"));
        if (codigo.isEmpty()) {
            exibirLog(QStringLiteral("Falha! ") + MembroJsonTrafegus(texto, QStringLiteral("error")), clRed);
            vErro = true;
            vMsgRetorno = QStringLiteral("Falha");
            return true;
        }
        GravaIdVeiculoTrafegus(codigo);
        exibirLog(QStringLiteral("Veículo enviado com sucesso!"), clGreen);
        vMsgRetorno = QStringLiteral("Sucesso");
        GravaLogIntegracao(ARecurso, 0, identificador, texto, corpo, ChaveRomaneio(), status, AIdAPI);
        return true;
    } catch (const std::exception&) {
        FalhaEtapa(status, QStringLiteral("EnviarVeiculo"), corpo, identificador, true, QStringLiteral("Atenção! Falha no Envio de Veículo - ") + MembroJsonTrafegus(texto, QStringLiteral("error")));
        // Abort leaves by raising, which is why no return follows. The red line and the failure
        // members are already in place at this point.
        Abort();
    }
}

// Registers the driver with CPF and name from Q_Romaneio, following the same pattern as the
// vehicle: a missing "codigo_motorista" sets vErro and returns true, an exception aborts.
bool TF_IntegracaoMonitoramentoViagens::EnviarMotorista(int AIdAPI, const QString& ARecurso)
{
    const QString identificador = QStringLiteral("EnviarMotorista Romaneio: ") + ChaveRomaneio();
    const QString chave = CampoTrafegus(Q_Romaneio, "ID_ENTIDADE_MOTORISTA");
    exibirLog(QStringLiteral("Enviando Motorista"), clBlack);
    PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("EnviarMotorista"));
    CabecalhoTrafegus();
    const QString corpo =
        CorpoInclusaoTrafegus("motorista", {{"cpf_motorista", CampoTrafegus(Q_Romaneio, "CPF_CNPJ_MOTORISTA")}, {"nome", CampoTrafegus(Q_Romaneio, "NOME")}});
    QString texto;
    int status = 0;
    try {
        // Emptied before sending, so the result of the previous step cannot be read as the
        // driver's while the request is under way.
        vMsgRetorno.clear();
        Envia(TRESTRequestMethod::rmPOST, corpo, texto, status);
        const QString codigo = getCamposJsonString(texto, QStringLiteral("codigo_motorista"));
        if (codigo.isEmpty()) {
            exibirLog(QStringLiteral("Falha! ") + MembroJsonTrafegus(texto, QStringLiteral("error")), clRed);
            vErro = true;
            vMsgRetorno = QStringLiteral("Falha");
            // The row gets 999 in place of the HTTP status. A refusal can arrive with an ordinary
            // status such as 200, and the row would then look like an accepted registration.
            GravaLogIntegracao(ARecurso, 0, identificador, texto, corpo, chave, 999, AIdAPI);
            return true;
        }
        // Stored before the success line and the log row, so a database error goes to the catch
        // block and no success is announced.
        GravaIdMotoristaTrafegus(codigo, Q_Romaneio, "ID_ENTIDADE_MOTORISTA");
        exibirLog(QStringLiteral("Motorista enviado com sucesso!"), clGreen);
        vMsgRetorno = QStringLiteral("Sucesso");
        GravaLogIntegracao(ARecurso, 0, identificador, texto, corpo, chave, status, AIdAPI);
        return true;
    } catch (const std::exception&) {
        FalhaEtapa(status, QStringLiteral("EnviarMotorista"), corpo, identificador, true, QStringLiteral("Atenção! Falha no Envio do Motorista - ") + MembroJsonTrafegus(texto, QStringLiteral("error")));
        Abort();
    }
}

// Registers the assistant from Q_BuscaAjudanteRomaneio. Unlike the driver and carrier creations it
// never touches vErro or vMsgRetorno, not even on an exception, where FalhaEtapa is told to leave
// the message alone. The exception itself still aborts.
bool TF_IntegracaoMonitoramentoViagens::EnviarAjudante(int AIdAPI, const QString& ARecurso)
{
    const QString identificador = QStringLiteral("EnviarAjudante Romaneio: ") + ChaveRomaneio();
    const QString chave = CampoTrafegus(Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR");
    exibirLog(QStringLiteral("Enviando ajudante"), clBlack);
    PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("EnviarAjudante"));
    CabecalhoTrafegus();
    const QString corpo = CorpoInclusaoTrafegus("ajudante", {{"cpf_ajudante", CampoTrafegus(Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR")},
                                                             {"nome", CampoTrafegus(Q_BuscaAjudanteRomaneio, "ENTREGADOR_NOME")}});
    QString texto;
    int status = 0;
    try {
        Envia(TRESTRequestMethod::rmPOST, corpo, texto, status);
        // Logged before the reply is examined, so a refusal leaves two rows: this one with the
        // real status and a second one with 999.
        GravaLogIntegracao(ARecurso, 0, identificador, texto, corpo, chave, status, AIdAPI);
        // The assistant's id comes back as "codigo_embarcador", yet it is stored through the same
        // statement as a driver's id.
        const QString codigo = getCamposJsonString(texto, QStringLiteral("codigo_embarcador"));
        if (codigo.isEmpty()) {
            // A refused assistant does not stop the trip: the carrier follows.
            exibirLog(QStringLiteral("Falha! ") + getCamposJsonString(texto, QStringLiteral("error")), clRed);
            GravaLogIntegracao(ARecurso, 0, identificador, texto, corpo, chave, 999, AIdAPI);
            return true;
        }
        GravaIdMotoristaTrafegus(codigo, Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR");
        exibirLog(QStringLiteral("Ajudante enviado com sucesso!"), clGreen);
        return true;
    } catch (const std::exception&) {
        FalhaEtapa(status, QStringLiteral("EnviarAjudante"), corpo, identificador, false, QStringLiteral("Atenção! Falha no Envio do Ajudante - ") + getCamposJsonString(texto, QStringLiteral("error")));
        Abort();
    }
}

// Registers the carrier and depends on BuscarTransportador having left Q_InserirViagemTrafegus
// open; with the query closed, document and name would go out empty. The company name fills both
// "nome" and "razao_social", and the kind of person is fixed as "pjur".
bool TF_IntegracaoMonitoramentoViagens::EnviarTransportador(int AIdAPI, const QString& ARecurso)
{
    const QString identificador = QStringLiteral("EnviarTransportador Romaneio: ") + ChaveRomaneio();
    const QString documento = CampoTrafegus(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
    const QString razao = CampoTrafegus(Q_InserirViagemTrafegus, "RAZAO_SOCIAL");
    exibirLog(QStringLiteral("Enviando Transportador"), clBlack);
    PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("EnviarTransportador"));
    CabecalhoTrafegus();
    const QString corpo = CorpoInclusaoTrafegus(
        "transportador", {{"documento_transportador", documento}, {"tipo_pessoa", QStringLiteral("pjur")}, {"nome", razao}, {"razao_social", razao}});
    QString texto;
    int status = 0;
    try {
        vMsgRetorno.clear();
        Envia(TRESTRequestMethod::rmPOST, corpo, texto, status);
        // The code is only tested for presence. It is not stored, because the trip refers to the
        // carrier by its document.
        if (getCamposJsonString(texto, QStringLiteral("codigo_transportador")).isEmpty()) {
            exibirLog(QStringLiteral("Falha! ") + getCamposJsonString(texto, QStringLiteral("error")), clRed);
            vErro = true;
            vMsgRetorno = QStringLiteral("Falha");
            GravaLogIntegracao(ARecurso, 0, identificador, texto, corpo, documento, 999, AIdAPI);
            return true;
        }
        exibirLog(QStringLiteral("Transportador enviado com sucesso!"), clGreen);
        vMsgRetorno = QStringLiteral("Sucesso");
        GravaLogIntegracao(ARecurso, 0, identificador, texto, corpo, documento, status, AIdAPI);
        return true;
    } catch (const std::exception&) {
        FalhaEtapa(status, QStringLiteral("EnviarTransportador"), corpo, identificador, true, QStringLiteral("Atenção! Falha no Envio do Transportador - ") + getCamposJsonString(texto, QStringLiteral("error")));
        Abort();
    }
}

// ---------------------------------------------------------------- updates (no flow calls them)

// An update: PUT the object to the resource's address + key; on 200 the start line again,
// the id stored (`membroId` of the reply, searched at any depth or on the reply object
// itself) and a row of kind ALTERAÇÃO; any other status changes nothing.
bool TF_IntegracaoMonitoramentoViagens::AtualizaTrafegus(int AIdAPI, const QString& ARecurso, const TAtualizacaoTrafegus& a)
{
    exibirLog(a.inicio, clBlack);
    // The lambda holds a reference to the caller's structure, so PreparaRequisicao has to use it
    // during the call and must not keep it for later.
    PreparaRequisicao(AIdAPI, ARecurso, a.nome, [&a](const QString& r) { return r + UrlEncode(a.chaveUrl); });
    CabecalhoTrafegus();
    const QString corpo = a.corpo.ToString();
    QString texto;
    int status = 0;
    try {
        Envia(TRESTRequestMethod::rmPUT, corpo, texto, status);
        // A status other than 200 returns true without a log row, a stored id or an error line, so
        // the caller cannot tell it from a completed update by the result alone.
        if (status != 200) return true;
        exibirLog(a.inicio, clBlack);
        // For a reply {"dados":{"codigo":"7"}} the vehicle update, which searches at any depth,
        // gets "7"; the driver update, which reads only the top level, gets an empty string.
        const QString codigo = a.qualquerNivel ? getCamposJsonString(texto, a.membroId) : MembroTextoTrafegus(texto, a.membroId);
        // A reply without the id keeps the stored one; writing the empty string would erase a
        // valid link to the service.
        if (!codigo.isEmpty()) a.grava(codigo);
        GravaLogIntegracao(ARecurso, 1, a.identificador, texto, corpo, a.chaveLog, 200, AIdAPI);
        return true;
    } catch (const std::exception&) {
        // On failure the load list's key is recorded as identifier, not a.identificador, and the
        // outcome message stays as it was.
        FalhaEtapa(status, a.nome, corpo, ChaveRomaneio(), false, a.linhaFalha + texto);
        Abort();
    }
}

// Sends the plate and wheel type of the current load list, with the plate also as the key in the
// address. The object goes out bare, without the named list that a creation wraps around it.
bool TF_IntegracaoMonitoramentoViagens::AtualizarVeiculo(int AIdAPI, const QString& ARecurso)
{
    const QString placa = CampoTrafegus(Q_Romaneio, "PLACA_VEICULO");
    // The body is left empty in the positional initialiser and filled afterwards through AddPair;
    // it is turned into text only inside AtualizaTrafegus.
    TAtualizacaoTrafegus a{QStringLiteral("AtualizarVeiculo"), QStringLiteral("Atualizando veículo"), placa, {}, QStringLiteral("codigo"), true,
                           [this](const QString& c) { GravaIdVeiculoTrafegus(c); }, placa, ChaveRomaneio(),
                           QStringLiteral("Atenção! Falha na Atualização do Veículo - ")};
    a.corpo.AddPair(QStringLiteral("placa"), placa);
    a.corpo.AddPair(QStringLiteral("tipo_veiculo"), CampoTrafegus(Q_Romaneio, "TIPO_RODADO"));
    return AtualizaTrafegus(AIdAPI, ARecurso, a);
}

// Addresses the driver by the service's own id, not by CPF as the look-up does. Q_Romaneio must
// therefore already show an ID_MOTORISTA_TRAFEGUS; while it is blank, the key appended to the
// address is empty.
bool TF_IntegracaoMonitoramentoViagens::AtualizarMotorista(int AIdAPI, const QString& ARecurso)
{
    TAtualizacaoTrafegus a{QStringLiteral("AtualizarMotorista"), QStringLiteral("Atualizando motorista"), CampoTrafegus(Q_Romaneio, "ID_MOTORISTA_TRAFEGUS"),
                           {}, QStringLiteral("codigo"), false,
                           [this](const QString& c) { GravaIdMotoristaTrafegus(c, Q_Romaneio, "ID_ENTIDADE_MOTORISTA"); }, ChaveRomaneio(),
                           CampoTrafegus(Q_Romaneio, "ID_ENTIDADE_MOTORISTA"), QStringLiteral("Atenção! Falha na Atualização do Motorista - ")};
    a.corpo.AddPair(QStringLiteral("cpf_motorista"), CampoTrafegus(Q_Romaneio, "CPF_CNPJ_MOTORISTA"));
    a.corpo.AddPair(QStringLiteral("nome"), CampoTrafegus(Q_Romaneio, "NOME"));
    return AtualizaTrafegus(AIdAPI, ARecurso, a);
}

// Addresses the assistant by CPF and takes the id from the reply's own "codigo_embarcador", the
// same member that the creation reads.
bool TF_IntegracaoMonitoramentoViagens::AtualizarAjudante(int AIdAPI, const QString& ARecurso)
{
    const QString cpf = CampoTrafegus(Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR");
    TAtualizacaoTrafegus a{QStringLiteral("AtualizarAjudante"), QStringLiteral("Atualizando judante"), cpf, {}, QStringLiteral("codigo_embarcador"), false,
                           [this](const QString& c) { GravaIdMotoristaTrafegus(c, Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR"); },
                           ChaveRomaneio(), CampoTrafegus(Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR"),
                           QStringLiteral("Atenção! Falha na Atualização do Ajudante - ")};
    a.corpo.AddPair(QStringLiteral("cpf_ajudante"), cpf);
    a.corpo.AddPair(QStringLiteral("nome"), CampoTrafegus(Q_BuscaAjudanteRomaneio, "ENTREGADOR_NOME"));
    return AtualizaTrafegus(AIdAPI, ARecurso, a);
}

// ---------------------------------------------------------------- the trip

QString TF_IntegracaoMonitoramentoViagens::DocumentoViagemTrafegus()
{
    // Closes the query before setting the parameters, so that opening it runs the statement again
    // for the current load list and does not keep rows of an earlier one. It also leaves the
    // cursor on the first row.
    auto abre = [this](TQuery* q) {
        q->Close();
        q->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
        q->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
        q->Open();
    };
    // These five depend only on company and load list, so one opening is enough. The delivery
    // places, their freight documents and the invoices are opened later, at the point where they
    // are written.
    for (TQuery* q : {Q_InserirViagemTrafegus, Q_VeiculoTrafegus, Q_MotoristaTrafegus, Q_OrigemEmpresaTrafegus, Q_ClienteUltimaEntregaTrafegus}) abre(q);
    // The writer produces text in call order, so each start call needs its matching end call, and
    // a value may follow only its own property name.
    TJsonTextWriter w(TJsonFormatting::Indented);
    auto par = [&w](const char* nome, const QString& valor) {
        w.WritePropertyName(QString::fromLatin1(nome));
        w.WriteValue(valor);
    };
    // Has no check for an empty query, unlike CampoTrafegus. It is meant for loops that are
    // already on a row and for helpers that have tested for emptiness first.
    auto campo = [](TQuery* q, const char* nome) { return q->FieldByName(QString::fromLatin1(nome)).AsString(); };
    // The freight documents of a place, each with its invoices.
    auto conhecimentos = [&](TQuery* ctes) {
        // A place without freight documents gets no "conhecimentos" member at all. Invoices behave
        // differently: "notas_fiscais" is written for each document, as an empty list if there are
        // none.
        if (ctes->IsEmpty()) return;
        w.WritePropertyName(QStringLiteral("conhecimentos"));
        w.WriteStartArray();
        for (ctes->First(); !ctes->Eof(); ctes->Next()) {
            w.WriteStartObject();
            par("vlco_numero", campo(ctes, "NUMERO_DOCUMENTO"));
            par("vlco_valor", campo(ctes, "VALOR_PRESTACAO_SERVICO_TOTAL"));
            // The invoices depend on the document in the current row, so this query is run again
            // for each ID_CTE. Without the reopening, every document would repeat the invoices of
            // the first.
            Q_NFeConhecimentosTrafegus->Close();
            Q_NFeConhecimentosTrafegus->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
            Q_NFeConhecimentosTrafegus->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
            Q_NFeConhecimentosTrafegus->ParamByName(QStringLiteral("id_cte")).AsFloat(ctes->FieldByName(QStringLiteral("ID_CTE")).AsFloat());
            Q_NFeConhecimentosTrafegus->Open();
            w.WritePropertyName(QStringLiteral("notas_fiscais"));
            w.WriteStartArray();
            for (; !Q_NFeConhecimentosTrafegus->Eof(); Q_NFeConhecimentosTrafegus->Next()) {
                w.WriteStartObject();
                par("vnfi_numero", campo(Q_NFeConhecimentosTrafegus, "VNFI_NUMERO"));
                par("vnfi_pedido", campo(Q_NFeConhecimentosTrafegus, "VNFI_PEDIDO"));
                par("vnfi_valor", campo(Q_NFeConhecimentosTrafegus, "VNFI_VALOR"));
                w.WriteEndObject();
            }
            w.WriteEndArray();
            w.WriteEndObject();
        }
        w.WriteEndArray();
    };
    // Writes the address members of a place but leaves its object open, so that the caller can add
    // the freight documents inside it. Each call therefore needs a WriteEndObject afterwards.
    auto local = [&](TQuery* q, bool origem) {
        w.WriteStartObject();
        const bool vazio = q->IsEmpty();
        // When the query has no row the place is still written with all its members, each as an
        // empty string, so the structure of the document does not depend on the data.
        auto c = [&](const char* nome) { return vazio ? QString() : campo(q, nome); };
        par("vloc_descricao", c("NOME_FANTASIA"));
        par("logradouro", c("ENDERECO"));
        par("complemento", QString());
        par("cep", c("CEP"));
        par("numero", c("NUMERO"));
        par("bairro", c("BAIRRO"));
        // The company's query and the customers' queries name their columns differently, and the
        // flag picks the right one. For the origin the city comes from CIDADE and the state from
        // UF; for the others they come from CODIGO_MUNICIPIO_IBGE and ESTADO.
        par("cida_descricao_ibge", c(origem ? "CIDADE" : "CODIGO_MUNICIPIO_IBGE"));
        par("sigla_estado", c(origem ? "UF" : "ESTADO"));
        par("pais", QString());
        par("refe_latitude", c(origem ? "REFE_LATITUDE" : "LATITUDE"));
        par("refe_longitude", c(origem ? "REFE_LONGITUDE" : "LONGITUDE"));
    };
    w.WriteStartObject();
    w.WritePropertyName(QStringLiteral("viagem"));
    w.WriteStartArray();
    w.WriteStartObject();
    // The trip's object is opened once, outside the loop, so the document describes one trip and
    // relies on this query giving one row. With no row the result is "viagem" holding an empty
    // object.
    for (Q_InserirViagemTrafegus->First(); !Q_InserirViagemTrafegus->Eof(); Q_InserirViagemTrafegus->Next()) {
        par("viag_codigo_externo", campo(Q_InserirViagemTrafegus, "VIAG_CODIGO_EXTERNO"));
        par("viag_ttra_codigo", campo(Q_InserirViagemTrafegus, "VIAG_TTRA_CODIGO"));
        par("viag_pgpg_codigo", campo(Q_InserirViagemTrafegus, "VIAG_PGPG_CODIGO"));
        par("documento_transportador", campo(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR"));
        QString valor = campo(Q_InserirViagemTrafegus, "VIAG_VALOR_CARGA");
        // The amount may come as text with a decimal comma, and the document uses a point:
        // "1234,56" becomes "1234.56". Only the first comma is replaced, and a text without one
        // goes out unchanged.
        const int virgula = valor.indexOf(QLatin1Char(','));
        if (virgula >= 0) valor[virgula] = QLatin1Char('.');
        par("viag_valor_carga", valor);
        w.WritePropertyName(QStringLiteral("veiculos"));
        w.WriteStartArray();
        for (Q_VeiculoTrafegus->First(); !Q_VeiculoTrafegus->Eof(); Q_VeiculoTrafegus->Next()) {
            w.WriteStartObject();
            par("placa", campo(Q_VeiculoTrafegus, "PLACA"));
            w.WriteEndObject();
        }
        w.WriteEndArray();
        w.WritePropertyName(QStringLiteral("motoristas"));
        w.WriteStartArray();
        for (Q_MotoristaTrafegus->First(); !Q_MotoristaTrafegus->Eof(); Q_MotoristaTrafegus->Next()) {
            w.WriteStartObject();
            par("cpf_moto", campo(Q_MotoristaTrafegus, "CPF_MOTO"));
            w.WriteEndObject();
        }
        w.WriteEndArray();
        // Read once so that start and end are measured from the same instant. TDateTime counts in
        // days: 600 of 86400 seconds is ten minutes and 1.0 is a full day. Built at 08:00, the
        // trip is planned from 08:10 until 08:00 of the next day.
        const TDateTime agora = Now();
        par("viag_previsao_inicio", DataTrafegus(agora + 600.0 / 86400.0));
        par("viag_previsao_fim", DataTrafegus(agora + 1.0));
        // Taken from Q_Romaneio, which this method does not reopen; if it is closed or empty, the
        // member is sent as an empty string.
        par("coordenadas", CampoTrafegus(Q_Romaneio, "POLYLINE_ROTEIRIZADOR"));
        w.WritePropertyName(QStringLiteral("origem"));
        local(Q_OrigemEmpresaTrafegus, true);
        // Closes the origin that the local helper left open; no freight documents are listed
        // there.
        w.WriteEndObject();
        // Opened here, just before its loop, which starts at the current row without calling
        // First.
        abre(Q_LocalEntregaTrafegus);
        w.WritePropertyName(QStringLiteral("locais"));
        w.WriteStartArray();
        for (; !Q_LocalEntregaTrafegus->Eof(); Q_LocalEntregaTrafegus->Next()) {
            local(Q_LocalEntregaTrafegus, false);
            Q_ConhecimentosTrafegus->Close();
            Q_ConhecimentosTrafegus->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
            Q_ConhecimentosTrafegus->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
            // Narrows the documents to the customer of the place being written, so each delivery
            // lists only its own.
            Q_ConhecimentosTrafegus->ParamByName(QStringLiteral("codigo_cliente"))
                .AsFloat(Q_LocalEntregaTrafegus->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat());
            Q_ConhecimentosTrafegus->Open();
            // Has to run before the object is closed, so that the documents become a member of
            // this place.
            conhecimentos(Q_ConhecimentosTrafegus);
            w.WriteEndObject();
        }
        w.WriteEndArray();
        w.WritePropertyName(QStringLiteral("destino"));
        // The last delivery's customer is written as the destination, in the same layout as the
        // places. Its documents come from a query of their own that needs no customer parameter.
        local(Q_ClienteUltimaEntregaTrafegus, false);
        abre(Q_ConhecimentoUltimaEntregaTrafegus);
        conhecimentos(Q_ConhecimentoUltimaEntregaTrafegus);
        w.WriteEndObject();
    }
    w.WriteEndObject();
    w.WriteEndArray();
    w.WriteEndObject();
    return w.ToString();
}

// Creates the trip from the document of DocumentoViagemTrafegus and stores the id the service
// returns. The later status changes need that id in their address, so this step has to succeed
// before the trip can be made effective or cancelled.
bool TF_IntegracaoMonitoramentoViagens::InserirViagem(int AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("Enviando Viagem"), clBlack);
    PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("enviarViagem"));
    CabecalhoTrafegus();
    // Built before the request is sent and kept in a variable, because the log rows and the
    // failure record must show exactly the text that was posted.
    const QString documento = DocumentoViagemTrafegus();
    const QString identificador = QStringLiteral("InserirViagem Romaneio: ") + ChaveRomaneio();
    // Declared outside the try so that the catch block can show whatever had been collected before
    // the exception.
    QString texto, erros;
    int status = 0;
    try {
        vMsgRetorno.clear();
        Envia(TRESTRequestMethod::rmPOST, documento, texto, status);
        // A reply that is not a JSON object raises here and is handled as a failure, not as a
        // refusal.
        const TJSONObject resposta = TJSONObject::Parse(texto);
        // The service's messages are expected under "mensagem" or "error"; when both exist,
        // "mensagem" wins.
        const QString membroErros = resposta.Contains(QStringLiteral("mensagem")) ? QStringLiteral("mensagem") : QStringLiteral("error");
        if (resposta.Contains(membroErros)) {
            const TJSONArray* lista = resposta.GetArray(membroErros);
            // Anything but a list under that name is treated as an unknown reply and raises,
            // instead of being ignored and leaving the user without a reason.
            if (!lista) throw Exception(QStringLiteral("O membro %1 da resposta não é uma lista.").arg(membroErros));
            erros = lista->ToString();
        }
        const QString viagem = getCamposJsonString(texto, QStringLiteral("cod_viagem"));
        // The trip id alone decides the outcome. A reply that has both messages and a "cod_viagem"
        // counts as created, and the messages are not shown; without the id, the list is shown or,
        // if there is none, the whole reply.
        if (viagem.isEmpty()) {
            exibirLog(erros.isEmpty() ? texto : erros, clRed);
            vErro = true;
            vMsgRetorno = QStringLiteral("Falha");
            GravaLogIntegracao(ARecurso, 0, identificador, texto, documento, ChaveRomaneio(), 999, AIdAPI);
            return true;
        }
        vStatusCode = status;
        // Writes the trip id and monitoring status "1" in one statement, so the two cannot
        // disagree. The status later becomes "2" when the trip is made effective and "3" when it
        // is cancelled.
        Executa(QString::fromUtf8(MonitoramentoViagensSQL::kViagemTrafegus),
                {{"status_monitoramento", QStringLiteral("1")}, {"id_viagem_trafegus", viagem}, {"sequencial_romaneio", vSequencialRomaneio}});
        exibirLog(QStringLiteral("Viagem enviado com sucesso!"), clGreen);
        vMsgRetorno = QStringLiteral("Sucesso");
        // Set only after the id is stored, so a database error leaves the flag as it was.
        vViagemFaturada = true;
        GravaLogIntegracao(ARecurso, 0, identificador, texto, documento, ChaveRomaneio(), status, AIdAPI);
        return true;
    } catch (const std::exception&) {
        FalhaEtapa(status, QStringLiteral("enviarViagem"), documento, identificador, true, QStringLiteral("Atenção! Falha no Envio de Viagem - ") + (erros.isEmpty() ? texto : erros));
        // Passes the original exception on, unlike the other creations, which abort.
        throw;
    }
}

namespace {
// The trip's status change: {"status_viagem": {"id_novo_status": N}} after one blank.
QString CorpoStatusViagem(int status) { return QStringLiteral(" {\"status_viagem\": {\"id_novo_status\": %1}}").arg(status); }
}  // namespace

// The trip's status change: Q_Romaneio reopened so that the trip id is current ("0" when
// the load list has none), put in place of ":id_viagem".
void TF_IntegracaoMonitoramentoViagens::PreparaStatusViagem(int AIdAPI, const QString& ARecurso, const QString& nome)
{
    // InserirViagem stores the id by a separate statement, which rows already loaded do not show;
    // hence the reopening before the id is read.
    Q_Romaneio->Close();
    Q_Romaneio->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
    Q_Romaneio->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
    Q_Romaneio->Open();
    // "0" is used only when the query finds no load list. Q_Romaneio stays open afterwards, on the
    // refreshed row.
    const QString viagem = Q_Romaneio->IsEmpty() ? QStringLiteral("0") : CampoTrafegus(Q_Romaneio, "ID_VIAGEM_TRAFEGUS");
    // For an id of 123, a resource such as "viagem/:id_viagem/status" becomes "viagem/123/status".
    // The resource arrives as a const reference and replace changes its object, so a copy is made
    // first.
    PreparaRequisicao(AIdAPI, ARecurso, nome, [viagem](const QString& r) { return QString(r).replace(QStringLiteral(":id_viagem"), UrlEncode(viagem)); });
    CabecalhoTrafegus();
}

// Makes the created trip effective by sending status 1, and moves the monitoring status to "2"
// once the service confirms. A refusal returns true with "Falha" in vMsgRetorno and leaves vErro
// as it was, so callers must look at the message and not at the result.
bool TF_IntegracaoMonitoramentoViagens::AtualizarViagem(int AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("Efetivando Viagem"), clBlack);
    PreparaStatusViagem(AIdAPI, ARecurso, QStringLiteral("efetivarviagem"));
    QString texto;
    int status = 0;
    try {
        vMsgRetorno.clear();
        Envia(TRESTRequestMethod::rmPUT, CorpoStatusViagem(1), texto, status);
        // Only 201 counts as confirmation; even a 200 is handled as a refusal and leaves the
        // stored monitoring status unchanged.
        if (status != 201) {
            exibirLog(texto, clRed);
            vMsgRetorno = QStringLiteral("Falha");
            GravaLogIntegracao(ARecurso, 0, QStringLiteral("Efetivando viagem"), texto, QStringLiteral("{}"), ChaveRomaneio(), status, AIdAPI);
            return true;
        }
        vStatusCode = 201;
        // Done only after the confirmation, so the local status does not run ahead of the service.
        GravaStatusMonitoramento(QStringLiteral("2"));
        exibirLog(QStringLiteral("Viagem Efetivada com sucesso!"), clGreen);
        vMsgRetorno = QStringLiteral("Sucesso");
        GravaLogIntegracao(ARecurso, 0, QStringLiteral("Efetivando viagem"), texto, QStringLiteral("{}"), ChaveRomaneio(), 201, AIdAPI);
        return true;
    } catch (const std::exception&) {
        FalhaEtapa(status, QStringLiteral("efetivarviagem"), QStringLiteral("{}"), QStringLiteral("Efetivando viagem Pendente"), true, QStringLiteral("Atenção! Falha na efetivação da viagem - ") + texto);
        Abort();
    }
}

// Cancels the trip by sending status 2 and sets the monitoring status to "3" on confirmation. It
// does not touch vMsgRetorno on any path.
bool TF_IntegracaoMonitoramentoViagens::CancelarViagem(int AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("CancelarViagem"), clBlack);
    PreparaStatusViagem(AIdAPI, ARecurso, QStringLiteral("CancelarViagem"));
    QString texto;
    int status = 0;
    try {
        Envia(TRESTRequestMethod::rmPUT, CorpoStatusViagem(2), texto, status);
        // A refusal is shown with the service's reply and returns true, with no log row and the
        // monitoring status as it was.
        if (status != 201) {
            exibirLog(texto, clRed);
            return true;
        }
        vStatusCode = 201;
        GravaStatusMonitoramento(QStringLiteral("3"));
        exibirLog(QStringLiteral("Viagem Cancelada com sucesso!"), clGreen);
        GravaLogIntegracao(ARecurso, 0, QStringLiteral("Cancelamento viagem"), texto, QStringLiteral("{}"), ChaveRomaneio(), 201, AIdAPI);
        return true;
    } catch (const std::exception&) {
        // Fills the same members as FalhaEtapa would, with the message left alone.
        vStatusCode = status;
        vRecurso = QStringLiteral("CancelarViagem");
        vJsonEnvio = QStringLiteral("{}");
        vIdentificador = QStringLiteral("Cancelamento viagem Pendente");
        exibirLog(QStringLiteral("Atenção! Falha no cancelamento da viagem - ") + texto + QStringLiteral(", verique no console de integração"),
                  clRed);
        // Here an exception ends in false instead of Abort, so the caller continues and has to
        // test the result. False stands for an exception only; a refused cancellation has already
        // returned true.
        return false;
    }
}
