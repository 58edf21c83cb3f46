/*
 * Edits one shipping criterion, a date range or a batch, on the current row of the product
 * dialog's Q_CriterioExpedicao. The constructor puts its own data source on that query and builds
 * the controls, FormShow shows the fields for the kind chosen in the product dialog, and
 * B_GravaClick checks them before the inherited save. The editor holds the product dialog by
 * reference, so that dialog must outlive it.
 */
#include "orders/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/core/Clock.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include <cmath>

namespace {
const char* const kDescricaoCriterioExpedicao =
#include "orders/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.dfm.inc"
    ;
inline QString CriterioCampo(const char* c) { return QString::fromLatin1(c); }
} // namespace

TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(TF_DigitacaoPedidoDetalheProduto& produto)
    : TF_DetailGrid5(&produto), produto_(produto)
{
    Name(QStringLiteral("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao"));
    DS_CriterioExpedicao = std::make_unique<TDataSource>(produto.Q_CriterioExpedicao.get());
    // The builder is handed DS_CriterioExpedicao by name, so the data source has to exist first;
    // the control pointers stay null until this has run.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoCriterioExpedicao), QStringLiteral("orders/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.dfm"),
                 {{QStringLiteral("DS_CriterioExpedicao"), DS_CriterioExpedicao.get()}})
        .BIND_MEMBER(pnlData)
        .BIND_MEMBER(pnlLote)
        .BIND_MEMBER(DBDateEdit1)
        .BIND_MEMBER(DBDateEdit2)
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(DBEdit2);
    DoCreate();
}

TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::~TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao() { BeforeDestruction(); }

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::FormShow(TObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    produto_.criterio = 1;
    pnlData->Visible(produto_.RBDataProducao->Checked() || produto_.RbDataValidade->Checked());
    pnlLote->Visible(true);
    TQuery& c = *produto_.Q_CriterioExpedicao;
    // Only a new row gets dates, so a change keeps the stored ones. The fraction of Now is the
    // time of day: 45000.75 becomes 45000, and both ends hold the same whole day.
    if (c.State() == dsInsert && pnlData->Visible()) {
        const TDateTime hoje(std::floor(Now().value));
        c.FieldByName(CriterioCampo("DATA_INICIAL")).AsDateTime(hoje);
        c.FieldByName(CriterioCampo("DATA_FINAL")).AsDateTime(hoje);
    }
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::B_GravaClick(TObject* Sender)
{
    TQuery& c = *produto_.Q_CriterioExpedicao;
    // The visible panel picks the rule: with dates shown the batch may stay blank, without them it
    // is required.
    if (pnlData->Visible()) {
        const TField& inicio = c.FieldByName(CriterioCampo("DATA_INICIAL"));
        const TField& fim = c.FieldByName(CriterioCampo("DATA_FINAL"));
        if (inicio.IsNull()) Recusa(QString::fromUtf8("Data Inicial Deve Ser Preenchida."), mtInformation, DBDateEdit1);
        if (fim.IsNull()) Recusa(QString::fromUtf8("Data Final Deve Ser Preenchida."), mtInformation, DBDateEdit2);
        // A single-day range passes, since 45000 < 45000 is false. Nulls were refused above, so
        // both values are real dates here.
        if (fim.AsDateTime().value < inicio.AsDateTime().value) Recusa(QString::fromUtf8("Data Inicial Deve Ser Menor Que a Data Final"), mtInformation, DBDateEdit1);
    } else if (pnlLote->Visible() && TextoCampo(c, CriterioCampo("NUMERO_LOTE")).trimmed().isEmpty()) {
        Recusa(QString::fromUtf8("Número do Lote dev ser Preenchido."), mtInformation, DBEdit1);
    }
    TF_DetailGrid5::B_GravaClick(Sender);
}
