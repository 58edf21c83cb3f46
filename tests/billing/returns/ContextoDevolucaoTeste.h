#pragma once
// The goods-return screen as the tests play it: it fills the return context for an
// order of the database that "Data_Base" is, puts the returned items into the work
// table, opens the context's data sets and records every item taken back out.
#include "billing/returns/U_ContextoDevolucao.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QStringList>
#include <vector>

struct TItemDevolvidoTeste {
    double produto;
    double quantidade;
    double valorUnitario;
    double desconto;
    const char* tipoUnidade = "U";
};

class TTelaDevolucaoTeste {
public:
    TContextoDevolucao contexto;
    QStringList removidos;  // products taken back out, in order

    TTelaDevolucaoTeste() { ContextoDevolucao = &contexto; }
    ~TTelaDevolucaoTeste() { ContextoDevolucao = nullptr; }

    // Fills the context for `pedido` (its company and customer read from the order) with
    // the kind and refund option given, the items in the work table.
    void Prepara(double pedido, int tipo, int integral, const std::vector<TItemDevolvidoTeste>& itens)
    {
        TQuery p(QStringLiteral("Data_Base"));
        p.SQL.Text(QStringLiteral("SELECT CODIGO_EMPRESA, CODIGO_CLIENTE FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"));
        p.ParamByName(QStringLiteral("P")).AsFloat(pedido);
        p.Open();
        contexto.SequencialPedido(pedido);
        contexto.TipoDevolucao(tipo);
        contexto.Integral(integral);
        contexto.CodigoEmpresa = NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA"));
        contexto.CodigoCliente = NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE"));
        TQuery limpa(QStringLiteral("Data_Base"));
        limpa.SQL.Text(QStringLiteral("DELETE FROM NORVA_VEN.TEMP_ITEM_PEDIDO"));
        limpa.ExecSQL();
        for (const TItemDevolvidoTeste& i : itens) {
            TQuery q(QStringLiteral("Data_Base"));
            q.SQL.Text(QStringLiteral("INSERT INTO NORVA_VEN.TEMP_ITEM_PEDIDO (SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, DESCONTO, "
                                      "TIPO_UNIDADE_MEDIDA) VALUES (:P, :Q, :V, :D, :T)"));
            q.ParamByName(QStringLiteral("P")).AsFloat(i.produto);
            q.ParamByName(QStringLiteral("Q")).AsFloat(i.quantidade);
            q.ParamByName(QStringLiteral("V")).AsFloat(i.valorUnitario);
            q.ParamByName(QStringLiteral("D")).AsFloat(i.desconto);
            q.ParamByName(QStringLiteral("T")).AsString(QString::fromLatin1(i.tipoUnidade));
            q.ExecSQL();
        }
        contexto.AoRemoverItem = [this](TContextoDevolucao& c) {
            removidos << TextoCampo(c.ItensDevolvidos, QStringLiteral("SEQUENCIAL_PRODUTO"));
        };
        contexto.AbreItens();
        contexto.AbreParametrosFinanceiros();
    }
};
