/*
 * Supplies the common parts of the loose-invoice forms that print goods and services in bands: the
 * item and total statements, the slicing of long descriptions and the turning of query rows into
 * lines for TFaixasNotaAvulsa. TEdicaoComp12Faixa ties them together. Its Itens reads both queries
 * to the end, builds the two lists and adds up the lines still to come, then hands all three to
 * the bands. The bands print through callbacks that hold the printer by reference, so the printer
 * has to outlive them.
 */
#include "printing/loose/AvulsaFaixas.h"
#include "platform/print/RDprint.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/common/FormatoEdicao.h"
#include "printing/common/TrabalhoEdicao.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtCore/QStringList>

// 'P' asks for goods and any other letter gets the services. Both return the same column names,
// the services with constants for the two classification columns, so one reader can serve either.
QString SqlItensFaixa(const QString& etiqueta, char tipo, bool natureza)
{
    const bool bens = tipo == 'P';
    QStringList s;
    s << TTrabalhoEdicao::Etiquetado(QStringLiteral("SELECT"), etiqueta) +
             (natureza ? QStringLiteral(" TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO,") : QString())
      << QStringLiteral("      'I' TIPO, NS.CODIGO_PRODUTO, NS.DESCRICAO,")
      << QStringLiteral("      DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,");
    // A whole nature code is written without decimals and a fractional one with a single decimal:
    // 5102 and 5102.1.
    if (natureza)
        s << QStringLiteral("      DECODE(NS.CODIGO_NATUREZA_OPERACAO - TRUNC(NS.CODIGO_NATUREZA_OPERACAO), 0,")
          << QStringLiteral("             TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999'),")
          << QStringLiteral("             TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999.9')) CODIGO_NATUREZA_OPERACAO,");
    s << QStringLiteral("      NS.PESO, DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL,")
      << QStringLiteral("      NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,");
    // The outer joins keep a goods line whose product, or whose product's classification, is not
    // registered.
    if (bens)
        s << QStringLiteral("      CF.Codigo_Classificacao, P.Classificacao_Fiscal")
          << QStringLiteral("  FROM NORVA_MAT.ITEM_NOTA_SERVICO NS, NORVA_VEN.PRODUTO P, NORVA_FIS.CLASSIFICACAO_FISCAL CF")
          << QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA")
          << QStringLiteral("   AND P.Codigo_Produto(+) = NS.Codigo_Produto")
          << QStringLiteral("   AND CF.Id_Classificacao_Fiscal(+) = P.Id_Classificacao_Fiscal")
          << QStringLiteral("  AND NS.TIPO = 'P' ");
    else
        s << QStringLiteral("      0 Codigo_Classificacao,") << QStringLiteral("      '' Classificacao_Fiscal")
          << QStringLiteral("  FROM NORVA_MAT.ITEM_NOTA_SERVICO NS") << QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA")
          << QStringLiteral("  AND NS.TIPO = 'S' ");
    // Sorts by the table's numeric column and not by the text alias added with `natureza`, so item
    // 10 follows item 9.
    s << QStringLiteral("ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO");
    return s.join(QLatin1Char('\n'));
}

QString SqlTotalServicosFaixa(bool aliquota)
{
    return QStringLiteral("SELECT SUM(I.valor_total) valor_total_servico") +
           (aliquota ? QStringLiteral(", MAX(I.iss) aliquota_iss") : QString()) +
           QStringLiteral("\n  FROM NORVA_MAT.ITEM_NOTA_SERVICO I\n WHERE I.sequencial_nota_saida = :Sequencial\n   AND I.tipo = 'S'");
}

QString SqlIssFaixa()
{
    return QStringLiteral("SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS\n"
                          "  FROM NORVA_FIS.TRIBUTACAO_SAIDA\n"
                          " WHERE SEQUENCIAL_NOTA_SAIDA = :Sequencial\n"
                          "   AND CODIGO_TIPO_IMPOSTO = 11");
}

QString SqlTotalProdutosFaixa()
{
    return QStringLiteral("SELECT sum(valor_total) valor_total_produto\n"
                          "  FROM NORVA_MAT.ITEM_NOTA_SERVICO\n"
                          " WHERE sequencial_nota_saida = :Sequencial\n"
                          "   AND tipo = 'P'");
}

// Gives 0 for a text that fits and otherwise counts all its slices, the first included, so the
// result without a cap is never 1. At width 27, 27 characters give 0, 28 give 2 and 100 give 4. A
// `maximo` of 0 means no cap; `largura` must be above zero.
int PecasDescricaoFaixa(int tamanho, int largura, int maximo)
{
    if (tamanho <= largura) return 0;
    const int n = (tamanho + largura - 1) / largura;
    return maximo > 0 && n > maximo ? maximo : n;
}

// The statement must name its parameter :Sequencial and return one row. The sums above do so even
// for an invoice without matching items, as an aggregate without grouping yields a single row.
double TotalFaixa(const QString& sql, const char* campo, double sequencial)
{
    auto q = Consulta(sql, {{"Sequencial", sequencial}});
    return NumeroCampo(*q, QString::fromLatin1(campo));
}

void AnulaCaixasFaixa(TRDprint& rd, const TFaixasNotaAvulsa& faixas, const std::vector<std::tuple<int, int, int>>& caixas)
{
    // A row that the bands report as a service line is skipped, since the stars would print over
    // its text.
    for (const auto& [linha, coluna, n] : caixas)
        if (!faixas.LinhaDeServico(linha)) rd.Imp(linha, coluna, QString(n, QLatin1Char('*')));
}

std::vector<std::tuple<int, int, int>> CaixasLinhaFaixa(int linha, std::initializer_list<int> colunas, int n)
{
    std::vector<std::tuple<int, int, int>> r;
    for (int c : colunas) r.emplace_back(linha, c, n);
    return r;
}

QString DireitaFaixa(const QString& texto, int largura) { return TFormatoEdicao::CompletaEspacos(texto, largura); }

QString ValorFaixa(double valor) { return TFormatoEdicao::Valor2(valor); }

QString DocumentoTransportadoraFaixa(const QString& documento) { return TTrabalhoEdicao::DocumentoTransportadora(QStringLiteral("J"), documento); }

TServicoFaixa ServicoFaixa(const TQuery& q)
{
    TServicoFaixa s;
    s.total = NumeroCampo(q, QStringLiteral("VALOR_TOTAL"));
    s.irrf = NumeroCampo(q, QStringLiteral("IRRF"));
    // Line breaks are joined and the text converted here, before it is measured, so the slices
    // counted later are those of the text that is printed.
    s.descricao = JuntaLinhas(ConverteTextoASCII(TextoCampo(q, QStringLiteral("DESCRICAO"))));
    return s;
}

TFaixasNotaAvulsa::TFatia FatiaComp12Faixa(TRDprint& rd)
{
    return [&rd](int linha, const QString& fatia, bool segunda) { rd.ImpF(linha, 8, segunda ? RemoveAcentos(fatia) : fatia, comp12); };
}

TFaixasNotaAvulsa::TRetido RetidoComp12Faixa(TRDprint& rd)
{
    // The running retained total of the invoice's services so far.
    return [&rd](int linha, double, double, double totalRetido) {
        rd.ImpF(linha, 8, QStringLiteral("Imposto de Renda Retido na Fonte ") + ValorFaixa(totalRetido), comp12);
    };
}

// Counts only the pieces after the first line, which holds 27 characters; the others hold 32. So
// 28 to 59 characters give 1 and 60 give 2. The cap of 219 is 27 + 6 * 32, which allows six pieces
// at most.
int PecasBens27Faixa(qsizetype tamanho)
{
    return tamanho > 27 ? (static_cast<int>(std::min<qsizetype>(tamanho, 219)) - 27 + 31) / 32 : 0;
}

TFaixasNotaAvulsa FaixasComp12(TRDprint& rd, const TRegrasFaixas& regras, TFaixasNotaAvulsa::TTroca troca)
{
    return TFaixasNotaAvulsa(
        regras, [&rd](int linha, int coluna, const QString& t) { rd.Imp(linha, coluna, t); }, FatiaComp12Faixa(rd), RetidoComp12Faixa(rd),
        std::move(troca));
}

QString DescricaoBem27Faixa(const TQuery& bens, int& linhasAVir)
{
    const QString d = JuntaLinhas(ConverteTextoASCII(TextoCampo(bens, QStringLiteral("DESCRICAO"))));
    // Adds to the caller's running count without resetting it: one line for the item, plus up to
    // four slices when the description passes 27. A text of 20 characters adds 1 and one of 50
    // adds 3.
    linhasAVir += 1 + PecasDescricaoFaixa(static_cast<int>(d.size()), 27, 4);
    return d;
}

TBemFaixa Bem27Faixa(const QString& descricao, double total, const QString& codigo, std::vector<std::pair<int, QString>> celulas,
                     int colunaCodigo, int colunaDescricao, TFaixasNotaAvulsa::TImprime imprime)
{
    TBemFaixa b;
    b.total = total;
    b.pecas = PecasBens27Faixa(descricao.size());
    // The callback owns copies of the description, code and cells, because it is called once the
    // goods query has moved past this record.
    b.imprime = [descricao, codigo, celulas = std::move(celulas), colunaCodigo, colunaDescricao, imprime = std::move(imprime)](int peca,
                                                                                                                           int linha) {
        // Piece 0 is the line with the code and values; the later ones carry description only.
        // Piece 1 starts at character offset 27 and piece 2 at 59, matching the count of
        // PecasBens27Faixa.
        if (peca > 0) {
            imprime(linha, colunaDescricao, descricao.mid(27 + (peca - 1) * 32, 32));
            return;
        }
        if (!codigo.isEmpty()) imprime(linha, colunaCodigo, DireitaFaixa(codigo, 5));
        for (const auto& [coluna, texto] : celulas) imprime(linha, coluna, texto);
        imprime(linha, colunaDescricao, descricao.left(27));
    };
    return b;
}

std::vector<TServicoFaixa> ServicosFaixa(TQuery& servicos, int& linhasAVir)
{
    std::vector<TServicoFaixa> linhas;
    for (servicos.First(); !servicos.Eof(); servicos.Next()) {
        TServicoFaixa s = ServicoFaixa(servicos);
        // Unlike a goods item, a service adds nothing when its description fits in 27 characters,
        // and there is no cap: 28 characters add 2. The size is read before the line is moved into
        // the list.
        linhasAVir += PecasDescricaoFaixa(static_cast<int>(s.descricao.size()), 27);
        linhas.push_back(std::move(s));
    }
    return linhas;
}

// Instalments go across, then down: with three date columns the fifth (n = 4) takes the second
// pair on the next row. Both lists need the same length, and `datas` must not be empty, since its
// size is the divisor.
void ParcelasPorLinhaFaixa(TEdicaoNotaAvulsa& e, int linha, const std::vector<int>& datas, const std::vector<int>& valores)
{
    auto q = Consulta(e.SqlParcelas(), {{"SEQUENCIAL_NOTA_SAIDA", e.Valor("SEQUENCIAL_NOTA_SAIDA")}});
    const int porLinha = static_cast<int>(datas.size());
    int n = 0;
    for (q->First(); !q->Eof(); q->Next(), ++n) {
        const int i = n % porLinha;
        e.rd.Imp(linha + n / porLinha, datas[i], TextoCampo(*q, QStringLiteral("data_vencimento")));
        e.rd.Imp(linha + n / porLinha, valores[i], AlinhaDireita(ValorFaixa(NumeroCampo(*q, QStringLiteral("valor"))), 10));
    }
}

void TransporteFaixa(TEdicaoNotaAvulsa& e, const TTransporteFaixa& p)
{
    e.Em(p.razao, e.Texto("RAZAO_SOCIAL_TRANSPORTADORA"));
    e.Em(p.tipoFrete, e.Texto("TIPO_FRETE"));
    e.Em(p.placa, e.Texto("PLACA_VEICULO"), p.fontePlaca);
    const QString cnpj = e.Texto("CGC_TRANSPORTADORA");
    // The document is formatted only when there is one; the other boxes receive their field's text
    // as it is.
    if (!cnpj.isEmpty()) e.Em(p.cnpj, DocumentoTransportadoraFaixa(cnpj));
    e.Em(p.endereco, e.Texto("ENDERECO_TRANSPORTADORA"));
    e.Em(p.cidade, e.Texto("CIDADE_TRANSPORTADORA"));
    e.Em(p.uf, e.Texto("UF_TRANSPORTADORA"));
    e.Em(p.inscricao, e.Texto("INSCRICAO_ESTADUAL_TRANSP"));
    e.Em(p.volumes, e.Texto("QUANTIDADE_VOLUMES"));
    e.Em(p.especie, e.Texto("ESPECIE_VOLUMES"));
    e.Em(p.marca, e.Texto("MARCA"));
}

// The bands are built from e.rd, so `e` has to be initialised before `faixas`. The change callback
// holds `this`, so the object must stay where it was built.
TEdicaoComp12Faixa::TEdicaoComp12Faixa(TComponent* owner, TRDprint* impressora, const TLayoutNotaAvulsa& layout, const TRegrasFaixas& regras)
    : e(owner, impressora, layout), faixas(FaixasComp12(e.rd, regras, [this] { ImprimeServicosNota(); }))
{
}

TEdicaoComp12Faixa::~TEdicaoComp12Faixa() = default;

void TEdicaoComp12Faixa::Executa()
{
    e.Executa([this] { Formulario(); });
}

// Lines are gathered first and printed afterwards, because the count passed to the bands has to
// cover goods and services together. `bem` is called with the goods query on its record and must
// copy what it needs, as the loop then moves on.
void TEdicaoComp12Faixa::Itens(TQuery& bens, TQuery& servicos,
                               const std::function<TBemFaixa(const TQuery& bens, const QString& descricao, double total)>& bem)
{
    std::vector<TBemFaixa> linhasBens;
    int linhasAVir = 0;
    for (bens.First(); !bens.Eof(); bens.Next()) {
        const QString d = DescricaoBem27Faixa(bens, linhasAVir);
        linhasBens.push_back(bem(bens, d, NumeroCampo(bens, QStringLiteral("VALOR_TOTAL"))));
    }
    const std::vector<TServicoFaixa> linhasServicos = ServicosFaixa(servicos, linhasAVir);
    faixas.Imprime(linhasBens, linhasServicos, linhasAVir);
}
