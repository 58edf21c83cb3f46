// The Colbera plant form of the Merovin firm. Its body goes on over further pages through
// the continued-sheet paginator: a full page ends with "A TRANSPORTAR" on the row the next
// line would take and its total, carrier and volume boxes starred; the next page repeats
// the head and opens with "DE TRANSPORTE" on row 27. The lines are counted before the body
// is printed (item rows, further lines of body remarks, the free row, remark slices, the
// freight line), so a page is changed only while a line still follows.
//
// The plant's fiscal price list is left out: its last row is its own heading row, so no
// entry could ever print, and its title would fall on the NCM list. The NCM list prints
// every code, one a row from row 70.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/FolhasContinuadas.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaidaSelecao.h"
#include "printing/outgoing/LayoutsMerovin.h"
#include "printing/outgoing/NotaSaidaContinuada.h"
#include "platform/print/Extenso.h"
#include "platform/ui/Dialogs.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

constexpr int kParcelasColbera = 6;
constexpr int kColunaObservacaoCorpo = 11;
constexpr int kLarguraObservacao = 143;

TRegrasFolhas FolhasColbera()
{
    TRegrasFolhas r{.capacidade = 25, .linhaInicial = 26, .reducaoTransporte = 1,
        .deTransporte = {QStringLiteral("DE TRANSPORTE....           "), 10, QStringLiteral("##,###,##0.00")},
        .aTransportar = {QStringLiteral("A TRANSPORTAR....           "), 10, QStringLiteral("##,###,##0.00")},
        .deTransporteSempre = true};
    return r;
}

const TTextoFixo kEstrelasColbera[] = {
    {52, 19, "********"}, {52, 50, "********"}, {52, 85, "********"}, {52, 115, "********"}, {52, 145, "********"},
    {54, 19, "********"}, {54, 50, "********"}, {54, 85, "********"}, {54, 115, "********"}, {54, 145, "********"},
    {58, 2, "********"}, {58, 99, "*"}, {58, 107, "********"}, {58, 133, "********"},
    {60, 3, "********"}, {60, 96, "********"}, {60, 126, "**"}, {60, 133, "********"},
    {62, 5, "********"},
    {67, 23, "********"}, {67, 125, "********"}, {67, 149, "********"},
};

TLayoutAreaInferior InferiorColbera()
{
    TLayoutAreaInferior l;
    l.linhaCabecalhoResumo = 68; // rows from 69, without a heading
    l.tituloResumo = false;
    const int resumo[5] = {3, 12, 26, 46, 65};
    std::copy(std::begin(resumo), std::end(resumo), l.colunasResumo);
    l.linhaCabecalhoPauta = 0;
    l.linhaNcm = 70;
    l.colunasNcm[0] = 3;
    l.ncmPorLinha = 1;
    l.maximoNcm = 0; // every code, one a row from 70 (many run on into the driver's and the foot's rows)
    return l;
}

// The body remark's pieces as the unit's ImprimeTextoLinhas cuts them.
QStringList PecasTexto(const QString& texto)
{
    return SubstituiTexto(ConverteTextoASCII(texto), QStringLiteral("\n"), QString()).split(QLatin1Char('\r'));
}

class TNotaColbera {
public:
    explicit TNotaColbera(TEdicaoNotaSaida& e)
        : e_(e), folhas_(FolhasColbera(), [this](int l, int c, const QString& t, TFonte) { e_.Imp(l, c, t); },
                         [this](int, int) { TrocaPagina(); })
    {
    }

    void Imprime()
    {
        Cabecalho();
        e_.AvaliaSuframa();
        e_.RenumeraTitulos();
        Extenso();
        Parcelas();
        e_.AbreItens(e_.m.Q_Item_Nota_Frig.SQL.Text());
        e_.AbreObservacoes();
        folhas_.Inicia(ContaLinhas());
        Itens();
        Observacoes();
        LinhaFrete();
        BlocosFixos();
        e_.AtualizaNotaC();
    }

private:
    TQuery& Itens_() { return e_.m.Q_Item_Nota; }

    void Cabecalho()
    {
        e_.Imp(2, 102, QStringLiteral("XX"));
        e_.NumeroFormulario({3, 145}, expandido);
        e_.NumeroFormulario({83, 145}, expandido);
        e_.ImpF(9, 3, e_.Texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        e_.Imp(9, 55, TEdicaoNotaSaida::CodigoNatureza(e_.Texto("CODIGO_NATUREZA_OPERACAO")));
        e_.Destinatario({.nome = {12, 3}, .documento = {12, 104}, .emissao = {12, 150}, .endereco = {14, 3},
            .bairro = {14, 90}, .cep = {14, 119}, .saida = {14, 150}, .cidade = {16, 3}, .fone = {16, 64},
            .uf = {16, 93}, .inscricao = {16, 103}, .hora = {16, 150}});
    }

    void TrocaPagina()
    {
        for (const TTextoFixo& t : kEstrelasColbera) e_.Imp(t.linha, t.coluna, QString::fromLatin1(t.texto));
        e_.rd.Novapagina();
        Cabecalho();
    }

    // The amount in words in slices of 80 from row 19; the screen's extenso is only the
    // working text and is left empty.
    void Extenso()
    {
        TExtenso extenso;
        extenso.Value = e_.Valor("VALOR_TOTAL");
        QString& texto = e_.m.tela.extenso;
        texto = extenso.Text().toUpper();
        int linha = 18;
        while (!texto.trimmed().isEmpty()) {
            e_.Imp(++linha, 17, ConverteTextoASCII(texto.left(80)));
            texto.remove(0, 80);
        }
        texto.clear();
    }

    void Parcelas()
    {
        const std::vector<TParcelaNotaSaida> ps = e_.Parcelas(kParcelasColbera);
        for (size_t i = 0; i < ps.size(); ++i) {
            const int linha = 19 + int(i);
            e_.Imp(linha, 107, ps[i].numero);
            e_.Imp(linha, 130, ps[i].vencimento);
            e_.Imp(linha, 149, AlinhaDireita(ps[i].valor, 10));
        }
    }

    static QStringList Fatias(const QString& texto)
    {
        QStringList r;
        for (QString resto = JuntaLinhas(texto); !resto.isEmpty(); resto = resto.mid(kLarguraObservacao))
            r << resto.left(kLarguraObservacao);
        return r;
    }

    // The lines the body, the remarks and the freight line will count.
    int ContaLinhas()
    {
        int linhas = 0;
        TQuery& q = Itens_();
        for (q.First(); !q.Eof(); q.Next()) {
            const bool observacao = q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull() &&
                                    !q.FieldByName(QStringLiteral("OBSERVACAO_CORPO")).IsNull();
            linhas += observacao ? int(PecasTexto(TextoCampo(q, QStringLiteral("OBSERVACAO_CORPO"))).size()) : 1;
        }
        TQuery& o = e_.m.Q_Observacao;
        int abaixo = 0;
        for (o.First(); !o.Eof(); o.Next()) abaixo += int(Fatias(o.FieldByName(QStringLiteral("OBSERVACAO")).AsString()).size());
        if (e_.Valor("FRETE") > 0) ++abaixo;
        linhasAbaixo_ = abaixo;
        return linhas + (abaixo > 0 ? abaixo + 1 : 0);
    }

    QString Dinheiro(const char* campo)
    {
        return AlinhaDireita(FormatFloat(QStringLiteral("###,###,##0.00"), NumeroCampo(Itens_(), QString::fromLatin1(campo))), 10);
    }

    void Produto()
    {
        TQuery& q = Itens_();
        const int r = folhas_.linha;
        const double quantidade = NumeroCampo(q, QStringLiteral("QUANTIDADE"));
        e_.Imp(r, 2, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("#######"), NumeroCampo(q, QStringLiteral("CODIGO_PRODUTO"))), 7));
        e_.Imp(r, 14, TextoCampo(q, QStringLiteral("DESCRICAO")).left(40));
        if (quantidade != 0) e_.Imp(r, 61, AlinhaDireita(FormatFloat(QStringLiteral("00#.###"), quantidade), 8));
        e_.Imp(r, 71, TextoCampo(q, QStringLiteral("CODIGO_CLASSIFICACAO")).left(5));
        e_.Imp(r, 79, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
        e_.Imp(r, 89, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3));
        if (TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA_FATURAM")).isEmpty())
            e_.Imp(r, 100, AlinhaDireita(FormatFloat(QStringLiteral("#####.00"), NumeroCampo(q, QStringLiteral("PESO_LIQUIDO"))), 10));
        else
            e_.Imp(r, 100, AlinhaDireita(FormatFloat(QStringLiteral("00#.###"), quantidade), 8));
        e_.Imp(r, 120, Dinheiro("VALOR_UNITARIO"));
        e_.Imp(r, 140, Dinheiro("TOTAL_ITEM"));
        if (!e_.SuframaValido()) e_.Imp(r, 153, FormatFloat(QStringLiteral("#0.0"), NumeroCampo(q, QStringLiteral("ALIQUOTA_ICMS"))));
        folhas_.DepoisDaLinha(NumeroCampo(q, QStringLiteral("TOTAL_ITEM")));
    }

    void Descricao()
    {
        TQuery& q = Itens_();
        const int r = folhas_.linha;
        e_.Imp(r, 14, TextoCampo(q, QStringLiteral("DESCRICAO")).left(50));
        const double valor = NumeroCampo(q, QStringLiteral("TOTAL_ITEM"));
        if (valor > 0) e_.Imp(r, 140, Dinheiro("TOTAL_ITEM"));
        folhas_.DepoisDaLinha(valor);
    }

    // A body remark: a counted line per piece, the Suframa discount beside the first.
    void Observacao()
    {
        TQuery& q = Itens_();
        const QStringList pecas = PecasTexto(TextoCampo(q, QStringLiteral("OBSERVACAO_CORPO")));
        for (int i = 0; i < pecas.size(); ++i) {
            if (i > 0) folhas_.AntesDaLinha();
            e_.Imp(folhas_.linha, kColunaObservacaoCorpo, pecas[i]);
            if (i == 0 && NumeroCampo(q, QStringLiteral("DESCONTO_SUFRAMA")) != 0) e_.Imp(folhas_.linha, 140, Dinheiro("DESCONTO_SUFRAMA"));
            folhas_.DepoisDaLinha(0);
        }
    }

    void Itens()
    {
        TQuery& q = Itens_();
        for (q.First(); !q.Eof(); q.Next()) {
            folhas_.AntesDaLinha();
            if (!q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull())
                Produto();
            else if (q.FieldByName(QStringLiteral("OBSERVACAO_CORPO")).IsNull())
                Descricao();
            else
                Observacao();
        }
    }

    // One row left free, then every remark in slices of 143, each a counted line. The free
    // row counts as a line of the page when lines follow it, so that they never reach the
    // totals' row below the item area.
    void Observacoes()
    {
        if (linhasAbaixo_ == 0) return;
        folhas_.AntesDaLinha();
        folhas_.DepoisDaLinha(0);
        TQuery& o = e_.m.Q_Observacao;
        for (o.First(); !o.Eof(); o.Next())
            for (const QString& fatia : Fatias(o.FieldByName(QStringLiteral("OBSERVACAO")).AsString())) {
                folhas_.AntesDaLinha();
                e_.Imp(folhas_.linha, 14, fatia);
                folhas_.DepoisDaLinha(0);
            }
    }

    void LinhaFrete()
    {
        if (e_.Valor("FRETE") <= 0) return;
        folhas_.AntesDaLinha();
        e_.Imp(folhas_.linha, 11, e_.ClausulaFreteCif());
        folhas_.DepoisDaLinha(0);
    }

    // Companies 2, 6 and 9 name the producing firm of their settings.
    QString Produtor() const
    {
        const TQuery& nf = e_.m.Q_Nota_Fiscal;
        if (NumeroCampo(nf, QStringLiteral("CODIGO_EMPRESA")) != 9) return e_.TextoProdutor(false);
        const QString sif = TextoCampo(nf, QStringLiteral("SIF"));
        if (sif.isEmpty()) return QString();
        return QStringLiteral("MERCADORIA PRODUZIDA POR ") +
               ModuleSettings::Value(QStringLiteral("impressao/ProdutorEmpresa9"), QString(), "NORVA_PRODUTOR_EMPRESA_9") +
               QStringLiteral(" SIF ") + sif;
    }

    void BlocosFixos()
    {
        e_.TotaisTransporteEPedido({.linha1 = 52, .linha2 = 54, .colunas = {19, 50, 85, 115, 145}, .valoresSubstituicao = true},
            {{58, 3}, {58, 99}, {58, 107}, {58, 133}, {60, 3}, {60, 96}, {60, 126}, {60, 133}, comp12},
            {.quantidade = {62, 11}, .especie = {62, 23}, .marca = {62, 55}, .bruto = {62, 125}, .liquido = {62, 149}, .larguraPeso = 10},
            {65, 3});
        const QString produtor = Produtor();
        if (!produtor.isEmpty()) e_.Imp(66, 3, produtor);
        const TLayoutAreaInferior inferior = InferiorColbera();
        if (e_.SuframaValido()) {
            if (!e_.Nulo("SUFRAMA")) e_.Imp(67, 3, QStringLiteral("CADASTRO SUFRAMA Nº ") + e_.Texto("SUFRAMA"));
        } else {
            e_.AreaInferior(inferior);
        }
        e_.NumeroFormulario({69, 108}, TFonte());
        e_.ListaNcm(inferior);
        e_.ImprimeMotorista({75, 2}, 80);
        e_.Imp(84, 40, (QStringLiteral("Cliente: ") + e_.Texto("NOME_CLIENTE")).left(60));
        e_.Imp(84, 108, QStringLiteral("Valor Total: ") + TEdicaoNotaSaida::Valor2(e_.Valor("VALOR_TOTAL")));
    }

    TEdicaoNotaSaida& e_;
    TFolhasContinuadas folhas_;
    int linhasAbaixo_ = 0; // remark slices and the freight line after the body
};

} // namespace

void ImpressaoNotaSaidaMerovinColbera(TF_Nota_Faturada*& tela)
{
    // The invoice on which the list stands chooses the form of the whole selection.
    DelegaFormularioMerovin(tela);
    TEdicaoNotaSaida e(tela, TRotinasTextoNotaSaida{kLarguraObservacao, 14, kColunaObservacaoCorpo}, {});
    e.etiquetaConsultas = QStringLiteral("7780");
    e.Pagina({88, 165, Oito, S20cpp, true});
    e.ExecutaUmTrabalhoPorNota([&e] { TNotaColbera(e).Imprime(); });
}
