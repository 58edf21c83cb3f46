// The FenwuloNorte loose-invoice form: the Fenwulo run (AvulsaFenwulo.h) on 66 lines of
// 166 columns, every cell without a style, 11 body lines a form from row 22, the number
// always "000000" (no million skip) and the nature's description cut to 28.
#include "printing/loose/AvulsaFenwulo.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"

namespace {

TFormaFenwulo FormaFenwuloNorte()
{
    TFormaFenwulo f;
    f.l = LayoutFenwulo(166);
    f.marca = {2, 61}, f.numero = {2, 88};
    f.natureza = {7, 2}, f.codigoNatureza = {7, 31};
    f.nome = {10, 2}, f.documento = {10, 62}, f.emissao = {10, 86};
    f.endereco = {12, 2}, f.bairro = {12, 53}, f.cep = {12, 73}, f.saida = {12, 86};
    f.cidade = {14, 2}, f.fone = {14, 37}, f.uf = {14, 57}, f.inscricao = {14, 62}, f.hora = {14, 86};
    f.capacidade = 11, f.primeiraLinha = 22;
    f.adicionais = {53, 2};
    f.linhaTotais1 = 40, f.linhaTotais2 = 42;
    const int totais[5] = {14, 30, 55, 70, 82};
    std::copy(totais, totais + 5, f.colunasTotais);
    f.transportadora = {45, 4}, f.tipoFrete = {45, 57}, f.placa = {45, 59}, f.cnpjTransportadora = {45, 75};
    f.enderecoTransportadora = {47, 4}, f.cidadeTransportadora = {47, 48}, f.ufTransportadora = {47, 70}, f.inscricaoTransportadora = {47, 75};
    f.volumes = {49, 10}, f.especie = {49, 20}, f.pesoBruto = {49, 67}, f.pesoLiquido = {49, 84};
    return f;
}

} // namespace

void ImpressaoNotaAvulsaFenwuloNorte(TComponent* owner, TRDprint* impressora)
{
    static const TFormaFenwulo forma = FormaFenwuloNorte();
    ImprimeFormaFenwulo(owner, impressora, forma);
}
