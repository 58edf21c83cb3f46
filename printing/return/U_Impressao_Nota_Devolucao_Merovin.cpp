// The Merovin firm's return edition: the company of the return on which the caller's list
// stands sends the selection to the Tresova form (4) or the Brusvel form (5), each ended
// with the silent abort; any other company prints on the firm's own form of 86 lines by
// 160 columns.
#include "platform/core/Exceptions.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "printing/return/ImpressaoNotaDevolucao.h"
#include <cmath>

namespace {

TLayoutNotaDevolucao LayoutMerovin()
{
    TLayoutNotaDevolucao l;
    l.linhas = 86;
    l.colunas = 160;
    l.marca = {6, 116};
    l.numeros = {{{4, 117}, expandido}};
    l.naturezaDescricao = {12, 1};
    l.fonteNatureza = comp17;
    l.naturezaCodigo = {12, 51};
    l.razao = {16, 1};
    l.documento = {16, 96};
    l.emissao = {16, 140};
    l.endereco = {19, 1};
    l.bairro = {19, 83};
    l.cep = {19, 112};
    l.entrada = {19, 140};
    l.cidade = {21, 1};
    l.fone = {21, 61};
    l.uf = {21, 89};
    l.inscricao = {21, 96};
    l.hora = {21, 140};
    l.primeiraLinhaItens = 33;
    l.codigo = 1;
    l.descricao = 11;
    l.quantidade = 60;
    l.classificacao = 69;
    l.situacao = 76;
    l.unidade = 84;
    l.peso = 97;
    l.unitario = 113;
    l.total = 135;
    l.aliquota = 148;
    l.descontoDescricao = 11;
    l.descontoValor = 135;
    l.colunaTextoLinhas = 8;
    l.larguraObservacoes = 141;
    l.colunaObservacoes = 11;
    l.linhaTotais1 = 56;
    l.linhaTotais2 = 59;
    l.colunasTotais1[0] = 19, l.colunasTotais1[1] = 50, l.colunasTotais1[2] = 85, l.colunasTotais1[3] = 115, l.colunasTotais1[4] = 145;
    // The expenses are written after the insurance zero and cover it when wider.
    l.colunasTotais2[0] = 19, l.colunasTotais2[1] = 54, l.colunasTotais2[2] = 50, l.colunasTotais2[3] = 115, l.colunasTotais2[4] = 145;
    l.transportadora = {63, 2};
    l.tipoFrete = {63, 95};
    l.placa = {63, 100};
    l.cnpjTransportadora = {63, 126};
    l.enderecoTransportadora = {65, 2};
    l.cidadeTransportadora = {65, 90};
    l.ufTransportadora = {65, 120};
    l.inscricaoTransportadora = {65, 126};
    l.volumes = {68, 11};
    l.especie = {68, 20};
    l.pesoBruto = {68, 120};
    l.pesoLiquido = {68, 146};
    l.linhaReferencias = 72;
    l.ultimaLinhaReferencias = 78;
    l.colunaReferencias = 2;
    return l;
}

} // namespace

void DelegaPlantaMerovin(int empresa, TComponent* owner, TRDprint* impressora)
{
    TTrabalhoEdicao::DelegaPlantaMerovin(empresa, ImpressaoNotaDevolucaoLayoutMerovinTresova, ImpressaoNotaDevolucaoLayoutMerovinBrusvle, owner,
                                         impressora);
}

void ImpressaoNotaDevolucaoMerovin(TComponent* owner, TRDprint* impressora)
{
    bool lida = false;
    const int empresa = static_cast<int>(std::lround(EmpresaDevolucaoCorrente(owner, QString(), lida)));
    DelegaPlantaMerovin(empresa, owner, impressora);
    static const TLayoutNotaDevolucao layout = LayoutMerovin();
    TEdicaoNotaDevolucao e(owner, impressora, layout);
    e.Executa();
}
