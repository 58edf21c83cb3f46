#pragma once
// What the invoice generation of a load list (TF_Gera_Nota_Saida) reads when it is shown
// and left with nothing to invoice, for the billing screen's scripted tests that open it:
// one invoice for one order, so that leaving is allowed after "Deseja Sair?".
#include "platform/ui/testing/GTest.h"
#include "tests/support/ScriptedDatabase.h"

inline void ScriptaGeraNotaSaidaVazia(ScriptedDatabase& db, DialogScript& dialogs)
{
    db.OnContaining(QStringLiteral("UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE FROM NORVA_VEN.PARAMETROS"))
        .Returns({"UTILIZA_NFE", "IDENTIFICACAO_AMBIENTE_NFE"}, {{Variant(0.0), Variant(2.0)}});
    db.OnContaining(QStringLiteral("Get_Empresa")).Returns({"EMPRESA"}, {{Variant(1)}});
    db.OnContaining(QStringLiteral("FROM NORVA_VEN.V_PEDIDO P")).ReturnsNothing({"SEQUENCIAL_PEDIDO", "CODIGO_CLIENTE", "CODIGO_REPRESENTANTE"});
    db.OnContaining(QStringLiteral("SELECT E.CODIGO_ENTIDADE, E.FANTASIA FROM")).ReturnsNothing({"CODIGO_ENTIDADE", "FANTASIA"});
    db.OnContaining(QStringLiteral("SUM(X.QUANTIDADE) OVER () TOTAL_PECAS")).ReturnsNothing({"SEQUENCIAL_PRODUTO", "QUANTIDADE", "TOTAL_PECAS"});
    db.OnContaining(QStringLiteral("FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I, NORVA_VEN.PRODUTO P")).ReturnsNothing({"ID_ITEM_SAIDA_PRODUTO", "QUANTIDADE"});
    db.OnContaining(QStringLiteral("SELECT NVL(SUM(i.peso),0)  peso")).Returns({"PESO"}, {{Variant(0.0)}});
    db.OnContaining(QStringLiteral("NOT EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I")).ReturnsNothing({"SEQUENCIAL_NOTA_SAIDA"});
    db.OnContaining(QStringLiteral("QUANTIDADE_NOTAS_ROMANEIO")).Returns({"QUANTIDADE_NOTAS", "QUANTIDADE_PEDIDO"}, {{Variant(1.0), Variant(1.0)}});
    dialogs.Expect(QStringLiteral("Deseja Sair?"), mrYes);
}
