// The item window's tab "Distribuição Financeira": the item's value spread over commitments
// (accounts), cost objects, assets and work orders, within the balance the item leaves; the
// rows are kept through the distribution dialog, the apportioning table fills them from a
// template, the trip expenses of carriers become rows, and a row is checked before it is
// posted. The warehouse of a new row must agree with the invoice's goods reception.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/common/NotaEntradaSubDialogos.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_Tributos_p.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_p.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo_p.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace NotaEntradaItemSQL {

// Used by the update object when a cached new row is applied. The parameters carry the names of
// the dataset's columns, so renaming a column there means renaming it here. The asset is stored by
// ID_BEM, which the row's check before posting fills from the typed CODIGO_BEM.
QString ObjetoCustoEmpenhoInclusao()
{
    return QStringLiteral(
        "INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,\n"
        "  CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, ID_BEM, QUANTIDADE_COMBUSTIVEL, KM_ATUAL, NUM_OS_MANUTENCAO_INDUSTRIAL, QUANTIDADE_OS_MANUTENCAO,\n"
        "  NUM_OS_FROTAS)\n"
        "VALUES (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO,\n"
        "  :VALOR, :ID_BEM, :QUANTIDADE_COMBUSTIVEL, :KM_ATUAL, :NUM_OS_MANUTENCAO_INDUSTRIAL, :QUANTIDADE_OS_MANUTENCAO, :NUM_OS_FROTAS)");
}

// The OLD_ parameter stands for the key as it was read, so the row is still found if the key
// column itself was changed in the dataset.
QString ObjetoCustoEmpenhoAlteracao()
{
    return QStringLiteral(
        "UPDATE NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
        "   SET ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,\n"
        "       CODIGO_MATERIAL = :CODIGO_MATERIAL, CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,\n"
        "       CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = :VALOR, ID_BEM = :ID_BEM, QUANTIDADE_COMBUSTIVEL = :QUANTIDADE_COMBUSTIVEL,\n"
        "       KM_ATUAL = :KM_ATUAL, NUM_OS_MANUTENCAO_INDUSTRIAL = :NUM_OS_MANUTENCAO_INDUSTRIAL,\n"
        "       QUANTIDADE_OS_MANUTENCAO = :QUANTIDADE_OS_MANUTENCAO, NUM_OS_FROTAS = :NUM_OS_FROTAS\n"
        " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA");
}

// Removes by the key as read. The link from a trip expense is undone beforehand, in
// Q_Objeto_Custo_EmpenhoBeforeDelete.
QString ObjetoCustoEmpenhoExclusao()
{
    return QStringLiteral("DELETE FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA");
}

// The balance of the item row I of the material on invoice N. P is the invoice's products and
// services; the discount share subtracted from A_DISTRIBUIR only while no item of the invoice
// carries a discount of its own.
QString TotalCustoItem()
{
    // Item total 200, expenses 10, freight 5, merchandise 200, on an invoice with products of 1000
    // and a discount of 50: the item's share is 50 * 20 / 100 = 10, so 200 + 10 + 5 - 10 = 205 can
    // be distributed, and 105 remains once 100 is. This item's own discount comes in as
    // :VALOR_DESCONTO and its stored one is left out of the sum, so a discount still being edited
    // already counts.
    return QStringLiteral(
        "SELECT /*PRG #1757*/ Y.VALOR_DISTRIBUIDO, Y.VALOR_TOTAL, Y.VALOR_MERCADORIA,\n"
        "       NVL(ROUND(Y.VALOR_ITEM + NVL(Y.DESPESAS_ACESSORIAS, 0) + NVL(Y.VALOR_FRETE, 0) - Y.DESCONTO_RATEADO, 2) - Y.VALOR_DISTRIBUIDO, 0) A_DISTRIBUIR_,\n"
        "       NVL(ROUND(Y.VALOR_TOTAL + NVL(Y.VALOR_FRETE, 0) - CASE WHEN Y.PERC_DESCONTO <> 0 THEN Y.DESCONTO_NOTA ELSE 0 END, 2)\n"
        "           - Y.VALOR_DISTRIBUIDO, 0) A_DISTRIBUIR,\n"
        "       Y.VALOR_TOTAL - Y.DESCONTO_RATEADO VLR_AUX, Y.PERC_DESCONTO, Y.DESCONTO_NOTA\n"
        "  FROM (SELECT X.*,\n"
        "               CASE WHEN X.COM_DESCONTO_ITEM > 0 OR NVL(X.PRODUTOS, 0) = 0 OR NVL(X.DESCONTOS, 0) = 0 THEN 0\n"
        "                    ELSE X.DESCONTOS * 100 / X.PRODUTOS END PERC_DESCONTO,\n"
        "               CASE WHEN X.COM_DESCONTO_ITEM > 0 OR NVL(X.PRODUTOS, 0) = 0 THEN 0\n"
        "                    ELSE ROUND(NVL(X.DESCONTOS, 0) * (X.VALOR_MERCADORIA * 100 / X.PRODUTOS) / 100, 2) END DESCONTO_NOTA,\n"
        "               CASE WHEN NVL(X.PRODUTOS, 0) > 0 THEN NVL(X.DESCONTOS, 0) * (X.VALOR_ITEM * 100 / X.PRODUTOS) / 100 ELSE 0 END DESCONTO_RATEADO\n"
        "          FROM (SELECT I.VALOR_TOTAL VALOR_ITEM, I.VALOR_TOTAL + NVL(I.DESPESAS_ACESSORIAS, 0) VALOR_TOTAL, I.DESPESAS_ACESSORIAS,\n"
        "                       I.VALOR_FRETE, I.VALOR_MERCADORIA, N.DESCONTOS,\n"
        "                       NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) PRODUTOS,\n"
        "                       NVL((SELECT SUM(D.VALOR) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA D\n"
        "                             WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND D.CODIGO_MATERIAL = I.CODIGO_MATERIAL), 0) VALOR_DISTRIBUIDO,\n"
        "                       NVL((SELECT SUM(NVL(O.VALOR_DESCONTO_ITEM, 0)) FROM NORVA_MAT.ITEM_ENTRADA O\n"
        "                             WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        "                               AND O.SEQUENCIAL_ITEM_ENTRADA <> I.SEQUENCIAL_ITEM_ENTRADA), 0) + NVL(:VALOR_DESCONTO, 0) COM_DESCONTO_ITEM\n"
        "                  FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_MAT.ITEM_ENTRADA I\n"
        "                 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA_ENTRADA\n"
        "                   AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        "                   AND I.CODIGO_MATERIAL = :MATERIAL) X) Y");
}

// Leaves out the row being posted. Otherwise the old value of an edited row would be counted
// against its new one, and a fully distributed item could not be changed. NVL gives 0 when there
// is no other row.
QString OutrasDistribuicoes()
{
    return QStringLiteral("SELECT /*PRG #1757*/ NVL(SUM(VALOR), 0) TOTAL FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
                          " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO\n"
                          "   AND SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                          "   AND ID_OBJETO_CUSTO_ITEM_ENTRADA <> :ID_OBJETO_CUSTO_ITEM_ENTRADA");
}

// The parameter has the name of the key column of the distribution rows, because the query is
// bound to them as a detail: its value comes from the current row.
QString ViagemDespesa()
{
    return QStringLiteral("select t.id_cte_viagem, t.id_cte_viagem_despesa from norva_fis.cte_viagem_despesa t\n"
                          "WHERE t.id_objeto_custo_item_entrada = :id_objeto_custo_item_entrada");
}

// Follows the invoice's deliveries to the purchase orders, their purchase processes and the
// requests that carry a service order. Passing 0 as the order lifts the last filter and returns
// all the linked orders.
QString VerificaOrdemServicoIndustrial()
{
    return QStringLiteral(
        "SELECT /*PRG #1757*/ DISTINCT SC.SEQUENCIAL_ORDEM_SERVICO\n"
        "  FROM norva_mat.ordem_compra_entregue OE, norva_mat.ordem_compra OC, norva_mat.processo_compra PC, norva_mat.solicitacao_compra SC\n"
        " WHERE OE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
        "   AND OC.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA AND OC.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA\n"
        "   AND PC.ANO_PROCESSO = OC.ANO_PROCESSO AND PC.NUMERO_PROCESSO = OC.NUMERO_PROCESSO\n"
        "   AND SC.ANO_PROCESSO = PC.ANO_PROCESSO AND SC.NUMERO_PROCESSO = PC.NUMERO_PROCESSO\n"
        "   AND SC.SEQUENCIAL_ORDEM_SERVICO IS NOT NULL\n"
        "   AND (SC.SEQUENCIAL_ORDEM_SERVICO = :sequencial_ordem_servico OR :sequencial_ordem_servico = 0)\n"
        " ORDER BY SC.SEQUENCIAL_ORDEM_SERVICO");
}

// Matches the invoice's items with the receptions of the same company and invoice number. The
// outer join keeps a row whose warehouse has no entry in the view, with an empty name. The order
// matters, since the check compares only the first row, the one with the lowest reception item
// key.
QString ValidaNotaAlmoxarifado()
{
    return QStringLiteral(
        "SELECT /*PRG #1757*/ IR.CODIGO_ALMOXARIFADO ALMOXARIFADO_RECEPCAO, A.NOME NOME_ALMOXARIFADO, N.NOTA_ENTRADA, N.SERIE, N.DATA_EMISSAO,\n"
        "       I.CODIGO_MATERIAL\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_MAT.ITEM_ENTRADA I, NORVA_VEN.ITEM_RECEPCAO_PRODUTO IR, NORVA_VEN.RECEPCAO_PRODUTO R,\n"
        "       NORVA_MAT.V_ALMOXARIFADO A\n"
        " WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND N.NOTA_ENTRADA = :NOTA_ENTRADA\n"
        "   AND N.SERIE = :SERIE\n"
        "   AND N.CODIGO_FORNECEDOR = :ENTIDADE\n"
        "   AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND R.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND R.NUMERO_NOTA_ENTRADA = N.NOTA_ENTRADA\n"
        "   AND IR.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO\n"
        "   AND IR.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO\n"
        "   AND A.CODIGO_ALMOXARIFADO(+) = IR.CODIGO_ALMOXARIFADO\n"
        " ORDER BY IR.ID_ITEM_RECEPCAO_PRODUTO");
}

// Gives a row when both the group and the family of the material are the ones set as fuel for the
// company, else none; the caller tests only for emptiness.
QString MaterialFamiliaCombustivel()
{
    return QStringLiteral(" SELECT /*PRG #1757 */ 1\n"
                          "   FROM NORVA_MAT.MATERIAL M, NORVA_FRO.PARAMETRO_EMPRESA P\n"
                          "  WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
                          "    AND M.CODIGO_GRUPO = P.CODIGO_GRUPO_COMBUSTIVEL\n"
                          "    AND M.CODIGO_FAMILIA = P.CODIGO_FAMILIA_COMBUSTIVEL\n"
                          "    AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

QString InformarEquipamentoItem()
{
    return QStringLiteral("Select /*PRG #1757*/ INFORMAR_EQUIPAMENTO_ITEM from norva_mat.categoria_nota_entrada c\n"
                          " where c.sequencial_categoria_entrada = :categoria_entrada");
}

// Clears the reference only, so the trip expense itself stays on record after its distribution row
// is deleted.
QString DesvinculaDespesa()
{
    return QStringLiteral("begin\n"
                          "   update norva_fis.cte_viagem_despesa\n"
                          "   set id_objeto_custo_item_entrada = null \n"
                          "   where id_cte_viagem_despesa = :id_cte_viagem_despesa;\n"
                          "end;  ");
}

// Run in a transaction of its own: the block itself commits nothing.
QString AtualizarDistribuicaoFinanceira()
{
    return QStringLiteral("BEGIN\n"
                          " NORVA_MAT.PKG_ITEM_ENTRADA.atualizar_distribuicao_financ(:SEQUENCIAL_ITEM_ENTRADA); \n"
                          "END;");
}

// Works on the server, past the cached rows of Q_Objeto_Custo_Empenho, so the caller has to reopen
// that dataset to see the result.
QString IncluirDistribuicaoTabela()
{
    return QStringLiteral("BEGIN\n"
                          "  norva_ger.pkg_tabela_rateio_item.incluir_distribuicao_entrada(:p_id_tabela_rateio, :p_codigo_almoxarifado,\n"
                          "                                                                :p_codigo_material, :p_sequencial_nota_entrada);\n"
                          "END;");
}

QString PesquisaTabelaRateio()
{
    return QStringLiteral("SELECT /*PRG #1757*/ T.ID_TABELA_RATEIO \"Tabela\", T.DESCRICAO \"Descrição\"\n"
                          "  FROM NORVA_GER.TABELA_RATEIO T\n"
                          " ORDER BY T.DESCRICAO");
}

// The asset of a code, the invoice's company first.
QString BemDistribuicao()
{
    // There is no filter by company, only a preference: an asset of another company is taken when
    // the invoice's company has none under that code. The caller reads just the first row, so the
    // order decides which asset is stored.
    return QStringLiteral("SELECT /*PRG #1757*/ B.ID_BEM, B.DATA_BAIXA FROM NORVA_FIS.BEM B\n"
                          " WHERE B.CODIGO_BEM = :CODIGO_BEM\n"
                          " ORDER BY CASE WHEN B.CODIGO_EMPRESA = :CODIGO_EMPRESA THEN 0 ELSE 1 END, B.ID_BEM");
}

// The caller looks only at the first row, so the asset with the lowest key tells whether the cost
// object counts as written off.
QString BemDoObjetoCusto()
{
    return QStringLiteral("SELECT /*PRG #1757*/ B.ID_BEM, B.DATA_BAIXA FROM NORVA_FIS.BEM B\n"
                          " WHERE B.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO\n"
                          " ORDER BY B.ID_BEM");
}

// A row means that the account is linked to the cost object and that the object is active; an
// inactive object gives the same empty result as an unlinked one.
QString ObjetoCustoDaConta()
{
    return QStringLiteral("SELECT /*PRG #1757*/ 1 FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X, NORVA_GER.OBJETO_CUSTO O\n"
                          " WHERE X.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL\n"
                          "   AND X.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO\n"
                          "   AND O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO\n"
                          "   AND O.ATIVO = 1");
}

// An active financial commitment of an expense or investment group that is a last-level
// account of the invoice's company (or of a company it is a branch of), kept by the invoice's
// references to the related invoices' cost accounts (1) or the material's stock-expense
// account of its family and group (2).
QString ContaDistribuicaoValida(double referenciada)
{
    // The common conditions apply in every mode. POSSUI_FILHOS = 0 is what limits the choice to
    // accounts without sub-accounts.
    QString sql = QStringLiteral(
        "SELECT /*PRG #1757*/ 1\n"
        "  FROM NORVA_GER.EMPENHO E, NORVA_GER.GRUPO_EMPENHO G, NORVA_FIS.CONTA_CONTABIL CC\n"
        " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
        "   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
        "   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')\n"
        "   AND CC.CONTA = E.CODIGO_EMPENHO AND CC.CODIGO_GRUPO_EMPENHO = G.CODIGO_GRUPO_EMPENHO\n"
        "   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))\n"
        "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n");
    // The text's parameters change with this value: only mode 1 uses :SEQUENCIAL_NOTA_ENTRADA and
    // only mode 2 uses :CODIGO_MATERIAL. Any other value adds no restriction.
    if (referenciada == 1)
        sql += QStringLiteral("   AND CC.CODIGO_CONTA_CONTABIL IN (SELECT NC.CODIGO_CONTA_CONTABIL FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS DR, NORVA_MAT.NOTA_ENTRADA_CUSTO NC\n"
                              "                                   WHERE DR.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                              "                                     AND NC.SEQUENCIAL_NOTA_ENTRADA = DR.NOTA_ENTRADA_RELACIONADA)\n");
    else if (referenciada == 2)
        sql += QStringLiteral("   AND CC.CODIGO_CONTA_CONTABIL IN (SELECT GC.conta_despesa_estoque FROM NORVA_MAT.GRUPO_CONTA_CONTABIL GC, NORVA_MAT.MATERIAL M\n"
                              "                                   WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL AND GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA\n"
                              "                                     AND GC.CODIGO_GRUPO = M.CODIGO_GRUPO AND GC.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n");
    return sql;
}

} // namespace NotaEntradaItemSQL

using namespace TributosItem;

namespace {

// Creates the dialog on first use and keeps it in its global pointer for later calls. It has no
// owner, so closing the item window does not free it. The checks before posting use this same
// instance and read which of its groups are visible.
TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo& DialogoCusto()
{
    if (!F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo)
        F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = new TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(nullptr);
    return *F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
}


// Rounds to cents. Both sides of the balance comparison go through it, so a leftover fraction of a
// cent cannot refuse a row that uses up the balance exactly.
double DinheiroDistribuicao(double v) { return Arredonda(2, v); }
} // namespace

// ---- the data sets and the controls ----------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::LigaDistribuicao()
{
    using namespace NotaEntradaItemSQL;
    // All the wiring of the tab is done here, so it has to run before any of these datasets is
    // opened: their parameters are filled by the BeforeOpen handlers set below.
    UPD_Objeto_Custo_Empenho.Name(QStringLiteral("UPD_Objeto_Custo_Empenho"));
    UPD_Objeto_Custo_Empenho.InsertSQL.Text(ObjetoCustoEmpenhoInclusao());
    UPD_Objeto_Custo_Empenho.ModifySQL.Text(ObjetoCustoEmpenhoAlteracao());
    UPD_Objeto_Custo_Empenho.DeleteSQL.Text(ObjetoCustoEmpenhoExclusao());
    // Posted rows stay in memory until the updates are applied, and the update object then turns
    // each one into the insert, update or delete text given above.
    Q_Objeto_Custo_Empenho.CachedUpdates(true);
    Q_Objeto_Custo_Empenho.UpdateObject(&UPD_Objeto_Custo_Empenho);
    Q_Objeto_Custo_Empenho.BeforeOpen = [this](TDataSet* d) { Q_Objeto_Custo_EmpenhoBeforeOpen(d); };
    Q_Objeto_Custo_Empenho.AfterOpen = [this](TDataSet* d) { Q_Objeto_Custo_EmpenhoAfterOpen(d); };
    Q_Objeto_Custo_Empenho.AfterInsert = [this](TDataSet* d) { Q_Objeto_Custo_EmpenhoAfterInsert(d); };
    Q_Objeto_Custo_Empenho.BeforePost = [this](TDataSet* d) { Q_Objeto_Custo_EmpenhoBeforePost(d); };
    Q_Objeto_Custo_Empenho.BeforeDelete = [this](TDataSet* d) { Q_Objeto_Custo_EmpenhoBeforeDelete(d); };
    DS_Objeto_Custo_Empenho.Name(QStringLiteral("DS_Objeto_Custo_Empenho"));
    DS_Objeto_Custo_Empenho.DataSet(&Q_Objeto_Custo_Empenho);
    Q_Total_Custo.Name(QStringLiteral("Q_Total_Custo"));
    Q_Total_Custo.SQL.Text(TotalCustoItem());
    // The totals depend on the item's current values, so they are handed over at each opening.
    // Closing and reopening the query is the way to refresh the balance.
    Q_Total_Custo.BeforeOpen = [this](TDataSet* d) { Q_Total_CustoBeforeOpen(d); };
    Q_Total_Custo.AfterOpen = [this](TDataSet* d) { Q_Total_CustoAfterOpen(d); };
    DS_Total_Custo.Name(QStringLiteral("DS_Total_Custo"));
    DS_Total_Custo.DataSet(&Q_Total_Custo);
    // The expenses follow the current distribution row.
    Q_Viagem_Despesa.Name(QStringLiteral("Q_Viagem_Despesa"));
    Q_Viagem_Despesa.SQL.Text(ViagemDespesa());
    // Makes the expenses a detail of the distribution: moving to another row selects that row's
    // expenses, which the delete handler relies on.
    Q_Viagem_Despesa.DataSource(&DS_Objeto_Custo_Empenho);
    DS_Viagem_Despesa.Name(QStringLiteral("DS_Viagem_Despesa"));
    DS_Viagem_Despesa.DataSet(&Q_Viagem_Despesa);
    Q_VerificaOrdemServicoIndustrial.Name(QStringLiteral("Q_VerificaOrdemServicoIndustrial"));
    Q_VerificaOrdemServicoIndustrial.SQL.Text(VerificaOrdemServicoIndustrial());
    Q_ValidaNotaAlmoxarifado.Name(QStringLiteral("Q_ValidaNotaAlmoxarifado"));
    // The namespace must be spelled out: inside the class the bare name would find the method
    // ValidaNotaAlmoxarifado and not the query text.
    Q_ValidaNotaAlmoxarifado.SQL.Text(NotaEntradaItemSQL::ValidaNotaAlmoxarifado());

    b_add_obj_custo_empenho->OnClick = [this](TObject* s) { b_add_obj_custo_empenhoClick(s); };
    b_modify_obj_custo_empenho->OnClick = [this](TObject* s) { b_modify_obj_custo_empenhoClick(s); };
    b_exc_obj_custo_empenho->OnClick = [this](TObject* s) { b_exc_obj_custo_empenhoClick(s); };
    btnDespesa->OnClick = [this](TObject* s) { btnDespesaClick(s); };
    Adiciona1->OnClick = [this](TObject* s) { Adiciona1Click(s); };
    Modifica1->OnClick = [this](TObject* s) { Modifica1Click(s); };
    Exclui1->OnClick = [this](TObject* s) { Exclui1Click(s); };
    Despesa1->OnClick = [this](TObject* s) { Despesa1Click(s); };
    cxGridDistribuicao->PopupMenu(PopupMenu2);
    cxGridDistribuicaoDBTableView1->OnDblClick = [this](TObject* s) { cxGridDistribuicaoDBTableView1DblClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
    Edit2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Edit2KeyDown(s, k, sh); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    // The columns are chosen each time the page is shown, so a change of material or category made
    // on another page is picked up.
    TabSheet2->OnShow = [this](TObject* s) { TabSheet2Show(s); };
}

// Ties the rows to the item's warehouse, material and invoice at the moment of opening. Later
// changes to the item have no effect until the dataset is reopened. Without an item dataset the
// three values are zero.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoBeforeOpen(TDataSet*)
{
    const TQuery* item = MainTable;
    Q_Objeto_Custo_Empenho.ParamByName(QStringLiteral("ALMOXARIFADO")).AsFloat(item ? NumeroCampo(*item, QStringLiteral("codigo_almoxarifado")) : 0);
    Q_Objeto_Custo_Empenho.ParamByName(QStringLiteral("MATERIAL")).AsFloat(item ? NumeroCampo(*item, QStringLiteral("codigo_material")) : 0);
    Q_Objeto_Custo_Empenho.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(item ? NumeroCampo(*item, QStringLiteral("sequencial_nota_entrada")) : 0);
}

// Formats are set at each opening, and through FindField, so a column that the query does not
// bring is passed over instead of raising an error.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoAfterOpen(TDataSet*)
{
    const std::pair<const char*, const char*> formatos[] = {
        {"Valor", ",0.00"}, {"QUANTIDADE_COMBUSTIVEL", "##,###,##0.00"}, {"KM_ATUAL", "##,###,##0"}, {"quantidade_os_manutencao", "###,###,##0.00"}};
    for (const auto& [campo, formato] : formatos)
        if (TField* f = Q_Objeto_Custo_Empenho.FindField(QLatin1String(campo))) f->DisplayFormat(QLatin1String(formato));
}

// Sends the discount as it stands in the item's dataset, because the query deliberately leaves
// this item's stored discount out of its sum.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Total_CustoBeforeOpen(TDataSet*)
{
    Q_Total_Custo.ParamByName(QStringLiteral("VALOR_DESCONTO")).AsFloat(NumeroItem("valor_desconto_item"));
    Q_Total_Custo.ParamByName(QStringLiteral("MATERIAL")).AsFloat(NumeroItem("codigo_material"));
    Q_Total_Custo.ParamByName(QStringLiteral("NOTA_ENTRADA")).AsFloat(NumeroItem("sequencial_nota_entrada"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Total_CustoAfterOpen(TDataSet*)
{
    for (const char* c : {"Valor_Distribuido", "A_Distribuir"})
        if (TField* f = Q_Total_Custo.FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral(",0.00"));
}

// ---- the tab at show ---------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::ConfiguraAbaDistribuicao()
{
    // The distribution is reopened before the expenses because they are read for its current row.
    // The totals are read again too, so that the balance belongs to the item now shown.
    Q_Objeto_Custo_Empenho.Close();
    Q_Objeto_Custo_Empenho.Open();
    Q_Viagem_Despesa.Close();
    Q_Viagem_Despesa.Open();
    Q_Total_Custo.Close();
    Q_Total_Custo.Open();
    // Under the unified chart a distribution row points at an accounting account, otherwise at a
    // commitment; the same column serves both, and only its caption changes.
    const bool unificado = plano_contas_unificado == 1;
    Panel5->Visible(unificado);
    cxGridDistribuicaoDBTableView1->GetColumnByFieldName(QStringLiteral("CODIGO_EMPENHO"))
        ->Caption(unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // An invoice of origin "R" has the whole page disabled, so its distribution cannot be edited
    // from the tab.
    if (TextoNota("ORIGEM") == QLatin1String("R")) TabSheet2->Enabled(false);
    // The expense command is available under the same conditions as deletion, so the delete
    // button's state must be set before this runs.
    btnDespesa->Enabled(b_exc_obj_custo_empenho->Enabled());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::TabSheet2Show(TObject*)
{
    auto cat = Consulta(NotaEntradaItemSQL::InformarEquipamentoItem(), {{"categoria_entrada", Variant(NumeroNota("SEQUENCIAL_CATEGORIA_ENTRADA"))}});
    // Both conditions are needed: the material is a fuel of the company and the invoice's category
    // asks for the equipment. A fuel in another category shows neither quantity nor mileage.
    const bool combustivel = MaterialFamiliaCombustivel() && NumeroCampo(*cat, QStringLiteral("INFORMAR_EQUIPAMENTO_ITEM")) == 1;
    const bool os = NumeroNota("EXIGE_OS_MNT_APLICACAO_DIRETA") == 1;
    TcxGridDBTableView& v = *cxGridDistribuicaoDBTableView1;
    // The columns are looked up by field name and used without a test, so the grid must keep a
    // column for each of these names.
    for (const char* c : {"QUANTIDADE_COMBUSTIVEL", "KM_ATUAL"}) v.GetColumnByFieldName(QLatin1String(c))->Visible(combustivel);
    for (const char* c : {"NUM_OS_SERVICO", "QUANTIDADE_OS_MANUTENCAO"}) v.GetColumnByFieldName(QLatin1String(c))->Visible(os);
}

// The query text has the same name as this method, hence the namespace prefix; the bare name would
// call the method itself.
bool TF_Nota_Entrada_Detalhe_Item_Novo::MaterialFamiliaCombustivel()
{
    return !Consulta(NotaEntradaItemSQL::MaterialFamiliaCombustivel(),
                     {{"CODIGO_MATERIAL", Variant(NumeroItem("CODIGO_MATERIAL"))}, {"CODIGO_EMPRESA", Variant(NumeroNota("CODIGO_EMPRESA"))}})
                ->IsEmpty();
}

// ---- the quiet save ------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemDistribuicao()
{
    // Saves the item before the distribution works on it, with the BeforePost gate switched off,
    // and leaves it in edit afterwards. Commands of the tab call this first because the
    // distribution rows and the server packages refer to the item by its keys.
    TQuery& item = *MainTable;
    // Puts the item in edit even when nothing was changed, so the save has a record to post.
    if (!EmEdicao(&item)) item.Edit();
    // The handler is kept in a member and put back by repoe. A nested call would overwrite it with
    // the empty one, so this method must not be entered again while a save is running.
    eventoBefore = item.BeforePost;
    item.BeforePost = nullptr;
    // Has to run on success and on failure alike: if the handler were not put back, later posts of
    // the item would skip their checks without notice.
    auto repoe = [&] {
        item.BeforePost = eventoBefore;
        // Goes back to edit so that the user can continue with the item after the save; a closed
        // dataset is left closed.
        if (item.Active() && !EmEdicao(&item)) item.Edit();
    };
    try {
        // The detail window's completion of the item's derived columns runs in the gate's stead.
        if (ContextoDetalheEntrada() && &ContextoDetalheEntrada()->Q_Item_Entrada == &item) ContextoDetalheEntrada()->AntesGravarItem();
        Grava();
    } catch (...) {
        repoe();
        // The error goes on to the caller, so a command stops before it touches the distribution
        // of an item that was not saved.
        throw;
    }
    repoe();
}

// ---- the commands --------------------------------------------------------------------------------------

namespace {
// The material edit and the product look-up are open again once no row is left.
void LiberaMaterial(TF_Nota_Entrada_Detalhe_Item_Novo& j)
{
    // Each row received the material code when it was inserted, so changing the material while
    // rows exist would leave them on the old one. A closed dataset counts as having no rows.
    const bool vazio = !j.Q_Objeto_Custo_Empenho.Active() || j.Q_Objeto_Custo_Empenho.IsEmpty();
    j.DBEdit1->Enabled(vazio);
    j.b_fornecedor->Enabled(vazio);
}
} // namespace

// The order of the steps matters: the warehouse is checked, the item saved, the balance read again
// from the saved item, the receptions compared, and only then does the dialog insert the row. A
// step that fails leaves no new row behind.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_add_obj_custo_empenhoClick(TObject*)
{
    // The popup menu arrives here through Click(), so the button's state is tested again instead
    // of relying on the screen.
    if (!b_add_obj_custo_empenho->Enabled()) return;
    // The warehouse must exist for the company and the material.
    if (NumeroItem("CODIGO_ALMOXARIFADO") > 0) {
        // Asks for the name by warehouse, company and material together; an empty name means that
        // the combination does not exist. The detail context must be present here.
        const QString nome =
            ContextoDetalheEntrada()->NomeAlmoxarifado(NumeroItem("CODIGO_ALMOXARIFADO"), NumeroNota("CODIGO_EMPRESA"), NumeroItem("CODIGO_MATERIAL"));
        if (nome.isEmpty()) {
            // The focus goes back to the material and the application type is unticked before the
            // command ends, so the user can correct the item. Nothing has been saved yet at this
            // point.
            FocaSeVisivel(DBEdit1);
            cbTipoAplicacao->Checked(false);
            Abort();
        }
    }
    // The item is saved first.
    GravaItemDistribuicao();
    // Nothing left to distribute refuses a new row.
    Q_Total_Custo.Close();
    // Read again after the save because the balance depends on the item's stored values.
    // AfterInsert also takes its default value from this result.
    Q_Total_Custo.Open();
    // Both conditions are needed. With 205 of 205 distributed the balance is 0 and the command is
    // refused; an item with value 0 and nothing distributed still gets its first row.
    if (NumeroCampo(Q_Total_Custo, QStringLiteral("a_distribuir")) == 0 && NumeroCampo(Q_Total_Custo, QStringLiteral("valor_distribuido")) > 0)
        Recusa(QStringLiteral("Não há mais Saldo a ser Distribuído!!!"), mtWarning);
    // The warehouse against the receptions.
    ValidaNotaAlmoxarifado();
    // The new distribution row in its dialog.
    if (!Q_Objeto_Custo_Empenho.Active()) Q_Objeto_Custo_Empenho.Open();
    // The insertion made by the dialog fires AfterInsert, which fills the key, the remaining
    // balance and the item's identifiers.
    DialogoCusto().NovoRegistro(Q_Objeto_Custo_Empenho);
    // The material edit follows the rows.
    LiberaMaterial(*this);
}

// Prepares a new row so that accepting it unchanged distributes the rest of the item.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoAfterInsert(TDataSet*)
{
    TQuery& o = Q_Objeto_Custo_Empenho;
    // The key is drawn at insertion and not at saving, because the check before posting already
    // uses it to leave this row out of the sum of the others.
    o.FieldByName(QStringLiteral("id_objeto_custo_item_entrada")).AsFloat(ProximoSequencial(QStringLiteral("norva_mat.sq_objeto_custo_item_entrada")));
    // Proposes the whole remaining balance: with 105 left, the row starts at 105. Q_Total_Custo
    // must have been reopened before the insertion.
    o.FieldByName(QStringLiteral("valor")).AsFloat(NumeroCampo(Q_Total_Custo, QStringLiteral("a_distribuir")));
    // Copies the item's identifiers, by which the row will be found again when the dataset is
    // reopened.
    for (const char* c : {"codigo_material", "codigo_almoxarifado", "sequencial_nota_entrada"}) o.FieldByName(QLatin1String(c)).Value(Item(c).Value());
}

// Saves the item first, as when adding, but does not check the balance here; the value is checked
// when the row is posted.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_modify_obj_custo_empenhoClick(TObject*)
{
    if (!b_modify_obj_custo_empenho->Enabled()) return;
    GravaItemDistribuicao();
    // The button and the rows are tested a second time because the save in between may have
    // changed them. With no row there is nothing to edit.
    if (!b_modify_obj_custo_empenho->Enabled() || !Q_Objeto_Custo_Empenho.Active() || Q_Objeto_Custo_Empenho.IsEmpty()) return;
    DialogoCusto().AlteraRegistro(Q_Objeto_Custo_Empenho);
}

// The only one of the three row commands that does not save the item first. Afterwards the
// material edit is opened again if the last row has gone.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_exc_obj_custo_empenhoClick(TObject*)
{
    if (!b_exc_obj_custo_empenho->Enabled() || !Q_Objeto_Custo_Empenho.Active() || Q_Objeto_Custo_Empenho.IsEmpty()) return;
    DialogoCusto().ExcluiRegistro(Q_Objeto_Custo_Empenho);
    LiberaMaterial(*this);
}

// Menu items and the double click go through the buttons, so the conditions and the steps of each
// command exist in one place.
void TF_Nota_Entrada_Detalhe_Item_Novo::Adiciona1Click(TObject*) { b_add_obj_custo_empenho->Click(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::Modifica1Click(TObject*) { b_modify_obj_custo_empenho->Click(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::Exclui1Click(TObject*) { b_exc_obj_custo_empenho->Click(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::Despesa1Click(TObject*) { btnDespesa->Click(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cxGridDistribuicaoDBTableView1DblClick(TObject*) { b_modify_obj_custo_empenho->Click(); }

// ---- the row's checks --------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoBeforePost(TDataSet*)
{
    using namespace NotaEntradaItemSQL;
    TQuery& o = Q_Objeto_Custo_Empenho;
    // The dialog's visible groups decide which checks apply, so it must have been set up for this
    // row before the post.
    TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo& dlg = DialogoCusto();
    auto n = [&o](const char* c) { return NumeroCampo(o, QLatin1String(c)); };
    // The other rows of the item, this one left out by its key.
    {
        auto outros = Consulta(OutrasDistribuicoes(),
                               {{"CODIGO_MATERIAL", Variant(NumeroItem("CODIGO_MATERIAL"))},
                                {"CODIGO_ALMOXARIFADO", Variant(NumeroItem("CODIGO_ALMOXARIFADO"))},
                                {"SEQUENCIAL_NOTA_ENTRADA", Variant(NumeroItem("SEQUENCIAL_NOTA_ENTRADA"))},
                                {"ID_OBJETO_CUSTO_ITEM_ENTRADA", Variant(n("ID_OBJETO_CUSTO_ITEM_ENTRADA"))}});
        // The ceiling is built from the item's own columns, apart from the a_distribuir figure,
        // and takes no discount share off. Merchandise 200, expenses 10, IPI 8, freight 5 and ICMS
        // ST 12, with 100 on other rows, leave 135: a row of 135.00 passes and 135.01 is refused.
        // Decimal keeps the sum free of binary fractions.
        const Decimal saldo = Decimal::FromDouble(NumeroItem("VALOR_MERCADORIA")) + Decimal::FromDouble(NumeroItem("DESPESAS_ACESSORIAS")) +
                              Decimal::FromDouble(NumeroItem("VALOR_IPI")) + Decimal::FromDouble(NumeroItem("VALOR_FRETE")) -
                              Decimal::FromDouble(NumeroCampo(*outros, QStringLiteral("TOTAL"))) + Decimal::FromDouble(NumeroItem("VALOR_ICMS_ST"));
        if (DinheiroDistribuicao(n("VALOR")) > DinheiroDistribuicao(saldo.ToDouble())) Recusa(QStringLiteral("Valor maior que saldo a ser Distribuído!!!"), mtWarning);
    }
    // The asset must be in use.
    if (dlg.DBEdit4->Visible()) {
        // DBEdit4 here is the dialog's edit for the asset code, not this window's control of the
        // same name. The check applies only while the dialog shows it.
        const QString codigo = o.FieldByName(QStringLiteral("CODIGO_BEM")).AsString().trimmed();
        // Both start empty and stay so for a blank or unknown code, which the test on bem then
        // refuses.
        Variant bem, baixa;
        if (!codigo.isEmpty()) {
            auto b = Consulta(BemDistribuicao(), {{"CODIGO_BEM", Variant(codigo)}, {"CODIGO_EMPRESA", Variant(NumeroNota("CODIGO_EMPRESA"))}});
            if (!b->IsEmpty()) {
                bem = b->FieldByName(QStringLiteral("ID_BEM")).Value();
                baixa = b->FieldByName(QStringLiteral("DATA_BAIXA")).Value();
            }
        }
        // Stored before the tests, so an asset found for an earlier code is not kept when the new
        // code finds none.
        o.FieldByName(QStringLiteral("ID_BEM")).Value(bem);
        if (bem.IsNullOrEmpty()) Recusa(QStringLiteral("É obrigatório a escolha um patrimônio.!"), mtWarning, dlg.DBEdit4);
        if (!baixa.IsNullOrEmpty()) Recusa(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."), mtError);
        // The cost object may itself belong to an asset, so its write-off is checked as well. An
        // object without an asset passes.
        if (n("CODIGO_OBJETO_CUSTO") != 0) {
            auto b = Consulta(BemDoObjetoCusto(), {{"CODIGO_OBJETO_CUSTO", Variant(n("CODIGO_OBJETO_CUSTO"))}});
            if (!b->IsEmpty() && !b->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull())
                Recusa(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. Por favor verifique."),
                       mtError);
        }
    }
    // Under the unified chart the account must take the cost object.
    if (dlg.plano_contas_unificado == 1) {
        // Must run before Q_ContaContabil is read, so that the tests below concern the account of
        // this row.
        dlg.verifica_conta_contabil(n("CODIGO_EMPENHO"));
        TQuery& conta = dlg.Q_ContaContabil;
        // Only an account with linked cost objects restricts the choice; the row's object must
        // then be one of the active linked ones. An account without links accepts any object at
        // this step.
        if (!conta.IsEmpty() && NumeroCampo(conta, QStringLiteral("possui_objeto_custo")) >= 1 &&
            Consulta(ObjetoCustoDaConta(), {{"CODIGO_CONTA_CONTABIL", conta.FieldByName(QStringLiteral("codigo_conta_contabil")).Value()},
                                            {"CODIGO_OBJETO_CUSTO", Variant(n("CODIGO_OBJETO_CUSTO"))}})
                ->IsEmpty())
            Recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), mtError);
        // An account that takes no cost centre has the object cleared silently and the row goes
        // on. This comes after the link test, which therefore still sees the object the user
        // entered.
        if (!conta.IsEmpty() && NumeroCampo(conta, QStringLiteral("possui_centro_custo")) == 0 && !o.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).IsNull())
            o.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        // A row without an account skips this last test.
        if (!o.FieldByName(QStringLiteral("CODIGO_EMPENHO")).IsNull()) {
            const double referenciada = NotaEntradaItemCusto::ReferenciadaDaNota();
            // The text has different parameters by mode, so the four values are offered by name
            // together with the text itself and not bound directly.
            const QString sql = ContaDistribuicaoValida(referenciada);
            if (Consulta(sql, NotaEntradaSubDialogos::ValoresNomeados(sql, {{QStringLiteral("CODIGO_EMPENHO"), Variant(n("CODIGO_EMPENHO"))},
                                             {QStringLiteral("CODIGO_EMPRESA"), Variant(NumeroNota("CODIGO_EMPRESA"))},
                                             {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(NumeroNota("SEQUENCIAL_NOTA_ENTRADA"))},
                                             {QStringLiteral("CODIGO_MATERIAL"), Variant(NumeroItem("CODIGO_MATERIAL"))}}))
                    ->IsEmpty())
                Recusa(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no "
                                      "cadastro de Plano de Contas! "),
                       mtError);
        }
    }
    // A fuel needs its quantity and mileage.
    if (dlg.gpbFrotas->Visible() && (n("QUANTIDADE_COMBUSTIVEL") <= 0 || n("KM_ATUAL") < 1))
        Recusa(QStringLiteral("O Material pertence a um Grupo da Família combustível. ") + QLatin1Char('\r') +
                   QStringLiteral("Os campos Quantidade e KM Atual são obrigatórios!"),
               mtWarning);
    // The category's maintenance order.
    if (dlg.grpManutencaoIndustrial->Visible() && TextoNota("SITUACAO") != QLatin1String("F")) {
        // The order and its quantity are both required, and the number is tested first, so the
        // user is sent to one missing field at a time.
        if (n("NUM_OS_MANUTENCAO_INDUSTRIAL") == 0)
            Recusa(QStringLiteral("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!"), mtWarning);
        if (n("quantidade_os_manutencao") == 0)
            Recusa(QStringLiteral("Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na distribuição financeira do item!"),
                   mtWarning);
        // Closed before the parameters change, so the list always belongs to the current invoice.
        TQuery& os = Q_VerificaOrdemServicoIndustrial;
        os.Close();
        os.ParamByName(QStringLiteral("sequencial_nota_entrada")).AsFloat(NumeroNota("SEQUENCIAL_NOTA_ENTRADA"));
        // 0 asks for all the orders linked to the invoice, so that the number typed can be looked
        // up among them.
        os.ParamByName(QStringLiteral("sequencial_ordem_servico")).AsFloat(0);
        os.Open();
        // With orders 10 and 12 linked, number 11 is refused. An invoice whose purchases lead to
        // no service order gives an empty list, and any number is then accepted.
        if (!os.IsEmpty() && !os.Locate(QStringLiteral("SEQUENCIAL_ORDEM_SERVICO"), Variant(n("NUM_OS_MANUTENCAO_INDUSTRIAL")), {}))
            Recusa(QStringLiteral("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item que esteja relacionado "
                                  "com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!"),
                   mtWarning);
    }
    // The unit cost as now distributed.
    ValorUnitarioAntigo = NumeroItem("VALOR_UNITARIO");
}

// Undoes the link while the row still exists, since the expense query follows the current row and
// would lose it after the deletion. Without this the expense would keep the key of a row that is
// gone. A row with no expense needs nothing.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoBeforeDelete(TDataSet*)
{
    if (!Q_Viagem_Despesa.Active() || Q_Viagem_Despesa.IsEmpty()) return;
    Executa(NotaEntradaItemSQL::DesvinculaDespesa(), {{"id_cte_viagem_despesa", Q_Viagem_Despesa.FieldByName(QStringLiteral("id_cte_viagem_despesa")).Value()}});
}

// ---- the apportioning table -----------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton1Click(TObject*)
{
    // An empty result means that nothing was chosen, and the code already typed is kept.
    const Variant escolhida = NotaEntradaSubDialogos::Pesquisa2(NotaEntradaItemSQL::PesquisaTabelaRateio(), 1, 2, 1);
    if (escolhida.IsNullOrEmpty()) return;
    Edit2->Text(escolhida.ToString());
    // Called directly because setting the text from code does not make the edit lose the focus, so
    // its exit event would not look the description up.
    Edit2Exit(Edit2);
}

// Looks the description up for the caption, which the confirmation in SpeedButton2Click then
// quotes. An unknown code blanks the caption; an empty edit leaves the previous one in place.
void TF_Nota_Entrada_Detalhe_Item_Novo::Edit2Exit(TObject*)
{
    if (Edit2->Text().trimmed().isEmpty()) return;
    const Variant d = BuscaValor(QStringLiteral("NORVA_GER.TABELA_RATEIO"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_TABELA_RATEIO"), QString(),
                                 Variant(Edit2->Text().trimmed()));
    Label29->Caption(d.IsNullOrEmpty() ? QString() : d.ToString());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edit2KeyDown(TObject*, Word& Key, TShiftState)
{
    // The key opens the same search as the button, and only while the button is enabled.
    if (Key == 114 && SpeedButton1->Enabled()) SpeedButton1->Click();
}

// Applies the typed table to the item. The item is saved before anything is asked, so answering no
// to the question still leaves the item saved.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton2Click(TObject*)
{
    GravaItemDistribuicao();
    if (Edit2->Text().trimmed().isEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") + Label29->Caption() + QStringLiteral("?"), mtConfirmation,
                   mbYesNo, 0) != mrYes)
        return;
    // A text that is not a number ends here with a conversion error, before the transaction
    // starts.
    bool ok = false;
    const double tabela = Edit2->Text().trimmed().toDouble(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'") + Edit2->Text().trimmed() + QStringLiteral("' is not a valid integer value"));
    ExecutaTransacao(NotaEntradaItemSQL::IncluirDistribuicaoTabela(), {{"p_id_tabela_rateio", Variant(tabela)},
                                                                       {"p_codigo_almoxarifado", Variant(NumeroItem("CODIGO_ALMOXARIFADO"))},
                                                                       {"p_codigo_material", Variant(NumeroItem("CODIGO_MATERIAL"))},
                                                                       {"p_sequencial_nota_entrada", Variant(NumeroNota("SEQUENCIAL_NOTA_ENTRADA"))}});
    // The server call bypasses the cached dataset, so it is reopened to show the resulting rows.
    Q_Objeto_Custo_Empenho.Close();
    Q_Objeto_Custo_Empenho.Open();
}

// ---- trip expenses and the package's redistribution -----------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::btnDespesaClick(TObject*)
{
    // The item is saved before the expense window opens, so the rows created there refer to an
    // item that exists in the database.
    GravaItemDistribuicao();
    // Run after success and after failure, since expenses may already have been linked before an
    // error. The distribution comes first because the expenses are read for its current row.
    auto reabre = [this] {
        Q_Objeto_Custo_Empenho.Close();
        Q_Objeto_Custo_Empenho.Open();
        Q_Viagem_Despesa.Close();
        Q_Viagem_Despesa.Open();
    };
    try {
        // The window is reached through its global pointer while it is open, and FreeAndNil clears
        // that pointer on both paths so that it is not left pointing at a freed window.
        F_Nota_Entrada_Detalhe_Item_Despesa_Novo = new TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(this);
        TQuery& q = F_Nota_Entrada_Detalhe_Item_Despesa_Novo->Q_ViagemDespesa;
        q.Close();
        // Limits the list to the trip expenses of the invoice's company and supplier; the query is
        // closed first so that the new values take effect.
        q.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(NumeroNota("codigo_empresa"));
        q.ParamByName(QStringLiteral("codigo_fornecedor")).AsFloat(NumeroNota("codigo_fornecedor"));
        q.Open();
        F_Nota_Entrada_Detalhe_Item_Despesa_Novo->ShowModal();
    } catch (...) {
        FreeAndNil(F_Nota_Entrada_Detalhe_Item_Despesa_Novo);
        reabre();
        throw;
    }
    FreeAndNil(F_Nota_Entrada_Detalhe_Item_Despesa_Novo);
    reabre();
}

// Lets the server package redo the item's distribution. It is given only the item's key, so
// changes still on the screen must be saved first, and the rows must be reopened afterwards to
// replace those in memory.
void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizarDistribuicaoFinanceira()
{
    GravaItemDistribuicao();
    ExecutaTransacao(NotaEntradaItemSQL::AtualizarDistribuicaoFinanceira(), {{"SEQUENCIAL_ITEM_ENTRADA", Variant(NumeroItem("SEQUENCIAL_ITEM_ENTRADA"))}});
    Q_Objeto_Custo_Empenho.Close();
    Q_Objeto_Custo_Empenho.Open();
}

// ---- the reception's warehouse ----------------------------------------------------------------------------

bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaNotaAlmoxarifado()
{
    // True means that the command may go on; there is no false result, because a mismatch shows
    // the message and ends in Abort. Only the first reception row is compared: an item in
    // warehouse 5 is refused when that row has the same material in warehouse 3.
    TQuery& q = Q_ValidaNotaAlmoxarifado;
    q.Close();
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroNota("CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("NOTA_ENTRADA")).AsFloat(NumeroNota("NOTA_ENTRADA"));
    // Passed as the raw value because the series is text, while the other three parameters are
    // numbers.
    q.ParamByName(QStringLiteral("SERIE")).Value(Nota().FieldByName(QStringLiteral("SERIE")).Value());
    q.ParamByName(QStringLiteral("ENTIDADE")).AsFloat(NumeroNota("CODIGO_FORNECEDOR"));
    q.Open();
    // An item without a material, or an invoice with no matching reception, has nothing to be
    // compared with and passes.
    if (NumeroItem("CODIGO_MATERIAL") == 0 || q.IsEmpty()) return true;
    if (NumeroItem("CODIGO_ALMOXARIFADO") == NumeroCampo(q, QStringLiteral("ALMOXARIFADO_RECEPCAO"))) return true;
    // A first row for another material says nothing about this item, so it passes.
    if (NumeroItem("CODIGO_MATERIAL") != NumeroCampo(q, QStringLiteral("CODIGO_MATERIAL"))) return true;
    auto texto = [](double v) { return Decimal::FromDouble(v).ToString(); };
    MessageDlg(Format(QStringLiteral("O Almoxarifado: %s - %s está Divergente do Almoxarifado %s - %s Informado nos Itens da Nota: %s Série: %s Emitida Dia: %s "
                                     "Por Favor, Verifique o Almoxarifado!"),
                      {Variant(texto(NumeroItem("CODIGO_ALMOXARIFADO"))), Variant(TextoCampo(*MainTable, QStringLiteral("NOME_ALMOXARIFADO"))),
                       Variant(texto(NumeroCampo(q, QStringLiteral("ALMOXARIFADO_RECEPCAO")))), Variant(TextoCampo(q, QStringLiteral("NOME_ALMOXARIFADO"))),
                       Variant(texto(NumeroCampo(q, QStringLiteral("NOTA_ENTRADA")))), Variant(TextoCampo(q, QStringLiteral("SERIE"))),
                       Variant(FormatDateTime(QStringLiteral("dd/mm/yyyy"), q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime()))}),
               mtError, {mbOK}, 0);
    // Raises, which is why no return follows, and stops the caller before the dialog opens.
    Abort();
}

// ---- leaving ------------------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::B_SairClick(TObject* Sender)
{
    // While the save button is enabled the inherited exit deals with the pending changes. The
    // steps below serve a window that cannot save.
    if (B_Grava->Enabled()) {
        TF_DetailGrid2::B_SairClick(Sender);
        return;
    }
    // Drops the changes cached on the items before closing, so that they are not applied later
    // with the rest of the invoice.
    if (ContextoDetalheEntrada()) ContextoDetalheEntrada()->Q_Item_Entrada.CancelUpdates();
    // A record still in edit is cancelled as well, so that closing does not meet an unfinished
    // edit.
    if (MainTable && EmEdicao(MainTable)) MainTable->Cancel();
    Close();
}
