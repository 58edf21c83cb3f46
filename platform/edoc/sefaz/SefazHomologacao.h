#pragma once
// The SEFAZ homologation stand-in: the NF-e 4.00 web services the component calls
// (status, authorisation, return, consultation, events, voiding) over HTTPS on
// 127.0.0.1 with the client certificate required, and the checks the authority makes
// before it authorises. The demo and the tests run the same server: the program
// norva_sefaz for the demo, the class in process for the tests.
//
// Before a lot is received: POST, SOAP 1.2 envelope, the action of the service the
// address names, the message valid by the official schema; a lot that fails is refused
// whole (225). Each document of a received lot, in this order:
//   252 environment not homologation
//   297 signature not valid for the client's certificate
//   502 key not equal to the fields; 253 check digit of the key
//   204 the key already authorised; 539 the number already used with another key
//   531-535, 564 a total of the totals group not equal to the sum of the items
//   610 the invoice total not equal to its formula
// and 100 with a protocol when all hold. Authorised numbers are kept for the life of
// the server, and so are the events registered for each NF-e: an event of a key not
// authorised is refused (217), a cancellation whose protocol is not the authorisation's
// (222), an event of the same type and sequence registered before (573, the duplicate,
// so a second cancellation); else 135 with its protocol. The consultation of a cancelled
// NF-e answers 101 with its authorisation and each registered event (procEventoNFe).
//
// The CT-e 4.00 and MDF-e 3.00 services (SefazHomologacaoTransporte.cpp) make the same
// checks of a synchronous send (schema 215, environment 252, signature 297, key 502 and
// 253, duplicates 204 and 539) and answer the consultation, the status and the events:
// cancellation (by the authorisation's protocol), the CT-e correction letter and the
// MDF-e closing, each refused when its document is unknown (217), already cancelled or
// closed, or the protocol is another (222). The CT-e distribution (AN) gives each party
// of an authorised CT-e (sender, recipient, dispatcher, receiver, other taker, authorised
// readers) its processed CT-e under a national NSU: from the last NSU a party has (distNSU,
// up to 50 at a time) or one NSU (consNSU); 138 found, 137 none, 589 an NSU beyond the
// highest, 252 environment, 215 a message out of the layout. The CT-e voiding: schema
// (215), environment, signature, a range with a number authorised or voided before (241),
// else 102 with its protocol. The cancellation of a disagreement needs the protocol of the
// one registered (222). The MDF-e not closed of an issuer: 111 with them, 112 none.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <map>
#include <memory>
#include <set>
#include <vector>

class TServidorHttpsLocal;

// One document's verdict.
struct TVeredictoSefaz {
    QString cStat;
    QString xMotivo;
};

class TSefazHomologacao {
public:
    // certificado/chave: the server's PEM pair; certificadoCliente: the PEM certificate a
    // client must present (the signature is checked against it too).
    TSefazHomologacao(QString certificado, QString chave, QString certificadoCliente);
    ~TSefazHomologacao();
    TSefazHomologacao(const TSefazHomologacao&) = delete;
    TSefazHomologacao& operator=(const TSefazHomologacao&) = delete;

    // Listens on 127.0.0.1 (port 0: any free one); false with ErroAbertura set.
    bool Abre(quint16 porta = 0);
    QString ErroAbertura() const { return erro_; }
    quint16 Porta() const;
    QString Base() const;  // "https://127.0.0.1:<port>"
    // The servers file of the component (every service of SP, SVC-AN, SVC-RS and AN here).
    QString TextoServidores(const QString& arquivoCA) const;

    // The checks of one NF-e document (the <NFe> element's text), in the order above.
    TVeredictoSefaz AvaliaNFe(const QString& nfe);
    // One SOAP request as it arrives: the path, the content type and the body. Returns the
    // HTTP status and fills the reply body.
    int Atende(const QByteArray& caminho, const QByteArray& tipo, const QByteArray& corpo, QByteArray& resposta);

    // The checks of one CT-e or MDF-e (its text, signed); authorises it when all hold.
    TVeredictoSefaz AvaliaTransporte(const QString& documento, bool cte, QString& chave, QString& digest);

    // A document the distribution gives to a party (a CT-e of another carrier, a summary):
    // it takes the next NSU.
    void DistribuiCTe(const QString& interessado, const QString& schema, const QString& xml);

    // What was refused before any document was read ("envelope: ...", "ação ...").
    const QStringList& Problemas() const { return problemas_; }

    // An NF-e another party had authorised before the stand-in started (a supplier's
    // document the company receives): consulted as authorised under its protocol, and its
    // recipient's events registered. A CT-e key (model 57: a carrier's CT-e the company
    // receives) is known so to the CT-e services. A key already known keeps its protocol.
    void ConheceNFe(const QString& chave, const QString& protocolo);
    // The file of such NF-e: one "key protocol" pair a line ('#' starts a comment). Returns
    // how many were taken; a line that is no 44-digit key and 15-digit protocol is skipped
    // and named in Problemas().
    int ConheceNFeDoArquivo(const QString& arquivo);

private:
    // A new protocol number of the state cUF; Autoriza keeps it for a document's key.
    QString Protocolo(const QString& cUF);
    QString Autoriza(const QString& chave, const QString& digest);
    // The CT-e and MDF-e services; the servers file's lines of their addresses.
    int AtendeTransporte(const QByteArray& caminho, const QByteArray& tipo, const QByteArray& corpo, QByteArray& resposta);
    QString ServidoresTransporte(const QString& autorizador) const;
    QString DistribuicaoCTe(const QString& mensagem);
    QString InutilizacaoCTe(const QString& mensagem);
    QString NaoEncerradosMDFe(const QString& mensagem);
    // The state of an authorised CT-e or MDF-e: its protocol, the digest it was signed
    // with, and its cancellation or closing protocol once registered.
    struct TTransporteAutorizado {
        QString protocolo, digest, cancelamento, encerramento, desacordo;
    };
    std::map<QString, TTransporteAutorizado> transportes_;
    std::map<QString, QString> epecs_;  // CT-e key -> the protocol of its EPEC
    // The CT-e distribution: the documents in NSU order, each with the parties it is for.
    struct TDistribuidoCTe {
        qint64 nsu;
        QString schema, xml;
        std::set<QString> interessados;
    };
    std::vector<TDistribuidoCTe> distribuidos_;
    QString certificado_, chave_, cliente_;
    QString erro_;
    std::unique_ptr<TServidorHttpsLocal> servidor_;
    QStringList problemas_;
    qint64 sequencia_ = 0;
    // Authorised documents: key -> protocol; number (CNPJ mod series number) -> key.
    std::map<QString, QString> protocolos_;
    std::map<QString, QString> numeros_;
    // Receipts and the protocols of their documents (protNFe texts).
    std::map<QString, std::vector<QString>> recibos_;
    // The events registered for an NF-e, in their order: type, sequence and the processed
    // event (procEventoNFe: the signed event with its answer).
    struct TEventoNFe {
        QString tpEvento, nSeqEvento, procEvento;
    };
    std::map<QString, std::vector<TEventoNFe>> eventosNFe_;
    QString EventoNFe(const QString& mensagem, const QString& tpEvento);
    QString ConsultaNFe(const QString& chave);
};
