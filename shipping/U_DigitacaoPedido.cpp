/*
 * Builds a detail window for one order, with its number, delivery date and invoice note laid out
 * in code instead of read from a form description. The edit controls share one data source, which
 * gets its data set when the window is shown.
 */
#include "shipping/U_DigitacaoPedido.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"

TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe(TComponent* owner) : TF_DetailGrid5(owner)
{
    Name(QStringLiteral("F_DigitacaoPedidoDetalhe"));
    Caption(QStringLiteral("Detalhe Pedido"));
    // Created without a data set: the controls can be bound to it now, while MainTable is picked
    // up in FormShow.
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
    // Connected before the inherited FormShow, so the fields already have their order while that
    // code runs.
    DS_Pedido->DataSet(MainTable);
    TF_DetailGrid5::FormShow(Sender);
    // Set after the inherited call so that this decision is the last one: with FEdicaoDoRomaneio
    // at 1 the button for a new record is off.
    B_Novo->Enabled(FEdicaoDoRomaneio != 1);
}
