/*
 * Edits one tax row of a purchase invoice and decides, from the row's state and origin and the
 * invoice's freight flag, which controls take input. FormShow gives a row without a usable tax
 * type its defaults and then calls HabilitaDesabilita, which also runs again at each click on the
 * tax type. The dialog depends on F_Nota_Entrada_Detalhe_Novo for the freight flag, the CFOP and
 * the remark's text. Leaving the panel presses the save button when the row has been opened for
 * change.
 */
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include <QtCore/QLocale>

TFormSlot<TF_Nota_Entrada_Detalhe_Tributacao_Novo> F_Nota_Entrada_Detalhe_Tributacao_Novo;

namespace {
// Text of the form, pulled in as a string literal for the builder.
const char* const kDescricaoNotaEntradaDetalheTributacaoNovo =
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.dfm.inc"
    ;

// A missing dataset, a missing column and a null all read as 0, so callers need no checks of their
// own but cannot tell a null from a stored 0.
double ValorLinhaTributacao(const TDataSet* d, const char* campo)
{
    const TField* f = d ? d->FindField(QLatin1String(campo)) : nullptr;
    return !f || f->IsNull() ? 0 : f->AsFloat();
}
} // namespace

// The builder must run before the handlers are set, since it fills the control pointers, and it
// finds the data source under the name given just above. DoCreate closes the construction.
TF_Nota_Entrada_Detalhe_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Tributacao_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    DS_Tributacao.Name(QStringLiteral("DS_Tributacao"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheTributacaoNovo), QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.dfm"),
                 {{QStringLiteral("DS_Tributacao"), &DS_Tributacao}})
        .BIND_MEMBER(PnlTributacao).BIND_MEMBER(rtipoimposto).BIND_MEMBER(cx).BIND_MEMBER(DBEdit1).BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(DBEdit3).BIND_MEMBER(DBEdit4).BIND_MEMBER(DBEdit5);
    DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
    cx->OnExit = [this](TObject* s) { cxExit(s); };
    rtipoimposto->OnClick = [this](TObject* s) { rtipoimpostoClick(s); };
    PnlTributacao->OnExit = [this](TObject* s) { PnlTributacaoExit(s); };
    FirstTabField = DBEdit1;
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Tributacao_Novo::~TF_Nota_Entrada_Detalhe_Tributacao_Novo() { BeforeDestruction(); }

// Both read the row's columns, not the radio groups themselves.
double TF_Nota_Entrada_Detalhe_Tributacao_Novo::TipoImpostoEscolhido() const { return ValorLinhaTributacao(MainTable, "CODIGO_TIPO_IMPOSTO"); }
double TF_Nota_Entrada_Detalhe_Tributacao_Novo::TipoTributacaoEscolhido() const { return ValorLinhaTributacao(MainTable, "CODIGO_TIPO_TRIBUTACAO"); }

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::FormShow(TObject* Sender)
{
    DS_Tributacao.DataSet(MainTable);
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    if (!MainTable) return;
    TQuery& t = *MainTable;
    const double tipo = ValorLinhaTributacao(&t, "CODIGO_TIPO_IMPOSTO");
    // A null type reads as 0 and so gets the defaults, type 1 and kind 1. On a row being inserted
    // for an invoice without freight, HabilitaDesabilita then turns the kind into 2.
    if (tipo != 1 && tipo != 2) {
        if (!EmEdicao(&t)) t.Edit();
        t.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsFloat(1);
        t.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsFloat(1);
    }
    HabilitaDesabilita();
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::B_NovoClick(TObject* Sender)
{
    TF_DetailGrid2::B_NovoClick(Sender);
    // HabilitaDesabilita may have locked the group for the row shown before, so it is opened again
    // once the base has done its part.
    rtipoimposto->Enabled(true);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::rtipoimpostoClick(TObject*) { HabilitaDesabilita(); }

// Either opens the row for typing or locks it. Without the detail window or its table the invoice
// counts as one without freight.
void TF_Nota_Entrada_Detalhe_Tributacao_Novo::HabilitaDesabilita()
{
    if (!MainTable) return;
    TQuery& t = *MainTable;
    // An invoice is not a freight invoice when its flag is 0 (or none).
    const bool naoFrete = !F_Nota_Entrada_Detalhe_Novo || !F_Nota_Entrada_Detalhe_Novo->MainTable ||
                          ValorLinhaTributacao(F_Nota_Entrada_Detalhe_Novo->MainTable, "eh_frete") == 0;
    const bool inserindo = t.State() == dsInsert;
    // FindField gives null when the query has no such column; the row then counts as not typed by
    // hand.
    const TField* origem = t.FindField(QStringLiteral("ORIGEM"));
    const bool manual = origem && origem->AsString() == QLatin1String("M");
    // An existing row marked "M" opens only once it is in edit; while it is just browsed it stays
    // locked. A freight invoice locks even a new row.
    const bool editavel = naoFrete && (inserindo || (t.State() == dsEdit && manual));
    if (editavel) {
        for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit1, rtipoimposto, cx, DBEdit4, DBEdit5}) c->Enabled(true);
        cx->ReadOnly(false);
        // Kind 2 sits at index 1, the first of the two buttons the loop below leaves enabled. As
        // this runs at each click on the tax type, such a click on a new row also puts the kind
        // back to 2.
        if (inserindo) t.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsFloat(2);
        // Only exempt and other amounts are typed; taxed rows come from the items.
        for (int i = 0; i < cx->Items().Count(); ++i) cx->ItemEnabled(i, i == 1 || i == 2);
        DBEdit2->Enabled(false);
        DBEdit3->Enabled(false);
        for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit1, DBEdit4, DBEdit5}) c->Color(clWindow);
        DBEdit2->Color(clMenu);
        DBEdit3->Color(clMenu);
        return;
    }
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit1, rtipoimposto, cx, DBEdit2, DBEdit3, DBEdit4}) {
        c->Enabled(false);
        c->Color(clMenu);
    }
    // The group as a whole is disabled here, so its buttons are all enabled again only to undo the
    // restriction left by a row typed earlier.
    for (int i = 0; i < cx->Items().Count(); ++i) cx->ItemEnabled(i, true);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::DBEdit2Exit(TObject*)
{
    if (!MainTable || !EmEdicao(MainTable)) return;
    MainTable->FieldByName(QStringLiteral("IMPOSTO_CREDITADO"))
        .AsFloat(ValorLinhaTributacao(MainTable, "BASE_CALCULO") * ValorLinhaTributacao(MainTable, "ALIQUOTA") / 100);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::cxExit(TObject*)
{
    // Limited to new rows, so that the remark of an existing one is never overwritten.
    if (!MainTable || MainTable->State() != dsInsert || !F_Nota_Entrada_Detalhe_Novo) return;
    TF_Nota_Entrada_Detalhe_Novo& d = *F_Nota_Entrada_Detalhe_Novo;
    bool ok = false;
    // Parsed in the C locale, so the result does not depend on the user's regional settings. A
    // text that is no number is passed on as 0.
    const double cfop = QLocale::c().toDouble(d.Edit1->Text().trimmed(), &ok);
    MainTable->FieldByName(QStringLiteral("OBSERVACOES"))
        .Value(d.Observacao_Imposto(ok ? cfop : 0, TipoImpostoEscolhido(), TipoTributacaoEscolhido(), ValorLinhaTributacao(d.MainTable, "CODIGO_EMPRESA")));
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::PnlTributacaoExit(TObject*)
{
    // A row that was only looked at is in neither insert nor edit, so leaving the panel then does
    // nothing.
    if (MainTable && EmEdicao(MainTable)) B_Grava->Click();
}
