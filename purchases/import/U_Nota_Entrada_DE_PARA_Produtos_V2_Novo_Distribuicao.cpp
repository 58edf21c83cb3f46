// The financial distribution of the second import form: which accounts and cost objects bear
// the value of an item of direct application. All items' rows live in RxMDistribuicaoCusto;
// the group shows the current item's only. The fillings from the purchase orders are the
// engine's; here are the commands, the look-ups and the checks every row goes through.
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_Ordens_p.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include <cmath>

namespace {
const QString kTituloDistribuicao = QStringLiteral("Distribuição de Custo");

// A material code as a whole number: "0123" and "123" are the same material.
long long MaterialInteiro(const QString& texto) { return static_cast<long long>(std::trunc(TextoParaValor(texto.trimmed(), 0))); }
} // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataAfterScroll(TDataSet*)
{
    const bool direta = !RxMemoryData.IsEmpty() && RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger() == 1;
    if (direta) {
        // The memory table filters by its record filter alone (the material as a whole number);
        // a filter text would compare the codes as texts.
        RxMDistribuicaoCusto.Filter(QString());
        RxMDistribuicaoCusto.Filtered(false);
        RxMDistribuicaoCusto.Filtered(true);
    }
    GBDistribuicao->Visible(direta);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BIncluirDistribuicaoClick(TObject*)
{
    RxMDistribuicaoCusto.Append();
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("Valor")).AsFloat(0);
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("id_item")).Value(RxMemoryData.FieldByName(QStringLiteral("id_item")).Value());
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("ProdutoPara")).AsString(RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsString());
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoAlmoxarifado"))
        .Value(RxMemoryData.FieldByName(QStringLiteral("CodigoAlmoxarifado")).Value());
    RxMDistribuicaoCusto.Post();
    if (Widget()->isVisible() && cxGrid5->CanFocus()) cxGrid5->SetFocus();
    cxGridDBDistribuicaoFinanceira->Controller.FocusedColumn(
        cxGridDBDistribuicaoFinanceira->GetColumnByFieldName(QStringLiteral("CodigoContaContabil")));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BExcluirDistribuicaoClick(TObject*)
{
    if (!RxMDistribuicaoCusto.IsEmpty()) RxMDistribuicaoCusto.Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoCodigoContaContabilChange(TField* Sender)
{
    const QString codigo = Sender->AsString().trimmed();
    if (codigo.isEmpty()) return;
    TQuery q(kDataBase);
    q.SQL.Text(ImportacaoV2OrdensSQL::ContaContabil());
    q.ParamByName(QStringLiteral("CONTA")).AsFloat(TextoParaValor(codigo, 0));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(CodigoEmpresa);
    q.Open();
    if (q.IsEmpty()) Recusa(QStringLiteral("Conta Contábil não existe!"), kTituloDistribuicao);
    if (RxMDistribuicaoCusto.State() == dsBrowse) RxMDistribuicaoCusto.Edit();
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("ContaContabil")).AsString(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoCodigoObjetoCustoChange(TField*)
{
    // Also bound to the scratch table's field: the save's copy of a row re-checks the cost
    // object of the row it copies, the current one of the distribution.
    const QString codigo = RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoObjetoCusto")).AsString().trimmed();
    if (codigo.isEmpty()) return;
    TQuery q(kDataBase);
    q.SQL.Text(ImportacaoV2OrdensSQL::ObjetoCusto());
    q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsString(codigo);
    q.Open();
    if (q.IsEmpty()) Recusa(QStringLiteral("Objeto de Custo não existe!"), kTituloDistribuicao);
    if (RxMDistribuicaoCusto.State() == dsBrowse) RxMDistribuicaoCusto.Edit();
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("ObjetoCusto")).AsString(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoBeforePost(TDataSet*)
{
    // A row without account may stay at 0 (the user is still keying it); one with an account
    // must say how much it bears.
    if (RxMDistribuicaoCusto.FieldByName(QStringLiteral("Valor")).AsFloat() != 0) return;
    if (!(RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoContaContabil")).AsFloat() > 0)) return;
    Recusa(QStringLiteral("É necessário informar o Valor! "), mtError);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoFilterRecord(TDataSet*, bool& Accept)
{
    Accept = MaterialInteiro(RxMDistribuicaoCusto.FieldByName(QStringLiteral("ProdutoPara")).AsString())
             == MaterialInteiro(RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoAuxFilterRecord(TDataSet*, bool& Accept)
{
    Accept = MaterialInteiro(RxMDistribuicaoCustoAux.FieldByName(QStringLiteral("ProdutoPara")).AsString())
             == static_cast<long long>(std::trunc(CodigoProdutoAux));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGridDBDistribuicaoFinanceiraCodigoContaContabilPropertiesButtonClick(TObject*, int)
{
    const QString escolhido = PesquisaCampo(8);
    if (escolhido.isEmpty()) return;
    if (RxMDistribuicaoCusto.State() == dsBrowse) RxMDistribuicaoCusto.Edit();
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoContaContabil")).AsString(escolhido);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGridDBDistribuicaoFinanceiraCodigoObjetoCustoPropertiesButtonClick(TObject*, int)
{
    const QString escolhido = PesquisaCampo(9);
    if (escolhido.isEmpty()) return;
    if (RxMDistribuicaoCusto.State() == dsBrowse) RxMDistribuicaoCusto.Edit();
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoObjetoCusto")).AsString(escolhido);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LigaEventosDistribuicao()
{
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("Valor")).DisplayFormat(QStringLiteral(",0.00"));
    // Refused codes must not stay in the row: the checks run as the value is written, and a
    // refusal puts the previous code back.
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoContaContabil")).OnValidate = [this](TField* f) {
        RxMDistribuicaoCustoCodigoContaContabilChange(f);
    };
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoObjetoCusto")).OnValidate = [this](TField* f) {
        RxMDistribuicaoCustoCodigoObjetoCustoChange(f);
    };
    RxMDistribuicaoCustoAux.FieldByName(QStringLiteral("CodigoObjetoCusto")).OnValidate = [this](TField* f) {
        RxMDistribuicaoCustoCodigoObjetoCustoChange(f);
    };
    RxMDistribuicaoCusto.BeforePost = [this](TDataSet* d) { RxMDistribuicaoCustoBeforePost(d); };
    RxMDistribuicaoCusto.OnFilterRecord = [this](TDataSet* d, bool& aceita) { RxMDistribuicaoCustoFilterRecord(d, aceita); };
    RxMDistribuicaoCustoAux.OnFilterRecord = [this](TDataSet* d, bool& aceita) { RxMDistribuicaoCustoAuxFilterRecord(d, aceita); };
    RxMemoryData.AfterScroll = [this](TDataSet* d) { RxMemoryDataAfterScroll(d); };
    BIncluirDistribuicao->OnClick = [this](TObject* s) { BIncluirDistribuicaoClick(s); };
    BExcluirDistribuicao->OnClick = [this](TObject* s) { BExcluirDistribuicaoClick(s); };
    if (TcxGridColumn* c = cxGridDBDistribuicaoFinanceira->GetColumnByFieldName(QStringLiteral("CodigoContaContabil"))) {
        c->Properties.Kind = ceButtonEdit;
        c->Properties.OnButtonClick = [this](TObject* s, int b) { cxGridDBDistribuicaoFinanceiraCodigoContaContabilPropertiesButtonClick(s, b); };
    }
    if (TcxGridColumn* c = cxGridDBDistribuicaoFinanceira->GetColumnByFieldName(QStringLiteral("CodigoObjetoCusto"))) {
        c->Properties.Kind = ceButtonEdit;
        c->Properties.OnButtonClick = [this](TObject* s, int b) { cxGridDBDistribuicaoFinanceiraCodigoObjetoCustoPropertiesButtonClick(s, b); };
    }
}
