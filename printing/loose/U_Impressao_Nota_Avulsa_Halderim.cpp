// The Halderim loose-invoice form: 100 lines of 165 columns at eight per inch, one page per
// invoice with its own number, four titles, at most 20 lines of items and remarks, the tax
// summary beside the additional remarks and eight classifications. The Pemblo and Parvelo
// forms are this routine with their own places. A selection of company 3 prints on the
// Nesquilo form.
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "printing/loose/AvulsaHalderim.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <cmath>

namespace {

const int kColunasTitulosHalderim[4] = {59, 85, 113, 139};

void TitulosHalderim(TEdicaoNotaAvulsa& e, const TFormaHalderim& f)
{
    auto q = Consulta(e.SqlParcelas(), {{"SEQUENCIAL_NOTA_SAIDA", e.Valor("SEQUENCIAL_NOTA_SAIDA")}});
    int n = 0;
    for (q->First(); !q->Eof() && n < 4; q->Next(), ++n) {
        const int c = kColunasTitulosHalderim[n];
        e.rd.Imp(f.linhaTitulo, c, AlinhaDireita(TextoCampo(*q, QStringLiteral("numero_titulo")), 20));
        e.rd.Imp(f.linhaVencimento, c, AlinhaDireita(TextoCampo(*q, QStringLiteral("data_vencimento")), 20));
        e.rd.Imp(f.linhaValor, c, AlinhaDireita(FormatFloat(QStringLiteral("###,###,##0.00"), NumeroCampo(*q, QStringLiteral("valor"))), 20));
    }
}

void ObservacoesAdicionaisHalderim(TEdicaoNotaAvulsa& e, const TFormaHalderim& f)
{
    if (e.Cabecalho().FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).IsNull()) return;
    const QString t = JuntaLinhas(e.Texto("OBSERVACOES_ADICIONAIS"));
    int linha = f.linhaObservacoes;
    for (int i = 0; i < 6; ++i) {
        const QString fatia = t.mid(i * 70, 70);
        if (!fatia.isEmpty()) e.rd.Imp(linha++, 12, fatia);
    }
}

void TributosHalderim(TEdicaoNotaAvulsa& e, const TFormaHalderim& f)
{
    if (f.linhaCabecalhoTributos <= 0 || e.ContaTributos() == 0) return;
    e.rd.Imp(f.linhaCabecalhoTributos, 97, QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
    e.Tributos();
}

} // namespace

TFormaHalderim FormaHalderim()
{
    TFormaHalderim f;
    TLayoutNotaAvulsa& l = f.layout;
    l.pagina = {100, 165, Oito, S20cpp, false};
    l.pagina.selecaoAntes = true; // the invoices read before the job opens
    l.entidadeExterna = true, l.empresaEmitente = false, l.substituicao = false, l.horaSaida = false;
    l.unidadeDoItem = true, l.unitarioSoComUnidade = true, l.clausulaFrete = false, l.brancoAntesObservacoes = true;
    l.numeros = {{{4, 106}, comp12}};
    l.marca = {6, 108};
    l.naturezaDescricao = {14, 12}, l.naturezaCodigo = {14, 58};
    l.nome = {18, 12}, l.documento = {18, 110}, l.emissao = {18, 149}, l.saida = {20, 149};
    l.endereco = {21, 12}, l.bairro = {21, 86}, l.cep = {21, 120};
    l.cidade = {23, 12}, l.fone = {23, 66}, l.uf = {23, 97}, l.inscricao = {23, 104};
    l.primeiraLinhaItens = 35;
    l.codigo = 11, l.quantidade = 79, l.situacao = 91, l.unidade = 99, l.peso = 109, l.unitario = 124, l.larguraUnitario = 10;
    l.total = 145, l.icms = 157, l.descricao = 20, l.larguraDescricao = 45, l.fatiasDescricao = 4;
    l.larguraObservacao = 133, l.colunaObservacao = 20, l.colunaObservacaoSeguinte = 20;
    l.limite = 20;
    l.linhaTotais1 = 61, l.linhaTotais2 = 64;
    l.colunasTotais[0] = 23, l.colunasTotais[1] = 52, l.colunasTotais[2] = 83, l.colunasTotais[3] = 111, l.colunasTotais[4] = 141;
    l.transportadora = {68, 12}, l.tipoFrete = {68, 99}, l.placa = {68, 104}, l.cnpjTransportadora = {68, 133};
    l.enderecoTransportadora = {71, 12}, l.cidadeTransportadora = {71, 87}, l.ufTransportadora = {71, 127};
    l.inscricaoTransportadora = {71, 133};
    l.volumes = {73, 15}, l.especie = {73, 28}, l.pesoBruto = {73, 120}, l.pesoLiquido = {73, 141};
    l.formatoPeso = QStringLiteral("###.000");
    l.linhaTributos = 78;
    l.colunasTributos[0] = 98, l.colunasTributos[1] = 104, l.colunasTributos[2] = 117, l.colunasTributos[3] = 135;
    l.colunasTributos[4] = 152;
    l.linhaClassificacoes = 85;
    l.colunasClassificacao[0] = 91, l.colunasClassificacao[1] = 107, l.colunasClassificacao[2] = 123, l.colunasClassificacao[3] = 139;
    return f;
}

void DelegaEmpresa3Halderim(TComponent* owner, TRDprint* impressora)
{
    // The highest company of the selection chooses the form of every selected invoice.
    auto q = Consulta(QStringLiteral("SELECT MAX(codigo_empresa) codigo_empresa\n"
                                     "  FROM NORVA_MAT.NOTA_SAIDA\n"
                                     " WHERE sequencial_nota_saida IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE chave = 0)"));
    if (std::lround(NumeroCampo(*q, QStringLiteral("codigo_empresa"))) != 3) return;
    ImpressaoNotaAvulsaNesquilo(owner, impressora);
    Abort();
}

void ImprimeHalderim(TComponent* owner, TRDprint* impressora, const TFormaHalderim& forma)
{
    DelegaEmpresa3Halderim(owner, impressora);
    TEdicaoNotaAvulsa e(owner, impressora, forma.layout);
    // An invoice over the form's limits stops the run there: the invoices before it are
    // printed and stay marked (the job closed, so no marked invoice is left unprinted).
    e.Executa([&e, &forma] {
        e.CabecalhoNota();
        TitulosHalderim(e, forma);
        e.AreaItens();
        e.TotaisTransporteVolumes();
        ObservacoesAdicionaisHalderim(e, forma);
        TributosHalderim(e, forma);
        e.Classificacoes();
    });
}

void ImpressaoNotaAvulsaHalderim(TComponent* owner, TRDprint* impressora)
{
    static const TFormaHalderim forma = FormaHalderim();
    ImprimeHalderim(owner, impressora, forma);
}
