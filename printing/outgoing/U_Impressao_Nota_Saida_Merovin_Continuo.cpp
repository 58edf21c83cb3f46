// The Merovin firm's continuous forms (the continuous form and the Wendaro plant's), 88
// lines of 165 columns, whose body runs over as many pages as it needs: a full page closes
// with the carried total and its total cells crossed out, the next repeats the head and
// opens with the total brought forward. Invoices of companies 4 and 5 print on the
// Tresova and Brusvel forms, as in the Merovin edition.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "printing/outgoing/LayoutsMerovin.h"
#include "printing/outgoing/PaginaContinua.h"
#include "platform/print/Extenso.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {

// One box of stars. The text pointer is not owned: the tables below point it at string literals,
// which live as long as the program.
struct TCelulaRiscada {
    int linha, coluna;
    const char* texto;
};

// Everything the two forms place differently.
struct TFormularioContinuo {
    // Imprime and Parcelas read this flag for the amount in words, the freight line and the number
    // and places of the titles. The price list does not look at it: it goes by the heading row in
    // inferior, which the Wendaro layout sets to 0, so a new form must keep the two in step.
    bool continuo; // the continuous form: amount in words, freight line, price list
    // Body lines per page, handed to the paginator. Counted from the base row 27, 25 lines reach
    // row 52 and 24 lines row 51, which stays above the first totals row (57 and 53). Raising the
    // capacity or moving the totals up has to respect that gap.
    int capacidade;
    TPosicao marca, numero1, numero2, natureza, cfop;
    TFonte fonteNatureza;
    TLayoutDestinatario destinatario;
    // Body columns: code, description, quantity, classification, tax situation, unit,
    // weight, unit price, total, rate, other line's value.
    int cCodigo, cDescricao, cQuantidade, cClassificacao, cSituacao, cUnidade, cPeso, cUnitario, cTotal, cAliquota,
        cValorOutra, cObservacao;
    int linhaTotais1, linhaTotais2;
    // The same five columns serve both totals rows.
    int colunasTotais[5];
    TLayoutTransporte transporte;
    TLayoutVolumes volumes;
    TPosicao pedido, produtor, suframa, motorista, cliente, valorTotal;
    TLayoutAreaInferior inferior;
    // The boxes starred on a page that is not the last. They are listed by hand, not worked out
    // from colunasTotais, transporte and volumes, so moving a box on the form means changing it
    // here as well.
    std::vector<TCelulaRiscada> riscadas;
};

// The price list keeps to the left from column 3 and the summary and NCM codes to the right from
// column 87, which is how they can share rows 73 to 77. A maximoNcm of 0 sets no limit on the
// codes.
TLayoutAreaInferior InferiorContinuo()
{
    TLayoutAreaInferior l{.linhaCabecalhoResumo = 71, .colunasResumo = {87, 93, 110, 125, 143},
        .linhaCabecalhoPauta = 73, .colunaPauta = 3, .colunaPrecoPauta = 11, .deslocPauta = 24, .linhaFinalPauta = 77,
        .tituloResumo = false, .linhaNcm = 76, .colunasNcm = {88, 104, 120, 136}, .maximoNcm = 0};
    return l;
}

// Here the summary takes the left side and a heading row of 0 leaves the price list out. The codes
// go one a row from row 73, so just the first entry of colunasNcm needs a column.
TLayoutAreaInferior InferiorWendaro()
{
    TLayoutAreaInferior l{.linhaCabecalhoResumo = 70, .colunasResumo = {3, 10, 26, 44, 60}, .linhaCabecalhoPauta = 0,
        .tituloResumo = false, .linhaNcm = 73};
    l.colunasNcm[0] = 3;
    l.ncmPorLinha = 1;
    l.maximoNcm = 0;
    return l;
}

// The five volume cells share one row on both forms, so a form gives the row once and then its
// columns.
TLayoutVolumes VolumesContinuo(int linha, int c1, int c2, int c3, int c4, int c5)
{
    TLayoutVolumes v{.quantidade = {linha, c1}, .especie = {linha, c2}, .marca = {linha, c3}, .bruto = {linha, c4},
        .liquido = {linha, c5}, .larguraPeso = 10};
    return v;
}

const TFormularioContinuo& FormularioContinuo()
{
    // Built on the first call and kept until the program ends, which is why TNotaContinuo may hold
    // a plain reference to it. The lambda lets the arrays and the star table be filled by
    // statements before the object becomes const.
    static const TFormularioContinuo f = [] {
        // Designated initialisers must follow the order in which the members are declared, so
        // reordering the struct means reordering this list and the Wendaro one too.
        TFormularioContinuo x{.continuo = true, .capacidade = 25, .marca = {3, 102}, .numero1 = {4, 147},
            .numero2 = {85, 147}, .natureza = {10, 3}, .cfop = {10, 55}, .fonteNatureza = comp17,
            .destinatario = {.nome = {13, 3}, .documento = {13, 104}, .emissao = {13, 150}, .endereco = {15, 3},
                .bairro = {15, 90}, .cep = {15, 119}, .saida = {15, 150}, .cidade = {17, 3}, .fone = {17, 64},
                .uf = {17, 93}, .inscricao = {17, 103}, .hora = {17, 150}},
            .cCodigo = 2, .cDescricao = 14, .cQuantidade = 61, .cClassificacao = 71, .cSituacao = 79,
            .cUnidade = 89, .cPeso = 100, .cUnitario = 120, .cTotal = 140, .cAliquota = 153, .cValorOutra = 140,
            .cObservacao = 11, .linhaTotais1 = 57, .linhaTotais2 = 59};
        const int t[5] = {19, 50, 85, 115, 145};
        std::copy(std::begin(t), std::end(t), x.colunasTotais);
        x.transporte = {{63, 3}, {63, 99}, {63, 107}, {63, 133}, {65, 3}, {65, 96}, {65, 126}, {65, 133}, comp12};
        x.volumes = VolumesContinuo(67, 11, 23, 55, 125, 149);
        x.pedido = {70, 23};
        x.produtor = {71, 3};
        x.suframa = {73, 3};
        x.motorista = {78, 2};
        x.cliente = {85, 40};
        x.valorTotal = {85, 108};
        x.inferior = InferiorContinuo();
        x.riscadas = {{57, 19, "********"}, {57, 50, "********"}, {57, 85, "********"}, {57, 115, "********"},
                      {57, 145, "********"}, {59, 19, "********"}, {59, 50, "********"}, {59, 85, "********"},
                      {59, 115, "********"}, {59, 145, "********"}, {63, 2, "********"}, {63, 99, "*"},
                      {63, 107, "********"}, {63, 133, "********"}, {65, 2, "********"}, {65, 96, "********"},
                      {65, 126, "**"}, {65, 133, "********"}, {67, 5, "********"}, {67, 23, "********"},
                      {67, 128, "********"}, {67, 151, "********"}};
        return x;
    }();
    return f;
}

const TFormularioContinuo& FormularioWendaro()
{
    static const TFormularioContinuo f = [] {
        TFormularioContinuo x{.continuo = false, .capacidade = 24, .marca = {3, 104}, .numero1 = {1, 147},
            .numero2 = {81, 147}, .natureza = {9, 2}, .cfop = {9, 48}, .fonteNatureza = comp20,
            .destinatario = {.nome = {13, 3}, .documento = {13, 104}, .emissao = {13, 150}, .endereco = {16, 3},
                .bairro = {16, 90}, .cep = {16, 119}, .saida = {16, 150}, .cidade = {19, 3}, .fone = {19, 66},
                .uf = {19, 95}, .inscricao = {19, 103}, .hora = {19, 150}},
            .cCodigo = 1, .cDescricao = 10, .cQuantidade = 53, .cClassificacao = 64, .cSituacao = 70,
            .cUnidade = 75, .cPeso = 79, .cUnitario = 88, .cTotal = 110, .cAliquota = 132, .cValorOutra = 140,
            .cObservacao = 11, .linhaTotais1 = 53, .linhaTotais2 = 56};
        const int t[5] = {18, 45, 80, 110, 145};
        std::copy(std::begin(t), std::end(t), x.colunasTotais);
        x.transporte = {{60, 3}, {60, 92}, {60, 98}, {60, 133}, {62, 3}, {62, 80}, {62, 119}, {62, 133}, comp12};
        x.volumes = VolumesContinuo(65, 11, 23, 55, 117, 145);
        x.pedido = {67, 23};
        x.produtor = {68, 3};
        x.suframa = {69, 3};
        x.motorista = {76, 2};
        x.cliente = {84, 2};
        x.valorTotal = {84, 68};
        x.inferior = InferiorWendaro();
        x.riscadas = {{53, 18, "********"}, {53, 45, "********"}, {53, 80, "********"}, {53, 110, "********"},
                      {53, 145, "********"}, {56, 19, "********"}, {56, 45, "********"}, {56, 80, "********"},
                      {56, 110, "********"}, {56, 145, "********"}, {60, 2, "********"}, {60, 92, "*"},
                      {60, 98, "********"}, {60, 133, "********"}, {62, 3, "********"}, {62, 80, "********"},
                      {62, 119, "**"}, {62, 133, "********"}, {65, 5, "********"}, {65, 23, "********"},
                      {65, 117, "********"}, {65, 145, "********"}};
        return x;
    }();
    return f;
}

// One invoice over its pages: the head on every page, the body with its page breaks.
class TNotaContinuo {
public:
    // ufEmpresa: the state of the company the call was dispatched by (the freight line).
    TNotaContinuo(TEdicaoNotaSaida& e, const TFormularioContinuo& f, QString ufEmpresa = QString())
        : e_(e), f_(f), ufEmpresa_(std::move(ufEmpresa)), pagina_(f.capacidade, e.linha, [&e](int l, int c, const QString& t) { e.Imp(l, c, t); }, [this] {
              // Called by the paginator when the page has to change. The stars belong to the page
              // being closed, so they come before Novapagina, and the head must come after it to
              // land on the new page. The callback holds this, so a TNotaContinuo must not be
              // copied or moved: the copy's paginator would still call the first object.
              ImprimeRodapeNota();
              e_.rd.Novapagina();
              ImprimeCabecalhoNota();
          })
    {
    }

    // The order matters. AvaliaSuframa comes before Corpo, which asks SuframaValido for each
    // product row, and the titles are renumbered before Parcelas prints them. The amount in words
    // and the titles are printed once, before any page break, so they stand on the first page
    // alone; the totals wait for UltimaPagina, when no further body line can follow.
    void Imprime()
    {
        ImprimeCabecalhoNota();
        e_.AvaliaSuframa();
        e_.RenumeraTitulos();
        if (f_.continuo) Extenso();
        Parcelas();
        Corpo();
        Observacoes();
        if (f_.continuo) LinhaFrete();
        UltimaPagina();
        e_.AtualizaNotaC();
    }

private:
    void ImprimeCabecalhoNota()
    {
        e_.Imp(f_.marca.linha, f_.marca.coluna, QStringLiteral("XX"));
        e_.NumeroFormulario(f_.numero1, expandido);
        e_.NumeroFormulario(f_.numero2, expandido);
        e_.ImpF(f_.natureza.linha, f_.natureza.coluna, e_.Texto("DESCRICAO_NATUREZA_OPERACAO").left(40), f_.fonteNatureza);
        e_.Imp(f_.cfop.linha, f_.cfop.coluna, TEdicaoNotaSaida::CodigoNatureza(e_.Texto("CODIGO_NATUREZA_OPERACAO")));
        e_.Destinatario(f_.destinatario);
        // This also runs for the first page, before Corpo calls Inicia and before anything has
        // been summed. The base row is the same 27 that Corpo gives to Inicia; change them
        // together.
        pagina_.Cabecalho(27);
    }

    void ImprimeRodapeNota()
    {
        for (const TCelulaRiscada& c : f_.riscadas) e_.Imp(c.linha, c.coluna, QString::fromLatin1(c.texto));
    }

    // May change the page before it gives the line. Read e_.linha after this call, since a row
    // number taken earlier can belong to the page already closed.
    void AvancaLinha() { pagina_.NovaLinha(); }

    void Extenso()
    {
        TExtenso extenso;
        extenso.Value = e_.Valor("VALOR_TOTAL");
        QString& texto = e_.m.tela.extenso;
        texto = extenso.Text().toUpper();
        // The row is raised before each print, so the first slice lands on row 20. A text of 170
        // characters gives 80, 80 and 10 on rows 20, 21 and 22. Slices are cut by count, not at
        // word ends, and up to 560 characters fit in rows 20 to 26, above the body's base row.
        int r = 19;
        QString resto = texto;
        while (!resto.trimmed().isEmpty()) {
            ++r;
            e_.Imp(r, 17, ConverteTextoASCII(resto.left(80)));
            resto = resto.mid(80);
        }
    }

    void Parcelas()
    {
        // The continuous form has one column of four titles, on rows 21 to 24 beside the amount in
        // words. Wendaro takes nine in two groups: indexes 0 to 3 on rows 22 to 25, and 4 to 8 on
        // rows 22 to 26 further right. Index 8, for example, gives 22 + 8 - 4 = 26, the last row
        // before the body's base row.
        const std::vector<TParcelaNotaSaida> ps = e_.Parcelas(f_.continuo ? 4 : 9);
        for (size_t i = 0; i < ps.size(); ++i) {
            int r, c1, c2, c3;
            if (f_.continuo) {
                r = 21 + int(i);
                c1 = 107, c2 = 130, c3 = 149;
            } else if (i < 4) {
                r = 22 + int(i);
                c1 = 22, c2 = 34, c3 = 50;
            } else {
                r = 22 + int(i) - 4;
                c1 = 60, c2 = 75, c3 = 85;
            }
            e_.Imp(r, c1, ps[i].numero);
            e_.Imp(r, c2, ps[i].vencimento);
            e_.Imp(r, c3, AlinhaDireita(ps[i].valor, 10));
        }
    }

    // A body remark: the first piece on the current row, each further one on a new row.
    void ImprimeTextoLinhas(const QString& texto)
    {
        // Dropping \n and cutting at \r turns "A\r\nB" into the pieces A and B; a \n without \r
        // makes no new line. Empty pieces are kept, so a blank line inside the remark still uses a
        // row.
        const QStringList pecas = SubstituiTexto(ConverteTextoASCII(texto), QStringLiteral("\n"), QString()).split(QLatin1Char('\r'));
        for (int i = 0; i < pecas.size(); ++i) {
            if (i > 0) AvancaLinha();
            e_.Imp(e_.linha, f_.cObservacao, pecas[i]);
        }
    }

    void Corpo()
    {
        // The SQL text comes from Q_Item_Nota_Frig, but the rows are read through Q_Item_Nota, so
        // this call has to come before the loop.
        e_.AbreItens(e_.m.Q_Item_Nota_Frig.SQL.Text());
        TQuery& q = e_.m.Q_Item_Nota;
        const QString m = QStringLiteral("###,###,##0.00");
        // Reads the row on which q stands at the moment of the call, so it needs no argument but
        // the field name.
        auto money = [&](const char* campo) { return AlinhaDireita(FormatFloat(m, NumeroCampo(q, QString::fromLatin1(campo))), 10); };
        // The head, the amount in words and the titles print on fixed rows; from here on the
        // paginator decides the row, and the body, the remarks and the freight line share one run
        // of lines.
        pagina_.Inicia(27);
        for (q.First(); !q.Eof(); q.Next()) {
            AvancaLinha();
            const int r = e_.linha;
            // The product code decides first: a row that has one prints as a product even if it
            // also carries a body remark. Without a code, a null remark makes it a description
            // line, and otherwise it is a remark.
            if (!q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) {
                const double quantidade = NumeroCampo(q, QStringLiteral("QUANTIDADE"));
                e_.Imp(r, f_.cCodigo, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("#######"), NumeroCampo(q, QStringLiteral("CODIGO_PRODUTO"))), 7));
                e_.Imp(r, f_.cDescricao, TextoCampo(q, QStringLiteral("DESCRICAO")).left(40));
                if (quantidade != 0) e_.Imp(r, f_.cQuantidade, AlinhaDireita(FormatFloat(QStringLiteral("00#.###"), quantidade), 8));
                e_.Imp(r, f_.cClassificacao, TextoCampo(q, QStringLiteral("CODIGO_CLASSIFICACAO")).left(5));
                e_.Imp(r, f_.cSituacao, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
                e_.Imp(r, f_.cUnidade, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3));
                // The weight column holds the net weight when the row has no invoicing unit, and
                // the quantity when it has one. Unlike the quantity column, it is printed even
                // when the quantity is 0.
                if (TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA_FATURAM")).isEmpty())
                    e_.Imp(r, f_.cPeso, AlinhaDireita(FormatFloat(QStringLiteral("#####.00"), NumeroCampo(q, QStringLiteral("PESO_LIQUIDO"))), 10));
                else
                    e_.Imp(r, f_.cPeso, AlinhaDireita(FormatFloat(QStringLiteral("00#.###"), quantidade), 8));
                e_.Imp(r, f_.cUnitario, money("VALOR_UNITARIO"));
                e_.Imp(r, f_.cTotal, money("TOTAL_ITEM"));
                if (!e_.SuframaValido())
                    e_.Imp(r, f_.cAliquota, FormatFloat(QStringLiteral("#0.0"), NumeroCampo(q, QStringLiteral("ALIQUOTA_ICMS"))));
                // The carried total is built from the same field that was printed, after the line
                // has its row. Remark and freight lines add nothing to it.
                pagina_.Soma(NumeroCampo(q, QStringLiteral("TOTAL_ITEM")));
            } else if (q.FieldByName(QStringLiteral("OBSERVACAO_CORPO")).IsNull()) {
                e_.Imp(r, f_.cDescricao, TextoCampo(q, QStringLiteral("DESCRICAO")).left(50));
                const double valor = NumeroCampo(q, QStringLiteral("TOTAL_ITEM"));
                if (valor > 0) e_.Imp(r, f_.cValorOutra, money("TOTAL_ITEM"));
                // Summed whether or not it was printed: the cell stays blank for zero or less, yet
                // the value still reaches the paginator.
                pagina_.Soma(valor);
            } else {
                ImprimeTextoLinhas(TextoCampo(q, QStringLiteral("OBSERVACAO_CORPO")));
                if (NumeroCampo(q, QStringLiteral("DESCONTO_SUFRAMA")) != 0) e_.Imp(r, f_.cValorOutra, money("DESCONTO_SUFRAMA"));
            }
        }
    }

    void Observacoes()
    {
        e_.AbreObservacoes();
        TQuery& q = e_.m.Q_Observacao;
        for (q.First(); !q.Eof(); q.Next()) {
            // Each remark is joined into one text and cut every 143 characters, so 300 characters
            // take three lines of 143, 143 and 14. An empty remark takes no line. Every slice asks
            // for its own line, which lets a long remark run over a page break.
            QString texto = JuntaLinhas(q.FieldByName(QStringLiteral("OBSERVACAO")).AsString());
            while (!texto.isEmpty()) {
                AvancaLinha();
                e_.Imp(e_.linha, f_.cDescricao, texto.left(143));
                texto = texto.mid(143);
            }
        }
    }

    void LinhaFrete()
    {
        // Leaving before AvancaLinha keeps an invoice without freight from using up a body line,
        // and perhaps a page, for nothing.
        if (e_.Valor("FRETE") <= 0) return;
        // Has to come before Q_Frete is read for the rate below.
        e_.AbreParametrosEFrete();
        AvancaLinha();
        const int r = e_.linha;
        // Companies outside MS, and a call whose query found no company, get the CIF clause; for
        // MS the line shows the base, the tax and the rate instead.
        if (ufEmpresa_ != QLatin1String("MS")) {
            e_.Imp(r, 11, e_.ClausulaFreteCif());
            return;
        }
        const double frete = e_.Valor("FRETE");
        const double aliquota = NumeroCampo(e_.m.Q_Frete, QStringLiteral("ALIQUOTA_ICMS"));
        e_.Imp(r, 11, QStringLiteral("Base Cálculo FRETE:"));
        e_.Imp(r, 30, AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), frete), 9));
        e_.Imp(r, 42, QStringLiteral("Valor ICMS Frete:"));
        // The rate is a percentage: freight of 1500 at 12 gives 180.00.
        e_.Imp(r, 58, AlinhaDireita(FormatFloat(QStringLiteral("##,##0.00"), frete * aliquota / 100), 9));
        e_.Imp(r, 67, QStringLiteral(" Aliq:"));
        e_.Imp(r, 74, FormatFloat(QStringLiteral("##0.00"), aliquota));
    }

    // Fills on the last page the boxes that ImprimeRodapeNota stars on the earlier ones. An
    // invoice of one page never gets the stars.
    void UltimaPagina()
    {
        TLayoutTotais t{.linha1 = f_.linhaTotais1, .linha2 = f_.linhaTotais2, .valoresSubstituicao = true};
        // A built-in array cannot be assigned from another, so the columns are copied after the
        // other members are set.
        std::copy(std::begin(f_.colunasTotais), std::end(f_.colunasTotais), t.colunas);
        e_.TotaisTransporteEPedido(t, f_.transporte, f_.volumes, f_.pedido);
        const QString produtor = e_.TextoProdutor(false);
        if (!produtor.isEmpty()) e_.Imp(f_.produtor.linha, f_.produtor.coluna, produtor);
        e_.SuframaOuAreaInferior(f_.suframa, f_.inferior);
        e_.ImprimeMotorista(f_.motorista, 80);
        e_.Imp(f_.cliente.linha, f_.cliente.coluna, (QStringLiteral("Cliente: ") + e_.Texto("NOME_CLIENTE")).left(60));
        e_.Imp(f_.valorTotal.linha, f_.valorTotal.coluna,
               QStringLiteral("Valor Total: ") + TEdicaoNotaSaida::Valor2(e_.Valor("VALOR_TOTAL")));
    }

    TEdicaoNotaSaida& e_;
    const TFormularioContinuo& f_;
    QString ufEmpresa_;
    // Declared last so that the members its callbacks use are already set up when it is built.
    TPaginaContinua pagina_;
};

void PreparaContinuoMerovin(TEdicaoNotaSaida& e)
{
    e.Pagina({88, 165, Oito, S20cpp, true});
    // The entry points build the edition with empty text routines, so the widths and columns for
    // the texts come from here. The 143 is the same slice width that Observacoes uses.
    e.Rotinas(TRotinasTextoNotaSaida{143, 11, 11});
    e.etiquetaNumeracao.clear();
    e.etiquetaConsultas = QStringLiteral("7780");
}

// Gives the Wendaro form the plain signature that ExecutaEdicaoMerovin calls for each invoice. No
// state is passed, as this form prints no freight line.
void ImprimeNotaWendaroMerovin(TEdicaoNotaSaida& e)
{
    TNotaContinuo(e, FormularioWendaro()).Imprime();
}

} // namespace

void ImpressaoNotaSaidaMerovinContinuo(TF_Nota_Faturada*& tela)
{
    // The company and its state, once per call, of the invoice on which the list stands:
    // the company chooses the form, the state the freight line of every invoice.
    auto q = ConsultaNomeada(QStringLiteral("Q_EmpresaNotaMerovin"),
                             QStringLiteral(" SELECT /*PRG#6197*/ ns.codigo_empresa, e.uf\n"
                                            "   FROM norva_mat.nota_saida ns,\n"
                                            "        norva_fis.empresa e\n"
                                            "  WHERE ns.sequencial_nota_saida = :nota_saida\n"
                                            "   and  e.codigo_empresa = ns.codigo_empresa"),
                             {{"nota_saida", Variant(NumeroCampo(tela->Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")))}});
    // Without a row the company is 0, which is neither 4 nor 5, so the selection stays on this
    // form.
    const double empresa = q->IsEmpty() ? 0 : NumeroCampo(*q, QStringLiteral("codigo_empresa"));
    const QString uf = q->IsEmpty() ? QString() : TextoCampo(*q, QStringLiteral("uf"));
    // Both values are already copied out. The query is released before the delegation because for
    // companies 4 and 5 that call prints the whole selection and then leaves through Abort, never
    // coming back here.
    q.reset();
    DelegaFormularioMerovin(tela, empresa);
    TEdicaoNotaSaida e(tela, TRotinasTextoNotaSaida{}, RegrasMerovin());
    // A new TNotaContinuo per invoice gives each one a fresh paginator, so no line count or
    // carried total passes from one invoice to the next.
    e.ExecutaUmTrabalhoPorNota([&] { TNotaContinuo(e, FormularioContinuo(), uf).Imprime(); },
                               [&] { PreparaContinuoMerovin(e); });
}

void ImpressaoNotaSaidaMerovinWendaro(TF_Nota_Faturada*& tela)
{
    // The company is looked up inside ExecutaEdicaoMerovin, so the delegation to the forms of
    // companies 4 and 5 applies here too. The pair is given in the order prepare, then print.
    ExecutaEdicaoMerovin(tela, {&PreparaContinuoMerovin, &ImprimeNotaWendaroMerovin});
}
