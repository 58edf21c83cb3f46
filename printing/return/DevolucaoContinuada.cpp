// The run of the continued return forms over the frame's queries and the shared
// continued-form paginator.
#include "printing/return/DevolucaoContinuada.h"
#include "platform/core/Format.h"
#include "shell/routines/U_NORVA_BD.h"

// Yields 22 boxes as (row, column, stars). The two totals rows each get five boxes of six stars,
// then twelve more boxes fall on rows r, r + 2 and r + 4. With totais1 = 39, totais2 = 41 and r =
// 44 the rows voided are 39, 41, 44, 46 and 48.
std::vector<std::tuple<int, int, int>> CaixasAnuladasDevolucao(int totais1, int totais2, int r, int nome, int frete, int placa,
                                                                int cidade, int uf, int volumes, int especie, int bruto, int liquido)
{
    std::vector<std::tuple<int, int, int>> c;
    for (int linha : {totais1, totais2})
        for (int coluna : {12, 44, 80, 110, 138}) c.emplace_back(linha, coluna, 6);
    // Column 128 is fixed here for the carrier's document and registration, so a form that prints
    // those two elsewhere can't use this helper as it stands.
    const std::tuple<int, int, int> caixas[] = {{r, nome, 16},         {r, frete, 2},        {r, placa, 8},        {r, 128, 8},
                                                {r + 2, nome, 16},     {r + 2, cidade, 16},  {r + 2, uf, 3},       {r + 2, 128, 9},
                                                {r + 4, volumes, 3},   {r + 4, especie, 5},  {r + 4, bruto, 7},    {r + 4, liquido, 7}};
    c.insert(c.end(), std::begin(caixas), std::end(caixas));
    return c;
}

namespace {

// Both numbers are padded to two digits, so Folha(2, 3) gives "Folha 02 / 03".
QString Folha(int folha, int folhas)
{
    return QStringLiteral("Folha ") + FormatFloat(QStringLiteral("00"), folha) + QStringLiteral(" / ") + FormatFloat(QStringLiteral("00"), folhas);
}

// One return on as many forms as its item-query rows need.
class TDevolucaoContinuada {
public:
    // The paginator's two callbacks hold this object's address, so it must stay where it was
    // built, and e and f must outlive it. The font the paginator passes is ignored.
    TDevolucaoContinuada(TEdicaoNotaDevolucao& e, const TFormaDevolucaoContinuada& f)
        : e_(e), f_(f),
          folhas_(
              f.folhas, [this](int linha, int coluna, const QString& texto, TFonte) { e_.rd.Imp(linha, coluna, texto); },
              [this](int folha, int folhas) { TrocaFolha(folha, folhas); })
    {
    }

    void Imprime()
    {
        Cabecalho();
        TQuery& q = e_.Itens();
        std::vector<double> totais;
        // The query is walked twice: the paginator needs every row's value before the first row
        // prints, then First() rewinds for the printing pass.
        for (q.First(); !q.Eof(); q.Next()) totais.push_back(NumeroCampo(q, QStringLiteral("VALOR_TOTAL_PRODUTO")));
        folhas_.Inicia(totais);
        for (q.First(); !q.Eof(); q.Next()) {
            folhas_.AntesDaLinha();
            // The current row is kept in both the paginator and the edition. It is copied to the
            // edition before printing and back afterwards, because LinhaItem and produto move
            // e_.linha.
            e_.linha = folhas_.linha;
            // Rows with an empty CODIGO_PRODUTO, such as discounts and remarks, go to LinhaItem
            // even when the form has its own product block.
            if (f_.produto && !TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")).isEmpty())
                f_.produto(e_);
            else
                e_.LinhaItem();
            // A remark of several lines moves the row on; the page counts it once.
            folhas_.linha = e_.linha;
            // This must be the same field, in the same row order, as the values given to Inicia,
            // or the carried amounts would not match the rows. It comes after the row is copied
            // back, so the paginator goes on from where the row ended.
            folhas_.DepoisDaLinha(NumeroCampo(q, QStringLiteral("VALOR_TOTAL_PRODUTO")));
        }
        // Everything from here on runs after the last row, and so after any form change, which
        // puts it on the last form.
        e_.TotaisTransporteVolumes();
        e_.Em(f_.marca, f_.nomeMarca);
        if (f_.ultimaFolha) f_.ultimaFolha(e_);
        // The last form's number equals the count, for example "Folha 03 / 03"; a return on a
        // single form gets no folio line.
        if (folhas_.Folhas() > 1) e_.Em(f_.folha, Folha(folhas_.Folhas(), folhas_.Folhas()));
        e_.Referencias();
        if (f_.rodape) f_.rodape(e_);
        e_.Em(f_.numeroRodape, FormatFloat(QStringLiteral("000000"), e_.Numero()), expandido);
    }

private:
    // On a following form the issue date takes its alternative place if the form defines one;
    // otherwise nullptr leaves it at the layout's place.
    void Cabecalho(bool seguinte = false)
    {
        e_.Topo();
        e_.CabecalhoNota(seguinte && f_.emissaoSeguinte.Usada() ? &f_.emissaoSeguinte : nullptr);
    }

    // Order matters: what is printed before Novapagina lands on the form being closed, and the
    // head after it opens the next. Closing form 1 of 3 prints "Folha 01 / 03 - Continua...".
    void TrocaFolha(int folha, int folhas)
    {
        e_.Em(f_.autorizacao, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        for (const auto& [linha, coluna, n] : f_.anuladas) e_.rd.Imp(linha, coluna, QString(n, QLatin1Char('*')));
        e_.Em(f_.folha, Folha(folha, folhas) + QStringLiteral(" - Continua..."));
        if (f_.rodape) f_.rodape(e_);
        e_.Em(f_.numeroRodape, FormatFloat(QStringLiteral("000000"), e_.Numero()), expandido);
        e_.rd.Novapagina();
        Cabecalho(true);
    }

    TEdicaoNotaDevolucao& e_;
    const TFormaDevolucaoContinuada& f_;
    TFolhasContinuadas folhas_;
};

} // namespace

// The produto, ultimaFolha and rodape callbacks stay empty, so each row goes through LinhaItem and
// the foot has just the standard lines.
TFormaDevolucaoContinuada FormaDevolucaoEmpresa6()
{
    TFormaDevolucaoContinuada f;
    TLayoutNotaDevolucao& l = f.l;
    l.linhas = 66, l.colunas = 96, l.lpp = Seis, l.fonte = S20cpp, l.setup = false;
    l.limite = 0;
    l.marca = {4, 108};
    l.numeros = {{{4, 144}, expandido}};
    l.naturezaDescricao = {9, 5}, l.fonteNatureza = comp17, l.naturezaCodigo = {9, 50};
    l.razao = {12, 5}, l.documento = {12, 105}, l.emissao = {12, 148};
    l.endereco = {14, 5}, l.bairro = {14, 90}, l.cep = {14, 124}, l.entrada = {14, 148};
    l.cidade = {16, 5}, l.fone = {16, 66}, l.uf = {16, 96}, l.inscricao = {16, 106};
    l.codigo = 6, l.descricao = 22, l.situacao = 67, l.unidade = 75, l.quantidade = 82, l.unitario = 97, l.total = 112;
    l.aliquota = 135, l.formatoAliquota = QStringLiteral("#0"), l.aliquotaIpi = 142, l.valorIpi = 150;
    l.peso = 0, l.classificacao = 0;
    l.descontoDescricao = 12, l.descontoValor = 120, l.colunaTextoLinhas = 2;
    l.linhaTotais1 = 39, l.linhaTotais2 = 41;
    const int totais[5] = {12, 44, 80, 110, 138};
    // Both totals rows use these five columns, which CaixasAnuladasDevolucao repeats as constants;
    // change the two together or the stars will miss their boxes.
    for (int i = 0; i < 5; ++i) l.colunasTotais1[i] = l.colunasTotais2[i] = totais[i];
    l.substituicao = false;
    l.transportadora = {44, 4}, l.tipoFrete = {44, 100}, l.placa = {44, 104}, l.cnpjTransportadora = {44, 128};
    l.enderecoTransportadora = {46, 4}, l.cidadeTransportadora = {46, 84}, l.ufTransportadora = {46, 122};
    l.inscricaoTransportadora = {46, 128};
    l.volumes = {48, 12}, l.especie = {48, 21};
    l.linhaReferencias = 53, l.ultimaLinhaReferencias = 57, l.colunaReferencias = 23;

    f.colunas.horaEntrada = f.colunas.tipoNota = f.colunas.substituicao = false;
    f.colunas.observacaoDevolucao = true;
    f.itens = {true, true, true};

    // 14 rows, 13 once a carried-in line was printed; the forms are the rows over 13, and a
    // return of more than 13 rows changes a full form after its last row too (its last form
    // then holds the head and the totals only).
    f.folhas.capacidade = 14;
    f.folhas.reducaoTransporte = 1;
    f.folhas.linhaInicial = 19;
    f.folhas.trocaPorRestantes = true;
    // A return of 14 rows fills the first form and exceeds 13, so the totals move to a second
    // form; one of 13 rows stays on a single form.
    f.folhas.trocaComMaisDe = 13;
    f.folhas.linhasPorFolhaContada = 13;
    f.folhas.aTransportar = {QStringLiteral("A TRANSPORTAR....    "), 28, QStringLiteral("##,###,##0.00")};
    f.folhas.deTransporte = {QStringLiteral("DE TRANSPORTE .....  "), 10, QStringLiteral("###,##0.00")};

    f.marca = {48, 52};
    f.autorizacao = {37, 12};
    // These rows and the carrier's columns repeat positions set in the layout above, so moving a
    // box there means moving its stars here.
    f.anuladas = CaixasAnuladasDevolucao(39, 41, 44, 4, 100, 104, 84, 122, 12, 22, 118, 144);
    f.folha = {56, 3};
    f.numeroRodape = {62, 142};
    return f;
}

void ImprimeDevolucaoContinuada(TComponent* owner, TRDprint* impressora, const TFormaDevolucaoContinuada& forma)
{
    TEdicaoNotaDevolucao e(owner, impressora, forma.l);
    // The user confirms once, before the job opens; a cancelled dialog prints and writes nothing.
    if (!TTrabalhoEdicao::ConfirmaDialogo(owner)) return;
    // The constructor takes only the layout; the other settings are copied one by one and must be
    // in place before Executa runs.
    e.etiqueta = forma.etiqueta;
    e.colunas = forma.colunas;
    e.itens = forma.itens;
    e.propriedadeEtiquetada = forma.propriedadeEtiquetada;
    e.etiquetaBloco = forma.etiquetaBloco;
    e.numeracao = forma.numeracao;
    e.campoSituacao = forma.campoSituacao;
    e.campoMarca = forma.campoMarca;
    // Each call builds a new TDevolucaoContinuada with its own paginator, so no folio or carried
    // total passes from one return to the next.
    e.Executa([&e, &forma] { TDevolucaoContinuada(e, forma).Imprime(); });
}
