// The Gorlanta return form: 66 lines of 96 columns at six per inch, after the return browse
// screen's print dialog. 17 item rows on a return's first form, 16 once a carried-in line
// stands on one; discount lines count as rows and carry nothing. A product sold by 'KG'
// shows its weight in the quantity column and its piece count after its description. The
// return's own remarks go on three rows of the last form, the carrier's document with its
// mask by the carrier's entity type, and every form ends with the customer and the total.
#include "platform/core/Format.h"
#include "printing/return/DevolucaoContinuada.h"
#include "printing/return/ImpressaoNotaDevolucao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

void ProdutoGorlanta(TEdicaoNotaDevolucao& e)
{
    const TQuery& q = e.Itens();
    auto texto = [&q](const char* c) { return TextoCampo(q, QString::fromLatin1(c)); };
    auto valor = [&q](const char* c) { return NumeroCampo(q, QString::fromLatin1(c)); };
    const int r = e.linha;
    const bool kg = texto("CODIGO_UNIDADE_MEDIDA") == QLatin1String("KG");
    const QString peso = TEdicaoNotaDevolucao::CompletaEspacos(FormatFloat(QStringLiteral("#,###,###.000"), valor("PESO")), 12);
    const QString quantidade = FormatFloat(QStringLiteral("00#.###"), valor("QUANTIDADE"));
    e.rd.Imp(r, 2, TEdicaoNotaDevolucao::CompletaEspacos(FormatFloat(QStringLiteral("#######"), valor("CODIGO_PRODUTO")), 7));
    e.rd.Imp(r, 14, texto("DESCRICAO_PRODUTO").left(40) + (kg ? QStringLiteral(" - ") + quantidade : QString()));
    e.rd.Imp(r, 55, peso);
    e.rd.Imp(r, 77, texto("CODIGO_SITUACAO_TRIBUTARIA"));
    e.rd.Imp(r, 85, texto("CODIGO_UNIDADE_MEDIDA").left(3));
    if (kg)
        e.rd.Imp(r, 91, peso);
    else if (valor("QUANTIDADE") != 0)
        e.rd.Imp(r, 94, TEdicaoNotaDevolucao::CompletaEspacos(quantidade, 7));
    e.rd.Imp(r, 106, TEdicaoNotaDevolucao::CompletaEspacos(TEdicaoNotaDevolucao::Valor2(valor("VALOR_UNITARIO")), 10));
    e.rd.Imp(r, 126, TEdicaoNotaDevolucao::CompletaEspacos(TEdicaoNotaDevolucao::Valor2(valor("VALOR_TOTAL_PRODUTO")), 10));
    e.rd.Imp(r, 140, FormatFloat(QStringLiteral("#0.0"), valor("ALIQUOTA_ICMS")));
}

void UltimaFolhaGorlanta(TEdicaoNotaDevolucao& e)
{
    const QString obs = JuntaLinhas(e.Texto("OBSERVACAO"));
    for (int i = 0; i < 3; ++i) e.rd.Imp(37 + i, 1, obs.mid(i * 152, 152));
    e.rd.Imp(47, 128, TTrabalhoEdicao::DocumentoTransportadora(e.Texto("TIPO_PESSOA_TRANSP"), e.Texto("CGC_TRANSPORTADORA")));
    e.rd.Imp(51, 116, FormatFloat(QStringLiteral("###.00"), e.Valor("PESO_BRUTO")));
    e.rd.Imp(51, 142, FormatFloat(QStringLiteral("###.00"), e.Valor("PESO_LIQUIDO")));
}

void RodapeGorlanta(TEdicaoNotaDevolucao& e)
{
    e.rd.Imp(63, 40, (QStringLiteral("Cliente: ") + e.Texto("RAZAO_SOCIAL_CLIENTE")).left(60));
    e.rd.Imp(63, 105, QStringLiteral("Valor Total: ") + FormatFloat(QStringLiteral("###,###,##0.00"), e.Valor("VALOR_TOTAL")));
}

} // namespace

TFormaDevolucaoContinuada FormaDevolucaoGorlanta()
{
    TFormaDevolucaoContinuada f = FormaDevolucaoEmpresa6();
    TLayoutNotaDevolucao& l = f.l;
    f.etiqueta = QStringLiteral("/*PRG#7595*/");
    f.propriedadeEtiquetada = true;
    f.etiquetaBloco = TEdicaoNotaDevolucao::TEtiquetaBloco::primeiraAtualizacao;
    f.colunas.tipoPessoaTransportadora = true;
    f.itens = {false, false, false};
    l.marca = {3, 119};
    l.numeros = {{{3, 144}, expandido}};
    l.naturezaDescricao = {8, 1}, l.naturezaCodigo = {8, 56};
    l.razao = {11, 1}, l.documento = {11, 104}, l.emissao = {11, 146};
    l.endereco = {13, 1}, l.bairro = {13, 80}, l.cep = {13, 124}, l.entrada = {13, 146};
    l.cidade = {15, 1}, l.fone = {15, 66}, l.uf = {15, 97}, l.inscricao = {15, 106};
    l.descontoDescricao = 14, l.descontoValor = 126;
    l.linhaTotais1 = 42, l.linhaTotais2 = 44;
    l.transportadora = {47, 1}, l.tipoFrete = {47, 94}, l.placa = {47, 102}, l.cnpjTransportadora = {};
    l.enderecoTransportadora = {49, 1}, l.cidadeTransportadora = {49, 82}, l.ufTransportadora = {49, 120};
    l.inscricaoTransportadora = {49, 128};
    l.volumes = {51, 5}, l.especie = {51, 20};
    l.linhaReferencias = 54, l.ultimaLinhaReferencias = 58;
    f.folhas.capacidade = 17;
    f.folhas.linhaInicial = 18;
    // The form is changed before a row that no longer fits, so a full last form stays the last.
    f.folhas.trocaPorRestantes = false;
    f.marca = {};
    f.emissaoSeguinte = {11, 148};
    f.autorizacao = {39, 12};
    f.anuladas = CaixasAnuladasDevolucao(42, 44, 47, 2, 94, 102, 82, 120, 5, 20, 116, 142);
    f.folha = {59, 2};
    f.numeroRodape = {63, 144};
    f.produto = ProdutoGorlanta;
    f.ultimaFolha = UltimaFolhaGorlanta;
    f.rodape = RodapeGorlanta;
    return f;
}

void ImpressaoNotaDevolucaoGorlanta(TComponent* owner, TRDprint* impressora)
{
    static const TFormaDevolucaoContinuada forma = FormaDevolucaoGorlanta();
    ImprimeDevolucaoContinuada(owner, impressora, forma);
}
