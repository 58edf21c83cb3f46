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
#include "shell/routines/U_NORVA_Negocio.h"

namespace {

const QString kApi = QStringLiteral("VantorelWebhooks");
const QString kRecurso = QStringLiteral("Reclassificacao");

std::unique_ptr<TQuery> Consulta(std::initializer_list<QString> linhas)
{
    auto q = std::make_unique<TQuery>(kDataBase);
    for (const QString& l : linhas) q->SQL.Add(l);
    return q;
}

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
    Q_Reclassificacao = Consulta({
        QStringLiteral("SELECT P.CODIGO_EMPRESA \"codigo_empresa\","),
        QStringLiteral("       P.DATA_EMISSAO \"data\","),
        QStringLiteral("       'ROM' || RO.SEQUENCIAL_ROMANEIO \"documento\""),
        QStringLiteral("  FROM NORVA_VEN.ROMANEIO RO,"),
        QStringLiteral("       NORVA_VEN.PEDIDO P"),
        QStringLiteral(" WHERE :tipo = 'FAT'"),
        QStringLiteral("   AND RO.SEQUENCIAL_ROMANEIO = :id_reclassificacao"),
        QStringLiteral("   AND P.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND EXISTS (SELECT 1"),
        QStringLiteral("                 FROM NORVA_VEN.ITEM_PEDIDO IP,"),
        QStringLiteral("                      NORVA_VEN.CONTA_CORRENTE_PRODUTO CCP,"),
        QStringLiteral("                      NORVA_VEN.PRODUTO PR,"),
        QStringLiteral("                      NORVA_MAT.MATERIAL M,"),
        QStringLiteral("                      NORVA_FIS.TIPO_ITEM_EFD TE"),
        QStringLiteral("                WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("                  AND CCP.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA"),
        QStringLiteral("                  AND PR.SEQUENCIAL_PRODUTO = CCP.SEQUENCIAL_PRODUTO"),
        QStringLiteral("                  AND M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL"),
        QStringLiteral("                  AND TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD"),
        QStringLiteral("                  AND EXISTS (SELECT 1"),
        QStringLiteral("                                FROM NORVA_VEN.ITEM_PEDIDO_LOTE IL"),
        QStringLiteral("                               WHERE IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO))"),
        QStringLiteral(" ORDER BY 2, 3"),
    });
    // Its items: per shipped batch product, stock entry product and location, the
    // number of batches and their weight; a batch of the entry's own product moves
    // nothing and is left out.
    Q_ItemReclassificacao = Consulta({
        QStringLiteral("SELECT PO.CODIGO_PRODUTO \"codigo_produto_origem\","),
        QStringLiteral("       IL.CODIGO_ALMOXARIFADO \"codigo_almoxarifado_origem\","),
        QStringLiteral("       ' ' \"id_endereco_origem\","),
        QStringLiteral("       PD.CODIGO_PRODUTO \"codigo_produto_destino\","),
        QStringLiteral("       IL.CODIGO_ALMOXARIFADO \"codigo_almoxarifado_destino\","),
        QStringLiteral("       ' ' \"id_endereco_destino\","),
        QStringLiteral("       COUNT(*) \"quantidade\","),
        QStringLiteral("       SUM(NVL(IL.PESO, 0)) \"peso\""),
        QStringLiteral("  FROM NORVA_VEN.PEDIDO P,"),
        QStringLiteral("       NORVA_VEN.ITEM_PEDIDO IP,"),
        QStringLiteral("       NORVA_VEN.ITEM_PEDIDO_LOTE IL,"),
        QStringLiteral("       NORVA_VEN.PRODUTO PO,"),
        QStringLiteral("       NORVA_VEN.CONTA_CORRENTE_PRODUTO CCP,"),
        QStringLiteral("       NORVA_VEN.PRODUTO PD,"),
        QStringLiteral("       NORVA_MAT.MATERIAL M,"),
        QStringLiteral("       NORVA_FIS.TIPO_ITEM_EFD TE"),
        QStringLiteral(" WHERE :tipo = 'FAT'"),
        QStringLiteral("   AND P.SEQUENCIAL_ROMANEIO = :id_reclassificacao"),
        QStringLiteral("   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("   AND PO.SEQUENCIAL_PRODUTO = IL.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND CCP.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA"),
        QStringLiteral("   AND PD.SEQUENCIAL_PRODUTO = CCP.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND M.CODIGO_MATERIAL = PD.CODIGO_MATERIAL"),
        QStringLiteral("   AND TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD"),
        QStringLiteral("   AND PO.CODIGO_PRODUTO <> PD.CODIGO_PRODUTO"),
        QStringLiteral(" GROUP BY PO.CODIGO_PRODUTO, PD.CODIGO_PRODUTO, IL.CODIGO_ALMOXARIFADO"),
        QStringLiteral(" ORDER BY 1, 4"),
    });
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

    auto resolve = Consulta({QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_LOG"),
                             QStringLiteral("   SET ID_RESOLVE_INTEGRACAO = :ID_INTEGRACAO_LOG,"),
                             QStringLiteral("       RESOLVE_INTEGRACAO = 0"),
                             QStringLiteral(" WHERE ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO"),
                             QStringLiteral("   AND ID_INTEGRACAO_LOG < :ID_INTEGRACAO_LOG"),
                             QStringLiteral("   AND IDENTIFICADOR = :IDENTIFICADOR"),
                             QStringLiteral("   AND CHAVE = :CHAVE"),
                             QStringLiteral("   AND RESOLVE_INTEGRACAO = 1")});
    resolve->ParamByName(QStringLiteral("ID_INTEGRACAO_LOG")).AsFloat(id);
    resolve->ParamByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsFloat(idRecurso);
    resolve->ParamByName(QStringLiteral("IDENTIFICADOR")).AsString(identificador);
    resolve->ParamByName(QStringLiteral("CHAVE")).AsString(chave);
    resolve->ExecSQL();
    const bool resolveuPendentes = resolve->RowsAffected() > 0;

    const TDateTime agora = Now();
    auto insere = Consulta({QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG"),
                            QStringLiteral("  (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE,"),
                            QStringLiteral("   SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)"),
                            QStringLiteral("VALUES"),
                            QStringLiteral("  (:ID_INTEGRACAO_LOG, :ID_INTEGRACAO_RECURSO, :TIMESTAMP_LOG, :IDENTIFICADOR, :CHAVE,"),
                            QStringLiteral("   :SITUACAO, :JSON_ENVIO, :JSON_RETORNO, :MENSAGEM_RETORNO, :RESOLVE_INTEGRACAO)")});
    insere->ParamByName(QStringLiteral("ID_INTEGRACAO_LOG")).AsFloat(id);
    insere->ParamByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsFloat(idRecurso);
    insere->ParamByName(QStringLiteral("TIMESTAMP_LOG")).AsDateTime(agora);
    insere->ParamByName(QStringLiteral("IDENTIFICADOR")).AsString(identificador);
    insere->ParamByName(QStringLiteral("CHAVE")).AsString(chave);
    insere->ParamByName(QStringLiteral("SITUACAO")).AsString(estado.situacao);
    insere->ParamByName(QStringLiteral("JSON_ENVIO")).AsMemo(envio);
    insere->ParamByName(QStringLiteral("JSON_RETORNO")).AsMemo(retorno);
    insere->ParamByName(QStringLiteral("MENSAGEM_RETORNO")).AsString(mensagem.isEmpty() ? retorno : mensagem);
    insere->ParamByName(QStringLiteral("RESOLVE_INTEGRACAO")).AsInteger(estado.resolve);
    insere->ExecSQL();

    if (resolveuPendentes) return;
    auto recurso = Consulta({QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO"),
                             QStringLiteral("   SET PONTEIRO_INTEGRACAO = :PONTEIRO_INTEGRACAO,"),
                             QStringLiteral("       ULTIMA_MENSAGEM = :ULTIMA_MENSAGEM"),
                             QStringLiteral(" WHERE ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO")});
    recurso->ParamByName(QStringLiteral("PONTEIRO_INTEGRACAO")).AsString(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), agora));
    recurso->ParamByName(QStringLiteral("ULTIMA_MENSAGEM")).AsString(estado.resumo);
    recurso->ParamByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsFloat(idRecurso);
    recurso->ExecSQL();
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
        auto recurso = Consulta({QStringLiteral("SELECT IR.ID_INTEGRACAO_RECURSO, IR.STORED_PROCEDURE"),
                                 QStringLiteral("  FROM NORVA_MAT.INTEGRACAO_API IA,"),
                                 QStringLiteral("       NORVA_MAT.INTEGRACAO_RECURSO IR"),
                                 QStringLiteral(" WHERE UPPER(IR.NOME_RECURSO) = UPPER(:NOME_RECURSO)"),
                                 QStringLiteral("   AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API"),
                                 QStringLiteral("   AND UPPER(IA.NOME) LIKE ('%' || UPPER(:NOME_API) || '%')"),
                                 QStringLiteral("   AND IA.URL IS NOT NULL")});
        recurso->ParamByName(QStringLiteral("NOME_RECURSO")).AsString(kRecurso);
        recurso->ParamByName(QStringLiteral("NOME_API")).AsString(kApi);
        recurso->Open();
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
    auto api = Consulta({QStringLiteral("SELECT ID_INTEGRACAO_API, NOME, URL, TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA"),
                         QStringLiteral("  FROM NORVA_MAT.INTEGRACAO_API"),
                         QStringLiteral(" WHERE UPPER(NOME) = UPPER(:NOME_API)")});
    api->ParamByName(QStringLiteral("NOME_API")).AsString(kApi);
    api->Open();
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
    auto q = Consulta({
        QStringLiteral("SELECT COUNT(1) QUANTIDADE"),
        QStringLiteral("  FROM NORVA_VEN.PEDIDO P,"),
        QStringLiteral("       NORVA_VEN.ITEM_PEDIDO IP,"),
        QStringLiteral("       NORVA_VEN.CONTA_CORRENTE_PRODUTO CCP,"),
        QStringLiteral("       NORVA_VEN.PRODUTO PR,"),
        QStringLiteral("       NORVA_MAT.MATERIAL M,"),
        QStringLiteral("       NORVA_FIS.TIPO_ITEM_EFD TE"),
        QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND CCP.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA"),
        QStringLiteral("   AND PR.SEQUENCIAL_PRODUTO = CCP.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL"),
        QStringLiteral("   AND TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD"),
        QStringLiteral("   AND EXISTS (SELECT 1"),
        QStringLiteral("                 FROM NORVA_VEN.ITEM_PEDIDO_LOTE IL,"),
        QStringLiteral("                      NORVA_VEN.PRODUTO PL"),
        QStringLiteral("                WHERE IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("                  AND PL.SEQUENCIAL_PRODUTO = IL.SEQUENCIAL_PRODUTO)"),
    });
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio);
    q->Open();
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
