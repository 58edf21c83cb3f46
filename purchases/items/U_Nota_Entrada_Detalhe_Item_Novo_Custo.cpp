// The money of an item: goods value, total and unit cost across the invoice's complement
// chain, with the two roundings to cents that are not interchangeable. Every sum and share
// is kept in exact decimals; only the stored columns are doubles.
#include "platform/core/Format.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_p.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <set>
#include "platform/core/Rounding.h"
#include <cmath>

namespace {
// A column of a row as a decimal; a missing column or a null reads as 0.
Decimal Dec(const TDataSet& linha, const char* coluna) { return Decimal::FromDouble(NumeroCampo(linha, QLatin1String(coluna))); }
bool Um(const TDataSet& linha, const char* coluna) { return NumeroCampo(linha, QLatin1String(coluna)) == 1; }
const Decimal kCem(100);

// The header of the invoice being costed: the browser's current row.
TQuery& Cabecalho()
{
    if (!ContextoNavegadorEntrada()) throw Exception(QStringLiteral("The purchase-invoice browser is not open."));
    return ContextoNavegadorEntrada()->Q_Nota_Entrada;
}

// The parts of a row's cost both rules share once the invoice discount share is known:
// credits, ST and DIFAL; `bruto` is the value the ICMS credit is taken on before the discount.
struct ParcelasLinha {
    Decimal ipi, icms, pis, cofins, st, stRetido, difal;
};

ParcelasLinha Parcelas(const TDataSet& l, Decimal bruto, Decimal desconto, Decimal (*arredonda)(Decimal))
{
    ParcelasLinha p;
    const Decimal mercadoria = Dec(l, "VALOR_MERCADORIA");
    if (Um(l, "CREDITA_IPI")) p.ipi = arredonda(Dec(l, "IPI") * mercadoria / kCem);
    if (Um(l, "CREDITA_ICMS")) {
        const Decimal liquido = bruto - desconto;
        const Decimal aliquota = arredonda(Dec(l, "ICMS"));
        const Decimal base = arredonda(liquido - liquido * arredonda(Dec(l, "REDUCAO_ICMS")) / kCem);
        // A reduction of 100 % leaves no base: the credit is then taken on the full net value.
        p.icms = !base.IsZero() ? arredonda(aliquota * base / kCem) : arredonda(liquido * aliquota / kCem);
    }
    if (Um(l, "CREDITA_PIS")) p.pis = arredonda(Dec(l, "VALOR_PIS_NFE"));
    if (Um(l, "CREDITA_COFINS")) p.cofins = arredonda(Dec(l, "VALOR_COFINS_NFE"));
    if (Um(l, "CREDITA_ICMS_ST")) {
        const Decimal st = Dec(l, "VALOR_ICMS_ST"), retido = Dec(l, "VALOR_ICMS_ST_RETIDO");
        p.st = arredonda(st);
        if (retido > Decimal() && st.IsZero()) p.stRetido = arredonda(retido);
    }
    p.difal = arredonda(Dec(l, "VALOR_DIFERENCIAL_ALIQUOTA"));
    return p;
}

// One walk of the complement chain, costing each invoice's row of the item's material by
// `regra`: forward to the last complement, then back to the first purchase. The current
// invoice's row is the window's item (with the header's totals copied in). An invoice met
// twice ends the walk: a chain that loops back would otherwise be walked for ever.
template <class Regra>
Decimal CaminhaCadeia(TF_Nota_Entrada_Detalhe_Item_Novo& janela, Decimal& quantidade, Regra regra)
{
    using namespace NotaEntradaItemSQL;
    TQuery& nota = Cabecalho();
    TQuery& item = *janela.MainTable;
    const double k0 = NumeroCampo(nota, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    double k = k0;
    double empresa = NumeroCampo(nota, QStringLiteral("CODIGO_EMPRESA"));
    double devolucao = 0;
    if (k0 != 0)
        devolucao = NumeroCampo(nota, QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")) == 0
                        ? 0
                        : [&] {
                              const Variant v = BuscaValor(QStringLiteral("Norva_Mat.Categoria_Nota_Entrada"), DevolucaoCategoria(),
                                                           QStringLiteral("Sequencial_Categoria_Entrada"), QString(),
                                                           nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value());
                              return v.IsNullOrEmpty() ? 0.0 : v.ToDouble();
                          }();
    double parceiro = NumeroCampo(nota, devolucao != 0 ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR"));
    // The next invoice of the chain by `q`; an invoice already met in `vistas` is not taken.
    auto segue = [&](TQuery& q, std::set<double>& vistas) {
        q.Close();
        q.ParamByName(QStringLiteral("cli_for")).AsFloat(parceiro);
        q.ParamByName(QStringLiteral("devolucao")).AsFloat(devolucao);
        q.ParamByName(QStringLiteral("sequencial_nota_entrada")).AsFloat(k);
        q.ParamByName(QStringLiteral("empresa")).AsFloat(empresa);
        q.Open();
        if (q.IsEmpty() || !vistas.insert(NumeroCampo(q, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))).second) return false;
        k = NumeroCampo(q, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
        empresa = NumeroCampo(q, QStringLiteral("CODIGO_EMPRESA"));
        parceiro = NumeroCampo(q, QStringLiteral("cod_cli_for"));
        devolucao = NumeroCampo(q, QStringLiteral("devolucao"));
        return true;
    };
    std::set<double> vistas{k};
    while (segue(janela.Q_NF_Complementar, vistas)) {
    }
    janela.Q_NF_Complementar.Close();

    Decimal total;
    std::set<double> costeadas{k};
    for (;;) {
        if (k != k0) {
            TQuery& linha = janela.Q_NF_Item;
            linha.Close();
            linha.ParamByName(QStringLiteral("sequencial_nota_entrada")).AsFloat(k);
            linha.ParamByName(QStringLiteral("codigo_material")).AsFloat(NumeroCampo(item, QStringLiteral("CODIGO_MATERIAL")));
            linha.Open();
            if (!linha.IsEmpty()) total = F2(regra(linha, quantidade) + total);
            linha.Close();
        } else {
            for (const auto& [de, para] : {std::pair{"CODIGO_EMPRESA", "CODIGO_EMPRESA"}, std::pair{"TOTAL_PRODUTOS", "TOTAL_PRODUTOS_NOTA"},
                                           std::pair{"DESCONTOS", "DESCONTOS_NOTA"}, std::pair{"DESPESAS_ACESSORIAS", "DESPESAS_ACESSORIAS_NOTA"},
                                           std::pair{"FRETE", "FRETE_NOTA"}})
                if (TField* f = item.FindField(QLatin1String(para))) f->Value(nota.FieldByName(QLatin1String(de)).Value());
            total = F2(regra(item, quantidade) + total);
        }
        if (!segue(janela.Q_NF_Origem, costeadas)) break;
    }
    janela.Q_NF_Origem.Close();
    return total;
}

void GravaCusto(TF_Nota_Entrada_Detalhe_Item_Novo& janela, Decimal total, Decimal quantidade)
{
    if (quantidade.IsZero()) quantidade = Decimal(1);
    janela.Custo_medio_unit_old = janela.NumeroItem("VALOR_UNITARIO");
    const double custo = (total / quantidade).ToDouble();
    janela.Item("VALOR_UNITARIO").AsFloat(custo);
    janela.Custo_medio_unit_new = custo;
}
} // namespace

Decimal F2(Decimal x) { return x.RoundHalfAway(2); }

Decimal TruncaDuasCasas(Decimal x)
{
    return x.Int() + (x.Frac() * kCem + Decimal::FromString(QStringLiteral("0.0001"))).Truncate(0) / kCem;
}

Decimal RateiaValoresItem(const TDataSet& l, Decimal& quantidade)
{
    quantidade = Dec(l, "QUANTIDADE_UND");
    const Decimal totalNota = Dec(l, "TOTAL_PRODUTOS_NOTA");
    const Decimal bruto = Dec(l, "VALOR_MERCADORIA") + Dec(l, "VALOR_DESCONTO_ITEM");
    const Decimal parte = totalNota.IsZero() ? Decimal() : TruncaDuasCasas(bruto * kCem / totalNota);
    const Decimal desconto = F2(Dec(l, "DESCONTOS_NOTA") * parte / kCem);
    const Decimal despesas = F2(Dec(l, "DESPESAS_ACESSORIAS_NOTA") * parte / kCem);
    const Decimal frete = F2(Dec(l, "VALOR_FRETE"));
    const ParcelasLinha p = Parcelas(l, F2(bruto), desconto, F2);
    return F2(F2(Dec(l, "VALOR_IPI")) + F2(bruto) - p.ipi - p.icms - p.pis - p.cofins - desconto + despesas + frete + p.st + p.stRetido +
              p.difal);
}

Decimal TF_Nota_Entrada_Detalhe_Item_Novo::CustoItemNota(const TDataSet& l, Decimal& quantidade)
{
    quantidade = Dec(l, "QUANTIDADE_UND");
    const Decimal totalNota = Dec(l, "TOTAL_PRODUTOS_NOTA");
    const Decimal mercadoria = Dec(l, "VALOR_MERCADORIA");
    // The item's share of the invoice's goods, not rounded.
    const Decimal parte = totalNota.IsZero() ? Decimal() : mercadoria * kCem / totalNota;
    const Decimal desconto = F2(Dec(l, "DESCONTOS_NOTA") * parte / kCem);
    const Decimal despesas = F2(Dec(l, "DESPESAS_ACESSORIAS_NOTA") * parte / kCem);
    const Decimal frete = F2(Dec(l, "VALOR_FRETE"));
    // The window's DIFAL of its current item first, so that a value just changed counts.
    RecalculaDifal();
    const ParcelasLinha p = Parcelas(l, F2(mercadoria), desconto, F2);
    return F2(F2(mercadoria) + F2(Dec(l, "VALOR_IPI")) - p.ipi - p.icms - p.pis - p.cofins - desconto + despesas + frete + p.st + p.stRetido +
              p.difal);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario(TObject*)
{
    if (!MainTable || !MainTable->Active() || !EmEdicao(MainTable)) return;
    Decimal quantidade;
    const Decimal total = CaminhaCadeia(*this, quantidade, [this](const TDataSet& l, Decimal& q) { return CustoItemNota(l, q); });
    GravaCusto(*this, total, quantidade);
    if (NumeroItem("VALOR_UNITARIO") > 0) Base_Depreciacao_Bem();
}

void CalculaCustoItem(TF_Nota_Entrada_Detalhe_Item_Novo& janela)
{
    if (!janela.MainTable || !janela.MainTable->Active() || !EmEdicao(janela.MainTable)) return;
    Decimal quantidade;
    const Decimal total = CaminhaCadeia(janela, quantidade, [&janela](const TDataSet& l, Decimal& q) {
        CalculaDiferencialAliquotaItem(janela);
        return RateiaValoresItem(l, q);
    });
    GravaCusto(janela, total, quantidade);
    if (janela.NumeroItem("VALOR_UNITARIO") > 0) CalculaBaseDepreciacaoBem(janela);
}

void CalculaBaseDepreciacaoBem(TF_Nota_Entrada_Detalhe_Item_Novo& j)
{
    if (j.controle_patrimonial != 1) return;
    const TField& base = j.Item("VALOR_BASE_DEPRECIACAO_BEM");
    const bool nadaMudou = j.valor_unitario_Old == j.valor_unitario_new && j.quantidade_Old == j.quantidade_new &&
                           j.valorBaseCiapOld == j.valorBaseCiapNew && j.Custo_medio_unit_old == j.Custo_medio_unit_new;
    if (!base.IsNull() && base.AsFloat() != 0 && nadaMudou) return;
    const Decimal valor = Decimal::FromDouble(j.NumeroItem("VALOR_UNITARIO")) - Decimal::FromDouble(j.NumeroItem("VALOR_BASE_CIAP_BEM"));
    j.Item("VALOR_BASE_DEPRECIACAO_BEM").AsFloat(valor.ToDouble());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Base_Depreciacao_Bem() { CalculaBaseDepreciacaoBem(*this); }

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total_Item(TObject*)
{
    const Decimal bruto =
        Decimal::FromDouble(Redonda((Decimal::FromDouble(NumeroItem("QUANTIDADE_CONVERSAO")) * Decimal::FromDouble(NumeroItem("VALOR_UNITARIO_ITEM"))).ToDouble(), 2));
    if (Decimal::FromDouble(NumeroItem("VALOR_DESCONTO_ITEM")) > bruto) {
        MessageDlg(QStringLiteral("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços."), mtWarning, {mbOK}, 0);
        Item("VALOR_DESCONTO_ITEM").AsFloat(0);
        FocaSeVisivel(DBEdit17);
    }
    const Decimal percentual = Decimal::FromDouble(NumeroItem("PERCENTUAL_DESCONTO_ITEM"));
    const Decimal desconto = !percentual.IsZero() ? bruto * percentual / kCem : Decimal::FromDouble(NumeroItem("VALOR_DESCONTO_ITEM"));
    if (!bruto.IsZero()) Item("VALOR_MERCADORIA").AsFloat((bruto - desconto).ToDouble());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario_Item(TObject*)
{
    const Decimal mercadoria = Decimal::FromDouble(NumeroItem("VALOR_MERCADORIA"));
    if (!(mercadoria > Decimal()) || NumeroItem("VALOR_UNITARIO_ITEM") > 0) return;
    const Decimal percentual = Decimal::FromDouble(NumeroItem("PERCENTUAL_DESCONTO_ITEM"));
    const Decimal quantidade = Decimal::FromDouble(NumeroItem("QUANTIDADE_CONVERSAO"));
    // No quantity, or a discount of the whole value, gives no price to derive: the price
    // is left as it is.
    if (quantidade.IsZero() || percentual >= kCem) return;
    const Decimal bruto = !(percentual > Decimal()) ? mercadoria + Decimal::FromDouble(NumeroItem("VALOR_DESCONTO_ITEM"))
                                                    : mercadoria / ((kCem - percentual) / kCem);
    Item("VALOR_UNITARIO_ITEM").AsFloat((bruto / quantidade).ToDouble());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total(TObject*)
{
    const Decimal total = Decimal::FromDouble(NumeroItem("VALOR_MERCADORIA")) + Decimal::FromDouble(NumeroItem("VALOR_IPI")) +
                          Decimal::FromDouble(NumeroItem("VALOR_ICMS_ST"));
    Item("VALOR_TOTAL").AsFloat(total.ToDouble());
    old_total_item = new_total_item;
    new_total_item = Item("VALOR_TOTAL").AsFloat();
}

double TF_Nota_Entrada_Detalhe_Item_Novo::Redonda(double VR, int casasDecimais)
{
    auto q = Consulta(NotaEntradaItemSQL::Redonda(), {{"valor", Variant(VR)}, {"casas_decimais", Variant(double(casasDecimais))}});
    return NumeroCampo(*q, QStringLiteral("valor"));
}

double TF_Nota_Entrada_Detalhe_Item_Novo::RedondaValores(double Vr, uint8_t Casas)
{
    // The double as it is, in extended precision, halves to even: 2.675 (the double just below
    // it) gives 2.67.
    return RoundExtended(Vr, Casas);
}
