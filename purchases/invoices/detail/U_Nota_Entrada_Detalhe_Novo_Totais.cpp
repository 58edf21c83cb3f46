// The invoice's figures that come from its items (weights, composed items, their
// decomposition) and its total kept consistent with its parts by the bottom panel's edits.
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// Reads a missing column (null pointer) and a null value alike as 0, so sums and comparisons need
// no check of their own.
double ValorDe(const TField* f)
{
    return !f || f->IsNull() ? 0.0 : f->AsFloat();
}
} // namespace

// ---- figures from the items -------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::PesoNota()
{
    // The weights come from a query on the stored items, so item changes not yet written do not
    // count. An invoice without a result row gets 0 in both weights, replacing what it had.
    auto q = Consulta(NotaEntradaDetalheSQL::PesoNota(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}});
    const double bruto = q->IsEmpty() ? 0.0 : ValorDe(q->FindField(QStringLiteral("PESO_BRUTO_NOTA")));
    const double liquido = q->IsEmpty() ? 0.0 : ValorDe(q->FindField(QStringLiteral("PESO_LIQUIDO_NOTA")));
    // The caller holds the record in edit and saves it.
    Campo("PESO_BRUTO").AsFloat(bruto);
    Campo("PESO_LIQUIDO").AsFloat(liquido);
}

bool TF_Nota_Entrada_Detalhe_Novo::existemItensCompostos()
{
    auto q = Consulta(NotaEntradaDetalheSQL::ItensCompostos(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}});
    return ValorDe(q->FindField(QStringLiteral("QTD"))) > 0;
}

bool TF_Nota_Entrada_Detalhe_Novo::ExisteDecomposicaoItemComposto(double sequencialNotaEntrada)
{
    // Takes the key as an argument instead of Chave(), so it can be asked about an invoice other
    // than the one shown.
    auto q = Consulta(NotaEntradaDetalheSQL::DecomposicaoItemComposto(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)}});
    return ValorDe(q->FindField(QStringLiteral("QTD"))) > 0;
}

double TF_Nota_Entrada_Detalhe_Novo::ArredondaCasas(uint8_t casas, double valor)
{
    return Arredonda(casas, valor);
}

// ---- the total ----------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::Valor_Total(TObject*)
{
    // An import under CAT 108 keeps the total it was typed or imported with.
    if (v_nf_importacao_cat108) return;
    try {
        if (!Editando()) MainTable->Edit();
        // The parts are summed in long double and narrowed once, when stored. For example,
        // products 100, freight 10, IPI 5 and discounts 15 give 100 + 10 + 5 - 15 = 100; an empty
        // part counts as 0.
        long double total = 0;
        for (const char* c : {"TOTAL_PRODUTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VICMSMONORETEN", "SUBSTITUICAO_ICMS", "VALOR_SERVICO"})
            total += ValorDe(&Campo(c));
        total -= ValorDe(&Campo("DESCONTOS"));
        Campo("VALOR_TOTAL").AsFloat(static_cast<double>(total));
    } catch (const EAbort&) {
        // EAbort derives from Exception, so it must be caught first; otherwise a silent
        // cancellation would be shown as an error message.
        throw;
    } catch (const Exception& e) {
        // A total of 0 in place of a failure would pass the save unnoticed: show it and stop.
        MessageDlg(e.Message(), mtError, mbOK, 0);
        // Abort raises EAbort, so the exit handlers that called this stop too and do not go on to
        // RecalculaImpostoItens.
        Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaValorNota()
{
    // Copies the item sums onto the invoice's own columns, saves, and leaves the record in edit
    // again for the caller. VALOR_TOTAL is not recomputed in this method.
    auto q = Consulta(NotaEntradaDetalheSQL::SomasItens(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}});
    if (!Editando()) MainTable->Edit();
    // Each pair is the invoice's column and the column of the sums query that feeds it; the names
    // differ for the tax substitution and the freight.
    const struct {
        const char* nota;
        const char* soma;
    } copias[] = {{"SUBSTITUICAO_ICMS", "VALOR_ICMS_ST"},
                  {"FRETE", "VALOR_FRETE"},
                  {"VALOR_IMPOSTO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO"},
                  {"VICMSMONORETEN", "VICMSMONORETEN"},
                  {"QBCMONORETEN", "QBCMONORETEN"}};
    // A column the invoice's table lacks is skipped, while a sum that is missing or null is
    // written as 0.
    for (const auto& c : copias)
        if (TField* f = MainTable->FindField(QLatin1String(c.nota))) f->AsFloat(ValorDe(q->FindField(QLatin1String(c.soma))));
    Grava();
    if (!Editando()) MainTable->Edit();
}

// ---- the bottom panel's edits -------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::DBEdit7Enter(TObject*)
{
    // The old value is kept before the field is zeroed below, so it still holds the figure from
    // before this visit.
    old_total_produtos = ValorDe(&Campo("TOTAL_PRODUTOS"));
    if (solicitarBoletimOcorrencia() != 1) return;
    // The invoice's bulletins are the rows of Q_BO.
    if (Q_BO.Active() && !Q_BO.IsEmpty()) {
        MessageDlg(QStringLiteral("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada "),
                   mtWarning, mbOK, 0);
        return;
    }
    if (!Editando()) MainTable->Edit();
    // The products' value is zeroed so that it has to be typed again. If it is left at 0,
    // DBEdit7Exit does not recompute the total.
    Campo("TOTAL_PRODUTOS").AsFloat(0);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit7Exit(TObject* Sender)
{
    if (!Editando()) return;
    if (ValorDe(&Campo("TOTAL_PRODUTOS")) > 0) Valor_Total(Sender);
    // The new value is recorded before the item taxes are recalculated, as in the exits of the
    // other expenses and the discount.
    new_total_produtos = ValorDe(&Campo("TOTAL_PRODUTOS"));
    RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit9Enter(TObject*) { old_despesas_acessorias = ValorDe(&Campo("DESPESAS_ACESSORIAS")); }

void TF_Nota_Entrada_Detalhe_Novo::DBEdit9Exit(TObject* Sender)
{
    if (!Editando()) return;
    new_despesas_acessorias = ValorDe(&Campo("DESPESAS_ACESSORIAS"));
    if (ValorDe(&Campo("TOTAL_PRODUTOS")) > 0) Valor_Total(Sender);
    RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit8Exit(TObject* Sender)
{
    if (!Editando()) return;
    new_descontos = ValorDe(&Campo("DESCONTOS"));
    // A discount goes either on the invoice or on its items.
    if (F_Nota_Entrada_Detalhe_Item_Novo) {
        // A discount of 10 on the invoice disables both item edits; going back to 0 enables them
        // again. The item window is touched only while its global pointer is set.
        F_Nota_Entrada_Detalhe_Item_Novo->DBEdit12->Enabled(new_descontos <= 0);
        F_Nota_Entrada_Detalhe_Item_Novo->DBEdit17->Enabled(new_descontos <= 0);
    }
    if (ValorDe(&Campo("TOTAL_PRODUTOS")) > 0) Valor_Total(Sender);
    RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit6Exit(TObject* Sender)
{
    // This exit and the next three change only the total; the item taxes are not recalculated.
    if (Editando()) Valor_Total(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit27Exit(TObject* Sender)
{
    if (Editando()) Valor_Total(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit26Exit(TObject* Sender)
{
    if (Editando()) Valor_Total(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit29Exit(TObject* Sender)
{
    if (Editando()) Valor_Total(Sender);
}

// Entering the edit recomputes the total, which opens the record for edit if it was not already,
// except for an import under CAT 108.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit10Enter(TObject* Sender) { Valor_Total(Sender); }
