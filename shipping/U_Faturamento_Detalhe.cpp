#include "shipping/U_Faturamento_Detalhe.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"

namespace {
const char* const kDescricaoFaturamentoDetalhe =
#include "shipping/U_Faturamento_Detalhe.dfm.inc"
    ;
} // namespace

TF_Faturamento_Detalhe::TF_Faturamento_Detalhe(TComponent* owner) : TF_Single_Form(owner)
{
    Q_Pedido.Name(QStringLiteral("Q_Pedido"));
    Q_Pedido.SQL.AddStrings({
        QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_CLIENTE, C.RAZAO_SOCIAL,"),
        QStringLiteral("       P.DATA_EMISSAO, P.VALOR_TOTAL, P.PESO_TOTAL_PEDIDO, P.SITUACAO"),
        QStringLiteral("  FROM NORVA_VEN.PEDIDO P"),
        QStringLiteral("  JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
        QStringLiteral(" WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO"),
        QStringLiteral(" ORDER BY P.NUMERO_PEDIDO"),
    });
    DS_Pedido.DataSet(&Q_Pedido);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoFaturamentoDetalhe), QStringLiteral("shipping/U_Faturamento_Detalhe.dfm"),
                 {{QStringLiteral("DS_Pedido"), &DS_Pedido}})
        .Bind(QStringLiteral("DBGrid1"), DBGrid1);
    DBGrid1->ReadOnly(true);
    DoCreate();
}

TF_Faturamento_Detalhe::~TF_Faturamento_Detalhe() { BeforeDestruction(); }
