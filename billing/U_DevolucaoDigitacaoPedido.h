#pragma once
// TF_DevolucaoDigitacaoPedido: "Digitação Pedido", the record editor of the order on
// which a re-billing return sells the returned goods again. It edits the goods-return
// wizard's Q_Pedido: the wizard opens it with NovoRegistro for a new order. The header's
// storing rules (the wizard's Q_PedidoBeforePost) read its keying filter, the customer's
// own charging species, its price-table button, its sales-team field and the user's
// permissions.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/Query.h"

class TDBEdit;

class TF_DevolucaoDigitacaoPedido : public TF_DetailGrid2 {
    NF_CLASS(TF_DevolucaoDigitacaoPedido, TF_DetailGrid2)
public:
    explicit TF_DevolucaoDigitacaoPedido(TComponent* owner);
    ~TF_DevolucaoDigitacaoPedido() override;

    QString vFiltro_digitacao_pedido;  // "E" keying by sales team, "R" by sales region
    int especie_pagamento_cliente = 0; // 1: the customer has its own charging species
    TSpeedButton* B_TabelaPreco = nullptr;
    TDBEdit* dbEquipeVenda = nullptr;
    // The user's order rights (:USUARIO): VISUALIZAR_PEDIDOS, ALTERAR_PEDIDOS.
    TQuery Q_VerificaPermissao{QStringLiteral("Data_Base")};
};

extern TFormSlot<TF_DevolucaoDigitacaoPedido> F_DevolucaoDigitacaoPedido;
