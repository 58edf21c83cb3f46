// The asset data and location of the purchase-invoice item window: the look-ups and exits of
// the asset's code, category, brand, model, cost object, location, responsible and aggregate,
// the rows saying how many of the item's assets go to which cost object, and the step of the
// close that hands the assets out to those rows.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_p.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "purchases/common/NotaEntradaSubDialogos.h"

using NotaEntradaSubDialogos::PintaEdicao;

namespace NotaEntradaItemSQL {

QString LocalizacaoBem()
{
    // The inner join brings in the cost object's description for the grid, so a row whose cost
    // object does not exist is not returned. The order by key matters beyond display:
    // DistribuiBensLocalizacao walks the rows in this order, and the earliest row takes the first
    // assets.
    return QStringLiteral("SELECT /*PRG #1757*/ L.*, O.DESCRICAO\n"
                          "  FROM NORVA_FIS.LOCALIZACAO_BEM L, NORVA_GER.OBJETO_CUSTO O\n"
                          " WHERE O.CODIGO_OBJETO_CUSTO = L.CODIGO_OBJETO_CUSTO\n"
                          "   AND L.SEQUENCIAL_ITEM_ENTRADA = :sequencial_item_entrada\n"
                          " ORDER BY L.ID_LOCALIZACAO_BEM");
}
QString LocalizacaoBemInclusao()
{
    // DESCRICAO is missing on purpose from the columns written: it belongs to OBJETO_CUSTO and is
    // in the row only through the join. The key and the item's key must already be in the row, and
    // Q_Localizacao_BemAfterInsert puts them there.
    return QStringLiteral("INSERT INTO NORVA_FIS.LOCALIZACAO_BEM (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA, CODIGO_OBJETO_CUSTO, QUANTIDADE)\n"
                          "VALUES (:ID_LOCALIZACAO_BEM, :SEQUENCIAL_ITEM_ENTRADA, :CODIGO_OBJETO_CUSTO, :QUANTIDADE)");
}
QString LocalizacaoBemAlteracao()
{
    // OLD_ names the value the field had when the row was read, so the row is found by its stored
    // key. The link to the item is not among the columns set, so a row cannot move to another item
    // through an edit.
    return QStringLiteral("UPDATE NORVA_FIS.LOCALIZACAO_BEM SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, QUANTIDADE = :QUANTIDADE\n"
                          " WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM");
}
QString LocalizacaoBemExclusao() { return QStringLiteral("DELETE FROM NORVA_FIS.LOCALIZACAO_BEM WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM"); }
// Ordered by the asset key, so that the hand-out always takes the same assets first.
QString Bens() { return QStringLiteral("select /*PRG #1757*/ b.id_bem from norva_fis.bem b where b.sequencial_item_entrada = :sequencial_item_entrada order by b.id_bem"); }
QString ObjetoCustoBem() { return QStringLiteral("update /*PRG #1757*/ norva_fis.bem set codigo_objeto_custo = :codigo_objeto_custo where id_bem = :id_bem"); }
QString CategoriaBem()
{
    return QStringLiteral("select /*PRG #1757*/ calcular_depreciacao, taxa_depreciacao, vida_util, descricao from norva_fis.categoria where id_categoria = :id_categoria");
}
QString ModeloMarca()
{
    // A model's code is matched together with its brand, so the same code under two brands gives
    // the model of the brand bound here.
    return QStringLiteral("SELECT /*PRG #1757*/ ID_MODELO_BEM, DESCRICAO FROM NORVA_FIS.MODELO_BEM\n"
                          " WHERE CODIGO_MODELO_BEM = :CODIGO_MODELO_BEM AND ID_MARCA_BEM = :ID_MARCA_BEM");
}
QString PesquisaBensUso() { return QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_BEM \"Código\" FROM NORVA_FIS.BEM WHERE DATA_BAIXA IS NULL"); }
QString PesquisaCategoriaBem() { return QStringLiteral("SELECT ID_CATEGORIA \"Categoria\", DESCRICAO \"Descrição\" FROM NORVA_FIS.CATEGORIA"); }
QString PesquisaMarcaBem() { return QStringLiteral("SELECT CODIGO_MARCA_BEM \"Código\", DESCRICAO \"Marca\" FROM NORVA_FIS.MARCA_BEM"); }
QString PesquisaModeloBem()
{
    return QStringLiteral("SELECT Codigo_Modelo_Bem \"Código\", DESCRICAO \"Modelo\" FROM NORVA_FIS.MODELO_BEM WHERE Id_Marca_Bem = :ID_MARCA_BEM");
}
QString PesquisaObjetoCustoAtivo()
{
    return QStringLiteral("SELECT DESCRICAO \"Objeto Custo\", CODIGO_OBJETO_CUSTO \"Código\" FROM NORVA_GER.OBJETO_CUSTO WHERE ATIVO = 1");
}
QString PesquisaLocalBem(bool doObjetoCusto)
{
    // Locations without a cost object are offered in both forms. With doObjetoCusto the list adds
    // those of one given cost object, otherwise those of the cost objects found in the item's
    // location rows. The two forms take different parameters, so the caller has to bind the one
    // that matches.
    return QStringLiteral("SELECT DESCRICAO \"Local\", ID_LOCAL \"Código\" FROM NORVA_FIS.LOCAL\n"
                          " WHERE CODIGO_OBJETO_CUSTO IS NULL\n") +
           (doObjetoCusto ? QStringLiteral("    OR CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO")
                          : QStringLiteral("    OR CODIGO_OBJETO_CUSTO IN (SELECT LB.CODIGO_OBJETO_CUSTO FROM NORVA_FIS.LOCALIZACAO_BEM LB\n"
                                           "                                WHERE LB.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA)"));
}
QString PesquisaFuncionario() { return QStringLiteral("SELECT CODIGO_FUNCIONARIO \"Código\", NOME \"Nome\" FROM NORVA_RH.FUNCIONARIO"); }

} // namespace NotaEntradaItemSQL

namespace {
// The active cost object's description; Null when inactive or unknown.
Variant DescricaoObjetoCustoAtivo(const Variant& codigo)
{
    // The ATIVO = 1 filter is the same one the pick list uses, so a typed code of an inactive cost
    // object gets no description, just as the list would not offer it.
    return BuscaValor(QStringLiteral("NORVA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("ATIVO = 1"), codigo);
}
} // namespace

// Reopens the rows for the item's current key. Closing first discards the rows held in memory and
// makes the query run again with the new parameter; an edit not yet posted would not survive this.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreLocalizacaoBem()
{
    Q_Localizacao_Bem.Close();
    Q_Localizacao_Bem.ParamByName(QStringLiteral("sequencial_item_entrada")).Value(Item("SEQUENCIAL_ITEM_ENTRADA").Value());
    Q_Localizacao_Bem.Open();
}

// ---- look-ups -----------------------------------------------------------------------------------

namespace {
// The shared search over `sql`; the chosen value, Null when cancelled.
Variant PesquisaBem(TDBEdit* edit, const QString& sql, int resultado, int campo, const std::vector<std::pair<QString, Variant>>& vinculos = {})
{
    FocaSeVisivel(edit);
    // One search window is created at first use, owned by Application, and shared by the look-ups
    // here through the global pointer.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    // The parameters have to be handed over before Open, which is the call that receives the
    // statement using them.
    for (const auto& [nome, valor] : vinculos) F_PesquisaGlobal2->Vincula(nome, valor);
    return F_PesquisaGlobal2->Open(sql, resultado, campo, 1, pgWordSearch);
}
} // namespace

// The look-ups here share one pattern: a cancelled search leaves the item untouched, a chosen code
// is stored and then the edit's own exit is called by hand. A picked code thus goes through the
// same completion as a typed one.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton8Click(TObject* s)
{
    const Variant v = PesquisaBem(DBEdit29, NotaEntradaItemSQL::PesquisaBensUso(), 2, 1);
    if (v.IsNullOrEmpty()) return;
    Item("CODIGO_BEM").AsString(v.ToString());
    DBEdit29Exit(s);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton3Click(TObject* s)
{
    const Variant v = PesquisaBem(DBEdit22, NotaEntradaItemSQL::PesquisaCategoriaBem(), 1, 2);
    if (v.IsNullOrEmpty()) return;
    Item("ID_CATEGORIA_BEM").Value(v);
    DBEdit22Exit(s);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::B_MarcaClick(TObject* s)
{
    const Variant v = PesquisaBem(DBEdit25, NotaEntradaItemSQL::PesquisaMarcaBem(), 1, 2);
    if (v.IsNullOrEmpty()) return;
    Item("CODIGO_MARCA_BEM").AsString(v.ToString());
    DBEdit25Exit(s);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton4Click(TObject* s)
{
    // Without a brand there is no model to offer.
    if (Item("ID_MARCA_BEM").IsNull()) return;
    // The list is limited to the brand's key, ID_MARCA_BEM, not its code. That key is filled by
    // DBEdit25Exit, so the brand has to be resolved before its models can be listed.
    const Variant v = PesquisaBem(DBEdit24, NotaEntradaItemSQL::PesquisaModeloBem(), 1, 2, {{QStringLiteral("ID_MARCA_BEM"), Item("ID_MARCA_BEM").Value()}});
    if (v.IsNullOrEmpty()) return;
    Item("CODIGO_MODELO_BEM").AsString(v.ToString());
    DBEdit24Exit(s);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton7Click(TObject* s)
{
    const Variant v = PesquisaBem(DBEdit23, NotaEntradaItemSQL::PesquisaObjetoCustoAtivo(), 2, 1);
    if (v.IsNullOrEmpty()) return;
    Item("CODIGO_OBJETO_CUSTO_BEM").AsFloat(v.ToDouble());
    DBEdit23Exit(s);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton5Click(TObject* s)
{
    // Whether DBEdit23 is enabled decides where the cost object comes from. When enabled, the
    // item's own CODIGO_OBJETO_CUSTO_BEM limits the locations; when disabled, the cost objects of
    // the item's location rows do. The same flag picks both the statement and its parameter, so
    // the two cannot disagree.
    const bool doObjeto = DBEdit23->Enabled();
    const Variant v = PesquisaBem(DBEdit28, NotaEntradaItemSQL::PesquisaLocalBem(doObjeto), 2, 1,
                                  {doObjeto ? std::pair<QString, Variant>{QStringLiteral("CODIGO_OBJETO_CUSTO"), Item("CODIGO_OBJETO_CUSTO_BEM").Value()}
                                            : std::pair<QString, Variant>{QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Item("SEQUENCIAL_ITEM_ENTRADA").Value()}});
    if (v.IsNullOrEmpty()) return;
    Item("ID_LOCAL_BEM").AsFloat(v.ToDouble());
    DBEdit28Exit(s);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton6Click(TObject*)
{
    // The second column is both searched and returned, so RESPONSAVEL_BEM receives the employee's
    // name and not the code. Nothing else depends on it, hence no exit is called afterwards.
    const Variant v = PesquisaBem(DBEdit33, NotaEntradaItemSQL::PesquisaFuncionario(), 2, 2);
    if (!v.IsNullOrEmpty()) Item("RESPONSAVEL_BEM").AsString(v.ToString());
}
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton9Click(TObject* s)
{
    const Variant v = PesquisaBem(DBEdit35, NotaEntradaItemSQL::PesquisaBensUso(), 2, 1);
    if (v.IsNullOrEmpty()) return;
    Item("CODIGO_AGREGADO").AsString(v.ToString());
    DBEdit35Exit(s);
}

// ---- exits ---------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit29Exit(TObject*)
{
    // An empty code leaves the item as it is; data copied earlier from an asset is not cleared.
    if (Item("CODIGO_BEM").IsNull()) return;
    Q_Bem.Close();
    Q_Bem.ParamByName(QStringLiteral("CODIGO_BEM")).Value(Item("CODIGO_BEM").Value());
    Q_Bem.Open();
    // An unknown code changes nothing, so a new asset can be described by hand. The test for edit
    // mode comes before the copy because the fields of an item that is only being browsed cannot
    // be assigned.
    if (Q_Bem.IsEmpty() || !ItemEmEdicao()) return;
    // Each pair gives the item's field and the asset's field it is copied from. Codes and
    // descriptions travel along with the keys, so the exits for category, brand, model, cost
    // object and location need not run to complete them. A field missing in the asset's query
    // would fail in FieldByName.
    const std::pair<const char*, const char*> copia[] = {
        {"DESCRICAO_BEM", "DESCRICAO"}, {"ID_BEM", "ID_BEM"}, {"COMPLEMENTO_BEM", "COMPLEMENTO"}, {"ID_CATEGORIA_BEM", "ID_CATEGORIA"},
        {"ID_MARCA_BEM", "ID_MARCA_BEM"}, {"ID_MODELO_BEM", "ID_MODELO_BEM"}, {"NUMERO_SERIE_BEM", "NUMERO_SERIE"},
        {"VALOR_BASE_DEPRECIACAO_BEM", "VALOR_BASE_DEPRECIACAO"}, {"VIDA_UTIL_BEM", "VIDA_UTIL"}, {"TAXA_DEPRECIACAO_BEM", "TAXA_DEPRECIACAO"},
        {"VALOR_DEPRECIACAO_ACUMULADA", "VALOR_DEPRECIACAO_ACUMULADA"}, {"CODIGO_OBJETO_CUSTO_BEM", "CODIGO_OBJETO_CUSTO"}, {"ID_LOCAL_BEM", "ID_LOCAL"},
        {"RESPONSAVEL_BEM", "RESPONSAVEL"}, {"DESC_CATEGORIA", "DESC_CATEGORIA"}, {"CODIGO_MARCA_BEM", "CODIGO_MARCA_BEM"},
        {"DESC_MARCA_BEM", "DESC_MARCA_BEM"}, {"CODIGO_MODELO_BEM", "CODIGO_MODELO_BEM"}, {"DESC_MODELO_BEM", "DESC_MODELO_BEM"},
        {"DESC_OBJETO_CUSTO", "DESC_OBJETO_CUSTO"}, {"DESC_LOCAL", "DESC_LOCAL"}};
    for (const auto& [item, bem] : copia) Item(item).Value(Q_Bem.FieldByName(QLatin1String(bem)).Value());
}

// Completes the category and decides from it whether the depreciation data is offered. It ends
// early when the category is not depreciated, so rate and useful life are then left as they were.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit22Exit(TObject*)
{
    if (!ItemEmEdicao()) return;
    auto cat = Consulta(NotaEntradaItemSQL::CategoriaBem(), {{"id_categoria", Item("ID_CATEGORIA_BEM").Value()}});
    // An unknown category empties the description, so the one of the former category does not stay
    // beside the new key.
    Item("DESC_CATEGORIA").Value(cat->IsEmpty() ? Variant() : cat->FieldByName(QStringLiteral("descricao")).Value());
    const double calcula = NumeroCampo(*cat, QStringLiteral("calcular_depreciacao"));
    // FindField gives null where FieldByName would raise, so the item's query may come without
    // this column.
    if (TField* f = MainTable->FindField(QStringLiteral("calcular_depreciacao"))) f->AsFloat(calcula);
    if (calcula != 1) {
        TabSheet4->TabVisible(false);
        return;
    }
    TabSheet4->TabVisible(true);
    const double taxa = NumeroCampo(*cat, QStringLiteral("taxa_depreciacao"));
    // The useful life follows from the category's rate: a rate of 20 gives 100 / 20 = 5, and a
    // rate of 12.5 gives 8. The test for zero guards the division and keeps values already entered
    // when the category sets no rate.
    if (taxa != 0) {
        Item("taxa_depreciacao_bem").AsFloat(taxa);
        Item("vida_util_bem").AsFloat((Decimal::FromDouble(100) / Decimal::FromDouble(taxa)).ToDouble());
    }
    // Both edits get the same flag, true only when the category has no rate. With a rate the two
    // values were just derived above, and they have to stay consistent with each other.
    PintaEdicao(DBEdit27, taxa == 0);
    PintaEdicao(DBEdit31, taxa == 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit25Exit(TObject*)
{
    if (Item("CODIGO_MARCA_BEM").IsNull()) return;
    const Variant codigo = Item("CODIGO_MARCA_BEM").Value();
    // The item keeps the brand's key as well as the code the user types. The key is what the model
    // look-up and DBEdit24Exit work with, so this has to run before a model is resolved.
    Item("ID_MARCA_BEM").Value(BuscaValor(QStringLiteral("NORVA_FIS.MARCA_BEM"), QStringLiteral("ID_MARCA_BEM"), QStringLiteral("CODIGO_MARCA_BEM"), QString(), codigo));
    Item("DESC_MARCA_BEM").Value(BuscaValor(QStringLiteral("NORVA_FIS.MARCA_BEM"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_MARCA_BEM"), QString(), codigo));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit24Exit(TObject*)
{
    // The brand goes bound: a model is looked for only under a known brand.
    if (Item("CODIGO_MODELO_BEM").IsNull() || Item("ID_MARCA_BEM").IsNull()) return;
    auto m = Consulta(NotaEntradaItemSQL::ModeloMarca(), {{"CODIGO_MODELO_BEM", Item("CODIGO_MODELO_BEM").Value()}, {"ID_MARCA_BEM", Item("ID_MARCA_BEM").Value()}});
    // A code not found under this brand nulls the key and the description together, so the item
    // does not keep the key of a model that the typed code no longer names.
    Item("ID_MODELO_BEM").Value(m->IsEmpty() ? Variant() : m->FieldByName(QStringLiteral("ID_MODELO_BEM")).Value());
    Item("DESC_MODELO_BEM").Value(m->IsEmpty() ? Variant() : m->FieldByName(QStringLiteral("DESCRICAO")).Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit23Exit(TObject*)
{
    if (Item("CODIGO_OBJETO_CUSTO_BEM").IsNull()) return;
    // The code itself stays in the item even when the look-up finds no active cost object; only
    // the description becomes Null.
    Item("DESC_OBJETO_CUSTO").Value(DescricaoObjetoCustoAtivo(Item("CODIGO_OBJETO_CUSTO_BEM").Value()));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit28Exit(TObject*)
{
    if (Item("ID_LOCAL_BEM").IsNull()) return;
    Item("DESC_LOCAL").Value(BuscaValor(QStringLiteral("NORVA_FIS.LOCAL"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_LOCAL"), QString(), Item("ID_LOCAL_BEM").Value()));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit35KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == 114 && SpeedButton9->Enabled()) SpeedButton9->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit35Exit(TObject*)
{
    // Emptying the code also removes the aggregate's key and description, unlike the asset code's
    // exit, which leaves everything. Without this the item would go on pointing at the former
    // aggregate through ID_AGREGADO.
    if (Item("CODIGO_AGREGADO").IsNull()) {
        if (ItemEmEdicao()) {
            Item("DESC_AGREGADO").AsString(QString());
            Item("ID_AGREGADO").Clear();
        }
        return;
    }
    // Q_Bem is shared with DBEdit29Exit, so it holds the asset of whichever exit ran last. Read
    // what is needed right after opening it and do not rely on its row later.
    Q_Bem.Close();
    Q_Bem.ParamByName(QStringLiteral("CODIGO_BEM")).Value(Item("CODIGO_AGREGADO").Value());
    Q_Bem.Open();
    if (Q_Bem.IsEmpty() || !ItemEmEdicao()) return;
    Item("DESC_AGREGADO").Value(Q_Bem.FieldByName(QStringLiteral("DESCRICAO")).Value());
    Item("ID_AGREGADO").Value(Q_Bem.FieldByName(QStringLiteral("ID_BEM")).Value());
}

// ---- location rows -------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaHistoricoClick(TObject*)
{
    // The item is saved before a row is appended, because the row carries the item's key and is
    // written on its own as soon as it is posted. Edit then puts the item back into the state the
    // user was working in.
    if (ItemEmEdicao()) {
        Grava();
        MainTable->Edit();
    }
    // The rows may not have been opened yet when the first one is added, and Append needs an open
    // query.
    if (!Q_Localizacao_Bem.Active()) AbreLocalizacaoBem();
    FocaSeVisivel(cxGrid1);
    Q_Localizacao_Bem.Append();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiHistoricoClick(TObject*)
{
    if (ItemEmEdicao()) {
        Grava();
        MainTable->Edit();
    }
    // With no current row there is nothing to delete, so the question is not asked.
    if (!Q_Localizacao_Bem.Active() || Q_Localizacao_Bem.IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo, 0) == mrYes) Q_Localizacao_Bem.Delete();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Localizacao_BemAfterInsert(TDataSet*)
{
    // The key is drawn from the sequence when the row is inserted, not by the insert statement,
    // which expects it as a parameter. A row that is cancelled leaves a gap in the numbers.
    Q_Localizacao_Bem.FieldByName(QStringLiteral("id_localizacao_bem")).AsFloat(ProximoSequencial(QStringLiteral("norva_fis.sq_localizacao_bem")));
    Q_Localizacao_Bem.FieldByName(QStringLiteral("sequencial_item_entrada")).Value(Item("SEQUENCIAL_ITEM_ENTRADA").Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Localizacao_BemAfterPost(TDataSet*)
{
    // The query caches its updates, so a post alone stays in memory; this call sends it to the
    // database. The total is worked out afterwards, which means that a quantity over the limit is
    // reported with the row already written.
    AplicaEmTransacao(Q_Localizacao_Bem);
    cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Localizacao_BemAfterDelete(TDataSet*)
{
    // The deletion is applied first, then the total is renewed so that qtde_objeto no longer
    // counts the removed row.
    AplicaEmTransacao(Q_Localizacao_Bem);
    cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cxGrid1DBTableView1CODIGO_OBJETO_CUSTOPropertiesButtonClick(TObject*)
{
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    const Variant v = F_PesquisaGlobal2->Open(NotaEntradaItemSQL::PesquisaObjetoCustoAtivo(), 2, 1, 1, pgWordSearch);
    if (v.IsNullOrEmpty()) return;
    // The button can be pressed while the row is only being browsed, and the fields can be
    // assigned only in edit or insert mode.
    if (!EmEdicao(&Q_Localizacao_Bem)) Q_Localizacao_Bem.Edit();
    Q_Localizacao_Bem.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value(v);
    // The description comes from the join and would otherwise show the former cost object until
    // the query is reopened.
    Q_Localizacao_Bem.FieldByName(QStringLiteral("DESCRICAO")).Value(DescricaoObjetoCustoAtivo(v));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cxGrid1DBTableView1CODIGO_OBJETO_CUSTOPropertiesValidate(const Variant& valor)
{
    // Validation can run when the row is not being changed; the assignments below would then fail.
    // When it is, the typed code is stored and its description renewed, as the button does.
    if (!EmEdicao(&Q_Localizacao_Bem)) return;
    Q_Localizacao_Bem.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value(valor);
    Q_Localizacao_Bem.FieldByName(QStringLiteral("DESCRICAO")).Value(DescricaoObjetoCustoAtivo(valor));
}

QString TF_Nota_Entrada_Detalhe_Item_Novo::cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText()
{
    // The quantities are added as Decimal, so 0.1 and 0.2 make exactly 0.3 and the comparison with
    // the item's quantity is not upset by binary rounding.
    Decimal soma;
    // With no row left there is no row to come back to.
    if (Q_Localizacao_Bem.Active() && !Q_Localizacao_Bem.IsEmpty()) {
        // Adding up moves the query's cursor over all rows, so the place is marked and restored,
        // and the controls are detached meanwhile to keep the grid from following. GotoBookmark
        // comes before EnableControls, so the grid redraws on the user's row.
        const TBookmark marca = Q_Localizacao_Bem.GetBookmark();
        Q_Localizacao_Bem.DisableControls();
        for (Q_Localizacao_Bem.First(); !Q_Localizacao_Bem.Eof(); Q_Localizacao_Bem.Next())
            soma += Decimal::FromDouble(NumeroCampo(Q_Localizacao_Bem, QStringLiteral("QUANTIDADE")));
        Q_Localizacao_Bem.GotoBookmark(marca);
        Q_Localizacao_Bem.EnableControls();
    }
    // This is what the close compares with the item's quantity, so the method has to run after
    // each change to the rows even where its text result is not used. With no rows it stores 0.
    qtde_objeto = Variant(soma.ToDouble());
    // A sum above the item's quantity only gives a message: with an item of 10 and rows of 6 and
    // 5, the sum of 11 is reported and both rows stay. A sum below it passes silently here and is
    // questioned at the close.
    if (soma.ToDouble() > 0 && soma.ToDouble() > NumeroItem("QUANTIDADE_CONVERSAO")) {
        MessageDlg(QStringLiteral("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! "), mtError, {mbOK}, 0);
        FocaSeVisivel(cxGrid1);
    }
    return soma.ToString();
}

// ---- the close -------------------------------------------------------------------------------------

bool TF_Nota_Entrada_Detalhe_Item_Novo::DistribuiBensLocalizacao()
{
    // With the tab hidden there are no locations to hand assets to, and true lets the close go on.
    if (!TabSheet9->TabVisible() || !MainTable) return true;
    // The locations' quantities should add up to the item's.
    const double somado = qtde_objeto.IsNullOrEmpty() ? 0 : qtde_objeto.ToDouble();
    // The sum is the one last left in qtde_objeto, with null read as 0. Any difference, above or
    // below, asks the user: 4 against an item of 5 asks, and an answer other than yes returns
    // false before any asset is touched. An item without a quantity is not questioned.
    if (!Item("QUANTIDADE_CONVERSAO").IsNull() && somado != NumeroItem("QUANTIDADE_CONVERSAO") &&
        MessageDlg(QStringLiteral("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a quantidade Compra do Item da "
                                  "Nota! Deseja continuar?"),
                   mtConfirmation, mbYesNo, 0) != mrYes)
        return false;
    // Each row takes the next of its quantity of assets, where the row before stopped.
    AbreLocalizacaoBem();
    Q_Bens.Close();
    Q_Bens.ParamByName(QStringLiteral("sequencial_item_entrada")).Value(Item("SEQUENCIAL_ITEM_ENTRADA").Value());
    Q_Bens.Open();
    Q_Bens.First();
    for (Q_Localizacao_Bem.First(); !Q_Localizacao_Bem.Eof() && !Q_Bens.Eof(); Q_Localizacao_Bem.Next()) {
        // The fraction is cut off, so a row of 2.5 takes two assets.
        const int quantidade = int(NumeroCampo(Q_Localizacao_Bem, QStringLiteral("QUANTIDADE")));
        // The asset cursor is not set back between rows. With rows of 3 and 2 and assets 11 to 15,
        // the first row takes 11, 12 and 13 and the second 14 and 15. With four assets the second
        // row gets only 14; with six the last one keeps the cost object it had.
        for (int i = 0; i < quantidade && !Q_Bens.Eof(); ++i, Q_Bens.Next())
            ExecutaTransacao(NotaEntradaItemSQL::ObjetoCustoBem(), {{"codigo_objeto_custo", Q_Localizacao_Bem.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value()},
                                                                    {"id_bem", Q_Bens.FieldByName(QStringLiteral("id_bem")).Value()}});
    }
    return true;
}

// Gives the queries their statements and ties the controls to the methods here. It has to run
// before AbreLocalizacaoBem or DistribuiBensLocalizacao, which bind parameters that exist only
// once the SQL text is set.
void TF_Nota_Entrada_Detalhe_Item_Novo::LigaLocalizacao()
{
    using namespace NotaEntradaItemSQL;
    Q_Localizacao_Bem.Name(QStringLiteral("Q_Localizacao_Bem"));
    Q_Localizacao_Bem.SQL.Text(LocalizacaoBem());
    Upd_Localizacao_Bem.Name(QStringLiteral("Upd_Localizacao_Bem"));
    Upd_Localizacao_Bem.InsertSQL.Text(LocalizacaoBemInclusao());
    Upd_Localizacao_Bem.ModifySQL.Text(LocalizacaoBemAlteracao());
    Upd_Localizacao_Bem.DeleteSQL.Text(LocalizacaoBemExclusao());
    // The rows come from a join, so the writing is left to the statements of Upd_Localizacao_Bem.
    // With cached updates these run when the changes are applied, which the handlers after post
    // and after delete do at once.
    Q_Localizacao_Bem.CachedUpdates(true);
    Q_Localizacao_Bem.UpdateObject(&Upd_Localizacao_Bem);
    Q_Localizacao_Bem.AfterInsert = [this](TDataSet* d) { Q_Localizacao_BemAfterInsert(d); };
    Q_Localizacao_Bem.AfterPost = [this](TDataSet* d) { Q_Localizacao_BemAfterPost(d); };
    Q_Localizacao_Bem.AfterDelete = [this](TDataSet* d) { Q_Localizacao_BemAfterDelete(d); };
    DS_Localizacao_Bem.Name(QStringLiteral("DS_Localizacao_Bem"));
    DS_Localizacao_Bem.DataSet(&Q_Localizacao_Bem);
    Q_Bens.Name(QStringLiteral("Q_Bens"));
    Q_Bens.SQL.Text(Bens());
    // The cost object's cell: its button (or F3) lists the active cost objects, a typed code is
    // validated; both fill the description, which is neither editable nor focusable.
    TcxGridDBTableView& v = *cxGrid1DBTableView1;
    TcxGridColumn* objeto = v.GetColumnByFieldName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    objeto->Properties.Kind = ceButtonEdit;
    objeto->Properties.OnButtonClick = [this](TObject* s, int) { cxGrid1DBTableView1CODIGO_OBJETO_CUSTOPropertiesButtonClick(s); };
    objeto->Properties.OnValidate = [this](TObject*, Variant& valor, QString&, bool&) { cxGrid1DBTableView1CODIGO_OBJETO_CUSTOPropertiesValidate(valor); };
    TcxGridColumn* descricao = v.GetColumnByFieldName(QStringLiteral("DESCRICAO"));
    descricao->Options.Editing = false;
    descricao->Options.Focusing = false;
    // The grid's footer adds up the quantities by itself for display. It does not set qtde_objeto;
    // that is done by the summary method called after each post and delete.
    v.DataController.Summary.Add(v.GetColumnByFieldName(QStringLiteral("QUANTIDADE")), skSum, QStringLiteral("0"));

    SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    B_Marca->OnClick = [this](TObject* s) { B_MarcaClick(s); };
    SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
    SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
    SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
    SpeedButton9->OnClick = [this](TObject* s) { SpeedButton9Click(s); };
    // F3 in an edit presses its look-up button when that is enabled.
    const std::pair<TDBEdit*, TSpeedButton*> f3[] = {{DBEdit29, SpeedButton8}, {DBEdit22, SpeedButton3}, {DBEdit25, B_Marca}, {DBEdit24, SpeedButton4},
                                                     {DBEdit23, SpeedButton7}, {DBEdit28, SpeedButton5}, {DBEdit33, SpeedButton6}, {DBEdit35, SpeedButton9}};
    // Each handler keeps its own copy of the button's pointer, since the table is local and gone
    // when a key is pressed. The enabled test is made at the key press, so a button disabled later
    // is respected.
    for (const auto& [e, b] : f3)
        e->OnKeyDown = [b = b](TObject*, Word& k, TShiftState) {
            if (k == 114 && b->Enabled()) b->Click();
        };
    // Replaces the handler the loop has just given this edit; the named method makes the same test
    // on the same button.
    DBEdit35->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit35KeyDown(s, k, sh); };
    DBEdit29->OnExit = [this](TObject* s) { DBEdit29Exit(s); };
    DBEdit22->OnExit = [this](TObject* s) { DBEdit22Exit(s); };
    DBEdit25->OnExit = [this](TObject* s) { DBEdit25Exit(s); };
    DBEdit24->OnExit = [this](TObject* s) { DBEdit24Exit(s); };
    DBEdit23->OnExit = [this](TObject* s) { DBEdit23Exit(s); };
    DBEdit28->OnExit = [this](TObject* s) { DBEdit28Exit(s); };
    DBEdit35->OnExit = [this](TObject* s) { DBEdit35Exit(s); };
    b_AdicionaHistorico->OnClick = [this](TObject* s) { b_AdicionaHistoricoClick(s); };
    b_ExcluiHistorico->OnClick = [this](TObject* s) { b_ExcluiHistoricoClick(s); };
    Adiciona3->OnClick = [this](TObject*) { b_AdicionaHistorico->Click(); };
    Exclui3->OnClick = [this](TObject*) { b_ExcluiHistorico->Click(); };
}
