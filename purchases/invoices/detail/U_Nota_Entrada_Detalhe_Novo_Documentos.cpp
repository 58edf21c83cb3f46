// What the purchase-invoice detail window does with the rows its small dialogs edit: the asset
// history (a key of its own, the asset checked again before the row is posted) and the
// attachments (a key of their own, the chosen file's bytes stored after the row).
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/os/Files.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Documentos_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace NotaEntradaDetalheSQL {

QString GravaArquivoAnexo()
{
    return QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA_ANEXOS\n"
                          "   SET ARQUIVO = :ARQUIVO\n"
                          " WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_NOTA_ENTRADA_ANEXOS");
}

} // namespace NotaEntradaDetalheSQL

void TF_Nota_Entrada_Detalhe_Novo::LigaListasDocumentos()
{
    Q_HistoricoEquip.AfterInsert = [this](TDataSet* d) { Q_HistoricoEquipAfterInsert(d); };
    Q_HistoricoEquip.BeforePost = [this](TDataSet* d) { Q_HistoricoEquipBeforePost(d); };
    Q_NotaEntradaAnexos.AfterInsert = [this](TDataSet* d) { Q_NotaEntradaAnexosAfterInsert(d); };
    Q_NotaEntradaAnexos.AfterPost = [this](TDataSet* d) { Q_NotaEntradaAnexosAfterPost(d); };
}

// ---- asset history ---------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipAfterInsert(TDataSet*)
{
    Q_HistoricoEquip.FieldByName(QStringLiteral("ID_HISTORICO_NOTA_EQUIPAMENTO"))
        .AsFloat(ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_HISTORICO_NOTA_EQUIPAMENTO")));
    Q_HistoricoEquip.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Chave());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipBeforePost(TDataSet*)
{
    const Variant bem = Q_HistoricoEquip.FieldByName(QStringLiteral("CODIGO_BEM")).Value();
    const bool cobrado = !bem.IsNullOrEmpty() &&
                         !Consulta(TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::SqlBemDaNota(),
                                   {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}, {"CODIGO_BEM", bem}})
                              ->IsEmpty();
    if (!cobrado) Recusa(QString::fromUtf8("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !"), mtInformation);
    Q_HistoricoEquip.FieldByName(QStringLiteral("OBSERVACAO"))
        .AsString(Q_HistoricoEquip.FieldByName(QStringLiteral("OBSERVACOES")).AsString().left(40));
}

// ---- attachments -----------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterInsert(TDataSet*)
{
    Q_NotaEntradaAnexos.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_ANEXOS"))
        .AsFloat(ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_NOTA_ENTRADA_ANEXOS")));
    Q_NotaEntradaAnexos.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Chave());
    Q_NotaEntradaAnexos.FieldByName(QStringLiteral("TIPO")).AsString(QStringLiteral("N"));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterPost(TDataSet*)
{
    // The row reaches the database inside the editor's transaction and its bytes after it; a
    // file that cannot be read fails the editor's save, which rolls both back. The row leaves
    // the cache once written, so that the editor's own apply does not write it again.
    Q_NotaEntradaAnexos.ApplyUpdates();
    TF_Nota_Entrada_Detalhe_Anexos_Novo* dialogo = F_Nota_Entrada_Detalhe_Anexos_Novo;
    if (!dialogo || dialogo->arquivoAnexado.isEmpty()) {
        Q_NotaEntradaAnexos.CommitUpdates();
        return;
    }
    TQuery blob(kDataBase);
    blob.SQL.Text(NotaEntradaDetalheSQL::GravaArquivoAnexo());
    blob.ParamByName(QStringLiteral("ARQUIVO")).AsBlob(ReadFileBytes(dialogo->arquivoAnexado));
    blob.ParamByName(QStringLiteral("ID_NOTA_ENTRADA_ANEXOS")).Value(Q_NotaEntradaAnexos.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_ANEXOS")).Value());
    blob.ExecSQL();
    Q_NotaEntradaAnexos.CommitUpdates();
    dialogo->arquivoAnexado.clear();
}
