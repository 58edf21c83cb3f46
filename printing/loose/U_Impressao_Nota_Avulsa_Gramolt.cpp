// The Gramolt loose-invoice form: the Fenwulo run (AvulsaFenwulo.h) on 66 lines of 166
// columns, every cell without a style, 14 body lines a form from row 20, no time of
// printing, the weight with one decimal, the rural property's own description and district
// as the address, the number always "000000" (no million skip) at rows 4 and 63. The body
// remarks start at row 33, one row lower when the body's fourteenth line took it.
#include "printing/loose/AvulsaFenwulo.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"

namespace {

TFormaFenwulo FormaGramolt()
{
    TFormaFenwulo f;
    f.l = LayoutFenwulo(166);
    f.l.enderecoDaPropriedade = true;
    f.marca = {4, 60}, f.numero = {4, 86};
    f.natureza = {9, 2}, f.codigoNatureza = {9, 30};
    f.nome = {12, 2}, f.documento = {12, 62}, f.emissao = {12, 86};
    f.endereco = {14, 2}, f.bairro = {14, 52}, f.cep = {14, 73}, f.saida = {14, 86};
    f.cidade = {16, 2}, f.fone = {16, 37}, f.uf = {16, 56}, f.inscricao = {16, 62};
    f.numeroRodape = {63, 86};
    f.capacidade = 14, f.primeiraLinha = 20;
    f.cSituacao = 50, f.cUnidade = 54, f.cQuantidade = 56, f.cPeso = 64;
    f.formatoPeso = QStringLiteral("#####.0");
    f.linhaCorpo = 33;
    f.adicionais = {54, 1};
    f.linhaTotais1 = 42, f.linhaTotais2 = 44;
    f.transportadora = {47, 4}, f.tipoFrete = {47, 55}, f.placa = {47, 59}, f.cnpjTransportadora = {47, 75};
    f.enderecoTransportadora = {49, 4}, f.cidadeTransportadora = {49, 48}, f.ufTransportadora = {49, 70}, f.inscricaoTransportadora = {49, 75};
    f.volumes = {51, 10}, f.especie = {51, 20}, f.pesoBruto = {51, 67}, f.pesoLiquido = {51, 84};
    return f;
}

} // namespace

void ImpressaoNotaAvulsaGramolt(TComponent* owner, TRDprint* impressora)
{
    static const TFormaFenwulo forma = FormaGramolt();
    ImprimeFormaFenwulo(owner, impressora, forma);
}
