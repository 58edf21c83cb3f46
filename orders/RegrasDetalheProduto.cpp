/*
 * Checks an order line before its shipping criteria or indirect-export notes are accepted, and
 * works out the figures behind those checks. Each check takes the line from the product detail's
 * current row, fetches totals by the line's key and compares them; a mismatch shows a message and
 * aborts the operation in progress. Figures not carried by the row, such as the unit type or
 * average weight, are looked up in the stored line. The product detail must have set its edit
 * state, old quantity and order quantity before a criterion is posted. Reservation arithmetic is
 * kept apart from the database, as plain functions over numbers.
 */
#include "orders/RegrasDetalheProduto.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/core/Format.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include <cmath>

namespace {
inline QString SubCampo(const char* c) { return QString::fromLatin1(c); }
// Shows up to three decimals and drops trailing zeros, so 12.50 reads 12.5 and 3 reads 3 in the
// messages.
QString SubNumero(double v) { return FormatFloat(QStringLiteral("0.###"), v); }
// A field the line's query may lack: its value, else the other field's, else 0.
double SubCampoLinha(TQuery& q, const char* campo, const char* senao = nullptr)
{
    // A field that exists but is null gives 0 here; the alternative field is tried when the first
    // is absent from the query, not when it is empty.
    if (const TField* f = q.FindField(SubCampo(campo))) return f->IsNull() ? 0 : f->AsFloat();
    // The inner call passes no second name, so the search ends after at most two fields.
    return senao ? SubCampoLinha(q, senao) : 0;
}
// The line's measure type, 'U' or 'P' (the order's item query shows them as "UN" and "KG"):
// the line's own field, else the stored line's.
QString SubTipoUnidade(TQuery& linha)
{
    // The display texts are turned back into the stored codes, since the callers compare with 'U'
    // and 'P'. Another non-empty text passes through unchanged, and an empty one falls to the
    // lookup below.
    if (const TField* f = linha.FindField(SubCampo("TIPO_UNIDADE_MEDIDA"))) {
        const QString t = f->AsString();
        if (t == QLatin1String("UN")) return QStringLiteral("U");
        if (t == QLatin1String("KG")) return QStringLiteral("P");
        if (!t.isEmpty()) return t;
    }
    auto q = Consulta(QStringLiteral("select tipo_unidade_medida from norva_ven.item_pedido where sequencial_item_pedido = :sequencial_item_pedido"),
                      {{"sequencial_item_pedido", Variant(NumeroCampo(linha, SubCampo("SEQUENCIAL_ITEM_PEDIDO")))}});
    // A line not yet in the table yields an empty text, which matches neither 'U' nor 'P': the
    // criteria check then skips the line, and the export check treats it as not sold by weight.
    return q->IsEmpty() ? QString() : TextoCampo(*q, SubCampo("TIPO_UNIDADE_MEDIDA"));
}
} // namespace

namespace subdialogo {

// These members are defined here, where TUpdateSQL is a complete type; the header just declares
// it, and destroying a unique_ptr to an incomplete type would not compile there.
GravacaoDaLinha::GravacaoDaLinha() = default;
GravacaoDaLinha::GravacaoDaLinha(GravacaoDaLinha&&) noexcept = default;
GravacaoDaLinha& GravacaoDaLinha::operator=(GravacaoDaLinha&&) noexcept = default;
GravacaoDaLinha::~GravacaoDaLinha() = default;

// Builds the insert, update and delete statements for both queries and attaches them. The queries
// receive raw pointers, so the result must outlive their use; moving it is fine because the
// unique_ptrs hand over the same heap objects, whose addresses do not change.
GravacaoDaLinha ConfiguraGravacaoDaLinha(TF_DigitacaoPedidoDetalheProduto& produto)
{
    GravacaoDaLinha g;
    g.criterios = std::make_unique<TUpdateSQL>();
    g.criterios->InsertSQL.Text(QStringLiteral(
        "insert into /*PRG#270*/ NORVA_VEN.CRITERIO_EXPEDICAO\n"
        "  (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, CRITERIO, DATA_INICIAL, DATA_FINAL, NUMERO_LOTE, QUANTIDADE, USUARIO_CRIACAO)\n"
        "values\n"
        "  (:ID_CRITERIO_EXPEDICAO, :SEQUENCIAL_ITEM_PEDIDO, :CRITERIO, :DATA_INICIAL, :DATA_FINAL, :NUMERO_LOTE, :QUANTIDADE, :USUARIO_CRIACAO)"));
    // The row is found by the key's old value, and neither the key nor the order line is in the
    // set list, so a change cannot move a criterion to another line.
    g.criterios->ModifySQL.Text(QStringLiteral(
        "update /*PRG#270*/ NORVA_VEN.CRITERIO_EXPEDICAO\n"
        "   set CRITERIO = :CRITERIO, DATA_INICIAL = :DATA_INICIAL, DATA_FINAL = :DATA_FINAL, NUMERO_LOTE = :NUMERO_LOTE,\n"
        "       QUANTIDADE = :QUANTIDADE, USUARIO_CRIACAO = :USUARIO_CRIACAO\n"
        " where ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO"));
    g.criterios->DeleteSQL.Text(
        QStringLiteral("delete from /*PRG#270*/ NORVA_VEN.CRITERIO_EXPEDICAO where ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO"));
    g.exportacao = std::make_unique<TUpdateSQL>();
    g.exportacao->InsertSQL.Text(QStringLiteral(
        "insert into /*PRG#270*/ NORVA_VEN.ITEM_PEDIDO_EXPORTACAO\n"
        "  (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE)\n"
        "values\n"
        "  (:ID_ITEM_PEDIDO_EXPORTACAO, :SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :QUANTIDADE_EXPORTADA, :NUMERO_RE)"));
    // The order line and CODIGO_MATERIAL are written at insertion and left out of the update.
    g.exportacao->ModifySQL.Text(QStringLiteral(
        "update /*PRG#270*/ NORVA_VEN.ITEM_PEDIDO_EXPORTACAO\n"
        "   set SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE_EXPORTADA = :QUANTIDADE_EXPORTADA, NUMERO_RE = :NUMERO_RE\n"
        " where ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO"));
    g.exportacao->DeleteSQL.Text(
        QStringLiteral("delete from /*PRG#270*/ NORVA_VEN.ITEM_PEDIDO_EXPORTACAO where ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO"));
    produto.Q_CriterioExpedicao->CachedUpdates(true);
    produto.Q_CriterioExpedicao->UpdateObject(g.criterios.get());
    produto.Q_ItemPedidoExportacao->CachedUpdates(true);
    produto.Q_ItemPedidoExportacao->UpdateObject(g.exportacao.get());
    return g;
}

// The two terms of the sum exclude each other: the first is zero as soon as a composition exists,
// the second is zero without one. Ten units of a product made of 2 and 3 components give 0 + 10*2
// + 10*3 = 50; the same ten units without a composition give 10 + 0. A line sold by weight gives 0
// either way.
double QuantidadePedidoCriterio(double sequencialItemPedido)
{
    // A product without a composition counts the line's units; a composed one, the units of
    // each of its components.
    auto q = Consulta(QStringLiteral("select /*PRG#270*/ case when not exists (select 1 from norva_ven.composicao c\n"
                                     "                                          where c.sequencial_produto = i.sequencial_produto)\n"
                                     "                         then decode(i.tipo_unidade_medida, 'U', i.quantidade, 0) else 0 end\n"
                                     "     + nvl((select sum(decode(i.tipo_unidade_medida, 'U', i.quantidade, 0) * c.quantidade)\n"
                                     "              from norva_ven.composicao c where c.sequencial_produto = i.sequencial_produto), 0) QUANTIDADE\n"
                                     "  from norva_ven.item_pedido i where i.sequencial_item_pedido = :sequencial_item_pedido"),
                      {{"sequencial_item_pedido", Variant(sequencialItemPedido)}});
    return q->IsEmpty() ? 0 : NumeroCampo(*q, SubCampo("QUANTIDADE"));
}

double TotalCriteriosGravados(double sequencialItemPedido)
{
    // For a line not sold by unit the decode has no default and yields null, which sum ignores and
    // nvl turns into 0. An aggregate without grouping returns one row even when no criteria exist,
    // hence no test for an empty result.
    auto q = Consulta(QStringLiteral("select /*PRG#270*/ nvl(sum(decode(i.tipo_unidade_medida, 'U', c.quantidade)), 0) TOTAL\n"
                                     "  from norva_ven.criterio_expedicao c, norva_ven.item_pedido i\n"
                                     " where c.sequencial_item_pedido = i.sequencial_item_pedido\n"
                                     "   and i.sequencial_item_pedido = :sequencial_item_pedido"),
                      {{"sequencial_item_pedido", Variant(sequencialItemPedido)}});
    return NumeroCampo(*q, SubCampo("TOTAL"));
}

QString MensagemQuantidadeCriterio(double total, double quantidadePedido)
{
    return QString::fromUtf8("Quantidade do critério(") + SubNumero(total) + QStringLiteral(") deve ser menor ou igual a quantidade do Pedido(") +
           SubNumero(quantidadePedido) + QStringLiteral(")!!") + QStringLiteral("\n\n") +
           QString::fromUtf8("Obs: Aqui é considerado a quantidade da composição do produto.");
}

void VerificaQuantidadeCriterio(double gravado, bool alterando, int pesoAnterior, double quantidadeEditor, double quantidadePedido)
{
    // When a criterion is changed, its old quantity is already inside the stored sum and has to
    // come out first. With 30 stored and a criterion going from 10 to 25, the total is 30 - 10 +
    // 25 = 45, refused against 40 units and accepted against 45, since equality passes.
    const double total = gravado - (alterando ? pesoAnterior : 0) + quantidadeEditor;
    if (total > quantidadePedido) Recusa(MensagemQuantidadeCriterio(total, quantidadePedido), mtWarning);
}

// Runs before the post, so the values set here go out with the record. The fields are filled
// before the quantity check, and a refusal therefore leaves them changed in the row still being
// edited.
void CriterioExpedicaoAntesDeGravar(TF_DigitacaoPedidoDetalheProduto& produto)
{
    TQuery& c = *produto.Q_CriterioExpedicao;
    c.FieldByName(SubCampo("USUARIO_CRIACAO")).AsString(UsuarioAtual());
    const bool producao = produto.RBDataProducao->Checked(), validade = produto.RbDataValidade->Checked();
    // Dates and batch exclude each other; clearing the other side keeps a criterion switched from
    // one kind to the other from storing leftovers.
    if (producao || validade) {
        c.FieldByName(SubCampo("NUMERO_LOTE")).Clear();
    } else {
        c.FieldByName(SubCampo("DATA_INICIAL")).Clear();
        c.FieldByName(SubCampo("DATA_FINAL")).Clear();
    }
    // With neither date option checked the criterion counts as batch, 'L'. This must agree with
    // the clearing above, which takes the same branch.
    c.FieldByName(SubCampo("CRITERIO")).AsString(producao ? QStringLiteral("P") : validade ? QStringLiteral("V") : QStringLiteral("L"));
    // The limit is counted in units, so lines sold by weight are posted without it.
    if (SubTipoUnidade(*produto.MainTable) != QLatin1String("U")) return;
    const double linha = NumeroCampo((*produto.MainTable), SubCampo("SEQUENCIAL_ITEM_PEDIDO"));
    VerificaQuantidadeCriterio(TotalCriteriosGravados(linha), produto.situacao_alteracao == 1, produto.peso_anterior,
                               NumeroCampo(c, SubCampo("QUANTIDADE")), produto.quantidade_pedido);
}

// Each side is rounded to a whole number before subtracting: 10.4 and 3.6 leave 10 - 4 = 6, not 7.
// An over-reserved line gives a negative result, for which the distribution below reserves
// nothing.
double FaltaReservar(double quantidadeLinha, double totalReservado) { return std::round(quantidadeLinha) - std::round(totalReservado); }

// The result follows the order of the input and may be shorter, so entry n belongs to pallet n.
// With 10 to reserve and pallets of 6, 3 and 5, it returns 6, 3 and 1.
std::vector<double> DistribuiReservaPallet(double faltam, const std::vector<double>& disponiveis)
{
    std::vector<double> reservas;
    for (double d : disponiveis) {
        if (faltam <= 0) break;
        reservas.push_back(d <= faltam ? d : faltam);
        // The pallet's full rounded quantity is taken off even when less was reserved: after the
        // last partial one, 1 - 5 = -4 ends the loop at the next pass.
        faltam -= std::round(d);
    }
    return reservas;
}

double PesoMedioGravado(double sequencialItemPedido)
{
    auto q = Consulta(QStringLiteral("select /*PRG#270*/ nvl(it.peso_medio_estoque,pr.peso_liquido) PESO_MEDIO\n"
                                     "  from norva_ven.item_pedido it, norva_ven.produto pr\n"
                                     " where pr.sequencial_produto = it.sequencial_produto and it.sequencial_item_pedido = :sequencial_item_pedido"),
                      {{"sequencial_item_pedido", Variant(sequencialItemPedido)}});
    return q->IsEmpty() ? 0 : NumeroCampo(*q, SubCampo("PESO_MEDIO"));
}

double ExportadoArredondado(double sequencialItemPedido)
{
    // A line without export notes gives 0 rather than null, so a line with a quantity is refused
    // as exporting too little.
    auto q = Consulta(QStringLiteral("select /*PRG#270*/ nvl(round(sum(ipl.quantidade_exportada),3), 0) EXPORTADO\n"
                                     "  from norva_ven.item_pedido_exportacao ipl where ipl.sequencial_item_pedido = :sequencial_item_pedido"),
                      {{"sequencial_item_pedido", Variant(sequencialItemPedido)}});
    return NumeroCampo(*q, SubCampo("EXPORTADO"));
}

QString MensagemQuantidadeExportada(bool maior, double exportado, double quantidadeLinha)
{
    const char* const inicio =
        maior ? "Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade do item do Pedido! Quantidade exportada:"
              : "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item do Pedido! Quantidade exportada:";
    return QString::fromUtf8(inicio) + SubNumero(exportado) + QStringLiteral(", Quantidade do pedido:") + SubNumero(quantidadeLinha) +
           QStringLiteral(".  Por Favor verifique!");
}

void VerificaQuantidadeExportada(double exportado, double quantidadeLinha, TF_DigitacaoPedidoDetalheProduto* produto)
{
    const double diferenca = exportado - quantidadeLinha;
    if (diferenca == 0) return;
    // The order matters: Abort leaves the function and stops the caller's operation, so message
    // and focus come first. Without a product detail the focus step is skipped.
    MessageDlg(MensagemQuantidadeExportada(diferenca > 0, exportado, quantidadeLinha), mtError, mbOK);
    if (produto) produto->FocaEditAposMensagem();
    Abort();
}

} // namespace subdialogo

void validaQuantidadeExpIndireta(TF_DigitacaoPedidoDetalheProduto& produto)
{
    // The check applies when the user can see both the export tab and the invoice group; otherwise
    // the notes are left unchecked.
    if (!produto.tabExportacao->TabVisible() || !produto.gbNotaEntradaReferenciada->Visible()) return;
    // The order is the product detail's owner's current order.
    auto* detalhe = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(produto.Owner());
    // An owner of another type, or one without an order query, ends the check silently, as does a
    // closed order.
    if (!detalhe || !detalhe->MainTable || NumeroCampo(*detalhe->MainTable, SubCampo("FECHADO")) != 0) return;
    TQuery& i = (*produto.MainTable);
    const double linha = NumeroCampo(i, SubCampo("SEQUENCIAL_ITEM_PEDIDO"));
    const bool quilos = SubTipoUnidade(i) == QLatin1String("P");
    double media = SubCampoLinha(i, "PESO_MEDIO");
    // The stored weight is fetched when the row has none or shows 0, and not for weight lines,
    // which do not use it.
    if (!quilos && media == 0) media = subdialogo::PesoMedioGravado(linha);
    // The comparison is made in kilos. A weight line gives its quantity directly; 10 units at an
    // average of 12.5 give 125.
    const double quantidade = quilos ? NumeroCampo(i, SubCampo("QUANTIDADE")) : SubCampoLinha(i, "QUANTIDADE_ITEM", "QUANTIDADE") * media;
    subdialogo::VerificaQuantidadeExportada(subdialogo::ExportadoArredondado(linha), quantidade, &produto);
}
