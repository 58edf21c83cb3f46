#include "purchases/invoices/detail/dialogs/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Financeiro_p.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento> F_Nota_Entrada_Detalhe_Titulo_Adiantamento;

namespace {
const char* const kDescricaoTituloAdiantamento =
#include "purchases/invoices/detail/dialogs/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.dfm.inc"
    ;
} // namespace

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(TComponent* owner) : TF_Single_Form(owner)
{
    Q_Titulo_Adiantamento.Name(QStringLiteral("Q_Titulo_Adiantamento"));
    Q_Titulo_Adiantamento.SQL.Text(NotaEntradaFinanceiroSQL::TituloAdiantamento());
    DS_Titulo_Adiantamento.Name(QStringLiteral("DS_Titulo_Adiantamento"));
    DS_Titulo_Adiantamento.DataSet(&Q_Titulo_Adiantamento);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoTituloAdiantamento),
                 QStringLiteral("purchases/invoices/detail/dialogs/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.dfm"),
                 {{QStringLiteral("DS_Titulo_Adiantamento"), &DS_Titulo_Adiantamento}})
        .BIND_MEMBER(grd_Titulo_Adiantamento);
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento() { BeforeDestruction(); }
