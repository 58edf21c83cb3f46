/*
 * Runs an order's card checkout against the acquirer's API: the payment link, the queries of its
 * payments, the capture and the void. An operation is a static TOperacao table handed to Executa,
 * which reads the order, checks it, renews the token, sends the request and lets the table's grava
 * record the reply. The recording methods change the order and add a card-history row in one
 * transaction. Those rows feed later calls: the latest one supplies the amount sent, and the 'A'
 * rows tell whether the authorisation still holds. TPedido holds the order during a call and must
 * go before the connection it was opened on.
 */
#include "services/integrations/U_CieloCheckout.h"
#include "services/integrations/U_CamposJson.h"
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
#include <functional>

namespace {

// The order as the checkout reads it: its link and card state, its charging kind, and the
// amounts as texts of digits only (the number with its decimals, every "." and ","
// removed: currency in cents, weight in grams), as they go to the acquirer.
//   VALOR_ENVIADO     the value of the order's latest card-history row, 0 when none
//   VALOR_TOTAL_NOTA  the order's receivable titles, VALOR_ENVIADO when it has none
//   VALOR_TOTAL       the pre-authorised value of the order, 0 when null
//   PESO              per item: the weighed quantity once shipped, else for unit-priced
//                     items the quantity times the average stock weight (or the product's
//                     net weight), else the quantity
const char* const kPedidoCheckout = R"SQL(SELECT X.NUMERO_PEDIDO, X.SEQUENCIAL_PEDIDO, X.ID_LINK, X.ORDER_NUMBER_LINK, X.SITUACAO, X.CARTAO_SITUACAO,
       X.PREC_ACRESC_PRE_AUTORIZADO, X.TIPO_INTEGRACAO_API, X.ID_INTEGRACAO_API, X.ID_AUTO_TEXTO_INTEGRACAO,
       REPLACE(REPLACE(TO_CHAR(X.VALOR_ENVIADO, 'FM999999999990.00'), '.', ''), ',', '') VALOR_ENVIADO,
       REPLACE(REPLACE(TO_CHAR(NVL(X.VALOR_TITULOS, X.VALOR_ENVIADO), 'FM999999999990.00'), '.', ''), ',', '') VALOR_TOTAL_NOTA,
       REPLACE(REPLACE(TO_CHAR(X.VALOR_TOTAL, 'FM999999999990.00'), '.', ''), ',', '') VALOR_TOTAL,
       REPLACE(REPLACE(TO_CHAR(X.PESO, 'FM999999999990.000'), '.', ''), ',', '') PESO,
       SUBSTR(X.DESCRICAO_PRODUTOS, 1, 512) DESCRICAO_PRODUTOS,
       SUBSTR(X.DESCRICAO_SOMENTE_PRODUTO, 1, 512) DESCRICAO_SOMENTE_PRODUTO
  FROM (SELECT P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.ID_LINK, P.ORDER_NUMBER_LINK, P.SITUACAO, P.CARTAO_SITUACAO,
               E.PREC_ACRESC_PRE_AUTORIZADO, E.TIPO_INTEGRACAO_API, E.ID_INTEGRACAO_API, E.ID_AUTO_TEXTO_INTEGRACAO,
               NVL((SELECT H.VALOR
                      FROM NORVA_VEN.HISTORICO_TRANSACAO_CARTAO H
                     WHERE H.ID_HISTORICO_TRANSACAO_CARTAO = (SELECT MAX(H2.ID_HISTORICO_TRANSACAO_CARTAO)
                                                                FROM NORVA_VEN.HISTORICO_TRANSACAO_CARTAO H2
                                                               WHERE H2.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)), 0) VALOR_ENVIADO,
               (SELECT SUM(T.VALOR)
                  FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_FIN.TITULO_RECEBER T
                 WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER) VALOR_TITULOS,
               NVL(NORVA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(P.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,
               (SELECT NVL(SUM(CASE WHEN NVL(I.EXPEDIDO, 0) = 1 AND NVL(I.QUANTIDADE_PESO, 0) > 0 THEN I.QUANTIDADE_PESO
                                    WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)
                                    ELSE I.QUANTIDADE END), 0)
                  FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR
                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) PESO,
               (SELECT LISTAGG(RPAD(SUBSTR(NVL(PR.DESCRICAO, ' '), 1, 20), 20) || ' - ' ||
                               TO_CHAR(CASE WHEN NVL(I.EXPEDIDO, 0) = 1 AND NVL(I.QUANTIDADE_PESO, 0) > 0 THEN I.QUANTIDADE_PESO
                                            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)
                                            ELSE I.QUANTIDADE END, 'FM999G999G990D000') || '(KG) - ' ||
                               'R$ ' || TO_CHAR(NVL(I.VALOR_UNITARIO, 0) *
                                                CASE WHEN NVL(I.EXPEDIDO, 0) = 1 AND NVL(I.QUANTIDADE_PESO, 0) > 0 THEN I.QUANTIDADE_PESO
                                                     ELSE I.QUANTIDADE END, 'FM999G999G990D00') || '|', '')
                         WITHIN GROUP (ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)
                  FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR
                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) DESCRICAO_PRODUTOS,
               (SELECT LISTAGG(RPAD(SUBSTR(NVL(PR.DESCRICAO, ' '), 1, 20), 20) || '|', '')
                         WITHIN GROUP (ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)
                  FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR
                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) DESCRICAO_SOMENTE_PRODUTO
          FROM NORVA_VEN.PEDIDO P, NORVA_FIN.ESPECIE_COBRANCA E
         WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           AND E.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA) X)SQL";

// Trimmed, so that a link id or order number made of blanks counts as missing in the checks below.
QString Texto(const TQuery& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString().trimmed(); }
// Null reads as 0. An order without a charging kind, which the outer join of kPedidoCheckout lets
// through, thus has integration type 0 and is refused by Executa.
double Numero(const TQuery& q, const char* campo)
{
    const TField& f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? 0 : f.AsFloat();
}
// A key as text: its shortest decimal form.
QString Chave(const TQuery& q, const char* campo) { return FloatToStr(Numero(q, campo)); }
// An amount of the order as the acquirer holds it (cents, grams): digits only.
qint64 Digitos(const TQuery& q, const char* campo) { return Texto(q, campo).toLongLong(); }

// One row of the order's card history.
struct TEventoCartaoCheckout {
    double pedido = 0;
    // The letters written below: 'A' for a link made, changed or shown, 'P' for a payment through
    // the link, 'F' for one found by order number, 'V' for a capture and 'C' for a refusal, an
    // expiry, a void or a deleted link.
    QString operacao;
    // Numbered as in RetornaStatusPagamento, 1 to 8; link rows use 1 and a deleted link 5.
    int status = 0;
    bool semValor = false;  // the value left empty (a deleted link)
    // In currency units, not cents: the callers divide the acquirer's amounts by 100 first.
    double valor = 0;
    QString bandeira;
    QString codigoAutorizacao;
    // Left unset by captures, voids and deletions, and then stored as null.
    TDateTime vigencia;
    TDateTime evento;  // when it happened at the acquirer; none: now
    QString link;      // the payment link's address, for a link's own rows
};

// The order of these ids matters: kPedidoCheckout takes the row with the highest id as the order's
// latest.
const char* const kSqlSequenciaHistorico = "SELECT NORVA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL SEQUENCIAL FROM DUAL";
const char* const kSqlInsereHistorico =
    "insert into NORVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO,\n"
    " DATA, DATA_EVENTO, STATUS, VALOR, BANDEIRA, CODIGO_AUTORIZACAO, VIGENCIA_AUTORIZACAO, LINK_PREAUTORIZACAO)\n"
    "values (:ID_HISTORICO_TRANSACAO_CARTAO, :SEQUENCIAL_PEDIDO, :OPERACAO, :DATA, :DATA_EVENTO, :STATUS, :VALOR, :BANDEIRA,\n"
    " :CODIGO_AUTORIZACAO, :VIGENCIA_AUTORIZACAO, :LINK_PREAUTORIZACAO)";

// Takes an id from the sequence and inserts the row with it. It opens no transaction of its own:
// the callers hold one, so that the history row and the change to the order are committed together
// or not at all.
void GravaEventoCartaoCheckout(TDatabase& base, const TEventoCartaoCheckout& e)
{
    const double id = Consulta(base, QString::fromUtf8(kSqlSequenciaHistorico))->FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
    auto h = Prepara(base, QString::fromUtf8(kSqlInsereHistorico));
    h->ParamByName(QStringLiteral("LINK_PREAUTORIZACAO")).AsString(e.link);
    // Read once, so that DATA and DATA_EVENTO are equal when the acquirer gave no time for the
    // event.
    const TDateTime agora = Now();
    h->ParamByName(QStringLiteral("DATA")).AsDateTime(agora);
    h->ParamByName(QStringLiteral("DATA_EVENTO")).AsDateTime(e.evento.value > 0 ? e.evento : agora);
    h->ParamByName(QStringLiteral("ID_HISTORICO_TRANSACAO_CARTAO")).AsFloat(id);
    h->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(e.pedido);
    h->ParamByName(QStringLiteral("OPERACAO")).AsString(e.operacao);
    h->ParamByName(QStringLiteral("STATUS")).AsInteger(e.status);
    TParam& valor = h->ParamByName(QStringLiteral("VALOR"));
    // The type is set before the value may be cleared, so that a null still goes to the database
    // as a number. The validity date below is handled the same way.
    valor.DataType(ftFloat);
    // A null value on the latest row makes VALOR_ENVIADO 0 the next time the order is read,
    // through the NVL in kPedidoCheckout.
    if (e.semValor) valor.Clear();
    else valor.AsFloat(e.valor);
    h->ParamByName(QStringLiteral("BANDEIRA")).AsString(e.bandeira);
    h->ParamByName(QStringLiteral("CODIGO_AUTORIZACAO")).AsString(e.codigoAutorizacao);
    TParam& v = h->ParamByName(QStringLiteral("VIGENCIA_AUTORIZACAO"));
    v.DataType(ftDateTime);
    if (e.vigencia.Days() > 0) v.AsDateTime(e.vigencia);
    else v.Clear();
    h->ExecSQL();
}

// A blank reply throws, and the callers call this before they open their transaction, so nothing
// has been written by then. Text that does not parse as a JSON object gives an object without
// members.
QJsonObject RespostaNaoVazia(const QString& resposta)
{
    if (resposta.trimmed().isEmpty()) throw Exception(QStringLiteral("Retorno da API vazio. Por favor verifique."));
    return QJsonDocument::fromJson(resposta.toUtf8()).object();
}

TDateTime DataIso(const QJsonValue& v)
{
    // The second attempt keeps only the first 19 characters, ten of date, the "T" and eight of
    // time, for texts whose tail Qt does not parse. An offset lost with the tail means the time is
    // taken as local. With an offset the result is converted to local time. When both attempts
    // fail the caller gets an empty TDateTime, which it recognises by testing value > 0.
    const QDateTime d = QDateTime::fromString(JSONValueText(v).trimmed(), Qt::ISODateWithMs);
    const QDateTime sem = d.isValid() ? d : QDateTime::fromString(JSONValueText(v).trimmed().left(19), Qt::ISODate);
    return sem.isValid() ? TDateTime::FromQDateTime(sem.toLocalTime()) : TDateTime();
}

// 360 hours: how long an authorisation holds when the acquirer gives no expiry.
constexpr double kVigenciaPadraoDias = 15.0;

// The letters a payment status leaves: the card state of the order, the history's
// operation and the order's own state (a paid or authorised payment, a refusal, an
// expired or cancelled one).
struct TLetrasPagamento {
    // These go, in this order, to PEDIDO.CARTAO_SITUACAO, to OPERACAO of the history row and to
    // PEDIDO.SITUACAO. The query by order number leaves the last one unused.
    QString cartao, historico, pedido;
};
// False, with the letters untouched, for a status that settles nothing (1 pending, 6 not finished,
// 0 unknown); the callers then write nothing. The origin of the payment changes only the history
// letter of a good payment: status 7 gives A, P, A through the link and A, F, A by order number.
bool LetrasDoStatusPagamento(int status, bool doLink, TLetrasPagamento& l)
{
    if (status == 2 || status == 7) l = {QStringLiteral("A"), doLink ? QStringLiteral("P") : QStringLiteral("F"), QStringLiteral("A")};
    else if (status == 3) l = {QStringLiteral("R"), QStringLiteral("C"), QStringLiteral("C")};
    else if (status == 4 || status == 5 || status == 8) l = {QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("C")};
    else return false;
    return true;
}

} // namespace

// What one operation asks of the acquirer: its registered resource, the method letter,
// the path parameter from the order and what records an accepted reply.
struct TCieloCheckout::TOperacao {
    // The tables below fill these members by position, so a member added or moved here shifts
    // their initialisers. The resource name is looked up twice, once to see whether it is enabled
    // and once for its path.
    const char* recurso;
    // I, U, G or D. It describes the request and not what is recorded: a void is sent with "U",
    // like a capture, but recorded with "D".
    const char* letra;
    // The path parameter from the order, or a refusal (message set).
    std::function<QString(const TQuery& pedido, QString& recusa)> parametro;
    std::function<void(TCieloCheckout& c, const TQuery& pedido, const QString& resposta, TDatabase& conexao)> grava;
    // The JSON body of the call; none: an empty object.
    std::function<void(const TQuery& pedido, TJSONObject& corpo)> corpo;
    // A query of the link's payments: a link the acquirer no longer knows after the
    // authorisation period counts as an expired payment.
    bool verificaVigencia = false;
    // Set for the creation of a link, whose pre-authorised share Executa updates before it reads
    // the order.
    bool criacao = false;
};

TCieloCheckout::TCieloCheckout(TComponent* owner) : TComponent(owner) { Name(QStringLiteral("CieloCheckout")); }

TCieloCheckout::~TCieloCheckout() = default;

// The same text that Executa opens; it needs the parameter SEQUENCIAL_PEDIDO.
QString TCieloCheckout::ComandoPedido() { return QString::fromUtf8(kPedidoCheckout); }

QString TCieloCheckout::getCamposJsonString(const QString& json, const QString& value)
{
    return CampoJsonTexto(json, value);
}

// The common path of the operations. It answers "OK" or a message for the user, and a refusal or a
// failed request returns before grava, so neither records anything. Exceptions derived from
// std::exception come back as their text too, except EAbort, which goes on to the caller.
QString TCieloCheckout::Executa(const TOperacao& op, const QString& AIdPedido, QString& AJsonRetorno)
{
    const QString recurso = QString::fromLatin1(op.recurso);
    const QString letra = QString::fromLatin1(op.letra);
    try {
        TVantorelCheckoutConn modulo(nullptr);
        TDatabase& conexao = modulo.Conexao();
        // The order query lives on the module's connection: it goes with the module.
        struct Fecha {
            std::unique_ptr<TQuery>& q;
            // Runs on each way out of the block, by return or by exception. Because fecha is
            // declared after modulo it is destroyed first, while the connection under the query
            // still exists.
            ~Fecha() { q.reset(); }
        } fecha{TPedido};
        // Has to come before the query is opened, so that the amounts in TPedido are read after
        // the update.
        if (op.criacao) AtualizaPercentualPreAutorizacao(AIdPedido, conexao);
        double chave = 0;
        // Text that is no number becomes key 0 and is looked up like another key, so when no order
        // has it the caller gets the "not found" message and not a conversion error.
        if (!TryStrToFloat(AIdPedido.trimmed(), chave)) chave = 0;
        TPedido = Prepara(conexao, QString::fromUtf8(kPedidoCheckout), {{"SEQUENCIAL_PEDIDO", chave}});
        TPedido->Open();
        if (TPedido->IsEmpty()) return QStringLiteral("Pedido não foi encontrado, Verifique.");
        if (Numero(*TPedido, "TIPO_INTEGRACAO_API") != 1)
            return QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
        QString recusa;
        // Asked before the token and the request, so a refusal costs no call to the acquirer. Only
        // recusa tells of a refusal: the returned text may be filled even then, as when
        // ConsultarPagamentoIDLink adds "/payments" to an empty link id.
        const QString parametro = op.parametro ? op.parametro(*TPedido, recusa) : QString();
        if (!recusa.isEmpty()) return recusa;

        const QString idApi = Chave(*TPedido, "ID_INTEGRACAO_API");
        if (modulo.RecursoHabilitado(idApi, recurso)) {
            // The token is checked just before the request that needs it, and only for an enabled
            // resource. A failed renewal throws and ends the operation here with its message.
            ValidaToken(AIdPedido, idApi, conexao);
            const QString caminho = modulo.RetornaNomeServico(idApi, recurso);
            TJSONObject corpo;
            if (op.corpo) op.corpo(*TPedido, corpo);
            int status = 0;
            // Worked out before the request because RequestJson takes the answer as an argument.
            // The operations that do not check the validity pass true.
            const bool vigente = op.verificaVigencia ? AutorizacaoVigente(Numero(*TPedido, "SEQUENCIAL_PEDIDO")) : true;
            // The reply lands in AJsonRetorno, which serves both grava below and the caller. The
            // HTTP status is not looked at here; the returned text decides.
            const QString resultado = modulo.RequestJson(idApi, letra, caminho, recurso, AIdPedido, corpo, parametro, status, AJsonRetorno,
                                                         letra, OAUTH2, op.verificaVigencia, vigente);
            if (resultado != QLatin1String("OK")) return resultado;
        }
        // The order passed on is the one read before the request, so grava sees the amounts and
        // states the request was built from. An exception thrown there, as for a capture the
        // acquirer refused, becomes the returned message through the handler below.
        if (op.grava) op.grava(*this, *TPedido, AJsonRetorno, conexao);
        return QStringLiteral("OK");
    } catch (const EAbort&) {
        // An abort stays an exception for the caller; the other failures become text.
        throw;
    } catch (const std::exception& e) {
        return ExceptionText(e);
    }
}

namespace {

// The link object of an order, members in the acquirer's order; the creation shows the
// description, an update leaves that as it was.
void CorpoLinkCheckout(const TQuery& p, TJSONObject& o, bool criacao)
{
    // Order 1234 gives the name "Pedido (1234)" and the soft descriptor "Pedido1234".
    const QString numero = Chave(p, "NUMERO_PEDIDO");
    o.AddPair(QStringLiteral("Type"), QStringLiteral("Asset"));
    o.AddPair(QStringLiteral("name"), QStringLiteral("Pedido (") + numero + QLatin1Char(')'));
    // Taken without trimming, unlike the other texts: the query pads each product name to 20
    // characters, and that layout is kept as it is.
    o.AddPair(QStringLiteral("description"), p.FieldByName(QStringLiteral("DESCRICAO_PRODUTOS")).AsString());
    // Sent as the text "true", not as a JSON boolean.
    if (criacao) o.AddPair(QStringLiteral("showDescription"), QStringLiteral("true"));
    // Both amounts go as digits only: 150.00 becomes "15000" and a weight of 2.5 becomes "2500",
    // as the query formats with two and three decimals before it removes the separators.
    o.AddPair(QStringLiteral("price"), Texto(p, "VALOR_TOTAL"));
    o.AddPair(QStringLiteral("weight"), Texto(p, "PESO"));
    TJSONObject frete;
    frete.AddPair(QStringLiteral("type"), QStringLiteral("Free"));
    o.AddPair(QStringLiteral("shipping"), frete);
    o.AddPair(QStringLiteral("SoftDescriptor"), QStringLiteral("Pedido") + numero);
}

// Serves the operations that need an existing link. The empty id is still returned with the
// refusal, and Executa stops on the message before it is used.
QString IdLinkCheckout(const TQuery& p, QString& recusa)
{
    if (Texto(p, "ID_LINK").isEmpty()) recusa = QStringLiteral("ID Link Checkout Cielo não localizado, Verifique.");
    return Texto(p, "ID_LINK");
}

// ORDER_NUMBER_LINK is filled by GravaRetornoPagamentosLink, so a query of the link's payments
// must have recorded one before this query can run.
QString OrderNumberCheckout(const TQuery& p, QString& recusa)
{
    if (Texto(p, "ORDER_NUMBER_LINK").isEmpty()) recusa = QStringLiteral("Order Number Link não gerado para o pedido, Verifique.");
    return Texto(p, "ORDER_NUMBER_LINK");
}

// The path of a capture or a void: the whole transaction when the invoice total is what
// was sent, else "?amount=" and the invoice total in cents; never more than was sent.
QString CaminhoTransacao(const TQuery& p, QString& recusa, const char* acao)
{
    // Compared as whole cents, so equality is exact, which a comparison of floating-point amounts
    // would not ensure. An order without titles has the sent value as its invoice total and takes
    // the whole transaction.
    const qint64 enviado = Digitos(p, "VALOR_ENVIADO");
    const qint64 nota = Digitos(p, "VALOR_TOTAL_NOTA");
    if (enviado < nota) {
        recusa = QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
        return QString();
    }
    // With 100.00 sent, an invoice of 100.00 gives "<order number>/capture", one of 80.00 adds
    // "?amount=8000", and one of 120.00 was refused above. A capture of 80.00 then writes a
    // history row of 80.00, so a later void with the same invoice finds both amounts equal and
    // covers the whole transaction.
    const QString caminho = Texto(p, "ORDER_NUMBER_LINK") + QLatin1Char('/') + QLatin1String(acao);
    return enviado == nota ? caminho : caminho + QStringLiteral("?amount=") + Texto(p, "VALOR_TOTAL_NOTA");
}

// Back from cents to currency for the history row: 8000 becomes 80.0.
double ValorNotaCheckout(const TQuery& p) { return double(Digitos(p, "VALOR_TOTAL_NOTA")) / 100.0; }

} // namespace

// The one operation without a path parameter, as there is no link to name yet. Here and in the
// operations below the table is static and shared by the calls, so its callbacks capture nothing
// and get the order, the reply and the connection as arguments.
QString TCieloCheckout::CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    static const TOperacao op{"CriarLinkPagamento", "I", nullptr,
                              [](TCieloCheckout& c, const TQuery& p, const QString& resposta, TDatabase& base) {
                                  c.GravaRetornoLink(p, resposta, base, QStringLiteral("I"));
                              },
                              [](const TQuery& p, TJSONObject& o) { CorpoLinkCheckout(p, o, true); }, false, true};
    return Executa(op, AIdPedido, AJsonRetorno);
}

// The order's pre-authorised share is brought up to date (and committed) before its link
// is made from it.
void TCieloCheckout::AtualizaPercentualPreAutorizacao(const QString& AIdPedido, TDatabase& conexao)
{
    const QString id = AIdPedido.trimmed();
    // An empty or zero id skips the update without an error; Executa then looks the order up and
    // reports what it finds.
    if (id.isEmpty() || id == QLatin1String("0")) return;
    double pedido = 0;
    if (!TryStrToFloat(id, pedido)) pedido = 0;
    // Committed on its own, so the new share stays even if the link is then refused or the request
    // fails. The statement is run by the free function ::Executa; without the "::" the name would
    // find the member Executa.
    TOwnTransaction tx(conexao);
    ::Executa(conexao, QStringLiteral("BEGIN NORVA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO(p_sequencial_pedido => :p_sequencial_pedido); END;"),
              {{"p_sequencial_pedido", pedido}});
    tx.Commit();
}

// Needs a link id on the order. The reply is recorded as a creation's is: the link is stored again
// and a new 'A' row becomes the latest, so the new price is the amount sent from then on.
QString TCieloCheckout::AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    static const TOperacao op{"AtualizarLinkPagamento", "U", IdLinkCheckout,
                              [](TCieloCheckout& c, const TQuery& p, const QString& resposta, TDatabase& base) {
                                  c.GravaRetornoLink(p, resposta, base, QStringLiteral("U"));
                              },
                              [](const TQuery& p, TJSONObject& o) { CorpoLinkCheckout(p, o, false); }};
    return Executa(op, AIdPedido, AJsonRetorno);
}

// This query writes as well. The link shown is stored on the order again, the states go back to
// 'E' and 'P', and an 'A' row and a notification are added.
QString TCieloCheckout::ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    static const TOperacao op{"ConsultarLinkPagamento", "G", IdLinkCheckout,
                              [](TCieloCheckout& c, const TQuery& p, const QString& resposta, TDatabase& base) {
                                  c.GravaRetornoLink(p, resposta, base, QStringLiteral("G"));
                              }};
    return Executa(op, AIdPedido, AJsonRetorno);
}

// Recorded without reading the reply, so the acquirer may answer a deletion with an empty body.
QString TCieloCheckout::ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    static const TOperacao op{"ExcluirLinkPagamento", "D", IdLinkCheckout,
                              [](TCieloCheckout& c, const TQuery& p, const QString& resposta, TDatabase& base) {
                                  c.GravaRetornoLink(p, resposta, base, QStringLiteral("D"));
                              }};
    return Executa(op, AIdPedido, AJsonRetorno);
}

// Asks for the payments under the link's own path. It is the operation that sets verificaVigencia,
// so Executa asks AutorizacaoVigente before sending; the nullptr before that flag means no body.
QString TCieloCheckout::ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno)
{
    static const TOperacao op{"ConsultarPagamentoIDLink", "G",
                              [](const TQuery& p, QString& recusa) { return IdLinkCheckout(p, recusa) + QStringLiteral("/payments"); },
                              [](TCieloCheckout& c, const TQuery& p, const QString& resposta, TDatabase& base) {
                                  c.GravaRetornoPagamentosLink(p, resposta, base);
                              },
                              nullptr, true};
    return Executa(op, AIdPedido, AJsonRetorno);
}

// Finds the payment by the order number kept from an earlier query of the link. Unlike that query,
// it moves the order's card state but not the order's own state.
QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno)
{
    static const TOperacao op{"ConsultarPagamentoCheckoutOrderNumber", "G", OrderNumberCheckout,
                              [](TCieloCheckout& c, const TQuery& p, const QString& resposta, TDatabase& base) {
                                  c.GravaRetornoPagamento(p, resposta, base);
                              }};
    return Executa(op, AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno)
{
    // The path and the recorded value both come from VALOR_TOTAL_NOTA of the same order row, so
    // the history shows the amount that was asked for.
    static const TOperacao op{"CapturarTransacao", "U",
                              [](const TQuery& p, QString& recusa) { return CaminhoTransacao(p, recusa, "capture"); },
                              [](TCieloCheckout& c, const TQuery& p, const QString& resposta, TDatabase& base) {
                                  c.GravaRetornoTransacao(p, resposta, base, ValorNotaCheckout(p), QStringLiteral("U"));
                              }};
    return Executa(op, AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno)
{
    static const TOperacao op{"CancelarTransacao", "U",
                              [](const TQuery& p, QString& recusa) {
                                  // Card state 'C' is left by an earlier void, a refused, expired
                                  // or cancelled payment or a deleted link; it is refused here
                                  // without asking the acquirer.
                                  if (Texto(p, "CARTAO_SITUACAO") == QLatin1String("C")) {
                                      recusa = QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique.");
                                      return QString();
                                  }
                                  return CaminhoTransacao(p, recusa, "void");
                              },
                              [](TCieloCheckout& c, const TQuery& p, const QString& resposta, TDatabase& base) {
                                  c.GravaRetornoTransacao(p, resposta, base, ValorNotaCheckout(p), QStringLiteral("D"));
                              }};
    return Executa(op, AIdPedido, AJsonRetorno);
}

// Turns the acquirer's status word, in Portuguese or English, into the number the history stores.
// Case and outer blanks do not matter, so " Paid " gives 2. An unknown word gives 0, for which
// LetrasDoStatusPagamento has no letters.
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
    // Rows with fewer than four words leave null slots, which are skipped. The comparison goes
    // through UTF-8 because one of the words has an accent.
    for (const auto& linha : kTabela)
        for (const char* t : linha.textos)
            if (t && s == QString::fromUtf8(t)) return linha.numero;
    return 0;
}

// The capture ("U") or the void ("D") as the acquirer answered it: a capture that did not
// go through fails with the reason and records nothing.
void TCieloCheckout::GravaRetornoTransacao(const TQuery& pedido, const QString& resposta, TDatabase& conexao, double valor,
                                           const QString& letra)
{
    const QJsonObject o = RespostaNaoVazia(resposta);
    // Accepts the status as a JSON number or as text: 2 and "2" both give 2, the text being
    // converted as the default of toInt. Text that is no number gives 0.
    const int status = o.value(QStringLiteral("status")).toInt(JSONValueText(o.value(QStringLiteral("status"))).toInt());
    const bool captura = letra == QLatin1String("U");
    if (captura) {
        QString motivo;
        // Of the statuses 1 to 8, only 2 (paid) and 7 (authorised) leave the reason empty and let
        // a capture be recorded.
        switch (status) {
        case 1:
        case 6: motivo = QStringLiteral("Transação em processamento"); break;
        case 3: motivo = QStringLiteral("Transação não autorizada"); break;
        case 4: motivo = QStringLiteral("Transação expirada"); break;
        case 5: motivo = QStringLiteral("Transação cancelada pelo logista"); break;
        case 8: motivo = QStringLiteral("Transação cancelada pelo cliente"); break;
        default: break;
        }
        // Thrown before the transaction opens, so the order keeps its card state and the message
        // reaches the caller through Executa.
        if (!motivo.isEmpty()) throw Exception(QStringLiteral("Erro ao capturar a transação: ") + motivo);
    }
    // A status outside 1 to 8 leaves the order and its history as they were.
    if (status < 1 || status > 8) return;
    const double seq = Numero(pedido, "SEQUENCIAL_PEDIDO");
    // The card state and the history row are committed together, so the order does not show a
    // capture or a void that its history lacks.
    TOwnTransaction tx(conexao);
    ::Executa(conexao, QStringLiteral("update NORVA_VEN.PEDIDO set CARTAO_SITUACAO = :CARTAO_SITUACAO where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
              {{"CARTAO_SITUACAO", captura ? QStringLiteral("A") : QStringLiteral("C")}, {"SEQUENCIAL_PEDIDO", seq}});
    TEventoCartaoCheckout e;
    e.pedido = seq;
    e.operacao = captura ? QStringLiteral("V") : QStringLiteral("C");
    e.status = status;
    e.valor = valor;
    GravaEventoCartaoCheckout(conexao, e);
    tx.Commit();
}

// The payment of the order's checkout, by its order number: its status, value, brand and
// authorisation code, the authorisation holding 360 hours after the payment finished.
void TCieloCheckout::GravaRetornoPagamento(const TQuery& pedido, const QString& resposta, TDatabase& conexao)
{
    const QJsonObject o = RespostaNaoVazia(resposta);
    const QJsonArray itens = o.value(QStringLiteral("cart")).toObject().value(QStringLiteral("items")).toArray();
    // The value comes from the first item of the cart, in cents: "15000" is stored as 150.00. An
    // empty cart gives 0.
    const QString unitario = itens.isEmpty() ? QStringLiteral("0") : JSONValueText(itens.first().toObject().value(QStringLiteral("unitPrice")));
    const QJsonObject pagamento = o.value(QStringLiteral("payment")).toObject();
    const int status = RetornaStatusPagamento(JSONValueText(pagamento.value(QStringLiteral("status"))));
    TLetrasPagamento letras;
    // A pending, unfinished or unknown payment ends here, before anything is written, so the query
    // can be repeated until the payment settles.
    if (!LetrasDoStatusPagamento(status, false, letras)) return;
    const double seq = Numero(pedido, "SEQUENCIAL_PEDIDO");
    TOwnTransaction tx(conexao);
    // Only a card state that differs moves; an order without one stays as it is (the
    // comparison with an empty state does not hold), its history row still written.
    ::Executa(conexao,
              QStringLiteral("update NORVA_VEN.PEDIDO set CARTAO_SITUACAO = :CARTAO_SITUACAO\n"
                             " where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                             "   and CARTAO_SITUACAO <> :CARTAO_SITUACAO"),
              {{"CARTAO_SITUACAO", letras.cartao}, {"SEQUENCIAL_PEDIDO", seq}});
    TEventoCartaoCheckout e;
    e.pedido = seq;
    e.operacao = letras.historico;
    e.status = status;
    e.valor = unitario.toDouble() / 100.0;
    e.bandeira = JSONValueText(pagamento.value(QStringLiteral("brand")));
    e.codigoAutorizacao = JSONValueText(pagamento.value(QStringLiteral("authorizationCode")));
    // Without a readable creation date the history row takes the time of writing as the time of
    // the event.
    e.evento = DataIso(pagamento.value(QStringLiteral("createdDate")));
    const TDateTime fim = DataIso(pagamento.value(QStringLiteral("finishedDate")));
    // TDateTime counts in days, so adding 15.0 moves the finish by 360 hours. Without a finish
    // date the validity stays unset and is stored as null.
    if (fim.value > 0) e.vigencia = TDateTime(fim.value + kVigenciaPadraoDias);
    GravaEventoCartaoCheckout(conexao, e);
    tx.Commit();
}

// The API's token is renewed first when its validity has passed (an empty validity counts
// as passed), through the API's "Token" resource with its Basic credentials, and stored
// on the operation's connection.
void TCieloCheckout::ValidaToken(const QString& AIdPedido, const QString& AIdAPI, TDatabase& conexao)
{
    // Read on the operation's connection, the same one the new token is written to further down.
    auto api = Consulta(conexao,
                        QStringLiteral("SELECT ID_INTEGRACAO_API, NOME, TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA, TRIM(TOKEN) TOKEN,\n"
                                       "       VALIDADE_TOKEN\n"
                                       "  FROM NORVA_MAT.INTEGRACAO_API\n"
                                       " WHERE ID_INTEGRACAO_API = :id_integracao_api"),
                        {{"id_integracao_api", AIdAPI.toDouble()}});
    const TField& validade = api->FieldByName(QStringLiteral("VALIDADE_TOKEN"));
    // The token is kept only while now is strictly before its validity; one that ends at this very
    // moment is renewed. An API without a row does not return here either and goes on to the
    // renewal.
    if (!api->IsEmpty() && !validade.IsNull() && Now().value < validade.AsDateTime().value) return;
    try {
        TVantorelCheckoutConn renovacao(nullptr);
        int status = 0;
        QString resposta;
        // When the "Token" resource is not enabled no request is made, and the empty result fails
        // the check below like a refused one.
        const bool registrado = renovacao.RecursoHabilitado(AIdAPI, QStringLiteral("Token"));
        const QString r = registrado ? renovacao.RequestJson(AIdAPI, QStringLiteral("I"), renovacao.RetornaNomeServico(AIdAPI, QStringLiteral("Token")),
                                                             QString(), AIdPedido, TJSONObject(), QString(), status, resposta,
                                                             QStringLiteral("I"), BASIC, false, true)
                                     : QString();
        // Both the module's "OK" and a status from 200 to 299 are needed before the stored token
        // is replaced. The message thrown here does not reach the user, as the handler below puts
        // its own in its place.
        if (r != QLatin1String("OK") || status < 200 || status > 299) throw Exception(QStringLiteral("Falha ao gerar o Token de Autenticação."));
        const QJsonObject o = ParseJSONObject(resposta);
        const QString token = JSONValueText(o.value(QStringLiteral("access_token")));
        // The lifetime comes in seconds and is divided by the 86400 of a day: 1200 seconds add
        // about 0.0139 days, or 20 minutes. Text that is no number counts as 0, so the token is
        // renewed again at the next operation.
        const double segundos = JSONValueText(o.value(QStringLiteral("expires_in"))).toDouble();
        ::Executa(conexao,
                  QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API\n"
                                 "   SET TOKEN = :TOKEN,\n"
                                 "       VALIDADE_TOKEN = :VALIDADE_TOKEN\n"
                                 " WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API"),
                  {{"TOKEN", token}, {"VALIDADE_TOKEN", TDateTime(Now().value + segundos / 86400.0)}, {"ID_INTEGRACAO_API", AIdAPI.toDouble()}});
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // Failures of the request, of the parsing and of the update end in this one message,
        // without their detail.
        throw Exception(QStringLiteral("Falha ao gerar novo token."));
    }
}

// Whether the order's authorisation still holds: it has an authorisation row ('A') and the
// latest validity of those rows (or the order's delivery date when they have none) is not
// before the database's now.
bool TCieloCheckout::AutorizacaoVigente(double pedido)
{
    // An aggregate without GROUP BY returns a row even when nothing matches, so the COUNT is what
    // makes an order without 'A' rows answer 0. Those rows are written by GravaRetornoLink. The
    // comparison uses the database's clock, not this machine's.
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
void TCieloCheckout::GravaRetornoPagamentosLink(const TQuery& pedido, const QString& resposta, TDatabase& conexao)
{
    const QJsonObject o = RespostaNaoVazia(resposta);
    const QJsonArray pedidos = o.value(QStringLiteral("orders")).toArray();
    // No order under the link yet means nobody has paid; the order and its history stay as they
    // are.
    if (pedidos.isEmpty()) return;
    const QJsonObject primeiro = pedidos.first().toObject();
    const QJsonObject pagamento = primeiro.value(QStringLiteral("payment")).toObject();
    const int status = RetornaStatusPagamento(JSONValueText(pagamento.value(QStringLiteral("status"))));
    TLetrasPagamento letras;
    if (!LetrasDoStatusPagamento(status, true, letras)) return;
    const double seq = Numero(pedido, "SEQUENCIAL_PEDIDO");
    // Serves both as the order's change date and as the start of the validity below.
    const TDateTime agora = Now();
    // Written in the database's replication mode, as the suite writes card events.
    ::Executa(conexao, QStringLiteral("BEGIN NORVA.PKG_RPL.ENABLE_REPLICATION_MODE; END;"));
    // The mode was switched on before the transaction, so it must be switched off on both ways
    // out. The transaction lives inside this block and has therefore ended before either call that
    // disables the mode.
    try {
        // For Oracle an empty text is null, so the NVL in the update keeps the stored order number
        // when the reply brings none. Captures, voids and the query by order number build their
        // path from it.
        TOwnTransaction tx(conexao);
        ::Executa(conexao,
                  QStringLiteral("update NORVA_VEN.PEDIDO\n"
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
        // The price comes in cents. As the latest history row, this value is the amount sent that
        // a later capture is measured against.
        e.valor = JSONValueText(pagamento.value(QStringLiteral("price"))).toDouble() / 100.0;
        e.evento = DataIso(pagamento.value(QStringLiteral("createdDate")));
        // Counted from the moment of this query, whereas GravaRetornoPagamento counts from the
        // payment's finish.
        e.vigencia = TDateTime(agora.value + kVigenciaPadraoDias);
        GravaEventoCartaoCheckout(conexao, e);
        tx.Commit();
    } catch (...) {
        ::Executa(conexao, QStringLiteral("BEGIN NORVA.PKG_RPL.DISABLE_REPLICATION_MODE; END;"));
        // Passed on after the mode is off, so that Executa can still turn it into the operation's
        // message.
        throw;
    }
    ::Executa(conexao, QStringLiteral("BEGIN NORVA.PKG_RPL.DISABLE_REPLICATION_MODE; END;"));
}

// The link the acquirer made, changed or showed: kept on the order (sent, card state 'P')
// with an authorisation row of its value until its expiry (360 hours when it gives none),
// and the customer's notification of the link. A deletion forgets the link.
void TCieloCheckout::GravaRetornoLink(const TQuery& pedido, const QString& resposta, TDatabase& conexao, const QString& letra)
{
    const double seq = Numero(pedido, "SEQUENCIAL_PEDIDO");
    TEventoCartaoCheckout e;
    e.pedido = seq;
    // Handled before the reply is parsed, since RespostaNaoVazia would throw on an empty one.
    // ORDER_NUMBER_LINK is not cleared with the link id and address.
    if (letra == QLatin1String("D")) {
        TOwnTransaction tx(conexao);
        ::Executa(conexao,
                  QStringLiteral("update NORVA_VEN.PEDIDO set ID_LINK = null, URL_LINK = null, CARTAO_SITUACAO = 'C'"
                                 " where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                  {{"SEQUENCIAL_PEDIDO", seq}});
        e.operacao = QStringLiteral("C");
        e.status = 5;
        // With no value on the latest row the amount sent reads as 0, so an invoice above zero is
        // then refused by CaminhoTransacao.
        e.semValor = true;
        GravaEventoCartaoCheckout(conexao, e);
        tx.Commit();
        return;
    }
    const QJsonObject o = RespostaNaoVazia(resposta);
    const TDateTime agora = Now();
    const TDateTime expira = DataIso(o.value(QStringLiteral("expirationDate")));
    const QString endereco = JSONValueText(o.value(QStringLiteral("shortUrl"))).trimmed();
    // Covers the order, the history row and the notification: if one of them fails, the commit at
    // the end is not reached.
    TOwnTransaction tx(conexao);
    ::Executa(conexao,
              QStringLiteral("update NORVA_VEN.PEDIDO set ID_LINK = :ID_LINK, URL_LINK = :URL_LINK, SITUACAO = 'E', CARTAO_SITUACAO = 'P'"
                             " where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
              {{"ID_LINK", JSONValueText(o.value(QStringLiteral("id"))).trimmed()}, {"URL_LINK", endereco}, {"SEQUENCIAL_PEDIDO", seq}});
    e.operacao = QStringLiteral("A");
    // Status 1 is pending: the link exists but nobody has paid through it yet.
    e.status = 1;
    // From cents to currency: a price of 15000 is stored as 150.00.
    e.valor = JSONValueText(o.value(QStringLiteral("price"))).toDouble() / 100.0;
    // The validity that AutorizacaoVigente later compares with the database's date; the latest one
    // among the order's 'A' rows counts.
    e.vigencia = expira.value > 0 ? expira : TDateTime(agora.value + kVigenciaPadraoDias);
    e.link = endereco;
    // The notification that follows is given only the order's key, and it runs once the order
    // already holds the new link address.
    GravaEventoCartaoCheckout(conexao, e);
    ::Executa(conexao, QStringLiteral("BEGIN NORVA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(:p_sequencial_pedido); END;"),
              {{"p_sequencial_pedido", seq}});
    tx.Commit();
}
