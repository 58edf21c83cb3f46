#pragma once
// The cargo insurer's endorsement client: for one CT-e it reads the insurer's access
// settings and the CT-e's XML, sends the XML through the insurer's SOAP service
// (averbaCTe20, to endorse or to withdraw an endorsement) and turns the insurer's XML
// reply into a record. It writes nothing: the screen that calls it stores the outcome.
//
// The service address is a setting ("averbacao/Endereco" in faturamento.ini, or the
// environment variable NORVA_AVERBACAO_ENDERECO); there is no built-in address. The
// address must be https (plain http only towards this machine); the client always runs
// with time-outs. The insurer's password goes only into the request, never into a log.
#include "services/atm/U_AverbacaoSeguroATM.h"

#include <QtCore/QString>

#include <memory>

// The outcome of one request.
enum TTipoRetorno { trAverbado, trErroAverbacao, trTeste, trNaoUtilizaWebService, trNaoPossuiSeguradora };

// What is sent, read from the database.
struct TEnvioAverbacao {
    bool utilizaWebService = false;
    QString usuario;
    QString senha;
    QString codAtm;
    QString xmlCte;
    QString xmlCteCancel;
    // 1 a row uses the web service, 0 a row that does not, -1 no row.
    int32_t retorno = -1;
};

// The insurer's answer.
struct TXMLAverbacao {
    QString XML;
    QString NumDoc;
    QString SerieDoc;
    QString FilialDoc;
    QString CNPJEmissor;
    QString DataAverbacao;
    QString HoraAverbacao;
    QString ProtocoloAverbacao;
    QString CodigoErro;
    QString ValorEnviado;
    QString ValorEsperado;
    QString Limite;
    QString DescCompletaErro;
    TTipoRetorno tipoRetorno = trNaoPossuiSeguradora;
};

namespace AverbacaoSeguro {

using U_AverbacaoSeguroATM::ATMWebSvrPortType;

inline constexpr const char* kEnderecoAverbacaoChave = "averbacao/Endereco";
inline constexpr const char* kEnderecoAverbacaoAmbiente = "NORVA_AVERBACAO_ENDERECO";
// Milliseconds: the insurer answers within seconds; a stalled call must not hold the screen.
inline constexpr int kTempoConexaoAverbacao = 30000;
inline constexpr int kTempoRespostaAverbacao = 60000;

// The configured endpoint; raises naming the setting when none is set, or when it is not
// https (plain http is accepted only for this machine).
QString EnderecoAverbacao();

}  // namespace AverbacaoSeguro

// The service interface. An empty address takes the configured endpoint (with the
// service description: that endpoint followed by "?wsdl/averbaCTeRequest", service
// "ATMWebSvr", port "ATMWebSvrPort"). Without a client one is created, owned by the interface.
std::shared_ptr<U_AverbacaoSeguroATM::ATMWebSvrPortType> obterServicoAverbacao(bool usarDescricao = false, const QString& endereco = QString(),
                                                                               std::shared_ptr<THTTPRIO> cliente = nullptr);
TEnvioAverbacao carregarEnvioAverbacao(double ID_CTE);
// Raises for a reply that is not XML or lacks the outcome element.
TXMLAverbacao lerRetornoAverbacao(const QString& retorno);
// Endorses (cancelamento false) or withdraws the endorsement of one CT-e. Raises for a
// failed call, a SOAP fault or an unreadable reply.
TXMLAverbacao averbarCTeATM(bool cancelamento, double ID_CTE);
