// What the item window shows when it opens on an item, new or stored, and again after
// "&Novo": working values and snapshots, what may be edited by the invoice's import mark and
// situation, the company's country and the category, the data sets, the focus. The steps run
// in their order; where two touch one control the later wins. The tax, asset, batch and
// retention steps are completed by those tabs' own units.
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_Tributos_p.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_p.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "purchases/common/NotaEntradaSubDialogos.h"

using NotaEntradaSubDialogos::PintaEdicao;

namespace {

double Configuracao(const char* coluna)
{
    const Variant v = LeConfiguracao(QLatin1String(coluna));
    return v.IsNullOrEmpty() ? 0 : v.ToDouble();
}

void TravaFormatoIcmsSt(TF_Nota_Entrada_Detalhe_Item_Novo& janela, bool trava)
{
    janela.DBLCBFormatoICMSST->Enabled(!trava);
    janela.DBLCBFormatoICMSST->ReadOnly(trava);
}
} // namespace

// The show's steps, in their order; where two touch one control the later wins. What they hand
// on: the show's sender, the detail window, the invoice and the item, and what the show found at
// its start (the invoice's situation, the company's country, whether the item was new or being
// edited); the layout step sets the IVA mark.
struct ExibicaoItemEntrada {
    using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;
    struct TExibicaoItem {
        TObject* remetente;
        ContextoNotaEntradaDetalhe& detalhe;
        TQuery& nota;
        TQuery& item;
        QString situacao;
        double pais;
        bool inserindo, editando;
        bool iva = false;
    };
    static void IniciaExibicao(Tela& t, TExibicaoItem& e);
    static void AbrePedidosBoletim(Tela& t, TExibicaoItem& e);
    static void HabilitaPorImportacao(Tela& t, TExibicaoItem& e);
    static void ExibeLayoutPais(Tela& t, TExibicaoItem& e);
    static void LeCreditosCategoria(Tela& t, TExibicaoItem& e);
    static void CopiaAliquotaOrigem(Tela& t, TExibicaoItem& e);
    static void GuardaValoresAnteriores(Tela& t, TExibicaoItem& e);
    static void AbreCategoriaItem(Tela& t, TExibicaoItem& e);
    static void ExibeParcelasCiap(Tela& t, TExibicaoItem& e);
    static void ReavaliaItemEditado(Tela& t, TExibicaoItem& e);
    static void GuardaCfopBem(Tela& t, TExibicaoItem& e);
    static void ExibeMonofasicoGravado(Tela& t, TExibicaoItem& e);
    static void HabilitaAplicacaoMaterial(Tela& t, TExibicaoItem& e);
    static void HabilitaAlmoxarifado(Tela& t, TExibicaoItem& e);
    static void AplicaSoValor(Tela& t, TExibicaoItem& e);
    static void AbreDistribuicaoItem(Tela& t, TExibicaoItem& e);
    static void HabilitaMaterialFoco(Tela& t, TExibicaoItem& e);
    static void TravaObservacaoItemNovo(Tela& t, TExibicaoItem& e);
    static void EscolhePrimeiroCampo(Tela& t, TExibicaoItem& e);
    static void ExibeJanelaBase(Tela& t, TExibicaoItem& e);
    static void CompletaUtilizacao(Tela& t, TExibicaoItem& e);
    static void AbreListasItem(Tela& t, TExibicaoItem& e);
    static void ZeraValorAntigo(Tela& t, TExibicaoItem& e);
    static void ExibeAbaObjetoCusto(Tela& t, TExibicaoItem& e);
    static void ExibeAbaLote(Tela& t, TExibicaoItem& e);
    static void ExibeLotesRetorno(Tela& t, TExibicaoItem& e);
    static void ExibeQuantidadeCaixa(Tela& t, TExibicaoItem& e);
    static void HabilitaMemoServico(Tela& t, TExibicaoItem& e);
    static void PosicionaPaineisAplicacao(Tela& t, TExibicaoItem& e);
    static void ExibeGrupoTributos(Tela& t, TExibicaoItem& e);
    static void EscolheAbasIniciais(Tela& t, TExibicaoItem& e);
    static void TravaSituacaoFechada(Tela& t, TExibicaoItem& e);
    static void ExibeIntermediadorDesconto(Tela& t, TExibicaoItem& e);
    static void ExibeQuantidadeEstoque(Tela& t, TExibicaoItem& e);
    static void AplicaLiberacoesGravadas(Tela& t, TExibicaoItem& e);
    static void ExibeTributosGravados(Tela& t, TExibicaoItem& e);
    static void FocaMaterial(Tela& t, TExibicaoItem& e);
};

void TF_Nota_Entrada_Detalhe_Item_Novo::FormShow(TObject* Sender)
{
    DS_Item_Entrada.DataSet(MainTable);
    NaTela = true;
    TQuery& nota = ContextoNavegadorEntrada()->Q_Nota_Entrada;
    TQuery& item = *MainTable;
    using Passos = ExibicaoItemEntrada;
    Passos::TExibicaoItem e{Sender,
                    *ContextoDetalheEntrada(),
                    nota,
                    item,
                    TextoCampo(nota, QStringLiteral("situacao")),
                    NumeroCampo(ContextoNavegadorEntrada()->Q_ConfigNorva, QStringLiteral("CODIGO_PAIS_EMPRESA")),
                    item.State() == dsInsert,
                    item.State() == dsEdit};
    using Passo = void (*)(Passos::Tela&, Passos::TExibicaoItem&);
    static constexpr Passo passos[] = {
        &Passos::IniciaExibicao,
        &Passos::AbrePedidosBoletim,
        &Passos::HabilitaPorImportacao,
        &Passos::ExibeLayoutPais,
        &Passos::LeCreditosCategoria,
        &Passos::CopiaAliquotaOrigem,
        &Passos::GuardaValoresAnteriores,
        &Passos::AbreCategoriaItem,
        &Passos::ExibeParcelasCiap,
        &Passos::ReavaliaItemEditado,
        &Passos::GuardaCfopBem,
        &Passos::ExibeMonofasicoGravado,
        &Passos::HabilitaAplicacaoMaterial,
        &Passos::HabilitaAlmoxarifado,
        &Passos::AplicaSoValor,
        &Passos::AbreDistribuicaoItem,
        &Passos::HabilitaMaterialFoco,
        &Passos::TravaObservacaoItemNovo,
        &Passos::EscolhePrimeiroCampo,
        &Passos::ExibeJanelaBase,
        &Passos::CompletaUtilizacao,
        &Passos::AbreListasItem,
        &Passos::ZeraValorAntigo,
        &Passos::ExibeAbaObjetoCusto,
        &Passos::ExibeAbaLote,
        &Passos::ExibeLotesRetorno,
        &Passos::ExibeQuantidadeCaixa,
        &Passos::HabilitaMemoServico,
        &Passos::PosicionaPaineisAplicacao,
        &Passos::ExibeGrupoTributos,
        &Passos::EscolheAbasIniciais,
        &Passos::TravaSituacaoFechada,
        &Passos::ExibeIntermediadorDesconto,
        &Passos::ExibeQuantidadeEstoque,
        &Passos::AplicaLiberacoesGravadas,
        &Passos::ExibeTributosGravados,
        &Passos::FocaMaterial,
    };
    for (Passo passo : passos) passo(*this, e);
}

// The working values and flags of the last item start over; the ST-retained formats are read again.
void ExibicaoItemEntrada::IniciaExibicao(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem&)
{
    t.ValorUnitarioAntigo = t.NumeroItem("VALOR_UNITARIO");
    t.Q_FormatoICMSSTRetido.Close();
    t.Q_FormatoICMSSTRetido.Open();
    t.executaVerificaSituacao = false;
    t.vCalculaQtdeEstoque = true;
    t.V_CodigoTipoTributacao = 0;
    t.V_Diferimento = t.V_CodigoTipoReducao = 0;
    t.V_CodigoSituacaoTributaria.clear();
    t.V_SituacaoTributariaIcmsOrigemMonofasica = t.V_TributacaoMonofasica = false;
    t.v_aliquota_adrem_icms = t.v_indice_mistura = 0;
    t.V_Categoria_CreditaICMS = t.V_Categoria_CreditaIPI = 0;
    t.V_CteDifal = t.CteCalculaDifal();
}

// Where the category asks for the auxiliary stock quantity, the bulletin's order items; without
// any the stock quantity is not computed.
void ExibicaoItemEntrada::AbrePedidosBoletim(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    if (e.detalhe.vInformarQtdeAuxMovEstoque != 1) return;
    TQuery& bo = e.detalhe.Q_ItemPedidoBO;
    bo.Close();
    if (TParam* p = bo.Params.FindParam(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))) p->Value(e.nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    bo.Open();
    if (e.detalhe.Q_ItemPedidoBO.IsEmpty()) t.vCalculaQtdeEstoque = false;
}

// An imported invoice still open leaves only the use, boxes and warehouse editable; any other
// open invoice opens the whole window.
void ExibicaoItemEntrada::HabilitaPorImportacao(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    using E = RegrasItemEntrada::TEdicaoExibicao;
    const E edicao = RegrasItemEntrada::EdicaoExibicao(NumeroCampo(e.nota, QStringLiteral("IMPORTADA")) == 1, e.situacao);
    if (edicao == E::Importada) {
        HabilitaControles(*t.pnlCodigo, false);
        HabilitaControles(*t.pnlValores, false);
        for (TWinControl* c : std::initializer_list<TWinControl*>{t.DBLookupComboBox1, t.DBEdit19, t.DBEdit15}) c->Enabled(true);
        t.DBLookupComboBox1->ReadOnly(false);
        t.DBEdit19->ReadOnly(false);
        t.DBEdit15->ReadOnly(false);
    } else if (edicao == E::Completa) {
        for (TWinControl* c : std::initializer_list<TWinControl*>{t.Panel1, t.PageControl1, t.pnlCodigo, t.pnlValores}) HabilitaControles(*c, true);
        t.MenuItem1->Enabled(true);
        t.MenuItem2->Enabled(true);
        TravaFormatoIcmsSt(t, false);
    }
}

// A company of the IVA country sees the IVA tab instead of the Brazilian tax tabs and boxes.
void ExibicaoItemEntrada::ExibeLayoutPais(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    e.iva = e.pais == 5860;
    const bool iva = e.iva;
    for (TControl* c : std::initializer_list<TControl*>{t.cbIcms, t.cbIpi, t.cbPis, t.cbCofins, t.CBICMSST, t.cbxDifAliquota}) c->Visible(!iva);
    t.Label10->Top(iva ? 17 : 68);
    t.DBEdit10->Top(iva ? 13 : 64);
    t.GroupBox2->Height(iva ? 45 : 89);
    for (TTabSheet* t : {t.TSICMS, t.TSICMSST, t.TSIPI, t.TSPISCOFINS, t.TSISS}) t->TabVisible(!iva);
    t.TSIVA->TabVisible(iva);
    t.PageControl4->ActivePage(iva ? t.TSIVA : t.TSICMS);
}

// Whether the category credits ICMS and IPI.
void ExibicaoItemEntrada::LeCreditosCategoria(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem&) { t.BuscaCreditoCategoria(t.V_Categoria_CreditaICMS, t.V_Categoria_CreditaIPI); }

// A blank origin-state rate takes the one the item came with.
void ExibicaoItemEntrada::CopiaAliquotaOrigem(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    if (TField* origem = e.item.FindField(QStringLiteral("ALIQUOTAESTADOORIGEM")))
        if (t.Item("ALIQUOTA_ESTADO_ORIGEM").AsString().trimmed().isEmpty() && origem->AsFloat() > 0 && t.ItemEmEdicao())
            t.Item("ALIQUOTA_ESTADO_ORIGEM").AsFloat(origem->AsFloat());
}

// The values as shown, which the exits compare with to know what the user changed.
void ExibicaoItemEntrada::GuardaValoresAnteriores(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem&)
{
    auto par = [&t](const char* c, double& velho, double& novo) { velho = novo = t.NumeroItem(c); };
    auto parTexto = [&t](const char* c, QString& velho, QString& novo) { velho = novo = TextoCampo(*t.MainTable, QLatin1String(c)); };
    par("VALOR_MERCADORIA", t.valor_total_Old, t.valor_total_New);
    par("VALOR_FRETE", t.valor_frete_Old, t.valor_frete_New);
    par("QUANTIDADE_CONVERSAO", t.quantidade_Old, t.quantidade_new);
    t.qtd_compra_old = t.quantidade_Old;
    t.qtd_estoque_old = t.NumeroItem("QUANTIDADE_UND");
    par("VALOR_UNITARIO_ITEM", t.valor_unitario_Old, t.valor_unitario_new);
    par("VALOR_IPI", t.valor_ipi_Old, t.valor_ipi_New);
    par("PERCENTUAL_DESCONTO_ITEM", t.desconto_Old, t.desconto_New);
    par("QUANTIDADE_CAIXA", t.qtde_caixas_Old, t.qtde_caixas_New);
    par("BASE_CALCULO_ICMS", t.base_Old, t.base_New);
    par("ICMS", t.aliq_Old, t.aliq_New);
    par("REDUCAO_ICMS", t.aliq_red_Old, t.aliq_red_New);
    parTexto("CODIGO_SITUACAO_TRIBUTARIA", t.sit_trib_Old, t.sit_trib_New);
    parTexto("SITUACAO_TRIBUTARIA_PIS", t.sit_trib_pis_cofins_old, t.sit_trib_pis_cofins_new);
    parTexto("SITUACAO_TRIBUTARIA_IPI", t.sitTribIPIOld, t.sitTribIPINew);
    par("VALOR_DESCONTO_ITEM", t.valorDescontoOld, t.valorDescontoNew);
    par("VALOR_BASE_CIAP_BEM", t.valorBaseCiapOld, t.valorBaseCiapNew);
    par("VALOR_UNITARIO", t.Custo_medio_unit_old, t.Custo_medio_unit_new);
    par("ALIQUOTA_DESONERACAO", t.aliq_Desoneracao_Old, t.aliq_Desoneracao_New);
    par("ALIQUOTA_ESTADO_ORIGEM", t.aliq_estado_origem_old, t.aliq_estado_origem_new);
    par("ALIQUOTA_ICMS_INTERNO", t.aliq_icms_interno_old, t.aliq_icms_interno_new);
    par("QBCMONORETEN", t.qBCMonoReten_Old, t.qBCMonoReten_New);
    par("ADREMICMSRETEN", t.adRemICMSReten_Old, t.adRemICMSReten_New);
    par("VICMSMONORETEN", t.vICMSMonoReten_Old, t.vICMSMonoReten_New);
    par("QBCMONORET", t.qBCMonoRet_Old, t.qBCMonoRet_New);
    par("ADREMICMSRET", t.adRemICMSRet_Old, t.adRemICMSRet_New);
    par("VICMSMONORET", t.vICMSMonoRet_Old, t.vICMSMonoRet_New);
    par("PERCENTUAL_DESTINO", t.PercentualDestino_Old, t.PercentualDestino_New);
    t.V_CodigoTipoTributacao = t.sit_trib_Old.trimmed().isEmpty() ? -1 : int(t.NumeroItem("CODIGO_TIPO_TRIBUTACAO"));
    t.HabilitaIcmsDestacado(t.V_CodigoTipoTributacao);
    t.executaVerificaSituacao = true;
}

// The invoice's category, and the asset page it lays out.
void ExibicaoItemEntrada::AbreCategoriaItem(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    t.Q_Categoria.Close();
    t.Q_Categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value(e.nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value());
    t.Q_Categoria.Open();
    // The list-price bases are a bulletin category's.
    const bool boletim = NumeroCampo(t.Q_Categoria, QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA")) == 1;
    t.ckbBaseICMSPauta->Visible(boletim);
    t.ckbBaseICMSSTPauta->Visible(boletim);
    t.ConfiguraAbaPatrimonio();
}

// The CIAP count list shows the item's own count.
void ExibicaoItemEntrada::ExibeParcelasCiap(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem&) { t.ExibeNumeroParcelaCiap(); }

// A stored item is evaluated again from its stored situations, nothing recomputed.
void ExibicaoItemEntrada::ReavaliaItemEditado(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    if (!e.editando) return;
    t.verifica_situacao(t.sit_trib_Old, t.sitTribIPIOld, t.sit_trib_pis_cofins_old, false, false, false, false, false, false, false, false, false, false,
                      false);
    t.dbCheckImprimeObsLivrosClick(t.dbCheckImprimeObsLivros);
}

// The CFOP and first asset code as shown, and the chart of accounts in use.
void ExibicaoItemEntrada::GuardaCfopBem(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem&)
{
    auto par = [&t](const char* c, double& velho, double& novo) { velho = novo = t.NumeroItem(c); };
    par("CODIGO_NATUREZA_OPERACAO", t.Cfop_Old, t.CFOP_new);
    t.codBemOld = t.codBemNew = TextoCampo(*t.MainTable, QStringLiteral("CODIGO_BEM_INICIAL"));
    t.plano_contas_unificado = int(Configuracao("plano_contas_unificado"));
}

// The single-phase fuel tab by the stored ICMS situation and the product.
void ExibicaoItemEntrada::ExibeMonofasicoGravado(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem&)
{
    t.V_TributacaoMonofasica = t.V_SituacaoTributariaIcmsOrigemMonofasica = TributosItem::Monofasica(t.sit_trib_Old.trimmed());
    t.ExibeTributacaoMonofasica(t.ProdutoMonofasico());
}

// The kind of application may be chosen on a new item; the material edit is open.
void ExibicaoItemEntrada::HabilitaAplicacaoMaterial(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    if (!e.editando) t.cbTipoAplicacao->Enabled(true);
    t.DBEdit1->Enabled(true);
}

// Without bulletins, the warehouse is chosen only on a new item.
void ExibicaoItemEntrada::HabilitaAlmoxarifado(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    if (e.detalhe.solicita_boletim_ocorrencia != 0) return;
    PintaEdicao(t.DBEdit11, e.inserindo);
    t.b_almoxarifado->Enabled(e.inserindo);
}

// Without stock, order or bulletin the item is keyed by its goods value alone.
void ExibicaoItemEntrada::AplicaSoValor(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    const ContextoNotaEntradaDetalhe& detalhe = e.detalhe;
    const bool soValor =
        RegrasItemEntrada::SoValor(detalhe.Estoque, detalhe.Q_Ordem_Compra_Entregue.IsEmpty(), !detalhe.Q_BO.Active() || detalhe.Q_BO.IsEmpty());
    for (TWinControl* c : std::initializer_list<TWinControl*>{t.DBEdit19, t.DBEdit13, t.DBEdit3, t.DBEdit12, t.DBEdit17}) PintaEdicao(c, !soValor);
    if (soValor && t.ItemEmEdicao())
        for (const char* c : {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM",
                              "VALOR_DESCONTO_ITEM"})
            t.Item(c).AsFloat(0);
}

// The item's distribution rows, before the material step that reads them.
void ExibicaoItemEntrada::AbreDistribuicaoItem(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem&)
{
    t.Q_Objeto_Custo_Empenho.Close();
    t.Q_Objeto_Custo_Empenho.Open();
}

// The material may change while no distribution holds it; the focus goes where the user keys next.
void ExibicaoItemEntrada::HabilitaMaterialFoco(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    const ContextoNotaEntradaDetalhe& detalhe = e.detalhe;
    const bool semDistribuicao = t.Q_Objeto_Custo_Empenho.IsEmpty();
    const bool compraGrade = Configuracao("compra_grade") == 1;
    if (!compraGrade) {
        t.DBEdit1->Enabled(semDistribuicao);
        t.DBEdit1->Color(clWindow);
        t.b_fornecedor->Enabled(!t.Item("CODIGO_MATERIAL").ReadOnly());
        if (e.inserindo) {
            t.DBEdit1->Enabled(true);
            t.b_fornecedor->Enabled(true);
            FocaSeVisivel(t.DBEdit1);
        } else if (t.DBEdit19->Visible()) {
            FocaSeVisivel(detalhe.Estoque == 1 ? static_cast<TWinControl*>(t.DBEdit19) : t.DBLookupComboBox1);
        } else if (TextoCampo(e.nota, QStringLiteral("ORIGEM")) != QLatin1String("R")) {
            FocaSeVisivel(detalhe.Estoque == 1 ? static_cast<TWinControl*>(t.DBEdit13) : t.DBLookupComboBox1);
        } else {
            // A return's stored item is kept by its batches.
            FocaSeVisivel(t.TabLoteValidade);
        }
    } else if (e.inserindo) {
        t.DBEdit1->Enabled(semDistribuicao);
        t.DBEdit1->Color(clWindow);
        t.b_fornecedor->Enabled(true);
        FocaSeVisivel(t.DBEdit1);
    } else {
        PintaEdicao(t.DBEdit1, false);
        t.b_fornecedor->Enabled(false);
        FocaSeVisivel(t.DBEdit11->Enabled() ? t.DBEdit11 : t.DBEdit13);
    }
}

// A new item's books observation waits for its situation.
void ExibicaoItemEntrada::TravaObservacaoItemNovo(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    if (!e.inserindo) return;
    t.HabilitaObservacaoLivros(false);
    t.dbCheckImprimeObsLivros->Enabled(false);
}

// The first enabled of material, warehouse and quantity is where the tab order starts.
void ExibicaoItemEntrada::EscolhePrimeiroCampo(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem&)
{
    for (TWinControl* c : std::initializer_list<TWinControl*>{t.DBEdit1, t.DBEdit11, t.DBEdit13})
        if (c->Enabled()) {
            t.FirstTabField = c;
            break;
        }
}

// The base screen's show.
void ExibicaoItemEntrada::ExibeJanelaBase(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e) { t.TF_DetailGrid2::FormShow(e.remetente); }

// An item without a use is one of consumption.
void ExibicaoItemEntrada::CompletaUtilizacao(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    if (t.ItemEmEdicao() && TextoCampo(e.item, QStringLiteral("UTILIZACAO")).isEmpty()) t.Item("UTILIZACAO").AsString(QStringLiteral("C"));
}

// The units, the quantity and unit as shown, the invoice's cost total, the distribution tab, the additions and the locations.
void ExibicaoItemEntrada::AbreListasItem(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    t.AbreUnidades();
    t.Qtde_Old = t.Redonda(t.NumeroItem("QUANTIDADE_CONVERSAO"), 4);
    t.UNIDADE_MEDIDA_OLD = TextoCampo(e.item, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    TQuery& custo = e.detalhe.Q_Total_Custo;
    custo.Close();
    if (TParam* p = custo.Params.FindParam(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))) p->Value(e.nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    custo.Open();
    t.ConfiguraAbaDistribuicao();
    t.AbreAdicoes();
    // The item's location rows and their sum, which the close compares with the quantity.
    t.AbreLocalizacaoBem();
    t.cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText();
}

// No value change is pending and the item is not a new one of "&Novo".
void ExibicaoItemEntrada::ZeraValorAntigo(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem&)
{
    t.ValorAntigo = 0;
    t.Novo = false;
}

// The cost-object tab where the category distributes items or the item is applied directly.
void ExibicaoItemEntrada::ExibeAbaObjetoCusto(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    using namespace NotaEntradaItemSQL;
    auto cat = Consulta(ObjetoCustoItemCategoria(), {{"categoria_entrada", e.nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()}});
    const bool visivel = NumeroCampo(*cat, QStringLiteral("objeto_custo_item_nota_entrada")) != 0 || t.cbTipoAplicacao->Checked();
    t.TabSheet2->TabVisible(visivel);
    if (visivel) t.TabSheet2Show(t.TabSheet2);
}

// The batch tab for a batch-controlled material outside transfers, on an invoice still open.
void ExibicaoItemEntrada::ExibeAbaLote(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    t.TabLoteValidade->TabVisible(RegrasItemEntrada::AbaLoteVisivel(TextoCampo(e.item, QStringLiteral("UTILIZA_LOTE_VALIDADE")),
                                                                  NumeroCampo(e.nota, QStringLiteral("TRANSFERENCIA")), e.situacao));
}

// The batches of the item, and what a returned invoice may still change of them.
void ExibicaoItemEntrada::ExibeLotesRetorno(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    t.ConfiguraAbaLote();
    const bool retorno = TextoCampo(e.nota, QStringLiteral("ORIGEM")) == QLatin1String("R");
    t.Panel1->Enabled(!retorno);
    t.TabSheet2->Enabled(!retorno);
}

// The box quantity where the category counts boxes.
void ExibicaoItemEntrada::ExibeQuantidadeCaixa(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    using namespace NotaEntradaItemSQL;
    auto cat = Consulta(UtilizaQuantidadeCaixa(), {{"sequencial_categoria_entrada", e.nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()}});
    const bool caixas = !cat->IsEmpty() && NumeroCampo(*cat, QStringLiteral("utiliza_quantidade_caixa")) == 1;
    t.Label23->Visible(caixas);
    t.DBEdit19->Visible(caixas);
}

// A stored service item's description may be edited.
void ExibicaoItemEntrada::HabilitaMemoServico(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    if (!e.editando) return;
    auto m = Consulta(NotaEntradaItemSQL::TipoMaterial(), {{"CODIGO_MATERIAL", t.Item("CODIGO_MATERIAL").Value()}});
    PintaEdicao(t.DBMemo1, TextoCampo(*m, QStringLiteral("TIPO_MATERIAL")) == QLatin1String("S"));
}

// The code panels side by side, and the direct application they show.
void ExibicaoItemEntrada::PosicionaPaineisAplicacao(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem&)
{
    t.PosicionaPaineisCodigo();
    t.VerificaAplicacaoDireta();
}

// The tax group for an invoice of Brazil or a company of the IVA country.
void ExibicaoItemEntrada::ExibeGrupoTributos(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    t.GroupBox1->Visible(NumeroCampo(e.nota, QStringLiteral("codigo_pais")) == 55 || e.pais == 5860);
}

// The tabs the window opens on, and the import tab for an import category.
void ExibicaoItemEntrada::EscolheAbasIniciais(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    if (t.TabSheet2->TabVisible()) t.PageControl1->ActivePage(t.TabSheet2);
    t.PageControl4->ActivePage(e.iva ? t.TSIVA : t.TSICMS);
    t.TS_Importacao->TabVisible(NumeroCampo(t.Q_Categoria, QStringLiteral("importacao")) == 1);
}

// A closed or in-analysis invoice's item is shown read-only; the series and plates of a stored one, the expense button, the size.
void ExibicaoItemEntrada::TravaSituacaoFechada(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    const bool soLeitura = RegrasItemEntrada::NotaSoLeitura(e.situacao);
    if (soLeitura) {
        HabilitaControles(*t.Panel1, false);
        HabilitaControles(*t.PageControl1, false);
    }
    t.lblPrevProcessoPrincipal->Enabled(!soLeitura);
    t.lblPrevProcessoAdicional->Enabled(!soLeitura);
    if (soLeitura) TravaFormatoIcmsSt(t, true);
    for (TMenuItem* m : {t.MenuItem1, t.MenuItem2, t.Novo1, t.Grava1}) m->Enabled(!soLeitura);
    for (TControl* b : std::initializer_list<TControl*>{t.B_Novo, t.B_Grava}) b->Enabled(!soLeitura);
    if (e.editando) t.AbreSeriePlaca(t.NumeroItem("SEQUENCIAL_ITEM_ENTRADA"));
    t.btnDespesa->Enabled(t.b_exc_obj_custo_empenho->Enabled());
    t.AjustaForm();
    t.validaBaseCiap = true;
}

// The renewal value of a maritime route, the item discount unless the invoice's own is keyed, the
// total as shown and the intermediary of an operation on another's account.
void ExibicaoItemEntrada::ExibeIntermediadorDesconto(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    const bool maritima = t.rgViaTransporteIntermediador->ItemIndex() == 0;
    t.DBEValorAdicionalRenovacao->Visible(maritima);
    t.lblValorAdicionalRenovacao->Visible(maritima);
    const bool descontoNota = RegrasItemEntrada::DescontoDaNota(e.detalhe.DBEdit8->Enabled(), NumeroCampo(e.nota, QStringLiteral("DESCONTOS")));
    t.DBEdit12->Enabled(!descontoNota && t.DBEdit12->Enabled());
    t.DBEdit17->Enabled(!descontoNota && t.DBEdit17->Enabled());
    t.old_total_item = t.new_total_item = e.inserindo ? 0 : t.NumeroItem("VALOR_MERCADORIA");
    const bool porConta = RegrasItemEntrada::IntermediadorNomeado(t.rgTipoIntermediador->ItemIndex());
    for (TControl* c : std::initializer_list<TControl*>{t.lbIntermediador, t.DBIntermediador, t.b_Intermediador, t.DBTxtIntermediador}) c->Visible(porConta);
}

// The stock quantity is computed, or keyed where the bulletin's orders leave it to the user.
void ExibicaoItemEntrada::ExibeQuantidadeEstoque(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem& e)
{
    if (e.detalhe.vInformarQtdeAuxMovEstoque != 1 || !e.detalhe.Q_ItemPedidoBO.IsEmpty() || t.vCalculaQtdeEstoque) {
        t.DBTxtQdtEstoque->Top(t.DBTxtDescUnidadeEntrada->Top());
        t.DBTxtQdtEstoque->Height(t.DBTxtDescUnidadeEntrada->Height());
        t.DBTxtQdtEstoque->ReadOnly(true);
        t.DBTxtQdtEstoque->TabStop(false);
        t.DBTxtQdtEstoque->Color(clBtnFace);
        t.vCalculaQtdeEstoque = true;
    } else {
        t.DBTxtQdtEstoque->Top(t.DBTxtDescUnidadeEntrada->Top() - 4);
        t.DBTxtQdtEstoque->Height(21);
        t.DBTxtQdtEstoque->ReadOnly(false);
        t.DBTxtQdtEstoque->TabStop(true);
        t.DBTxtQdtEstoque->Color(clWindow);
        t.Label23->Visible(false);
        t.DBEdit19->Visible(false);
        if (t.ItemEmEdicao()) t.Item("QUANTIDADE_CAIXA").Clear();
        t.qtde_caixas_Old = t.qtde_caixas_New = t.NumeroItem("QUANTIDADE_CAIXA");
        t.vCalculaQtdeEstoque = false;
    }
}

// Every value edit follows its stored release flag.
void ExibicaoItemEntrada::AplicaLiberacoesGravadas(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem&)
{
    for (TDBCheckBox* c : {t.chkLiberadaBaseICMS, t.chkLiberadoICMS, t.chkLiberadoIPI, t.chkLiberadoPIS, t.chkLiberadoCOFINS, t.chkLiberadoISS})
        t.chkLiberadoICMSClick(c);
    t.CKLIBERABASEDIFClick(t.CKLIBERABASEDIF);
    t.chkLiberadoICMSClick(t.chkLiberadaValorDesoneracao);
}

// The tax fields from the stored situations, then the tax states the opening leaves.
void ExibicaoItemEntrada::ExibeTributosGravados(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem&)
{
    t.DBEdit20Exit(t.DBEdit20);
    t.DBEdit38Exit(t.DBEdit38);
    t.DBEdit51Exit(t.DBEdit51);
    t.HabilitaAbaDifal();
    t.CalculaTotaisPrevidencia();
    t.pgctrlPrevidRetencoes->ActivePage(t.tsPrevPrincipal);
    t.VerificaImpostoEntradaAutomatico();
    t.AtualizaIcmsDestacado();
    // A closed invoice refuses the box's click; its item only shows what it holds.
    if (TributosItem::TextoNota("SITUACAO") != QLatin1String("F")) t.chkPossuiContribuicaoClick(t.chkPossuiContribuicao);
    t.chkLiberaRetencaoPrincipal->Enabled(t.chkPossuiContribuicao->Checked());
    t.chkLiberaRetencaoAdicional->Enabled(t.chkPossuiContribuicao->Checked());
    t.HabilitaDesoneracao(t.Edt_AliquotaDesoneracao, t.Edt_ValorDesoneracao, t.chkLiberadaValorDesoneracao,
                        NumeroCampo(t.Q_Categoria, QStringLiteral("POSSUI_REGIME_ESPECIAL")));
    t.Edt_ValorDiferencialAliquota->Enabled(false);
    t.Edt_ValorDiferencialAliquota->Color(clInactiveBorder);
    t.AtualizaDiferencialAliquota();
    t.MarcaCreditoDifal();
    t.ckbBaseICMSPauta->Enabled(false);
    t.ckbBaseICMSSTPauta->Enabled(false);
}

// The material is where the user starts.
void ExibicaoItemEntrada::FocaMaterial(TF_Nota_Entrada_Detalhe_Item_Novo& t, TExibicaoItem&) { FocaSeVisivel(t.DBEdit1); }

void TF_Nota_Entrada_Detalhe_Item_Novo::PosicionaPaineisCodigo()
{
    pnlNotaSaida->Visible(ContextoDetalheEntrada()->vRealizaApontamentoRetornoNotaRemessa == 1);
    if (pnlNotaSaida->Visible()) pnlNotaSaida->Left(pnlCodigo->Left() + pnlCodigo->Width());
    const TPanel* ultimo = pnlNotaSaida->Visible() ? pnlNotaSaida : pnlCodigo;
    pnlFabricante->Left(ultimo->Left() + ultimo->Width());
    pnlAplicacaoDireta->Left(pnlFabricante->Left() + pnlFabricante->Width());
}
