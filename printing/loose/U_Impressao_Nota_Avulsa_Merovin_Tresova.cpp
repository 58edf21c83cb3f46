// The Merovin plant Tresova's loose-invoice form (company 4): 96 lines of 150 columns,
// the invoice's own number, five instalments, at most 20 item lines, the additional-data
// box with the producer, the tax lines and classifications, and a receipt stub at its
// foot that repeats the customer, the total, the number and the items.
#include "platform/core/Format.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "printing/common/FormatoEdicao.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

TLayoutNotaAvulsa LayoutTresova()
{
    TLayoutNotaAvulsa l;
    l.pagina.selecaoAntes = true; // the invoices read before the job opens
    l.marca = {3, 87};
    l.numeros = {{{3, 120}, comp12}};
    l.naturezaDescricao = {8, 5}, l.naturezaCodigo = {8, 48};
    l.nome = {11, 5}, l.documento = {11, 92}, l.emissao = {11, 123};
    l.endereco = {13, 5}, l.bairro = {13, 81}, l.cep = {13, 104}, l.saida = {13, 123};
    l.cidade = {15, 5}, l.fone = {15, 61}, l.uf = {15, 83}, l.inscricao = {15, 92}, l.hora = {15, 123};
    l.parcelas = {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}, {19, 79, 104, 123}};
    l.transportadora = {48, 5}, l.tipoFrete = {48, 89}, l.placa = {48, 92}, l.cnpjTransportadora = {48, 120};
    l.enderecoTransportadora = {50, 5}, l.cidadeTransportadora = {50, 74}, l.ufTransportadora = {50, 102};
    l.inscricaoTransportadora = {50, 120};
    l.volumes = {52, 11}, l.especie = {52, 32}, l.pesoBruto = {52, 100}, l.pesoLiquido = {52, 120};
    l.linhaProdutor = 55;
    l.linhaTributos = 54;
    l.linhaClassificacoes = 62;
    return l;
}

// The receipt stub: date, customer, total and number; again the customer, number and
// date; then the items from row 72, one row each, neither counted nor limited.
void Canhoto(TEdicaoNotaAvulsa& e)
{
    const QString nome = e.Texto("NOME_CLIENTE");
    e.LinhaCanhoto(66);
    e.rd.Imp(70, 11, nome.left(52));
    e.rd.Imp(70, 75, e.NumeroFormatado());
    e.rd.Imp(70, 114, e.Texto("DATA_EMISSAO"));
    TQuery& q = e.Itens();
    int linha = 71;
    for (q.First(); !q.Eof(); q.Next()) {
        ++linha;
        e.rd.Imp(linha, 9, TFormatoEdicao::CompletaEspacos(TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")), 7));
        e.rd.Imp(linha, 17, JuntaLinhas(ConverteTextoASCII(TextoCampo(q, QStringLiteral("DESCRICAO")))).left(50));
        e.rd.Imp(linha, 101, TFormatoEdicao::CompletaEspacos(FormatFloat(QStringLiteral("#####.00"), NumeroCampo(q, QStringLiteral("PESO"))), 6));
        e.rd.Imp(linha, 108,
                 TFormatoEdicao::CompletaEspacos(FormatFloat(QStringLiteral("###,###,##0.0000"), NumeroCampo(q, QStringLiteral("VALOR_UNITARIO"))), 12));
        e.rd.Imp(linha, 122, TFormatoEdicao::CompletaEspacos(TFormatoEdicao::Valor2(NumeroCampo(q, QStringLiteral("VALOR_TOTAL"))), 10));
    }
}

} // namespace

void ImpressaoNotaAvulsaLayoutMerovinTresova(TComponent* owner, TRDprint* impressora)
{
    static const TLayoutNotaAvulsa layout = LayoutTresova();
    TEdicaoNotaAvulsa e(owner, impressora, layout);
    e.Executa([&e] {
        e.Formulario();
        Canhoto(e);
    });
}
