#pragma once
// TF_eDoc_Nativo: the native e-document screen (form resource TF_EDOC_NATIVO, described
// in U_eDoc_Nativo.dfm). Its NF-e, CT-e and MDF-e components work
// the documents in process; an outside manager server is reached over HTTP for what the
// components do not do here (statuses and modes of the manager, coupon operations).
//
// The dispatcher creates it (owner the application) into F_eDoc_Nativo for a company
// that does not use the manager server, sets its three components up, and the caller
// fills NORVA.CLAUSULA_IN and calls one entry operation, which prepares one tab and
// shows the screen modally. Closing only hides it.
//
// The units of the one class: U_eDoc_Nativo.cpp (creation, entry operations, tabs, log,
// certificate, selection, timers), U_eDoc_Nativo_Modos.cpp (emission modes, service
// status, EPEC control), U_eDoc_Nativo_Manager.cpp (the manager client and its replies).
#include "edoc/common/IDocumentosTransporteEdoc.h"
#include "edoc/common/U_CartaFreteCTe.h"
#include "edoc/common/U_DacteConferenciaCTe.h"
#include "edoc/common/U_ArquivoExpedicao.h"
#include "edoc/common/U_eDocConsultasNFe.h"
#include "edoc/common/U_eDocOperacoes.h"
#include "edoc/common/U_DadosCancelamento.h"
#include "edoc/common/IImplementsEdoc.h"
#include "edoc/common/ICuponsEdoc.h"
#include "edoc/common/RegistrosEdoc.h"
#include "edoc/common/U_RegistrosCupom.h"
#include "framework/bases/C_Form5.h"
#include "platform/core/Variant.h"
#include "platform/edoc/EdocComponents.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Retorno.h"
#include <functional>
#include <initializer_list>
#include <memory>

class TSelectFolderDialog;
class TppReport;
class TRpBand;
class TRpImage;
class TRpLabel;
class TApplication;
class TQuery;
struct TXMLAverbacao;
class TDataSet;
class TUpdateSQL;
class TFDQuery;
class TDataSource;
class TTimer;
class TIdHTTP;
class TcxGridDBTableView;
class TcxGrid;
class TSaveDialog;
class TPopupMenu;
class TMenuItem;
class TCieloCheckout;

// TStatusNFCe and TOrigemEnvio_Log are declared with the manager screen (U_eDoc.h).

// How this screen stores an NF-e's TX2 text.
inline constexpr TGravacaoTX2NFe kGravacaoTX2NFeNativo{
    "UPDATE NORVA_NFE.NOTA_FISCAL SET arquivo_tx2 = :tx2 WHERE ID_NOTA_FISCAL = :id_nota_fiscal", "tx2", "id_nota_fiscal"};

class TF_eDoc_Nativo : public TF_Single_Form5, public IImplementsEdoc, public IDocumentosTransporteEdoc,
                       public TConsultasTX2NFe {
    NF_CLASS(TF_eDoc_Nativo, TF_Single_Form5)
public:
    explicit TF_eDoc_Nativo(TComponent* owner = nullptr);
    explicit TF_eDoc_Nativo(TApplication* app);
    ~TF_eDoc_Nativo() override;

    // ---- the interface, in its slot order
    IMPLEMENTA_IIMPLEMENTSEDOC

    // ---- further public operations
    void parametroControleCTe(double vEmitente_CTe);
    TQuery* selecionarMDFe();
    void exibirLog(const QString& texto, TColor cor);
    void validaException(const QString& retorno);
    bool validaExceptionSemRetornarExcecao(const QString& retorno) const;
    void VerificaVencimentoCertificado(const QString& tipo);
    // A folder of this user's own (mode 0700) under the system's temporary folder, with
    // its trailing separator; empty when it cannot be made private.
    QString GetNomeDiretorioTemp() const;
    TDateTime fDataServidor();
    TDateTime ServerDate();
    void Registra_Log_Retorno(const QString& form, const QString& action, const QString& obs);
    TcxGridDBTableView* gridAtiva(TcxGridDBTableView* grid);
    void habilitaEdoc_Nfe_Cte(int32_t sequencial_romaneio);
    void habilitaEdocViagem(int32_t sequencial_romaneio, int32_t id_cte_viagem);

    // ---- the screen's shared routines (used by every operation of the screen)
    TQuery* retornaQueryDocumento();
    void reabrirParametrosVendas();
    void abrirParametros();
    void habilitarBotoes(bool habilitar, bool excecao);
    // What the operations shared with the manager screen need of this one.
    TTelaEdoc telaEdoc();
    bool abaCTeAtiva() const;
    bool abaNFSeAtiva() const;
    bool abaMDFeAtiva() const;
    bool abaRomaneioAtiva() const;
    void exibirRetornoDocumento(const TRetornoManager& retorno, const QString& texto);
    void exibirPainelFalhaComunicacao(bool exibir, const QString& texto);
    bool verificarCertificadoVencido(const QString& texto);
    void atualizarSelecaoMDFe(const std::vector<double>& mdfes);

    // ---- document actions built on this screen by the sending work; until then each
    // refuses with a clear error (see the note in the .cpp)
    void btnEnviaClick(TObject* Sender);
    void btnResolveClick(TObject* Sender);
    void btnCancelaClick(TObject* Sender);
    void btnEncerraClick(TObject* Sender);
    void btnPreviewClick(TObject* Sender);
    void btnReenviaClick(TObject* Sender);
    void btnExportaClick(TObject* Sender);
    void btnInutilizaClick(TObject* Sender);

    // ---- sending NF-e: the TX2 text (U_eDoc_Nativo_TX2.cpp)
    static void adicionarCamposTX2(QStringList& lista, const TDataSet& q);
    void gerarTX2NFe(TNFe& nfe);
    void gerarTX2Pagamento(QStringList& lista, double id_nota);
    void gerarTX2EmailNFSe(QStringList& lista, double id_nota);
    void validarSeriePessoaFisica(int serie, bool pessoaFisica);
    QString buscarModeloDocumento(double id_nota);
    Variant buscarEmpresaNota(double id_nota);
    int buscarTipoDocumento(double id_nota);
    QString buscarCNPJIntermediador(double id_nota);
    QString buscarPerfilIntermediador(double id_nota);
    TDateTime buscarVigenciaNotaTecnica(const QString& codigo, const QString& modelo, const QString& ambiente, double versao,
                                        const Variant& empresa);
    // The recipient's ('D') and the carrier's ('T') billing addresses and the invoice number.
    void buscarEmailsNota(double id_nota, QStringList& destinatario, QStringList& transportadora, QString& numero);
    QString letraAmbienteNFe() const;

    // ---- sending NF-e: batch, polling, results, states, resolve (U_eDoc_Nativo_Envio.cpp)
    void processarEnvioNFe(TQuery* selecao);
    bool validarAcaoNFe(QChar operacao);
    void enviarLoteNFe(TQuery* selecao, TRetornoManager& retorno);
    void enviarNFe(const QString& id, TRetornoManager& retorno);
    void montarRetornoDocumento(const TRetornoManager& entrada, TRetornoManager& retorno, double id);
    QString buscarDescricaoSituacao(const QString& situacao);
    void tratarRetornoDocumento(double id, const TRetornoManager& entrada, TRetornoManager& retorno, const QString& modo);
    void atualizarSituacaoNFe(const TRetornoManager& retorno, bool reenviaEPEC);
    void setarNFeEmProcessamento(double id);
    void setarNFeAutorizada(const QString& protocolo, const QString& dataAutorizacao, const QString& situacao, double id);
    void setarXMLNFe(double id, const QStringList& xml);
    void setarReciboNFe(double id, const QString& recibo);
    void setarNFeEmDigitacao(double id);
    void setarNFeDenegada(double id);
    void validarRegraTransportadora(double id);
    void consultarNFe(const QString& chave, TRetornoManager& retorno, double id);
    void resolverNFeFacade(TQuery* selecao);
    void tratarResolucaoNFe(double id, const QString& chave, TRetornoManager& retorno, const TRetornoManager& consultado);
    void atualizarNumeracaoNFe(TQuery* selecao);
    void marcarSelecionados(TQuery* selecao);
    // The CT-e of the selection ticked again on the screen's document query (by id_cte).
    void remarcarSelecaoCTe(TQuery* selecao);
    bool remarcarDocumentos(TQuery* selecao, const QString& chave);
    QString descricaoModoEmissaoNFe() const;
    // The authorised XML the component left in its recipient folder (UTF-8), or nothing.
    QStringList lerXmlDestinatarioNFe(const QString& chave) const;

    // ---- after a send (U_eDoc_Nativo_PosEnvio.cpp)
    void mostrarValePallet(double id_nota_fiscal);
    void monitorarViagemPosEnvio();
    void enviarXMLViagemMonitoramento();
    void enviarXMLSafeTrace();
    void enviarIntegracaoMonitoramento();
    void enviar_nfeEpec_completo(TQuery* q);
    // ---- the payment side of billed loads (U_eDoc_Nativo_Pagamentos.cpp): card
    // pre-authorisations and captures, the Supplier Pay steps and the boletos of the
    // invoices. A failing invoice is a red log line and the run goes on; only the
    // Supplier Pay pre-authorisation check and its cancellation raise.
    void validarPreAutorizacoesSupplierPay();
    void validarPreAutorizacoesCartao();
    void validarPreAutorizacaoCartao(TCieloCheckout& checkout);
    void enviarFaturamentoSupplierPay();
    void solicitarBoletosSupplierPay();
    void capturarTransacoesCartao();
    void cancelarFaturamentoSupplierPay(double id_nota_fiscal);
    void gerarBoletosAposEnvio(TQuery* selecao);
    QString buscarTipoRemessaBoleto();
    bool verificaHomologacaoBoletosNotas();
    void incluirBoletosPlugBoleto();
    void abrirNotasPlugBoleto();
    void abrirTitulosPlugBoleto();
    void gerarNossoNumero(double titulo);
    void solicitarBoletosPlugBoleto();
    void fecharConsultasPlugBoleto();
    void Q_NotasPlugBoletoBeforeOpen(TDataSet* DataSet);
    void Q_NotaSaidaPlugBoletoBeforeOpen(TDataSet* DataSet);
    void Visi(TDataSet* DataSet);
    void Q_Obs_BancosBeforeOpen(TDataSet* DataSet);
    void Q_SolicitaPlugBoletoBeforeOpen(TDataSet* DataSet);
    static QStringList sqlParametrosPlugBoleto();
    void criarConsultasPagamentos();
    // The card checkout client of one card step (tests put their own).
    static std::function<std::unique_ptr<TCieloCheckout>(TComponent*)> CriaCieloCheckout;
    TQuery* Q_VendasCartao = nullptr;
    TQuery* Q_HistoricoTransacaoCartao = nullptr;
    TQuery* Q_Documentos_Financeiros = nullptr;
    TQuery* Q_HomologacaoBoletos = nullptr;
    TQuery* Q_TipoRemessa = nullptr;
    TQuery* Q_NotasPlugBoleto = nullptr;
    TQuery* Q_NotaSaidaPlugBoleto = nullptr;
    TQuery* Q_Obs_Bancos = nullptr;
    TQuery* Q_SolicitaPlugBoleto = nullptr;
    TQuery* Q_ValePallet = nullptr;
    TQuery* Q_ValidaMonitoramentoInegracao = nullptr;
    std::unique_ptr<TppReport> ValePallet;

    // ---- undoing a load list's billing (U_eDoc_Nativo_Desfazer.cpp)
    void btnDesfazerClick(TObject* Sender);
    // Refuses (warning and abort) an empty selection or one with a row out of typing that
    // is not exempt (billed in advance, a third party's CT-e, a redelivery).
    void verificaSelecaoFaturamento(TQuery* query);
    void recalcularIcmsStRetido(const QString& notaSaida);
    void excluirControleIcmsStRetido(const QString& notaSaida);
    void postarReclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao);
    bool romaneioPossuiReclassificacao(double romaneio);
    void criarConsultasDesfazer();
    TQuery* Q_VerificaControle = nullptr;

    // ---- the load's documents and the certificates (U_eDoc_Nativo_Documentos.cpp)
    void btnDocumentosClick(TObject* Sender);
    void BtnCertificadosClick(TObject* Sender);
    // Refuses invoices that are neither authorised nor issued in contingency.
    void verificaSelecaoAutorizada(TQuery* query);
    void criarConsultasDocumentos();
    TQuery* QVoucher = nullptr;
    TQuery* Q_Relatorio = nullptr;
    std::unique_ptr<TppReport> ppVoucher;
    std::unique_ptr<TppReport> ppRelatorio;

    // ---- CT-e: the TX2 text and the check before sending (U_eDoc_Nativo_CTe.cpp); the
    // tag queries are the manager screen's (edoc/common/U_TX2CTe.h)
    void montarTX2CTe(TCTe& cte);
    void gravarTX2CTe(const TCTe& cte);
    bool validarTagsCTe(const QString& chave, double id_cte);
    static bool validarUF(const QString& uf);
    void criarConsultasCTe();
    TQuery* Q_TagsCTe = nullptr;
    TQuery* Q_TagsCTeInfNFe = nullptr;
    TQuery* Q_TagsCTeInfOutros = nullptr;
    TQuery* Q_TagsCTeCompPrest = nullptr;
    TQuery* Q_TagsCTeCarga = nullptr;
    TQuery* Q_TagsCTeSeguro = nullptr;
    TQuery* Q_CTeDocAnteeriorEmissor = nullptr;
    TQuery* Q_CteDocAnterior = nullptr;
    TQuery* Q_TagsCTeDocMultimodal = nullptr;
    TQuery* Q_TagsCTeComplemento = nullptr;
    TQuery* Q_TagsCTeComplementoCompPrest = nullptr;
    TQuery* Q_TagsCTeValePedagio = nullptr;
    TQuery* Q_TagsCTeVeiculos = nullptr;
    TQuery* Q_TagsCTeMotoristas = nullptr;

    // ---- CT-e: send, resolve, states, cancellation, voiding, e-mail and DACTE
    // (U_eDoc_Nativo_CTeEnvio.cpp)
    bool verificaSelecaoEnvioCTe(QChar operacao);
    TRetornoManager enviarCTe(TQuery* selecao);
    TRetornoManager resolverCTe(double id_cte, const QString& chave);
    TRetornoManager consultarCTe(const QString& chave, double id_cte);
    void setarSituacaoCTe(const TRetornoManager& retorno, bool permiteDigitacao);
    void setarSituacaoCTeProcessamento(double id_cte);
    void setarSituacaoCTeAutorizado(const TRetornoManager& retorno);
    void setarSituacaoCTeDigitacao(double id_cte);
    void setarSituacaoCTeDenegado(double id_cte);
    void setarSituacaoCTeCancelado(double id_cte, const QString& tipo, const QString& xml, const QString& dataCancelamento);
    void setarXmlCTe(const QStringList& xml, double id_cte);
    void exibirResultadoCTe(const TRetornoManager& retorno);
    void cancelarCTe(double id_cte);
    void cancelarCTeSistema(double id_cte, const QString& dataCancelamento);
    bool existeTituloRecebidoCTe(double id_cte);
    int documentoEmitidoForaSistema(double id_cte);
    void validaRetornoCancelamentoCTe(const QString& protocolo, const QString& codigo, const QString& dataCancelamento, double id_cte,
                                      const QString& justificativa, const QString& mensagem);
    void prcInutilizarCTe(TObject* Sender, const QString& pAno, const QString& pCnpj, const QString& pModeloDoc, const QString& pSerie,
                          const QString& pFaixa_inicial, const QString& pFaixa_final, const QString& pMotivo, TRetornoManager& retorno);
    void enviarEmailCTe(const QString& chave, bool verbose, const QStringList& xml, const Variant& empresa, const QString& nome,
                        const QString& numero, double entidade);
    void criarConsultasCTeEnvio();
    TQuery* Q_CTeForaDaOperacao = nullptr;
    TQuery* Q_buscaNotaporCte = nullptr;
    TQuery* Q_cancelamentoCTe = nullptr;
    TQuery* Q_DacteConferencia = nullptr;

    // ---- MDF-e: the TX2 text, the technical notes, send, resolve and the state writes
    // (U_eDoc_Nativo_MDFe.cpp); the tag queries are the manager screen's
    // (edoc/common/U_TX2MDFe.h)
    void criarConsultasMDFe();
    bool buscarEmpresaModeloMDFe(double id_mdfe, Variant& empresa, QString& modelo);
    TDateTime buscarDataVigenciaNotaTecnicaMDFe(const QString& codigo, double versao, double id_mdfe);
    int notaTecnicaVigenteMDFe(const QString& codigo, double versao, double id_mdfe);
    int notaTecnica2021001Vigente(double id_mdfe);
    double buscarNumeroLoteMDFe();
    void gerarTX2MDFe(TMDFe& mdfe, double lote);
    void gravarTX2MDFe(const TMDFe& mdfe);
    bool validarAcaoMDFe(QChar operacao);
    // Refuses (warning and abort) an MDF-e whose load list has an invoice that is not
    // authorised, cancelled or in contingency.
    void verificarNotasMDFe(TQuery* selecao);
    void enviarLoteMDFe(TQuery* selecao, TRetornoManager& retorno);
    void exibirRetornoMDFe(const TRetornoManager& retorno);
    void consultarMDFe(const QString& chave, TRetornoManager& retorno, double id);
    void resolverMDFe(double id, const QString& chave, TRetornoManager& retorno);
    void atualizarSituacaoMDFe(const TRetornoManager& retorno, bool fromResolve);
    void setarMDFeEmProcessamento(double id_mdfe);
    void setarMDFeAutorizada(const TRetornoManager& retorno);
    void setarSituacaoMDFeDenegado(double id_mdfe);
    void setarSituacaoMDFeCancelado(const QString& chave, const QString& xml, const QString& dataCancelamento, double id_mdfe);
    void setarSituacaoMDFeDigitacao(double id_mdfe);
    void setarMDFeEncerrada(const TRetornoManager& retorno);
    void setarXMLMDFe(double id_mdfe, const QStringList& xml);
    TQuery* Q_TagsMDFe = nullptr;
    TQuery* Q_TagsMDFeMunicipioCarregamento = nullptr;
    TQuery* Q_TagsMDFePercurso = nullptr;
    TQuery* Q_TagsMunicipioDescarga = nullptr;
    TQuery* Q_TagsMDFeCTe = nullptr;
    TQuery* Q_TagsMDFeCT = nullptr;
    TQuery* Q_TagsMDFeNFe = nullptr;
    TQuery* Q_TagsMDFeNF = nullptr;
    TQuery* Q_TagsMDFeLacre = nullptr;
    TQuery* Q_TagsMDFeModalRodoviario = nullptr;
    TQuery* Q_TagsMDFeCiotRodoviario = nullptr;
    TQuery* Q_TagsMDFeCondutor = nullptr;
    TQuery* Q_TagsMDFeReboque = nullptr;
    TQuery* Q_TagsMDFeValePedagio = nullptr;
    TQuery* Q_TagsMDFeContratante = nullptr;
    TQuery* Q_TagsMDFeSeguro = nullptr;
    TQuery* Q_TagsMDFeAverbacao = nullptr;
    TQuery* Q_TagsMDFeInfPag = nullptr;
    TQuery* Q_TagsMDFeComp = nullptr;
    TQuery* Q_TagsMDFeInfPrazo = nullptr;
    void enviarEmailMDFe(const QString& chave, double id_mdfe, bool exibirProgresso, const QStringList& xml, const Variant& empresa,
                         const QString& numero);
    TQuery* Q_MDFeEmail = nullptr;

    // ---- MDF-e events: cancellation, closing, a new driver, XML, DAMDFE and remarks
    // (U_eDoc_Nativo_MDFeEventos.cpp)
    void criarConsultasMDFeEventos();
    void cancelarMDFe(double id_mdfe);
    // Any SEFAZ code but 135 raises the SEFAZ message; 135 writes the cancellation inside
    // the caller's transaction.
    void validaRetornoCancelamentoMDFe(const QString& protocolo, const QString& codigoSefaz, QString& codigo, const QString& dataCancelamento,
                                       double id_mdfe, const QString& justificativa, const QString& mensagem);
    void encerrarMDFe(double id_mdfe);
    void btnInserirCondutorClick(TObject* Sender);
    void pesquisarCondutor(Variant& codigo);
    void inserirCondutorMDFe(const Variant& codigo);
    void gravarCondutorMDFe(TQuery* condutor, double id_mdfe);
    void verificaSelecaoObservacaoMDFe(TQuery* selecao);
    void btnObservacaoMDFeClick(TObject* Sender);
    TQuery* Q_CancelamentoMDFe = nullptr;
    TQuery* Q_EncerramentoMDFe = nullptr;
    TQuery* Q_DadosCondutorMDFe = nullptr;

    // ---- remarks of invoices, CT-e and MDF-e (U_eDoc_Nativo_Observacoes.cpp): the remark
    // row of one document, opened by the kind of its key (the others stay null).
    void criarConsultasObservacoes();
    void abrirObservacoes(const Variant& id_nota_fiscal, const Variant& id_cte, const Variant& id_mdfe);
    void btnObservacoesRomaneioClick(TObject* Sender);
    void btnObservacoesCompraGadoClick(TObject* Sender);
    void observacoes();
    void verificaSelecaoObservacoes(TQuery* query);
    void gerenciaObservacoes(TQuery* query);
    void btnObservacoesViagemClick(TObject* Sender);
    void verificaSelecaoObservacoesCTe(TQuery* query);
    TQuery* Q_Observacoes = nullptr;
    TDataSource* DS_Observacoes = nullptr;

    // ---- CT-e insurance endorsement (U_eDoc_Nativo_CTeAverbacao.cpp)
    void criarConsultasAverbacao();
    void btnAverbarSeguroClick(TObject* Sender);
    void averbarCTes(TQuery* ctes);
    void gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, double id_cte);
    TQuery* selecionarCTeAverbacaoPendente();
    // Whether the row takes the insurer's call: an authorised CT-e not declared yet, or a
    // cancelled one.
    TQuery* Q_CtePendenteAverbacaoSeguro = nullptr;

    // ---- the trip tab: ticks by species, the CT-e billing undo (U_eDoc_Nativo_CTeViagem.cpp)
    void cxGridDBTViagemSelPropertiesEditValueChanged(TObject* Sender);
    void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TObject* Sender);
    void habilitarBotoesEspecieCTe(TQuery* selecao);
    void btnDesfazerFaturamentoCTeClick(TObject* Sender);
    void desfaturarCTe(double id_cte_viagem, double id_cte);

    // ---- buttons of the trip, MDF-e and remark work, wired once here
    void ligarEventosFrete();
    // The ticked CT-e of the trip grid, or of the loose-CT-e grid, under key 1.
    void selecionarCTeViagem();
    void selecionarCTeAvulso();

    // ---- freight letters and fuelling orders (U_eDoc_Nativo_Frete.cpp): the shared
    // component of edoc/common/U_CartaFreteCTe with this screen's selection and buttons
    void criarCartaFrete();
    void imprimeCartaFrete(bool p_imprimir) override;
    void reimprimeCartaFrete(bool p_imprimir);
    void registrarImpressaoCartaFrete(const Variant& sequencial_carta_frete);
    void ppCartaFreteBeforePrint(TObject* Sender);
    void verificarCabecalhoCartaFrete();
    void exibirCabecalhoCartaFrete();
    void geraNotaEntradaCartaFrete();
    void previewAbastecimentoViagem(bool p_imprimir) override;
    std::unique_ptr<TCartaFreteCTe> cartaFrete;
    void ppDetailBand7BeforePrint(TObject* Sender);
    void ppRViagemAbastecimentoBeforePrint(TObject* Sender);

    // ---- delivery receipts and the stub list (U_eDoc_Nativo_FreteComprovantes.cpp): the
    // receipt prints each page of an invoice twice ("1a. Via", "2a. Via"), its totals on the
    // invoice's last page, and the traceability of its orders at the end
    void criarComprovantes();
    void btnComprovanteClick(TObject* Sender);
    void imprimeComprovante(int linhas, bool Visualiza);
    void imprimeRelacaoCanhotos(bool visualiza);
    short geraDocumentoSemValidadeFiscal(double id_nota_fiscal);
    void ppTitleBand4BeforePrint(TObject* Sender);
    void ppDetailBand8BeforePrint(TObject* Sender);
    void ppDetailBand10AfterPrint(TObject* Sender);
    void ppGroupFooterBand4BeforePrint(TObject* Sender);
    void ppSummaryBand5BeforePrint(TObject* Sender);
    void ppSummaryBand5AfterPrint(TObject* Sender);
    void ppGroupHeaderBand7BeforePrint(TObject* Sender);
    // ---- CT-e conference reports (U_eDoc_Nativo_FreteComprovantes.cpp): the shared
    // component of edoc/common/U_DacteConferenciaCTe on this screen's page counter
    void criarDacteConferencia();
    void mostrarDacteConferencia(bool manual);
    std::unique_ptr<TDacteConferenciaCTe> dacte;
    TppReport* DacteConferencia = nullptr;
    TppReport* ppRCT = nullptr;
    int contadorPaginaDacte = 0;
    TQuery* Q_ComprovanteQuebra = nullptr;
    TQuery* Q_Comprovante = nullptr;
    TQuery* Q_ComprovanteTitulos = nullptr;
    TQuery* Q_ComprovanteTotal = nullptr;
    TQuery* Q_ComprovanteRastreabilidade = nullptr;
    TQuery* Q_Canhotos = nullptr;
    TppReport* ppComprovante = nullptr;
    TppReport* ppCanhotos = nullptr;
    TRpBand* ppDetailBand8 = nullptr;
    TRpBand* ppTitleBand4 = nullptr;
    TRpBand* ppDetailBand10 = nullptr;
    TRpBand* ppGroupFooterBand4 = nullptr;
    TRpBand* ppFooterBand4 = nullptr;
    TRpBand* ppSummaryBand5 = nullptr;
    TRpBand* ppGroupHeaderBand7 = nullptr;
    TRpImage* ppImage1SbrCompRast = nullptr;
    // The invoices the stub list prints: the selection's printable ones.
    QList<Variant> vComprovantesSelecionados;

    // ---- the panel's actions by tab (U_eDoc_Nativo_Acoes.cpp)
    enum class TTipoDocumentoPainel { NFe, CTe, MDFe, NFSe };
    TTipoDocumentoPainel tipoDocumentoAba() const;
    void enviarFacade();
    void resolverFacade();
    void cancelarFacade();
    // The billing-date check of the load list's normal-mode invoices; a refusal shows its
    // error and aborts silently.
    void verificaDataFaturamentoRomaneio();
    void verificaDataFaturamento(const QString& dataFaturamento, const QString& dataSaida, int32_t codigoEmpresa);
    TTipoDocumentoPainel tipoDocumentoAbaPreview() const;
    void inutilizarFacade();
    // The voiding of a range through the NF-e component (the voiding form calls it):
    // SEFAZ's reply read into the record ("102" is the accepted voiding).
    TRetornoManager InutilizarNFe(const QString& aAno, const QString& aCNPJCPF, const QString& aJustificativa,
                                  const QString& aNFFin, const QString& aNFIni, const QString& aSerie, const QString& aModelo) override;
    void encerrarFacade();
    void previewFacade();
    void reenviarEmailFacade();
    void exportarXmlFacade();
    void posEnvioRomaneio();
    bool documentoImportado() const;
    void processarDocumentoImportado(const QString& tipo);
    // The other kinds' operations and the cancellation; each refuses with a clear error
    // until its kind is built on this screen.
    void processarEnvioMDFe(TQuery* selecao);
    void gerenciaEnvioCTe(TQuery* selecao);
    void processarEnvioNFSe(TQuery* selecao);
    void processarResolucaoMDFe(TQuery* selecao);
    void gerenciaResolveCTe(TQuery* selecao);
    void processarResolucaoNFSe(TQuery* selecao);
    void verificaSelecaoCancelamentoMDFe(TQuery* selecao);
    void gerenciaCancelamentoMDFe(TQuery* selecao);
    void verificaSelecaoCancelamentoCTe(TQuery* selecao);
    void gerenciaCancelamentoCTe(TQuery* selecao);
    void verificaSelecaoCancelamento(TQuery* selecao);
    // imprime: the reprint flag of the paper panel ("Formulário" 1); every other caller leaves it 0.
    void gerenciaCancelamento(TQuery* selecao, int imprime = 0);
    // What the cancellation dialog reported (or a caller set through dadosCancelamento);
    // the justification and the confirmation are cleared before each cancellation.
    TDadosCancelamento contextoCancelamento;
    // Whether the last NF-e cancellation dialog was confirmed: its release reports once
    // more, unconfirmed, before the callers look.
    bool vCancelamentoConfirmado = false;
    // ---- cancelling NF-e (U_eDoc_Nativo_Cancelamento.cpp)
    // Cancels every selected invoice with the reported context, then marks them again.
    void cancelarNFeSelecionadas(TQuery* selecao);
    // The cancellation dialog's report; any other sender is ignored.
    void InformacoesDoCancelamento(TObject* sender);
    void CancelarNFe(double id_nota_fiscal);
    void cancelarNotaImpressa(double id_nota_fiscal);
    void registrarCancelamentoNFe(int32_t id_nota_fiscal, const TDateTime& dataCancelamento);
    // Marks an invoice cancelled once SEFAZ registered the event; the database's own
    // cancellation runs here too unless the caller already ran it in its transaction.
    void setarSituacaoNFeCancelada(double id_nota_fiscal, const QString& protocoloCancelamento, const QString& dataCancelamento,
                                   const QString& xmlDestinatario);
    bool verificaMDFeVinculado(double id_cte, double id_nota_fiscal);
    bool VerificaBO(int32_t AID_NFe);
    // The event XML the component left for the invoice ("-caneve.xml"), or nothing.
    QString lerXmlCancelamentoNFe(const QString& chave) const;
    // The situation after the cancellation event: the consultation's, else the event's own
    // registration when the consultation fails.
    TRetornoManager consultarSituacaoCancelamento(const QString& chave, const QString& respostaEvento, double id);
    void reabrirParametrosVendasCancelamento();
    void criarConsultasCancelamento();
    TQuery* Q_cancelamento = nullptr;
    TQuery* Q_MDFeVinculado = nullptr;
    void dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime, int id_recepcao_produto,
                           int sequencial_pedido_destino, bool cancelamento_nota, bool variosDocumentosComLeitor = false);
    void limparContextoCancelamento();
    void cancelarIntegracaoViagem();
    void gerenciaAverbacaoCTe(TQuery* selecao);
    TQuery* selecionarNFSe();
    void gerenciaEncerramentoMDFe(TQuery* selecao);
    void previewCTe();
    void previewMDFe();
    void visualizarNFSe();
    void visualizarDanfes();
    void processarDocumentoDFe();
    void verificaSelecaoReenviarEmailMDFe(TQuery* selecao, bool pEnviandoAposAutorizacao);
    void gerenciaReenvioEmailsMDFe(TQuery* selecao, bool pEnviandoAposAutorizacao);
    void verificaSelecaoReenviarEmailCTe(TQuery* selecao, bool pEnviandoAposAutorizacao);
    void gerenciaReenvioEmailsCte(TQuery* selecao, bool pEnviandoAposAutorizacao);
    void gerenciaReenvioemailsNFSe(TQuery* selecao);
    void verificaSelecaoReenviarEmail(TQuery* selecao, bool pEnviandoAposAutorizacao);
    void gerenciaReenvioemails(TQuery* selecao, bool pEnviandoAposAutorizacao);
    // Boletos of the selection's authorised invoices through the boleto form (0 send, 1 resend).
    void gerarBoletosNotas(TQuery* selecao, int operacao);
    void verificaSelecaoExportaXMLMDFe(TQuery* selecao);
    void verificaSelecaoExportaXMLCTe(TQuery* selecao);
    void verificaSelecaoExportaXml(TQuery* selecao);
    void gerenciaExportacao(TQuery* selecao, const QString& caminho);
    // ---- service invoices through the manager (U_eDoc_Nativo_NFSe.cpp)
    void criarConsultasNFSe();
    QString cidadeNFSe();
    QString cnpjNFSe();
    void gerarNFSe(TNFe& nfe);
    void gerarTX2ImpressoraNFSe(TNFe& nfe);
    TRetornoManager lerRetornoNFSe(const QString& linha);
    bool encontrouNFSe(const QString& retorno) const;
    void atualizarSituacaoNFSe(const TRetornoManager& retorno);
    void aplicarRetornoNFSe(const QString& linha);
    QString consultarNFSePorHandle(const QString& handle);
    QString consultarNFSePorIntegracao(const QString& id);
    QString consultarNFSePorRps(const QString& cnpj, const QString& numero, const QString& serie);
    QString consultarNFSeExistente(const QString& linha);
    QString buscarHandleNFSe(double id);
    void descartarNFSe(double id);
    void enviarLoteNFSe(TQuery* selecao);
    void resolverNFSe(TQuery* selecao);
    void enviarEmailNFSe(double id, const QString& nome, const QString& numero, double entidade);
    void verificaSelecaoReenviarEmailNFSe(TQuery* selecao);
    void gerenciaEnvioemailsNFSe(TQuery* selecao);
    TQuery* Q_DadosImpressaoNFSe = nullptr;
    TQuery* Q_TagsNFSe = nullptr;
    TQuery* Q_TagsNFSeBirigui = nullptr;
    TQuery* Q_FaturaNFSe = nullptr;
    TQuery* Q_ItensNFSeBirigui = nullptr;
    // ---- output of invoices (U_eDoc_Nativo_Saida.cpp): e-mail, XML export, preview,
    // printing, received documents and the conference report of what is not authorised
    void criarConsultasSaida();
    void enviarEmailNFe(const QString& chave, double id_nota_fiscal, double id_entidade, const QString& numero, const QString& nome,
                        double codigo_empresa, const QString& xml, bool gravaLog);
    QString caminhoModeloDanfe();
    QString exportarDanfePDF(const QString& chave, const QString& xml);
    void falhaExportacaoXml(const QString& mensagem);
    // The file an export writes in the folder: a key names it only when it is 44 digits
    // and a document number only when it is digits, so that no row or reply can lead the
    // file out of the folder the user chose; anything else is refused.
    static QString arquivoXmlDaChave(const QString& caminho, const QString& chave);
    static QString arquivoXmlDoNumero(const QString& caminho, const QString& numero);
    void exportarXmlCTe(const QString& chave, const QString& caminho, const QString& xml);
    void exportarXmlMDFe(const QString& chave, const QString& caminho, const QString& xml);
    void exportarXML(const QString& chave, const QString& caminho, double id_nota_fiscal);
    void exportarXMLNFSe(const QString& caminho, double id_nota_fiscal);
    QString baixarPdfManager(const QString& caminho, const QString& arquivo);
    QString caminhoImpressaoNFSe(TQuery* q) const;
    QString xmlAutorizadoNFe(TQuery* q);
    void mostrarConferencia(TppReport* relatorio, TQuery* documentos, TQuery* situacao, bool titulos);
    void setarTitulosConferencia(const QString& primeiro, const QString& segundo, const QString& terceiro);
    QString obterImpressoraDFe();
    void btnImprimeClick(TObject* Sender);
    void imprimeFacade();
    void avisarResultadoImpressao(const QStringList& recusados, bool imprimiu);
    void imprimirMDFeSelecionados();
    void imprimirCTeSelecionados();
    // What printing the selected MDF-e and CT-e share: the commands locked while it runs, an
    // empty selection refused, and each document in one of `imprimiveis` (or not in normal
    // emission) printed by `imprime` from its stored XML; the others are named at the end.
    void imprimirTransporteSelecionados(const std::function<TQuery*()>& seleciona, const char* colunaSituacao,
                                        std::initializer_list<const char*> imprimiveis, const char* colunaNumero,
                                        const char* colunaArquivo, const std::function<void(const QString&)>& imprime);
    void imprimirNFeSelecionadas();
    TppReport* montarRelatorioConferencia(const QString& nome, TQuery* documentos, bool servico);
    void RelatorioBeforePrint(TRpImage* logo);
    void RelatorioNFSeBeforePrint(TRpImage* logo);
    void ppGroupHeaderBand2BeforePrint(TObject* Sender);
    void ppDetailBand2BeforePrint(TObject* Sender);
    void ppGroupHeaderBand9BeforePrint(TObject* Sender);
    void ppDetailBand19BeforePrint(TObject* Sender);
    TQuery* Q_email = nullptr;
    TQuery* Q_DanfeConferencia = nullptr;
    TQuery* Q_DanfeConferenciaNFSe = nullptr;
    TQuery* Q_DanfeConferenciaItem = nullptr;
    TQuery* Q_DanfeConferenciaFatura = nullptr;
    TQuery* Q_XmlDFe = nullptr;
    TppReport* Relatorio = nullptr;
    TppReport* RelatorioNFSe = nullptr;
    TRpLabel* ppLabelTituloDocumento = nullptr;
    TRpLabel* ppLabelTituloPara = nullptr;
    TRpLabel* ppLabelTituloConferencia = nullptr;
    // The PDF files of one preview, merged in selection order.
    QStringList sDanfes;
    void EnviarEmailTransportadora(TQuery* selecao);
    void enviarArquivosExpedicao(TQuery* selecao);
    // ---- the load list followed out with outside services (U_eDoc_Nativo_Integracoes.cpp)
    void gerarArquivoExpedicao(TQuery* campos, const QString& numeroDocumento, const Variant& codigoEmpresa, const QString& nomeDest,
                               const Variant& idLayout, double ID_NOTA_FISCAL, const Variant& idEntidadeDest);
    void gerarNotificacaoExpedicao(const QString& caminho, const QString& email, const Variant& codigoEmpresa, const QString& numeroDocumento,
                                   const QString& idNotaFiscal);
    // The layout's type letter, the writing of a file by it, and the database's formatting
    // of one value (the shared expedition-file unit does the work).
    QString buscarFormatoLayout(const Variant& idLayout);
    bool escreverArquivoExpedicao(TDataSet* dados, const QString& tipo, const std::vector<ArquivoExpedicao::TCampoLayout>& campos,
                                  const QString& arquivo);
    QString formatarNumero(const QString& formato, double numero);
    QString formatarDataHora(const QString& valor, const QString& formato);
    QString completarTexto(const QString& formato, const QString& valor);
    void criarConsultasIntegracoes();
    // The company of the document on screen (the screen's own when there is none).
    Variant empresaDocumentoAtual();
    void BtnMonitoramentoClick(TObject* Sender);
    void btnTermoCompromissoClick(TObject* Sender);
    void btnExportaRomaneioExcelClick(TObject* Sender);
    TQuery* Q_PreferenciasExpedicao = nullptr;
    TQuery* Q_VerificaLayoutExp = nullptr;
    TQuery* Q_LayoutArquivoCampos = nullptr;
    // The order of the invoice whose expedition file is queued (its <NUMERO_PEDIDO>).
    QString vNumeroPedidoExpedicao;

    // ---- events
    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action);
    void PageControl1Change(TObject* Sender);
    void cmbImpressorasCloseUp(TObject* Sender);
    void b_SelecionarTodosClick(TObject* Sender);
    void b_DesmarcarTodosClick(TObject* Sender);
    void b_InverterSelecaoClick(TObject* Sender);
    void TimerAtualizaStatusTimer(TObject* Sender);
    void TimerStandByTimer(TObject* Sender);
    // The access key of the NF-e or DF-e tab: a click offers to copy it.
    void DBText4Click(TObject* Sender);
    void CopiarChaveAcesso1Click(TObject* Sender);
    void Q_NFeAfterOpen(TDataSet* DataSet);
    void Q_RomaneioAfterOpen(TDataSet* DataSet);
    void Q_CteAfterOpen(TDataSet* DataSet);
    void Q_ViagemAfterOpen(TDataSet* DataSet);
    void Q_NFSeAfterOpen(TDataSet* DataSet);
    void Q_CanhotosAfterOpen(TDataSet* DataSet);
    void Q_MDFeAfterOpen(TDataSet* DataSet);
    void Q_ParametrosAfterOpen(TDataSet* DataSet);
    void Q_RomaneioAfterScroll(TDataSet* DataSet);
    void Q_ViagemAfterScroll(TDataSet* DataSet);
    void Q_UsuarioPreferenciasAfterInsert(TDataSet* DataSet);
    void Q_UsuarioPreferenciasAfterPost(TDataSet* DataSet);

    // ---- selection members per tab
    // Ticks (1) or clears (0) every row of the first visible selection tab.
    void marcarAbaVisivel(int marca);
    void marcarOrdemCompra(int marca);
    void marcarRomaneio(int marca);
    void marcarViagem(int marca);
    void marcarCTe(int marca);
    void marcarMDFe(int marca);
    void inverterOrdemCompra();
    void inverterRomaneio();
    void inverterViagem();
    void inverterCTe();
    void inverterMDFe();
    void selecionarNFeOrdemCompra();
    void selecionarNFeRomaneio();

    // ---- emission modes and contingency
    void carregarModosNFe();
    void carregarModosCTe();
    void carregarModosMDFe();
    void carregarModosNFSe();
    TFormaEmissao retornaFormaEmissaoNFe() const;
    TFormaEmissao retornaFormaEmissaoCTe() const;
    TFormaEmissao retornaFormaEmissaoMDFe() const;
    QString retornaMotivoContingencia() const;
    void alterarModoEmissao();
    void alterarModoNFe(const QString& descricao);
    void alterarModoCTe(const QString& descricao);
    void alterarModoMDFe(const QString& descricao);
    void consultarStatusServicoNFe();
    void consultarStatusServicoCTe();
    void consultarStatusServicoMDFe();
    void atualizarStatusServico();
    void aplicarFormaEmissaoNFe(TNFe& nfe);
    void setarFormaEmissaoNFe(int32_t id_nota, int16_t codigo);
    void setarFormaEmissaoCTe(TCTe& cte);
    void setarFormaEmissaoMDFe(TMDFe& mdfe);
    void desabilitarItemCombo(TComboBox* combo, int indice, bool desabilitar);
    bool permiteContingenciaFSDA(const Variant& codigoEmpresa);
    void TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao);
    void HabilitarControleContingenciaEPEC(bool Habilitar);
    void btnContingenciaClick(TObject* Sender);
    void comboModoChange(TObject* Sender);
    void comboModoCloseUp(TObject* Sender);
    void comboModoDrawItem(TWinControl* Control, int Index, const QRect& Rect, TOwnerDrawState State);
    void btnAtualizaStatusClick(TObject* Sender);
    // Over the manager server.
    TStatusNFCe ConsultarStatusNFe(TMemo* mmFita);
    QString ConsultarStatusNFeParametros();
    TStatusNFCe ValidarStatusNFeParametros(const QString& retorno);
    QString validarStatus(const QString& retorno);
    QString ConsultaFormaEmissaoNFE();
    void AlterarModoNFeParametros(const QString& modo);
    // The manager's CT-e mode: "CONTINGENCIA" (FS-DA, chosen in the combo) or "NORMAL".
    QString retornaModoCTe();
    void validarModo(const QString& retorno);
    // The manager's "NumeroAutomatico" of a kind ("NFCE", "NFE", "MDFE", "CTE"); empty for
    // any other kind, which is not asked.
    QString retornaNumeroAutomatico(const QString& tipo);

    // ---- the manager server
    void setarParametrosEDocNFCe(int32_t empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                 TOrigemEnvio_Log Origem_Envio_log);
    // ServerURL + path (GET) or a form of "name=value" fields, each value percent-encoded.
    // Before the set-up there is no server: both raise without sending anything.
    QString ManagerGet(const QString& caminho);
    QString ManagerPost(const QString& caminho, const std::vector<std::pair<QString, QString>>& campos);
    QString ManagerPostLinhas(const QString& caminho, const QStringList& linhas);
    static QString CampoManager(const QString& nome, const QString& valor);
    void consultarNFCeManager(const QString& chave, bool nfe, TRetornoManager& retorno, double idCupom);
    QString enviarEmailManager(const QString& endereco, const QString& chave, bool nfe);
    QString descartarNFCeManager(const QString& chave, bool nfe);
    QString resolverNFCeManager(const QString& chave, bool nfe);
    QString inutilizarNFCeManager(const QString& serie, const QString& numeroInicial, const QString& numeroFinal,
                                  const QString& justificativa, bool nfe);
    QString buscarXMLManager(const QString& chave, bool nfe);
    TStatusNFCe ConsultarStatusNFCe();
    TStatusNFCe ConsultarStatusNFCe(QString& resposta);
    bool verificarManagerAtivoNFCe();
    QString ConsultaFormaEmissaoNFCE();
    void SetarModoManagerNFCe(const QString& modo);
    void lerRetornoConsultaManager(const QString& retorno, TRetornoManager& registro, double idCupom);
    TRetornoManager lerRetornoCancelamento(const QString& retorno);
    TRetornoManager lerRetornoInutilizacao(const QString& retorno);
    TStatusNFCe ValidarStatusNFCe(const QString& retorno);
    static QString extrairXMLCDATA(const QString& retorno);
    QString buscarDescricaoSituacaoNFCe(const QString& situacao);
    // Cancels, at the manager, the coupon open in Q_Cancelamento_NFCe.
    TRetornoManager cancelarNFCeManager(const QString& justificativa, bool nfe);
    // A line of the coupon log (the point of sale's tape), when there is one.
    void RegistrarLogNFCe(TMemo* mmFita, const QString& texto);
    std::unique_ptr<TIdHTTP> IdHTTP1;

    // ---- point-of-sale coupons (U_eDoc_Nativo_Cupom.cpp): the NFC-e, the NF-e and the
    // CF-e SAT of a coupon, for a caller that holds the screen. The coupon work is the one
    // of the manager screen: this screen keeps one such screen, never shown, set up by
    // setarParametrosEDocNFCe with the same settings, and hands each operation to it.
    ICuponsEdoc& CuponsManager();
    TRequisicoesCupom RequisicoesCupom();
    bool EnviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, TTipoEnvioNFCe TipoEnvio);
    bool ReenviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                      TTipoEnvioNFCe TipoEnvio, int docPendente);
    QString ResolverNFCe(double id_cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
    TRetornoManager ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
    void DescartarNFCe(double id_cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
    void TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom);
    void RegistrarLogNFCe(const QString& Ocorrencia, TRichEdit* mmFita, double idCupom);
    void GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom);
    double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
    TRetornoManager EnviarCFeSAT(double id_Cupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 TTipoEnvioNFCe TipoEnvio);
    bool ReenviarCFe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                     TTipoEnvioNFCe TipoEnvio);
    void CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TRichEdit* mmFita,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    void CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TRichEdit* mmFita,
                      const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    TRetornoManager InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin, const QString& motivo,
                                   bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
    void ImprimirNFCe(const QString& chave_acesso, TRichEdit* mmFita);
    void PreviewNFCe(const QString& chave_acesso, TRichEdit* mmFita);
    QString ImprimirNFe_NFCeManagerEdoc(const QString& ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                        const QString& TipoImpressao);
    void EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, TRichEdit* mmFita,
                         TTipoEnvioNFCe TipoEnvio);
    void RecuperarXMLNFCe(const QString& chave_acesso, TRichEdit* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio);
    TStatusNFCe ConsultarStatusNFCe(TRichEdit* mmFita);
    void CarregarMotivosContingenciaNFCe(TComboBox* Combo);
    void AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                  const QString& Motivo_Contingencia, TDateTime Data_Contingencia);
    void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                               const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                               TTipoConexao TipoConexao);
    // The steps of the coupon work by their names on this screen.
    void gerarTX2NFCe(TNFCe& nfce, TRichEdit* mmFita);
    void gerarTX2ItensNFCe(QStringList& lista, TRichEdit* mmFita, double idCupom);
    void gerarTX2PagamentoNFCe(QStringList& lista, double idCupom);
    void gerarTX2EmailNFCe(QStringList& lista, TRichEdit* mmFita, bool nfe, double idCupom);
    void gravarTX2Cupom(const TNFCe& nfce);
    bool validarEnvioNFCe(double idCupom, QChar acao, const TFormaEmissao& emissao);
    TRetornoManager processarRetornoEnvioNFCe(const QString& retorno, const QString& emissao, TTipoEnvioNFCe TipoEnvio, double idCupom);
    void gravarSituacaoNFCe(const TRetornoManager& retorno, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
    void setarSituacaoNFCeAutorizada(const TRetornoManager& retorno);
    void setarSituacaoNFCeDenegada(double idCupom);
    void setarSituacaoNFCeDigitacao(double idCupom);
    void setarSituacaoNFCeProcessamento(double idCupom);
    void setarSituacaoNFCeNaoTransmitido(double idCupom);
    bool existeFechamentoCaixa(double idCupom);
    void gravarCancelamentoCupom(const QString& data, const QString& motivo, const QString& usuario, double idCupom);
    void gravarProtocoloCancelamentoNFCe(const QString& chave, const QString& protocolo, double idCupom);

    // ---- invoices printed on paper (U_eDoc_Nativo_DocumentosPapel.cpp)
    void btnImprimeNotaClick(TObject* Sender);
    void imprimirNotas(TQuery* query);
    bool verificaSelecaoImpressao();
    void AtribuiPropriedadesImpressora();
    void CriaNovoReport();
    void removerPipelinesNota();
    void criarPipelinesNota(double id_nota);
    void setarSituacaoNotaImpressa(double id_nota);
    void cancelarImpressao(int pImprime);
    void BtnCancelaIntegralClick(TObject* Sender);
    void BtnCancelaFormularioClick(TObject* Sender);
    void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
    TQuery* Q_NotaFiscal;
    TQuery* Q_ItemNota;
    TQuery* ppQ_Reports;
    std::unique_ptr<TppReport> CurrentReport;

    // ---- components
    std::unique_ptr<TspdNFe> spdNFe;
    std::unique_ptr<TspdCTe> spdCTe;
    std::unique_ptr<TspdMDFe> spdMDFe;

    // ---- state of the screen
    QString vIdentificador;
    int32_t vParametroDataFaturamento = 0;
    QString vDataFaturamento;
    int32_t vCodigoEmpresa = 0;
    double FEmitente_CTe = 0;
    QString vTipo;
    QString delimitador;
    QString ServerURL;
    int FIntervaloConsultaSefaz = 5000;
    int FNumeroTentativas = 2;
    QString FNomeImpressora;
    QString Caminho_Logo, Caminho_RTM;
    QString FSQLPlugBoleto;
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    bool vPermiteContigenciaFSDA = true;
    bool V_ValidaSigSifApuracaoFechamentoAbate = false;
    bool V_ExistGuiaRecolhimento = false;
    int32_t v_id_viagem_romaneio = 0, v_sequencial_romaneio_viagem = 0;
    int32_t v_sequencial_romaneio_selecionado = 0, v_sequencial_viagem_selecionada = 0;
    int32_t V_QtdeReentradaSelecionado = 0;
    double FFormaEmissaoNFCe = 0;
    QString FMotivoContigenciaNFCe;
    TTipoConexao FtipoConexao = tcBDE;
    TOrigemEnvio_Log fOrigemEnvioNota = oeGerenciadoreDOC;
    TMemo* FFitaCupom = nullptr;  // the point of sale's tape, when a coupon operation has one
    int FcontrolaExibicaoMSGExpedicao = 0;
    bool vExisteAutoTexto = false;
    // The column of the expedition file written last (position from 1 and display name):
    // the writers keep it, and a failure after the data was read names it.
    int vPosicaoCampoExpedicao = 0;
    QString vNomeCampoExpedicao;

    // ---- queries (on "Data_Base")
    TQuery* Q_NFe;
    TQuery* Q_Romaneio;
    TQuery* Q_OrdemCompra;
    TQuery* Q_Cte;
    TQuery* Q_Viagem;
    TQuery* Q_ViagemCteNfe;
    TQuery* Q_NFSe;
    TQuery* Q_MDFe;
    TQuery* Q_MDFeRomaneioViagem;
    TQuery* Q_NotasDestinadas;
    TQuery* Q_Parametros;
    TQuery* Q_ParametrosVendas;
    TQuery* Q_UsuarioPreferencias;
    std::unique_ptr<TUpdateSQL> UpdUsuarioPreferencias;  // its writes: printing flag and printer
    TQuery* Q_NFeSelecionada;
    TQuery* Q_NFSeSelecionada;
    TQuery* Q_CTeSelecionado;
    TQuery* Q_MDFeSelecionado;
    TQuery* Q_VerificaFat_NFe_CTe;
    TQuery* Q_VerificaFatVia_MDFe;
    TQuery* Q_ParametrosPlugBoleto;
    TFDQuery* Q_Parametros_NFCe_DBE;
    TFDQuery* Q_Cancelamento_NFCe;  // the coupon being cancelled, by :P_ID_CUPOM
    TDataSource* DS_NFe;
    TDataSource* DS_NotasDestinadas;
    TDataSource* DS_Romaneio;
    TDataSource* DS_OrdemCompra;
    TDataSource* DS_Cte;
    TDataSource* DS_Viagem;
    TDataSource* DS_NFSe;
    TDataSource* DS_MDFe;
    // The SQL texts of the trip and MDF-e queries as created, and the load-list ones
    // that replace them when a load list is scrolled to.
    QString FSQLViagem, FSQLMDFe;

    // ---- controls (the form description)
    TPageControl* PageControl1;
    TTabSheet* TabSheetNFe;
    TTabSheet* TabSheetCTe;
    TTabSheet* TabSheetNFSe;
    TTabSheet* TabSheetRomaneio;
    TTabSheet* TabSheetOrdemCompra;
    TTabSheet* TabSheetViagem;
    TTabSheet* TabSheetMDFe;
    TTabSheet* TabSheetDFe;
    TGroupBox* GroupCancelamento;
    TSelectFolderDialog* siSelecionaPasta;
    TcxGridDBTableView* cxGridDBTCTeAvulso;
    TcxGridDBTableView* cxGridNFSeDBTb;
    TcxGridDBTableView* DBTVRomaneio;
    TcxGridDBTableView* DBTVOrdemCompra;
    TcxGridDBTableView* cxGridDBTViagem;
    TcxGridDBTableView* cxGridDBTVMDFe;
    TButton* btnObservacoesRomaneio;
    TButton* btnDesfazer;
    TButton* btnObservacoesCompraGado;
    TButton* btnDesfazerFaturamentoCTe;
    TButton* btnObservacoesViagem;
    TButton* btnAverbarSeguro;
    TButton* btnAverbarSeguroManual;
    TButton* btnObservacaoMDFe;
    TButton* btnInserirCondutor;
    TPanel* Panel1;
    TLabel* Label15;
    TLabel* LblDanfeDacte;
    TLabel* Label17;
    TButton* btnEnvia;
    TButton* btnResolve;
    TButton* btnCancela;
    TButton* btnEncerra;
    TButton* btnImprime;
    TButton* btnPreview;
    TButton* btnComprovante;
    TButton* btnReenvia;
    TButton* btnExporta;
    TButton* btnInutiliza;
    TButton* btnDocumentos;
    TButton* BtnCertificados;
    TButton* btnTermoCompromisso;
    TButton* BtnMonitoramento;
    TPanel* pnlGerenciador;
    TGroupBox* GroupBoxProgresso;
    TRichEdit* RichProgresso;
    TGroupBox* GroupBoxEdoc;
    TLabel* lblAmbiente;
    TComboBox* comboModo;
    TLabel* lblSefaz;
    TLabel* Label22;
    TLabel* lblScan;
    TButton* btnAtualizaStatus;
    TGroupBox* GroupBoxMotivoContingencia;
    TComboBox* ComboBoxMotivoContingencia;
    TComboBox* cmbImpressoras;
    TPanel* pnlStatusComunicacaoManager;
    TMemo* MemoMensagemFalhaComunicacao;
    TPanel* Panel4;
    TButton* b_SelecionarTodos;
    TButton* b_DesmarcarTodos;
    TButton* b_InverterSelecao;
    TButton* btnExportaRomaneioExcel;
    TPanel* Pnl_Impressao;
    TPanel* PnlProtocolo;  // the NF-e tab's authorisation protocol
    TButton* btnImprimeNota;
    TButton* BtnCancelaIntegral;
    TButton* BtnCancelaFormulario;
    TButton* btnComprovantePy;
    TButton* btnDocumentosPy;
    TLabel* lbdDataCertificado;
    TLabel* lblInfoDataCertificado;
    TPanel* pnlVerificaCertificado;
    TLabel* lblInfoCertificado;
    TPanel* pnlAlerta;
    TPanel* pnlDocumentoContingencia;
    TLabel* lblTextoDocumentosPendentes;
    TButton* btnContingencia;
    TTimer* TimerAtualizaStatus;
    TTimer* TimerStandBy;
    TSaveDialog* SalvarXMLDFe;
    TPopupMenu* ppChaveAcesso;
    TMenuItem* CopiarChaveAcesso1;

private:
    void Monta();
    void CriaConsultas();
    void LeDescricao();
    void LigaEventos();
    void MostraSoAba(TTabSheet* aba);
    void AbreParametrosEmpresa(const Variant& codigoEmpresa);
    void LayoutPapel();
    void MostraRomaneio();
    void PreparaGrupoEdoc(const QString& tipo);
    void LeArquivoConfiguracaoNFe();
    void LeImpressoraUsuario();
    void AbrePreferenciasUsuario();
    void PosicionaBotoesImpressao(const QString& legenda, int coluna);
    bool DocumentoImportado() const;
    bool UtilizaNFe() const;
    int CodigoPais();
    // Marks of one tab: reopens its query (set) or not (invert), walks the view's rows in
    // the order shown and writes SEL row by row, found by the key column.
    void MarcaLinhas(TQuery& q, TcxGridDBTableView& view, const QString& chave, int marca, bool inverter, int limite = -1);
    std::vector<Variant> LinhasMarcadas(TcxGridDBTableView& view, const QString& chave);
    void GuardaSelecao(const std::vector<Variant>& ids, int chave);
    void ReabreSelecao(TQuery& q);
    int ParametroInteiro(const char* coluna, int padrao);
    void InformaModoAlterado(bool normal, const QString& descricao);
    void FalhaAlterarModo(const std::exception& e);
    void GravaFormaEmissaoDocumento(const QString& bloco, const QString& parametroId, int32_t id, const TFormaEmissao& forma,
                                    bool contingencia, const QString& prefixoFalha);
    QString TextoStatus(const std::function<QString()>& consulta, bool& emOperacao);
    void CaminhoRtm();
    void CriaConsultasEnvioNFe();
    void criarConsultasPosEnvio();
    void criarConsultasImpressaoPapel();
    void carregarLayoutNota();
    void imprimirNotaPapel(double id_nota);
    // The coupon work (CuponsManager) and the coupon settings it is set up with.
    struct TConfiguracaoCupons {
        int32_t empresa = 0;
        TTipoConexao conexao = tcBDE;
        double pdv = 0;
        TOrigemEnvio_Log origem = oeGerenciadoreDOC;
        bool definida = false;
    };
    void GuardaConfiguracaoCupons(int32_t empresa, TTipoConexao conexao, double pdv, TOrigemEnvio_Log origem);
    std::unique_ptr<ICuponsEdoc> FCupons;
    TConfiguracaoCupons FConfiguracaoCupons;
};

// The screen's global instance; the dispatcher sets it (the slot forgets a freed screen).
extern TFormSlot<TF_eDoc_Nativo> F_eDoc_Nativo;
