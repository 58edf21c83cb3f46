// The item window's import data: the declaration's clearance state and exporter, its additions
// with their manufacturer, the intermediary and transport way, and the outgoing remittance note
// a returning storage item refers to.
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/common/NotaEntradaSubDialogos.h"
#include "purchases/items/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_Tributos_p.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_p.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace NotaEntradaItemSQL {

// Leaves out state EX, the same exclusion DBEdit66Exit puts in its description lookup. Keep the
// two conditions alike, or the list could offer a code whose name is then not found.
QString PesquisaUFDesembaraco()
{
    return QStringLiteral("SELECT /*PRG #1757*/ E.UF \"UF\", E.NOME \"Descrição\" FROM NORVA_MAT.ESTADO E WHERE E.UF <> 'EX' ORDER BY E.UF");
}

// Lists suppliers in situation A, the condition FornecedorAtivo applies when the exit reads the
// chosen code back. If this list were wider than that read, choosing an extra supplier would leave
// the exporter's name and entity null.
QString PesquisaFornecedorAtivo()
{
    return QStringLiteral("SELECT /*PRG #1757*/ F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\", F.CGC \"CGC\", F.NOME_FANTASIA \"Fantasia\"\n"
                          "  FROM NORVA_MAT.FORNECEDOR F\n"
                          " WHERE F.SITUACAO = 'A'\n"
                          " ORDER BY F.RAZAO_SOCIAL");
}

// Reads one supplier by its code. An inactive supplier gives no row, just like an unknown code, so
// DBEdtExportadorExit treats both the same way.
QString FornecedorAtivo()
{
    return QStringLiteral("SELECT /*PRG #1754*/ codigo_fornecedor, Razao_Social, ID_ENTIDADE FROM NORVA_MAT.Fornecedor\n"
                          "WHERE (codigo_fornecedor = :codigo_fornecedor) AND SITUACAO = 'A' ");
}

// A null id matches no row, because an SQL comparison with null is never true. An emptied
// intermediary field therefore takes the same path in DBIntermediadorExit as an unknown id.
QString EntidadeIntermediador()
{
    return QStringLiteral("select e.id_entidade, e.nome\n"
                          "from norva_ven.entidade e\n"
                          "WHERE e.id_entidade = :id_entidade");
}

// Has no filter on the entities, and EntidadeIntermediador has none either, so an id chosen here
// is found again by the exit's read.
QString PesquisaIntermediador() { return QStringLiteral("select e.id_entidade, e.nome  from norva_ven.entidade e  order by e.nome "); }

// The outgoing storage remittances of the invoice's supplier (the customer who is the same
// entity) in state "I" that carry the item's material: the list shows their number and date,
// the exit's read by number also takes the key the item stores.
QString NotasRemessa(bool porNumero)
{
    // The join to the exit items repeats a note once for each matching item line, and DISTINCT
    // folds the repeats: a note with the material on two lines is listed once. The key column is
    // appended third, so ORDER BY 2 means the exit date in both forms. With porNumero true the
    // caller must also supply nota_saida; in the other form that parameter does not exist.
    return QStringLiteral("SELECT /*PRG #1757*/ DISTINCT NS.NOTA_SAIDA \"Nota Saída\", NS.DATA_SAIDA \"Data Saída\"") +
           (porNumero ? QStringLiteral(", NS.SEQUENCIAL_NOTA_SAIDA") : QString()) +
           QStringLiteral("\n"
                          "  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_FIN.CLIENTE C, NORVA_MAT.FORNECEDOR F,\n"
                          "       NORVA_VEN.ITEM_SAIDA_PRODUTO IP, NORVA_VEN.PRODUTO P\n"
                          " WHERE NS.SITUACAO = 'I'\n"
                          "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO AND CP.REMESSA_ARMAZENAGEM = 1\n"
                          "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
                          "   AND F.ID_ENTIDADE = C.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = :codigo_fornecedor\n"
                          "   AND IP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
                          "   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND P.CODIGO_MATERIAL = :codigo_material\n") +
           (porNumero ? QStringLiteral("   AND NS.NOTA_SAIDA = :nota_saida\n") : QString()) + QStringLiteral(" ORDER BY 2");
}

// CODIGO_FABRICANTE holds the manufacturer's entity id, so it is joined to ID_ENTIDADE and not to
// the supplier code. The (+) marks an Oracle outer join: an addition whose manufacturer has no
// supplier row still appears, with the name and supplier code null.
QString Adicao()
{
    return QStringLiteral("SELECT /*PRG #1757*/ A.ID_ITEM_ENTRADA_ADICAO, A.SEQUENCIAL_ITEM_ENTRADA, A.NUMERO_ADICAO, A.CODIGO_FABRICANTE, A.DESCONTO,\n"
                          "       F.RAZAO_SOCIAL razao_social_fabricante, F.CODIGO_FORNECEDOR\n"
                          "  FROM NORVA_MAT.ITEM_ENTRADA_ADICAO A, NORVA_MAT.FORNECEDOR F\n"
                          " WHERE F.ID_ENTIDADE(+) = A.CODIGO_FABRICANTE\n"
                          "   AND A.SEQUENCIAL_ITEM_ENTRADA = :sequencial_item_entrada\n"
                          " ORDER BY A.ID_ITEM_ENTRADA_ADICAO");
}

// The parameters carry the names of the fields in Adicao(), from which the update object fills
// them. The two columns that come from the supplier table are for display and are not written. A
// column added here must also be selected there.
QString AdicaoInclusao()
{
    return QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO, CODIGO_FABRICANTE, DESCONTO)\n"
                          "VALUES (:ID_ITEM_ENTRADA_ADICAO, :SEQUENCIAL_ITEM_ENTRADA, :NUMERO_ADICAO, :CODIGO_FABRICANTE, :DESCONTO)");
}

// The OLD_ prefix asks for the value the field had before the edit, so the row is located by its
// stored key even if the key field itself was changed.
QString AdicaoAlteracao()
{
    return QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA_ADICAO SET ID_ITEM_ENTRADA_ADICAO = :ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA,\n"
                          "       NUMERO_ADICAO = :NUMERO_ADICAO, CODIGO_FABRICANTE = :CODIGO_FABRICANTE, DESCONTO = :DESCONTO\n"
                          " WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO");
}

QString AdicaoExclusao() { return QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA_ADICAO WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO"); }

} // namespace NotaEntradaItemSQL

using namespace TributosItem;

// Prepares the additions' query and connects the import controls to their handlers. It assigns
// through the control pointers, so the controls must exist before it runs, and it must run before
// AbreAdicoes, which needs the SQL and its parameter.
void TF_Nota_Entrada_Detalhe_Item_Novo::LigaImportacao()
{
    using namespace NotaEntradaItemSQL;
    Q_Adicao.Name(QStringLiteral("Q_Adicao"));
    Q_Adicao.SQL.Text(Adicao());
    Upd_Adiciao.Name(QStringLiteral("Upd_Adiciao"));
    Upd_Adiciao.InsertSQL.Text(AdicaoInclusao());
    Upd_Adiciao.ModifySQL.Text(AdicaoAlteracao());
    Upd_Adiciao.DeleteSQL.Text(AdicaoExclusao());
    // With cached updates a posted addition stays in the dataset's memory until the updates are
    // applied. The query joins two tables, so the update object supplies the statements that write
    // to the additions' table alone.
    Q_Adicao.CachedUpdates(true);
    Q_Adicao.UpdateObject(&Upd_Adiciao);
    // These events belong to the dataset, not to a button, so the key, the link to the item and
    // the required fields are handled the same way whichever control starts the insert or post.
    Q_Adicao.AfterOpen = [this](TDataSet* d) { Q_AdicaoAfterOpen(d); };
    Q_Adicao.AfterInsert = [this](TDataSet* d) { Q_AdicaoAfterInsert(d); };
    Q_Adicao.BeforePost = [this](TDataSet* d) { Q_AdicaoBeforePost(d); };
    DS_Adicao.Name(QStringLiteral("DS_Adicao"));
    DS_Adicao.DataSet(&Q_Adicao);

    B_UF_Desembaracao->OnClick = [this](TObject* s) { B_UF_DesembaracaoClick(s); };
    DBEdit66->OnExit = [this](TObject* s) { DBEdit66Exit(s); };
    DBEdit66->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit66KeyDown(s, k, sh); };
    B_exportador->OnClick = [this](TObject* s) { B_exportadorClick(s); };
    DBEdtExportador->OnExit = [this](TObject* s) { DBEdtExportadorExit(s); };
    DBEdtExportador->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdtExportadorKeyDown(s, k, sh); };
    DBIntermediador->OnExit = [this](TObject* s) { DBIntermediadorExit(s); };
    DBIntermediador->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBIntermediadorKeyDown(s, k, sh); };
    b_Intermediador->OnClick = [this](TObject* s) { b_IntermediadorClick(s); };
    rgTipoIntermediador->OnClick = [this](TObject* s) { rgTipoIntermediadorClick(s); };
    rgViaTransporteIntermediador->OnClick = [this](TObject* s) { rgViaTransporteIntermediadorClick(s); };
    btnNotaRemessa->OnClick = [this](TObject* s) { btnNotaRemessaClick(s); };
    edtNotaRemessa->OnExit = [this](TObject* s) { edtNotaRemessaExit(s); };
    edtNotaRemessa->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtNotaRemessaKeyDown(s, k, sh); };
    SpeedButton12->OnClick = [this](TObject* s) { SpeedButton12Click(s); };
    SpeedButton13->OnClick = [this](TObject* s) { SpeedButton13Click(s); };
    SpeedButton14->OnClick = [this](TObject* s) { SpeedButton14Click(s); };
    Adiciona4->OnClick = [this](TObject* s) { Adiciona4Click(s); };
    Modifica4->OnClick = [this](TObject* s) { Modifica4Click(s); };
    Exclui4->OnClick = [this](TObject* s) { Exclui4Click(s); };
    cxGrid2DBTableView1->OnDblClick = [this](TObject* s) { cxGrid2DBTableView1DblClick(s); };
}

namespace {
// Shared by the key handlers of the clearance state, exporter, intermediary and remittance note.
// Each passes the button that opens its own list, so the keyboard and the mouse lead to the same
// click handler.
void F3Importacao(Word& key, TControl* botao) { NotaEntradaSubDialogos::F3(key, botao); }
} // namespace

// ---- clearance state and exporter -----------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::B_UF_DesembaracaoClick(TObject*)
{
    // The focus goes to the field before the list opens, so the exit of the control being left
    // runs first and the chosen value lands in the field the user is on.
    FocaSeVisivel(DBEdit66);
    const Variant uf = NotaEntradaSubDialogos::Pesquisa2(NotaEntradaItemSQL::PesquisaUFDesembaraco(), 1, 2, 1);
    // A list closed without a choice leaves the item as it was. The edit state is tested only
    // after the list, so the list can also be consulted on an item that is merely being viewed.
    if (uf.IsNullOrEmpty() || !ItemEmEdicao()) return;
    Item("UF_DESEMBARACO").Value(uf);
    // Assigning the field in code does not fire the control's OnExit, so the exit is called by
    // hand to fill the description. The other search buttons here follow the same pattern.
    DBEdit66Exit(DBEdit66);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit66Exit(TObject*)
{
    // Fields can be written only while the item is being inserted or edited. Tabbing through the
    // control of an item being viewed must therefore stop here.
    if (!ItemEmEdicao()) return;
    if (Item("UF_DESEMBARACO").IsNull()) {
        Item("UF_DESEMBARACO_DESCRICAO").AsString(QString());
        return;
    }
    // The EX exclusion is repeated because a typed code never passes through the list: EX typed by
    // hand matches no state row.
    Item("UF_DESEMBARACO_DESCRICAO")
        .Value(BuscaValor(QStringLiteral("NORVA_MAT.ESTADO"), QStringLiteral("NOME"), QStringLiteral("UF"), QStringLiteral("UF <> 'EX'"), Item("UF_DESEMBARACO").Value()));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit66KeyDown(TObject*, Word& Key, TShiftState) { F3Importacao(Key, B_UF_Desembaracao); }

void TF_Nota_Entrada_Detalhe_Item_Novo::B_exportadorClick(TObject*)
{
    FocaSeVisivel(DBEdtExportador);
    const Variant codigo = NotaEntradaSubDialogos::Pesquisa2(NotaEntradaItemSQL::PesquisaFornecedorAtivo(), 1, 1, 1);
    if (codigo.IsNullOrEmpty() || !ItemEmEdicao()) return;
    Item("CODIGO_FORNECEDOR_EXPORTADOR").Value(codigo);
    DBEdtExportadorExit(DBEdtExportador);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdtExportadorExit(TObject*)
{
    if (!ItemEmEdicao()) return;
    // The code comes from the control's text and not from the item's field. After a choice in the
    // list, this relies on the bound control already showing the code that B_exportadorClick has
    // just assigned.
    auto f = Consulta(NotaEntradaItemSQL::FornecedorAtivo(), {{"codigo_fornecedor", Variant(DBEdtExportador->Text().trimmed())}});
    // Name and entity are replaced together, both with null when no active supplier matches, so
    // the previous exporter's data cannot remain beside a new code.
    Item("RAZAO_FORNECEDOR_EXPORTADOR").Value(f->IsEmpty() ? Variant(Null) : f->FieldByName(QStringLiteral("Razao_Social")).Value());
    Item("ID_ENTIDADE_EXPORTADOR").Value(f->IsEmpty() ? Variant(Null) : f->FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdtExportadorKeyDown(TObject*, Word& Key, TShiftState) { F3Importacao(Key, B_exportador); }

// ---- intermediary and transport way ------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::DBIntermediadorExit(TObject*)
{
    if (!ItemEmEdicao()) return;
    // The read is finished before either field is assigned, because its parameter comes from the
    // same id field that is overwritten below.
    auto e = Consulta(NotaEntradaItemSQL::EntidadeIntermediador(), {{"id_entidade", Item("IMPORT_ID_ENTIDADE_INTER").Value()}});
    Item("NOME_INTERMEDIADOR").Value(e->IsEmpty() ? Variant(Null) : e->FieldByName(QStringLiteral("nome")).Value());
    // Unlike the exporter's code, the id itself is cleared when no entity matches. If 999 is typed
    // and no such entity exists, both the name and the id end up null.
    Item("IMPORT_ID_ENTIDADE_INTER").Value(e->IsEmpty() ? Variant(Null) : e->FieldByName(QStringLiteral("id_entidade")).Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBIntermediadorKeyDown(TObject*, Word& Key, TShiftState) { F3Importacao(Key, b_Intermediador); }

void TF_Nota_Entrada_Detalhe_Item_Novo::b_IntermediadorClick(TObject*)
{
    FocaSeVisivel(DBIntermediador);
    const Variant id = NotaEntradaSubDialogos::Pesquisa2(NotaEntradaItemSQL::PesquisaIntermediador(), 1, 2, 1);
    if (id.IsNullOrEmpty() || !ItemEmEdicao()) return;
    Item("IMPORT_ID_ENTIDADE_INTER").Value(id);
    DBIntermediadorExit(DBIntermediador);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::rgTipoIntermediadorClick(TObject*)
{
    // "por conta e ordem" and "por encomenda" name an intermediary.
    const bool porConta = rgTipoIntermediador->ItemIndex() == 1 || rgTipoIntermediador->ItemIndex() == 2;
    // Indexes 1 and 2 show the whole group of label, edit, button and name. Index 0 hides it, and
    // so does -1, the value of a group with no choice.
    for (TControl* c : std::initializer_list<TControl*>{lbIntermediador, DBIntermediador, b_Intermediador, DBTxtIntermediador}) c->Visible(porConta);
    // Hidden fields would otherwise keep an intermediary the user can no longer see, and it would
    // be stored with the item. When the item is only being viewed, the visibility changes but its
    // data is not touched.
    if (!porConta && ItemEmEdicao()) {
        Item("NOME_INTERMEDIADOR").Clear();
        Item("IMPORT_ID_ENTIDADE_INTER").Clear();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::rgViaTransporteIntermediadorClick(TObject*)
{
    // Only the first option counts as sea transport. Every other index, including -1 for no
    // choice, hides the additional value and its label.
    const bool maritima = rgViaTransporteIntermediador->ItemIndex() == 0;
    DBEValorAdicionalRenovacao->Visible(maritima);
    lblValorAdicionalRenovacao->Visible(maritima);
    // The amount is set to zero, not to null, so a value typed under sea transport does not stay
    // in the item after another way is chosen.
    if (!maritima && ItemEmEdicao()) Item("IMPORT_VALOR_ADICIONAL_RENOV").AsFloat(0);
}

// ---- the remittance note --------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::btnNotaRemessaClick(TObject*)
{
    FocaSeVisivel(edtNotaRemessa);
    // The list depends on the invoice's supplier and the item's material, so both should be filled
    // in before the search. The form without the number is used, which needs just these two
    // parameters.
    const Variant nota = NotaEntradaSubDialogos::Pesquisa2(NotaEntradaItemSQL::NotasRemessa(false), 1, 1, 1,
                                                           {{QStringLiteral("codigo_fornecedor"), Variant(NumeroNota("CODIGO_FORNECEDOR"))},
                                                            {QStringLiteral("codigo_material"), Variant(NumeroItem("CODIGO_MATERIAL"))}});
    if (nota.IsNullOrEmpty() || !ItemEmEdicao()) return;
    Item("NOTA_REMESSA").Value(nota);
    edtNotaRemessaExit(edtNotaRemessa);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaExit(TObject*)
{
    if (!ItemEmEdicao()) return;
    // A blank number also drops the stored key of the note. Without this the item would stay
    // linked to the remittance chosen before.
    if (Item("NOTA_REMESSA").AsString().trimmed().isEmpty()) {
        Item("SEQUENCIAL_NOTA_SAIDA").Clear();
        return;
    }
    // A typed number must meet the same supplier, material and remittance conditions as the list,
    // so a note the list would not show is refused here. Should several notes share the number,
    // the row taken is the first by exit date, the earliest.
    auto n = Consulta(NotaEntradaItemSQL::NotasRemessa(true), {{"codigo_fornecedor", Variant(NumeroNota("CODIGO_FORNECEDOR"))},
                                                                {"codigo_material", Variant(NumeroItem("CODIGO_MATERIAL"))},
                                                                {"nota_saida", Variant(NumeroItem("NOTA_REMESSA"))}});
    if (n->IsEmpty()) {
        // The key is cleared before the message so that a refused number leaves no older link
        // behind. No return follows Recusa: the assignment after this block reads the row untested
        // and relies on Recusa leaving the method.
        Item("SEQUENCIAL_NOTA_SAIDA").Clear();
        Recusa(QStringLiteral("Atenção! Nota Remessa não localizada. Por favor verifique."), mtInformation, edtNotaRemessa);
    }
    Item("SEQUENCIAL_NOTA_SAIDA").Value(n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaKeyDown(TObject*, Word& Key, TShiftState) { F3Importacao(Key, btnNotaRemessa); }

// ---- the additions --------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreAdicoes()
{
    // The parameter takes effect only when the query opens, so it is closed first and opened again
    // for the current item. Closing also discards additions still waiting in the cache, so pending
    // ones have to be applied before this is called.
    Q_Adicao.Close();
    Q_Adicao.ParamByName(QStringLiteral("sequencial_item_entrada")).AsFloat(NumeroItem("SEQUENCIAL_ITEM_ENTRADA"));
    Q_Adicao.Open();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_AdicaoAfterOpen(TDataSet*)
{
    // The format is set after each opening because fields created from the query are built anew
    // every time. A discount of 1234.5 is shown with a thousands separator and two decimals.
    if (TField* f = Q_Adicao.FindField(QStringLiteral("DESCONTO"))) f->DisplayFormat(QStringLiteral("###,###,##0.00"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_AdicaoAfterInsert(TDataSet*)
{
    // The key is drawn from the database sequence as soon as the row is inserted, not when it is
    // posted. A cancelled addition therefore uses up a number, and gaps in the keys are normal.
    Q_Adicao.FieldByName(QStringLiteral("ID_ITEM_ENTRADA_ADICAO")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_ITEM_ENTRADA_ADICAO")));
    // Links the addition to its item, whose own key must already be present. SpeedButton12Click
    // stores an item being edited before it starts an addition.
    Q_Adicao.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value(Item("SEQUENCIAL_ITEM_ENTRADA").Value());
}

// A BeforePost handler can stop the post only by raising an exception, so both checks depend on
// Recusa doing that. The number is tested first, then the manufacturer.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_AdicaoBeforePost(TDataSet*)
{
    // The dialog may not have been created when a row is posted; the refusal is then given a null
    // control in place of the field to return to.
    TWinControl* dialogo = F_NotaEntradaDetalheItemAdicao_Novo ? static_cast<TWinControl*>(F_NotaEntradaDetalheItemAdicao_Novo->DBEdit1) : nullptr;
    // The test is on the field's text, so null and blanks both count as missing.
    if (Q_Adicao.FieldByName(QStringLiteral("numero_adicao")).AsString().trimmed().isEmpty())
        Recusa(QStringLiteral("O campo número adição deve ser informado!"), mtWarning, dialogo);
    if (Q_Adicao.FieldByName(QStringLiteral("codigo_fabricante")).AsString().trimmed().isEmpty())
        Recusa(QStringLiteral("Código do Fabricante inválido ou não informado!"), mtWarning,
               F_NotaEntradaDetalheItemAdicao_Novo ? static_cast<TWinControl*>(F_NotaEntradaDetalheItemAdicao_Novo->DBEdtCodFabricante) : nullptr);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton12Click(TObject*)
{
    // The addition refers to a stored item.
    if (ItemEmEdicao()) {
        // Storing the item can end its edit state, so the table is put back into edit for the user
        // to carry on. If Grava raises, no addition is started.
        Grava();
        MainTable->Edit();
    }
    // Tested after the save, so it sees the state in which the save left the button.
    if (!SpeedButton12->Enabled()) return;
    // Additions already open are not reopened, because that would discard the ones not yet
    // applied.
    if (!Q_Adicao.Active()) AbreAdicoes();
    F_NotaEntradaDetalheItemAdicao_Novo->NovoRegistro(Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton13Click(TObject*)
{
    // The popup menu and the grid's double click arrive here as well, so the handler tests the
    // button's state itself. An unopened or empty query has no current row to change.
    if (!SpeedButton13->Enabled() || !Q_Adicao.Active() || Q_Adicao.IsEmpty()) return;
    F_NotaEntradaDetalheItemAdicao_Novo->AlteraRegistro(Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton14Click(TObject*)
{
    // The same conditions as for changing an addition: without an open query and a current row
    // there is nothing to delete.
    if (!SpeedButton14->Enabled() || !Q_Adicao.Active() || Q_Adicao.IsEmpty()) return;
    F_NotaEntradaDetalheItemAdicao_Novo->ExcluiRegistro(Q_Adicao, true);
}

// The menu entries and the double click press the buttons and do not call the dialog, so the
// conditions for adding, changing and deleting are kept in one place.
void TF_Nota_Entrada_Detalhe_Item_Novo::Adiciona4Click(TObject*) { SpeedButton12->Click(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::Modifica4Click(TObject*) { SpeedButton13->Click(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::Exclui4Click(TObject*) { SpeedButton14->Click(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cxGrid2DBTableView1DblClick(TObject*) { SpeedButton13->Click(); }
