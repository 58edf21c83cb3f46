/*
 * Builds the order editor in code: the constructor sets the permission query's SQL and places the
 * price-table button and the sales-team field, which other code reads through the form's public
 * members.
 */
#include "billing/U_DevolucaoDigitacaoPedido.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

TFormSlot<TF_DevolucaoDigitacaoPedido> F_DevolucaoDigitacaoPedido;

TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(TComponent* owner) : TF_DetailGrid2(owner)
{
    Name(QStringLiteral("F_DevolucaoDigitacaoPedido"));
    Caption(QStringLiteral("Digitação Pedido"));
    Q_VerificaPermissao.Name(QStringLiteral("Q_VerificaPermissao"));
    // The user by name, not by pattern.
    Q_VerificaPermissao.SQL.Text(QStringLiteral("select visualizar_pedidos, alterar_pedidos from norva_rh.funcionario\n"
                                                " where username = :USUARIO"));
    B_TabelaPreco = new TSpeedButton(this);
    B_TabelaPreco->Name(QStringLiteral("B_TabelaPreco"));
    B_TabelaPreco->Parent(this);
    B_TabelaPreco->SetBounds(200, 60, 23, 21);
    B_TabelaPreco->Caption(QStringLiteral("..."));
    dbEquipeVenda = new TDBEdit(this);
    dbEquipeVenda->Name(QStringLiteral("dbEquipeVenda"));
    dbEquipeVenda->Parent(this);
    dbEquipeVenda->SetBounds(8, 90, 80, 21);
    dbEquipeVenda->DataField(QStringLiteral("CODIGO_EQUIPE_VENDA"));
    // Comes last, so that whatever it triggers finds the query, button and field in place.
    DoCreate();
}

// Called here because this class's members are already gone when the base destructor runs.
TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido() { BeforeDestruction(); }
