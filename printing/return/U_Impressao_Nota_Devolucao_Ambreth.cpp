// The Ambreth firm's return form: company 6's continued form moved on the page, with each
// item's weight, the gross and net weights and no IPI columns. A return of company 6 on
// the browse list sends the run to company 6's form, whatever companies the selection
// holds; any other company's to this form.
#include "platform/core/Exceptions.h"
#include "printing/return/DevolucaoContinuada.h"
#include "printing/return/ImpressaoNotaDevolucao.h"
#include <cmath>

TFormaDevolucaoContinuada FormaDevolucaoAmbreth()
{
    TFormaDevolucaoContinuada f = FormaDevolucaoEmpresa6();
    TLayoutNotaDevolucao& l = f.l;
    f.etiqueta = QStringLiteral("/*PRG#6214*/");
    // the status block is the frame's own, untagged
    f.etiquetaBloco = TEdicaoNotaDevolucao::TEtiquetaBloco::nenhuma;
    f.itens = {true, false, false};
    l.marca = {4, 123};
    l.naturezaDescricao = {9, 2}, l.naturezaCodigo = {9, 49};
    l.razao = {12, 2}, l.documento = {12, 104};
    l.endereco = {14, 4}, l.cidade = {16, 4}, l.uf = {16, 95};
    l.codigo = 2, l.descricao = 12, l.peso = 55, l.larguraPeso = 12, l.situacao = 75, l.unidade = 81, l.quantidade = 87;
    l.unitario = 100, l.total = 120, l.aliquota = 136, l.formatoAliquota = QStringLiteral("#0.0"), l.aliquotaIpi = 0, l.valorIpi = 0;
    l.transportadora = {44, 2}, l.tipoFrete = {44, 98}, l.placa = {44, 102};
    l.enderecoTransportadora = {46, 2}, l.cidadeTransportadora = {46, 82}, l.ufTransportadora = {46, 120};
    l.especie = {48, 20}, l.pesoBruto = {48, 96}, l.pesoLiquido = {48, 118};
    f.folhas.linhaInicialSeguinte = 20;
    f.marca = {48, 50};
    f.autorizacao = {36, 12};
    f.anuladas = CaixasAnuladasDevolucao(39, 41, 44, 2, 98, 102, 82, 120, 12, 20, 116, 142);
    f.folha = {56, 2};
    f.numeroRodape = {62, 144};
    return f;
}

void ImpressaoNotaDevolucaoAmbreth(TComponent* owner, TRDprint* impressora)
{
    // The current return's company chooses the one form of the whole selection.
    bool lida = false;
    const double empresa = EmpresaDevolucaoCorrente(owner, QStringLiteral("/*PRG#6214*/"), lida);
    if (std::lround(empresa) == 6) {
        ImpressaoNotaDevolucaoEmpresa6(owner, impressora);
        Abort();
    }
    static const TFormaDevolucaoContinuada forma = FormaDevolucaoAmbreth();
    ImprimeDevolucaoContinuada(owner, impressora, forma);
}
