#include "xml/recebidos/U_DocumentoRecebido.h"
#include "platform/xml/XMLDoc.h"
#include "platform/xml/sig/XmlSignature.h"
#include "shell/ModuleSettings.h"
#include <QtCore/QDir>
#include <QtCore/QRegularExpression>

namespace {

struct TLeituraRecebido {
    QList<IXMLNodePtr> informacoes;  // every infNFe / infCte
    QStringList ids;                 // every Id attribute of the document
};

void PercorreRecebido(const IXMLNodePtr& no, TLeituraRecebido& l)
{
    if (!no || no->NodeType() != ntElement) return;
    const QString nome = no->LocalName();
    if (nome == QLatin1String("infNFe") || nome == QLatin1String("infCte")) l.informacoes << no;
    if (no->HasAttribute(QStringLiteral("Id"))) l.ids << no->Attributes(QStringLiteral("Id"));
    TXMLNodeList& filhos = no->ChildNodes();
    for (int i = 0; i < filhos.Count(); ++i) PercorreRecebido(filhos.Get(i), l);
}

QStringList CertificadosConfianca(const QString& pasta)
{
    const QDir dir(pasta);
    if (!dir.exists())
        throw EDocumentoRecebido(QStringLiteral("A pasta de certificados confiáveis \"%1\" não existe.").arg(pasta));
    QStringList arquivos;
    for (const QString& nome : dir.entryList({QStringLiteral("*.pem"), QStringLiteral("*.crt"), QStringLiteral("*.cer")}, QDir::Files, QDir::Name))
        arquivos << dir.filePath(nome);
    if (arquivos.isEmpty())
        throw EDocumentoRecebido(QStringLiteral("A pasta de certificados confiáveis \"%1\" não tem certificados.").arg(pasta));
    return arquivos;
}

} // namespace

QString PastaConfiancaDocumentosRecebidos()
{
    return ModuleSettings::Value(QStringLiteral("edoc/PastaConfianca"), QString(), "NORVA_EDOC_CONFIANCA").trimmed();
}

TDocumentoRecebido VerificaDocumentoRecebido(const QString& xml, const QString& origem, const QString& confianca)
{
    const QString de = origem.isEmpty() ? QString() : QStringLiteral(" (") + origem + QLatin1Char(')');
    TLeituraRecebido l;
    TXMLDocument doc;  // the nodes read below live as long as it does
    try {
        doc.LoadFromXML(xml);
        PercorreRecebido(doc.DocumentElement(), l);
    } catch (const std::exception& e) {
        throw EDocumentoRecebido(QStringLiteral("O documento recebido%1 não é um XML válido: %2").arg(de, QString::fromUtf8(e.what())));
    }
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
    // Another element with the same Id could stand in for the one the signature covers.
    if (l.ids.count(id) != 1) throw EDocumentoRecebido(nomeDoc + QStringLiteral(" repete o Id ") + id + QStringLiteral(" e foi recusada."));

    const QString pasta = confianca.isEmpty() ? PastaConfiancaDocumentosRecebidos() : confianca;
    const QStringList confiaveis = pasta.isEmpty() ? QStringList() : CertificadosConfianca(pasta);
    TXmlVerifyResult v;
    try {
        v = VerifyXmlSignature(xml, confiaveis);
    } catch (const std::exception& e) {
        throw EDocumentoRecebido(nomeDoc + QStringLiteral(" não pôde ter a assinatura verificada: ") + QString::fromUtf8(e.what()));
    }
    if (v.SignatureCount == 0) throw EDocumentoRecebido(nomeDoc + QStringLiteral(" não está assinada e foi recusada."));
    if (!v.Valid)
        throw EDocumentoRecebido(nomeDoc + QStringLiteral(" foi recusada: a assinatura não confere (") + v.Reason + QStringLiteral(")."));
    if (!v.ReferenceIds.contains(id))
        throw EDocumentoRecebido(nomeDoc + QStringLiteral(" foi recusada: a assinatura não cobre o ") + inf->LocalName() + QStringLiteral(" ")
                                 + id + QStringLiteral("."));
    r.assinante = v.SignerSubject;
    r.cadeiaVerificada = !confiaveis.isEmpty();
    return r;
}
