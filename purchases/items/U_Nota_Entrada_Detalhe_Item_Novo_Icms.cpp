// The ICMS tax situation of an item (its CST, typed or chosen, and what a new code opens,
// closes and resets), the two ICMS-ST groups of the "ICMS ST" tab, the tax controls that are
// cleared or painted together, and the creation of the controls of the tax tabs (ICMS CST,
// ICMS ST, single-phase fuel, IPI, PIS/COFINS, ISS) with their handlers.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/items/NotaEntradaValidacaoTributos.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_Tributos_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <functional>
#include <tuple>
#include "purchases/common/NotaEntradaSubDialogos.h"

using NotaEntradaSubDialogos::PintaEdicao;

using namespace TributosItem;

namespace {
// A data control of the item's row, named and placed; the check box gets its caption and
// values between its place and its column.
template <class C>
C* ControleItem(TF_Nota_Entrada_Detalhe_Item_Novo& f, TWinControl* pai, const char* nome, const char* campo, int l, int t, int w, int h,
                const std::function<void(C&)>& antesDaColuna = {})
{
    // The form goes to the constructor as owner, while the parent set below decides where the
    // control appears. The returned pointer is kept by the caller for reading and wiring, not for
    // deletion.
    auto* c = new C(&f);
    c->Name(QLatin1String(nome));
    c->Parent(pai);
    c->SetBounds(l, t, w, h);
    // The hook has to run before the data source and column are set. A check box bound first could
    // be shown against its default checked and unchecked values instead of the ones this form
    // stores.
    if (antesDaColuna) antesDaColuna(*c);
    c->DataSource(&f.DS_Item_Entrada);
    c->DataField(QLatin1String(campo));
    return c;
}
} // namespace

// The height is fixed at 21, so a caller gives just the place and the width. The literal names and
// columns pass through QLatin1String and must therefore stay plain ASCII.
TDBEdit* TributosItem::EditItem(TF_Nota_Entrada_Detalhe_Item_Novo& f, TWinControl* pai, const char* nome, const char* campo, int l, int t, int w)
{
    return ControleItem<TDBEdit>(f, pai, nome, campo, l, t, w, 21);
}

TDBCheckBox* TributosItem::CaixaItem(TF_Nota_Entrada_Detalhe_Item_Novo& f, TWinControl* pai, const char* nome, const char* campo,
                                     const QString& titulo, int l, int t, int w)
{
    // The caption is captured by reference, which holds because ControleItem calls the lambda
    // before it returns and does not store it.
    return ControleItem<TDBCheckBox>(f, pai, nome, campo, l, t, w, 17, [&titulo](TDBCheckBox& b) {
        b.Caption(titulo);
        // The column holds 1 or 0. DBEdit20Exit relies on this pair when it writes 0 to the
        // LIBERA_ columns to untick the "Alterar" boxes.
        b.ValueChecked = QStringLiteral("1");
        b.ValueUnchecked = QStringLiteral("0");
    });
}

TDBText* TributosItem::TextoItem(TF_Nota_Entrada_Detalhe_Item_Novo& f, TWinControl* pai, const char* nome, const char* campo, int l, int t, int w)
{
    return ControleItem<TDBText>(f, pai, nome, campo, l, t, w, 13);
}

// ---- the controls of the tax tabs -------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::CriaControlesImpostos()
{
    // These short forms bind the form and give usual widths. With the default width of 70 and a
    // gap of 4, edits in a row start at 4, 78, 152, 226 and so on.
    auto edit = [this](TWinControl* pai, const char* nome, const char* campo, int l, int t, int w = 70) {
        return EditItem(*this, pai, nome, campo, l, t, w);
    };
    auto caixa = [this](TWinControl* pai, const char* nome, const char* campo, const QString& titulo, int l, int t, int w = 120) {
        return CaixaItem(*this, pai, nome, campo, titulo, l, t, w);
    };
    auto texto = [this](TWinControl* pai, const char* nome, const char* campo, int l, int t, int w = 200) {
        return TextoItem(*this, pai, nome, campo, l, t, w);
    };
    // A label gets no name, and most callers drop the pointer. The four ICMS captions kept in
    // members are the ones other code can reach again.
    auto rotulo = [this](TWinControl* pai, const QString& titulo, int l, int t, int w = 70) {
        auto* r = new TLabel(this);
        r->Parent(pai);
        r->Caption(titulo);
        r->SetBounds(l, t, w, 13);
        return r;
    };
    // The button is 21 by 21, the height of the edit it stands beside. For example, the CST edit
    // starts at 520 and is 40 wide, so its button sits at 562, two pixels after the edit ends.
    auto botao = [this](TWinControl* pai, const char* nome, int l, int t) {
        auto* b = new TSpeedButton(this);
        b->Name(QLatin1String(nome));
        b->Parent(pai);
        b->SetBounds(l, t, 21, 21);
        b->Caption(QStringLiteral("..."));
        return b;
    };
    auto grupo = [this](TWinControl* pai, const QString& titulo, int l, int t, int w, int h) {
        auto* g = new TGroupBox(this);
        g->Parent(pai);
        g->Caption(titulo);
        g->SetBounds(l, t, w, h);
        return g;
    };

    // The tax pages get the room their groups need, below the CFOP and its name.
    Panel1->Height(Panel1->Height() + 170);
    // The heights grow from their present values, so this method must run once per form. A second
    // call would add another 170 and create the named controls again.
    GroupBox1->Height(GroupBox1->Height() + 170);
    // This is sized from the group's new height, so it must follow the lines above. Top 76 plus
    // height minus 80 leaves 4 pixels free at the bottom: a group 300 high gives pages 220 high,
    // ending at 296.
    PageControl4->SetBounds(4, 76, GroupBox1->Width() - 8, GroupBox1->Height() - 80);
    // ICMS: the tab's rows move down for the captions above the rate, base and value; the CST
    // with its look-up and description at the right.
    for (int i = 0; i < TSICMS->ControlCount(); ++i)
        if (TControl* c = TSICMS->Controls(i)) c->Top(c->Top() + 16);
    // The captions are created after the loop that shifts the tab's controls. Created earlier they
    // would be shifted too, from 2 to 18, and land on the edits.
    lblAliquotaIcms = rotulo(TSICMS, QStringLiteral("Alíquota"), 4, 2, 60);
    lblPercentualIcms = rotulo(TSICMS, QStringLiteral("%"), 66, 2, 10);
    rotulo(TSICMS, QStringLiteral("Redução"), 78, 2);
    lblBaseIcms = rotulo(TSICMS, QStringLiteral("Base Cálculo"), 152, 2);
    lblValorIcms = rotulo(TSICMS, QStringLiteral("Valor Imposto"), 226, 2);
    rotulo(TSICMS, QStringLiteral("Diferido"), 300, 2);
    rotulo(TSICMS, QStringLiteral("ICMS Destacado"), 374, 2);
    rotulo(TSICMS, QStringLiteral("Sit. Tributária ICMS"), 520, 2, 130);
    // This edit and the controls after it are placed at their final positions, since the shift of
    // 16 has already been applied to the controls that stood on the tab.
    DBEdit20 = edit(TSICMS, "DBEdit20", "CODIGO_SITUACAO_TRIBUTARIA", 520, 16, 40);
    b_STributaria = botao(TSICMS, "b_STributaria", 562, 16);
    DBTextSituacaoTributaria = texto(TSICMS, "DBTextSituacaoTributaria", "DESCRICAO_SITUACAO_TRIBUTARIA", 588, 20, 300);
    ckbBaseICMSPauta = caixa(TSICMS, "ckbBaseICMSPauta", "MODALIDADE_ICMS", QStringLiteral("Base ICMS Calculada com Pauta"), 520, 40, 220);
    DBTextCfop = texto(GroupBox1, "DBTextCfop", "DESCRICAO_NATUREZA_OPERACAO", 8, 58, 450);

    // ICMS ST.
    gbAproveitamentoCredito = grupo(TSICMSST, QStringLiteral("Aproveitamento de Crédito"), 0, 0, 310, 64);
    // The edits of this group and of the one beside it are opened and closed by
    // ConfiguraGruposIcmsST, which enables one group at a time.
    DbEdtBaseCalculoAproveitamentoICMSST = edit(gbAproveitamentoCredito, "DbEdtBaseCalculoAproveitamentoICMSST", "BASE_CALCULO_ICMS_ST", 4, 16);
    DbEdtAliquotaAproveitamentoICMSST = edit(gbAproveitamentoCredito, "DbEdtAliquotaAproveitamentoICMSST", "ALIQUOTA_ICMS_ST", 78, 16);
    DbEdtAliquotaRedAproveitamentoICMSST = edit(gbAproveitamentoCredito, "DbEdtAliquotaRedAproveitamentoICMSST", "ALIQUOTA_REDUCAO_ICMS_ST", 152, 16);
    DbEdtValorAproveitamentoICMSST = edit(gbAproveitamentoCredito, "DbEdtValorAproveitamentoICMSST", "VALOR_ICMS_ST", 226, 16);
    ckbBaseICMSSTPauta = caixa(gbAproveitamentoCredito, "ckbBaseICMSSTPauta", "MODALIDADE_ICMS_ST", QStringLiteral("Base ICMS ST Calculada com Pauta"), 4, 42, 220);
    gbSemAproveitamentoCredito = grupo(TSICMSST, QStringLiteral("Sem Aproveitamento de Crédito"), 314, 0, 460, 64);
    // The list's data source is joined to its query before the combo box is told to use it as its
    // list.
    DS_FormatoICMSSTRetido.DataSet(&Q_FormatoICMSSTRetido);
    DBLCBFormatoICMSST = new TDBLookupComboBox(this);
    DBLCBFormatoICMSST->Name(QStringLiteral("DBLCBFormatoICMSST"));
    DBLCBFormatoICMSST->Parent(gbSemAproveitamentoCredito);
    DBLCBFormatoICMSST->SetBounds(4, 16, 150, 21);
    // Two bindings meet here: the list shows DESCRICAO and yields CODIGO, and the data source and
    // column below put that CODIGO in the item. Codes 1 and 2 are the ones ConfiguraGruposIcmsST
    // and DbEdtValorSAproveitamentoICMSSTExit treat as a retained tax.
    DBLCBFormatoICMSST->ListSource(&DS_FormatoICMSSTRetido);
    DBLCBFormatoICMSST->KeyField(QStringLiteral("CODIGO"));
    DBLCBFormatoICMSST->ListField(QStringLiteral("DESCRICAO"));
    DBLCBFormatoICMSST->DataSource(&DS_Item_Entrada);
    DBLCBFormatoICMSST->DataField(QStringLiteral("FORMATO_ICMS_ST_RETIDO"));
    DbEdtBaseSAproveitamentoICMSST = edit(gbSemAproveitamentoCredito, "DbEdtBaseSAproveitamentoICMSST", "BASE_CALCULO_ICMS_ST_RETIDO", 158, 16);
    DbEdtAliquotaSAproveitamentoICMSST = edit(gbSemAproveitamentoCredito, "DbEdtAliquotaSAproveitamentoICMSST", "ALIQUOTA_ICMS_ST_RETIDO", 232, 16);
    DbEdtReducaoSAproveitamentoICMSST = edit(gbSemAproveitamentoCredito, "DbEdtReducaoSAproveitamentoICMSST", "ALIQUOTA_RED_ICMS_ST_RETIDO", 306, 16);
    DbEdtValorSAproveitamentoICMSST = edit(gbSemAproveitamentoCredito, "DbEdtValorSAproveitamentoICMSST", "VALOR_ICMS_ST_RETIDO", 380, 16);

    // Single-phase fuel.
    gbIcmsSujeitoRetencao = grupo(TSMonofasico, QStringLiteral("ICMS sujeito a Retenção"), 0, 0, 740, 76);
    Edt_qBCMonoReten = edit(gbIcmsSujeitoRetencao, "Edt_qBCMonoReten", "QBCMONORETEN", 4, 28);
    CkB_Libera_qBCMonoReten = caixa(gbIcmsSujeitoRetencao, "CkB_Libera_qBCMonoReten", "LIBERA_QBCMONORETEN", QStringLiteral("Alterar"), 4, 52, 70);
    Edt_adRemICMSReten = edit(gbIcmsSujeitoRetencao, "Edt_adRemICMSReten", "ADREMICMSRETEN", 78, 28);
    Edt_vICMSMonoReten = edit(gbIcmsSujeitoRetencao, "Edt_vICMSMonoReten", "VICMSMONORETEN", 152, 28);
    CkB_Libera_vICMSMonoReten = caixa(gbIcmsSujeitoRetencao, "CkB_Libera_vICMSMonoReten", "LIBERA_VICMSMONORETEN", QStringLiteral("Alterar"), 152, 52, 70);
    Edt_PercentualDestino = edit(gbIcmsSujeitoRetencao, "Edt_PercentualDestino", "PERCENTUAL_DESTINO", 226, 28);
    Edt_IndiceMistura = edit(gbIcmsSujeitoRetencao, "Edt_IndiceMistura", "PERCENTUAL_INDICE_MISTURA", 300, 28);
    // The mixture percentage is shown but not typed, so it gets no entry or exit handler below,
    // unlike the destination percentage beside it.
    Edt_IndiceMistura->ReadOnly(true);
    Edt_vICMSMonoOp = edit(gbIcmsSujeitoRetencao, "Edt_vICMSMonoOp", "VICMSMONOOP", 374, 28);
    Edt_vICMSMonoDif = edit(gbIcmsSujeitoRetencao, "Edt_vICMSMonoDif", "VICMSMONODIF", 448, 28);
    for (TDBEdit* e : {Edt_vICMSMonoOp, Edt_vICMSMonoDif}) e->ReadOnly(true);
    // The first element names std::pair and so fixes the type for the braced ones after it. Each
    // caption is placed from its edit: an edit at top 28 gets a label at 14, which is 13 high and
    // ends just above it. fromUtf8 is needed for the accented letters.
    for (const auto& [t, sob] : {std::pair{"Base Retenção", Edt_qBCMonoReten}, {"Ad rem Retenção", Edt_adRemICMSReten},
                                 {"ICMS Retenção", Edt_vICMSMonoReten}, {"% Destino", Edt_PercentualDestino}, {"% Mistura", Edt_IndiceMistura},
                                 {"ICMS Operação", Edt_vICMSMonoOp}, {"ICMS Diferido", Edt_vICMSMonoDif}})
        rotulo(gbIcmsSujeitoRetencao, QString::fromUtf8(t), sob->Left(), sob->Top() - 14);
    // The choice is stored as the text in Values, not as the position in the list.
    rgMotRedAdRem = new TDBRadioGroup(this);
    rgMotRedAdRem->Name(QStringLiteral("rgMotRedAdRem"));
    rgMotRedAdRem->Parent(gbIcmsSujeitoRetencao);
    rgMotRedAdRem->SetBounds(526, 8, 210, 64);
    rgMotRedAdRem->Caption(QStringLiteral("Motivo Redução Ad Rem"));
    rgMotRedAdRem->Items().Add(QStringLiteral("Transporte coletivo de passageiros"));
    rgMotRedAdRem->Items().Add(QStringLiteral("Outros"));
    // Values runs parallel to Items, so both must be filled in the same order: the first caption
    // stores 1 and the second stores 9. DBEdit20Exit writes 9 when a changed CST is not
    // single-phase, which selects "Outros".
    rgMotRedAdRem->Values().Add(QStringLiteral("1"));
    rgMotRedAdRem->Values().Add(QStringLiteral("9"));
    rgMotRedAdRem->DataSource(&DS_Item_Entrada);
    rgMotRedAdRem->DataField(QStringLiteral("MOTREDADREM"));
    gbIcmsRetidoAnteriormente = grupo(TSMonofasico, QStringLiteral("ICMS Retido Anteriormente"), 0, 78, 740, 72);
    Edt_qBCMonoRet = edit(gbIcmsRetidoAnteriormente, "Edt_qBCMonoRet", "QBCMONORET", 4, 28);
    CkB_Libera_qBCMonoRet = caixa(gbIcmsRetidoAnteriormente, "CkB_Libera_qBCMonoRet", "LIBERA_QBCMONORET", QStringLiteral("Alterar"), 4, 52, 70);
    Edt_adRemICMSRet = edit(gbIcmsRetidoAnteriormente, "Edt_adRemICMSRet", "ADREMICMSRET", 78, 28);
    Edt_vICMSMonoRet = edit(gbIcmsRetidoAnteriormente, "Edt_vICMSMonoRet", "VICMSMONORET", 152, 28);
    CkB_Libera_vICMSMonoRet = caixa(gbIcmsRetidoAnteriormente, "CkB_Libera_vICMSMonoRet", "LIBERA_VICMSMONORET", QStringLiteral("Alterar"), 152, 52, 70);
    for (const auto& [t, sob] : {std::pair{"Base Retida", Edt_qBCMonoRet}, {"Ad rem Retido", Edt_adRemICMSRet}, {"ICMS Retido", Edt_vICMSMonoRet}})
        rotulo(gbIcmsRetidoAnteriormente, QString::fromUtf8(t), sob->Left(), sob->Top() - 14);

    // IPI.
    rotulo(TSIPI, QStringLiteral("Sit. Tributária IPI"), 4, 0, 130);
    DBEdit38 = edit(TSIPI, "DBEdit38", "SITUACAO_TRIBUTARIA_IPI", 4, 14, 40);
    SpeedButton11 = botao(TSIPI, "SpeedButton11", 46, 14);
    DBTextSituacaoIpi = texto(TSIPI, "DBTextSituacaoIpi", "DESCRICAO_SITUACAO_IPI", 70, 18, 300);
    DBEdit5 = edit(TSIPI, "DBEdit5", "IPI", 4, 56);
    DBEdit47 = edit(TSIPI, "DBEdit47", "BASE_CALCULO_IPI", 78, 56);
    Edt_ValorIpiNfe = edit(TSIPI, "Edt_ValorIpiNfe", "VALOR_IPI_NFE", 152, 56);
    for (const auto& [t, sob] : {std::pair{"Alíquota", DBEdit5}, {"Base Cálculo", DBEdit47}, {"Valor Imposto", Edt_ValorIpiNfe}})
        rotulo(TSIPI, QString::fromUtf8(t), sob->Left(), sob->Top() - 14);
    // The release box already exists and is just moved here, under the value it releases: the edit
    // ends at 77 and the box starts at 80. The PIS, COFINS and ISS boxes further down are handled
    // alike.
    chkLiberadoIPI->SetBounds(152, 80, 180, 17);

    // PIS/COFINS.
    DBEdit49 = edit(TSPISCOFINS, "DBEdit49", "CODIGO_BASE_CREDITO", 4, 14, 40);
    b_base_credito = botao(TSPISCOFINS, "b_base_credito", 46, 14);
    DBTextBaseCredito = texto(TSPISCOFINS, "DBTextBaseCredito", "DESCRICAO_BASE_CREDITO", 70, 18, 180);
    DBEdit50 = edit(TSPISCOFINS, "DBEdit50", "CODIGO_TIPO_CREDITO", 254, 14, 40);
    b_tipo_credito = botao(TSPISCOFINS, "b_tipo_credito", 296, 14);
    DBTextTipoCredito = texto(TSPISCOFINS, "DBTextTipoCredito", "DESCRICAO_TIPO_CREDITO", 320, 18, 180);
    // One edit serves both taxes. It is bound to the PIS code, and the COFINS code has no control
    // of its own, which is why LimpaTributacaoItem clears that column separately.
    DBEdit51 = edit(TSPISCOFINS, "DBEdit51", "SITUACAO_TRIBUTARIA_PIS", 4, 52, 40);
    b_sit_pis_cofins = botao(TSPISCOFINS, "b_sit_pis_cofins", 46, 52);
    DBTextSituacaoPisCofins = texto(TSPISCOFINS, "DBTextSituacaoPisCofins", "DESCRICAO_SITUACAO_PIS_COFINS", 70, 56, 300);
    DBEdit52 = edit(TSPISCOFINS, "DBEdit52", "BASE_CALCULO_PIS", 4, 90);
    DBEdit53 = edit(TSPISCOFINS, "DBEdit53", "ALIQUOTA_PERCENTUAL_PIS", 78, 90);
    Edt_ValorPisNfe = edit(TSPISCOFINS, "Edt_ValorPisNfe", "VALOR_PIS_NFE", 152, 90);
    Edt_BaseCalculoCofins = edit(TSPISCOFINS, "Edt_BaseCalculoCofins", "BASE_CALCULO_COFINS", 254, 90);
    DBEdit54 = edit(TSPISCOFINS, "DBEdit54", "ALIQUOTA_PERCENTUAL_COFINS", 328, 90);
    Edt_ValorCofinsNfe = edit(TSPISCOFINS, "Edt_ValorCofinsNfe", "VALOR_COFINS_NFE", 402, 90);
    Edt_CreditoPresumido = edit(TSPISCOFINS, "Edt_CreditoPresumido", "CREDITO_PRESUMIDO_PIS_COFINS", 500, 90);
    Edt_CreditoPresumido->ReadOnly(true);
    // Captions are tied to their edits, so moving an edit moves its label. The width of 150
    // replaces the usual 70 to hold long texts such as "Sit. Tributária PIS/COFINS".
    for (const auto& [t, sob] : {std::pair{"Base Crédito", DBEdit49}, {"Tipo Crédito", DBEdit50}, {"Sit. Tributária PIS/COFINS", DBEdit51},
                                 {"Base PIS", DBEdit52}, {"Alíquota PIS", DBEdit53}, {"Valor PIS", Edt_ValorPisNfe},
                                 {"Base COFINS", Edt_BaseCalculoCofins}, {"Alíquota COFINS", DBEdit54}, {"Valor COFINS", Edt_ValorCofinsNfe},
                                 {"Crédito Presumido", Edt_CreditoPresumido}})
        rotulo(TSPISCOFINS, QString::fromUtf8(t), sob->Left(), sob->Top() - 14, 150);
    chkLiberadoPIS->SetBounds(152, 114, 100, 17);
    chkLiberadoCOFINS->SetBounds(402, 114, 100, 17);

    // ISS.
    DBEdit58 = edit(TSISS, "DBEdit58", "BASE_CALCULO_ISS", 4, 14);
    DBEdit59 = edit(TSISS, "DBEdit59", "ALIQUOTA_ISS", 78, 14);
    Edt_ValorIss = edit(TSISS, "Edt_ValorIss", "VALOR_ISS", 152, 14);
    for (const auto& [t, sob] : {std::pair{"Base Cálculo", DBEdit58}, {"Alíquota", DBEdit59}, {"Valor Imposto", Edt_ValorIss}})
        rotulo(TSISS, QString::fromUtf8(t), sob->Left(), sob->Top() - 14);
    chkLiberadoISS->SetBounds(152, 38, 180, 17);

    // The value edits are written by the evaluation; typed only when their box releases them.
    for (TDBEdit* e : {Edt_ValorIpiNfe, Edt_ValorPisNfe, Edt_ValorCofinsNfe, Edt_ValorIss}) e->ReadOnly(true);
    // The guide-price boxes tell how the base came; they are not for typing.
    for (TDBCheckBox* b : {ckbBaseICMSPauta, ckbBaseICMSSTPauta}) {
        b->ReadOnly(true);
        b->Enabled(false);
        // Both boxes share the click handler of the books-observation box, so a change in that
        // handler also reaches them.
        b->OnClick = [this](TObject* s) { dbCheckImprimeObsLivrosClick(s); };
    }

    // ---- handlers ----
    DBEdit20->OnEnter = [this](TObject* s) { DBEdit20Enter(s); };
    DBEdit20->OnExit = [this](TObject* s) { DBEdit20Exit(s); };
    DBEdit20->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit20KeyDown(s, k, sh); };
    b_STributaria->OnClick = [this](TObject* s) { b_STributariaClick(s); };
    // The value edits of both ICMS-ST groups leave through one handler, although it carries the
    // name of just one of them.
    for (TDBEdit* e : {DbEdtValorSAproveitamentoICMSST, DbEdtValorAproveitamentoICMSST})
        e->OnExit = [this](TObject* s) { DbEdtValorSAproveitamentoICMSSTExit(s); };
    DBLCBFormatoICMSST->OnCloseUp = [this](TObject* s) { DBLCBFormatoICMSSTCloseUp(s); };

    // The single-phase edits: the value on entry; the rates and bases recompute on a change.
    auto entra = [this](TDBEdit* e, double& velho) {
        // The handler outlives this lambda, so the edit is captured by value and the reference
        // must point to a member of the form, as in the calls below. A local variable passed here
        // would be left dangling. An edit with no field bound records 0.
        e->OnEnter = [this, e, &velho](TObject*) { velho = e->Field() ? NumeroCampo(*MainTable, e->DataField()) : 0; };
    };
    // Builds an exit handler that recomputes only on a real change. If a base is 100 on entry and
    // 100 on exit, nothing runs; at 120 the tax is computed again. It depends on entra having
    // filled the same old-value member when the edit was entered.
    auto saiCalculando = [this](TDBEdit* e, double& velho, double& novo, bool buscaAliquotas) {
        e->OnExit = [this, e, &velho, &novo, buscaAliquotas](TObject*) {
            // Outside insert or edit the handler stops here, leaving the item and the remembered
            // values untouched.
            if (!ItemEmEdicao()) return;
            novo = NumeroCampo(*MainTable, e->DataField());
            if (novo != velho) {
                // The rates are fetched before the calculation so that it works with those of the
                // new percentage.
                if (buscaAliquotas) BuscaAliquotasMonofasico();
                CalculaIcmsMonofasico();
            }
            // The new value becomes the old one, so a further exit without another change does not
            // compute again.
            velho = novo;
        };
    };
    // The references passed here are members of the form and must match the ones given to
    // saiCalculando for the same edit. A mismatched pair would compare a value with another
    // column's entry value.
    entra(Edt_adRemICMSRet, adRemICMSRet_Old);
    entra(Edt_qBCMonoRet, qBCMonoRet_Old);
    entra(Edt_vICMSMonoReten, vICMSMonoReten_Old);
    entra(Edt_vICMSMonoRet, vICMSMonoRet_Old);
    entra(Edt_adRemICMSReten, adRemICMSReten_Old);
    entra(Edt_qBCMonoReten, qBCMonoReten_Old);
    entra(Edt_PercentualDestino, PercentualDestino_Old);
    saiCalculando(Edt_adRemICMSRet, adRemICMSRet_Old, adRemICMSRet_New, false);
    saiCalculando(Edt_qBCMonoRet, qBCMonoRet_Old, qBCMonoRet_New, false);
    saiCalculando(Edt_adRemICMSReten, adRemICMSReten_Old, adRemICMSReten_New, false);
    saiCalculando(Edt_qBCMonoReten, qBCMonoReten_Old, qBCMonoReten_New, false);
    // The destination percentage is the one edit here that asks for the rates to be looked up
    // again; the others pass false and keep the rates already in the item.
    saiCalculando(Edt_PercentualDestino, PercentualDestino_Old, PercentualDestino_New, true);
    // The typed ICMS values are the user's: only the new value is kept.
    Edt_vICMSMonoReten->OnExit = [this](TObject*) { vICMSMonoReten_New = vICMSMonoReten_Old = NumeroItem("VICMSMONORETEN"); };
    // Old and new are set together and no calculation is called. There is no ItemEmEdicao test as
    // in saiCalculando, because this handler assigns form members and writes no column.
    Edt_vICMSMonoRet->OnExit = [this](TObject*) { vICMSMonoRet_New = vICMSMonoRet_Old = NumeroItem("VICMSMONORET"); };
    // The four "Alterar" boxes share one handler, named after the first, so it has to deal with
    // whichever box was clicked.
    for (TDBCheckBox* b : {CkB_Libera_qBCMonoReten, CkB_Libera_vICMSMonoReten, CkB_Libera_qBCMonoRet, CkB_Libera_vICMSMonoRet})
        b->OnClick = [this](TObject* s) { CkB_Libera_qBCMonoRetenClick(s); };

    // IPI.
    DBEdit38->OnEnter = [this](TObject*) { sitTribIPIOld = TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).trimmed(); };
    DBEdit38->OnExit = [this](TObject* s) { DBEdit38Exit(s); };
    DBEdit38->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit38KeyDown(s, k, sh); };
    SpeedButton11->OnClick = [this](TObject* s) { SpeedButton11Click(s); };
    // For these two edits only the entry value is recorded by entra; the comparison on leaving
    // belongs to their own exit handlers, wired just below.
    entra(DBEdit5, aliq_IPI_Old);
    entra(DBEdit47, base_ipi_old);
    DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
    DBEdit47->OnExit = [this](TObject* s) { DBEdit47Exit(s); };

    // PIS/COFINS and ISS.
    DBEdit49->OnExit = [this](TObject* s) { DBEdit49Exit(s); };
    DBEdit50->OnExit = [this](TObject* s) { DBEdit50Exit(s); };
    // The code is trimmed on entry so that padding in the column is not taken for a change on
    // exit.
    DBEdit51->OnEnter = [this](TObject*) { sit_trib_pis_cofins_old = TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).trimmed(); };
    DBEdit51->OnExit = [this](TObject* s) { DBEdit51Exit(s); };
    b_base_credito->OnClick = [this](TObject* s) { b_base_creditoClick(s); };
    b_tipo_credito->OnClick = [this](TObject* s) { b_tipo_creditoClick(s); };
    b_sit_pis_cofins->OnClick = [this](TObject* s) { b_sit_pis_cofinsClick(s); };
    for (const auto& [e, b] : {std::pair{DBEdit49, b_base_credito}, {DBEdit50, b_tipo_credito}, {DBEdit51, b_sit_pis_cofins}}) {
        // A plain copy of the pointer is needed because a structured binding cannot portably be
        // captured by a lambda before C++20.
        TSpeedButton* botaoPesquisa = b;
        e->OnKeyDown = [botaoPesquisa](TObject*, Word& k, TShiftState) {
            // The key acts as a click on the look-up button beside the edit. The Enabled test
            // matters because LimpaTributacaoItem disables these buttons, and the key must then do
            // nothing as well.
            if (k == 114 && botaoPesquisa->Enabled()) botaoPesquisa->Click();
        };
    }
    // Each of these six edits has its own old-value member, while a single exit handler serves
    // them all.
    entra(DBEdit52, base_pis_cofins_old);
    entra(Edt_BaseCalculoCofins, Base_Calculo_Cofins_old);
    entra(DBEdit53, aliq_pis_old);
    entra(DBEdit54, aliq_cofins_old);
    entra(DBEdit58, base_iss_old);
    entra(DBEdit59, aliq_iss_old);
    for (TDBEdit* e : {DBEdit52, Edt_BaseCalculoCofins, DBEdit53, DBEdit54, DBEdit58, DBEdit59})
        e->OnExit = [this](TObject* s) { ValorPisCofinsIssExit(s); };

    // CFOP.
    DBEdit18->OnEnter = [this](TObject* s) { DBEdit18Enter(s); };
    // The CFOP edit and its button are not created in this method, so they must exist before it
    // runs; just their handlers are attached here.
    DBEdit18->OnExit = [this](TObject* s) { DBEdit18Exit(s); };
    DBEdit18->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit18KeyDown(s, k, sh); };
    b_cfop->OnClick = [this](TObject* s) { b_cfopClick(s); };
}

// ---- the ICMS CST ------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::b_STributariaClick(TObject*)
{
    // Focus goes to the edit before the search opens, so that its entry handler records the
    // present CST in sit_trib_Old. DBEdit20Exit needs that to tell whether the chosen code is a
    // change.
    if (NaTela && DBEdit20->CanFocus()) DBEdit20->SetFocus();
    const Variant escolhido = TributosItem::PesquisaSituacaoTributariaIcms();
    // A search closed without a choice, or an item that is not being edited, leaves the row as it
    // was.
    if (escolhido.IsNullOrEmpty() || !ItemEmEdicao()) return;
    // Writing the column does not leave the edit, so the exit handler is called by hand below to
    // give a chosen code the same treatment as a typed one.
    Item("CODIGO_SITUACAO_TRIBUTARIA").Value(escolhido);
    DBEdit20Exit(b_STributaria);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20KeyDown(TObject*, Word& Key, TShiftState)
{
    // The key follows the button's state, so a closed CST cannot be changed through the search
    // either.
    if (Key == 114 && b_STributaria->Enabled()) b_STributaria->Click();
}

// Records the CST as it stands on entry. DBEdit20Exit compares against this value to decide
// whether to reset the item's ICMS figures.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Enter(TObject*)
{
    sit_trib_Old = TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).trimmed();
}

// Keeps an existing item on its side of the single-phase divide. The origin flag is compared with
// the kind of the code now in the column; when both agree the method returns quietly, otherwise it
// shows a message and aborts the caller.
void TF_Nota_Entrada_Detalhe_Item_Novo::ValidaAlteracaoMonofasica()
{
    // The rule applies to a row being edited. An item still being inserted may take either kind.
    if (!MainTable || MainTable->State() != dsEdit) return;
    const bool mono = Monofasica(TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).trimmed());
    QString texto;
    if (V_SituacaoTributariaIcmsOrigemMonofasica && !mono)
        texto = QStringLiteral("Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não pode ser "
                               "modificada para outra que não seja do mesmo tipo!");
    else if (!V_SituacaoTributariaIcmsOrigemMonofasica && mono)
        texto = QStringLiteral("Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica e não pode ser "
                               "modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para uma situação tributária do "
                               "mesmo tipo.");
    if (texto.isEmpty()) return;
    // The message comes before the abort because Abort itself shows nothing to the user.
    MessageDlg(texto, mtInformation, {mbOK}, 0);
    if (NaTela && DBEdit20->CanFocus()) DBEdit20->SetFocus();
    // Abort leaves by an exception, so DBEdit20Exit goes no further: the description, the resets
    // and the new evaluation are all skipped.
    Abort();
}

// Applies the CST now in the column, whether typed or set by the look-up button. The order
// matters: the code is validated, its kind is found, dependent fields are reset if it changed, and
// then the taxes are evaluated on those fresh values. The sender is not used.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit(TObject*)
{
    if (!ItemEmEdicao()) return;
    const QString cst = TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).trimmed();
    // A blank situation has no description.
    if (cst.isEmpty()) {
        // With a blank code the method ends here, so the ICMS values and the flags of the previous
        // code are left as they are.
        Item("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
        return;
    }
    // A single-phase situation may change only to another.
    ValidaAlteracaoMonofasica();
    // The new situation, and whether it changed.
    sit_trib_New = cst;
    // This flag is set before the branches below, which use it to choose between loading
    // single-phase rates and zeroing the single-phase columns.
    V_TributacaoMonofasica = Monofasica(cst);
    const bool mudou = sit_trib_New != sit_trib_Old;
    // A local copy keeps the code from entry for the comparison of kinds further down, whatever
    // the calls in between do to the member.
    const QString velho = sit_trib_Old;
    // The ICMS release is reset before the evaluation below, which receives the state of this same
    // box as an argument.
    if (mudou) LimpaLiberacao(chkLiberadoICMS);
    const double transferencia = NumeroCampo(Q_Categoria, QStringLiteral("NOTA_TRANSFERENCIA_ICMS"));
    const double regime = NumeroCampo(Q_Categoria, QStringLiteral("POSSUI_REGIME_ESPECIAL"));
    // Without a navigator context the country reads as 0, which counts as different from 5860 in
    // the test below, so a rejected code then ends the method.
    const double pais = ContextoNavegadorEntrada() ? NumeroCampo(ContextoNavegadorEntrada()->Q_ConfigNorva, QStringLiteral("CODIGO_PAIS_EMPRESA")) : 0;
    // A transfer's or special regime's "090", or the situation checked.
    if ((transferencia == 1 || regime == 1) && cst == QLatin1String("090")) {
        // Code "090" skips the validation here. Setting vHabilitaCheck to true closes the
        // books-observation box further down, despite the name. With automatic entry tax neither
        // the flag nor the two edits are touched.
        if (!vImpostoEntradaAutomatico) {
            vHabilitaCheck = true;
            PintaEdicao(DBEdit4, true);
            PintaEdicao(DBEdit43, true);
        }
    } else if (!ValidaSituacaoTributariaIcms(cst, false, DBEdit4, transferencia, DBEdit44, chkLiberadoICMS, TextoNota("SEQUENCIAL_CATEGORIA_ENTRADA"),
                                             regime)) {
        // Only an unregistered code lets the books-observation box open again; a valid one
        // leaves it as the last code left it.
        vHabilitaCheck = false;
        // For country 5860 a rejected code still goes through the rest of the method. For others
        // the method stops: the code stays in the column, but its description is not looked up and
        // nothing is reset or evaluated.
        if (pais != 5860) {
            // The ICMS page is brought to the front first, since a control on a hidden page cannot
            // take the focus.
            PageControl4->ActivePage(TSICMS);
            if (NaTela && DBEdit20->CanFocus()) DBEdit20->SetFocus();
            return;
        }
    }
    // The relief fields by the regime.
    HabilitaCamposDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao, chkLiberadaValorDesoneracao, regime);
    // The situation's description and kind.
    const QString tabela = QStringLiteral("NORVA_fis.Situacao_tributaria"), chave = QStringLiteral("codigo_situacao_tributaria");
    Item("DESCRICAO_SITUACAO_TRIBUTARIA").Value(BuscaValor(tabela, QStringLiteral("descricao"), chave, QString(), cst));
    auto tipoDe = [&](const QString& codigo) {
        // A missing kind becomes an empty text. The comparisons below then count such a code as
        // not being of kind "1".
        const Variant v = BuscaValor(tabela, QStringLiteral("codigo_tipo_tributacao"), chave, QString(), codigo);
        return v.IsNullOrEmpty() ? QString() : v.ToString().trimmed();
    };
    {
        bool numero = false;
        const int tipo = tipoDe(cst).toInt(&numero);
        // A kind that is missing or not a whole number gives 0, and that is what
        // HabilitaIcmsDestacado receives later on.
        V_CodigoTipoTributacao = numero ? tipo : 0;
    }
    // The books-observation box, closed on a closed invoice.
    if (TextoNota("situacao") == QLatin1String("F")) {
        // On a closed invoice the box is just disabled; its tick is not recalculated even when the
        // code changed.
        dbCheckImprimeObsLivros->Enabled(false);
    } else {
        // The flag works in reverse: true closes the box and false opens it.
        dbCheckImprimeObsLivros->Enabled(!vHabilitaCheck);
        if (mudou) {
            // A first code has no earlier kind to compare with, so the box's own click handler is
            // run directly.
            if (velho.isEmpty()) {
                dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
            } else if (!V_TributacaoMonofasica) {
                // Only a move into or out of kind "1" matters. From "3" to "1" the box is ticked
                // unless vHabilitaCheck is set; from "1" to "3" its click handler runs; from "3"
                // to "4" nothing happens. A change to a single-phase code does not reach this
                // test.
                const QString tipoVelho = tipoDe(velho), tipoNovo = tipoDe(cst);
                if (tipoVelho != QLatin1String("1") && tipoNovo == QLatin1String("1"))
                    dbCheckImprimeObsLivros->Checked(!vHabilitaCheck);
                else if (tipoVelho == QLatin1String("1") && tipoNovo != QLatin1String("1"))
                    dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
            }
        }
    }
    // A changed situation starts the item's ICMS values over.
    if (mudou) {
        Item("VALOR_ICMS_DESTACADO_NFE").AsFloat(0);
        if (V_TributacaoMonofasica) {
            // The new rates are loaded first, then the four release columns go to 0, which unticks
            // the "Alterar" boxes left from the previous code.
            CarregaAliquotasMonofasicas();
            for (const char* c : {"LIBERA_QBCMONORETEN", "LIBERA_VICMSMONORETEN", "LIBERA_QBCMONORET", "LIBERA_VICMSMONORET"}) Item(c).AsFloat(0);
        } else {
            // An item that is not single-phase must not keep figures from a single-phase code, so
            // the eight columns return to 0 and the reduction reason to 9.
            for (const char* c : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP",
                                  "VICMSMONODIF"})
                Item(c).AsFloat(0);
            Item("MOTREDADREM").AsFloat(9);
            AjustaRotulosIcms(false);
        }
    }
    // The taxes evaluated again under the new situation.
    auto codigo = [this](const char* c) { return TextoCampo(*MainTable, QLatin1String(c)); };
    // The flags are positional, so a change to the parameter list must be carried into each call
    // in this code. The third flag carries the ICMS release state; in the second call below, the
    // eighth and ninth carry those of PIS and COFINS. The IPI and PIS codes are read from the row
    // again for each call.
    verifica_situacao(cst, codigo("SITUACAO_TRIBUTARIA_IPI"), codigo("SITUACAO_TRIBUTARIA_PIS"), false, false, !Liberado(chkLiberadoICMS), false,
                      false, false, false, false, false, false, false);
    // The unit cost, the DIFAL and the highlighted ICMS.
    Valor_Unitario();
    // These steps run after the evaluation because they depend on the situation it has just
    // applied, and they run even if the code did not change.
    RecalculaDifal();
    HabilitaIcmsDestacado(V_CodigoTipoTributacao);
    // A supplier whose injunction excludes ICMS from PIS/COFINS recomputes them.
    if (mudou && FornecedorLiminarExclusaoIcms(NumeroNota("codigo_fornecedor")) == 1)
        verifica_situacao(cst, codigo("SITUACAO_TRIBUTARIA_IPI"), codigo("SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false, true, false,
                          !Liberado(chkLiberadoPIS), !Liberado(chkLiberadoCOFINS), false, false);
    // The relief again.
    if (mudou) CalculaDesoneracaoIcms();
}

// ---- the ICMS-ST groups --------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::ConfiguraGruposIcmsST(bool substituicao)
{
    // Outside insert or edit the method still opens, closes and paints the controls, but writes no
    // column. It can therefore be used to show an item as well as to change it.
    const bool emEdicao = ItemEmEdicao();
    auto poe = [this, emEdicao](const char* c, double v) {
        if (emEdicao) Item(c).AsFloat(v);
    };
    // The two groups exclude each other: one is enabled exactly when the other is not.
    gbAproveitamentoCredito->Enabled(substituicao);
    gbSemAproveitamentoCredito->Enabled(!substituicao);
    if (substituicao) {
        PintaEdicao(DbEdtBaseCalculoAproveitamentoICMSST, true, clInactiveBorder);
        PintaEdicao(DbEdtValorAproveitamentoICMSST, true, clInactiveBorder);
        // With automatic entry tax the rate and reduction edits keep the state they already had;
        // just the base and value edits are switched.
        if (!vImpostoEntradaAutomatico) {
            PintaEdicao(DbEdtAliquotaAproveitamentoICMSST, true, clInactiveBorder);
            PintaEdicao(DbEdtAliquotaRedAproveitamentoICMSST, true, clInactiveBorder);
        }
        // The element type is written out because the list mixes a combo box with edits, and no
        // common type could be deduced from them.
        for (TWinControl* c : std::initializer_list<TWinControl*>{DBLCBFormatoICMSST, DbEdtBaseSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST,
                                                                  DbEdtReducaoSAproveitamentoICMSST, DbEdtValorSAproveitamentoICMSST})
            PintaEdicao(c, false, clInactiveBorder);
        // The earlier retention's figures go; its value stays as keyed.
        if (emEdicao) Item("FORMATO_ICMS_ST_RETIDO").Clear();
        // The format has just been cleared, so DbEdtValorSAproveitamentoICMSSTExit will not copy
        // the retained value that is kept over VALOR_ICMS_ST.
        for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"}) poe(c, 0);
        return;
    }
    PintaEdicao(DbEdtBaseCalculoAproveitamentoICMSST, false, clInactiveBorder);
    PintaEdicao(DbEdtValorAproveitamentoICMSST, false, clInactiveBorder);
    if (!vImpostoEntradaAutomatico) {
        PintaEdicao(DbEdtAliquotaAproveitamentoICMSST, false, clInactiveBorder);
        PintaEdicao(DbEdtAliquotaRedAproveitamentoICMSST, false, clInactiveBorder);
    }
    // VALOR_ICMS_ST is left out of this list on purpose of the rule below: it goes to 0 only for a
    // retained format whose retained value is 0.
    for (const char* c : {"base_calculo_icms_st", "aliquota_icms_st", "aliquota_Reducao_icms_st"}) poe(c, 0);
    // The format list stays open in this group even when the other controls close, since choosing
    // format 1 or 2 is what opens them.
    PintaEdicao(DBLCBFormatoICMSST, true, clInactiveBorder);
    PintaEdicao(DbEdtValorSAproveitamentoICMSST, true, clInactiveBorder);
    const double formato = NumeroItem("FORMATO_ICMS_ST_RETIDO");
    // Formats 1 and 2 mean the tax was retained. Another format, or none, closes the base, rate
    // and reduction edits.
    const bool retido = formato == 1 || formato == 2;
    for (TWinControl* c : std::initializer_list<TWinControl*>{DbEdtBaseSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST,
                                                              DbEdtReducaoSAproveitamentoICMSST})
        PintaEdicao(c, retido, clInactiveBorder);
    if (retido) {
        // With format 1 and a retained value of 0, an old VALOR_ICMS_ST of 35 becomes 0. With a
        // retained value of 50 it is not touched here; the copy is made by the value edit's exit
        // handler.
        if (NumeroItem("VALOR_ICMS_ST_RETIDO") == 0) poe("VALOR_ICMS_ST", 0);
    } else {
        // The value edit was opened above for both cases and is closed again here, so in the end
        // it follows the format like the other three.
        PintaEdicao(DbEdtValorSAproveitamentoICMSST, false, clInactiveBorder);
    }
}

// Carries the retained value into the item's ICMS-ST and refreshes the totals. It serves the value
// edits of both groups and is also called after a format is chosen.
void TF_Nota_Entrada_Detalhe_Item_Novo::DbEdtValorSAproveitamentoICMSSTExit(TObject*)
{
    if (!ItemEmEdicao()) return;
    const double formato = NumeroItem("FORMATO_ICMS_ST_RETIDO");
    // The copy precedes the totals so that they see it: with format 2 and 40 retained,
    // VALOR_ICMS_ST is 40 when Valor_Total runs. With other formats the ICMS-ST value already in
    // the item stands.
    if (formato == 1 || formato == 2) Item("VALOR_ICMS_ST").AsFloat(NumeroItem("VALOR_ICMS_ST_RETIDO"));
    Valor_Total();
    Valor_Unitario();
}

// Applies a chosen format: the taxes are evaluated first, then the exit handler of the value edit
// is called by hand, because closing the list does not leave that edit.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBLCBFormatoICMSSTCloseUp(TObject*)
{
    auto codigo = [this](const char* c) { return TextoCampo(*MainTable, QLatin1String(c)); };
    // The codes are passed as they stand in the row, and every flag is false, including the one
    // DBEdit20Exit fills from the ICMS release box.
    verifica_situacao(codigo("CODIGO_SITUACAO_TRIBUTARIA"), codigo("SITUACAO_TRIBUTARIA_IPI"), codigo("SITUACAO_TRIBUTARIA_PIS"), false, false,
                      false, false, false, false, false, false, false, false, false);
    DbEdtValorSAproveitamentoICMSSTExit(DbEdtValorSAproveitamentoICMSST);
}

// ---- the tax controls together ---------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::LimpaTributacaoItem()
{
    // In the order in which the window clears, disables and paints them.
    const std::initializer_list<std::tuple<TWinControl*, TSpeedButton*, const char*, const char*>> controles{
        {DBEdit18, b_cfop, "CODIGO_NATUREZA_OPERACAO", "DESCRICAO_NATUREZA_OPERACAO"},
        {DBEdit20, b_STributaria, "CODIGO_SITUACAO_TRIBUTARIA", "DESCRICAO_SITUACAO_TRIBUTARIA"},
        {DBEdit4, nullptr, "ICMS", nullptr},
        {DBEdit16, nullptr, "REDUCAO_ICMS", nullptr},
        {edtIcmsDiferido, nullptr, "ICMS_DIFERIDO", nullptr},
        {DBEdit45, nullptr, "DIFERENCIAL_ALIQUOTA", nullptr},
        {DBEdit37, nullptr, "ALIQUOTA_ICMS_INTERNO", nullptr},
        {DbEdtAliquotaRedAproveitamentoICMSST, nullptr, "ALIQUOTA_REDUCAO_ICMS_ST", nullptr},
        {DbEdtAliquotaAproveitamentoICMSST, nullptr, "ALIQUOTA_ICMS_ST", nullptr},
        {Edt_AliquotaEstadoOrigem, nullptr, "ALIQUOTA_ESTADO_ORIGEM", nullptr},
        {DBLCBFormatoICMSST, nullptr, "FORMATO_ICMS_ST_RETIDO", nullptr},
        {DBEdit38, SpeedButton11, "SITUACAO_TRIBUTARIA_IPI", "DESCRICAO_SITUACAO_IPI"},
        {DBEdit5, nullptr, "IPI", nullptr},
        {DBEdit49, b_base_credito, "CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO"},
        {DBEdit50, b_tipo_credito, "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"},
        {DBEdit51, b_sit_pis_cofins, "SITUACAO_TRIBUTARIA_PIS", "descricao_situacao_pis_cofins"},
        {DBEdit53, nullptr, "ALIQUOTA_PERCENTUAL_PIS", nullptr},
        {DBEdit54, nullptr, "ALIQUOTA_PERCENTUAL_COFINS", nullptr},
        {Edt_CreditoPresumido, nullptr, "CREDITO_PRESUMIDO_PIS_COFINS", nullptr},
    };
    // Read once so that the whole pass treats the row the same way. Outside insert or edit the
    // columns keep their contents, and the controls are still disabled and greyed.
    const bool emEdicao = ItemEmEdicao();
    for (const auto& [edit, botao, coluna, descricao] : controles) {
        if (emEdicao) {
            // FindField gives null for a column the dataset does not have, and that column is
            // skipped. Clear leaves null in the row, not the 0 that ConfiguraGruposIcmsST writes.
            if (TField* f = MainTable->FindField(QLatin1String(coluna))) f->Clear();
            // The description goes together with its code; otherwise the window would show the
            // name of a code that is no longer there. Rates have no description and carry a null
            // pointer.
            if (descricao)
                if (TField* f = MainTable->FindField(QLatin1String(descricao))) f->Clear();
        }
        // A control that has not been created is passed over, while its column has already been
        // cleared above.
        if (edit) {
            edit->Enabled(false);
            edit->Color(clBtnFace);
        }
        // Disabling the look-up button also stops the shortcut key, whose handlers for the CST and
        // PIS/COFINS codes test the button's state.
        if (botao) botao->Enabled(false);
    }
    // The COFINS CST is the PIS one.
    if (emEdicao)
        if (TField* f = MainTable->FindField(QStringLiteral("SITUACAO_TRIBUTARIA_COFINS"))) f->Clear();
}

// Changes colours without touching what is enabled or stored. It covers the same controls as
// LimpaTributacaoItem except the ICMS-ST format list, so a tax control added to one should be
// considered for the other. Controls not yet created are skipped.
void TF_Nota_Entrada_Detalhe_Item_Novo::CorCamposTributacao(TColor cor)
{
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit18, DBEdit20, DBEdit4, DBEdit16, edtIcmsDiferido, DBEdit45,
                                                              DBEdit37, DbEdtAliquotaRedAproveitamentoICMSST,
                                                              DbEdtAliquotaAproveitamentoICMSST, DBEdit38, DBEdit5, DBEdit49, DBEdit50,
                                                              DBEdit51, DBEdit53, DBEdit54, Edt_CreditoPresumido, Edt_AliquotaEstadoOrigem})
        if (c) c->Color(cor);
    // The IPI CST's description is painted with its code.
    if (DBTextSituacaoIpi) DBTextSituacaoIpi->Color(cor);
}

// Tells through its two output arguments whether the invoice's category credits ICMS and IPI. Both
// are written on each path, so the caller need not set them beforehand.
void TF_Nota_Entrada_Detalhe_Item_Novo::BuscaCreditoCategoria(int& creditaIcms, int& creditaIpi)
{
    // The category is passed as a bound parameter, and nvl turns an unset flag into 0. A null
    // category matches no row, since an SQL comparison with null is not true.
    auto q = Consulta(QStringLiteral("select nvl(credita_ipi,0)credita_ipi,nvl(credita_icms,0)credita_icms "
                                     "from norva_mat.categoria_nota_entrada where sequencial_categoria_entrada = :sequencial_categoria_entrada"),
                      {{"sequencial_categoria_entrada", Nota().FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()}});
    // No matching category gives 0 for both, the same result as a category whose flags are unset.
    creditaIcms = q->IsEmpty() ? 0 : int(NumeroCampo(*q, QStringLiteral("credita_icms")));
    creditaIpi = q->IsEmpty() ? 0 : int(NumeroCampo(*q, QStringLiteral("credita_ipi")));
}
