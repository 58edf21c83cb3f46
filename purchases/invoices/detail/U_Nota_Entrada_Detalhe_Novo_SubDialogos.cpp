// What the detail window gives the order and freight dialogs that edit its link lists: the
// delivered-order links are written as they are posted, and a new link of either list belongs
// to the invoice shown.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_SubDialogos_p.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {

QString OrdemCompraEntregueInclusao()
{
    return QStringLiteral(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)\n"
        "VALUES (:SEQUENCIAL_NOTA_ENTRADA, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA)");
}

QString OrdemCompraEntregueAlteracao()
{
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ NORVA_MAT.ORDEM_COMPRA_ENTREGUE\n"
        "   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA\n"
        "   AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA");
}

QString OrdemCompraEntregueExclusao()
{
    return QStringLiteral(
        "DELETE /*PRG #1754*/ FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA\n"
        "   AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA");
}

QString SequencialFreteNota()
{
    return QStringLiteral("SELECT /*PRG #1754*/ NORVA_MAT.SQ_FRETE_NOTA_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL ");
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::LigaSubDialogos()
{
    Upd_Ordem_Compra_Entregue.Name(QStringLiteral("Upd_Ordem_Compra_Entregue"));
    Upd_Ordem_Compra_Entregue.InsertSQL.Text(OrdemCompraEntregueInclusao());
    Upd_Ordem_Compra_Entregue.ModifySQL.Text(OrdemCompraEntregueAlteracao());
    Upd_Ordem_Compra_Entregue.DeleteSQL.Text(OrdemCompraEntregueExclusao());
    Q_Ordem_Compra_Entregue.CachedUpdates(true);
    Q_Ordem_Compra_Entregue.UpdateObject(&Upd_Ordem_Compra_Entregue);
    Q_Ordem_Compra_Entregue.AfterInsert = [this](TDataSet* d) { Q_Ordem_Compra_EntregueAfterInsert(d); };
    Q_Frete_Nota.AfterInsert = [this](TDataSet* d) { Q_Frete_NotaAfterInsert(d); };
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterInsert(TDataSet*)
{
    Q_Ordem_Compra_Entregue.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Chave());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaAfterInsert(TDataSet*)
{
    auto q = Consulta(SequencialFreteNota());
    Q_Frete_Nota.FieldByName(QStringLiteral("SEQUENCIAL_FRETE_NOTA_ENTRADA")).Value(q->FieldByName(QStringLiteral("SEQUENCIAL")).Value());
    Q_Frete_Nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_FRETE")).Value(Chave());
}

namespace NotaEntradaSubDialogos {

TField& CampoNota(const char* campo)
{
    if (!F_Nota_Entrada_Detalhe_Novo || !F_Nota_Entrada_Detalhe_Novo->MainTable)
        throw EDatabaseError(QStringLiteral("Nota de entrada não informada."));
    return F_Nota_Entrada_Detalhe_Novo->MainTable->FieldByName(QLatin1String(campo));
}

double Numero(const Variant& v)
{
    if (v.IsNullOrEmpty()) return 0;
    if (v.IsString()) {
        bool ok = false;
        const double n = v.ToString().trimmed().toDouble(&ok);
        return ok ? n : 0;
    }
    return v.ToDouble();
}

double NumeroCampo(const TDataSet* d, const char* campo)
{
    const TField* f = d ? d->FindField(QLatin1String(campo)) : nullptr;
    return f ? Numero(f->Value()) : 0;
}

Variant Pesquisa2(const QString& sql, int resultado, int campo, int operador, const std::vector<std::pair<QString, Variant>>& valores)
{
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    for (const auto& [nome, valor] : valores) F_PesquisaGlobal2->Vincula(nome, valor);
    return F_PesquisaGlobal2->Open(sql, resultado, campo, operador, pgWordSearch);
}

} // namespace NotaEntradaSubDialogos
