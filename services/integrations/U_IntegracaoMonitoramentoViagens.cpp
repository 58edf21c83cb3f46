/*
 * Runs the trip monitoring form of one load list: it sends, resolves or cancels the trip at the
 * service chosen by the company's layout letter. A click goes through ExecutaBotao to a
 * dispatcher, which validates the state, authenticates and then makes the service's calls over one
 * shared REST client, request and response. Failures set vErro or raise, and BotaoFalhou turns
 * what was raised into a panel line and a log row, using the resource, identifier, request text
 * and status left in members. FormShow has to run first, since it opens the parameters that give
 * the layout and the API id.
 */
#include "services/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "platform/core/Clock.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "platform/core/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "services/ConfiancaServicos.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens_SQL.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QDateTime>

namespace {
// The include stands as the initializer itself, so the included text must be a string literal
// expression; Monta hands it to the form builder.
const char* const kDescricaoMonitoramentoViagens =
#include "services/integrations/U_IntegracaoMonitoramentoViagens.dfm.inc"
    ;

// A static inside a function is built on first use, so the hook can be registered from another
// unit's start-up code whatever the order of initialization.
TLogTelaEdocMonitoramento& GanchoLogEdoc()
{
    static TLogTelaEdocMonitoramento gancho;
    return gancho;
}

// The shortest decimal text of a key (1234.0 -> "1234").
QString TextoChave(double valor) { return QString::number(valor, 'g', 15); }

// The one time format for both the log row and the resource pointer in GravaLogIntegracao.
QString Agora() { return FormatDateTime(QString::fromLatin1(MonitoramentoViagens::kFormatoPonteiro), Now()); }

QString Texto(TQuery* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo)).AsString(); }
// An empty result counts as null, and is tested first so that no field is read without a record.
bool Nulo(TQuery* q, const char* campo) { return q->IsEmpty() || q->FieldByName(QString::fromLatin1(campo)).IsNull(); }

// The "P" token request as it is stored and logged: the uuid (the API's password) masked.
// The refusal of an address the credentials must not travel to: plain http off this
// machine (every layout sends a user and password, a token or both with each call).
QString RecusaSemTls(const QString& url)
{
    // Builds the line only; Autenticacao and PreparaRequisicao make the check and decide how to
    // stop.
    return QStringLiteral("Atenção, a API é chamada somente por HTTPS; o endereço configurado (URL de NORVA_MAT.INTEGRACAO_API) usa HTTP: ") + url;
}

QString MascaraUuid(QString texto, const QString& uuid)
{
    // An empty uuid leaves the text as it is. Otherwise each occurrence becomes asterisks of the
    // same length: "abc123" turns into "******".
    if (uuid.isEmpty()) return texto;
    return texto.replace(uuid, QString(uuid.size(), QLatin1Char('*')));
}

// Recognizes Abort() by its message, without regard to case, so the test depends on that text
// staying in English.
bool AbortoSilencioso(const std::exception& e)
{
    return ExceptionText(e).toUpper() == QStringLiteral("OPERATION ABORTED");
}
}  // namespace

// Replaces the whole hook. exibirLog tests both of its callbacks, so a hook with either one empty
// leaves the form's own panel in use.
void RegistraLogTelaEdocMonitoramento(TLogTelaEdocMonitoramento gancho) { GanchoLogEdoc() = std::move(gancho); }

namespace MonitoramentoViagens {
QString CodigoAppTrafegus() { return ModuleSettings::Value(QStringLiteral("integracoes/AppTrafegus"), QString(), "NORVA_TRAFEGUS_APP").trimmed(); }

// A hand-kept list of the statements; a new constant does not appear here until it is added to the
// loop.
QStringList Comandos()
{
    using namespace MonitoramentoViagensSQL;
    QStringList l;
    for (const char* s :
         {kParametros, kParametrosIntegracao, kValidaToken, kRomaneio, kValidaStatusRomaneio, kValidaRotaIdRomaneio,
          kValidaRotaMonitoramentoPOI, kAtualizaToken, kInsereLog, kPonteiroRecurso, kStatusMonitoramento, kViagemTrafegus,
          kVeiculoTrafegusId, kMotoristaTrafegusId, kBuscaAjudanteRomaneio, kInserirViagemTrafegus, kVeiculoTrafegus,
          kMotoristaTrafegus, kOrigemEmpresaTrafegus, kLocalEntregaTrafegus, kClienteUltimaEntregaTrafegus,
          kConhecimentosTrafegus, kNFeConhecimentosTrafegus, kConhecimentoUltimaEntregaTrafegus, kRomaneioApisul,
          kTipoOPeracaoApisul, kVeiculoApisul, kMotoristaApisul, kLocalEntregaApisul, kCargaApisul, kFusoHorario,
          kGravaSMPRomaneio, kCancelaSMPRomaneio})
        l << QString::fromUtf8(s);
    // Has no constant in the list above; it draws from the same sequence that GravaLogIntegracao
    // uses for its row key.
    l << QStringLiteral("SELECT norva_mat.sq_integracao_log.NEXTVAL SEQUENCIAL FROM DUAL");
    return l;
}
}  // namespace MonitoramentoViagens

// ---------------------------------------------------------------- construction

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(TApplication* app) : TF_Single_Form(app) { Monta(); }
// Both constructors end in Monta, so the form is built the same way whoever owns it.
TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(TComponent* owner) : TF_Single_Form(owner) { Monta(); }

// The order matters: the queries exist before the data source attaches to Q_Romaneio, the controls
// are bound before their handlers are set, and DoCreate runs last, on a complete form.
void TF_IntegracaoMonitoramentoViagens::Monta()
{
    using namespace MonitoramentoViagensSQL;
    // Pairs the address of a query member with its component name and SQL. The address is needed
    // because the loop below assigns the member itself.
    const std::pair<TQuery**, std::pair<const char*, const char*>> consultas[] = {
        {&Q_Parametros, {"Q_Parametros", kParametros}},
        {&Q_ParametrosIntegracao, {"Q_ParametrosIntegracao", kParametrosIntegracao}},
        {&Q_ValidaToken, {"Q_ValidaToken", kValidaToken}},
        {&Q_Romaneio, {"Q_Romaneio", kRomaneio}},
        {&Q_ValidaStatusRomaneio, {"Q_ValidaStatusRomaneio", kValidaStatusRomaneio}},
        {&Q_ValidaRotaIdRomaneio, {"Q_ValidaRotaIdRomaneio", kValidaRotaIdRomaneio}},
        {&Q_ValidaRotaMonitoramentoPOI, {"Q_ValidaRotaMonitoramentoPOI", kValidaRotaMonitoramentoPOI}},
        {&Q_BuscaAjudanteRomaneio, {"Q_BuscaAjudanteRomaneio", kBuscaAjudanteRomaneio}},
        {&Q_InserirViagemTrafegus, {"Q_InserirViagemTrafegus", kInserirViagemTrafegus}},
        {&Q_OrigemEmpresaTrafegus, {"Q_OrigemEmpresaTrafegus", kOrigemEmpresaTrafegus}},
        {&Q_LocalEntregaTrafegus, {"Q_LocalEntregaTrafegus", kLocalEntregaTrafegus}},
        {&Q_ConhecimentosTrafegus, {"Q_ConhecimentosTrafegus", kConhecimentosTrafegus}},
        {&Q_VeiculoTrafegus, {"Q_VeiculoTrafegus", kVeiculoTrafegus}},
        {&Q_MotoristaTrafegus, {"Q_MotoristaTrafegus", kMotoristaTrafegus}},
        {&Q_NFeConhecimentosTrafegus, {"Q_NFeConhecimentosTrafegus", kNFeConhecimentosTrafegus}},
        {&Q_ClienteUltimaEntregaTrafegus, {"Q_ClienteUltimaEntregaTrafegus", kClienteUltimaEntregaTrafegus}},
        {&Q_ConhecimentoUltimaEntregaTrafegus, {"Q_ConhecimentoUltimaEntregaTrafegus", kConhecimentoUltimaEntregaTrafegus}},
    };
    // The SQL text is split at its line breaks, since the query is built from a list of lines.
    for (const auto& [q, c] : consultas)
        *q = NovaConsultaNomeada(this, QString::fromLatin1(c.first), QString::fromUtf8(c.second).split(QLatin1Char('\n')));
    DS_Romaneio = NovaFonteNomeada(this, QStringLiteral("DS_Romaneio"), Q_Romaneio);

    TFormBuilder(*this, QString::fromUtf8(kDescricaoMonitoramentoViagens), QStringLiteral("services/integrations/U_IntegracaoMonitoramentoViagens.dfm"))
        .BIND_MEMBER(pnlTopo).BIND_MEMBER(lblRomaneio).BIND_MEMBER(dbRomaneio).BIND_MEMBER(lblTransportador)
        .BIND_MEMBER(dbCodTransportador).BIND_MEMBER(dbTransportador).BIND_MEMBER(lblPlaca).BIND_MEMBER(dbPlaca)
        .BIND_MEMBER(grpProgresso).BIND_MEMBER(memoRetorno).BIND_MEMBER(mmRequest).BIND_MEMBER(pnlOperacoes)
        .BIND_MEMBER(btn_Envia).BIND_MEMBER(btnCorrige).BIND_MEMBER(btnCancela).BIND_MEMBER(btnEnviaCarga)
        .BIND_MEMBER(btnEnviaPedidos).BIND_MEMBER(btnProcessaRetorno).BIND_MEMBER(btnCancelaRota)
        .BIND_MEMBER(btnApisulEnvia).BIND_MEMBER(btnApisulBusca).BIND_MEMBER(btnApisulCancela);
    // These handlers are set through the members bound above, and they capture the form, which
    // owns the buttons' behaviour through ExecutaBotao.
    btn_Envia->OnClick = [this](TObject* s) { btn_EnviaClick(s); };
    btnCorrige->OnClick = [this](TObject* s) { btnCorrigeClick(s); };
    btnCancela->OnClick = [this](TObject* s) { btnCancelaClick(s); };
    btnEnviaCarga->OnClick = [this](TObject* s) { btnEnviaCargaClick(s); };
    btnEnviaPedidos->OnClick = [this](TObject* s) { btnEnviaPedidosClick(s); };
    btnProcessaRetorno->OnClick = [this](TObject* s) { btnProcessaRetornoClick(s); };
    btnCancelaRota->OnClick = [this](TObject* s) { btnCancelaRotaClick(s); };

    // Wired once. The later ResetToDefaults calls are not followed by a new wiring, so these two
    // links must survive them.
    restRequest.Client = &restClient;
    restRequest.Response = &restResponse;
    // Applied again after each client reset in Autenticacao and PreparaRequisicao; a new place
    // that resets the client has to do the same.
    AplicaConfiancaIntegracoes(restClient.SSLOptions);
    MontaApisul();
    MontaRavex();
    DoCreate();
}

// Called from the destructor's body, while the members of this class are still alive.
TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens() { BeforeDestruction(); }

void TF_IntegracaoMonitoramentoViagens::memoRetornoPropertiesChange(TObject*) {}

QString TF_IntegracaoMonitoramentoViagens::ChaveRomaneio() const { return TextoChave(vSequencialRomaneio); }

// Gives an empty text while the parameters are closed or have no row. That matches none of the
// letters P, T, X and A, so the dispatchers choose no service.
QString TF_IntegracaoMonitoramentoViagens::LayoutIntegracao() const
{
    if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return {};
    return Texto(Q_Parametros, "LAYOUT_INTEGRACAO").trimmed();
}

// ---------------------------------------------------------------- show

void TF_IntegracaoMonitoramentoViagens::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    // Closed and opened again so that a form shown for another company reads that company's
    // parameters. The company and load list members must be set before the form is shown.
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
    Q_Parametros->Open();
    const QString layout = LayoutIntegracao();
    // Layout letter, the parameter column with the API id, and the service name for the caption.
    // At most one row matches; with an unknown letter the id and the caption keep their values.
    const struct {
        const char* letra;
        const char* coluna;
        const char* servico;
    } servicos[] = {{"P", "ID_API_CARGA_PATHFIND", "PathFind"},
                    {"T", "ID_API_CARGA_TRAFEGUS", "Trafegus"},
                    {"X", "ID_API_RAVEX", "Ravex"},
                    {"A", "ID_API_APISUL", "ApisulLog"}};
    for (const auto& s : servicos) {
        if (layout != QLatin1String(s.letra)) continue;
        // A missing id becomes 0 here; for P, T and X the operator hears of it in
        // ValidaParametrizacao, which tests the same columns.
        vIdApi = Nulo(Q_Parametros, s.coluna) ? 0 : Q_Parametros->FieldByName(QString::fromLatin1(s.coluna)).AsInteger();
        Caption(QStringLiteral("Integração Monioramento de Viagem - ") + QString::fromLatin1(s.servico));
    }
    // The route planner's four buttons are Ravex's only.
    for (TButton* b : {btnEnviaCarga, btnEnviaPedidos, btnProcessaRetorno, btnCancelaRota}) b->Visible(layout == QLatin1String("X"));
    // Comes after the parameters are open, because the load reads the layout from them.
    CarregaDadosRomaneio(vCodigoEmpresa, vSequencialRomaneio);
}

void TF_IntegracaoMonitoramentoViagens::CarregaDadosRomaneio(int CodigoEmpresa, double SequencialRomaneio)
{
    // Closing first lets the new parameter values take effect when the query opens.
    auto abre = [&](TQuery* q) {
        q->Close();
        q->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(CodigoEmpresa);
        q->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(SequencialRomaneio);
        q->Open();
    };
    abre(Q_Romaneio);
    const QString layout = LayoutIntegracao();
    // The driver's code comes from a different column for layout P, so the control is pointed at
    // it each time the load list is read.
    dbCodTransportador->DataField(layout == QLatin1String("P") ? QStringLiteral("CODIGO_MOTORISTA") : QStringLiteral("ID_ENTIDADE_MOTORISTA"));
    // These queries serve layout T alone; OperacaoEnvia looks at the helper query only while it is
    // open.
    if (layout == QLatin1String("T")) {
        abre(Q_BuscaAjudanteRomaneio);
        abre(Q_InserirViagemTrafegus);
    }
}

// ---------------------------------------------------------------- the log panel

void TF_IntegracaoMonitoramentoViagens::exibirLog(const QString& texto, TColor cor)
{
    // When the other screen is registered and reports itself visible, the line goes there and this
    // form's panel stays unchanged.
    const TLogTelaEdocMonitoramento& edoc = GanchoLogEdoc();
    if (edoc.visivel && edoc.log && edoc.visivel()) {
        edoc.log(texto, cor);
        return;
    }
    // The attributes are set before the text is added so that the new line takes them: black lines
    // are plain, the other colours bold.
    memoRetorno->SelAttributes().Color(cor);
    memoRetorno->SelAttributes().Style(cor == clBlack ? 0u : static_cast<TFontStyles>(fsBold));
    memoRetorno->Lines().Add(texto);
    memoRetorno->Lines().Add(QString());
    memoRetorno->Repaint();
    // Lets pending window messages run, so the line shows while a dispatcher is still busy. Event
    // handlers can therefore run inside a call to exibirLog.
    Application->ProcessMessages();
}

// ---------------------------------------------------------------- state checks

bool TF_IntegracaoMonitoramentoViagens::ValidaParametrizacao(int, const QString& AIntegracao)
{
    // Both status and route checks are read afresh for the load list on screen, so they see what
    // an earlier press stored.
    auto abre = [this](TQuery* q) {
        q->Close();
        q->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
        q->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
        q->Open();
    };
    abre(Q_ValidaStatusRomaneio);
    // No status row counts as "0", not sent yet. The other digits depend on the layout: "2" is in
    // release for P and sent for T, "3" is released for P and cancelled for T.
    const QString S = Q_ValidaStatusRomaneio->IsEmpty() ? QStringLiteral("0") : Texto(Q_ValidaStatusRomaneio, "STATUS_MONITORAMENTO").trimmed();
    const QString& B = actionButton;
    const bool P = AIntegracao == QLatin1String("P"), T = AIntegracao == QLatin1String("T"), X = AIntegracao == QLatin1String("X");
    bool ok = true;
    // Records a failure without leaving the method, so one press can show several messages before
    // false is returned.
    auto falha = [&](const QString& mensagem) {
        exibirLog(mensagem, clRed);
        vErro = true;
        ok = false;
    };
    const QString semApi = QStringLiteral(
        "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento");
    bool ok1 = true;
    if (P) {
        if (Nulo(Q_Parametros, "ID_API_CARGA_PATHFIND")) {
            falha(semApi);
            ok1 = false;
        } else {
            bool numero = false;
            // Compared as a number, so "3" and "3.0" both pass. Under P only a released trip can
            // be cancelled: with "2", Cancela is refused.
            const double s = S.toDouble(&numero);
            if (!(numero && s == 3) && B == QLatin1String("Cancela")) falha(QStringLiteral("Atenção viagem não liberada!"));
        }
    }
    if (T) {
        // Chained, so a missing API hides the message about the PGR code until the API is set.
        if (Nulo(Q_Parametros, "ID_API_CARGA_TRAFEGUS"))
            falha(semApi);
        else if (Nulo(Q_Parametros, "CODIGO_PGR_PADRAO"))
            falha(QStringLiteral("Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
                                 "Parâmetros Comerciais, aba Sistema Monitoramento"));
        if (S == QLatin1String("1") && B == QLatin1String("Envia")) falha(QStringLiteral("Atenção Viagem Agendada, utilize a opção resolve!"));
        if (S == QLatin1String("3") && B == QLatin1String("Cancela")) falha(QStringLiteral("Atenção, Viagem Cancelada"));
    }
    if (X && Nulo(Q_Parametros, "ID_API_RAVEX")) falha(semApi);
    // Resolve needs an earlier send, and "0" is also what a missing status row gives. Layout X has
    // no status rule here, just the API check above.
    if (!X && S == QLatin1String("0") && B == QLatin1String("Resolve")) falha(QStringLiteral("Atenção, viagem não enviada, utilize o botão Envia"));
    const bool enviaOuResolve = B == QLatin1String("Envia") || B == QLatin1String("Resolve");
    // The same digit gives opposite messages: under P the trip is already released, under T it is
    // cancelled. Either way there is nothing left to send or resolve.
    if (P && S == QLatin1String("3") && enviaOuResolve) falha(QStringLiteral("Viagem Liberada"));
    if (T && S == QLatin1String("3") && enviaOuResolve) falha(QStringLiteral("Atenção Viagem Cancelada"));
    if (P && S == QLatin1String("2") && B == QLatin1String("Envia")) falha(QStringLiteral("Viagem em Liberação, utilize a opção Resolve"));
    if (T && S == QLatin1String("2") && B == QLatin1String("Envia")) falha(QStringLiteral("Atenção Viagem Enviada!"));
    if (P) {
        // A row here is an order without its monitoring id, so a result that is not empty is the
        // failure; the message names the first one.
        abre(Q_ValidaRotaIdRomaneio);
        if (!Q_ValidaRotaIdRomaneio->IsEmpty())
            falha(QStringLiteral("Atenção, pedido ") + TextoChave(Q_ValidaRotaIdRomaneio->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat())
                  + QStringLiteral(" não possui id de monitoramento informado "));
    }
    // Asked only when the checks before it passed. It reads the other way round from the one
    // above: here an empty result is the failure.
    if (P && ok && ok1) {
        abre(Q_ValidaRotaMonitoramentoPOI);
        // The check's query names no order: the message names the load list's first one.
        if (Q_ValidaRotaMonitoramentoPOI->IsEmpty())
            falha(QStringLiteral("Atenção, pedido ")
                  + (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty() ? TextoChave(Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat())
                                                                    : QString())
                  + QStringLiteral(" não possui poi de monitoramento informado "));
    }
    return ok;
}

// ---------------------------------------------------------------- authentication

bool TF_IntegracaoMonitoramentoViagens::Autenticacao(int AIdAPI, const QString& ARecurso)
{
    // The client must leave here with the authenticator of the layout. T uses basic credentials, P
    // and X a bearer token that is reused or requested, and other layouts get none from this
    // method. A missing setting ends in Abort, a failed token request in false with vErro set.
    exibirLog(QStringLiteral("Executando Autenticação"), clBlack);
    Q_ParametrosIntegracao->Close();
    Q_ParametrosIntegracao->ParamByName(QStringLiteral("nome_recurso")).AsString(ARecurso);
    Q_ParametrosIntegracao->ParamByName(QStringLiteral("id_integracao_api")).AsInteger(AIdAPI);
    Q_ParametrosIntegracao->Open();
    bool resultado = true;
    // Leaves the members that BotaoFalhou writes to the log row. 999 is no reply from a server:
    // GravaLogIntegracao maps it to the "(Falha)" situation.
    auto recusa = [&](const QString& identificador, const QString& linha) {
        vStatusCode = 999;
        vRecurso = QStringLiteral("Authenticate");
        vJsonEnvio.clear();
        vIdentificador = identificador;
        exibirLog(linha, clRed);
        resultado = false;
        vErro = true;
    };
    // Nulo is also true for an empty result, so an unregistered resource shows both lines and ends
    // with the identifier "Recurso Pendente".
    if (Nulo(Q_ParametrosIntegracao, "USUARIO") || Nulo(Q_ParametrosIntegracao, "SENHA"))
        recusa(QStringLiteral("Autenticação Pendente"), QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"));
    if (Q_ParametrosIntegracao->IsEmpty() || Texto(Q_ParametrosIntegracao, "NOME_RECURSO") != ARecurso.toUpper())
        recusa(QStringLiteral("Recurso Pendente"), QStringLiteral("Atenção, recurso ") + ARecurso + QStringLiteral(" não parametrizado na API ")
                                                       + QString::number(AIdAPI) + QStringLiteral(", verifique no console de Integração."));
    // Abort raises, so the dispatcher is left at once and ExecutaBotao catches it.
    if (vErro) Abort();

    const QString layout = LayoutIntegracao();
    if (layout == QLatin1String("T")) {
        HTTPBasicAuthenticator = THTTPBasicAuthenticator(Texto(Q_ParametrosIntegracao, "USUARIO"), Texto(Q_ParametrosIntegracao, "SENHA"));
        // The client keeps a pointer, so the authenticator is a member of the form and not a
        // local.
        restClient.Authenticator = &HTTPBasicAuthenticator;
        return resultado;
    }
    if (layout != QLatin1String("P") && layout != QLatin1String("X")) return resultado;

    Q_ValidaToken->Close();
    Q_ValidaToken->ParamByName(QStringLiteral("nome_recurso")).AsString(ARecurso);
    Q_ValidaToken->ParamByName(QStringLiteral("id_integracao_api")).AsInteger(AIdAPI);
    Q_ValidaToken->Open();
    const QDateTime validade = QDateTime::fromString(Texto(Q_ValidaToken, "VALIDADE_TOKEN"), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // A stored token is reused up to and including its expiry second. An empty token or an expiry
    // that does not parse in the expected format leads to a new request.
    const bool reusa = !Nulo(Q_ValidaToken, "TOKEN") && !Texto(Q_ValidaToken, "TOKEN").isEmpty() && validade.isValid()
                       && !(Now() > TDateTime::FromQDateTime(validade));
    if (reusa) {
        accessToken = Texto(Q_ValidaToken, "TOKEN");
    } else {
        const QString usuario = Texto(Q_ParametrosIntegracao, "USUARIO");
        const QString senha = Texto(Q_ParametrosIntegracao, "SENHA");
        QString envio;
        QString texto;
        int status = 0;
        // Refused before the credentials are put into a request. Nothing is raised on this path,
        // so ExecutaBotao sees no failure and the log row has to be written here.
        if (IsPlainHttpOffThisMachine(Texto(Q_ParametrosIntegracao, "RECURSO"))) {
            recusa(QStringLiteral("Autenticação Pendente"), RecusaSemTls(Texto(Q_ParametrosIntegracao, "RECURSO")));
            GravaLogIntegracao(ARecurso, 0, QStringLiteral("Atualização Token Falha"), RecusaSemTls(Texto(Q_ParametrosIntegracao, "RECURSO")),
                               QString(), ChaveRomaneio(), 999, AIdAPI);
            return false;
        }
        try {
            // The reset drops the settings of the last call, so the trust options are set again;
            // the authenticator is cleared so that the token request does not carry an old one.
            restClient.ResetToDefaults();
            AplicaConfiancaIntegracoes(restClient.SSLOptions);
            restClient.Authenticator = nullptr;
            restClient.BaseURL = Texto(Q_ParametrosIntegracao, "RECURSO");
            restRequest.ResetToDefaults();
            restRequest.Timeout = vTempoResposta;
            restResponse.ResetToDefaults();
            restRequest.Method = TRESTRequestMethod::rmPOST;
            QString corpo;
            // Layout X sends the credentials as request parameters and P as a JSON body. The text
            // kept for the log holds no password in either case: "{}" for X, the masked body for
            // P.
            if (layout == QLatin1String("X")) {
                restRequest.AddParameter(QStringLiteral("password"), senha);
                restRequest.AddParameter(QStringLiteral("username"), usuario);
                restRequest.AddParameter(QStringLiteral("grant_type"), QStringLiteral("password"));
                envio = QStringLiteral("{}");
            } else {
                TJSONObject o;
                o.AddPair(QStringLiteral("operationCode"), Texto(Q_ParametrosIntegracao, "OPERADOR"));
                o.AddPair(QStringLiteral("userCode"), usuario);
                o.AddPair(QStringLiteral("uuid"), senha);
                corpo = o.ToString();
                restRequest.AddBody(corpo, QStringLiteral("application/json"));
                envio = MascaraUuid(corpo, senha);
            }
            // The reply is copied before the exception goes on, so the outer handler can log what
            // the server answered.
            try {
                restRequest.Execute();
            } catch (...) {
                texto = restResponse.Content;
                status = restResponse.StatusCode;
                throw;
            }
            texto = restResponse.Content;
            status = restResponse.StatusCode;
            // The reply's status is not judged: a reply that carries the member gives the token.
            const TJSONObject resposta = TJSONObject::Parse(texto);
            const QString membro = layout == QLatin1String("X") ? QStringLiteral("access_token") : QStringLiteral("token");
            // A reply without the token is treated like a failed call: the exception lands in the
            // handler below.
            if (!resposta.Contains(membro)) throw Exception(QStringLiteral("A resposta não traz o membro %1.").arg(membro));
            accessToken = resposta.GetString(membro);
            // Stored against the API, so that a later press can find it through Q_ValidaToken
            // instead of asking again.
            Executa(QString::fromUtf8(MonitoramentoViagensSQL::kAtualizaToken),
                    {{"token", accessToken}, {"id_integracao_api", Q_ParametrosIntegracao->FieldByName(QStringLiteral("ID_INTEGRACAO_API")).AsFloat()}});
            // More than a trace: writing the row moves the authentication resource's pointer, from
            // which the token's validity is counted. The token is masked in the reply, and the
            // empty test is needed because an empty search text would match at every position.
            GravaLogIntegracao(ARecurso, 0, QStringLiteral("Atualização Token"),
                               accessToken.isEmpty() ? texto : texto.replace(accessToken, QStringLiteral("***")), envio, ChaveRomaneio(),
                               status, AIdAPI);
        } catch (const std::exception&) {
            // Nothing is raised from here: the caller learns of the failure from false and vErro.
            // vStatusCode keeps the real HTTP status, while the row is written with 999.
            accessToken.clear();
            if (texto.isEmpty()) texto = restResponse.Content;
            vStatusCode = status;
            vRecurso = QStringLiteral("Authenticate");
            vJsonEnvio = envio;
            vIdentificador = QStringLiteral("Validação Token Pendente");
            exibirLog(QStringLiteral("Erro ao executar ") + texto, clRed);
            resultado = false;
            vErro = true;
            // A refused reply may still carry a token: it is masked in the row too.
            QString retorno = texto;
            // Best effort: a reply that is not JSON goes into the row as it came, and its parse
            // error must not hide the first failure.
            try {
                const TJSONObject r = TJSONObject::Parse(texto);
                for (const char* m : {"token", "access_token"})
                    if (!r.GetString(QString::fromLatin1(m)).isEmpty()) retorno.replace(r.GetString(QString::fromLatin1(m)), QStringLiteral("***"));
            } catch (const std::exception&) {
            }
            GravaLogIntegracao(ARecurso, 0, QStringLiteral("Atualização Token Falha"), retorno, envio, ChaveRomaneio(), 999, AIdAPI);
        }
    }
    // Reached with a reused token, a new one or, after a failed request, an empty one; in the last
    // case the result is already false, so callers must test it before sending.
    OAuth2Authenticator = TOAuth2Authenticator();
    OAuth2Authenticator.TokenType = QStringLiteral("Bearer");
    OAuth2Authenticator.AccessToken = accessToken;
    restClient.Authenticator = &OAuth2Authenticator;
    return resultado;
}

// ---------------------------------------------------------------- the request pattern

void TF_IntegracaoMonitoramentoViagens::RecusaRecurso(const QString& nome, const QString& identificador, const QString& linha)
{
    // Does not return: Abort raises, so the checks in PreparaRequisicao need no return of their
    // own. The members set first become the log row of the failure.
    vStatusCode = 999;
    vRecurso = nome;
    vJsonEnvio.clear();
    vIdentificador = identificador;
    exibirLog(linha, clRed);
    Abort();
}

QString TF_IntegracaoMonitoramentoViagens::PreparaRequisicao(int AIdAPI, const QString& ARecurso, const QString& nome,
                                                             const std::function<QString(const QString&)>& endereco)
{
    // Readies the shared client for one call and returns the address used; Envia then sets the
    // method and body. Autenticacao has to come first, since the authenticator it set is carried
    // over.
    Q_ParametrosIntegracao->Close();
    Q_ParametrosIntegracao->ParamByName(QStringLiteral("nome_recurso")).AsString(ARecurso);
    Q_ParametrosIntegracao->ParamByName(QStringLiteral("id_integracao_api")).AsInteger(AIdAPI);
    Q_ParametrosIntegracao->Open();
    if (Nulo(Q_ParametrosIntegracao, "USUARIO") || Nulo(Q_ParametrosIntegracao, "SENHA"))
        RecusaRecurso(nome, QStringLiteral("Autenticação Pendente"), QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"));
    // Names are registered in upper case, so the one asked for is raised before comparing:
    // "BuscarVeiculo" must be found as "BUSCARVEICULO".
    if (Texto(Q_ParametrosIntegracao, "NOME_RECURSO") != ARecurso.toUpper())
        RecusaRecurso(nome, QStringLiteral("Recurso Pendente"),
                      QStringLiteral("Atenção, recurso ") + ARecurso + QStringLiteral(" não parametrizado na API ") + QString::number(AIdAPI)
                          + QStringLiteral(", verifique no console de Integração."));
    const QString recurso = Texto(Q_ParametrosIntegracao, "RECURSO");
    // The callback may turn the registered address into the one for this call; without it the
    // registered address is used as it stands.
    const QString url = endereco ? endereco(recurso) : recurso;
    // Checked on the final address, after the callback has had its chance to change it.
    if (IsPlainHttpOffThisMachine(url)) RecusaRecurso(nome, QStringLiteral("Endereço sem TLS"), RecusaSemTls(url));
    // Saved around the reset, which would otherwise lose it and send the call without credentials.
    const TCustomAuthenticator* autenticador = restClient.Authenticator;
    restClient.ResetToDefaults();
    restClient.Authenticator = autenticador;
    AplicaConfiancaIntegracoes(restClient.SSLOptions);
    restClient.BaseURL = url;
    restRequest.ResetToDefaults();
    restRequest.Timeout = vTempoResposta;
    restRequest.AcceptCharset = QStringLiteral("UTF-8, *;q=0.8");
    restResponse.ResetToDefaults();
    return url;
}

void TF_IntegracaoMonitoramentoViagens::Envia(TRESTRequestMethod metodo, const QString& corpo, QString& texto, int& status)
{
    // Cleared first, so that if Execute raises the caller sees an empty text and status 0 and not
    // the values of an earlier call.
    texto.clear();
    status = 0;
    restRequest.Method = metodo;
    // GET and DELETE go without a body; what the caller passed in corpo is ignored for them.
    if (metodo != TRESTRequestMethod::rmGET && metodo != TRESTRequestMethod::rmDELETE) restRequest.AddBody(corpo, QStringLiteral("application/json"));
    restRequest.Execute();
    texto = restResponse.Content;
    status = restResponse.StatusCode;
}

void TF_IntegracaoMonitoramentoViagens::GravaStatusMonitoramento(const QString& status)
{
    // Applies to the load list on screen. The codes passed here must fit the digits that
    // ValidaParametrizacao and the dispatchers compare.
    Executa(QString::fromUtf8(MonitoramentoViagensSQL::kStatusMonitoramento),
            {{"status_monitoramento", status}, {"sequencial_romaneio", vSequencialRomaneio}});
}

void TF_IntegracaoMonitoramentoViagens::TrataStatusHttp(int status)
{
    // Turns the 4xx range into messages for the operator: 401 blames the credentials, 422 falls
    // into the general one. Other statuses, 500 among them, return normally, so the caller still
    // has to judge them.
    if (status == 400 || status == 404) throw Exception(QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API"));
    if (status == 401) throw Exception(QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API"));
    if (status == 403) throw Exception(QStringLiteral("Falha de Comunicação, verifique as regras de Acesso a Internet"));
    if (status == 402 || (status >= 405 && status <= 499)) throw Exception(QStringLiteral("Falha de Comunicação"));
}

// ---------------------------------------------------------------- the log writer

double TF_IntegracaoMonitoramentoViagens::Sequence(const QString& ANome_Sequence) { return ProximoSequencial(ANome_Sequence.trimmed()); }

void TF_IntegracaoMonitoramentoViagens::GravaLogIntegracao(const QString& ARecurso, int kind, const QString& AIdentificador,
                                                           const QString& AJsonRetorno, const QString& AJsonEnvio, const QString& AChave,
                                                           int AStatusCode, int AIdAPI)
{
    // Indexed by kind, from 0 to 4. With kind 0, "Atualização Token" becomes "Atualização Token
    // INCLUSÃO"; a kind outside the range leaves the identifier as given.
    static const char* const palavras[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"};
    QString identificador = AIdentificador;
    if (kind >= 0 && kind <= 4) {
        const QString palavra = QString::fromUtf8(palavras[kind]);
        identificador = AIdentificador.isEmpty() ? palavra : AIdentificador + QLatin1Char(' ') + palavra;
    }
    // The start values stand for a status outside the bands below, such as 0 when no reply came.
    // Only 2xx clears the flag: 204 gives "Integração Concluida" and 0, 404 the client text and 1,
    // 503 the server text and 1.
    QString situacao = QStringLiteral("ERRO DESCONHECIDO");
    int resolve = 1;
    if (AStatusCode >= 200 && AStatusCode <= 299) {
        situacao = QStringLiteral("Integração Concluida");
        resolve = 0;
    } else if (AStatusCode >= 300 && AStatusCode <= 414) {
        situacao = QStringLiteral("Integração Pendente (Cliente)");
    } else if (AStatusCode >= 500 && AStatusCode <= 511) {
        situacao = QStringLiteral("Integração Pendente (Servidor)");
    } else if (AStatusCode == 999) {
        situacao = QStringLiteral("Integração Pendente (Falha)");
    }
    // This is the query the request methods share, so after a log call it stands on the logged
    // resource; read what is needed from it beforehand.
    Q_ParametrosIntegracao->Close();
    Q_ParametrosIntegracao->ParamByName(QStringLiteral("nome_recurso")).AsString(ARecurso);
    Q_ParametrosIntegracao->ParamByName(QStringLiteral("id_integracao_api")).AsInteger(AIdAPI);
    Q_ParametrosIntegracao->Open();
    // A resource that is not registered, or an empty name, gets no log row and moves no pointer.
    if (Q_ParametrosIntegracao->IsEmpty()) return;
    const double idRecurso = Q_ParametrosIntegracao->FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsFloat();
    // Read once, so the row and the resource pointer carry the same time.
    const QString agora = Agora();
    // The reply is cut to its first 2000 characters; the request text is stored as given.
    const QString retorno = AJsonRetorno.left(2000);
    // The message column repeats the reply, except for layout T, which puts the text held in
    // vMsgRetorno there.
    Executa(QString::fromUtf8(MonitoramentoViagensSQL::kInsereLog),
            {{"id_integracao_log", Sequence(QStringLiteral("norva_mat.sq_integracao_log"))},
             {"id_integracao_recurso", idRecurso},
             {"timestamp_log", agora},
             {"identificador", identificador},
             {"chave", AChave},
             {"situacao", situacao},
             {"json_envio", AJsonEnvio},
             {"json_retorno", retorno},
             {"mensagem_retorno", LayoutIntegracao() == QLatin1String("T") ? vMsgRetorno : retorno},
             {"resolve_integracao", resolve}});
    // Every row moves its resource's pointer (the token's validity is counted from the
    // authentication resource's), except the route period's, which only a complete route
    // run moves. Resource names compare without case: the buttons' failure rows pass the
    // registry's upper-case name.
    if (ARecurso.compare(QLatin1String("obterRotas"), Qt::CaseInsensitive) == 0) return;
    Executa(QString::fromUtf8(MonitoramentoViagensSQL::kPonteiroRecurso), {{"ponteiro_integracao", agora}, {"id_integracao_recurso", idRecurso}});
}

// ---------------------------------------------------------------- dispatchers

QString TF_IntegracaoMonitoramentoViagens::OperacaoEnvia(int AIdAPI, const QString& AIntegracao)
{
    // Returns an empty text on all paths; the outcome shows in vErro, the panel and the log.
    // Layout A skips the state checks and authenticates against the "SMP" resource instead of
    // "Authenticate".
    vViagemFaturada = false;
    vErro = false;
    const bool A = AIntegracao == QLatin1String("A");
    if (!A && !ValidaParametrizacao(AIdAPI, AIntegracao)) return {};
    if (!vErro && !Autenticacao(AIdAPI, A ? QStringLiteral("SMP") : QStringLiteral("Authenticate"))) return {};
    if (vErro) return {};
    if (A) {
        // Goes through the button, so the service's own click handler does the work.
        btnApisulEnvia->Click();
    } else if (AIntegracao == QLatin1String("P")) {
        exibirLog(QStringLiteral("Integração Monitoramento de Viagens.."), clBlack);
        // The release is tried only after the loading was confirmed.
        if (ConfirmarCarregamento(AIdAPI, QStringLiteral("confirmarCarregamento"))) LiberarViagem(AIdAPI, QStringLiteral("consultarliberacaoViagem"));
    } else if (AIntegracao == QLatin1String("X")) {
        OperacaoEnviaViagemRavex(AIdAPI);
    } else if (AIntegracao == QLatin1String("T")) {
        // A fixed chain: vehicle, driver, helper, carrier, trip, then the update. A step that
        // returns false or sets vErro ends it, so no trip is inserted for a vehicle or driver that
        // failed.
        if (!BuscarVeiculoTrafegus(AIdAPI, QStringLiteral("BuscarVeiculo"))) return {};
        if (vErro || !BuscarMotorista(AIdAPI, QStringLiteral("BuscarMotorista"))) return {};
        // The helper is looked up only when the load list has one, POSSUI_ENTREGADOR equal to 1;
        // otherwise the chain goes straight on to the carrier.
        if (!vErro && Q_BuscaAjudanteRomaneio->Active() && !Q_BuscaAjudanteRomaneio->IsEmpty()
            && Q_BuscaAjudanteRomaneio->FieldByName(QStringLiteral("POSSUI_ENTREGADOR")).AsInteger() == 1
            && !BuscarAjudante(AIdAPI, QStringLiteral("BuscarAjudante")))
            return {};
        if (vErro || !BuscarTransportador(AIdAPI, QStringLiteral("BuscarTransportador"))) return {};
        if (vErro || !InserirViagem(AIdAPI, QStringLiteral("InserirViagem"))) return {};
        if (!vErro) AtualizarViagem(AIdAPI, QStringLiteral("AtualizarViagem"));
    }
    return {};
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoResolve(int AIdAPI, const QString& AIntegracao)
{
    const bool A = AIntegracao == QLatin1String("A");
    if (!A && !ValidaParametrizacao(AIdAPI, AIntegracao)) return {};
    if (!Autenticacao(AIdAPI, A ? QStringLiteral("SMP") : QStringLiteral("Authenticate"))) return {};
    // Uses the row that ValidaParametrizacao has just opened. Layout A skips that check, so
    // without an open row the status counts as "0".
    const QString S = Q_ValidaStatusRomaneio->Active() && !Q_ValidaStatusRomaneio->IsEmpty()
                          ? Texto(Q_ValidaStatusRomaneio, "STATUS_MONITORAMENTO").trimmed()
                          : QStringLiteral("0");
    if (AIntegracao == QLatin1String("P")) {
        // The status is not read again between these two lines: a trip at "1" is released in this
        // press, and its release is consulted in a later one.
        if (S == QLatin1String("1") && !LiberarViagem(AIdAPI, QStringLiteral("liberarViagem"))) return {};
        if (S == QLatin1String("2") && !ConsultarLiberacaoViagem(AIdAPI, QStringLiteral("consultaliberacaoViagem"))) return {};
    } else if (AIntegracao == QLatin1String("T")) {
        // Under T, only status "1" leads to an update; layout X has no branch here, so Resolve
        // sends nothing for it.
        if (S == QLatin1String("1")) AtualizarViagem(AIdAPI, QStringLiteral("AtualizarViagem"));
    } else if (A) {
        btnApisulBusca->Click();
    }
    return {};
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoCancela(int AIdAPI, const QString& AIntegracao)
{
    const bool A = AIntegracao == QLatin1String("A");
    if (!A && !ValidaParametrizacao(AIdAPI, AIntegracao)) return {};
    if (!vErro && !Autenticacao(AIdAPI, A ? QStringLiteral("SMP") : QStringLiteral("Authenticate"))) return {};
    const QString S = Q_ValidaStatusRomaneio->Active() && !Q_ValidaStatusRomaneio->IsEmpty()
                          ? Texto(Q_ValidaStatusRomaneio, "STATUS_MONITORAMENTO").trimmed()
                          : QStringLiteral("0");
    // The check above let layout P through only with status 3, so what is reverted here is a
    // released trip.
    if (AIntegracao == QLatin1String("P")) {
        ReverterLiberacaoViagem(AIdAPI, QStringLiteral("reverterliberacaoViagem"));
    } else if (AIntegracao == QLatin1String("X")) {
        cancelarViagemFaturada(AIdAPI, QStringLiteral("cancelarViagemFaturada"));
    } else if (AIntegracao == QLatin1String("T")) {
        // Under T a trip can be cancelled while scheduled or sent. With "0" nothing is called, and
        // "3" was already refused by the state check.
        if (S == QLatin1String("1") || S == QLatin1String("2")) CancelarViagem(AIdAPI, QStringLiteral("cancelarViagem"));
    } else if (A) {
        btnApisulCancela->Click();
    }
    return {};
}

// ---------------------------------------------------------------- buttons

void TF_IntegracaoMonitoramentoViagens::ExecutaBotao(const QString& acao, const std::function<QString()>& dispatcher)
{
    // The common frame of the click handlers below. The action name is compared as text in
    // ValidaParametrizacao and BotaoFalhou, so a name changed in a handler must be changed there
    // too. The members are cleared so that a failure row does not carry data from the press
    // before.
    actionButton = acao;
    vRecurso.clear();
    vJsonEnvio.clear();
    vJsonRetorno.clear();
    vIdentificador.clear();
    // Every button starts from a clear failure flag, so a failed press does not stop the next.
    vErro = false;
    try {
        // The returned text is not used; a dispatcher reports through the panel, the log and
        // exceptions.
        dispatcher();
    } catch (const std::exception& e) {
        BotaoFalhou(ExceptionText(e), AbortoSilencioso(e));
    }
}

void TF_IntegracaoMonitoramentoViagens::BotaoFalhou(const QString& mensagem, bool silencioso)
{
    // Writes the panel line and the log row for a press that raised. It runs inside the handler of
    // ExecutaBotao, so it keeps its own failures to itself.
    try {
        vJsonRetorno = mensagem;
        if (actionButton == QLatin1String("Envia") || actionButton == QLatin1String("Envia Carga")) {
            const int status = restResponse.StatusCode;
            // The HTTP status decides before the silent flag does. A 404 gets the address message
            // for "Envia" only; for "Envia Carga" the exception's own text stays. An Abort without
            // one of these statuses is logged with an empty reply, its reason having been shown
            // when it was raised.
            if ((status == 404 && actionButton == QLatin1String("Envia")) || status == 400)
                vJsonRetorno = QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API");
            else if (status == 403)
                vJsonRetorno = QStringLiteral("Falha de Comunicação, verifique as regras de Acesso a Internet");
            else if (status == 401)
                vJsonRetorno = QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
            else if (silencioso)
                vJsonRetorno.clear();
            exibirLog(vJsonRetorno, clRed);
            // "Envia" logs the resource noted by the step that failed. "Envia Carga" takes the one
            // the parameter query stands on, and the noted one when that query has no record.
            const QString recurso = actionButton == QLatin1String("Envia") || !Q_ParametrosIntegracao->Active() || Q_ParametrosIntegracao->IsEmpty()
                                        ? vRecurso
                                        : Texto(Q_ParametrosIntegracao, "NOME_RECURSO");
            GravaLogIntegracao(recurso, 0, vIdentificador, vJsonRetorno, vJsonEnvio, ChaveRomaneio(), vStatusCode, vIdApi);
        } else {
            // The remaining actions show the exception's text unchanged, in black, and log against
            // the resource the parameter query stands on; with no record there the name is empty
            // and no row is written.
            exibirLog(mensagem, clBlack);
            const QString recurso = Q_ParametrosIntegracao->Active() && !Q_ParametrosIntegracao->IsEmpty() ? Texto(Q_ParametrosIntegracao, "NOME_RECURSO") : QString();
            GravaLogIntegracao(recurso, 0, vIdentificador, vJsonRetorno, vJsonEnvio, ChaveRomaneio(), vStatusCode, vIdApi);
        }
    } catch (const std::exception& e) {
        // The failure row could not be written: the line says so, nothing escapes.
        exibirLog(ExceptionText(e), clRed);
    }
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick(TObject*)
{
    // The API id and layout are read inside the lambda, so a failure while reading them is handled
    // like one in the dispatcher.
    ExecutaBotao(QStringLiteral("Envia"), [this] { return OperacaoEnvia(vIdApi, LayoutIntegracao()); });
}

void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick(TObject*)
{
    // The action is called "Resolve", not after the button; the state checks look for exactly that
    // word.
    ExecutaBotao(QStringLiteral("Resolve"), [this] { return OperacaoResolve(vIdApi, LayoutIntegracao()); });
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaClick(TObject*)
{
    // Asked before ExecutaBotao, so a refusal changes no state and writes no log row.
    if (MessageDlg(QStringLiteral("Atenção! Confirma o cancelamento?!"), mtConfirmation, TMsgDlgButtons(mbYes) | mbNo) != mrYes) return;
    ExecutaBotao(QStringLiteral("Cancela"), [this] { return OperacaoCancela(vIdApi, LayoutIntegracao()); });
}

// The route planner's buttons (layout "X"): their dispatchers live in the Ravex unit.
void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick(TObject*)
{
    // Shares the failure branch of "Envia" in BotaoFalhou, which translates the HTTP status for
    // the operator.
    ExecutaBotao(QStringLiteral("Envia Carga"), [this] { return OperacaoEnviaCarga(vIdApi, LayoutIntegracao()); });
}
void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick(TObject*)
{
    // Like the two actions after it, this one takes the general failure branch, where the
    // exception's own text is shown.
    ExecutaBotao(QStringLiteral("Envia Pedido"), [this] { return OperacaoEnviaPedido(vIdApi, LayoutIntegracao()); });
}
void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick(TObject*)
{
    ExecutaBotao(QStringLiteral("Processa Retorno"), [this] { return OperacaoRoteirizadorRetorno(vIdApi, LayoutIntegracao()); });
}
void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick(TObject*)
{
    ExecutaBotao(QStringLiteral("Cancela Rota"), [this] { return OperacaoRoteirizadorCancelaRotas(vIdApi, LayoutIntegracao()); });
}
