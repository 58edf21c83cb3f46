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
using RegrasItemEntrada::NotaFechada;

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

void TF_Nota_Entrada_Detalhe_Item_Novo::FormShow(TObject* Sender)
{
    DS_Item_Entrada.DataSet(MainTable);
    NaTela = true;
    TQuery& nota = ContextoNavegadorEntrada()->Q_Nota_Entrada;
    TQuery& item = *MainTable;
    TExibicaoItem e{Sender,
                    *ContextoDetalheEntrada(),
                    nota,
                    item,
                    TextoCampo(nota, QStringLiteral("situacao")),
                    NumeroCampo(ContextoNavegadorEntrada()->Q_ConfigNorva, QStringLiteral("CODIGO_PAIS_EMPRESA")),
                    item.State() == dsInsert,
                    item.State() == dsEdit};
    using Passo = void (TF_Nota_Entrada_Detalhe_Item_Novo::*)(TExibicaoItem&);
    static constexpr Passo passos[] = {
        &TF_Nota_Entrada_Detalhe_Item_Novo::IniciaExibicao,
        &TF_Nota_Entrada_Detalhe_Item_Novo::AbrePedidosBoletim,
        &TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaPorImportacao,
        &TF_Nota_Entrada_Detalhe_Item_Novo::ExibeLayoutPais,
        &TF_Nota_Entrada_Detalhe_Item_Novo::LeCreditosCategoria,
        &TF_Nota_Entrada_Detalhe_Item_Novo::CopiaAliquotaOrigem,
        &TF_Nota_Entrada_Detalhe_Item_Novo::GuardaValoresAnteriores,
        &TF_Nota_Entrada_Detalhe_Item_Novo::AbreCategoriaItem,
        &TF_Nota_Entrada_Detalhe_Item_Novo::ExibeParcelasCiap,
        &TF_Nota_Entrada_Detalhe_Item_Novo::ReavaliaItemEditado,
        &TF_Nota_Entrada_Detalhe_Item_Novo::GuardaCfopBem,
        &TF_Nota_Entrada_Detalhe_Item_Novo::ExibeMonofasicoGravado,
        &TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaAplicacaoMaterial,
        &TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaAlmoxarifado,
        &TF_Nota_Entrada_Detalhe_Item_Novo::AplicaSoValor,
        &TF_Nota_Entrada_Detalhe_Item_Novo::AbreDistribuicaoItem,
        &TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaMaterialFoco,
        &TF_Nota_Entrada_Detalhe_Item_Novo::TravaObservacaoItemNovo,
        &TF_Nota_Entrada_Detalhe_Item_Novo::EscolhePrimeiroCampo,
        &TF_Nota_Entrada_Detalhe_Item_Novo::ExibeJanelaBase,
        &TF_Nota_Entrada_Detalhe_Item_Novo::CompletaUtilizacao,
        &TF_Nota_Entrada_Detalhe_Item_Novo::AbreListasItem,
        &TF_Nota_Entrada_Detalhe_Item_Novo::ZeraValorAntigo,
        &TF_Nota_Entrada_Detalhe_Item_Novo::ExibeAbaObjetoCusto,
        &TF_Nota_Entrada_Detalhe_Item_Novo::ExibeAbaLote,
        &TF_Nota_Entrada_Detalhe_Item_Novo::ExibeLotesRetorno,
        &TF_Nota_Entrada_Detalhe_Item_Novo::ExibeQuantidadeCaixa,
        &TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaMemoServico,
        &TF_Nota_Entrada_Detalhe_Item_Novo::PosicionaPaineisAplicacao,
        &TF_Nota_Entrada_Detalhe_Item_Novo::ExibeGrupoTributos,
        &TF_Nota_Entrada_Detalhe_Item_Novo::EscolheAbasIniciais,
        &TF_Nota_Entrada_Detalhe_Item_Novo::TravaSituacaoFechada,
        &TF_Nota_Entrada_Detalhe_Item_Novo::ExibeIntermediadorDesconto,
        &TF_Nota_Entrada_Detalhe_Item_Novo::ExibeQuantidadeEstoque,
        &TF_Nota_Entrada_Detalhe_Item_Novo::AplicaLiberacoesGravadas,
        &TF_Nota_Entrada_Detalhe_Item_Novo::ExibeTributosGravados,
        &TF_Nota_Entrada_Detalhe_Item_Novo::FocaMaterial,
    };
    for (Passo passo : passos) (this->*passo)(e);
}

// The working values and flags of the last item start over; the ST-retained formats are read again.
void TF_Nota_Entrada_Detalhe_Item_Novo::IniciaExibicao(TExibicaoItem&)
{
    ValorUnitarioAntigo = NumeroItem("VALOR_UNITARIO");
    Q_FormatoICMSSTRetido.Close();
    Q_FormatoICMSSTRetido.Open();
    executaVerificaSituacao = false;
    vCalculaQtdeEstoque = true;
    V_CodigoTipoTributacao = 0;
    V_Diferimento = V_CodigoTipoReducao = 0;
    V_CodigoSituacaoTributaria.clear();
    V_SituacaoTributariaIcmsOrigemMonofasica = V_TributacaoMonofasica = false;
    v_aliquota_adrem_icms = v_indice_mistura = 0;
    V_Categoria_CreditaICMS = V_Categoria_CreditaIPI = 0;
    V_CteDifal = CteCalculaDifal();
}

// Where the category asks for the auxiliary stock quantity, the bulletin's order items; without
// any the stock quantity is not computed.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbrePedidosBoletim(TExibicaoItem& e)
{
    if (e.detalhe.vInformarQtdeAuxMovEstoque != 1) return;
    TQuery& bo = e.detalhe.Q_ItemPedidoBO;
    bo.Close();
    if (TParam* p = bo.Params.FindParam(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))) p->Value(e.nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    bo.Open();
    if (e.detalhe.Q_ItemPedidoBO.IsEmpty()) vCalculaQtdeEstoque = false;
}

// An imported invoice still open leaves only the use, boxes and warehouse editable; any other
// open invoice opens the whole window.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaPorImportacao(TExibicaoItem& e)
{
    if (NumeroCampo(e.nota, QStringLiteral("IMPORTADA")) == 1 && !NotaFechada(e.situacao)) {
        HabilitaControles(*pnlCodigo, false);
        HabilitaControles(*pnlValores, false);
        for (TWinControl* c : std::initializer_list<TWinControl*>{DBLookupComboBox1, DBEdit19, DBEdit15}) c->Enabled(true);
        DBLookupComboBox1->ReadOnly(false);
        DBEdit19->ReadOnly(false);
        DBEdit15->ReadOnly(false);
    } else if (!NotaFechada(e.situacao)) {
        for (TWinControl* c : std::initializer_list<TWinControl*>{Panel1, PageControl1, pnlCodigo, pnlValores}) HabilitaControles(*c, true);
        MenuItem1->Enabled(true);
        MenuItem2->Enabled(true);
        TravaFormatoIcmsSt(*this, false);
    }
}

// A company of the IVA country sees the IVA tab instead of the Brazilian tax tabs and boxes.
void TF_Nota_Entrada_Detalhe_Item_Novo::ExibeLayoutPais(TExibicaoItem& e)
{
    e.iva = e.pais == 5860;
    const bool iva = e.iva;
    for (TControl* c : std::initializer_list<TControl*>{cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota}) c->Visible(!iva);
    Label10->Top(iva ? 17 : 68);
    DBEdit10->Top(iva ? 13 : 64);
    GroupBox2->Height(iva ? 45 : 89);
    for (TTabSheet* t : {TSICMS, TSICMSST, TSIPI, TSPISCOFINS, TSISS}) t->TabVisible(!iva);
    TSIVA->TabVisible(iva);
    PageControl4->ActivePage(iva ? TSIVA : TSICMS);
}

// Whether the category credits ICMS and IPI.
void TF_Nota_Entrada_Detalhe_Item_Novo::LeCreditosCategoria(TExibicaoItem&) { BuscaCreditoCategoria(V_Categoria_CreditaICMS, V_Categoria_CreditaIPI); }

// A blank origin-state rate takes the one the item came with.
void TF_Nota_Entrada_Detalhe_Item_Novo::CopiaAliquotaOrigem(TExibicaoItem& e)
{
    if (TField* origem = e.item.FindField(QStringLiteral("ALIQUOTAESTADOORIGEM")))
        if (Item("ALIQUOTA_ESTADO_ORIGEM").AsString().trimmed().isEmpty() && origem->AsFloat() > 0 && ItemEmEdicao())
            Item("ALIQUOTA_ESTADO_ORIGEM").AsFloat(origem->AsFloat());
}

// The values as shown, which the exits compare with to know what the user changed.
void TF_Nota_Entrada_Detalhe_Item_Novo::GuardaValoresAnteriores(TExibicaoItem&)
{
    auto par = [this](const char* c, double& velho, double& novo) { velho = novo = NumeroItem(c); };
    auto parTexto = [this](const char* c, QString& velho, QString& novo) { velho = novo = TextoCampo(*MainTable, QLatin1String(c)); };
    par("VALOR_MERCADORIA", valor_total_Old, valor_total_New);
    par("VALOR_FRETE", valor_frete_Old, valor_frete_New);
    par("QUANTIDADE_CONVERSAO", quantidade_Old, quantidade_new);
    qtd_compra_old = quantidade_Old;
    qtd_estoque_old = NumeroItem("QUANTIDADE_UND");
    par("VALOR_UNITARIO_ITEM", valor_unitario_Old, valor_unitario_new);
    par("VALOR_IPI", valor_ipi_Old, valor_ipi_New);
    par("PERCENTUAL_DESCONTO_ITEM", desconto_Old, desconto_New);
    par("QUANTIDADE_CAIXA", qtde_caixas_Old, qtde_caixas_New);
    par("BASE_CALCULO_ICMS", base_Old, base_New);
    par("ICMS", aliq_Old, aliq_New);
    par("REDUCAO_ICMS", aliq_red_Old, aliq_red_New);
    parTexto("CODIGO_SITUACAO_TRIBUTARIA", sit_trib_Old, sit_trib_New);
    parTexto("SITUACAO_TRIBUTARIA_PIS", sit_trib_pis_cofins_old, sit_trib_pis_cofins_new);
    parTexto("SITUACAO_TRIBUTARIA_IPI", sitTribIPIOld, sitTribIPINew);
    par("VALOR_DESCONTO_ITEM", valorDescontoOld, valorDescontoNew);
    par("VALOR_BASE_CIAP_BEM", valorBaseCiapOld, valorBaseCiapNew);
    par("VALOR_UNITARIO", Custo_medio_unit_old, Custo_medio_unit_new);
    par("ALIQUOTA_DESONERACAO", aliq_Desoneracao_Old, aliq_Desoneracao_New);
    par("ALIQUOTA_ESTADO_ORIGEM", aliq_estado_origem_old, aliq_estado_origem_new);
    par("ALIQUOTA_ICMS_INTERNO", aliq_icms_interno_old, aliq_icms_interno_new);
    par("QBCMONORETEN", qBCMonoReten_Old, qBCMonoReten_New);
    par("ADREMICMSRETEN", adRemICMSReten_Old, adRemICMSReten_New);
    par("VICMSMONORETEN", vICMSMonoReten_Old, vICMSMonoReten_New);
    par("QBCMONORET", qBCMonoRet_Old, qBCMonoRet_New);
    par("ADREMICMSRET", adRemICMSRet_Old, adRemICMSRet_New);
    par("VICMSMONORET", vICMSMonoRet_Old, vICMSMonoRet_New);
    par("PERCENTUAL_DESTINO", PercentualDestino_Old, PercentualDestino_New);
    V_CodigoTipoTributacao = sit_trib_Old.trimmed().isEmpty() ? -1 : int(NumeroItem("CODIGO_TIPO_TRIBUTACAO"));
    HabilitaIcmsDestacado(V_CodigoTipoTributacao);
    executaVerificaSituacao = true;
}

// The invoice's category, and the asset page it lays out.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreCategoriaItem(TExibicaoItem& e)
{
    Q_Categoria.Close();
    Q_Categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value(e.nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value());
    Q_Categoria.Open();
    // The list-price bases are a bulletin category's.
    const bool boletim = NumeroCampo(Q_Categoria, QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA")) == 1;
    ckbBaseICMSPauta->Visible(boletim);
    ckbBaseICMSSTPauta->Visible(boletim);
    ConfiguraAbaPatrimonio();
}

// The CIAP count list shows the item's own count.
void TF_Nota_Entrada_Detalhe_Item_Novo::ExibeParcelasCiap(TExibicaoItem&) { ExibeNumeroParcelaCiap(); }

// A stored item is evaluated again from its stored situations, nothing recomputed.
void TF_Nota_Entrada_Detalhe_Item_Novo::ReavaliaItemEditado(TExibicaoItem& e)
{
    if (!e.editando) return;
    verifica_situacao(sit_trib_Old, sitTribIPIOld, sit_trib_pis_cofins_old, false, false, false, false, false, false, false, false, false, false,
                      false);
    dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
}

// The CFOP and first asset code as shown, and the chart of accounts in use.
void TF_Nota_Entrada_Detalhe_Item_Novo::GuardaCfopBem(TExibicaoItem&)
{
    auto par = [this](const char* c, double& velho, double& novo) { velho = novo = NumeroItem(c); };
    par("CODIGO_NATUREZA_OPERACAO", Cfop_Old, CFOP_new);
    codBemOld = codBemNew = TextoCampo(*MainTable, QStringLiteral("CODIGO_BEM_INICIAL"));
    plano_contas_unificado = int(Configuracao("plano_contas_unificado"));
}

// The single-phase fuel tab by the stored ICMS situation and the product.
void TF_Nota_Entrada_Detalhe_Item_Novo::ExibeMonofasicoGravado(TExibicaoItem&)
{
    V_TributacaoMonofasica = V_SituacaoTributariaIcmsOrigemMonofasica = TributosItem::Monofasica(sit_trib_Old.trimmed());
    ExibeTributacaoMonofasica(ProdutoMonofasico());
}

// The kind of application may be chosen on a new item; the material edit is open.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaAplicacaoMaterial(TExibicaoItem& e)
{
    if (!e.editando) cbTipoAplicacao->Enabled(true);
    DBEdit1->Enabled(true);
}

// Without bulletins, the warehouse is chosen only on a new item.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaAlmoxarifado(TExibicaoItem& e)
{
    if (e.detalhe.solicita_boletim_ocorrencia != 0) return;
    PintaEdicao(DBEdit11, e.inserindo);
    b_almoxarifado->Enabled(e.inserindo);
}

// Without stock, order or bulletin the item is keyed by its goods value alone.
void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaSoValor(TExibicaoItem& e)
{
    const ContextoNotaEntradaDetalhe& detalhe = e.detalhe;
    const bool soValor =
        RegrasItemEntrada::SoValor(detalhe.Estoque, detalhe.Q_Ordem_Compra_Entregue.IsEmpty(), !detalhe.Q_BO.Active() || detalhe.Q_BO.IsEmpty());
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit19, DBEdit13, DBEdit3, DBEdit12, DBEdit17}) PintaEdicao(c, !soValor);
    if (soValor && ItemEmEdicao())
        for (const char* c : {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM",
                              "VALOR_DESCONTO_ITEM"})
            Item(c).AsFloat(0);
}

// The item's distribution rows, before the material step that reads them.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreDistribuicaoItem(TExibicaoItem&)
{
    Q_Objeto_Custo_Empenho.Close();
    Q_Objeto_Custo_Empenho.Open();
}

// The material may change while no distribution holds it; the focus goes where the user keys next.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaMaterialFoco(TExibicaoItem& e)
{
    const ContextoNotaEntradaDetalhe& detalhe = e.detalhe;
    const bool semDistribuicao = Q_Objeto_Custo_Empenho.IsEmpty();
    const bool compraGrade = Configuracao("compra_grade") == 1;
    if (!compraGrade) {
        DBEdit1->Enabled(semDistribuicao);
        DBEdit1->Color(clWindow);
        b_fornecedor->Enabled(!Item("CODIGO_MATERIAL").ReadOnly());
        if (e.inserindo) {
            DBEdit1->Enabled(true);
            b_fornecedor->Enabled(true);
            FocaSeVisivel(DBEdit1);
        } else if (DBEdit19->Visible()) {
            FocaSeVisivel(detalhe.Estoque == 1 ? static_cast<TWinControl*>(DBEdit19) : DBLookupComboBox1);
        } else if (TextoCampo(e.nota, QStringLiteral("ORIGEM")) != QLatin1String("R")) {
            FocaSeVisivel(detalhe.Estoque == 1 ? static_cast<TWinControl*>(DBEdit13) : DBLookupComboBox1);
        } else {
            // A return's stored item is kept by its batches.
            FocaSeVisivel(TabLoteValidade);
        }
    } else if (e.inserindo) {
        DBEdit1->Enabled(semDistribuicao);
        DBEdit1->Color(clWindow);
        b_fornecedor->Enabled(true);
        FocaSeVisivel(DBEdit1);
    } else {
        PintaEdicao(DBEdit1, false);
        b_fornecedor->Enabled(false);
        FocaSeVisivel(DBEdit11->Enabled() ? DBEdit11 : DBEdit13);
    }
}

// A new item's books observation waits for its situation.
void TF_Nota_Entrada_Detalhe_Item_Novo::TravaObservacaoItemNovo(TExibicaoItem& e)
{
    if (!e.inserindo) return;
    HabilitaObservacaoLivros(false);
    dbCheckImprimeObsLivros->Enabled(false);
}

// The first enabled of material, warehouse and quantity is where the tab order starts.
void TF_Nota_Entrada_Detalhe_Item_Novo::EscolhePrimeiroCampo(TExibicaoItem&)
{
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit1, DBEdit11, DBEdit13})
        if (c->Enabled()) {
            FirstTabField = c;
            break;
        }
}

// The base screen's show.
void TF_Nota_Entrada_Detalhe_Item_Novo::ExibeJanelaBase(TExibicaoItem& e) { TF_DetailGrid2::FormShow(e.remetente); }

// An item without a use is one of consumption.
void TF_Nota_Entrada_Detalhe_Item_Novo::CompletaUtilizacao(TExibicaoItem& e)
{
    if (ItemEmEdicao() && TextoCampo(e.item, QStringLiteral("UTILIZACAO")).isEmpty()) Item("UTILIZACAO").AsString(QStringLiteral("C"));
}

// The units, the quantity and unit as shown, the invoice's cost total, the distribution tab, the additions and the locations.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreListasItem(TExibicaoItem& e)
{
    AbreUnidades();
    Qtde_Old = Redonda(NumeroItem("QUANTIDADE_CONVERSAO"), 4);
    UNIDADE_MEDIDA_OLD = TextoCampo(e.item, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    TQuery& custo = e.detalhe.Q_Total_Custo;
    custo.Close();
    if (TParam* p = custo.Params.FindParam(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))) p->Value(e.nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    custo.Open();
    ConfiguraAbaDistribuicao();
    AbreAdicoes();
    // The item's location rows and their sum, which the close compares with the quantity.
    AbreLocalizacaoBem();
    cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText();
}

// No value change is pending and the item is not a new one of "&Novo".
void TF_Nota_Entrada_Detalhe_Item_Novo::ZeraValorAntigo(TExibicaoItem&)
{
    ValorAntigo = 0;
    Novo = false;
}

// The cost-object tab where the category distributes items or the item is applied directly.
void TF_Nota_Entrada_Detalhe_Item_Novo::ExibeAbaObjetoCusto(TExibicaoItem& e)
{
    using namespace NotaEntradaItemSQL;
    auto cat = Consulta(ObjetoCustoItemCategoria(), {{"categoria_entrada", e.nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()}});
    const bool visivel = NumeroCampo(*cat, QStringLiteral("objeto_custo_item_nota_entrada")) != 0 || cbTipoAplicacao->Checked();
    TabSheet2->TabVisible(visivel);
    if (visivel) TabSheet2Show(TabSheet2);
}

// The batch tab for a batch-controlled material outside transfers, on an invoice still open.
void TF_Nota_Entrada_Detalhe_Item_Novo::ExibeAbaLote(TExibicaoItem& e)
{
    TabLoteValidade->TabVisible(RegrasItemEntrada::AbaLoteVisivel(TextoCampo(e.item, QStringLiteral("UTILIZA_LOTE_VALIDADE")),
                                                                  NumeroCampo(e.nota, QStringLiteral("TRANSFERENCIA")), e.situacao));
}

// The batches of the item, and what a returned invoice may still change of them.
void TF_Nota_Entrada_Detalhe_Item_Novo::ExibeLotesRetorno(TExibicaoItem& e)
{
    ConfiguraAbaLote();
    const bool retorno = TextoCampo(e.nota, QStringLiteral("ORIGEM")) == QLatin1String("R");
    Panel1->Enabled(!retorno);
    TabSheet2->Enabled(!retorno);
}

// The box quantity where the category counts boxes.
void TF_Nota_Entrada_Detalhe_Item_Novo::ExibeQuantidadeCaixa(TExibicaoItem& e)
{
    using namespace NotaEntradaItemSQL;
    auto cat = Consulta(UtilizaQuantidadeCaixa(), {{"sequencial_categoria_entrada", e.nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()}});
    const bool caixas = !cat->IsEmpty() && NumeroCampo(*cat, QStringLiteral("utiliza_quantidade_caixa")) == 1;
    Label23->Visible(caixas);
    DBEdit19->Visible(caixas);
}

// A stored service item's description may be edited.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaMemoServico(TExibicaoItem& e)
{
    if (!e.editando) return;
    auto m = Consulta(NotaEntradaItemSQL::TipoMaterial(), {{"CODIGO_MATERIAL", Item("CODIGO_MATERIAL").Value()}});
    PintaEdicao(DBMemo1, TextoCampo(*m, QStringLiteral("TIPO_MATERIAL")) == QLatin1String("S"));
}

// The code panels side by side, and the direct application they show.
void TF_Nota_Entrada_Detalhe_Item_Novo::PosicionaPaineisAplicacao(TExibicaoItem&)
{
    PosicionaPaineisCodigo();
    VerificaAplicacaoDireta();
}

// The tax group for an invoice of Brazil or a company of the IVA country.
void TF_Nota_Entrada_Detalhe_Item_Novo::ExibeGrupoTributos(TExibicaoItem& e)
{
    GroupBox1->Visible(NumeroCampo(e.nota, QStringLiteral("codigo_pais")) == 55 || e.pais == 5860);
}

// The tabs the window opens on, and the import tab for an import category.
void TF_Nota_Entrada_Detalhe_Item_Novo::EscolheAbasIniciais(TExibicaoItem& e)
{
    if (TabSheet2->TabVisible()) PageControl1->ActivePage(TabSheet2);
    PageControl4->ActivePage(e.iva ? TSIVA : TSICMS);
    TS_Importacao->TabVisible(NumeroCampo(Q_Categoria, QStringLiteral("importacao")) == 1);
}

// A closed or in-analysis invoice's item is shown read-only; the series and plates of a stored one, the expense button, the size.
void TF_Nota_Entrada_Detalhe_Item_Novo::TravaSituacaoFechada(TExibicaoItem& e)
{
    const bool soLeitura = RegrasItemEntrada::NotaSoLeitura(e.situacao);
    if (soLeitura) {
        HabilitaControles(*Panel1, false);
        HabilitaControles(*PageControl1, false);
    }
    lblPrevProcessoPrincipal->Enabled(!soLeitura);
    lblPrevProcessoAdicional->Enabled(!soLeitura);
    if (soLeitura) TravaFormatoIcmsSt(*this, true);
    for (TMenuItem* m : {MenuItem1, MenuItem2, Novo1, Grava1}) m->Enabled(!soLeitura);
    for (TControl* b : std::initializer_list<TControl*>{B_Novo, B_Grava}) b->Enabled(!soLeitura);
    if (e.editando) AbreSeriePlaca(NumeroItem("SEQUENCIAL_ITEM_ENTRADA"));
    btnDespesa->Enabled(b_exc_obj_custo_empenho->Enabled());
    AjustaForm();
    validaBaseCiap = true;
}

// The renewal value of a maritime route, the item discount unless the invoice's own is keyed, the
// total as shown and the intermediary of an operation on another's account.
void TF_Nota_Entrada_Detalhe_Item_Novo::ExibeIntermediadorDesconto(TExibicaoItem& e)
{
    const bool maritima = rgViaTransporteIntermediador->ItemIndex() == 0;
    DBEValorAdicionalRenovacao->Visible(maritima);
    lblValorAdicionalRenovacao->Visible(maritima);
    const bool descontoNota = e.detalhe.DBEdit8->Enabled() && NumeroCampo(e.nota, QStringLiteral("DESCONTOS")) != 0;
    DBEdit12->Enabled(!descontoNota && DBEdit12->Enabled());
    DBEdit17->Enabled(!descontoNota && DBEdit17->Enabled());
    old_total_item = new_total_item = e.inserindo ? 0 : NumeroItem("VALOR_MERCADORIA");
    const bool porConta = rgTipoIntermediador->ItemIndex() == 1 || rgTipoIntermediador->ItemIndex() == 2;
    for (TControl* c : std::initializer_list<TControl*>{lbIntermediador, DBIntermediador, b_Intermediador, DBTxtIntermediador}) c->Visible(porConta);
}

// The stock quantity is computed, or keyed where the bulletin's orders leave it to the user.
void TF_Nota_Entrada_Detalhe_Item_Novo::ExibeQuantidadeEstoque(TExibicaoItem& e)
{
    if (e.detalhe.vInformarQtdeAuxMovEstoque != 1 || !e.detalhe.Q_ItemPedidoBO.IsEmpty() || vCalculaQtdeEstoque) {
        DBTxtQdtEstoque->Top(DBTxtDescUnidadeEntrada->Top());
        DBTxtQdtEstoque->Height(DBTxtDescUnidadeEntrada->Height());
        DBTxtQdtEstoque->ReadOnly(true);
        DBTxtQdtEstoque->TabStop(false);
        DBTxtQdtEstoque->Color(clBtnFace);
        vCalculaQtdeEstoque = true;
    } else {
        DBTxtQdtEstoque->Top(DBTxtDescUnidadeEntrada->Top() - 4);
        DBTxtQdtEstoque->Height(21);
        DBTxtQdtEstoque->ReadOnly(false);
        DBTxtQdtEstoque->TabStop(true);
        DBTxtQdtEstoque->Color(clWindow);
        Label23->Visible(false);
        DBEdit19->Visible(false);
        if (ItemEmEdicao()) Item("QUANTIDADE_CAIXA").Clear();
        qtde_caixas_Old = qtde_caixas_New = NumeroItem("QUANTIDADE_CAIXA");
        vCalculaQtdeEstoque = false;
    }
}

// Every value edit follows its stored release flag.
void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaLiberacoesGravadas(TExibicaoItem&)
{
    for (TDBCheckBox* c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS, chkLiberadoCOFINS, chkLiberadoISS})
        chkLiberadoICMSClick(c);
    CKLIBERABASEDIFClick(CKLIBERABASEDIF);
    chkLiberadoICMSClick(chkLiberadaValorDesoneracao);
}

// The tax fields from the stored situations, then the tax states the opening leaves.
void TF_Nota_Entrada_Detalhe_Item_Novo::ExibeTributosGravados(TExibicaoItem&)
{
    DBEdit20Exit(DBEdit20);
    DBEdit38Exit(DBEdit38);
    DBEdit51Exit(DBEdit51);
    HabilitaAbaDifal();
    CalculaTotaisPrevidencia();
    pgctrlPrevidRetencoes->ActivePage(tsPrevPrincipal);
    VerificaImpostoEntradaAutomatico();
    AtualizaIcmsDestacado();
    // A closed invoice refuses the box's click; its item only shows what it holds.
    if (TributosItem::TextoNota("SITUACAO") != QLatin1String("F")) chkPossuiContribuicaoClick(chkPossuiContribuicao);
    chkLiberaRetencaoPrincipal->Enabled(chkPossuiContribuicao->Checked());
    chkLiberaRetencaoAdicional->Enabled(chkPossuiContribuicao->Checked());
    HabilitaDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao, chkLiberadaValorDesoneracao,
                        NumeroCampo(Q_Categoria, QStringLiteral("POSSUI_REGIME_ESPECIAL")));
    Edt_ValorDiferencialAliquota->Enabled(false);
    Edt_ValorDiferencialAliquota->Color(clInactiveBorder);
    AtualizaDiferencialAliquota();
    MarcaCreditoDifal();
    ckbBaseICMSPauta->Enabled(false);
    ckbBaseICMSSTPauta->Enabled(false);
}

// The material is where the user starts.
void TF_Nota_Entrada_Detalhe_Item_Novo::FocaMaterial(TExibicaoItem&) { FocaSeVisivel(DBEdit1); }

void TF_Nota_Entrada_Detalhe_Item_Novo::PosicionaPaineisCodigo()
{
    pnlNotaSaida->Visible(ContextoDetalheEntrada()->vRealizaApontamentoRetornoNotaRemessa == 1);
    if (pnlNotaSaida->Visible()) pnlNotaSaida->Left(pnlCodigo->Left() + pnlCodigo->Width());
    const TPanel* ultimo = pnlNotaSaida->Visible() ? pnlNotaSaida : pnlCodigo;
    pnlFabricante->Left(ultimo->Left() + ultimo->Width());
    pnlAplicacaoDireta->Left(pnlFabricante->Left() + pnlFabricante->Width());
}
