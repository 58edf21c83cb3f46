// The Merovin firm's continuous loose-invoice form, 88 lines of 165 columns: the total in
// words and four instalments on the first form, 25 body lines a form, the tax lines from
// row 72 beside the additional remarks and the classifications four a row from row 76.
// Invoices of companies 4 and 5 go to the Tresova and Brusvel forms.
#include "printing/loose/AvulsaContinuo.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"

namespace {

TFormaAvulsaContinua FormaMerovinContinuo()
{
    TFormaAvulsaContinua f;
    TLayoutNotaAvulsa& l = f.l;
    l.entidadeExterna = true;
    l.marca = {3, 103};
    l.numeros = {{{4, 149}, comp12}, {{85, 149}, comp12}};
    l.naturezaDescricao = {10, 3}, l.naturezaCodigo = {10, 55};
    l.nome = {13, 3}, l.documento = {13, 104}, l.emissao = {13, 150};
    l.endereco = {15, 3}, l.bairro = {15, 90}, l.cep = {15, 119}, l.saida = {15, 150};
    l.cidade = {17, 3}, l.fone = {17, 66}, l.uf = {17, 95}, l.inscricao = {17, 103}, l.hora = {17, 150};
    l.transportadora = {63, 3}, l.tipoFrete = {63, 99}, l.placa = {63, 107}, l.cnpjTransportadora = {63, 133};
    l.enderecoTransportadora = {65, 3}, l.cidadeTransportadora = {65, 96}, l.ufTransportadora = {65, 127};
    l.inscricaoTransportadora = {65, 130};
    l.volumes = {67, 11}, l.especie = {67, 23}, l.pesoBruto = {67, 125}, l.pesoLiquido = {67, 149};
    f.riscadas = {{57, 19, "********"}, {57, 50, "********"}, {57, 85, "********"}, {57, 115, "********"}, {57, 145, "********"},
                  {59, 19, "********"}, {59, 50, "********"}, {59, 85, "********"}, {59, 115, "********"}, {59, 145, "********"},
                  {63, 3, "********"},  {63, 99, "*"},        {63, 107, "********"}, {63, 133, "********"}, {65, 3, "********"},
                  {65, 96, "********"}, {65, 126, "**"},      {65, 133, "********"}, {67, 5, "********"},   {67, 23, "********"},
                  {67, 128, "********"}, {67, 151, "********"}};
    return f;
}

} // namespace

void ImpressaoNotaAvulsaMerovinContinuo(TComponent* owner, TRDprint* impressora)
{
    static const TFormaAvulsaContinua forma = FormaMerovinContinuo();
    ImprimeAvulsaContinua(owner, impressora, forma);
}
