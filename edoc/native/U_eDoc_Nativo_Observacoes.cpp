// Remarks on the native screen: the remark row of one document (outgoing or incoming
// invoice, CT-e or MDF-e) opened for the shared remark form, and the selection checks of
// the load-list, purchase-order and trip tabs' "Observações" buttons.
#include "edoc/common/U_eDocObservacao.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

// Each part answers only to its own key, so a CT-e or manifest whose id is also an
// invoice's never opens (nor lets the form write) that invoice's remarks. The key column
// keeps the invoice's name: the form reads the manifest's id from it.
void TF_eDoc_Nativo::criarConsultasObservacoes()
{
    Q_Observacoes = NovaConsultaNomeada(this, QStringLiteral("Q_Observacoes"));
    for (const char* l : {"SELECT 'ne' TIPO, NE.OBSERVACOES_ADICIONAIS OBSERVACOES, NE.ID_NOTA_FISCAL FROM NORVA_MAT.NOTA_ENTRADA NE",
                          " WHERE NE.ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
                          "UNION ALL",
                          "SELECT 'ns' TIPO, NS.OBSERVACOES_CORPO OBSERVACOES, NS.ID_NOTA_FISCAL FROM NORVA_MAT.NOTA_SAIDA NS",
                          " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
                          "UNION ALL",
                          "SELECT 'ct' TIPO, C.OBSERVACOES_GERAIS OBSERVACOES, C.ID_CTE ID_NOTA_FISCAL FROM NORVA_FIS.CTE C",
                          " WHERE C.ID_CTE = :ID_CTE",
                          "UNION ALL",
                          "SELECT 'mdf' TIPO, M.INFORMACAO_COMPLEMENTAR OBSERVACOES, M.ID_MDFE ID_NOTA_FISCAL FROM NORVA_FIS.MDFE M",
                          " WHERE M.ID_MDFE = :ID_MDFE"})
        Q_Observacoes->SQL.Add(QString::fromLatin1(l));
    // Edited in memory; the remark form writes it with its own statements.
    Q_Observacoes->CachedUpdates(true);
    DS_Observacoes = NovaFonteNomeada(this, QStringLiteral("DS_Observacoes"), Q_Observacoes);
}

void TF_eDoc_Nativo::abrirObservacoes(const Variant& id_nota_fiscal, const Variant& id_cte, const Variant& id_mdfe)
{
    ReabreConsulta(*Q_Observacoes, {{"ID_NOTA_FISCAL", id_nota_fiscal}, {"ID_CTE", id_cte}, {"ID_MDFE", id_mdfe}});
}

// ---------------------------------------------------------------- invoices

void TF_eDoc_Nativo::btnObservacoesRomaneioClick(TObject*) { observacoes(); }
void TF_eDoc_Nativo::btnObservacoesCompraGadoClick(TObject*) { observacoes(); }

// A selection with a cancelled invoice passes: the form opens read-only on it.
void TF_eDoc_Nativo::verificaSelecaoObservacoes(TQuery* query)
{
    int linhas = 0, foraDigitacao = 0, canceladas = 0;
    for (query->First(); !query->Eof(); query->Next()) {
        ++linhas;
        const QString s = query->FieldByName(QStringLiteral("Situacao")).AsString();
        if (s != QStringLiteral("D")) ++foraDigitacao;
        if (s == QStringLiteral("C")) ++canceladas;
    }
    query->First();
    if (linhas == 0) Recusa(QStringLiteral("Selecione uma nota para prosseguir!"), mtWarning);
    if (foraDigitacao > 0 && canceladas == 0)
        Recusa(QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!"), mtWarning);
}

void TF_eDoc_Nativo::gerenciaObservacoes(TQuery*) {}

void TF_eDoc_Nativo::observacoes()
{
    TQuery* selecao = selecionarNFe();
    verificaSelecaoObservacoes(selecao);
    abrirObservacoes(selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant(), Variant(), Variant());
    MostraObservacoesEdoc(this, this, *Q_Observacoes, DS_Observacoes, selecao->FieldByName(QStringLiteral("situacao")).AsString());
}

// ---------------------------------------------------------------- CT-e

void TF_eDoc_Nativo::verificaSelecaoObservacoesCTe(TQuery* query)
{
    if (query->IsEmpty()) Recusa(QStringLiteral("Selecione um conhecimento para prosseguir!"), mtWarning);
    for (query->First(); !query->Eof(); query->Next())
        if (query->FieldByName(QStringLiteral("situacao")).AsString() != QStringLiteral("D"))
            Recusa(QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"), mtWarning);
    query->First();
}

void TF_eDoc_Nativo::btnObservacoesViagemClick(TObject*)
{
    TQuery* selecao = selecionarCTe();
    verificaSelecaoObservacoesCTe(selecao);
    abrirObservacoes(Variant(), selecao->FieldByName(QStringLiteral("ID_CTE")).AsVariant(), Variant());
    MostraObservacoesEdoc(this, this, *Q_Observacoes, DS_Observacoes, selecao->FieldByName(QStringLiteral("situacao")).AsString());
}
