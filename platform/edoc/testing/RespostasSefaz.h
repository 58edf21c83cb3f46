#pragma once
// Reply texts as SEFAZ writes them, for scripting the e-document components in tests:
// status of service, batch received, receipt processed (one protocol per document),
// consultation, events (cancellation, closing, manifestation, disagreement), number
// voiding, synchronous CT-e and MDF-e sends and distribution with packed documents.
#include <QtCore/QString>
#include <vector>

enum class TDocumentoSefaz { dsNFe, dsCTe, dsMDFe };

// One document's protocol (protNFe, protCTe, protMDFe).
struct TProtocoloSefaz {
    QString chave;
    QString cStat = QStringLiteral("100");
    QString xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    QString nProt;
    QString dhRecbto = QStringLiteral("2026-12-17T10:30:00-03:00");
    QString digVal;  // left out when empty
};

// One document of a distribution reply (its XML is packed as docZip at build time).
struct TDocumentoDistribuido {
    QString NSU;
    QString schema = QStringLiteral("procNFe_v4.00.xsd");
    QString xml;
};

QString RespostaStatusServico(TDocumentoSefaz tipo, const QString& cStat = QStringLiteral("107"),
                              const QString& xMotivo = QStringLiteral("Servico em Operacao"));
// NF-e batch: received ("103" with its receipt) or refused as a whole.
QString RespostaLoteRecebido(const QString& nRec);
QString RespostaLoteRejeitado(const QString& cStat, const QString& xMotivo);
// Receipt consultation: "104" with the documents' protocols, or "105" still processing.
QString RespostaReciboProcessado(const QString& nRec, const std::vector<TProtocoloSefaz>& protocolos);
QString RespostaReciboEmProcessamento(const QString& nRec);
// Situation of one document, with its protocol; a cancelled one also carries the event.
QString RespostaConsulta(TDocumentoSefaz tipo, const TProtocoloSefaz& protocolo);
QString RespostaConsultaCancelada(TDocumentoSefaz tipo, const TProtocoloSefaz& autorizacao,
                                  const QString& nProtCancelamento, const QString& dhRegEvento);
// An event reply (cancellation 110111 by default; "135" registered).
QString RespostaEvento(TDocumentoSefaz tipo, const QString& chave, const QString& nProt,
                       const QString& dhRegEvento = QStringLiteral("2026-12-17T11:00:00-03:00"),
                       const QString& tpEvento = QStringLiteral("110111"), const QString& cStat = QStringLiteral("135"),
                       const QString& xMotivo = QStringLiteral("Evento registrado e vinculado a NF-e"));
// Number voiding ("102" voided).
QString RespostaInutilizacao(TDocumentoSefaz tipo, const QString& nProt, const QString& cStat = QStringLiteral("102"),
                             const QString& xMotivo = QStringLiteral("Inutilizacao de numero homologado"),
                             const QString& dhRecbto = QStringLiteral("2026-12-17T11:00:00-03:00"));
// The synchronous CT-e or MDF-e send: the document's protocol (authorised or rejected).
QString RespostaSincrona(TDocumentoSefaz tipo, const TProtocoloSefaz& protocolo);
// Distribution: "138" with each document packed (Base64 of gzip), "137" with none; the
// CT-e's in its namespace with maxNSU (the highest NSU of the party; the last one sent
// when empty).
QString RespostaDistribuicao(const std::vector<TDocumentoDistribuido>& documentos,
                             const QString& cStat = QStringLiteral("138"),
                             const QString& xMotivo = QStringLiteral("Documento localizado"),
                             TDocumentoSefaz tipo = TDocumentoSefaz::dsNFe, const QString& maxNSU = QString());
