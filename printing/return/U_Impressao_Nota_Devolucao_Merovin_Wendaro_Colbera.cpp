// The Merovin plants Wendaro and Colbera: 88 lines of 165 columns, no item limit. A long
// return continues on further forms: the full form closes with the carried-forward total
// of its product lines and asterisks in its total, carrier and volume boxes, and the next
// form repeats the head and opens with the brought-forward total. A return of company 4
// or 5 goes to the Tresova or Brusvel form as the other Merovin editions send it.
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "printing/return/ImpressaoNotaDevolucao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Turns a plant's coordinate table into a return on one or more forms. Each entry point builds its
// table once and passes it to ImprimeContinuada, which settles the company, wraps the item query
// so that its rows carry the row count, and runs TNotaContinuada inside Executa. That class walks
// the query once, counts a line before printing it, and changes form first when the line would not
// fit. The current row, e_.linha, is shared with the edition, and printing the head resets it.
const QString kEtiquetaPlanta = QStringLiteral("/*PRG #7956*/");

// The foot of a continued form: rows with (column, text) placements.
using TRodape = std::vector<std::pair<int, std::vector<std::pair<int, const char*>>>>;

// Filled by position in Wendaro() and Colbera(), so the order of the fields matters. The head row
// and the capacity have to agree with the totals rows: Wendaro's 27 and 24 give item rows 28 to 51
// above totals on row 53, Colbera's 26 and 25 give rows 27 to 51 above row 52.
struct TFormaContinuada {
    TLayoutNotaDevolucao l;
    int linhaCabecalho;    // the row above the first item row
    int capacidade;        // item lines of a full form
    int colunaObservacoes; // remark slices after the items
    TPosicaoDevolucao numeroFinal; // Colbera: the number once more after the volumes
    TRodape rodape;
};

TLayoutNotaDevolucao Base()
{
    TLayoutNotaDevolucao l;
    l.linhas = 88;
    l.colunas = 165;
    l.limite = 0;
    l.colunaTextoLinhas = 8;
    l.larguraObservacoes = 141;
    l.larguraCodigo = 7;
    l.larguraQuantidade = 8;
    l.larguraPeso = 10;
    l.descontoValor = 135;
    l.ultimaLinhaReferencias = 77;
    l.colunaReferencias = 3;
    return l;
}

TFormaContinuada Wendaro()
{
    TFormaContinuada f{Base(), 27, 24, 10, {}, {}};
    TLayoutNotaDevolucao& l = f.l;
    l.marca = {3, 112};
    l.numeros = {{{1, 147}, expandido}, {{81, 147}, expandido}};
    l.naturezaDescricao = {9, 2};
    l.fonteNatureza = comp20;
    l.naturezaCodigo = {9, 48};
    l.razao = {13, 3};
    l.documento = {13, 104};
    l.emissao = {13, 150};
    l.endereco = {16, 3};
    l.bairro = {16, 90};
    l.cep = {16, 119};
    l.entrada = {16, 150};
    l.cidade = {19, 3};
    l.fone = {19, 66};
    l.uf = {19, 95};
    l.inscricao = {19, 103};
    l.hora = {19, 150};
    l.codigo = 1, l.descricao = 10, l.quantidade = 53, l.classificacao = 64, l.situacao = 70, l.unidade = 75, l.peso = 79;
    l.unitario = 88, l.total = 110, l.aliquota = 132, l.descontoDescricao = 10;
    l.linhaTotais1 = 53, l.linhaTotais2 = 56;
    const int t1[5] = {18, 45, 80, 110, 145}, t2[5] = {19, 45, 80, 110, 145};
    std::copy(t1, t1 + 5, l.colunasTotais1);
    std::copy(t2, t2 + 5, l.colunasTotais2);
    l.transportadora = {60, 3}, l.tipoFrete = {60, 92}, l.placa = {60, 98}, l.cnpjTransportadora = {60, 133};
    l.enderecoTransportadora = {62, 3}, l.cidadeTransportadora = {62, 80}, l.ufTransportadora = {62, 119};
    l.inscricaoTransportadora = {62, 133};
    l.volumes = {65, 11}, l.especie = {65, 23}, l.pesoBruto = {65, 117}, l.pesoLiquido = {65, 145};
    l.linhaReferencias = 68;
    // The stars on rows 53 and 56 use the columns of t1 and t2, so a totals box that moves needs
    // the same change here.
    f.rodape = {{53, {{18, "********"}, {45, "********"}, {80, "********"}, {110, "********"}, {145, "********"}}},
                {56, {{19, "********"}, {45, "********"}, {80, "********"}, {110, "********"}, {145, "********"}}},
                {60, {{2, "********"}, {92, "*"}, {98, "********"}, {133, "********"}}},
                {62, {{3, "********"}, {80, "********"}, {119, "**"}, {133, "********"}}},
                {65, {{5, "********"}, {23, "********"}, {117, "********"}, {145, "********"}}}};
    return f;
}

TFormaContinuada Colbera()
{
    TFormaContinuada f{Base(), 26, 25, 11, {69, 108}, {}};
    TLayoutNotaDevolucao& l = f.l;
    l.marca = {2, 115};
    l.numeros = {{{3, 147}, expandido}, {{83, 147}, expandido}};
    l.naturezaDescricao = {9, 3};
    l.fonteNatureza = comp17;
    l.naturezaCodigo = {9, 55};
    l.razao = {12, 3};
    l.documento = {12, 104};
    l.emissao = {12, 150};
    l.endereco = {14, 3};
    l.bairro = {14, 90};
    l.cep = {14, 119};
    l.entrada = {14, 150};
    l.cidade = {16, 3};
    l.fone = {16, 64};
    l.uf = {16, 93};
    l.inscricao = {16, 103};
    l.hora = {16, 150};
    l.codigo = 2, l.descricao = 14, l.quantidade = 61, l.classificacao = 71, l.situacao = 79, l.unidade = 89, l.peso = 100;
    l.unitario = 120, l.total = 140, l.aliquota = 153, l.descontoDescricao = 14;
    l.linhaTotais1 = 52, l.linhaTotais2 = 54;
    const int t[5] = {19, 50, 85, 115, 145};
    std::copy(t, t + 5, l.colunasTotais1);
    std::copy(t, t + 5, l.colunasTotais2);
    l.transportadora = {58, 3}, l.tipoFrete = {58, 99}, l.placa = {58, 107}, l.cnpjTransportadora = {58, 133};
    l.enderecoTransportadora = {60, 3}, l.cidadeTransportadora = {60, 96}, l.ufTransportadora = {60, 126};
    l.inscricaoTransportadora = {60, 133};
    l.volumes = {62, 11}, l.especie = {62, 23}, l.pesoBruto = {62, 125}, l.pesoLiquido = {62, 149};
    l.linhaReferencias = 64;
    // Every column here equals one in the layout above, totals, carrier and volumes alike, so the
    // two have to be changed together.
    f.rodape = {{52, {{19, "********"}, {50, "********"}, {85, "********"}, {115, "********"}, {145, "********"}}},
                {54, {{19, "********"}, {50, "********"}, {85, "********"}, {115, "********"}, {145, "********"}}},
                {58, {{3, "********"}, {99, "*"}, {107, "********"}, {133, "********"}}},
                {60, {{3, "********"}, {96, "********"}, {126, "**"}, {133, "********"}}},
                {62, {{11, "*****"}, {23, "*****"}, {125, "********"}, {149, "********"}}}};
    return f;
}

// One return on as many forms as its item lines need.
class TNotaContinuada {
public:
    TNotaContinuada(TEdicaoNotaDevolucao& e, const TFormaContinuada& f) : e_(e), f_(f) {}

    // Makes one pass over the items: count the line, change form if needed, print it, add it to
    // the carried total. Without item rows the loop is skipped, and the head, totals and
    // references still print.
    void Imprime()
    {
        ImprimeCabecalhoNota();
        TQuery& q = e_.Itens();
        linhasPagina_ = 0;
        itens_ = 0;
        transporte_ = 0;
        // Cut before the loop because the form change at the last item needs to know how many
        // lines the remarks will take.
        const QStringList fatias = e_.FatiasObservacoes(f_.l.larguraObservacoes);
        linhasObservacao_ = static_cast<int>(fatias.size());
        for (q.First(); !q.Eof();) {
            ++e_.linha;
            ++itens_;
            ++linhasPagina_;
            QuebraPaginaNota();
            const bool produto = !TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")).isEmpty();
            if (!produto && !TextoCampo(q, QStringLiteral("OBSERVACAO")).isEmpty()) {
                e_.ImprimeTextoLinhas(f_.l.colunaTextoLinhas, TextoCampo(q, QStringLiteral("OBSERVACAO")), [this] {
                    ++itens_;
                    ++linhasPagina_;
                    QuebraPaginaNota();
                });
            } else {
                e_.LinhaItem();
            }
            // Added after the line is printed, so a form change carries forward the lines already
            // on paper: after 100.00 and 50.00, a change before the third product shows 150.00.
            if (produto) transporte_ += NumeroCampo(q, QStringLiteral("VALOR_TOTAL_PRODUTO"));
            q.Next();
            if (q.Eof())
                for (const QString& fatia : fatias) {
                    ++e_.linha;
                    e_.rd.Imp(e_.linha, f_.colunaObservacoes, fatia);
                }
        }
        e_.TotaisTransporteVolumes();
        if (f_.numeroFinal.Usada())
            e_.rd.Imp(f_.numeroFinal.linha, f_.numeroFinal.coluna, FormatFloat(QStringLiteral("000000"), e_.Numero()));
        e_.Referencias();
    }

private:
    void ImprimeCabecalhoNota()
    {
        e_.Topo();
        e_.CabecalhoNota();
        // Set after the head is printed, so the next increment lands on the first item row
        // whatever the head did with the row counter.
        e_.linha = f_.linhaCabecalho;
    }

    void ImprimeRodapeNota()
    {
        for (const auto& [linha, campos] : f_.rodape)
            for (const auto& [coluna, texto] : campos) e_.rd.Imp(linha, coluna, QString::fromLatin1(texto));
    }

    // Runs after the coming line has been counted but before it is printed, with the query still
    // on its row. When the form changes, that line becomes the second one of the next form.
    void QuebraPaginaNota()
    {
        const int total = static_cast<int>(NumeroCampo(e_.Itens(), QStringLiteral("QTD_ITENS")));
        if (!(linhasPagina_ > f_.capacidade || (itens_ == total && linhasPagina_ + linhasObservacao_ > f_.capacidade))) return;
        const QString valor = FormatFloat(QStringLiteral("##,###,##0.00"), transporte_);
        e_.rd.Imp(e_.linha, 10, QStringLiteral("A TRANSPORTAR....           ") + valor);
        ImprimeRodapeNota();
        // The carried total and the stars have to be placed before this call, while the full form
        // is still the current one.
        e_.rd.Novapagina();
        ImprimeCabecalhoNota();
        ++e_.linha;
        e_.rd.Imp(e_.linha, 10, QStringLiteral("DE TRANSPORTE....           ") + valor);
        // Counts the brought-forward line and the item about to print. On Wendaro they stand on
        // rows 28 and 29, and a full following form holds 23 item lines.
        linhasPagina_ = 2;
        ++e_.linha;
    }

    TEdicaoNotaDevolucao& e_;
    const TFormaContinuada& f_;
    int linhasPagina_ = 0, itens_ = 0, linhasObservacao_ = 0;
    double transporte_ = 0;
};

void ImprimeContinuada(TComponent* owner, TRDprint* impressora, const TFormaContinuada& forma)
{
    bool lida = false;
    // A company that cannot be read counts as 0, the edition's own form, after the warning.
    const int empresa = EmpresaDevolucaoCorrenteOuAviso(owner, kEtiquetaPlanta, lida);
    // No result is tested here, so this edition goes on to print unless the call throws.
    DelegaPlantaMerovin(empresa, owner, impressora);
    TEdicaoNotaDevolucao e(owner, impressora, forma.l);
    e.etiqueta = kEtiquetaPlanta;
    e.ordemItens.clear();
    // The empty Over() counts the whole result, so QTD_ITENS holds the total on every row and
    // QuebraPaginaNota can read it from the current one. The ID column orders equal descriptions.
    e.sqlItensProprio = QStringLiteral("SELECT I.*,        COUNT(1) Over() QTD_ITENS   FROM(\n") + e.SqlItens() +
                        QStringLiteral("\n) I  ORDER BY DESCRICAO_PRODUTO, ID_DEVOLUCAO_CLIENTE_NOTA");
    e.Executa([&e, &forma] { TNotaContinuada(e, forma).Imprime(); });
}

} // namespace

void ImpressaoNotaDevolucaoMerovinWendaro(TComponent* owner, TRDprint* impressora)
{
    static const TFormaContinuada forma = Wendaro();
    ImprimeContinuada(owner, impressora, forma);
}

void ImpressaoNotaDevolucaoMerovinColbera(TComponent* owner, TRDprint* impressora)
{
    static const TFormaContinuada forma = Colbera();
    ImprimeContinuada(owner, impressora, forma);
}
