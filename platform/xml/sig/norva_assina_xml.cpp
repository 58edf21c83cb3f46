// norva_assina_xml: signs an NF-e or CT-e (its infNFe / infCte) with a PEM key and
// certificate, as its issuer would, for the demo's own documents (scripts/demo_documentos.py
// makes them). Not a part of the module.
//
//   norva_assina_xml KEY.pem CERT.pem < document.xml > signed.xml
//
// The key is read from its file only; nothing of it is written anywhere else.
#include "platform/xml/sig/XmlSignature.h"
#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <exception>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: norva_assina_xml KEY.pem CERT.pem < document.xml > signed.xml\n", stderr);
        return 2;
    }
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) return 2;
    const QString xml = QString::fromUtf8(in.readAll());
    try {
        TXmlSigner s;
        s.LoadPem(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
        const QByteArray out = s.Sign(xml).toUtf8();
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "norva_assina_xml: %s\n", e.what());
        return 1;
    }
    return 0;
}
