// The FenwuloNorte return form: one page a return, 66 lines of 166 columns at six per
// inch, after the return browse screen's print dialog; the incoming invoice's ICMS entries
// below the carrier. A return not yet printed takes the company's next form number under
// the sequence's lock when the form control asks for it. The item rows have rows 22 to 35:
// a return of more items is refused before its page, as they would print over the remarks
// and totals.
#include "platform/core/Format.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "printing/return/ImpressaoNotaDevolucao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <cmath>

namespace {

const QString kSqlIcmsEntrada = QStringLiteral("SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, \n"
                                               "       BASE_CALCULO, \n"
                                               "       ALIQUOTA,   \n"
                                               "       IMPOSTO_CREDITADO, \n"
                                               "       SUBSTR(OBSERVACOES,1,20) OBSERVACAO \n"
                                               "  FROM NORVA_MAT.TRIBUTACAO_ENTRADA \n"
                                               " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA \n"
                                               "   AND CODIGO_TIPO_IMPOSTO = 1 \n"
                                               "   AND CODIGO_TIPO_TRIBUTACAO = 3           ");

TLayoutNotaDevolucao LayoutFenwuloNorte()
{
    TLayoutNotaDevolucao l;
    l.linhas = 66, l.colunas = 166, l.lpp = Seis, l.fonte = S20cpp, l.setup = false;
    // rows 22 to 35
    l.limite = 14;
    l.marca = {2, 101};
    l.naturezaDescricao = {7, 2}, l.fonteNatureza = comp17, l.naturezaCodigo = {7, 51};
    l.razao = {10, 2}, l.documento = {10, 110}, l.emissao = {10, 145};
    l.endereco = {12, 2}, l.bairro = {12, 90}, l.cep = {12, 123}, l.entrada = {12, 145};
    l.cidade = {14, 2}, l.fone = {14, 64}, l.uf = {14, 94}, l.inscricao = {14, 110};
    l.linhaTotais1 = 40, l.linhaTotais2 = 42;
    const int totais[5] = {12, 44, 80, 110, 138};
    for (int i = 0; i < 5; ++i) l.colunasTotais1[i] = l.colunasTotais2[i] = totais[i];
    l.substituicao = false;
    l.transportadora = {45, 4}, l.tipoFrete = {45, 94}, l.placa = {45, 103}, l.cnpjTransportadora = {45, 128};
    l.enderecoTransportadora = {47, 4}, l.cidadeTransportadora = {47, 82}, l.ufTransportadora = {47, 120};
    l.inscricaoTransportadora = {47, 128};
    l.linhaReferencias = 0;
    return l;
}

void PaginaFenwuloNorte(TEdicaoNotaDevolucao& e)
{
    const QString numero = QString::number(static_cast<qint64>(std::llround(e.Numero())));
    e.Topo();
    e.rd.ImpF(2, 145, numero, expandido);
    e.CabecalhoNota();
    TQuery& q = e.Itens();
    int r = 22;
    for (q.First(); !q.Eof(); q.Next(), ++r) {
        auto texto = [&q](const char* c) { return TextoCampo(q, QString::fromLatin1(c)); };
        auto valor = [&q](const char* c) { return NumeroCampo(q, QString::fromLatin1(c)); };
        e.rd.Imp(r, 2, TEdicaoNotaDevolucao::CompletaEspacos(FormatFloat(QStringLiteral("#######"), valor("CODIGO_PRODUTO")), 7));
        e.rd.Imp(r, 11, texto("DESCRICAO_PRODUTO").left(53));
        e.rd.Imp(r, 86, texto("CODIGO_SITUACAO_TRIBUTARIA"));
        e.rd.Imp(r, 91, texto("CODIGO_UNIDADE_MEDIDA").left(3));
        e.rd.Imp(r, 97, TEdicaoNotaDevolucao::CompletaEspacos(FormatFloat(QStringLiteral("00#.###"), valor("QUANTIDADE")), 7));
        e.rd.Imp(r, 105, TEdicaoNotaDevolucao::CompletaEspacos(FormatFloat(QStringLiteral("#,###,###.000"), valor("PESO")), 12));
        e.rd.Imp(r, 117, TEdicaoNotaDevolucao::CompletaEspacos(TEdicaoNotaDevolucao::Valor2(valor("VALOR_UNITARIO")), 10));
        e.rd.Imp(r, 138, TEdicaoNotaDevolucao::CompletaEspacos(TEdicaoNotaDevolucao::Valor2(valor("VALOR_TOTAL_PRODUTO")), 10));
        e.rd.Imp(r, 157, FormatFloat(QStringLiteral("#0.0"), valor("ALIQUOTA_ICMS")));
    }
    // Up to 120 characters the whole text on row 36; longer, 150 there and the rest on row
    // 37 as far as the form's width reaches.
    const QString obs = JuntaLinhas(e.Texto("OBSERVACAO"));
    if (obs.size() <= 120) {
        if (!obs.isEmpty()) e.rd.Imp(36, 11, obs);
    } else {
        e.rd.Imp(36, 11, obs.left(150));
        if (obs.size() > 150) e.rd.Imp(37, 11, obs.mid(150, std::min(300, 166 - 11 + 1)));
    }
    e.TotaisTransporteVolumes();
    e.rd.Imp(49, 15, e.Texto("QUANTIDADE_VOLUMES"));
    e.rd.Imp(49, 34, e.Texto("ESPECIE_VOLUMES"));
    e.rd.Imp(49, 116, FormatFloat(QStringLiteral("###.000"), e.Valor("PESO_BRUTO")));
    e.rd.Imp(49, 142, FormatFloat(QStringLiteral("###.000"), e.Valor("PESO_LIQUIDO")));
    e.rd.Imp(52, 4, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    auto icms = Consulta(kSqlIcmsEntrada, {{"SEQUENCIAL_NOTA_ENTRADA", e.Valor("SEQUENCIAL_NOTA_ENTRADA")}});
    int linha = 53;
    for (icms->First(); !icms->Eof(); icms->Next(), ++linha) {
        e.rd.Imp(linha, 4, AlinhaDireita(TextoCampo(*icms, QStringLiteral("CODIGO_NATUREZA_OPERACAO")), 7));
        e.rd.Imp(linha, 13, AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), NumeroCampo(*icms, QStringLiteral("BASE_CALCULO"))), 12));
        e.rd.Imp(linha, 26, AlinhaEsquerda(TextoCampo(*icms, QStringLiteral("OBSERVACAO")), 22));
        e.rd.Imp(linha, 51, AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), NumeroCampo(*icms, QStringLiteral("IMPOSTO_CREDITADO"))), 12));
        e.rd.Imp(linha, 68, FormatFloat(QStringLiteral("##0.00"), NumeroCampo(*icms, QStringLiteral("ALIQUOTA"))));
    }
    e.rd.ImpF(61, 142, numero, expandido);
}

} // namespace

void ImpressaoNotaDevolucaoFenwuloNorte(TComponent* owner, TRDprint* impressora)
{
    static const TLayoutNotaDevolucao layout = LayoutFenwuloNorte();
    TEdicaoNotaDevolucao e(owner, impressora, layout);
    // The user confirms once, before the job opens; a cancelled dialog prints and writes nothing.
    if (!TTrabalhoEdicao::ConfirmaDialogo(owner)) return;
    TColunasDevolucao colunas;
    colunas.horaEntrada = colunas.tipoNota = colunas.substituicao = false;
    colunas.observacaoDevolucao = colunas.entidadeExterna = colunas.volumesZero = true;
    e.colunas = colunas;
    e.sqlItensProprio = TEdicaoNotaDevolucao::SqlItensSemDescontos(
        QStringLiteral("     , PRODUTO.CLASSIFICACAO_FISCAL\n"), QString(), QString(),
        QStringLiteral(" ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, PRODUTO.DESCRICAO_FATURAMENTO "), true);
    // The return's own status decides both the number and the mark, so a reprint never
    // takes a new number and a cancelled return takes none.
    e.numeracao = TEdicaoNotaDevolucao::TNumeracao::sequencia;
    e.campoSituacao = e.campoMarca = "SITUACAO_DEVOLUCAO";
    e.canceladaSemNumero = true;
    e.Executa([&e] { PaginaFenwuloNorte(e); });
}
