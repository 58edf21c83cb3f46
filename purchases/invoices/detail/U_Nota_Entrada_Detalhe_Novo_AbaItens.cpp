// The items tab of the detail window: finding an item by code or name, marking items in the
// cache, adding and changing an item through the item window, deleting the marked items, what
// follows an item's save (the invoice's sums and the generated tax rows) and the purchase-order
// history of an item's material.
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Itens_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// Reads a column as a number, and a column that is absent or NULL counts as 0. Callers can then
// compare directly: a NULL mark is unmarked, and a NULL unit value takes the same path as 0.
double ValorItem(const TDataSet& q, const char* campo)
{
    const TField* f = q.FindField(QLatin1String(campo));
    return !f || f->IsNull() ? 0 : f->AsFloat();
}
} // namespace

// The marked items' deletion step: one item with its dependent rows in one transaction.
struct ItensMarcadosNotaEntrada {
    using Tela = TF_Nota_Entrada_Detalhe_Novo;
    static void ExcluiItemMarcado(Tela& t);
};

// Binds the tab's buttons and menu items by name, sets the two queries' SQL and attaches the
// handlers. The lookups come first because the handler assignments dereference those pointers.
void TF_Nota_Entrada_Detalhe_Novo::CriaAbaItens()
{
    using namespace NotaEntradaItensSQL;
    b_MarcarTodos = ComponenteDaTela<TSpeedButton>(*this, "b_MarcarTodos");
    b_DesmarcarTodos = ComponenteDaTela<TSpeedButton>(*this, "b_DesmarcarTodos");
    b_Historico_OC = ComponenteDaTela<TSpeedButton>(*this, "b_Historico_OC");
    Adiciona3 = ComponenteDaTela<TMenuItem>(*this, "Adiciona3");
    Modifica3 = ComponenteDaTela<TMenuItem>(*this, "Modifica3");
    Exclui3 = ComponenteDaTela<TMenuItem>(*this, "Exclui3");
    Seleciona3 = ComponenteDaTela<TMenuItem>(*this, "Seleciona3");
    Q_ItensOrdemCompra.Name(QStringLiteral("Q_ItensOrdemCompra"));
    Q_ItensOrdemCompra.SQL.Text(ItensOrdemCompra());
    Q_ItensOrdemCompra.CachedUpdates(true);
    DS_ItensOrdemCompra.Name(QStringLiteral("DS_ItensOrdemCompra"));
    DS_ItensOrdemCompra.DataSet(&Q_ItensOrdemCompra);
    Q_ItensOrdemCompra.AfterScroll = [this](TDataSet* d) { Q_ItensOrdemCompraAfterScroll(d); };
    Q_VerificaLoteValidade.Name(QStringLiteral("Q_VerificaLoteValidade"));
    Q_VerificaLoteValidade.SQL.Text(LoteValidadeImpresso());
    // From here on, posting, deleting or moving in Q_Item_Entrada from code runs these handlers
    // too, not just the user's actions. The marking code therefore raises vSelecao to keep a mark
    // from being treated as an item save.
    Q_Item_Entrada.AfterPost = [this](TDataSet* d) { Q_Item_EntradaAfterPost(d); };
    Q_Item_Entrada.BeforeDelete = [this](TDataSet* d) { Q_Item_EntradaBeforeDelete(d); };
    Q_Item_Entrada.AfterDelete = [this](TDataSet* d) { Q_Item_EntradaAfterDelete(d); };
    Q_Item_Entrada.BeforeScroll = [this](TDataSet* d) { Q_Item_EntradaBeforeScroll(d); };
    Q_Item_Entrada.AfterScroll = [this](TDataSet* d) { Q_Item_EntradaAfterScroll(d); };
    cbCampoPesq->OnClick = [this](TObject* s) { cbCampoPesqClick(s); };
    cbCampoPesq->OnKeyPress = [this](TObject* s, QChar& k) { cbCampoPesqKeyPress(s, k); };
    edtPesq->OnChange = [this](TObject* s) { edtPesqChange(s); };
    b_MarcarTodos->OnClick = [this](TObject* s) { b_MarcarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
    b_add_item->OnClick = [this](TObject* s) { b_add_itemClick(s); };
    b_modifica_item->OnClick = [this](TObject* s) { b_modifica_itemClick(s); };
    b_exclui_item->OnClick = [this](TObject* s) { b_exclui_itemClick(s); };
    Adiciona3->OnClick = [this](TObject* s) { Adiciona3Click(s); };
    Modifica3->OnClick = [this](TObject* s) { Modifica3Click(s); };
    Exclui3->OnClick = [this](TObject* s) { Exclui3Click(s); };
    b_Historico_OC->OnClick = [this](TObject* s) { b_Historico_OCClick(s); };
    grd_ItensEntrada->OnDblClick = [this](TObject* s) { view_ItensEntradaDblClick(s); };
    // Only the mark column is the user's: a click on it flips the mark.
    grd_ItensEntrada->OnCellClick = [this](TColumn* coluna) {
        if (coluna && coluna->FieldName() == QLatin1String("SELECIONADO")) view_ItensEntradaSELECIONADOPropertiesEditValueChanged(grd_ItensEntrada);
    };
    // With the other columns read-only, an item cannot be edited in the grid, where its post would
    // run the saving branch of Q_Item_EntradaAfterPost. Item data changes through the item window.
    for (int i = 0; i < grd_ItensEntrada->Columns.Count(); ++i)
        if (grd_ItensEntrada->Columns[i]->FieldName() != QLatin1String("SELECIONADO")) grd_ItensEntrada->Columns[i]->ReadOnly = true;
}

// ---- search -------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::cbCampoPesqClick(TObject*)
{
    // Clearing the box does not move the current item, because edtPesqChange returns at once on
    // empty text.
    edtPesq->Text(QString());
    FocaSeVisivel(edtPesq);
}

// A null character discards the key, so typing cannot alter the combo's text. edtPesqChange
// compares that text literally to choose the search column.
void TF_Nota_Entrada_Detalhe_Novo::cbCampoPesqKeyPress(TObject*, QChar& Key) { Key = QChar(); }

// Searches while the user types: each change of the text runs a new Locate over the loaded items.
// A hit moves the current item and so runs the scroll handlers; without a match the current item
// stays.
void TF_Nota_Entrada_Detalhe_Novo::edtPesqChange(TObject*)
{
    const QString texto = edtPesq->Text();
    if (texto.isEmpty() || !Q_Item_Entrada.Active()) return;
    // Partial and case-insensitive matching lets the first letters of a name find it: "par" stops
    // at the first item whose name starts with "PAR".
    const TLocateOptions opcoes{loCaseInsensitive, loPartialKey};
    try {
        if (cbCampoPesq->Text() == QStringLiteral("Descrição")) {
            // The values follow the order of the field names: the invoice key first, then the
            // typed text.
            Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA;NOME_MATERIAL"), std::vector<Variant>{Chave(), Variant(texto)}, opcoes);
            return;
        }
        bool numero = false;
        // Surrounding spaces are accepted, so " 12 " searches for 12. Text such as "12a" leaves
        // numero false, shows the message and goes on with code 0.
        double codigo = texto.trimmed().toDouble(&numero);
        if (!numero) {
            ShowMessage(QStringLiteral("O valor inserido não é válido. Por favor, insira um número ou escolha a opção \"DESCRIÇÃO\" no campo de Pesquisa"));
            codigo = 0;
        }
        Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA;CODIGO_MATERIAL"), std::vector<Variant>{Chave(), Variant(codigo)}, opcoes);
    } catch (const EAbort&) {
        // EAbort is itself an Exception, so it must be caught before the general handler.
        // Otherwise a silent cancellation would end here and merely clear the box.
        throw;
    } catch (const Exception&) {
        edtPesq->Text(QString());
    }
}

// ---- marks --------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::MarcaItens(int valor)
{
    if (!Q_Item_Entrada.Active() || Q_Item_Entrada.IsEmpty()) return;
    Q_Item_Entrada.DisableControls();
    // The walk moves the cursor through all the rows, so the user's position is kept here and
    // restored once the last row is marked.
    const int linha = Q_Item_Entrada.RecNo();
    try {
        Q_Item_Entrada.First();
        while (!Q_Item_Entrada.Eof()) {
            Q_Item_Entrada.Edit();
            Q_Item_Entrada.FieldByName(QStringLiteral("SELECIONADO")).AsFloat(valor);
            // Must be set before Post: with the flag down, Q_Item_EntradaAfterPost would write and
            // recost the item for a mere mark. It stays up until the position is restored, so
            // moves after the first mark also skip the work in Q_Item_EntradaAfterScroll.
            vSelecao = true;
            Q_Item_Entrada.Post();
            Q_Item_Entrada.Next();
        }
        Q_Item_Entrada.RecNo(linha);
    } catch (...) {
        // Drops the half-made edit of the failing row before the controls come back. Rows posted
        // earlier in the walk keep their new mark in the cache.
        if (EmEdicao(&Q_Item_Entrada)) Q_Item_Entrada.Cancel();
        Q_Item_Entrada.EnableControls();
        vSelecao = false;
        throw;
    }
    Q_Item_Entrada.EnableControls();
    vSelecao = false;
}

void TF_Nota_Entrada_Detalhe_Novo::b_MarcarTodosClick(TObject*) { MarcaItens(1); }
void TF_Nota_Entrada_Detalhe_Novo::b_DesmarcarTodosClick(TObject*) { MarcaItens(0); }

// Flips the current item's mark. It does nothing while the dataset is already in edit, so a click
// cannot post someone else's unfinished change.
void TF_Nota_Entrada_Detalhe_Novo::view_ItensEntradaSELECIONADOPropertiesEditValueChanged(TObject*)
{
    if (!Q_Item_Entrada.Active() || Q_Item_Entrada.IsEmpty() || EmEdicao(&Q_Item_Entrada)) return;
    const double atual = ValorItem(Q_Item_Entrada, "SELECIONADO");
    Q_Item_Entrada.Edit();
    // Only an exact 1 becomes 0; a 0, a NULL or another value becomes 1.
    Q_Item_Entrada.FieldByName(QStringLiteral("SELECIONADO")).AsFloat(atual == 1 ? 0 : 1);
    vSelecao = true;
    try {
        Q_Item_Entrada.Post();
    } catch (...) {
        // The flag is lowered on failure too. Left up, it would make the next real item save
        // return early from Q_Item_EntradaAfterPost without being written.
        vSelecao = false;
        throw;
    }
    vSelecao = false;
}

int TF_Nota_Entrada_Detalhe_Novo::QuantidadeItensSelecionados()
{
    if (!Q_Item_Entrada.Active()) return 0;
    // The field is looked up once and then read by row number, starting at 1. Marks of 1, NULL, 0
    // and 1 give a count of 2.
    const TField& marca = Q_Item_Entrada.FieldByName(QStringLiteral("SELECIONADO"));
    int marcados = 0;
    // Read row by row without moving the current item (a move would run the scroll handlers).
    for (int r = 1; r <= Q_Item_Entrada.RecordCount(); ++r)
        if (NumeroOuZero(Q_Item_Entrada.RecordValue(r, marca)) == 1) ++marcados;
    return marcados;
}

// ---- add, change ------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_add_itemClick(TObject*)
{
    // The handler tests the button itself, so a direct call obeys the same state as a click.
    if (!b_add_item->Enabled()) return;
    // MainTable has to be in edit before Grava runs, and the state is tested again afterwards
    // because the call may have ended it. The item window thus opens with the invoice in edit.
    if (!Editando()) MainTable->Edit();
    Grava();
    if (!Editando()) MainTable->Edit();
    try {
        F_Nota_Entrada_Detalhe_Item_Novo->NovoRegistro(Q_Item_Entrada);
    } catch (...) {
        // The failing path repeats the two closing steps of the normal one, so the fields' state
        // and the item list are refreshed however the item window ends.
        habilitaDesabilitaCampos();
        AbreComChave(Q_Item_Entrada);
        throw;
    }
    habilitaDesabilitaCampos();
    AbreComChave(Q_Item_Entrada);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_itemClick(TObject*)
{
    if (!b_modifica_item->Enabled()) return;
    // Abort raises a silent exception: without a current item the action stops with no message.
    if (!Q_Item_Entrada.Active() || Q_Item_Entrada.IsEmpty()) Abort();
    TF_Nota_Entrada_Detalhe_Item_Novo& item = *F_Nota_Entrada_Detalhe_Item_Novo;
    item.b_almoxarifado->Enabled(true);
    item.DBEdit11->Enabled(true);
    // The material of an existing item is locked on the dataset's field, so the lock holds for
    // every control bound to it.
    Q_Item_Entrada.FieldByName(QStringLiteral("CODIGO_MATERIAL")).ReadOnly(true);
    // The item window is one shared instance, so these settings remain on it after this method.
    // Q_Item_EntradaAfterPost sets b_fornecedor again from compra_grade when a complete item is
    // posted.
    item.b_fornecedor->Enabled(false);
    ImportandoNota = false;
    try {
        item.AlteraRegistro(Q_Item_Entrada);
    } catch (...) {
        AbreComChave(Q_Item_Entrada);
        throw;
    }
    AbreComChave(Q_Item_Entrada);
}

// Going through the button's Click keeps the double-click on the same handler, with its test of
// the button's state.
void TF_Nota_Entrada_Detalhe_Novo::view_ItensEntradaDblClick(TObject*) { b_modifica_item->Click(); }

// ---- delete ---------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_itemClick(TObject*)
{
    if (!b_exclui_item->Enabled() || !Q_Item_Entrada.Active() || Q_Item_Entrada.IsEmpty()) return;
    // An imported invoice's items go all or none.
    const int marcados = QuantidadeItensSelecionados();
    // This test precedes the one for no marks. For an imported invoice with 5 items, both 4 marks
    // and none lead to this message; only 5 pass.
    if (NumeroOuZero(Campo("IMPORTADA").Value()) == 1 && marcados != Q_Item_Entrada.RecordCount())
        Recusa(QStringLiteral("Atenção! \r\nSelecione Todos os itens para realizar a exclusão.\r\nNão é permitido excluir itens individuais quando a "
                              "Nota Fiscal for importada por XML"),
               mtWarning);
    // Nothing ticked, nothing to delete.
    if (marcados == 0) {
        MessageDlg(QStringLiteral("Não há ítens selecionados!"), mtInformation, mbOK, 0);
        return;
    }
    // Confirmed, each ticked item goes.
    if (MessageDlg(QStringLiteral("Deseja excluir todos os registros selecionados?"), mtConfirmation, mbYesNo, 0) != mrYes) return;
    Q_Item_Entrada.DisableControls();
    try {
        // Starts from the top so that marked items above the current one are included. With A and
        // B marked and C not, deleting A leaves the cursor on B, deleting B leaves it on C, and
        // only then does Next run.
        Q_Item_Entrada.First();
        while (!Q_Item_Entrada.Eof()) {
            if (ValorItem(Q_Item_Entrada, "SELECIONADO") == 1)
                ItensMarcadosNotaEntrada::ExcluiItemMarcado(*this); // the walk goes on with the row that follows
            else
                Q_Item_Entrada.Next();
        }
    } catch (...) {
        // Each item has its own transaction, so those deleted before the failure stay deleted. If
        // the third of five fails, the first two are gone and the reload shows the remaining
        // three.
        Q_Item_Entrada.EnableControls();
        AbreComChave(Q_Item_Entrada);
        throw;
    }
    Q_Item_Entrada.EnableControls();
    // The grid shows the stored items again, without marks.
    AbreComChave(Q_Item_Entrada);
}

// One marked item, with its dependent rows and, for the last item, the DIFAL titles, removed in
// one transaction: a failure keeps them all, stops the walk and reaches the user as the
// database's error.
void ItensMarcadosNotaEntrada::ExcluiItemMarcado(TF_Nota_Entrada_Detalhe_Novo& t)
{
    TOwnTransaction tx(t.Q_Item_Entrada.Database());
    try {
        // Delete runs Q_Item_EntradaBeforeDelete, with its questions and dependent rows, and then
        // Q_Item_EntradaAfterDelete. Both therefore fall inside tx, and a refusal raised there
        // lands in the catch below.
        t.Q_Item_Entrada.Delete();
        // Until this call the item is missing only from the cache; here its deletion reaches the
        // database, after that of its dependent rows.
        t.Q_Item_Entrada.ApplyUpdates();
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        // The rollback restores the database alone, so the cache must be told separately to bring
        // the item back.
        t.Q_Item_Entrada.CancelUpdates();
        throw;
    }
    // The cache forgets the deletion only after the database has committed. Done earlier, a
    // failing Commit would leave CancelUpdates nothing to restore.
    t.Q_Item_Entrada.CommitUpdates();
}

// Runs inside Delete while the item is still current. Both questions come before the first
// deleting statement, so answering no to either aborts with nothing removed. The last step passes
// the item's discount negated: 15.00 goes as -15.00, and NULL as 0.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforeDelete(TDataSet*)
{
    // The item being deleted.
    vSelecao = false;
    const Variant item = Q_Item_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value();
    // An item with printed batch labels is not deleted.
    Q_VerificaLoteValidade.Close();
    Q_VerificaLoteValidade.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value(item);
    Q_VerificaLoteValidade.Open();
    // The answer is kept in a variable so that the query is already closed while the question
    // waits for the user.
    const bool etiquetas = !Q_VerificaLoteValidade.IsEmpty();
    Q_VerificaLoteValidade.Close();
    if (etiquetas &&
        MessageDlg(QStringLiteral("Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a exclusão as etiquetas deverão ser "
                                  "substituídas!Deseja continuar?"),
                   mtConfirmation, mbYesNo, 0) != mrYes)
        Abort();
    // A physical reception's adjustment is undone.
    auto ajuste = Consulta(NotaEntradaItensSQL::AjusteRecepcaoFisica(),
                           {{"CODIGO_MATERIAL", Q_Item_Entrada.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value()}, {"SEQUENCIAL_NOTA_ENTRADA", Chave()}});
    // The adjustment is looked up by material and invoice, not by item key, so two items of the
    // same material on one invoice both find it.
    if (!ajuste->IsEmpty() &&
        MessageDlg(QStringLiteral("Atenção! Este item possui ajuste de recepção física, e caso seja excluído o ajuste será excluído também. Deseja Continuar?"),
                   mtConfirmation, mbYesNo, 0) != mrYes)
        Abort();
    // Inside the deletion's transaction, so that a failed item keeps its rows.
    for (const QString& sql : {NotaEntradaItensSQL::ExcluiAdicoesItem(), NotaEntradaItensSQL::ExcluiBensItem(), NotaEntradaItensSQL::ExcluiLocalizacaoBensItem()})
        ExecutaTransacao(sql, {{"SEQUENCIAL_ITEM_ENTRADA", item}});
    F_Nota_Entrada_Detalhe_Item_Novo->excluirCiapItem(NumeroOuZero(item));
    // The invoice discount loses the item's.
    if (!DBEdit8->Enabled())
        F_Nota_Entrada_Detalhe_Item_Novo->configurarCampoDesconto(0, -ValorItem(Q_Item_Entrada, "VALOR_DESCONTO_ITEM"), QStringLiteral("S"));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterDelete(TDataSet*)
{
    // The deleted row has already left the cache, so IsEmpty is true only after the last item.
    // Deleting three items one by one reaches the titles on the third, still within that item's
    // transaction.
    if (Q_Item_Entrada.IsEmpty()) ExcluiTitulosPagarDifal(NumeroOuZero(Chave()), NumeroOuZero(Campo("CODIGO_EMPRESA").Value()));
}

// ---- after a post -------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::RegeraTributacaoAutomatica()
{
    // The old automatic rows go before the new ones are generated; in the reverse order the fresh
    // rows would be deleted as well. Both statements take the invoice's key, so the taxes of the
    // whole invoice are redone, not just one item's.
    ExecutaTransacao(NotaEntradaItensSQL::ExcluiTributacaoAutomatica(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}});
    ExecutaTransacao(NotaEntradaDetalheSQL::GeraTributacaoItem(), {{"sequencial_nota", Chave()}});
}

// Sorts a posted item by its values. Material 120 with unit value 5 and goods value 50 is written
// and costed. Unit value 0 only regenerates the taxes. Unit value 5 without a material does
// neither, and the item stays in the cache.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterPost(TDataSet*)
{
    // A mark changed in the grid stays in the cache.
    if (vSelecao) return;
    const double unitario = ValorItem(Q_Item_Entrada, "VALOR_UNITARIO_ITEM");
    // A complete item is written and costed.
    if (ValorItem(Q_Item_Entrada, "CODIGO_MATERIAL") != 0 && unitario > 0 && ValorItem(Q_Item_Entrada, "VALOR_MERCADORIA") > 0) {
        // The item must be stored before the taxes are regenerated, because that statement
        // receives only the invoice's key and has to find the item in the database.
        Q_Item_Entrada.ApplyUpdates();
        Q_Item_Entrada.CommitUpdates();
        if (!DBEdit8->Enabled()) F_Nota_Entrada_Detalhe_Item_Novo->configurarCampoDesconto(0, 0, QStringLiteral("S"));
        AtualizaValorNota();
        Valor_Total(this);
        TF_Nota_Entrada_Detalhe_Item_Novo& item = *F_Nota_Entrada_Detalhe_Item_Novo;
        // A compra_grade of 1 makes DBEdit1 read-only and disables b_fornecedor; a missing or
        // different value frees both.
        const bool grade = NumeroOuZero(LeConfiguracao(QStringLiteral("compra_grade"))) == 1;
        item.DBEdit1->ReadOnly(grade);
        item.b_fornecedor->Enabled(!grade);
        const Variant dataCusto = LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
        const TField& entrada = Campo("DATA_ENTRADA");
        // The date is locked only if both dates exist and the cost date is strictly later than the
        // entry date. Equal dates, or either one empty, leave it enabled. The empty test must
        // precede ToDateTime.
        DBDateEdit1->Enabled(!(!dataCusto.IsNullOrEmpty() && !entrada.IsNull() && dataCusto.ToDateTime() > entrada.AsDateTime()));
        RegeraTributacaoAutomatica();
        // The item's asset units, as stored with it.
        item.AbreSeriePlaca(ValorItem(Q_Item_Entrada, "SEQUENCIAL_ITEM_ENTRADA"));
        // The value is updated a second time because the first call ran before the taxes were
        // regenerated.
        AtualizaValorNota();
    }
    // An item without unit value gets its automatic taxes again.
    if (unitario == 0) RegeraTributacaoAutomatica();
}

// ---- scrolling and the purchase-order history --------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforeScroll(TDataSet*)
{
    // The purchase-order items shown belong to the item being left.
    Q_ItensOrdemCompra.Close();
}

// Runs on each move to another item, except while marks are being changed, when a walk over all
// the rows would repeat this work for each one.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterScroll(TDataSet*)
{
    if (vSelecao) return;
    // The items can scroll while the item window does not exist, hence the null test. FindField
    // likewise tolerates an item query without the supplier's code and shows an empty text.
    if (F_Nota_Entrada_Detalhe_Item_Novo) {
        const TField* codigo = Q_Item_Entrada.FindField(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"));
        F_Nota_Entrada_Detalhe_Item_Novo->Edit1->Text(codigo ? codigo->AsString() : QString());
    }
    AtualizaBotaoHistoricoOC();
}

void TF_Nota_Entrada_Detalhe_Novo::view_ItensEntradaGroupRowCollapsed(TObject*) { b_Historico_OC->Visible(false); }

void TF_Nota_Entrada_Detalhe_Novo::Q_ItensOrdemCompraAfterScroll(TDataSet*) { AtualizaBotaoHistoricoOC(); }

void TF_Nota_Entrada_Detalhe_Novo::AtualizaBotaoHistoricoOC()
{
    // The scroll handlers call this method, possibly before CriaAbaItens has bound the button.
    if (!b_Historico_OC) return;
    // Both datasets must be open and hold rows. Otherwise the button is hidden without querying
    // the database, and the current item's material is not read from an empty set.
    if (!Q_Ordem_Compra_Entregue.Active() || Q_Ordem_Compra_Entregue.IsEmpty() || !Q_Item_Entrada.Active() || Q_Item_Entrada.IsEmpty()) {
        b_Historico_OC->Visible(false);
        return;
    }
    auto q = Consulta(NotaEntradaItensSQL::MaterialEmOrdemCompra(),
                      {{"codigo_material", Q_Item_Entrada.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value()}, {"sequencial_nota_entrada", Chave()}});
    // One matching row is enough to show the button; the row's contents are not used.
    b_Historico_OC->Visible(!q->IsEmpty());
}

void TF_Nota_Entrada_Detalhe_Novo::b_Historico_OCClick(TObject*)
{
    // The order items of the material.
    Q_ItensOrdemCompra.Close();
    // The parameters are set between Close and Open, so the query runs afresh for the current
    // item's material.
    Q_ItensOrdemCompra.ParamByName(QStringLiteral("sequencial_nota_entrada")).Value(Chave());
    Q_ItensOrdemCompra.ParamByName(QStringLiteral("codigo_material")).Value(Q_Item_Entrada.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value());
    Q_ItensOrdemCompra.Open();
    // The invoices of each order item.
    std::unique_ptr<TF_Nota_Entrada_Detalhe_OC_Novo> dialogo = std::make_unique<TF_Nota_Entrada_Detalhe_OC_Novo>(nullptr);
    dialogo->Q_Notas.Close();
    // The dialog's query takes its keys from the order item that is current after opening, the
    // first one. With no order items, Null is passed instead of reading fields from an empty set.
    for (const char* p : {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "CODIGO_MATERIAL"})
        dialogo->Q_Notas.ParamByName(QLatin1String(p)).Value(Q_ItensOrdemCompra.IsEmpty() ? Variant(Null) : Q_ItensOrdemCompra.FieldByName(QLatin1String(p)).Value());
    dialogo->Q_Notas.Open();
    // The values' formats.
    for (const char* c : {"VALOR_UNITARIO", "FRETE", "VALOR_IMPOSTOS", "ACRESCIMO_VALOR", "DESCONTO_VALOR", "VALOR_TOTAL"})
        if (TField* f = Q_ItensOrdemCompra.FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral("#,###,###,##0.00"));
    // Quantities show four decimals followed by UN, while the money columns above show two.
    // FindField lets a column absent from the query be skipped.
    for (const char* c : {"QUANTIDADE", "QUANTIDADE_RECEBIDA", "QUANTIDADE_SALDO"})
        if (TField* f = Q_ItensOrdemCompra.FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral("#,###,###,##0.0000 UN"));
    // The material's caption, and the dialog.
    dialogo->DBText3->Caption(Q_ItensOrdemCompra.IsEmpty() ? QString() : Q_ItensOrdemCompra.FieldByName(QStringLiteral("CODIGO_DESCRICAO_MATERIAL")).AsString());
    // ShowModal returns when the dialog closes, and the unique_ptr then destroys it together with
    // Q_Notas. Q_ItensOrdemCompra belongs to this window and stays open until the next item scroll
    // or click closes it.
    dialogo->ShowModal();
}
