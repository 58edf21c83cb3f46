/*
 * Turns a romaneio or a pedido into XML text by streaming it inside a temporary Envelope and Body,
 * then cutting those wrappers out of the finished string. One Escreve overload per type writes the
 * members in a fixed order, and Lista calls back the overload of its item type, so a romaneio
 * descends to its pedidos and from there to entradas and caixas. The cutting compares exact text,
 * so the writer must not be set to indent.
 */
#include "services/integrations/WSIntegracaoSafeTrace.h"
#include <QtCore/QXmlStreamWriter>

using namespace WSIntegracaoSafeTrace;

namespace {

void Texto(QXmlStreamWriter& w, const char* nome, const QString& v)
{
    // An empty or null text still gives its element, without content, so a member is never missing
    // from the output.
    if (v.isEmpty()) w.writeEmptyElement(QString::fromLatin1(nome));
    else w.writeTextElement(QString::fromLatin1(nome), v);
}
// Plain decimal digits without padding: an unset cnpjDestino goes out as 0, not as an empty
// element.
void Numero(QXmlStreamWriter& w, const char* nome, qint64 v) { w.writeTextElement(QString::fromLatin1(nome), QString::number(v)); }

void Escreve(QXmlStreamWriter& w, const entrada& e)
{
    w.writeStartElement(QStringLiteral("entrada"));
    Numero(w, "codigoArquivo", e.codigoArquivo);
    Texto(w, "numeroPedido", e.numeroPedido);
    Texto(w, "dataAbate", e.dataAbate);
    Texto(w, "loteAbate", e.loteAbate);
    Texto(w, "sequencialAbateLote", e.sequencialAbateLote);
    Texto(w, "sexo", e.sexo);
    Texto(w, "idBanda", e.idBanda);
    Numero(w, "qtdeDentes", e.qtdeDentes);
    Texto(w, "acabamento", e.acabamento);
    Texto(w, "pesoCarcacaQuente", e.pesoCarcacaQuente);
    Texto(w, "dataDesossa", e.dataDesossa);
    // Plain text here, while the member of the same name in caixa is an object with a child of its
    // own.
    Texto(w, "loteDesossa", e.loteDesossa);
    Texto(w, "nomeQuarto", e.nomeQuarto);
    Texto(w, "sifFrigorifico", e.sifFrigorifico);
    Texto(w, "razaosocialFrigorifico", e.razaosocialFrigorifico);
    Numero(w, "cnpjFrigorifico", e.cnpjFrigorifico);
    Texto(w, "ufFrigorifico", e.ufFrigorifico);
    Texto(w, "municipioFrigorifico", e.municipioFrigorifico);
    Texto(w, "nomePropriedade", e.nomePropriedade);
    Texto(w, "razaoSocialPropriedade", e.razaoSocialPropriedade);
    Numero(w, "cnpjPropriedade", e.cnpjPropriedade);
    Texto(w, "ufPropriedade", e.ufPropriedade);
    Texto(w, "nirfPropriedade", e.nirfPropriedade);
    Texto(w, "municipioPropriedade", e.municipioPropriedade);
    Texto(w, "latitudePropriedade", e.latitudePropriedade);
    Texto(w, "longitudePropriedade", e.longitudePropriedade);
    Texto(w, "CAR", e.CAR);
    Texto(w, "codPropriedade", e.codPropriedade);
    Texto(w, "nfPropriedade", e.nfPropriedade);
    Texto(w, "GTA", e.GTA);
    Texto(w, "sifDesossa", e.sifDesossa);
    w.writeEndElement();
}

void Escreve(QXmlStreamWriter& w, const caixa& c)
{
    w.writeStartElement(QStringLiteral("caixa"));
    Numero(w, "codigoArquivo", c.codigoArquivo);
    Texto(w, "numeroPedido", c.numeroPedido);
    Numero(w, "codigoProduto", c.codigoProduto);
    Texto(w, "nomeProduto", c.nomeProduto);
    Texto(w, "pesoLiquidoProduto", c.pesoLiquidoProduto);
    Texto(w, "idCaixa", c.idCaixa);
    Texto(w, "dataDesossa", c.dataDesossa);
    // The box's deboning batch is an object of its own, written at its member's place.
    if (c.loteDesossa) {
        w.writeStartElement(QStringLiteral("loteDesossa"));
        Texto(w, "inter", c.loteDesossa->inter);
        w.writeEndElement();
    } else {
        // A null pointer gives a childless element; a batch whose inter is empty gives one that
        // still holds an inter element.
        w.writeEmptyElement(QStringLiteral("loteDesossa"));
    }
    Texto(w, "sifFrigorifico", c.sifFrigorifico);
    Texto(w, "numeroNota", c.numeroNota);
    Texto(w, "palete", c.palete);
    Numero(w, "cnpjDestino", c.cnpjDestino);
    w.writeEndElement();
}

// Lista needs this declared ahead of it: the template sees only the overloads declared before it,
// and argument-dependent lookup does not reach into an unnamed namespace. The Escreve of a new
// item type must be declared above Lista too.
void Escreve(QXmlStreamWriter& w, const pedido& p);

template <class T>
void Lista(QXmlStreamWriter& w, const char* nome, const std::vector<T>& itens)
{
    if (itens.empty()) {
        w.writeEmptyElement(QString::fromLatin1(nome));
        return;
    }
    w.writeStartElement(QString::fromLatin1(nome));
    for (const T& i : itens) Escreve(w, i);
    w.writeEndElement();
}

void Escreve(QXmlStreamWriter& w, const pedido& p)
{
    w.writeStartElement(QStringLiteral("pedido"));
    Texto(w, "tipoProteina", p.tipoProteina);
    Texto(w, "numeroPedido", p.numeroPedido);
    Texto(w, "emailRetorno", p.emailRetorno);
    Texto(w, "sifFrigorifico", p.sifFrigorifico);
    Texto(w, "siglaWebService", p.siglaWebService);
    Lista(w, "entradas", p.entradas);
    Lista(w, "caixas", p.caixas);
    w.writeEndElement();
}

void Escreve(QXmlStreamWriter& w, const romaneio& r)
{
    w.writeStartElement(QStringLiteral("romaneio"));
    Lista(w, "pedidos", r.pedidos);
    w.writeEndElement();
}

// The document Envelope/Body around the object, then the wrappers taken away, each at
// its first occurrence and in this order, as the service reads it.
template <class T>
QString SerializaObjetoSafeTrace(const T& objeto)
{
    QString texto;
    QXmlStreamWriter w(&texto);
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeStartElement(QStringLiteral("Envelope"));
    w.writeStartElement(QStringLiteral("Body"));
    Escreve(w, objeto);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    // The declaration on a line of its own, as the document's text has it.
    const int fimDeclaracao = texto.indexOf(QStringLiteral("?>"));
    // The offset of 2 steps over the mark itself: found at 19, the break goes in at 21.
    if (fimDeclaracao >= 0) texto.insert(fimDeclaracao + 2, QLatin1Char('\n'));
    // The longer pair must come first. For a romaneio it removes all three wrappers and the
    // shorter pair then finds nothing; for a pedido it finds nothing and the shorter pair does the
    // work. In the reverse order the romaneio element would stay. Member values cannot match,
    // because the writer escapes their angle brackets.
    for (const char* retira : {"<Envelope><Body><romaneio>", "</romaneio></Body></Envelope>", "<Envelope><Body>", "</Body></Envelope>"}) {
        const int i = texto.indexOf(QLatin1String(retira));
        if (i >= 0) texto.remove(i, int(qstrlen(retira)));
    }
    // Drops the line break that the writer puts after the last element.
    return texto.trimmed();
}

} // namespace

QString GerarXmlSafeTrace(const romaneio& r) { return SerializaObjetoSafeTrace(r); }
QString GerarXmlSafeTrace(const pedido& p) { return SerializaObjetoSafeTrace(p); }
