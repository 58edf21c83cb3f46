#include "orders/RegrasPrecoPedido.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include <cmath>

namespace pedido {

double Arredonda4(double valor) { return std::nearbyint(valor * 10000.0) / 10000.0; }

double Trunca4(double valor) { return std::trunc(valor * 10000.0) * (1.0 / 10000.0); }

FaixaPreco FaixaPreco::Da(TDataSet& q)
{
    const auto n = [&q](const char* coluna) {
        TField* f = q.FindField(QString::fromLatin1(coluna));
        return f && !f->IsNull() ? f->AsFloat() : 0.0;
    };
    FaixaPreco r;
    r.VENDA_LIBERADA = n("VENDA_LIBERADA");
    r.PRECO_FIFO = n("PRECO_FIFO");
    r.PRECO_TABELA = n("PRECO_TABELA");
    r.PRECO_LIBERADO = n("PRECO_LIBERADO");
    r.PRECO_ACORDO = n("PRECO_ACORDO");
    r.PRECO_PROMOCAO = n("PRECO_PROMOCAO");
    r.PRECO_BASE = n("PRECO_BASE");
    r.TABELA_PRECO_BASE = n("TABELA_PRECO_BASE");
    r.PRECO_MINIMO = n("PRECO_MINIMO");
    r.PRECO_MINIMO_TABELA = n("PRECO_MINIMO_TABELA");
    r.PRECO_MAXIMO = n("PRECO_MAXIMO");
    r.PESO_MINIMO_NEGOCIADO = n("PESO_MINIMO_NEGOCIADO");
    if (TField* f = q.FindField(QStringLiteral("NUMERO_TABELA_BASE"))) r.NUMERO_TABELA_BASE = f->AsString();
    TField* base = q.FindField(QStringLiteral("SEQUENCIAL_PRODUTO_BASE"));
    r.produtoNaTabelaBase = base && !base->IsNull();
    return r;
}

namespace {

const char* const kPisoPrecoItem = "Valor unitário não pode ser menor que %.4F !";

// A floor fails when, to four places, it is above the compared form of the unit price;
// the message shows the floor as it was compared.
bool PisoFalha(ChecagemPrecoItem& r, double piso, double comparado)
{
    if (Arredonda4(piso) <= comparado) return false;
    r.mensagem = Format(QString::fromUtf8(kPisoPrecoItem), {Arredonda4(piso)});
    r.foco = ChecagemPrecoItem::Foco::PrecoUnitario;
    return true;
}

void PedeMaximo(ChecagemPrecoItem& r, const FaixaPreco& f, const ItemPrecoChecado& item)
{
    r.checaMaximo = true;
    r.maximoUnitario = Arredonda4(item.valorUnitario);
    r.maximoLiberado = Arredonda4(f.PRECO_LIBERADO);
    r.maximo = Arredonda4(f.PRECO_MAXIMO);
}

// b. An order under a commercial condition: the agreed price, or the released one, is the floor.
void CaminhoCondicaoComercial(ChecagemPrecoItem& r, const FaixaPreco& f, const ItemPrecoChecado& item, bool pisos)
{
    const double comparado = Arredonda4(Trunca4(item.valorUnitario));
    if (f.PRECO_LIBERADO <= 0) {
        if (pisos && PisoFalha(r, f.PRECO_ACORDO, comparado)) return;
    } else {
        r.pesoMinimoNegociado = f.PESO_MINIMO_NEGOCIADO;
        if (pisos && PisoFalha(r, f.PRECO_LIBERADO, comparado)) return;
    }
    PedeMaximo(r, f, item);
}

// c. A company that prices by tables: below the base table a better price must cover the
// unit price; without a base table the minimum price is the floor.
void CaminhoTabelaPreco(ChecagemPrecoItem& r, const FaixaPreco& f, const ItemPrecoChecado& item, bool pisos)
{
    const double truncado = Arredonda4(Trunca4(item.valorUnitario));
    const double arredondado = Arredonda4(item.valorUnitario);
    if (f.TABELA_PRECO_BASE != 0) {
        if (!f.produtoNaTabelaBase) {
            r.mensagem = QStringLiteral("O Produto ") + item.codigoProduto + QStringLiteral(" não está informado na Tabela Base ") +
                         f.NUMERO_TABELA_BASE + QStringLiteral(" .Verifique!");
            r.foco = ChecagemPrecoItem::Foco::Produto;
            return;
        }
        if (pisos && Arredonda4(f.PRECO_BASE) > truncado) {
            if (f.PRECO_LIBERADO <= 0) {
                if (f.PRECO_PROMOCAO > 0 && PisoFalha(r, f.PRECO_PROMOCAO, arredondado)) return;
                if (PisoFalha(r, f.PRECO_TABELA, truncado)) return;
            } else {
                r.pesoMinimoNegociado = f.PESO_MINIMO_NEGOCIADO;
                if (PisoFalha(r, Arredonda4(Trunca4(f.PRECO_LIBERADO)), truncado)) return;
            }
        }
    } else if (pisos && PisoFalha(r, f.PRECO_MINIMO, arredondado)) {
        return;
    }
    r.pesoMinimoNegociado = f.PESO_MINIMO_NEGOCIADO;
    r.valorUnitarioTabela = f.PRECO_MINIMO_TABELA;
    r.valorUnitarioMinimo = f.PRECO_MINIMO;
    PedeMaximo(r, f, item);
}

} // namespace

ChecagemPrecoItem ChecaPrecoItem(const FaixaPreco& f, const ItemPrecoChecado& item, const RegrasPrecoItem& regras)
{
    ChecagemPrecoItem r;
    // The product must be sold from the table.
    if (f.VENDA_LIBERADA != 1) {
        r.mensagem = QStringLiteral("Este produto não está liberado na tabela de preço ! ");
        return r;
    }
    // The campaign floor, for an item of a FIFO campaign.
    const bool temProduto = !item.codigoProduto.trimmed().isEmpty() && item.codigoProduto.toDouble() > 0;
    if (temProduto && item.campanhaFifo > 0) r.precoCampanha = f.PRECO_FIFO;
    if (r.precoCampanha > 0 && Arredonda4(r.precoCampanha) > Arredonda4(item.valorUnitario)) {
        r.mensagem = Format(QStringLiteral("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ %.4F ) !"),
                            {r.precoCampanha});
        r.limpaQuantidadeEValor = true;
        return r;
    }
    // One path; an item of a campaign passes every floor of it.
    const bool pisos = item.campanhaFifo == 0;
    bool caminhoTabela = false;
    if (regras.abaixoTabela) {
        r.valorUnitarioTabela = f.PRECO_MINIMO_TABELA;
    } else if (regras.condicaoDescontoAcrescer) {
        CaminhoCondicaoComercial(r, f, item, pisos);
    } else if (regras.utilizaTabelaPreco) {
        caminhoTabela = true;
        CaminhoTabelaPreco(r, f, item, pisos);
    }
    if (!r.Passou()) return r;
    // The table price of an agent paid on the table's price.
    if (regras.comissaoSobreTabela) {
        if (regras.valorTabelaDaTabela) r.buscaValorTabelaComissao = true;
        else r.valorUnitarioTabela = caminhoTabela ? f.PRECO_MINIMO_TABELA : 0.0;
    }
    return r;
}

PrecoDaFaixa EscolhePrecoFaixa(const FaixaPreco& f)
{
    const double minimo = Arredonda4(f.PRECO_MINIMO), tabela = Arredonda4(f.PRECO_TABELA), liberado = Arredonda4(f.PRECO_LIBERADO),
                 promocao = Arredonda4(f.PRECO_PROMOCAO), acordo = Arredonda4(f.PRECO_ACORDO);
    PrecoDaFaixa r;
    r.precoTabela = minimo > 0 ? minimo : tabela;
    const QString valorTabela = FormatFloat(QStringLiteral("###,###,##0.0000"), r.precoTabela);
    if (liberado > 0) {
        r.legenda = QStringLiteral("(*Preço Liberado*) - Valor Tabela: ") + valorTabela;
        r.preco = liberado;
        return r;   // a released price is never replaced by an agreement
    }
    if (promocao > 0) {
        r.legenda = QStringLiteral("(*Preço Promocional*) - Valor Tabela: ") + valorTabela;
        r.preco = promocao;
    }
    if (r.preco == 0) {
        r.legenda.clear();
        r.preco = r.precoTabela;
    }
    if (acordo > 0) {
        r.legenda = QStringLiteral("(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: ") + valorTabela;
        r.preco = acordo;
    }
    return r;
}

double ValorTotalLinha(double valorUnitario, double quantidade, double desconto, const QString& tipoUnidade,
                       const QString& unidadeProduto, double pesoMedio, bool semArredondar)
{
    double base = valorUnitario * quantidade;
    if (tipoUnidade != QStringLiteral("P") && unidadeProduto == QStringLiteral("KG")) base *= pesoMedio;
    const double total = base - desconto / 100.0 * base;
    // nearbyint follows the default rounding mode: an exact half cent goes to the even cent.
    return semArredondar ? total : std::nearbyint(total * 100.0) / 100.0;
}

int MediaUnidades(double quantidade, double pesoMedio)
{
    if (pesoMedio <= 0 || quantidade <= 0) return 0;
    const int media = static_cast<int>(ArredondaInteiro(Currency::FromDouble(quantidade / pesoMedio)).ToDouble());
    return media < 1 ? 1 : media;
}

} // namespace pedido
