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
#include "shell/routines/U_NORVA_Fiscal.h"

namespace NotaEntradaDetalheSQL {

QString GravaArquivoAnexo()
{
    return QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA_ANEXOS\n"
                          "   SET ARQUIVO = :ARQUIVO\n"
                          " WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_NOTA_ENTRADA_ANEXOS");
}

QString BemNosObjetosCusto()
{
    return QStringLiteral("SELECT /*PRG #1754*/ O.ID_BEM\n"
                          "  FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
                          " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                          "   AND O.ID_BEM = :ID_BEM");
}

} // namespace NotaEntradaDetalheSQL

void TF_Nota_Entrada_Detalhe_Novo::LigaListasDocumentos()
{
    Q_HistoricoEquip.AfterInsert = [this](TDataSet* d) { Q_HistoricoEquipAfterInsert(d); };
    Q_HistoricoEquip.BeforePost = [this](TDataSet* d) { Q_HistoricoEquipBeforePost(d); };
    Q_NotaEntradaAnexos.AfterInsert = [this](TDataSet* d) { Q_NotaEntradaAnexosAfterInsert(d); };
    Q_NotaEntradaAnexos.AfterPost = [this](TDataSet* d) { Q_NotaEntradaAnexosAfterPost(d); };
    Q_InsereNotasRomaneioRef.Name(QStringLiteral("Q_InsereNotasRomaneioRef"));
    Q_InsereNotasRomaneioRef.SQL.Text(NotaEntradaDetalheSQL::InsereNotasRomaneioRef());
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
    // The row's asset must be one the invoice's cost-object rows charge.
    const Variant bem = Q_HistoricoEquip.FieldByName(QStringLiteral("ID_BEM")).Value();
    const bool cobrado = !bem.IsNullOrEmpty() &&
                         !Consulta(NotaEntradaDetalheSQL::BemNosObjetosCusto(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}, {"ID_BEM", bem}})->IsEmpty();
    if (!cobrado) {
        TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo* dialogo = F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;
        Recusa(QString::fromUtf8("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !"), mtInformation,
               dialogo ? dialogo->DBEdit1 : nullptr);
    }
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

// The invoice's related documents, one selection per kind of document, each giving the same
// columns: the related entry invoice with its customer or with its supplier (and the freight of
// the purchase orders those invoices delivered), the outgoing invoice (and its sales order's
// freight), the producer invoice with the first reception of its cattle order or with its own
// reception, a document an imported XML named and the system lacks, the farmer's document typed
// in, and the CT-e.
QString DocumentosRelacionados()
{
    // What the rows of a selection have in common: not a typed farmer's document, not a CT-e.
    const QString comum = QStringLiteral("   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND NVL(D.TIPO, ' ') <> 'C'\n");
    const auto rotulo = [](const char* outro) {
        return QStringLiteral("DECODE(D.TIPO, 'I', 'Inconsistência', '%1') TIPO").arg(QString::fromUtf8(outro));
    };
    const QString produtor = QStringLiteral(
        "       P.ESPECIE, P.SERIE, P.NUMERO_NOTA_FISCAL_PRODUTOR NUMERO_DOCUMENTO, P.DATA_EMISSAO, P.DATA_EMISSAO DATA_ENTRADA,\n"
        "       F.RAZAO_SOCIAL CLIENTE_FORNECEDOR, P.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS, F.CGC CODIGO_FORNECEDOR,\n"
        "       F.RAZAO_SOCIAL DESCRICAO_FORNECEDOR, P.NUMERO_NOTA_FISCAL_PRODUTOR || ' - ' || TO_CHAR(P.DATA_EMISSAO, 'DD/MM/YYYY') DESCRICAO_NOTA,\n");
    const QString resto = QStringLiteral(
        "       ' ' CHAVE_ACESSO, 0 VALOR_RATEIO, D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL DESC_PROPRIEDADE_RURAL,\n"
        "       D.NP_ID_ENTIDADE, NULL CODIGO_ENTIDADE, D.ID_CTE\n");
    // A producer invoice's selection with its cattle reception: the reception's join and the
    // selection's own conditions differ.
    const auto recebimento = [&](const char* recepcaoECondicoes) {
        return QStringLiteral("UNION ALL\n"
                              "SELECT ") + rotulo("Recebimento") + QStringLiteral(",\n") + produtor + QStringLiteral(
                   "       RG.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NULL, D.NOTA_ENTRADA_RELACIONADA,\n"
                   "       D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO, NVL(RG.VALOR_FRETE, 0),\n") + resto + QStringLiteral(
                   "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
                   "  JOIN NORVA_PEC.NOTA_FISCAL_PRODUTOR P ON P.ID_NOTA_FISCAL_PRODUTOR = D.ID_NOTA_FISCAL_PRODUTOR\n"
                   "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR =\n"
                   "       (SELECT MIN(F1.CODIGO_FORNECEDOR) FROM NORVA_MAT.FORNECEDOR F1 WHERE F1.ID_ENTIDADE = P.ID_ENTIDADE)\n") +
               QString::fromUtf8(recepcaoECondicoes) + comum;
    };
    return QStringLiteral(
               // An entry invoice of a customer.
               "SELECT /*PRG #1754*/ ") + rotulo("Entrada") + QStringLiteral(",\n"
               "       NE.ESPECIE, NE.SERIE, TO_CHAR(NE.NOTA_ENTRADA) NUMERO_DOCUMENTO, NE.DATA_EMISSAO, NE.DATA_ENTRADA,\n"
               "       C.RAZAO_SOCIAL CLIENTE_FORNECEDOR, NE.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS, C.CGC CODIGO_FORNECEDOR,\n"
               "       CAST(NULL AS VARCHAR2(60)) DESCRICAO_FORNECEDOR, CAST(NULL AS VARCHAR2(40)) DESCRICAO_NOTA, D.ID_RECEBIMENTO_GADO,\n"
               "       D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, CAST(NULL AS NUMBER) SEQUENCIAL_NOTA_SAIDA,\n"
               "       D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO, 0 VALOR_FRETE, NF.CHAVE_ACESSO,\n"
               "       NVL(D.VALOR_RATEIO, 0) VALOR_RATEIO, D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL,\n"
               "       CAST(NULL AS VARCHAR2(60)) DESC_PROPRIEDADE_RURAL, D.NP_ID_ENTIDADE, CAST(NULL AS NUMBER) CODIGO_ENTIDADE, D.ID_CTE\n"
               "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
               "  JOIN NORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA\n"
               "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE\n"
               "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL\n"
               " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n") + comum +
           // An entry invoice of a supplier, with the freight of the purchase orders the related
           // entry invoices delivered.
           QStringLiteral("UNION ALL\n"
               "SELECT ") + rotulo("Entrada") + QStringLiteral(",\n"
               "       NE.ESPECIE, NE.SERIE, TO_CHAR(NE.NOTA_ENTRADA), NE.DATA_EMISSAO, NE.DATA_ENTRADA,\n"
               "       F.RAZAO_SOCIAL, NE.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS, F.CGC, F.RAZAO_SOCIAL, NULL, D.ID_RECEBIMENTO_GADO,\n"
               "       D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NULL, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA,\n"
               "       D.SEQUENCIAL_ROMANEIO,\n"
               "       (SELECT NVL(SUM(O.FRETE), 0) FROM NORVA_MAT.ORDEM_COMPRA O\n"
               "         WHERE EXISTS (SELECT 1 FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE OE, NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS DR\n"
               "                        WHERE OE.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND OE.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
               "                          AND OE.SEQUENCIAL_NOTA_ENTRADA = DR.NOTA_ENTRADA_RELACIONADA\n"
               "                          AND DR.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA)),\n"
               "       NF.CHAVE_ACESSO, NVL(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL,\n"
               "       D.NP_ID_ENTIDADE, NULL, D.ID_CTE\n"
               "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
               "  JOIN NORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA\n"
               "  JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
               "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL\n"
               " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n") + comum +
           // An outgoing invoice, with the freight its sales order pays.
           QStringLiteral("UNION ALL\n"
               "SELECT ") + rotulo("Saída") + QStringLiteral(",\n"
               "       NS.ESPECIE, NS.SERIE, TO_CHAR(NS.NOTA_SAIDA), NS.DATA_EMISSAO, NS.DATA_EMISSAO,\n"
               "       C.RAZAO_SOCIAL, NS.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS, C.CGC, NULL, NULL, D.ID_RECEBIMENTO_GADO,\n"
               "       D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NS.SEQUENCIAL_NOTA_SAIDA, D.NOTA_ENTRADA_RELACIONADA,\n"
               "       D.NOTA_SAIDA_RELACIONADA, NS.SEQUENCIAL_ROMANEIO, NVL(PD.VALOR_FRETE_PAGAR, 0), NF.CHAVE_ACESSO, 0,\n"
               "       D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, NULL, D.ID_CTE\n"
               "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
               "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = D.NOTA_SAIDA_RELACIONADA\n"
               "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
               "  LEFT JOIN NORVA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
               "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
               " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n") + comum +
           // A producer invoice (its partner the farmer's supplier record, when the farmer has one) with
           // the first reception of its cattle order.
           recebimento("  LEFT JOIN NORVA_PEC.RECEBIMENTO_GADO RG ON RG.ID_RECEBIMENTO_GADO =\n"
                       "       (SELECT MIN(R1.ID_RECEBIMENTO_GADO) FROM NORVA_PEC.RECEBIMENTO_GADO R1 WHERE R1.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO)\n"
                       " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                       "   AND D.ID_RECEBIMENTO_GADO IS NULL\n") +
           // A producer invoice with the reception the row names.
           recebimento("  JOIN NORVA_PEC.RECEBIMENTO_GADO RG ON RG.ID_RECEBIMENTO_GADO = D.ID_RECEBIMENTO_GADO\n"
                       " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n") +
           // A document the row itself describes because the system does not have it.
           QStringLiteral("UNION ALL\n"
               "SELECT ") + rotulo("Recebimento") + QStringLiteral(",\n"
               "       D.MODELO, D.SERIE, D.NUMERO_DOCUMENTO, D.DATA_EMISSAO, D.DATA_EMISSAO, NULL, 0, D.ID_NOTA_ENTRADA_DOCUMENTOS, NULL,\n"
               "       DECODE(D.MODELO, 'NFP', 'NFP não encontrada', 'nfe não encontrada'), NULL, D.ID_RECEBIMENTO_GADO,\n"
               "       D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NULL, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA,\n"
               "       D.SEQUENCIAL_ROMANEIO, 0, D.CHAVE_ACESSO, 0, D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL,\n"
               "       D.NP_ID_ENTIDADE, NULL, D.ID_CTE\n"
               "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
               " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
               "   AND D.NOTA_ENTRADA_RELACIONADA IS NULL AND D.NOTA_SAIDA_RELACIONADA IS NULL AND D.ID_NOTA_FISCAL_PRODUTOR IS NULL\n") +
           comum +
           // The farmer's document typed in (an inconsistency only when it carries a typed number:
           // without one it is already shown above).
           QStringLiteral("UNION ALL\n"
               "SELECT ") + rotulo("Nota Fiscal Produtor") + QStringLiteral(",\n"
               "       D.NP_ESPECIE, D.NP_SERIE, D.NP_NUMERO_NOTA_FISCAL_PRODUTOR, D.NP_DATA_EMISSAO, D.NP_DATA_EMISSAO, E.NOME,\n"
               "       NVL(D.VALOR_RATEIO, 0), D.ID_NOTA_ENTRADA_DOCUMENTOS, E.CPF_CNPJ, E.NOME, NULL, D.ID_RECEBIMENTO_GADO,\n"
               "       D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NULL, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA,\n"
               "       D.SEQUENCIAL_ROMANEIO, 0, D.NP_CHAVE_ACESSO, NVL(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL,\n"
               "       D.NP_ID_PROPRIEDADE_RURAL, PR.DESCRICAO, D.NP_ID_ENTIDADE, E.CODIGO_ENTIDADE, D.ID_CTE\n"
               "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
               "  LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = D.NP_ID_ENTIDADE\n"
               "  LEFT JOIN NORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = D.NP_ID_PROPRIEDADE_RURAL\n"
               " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
               "   AND (D.TIPO = 'P' OR (D.TIPO = 'I' AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NOT NULL))\n"
               // The CT-e; its partner is this invoice's supplier, else its customer.
               "UNION ALL\n"
               "SELECT 'CT-e',\n"
               "       TO_CHAR(CT.ESPECIE), TO_CHAR(CT.SERIE), TO_CHAR(CT.NUMERO_DOCUMENTO), CT.DATA_EMISSAO, CT.DATA_EMISSAO,\n"
               "       NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL), CT.VALOR_PRESTACAO_SERVICO_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS, NVL(F.CGC, C.CGC),\n"
               "       NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL), NULL, D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA,\n"
               "       NULL, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO, 0, CT.CHAVE_ACESSO,\n"
               "       NVL(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, NULL, D.ID_CTE\n"
               "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
               "  JOIN NORVA_FIS.CTE CT ON CT.ID_CTE = D.ID_CTE\n"
               "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
               "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
               "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
               " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
               "   AND D.TIPO = 'C'\n"
               " ORDER BY 9");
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
        "       NP_MODELO_DOCUMENTO_FISCAL = CASE WHEN TIPO = 'P' THEN :NP_MODELO_DOCUMENTO_FISCAL END,\n"
        "       NP_ESPECIE = CASE WHEN TIPO = 'P' THEN :ESPECIE END, NP_CHAVE_ACESSO = CASE WHEN TIPO = 'P' THEN :CHAVE_ACESSO END,\n"
        "       NP_NUMERO_NOTA_FISCAL_PRODUTOR = CASE WHEN TIPO = 'P' THEN :NUMERO_DOCUMENTO END,\n"
        "       NP_SERIE = CASE WHEN TIPO = 'P' THEN :SERIE END,\n"
        "       NP_ID_PROPRIEDADE_RURAL = CASE WHEN TIPO = 'P' THEN :NP_ID_PROPRIEDADE_RURAL END,\n"
        "       NP_ID_ENTIDADE = CASE WHEN TIPO = 'P' THEN :NP_ID_ENTIDADE END,\n"
        "       NP_DATA_EMISSAO = CASE WHEN TIPO = 'P' THEN :DATA_EMISSAO END, ID_CTE = :ID_CTE\n"
        " WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :OLD_ID_NOTA_ENTRADA_DOCUMENTOS");
}

QString DocumentoJaRelacionado(bool saida)
{
    return QStringLiteral("SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS\n"
                          " WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
                          "   AND ID_NOTA_ENTRADA_DOCUMENTOS <> :id\n") +
           (saida ? QStringLiteral("   AND NOTA_SAIDA_RELACIONADA = :relacionada") : QStringLiteral("   AND NOTA_ENTRADA_RELACIONADA = :relacionada"));
}

// The kind a stored row has (the list shows a label in its place).
QString TipoDocumentoGravado()
{
    return QStringLiteral("SELECT TIPO FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :id");
}

// The rural property of a farmer: the entity of the code given, related to the farmers' type.
QString PropriedadeDoPecuaristaInformado()
{
    return QStringLiteral("SELECT 1 FROM NORVA_PEC.PROPRIEDADE_RURAL P, NORVA_VEN.ENTIDADE E\n"
                          " WHERE P.ID_PROPRIEDADE_RURAL = :np_id_propriedade_rural\n"
                          "   AND E.ID_ENTIDADE = P.ID_ENTIDADE\n"
                          "   AND E.CODIGO_ENTIDADE = :codigo_entidade\n"
                          "   AND EXISTS (SELECT 1 FROM NORVA_VEN.RELACIONAMENTO_ENTIDADE RE, NORVA_VEN.TIPO_ENTIDADE TE\n"
                          "                WHERE RE.ID_ENTIDADE = E.ID_ENTIDADE AND TE.ID_TIPO_ENTIDADE = RE.ID_TIPO_ENTIDADE\n"
                          "                  AND TE.CODIGO_TIPO_ENTIDADE = 5)");
}

// The state a farmer's NF-e comes from (by the property's postal code) and the tax id it must
// carry: the property's own, else the farmer's, else the entity's digits.
QString EmitenteNotaProdutor()
{
    return QStringLiteral("SELECT ES.CODIGO_ORGAO_SEFAZ,\n"
                          "       NVL(P.CNPJ_PROPRIEDADE, NVL(DECODE(PC.POSSUI_CNPJ, 0, PC.CPF_CNPJ, PC.CNPJ), NORVA.SO_NUMERO(E.CPF_CNPJ))) CNPJ\n"
                          "  FROM NORVA_PEC.PROPRIEDADE_RURAL P\n"
                          "  LEFT JOIN NORVA_FIN.CEP C ON C.CEP = P.CEP\n"
                          "  LEFT JOIN NORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = C.CODIGO_CIDADE\n"
                          "  LEFT JOIN NORVA_MAT.ESTADO ES ON ES.UF = CI.UF\n"
                          "  LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = :np_id_entidade\n"
                          "  LEFT JOIN NORVA_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = E.ID_ENTIDADE\n"
                          " WHERE P.ID_PROPRIEDADE_RURAL = :np_id_propriedade_rural");
}

// The outgoing invoices of a load list (its own, or of the load lists it is master of) not yet
// related here nor cancelled or denied; a freight invoice leaves out those another freight
// invoice carries. A transshipment load list's invoice is related with its master load list.
QString NotasRomaneioRelacionar()
{
    return QStringLiteral("SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA,\n"
                          "       CASE WHEN R.SEQUENCIAL_ROMANEIO_MESTRE IS NULL OR NVL(R.TRANSBORDO_CARGA, 0) <> 1\n"
                          "            THEN N.SEQUENCIAL_ROMANEIO ELSE R.SEQUENCIAL_ROMANEIO_MESTRE END SEQUENCIAL_ROMANEIO\n"
                          "  FROM NORVA_MAT.NOTA_SAIDA N\n"
                          "  JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
                          " WHERE (NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :romaneio OR N.SEQUENCIAL_ROMANEIO = :romaneio)\n"
                          "   AND N.SITUACAO NOT IN ('C', 'R')\n"
                          "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
                          "                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
                          "                      AND D.NOTA_SAIDA_RELACIONADA = N.SEQUENCIAL_NOTA_SAIDA)\n"
                          "   AND (:frete <> 1 OR NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D2\n"
                          "                                     JOIN NORVA_MAT.NOTA_ENTRADA E2 ON E2.SEQUENCIAL_NOTA_ENTRADA = D2.SEQUENCIAL_NOTA_ENTRADA\n"
                          "                                     JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C2\n"
                          "                                       ON C2.SEQUENCIAL_CATEGORIA_ENTRADA = E2.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                          "                                    WHERE D2.TIPO = 'S' AND D2.NOTA_SAIDA_RELACIONADA = N.SEQUENCIAL_NOTA_SAIDA\n"
                          "                                      AND D2.SEQUENCIAL_NOTA_ENTRADA <> :sequencial_nota_entrada AND C2.FRETE = 1))\n"
                          " ORDER BY N.SEQUENCIAL_NOTA_SAIDA");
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

TField& CampoDocumentos(TQuery& q, const char* c) { return q.FieldByName(QLatin1String(c)); }

// The invoice's key, as the row being typed reads it.
Variant ChaveNotaDocumentos(const TF_Nota_Entrada_Detalhe_Novo& f) { return f.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(); }

// The incoming-invoice page: the invoice chosen, or the one its number resolves to.
void RelacionaNotaEntradaDocumentos(TF_Nota_Entrada_Detalhe_Novo& f, TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo& d, TQuery& q,
                                    bool novo)
{
    if (SemValor(CampoDocumentos(q, "NUMERO_DOCUMENTO")) && d.nota_entrada_relacionada.IsNullOrEmpty())
        Recusa(QString::fromUtf8("Operação não permitida! Uma nota de entrada deve ser informada!"), mtError);
    // A number typed without a choice in the search is resolved by its partner, number, series and species.
    if (d.nota_entrada_relacionada.IsNullOrEmpty()) {
        const double chave = f.sequencial_nota(TF_Nota_Entrada_Detalhe_Novo::tn_Entrada);
        if (chave == -1) Abort();
        d.nota_entrada_relacionada = Variant(chave);
    }
    if (novo && !f.verificaNotaRelacionada(d.nota_entrada_relacionada)) Abort();
    CampoDocumentos(q, "TIPO").AsString(QStringLiteral("E"));
    if (novo) CampoDocumentos(q, "NOTA_ENTRADA_RELACIONADA").Value(d.nota_entrada_relacionada);
    CampoDocumentos(q, "NOTA_SAIDA_RELACIONADA").AsFloat(0);
}

// A whole load list: this row takes its first outgoing invoice not yet related and the
// others are written beside it, all in the save's transaction.
void RelacionaRomaneioDocumentos(TF_Nota_Entrada_Detalhe_Novo& f, TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo& d, TQuery& q)
{
    using namespace NotaEntradaDetalheSQL;
    if (!f.verificaRomaneioRelacionado(Variant(Null), CampoDocumentos(q, "SEQUENCIAL_ROMANEIO").Value())) Abort();
    auto notas = Consulta(NotasRomaneioRelacionar(), {{"romaneio", CampoDocumentos(q, "SEQUENCIAL_ROMANEIO").Value()},
                                                      {"sequencial_nota_entrada", ChaveNotaDocumentos(f)},
                                                      {"frete", Variant(double(f.vNF_Frete))}});
    if (notas->IsEmpty()) Recusa(QString::fromUtf8("Não existem notas disponíveis para o romaneio informado!"), mtError);
    notas->First();
    d.nota_saida_relacionada = notas->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
    CampoDocumentos(q, "NUMERO_DOCUMENTO").Value(notas->FieldByName(QStringLiteral("NOTA_SAIDA")).Value());
    CampoDocumentos(q, "SEQUENCIAL_ROMANEIO").Value(notas->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
    TQuery& insere = f.Q_InsereNotasRomaneioRef;
    for (notas->Next(); !notas->Eof(); notas->Next()) {
        insere.ParamByName(QStringLiteral("id")).AsFloat(ProximoSequencial(QStringLiteral("norva_mat.sq_nota_entrada_documentos")));
        insere.ParamByName(QStringLiteral("sequencial_nota_entrada")).Value(ChaveNotaDocumentos(f));
        insere.ParamByName(QStringLiteral("nota_entrada_relacionada")).AsFloat(0);
        insere.ParamByName(QStringLiteral("nota_saida_relacionada")).Value(notas->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        insere.ParamByName(QStringLiteral("tipo")).AsString(QStringLiteral("S"));
        insere.ParamByName(QStringLiteral("sequencial_romaneio")).Value(notas->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
        insere.ExecSQL();
    }
}

// The outgoing-invoice page: a load list's invoices, or the invoice chosen (or the one its
// number resolves to), once; a freight invoice may not carry an outgoing invoice another
// freight invoice carries.
void RelacionaNotaSaidaDocumentos(TF_Nota_Entrada_Detalhe_Novo& f, TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo& d, TQuery& q,
                                  bool novo, const Variant& id)
{
    using namespace NotaEntradaDetalheSQL;
    const bool semRomaneio = SemValor(CampoDocumentos(q, "SEQUENCIAL_ROMANEIO"));
    const bool semNumero = SemValor(CampoDocumentos(q, "NUMERO_DOCUMENTO"));
    if (semRomaneio && semNumero)
        Recusa(QString::fromUtf8("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!"), mtError);
    if (semNumero) {
        RelacionaRomaneioDocumentos(f, d, q);
    } else {
        if (d.nota_saida_relacionada.IsNullOrEmpty()) {
            const double chave = f.sequencial_nota(TF_Nota_Entrada_Detalhe_Novo::tn_Saida);
            if (chave == -1) Abort();
            d.nota_saida_relacionada = Variant(chave);
        }
        if (!f.verificaNotaRelacionada(d.nota_saida_relacionada)) Abort();
        if (!f.verificaRomaneioRelacionado(d.nota_saida_relacionada, Variant(Null))) Abort();
    }
    if (d.nota_saida_relacionada.IsNullOrEmpty())
        Recusa(QString::fromUtf8("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!"), mtError);
    if (novo && !Consulta(DocumentoJaRelacionado(true), {{"sequencial_nota_entrada", ChaveNotaDocumentos(f)}, {"id", id}, {"relacionada", d.nota_saida_relacionada}})
                     ->IsEmpty())
        Recusa(QString::fromUtf8("Documento já relacionado!"), mtError);
    CampoDocumentos(q, "TIPO").AsString(QStringLiteral("S"));
    CampoDocumentos(q, "NOTA_SAIDA_RELACIONADA").Value(d.nota_saida_relacionada);
    CampoDocumentos(q, "NOTA_ENTRADA_RELACIONADA").AsFloat(0);
    if (f.vNF_Frete == 1) {
        auto outro = Consulta(NotaSaidaEmOutroFrete(), {{"nota_saida", d.nota_saida_relacionada}, {"sequencial_nota_entrada", ChaveNotaDocumentos(f)}});
        if (!outro->IsEmpty())
            Recusa(QString::fromUtf8("Não é permitido referenciar esta nota de saída neste documento de frete pois ela está sendo referenciada no documento ") +
                       outro->FieldByName(QStringLiteral("ESPECIE")).AsString() + QLatin1Char('-') +
                       outro->FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString() + QLatin1Char('-') +
                       outro->FieldByName(QStringLiteral("SERIE")).AsString() + QStringLiteral(" do dia ") +
                       outro->FieldByName(QStringLiteral("DATA_ENTRADA")).AsString() + QStringLiteral("!"),
                   mtError);
    }
}

// A farmer's own document: the property must be the rancher's (an empty one is no
// rancher's property either), and the document needs all its data, asked for in this
// order; an NF-e also its access key, checked against the key.
void ConfereNotaProdutorDocumentos(TF_Nota_Entrada_Detalhe_Novo& f, TQuery& q)
{
    using namespace NotaEntradaDetalheSQL;
    if (Consulta(PropriedadeDoPecuaristaInformado(),
                 {{"np_id_propriedade_rural", CampoDocumentos(q, "NP_ID_PROPRIEDADE_RURAL").Value()}, {"codigo_entidade", CampoDocumentos(q, "CODIGO_ENTIDADE").Value()}})
            ->IsEmpty())
    {
        CampoDocumentos(q, "NP_ID_PROPRIEDADE_RURAL").Clear();
        Recusa(QString::fromUtf8("Propriedade Rural inválida para o Pecuarista informado ! "), mtError);
    }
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
        if (CampoDocumentos(q, e.campo).IsNull() || CampoDocumentos(q, e.campo).AsString().trimmed().isEmpty())
            Recusa(QString::fromUtf8(e.mensagem), mtError);
    if (CampoDocumentos(q, "ESPECIE").AsString().trimmed().compare(QLatin1String("NFe"), Qt::CaseInsensitive) == 0) {
        if (SemValor(CampoDocumentos(q, "CHAVE_ACESSO"))) Recusa(QString::fromUtf8("A chave de acesso deve ser informada quando espécie for NFe! "), mtError);
        f.VerificaChaveNotaProdutor();
    }
}

// A row changed through a page that does not set its kind keeps the kind it was stored with.
void RestauraTipoGravadoDocumentos(TQuery& q, const Variant& id)
{
    if (CampoDocumentos(q, "TIPO").AsString().size() <= 1) return;
    auto gravado = Consulta(NotaEntradaDetalheSQL::TipoDocumentoGravado(), {{"id", id}});
    if (gravado->IsEmpty()) CampoDocumentos(q, "TIPO").Clear();
    else CampoDocumentos(q, "TIPO").Value(gravado->FieldByName(QStringLiteral("TIPO")).Value());
}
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
    TQuery& q = q_DocumentosRelacionados;
    const auto campo = [&q](const char* c) -> TField& { return CampoDocumentos(q, c); };
    campo("SEQUENCIAL_NOTA_ENTRADA").Value(Chave());
    const bool novo = q.State() == dsInsert;
    const Variant id = campo("ID_NOTA_ENTRADA_DOCUMENTOS").Value();
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* d = F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
    TTabSheet* aba = d ? d->pc_Notas->ActivePage() : nullptr;
    const QString especieDocumentos = Campo("TIPO_DOCUMENTOS_RELACIONADOS").AsString();
    if (d && aba == d->TabCTe) {
        if (SemValor(campo("ID_CTE"))) Recusa(QString::fromUtf8("Operação não permitida! CTe não informado!"), mtError);
    } else if (d && aba == d->ts_nota_entrada) {
        RelacionaNotaEntradaDocumentos(*this, *d, q, novo);
    } else if (d && aba == d->ts_nota_saida) {
        RelacionaNotaSaidaDocumentos(*this, *d, q, novo, id);
    } else if (d && aba == d->TabNP) {
        campo("TIPO").AsString(QStringLiteral("P"));
    } else if (!SemValor(campo("ID_NOTA_FISCAL_PRODUTOR"))) {
        campo("TIPO").AsString(QStringLiteral("R"));
    }
    if (Campo("RATEIO_MANUAL").AsString() == QLatin1String("1") && SemValor(campo("VALOR_RATEIO")))
        Recusa(QString::fromUtf8("Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é obrigatório preencher o "
                                 "Valor de Rateio!"),
               mtError);
    if (Campo("RATEIO_MANUAL").AsString() == QLatin1String("1")) validaValorRateioDocRel();
    if (especieDocumentos == QLatin1String("NP")) ConfereNotaProdutorDocumentos(*this, q);
    else
        for (const char* c : {"NP_MODELO_DOCUMENTO_FISCAL", "NP_ID_PROPRIEDADE_RURAL", "NP_ID_ENTIDADE"}) campo(c).Clear();
    RestauraTipoGravadoDocumentos(q, id);
}

namespace {
// The digits of a tax id or of a part of an access key, as a number (0 when there are none), so
// that a CPF matches the zeros the key puts before it and a tax id stored with its punctuation
// matches the key's digits.
qint64 NumeroDosDigitos(const QString& texto)
{
    QString digitos;
    for (const QChar c : texto)
        if (c.isDigit()) digitos += c;
    return digitos.isEmpty() ? 0 : digitos.toLongLong();
}

int Inteiro(const TField& f)
{
    bool ok = false;
    const int v = f.AsString().trimmed().toInt(&ok);
    // Not a number: the key's check reports the field as divergent.
    return ok ? v : -1;
}
} // namespace

// A farmer's NF-e: the issuer the key names must be the property's (or the farmer's) tax id, and
// the key must agree with the state, date, number and series typed.
void TF_Nota_Entrada_Detalhe_Novo::VerificaChaveNotaProdutor()
{
    using namespace NotaEntradaDetalheSQL;
    TQuery& q = q_DocumentosRelacionados;
    const auto campo = [&q](const char* c) -> TField& { return q.FieldByName(QLatin1String(c)); };
    const QString chave = campo("CHAVE_ACESSO").AsString().trimmed();
    auto emitente = Consulta(EmitenteNotaProdutor(), {{"np_id_propriedade_rural", campo("NP_ID_PROPRIEDADE_RURAL").Value()},
                                                      {"np_id_entidade", campo("NP_ID_ENTIDADE").Value()}});
    const int codigoUF = emitente->IsEmpty() ? 0 : emitente->FieldByName(QStringLiteral("CODIGO_ORGAO_SEFAZ")).AsInteger();
    const QString cnpj = emitente->IsEmpty() ? QString() : emitente->FieldByName(QStringLiteral("CNPJ")).AsString().trimmed();
    const QString cnpjChave = chave.mid(6, 14);
    if (NumeroDosDigitos(cnpjChave) != NumeroDosDigitos(cnpj) || cnpjChave.isEmpty())
        Recusa(QStringLiteral("O CNPJ ") + cnpjChave +
                   QStringLiteral(" informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou Entidade ") + cnpj +
                   QStringLiteral(" !"),
               mtError);
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* d = F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
    const TField& emissao = d ? d->MainTable->FieldByName(QStringLiteral("DATA_EMISSAO")) : campo("DATA_EMISSAO");
    const QString erro = ValidaChaveAcesso(chave, codigoUF, cnpj, emissao.AsDateTime(), 55, Inteiro(campo("SERIE")),
                                           Inteiro(campo("NUMERO_DOCUMENTO")));
    if (!erro.isEmpty()) Recusa(erro, mtError);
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
