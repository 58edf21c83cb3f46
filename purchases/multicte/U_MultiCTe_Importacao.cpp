// The second part of "Resolve": every authorised CT-e the platform issued for the load is a
// carrier's freight bill to the company, so it becomes a purchase invoice without the user.
// The import settings are checked, then the XML import form of the CT-e's layout is driven by
// code with the platform's entry category, ledger account and cost object, and every refusal
// or error lands on the order row (CTE_LOG_ERROS), where the purchase-invoice browser shows it.
// Each saved invoice opens in the detail window (the second form also tells its success), and
// the loop goes on with the next CT-e once the user has closed it.
//
// Each CT-e is registered among the documents addressed to the company before its settings are
// checked, so this command never imports a registered key again, refused or not: a refused one
// is left to the purchase-invoice browser, which lists it with the order's note.
#include "purchases/multicte/U_MultiCTe.h"
#include "purchases/multicte/U_MultiCTe_p.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/common/U_RegraImpostoEntrada.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Field.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Editors.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "xml/recebidos/U_DocumentoRecebido.h"

#include <functional>
#include <memory>

namespace {
inline QString CampoImportacaoMultiCTe(const char* c) { return QString::fromLatin1(c); }
bool NotaImportavelMultiCTe(TQuery& q)
{
    const QString situacao = TextoCampo(q, CampoImportacaoMultiCTe("SITUACAO"));
    return (situacao == QLatin1String("A") || situacao == QLatin1String("T")) &&
           TextoCampo(q, CampoImportacaoMultiCTe("CTE_SITUACAO")) == QLatin1String("A");
}

QString MensagemMultiCTe(const std::exception& e)
{
    const auto* erro = dynamic_cast<const Exception*>(&e);
    return erro ? erro->Message() : QString::fromLocal8Bit(e.what());
}

// A number of the settings' row, 0 when the company has none.
double ParametroImportacaoMultiCTe(TQuery& q, const char* campo)
{
    return q.IsEmpty() ? 0.0 : NumeroOuZero(q.FieldByName(QString::fromLatin1(campo)).Value());
}

// The document put into an import form's XML component as a new text.
template <class Form>
void CarregaXmlMultiCTe(Form& form, const QString& texto)
{
    form.XMLDocument1.SetActive(false);
    form.XMLDocument1.SetXML(QString());
    form.XMLDocument1.SetXML(texto);
}
}  // namespace

QString TF_MultiCTe::VersaoDocumento(const QStringList& xml, const QString& tipo)
{
    XMLDocument1.SetActive(false);
    XMLDocument1.SetXML(xml.join(QLatin1Char('\n')));
    XMLDocument1.SetActive(true);
    if (tipo != QLatin1String("CTE")) return QString();
    DocXMLCTe = procCTe_v200::GetCteProcDocumentV200(XMLDocument1);
    return DocXMLCTe->Get_versao();
}

void TF_MultiCTe::ValidaDocumentoXml(const QStringList& xml, const QString& tipo)
{
    // The carrier's CT-e proves whose it is before its version is even read.
    ConfereDocumentoRecebido(xml.join(QLatin1Char('\n')), QString());
    const QString versao = VersaoDocumento(xml, tipo);
    const QString texto = xml.join(QLatin1Char('\n'));
    // The check form is released once the document went through it.
    if (versao == QLatin1String("4.00") || versao == QLatin1String("3.00")) {
        auto form = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(this);
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = form.get();
        CarregaXmlMultiCTe(*form, texto);
        form->ExecutaWS(tipo);
    } else {
        auto form = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(this);
        F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = form.get();
        CarregaXmlMultiCTe(*form, texto);
        form->ExecutaWS(tipo);
    }
}

void TF_MultiCTe::ImportaXmlMultiCTE(const Variant& CodigoEmpresa, const QString& ChaveAcesso, const Variant&)
{
    const int protocolo = static_cast<int>(NumeroCampo(Q_NotasFiscais, CampoImportacaoMultiCTe("PROTOCOLO_INTEGRACAO")));
    const auto nota = [&](const QString& texto) {
        FErroImportacaoCTe = true;
        GravaLogErroMultiCTE(protocolo, texto);
    };
    // The company's e-document parameters.
    ReabreConsulta(Q_ParametrosEDoc, {{"codigo_empresa", CodigoEmpresa}});
    codEmpresa = CodigoEmpresa;
    // The CT-e's XML, as stored or as consulted.
    QStringList linhas;
    try {
        const TField& xml = Q_NotasFiscais.FieldByName(CampoImportacaoMultiCTe("CTE_XML"));
        if (xml.IsNull()) {
            nota(QStringLiteral("Erro ao importar XML do CTe: Chave de Acesso: ") + ChaveAcesso + QStringLiteral(" não encontrada!"));
            return;
        }
        linhas = xml.AsString().split(QLatin1Char('\n'));
        ValidaDocumentoXml(linhas, QStringLiteral("CTE"));
    } catch (const std::exception& e) {
        nota(QStringLiteral("Erro ao importar XML: ") + MensagemMultiCTe(e) + QStringLiteral(" - Chave de Acesso: ") + ChaveAcesso);
        return;
    }
    // The document's version, text, emission and state.
    const QString versao = VersaoDocumento(linhas, QStringLiteral("CTE"));
    const QString texto = linhas.join(QLatin1Char('\n'));
    const Variant emissao = Q_NotasFiscais.FieldByName(CampoImportacaoMultiCTe("CTE_DATA_EMISSAO")).Value();
    const QString uf = Q_ParametrosEDoc.IsEmpty() ? QString() : TextoCampo(Q_ParametrosEDoc, CampoImportacaoMultiCTe("UF"));
    const double empresa = NumeroOuZero(CodigoEmpresa);

    // Whatever happens from here: the browser goes, the application's handler is the one it
    // had, and no import form is left driven by code.
    struct Restaura {
        TF_MultiCTe& tela;
        std::function<void(const Exception&)> tratador = Application->OnException;
        std::unique_ptr<TF_Nota_Entrada_Novo> navegador;
        ~Restaura()
        {
            navegador.reset();
            Application->OnException = tratador;
            ImportacaoAutomatica = false;
            ImportandoMultiCte = false;
            tela.FImportandoCTe = false;
        }
    } restaura{*this};
    restaura.navegador = std::make_unique<TF_Nota_Entrada_Novo>(this);
    F_Nota_Entrada_Novo = restaura.navegador.get();
    FImportandoCTe = true;
    Application->OnException = [this](const Exception& e) { NotificarErroMultiCTE(this, e); };
    restaura.navegador->FormShow(restaura.navegador.get());

    const auto parametro = [&](const char* campo) {
        return Q_ParametroMultiCte.Active() && !Q_ParametroMultiCte.IsEmpty() ? Q_ParametroMultiCte.FieldByName(QString::fromLatin1(campo)).Value() : Variant();
    };
    const TDateTime entrada = DataServidor().DatePart();
    const QString categoria = FloatToStr(id_categoria_MultiCTe);
    // Either form takes the company, the key and the document the same way, unattended, and
    // after its own loading the same dates and category.
    const auto carrega = [&](auto& form) {
        form.CodigoEmpresa = empresa;
        form.UfEmpresa = uf;
        form.nChaveAcesso = ChaveAcesso;
        form.nEspecie = QStringLiteral("CTE");
        ImportacaoAutomatica = true;
        ImportandoMultiCte = true;
        CarregaXmlMultiCTe(form, texto);
        form.ExecutaWS(QStringLiteral("CTE"));
    };
    const auto preenche = [&](auto& form) {
        if (!emissao.IsNullOrEmpty()) form.edt_DataEmi->Date(emissao.ToDateTime());
        form.edt_Data->Date(entrada);
        form.edt_CategoriaEntrada->Text(categoria);
        form.edt_CategoriaEntradaExit(form.edt_CategoriaEntrada);
    };
    if (versao == QLatin1String("3.00") || versao == QLatin1String("4.00")) {
        // The third import form, unattended.
        auto form = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(this);
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = form.get();
        carrega(*form);
        form->HabilitaDesabilitaImpostoEntradaAutomatico();
        form->CarregaDadosNotaFiscal();
        preenche(*form);
        form->MultiCte_CONTA = NumeroOuZero(parametro("CONTA"));
        form->MultiCte_OBJETO_CUSTO = parametro("MULTICTE_OBJETO_CUSTO").ToString();
        form->MultiCte_DESCR_CONTA_CONTABIL_MC = parametro("DESCR_CONTA_CONTABIL_MC").ToString();
        form->MultiCte_DESCR_OBJETO_CUSTO_MC = parametro("DESCR_OBJETO_CUSTO_MC").ToString();
        form->B_GravaClick(form->B_Grava);
    } else {
        // The second import form, unattended.
        auto form = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(this);
        F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = form.get();
        carrega(*form);
        form->FormShow(form.get());
        preenche(*form);
        form->B_GravaClick(form->B_Grava);
    }
}

bool TF_MultiCTe::ImportaCTesAutorizados()
{
    // The rows are taken first and found again by their order row: nothing the import runs
    // may move the walk.
    std::vector<Variant> itens;
    for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next())
        if (NotaImportavelMultiCTe(Q_NotasFiscais)) itens.push_back(Q_NotasFiscais.FieldByName(CampoImportacaoMultiCTe("ID_ITEM_MULTICTE")).Value());
    for (const Variant& item : itens) {
        if (!Q_NotasFiscais.Locate(QStringLiteral("ID_ITEM_MULTICTE"), item, {})) continue;
        const int protocolo = static_cast<int>(NumeroCampo(Q_NotasFiscais, CampoImportacaoMultiCTe("PROTOCOLO_INTEGRACAO")));
        const QString chave = TextoCampo(Q_NotasFiscais, CampoImportacaoMultiCTe("CTE_CHAVE_ACESSO"));
        const Variant emissao = Q_NotasFiscais.FieldByName(CampoImportacaoMultiCTe("CTE_DATA_EMISSAO")).Value();
        // What the registration writes, read before the import runs.
        const Variant empresaNota = Q_NotasFiscais.FieldByName(CampoImportacaoMultiCTe("CODIGO_EMPRESA")).Value();
        const Variant serie = Q_NotasFiscais.FieldByName(CampoImportacaoMultiCTe("CTE_SERIE")).Value();
        const Variant numero = Q_NotasFiscais.FieldByName(CampoImportacaoMultiCTe("CTE_NUMERO")).Value();
        const Variant situacao = Q_NotasFiscais.FieldByName(CampoImportacaoMultiCTe("CTE_SITUACAO")).Value();
        // A CT-e already registered is skipped.
        try {
            auto registrado = Consulta(MultiCTeSQL::ContaCTeRegistrado(), {{"chave", Variant(chave)}});
            if (NumeroCampo(*registrado, CampoImportacaoMultiCTe("N")) > 0) continue;
            // Registered under the company that sent the load, with the outgoing invoice's total.
            ExecutaTransacao(MultiCTeSQL::RegistraCTe(),
                             {{"chave", Variant(chave)},
                              {"codigo_empresa", empresaNota},
                              {"dhemi", emissao.IsNullOrEmpty() ? Variant() : Variant(emissao.ToDateTime().DatePart())},
                              {"serie", serie},
                              {"nnf", numero},
                              {"situacao_nfe", situacao},
                              {"valor_total", Q_NotasFiscais.FieldByName(CampoImportacaoMultiCTe("VALOR_TOTAL")).Value()},
                              {"cnpj_emitente", Q_Remetente.Active() && !Q_Remetente.IsEmpty() ? Q_Remetente.FieldByName(CampoImportacaoMultiCTe("CNPJ_CPF")).Value() : Variant()},
                              {"nome_emitente", Q_Remetente.Active() && !Q_Remetente.IsEmpty() ? Q_Remetente.FieldByName(CampoImportacaoMultiCTe("RAZAO_SOCIAL")).Value() : Variant()},
                              {"webservice_retorno", Variant(QStringLiteral("Inserção Multi Cte"))}});
        } catch (const std::exception& e) {
            GravaLogErroMultiCTE(protocolo, MensagemMultiCTe(e));
            continue;
        }
        try {
            // The import's start in the log.
            exibirLog(QStringLiteral("Iniciando importação da Nota Fiscal de Entrada."), clBlack);
            exibirLog(QStringLiteral(" "), clBlack);
            GravaLogErroMultiCTE(protocolo, QString());
            // A refusal of the settings ends the command.
            const auto recusa = [&](const QString& texto) {
                GravaLogErroMultiCTE(protocolo, texto);
                return false;
            };
            if (!ImpostoEntradaAutomaticoAtivo())
                return recusa(QStringLiteral("É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"));
            const Variant inicio = InicioImpostoEntradaAutomatico();
            if (!emissao.IsNullOrEmpty() && !inicio.IsNullOrEmpty() && emissao.ToDateTime().DatePart() < inicio.ToDateTime().DatePart())
                return recusa(QStringLiteral("Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"));
            ReabreConsulta(Q_ParametroMultiCte, {{"CODIGO_EMPRESA", Q_Romaneio.FieldByName(CampoImportacaoMultiCTe("CODIGO_EMPRESA")).Value()}});
            id_categoria_MultiCTe = ParametroImportacaoMultiCTe(Q_ParametroMultiCte, "MULTICTE_CATEGORIA");
            if (id_categoria_MultiCTe == 0)
                return recusa(QStringLiteral("Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!") + QStringLiteral("\r") +
                              QStringLiteral("Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."));
            if (ParametroImportacaoMultiCTe(Q_ParametroMultiCte, "MULTICTE_CONTA_CONTABIL") == 0)
                return recusa(QStringLiteral("Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!") + QStringLiteral("\r") +
                              QStringLiteral("Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Conta Contábil\"."));
            if (ParametroImportacaoMultiCTe(Q_ParametroMultiCte, "POSSUI_CENTRO_CUSTO") == 1 &&
                ParametroImportacaoMultiCTe(Q_ParametroMultiCte, "MULTICTE_OBJETO_CUSTO") == 0)
                return recusa(QStringLiteral("Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!") + QStringLiteral("\r") +
                              QStringLiteral("Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\"."));
            // The CT-e imported.
            FErroImportacaoCTe = false;
            ImportaXmlMultiCTE(Q_Romaneio.FieldByName(CampoImportacaoMultiCTe("CODIGO_EMPRESA")).Value(), chave,
                               Q_NotasFiscais.FieldByName(CampoImportacaoMultiCTe("NUMERO_DOCUMENTO")).Value());
            // The import's success in the log, unless it ended with a note.
            if (!FErroImportacaoCTe) {
                exibirLog(QStringLiteral("Nota Fiscal de Entrada importada com sucesso."), clGreen);
                exibirLog(QStringLiteral(" "), clBlack);
            }
        } catch (const std::exception& e) {
            FErroImportacaoCTe = true;
            GravaLogErroMultiCTE(protocolo, MensagemMultiCTe(e));
            exibirLog(QStringLiteral("Houveram inconsistências na importação da Nota Fiscal de Entrada."), clRed);
            exibirLog(QStringLiteral(" "), clBlack);
        }
    }
    return true;
}
