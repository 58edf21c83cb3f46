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

QString CampoTrafegus(TQuery* q, const char* campo)
{
    if (!q->Active() || q->IsEmpty()) return {};
    return q->FieldByName(QString::fromLatin1(campo)).AsString();
}

// The key appended to a resource's address: percent-encoded, so that a plate or a
// document can never change the address's path or query.
std::function<QString(const QString&)> ComChaveTrafegus(const QString& chave)
{
    return [chave](const QString& recurso) { return recurso + UrlEncode(chave); };
}

// A creation's body: {"<wrapper>":[{...}]}, compact, every value a string.
QString CorpoInclusaoTrafegus(const char* envoltorio, std::initializer_list<std::pair<const char*, QString>> membros)
{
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
    try {
        const TJSONObject o = TJSONObject::Parse(texto);
        for (int i = 0; i < o.Count(); ++i)
            if (o.Names(i) == nome) return o.Node(i).ToText();
    } catch (const std::exception&) {
    }
    return {};
}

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
    const int offset = d.toLocalTime().offsetFromUtc();
    QString s = d.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (offset == 0) return s + QLatin1Char('Z');
    const int m = std::abs(offset) / 60;
    return s + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) + QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

// A money value with a point for its decimals, whatever the regional settings wrote.
QString ValorComPonto(QString valor) { return valor.replace(QLatin1Char(','), QLatin1Char('.')); }

}  // namespace

void TF_IntegracaoMonitoramentoViagens::CabecalhoTrafegus()
{
    restRequest.AddParameter(QStringLiteral("X-App-Trafegus"), MonitoramentoViagens::CodigoAppTrafegus(), TRESTRequestParameterKind::pkHTTPHEADER);
}

// ---------------------------------------------------------------- look-ups


bool TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus(int AIdAPI, const QString& ARecurso)
{
    const QString placa = CampoTrafegus(Q_Romaneio, "PLACA_VEICULO");
    exibirLog(QStringLiteral("Buscando veículo"), clBlack);
    const QString url = PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("BuscarVeiculo"), ComChaveTrafegus(placa));
    CabecalhoTrafegus();
    QString texto;
    int status = 0;
    try {
        Envia(TRESTRequestMethod::rmGET, QStringLiteral("{}"), texto, status);
        vMsgRetorno.clear();
        TrataStatusHttp(status);
        const QString codigo = getCamposJsonString(texto, QStringLiteral("codigo"));
        if (codigo.isEmpty()) {
            exibirLog(QStringLiteral("Veículo não encontrado, iniciando inclusão do veículo"), clBlack);
            return EnviarVeiculoTrafegus(AIdAPI, QStringLiteral("EnviarVeiculo"));
        }
        exibirLog(QStringLiteral("Veículo encontrado, iniciando atualização do veículo"), clGreen);
        vMsgRetorno = QStringLiteral("Sucesso");
        GravaLogIntegracao(ARecurso, 2, QStringLiteral("BuscarVeiculo Placa: ") + placa, texto, url, ChaveRomaneio(), status, AIdAPI);
        Executa(QString::fromUtf8(MonitoramentoViagensSQL::kVeiculoTrafegusId),
                {{"id_integracao_trafegus", codigo}, {"codigo_equipamento", Q_Romaneio->FieldByName(QStringLiteral("CODIGO_VEICULO")).AsFloat()}});
        return true;
    } catch (const std::exception&) {
        vStatusCode = status;
        vRecurso = QStringLiteral("BuscarVeiculo");
        vJsonEnvio.clear();
        vIdentificador = QStringLiteral("BuscarVeiculo Placa: ") + placa;
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha na Busca de Veículo - ") + texto, clRed);
        throw;
    }
}

bool TF_IntegracaoMonitoramentoViagens::BuscarMotorista(int AIdAPI, const QString& ARecurso)
{
    const QString cpf = CampoTrafegus(Q_Romaneio, "CPF_CNPJ_MOTORISTA");
    const QString identificador = QStringLiteral("BuscarMotorista Romaneio: ") + ChaveRomaneio();
    exibirLog(QStringLiteral("Buscando motorista"), clBlack);
    const QString url = PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("BuscarMotorista"), ComChaveTrafegus(cpf));
    CabecalhoTrafegus();
    QString texto;
    int status = 0;
    try {
        vMsgRetorno.clear();
        Envia(TRESTRequestMethod::rmGET, QStringLiteral("{}"), texto, status);
        TrataStatusHttp(status);
        const QString codigo = getCamposJsonString(texto, QStringLiteral("codigo"));
        if (codigo.isEmpty()) {
            exibirLog(QStringLiteral("Motorista não encontrado, iniciando inclusão do motorista"), clBlack);
            EnviarMotorista(AIdAPI, QStringLiteral("EnviarMotorista"));
            return true;
        }
        exibirLog(QStringLiteral("Motorista encontrado, iniciando atualização do motorista"), clGreen);
        vMsgRetorno = QStringLiteral("Sucesso");
        GravaLogIntegracao(ARecurso, 2, identificador, texto, url, CampoTrafegus(Q_Romaneio, "ID_ENTIDADE_MOTORISTA"), status, AIdAPI);
        Executa(QString::fromUtf8(MonitoramentoViagensSQL::kMotoristaTrafegusId),
                {{"id_motorista_trafegus", codigo}, {"id_entidade", Q_Romaneio->FieldByName(QStringLiteral("ID_ENTIDADE_MOTORISTA")).AsFloat()}});
        return true;
    } catch (const std::exception&) {
        vStatusCode = status;
        vRecurso = QStringLiteral("BuscarMotorista");
        vJsonEnvio.clear();
        vIdentificador = identificador;
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha na Busca de Motorista - ") + texto, clRed);
        throw;
    }
}

bool TF_IntegracaoMonitoramentoViagens::BuscarAjudante(int AIdAPI, const QString& ARecurso)
{
    const QString cpf = CampoTrafegus(Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR");
    const QString identificador = QStringLiteral("BuscarAjudante Romaneio:") + ChaveRomaneio();
    exibirLog(QStringLiteral("Buscando Ajudante"), clBlack);
    const QString url = PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("BuscarAjudante"), ComChaveTrafegus(cpf));
    CabecalhoTrafegus();
    QString texto;
    int status = 0;
    try {
        Envia(TRESTRequestMethod::rmGET, QStringLiteral("{}"), texto, status);
        TrataStatusHttp(status);
        GravaLogIntegracao(ARecurso, 2, identificador, texto, url, CampoTrafegus(Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR"), status, AIdAPI);
        if (getCamposJsonString(texto, QStringLiteral("codigo")).isEmpty()) {
            exibirLog(QStringLiteral("Ajudante não encontrado, iniciando inclusão do ajudante"), clGreen);
            EnviarAjudante(AIdAPI, QStringLiteral("EnviarAjudante"));
            return true;
        }
        exibirLog(QStringLiteral("Ajudante encontrado, iniciando atualização do ajudante"), clBlack);
        // The id stored is the reply object's own "codigo"; one found only deeper keeps
        // the stored id as it was.
        const QString codigo = MembroTextoTrafegus(texto, QStringLiteral("codigo"));
        if (!codigo.isEmpty())
            Executa(QString::fromUtf8(MonitoramentoViagensSQL::kMotoristaTrafegusId),
                    {{"id_motorista_trafegus", codigo},
                     {"id_entidade", Q_BuscaAjudanteRomaneio->FieldByName(QStringLiteral("ID_ENTIDADE_ENTREGADOR")).AsFloat()}});
        return true;
    } catch (const std::exception&) {
        vStatusCode = status;
        vRecurso = QStringLiteral("BuscarAjudante");
        vJsonEnvio = QStringLiteral("{}");
        vIdentificador = identificador;
        exibirLog(QStringLiteral("Atenção! Falha na Busca do Ajudante - ") + texto, clRed);
        throw;
    }
}

bool TF_IntegracaoMonitoramentoViagens::BuscarTransportador(int AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("Buscando Transportador"), clBlack);
    Q_InserirViagemTrafegus->Close();
    Q_InserirViagemTrafegus->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
    Q_InserirViagemTrafegus->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
    Q_InserirViagemTrafegus->Open();
    const QString documento = CampoTrafegus(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
    const QString identificador = QStringLiteral("BuscarTransportador Romaneio: ") + ChaveRomaneio();
    const QString url = PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("BuscarTransportador"), ComChaveTrafegus(documento));
    CabecalhoTrafegus();
    QString texto;
    int status = 0;
    try {
        vMsgRetorno.clear();
        Envia(TRESTRequestMethod::rmGET, QStringLiteral("{}"), texto, status);
        TrataStatusHttp(status);
        if (getCamposJsonString(texto, QStringLiteral("codigo")).isEmpty()) {
            exibirLog(QStringLiteral("Transportador não encontrado, iniciando inclusão do transportador"), clGreen);
            EnviarTransportador(AIdAPI, QStringLiteral("EnviarTransportador"));
            return true;
        }
        exibirLog(QStringLiteral("Transportador encontrado"), clGreen);
        vMsgRetorno = QStringLiteral("Sucesso");
        GravaLogIntegracao(ARecurso, 2, identificador, texto, url, documento, status, AIdAPI);
        return true;
    } catch (const std::exception&) {
        vStatusCode = status;
        vRecurso = QStringLiteral("BuscarTransportador");
        vJsonEnvio = QStringLiteral("{}");
        vIdentificador = identificador;
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha na Busca do Transportador - ") + texto, clRed);
        throw;
    }
}

// ---------------------------------------------------------------- creations

bool TF_IntegracaoMonitoramentoViagens::EnviarVeiculoTrafegus(int AIdAPI, const QString& ARecurso)
{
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
        const QString codigo = getCamposJsonString(texto, QStringLiteral("codigo_veiculo"));
        if (codigo.isEmpty()) {
            exibirLog(QStringLiteral("Falha! ") + MembroJsonTrafegus(texto, QStringLiteral("error")), clRed);
            vErro = true;
            vMsgRetorno = QStringLiteral("Falha");
            return true;
        }
        Executa(QString::fromUtf8(MonitoramentoViagensSQL::kVeiculoTrafegusId),
                {{"id_integracao_trafegus", codigo}, {"codigo_equipamento", Q_Romaneio->FieldByName(QStringLiteral("CODIGO_VEICULO")).AsFloat()}});
        exibirLog(QStringLiteral("Veículo enviado com sucesso!"), clGreen);
        vMsgRetorno = QStringLiteral("Sucesso");
        GravaLogIntegracao(ARecurso, 0, identificador, texto, corpo, ChaveRomaneio(), status, AIdAPI);
        return true;
    } catch (const std::exception&) {
        vStatusCode = status;
        vRecurso = QStringLiteral("EnviarVeiculo");
        vJsonEnvio = corpo;
        vIdentificador = identificador;
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha no Envio de Veículo - ") + MembroJsonTrafegus(texto, QStringLiteral("error")), clRed);
        Abort();
    }
}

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
        vMsgRetorno.clear();
        Envia(TRESTRequestMethod::rmPOST, corpo, texto, status);
        const QString codigo = getCamposJsonString(texto, QStringLiteral("codigo_motorista"));
        if (codigo.isEmpty()) {
            exibirLog(QStringLiteral("Falha! ") + MembroJsonTrafegus(texto, QStringLiteral("error")), clRed);
            vErro = true;
            vMsgRetorno = QStringLiteral("Falha");
            GravaLogIntegracao(ARecurso, 0, identificador, texto, corpo, chave, 999, AIdAPI);
            return true;
        }
        Executa(QString::fromUtf8(MonitoramentoViagensSQL::kMotoristaTrafegusId),
                {{"id_motorista_trafegus", codigo}, {"id_entidade", Q_Romaneio->FieldByName(QStringLiteral("ID_ENTIDADE_MOTORISTA")).AsFloat()}});
        exibirLog(QStringLiteral("Motorista enviado com sucesso!"), clGreen);
        vMsgRetorno = QStringLiteral("Sucesso");
        GravaLogIntegracao(ARecurso, 0, identificador, texto, corpo, chave, status, AIdAPI);
        return true;
    } catch (const std::exception&) {
        vStatusCode = status;
        vRecurso = QStringLiteral("EnviarMotorista");
        vJsonEnvio = corpo;
        vIdentificador = identificador;
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha no Envio do Motorista - ") + MembroJsonTrafegus(texto, QStringLiteral("error")), clRed);
        Abort();
    }
}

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
        GravaLogIntegracao(ARecurso, 0, identificador, texto, corpo, chave, status, AIdAPI);
        const QString codigo = getCamposJsonString(texto, QStringLiteral("codigo_embarcador"));
        if (codigo.isEmpty()) {
            // A refused assistant does not stop the trip: the carrier follows.
            exibirLog(QStringLiteral("Falha! ") + getCamposJsonString(texto, QStringLiteral("error")), clRed);
            GravaLogIntegracao(ARecurso, 0, identificador, texto, corpo, chave, 999, AIdAPI);
            return true;
        }
        Executa(QString::fromUtf8(MonitoramentoViagensSQL::kMotoristaTrafegusId),
                {{"id_motorista_trafegus", codigo},
                 {"id_entidade", Q_BuscaAjudanteRomaneio->FieldByName(QStringLiteral("ID_ENTIDADE_ENTREGADOR")).AsFloat()}});
        exibirLog(QStringLiteral("Ajudante enviado com sucesso!"), clGreen);
        return true;
    } catch (const std::exception&) {
        vStatusCode = status;
        vRecurso = QStringLiteral("EnviarAjudante");
        vJsonEnvio = corpo;
        vIdentificador = identificador;
        exibirLog(QStringLiteral("Atenção! Falha no Envio do Ajudante - ") + getCamposJsonString(texto, QStringLiteral("error")), clRed);
        Abort();
    }
}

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
        vStatusCode = status;
        vRecurso = QStringLiteral("EnviarTransportador");
        vJsonEnvio = corpo;
        vIdentificador = identificador;
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha no Envio do Transportador - ") + getCamposJsonString(texto, QStringLiteral("error")), clRed);
        Abort();
    }
}

// ---------------------------------------------------------------- updates (no flow calls them)


bool TF_IntegracaoMonitoramentoViagens::AtualizarVeiculo(int AIdAPI, const QString& ARecurso)
{
    const QString placa = CampoTrafegus(Q_Romaneio, "PLACA_VEICULO");
    exibirLog(QStringLiteral("Atualizando veículo"), clBlack);
    PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("AtualizarVeiculo"), ComChaveTrafegus(placa));
    CabecalhoTrafegus();
    TJSONObject o;
    o.AddPair(QStringLiteral("placa"), placa);
    o.AddPair(QStringLiteral("tipo_veiculo"), CampoTrafegus(Q_Romaneio, "TIPO_RODADO"));
    const QString corpo = o.ToString();
    QString texto;
    int status = 0;
    try {
        Envia(TRESTRequestMethod::rmPUT, corpo, texto, status);
        if (status != 200) return true;
        exibirLog(QStringLiteral("Atualizando veículo"), clBlack);
        const QString codigo = getCamposJsonString(texto, QStringLiteral("codigo"));
        if (!codigo.isEmpty())
            Executa(QString::fromUtf8(MonitoramentoViagensSQL::kVeiculoTrafegusId),
                    {{"id_integracao_trafegus", codigo}, {"codigo_equipamento", Q_Romaneio->FieldByName(QStringLiteral("CODIGO_VEICULO")).AsFloat()}});
        GravaLogIntegracao(ARecurso, 1, placa, texto, corpo, ChaveRomaneio(), 200, AIdAPI);
        return true;
    } catch (const std::exception&) {
        vStatusCode = status;
        vRecurso = QStringLiteral("AtualizarVeiculo");
        vJsonEnvio = corpo;
        vIdentificador = ChaveRomaneio();
        exibirLog(QStringLiteral("Atenção! Falha na Atualização do Veículo - ") + texto, clRed);
        Abort();
    }
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarMotorista(int AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("Atualizando motorista"), clBlack);
    PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("AtualizarMotorista"), ComChaveTrafegus(CampoTrafegus(Q_Romaneio, "ID_MOTORISTA_TRAFEGUS")));
    CabecalhoTrafegus();
    TJSONObject o;
    o.AddPair(QStringLiteral("cpf_motorista"), CampoTrafegus(Q_Romaneio, "CPF_CNPJ_MOTORISTA"));
    o.AddPair(QStringLiteral("nome"), CampoTrafegus(Q_Romaneio, "NOME"));
    const QString corpo = o.ToString();
    QString texto;
    int status = 0;
    try {
        Envia(TRESTRequestMethod::rmPUT, corpo, texto, status);
        if (status != 200) return true;
        exibirLog(QStringLiteral("Atualizando motorista"), clBlack);
        const QString codigo = MembroTextoTrafegus(texto, QStringLiteral("codigo"));
        if (!codigo.isEmpty())
            Executa(QString::fromUtf8(MonitoramentoViagensSQL::kMotoristaTrafegusId),
                    {{"id_motorista_trafegus", codigo}, {"id_entidade", Q_Romaneio->FieldByName(QStringLiteral("ID_ENTIDADE_MOTORISTA")).AsFloat()}});
        GravaLogIntegracao(ARecurso, 1, ChaveRomaneio(), texto, corpo, CampoTrafegus(Q_Romaneio, "ID_ENTIDADE_MOTORISTA"), 200, AIdAPI);
        return true;
    } catch (const std::exception&) {
        vStatusCode = status;
        vRecurso = QStringLiteral("AtualizarMotorista");
        vJsonEnvio = corpo;
        vIdentificador = ChaveRomaneio();
        exibirLog(QStringLiteral("Atenção! Falha na Atualização do Motorista - ") + texto, clRed);
        Abort();
    }
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarAjudante(int AIdAPI, const QString& ARecurso)
{
    const QString cpf = CampoTrafegus(Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR");
    exibirLog(QStringLiteral("Atualizando judante"), clBlack);
    PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("AtualizarAjudante"), ComChaveTrafegus(cpf));
    CabecalhoTrafegus();
    TJSONObject o;
    o.AddPair(QStringLiteral("cpf_ajudante"), cpf);
    o.AddPair(QStringLiteral("nome"), CampoTrafegus(Q_BuscaAjudanteRomaneio, "ENTREGADOR_NOME"));
    const QString corpo = o.ToString();
    QString texto;
    int status = 0;
    try {
        Envia(TRESTRequestMethod::rmPUT, corpo, texto, status);
        if (status != 200) return true;
        exibirLog(QStringLiteral("Atualizando judante"), clBlack);
        const QString codigo = MembroTextoTrafegus(texto, QStringLiteral("codigo_embarcador"));
        if (!codigo.isEmpty())
            Executa(QString::fromUtf8(MonitoramentoViagensSQL::kMotoristaTrafegusId),
                    {{"id_motorista_trafegus", codigo},
                     {"id_entidade", Q_BuscaAjudanteRomaneio->FieldByName(QStringLiteral("ID_ENTIDADE_ENTREGADOR")).AsFloat()}});
        GravaLogIntegracao(ARecurso, 1, ChaveRomaneio(), texto, corpo, CampoTrafegus(Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR"), 200, AIdAPI);
        return true;
    } catch (const std::exception&) {
        vStatusCode = status;
        vRecurso = QStringLiteral("AtualizarAjudante");
        vJsonEnvio = corpo;
        vIdentificador = ChaveRomaneio();
        exibirLog(QStringLiteral("Atenção! Falha na Atualização do Ajudante - ") + texto, clRed);
        Abort();
    }
}

// ---------------------------------------------------------------- the trip

QString TF_IntegracaoMonitoramentoViagens::DocumentoViagemTrafegus()
{
    auto abre = [this](TQuery* q) {
        q->Close();
        q->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
        q->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
        q->Open();
    };
    for (TQuery* q : {Q_InserirViagemTrafegus, Q_VeiculoTrafegus, Q_MotoristaTrafegus, Q_OrigemEmpresaTrafegus, Q_ClienteUltimaEntregaTrafegus}) abre(q);
    TJsonTextWriter w(TJsonFormatting::Indented);
    auto par = [&w](const char* nome, const QString& valor) {
        w.WritePropertyName(QString::fromLatin1(nome));
        w.WriteValue(valor);
    };
    auto campo = [](TQuery* q, const char* nome) { return q->FieldByName(QString::fromLatin1(nome)).AsString(); };
    // The freight documents of a place, each with its invoices.
    auto conhecimentos = [&](TQuery* ctes) {
        if (ctes->IsEmpty()) return;
        w.WritePropertyName(QStringLiteral("conhecimentos"));
        w.WriteStartArray();
        for (ctes->First(); !ctes->Eof(); ctes->Next()) {
            w.WriteStartObject();
            par("vlco_numero", campo(ctes, "NUMERO_DOCUMENTO"));
            par("vlco_valor", ValorComPonto(campo(ctes, "VALOR_PRESTACAO_SERVICO_TOTAL")));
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
                par("vnfi_valor", ValorComPonto(campo(Q_NFeConhecimentosTrafegus, "VNFI_VALOR")));
                w.WriteEndObject();
            }
            w.WriteEndArray();
            w.WriteEndObject();
        }
        w.WriteEndArray();
    };
    auto local = [&](TQuery* q, bool origem) {
        w.WriteStartObject();
        const bool vazio = q->IsEmpty();
        auto c = [&](const char* nome) { return vazio ? QString() : campo(q, nome); };
        par("vloc_descricao", c("NOME_FANTASIA"));
        par("logradouro", c("ENDERECO"));
        par("complemento", QString());
        par("cep", c("CEP"));
        par("numero", c("NUMERO"));
        par("bairro", c("BAIRRO"));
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
    for (Q_InserirViagemTrafegus->First(); !Q_InserirViagemTrafegus->Eof(); Q_InserirViagemTrafegus->Next()) {
        par("viag_codigo_externo", campo(Q_InserirViagemTrafegus, "VIAG_CODIGO_EXTERNO"));
        par("viag_ttra_codigo", campo(Q_InserirViagemTrafegus, "VIAG_TTRA_CODIGO"));
        par("viag_pgpg_codigo", campo(Q_InserirViagemTrafegus, "VIAG_PGPG_CODIGO"));
        par("documento_transportador", campo(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR"));
        QString valor = campo(Q_InserirViagemTrafegus, "VIAG_VALOR_CARGA");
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
        const TDateTime agora = Now();
        par("viag_previsao_inicio", DataTrafegus(agora + 600.0 / 86400.0));
        par("viag_previsao_fim", DataTrafegus(agora + 1.0));
        par("coordenadas", CampoTrafegus(Q_Romaneio, "POLYLINE_ROTEIRIZADOR"));
        w.WritePropertyName(QStringLiteral("origem"));
        local(Q_OrigemEmpresaTrafegus, true);
        w.WriteEndObject();
        abre(Q_LocalEntregaTrafegus);
        w.WritePropertyName(QStringLiteral("locais"));
        w.WriteStartArray();
        for (; !Q_LocalEntregaTrafegus->Eof(); Q_LocalEntregaTrafegus->Next()) {
            local(Q_LocalEntregaTrafegus, false);
            Q_ConhecimentosTrafegus->Close();
            Q_ConhecimentosTrafegus->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
            Q_ConhecimentosTrafegus->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
            Q_ConhecimentosTrafegus->ParamByName(QStringLiteral("codigo_cliente"))
                .AsFloat(Q_LocalEntregaTrafegus->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat());
            Q_ConhecimentosTrafegus->Open();
            conhecimentos(Q_ConhecimentosTrafegus);
            w.WriteEndObject();
        }
        w.WriteEndArray();
        w.WritePropertyName(QStringLiteral("destino"));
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

bool TF_IntegracaoMonitoramentoViagens::InserirViagem(int AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("Enviando Viagem"), clBlack);
    PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("enviarViagem"));
    CabecalhoTrafegus();
    const QString documento = DocumentoViagemTrafegus();
    const QString identificador = QStringLiteral("InserirViagem Romaneio: ") + ChaveRomaneio();
    QString texto, erros;
    int status = 0;
    try {
        vMsgRetorno.clear();
        Envia(TRESTRequestMethod::rmPOST, documento, texto, status);
        const TJSONObject resposta = TJSONObject::Parse(texto);
        const QString membroErros = resposta.Contains(QStringLiteral("mensagem")) ? QStringLiteral("mensagem") : QStringLiteral("error");
        if (resposta.Contains(membroErros)) {
            const TJSONArray* lista = resposta.GetArray(membroErros);
            if (!lista) throw Exception(QStringLiteral("O membro %1 da resposta não é uma lista.").arg(membroErros));
            erros = lista->ToString();
        }
        const QString viagem = getCamposJsonString(texto, QStringLiteral("cod_viagem"));
        if (viagem.isEmpty()) {
            exibirLog(erros.isEmpty() ? texto : erros, clRed);
            vErro = true;
            vMsgRetorno = QStringLiteral("Falha");
            GravaLogIntegracao(ARecurso, 0, identificador, texto, documento, ChaveRomaneio(), 999, AIdAPI);
            return true;
        }
        vStatusCode = status;
        Executa(QString::fromUtf8(MonitoramentoViagensSQL::kViagemTrafegus),
                {{"status_monitoramento", QStringLiteral("1")}, {"id_viagem_trafegus", viagem}, {"sequencial_romaneio", vSequencialRomaneio}});
        exibirLog(QStringLiteral("Viagem enviado com sucesso!"), clGreen);
        vMsgRetorno = QStringLiteral("Sucesso");
        vViagemFaturada = true;
        GravaLogIntegracao(ARecurso, 0, identificador, texto, documento, ChaveRomaneio(), status, AIdAPI);
        return true;
    } catch (const std::exception&) {
        vStatusCode = status;
        vRecurso = QStringLiteral("enviarViagem");
        vJsonEnvio = documento;
        vIdentificador = identificador;
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha no Envio de Viagem - ") + (erros.isEmpty() ? texto : erros), clRed);
        throw;
    }
}

namespace {
// The trip's status change: {"status_viagem": {"id_novo_status": N}} after one blank.
QString CorpoStatusViagem(int status) { return QStringLiteral(" {\"status_viagem\": {\"id_novo_status\": %1}}").arg(status); }
}  // namespace

bool TF_IntegracaoMonitoramentoViagens::AtualizarViagem(int AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("Efetivando Viagem"), clBlack);
    Q_Romaneio->Close();
    Q_Romaneio->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
    Q_Romaneio->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
    Q_Romaneio->Open();
    const QString viagem = Q_Romaneio->IsEmpty() ? QStringLiteral("0") : CampoTrafegus(Q_Romaneio, "ID_VIAGEM_TRAFEGUS");
    PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("efetivarviagem"),
                      [viagem](const QString& r) { return QString(r).replace(QStringLiteral(":id_viagem"), UrlEncode(viagem)); });
    CabecalhoTrafegus();
    QString texto;
    int status = 0;
    try {
        vMsgRetorno.clear();
        Envia(TRESTRequestMethod::rmPUT, CorpoStatusViagem(1), texto, status);
        if (status != 201) {
            exibirLog(texto, clRed);
            vMsgRetorno = QStringLiteral("Falha");
            GravaLogIntegracao(ARecurso, 0, QStringLiteral("Efetivando viagem"), texto, QStringLiteral("{}"), ChaveRomaneio(), status, AIdAPI);
            return true;
        }
        vStatusCode = 201;
        GravaStatusMonitoramento(QStringLiteral("2"));
        exibirLog(QStringLiteral("Viagem Efetivada com sucesso!"), clGreen);
        vMsgRetorno = QStringLiteral("Sucesso");
        GravaLogIntegracao(ARecurso, 0, QStringLiteral("Efetivando viagem"), texto, QStringLiteral("{}"), ChaveRomaneio(), 201, AIdAPI);
        return true;
    } catch (const std::exception&) {
        vStatusCode = status;
        vRecurso = QStringLiteral("efetivarviagem");
        vJsonEnvio = QStringLiteral("{}");
        vIdentificador = QStringLiteral("Efetivando viagem Pendente");
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha na efetivação da viagem - ") + texto, clRed);
        Abort();
    }
}

bool TF_IntegracaoMonitoramentoViagens::CancelarViagem(int AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("CancelarViagem"), clBlack);
    Q_Romaneio->Close();
    Q_Romaneio->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
    Q_Romaneio->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
    Q_Romaneio->Open();
    const QString viagem = Q_Romaneio->IsEmpty() ? QStringLiteral("0") : CampoTrafegus(Q_Romaneio, "ID_VIAGEM_TRAFEGUS");
    PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("CancelarViagem"),
                      [viagem](const QString& r) { return QString(r).replace(QStringLiteral(":id_viagem"), UrlEncode(viagem)); });
    CabecalhoTrafegus();
    QString texto;
    int status = 0;
    try {
        Envia(TRESTRequestMethod::rmPUT, CorpoStatusViagem(2), texto, status);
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
        vStatusCode = status;
        vRecurso = QStringLiteral("CancelarViagem");
        vJsonEnvio = QStringLiteral("{}");
        vIdentificador = QStringLiteral("Cancelamento viagem Pendente");
        exibirLog(QStringLiteral("Atenção! Falha no cancelamento da viagem - ") + texto + QStringLiteral(", verique no console de integração"),
                  clRed);
        return false;
    }
}
