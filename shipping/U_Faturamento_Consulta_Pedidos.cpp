#include "shipping/U_Faturamento_Consulta_Pedidos.h"
#include "billing/U_Faturamento.h"
#include "framework/bases/C_BaseTela.h"
#include "shell/routines/U_NORVA_BD.h"

TF_Faturamento_Consulta_Pedidos::TF_Faturamento_Consulta_Pedidos(TComponent* owner) : TF_Single_Form(owner)
{
    Name(QStringLiteral("F_Faturamento_Consulta_Pedidos"));
    Caption(QStringLiteral("Pedidos"));
    Position(poScreenCenter);
    SetBounds(0, 0, 760, 420);

    Q_Pedidos = std::make_unique<TQuery>(kDataBase);
    Q_Pedidos->Name(QStringLiteral("Q_Pedidos"));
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

    DBGrid1 = new TDBGrid(this);
    DBGrid1->Name(QStringLiteral("DBGrid1"));
    DBGrid1->Parent(this);
    DBGrid1->Align(alClient);
    DBGrid1->ReadOnly(true);
    DBGrid1->DataSource(DS_Pedidos.get());
    DBGrid1->Columns.Add(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedidos"), 70);
    DBGrid1->Columns.Add(QStringLiteral("CATEGORIA"), QStringLiteral("Categoria"), 140);
    DBGrid1->Columns.Add(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Cliente"), 60);
    DBGrid1->Columns.Add(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 200);
    DBGrid1->Columns.Add(QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"), 80);
    DBGrid1->Columns.Add(QStringLiteral("AGENTE"), QStringLiteral("Agente"), 140);
    DBGrid1->Columns.Add(QStringLiteral("SITUACAO"), QStringLiteral("Situação"), 80);

    b_faturar = CriaBotaoBarra(*this, ToolBar1, QStringLiteral("b_faturar"), QStringLiteral("&Faturar"),
                               QStringLiteral("Faturar Romaneio e gerar as Notas Fiscais"));
    b_faturar->OnClick = [this](TObject* s) { b_faturarClick(s); };
    DoCreate();
}

TF_Faturamento_Consulta_Pedidos::~TF_Faturamento_Consulta_Pedidos() { BeforeDestruction(); }

void TF_Faturamento_Consulta_Pedidos::b_faturarClick(TObject*)
{
    // An abort inside the billing leaves this list open.
    if (F_Faturamento) F_Faturamento->faturar();
    Q_Pedidos->Close();
    Q_Pedidos->Open();
    Close();
}
