// The ApisulLog operations of the trip-monitoring screen (layout "A"): the load list's
// trip-monitoring request (SMP) sent, looked up and cancelled over SOAP, its key
// ("number/year") kept on the load list.
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/net/soap/HTTPRIO.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "services/ConfiancaServicos.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens_SQL.h"
#include "services/integrations/U_SMP.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>

using namespace U_SMP;

namespace {

// The SMP service at its configured default address ([integracoes] EnderecoSMP), never the
// registry row's: the registry only carries the API's token.
std::shared_ptr<ISMP> ServicoSMP(std::shared_ptr<THTTPRIO> rio)
{
    // The address is assigned before the plain-HTTP test and before ObtemISMP is called, so the
    // test judges the address the service is about to use. Trimming first keeps stray blanks
    // around a configured address from reaching either of them.
    ISMP::DefaultAddress() = ModuleSettings::Value(QStringLiteral("integracoes/EnderecoSMP"),
                                                   QString::fromLatin1(MonitoramentoViagens::kEnderecoPadraoSMP), "NORVA_SMP_ENDERECO")
                                 .trimmed();
    // Every call carries the API's token: off this machine only by TLS.
    if (IsPlainHttpOffThisMachine(ISMP::DefaultAddress()))
        throw Exception(QStringLiteral("O serviço SMP é chamado somente por HTTPS; o endereço configurado ([integracoes] EnderecoSMP) usa HTTP: ")
                        + ISMP::DefaultAddress());
    // The caller's transport is handed on, so the trust settings and any OnBeforeExecute hook set
    // on that THTTPRIO apply to the call made through the returned service.
    return ObtemISMP(false, QString(), std::move(rio));
}

constexpr TColor kAzul = clBlue;

// Reads the row the query stands on at that moment, so within the loops below the same call gives
// a new value after each Next().
QString Campo(TQuery* q, const char* nome) { return q->FieldByName(QString::fromLatin1(nome)).AsString(); }
// An empty result counts as null, and IsEmpty() is tested first so that no field is read without a
// row. A load list that is not found is therefore treated like one without a key.
bool NuloApisul(TQuery* q, const char* nome) { return q->IsEmpty() || q->FieldByName(QString::fromLatin1(nome)).IsNull(); }
// A numeric key read as a double becomes plain text: 1234.0 gives "1234", with no decimal part.
// Fifteen significant digits is what a double holds reliably, so whole keys of up to 15 digits
// come through exact.
QString TextoChaveApisul(double valor) { return QString::number(valor, 'g', 15); }

// Binds by parameter name and runs the query again. Closing first is what makes a reopened query
// fetch rows for the new values, which matters for Q_CargaApisul, opened once for each delivery
// point.
void Abre(TQuery* q, TValoresSql valores)
{
    q->Close();
    for (const auto& [nome, valor] : valores) q->ParamByName(QString::fromLatin1(nome)).Value(valor);
    q->Open();
}

// The request as the service got it, with the token (a credential) masked.
QString MascaraToken(const QString& envelope)
{
    // Matches an element named token, with or without a namespace prefix and attributes, up to the
    // start of its closing tag. Both ends are captured and put back, so an element ns1:token
    // holding 123 comes out as the same element holding ***. The masking depends on that element
    // name, so a renamed token element needs this pattern changed too.
    static const QRegularExpression token(QStringLiteral("(<(?:[A-Za-z_][\\w.-]*:)?token(?:\\s[^>]*)?>)[^<]*(</)"));
    QString texto = envelope;
    return texto.replace(token, QStringLiteral("\\1***\\2"));
}

// A whole number of 32 bits, or a clear refusal.
int32_t Inteiro(const QString& texto, const QString& oque)
{
    // Parsed in 64 bits and then checked against the 32-bit range: 2147483648 parses but is
    // refused, while an empty text or "12/2024" already fails the parse. Both cases raise the same
    // message, with oque naming the value to the user.
    bool ok = false;
    const qlonglong v = texto.trimmed().toLongLong(&ok);
    if (!ok || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw Exception(QStringLiteral("%1 não é um número inteiro.").arg(oque));
    return static_cast<int32_t>(v);
}

// The time of day of the departure time, a date-time value or a text "hh:mm[:ss]".
QTime HoraSaida(const TField& f)
{
    // A departure without a time counts as midnight, so the start of the trip can still be built
    // from the date alone.
    if (f.IsNull()) return QTime(0, 0);
    if (!f.AsVariant().IsString()) return f.AsDateTime().ToQDateTime().time();
    const QString t = f.AsString().trimmed();
    // The formats are tried in turn and the first valid one wins: "07:30:15" fits the first,
    // "07:30" the second and "7:30" the third. A text such as "25:00" fits none and ends in the
    // exception below, which stops the send before anything goes out.
    for (const char* formato : {"HH:mm:ss", "HH:mm", "H:mm"}) {
        const QTime h = QTime::fromString(t, QString::fromLatin1(formato));
        if (h.isValid()) return h;
    }
    throw Exception(QStringLiteral("Horário de saída do romaneio inválido: %1").arg(t));
}

// "Código: " + code + separator + text, for every message of a reply.
void MostraMensagens(TF_IntegracaoMonitoramentoViagens& t, const ArrayOfRetornoMensagem& l, const QString& separador, TColor cor)
{
    // The separator is the caller's because errors and other messages read differently: code 12
    // shows as "Código: 12 - Mensagem: ..." for an error and "Código: 12 - ..." otherwise. An
    // empty list shows nothing.
    for (const RetornoMensagem2& m : l)
        t.exibirLog(QStringLiteral("Código: ") + QString::number(m.Get_Codigo()) + separador + m.Get_Mensagem(), cor);
}

} // namespace

// Sets up what the three click handlers use: their queries, their button events and the transport
// of the send. It has to run before any of them, since they use these members without checking
// them.
void TF_IntegracaoMonitoramentoViagens::MontaApisul()
{
    using namespace MonitoramentoViagensSQL;
    // Each entry pairs the address of a query member with its name and SQL, so the loop can fill
    // the member itself. A further query needs only a new entry here.
    const std::pair<TQuery**, std::pair<const char*, const char*>> consultas[] = {
        {&Q_RomaneioApisul, {"Q_RomaneioApisul", kRomaneioApisul}},
        {&Q_TipoOPeracaoApisul, {"Q_TipoOPeracaoApisul", kTipoOPeracaoApisul}},
        {&Q_VeiculoApisul, {"Q_VeiculoApisul", kVeiculoApisul}},
        {&Q_MotoristaApisul, {"Q_MotoristaApisul", kMotoristaApisul}},
        {&Q_LocalEntregaApisul, {"Q_LocalEntregaApisul", kLocalEntregaApisul}},
        {&Q_CargaApisul, {"Q_CargaApisul", kCargaApisul}},
    };
    for (const auto& [q, c] : consultas)
        *q = NovaConsultaNomeada(this, QString::fromLatin1(c.first), QString::fromUtf8(c.second).split(QLatin1Char('\n')));
    btnApisulEnvia->OnClick = [this](TObject* s) { btnApisulEnviaClick(s); };
    btnApisulBusca->OnClick = [this](TObject* s) { btnApisulBuscaClick(s); };
    btnApisulCancela->OnClick = [this](TObject* s) { btnApisulCancelaClick(s); };
    // This transport serves only the send; the look-up and the cancel each build their own. The
    // trust settings go on before the first call is possible.
    HTTPRIO = std::make_shared<THTTPRIO>();
    AplicaConfiancaIntegracoes(HTTPRIO->HTTP().SSLOptions);
    // The hook shows the outgoing envelope in mmRequest, from where btnApisulEnviaClick takes it
    // for the integration log.
    HTTPRIO->OnBeforeExecute = [this](const QString& metodo, QByteArray& requisicao) { HTTPRIOBeforeExecute(metodo, requisicao); };
}

// The envelope itself is left unchanged, and only a masked copy reaches the screen. Since the send
// logs the text of mmRequest, the masking here also keeps the token out of the log.
void TF_IntegracaoMonitoramentoViagens::HTTPRIOBeforeExecute(const QString&, QByteArray& SOAPRequest)
{
    mmRequest->Lines().Text(MascaraToken(QString::fromUtf8(SOAPRequest)));
}

// A state with no row gives an empty text, which the send appends as it is, so the start time then
// carries no zone.
QString TF_IntegracaoMonitoramentoViagens::FusoHorario(const QString& uf)
{
    auto q = Consulta(QString::fromUtf8(MonitoramentoViagensSQL::kFusoHorario), {{"pUF", uf}});
    return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("fuso_horario")).AsString();
}

// Fills the member token that all three service calls pass on, so it must run before them. It
// reads the current row of Q_ParametrosIntegracao and throws when TOKEN is not a 32-bit whole
// number.
void TF_IntegracaoMonitoramentoViagens::TokenSMP()
{
    token = Inteiro(Campo(Q_ParametrosIntegracao, "TOKEN"), QStringLiteral("O token da API do recurso SMP"));
}

// The resource name and the API id come from the same row that supplies the token. The status is
// chosen by the click handlers from the outcome and is not read from the HTTP reply.
void TF_IntegracaoMonitoramentoViagens::GravaLogSMP(const QString& descricao, int status, const QString& retorno, const QString& envio)
{
    const QString recurso = Campo(Q_ParametrosIntegracao, "NOME_RECURSO");
    const int api = Q_ParametrosIntegracao->FieldByName(QStringLiteral("ID_INTEGRACAO_API")).AsInteger();
    GravaLogIntegracao(recurso, 0, descricao, retorno, envio, ChaveRomaneio(), status, api);
}

// ---------------------------------------------------------------- send

void TF_IntegracaoMonitoramentoViagens::btnApisulEnviaClick(TObject*)
{
    // The load list's state is read again on each click, so a key stored by an earlier send is
    // seen and the request is not inserted twice.
    Abre(Q_ValidaStatusRomaneio, {{"codigo_empresa", vCodigoEmpresa}, {"sequencial_romaneio", vSequencialRomaneio}});
    if (!NuloApisul(Q_ValidaStatusRomaneio, "ANOSMP")) {
        exibirLog(QStringLiteral("Romaneio já possui SMP"), clGreen);
        return;
    }
    exibirLog(QStringLiteral("Enviando Romaneio:") + ChaveRomaneio(), clBlack);
    // Cleared before any work starts: if the send fails before an envelope exists, the log record
    // must not carry the request of an earlier click.
    mmRequest->Lines().Clear();
    // Building the request and calling the service share one try, so a bad token, an invalid
    // departure time and a network error all end in the same log record with status 500.
    try {
        TokenSMP();
        Abre(Q_RomaneioApisul, {{"codigo_empresa", vCodigoEmpresa}, {"sequencial_romaneio", vSequencialRomaneio}});
        // The start: the departure date and time of day with the state's time zone exactly
        // as stored (empty included).
        const QDate data = Q_RomaneioApisul->FieldByName(QStringLiteral("DATA_SAIDA")).AsDateTime().ToQDateTime().date();
        // Date and time of day sit in separate columns and are joined here. A date of 2024-03-05,
        // a time of 07:30 and a stored zone of "-03:00" give "2024-03-05T07:30:00.000-03:00".
        const QTime hora = HoraSaida(Q_RomaneioApisul->FieldByName(QStringLiteral("HORARIO_SAIDA")));
        const QString fuso = FusoHorario(Campo(Q_RomaneioApisul, "UF"));
        const QString inicio = data.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') + hora.toString(QStringLiteral("HH:mm:ss")) +
                               QStringLiteral(".000") + fuso;
        SMPModeloIntegracao2 smp;
        smp.Set_DataInicioViagem(TXSDateTime::FromXSText(inicio));
        Abre(Q_TipoOPeracaoApisul, {{"id_tipo_operacao_transp", Q_RomaneioApisul->FieldByName(QStringLiteral("ID_TIPO_OPERACAO_TRANSP")).AsVariant()}});
        // An operation type without a row is sent as 0 instead of stopping the send.
        smp.Set_IdTipoOperacao(Q_TipoOPeracaoApisul->IsEmpty()
                                   ? int16_t(0)
                                   : static_cast<int16_t>(Q_TipoOPeracaoApisul->FieldByName(QStringLiteral("CODIGO_INTEGRACAO_APISULLOG")).AsInteger()));
        smp.Set_CNPJEmbarcador(Campo(Q_Parametros, "CNPJ_EMBARCADOR_APISULLOG"));
        smp.Set_CNPJTransportadora(Campo(Q_RomaneioApisul, "TRANSPORTADORA_CNPJ"));
        smp.Set_Observacao(Campo(Q_RomaneioApisul, "OBSERVACOES"));

        Abre(Q_VeiculoApisul, {{"codigo_empresa", vCodigoEmpresa}, {"sequencial_romaneio", vSequencialRomaneio}});
        // The vehicles are set only when there are rows; otherwise smp keeps the list it was
        // constructed with. Drivers and points below follow the same rule.
        if (!Q_VeiculoApisul->IsEmpty()) {
            ArrayOfVeiculoModeloIntegracao veiculos;
            for (Q_VeiculoApisul->First(); !Q_VeiculoApisul->Eof(); Q_VeiculoApisul->Next()) {
                VeiculoModeloIntegracao2 v;
                v.Set_EmitenteCNPJ(Campo(Q_VeiculoApisul, "TRANSPORTADORA_CNPJ"));
                v.Set_IdTipoClassificacao(1);
                v.Set_TipoVeiculo(Campo(Q_VeiculoApisul, "TIPOFROTA"));
                v.Set_IdPerfil(1);
                v.Set_IdTipoFaturamento(2);
                v.Set_Placa(Campo(Q_VeiculoApisul, "PLACA"));
                v.Set_Autonomo(true);
                RastreadorModeloIntegracao2 r;
                r.Set_IdFabricante(Q_VeiculoApisul->FieldByName(QStringLiteral("ID_FABRICANTE")).AsInteger());
                r.Set_EmitenteCNPJ(Campo(Q_VeiculoApisul, "TRANSPORTADORA_CNPJ"));
                r.Set_Numero(Campo(Q_VeiculoApisul, "RASTREADOR"));
                r.Set_IdTipoComunicacao(static_cast<uint8_t>(Q_VeiculoApisul->FieldByName(QStringLiteral("ID_TIPO_COMUNICACAO")).AsInteger()));
                // Each vehicle row carries its own tracker columns, so the list holds exactly one
                // tracker, issued under the same CNPJ as the vehicle.
                v.Set_Rastreadores(ArrayOfRastreadorModeloIntegracao{r});
                veiculos.push_back(std::move(v));
            }
            smp.Set_Veiculos(std::move(veiculos));
        }

        Abre(Q_MotoristaApisul, {{"codigo_empresa", vCodigoEmpresa}, {"sequencial_romaneio", vSequencialRomaneio}});
        if (!Q_MotoristaApisul->IsEmpty()) {
            ArrayOfMotoristaModeloIntegracao motoristas;
            for (Q_MotoristaApisul->First(); !Q_MotoristaApisul->Eof(); Q_MotoristaApisul->Next()) {
                MotoristaModeloIntegracao2 m;
                m.Set_Nome(Campo(Q_MotoristaApisul, "MOTORISTA_NOME"));
                m.Set_IdTipoMotorista(1);
                m.Set_NumeroDocumento(Campo(Q_MotoristaApisul, "CPF_CNPJ_MOTO"));
                // The document type comes from the column TIPOMOTORISTA, while the driver type
                // above is fixed at 1; the names suggest the reverse.
                m.Set_IdTipoDocumento(static_cast<int16_t>(Q_MotoristaApisul->FieldByName(QStringLiteral("TIPOMOTORISTA")).AsInteger()));
                motoristas.push_back(std::move(m));
            }
            smp.Set_Motoristas(std::move(motoristas));
        }

        Abre(Q_LocalEntregaApisul, {{"codigo_empresa", vCodigoEmpresa}, {"sequencial_romaneio", vSequencialRomaneio}});
        if (!Q_LocalEntregaApisul->IsEmpty()) {
            ArrayOfSMPPontoModeloIntegracao pontos;
            // The row's position decides its role. Row 0 gets point type 1, its number joined to
            // the address and no cargo; each later row is a delivery point of type 2 with cargo.
            // The order in which the query returns its rows is therefore part of the request's
            // meaning, and linha must advance together with Next().
            int linha = 0;
            for (Q_LocalEntregaApisul->First(); !Q_LocalEntregaApisul->Eof(); Q_LocalEntregaApisul->Next(), ++linha) {
                SMPPontoModeloIntegracao2 p;
                p.Set_Identificador(TextoChaveApisul(Q_LocalEntregaApisul->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat()));
                p.Set_Apelido(Campo(Q_LocalEntregaApisul, "NOME_FANTASIA"));
                // A delivery point's address already ends with its number: the number goes once.
                p.Set_Endereco(linha == 0 ? Campo(Q_LocalEntregaApisul, "ENDERECO") + QLatin1Char(',') + Campo(Q_LocalEntregaApisul, "NUMERO")
                                          : Campo(Q_LocalEntregaApisul, "ENDERECO"));
                p.Set_Cidade(Campo(Q_LocalEntregaApisul, "MUNICIPIO"));
                p.Set_Estado(Campo(Q_LocalEntregaApisul, "ESTADO"));
                p.Set_Pais(QStringLiteral("BR"));
                p.Set_CEP(Campo(Q_LocalEntregaApisul, "CEP"));
                p.Set_TempoPermanencia(1);
                p.Set_IdTipoPontoSMP(linha == 0 ? 1 : 2);
                if (linha > 0) {
                    // Opened again for the order of the current point. It is a query separate from
                    // the one being looped over, so the loop keeps its place.
                    Abre(Q_CargaApisul, {{"codigo_empresa", vCodigoEmpresa},
                                         {"sequencial_romaneio", vSequencialRomaneio},
                                         {"sequencial_pedido", Q_LocalEntregaApisul->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsVariant()}});
                    SMPPontoCargaModeloIntegracao2 c;
                    c.Set_Projeto(Campo(Q_CargaApisul, "PROJETO"));
                    c.Set_TipoCarga(Campo(Q_CargaApisul, "TIPO_CARGA"));
                    // The decimal with a point, whatever the regional format.
                    const double valor = Q_LocalEntregaApisul->FieldByName(QStringLiteral("VALOR")).AsFloat();
                    // The value comes from the delivery point's row and not from the cargo query.
                    // An amount of 1234.50 goes out as "1234.5".
                    c.Set_ValorCarga(TXSDecimal(QString::number(valor, 'g', 15)));
                    // One cargo for each point: only the first row of Q_CargaApisul is used,
                    // whatever number of rows it returns.
                    p.Set_Cargas(ArrayOfSMPPontoCargaModeloIntegracao{c});
                }
                pontos.push_back(std::move(p));
            }
            smp.Set_Pontos(std::move(pontos));
        }

        // While this call runs, the hook on HTTPRIO fills mmRequest, so the log records written
        // afterwards contain the envelope just sent.
        const TBox<RetornoInsereSMP2> r = ServicoSMP(HTTPRIO)->InsereSMP(token, &smp);
        // No reply at all and a refused transaction end the same way, in a log record with status
        // 400 and no key stored. The messages are read only when there is a reply to read them
        // from.
        if (!r || !r->Get_TransacaoOk()) {
            if (r) MostraMensagens(*this, r->Get_MensagensErro(), QStringLiteral(" - Mensagem: "), clRed);
            GravaLogSMP(QStringLiteral("InsereSMP"), 400, memoRetorno->Lines().Text(), mmRequest->Lines().Text());
            return;
        }
        // Number and year are joined into one text: number 1234 of year 2024 becomes "1234/2024".
        const QString chave = QString::number(r->Get_NumeroSMP()) + QLatin1Char('/') + QString::number(r->Get_AnoSMP());
        // The key is kept only when the service says so with its success messages; without
        // them a later send calls the service again.
        if (!r->Get_MensagensSucesso().empty()) {
            MostraMensagens(*this, r->Get_MensagensSucesso(), QStringLiteral(" - "), clGreen);
            Executa(QString::fromUtf8(MonitoramentoViagensSQL::kGravaSMPRomaneio),
                    {{"id_integracao_apisul", chave}, {"sequencial_romaneio", vSequencialRomaneio}});
        }
        // Set for every accepted transaction, including one whose reply had no success messages
        // and so stored no key.
        vViagemFaturada = true;
        MostraMensagens(*this, r->Get_MensagensAviso(), QStringLiteral(" - "), kAzul);
        exibirLog(QStringLiteral("SMP Inserido"), clGreen);
        GravaLogSMP(QStringLiteral("InsereSMP"), 200, memoRetorno->Lines().Text(), mmRequest->Lines().Text());
    } catch (const std::exception& e) {
        // The error is shown and logged but not thrown on, so the click ends normally. The logged
        // request is empty when the failure came before the envelope was built.
        const QString erro = QStringLiteral("Erro: ") + ExceptionText(e);
        exibirLog(erro, clRed);
        GravaLogSMP(QStringLiteral("InsereSMP"), 500, erro, mmRequest->Lines().Text());
    }
}

// ---------------------------------------------------------------- look-up and cancel

void TF_IntegracaoMonitoramentoViagens::btnApisulBuscaClick(TObject*)
{
    Abre(Q_ValidaStatusRomaneio, {{"codigo_empresa", vCodigoEmpresa}, {"sequencial_romaneio", vSequencialRomaneio}});
    if (NuloApisul(Q_ValidaStatusRomaneio, "NUMEROSMP")) {
        exibirLog(QStringLiteral("Romaneio não possui SMP, necessita ser enviado"), kAzul);
        return;
    }
    exibirLog(QStringLiteral("Iniciando Busca Romaneio:") + ChaveRomaneio(), clBlack);
    // Runs outside the try below, so a token that is no whole number leaves the handler as an
    // exception and writes no BuscaSMP log record.
    TokenSMP();
    BuscaSMPModeloIntegracao2 busca;
    busca.Set_NumeroSMP(Inteiro(Campo(Q_ValidaStatusRomaneio, "NUMEROSMP"), QStringLiteral("O número da SMP")));
    // The year is checked as a 32-bit number and then narrowed to the 16 bits the request takes; a
    // year such as 2024 fits easily.
    busca.Set_AnoSMP(static_cast<int16_t>(Inteiro(Campo(Q_ValidaStatusRomaneio, "ANOSMP"), QStringLiteral("O ano da SMP"))));
    // Declared outside the try so that the reply is judged after it: only a failure of the call
    // itself is logged as 500.
    TBox<RetornoBuscaSMP2> r;
    try {
        // A client of its own, verifying the server's certificate as the send does.
        auto rio = std::make_shared<THTTPRIO>();
        AplicaConfiancaIntegracoes(rio->HTTP().SSLOptions);
        // This client has no OnBeforeExecute hook, so mmRequest is not refreshed by the look-up.
        // The log records here pass an empty request for that reason, as the memo could still show
        // an earlier send.
        r = ServicoSMP(rio)->BuscaSMP(token, &busca);
    } catch (const std::exception& e) {
        const QString erro = QStringLiteral("Erro: ") + ExceptionText(e);
        exibirLog(erro, clRed);
        GravaLogSMP(QStringLiteral("BuscaSMP"), 500, erro, QString());
        // Ends the click here. Going on with r unset would enter the refusal branch below and
        // write a second log record, with status 400, for the same failure.
        Abort();
    }
    if (!r || !r->Get_TransacaoOk()) {
        if (r) MostraMensagens(*this, r->Get_MensagensErro(), QStringLiteral(" - Mensagem: "), clRed);
        GravaLogSMP(QStringLiteral("BuscaSMP"), 400, memoRetorno->Lines().Text(), QString());
        return;
    }
    GravaLogSMP(QStringLiteral("BuscaSMP"), 200, memoRetorno->Lines().Text(), QString());
    // An accepted look-up may still come without an SMP object, so it is tested before its status
    // is shown.
    if (r->Get_SMP()) exibirLog(r->Get_SMP()->Get_Status(), clGreen);
}

void TF_IntegracaoMonitoramentoViagens::btnApisulCancelaClick(TObject*)
{
    // The token is read before the load list is checked, so an unusable token stops the cancel
    // even when there is no SMP to cancel.
    TokenSMP();
    Abre(Q_ValidaStatusRomaneio, {{"codigo_empresa", vCodigoEmpresa}, {"sequencial_romaneio", vSequencialRomaneio}});
    if (NuloApisul(Q_ValidaStatusRomaneio, "NUMEROSMP")) {
        exibirLog(QStringLiteral("Romaneio não possui SMP, necessita ser enviado"), kAzul);
        return;
    }
    exibirLog(QStringLiteral("Cancelando Romaneio:") + ChaveRomaneio(), clBlack);
    CancelaSMPModeloIntegracao2 cancela;
    cancela.Set_NumeroSMP(Inteiro(Campo(Q_ValidaStatusRomaneio, "NUMEROSMP"), QStringLiteral("O número da SMP")));
    cancela.Set_AnoSMP(static_cast<int16_t>(Inteiro(Campo(Q_ValidaStatusRomaneio, "ANOSMP"), QStringLiteral("O ano da SMP"))));
    TBox<RetornoCancelaSMP2> r;
    try {
        auto rio = std::make_shared<THTTPRIO>();
        AplicaConfiancaIntegracoes(rio->HTTP().SSLOptions);
        // As in the look-up, the client is new for this call and has no hook, so the envelope is
        // neither shown nor logged.
        r = ServicoSMP(rio)->CancelaSMP(token, &cancela);
    } catch (const std::exception& e) {
        const QString erro = QStringLiteral("Erro: ") + ExceptionText(e);
        exibirLog(erro, clRed);
        GravaLogSMP(QStringLiteral("CancelamentoSMP"), 400, erro, QString());
        Abort();
    }
    if (!r || !r->Get_TransacaoOk()) {
        if (r) MostraMensagens(*this, r->Get_MensagensErro(), QStringLiteral(" - Mensagem: "), clRed);
        GravaLogSMP(QStringLiteral("CancelamentoSMP"), 400, memoRetorno->Lines().Text(), QString());
        return;
    }
    // A cancel the service did not carry out leaves the key: nothing to report.
    if (!r->Get_SMPCancelada()) return;
    // Reached only when the reply reports both TransacaoOk and SMPCancelada. The database is
    // updated before the log and the message, so neither announces a finished cancel if the update
    // throws.
    Executa(QString::fromUtf8(MonitoramentoViagensSQL::kCancelaSMPRomaneio), {{"sequencial_romaneio", vSequencialRomaneio}});
    GravaLogSMP(QStringLiteral("CancelamentoSMP"), 200, memoRetorno->Lines().Text(), QString());
    exibirLog(QStringLiteral("Cancelamento SMP Concluído"), clGreen);
}
