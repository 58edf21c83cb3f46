#include "xml/recebidos/U_DocumentoRecebido.h"
#include "platform/os/Files.h"
#include "platform/xml/XMLDoc.h"
#include "platform/xml/sig/XmlSignature.h"
#include "shell/ModuleSettings.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimeZone>

namespace {

struct TLeituraRecebido {
    QList<IXMLNodePtr> informacoes;  // every infNFe / infCte
    QList<IXMLNodePtr> protocolos;   // every protNFe / protCTe
    QStringList ids;                 // every Id attribute of the document
    int assinaturasDocumento = 0;    // Signature as the last child of an NFe / CTe / MDFe
    int assinaturasProtocolo = 0;    // Signature as the last child of a protNFe / protCTe (SEFAZ's)
    QStringList assinaturasForaDoLugar;  // where any other Signature stands (its parent's name)
};

// The elements whose last child is the issuer's signature of the document they hold.
bool LevaAssinaturaDoEmitente(const QString& nome)
{
    return nome == QLatin1String("NFe") || nome == QLatin1String("CTe") || nome == QLatin1String("CTeOS") || nome == QLatin1String("GTVe") ||
           nome == QLatin1String("MDFe");
}

// The document's own information block: infNFe under an NFe, infCte under a CTe (or CTeOS,
// GTVe); an infNFe elsewhere is a reference to another document (a CT-e's transported NF-e).
bool InformacaoDoDocumento(const QString& nome, const QString& pai)
{
    if (nome == QLatin1String("infNFe")) return pai == QLatin1String("NFe");
    if (nome == QLatin1String("infCte"))
        return pai == QLatin1String("CTe") || pai == QLatin1String("CTeOS") || pai == QLatin1String("GTVe");
    return false;
}

void PercorreRecebido(const IXMLNodePtr& no, TLeituraRecebido& l, const QString& pai = QString(), bool ultimo = false)
{
    if (!no || no->NodeType() != ntElement) return;
    const QString nome = no->LocalName();
    if (InformacaoDoDocumento(nome, pai)) l.informacoes << no;
    if (nome == QLatin1String("protNFe") || nome == QLatin1String("protCTe")) l.protocolos << no;
    if (no->HasAttribute(QStringLiteral("Id"))) l.ids << no->Attributes(QStringLiteral("Id"));
    // Any element named Signature counts, whatever its namespace: only the layouts' places
    // are admitted, and nothing inside a signature is looked into.
    if (nome == QLatin1String("Signature")) {
        if (ultimo && LevaAssinaturaDoEmitente(pai)) ++l.assinaturasDocumento;
        else if (ultimo && (pai == QLatin1String("protNFe") || pai == QLatin1String("protCTe"))) ++l.assinaturasProtocolo;
        else l.assinaturasForaDoLugar << (pai.isEmpty() ? QStringLiteral("o documento") : QLatin1Char('<') + pai + QLatin1Char('>'));
        return;
    }
    TXMLNodeList& filhos = no->ChildNodes();
    int ultimoElemento = -1;
    for (int i = 0; i < filhos.Count(); ++i)
        if (filhos.Get(i) && filhos.Get(i)->NodeType() == ntElement) ultimoElemento = i;
    for (int i = 0; i < filhos.Count(); ++i) PercorreRecebido(filhos.Get(i), l, nome, i == ultimoElemento);
}

// The element child of `no` named `nome` (any namespace), null when there is none.
IXMLNodePtr FilhoRecebido(const IXMLNodePtr& no, const char* nome)
{
    if (!no) return nullptr;
    TXMLNodeList& filhos = no->ChildNodes();
    for (int i = 0; i < filhos.Count(); ++i) {
        const IXMLNodePtr f = filhos.Get(i);
        if (f && f->NodeType() == ntElement && f->LocalName() == QLatin1String(nome)) return f;
    }
    return nullptr;
}

QString TextoRecebido(const IXMLNodePtr& no, const char* nome)
{
    const IXMLNodePtr f = FilhoRecebido(no, nome);
    return f ? f->Text().trimmed() : QString();
}

QStringList CertificadosConfianca(const QString& pasta)
{
    const QDir dir(pasta);
    if (!dir.exists())
        throw EDocumentoRecebido(QStringLiteral("A pasta de certificados confiáveis \"%1\" não existe.").arg(pasta));
    QStringList arquivos;
    for (const QString& nome : dir.entryList({QStringLiteral("*.pem"), QStringLiteral("*.crt"), QStringLiteral("*.cer"), QStringLiteral("*.crl")},
                                             QDir::Files, QDir::Name))
        arquivos << dir.filePath(nome);
    if (arquivos.isEmpty())
        throw EDocumentoRecebido(QStringLiteral("A pasta de certificados confiáveis \"%1\" não tem certificados.").arg(pasta));
    return arquivos;
}

// The signing date: the document's own issue date and hour (dhEmi), or its date (dEmi of
// the older NF-e layouts) at noon UTC, so that any hour of that day is the day.
QDateTime DataAssinatura(const IXMLNodePtr& inf)
{
    const IXMLNodePtr ide = FilhoRecebido(inf, "ide");
    const QString dh = TextoRecebido(ide, "dhEmi");
    if (!dh.isEmpty()) {
        const QDateTime t = QDateTime::fromString(dh, Qt::ISODate);
        return t.isValid() ? t.toUTC() : QDateTime();
    }
    const QDate d = QDate::fromString(TextoRecebido(ide, "dEmi"), Qt::ISODate);
    return d.isValid() ? QDateTime(d, QTime(12, 0), Qt::UTC) : QDateTime();
}

QString DigitosRecebido(const QString& s)
{
    QString d;
    for (QChar c : s)
        if (c.isDigit()) d += c;
    return d;
}

// Whether the certificate names the issuer: a CNPJ (ICP-Brasil's field, or "NAME:CNPJ" in
// the common name) equal to the issuer's or of the same root (the company's certificate
// signing for its branch); a CPF equal to the issuer's.
bool NomeiaEmitente(const TCertificateInfo& c, const QString& emitente)
{
    QStringList documentos = c.IcpCnpj + c.IcpCpf;
    const int dois = c.CommonName.lastIndexOf(QLatin1Char(':'));
    if (dois >= 0) {
        const QString fim = c.CommonName.mid(dois + 1).trimmed();
        if (DigitosRecebido(fim) == fim && (fim.size() == 14 || fim.size() == 11)) documentos << fim;
    }
    for (const QString& d : documentos) {
        if (d == emitente) return true;
        if (d.size() == 14 && emitente.size() == 14 && d.left(8) == emitente.left(8)) return true;
    }
    return false;
}

QString DataTexto(qint64 s) { return QDateTime::fromSecsSinceEpoch(s, Qt::UTC).toString(QStringLiteral("dd/MM/yyyy HH:mm")); }

TConferenciaRecebido& ConferenciaAtual()
{
    static TConferenciaRecebido c;
    return c;
}

} // namespace

QString PastaConfiancaDocumentosRecebidos()
{
    return ModuleSettings::Value(QStringLiteral("edoc/PastaConfianca"), QString(), "NORVA_EDOC_CONFIANCA").trimmed();
}

TDocumentoRecebido VerificaDocumentoRecebido(const QString& xml, const QString& origem, const QString& confianca, const QString& digValSefaz)
{
    const QString de = origem.isEmpty() ? QString() : QStringLiteral(" (") + origem + QLatin1Char(')');
    if (xml.trimmed().isEmpty()) throw EDocumentoRecebido(QStringLiteral("O documento recebido%1 está vazio.").arg(de));
    // However it arrived (the manager's reply, the distribution service), no larger than a
    // picked file may be.
    if (xml.size() > kPickedFileLimit)
        throw EDocumentoRecebido(QStringLiteral("O documento recebido%1 passou de %2 MiB e não foi lido: o limite é de %2 MiB.")
                                     .arg(de)
                                     .arg(kPickedFileLimit / (1024 * 1024)));
    TLeituraRecebido l;
    TXMLDocument doc;  // the nodes read below live as long as it does
    try {
        doc.LoadFromXML(xml);
        PercorreRecebido(doc.DocumentElement(), l);
    } catch (const std::exception& e) {
        throw EDocumentoRecebido(QStringLiteral("O documento recebido%1 não é um XML válido: %2").arg(de, QString::fromUtf8(e.what())));
    }
    // 1. The document and its key.
    if (l.informacoes.size() != 1)
        throw EDocumentoRecebido(QStringLiteral("O documento recebido%1 não é uma NF-e nem um CT-e: deve ter um único infNFe ou infCte.").arg(de));
    const IXMLNodePtr inf = l.informacoes.first();
    TDocumentoRecebido r;
    r.modelo = inf->LocalName() == QLatin1String("infNFe") ? QStringLiteral("NF-e") : QStringLiteral("CT-e");
    const QString id = inf->Attributes(QStringLiteral("Id"));
    static const QRegularExpression nfe(QStringLiteral("^NFe([0-9]{44})$")), cte(QStringLiteral("^CTe([0-9]{44})$"));
    const QRegularExpressionMatch m = (r.modelo == QLatin1String("NF-e") ? nfe : cte).match(id);
    if (!m.hasMatch())
        throw EDocumentoRecebido(QStringLiteral("A %1 recebida%2 tem um Id inválido: \"%3\".").arg(r.modelo, de, id));
    r.chave = m.captured(1);
    const QString nomeDoc = QStringLiteral("A %1 %2%3").arg(r.modelo, r.chave, de);
    const auto recusa = [&](const QString& motivo) { return EDocumentoRecebido(nomeDoc + QStringLiteral(" foi recusada: ") + motivo); };
    // Another element with the same Id could stand in for the one the signature covers.
    if (l.ids.count(id) != 1) throw EDocumentoRecebido(nomeDoc + QStringLiteral(" repete o Id ") + id + QStringLiteral(" e foi recusada."));
    const IXMLNodePtr emitente = FilhoRecebido(inf, "emit");
    r.emitente = DigitosRecebido(TextoRecebido(emitente, "CNPJ"));
    if (r.emitente.isEmpty()) r.emitente = DigitosRecebido(TextoRecebido(emitente, "CPF"));
    if (r.emitente.isEmpty()) throw recusa(QStringLiteral("não tem o CNPJ nem o CPF do emitente."));
    r.assinatura = DataAssinatura(inf);
    if (!r.assinatura.isValid()) throw recusa(QStringLiteral("não tem uma data de emissão válida (dhEmi)."));

    // 2. The one signature its layout admits, over it, as it is: the issuer's as the last child
    // of the NFe / CTe, and SEFAZ's own in its protocol (never taken as the issuer's). Any
    // other could lend someone's genuine certificate to a changed document.
    if (l.assinaturasDocumento == 0 && l.assinaturasForaDoLugar.isEmpty())
        throw EDocumentoRecebido(nomeDoc + QStringLiteral(" não está assinada e foi recusada."));
    if (!l.assinaturasForaDoLugar.isEmpty())
        throw recusa(QStringLiteral("traz uma assinatura fora do lugar que o leiaute admite (em %1): só a do emitente, como último elemento de <%2>, e a da SEFAZ no protocolo.")
                         .arg(l.assinaturasForaDoLugar.first(), inf->ParentNode() ? inf->ParentNode()->LocalName() : QString()));
    if (l.assinaturasDocumento > 1) throw recusa(QStringLiteral("traz %1 assinaturas do emitente: o leiaute admite uma só.").arg(l.assinaturasDocumento));
    if (l.assinaturasProtocolo > 1) throw recusa(QStringLiteral("traz mais de uma assinatura da SEFAZ."));
    TXmlVerifyResult v;
    try {
        v = VerifyEnvelopedSignature(xml, id);
    } catch (const std::exception& e) {
        throw EDocumentoRecebido(nomeDoc + QStringLiteral(" não pôde ter a assinatura verificada: ") + QString::fromUtf8(e.what()));
    }
    if (!v.FormProblem.isEmpty()) throw recusa(QStringLiteral("a assinatura não segue o leiaute: ") + v.FormProblem);
    // xmlsec's own account of a signature it could not even check stays out of the message.
    if (!v.Valid)
        throw recusa(v.Reason.startsWith(QStringLiteral("A assinatura digital não confere"))
                         ? QStringLiteral("a assinatura não confere: o documento foi alterado depois de assinado.")
                         : QStringLiteral("a assinatura não confere: não pôde ser verificada com o certificado que ela traz."));
    r.assinante = v.SignerSubject;
    r.digest = v.DigestValues.value(id);

    // 3. Whose certificate, valid when.
    const TCertificateInfo cert = DescribeCertificate(v.SignerCertificate);
    if (!cert.Valid) throw recusa(QStringLiteral("a assinatura não traz o certificado do assinante."));
    const qint64 quando = r.assinatura.toSecsSinceEpoch();
    if (quando < cert.NotBefore || quando > cert.NotAfter)
        throw recusa(QStringLiteral("o certificado do assinante (%1) não era válido na emissão, %2: vale de %3 a %4.")
                         .arg(cert.Subject, DataTexto(quando), DataTexto(cert.NotBefore), DataTexto(cert.NotAfter)));
    if (!NomeiaEmitente(cert, r.emitente))
        throw recusa(QStringLiteral("o certificado do assinante (%1) não é do emitente %2.").arg(cert.Subject, r.emitente));

    // 4. SEFAZ's word on this very document: the protocol it carries, or the consultation's.
    if (l.protocolos.size() > 1) throw recusa(QStringLiteral("traz mais de um protocolo da SEFAZ."));
    QDateTime recebimento;
    if (l.protocolos.size() == 1) {
        const IXMLNodePtr prot = FilhoRecebido(l.protocolos.first(), "infProt");
        const QString chaveProt = TextoRecebido(prot, r.modelo == QLatin1String("NF-e") ? "chNFe" : "chCTe");
        if (chaveProt != r.chave)
            throw recusa(QStringLiteral("o protocolo da SEFAZ é da chave \"%1\", não desta.").arg(chaveProt));
        const QString digVal = TextoRecebido(prot, "digVal").simplified().remove(QLatin1Char(' '));
        if (digVal.isEmpty() || digVal != r.digest)
            throw recusa(QStringLiteral("o digVal do protocolo da SEFAZ não confere com a assinatura do documento."));
        recebimento = QDateTime::fromString(TextoRecebido(prot, "dhRecbto"), Qt::ISODate);
        r.protocoloConferido = true;
    }
    const QString consultado = QString(digValSefaz).simplified().remove(QLatin1Char(' '));
    if (!consultado.isEmpty()) {
        if (consultado != r.digest)
            throw recusa(QStringLiteral("o digVal que a SEFAZ responde para a chave não confere com a assinatura do documento: não é o documento que ela autorizou."));
        r.sefazConferiu = true;
    }

    // 5. A certificate past its end proves nothing of a date its holder wrote: the document
    // then needs SEFAZ's word that it was authorised while the certificate was in force.
    const qint64 agora = QDateTime::currentSecsSinceEpoch();
    qint64 momento = agora;
    if (agora > cert.NotAfter) {
        r.certificadoVencido = true;
        if (!r.protocoloConferido && !r.sefazConferiu)
            throw recusa(QStringLiteral("o certificado do assinante (%1) venceu em %2 e o documento não traz o protocolo da SEFAZ: "
                                        "a data de emissão, escrita pelo próprio assinante, não prova que foi assinado antes.")
                             .arg(cert.Subject, DataTexto(cert.NotAfter)));
        if (recebimento.isValid() && recebimento.toSecsSinceEpoch() > cert.NotAfter)
            throw recusa(QStringLiteral("o certificado do assinante (%1) venceu em %2, antes da autorização pela SEFAZ em %3.")
                             .arg(cert.Subject, DataTexto(cert.NotAfter), DataTexto(recebimento.toSecsSinceEpoch())));
        momento = recebimento.isValid() ? recebimento.toSecsSinceEpoch() : quando;
    }

    // 6. Who vouches for it: the roots of the trust folder, through its intermediate
    // authorities or those the signature brought, and its revocation lists.
    const QString pasta = confianca.isEmpty() ? PastaConfiancaDocumentosRecebidos() : confianca;
    if (!pasta.isEmpty()) {
        TTrustMaterial material;
        try {
            material = LoadTrustMaterial(CertificadosConfianca(pasta));
        } catch (const EDocumentoRecebido&) {
            throw;
        } catch (const std::exception& e) {
            throw EDocumentoRecebido(QString::fromUtf8(e.what()));
        }
        if (material.Roots.isEmpty())
            throw EDocumentoRecebido(QStringLiteral("A pasta de certificados confiáveis \"%1\" não tem uma autoridade raiz (certificado autoassinado).").arg(pasta));
        const TCertificateChainCheck c = VerifyCertificateChain(v.SignerCertificate, v.CarriedCertificates, material, momento);
        if (c.Revoked)
            throw recusa(QStringLiteral("o certificado do assinante (%1) foi revogado: consta de uma lista de revogação da pasta %2.").arg(cert.Subject, pasta));
        if (!c.Valid)
            throw recusa(QStringLiteral("o certificado do assinante (%1) não é de uma autoridade confiável da pasta %2.").arg(cert.Subject, pasta));
        r.cadeiaVerificada = true;
    }
    return r;
}

QString LeArquivoDocumentoRecebido(const QString& caminho)
{
    try {
        RefuseFileLargerThan(caminho);
    } catch (const Exception& e) {
        throw EDocumentoRecebido(e.Message());
    }
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw EDocumentoRecebido(QStringLiteral("Não foi possível ler o arquivo ") + caminho);
    // Read no further than the limit, should the file have grown since.
    const QByteArray bytes = f.read(kPickedFileLimit + 1);
    if (bytes.size() > kPickedFileLimit)
        throw EDocumentoRecebido(QStringLiteral("O arquivo %1 passou de %2 MiB e não foi lido: o limite é de %2 MiB.")
                                     .arg(caminho)
                                     .arg(kPickedFileLimit / (1024 * 1024)));
    if (bytes.trimmed().isEmpty()) throw EDocumentoRecebido(QStringLiteral("O arquivo %1 está vazio.").arg(caminho));
    if (bytes.contains('\0')) throw EDocumentoRecebido(QStringLiteral("O arquivo %1 não é um XML: tem conteúdo binário.").arg(caminho));
    return QString::fromUtf8(bytes);
}

TDocumentoRecebido ConfereDocumentoRecebido(const QString& xml, const QString& origem, const QString& digValSefaz)
{
    const TConferenciaRecebido& c = ConferenciaAtual();
    return c ? c(xml, origem) : VerificaDocumentoRecebido(xml, origem, QString(), digValSefaz);
}

TConferenciaRecebido TrocaConferenciaDocumentoRecebido(TConferenciaRecebido nova)
{
    TConferenciaRecebido antiga = std::move(ConferenciaAtual());
    ConferenciaAtual() = std::move(nova);
    return antiga;
}
