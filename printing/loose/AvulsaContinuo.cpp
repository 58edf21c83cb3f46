// The continuous loose-invoice forms: their blocks over the shared page state, and the run.
#include "printing/loose/AvulsaContinuo.h"
#include "platform/core/Format.h"
#include "platform/print/Extenso.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "printing/common/FormatoEdicao.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <algorithm>

namespace {

QString Valor2(double v) { return TFormatoEdicao::Valor2(v); }
QString CompletaEspacos(const QString& t, int n) { return TFormatoEdicao::CompletaEspacos(t, n); }

} // namespace

TFormaAvulsaContinua::TFormaAvulsaContinua()
{
    l.pagina = {88, 165, Oito, S20cpp, true};
    l.pagina.selecaoAntes = true; // the invoices read before the job opens
    l.colunaSubstituicao = "VALOR_ICMS_SUBSTITUICAO";
    // This limit belongs to the frame's layout. The body breaks by the form's own `limite`, 25
    // unless a form sets another.
    l.limite = 0;
    etiqueta = QStringLiteral("/*PRG#7962*/");
}

// The page state works on e.linha itself, so a line moved by it is the line Corpo prints on. Its
// break callback keeps a strict order: the crossed-out cells go on the old form, then the page
// turns, then the head is printed on the new one. The object keeps references to e and f, and the
// callback holds `this`, so both arguments must outlive it and it must not be copied.
TNotaAvulsaContinua::TNotaAvulsaContinua(TEdicaoNotaAvulsa& e, const TFormaAvulsaContinua& f)
    : e_(e), f_(f), pagina_(f.limite, e.linha, [&e](int l, int c, const QString& t) { e.rd.Imp(l, c, t); }, [this] {
          ImprimeRodapeNota();
          e_.rd.Novapagina();
          ImprimeCabecalhoNota();
      })
{
}

// Serves the first form, called from Imprime, and each continued one, called from the break
// callback.
void TNotaAvulsaContinua::ImprimeCabecalhoNota()
{
    e_.CabecalhoNota(false, f_.fonteNatureza);
    pagina_.Cabecalho(f_.linhaCabecalho);
}

void TNotaAvulsaContinua::ImprimeRodapeNota()
{
    for (const auto& [linha, coluna, texto] : f_.riscadas) {
        // Last column the text covers: 12 characters from column 19 end at 30. The test below is
        // an overlap of two closed ranges, the carried text being taken from column 10 to
        // FimTransporte().
        const int fim = coluna + static_cast<int>(qstrlen(texto)) - 1;
        // The carried-out line may fall on a row of the totals: its cells there are
        // already void under the carried total, and stars over it would hide the amount.
        if (linha == pagina_.LinhaTransporte() && coluna <= pagina_.FimTransporte() && fim >= 10) continue;
        e_.rd.Imp(linha, coluna, QString::fromLatin1(texto));
    }
}

void TNotaAvulsaContinua::QuebraPaginaNota() { pagina_.QuebraPaginaNota(); }

void TNotaAvulsaContinua::NovaLinha() { pagina_.NovaLinha(); }

void TNotaAvulsaContinua::Extenso()
{
    if (f_.linhaExtenso <= 0) return;
    TExtenso extenso;
    extenso.Value = e_.Valor("VALOR_TOTAL");
    QString resto = f_.extensoMaiusculo ? extenso.Text().toUpper() : MaiusculasAZ(extenso.Text());
    int r = f_.linhaExtenso;
    // The row is moved on before printing, so with linhaExtenso 19 a text of 85 characters puts 80
    // on row 20 and 5 on row 21. The slices cover columns 17 to 96, which leaves the default
    // instalment columns, from 107 on, untouched.
    while (!resto.trimmed().isEmpty()) {
        ++r;
        e_.rd.Imp(r, 17, ConverteTextoASCII(resto.left(80)));
        resto = resto.mid(80);
    }
}

// Items, body remarks, ICMS remarks and the freight clause share one running line. Each of them
// calls NovaLinha before it prints, so any of them can start a new form.
void TNotaAvulsaContinua::Corpo()
{
    pagina_.Inicia(f_.linhaCabecalho);
    TQuery& q = e_.Itens();
    // Reads e_.linha at the moment of printing, because a break inside NovaLinha may just have
    // moved it to the next form. A column of 0 drops the cell.
    auto imp = [this](int coluna, const QString& t) {
        if (coluna > 0) e_.rd.Imp(e_.linha, coluna, t);
    };
    for (q.First(); !q.Eof(); q.Next()) {
        NovaLinha();
        imp(f_.cCodigo, CompletaEspacos(TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")), 8));
        imp(f_.cQuantidade, AlinhaDireita(FormatFloat(f_.formatoQuantidade, NumeroCampo(q, QStringLiteral("QUANTIDADE"))), 8));
        imp(f_.cClassificacao, TextoCampo(q, QStringLiteral("Codigo_Classificacao")).left(5));
        imp(f_.cSituacao, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
        imp(f_.cUnidade, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3));
        imp(f_.cPeso, AlinhaDireita(FormatFloat(QStringLiteral("#####.00"), NumeroCampo(q, QStringLiteral("PESO"))), 10));
        imp(f_.cUnitario, AlinhaDireita(FormatFloat(QStringLiteral("###,###,##0.0000"), NumeroCampo(q, QStringLiteral("VALOR_UNITARIO"))), 10));
        imp(f_.cTotal, AlinhaDireita(Valor2(NumeroCampo(q, QStringLiteral("VALOR_TOTAL"))), 10));
        imp(f_.cIcms, FormatFloat(QStringLiteral("#0.0"), NumeroCampo(q, QStringLiteral("ICMS"))));
        imp(f_.cIpi, FormatFloat(QStringLiteral("#0.0"), NumeroCampo(q, QStringLiteral("IPI"))));
        // Added after the item's own NovaLinha and before its description's further lines. With
        // items of 100 and 50, a break on opening the second carries 100, while a break within its
        // description carries 150, its value being already printed on the form that closes.
        pagina_.Soma(NumeroCampo(q, QStringLiteral("VALOR_TOTAL")));
        // The whole description, 45 characters a line; a break inside it carries the item.
        QString resto = JuntaLinhas(ConverteTextoASCII(TextoCampo(q, QStringLiteral("DESCRICAO"))));
        // The first slice shares the line of the item's values and only later ones open a line:
        // 100 characters take three lines of 45, 45 and 10. A blank description leaves the item on
        // its single line.
        for (bool primeira = true; !resto.trimmed().isEmpty(); primeira = false) {
            if (!primeira) NovaLinha();
            imp(f_.cDescricao, resto.left(45));
            resto = resto.mid(45);
        }
    }
    for (QString resto = JuntaLinhas(e_.Texto("OBSERVACOES_CORPO")); !resto.trimmed().isEmpty(); resto = resto.mid(150)) {
        NovaLinha();
        imp(f_.colunaCorpo, resto.left(150));
    }
    auto icms = Consulta(e_.SqlObservacoesIcms(), {{"sequencial_nota", e_.Valor("SEQUENCIAL_NOTA_SAIDA")}});
    for (icms->First(); !icms->Eof(); icms->Next())
        for (QString resto = JuntaLinhas(TextoCampo(*icms, QStringLiteral("OBSERVACAO"))); !resto.trimmed().isEmpty(); resto = resto.mid(145)) {
            NovaLinha();
            imp(f_.colunaIcms, resto.left(145));
        }
    // Freight of type 1 is only told in words here; type 2 goes as an amount into the second
    // totals row, which shows 0,00 for the other types.
    if (f_.colunaFrete > 0 && e_.Texto("TIPO_FRETE") == QLatin1String("1") && e_.Valor("FRETE") > 0) {
        NovaLinha();
        imp(f_.colunaFrete, TFormatoEdicao::ClausulaFreteCif(e_.Valor("FRETE")));
    }
}

// Runs after Corpo, so the amounts land on the invoice's last form; on the earlier ones the cells
// in `riscadas` are crossed out instead. The order of the values in c1 and c2 must match the
// form's column arrays.
void TNotaAvulsaContinua::Totais()
{
    const TLayoutNotaAvulsa& l = f_.l;
    const QString zero = QStringLiteral("0,00");
    const QString c1[5] = {Valor2(e_.Valor("BASE_ICMS")), Valor2(e_.Valor("IMPOSTO_ICMS")), Valor2(e_.Valor("BASE_ICMS_SUBSTITUICAO")),
                           Valor2(e_.Valor(l.colunaSubstituicao)), Valor2(e_.Valor("TOTAL_PRODUTOS"))};
    const QString c2[5] = {e_.Texto("TIPO_FRETE") == QLatin1String("2") ? Valor2(e_.Valor("FRETE")) : zero, zero,
                           Valor2(e_.Valor("DESPESAS_ACESSORIAS")), Valor2(e_.Valor("VALOR_TOTAL_IPI")), Valor2(e_.Valor("VALOR_TOTAL"))};
    for (int i = 0; i < 5; ++i) e_.rd.Imp(f_.linhaTotais1, f_.colunasTotais1[i], c1[i]);
    for (int i = 0; i < 5; ++i) e_.rd.Imp(f_.linhaTotais2, f_.colunasTotais2[i], c2[i]);
    e_.TransporteVolumes();
    e_.Em(l.pesoBruto, AlinhaDireita(FormatFloat(l.formatoPeso, e_.Valor("PESO_BRUTO")), 10));
    e_.Em(l.pesoLiquido, AlinhaDireita(FormatFloat(l.formatoPeso, e_.Valor("PESO_LIQUIDO")), 10));
}

void TNotaAvulsaContinua::Produtor()
{
    if (!f_.produtor.Usada()) return;
    const QString sif = e_.Texto("SIF");
    // The firm's own line is printed for every invoice; the Merovin forms print it only for
    // a company with a SIF number.
    if (f_.produtorMerovin && sif.isEmpty()) return;
    const double empresa = e_.Valor("CODIGO_EMPRESA");
    QString texto;
    // The order of the cases matters. Company 15 leaves without a line, and company 9 takes its
    // name from the setting only where the form asks for it; without that flag it goes through
    // TextoProdutor like the rest.
    if (!f_.produtorMerovin)
        texto = QStringLiteral("MERCADORIA PRODUZIDA POR ") + e_.Texto("RAZAO_SOCIAL_EMPRESA") + QStringLiteral(" SIF ") + sif;
    else if (empresa == 15)
        return;
    else if (f_.produtorEmpresa9 && empresa == 9)
        texto = QStringLiteral("MERCADORIA PRODUZIDA POR ") +
                ModuleSettings::Value(QStringLiteral("impressao/ProdutorEmpresa9"), QString(), "NORVA_PRODUTOR_EMPRESA_9") +
                QStringLiteral(" SIF ") + sif;
    else
        texto = TFormatoEdicao::TextoProdutor(sif, empresa, e_.Texto("RAZAO_SOCIAL_EMPRESA"), false);
    e_.Em(f_.produtor, texto);
}

// The additional remarks, 70 characters on their first row and 70 more on the next; the
// last row they took (the row above them without any).
int TNotaAvulsaContinua::Adicionais()
{
    const TPosicaoAvulsa& p = f_.adicionais;
    // With the remarks on row 72 the result is 71 for none, 72 for up to 70 characters and 73
    // beyond that. Imprime adds one to find the first free row, so the result must stay true to
    // what was printed.
    if (!p.Usada() || e_.Cabecalho().FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).IsNull()) return p.linha - 1;
    const QString t = JuntaLinhas(e_.Texto("OBSERVACOES_ADICIONAIS"));
    e_.rd.Imp(p.linha, p.coluna, t.left(70));
    if (t.size() <= 70) return p.linha;
    e_.rd.Imp(p.linha + 1, p.coluna, t.mid(70, 70));
    return p.linha + 1;
}

// Every tax row from `primeira` down; the last row taken (the row above without any).
int TNotaAvulsaContinua::Tributos(int primeira)
{
    int r = primeira - 1;
    // The form's own row is tested and not `primeira`, which Imprime may have raised above zero
    // even for a form without tax rows.
    if (f_.linhaTributos <= 0) return r;
    auto q = Consulta(e_.SqlTributos(), {{"SEQUENCIAL_NOTA_SAIDA", e_.Valor("SEQUENCIAL_NOTA_SAIDA")}});
    const int* c = f_.colunasTributos;
    for (q->First(); !q->Eof(); q->Next()) {
        ++r;
        e_.rd.Imp(r, c[0], AlinhaDireita(TextoCampo(*q, QStringLiteral("CODIGO_NATUREZA_OPERACAO")), 7));
        e_.rd.Imp(r, c[1], AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), NumeroCampo(*q, QStringLiteral("BASE_CALCULO"))), 12));
        e_.rd.Imp(r, c[2], AlinhaEsquerda(TextoCampo(*q, QStringLiteral("OBSERVACAO")), 22));
        e_.rd.Imp(r, c[3], AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), NumeroCampo(*q, QStringLiteral("IMPOSTO_DEBITADO"))), 12));
        e_.rd.Imp(r, c[4], FormatFloat(QStringLiteral("##0.00"), NumeroCampo(*q, QStringLiteral("ALIQUOTA"))));
    }
    return r;
}

void TNotaAvulsaContinua::Classificacoes(int primeira)
{
    if (f_.linhaClassificacoes <= 0) return;
    auto q = Consulta(e_.SqlClassificacoes(), {{"SEQ_NOTA", e_.Valor("SEQUENCIAL_NOTA_SAIDA")}});
    int n = 0;
    // Fills across, then down: with four a row, the sixth classification (n = 5) goes to the
    // second column of the second row. porLinha has to be from 1 to 4, since it divides here and
    // the column array holds four places.
    for (q->First(); !q->Eof(); q->Next(), ++n)
        e_.rd.Imp(primeira + n / f_.porLinha, f_.colunasClassificacao[n % f_.porLinha],
                  TextoCampo(*q, QStringLiteral("Codigo_Classificacao")) + QLatin1Char('-') + TextoCampo(*q, QStringLiteral("Classificacao_Fiscal")));
}

// Prints one invoice from head to receipt line. Corpo may turn pages, so what follows it belongs
// to the last form, while the words and instalments before it stay on the first.
void TNotaAvulsaContinua::Imprime()
{
    ImprimeCabecalhoNota();
    Extenso();
    std::vector<TParcelaAvulsa> lugares;
    for (int i = 0; i < f_.parcelas; ++i)
        lugares.push_back({f_.linhaParcelas + i, f_.colunasParcelas[0], f_.colunasParcelas[1], f_.colunasParcelas[2]});
    e_.Parcelas(lugares);
    Corpo();
    Totais();
    Produtor();
    // The remarks, the tax rows and the classifications each start below the block above
    // them where they share its columns, so no row prints over another.
    const int fimAdicionais = Adicionais();
    int primeiraTributo = f_.linhaTributos;
    // Tax rows give way only when their first column lies within the 70 columns of the remarks. By
    // default 87 is past 3 + 70, so they stay on row 72; starting at column 50 they would move to
    // row 74 under two rows of remarks.
    if (f_.colunasTributos[0] < f_.adicionais.coluna + 70) primeiraTributo = std::max(primeiraTributo, fimAdicionais + 1);
    const int fimTributos = Tributos(primeiraTributo);
    // Classifications always start below the tax rows: five of these from row 72 end on 76 and
    // push the default first row from 76 to 77.
    int primeiraClassificacao = std::max(f_.linhaClassificacoes, fimTributos + 1);
    if (f_.colunasClassificacao[0] < f_.adicionais.coluna + 70)
        primeiraClassificacao = std::max(primeiraClassificacao, fimAdicionais + 1);
    Classificacoes(primeiraClassificacao);
    // The cut at 60 counts the label too, leaving 51 characters for the name; from column 40 it
    // ends at 99, before the default total at 108.
    e_.rd.Imp(f_.linhaCanhoto, f_.colunaCliente, (QStringLiteral("Cliente: ") + e_.Texto("NOME_CLIENTE")).left(60));
    e_.rd.Imp(f_.linhaCanhoto, f_.colunaTotal, QStringLiteral("Valor Total: ") + Valor2(e_.Valor("VALOR_TOTAL")));
    e_.Em(f_.numeroFinal, e_.NumeroFormatado());
}

void ImprimeAvulsaContinua(TComponent* owner, TRDprint* impressora, const TFormaAvulsaContinua& forma)
{
    if (forma.plantasMerovin) DelegaPlantaMerovinAvulsa(owner, impressora);
    TEdicaoNotaAvulsa e(owner, impressora, forma.l);
    e.etiqueta = forma.etiqueta;
    e.etiquetaAtualizacoes = true;
    // A new object for each call gives every invoice its own page state, so no carried total
    // passes from one invoice to the next.
    e.Executa([&e, &forma] { TNotaAvulsaContinua(e, forma).Imprime(); });
}
