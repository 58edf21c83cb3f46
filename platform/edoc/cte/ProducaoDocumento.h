#pragma once
// What the CT-e and MDF-e production implementations share: the environment, the servers
// file, a service call (the message validated by its schema first, the reply's root
// checked), the synchronous send of one signed document (Base64 of its gzip, as the
// synchronous services take it) with its protocol checked against the document sent, and
// the processed documents written to the component's folder.
#include "platform/edoc/EdocComponents.h"
#include "platform/edoc/nfe/NFeEsquema.h"
#include "platform/edoc/nfe/NFeSefaz.h"
#include <QtCore/QString>
#include <map>

// The first element of that name in a text (any depth): its text, or the element itself
// as text (its namespace declared). Empty when the text is not XML or has none.
QString TextoXmlEdoc(const QString& xml, const char* elemento);
QString ElementoXmlEdoc(const QString& xml, const char* elemento);
QString AtributoXmlEdoc(const QString& xml, const char* elemento, const char* atributo);
QString SemDeclaracaoXmlEdoc(const QString& xml);
// The local offset from UTC ("-03:00").
QString FusoLocalEdoc();

// The kind of document a production implementation serves.
struct TTipoDocumentoProducao {
    QString Documento;  // "CT-e"
    QString Sigla;      // "CTe": the root, infCte/infMDFe after "inf", protCTe, cteProc...
    QString Informacoes;
    QString Namespace;
    QString Versao;
    QString ArquivoEsquemaDocumento;  // "cte_v4.00.xsd"
    QString ArquivoEsquemaProcessado;  // "procCTe_v4.00.xsd": what is stored is held to it
};

class TProducaoDocumento {
public:
    TProducaoDocumento(TspdComponenteEdoc& componente, TTipoDocumentoProducao tipo, QString pastaEsquemas)
        : c_(componente), tipo_(std::move(tipo)), pastaEsquemas_(std::move(pastaEsquemas))
    {
    }
    virtual ~TProducaoDocumento() = default;

    // "1" production, "2" homologation.
    QString TpAmb() const;
    const TEsquemasNFe& Esquemas() const;

protected:
    // The folder the processed documents go to (the component's setting).
    virtual QString PastaXml() const = 0;
    // Validates a message by its schema file, ignoring only a missing signature when the
    // message is not signed yet. EspdComponentException naming the schema.
    void Valida(const QString& mensagem, const QString& esquema, bool semAssinatura) const;
    // Validates (when `esquema` is given), calls and checks that the reply's root is `raiz`.
    QString Chama(const QString& autorizador, const TServicoSoapEdoc& servico, const QString& mensagem, const QString& esquema,
                  const char* raiz) const;
    // Signs every `elemento` with an Id; a document not converted here is checked by
    // `esquema` first (empty: the caller checked it).
    QString Assina(const QString& xml, const QString& elemento, const QString& esquema);
    // The synchronous send of one signed document: kept before the call, the reply's final
    // protocol of that key (whose digVal is the document's digest) becomes <key>-<arquivo>.xml
    // (the processed document, <sigla>Proc).
    QString EnviaSincrono(const QString& autorizador, const TServicoSoapEdoc& servico, const QString& assinado, const char* raizResposta,
                          const QString& sufixoArquivo);
    // A protocol in a reply (of a send or a consultation) made into the processed document
    // when it is final and answers the document signed here; stored only when it is valid
    // by the processed document's schema (EspdComponentException otherwise).
    void GuardaProcessado(const QString& resposta, const QString& sufixoArquivo);
    // A registered event of a reply (retEvento<sigla>) written with its event as
    // <key>-<sufixo>.xml (procEvento<sigla>).
    void GuardaEvento(const QString& chave, const QString& eventoAssinado, const QString& resposta, const QString& sufixoArquivo) const;
    void Grava(const QString& nome, const QString& conteudo) const;
    QString Assinado(const QString& chave) const;
    // The event message of the kind: the infEvento's fields and the detail, unsigned.
    QString Evento(const QString& chave, const QString& tpEvento, const QString& nSeq, const QString& dhEvento,
                   const QString& detalhe) const;
    static QString Tag(const QString& nome, const QString& valor);
    static QString Digitos(const QString& texto);
    // An event time with its offset (the given one, else the machine's).
    static QString ComFuso(const QString& dhEvento, const QString& fuso);

    TspdComponenteEdoc& c_;
    TTipoDocumentoProducao tipo_;
    QString pastaEsquemas_;
    std::map<QString, QString> assinados_;  // key -> the signed document as sent
    std::map<QString, QString> convertidos_; // documents converted (and checked) here
};
