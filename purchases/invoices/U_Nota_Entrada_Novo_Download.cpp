// The forced download of a destined document's XML: before a purchase invoice is generated
// from a document of the XML tab, its processed XML must be stored. SEFAZ's distribution is
// asked for it through the NF-e component (by the access key) or the CT-e component (by the
// 15-digit NSU); the processed document it returns is stored with the distribution record
// marked downloaded, in one transaction. When SEFAZ has only the summary, the run that
// asked must stop (vAborta) until the recipient has acknowledged the document.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "xml/retornos/U_RetornoSefaz.h"
#include "platform/core/Exceptions.h"
#include "platform/edoc/EdocSetup.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/xml/XMLDoc.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "xml/recebidos/U_DocumentoRecebido.h"
#include <memory>
#include <vector>

namespace {

const QString kNamespaceNFeDownload = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kNamespaceCTeDownload = QStringLiteral("http://www.portalfiscal.inf.br/cte");

struct TDocZipDownload {
    QString schema;
    QString conteudo;  // Base64 of the gzip stream
};

// The packed documents of a distribution reply, in order, with their schema names.
std::vector<TDocZipDownload> DocumentosDistribuidos(const QString& resposta, const QString& caminho, const QString& prefixo,
                                                    const QString& uri)
{
    TXMLDocument dom;
    dom.LoadFromXML(resposta);
    std::vector<TDocZipDownload> docs;
    IXMLNodePtr raiz = dom.DocumentElement();
    if (!raiz) return docs;
    for (const IXMLNodePtr& n : raiz->SelectNodes(caminho, {{prefixo, uri}}))
        docs.push_back({n->Attributes(QStringLiteral("schema")), n->Text()});
    return docs;
}

// A processed document (NF-e or CT-e with its protocol) as opposed to a summary or an event.
bool DocumentoProcessado(const QString& xml)
{
    return xml.contains(QLatin1String("<nfeProc")) || xml.contains(QLatin1String("<cteProc")) ||
           xml.contains(QLatin1String(":nfeProc")) || xml.contains(QLatin1String(":cteProc"));
}

// One forced download: the list row's document and how the download went.
struct TDownloadXml {
    TF_Nota_Entrada_Novo& f;
    QString chave, especie;
    Variant idConsulta;
    double empresa = 0;
    QString nsu;
    QString cnpjLista;  // the interested party chosen in the list; empty for "<Todas>"
    QString resultado, recusa;
    bool soResumo = false;
};

// A component without its settings file keeps no company: the company's own state and
// CNPJ then stand, as its e-document parameters give them.
QString DaEmpresaDownload(TDownloadXml& d, const QString& doComponente, const char* campo)
{
    if (!doComponente.isEmpty()) return doComponente;
    ReabreConsulta(d.f.Q_ParametrosEDoc, {{"CODIGO_EMPRESA", Variant(d.empresa)}});
    return d.f.Q_ParametrosEDoc.IsEmpty() ? QString() : d.f.Q_ParametrosEDoc.FieldByName(QLatin1String(campo)).AsString();
}

// The interested party asked about: the one chosen in the list, else the company's.
QString InteressadoDownload(TDownloadXml& d, const QString& doComponente)
{
    return d.cnpjLista.isEmpty() ? DaEmpresaDownload(d, doComponente, "CNPJ") : d.cnpjLista;
}

// SEFAZ hands on what the issuer sent: it is stored only once it proved whose it is; a
// refused one leaves the record as it was and stops the run that asked.
void GuardaXmlDownload(TDownloadXml& d, const QString& xml, const QString& marca)
{
    try {
        ConfereDocumentoRecebido(xml, QStringLiteral("distribuição da SEFAZ"));
    } catch (const EDocumentoRecebido& e) {
        d.recusa = e.Message();
        d.f.vAborta = true;
        return;
    }
    TOwnTransaction tx(d.f.Q_ImportaXML.Database());
    Executa(NotaEntradaNovoSQL::InsereXmlDestinado(), {{"chave", Variant(d.chave)},
                                                       {"id_mdeconsultaretorno", d.idConsulta},
                                                       {"tipo_consulta", Variant(d.especie)},
                                                       {"arquivo_xml", Variant(xml)}});
    Executa(marca, {{"id_mdeconsultaretorno", d.idConsulta}});
    tx.Commit();
}

// Only the summary: a stored XML of the key that is not a processed document is stale
// and goes; a processed one stays, whatever the summary says.
void SoResumoDownload(TDownloadXml& d)
{
    d.f.ExibirResultado(QStringLiteral("Xml completo ainda não disponível, caso a chave não possua um manifesto de ciência execute-o "
                                       "novamente e aguarde até a Sefaz disponibilizar o arquivo completo."),
                        clBlue);
    TQuery& v = d.f.Q_VerificaXML;
    v.Close();
    v.ParamByName(QStringLiteral("chave")).AsString(d.chave);
    v.Open();
    if (!v.IsEmpty() && !DocumentoProcessado(v.FieldByName(QStringLiteral("ARQUIVO_XML")).AsString()))
        ExecutaTransacao(NotaEntradaNovoSQL::ExcluiXml(), {{"id_xmlnfe", v.FieldByName(QStringLiteral("ID_XMLNFE")).Value()}});
    v.Close();
    d.f.vAborta = true;
    d.soResumo = true;
}

// What the reply of the kind's distribution brings: the processed document (the packed
// one whose schema names it, not merely the first) is stored; a reply ending on a summary
// has only the summary.
template <class TComponente>
void TrataDistribuicaoDownload(TDownloadXml& d, TComponente& componente, const QString& resposta, const QString& prefixo, const QString& uri,
                               const char* processado, const char* resumo, const QString& marca)
{
    TRetornoManager retorno;
    LeRetornoResumoNFe(resposta, retorno);
    const std::vector<TDocZipDownload> docs = DocumentosDistribuidos(resposta, QStringLiteral("//") + prefixo + QStringLiteral(":docZip"), prefixo, uri);
    const QString ultimo = docs.empty() ? QString() : docs.back().schema;
    const TDocZipDownload* proc = nullptr;
    for (const TDocZipDownload& doc : docs)
        if (doc.schema.contains(QLatin1String(processado))) {
            proc = &doc;
            break;
        }
    if (retorno.situacao == QLatin1String("138") && proc) {
        GuardaXmlDownload(d, componente.DescompactarXMLZip(proc->conteudo), marca);
        if (d.recusa.isEmpty()) d.resultado = QStringLiteral("AUTORIZADA");
    } else if (ultimo.contains(QLatin1String(resumo))) {
        SoResumoDownload(d);
    }
}

// An NF-e is asked for by its access key; a failed consultation is told and passes on.
void BaixaNFeDownload(TDownloadXml& d)
{
    try {
        std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(d.empresa);
        const QString orgao = d.f.BuscarCodigoOrgaoPorUF(DaEmpresaDownload(d, nfe->UF, "UF"));
        d.f.ExibirResultado(QStringLiteral("Executando download da NFe."), clBlack);
        const QString resposta = nfe->ConsultarDistribuicaoDFeChave(orgao, InteressadoDownload(d, nfe->CNPJ), d.chave);
        TrataDistribuicaoDownload(d, *nfe, resposta, QStringLiteral("nfe"), kNamespaceNFeDownload, "procNFe", "resNFe",
                                  NotaEntradaNovoSQL::MarcaDownloadNFe());
    } catch (const EAbort&) {
        throw;
    } catch (...) {
        d.f.ExibirResultado(QStringLiteral("Indisponibilidade na consulta com a Sefaz, aguarde e tente novamente mais tarde."), clRed);
        throw;
    }
}

// A CT-e is asked for by its 15-digit NSU.
void BaixaCTeDownload(TDownloadXml& d)
{
    std::unique_ptr<TspdCTe> cte = CriaComponenteCTe(d.empresa);
    const QString orgao = d.f.BuscarCodigoOrgaoPorUF(DaEmpresaDownload(d, cte->UF, "UF"));
    d.f.ExibirResultado(QStringLiteral("Executando download da CTe."), clBlack);
    const QString resposta = cte->ConsultarDistribuicaoDFe(orgao, InteressadoDownload(d, cte->CNPJ), d.nsu, QStringLiteral("NSU"));
    TrataDistribuicaoDownload(d, *cte, resposta, QStringLiteral("cte"), kNamespaceCTeDownload, "procCTe", "resCTe",
                              NotaEntradaNovoSQL::MarcaDownloadCTe());
}

// The list reopens (the pane keeps its lines) and says how the download went.
void MostraResultadoDownload(TDownloadXml& d)
{
    d.f.btnLocalizaClick(nullptr);
    if (!d.recusa.isEmpty())
        d.f.ExibirResultado(QStringLiteral("Download da ") + d.especie + QStringLiteral(" recusado: ") + d.recusa, clRed);
    else if (d.resultado == QLatin1String("AUTORIZADA"))
        d.f.ExibirResultado(QStringLiteral("Download da ") + d.especie + QStringLiteral(" concluído."), clGreen);
    else
        d.f.ExibirResultado(QStringLiteral("Download da ") + d.especie + QStringLiteral(" não retornado da Sefaz."), clRed);
}
} // namespace

QString TF_Nota_Entrada_Novo::BuscarCodigoOrgaoPorUF(const QString& uf)
{
    auto q = Consulta(NotaEntradaNovoSQL::CodigoOrgaoPorUF(), {{"puf", Variant(uf)}});
    return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("CODIGO_ORGAO_SEFAZ")).AsString();
}

void TF_Nota_Entrada_Novo::btnForcarDownloadXMLClick(TObject*)
{
    TQuery& lista = Q_ImportaXML;
    TDownloadXml d{*this};
    d.chave = lista.FieldByName(QStringLiteral("CHAVE")).AsString();
    d.especie = lista.FieldByName(QStringLiteral("ESPECIE")).AsString().toUpper();
    d.idConsulta = lista.FieldByName(QStringLiteral("ID_MDECONSULTARETORNO")).Value();
    d.empresa = NumeroOuZero(lista.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    d.nsu = lista.FieldByName(QStringLiteral("NSU_COMPLETO")).AsString();
    d.cnpjLista = Q_Empresa.Active() && !Q_Empresa.IsEmpty() ? Q_Empresa.FieldByName(QStringLiteral("CNPJ")).AsString() : QString();

    view_ImportacaoXml->BeginUpdate();
    // In every case the list comes back on the key and repaints; the component is freed by
    // its owner below, before this runs.
    struct Reposiciona {
        TF_Nota_Entrada_Novo& f;
        QString chave;
        ~Reposiciona()
        {
            try {
                if (f.Q_ImportaXML.Active()) f.Q_ImportaXML.Locate(QStringLiteral("CHAVE"), Variant(chave), {});
            } catch (...) {
            }
            f.view_ImportacaoXml->EndUpdate();
        }
    } reposiciona{*this, d.chave};

    if (d.especie == QLatin1String("NFE")) BaixaNFeDownload(d);
    else if (d.especie == QLatin1String("CTE")) BaixaCTeDownload(d);
    if (d.soResumo) return;
    MostraResultadoDownload(d);
}
