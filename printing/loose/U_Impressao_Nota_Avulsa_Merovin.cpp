// The Merovin firm's loose-invoice form: a selection whose greatest company is 4 or 5 goes
// to the Tresova or Brusvel plant form, each ended with the silent abort; any other prints
// on the firm's own form of 86 lines by 160 columns with the total in words, five
// instalments beside it, at most 20 item lines, the producer and tax lines, eight
// classifications and the receipt line at its foot.
#include "platform/core/Format.h"
#include "platform/print/Extenso.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "printing/common/FormatoEdicao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <cmath>

namespace {

TLayoutNotaAvulsa LayoutMerovinAvulsa()
{
    TLayoutNotaAvulsa l;
    l.pagina = {86, 160, Oito, S20cpp, false};
    l.pagina.selecaoAntes = true; // the invoices read before the job opens
    l.entidadeExterna = true;
    l.numeros = {{{4, 98}, comp12}};
    l.marca = {6, 98};
    l.naturezaDescricao = {12, 1}, l.naturezaCodigo = {12, 52};
    l.nome = {16, 1}, l.documento = {16, 96}, l.emissao = {16, 140};
    l.endereco = {19, 1}, l.bairro = {19, 83}, l.cep = {19, 112}, l.saida = {19, 140};
    l.cidade = {21, 1}, l.fone = {21, 61}, l.uf = {21, 89}, l.inscricao = {21, 96}, l.hora = {21, 140};
    l.primeiraLinhaItens = 33;
    l.codigo = 1, l.descricao = 11, l.quantidade = 60, l.classificacao = 70, l.situacao = 76, l.unidade = 84, l.peso = 97;
    l.unitario = 113, l.larguraUnitario = 10, l.total = 135, l.icms = 149, l.ipi = 155;
    l.larguraObservacao = 150, l.larguraObservacaoIcms = 143;
    l.colunaObservacao = 11, l.colunaObservacaoSeguinte = 11, l.colunaFrete = 11;
    l.linhaTotais1 = 56, l.linhaTotais2 = 59;
    l.colunasTotais[0] = 19, l.colunasTotais[1] = 50, l.colunasTotais[2] = 85, l.colunasTotais[3] = 115, l.colunasTotais[4] = 145;
    l.colunaSubstituicao = "VALOR_ICMS_SUBSTITUICAO";
    l.transportadora = {63, 2}, l.tipoFrete = {63, 95}, l.placa = {63, 100}, l.cnpjTransportadora = {63, 126};
    l.enderecoTransportadora = {65, 2}, l.cidadeTransportadora = {65, 90}, l.ufTransportadora = {65, 120};
    l.inscricaoTransportadora = {65, 126};
    l.volumes = {68, 11}, l.especie = {68, 20}, l.pesoBruto = {68, 120}, l.pesoLiquido = {68, 146};
    l.linhaTributos = 71;
    l.colunasTributos[0] = 81, l.colunasTributos[1] = 90, l.colunasTributos[2] = 103, l.colunasTributos[3] = 128;
    l.colunasTributos[4] = 145;
    l.linhaClassificacoes = 77;
    l.colunasClassificacao[0] = 84, l.colunasClassificacao[1] = 100, l.colunasClassificacao[2] = 116, l.colunasClassificacao[3] = 132;
    return l;
}

const QString kSelecaoMerovin = QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA\n"
                                               " WHERE sequencial_nota_saida IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE chave = 0)");

// The total in words, its letters a to z in capitals, in up to three slices of 80 from
// row 25; the line counter ends on the row of the last slice printed.
void ExtensoMerovin(TEdicaoNotaAvulsa& e)
{
    QString texto;
    {
        TExtenso extenso;
        extenso.Value = e.Valor("VALOR_TOTAL");
        texto = MaiusculasAZ(extenso.Text());
    }
    e.linha = 25;
    for (int i = 0; i < 3; ++i) {
        const QString fatia = texto.mid(i * 80, 80);
        if (fatia.isEmpty()) continue;
        if (i > 0) ++e.linha;
        e.rd.Imp(e.linha, 14, ConverteTextoASCII(fatia));
    }
}

// The first five titles from the row of the last slice of the words, one a row.
void ParcelasMerovin(TEdicaoNotaAvulsa& e)
{
    std::vector<TParcelaAvulsa> lugares;
    for (int i = 0; i < 5; ++i) lugares.push_back({e.linha + i, 101, 123, 145});
    e.Parcelas(lugares);
}

// The producer on row 71 (not for company 15), the tax lines from row 72, the additional
// remarks in two rows of 70 after them.
void ProdutorTributosObservacoes(TEdicaoNotaAvulsa& e)
{
    if (e.Valor("CODIGO_EMPRESA") != 15) {
        const QString produtor =
            TFormatoEdicao::TextoProdutor(e.Texto("SIF"), e.Valor("CODIGO_EMPRESA"), e.Texto("RAZAO_SOCIAL_EMPRESA"), false);
        if (!produtor.isEmpty()) e.rd.Imp(71, 2, produtor);
    }
    e.linha = 71;
    e.Tributos();
    ++e.linha;
    if (!e.Cabecalho().FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).IsNull()) {
        const QString t = JuntaLinhas(e.Texto("OBSERVACOES_ADICIONAIS"));
        e.rd.Imp(e.linha, 2, t.left(70));
        if (t.size() > 70) e.rd.Imp(e.linha + 1, 2, t.mid(70, 70));
    }
}

void ReciboMerovin(TEdicaoNotaAvulsa& e)
{
    e.rd.Imp(86, 36, (QStringLiteral("Cliente: ") + e.Texto("NOME_CLIENTE")).left(60));
    e.rd.Imp(86, 104, QStringLiteral("Valor Total: ") + FormatFloat(QStringLiteral("###,###,##0.00"), e.Valor("VALOR_TOTAL")));
}

} // namespace

void DelegaPlantaMerovinAvulsa(TComponent* owner, TRDprint* impressora)
{
    // The highest company of the selection chooses the form of every selected invoice.
    auto q = Consulta(QStringLiteral("SELECT max(codigo_empresa) codigo_empresa\n") + kSelecaoMerovin);
    TTrabalhoEdicao::DelegaPlantaMerovin(static_cast<int>(std::lround(NumeroCampo(*q, QStringLiteral("codigo_empresa")))),
                                         ImpressaoNotaAvulsaLayoutMerovinTresova, ImpressaoNotaAvulsaLayoutMerovinBrusvel, owner, impressora);
}

void ImpressaoNotaAvulsaMerovin(TComponent* owner, TRDprint* impressora)
{
    DelegaPlantaMerovinAvulsa(owner, impressora);
    static const TLayoutNotaAvulsa layout = LayoutMerovinAvulsa();
    TEdicaoNotaAvulsa e(owner, impressora, layout);
    e.Executa([&e] {
        e.CabecalhoNota();
        ExtensoMerovin(e);
        ParcelasMerovin(e);
        e.AreaItens();
        e.TotaisTransporteVolumes();
        ProdutorTributosObservacoes(e);
        e.Classificacoes();
        ReciboMerovin(e);
    });
}
