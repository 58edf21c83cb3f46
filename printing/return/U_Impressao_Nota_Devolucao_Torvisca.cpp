// The Torvisca return form: 96 lines of 175 columns at eight per inch, in the preview
// window after the set-up dialog. The item lines come from the sales order behind each
// returned invoice, with the discount lines and, for a customer whose SUFRAMA code the
// order category validates on the returned invoice's date, the SUFRAMA line. 15 rows a
// form: a full form closes with "A TRANSPORTAR", its boxes voided and its folio, the next
// one repeats the head and opens with "DE TRANSPORTE". A discount line adds its value to
// the carried total, the SUFRAMA line nothing.
#include "platform/core/Format.h"
#include "printing/common/FormatoEdicao.h"
#include "printing/return/DevolucaoPedidoFolhas.h"
#include "printing/return/ImpressaoNotaDevolucao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <tuple>

namespace {

// Lays out a return taken from sales orders by filling in the steps of TDevolucaoPedidoFolhas. The
// derived class supplies the head, one item line, the closing of a full form and the contents of
// the last one, each at fixed coordinates; paging and carried totals are left to the base class.
// The entry point has Configura prepare the edition first and then prints inside Executa. The
// number goes on each form twice, in the head and at the foot, and the folio appears when there is
// more than one form.
TLayoutNotaDevolucao LayoutTorvisca()
{
    TLayoutNotaDevolucao l;
    l.linhas = 96, l.colunas = 175, l.lpp = Oito, l.fonte = S20cpp, l.setup = true, l.preview = true;
    l.limite = 0;
    l.linhaReferencias = 50, l.ultimaLinhaReferencias = 56, l.colunaReferencias = 2;
    return l;
}

// The voided boxes of a closed form: row, column, stars.
std::vector<std::tuple<int, int, int>> AnuladasTorvisca()
{
    // Rows 60 and 63 share five columns of ten stars each; the other boxes are listed one by one.
    // These are the totals, carrier and volume rows that UltimaFolha fills, so a box that moves
    // there moves here too.
    return TDevolucaoPedidoFolhas::Caixas({60, 63}, {3, 40, 77, 115, 145}, 10,
                                          {{67, 3, 20}, {67, 89, 2}, {67, 105, 10}, {67, 124, 2}, {67, 135, 10}, {69, 3, 20}, {69, 75, 20},
                                           {69, 124, 2}, {69, 135, 10}, {72, 3, 2}, {72, 30, 10}, {72, 45, 10}, {72, 75, 10}, {72, 105, 10},
                                           {72, 150, 10}});
}

// Pads both numbers to two digits: form 2 of 3 gives 02 / 03.
QString FolioTorvisca(int folha, int folhas)
{
    return FormatFloat(QStringLiteral("00"), folha) + QStringLiteral(" / ") + FormatFloat(QStringLiteral("00"), folhas);
}

class TDevolucaoTorvisca : public TDevolucaoPedidoFolhas {
public:
    explicit TDevolucaoTorvisca(TEdicaoNotaDevolucao& e) : TDevolucaoPedidoFolhas(e, Regras(15, 0, 31)) {}

private:
    // Reached when a form is full and another follows, so the folio needs no test here, unlike on
    // the last form.
    void FechaFolha(int folha, int folhas) override
    {
        static const auto anuladas = AnuladasTorvisca();
        Anula(anuladas);
        e_.rd.Imp(89, 153, FolioTorvisca(folha, folhas));
        e_.rd.Imp(90, 151, Numero());
    }

    void Cabecalho() override
    {
        e_.rd.Imp(4, 125, QStringLiteral("XX"));
        e_.rd.Imp(4, 155, Numero());
        e_.rd.Imp(11, 2, e_.Texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        e_.rd.Imp(11, 62, TFormatoEdicao::CodigoNatureza(e_.Texto("CODIGO_NATUREZA_OPERACAO")));
        e_.rd.Imp(15, 2, e_.Texto("RAZAO_SOCIAL_CLIENTE"));
        // The document and, further down, the state registration come from base class methods
        // instead of plain head fields.
        e_.rd.Imp(15, 110, DocumentoCliente());
        e_.rd.Imp(15, 151, e_.Texto("DATA_EMISSAO"));
        e_.rd.Imp(17, 2, e_.Texto("ENDERECO_CLIENTE"));
        e_.rd.Imp(17, 90, e_.Texto("BAIRRO_CLIENTE"));
        e_.rd.Imp(17, 130, e_.Texto("CEP_CLIENTE"));
        e_.rd.Imp(17, 151, e_.Texto("DATA_ENTRADA"));
        e_.rd.Imp(20, 2, e_.Texto("CIDADE_CLIENTE"));
        e_.rd.Imp(20, 75, e_.Texto("FONE_CLIENTE"));
        e_.rd.Imp(20, 103, e_.Texto("UF_CLIENTE"));
        e_.rd.Imp(20, 115, InscricaoCliente());
    }

    // A row without a product code is a discount or SUFRAMA line: it skips the code, weight,
    // quantity, unit value and ICMS rate.
    void Linha(const TQuery& q, int r) override
    {
        auto texto = [&q](const char* c) { return TextoCampo(q, QString::fromLatin1(c)); };
        auto valor = [&q](const char* c) { return NumeroCampo(q, QString::fromLatin1(c)); };
        const bool produto = !texto("CODIGO_PRODUTO").isEmpty();
        if (produto) e_.rd.Imp(r, 1, TEdicaoNotaDevolucao::CompletaEspacos(FormatFloat(QStringLiteral("#####"), valor("CODIGO_PRODUTO")), 5));
        // A line without a product may take 50 characters, up to column 60, which stops short of
        // the weight column at 69.
        e_.rd.Imp(r, 11, texto("DESCRICAO_PRODUTO").left(produto ? 27 : 50));
        e_.rd.Imp(r, 87, texto("CLASSIFICACAO_FISCAL").left(4));
        e_.rd.Imp(r, 93, texto("CODIGO_SITUACAO_TRIBUTARIA"));
        e_.rd.Imp(r, 100, texto("CODIGO_UNIDADE_MEDIDA").left(2));
        if (produto) {
            e_.rd.Imp(r, 69, TEdicaoNotaDevolucao::CompletaEspacos(FormatFloat(QStringLiteral("##,###.000"), valor("PESO")), 12));
            e_.rd.Imp(r, 103, TEdicaoNotaDevolucao::CompletaEspacos(FormatFloat(QStringLiteral("##,###.000"), valor("QUANTIDADE")), 12));
            e_.rd.Imp(r, 122, TEdicaoNotaDevolucao::CompletaEspacos(TEdicaoNotaDevolucao::Valor2(valor("VALOR_UNITARIO")), 9));
        }
        // A null value on a line without a product leaves the column blank; a product's value is
        // printed in any case.
        if (produto || !q.FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).IsNull())
            e_.rd.Imp(r, 145, TEdicaoNotaDevolucao::CompletaEspacos(TEdicaoNotaDevolucao::Valor2(valor("VALOR_TOTAL_PRODUTO")), 10));
        // Depends on the customer's SUFRAMA code in the head, not on the line: any code there
        // hides the rate on all products.
        if (produto && e_.Texto("SUFRAMA").isEmpty()) e_.rd.Imp(r, 160, FormatFloat(QStringLiteral("#0"), valor("ALIQUOTA_ICMS")));
    }

    void UltimaFolha() override
    {
        const struct {
            int linha, coluna;
            const char* campo;
        } valores[] = {{60, 3, "BASE_ICMS"}, {60, 40, "IMPOSTO_ICMS"},        {60, 145, "TOTAL_PRODUTOS"}, {63, 3, "FRETE"},
                       {63, 40, "DESPESAS_ACESSORIAS"}, {63, 110, "VALOR_TOTAL_IPI"}, {63, 145, "VALOR_TOTAL"}};
        for (const auto& v : valores) e_.rd.Imp(v.linha, v.coluna, TEdicaoNotaDevolucao::CompletaEspacos(TEdicaoNotaDevolucao::Valor2(e_.Valor(v.campo)), 10));
        const struct {
            int linha, coluna;
            const char* campo;
        } textos[] = {{67, 2, "RAZAO_SOCIAL_TRANSPORTADORA"}, {67, 89, "TIPO_FRETE"},           {67, 105, "PLACA_VEICULO"},
                      {69, 2, "ENDERECO_TRANSPORTADORA"},     {69, 75, "CIDADE_TRANSPORTADORA"}, {69, 124, "UF_TRANSPORTADORA"},
                      {69, 135, "INSCRICAO_ESTADUAL_TRANSP"}, {72, 6, "QUANTIDADE_VOLUMES"},     {72, 30, "ESPECIE_VOLUMES"}};
        for (const auto& t : textos) e_.rd.Imp(t.linha, t.coluna, e_.Texto(t.campo));
        e_.rd.Imp(67, 135, TTrabalhoEdicao::DocumentoTransportadora(QStringLiteral("J"), e_.Texto("CGC_TRANSPORTADORA")));
        // The gross weight is printed only when Estrangeiro() holds, the net weight in both cases.
        if (Estrangeiro()) e_.rd.Imp(72, 90, TEdicaoNotaDevolucao::CompletaEspacos(FormatFloat(QStringLiteral("###.00"), e_.Valor("PESO_BRUTO")), 10));
        e_.rd.Imp(72, 150, TEdicaoNotaDevolucao::CompletaEspacos(FormatFloat(QStringLiteral("###.00"), e_.Valor("PESO_LIQUIDO")), 10));
        // On the last form both numbers are the form count, as in 03 / 03; a return on one form
        // carries no folio.
        if (folhas_.Folhas() > 1) e_.rd.Imp(89, 153, FolioTorvisca(folhas_.Folhas(), folhas_.Folhas()));
        e_.Referencias();
        e_.rd.Imp(90, 151, Numero());
    }

};

} // namespace

void ImpressaoNotaDevolucaoTorvisca(TComponent* owner, TRDprint* impressora)
{
    static const TLayoutNotaDevolucao layout = LayoutTorvisca();
    TEdicaoNotaDevolucao e(owner, impressora, layout);
    // Sets e up, so it has to come before Executa.
    TDevolucaoPedidoFolhas::Configura(e, QString());
    e.Executa([&e] { TDevolucaoTorvisca(e).Imprime(); });
}
