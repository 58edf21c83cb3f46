/*
 * Shows the total weight and item count of the invoices selected on the billed-invoice screen,
 * then generates their freight bills through a database package. FormShow and the button both walk
 * the selection with the same helper, which moves that screen's own query. Keys travel to the
 * database in numbered lists: list 0 takes order keys on show, list 1 takes invoice keys on the
 * click. F_Nota_Faturada and F_Faturamento must both exist while the window is open, since they
 * are used without a null test.
 */
#include "billing/U_GerarFrete.h"
#include "billing/U_Faturamento.h"
#include "billing/U_Nota_Faturada.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoGerarFrete =
#include "billing/U_GerarFrete.dfm.inc"
    ;

// Calls `passo` on every row selected in the billed-invoice grid, then goes back to the
// row that was current.
template <class F>
void PercorreSelecionadasGerarFrete(F passo)
{
    TQuery& nota = F_Nota_Faturada->Q_Nota_Fiscal;
    // The key is read before the loop moves the cursor; afterwards the query stands on the last
    // selected row and the starting row could not be found again.
    const Variant atual = nota.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    for (int i = 0; i < F_Nota_Faturada->DBGrid1->SelectedRows.Count(); ++i) {
        // The grid's own query is moved, not a copy, so `passo` reads the selected row's fields
        // directly and must not reposition or close it.
        nota.GotoBookmark(F_Nota_Faturada->DBGrid1->SelectedRows.Items(i));
        passo(nota);
    }
    nota.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), atual);
}
} // namespace

TF_GerarFrete::TF_GerarFrete(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("F_GerarFrete"));
    Q_ParametrosFrete.Name(QStringLiteral("Q_ParametrosFrete"));
    Q_ParametrosFrete.SQL.Add(QStringLiteral("SELECT CALCULA_FRETE_AUTOMATICO FROM NORVA_VEN.PARAMETROS"));
    Q_ParametrosFrete.SQL.Add(QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa"));
    Q_PesoNota.Name(QStringLiteral("Q_PesoNota"));
    // An aggregate without GROUP BY returns one row even for an invoice without items; NVL then
    // turns the null sum into 0.
    Q_PesoNota.SQL.Add(QStringLiteral("SELECT NVL(SUM(I.PESO), 0) PESO, COUNT(*) ITENS FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I"));
    Q_PesoNota.SQL.Add(QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"));
    Q_GeraFrete.Name(QStringLiteral("Q_GeraFrete"));
    Q_GeraFrete.SQL.Add(QStringLiteral("BEGIN NORVA_PEC.PKG_FRETE_CTRC.GERAR_FRETE(:sequencial_romaneio); END;"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoGerarFrete), QStringLiteral("billing/U_GerarFrete.dfm"))
        .Bind(QStringLiteral("Label1"), Label1)
        .Bind(QStringLiteral("Label2"), Label2)
        .Bind(QStringLiteral("l_Peso"), l_Peso)
        .Bind(QStringLiteral("l_Itens"), l_Itens)
        .Bind(QStringLiteral("b_GerarFrete"), b_GerarFrete);
    OnShow = [this](TObject* s) { FormShow(s); };
    b_GerarFrete->OnClick = [this](TObject* s) { b_GerarFreteClick(s); };
    DoCreate();
}

TF_GerarFrete::~TF_GerarFrete() { BeforeDestruction(); }

void TF_GerarFrete::Executa()
{
    // No owner is given, so the unique_ptr alone releases the window, also when ShowModal throws.
    std::unique_ptr<TF_GerarFrete> janela(new TF_GerarFrete(nullptr));
    janela->ShowModal();
}

void TF_GerarFrete::FormShow(TObject*)
{
    // Closed first so the parameter is applied on reopening; the company is that of the row
    // current on the billed-invoice screen, not of each selected one.
    Q_ParametrosFrete.Close();
    Q_ParametrosFrete.ParamByName(QStringLiteral("codigo_empresa"))
        .AsFloat(NumeroCampo(F_Nota_Faturada->Q_Nota_Fiscal, QStringLiteral("codigo_empresa")));
    Q_ParametrosFrete.Open();
    calcula_frete_automatico = NumeroCampo(Q_ParametrosFrete, QStringLiteral("CALCULA_FRETE_AUTOMATICO")) == 1;
    // Zeroed on every show, or a second show would add the same invoices again.
    peso_total = quantidade_itens = 0;
    // List 0 is emptied before the walk fills it, and stays untouched when the automatic
    // calculation is off.
    if (calcula_frete_automatico) LimpaClausulaIn(0);
    PercorreSelecionadasGerarFrete([this](TQuery& nota) {
        Q_PesoNota.Close();
        Q_PesoNota.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(NumeroCampo(nota, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
        Q_PesoNota.Open();
        // Sums add up across the selection: invoices of 100.5 with 3 items and 50 with 2 items
        // give 150.5 and 5.
        peso_total += NumeroCampo(Q_PesoNota, QStringLiteral("PESO"));
        quantidade_itens += NumeroCampo(Q_PesoNota, QStringLiteral("ITENS"));
        if (calcula_frete_automatico) InsereClausulaIn(0, nota.FieldValues(QStringLiteral("SEQUENCIAL_PEDIDO")));
    });
    l_Peso->Caption(FormatFloat(QStringLiteral("###,###,##0.000"), peso_total));
    l_Itens->Caption(FormatFloat(QStringLiteral("0"), quantidade_itens));
}

void TF_GerarFrete::b_GerarFreteClick(TObject*)
{
    // The invoices and the generation go together: a failing package leaves key 1 as it was.
    TOwnTransaction tx(Q_GeraFrete.Database());
    // Emptied first, so keys from an earlier run do not mix with the present selection.
    LimpaClausulaIn(1);
    PercorreSelecionadasGerarFrete([](TQuery& nota) { InsereClausulaIn(1, nota.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))); });
    // The block receives just the load-list key, taken from the billing screen's current row; the
    // invoice keys must already be in list 1 when it runs.
    Q_GeraFrete.ParamByName(QStringLiteral("sequencial_romaneio"))
        .AsFloat(NumeroCampo(F_Faturamento->Q_Romaneio, QStringLiteral("sequencial_romaneio")));
    Q_GeraFrete.ExecSQL();
    // Committed before the window closes with mrOk; an exception above skips both, so the caller
    // never sees mrOk for a run that failed.
    tx.Commit();
    ModalResult(mrOk);
}
