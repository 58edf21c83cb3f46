/*
 * Keeps the list of suspension decisions tied to one purchase item and one retention type, each
 * with the amount not withheld. The constructor wires the query, its update statements and the
 * grid; FormShow then binds item, type and company and opens the list. Adding a row fills its keys
 * and goes straight to the decision search, whose choice fills the display columns. A post is
 * checked first and then applied in its own transaction, as is a delete, so there is no separate
 * save step. The total is summed from the open list, so it has to be read while the query is still
 * open.
 */
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
const char* const kDescricaoItemProcessos =
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Processos.dfm.inc"
    ;

// The decision, its indicator, its process and the process's type of a row.
const char* const kColunasDecisao =
    "S.CODIGO_SUSPENSAO, S.CODIGO_INDICATIVO_SUSPENSAO, S.DATA_DECISAO, VI.DESCRICAO DESCRICAO_INDICATIVO_SUSPENSAO,\n"
    "       P.NUMERO_PROCESSO, P.CODIGO_TIPO_PROCESSO, VT.DESCRICAO DESCRICAO_TIPO_PROCESSO";
// Appended to statements that already name the decision table S. The inner join drops a decision
// without a process, while the left joins keep one whose indicator or type has no description.
const char* const kJuncaoDecisao =
    "  JOIN NORVA_FIS.REINF_PROCESSO P ON P.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO\n"
    "  LEFT JOIN NORVA_FIS.V_REINF_INDICATIVO_SUSPENSAO VI ON VI.CODIGO = S.CODIGO_INDICATIVO_SUSPENSAO\n"
    "  LEFT JOIN NORVA_FIS.V_REINF_TIPO_PROCESSO VT ON VT.CODIGO = P.CODIGO_TIPO_PROCESSO\n";
} // namespace

// As an example, take company 7 recorded in FILIAL as a branch of company 1. With COLIGADA = 0 the
// list shows the rows whose process belongs to 1; with COLIGADA = 1, or without such a record, it
// shows those whose process belongs to 7.
QString TF_Nota_Entrada_Detalhe_Item_Processos::SqlItemProcesso()
{
    // Only the processes of the company's group: the head of which it is a non-associated
    // branch, or itself when it is no such branch.
    return QStringLiteral("SELECT IP.ID_ITEM_ENTRADA_PROCESSO, IP.SEQUENCIAL_ITEM_ENTRADA, IP.TIPO, IP.ID_REINF_PROCESSO_SUSPENSAO, IP.VALOR,\n       ") +
           QString::fromUtf8(kColunasDecisao) +
           QStringLiteral("\n  FROM NORVA_MAT.ITEM_ENTRADA_PROCESSO IP\n"
                          "  JOIN NORVA_FIS.REINF_PROCESSO_SUSPENSAO S ON S.ID_REINF_PROCESSO_SUSPENSAO = IP.ID_REINF_PROCESSO_SUSPENSAO\n") +
           QString::fromUtf8(kJuncaoDecisao) +
           QStringLiteral(" WHERE IP.SEQUENCIAL_ITEM_ENTRADA = :sequencial_item_entrada AND IP.TIPO = :tipo\n"
                          "   AND (P.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F\n"
                          "                              WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa AND F.COLIGADA = 0)\n"
                          "        OR (P.CODIGO_EMPRESA = :codigo_empresa\n"
                          "            AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.FILIAL F\n"
                          "                             WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa AND F.COLIGADA = 0)))\n"
                          " ORDER BY IP.ID_ITEM_ENTRADA_PROCESSO");
}

// Gives one line per decision, so a process with two decisions appears twice. The ID column is the
// decision's key, not the process's, and is the value PesquisaProcesso stores in the row.
QString TF_Nota_Entrada_Detalhe_Item_Processos::SqlPesquisaProcesso()
{
    return QStringLiteral(
        "SELECT S.ID_REINF_PROCESSO_SUSPENSAO \"ID\", P.NUMERO_PROCESSO \"Numero Processo\", VI.DESCRICAO \"Indicativo Suspensão\",\n"
        "       DECODE(P.CODIGO_TIPO_PROCESSO, 1, 'Administrativo', 2, 'Judicial') \"Tipo Processo\",\n"
        "       P.INICIO_VALIDADE \"Inicio Validade\", P.FIM_VALIDADE \"Fim Validade\"\n"
        "  FROM NORVA_FIS.REINF_PROCESSO P\n"
        "  JOIN NORVA_FIS.REINF_PROCESSO_SUSPENSAO S ON S.ID_REINF_PROCESSO = P.ID_REINF_PROCESSO\n"
        "  LEFT JOIN NORVA_FIS.V_REINF_INDICATIVO_SUSPENSAO VI ON VI.CODIGO = S.CODIGO_INDICATIVO_SUSPENSAO");
}

QString TF_Nota_Entrada_Detalhe_Item_Processos::SqlDecisao()
{
    // Shares its column list with SqlItemProcesso, so the names read from a chosen decision match
    // the fields of the row they are copied into. A column dropped from the list would break that
    // copy.
    return QStringLiteral("SELECT ") + QString::fromUtf8(kColunasDecisao) +
           QStringLiteral("\n  FROM NORVA_FIS.REINF_PROCESSO_SUSPENSAO S\n") + QString::fromUtf8(kJuncaoDecisao) +
           QStringLiteral(" WHERE S.ID_REINF_PROCESSO_SUSPENSAO = :id_reinf_processo_suspensao");
}

TF_Nota_Entrada_Detalhe_Item_Processos::TF_Nota_Entrada_Detalhe_Item_Processos(TComponent* owner, double pSequencialItemEntrada,
                                                                               const QString& pTipo, double pCodigoEmpresa)
    : TF_Single_Form5(owner), FSequencialItemEntrada(pSequencialItemEntrada), FTipo(pTipo), FCodigoEmpresa(pCodigoEmpresa)
{
    Name(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Processos"));
    dsItemProcesso.DataSet(&qryItemProcesso);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoItemProcessos), QStringLiteral("purchases/items/U_Nota_Entrada_Detalhe_Item_Processos.dfm"),
                 {{QStringLiteral("dsItemProcesso"), &dsItemProcesso}})
        .BIND_MEMBER(cxGrid1)
        .BIND_MEMBER(cxGrid1DBTableView1)
        .BIND_MEMBER(b_add_obj_custo_empenho)
        .BIND_MEMBER(b_exc_obj_custo_empenho);
    qryItemProcesso.Name(QStringLiteral("qryItemProcesso"));
    qryItemProcesso.SQL.Text(SqlItemProcesso());
    // The list joins four other sources, so a change waits in the cache and the statements below
    // write it to ITEM_ENTRADA_PROCESSO alone.
    qryItemProcesso.CachedUpdates(true);
    updItemProcesso.InsertSQL.Text(QStringLiteral(
        "INSERT INTO NORVA_MAT.ITEM_ENTRADA_PROCESSO (ID_ITEM_ENTRADA_PROCESSO, SEQUENCIAL_ITEM_ENTRADA, TIPO, ID_REINF_PROCESSO_SUSPENSAO, VALOR)\n"
        "VALUES (:ID_ITEM_ENTRADA_PROCESSO, :SEQUENCIAL_ITEM_ENTRADA, :TIPO, :ID_REINF_PROCESSO_SUSPENSAO, :VALOR)"));
    // The OLD_ parameter carries the key as it was when the row was fetched, which is how the row
    // to change is found.
    updItemProcesso.ModifySQL.Text(QStringLiteral(
        "UPDATE NORVA_MAT.ITEM_ENTRADA_PROCESSO SET VALOR = :VALOR, ID_REINF_PROCESSO_SUSPENSAO = :ID_REINF_PROCESSO_SUSPENSAO, TIPO = :TIPO,\n"
        "       SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
        " WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO"));
    updItemProcesso.DeleteSQL.Text(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA_PROCESSO WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO"));
    qryItemProcesso.UpdateObject(&updItemProcesso);
    // Runs ahead of the post, so a row refused there reaches neither the cache nor the transaction
    // in AfterPost.
    qryItemProcesso.BeforePost = [this](TDataSet* d) { qryItemProcessoBeforePost(d); };
    // Each row is written as soon as it is posted or deleted.
    qryItemProcesso.AfterPost = [this](TDataSet*) { AplicaEmTransacao(qryItemProcesso); };
    qryItemProcesso.AfterDelete = [this](TDataSet*) { AplicaEmTransacao(qryItemProcesso); };
    // The mask is set again at each open, on the fields of the open query. It takes 20 digits and,
    // by its 0 flag, leaves the dots out of the stored text: 00012345620238260100 shows as
    // 0001234.56.2023.8.26.0100.
    qryItemProcesso.AfterOpen = [this](TDataSet*) {
        qryItemProcesso.FieldByName(QStringLiteral("NUMERO_PROCESSO")).EditMask(QStringLiteral("9999999\\.99\\.9999\\.9\\.99\\.9999;0;_"));
    };
    TcxGridDBTableView& v = *cxGrid1DBTableView1;
    // Locks every column first and then frees VALOR alone, so a column added to the form later
    // starts out read-only.
    for (int i = 0; i < v.ColumnCount(); ++i) v.Columns(i)->Options.Editing = false;
    TcxGridColumn* valor = v.GetColumnByFieldName(QStringLiteral("VALOR"));
    valor->Options.Editing = true;
    valor->Properties.Kind = ceCurrency;
    valor->Properties.DisplayFormat = QStringLiteral("R$ ,0.00");
    valor->ContentColor = clInfoBk;
    v.DataController.Summary.Add(valor, skSum, QStringLiteral("R$ ,0.00"));
    TcxGridColumn* processo = v.GetColumnByFieldName(QStringLiteral("NUMERO_PROCESSO"));
    processo->Properties.Kind = ceButtonEdit;
    processo->Properties.HideCursor = true;
    // The process is picked from the search and not typed, because the row needs the decision's
    // key behind the number.
    processo->Properties.OnButtonClick = [this](TObject*, int) { PesquisaProcesso(); };
    b_add_obj_custo_empenho->OnClick = [this](TObject* s) { b_add_obj_custo_empenhoClick(s); };
    b_exc_obj_custo_empenho->OnClick = [this](TObject* s) { b_exc_obj_custo_empenhoClick(s); };
}

TF_Nota_Entrada_Detalhe_Item_Processos::~TF_Nota_Entrada_Detalhe_Item_Processos() = default;

void TF_Nota_Entrada_Detalhe_Item_Processos::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // Closing first makes a repeated show read the rows again with the values bound below.
    qryItemProcesso.Close();
    qryItemProcesso.ParamByName(QStringLiteral("sequencial_item_entrada")).AsFloat(FSequencialItemEntrada);
    qryItemProcesso.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(FCodigoEmpresa);
    qryItemProcesso.ParamByName(QStringLiteral("tipo")).AsString(FTipo);
    qryItemProcesso.Open();
}

double TF_Nota_Entrada_Detalhe_Item_Processos::valorTotalDosProcessos()
{
    // Adds in decimal so that cents do not drift: 0.10 plus 0.20 gives 0.30, where doubles give
    // 0.30000000000000004. The loop moves the query's cursor to the end, so the caller can't count
    // on the current row afterwards. A closed query gives 0.
    Decimal total;
    if (!qryItemProcesso.Active()) return 0;
    for (qryItemProcesso.First(); !qryItemProcesso.Eof(); qryItemProcesso.Next())
        total = total + Decimal::FromDouble(qryItemProcesso.FieldByName(QStringLiteral("VALOR")).AsFloat());
    return total.ToDouble();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_add_obj_custo_empenhoClick(TObject*)
{
    // A row still being edited is posted first. If its check aborts, the exception leaves this
    // method before a new row is appended.
    if (EmEdicao(&qryItemProcesso)) qryItemProcesso.Post();
    qryItemProcesso.Append();
    // The key is drawn before the decision is chosen, so a cancelled search leaves a gap in the
    // sequence.
    qryItemProcesso.FieldByName(QStringLiteral("ID_ITEM_ENTRADA_PROCESSO")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_ITEM_ENTRADA_PROCESSO")));
    qryItemProcesso.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).AsFloat(FSequencialItemEntrada);
    qryItemProcesso.FieldByName(QStringLiteral("TIPO")).AsString(FTipo);
    PesquisaProcesso();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::PesquisaProcesso()
{
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    const Variant id = F_PesquisaGlobal5->Open(SqlPesquisaProcesso(), 1, 2, 1, pgWordSearch);
    // Without a choice the pending edit is cancelled. For a row just appended by the add button
    // that removes the row itself; for an existing one it restores the earlier values.
    if (id.IsNullOrEmpty()) {
        if (EmEdicao(&qryItemProcesso)) qryItemProcesso.Cancel();
        return;
    }
    auto d = Consulta(SqlDecisao(), {{"id_reinf_processo_suspensao", id}});
    // The decision is read again by its key, and one that is not found counts as no choice.
    if (d->IsEmpty()) {
        if (EmEdicao(&qryItemProcesso)) qryItemProcesso.Cancel();
        return;
    }
    // Coming from the add button the row is already in insert state; coming from the grid's button
    // it may only be browsed and has to be put in edit.
    if (!EmEdicao(&qryItemProcesso)) qryItemProcesso.Edit();
    qryItemProcesso.FieldByName(QStringLiteral("ID_REINF_PROCESSO_SUSPENSAO")).Value(id);
    // These are display columns that the insert and update statements do not write; they are
    // copied so the grid shows the choice without reopening. The row stays unposted, leaving the
    // amount to be keyed.
    for (const char* c : {"NUMERO_PROCESSO", "CODIGO_SUSPENSAO", "CODIGO_INDICATIVO_SUSPENSAO", "DESCRICAO_INDICATIVO_SUSPENSAO", "DATA_DECISAO",
                          "CODIGO_TIPO_PROCESSO"})
        qryItemProcesso.FieldByName(QLatin1String(c)).Value(d->FieldByName(QLatin1String(c)).Value());
    const int tipo = d->FieldByName(QStringLiteral("CODIGO_TIPO_PROCESSO")).AsInteger();
    // Uses the same two texts as the search's DECODE; any other type code leaves the description
    // null.
    qryItemProcesso.FieldByName(QStringLiteral("DESCRICAO_TIPO_PROCESSO"))
        .Value(tipo == 1 ? Variant(QStringLiteral("Administrativo")) : tipo == 2 ? Variant(QStringLiteral("Judicial")) : Variant());
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoBeforePost(TDataSet*)
{
    const TField& valor = qryItemProcesso.FieldByName(QStringLiteral("VALOR"));
    // A row with a process number needs an amount above zero: null, 0 and -5 are refused, 0.01
    // passes. A row without a number is not checked. Abort stops the post without a second
    // message.
    if ((valor.IsNull() || valor.AsFloat() <= 0) && !qryItemProcesso.FieldByName(QStringLiteral("NUMERO_PROCESSO")).AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("O valor retido não foi informado"), mtError, mbOK);
        Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_exc_obj_custo_empenhoClick(TObject*)
{
    if (!qryItemProcesso.Active() || qryItemProcesso.IsEmpty()) return;
    // Deletes without asking; AfterDelete then writes the deletion at once.
    qryItemProcesso.Delete();
    FocaSeVisivel(cxGrid1);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::B_SairClick(TObject* Sender)
{
    // Posts a changed row before leaving. If the amount check aborts, the base handler below is
    // not reached and the window stays open.
    if (EmEdicao(&qryItemProcesso) && qryItemProcesso.Modified()) qryItemProcesso.Post();
    TF_Single_Form5::B_SairClick(Sender);
}
