// The continued loose-invoice forms of company 6 and of the Ambreth firm: 66 lines of 166
// columns at six per inch, after the loose-invoice screen's print dialog. The items run
// over continued forms (13 lines on company 6's, 12 on Ambreth's, one fewer once a
// carried-in line stands on them) with "A TRANSPORTAR" and "DE TRANSPORTE", each
// continued form's boxes voided; the last form carries the remarks, totals, carrier, tax
// lines, due dates (company 6), classifications and the receipt stub. Ambreth hands a
// selection of company 6 to company 6's form.
#include "platform/core/Exceptions.h"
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
#include <cmath>

namespace {

// What the two forms do differently besides the frame's layout table.
struct TFormaContinuada {
    TLayoutNotaAvulsa l;
    QString etiqueta; // the change tag of the form's statements
    TRegrasFolhas folhas;
    // items: the columns of a product line (0: not printed)
    int cCodigo = 0, cDescricao = 0, cPeso = 0, cClassificacao = 0, cSituacao = 0, cUnidade = 0, cQuantidade = 0, cUnitario = 0,
        cTotal = 0, cIcms = 0, cIpi = 0, cValorIpi = 0;
    QString formatoAliquota = QStringLiteral("#0"), campoIpi = QStringLiteral("ALIQUOTA_IPI"), campoValorIpi = QStringLiteral("VALOR_IPI");
    int larguraValorIpi = 0;
    // rows whose TIPO is not 'P', of quantity 0 or of a description over 200 characters
    // print as text rows: no values, nothing carried, ten slices of 140
    bool linhasDeTexto = false;
    // the ICMS remarks: from this row (0: below the items, or from row 35 once they
    // reached row 23)
    int linhaObservacoesIcms = 0;
    int linhaCorpo = 35, colunaCorpo = 4;
    int linhaCabecalhoTributos = 51, colunaCabecalhoTributos = 3;
    int linhaAposTributos = 54, linhaObservacoesSemTributos = 54, colunaObservacoes = 3;
    bool vencimentos = true;
    int linhaCanhoto = 62, colunaCliente = 31, colunaTotal = 96;
    // the form number at the foot of every form
    TPosicaoAvulsa numeroRodape{62, 142};
    // the carrier boxes voided on a continued form: row, column, stars
    std::vector<std::tuple<int, int, int>> anuladas;
};

// The carrier boxes by their first row and the columns of the carrier's name, freight
// code, plate, city, state, species and the two weights.
std::vector<std::tuple<int, int, int>> CaixasAnuladas(int r, int nome, int frete, int placa, int cidade, int uf, int especie, int bruto,
                                                      int liquido)
{
    return {{r, nome, 16},    {r, frete, 2},     {r, placa, 8},        {r, 128, 8},          {r + 2, nome, 16},      {r + 2, cidade, 16},
            {r + 2, uf, 3},   {r + 2, 128, 9},   {r + 4, 12, 3},       {r + 4, especie, 5},  {r + 4, bruto, 7},      {r + 4, liquido, 7}};
}

TFormaContinuada FormaEmpresa6()
{
    TFormaContinuada f;
    TLayoutNotaAvulsa& l = f.l;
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
    l.colunasTributos[0] = 2, l.colunasTributos[1] = 11, l.colunasTributos[2] = 24, l.colunasTributos[3] = 49, l.colunasTributos[4] = 66;
    // A third tax row would fall on the additional remarks of row 54.
    l.ultimaLinhaTributos = 53;
    l.linhaClassificacoes = 57;
    l.colunasClassificacao[0] = 3, l.colunasClassificacao[1] = 18, l.colunasClassificacao[2] = 34, l.colunasClassificacao[3] = 50;

    f.folhas.capacidade = 13;
    f.folhas.linhaInicial = 19;
    f.folhas.aTransportar = {QStringLiteral("A TRANSPORTAR....    "), 28, QStringLiteral("##,###,##0.00")};
    f.folhas.deTransporte = {QStringLiteral("DE TRANSPORTE .....  "), 10, QStringLiteral("###,###,##0.00")};
    f.cCodigo = 6, f.cDescricao = 22, f.cClassificacao = 63, f.cSituacao = 67, f.cUnidade = 75, f.cQuantidade = 82, f.cUnitario = 97;
    f.cTotal = 112, f.cIcms = 135, f.cIpi = 142, f.cValorIpi = 150;
    f.anuladas = CaixasAnuladas(44, 4, 100, 104, 84, 122, 22, 118, 144);
    return f;
}

TFormaContinuada FormaAmbreth()
{
    TFormaContinuada f = FormaEmpresa6();
    TLayoutNotaAvulsa& l = f.l;
    f.etiqueta = QStringLiteral("/*PRG#6201*/");
    l.pagina.setup = true;
    l.regimeRicms = false, l.aliasesIpi = false, l.tipoItem = true;
    l.marca = {4, 106};
    l.naturezaDescricao = {9, 2}, l.naturezaCodigo = {9, 49};
    l.nome = {12, 2}, l.documento = {12, 104};
    l.endereco = {14, 4}, l.cidade = {16, 4}, l.uf = {16, 95};
    l.transportadora = {44, 2}, l.tipoFrete = {44, 98}, l.placa = {44, 102};
    l.enderecoTransportadora = {46, 2}, l.cidadeTransportadora = {46, 82}, l.ufTransportadora = {46, 120};
    l.especie = {48, 20}, l.pesoBruto = {48, 116}, l.pesoLiquido = {48, 142};
    l.linhaTributos = 50;
    // A third tax row would fall on the additional remarks of row 53.
    l.ultimaLinhaTributos = 52;
    l.colunasClassificacao[0] = 2;

    f.folhas.capacidade = 12;
    f.folhas.linhaInicialSeguinte = 20;
    f.cCodigo = 2, f.cDescricao = 12, f.cPeso = 58, f.cClassificacao = 70, f.cSituacao = 75, f.cUnidade = 81, f.cQuantidade = 87;
    f.cUnitario = 100, f.cTotal = 120, f.cIcms = 136, f.cIpi = 142, f.cValorIpi = 150, f.larguraValorIpi = 8;
    f.formatoAliquota = QStringLiteral("#0.0"), f.campoIpi = QStringLiteral("IPI"), f.campoValorIpi = QStringLiteral("IPI_VALOR");
    f.linhasDeTexto = true;
    f.linhaObservacoesIcms = 32;
    f.colunaCorpo = 2;
    f.linhaCabecalhoTributos = 50, f.colunaCabecalhoTributos = 2;
    f.linhaAposTributos = 53, f.linhaObservacoesSemTributos = 50, f.colunaObservacoes = 2;
    f.vencimentos = false;
    f.linhaCanhoto = 61, f.colunaCliente = 30, f.colunaTotal = 95;
    f.anuladas = CaixasAnuladas(44, 2, 98, 102, 82, 120, 20, 116, 142);
    return f;
}

TFormaContinuada FormaAmbrethCP()
{
    TFormaContinuada f = FormaAmbreth();
    TLayoutNotaAvulsa& l = f.l;
    f.etiqueta.clear();
    l.pagina.setup = false;
    l.tipoItem = false;
    l.numeros = {{{4, 144}, comp12}};
    l.marca = {8, 102};
    l.naturezaDescricao = {14, 2}, l.naturezaCodigo = {14, 49};
    l.nome = {17, 2}, l.documento = {17, 104}, l.emissao = {17, 148};
    l.endereco = {19, 4}, l.bairro = {19, 79}, l.bairroSeguinte = {19, 90}, l.cep = {19, 124}, l.saida = {19, 148};
    l.cidade = {21, 4}, l.fone = {21, 66}, l.uf = {21, 95}, l.inscricao = {21, 106};
    l.linhaTotais1 = 42, l.linhaTotais2 = 44;
    for (TPosicaoAvulsa* p : {&l.transportadora, &l.tipoFrete, &l.placa, &l.cnpjTransportadora, &l.enderecoTransportadora,
                              &l.cidadeTransportadora, &l.ufTransportadora, &l.inscricaoTransportadora, &l.volumes, &l.especie, &l.pesoBruto,
                              &l.pesoLiquido})
        p->linha += 3;
    l.linhaTributos = 53;
    // A sixth tax row would fall on the additional remarks of row 59.
    l.ultimaLinhaTributos = 58;
    l.linhaClassificacoes = 60;

    f.folhas.capacidade = 10;
    f.folhas.linhaInicial = 23;
    f.folhas.linhaInicialSeguinte = 24;
    f.cCodigo = 2, f.cDescricao = 12, f.cPeso = 72, f.cClassificacao = 83, f.cSituacao = 88, f.cUnidade = 94, f.cQuantidade = 99;
    f.cUnitario = 119, f.cTotal = 145, f.cIcms = 156, f.cIpi = 0, f.cValorIpi = 0;
    f.linhasDeTexto = false;
    f.linhaObservacoesIcms = 35;
    f.linhaCorpo = 38;
    f.linhaCabecalhoTributos = 53;
    f.linhaAposTributos = 59, f.linhaObservacoesSemTributos = 53;
    f.linhaCanhoto = 64;
    f.numeroRodape = {63, 144};
    f.anuladas = CaixasAnuladas(47, 2, 98, 102, 82, 120, 20, 116, 142);
    return f;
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

QStringList FatiasDe(const QString& texto, int largura, int maximo)
{
    QStringList r{texto.left(largura)};
    for (int i = 1; i < maximo && texto.size() > i * largura; ++i) r << texto.mid(i * largura, largura);
    return r;
}

class TEdicaoContinuada {
public:
    TEdicaoContinuada(TComponent* owner, TRDprint* impressora, const TFormaContinuada& forma)
        : f(forma), e(owner, impressora, forma.l),
          folhas(
              forma.folhas, [this](int linha, int coluna, const QString& texto, TFonte) { e.rd.Imp(linha, coluna, texto); },
              [this](int, int) {
                  AnulaCaixas();
                  e.rd.Novapagina();
                  e.CabecalhoNota(true);
              })
    {
        e.etiqueta = forma.etiqueta;
    }

    void Executa()
    {
        e.Executa([this] {
            e.CabecalhoNota();
            Itens();
            ObservacoesIcms();
            e.TotaisTransporteVolumes();
            Corpo();
            TributosEObservacoes();
            if (f.vencimentos) Vencimentos();
            e.Classificacoes();
            Canhoto();
        });
    }

private:
    void AnulaCaixas()
    {
        const QString seis(6, QLatin1Char('*'));
        for (int linha : {f.l.linhaTotais1, f.l.linhaTotais2})
            for (int coluna : f.l.colunasTotais) e.rd.Imp(linha, coluna, seis);
        for (const auto& [linha, coluna, n] : f.anuladas) e.rd.Imp(linha, coluna, QString(n, QLatin1Char('*')));
        e.Em(f.numeroRodape, e.NumeroFormatado(), expandido);
    }

    bool LinhaDeProduto(TQuery& q, const QString& descricao) const
    {
        return !f.linhasDeTexto || (NumeroCampo(q, QStringLiteral("QUANTIDADE")) != 0 && TextoCampo(q, QStringLiteral("TIPO")) == QLatin1String("P") &&
                                    descricao.size() <= 200);
    }

    QStringList Descricao(TQuery& q) const
    {
        const QString d = JuntaLinhas(ConverteTextoASCII(TextoCampo(q, QStringLiteral("DESCRICAO"))));
        return LinhaDeProduto(q, d) ? FatiasDe(d, 40, 5) : FatiasDe(d, 140, 10);
    }

    void Valores(TQuery& q, int r)
    {
        auto imp = [&](int coluna, const QString& t) {
            if (coluna > 0) e.rd.Imp(r, coluna, t);
        };
        auto ce = [](const QString& t, int n) { return n > 0 ? TEdicaoNotaSaida::CompletaEspacos(t, n) : t; };
        imp(f.cPeso, ce(FormatFloat(QStringLiteral("#####.00"), NumeroCampo(q, QStringLiteral("PESO"))), 6));
        imp(f.cClassificacao, TextoCampo(q, QStringLiteral("Codigo_Classificacao")).left(4));
        imp(f.cSituacao, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
        imp(f.cUnidade, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3));
        imp(f.cQuantidade, ce(FormatFloat(QStringLiteral("00#.###"), NumeroCampo(q, QStringLiteral("QUANTIDADE"))), 7));
        imp(f.cUnitario, ce(FormatFloat(QStringLiteral("###,###,##0.0000"), NumeroCampo(q, QStringLiteral("VALOR_UNITARIO"))), 10));
        imp(f.cTotal, ce(TEdicaoNotaSaida::Valor2(NumeroCampo(q, QStringLiteral("VALOR_TOTAL"))), 10));
        imp(f.cIcms, FormatFloat(f.formatoAliquota, NumeroCampo(q, QStringLiteral("ICMS"))));
        imp(f.cIpi, FormatFloat(f.formatoAliquota, NumeroCampo(q, f.campoIpi)));
        imp(f.cValorIpi, ce(TEdicaoNotaSaida::Valor2(NumeroCampo(q, f.campoValorIpi)), f.larguraValorIpi));
    }

    // Each line (an item's row or a further slice of its description) is one counted
    // line; a product line's total is carried with its row.
    void Itens()
    {
        TQuery& q = e.Itens();
        int linhas = 0;
        for (q.First(); !q.Eof(); q.Next()) linhas += static_cast<int>(Descricao(q).size());
        folhas.Inicia(linhas);
        for (q.First(); !q.Eof(); q.Next()) {
            const QStringList fatias = Descricao(q);
            const bool produto = LinhaDeProduto(q, JuntaLinhas(ConverteTextoASCII(TextoCampo(q, QStringLiteral("DESCRICAO")))));
            folhas.AntesDaLinha();
            e.rd.Imp(folhas.linha, f.cCodigo, TEdicaoNotaSaida::CompletaEspacos(TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")), 7));
            e.rd.Imp(folhas.linha, f.cDescricao, fatias.value(0));
            if (produto) Valores(q, folhas.linha);
            folhas.DepoisDaLinha(produto ? NumeroCampo(q, QStringLiteral("VALOR_TOTAL")) : 0);
            for (int i = 1; i < fatias.size(); ++i) {
                folhas.AntesDaLinha();
                e.rd.Imp(folhas.linha, f.cDescricao, fatias[i]);
                folhas.DepoisDaLinha(0);
            }
        }
        // The row after the last one, as the remarks below count from it.
        e.linha = folhas.linha + 1;
    }

    QStringList FatiasCorpo() const
    {
        const QString t = JuntaLinhas(e.Texto("OBSERVACOES_CORPO"));
        QStringList r;
        for (const QString& s : {t.mid(0, 150), t.mid(150, 150)})
            if (!s.isEmpty()) r << s;
        return r;
    }

    // The ICMS rules' remarks in slices of 139, 159 and 152 characters. On company 6's form,
    // when the items reached row 23, they start at row 35 below the body remarks printed
    // there (the form's own place for both would print one over the other).
    void ObservacoesIcms()
    {
        if (f.linhaObservacoesIcms > 0)
            e.linha = f.linhaObservacoesIcms;
        else
            e.linha = e.linha >= 23 ? 35 + static_cast<int>(FatiasCorpo().size()) : e.linha + 1;
        auto q = Consulta(e.SqlObservacoesIcms(), {{"sequencial_nota", e.Valor("SEQUENCIAL_NOTA_SAIDA")}});
        for (q->First(); !q->Eof(); q->Next()) {
            const QString t = JuntaLinhas(TextoCampo(*q, QStringLiteral("OBSERVACAO")));
            for (const QString& s : {t.mid(0, 139), t.mid(139, 159), t.mid(298, 152)})
                if (!s.isEmpty()) e.rd.Imp(e.linha++, 6, s);
        }
    }

    void Corpo()
    {
        int linha = f.linhaCorpo;
        for (const QString& s : FatiasCorpo()) e.rd.Imp(linha++, f.colunaCorpo, s);
    }

    // The tax lines under their heading; the additional remarks after them in slices of 70.
    void TributosEObservacoes()
    {
        auto q = Consulta(e.SqlTributos(), {{"SEQUENCIAL_NOTA_SAIDA", e.Valor("SEQUENCIAL_NOTA_SAIDA")}});
        const bool tributos = !q->Eof();
        if (tributos)
            e.rd.Imp(f.linhaCabecalhoTributos, f.colunaCabecalhoTributos,
                     QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
        e.Tributos();
        // Without tax lines company 6's remarks stay where they start after them, never
        // where the item area left the line.
        e.linha = tributos ? f.linhaAposTributos : f.linhaObservacoesSemTributos;
        if (e.Cabecalho().FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).IsNull()) return;
        const QString t = JuntaLinhas(e.Texto("OBSERVACOES_ADICIONAIS"));
        e.rd.Imp(e.linha, f.colunaObservacoes, t.left(70));
        for (int i = 1; i < 7 && t.size() > i * 70; ++i) {
            if (i >= 4 && e.linha >= 57) break;
            ++e.linha;
            e.rd.Imp(e.linha, f.colunaObservacoes, t.mid(i * 70, 70));
        }
    }

    // "Data Vencimento: " and the date of an invoice of one title, else " / " and each date.
    void Vencimentos()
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

    void Canhoto()
    {
        e.rd.Imp(f.linhaCanhoto, f.colunaCliente, (QStringLiteral("Cliente: ") + e.Texto("NOME_CLIENTE")).left(60));
        e.rd.Imp(f.linhaCanhoto, f.colunaTotal, QStringLiteral("Valor Total: ") + FormatFloat(QStringLiteral("###,###,##0.00"), e.Valor("VALOR_TOTAL")));
        e.Em(f.numeroRodape, e.NumeroFormatado(), expandido);
    }

    const TFormaContinuada& f;
    TEdicaoNotaAvulsa e;
    TFolhasContinuadas folhas;
};

void ImprimeContinuada(TComponent* owner, TRDprint* impressora, const TFormaContinuada& forma)
{
    TEdicaoContinuada edicao(owner, impressora, forma);
    // The user confirms once, before the job opens; a cancelled dialog prints and writes nothing.
    if (!F_Nota_Avulsa(owner).PrintDialog1.Execute()) return;
    edicao.Executa();
}

int FormularioAmbreth(int empresa) { return empresa == 6 ? 6 : 0; }

} // namespace

void ImpressaoNotaAvulsaEmpresa6(TComponent* owner, TRDprint* impressora)
{
    static const TFormaContinuada forma = FormaEmpresa6();
    ImprimeContinuada(owner, impressora, forma);
}

void ImpressaoNotaAvulsaAmbrethCP(TComponent* owner, TRDprint* impressora)
{
    static const TFormaContinuada forma = FormaAmbrethCP();
    ImprimeContinuada(owner, impressora, forma);
}

void ImpressaoNotaAvulsaAmbreth(TComponent* owner, TRDprint* impressora)
{
    const QString selecao = QStringLiteral("   FROM norva_mat.nota_saida\n"
                                           "  WHERE sequencial_nota_saida in (select numero from norva.clausula_in where chave = 0)");
    std::vector<int> empresas;
    {
        auto q = Consulta(QStringLiteral(" SELECT DISTINCT codigo_empresa\n") + selecao + QStringLiteral("\n  ORDER BY codigo_empresa"));
        for (q->First(); !q->Eof(); q->Next()) empresas.push_back(static_cast<int>(std::lround(NumeroCampo(*q, QStringLiteral("codigo_empresa")))));
    }
    // The greatest company alone would send every selected invoice to company 6's form.
    TTrabalhoEdicao::ExigeUmFormulario(empresas, FormularioAmbreth, QStringLiteral("notas"));
    auto q = Consulta(QStringLiteral(" SELECT max(codigo_empresa) codigo_empresa\n") + selecao);
    if (std::lround(NumeroCampo(*q, QStringLiteral("codigo_empresa"))) == 6) {
        ImpressaoNotaAvulsaEmpresa6(owner, impressora);
        Abort();
    }
    static const TFormaContinuada forma = FormaAmbreth();
    ImprimeContinuada(owner, impressora, forma);
}
