#pragma once
// TF_eDoc: the manager e-document screen, which sends, queries, cancels and prints the
// documents through the outside e-document manager server. The dispatcher creates it
// (owner the application) into F_eDoc; an entry operation prepares one tab and shows
// it modally; afterwards it stays alive, hidden, and other units reach its shared
// operations through F_eDoc. Besides the dispatcher, the billing screen's boleto step
// creates it into F_eDoc, without showing it, for the duration of a boleto generation.
#include "edoc/common/U_DadosCancelamento.h"
#include "edoc/common/U_eDocConsultasNFe.h"
#include "edoc/common/U_eDocOperacoes.h"
#include "edoc/common/U_RegistrosCupom.h"
#include "edoc/common/ICuponsEdoc.h"
#include "edoc/common/RegistrosEdoc.h"
#include "edoc/common/IImplementsEdoc.h"
#include "services/atm/U_AverbacaoSeguro.h"
#include "edoc/common/U_ArquivoExpedicao.h"
#include "edoc/common/IDocumentosTransporteEdoc.h"
#include "finance/boleto/U_OperacaoBoleto.h"
#include "services/integrations/U_Reclassificacao.h"
#include "platform/core/Variant.h"
#include "shell/routines/U_NORVA_Retorno.h"
#include <functional>
#include "edoc/common/U_CartaFreteCTe.h"
#include "edoc/common/U_DacteConferenciaCTe.h"
#include <memory>
#include <utility>
#include <vector>
#include "framework/bases/C_Form5.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

class TApplication;
class TQuery;
class TDataSet;
class TCieloCheckout;
class TcxGridDBTableView;
class TDataSource;
class TTimer;
class TIdHTTP;
class TSelectFolderDialog;
class TSaveDialog;
class TppReport;
class TUpdateSQL;
class TRpLabel;
class TRpImage;
class TRpDBText;
class TRpMemo;
class TRpShape;
class TRpPrintable;
class TUpdateSQL;

class TFDConnection;
class TFDQuery;

// One document's e-mail through the manager: its path, subject and text, the red line
// of a party without an address and the label after each reply.
struct TEmailDocumento {
    QString caminho;
    QString assunto;
    QString texto;
    QString semEmail;
    QString rotulo;
    bool tiraOk = false;
    // The label is followed by the address each reply answers.
    bool rotuloComEndereco = false;
};

// How this screen stores an NF-e's TX2 text.
inline constexpr TGravacaoTX2NFe kGravacaoTX2NFeManager{
    "UPDATE NORVA_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = :ARQUIVO_TX2 WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL", "ARQUIVO_TX2", "ID_NOTA_FISCAL"};

class TF_eDoc : public TF_Single_Form5, public IImplementsEdoc, public IDocumentosTransporteEdoc, public TConsultasTX2NFe {
    NF_CLASS(TF_eDoc, TF_Single_Form5)
public:
    explicit TF_eDoc(TComponent* owner = nullptr);
    explicit TF_eDoc(TApplication* app);
    ~TF_eDoc() override;

    // ---- the interface
    IMPLEMENTA_IIMPLEMENTSEDOC
    void parametroControleCTe(double vEmitente_CTe);

    // ---- shared operations
    // A situation step of a document: one PL/SQL block on "Data_Base", committed at once
    // by its own transaction (or, unconfirmed, a check that commits nothing); a failure
    // is raised with `falha` followed by the database's text.
    static void ExecutaPassoSituacao(const QString& bloco, const std::vector<std::pair<QString, Variant>>& valores, const QString& falha,
                                     bool confirma = true);
    void exibirLog(const QString& texto, TColor cor);
    TQuery* queryDocumentoAtual();
    void habilitaBotoesOperacao(bool habilitado, bool auxiliar);
    // What the operations shared with the native screen need of this one.
    TTelaEdoc telaEdoc();
    // Raises (after its error box) when the load list's billing date refuses the command.
    void validarDataFaturamentoRomaneio();

    // ---- the manager server (its address, cookie and replies)
    // Reads the company's manager settings and prepares the client; a missing setting
    // shows its message in an error box and goes no further (the screen stays usable).
    void setarParametrosEDoc(const Variant& cnpj = Variant());
    // ServerURL + path; the reply body. Transport errors raise.
    QString ManagerGet(const QString& caminho);
    // Form post of the "name=value" lines, empty values left out.
    QString ManagerPost(const QString& caminho, const QStringList& campos);
    // The manager's protocol as services/manager/U_ProtocoloManager writes it for every sender:
    // "name=" + the value percent-encoded: how a field or a query value is written.
    static QString CampoManager(const QString& nome, const QString& valor);
    // The manager's base address (a host may carry its own scheme) and the cookie header
    // line of its credentials, every value percent-encoded.
    static QString EnderecoManager(const QString& host, const QString& porta, const QString& senha);
    static QString CookieManager(const QString& cnpj, const QString& grupo, const QString& usuario, const QString& senha);
    void validaException(const QString& retorno);
    bool validaExceptionSemRetornarExcecao(const QString& retorno) const;
    void validarModo(const QString& retorno);
    TRetornoManager lerRetornoManager(const QString& linha, double id);
    // The manager's "NumeroAutomatico" for NFCE, NFE, CTE or MDFE ("1": the manager numbers
    // that kind itself); any other kind is empty without a request.
    QString consultarNumeracaoAutomatica(const QString& tipo);
    // The description of a situation letter, by the database's own function.
    static QString consultarDescricaoSituacao(const QString& letra);
    // The contingency reasons of the settings (separated by ";") into their combo.
    void carregarMotivosContingencia(const QString& motivos);
    // The situation letter of the manager's word for a document, with the return texts
    // that keep it in processing; a word without a letter is kept as it came.
    static QString SituacaoPalavraManager(const QString& situacao, const QString& descricaoRetorno, bool epec, bool abaMDFe);
    std::unique_ptr<TIdHTTP> IdHTTP1;

    // ---- emission modes, service status and the EPEC control
    TFormaEmissao formaEmissaoSelecionada() const;
    QString motivoContingenciaSelecionado() const;
    void carregarModosNFe();
    void carregarModosCTe();
    TFormaEmissao obterFormaEmissaoCTe() const;
    QString validarStatus(const QString& retorno);
    void validarStatusCTe(const QString& retorno);
    void alterarModoNFe(const QString& descricao);
    void alterarModoCTe(const QString& modo);
    void alterarModoFacade();
    void comboModoCloseUp(TObject* Sender);
    void atualizarStatusServicoNFe();
    void consultarStatusCTe();
    void atualizarStatusFacade(TObject* Sender);
    bool verificarCertificadoVencido(const QString& retorno);
    void verificarModoEmissao();
    // The manager's CT-e operating mode: "NORMAL" or "CONTINGENCIA" (FS-DA, shown in the combo).
    QString retornaModoCTe();
    void TrataIndicadoresContingencia(int16_t Forma_Emissao);
    void HabilitarControleContingenciaEPEC(bool Habilitar);
    void TimerStandByTimer(TObject* Sender);
    // The result of a sent or resolved document from its reply line (contingency
    // acceptances by the mode description); failures raise the manager's warning.
    void montarRetornoManager(double id, const QString& chave, TRetornoManager& retorno, bool reconsultar,
                              const QString& formaEmissao, const QString& linha);
    // The communication panel in place of the log and the mode group.
    void exibirPainelComunicacao(bool mostrar, const QString& texto);

    // ---- certificate, technical notes and the small checks
    void VerificaVencimentoCertificado(const QString& tipo);
    bool verificaServicoParalisado(const QString& retorno);
    static bool ufValida(const QString& uf);
    void Registra_Log_Retorno(const QString& form, const QString& action, const QString& obs);
    void preencheTamanho(const QString& mascara, const Variant& valor, QString& resultado);
    bool permiteContingenciaFSDA(const Variant& codigoEmpresa);
    void desabilitaItemCombo(TComboBox* combo, int indice, bool desabilitar);
    TDateTime buscaDataVigenciaNotaTecnica(const QString& codigo, const QString& modelo, const QString& ambiente,
                                           double versao, const Variant& empresa);
    // The same date read on the coupon data's connection.
    TDateTime buscaDataVigenciaNotaTecnicaNFCe(const QString& codigo, const QString& modelo, const QString& ambiente, double versao,
                                               const Variant& empresa);
    TDateTime dataVigenciaNotaTecnica(const QString& codigo, double versao, double idDocumento);
    bool notaTecnicaVigente(const QString& codigo, double versao, double idDocumento);
    bool notaTecnica2021001Vigente(double idDocumento);
    double documentoEmitidoForaSistema(double idCte);
    // A cattle purchase order: its settlement's order for an invoice ("FE"), whether the
    // company asks for tax collection guides and the order has one, and whether it has
    // slaughter lots in a closed SIG/SIF slaughter calculation.
    Variant ordemCompraDaNotaAcerto(const Variant& sequencialNota);
    bool existeGuiaRecolhimento(const Variant& idOrdemCompra, const Variant& codigoEmpresa);
    bool ordemCompraGadoApurada(const Variant& idOrdemCompra);
    // Retained ICMS-ST when billing is undone: the units an outgoing invoice had used go
    // back to the incoming items' balance; its control rows are deleted.
    void devolveSaldoICMSSTRetido(const QString& sequencialNotaSaida);
    void excluiControleICMSSTRetido(const QString& sequencialNotaSaida);
    // Tells the manager whether the selected NF-e (key 1) print their taxable unit.
    void informaUnidadeTributadaManager();
    static void validaSerieProdutorRural(int serie, bool pessoaFisica);
    TLabel* lblInfoDataCertificado;
    // "Envia", "Resolve", "Cancela": the billing date first, then the manager's reachability.
    void btnContingenciaClick(TObject* Sender);
    void btnEnviaClick(TObject* Sender);
    void btnResolveClick(TObject* Sender);
    void btnCancelaClick(TObject* Sender);
    void FormShow(TObject* Sender) override;
    // The imported purchase document of the purchase screen (the DFe case).
    bool documentoImportado() const;

    // ---- selection buttons and timers
    void b_SelecionarTodosClick(TObject* Sender);
    void b_DesmarcarTodosClick(TObject* Sender);
    void b_InverterSelecaoClick(TObject* Sender);
    void TimerAtualizaStatusTimer(TObject* Sender);

    void FormCreate(TObject* Sender) override;

    // ---- per-instance state
    QString ServerURL;
    QString delimitador;
    bool FSemControle = false;
    int32_t vParametroDataFaturamento = 0;
    QString vDataFaturamento;
    int32_t vCodigoEmpresa = 0;
    QString vIdentificador;
    double FEmitente_CTe = 0;
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    bool vPermiteContigenciaFSDA = true;
    bool V_ExistGuiaRecolhimento = false;
    bool vSigSif = false;
    QString FSQLPlugBoleto;

    // ---- queries (on "Data_Base")
    TQuery* Q_NFe;
    TQuery* Q_Cte;
    TQuery* Q_NFSe;
    TQuery* Q_Romaneio;
    TQuery* Q_OrdemCompra;
    TQuery* Q_Viagem;
    TQuery* Q_MDFe;
    TQuery* Q_NotasDestinadas;
    TQuery* Q_Parametros;
    TQuery* Q_ParametrosVendas;
    TQuery* Q_ControleDataFaturamento;
    TQuery* Q_PlugBoleto;
    // The conference DANFE's items and instalments of one invoice (:ID_NOTA_FISCAL).
    TQuery* Q_DanfeConferenciaItem;
    TQuery* Q_DanfeConferenciaFatura;
    TDataSource* DS_NFe;
    TDataSource* DS_Romaneio;
    TDataSource* DS_OrdemCompra;
    TDataSource* DS_NotasDestinadas;
    TDataSource* DS_Cte;
    TDataSource* DS_NFSe;
    TDataSource* DS_Viagem;
    TDataSource* DS_MDFe;
    // The grids of the document tabs (views over the data sources of their queries).
    TcxGridDBTableView* DBTVRomaneio;
    TcxGridDBTableView* DBTVOrdemCompra;
    TcxGridDBTableView* cxGridDBTCTeAvulso;
    TcxGridDBTableView* cxGridNFSeDBTb;
    TcxGridDBTableView* cxGridDBTViagem;
    TcxGridDBTableView* cxGridDBTVMDFe;

    // ---- controls (the form description)
    // The access-key labels of the NF-e and DFe tabs offer "Copiar Chave Acesso".
    TPopupMenu* PopupMenuChaveAcesso;
    TMenuItem* CopiarChaveAcesso1;
    void CopiarChaveAcesso1Click(TObject* Sender);
    TPanel* pnlAlerta;
    TLabel* lblTextoDocumentosPendentes;
    TButton* btnContingencia;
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
    TPanel* PnlProtocolo;
    TButton* btnAverbarSeguroCTe;
    TButton* btnObservacoesRomaneio;
    TButton* btnDesfazerFaturamento;
    TButton* btnObservacoesOrdemCompra;
    TButton* btnDesfazerManifestacao;
    TButton* btnObservacoesViagem;
    TButton* btnAverbarSeguroViagem;
    TButton* btnObservacoesMDFe;
    TButton* btnInserirCondutor;
    TPanel* Panel4;
    TButton* b_SelecionarTodos;
    TButton* b_DesmarcarTodos;
    TButton* b_InverterSelecao;
    TButton* btnExportaRomaneioExcel;
    TPanel* Panel1;
    TLabel* LblOperacoes;
    TLabel* LblDanfeDacte;
    TLabel* LblExtras;
    TButton* btnEnvia;
    TButton* btnResolve;
    TButton* btnCancela;
    TButton* btnImprime;
    TButton* btnPreview;
    TButton* btnReenvia;
    TButton* btnExporta;
    TButton* btnInutiliza;
    TButton* btnDocumentos;
    TButton* BtnCertificados;
    TButton* btnComprovante;
    TButton* btnEncerra;
    TButton* BtnMonitoramento;
    TButton* btnTermoCompromisso;
    TGroupBox* GroupBoxProgresso;
    TRichEdit* RichProgresso;
    TGroupBox* GroupBoxEdoc;
    TLabel* lblAmbiente;
    TLabel* lblSefaz;
    TLabel* lblScan;
    TComboBox* comboModo;
    TButton* btnAtualizaStatus;
    TGroupBox* GroupBoxMotivoContingencia;
    TComboBox* ComboBoxMotivoContingencia;
    TCheckBox* CheckUtilizaImpressaoEdoc;
    TComboBox* ComboBoxImpressoras;
    TPanel* pnlStatusComunicacaoManager;
    TMemo* MemoMensagemFalhaComunicacao;
    TPanel* Pnl_Impressao;
    TButton* btnImprimeNota;
    TButton* BtnCancelaIntegral;
    TButton* BtnCancelaFormulario;
    TButton* btnComprovanteImpressao;
    TButton* btnDocumentosImpressao;
    // The layouts the paper invoices print on, and their designer.
    TButton* btnLayoutNota;
    TPanel* pnlVerificaCertificado;
    TLabel* lblInfoCertificado;
    TTimer* TimerAtualizaStatus;
    TTimer* TimerStandBy;

    // ---- NF-e sending: the TX2 text, the lot, its replies, resolve, XML, e-mail, remarks
    // (U_eDoc_TX2.cpp, U_eDoc_Envio.cpp)
    void gerarTX2NFe(TNFe& nfe);
    // The record's TX2 text into its invoice's row; a failure of the write is ignored.
    // The billing addresses ('FA') of an invoice's recipient and of its carrier.
    static void enderecosEmailFaturamento(double id, QStringList& destinatario, QStringList& transportadora);
    void gerarPagamentoTX2NFe(QStringList& tx2, double idNota);
    QString buscarCNPJIntermediadorNFe(double idNota);
    QString buscarPerfilIntermediadorNFe(double idNota);
    QString modeloDocumentoNota(double idNota);
    int tipoDocumentoNota(double idNota);
    // The responsible technician's hash of one access key, from the CSRT kept as a secret
    // setting; empty when no CSRT is set.
    QString hashCSRTNFe(const QString& chave);
    QString letraAmbiente() const;
    bool verificaSelecaoEnvio(QChar operacao);
    void observacoes();
    void btnObservacoesRomaneioClick(TObject* Sender);
    void verificaSelecaoObservacoes(TQuery* selecao);
    void aplicarFormaEmissaoNFe(TNFe& nfe);
    void enviarFacade();
    void resolverFacade();
    void enviarNFeSelecionadas(TQuery* selecao);
    TRetornoManager enviarLoteNFe(TQuery* selecao);
    TRetornoManager reenviarNFe(double id, const QString& chave);
    TRetornoManager consultarNFePorChave(const QString& chave, double id);
    TRetornoManager consultarResolverNFe(double id, const QString& chave);
    void resolverNFeFacade(TQuery* selecao);
    void descartarNFe(const QString& chave);
    void tratarRetornoNFe(TRetornoManager& retorno, bool permiteReenvio);
    void setarSituacaoNFeProcessamento(double id);
    void setarSituacaoNFeAutorizada(const TRetornoManager& retorno);
    void setarSituacaoNFeDigitacao(double id);
    void setarSituacaoNFeDenegada(double id);
    void setarSituacaoNFeCancelada(double id, const QString& chave, const QString& protocolo, const QString& data);
    void validarRegraTransportadora(double id);
    void setarFormaEmissao(double id, int forma, const QString& justificativa);
    void gravarXmlNFe(const TRetornoManager& retorno);
    void exibirRetorno(const TRetornoManager& retorno, const QString& tipo);
    void remarcarSelecionadas(TQuery* selecao);
    void atualizarNumeracaoGrid(TQuery* selecao);
    bool verificaSelecaoExportacao(TQuery* selecao);
    void exportarXml(const QString& chave, const QString& pasta, double id);
    void enviarEmailNFe(const QString& chave, const QString& nome, const QString& numero, double entidade);
    // The addresses: the billing ones of the entity, or the rows of `enderecos` (its
    // parameters set by the caller).
    void enviarEmailDocumento(const TEmailDocumento& email, const QString& chave, double entidade, TQuery* enderecos = nullptr);
    // One document's XML from the manager into the folder, named by its key.
    void exportarXmlManager(const QString& chave, const QString& pasta, const QString& pedido);
    [[noreturn]] void FalhaExportacaoXml(const QString& erro);
    // The recipient's cancellation XML of a key; empty when the manager has none or fails.
    QString obterXmlCancelamentoDestinatario(const QString& chave);
    int qtdeReentregaSelecionada = 0;
    TQuery* Q_NFeSelecionada;
    TQuery* Q_Observacoes;
    TDataSource* DS_Observacoes;
    TQuery* Q_email;

    // ---- cancelling NF-e and NFS-e, and the cancel command across kinds
    // (U_eDoc_Cancelamento.cpp; the reason dialog is TF_eDocCancelamento)
    // The dialog's answer, kept until the next dialog answers.
    TDadosCancelamento FDadosCancelamento;
    void dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime, int id_recepcao_produto,
                           int sequencial_pedido_destino, bool cancelamento_nota, bool variosDocumentosComLeitor = false);
    void cancelarNFe(const QString& chave, double id);
    void validaRetornoCancelamento(const QString& retorno, const QString& chave_acesso, TRetornoManager& resultado, double id_nota);
    void cancelarNFeBanco(double id, const Variant& dataCancelamento);
    // A per-document value the cancel-reason dialog left in the current selected row
    // (reception, destination order); null without a row or the column.
    Variant valorLinhaCancelamento(const char* coluna) const;
    // True when the CT-e or invoice (the other id 0) is in a manifest neither typed nor
    // cancelled; Q_MDFeDocumentos stays on that manifest.
    bool verificaMDFeDocumento(double idCte, double idNota);
    bool abaNFSeVisivel() const;
    void cancelarFacade();
    // The run the NF-e, CT-e and MDF-e cancellations share once their selection passed its
    // checks: the question (no: nothing happens), with `reabreParametros` the sales
    // parameters of the current document's company, an empty log and justification, and
    // the commands locked while `cancela` runs; an abort or a failure gives the selection
    // its marks back (`remarca`), a failure is logged in red, an abort goes on up.
    void executaCancelamento(const QString& pergunta, bool reabreParametros, const std::function<void()>& cancela,
                             const std::function<void()>& remarca);
    void verificaSelecaoCancelamento(TQuery* selecao);
    // imprime: the reprint flag of the paper panel ("Formulário" 1); every other caller leaves it 0.
    void gerenciaCancelamento(TQuery* selecao, int imprime = 0);
    // The order of an invoice has lines in a goods-return occurrence bulletin.
    bool VerificaBO(double idNotaFiscal);
    TQuery* Q_cancelamento;
    TQuery* Q_MDFeDocumentos;
    // The queries of the cancellation, for the stand-in's checks.
    QList<TQuery*> ConsultasCancelamento() const { return {Q_cancelamento, Q_MDFeDocumentos}; }

    // ---- the print, preview, e-mail, export and voiding commands across kinds
    // (U_eDoc_Fachadas.cpp)
    void btnImprimeClick(TObject* Sender);
    void btnPreviewClick(TObject* Sender);
    void btnReenviaClick(TObject* Sender);
    void btnExportaClick(TObject* Sender);
    void btnInutilizaClick(TObject* Sender);
    void imprimeFacade();
    void previewFacade();
    void previewNFe();
    void previewNFSe();
    void reenviarEmailFacade();
    void exportarXmlFacade();
    void inutilizarFacade();
    void gerenciaDocumentoImportado();
    void verificaSelecaoReenviarEmail(TQuery* selecao);
    void gerenciaReenvioemails(TQuery* selecao);
    void gerenciaExportacao(TQuery* selecao, const QString& pasta);
    // The printer of the print requests: the chosen entry of the printer list, encoded,
    // or empty for the manager's default printer.
    QString impressoraEdocSelecionada() const;
    // The user's own temporary folder, where downloaded documents go.
    QString GetNomeDiretorioTemp() const;
    // Asks the manager for a document's PDF and downloads the address it answers into
    // the temporary folder as `arquivo`; an address on another host is refused.
    QString baixarPdfManager(const QString& pedido, const QString& arquivo);
    // Downloads the address of a manager's reply into `destino`; only an address on the
    // manager's own scheme, host and port is fetched.
    QString baixarArquivoManager(const QString& resposta, const QString& destino);
    // The action asked of an imported purchase document: "Exportar", "Imprimir", "Visualizar".
    QString vAcaoDocumentoImportado;
    TQuery* Q_DanfeConferencia;
    // ---- the conference reports of the documents the manager does not print
    // (U_eDoc_Conferencia.cpp): NF-e and NFS-e under key 5.
    TQuery* Q_DanfeConferenciaNFSe;
    TppReport* Relatorio;
    TppReport* RelatorioNFSe;
    TRpLabel* ppLabelTituloDocumento;
    TRpLabel* ppLabelTituloPara;
    TRpLabel* ppLabelTituloConferencia;
    void setarTitulosConferencia(const QString& primeiro, const QString& segundo, const QString& terceiro);
    void mostrarRelatorioConferencia(TppReport* relatorio);
    void imprimirRelatorioConferencia(TppReport* relatorio);
    // ---- the CT-e conference reports (U_eDoc_DacteConferencia.cpp): the DACTE for
    // checking (key 5) and the manual freight receipt ppRCT (key 25).
    void previewCTe();
    TQuery* Q_DacteConferencia;
    TQuery* Q_DocDacte;
    TQuery* Q_ServicoDacte;
    TQuery* Q_DacteTransportador;
    TppReport* DacteConferencia;
    TppReport* ppRCT;
    TRpImage* ppImageDacte;
    TRpLabel* ppLabelPagina;
    TRpDBText* ppDBDocumentoDescricao;
    TRpDBText* ppDBcpfEmitente;
    TRpDBText* ppDBChave;
    int contadorPaginaDacte = 0;
    TQuery* Q_XMLMDeExportados;
    TSelectFolderDialog* siSelecionaPasta;
    TSaveDialog* SalvarXMLDFe;

    // ---- CT-e through the manager (U_eDoc_CTe.cpp, its TX2 in U_eDoc_TX2CTe.cpp)
    bool abaCTeAtiva() const;
    void prepararAbaCTe(TTabSheet* aba, TQuery* documentos, const QString& vazio);
    void remarcarSelecaoCTe(TQuery* selecao);
    bool validarSelecaoEnvioCTe(QChar operacao);
    bool validarTagsCTe(const QString& identificacao, double idCte);
    void setarFormaEmissaoCTe(TCTe& cte);
    void setarSituacaoCTeProcessamento(double id);
    void setarSituacaoCTeDigitacao(double id);
    void setarSituacaoCTeAutorizada(const TRetornoManager& retorno);
    void setarSituacaoCTeDenegado(double id);
    // A cancelled CT-e recorded: kind "N" after a cancellation of this screen, "R" when a
    // consultation found it cancelled (its database side then runs too).
    // The cancellation event XML from the manager; empty on any error.
    void buscarXmlCancelamentoCTe(const QString& chave, QString& xml);
    void setarSituacaoCTeCancelado(const QString& chave, const QString& tipo, double id);
    void gravarXmlCTe(const TRetornoManager& retorno);
    void processarSituacaoCTe(const TRetornoManager& retorno, bool permiteDescarte);
    void exibirRetornoCTe(const TRetornoManager& retorno);
    TRetornoManager consultarCTe(const QString& chave, double id);
    // The consultation by key of the visible tab's kind.
    TRetornoManager consultarDocumentoAba(const QString& chave, double id);
    void descartarCTe(const QString& chave);
    void prepararCTe(TCTe& cte);
    void gerenciarEnvioCTe(TQuery* selecao);
    void enviarCTe(TQuery* selecao, TRetornoManager& retorno);
    void enviarLoteCTe(TQuery* selecao, TRetornoManager& retorno);
    void enviarCTeUmAUm(TQuery* selecao, TRetornoManager& retorno);
    void resolverCTeFacade(TQuery* selecao);
    void resolverCTe(double id, const QString& chave, TRetornoManager& retorno);
    double gerarLoteCTe(QStringList& lista);
    void gerarTX2CTe(TCTe& cte);
    void incluirEmailDestinatarioCTe(TCTe& cte);
    void gravarTX2CTe(TCTe& cte);
    // The CT-e document actions: XML export, e-mail and print (U_eDoc_CTe.cpp).
    void verificaSelecaoExportaXMLCTe(TQuery* selecao);
    void verificaSelecaoReenviarEmailCTe(TQuery* selecao);
    void exportarXmlCTe(const QString& chave, const QString& pasta);
    void gerenciaReenvioEmailsCte(TQuery* selecao);
    void reenviarEmailCTe(const QString& chave, const QString& nome, const QString& numero, double entidade);
    void imprimirCTe();
    // The trips tab (U_eDoc_CTe.cpp): the CT-e of a load list, the button layout of the
    // active tab, the buttons a marked CT-e enables, and a CT-e's remarks.
    TQuery* Q_ViagemCteNfe;
    int v_id_viagem_romaneio = 0;
    int v_sequencial_romaneio_viagem = 0;
    int v_sequencial_romaneio_selecionado = 0;
    void Q_RomaneioAfterScroll(TDataSet* ds);
    void carregarViagemRomaneio(int romaneio);
    void habilitaEdoc_Nfe_Cte(int romaneio);
    void configurarAbaAtiva();
    void PageControl1Change(TObject* sender);
    void cteMarcado();
    void verificaSelecaoObservacoesCTe(TQuery* selecao);
    // Opens the remarks of one CT-e ('ct') or manifest ('mdf') on its own row; the kind, empty without one.
    QString abreObservacoesDocumento(const Variant& id, const QString& tipo);
    void btnObservacoesViagemClick(TObject* sender);
    // Cancelling CT-e (U_eDoc_CancelamentoCTe.cpp).
    void cancelarCTeFacade();
    void verificaSelecaoCancelamentoCTe(TQuery* selecao);
    void gerenciaCancelamentoCTe(TQuery* selecao);
    void cancelarCTe(double id);
    void cancelarCTeBanco(double id, const QString& dataCancelamento);
    // The manager's answer: protocol, code and message; only 101 and 135 cancel.
    void validaRetornoCancelamentoCTe(const QString& retorno, QString& codigo, double id);
    // Cargo insurance endorsement of the CT-e (U_eDoc_Averbacao.cpp): the button, the run
    // after sending, resolving and cancelling, and the storing of each outcome.
    void btnAverbarSeguroClick(TObject* Sender);
    void processarAverbacaoSeguro(TQuery* ctes, bool consultarStatus);
    void averbarSeguroCTe(TQuery* ctes);
    void gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, double ID_CTE);
    TQuery* selecionarCTeAverbacaoPendente();
    void CriaConsultasAverbacao();
    TQuery* Q_CtePendenteAverbacaoSeguro;
    TQuery* Q_insereAverbacao;
    TQuery* Q_ExcluiAverbacao;
    // The outside services of a load list's invoices (U_eDoc_Integracoes.cpp): trip
    // monitoring, SafeTrace, Supplier Pay and the commitment term.
    void enviarViagemMonitoramento();
    void BtnMonitoramentoClick(TObject* Sender);
    void cancelarViagemMonitoramento();
    void enviarXMLSafeTrace();
    void integrarMonitoramentoViagem();
    bool utilizaIntegracaoMonitoramentoViagem();
    void monitorarViagensEnviadas();
    void validarPreAutorizacoesSupplier();
    void enviarFaturamentoSupplier();
    void solicitarBoletosSupplier();
    void cancelarFaturamentoSupplier(double id_nota_fiscal);
    void btnTermoCompromissoClick(TObject* Sender);
    Variant empresaDocumentoIntegracoes();
    std::function<void(const QString&, TColor)> logIntegracoes();
    // The expedition file of the customers of a load list's invoices (U_eDoc_Expedicao.cpp).
    void enviarArquivoExpedicao(TQuery* selecao);
    // The e-mail to the carriers of the load lists of the invoices just handled.
    void EnviarEmailTransportadora(TQuery* notas);
    void gerarArquivoExpedicao(TQuery* campos, const QString& numeroDocumento, const Variant& codigoEmpresa, const QString& nomeDest,
                               const Variant& idLayout, double ID_NOTA_FISCAL, const Variant& idEntidadeDest,
                               const QString& numeroPedido = QString());
    void gravarArquivoExpedicaoTexto(TDataSet* dados, const QString& formato, const std::vector<ArquivoExpedicao::TCampoLayout>& campos,
                                     const QString& caminho);
    bool gerarNotificacaoExpedicao(const QString& caminho, const QString& email, const Variant& codigoEmpresa, const QString& numeroDocumento,
                                   const QString& idNotaFiscal, const QString& numeroPedido = QString());
    void CriaConsultasExpedicao();
    TQuery* Q_PreferenciasExpedicao;
    TQuery* Q_VerificaLayoutExp;
    TQuery* Q_LayoutArquivoCampos;
    TQuery* Q_emailExpedicao;
    bool FArquivoExpedicaoGerado = false;
    bool FAutoTextoExpedicao = false;
    // Card payments of a load list's invoices (U_eDoc_Cartao.cpp): the pre-authorisation
    // check of the invoices about to be sent (a refused one leaves the lot) and the capture
    // after sending or resolving (a failed one goes back to 'P').
    void validarPagamentosCartao();
    void capturarTransacoesCartao();
    void CriaConsultasCartao();
    TQuery* Q_VendasCartao;
    TQuery* Q_HistoricoTransacaoCartao;
    // The acquirer's checkout client of one walk (a setting for the tests).
    std::function<std::unique_ptr<TCieloCheckout>(TComponent* owner)> CriaCheckoutCartao;
    TQuery* Q_CancelamentoCTe;
    TQuery* Q_TituloRecebidoCTe;
    TQuery* Q_CTeSelecionado;
    TQuery* Q_buscaNotaporCte;
    TQuery* Q_VerificaFat_NFe_CTe;
    TQuery* Q_CTeForaDaOperacao;
    TQuery* Q_TagsCTe;
    TQuery* Q_TagsCTeInfNFe;
    TQuery* Q_TagsCTeInfOutros;
    TQuery* Q_TagsCTeCompPrest;
    TQuery* Q_TagsCTeCarga;
    TQuery* Q_TagsCTeSeguro;
    TQuery* Q_TagsCTeValePedagio;
    TQuery* Q_TagsCTeVeiculos;
    TQuery* Q_TagsCTeMotoristas;
    TQuery* Q_EnvEmail;
    TQuery* Q_VerificaControle;
    QList<TQuery*> ConsultasEnvioCTe() const
    {
        return {Q_CTeSelecionado, Q_buscaNotaporCte, Q_VerificaFat_NFe_CTe, Q_CTeForaDaOperacao, Q_CancelamentoCTe, Q_TituloRecebidoCTe,
                Q_ViagemCteNfe, Q_VerificaControle};
    }
    QList<TQuery*> ConsultasDacte() const { return {Q_DacteConferencia, Q_DocDacte, Q_ServicoDacte, Q_DacteTransportador}; }
    QList<TQuery*> ConsultasTX2CTe() const
    {
        return {Q_TagsCTe, Q_TagsCTeInfNFe, Q_TagsCTeInfOutros, Q_TagsCTeCompPrest, Q_TagsCTeCarga, Q_TagsCTeSeguro,
                Q_TagsCTeValePedagio, Q_TagsCTeVeiculos, Q_TagsCTeMotoristas, Q_EnvEmail, Q_CTeDocAnteeriorEmissor, Q_CteDocAnterior,
                Q_TagsCTeDocMultimodal, Q_TagsCTeComplemento, Q_TagsCTeComplementoCompPrest};
    }
    // The previous documents, the multimodal keys and the complemented CT-e of a CT-e's text.
    TQuery* Q_CTeDocAnteeriorEmissor;
    TQuery* Q_CteDocAnterior;
    TQuery* Q_TagsCTeDocMultimodal;
    TQuery* Q_TagsCTeComplemento;
    TQuery* Q_TagsCTeComplementoCompPrest;
    void incluirDocumentosAnterioresCTe(QStringList& linhas, double id);
    void incluirComplementosCTe(QStringList& linhas, double id);

    // ---- MDF-e through the manager (U_eDoc_MDFe.cpp: the tab, selection, TX2, sending,
    // resolving, situations, status and mode; U_eDoc_MDFeEventos.cpp: cancellation,
    // closing, new driver, e-mail, XML export, remarks, the trips' manifests and preview)
    bool abaMDFeVisivel() const;
    void carregarModosMDFe();
    TFormaEmissao obterFormaEmissaoMDFe() const;
    void marcarTodosMDFe(int marca);
    void inverterSelecaoMDFe();
    TQuery* selecionarMDFe();
    void restaurarSelecaoMDFe(TQuery* selecao);
    void gerarMDFe(TMDFe& mdfe, double lote);
    void gravarTx2MDFe(const TMDFe& mdfe);
    bool validarSelecaoMDFe(QChar operacao, TQuery* selecao);
    void enviarMDFeFacade(TQuery* selecao);
    TRetornoManager enviarLoteMDFe(TQuery* selecao);
    double proximoLoteMDFe();
    void setarFormaEmissaoMDFe(TMDFe& mdfe);
    void setarSituacaoMDFeProcessamento(double id);
    void setarSituacaoMDFeAutorizado(const TRetornoManager& retorno);
    void setarSituacaoMDFeDenegado(double id);
    void setarSituacaoMDFeCancelado(const QString& chave, double id);
    // The cancellation event XML of a manifest; empty on any failure.
    QString obterXmlCancelamentoMDFe(const QString& chave);
    void setarSituacaoMDFeDigitacao(double id);
    void setarSituacaoMDFeEncerrado(const TRetornoManager& retorno);
    void gravarXmlMDFe(const TRetornoManager& retorno);
    void atualizarSituacaoMDFe(const TRetornoManager& retorno, bool resolver);
    void exibirRetornoMDFe(const TRetornoManager& retorno);
    TRetornoManager consultarMDFe(const QString& chave, double id);
    void descartarMDFe(const QString& chave);
    void resolverMDFeFacade(TQuery* selecao);
    void resolverMDFe(double id, const QString& chave);
    void consultarStatusMDFe();
    void validarStatusMDFe(const QString& retorno);
    void alterarModoMDFe(const QString& modo);
    void cancelarMDFeFacade();
    void verificaSelecaoCancelamentoMDFe(TQuery* selecao);
    void gerenciaCancelamentoMDFe(TQuery* selecao);
    void cancelarMDFe(double id);
    // The manager's answer: protocol, code and message; only 135 cancels.
    void validaRetornoCancelamentoMDFe(const QString& retorno, QString& codigo, double id);
    QString retornoCancelamentoMDFe;
    void btnEncerraClick(TObject* Sender);
    void encerrarFacade();
    void gerenciaEncerramentoMDFe(TQuery* selecao);
    void encerrarMDFe(double id);
    void btnInserirCondutorClick(TObject* Sender);
    void pesquisarCondutor(Variant& codigo);
    void inserirCondutorMDFe(const Variant& codigo);
    void gravarCondutorMDFe(TQuery* condutor, double id);
    void verificaSelecaoReenviarEmailMDFe(TQuery* selecao);
    void gerenciaReenvioEmailsMDFe(TQuery* selecao);
    void enviarEmailMDFe(const QString& chave, double id, const QString& numero);
    void verificaSelecaoExportaXMLMDFe(TQuery* selecao);
    void exportarXmlMDFe(const QString& chave, const QString& pasta);
    void btnObservacaoMDFeClick(TObject* Sender);
    void verificaSelecaoObservacaoMDFe(TQuery* selecao);
    void imprimirMDFe();
    void previewMDFe();
    // The manifests of a load list or trip shown on the MDF-e tab.
    int v_id_cte_viagem_mdfe = 0;
    void Q_ViagemAfterScroll(TDataSet* ds);
    void verificaMDFeViagem(int romaneio, int viagem);
    void habilitaEdocViagem(int romaneio, int viagem);
    TQuery* Q_MDFeSelecionado;
    TQuery* Q_MDFeRomaneioViagem;
    TQuery* Q_MDFeForaDaOperacao;
    TQuery* Q_MDFeNotaPendente;
    TQuery* Q_TagsMDFe;
    TQuery* Q_TagsMDFeMunicipioCarregamento;
    TQuery* Q_TagsMDFePercurso;
    TQuery* Q_TagsMunicipioDescarga;
    TQuery* Q_TagsMDFeCTe;
    TQuery* Q_TagsMDFeCT;
    TQuery* Q_TagsMDFeNFe;
    TQuery* Q_TagsMDFeNF;
    TQuery* Q_TagsMDFeLacre;
    TQuery* Q_TagsMDFeModalRodoviario;
    TQuery* Q_TagsMDFeCiotRodoviario;
    TQuery* Q_TagsMDFeCondutor;
    TQuery* Q_TagsMDFeReboque;
    TQuery* Q_TagsMDFeValePedagio;
    TQuery* Q_TagsMDFeContratante;
    TQuery* Q_TagsMDFeSeguro;
    TQuery* Q_TagsMDFeAverbacao;
    TQuery* Q_TagsMDFeInfPag;
    TQuery* Q_TagsMDFeComp;
    TQuery* Q_TagsMDFeInfPrazo;
    TQuery* Q_CancelamentoMDFe;
    TQuery* Q_EncerramentoMDFe;
    TQuery* Q_DadosCondutorMDFe;
    TQuery* Q_MDFeEmail;
    TQuery* Q_VerificaFatVia_MDFe;
    QList<TQuery*> ConsultasMDFe() const
    {
        return {Q_MDFe, Q_MDFeSelecionado, Q_MDFeRomaneioViagem, Q_MDFeForaDaOperacao, Q_MDFeNotaPendente, Q_CancelamentoMDFe,
                Q_EncerramentoMDFe, Q_DadosCondutorMDFe, Q_MDFeEmail, Q_VerificaFatVia_MDFe};
    }
    QList<TQuery*> ConsultasTX2MDFe() const
    {
        return {Q_TagsMDFe, Q_TagsMDFeMunicipioCarregamento, Q_TagsMDFePercurso, Q_TagsMunicipioDescarga, Q_TagsMDFeCTe, Q_TagsMDFeCT,
                Q_TagsMDFeNFe, Q_TagsMDFeNF, Q_TagsMDFeLacre, Q_TagsMDFeModalRodoviario, Q_TagsMDFeCiotRodoviario, Q_TagsMDFeCondutor,
                Q_TagsMDFeReboque, Q_TagsMDFeValePedagio, Q_TagsMDFeContratante, Q_TagsMDFeSeguro, Q_TagsMDFeAverbacao, Q_TagsMDFeInfPag,
                Q_TagsMDFeComp, Q_TagsMDFeInfPrazo};
    }

    // ---- freight letters of subcontracted CT-e, the trips' fuelling orders and the undo
    // of a trip's CT-e billing (U_eDoc_CartaFreteCTe.cpp)
    void imprimeCartaFrete(bool imprimir) override;
    void reimprimirCartaFrete(bool imprimir);
    void registrarEmissaoCartaFrete(const Variant& cartaFrete);
    void ppCartaFreteBeforePrint();
    void ppDetailBand7BeforePrint();
    void verificarCabecalhoCartaFrete();
    void configurarCabecalhoCartaFrete();
    void geraNotaEntradaCartaFrete();
    void btnDesfazerFaturamentoCTeClick(TObject* Sender);
    void desfazerFaturamentoCTe(const Variant& viagem, const Variant& idCte);
    void verificaSelecaoFaturamento(TQuery* selecao);
    void previewAbastecimentoViagem(bool p_imprimir) override;
    void ppRViagemAbastecimentoBeforePrint();
    void ppDetailBand12BeforePrint();
    TQuery* Q_CartaFrete;
    TQuery* Q_CartaFreteImpressa;
    TQuery* qryImpressaocartaFrete;
    // The letters and fuelling orders themselves (edoc/common/U_CartaFreteCTe.h).
    std::unique_ptr<TCartaFreteCTe> cartaFrete;
    TQuery* Q_CTE_Viagem_Abastecimento;
    TDataSource* DS_CartaFrete;
    TDataSource* dsCartaFreteImpressa;
    TppReport* ppCartaFrete;
    TppReport* ppRViagemAbastecimento;
    TRpLabel* pplblSemValor1;
    TRpLabel* pplblSemValor2;
    TRpLabel* pplblSemValor3;
    TRpLabel* pplblcontrato;
    TRpLabel* ppLabel278;
    TRpMemo* ppMemo1;
    TRpMemo* ppMemo2;
    TRpMemo* ppMemo3;
    TRpImage* ppLogoEmpresa;
    TRpImage* ppLogoEmpresa1;
    TRpImage* ppLogoEmpresa2;
    TRpImage* ppImage1;
    TRpShape* ppLinhaDivisoria;
    // The issuer's header of the three copies (logos, name, numbers, address and their
    // captions) and the captions that go with it, shown or hidden together.
    std::vector<TRpPrintable*> cabecalhoCartaFrete;
    QList<TQuery*> ConsultasCartaFrete() const { return {Q_CartaFrete, Q_CartaFreteImpressa, qryImpressaocartaFrete, Q_CTE_Viagem_Abastecimento}; }

    // ---- service invoices (NFS-e) through the manager (U_eDoc_NFSe.cpp)
    // The company's city; the city "BIRIGUI" has a layout of its own.
    QString cidadeEmpresaNFSe() const;
    bool layoutProprioNFSe() const;
    void gerarNFSe(TNFe& nfe);
    void enviarNFSeFacade(TQuery* selecao);
    // The status command of the NFS-e tab: no request, the tab always sends in "Normal".
    void consultarStatusNFSe();
    // The NFS-e's XML as the manager exports it, saved in the folder as its number + ".xml".
    void exportarXmlNFSe(double id, const QString& pasta);
    void resolverNFSeFacade(TQuery* selecao);
    // What sending and resolving a lot of NFS-e share: the selection checked for the
    // operation ('E' or 'R'), the service status asked when something is selected, a clean
    // log, then `executa`; a failure is logged in red, and the selection gets its marks back
    // (also before an abort goes on up).
    void executaLoteNFSe(TQuery* selecao, QChar operacao, const std::function<void(TQuery*)>& executa);
    void enviarLoteNFSe(TQuery* selecao);
    void resolverNFSe(TQuery* selecao);
    TRetornoManager lerRetornoNFSe(const QString& linha);
    void atualizarSituacaoNFSe(TRetornoManager& retorno);
    QString obterHandleNFSe(double id);
    void descartarNFSe(double id);
    void aplicarRetornoNFSe(const QString& linha, TQuery* selecao);
    QString consultarNFSePorRps(const QString& numero, const QString& serie);
    void verificaSelecaoReenviarEmailNFSe(TQuery* selecao);
    void gerenciaReenvioemailsNFSe(TQuery* selecao);
    // Every NFS-e of the selection e-mailed to its recipient's billing addresses.
    void gerenciaEnvioemailsNFSe(TQuery* selecao);
    void enviarEmailNFSe(const QString& chave, double id, double entidade, const QString& numero, const QString& nome);
    TQuery* Q_TagsNFSe;
    TQuery* Q_TagsNFSeBirigui;
    TQuery* Q_DadosImpressaoNFSe;
    TQuery* Q_FaturaNFSe;
    TQuery* Q_ItensNFSeBirigui;
    QList<TQuery*> ConsultasNFSe() const { return {Q_TagsNFSe, Q_TagsNFSeBirigui, Q_DadosImpressaoNFSe, Q_FaturaNFSe, Q_ItensNFSeBirigui}; }

    // ---- point-of-sale coupons: the NFC-e, the NF-e and the CF-e SAT of a coupon of
    // NORVA_PDV.CUPOM, driven by a caller that holds the screen (U_eDoc_Cupom.cpp,
    // U_eDoc_CupomEnvio.cpp, U_eDoc_CupomTX2.cpp, U_eDoc_CupomAcoes.cpp, U_SAT.*).
    // The caller sets the coupon settings first; `mmFita` is its log control (may be none).
    void setarParametrosEDocNFCe(int32_t empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                 TOrigemEnvio_Log Origem_Envio_log);
    void RegistrarLogNFCe(const QString& Ocorrencia, TRichEdit* mmFita, double idCupom);
    // A coloured line (bold green or red; black is the normal one), then back to black.
    void RegistrarLogCorNFCe(const QString& Ocorrencia, TRichEdit* mmFita, double idCupom, TColor cor);
    TRetornoManager consultarDocumentoPorChave(const QString& chave, TTipoEnvioNFCe TipoEnvio, double idCupom);
    TRetornoManager lerRetornoConsultaCupom(const QString& retorno, double idCupom);
    QString buscarDescricaoSituacaoCupom(const QString& situacao);
    void atualizarSituacaoCupom(const TRetornoManager& retorno, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
    void setarSituacaoCupomAutorizado(const TRetornoManager& retorno);
    void setarSituacaoCupomDenegado(double idCupom);
    void setarSituacaoCupomDigitacao(double idCupom);
    void setarSituacaoCupomProcessamento(double idCupom);
    void setarSituacaoNFCeNaoTransmitida(double idCupom);
    void setarSituacaoCupomCancelado(const QString& data, const QString& motivo, const QString& usuario, double idCupom);
    void gravarProtocoloCancelamentoCupom(const QString& chave, const QString& protocolo, double idCupom);
    void GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom);
    static QString extrairXMLRetorno(const QString& texto);
    TDateTime fDataServidor();
    TDateTime ServerDate();
    bool existeFechamentoCaixa(double idCupom);
    bool existeCST900Cupom(double idCupom);
    void abrirCupom(TQuery* q, double idCupom);
    TRetornoManager EnviarCFeSAT(double id_Cupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 TTipoEnvioNFCe TipoEnvio);
    bool ReenviarCFe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                     TTipoEnvioNFCe TipoEnvio);
    void CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TRichEdit* mmFita,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    bool EnviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, TTipoEnvioNFCe TipoEnvio);
    bool ReenviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                      TTipoEnvioNFCe TipoEnvio, int docPendente);
    QString ResolverNFCe(double id_cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
    TRetornoManager ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
    void TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom);
    double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
    TRetornoManager enviarNFCeManager(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma);
    TRetornoManager enviarNFeCupomManager(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma);
    bool validarSituacaoEnvioCupom(QChar operacao, const TFormaEmissao& forma);
    void atualizarDataEmissaoCupom(double idCupom);
    TRetornoManager lerRetornoEnvioCupom(const QString& retorno, const QString& formaEmissao, TTipoEnvioNFCe TipoEnvio,
                                         double idCupom);
    QString resolverDocumentoManager(const QString& chave, TTipoEnvioNFCe TipoEnvio);
    void gerarTX2Cupom(TNFCe& cupom, TRichEdit* mmFita);
    void gerarItensTX2Cupom(QStringList& tx2, double idCupom);
    void gerarPagamentoTX2Cupom(QStringList& tx2, double idCupom);
    void gerarEmailTX2Cupom(QStringList& tx2, double idCupom, TTipoEnvioNFCe TipoEnvio);
    void gravarTX2Cupom(const TNFCe& cupom);
    QString buscarCategoriaCupom(double idCupom);
    QString buscarCNPJIntermediadorCategoria(const QString& categoria);
    QString buscarPerfilIntermediadorCategoria(const QString& categoria);
    QString letraAmbienteCupom();
    QString textoAmbienteCupom();
    QString modeloDocumentoCupom(double idCupom, int& empresa);
    void CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TRichEdit* mmFita,
                      const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    TRetornoManager InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin, const QString& motivo,
                                   bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
    void DescartarNFCe(double id_cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
    // The manager's cancel and discard of a coupon's document; a manager exception raises.
    QString cancelarDocumentoManager(const QString& chave, const QString& justificativa, TTipoEnvioNFCe TipoEnvio);
    QString descartarDocumentoManager(const QString& chave, TTipoEnvioNFCe TipoEnvio);
    QString buscarXMLDocumentoManager(const QString& chave, TTipoEnvioNFCe TipoEnvio);
    TStatusNFCe statusCupomManager(QString& resposta);
    QString ImprimirNFe_NFCeManagerEdoc(double ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                        const QString& TipoImpressao);
    void ImprimirNFCe(const QString& chave_acesso, TRichEdit* mmFita);
    void PreviewNFCe(const QString& chave_acesso, TRichEdit* mmFita);
    void EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, TRichEdit* mmFita,
                         TTipoEnvioNFCe TipoEnvio);
    void RecuperarXMLNFCe(const QString& chave_acesso, TRichEdit* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio);
    TStatusNFCe ConsultarStatusNFCe(TRichEdit* mmFita);
    TStatusNFCe ConsultarStatusNFe(TRichEdit* mmFita);
    QString ConsultarStatusNFeParametros();
    TStatusNFCe ValidarStatusNFCe(const QString& retorno);
    TStatusNFCe ValidarStatusNFeParametros(const QString& retorno);
    bool verificarManagerAtivoNFCe();
    QString ConsultaFormaEmissaoNFCE();
    QString ConsultaFormaEmissaoNFE();
    void SetarModoManagerNFCe(const QString& modo);
    void AlterarModoNFeParametros(const QString& modo);
    void AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, int32_t Codigo_Empresa,
                                  const QString& Motivo_Contingencia, TDateTime Data_Contingencia);
    void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                               const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                               TTipoConexao TipoConexao);
    void CarregarMotivosContingenciaNFCe(TComboBox* Combo);
    TTipoConexao FtipoConexao = tcBDE;
    TOrigemEnvio_Log fOrigemEnvioNota = oeGerenciadoreDOC;
    bool exceptionStandBy = false;
    // The resolve writes its lines in the caller's log control only, never in the coupon's
    // stored log (the native screen's coupon work).
    bool logResolveSoNoControle = false;
    // The coupon's text as the native screen writes it: every kind other than the NFC-e
    // is written as an NF-e, a SAT coupon without payments.
    bool textoCupomNativo = false;
    // The native screen's CF-e work: its send leaves the coupon and the SAT untouched, and its
    // cancellation makes the SAT client inside the cancellation, after the cash-closing check
    // and the coupon's write, so that a SAT set-up failure comes through the error dialog.
    bool satCupomNativo = false;
    // The native screen's environment label and log, when it lends this screen its coupon
    // work: the environment text is its label's, and the payment-means line goes to its log.
    std::function<QString()> rotuloAmbienteNativo;
    std::function<void(const QString&, TColor)> logNativo;
    // ... and its HTTP client: the coupon's manager requests go through it when it is lent.
    TRequisicoesCupom requisicoesNativas;
    TFDQuery* Q_NFCe;
    TFDQuery* Q_Parametros_NFCe_DBE;
    TFDQuery* Q_Cancelamento_NFCe;
    TFDQuery* Q_existeCST900_NFCe;
    TFDQuery* Q_TagsNFCe;
    TFDQuery* Q_TagsNFCe_Soma_Totais;
    TFDQuery* Q_TagsNFCeExtra;
    TFDQuery* Q_TagsNFCeItem;
    TFDQuery* Q_ParteNFCe;
    // The settings row the coupon operations read: the point of sale's with tcDBE, the
    // screen's own manager settings with tcBDE.
    TQuery* ParametrosCupom() const;
    QList<TQuery*> ConsultasCupom() const;
    void CriaConsultasCupom();
    void CriaConsultasTX2Cupom();

private:
    void CriaConsultasEnvioNFe();
    void CriaConsultasCancelamento();
    void CriaComponentesFachadas();
    void CriaRelatoriosConferencia();
    void CriaConsultasCTe();
    void CriaConsultasTX2CTe();
    void CriaConsultasCancelamentoCTe();
    void CriaConsultasMDFe();
    void CriaConsultasTX2MDFe();
    void LigaEventosMDFe();
    void LigaEventosViagem();
    void CriaCartaFrete();
    TppReport* MontaRelatorioConferencia(const QString& nome, TQuery* documentos, bool servico);
    void CriaRelatoriosDacte();
    std::unique_ptr<TDacteConferenciaCTe> dacte;
    void CriaConsultasNFSe();
    void PreencheModosNFe();
    void Monta();
    void CriaConsultas();
    void LeDescricao();
    void MostraSoAba(TTabSheet* aba);
    void AbreParametros(const Variant& codigoEmpresa);
    void ModoPapel();
    void LeConfiguracaoManager();
    TTabSheet* AbaVisivel() const;
    void ExigeControleManager(const QString& evento);
    int parametroInteiro(const char* coluna);
    void MarcaSelecao(int modo);
    TQuery* QuerySelecaoVisivel(QString& chave, TcxGridDBTableView*& grade);
    void PreencheNFe(TNFe& resultado);

public:
    // ---- paper invoices: printing through the layouts and cancelling printed ones
    // (U_eDoc_ImpressaoLayout.cpp)
    void CriaImpressaoLayout();
    // The statements of the paper printing, for the stand-in's checks.
    static QStringList ConsultasImpressaoLayout();
    void btnImprimeNotaClick(TObject* Sender);
    void btnLayoutNotaClick(TObject* Sender);
    void imprimirNotasLayout(TQuery* selecao);
    bool validaImpressaoNotas();
    void AtribuiPropriedadesImpressora();
    void CriaNovoReport();
    void criaPipelinesNota(double id);
    void removePipelinesNota();
    void Q_NotaFiscalAfterScroll(TDataSet* DataSet);
    void marcaNotaImpressa(double id);
    void BtnCancelaIntegralClick(TObject* Sender);
    void BtnCancelaFormularioClick(TObject* Sender);
    void cancelarImpressao(int reimprime);
    void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
    void cancelarNotaImpressa(double id);
    TQuery* ppQ_Reports = nullptr;
    TQuery* Q_NotaFiscal = nullptr;
    TQuery* Q_ItemNota = nullptr;
    TppReport* RelatorioNotaLayout = nullptr;

    // ---- the user's printer for the manager (U_eDoc_Preferencias.cpp)
    void CriaPreferenciasImpressao();
    static QStringList ConsultasPreferenciasImpressao();
    void carregaPreferenciasImpressao();
    void CheckUtilizaImpressaoEdocClick(TObject* Sender);
    void carregaImpressorasEdoc(const QString& impressoras, const QString& salva);
    void ComboBoxImpressorasCloseUp(TObject* Sender);
    void gravaPreferenciasImpressao();
    // Closing: the preference is saved first, then the progress log is emptied.
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void Q_UsuarioPreferenciasAfterInsert(TDataSet* DataSet);
    void Q_UsuarioPreferenciasAfterPost(TDataSet* DataSet);
    Variant EntidadeUsuarioEdoc();
    // The printer the NF-e and NFS-e texts name for the manager, from the preference row as
    // this screen holds it (a printer chosen in this session counts); null for none.
    Variant impressoraPreferenciaTX2() const;
    TQuery* Q_UsuarioPreferencias = nullptr;
    std::unique_ptr<TUpdateSQL> upd_UsuarioPreferencias;

    // ---- delivery receipts and the stub list (U_eDoc_Comprovantes.cpp)
    void CriaComprovantes();
    static QStringList ConsultasComprovantes();
    void btnComprovanteClick(TObject* Sender);
    short geraDocumentoSemValidadeFiscal(double idNotaFiscal);
    void DBText4Click(TObject* Sender);
    void imprimeComprovante(int linhas, bool visualiza);
    void imprimeRelacaoCanhotos(bool visualiza);
    QList<Variant> vComprovantesSelecionados;
    std::unique_ptr<TQuery> Q_ComprovanteQuebra, Q_Comprovante, Q_ComprovanteTitulos, Q_ComprovanteTotal, Q_RelacaoCanhotos;
    std::unique_ptr<TppReport> ppComprovante, ppRelacaoCanhotos;
    // The company's two receipt settings and the slaughter behind the shipped lots (summary).
    std::unique_ptr<TQuery> Q_ComprovanteParametros, Q_ComprovanteRastreabilidade;

    // ---- the load's documents, the certificates, undoing a load list's billing and the
    // boletos of sent invoices (U_eDoc_Documentos.cpp, U_eDoc_DocumentosBoletos.cpp)
    void CriaDocumentosCarga();
    void btnDocumentosClick(TObject* Sender);
    void BtnCertificadosClick(TObject* Sender);
    // Refuses documents that are neither authorised nor issued in contingency.
    void verificaSelecaoAutorizada(TQuery* selecao);
    void btnDesfazerClick(TObject* Sender);
    void enviarReclassificacaoWebhook(const QString& AId_Reclassificacao, const QString& AOperacao);
    // Whether an order of the load list has reclassified goods the webhook is told about.
    bool romaneioPossuiItensReclassificados(double romaneio);
    void gerarBoletosFacade(TQuery* query);
    void gerarBoletosDocumentos(TQuery* query, TOperacaoBoleto operacao);
    bool verificarTitulosBoleto();
    // The remittance kind of the first title's default account (after the titles of the
    // action are prepared): 'PG', its TIPO_REMESSA, or "SM".
    void tipoRemessaContaCorrente(QString& tipo);
    void registrarBoletosPlugBoleto();
    void CriaConsultasPlugBoleto();
    TQuery* Q_Documentos_Financeiros = nullptr;
    TQuery* Q_TitulosBoleto = nullptr;
    TQuery* QVoucher = nullptr;
    TQuery* Q_Relatorio = nullptr;
    TQuery* Q_ValePallet = nullptr;
    void mostrarValePallet(TQuery* selecao);
    TQuery* Q_NotasPlugBoleto = nullptr;
    TQuery* Q_NotaSaidaPlugBoleto = nullptr;
    TQuery* Q_SolicitaPlugBoleto = nullptr;
    TQuery* Q_Obs_Bancos = nullptr;
    std::unique_ptr<TppReport> ppVoucher, ppRelatorio, ValePallet;
};

// The screen's global instance; the creator sets it (the destructor clears it).
extern TFormSlot<TF_eDoc> F_eDoc;
