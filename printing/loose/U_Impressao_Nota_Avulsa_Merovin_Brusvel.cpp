// The Merovin plant Brusvel's loose-invoice form (company 5): the Tresova form's twin at
// its own places, four instalments and a one-row receipt stub.
#include "platform/core/Format.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"

namespace {

TLayoutNotaAvulsa LayoutBrusvel()
{
    TLayoutNotaAvulsa l;
    l.pagina.selecaoAntes = true; // the invoices read before the job opens
    l.marca = {2, 85};
    l.numeros = {{{2, 120}, comp12}};
    l.naturezaDescricao = {7, 5}, l.naturezaCodigo = {7, 47};
    l.nome = {10, 5}, l.documento = {11, 88}, l.emissao = {11, 123};
    l.endereco = {12, 5}, l.bairro = {13, 81}, l.cep = {13, 103}, l.saida = {13, 123};
    l.cidade = {14, 5}, l.fone = {15, 61}, l.uf = {15, 81}, l.inscricao = {15, 92}, l.hora = {15, 123};
    l.parcelas = {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}};
    l.primeiraLinhaItens = 21;
    l.quantidade = 72, l.situacao = 83, l.unidade = 87, l.peso = 91, l.unitario = 100, l.total = 118, l.icms = 133;
    l.linhaTotais1 = 39, l.linhaTotais2 = 41;
    l.colunaSubstituicao = "VALOR_ICMS_SUBSTITUICAO";
    l.transportadora = {44, 5}, l.tipoFrete = {45, 89}, l.placa = {45, 91}, l.cnpjTransportadora = {45, 120};
    l.enderecoTransportadora = {46, 5}, l.cidadeTransportadora = {47, 74}, l.ufTransportadora = {47, 102};
    l.inscricaoTransportadora = {47, 120};
    l.volumes = {48, 11}, l.especie = {48, 32}, l.pesoBruto = {49, 100}, l.pesoLiquido = {49, 120};
    l.linhaProdutor = 51;
    l.linhaTributos = 51;
    l.linhaClassificacoes = 59;
    return l;
}

} // namespace

void ImpressaoNotaAvulsaLayoutMerovinBrusvel(TComponent* owner, TRDprint* impressora)
{
    static const TLayoutNotaAvulsa layout = LayoutBrusvel();
    TEdicaoNotaAvulsa e(owner, impressora, layout);
    e.etiqueta = QStringLiteral("/*PRG#7919*/");
    e.Executa([&e] {
        e.Formulario();
        // The one-row receipt stub.
        e.LinhaCanhoto(64);
    });
}
