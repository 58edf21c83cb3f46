/*
 * Lists the orders of a load list in loading sequence and can send a shipped order back to
 * expedition. The setting forma_faturamento decides whether the return button is shown at all, and
 * moving through the rows decides whether it is enabled. A return is written to the database at
 * once, after which the list is read again.
 */
#include "shipping/U_Faturamento_Detalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoFaturamentoDetalhe =
#include "shipping/U_Faturamento_Detalhe.dfm.inc"
    ;
} // namespace

TF_Faturamento_Detalhe::TF_Faturamento_Detalhe(TComponent* owner) : TF_Single_Form(owner)
{
    Q_Pedido.Name(QStringLiteral("Q_Pedido"));
    // A load list without a master is its own master; an order without a sales agent is
    // not listed.
    Q_Pedido.SQL.AddStrings({
        QStringLiteral("SELECT P.sequencial_romaneio, P.numero_pedido, P.sequencial_pedido, P.ordem_carregamento,"),
        QStringLiteral("       P.data_emissao, P.data_chegada, P.codigo_cliente, C.razao_social razao_social_cliente,"),
        QStringLiteral("       P.codigo_representante, RP.razao_social razao_social_representante, P.situacao, P.expedido,"),
        QStringLiteral("       DECODE(P.situacao, 'A', 'ABERTO', 'E', 'EXPEDIDO', 'F', 'FATURADO', 'CA', 'CANCELADO', NULL) SITUACAO_PEDIDO"),
        QStringLiteral("  FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ROMANEIO R, NORVA_FIN.CLIENTE C, NORVA_FIN.REPRESENTANTE RP"),
        QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
        QStringLiteral("   AND RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"),
        QStringLiteral(" ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO"),
    });
    DS_Pedido.DataSet(&Q_Pedido);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoFaturamentoDetalhe), QStringLiteral("shipping/U_Faturamento_Detalhe.dfm"),
                 {{QStringLiteral("DS_Pedido"), &DS_Pedido}})
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(b_volta_expedicao);
    DBGrid1->ReadOnly(true);
    b_volta_expedicao->OnClick = [this](TObject* s) { b_volta_expedicaoClick(s); };
    Q_Pedido.AfterScroll = [this](TDataSet* ds) { Q_PedidoAfterScroll(ds); };
    DoCreate();
}

TF_Faturamento_Detalhe::~TF_Faturamento_Detalhe()
{
    BeforeDestruction();
    // The query is a member and outlives this body, so its handler is cleared here; a scroll event
    // during destruction would otherwise call into a form that is partly gone.
    Q_Pedido.AfterScroll = nullptr;
}

void TF_Faturamento_Detalhe::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    // Read on each showing, so a changed setting takes effect the next time the form is shown.
    v_forma_faturamento = LeConfiguracao(QStringLiteral("forma_faturamento")).ToString();
    b_volta_expedicao->Visible(v_forma_faturamento == QLatin1String("P"));
    // The query may already stand on a row by now, so the button state is worked out once by hand.
    // This has to follow the Visible call, since the handler returns early while the button is
    // hidden.
    Q_PedidoAfterScroll(&Q_Pedido);
}

// Only a shipped order that is not cancelled can go back.
void TF_Faturamento_Detalhe::Q_PedidoAfterScroll(TDataSet*)
{
    if (!b_volta_expedicao->Visible()) return;
    // Active and IsEmpty are tested first, so the fields are not read from a closed or empty
    // query.
    b_volta_expedicao->Enabled(Q_Pedido.Active() && !Q_Pedido.IsEmpty() && TextoCampo(Q_Pedido, QStringLiteral("situacao")) != QLatin1String("C") &&
                               NumeroCampo(Q_Pedido, QStringLiteral("expedido")) != 0);
}

void TF_Faturamento_Detalhe::b_volta_expedicaoClick(TObject*)
{
    // A billed order is turned away before anything is written; Abort leaves the row and the list
    // untouched.
    if (TextoCampo(Q_Pedido, QStringLiteral("situacao")) == QLatin1String("F")) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar para expedição.!"),
                   mtInformation, mbOK);
        Abort();
    }
    // The key is kept in a local because closing the query loses the current row, and Locate needs
    // it to return there.
    const double pedido = NumeroCampo(Q_Pedido, QStringLiteral("sequencial_pedido"));
    // One block that commits the order's return itself, whatever the session holds open.
    TQuery volta(kDataBase);
    volta.SQL.Add(QStringLiteral("BEGIN\n"
                                 "  UPDATE NORVA_VEN.PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
                                 "  COMMIT;\n"
                                 "END;"));
    volta.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(pedido);
    volta.ExecSQL();
    // Reading again brings in EXPEDIDO = 0. Once Locate is back on the order, the scroll handler
    // finds it no longer shipped and disables the button.
    Q_Pedido.Close();
    Q_Pedido.Open();
    Q_Pedido.Locate(QStringLiteral("sequencial_pedido"), Variant(pedido));
}
