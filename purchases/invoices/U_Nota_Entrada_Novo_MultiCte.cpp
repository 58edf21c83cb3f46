// The "Multi CTe" tab's import: a CT-e the shipper platform issued for one of the company's
// loads becomes a freight purchase invoice without a dialog. The settings are checked, the
// XML import form is driven by code with the configured entry category, ledger account and
// cost object, and every refusal or error lands in the item's own log, which the list shows
// in "Erro" after the search that ends every attempt. A saved invoice opens in the detail
// window, as every import's does; the import ends when the user closes it.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "purchases/common/U_RegraImpostoEntrada.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <memory>

namespace {

// The item under import: its log is addressed by its own key, so that a failure never lands
// on the other items of the same protocol.
struct TItemMultiCteImportacao {
    bool ativo = false;
    bool complementar = false;
    Variant id;
    int protocolo = 0;
};
TItemMultiCteImportacao itemImportacaoMultiCte;

bool ComplementarMultiCte(TQuery& q) { return q.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("MultiCTe Complementar"); }

} // namespace

void TF_Nota_Entrada_Novo::GravaLogErroMultiCTE(int FProtocoloIntegracao, const QString& FMessage)
{
    const Variant mensagem = FMessage.isEmpty() ? Variant() : Variant(FMessage);
    const TItemMultiCteImportacao& item = itemImportacaoMultiCte;
    if (item.ativo && item.protocolo == FProtocoloIntegracao) {
        ExecutaTransacao(NotaEntradaNovoSQL::LogErroMultiCte(item.complementar, true), {{"CTE_LOG_ERROS", mensagem}, {"ID_ITEM", item.id}});
        return;
    }
    const bool complementar = Q_MultiCTE.Active() && !Q_MultiCTE.IsEmpty() && ComplementarMultiCte(Q_MultiCTE);
    ExecutaTransacao(NotaEntradaNovoSQL::LogErroMultiCte(complementar, false),
                     {{"CTE_LOG_ERROS", mensagem}, {"PROTOCOLO_INTEGRACAO", Variant(FProtocoloIntegracao)}});
}

void TF_Nota_Entrada_Novo::NotificarErroMultiCTE(TObject*, const Exception& E)
{
    const TItemMultiCteImportacao& item = itemImportacaoMultiCte;
    if (item.ativo) {
        GravaLogErroMultiCTE(item.protocolo, E.Message());
        return;
    }
    if (!Q_MultiCTE.Active() || Q_MultiCTE.IsEmpty()) return;
    GravaLogErroMultiCTE(Q_MultiCTE.FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).AsInteger(), E.Message());
}

void TF_Nota_Entrada_Novo::view_MultiCTEDblClick(TObject* Sender) { btnPosicinarInconcistenciaClick(Sender); }

void TF_Nota_Entrada_Novo::btnImportarMultiCTEClick(TObject*)
{
    if (!Q_MultiCTE.Active() || Q_MultiCTE.IsEmpty()) return;
    TQuery& q = Q_MultiCTE;
    itemImportacaoMultiCte = {true, ComplementarMultiCte(q), q.FieldByName(QStringLiteral("ID_ITEM_MULTICTE")).Value(),
                              q.FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).AsInteger()};
    const int protocolo = itemImportacaoMultiCte.protocolo;
    const bool complementar = itemImportacaoMultiCte.complementar;
    const QString chave = q.FieldByName(QStringLiteral("CTE_CHAVE_ACESSO")).AsString();
    const Variant emissao = q.FieldByName(QStringLiteral("CTE_DATA_EMISSAO")).Value();
    vIdMdeConsultaRetorno = q.FieldByName(QStringLiteral("ID_MDECONSULTARETORNO")).Value();
    // Every attempt ends with the list searched again, which shows the log in "Erro".
    struct Fim {
        TF_Nota_Entrada_Novo& f;
        ~Fim()
        {
            itemImportacaoMultiCte = {};
            try {
                f.btnLocalizaClick(nullptr);
            } catch (...) {
            }
        }
    } fim{*this};
    const auto log = [&](const QString& texto) { GravaLogErroMultiCTE(protocolo, texto); };
    try {
        log(QString());
        if (!ImpostoEntradaAutomaticoAtivo()) {
            log(QStringLiteral("É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"));
            return;
        }
        const Variant inicio = InicioImpostoEntradaAutomatico();
        if (!emissao.IsNullOrEmpty() && !inicio.IsNullOrEmpty() && emissao.ToDateTime().DatePart() < inicio.ToDateTime().DatePart()) {
            log(QStringLiteral("Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"));
            return;
        }
        ReabreConsulta(Q_ParametroMultiCte, {{"CODIGO_EMPRESA", Variant(EmpresaSelecionada())}});
        const auto numero = [&](const char* campo) {
            return Q_ParametroMultiCte.IsEmpty() ? 0.0 : NumeroOuZero(Q_ParametroMultiCte.FieldByName(QLatin1String(campo)).Value());
        };
        id_categoria_MultiCTe = numero(complementar ? "MULTICTE_COMP_CATEGORIA" : "MULTICTE_CATEGORIA");
        if (id_categoria_MultiCTe == 0) {
            log(QStringLiteral("Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\rVerifique em: Parâmetros "
                               "Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."));
            return;
        }
        if (numero("MULTICTE_CONTA_CONTABIL") == 0) {
            log(QStringLiteral("Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo "
                               "de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Conta Contábil\"."));
            return;
        }
        if (numero("POSSUI_CENTRO_CUSTO") == 1 && numero("MULTICTE_OBJETO_CUSTO") == 0) {
            log(QStringLiteral("Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo "
                               "de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\"."));
            return;
        }
        pnlGerandoNota->Left((Width() - pnlGerandoNota->Width()) / 2);
        pnlGerandoNota->Top((Height() - pnlGerandoNota->Height()) / 2);
        pnlGerandoNota->Visible(true);
        pnlGerandoNota->Repaint();
        struct Esconde {
            TPanel* p;
            ~Esconde() { p->Visible(false); }
        } esconde{pnlGerandoNota};
        ImportarXmlMultiCTe(EmpresaSelecionada(), chave);
    } catch (const Exception& e) {
        log(e.Message());
    }
}

void TF_Nota_Entrada_Novo::ImportarXmlMultiCTe(double empresa, const QString& chave)
{
    ReabreConsulta(Q_ParametrosEDoc, {{"CODIGO_EMPRESA", Variant(empresa)}});
    codEmpresa = empresa;
    const int protocolo = itemImportacaoMultiCte.ativo ? itemImportacaoMultiCte.protocolo
                                                       : Q_MultiCTE.FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).AsInteger();
    TField& xmlCampo = Q_MultiCTE.FieldByName(QStringLiteral("CTE_XML"));
    if (xmlCampo.IsNull()) {
        GravaLogErroMultiCTE(protocolo, QStringLiteral("Erro ao importar XML do CTe: Chave de Acesso: ") + chave + QStringLiteral(" não encontrada!"));
        return;
    }
    const QString xml = xmlCampo.AsString();
    const Variant emissao = Q_MultiCTE.FieldByName(QStringLiteral("CTE_DATA_EMISSAO")).Value();
    // The version check loads a form of its own; the import drives a new one.
    try {
        CarregarXmlCTe(xml, QStringLiteral("CTE"));
    } catch (const Exception& e) {
        GravaLogErroMultiCTE(protocolo, QStringLiteral("Erro ao importar XML: ") + e.Message() + QStringLiteral(" - Chave de Acesso: ") + chave);
        return;
    }
    // Both versions the form reads go through it (3.00 and 4.00 alike).
    const QString versao = VersaoXml(xml, QStringLiteral("CTE"));
    if (versao != QLatin1String("3.00") && versao != QLatin1String("4.00")) return;

    // While the form is driven, an error that reaches the application goes to the item's log;
    // the previous handler is back afterwards, also after an error. The same for the switch
    // that makes the form and the detail window raise instead of asking.
    struct Restaura {
        std::function<void(const Exception&)> tratador = Application->OnException;
        bool automatica = ImportacaoAutomaticaMultiCTe;
        bool semUsuario = ImportandoMultiCte;
        ~Restaura()
        {
            Application->OnException = tratador;
            ImportacaoAutomaticaMultiCTe = automatica;
            ImportandoMultiCte = semUsuario;
        }
    } restaura;
    Application->OnException = [this](const Exception& e) { NotificarErroMultiCTE(this, e); };

    auto form = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(this);
    form->CodigoEmpresa = empresa;
    form->UfEmpresa = Q_ParametrosEDoc.IsEmpty() ? QString() : Q_ParametrosEDoc.FieldByName(QStringLiteral("UF")).AsString();
    form->nChaveAcesso = chave;
    form->nEspecie = QStringLiteral("CTE");
    ImportacaoAutomaticaMultiCTe = true;
    // The detail window's item checks raise for the item's log instead of asking.
    ImportandoMultiCte = true;
    form->XMLDocument1.SetActive(false);
    form->XMLDocument1.SetXML(xml);
    form->ExecutaWS(QStringLiteral("CTE"));
    form->HabilitaDesabilitaImpostoEntradaAutomatico();
    form->CarregaDadosNotaFiscal();
    if (!emissao.IsNullOrEmpty()) {
        form->edt_DataEmi->Date(emissao.ToDateTime());
        form->edt_Data->Date(emissao.ToDateTime());
    }
    form->edt_CategoriaEntrada->Text(QString::number(static_cast<qint64>(id_categoria_MultiCTe)));
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    const auto valor = [&](const char* campo) {
        return Q_ParametroMultiCte.Active() && !Q_ParametroMultiCte.IsEmpty() ? Q_ParametroMultiCte.FieldByName(QLatin1String(campo)).Value() : Variant();
    };
    form->MultiCte_CONTA = NumeroOuZero(valor("CONTA"));
    form->MultiCte_OBJETO_CUSTO = valor("MULTICTE_OBJETO_CUSTO").ToString();
    form->MultiCte_DESCR_CONTA_CONTABIL_MC = valor("DESCR_CONTA_CONTABIL_MC").ToString();
    form->MultiCte_DESCR_OBJETO_CUSTO_MC = valor("DESCR_OBJETO_CUSTO_MC").ToString();
    form->B_GravaClick(form->B_Grava);
}
