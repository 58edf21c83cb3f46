#pragma once
// TF_IntegracaoMonitoramentoViagens: "Integração Monioramento de Viagem", the trip of one
// load list at the trip-monitoring service the company uses (NORVA_VEN.PARAMETROS
// LAYOUT_INTEGRACAO): "P" PathFind (loading confirmed, trip released, queried and
// reverted), "T" Trafegus (vehicle, driver, assistant and carrier registered, the trip
// created, made effective and cancelled); "X" Ravex and "A" ApisulLog get their
// operations in their own units.
//
// Openers set vCodigoEmpresa and vSequencialRomaneio, then show it (billing, modally) or
// run FormShow and btn_EnviaClick in code and read memoRetorno and vViagemFaturada (the
// e-document screens). No error leaves a button handler.
//
// The screen is one class over several units: this one holds the frame (queries, state
// checks, authentication, the request pattern, the log writer and the dispatchers);
// U_IntegracaoMonitoramentoViagens_PathFind.cpp and _Trafegus.cpp the services'
// operations; _SQL.cpp the statements.
#include "framework/bases/C_Form.h"
#include "platform/net/Json.h"
#include "platform/net/Rest.h"
#include "platform/ui/Types.h"
#include "services/integrations/U_CamposJson.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

class TLabel;
class TButton;
class TRichEdit;
class TMemo;
class TPanel;
class TGroupBox;
class TDBText;
class TQuery;
class TDataSource;
class THTTPRIO;
#include <memory>

// While the manager e-document screen exists and is visible, every log line of this
// screen goes to that screen's log instead. The e-document floor sits above this one, so
// its unit lends the line writer here while its screen lives: `visivel` says whether the
// screen exists and is visible, `log` writes one line.
struct TLogTelaEdocMonitoramento {
    std::function<bool()> visivel;
    std::function<void(const QString&, TColor)> log;
};
void RegistraLogTelaEdocMonitoramento(TLogTelaEdocMonitoramento gancho);


namespace MonitoramentoViagens {
// The registry's text form of a moment (the resource's pointer, the log's timestamp).
inline constexpr const char* kFormatoPonteiro = "dd/mm/yyyy hh:nn:ss";
// The SMP service's default endpoint when [integracoes] EnderecoSMP is not set: the
// service's path on a host the installation names.
inline constexpr const char* kEnderecoPadraoSMP = "https://localhost/ApisulLog.Integracao.SMP.svc";
// Every statement of the screen, for the check that they prepare on the database.
QStringList Comandos();
// The statements of the Ravex operations, for the same check.
QStringList ComandosRavex();
// [integracoes] AppTrafegus / NORVA_TRAFEGUS_APP: the three-digit application code the
// Trafegus requests carry in "X-App-Trafegus"; empty by default.
QString CodigoAppTrafegus();
}  // namespace MonitoramentoViagens

class TF_IntegracaoMonitoramentoViagens : public TF_Single_Form {
    NF_CLASS(TF_IntegracaoMonitoramentoViagens, TF_Single_Form)
public:
    explicit TF_IntegracaoMonitoramentoViagens(TApplication* app);
    explicit TF_IntegracaoMonitoramentoViagens(TComponent* owner);
    ~TF_IntegracaoMonitoramentoViagens() override;

    // ---- state
    int vCodigoEmpresa = 0;
    double vSequencialRomaneio = 0;
    QString vForm;
    int vIdApi = 0;
    QString actionButton;
    bool vErro = false;
    bool vViagemFaturada = false;
    int vStatusCode = 0;
    QString vRecurso;
    QString vJsonEnvio;
    QString vJsonRetorno;
    QString vIdentificador;
    QString vMsgRetorno;
    QString accessToken;
    int token = 0;
    double vCodigoCliente = 0, vSequencialTipoCliente = 0, vSequencialPedido = 0, vSequencialProduto = 0,
           vSequencialItemPedido = 0, vSequencialNota = 0, vSequencialItemNota = 0, vidRetornoRoteirizador = 0;
    QString vIdRota;
    bool vExisteTransportadora = false;
    // Milliseconds each request waits for its reply.
    int vTempoResposta = TRESTRequest::DefaultTimeout;

    // ---- controls
    TPanel* pnlTopo = nullptr;
    TLabel* lblRomaneio = nullptr;
    TDBText* dbRomaneio = nullptr;
    TLabel* lblTransportador = nullptr;
    TDBText* dbCodTransportador = nullptr;
    TDBText* dbTransportador = nullptr;
    TLabel* lblPlaca = nullptr;
    TDBText* dbPlaca = nullptr;
    TGroupBox* grpProgresso = nullptr;
    TRichEdit* memoRetorno = nullptr;
    TMemo* mmRequest = nullptr;
    TPanel* pnlOperacoes = nullptr;
    TButton* btn_Envia = nullptr;
    TButton* btnCorrige = nullptr;
    TButton* btnCancela = nullptr;
    TButton* btnEnviaCarga = nullptr;
    TButton* btnEnviaPedidos = nullptr;
    TButton* btnProcessaRetorno = nullptr;
    TButton* btnCancelaRota = nullptr;
    TButton* btnApisulEnvia = nullptr;
    TButton* btnApisulBusca = nullptr;
    TButton* btnApisulCancela = nullptr;

    // ---- communication
    TRESTClient restClient;
    TRESTRequest restRequest;
    TRESTResponse restResponse;
    THTTPBasicAuthenticator HTTPBasicAuthenticator;
    TOAuth2Authenticator OAuth2Authenticator;
    // The SOAP client of the ApisulLog send: certificates verified, each request's text
    // (its token masked) copied into mmRequest by HTTPRIOBeforeExecute.
    std::shared_ptr<THTTPRIO> HTTPRIO;

    // ---- queries ("Data_Base"), owned by the screen
    TQuery* Q_Parametros = nullptr;
    TQuery* Q_ParametrosIntegracao = nullptr;
    TQuery* Q_ValidaToken = nullptr;
    TQuery* Q_Romaneio = nullptr;
    TQuery* Q_ValidaStatusRomaneio = nullptr;
    TQuery* Q_ValidaRotaIdRomaneio = nullptr;
    TQuery* Q_ValidaRotaMonitoramentoPOI = nullptr;
    TQuery* Q_BuscaAjudanteRomaneio = nullptr;
    TQuery* Q_InserirViagemTrafegus = nullptr;
    TQuery* Q_OrigemEmpresaTrafegus = nullptr;
    TQuery* Q_LocalEntregaTrafegus = nullptr;
    TQuery* Q_ConhecimentosTrafegus = nullptr;
    TQuery* Q_VeiculoTrafegus = nullptr;
    TQuery* Q_MotoristaTrafegus = nullptr;
    TQuery* Q_NFeConhecimentosTrafegus = nullptr;
    TQuery* Q_ClienteUltimaEntregaTrafegus = nullptr;
    TQuery* Q_ConhecimentoUltimaEntregaTrafegus = nullptr;
    TQuery* Q_RomaneioApisul = nullptr;
    TQuery* Q_TipoOPeracaoApisul = nullptr;
    TQuery* Q_VeiculoApisul = nullptr;
    TQuery* Q_MotoristaApisul = nullptr;
    TQuery* Q_LocalEntregaApisul = nullptr;
    TQuery* Q_CargaApisul = nullptr;
    TDataSource* DS_Romaneio = nullptr;

    // ---- the frame
    void FormShow(TObject* Sender) override;
    void CarregaDadosRomaneio(int CodigoEmpresa, double SequencialRomaneio);
    void btn_EnviaClick(TObject* Sender);
    void btnCorrigeClick(TObject* Sender);
    void btnCancelaClick(TObject* Sender);
    void btnEnviaCargaClick(TObject* Sender);
    void btnEnviaPedidosClick(TObject* Sender);
    void btnProcessaRetornoClick(TObject* Sender);
    void btnCancelaRotaClick(TObject* Sender);
    void memoRetornoPropertiesChange(TObject* Sender);
    QString OperacaoEnvia(int AIdAPI, const QString& AIntegracao);
    QString OperacaoResolve(int AIdAPI, const QString& AIntegracao);
    QString OperacaoCancela(int AIdAPI, const QString& AIntegracao);
    bool ValidaParametrizacao(int AIdAPI, const QString& AIntegracao);
    bool Autenticacao(int AIdAPI, const QString& ARecurso);
    void exibirLog(const QString& texto, TColor cor);
    void TrataStatusHttp(int status);
    void GravaLogIntegracao(const QString& ARecurso, int kind, const QString& AIdentificador, const QString& AJsonRetorno,
                            const QString& AJsonEnvio, const QString& AChave, int AStatusCode, int AIdAPI);
    QString getCamposJsonString(const QString& json, const QString& value) { return CampoJsonTexto(json, value); }
    double Sequence(const QString& ANome_Sequence);

    // ---- PathFind
    bool ConfirmarCarregamento(int AIdAPI, const QString& ARecurso);
    bool LiberarViagem(int AIdAPI, const QString& ARecurso);
    bool ConsultarLiberacaoViagem(int AIdAPI, const QString& ARecurso);
    bool ReverterLiberacaoViagem(int AIdAPI, const QString& ARecurso);

    // ---- Trafegus
    bool BuscarVeiculoTrafegus(int AIdAPI, const QString& ARecurso);
    bool EnviarVeiculoTrafegus(int AIdAPI, const QString& ARecurso);
    bool AtualizarVeiculo(int AIdAPI, const QString& ARecurso);
    bool BuscarMotorista(int AIdAPI, const QString& ARecurso);
    bool EnviarMotorista(int AIdAPI, const QString& ARecurso);
    bool AtualizarMotorista(int AIdAPI, const QString& ARecurso);
    bool BuscarAjudante(int AIdAPI, const QString& ARecurso);
    bool EnviarAjudante(int AIdAPI, const QString& ARecurso);
    bool AtualizarAjudante(int AIdAPI, const QString& ARecurso);
    bool BuscarTransportador(int AIdAPI, const QString& ARecurso);
    bool EnviarTransportador(int AIdAPI, const QString& ARecurso);
    bool InserirViagem(int AIdAPI, const QString& ARecurso);
    bool AtualizarViagem(int AIdAPI, const QString& ARecurso);
    bool CancelarViagem(int AIdAPI, const QString& ARecurso);
    // ---- ApisulLog (SMP)
    void btnApisulEnviaClick(TObject* Sender);
    void btnApisulBuscaClick(TObject* Sender);
    void btnApisulCancelaClick(TObject* Sender);
    void HTTPRIOBeforeExecute(const QString& MethodName, QByteArray& SOAPRequest);
    // fuso_horario of a state ("" when it has no row).
    QString FusoHorario(const QString& uf);

    // ---- Ravex (route planner and fleet tracking), U_IntegracaoMonitoramentoViagens_Ravex.cpp
    // The client-type description the route-planner order screen hands over as the
    // reference group's name; empty: the order's own client type's description.
    QString vDescricaoTipoCliente;
    TQuery* Q_Pedido = nullptr;
    TQuery* Q_ValidaClienteRavex = nullptr;
    TQuery* Q_ItemPedido = nullptr;
    TQuery* Q_Peso = nullptr;
    TQuery* Q_PedidoIntegracao = nullptr;
    TQuery* Q_TipoVeiculo = nullptr;
    TQuery* Q_Veiculo = nullptr;
    TQuery* Q_ViagemFaturada = nullptr;
    TQuery* Q_Entregas = nullptr;
    TQuery* Q_NotasFiscais = nullptr;
    TQuery* Q_ItensNotasFiscais = nullptr;
    void openQuerys(const QString& vProcesso);
    QString OperacaoEnviaPedido(int AIdAPI, const QString& AIntegracao);
    QString OperacaoEnviaCarga(int AIdAPI, const QString& AIntegracao);
    QString OperacaoRoteirizadorRetorno(int AIdAPI, const QString& AIntegracao);
    QString OperacaoRoteirizadorCancelaRotas(int AIdAPI, const QString& AIntegracao);
    QString OperacaoRoteirizadorCancelaPedidos(int AIdAPI, const QString& AIntegracao);
    bool PedidoForaDaEmpresa(int codigoEmpresa, double sequencialPedido);
    bool PedidoVinculadoRomaneio(int codigoEmpresa, double sequencialPedido);
    bool PedidoCancelado(int codigoEmpresa, double sequencialPedido, double sequencialRomaneio);
    bool enviarGrupoReferencia(int AIdAPI, const QString& ARecurso);
    bool ObterEstado(int AIdAPI, const QString& ARecurso);
    bool ObterCidade(int AIdAPI, const QString& ARecurso);
    bool enviarPontoReferencia(int AIdAPI, const QString& ARecurso);
    bool alterarPontoReferencia(int AIdAPI, const QString& ARecurso);
    bool enviarProdutos(int AIdAPI, const QString& ARecurso);
    bool enviarPedido(int AIdAPI, const QString& ARecurso);
    bool enviarItensPedido(int AIdAPI, const QString& ARecurso);
    bool enviarTipoVeiculo(int AIdAPI, const QString& ARecurso);
    bool localizarTransportadora(int AIdAPI, const QString& ARecurso);
    bool enviarVeiculoRavex(int AIdAPI, const QString& ARecurso);
    bool alterarVeiculoRavex(int AIdAPI, const QString& ARecurso);
    // The billed trip: "Envia" and "Cancela" under layout "X".
    void OperacaoEnviaViagemRavex(int AIdAPI);
    bool localizarViagemFaturadaIdentificador(int AIdAPI, const QString& ARecurso);
    bool enviarViagemFaturada(int AIdAPI, const QString& ARecurso);
    bool localizarEntrega(int AIdAPI, const QString& ARecurso);
    bool enviarEntrega(int AIdAPI, const QString& ARecurso);
    bool enviarNotasFiscais(int AIdAPI, const QString& ARecurso);
    bool enviarItensNotasFiscais(int AIdAPI, const QString& ARecurso);
    bool cancelarViagemFaturada(int AIdAPI, const QString& ARecurso);
    // Planned routes into load lists.
    bool obterRotas(int AIdAPI, const QString& ARecurso);
    bool obterItensRota(int AIdAPI, const QString& ARecurso, const QString& APlaca, double idRetornoRoterizador);
    int LocalizaVeiculoPlaca(const QString& APlaca, int codigo_empresa, double sequencial_romaneio);
    bool cancelarRota(int AIdAPI, const QString& ARecurso);
    QString ChaveCancelamentoRota(const QString& retorno) const;
    bool cancelarPedido(int AIdAPI, const QString& ARecurso);

    // The trip document InserirViagem posts, from the reopened queries.
    QString DocumentoViagemTrafegus();

    // The load-list number as a key ("1234").
    QString ChaveRomaneio() const;
    // The company's layout letter as the show handler read it.
    QString LayoutIntegracao() const;

private:
    void Monta();
    // Steps 2 to 5 of the request pattern: the resource looked up (refusals end with the
    // silent abort under `nome`), the client reset to `endereco` (the resource's address
    // when empty) and the request reset; the resource's address is returned.
    QString PreparaRequisicao(int AIdAPI, const QString& ARecurso, const QString& nome,
                              const std::function<QString(const QString&)>& endereco = {});
    // Sends with the method and the body (none for GET and DELETE); the reply's text and
    // status land in `texto` and `status`, which stay empty and 0 when the send raised.
    void Envia(TRESTRequestMethod metodo, const QString& corpo, QString& texto, int& status);
    // Refusal of the request pattern, steps 3 and 4.
    [[noreturn]] void RecusaRecurso(const QString& nome, const QString& identificador, const QString& linha);
    void GravaStatusMonitoramento(const QString& status);
    void BotaoFalhou(const QString& mensagem, bool silencioso);
    // The dispatcher of a button, its errors caught.
    void ExecutaBotao(const QString& acao, const std::function<QString()>& dispatcher);
    // Trafegus: the X-App-Trafegus header, after PreparaRequisicao.
    void CabecalhoTrafegus();
    // A failed step: the fields the button's failure row reads, and its red line.
    void FalhaEtapa(int status, const QString& recurso, const QString& envio, const QString& identificador, bool msgFalha,
                    const QString& linha);
    // The ids Trafegus returned, on the vehicle of the load list and on an employee's entity.
    void GravaIdVeiculoTrafegus(const QString& codigo);
    void GravaIdMotoristaTrafegus(const QString& codigo, TQuery* origem, const char* entidade);
    struct TAtualizacaoTrafegus {
        QString nome, inicio, chaveUrl;
        TJSONObject corpo;
        QString membroId;
        bool qualquerNivel;
        std::function<void(const QString&)> grava;
        QString identificador, chaveLog, linhaFalha;
    };
    struct TBuscaTrafegus {
        QString nome, inicio, chave, identificador, chaveLog, encontrado;
        TColor corEncontrado;
        QString naoEncontrado;
        TColor corNaoEncontrado;
        QString linhaFalha, envioFalha;
        // When the step empties vMsgRetorno (and sets "Sucesso"/"Falha"), or never touches it.
        enum { LimpaAntes, LimpaNaResposta, NaoToca } mensagem;
        bool logSempre;  // the row right after the status check, found or not
        std::function<void(const QString& resposta)> grava;
        std::function<bool()> inclui;
        bool resultadoDaInclusao;  // the look-up answers what the creation answered
    };
    bool BuscaTrafegus(int AIdAPI, const QString& ARecurso, const TBuscaTrafegus& b);
    bool AtualizaTrafegus(int AIdAPI, const QString& ARecurso, const TAtualizacaoTrafegus& a);
    void PreparaStatusViagem(int AIdAPI, const QString& ARecurso, const QString& nome);
    // ApisulLog: the token of the SMP resource as a whole number, the address of its
    // registry row, one log row of an SMP outcome.
    void TokenSMP();
    void GravaLogSMP(const QString& descricao, int status, const QString& retorno, const QString& envio);
    void MontaApisul();
    // Ravex: its queries, and the one shape of its operations (see the unit).
    void MontaRavex();
    struct TOperacaoRavex;
    bool OperacaoRavex(int AIdAPI, const QString& ARecurso, const TOperacaoRavex& o);
    // Q_NotasFiscais reopened and standing on the row of one e-document.
    void PosicionaNotaRavex(double idNotaFiscal);
};
