// The Torvisca form: 96 lines of 175 columns at eight per inch, one job per invoice shown
// in the preview, the instalments two to a row, items over continued sheets of 20 rows
// with carried totals, totals, carrier and volumes, and the NCM codes one to a row. An
// invoice not yet printed is marked with its company's series ("1" where the company
// does not number its invoices) once its job reached the printer.
#include "printing/outgoing/ImpressaoNotaSaidaContinuada.h"
#include "printing/outgoing/NotaSaidaContinuada.h"
#include "platform/core/Format.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Fiscal.h"

namespace {

// Prints an invoice over one or more sheets, with the paginator folhas_ deciding where the item
// rows fall and calling back into TNotaTorvisca when a sheet is full. Imprime fixes the order:
// header, instalments and items come first, and only then the totals, carrier and classification
// codes, since these belong to the last sheet. TrocaFolha closes the earlier sheets with asterisks
// in the boxes that Totais and Transporte fill at the end. The steps share the queries of one
// TEdicaoNotaSaida, and a new TNotaTorvisca is built for each invoice.
constexpr int kLinhaItensTorvisca = 31;

QString Direita(const QString& texto, int largura)
{
    return TEdicaoNotaSaida::CompletaEspacos(texto, largura);
}

QString Estrelas(int n)
{
    return RepeteCaractere(QLatin1Char('*'), n);
}

// Twenty rows from row 31 take the items to row 50, above the totals at row 60. The two carried
// amounts end at the same column although their starts differ: column 65 with width 10 and column
// 66 with width 9 both end at 74.
TRegrasFolhas RegrasTorvisca()
{
    const QString pontos = RepeteCaractere(QLatin1Char('.'), 43);
    TRegrasFolhas r{20, kLinhaItensTorvisca, 0,
                    {QStringLiteral("DE TRANSPORTE") + pontos, 8, QStringLiteral("###,###,##0.00"), 65, 10, comp12},
                    {QStringLiteral("A TRANSPORTAR") + pontos, 8, QStringLiteral("##,###,##0.00"), 66, 9, comp12}};
    // The Ambreth form's scheme: sheets counted from the rows (20 a sheet), a full sheet of
    // an invoice of more than 20 rows changing while sheets remain, after its last row too.
    r.trocaPorRestantes = true;
    r.trocaComMaisDe = 20;
    return r;
}

// The carrier's number cut by its kind; "." prints as it stands, and a number of kind
// "J" or "F" without any digit fails the cut (and the run) as the routines fail it.
QString DocumentoTransportadora(const QString& numero, const QString& tipo)
{
    if (numero == QLatin1String(".")) return numero;
    QString copia = numero;
    if (tipo == QLatin1String("J")) return FormataCNPJ(copia);
    if (tipo == QLatin1String("F")) return FormataCPF(copia);
    return numero;
}

// One object serves one invoice, because the paginator inside it keeps that invoice's row and
// sheet count. Its two callbacks capture this, so the object must stay where it was built and must
// not be copied or moved while they are in use.
class TNotaTorvisca {
public:
    explicit TNotaTorvisca(TEdicaoNotaSaida& e)
        : e_(e), folhas_(RegrasTorvisca(),
                         [this](int l, int c, const QString& t, TFonte f) { e_.ImpF(l, c, t, f); },
                         [this](int folha, int folhas) { TrocaFolha(folha, folhas); })
    {
    }

    // AvaliaSuframa has to run before Itens, which reads its result to decide whether to print the
    // ICMS rate. ParametrosEFrete has to follow Itens, because it needs the sheet count and the
    // freight type of the last item. Marca comes after the last printed row.
    void Imprime()
    {
        Cabecalho(true);
        e_.AvaliaSuframa();
        Parcelas();
        Itens();
        ParametrosEFrete();
        Totais();
        Transporte();
        // Sheets closed on the way got their label from TrocaFolha; this one is for the last
        // sheet, and a single-sheet invoice has none.
        if (folhas_.Folhas() > 1) e_.Imp(89, 153, RotuloFolhas(folhas_.Folhas()));
        GradeNcm();
        Rodape();
        Marca();
    }

private:
    // Without a second argument the number stands on both sides, which suits the last sheet: 3
    // gives 03 / 03, while 1 of 3 gives 01 / 03.
    static QString RotuloFolhas(int folha, int folhas = 0)
    {
        return FormatFloat(QStringLiteral("00"), folha) + QStringLiteral(" / ") +
               FormatFloat(QStringLiteral("00"), folhas > 0 ? folhas : folha);
    }

    // A foreign client's first sheet shows the form's own zero text in the number's place;
    // the continued sheets the frame's.
    void Cabecalho(bool primeiraFolha)
    {
        e_.Imp(4, 110, QStringLiteral("XX"));
        e_.Imp(4, 155, e_.NumeroFormatado());
        e_.Imp(11, 2, e_.Texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        e_.Imp(11, 62, TEdicaoNotaSaida::CodigoNatureza(e_.Texto("CODIGO_NATUREZA_OPERACAO")));
        e_.Imp(15, 2, e_.Texto("NOME_CLIENTE"));
        const bool estrangeiro = e_.Texto("tipo_pessoa") == QLatin1String("E");
        e_.Imp(15, 110, estrangeiro && primeiraFolha ? QStringLiteral("00.000.000/0000-0        0") : e_.DocumentoDestinatario());
        e_.Destinatario({.emissao = {15, 151}, .endereco = {17, 2}, .bairro = {17, 90}, .cep = {17, 130},
            .saida = {17, 151}, .cidade = {20, 2}, .fone = {20, 75}, .uf = {20, 103}, .inscricao = {20, 115}});
        e_.Imp(20, 152, FormatDateTime(QStringLiteral("hh:nn:ss"), DataServidor()));
    }

    // Alternates two column pairs: vaga 0 is the left one, 1 the right one, and 2 moves to the
    // next row. Three instalments therefore fill row 25 on both sides and the left of row 26.
    void Parcelas()
    {
        TQuery& q = e_.m.Q_Fatura;
        q.Close();
        q.ParamByName(QStringLiteral("Sequencial_Nota_Saida")).AsFloat(e_.Valor("sequencial_nota_saida"));
        q.Open();
        int linha = 25, vaga = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            if (vaga == 2) {
                ++linha;
                vaga = 0;
            }
            const bool esquerda = vaga == 0;
            const TField& venc = q.FieldByName(QStringLiteral("data_vencimento"));
            e_.Imp(linha, esquerda ? 52 : 120, AlinhaDireita(TEdicaoNotaSaida::Valor2(q.FieldByName(QStringLiteral("valor")).AsFloat()), 10));
            e_.Imp(linha, esquerda ? 90 : 149, venc.IsNull() ? QString() : DateToStr(venc.AsDateTime()));
            ++vaga;
        }
        q.Close();
    }

    // The seal row belongs to the load list: it shows on the invoice of the order loaded first.
    bool MostraLacre() const
    {
        // Compared as text, so two empty values count as equal and the seal row shows.
        return TextoCampo(e_.m.Q_Imprime_Nota, QStringLiteral("ORDEM_CARREGAMENTO")) == TextoCampo(e_.m.Q_Imprime_Nota, QStringLiteral("MENOR_ORDEM_CARREGAMENTO"));
    }

    // Handles three kinds of row in a fixed priority: a product code makes a product row,
    // otherwise a remark makes a remark row, and what remains is free text or the seal (TIPO 3).
    // Product rows put their amount at column 145; the other kinds put theirs at column 65.
    void LinhaItem()
    {
        TQuery& q = e_.m.Q_Item_Nota;
        auto campo = [&q](const char* n) -> const TField& { return q.FieldByName(QString::fromLatin1(n)); };
        const int l = folhas_.linha;
        if (!campo("CODIGO_PRODUTO").IsNull()) {
            e_.Imp(l, 1, Direita(FormatFloat(QStringLiteral("#####"), campo("CODIGO_PRODUTO").AsFloat()), 5));
            e_.Imp(l, 11, campo("DESCRICAO").AsString().left(27));
            e_.Imp(l, 69, Direita(FormatFloat(QStringLiteral("##,###.000"), campo("PESO_LIQUIDO").AsFloat()), 12));
            e_.Imp(l, 87, TextoCampo(q, QStringLiteral("CODIGO_CLASSIFICACAO")).left(4));
            e_.Imp(l, 93, campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
            e_.Imp(l, 100, campo("CODIGO_UNIDADE_MEDIDA").AsString().left(3));
            e_.Imp(l, 103, Direita(FormatFloat(QStringLiteral("##,###.000"), campo("QUANTIDADE").AsFloat()), 12));
            e_.Imp(l, 122, Direita(TEdicaoNotaSaida::Valor2(campo("VALOR_UNITARIO").AsFloat()), 9));
            e_.Imp(l, 145, Direita(TEdicaoNotaSaida::Valor2(campo("TOTAL_ITEM").AsFloat()), 10));
            if (!e_.SuframaValido())
                e_.Imp(l, 160, Direita(FormatFloat(QStringLiteral("#0"), campo("ALIQUOTA_ICMS").AsFloat()), 2));
        } else if (!campo("OBSERVACAO_CORPO").IsNull()) {
            e_.ImpF(l, 2, JuntaLinhas(campo("OBSERVACAO_CORPO").AsString()), comp20);
            const double desconto = campo("DESCONTO_SUFRAMA").AsFloat();
            if (desconto != 0) e_.Imp(l, 65, Direita(TEdicaoNotaSaida::Valor2(desconto), 10));
        } else {
            const bool lacre = campo("TIPO").AsFloat() == 3;
            if (lacre && !MostraLacre()) return; // it still takes its line
            e_.Imp(l, lacre ? 11 : 2, campo("DESCRICAO").AsString().left(40));
            const double total = campo("TOTAL_ITEM").AsFloat();
            if (total > 0) e_.Imp(l, 65, Direita(TEdicaoNotaSaida::Valor2(total), 10));
        }
    }

    // The rows are walked twice because the paginator needs their number before the first one is
    // printed. On the second pass AntesDaLinha settles the row, LinhaItem prints on it and
    // DepoisDaLinha receives the amount for the carried total, so the order of the three matters.
    // A hidden seal row goes through the same calls.
    void Itens()
    {
        e_.AbreItens(e_.m.tela.Q_Item_Nota_Geral.SQL.Text());
        TQuery& q = e_.m.Q_Item_Nota;
        int linhas = 0;
        for (q.First(); !q.Eof(); q.Next()) ++linhas;
        folhas_.Inicia(linhas);
        for (q.First(); !q.Eof(); q.Next()) {
            folhas_.AntesDaLinha();
            LinhaItem();
            folhas_.DepoisDaLinha(q.FieldByName(QStringLiteral("TOTAL_ITEM")).AsFloat());
        }
        // ParametrosEFrete reads tipo_frete from the current item row, so the cursor is left on
        // the last one.
        q.Last();
    }

    // Called by the paginator in the middle of Itens. What belongs to the closing sheet, its
    // asterisks, label and foot, must be written before Novapagina; the header after it opens the
    // next sheet.
    void TrocaFolha(int folha, int folhas)
    {
        for (int c : {3, 40, 77, 115, 145}) {
            e_.Imp(60, c, Estrelas(10));
            e_.Imp(63, c, Estrelas(10));
        }
        e_.Imp(67, 3, Estrelas(20));
        e_.Imp(67, 89, Estrelas(2));
        e_.Imp(67, 105, Estrelas(10));
        e_.Imp(67, 124, Estrelas(2));
        e_.Imp(67, 135, Estrelas(10));
        e_.Imp(69, 3, Estrelas(20));
        e_.Imp(69, 75, Estrelas(20));
        e_.Imp(69, 124, Estrelas(2));
        e_.Imp(69, 135, Estrelas(10));
        e_.Imp(72, 3, Estrelas(2));
        for (int c : {30, 45, 75, 105, 150}) e_.Imp(72, c, Estrelas(10));
        e_.Imp(89, 153, RotuloFolhas(folha, folhas));
        Rodape();
        e_.rd.Novapagina();
        Cabecalho(false);
    }

    void Rodape()
    {
        e_.Imp(90, 80, e_.Texto("nome_fantazia"));
        e_.Imp(90, 132, e_.Texto("PLACA_VEICULO"));
        e_.Imp(90, 151, e_.NumeroFormatado());
    }

    void ParametrosEFrete()
    {
        TQuery& par = e_.m.Q_Parametros;
        // A single sheet reads the parameters the form left open.
        if (folhas_.Folhas() > 1) par.Close();
        if (!par.Active()) {
            par.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(EmpresaAtual());
            par.Open();
        }
        TQuery& frete = e_.m.Q_Frete;
        frete.Close();
        frete.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(e_.Valor("sequencial_nota_saida"));
        frete.ParamByName(QStringLiteral("TIPO_FRETE")).AsFloat(NumeroCampo(e_.m.Q_Item_Nota, QStringLiteral("tipo_frete")));
        frete.Open();
    }

    void Totais()
    {
        auto valor = [this](const char* campo) { return Direita(TEdicaoNotaSaida::Valor2(e_.Valor(campo)), 10); };
        e_.Imp(60, 3, valor("BASE_ICMS"));
        e_.Imp(60, 40, valor("IMPOSTO_ICMS"));
        e_.Imp(60, 145, valor("total_produtos"));
        e_.Imp(63, 3, Direita(e_.ValorFrete(), 10));
        e_.Imp(63, 40, valor("despesas_acessorias"));
        e_.Imp(63, 110, valor("VALOR_TOTAL_IPI"));
        e_.Imp(63, 145, valor("valor_total"));
    }

    void Transporte()
    {
        e_.Imp(67, 2, e_.Texto("razao_social_transportadora"));
        e_.Imp(67, 89, e_.Texto("tipo_frete"));
        e_.Imp(67, 105, e_.Texto("PLACA_VEICULO"));
        e_.Imp(67, 135, DocumentoTransportadora(e_.Texto("cgc_transportadora"), TextoCampo(e_.m.Q_Imprime_Nota, QStringLiteral("tipo_pessoa_transp"))));
        e_.Imp(69, 2, e_.Texto("endereco_transportadora"));
        e_.Imp(69, 75, e_.Texto("cidade_transportadora"));
        e_.Imp(69, 124, e_.Texto("uf_transportadora"));
        // A null registration and one stored as 0 both leave the box blank.
        if (!e_.Nulo("inscricao_estadual_transp") && e_.Texto("inscricao_estadual_transp") != QLatin1String("0"))
            e_.Imp(69, 135, e_.Texto("inscricao_estadual_transp"));
        e_.Imp(72, 6, e_.Texto("quantidade_volumes"));
        e_.Imp(72, 30, e_.Texto("especie_volumes"));
        e_.Imp(72, 50, e_.Texto("marca"));
        // The gross weight prints for a foreign client only, while the net weight below has no
        // such condition.
        if (e_.Texto("tipo_pessoa") == QLatin1String("E"))
            e_.Imp(72, 90, Direita(FormatFloat(QStringLiteral("###.00"), e_.Valor("peso_bruto")), 10));
        e_.Imp(72, 150, Direita(FormatFloat(QStringLiteral("###.00"), e_.Valor("peso_liquido")), 10));
    }

    // DISTINCT lists a classification once however many items share it. At most eight rows print,
    // from 77 to 84, or from 78 to 85 over several sheets, which keeps them above the sheet label
    // at row 89. The query sets no order, so with more than eight the database decides which ones
    // appear.
    void GradeNcm()
    {
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_ClassificacaoNota"));
        q.SQL.Add(QStringLiteral(" SELECT /*PRG#6197*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, "));
        for (const char* s : {"        CF.CODIGO_NCM Classificacao_Fiscal ", "   FROM Norva_Fis.Classificacao_Fiscal CF, ",
                              "        NORVA_VEN.PRODUTO P, ", "        NORVA_VEN.ITEM_SAIDA_PRODUTO NS ",
                              "  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal ",
                              "    AND P.Sequencial_Produto                = NS.Sequencial_Produto ",
                              "    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA "})
            q.SQL.Add(QString::fromLatin1(s));
        q.ParamByName(QStringLiteral("SEQ_NOTA")).AsFloat(e_.Valor("sequencial_nota_saida"));
        q.Open();
        int linha = folhas_.Folhas() > 1 ? 78 : 77;
        int k = 0;
        for (q.First(); !q.Eof() && k < 8; q.Next(), ++k)
            e_.Imp(linha++, 2,
                   q.FieldByName(QStringLiteral("Codigo_Classificacao")).AsString() + QLatin1Char('-') +
                       q.FieldByName(QStringLiteral("Classificacao_Fiscal")).AsString());
    }

    QString Serie()
    {
        auto q = ConsultaNomeada(
            QStringLiteral("Q_SerieEmpresa"),
            QStringLiteral("select controla_numeracao_nota, serie from norva_ven.parametros \n"
                           " where codigo_empresa = :empresa "),
            {{"empresa", Variant(e_.Valor("codigo_empresa"))}});
        // A company without a parameter row is treated like one that does not number its invoices.
        if (q->IsEmpty() || NumeroCampo(*q, QStringLiteral("controla_numeracao_nota")) == 0) return QStringLiteral("1");
        return q->FieldByName(QStringLiteral("serie")).AsString();
    }

    void Marca()
    {
        const QString serie = Serie();
        // A reprint leaves here, so its marking is not written again.
        if (e_.Reimpressao()) return;
        MarcaNotaImpressa(e_, serie);
    }

    TEdicaoNotaSaida& e_;
    TFolhasContinuadas folhas_;
};

} // namespace

// The rules go into the constructor, so they are filled in before e exists. The page is 96 lines
// at eight to the inch, 12 inches in height. The third argument, where the Vistrano form sets its
// port, stays empty. The job callback holds e by reference and builds a fresh TNotaTorvisca for
// each invoice.
void ImpressaoNotaSaidaTorvisca(TF_Nota_Faturada*& tela)
{
    TEdicaoNotaSaida::TRegrasGravacao regras;
    regras.numeroProprio = true; // the form prints and keeps the invoice's stored number
    TEdicaoNotaSaida e(tela, TRotinasTextoNotaSaida{}, regras);
    e.etiquetaConsultas = QStringLiteral("6197");
    TRDprint& rd = e.rd;
    rd.OpcoesPreview.Preview = true;
    e.Pagina({96, 175, Oito, S20cpp, true});
    ExecutaTrabalhosMarcados(e, true, {}, [&] { TNotaTorvisca(e).Imprime(); });
}
