// What the purchase-invoice detail window does with the rows its small dialogs edit: the asset
// history (a key of its own, the asset checked again before the row is posted) and the
// attachments (a key of their own, the chosen file's bytes stored after the row).
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/os/Files.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Documentos_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Relacionados_p.h"
#include "platform/core/Exceptions.h"
#include "purchases/invoices/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "platform/ui/ExtCtrls.h"
#include <memory>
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
    q_DocumentosRelacionados.Name(QStringLiteral("q_DocumentosRelacionados"));
    q_DocumentosRelacionados.SQL.Text(NotaEntradaDetalheSQL::DocumentosRelacionados());
    UPD_DocumentosRelacionados.Name(QStringLiteral("UPD_DocumentosRelacionados"));
    UPD_DocumentosRelacionados.InsertSQL.Text(NotaEntradaDetalheSQL::DocumentosRelacionadosInclusao());
    UPD_DocumentosRelacionados.ModifySQL.Text(NotaEntradaDetalheSQL::DocumentosRelacionadosAlteracao());
    q_DocumentosRelacionados.CachedUpdates(true);
    q_DocumentosRelacionados.UpdateObject(&UPD_DocumentosRelacionados);
    q_DocumentosRelacionados.AfterInsert = [this](TDataSet* d) { q_DocumentosRelacionadosAfterInsert(d); };
    q_DocumentosRelacionados.BeforePost = [this](TDataSet* d) { q_DocumentosRelacionadosBeforePost(d); };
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
    Q_NotaEntradaAnexos.FieldByName(QStringLiteral("ORIGEM")).AsString(QStringLiteral("Nota Entrada"));
    Q_NotaEntradaAnexos.FieldByName(QStringLiteral("ID_ANEXO")).Value(Q_NotaEntradaAnexos.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_ANEXOS")).Value());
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

// ---- related documents -------------------------------------------------------------------------------

namespace NotaEntradaDetalheSQL {

// The invoice's related documents with what the dialog shows of each: the related purchase or
// outgoing invoice, the producer invoice and its reception, the farmer's document, the CT-e.
QString DocumentosRelacionados()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ D.ID_NOTA_ENTRADA_DOCUMENTOS, D.SEQUENCIAL_NOTA_ENTRADA, D.TIPO, D.NOTA_ENTRADA_RELACIONADA,\n"
        "       D.NOTA_SAIDA_RELACIONADA, D.ID_NOTA_FISCAL_PRODUTOR, D.ID_RECEBIMENTO_GADO, NVL(D.VALOR_RATEIO, 0) VALOR_RATEIO,\n"
        "       D.SEQUENCIAL_ROMANEIO, D.ID_CTE, D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, D.NP_ID_ENTIDADE,\n"
        "       CASE D.TIPO WHEN 'E' THEN NE.ESPECIE WHEN 'S' THEN NS.ESPECIE WHEN 'R' THEN P.ESPECIE WHEN 'P' THEN D.NP_ESPECIE\n"
        "                   WHEN 'C' THEN TO_CHAR(C.ESPECIE) ELSE D.MODELO END ESPECIE,\n"
        "       CASE D.TIPO WHEN 'E' THEN NE.SERIE WHEN 'S' THEN NS.SERIE WHEN 'R' THEN P.SERIE WHEN 'P' THEN D.NP_SERIE\n"
        "                   WHEN 'C' THEN TO_CHAR(C.SERIE) ELSE D.SERIE END SERIE,\n"
        "       CASE D.TIPO WHEN 'E' THEN TO_CHAR(NE.NOTA_ENTRADA) WHEN 'S' THEN TO_CHAR(NS.NOTA_SAIDA)\n"
        "                   WHEN 'R' THEN TO_CHAR(P.NUMERO_NOTA_FISCAL_PRODUTOR) WHEN 'P' THEN TO_CHAR(D.NP_NUMERO_NOTA_FISCAL_PRODUTOR)\n"
        "                   WHEN 'C' THEN TO_CHAR(C.NUMERO_DOCUMENTO) ELSE D.NUMERO_DOCUMENTO END NUMERO_DOCUMENTO,\n"
        "       CASE D.TIPO WHEN 'E' THEN NE.DATA_EMISSAO WHEN 'S' THEN NS.DATA_EMISSAO WHEN 'R' THEN P.DATA_EMISSAO\n"
        "                   WHEN 'P' THEN D.NP_DATA_EMISSAO WHEN 'C' THEN C.DATA_EMISSAO ELSE D.DATA_EMISSAO END DATA_EMISSAO,\n"
        "       CASE D.TIPO WHEN 'E' THEN NE.DATA_ENTRADA WHEN 'S' THEN NS.DATA_EMISSAO WHEN 'R' THEN P.DATA_EMISSAO\n"
        "                   WHEN 'P' THEN D.NP_DATA_EMISSAO WHEN 'C' THEN C.DATA_EMISSAO ELSE D.DATA_EMISSAO END DATA_ENTRADA,\n"
        "       CASE D.TIPO WHEN 'E' THEN NVL(FE.RAZAO_SOCIAL, CE.RAZAO_SOCIAL) WHEN 'S' THEN CS.RAZAO_SOCIAL\n"
        "                   WHEN 'R' THEN (SELECT MIN(FP.RAZAO_SOCIAL) FROM NORVA_MAT.FORNECEDOR FP WHERE FP.ID_ENTIDADE = P.ID_ENTIDADE)\n"
        "                   WHEN 'P' THEN EN.NOME WHEN 'C' THEN EC.NOME END CLIENTE_FORNECEDOR,\n"
        "       CASE D.TIPO WHEN 'E' THEN NE.VALOR_TOTAL WHEN 'S' THEN NS.VALOR_TOTAL WHEN 'R' THEN P.VALOR_TOTAL\n"
        "                   WHEN 'P' THEN D.VALOR_RATEIO WHEN 'C' THEN C.VALOR_PRESTACAO_SERVICO_TOTAL ELSE 0 END VALOR_TOTAL,\n"
        "       CASE D.TIPO WHEN 'E' THEN NVL(FE.CGC, CE.CGC)\n"
        "                   WHEN 'R' THEN (SELECT TO_CHAR(MIN(FP.CODIGO_FORNECEDOR)) FROM NORVA_MAT.FORNECEDOR FP WHERE FP.ID_ENTIDADE = P.ID_ENTIDADE)\n"
        "                   END CODIGO_FORNECEDOR,\n"
        "       CASE D.TIPO WHEN 'R' THEN (SELECT MIN(FP.RAZAO_SOCIAL) FROM NORVA_MAT.FORNECEDOR FP WHERE FP.ID_ENTIDADE = P.ID_ENTIDADE)\n"
        "                   WHEN 'E' THEN FE.RAZAO_SOCIAL END DESCRICAO_FORNECEDOR,\n"
        "       CASE WHEN P.ID_NOTA_FISCAL_PRODUTOR IS NOT NULL\n"
        "            THEN P.NUMERO_NOTA_FISCAL_PRODUTOR || ' - ' || TO_CHAR(P.DATA_EMISSAO, 'DD/MM/YYYY') END DESCRICAO_NOTA,\n"
        "       NS.SEQUENCIAL_NOTA_SAIDA, NVL(RG.VALOR_FRETE, 0) VALOR_FRETE,\n"
        "       CASE D.TIPO WHEN 'E' THEN NFE.CHAVE_ACESSO WHEN 'S' THEN NFS.CHAVE_ACESSO WHEN 'R' THEN ' ' WHEN 'P' THEN D.NP_CHAVE_ACESSO\n"
        "                   WHEN 'C' THEN C.CHAVE_ACESSO ELSE D.CHAVE_ACESSO END CHAVE_ACESSO,\n"
        "       PR.DESCRICAO DESC_PROPRIEDADE_RURAL, EN.CODIGO_ENTIDADE\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
        "  LEFT JOIN NORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA\n"
        "  LEFT JOIN NORVA_MAT.FORNECEDOR FE ON FE.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
        "  LEFT JOIN NORVA_FIN.CLIENTE CE ON CE.CODIGO_CLIENTE = NE.CODIGO_CLIENTE\n"
        "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL\n"
        "  LEFT JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = D.NOTA_SAIDA_RELACIONADA\n"
        "  LEFT JOIN NORVA_FIN.CLIENTE CS ON CS.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NFS ON NFS.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
        "  LEFT JOIN NORVA_PEC.NOTA_FISCAL_PRODUTOR P ON P.ID_NOTA_FISCAL_PRODUTOR = D.ID_NOTA_FISCAL_PRODUTOR\n"
        "  LEFT JOIN NORVA_PEC.RECEBIMENTO_GADO RG ON RG.ID_RECEBIMENTO_GADO = D.ID_RECEBIMENTO_GADO\n"
        "  LEFT JOIN NORVA_FIS.CTE C ON C.ID_CTE = D.ID_CTE\n"
        "  LEFT JOIN NORVA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.EMITENTE_ID_ENTIDADE\n"
        "  LEFT JOIN NORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = D.NP_ID_ENTIDADE\n"
        "  LEFT JOIN NORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = D.NP_ID_PROPRIEDADE_RURAL\n"
        " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        " ORDER BY D.ID_NOTA_ENTRADA_DOCUMENTOS");
}

// The relation keys write 0 as null; a farmer's own document keeps its data in the NP_ columns.
QString DocumentosRelacionadosInclusao()
{
    return QStringLiteral(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO,\n"
        "       NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, ID_NOTA_FISCAL_PRODUTOR, ID_RECEBIMENTO_GADO, VALOR_RATEIO, SEQUENCIAL_ROMANEIO,\n"
        "       NP_MODELO_DOCUMENTO_FISCAL, NP_ESPECIE, NP_CHAVE_ACESSO, NP_NUMERO_NOTA_FISCAL_PRODUTOR, NP_SERIE, NP_ID_PROPRIEDADE_RURAL,\n"
        "       NP_ID_ENTIDADE, NP_DATA_EMISSAO, ID_CTE)\n"
        "VALUES (:ID_NOTA_ENTRADA_DOCUMENTOS, :SEQUENCIAL_NOTA_ENTRADA, :TIPO, NULLIF(:NOTA_ENTRADA_RELACIONADA, 0), NULLIF(:NOTA_SAIDA_RELACIONADA, 0),\n"
        "       :ID_NOTA_FISCAL_PRODUTOR, :ID_RECEBIMENTO_GADO, :VALOR_RATEIO, :SEQUENCIAL_ROMANEIO,\n"
        "       CASE WHEN :TIPO = 'P' THEN :NP_MODELO_DOCUMENTO_FISCAL END, CASE WHEN :TIPO = 'P' THEN :ESPECIE END,\n"
        "       CASE WHEN :TIPO = 'P' THEN :CHAVE_ACESSO END, CASE WHEN :TIPO = 'P' THEN :NUMERO_DOCUMENTO END,\n"
        "       CASE WHEN :TIPO = 'P' THEN :SERIE END, CASE WHEN :TIPO = 'P' THEN :NP_ID_PROPRIEDADE_RURAL END,\n"
        "       CASE WHEN :TIPO = 'P' THEN :NP_ID_ENTIDADE END, CASE WHEN :TIPO = 'P' THEN :DATA_EMISSAO END, :ID_CTE)");
}

QString DocumentosRelacionadosAlteracao()
{
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS\n"
        "   SET TIPO = :TIPO, NOTA_ENTRADA_RELACIONADA = NULLIF(:NOTA_ENTRADA_RELACIONADA, 0),\n"
        "       NOTA_SAIDA_RELACIONADA = NULLIF(:NOTA_SAIDA_RELACIONADA, 0), ID_NOTA_FISCAL_PRODUTOR = :ID_NOTA_FISCAL_PRODUTOR,\n"
        "       ID_RECEBIMENTO_GADO = :ID_RECEBIMENTO_GADO, VALOR_RATEIO = :VALOR_RATEIO, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,\n"
        "       NP_MODELO_DOCUMENTO_FISCAL = CASE WHEN :OLD_TIPO = 'P' THEN :NP_MODELO_DOCUMENTO_FISCAL END,\n"
        "       NP_ESPECIE = CASE WHEN :OLD_TIPO = 'P' THEN :ESPECIE END, NP_CHAVE_ACESSO = CASE WHEN :OLD_TIPO = 'P' THEN :CHAVE_ACESSO END,\n"
        "       NP_NUMERO_NOTA_FISCAL_PRODUTOR = CASE WHEN :OLD_TIPO = 'P' THEN :NUMERO_DOCUMENTO END,\n"
        "       NP_SERIE = CASE WHEN :OLD_TIPO = 'P' THEN :SERIE END,\n"
        "       NP_ID_PROPRIEDADE_RURAL = CASE WHEN :OLD_TIPO = 'P' THEN :NP_ID_PROPRIEDADE_RURAL END,\n"
        "       NP_ID_ENTIDADE = CASE WHEN :OLD_TIPO = 'P' THEN :NP_ID_ENTIDADE END,\n"
        "       NP_DATA_EMISSAO = CASE WHEN :OLD_TIPO = 'P' THEN :DATA_EMISSAO END, ID_CTE = :ID_CTE\n"
        " WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :OLD_ID_NOTA_ENTRADA_DOCUMENTOS");
}

QString DocumentoJaRelacionado(bool saida)
{
    return QStringLiteral("SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS\n"
                          " WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
                          "   AND ID_NOTA_ENTRADA_DOCUMENTOS <> :id\n") +
           (saida ? QStringLiteral("   AND NOTA_SAIDA_RELACIONADA = :relacionada") : QStringLiteral("   AND NOTA_ENTRADA_RELACIONADA = :relacionada"));
}

QString InsereNotasRomaneioRef()
{
    return QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA,\n"
                          "       NOTA_SAIDA_RELACIONADA, TIPO, SEQUENCIAL_ROMANEIO)\n"
                          "VALUES (:id, :sequencial_nota_entrada, NULLIF(:nota_entrada_relacionada, 0), NULLIF(:nota_saida_relacionada, 0), :tipo,\n"
                          "        :sequencial_romaneio)");
}

} // namespace NotaEntradaDetalheSQL

namespace {
bool SemValor(const TField& f) { return f.IsNull() || f.AsString().trimmed().isEmpty() || f.AsString().trimmed() == QLatin1String("0"); }
} // namespace

void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosAfterInsert(TDataSet*)
{
    q_DocumentosRelacionados.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS"))
        .AsFloat(ProximoSequencial(QStringLiteral("norva_mat.sq_nota_entrada_documentos")));
    q_DocumentosRelacionados.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Chave());
    q_DocumentosRelacionados.FieldByName(QStringLiteral("VALOR_RATEIO")).AsFloat(0);
    // Manual apportioning offers what the invoice has not yet apportioned.
    if (Campo("RATEIO_MANUAL").AsString() == QLatin1String("1"))
        q_DocumentosRelacionados.FieldByName(QStringLiteral("VALOR_RATEIO")).AsFloat(retornaValorPendenteRel());
    if (Campo("TIPO_DOCUMENTOS_RELACIONADOS").AsString() != QLatin1String("NP")) return;
    // A farmer's document starts as the invoice's own farmer, property and date.
    const auto doc = [this](const char* c) -> TField& { return q_DocumentosRelacionados.FieldByName(QLatin1String(c)); };
    doc("ESPECIE").AsString(QStringLiteral("NFP"));
    if (Campo("CODIGO_FORNECEDOR").IsNull() || Campo("ID_PROPRIEDADE_RURAL").IsNull()) {
        for (const char* c : {"CODIGO_FORNECEDOR", "CLIENTE_FORNECEDOR", "NP_ID_PROPRIEDADE_RURAL", "DESC_PROPRIEDADE_RURAL"}) doc(c).Clear();
    } else {
        doc("CODIGO_ENTIDADE").Value(Campo("CODIGO_FORNECEDOR").Value());
        doc("CLIENTE_FORNECEDOR").Value(Campo("RAZAO_SOCIAL_FORNECEDOR").Value());
        doc("NP_ID_PROPRIEDADE_RURAL").Value(Campo("ID_PROPRIEDADE_RURAL").Value());
        doc("DESC_PROPRIEDADE_RURAL").Value(Campo("DESC_PROPRIEDADE_RURAL").Value());
    }
    doc("DATA_EMISSAO").Value(Campo("DATA_EMISSAO").Value());
    doc("TIPO").AsString(QStringLiteral("P"));
    doc("NP_MODELO_DOCUMENTO_FISCAL").AsFloat(4);
}

void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosBeforePost(TDataSet*)
{
    using namespace NotaEntradaDetalheSQL;
    TQuery& q = q_DocumentosRelacionados;
    const auto campo = [&q](const char* c) -> TField& { return q.FieldByName(QLatin1String(c)); };
    campo("SEQUENCIAL_NOTA_ENTRADA").Value(Chave());
    const bool novo = q.State() == dsInsert;
    const Variant id = campo("ID_NOTA_ENTRADA_DOCUMENTOS").Value();
    const auto jaRelacionado = [&](bool saida, const Variant& relacionada) {
        return !Consulta(DocumentoJaRelacionado(saida), {{"sequencial_nota_entrada", Chave()}, {"id", id}, {"relacionada", relacionada}})->IsEmpty();
    };
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* d = F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
    TTabSheet* aba = d ? d->pc_Notas->ActivePage() : nullptr;
    const QString especieDocumentos = Campo("TIPO_DOCUMENTOS_RELACIONADOS").AsString();
    if (d && aba == d->tsCTe) {
        if (SemValor(campo("ID_CTE"))) Recusa(QString::fromUtf8("Operação não permitida! CTe não informado!"), mtError);
    } else if (d && aba == d->tsNotaEntrada) {
        if (SemValor(campo("NUMERO_DOCUMENTO")) && d->nota_entrada_relacionada.IsNullOrEmpty())
            Recusa(QString::fromUtf8("Operação não permitida! Uma nota de entrada deve ser informada!"), mtError);
        // A number typed without a choice in the search is resolved by its partner, number, series and species.
        if (d->nota_entrada_relacionada.IsNullOrEmpty()) {
            const double chave = sequencial_nota(tn_Entrada);
            if (chave == -1) Abort();
            d->nota_entrada_relacionada = Variant(chave);
        }
        if (novo && !verificaNotaRelacionada(d->nota_entrada_relacionada)) Abort();
        campo("TIPO").AsString(QStringLiteral("E"));
        if (novo) campo("NOTA_ENTRADA_RELACIONADA").Value(d->nota_entrada_relacionada);
        campo("NOTA_SAIDA_RELACIONADA").AsFloat(0);
    } else if (d && aba == d->tsNotaSaida) {
        const bool semRomaneio = SemValor(campo("SEQUENCIAL_ROMANEIO"));
        const bool semNumero = SemValor(campo("NUMERO_DOCUMENTO"));
        if (semRomaneio && semNumero)
            Recusa(QString::fromUtf8("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!"), mtError);
        if (semNumero) {
            if (!verificaRomaneioRelacionado(Variant(Null), campo("SEQUENCIAL_ROMANEIO").Value())) Abort();
            // A whole load list: this row takes its first outgoing invoice not yet related and the
            // others are written beside it, all in the save's transaction.
            auto notas = Consulta(DocumentosReferenciadosSQL::NotasSaida(true, 0), {{"romaneio", campo("SEQUENCIAL_ROMANEIO").Value()},
                                                                                   {"sequencial_nota_entrada", Chave()}});
            if (notas->IsEmpty()) Recusa(QString::fromUtf8("Não existem notas disponíveis para o romaneio informado!"), mtError);
            const Variant romaneio = campo("SEQUENCIAL_ROMANEIO").Value();
            notas->First();
            d->nota_saida_relacionada = notas->FieldByName(QStringLiteral("Sequencial")).Value();
            campo("NUMERO_DOCUMENTO").Value(notas->FieldByName(QString::fromUtf8("Número Documento")).Value());
            campo("SEQUENCIAL_ROMANEIO").Value(notas->FieldByName(QStringLiteral("Romaneio")).Value());
            for (notas->Next(); !notas->Eof(); notas->Next())
                Executa(InsereNotasRomaneioRef(), {{"id", Variant(ProximoSequencial(QStringLiteral("norva_mat.sq_nota_entrada_documentos")))},
                                                   {"sequencial_nota_entrada", Chave()},
                                                   {"nota_entrada_relacionada", Variant(0.0)},
                                                   {"nota_saida_relacionada", notas->FieldByName(QStringLiteral("Sequencial")).Value()},
                                                   {"tipo", Variant(QStringLiteral("S"))},
                                                   {"sequencial_romaneio", notas->FieldByName(QStringLiteral("Romaneio")).Value()}});
            (void)romaneio;
        } else {
            if (d->nota_saida_relacionada.IsNullOrEmpty()) {
                const double chave = sequencial_nota(tn_Saida);
                if (chave == -1) Abort();
                d->nota_saida_relacionada = Variant(chave);
            }
            if (!verificaNotaRelacionada(d->nota_saida_relacionada)) Abort();
            if (!verificaRomaneioRelacionado(d->nota_saida_relacionada, Variant(Null))) Abort();
        }
        if (d->nota_saida_relacionada.IsNullOrEmpty())
            Recusa(QString::fromUtf8("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!"), mtError);
        if (novo && jaRelacionado(true, d->nota_saida_relacionada)) Recusa(QString::fromUtf8("Documento já relacionado!"), mtError);
        campo("TIPO").AsString(QStringLiteral("S"));
        campo("NOTA_SAIDA_RELACIONADA").Value(d->nota_saida_relacionada);
        campo("NOTA_ENTRADA_RELACIONADA").AsFloat(0);
        // A freight invoice may not carry an outgoing invoice another freight invoice carries.
        if (vNF_Frete == 1) {
            auto outro = Consulta(NotaSaidaEmOutroFrete(), {{"nota_saida", d->nota_saida_relacionada}, {"sequencial_nota_entrada", Chave()}});
            if (!outro->IsEmpty())
                Recusa(QString::fromUtf8("Não é permitido referenciar esta nota de saída neste documento de frete pois ela está sendo referenciada no documento ") +
                           outro->FieldByName(QStringLiteral("ESPECIE")).AsString() + QLatin1Char('-') +
                           outro->FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString() + QLatin1Char('-') +
                           outro->FieldByName(QStringLiteral("SERIE")).AsString() + QStringLiteral(" do dia ") +
                           outro->FieldByName(QStringLiteral("DATA_ENTRADA")).AsString() + QStringLiteral("!"),
                       mtError);
        }
    } else if (d && aba == d->tsNotaProdutor) {
        campo("TIPO").AsString(QStringLiteral("P"));
    } else if (!SemValor(campo("ID_NOTA_FISCAL_PRODUTOR"))) {
        campo("TIPO").AsString(QStringLiteral("R"));
    }
    if (Campo("RATEIO_MANUAL").AsString() == QLatin1String("1") && SemValor(campo("VALOR_RATEIO")))
        Recusa(QString::fromUtf8("Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é obrigatório preencher o "
                                 "Valor de Rateio!"),
               mtError);
    if (Campo("RATEIO_MANUAL").AsString() == QLatin1String("1")) validaValorRateioDocRel();
    if (especieDocumentos == QLatin1String("NP")) {
        // A property left empty is asked for below, with its own message.
        if (!SemValor(campo("NP_ID_PROPRIEDADE_RURAL")) &&
            Consulta(DocumentosReferenciadosSQL::PropriedadeDoPecuarista(),
                     {{"propriedade", campo("NP_ID_PROPRIEDADE_RURAL").Value()}, {"entidade", campo("NP_ID_ENTIDADE").Value()}})
                ->IsEmpty())
        {
            campo("NP_ID_PROPRIEDADE_RURAL").Clear();
            Recusa(QString::fromUtf8("Propriedade Rural inválida para o Pecuarista informado ! "), mtError);
        }
        // The farmer's document needs all its data, asked for in this order.
        const struct {
            const char* campo;
            const char* mensagem;
        } exigidos[] = {{"NP_MODELO_DOCUMENTO_FISCAL", "O modelo do documento fiscal deve ser informado ! "},
                        {"ESPECIE", "A Espécie deve ser informada ! "},
                        {"NUMERO_DOCUMENTO", "O número do documento fiscal deve ser informado ! "},
                        {"SERIE", "A Série deve ser informada ! "},
                        {"NP_ID_ENTIDADE", "O Pecuarista deve ser informado ! "},
                        {"NP_ID_PROPRIEDADE_RURAL", "A Propriedade Rural deve ser informada ! "},
                        {"DATA_EMISSAO", "A Data de Emissão deve ser informada ! "}};
        for (const auto& e : exigidos)
            if (campo(e.campo).IsNull() || campo(e.campo).AsString().trimmed().isEmpty()) Recusa(QString::fromUtf8(e.mensagem), mtError);
        if (campo("ESPECIE").AsString().trimmed().compare(QLatin1String("NFe"), Qt::CaseInsensitive) == 0 && SemValor(campo("CHAVE_ACESSO")))
            Recusa(QString::fromUtf8("A chave de acesso deve ser informada quando espécie for NFe! "), mtError);
    } else {
        for (const char* c : {"NP_MODELO_DOCUMENTO_FISCAL", "NP_ID_PROPRIEDADE_RURAL", "NP_ID_ENTIDADE"}) campo(c).Clear();
    }
}

namespace {
// Saves the invoice when it is being edited and keeps it in edit.
void GravaNotaEmEdicao(TF_Nota_Entrada_Detalhe_Novo& w)
{
    if (!EmEdicao(w.MainTable)) return;
    w.Grava();
    if (!EmEdicao(w.MainTable)) w.MainTable->Edit();
}

// The dialog for one use; the instance variable is cleared however the use ends.
struct TDialogoDocumentos {
    std::unique_ptr<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo> f{new TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(nullptr)};
    TDialogoDocumentos() { F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = f.get(); }
    ~TDialogoDocumentos() { F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = nullptr; }
};
} // namespace

void TF_Nota_Entrada_Detalhe_Novo::b_addDocumentosRelacionadosClick(TObject*)
{
    GravaNotaEmEdicao(*this);
    TDialogoDocumentos d;
    d.f->NovoRegistro(q_DocumentosRelacionados);
    AtualizaDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe_Novo::B_modificaRefClick(TObject*)
{
    if (!q_DocumentosRelacionados.Active() || q_DocumentosRelacionados.IsEmpty()) return;
    // A document an imported XML named but the system lacks is deleted and entered again.
    if (q_DocumentosRelacionados.FieldByName(QStringLiteral("TIPO")).AsString() == QString::fromUtf8("Inconsistência") &&
        MainTable->State() == dsEdit)
        Recusa(QString::fromUtf8("Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema após a importação!Por "
                                 "favor, exclua e lance-o novamente!"),
               mtWarning);
    GravaNotaAntes();
    TDialogoDocumentos d;
    d.f->AlteraRegistro(q_DocumentosRelacionados);
    AtualizaDocumentosRelacionados();
}
