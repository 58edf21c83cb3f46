// The spread of the invoice's discount and accessory expenses over its items when the header's
// products total, discount or expenses change: each item's shares and ICMS are computed again,
// the rounding remainder goes to the largest item and to its last distribution row, and the
// unit costs follow a discount. Each item's update and each distribution call commit by
// themselves: a failure in the middle leaves the items before it spread and the header's old
// values unchanged, so that the next change of the header spreads again.
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tributos.h"
#include <cmath>

namespace NotaEntradaRateioSQL {

QString TributacaoAlteradaManual()
{
    return QStringLiteral(
        " SELECT /*PRG #1754*/ MAX(nvl(tributacao_alterada_manual,0)) tributacao_alterada_manual, "
        "        COUNT(tributacao_alterada_manual) qtd_itens "
        "   FROM norva_mat.item_entrada "
        "  WHERE sequencial_nota_entrada = :sequencial_nota_entrada");
}

QString DescontoItens()
{
    return QStringLiteral(
        "select nvl(sum(valor_desconto_item),0) desc_item from norva_mat.item_entrada where sequencial_nota_entrada = :sequencial_nota_entrada");
}

// Q_Atualiza_Item: the item's new shares and ICMS; the taxes are no longer the user's and
// nothing is released by hand any more.
QString AtualizaItem()
{
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ NORVA_MAT.ITEM_ENTRADA\n"
        "   SET DESPESAS_ACESSORIAS = :DESPESAS_ACESSORIAS, ACRESCIMO_NOTA = :DESPESAS_ACESSORIAS, ICMS = :ICMS, REDUCAO_ICMS = :REDUCAO_ICMS,\n"
        "       BASE_CALCULO_ICMS = :BASE_CALCULO_ICMS, VALOR_ICMS_NFE = :VALOR_ICMS_NFE, TRIBUTACAO_ALTERADA_MANUAL = 0, DESCONTO_NOTA = :DESCONTO_NOTA,\n"
        "       LIBERADO_VALOR_ICMS_NFE = 0, LIBERADO_VALOR_IPI_NFE = 0, LIBERADO_VALOR_PIS_NFE = 0, LIBERADO_VALOR_COFINS_NFE = 0, LIBERADO_VALOR_ISS = 0\n"
        " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA");
}

QString AtualizaDistribuicao()
{
    return QStringLiteral(
        "BEGIN"
        " NORVA_MAT.PKG_ITEM_ENTRADA.atualizar_distribuicao_financ(:SEQUENCIAL_ITEM_ENTRADA, :OLD_DESCONTO_NOTA, :OLD_DESPESAS_ACESSORIAS, "
        ":NEW_DESCONTO_NOTA, :NEW_DESPESAS_ACESSORIAS); "
        "END;");
}

// The largest item with what the shares miss of the invoice's amounts, only when the items add
// up to the invoice's products and services and there is something to spread.
QString DiferencaRateio()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ ie.sequencial_item_entrada,\n"
        "       NVL(:descontos, 0) - s.desconto_nota diferenca_desconto,\n"
        "       NVL(:despesas_acessorias, 0) - s.acrescimo_nota diferenca_despesas_acessorias\n"
        "  FROM norva_mat.item_entrada ie,\n"
        "       (SELECT SUM(NVL(desconto_nota, 0)) desconto_nota, SUM(NVL(acrescimo_nota, 0)) acrescimo_nota, SUM(NVL(valor_total, 0)) valor_total\n"
        "          FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = :sequencial_nota_entrada) s\n"
        " WHERE ie.sequencial_nota_entrada = :sequencial_nota_entrada\n"
        "   AND ROUND(s.valor_total, 2) = ROUND(NVL(:total_produtos, 0) + NVL(:valor_servico, 0), 2)\n"
        "   AND (NVL(:descontos, 0) > 0 OR NVL(:despesas_acessorias, 0) > 0)\n"
        " ORDER BY ie.valor_total DESC");
}

QString AjustaItem()
{
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ norva_mat.item_entrada\n"
        "   SET desconto_nota = NVL(desconto_nota, 0) + :diferenca_desconto,\n"
        "       acrescimo_nota = NVL(acrescimo_nota, 0) + :diferenca_despesas_acessorias,\n"
        "       despesas_acessorias = NVL(despesas_acessorias, 0) + :diferenca_despesas_acessorias\n"
        " WHERE sequencial_item_entrada = :sequencial_item_entrada AND sequencial_nota_entrada = :sequencial_nota_entrada");
}

QString DiferencaDistribuicao()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ (NVL(ie.valor_total, 0) + NVL(ie.despesas_acessorias, 0) - NVL(ie.desconto_nota, 0) + NVL(ie.valor_icms_st_retido, 0))\n"
        "         - SUM(NVL(o.valor, 0)) diferenca,\n"
        "       MAX(o.id_objeto_custo_item_entrada) id_objeto_custo_item_entrada\n"
        "  FROM norva_mat.item_entrada ie, norva_mat.objeto_custo_item_entrada o\n"
        " WHERE ie.sequencial_item_entrada = :sequencial_item_entrada\n"
        "   AND o.sequencial_nota_entrada = ie.sequencial_nota_entrada\n"
        "   AND o.codigo_material = ie.codigo_material\n"
        "   AND o.codigo_almoxarifado = ie.codigo_almoxarifado\n"
        " GROUP BY ie.valor_total, ie.despesas_acessorias, ie.desconto_nota, ie.valor_icms_st_retido\n"
        "HAVING NVL(ie.valor_total, 0) + NVL(ie.despesas_acessorias, 0) - NVL(ie.desconto_nota, 0) <> SUM(NVL(o.valor, 0))");
}

QString AjustaDistribuicao()
{
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ norva_mat.objeto_custo_item_entrada SET valor = NVL(valor, 0) + :diferenca\n"
        " WHERE id_objeto_custo_item_entrada = :id_objeto_custo_item_entrada");
}

// Q_ItemNota: each item's unit cost after its share of the invoice's discount.
QString ItemNota()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ sequencial_item_entrada,\n"
        "       NORVA_MAT.CALCULA_VALOR_UNITARIO(:sequencial_nota_entrada, codigo_material, :descontos, :total_produtos)\n"
        "         / CASE WHEN NVL(quantidade_und, 0) = 0 THEN 1 ELSE quantidade_und END valor_unitario_corrigido\n"
        "  FROM norva_mat.item_entrada\n"
        " WHERE sequencial_nota_entrada = :sequencial_nota_entrada");
}

QString AtualizaValorUnitario()
{
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ norva_mat.item_entrada SET valor_unitario = :valor_unitario WHERE sequencial_item_entrada = :sequencial_item_entrada");
}

// Whether the first item's IPI, ICMS and PIS/COFINS situations make its taxes enter the unit
// cost: a code the fiscal tables do not know counts as one that does.
QString CustoIpi()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ CODIGO_TIPO_TRIBUTACAO FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :SITUACAO_TRIBUTARIA_IPI");
}

QString CustoIcms()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA FROM NORVA_FIS.SITUACAO_TRIBUTARIA "
        "WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA");
}

QString CustoPisCofins()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS "
        "WHERE CODIGO_SITUACAO_PIS_COFINS = :SITUACAO_TRIBUTARIA_PIS");
}

} // namespace NotaEntradaRateioSQL

namespace {
namespace rsql = NotaEntradaRateioSQL;

double NumeroRateio(const Variant& v)
{
    if (v.IsNullOrEmpty()) return 0;
    if (v.IsString()) return v.ToString().trimmed().toDouble();
    return v.ToDouble();
}

double CampoRateio(const TDataSet& d, const char* campo)
{
    const TField* f = d.FindField(QLatin1String(campo));
    return f ? NumeroRateio(f->Value()) : 0;
}

// Sums of cents drift in binary; the remainder is a count of cents.
double Centavos(double v) { return std::round(v * 100) / 100; }
} // namespace

void TF_Nota_Entrada_Detalhe_Novo::RecalculaImpostoItens()
{
    // Accessory expenses need a products or services total.
    if (new_despesas_acessorias > 0 && new_total_produtos == 0 && NumeroRateio(Campo("VALOR_SERVICO").Value()) == 0)
        Recusa(QStringLiteral("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!"), mtError, DBEdit7);
    // Nothing changed, nothing to spread.
    if (new_total_produtos == old_total_produtos && new_descontos == old_descontos && new_despesas_acessorias == old_despesas_acessorias) return;
    if (old_descontos <= 0 && new_descontos <= 0 && old_despesas_acessorias <= 0 && new_despesas_acessorias <= 0) return;
    // The items' taxes, and whether any was changed by hand.
    auto q = Consulta(rsql::TributacaoAlteradaManual(), {{"sequencial_nota_entrada", Chave()}});
    if (q->IsEmpty() || CampoRateio(*q, "QTD_ITENS") == 0) return;
    // Taxes changed by hand are confirmed.
    if (CampoRateio(*q, "TRIBUTACAO_ALTERADA_MANUAL") == 1 &&
        MessageDlg(QStringLiteral("Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão reprocessadas "
                                  "e as alterações manuais serão perdidas, deseja continuar?"),
                   mtWarning, mbYesNo, 0) != mrYes) {
        if (!Editando()) MainTable->Edit();
        Campo("TOTAL_PRODUTOS").AsFloat(old_total_produtos);
        Campo("DESCONTOS").AsFloat(old_descontos);
        Campo("DESPESAS_ACESSORIAS").AsFloat(old_despesas_acessorias);
        new_total_produtos = old_total_produtos;
        new_descontos = old_descontos;
        new_despesas_acessorias = old_despesas_acessorias;
        return;
    }
    ReprocessaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::ReprocessaImpostoItens()
{
    const Variant nota = Chave();
    const double totalNota = NumeroRateio(Campo("TOTAL_PRODUTOS").Value()) + NumeroRateio(Campo("VALOR_SERVICO").Value());
    const double descontos = NumeroRateio(Campo("DESCONTOS").Value());
    const double despesas = NumeroRateio(Campo("DESPESAS_ACESSORIAS").Value());
    try {
        // The items.
        AbreComChave(Q_Item_Entrada);
        // A discount given on the items is never spread a second time from the invoice.
        auto descItem = Consulta(rsql::DescontoItens(), {{"sequencial_nota_entrada", nota}});
        const double descontoRateio = CampoRateio(*descItem, "DESC_ITEM") == 0 ? descontos : 0;
        for (Q_Item_Entrada.First(); !Q_Item_Entrada.Eof(); Q_Item_Entrada.Next()) {
            const TQuery& i = Q_Item_Entrada;
            // The item's ICMS as it is.
            TValoresICMSItemEntrada v;
            v.Aliquota = CampoRateio(i, "ICMS");
            v.Reducao = CampoRateio(i, "REDUCAO_ICMS");
            v.Base = CampoRateio(i, "BASE_CALCULO_ICMS");
            const double valorIcms = CampoRateio(i, "VALOR_ICMS_NFE");
            v.ValorIPIBase = CampoRateio(i, "DESTACA_IPI_BASE_CALCULO_ICMS") == 1 ? CampoRateio(i, "VALOR_IPI") : 0;
            // The invoice's discount and expenses spread on it.
            v.DescontosNota = descontoRateio;
            v.ValorMercadoria = CampoRateio(i, "VALOR_MERCADORIA");
            v.TotalProdutosNota = totalNota;
            v.DespesasNota = despesas;
            v.ValorFrete = CampoRateio(i, "VALOR_FRETE");
            v.TipoTributacao = static_cast<int>(CampoRateio(i, "CODIGO_TIPO_TRIBUTACAO"));
            v.Nota = NumeroRateio(nota);
            v.Item = CampoRateio(i, "SEQUENCIAL_ITEM_ENTRADA");
            v.NaoConsideraDesconto = static_cast<int>(CampoRateio(i, "NAO_CONSIDERA_DESCONTO"));
            v.AtualizaBase = 1;
            v.CalculaValor = 1;
            v.AjustaRateio = 0;
            CalculaICMSItemEntrada(v);
            const double novoIcms = v.TipoTributacao == 1 ? v.ValorICMS : valorIcms;
            const Variant item = i.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value();
            // The item written and committed.
            ExecutaTransacao(rsql::AtualizaItem(), {{"DESPESAS_ACESSORIAS", Variant(v.DespesasRateadas)},
                                                    {"ICMS", Variant(v.Aliquota)},
                                                    {"REDUCAO_ICMS", Variant(v.Reducao)},
                                                    {"BASE_CALCULO_ICMS", Variant(v.Base)},
                                                    {"VALOR_ICMS_NFE", Variant(novoIcms)},
                                                    {"DESCONTO_NOTA", Variant(v.DescontoRateado)},
                                                    {"SEQUENCIAL_ITEM_ENTRADA", item}});
            // Its distribution follows, committed by itself; the data set still holds the shares
            // as they were stored before.
            ExecutaTransacao(rsql::AtualizaDistribuicao(), {{"SEQUENCIAL_ITEM_ENTRADA", item},
                                                            {"OLD_DESCONTO_NOTA", Variant(CampoRateio(i, "DESCONTO_NOTA"))},
                                                            {"OLD_DESPESAS_ACESSORIAS", Variant(CampoRateio(i, "DESPESAS_ACESSORIAS"))},
                                                            {"NEW_DESCONTO_NOTA", Variant(v.DescontoRateado)},
                                                            {"NEW_DESPESAS_ACESSORIAS", Variant(v.DespesasRateadas)}});
        }
        // The remainder is of what was spread: with discounts on the items none was.
        AjustaDiferencaRateio(NumeroRateio(nota), descontoRateio, despesas);
    } catch (...) {
        // The list shows what the database now holds: the items spread before the failure.
        AbreComChave(Q_Item_Entrada);
        throw;
    }
    // The taxes generated again.
    AbreComChave(Q_Item_Entrada);
    b_gera_tributacaoClick(b_gera_tributacao);
    // The totals as now spread.
    old_total_produtos = new_total_produtos;
    old_descontos = new_descontos;
    old_despesas_acessorias = new_despesas_acessorias;
}

void TF_Nota_Entrada_Detalhe_Novo::AjustaDiferencaRateio(double SequencialNota, double Descontos, double DespesasAcessorias)
{
    const Variant nota(SequencialNota);
    // What the spreading left over.
    auto d = Consulta(rsql::DiferencaRateio(), {{"sequencial_nota_entrada", nota},
                                                {"descontos", Variant(Descontos)},
                                                {"despesas_acessorias", Variant(DespesasAcessorias)},
                                                {"total_produtos", Campo("TOTAL_PRODUTOS").Value()},
                                                {"valor_servico", Campo("VALOR_SERVICO").Value()}});
    Variant ajustado;
    // The cents left go to one item.
    if (!d->IsEmpty()) {
        const double difDesconto = Centavos(CampoRateio(*d, "DIFERENCA_DESCONTO"));
        const double difDespesas = Centavos(CampoRateio(*d, "DIFERENCA_DESPESAS_ACESSORIAS"));
        if (difDesconto != 0 || difDespesas != 0) {
            ajustado = d->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value();
            ExecutaTransacao(rsql::AjustaItem(), {{"diferenca_desconto", Variant(difDesconto)},
                                         {"diferenca_despesas_acessorias", Variant(difDespesas)},
                                         {"sequencial_item_entrada", ajustado},
                                         {"sequencial_nota_entrada", nota}});
        }
    }
    // That item's distribution follows.
    if (!ajustado.IsNullOrEmpty()) {
        auto r = Consulta(rsql::DiferencaDistribuicao(), {{"sequencial_item_entrada", ajustado}});
        if (!r->IsEmpty() && Centavos(CampoRateio(*r, "DIFERENCA")) != 0)
            ExecutaTransacao(rsql::AjustaDistribuicao(), {{"diferenca", Variant(Centavos(CampoRateio(*r, "DIFERENCA")))},
                                                 {"id_objeto_custo_item_entrada", r->FieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA")).Value()}});
    }
    // The items' discounts again.
    if (NumeroRateio(Campo("DESCONTOS").Value()) > 0) {
        auto itens = Consulta(rsql::ItemNota(), {{"sequencial_nota_entrada", nota},
                                                 {"descontos", Campo("DESCONTOS").Value()},
                                                 {"total_produtos", Campo("TOTAL_PRODUTOS").Value()}});
        for (; !itens->Eof(); itens->Next())
            Executa(rsql::AtualizaValorUnitario(), {{"valor_unitario", itens->FieldByName(QStringLiteral("VALOR_UNITARIO_CORRIGIDO")).Value()},
                                                    {"sequencial_item_entrada", itens->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value()}});
    }
}

void TF_Nota_Entrada_Detalhe_Novo::atualizaDadosCustoMedioUnitario()
{
    // The first item.
    AbreComChave(Q_Item_Entrada);
    if (Q_Item_Entrada.IsEmpty()) return;
    auto item = [this](const char* c) { return Q_Item_Entrada.FieldByName(QLatin1String(c)).Value(); };
    auto numero = [](const TQuery& q, const char* c) { return NumeroCampo(q, QLatin1String(c)); };
    // Each situation is asked only when the one before did not decide.
    bool recalcula = false;
    {
        auto ipi = Consulta(rsql::CustoIpi(), {{"SITUACAO_TRIBUTARIA_IPI", item("SITUACAO_TRIBUTARIA_IPI")}});
        recalcula = ipi->IsEmpty() || numero(*ipi, "CODIGO_TIPO_TRIBUTACAO") == 1;
    }
    if (!recalcula) {
        auto icms = Consulta(rsql::CustoIcms(), {{"CODIGO_SITUACAO_TRIBUTARIA", item("CODIGO_SITUACAO_TRIBUTARIA")}});
        recalcula = icms->IsEmpty() || numero(*icms, "CODIGO_TIPO_TRIBUTACAO") == 1 || numero(*icms, "SUBSTITUICAO_TRIBUTARIA") == 1;
    }
    if (!recalcula) {
        auto pis = Consulta(rsql::CustoPisCofins(), {{"SITUACAO_TRIBUTARIA_PIS", item("SITUACAO_TRIBUTARIA_PIS")}});
        recalcula = pis->IsEmpty() || (numero(*pis, "CODIGO_TIPO_TRIBUTACAO") == 1 && numero(*pis, "TRIBUTADO_ALIQUOTA_ZERO") != 1);
    }
    if (!recalcula) return;
    // Each item goes through the window's unit cost and the item gate; a refusal stops the walk
    // at that item. The items are visited by key, so that a save that reads them again cannot
    // make the walk skip or repeat one.
    AbreComChave(Q_Item_Entrada);
    solicita_boletim_ocorrencia = 0;
    std::vector<Variant> chaves;
    for (Q_Item_Entrada.First(); !Q_Item_Entrada.Eof(); Q_Item_Entrada.Next()) chaves.push_back(item("SEQUENCIAL_ITEM_ENTRADA"));
    TF_Nota_Entrada_Detalhe_Item_Novo& janela = *F_Nota_Entrada_Detalhe_Item_Novo;
    for (const Variant& chave : chaves) {
        if (!Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chave, {})) continue;
        janela.MainTable = &Q_Item_Entrada;
        janela.DS_Item_Entrada.DataSet(&Q_Item_Entrada);
        if (F_Nota_Entrada_Novo) MainTable = &F_Nota_Entrada_Novo->Q_Nota_Entrada;
        Q_Item_Entrada.Edit();
        janela.Valor_Unitario();
        Q_Item_Entrada.Post();
    }
}
