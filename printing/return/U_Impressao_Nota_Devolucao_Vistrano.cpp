// The Vistrano return form: 72 lines of 83 columns at six per inch, after the return browse
// screen's print dialog and the set-up dialog. The item lines come from the sales order
// behind each returned invoice, with the discount and SUFRAMA lines; 11 rows on every form,
// after a carried-in line too (its carried-out line then falls on row 37, where the
// authorisation text follows it); a discount line adds its value to the carried total, the
// SUFRAMA line nothing. Every form has its
// head and the receipt stub; the last one the totals, carrier, returned invoices and the
// returned invoice's fiscal observations.
#include "platform/core/Format.h"
#include "printing/common/FormatoEdicao.h"
#include "printing/return/DevolucaoPedidoFolhas.h"
#include "printing/return/ImpressaoNotaDevolucao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <algorithm>
#include <tuple>

namespace {

// Reads the notes of the ICMS groups behind one outgoing invoice's products, matched on the
// order's category and the region of the customer's state. The cut to 450 characters and the
// removal of carriage returns come before DISTINCT, so two notes that differ only after that point
// print once. In Oracle an empty string is null, so the RTRIM test drops notes made of blanks.
const QString kObservacoesFiscais = QStringLiteral(
    " SELECT DISTINCT REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,450),CHR(13),'') OBSERVACAO\n"
    "   FROM NORVA_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS, NORVA_MAT.ESTADO ESTADO, NORVA_VEN.ITEM_SAIDA_PRODUTO ITEM_SAIDA_PRODUTO,\n"
    "        NORVA_MAT.NOTA_SAIDA NOTA_SAIDA, NORVA_VEN.PEDIDO PEDIDO, NORVA_FIN.CLIENTE CLIENTE, NORVA_VEN.PRODUTO PRODUTO\n"
    "  WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "    AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA\n"
    "    AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO\n"
    "    AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
    "    AND ESTADO.UF = CLIENTE.UF\n"
    "    AND NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO\n"
    "    AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
    "    AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "    AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
    "    AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL");

TLayoutNotaDevolucao LayoutVistrano()
{
    TLayoutNotaDevolucao l;
    l.linhas = 72, l.colunas = 83, l.lpp = Seis, l.fonte = S10cpp, l.setup = true;
    l.limite = 0;
    // UltimaFolha works out the first observation row from this block with its own literals, 60
    // and 61, so moving these rows means changing those too.
    l.linhaReferencias = 59, l.ultimaLinhaReferencias = 62, l.colunaReferencias = 2;
    return l;
}

// The voided boxes of a closed form: row, column, stars.
std::vector<std::tuple<int, int, int>> AnuladasVistrano()
{
    // Rows 47 and 49 are where UltimaFolha prints the totals, and 52, 54 and 56 where it prints
    // the carrier and volumes. A value moved there needs its stars moved here.
    return TDevolucaoPedidoFolhas::Caixas({47, 49}, {2, 20, 36, 50, 67}, 10,
                                          {{52, 2, 20}, {52, 53, 10}, {52, 63, 2}, {52, 67, 10}, {54, 2, 20}, {54, 44, 20}, {54, 63, 2},
                                           {54, 67, 10}, {56, 2, 2}, {56, 15, 10}, {56, 33, 10}, {56, 44, 10}, {56, 57, 10}, {56, 71, 10}});
}

QString FolioVistrano(int folha, int folhas)
{
    // Both numbers are padded to two digits: form 2 of 3 reads "Folha 02 / 03".
    return QStringLiteral("Folha ") + FormatFloat(QStringLiteral("00"), folha) + QStringLiteral(" / ") + FormatFloat(QStringLiteral("00"), folhas);
}

// The item lines come through the base class, and this class supplies what is particular to the
// form: head, row cells, the foot of a continued form and the foot of the last one. FechaFolha and
// UltimaFolha fill the same boxes, one with stars and the other with values, and both end with the
// stub.
class TDevolucaoVistrano : public TDevolucaoPedidoFolhas {
public:
    explicit TDevolucaoVistrano(TEdicaoNotaDevolucao& e) : TDevolucaoPedidoFolhas(e, Regras(11, 0, 24)) {}

private:
    void FechaFolha(int folha, int folhas) override
    {
        // Built on the first continued form and kept for the rest of the program, as the boxes do
        // not depend on the invoice.
        static const auto anuladas = AnuladasVistrano();
        e_.rd.Imp(37, 8, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        Anula(anuladas);
        // This is the position of the last form's folio, which has no suffix: of two forms the
        // first reads "Folha 01 / 02 - Continua..." and the second "Folha 02 / 02".
        e_.rd.Imp(65, 13, FolioVistrano(folha, folhas) + QStringLiteral(" - Continua..."));
        Canhoto();
    }

    // The returned invoice the fiscal observations are read for: the first row's.
    void AntesDasLinhas(TQuery& q) override
    {
        // With no rows the number stays 0, and the observations query is then bound to 0.
        q.First();
        notaSaida_ = q.Eof() ? 0 : NumeroCampo(q, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    }

    void Cabecalho() override
    {
        e_.rd.Imp(6, 61, QStringLiteral("XX"));
        e_.rd.ImpF(6, 70, Numero(), expandido);
        // At 17 characters per inch 40 characters take about 24 columns of the 10 per inch grid,
        // so a text from column 2 ends near column 26, before the code at 28. Check the cut
        // whenever the font or a column changes.
        e_.rd.ImpF(11, 2, e_.Texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        e_.rd.ImpF(11, 28, TFormatoEdicao::CodigoNatureza(e_.Texto("CODIGO_NATUREZA_OPERACAO")), comp20);
        e_.rd.ImpF(14, 2, e_.Texto("RAZAO_SOCIAL_CLIENTE").left(94), comp17);
        e_.rd.Imp(14, 53, DocumentoCliente());
        e_.rd.Imp(14, 73, e_.Texto("DATA_EMISSAO"));
        e_.rd.ImpF(16, 2, e_.Texto("ENDERECO_CLIENTE").left(77), comp17);
        e_.rd.ImpF(16, 49, e_.Texto("BAIRRO_CLIENTE").left(23), comp17);
        e_.rd.Imp(16, 62, e_.Texto("CEP_CLIENTE"));
        e_.rd.Imp(16, 73, e_.Texto("DATA_ENTRADA"));
        e_.rd.Imp(18, 2, e_.Texto("CIDADE_CLIENTE"));
        e_.rd.ImpF(18, 38, e_.Texto("FONE_CLIENTE"), comp17);
        e_.rd.Imp(18, 49, e_.Texto("UF_CLIENTE"));
        e_.rd.Imp(18, 53, InscricaoCliente());
    }

    // Prints one row of the query on form row r. A row without CODIGO_PRODUTO is a text line, such
    // as the discount, and gets neither quantity, unit price nor ICMS rate.
    void Linha(const TQuery& q, int r) override
    {
        auto texto = [&q](const char* c) { return TextoCampo(q, QString::fromLatin1(c)); };
        auto valor = [&q](const char* c) { return NumeroCampo(q, QString::fromLatin1(c)); };
        auto imp = [this, r](int coluna, const QString& t) { e_.rd.ImpF(r, coluna, t, comp12); };
        auto ce = [](const QString& t, int n) { return TEdicaoNotaDevolucao::CompletaEspacos(t, n); };
        const bool produto = !texto("CODIGO_PRODUTO").isEmpty();
        const bool kg = texto("CODIGO_UNIDADE_MEDIDA") == QLatin1String("KG");
        if (produto) {
            imp(2, ce(FormatFloat(QStringLiteral("#####"), valor("CODIGO_PRODUTO")), 5));
            // An item sold by KG shows its weight in the quantity cell, so its quantity goes after
            // the description, which is cut to 20 characters to make room. With QUANTIDADE 12 and
            // PESO 300, the 12 follows the name and the 300 stands in column 45.
            imp(8, kg ? texto("DESCRICAO_PRODUTO").left(20) + QStringLiteral(" - ") + FormatFloat(QStringLiteral("00#.###"), valor("QUANTIDADE"))
                      : texto("DESCRICAO_PRODUTO").left(27));
        } else {
            imp(8, texto("DESCRICAO_PRODUTO").left(50));
        }
        imp(31, texto("CODIGO_NATUREZA_OPERACAO").left(25));
        imp(36, texto("CLASSIFICACAO_FISCAL").left(4));
        imp(40, texto("CODIGO_SITUACAO_TRIBUTARIA"));
        imp(44, texto("CODIGO_UNIDADE_MEDIDA").left(2));
        if (produto) {
            imp(45, ce(FormatFloat(QStringLiteral("##,###.000"), valor(kg ? "PESO" : "QUANTIDADE")), 12));
            imp(55, ce(TEdicaoNotaDevolucao::Valor2(valor("VALOR_UNITARIO")), 9));
        }
        // A text line prints a total only when the field holds one, so a null leaves the cell
        // blank instead of showing a zero. A product prints its total in either case.
        if (produto || !q.FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).IsNull())
            imp(65, ce(TEdicaoNotaDevolucao::Valor2(valor("VALOR_TOTAL_PRODUTO")), 10));
        // The SUFRAMA test reads the invoice, not the row, so it removes the rate from all the
        // items at once.
        if (produto && e_.Texto("SUFRAMA").isEmpty()) imp(76, FormatFloat(QStringLiteral("#0"), valor("ALIQUOTA_ICMS")));
    }

    // The stub carries the whole invoice's total even on a form that continues, not a running sum
    // of the rows printed so far.
    void Canhoto()
    {
        e_.rd.ImpF(69, 24, e_.Texto("RAZAO_SOCIAL_CLIENTE").left(60), comp17);
        e_.rd.Imp(69, 57, TEdicaoNotaDevolucao::CompletaEspacos(FormatFloat(QStringLiteral("#0.00"), e_.Valor("VALOR_TOTAL")), 10));
        e_.rd.ImpF(69, 71, Numero(), expandido);
    }

    // The totals are read from the invoice's own fields and are not added up from the printed
    // rows.
    void UltimaFolha() override
    {
        auto ce10 = [](double v) { return TEdicaoNotaDevolucao::CompletaEspacos(TEdicaoNotaDevolucao::Valor2(v), 10); };
        e_.rd.Imp(47, 3, ce10(e_.Valor("BASE_ICMS")));
        e_.rd.Imp(47, 20, ce10(e_.Valor("IMPOSTO_ICMS")));
        e_.rd.Imp(47, 70, ce10(e_.Valor("TOTAL_PRODUTOS")));
        e_.rd.Imp(49, 3, ce10(e_.Valor("FRETE")));
        e_.rd.Imp(49, 36, ce10(e_.Valor("DESPESAS_ACESSORIAS")));
        e_.rd.Imp(49, 50, ce10(e_.Valor("VALOR_TOTAL_IPI")));
        e_.rd.Imp(49, 70, ce10(e_.Valor("VALOR_TOTAL")));
        e_.rd.Imp(52, 2, e_.Texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        e_.rd.Imp(52, 50, e_.Texto("TIPO_FRETE"));
        e_.rd.ImpF(52, 53, e_.Texto("PLACA_VEICULO"), comp12);
        e_.rd.Imp(52, 65, TTrabalhoEdicao::DocumentoTransportadora(QStringLiteral("J"), e_.Texto("CGC_TRANSPORTADORA")));
        e_.rd.Imp(54, 2, e_.Texto("ENDERECO_TRANSPORTADORA"));
        e_.rd.Imp(54, 44, e_.Texto("CIDADE_TRANSPORTADORA"));
        e_.rd.Imp(54, 63, e_.Texto("UF_TRANSPORTADORA"));
        e_.rd.Imp(54, 66, e_.Texto("INSCRICAO_ESTADUAL_TRANSP"));
        e_.rd.Imp(56, 6, e_.Texto("QUANTIDADE_VOLUMES"));
        e_.rd.Imp(56, 19, e_.Texto("ESPECIE_VOLUMES"));
        auto peso = [](double v) { return TEdicaoNotaDevolucao::CompletaEspacos(FormatFloat(QStringLiteral("###.00"), v), 10); };
        // The gross weight is printed only when Estrangeiro() holds, the net weight in both cases.
        if (Estrangeiro()) e_.rd.Imp(56, 56, peso(e_.Valor("PESO_BRUTO")));
        e_.rd.Imp(56, 70, peso(e_.Valor("PESO_LIQUIDO")));
        if (folhas_.Folhas() > 1) e_.rd.Imp(65, 13, FolioVistrano(folhas_.Folhas(), folhas_.Folhas()));
        e_.Referencias();
        // The observations start below the returned invoices (three at most).
        auto notas = Consulta(e_.SqlReferencias(), {{"ID_DEVOLUCAO_CLIENTE", e_.Valor("ID_DEVOLUCAO_CLIENTE")}});
        int listadas = 0;
        // Counts the returned invoices again to learn how far their list reaches, stopping at
        // three. With none the observations start on row 60, with one on row 62 and with three on
        // row 64.
        for (notas->First(); !notas->Eof() && listadas < 3; notas->Next()) ++listadas;
        int linha = listadas == 0 ? 60 : 61 + listadas;
        // The observations appear only when the products' total differs from the ICMS base. The
        // comparison is exact, so a difference of one cent is enough.
        if (e_.Valor("TOTAL_PRODUTOS") != e_.Valor("BASE_ICMS")) {
            auto q = Consulta(kObservacoesFiscais, {{"SEQUENCIAL_NOTA_SAIDA", notaSaida_}});
            for (q->First(); !q->Eof(); q->Next()) {
                // ImprimeObservacoes: slices of 70, three at most; nothing past the page.
                const QString t = JuntaLinhas(TextoCampo(*q, QStringLiteral("OBSERVACAO")));
                // The row counter runs on from one observation to the next, so the page limit
                // holds for all of them together. A text of 150 characters takes three rows of 70,
                // 70 and 10, one of 60 takes a single row because empty slices use none, and
                // nothing after character 210 is printed.
                for (int i = 0; i < 3 && linha <= 72; ++i)
                    if (!t.mid(i * 70, 70).isEmpty()) e_.rd.ImpF(linha++, 2, t.mid(i * 70, 70), comp17);
            }
        }
        Canhoto();
    }

    // Set by AntesDasLinhas and read by UltimaFolha, so the item query must have been visited
    // before the last form is closed.
    double notaSaida_ = 0;
};

} // namespace

void ImpressaoNotaDevolucaoVistrano(TComponent* owner, TRDprint* impressora)
{
    static const TLayoutNotaDevolucao layout = LayoutVistrano();
    TEdicaoNotaDevolucao e(owner, impressora, layout);
    // The user confirms once, before the job opens; a cancelled dialog prints and writes nothing.
    if (!TTrabalhoEdicao::ConfirmaDialogo(owner)) return;
    // The sort goes by position in the select list: the eleventh column, rows without a value
    // last, then the first column. Inserting a column ahead of the eleventh changes the order of
    // the rows, and with it which returned invoice comes first for the observations.
    TDevolucaoPedidoFolhas::Configura(e, QStringLiteral("\nORDER BY 11 NULLS LAST, 1 "));
    // The form object is built inside the callback, so its invoice number starts at 0 each time
    // the callback runs.
    e.Executa([&e] { TDevolucaoVistrano(e).Imprime(); });
}
