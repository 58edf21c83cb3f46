// The Torvisca loose-invoice form: 96 lines of 175 columns at eight per inch through the
// spooler, after the loose-invoice screen's print dialog, to the preview. A goods band of
// 10 lines from line 31 (each ICMS remark of the invoice leaves a blank line there) and a
// services band of 5 from line 45 with a retained-tax line under each taxed service; the
// body and ICMS remarks below the goods, totals, carrier (line 67), volumes, additional
// remarks and the foot on the last page, the foot on every page.
#include "platform/core/Format.h"
#include "platform/print/RDprint.h"
#include "printing/loose/AvulsaFaixas.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "printing/loose/U_Nota_Avulsa.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

TLayoutNotaAvulsa LayoutTorvisca()
{
    TLayoutNotaAvulsa l;
    l.pagina = {96, 175, Oito, S20cpp, true, true, true};
    l.horaSaida = false, l.substituicao = false, l.empresaEmitente = false, l.entidadeExterna = true, l.vendaOrgaoPublico = true;
    l.limite = 0;
    l.marca = {4, 110};
    l.numeros = {{{4, 155}, TFonte()}};
    l.naturezaDescricao = {11, 2}, l.naturezaCodigo = {11, 62};
    l.nome = {15, 2}, l.documento = {15, 110}, l.emissao = {15, 151};
    l.endereco = {17, 2}, l.bairro = {17, 90}, l.cep = {17, 130}, l.saida = {17, 151};
    l.cidade = {20, 2}, l.fone = {20, 75}, l.uf = {20, 103}, l.inscricao = {20, 115};
    return l;
}

TRegrasFaixas FaixasTorvisca()
{
    TRegrasFaixas r;
    r.linhaBens = 31, r.linhaServicos = 45;
    r.capacidadeBens = 10, r.capacidadeServicos = 5, r.retencao = 12, r.larguraServico = 27;
    return r;
}

std::vector<std::tuple<int, int, int>> CaixasTorvisca()
{
    std::vector<std::tuple<int, int, int>> r;
    for (int linha : {60, 63})
        for (auto c : CaixasLinhaFaixa(linha, {3, 40, 77, 115, 145}, 10)) r.push_back(c);
    r.insert(r.end(), {{67, 3, 20}, {67, 89, 2}, {67, 105, 10}, {67, 124, 2}, {67, 135, 10}, {69, 3, 20}, {69, 75, 20}, {69, 124, 2}, {69, 135, 10},
                       {72, 3, 2}});
    for (auto c : CaixasLinhaFaixa(72, {30, 45, 75, 105, 150}, 10)) r.push_back(c);
    return r;
}

// The invoice's goods and, after them, one row per ICMS remark of the invoice (no kind,
// nothing carried), each keeping a blank line of the goods band.
QString SqlBensTorvisca(const QString& remarks)
{
    QString bens = SqlItensFaixa(QString(), 'P', true);
    bens.replace(QStringLiteral("      CF.Codigo_Classificacao, P.Classificacao_Fiscal"),
                 QStringLiteral("      CF.Codigo_Classificacao CODIGO_CLASSIFICACAO, P.Classificacao_Fiscal, NULL OBSERVACOES_CORPO"));
    bens.remove(QStringLiteral("\nORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO"));
    // the remarks query's own parameter takes the goods' name
    QString observacoes = remarks;
    observacoes.replace(QStringLiteral(":sequencial_nota"), QStringLiteral(":SEQ_NOTA"));
    return bens + QStringLiteral("\n UNION ALL\n SELECT NULL, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, R.OBSERVACAO\n"
                                 "   FROM (") +
           observacoes + QStringLiteral(") R");
}

class TEdicaoTorvisca : public TEdicaoComp12Faixa {
public:
    TEdicaoTorvisca(TComponent* owner, TRDprint* impressora, const TLayoutNotaAvulsa& layout)
        : TEdicaoComp12Faixa(owner, impressora, layout, FaixasTorvisca())
    {
    }

    // The invoices are read before the print dialog.
    void AbreSelecao() { e.AbreCabecalho(); }

private:
    void Formulario() override
    {
        e.rd.OpcoesPreview.BotaoImprimir = Ativo;
        // Only an invoice printed with the preview switched off is marked.
        e.marcaSoForaDaPrevia = true;
        const double seq = e.Valor("SEQUENCIAL_NOTA_SAIDA");
        auto bens = Consulta(SqlBensTorvisca(SqlObservacoesTorvisca()), {{"SEQ_NOTA", seq}});
        auto servicos = Consulta(SqlItensFaixa(QString(), 'S', true), {{"SEQ_NOTA", seq}});
        e.CabecalhoNota();
        Parcelas();
        Itens(*bens, *servicos);
        Observacoes();
        Totais();
        Rodape();
    }

    // Two titles a line from line 25, every title of the invoice.
    void Parcelas() { ParcelasPorLinhaFaixa(e, 25, {90, 149}, {52, 120}); }

    void Itens(TQuery& bens, TQuery& servicos)
    {
        TEdicaoComp12Faixa::Itens(bens, servicos, [this](const TQuery& bens, const QString& d, double total) {
            if (TextoCampo(bens, QStringLiteral("TIPO")) != QLatin1String("I")) {
                // a remark row keeps its line, prints nothing and is not a goods line
                TBemFaixa b;
                b.total = total;
                b.conta = false;
                return b;
            }
            return Bem27Faixa(d, total, TextoCampo(bens, QStringLiteral("CODIGO_PRODUTO")),
                              {{87, TextoCampo(bens, QStringLiteral("CODIGO_CLASSIFICACAO")).left(4)},
                               {93, TextoCampo(bens, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))},
                               {100, TextoCampo(bens, QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3)},
                               {69, DireitaFaixa(FormatFloat(QStringLiteral("##,###.000"), NumeroCampo(bens, QStringLiteral("PESO"))), 12)},
                               {103, DireitaFaixa(FormatFloat(QStringLiteral("00#.###"), NumeroCampo(bens, QStringLiteral("QUANTIDADE"))), 7)},
                               {122, DireitaFaixa(ValorFaixa(NumeroCampo(bens, QStringLiteral("VALOR_UNITARIO"))), 9)},
                               {145, DireitaFaixa(ValorFaixa(total), 10)},
                               {160, FormatFloat(QStringLiteral("#0"), NumeroCampo(bens, QStringLiteral("ICMS")))}},
                              1, 11, [this](int linha, int coluna, const QString& t) { e.rd.Imp(linha, coluna, t); });
        });
    }

    // The body remarks in lines of 150 and each ICMS remark in lines of 145, from the
    // goods band's next line.
    void Observacoes()
    {
        auto imprime = [this](const QString& texto, int largura) {
            QString resto = JuntaLinhas(texto);
            while (!resto.trimmed().isEmpty()) {
                e.rd.Imp(faixas.linhaBens++, 1, resto.left(largura));
                resto.remove(0, largura);
            }
        };
        imprime(e.Texto("OBSERVACOES_CORPO"), 150);
        auto q = Consulta(SqlObservacoesTorvisca(), {{"sequencial_nota", e.Valor("SEQUENCIAL_NOTA_SAIDA")}});
        for (q->First(); !q->Eof(); q->Next()) imprime(TextoCampo(*q, QStringLiteral("OBSERVACAO")), 145);
    }

    void Totais()
    {
        const double seq = e.Valor("SEQUENCIAL_NOTA_SAIDA");
        auto v = [](double x) { return DireitaFaixa(ValorFaixa(x), 10); };
        e.rd.Imp(60, 3, v(e.Valor("BASE_ICMS")));
        e.rd.Imp(60, 40, v(e.Valor("IMPOSTO_ICMS")));
        e.rd.Imp(60, 145, v(TotalFaixa(SqlTotalProdutosFaixa(), "valor_total_produto", seq)));
        e.rd.Imp(63, 3, v(e.Valor("FRETE")));
        e.rd.Imp(63, 60, v(e.Valor("DESPESAS_ACESSORIAS")));
        e.rd.Imp(63, 110, v(e.Valor("VALOR_TOTAL_IPI")));
        e.rd.Imp(63, 145, v(e.Valor("VALOR_TOTAL")));
        TransporteFaixa(e, {{67, 2}, {67, 89}, {67, 105}, {67, 135}, {69, 2}, {69, 75}, {69, 124}, {69, 135}, {72, 6}, {72, 30}, {72, 50}});
        e.rd.Imp(72, 90, FormatFloat(QStringLiteral("###.00"), e.Valor("PESO_BRUTO")));
        e.rd.Imp(72, 150, FormatFloat(QStringLiteral("###.00"), e.Valor("PESO_LIQUIDO")));
        if (!e.Cabecalho().FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).IsNull()) {
            const QString t = JuntaLinhas(e.Texto("OBSERVACOES_ADICIONAIS"));
            e.rd.Imp(82, 26, t.left(60));
            if (t.size() > 60) e.rd.Imp(83, 26, t.mid(60, 60));
        }
    }

    // The frame's ICMS remarks with this form's change tag.
    QString SqlObservacoesTorvisca() const
    {
        QString sql = e.SqlObservacoesIcms();
        sql.replace(QStringLiteral(" SELECT V.OBSERVACAO FROM ( "), QStringLiteral("SELECT /*PRG#7962*/ V.OBSERVACAO FROM ( "));
        return sql;
    }

    void Rodape()
    {
        e.rd.Imp(90, 80, e.Texto("NOME_FANTAZIA"));
        e.rd.Imp(90, 132, e.Texto("PLACA_VEICULO"));
        e.rd.Imp(90, 151, e.NumeroFormatado());
    }

    // The page is left (the bands' engine filled the services and carried the totals):
    // its boxes voided, its foot, the next page and the head again.
    void ImprimeServicosNota() override
    {
        AnulaCaixasFaixa(e.rd, faixas, CaixasTorvisca());
        Rodape();
        e.rd.Novapagina();
        e.CabecalhoNota(true);
        e.rd.Imp(20, 152, FormatDateTime(QStringLiteral("hh:nn:ss"), DataServidor()));
    }

};

} // namespace

void ImpressaoNotaAvulsaTorvisca(TComponent* owner, TRDprint* impressora)
{
    static const TLayoutNotaAvulsa layout = LayoutTorvisca();
    ExecutaAposDialogo<TEdicaoTorvisca>(owner, impressora, layout);
}
