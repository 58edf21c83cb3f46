/*
 * Shows the card transactions of one order in a grid that cannot be edited. The constructor
 * prepares the query and its data source, builds the form from its embedded description and locks
 * the columns; the query is not opened there. The caller sets the order first and then shows the
 * form, since showing it binds that order and opens the list. The open in turn triggers the format
 * of the amount column.
 */
#include "orders/U_HistoricoTransacaoPagamento.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
// The form's description is compiled in as a string literal from the included file.
const char* const kDescricaoHistoricoTransacao =
#include "orders/U_HistoricoTransacaoPagamento.dfm.inc"
    ;

// The operations and the statuses in words; any other status, an empty one too, is a chargeback.
const char* const kSqlHistoricoTransacao = R"SQL(SELECT DECODE(HTC.OPERACAO, 'A', 'Pré-Autorização Crédito',
                            'C', 'Cancelamento',
                            'P', 'Consulta Pré-Autorização',
                            'F', 'Consulta Faturamento',
                            'V', 'Captura de Valor', NULL) OPERACAO,
       HTC.DATA, HTC.DATA_EVENTO, HTC.VIGENCIA_AUTORIZACAO, HTC.VALOR,
       CASE WHEN HTC.STATUS = 1 THEN 'Pendente'
            WHEN HTC.STATUS = 2 THEN 'Pago'
            WHEN HTC.STATUS = 3 THEN 'Negado'
            WHEN HTC.STATUS = 4 THEN 'Expirado'
            WHEN HTC.STATUS = 5 THEN 'Cancelado'
            WHEN HTC.STATUS = 6 THEN 'Não Finalizado'
            WHEN HTC.STATUS = 7 THEN 'Autorizado'
            ELSE 'Chargeback' END STATUS,
       M.SIGNIFICADO MOTIVO
  FROM NORVA_VEN.HISTORICO_TRANSACAO_CARTAO HTC, NORVA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO M
 WHERE HTC.MOTIVO = M.CODIGO_RESPOSTA(+)
   AND HTC.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY HTC.DATA, HTC.DATA_EVENTO ASC)SQL";
} // namespace

TF_HistoricoTransacaoPagamento::TF_HistoricoTransacaoPagamento(TComponent* owner) : TF_Single_Form5(owner)
{
    Name(QStringLiteral("F_HistoricoTransacaoPagamento"));
    Q_HistoricoTransacaoPagamento = PreparaNomeada(QStringLiteral("Q_HistoricoTransacaoPagamento"), QString::fromUtf8(kSqlHistoricoTransacao));
    // Must exist before the builder runs, which is given it under the name the description uses.
    DS_HistoricoTransacaoPagamento = std::make_unique<TDataSource>(Q_HistoricoTransacaoPagamento.get());
    TFormBuilder(*this, QString::fromUtf8(kDescricaoHistoricoTransacao), QStringLiteral("orders/U_HistoricoTransacaoPagamento.dfm"),
                 {{QStringLiteral("DS_HistoricoTransacaoPagamento"), DS_HistoricoTransacaoPagamento.get()}})
        .BIND_MEMBER(cxGridHistorico)
        .BIND_MEMBER(cxGridHistoricoDBTV);
    // The pointer is filled by the binding just above; before that it is null.
    TcxGridDBTableView& v = *cxGridHistoricoDBTV;
    v.OptionsData.Editing = false;
    for (int i = 0; i < v.ColumnCount(); ++i) v.Columns(i)->Options.Editing = false;
    v.GetColumnByFieldName(QStringLiteral("MOTIVO"))->Properties.ReadOnly = true;
    // Attached before the first open, which comes in FormShow, so the format is already there for
    // the first list.
    Q_HistoricoTransacaoPagamento->AfterOpen = [this](TDataSet* ds) { Q_HistoricoTransacaoPagamentoAfterOpen(ds); };
    DoCreate();
}

TF_HistoricoTransacaoPagamento::~TF_HistoricoTransacaoPagamento() { BeforeDestruction(); }

// Call it before ShowModal: a later change is not seen until the form is shown again. Without it
// the query runs for order 0.
void TF_HistoricoTransacaoPagamento::SetSequencialPedido(double ASequencialPedido) { VSequencialPedido = ASequencialPedido; }

void TF_HistoricoTransacaoPagamento::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    ReabreConsulta(*Q_HistoricoTransacaoPagamento, {{"SEQUENCIAL_PEDIDO", Variant(VSequencialPedido)}});
}

void TF_HistoricoTransacaoPagamento::Q_HistoricoTransacaoPagamentoAfterOpen(TDataSet*)
{
    // 1234.5 shows with a thousands separator and two decimals.
    if (TField* f = Q_HistoricoTransacaoPagamento->FindField(QStringLiteral("VALOR"))) f->DisplayFormat(QStringLiteral(",0.00"));
}
