#pragma once
// The rules of the shipper-load screen that need no database: the request text the
// platform expects, which reply codes each operation accepts, the texts of the
// integration log and the descriptions of the platform's situations.
#include <QtCore/QByteArray>
#include <QtCore/QString>

// The SOAP request rewritten as the platform reads it: the token header in the default
// namespace "Token", and the product and driver elements in their data-contract
// namespaces. Every other byte stays as it was.
QByteArray ReescreveRequisicaoMultiCTe(const QByteArray& requisicao);

// The file name of a service kind (0 cargo, 1 invoices, 2 CT-e, 3 MDF-e); empty for any other.
QString NomeServico(int servico);

// Whether an operation's reply code is a success: the fetches, the status query and the
// upload from 0, the others from 200, up to 299; the load's send, the upload and the
// invoices' integration also take 500 (the upload then gives its token without a log row
// or a stored token).
bool CodigoRetornoAceitoMultiCTe(const QString& operacao, int codigo);

// MENSAGEM_RETORNO of a log row: the code, " - ", then on success the reply's message or,
// when it is empty, "Integração realizada com sucesso!"; on failure the message.
QString MensagemRetornoMultiCTe(int codigo, const QString& mensagem, bool sucesso);

// The error a refused reply raises.
QString ErroRetornoMultiCTe(int codigo, const QString& mensagem);

// The recipient's kind by the first letter of TIPO_DEST: 'F' a person at home, 'J' a
// company at home, anything else a company abroad.
struct TTipoDestinatario {
    bool juridica;
    bool exterior;
};
TTipoDestinatario TipoDestinatarioMultiCTe(const QString& tipoDest);

// The stored letter (CTE_SITUACAO) of a CT-e's situation at SEFAZ, given by the
// enumeration's identifier: A authorised, C cancelled, G denied, R rejected, T sent,
// I being keyed, P every pending state.
QString SituacaoCTe(const QString& situacaoSefaz);

// The stored letter (MDFE_SITUACAO) of an MDF-e's status: A authorised or closed, C
// cancelled, D being keyed or rejected, P every other state.
QString SituacaoMDFe(const QString& status);

// The upload's bytes: the text's UTF-16 little-endian code units, two bytes a
// character, without a byte-order mark.
QByteArray TextoParaStreamBodyMultiCTe(const QString& texto);
