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

} // namespace

QString TF_Nota_Entrada_Novo::BuscarCodigoOrgaoPorUF(const QString& uf)
{
    auto q = Consulta(NotaEntradaNovoSQL::CodigoOrgaoPorUF(), {{"puf", Variant(uf)}});
    return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("CODIGO_ORGAO_SEFAZ")).AsString();
}

void TF_Nota_Entrada_Novo::btnForcarDownloadXMLClick(TObject*)
{
    TQuery& lista = Q_ImportaXML;
    const QString chave = lista.FieldByName(QStringLiteral("CHAVE")).AsString();
    const QString especie = lista.FieldByName(QStringLiteral("ESPECIE")).AsString().toUpper();
    const Variant idConsulta = lista.FieldByName(QStringLiteral("ID_MDECONSULTARETORNO")).Value();
    const double empresa = NumeroOuZero(lista.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    const QString nsu = lista.FieldByName(QStringLiteral("NSU_COMPLETO")).AsString();
    // The interested party is the company chosen in the list; the component's own CNPJ
    // stands when none is (the list of "<Todas>" carries none).
    const QString cnpjLista = Q_Empresa.Active() && !Q_Empresa.IsEmpty() ? Q_Empresa.FieldByName(QStringLiteral("CNPJ")).AsString() : QString();

    // A component without its settings file keeps no company: the company's own state and
    // CNPJ then stand, as its e-document parameters give them.
    const auto daEmpresa = [&](const QString& doComponente, const char* campo) {
        if (!doComponente.isEmpty()) return doComponente;
        ReabreConsulta(Q_ParametrosEDoc, {{"CODIGO_EMPRESA", Variant(empresa)}});
        return Q_ParametrosEDoc.IsEmpty() ? QString() : Q_ParametrosEDoc.FieldByName(QLatin1String(campo)).AsString();
    };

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
    } reposiciona{*this, chave};

    QString resultado;
    QString recusa;
    bool soResumo = false;
    const auto guarda = [&](const QString& xml, const QString& marca) {
        // SEFAZ hands on what the issuer sent: it is stored only once it proved whose it is;
        // a refused one leaves the record as it was and stops the run that asked.
        try {
            ConfereDocumentoRecebido(xml, QStringLiteral("distribuição da SEFAZ"));
        } catch (const EDocumentoRecebido& e) {
            recusa = e.Message();
            vAborta = true;
            return;
        }
        TOwnTransaction tx(lista.Database());
        Executa(NotaEntradaNovoSQL::InsereXmlDestinado(), {{"chave", Variant(chave)},
                                                           {"id_mdeconsultaretorno", idConsulta},
                                                           {"tipo_consulta", Variant(especie)},
                                                           {"arquivo_xml", Variant(xml)}});
        Executa(marca, {{"id_mdeconsultaretorno", idConsulta}});
        tx.Commit();
    };
    // Only the summary: a stored XML of the key that is not a processed document is stale
    // and goes; a processed one stays, whatever the summary says.
    const auto resumo = [&]() {
        ExibirResultado(QStringLiteral("Xml completo ainda não disponível, caso a chave não possua um manifesto de ciência execute-o "
                                       "novamente e aguarde até a Sefaz disponibilizar o arquivo completo."),
                        clBlue);
        Q_VerificaXML.Close();
        Q_VerificaXML.ParamByName(QStringLiteral("chave")).AsString(chave);
        Q_VerificaXML.Open();
        if (!Q_VerificaXML.IsEmpty() && !DocumentoProcessado(Q_VerificaXML.FieldByName(QStringLiteral("ARQUIVO_XML")).AsString()))
            ExecutaTransacao(NotaEntradaNovoSQL::ExcluiXml(), {{"id_xmlnfe", Q_VerificaXML.FieldByName(QStringLiteral("ID_XMLNFE")).Value()}});
        Q_VerificaXML.Close();
        vAborta = true;
        soResumo = true;
    };
    // The processed document is the packed one whose schema names it, not merely the first.
    const auto processado = [](const std::vector<TDocZipDownload>& docs, const char* nome) -> const TDocZipDownload* {
        for (const TDocZipDownload& d : docs)
            if (d.schema.contains(QLatin1String(nome))) return &d;
        return nullptr;
    };

    if (especie == QLatin1String("NFE")) {
        try {
            std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(empresa);
            const QString orgao = BuscarCodigoOrgaoPorUF(daEmpresa(nfe->UF, "UF"));
            ExibirResultado(QStringLiteral("Executando download da NFe."), clBlack);
            const QString resposta =
                nfe->ConsultarDistribuicaoDFeChave(orgao, cnpjLista.isEmpty() ? daEmpresa(nfe->CNPJ, "CNPJ") : cnpjLista, chave);
            TRetornoManager retorno;
            LeRetornoResumoNFe(resposta, retorno);
            const std::vector<TDocZipDownload> docs = DocumentosDistribuidos(resposta, QStringLiteral("//nfe:docZip"), QStringLiteral("nfe"), kNamespaceNFeDownload);
            const QString ultimo = docs.empty() ? QString() : docs.back().schema;
            const TDocZipDownload* proc = processado(docs, "procNFe");
            if (retorno.situacao == QLatin1String("138") && proc) {
                guarda(nfe->DescompactarXMLZip(proc->conteudo), NotaEntradaNovoSQL::MarcaDownloadNFe());
                if (recusa.isEmpty()) resultado = QStringLiteral("AUTORIZADA");
            } else if (ultimo.contains(QLatin1String("resNFe"))) {
                resumo();
            }
        } catch (const EAbort&) {
            throw;
        } catch (...) {
            ExibirResultado(QStringLiteral("Indisponibilidade na consulta com a Sefaz, aguarde e tente novamente mais tarde."), clRed);
            throw;
        }
    } else if (especie == QLatin1String("CTE")) {
        std::unique_ptr<TspdCTe> cte = CriaComponenteCTe(empresa);
        const QString orgao = BuscarCodigoOrgaoPorUF(daEmpresa(cte->UF, "UF"));
        ExibirResultado(QStringLiteral("Executando download da CTe."), clBlack);
        const QString resposta = cte->ConsultarDistribuicaoDFe(orgao, cnpjLista.isEmpty() ? daEmpresa(cte->CNPJ, "CNPJ") : cnpjLista, nsu, QStringLiteral("NSU"));
        TRetornoManager retorno;
        LeRetornoResumoNFe(resposta, retorno);
        const std::vector<TDocZipDownload> docs = DocumentosDistribuidos(resposta, QStringLiteral("//cte:docZip"), QStringLiteral("cte"), kNamespaceCTeDownload);
        const QString ultimo = docs.empty() ? QString() : docs.back().schema;
        const TDocZipDownload* proc = processado(docs, "procCTe");
        if (retorno.situacao == QLatin1String("138") && proc) {
            guarda(cte->DescompactarXMLZip(proc->conteudo), NotaEntradaNovoSQL::MarcaDownloadCTe());
            if (recusa.isEmpty()) resultado = QStringLiteral("AUTORIZADA");
        } else if (ultimo.contains(QLatin1String("resCTe"))) {
            resumo();
        }
    }
    if (soResumo) return;

    // The list reopens (the pane keeps its lines) and says how the download went.
    btnLocalizaClick(nullptr);
    if (!recusa.isEmpty())
        ExibirResultado(QStringLiteral("Download da ") + especie + QStringLiteral(" recusado: ") + recusa, clRed);
    else if (resultado == QLatin1String("AUTORIZADA"))
        ExibirResultado(QStringLiteral("Download da ") + especie + QStringLiteral(" concluído."), clGreen);
    else
        ExibirResultado(QStringLiteral("Download da ") + especie + QStringLiteral(" não retornado da Sefaz."), clRed);
}
