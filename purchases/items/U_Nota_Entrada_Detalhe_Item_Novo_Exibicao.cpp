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
QString Primeira(const QString& s) { return s.left(1).toUpper(); }
bool Fechada(const QString& situacao) { return QStringLiteral("CFOR").contains(Primeira(situacao)) && !situacao.isEmpty(); }

double Configuracao(const char* coluna)
{
    const Variant v = LeConfiguracao(QLatin1String(coluna));
    return v.IsNullOrEmpty() ? 0 : v.ToDouble();
}
} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::FormShow(TObject* Sender)
{
    using namespace NotaEntradaItemSQL;
    DS_Item_Entrada.DataSet(MainTable);
    NaTela = true;
    ContextoNotaEntradaDetalhe& detalhe = *ContextoDetalheEntrada();
    TQuery& nota = ContextoNavegadorEntrada()->Q_Nota_Entrada;
    TQuery& item = *MainTable;
    auto n = [&nota](const char* c) { return NumeroCampo(nota, QLatin1String(c)); };
    const QString situacao = TextoCampo(nota, QStringLiteral("situacao"));
    const double pais = NumeroCampo(ContextoNavegadorEntrada()->Q_ConfigNorva, QStringLiteral("CODIGO_PAIS_EMPRESA"));
    const bool inserindo = item.State() == dsInsert;
    const bool editando = item.State() == dsEdit;
    auto TravaFormatoIcmsSt = [this](bool trava) {
        DBLCBFormatoICMSST->Enabled(!trava);
        DBLCBFormatoICMSST->ReadOnly(trava);
    };

    // 1.
    ValorUnitarioAntigo = NumeroItem("VALOR_UNITARIO");
    Q_FormatoICMSSTRetido.Close();
    Q_FormatoICMSSTRetido.Open();
    executaVerificaSituacao = false;
    vCalculaQtdeEstoque = true;
    V_CodigoTipoTributacao = 0;
    V_Categoria_CreditaICMS = V_Categoria_CreditaIPI = 0;
    V_CteDifal = CteCalculaDifal();
    // 2.
    if (detalhe.vInformarQtdeAuxMovEstoque == 1) {
        TQuery& bo = detalhe.Q_ItemPedidoBO;
        bo.Close();
        if (TParam* p = bo.Params.FindParam(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))) p->Value(nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
        bo.Open();
        if (detalhe.Q_ItemPedidoBO.IsEmpty()) vCalculaQtdeEstoque = false;
    }
    // 3. and 4.
    if (n("IMPORTADA") == 1 && !Fechada(situacao)) {
        HabilitaControles(*pnlCodigo, false);
        HabilitaControles(*pnlValores, false);
        for (TWinControl* c : std::initializer_list<TWinControl*>{DBLookupComboBox1, DBEdit19, DBEdit15}) c->Enabled(true);
        DBLookupComboBox1->ReadOnly(false);
        DBEdit19->ReadOnly(false);
        DBEdit15->ReadOnly(false);
    } else if (!Fechada(situacao)) {
        for (TWinControl* c : std::initializer_list<TWinControl*>{Panel1, PageControl1, pnlCodigo, pnlValores}) HabilitaControles(*c, true);
        MenuItem1->Enabled(true);
        MenuItem2->Enabled(true);
        TravaFormatoIcmsSt(false);
    }
    // 5.
    const bool iva = pais == 5860;
    for (TControl* c : std::initializer_list<TControl*>{cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota}) c->Visible(!iva);
    Label10->Top(iva ? 17 : 68);
    DBEdit10->Top(iva ? 13 : 64);
    GroupBox2->Height(iva ? 45 : 89);
    for (TTabSheet* t : {TSICMS, TSICMSST, TSIPI, TSPISCOFINS, TSISS}) t->TabVisible(!iva);
    TSIVA->TabVisible(iva);
    PageControl4->ActivePage(iva ? TSIVA : TSICMS);
    // 6.
    BuscaCreditosCategoria(V_Categoria_CreditaICMS, V_Categoria_CreditaIPI);
    // 7.
    if (TField* origem = item.FindField(QStringLiteral("ALIQUOTAESTADOORIGEM")))
        if (Item("ALIQUOTA_ESTADO_ORIGEM").AsString().trimmed().isEmpty() && origem->AsFloat() > 0 && ItemEmEdicao())
            Item("ALIQUOTA_ESTADO_ORIGEM").AsFloat(origem->AsFloat());
    // 8.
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
    executaVerificaSituacao = true;
    // 9.
    Q_Categoria.Close();
    Q_Categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value(nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value());
    Q_Categoria.Open();
    ConfiguraAbaPatrimonio();
    // 10.
    if (editando) {
        verifica_situacao(sit_trib_Old, sitTribIPIOld, sit_trib_pis_cofins_old, false, false, false, false, false, false, false, false, false,
                          false, false);
        dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
    }
    // 11.
    par("CODIGO_NATUREZA_OPERACAO", Cfop_Old, CFOP_new);
    parTexto("CODIGO_BEM_INICIAL", codBemOld, codBemNew);
    plano_contas_unificado = int(Configuracao("plano_contas_unificado"));
    // 12. and 13.
    V_TributacaoMonofasica = V_SituacaoTributariaIcmsOrigemMonofasica = TributosItem::Monofasica(sit_trib_Old.trimmed());
    ExibeTributacaoMonofasica(ProdutoMonofasico());
    // 15.
    if (!editando) cbTipoAplicacao->Enabled(true);
    DBEdit1->Enabled(true);
    // 16.
    if (detalhe.solicita_boletim_ocorrencia == 0) {
        PintaEdicao(DBEdit11, inserindo);
        b_almoxarifado->Enabled(inserindo);
    }
    // 17. Without stock, order or bulletin the item is keyed by its goods value alone.
    const bool soValor = detalhe.Estoque == 0 && detalhe.Q_Ordem_Compra_Entregue.IsEmpty() && (!detalhe.Q_BO.Active() || detalhe.Q_BO.IsEmpty());
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit19, DBEdit13, DBEdit3, DBEdit12, DBEdit17}) PintaEdicao(c, !soValor);
    if (soValor && ItemEmEdicao())
        for (const char* c : {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM",
                              "VALOR_DESCONTO_ITEM"})
            Item(c).AsFloat(0);
    // 23 (the distribution rows first: step 18 reads them).
    Q_Objeto_Custo_Empenho.Close();
    Q_Objeto_Custo_Empenho.Open();
    // 18.
    const bool semDistribuicao = Q_Objeto_Custo_Empenho.IsEmpty();
    const bool compraGrade = Configuracao("compra_grade") == 1;
    if (!compraGrade) {
        DBEdit1->Enabled(semDistribuicao);
        DBEdit1->Color(clWindow);
        b_fornecedor->Enabled(!Item("CODIGO_MATERIAL").ReadOnly());
        if (inserindo) {
            DBEdit1->Enabled(true);
            b_fornecedor->Enabled(true);
            FocaSeVisivel(DBEdit1);
        } else if (DBEdit19->Visible()) {
            FocaSeVisivel(detalhe.Estoque == 1 ? static_cast<TWinControl*>(DBEdit19) : DBLookupComboBox1);
        } else if (TextoCampo(nota, QStringLiteral("ORIGEM")) != QLatin1String("R")) {
            FocaSeVisivel(detalhe.Estoque == 1 ? static_cast<TWinControl*>(DBEdit13) : DBLookupComboBox1);
        }
    } else if (inserindo) {
        DBEdit1->Enabled(semDistribuicao);
        DBEdit1->Color(clWindow);
        b_fornecedor->Enabled(true);
        FocaSeVisivel(DBEdit1);
    } else {
        PintaEdicao(DBEdit1, false);
        b_fornecedor->Enabled(false);
        FocaSeVisivel(DBEdit11->Enabled() ? DBEdit11 : DBEdit13);
    }
    // 19.
    if (inserindo) {
        HabilitaObservacaoLivros(false);
        dbCheckImprimeObsLivros->Enabled(false);
    }
    // 20. and 21.
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit1, DBEdit11, DBEdit13})
        if (c->Enabled()) {
            FirstTabField = c;
            break;
        }
    TF_DetailGrid2::FormShow(Sender);
    // 22.
    if (ItemEmEdicao() && TextoCampo(item, QStringLiteral("UTILIZACAO")).isEmpty()) Item("UTILIZACAO").AsString(QStringLiteral("C"));
    // 23.
    AbreUnidades();
    Qtde_Old = Redonda(NumeroItem("QUANTIDADE_CONVERSAO"), 4);
    UNIDADE_MEDIDA_OLD = TextoCampo(item, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    {
        TQuery& custo = detalhe.Q_Total_Custo;
        custo.Close();
        if (TParam* p = custo.Params.FindParam(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))) p->Value(nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
        custo.Open();
    }
    ConfiguraAbaDistribuicao();
    AbreAdicoes();
    // 24.
    ValorAntigo = 0;
    Novo = false;
    // 25.
    {
        auto cat = Consulta(ObjetoCustoItemCategoria(), {{"categoria_entrada", nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()}});
        TabSheet2->TabVisible(NumeroCampo(*cat, QStringLiteral("objeto_custo_item_nota_entrada")) != 0 || cbTipoAplicacao->Checked());
        ExcluiDistribuicaoNaGravacao = false;
    }
    // 26.
    TabLoteValidade->TabVisible(TextoCampo(item, QStringLiteral("UTILIZA_LOTE_VALIDADE")) == QLatin1String("S") && n("TRANSFERENCIA") == 0 &&
                                !QStringLiteral("CRO").contains(Primeira(situacao)));
    // 27. and 29. The batches of the item, and what a returned invoice may still change of them.
    ConfiguraAbaLote();
    {
        const bool retorno = TextoCampo(nota, QStringLiteral("ORIGEM")) == QLatin1String("R");
        Panel1->Enabled(!retorno);
        TabSheet2->Enabled(!retorno);
    }
    // 28.
    {
        auto cat = Consulta(UtilizaQuantidadeCaixa(), {{"sequencial_categoria_entrada", nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()}});
        const bool caixas = !cat->IsEmpty() && NumeroCampo(*cat, QStringLiteral("utiliza_quantidade_caixa")) == 1;
        Label23->Visible(caixas);
        DBEdit19->Visible(caixas);
    }
    // 30.
    if (editando) {
        auto m = Consulta(TipoMaterial(), {{"CODIGO_MATERIAL", Item("CODIGO_MATERIAL").Value()}});
        PintaEdicao(DBMemo1, TextoCampo(*m, QStringLiteral("TIPO_MATERIAL")) == QLatin1String("S"));
    }
    // 31.
    PosicionaPaineisCodigo();
    VerificaAplicacaoDireta();
    // 32.
    GroupBox1->Visible(n("codigo_pais") == 55 || pais == 5860);
    // 33.
    if (TabSheet2->TabVisible()) PageControl1->ActivePage(TabSheet2);
    PageControl4->ActivePage(iva ? TSIVA : TSICMS);
    TS_Importacao->TabVisible(NumeroCampo(Q_Categoria, QStringLiteral("importacao")) == 1);
    // 34.
    const bool soLeitura = Primeira(situacao) == QLatin1String("F") || Primeira(situacao) == QLatin1String("O");
    if (soLeitura) {
        HabilitaControles(*Panel1, false);
        HabilitaControles(*PageControl1, false);
    }
    lblPrevProcessoPrincipal->Enabled(!soLeitura);
    lblPrevProcessoAdicional->Enabled(!soLeitura);
    if (soLeitura) TravaFormatoIcmsSt(true);
    for (TMenuItem* m : {MenuItem1, MenuItem2, Novo1, Grava1}) m->Enabled(!soLeitura);
    for (TControl* b : std::initializer_list<TControl*>{B_Novo, B_Grava}) b->Enabled(!soLeitura);
    if (editando) AbreSeriePlaca(NumeroItem("SEQUENCIAL_ITEM_ENTRADA"));
    btnDespesa->Enabled(b_exc_obj_custo_empenho->Enabled());
    AjustaForm();
    validaBaseCiap = true;
    // 35.
    const bool maritima = rgViaTransporteIntermediador->ItemIndex() == 0;
    DBEValorAdicionalRenovacao->Visible(maritima);
    lblValorAdicionalRenovacao->Visible(maritima);
    const bool descontoNota = detalhe.DBEdit8->Enabled() && NumeroCampo(nota, QStringLiteral("DESCONTOS")) != 0;
    DBEdit12->Enabled(!descontoNota && DBEdit12->Enabled());
    DBEdit17->Enabled(!descontoNota && DBEdit17->Enabled());
    old_total_item = new_total_item = inserindo ? 0 : NumeroItem("VALOR_MERCADORIA");
    const bool porConta = rgTipoIntermediador->ItemIndex() == 1 || rgTipoIntermediador->ItemIndex() == 2;
    for (TControl* c : std::initializer_list<TControl*>{lbIntermediador, DBIntermediador, b_Intermediador, DBTxtIntermediador}) c->Visible(porConta);
    // 36.
    if (detalhe.vInformarQtdeAuxMovEstoque != 1 || !detalhe.Q_ItemPedidoBO.IsEmpty() || vCalculaQtdeEstoque) {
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
    // 37. Every value edit follows its stored release flag.
    for (TDBCheckBox* c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS, chkLiberadoCOFINS, chkLiberadoISS})
        chkLiberadoICMSClick(c);
    CKLIBERABASEDIFClick(CKLIBERABASEDIF);
    chkLiberadoICMSClick(chkLiberadaValorDesoneracao);
    // 39. The tax fields from the stored situations, then the tax states the opening leaves.
    DBEdit20Exit(DBEdit20);
    DBEdit38Exit(DBEdit38);
    DBEdit51Exit(DBEdit51);
    HabilitaAbaDifal();
    CalculaTotaisPrevidencia();
    pgctrlPrevidRetencoes->ActivePage(tsPrevPrincipal);
    VerificaImpostoEntradaAutomatico();
    HabilitaIcmsDestacado(V_CodigoTipoTributacao);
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
    // 38.
    FocaSeVisivel(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PosicionaPaineisCodigo()
{
    pnlNotaSaida->Visible(ContextoDetalheEntrada()->vRealizaApontamentoRetornoNotaRemessa == 1);
    if (pnlNotaSaida->Visible()) pnlNotaSaida->Left(pnlCodigo->Left() + pnlCodigo->Width());
    const TPanel* ultimo = pnlNotaSaida->Visible() ? pnlNotaSaida : pnlCodigo;
    pnlFabricante->Left(ultimo->Left() + ultimo->Width());
    pnlAplicacaoDireta->Left(pnlFabricante->Left() + pnlFabricante->Width());
}
