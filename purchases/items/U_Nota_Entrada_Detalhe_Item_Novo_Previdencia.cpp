// The page "Previdência" of the purchase-invoice item window: the social-security retention
// a service bought from a company may oblige the buyer to withhold. The tax type gives the
// rates (the gross-revenue rate for a supplier taxed on it), the database computes the
// principal and additional retentions from the bases, amounts a process suspended are
// deducted, and a released retention is typed by hand and kept.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Decimal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_Tributos_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <memory>

namespace {

// The entry tax types that are social-security retentions allowed for the invoice's category.
QString TiposImpostoPrevidencia(const QString& colunas, bool umCodigo)
{
    // The look-up and the check of a typed code share this text, so both accept the same types.
    // The category must be bound in either case, and codigo_tipo_imposto only when umCodigo adds
    // its condition. A null PERMITIR_TODAS_CATEGORIAS counts as open to all categories.
    return QStringLiteral("SELECT %1\n"
                          "  FROM NORVA_FIS.TIPO_IMPOSTO T\n"
                          " WHERE T.ENTRADA = 1 AND T.REINF_RETENCAO_PREVIDENCIARIA = 1\n"
                          "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1\n"
                          "        OR EXISTS (SELECT 1 FROM NORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"
                          "                    WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
                          "                      AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada))%2")
        .arg(colunas, umCodigo ? QStringLiteral("\n   AND T.CODIGO_TIPO_IMPOSTO = :codigo_tipo_imposto") : QString());
}

// The same view is read by edtTipoServicoExit, so a code picked here is found again there.
const char* const kSqlTipoServicoPrevidencia = "select codigo \"Código\", descricao \"Descrição\" from norva_fis.v_reinf_classificacao_servicos t";

// Null amounts count as 0, which lets the sums and the flag tests below work on fields not filled
// in yet.
double Numero(const TField& f) { return f.IsNull() ? 0 : f.AsFloat(); }

} // namespace

// The callers pass 0 for the principal retention and 1 for the additional one, giving "P" and "A".
QString TF_Nota_Entrada_Detalhe_Item_Novo::TipoProcessoRetencao(int tipo) { return tipo == 0 ? QStringLiteral("P") : QStringLiteral("A"); }

// Connects the page's controls to their handlers; the look-up buttons and process labels are left
// to HabilitaPrevidencia, which attaches and detaches them.
void TF_Nota_Entrada_Detalhe_Item_Novo::LigaPrevidencia()
{
    // The name is set once, while the parameters are rebuilt at each calculation.
    strprcdCalculaPrevidencia.StoredProcName(QStringLiteral("NORVA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA"));
    chkPossuiContribuicao->OnClick = [this](TObject* s) { chkPossuiContribuicaoClick(s); };
    chkLiberaRetencaoPrincipal->OnClick = [this](TObject* s) { chkLiberaRetencaoPrincipalClick(s); };
    chkLiberaRetencaoAdicional->OnClick = [this](TObject* s) { chkLiberaRetencaoAdicionalClick(s); };
    edtTipoImposto->OnExit = [this](TObject* s) { edtTipoImpostoExit(s); };
    edtTipoServico->OnExit = [this](TObject* s) { edtTipoServicoExit(s); };
    edtTipoImposto->OnKeyDown = [this](TObject* s, Word& k, TShiftState e) { edtTipoImpostoKeyDown(s, k, e); };
    edtTipoServico->OnKeyDown = [this](TObject* s, Word& k, TShiftState e) { edtTipoServicoKeyDown(s, k, e); };
    // The subcontracted retention is no input of the procedure, but it shares this handler because
    // the calculation ends by renewing the totals that deduct it.
    for (TDBEdit* e : {edtPrevBaseCalculo, edtPrevRetencaoSubcontratado, edtPrevBase15Anos, edtPrevBase20Anos, edtPrevBase25Anos})
        e->OnExit = [this](TObject* s) { edtPrevBaseCalculoExit(s); };
    for (TDBEdit* e : {edtPrincipalAliq, edtPrevAliquota15Anos, edtPrevAliquota20Anos, edtPrevAliquota25Anos})
        e->OnExit = [this](TObject* s) { edtPrincipalAliqExit(s); };
    // A retention typed by hand only renews the totals; the bases and rates behind the procedure
    // have not changed.
    edtPrincipalRetApurada->OnExit = [this](TObject* s) { edtPrincipalRetApuradaExit(s); };
    edtAdicionalApurada->OnExit = [this](TObject* s) { edtAdicionalApuradaExit(s); };
    TSPrevidencia->OnShow = [this](TObject* s) { tbPrevidenciaShow(s); };
    // The page starts switched off and is opened by the click of chkPossuiContribuicao.
    HabilitaPrevidencia(false);
}


// Sends bases and rates to the database procedure, takes back the two retentions, stores those not
// released and renews the totals. The edits' exits, the type look-up, the process dialog and the
// release boxes all come through here.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaRetencoesPrevidencia()
{
    TStoredProc& p = strprcdCalculaPrevidencia;
    // CreateParam adds to the list, so without this the parameters of the previous calculation
    // would still be there.
    p.Params.Clear();
    const auto entrada = [&](const char* nome, const char* coluna) {
        p.Params.CreateParam(ftFloat, QLatin1String(nome), ptInput).AsFloat(Numero(Item(coluna)));
    };
    entrada("p_prev_base_calculo", "PREV_BASE_CALCULO");
    entrada("p_prev_aliquota", "PREV_ALIQUOTA");
    // The two results travel as input-output parameters: they go in as 0 and are read back by name
    // after ExecProc.
    p.Params.CreateParam(ftFloat, QStringLiteral("p_valor_principal"), ptInputOutput).AsFloat(0);
    entrada("p_prev_base_15_anos", "PREV_BASE_15_ANOS");
    entrada("p_prev_aliquota_15_anos", "PREV_ALIQUOTA_15_ANOS");
    entrada("p_prev_base_20_anos", "PREV_BASE_20_ANOS");
    entrada("p_prev_aliquota_20_anos", "PREV_ALIQUOTA_20_ANOS");
    entrada("p_prev_base_25_anos", "PREV_BASE_25_ANOS");
    entrada("p_prev_aliquota_25_anos", "PREV_ALIQUOTA_25_ANOS");
    p.Params.CreateParam(ftFloat, QStringLiteral("p_valor_adicional"), ptInputOutput).AsFloat(0);
    p.ExecProc();
    // The fields can be written only while the item is being edited; otherwise the results are
    // dropped.
    if (!ItemEmEdicao()) return;
    // A released retention keeps the value typed by the user, and each of the two is decided by
    // its own flag, so one may be computed while the other is manual.
    if (Numero(Item("LIBERA_RETENCAO_PRINCIPAL")) != 1)
        Item("PREV_RETENCAO_PRINCIPAL").AsFloat(p.ParamByName(QStringLiteral("p_valor_principal")).AsFloat());
    if (Numero(Item("LIBERA_RETENCAO_ADICIONAL")) != 1)
        Item("PREV_RETENCAO_ADICIONAL").AsFloat(p.ParamByName(QStringLiteral("p_valor_adicional")).AsFloat());
    TotalizaRetencoesPrevidencia();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::TotalizaRetencoesPrevidencia()
{
    if (!ItemEmEdicao()) return;
    // Money to the cent, exactly: the totals are differences of typed and computed values.
    const auto d = [&](const char* c) { return Decimal::FromDouble(Numero(Item(c))); };
    // With a retention of 1100, 100 already withheld from a subcontractor and 200 suspended by a
    // process, the principal total is 800. An additional retention of 50 with nothing suspended
    // makes the general total 850.
    const Decimal principal = d("PREV_RETENCAO_PRINCIPAL") - d("PREV_RETENCAO_SUBCONTRATADO") - d("PREV_VALOR_PROCESSO_PRINCIPAL");
    const Decimal adicional = d("PREV_RETENCAO_ADICIONAL") - d("PREV_VALOR_PROCESSO_ADICIONAL");
    Item("PREV_TOTAL_PRINCIPAL").AsFloat(principal.ToDouble());
    Item("PREV_TOTAL_ADICIONAL").AsFloat(adicional.ToDouble());
    Item("PREV_TOTAL_GERAL").AsFloat((principal + adicional).ToDouble());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreProcessosItem(int tipo, const QString& coluna, double empresa)
{
    AbreProcessosRetencao(tipo, coluna, empresa, Numero(Item("SEQUENCIAL_ITEM_ENTRADA")));
}

// Saves the item, shows its processes, writes their sum into the given column and recalculates.
// The save must come first, and the item must be in edit again before the sum is written.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreProcessosRetencao(int tipo, const QString& coluna, double empresa, double item)
{
    // The processes are rows of the stored item: it is saved first.
    GravaItemProcessos();
    // The dialog is held until the method ends because its total is read after ShowModal has
    // returned.
    auto dialogo = std::make_unique<TF_Nota_Entrada_Detalhe_Item_Processos>(this, item, TipoProcessoRetencao(tipo), empresa);
    dialogo->ShowModal();
    if (!ItemEmEdicao()) MainTable->Edit();
    // The total is taken whichever way the dialog was closed; coluna decides whether it reduces
    // the principal or the additional retention.
    MainTable->FieldByName(coluna).AsFloat(dialogo->valorTotalDosProcessos());
    CalculaRetencoesPrevidencia();
}

// Saves the item with its BeforePost handler detached, then puts the handler back and returns the
// item to edit, on success and on failure alike.
void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemProcessos()
{
    TQuery& item = *MainTable;
    const TDataSetNotifyEvent antes = item.BeforePost;
    item.BeforePost = nullptr;
    // Shared by both ways out: a handler left detached would be missing from every later save of
    // the item.
    auto repoe = [&] {
        item.BeforePost = antes;
        if (item.Active() && !EmEdicao(&item)) item.Edit();
    };
    try {
        // With the event detached, the preparation is called directly, but only when the item is
        // being edited and this table is the very one the detail context holds.
        if (EmEdicao(&item) && ContextoDetalheEntrada() && &ContextoDetalheEntrada()->Q_Item_Entrada == &item)
            ContextoDetalheEntrada()->AntesGravarItem();
        Grava();
    } catch (...) {
        // The state is restored before the exception goes on, and rethrowing it keeps the process
        // dialog from opening for an item that was not saved.
        repoe();
        throw;
    }
    repoe();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::lblPrevProcessoPrincipalClick(TObject*)
{
    // Type 0 and the principal column belong together; a mismatch would deduct the suspended
    // amount from the wrong retention.
    AbreProcessosItem(0, QStringLiteral("PREV_VALOR_PROCESSO_PRINCIPAL"),
                      TributosItem::NumeroNota("CODIGO_EMPRESA"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::lblPrevProcessoAdicionalClick(TObject*)
{
    AbreProcessosItem(1, QStringLiteral("PREV_VALOR_PROCESSO_ADICIONAL"),
                      TributosItem::NumeroNota("CODIGO_EMPRESA"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnTipoImpostoClick(TObject* Sender)
{
    FocaSeVisivel(edtTipoImposto);
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    // The category has to be bound before Open, since the shared statement always refers to it.
    F_PesquisaGlobal2->Vincula(QStringLiteral("sequencial_categoria_entrada"), Variant(TributosItem::NumeroNota("SEQUENCIAL_CATEGORIA_ENTRADA")));
    const Variant v = F_PesquisaGlobal2->Open(TiposImpostoPrevidencia(QStringLiteral("T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\""), false), 1, 2, 1,
                                              pgWordSearch);
    if (v.IsNullOrEmpty()) return;
    Item("CODIGO_TIPO_IMPOSTO").Value(v);
    // The exit handler is called directly because it loads the description and rates, which
    // writing the code alone does not do.
    edtTipoImpostoExit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoImpostoExit(TObject*)
{
    if (!ItemEmEdicao()) return;
    // A blank code clears only the description; rates and amounts already on the item stay.
    if (Item("CODIGO_TIPO_IMPOSTO").IsNull() || Item("CODIGO_TIPO_IMPOSTO").AsString().trimmed().isEmpty()) {
        Item("DESCRICAO_TIPO_IMPOSTO").Clear();
        return;
    }
    // The typed code goes through the same category filter as the look-up, so an existing type
    // that the invoice's category does not allow also counts as not found.
    auto tipo = Consulta(TiposImpostoPrevidencia(QStringLiteral("T.DESCRICAO, T.REINF_ALIQUOTA_PRINCIPAL, T.REINF_ALIQUOTA_CPRB, T.REINF_ALIQUOTA_15_ANOS,\n"
                                                                "       T.REINF_ALIQUOTA_20_ANOS, T.REINF_ALIQUOTA_25_ANOS, T.PERMITIR_ALIQUOTAS_DIVERSAS"),
                                                 true),
                         {{"sequencial_categoria_entrada", Variant(TributosItem::NumeroNota("SEQUENCIAL_CATEGORIA_ENTRADA"))},
                          {"codigo_tipo_imposto", Item("CODIGO_TIPO_IMPOSTO").Value()}});
    if (tipo->IsEmpty()) {
        Item("DESCRICAO_TIPO_IMPOSTO").Clear();
        MessageDlg(QStringLiteral("Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo Imposto!"), mtWarning, mbOK);
        FocaSeVisivel(edtTipoImposto);
        // The refused code stays in the field for correction, and neither rates nor retentions are
        // touched.
        return;
    }
    // Values are copied as variants, so a rate that is null in the tax type stays null in the
    // item; the calculation later reads it as 0.
    const auto campo = [&](const char* c) { return tipo->FieldByName(QLatin1String(c)).Value(); };
    Item("DESCRICAO_TIPO_IMPOSTO").Value(campo("DESCRICAO"));
    // A supplier that pays social security on its gross revenue is withheld at that rate.
    const Variant receitaBruta = BuscaValor(QStringLiteral("norva_mat.fornecedor"), QStringLiteral("PREVIDENCIA_SOBRE_RECEITA_BRU"),
                                            QStringLiteral("CODIGO_FORNECEDOR"), QString(), Variant(TributosItem::NumeroNota("CODIGO_FORNECEDOR")));
    // Only a flag equal to 1 selects the gross-revenue rate; a missing supplier or an empty flag
    // falls back to the principal rate.
    const bool cprb = !receitaBruta.IsNullOrEmpty() && receitaBruta.ToDouble() == 1;
    Item("PREV_ALIQUOTA").Value(campo(cprb ? "REINF_ALIQUOTA_CPRB" : "REINF_ALIQUOTA_PRINCIPAL"));
    Item("PREV_ALIQUOTA_15_ANOS").Value(campo("REINF_ALIQUOTA_15_ANOS"));
    Item("PREV_ALIQUOTA_20_ANOS").Value(campo("REINF_ALIQUOTA_20_ANOS"));
    Item("PREV_ALIQUOTA_25_ANOS").Value(campo("REINF_ALIQUOTA_25_ANOS"));
    Item("PERMITIR_ALIQUOTAS_DIVERSAS").Value(campo("PERMITIR_ALIQUOTAS_DIVERSAS"));
    // Only null amounts become 0, so bases already typed survive a change of tax type.
    for (const char* c : {"PREV_BASE_CALCULO", "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS", "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS",
                          "PREV_RETENCAO_ADICIONAL"})
        if (Item(c).IsNull()) Item(c).AsFloat(0);
    // The calculation reads its rates from the item's fields, so it has to follow the copies
    // above.
    CalculaRetencoesPrevidencia();
    // The page's show handler is reused to lock or open the rate edits, now that
    // PERMITIR_ALIQUOTAS_DIVERSAS holds the new type's value.
    tbPrevidenciaShow(TSPrevidencia);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnTipoServicoClick(TObject* Sender)
{
    FocaSeVisivel(edtTipoServico);
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    const Variant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kSqlTipoServicoPrevidencia), 1, 2, 1, pgWordSearch);
    if (v.IsNullOrEmpty()) return;
    Item("CODIGO_TIPO_SERVICO").Value(v);
    // As with the tax type, the exit handler is called to fetch the description of the chosen
    // code.
    edtTipoServicoExit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoServicoExit(TObject*)
{
    if (!ItemEmEdicao()) return;
    if (Item("CODIGO_TIPO_SERVICO").IsNull() || Item("CODIGO_TIPO_SERVICO").AsString().trimmed().isEmpty()) {
        Item("DESCRICAO_TIPO_SERVICO").Clear();
        return;
    }
    const Variant descricao = BuscaValor(QStringLiteral("norva_fis.v_reinf_classificacao_servicos"), QStringLiteral("descricao"), QStringLiteral("codigo"),
                                         QString(), Item("CODIGO_TIPO_SERVICO").Value());
    // An unknown code loses its description, warns and gets the focus back, but does not abort
    // what called the handler.
    if (descricao.IsNullOrEmpty()) {
        Item("DESCRICAO_TIPO_SERVICO").Clear();
        MessageDlg(QStringLiteral("Código tipo serviço informado não foi encontrado."), mtWarning, mbOK);
        FocaSeVisivel(edtTipoServico);
        return;
    }
    Item("DESCRICAO_TIPO_SERVICO").Value(descricao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::chkPossuiContribuicaoClick(TObject*)
{
    if (!ItemEmEdicao()) return;
    // On an invoice in situation "F" the click is cut off by the silent exception before any
    // control or field changes.
    if (TributosItem::TextoNota("SITUACAO") == QLatin1String("F")) Abort();
    const bool marcado = chkPossuiContribuicao->Checked();
    HabilitaPrevidencia(marcado);
    // A base is proposed only while it is 0, so a typed one is kept. Goods of 1000, accessory
    // expenses of 50 and a discount of 30 give 1020, or 1050 when NAO_CONSIDERA_DESCONTO is 1.
    if (marcado && Numero(Item("PREV_BASE_CALCULO")) == 0) {
        Decimal base = Decimal::FromDouble(Numero(Item("VALOR_MERCADORIA"))) + Decimal::FromDouble(Numero(Item("DESPESAS_ACESSORIAS")));
        if (Numero(Item("NAO_CONSIDERA_DESCONTO")) != 1) base = base - Decimal::FromDouble(Numero(Item("DESCONTO_NOTA")));
        Item("PREV_BASE_CALCULO").AsFloat(base.ToDouble());
    }
    // The release boxes are set here because HabilitaPrevidencia handles only labels, speed
    // buttons, edits and data texts.
    chkLiberaRetencaoPrincipal->Enabled(marcado);
    chkLiberaRetencaoAdicional->Enabled(marcado);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaPrevidencia(bool habilitado)
{
    // The look-ups and the "Detalhes" labels answer only while the page is in use.
    if (habilitado) {
        btnTipoImposto->OnClick = [this](TObject* s) { btnTipoImpostoClick(s); };
        btnTipoServico->OnClick = [this](TObject* s) { btnTipoServicoClick(s); };
        lblPrevProcessoPrincipal->OnClick = [this](TObject* s) { lblPrevProcessoPrincipalClick(s); };
        lblPrevProcessoAdicional->OnClick = [this](TObject* s) { lblPrevProcessoAdicionalClick(s); };
    } else {
        // The handlers are removed as well as the controls disabled, so a click finds nothing to
        // run.
        btnTipoImposto->OnClick = nullptr;
        btnTipoServico->OnClick = nullptr;
        lblPrevProcessoPrincipal->OnClick = nullptr;
        lblPrevProcessoAdicional->OnClick = nullptr;
    }
    // Only the direct children of these four containers are visited; a control nested in a further
    // panel would need its container in this list.
    for (TWinControl* painel : std::initializer_list<TWinControl*>{pnlPrevidencia, pnlTotaisPrevidencia, tsPrevPrincipal, tsPrevAdicional})
        for (int i = 0; i < painel->ControlCount(); ++i) {
            TControl* c = painel->Controls(i);
            if (!dynamic_cast<TLabel*>(c) && !dynamic_cast<TSpeedButton*>(c) && !dynamic_cast<TDBEdit*>(c) && !dynamic_cast<TDBText*>(c)) continue;
            c->Enabled(habilitado);
            // Tag 1 marks the edits whose read-only state and colour follow the page; for the
            // others only Enabled changes, so the states set by the release boxes and by
            // tbPrevidenciaShow are not overwritten.
            if (c->Tag() != 1) continue;
            if (auto* e = dynamic_cast<TDBEdit*>(c)) {
                e->ReadOnly(!habilitado);
                e->Color(habilitado ? clWhite : clBtnFace);
            }
        }
}

namespace {
// A retention typed by hand is painted as the window's other released values.
constexpr TColor kAmareloRetencaoLiberada = static_cast<TColor>(0x00AEFFFF);
} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberaRetencaoPrincipalClick(TObject*)
{
    // The box governs the edit completely: enabled, writable and highlighted when released,
    // otherwise disabled, read-only and grey.
    const bool liberado = chkLiberaRetencaoPrincipal->Checked();
    edtPrincipalRetApurada->Enabled(liberado);
    edtPrincipalRetApurada->ReadOnly(!liberado);
    edtPrincipalRetApurada->Color(liberado ? kAmareloRetencaoLiberada : clBtnFace);
    edtPrincipalRetApurada->Font().Color(liberado ? clBlack : clGray);
    // Withdrawing the release asks for the computed retention again, provided a table is open.
    // CalculaRetencoesPrevidencia decides by the field LIBERA_RETENCAO_PRINCIPAL, not by the box.
    if (!liberado && MainTable && MainTable->Active()) CalculaRetencoesPrevidencia();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberaRetencaoAdicionalClick(TObject*)
{
    const bool liberado = chkLiberaRetencaoAdicional->Checked();
    edtAdicionalApurada->Enabled(liberado);
    edtAdicionalApurada->ReadOnly(!liberado);
    edtAdicionalApurada->Color(liberado ? kAmareloRetencaoLiberada : clBtnFace);
    edtAdicionalApurada->Font().Color(liberado ? clBlack : clGray);
    // The recalculation covers both retentions, and the principal one is still protected by its
    // own flag if it is released.
    if (!liberado && MainTable && MainTable->Active()) CalculaRetencoesPrevidencia();
}

// F3 in a type edit opens its look-up while its button is enabled.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoImpostoKeyDown(TObject* Sender, Word& Key, TShiftState)
{
    // The handler is called directly and not through the button's OnClick, so the Enabled test is
    // what keeps F3 from working while the page is off.
    if (Key == VK_F3 && btnTipoImposto->Enabled()) btnTipoImpostoClick(Sender);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoServicoKeyDown(TObject* Sender, Word& Key, TShiftState)
{
    if (Key == VK_F3 && btnTipoServico->Enabled()) btnTipoServicoClick(Sender);
}

// Runs on every exit, changed or not; the procedure recomputes from the current fields, so
// repeating it does no more than renew the same results.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtPrevBaseCalculoExit(TObject*) { CalculaRetencoesPrevidencia(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::edtPrincipalAliqExit(TObject*) { CalculaRetencoesPrevidencia(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::edtPrincipalRetApuradaExit(TObject*) { TotalizaRetencoesPrevidencia(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::edtAdicionalApuradaExit(TObject*) { TotalizaRetencoesPrevidencia(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::tbPrevidenciaShow(TObject*)
{
    // A null flag or a closed table counts as not allowed, which leaves the rates read-only.
    const bool diversas = MainTable && MainTable->Active() && Numero(Item("PERMITIR_ALIQUOTAS_DIVERSAS")) != 0;
    for (TDBEdit* e : {edtPrincipalAliq, edtPrevAliquota15Anos, edtPrevAliquota20Anos, edtPrevAliquota25Anos}) {
        // Unless the tax type permits different rates, the four rate edits only show what
        // edtTipoImpostoExit copied from it.
        e->ReadOnly(!diversas);
        e->Color(diversas ? clWindow : clBtnFace);
    }
}
