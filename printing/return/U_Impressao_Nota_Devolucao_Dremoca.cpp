// The Dremoca return form: 72 lines of 170 columns at six per inch, in the preview window,
// after the return browse screen's print dialog; the ICMS substitution values among the
// totals and the incoming invoice's ICMS entries below. The item rows start on row 28 and
// are not limited: more than 13 run on over the remark and totals rows.
#include "printing/return/DevolucaoUmaPagina.h"
#include "printing/return/ImpressaoNotaDevolucao.h"

namespace {

TFormaUmaPagina FormaDremoca()
{
    TFormaUmaPagina f;
    TLayoutNotaDevolucao& l = f.l;
    l.linhas = 72, l.colunas = 170, l.lpp = Seis, l.fonte = S20cpp, l.setup = false, l.preview = true;
    l.limite = 0;
    l.marca = {8, 119};
    l.naturezaDescricao = {14, 8}, l.naturezaCodigo = {14, 52};
    l.razao = {17, 9}, l.documento = {17, 115}, l.emissao = {17, 150};
    l.endereco = {19, 9}, l.bairro = {19, 89}, l.cep = {19, 128}, l.entrada = {19, 150};
    l.cidade = {21, 9}, l.fone = {21, 70}, l.uf = {21, 98}, l.inscricao = {21, 120};
    l.linhaTotais1 = 45, l.linhaTotais2 = 47;
    const int totais[5] = {26, 60, 90, 120, 148};
    for (int i = 0; i < 5; ++i) l.colunasTotais1[i] = l.colunasTotais2[i] = totais[i];
    l.substituicao = true;
    l.transportadora = {50, 9}, l.tipoFrete = {50, 92}, l.placa = {50, 103}, l.cnpjTransportadora = {50, 138};
    l.enderecoTransportadora = {52, 9}, l.cidadeTransportadora = {52, 79}, l.ufTransportadora = {52, 122};
    l.inscricaoTransportadora = {52, 138};
    l.linhaReferencias = 0;
    f.numero1 = {7, 144}, f.numero2 = {68, 107};
    f.primeiraLinha = 28;
    f.descricao = 18, f.peso = 70, f.situacao = 91, f.unidade = 97, f.quantidade = 100, f.unitario = 108, f.total = 135, f.aliquota = 156;
    f.formatoAliquota = QStringLiteral("##0.00");
    f.observacao = {41, 9};
    f.volumes = {54, 20}, f.especie = {54, 34}, f.pesoBruto = {54, 130}, f.pesoLiquido = {54, 152};
    f.icms = {57, 10};
    return f;
}

} // namespace

void ImpressaoNotaDevolucaoDremoca(TComponent* owner, TRDprint* impressora)
{
    static const TFormaUmaPagina forma = FormaDremoca();
    ImprimeDevolucaoUmaPagina(owner, impressora, forma);
}
