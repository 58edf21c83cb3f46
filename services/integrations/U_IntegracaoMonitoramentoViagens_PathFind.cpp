// The trip-release operations of layout "P" (PathFind): the loading confirmed, the trip's
// release asked for, queried and reverted, each moving the load list's
// STATUS_MONITORAMENTO (0 -> 1 -> 2 -> 3 -> 0) only once the service accepted it.
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens.h"

namespace {
// A closed query is ruled out before its rows are tested. Without a load list the result is empty,
// and ComRotaPathFind then replaces ":idRoute" with nothing.
QString RotaPathFind(TQuery* romaneio)
{
    if (!romaneio->Active() || romaneio->IsEmpty()) return {};
    return romaneio->FieldByName(QStringLiteral("ROTA_MONITORAMENTO_ID")).AsString();
}

// The release, query and revert addresses: ":idRoute" takes the route id, percent-encoded
// so that an id can never change the address's path or query.
std::function<QString(const QString&)> ComRotaPathFind(const QString& rota)
{
    // The id is captured by value, so the returned function stays valid after the caller's text is
    // gone. It works on a copy of the address: "trips/:idRoute/x" with the id "A/1" becomes
    // "trips/A%2F1/x".
    return [rota](const QString& recurso) { return QString(recurso).replace(QStringLiteral(":idRoute"), UrlEncode(rota)); };
}

// A reply read as a JSON object: a reply that is JSON but no object fails; one that is
// no JSON at all is not read further.
void LeRespostaPathFind(const QString& texto)
{
    // Only a check, as nothing of the reply is returned. "[1]" raises, while plain text such as
    // "OK" passes and leaves the decision to the HTTP status the caller tests next.
    QJsonValue v;
    try {
        v = ParseJSONValue(texto);
    } catch (const EJSONError&) {
        return;
    }
    if (!v.isObject()) throw Exception(QStringLiteral("A resposta não é um objeto JSON."));
}

// The top-level member "status" of the reply object; raises when there is none.
QString StatusPathFind(const QString& texto)
{
    // Nothing is caught here, unlike in LeRespostaPathFind: the query and the revert decide by
    // this member, so a reply without it has to reach their catch as a failed step.
    const TJSONObject o = TJSONObject::Parse(texto);
    if (!o.Contains(QStringLiteral("status"))) throw Exception(QStringLiteral("A resposta não traz o membro status."));
    return o.GetString(QStringLiteral("status"));
}
}  // namespace

// Returns true or leaves through Abort(), never false. Only HTTP 200 counts as accepted, and only
// then does the load list move to status "1".
bool TF_IntegracaoMonitoramentoViagens::ConfirmarCarregamento(int AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("Enviando Carregamento dos Pedidos"), clBlack);
    PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("confirmarCarregamento"));
    // Declared outside the try so the catch can report how far the step got; status is still 0
    // when it failed before a reply came.
    QString envio, texto;
    int status = 0;
    try {
        TJSONObject o;
        TJSONArray pois;
        // The route id is taken from the first row and left out when there are none, while "pois"
        // is always sent, if need be as an empty list.
        if (!Q_ValidaRotaMonitoramentoPOI->IsEmpty())
            o.AddPair(QStringLiteral("idRoute"), Q_ValidaRotaMonitoramentoPOI->FieldByName(QStringLiteral("ROTA_MONITORAMENTO_ID")).AsString());
        // There is no First() here: the loop takes the rows from where the query stands, so it
        // must still be on its first row.
        for (; !Q_ValidaRotaMonitoramentoPOI->Eof(); Q_ValidaRotaMonitoramentoPOI->Next())
            pois.Add(QJsonValue(Q_ValidaRotaMonitoramentoPOI->FieldByName(QStringLiteral("ROTA_MONITORAMENTO_POI")).AsString()));
        o.AddPair(QStringLiteral("pois"), pois);
        // The body is an array holding a single object, for example
        // [{"idRoute":"77","pois":["10","11"]}].
        envio = QLatin1Char('[') + o.ToString() + QLatin1Char(']');
        Envia(TRESTRequestMethod::rmPOST, envio, texto, status);
        LeRespostaPathFind(texto);
        // The exception only leads to the catch, which does not read its text; the message shown
        // to the user is built from texto.
        if (status != 200) throw Exception(texto);
        vStatusCode = 200;
        GravaStatusMonitoramento(QStringLiteral("1"));
        GravaLogIntegracao(ARecurso, 0, QStringLiteral("Confirmação de Careregamento Concluído"), texto, envio, ChaveRomaneio(), status, AIdAPI);
        exibirLog(QStringLiteral("Carregamento de Pedidos confirmado"), clGreen);
        return true;
    } catch (const std::exception&) {
        FalhaEtapa(status, QStringLiteral("confirmarCarregamento"), envio, QStringLiteral("Confirmação de Careregamento Pendente"), false, QStringLiteral("Atenção! Falha na Confirmação do Carregamento de Pedidos - ") + texto
                      + QStringLiteral(", verique no console de integração"));
        Abort();
    }
}

bool TF_IntegracaoMonitoramentoViagens::LiberarViagem(int AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("Enviando Liberação de Viagem"), clBlack);
    // The address is kept because the body is just "{}": it is what the log records as the
    // request, on success and on failure.
    const QString url = PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("liberarViagem"), ComRotaPathFind(RotaPathFind(Q_Romaneio)));
    QString texto;
    int status = 0;
    try {
        Envia(TRESTRequestMethod::rmPOST, QStringLiteral("{}"), texto, status);
        LeRespostaPathFind(texto);
        // HTTP 202 means accepted for processing, not finished. Status "2" therefore stands for a
        // release that was asked for, and ConsultarLiberacaoViagem moves it to "3" once the
        // service reports "DONE".
        if (status != 202) throw Exception(texto);
        vStatusCode = 202;
        GravaStatusMonitoramento(QStringLiteral("2"));
        exibirLog(QStringLiteral("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema de "
                                 "monitoramento"),
                  clHighlight);
        GravaLogIntegracao(ARecurso, 0, QStringLiteral("Liberação de Viagem Concluído"), texto, url, ChaveRomaneio(), status, AIdAPI);
        return true;
    } catch (const std::exception&) {
        FalhaEtapa(status, QStringLiteral("liberarViagem"), QStringLiteral("Apenas url: ") + url, QStringLiteral("Liberação de Viagem Pendente"), false, QStringLiteral("Atenção! Falha na Liberação da Viagem - ") + texto);
        Abort();
    }
}

bool TF_IntegracaoMonitoramentoViagens::ConsultarLiberacaoViagem(int AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("Consultando Liberação de Viagem"), clBlack);
    const QString url =
        PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("ConsultarLiberacaoViagem"), ComRotaPathFind(RotaPathFind(Q_Romaneio)));
    QString texto;
    int status = 0;
    try {
        Envia(TRESTRequestMethod::rmGET, QString(), texto, status);
        // The service's own status decides; the HTTP status is not judged.
        if (StatusPathFind(texto) != QLatin1String("DONE")) {
            exibirLog(QStringLiteral("Processo de Liberação Viagem pendente no Pathfind"), clHighlight);
            // A release still pending is no failure: the method returns true with the status
            // unchanged and nothing logged, so the query can be repeated.
            return true;
        }
        // Takes the HTTP status as it came, since no particular value was required here, unlike
        // the fixed 200 and 202 of the two steps before.
        vStatusCode = status;
        GravaStatusMonitoramento(QStringLiteral("3"));
        exibirLog(QStringLiteral("Processo de Liberação de Viagem Concluído"), clGreen);
        GravaLogIntegracao(ARecurso, 0, QStringLiteral("Processo de Liberação de Viagem Concluído"), texto, url, ChaveRomaneio(), status, AIdAPI);
        return true;
    } catch (const std::exception&) {
        FalhaEtapa(status, QStringLiteral("ConsultarLiberacaoViagem"), QStringLiteral("Apenas url: ") + url, QStringLiteral("Processo de Liberação de Viagem Pendente"), false, QStringLiteral("Atenção! Falha na Liberação da Viagem - ") + texto);
        Abort();
    }
}

bool TF_IntegracaoMonitoramentoViagens::ReverterLiberacaoViagem(int AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("Cancelando Liberação de Viagem"), clBlack);
    const QString url =
        PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("ReverterLiberacaoViagem"), ComRotaPathFind(RotaPathFind(Q_Romaneio)));
    QString texto;
    int status = 0;
    try {
        Envia(TRESTRequestMethod::rmPOST, QStringLiteral("{}"), texto, status);
        if (StatusPathFind(texto) != QLatin1String("REVERTED")) {
            exibirLog(QStringLiteral("statuscode: ") + QString::number(status) + QStringLiteral(" error: ") + texto, clRed);
            // True here means only that the reply could be read. Any status other than "REVERTED"
            // is shown as an error and leaves STATUS_MONITORAMENTO as it was.
            return true;
        }
        vStatusCode = status;
        GravaStatusMonitoramento(QStringLiteral("0"));
        exibirLog(QStringLiteral("Liberação de Viagem Cancelada"), clGreen);
        GravaLogIntegracao(ARecurso, 0, QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído"), texto, url, ChaveRomaneio(),
                           status, AIdAPI);
        return true;
    } catch (const std::exception&) {
        FalhaEtapa(status, QStringLiteral("ReverterLiberacaoViagem"), QStringLiteral("Apenas url: ") + url, QStringLiteral("Processo de Cancelamento da Liberação de Viagem Pendente"), false, QStringLiteral("Atenção! Falha no Cancelamento da Liberação da Viagem - ") + texto);
        // The one step that reports failure by its return value instead of Abort(), so control
        // goes back to the caller, which has to look at the result.
        return false;
    }
}
