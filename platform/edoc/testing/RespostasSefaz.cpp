/*
 * Builds the XML replies of the tax authority's web services as plain text, for tests to queue as
 * scripted answers. Each public function looks up the names of its document kind, joins a body
 * from small element helpers and wraps it in a versioned root element. Nothing is sent, parsed or
 * stored: the result depends only on the arguments, and the fixed dates and state code keep it the
 * same on every run. Every reply carries tpAmb 2, which no parameter can change. Status codes
 * given by the caller are copied unchecked, so a test can script a refusal as easily as a success.
 */
#include "platform/edoc/testing/RespostasSefaz.h"

#include "platform/core/Compress.h"
#include <QtCore/QStringList>

namespace {

// The strings that differ between document kinds. NomesSefaz fills them by position and all four
// are QString, so reordering the fields would still compile and silently swap, say, the namespace
// and the suffix.
struct TNomesSefaz {
    // Must stay different for each kind, because SefazRaiz finds the layout version by comparing
    // this value.
    QString ns;     // the kind's namespace
    // Appended to element names: "prot" gives protNFe, "retConsSit" gives retConsSitCTe.
    QString sigla;  // "NFe", "CTe", "MDFe"
    QString chave;  // "chNFe", "chCTe", "chMDFe"
    QString versao; // the kind's layout: "4.00" for NF-e and CT-e, "3.00" for MDF-e
};

TNomesSefaz NomesSefaz(TDocumentoSefaz tipo)
{
    switch (tipo) {
    case TDocumentoSefaz::dsCTe:
        return {QStringLiteral("http://www.portalfiscal.inf.br/cte"), QStringLiteral("CTe"), QStringLiteral("chCTe"), QStringLiteral("4.00")};
    case TDocumentoSefaz::dsMDFe:
        return {QStringLiteral("http://www.portalfiscal.inf.br/mdfe"), QStringLiteral("MDFe"), QStringLiteral("chMDFe"), QStringLiteral("3.00")};
    // NF-e leaves the switch and shares the final return, so the function still returns a full set
    // of names for a value outside the three cases.
    case TDocumentoSefaz::dsNFe:
        break;
    }
    return {QStringLiteral("http://www.portalfiscal.inf.br/nfe"), QStringLiteral("NFe"), QStringLiteral("chNFe"), QStringLiteral("4.00")};
}

// Builds one leaf element. The value is escaped, so an & or < in a message such as "A & B" keeps
// the reply well formed; the name is written as given. An empty value still yields an element,
// with no content, so a caller that wants it absent must skip the call, as SefazProtocolo does for
// digVal. Don't pass nested XML as the value: its tags would turn into text.
QString SefazTag(const QString& nome, const QString& valor)
{
    return QLatin1Char('<') + nome + QLatin1Char('>') + valor.toHtmlEscaped() + QStringLiteral("</") + nome +
           QLatin1Char('>');
}

// A reply's root, in the layout of its kind's namespace unless told.
QString SefazRaiz(const QString& nome, const QString& ns, const QString& corpo, QString versao = QString())
{
    // With no version given, it is looked up from the namespace: the mdfe one yields "3.00", the
    // other two "4.00". A namespace that matches no kind leaves the attribute empty. A service
    // whose layout differs from its kind's has to pass the version itself, as RespostaDistribuicao
    // does.
    if (versao.isEmpty())
        for (TDocumentoSefaz t : {TDocumentoSefaz::dsNFe, TDocumentoSefaz::dsCTe, TDocumentoSefaz::dsMDFe})
            if (NomesSefaz(t).ns == ns) versao = NomesSefaz(t).versao;
    // The body goes in unescaped because it is already XML; its texts were escaped one by one in
    // SefazTag.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + nome + QStringLiteral(" versao=\"") + versao + QStringLiteral("\" xmlns=\"") +
           ns + QStringLiteral("\">") + corpo + QStringLiteral("</") + nome + QLatin1Char('>');
}

// The protocol of one document, shared by the receipt, query and synchronous replies. Its cStat is
// the result of that document alone, separate from the status of the reply around it. Only digVal
// is left out when empty; an empty nProt, as a refused document may have, still appears as an
// empty element.
QString SefazProtocolo(const TNomesSefaz& n, const TProtocoloSefaz& p)
{
    return QStringLiteral("<prot") + n.sigla + QStringLiteral(" versao=\"") + n.versao + QStringLiteral("\"><infProt>") +
           SefazTag(QStringLiteral("tpAmb"), QStringLiteral("2")) +
           SefazTag(QStringLiteral("verAplic"), QStringLiteral("SVRS202612011200")) + SefazTag(n.chave, p.chave) +
           SefazTag(QStringLiteral("dhRecbto"), p.dhRecbto) + SefazTag(QStringLiteral("nProt"), p.nProt) +
           (p.digVal.isEmpty() ? QString() : SefazTag(QStringLiteral("digVal"), p.digVal)) + SefazTag(QStringLiteral("cStat"), p.cStat) + SefazTag(QStringLiteral("xMotivo"), p.xMotivo) +
           QStringLiteral("</infProt></prot") + n.sigla + QLatin1Char('>');
}

// The result of one event, used both for a cancellation inside a query and for the direct answer
// to an event. The sequence number is always 1, so a second event of the same type on one key
// can't be told apart by it.
QString SefazInfEvento(const TNomesSefaz& n, const QString& chave, const QString& nProt, const QString& dhRegEvento,
                       const QString& tpEvento, const QString& cStat, const QString& xMotivo)
{
    return QStringLiteral("<infEvento>") + SefazTag(QStringLiteral("tpAmb"), QStringLiteral("2")) +
           SefazTag(QStringLiteral("cStat"), cStat) + SefazTag(QStringLiteral("xMotivo"), xMotivo) +
           SefazTag(n.chave, chave) + SefazTag(QStringLiteral("tpEvento"), tpEvento) +
           SefazTag(QStringLiteral("nSeqEvento"), QStringLiteral("1")) +
           SefazTag(QStringLiteral("dhRegEvento"), dhRegEvento) + SefazTag(QStringLiteral("nProt"), nProt) +
           QStringLiteral("</infEvento>");
}

} // namespace

QString RespostaStatusServico(TDocumentoSefaz tipo, const QString& cStat, const QString& xMotivo)
{
    const TNomesSefaz n = NomesSefaz(tipo);
    // Only the NF-e root has no suffix here: retConsStatServ, against retConsStatServCTe and
    // retConsStatServMDFe.
    return SefazRaiz(QStringLiteral("retConsStatServ") + (tipo == TDocumentoSefaz::dsNFe ? QString() : n.sigla), n.ns,
                     SefazTag(QStringLiteral("tpAmb"), QStringLiteral("2")) + SefazTag(QStringLiteral("cStat"), cStat) +
                         SefazTag(QStringLiteral("xMotivo"), xMotivo) + SefazTag(QStringLiteral("cUF"), QStringLiteral("35")) +
                         SefazTag(QStringLiteral("dhRecbto"), QStringLiteral("2026-12-17T10:00:00-03:00")));
}

// First step of the asynchronous NF-e flow: status 103 plus the receipt number in infRec. Script
// the later receipt answers with the same nRec so that the conversation stays consistent.
QString RespostaLoteRecebido(const QString& nRec)
{
    return SefazRaiz(QStringLiteral("retEnviNFe"), NomesSefaz(TDocumentoSefaz::dsNFe).ns,
                     SefazTag(QStringLiteral("tpAmb"), QStringLiteral("2")) +
                         SefazTag(QStringLiteral("cStat"), QStringLiteral("103")) +
                         SefazTag(QStringLiteral("xMotivo"), QStringLiteral("Lote recebido com sucesso")) +
                         SefazTag(QStringLiteral("cUF"), QStringLiteral("35")) + QStringLiteral("<infRec>") +
                         SefazTag(QStringLiteral("nRec"), nRec) + SefazTag(QStringLiteral("tMed"), QStringLiteral("1")) +
                         QStringLiteral("</infRec>"));
}

// Same root as RespostaLoteRecebido but without infRec, so there is no receipt number to query
// afterwards.
QString RespostaLoteRejeitado(const QString& cStat, const QString& xMotivo)
{
    return SefazRaiz(QStringLiteral("retEnviNFe"), NomesSefaz(TDocumentoSefaz::dsNFe).ns,
                     SefazTag(QStringLiteral("tpAmb"), QStringLiteral("2")) + SefazTag(QStringLiteral("cStat"), cStat) +
                         SefazTag(QStringLiteral("xMotivo"), xMotivo) + SefazTag(QStringLiteral("cUF"), QStringLiteral("35")));
}

// The outer status is 104 whatever happened to the documents: it says the batch was processed, not
// that it was authorised. With one protocol at "100" and another refused, the reply still reads
// 104 outside, and each result is found in its own protocol.
QString RespostaReciboProcessado(const QString& nRec, const std::vector<TProtocoloSefaz>& protocolos)
{
    const TNomesSefaz n = NomesSefaz(TDocumentoSefaz::dsNFe);
    QString corpo = SefazTag(QStringLiteral("tpAmb"), QStringLiteral("2")) + SefazTag(QStringLiteral("nRec"), nRec) +
                    SefazTag(QStringLiteral("cStat"), QStringLiteral("104")) +
                    SefazTag(QStringLiteral("xMotivo"), QStringLiteral("Lote processado")) +
                    SefazTag(QStringLiteral("cUF"), QStringLiteral("35")) +
                    SefazTag(QStringLiteral("dhRecbto"), QStringLiteral("2026-12-17T10:30:00-03:00"));
    // Protocols keep the caller's order; an empty list gives a processed batch with no protocol at
    // all.
    for (const TProtocoloSefaz& p : protocolos) corpo += SefazProtocolo(n, p);
    return SefazRaiz(QStringLiteral("retConsReciNFe"), n.ns, corpo);
}

// Status 105 and no protocols: the answer to queue ahead of RespostaReciboProcessado when a test
// needs the receipt to be queried more than once.
QString RespostaReciboEmProcessamento(const QString& nRec)
{
    return SefazRaiz(QStringLiteral("retConsReciNFe"), NomesSefaz(TDocumentoSefaz::dsNFe).ns,
                     SefazTag(QStringLiteral("tpAmb"), QStringLiteral("2")) + SefazTag(QStringLiteral("nRec"), nRec) +
                         SefazTag(QStringLiteral("cStat"), QStringLiteral("105")) +
                         SefazTag(QStringLiteral("xMotivo"), QStringLiteral("Lote em processamento")) +
                         SefazTag(QStringLiteral("cUF"), QStringLiteral("35")));
}

// The protocol's status and message are written twice, in the outer reply and inside the protocol,
// so both levels agree here. In RespostaConsultaCancelada they differ.
QString RespostaConsulta(TDocumentoSefaz tipo, const TProtocoloSefaz& protocolo)
{
    const TNomesSefaz n = NomesSefaz(tipo);
    return SefazRaiz(QStringLiteral("retConsSit") + n.sigla, n.ns,
                     SefazTag(QStringLiteral("tpAmb"), QStringLiteral("2")) + SefazTag(QStringLiteral("cStat"), protocolo.cStat) +
                         SefazTag(QStringLiteral("xMotivo"), protocolo.xMotivo) +
                         SefazTag(QStringLiteral("cUF"), QStringLiteral("35")) + SefazTag(n.chave, protocolo.chave) +
                         SefazProtocolo(n, protocolo));
}

// The outer status becomes 101 while the authorisation protocol keeps its own, for example 100, so
// code that reads the inner cStat would still see an authorised document. The cancellation follows
// as an event of type 110111 with status 135, carrying its own protocol number and date; both
// protocol numbers are therefore in the reply.
QString RespostaConsultaCancelada(TDocumentoSefaz tipo, const TProtocoloSefaz& autorizacao,
                                  const QString& nProtCancelamento, const QString& dhRegEvento)
{
    const TNomesSefaz n = NomesSefaz(tipo);
    return SefazRaiz(QStringLiteral("retConsSit") + n.sigla, n.ns,
                     SefazTag(QStringLiteral("tpAmb"), QStringLiteral("2")) +
                         SefazTag(QStringLiteral("cStat"), QStringLiteral("101")) +
                         SefazTag(QStringLiteral("xMotivo"), QStringLiteral("Cancelamento homologado")) +
                         SefazTag(QStringLiteral("cUF"), QStringLiteral("35")) + SefazTag(n.chave, autorizacao.chave) +
                         SefazProtocolo(n, autorizacao) + QStringLiteral("<procEvento") + n.sigla +
                         QStringLiteral(" versao=\"1.00\"><retEvento") + (tipo == TDocumentoSefaz::dsNFe ? QString() : n.sigla) +
                         QStringLiteral(" versao=\"1.00\">") +
                         SefazInfEvento(n, autorizacao.chave, nProtCancelamento, dhRegEvento, QStringLiteral("110111"),
                                        QStringLiteral("135"), QStringLiteral("Evento registrado e vinculado")) +
                         QStringLiteral("</retEvento") + (tipo == TDocumentoSefaz::dsNFe ? QString() : n.sigla) +
                         QStringLiteral("></procEvento") + n.sigla + QLatin1Char('>'));
}

QString RespostaEvento(TDocumentoSefaz tipo, const QString& chave, const QString& nProt, const QString& dhRegEvento,
                       const QString& tpEvento, const QString& cStat, const QString& xMotivo)
{
    const TNomesSefaz n = NomesSefaz(tipo);
    const QString infEvento = SefazInfEvento(n, chave, nProt, dhRegEvento, tpEvento, cStat, xMotivo);
    // NF-e events answer as a batch, so there are two statuses: 128 for the batch and the caller's
    // cStat inside retEvento. A refused event still reads 128 outside. The other kinds have the
    // event directly under the root and only the one status.
    if (tipo == TDocumentoSefaz::dsNFe)
        return SefazRaiz(QStringLiteral("retEnvEvento"), n.ns,
                         SefazTag(QStringLiteral("idLote"), QStringLiteral("1")) +
                             SefazTag(QStringLiteral("tpAmb"), QStringLiteral("2")) +
                             SefazTag(QStringLiteral("cStat"), QStringLiteral("128")) +
                             SefazTag(QStringLiteral("xMotivo"), QStringLiteral("Lote de Evento Processado")) +
                             QStringLiteral("<retEvento versao=\"1.00\">") + infEvento + QStringLiteral("</retEvento>"));
    return SefazRaiz(QStringLiteral("retEvento") + n.sigla, n.ns, infEvento);
}

// All the fields sit inside infInut, with none directly under the root. On a refusal, an empty
// nProt still leaves its element in place.
QString RespostaInutilizacao(TDocumentoSefaz tipo, const QString& nProt, const QString& cStat, const QString& xMotivo,
                             const QString& dhRecbto)
{
    const TNomesSefaz n = NomesSefaz(tipo);
    return SefazRaiz(QStringLiteral("retInut") + n.sigla, n.ns,
                     QStringLiteral("<infInut>") + SefazTag(QStringLiteral("tpAmb"), QStringLiteral("2")) +
                         SefazTag(QStringLiteral("cStat"), cStat) + SefazTag(QStringLiteral("xMotivo"), xMotivo) +
                         SefazTag(QStringLiteral("cUF"), QStringLiteral("35")) +
                         SefazTag(QStringLiteral("dhRecbto"), dhRecbto) + SefazTag(QStringLiteral("nProt"), nProt) +
                         QStringLiteral("</infInut>"));
}

// Answers in one step, with no receipt: the outer 104 only says that the file was processed, and
// the protocol's cStat tells whether the document was accepted.
QString RespostaSincrona(TDocumentoSefaz tipo, const TProtocoloSefaz& protocolo)
{
    const TNomesSefaz n = NomesSefaz(tipo);
    return SefazRaiz(QStringLiteral("ret") + n.sigla, n.ns,
                     SefazTag(QStringLiteral("tpAmb"), QStringLiteral("2")) + SefazTag(QStringLiteral("cUF"), QStringLiteral("35")) +
                         SefazTag(QStringLiteral("cStat"), QStringLiteral("104")) +
                         SefazTag(QStringLiteral("xMotivo"), QStringLiteral("Arquivo processado")) +
                         SefazProtocolo(n, protocolo));
}

QString RespostaDistribuicao(const std::vector<TDocumentoDistribuido>& documentos, const QString& cStat,
                             const QString& xMotivo, TDocumentoSefaz tipo, const QString& maxNSU)
{
    // Each document is encoded as UTF-8, compressed with gzip and then written as Base64, in that
    // order; a reader must undo it in reverse. Base64 has no markup characters, so the text needs
    // no escaping.
    QString lote;
    for (const TDocumentoDistribuido& d : documentos)
        lote += QStringLiteral("<docZip NSU=\"") + d.NSU + QStringLiteral("\" schema=\"") + d.schema + QStringLiteral("\">") +
                EncodeBase64(CompressGzip(d.xml.toUtf8())) + QStringLiteral("</docZip>");
    // Taken from the last document in the list, not from the highest number, so pass them in
    // ascending order. Without documents it equals maxNSU, or "0" when that is empty too, which
    // leaves nothing more to fetch.
    const QString ultNSU = documentos.empty() ? (maxNSU.isEmpty() ? QStringLiteral("0") : maxNSU) : documentos.back().NSU;
    // The CT-e's distribution answers in its own namespace, layout 1.00.
    const bool cte = tipo == TDocumentoSefaz::dsCTe;
    // maxNSU is always written for CT-e, falling back to ultNSU, but for the others only when
    // given. Documents 10 and 12 with no maxNSU give 12 and 12 for CT-e; with maxNSU "20" they
    // give 12 and 20, telling the caller that more remain. MDF-e gets the NF-e namespace. The
    // version is passed explicitly because the lookup in SefazRaiz would give CT-e "4.00".
    return SefazRaiz(QStringLiteral("retDistDFeInt"), NomesSefaz(cte ? tipo : TDocumentoSefaz::dsNFe).ns,
                     SefazTag(QStringLiteral("tpAmb"), QStringLiteral("2")) + SefazTag(QStringLiteral("cStat"), cStat) +
                         SefazTag(QStringLiteral("xMotivo"), xMotivo) + SefazTag(QStringLiteral("ultNSU"), ultNSU) +
                         (cte || !maxNSU.isEmpty() ? SefazTag(QStringLiteral("maxNSU"), maxNSU.isEmpty() ? ultNSU : maxNSU) : QString()) +
                         (documentos.empty() ? QString() : QStringLiteral("<loteDistDFeInt>") + lote + QStringLiteral("</loteDistDFeInt>")),
                     cte ? QStringLiteral("1.00") : QStringLiteral("4.00"));
}
