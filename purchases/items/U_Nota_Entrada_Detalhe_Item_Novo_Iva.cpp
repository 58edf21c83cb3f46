// What recomputes an item's taxes besides its codes: the "Não Considerar Desconto nos
// Impostos" box, the tax pages' first fields, the digits-only ICMS CST, and the IVA page of a
// company abroad (rubro, inciso, base, rate and value).
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_Tributos_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

using namespace TributosItem;

namespace {
// Trimming keeps padding blanks from making two equal codes look different and lets a code of
// blanks alone count as empty.
QString CstItem(const TDataSet& item, const char* coluna) { return TextoCampo(item, QLatin1String(coluna)).trimmed(); }
} // namespace

// Builds the IVA page at run time and then attaches its events. The page has no columns of its own
// for code, base, rate and value: it edits the item's ICMS columns, so a change to how those are
// handled affects both pages. The controls outside this page that are wired at the end must
// already exist.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaControlesIva()
{
    auto edit = [this](const char* nome, const char* campo, int l, int t, int w = 70) { return EditItem(*this, TSIVA, nome, campo, l, t, w); };
    auto rotulo = [this](const char* texto, TControl* sobre) {
        auto* l = new TLabel(this);
        l->Parent(TSIVA);
        l->Caption(QString::fromUtf8(texto));
        // Places the label just above its edit: an edit at top 16 gets a label from 2 to 15, one
        // pixel clear of it. The edit must therefore be created before its label.
        l->SetBounds(sobre->Left(), sobre->Top() - 14, sobre->Width(), 13);
    };
    DBEditRubro = edit("DBEditRubro", "CODIGO_SITUACAO_TRIBUTARIA", 4, 16, 50);
    B_Rubro = new TSpeedButton(this);
    B_Rubro->Name(QStringLiteral("B_Rubro"));
    B_Rubro->Parent(TSIVA);
    B_Rubro->SetBounds(56, 16, 21, 21);
    B_Rubro->Caption(QStringLiteral("..."));
    DBTextRubro = TextoItem(*this, TSIVA, "DBTextRubro", "DESCRICAO_SITUACAO_TRIBUTARIA", 80, 20, 160);
    DBEditInciso = edit("DBEditInciso", "IVA_INCISO", 244, 16, 50);
    DBEditCasilla = edit("DBEditCasilla", "IVA_CAIXA", 298, 16, 50);
    DBEditBaseIVA = edit("DBEditBaseIVA", "BASE_CALCULO_ICMS", 352, 16);
    DBEditAliquotaIVA = edit("DBEditAliquotaIVA", "ICMS", 426, 16, 50);
    DBEditImpostoIVA = edit("DBEditImpostoIVA", "VALOR_ICMS_NFE", 480, 16);
    rotulo("Rubro", DBEditRubro);
    rotulo("Inciso", DBEditInciso);
    rotulo("Casilla", DBEditCasilla);
    rotulo("Base Cálculo", DBEditBaseIVA);
    rotulo("Alíquota", DBEditAliquotaIVA);
    rotulo("Valor Imposto", DBEditImpostoIVA);

    // Entering the field remembers the code it had, and DBEditRubroExit compares against it. The
    // base, rate and value edits below work in the same way.
    DBEditRubro->OnEnter = [this](TObject*) { sit_trib_Old = CstItem(*MainTable, "CODIGO_SITUACAO_TRIBUTARIA"); };
    DBEditRubro->OnExit = [this](TObject* s) { DBEditRubroExit(s); };
    DBEditRubro->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEditRubroKeyDown(s, k, sh); };
    B_Rubro->OnClick = [this](TObject* s) { B_RubroClick(s); };
    DBEditBaseIVA->OnEnter = [this](TObject*) { base_Old = NumeroItem("BASE_CALCULO_ICMS"); };
    DBEditBaseIVA->OnExit = [this](TObject* s) { DBEditBaseIVAExit(s); };
    DBEditAliquotaIVA->OnEnter = [this](TObject*) { aliq_Old = NumeroItem("ICMS"); };
    DBEditAliquotaIVA->OnExit = [this](TObject* s) { DBEditAliquotaIVAExit(s); };
    DBEditImpostoIVA->OnEnter = [this](TObject*) { valor_icms_old = NumeroItem("VALOR_ICMS_NFE"); };
    DBEditImpostoIVA->OnExit = [this](TObject* s) { DBEditImpostoIVAExit(s); };

    chkNaoConsideraDesconto->OnClick = [this](TObject* s) { cbNaoConsideraDescontoClick(s); };
    DBEdit20->OnKeyPress = [this](TObject* s, QChar& k) { DBEdit20KeyPress(s, k); };
    PageControl4->OnChange = [this](TObject* s) { PageControl4Change(s); };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNaoConsideraDescontoClick(TObject*)
{
    // Setting a check box from code can also fire its click, so nothing is recalculated until
    // NaTela is set and the item is in edit.
    if (!NaTela || !ItemEmEdicao()) return;
    // The releases are cleared before the evaluation, so that it starts with none of these six
    // still marked.
    for (TDBCheckBox* b : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS, chkLiberadoPIS, chkLiberadoISS}) LimpaLiberacao(b);
    if (!ItemEmEdicao()) return;
    // All the flags but the last are passed as true, whereas the field exits of this page pass
    // true only for what their own change affects.
    verifica_situacao(CstItem(*MainTable, "CODIGO_SITUACAO_TRIBUTARIA"), CstItem(*MainTable, "SITUACAO_TRIBUTARIA_IPI"),
                      CstItem(*MainTable, "SITUACAO_TRIBUTARIA_PIS"), true, true, true, true, true, true, true, true, true, true, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl4Change(TObject* Sender)
{
    const TTabSheet* pagina = PageControl4->ActivePage();
    // A page missing from this list gives null and the focus stays where it is. The cast on the
    // first branch gives the whole choice the common type TWinControl.
    TWinControl* primeiro = pagina == TSICMS        ? static_cast<TWinControl*>(DBEdit20)
                            : pagina == TSICMSST    ? DbEdtAliquotaAproveitamentoICMSST
                            : pagina == TSIPI       ? DBEdit38
                            : pagina == TSPISCOFINS ? DBEdit51
                            : pagina == TSISS       ? DBEdit58
                            : pagina == TSIVA       ? DBEditRubro
                                                    : nullptr;
    if (primeiro && primeiro->CanFocus()) primeiro->SetFocus();
    // The DIFAL page has no first field above; its own show routine is run when it becomes the
    // active page.
    if (pagina == TSDIFAL) tbDifalShow(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20KeyPress(TObject*, QChar& Key)
{
    // Character 8 is backspace, which must pass for the user to correct the code. Replacing the
    // key with a null character discards it: 5 is accepted, A is dropped.
    if (!(Key >= QLatin1Char('0') && Key <= QLatin1Char('9')) && Key != QChar(8)) Key = QChar();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit(TObject*)
{
    if (!ItemEmEdicao()) return;
    const QString rubro = CstItem(*MainTable, "CODIGO_SITUACAO_TRIBUTARIA");
    if (rubro.isEmpty()) {
        Item("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
        // Abort raises the silent exception, so neither the evaluation nor Valor_Unitario runs for
        // an empty rubro, and the caller is interrupted without a message. The description is
        // cleared first so that it does not outlive the code.
        Abort();
    }
    // The tax kinds of the old and the new item.
    auto tipo = [](const QString& codigo) {
        // Queries the database on each call, so it is used only when the rubro has changed and
        // there was an earlier one to compare with.
        return BuscaValor(QStringLiteral("Norva_fis.Situacao_tributaria"), QStringLiteral("codigo_tipo_tributacao"),
                          QStringLiteral("codigo_situacao_tributaria"), QString(), Variant(codigo))
            .ToString();
    };
    Item("DESCRICAO_SITUACAO_TRIBUTARIA")
        .Value(BuscaValor(QStringLiteral("Norva_fis.Situacao_tributaria"), QStringLiteral("descricao"), QStringLiteral("codigo_situacao_tributaria"),
                          QString(), Variant(rubro)));
    sit_trib_New = rubro;
    const bool mudou = sit_trib_Old != sit_trib_New;
    // The books observation follows a rubro that starts or stops being taxed.
    if (TextoNota("situacao") != QLatin1String("F")) {
        // The box can be changed only while the rate field is disabled. An invoice in situation F
        // takes the other branch, where the box is disabled whatever the rate.
        dbCheckImprimeObsLivros->Enabled(!DBEditAliquotaIVA->Enabled());
        if (mudou) {
            // With no earlier rubro there is no kind to compare, so the box's own handler decides.
            if (sit_trib_Old.isEmpty()) {
                dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
            } else {
                const QString antigo = tipo(sit_trib_Old), novo = tipo(sit_trib_New);
                // Only crossing kind 1 matters. From kind 1 to 3 the box's handler runs; from 3 to
                // 1 the box is set directly, checked only if the rate field is disabled; from 3 to
                // 4 it is left as it is.
                if (antigo == QLatin1String("1") && novo != QLatin1String("1"))
                    dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
                else if (antigo != QLatin1String("1") && novo == QLatin1String("1"))
                    dbCheckImprimeObsLivros->Checked(!DBEditAliquotaIVA->Enabled());
            }
        }
    } else {
        dbCheckImprimeObsLivros->Enabled(false);
    }
    // The taxes evaluated again where the item changed.
    const bool recalcula = mudou || DBEditInciso->CanFocus();
    // The recalculation flags are also true for an unchanged rubro when the inciso field can take
    // the focus, since the inciso may then differ under the same rubro.
    verifica_situacao(rubro, CstItem(*MainTable, "SITUACAO_TRIBUTARIA_IPI"), CstItem(*MainTable, "SITUACAO_TRIBUTARIA_PIS"), false, recalcula,
                      recalcula, false, false, false, false, false, false, false, false);
    // Runs after the evaluation, so it works with the values the new rubro has produced.
    Valor_Unitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == 114 && B_Rubro->Enabled()) B_Rubro->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_RubroClick(TObject*)
{
    // Entering the rubro field stores its current code as the old one before the list opens. That
    // is what lets the exit called below recognise the choice as a change.
    if (NaTela && DBEditRubro->CanFocus()) DBEditRubro->SetFocus();
    const Variant escolhido = TributosItem::PesquisaSituacaoTributariaIcms();
    if (escolhido.IsNullOrEmpty() || !ItemEmEdicao()) return;
    Item("CODIGO_SITUACAO_TRIBUTARIA").Value(escolhido);
    DBEditRubroExit(B_Rubro);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBaseIVAExit(TObject*)
{
    if (!ItemEmEdicao()) return;
    // The base is read before the evaluation, so the comparison and the remembered value are those
    // the user left in the field.
    base_New = NumeroItem("BASE_CALCULO_ICMS");
    const bool mudou = base_New != base_Old;
    verifica_situacao(CstItem(*MainTable, "CODIGO_SITUACAO_TRIBUTARIA"), CstItem(*MainTable, "SITUACAO_TRIBUTARIA_IPI"),
                      CstItem(*MainTable, "SITUACAO_TRIBUTARIA_PIS"), false, false, mudou, false, false, false, false, false, false, false, false);
    // Marks the item as having taxes altered by hand, for example when the base goes from 1000 to
    // 1200. An unchanged base does not reset a mark already there.
    if (mudou) Item("TRIBUTACAO_ALTERADA_MANUAL").AsInteger(1);
    base_Old = base_New;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditAliquotaIVAExit(TObject*)
{
    if (!ItemEmEdicao()) return;
    // Here Valor_Unitario comes before the rate is read and the taxes are evaluated, the reverse
    // of the rubro's exit. The comparison therefore uses the rate as it stands after that call.
    Valor_Unitario();
    aliq_New = NumeroItem("ICMS");
    const bool mudou = aliq_New != aliq_Old;
    verifica_situacao(CstItem(*MainTable, "CODIGO_SITUACAO_TRIBUTARIA"), CstItem(*MainTable, "SITUACAO_TRIBUTARIA_IPI"),
                      CstItem(*MainTable, "SITUACAO_TRIBUTARIA_PIS"), false, mudou, mudou, false, false, false, false, false, false, false, false);
    // A changed rate is passed on to the evaluation but, unlike the base and the value, does not
    // set the manual mark.
    aliq_Old = aliq_New;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditImpostoIVAExit(TObject*)
{
    if (!ItemEmEdicao()) return;
    valor_icms_new = NumeroItem("VALOR_ICMS_NFE");
    // A typed tax value is only marked as manual. No evaluation follows, so the amount stays as
    // the user entered it and is not recomputed from base and rate.
    if (valor_icms_new != valor_icms_old) Item("TRIBUTACAO_ALTERADA_MANUAL").AsInteger(1);
    valor_icms_old = valor_icms_new;
}
