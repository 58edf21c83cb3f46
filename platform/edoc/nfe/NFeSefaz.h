#pragma once
// The SEFAZ web services of the NF-e 4.00: the message documents (batch, receipt and
// protocol queries, status, events, voiding, registration query), their signature with
// the company's A1 certificate, and the SOAP 1.2 transport over TLS with that
// certificate as client certificate.
//
// Addresses are settings: the servers file of the environment (the component's
// ArquivoServidoresHom or ArquivoServidoresProd), an ini file with one section per
// authoriser ("SP", "MG", ..., "SVCAN", "SVCRS", "AN") whose keys are the services
// ("NFeAutorizacao4=https://..."), and the section [Transporte]:
//   ArquivoCA      PEM bundle the servers are verified against (else the system's)
//   TempoConexao   connect time-out in ms (default 15000)
//   TempoResposta  read time-out in ms (default 60000)
//   Tentativas     attempts of a call that could not reach the server or got no
//                  answer in time (default 1); a server refused by TLS, an HTTP error
//                  and a SOAP fault are not tried again
// and [Contingencia] Justificativa: the reason written in a contingency note that
// brings none. Nothing of the certificate's password is logged or shown.
#include "platform/edoc/EdocComponents.h"
#include <QtCore/QString>
#include <QtCore/QStringList>

struct _xmlNode;

enum class TServicoNFe {
    snAutorizacao,
    snRetAutorizacao,
    snConsultaProtocolo,
    snStatusServico,
    snRecepcaoEvento,
    snInutilizacao,
    snConsultaCadastro,
    snDistribuicaoDFe,
};

// The service's section key ("NFeAutorizacao4"), its WSDL namespace and operation.
QString NomeServicoNFe(TServicoNFe servico);
QString NamespaceServicoNFe(TServicoNFe servico);
QString OperacaoServicoNFe(TServicoNFe servico);

// SEFAZ's code of a state ("SP" -> "35"); empty for an unknown state.
QString CodigoUFNFe(const QString& uf);
QString SiglaUFNFe(const QString& codigo);

// The settings of a servers file.
struct TConfiguracaoSefazNFe {
    QString Arquivo;
    QString ArquivoCA;
    int TempoConexao = 15000;
    int TempoResposta = 60000;
    int Tentativas = 1;
    QString JustificativaContingencia;

    // Reads the file; EspdComponentException naming the file or the bad key.
    static TConfiguracaoSefazNFe Le(const QString& arquivo);
    // The address of a service of an authoriser; EspdComponentException when the file
    // has none (nothing is built in).
    QString Endereco(const QString& autorizador, TServicoNFe servico) const;
    // The same by the service's key in the section ("CTeRecepcaoSincV4").
    QString Endereco(const QString& autorizador, const QString& servico) const;
};

// A SOAP 1.2 service of any e-document kind: its key in the servers file, its WSDL
// namespace and operation, the element (path) that holds the request message and the
// one that holds the reply document.
struct TServicoSoapEdoc {
    QString Nome;
    QString Namespace;
    QString Operacao;
    QString Pedido;
    QString Resposta;
};

// The certificate of the company: checked for expiry, opened with its password.
// EspdComponentException naming the file (never the password) when it cannot be used.
void ConfereCertificadoNFe(const TspdComponenteEdoc& componente);
// Signs every element named `elemento` that carries an Id, in place of the text.
QString AssinaXmlNFe(const TspdComponenteEdoc& componente, const QString& xml, const QString& elemento);
// The same of a document already read (libxml2's tree, which this call frees): a caller
// that read the text to check it signs that tree instead of reading the text again.
// `comDeclaracao`: the signed text starts with the XML declaration.
QString AssinaDocumentoNFe(const TspdComponenteEdoc& componente, struct _xmlDoc* doc, bool comDeclaracao, const QString& elemento);
// The signature of an access key with the company's certificate (RSA-SHA1, Base64), the
// "sign" a document issued in contingency carries in its QR code.
QString AssinaChaveQrCodeEdoc(const TspdComponenteEdoc& componente, const QString& chave);

// One SOAP 1.2 call: the message document in, the reply document (the content of
// nfeResultMsg) out. Errors: EspdComponentException naming the service and the address
// (unreachable server, TLS refused, HTTP error, SOAP fault, a reply that is not the
// service's).
QString ChamaServicoNFe(const TspdComponenteEdoc& componente, const TConfiguracaoSefazNFe& configuracao,
                        const QString& autorizador, TServicoNFe servico, const QString& mensagem);

// The same call for a service described by its SOAP names; the message is put in the
// request element as it is (an XML document, or the Base64 text a compressed service takes).
QString ChamaServicoSoapEdoc(const TspdComponenteEdoc& componente, const TConfiguracaoSefazNFe& configuracao,
                             const QString& autorizador, const TServicoSoapEdoc& servico, const QString& mensagem);
QByteArray EnvelopeSoapEdoc(const TServicoSoapEdoc& servico, const QString& mensagem);

// The text of an element of a parsed document as it stands, its default namespace
// declared on it when it inherits one.
QString TextoElementoXmlNFe(_xmlNode* no);

// The SOAP 1.2 envelope of a message, and the message of an envelope (for the tests'
// stand-in too). EspdComponentException when the text is not such an envelope. The
// distribution service wraps its message ("nfeDistDFeInteresse/nfeDadosMsg") and its
// reply ("nfeDistDFeInteresseResponse/nfeDistDFeInteresseResult"); an expected element
// may be such a path.
QByteArray EnvelopeSoapNFe(TServicoNFe servico, const QString& mensagem);
QString ConteudoEnvelopeSoapNFe(const QByteArray& envelope, const QString& elementoEsperado);
// The element (path) that holds a service's request message and its reply document.
QString ElementoPedidoSoapNFe(TServicoNFe servico);
QString ElementoRespostaSoapNFe(TServicoNFe servico);
