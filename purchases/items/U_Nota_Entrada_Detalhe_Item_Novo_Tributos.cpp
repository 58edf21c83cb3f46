// The item's taxes brought into line as it is edited: the ICMS tab's controls, the
// re-evaluation of every tax by the item's CSTs, CFOP and values (verifica_situacao), the
// release boxes, the stock-cost credit boxes, automatic entry taxes, the highlighted ICMS and
// the ICMS relief with its benefit look-ups.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/common/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "purchases/common/U_RegraImpostoEntrada.h"
#include "purchases/items/NotaEntradaValidacaoTributos.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_Tributos_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Tributos.h"
#include "purchases/common/NotaEntradaSubDialogos.h"

using NotaEntradaSubDialogos::PintaEdicao;

using namespace TributosItem;

namespace {
// Sets a box and runs its click handler also when the box already was so.
void Marca(TDBCheckBox* caixa, bool marcado)
{
    // A null box is skipped, so callers may pass boxes the window has not created.
    if (!caixa) return;
    // Assigning a different state is relied on to raise the click by itself, so Click() is called
    // only when the state stays the same. MarcaCreditosImpostos needs the handler in both cases,
    // since it recomputes the unit cost.
    if (caixa->Checked() != marcado)
        caixa->Checked(marcado);
    else
        caixa->Click();
}
} // namespace

// ---- the ICMS tab's controls ---------------------------------------------------------------

// The tax tab's lock of the item's taxation.
struct BloqueioTributacaoItem {
    using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;
    static void BloqueiaTributacaoItem(Tela& janela);
};

// Builds the tax controls first and binds their handlers afterwards, because the handlers capture
// the member pointers' targets. The pages (TSICMS, TSIPI, TSPISCOFINS, TSISS, TSDIFAL) and
// DBEdit46, cbxDifAliquota, btnVisualizaRegrasImpostos and the five credit boxes are used here
// without being created, so they must exist before this runs.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaControlesTributos()
{
    int linha = 0;
    // The tax edits share the size argument 70 and sit on columns 74 apart (4, 78, 152, 226, 300,
    // 374); a new edit on that grid does not overlap its neighbours.
    auto edit = [this](TWinControl* pai, const char* nome, const char* campo, int l, int t) {
        return EditItem(*this, pai, nome, campo, l, t, 70);
    };
    // Boxes take 120 where edits take 70, so a row made of boxes alone steps by 126: 4, 130, 256,
    // 382.
    auto caixa = [this](TWinControl* pai, const char* nome, const char* campo, const QString& titulo, int l, int t) {
        return CaixaItem(*this, pai, nome, campo, titulo, l, t, 120);
    };
    const QString alteraValor = QStringLiteral("Alterar o valor do imposto");
    DBEdit4 = edit(TSICMS, "DBEdit4", "ICMS", 4, linha);
    DBEdit16 = edit(TSICMS, "DBEdit16", "REDUCAO_ICMS", 78, linha);
    DBEdit43 = edit(TSICMS, "DBEdit43", "BASE_CALCULO_ICMS", 152, linha);
    DBEdit44 = edit(TSICMS, "DBEdit44", "VALOR_ICMS_NFE", 226, linha);
    edtIcmsDiferido = edit(TSICMS, "edtIcmsDiferido", "ICMS_DIFERIDO", 300, linha);
    Edt_ValorIcmsDestacadoNfe = edit(TSICMS, "Edt_ValorIcmsDestacadoNfe", "VALOR_ICMS_DESTACADO_NFE", 374, linha);
    linha = 22;
    // The column bound here is also the key chkLiberadoICMSClick branches on. Renaming the column
    // of any release box without changing that handler would leave the box ticking with no effect
    // on its edit.
    chkLiberadaBaseICMS = caixa(TSICMS, "chkLiberadaBaseICMS", "TRIBUTACAO_ALTERADA_MANUAL", QStringLiteral("Alterar o valor da base de cálculo"), 152, linha);
    chkLiberadoICMS = caixa(TSICMS, "chkLiberadoICMS", "LIBERADO_VALOR_ICMS_NFE1", alteraValor, 274, linha);
    linha = 40;
    Edt_AliquotaDesoneracao = edit(TSICMS, "Edt_AliquotaDesoneracao", "ALIQUOTA_DESONERACAO", 4, linha);
    Edt_ValorDesoneracao = edit(TSICMS, "Edt_ValorDesoneracao", "VALOR_DESONERACAO", 78, linha);
    chkLiberadaValorDesoneracao = caixa(TSICMS, "chkLiberadaValorDesoneracao", "LIBERA_VALOR_DESONERACAO1", alteraValor, 152, linha);
    Edt_AliquotaEstadoOrigem = edit(TSICMS, "Edt_AliquotaEstadoOrigem", "ALIQUOTA_ESTADO_ORIGEM", 4, 62);
    DBEdit37 = edit(TSICMS, "DBEdit37", "ALIQUOTA_ICMS_INTERNO", 78, 62);
    DBEdit45 = edit(TSICMS, "DBEdit45", "DIFERENCIAL_ALIQUOTA", 152, 62);
    DBEditBASEDIFERENCIAL = edit(TSICMS, "DBEditBASEDIFERENCIAL", "BASE_DIFERENCIAL_ALIQUOTA", 226, 62);
    CKLIBERABASEDIF = caixa(TSICMS, "CKLIBERABASEDIF", "LIBERA_BASE_DIF_ALIQUOTA", QStringLiteral("Alterar o valor da base de cálculo"), 300, 62);
    Edt_ValorDiferencialAliquota = edit(TSICMS, "Edt_ValorDiferencialAliquota", "VALOR_DIFERENCIAL_ALIQUOTA", 424, 62);
    // The value is shown and not keyed: unlike the base and the rate beside it, it gets no exit
    // handler below.
    Edt_ValorDiferencialAliquota->ReadOnly(true);
    chkLiberadoIPI = caixa(TSIPI, "chkLiberadoIPI", "LIBERADO_VALOR_IPI_NFE1", alteraValor, 4, 22);
    chkLiberadoPIS = caixa(TSPISCOFINS, "chkLiberadoPIS", "LIBERADO_VALOR_PIS_NFE1", alteraValor, 4, 22);
    chkLiberadoCOFINS = caixa(TSPISCOFINS, "chkLiberadoCOFINS", "LIBERADO_VALOR_COFINS_NFE1", alteraValor, 130, 22);
    chkLiberadoISS = caixa(TSISS, "chkLiberadoISS", "LIBERADO_VALOR_ISS1", alteraValor, 4, 22);
    // The DIFAL page.
    edtDifalAliquotaInterestadual = edit(TSDIFAL, "edtDifalAliquotaInterestadual", "DIFAL_ALIQUOTA_INTERESTADUAL", 4, 0);
    edtDifalAliquotaIcmsDestino = edit(TSDIFAL, "edtDifalAliquotaIcmsDestino", "DIFAL_ALIQUOTA_ICMS_DESTINO", 78, 0);
    edtDifalAliquotaReducaoDestino = edit(TSDIFAL, "edtDifalAliquotaReducaoDestino", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", 152, 0);
    edtDifalPercentualPartilha = edit(TSDIFAL, "edtDifalPercentualPartilha", "DIFAL_PERCENTUAL_PARTILHA", 226, 0);
    edtDifalPercentualPobreza = edit(TSDIFAL, "edtDifalPercentualPobreza", "DIFAL_PERCENTUAL_POBREZA", 300, 0);
    edtDifalBaseIcmsDestino = edit(TSDIFAL, "edtDifalBaseIcmsDestino", "DIFAL_BASE_ICMS_DESTINO", 4, 24);
    edtDifalValorIcmsInicio = edit(TSDIFAL, "edtDifalValorIcmsInicio", "DIFAL_VALOR_ICMS_INICIO", 78, 24);
    edtDifalValorIcmsDestino = edit(TSDIFAL, "edtDifalValorIcmsDestino", "DIFAL_VALOR_ICMS_DESTINO", 152, 24);
    // This amount also counts outside the DIFAL page: CalculaBasePisCofinsExclusaoIcms takes it
    // off the PIS and COFINS bases when the matching deduction flag is 1.
    edtDifaValorCombatePobreza = edit(TSDIFAL, "edtDifaValorCombatePobreza", "DIFAL_VALOR_COMBATE_POBREZA", 226, 24);
    btnCalculoDifal = new TButton(this);
    btnCalculoDifal->Name(QStringLiteral("btnCalculoDifal"));
    btnCalculoDifal->Parent(TSDIFAL);
    btnCalculoDifal->SetBounds(300, 24, 75, 21);
    btnCalculoDifal->Caption(QStringLiteral("Calcular"));
    // The DIFAL page's captions, above their edits.
    for (const auto& [texto, sob] : {std::pair{"Alíquota Interestadual", edtDifalAliquotaInterestadual},
                                     {"Alíquota UF Término", edtDifalAliquotaIcmsDestino},
                                     {"Redução Base UF Término", edtDifalAliquotaReducaoDestino},
                                     {"Partilha UF Término", edtDifalPercentualPartilha},
                                     {"Combate Pobreza", edtDifalPercentualPobreza},
                                     {"Base Calc. UF Término", edtDifalBaseIcmsDestino},
                                     {"Valor UF Início", edtDifalValorIcmsInicio},
                                     {"Valor UF Término", edtDifalValorIcmsDestino},
                                     {"Valor Combate Pobreza", edtDifaValorCombatePobreza}}) {
        auto* l = new TLabel(this);
        l->Parent(TSDIFAL);
        // The table holds plain char strings with accented letters, so they are decoded as UTF-8;
        // a Latin-1 conversion would garble "Alíquota".
        l->Caption(QString::fromUtf8(texto));
        l->SetBounds(sob->Left(), sob->Top() + 22, 70, 13);
    }
    btnVisualizaRegrasImpostos->OnClick = [this](TObject* s) { btnVisualizaRegrasImpostosClick(s); };
    // The books-observation group.
    dbCheckImprimeObsLivros = caixa(TSICMS, "dbCheckImprimeObsLivros", "IMPRIME_OBS_LIVROS", QStringLiteral("Imprime na OBS. dos Livros"), 4, 86);
    DBEditCSTOBS = edit(TSICMS, "DBEditCSTOBS", "IMPRIME_OBS_CST_ICMS_NOTA", 130, 86);
    b_cst_obsicms = new TSpeedButton(this);
    b_cst_obsicms->Name(QStringLiteral("b_cst_obsicms"));
    b_cst_obsicms->Parent(TSICMS);
    b_cst_obsicms->SetBounds(202, 86, 21, 21);
    DBTextCSTOBS = TextoItem(*this, TSICMS, "DBTextCSTOBS", "DESC_CST_OBS_ICMS", 226, 90, 200);
    dbCheckObsAliquota = caixa(TSICMS, "dbCheckObsAliquota", "IMPRIME_OBS_ALIQUOTA_ICMS", QStringLiteral("Alíquota"), 4, 108);
    dbCheckObsReducao = caixa(TSICMS, "dbCheckObsReducao", "IMPRIME_OBS_ALIQUOTA_REDUCAO", QStringLiteral("Redução"), 130, 108);
    dbCheckObsBase = caixa(TSICMS, "dbCheckObsBase", "IMPRIME_OBS_BASE_CALCULO_ICMS", QStringLiteral("Base Cálculo"), 256, 108);
    dbCheckObsValor = caixa(TSICMS, "dbCheckObsValor", "IMPRIME_OBS_VALOR_ICMS", QStringLiteral("Valor Imposto"), 382, 108);
    dbCheckImprimeObsLivros->OnClick = [this](TObject* s) { dbCheckImprimeObsLivrosClick(s); };
    b_cst_obsicms->OnClick = [this](TObject* s) { b_cst_obsicmsClick(s); };
    DBEditCSTOBS->OnExit = [this](TObject* s) { DBEditCSTOBSExit(s); };
    DBEditCSTOBS->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEditCSTOBSKeyDown(s, k, sh); };

    // The Enter handlers keep the value on entry; a blank edit counts as 0.
    auto entra = [this](TDBEdit* e, double& velho) {
        // The inner lambda keeps a reference to velho beyond this call, so what is passed must
        // live as long as the edit; the calls below pass members of the window. The exit handlers
        // compare the field with this copy to tell a real change from merely tabbing through.
        e->OnEnter = [this, e, &velho](TObject*) { velho = e->Field() ? NumeroCampo(*MainTable, e->DataField()) : 0; };
    };
    entra(DBEdit4, aliq_Old);
    entra(DBEdit16, aliq_red_Old);
    entra(DBEdit43, base_Old);
    entra(DBEdit44, valor_icms_old);
    entra(Edt_ValorIcmsDestacadoNfe, Valor_Icms_Destacado_Nfe_Old);
    entra(Edt_AliquotaEstadoOrigem, aliq_estado_origem_old);
    entra(Edt_AliquotaDesoneracao, aliq_Desoneracao_Old);
    entra(DBEdit37, aliq_icms_interno_old);
    // The freight edit gets just its entry copy here; ValorItemExit reads valor_frete_Old when
    // deciding whether the freight changed.
    entra(DBEdit46, valor_frete_Old);
    DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
    DBEdit16->OnExit = [this](TObject* s) { DBEdit16Exit(s); };
    DBEdit43->OnExit = [this](TObject* s) { DBEdit43Exit(s); };
    DBEdit44->OnExit = [this](TObject* s) { DBEdit44Exit(s); };
    // OnChange fires for writes made by code as well as by the user, which is why the handler
    // filters by NaTela and avaliandoSituacao. OnExit covers the user's own edit by comparing with
    // the value kept on entry.
    DBEdit44->OnChange = [this](TObject* s) { DBEdit44Change(s); };
    Edt_ValorIcmsDestacadoNfe->OnExit = [this](TObject* s) { Edt_ValorIcmsDestacadoNfeExit(s); };
    Edt_AliquotaEstadoOrigem->OnExit = [this](TObject* s) { Edt_AliquotaEstadoOrigemExit(s); };
    Edt_AliquotaDesoneracao->OnExit = [this](TObject* s) { Edt_AliquotaDesoneracaoExit(s); };
    edtIcmsDiferido->OnExit = [this](TObject* s) { edtIcmsDiferidoExit(s); };
    DBEdit37->OnExit = [this](TObject* s) { DBEdit37Exit(s); };
    DBEdit45->OnExit = [this](TObject* s) { DBEdit45Exit(s); };
    DBEditBASEDIFERENCIAL->OnExit = [this](TObject* s) { DBEditBASEDIFERENCIALExit(s); };
    CKLIBERABASEDIF->OnClick = [this](TObject* s) { CKLIBERABASEDIFClick(s); };
    btnCalculoDifal->OnClick = [this](TObject* s) { btnCalculoDifalClick(s); };
    edtDifaValorCombatePobreza->OnExit = [this](TObject* s) { edtDifaValorCombatePobrezaExit(s); };
    cbxDifAliquota->OnClick = [this](TObject* s) { cbxDifAliquotaClick(s); };
    // The release boxes share one handler, which tells them apart by their bound column rather
    // than by the pointer.
    for (TDBCheckBox* b : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS, chkLiberadoCOFINS, chkLiberadoISS,
                           chkLiberadaValorDesoneracao})
        b->OnClick = [this](TObject* s) { chkLiberadoICMSClick(s); };
    // A credit box changes what is taken off the item's cost, so each of them leads to the unit
    // cost being computed again.
    for (TDBCheckBox* b : {cbIcms, cbIpi, cbPis, cbCofins, CBICMSST}) b->OnClick = [this](TObject* s) { CreditoClick(s); };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnVisualizaRegrasImpostosClick(TObject*)
{
    // The viewer takes the rule keys by tax: ICMS, IPI, PIS/COFINS.
    TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(NumeroItem("id_parametro_imp_ent_icms"), NumeroItem("id_parametro_imp_ent_ipi"),
                                                          NumeroItem("id_parametro_imp_ent_piscofins"));
}

// A missing box counts as not released, so the tax value it would have protected is recomputed.
bool TF_Nota_Entrada_Detalhe_Item_Novo::Liberado(const TDBCheckBox* caixa) const { return caixa && caixa->Checked(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::LimpaLiberacao(TDBCheckBox* caixa)
{
    // Takes a release back because something the value depends on has changed. Both paths end in
    // chkLiberadoICMSClick, so the edit's state is set again even if the box was already clear.
    // The handler does not recompute when the box lacks the focus, so the caller must run
    // verifica_situacao afterwards.
    if (!caixa) return;
    if (caixa->Checked())
        caixa->Checked(false);
    else
        chkLiberadoICMSClick(caixa);
}

// ---- the re-evaluation -----------------------------------------------------------------------

// What verifica_situacao's steps hand on: the CSTs and flags it was called with, the kinds
// the first step reads and the invoice's shares the ICMS step computes.
// Its steps, in their order, each a static helper over the window.
struct AvaliacaoSituacaoItem {
    using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;
    // An aggregate filled by position in verifica_situacao: the three CSTs and the ten flags must
    // stay first and in this order. The members with defaults are working values that the steps
    // fill for one another.
    struct TAvaliacaoSituacao {
        // References to the caller's strings, often temporaries built in the call itself; they
        // hold for the length of one verifica_situacao call and must not be stored beyond it.
        const QString& situacao_icms;
        const QString& situacao_ipi;
        const QString& situacao_pis_cofins;
        // Each flag lets one base or value be rewritten. Callers usually pass the negation of the
        // release box, so a value the user has released stays as keyed.
        bool atualiza_base, atualiza_valor_imposto, atualiza_base_ipi, atualiza_valor_ipi, atualiza_base_pis_cofins, atualiza_base_iss,
            atualiza_valor_pis, atualiza_valor_cofins, atualiza_valor_iss, atualiza_valor_desoneracao;
        // regime is the category's special-regime flag, used again by the relief step.
        // aliquotaInicial is the ICMS rate an untaxed CST ends up with: the kept rate for a
        // qualifying 090, otherwise 0.
        double regime = 0, aliquotaInicial = 0;
        bool cst090 = false;
        // These stay 0 when the CST is blank or not found in its table, and 0 takes the untaxed
        // path in every later step.
        double tipoIcms = 0, st = 0, diferimento = 0, tipoReducao = 0, tipoIpi = 0, tipoPisCofins = 0, incideCustoMedio = 0;
        // Filled by SituacaoCalculaIcms and read by the IPI, PIS/COFINS and ISS steps. When the
        // ICMS step leaves early for a CIAP credit they stay 0, and the other bases are built
        // without any share of expenses or discount.
        double despesas = 0, desconto = 0;
    };
    static void SituacaoLeTiposTributacao(Tela&, TAvaliacaoSituacao&);
    static void SituacaoHabilitaDifal(Tela&, TAvaliacaoSituacao&);
    static void SituacaoHabilitaReducao(Tela&, TAvaliacaoSituacao&);
    static void SituacaoCalculaIcms(Tela&, TAvaliacaoSituacao&);
    static void SituacaoCalculaIpi(Tela&, TAvaliacaoSituacao&);
    static void SituacaoCalculaPisCofins(Tela&, TAvaliacaoSituacao&);
    static void SituacaoCalculaIss(Tela&, TAvaliacaoSituacao&);
    static void SituacaoAtualizaCreditos(Tela&, TAvaliacaoSituacao&);
    static void SituacaoCalculaDesoneracao(Tela&, TAvaliacaoSituacao&);
};

// The centre of the tab: exits, boxes and value edits all come here after a change. The flags
// choose which bases and values may be rewritten, but the call does work even with all of them
// false: it reads the CST kinds, opens or closes edits, writes the item's shares of expenses and
// discount and refreshes the credits. A caller must therefore store its new field values before
// calling.
void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi,
                                                          const QString& situacao_pis_cofins, bool /*pergunta*/, bool atualiza_base,
                                                          bool atualiza_valor_imposto, bool atualiza_base_ipi, bool atualiza_valor_ipi,
                                                          bool atualiza_base_pis_cofins, bool atualiza_base_iss,
                                                          bool atualiza_valor_pis, bool atualiza_valor_cofins, bool atualiza_valor_iss,
                                                          bool atualiza_valor_desoneracao)
{
    // Only an item in edit of an open invoice is brought into line, and not while the window
    // is being prepared.
    if (!executaVerificaSituacao || !MainTable || !ContextoNavegadorEntrada()) return;
    if (TextoNota("situacao") == QLatin1String("F")) return;
    if (!ItemEmEdicao()) return; // the item's fields take values only in edit
    // Only the outermost evaluation hands the ICMS value's change on; one that failed drops it.
    struct Avaliando {
        // Held by reference so that the destructor writes the window's own flags, also when a step
        // throws and the function is left early.
        bool& ativa;
        bool& pendente;
        // A copy, not a reference: it must keep the state found on entry, before the flag is
        // raised below. True means this call came from inside another evaluation.
        const bool dentro;
        ~Avaliando()
        {
            // A nested evaluation puts back true, so the outer one still counts as running and its
            // writes of the ICMS value are still deferred.
            ativa = dentro;
            if (!dentro) pendente = false;
        }
    } avaliando{avaliandoSituacao, icmsDestacadoPendente, avaliandoSituacao};
    // Raised before any step runs, so that DBEdit44Change notes a change of the ICMS value instead
    // of starting a new evaluation on half-written fields.
    avaliandoSituacao = true;
    using Passos = AvaliacaoSituacaoItem;
    // The flags are matched to the struct by position alone. Swapping two bools would still
    // compile and would quietly protect one tax while rewriting another.
    Passos::TAvaliacaoSituacao a{situacao_icms, situacao_ipi, situacao_pis_cofins, atualiza_base, atualiza_valor_imposto, atualiza_base_ipi,
                         atualiza_valor_ipi, atualiza_base_pis_cofins, atualiza_base_iss, atualiza_valor_pis, atualiza_valor_cofins,
                         atualiza_valor_iss, atualiza_valor_desoneracao};
    using Passo = void (*)(Passos::Tela&, Passos::TAvaliacaoSituacao&);
    // The order carries data. The kinds and the single-phase flag come first because all the rest
    // reads them; the ICMS step must precede IPI, PIS/COFINS and ISS because it apportions
    // expenses and discount; the relief comes last because it reads the ICMS base and rate and
    // replaces the ICMS value.
    static constexpr Passo passos[] = {
        &Passos::SituacaoLeTiposTributacao,  // the CSTs' taxation kinds, the transfer's 090
        &Passos::SituacaoHabilitaDifal,      // the CFOP's nature: the DIFAL edits
        &Passos::SituacaoHabilitaReducao,    // the reduction edit and the ICMS groups
        &Passos::SituacaoCalculaIcms,        // the ICMS and the invoice's shares
        &Passos::SituacaoCalculaIpi,
        &Passos::SituacaoCalculaPisCofins,
        &Passos::SituacaoCalculaIss,
        &Passos::SituacaoAtualizaCreditos,   // the credits where a CST changed
        &Passos::SituacaoCalculaDesoneracao,
    };
    for (Passo passo : passos) passo(*this, a);
    // For a single-phase CST the ICMS step leaves rate, reduction, base and value alone, so that
    // tax is computed here by its own routine. It runs while the flag is still up, so a change it
    // makes to the ICMS value is deferred too.
    if (V_TributacaoMonofasica) CalculaIcmsMonofasico();
    // A nested call stops here and leaves the pending mark standing for the outermost evaluation
    // to handle.
    if (avaliando.dentro) return;
    // Lowered by hand before the follow-up, since AtualizaIcmsDestacado evaluates again and that
    // evaluation has to count as an outermost one.
    avaliandoSituacao = false;
    if (icmsDestacadoPendente) {
        // Cleared before the call and not after: the evaluation inside AtualizaIcmsDestacado would
        // otherwise find the mark still set and call it again. That evaluation passes the ICMS
        // value flag as false, so the ICMS step does not write the value a second time.
        icmsDestacadoPendente = false;
        AtualizaIcmsDestacado();
    }
}

// The CSTs' taxation kinds: ICMS (with its substitution, deferral and reduction kind), IPI and
// PIS/COFINS (with whether it weighs on the average cost); a CST 090 under a transfer or special
// regime keeps the rate the item had; single-phase by the ICMS CST.
void AvaliacaoSituacaoItem::SituacaoLeTiposTributacao(TF_Nota_Entrada_Detalhe_Item_Novo& t, TAvaliacaoSituacao& a)
{
    // Both flags come from the category already loaded in Q_Categoria; either of them at 1 is
    // enough for CST 090 to get its special treatment.
    const double transferencia = NumeroCampo(t.Q_Categoria, QStringLiteral("NOTA_TRANSFERENCIA_ICMS"));
    a.regime = NumeroCampo(t.Q_Categoria, QStringLiteral("POSSUI_REGIME_ESPECIAL"));
    a.cst090 = (transferencia == 1 || a.regime == 1) && a.situacao_icms == QLatin1String("090");
    // aliq_New is the rate last taken by DBEdit4Exit. With 12 keyed there and CST 090 in a
    // transfer category, the reduction step writes 12 back to an untaxed item; with any other
    // untaxed CST it writes 0.
    a.aliquotaInicial = a.cst090 ? t.aliq_New : 0;
    {
        // The optional columns come back as 0 through nvl, so a null substitution, reduction kind
        // or deferral reads as "does not apply".
        auto q = Consulta(QStringLiteral("select /*PRG #1757*/ s.codigo_tipo_tributacao, nvl(s.substituicao_tributaria,0) substituicao_tributaria,\n"
                                         "       nvl(s.codigo_tipo_reducao,0) codigo_tipo_reducao, nvl(s.diferimento,0) diferimento\n"
                                         "  from norva_fis.situacao_tributaria s\n"
                                         " where s.codigo_situacao_tributaria = :codigo_situacao_tributaria"),
                          {{"codigo_situacao_tributaria", a.situacao_icms}});
        if (!q->IsEmpty()) {
            a.tipoIcms = NumeroCampo(*q, QStringLiteral("codigo_tipo_tributacao"));
            a.st = NumeroCampo(*q, QStringLiteral("substituicao_tributaria"));
            a.tipoReducao = NumeroCampo(*q, QStringLiteral("codigo_tipo_reducao"));
            a.diferimento = NumeroCampo(*q, QStringLiteral("diferimento"));
        }
    }
    // The ICMS kinds are also kept on the window because CalculaDesoneracaoIcms and
    // AtualizaIcmsDestacado run outside this evaluation and need them. They describe the CST of
    // the last evaluation, so after changing the CST an evaluation has to run before either method
    // gives a matching result.
    t.V_Codigo_TipoTributacao = int(a.tipoIcms);
    t.V_Diferimento = int(a.diferimento);
    t.V_CodigoTipoReducao = int(a.tipoReducao);
    t.V_CodigoSituacaoTributaria = a.situacao_icms;
    {
        // The IPI kind lives for this evaluation alone; SituacaoCalculaIpi treats 1 as taxed and
        // anything else as untaxed.
        auto q = Consulta(QStringLiteral("select /*PRG #1757*/ s.codigo_tipo_tributacao from norva_fis.situacao_tributaria_ipi s\n"
                                         " where s.codigo_situacao_ipi = :codigo_situacao_ipi"),
                          {{"codigo_situacao_ipi", a.situacao_ipi}});
        if (!q->IsEmpty()) a.tipoIpi = NumeroCampo(*q, QStringLiteral("codigo_tipo_tributacao"));
        // One CST serves both PIS and COFINS. The average-cost flag is handed on for the credit
        // boxes, which MarcaCreditosImpostos ticks just when the kind and this flag are both 1.
        auto p = Consulta(QStringLiteral("select /*PRG #1757*/ s.codigo_tipo_tributacao, nvl(s.incide_custo_medio,0) incide_custo_medio\n"
                                         "  from norva_fis.situacao_tributaria_pis_cofins s\n"
                                         " where s.codigo_situacao_pis_cofins = :codigo_situacao_pis_cofins"),
                          {{"codigo_situacao_pis_cofins", a.situacao_pis_cofins}});
        if (!p->IsEmpty()) {
            a.tipoPisCofins = NumeroCampo(*p, QStringLiteral("codigo_tipo_tributacao"));
            a.incideCustoMedio = NumeroCampo(*p, QStringLiteral("incide_custo_medio"));
        }
    }
    // Has to be set within this first step, since the DIFAL step reads it next.
    t.V_TributacaoMonofasica = Monofasica(a.situacao_icms);
}

// An interstate purchase (nature FE, not single-phase) or a CT-e with DIFAL opens the DIFAL
// edits; without automatic entry taxes the origin rate and the DIFAL rate follow it too.
void AvaliacaoSituacaoItem::SituacaoHabilitaDifal(TF_Nota_Entrada_Detalhe_Item_Novo& t, TAvaliacaoSituacao&)
{
    // Stays empty when the item has no CFOP or the CFOP is not found; DIFAL then opens just for a
    // CT-e with DIFAL.
    QString tipoNatureza;
    if (!t.Item("CODIGO_NATUREZA_OPERACAO").IsNull()) {
        auto q = Consulta(QStringLiteral("select /*PRG #1757*/ n.tipo_natureza, n.nome from norva_mat.natureza_operacao n\n"
                                         " where n.codigo_natureza_operacao = :codigo_natureza_operacao"),
                          {{"codigo_natureza_operacao", t.Item("CODIGO_NATUREZA_OPERACAO").Value()}});
        if (!q->IsEmpty()) tipoNatureza = TextoCampo(*q, QStringLiteral("tipo_natureza"));
    }
    // The single-phase exclusion applies to the nature test alone: nature FE with a single-phase
    // CST gives false, but V_CteDifal makes it true even then.
    const bool difal = (tipoNatureza == QLatin1String("FE") && !t.V_TributacaoMonofasica) || t.V_CteDifal;
    // Under automatic entry taxes these edits are left alone, because BloqueiaTributacaoItem has
    // closed them and reopening them here would undo that lock.
    if (!t.vImpostoEntradaAutomatico) {
        // The DIFAL rate is closed in both cases below; what DIFAL opens is the internal rate, the
        // origin rate, the base and the box that releases the base.
        PintaEdicao(t.DBEdit45, false, clInactiveBorder);
        if (difal) {
            for (TWinControl* c : std::initializer_list<TWinControl*>{t.DBEdit37, t.DBEditBASEDIFERENCIAL, t.CKLIBERABASEDIF,
                                                                      t.Edt_AliquotaEstadoOrigem})
                PintaEdicao(c, true);
        } else {
            PintaEdicao(t.DBEdit37, false, clInactiveBorder);
            PintaEdicao(t.Edt_AliquotaEstadoOrigem, false, clInactiveBorder);
        }
    }
    // The base and its release box follow DIFAL also under automatic entry taxes, as they are not
    // among the controls that the lock covers.
    PintaEdicao(t.DBEditBASEDIFERENCIAL, difal, clInactiveBorder);
    PintaEdicao(t.CKLIBERABASEDIF, difal, clInactiveBorder);
}

// Without automatic entry taxes the reduction edit opens only for a taxed ICMS with a reduction
// kind (an untaxed one takes the kept rate and no reduction); then the ST groups and the deferral.
void AvaliacaoSituacaoItem::SituacaoHabilitaReducao(TF_Nota_Entrada_Detalhe_Item_Novo& t, TAvaliacaoSituacao& a)
{
    // With automatic entry taxes neither the edit nor the rate and reduction are touched here, so
    // what the tax rules filled in stands.
    if (!t.vImpostoEntradaAutomatico) {
        if (a.tipoIcms != 1) {
            PintaEdicao(t.DBEdit16, false, clInactiveBorder);
            // Writes the rate as well as closing the reduction: going from a taxed CST at 18 to an
            // untaxed one leaves the item at 0, unless it is a 090 whose rate is kept.
            t.Item("ICMS").AsFloat(a.aliquotaInicial);
            t.Item("REDUCAO_ICMS").AsFloat(0);
        } else if (a.tipoReducao != 0) {
            PintaEdicao(t.DBEdit16, true);
        } else {
            PintaEdicao(t.DBEdit16, false, clInactiveBorder);
            // A taxed CST without a reduction kind drops a reduction left over from the previous
            // CST; otherwise the ICMS step just below would still compute with it.
            t.Item("REDUCAO_ICMS").AsFloat(0);
        }
    }
    t.ConfiguraGruposIcmsST(a.st == 1);
    // The deferral edit is tested because this window may be evaluated before the tax controls are
    // built.
    if (t.edtIcmsDiferido) HabilitaDiferimento(a.situacao_icms, *t.edtIcmsDiferido, int(a.diferimento));
}

// Outside the CIAP credit: the ICMS computed from the item and the invoice's totals (rate,
// reduction, base and value unless single-phase), and the item's shares of the invoice's
// expenses and discount; then the DIFAL again.
void AvaliacaoSituacaoItem::SituacaoCalculaIcms(TF_Nota_Entrada_Detalhe_Item_Novo& t, TAvaliacaoSituacao& a)
{
    // Leaving here skips more than the ICMS: the item's expense and discount shares, its stored
    // taxation kind and the DIFAL are not refreshed, and the later steps see both shares as 0.
    if (NumeroNota("CREDITO_CIAP") != 0) return;
    auto n = [&t](const char* c) { return t.NumeroItem(c); };
    auto poe = [&t](const char* c, double v) { t.Item(c).AsFloat(v); };
    // One record carries the input and takes the results: rate, reduction, base and ICMS value go
    // in as the item has them and are read back after CalculaICMSItemEntrada.
    TValoresICMSItemEntrada v;
    v.Aliquota = n("ICMS");
    v.Reducao = n("REDUCAO_ICMS");
    v.Base = n("BASE_CALCULO_ICMS");
    v.ValorICMS = n("VALOR_ICMS_NFE");
    v.ValorMercadoria = n("VALOR_MERCADORIA");
    v.TotalProdutosNota = NumeroNota("TOTAL_PRODUTOS") + NumeroNota("VALOR_SERVICO");
    v.DespesasNota = NumeroNota("DESPESAS_ACESSORIAS");
    // The invoice's discount counts just while the detail window exists, its DBEdit8 is enabled
    // and the amount is not zero. A discount of 100 with that edit disabled is passed as 0, so
    // this step depends on that control's state and not on the field alone.
    const bool descontoNota = ContextoDetalheEntrada() && ContextoDetalheEntrada()->DBEdit8 &&
                              ContextoDetalheEntrada()->DBEdit8->Enabled() && NumeroNota("DESCONTOS") != 0;
    v.DescontosNota = descontoNota ? NumeroNota("DESCONTOS") : 0;
    v.ValorFrete = n("VALOR_FRETE");
    // The IPI joins the ICMS base by the item's own flag: with VALOR_IPI 50, a flag of 1 passes 50
    // and anything else passes 0.
    v.ValorIPIBase = n("DESTACA_IPI_BASE_CALCULO_ICMS") == 1 ? n("VALOR_IPI") : 0;
    v.TipoTributacao = int(n("CODIGO_TIPO_TRIBUTACAO"));
    v.CST090 = a.cst090 ? 1 : 0;
    v.PercentualDiferido = n("ICMS_DIFERIDO");
    v.DescontoItem = n("VALOR_DESCONTO_ITEM");
    // The list price is turned into a total for the item in converted units and rounded to cents:
    // 3.333 × 3 = 9.999 goes in as 10.00. A unit price of 0 or less means there is no list price,
    // and 0 is passed.
    v.ValorPauta = n("VALOR_UNITARIO_PAUTA") > 0 ? t.Redonda(n("VALOR_UNITARIO_PAUTA") * n("quantidade_conversao"), 2) : 0;
    v.ModalidadeICMS = int(n("MODALIDADE_ICMS"));
    v.NaoConsideraDesconto = n("NAO_CONSIDERA_DESCONTO") == 1 ? 1 : 0;
    v.AtualizaBase = a.atualiza_base ? 1 : 0;
    v.CalculaValor = 1;
    v.AjustaRateio = 1;
    v.Item = n("SEQUENCIAL_ITEM_ENTRADA");
    v.Nota = NumeroNota("SEQUENCIAL_NOTA_ENTRADA");
    CalculaICMSItemEntrada(v);
    // A single-phase item keeps its own rate, reduction, base and value, but the expense and
    // discount shares below are still taken from the result.
    if (!t.V_TributacaoMonofasica) {
        poe("ICMS", v.Aliquota);
        poe("REDUCAO_ICMS", v.Reducao);
        // On an import or complement invoice BuscaBaseICMS is false, so a base of 1000 already on
        // the item stays 1000; a base of 0 is filled with the computed one all the same.
        if (t.BuscaBaseICMS() || n("BASE_CALCULO_ICMS") == 0) poe("BASE_CALCULO_ICMS", v.Base);
        // With the value released the caller passes false, and the amount the user keyed survives
        // the recalculation.
        if (a.atualiza_valor_imposto) poe("VALOR_ICMS_NFE", v.ValorICMS);
    }
    // The shares go two ways: into the record for the IPI, PIS/COFINS and ISS steps of this pass,
    // and into the item's own fields.
    a.despesas = v.DespesasRateadas;
    a.desconto = v.DescontoRateado;
    poe("DESPESAS_ACESSORIAS", a.despesas);
    poe("DESCONTO_NOTA", a.desconto);
    // Looked up with FindField, so a dataset without this column is simply passed over.
    if (TField* tipo = t.MainTable->FindField(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"))) tipo->AsFloat(a.tipoIcms);
    // Comes after the ICMS rate and base have been written, so the DIFAL is worked out from the
    // new figures.
    t.RecalculaDifalCompleto();
}

// The IPI base and value: a taxed IPI on the goods, expenses, freight less the discount (unless
// the item ignores it); an untaxed one at rate 0, its base taking the IPI value in.
void AvaliacaoSituacaoItem::SituacaoCalculaIpi(TF_Nota_Entrada_Detalhe_Item_Novo& t, TAvaliacaoSituacao& a)
{
    auto n = [&t](const char* c) { return t.NumeroItem(c); };
    auto poe = [&t](const char* c, double v) { t.Item(c).AsFloat(v); };
    // An item that ignores the discount gets its full base; the share itself stays in the record
    // and in the item's field.
    const double d = n("NAO_CONSIDERA_DESCONTO") == 1 ? 0 : a.desconto;
    if (a.tipoIpi == 1) {
        // With goods 1000, expenses 50, discount 30 and freight 20 the base is 1000 + 50 - 30 + 20
        // = 1040.
        if (a.atualiza_base_ipi) poe("BASE_CALCULO_IPI", n("VALOR_MERCADORIA") + a.despesas - d + n("VALOR_FRETE"));
        // Reads the base back from the field, so it uses the one just written or, with the base
        // flag off, the one the item had. At a rate of 10 the base of 1040 gives 104.
        if (a.atualiza_valor_ipi) poe("VALOR_IPI_NFE", n("IPI") * n("BASE_CALCULO_IPI") / 100);
    } else {
        // The rate is cleared whatever the flags say; they guard just the base and the value.
        poe("IPI", 0);
        // With the figures used above and a VALOR_IPI of 40, the untaxed base becomes 1040 + 40 =
        // 1080 while the highlighted IPI value goes to 0.
        if (a.atualiza_base_ipi) poe("BASE_CALCULO_IPI", n("VALOR_MERCADORIA") + a.despesas - d + n("VALOR_IPI") + n("VALOR_FRETE"));
        if (a.atualiza_valor_ipi) poe("VALOR_IPI_NFE", 0);
    }
}

// The PIS/COFINS bases (not on a complement invoice; without the ICMS where it is highlighted)
// and values for a taxed or rated CST; any other clears their rates and values.
void AvaliacaoSituacaoItem::SituacaoCalculaPisCofins(TF_Nota_Entrada_Detalhe_Item_Novo& t, TAvaliacaoSituacao& a)
{
    auto n = [&t](const char* c) { return t.NumeroItem(c); };
    auto poe = [&t](const char* c, double v) { t.Item(c).AsFloat(v); };
    // On a complement invoice the bases stay as keyed or imported, though the values below are
    // still computed from them.
    if (a.atualiza_base_pis_cofins && NumeroNota("CATEGORIA_NOTA_COMPLEMENTO") == 0) {
        const double b = n("VALOR_MERCADORIA") + a.despesas - a.desconto + n("VALOR_FRETE");
        poe("BASE_CALCULO_PIS", b);
        poe("BASE_CALCULO_COFINS", b);
    }
    // Placed after the plain bases so that the ones without the ICMS can replace them. The
    // highlighted ICMS alone decides this, not the base flag.
    if (n("VALOR_ICMS_DESTACADO_NFE") > 0) t.CalculaBasePisCofinsSemIcms(n("VALOR_MERCADORIA"), a.despesas, a.desconto, n("VALOR_FRETE"));
    // Kinds 1 and 3 keep their rates and get values. With any other kind the two rates and the two
    // values go to 0 even when the value flags are false, while the bases remain.
    if (a.tipoPisCofins == 1 || a.tipoPisCofins == 3) {
        // At a rate of 1.65 on a base of 1040 the value is 1.65 × 1040 / 100 = 17.16.
        if (a.atualiza_valor_pis) poe("VALOR_PIS_NFE", n("ALIQUOTA_PERCENTUAL_PIS") * n("BASE_CALCULO_PIS") / 100);
        if (a.atualiza_valor_cofins) {
            // Without a highlighted ICMS both taxes share the PIS base, so a change to that base
            // carries over to COFINS. With one, the two bases may differ, because the ICMS can be
            // deducted from one and not from the other, and each is left as it is.
            if (n("VALOR_ICMS_DESTACADO_NFE") == 0) poe("BASE_CALCULO_COFINS", n("BASE_CALCULO_PIS"));
            poe("VALOR_COFINS_NFE", n("ALIQUOTA_PERCENTUAL_COFINS") * n("BASE_CALCULO_COFINS") / 100);
        }
    } else {
        for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"}) poe(c, 0);
    }
}

// The ISS base (goods and expenses less the discount, unless the item ignores it) and value.
void AvaliacaoSituacaoItem::SituacaoCalculaIss(TF_Nota_Entrada_Detalhe_Item_Novo& t, TAvaliacaoSituacao& a)
{
    auto n = [&t](const char* c) { return t.NumeroItem(c); };
    // The freight is not part of this base, unlike those of IPI and PIS/COFINS: goods 1000,
    // expenses 50 and discount 30 give 1020, and a rate of 5 then gives an ISS of 51.
    const double d = n("NAO_CONSIDERA_DESCONTO") == 1 ? 0 : a.desconto;
    if (a.atualiza_base_iss) t.Item("BASE_CALCULO_ISS").AsFloat(n("VALOR_MERCADORIA") + a.despesas - d);
    if (a.atualiza_valor_iss) t.Item("VALOR_ISS").AsFloat(n("ALIQUOTA_ISS") * n("BASE_CALCULO_ISS") / 100);
}

// The credits follow a CST that changed since the last evaluation.
void AvaliacaoSituacaoItem::SituacaoAtualizaCreditos(TF_Nota_Entrada_Detalhe_Item_Novo& t, TAvaliacaoSituacao& a)
{
    // The comparison covers the ICMS, the PIS/COFINS and the IPI CST; a change in one of them
    // refreshes the credits of all the taxes with the kinds read in the first step.
    if (t.sit_trib_Old != t.sit_trib_New || t.sit_trib_pis_cofins_old != t.sit_trib_pis_cofins_new || t.sitTribIPIOld != t.sitTribIPINew)
        t.AtualizaCreditosImpostos(int(a.tipoIcms), int(a.st), int(a.tipoIpi), int(a.tipoPisCofins), int(a.incideCustoMedio));
    // Levelling the pairs marks these CSTs as handled. Without it every later evaluation would
    // take the CST as changed and set the credits again over the user's own choices.
    t.sit_trib_Old = t.sit_trib_New;
    t.sit_trib_pis_cofins_old = t.sit_trib_pis_cofins_new;
    t.sitTribIPIOld = t.sitTribIPINew;
}

// Under a special regime: the relieved ICMS and the relief from the relief rate (none: a relief
// left on the item is cleared).
void AvaliacaoSituacaoItem::SituacaoCalculaDesoneracao(TF_Nota_Entrada_Detalhe_Item_Novo& t, TAvaliacaoSituacao& a)
{
    // Needs the caller's flag as well as the special regime; in any other case the relief fields
    // are left alone, and CalculaDesoneracaoIcms may still fill them.
    if (!a.atualiza_valor_desoneracao || a.regime != 1) return;
    auto n = [&t](const char* c) { return t.NumeroItem(c); };
    // Zeroed first so that the window does not keep the amounts of an earlier relief rate when the
    // present one is 0.
    t.V_Valor_ICMS = t.V_Valor_Desonerado = 0;
    if (n("ALIQUOTA_DESONERACAO") > 0) {
        // The amounts are worked out in Decimal rather than double, so binary rounding does not
        // creep into the money figures before they are stored.
        Decimal icms, desonerado;
        CalculaValorDesoneracao(icms, desonerado, Decimal::FromDouble(n("BASE_CALCULO_ICMS")), Decimal::FromDouble(n("ICMS")),
                                Decimal::FromDouble(n("ALIQUOTA_DESONERACAO")));
        t.V_Valor_ICMS = icms.ToDouble();
        t.V_Valor_Desonerado = desonerado.ToDouble();
        // The relieved ICMS replaces the value written by the ICMS step, which is why this step
        // has to run after it.
        t.Item("VALOR_ICMS_NFE").AsFloat(t.V_Valor_ICMS);
        t.Item("VALOR_DESONERACAO").AsFloat(t.V_Valor_Desonerado);
    } else if (n("VALOR_DESONERACAO") > 0) {
        t.Item("VALOR_DESONERACAO").AsFloat(0);
    }
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::BuscaBaseICMS()
{
    // Tells the ICMS step whether it may overwrite a base the item already has. The category's two
    // flags are compared with 1, so a null in either falls through to ELSE and counts as an
    // ordinary invoice: importacao null and nota_complemento 0 give 1.
    auto q = Consulta(QStringLiteral("SELECT CASE WHEN (c.importacao = 1) OR (c.nota_complemento = 1) THEN 0 ELSE 1 END busca_base_icms\n"
                                     "  FROM norva_mat.nota_entrada n, norva_mat.categoria_nota_entrada c\n"
                                     " WHERE c.sequencial_categoria_entrada = n.sequencial_categoria_entrada\n"
                                     "   AND n.sequencial_nota_entrada = :seq_nota_entrada"),
                      {{"seq_nota_entrada", NumeroItem("SEQUENCIAL_NOTA_ENTRADA")}});
    // No invoice row, no rule that lets the computed base be written.
    return !q->IsEmpty() && NumeroCampo(*q, QStringLiteral("busca_base_icms")) == 1;
}

int TF_Nota_Entrada_Detalhe_Item_Novo::FornecedorLiminarExclusaoIcms(double fornecedor)
{
    // Gives 1 when the supplier carries the flag for taking the ICMS out of the PIS base. An
    // unknown supplier or a null flag gives 0, and the bases then keep the ICMS.
    auto q = Consulta(QStringLiteral("SELECT nvl(liminar_excluir_icms_base_pis,0)liminar_excluir_icms_base_pis "
                                     "/*PRG #1757*/ FROM NORVA_MAT.Fornecedor WHERE codigo_fornecedor = :codigo_fornecedor"),
                      {{"codigo_fornecedor", fornecedor}});
    return q->IsEmpty() ? 0 : int(NumeroCampo(*q, QStringLiteral("liminar_excluir_icms_base_pis")));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaBasePisCofinsExclusaoIcms(double mercadoria, double despesas, double desconto, double frete)
{
    // For a supplier without the flag this does nothing at all: both bases keep whatever the
    // caller wrote before.
    if (FornecedorLiminarExclusaoIcms(NumeroNota("codigo_fornecedor")) != 1) return;
    double icmsPis = 0, icmsCofins = 0, fecpPis = 0, fecpCofins = 0;
    // An item with its own exception uses the item's four deduction flags in place of the
    // company's; the two sets are not merged, so a 0 on the item wins over a 1 on the company.
    if (NumeroItem("POSSUI_EXCECAO_BASE_PIS_COFINS") == 1) {
        icmsPis = NumeroItem("DEDUZ_ICMS_BASE_PIS");
        icmsCofins = NumeroItem("DEDUZ_ICMS_BASE_COFINS");
        fecpPis = NumeroItem("DEDUZ_FECP_BASE_PIS");
        fecpCofins = NumeroItem("DEDUZ_FECP_BASE_COFINS");
    } else {
        auto q = Consulta(QStringLiteral("SELECT NVL(E.DEDUZ_ICMS_PIS,0)DEDUZ_ICMS_PIS, NVL(E.DEDUZ_ICMS_COFINS,0)DEDUZ_ICMS_COFINS,\n"
                                         "       NVL(E.DEDUZ_FECP_BASE_PIS,0)DEDUZ_FECP_BASE_PIS, NVL(E.DEDUZ_FECP_BASE_COFINS,0)DEDUZ_FECP_BASE_COFINS\n"
                                         "  FROM NORVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                          {{"CODIGO_EMPRESA", NumeroNota("codigo_empresa")}});
        icmsPis = NumeroCampo(*q, QStringLiteral("deduz_icms_pis"));
        icmsCofins = NumeroCampo(*q, QStringLiteral("deduz_icms_cofins"));
        fecpPis = NumeroCampo(*q, QStringLiteral("deduz_fecp_base_pis"));
        fecpCofins = NumeroCampo(*q, QStringLiteral("deduz_fecp_base_cofins"));
    }
    // The starting point is the same sum the PIS/COFINS step uses, so with no deduction flag set
    // the result equals the plain base.
    const double bruto = mercadoria + despesas - desconto + frete;
    const double icms = NumeroItem("VALOR_ICMS_DESTACADO_NFE"), pobreza = NumeroItem("DIFAL_VALOR_COMBATE_POBREZA");
    // With a gross of 1040, a highlighted ICMS of 180 and a poverty-fund value of 20, both PIS
    // flags at 1 give 840.
    const double pis = bruto - (icmsPis == 1 ? icms : 0) - (fecpPis == 1 ? pobreza : 0);
    // COFINS has flags of its own: with the ICMS one at 1 and the other at 0, the same figures
    // give 860, so the two bases can part here.
    const double cofins = bruto - (icmsCofins == 1 ? icms : 0) - (fecpCofins == 1 ? pobreza : 0);
    // Deductions larger than the gross, such as an ICMS of 120 on 100, give a base of 0 instead of
    // a negative one.
    Item("BASE_CALCULO_PIS").AsFloat(pis < 0 ? 0 : pis);
    Item("BASE_CALCULO_COFINS").AsFloat(cofins < 0 ? 0 : cofins);
}

// ---- release and credit boxes -------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberadoICMSClick(TObject* Sender)
{
    // Common path of the release boxes: the state is stored in the item, the matching edit is
    // opened or closed, a box the user has cleared makes its value be computed again, and the
    // automatic-tax lock is applied once more at the end. Outside edit nothing happens, since the
    // item's fields could not be written.
    if (!ItemEmEdicao()) return;
    auto* caixa = dynamic_cast<TDBCheckBox*>(Sender);
    if (!caixa) return;
    // The state at the time of the click. The validation routines below receive the box and may
    // change it, so the later branches ask caixa->Checked() again instead of using this copy.
    const bool marcado = caixa->Checked();
    // Only a box the user clicked recomputes: a caller handing a field back (unticking the box
    // or calling this with it) recomputes itself afterwards.
    const bool clicada = ActiveControl() == caixa;
    // Compared in capitals, so the case in which a box was bound to its column does not matter.
    const QString coluna = caixa->DataField().toUpper();
    // Puts the box's state into the record at once as 1 or 0, so the recalculation and the
    // validation that follow read the new state from the item. Columns missing from the dataset
    // are skipped.
    auto guarda = [this](TDBCheckBox* b) {
        if (b && MainTable->FindField(b->DataField())) Item(b->DataField().toLatin1().constData()).AsInteger(b->Checked() ? 1 : 0);
    };
    auto cst = [this](const char* c) { return TextoCampo(*MainTable, QLatin1String(c)).trimmed(); };
    // Shortens the call to the flags a release box can affect. The bases of IPI and ISS are fixed
    // at false, so releasing a value or taking the release back does not disturb them.
    auto reavalia = [&](bool base, bool icms, bool ipi, bool basePisCofins, bool pis, bool cofins, bool iss, bool desoneracao) {
        verifica_situacao(cst("CODIGO_SITUACAO_TRIBUTARIA"), cst("SITUACAO_TRIBUTARIA_IPI"), cst("SITUACAO_TRIBUTARIA_PIS"), false, base, icms,
                          false, ipi, basePisCofins, false, pis, cofins, iss, desoneracao);
    };
    // A value that cannot be released: the box unticked, the edit read-only.
    auto fecha = [](TDBCheckBox* b, TDBEdit* valor) {
        // Unticking raises this same handler again. The test on Checked() ends the recursion, as
        // the second pass finds the box already clear.
        if (b && b->Checked()) b->Checked(false);
        if (valor) AplicaEstadoCampo(valor, TEstadoCampoTributo::NaoLiberado);
    };
    auto foca = [this](TDBEdit* e) {
        // The focus moves just when the window is on screen and the edit accepts it; asking a
        // hidden or disabled control for the focus is an error.
        if (NaTela && e && e->CanFocus()) e->SetFocus();
    };
    guarda(caixa);
    if (coluna == QLatin1String("TRIBUTACAO_ALTERADA_MANUAL")) {
        // Releasing the base changes what the ICMS value is computed from, so this branch deals
        // with both and, when the release is withdrawn, with the PIS and COFINS that go with them.
        ConfiguraCampoLiberado(DBEdit43, caixa);
        if (marcado) foca(DBEdit43);
        if (clicada) {
            // A release of the ICMS value is dropped first, so that the value is worked out from
            // the new base instead of staying as keyed.
            if (chkLiberadoICMS->Checked()) chkLiberadoICMS->Checked(false);
            // Ticked: the base is left for the user to key and the ICMS value alone is recomputed.
            // Unticked: the ICMS base, the PIS/COFINS bases and the PIS and COFINS values are
            // computed again as well.
            reavalia(!marcado, true, false, !marcado, !marcado, !marcado, false, false);
        }
    } else if (coluna == QLatin1String("LIBERADO_VALOR_ICMS_NFE1")) {
        // Without an ICMS CST there is no taxation kind to judge the value by, so the release is
        // refused.
        if (cst("CODIGO_SITUACAO_TRIBUTARIA").isEmpty()) {
            fecha(caixa, DBEdit44);
            return;
        }
        // Opened before the validation, which then settles the edit's state according to the CST;
        // the lock left by an earlier refusal would otherwise remain.
        DBEdit44->ReadOnly(false);
        {
            // The braces limit semMensagens to the validation call, so it is gone before the focus
            // moves and the taxes are computed again.
            TValidacaoSemMensagens semMensagens;
            ValidaSituacaoTributariaIcms(cst("CODIGO_SITUACAO_TRIBUTARIA"), false, DBEdit4, NumeroCampo(Q_Categoria, QStringLiteral("NOTA_TRANSFERENCIA_ICMS")),
                                         DBEdit44, caixa, TextoNota("SEQUENCIAL_CATEGORIA_ENTRADA"),
                                         NumeroCampo(Q_Categoria, QStringLiteral("POSSUI_REGIME_ESPECIAL")));
        }
        // Asks the box anew, since the validation was given it and may have withdrawn the release.
        if (caixa->Checked() && DBEdit44->CanFocus()) foca(DBEdit44);
        else if (!caixa->Checked() && clicada) reavalia(false, true, false, false, false, false, false, false);
    } else if (coluna == QLatin1String("LIBERADO_VALOR_IPI_NFE1")) {
        // The IPI box acts on the IPI rate edit: without an IPI CST there is no rate to key.
        if (cst("SITUACAO_TRIBUTARIA_IPI").isEmpty()) {
            fecha(caixa, DBEdit5);
            return;
        }
        if (DBEdit5) DBEdit5->ReadOnly(false);
        {
            TValidacaoSemMensagens semMensagens;
            ValidaSituacaoTributariaIpi(cst("SITUACAO_TRIBUTARIA_IPI"), false, DBEdit5, Edt_ValorIpiNfe, caixa);
        }
        // A released IPI value ends here: going on to the recalculation would overwrite the value
        // the user is about to key. The lock call at the end of the handler is therefore repeated
        // before returning.
        if (caixa->Checked()) {
            foca(Edt_ValorIpiNfe);
            VerificaImpostoEntradaAutomatico();
            return;
        }
        if (clicada) reavalia(false, false, true, false, false, false, false, false);
    } else if (coluna == QLatin1String("LIBERADO_VALOR_ISS1")) {
        // The ISS has no CST to test, so a positive base and a positive rate are what allow its
        // value to be released.
        if (NumeroItem("BASE_CALCULO_ISS") <= 0 || NumeroItem("ALIQUOTA_ISS") <= 0) {
            fecha(caixa, Edt_ValorIss);
            return;
        }
        Edt_ValorIss->ReadOnly(false);
        ConfiguraCampoLiberadoIss(DBEdit58, DBEdit59, Edt_ValorIss, caixa);
        // As with the IPI, a release leaves before the recalculation and applies the lock itself.
        if (caixa->Checked()) {
            foca(Edt_ValorIss);
            VerificaImpostoEntradaAutomatico();
            return;
        }
        if (clicada) reavalia(false, false, false, false, false, false, true, false);
    } else if (coluna == QLatin1String("LIBERADO_VALOR_PIS_NFE1") || coluna == QLatin1String("LIBERADO_VALOR_COFINS_NFE1")) {
        // PIS and COFINS share one CST and are validated together, so both boxes are stored
        // whichever was clicked; the validation then finds the pair consistent with the record.
        guarda(chkLiberadoPIS);
        guarda(chkLiberadoCOFINS);
        if (cst("SITUACAO_TRIBUTARIA_PIS").isEmpty()) {
            fecha(chkLiberadoPIS, Edt_ValorPisNfe);
            fecha(chkLiberadoCOFINS, Edt_ValorCofinsNfe);
            return;
        }
        Edt_ValorPisNfe->ReadOnly(false);
        Edt_ValorCofinsNfe->ReadOnly(false);
        {
            TValidacaoSemMensagens semMensagens;
            ValidaSituacaoTributariaPisCofins(cst("SITUACAO_TRIBUTARIA_PIS"), false, DBEdit53, Edt_ValorPisNfe, DBEdit54, Edt_ValorCofinsNfe,
                                              chkLiberadoPIS, chkLiberadoCOFINS);
        }
        // Tells the two boxes apart for the focus and for the recalculation: unticking PIS
        // recomputes just the PIS value, and unticking COFINS just the COFINS value, so a release
        // still held by the other survives.
        const bool pis = caixa == chkLiberadoPIS;
        if (caixa->Checked()) foca(pis ? Edt_ValorPisNfe : Edt_ValorCofinsNfe);
        else if (clicada) reavalia(false, false, false, false, pis, !pis, false, false);
    } else if (coluna == QLatin1String("LIBERA_VALOR_DESONERACAO1")) {
        ConfiguraCampoLiberado(Edt_ValorDesoneracao, caixa);
        // The relief depends on the ICMS CST, so without one the release is refused and its edit
        // becomes read-only.
        if (cst("CODIGO_SITUACAO_TRIBUTARIA").isEmpty()) {
            fecha(caixa, Edt_ValorDesoneracao);
            return;
        }
        Edt_ValorDesoneracao->ReadOnly(false);
        if (caixa->Checked()) foca(Edt_ValorDesoneracao);
        else if (clicada) reavalia(false, false, false, false, false, false, false, true);
        // Set once more after the recalculation, so the edit ends up matching the box whatever was
        // opened on the way.
        Edt_ValorDesoneracao->Enabled(caixa->Checked());
        AplicaEstadoCampo(Edt_ValorDesoneracao, caixa->Checked() ? TEstadoCampoTributo::Liberado : TEstadoCampoTributo::NaoLiberado);
    }
    // Comes last because the branches above reopen edits; under automatic entry taxes those that
    // the rules fill have to be closed again.
    VerificaImpostoEntradaAutomatico();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CreditoClick(TObject*)
{
    // Outside edit a click, for instance one raised while the record is being loaded, leaves the
    // cost alone.
    if (!ItemEmEdicao()) return;
    Valor_Unitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MarcaCreditosImpostos(int tipoIcms, int substituicao, int incideCustoMedio, int tipoPisCofins,
                                                              int tipoIpi)
{
    // Under automatic entry taxes the rules decide the credits and the boxes are locked, so they
    // keep their state.
    if (!vImpostoEntradaAutomatico) {
        // The ICMS and IPI credits need both the category's permission and a taxed CST: a category
        // that credits ICMS with an untaxed CST leaves the box clear. Marca runs the click in
        // either case, so the unit cost is computed again.
        Marca(cbIcms, V_Categoria_CreditaICMS == 1 && tipoIcms == 1);
        Marca(CBICMSST, substituicao == 1);
        Marca(cbIpi, V_Categoria_CreditaIPI == 1 && tipoIpi == 1);
        // The two contributions share one rule and are ticked or cleared together: a taxed CST
        // that does not weigh on the average cost (kind 1, flag 0) gives no credit.
        const bool pisCofins = tipoPisCofins == 1 && incideCustoMedio == 1;
        Marca(cbPis, pisCofins);
        Marca(cbCofins, pisCofins);
    }
    // Marks the ICMS CST as dealt with even when the boxes were skipped, so the next evaluation
    // does not see it as changed.
    sit_trib_Old = sit_trib_New;
}

// ---- automatic entry taxes, highlighted ICMS, relief ----------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaImpostoEntradaAutomatico()
{
    // Decides afresh whether the tax rules govern this item, then sets vImpostoEntradaAutomatico,
    // the rules button and the lock to match. The tests narrow step by step: a return invoice is
    // out, then the company-wide switch, then the entry date; the first one that fails ends the
    // method.
    auto cat = Consulta(QStringLiteral(" SELECT N.IMPRIME_NOTA_DEVOLUCAO, N.NOTA_TRANSFERENCIA_ICMS, NFE_ESTORNO, DEVOLUCAO "
                                       "FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA N WHERE N.SEQUENCIAL_CATEGORIA_ENTRADA = :CODIGO_CATEGORIA"),
                        {{"CODIGO_CATEGORIA", Nota().FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()}});
    // A return keeps its taxes editable whatever the switch and the date say. A category that is
    // not found counts as no return.
    if (!cat->IsEmpty() && NumeroCampo(*cat, QStringLiteral("DEVOLUCAO")) != 0) {
        vImpostoEntradaAutomatico = false;
        btnVisualizaRegrasImpostos->Visible(false);
        return;
    }
    vImpostoEntradaAutomatico = ImpostoEntradaAutomaticoAtivo();
    if (!vImpostoEntradaAutomatico) {
        btnVisualizaRegrasImpostos->Visible(false);
        return;
    }
    const Variant inicio = InicioImpostoEntradaAutomatico();
    // A missing start date becomes 0, a day earlier than any normal entry date, so automation then
    // applies to every invoice.
    vDataImpostoEntradaAutomatico = inicio.IsNullOrEmpty() ? 0 : inicio.ToDateTime().value;
    const TDateTime entrada = Nota().FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime();
    // Whole days are compared: with a start of the 10th at 12:00, an invoice entered on the 10th
    // at 08:00 counts as on the start day and is governed by the rules. Comparing the times too
    // would leave it out.
    if (entrada.DatePart().value < TDateTime(vDataImpostoEntradaAutomatico).DatePart().value) {
        vImpostoEntradaAutomatico = false;
        btnVisualizaRegrasImpostos->Visible(false);
        return;
    }
    btnVisualizaRegrasImpostos->Visible(true);
    // Reached just when all the tests pass. The steps of verifica_situacao then respect the same
    // flag and do not reopen what is closed here.
    BloqueioTributacaoItem::BloqueiaTributacaoItem(*this);
}

// This only closes controls and has no way back: when automation turns out not to apply,
// VerificaImpostoEntradaAutomatico returns without calling it and without reopening anything. A
// tax control added to the rules has to be added here too, or the user could overwrite it.
void BloqueioTributacaoItem::BloqueiaTributacaoItem(TF_Nota_Entrada_Detalhe_Item_Novo& janela)
{
    // Every tax control the rules fill, with the look-up buttons beside them.
    for (TWinControl* c : std::initializer_list<TWinControl*>{
             janela.DBEdit18, janela.DBEdit20, janela.DBEdit4, janela.DBEdit16, janela.edtIcmsDiferido, janela.DBEdit45, janela.DBEdit37, janela.DbEdtAliquotaRedAproveitamentoICMSST,
             janela.DbEdtAliquotaAproveitamentoICMSST, janela.Edt_AliquotaEstadoOrigem, janela.DBLCBFormatoICMSST, janela.DBEdit38, janela.DBEdit5, janela.DBEdit49, janela.DBEdit50,
             janela.DBEdit51, janela.DBEdit53, janela.DBEdit54, janela.Edt_CreditoPresumido})
        if (c) {
            c->Enabled(false);
            // The ST format list is disabled like the rest but keeps its own colour.
            if (c != janela.DBLCBFormatoICMSST) c->Color(clBtnFace);
        }
    for (TSpeedButton* b : {janela.b_cfop, janela.b_STributaria, janela.SpeedButton11, janela.b_base_credito, janela.b_tipo_credito, janela.b_sit_pis_cofins})
        if (b) b->Enabled(false);
    for (TDBCheckBox* b : {janela.cbIcms, janela.cbIpi, janela.cbPis, janela.cbCofins, janela.CBICMSST, janela.cbxDifAliquota}) b->Enabled(false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaIcmsDestacado(int estado)
{
    // A single-phase item, or a window whose tax controls are not built yet, keeps the edit as it
    // is.
    if (V_TributacaoMonofasica || !Edt_ValorIcmsDestacadoNfe) return;
    TDBEdit* e = Edt_ValorIcmsDestacadoNfe;
    if (NotaFechada() || estado < 0) {
        e->Enabled(false);
    } else {
        // State 1 closes the edit, a negative state or a closed invoice has closed it above, and
        // any other state opens it: 0 and 2 both allow keying. ReadOnly follows Enabled, so an
        // edit that had been read-only becomes writable again.
        e->Enabled(estado != 1);
        e->ReadOnly(!e->Enabled());
    }
    e->Color(e->Enabled() ? clWindow : clMenu);
    e->Font().Color(e->Enabled() ? clBlack : clWindowText);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaDesoneracao(TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* liberado, double regimeEspecial)
{
    if (V_TributacaoMonofasica || !aliquota || !valor || !liberado) return;
    // Without a detail window there is no request to go by, and 0 is taken.
    const int boletim = ContextoDetalheEntrada() ? ContextoDetalheEntrada()->solicita_boletim_ocorrencia : 0;
    const bool motivo = !TextoCampo(*MainTable, QStringLiteral("MOTIVO_DESONERACAO_ICMS")).trimmed().isEmpty();
    // The relief opens in two ways: a boletim of 1 with a reason on the item or a company that
    // demands the benefit, or else the special regime. With boletim 1, no reason, company 0 and
    // regime 1 it still opens through the regime; with regime 0 it stays closed. The company is
    // looked up just when the reason is missing.
    const bool habilita = boletim == 1 && (motivo || EmpresaExigeBeneficioFiscal(NumeroNota("CODIGO_EMPRESA")) == 1) ? true : regimeEspecial == 1;
    PintaEdicao(aliquota, habilita);
    // The value follows its own release box and not habilita, so opening the relief makes the rate
    // editable but leaves the value computed until it is released.
    PintaEdicao(valor, liberado->Checked());
    liberado->Enabled(habilita);
    // When nothing calls for a relief, the rate, the value and the release are cleared, so that
    // amounts from an earlier CST or category do not stay on the item. A reason already given
    // prevents this.
    if (boletim == 0 && !motivo && regimeEspecial == 0 && ItemEmEdicao()) {
        Item("ALIQUOTA_DESONERACAO").AsFloat(0);
        Item("VALOR_DESONERACAO").AsFloat(0);
        if (TField* f = liberado->Field()) f->AsString(QStringLiteral("0"));
    }
}

int TF_Nota_Entrada_Detalhe_Item_Novo::EmpresaExigeBeneficioFiscal(double empresa)
{
    // An unknown company or a null flag gives 0: no benefit is demanded.
    auto q = Consulta(QStringLiteral("  select nvl(p.exige_beneficio_fiscal_icms,0) exige_beneficio_fiscal_icms "
                                     "from norva_fis.empresa p where p.codigo_empresa = :codigo_empresa"),
                      {{"codigo_empresa", empresa}});
    return q->IsEmpty() ? 0 : int(NumeroCampo(*q, QStringLiteral("exige_beneficio_fiscal_icms")));
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::EmpresaPossuiBeneficioIcms(const QString& situacao, double empresa)
{
    // Just the existence of a row matters, so several benefits for the same company and CST count
    // as one.
    auto q = Consulta(QStringLiteral("select /*PRG #1757*/ b.codigo_beneficio from norva_fis.empresa_beneficio_icms b\n"
                                     " where b.codigo_empresa = :codigo_empresa and b.codigo_situacao_tributaria = :codigo_situacao_tributaria"),
                      {{"codigo_empresa", empresa}, {"codigo_situacao_tributaria", situacao}});
    return !q->IsEmpty();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAjusteIcmsDesonerado(const QString& uf, QString& codigo, double categoria)
{
    // The code depends on the state and on the entry category together, and is restricted to rows
    // of purpose ID. The caller's string is overwritten in any case: it becomes empty when no row
    // matches, so a code held before is not kept.
    auto q = Consulta(QStringLiteral("  select codigo_ajuste cod_ajuste_icms_desonerado , id_historico_icms "
                                     "from norva_mat.categoria_ajustes_efd where uf = :uf and finalidade = 'ID' "
                                     "and sequencial_categoria_entrada = :sequencial_categoria_entrada"),
                      {{"uf", uf}, {"sequencial_categoria_entrada", categoria}});
    codigo = q->IsEmpty() ? QString() : TextoCampo(*q, QStringLiteral("cod_ajuste_icms_desonerado"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDesoneracaoIcms()
{
    // Works out the relief value, its reason and the adjustment code by the configured method,
    // using the CST kinds left by the last verifica_situacao. Callers therefore evaluate first and
    // call this afterwards; it writes the item's relief fields directly and starts no evaluation
    // of its own.
    if (!ItemEmEdicao()) return;
    // A blank or unlisted method matches no branch below, and the item's relief is left untouched.
    const Variant cfg = LeConfiguracao(QStringLiteral("calculo_faturamento"));
    const QString metodo = cfg.IsNullOrEmpty() ? QString() : cfg.ToString().trimmed().toUpper();
    // A code already on the item wins; the look-up by the company's state and the entry category
    // is used just when it is blank.
    QString codigo = TextoCampo(*MainTable, QStringLiteral("COD_AJUSTE_ICMS_DESONERADO"));
    if (codigo.trimmed().isEmpty()) codigo = BuscaAjusteDesoneracao(TextoNota("UF_EMPRESA"), NumeroNota("SEQUENCIAL_CATEGORIA_ENTRADA"));
    const double empresa = NumeroNota("CODIGO_EMPRESA");
    const bool exige = EmpresaExigeBeneficioIcms(empresa) == 1;
    const bool beneficio = EmpresaBeneficioIcmsCst(V_CodigoSituacaoTributaria, empresa);
    // All three must hold: the company demands the benefit, the item has a relief rate and the
    // company has a benefit for this very CST. If one fails, the methods that check this clear the
    // relief instead of computing it.
    const bool portao = exige && NumeroItem("ALIQUOTA_DESONERACAO") > 0 && beneficio;
    const double resolucao = NumeroItem("POSSUI_RESOLUCAO_ICMS_SEFAZ");
    const int tipo = V_CodigoTipoTributacao;

    const Decimal cem(100), um(1);
    auto d = [this](const char* c) { return Decimal::FromDouble(NumeroItem(c)); };
    const Decimal A = d("ALIQUOTA_DESONERACAO"), G = d("VALOR_MERCADORIA"), R = d("REDUCAO_ICMS"), B = d("BASE_CALCULO_ICMS");
    // Stores the value and reports whether it is above zero. Callers set a reason just on true, so
    // an item with nothing relieved gets no new reason.
    auto grava = [this](Decimal v) {
        Item("VALOR_DESONERACAO").AsFloat(v.ToDouble());
        return v > Decimal();
    };
    // The simple form takes the rate on the ICMS base: 20% of 1000 relieves 200. The next one
    // takes the goods as net of the relief and grosses them up first: goods of 800 at 20% give 800
    // / 0.8 = 1000, of which 200 is relieved.
    auto sobreBase = [&] { return grava(A / cem * B); };
    // A relief rate of 100 leaves no value to gross up: nothing is relieved then.
    auto porDentro = [&] { return grava(A >= cem ? Decimal() : G / (um - A / cem) * A / cem); };
    // Grosses up with the reduction counted in: goods 1000, relief rate 20 and reduction 50 give
    // (1 - 0.2 × 0.5) × 1000 / 0.8 - 1000 = 1125 - 1000 = 125.
    auto reduzida = [&] { return grava(A >= cem ? Decimal() : (um - A / cem * (um - R / cem)) * G / (um - A / cem) - G); };
    // The adjustment code is stored just where asked; without it, a code already on the item
    // stays.
    auto motivo9 = [&](bool comCodigo) {
        Item("MOTIVO_DESONERACAO_ICMS").AsFloat(9);
        if (comCodigo) Item("COD_AJUSTE_ICMS_DESONERADO").AsString(codigo);
    };
    // Acts just when a relief value is present. A reason or code on an item whose value is already
    // 0 is left alone.
    auto limpa = [&] {
        if (NumeroItem("VALOR_DESONERACAO") > 0) {
            Item("VALOR_DESONERACAO").AsFloat(0);
            Item("MOTIVO_DESONERACAO_ICMS").Clear();
            Item("COD_AJUSTE_ICMS_DESONERADO").Clear();
        }
    };
    auto diferimentoOuReducao = [&] {
        // Order of choice for a taxed CST: a reduction kind without deferral uses the reduced
        // form, a deferral of 1 uses the grossed-up form, and neither means no relief. With both a
        // reduction kind and deferral 1, the deferral decides.
        if (V_Diferimento == 0 && V_CodigoTipoReducao > 0) {
            // A CST that allows a reduction while the item's reduction is 0 relieves nothing, so
            // an earlier value is removed.
            if (NumeroItem("REDUCAO_ICMS") > 0) {
                if (reduzida()) motivo9(true);
            } else {
                limpa();
            }
        } else if (V_Diferimento == 1) {
            if (porDentro()) motivo9(true);
        } else {
            limpa();
        }
    };

    if (metodo == QLatin1String("METODO_M") || metodo == QLatin1String("METODO_H")) {
        const bool suframa = !TextoNota("SUFRAMA").trimmed().isEmpty();
        // The registration has to be filled, have an expiry date and not have expired by the entry
        // date; equal dates still count as valid. One without an expiry date is not accepted.
        const bool validaSuframa = suframa && !Nota().FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA")).IsNull() &&
                                   Nota().FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime().value <=
                                       Nota().FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA")).AsDateTime().value;
        const bool orgao = NumeroNota("ORGAO_PUBLICO") == 1;
        // Goes ahead of the benefit gate: under these two methods a valid registration or a public
        // body is relieved on the base even if the company has no benefit for the CST, and nothing
        // below runs.
        if (validaSuframa || orgao) {
            // Reason 8 is for a public body without any registration; with a registration on file,
            // even an expired one, a public body gets 7.
            if (sobreBase()) Item("MOTIVO_DESONERACAO_ICMS").AsFloat(orgao && !suframa ? 8 : 7);
            return;
        }
    }
    if (metodo == QLatin1String("METODO_M")) {
        // A closed gate clears what an earlier rate or CST had left, so the item does not keep a
        // relief it no longer qualifies for.
        if (!portao) return limpa();
        if (tipo == 1) {
            // For a taxed CST, a resolution flag of 0 takes the rate on the ICMS base and stores
            // no code; any other value goes by deferral or reduction and stores the code.
            if (resolucao == 0) {
                if (sobreBase()) motivo9(false);
            } else {
                diferimentoOuReducao();
            }
        } else if (resolucao != 0) {
            // An untaxed CST under a resolution has no reduction to weigh, so the goods are
            // grossed up directly.
            if (porDentro()) motivo9(true);
        } else if (sobreBase()) {
            motivo9(false);
        }
        return;
    }
    const bool comoH = metodo == QLatin1String("METODO_H") || metodo == QLatin1String("METODO_E") || metodo == QLatin1String("METODO_O") ||
                       metodo == QLatin1String("METODO_P");
    if (!comoH) return;
    // These two methods leave the item as it is when a registration is filled in, valid or not;
    // the relief is neither computed nor cleared.
    if ((metodo == QLatin1String("METODO_O") || metodo == QLatin1String("METODO_P")) && !TextoNota("SUFRAMA").trimmed().isEmpty()) return;
    if (!portao) return limpa();
    // Here the flag must be exactly 1, whereas METODO_M accepts any value other than 0. Otherwise
    // the relief already on the item stays.
    if (resolucao != 1) return;
    if (tipo == 1)
        diferimentoOuReducao();
    else if (porDentro())
        motivo9(true);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaIcmsDestacado()
{
    if (!ItemEmEdicao()) return;
    // The highlighted ICMS follows the ICMS value for a taxed CST alone; with an untaxed or
    // single-phase one it keeps what the item has.
    if (V_CodigoTipoTributacao == 1 && !V_TributacaoMonofasica) Item("VALOR_ICMS_DESTACADO_NFE").AsFloat(NumeroItem("VALOR_ICMS_NFE"));
    // Carries the new highlighted ICMS into PIS and COFINS and asks for no ICMS, IPI or ISS value.
    // The bases are rebuilt just for a supplier flagged to exclude the ICMS, and a released PIS or
    // COFINS value stays as keyed.
    verifica_situacao(TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")), TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_IPI")),
                      TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_PIS")), false, false, false, false, false,
                      FornecedorLiminarExclusaoIcms(NumeroNota("codigo_fornecedor")) == 1, false, !Liberado(chkLiberadoPIS),
                      !Liberado(chkLiberadoCOFINS), false, false);
}

// ---- the exits ---------------------------------------------------------------------------------

namespace {
// Leaving an edit the user could not type in is no edit at all, so the exits stop there and do not
// recompute released or locked values.
bool Escrevivel(const TDBEdit* e) { return e && e->Enabled() && !e->ReadOnly(); }
} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::ValorItemExit(TObject* Sender)
{
    // One exit for the edits that make up the item's value: each is matched to its own old and new
    // pair, the dependent totals are refreshed, releases that no longer hold are dropped and the
    // taxes are evaluated. The totals have to come before the evaluation because its bases start
    // from the goods value.
    if (!ItemEmEdicao()) return;
    auto* e = dynamic_cast<TDBEdit*>(Sender);
    double* velho = nullptr;
    double* novo = nullptr;
    if (e == DBEdit3) velho = &valor_unitario_Old, novo = &valor_unitario_new;
    else if (e == DBEdit12) velho = &desconto_Old, novo = &desconto_New;
    else if (e == DBEdit14) velho = &valor_total_Old, novo = &valor_total_New;
    else if (e == DBEdit15) velho = &valor_ipi_Old, novo = &valor_ipi_New;
    else if (e == DBEdit17) velho = &valorDescontoOld, novo = &valorDescontoNew;
    else if (e == DBEdit46) velho = &valor_frete_Old, novo = &valor_frete_New;
    // A sender outside the six known edits has no pair to compare and is ignored.
    if (!velho || !Escrevivel(e)) return;
    // The goods value, the total and the unit cost come first, each edit its own.
    auto tresValores = [this] {
        Valor_Total_Item();
        Valor_Total();
        Valor_Unitario();
    };
    if (e == DBEdit3 || e == DBEdit12) {
        tresValores();
    } else if (e == DBEdit14) {
        // The total was keyed, so it is not rebuilt from the unit price; instead, for a detail
        // window whose Estoque is 1, the unit cost and the unit price are derived from it.
        Valor_Total();
        if (ContextoDetalheEntrada() && ContextoDetalheEntrada()->Estoque == 1) {
            Valor_Unitario();
            Valor_Unitario_Item();
        }
    } else if (e == DBEdit15 || e == DBEdit46) {
        // IPI and freight do not enter the goods value, so just the total and the unit cost are
        // refreshed.
        Valor_Total();
        Valor_Unitario();
    }
    *novo = NumeroCampo(*MainTable, e->DataField());
    // Compared with the value kept on entry. Both come from the same field, so an untouched edit
    // compares equal even as a double.
    const bool mudou = *novo != *velho;
    // The discount has to be set up before the totals, which depend on it; an unchanged discount
    // skips both.
    if (e == DBEdit17 && mudou) {
        configurarCampoDesconto(NumeroItem("SEQUENCIAL_ITEM_ENTRADA"), *novo, QStringLiteral("S"));
        tresValores();
    }
    if (mudou) {
        // A changed value makes the released ICMS and IPI amounts stale. The IPI edit spares the
        // releases of PIS, COFINS and ISS, whose bases it does not recompute below, and just the
        // unit price withdraws the release of the relief.
        std::vector<TDBCheckBox*> caixas{chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI};
        if (e != DBEdit15) caixas.insert(caixas.end(), {chkLiberadoCOFINS, chkLiberadoPIS, chkLiberadoISS});
        if (e == DBEdit3) caixas.push_back(chkLiberadaValorDesoneracao);
        for (TDBCheckBox* b : caixas) LimpaLiberacao(b);
    }
    // Read after the boxes were cleared, so a change gives true for these three and they are
    // recomputed. Without a change, a box still ticked keeps its amount.
    const bool base = !Liberado(chkLiberadaBaseICMS), icms = !Liberado(chkLiberadoICMS);
    const bool ipi = !Liberado(chkLiberadoIPI);
    auto cst = [this](const char* c) { return TextoCampo(*MainTable, QLatin1String(c)); };
    // A new IPI value can touch the ICMS base and the IPI itself, so PIS, COFINS and ISS stay out
    // of this pass.
    if (e == DBEdit15)
        verifica_situacao(cst("CODIGO_SITUACAO_TRIBUTARIA"), cst("SITUACAO_TRIBUTARIA_IPI"), cst("SITUACAO_TRIBUTARIA_PIS"), false, base,
                          icms, mudou, ipi, false, false, false, false, false, false);
    else
        verifica_situacao(cst("CODIGO_SITUACAO_TRIBUTARIA"), cst("SITUACAO_TRIBUTARIA_IPI"), cst("SITUACAO_TRIBUTARIA_PIS"), false, base, icms, mudou,
                          ipi, mudou, mudou, !Liberado(chkLiberadoPIS), !Liberado(chkLiberadoCOFINS), !Liberado(chkLiberadoISS), false);
    // Taken after the evaluation so that it holds the unit price which resulted from the keyed
    // total.
    if (e == DBEdit14) ValorUnitarioAntigo = NumeroItem("VALOR_UNITARIO");
    *velho = *novo;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit4Exit(TObject*)
{
    if (!ItemEmEdicao() || !Escrevivel(DBEdit4)) return;
    // The credit taken off the cost depends on the rate, so the unit cost is refreshed even before
    // the taxes are evaluated.
    Valor_Unitario();
    // Must be stored before the evaluation, which reads aliq_New as the rate a qualifying CST 090
    // keeps; storing it later would bring the previous rate back over the one just keyed.
    aliq_New = NumeroItem("ICMS");
    if (aliq_New != aliq_Old) LimpaLiberacao(chkLiberadoICMS);
    verifica_situacao(TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")), TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_IPI")),
                      TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_PIS")), false, false, !Liberado(chkLiberadoICMS), false,
                      false, false, false, false, false, false, false);
    const double regime = NumeroCampo(Q_Categoria, QStringLiteral("POSSUI_REGIME_ESPECIAL"));
    // For CST 090 in a transfer or special-regime category the rate and the base are keyed by
    // hand, so both, and the release box of the value, are opened again after the evaluation.
    if ((NumeroCampo(Q_Categoria, QStringLiteral("NOTA_TRANSFERENCIA_ICMS")) == 1 || regime == 1) &&
        TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")) == QLatin1String("090")) {
        // Under automatic entry taxes the rate stays locked even for this CST.
        if (!vImpostoEntradaAutomatico) PintaEdicao(DBEdit4, true);
        PintaEdicao(DBEdit43, true);
        chkLiberadoICMS->Enabled(true);
    }
    // Whether the relief can be keyed depends on the regime, so its controls are set again after
    // the rate has been dealt with.
    HabilitaCamposDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao, chkLiberadaValorDesoneracao, regime);
    aliq_Old = aliq_New;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit16Exit(TObject*)
{
    if (!ItemEmEdicao() || !Escrevivel(DBEdit16)) return;
    aliq_red_New = NumeroItem("REDUCAO_ICMS");
    const bool mudou = aliq_red_New != aliq_red_Old;
    // A new reduction makes a released ICMS value stale; the evaluation then recomputes it, as
    // well as the base if that is not released.
    if (mudou) LimpaLiberacao(chkLiberadoICMS);
    verifica_situacao(TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")), TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_IPI")),
                      TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_PIS")), false, !Liberado(chkLiberadaBaseICMS),
                      !Liberado(chkLiberadoICMS), false, false, false, false, false, false, false, false);
    if (mudou) {
        // Placed after the evaluation because the relief reads the base, the reduction and the CST
        // kinds which that call has just brought up to date.
        CalculaDesoneracaoIcms();
        // A single-phase rate is the fuel rule's less the reduction: loaded and computed again.
        if (V_TributacaoMonofasica) {
            CarregaAliquotasMonofasicas();
            CalculaIcmsMonofasico();
        }
    }
    aliq_red_Old = aliq_red_New;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit43Exit(TObject*)
{
    if (!ItemEmEdicao() || !Escrevivel(DBEdit43)) return;
    base_New = NumeroItem("BASE_CALCULO_ICMS");
    const bool mudou = base_New != base_Old;
    if (mudou)
        for (TDBCheckBox* b : {chkLiberadoICMS, chkLiberadoPIS, chkLiberadoCOFINS}) LimpaLiberacao(b);
    // The ICMS base itself is not recomputed, as it is what the user has just keyed. The PIS and
    // COFINS bases and values are redone just for a changed base.
    verifica_situacao(TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")), TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_IPI")),
                      TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_PIS")), false, false, !Liberado(chkLiberadoICMS), false,
                      false, mudou, false, mudou, mudou, false, false);
    // The DIFAL starts from the ICMS base, so it follows last.
    RecalculaDifal();
    base_Old = base_New;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Exit(TObject*)
{
    if (!ItemEmEdicao() || !Escrevivel(DBEdit44)) return;
    valor_icms_new = NumeroItem("VALOR_ICMS_NFE");
    // A keyed ICMS value carries over to the highlighted ICMS and from there to PIS and COFINS.
    // Leaving the edit without a change causes no evaluation.
    if (valor_icms_new != valor_icms_old) AtualizaIcmsDestacado();
    valor_icms_old = valor_icms_new;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Change(TObject*)
{
    // Before the window is on screen its fields are being prepared, not edited; the opening
    // updates the highlighted ICMS itself once they are all in.
    if (!NaTela) return;
    // The evaluation's own write of the value lands here mid-way: running it again from there
    // would work on half-computed fields, so the highlighted ICMS follows once it has ended.
    if (avaliandoSituacao) {
        icmsDestacadoPendente = true;
        return;
    }
    AtualizaIcmsDestacado();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_ValorIcmsDestacadoNfeExit(TObject*)
{
    if (!ItemEmEdicao() || !Escrevivel(Edt_ValorIcmsDestacadoNfe)) return;
    // Here the user sets the highlighted ICMS directly, so it is not copied from the ICMS value;
    // just the PIS/COFINS bases and their unreleased values are evaluated from it.
    Valor_Icms_Destacado_Nfe_New = NumeroItem("VALOR_ICMS_DESTACADO_NFE");
    if (Valor_Icms_Destacado_Nfe_New != Valor_Icms_Destacado_Nfe_Old)
        verifica_situacao(TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")), TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_IPI")),
                          TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_PIS")), false, false, false, false, false, true, false,
                          !Liberado(chkLiberadoPIS), !Liberado(chkLiberadoCOFINS), false, false);
    Valor_Icms_Destacado_Nfe_Old = Valor_Icms_Destacado_Nfe_New;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaEstadoOrigemExit(TObject*)
{
    if (!ItemEmEdicao() || !Escrevivel(Edt_AliquotaEstadoOrigem)) return;
    aliq_estado_origem_new = NumeroItem("ALIQUOTA_ESTADO_ORIGEM");
    if (aliq_estado_origem_new != aliq_estado_origem_old) {
        // The DIFAL rate depends on the origin rate and comes first; the DIFAL amounts are then
        // worked out from the new rate.
        AtualizaDiferencialAliquota();
        RecalculaDifalCompleto();
    }
    aliq_estado_origem_old = aliq_estado_origem_new;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaDesoneracaoExit(TObject*)
{
    if (!ItemEmEdicao() || !Escrevivel(Edt_AliquotaDesoneracao)) return;
    aliq_Desoneracao_New = NumeroItem("ALIQUOTA_DESONERACAO");
    const bool mudou = aliq_Desoneracao_New != aliq_Desoneracao_Old;
    // A new rate makes a hand-keyed relief value stale, so its release is withdrawn and the value
    // computed again.
    if (mudou) LimpaLiberacao(chkLiberadaValorDesoneracao);
    verifica_situacao(TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")), TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_IPI")),
                      TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_PIS")), false, false, false, false, false, false, false,
                      false, false, false, !Liberado(chkLiberadaValorDesoneracao));
    // Runs after the evaluation, whose relief step writes the same value under a special regime,
    // so where the configured method computes one, that result is the one left on the item.
    if (mudou) CalculaDesoneracaoIcms();
    aliq_Desoneracao_Old = aliq_Desoneracao_New;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtIcmsDiferidoExit(TObject*)
{
    // No entry value is kept for the deferral, so each exit evaluates again; just the ICMS value
    // is asked for, and not if it is released.
    if (!ItemEmEdicao()) return;
    verifica_situacao(TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")), TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_IPI")),
                      TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_PIS")), false, false, !Liberado(chkLiberadoICMS), false,
                      false, false, false, false, false, false, false);
}

// ---- the books-observation group --------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaObservacaoCst(bool habilita)
{
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEditCSTOBS, dbCheckObsAliquota, dbCheckObsReducao, dbCheckObsBase, dbCheckObsValor})
        PintaEdicao(c, habilita);
    b_cst_obsicms->Enabled(habilita);
    // Opening the group needs no more than the controls. Closing it also empties what was filled
    // in, so the item does not print an observation that the user has switched off.
    if (habilita) return;
    DBTextCSTOBS->Caption(QString());
    // Outside edit the controls and the description still change, but the stored fields are left
    // alone.
    if (!ItemEmEdicao()) return;
    for (const char* c : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO"})
        Item(c).AsFloat(0);
    // The CST goes to null while the print flags go to 0, so an unset CST can be told from a
    // chosen one.
    Item("IMPRIME_OBS_CST_ICMS_NOTA").Clear();
    Item("IMPRIME_OBS_LIVROS").AsFloat(0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::dbCheckImprimeObsLivrosClick(TObject*)
{
    // While the window is being prepared, loading a record may raise this click; acting on it
    // would clear the observation fields just loaded.
    if (!NaTela) return;
    HabilitaObservacaoCst(dbCheckImprimeObsLivros->Checked());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cst_obsicmsClick(TObject*)
{
    // The focus goes to the edit before the search opens, so the user is back on the CST once the
    // search closes.
    if (NaTela && DBEditCSTOBS->CanFocus()) DBEditCSTOBS->SetFocus();
    const Variant escolhido = TributosItem::PesquisaSituacaoTributariaIcms();
    // A search closed without a choice leaves the present CST and its description as they are.
    if (escolhido.IsNullOrEmpty() || !ItemEmEdicao()) return;
    Item("IMPRIME_OBS_CST_ICMS_NOTA").Value(escolhido);
    // A value written by code raises no exit, so the exit handler is called by hand to fill in the
    // description. The CST is filled at this point, so the handler does not take its Abort path.
    DBEditCSTOBSExit(b_cst_obsicms);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSExit(TObject*)
{
    if (!ItemEmEdicao()) return;
    const QString cst = TextoCampo(*MainTable, QStringLiteral("IMPRIME_OBS_CST_ICMS_NOTA")).trimmed();
    if (cst.isEmpty()) {
        Item("DESC_CST_OBS_ICMS").Clear();
        // Abort raises the silent exception: no message appears and the look-up below is not run
        // with an empty code.
        Abort();
    }
    auto q = Consulta(QStringLiteral("select /*PRG #1757*/ descricao from Norva_fis.Situacao_tributaria where codigo_situacao_tributaria = :codigo"),
                      {{"codigo", cst}});
    // A code that is not in the table is kept on the item with an empty description, which shows
    // the user that it was not recognised.
    Item("DESC_CST_OBS_ICMS").AsString(q->IsEmpty() ? QString() : TextoCampo(*q, QStringLiteral("descricao")));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSKeyDown(TObject*, Word& Key, TShiftState)
{
    // The key stands in for the search button while b_cfop is enabled. BloqueiaTributacaoItem
    // disables b_cfop, so under automatic entry taxes the shortcut is off as well.
    if (Key == 114 && b_cfop->Enabled()) b_cst_obsicms->Click();
}

Variant TributosItem::PesquisaSituacaoTributariaIcms()
{
    // The search window is created on first use, owned by the application and then reused by later
    // searches, so callers must not delete it.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    // The list shows the description first and the code second, sorted by description. The callers
    // treat an empty result as no choice made.
    const Variant escolhido = F_PesquisaGlobal2->Open(
        QStringLiteral("select /*PRG #1757*/ Descricao \"Descrição\", Codigo_situacao_tributaria \"Código\"\n"
                       "  from NORVA_FIS.Situacao_Tributaria\n order by Descricao"),
        2, 1, 1, pgWordSearch);
    return escolhido;
}
