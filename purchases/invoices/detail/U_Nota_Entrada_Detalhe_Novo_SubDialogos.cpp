// What the detail window gives the order, freight and other-tax dialogs that edit its lists: the
// delivered-order links and the other taxes are written as they are posted, and a new row of
// each list belongs to the invoice shown.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_SubDialogos_p.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {

// The three bound columns are the whole link between an invoice and an order.
// Q_Ordem_Compra_EntregueAfterInsert fills only the invoice key, so the order's year and number
// must be in the row before it is posted.
QString OrdemCompraEntregueInclusao()
{
    return QStringLiteral(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)\n"
        "VALUES (:SEQUENCIAL_NOTA_ENTRADA, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA)");
}

QString OrdemCompraEntregueAlteracao()
{
    // The row is found by the values it had before the edit (the OLD_ parameters), because the
    // statement sets the same three columns it searches by. With the new values in the WHERE,
    // changing an order number from 10 to 11 would look for 11 and update nothing.
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ NORVA_MAT.ORDEM_COMPRA_ENTREGUE\n"
        "   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA\n"
        "   AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA");
}

QString OrdemCompraEntregueExclusao()
{
    // Only the OLD_ values are used, so a row edited and then deleted is still found by what the
    // table holds.
    return QStringLiteral(
        "DELETE /*PRG #1754*/ FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA\n"
        "   AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA");
}

// The other taxes are rows of the tax table of taxation kind 1; a value left empty is stored as 0.
QString OutraTributacaoInclusao()
{
    // The key is bound, not drawn here: Q_Outra_TributacaoAfterInsert has already taken it from
    // the sequence and put it in the row.
    return QStringLiteral(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.TRIBUTACAO_ENTRADA\n"
        "  (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA,\n"
        "   IMPOSTO_CREDITADO, CODIGO_NATUREZA_OPERACAO, DESTACADO, ID_TIPO_RETENCAO_IRRF, LIBERADO_IMPOSTO_CREDITADO)\n"
        "VALUES\n"
        "  (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, 1, NVL(:BASE_CALCULO, 0), NVL(:ALIQUOTA, 0),\n"
        "   NVL(:IMPOSTO_CREDITADO, 0), :CODIGO_NATUREZA_OPERACAO, :DESTACADO, :ID_TIPO_RETENCAO_IRRF, :LIBERADO_IMPOSTO_CREDITADO)");
}

QString OutraTributacaoAlteracao()
{
    // The taxation kind and CODIGO_NATUREZA_OPERACAO are not among the columns set, so an existing
    // row keeps the ones it was inserted with.
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ NORVA_MAT.TRIBUTACAO_ENTRADA\n"
        "   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO,\n"
        "       BASE_CALCULO = NVL(:BASE_CALCULO, 0), ALIQUOTA = NVL(:ALIQUOTA, 0), IMPOSTO_CREDITADO = NVL(:IMPOSTO_CREDITADO, 0),\n"
        "       DESTACADO = :DESTACADO, ID_TIPO_RETENCAO_IRRF = :ID_TIPO_RETENCAO_IRRF, LIBERADO_IMPOSTO_CREDITADO = :LIBERADO_IMPOSTO_CREDITADO\n"
        " WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
}

QString OutraTributacaoExclusao()
{
    return QStringLiteral(
        "DELETE /*PRG #1754*/ FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
}

QString SequencialTributacao()
{
    // Each run consumes a number, even when the new row is then cancelled, so gaps in the keys are
    // normal. The alias SEQUENCIAL is the name the insert handler reads.
    return QStringLiteral("SELECT /*PRG #1754*/ NORVA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL ");
}

QString SequencialFreteNota()
{
    return QStringLiteral("SELECT /*PRG #1754*/ NORVA_MAT.SQ_FRETE_NOTA_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL ");
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::LigaSubDialogos()
{
    // Each update object gets its three statements before it is attached to its query. The
    // parameter names in them match the query's column names, with OLD_ for the value before the
    // edit, so renaming a column means changing the statements too.
    Upd_Ordem_Compra_Entregue.Name(QStringLiteral("Upd_Ordem_Compra_Entregue"));
    Upd_Ordem_Compra_Entregue.InsertSQL.Text(OrdemCompraEntregueInclusao());
    Upd_Ordem_Compra_Entregue.ModifySQL.Text(OrdemCompraEntregueAlteracao());
    Upd_Ordem_Compra_Entregue.DeleteSQL.Text(OrdemCompraEntregueExclusao());
    Q_Ordem_Compra_Entregue.CachedUpdates(true);
    Q_Ordem_Compra_Entregue.UpdateObject(&Upd_Ordem_Compra_Entregue);
    Q_Ordem_Compra_Entregue.AfterInsert = [this](TDataSet* d) { Q_Ordem_Compra_EntregueAfterInsert(d); };
    // The freight list receives only its insert handler here; no update object is attached to it
    // in this method.
    Q_Frete_Nota.AfterInsert = [this](TDataSet* d) { Q_Frete_NotaAfterInsert(d); };
    Upd_Outra_Tributacao.Name(QStringLiteral("Upd_Outra_Tributacao"));
    Upd_Outra_Tributacao.InsertSQL.Text(OutraTributacaoInclusao());
    Upd_Outra_Tributacao.ModifySQL.Text(OutraTributacaoAlteracao());
    Upd_Outra_Tributacao.DeleteSQL.Text(OutraTributacaoExclusao());
    Q_Outra_Tributacao.CachedUpdates(true);
    Q_Outra_Tributacao.UpdateObject(&Upd_Outra_Tributacao);
    Q_Outra_Tributacao.AfterInsert = [this](TDataSet* d) { Q_Outra_TributacaoAfterInsert(d); };
}

// Runs as soon as a row is added, before the user types, so the dialog opens on a row that already
// has its key, its invoice and its defaults.
void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterInsert(TDataSet*)
{
    auto c = [this](const char* n) -> TField& { return Q_Outra_Tributacao.FieldByName(QLatin1String(n)); };
    auto q = Consulta(SequencialTributacao());
    c("SEQUENCIAL_TRIBUTACAO_ENTRADA").Value(q->FieldByName(QStringLiteral("SEQUENCIAL")).Value());
    c("SEQUENCIAL_NOTA_ENTRADA").Value(Chave());
    // The operation code is suggested from the window's edit; when that is blank the column is
    // left untouched rather than set to an empty text.
    const QString cfop = Edit1->Text().trimmed();
    if (!cfop.isEmpty()) c("CODIGO_NATUREZA_OPERACAO").AsString(cfop);
    // A new tax starts with DESTACADO at 1 and its credit not released (0); both can still be
    // changed before the post.
    c("DESTACADO").AsFloat(1);
    c("LIBERADO_IMPOSTO_CREDITADO").AsFloat(0);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterInsert(TDataSet*)
{
    Q_Ordem_Compra_Entregue.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Chave());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaAfterInsert(TDataSet*)
{
    auto q = Consulta(SequencialFreteNota());
    Q_Frete_Nota.FieldByName(QStringLiteral("SEQUENCIAL_FRETE_NOTA_ENTRADA")).Value(q->FieldByName(QStringLiteral("SEQUENCIAL")).Value());
    // Here the invoice's key goes into SEQUENCIAL_NOTA_FRETE, not into SEQUENCIAL_NOTA_ENTRADA as
    // in the other two lists.
    Q_Frete_Nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_FRETE")).Value(Chave());
}
