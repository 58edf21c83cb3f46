#pragma once
// The e-document manager stand-in of the demo and its tests (not a part of the module):
// HTTPS on 127.0.0.1 with its own certificate, answering what the purchase screens ask of
// the company's manager from the documents it was given (the suppliers' NF-e and the
// carriers' CT-e the demo company received):
// - GET "/ManagerAPIWeb/nfe/xml?ChaveNota=" + key: the NF-e's processed XML, or
//   "EXCEPTION|EspdManNFeHandleNotFoundException|..." for a key it does not hold;
// - GET "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + key + "&Url=1" (the import forms'
//   DANFE): the address, on this server, of the NF-e's DANFE as a PDF, drawn by `Danfe`
//   (the program's is the module platform's own DANFE);
// - POST "/ManagerAPIWeb/nfe/envia" with `arquivo` = "Documento=dfe" (the synchronisation
//   with SEFAZ's distribution): "137|..." (nothing more to fetch);
// - POST "/XmlDbWS.dll/soap/IKVT", `ConsultaNotasDestinadas` (the XML storage's destined
//   documents): the NF-e in which the CNPJ asked takes part other than as issuer,
//   issued in the period, matched by the " chave like '...'" filter, up to the limit.
// The manager's calls carry the login (Basic authentication, or the "ManagerAPIWeb" cookie)
// and the group; a wrong one is answered "EXCEPTION,EspdAPIWebAuthenticationException,...".
// The storage's SOAP calls carry the same login and the group, which must be the manager's;
// without them they are answered a SOAP fault.
#include "platform/edoc/sefaz/ServidorHttpsLocal.h"
#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

struct TDocumentoGerenciadorDemo {
    QString chave;
    QString modelo;        // "55" (NF-e) or "57" (CT-e)
    QString xml;           // the processed document as the issuer signed it
    QString emitente, nomeEmitente;
    QStringList partes;    // the CNPJs (or CPFs) of the other parties
    QString destinatario, nomeDestinatario;
    QString serie, numero, codigo;
    QString emissao, autorizacao;  // dhEmi and the protocol's dhRecbto, as written
    QDate dataEmissao;
    QString situacao;      // "AUTORIZADA" with SEFAZ's authorisation (100 or 150)
};

class TGerenciadorEdocDemo {
public:
    TGerenciadorEdocDemo(const QString& certificado, const QString& chave);

    // The login the manager accepts.
    void Credenciais(const QString& grupo, const QString& usuario, const QString& senha);
    // The login from a file ([Manager] Grupo, Usuario, Senha); false, with the reason in
    // Problemas, when one is missing or the file cannot be read. A file other users can
    // read is taken with a warning in Avisos (and the program's log).
    bool LeCredenciais(const QString& arquivo);
    const QStringList& Avisos() const { return avisos_; }
    // A processed NF-e or CT-e (nfeProc, cteProc); false, with the reason in Problemas, for
    // a text that is not one. A key already held keeps its first document.
    bool ConheceDocumento(const QString& xml);
    // Every processed document kept in a cell of the data files (*.tsv, the embedded
    // database's demo data, "\n" and "\t" escaped) of a folder; the number taken.
    int ConheceDocumentosDaPasta(const QString& pasta);
    const QList<TDocumentoGerenciadorDemo>& Documentos() const { return documentos_; }
    const QStringList& Problemas() const { return problemas_; }

    // Listens on 127.0.0.1 (0: any free port); false with the reason in ErroAbertura.
    bool Abre(quint16 porta = 0);
    QString ErroAbertura() const { return erro_; }
    QString Base() const;  // "https://127.0.0.1:<port>"
    // The demo's settings file the host reads through NF_DEMO_MANAGER: [Manager] Host
    // ("https://127.0.0.1"), Porta, Certificado (the server's certificate, which the
    // module is to trust), Credenciais (the login's file), Armazenamento (the XML
    // storage's base address). No secret is in it.
    QString TextoConfiguracao(const QString& arquivoCredenciais) const;

    TRespostaHttpsLocal Responde(const TRequisicaoHttpsLocal& r) const;
    // The DANFE of a processed NF-e as a PDF; empty, or none set, when it cannot be drawn.
    std::function<QByteArray(const QString& xml)> Danfe;
    // Told of each request with the status it was answered (the program logs them).
    std::function<void(const TRequisicaoHttpsLocal&, int status)> AoReceber;

private:
    bool Autenticado(const TRequisicaoHttpsLocal& r, const QString& grupoPedido) const;
    TRespostaHttpsLocal DocumentosDestinados(const TRequisicaoHttpsLocal& r) const;
    const TDocumentoGerenciadorDemo* NFe(const QString& chave) const;
    QString certificado_, chave_, erro_;
    QString grupo_, usuario_, senha_;
    QList<TDocumentoGerenciadorDemo> documentos_;
    QStringList problemas_, avisos_;
    TServidorHttpsLocal servidor_;
};
