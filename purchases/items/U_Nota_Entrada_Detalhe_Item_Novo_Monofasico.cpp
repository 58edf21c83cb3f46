// Single-phase fuel ICMS of an item (ad rem: a fixed amount per unit of fuel instead of a
// rate): the "Tributação Monofásica" tab shown for a registered fuel, the rates the CST loads,
// the amounts of the four cases by the CST's last two digits, the states of the ICMS and
// single-phase controls by case, and the four release boxes of the tab.
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_Tributos_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_Tributos.h"
#include <vector>

using namespace TributosItem;

namespace {
// Background of an edit whose release box is ticked in the one case that owns the box;
// ConfiguraCamposMonofasico pairs it with black text, so the user sees which amounts are typed and
// not calculated.
constexpr TColor kAmareloMonofasico = 0x00AEFFFF;

// The last two characters choose the case: "061" gives "61". A text of two characters or fewer
// comes back whole, so an empty CST gives an empty suffix, which matches no case.
QString SufixoCst(const QString& cst) { return cst.right(2); }

// How a control is left in one case of the state table.
enum class EstadoMono {
    Mantem,          // unchanged
    Liga,            // enabled
    Desliga,         // disabled
    Auto,            // enabled unless automatic entry taxes apply
    AutoBoletim,     // as Auto, and disabled when the invoice asks for a return bulletin
    DesligaNoAuto,   // disabled under automatic entry taxes, else unchanged
    PelaCaixa,       // enabled exactly when its release box is ticked
    // Used only in the column for a CST that is not single-phase. The table leaves DBEdit16 alone
    // in that column, so the state copied is the one set before ConfiguraCamposMonofasico runs.
    ComoReducao,     // as the reduction-rate edit was left
    // Reads the live state of Edt_PercentualDestino, so the row that sets that edit must stay
    // above the row that uses this value.
    ComoDestino,     // as the destination-percentage edit was left
};
} // namespace

// The argument governs the tab and the opening of its fields, while the captions follow the item's
// CST. The two can differ: a registered fuel with an ordinary CST shows the tab but keeps the
// ordinary captions.
void TF_Nota_Entrada_Detalhe_Item_Novo::ExibeTributacaoMonofasica(bool visivel)
{
    // The single-phase tab by the product.
    TSMonofasico->TabVisible(visivel);
    // The situation and the ICMS captions it gives.
    const QString cst = MainTable ? TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).trimmed() : QString();
    // Taken from the CST and not from visivel. Without a dataset the CST is empty.
    V_TributacaoMonofasica = Monofasica(cst);
    AjustaRotulosIcms(V_TributacaoMonofasica);
    // The fields the situation's suffix opens.
    if (visivel) HabilitaCamposMonofasico(SufixoCst(cst));
}

// Answers by the product registration, not by the CST: the item's material code is turned into the
// product's sequential, and only a result of exactly 1 counts. An item without a material gives
// false, which makes the callers hide the tab.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ProdutoMonofasico()
{
    if (!MainTable || Item("CODIGO_MATERIAL").IsNull()) return false;
    return ProdutoTributacaoMonofasica(QStringLiteral("P"), BuscaSequencialProduto(NumeroItem("CODIGO_MATERIAL"))) == 1;
}

// Under single-phase taxation the ICMS column holds an amount per unit of fuel, so the percentage
// label beside it is hidden and the base is captioned as a single-phase base.
void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaRotulosMonofasico(bool monofasico)
{
    lblAliquotaIcms->Caption(monofasico ? QStringLiteral("Valor ad rem") : QStringLiteral("Alíquota"));
    lblPercentualIcms->Visible(!monofasico);
    lblBaseIcms->Caption(monofasico ? QStringLiteral("Base ICMS Monofásico") : QStringLiteral("Base Cálculo"));
    lblValorIcms->Caption(monofasico ? QStringLiteral("Valor ICMS") : QStringLiteral("Valor Imposto"));
}

// Works in two phases. The rates are first gathered into locals, from one of two sources, and then
// written to the item according to the CST suffix. The tab is refreshed in between, so it follows
// the product even when the item is not in edit and nothing is written. MainTable must be assigned
// before the call.
void TF_Nota_Entrada_Detalhe_Item_Novo::CarregaAliquotasMonofasicas()
{
    // The customer's region and the situation's suffix.
    const QString destino = RegiaoUFCliente(NumeroNota("CODIGO_CLIENTE"));
    const QString cst = TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).trimmed();
    const QString sufixo = SufixoCst(cst);
    // The bulletin's rates, else the database's.
    double adRemReten = 0, adRemRet = 0, reducao = 0, aliquota = 0, diferido = 0, percentualDestino = 0, indice = 0;
    // The value for "no reduction reason" throughout this method: it matches the query's nvl
    // default and is what the cases without a reason of their own write to MOTREDADREM.
    double motivo = 9;
    // Without a detail context the flag counts as 0, which selects the rates by material and entry
    // date.
    const int boletim = ContextoDetalheEntrada() ? ContextoDetalheEntrada()->solicita_boletim_ocorrencia : 0;
    if (boletim == 1) {
        // Finds the ICMS row of the product's group for the customer's region and the full CST,
        // not just its suffix. Two CSTs with the same ending can therefore carry different rates.
        auto q = Consulta(QStringLiteral("select /*PRG #1757*/ nvl(i.aliquota,0) adremicmsreten, nvl(i.adremicmsret,0) adremicmsret,\n"
                                         "       nvl(i.reducao,0) reducao, i.aliquota, nvl(i.motredadrem,9) motredadrem,\n"
                                         "       nvl(i.icms_diferido,0) icms_diferido, nvl(i.aliquota_destino,0) aliquota_destino,\n"
                                         "       nvl(pr.indice_mistura,0) indice_mistura\n"
                                         "  from norva_ven.item_grupo_icms i, norva_ven.produto pr, norva_mat.material ma\n"
                                         " where i.sequencial_grupo_icms = pr.sequencial_grupo_icms\n"
                                         "   and ma.codigo_material = pr.codigo_material\n"
                                         "   and pr.codigo_material = :codigo_material\n"
                                         "   and i.destino = :destino\n"
                                         "   and i.codigo_situacao_tributaria = :codigo_situacao_tributaria"),
                          {{"codigo_material", Item("CODIGO_MATERIAL").Value()}, {"destino", destino}, {"codigo_situacao_tributaria", cst}});
        // When no row matches, the locals keep their starting values, zero rates and reason 9, and
        // those are what the case below writes.
        if (!q->IsEmpty()) {
            auto n = [&q](const char* c) { return NumeroCampo(*q, QLatin1String(c)); };
            adRemReten = n("adremicmsreten");
            adRemRet = n("adremicmsret");
            reducao = n("reducao");
            aliquota = n("aliquota");
            motivo = n("motredadrem");
            diferido = n("icms_diferido");
            percentualDestino = n("aliquota_destino");
            indice = n("indice_mistura");
        }
    } else {
        // The search is by entry date and not by today's date, so reopening an older invoice looks
        // up the rate of its own period. The two members receive the result and are read just
        // below.
        BuscaAdRemICMS(v_aliquota_adrem_icms, v_indice_mistura, NumeroItem("CODIGO_MATERIAL"),
                       Nota().FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime());
        aliquota = v_aliquota_adrem_icms;
        indice = v_indice_mistura;
        reducao = NumeroItem("REDUCAO_ICMS");
        diferido = NumeroItem("ICMS_DIFERIDO");
        // Under automatic entry taxes the rate already on the item is kept; otherwise the rate
        // just looked up replaces it.
        adRemRet = vImpostoEntradaAutomatico ? NumeroItem("ADREMICMSRET") : v_aliquota_adrem_icms;
        adRemReten = NumeroItem("ADREMICMSRETEN");
        motivo = NumeroItem("MOTREDADREM");
        percentualDestino = NumeroItem("PERCENTUAL_DESTINO");
    }
    // The tab by the product.
    ExibeTributacaoMonofasica(ProdutoMonofasico());
    // The rates into the item, by the suffix.
    if (!ItemEmEdicao()) return;
    auto poe = [this](const char* c, double v) { Item(c).AsFloat(v); };
    // Clears columns that the current case does not use, so that amounts left by a previously
    // chosen CST do not stay on the item.
    auto zera = [&](std::initializer_list<const char*> colunas) {
        for (const char* c : colunas) poe(c, 0);
    };
    // The full set of single-phase columns. ICMS, REDUCAO_ICMS, ICMS_DIFERIDO and MOTREDADREM are
    // left out because the cases that need them set them separately.
    const auto dez = {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP",
                      "VICMSMONODIF", "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"};
    if (!TributacaoMonofasica(cst)) {
        poe("ICMS", 0);
        poe("MOTREDADREM", 9);
        zera(dez);
    } else if (sufixo == QLatin1String("02")) {
        poe("ICMS", aliquota);
        poe("MOTREDADREM", 9);
        zera(dez);
    } else if (sufixo == QLatin1String("15")) {
        // Only this case stores the rate already reduced, so CalculaIcmsMonofasico must not apply
        // the reduction again. A rate of 1.2346 with a reduction of 10 becomes 1.2346 - 0.12346 =
        // 1.11114, stored as 1.1111.
        poe("ICMS", Redonda(aliquota - aliquota * reducao / 100, 4));
        poe("ADREMICMSRETEN", Redonda(adRemReten, 4));
        poe("REDUCAO_ICMS", reducao);
        poe("MOTREDADREM", motivo);
        poe("PERCENTUAL_INDICE_MISTURA", indice);
        poe("PERCENTUAL_DESTINO", percentualDestino);
        // The base and the value subject to retention are not cleared here; CalculaIcmsMonofasico
        // fills them unless their boxes are released.
        zera({"QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"});
    } else if (sufixo == QLatin1String("53")) {
        // The rate goes in whole and the deferral percentage beside it: CalculaIcmsMonofasico
        // first needs the full tax and then takes the deferred part off.
        poe("ICMS", aliquota);
        poe("REDUCAO_ICMS", reducao);
        poe("ICMS_DIFERIDO", diferido);
        poe("MOTREDADREM", 9);
        zera(dez);
    } else if (sufixo == QLatin1String("61")) {
        // No tax of the operation itself in this case; the only rate written is that of the tax
        // retained earlier, ADREMICMSRET.
        poe("ICMS", 0);
        poe("ADREMICMSRET", adRemRet);
        poe("MOTREDADREM", 9);
        zera({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "VICMSMONOOP", "VICMSMONODIF", "PERCENTUAL_INDICE_MISTURA",
              "PERCENTUAL_DESTINO"});
    }
}

// Each amount is calculated from what the item's columns hold at that moment, so the order of the
// writes matters: base, then value, then whatever depends on them. A figure the user released is
// not overwritten but still feeds the amounts after it. Nothing happens unless the item is in
// edit, has a material and carries a single-phase CST.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaIcmsMonofasico()
{
    if (!ItemEmEdicao()) return;
    const QString cst = TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).trimmed();
    // Only a single-phase situation on a material.
    if (!TributacaoMonofasica(cst) || Item("CODIGO_MATERIAL").IsNull()) return;
    // The suffix, and the tab by the product.
    const QString sufixo = SufixoCst(cst);
    ConfiguraTributacaoMonofasica(ProdutoMonofasico());
    // The material's taxable quantity.
    const double q = QuantidadeBaseMonofasica(NumeroItem("CODIGO_MATERIAL"));
    // No DIFAL on a single-phase item.
    auto poe = [this](const char* c, double v) { Item(c).AsFloat(v); };
    // Reads the live column, so it sees a value that poe has just written as well as one typed by
    // the user.
    auto n = [this](const char* c) { return NumeroItem(c); };
    // True while the column may be calculated. A flag of 1 means that the user took the figure
    // over.
    auto livre = [this](const char* c) { return NumeroItem(c) != 1; };
    poe("BASE_DIFERENCIAL_ALIQUOTA", 0);
    poe("VALOR_ICMS_DESTACADO_NFE", 0);
    // The two releases are independent: with only the base released, the value is still
    // recalculated from the typed base.
    const bool base = livre("TRIBUTACAO_ALTERADA_MANUAL"), valor = livre("LIBERADO_VALOR_ICMS_NFE1");
    // The base and value by the suffix, where not released.
    if (sufixo == QLatin1String("02")) {
        if (base) poe("BASE_CALCULO_ICMS", q);
        // 1000 units at 1.2346 give 1234.60. The base is read back from the column because a
        // released base may differ from q.
        if (valor) poe("VALOR_ICMS_NFE", Redonda(n("BASE_CALCULO_ICMS") * n("ICMS"), 2));
    } else if (sufixo == QLatin1String("15")) {
        const double m = n("PERCENTUAL_INDICE_MISTURA") / 100;
        // The blended share is taken out of the own quantity: 1000 units with an index of 14 leave
        // 860. The retention base below reverses this step, 0.14 * (860 / 0.86) = 140, and so
        // follows a base typed by hand too.
        if (base) poe("BASE_CALCULO_ICMS", Redonda(q - q * m, 4));
        if (valor) poe("VALOR_ICMS_NFE", Redonda(n("BASE_CALCULO_ICMS") * n("ICMS"), 2));
        // A blend of 100 % leaves no own quantity to gross up: nothing is subject to retention.
        if (livre("LIBERA_QBCMONORETEN")) poe("QBCMONORETEN", m >= 1 ? 0 : Redonda(m * (n("BASE_CALCULO_ICMS") / (1 - m)), 2));
        // Multiplies the column and not the computed figure, so a released retention quantity is
        // respected: 140 units at 1.5 give 210.00.
        if (livre("LIBERA_VICMSMONORETEN")) poe("VICMSMONORETEN", Redonda(n("QBCMONORETEN") * n("ADREMICMSRETEN"), 2));
        const QString anp = TextoCampo(*MainTable, QStringLiteral("CODIGO_PRODUTO_ANP")).trimmed();
        const double destino = n("PERCENTUAL_DESTINO");
        // For these three product codes only the destination's share of the retained value stays.
        // The release flag is tested again because the line below scales the value written just
        // above; on a typed value it would shrink the amount at every recalculation.
        if (destino > 0 && livre("LIBERA_VICMSMONORETEN") &&
            (anp == QLatin1String("420102004") || anp == QLatin1String("420102005") || anp == QLatin1String("420105001"))) {
            // Accepts the share as a percentage or as a factor: 60 becomes 0.6, while 0.6 is used
            // as it stands and 1 keeps the whole amount.
            const double d = destino > 2 ? destino / 100 : destino;
            poe("VICMSMONORETEN", Redonda(d * n("VICMSMONORETEN"), 2));
        }
    } else if (sufixo == QLatin1String("53")) {
        if (base) poe("BASE_CALCULO_ICMS", q);
        // With 1000 units at 1.2 the full tax is 1200.00; a deferral of 30 puts 360.00 in
        // VICMSMONODIF and leaves 840.00 as the value. The full and deferred amounts have no
        // release flag, so they are rewritten at each run.
        poe("VICMSMONOOP", Redonda(n("BASE_CALCULO_ICMS") * n("ICMS"), 2));
        poe("VICMSMONODIF", n("ICMS_DIFERIDO") <= 0 ? 0 : Redonda(n("VICMSMONOOP") * n("ICMS_DIFERIDO") / 100, 2));
        if (valor) poe("VALOR_ICMS_NFE", Redonda(n("VICMSMONOOP") - n("VICMSMONODIF"), 2));
    } else if (sufixo == QLatin1String("61")) {
        // Base and value are zeroed whatever their release flags say, since this case only reports
        // the tax retained earlier in the two columns below.
        poe("BASE_CALCULO_ICMS", 0);
        poe("VALOR_ICMS_NFE", 0);
        if (livre("LIBERA_QBCMONORET")) poe("QBCMONORET", q);
        if (livre("LIBERA_VICMSMONORET")) poe("VICMSMONORET", Redonda(n("QBCMONORET") * n("ADREMICMSRET"), 2));
    }
}

// The CST of the item decides whether the situation is single-phase at all, and the suffix passed
// in only picks the column among the four cases. The table is then walked from top to bottom, and
// some rows read the state that an earlier row has left.
void TF_Nota_Entrada_Detalhe_Item_Novo::ConfiguraCamposMonofasico(const QString& sufixo)
{
    const QString cst = MainTable ? TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).trimmed() : QString();
    // The columns of the table: "02", "15", "53", "61", not single-phase.
    int caso = 4;
    if (TributacaoMonofasica(cst)) {
        // The order of this list is the order of the first four entries of casos in each row;
        // changing one without the other would apply the wrong column.
        const int i = QStringList{QStringLiteral("02"), QStringLiteral("15"), QStringLiteral("53"), QStringLiteral("61")}.indexOf(sufixo);
        // A single-phase CST with another suffix leaves all the controls as they were.
        if (i < 0) return;
        caso = i;
    }
    const bool boletim = ContextoDetalheEntrada() && ContextoDetalheEntrada()->solicita_boletim_ocorrencia == 1;
    // One row of the table: controls that share the same states, and a state for each case,
    // indexed by caso. A row that uses PelaCaixa must name its box, because the switch
    // dereferences it without a test.
    struct Linha {
        std::vector<TWinControl*> controles;
        EstadoMono casos[5];
        TDBCheckBox* caixa = nullptr; // the release box of a "by its box" edit
        int casoDaCaixa = -1;         // the case in which that box is enabled
    };
    const EstadoMono M = EstadoMono::Mantem, L = EstadoMono::Liga, D = EstadoMono::Desliga, A = EstadoMono::Auto;
    // Edt_PercentualDestino must come before rgMotRedAdRem, which copies its state. A new case
    // needs a new entry in every row and a larger casos array.
    const Linha tabela[] = {
        {{DBEdit4}, {M, M, M, EstadoMono::DesligaNoAuto, A}},
        {{DBEdit43}, {M, M, M, D, L}},
        {{chkLiberadaBaseICMS}, {L, L, L, D, M}},
        {{DBEdit16}, {D, EstadoMono::AutoBoletim, D, D, M}},
        {{edtIcmsDiferido}, {D, D, A, D, M}},
        {{Edt_AliquotaDesoneracao, Edt_ValorDesoneracao}, {D, D, D, D, L}},
        {{chkLiberadaValorDesoneracao}, {D, D, D, D, EstadoMono::ComoReducao}},
        {{Edt_ValorIcmsDestacadoNfe}, {D, D, D, D, M}},
        {{CkB_Libera_qBCMonoReten, CkB_Libera_vICMSMonoReten}, {D, L, D, D, M}},
        {{Edt_qBCMonoReten}, {D, EstadoMono::PelaCaixa, EstadoMono::PelaCaixa, EstadoMono::PelaCaixa, D}, CkB_Libera_qBCMonoReten, 1},
        {{Edt_PercentualDestino, Edt_adRemICMSReten}, {D, A, D, D, D}},
        {{rgMotRedAdRem}, {EstadoMono::ComoDestino, EstadoMono::ComoDestino, EstadoMono::ComoDestino, EstadoMono::ComoDestino, EstadoMono::ComoDestino}},
        {{Edt_vICMSMonoReten}, {D, EstadoMono::PelaCaixa, EstadoMono::PelaCaixa, EstadoMono::PelaCaixa, D}, CkB_Libera_vICMSMonoReten, 1},
        {{CkB_Libera_qBCMonoRet, CkB_Libera_vICMSMonoRet}, {D, D, D, L, M}},
        {{Edt_qBCMonoRet}, {D, EstadoMono::PelaCaixa, EstadoMono::PelaCaixa, EstadoMono::PelaCaixa, D}, CkB_Libera_qBCMonoRet, 3},
        {{Edt_adRemICMSRet}, {D, D, D, A, D}},
        {{Edt_vICMSMonoRet}, {D, EstadoMono::PelaCaixa, EstadoMono::PelaCaixa, EstadoMono::PelaCaixa, D}, CkB_Libera_vICMSMonoRet, 3},
    };
    // Only data edits change colour; check boxes and groups are just enabled or disabled. DBEdit4
    // has a disabled colour of its own.
    auto pinta = [this](TWinControl* c, bool ligado) {
        c->Enabled(ligado);
        if (dynamic_cast<TDBEdit*>(c)) c->Color(ligado ? clWindow : c == DBEdit4 ? clBtnFace : clMenu);
    };
    for (const Linha& linha : tabela) {
        for (TWinControl* c : linha.controles) {
            switch (linha.casos[caso]) {
            case EstadoMono::Mantem:
                break;
            case EstadoMono::Liga:
                pinta(c, true);
                break;
            case EstadoMono::Desliga:
                pinta(c, false);
                break;
            case EstadoMono::Auto:
                pinta(c, !vImpostoEntradaAutomatico);
                break;
            case EstadoMono::AutoBoletim:
                pinta(c, !vImpostoEntradaAutomatico && !boletim);
                break;
            case EstadoMono::DesligaNoAuto:
                if (vImpostoEntradaAutomatico) pinta(c, false);
                break;
            case EstadoMono::ComoReducao:
                c->Enabled(DBEdit16->Enabled());
                break;
            case EstadoMono::ComoDestino:
                c->Enabled(Edt_PercentualDestino->Enabled());
                break;
            case EstadoMono::PelaCaixa: {
                // The tick decides, not whether the box itself is enabled. A box ticked earlier
                // therefore keeps its edit open under "53", where the boxes are disabled.
                const bool marcado = linha.caixa->Checked();
                c->Enabled(marcado);
                // The highlight belongs to the case that owns the box. Edt_qBCMonoRet, with case
                // 3, turns yellow only under "61"; ticked under "15" it is enabled in the plain
                // window colour.
                if (caso == linha.casoDaCaixa) {
                    c->Color(marcado ? kAmareloMonofasico : clMenu);
                    c->Font().Color(marcado ? clBlack : clGray);
                } else {
                    c->Color(marcado ? clWindow : clMenu);
                }
                break;
            }
            }
        }
    }
}

// Serves the four release boxes: Sender tells which one was clicked and so which edit it opens.
// Any other sender is ignored.
void TF_Nota_Entrada_Detalhe_Item_Novo::CkB_Libera_qBCMonoRetenClick(TObject* Sender)
{
    if (!ItemEmEdicao()) return;
    auto* caixa = dynamic_cast<TDBCheckBox*>(Sender);
    if (!caixa) return;
    TDBEdit* edit = caixa == CkB_Libera_qBCMonoReten     ? Edt_qBCMonoReten
                    : caixa == CkB_Libera_vICMSMonoReten ? Edt_vICMSMonoReten
                    : caixa == CkB_Libera_qBCMonoRet     ? Edt_qBCMonoRet
                    : caixa == CkB_Libera_vICMSMonoRet   ? Edt_vICMSMonoRet
                                                         : nullptr;
    if (!edit) return;
    // The tick is written to the field at once because CalculaIcmsMonofasico reads the column and
    // not the control; otherwise it could still work with the old release flag.
    if (TField* f = caixa->Field()) f->AsFloat(caixa->Checked() ? 1 : 0);
    // Without a CST the flag is stored, but the edit and the amounts are left alone.
    if (TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).trimmed().isEmpty()) return;
    edit->ReadOnly(false);
    ConfiguraCampoLiberado(edit, caixa);
    if (caixa->Checked() && NaTela && edit->CanFocus()) edit->SetFocus();
    // Recalculates only when the box itself has the focus, so a click event raised while another
    // control is active does not change the amounts. Unticking a box brings the calculated amount
    // back this way.
    if (ActiveControl() == caixa) CalculaIcmsMonofasico();
}
