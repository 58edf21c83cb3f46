/*
 * Builds a read-only-by-design list window in its constructor: a query gets its statement, a data
 * source is tied to it, and the form description connects the controls to that source. The query
 * is not opened here.
 */
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Itens_p.h"

namespace {
const char* const kDescricaoNotaEntradaDetalheOC =
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_OC_Novo.dfm.inc"
    ;
} // namespace

TF_Nota_Entrada_Detalhe_OC_Novo::TF_Nota_Entrada_Detalhe_OC_Novo(TComponent* owner) : TForm(owner)
{
    Q_Notas.Name(QStringLiteral("Q_Notas"));
    Q_Notas.SQL.Text(NotaEntradaItensSQL::NotasItemOrdemCompra());
    DS_Notas.Name(QStringLiteral("DS_Notas"));
    DS_Notas.DataSet(&Q_Notas);
    // The description refers to DS_Notas by name, so the source is handed over ready.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheOC), QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_OC_Novo.dfm"),
                 {{QStringLiteral("DS_Notas"), &DS_Notas}})
        .BIND_MEMBER(DBText3)
        .BIND_MEMBER(grdNotas);
    DoCreate();
}

// Runs while the query and data source members still exist.
TF_Nota_Entrada_Detalhe_OC_Novo::~TF_Nota_Entrada_Detalhe_OC_Novo() { BeforeDestruction(); }
