#pragma once
// The demo order 2001 on the embedded stand-in as the billing screen opens it: the order
// browser narrowed to it, and its detail screen on the browser's record.
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <memory>

// The browser of company 1 narrowed to the demo order issued on `emissao`, opened.
inline void AbrePedidoDemo(TF_DigitacaoPedido& f, TDateTime emissao)
{
    f.CodigoEmpresa = 1;
    TQuery& t = *f.MainTable;
    t.Close();
    SubstituiTextoSQL(t, QStringLiteral("/*FILTRO_PEDIDO*/"), QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "));
    t.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(1);
    t.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(2001);
    t.ParamByName(QStringLiteral("DATA")).AsDateTime(emissao);
    t.ParamByName(QStringLiteral("DATA_FINAL")).AsDateTime(emissao);
    t.Open();
}

// The same from the billing screen ("CA"), the browser made the current one, and the
// detail shown on its record (in edit unless `edita` is false).
inline std::unique_ptr<TF_DigitacaoPedidoDetalhe> AbreDetalhePedidoDemo(TF_DigitacaoPedido& f, TDateTime emissao, bool edita = true)
{
    f.origem = QStringLiteral("CA");
    AbrePedidoDemo(f, emissao);
    TQuery& t = *f.MainTable;
    F_DigitacaoPedido = &f;
    auto d = std::make_unique<TF_DigitacaoPedidoDetalhe>(nullptr);
    d->MainTable = &t;
    if (edita) t.Edit();
    d->FormShow(nullptr);
    return d;
}
