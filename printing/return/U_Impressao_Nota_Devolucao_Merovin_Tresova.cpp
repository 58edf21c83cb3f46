// The Merovin plant Tresova's return form: 96 lines of 150 columns, the incoming
// invoice's own number, at most 20 item lines, and a second block that repeats the
// number and the product lines lower on the form.
#include "platform/core/Format.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "printing/return/ImpressaoNotaDevolucao.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

// Prints one form from a fixed map of rows and columns that is built once and handed to the shared
// TEdicaoNotaDevolucao. Inside Executa the shared steps place the head, items, remarks, totals and
// references, and the local second block then rewinds the same item query and prints its product
// rows again. The two number positions, rows 3 and 66, belong to the upper and lower parts of the
// form.
TLayoutNotaDevolucao LayoutTresova()
{
    TLayoutNotaDevolucao l;
    l.linhas = 96;
    l.colunas = 150;
    l.marca = {3, 100};
    l.numeros = {{{3, 120}, expandido}, {{66, 118}, expandido}};
    l.naturezaDescricao = {8, 5};
    l.naturezaCodigo = {8, 48};
    l.razao = {11, 5};
    l.documento = {11, 92};
    l.emissao = {11, 123};
    l.endereco = {13, 5};
    l.bairro = {13, 81};
    l.cep = {13, 104};
    l.entrada = {13, 123};
    l.cidade = {15, 5};
    l.fone = {15, 61};
    l.uf = {15, 83};
    l.inscricao = {15, 92};
    l.hora = {15, 123};
    l.primeiraLinhaItens = 22;
    l.transportadora = {48, 5};
    l.tipoFrete = {48, 89};
    l.placa = {48, 92};
    l.cnpjTransportadora = {48, 120};
    l.enderecoTransportadora = {50, 5};
    l.cidadeTransportadora = {50, 74};
    l.ufTransportadora = {50, 102};
    l.inscricaoTransportadora = {50, 120};
    l.volumes = {52, 11};
    l.especie = {52, 32};
    l.pesoBruto = {52, 100};
    l.pesoLiquido = {52, 120};
    return l;
}

// The product lines again from row 72, one row per row of the item query.
void SegundoBloco(TEdicaoNotaDevolucao& e)
{
    TQuery& q = e.Itens();
    // Stands one above the block because the loop raises it before printing: a product, a remark
    // and a product take rows 72, 73 and 74, with 73 left blank.
    int linha = 71;
    for (q.First(); !q.Eof(); q.Next()) {
        ++linha;
        if (TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")).isEmpty()) continue;
        e.rd.Imp(linha, 9, TEdicaoNotaDevolucao::CompletaEspacos(FormatFloat(QStringLiteral("#######"), NumeroCampo(q, QStringLiteral("CODIGO_PRODUTO"))), 7));
        e.rd.Imp(linha, 17, TextoCampo(q, QStringLiteral("DESCRICAO_PRODUTO")).left(40));
        e.rd.Imp(linha, 101, TEdicaoNotaDevolucao::CompletaEspacos(FormatFloat(QStringLiteral("#,###,###.000"), NumeroCampo(q, QStringLiteral("PESO"))), 7));
        e.rd.Imp(linha, 108, TEdicaoNotaDevolucao::CompletaEspacos(TEdicaoNotaDevolucao::Valor2(NumeroCampo(q, QStringLiteral("VALOR_UNITARIO"))), 10));
        e.rd.Imp(linha, 122, TEdicaoNotaDevolucao::CompletaEspacos(TEdicaoNotaDevolucao::Valor2(NumeroCampo(q, QStringLiteral("VALOR_TOTAL_PRODUTO"))), 10));
    }
}

} // namespace

void ImpressaoNotaDevolucaoLayoutMerovinTresova(TComponent* owner, TRDprint* impressora)
{
    // Built on the first call and kept for the life of the program, so the edition can go on using
    // it while it prints.
    static const TLayoutNotaDevolucao layout = LayoutTresova();
    TEdicaoNotaDevolucao e(owner, impressora, layout);
    e.Executa([&e] {
        e.Topo();
        e.CabecalhoNota();
        e.AreaItens();
        e.ObservacoesNota();
        e.TotaisTransporteVolumes();
        e.Referencias();
        // Comes last because it moves the item query from its first row to its end.
        SegundoBloco(e);
    });
}
