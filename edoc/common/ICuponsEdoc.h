#pragma once
// The point-of-sale coupon work through the manager server, as the native screen hands it
// on: the manager screen does that work for its own callers with the coupon log, situation
// letters, TX2 text and replies, and lends a never-shown screen of its own to the native
// screen through this hook (RegistraCuponsManagerEdoc, at the module's start-up), so that
// neither screen includes the other and the coupon work is kept once.
#include "edoc/common/RegistrosEdoc.h"
#include "edoc/common/U_RegistrosCupom.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Types.h"
#include "shell/routines/U_NORVA_Retorno.h"
#include <QtCore/QChar>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

class TComboBox;
class TRichEdit;

// The lending screen's own manager requests: when a member is set, the coupon work asks
// the lending screen's HTTP client (its address, cookie and reply readers) instead of its
// own. Each flag says the document is an NF-e of the coupon rather than an NFC-e.
struct TRequisicoesCupom {
    std::function<TRetornoManager(const QString& chave, bool nfe, double idCupom)> consultar;
    std::function<QString(const QString& chave, bool nfe)> resolver;
    // Already raised with its "Problemas ao descartar no Manager e-Doc! " prefix.
    std::function<QString(const QString& chave, bool nfe)> descartar;
    // The coupon's own key, read by the lending screen from its cancellation query.
    std::function<TRetornoManager(double idCupom, const QString& justificativa, bool nfe)> cancelar;
    std::function<QString(const QString& serie, const QString& inicial, const QString& final_, const QString& justificativa, bool nfe)>
        inutilizar;
    std::function<QString(const QString& endereco, const QString& chave, bool nfe)> email;
    // The authorised XML, out of its character-data wrapper.
    std::function<QString(const QString& chave, bool nfe)> buscarXML;
    // The NFC-e status: the reply text goes back in resposta.
    std::function<TStatusNFCe(QString& resposta)> status;
};

class ICuponsEdoc {
public:
    virtual ~ICuponsEdoc() = default;

    virtual void setarParametrosEDocNFCe(int32_t empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                         TOrigemEnvio_Log Origem_Envio_log) = 0;
    // The lending screen's environment label and log: the coupon's environment is read from
    // that label, and the payment-means refusal of the text is written in that log.
    virtual void ligarTelaNativa(std::function<QString()> rotuloAmbiente, std::function<void(const QString&, TColor)> log) = 0;
    virtual void ligarRequisicoes(TRequisicoesCupom requisicoes) = 0;

    // ---- send and reconciliation
    virtual bool EnviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, TTipoEnvioNFCe TipoEnvio) = 0;
    virtual bool ReenviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                              TTipoEnvioNFCe TipoEnvio, int docPendente) = 0;
    virtual QString ResolverNFCe(double id_cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) = 0;
    virtual TRetornoManager ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) = 0;
    virtual void DescartarNFCe(double id_cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) = 0;
    virtual void TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom) = 0;
    virtual void RegistrarLogNFCe(const QString& Ocorrencia, TRichEdit* mmFita, double idCupom) = 0;
    virtual void GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom) = 0;
    virtual double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) = 0;

    // ---- CF-e SAT
    virtual TRetornoManager EnviarCFeSAT(double id_Cupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                         TTipoEnvioNFCe TipoEnvio) = 0;
    virtual bool ReenviarCFe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                             TTipoEnvioNFCe TipoEnvio) = 0;
    virtual void CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TRichEdit* mmFita,
                             const QString& UserName, TTipoEnvioNFCe TipoEnvio) = 0;

    // ---- cancellation, voiding, output
    virtual void CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TRichEdit* mmFita,
                              const QString& UserName, TTipoEnvioNFCe TipoEnvio) = 0;
    virtual TRetornoManager InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin, const QString& motivo,
                                           bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio) = 0;
    virtual QString ImprimirNFe_NFCeManagerEdoc(double ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                                const QString& TipoImpressao) = 0;
    virtual void PreviewNFCe(const QString& chave_acesso, TRichEdit* mmFita) = 0;
    virtual void EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, TRichEdit* mmFita,
                                 TTipoEnvioNFCe TipoEnvio) = 0;
    virtual void RecuperarXMLNFCe(const QString& chave_acesso, TRichEdit* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio) = 0;

    // ---- emission mode
    virtual TStatusNFCe ConsultarStatusNFCe(TRichEdit* mmFita) = 0;
    virtual void CarregarMotivosContingenciaNFCe(TComboBox* Combo) = 0;
    virtual void AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, int32_t Codigo_Empresa,
                                          const QString& Motivo_Contingencia, TDateTime Data_Contingencia) = 0;
    virtual void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                                       const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                                       TTipoConexao TipoConexao) = 0;

    // ---- the steps
    virtual void gerarTX2Cupom(TNFCe& cupom, TRichEdit* mmFita) = 0;
    virtual void gerarItensTX2Cupom(QStringList& tx2, double idCupom) = 0;
    virtual void gerarPagamentoTX2Cupom(QStringList& tx2, double idCupom) = 0;
    virtual void gerarEmailTX2Cupom(QStringList& tx2, double idCupom, TTipoEnvioNFCe TipoEnvio) = 0;
    virtual void gravarTX2Cupom(const TNFCe& cupom) = 0;
    // The coupon opened, then the check of its situation before the operation.
    virtual bool validarEnvioCupom(double idCupom, QChar operacao, const TFormaEmissao& forma) = 0;
    virtual TRetornoManager lerRetornoEnvioCupom(const QString& retorno, const QString& formaEmissao, TTipoEnvioNFCe TipoEnvio,
                                                 double idCupom) = 0;
    virtual void atualizarSituacaoCupom(const TRetornoManager& retorno, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) = 0;
    virtual void setarSituacaoCupomAutorizado(const TRetornoManager& retorno) = 0;
    virtual void setarSituacaoCupomDenegado(double idCupom) = 0;
    virtual void setarSituacaoCupomDigitacao(double idCupom) = 0;
    virtual void setarSituacaoCupomProcessamento(double idCupom) = 0;
    virtual void setarSituacaoCupomNaoTransmitido(double idCupom) = 0;
    virtual bool existeFechamentoCaixa(double idCupom) = 0;
    virtual void setarSituacaoCupomCancelado(const QString& data, const QString& motivo, const QString& usuario, double idCupom) = 0;
    virtual void gravarProtocoloCancelamentoCupom(const QString& chave, const QString& protocolo, double idCupom) = 0;
};

using TCriaCuponsEdoc = std::function<std::unique_ptr<ICuponsEdoc>()>;

void RegistraCuponsEdoc(TCriaCuponsEdoc cria);

// A new coupon worker (an error when the manager screen lent none).
std::unique_ptr<ICuponsEdoc> CriaCuponsEdoc();
