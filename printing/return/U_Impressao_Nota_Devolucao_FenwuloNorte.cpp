// The FenwuloNorte return form: one page a return, 66 lines of 166 columns at six per
// inch, after the return browse screen's print dialog; the incoming invoice's ICMS entries
// below the carrier. The run of the one-page forms with their ICMS entries is here too.
#include "platform/core/Format.h"
#include "printing/return/DevolucaoUmaPagina.h"
#include "printing/return/ImpressaoNotaDevolucao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <cmath>

namespace {

TFormaUmaPagina FormaFenwuloNorte()
{
    TFormaUmaPagina f;
    TLayoutNotaDevolucao& l = f.l;
    l.linhas = 66, l.colunas = 166, l.lpp = Seis, l.fonte = S20cpp, l.setup = false;
    // items from row 22, not limited: a fifteenth runs on to row 36
    l.limite = 0;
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
    f.numero1 = {2, 145}, f.numero2 = {61, 142};
    f.primeiraLinha = 22;
    f.codigo = 2, f.descricao = 11, f.situacao = 86, f.unidade = 91, f.quantidade = 97, f.peso = 105, f.unitario = 117, f.total = 138;
    f.aliquota = 157;
    // row 37 holds the remark's characters 151 to 450
    f.observacao = {36, 11}, f.larguraObservacao2 = 300;
    f.volumes = {49, 15}, f.especie = {49, 34}, f.pesoBruto = {49, 116}, f.pesoLiquido = {49, 142};
    f.icms = {52, 4};
    return f;
}

void Pagina(TEdicaoNotaDevolucao& e, const TFormaUmaPagina& f)
{
    const QString numero = QString::number(static_cast<qint64>(std::llround(e.Numero())));
    e.Topo();
    e.Em(f.numero1, numero, expandido);
    e.CabecalhoNota();
    TQuery& q = e.Itens();
    int r = f.primeiraLinha;
    for (q.First(); !q.Eof(); q.Next(), ++r) {
        auto texto = [&q](const char* c) { return TextoCampo(q, QString::fromLatin1(c)); };
        auto valor = [&q](const char* c) { return NumeroCampo(q, QString::fromLatin1(c)); };
        auto ce = [](const QString& t, int n) { return TEdicaoNotaDevolucao::CompletaEspacos(t, n); };
        if (f.codigo > 0) e.rd.Imp(r, f.codigo, ce(FormatFloat(QStringLiteral("#######"), valor("CODIGO_PRODUTO")), 7));
        e.rd.Imp(r, f.descricao, texto("DESCRICAO_PRODUTO").left(f.larguraDescricao));
        e.rd.Imp(r, f.peso, ce(FormatFloat(QStringLiteral("#,###,###.000"), valor("PESO")), 12));
        e.rd.Imp(r, f.situacao, texto("CODIGO_SITUACAO_TRIBUTARIA"));
        e.rd.Imp(r, f.unidade, texto("CODIGO_UNIDADE_MEDIDA").left(3));
        e.rd.Imp(r, f.quantidade, ce(FormatFloat(QStringLiteral("00#.###"), valor("QUANTIDADE")), 7));
        e.rd.Imp(r, f.unitario, ce(TEdicaoNotaDevolucao::Valor2(valor("VALOR_UNITARIO")), 10));
        e.rd.Imp(r, f.total, ce(TEdicaoNotaDevolucao::Valor2(valor("VALOR_TOTAL_PRODUTO")), 10));
        e.rd.Imp(r, f.aliquota, FormatFloat(f.formatoAliquota, valor("ALIQUOTA_ICMS")));
    }
    const QString obs = JuntaLinhas(e.Texto("OBSERVACAO"));
    if (obs.size() <= 120) {
        if (!obs.isEmpty()) e.Em(f.observacao, obs);
    } else {
        e.Em(f.observacao, obs.left(150));
        if (obs.size() > 150) e.rd.Imp(f.observacao.linha + 1, f.observacao.coluna, obs.mid(150, f.larguraObservacao2));
    }
    e.TotaisTransporteVolumes();
    e.Em(f.volumes, e.Texto("QUANTIDADE_VOLUMES"));
    e.Em(f.especie, e.Texto("ESPECIE_VOLUMES"));
    e.Em(f.pesoBruto, FormatFloat(QStringLiteral("###.000"), e.Valor("PESO_BRUTO")));
    e.Em(f.pesoLiquido, FormatFloat(QStringLiteral("###.000"), e.Valor("PESO_LIQUIDO")));
    e.TabelaIcmsEntrada(f.icms.linha, f.icms.coluna);
    e.Em(f.numero2, numero, expandido);
}

} // namespace

void ImprimeDevolucaoUmaPagina(TComponent* owner, TRDprint* impressora, const TFormaUmaPagina& forma)
{
    TEdicaoNotaDevolucao e(owner, impressora, forma.l);
    // The user confirms once, before the job opens; a cancelled dialog prints and writes nothing.
    if (!TTrabalhoEdicao::ConfirmaDialogo(owner)) return;
    TColunasDevolucao colunas;
    colunas.horaEntrada = colunas.tipoNota = false;
    colunas.substituicao = forma.l.substituicao;
    colunas.observacaoDevolucao = colunas.entidadeExterna = colunas.volumesZero = true;
    e.colunas = colunas;
    e.sqlItensProprio = TEdicaoNotaDevolucao::SqlItensSemDescontos(
        QStringLiteral("     , PRODUTO.CLASSIFICACAO_FISCAL\n"), QString(), QString(),
        QStringLiteral(" ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, PRODUTO.DESCRICAO_FATURAMENTO "), true);
    e.numeracao = TEdicaoNotaDevolucao::TNumeracao::sequencia;
    // A return whose incoming invoice is not yet printed takes the next number and is marked
    // with it, an entry in 'C' too: a number drawn and left out of the sequence would be
    // drawn again for the next return, two forms with one number. A return already printed
    // keeps the number its first form carries and takes no new mark.
    e.campoSituacao = e.campoMarca = "SITUACAO";
    e.semMarca = forma.semMarcaEntrada;
    e.impressaMantemNumero = true;
    e.Executa([&e, &forma] { Pagina(e, forma); });
}

void ImpressaoNotaDevolucaoFenwuloNorte(TComponent* owner, TRDprint* impressora)
{
    static const TFormaUmaPagina forma = FormaFenwuloNorte();
    ImprimeDevolucaoUmaPagina(owner, impressora, forma);
}
