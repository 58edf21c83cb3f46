// Company 6's loose-invoice form: 66 lines of 166 columns at six per inch, after the
// loose-invoice screen's print dialog. The items run over continued forms of 13 lines
// (12 once a carried-in line stands on them) with "A TRANSPORTAR" and "DE TRANSPORTE",
// each continued form's boxes voided; the last form carries the remarks, totals,
// carrier, tax lines, due dates, classifications and the receipt stub.
#include "platform/core/Format.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "printing/loose/U_Nota_Avulsa.h"
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/FolhasContinuadas.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

TLayoutNotaAvulsa LayoutEmpresa6Avulsa()
{
    TLayoutNotaAvulsa l;
    l.pagina = {66, 166, Seis, S20cpp, false, false};
    l.horaSaida = false, l.substituicao = false, l.empresaEmitente = false, l.regimeRicms = true, l.aliasesIpi = true;
    l.entidadeExterna = true, l.freteSempre = true;
    l.limite = 0;
    l.larguraDescricao = 40, l.fatiasDescricao = 5;
    l.marca = {4, 108}, l.fonteMarca = comp12;
    l.numeros = {{{4, 144}, comp12}};
    l.naturezaDescricao = {9, 5}, l.naturezaCodigo = {9, 50};
    l.nome = {12, 5}, l.documento = {12, 105}, l.emissao = {12, 148};
    l.endereco = {14, 5}, l.bairro = {14, 90}, l.cep = {14, 124}, l.saida = {14, 148};
    l.cidade = {16, 5}, l.fone = {16, 66}, l.uf = {16, 96}, l.inscricao = {16, 106};
    l.linhaTotais1 = 39, l.linhaTotais2 = 41;
    l.colunasTotais[0] = 12, l.colunasTotais[1] = 44, l.colunasTotais[2] = 80, l.colunasTotais[3] = 110, l.colunasTotais[4] = 138;
    l.transportadora = {44, 4}, l.tipoFrete = {44, 100}, l.placa = {44, 104}, l.cnpjTransportadora = {44, 128};
    l.enderecoTransportadora = {46, 4}, l.cidadeTransportadora = {46, 84}, l.ufTransportadora = {46, 122};
    l.inscricaoTransportadora = {46, 128};
    l.volumes = {48, 12}, l.especie = {48, 22}, l.pesoBruto = {48, 118}, l.pesoLiquido = {48, 144};
    l.formatoPeso = QStringLiteral("###.000");
    l.linhaTributos = 51;
    // A third tax row would fall on the additional remarks of row 54.
    l.ultimaLinhaTributos = 53;
    l.colunasTributos[0] = 2, l.colunasTributos[1] = 11, l.colunasTributos[2] = 24, l.colunasTributos[3] = 49, l.colunasTributos[4] = 66;
    l.linhaClassificacoes = 57;
    l.colunasClassificacao[0] = 3, l.colunasClassificacao[1] = 18, l.colunasClassificacao[2] = 34, l.colunasClassificacao[3] = 50;
    return l;
}

TRegrasFolhas FolhasEmpresa6Avulsa()
{
    TRegrasFolhas r;
    r.capacidade = 13;
    r.linhaInicial = 19;
    r.reducaoTransporte = 1;
    r.aTransportar = {QStringLiteral("A TRANSPORTAR....    "), 28, QStringLiteral("##,###,##0.00")};
    r.deTransporte = {QStringLiteral("DE TRANSPORTE .....  "), 10, QStringLiteral("###,###,##0.00")};
    return r;
}

// The invoice's due dates with the titles of each. The suite's text numbers the joined
// rows (max(ROWNUM)), which leaves to the database's order whether an invoice of two
// dates prints one or both; the titles are counted instead, and the dates come in order.
const QString kVencimentosEmpresa6 = QStringLiteral("SELECT tr.Data_Vencimento, COUNT(*) num\n"
                                                    "  FROM NORVA_MAT.nota_saida ns, NORVA_FIN.titulo_receber tr,\n"
                                                    "       NORVA_FIN.relacionamento_titulo_receber rtr\n"
                                                    " WHERE ns.CODIGO_EMPRESA = :codigo_empresa\n"
                                                    "   AND ns.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                                                    "   AND ns.SEQUENCIAL_NOTA_SAIDA(+)     = rtr.SEQUENCIAL_NOTA_SAIDA\n"
                                                    "   AND tr.sequencial_titulo_receber(+) = rtr.sequencial_titulo_receber\n"
                                                    " GROUP BY tr.Data_Vencimento\n"
                                                    " ORDER BY tr.Data_Vencimento");

// The boxes of a form whose items go on over the next one.
void AnulaCaixasEmpresa6(TEdicaoNotaAvulsa& e)
{
    const QString seis(6, QLatin1Char('*'));
    for (int linha : {39, 41})
        for (int coluna : {12, 44, 80, 110, 138}) e.rd.Imp(linha, coluna, seis);
    const std::tuple<int, int, int> caixas[] = {{44, 4, 16},  {44, 100, 2}, {44, 104, 8},  {44, 128, 8}, {46, 4, 16},  {46, 84, 16},
                                                {46, 122, 3}, {46, 128, 9}, {48, 12, 3},   {48, 22, 5},  {48, 118, 7}, {48, 144, 7}};
    for (const auto& [linha, coluna, n] : caixas) e.rd.Imp(linha, coluna, QString(n, QLatin1Char('*')));
    e.rd.ImpF(62, 142, e.NumeroFormatado(), expandido);
}

// The items over continued forms: each line (an item's row or a further 40 characters
// of its description) is one counted line; the item's total is carried with its row.
void ItensEmpresa6(TEdicaoNotaAvulsa& e, TFolhasContinuadas& folhas)
{
    TQuery& q = e.Itens();
    int linhas = 0;
    for (q.First(); !q.Eof(); q.Next()) linhas += static_cast<int>(e.FatiasDescricao(TextoCampo(q, QStringLiteral("DESCRICAO"))).size());
    folhas.Inicia(linhas);
    for (q.First(); !q.Eof(); q.Next()) {
        folhas.AntesDaLinha();
        const int r = folhas.linha;
        e.rd.Imp(r, 6, TEdicaoNotaSaida::CompletaEspacos(TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")), 7));
        e.rd.Imp(r, 63, TextoCampo(q, QStringLiteral("Codigo_Classificacao")).left(4));
        e.rd.Imp(r, 67, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
        e.rd.Imp(r, 75, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3));
        e.rd.Imp(r, 82, TEdicaoNotaSaida::CompletaEspacos(FormatFloat(QStringLiteral("00#.###"), NumeroCampo(q, QStringLiteral("QUANTIDADE"))), 7));
        e.rd.Imp(r, 97,
                 TEdicaoNotaSaida::CompletaEspacos(FormatFloat(QStringLiteral("###,###,##0.0000"), NumeroCampo(q, QStringLiteral("VALOR_UNITARIO"))), 10));
        e.rd.Imp(r, 112, TEdicaoNotaSaida::CompletaEspacos(TEdicaoNotaSaida::Valor2(NumeroCampo(q, QStringLiteral("VALOR_TOTAL"))), 10));
        e.rd.Imp(r, 135, FormatFloat(QStringLiteral("#0"), NumeroCampo(q, QStringLiteral("ICMS"))));
        e.rd.Imp(r, 142, FormatFloat(QStringLiteral("#0"), NumeroCampo(q, QStringLiteral("ALIQUOTA_IPI"))));
        e.rd.Imp(r, 150, TEdicaoNotaSaida::Valor2(NumeroCampo(q, QStringLiteral("VALOR_IPI"))));
        const QStringList fatias = e.FatiasDescricao(TextoCampo(q, QStringLiteral("DESCRICAO")));
        e.rd.Imp(r, 22, fatias.value(0));
        folhas.DepoisDaLinha(NumeroCampo(q, QStringLiteral("VALOR_TOTAL")));
        for (int i = 1; i < fatias.size(); ++i) {
            folhas.AntesDaLinha();
            e.rd.Imp(folhas.linha, 22, fatias[i]);
            folhas.DepoisDaLinha(0);
        }
    }
    // The row after the last one, as the remarks below count from it.
    e.linha = folhas.linha + 1;
}

QStringList FatiasCorpoEmpresa6(TEdicaoNotaAvulsa& e)
{
    const QString t = JuntaLinhas(e.Texto("OBSERVACOES_CORPO"));
    QStringList r;
    for (const QString& f : {t.mid(0, 150), t.mid(150, 150)})
        if (!f.isEmpty()) r << f;
    return r;
}

// The ICMS rules' remarks below the items, in slices of 139, 159 and 152 characters. When
// the items reached row 23 they start at row 35, below the body remarks printed there
// (the form's own place for both would print one over the other).
void ObservacoesIcmsEmpresa6(TEdicaoNotaAvulsa& e)
{
    e.linha = e.linha >= 23 ? 35 + static_cast<int>(FatiasCorpoEmpresa6(e).size()) : e.linha + 1;
    auto q = Consulta(e.SqlObservacoesIcms(), {{"sequencial_nota", e.Valor("SEQUENCIAL_NOTA_SAIDA")}});
    for (q->First(); !q->Eof(); q->Next()) {
        const QString t = JuntaLinhas(TextoCampo(*q, QStringLiteral("OBSERVACAO")));
        for (const QString& f : {t.mid(0, 139), t.mid(139, 159), t.mid(298, 152)})
            if (!f.isEmpty()) e.rd.Imp(e.linha++, 6, f);
    }
}

void CorpoEmpresa6(TEdicaoNotaAvulsa& e)
{
    int linha = 35;
    for (const QString& f : FatiasCorpoEmpresa6(e)) e.rd.Imp(linha++, 4, f);
}

// The tax lines under their heading from row 51; the additional remarks from row 54 in
// slices of 70 at column 3.
void TributosEObservacoesEmpresa6(TEdicaoNotaAvulsa& e)
{
    auto q = Consulta(e.SqlTributos(), {{"SEQUENCIAL_NOTA_SAIDA", e.Valor("SEQUENCIAL_NOTA_SAIDA")}});
    if (!q->Eof()) e.rd.Imp(51, 3, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    e.Tributos();
    // Without tax lines too: the remarks never start where the item area left the line.
    e.linha = 54;
    if (e.Cabecalho().FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).IsNull()) return;
    const QString t = JuntaLinhas(e.Texto("OBSERVACOES_ADICIONAIS"));
    e.rd.Imp(e.linha, 3, t.left(70));
    for (int i = 1; i < 7 && t.size() > i * 70; ++i) {
        if (i >= 4 && e.linha >= 57) break;
        ++e.linha;
        e.rd.Imp(e.linha, 3, t.mid(i * 70, 70));
    }
}

// "Data Vencimento: " and the date of an invoice of one title, else " / " and each date.
void VencimentosEmpresa6(TEdicaoNotaAvulsa& e)
{
    auto q = Consulta(kVencimentosEmpresa6,
                      {{"codigo_empresa", e.Valor("CODIGO_EMPRESA")}, {"sequencial_nota_saida", e.Valor("SEQUENCIAL_NOTA_SAIDA")}});
    QStringList datas;
    double titulos = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        datas << TextoCampo(*q, QStringLiteral("Data_Vencimento"));
        titulos += NumeroCampo(*q, QStringLiteral("num"));
    }
    QString texto = QStringLiteral("Data Vencimento: ");
    if (titulos <= 1)
        texto += datas.value(0);
    else
        for (const QString& d : datas) texto += QStringLiteral(" / ") + d;
    e.rd.Imp(56, 5, texto.left(60));
}

void CanhotoEmpresa6(TEdicaoNotaAvulsa& e)
{
    e.rd.Imp(62, 31, (QStringLiteral("Cliente: ") + e.Texto("NOME_CLIENTE")).left(60));
    e.rd.Imp(62, 96, QStringLiteral("Valor Total: ") + FormatFloat(QStringLiteral("###,###,##0.00"), e.Valor("VALOR_TOTAL")));
    e.rd.ImpF(62, 142, e.NumeroFormatado(), expandido);
}

} // namespace

void ImpressaoNotaAvulsaEmpresa6(TComponent* owner, TRDprint* impressora)
{
    static const TLayoutNotaAvulsa layout = LayoutEmpresa6Avulsa();
    TEdicaoNotaAvulsa e(owner, impressora, layout);
    // The user confirms once, before the job opens; a cancelled dialog prints and writes nothing.
    if (!F_Nota_Avulsa(owner).PrintDialog1.Execute()) return;
    TFolhasContinuadas folhas(
        FolhasEmpresa6Avulsa(), [&e](int linha, int coluna, const QString& texto, TFonte) { e.rd.Imp(linha, coluna, texto); },
        [&e](int, int) {
            AnulaCaixasEmpresa6(e);
            e.rd.Novapagina();
            e.CabecalhoNota();
        });
    e.Executa([&] {
        e.CabecalhoNota();
        ItensEmpresa6(e, folhas);
        ObservacoesIcmsEmpresa6(e);
        e.TotaisTransporteVolumes();
        CorpoEmpresa6(e);
        TributosEObservacoesEmpresa6(e);
        VencimentosEmpresa6(e);
        e.Classificacoes();
        CanhotoEmpresa6(e);
    });
}
