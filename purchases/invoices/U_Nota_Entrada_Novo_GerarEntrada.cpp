// The entry generation of the browser's XML tab: one checked, authorised NF-e or CT-e of
// the destined documents becomes a purchase invoice. SEFAZ is asked first what became of
// the key (a cancellation it reports is recorded on the distribution record), a missing
// XML is downloaded, documents whose manifestation denies the operation are refused, and
// the stored XML goes to the XML import form, where the user maps the items and saves.
// Every refusal is a red line of the result pane; the pane keeps the lines of a stopped run.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "purchases/invoices/SituacaoSefazEntrada.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "xml/retornos/U_RetornoSefaz.h"
#include "platform/core/Exceptions.h"
#include "platform/edoc/EdocSetup.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/xml/XMLDoc.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "xml/cte/procCTe_v200.h"
#include "xml/recebidos/U_DocumentoRecebido.h"
#include <functional>
#include <memory>

namespace {

// The checked row of the list, read once: the list is searched again on the way.
struct TDocumentoGeracao {
    QString chave, xml, evento, especie, situacao;
    Variant idConsulta;
};

bool EventoNegaOperacao(const QString& evento)
{
    for (const char* e : {"3", "4", "DO", "OR", "X"})
        if (evento == QLatin1String(e)) return true;
    return false;
}

// The digVal of the protocol (protNFe / protCTe) a consultation reply carries, empty when it
// carries none or does not parse.
QString DigValDaConsulta(const QString& resposta)
{
    QString digVal;
    try {
        TXMLDocument doc;
        doc.LoadFromXML(resposta);
        const std::function<void(const IXMLNodePtr&, bool)> percorre = [&](const IXMLNodePtr& no, bool noProtocolo) {
            if (!no || no->NodeType() != ntElement || !digVal.isEmpty()) return;
            const QString nome = no->LocalName();
            if (noProtocolo && nome == QLatin1String("digVal")) {
                digVal = no->Text().trimmed();
                return;
            }
            const bool protocolo = noProtocolo || nome == QLatin1String("protNFe") || nome == QLatin1String("protCTe");
            TXMLNodeList& filhos = no->ChildNodes();
            for (int i = 0; i < filhos.Count(); ++i) percorre(filhos.Get(i), protocolo);
        };
        percorre(doc.DocumentElement(), false);
    } catch (const std::exception&) {
        return QString();
    }
    return digVal;
}

} // namespace

QString TF_Nota_Entrada_Novo::BuscarUFPorCodigoOrgao(const QString& codigo) { return BuscaUFOrgaoSefaz(codigo); }

QString TF_Nota_Entrada_Novo::VerificarNotaCancelada(const QString& situacao)
{
    return situacao.toUpper() == QLatin1String("CANCELADA") ? QStringLiteral("Operação não permitida, a Nota está Cancelada.") : QString();
}

void TF_Nota_Entrada_Novo::b_importa_notaClick(TObject* Sender)
{
    const int autorizadas = ContarSelecionadasAutorizadas();
    if (autorizadas == 0) {
        ExibirResultado(QStringLiteral("Nenhuma nota foi selecionada para gerar a entrada!"), clRed);
        return;
    }
    if (autorizadas > 1) {
        ExibirResultado(QStringLiteral("Não é permitido selecionar mais que 1 nota simultaneamente!"), clRed);
        MessageDlg(QStringLiteral("Não é permitido selecionar mais que 1 nota simultaneamente!"), mtWarning, mbOK);
        return;
    }
    // The import form saves in a transaction of its own: whatever is still open on the
    // database is made to last first.
    if (Q_Nota_Entrada.Database().InTransaction()) Q_Nota_Entrada.Database().Commit();
    redtResultado->Clear();

    // The one checked, authorised row.
    TDocumentoGeracao d;
    {
        TcxGridDBBandedTableView& v = *view_ImportacaoXml;
        const auto valor = [&](int linha, const char* campo) {
            const TcxGridColumn* c = v.GetColumnByFieldName(QLatin1String(campo));
            return c ? v.ViewData.Rows(linha)->Values(c->Index()) : Variant();
        };
        for (int i = 0; i < v.ViewData.RowCount(); ++i) {
            if (!v.ViewData.Rows(i)->IsData() || valor(i, "check").ToString() != QLatin1String("1") ||
                valor(i, "SITUACAO").ToString() != QLatin1String("AUTORIZADA"))
                continue;
            d.chave = valor(i, "CHAVE").ToString();
            d.xml = valor(i, "XML").ToString();
            d.evento = valor(i, "EVENTO").ToString();
            d.especie = valor(i, "ESPECIE").ToString();
            d.situacao = valor(i, "SITUACAO").ToString();
            d.idConsulta = valor(i, "ID_MDECONSULTARETORNO");
            break;
        }
    }
    const double empresa = EmpresaSelecionada();

    // However the run ends, the list is searched again; the pane keeps a stopped run's lines.
    struct Pesquisa {
        TF_Nota_Entrada_Novo& f;
        TObject* sender;
        ~Pesquisa()
        {
            f.vLimpaMemo = !f.vAborta;
            try {
                f.btnLocalizaClick(sender);
            } catch (...) {
            }
            f.vLimpaMemo = true;
        }
    } pesquisa{*this, Sender ? Sender : b_importa_nota};

    vAborta = false;
    // The issuer's CNPJ and state from the key (characters 7 to 20, and the first two).
    const QString cnpjEmitente = d.chave.mid(6, 14);
    const QString ufEmitente = BuscarUFPorCodigoOrgao(d.chave.left(2));

    TRetornoManager retorno;
    // SEFAZ's digest of the document it authorised under the key: the stored one must be it.
    QString digValSefaz;
    if (d.especie == QLatin1String("CTE")) {
        std::unique_ptr<TspdCTe> cte = CriaComponenteCTe(empresa);
        ExibirResultado(QStringLiteral("Consultando situação do CTe na Sefaz."), clBlack);
        cte->CNPJ = cnpjEmitente;
        cte->UF = ufEmitente;
        const QString resposta = cte->ConsultarCT(d.chave);
        LeRetornoResumoNFe(resposta, retorno);
        digValSefaz = DigValDaConsulta(resposta);
    } else {
        std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(empresa);
        ExibirResultado(QStringLiteral("Consultando situação da NFe na Sefaz."), clBlack);
        nfe->CNPJ = cnpjEmitente;
        nfe->UF = ufEmitente;
        const QString resposta = nfe->ConsultarNF(d.chave);
        LeRetornoResumoNFe(resposta, retorno);
        digValSefaz = DigValDaConsulta(resposta);
    }
    // The list already holds the document as authorised: SEFAZ's answer only tells a
    // cancellation apart.
    const int cStat = retorno.situacao.trimmed().toInt();
    const bool cancelado = cStat == 653 || cStat == 101 || cStat == 135 || cStat == 151;
    const QString situacaoSefaz = DescricaoSituacaoSefaz(ConverteCStatSituacao(cancelado ? 3 : 1));
    if (situacaoSefaz.contains(QLatin1String("CANCELADA"))) {
        ExecutaTransacao(NotaEntradaNovoSQL::MarcaCancelada(), {{"id_mdeconsultaretorno", d.idConsulta}});
        ExibirResultado((d.especie == QLatin1String("CTE") ? QStringLiteral("Esse CTe foi cancelado na SEFAZ! Chave de acesso: ")
                                                           : QStringLiteral("Essa NFe foi cancelada na SEFAZ! Chave de acesso: ")) +
                            d.chave,
                        clRed);
        vAborta = true;
    }
    if (!vAborta && d.xml == QStringLiteral("Não") && situacaoSefaz == QLatin1String("AUTORIZADA")) {
        ExibirResultado(QStringLiteral("Buscando xml pendente de importação."), clBlack);
        if (Q_ImportaXML.Locate(QStringLiteral("CHAVE"), Variant(d.chave), {})) btnForcarDownloadXMLClick(btnForcarDownloadXML);
    }
    if (!vAborta) {
        const QString cancelada = VerificarNotaCancelada(d.situacao);
        if (!cancelada.isEmpty()) {
            ExibirResultado(cancelada + QStringLiteral(" Chave de acesso: ") + d.chave, clRed);
            vAborta = true;
        }
    }
    if (!vAborta && EventoNegaOperacao(d.evento)) {
        ExibirResultado(QStringLiteral("Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da Operação\", "
                                       "\"Operação não realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: ") +
                            d.chave,
                        clRed);
        vAborta = true;
    }
    if (!vAborta) {
        // The document's own record is the one a GTVe is marked on. A refusal of the import
        // stops the run like the ones above, so that its line stays in the pane.
        vIdMdeConsultaRetorno = d.idConsulta;
        ImportarXmlArmazenado(empresa, d.chave, d.especie, digValSefaz);
    }
}

QString TF_Nota_Entrada_Novo::VersaoXml(const QString& xml, const QString& especie)
{
    if (especie != QLatin1String("NFE")) {
        TXMLDocument doc;
        doc.LoadFromXML(xml);
        IXMLNodePtr raiz = doc.DocumentElement();
        if (raiz && raiz->LocalName() == QLatin1String("GTVeProc")) {
            ExibirResultado(QStringLiteral("Erro ao importar XML - Tipo GTVe!"), clRed);
            ExecutaTransacao(NotaEntradaNovoSQL::MarcaGtve(), {{"id_mdeconsultaretorno", vIdMdeConsultaRetorno}});
            ExibirResultado(QStringLiteral("Chave de Acesso Removida da Listagem, Clique no botão Localizar para atualizar!"), clBlack);
            // Silent on screen; the text is for the unattended import's log.
            throw EAbort(QStringLiteral("Erro ao importar XML - Tipo GTVe!"));
        }
        return procCTe_v200::GetCteProcDocumentV200(doc)->Get_versao();
    }
    // The NF-e's version is read from its text: the last layout named wins.
    QString versao;
    if (xml.contains(QLatin1String("versao=\"2.00\""))) versao = QStringLiteral("2.00");
    else if (xml.contains(QLatin1String("versao=\"3.10\""))) versao = QStringLiteral("3.10");
    if (xml.contains(QLatin1String("versao=\"4.00\""))) versao = QStringLiteral("4.00");
    return versao;
}

std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> TF_Nota_Entrada_Novo::CarregarXmlCTe(const QString& xml, const QString& especie,
                                                                                               const QString& digValSefaz)
{
    // Nothing of a document, not even its GTVe mark, before it proved whose it is.
    ConfereDocumentoRecebido(xml, QString(), digValSefaz);
    const QString versao = VersaoXml(xml, especie);
    if (versao != QLatin1String("4.00") && versao != QLatin1String("3.00")) {
        ExibirResultado(QStringLiteral("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!"), clRed);
        throw EAbort(QStringLiteral("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!"));
    }
    auto form = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(this);
    form->XMLDocument1.SetActive(false);
    form->XMLDocument1.SetXML(xml);
    form->ExecutaWS(especie);
    return form;
}

void TF_Nota_Entrada_Novo::ImportarXmlArmazenado(double empresa, const QString& chave, const QString& especie, const QString& digValSefaz)
{
    ReabreConsulta(Q_ParametrosEDoc, {{"CODIGO_EMPRESA", Variant(empresa)}});
    codEmpresa = empresa;
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> form;
    try {
        auto guardado = Consulta(NotaEntradaNovoSQL::XmlArmazenado(), {{"chave", Variant(chave.trimmed())}});
        if (guardado->IsEmpty()) return;
        const QString xml = guardado->FieldByName(QStringLiteral("ARQUIVO_XML")).AsString();
        if (especie != QLatin1String("NFE")) {
            form = CarregarXmlCTe(xml, especie, digValSefaz);
            // The form's tax rules take the company's state as the destination, for a CT-e as
            // for an NF-e: without it a CT-e under automatic entry taxes finds no ICMS rule.
            form->UfEmpresa = Q_ParametrosEDoc.IsEmpty() ? QString() : Q_ParametrosEDoc.FieldByName(QStringLiteral("UF")).AsString();
        } else {
            ConfereDocumentoRecebido(xml, QString(), digValSefaz);
            if (VersaoXml(xml, especie) != QLatin1String("4.00")) {
                ExibirResultado(QStringLiteral("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de Acesso: ") + chave,
                                clRed);
                vAborta = true;
                return;
            }
            form = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(this);
            form->CodigoEmpresa = empresa;
            form->UfEmpresa = Q_ParametrosEDoc.IsEmpty() ? QString() : Q_ParametrosEDoc.FieldByName(QStringLiteral("UF")).AsString();
            form->nChaveAcesso = chave;
            form->XMLDocument1.SetActive(false);
            form->XMLDocument1.SetXML(xml);
            form->ExecutaWS(QStringLiteral("NFE"));

            Q_ConsultaNota.Close();
            Q_ConsultaNota.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(empresa);
            Q_ConsultaNota.ParamByName(QStringLiteral("chave_acesso_nfe")).AsString(chave);
            Q_ConsultaNota.Open();
            if (!Q_ConsultaNota.IsEmpty()) {
                ExibirResultado(QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: ") +
                                    Q_ConsultaNota.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString() + QStringLiteral("\r") +
                                    QStringLiteral("Data de Entrada: ") + Q_ConsultaNota.FieldByName(QStringLiteral("DATA_ENTRADA")).AsString() +
                                    QStringLiteral("\r") + QStringLiteral("Chave de Acesso: ") + chave,
                                clRed);
                vAborta = true;
                return;
            }
            auto fornecedor = Consulta(NotaEntradaNovoSQL::FornecedorPorCnpj(), {{"cpf_cnpj", Variant(form->CNPJEmitente)}});
            if (fornecedor->IsEmpty()) {
                ExibirResultado(QStringLiteral("Fornecedor não cadastrado! Chave de Acesso: ") + chave, clRed);
                vAborta = true;
                return;
            }
            form->codigo_fornecedor = fornecedor->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat();
        }
    } catch (const EAbort&) {
        vAborta = true;
        return;
    } catch (const Exception& e) {
        ExibirResultado(QStringLiteral("Erro ao importar XML: ") + e.Message() + QStringLiteral(" - Chave de Acesso: ") + chave, clRed);
        vAborta = true;
        return;
    }
    form->CodigoEmpresa = empresa;
    form->nChaveAcesso = chave;
    form->nEspecie = especie;
    form->ShowModal();
}
