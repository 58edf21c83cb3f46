// The Parvelo loose-invoice form: the Halderim form mostly one line higher, no "XX", no tax
// summary and no classifications; a blank carrier's name without a carrier and an ICMS base
// of 0 when the invoice has no ICMS.
#include "printing/loose/AvulsaHalderim.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"

TFormaHalderim FormaParvelo()
{
    TFormaHalderim f = FormaHalderim();
    TLayoutNotaAvulsa& l = f.layout;
    l.semTransportadora = QStringLiteral(" ");
    l.baseIcmsSoComImposto = true;
    l.numeros = {{{7, 106}, comp12}};
    l.marca = {};
    l.naturezaDescricao.linha = l.naturezaCodigo.linha = 13;
    l.nome.linha = l.documento.linha = l.emissao.linha = 17;
    l.saida.linha = 19;
    l.endereco.linha = l.bairro.linha = l.cep.linha = 20;
    l.cidade.linha = l.fone.linha = l.uf.linha = l.inscricao.linha = 22;
    f.linhaTitulo = 27, f.linhaVencimento = 29, f.linhaValor = 30;
    l.primeiraLinhaItens = 34;
    l.linhaTotais1 = 60, l.linhaTotais2 = 63;
    l.transportadora.linha = l.tipoFrete.linha = l.placa.linha = l.cnpjTransportadora.linha = 67;
    l.enderecoTransportadora.linha = l.cidadeTransportadora.linha = l.ufTransportadora.linha = l.inscricaoTransportadora.linha = 70;
    l.volumes = {72, 15}, l.especie = {72, 45}, l.pesoBruto = {72, 120}, l.pesoLiquido = {72, 141};
    f.linhaObservacoes = 79;
    f.linhaCabecalhoTributos = 0;
    l.linhaTributos = 0;
    l.linhaClassificacoes = 0;
    return f;
}

void ImpressaoNotaAvulsaParvelo(TComponent* owner, TRDprint* impressora)
{
    static const TFormaHalderim forma = FormaParvelo();
    ImprimeHalderim(owner, impressora, forma);
}
