#pragma once
// The demo order 2001 on the embedded stand-in as the billing screen opens it: the order
// browser narrowed to it, and its detail screen on the browser's record.
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "support/DemoEmbutidoTeste.h"
#include <memory>

// The browser of company 1 narrowed to the demo order issued on `emissao`, opened.
inline void AbrePedidoDemo(TF_DigitacaoPedido& f, TDateTime emissao)
{
    f.CodigoEmpresa = 1;
    TQuery& t = *f.MainTable;
    t.Close();
    SubstituiTextoSQL(t, QStringLiteral("/*FILTRO_PEDIDO*/"), QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "));
    // Every parameter of the list bound, as the billing screen binds them.
    for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
        t.ParamByName(QString::fromLatin1(p)).AsInteger(0);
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

// The product dialog of the demo order's detail, as its tests open it.
class ProdutoPedidoDemoTest : public DemoEmbutidoTest {
protected:
    void TearDown() override
    {
        dp.reset();
        d.reset();
        F_DigitacaoPedido = nullptr;
    }
    // The demo order 2001, issued yesterday, in its detail, and the product dialog on its
    // lines.
    void AbreProduto()
    {
        d = AbreDetalhePedidoDemo(f, TDateTime(demo.Hoje().value - 1));
        dp = std::make_unique<TF_DigitacaoPedidoDetalheProduto>(d.get());
        dp->MainTable = d->Q_Item_Pedido.get();
    }

    TF_DigitacaoPedido f{nullptr};
    std::unique_ptr<TF_DigitacaoPedidoDetalhe> d;
    std::unique_ptr<TF_DigitacaoPedidoDetalheProduto> dp;
};
