#include "xml/retornos/U_RetornoSefaz.h"
#include "platform/core/Exceptions.h"
#include "platform/xml/XMLDoc.h"
#include "shell/routines/Rotinas.h"
#include <functional>

namespace {

using TVisitaSefaz = std::function<void(const QString& nome, const IXMLNodePtr& no)>;

// The element children of a node, in document order (whitespace never counts).
void PercorreSefaz(const IXMLNodePtr& no, const TVisitaSefaz& visita)
{
    if (!no) return;
    TXMLNodeList& filhos = no->ChildNodes();
    for (int i = 0; i < filhos.Count(); ++i) {
        IXMLNodePtr f = filhos.Get(i);
        if (f->NodeType() == ntElement) visita(f->NodeName(), f);
    }
}

// The first element child: the infProt / infEvento wrapper of the schemas.
IXMLNodePtr PrimeiroFilhoSefaz(const IXMLNodePtr& no)
{
    IXMLNodePtr primeiro;
    PercorreSefaz(no, [&](const QString&, const IXMLNodePtr& f) {
        if (!primeiro) primeiro = f;
    });
    return primeiro;
}

QString TextoSefaz(const IXMLNodePtr& no) { return no ? no->Text() : QString(); }

// A named child looked up directly; absent raises.
IXMLNodePtr FilhoObrigatorioSefaz(const IXMLNodePtr& no, const QString& nome)
{
    IXMLNodePtr achado;
    PercorreSefaz(no, [&](const QString& n, const IXMLNodePtr& f) {
        if (!achado && n == nome) achado = f;
    });
    if (!achado) throw Exception(QStringLiteral("Elemento ") + nome + QStringLiteral(" não encontrado no retorno da SEFAZ."));
    return achado;
}

QStringList* ListaXmlSefaz(const QString& xml) { return new QStringList(xml.split(QLatin1Char('\n'))); }

// Parses the reply and hands its root to the reader; a reply without a root leaves
// the record untouched (the reader is not called).
template <class Leitor> void LeRespostaSefaz(const QString& xml, TRetornoManager& retorno, Leitor leitor)
{
    TXMLDocument doc;
    doc.LoadFromXML(xml);
    IXMLNodePtr raiz = doc.DocumentElement();
    if (!raiz) return;
    TRetornoManager r;
    leitor(raiz, r);
    r.XML = ListaXmlSefaz(xml);
    retorno = r;
}

void LeProtocoloSefaz(const IXMLNodePtr& prot, const char* tagChave, TRetornoManager& r, QString TRetornoManager::*protocolo,
                      QString TRetornoManager::*data, const char* tagData = "dhRecbto")
{
    PercorreSefaz(PrimeiroFilhoSefaz(prot), [&](const QString& n, const IXMLNodePtr& f) {
        if (n == QLatin1String(tagChave)) r.chaveAcesso = f->Text();
        else if (n == QLatin1String("nProt")) r.*protocolo = f->Text();
        else if (n == QLatin1String(tagData)) r.*data = ConverteDataHoraSefaz(f->Text());
    });
}

// An event of a situation reply, read only for the codes asked.
void LeEventoSituacaoSefaz(const IXMLNodePtr& retEvento, const char* tagChave, TRetornoManager& r, bool aceitaEncerramento)
{
    IXMLNodePtr inf = PrimeiroFilhoSefaz(retEvento);
    if (!inf) return;
    const QString tipo = FilhoObrigatorioSefaz(inf, QStringLiteral("tpEvento"))->Text();
    if (tipo == QStringLiteral("110111"))
        LeProtocoloSefaz(retEvento, tagChave, r, &TRetornoManager::protocoloCancelamento, &TRetornoManager::dataCancelamento,
                         "dhRegEvento");
    else if (aceitaEncerramento && tipo == QStringLiteral("110112"))
        LeProtocoloSefaz(retEvento, tagChave, r, &TRetornoManager::protocoloEncerramento, &TRetornoManager::dataEncerramento,
                         "dhRegEvento");
}

} // namespace

void lerRetornoSefaz(const QString& xml, TRetornoManager& retorno)
{
    LeRespostaSefaz(xml, retorno, [](const IXMLNodePtr& raiz, TRetornoManager& r) {
        PercorreSefaz(raiz, [&](const QString& n, const IXMLNodePtr& f) {
            if (n == QLatin1String("cStat")) r.situacao = f->Text();
            else if (n == QLatin1String("xMotivo")) r.descricaoRetorno = f->Text();
        });
    });
}

void LeRetornoEnvioCTeMDFe(const QString& xml, TRetornoManager& retorno)
{
    LeRespostaSefaz(xml, retorno, [](const IXMLNodePtr& raiz, TRetornoManager& r) {
        r.situacao = FilhoObrigatorioSefaz(raiz, QStringLiteral("cStat"))->Text();
        r.descricaoSituacao = FilhoObrigatorioSefaz(raiz, QStringLiteral("xMotivo"))->Text();
        PercorreSefaz(raiz, [&](const QString& n, const IXMLNodePtr& f) {
            if (n == QLatin1String("infRec")) {
                bool lido = false;
                PercorreSefaz(f, [&](const QString& m, const IXMLNodePtr& g) {
                    if (!lido && m == QLatin1String("nRec")) {
                        r.recibo = g->Text();
                        lido = true;
                    }
                });
            } else if (n == QLatin1String("protMDFe")) {
                LeProtocoloSefaz(f, "chMDFe", r, &TRetornoManager::protocolo, &TRetornoManager::dataAutorizacao);
            } else if (n == QLatin1String("protCTe")) {
                LeProtocoloSefaz(f, "chCTe", r, &TRetornoManager::protocolo, &TRetornoManager::dataAutorizacao);
            }
        });
    });
}

void LeSituacaoProtocoloCTeMDFe(const QString& xml, TRetornoManager& retorno)
{
    int p = xml.indexOf(QStringLiteral("<protCTe"));
    if (p < 0) p = xml.indexOf(QStringLiteral("<protMDFe"));
    if (p < 0) return;
    const QString protocolo = xml.mid(p);
    const QString cStat = ExtraiValorTag(protocolo, QStringLiteral("<cStat"), QStringLiteral("</cStat"));
    if (cStat.trimmed().isEmpty()) return;
    retorno.situacao = cStat;
    retorno.descricaoSituacao = ExtraiValorTag(protocolo, QStringLiteral("<xMotivo"), QStringLiteral("</xMotivo"));
}

void LeRetornoEventoCTe(const QString& xml, TRetornoManager& retorno)
{
    LeRespostaSefaz(xml, retorno, [](const IXMLNodePtr& raiz, TRetornoManager& r) {
        const bool raizEvento = raiz->NodeName() == QStringLiteral("retEventoCTe");
        PercorreSefaz(raiz, [&](const QString& n, const IXMLNodePtr& f) {
            if (n == QLatin1String("infEvento") && raizEvento) {
                PercorreSefaz(f, [&](const QString& m, const IXMLNodePtr& g) {
                    if (m == QLatin1String("chCTe")) r.chaveAcesso = g->Text();
                    else if (m == QLatin1String("nProt")) r.protocolo = g->Text();
                    else if (m == QLatin1String("dhRegEvento")) r.dataAutorizacao = ConverteDataHoraSefaz(g->Text());
                    else if (m == QLatin1String("cStat")) r.situacao = g->Text();
                    else if (m == QLatin1String("xMotivo")) r.descricaoSituacao = g->Text();
                });
            } else if (n == QLatin1String("retEnvEvento")) {
                PercorreSefaz(f, [&](const QString& m, const IXMLNodePtr& g) {
                    if (m != QLatin1String("retEvento")) return;
                    PercorreSefaz(PrimeiroFilhoSefaz(g), [&](const QString& k, const IXMLNodePtr& h) {
                        if (k == QLatin1String("xMotivo")) r.descricaoRetorno = h->Text();
                        else if (k == QLatin1String("cStat")) r.situacao = h->Text();
                        else if (k == QLatin1String("dhRegEvento")) r.dataAutorizacao = ConverteDataHoraSefaz(h->Text());
                        else if (k == QLatin1String("nProt")) r.protocolo = h->Text();
                    });
                });
            }
        });
    });
}

void LeRetornoConsultaComponente(const QString& xml, const QString& chave, const QString& tagChave, TRetornoManager& retorno)
{
    try {
        LeRetornoConsultaSituacao(xml, retorno);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        if (!xml.contains(QStringLiteral("cStat"))) throw;
        retorno = TRetornoManager();
        retorno.situacao = ExtraiValorTag(xml, QStringLiteral("<cStat"), QStringLiteral("</cStat"));
        retorno.protocolo = ExtraiValorTag(xml, QStringLiteral("<nProt"), QStringLiteral("</nProt"));
        // Without a key tag the key is the one asked for.
        if (!tagChave.isEmpty()) retorno.chaveAcesso = ExtraiValorTag(xml, QLatin1Char('<') + tagChave, QStringLiteral("</") + tagChave);
        retorno.descricaoSituacao = ExtraiValorTag(xml, QStringLiteral("<xMotivo"), QStringLiteral("</xMotivo"));
    }
    if (retorno.chaveAcesso.isEmpty()) retorno.chaveAcesso = chave;
}

void LeRetornoConsultaSituacao(const QString& xml, TRetornoManager& retorno)
{
    LeRespostaSefaz(xml, retorno, [](const IXMLNodePtr& raiz, TRetornoManager& r) {
        PercorreSefaz(raiz, [&](const QString& n, const IXMLNodePtr& f) {
            if (n == QLatin1String("cStat")) r.situacao = f->Text();
            else if (n == QLatin1String("xMotivo")) r.descricaoSituacao = f->Text();
            else if (n == QLatin1String("protNFe"))
                LeProtocoloSefaz(f, "chNFe", r, &TRetornoManager::protocolo, &TRetornoManager::dataAutorizacao);
            else if (n == QLatin1String("retCancNFe"))
                LeProtocoloSefaz(f, "chNFe", r, &TRetornoManager::protocoloCancelamento, &TRetornoManager::dataCancelamento);
            else if (n == QLatin1String("protMDFe"))
                LeProtocoloSefaz(f, "chMDFe", r, &TRetornoManager::protocolo, &TRetornoManager::dataAutorizacao);
            else if (n == QLatin1String("protCTe"))
                LeProtocoloSefaz(f, "chCTe", r, &TRetornoManager::protocolo, &TRetornoManager::dataAutorizacao);
            else if (n == QLatin1String("procEventoNFe") || n == QLatin1String("procEventoCTe") || n == QLatin1String("procEventoMDFe")) {
                const QString filho = n == QLatin1String("procEventoNFe") ? QStringLiteral("retEvento")
                                      : n == QLatin1String("procEventoCTe") ? QStringLiteral("retEventoCTe")
                                                                            : QStringLiteral("retEventoMDFe");
                const char* chave = n == QLatin1String("procEventoNFe") ? "chNFe" : n == QLatin1String("procEventoCTe") ? "chCTe" : "chMDFe";
                PercorreSefaz(f, [&](const QString& m, const IXMLNodePtr& g) {
                    if (m == filho) LeEventoSituacaoSefaz(g, chave, r, n == QLatin1String("procEventoMDFe"));
                });
            } else if (n == QLatin1String("retEnvEvento")) {
                PercorreSefaz(f, [&](const QString& m, const IXMLNodePtr& g) {
                    if (m != QLatin1String("retEvento")) return;
                    PercorreSefaz(PrimeiroFilhoSefaz(g), [&](const QString& k, const IXMLNodePtr& h) {
                        if (k == QLatin1String("cStat")) r.situacao = h->Text();
                        else if (k == QLatin1String("xMotivo")) r.descricaoSituacao = h->Text();
                        else if (k == QLatin1String("chNFe")) r.chaveAcesso = h->Text();
                        else if (k == QLatin1String("nProt")) r.protocoloCancelamento = h->Text();
                        else if (k == QLatin1String("dhRegEvento")) r.dataCancelamento = ConverteDataHoraSefaz(h->Text());
                    });
                });
            }
        });
    });
}

void LeRetornoReciboNFe(const QString& xml, int quantidadeDocumentos, TRetornoRecibo& retorno)
{
    TXMLDocument doc;
    doc.LoadFromXML(xml);
    IXMLNodePtr raiz = doc.DocumentElement();
    if (!raiz) return;
    TRetornoRecibo r;
    r.protNFe.SetLength(quantidadeDocumentos);
    int proximo = 0;
    PercorreSefaz(raiz, [&](const QString& n, const IXMLNodePtr& f) {
        if (n == QLatin1String("nRec")) r.nRec = f->Text();
        else if (n == QLatin1String("cStat")) r.cStat = f->Text();
        else if (n == QLatin1String("xMotivo")) r.xMotivo = f->Text();
        else if (n == QLatin1String("dhRecbto")) r.dhRecbto = ConverteDataHoraSefaz(f->Text());
        else if (n == QLatin1String("protNFe") && proximo < quantidadeDocumentos) {
            // Surplus protocols are ignored: nothing is written past the list.
            TRetornoManager& e = r.protNFe[proximo++];
            PercorreSefaz(PrimeiroFilhoSefaz(f), [&](const QString& k, const IXMLNodePtr& h) {
                if (k == QLatin1String("chNFe")) e.chaveAcesso = h->Text();
                else if (k == QLatin1String("cStat")) e.situacao = h->Text();
                else if (k == QLatin1String("nProt")) e.protocolo = h->Text();
                else if (k == QLatin1String("dhRecbto")) e.dataAutorizacao = ConverteDataHoraSefaz(h->Text());
                else if (k == QLatin1String("xMotivo")) e.descricaoSituacao = h->Text();
            });
            e.XML = ListaXmlSefaz(xml);
        }
    });
    retorno = r;
}

void LeRetornoEvento(const QString& xml, TRetornoManager& retorno)
{
    LeRespostaSefaz(xml, retorno, [](const IXMLNodePtr& raiz, TRetornoManager& r) {
        // The batch's reply is read the same whether it comes alone or wrapped.
        auto leLote = [&r](const IXMLNodePtr& f) {
            PercorreSefaz(f, [&](const QString& m, const IXMLNodePtr& g) {
                if (m != QLatin1String("retEvento")) return;
                PercorreSefaz(PrimeiroFilhoSefaz(g), [&](const QString& k, const IXMLNodePtr& h) {
                    if (k == QLatin1String("chNFe")) r.chaveAcesso = h->Text();
                    else if (k == QLatin1String("cStat")) r.codigoRetorno = h->Text();
                    else if (k == QLatin1String("nProt")) r.protocoloCancelamento = h->Text();
                    else if (k == QLatin1String("dhRegEvento")) r.dataCancelamento = ConverteDataHoraSefaz(h->Text());
                    else if (k == QLatin1String("xMotivo")) r.descricaoRetorno = h->Text();
                    else if (k == QLatin1String("xEvento")) r.descricaoRetorno = r.descricaoRetorno + QStringLiteral(". ") + h->Text();
                });
            });
        };
        if (raiz->NodeName() == QLatin1String("retEnvEvento")) {
            leLote(raiz);
            return;
        }
        PercorreSefaz(raiz, [&](const QString& n, const IXMLNodePtr& f) {
            if (n == QLatin1String("retEnvEvento")) {
                leLote(f);
            } else if (n == QLatin1String("infEvento")) {
                PercorreSefaz(f, [&](const QString& k, const IXMLNodePtr& h) {
                    if (k == QLatin1String("chCTe") || k == QLatin1String("chMDFe")) r.chaveAcesso = h->Text();
                    else if (k == QLatin1String("nProt")) r.protocoloCancelamento = h->Text();
                    else if (k == QLatin1String("cStat")) r.situacao = h->Text();
                    else if (k == QLatin1String("dhRegEvento")) r.dataCancelamento = ConverteDataHoraSefaz(h->Text());
                    else if (k == QLatin1String("xMotivo")) r.descricaoSituacao = h->Text();
                });
            }
        });
    });
}

void LeRetornoInutilizacao(const QString& xml, TRetornoManager& retorno)
{
    LeRespostaSefaz(xml, retorno, [](const IXMLNodePtr& raiz, TRetornoManager& r) {
        PercorreSefaz(raiz, [&](const QString& n, const IXMLNodePtr& f) {
            if (n != QLatin1String("infInut")) return;
            PercorreSefaz(f, [&](const QString& k, const IXMLNodePtr& h) {
                if (k == QLatin1String("cStat")) r.codigoRetorno = h->Text();
                else if (k == QLatin1String("dhRecbto")) r.dataAutorizacao = ConverteDataHoraSefaz(h->Text());
                else if (k == QLatin1String("xMotivo")) r.descricaoRetorno = h->Text();
                else if (k == QLatin1String("nProt")) r.protocolo = h->Text();
            });
        });
    });
}

void LeRetornoResumoNFe(const QString& xml, TRetornoManager& retorno)
{
    LeRespostaSefaz(xml, retorno, [](const IXMLNodePtr& raiz, TRetornoManager& r) {
        PercorreSefaz(raiz, [&](const QString& n, const IXMLNodePtr& f) {
            if (n == QLatin1String("cStat") || n == QLatin1String("cSitNFe")) r.situacao = f->Text();
            else if (n == QLatin1String("xMotivo")) r.descricaoSituacao = f->Text();
            else if (n == QLatin1String("protNFe")) {
                PercorreSefaz(PrimeiroFilhoSefaz(f), [&](const QString& k, const IXMLNodePtr& h) {
                    if (k == QLatin1String("cStat")) r.situacao = h->Text();
                    else if (k == QLatin1String("xMotivo")) r.descricaoSituacao = h->Text();
                    else if (k == QLatin1String("chNFe")) r.chaveAcesso = h->Text();
                    else if (k == QLatin1String("nProt")) r.protocolo = h->Text();
                    else if (k == QLatin1String("dhRecbto")) r.dataAutorizacao = ConverteDataHoraSefaz(h->Text());
                });
            } else if (n == QLatin1String("resNFe")) {
                PercorreSefaz(f, [&](const QString& k, const IXMLNodePtr& h) {
                    if (k == QLatin1String("cSitNFe")) r.situacao = h->Text();
                    else if (k == QLatin1String("chNFe")) r.chaveAcesso = h->Text();
                    else if (k == QLatin1String("nProt")) r.protocolo = h->Text();
                    else if (k == QLatin1String("dhRecbto")) r.dataAutorizacao = ConverteDataHoraSefaz(h->Text());
                });
            }
        });
    });
}

QString LeDocZipDistribuicao(const QString& xml)
{
    TXMLDocument doc;
    doc.LoadFromXML(xml);
    QString resultado;
    PercorreSefaz(doc.DocumentElement(), [&](const QString& n, const IXMLNodePtr& f) {
        if (n != QLatin1String("loteDistDFeInt")) return;
        IXMLNodePtr primeiro = PrimeiroFilhoSefaz(f);
        if (primeiro && primeiro->NodeName() == QStringLiteral("docZip")) resultado = TextoSefaz(primeiro);
    });
    return resultado;
}

QString ConverteCStatSituacao(int cStat)
{
    switch (cStat) {
    case 1: case 100: case 138: return QStringLiteral("A");
    case 3: case 101: case 135: case 151: return QStringLiteral("C");
    case 103: case 104: case 105: case 204: case 501: return QStringLiteral("P");
    case 110: return QStringLiteral("G");
    case 132: return QStringLiteral("E");
    case 656: return QStringLiteral("X");
    default: return QStringLiteral("D");
    }
}

QString ConverteDataHoraSefaz(const QString& dataHora)
{
    const QString t = TrocaCaractere(dataHora.left(19), QLatin1Char('T'), QLatin1Char(' '));
    return t.mid(8, 2) + QStringLiteral("/") + t.mid(5, 2) + QStringLiteral("/") + t.mid(0, 4) + QStringLiteral(" ") + t.mid(11, 8);
}

QString FormataDataHoraEvento(const QDateTime& dataHora, const QString& fuso)
{
    return dataHora.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T") + dataHora.toString(QStringLiteral("HH:mm:ss")) + fuso;
}

QString ExtraiValorTag(const QString& texto, const QString& abertura, const QString& fechamento)
{
    const int inicio = texto.indexOf(abertura);
    if (inicio < 0) return QString();
    const int de = inicio + abertura.size() + 1;
    const int ate = texto.indexOf(fechamento);
    return ate > de ? texto.mid(de, ate - de) : QString();
}
