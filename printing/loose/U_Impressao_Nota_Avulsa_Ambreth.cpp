// The Ambreth firm's loose-invoice form: company 6's continued form moved on the page, 12
// lines a form, product rows with their values and text rows without; a selection whose
// highest company is 6 goes whole to company 6's form.
#include "platform/core/Exceptions.h"
#include "printing/loose/AvulsaContinuada.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <cmath>

TFormaContinuada FormaAmbreth()
{
    TFormaContinuada f = FormaEmpresa6();
    TLayoutNotaAvulsa& l = f.l;
    f.etiqueta = QStringLiteral("/*PRG#6201*/");
    l.pagina.setup = true;
    l.regimeRicms = false, l.aliasesIpi = false, l.tipoItem = true;
    l.marca = {4, 106};
    l.naturezaDescricao = {9, 2}, l.naturezaCodigo = {9, 49};
    l.nome = {12, 2}, l.documento = {12, 104};
    l.endereco = {14, 4}, l.cidade = {16, 4}, l.uf = {16, 95};
    l.transportadora = {44, 2}, l.tipoFrete = {44, 98}, l.placa = {44, 102};
    l.enderecoTransportadora = {46, 2}, l.cidadeTransportadora = {46, 82}, l.ufTransportadora = {46, 120};
    l.especie = {48, 20}, l.pesoBruto = {48, 116}, l.pesoLiquido = {48, 142};
    l.linhaTributos = 50;
    l.colunasClassificacao[0] = 2;

    f.folhas.capacidade = 12;
    f.folhas.linhaInicialSeguinte = 20;
    f.cCodigo = 2, f.cDescricao = 12, f.cPeso = 58, f.cClassificacao = 70, f.cSituacao = 75, f.cUnidade = 81, f.cQuantidade = 87;
    f.cUnitario = 100, f.cTotal = 120, f.cIcms = 136, f.cIpi = 142, f.cValorIpi = 150, f.larguraValorIpi = 8;
    f.formatoAliquota = QStringLiteral("#0.0"), f.campoIpi = QStringLiteral("IPI"), f.campoValorIpi = QStringLiteral("IPI_VALOR");
    f.linhasDeTexto = true;
    f.linhaObservacoesIcms = 32;
    f.colunaCorpo = 2;
    f.linhaCabecalhoTributos = 50, f.colunaCabecalhoTributos = 2;
    f.linhaAposTributos = 53, f.linhaObservacoesSemTributos = 50, f.colunaObservacoes = 2;
    f.vencimentos = false;
    f.linhaCanhoto = 61, f.colunaCliente = 30, f.colunaTotal = 95;
    f.anuladas = CaixasAnuladas(44, 2, 98, 102, 82, 120, 20, 116, 142);
    return f;
}

void ImpressaoNotaAvulsaAmbreth(TComponent* owner, TRDprint* impressora)
{
    const QString selecao = QStringLiteral("   FROM norva_mat.nota_saida\n"
                                           "  WHERE sequencial_nota_saida in (select numero from norva.clausula_in where chave = 0)");
    // The highest company of the selection chooses the form of every selected invoice.
    auto q = Consulta(QStringLiteral(" SELECT max(codigo_empresa) codigo_empresa\n") + selecao);
    if (std::lround(NumeroCampo(*q, QStringLiteral("codigo_empresa"))) == 6) {
        ImpressaoNotaAvulsaEmpresa6(owner, impressora);
        Abort();
    }
    static const TFormaContinuada forma = FormaAmbreth();
    ImprimeContinuada(owner, impressora, forma);
}
