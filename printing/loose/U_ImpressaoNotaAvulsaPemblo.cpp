// The Pemblo loose-invoice form: the Halderim form with its blocks moved on the page, the
// number in expanded print at its top and no "XX".
#include "printing/loose/AvulsaHalderim.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"

// Starts from a copy of the Halderim form and overrides only what stands elsewhere on this page,
// so a setting left alone here keeps following the Halderim form. The print call hands the
// finished form to the shared Halderim run, which does all the printing.
TFormaHalderim FormaPemblo()
{
    TFormaHalderim f = FormaHalderim();
    TLayoutNotaAvulsa& l = f.layout;
    l.numeros = {{{1, 127}, expandido}};
    l.marca = {};
    // Only the row is replaced here and in the similar lines below; the columns stay the Halderim
    // ones.
    l.naturezaDescricao.linha = l.naturezaCodigo.linha = 11;
    l.nome.linha = l.documento.linha = l.emissao.linha = 15;
    l.endereco.linha = l.bairro.linha = l.cep.linha = l.saida.linha = 18;
    l.cidade.linha = l.fone.linha = l.uf.linha = l.inscricao.linha = 20;
    f.linhaTitulo = 23, f.linhaVencimento = 25, f.linhaValor = 26;
    l.primeiraLinhaItens = 32;
    l.linhaTotais1 = 58, l.linhaTotais2 = 61;
    l.transportadora = {65, 12}, l.tipoFrete = {65, 102}, l.placa = {65, 107}, l.cnpjTransportadora = {65, 133};
    l.enderecoTransportadora.linha = l.cidadeTransportadora.linha = l.ufTransportadora.linha = l.inscricaoTransportadora.linha = 67;
    l.volumes.linha = l.especie.linha = l.pesoBruto.linha = l.pesoLiquido.linha = 70;
    f.linhaObservacoes = 76;
    f.linhaCabecalhoTributos = 75;
    l.linhaTributos = 75;
    l.linhaClassificacoes = 82;
    return f;
}

void ImpressaoNotaAvulsaPemblo(TComponent* owner, TRDprint* impressora)
{
    // Built on the first call and reused, so nothing that varies between runs may go into it.
    static const TFormaHalderim forma = FormaPemblo();
    ImprimeHalderim(owner, impressora, forma);
}
