#include "shipping/U_Faturamento_Detalhe.h"
#include "platform/ui/DBGrids.h"

TF_Faturamento_Detalhe::TF_Faturamento_Detalhe(TComponent* owner) : TF_Single_Form(owner)
{
    Name(QStringLiteral("F_Faturamento_Detalhe"));
    Caption(QStringLiteral("Detalhe do Romaneio"));
    Position(poScreenCenter);
    SetBounds(0, 0, 800, 440);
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
    DBGrid1 = new TDBGrid(this);
    DBGrid1->Name(QStringLiteral("DBGrid1"));
    DBGrid1->Parent(this);
    DBGrid1->Align(alClient);
    DBGrid1->ReadOnly(true);
    DBGrid1->DataSource(&DS_Pedido);
    DBGrid1->Columns.Add(QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("Pedido"), 70);
    DBGrid1->Columns.Add(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Cliente"), 60);
    DBGrid1->Columns.Add(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 240);
    DBGrid1->Columns.Add(QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"), 80);
    DBGrid1->Columns.Add(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor"), 90);
    DBGrid1->Columns.Add(QStringLiteral("PESO_TOTAL_PEDIDO"), QStringLiteral("Peso"), 80);
    DBGrid1->Columns.Add(QStringLiteral("SITUACAO"), QStringLiteral("Situação"), 60);
    DoCreate();
}

TF_Faturamento_Detalhe::~TF_Faturamento_Detalhe() { BeforeDestruction(); }
