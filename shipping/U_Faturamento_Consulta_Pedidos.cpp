/*
 * Shows the orders of a load list and passes the billing itself to the current billing context.
 * The query is prepared without being opened, because its parameter has to be supplied from
 * outside first. The button bills, reruns the query and closes the form.
 */
#include "shipping/U_Faturamento_Consulta_Pedidos.h"
#include "shipping/ContextoRomaneio.h"
#include "framework/bases/C_BaseTela.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoConsultaPedidos =
#include "shipping/U_Faturamento_Consulta_Pedidos.dfm.inc"
    ;
} // namespace

TF_Faturamento_Consulta_Pedidos::TF_Faturamento_Consulta_Pedidos(TComponent* owner) : TF_Single_Form(owner)
{
    Q_Pedidos = std::make_unique<TQuery>(kDataBase);
    Q_Pedidos->Name(QStringLiteral("Q_Pedidos"));
    // NVL makes a load list without a master answer for itself: if list 20 has master 10, asking
    // for 10 returns the orders of both, while asking for 20 does not return those of 20. The (+)
    // keeps orders that have no sales agent, and DECODE shows an unlisted status code unchanged.
    Q_Pedidos->SQL.AddStrings({
        QStringLiteral("SELECT PD.SEQUENCIAL_PEDIDO,"),
        QStringLiteral("       CP.DESCRICAO CATEGORIA,"),
        QStringLiteral("       PD.CODIGO_CLIENTE,"),
        QStringLiteral("       CL.RAZAO_SOCIAL,"),
        QStringLiteral("       PD.DATA_EMISSAO,"),
        QStringLiteral("       RE.RAZAO_SOCIAL AGENTE,"),
        QStringLiteral("       DECODE(PD.SITUACAO, 'P', 'Pendente', 'A', 'Aprovado', 'F', 'Faturado', 'C', 'Cancelado',"),
        QStringLiteral("              'R', 'Reprovado', PD.SITUACAO) SITUACAO"),
        QStringLiteral("  FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.ROMANEIO RO, NORVA_VEN.CATEGORIA_PEDIDO CP,"),
        QStringLiteral("       NORVA_FIN.CLIENTE CL, NORVA_FIN.REPRESENTANTE RE"),
        QStringLiteral(" WHERE RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE"),
        QStringLiteral("   AND RE.CODIGO_REPRESENTANTE(+) = PD.CODIGO_REPRESENTANTE"),
        QStringLiteral("   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO"),
        QStringLiteral(" ORDER BY PD.SEQUENCIAL_PEDIDO"),
    });
    DS_Pedidos = std::make_unique<TDataSource>(Q_Pedidos.get());
    DS_Pedidos->Name(QStringLiteral("DS_Pedidos"));

    TFormBuilder(*this, QString::fromUtf8(kDescricaoConsultaPedidos), QStringLiteral("shipping/U_Faturamento_Consulta_Pedidos.dfm"),
                 {{QStringLiteral("DS_Pedidos"), DS_Pedidos.get()}})
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(b_faturar);
    b_faturar->OnClick = [this](TObject* s) { b_faturarClick(s); };
    DoCreate();
}

TF_Faturamento_Consulta_Pedidos::~TF_Faturamento_Consulta_Pedidos() { BeforeDestruction(); }

void TF_Faturamento_Consulta_Pedidos::b_faturarClick(TObject*)
{
    // An abort inside the billing leaves this list open.
    if (ContextoRomaneio* fat = ContextoRomaneioAtual()) fat->faturar();
    // Reopening runs the query again with the same parameter, so Q_Pedidos holds the state after
    // billing by the time the form closes.
    Q_Pedidos->Close();
    Q_Pedidos->Open();
    Close();
}
