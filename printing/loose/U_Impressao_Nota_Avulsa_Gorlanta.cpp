// The Gorlanta loose-invoice form: 66 lines of 160 columns at six per inch, after the
// loose-invoice screen's print dialog. The body (item rows, their description's further
// lines of 40 characters, the body remarks in rows of 130) runs over continued forms: 17
// lines on the first, 16 once a carried-in line stands on one; a form that is left gets
// "A TRANSPORTAR", its boxes voided and the foot; the next repeats the head and opens with
// "DE TRANSPORTE". The last form carries the ICMS remarks, totals, carrier, tax lines,
// additional remarks, classifications and the foot.
#include "platform/core/Format.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "printing/loose/U_Nota_Avulsa.h"
#include "printing/common/FormatoEdicao.h"
#include "printing/outgoing/FolhasContinuadas.h"
#include "printing/return/DevolucaoContinuada.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

const QString kEtiqueta = QStringLiteral("/*PRG#7593*/");

TLayoutNotaAvulsa LayoutGorlanta()
{
    TLayoutNotaAvulsa l;
    l.pagina = {66, 160, Seis, S20cpp, false, true};
    l.horaSaida = false, l.substituicao = false, l.empresaEmitente = false, l.entidadeExterna = true, l.freteSempre = true;
    l.tipoPessoaTransportadora = true;
    l.limite = 0;
    l.marca = {3, 103}, l.fonteMarca = comp12;
    l.numeros = {{{3, 144}, comp12}};
    l.naturezaDescricao = {8, 1}, l.naturezaCodigo = {8, 56};
    l.nome = {11, 1}, l.documento = {11, 104}, l.emissao = {11, 146};
    l.endereco = {13, 1}, l.bairro = {13, 80}, l.cep = {13, 124}, l.saida = {13, 146};
    l.cidade = {15, 1}, l.fone = {15, 66}, l.uf = {15, 97}, l.inscricao = {15, 106};
    l.linhaTotais1 = 42, l.linhaTotais2 = 44;
    const int totais[5] = {12, 44, 80, 110, 138};
    std::copy(totais, totais + 5, l.colunasTotais);
    l.transportadora = {47, 1}, l.tipoFrete = {47, 94}, l.placa = {47, 102};
    l.enderecoTransportadora = {49, 1}, l.cidadeTransportadora = {49, 82}, l.ufTransportadora = {49, 120};
    l.inscricaoTransportadora = {49, 128};
    l.volumes = {51, 5}, l.especie = {51, 20}, l.pesoBruto = {51, 116}, l.pesoLiquido = {51, 142};
    l.formatoPeso = QStringLiteral("###.000");
    l.linhaTributos = 54;
    const int tributos[5] = {2, 11, 24, 49, 66};
    std::copy(tributos, tributos + 5, l.colunasTributos);
    l.linhaClassificacoes = 59;
    const int classificacoes[4] = {1, 18, 34, 50};
    std::copy(classificacoes, classificacoes + 4, l.colunasClassificacao);
    return l;
}

TRegrasFolhas FolhasGorlanta()
{
    TRegrasFolhas r;
    r.capacidade = 17;
    r.reducaoTransporte = 1;
    r.linhaInicial = 18;
    TransportePontilhado(r, 28, 10);
    return r;
}

// The items and, after them (a null key sorts last), the body remarks in rows of 130.
QString SqlItensGorlanta()
{
    QStringList s;
    s << QStringLiteral("SELECT /*PRG#7593*/ TMP.* FROM (")
      << QStringLiteral(" SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,")
      << QStringLiteral("        DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,")
      << QStringLiteral("        DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL,")
      << QStringLiteral("        NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,")
      << QStringLiteral("        CF.Codigo_Classificacao Codigo_Classificacao, P.Classificacao_Fiscal, NULL OBSERVACAO_CORPO,")
      << QStringLiteral("        NS.SEQUENCIAL_ITEM_NOTA_SERVICO")
      << QStringLiteral("   FROM NORVA_MAT.ITEM_NOTA_SERVICO NS, NORVA_VEN.PRODUTO P, NORVA_FIS.CLASSIFICACAO_FISCAL CF")
      << QStringLiteral("  WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA")
      << QStringLiteral("    AND P.Codigo_Produto(+) = NS.Codigo_Produto")
      << QStringLiteral("    AND CF.Id_Classificacao_Fiscal(+) = P.Id_Classificacao_Fiscal");
    const struct {
        const char* fatia;
        const char* condicao;
    } fatias[] = {{"SUBSTR(NOTA_SAIDA.OBSERVACOES_CORPO,1,130)", nullptr},
                  {"SUBSTR(NOTA_SAIDA.OBSERVACOES_CORPO,131,130)", "LENGTH(NOTA_SAIDA.OBSERVACOES_CORPO) > 130"},
                  {"SUBSTR(NOTA_SAIDA.OBSERVACOES_CORPO,261,130)", "LENGTH(NOTA_SAIDA.OBSERVACOES_CORPO) > 260"}};
    for (const auto& f : fatias) {
        s << QStringLiteral(" UNION ALL")
          << QStringLiteral(" SELECT NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, ") + QLatin1String(f.fatia) +
                 QStringLiteral(", NULL")
          << QStringLiteral("   FROM NORVA_MAT.NOTA_SAIDA NOTA_SAIDA")
          << QStringLiteral("  WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA")
          << QStringLiteral("    AND NOTA_SAIDA.OBSERVACOES_CORPO IS NOT NULL");
        if (f.condicao) s << QStringLiteral("    AND ") + QLatin1String(f.condicao);
    }
    s << QStringLiteral(") TMP") << QStringLiteral("ORDER BY TMP.SEQUENCIAL_ITEM_NOTA_SERVICO NULLS LAST");
    return s.join(QLatin1Char('\n'));
}

// One line of the body: its text at a column (none: a line that only takes its place) and
// the total it carries.
struct TLinhaCorpo {
    int coluna = 0;
    QString texto;
    double total = 0;
    bool item = false; // the item's cells go on this line too
};

class TEdicaoGorlanta {
public:
    TEdicaoGorlanta(TComponent* owner, TRDprint* impressora, const TLayoutNotaAvulsa& layout)
        : e(owner, impressora, layout),
          folhas(
              FolhasGorlanta(), [this](int linha, int coluna, const QString& texto, TFonte) { e.rd.Imp(linha, coluna, texto); },
              [this](int, int) {
                  for (const auto& [linha, coluna, n] : CaixasAnuladasDevolucao(42, 44, 47, 2, 94, 102, 82, 120, 5, 20, 116, 142))
                      e.rd.Imp(linha, coluna, QString(n, QLatin1Char('*')));
                  Rodape();
                  e.rd.Novapagina();
                  e.CabecalhoNota(true);
              })
    {
        e.etiqueta = kEtiqueta;
        // The after-print block tags the invoice's update alone.
        e.etiquetaAtualizacoes = true;
        e.etiquetaSequencia = false;
    }

    // The invoices are read before the print dialog.
    void AbreSelecao() { e.AbreCabecalho(); }

    void Executa()
    {
        e.Executa([this] {
            e.CabecalhoNota();
            Corpo();
            ObservacoesIcms();
            e.TotaisTransporteVolumes();
            e.rd.Imp(47, 128, TTrabalhoEdicao::DocumentoTransportadora(e.Texto("TIPO_PESSOA_TRANSP"), e.Texto("CGC_TRANSPORTADORA")));
            TributosEObservacoes();
            e.Classificacoes();
            Rodape();
        });
    }

private:
    // The lines of one row of the items query: an item's row and its description's further
    // lines; a body remark's lines (one per carriage return); an item without a product
    // code takes its line and prints nothing.
    std::vector<TLinhaCorpo> Linhas(const TQuery& q) const
    {
        std::vector<TLinhaCorpo> r;
        if (TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")).isEmpty()) {
            const QString obs = TextoCampo(q, QStringLiteral("OBSERVACAO_CORPO"));
            if (obs.isEmpty()) return {TLinhaCorpo{}};
            QStringList partes = SubstituiTexto(obs, QStringLiteral("\n"), QString()).split(QLatin1Char('\r'));
            if (partes.size() > 1 && partes.last().isEmpty()) partes.removeLast();
            for (const QString& p : partes) r.push_back({1, p, 0, false});
            return r;
        }
        const QStringList fatias = FatiasDescricaoItem(TextoCampo(q, QStringLiteral("DESCRICAO")), 40, 5);
        r.push_back({14, fatias.first(), NumeroCampo(q, QStringLiteral("VALOR_TOTAL")), true});
        for (qsizetype i = 1; i < fatias.size(); ++i) r.push_back({14, fatias[i], 0, false});
        return r;
    }

    void Item(const TQuery& q, int r)
    {
        auto ce = [](const QString& t, int n) { return TFormatoEdicao::CompletaEspacos(t, n); };
        const bool kg = TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")) == QLatin1String("KG");
        const double quantidade = NumeroCampo(q, QStringLiteral("QUANTIDADE"));
        e.rd.Imp(r, 2, ce(TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")), 7));
        if (kg) e.rd.Imp(r, 58, ce(FormatFloat(QStringLiteral("00#.###"), quantidade), 7));
        e.rd.Imp(r, 70, TextoCampo(q, QStringLiteral("Codigo_Classificacao")).left(4));
        e.rd.Imp(r, 77, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
        e.rd.Imp(r, 85, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3));
        if (!kg && quantidade != 0) e.rd.Imp(r, 94, ce(FormatFloat(QStringLiteral("00#.###"), quantidade), 7));
        if (kg) e.rd.Imp(r, 91, ce(FormatFloat(QStringLiteral("#,###,###.000"), NumeroCampo(q, QStringLiteral("PESO"))), 12));
        e.rd.Imp(r, 106, ce(FormatFloat(QStringLiteral("###,###,##0.0000"), NumeroCampo(q, QStringLiteral("VALOR_UNITARIO"))), 10));
        e.rd.Imp(r, 126, ce(TFormatoEdicao::Valor2(NumeroCampo(q, QStringLiteral("VALOR_TOTAL"))), 10));
        e.rd.Imp(r, 140, FormatFloat(QStringLiteral("#0.0"), NumeroCampo(q, QStringLiteral("ICMS"))));
        e.rd.Imp(r, 146, FormatFloat(QStringLiteral("#0.0"), NumeroCampo(q, QStringLiteral("IPI"))));
        e.rd.Imp(r, 150, ce(TFormatoEdicao::Valor2(NumeroCampo(q, QStringLiteral("IPI_VALOR"))), 8));
    }

    void Corpo()
    {
        auto q = TTrabalhoEdicao::NovaConsulta(SqlItensGorlanta());
        q->ParamByName(QStringLiteral("SEQ_NOTA")).AsFloat(e.Valor("SEQUENCIAL_NOTA_SAIDA"));
        q->Open();
        // The sheets are counted from every line the body will take, so the folio and the
        // last form's place follow the lines the items and remarks really print.
        std::vector<double> totais;
        for (q->First(); !q->Eof(); q->Next())
            for (const TLinhaCorpo& l : Linhas(*q)) totais.push_back(l.total);
        folhas.Inicia(totais);
        for (q->First(); !q->Eof(); q->Next())
            for (const TLinhaCorpo& l : Linhas(*q)) {
                folhas.AntesDaLinha();
                if (l.item) Item(*q, folhas.linha);
                // Body-remark rows print as the row holds them; descriptions come converted.
                if (l.coluna > 0 && !l.texto.isEmpty()) e.rd.Imp(folhas.linha, l.coluna, l.texto);
                folhas.DepoisDaLinha(l.total);
            }
    }

    void ObservacoesIcms()
    {
        int linha = 37;
        auto q = Consulta(e.SqlObservacoesIcms(), {{"sequencial_nota", e.Valor("SEQUENCIAL_NOTA_SAIDA")}});
        for (q->First(); !q->Eof(); q->Next()) {
            const QString t = JuntaLinhas(TextoCampo(*q, QStringLiteral("OBSERVACAO")));
            for (int i = 0; i < 3; ++i)
                if (!t.mid(i * 152, 152).isEmpty()) e.rd.Imp(linha++, 1, t.mid(i * 152, 152));
        }
    }

    void TributosEObservacoes()
    {
        auto q = Consulta(e.SqlTributos(), {{"SEQUENCIAL_NOTA_SAIDA", e.Valor("SEQUENCIAL_NOTA_SAIDA")}});
        if (!q->Eof()) e.rd.Imp(54, 2, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
        e.linha = 54;
        e.Tributos();
        if (e.linha != 54) ++e.linha;
        if (e.Cabecalho().FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).IsNull()) return;
        const QString t = JuntaLinhas(ConverteTextoASCII(e.Texto("OBSERVACOES_ADICIONAIS")));
        if (t.size() <= 78) {
            e.rd.Imp(e.linha, 1, t);
            return;
        }
        e.rd.Imp(e.linha, 1, t.left(79));
        for (int inicio : {79, 158, 237})
            if (t.size() > inicio) e.rd.Imp(++e.linha, 1, t.mid(inicio, 79));
        if (t.size() > 316 && e.linha < 59) e.rd.Imp(++e.linha, 1, t.mid(316, 79));
    }

    void Rodape()
    {
        e.rd.Imp(63, 40, e.Texto("NOME_CLIENTE").left(60));
        e.rd.Imp(63, 105, QStringLiteral("Valor Total: ") + FormatFloat(QStringLiteral("###,###,##0.00"), e.Valor("VALOR_TOTAL")));
        e.rd.ImpF(63, 144, e.NumeroFormatado(), expandido);
    }

    TEdicaoNotaAvulsa e;
    TFolhasContinuadas folhas;
};

} // namespace

void ImpressaoNotaAvulsaGorlanta(TComponent* owner, TRDprint* impressora)
{
    static const TLayoutNotaAvulsa layout = LayoutGorlanta();
    ExecutaAposDialogo<TEdicaoGorlanta>(owner, impressora, layout);
}
