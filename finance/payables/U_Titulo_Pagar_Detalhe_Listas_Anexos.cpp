// The attachments tab of the payable-title detail: its list, the commands (a new title is
// saved before its first file), the row's checks, the bytes stored after the row, the
// opening of a file and the purchase invoice's files.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/os/Files.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// The list leaves out ARQUIVO, so opening the tab never loads the file bytes. They are read only
// when a single file is opened, through kSQLAbreArquivo.
const char* const kSQLTituloPagarAnexos =
    "SELECT /*PRG #4044*/ A.ID_TITULO_PAGAR_ANEXOS, A.SEQUENCIAL_TITULO_PAGAR, A.DESCRICAO, A.NOME_ARQUIVO\n"
    "  FROM NORVA_FIN.TITULO_PAGAR_ANEXOS A\n"
    " WHERE A.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";
const char* const kSQLInsereAnexo =
    "INSERT /*PRG #4044*/ INTO NORVA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO)\n"
    "VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)";
// The row is found by the OLD_ parameter, which carries the key as it was read, so the SET part
// may name the key column too.
const char* const kSQLAlteraAnexo =
    "UPDATE /*PRG #4044*/ NORVA_FIN.TITULO_PAGAR_ANEXOS SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS,\n"
    "       SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO\n"
    " WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS";
const char* const kSQLExcluiAnexo =
    "DELETE /*PRG #4044*/ FROM NORVA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS";
// Neither the insert nor the update above names ARQUIVO; this statement alone writes it. Changing
// only a description therefore leaves the stored file as it is.
const char* const kSQLGravaArquivo =
    "UPDATE NORVA_FIN.TITULO_PAGAR_ANEXOS\n"
    "   SET ARQUIVO = :ARQUIVO\n"
    "WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS";
const char* const kSQLAbreArquivo =
    "SELECT NOME_ARQUIVO, ARQUIVO FROM NORVA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS";
} // namespace

// The list is put together by hand, so a statement constant added above does not appear here until
// it is named in the loop. The invoice-attachments dialog contributes its own statements at the
// end.
QStringList TF_Titulo_Pagar_Detalhe::SentencasAnexos()
{
    QStringList l;
    for (const char* s : {kSQLTituloPagarAnexos, kSQLInsereAnexo, kSQLAlteraAnexo, kSQLExcluiAnexo, kSQLGravaArquivo, kSQLAbreArquivo})
        l << QString::fromUtf8(s);
    return l << TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Sentencas();
}

// Connects the query, its three write statements and the tab's controls to the methods below. With
// cached updates a Post changes only the cache; the rows reach the table when the AfterPost
// handler calls ApplyUpdates, which goes through the update object set here.
void TF_Titulo_Pagar_Detalhe::LigaAnexos()
{
    Q_TituloPagarAnexos.Name(QStringLiteral("Q_TituloPagarAnexos"));
    Q_TituloPagarAnexos.SQL.Text(QString::fromUtf8(kSQLTituloPagarAnexos));
    Q_TituloPagarAnexos.CachedUpdates(true);
    UPD_TituloPagarAnexos.Name(QStringLiteral("UPD_TituloPagarAnexos"));
    UPD_TituloPagarAnexos.InsertSQL.Text(QString::fromUtf8(kSQLInsereAnexo));
    UPD_TituloPagarAnexos.ModifySQL.Text(QString::fromUtf8(kSQLAlteraAnexo));
    UPD_TituloPagarAnexos.DeleteSQL.Text(QString::fromUtf8(kSQLExcluiAnexo));
    Q_TituloPagarAnexos.UpdateObject(&UPD_TituloPagarAnexos);
    Q_TituloPagarAnexos.AfterOpen = [this](TDataSet* d) { Q_TituloPagarAnexosAfterOpen(d); };
    Q_TituloPagarAnexos.AfterInsert = [this](TDataSet* d) { Q_TituloPagarAnexosAfterInsert(d); };
    Q_TituloPagarAnexos.BeforePost = [this](TDataSet* d) { Q_TituloPagarAnexosBeforePost(d); };
    Q_TituloPagarAnexos.AfterPost = [this](TDataSet* d) { Q_TituloPagarAnexosAfterPost(d); };
    tabAnexos->OnShow = [this](TObject* s) { tabAnexosShow(s); };
    B_AdicionaAnexos->OnClick = [this](TObject* s) { B_AdicionaAnexosClick(s); };
    B_ModificaAnexos->OnClick = [this](TObject* s) { B_ModificaAnexosClick(s); };
    B_ExcluiAnexos->OnClick = [this](TObject* s) { B_ExcluiAnexosClick(s); };
    B_AnexosNotaEntrada->OnClick = [this](TObject* s) { B_AnexosNotaEntradaClick(s); };
    // The form gives the two grids of the purchase-invoice tab the same double-click.
    for (TDBGrid* g : {cxGridAnexos, cxGrid2, cxGrid1}) g->OnDblClick = [this](TObject* s) { cxGridAnexosDBTVDblClick(s); };
    // A click on a file's name opens it; elsewhere in the row nothing happens.
    cxGridAnexos->OnCellClick = [this](TColumn* c) {
        // A click may come without a column, hence the null test before the field name. The
        // handler ignores its sender, so a null one will do.
        if (c && c->FieldName() == QLatin1String("NOME_ARQUIVO")) cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(nullptr);
    };
}

// ---- button states ---------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::tabAnexosShow(TObject*)
{
    B_AdicionaAnexos->Enabled(true);
    // Called directly because showing the tab does not open the query. The handler never uses its
    // argument and looks at the query itself, so null is enough.
    Q_TituloPagarAnexosAfterOpen(nullptr);
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterOpen(TDataSet*)
{
    // Active is asked first, so a query that is still closed counts as having no row and both
    // buttons go off.
    const bool temLinha = Q_TituloPagarAnexos.Active() && !Q_TituloPagarAnexos.IsEmpty();
    B_ModificaAnexos->Enabled(temLinha);
    B_ExcluiAnexos->Enabled(temLinha);
}

// ---- commands ---------------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick(TObject*)
{
    if (B_AdicionaAnexos->Enabled() && EmEdicaoTitulo()) {
        // A new title is written before its first file, so that the file's key exists.
        GravaAntesDaLista(true);
        // In return mode the row is inserted here and the dialog is shown on it; otherwise the
        // dialog's own NovoRegistro takes the query. Insert fires AfterInsert, so the row already
        // has its id and title key when the dialog appears.
        if (ModoDevolucao()) {
            Q_TituloPagarAnexos.Insert();
            F_Titulo_Pagar_Detalhe_Anexos->MainTable = &Q_TituloPagarAnexos;
            F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
        } else {
            F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
        }
    }
    // This step and the reread below stand outside the block above, so they run whether or not a
    // file was added. A closed purchase invoice keeps the title out of editing.
    if (!v_nota_entrada_fechado && !EmEdicaoTitulo()) MainTable->Edit();
    // Chave() is read only now, after the title has been saved, so a title that was new a moment
    // ago is listed by the key it has just received.
    ReabreConsulta(Q_TituloPagarAnexos, {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}});
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(TObject*)
{
    // The grids' double-click arrives here without passing through the button, so the button's
    // state has to be tested again. Without it a double-click could edit while the button is off.
    if (!B_ModificaAnexos->Enabled() || Q_TituloPagarAnexos.IsEmpty()) return;
    GravaAntesDaLista(true);
    if (ModoDevolucao()) {
        Q_TituloPagarAnexos.Edit();
        F_Titulo_Pagar_Detalhe_Anexos->MainTable = &Q_TituloPagarAnexos;
        F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
    } else {
        F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
    }
}

void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVDblClick(TObject* Sender) { B_ModificaAnexosClick(Sender); }

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(TObject*)
{
    if (!B_ExcluiAnexos->Enabled() || Q_TituloPagarAnexos.IsEmpty()) return;
    if (ModoDevolucao()) ExcluiEAplica(Q_TituloPagarAnexos);
    else F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(Q_TituloPagarAnexos, true);
    // Rereading the list fires AfterOpen, which turns the modify and delete buttons off once the
    // last row is gone.
    ReabreConsulta(Q_TituloPagarAnexos, {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}});
}

// ---- the row's events ------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert(TDataSet*)
{
    // The id is given at insert and not left to the database, because AfterPost needs it as the
    // key when it stores the bytes. The title key makes the row belong to the title on screen.
    Q_TituloPagarAnexos.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        .AsFloat(ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_TITULO_PAGAR_ANEXOS")));
    Q_TituloPagarAnexos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat(Chave());
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost(TDataSet*)
{
    // Blanks are trimmed, so a name of spaces counts as missing. The file is checked before the
    // description: with both empty, the user is told about the file first.
    if (TextoCampo(Q_TituloPagarAnexos, QStringLiteral("NOME_ARQUIVO")).trimmed().isEmpty())
        Recusa(QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."), mtError);
    if (TextoCampo(Q_TituloPagarAnexos, QStringLiteral("DESCRICAO")).trimmed().isEmpty())
        Recusa(QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."), mtError);
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterPost(TDataSet*)
{
    // The row reaches the database inside whatever transaction is open (the editor's), and
    // its bytes after it; an unreadable file fails the editor's save, which rolls back.
    // The row leaves the cache once written, so that the editor's own save does not write
    // it a second time.
    Q_TituloPagarAnexos.ApplyUpdates();
    // The dialog's arquivoAnexado is state shared with this handler: it holds the path of a file
    // still to be stored. Empty means that only the row's text changed, so the bytes in the table
    // stay untouched.
    TF_Titulo_Pagar_Detalhe_Anexos& dialogo = *F_Titulo_Pagar_Detalhe_Anexos;
    if (dialogo.arquivoAnexado.isEmpty()) {
        Q_TituloPagarAnexos.CommitUpdates();
        return;
    }
    TQuery blob(kDataBase);
    blob.SQL.Text(QString::fromUtf8(kSQLGravaArquivo));
    // The whole file is read into memory before the statement runs. The row must already be in the
    // table by then, as this is an UPDATE by id and would otherwise match nothing; that is why
    // ApplyUpdates comes first.
    blob.ParamByName(QStringLiteral("ARQUIVO")).AsBlob(ReadFileBytes(dialogo.arquivoAnexado));
    blob.ParamByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).Value(Q_TituloPagarAnexos.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).Value());
    blob.ExecSQL();
    // The cache is released only after the bytes are stored, so a failure above leaves the row
    // still pending.
    Q_TituloPagarAnexos.CommitUpdates();
    // Cleared last. Left filled, the path would make the next posted row store this same file;
    // after a failure it is still there for another try.
    dialogo.arquivoAnexado.clear();
}

// ---- opening -----------------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject*)
{
    if (Q_TituloPagarAnexos.IsEmpty()) return;
    // Only the id is handed over; the name and the bytes are read from the table at this moment,
    // not taken from the list.
    AnexosTituloPagar::Abre(QString::fromUtf8(kSQLAbreArquivo), "ID_TITULO_PAGAR_ANEXOS",
                            Q_TituloPagarAnexos.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).Value());
}

void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick(TObject*)
{
    if (!B_AnexosNotaEntrada->Enabled()) return;
    std::unique_ptr<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> dialogo(new TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(nullptr));
    F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada = dialogo.get();
    // Resets the global pointer on every way out, exceptions and the early return included. It is
    // declared after the dialog and so destroyed before it, which means the global never points to
    // a deleted window.
    struct TLibera {
        ~TLibera() { F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada = nullptr; }
    } libera;
    ReabreConsulta(dialogo->Q_NotaEntradaAnexos,
                   {{"SEQUENCIAL_NOTA_ENTRADA", Q_NotaEntrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()}});
    // The query is opened before the window is shown, so an invoice without files gives a warning
    // instead of an empty list.
    if (dialogo->Q_NotaEntradaAnexos.IsEmpty()) {
        MessageDlg(QString::fromUtf8("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), mtWarning, mbOK);
        return;
    }
    dialogo->ShowModal();
}
