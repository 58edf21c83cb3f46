#include "services/integrations/U_CieloCheckout.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "platform/db/Database.h"
#include "services/integrations/U_Conexao.h"
#include "services/integrations/U_VantorelCheckoutConn.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <cmath>

namespace {

// The order, its collection kind, the amount last sent for card payment and the total
// of the invoice's receivable titles (the amount sent when the order has none).
const char* const kPedidoCheckout = R"SQL(select P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.ID_LINK, P.ORDER_NUMBER_LINK, P.CARTAO_SITUACAO,
       E.TIPO, E.TIPO_INTEGRACAO_API, E.ID_INTEGRACAO_API,
       NVL((select H.VALOR from NORVA_VEN.HISTORICO_TRANSACAO_CARTAO H
             where H.ID_HISTORICO_TRANSACAO_CARTAO = (select max(H2.ID_HISTORICO_TRANSACAO_CARTAO)
                                                         from NORVA_VEN.HISTORICO_TRANSACAO_CARTAO H2
                                                        where H2.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)), 0) VALOR_ENVIADO,
       (select sum(T.VALOR) from NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_FIN.TITULO_RECEBER T
         where R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
           and T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER) VALOR_TITULOS
  from NORVA_VEN.PEDIDO P, NORVA_FIN.ESPECIE_COBRANCA E
 where P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   and E.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA)SQL";

// The order's value (items rounded to cents) and weight in kilograms, and its customer's name.
const char* const kValorPesoPedidoCheckout = R"SQL(select NVL(sum(round(NVL(I.VALOR_UNITARIO, 0) *
         case when NVL(I.EXPEDIDO, 0) = 1 and I.TIPO_UNIDADE_MEDIDA = 'U' and NVL(PR.CODIGO_UNIDADE_PESO, PR.UNIDADE) = 'KG'
                   then NVL(I.QUANTIDADE_PESO, I.QUANTIDADE * PR.PESO_LIQUIDO)
              when NVL(I.EXPEDIDO, 0) = 1 and I.TIPO_UNIDADE_MEDIDA = 'U' then NVL(I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE)
              when NVL(I.EXPEDIDO, 0) = 1 then NVL(I.QUANTIDADE_PESO, I.QUANTIDADE)
              when I.TIPO_UNIDADE_MEDIDA = 'U' and NVL(PR.CODIGO_UNIDADE_PESO, PR.UNIDADE) = 'KG' then I.QUANTIDADE * PR.PESO_LIQUIDO
              else I.QUANTIDADE end, 2)), 0) VALOR_TOTAL,
       NVL(sum(case when NVL(I.EXPEDIDO, 0) = 1 and NVL(I.QUANTIDADE_PESO, 0) > 0 then I.QUANTIDADE_PESO
                    when I.TIPO_UNIDADE_MEDIDA = 'U' then I.QUANTIDADE * NVL(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)
                    else I.QUANTIDADE end), 0) PESO,
       (select C.RAZAO_SOCIAL from NORVA_VEN.PEDIDO P, NORVA_FIN.CLIENTE C
         where P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO and C.CODIGO_CLIENTE = P.CODIGO_CLIENTE) NOME_CLIENTE
  from NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR
 where I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   and PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)SQL";

QString Texto(const TQuery& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString().trimmed(); }
double Numero(const TQuery& q, const char* campo)
{
    const TField& f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? 0 : f.AsFloat();
}

// Amounts travel to the acquirer in cents.
QString Centavos(double valor) { return QString::number(std::llround(valor * 100)); }

QString Ascii(const QString& texto)
{
    QString s;
    for (const QChar c : texto) s += c.unicode() < 128 ? c : QLatin1Char('?');
    return s;
}

QString Busca(const QJsonObject& o, const QString& nome);

QString BuscaValor(const QJsonValue& v, const QString& nome)
{
    if (v.isObject()) return Busca(v.toObject(), nome);
    if (v.isArray()) {
        const QJsonArray a = v.toArray();
        if (!a.isEmpty() && a.first().isObject()) return Busca(a.first().toObject(), nome);
    }
    return {};
}

QString TextoEscalar(const QJsonValue& v)
{
    if (v.isString()) return v.toString();
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 17);
    return {};
}

QString Busca(const QJsonObject& o, const QString& nome)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QJsonValue v = it.value();
        if (!v.isObject() && !v.isArray()) {
            if (it.key().trimmed().compare(nome, Qt::CaseInsensitive) == 0) return TextoEscalar(v);
            continue;
        }
        const QString achado = BuscaValor(v, nome);
        if (!achado.isEmpty()) return achado;
    }
    return {};
}

// One call of the acquirer as its log row takes it.
struct TRegistroCheckout {
    double IdRecurso = 0;
    QString Operacao, Mensagem, Retorno, Envio, Chave;
    int Status = 0;
};

// The checkout's log writer: one row per call (no settling of earlier rows), then the
// resource's pointer and summary. A call whose logging fails is simply not logged: the
// acquirer has answered, and the order's state must follow that answer.
void GravaLogCheckout(const TRegistroCheckout& r)
{
    if (r.IdRecurso <= 0) return;
    try {
        const TEstadoLogIntegracao estado = EstadoLogIntegracao(r.Status);
        const double id = ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_INTEGRACAO_LOG"));
        const TDateTime agora = Now();
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG\n"
                               "  (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, RESOLVE_INTEGRACAO)\n"
                               "VALUES\n"
                               "  (:id_integracao_log, :id_integracao_recurso, :timestamp_log, :identificador, :chave, :situacao, :resolve_integracao)"),
                {{"id_integracao_log", id}, {"id_integracao_recurso", r.IdRecurso}, {"timestamp_log", agora},
                 {"identificador", PalavraLogOperacao(RetornaCodigoOperacao(r.Operacao))}, {"chave", r.Chave},
                 {"situacao", estado.Situacao}, {"resolve_integracao", estado.Resolve}});
        auto u = Prepara(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_LOG\n"
                                        "   SET JSON_ENVIO = :json_envio, JSON_RETORNO = :json_retorno, MENSAGEM_RETORNO = :mensagem_retorno\n"
                                        " WHERE ID_INTEGRACAO_LOG = :id_integracao_log"),
                         {{"id_integracao_log", id}});
        u->ParamByName(QStringLiteral("json_envio")).AsMemo(r.Envio);
        u->ParamByName(QStringLiteral("json_retorno")).AsMemo(r.Retorno);
        u->ParamByName(QStringLiteral("mensagem_retorno")).AsString((r.Mensagem.isEmpty() ? r.Retorno : r.Mensagem).left(4000));
        u->ExecSQL();
        Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO\n"
                               "   SET PONTEIRO_INTEGRACAO = :ponteiro_integracao, ULTIMA_MENSAGEM = :ultima_mensagem\n"
                               " WHERE ID_INTEGRACAO_RECURSO = :id_integracao_recurso"),
                {{"ponteiro_integracao", FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), agora)},
                 {"ultima_mensagem", estado.Resumo}, {"id_integracao_recurso", r.IdRecurso}});
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
    }
}

TCieloCheckout::TResposta ChamaHttp(const QString& metodo, const QString& endereco, const QString& token, const QByteArray& corpo)
{
    TIdHTTP http;
    AplicaConfiancaIntegracoes(http.SSLOptions);
    http.Request.ContentType = QStringLiteral("application/json");
    http.Request.Accept = QStringLiteral("application/json");
    http.Request.BearerToken = token;
    TCieloCheckout::TResposta r;
    try {
        const QByteArray envio = metodo == QLatin1String("GET") ? QByteArray() : corpo.isEmpty() ? QByteArrayLiteral("{}") : corpo;
        r.corpo = QString::fromUtf8(http.Execute(metodo, endereco, envio, QStringLiteral("application/json")));
        r.status = http.ResponseCode();
    } catch (const EIdHTTPProtocolException& e) {
        r.status = e.ErrorCode();
        r.corpo = e.ErrorMessage();
    }
    return r;
}

} // namespace

// What one operation asks of the acquirer: its registered resource, the HTTP method,
// the path under the resource and what is written after an "OK".
struct TCieloCheckout::TOperacao {
    const char* recurso;
    const char* metodo;
    // The path parameter from the order, or a refusal (empty path, message set).
    std::function<QString(const TQuery& pedido, QString& recusa)> parametro;
    std::function<void(TCieloCheckout& c, const TQuery& pedido, const QString& resposta)> grava;
    // The JSON body of the call; none for the operations that send nothing.
    std::function<QByteArray(const TQuery& pedido, const TQuery& recurso)> corpo;
    // A query that the acquirer answers 404 with no body after the authorisation period
    // counts as an expired payment.
    bool verificaVigencia = false;
};

TCieloCheckout::TCieloCheckout(TComponent* owner) : TComponent(owner)
{
    Name(QStringLiteral("CieloCheckout"));
    TPedido = Prepara(QString::fromUtf8(kPedidoCheckout));
    Transporte = ChamaHttp;
}

TCieloCheckout::~TCieloCheckout() = default;

QString TCieloCheckout::getCamposJsonString(const QString& json, const QString& value)
{
    const QJsonDocument d = QJsonDocument::fromJson(Ascii(json).toUtf8());
    if (!d.isObject()) return {};
    return Busca(d.object(), value.trimmed());
}

QString TCieloCheckout::Executa(const TOperacao& op, const QString& AIdPedido, QString& AJsonRetorno)
{
    const QString recurso = QString::fromLatin1(op.recurso);
    try {
        double chave = 0;
        if (!TryStrToFloat(AIdPedido.trimmed(), chave)) chave = 0;
        TPedido->Close();
        TPedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(chave);
        TPedido->Open();
        if (TPedido->IsEmpty()) return QStringLiteral("Pedido não foi encontrado, Verifique.");
        if (Numero(*TPedido, "TIPO_INTEGRACAO_API") != 1)
            return QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
        QString recusa;
        const QString parametro = op.parametro(*TPedido, recusa);
        if (!recusa.isEmpty()) return recusa;

        // The resource of the order's API; without one nothing is sent.
        auto r = Prepara(QStringLiteral(
            "select IR.ID_INTEGRACAO_RECURSO, IR.STORED_PROCEDURE, IA.URL, IA.TOKEN, IA.NOME\n"
            "  from NORVA_MAT.INTEGRACAO_RECURSO IR, NORVA_MAT.INTEGRACAO_API IA\n"
            " where IR.ID_INTEGRACAO_API = :ID_INTEGRACAO_API\n"
            "   and UPPER(IR.NOME_RECURSO) = UPPER(:NOME_RECURSO)\n"
            "   and IA.ID_INTEGRACAO_API = IR.ID_INTEGRACAO_API"));
        r->ParamByName(QStringLiteral("ID_INTEGRACAO_API")).AsFloat(Numero(*TPedido, "ID_INTEGRACAO_API"));
        r->ParamByName(QStringLiteral("NOME_RECURSO")).AsString(recurso);
        r->Open();
        if (r->IsEmpty()) return QStringLiteral("OK");
        const QString token = ValidaToken(Numero(*TPedido, "ID_INTEGRACAO_API"), AIdPedido);

        QString base = Texto(*r, "URL");
        if (base.endsWith(QLatin1Char('/'))) base.chop(1);
        // The token goes in every call: off this machine only by TLS.
        if (!token.isEmpty() && IsPlainHttpOffThisMachine(base))
            return QStringLiteral("A API %1 é chamada somente por HTTPS quando há token; o endereço configurado "
                                  "(URL de NORVA_MAT.INTEGRACAO_API) usa HTTP: %2")
                .arg(Texto(*r, "NOME"), base);
        const QString caminho = Texto(*r, "STORED_PROCEDURE").isEmpty() ? recurso : Texto(*r, "STORED_PROCEDURE");
        const QString endereco = base + QLatin1Char('/') + caminho + QLatin1Char('/') + parametro;
        const QByteArray corpo = op.corpo ? op.corpo(*TPedido, *r) : QByteArray();
        TRegistroCheckout log;
        log.IdRecurso = Numero(*r, "ID_INTEGRACAO_RECURSO");
        // The log's operation letters: a query, a change, a deletion.
        const QString metodo = QString::fromLatin1(op.metodo);
        log.Operacao = metodo == QLatin1String("GET")    ? QStringLiteral("G")
                       : metodo == QLatin1String("POST") ? QStringLiteral("I")
                       : metodo == QLatin1String("PUT")  ? QStringLiteral("U")
                                                         : QStringLiteral("D");
        log.Chave = AIdPedido;
        log.Envio = corpo.isEmpty() ? QStringLiteral("{}") : QString::fromUtf8(corpo);
        TResposta resposta;
        try {
            resposta = Transporte(QString::fromLatin1(op.metodo), endereco, token, corpo);
        } catch (const Exception& e) {
            log.Mensagem = e.Message();
            GravaLogCheckout(log);
            return e.Message();
        }
        AJsonRetorno = resposta.corpo;
        log.Status = resposta.status;
        log.Retorno = resposta.corpo;
        // The log keeps the empty reply and says that the recording takes the expiry reply
        // in its place.
        const bool expirada = op.verificaVigencia && resposta.status == 404 && resposta.corpo.isEmpty() &&
                              !AutorizacaoVigente(Numero(*TPedido, "SEQUENCIAL_PEDIDO"));
        if (expirada) log.Mensagem = TVantorelCheckoutConn::MensagemRespostaExpirada();
        GravaLogCheckout(log);
        if (expirada) {
            resposta = {200, TVantorelCheckoutConn::RetornaJsonExpirado()};
            AJsonRetorno = resposta.corpo;
        }
        if (resposta.status < 200 || resposta.status > 299)
            return resposta.corpo.trimmed().isEmpty() ? QStringLiteral("Erro HTTP %1").arg(resposta.status) : resposta.corpo;
        if (op.grava) op.grava(*this, *TPedido, resposta.corpo);
        return QStringLiteral("OK");
    } catch (const Exception& e) {
        return e.Message();
    }
}

namespace {

// The link object of an order: its value and weight from its items, as the order screens
// value them; the creation shows the description, an update leaves that as it was.
QByteArray CorpoLinkCheckout(const TQuery& p, const TQuery& recurso, bool criacao)
{
    auto v = Prepara(QString::fromUtf8(kValorPesoPedidoCheckout));
    v->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(Numero(p, "SEQUENCIAL_PEDIDO"));
    v->Open();
    const QString nome = QStringLiteral("Pedido (") + Texto(p, "NUMERO_PEDIDO") + QLatin1Char(')');
    TJSONObject o;
    o.AddPair(QStringLiteral("type"), QStringLiteral("Asset"));
    o.AddPair(QStringLiteral("name"), nome);
    o.AddPair(QStringLiteral("description"), nome + QStringLiteral(" - ") + Texto(*v, "NOME_CLIENTE"));
    if (criacao) o.AddPair(QStringLiteral("showDescription"), QStringLiteral("true"));
    o.AddPair(QStringLiteral("price"), Centavos(Numero(*v, "VALOR_TOTAL")));
    // Grams, as the acquirer takes the weight.
    o.AddPair(QStringLiteral("weight"), double(std::llround(Numero(*v, "PESO") * 1000)));
    TJSONObject frete;
    frete.AddPair(QStringLiteral("type"), QStringLiteral("Free"));
    o.AddPair(QStringLiteral("shipping"), frete);
    // The name on the customer's card statement: the registered API's name, at most 13 characters.
    o.AddPair(QStringLiteral("softDescriptor"), Ascii(Texto(recurso, "NOME")).left(13));
    return o.ToString().toUtf8();
}

QString IdLinkCheckout(const TQuery& p, QString& recusa)
{
    if (Texto(p, "ID_LINK").isEmpty()) recusa = QStringLiteral("ID Link Checkout Cielo não localizado, Verifique.");
    return Texto(p, "ID_LINK");
}

} // namespace

QString TCieloCheckout::CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    static const TOperacao op{"CriarLinkPagamento", "POST", [](const TQuery&, QString&) { return QString(); },
                              [](TCieloCheckout& c, const TQuery& p, const QString& resposta) { c.GravaRetornoLink(p, resposta, QStringLiteral("I")); },
                              [](const TQuery& p, const TQuery& recurso) { return CorpoLinkCheckout(p, recurso, true); }};
    try {
        AtualizaPercentualPreAutorizacao(AIdPedido);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        return ExceptionText(e);
    }
    return Executa(op, AIdPedido, AJsonRetorno);
}

// The order's pre-authorised share is brought up to date (and committed) before its link
// is made from it.
void TCieloCheckout::AtualizaPercentualPreAutorizacao(const QString& AIdPedido)
{
    const QString id = AIdPedido.trimmed();
    if (id.isEmpty() || id == QLatin1String("0")) return;
    double pedido = 0;
    if (!TryStrToFloat(id, pedido)) pedido = 0;
    ExecutaTransacao(QStringLiteral("BEGIN NORVA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO(p_sequencial_pedido => :p_sequencial_pedido); END;"),
                     {{"p_sequencial_pedido", pedido}});
}

QString TCieloCheckout::AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    static const TOperacao op{"AtualizarLinkPagamento", "PUT", IdLinkCheckout,
                              [](TCieloCheckout& c, const TQuery& p, const QString& resposta) { c.GravaRetornoLink(p, resposta, QStringLiteral("U")); },
                              [](const TQuery& p, const TQuery& recurso) { return CorpoLinkCheckout(p, recurso, false); }};
    return Executa(op, AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    static const TOperacao op{"ConsultarLinkPagamento", "GET", IdLinkCheckout,
                              [](TCieloCheckout& c, const TQuery& p, const QString& resposta) { c.GravaRetornoLink(p, resposta, QStringLiteral("G")); }};
    return Executa(op, AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno)
{
    static const TOperacao op{"ConsultarPagamentoIDLink", "GET",
                              [](const TQuery& p, QString& recusa) { return IdLinkCheckout(p, recusa) + QStringLiteral("/payments"); },
                              [](TCieloCheckout& c, const TQuery& p, const QString& resposta) { c.GravaRetornoPagamentosLink(p, resposta); },
                              nullptr, true};
    return Executa(op, AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno)
{
    static const TOperacao op{
        "CancelarTransacao", "PUT",
        [](const TQuery& p, QString& recusa) {
            if (Texto(p, "CARTAO_SITUACAO") == QLatin1String("C")) {
                recusa = QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique.");
                return QString();
            }
            const double enviado = Numero(p, "VALOR_ENVIADO");
            const double nota = p.FieldByName(QStringLiteral("VALOR_TITULOS")).IsNull() ? enviado : Numero(p, "VALOR_TITULOS");
            // Compared in cents, as the acquirer holds them.
            if (std::llround(enviado * 100) < std::llround(nota * 100)) {
                recusa = QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
                return QString();
            }
            const QString numero = Texto(p, "ORDER_NUMBER_LINK");
            return std::llround(enviado * 100) == std::llround(nota * 100) ? numero + QStringLiteral("/void")
                                                                            : numero + QStringLiteral("/void?amount=") + Centavos(nota);
        },
        [](TCieloCheckout& c, const TQuery& p, const QString& resposta) {
            const double nota = p.FieldByName(QStringLiteral("VALOR_TITULOS")).IsNull() ? Numero(p, "VALOR_ENVIADO") : Numero(p, "VALOR_TITULOS");
            c.GravaRetornoTransacao(p, resposta, nota, QStringLiteral("D"));
        }};
    return Executa(op, AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    static const TOperacao op{"ExcluirLinkPagamento", "DELETE", IdLinkCheckout,
                              [](TCieloCheckout& c, const TQuery& p, const QString& resposta) { c.GravaRetornoLink(p, resposta, QStringLiteral("D")); }};
    return Executa(op, AIdPedido, AJsonRetorno);
}

namespace {

// One row of the order's card history.
struct TEventoCartaoCheckout {
    double pedido = 0;
    QString operacao;
    int status = 0;
    double valor = 0;
    QString bandeira;
    QString codigoAutorizacao;
    TDateTime vigencia;
    TDateTime evento;  // when it happened at the acquirer; none: now
    QString link;      // the payment link's address, for a link's own rows
};

void GravaEventoCartaoCheckout(const TEventoCartaoCheckout& e)
{
    const double id = ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO"));
    auto h = Prepara(QStringLiteral(
        "insert into NORVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO,\n"
        " DATA, DATA_EVENTO, STATUS, VALOR, BANDEIRA, CODIGO_AUTORIZACAO, VIGENCIA_AUTORIZACAO, LINK_PREAUTORIZACAO)\n"
        "values (:ID_HISTORICO_TRANSACAO_CARTAO, :SEQUENCIAL_PEDIDO, :OPERACAO, :DATA, :DATA_EVENTO, :STATUS, :VALOR, :BANDEIRA,\n"
        " :CODIGO_AUTORIZACAO, :VIGENCIA_AUTORIZACAO, :LINK_PREAUTORIZACAO)"));
    h->ParamByName(QStringLiteral("LINK_PREAUTORIZACAO")).AsString(e.link);
    const TDateTime agora = Now();
    h->ParamByName(QStringLiteral("DATA")).AsDateTime(agora);
    h->ParamByName(QStringLiteral("DATA_EVENTO")).AsDateTime(e.evento.value > 0 ? e.evento : agora);
    h->ParamByName(QStringLiteral("ID_HISTORICO_TRANSACAO_CARTAO")).AsFloat(id);
    h->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(e.pedido);
    h->ParamByName(QStringLiteral("OPERACAO")).AsString(e.operacao);
    h->ParamByName(QStringLiteral("STATUS")).AsInteger(e.status);
    h->ParamByName(QStringLiteral("VALOR")).AsFloat(e.valor);
    h->ParamByName(QStringLiteral("BANDEIRA")).AsString(e.bandeira);
    h->ParamByName(QStringLiteral("CODIGO_AUTORIZACAO")).AsString(e.codigoAutorizacao);
    TParam& v = h->ParamByName(QStringLiteral("VIGENCIA_AUTORIZACAO"));
    v.DataType(ftDateTime);
    if (e.vigencia.Days() > 0) v.AsDateTime(e.vigencia);
    else v.Clear();
    h->ExecSQL();
}

// The total of the order's titles, else the amount last sent for card payment.
double ValorNotaCheckout(const TQuery& p)
{
    return p.FieldByName(QStringLiteral("VALOR_TITULOS")).IsNull() ? Numero(p, "VALOR_ENVIADO") : Numero(p, "VALOR_TITULOS");
}

QString OrderNumberCheckout(const TQuery& p, QString& recusa)
{
    if (Texto(p, "ORDER_NUMBER_LINK").isEmpty()) recusa = QStringLiteral("Order Number Link não gerado para o pedido, Verifique.");
    return Texto(p, "ORDER_NUMBER_LINK");
}

} // namespace

void TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno, QString& AResultado)
{
    static const TOperacao op{"ConsultarPagamentoCheckoutOrderNumber", "GET", OrderNumberCheckout,
                              [](TCieloCheckout& c, const TQuery& p, const QString& resposta) { c.GravaRetornoPagamento(p, resposta); }};
    AResultado = Executa(op, AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::CapturarTransacao(const QString& AIdPedido)
{
    static const TOperacao op{"CapturarTransacao", "PUT",
                              [](const TQuery& p, QString& recusa) {
                                  const QString numero = OrderNumberCheckout(p, recusa);
                                  if (!recusa.isEmpty()) return QString();
                                  // Compared in cents, as the acquirer holds them: a capture never
                                  // takes more than was sent, and takes the invoice total when less.
                                  const qint64 enviado = std::llround(Numero(p, "VALOR_ENVIADO") * 100);
                                  const qint64 nota = std::llround(ValorNotaCheckout(p) * 100);
                                  if (enviado < nota) {
                                      recusa = QStringLiteral(
                                          "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
                                      return QString();
                                  }
                                  return enviado == nota ? numero + QStringLiteral("/capture")
                                                         : numero + QStringLiteral("/capture?amount=") + Centavos(ValorNotaCheckout(p));
                              },
                              [](TCieloCheckout& c, const TQuery& p, const QString& resposta) {
                                  c.GravaRetornoTransacao(p, resposta, ValorNotaCheckout(p), QStringLiteral("U"));
                              }};
    QString json;
    return Executa(op, AIdPedido, json);
}

// A cancelled card event on the order's history ('C', status 5).
void TCieloCheckout::RegistraHistorico(double pedido, double valor)
{
    if (valor > 0) {
        auto u = Prepara(QStringLiteral("update NORVA_VEN.PEDIDO set CARTAO_SITUACAO = 'C' where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
        u->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(pedido);
        u->ExecSQL();
    }
    const double id = ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO"));
    auto h = Prepara(QStringLiteral(
        "insert into NORVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO,\n"
        " DATA, DATA_EVENTO, STATUS, VALOR)\n"
        "values (:ID_HISTORICO_TRANSACAO_CARTAO, :SEQUENCIAL_PEDIDO, 'C', SYSDATE, SYSDATE, 5, :VALOR)"));
    h->ParamByName(QStringLiteral("ID_HISTORICO_TRANSACAO_CARTAO")).AsFloat(id);
    h->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(pedido);
    TParam& v = h->ParamByName(QStringLiteral("VALOR"));
    v.DataType(ftFloat);
    if (valor > 0) v.AsFloat(valor);
    else v.Clear();
    h->ExecSQL();
}

int TCieloCheckout::RetornaStatusPagamento(const QString& status)
{
    const QString s = status.trimmed().toUpper();
    static const struct {
        int numero;
        const char* textos[4];
    } kTabela[] = {{1, {"PENDENTE", "PENDING"}},
                   {2, {"PAGO", "PAID"}},
                   {3, {"NEGADO", "DENIED"}},
                   {4, {"EXPIRADO", "EXPIRED"}},
                   {5, {"CANCELADO", "CANCELED", "ANULADO", "VOIDED"}},
                   {6, {"NÃO FINALIZADO", "NOT FINISHED"}},
                   {7, {"AUTORIZADO", "AUTHORIZED"}},
                   {8, {"CHARGEBACK"}}};
    for (const auto& linha : kTabela)
        for (const char* t : linha.textos)
            if (t && s == QString::fromUtf8(t)) return linha.numero;
    return 0;
}

namespace {

// The letters a payment status leaves: the card state of the order and the history's
// operation (a paid or authorised payment, a refusal, an expired or cancelled one).
struct TLetrasPagamento {
    QString cartao, historico, pedido;
};
bool LetrasDoStatusPagamento(int status, bool doLink, TLetrasPagamento& l)
{
    if (status == 2 || status == 7) l = {QStringLiteral("A"), doLink ? QStringLiteral("P") : QStringLiteral("F"), QStringLiteral("A")};
    else if (status == 3) l = {QStringLiteral("R"), QStringLiteral("C"), QStringLiteral("C")};
    else if (status == 4 || status == 5 || status == 8) l = {QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("C")};
    else return false;
    return true;
}

QJsonObject RespostaNaoVazia(const QString& resposta)
{
    if (resposta.trimmed().isEmpty()) throw Exception(QStringLiteral("Retorno da API vazio. Por favor verifique."));
    return QJsonDocument::fromJson(resposta.toUtf8()).object();
}

TDateTime DataIso(const QJsonValue& v)
{
    const QDateTime d = QDateTime::fromString(JSONValueText(v).trimmed(), Qt::ISODateWithMs);
    const QDateTime sem = d.isValid() ? d : QDateTime::fromString(JSONValueText(v).trimmed().left(19), Qt::ISODate);
    return sem.isValid() ? TDateTime::FromQDateTime(sem.toLocalTime()) : TDateTime();
}

} // namespace

// The capture ("U") or the void ("D") as the acquirer answered it: a capture that did not
// go through fails with the reason and records nothing.
void TCieloCheckout::GravaRetornoTransacao(const TQuery& pedido, const QString& resposta, double valor, const QString& letra)
{
    const QJsonObject o = RespostaNaoVazia(resposta);
    const int status = o.value(QStringLiteral("status")).toInt(JSONValueText(o.value(QStringLiteral("status"))).toInt());
    const bool captura = letra == QLatin1String("U");
    if (captura) {
        QString motivo;
        switch (status) {
        case 1:
        case 6: motivo = QStringLiteral("Transação em processamento"); break;
        case 3: motivo = QStringLiteral("Transação não autorizada"); break;
        case 4: motivo = QStringLiteral("Transação expirada"); break;
        case 5: motivo = QStringLiteral("Transação cancelada pelo logista"); break;
        case 8: motivo = QStringLiteral("Transação cancelada pelo cliente"); break;
        default: break;
        }
        if (!motivo.isEmpty()) throw Exception(QStringLiteral("Erro ao capturar a transação: ") + motivo);
    }
    if (status < 1 || status > 8) return;
    const double seq = Numero(pedido, "SEQUENCIAL_PEDIDO");
    TOwnTransaction tx(*TDatabase::FindDatabase(kDataBase));
    ::Executa(QStringLiteral("update NORVA_VEN.PEDIDO set CARTAO_SITUACAO = :CARTAO_SITUACAO where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
              {{"CARTAO_SITUACAO", captura ? QStringLiteral("A") : QStringLiteral("C")}, {"SEQUENCIAL_PEDIDO", seq}});
    TEventoCartaoCheckout e;
    e.pedido = seq;
    e.operacao = captura ? QStringLiteral("V") : QStringLiteral("C");
    e.status = status;
    e.valor = valor;
    GravaEventoCartaoCheckout(e);
    tx.Commit();
}

// The payment of the order's checkout, by its order number: its status, value, brand and
// authorisation code, the authorisation holding 360 hours after the payment finished.
void TCieloCheckout::GravaRetornoPagamento(const TQuery& pedido, const QString& resposta)
{
    const QJsonObject o = RespostaNaoVazia(resposta);
    const QJsonArray itens = o.value(QStringLiteral("cart")).toObject().value(QStringLiteral("items")).toArray();
    const QString unitario = itens.isEmpty() ? QStringLiteral("0") : JSONValueText(itens.first().toObject().value(QStringLiteral("unitPrice")));
    const QJsonObject pagamento = o.value(QStringLiteral("payment")).toObject();
    const int status = RetornaStatusPagamento(JSONValueText(pagamento.value(QStringLiteral("status"))));
    TLetrasPagamento letras;
    if (!LetrasDoStatusPagamento(status, false, letras)) return;
    const double seq = Numero(pedido, "SEQUENCIAL_PEDIDO");
    TOwnTransaction tx(*TDatabase::FindDatabase(kDataBase));
    // An order without a card state moves as well: a comparison with an empty state
    // would leave it behind.
    ::Executa(QStringLiteral("update NORVA_VEN.PEDIDO set CARTAO_SITUACAO = :CARTAO_SITUACAO\n"
                             " where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                             "   and (CARTAO_SITUACAO is null or CARTAO_SITUACAO <> :CARTAO_SITUACAO)"),
              {{"CARTAO_SITUACAO", letras.cartao}, {"SEQUENCIAL_PEDIDO", seq}});
    TEventoCartaoCheckout e;
    e.pedido = seq;
    e.operacao = letras.historico;
    e.status = status;
    e.valor = unitario.toDouble() / 100.0;
    e.bandeira = JSONValueText(pagamento.value(QStringLiteral("brand")));
    e.codigoAutorizacao = JSONValueText(pagamento.value(QStringLiteral("authorizationCode")));
    e.evento = DataIso(pagamento.value(QStringLiteral("createdDate")));
    const TDateTime fim = DataIso(pagamento.value(QStringLiteral("finishedDate")));
    if (fim.value > 0) e.vigencia = TDateTime(fim.value + 15.0);
    GravaEventoCartaoCheckout(e);
    tx.Commit();
}

// The API's token, renewed first when its validity has passed (an empty validity counts
// as passed) through the API's "Token" resource with its Basic credentials.
QString TCieloCheckout::ValidaToken(double idApi, const QString& AIdPedido)
{
    auto api = Consulta(QStringLiteral("SELECT ID_INTEGRACAO_API, NOME, TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA, TRIM(TOKEN) TOKEN,\n"
                                       "       VALIDADE_TOKEN\n"
                                       "  FROM NORVA_MAT.INTEGRACAO_API\n"
                                       " WHERE ID_INTEGRACAO_API = :id_integracao_api"),
                        {{"id_integracao_api", idApi}});
    const TField& validade = api->FieldByName(QStringLiteral("VALIDADE_TOKEN"));
    if (!api->IsEmpty() && !validade.IsNull() && Now().value < validade.AsDateTime().value)
        return api->FieldByName(QStringLiteral("TOKEN")).AsString();
    try {
        TVantorelCheckoutConn conexao(nullptr);
        const QString id = FloatToStr(idApi);
        int status = 0;
        QString resposta;
        const bool registrado = conexao.RecursoHabilitado(id, QStringLiteral("Token"));
        const QString r = registrado ? conexao.RequestJson(id, QStringLiteral("I"), conexao.RetornaNomeServico(id, QStringLiteral("Token")),
                                                           QString(), AIdPedido, TJSONObject(), QString(), status, resposta,
                                                           QStringLiteral("I"), BASIC, false, true)
                                     : QString();
        if (r != QLatin1String("OK") || status < 200 || status > 299) throw Exception(QStringLiteral("Falha ao gerar o Token de Autenticação."));
        const QJsonObject o = ParseJSONObject(resposta);
        const QString token = JSONValueText(o.value(QStringLiteral("access_token")));
        const double segundos = JSONValueText(o.value(QStringLiteral("expires_in"))).toDouble();
        ::Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API\n"
                                 "   SET TOKEN = :TOKEN,\n"
                                 "       VALIDADE_TOKEN = :VALIDADE_TOKEN\n"
                                 " WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API"),
                  {{"TOKEN", token}, {"VALIDADE_TOKEN", TDateTime(Now().value + segundos / 86400.0)}, {"ID_INTEGRACAO_API", idApi}});
        return token;
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Falha ao gerar novo token."));
    }
}

// Whether the order's authorisation still holds: it has an authorisation row ('A') and the
// latest validity of those rows (or the order's delivery date when they have none) is not
// before the database's now.
bool TCieloCheckout::AutorizacaoVigente(double pedido)
{
    auto q = Consulta(QStringLiteral("SELECT CASE WHEN COUNT(*) > 0 AND NVL(MAX(H.VIGENCIA_AUTORIZACAO), MAX(P.DATA_ENTREGA)) >= SYSDATE\n"
                                     "            THEN 1 ELSE 0 END VIGENTE\n"
                                     "  FROM NORVA_VEN.HISTORICO_TRANSACAO_CARTAO H,\n"
                                     "       NORVA_VEN.PEDIDO P\n"
                                     " WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                                     "   AND H.OPERACAO = 'A'\n"
                                     "   AND P.SEQUENCIAL_PEDIDO = H.SEQUENCIAL_PEDIDO"),
                      {{"SEQUENCIAL_PEDIDO", pedido}});
    return !q->IsEmpty() && q->FieldByName(QStringLiteral("VIGENTE")).AsInteger() == 1;
}

// The payments made through the order's link: the first order's payment, by its status,
// moves the order and its card state and leaves a history row; its order number is kept.
void TCieloCheckout::GravaRetornoPagamentosLink(const TQuery& pedido, const QString& resposta)
{
    const QJsonObject o = RespostaNaoVazia(resposta);
    const QJsonArray pedidos = o.value(QStringLiteral("orders")).toArray();
    if (pedidos.isEmpty()) return;
    const QJsonObject primeiro = pedidos.first().toObject();
    const QJsonObject pagamento = primeiro.value(QStringLiteral("payment")).toObject();
    const int status = RetornaStatusPagamento(JSONValueText(pagamento.value(QStringLiteral("status"))));
    TLetrasPagamento letras;
    if (!LetrasDoStatusPagamento(status, true, letras)) return;
    const double seq = Numero(pedido, "SEQUENCIAL_PEDIDO");
    const TDateTime agora = Now();
    // Written in the database's replication mode, as the suite writes card events.
    ::Executa(QStringLiteral("BEGIN NORVA.PKG_RPL.ENABLE_REPLICATION_MODE; END;"));
    try {
        TOwnTransaction tx(*TDatabase::FindDatabase(kDataBase));
        ::Executa(QStringLiteral("update NORVA_VEN.PEDIDO\n"
                                 "   set ORDER_NUMBER_LINK = NVL(:ORDER_NUMBER_LINK, ORDER_NUMBER_LINK),\n"
                                 "       SITUACAO = :SITUACAO,\n"
                                 "       CARTAO_SITUACAO = :CARTAO_SITUACAO,\n"
                                 "       DATA_ALTERACAO = :DATA_ALTERACAO\n"
                                 " where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                  {{"ORDER_NUMBER_LINK", JSONValueText(primeiro.value(QStringLiteral("orderNumber"))).trimmed()}, {"SITUACAO", letras.pedido},
                   {"CARTAO_SITUACAO", letras.cartao}, {"DATA_ALTERACAO", agora}, {"SEQUENCIAL_PEDIDO", seq}});
        TEventoCartaoCheckout e;
        e.pedido = seq;
        e.operacao = letras.historico;
        e.status = status;
        e.valor = JSONValueText(pagamento.value(QStringLiteral("price"))).toDouble() / 100.0;
        e.evento = DataIso(pagamento.value(QStringLiteral("createdDate")));
        e.vigencia = TDateTime(agora.value + 15.0);
        GravaEventoCartaoCheckout(e);
        tx.Commit();
    } catch (...) {
        ::Executa(QStringLiteral("BEGIN NORVA.PKG_RPL.DISABLE_REPLICATION_MODE; END;"));
        throw;
    }
    ::Executa(QStringLiteral("BEGIN NORVA.PKG_RPL.DISABLE_REPLICATION_MODE; END;"));
}

// The link the acquirer made, changed or showed: kept on the order (sent, card state 'P')
// with an authorisation row of its value until its expiry (360 hours when it gives none),
// and the customer's notification of the link.
void TCieloCheckout::GravaRetornoLink(const TQuery& pedido, const QString& resposta, const QString& letra)
{
    const double seq = Numero(pedido, "SEQUENCIAL_PEDIDO");
    if (letra == QLatin1String("D")) {
        // The link is gone: the order forgets it and its card state is cancelled.
        TOwnTransaction tx(*TDatabase::FindDatabase(kDataBase));
        ::Executa(QStringLiteral("update NORVA_VEN.PEDIDO set ID_LINK = null, URL_LINK = null, CARTAO_SITUACAO = 'C'"
                                 " where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                  {{"SEQUENCIAL_PEDIDO", seq}});
        RegistraHistorico(seq, 0);
        tx.Commit();
        return;
    }
    const QJsonObject o = RespostaNaoVazia(resposta);
    const TDateTime agora = Now();
    const TDateTime expira = DataIso(o.value(QStringLiteral("expirationDate")));
    const QString endereco = JSONValueText(o.value(QStringLiteral("shortUrl"))).trimmed();
    TOwnTransaction tx(*TDatabase::FindDatabase(kDataBase));
    ::Executa(QStringLiteral("update NORVA_VEN.PEDIDO set ID_LINK = :ID_LINK, URL_LINK = :URL_LINK, SITUACAO = 'E', CARTAO_SITUACAO = 'P'"
                             " where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
              {{"ID_LINK", JSONValueText(o.value(QStringLiteral("id"))).trimmed()}, {"URL_LINK", endereco}, {"SEQUENCIAL_PEDIDO", seq}});
    TEventoCartaoCheckout e;
    e.pedido = seq;
    e.operacao = QStringLiteral("A");
    e.status = 1;
    e.valor = JSONValueText(o.value(QStringLiteral("price"))).toDouble() / 100.0;
    e.vigencia = expira.value > 0 ? expira : TDateTime(agora.value + 15.0);
    e.link = endereco;
    GravaEventoCartaoCheckout(e);
    ::Executa(QStringLiteral("BEGIN NORVA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(:p_sequencial_pedido); END;"), {{"p_sequencial_pedido", seq}});
    tx.Commit();
}
