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
const char* const kDescricaoNotaEntradaDetalheTributacaoNovo =
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.dfm.inc"
    ;

double ValorLinhaTributacao(const TDataSet* d, const char* campo)
{
    const TField* f = d ? d->FindField(QLatin1String(campo)) : nullptr;
    return !f || f->IsNull() ? 0 : f->AsFloat();
}
} // namespace

TF_Nota_Entrada_Detalhe_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Tributacao_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    DS_Tributacao.Name(QStringLiteral("DS_Tributacao"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheTributacaoNovo), QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.dfm"),
                 {{QStringLiteral("DS_Tributacao"), &DS_Tributacao}})
        .BIND_MEMBER(PnlTributacao).BIND_MEMBER(rtipoimposto).BIND_MEMBER(cx).BIND_MEMBER(DBEdit1).BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(DBEdit3).BIND_MEMBER(DBEdit4).BIND_MEMBER(DBMemo1);
    DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
    cx->OnExit = [this](TObject* s) { cxExit(s); };
    FirstTabField = DBEdit1;
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Tributacao_Novo::~TF_Nota_Entrada_Detalhe_Tributacao_Novo() { BeforeDestruction(); }

double TF_Nota_Entrada_Detalhe_Tributacao_Novo::TipoImpostoEscolhido() const { return ValorLinhaTributacao(MainTable, "CODIGO_TIPO_IMPOSTO"); }
double TF_Nota_Entrada_Detalhe_Tributacao_Novo::TipoTributacaoEscolhido() const { return ValorLinhaTributacao(MainTable, "CODIGO_TIPO_TRIBUTACAO"); }

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::FormShow(TObject* Sender)
{
    DS_Tributacao.DataSet(MainTable);
    TF_DetailGrid2::FormShow(Sender);
    if (!MainTable) return;
    TQuery& t = *MainTable;
    const bool nova = t.State() == dsInsert;
    const double tipo = ValorLinhaTributacao(&t, "CODIGO_TIPO_IMPOSTO");
    if (tipo != 1 && tipo != 2) {
        if (!EmEdicao(&t)) t.Edit();
        t.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsFloat(1);
        t.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsFloat(1);
    }
    const bool frete = F_Nota_Entrada_Detalhe_Novo && F_Nota_Entrada_Detalhe_Novo->MainTable &&
                       ValorLinhaTributacao(F_Nota_Entrada_Detalhe_Novo->MainTable, "EH_FRETE") == 1;
    const bool manual = nova || t.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("M");
    const bool digitavel = manual && !frete;
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit1, rtipoimposto, cx, DBEdit4, DBMemo1}) c->Enabled(digitavel);
    DBEdit2->Enabled(false);
    DBEdit3->Enabled(false);
    if (digitavel) {
        // Only exempt and other amounts are typed; taxed rows come from the items.
        if (nova) t.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsFloat(2);
        for (int i = 0; i < cx->Items().Count(); ++i) cx->ItemEnabled(i, i == 1 || i == 2);
    }
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::DBEdit2Exit(TObject*)
{
    if (!MainTable || !EmEdicao(MainTable)) return;
    MainTable->FieldByName(QStringLiteral("IMPOSTO_CREDITADO"))
        .AsFloat(ValorLinhaTributacao(MainTable, "BASE_CALCULO") * ValorLinhaTributacao(MainTable, "ALIQUOTA") / 100);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::cxExit(TObject*)
{
    if (!MainTable || MainTable->State() != dsInsert || !F_Nota_Entrada_Detalhe_Novo) return;
    TF_Nota_Entrada_Detalhe_Novo& d = *F_Nota_Entrada_Detalhe_Novo;
    bool ok = false;
    const double cfop = QLocale::c().toDouble(d.Edit1->Text().trimmed(), &ok);
    MainTable->FieldByName(QStringLiteral("OBSERVACOES"))
        .Value(d.Observacao_Imposto(ok ? cfop : 0, TipoImpostoEscolhido(), TipoTributacaoEscolhido(), ValorLinhaTributacao(d.MainTable, "CODIGO_EMPRESA")));
}
