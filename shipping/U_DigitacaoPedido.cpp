#include "shipping/U_DigitacaoPedido.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"

TF_DigitacaoPedido::TF_DigitacaoPedido(TComponent* owner) : TF_EntryGrid5(owner)
{
    Name(QStringLiteral("F_DigitacaoPedido"));
    Caption(QStringLiteral("Digitação Pedido Venda"));
    // The criteria of the browser; the caller narrows it further through the markers.
    MainTable->SQL.Text(QStringLiteral(
        "SELECT PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.DATA_EMISSAO,\n"
        "       PEDIDO.DATA_ENTREGA, PEDIDO.CODIGO_CLIENTE, PEDIDO.SITUACAO, PEDIDO.OBSERVACAO_NOTA\n"
        "  FROM NORVA_VEN.PEDIDO PEDIDO\n"
        " WHERE PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL\n"
        "   AND (:SOMENTE_AGUARDANDO_LIBERACAO = 0 OR PEDIDO.SITUACAO = 'L')\n"
        "   AND (:REGIAO_VENDA = 0 OR PEDIDO.SEQUENCIAL_REGIAO_VENDA = :REGIAO_VENDA)\n"
        "   AND (:CODIGO_EQUIPE_VENDA = 0 OR PEDIDO.ID_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA)\n"
        "   AND (:CONSULTA = 0 OR PEDIDO.SITUACAO <> 'C')\n"
        "   /*FILTRO_DATA*/\n"
        "   /*FILTRO_PEDIDO*/\n"
        " ORDER BY PEDIDO.SEQUENCIAL_PEDIDO"));
    // What the detail may change of an order.
    UPD_MainTable->ModifySQL.Text(QStringLiteral(
        "UPDATE NORVA_VEN.PEDIDO\n"
        "   SET DATA_ENTREGA = :DATA_ENTREGA,\n"
        "       OBSERVACAO_NOTA = :OBSERVACAO_NOTA\n"
        " WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO"));
    UPD_MainTable->InsertSQL.Text(QStringLiteral("/* orders are started in the order entry */"));
    UPD_MainTable->DeleteSQL.Text(QStringLiteral("/* orders are not removed here */"));
    DoCreate();
}

TF_DigitacaoPedido::~TF_DigitacaoPedido() { BeforeDestruction(); }

TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe(TComponent* owner) : TF_DetailGrid5(owner)
{
    Name(QStringLiteral("F_DigitacaoPedidoDetalhe"));
    Caption(QStringLiteral("Detalhe Pedido"));
    DS_Pedido = std::make_unique<TDataSource>();
    const auto rotulo = [this](const QString& nome, const QString& texto, int top) {
        auto* l = new TLabel(this);
        l->Name(nome);
        l->Parent(this);
        l->Caption(texto);
        l->SetBounds(8, top, 200, 15);
        return l;
    };
    lblNumeroPedido = rotulo(QStringLiteral("lblNumeroPedido"), QStringLiteral("Pedido"), 48);
    dbtNumeroPedido = new TDBText(this);
    dbtNumeroPedido->Name(QStringLiteral("dbtNumeroPedido"));
    dbtNumeroPedido->Parent(this);
    dbtNumeroPedido->SetBounds(8, 64, 120, 17);
    dbtNumeroPedido->DataSource(DS_Pedido.get());
    dbtNumeroPedido->DataField(QStringLiteral("NUMERO_PEDIDO"));
    lblDataEntrega = rotulo(QStringLiteral("lblDataEntrega"), QStringLiteral("Data Entrega"), 88);
    dbeDataEntrega = new TDBEdit(this);
    dbeDataEntrega->Name(QStringLiteral("dbeDataEntrega"));
    dbeDataEntrega->Parent(this);
    dbeDataEntrega->SetBounds(8, 104, 100, 21);
    dbeDataEntrega->DataSource(DS_Pedido.get());
    dbeDataEntrega->DataField(QStringLiteral("DATA_ENTREGA"));
    lblObservacaoNota = rotulo(QStringLiteral("lblObservacaoNota"), QStringLiteral("Observação da Nota"), 130);
    dbmObservacaoNota = new TDBMemo(this);
    dbmObservacaoNota->Name(QStringLiteral("dbmObservacaoNota"));
    dbmObservacaoNota->Parent(this);
    dbmObservacaoNota->SetBounds(8, 146, 400, 80);
    dbmObservacaoNota->DataSource(DS_Pedido.get());
    dbmObservacaoNota->DataField(QStringLiteral("OBSERVACAO_NOTA"));
    DoCreate();
}

TF_DigitacaoPedidoDetalhe::~TF_DigitacaoPedidoDetalhe() { BeforeDestruction(); }

void TF_DigitacaoPedidoDetalhe::FormShow(TObject* Sender)
{
    DS_Pedido->DataSet(MainTable);
    TF_DetailGrid5::FormShow(Sender);
    B_Novo->Enabled(FEdicaoDoRomaneio != 1);
}
