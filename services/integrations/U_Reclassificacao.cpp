#include "services/integrations/U_Reclassificacao.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"

namespace {

const QString kApi = QStringLiteral("VantorelWebhooks");
const QString kRecurso = QStringLiteral("Reclassificacao");

// The word of an operation letter in the log, and its name in the message.
QString PalavraLog(const QString& operacao)
{
    switch (operacao.isEmpty() ? 0 : operacao.at(0).toUpper().unicode()) {
    case 'I': return QStringLiteral("INCLUSÃO");
    case 'U': return QStringLiteral("ALTERAÇÃO");
    case 'G': return QStringLiteral("CONSULTA");
    case 'D': return QStringLiteral("EXCLUSÃO");
    default: return QStringLiteral("PATCH");
    }
}

QString RetornaOperacao(const QString& operacao)
{
    const QChar c = operacao.isEmpty() ? QChar() : operacao.at(0).toUpper();
    if (c == 'D') return QStringLiteral("delete");
    if (c == 'I') return QStringLiteral("insert");
    return QStringLiteral("update");
}

QString RetornaJsonErro(const QString& mensagem)
{
    TJSONObject o;
    o.AddPair(QStringLiteral("errorCode"), QStringLiteral("404"));
    o.AddPair(QStringLiteral("status"), QStringLiteral("Erro"));
    o.AddPair(QStringLiteral("message"), mensagem);
    return o.ToString();
}

struct EstadoLog {
    QString situacao, resumo;
    int resolve;
};

EstadoLog EstadoDoStatus(int status)
{
    if (status >= 200 && status <= 299) return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), 0};
    if (status >= 300 && status <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), QStringLiteral("Integração com pendências"), 1};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), QStringLiteral("Integração com pendências"), 1};
    if (status == 10061)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"), 1};
    return {QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("Integração com pendências"), 1};
}

// A record of the dataset as a JSON object: member names in lower case, dates as
// "yyyy-mm-dd hh:nn:ss", numbers as numbers.
TJSONObject RegistroParaObjeto(const TQuery& q)
{
    TJSONObject o;
    for (const QString& nome : q.FieldNames()) {
        const TField& f = q.FieldByName(nome);
        const QString membro = nome.toLower();
        if (f.IsNull()) {
            o.AddPair(membro, QJsonValue(QJsonValue::Null));
            continue;
        }
        switch (f.DataType()) {
        case ftDate:
        case ftDateTime:
        case ftTime:
        case ftTimeStamp: o.AddPair(membro, FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), f.AsDateTime())); break;
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftLargeint:
        case ftFloat:
        case ftCurrency:
        case ftBCD:
        case ftFMTBcd: o.AddPair(membro, f.AsFloat()); break;
        default: o.AddPair(membro, f.AsString()); break;
        }
    }
    return o;
}

} // namespace

TReclassificacao::TReclassificacao(TComponent* owner) : TComponent(owner)
{
    Name(QStringLiteral("Reclassificacao"));
    // Goods shipped on a load list: one head row per order of the load list that has an
    // item taken from a stock entry whose product's material has an EFD item type and
    // which has shipped batches.
    Q_Reclassificacao = Prepara(QStringLiteral("SELECT P.CODIGO_EMPRESA \"codigo_empresa\",\n"
                                               "       P.DATA_EMISSAO \"data\",\n"
                                               "       'ROM' || RO.SEQUENCIAL_ROMANEIO \"documento\"\n"
                                               "  FROM NORVA_VEN.ROMANEIO RO,\n"
                                               "       NORVA_VEN.PEDIDO P\n"
                                               " WHERE :tipo = 'FAT'\n"
                                               "   AND RO.SEQUENCIAL_ROMANEIO = :id_reclassificacao\n"
                                               "   AND P.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
                                               "   AND EXISTS (SELECT 1\n"
                                               "                 FROM NORVA_VEN.ITEM_PEDIDO IP,\n"
                                               "                      NORVA_VEN.CONTA_CORRENTE_PRODUTO CCP,\n"
                                               "                      NORVA_VEN.PRODUTO PR,\n"
                                               "                      NORVA_MAT.MATERIAL M,\n"
                                               "                      NORVA_FIS.TIPO_ITEM_EFD TE\n"
                                               "                WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                                               "                  AND CCP.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA\n"
                                               "                  AND PR.SEQUENCIAL_PRODUTO = CCP.SEQUENCIAL_PRODUTO\n"
                                               "                  AND M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
                                               "                  AND TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD\n"
                                               "                  AND EXISTS (SELECT 1\n"
                                               "                                FROM NORVA_VEN.ITEM_PEDIDO_LOTE IL\n"
                                               "                               WHERE IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO))\n"
                                               " ORDER BY 2, 3"));
    // Its items: per shipped batch product, stock entry product and location, the
    // number of batches and their weight; a batch of the entry's own product moves
    // nothing and is left out.
    Q_ItemReclassificacao = Prepara(QStringLiteral("SELECT PO.CODIGO_PRODUTO \"codigo_produto_origem\",\n"
                                                   "       IL.CODIGO_ALMOXARIFADO \"codigo_almoxarifado_origem\",\n"
                                                   "       ' ' \"id_endereco_origem\",\n"
                                                   "       PD.CODIGO_PRODUTO \"codigo_produto_destino\",\n"
                                                   "       IL.CODIGO_ALMOXARIFADO \"codigo_almoxarifado_destino\",\n"
                                                   "       ' ' \"id_endereco_destino\",\n"
                                                   "       COUNT(*) \"quantidade\",\n"
                                                   "       SUM(NVL(IL.PESO, 0)) \"peso\"\n"
                                                   "  FROM NORVA_VEN.PEDIDO P,\n"
                                                   "       NORVA_VEN.ITEM_PEDIDO IP,\n"
                                                   "       NORVA_VEN.ITEM_PEDIDO_LOTE IL,\n"
                                                   "       NORVA_VEN.PRODUTO PO,\n"
                                                   "       NORVA_VEN.CONTA_CORRENTE_PRODUTO CCP,\n"
                                                   "       NORVA_VEN.PRODUTO PD,\n"
                                                   "       NORVA_MAT.MATERIAL M,\n"
                                                   "       NORVA_FIS.TIPO_ITEM_EFD TE\n"
                                                   " WHERE :tipo = 'FAT'\n"
                                                   "   AND P.SEQUENCIAL_ROMANEIO = :id_reclassificacao\n"
                                                   "   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                                                   "   AND IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
                                                   "   AND PO.SEQUENCIAL_PRODUTO = IL.SEQUENCIAL_PRODUTO\n"
                                                   "   AND CCP.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA\n"
                                                   "   AND PD.SEQUENCIAL_PRODUTO = CCP.SEQUENCIAL_PRODUTO\n"
                                                   "   AND M.CODIGO_MATERIAL = PD.CODIGO_MATERIAL\n"
                                                   "   AND TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD\n"
                                                   "   AND PO.CODIGO_PRODUTO <> PD.CODIGO_PRODUTO\n"
                                                   " GROUP BY PO.CODIGO_PRODUTO, PD.CODIGO_PRODUTO, IL.CODIGO_ALMOXARIFADO\n"
                                                   " ORDER BY 1, 4"));
}

TReclassificacao::~TReclassificacao() = default;

// One row of NORVA_MAT.INTEGRACAO_LOG. Earlier pending rows of the same operation on
// the same key are settled by this one; only a call that settled nothing moves the
// resource's pointer and summary. A resource not in the registry is not logged.
void TReclassificacao::GravaRegistro(const TRegistroIntegracao& r)
{
    const double idRecurso = r.IdRecurso;
    const QString& operacao = r.Operacao;
    const QString& mensagem = r.Mensagem;
    const QString& retorno = r.Retorno;
    const QString& envio = r.Envio;
    const QString& chave = r.Chave;
    const int status = r.Status;
    if (idRecurso <= 0) return;
    const EstadoLog estado = EstadoDoStatus(status);
    const QString identificador = PalavraLog(operacao);
    const double id = ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_INTEGRACAO_LOG"));

    const bool resolveuPendentes = Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_LOG\n"
                                                          "   SET ID_RESOLVE_INTEGRACAO = :ID_INTEGRACAO_LOG,\n"
                                                          "       RESOLVE_INTEGRACAO = 0\n"
                                                          " WHERE ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO\n"
                                                          "   AND ID_INTEGRACAO_LOG < :ID_INTEGRACAO_LOG\n"
                                                          "   AND IDENTIFICADOR = :IDENTIFICADOR\n"
                                                          "   AND CHAVE = :CHAVE\n"
                                                          "   AND RESOLVE_INTEGRACAO = 1"),
                                          {{"ID_INTEGRACAO_LOG", id}, {"ID_INTEGRACAO_RECURSO", idRecurso}, {"IDENTIFICADOR", identificador}, {"CHAVE", chave}}) > 0;

    const TDateTime agora = Now();
    auto insere = Prepara(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG\n"
                                         "  (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE,\n"
                                         "   SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)\n"
                                         "VALUES\n"
                                         "  (:ID_INTEGRACAO_LOG, :ID_INTEGRACAO_RECURSO, :TIMESTAMP_LOG, :IDENTIFICADOR, :CHAVE,\n"
                                         "   :SITUACAO, :JSON_ENVIO, :JSON_RETORNO, :MENSAGEM_RETORNO, :RESOLVE_INTEGRACAO)"),
                         {{"ID_INTEGRACAO_LOG", id}, {"ID_INTEGRACAO_RECURSO", idRecurso}, {"TIMESTAMP_LOG", agora}, {"IDENTIFICADOR", identificador}, {"CHAVE", chave}, {"SITUACAO", estado.situacao}});
    insere->ParamByName(QStringLiteral("JSON_ENVIO")).AsMemo(envio);
    insere->ParamByName(QStringLiteral("JSON_RETORNO")).AsMemo(retorno);
    insere->ParamByName(QStringLiteral("MENSAGEM_RETORNO")).AsString(mensagem.isEmpty() ? retorno : mensagem);
    insere->ParamByName(QStringLiteral("RESOLVE_INTEGRACAO")).AsInteger(estado.resolve);
    insere->ExecSQL();

    if (resolveuPendentes) return;
    Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO\n"
                           "   SET PONTEIRO_INTEGRACAO = :PONTEIRO_INTEGRACAO,\n"
                           "       ULTIMA_MENSAGEM = :ULTIMA_MENSAGEM\n"
                           " WHERE ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO"),
           {{"PONTEIRO_INTEGRACAO", FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), agora)}, {"ULTIMA_MENSAGEM", estado.resumo}, {"ID_INTEGRACAO_RECURSO", idRecurso}});
}

void TReclassificacao::Registra(const TRegistroIntegracao& registro)
{
    Registros.push_back(registro);
    GravaRegistro(registro);
}


void TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao, QString& Result,
                                            const QString& AJsonRetorno, const QString& ATipoReclassificacao)
{
    Result = QStringLiteral("OK");
    if (!IntegracaoAPIConfigurada(kApi, kRecurso)) return;
    try {
        const double id = TextoParaValor(AId_Reclassificacao, 0);
        for (TQuery* q : {Q_Reclassificacao.get(), Q_ItemReclassificacao.get()}) {
            q->Close();
            q->ParamByName(QStringLiteral("id_reclassificacao")).AsFloat(id);
            q->ParamByName(QStringLiteral("tipo")).AsString(ATipoReclassificacao);
        }
        Q_Reclassificacao->Open();
        if (Q_Reclassificacao->IsEmpty()) return;
        Q_ItemReclassificacao->Open();
        if (Q_ItemReclassificacao->IsEmpty())
            throw Exception(QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: ") + AId_Reclassificacao);

        // The resource's path and its registry row (for the log).
        auto recurso = Consulta(QStringLiteral("SELECT IR.ID_INTEGRACAO_RECURSO, IR.STORED_PROCEDURE\n"
                                               "  FROM NORVA_MAT.INTEGRACAO_API IA,\n"
                                               "       NORVA_MAT.INTEGRACAO_RECURSO IR\n"
                                               " WHERE UPPER(IR.NOME_RECURSO) = UPPER(:NOME_RECURSO)\n"
                                               "   AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API\n"
                                               "   AND UPPER(IA.NOME) LIKE ('%' || UPPER(:NOME_API) || '%')\n"
                                               "   AND IA.URL IS NOT NULL"),
                               {{"NOME_RECURSO", kRecurso}, {"NOME_API", kApi}});
        double idRecurso = 0;
        QString caminho = kRecurso;
        if (!recurso->IsEmpty()) {
            idRecurso = recurso->FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsFloat();
            const QString sp = recurso->FieldByName(QStringLiteral("STORED_PROCEDURE")).AsString().trimmed();
            if (!sp.isEmpty()) caminho = sp;
        }

        TJSONObject dados = RegistroParaObjeto(*Q_Reclassificacao);
        TJSONArray itens;
        for (Q_ItemReclassificacao->First(); !Q_ItemReclassificacao->Eof(); Q_ItemReclassificacao->Next())
            itens.Add(RegistroParaObjeto(*Q_ItemReclassificacao));
        dados.AddPair(QStringLiteral("itens"), itens);
        TJSONObject mensagem;
        mensagem.AddPair(QStringLiteral("documento"), QStringLiteral("Reclassificacao"));
        mensagem.AddPair(QStringLiteral("operacao"), RetornaOperacao(AOperacao));
        mensagem.AddPair(QStringLiteral("id_integracao"), id);
        mensagem.AddPair(QStringLiteral("dados"), dados);

        Result = Envia(AId_Reclassificacao, AOperacao, mensagem.ToString(), AJsonRetorno, idRecurso, caminho);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        Result = e.Message();
    }
}

// One POST of the message to the API's base address + the path; the call is logged
// whatever its outcome. An HTTP error status answers its body (or the error object of
// an empty 403); any other failure is logged and raised with its message.
QString TReclassificacao::Envia(const QString& id, const QString& operacao, const QString& corpo,
                                const QString& jsonRetorno, double idRecurso, const QString& caminho)
{
    auto api = Consulta(QStringLiteral("SELECT ID_INTEGRACAO_API, NOME, URL, TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA\n"
                                       "  FROM NORVA_MAT.INTEGRACAO_API\n"
                                       " WHERE UPPER(NOME) = UPPER(:NOME_API)"), {{"NOME_API", kApi}});
    QString base = api->IsEmpty() ? QString() : api->FieldByName(QStringLiteral("URL")).AsString().trimmed();
    if (base.isEmpty()) return RetornaJsonErro(QStringLiteral("URL API não informado."));
    if (base.endsWith(QLatin1Char('/'))) base.chop(1);

    TIdHTTP http;
    http.ConnectTimeout = ConnectTimeout;
    http.ReadTimeout = ReadTimeout;
    http.Deadline = Prazo > 0 ? Prazo : PrazoWebhookConfigurado();
    http.Request.ContentType = QStringLiteral("application/json");
    http.Request.ContentEncoding = QStringLiteral("UTF-8");
    http.Request.Accept = QStringLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    http.Request.UserAgent = QStringLiteral("Mozilla/3.0 (compatible; Indy Library)");
    const QString usuario = api->FieldByName(QStringLiteral("USUARIO")).AsString();
    // The user and password go in every call: off this machine only by TLS.
    if (!usuario.isEmpty() && IsPlainHttpOffThisMachine(base))
        return RetornaJsonErro(QStringLiteral("A API %1 é chamada somente por HTTPS quando há usuário e senha; o endereço configurado "
                                              "(URL de NORVA_MAT.INTEGRACAO_API) usa HTTP: %2")
                                   .arg(kApi, base));
    if (!usuario.isEmpty()) {
        http.Request.BasicAuthentication = true;
        http.Request.Username = usuario;
        http.Request.Password = api->FieldByName(QStringLiteral("SENHA")).AsString();
    }
    const QString endereco = base + QLatin1Char('/') + caminho;

    QString retorno;
    try {
        try {
            http.Post(endereco, corpo.toUtf8());
        } catch (const EIdHTTPProtocolException& e) {
            const QString resposta = e.ErrorMessage();
            Registra({idRecurso, operacao, QString(), QString(), corpo, id, e.ErrorCode()});
            if (e.ErrorCode() == 403 && resposta.trimmed().isEmpty())
                return RetornaJsonErro(QStringLiteral("403 : Permissão negada"));
            return resposta;
        }
        retorno = http.ResponseBodyText();
        retorno.replace(QStringLiteral("\"mensagem\""), QStringLiteral("\"message\""));
        if (!retorno.contains(QLatin1String("status")) || !retorno.contains(QLatin1String("message")))
            throw Exception(QStringLiteral("Atenção Json fora do padrão esperado pelo Vantorel ERP! Campos esperados: "
                                           "status e message, por favor verifique!"));
        Registra({idRecurso, operacao, QString(), retorno, corpo, id, http.ResponseCode()});
        if (jsonRetorno != QLatin1String("N")) return retorno;
        const QJsonObject resposta = ParseJSONObject(retorno);
        if (!resposta.contains(QStringLiteral("status"))) return retorno;
        const QString status = JSONValueText(resposta.value(QStringLiteral("status")));
        if (status != QLatin1String("OK")) throw Exception(JSONValueText(resposta.value(QStringLiteral("message"))));
        return QStringLiteral("OK");
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        const bool foraDoPadrao = !retorno.isEmpty() && e.Message().startsWith(QLatin1String("Atenção Json fora do padrão"));
        const QString resultado = foraDoPadrao ? retorno : RetornaJsonErro(e.Message());
        const QString trecho = e.Message().trimmed().mid(15, 5);
        const int status = trecho == QLatin1String("10061") ? 10061 : 404;
        Registra({idRecurso, operacao, foraDoPadrao ? e.Message() : resultado, resultado, corpo, id, status});
        throw Exception(e.Message());
    }
}

// ---------------------------------------------------------------- load lists

bool RomaneioPossuiReclassificacao(double romaneio)
{
    auto q = Consulta(QStringLiteral("SELECT COUNT(1) QUANTIDADE\n"
                                     "  FROM NORVA_VEN.PEDIDO P,\n"
                                     "       NORVA_VEN.ITEM_PEDIDO IP,\n"
                                     "       NORVA_VEN.CONTA_CORRENTE_PRODUTO CCP,\n"
                                     "       NORVA_VEN.PRODUTO PR,\n"
                                     "       NORVA_MAT.MATERIAL M,\n"
                                     "       NORVA_FIS.TIPO_ITEM_EFD TE\n"
                                     " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                                     "   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                                     "   AND CCP.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA\n"
                                     "   AND PR.SEQUENCIAL_PRODUTO = CCP.SEQUENCIAL_PRODUTO\n"
                                     "   AND M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
                                     "   AND TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD\n"
                                     "   AND EXISTS (SELECT 1\n"
                                     "                 FROM NORVA_VEN.ITEM_PEDIDO_LOTE IL,\n"
                                     "                      NORVA_VEN.PRODUTO PL\n"
                                     "                WHERE IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
                                     "                  AND PL.SEQUENCIAL_PRODUTO = IL.SEQUENCIAL_PRODUTO)"),
                     {{"SEQUENCIAL_ROMANEIO", romaneio}});
    return !q->IsEmpty() && q->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > 0;
}

int TReclassificacao::PrazoWebhookConfigurado()
{
    bool ok = false;
    const int segundos = ModuleSettings::Value(QStringLiteral("integracoes/PrazoWebhook"), QString(), "NORVA_WEBHOOK_PRAZO").trimmed().toInt(&ok);
    return (ok && segundos > 0 && segundos <= 300 ? segundos : 30) * 1000;
}

void PostarReclassificacaoRomaneio(const QString& romaneio, const QString& operacao, std::vector<TRegistroIntegracao>& registros)
{
    if (!RomaneioPossuiReclassificacao(TextoParaValor(romaneio, 0))) return;
    if (!IntegracaoAPIConfigurada(kApi, kRecurso)) return;
    try {
        QString resultado;
        {
            TReclassificacao cliente(nullptr);
            try {
                cliente.Post_Reclassificacao(romaneio, operacao, resultado, QStringLiteral("N"), QStringLiteral("FAT"));
            } catch (...) {
                registros.insert(registros.end(), cliente.Registros.begin(), cliente.Registros.end());
                throw;
            }
            registros.insert(registros.end(), cliente.Registros.begin(), cliente.Registros.end());
        }
        if (resultado != QLatin1String("OK")) throw Exception(resultado);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Erro ao comunicar com o WebHooks ") + QChar(13) + e.Message());
    }
}
