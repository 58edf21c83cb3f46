/*
 * Computes the ICMS of a purchase-invoice item and answers tax lookups on products, operations and
 * tax situations. CalculaICMSItemEntrada works in place on one record: it first shares the
 * invoice's discount and expenses out to the item, optionally corrects the shares through
 * AjustaRateioItemEntrada, then sets the base and lastly the tax. That order matters, as each step
 * reads what the former one wrote. The lookups run one query each and return a neutral value
 * (null, false, 0 or empty text) when no row is found.
 */
#include "shell/routines/U_NORVA_Tributos.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

double Centavos(double valor) { return RoundTo(valor, -2); }

double ComoNumero(const Variant& v)
{
    return v.IsNullOrEmpty() ? 0.0 : v.ToDouble();
}

void CalculaBase(TValoresICMSItemEntrada& v, double valorBruto)
{
    // The price-list value replaces the gross value only under modality 1 and when it is above
    // zero. Gross 100 + IPI 5 + expenses 3 + freight 2 - discount 10 gives 100; a reduction of 20%
    // takes off 20.00 and the base is 80.00. The shares must already be in the record.
    const double w = (v.ModalidadeICMS == 1 && v.ValorPauta > 0) ? v.ValorPauta : valorBruto;
    double g = w + v.ValorIPIBase + v.DespesasRateadas + v.ValorFrete;
    if (v.NaoConsideraDesconto != 1) g -= v.DescontoRateado;
    v.Base = Centavos(g - Centavos(g * v.Reducao / 100));
}

} // namespace

void CalculaICMSItemEntrada(TValoresICMSItemEntrada& v)
{
    v.DescontoRateado = 0;
    v.DespesasRateadas = 0;
    const double bruto = v.ValorMercadoria + v.DescontoItem;

    if ((v.DescontosNota > 0 || v.DespesasNota > 0) && v.TotalProdutosNota == 0)
        throw Exception(QStringLiteral("A nota não possui valor de produtos: não é possível ratear o desconto e as "
                                       "despesas da nota entre os itens."));
    // An item of 200 in a total of 1000 is 20%, so a discount of 50 gives it 10.00. Rounding each
    // share can leave cents over: 10.00 over three equal items is 3.33 each, 9.99 in all, which
    // the adjustment below makes up.
    if (v.DescontosNota > 0) v.DescontoRateado = Centavos(bruto * 100 / v.TotalProdutosNota * v.DescontosNota / 100);
    if (v.DespesasNota > 0) v.DespesasRateadas = Centavos(bruto * 100 / v.TotalProdutosNota * v.DespesasNota / 100);

    if (v.AjustaRateio == 1)
        AjustaRateioItemEntrada(v.DescontoRateado, v.DespesasRateadas, bruto, v.DescontosNota, v.DespesasNota, v.Item,
                                v.Nota);

    // A base of 0 counts as not yet calculated; another value is kept unless AtualizaBase asks for
    // a new one.
    const bool recalculaBase = v.Base == 0 || v.AtualizaBase == 1;

    if (v.TipoTributacao != 1 && v.CST090 == 0) { // untaxed
        // Rate and reduction are cleared before the base is calculated, so the base of an untaxed
        // item is never reduced.
        v.Aliquota = 0;
        v.Reducao = 0;
        if (recalculaBase) CalculaBase(v, bruto);
        if (v.CalculaValor == 1) v.ValorICMS = 0;
        return;
    }
    if (v.TipoTributacao != 1 && v.CST090 == 1) { // deferred "090": the base stays
        // Base 1000 at 18% with 40% deferred: 180.00 * 0.6 = 108. This branch does not look at
        // CalculaValor.
        v.ValorICMS = Centavos(v.Base * v.Aliquota / 100) * (1 - v.PercentualDiferido / 100);
        return;
    }

    // Taxed.
    if (bruto > 0 && recalculaBase) CalculaBase(v, bruto);
    // The base may have been renewed above even when the tax value is to stay as it was.
    if (v.CalculaValor != 1) return;

    if (ComoNumero(LeConfiguracao(QStringLiteral("codigo_pais_empresa"))) == 5860) {
        // The tax is contained in the base, rounded to whole units of the currency (to the
        // hundreds for an invoice in another currency).
        auto q = Consulta(QStringLiteral("select n.codigo_indice\n"
                                         "  from norva_mat.nota_entrada n\n"
                                         " where n.sequencial_nota_entrada = :p_sequencial_nota_entrada"),
                         {{"p_sequencial_nota_entrada", v.Nota}});
        const Variant indice = q->IsEmpty() ? Variant(Null) : q->FieldByName(QStringLiteral("codigo_indice")).Value();
        const Variant moedaNacional = LeConfiguracao(QStringLiteral("moeda_nacional"));
        // An invoice that is not found, or a currency missing on either side, counts as foreign
        // and keeps two decimals.
        const bool nacional = !indice.IsNullOrEmpty() && !moedaNacional.IsNullOrEmpty() && indice == moedaNacional;
        const int digito = nacional ? 0 : 2;
        v.Base = RoundTo(v.Base, digito);
        // The base comes in with the tax inside and leaves without it: 110000 at 10% holds 110000
        // * 10 / 110 = 10000 of tax, leaving 100000. The tax must be taken before the base is
        // lowered.
        v.ValorICMS = v.Aliquota == 0 ? 0 : RoundTo(v.Base * v.Aliquota / (100 + v.Aliquota), digito);
        v.Base = v.Base - v.ValorICMS;
    } else {
        v.ValorICMS = Centavos(v.Base * v.Aliquota / 100);
    }
    // The deferral comes last, so in the branch with the tax inside the base is lowered by the
    // full tax, not by the part left after deferral.
    v.ValorICMS = v.ValorICMS * (1 - v.PercentualDiferido / 100);
}

void AjustaRateioItemEntrada(double& desconto, double& despesas, double valorItem, double descontosNota,
                             double despesasNota, double item, double nota)
{
    if (!(descontosNota > 0 || despesasNota > 0)) return;

    auto outros = Consulta(QStringLiteral("select nvl(sum(i.desconto_nota),0) desconto_nota,\n"
                                          "       nvl(sum(i.despesas_acessorias),0) despesas_acessorias,\n"
                                          "       count(*) itens\n"
                                          "  from norva_mat.item_entrada i,\n"
                                          "       norva_mat.nota_entrada n\n"
                                          " where n.sequencial_nota_entrada = i.sequencial_nota_entrada\n"
                                          "   and i.sequencial_nota_entrada = :p_sequencial_nota_entrada\n"
                                          "   and i.sequencial_item_entrada <> :p_sequencial_item_entrada"),
                          {{"p_sequencial_nota_entrada", nota}, {"p_sequencial_item_entrada", item}});
    // A sum without grouping returns a row even when nothing matches, so the count tells whether
    // other items exist. The only item of an invoice is not adjusted.
    if (outros->IsEmpty() || ComoNumero(outros->FieldByName(QStringLiteral("itens")).Value()) < 1) return;

    // The shares are in cents: a difference below a cent is floating-point noise.
    const double difDesconto =
        Centavos(descontosNota - (ComoNumero(outros->FieldByName(QStringLiteral("desconto_nota")).Value()) + desconto));
    const double difDespesas = Centavos(
        despesasNota - (ComoNumero(outros->FieldByName(QStringLiteral("despesas_acessorias")).Value()) + despesas));
    if (difDesconto == 0 && difDespesas == 0) return;

    auto maior = Consulta(QStringLiteral("select i.sequencial_item_entrada\n"
                                         "  from norva_mat.item_entrada i\n"
                                         " where i.sequencial_nota_entrada = :p_sequencial_nota_entrada\n"
                                         " order by i.valor_total desc"),
                         {{"p_sequencial_nota_entrada", nota}});
    if (maior->IsEmpty()) return;
    // Only the item with the greatest stored total takes the difference, so it is not added to
    // several items. An item not yet stored is not in this list and keeps its share.
    if (ComoNumero(maior->FieldByName(QStringLiteral("sequencial_item_entrada")).Value()) != item) return;
    // With an invoice discount of 10.00, 6.66 stored on the other items and 3.33 here, the
    // difference is 0.01 and this share becomes 3.34. A negative difference lowers it in the same
    // way.
    desconto = Centavos(desconto + difDesconto);
    despesas = Centavos(despesas + difDespesas);
}

Variant BuscaOperacaoSTDief(const QString& tipos, double valorImposto, double natureza)
{
    // `tipos` is inserted as SQL text inside the parentheses, so it must be a non-empty,
    // comma-separated list of literals. A tax value of exactly 0 selects operacao_st_dief_sem, any
    // other value operacao_st_dief.
    auto q = Consulta(QStringLiteral(" SELECT decode(:p_valorImposto, 0, o.operacao_st_dief_sem, o.operacao_st_dief) "
                                     "operacao_st_dief FROM norva_mat.natureza_operacao o WHERE o.tipo_natureza in (") +
                           tipos + QStringLiteral(")") + QStringLiteral(" AND o.codigo_natureza_operacao = :p_codigo_natureza"),
                     {{"p_valorImposto", valorImposto}, {"p_codigo_natureza", natureza}});
    if (q->IsEmpty()) return Null;
    return q->FieldByName(QStringLiteral("operacao_st_dief")).Value();
}

bool TributacaoMonofasica(const QString& situacao)
{
    if (situacao.size() < 3) return false;
    bool numero = false;
    const int final = situacao.right(2).toInt(&numero);
    // Only codes ending in 02, 15, 53 or 61 reach the query: "060" is refused here, while "102"
    // goes on, and the flag in the table then decides.
    if (!numero || !(final == 2 || final == 15 || final == 53 || final == 61)) return false;

    auto q = Consulta(QStringLiteral("select tributacao_monofasica\n"
                                     "  from norva_fis.situacao_tributaria\n"
                                     " where codigo_situacao_tributaria = :codigo_situacao_tributaria"),
                     {{"codigo_situacao_tributaria", situacao}});
    return !q->IsEmpty() && ComoNumero(q->FieldByName(QStringLiteral("tributacao_monofasica")).Value()) == 1;
}

int ProdutoTributacaoMonofasica(const QString& tipo, double produto)
{
    auto q = Consulta(QStringLiteral("select norva_ven.pkg_produto_origem_combustivel.produto_tributacao_monofasica("
                                     ":p_produto, :p_tipo) tributacao_monofasica\n"
                                     "  from norva.dual"), {{"p_produto", produto}, {"p_tipo", tipo}});
    if (q->IsEmpty()) return 0;
    return int(ComoNumero(q->FieldByName(QStringLiteral("tributacao_monofasica")).Value()));
}

QString UnidadeTributavelProduto(double produto)
{
    auto q = Consulta(QStringLiteral("select cf.unidade_tributavel\n"
                                     "  from norva_fis.classificacao_fiscal cf,\n"
                                     "       norva_ven.produto p\n"
                                     " where cf.id_classificacao_fiscal = p.id_classificacao_fiscal\n"
                                     "   and p.sequencial_produto = :p_sequencial_produto"),
                     {{"p_sequencial_produto", produto}});
    // The join drops a product without a fiscal classification, so it gives the same empty text as
    // an unknown product.
    if (q->IsEmpty()) return QString();
    return q->FieldByName(QStringLiteral("unidade_tributavel")).AsString();
}

void BuscaAdRemICMS(double& adRem, double& indice, double material, TDateTime dataEntrada)
{
    adRem = 0;
    indice = 0;
    // The outputs were zeroed first, so without a match the caller does not keep old values. A
    // null start or end is replaced by the entry date itself and so sets no limit; trunc drops the
    // time, so an entry at 15:00 on the last day is still inside the period.
    auto q = Consulta(QStringLiteral("select c.adrem_icms, p.indice_mistura\n"
                                     "  from norva_ven.produto p,\n"
                                     "       norva_mat.material m,\n"
                                     "       norva_fis.combustiveis_trib_monofasic c\n"
                                     " where p.codigo_material = m.codigo_material\n"
                                     "   and p.codigo_unidade_medida = m.codigo_unidade_medida\n"
                                     "   and c.codigo_produto_anp = p.codigo_produto_anp\n"
                                     "   and m.codigo_material = :p_codigo_material\n"
                                     "   and trunc(:p_data_entrada) >= nvl(trunc(c.inicio_vigencia), trunc(:p_data_entrada))\n"
                                     "   and trunc(:p_data_entrada) <= nvl(trunc(c.fim_vigencia), trunc(:p_data_entrada))"),
                     {{"p_codigo_material", material}, {"p_data_entrada", dataEntrada}});
    if (q->IsEmpty()) return;
    adRem = ComoNumero(q->FieldByName(QStringLiteral("adrem_icms")).Value());
    indice = ComoNumero(q->FieldByName(QStringLiteral("indice_mistura")).Value());
}
