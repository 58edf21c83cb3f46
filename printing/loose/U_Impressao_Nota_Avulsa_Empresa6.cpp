// Company 6's loose-invoice form and the run of the continued forms: 66 lines of 166
// columns at six per inch, after the loose-invoice screen's print dialog. The items run
// over continued forms (13 lines on company 6's, one fewer once a carried-in line stands
// on them) with "A TRANSPORTAR" and "DE TRANSPORTE", each continued form's boxes voided;
// the last form carries the remarks, totals, carrier, tax lines, due dates (company 6),
// classifications and the receipt stub.
#include "platform/core/Format.h"
#include "printing/loose/AvulsaContinuada.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "printing/loose/U_Nota_Avulsa.h"
#include "printing/common/FormatoEdicao.h"
#include "printing/outgoing/FolhasContinuadas.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"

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
    l.linhaClassificacoes = 57;
    l.colunasClassificacao[0] = 3, l.colunasClassificacao[1] = 18, l.colunasClassificacao[2] = 34, l.colunasClassificacao[3] = 50;

    f.folhas.capacidade = 13;
    f.folhas.linhaInicial = 19;
    TransportePontilhado(f.folhas, 28, 10);
    f.cCodigo = 6, f.cDescricao = 22, f.cClassificacao = 63, f.cSituacao = 67, f.cUnidade = 75, f.cQuantidade = 82, f.cUnitario = 97;
    f.cTotal = 112, f.cIcms = 135, f.cIpi = 142, f.cValorIpi = 150;
    f.anuladas = CaixasAnuladas(44, 4, 100, 104, 84, 122, 22, 118, 144);
    return f;
}

namespace {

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

    // The invoices are read before the print dialog.
    void AbreSelecao() { e.AbreCabecalho(); }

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
        return LinhaDeProduto(q, d) ? FatiasTexto(d, 40, 5) : FatiasTexto(d, 140, 10);
    }

    void Valores(TQuery& q, int r)
    {
        auto imp = [&](int coluna, const QString& t) {
            if (coluna > 0) e.rd.Imp(r, coluna, t);
        };
        auto ce = [](const QString& t, int n) { return n > 0 ? TFormatoEdicao::CompletaEspacos(t, n) : t; };
        imp(f.cPeso, ce(FormatFloat(QStringLiteral("#####.00"), NumeroCampo(q, QStringLiteral("PESO"))), 6));
        imp(f.cClassificacao, TextoCampo(q, QStringLiteral("Codigo_Classificacao")).left(4));
        imp(f.cSituacao, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
        imp(f.cUnidade, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3));
        imp(f.cQuantidade, ce(FormatFloat(QStringLiteral("00#.###"), NumeroCampo(q, QStringLiteral("QUANTIDADE"))), 7));
        imp(f.cUnitario, ce(FormatFloat(QStringLiteral("###,###,##0.0000"), NumeroCampo(q, QStringLiteral("VALOR_UNITARIO"))), 10));
        imp(f.cTotal, ce(TFormatoEdicao::Valor2(NumeroCampo(q, QStringLiteral("VALOR_TOTAL"))), 10));
        imp(f.cIcms, FormatFloat(f.formatoAliquota, NumeroCampo(q, QStringLiteral("ICMS"))));
        imp(f.cIpi, FormatFloat(f.formatoAliquota, NumeroCampo(q, f.campoIpi)));
        imp(f.cValorIpi, ce(TFormatoEdicao::Valor2(NumeroCampo(q, f.campoValorIpi)), f.larguraValorIpi));
    }

    // Each line (an item's row or a further slice of its description) is one counted
    // line; a product line's total is carried with its row.
    void Itens()
    {
        TQuery& q = e.Itens();
        // Every line with what it carries, so forms of lines that carry nothing (and so
        // print no carried-in line) are counted at their full capacity.
        std::vector<double> totais;
        for (q.First(); !q.Eof(); q.Next()) {
            const QString d = JuntaLinhas(ConverteTextoASCII(TextoCampo(q, QStringLiteral("DESCRICAO"))));
            totais.push_back(LinhaDeProduto(q, d) ? NumeroCampo(q, QStringLiteral("VALOR_TOTAL")) : 0);
            totais.insert(totais.end(), Descricao(q).size() - 1, 0.0);
        }
        folhas.Inicia(totais);
        for (q.First(); !q.Eof(); q.Next()) {
            const QStringList fatias = Descricao(q);
            const bool produto = LinhaDeProduto(q, JuntaLinhas(ConverteTextoASCII(TextoCampo(q, QStringLiteral("DESCRICAO")))));
            folhas.AntesDaLinha();
            e.rd.Imp(folhas.linha, f.cCodigo, TFormatoEdicao::CompletaEspacos(TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")), 7));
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
        // Without tax lines the remarks start on the tax heading's row (company 6: 51).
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

} // namespace

void ImprimeContinuada(TComponent* owner, TRDprint* impressora, const TFormaContinuada& forma)
{
    ExecutaAposDialogo<TEdicaoContinuada>(owner, impressora, forma);
}

void ImpressaoNotaAvulsaEmpresa6(TComponent* owner, TRDprint* impressora)
{
    static const TFormaContinuada forma = FormaEmpresa6();
    ImprimeContinuada(owner, impressora, forma);
}
