// The Skelpo loose-invoice form: 88 lines of 166 columns at eight per inch, after the
// loose-invoice screen's print dialog, to the preview. A goods band of 12 lines from line
// 26 and a services band of 13 from line 42, each with the invoice's discounts after its
// rows; the body remarks below the band of the invoice's kind ('P' goods, 'S' services
// only), the totals, carrier, volumes, the ICMS rules' and the taxes' remarks from line 70
// and the form number on the last page.
#include "platform/core/Format.h"
#include "platform/print/RDprint.h"
#include "printing/loose/AvulsaFaixas.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "printing/loose/U_Nota_Avulsa.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// Prints one loose invoice by reading it through queries and placing every value at a fixed line
// and column. TEdicaoSkelpo drives the run: Formulario reads the rows, prints head and titles,
// then Itens turns the rows into band lines holding print callbacks and hands them to the band
// engine. The engine calls back for each line and, when a page fills, QuebraPaginaNota closes that
// page and repeats the head. Totals and remarks come after the bands, so they land on the last
// page. The SQL builders, box list and band rules are separate functions whose columns and widths
// must agree with the printing code.
TLayoutNotaAvulsa LayoutSkelpo()
{
    TLayoutNotaAvulsa l;
    // No positions are set for the head fields, because Cabecalho in the class below writes them
    // itself at its own lines and columns.
    l.pagina = {88, 166, Oito, S12cpp, false, false, true};
    l.horaSaida = false, l.substituicao = false, l.empresaEmitente = false, l.entidadeExterna = true, l.vendaOrgaoPublico = true;
    l.nomeSoEntidade = true, l.condicaoPagamento = true, l.gravaSequencia = false;
    l.limite = 0;
    return l;
}

TRegrasFaixas FaixasSkelpo()
{
    TRegrasFaixas r;
    r.linhaBens = 26, r.linhaServicos = 42;
    r.capacidadeBens = 12, r.capacidadeServicos = 13, r.retencao = 12, r.larguraServico = 45;
    r.colunaDeTransporteBens = 2, r.colunaDeTransporteServicos = 2;
    return r;
}

// The boxes voided on every page that is left before the last. Each entry starts with the line and
// column of a print in Totais, so moving a field there means moving its box here.
std::vector<std::tuple<int, int, int>> CaixasSkelpo()
{
    std::vector<std::tuple<int, int, int>> r;
    for (int linha : {58, 60})
        for (auto c : CaixasLinhaFaixa(linha, {8, 24, 50, 70, 82}, 6)) r.push_back(c);
    r.insert(r.end(), {{63, 4, 16}, {63, 56, 1}, {63, 60, 8}, {63, 75, 8}, {65, 4, 16}, {65, 48, 16}, {65, 70, 2}, {65, 75, 9},
                       {67, 10, 3}, {67, 20, 5}, {67, 72, 7}, {67, 85, 7}});
    return r;
}

// The invoice's items of one kind and, when it has any, its discounts after them.
QString SqlItensSkelpo(char tipo)
{
    // Only goods carry the tax situation and unit columns. Both halves of the UNION must have the
    // same number of columns, so the discount half adds two NULLs for goods and none for services.
    const bool bens = tipo == 'P';
    const QString t = QString(QLatin1Char(tipo));
    QStringList s;
    // The first SELECT names the columns, so a discount's percentage is read as VALOR_UNITARIO and
    // its amount as VALOR_TOTAL, with TIPO 'D' telling it from an item. The EXISTS lets discounts
    // in only when the invoice has an item of this kind; an invoice with goods and services
    // therefore gets them from both queries. Unit '0' zeroes the quantity of an item, and for
    // goods the unit price too, but leaves its total.
    s << QStringLiteral("SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO, NS.CODIGO_PRODUTO,")
      << (bens ? QStringLiteral("       LTRIM(NS.DESCRICAO) DESCRICAO,") : QStringLiteral("       NS.DESCRICAO,"))
      << QStringLiteral("       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,")
      << (bens ? QStringLiteral("       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO,")
               : QStringLiteral("       NS.VALOR_UNITARIO,"))
      << QStringLiteral("       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.ISS, NS.IPI, NS.ICMS")
      << (bens ? QStringLiteral("     , NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA") : QString())
      << QStringLiteral("  FROM NORVA_MAT.ITEM_NOTA_SERVICO NS")
      << QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :seq_nota")
      << QStringLiteral("   AND NS.TIPO = '") + t + QStringLiteral("'")
      << QStringLiteral(" UNION ALL")
      << QStringLiteral("SELECT DISTINCT NULL, 'D', NULL,")
      << QStringLiteral("       DECODE(D.TIPO_DESCONTO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL',")
      << QStringLiteral("              'CO', 'DESCONTO CONCEDIDO', 'TR', 'DESCONTO PROMOCIONAL **'),")
      << QStringLiteral("       0, 0, D.PERCENTUAL, D.VALOR, 0, 0, 0, 0, 0") << (bens ? QStringLiteral("     , NULL, NULL") : QString())
      << QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA_DESCONTO D")
      << QStringLiteral(" WHERE D.SEQUENCIAL_NOTA_SAIDA = :seq_nota")
      << QStringLiteral("   AND EXISTS (SELECT 1 FROM NORVA_MAT.ITEM_NOTA_SERVICO X")
      << QStringLiteral("                WHERE X.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA AND X.TIPO = '") + t + QStringLiteral("')")
      // the discount rows have no key and come last, as the key's ascending order leaves them
      << QStringLiteral("ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO NULLS LAST");
    // For services the optional column parts are empty strings, which would otherwise be joined as
    // blank lines in the statement.
    s.removeAll(QString());
    return s.join(QLatin1Char('\n'));
}

// The database function formats the customer's state registration. Formulario runs this once and
// keeps the text, since the head prints it again on each page.
QString SqlInscricaoSkelpo()
{
    return QStringLiteral("Select norva.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL ");
}

// The order by due date decides which titles are printed, as Parcelas stops after six.
QString SqlParcelasSkelpo()
{
    return QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
                          "  FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_FIN.TITULO_RECEBER T\n"
                          " WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                          "   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
                          " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO");
}

// The rules are found through the invoice's order category alone, so DISTINCT keeps a text shared
// by several rules from being chained more than once. An invoice without items gets no remark.
QString SqlObservacoesGrupoSkelpo()
{
    return QStringLiteral("SELECT DISTINCT IGI.OBSERVACAO\n"
                          "  FROM NORVA_VEN.ITEM_GRUPO_ICMS IGI, NORVA_MAT.NOTA_SAIDA N\n"
                          " WHERE N.SEQUENCIAL_NOTA_SAIDA = :p_sequencial_nota_saida\n"
                          "   AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                          "   AND EXISTS (SELECT 1 FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)");
}

// DISTINCT works on the pair of operation nature and text: a remark repeated for several taxes of
// one nature comes once, while the same text under two natures comes twice.
QString SqlObservacoesImpostoSkelpo()
{
    return QStringLiteral("SELECT DISTINCT O.sequencial_natureza_operacao, O.observacao\n"
                          "  FROM NORVA_MAT.OBSERVACAO_IMPOSTO O, NORVA_FIS.TRIBUTACAO_SAIDA T\n"
                          " WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                          "   AND O.SEQUENCIAL_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO\n"
                          "   AND O.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO");
}

// Holds the state of one print run. The band engine's callbacks keep a pointer to this object, so
// it must stay at the same address while they can be called.
class TEdicaoSkelpo {
public:
    // The unit's CompletaEspacos: blanks up to the width, before the text for side "D",
    // after it otherwise; a longer text is returned whole.
    static QString CompletaEspacos(const QString& texto, int largura, const QString& lado)
    {
        // The floor of zero stops a text longer than the width from asking for a negative number
        // of blanks. A text of 6 characters in a width of 10 gets four.
        const QString brancos(std::max<qsizetype>(0, largura - texto.size()), QLatin1Char(' '));
        return lado == QLatin1String("D") ? brancos + texto : texto + brancos;
    }
    // Ten columns, filled from the right so that amounts line up below each other; at column 84
    // they end at 93, just before the ICMS rate at 95.
    static QString Valor(double v) { return CompletaEspacos(ValorFaixa(v), 10, QStringLiteral("D")); }

    // Gives the engine its ways back into the form: a plain cell print, the print of a service
    // description slice and the page change. A slice is padded to 38 but may be 45 long; from
    // column 5 it then ends at 49, right before the quantity at 50.
    TEdicaoSkelpo(TComponent* owner, TRDprint* impressora, const TLayoutNotaAvulsa& layout)
        : e(owner, impressora, layout),
          faixas(
              FaixasSkelpo(), [this](int linha, int coluna, const QString& t) { e.rd.Imp(linha, coluna, t); },
              [this](int linha, const QString& fatia, bool) { e.rd.Imp(linha, 5, CompletaEspacos(RemoveAcentos(fatia), 38, QString())); },
              nullptr, [this] { QuebraPaginaNota(); })
    {
    }

    void Executa()
    {
        e.Executa([this] { Formulario(); });
        // Reached only when the run ends normally; an exception from it leaves the Tag as it was.
        e.rd.Tag = 0;
    }

private:
    // The order matters: temServicos_ and inscricao_ must be set before the head and the bands use
    // them, and whatever follows Itens is printed on the page where the bands ended.
    void Formulario()
    {
        const double seq = e.Valor("SEQUENCIAL_NOTA_SAIDA");
        auto bens = Consulta(SqlItensSkelpo('P'), {{"seq_nota", seq}});
        auto servicos = Consulta(SqlItensSkelpo('S'), {{"seq_nota", seq}});
        // The discount rows of this query need a service item to exist, so any row at all means
        // the invoice has services.
        temServicos_ = !servicos->Eof();
        inscricao_ = TextoCampo(*Consulta(SqlInscricaoSkelpo(), {{"inscricao", e.Texto("INSCRICAO_ESTADUAL_CLIENTE")},
                                                                  {"tipo_pessoa", e.Texto("TIPO_PESSOA")},
                                                                  {"uf", e.Texto("UF_CLIENTE")}}),
                                QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"));
        Cabecalho(false);
        Parcelas();
        Itens(*bens, *servicos);
        // The services' total and ISS stand inside the services band's lines, at column 84, right
        // of the row totals that start at 74 and end at 83.
        if (temServicos_) {
            e.rd.Imp(53, 84, Valor(TotalFaixa(SqlTotalServicosFaixa(false), "valor_total_servico", seq)));
            e.rd.Imp(48, 84, Valor(TotalFaixa(SqlIssFaixa(), "Valor_ISS", seq)));
        }
        Totais();
        // The returned line is passed on by reference, so each tax remark continues below the one
        // before.
        int linha = Observacoes();
        // The taxes' remarks, each in slices of 46 from the line after the remarks. They are
        // the form's extra: a failure to read them leaves them out and the invoice goes on.
        try {
            auto q = Consulta(SqlObservacoesImpostoSkelpo(), {{"sequencial_nota_saida", seq}});
            for (q->First(); !q->Eof(); q->Next()) ImprimeObservacoes(TextoCampo(*q, QStringLiteral("observacao")), linha);
        } catch (const EAbort&) {
            // EAbort derives from Exception, so this handler has to come first; otherwise a
            // cancelled run would be swallowed below like a failed read.
            throw;
        } catch (const Exception&) {
        }
        e.rd.Imp(84, 87, e.NumeroFormatado());
    }

    // Prints the head from the invoice's fields and the registration kept in inscricao_. The flag
    // for a following page changes only the cut of the operation's text.
    void Cabecalho(bool seguinte)
    {
        e.rd.Imp(3, 86, e.NumeroFormatado());
        e.rd.Imp(4, 63, QStringLiteral("XX"));
        const QString codigo = e.Texto("CODIGO_NATUREZA_OPERACAO");
        // The cut keeps the text clear of the code printed alone at column 33. With a code of 4
        // characters and the dash, 25 characters of the description remain on the first page and
        // 20 on later ones.
        e.rd.Imp(11, 1, (codigo + QLatin1Char('-') + e.Texto("DESCRICAO_NATUREZA_OPERACAO")).left(seguinte ? 25 : 30));
        e.rd.Imp(11, 33, codigo);
        e.rd.Imp(14, 2, e.Texto("NOME_CLIENTE"));
        e.rd.Imp(14, 63, TEdicaoNotaDevolucao::MascaraDocumento(e.Texto("CGC_CLIENTE"), e.Texto("TIPO_PESSOA")));
        e.rd.Imp(14, 86, e.Texto("DATA_EMISSAO"));
        e.rd.Imp(16, 2, e.Texto("ENDERECO_CLIENTE"));
        e.rd.Imp(16, 49, e.Texto("BAIRRO_CLIENTE"));
        e.rd.Imp(16, 73, e.Texto("CEP_CLIENTE"));
        e.rd.Imp(16, 86, e.Texto("DATA_SAIDA"));
        e.rd.Imp(18, 2, e.Texto("CIDADE_CLIENTE"));
        e.rd.Imp(18, 45, e.Texto("FONE_CLIENTE"));
        e.rd.Imp(18, 59, e.Texto("UF_CLIENTE"));
        e.rd.Imp(18, 63, inscricao_);
    }

    // The payment terms and the first six titles, two to a column pair on lines 21 and 22.
    void Parcelas()
    {
        auto q = Consulta(SqlParcelasSkelpo(), {{"sequencial_nota_saida", e.Valor("SEQUENCIAL_NOTA_SAIDA")}});
        // Without titles the payment terms are left out as well.
        if (q->Eof()) return;
        e.rd.Imp(21, 1, QStringLiteral("Condicao.:") + e.Texto("DESCRICAO_PAGAMENTO"));
        const int datas[3] = {28, 51, 74}, valores[3] = {36, 59, 82};
        int n = 0;
        for (q->First(); !q->Eof() && n < 6; q->Next(), ++n) {
            const int linha = 21 + n % 2;
            e.rd.Imp(linha, datas[n / 2], TextoCampo(*q, QStringLiteral("DATA_VENCIMENTO")));
            e.rd.Imp(linha, valores[n / 2], CompletaEspacos(ValorFaixa(NumeroCampo(*q, QStringLiteral("VALOR"))), 13, QStringLiteral("D")));
        }
    }

    // Reads both queries to the end before anything is printed. Each row becomes a band line whose
    // callback holds copies of its texts, because the engine calls it when the query has already
    // moved on.
    void Itens(TQuery& bens, TQuery& servicos)
    {
        std::vector<TBemFaixa> linhasBens;
        // Count of lines to come, given to the engine. A goods row, discounts included, adds one
        // plus its description's pieces; a service adds its pieces only and a service discount
        // adds nothing.
        int linhasAVir = 0;
        // The loops set the mark only while it is empty, so one left by an earlier pass would
        // decide where this invoice's body remarks go.
        marca_.clear();
        for (bens.First(); !bens.Eof(); bens.Next()) {
            if (marca_.isEmpty()) marca_ = QStringLiteral("P");
            const QString d = JuntaLinhas(ConverteTextoASCII(TextoCampo(bens, QStringLiteral("DESCRICAO"))));
            linhasAVir += 1 + PecasDescricaoFaixa(static_cast<int>(d.size()), 45, 4);
            TBemFaixa b;
            b.total = NumeroCampo(bens, QStringLiteral("VALOR_TOTAL"));
            if (TextoCampo(bens, QStringLiteral("TIPO")) == QLatin1String("D")) {
                // a discount takes its line but is no goods line; printed only without services
                b.conta = false;
                // With services present the same discounts also come in the services query and are
                // printed there. The goods line is still added without a callback, so it stays
                // blank.
                if (!temServicos_) {
                    const QString texto = RemoveAcentos(JuntaLinhas(TextoCampo(bens, QStringLiteral("DESCRICAO"))));
                    const QString percentual =
                        CompletaEspacos(FormatFloat(QStringLiteral("##0.00"), NumeroCampo(bens, QStringLiteral("VALOR_UNITARIO"))) +
                                                  QLatin1Char('%'),
                                              10, QStringLiteral("D"));
                    const QString valor = Valor(b.total);
                    b.imprime = [this, texto, percentual, valor](int, int linha) {
                        e.rd.Imp(linha, 8, texto);
                        e.rd.Imp(linha, 74, percentual);
                        e.rd.Imp(linha, 84, valor);
                    };
                }
                linhasBens.push_back(std::move(b));
                continue;
            }
            // Number of slices after the first: 45 characters give 0, 46 give 1, 91 give 2. The
            // cap of 4 allows five slices, or 225 characters.
            b.pecas = d.size() > 45 ? std::min(4, static_cast<int>((d.size() - 1) / 45)) : 0;
            const QString codigo = TextoCampo(bens, QStringLiteral("CODIGO_PRODUTO"));
            // The widths keep neighbours apart: the unit is cut to 3 and fills 62 to 64, the
            // quantity 65 to 71, the unit price 74 to 83 and the total 84 to 93.
            const std::vector<std::pair<int, QString>> celulas = {
                {57, TextoCampo(bens, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))},
                {62, TextoCampo(bens, QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3)},
                {65, CompletaEspacos(FormatFloat(QStringLiteral("00#.###"), NumeroCampo(bens, QStringLiteral("QUANTIDADE"))), 7, QStringLiteral("D"))},
                {74, CompletaEspacos(FormatFloat(QStringLiteral("###,##0.0000"), NumeroCampo(bens, QStringLiteral("VALOR_UNITARIO"))), 10,
                                           QStringLiteral("D"))},
                {84, Valor(b.total)},
                {95, CompletaEspacos(FormatFloat(QStringLiteral("#0"), NumeroCampo(bens, QStringLiteral("ICMS"))), 2, QStringLiteral("D"))}};
            b.imprime = [this, d, codigo, celulas](int peca, int linha) {
                // The code and the values belong to the first slice; the following lines carry
                // only description.
                if (peca == 0) {
                    if (!codigo.isEmpty()) e.rd.Imp(linha, 1, CompletaEspacos(codigo, 6, QStringLiteral("D")));
                    for (const auto& [coluna, texto] : celulas) e.rd.Imp(linha, coluna, texto);
                }
                // A full slice of 45 from column 8 ends at 52, clear of the tax situation at 57.
                // Accents are removed after slicing, so the slices follow the length counted for
                // d.
                e.rd.Imp(linha, 8, CompletaEspacos(RemoveAcentos(d.mid(peca * 45, 45)), 38, QString()));
            };
            linhasBens.push_back(std::move(b));
        }
        std::vector<TServicoFaixa> linhasServicos;
        for (servicos.First(); !servicos.Eof(); servicos.Next()) {
            // Reached with an empty mark only when there were no goods rows, so an invoice with
            // both kinds stays 'P'.
            if (marca_.isEmpty()) marca_ = QStringLiteral("S");
            TServicoFaixa s = ServicoFaixa(servicos);
            s.irrf = 0; // this form prints no retained-tax line
            if (TextoCampo(servicos, QStringLiteral("TIPO")) == QLatin1String("D")) {
                const QString texto = CompletaEspacos(RemoveAcentos(JuntaLinhas(TextoCampo(servicos, QStringLiteral("DESCRICAO")))).left(36), 38, QString());
                const QString percentual = CompletaEspacos(
                    FormatFloat(QStringLiteral("##0.00"), NumeroCampo(servicos, QStringLiteral("VALOR_UNITARIO"))) + QLatin1Char('%'), 10, QStringLiteral("D"));
                const QString valor = Valor(NumeroCampo(servicos, QStringLiteral("VALOR_TOTAL")));
                // A discount prints through this one-line callback, with its own text, percentage
                // and amount, in place of the values callback that a service gets.
                s.linhaUnica = [this, texto, percentual, valor](int linha) {
                    e.rd.Imp(linha, 8, texto);
                    e.rd.Imp(linha, 65, percentual);
                    e.rd.Imp(linha, 74, valor);
                };
            } else {
                // Sliced at the 45 set as larguraServico in FaixasSkelpo; the slices themselves
                // are printed by the constructor's second callback.
                linhasAVir += PecasDescricaoFaixa(static_cast<int>(s.descricao.size()), 45);
                const QString quantidade =
                    CompletaEspacos(FormatFloat(QStringLiteral("00#.###"), NumeroCampo(servicos, QStringLiteral("QUANTIDADE"))), 7, QStringLiteral("D"));
                const QString unitario = CompletaEspacos(
                    FormatFloat(QStringLiteral("###,##0.0000"), NumeroCampo(servicos, QStringLiteral("VALOR_UNITARIO"))), 10, QStringLiteral("D"));
                const QString total = Valor(s.total);
                s.valores = [this, quantidade, unitario, total](int linha) {
                    e.rd.Imp(linha, 50, quantidade);
                    e.rd.Imp(linha, 65, unitario);
                    e.rd.Imp(linha, 74, total);
                };
            }
            linhasServicos.push_back(std::move(s));
        }
        // Page changes happen inside this call, through QuebraPaginaNota. The band lines used
        // below must be read after it, as they then tell where the printing stopped.
        faixas.Imprime(linhasBens, linhasServicos, linhasAVir);
        // The body remarks once, below the band of the invoice's kind.
        if (marca_ == QLatin1String("P")) Corpo(faixas.linhaBens);
        else if (marca_ == QLatin1String("S")) Corpo(faixas.linhaServicos);
    }

    void Corpo(int linha)
    {
        const QString t = JuntaLinhas(e.Texto("OBSERVACOES_CORPO"));
        if (t.isEmpty()) return;
        // Starts one line past the line received.
        ++linha;
        if (t.size() <= 90) {
            e.rd.Imp(linha, 7, t);
            return;
        }
        // At most four lines of 90, so text past 360 characters is not printed. A text of 200
        // gives lines of 90, 90 and 20, and the empty fourth slice is skipped.
        for (int i = 0; i < 4; ++i)
            if (!t.mid(i * 90, 90).isEmpty()) e.rd.Imp(linha + i, 7, t.mid(i * 90, 90));
    }

    // Fills the boxes that QuebraPaginaNota voids on earlier pages. It must run after Itens, or
    // the amounts would land on a page that may still be left.
    void Totais()
    {
        // Fixed text for three boxes of the form that take no value from the invoice.
        const QString zero = QStringLiteral("0,00");
        e.rd.Imp(58, 8, ValorFaixa(e.Valor("BASE_ICMS")));
        e.rd.Imp(58, 24, ValorFaixa(e.Valor("IMPOSTO_ICMS")));
        e.rd.Imp(58, 50, zero);
        e.rd.Imp(58, 70, zero);
        // The goods total comes from its own query, not from a field of the invoice like its
        // neighbours.
        e.rd.Imp(58, 82, ValorFaixa(TotalFaixa(SqlTotalProdutosFaixa(), "valor_total_produto", e.Valor("SEQUENCIAL_NOTA_SAIDA"))));
        e.rd.Imp(60, 8, ValorFaixa(e.Valor("FRETE")));
        e.rd.Imp(60, 24, zero);
        e.rd.Imp(60, 50, ValorFaixa(e.Valor("DESPESAS_ACESSORIAS")));
        e.rd.Imp(60, 70, ValorFaixa(e.Valor("VALOR_TOTAL_IPI")));
        e.rd.Imp(60, 82, ValorFaixa(e.Valor("VALOR_TOTAL")));
        e.rd.Imp(63, 4, e.Texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        e.rd.Imp(63, 56, e.Texto("TIPO_FRETE"));
        e.rd.Imp(63, 60, e.Texto("PLACA_VEICULO"));
        e.rd.Imp(63, 75, e.Texto("CGC_TRANSPORTADORA"));
        e.rd.Imp(65, 4, e.Texto("ENDERECO_TRANSPORTADORA"));
        e.rd.Imp(65, 48, e.Texto("CIDADE_TRANSPORTADORA"));
        e.rd.Imp(65, 70, e.Texto("UF_TRANSPORTADORA"));
        e.rd.Imp(65, 75, e.Texto("INSCRICAO_ESTADUAL_TRANSP"));
        e.rd.Imp(67, 10, e.Texto("QUANTIDADE_VOLUMES"));
        e.rd.Imp(67, 20, e.Texto("ESPECIE_VOLUMES"));
        // The mask has no compulsory digit before the decimals, so a weight of 0.5 prints without
        // a leading zero.
        e.rd.Imp(67, 72, FormatFloat(QStringLiteral("###.000"), e.Valor("PESO_BRUTO")));
        e.rd.Imp(67, 85, FormatFloat(QStringLiteral("###.000"), e.Valor("PESO_LIQUIDO")));
    }

    // The ICMS rules' remarks chained with "/" (else the additional remarks) from line 70;
    // the line after the last one printed.
    int Observacoes()
    {
        QStringList textos;
        auto q = Consulta(SqlObservacoesGrupoSkelpo(), {{"p_sequencial_nota_saida", e.Valor("SEQUENCIAL_NOTA_SAIDA")}});
        for (q->First(); !q->Eof(); q->Next()) {
            const QString t = JuntaLinhas(TextoCampo(*q, QStringLiteral("observacao")));
            // Empty remarks are dropped here, or the join would leave stray slashes.
            if (!t.isEmpty()) textos << t;
        }
        QString t = textos.join(QLatin1Char('/'));
        // The additional remarks are only a substitute: one ICMS remark with text is enough to
        // keep them off the form.
        if (t.isEmpty() && !e.Cabecalho().FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).IsNull())
            t = JuntaLinhas(e.Texto("OBSERVACOES_ADICIONAIS"));
        int linha = 70;
        if (t.isEmpty()) return linha;
        if (t.size() <= 48) {
            e.rd.Imp(linha, 7, t);
            return linha + 1;
        }
        e.rd.ImpF(linha++, 7, t.mid(0, 45), comp12);
        if (t.size() > 45) e.rd.ImpF(linha++, 7, t.mid(45, 45), comp12);
        if (t.size() > 91) e.rd.ImpF(linha++, 7, t.mid(91, 45), comp12);
        if (t.size() > 137) e.rd.ImpF(linha++, 7, t.mid(137, 42), comp12);
        return linha;
    }

    // Prints up to five slices, 209 characters in all, and moves the caller's line once per slice
    // printed. A remark of 100 characters takes three lines of 46, 46 and 8; an empty one takes
    // none.
    void ImprimeObservacoes(const QString& texto, int& linha)
    {
        const QString t = JuntaLinhas(texto);
        const int inicios[5] = {0, 46, 92, 138, 184}, larguras[5] = {46, 46, 46, 46, 25};
        for (int i = 0; i < 5; ++i) {
            const QString f = t.mid(inicios[i], larguras[i]);
            if (!f.isEmpty()) e.rd.Imp(linha++, 7, f);
        }
    }

    // The page is left: its boxes voided, the form number, the head again.
    void QuebraPaginaNota()
    {
        // The ISS and the services' total are printed on these two lines only at the end, so a
        // page left earlier gets asterisks there, except on a line that LinhaDeServico reports.
        if (temServicos_)
            for (int linha : {48, 53})
                if (!faixas.LinhaDeServico(linha)) e.rd.Imp(linha, 86, QStringLiteral("******"));
        AnulaCaixasFaixa(e.rd, faixas, CaixasSkelpo());
        // Same place as the number Formulario prints on the last page, here the last six
        // characters of NOTA_SAIDA. Everything for the old page has to be printed before
        // Novapagina.
        e.rd.Imp(84, 87, e.Texto("NOTA_SAIDA").right(6));
        e.rd.Novapagina();
        Cabecalho(true);
    }

    TEdicaoNotaAvulsa e;
    TFaixasNotaAvulsa faixas;
    // Set at the start of Formulario; decides whether goods discounts are printed and whether the
    // services' total and ISS appear.
    bool temServicos_ = false;
    // marca_ is "P", "S" or empty and picks the band the body remarks follow; inscricao_ is the
    // formatted registration that each head repeats.
    QString marca_, inscricao_;
};

} // namespace

void ImpressaoNotaAvulsaSkelpo(TComponent* owner, TRDprint* impressora)
{
    // Built on the first call and kept for the program's life, so the reference handed to the form
    // stays valid in every run.
    static const TLayoutNotaAvulsa layout = LayoutSkelpo();
    ExecutaAposDialogo<TEdicaoSkelpo>(owner, impressora, layout);
}
