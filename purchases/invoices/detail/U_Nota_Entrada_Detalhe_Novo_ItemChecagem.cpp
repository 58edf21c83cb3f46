// Two checks of an item that the item window calls directly: the item's cost distribution
// against its value, and the warehouse of the item.
#include "platform/core/Decimal.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// SUM without GROUP BY gives one row even when no line matches, and NVL turns the empty total into
// 0, so the caller can read both columns without testing for an empty result. The sum covers the
// lines of one material in one warehouse of the invoice.
const char* const kSqlRateioItem =
    "SELECT /*PRG #1754*/ NVL(SUM(VALOR),0) TOTAL, SUM(nvl(QUANTIDADE_OS_MANUTENCAO,0)) QUANTIDADE_OS_MANUTENCAO FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA \n"
    " WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
    "  and  codigo_material = :codigo_material\n"
    "  and  codigo_almoxarifado = :codigo_almoxarifado";

// A row comes back only when the warehouse belongs to the company and has a stock record for the
// material. E.ativo is selected rather than filtered on, so that an inactive pairing can be told
// apart from a missing one.
const char* const kSqlValidaAlmoxarifado =
    "SELECT /*PRG# 1707*/ A.Nome, A.Codigo_Almoxarifado, E.ativo \n"
    "  FROM NORVA_MAT.v_Almoxarifado A, norva_mat.estoque E \n"
    " WHERE codigo_empresa = :codigo_empresa \n"
    "   AND A.codigo_almoxarifado = E.codigo_almoxarifado \n"
    "   AND E.codigo_material = :codigo_material \n"
    "   AND A.codigo_almoxarifado = :codigo_almoxarifado ";

QString Simples(double v) { return Decimal::FromDouble(v).ToString(); }
} // namespace

// The result is not simply whether the amounts agree: a differing total warns and still returns
// true, while false comes from the silent XML case or from a service-order quantity that differs.
// An item without merchandise value always returns true.
bool TF_Nota_Entrada_Detalhe_Novo::Verifica_RateioItem()
{
    TQuery& item = Q_Item_Entrada;
    TF_Nota_Entrada_Detalhe_Item_Novo* janela = F_Nota_Entrada_Detalhe_Item_Novo;
    // The distribution's keys: those the item window's list was opened with, else the item's.
    const TDataSet& chaves = janela && janela->Q_Objeto_Custo_Empenho.Active() ? static_cast<const TDataSet&>(janela->Q_Objeto_Custo_Empenho)
                                                                               : static_cast<const TDataSet&>(item);
    // A key that reads 0 in the window's list is taken from the item instead. When the item is
    // already the source, the second read is skipped.
    auto chave = [&](const char* c) {
        const double v = NumeroCampo(chaves, QLatin1String(c));
        return v != 0 || &chaves == &item ? v : NumeroCampo(item, QLatin1String(c));
    };
    auto rateio = Consulta(QString::fromUtf8(kSqlRateioItem), {{"sequencial_nota_entrada", Variant(chave("SEQUENCIAL_NOTA_ENTRADA"))},
                                                              {"codigo_material", Variant(chave("codigo_material"))},
                                                              {"codigo_almoxarifado", Variant(chave("codigo_almoxarifado"))}});
    const QString formato = QStringLiteral("##,###,###,##0.00");
    // Both sides are compared as text in this one format, so differences below a cent don't count:
    // 100.004 and 100 give the same text.
    const QString textoRateio = FormatFloat(formato, NumeroCampo(*rateio, QStringLiteral("TOTAL")));
    auto n = [&item](const char* c) { return Decimal::FromDouble(NumeroCampo(item, QLatin1String(c))); };
    auto nota = [this](const char* c) { return Decimal::FromDouble(NumeroCampo(*MainTable, QLatin1String(c))); };
    if (!n("valor_mercadoria").IsZero()) {
        // With a total of 1000, an applicable discount of 50, freight 30, expenses 20, no ICMS ST
        // and 15 of retained ST, the value is 1015. With an ICMS ST of 12 the retained 15 stays
        // out and the value is 1000.
        Decimal valor = n("VALOR_TOTAL");
        if (nota("Descontos") > Decimal() && nota("Total_produtos") + nota("valor_servico") > Decimal()) valor -= n("DESCONTO_NOTA");
        valor += n("VALOR_FRETE") + n("DESPESAS_ACESSORIAS");
        if (!(n("VALOR_ICMS_ST") > Decimal())) valor += n("VALOR_ICMS_ST_RETIDO");
        // A zero total gives an empty text, which can't equal the formatted sum, so such an item
        // counts as differing even when its distribution is 0.
        const QString textoItem = n("VALOR_TOTAL").IsZero() ? QString() : FormatFloat(formato, valor.ToDouble());
        if (textoRateio != textoItem) {
            // With the XML window on screen and no import running, the difference is reported by
            // the result alone, without a message.
            if (F_Dados_XML_Novo && F_Dados_XML_Novo->Showing() && !ImportandoNota) return false;
            MessageDlg(QStringLiteral("O total do rateio custo ( ") + textoRateio + QStringLiteral(" ) não confere com o ") + QStringLiteral("\r\n") +
                           QStringLiteral("valor da nota ( ") + textoItem + QStringLiteral(" ) !"),
                       mtWarning, {mbOK}, 0);
            return true;
        }
        const double quantidadeOs = NumeroCampo(*rateio, QStringLiteral("QUANTIDADE_OS_MANUTENCAO"));
        // Reached only once the totals agree. If the item's converted quantity is 10 and the
        // orders add up to 8, the error is shown and the result is false.
        if (NumeroCampo(item, QStringLiteral("QUANTIDADE_CONVERSAO")) != quantidadeOs && NumeroCampo(*MainTable, QStringLiteral("EXIGE_OS_MNT_APLICACAO_DIRETA")) == 1 &&
            TextoCampo(*MainTable, QStringLiteral("SITUACAO")) != QLatin1String("F")) {
            MessageDlg(QStringLiteral("A quantidade ( ") + Simples(quantidadeOs) + QStringLiteral(" ) da ordem de serviço na distribuição não confere com a ") +
                           QStringLiteral("\r\n") + QStringLiteral("quantidade do item ( ") + Simples(NumeroCampo(item, QStringLiteral("QUANTIDADE_CONVERSAO"))) +
                           QStringLiteral(" ) ! Por Favor verifique!"),
                       mtError, {mbOK}, 0);
            return false;
        }
        return true;
    }
    // There is no value to compare here, so rows in the window's open list are enough for the
    // warning, whatever they add up to.
    if (janela && janela->Q_Objeto_Custo_Empenho.Active() && !janela->Q_Objeto_Custo_Empenho.IsEmpty())
        MessageDlg(QStringLiteral("O total do rateio custo ( ") + textoRateio + QStringLiteral(" ) não confere com o ") + QStringLiteral("\r\n") +
                       QStringLiteral("valor da nota ( 0,00 ) !"),
                   mtWarning, {mbOK}, 0);
    return true;
}

// Returns the warehouse's name when it is active for the material; otherwise it shows the error
// itself and returns an empty text, so a caller needs no message of its own.
QString TF_Nota_Entrada_Detalhe_Novo::ValidaAlmoxarifado(double almoxarifado, double empresa, double material)
{
    auto q = Consulta(QString::fromUtf8(kSqlValidaAlmoxarifado),
                      {{"codigo_empresa", Variant(empresa)}, {"codigo_material", Variant(material)}, {"codigo_almoxarifado", Variant(almoxarifado)}});
    if (!q->IsEmpty() && NumeroCampo(*q, QStringLiteral("ativo")) != 0) return TextoCampo(*q, QStringLiteral("Nome"));
    // A row that got this far is inactive; no row means that the company or the material doesn't
    // match.
    if (!q->IsEmpty())
        MessageDlg(QStringLiteral("Operação não permitida! Almoxarifado ") + Simples(almoxarifado) + QStringLiteral(" desativado para o Material ") +
                       Simples(material) + QStringLiteral("! Verifique o cadastro de Materiais!"),
                   mtError, {mbOK}, 0);
    else
        MessageDlg(QStringLiteral("ATENÇÃO: O almoxarifado ") + Simples(almoxarifado) + QStringLiteral(" não pertence a empresa ") + Simples(empresa) +
                       QStringLiteral(", ou não pertence ao material ") + Simples(material) + QStringLiteral("! Por favor, verifique! "),
                   mtError, {mbOK}, 0);
    return QString();
}
