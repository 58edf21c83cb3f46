// The asset tab of the purchase-invoice item window: how it is laid out for the category's
// asset operation, the assets a new item becomes through the item package, the asset data
// written back when a stored item is saved, the CIAP switch, credit, count and instalments
// with their checks, the first asset code, the depreciation rate and the serial/plate grid.
#include "platform/core/Format.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_p.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "purchases/common/NotaEntradaSubDialogos.h"

using NotaEntradaSubDialogos::PintaEdicao;

namespace NotaEntradaItemSQL {

// ROWNUM is given to the rows after the inner select has sorted them, so the month offset follows
// NUMERO_PARCELA. With an entry date in November 2023, the first row gets offset 0 and shows
// 2023/11, and the third gets offset 2 and shows 2024/01. SUM OVER repeats the item's total on
// each row, which lets validaSomaParcelaCIAPBem read TOTAL_PARCELAS from whatever row is current,
// with no second query.
QString CiapBem()
{
    // The instalments in their order, numbered from the entry month on.
    return QStringLiteral("SELECT /*PRG #1757*/ I.ID_ITEM_ENTRADA_BEM_CIAP, I.SEQUENCIAL_ITEM_ENTRADA, I.NUMERO_PARCELA,\n"
                          "       TO_CHAR(ADD_MONTHS(:DATA_AQUISICAO, (ROWNUM - 1)),'YYYY') ANO,\n"
                          "       TO_CHAR(ADD_MONTHS(:DATA_AQUISICAO, (ROWNUM - 1)),'MM') MES,\n"
                          "       I.VALOR,\n"
                          "       SUM(I.VALOR) OVER() TOTAL_PARCELAS\n"
                          "  FROM (SELECT C.ID_ITEM_ENTRADA_BEM_CIAP, C.SEQUENCIAL_ITEM_ENTRADA, C.NUMERO_PARCELA, C.VALOR\n"
                          "          FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP C\n"
                          "         WHERE C.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
                          "         ORDER BY C.NUMERO_PARCELA) I");
}
QString CiapBemAlteracao()
{
    // VALOR is the one column written back. ANO, MES and TOTAL_PARCELAS are computed by the select
    // and have no stored column here. The OLD_ prefix binds the key as it was read, so the row is
    // still found if the key field changes in the buffer.
    return QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA_BEM_CIAP SET VALOR = :VALOR WHERE ID_ITEM_ENTRADA_BEM_CIAP = :OLD_ID_ITEM_ENTRADA_BEM_CIAP");
}
QString SeriePlacaAlteracao()
{
    // The row is located by its key as read, while the owning item comes from the buffer, where
    // Q_SeriePlacaBeforePost has just set it.
    return QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA_BEM\n"
                          "   SET SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA, ID_BEM = :ID_BEM, NUMERO_SERIE = :NUMERO_SERIE,\n"
                          "       NUMERO_PLACA_REGISTRO = :NUMERO_PLACA_REGISTRO\n"
                          " WHERE ID_ITEM_ENTRADA_BEM = :OLD_ID_ITEM_ENTRADA_BEM");
}
QString SeriePlacaInclusao()
{
    return QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_BEM (ID_ITEM_ENTRADA_BEM, SEQUENCIAL_ITEM_ENTRADA, ID_BEM, NUMERO_SERIE, NUMERO_PLACA_REGISTRO)\n"
                          "VALUES (:ID_ITEM_ENTRADA_BEM, :SEQUENCIAL_ITEM_ENTRADA, :ID_BEM, :NUMERO_SERIE, :NUMERO_PLACA_REGISTRO)");
}
QString SeriePlacaExclusao()
{
    return QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA_BEM WHERE ID_ITEM_ENTRADA_BEM = :OLD_ID_ITEM_ENTRADA_BEM");
}
QString Bem()
{
    // The (+) outer joins keep the asset in the result when its category, brand, model, cost
    // object or place is null or not found. The matching DESC_ columns are then null, where a
    // plain join would lose the asset itself.
    return QStringLiteral("SELECT /*PRG #1757*/ B.ID_BEM, B.DESCRICAO, B.COMPLEMENTO, B.ID_CATEGORIA, B.ID_MARCA_BEM, B.ID_MODELO_BEM, B.NUMERO_SERIE,\n"
                          "       B.VALOR_BASE_DEPRECIACAO, B.VIDA_UTIL, B.TAXA_DEPRECIACAO, B.VALOR_DEPRECIACAO_ACUMULADA, B.CODIGO_OBJETO_CUSTO,\n"
                          "       B.ID_LOCAL, B.RESPONSAVEL, C.DESCRICAO DESC_CATEGORIA, MB.CODIGO_MARCA_BEM, MB.DESCRICAO DESC_MARCA_BEM,\n"
                          "       MD.CODIGO_MODELO_BEM, MD.DESCRICAO DESC_MODELO_BEM, OC.DESCRICAO DESC_OBJETO_CUSTO, L.DESCRICAO DESC_LOCAL\n"
                          "  FROM NORVA_FIS.BEM B, NORVA_FIS.CATEGORIA C, NORVA_FIS.MARCA_BEM MB, NORVA_FIS.MODELO_BEM MD,\n"
                          "       NORVA_GER.OBJETO_CUSTO OC, NORVA_FIS.LOCAL L\n"
                          " WHERE B.CODIGO_BEM = :CODIGO_BEM\n"
                          "   AND C.ID_CATEGORIA(+) = B.ID_CATEGORIA\n"
                          "   AND MB.ID_MARCA_BEM(+) = B.ID_MARCA_BEM\n"
                          "   AND MD.ID_MODELO_BEM(+) = B.ID_MODELO_BEM\n"
                          "   AND OC.CODIGO_OBJETO_CUSTO(+) = B.CODIGO_OBJETO_CUSTO\n"
                          "   AND L.ID_LOCAL(+) = B.ID_LOCAL");
}
QString DepreciacaoCategoria()
{
    // A rate other than zero returned here makes ConfiguraAbaPatrimonio lock the rate and base
    // edits of the depreciation page.
    return QStringLiteral("select /*PRG #1757*/ taxa_depreciacao, vida_util from norva_fis.categoria where id_categoria = :id_categoria");
}
QString NumeroParcelaCiapItem()
{
    return QStringLiteral("select /*PRG #1757*/ numero_parcela_ciap_bem from norva_mat.item_entrada where sequencial_item_entrada = :sequencial_item_entrada");
}
QString GeraItemEntradaBem()
{
    return QStringLiteral("BEGIN /*PRG #1757*/\n"
                          "  NORVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM(:SEQUENCIAL_ITEM_ENTRADA, :QUANTIDADE_NEW);\n"
                          "END;");
}
QString ExcluirBem()
{
    return QStringLiteral("BEGIN /*PRG #1757*/\n"
                          "  NORVA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM(:SEQUENCIAL_ITEM_ENTRADA);\n"
                          "END;");
}
QString CodigoBemOutroItem()
{
    // NVL turns a missing item into -1, because null compared with <> is never true. For item 77,
    // an asset linked to no item gives -1 <> 77 and counts as taken, while an asset already linked
    // to item 77 is left out, so an item never collides with its own code.
    return QStringLiteral("SELECT /*PRG #1757*/ CODIGO_BEM FROM NORVA_FIS.BEM\n"
                          " WHERE CODIGO_BEM = :CODIGO_BEM\n"
                          "   AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA");
}
// An empty table gives 1, otherwise the highest code plus one: codes 10 and 12 give 13, and the
// gap at 11 is not filled. The aggregate returns exactly one row, which is why the callers read
// PROXIMO without testing for an empty result. The search is not limited to one company, unlike
// CodigoBemExiste.
QString ProximoCodigoBem() { return QStringLiteral("SELECT DECODE(COUNT(CODIGO_BEM),0,1,MAX(CODIGO_BEM)+1) PROXIMO FROM NORVA_FIS.BEM"); }
QString IncluirBem()
{
    return QStringLiteral("BEGIN /*PRG #1757*/\n"
                          "  NORVA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM(:SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE, :SEQUENCIAL_ITEM_ENTRADA, :DESCRICAO_BEM,\n"
                          "    :COMPLEMENTO_BEM, :ID_CATEGORIA_BEM, :ID_MARCA_BEM, :ID_MODELO_BEM, :VALOR_TOTAL, :VALOR_BASE_DEPRECIACAO_BEM,\n"
                          "    :VIDA_UTIL_BEM, :TAXA_DEPRECIACAO_BEM, :VALOR_DEPRECIACAO_ACUMULADA, :CODIGO_OBJETO_CUSTO_BEM, :ID_LOCAL_BEM,\n"
                          "    :RESPONSAVEL_BEM, :ID_BEM, :OBSERVACAO_LOCAL_BEM, :CODIGO_BEM_INICIAL, :VALOR_BASE_CIAP, :CREDITA_PIS, :ALIQUOTA_PIS,\n"
                          "    :CREDITA_COFINS, :ALIQUOTA_COFINS, :ID_AGREGADO, :NUMERO_PARCELA_CIAP_BEM, :VALOR_ORIGINAL_CIAP_BEM);\n"
                          "END;");
}
QString AtualizaBem()
{
    // The asset's code and serial number are not in the list, so saving an item through this
    // statement leaves both as they are in the asset's record.
    return QStringLiteral("update /*PRG #1757*/ norva_fis.bem\n"
                          "   set descricao = :descricao, complemento = :complemento, id_categoria = :id_categoria, id_marca_bem = :id_marca_bem,\n"
                          "       id_modelo_bem = :id_modelo_bem, valor_aquisicao = :valor_aquisicao, valor_base_depreciacao = :valor_base_depreciacao,\n"
                          "       valor_depreciacao_acumulada = :valor_depreciacao_acumulada, vida_util = :vida_util, taxa_depreciacao = :taxa_depreciacao,\n"
                          "       codigo_objeto_custo = :codigo_objeto_custo, id_local = :id_local, responsavel = :responsavel,\n"
                          "       observacao_local = :observacao_local, valor_base_ciap = :valor_base_ciap, numero_parcela_ciap = :numero_parcela_ciap,\n"
                          "       valor_original_ciap = :valor_original_ciap, credita_pis = :credita_pis, aliquota_pis = :aliquota_pis,\n"
                          "       credita_cofins = :credita_cofins, aliquota_cofins = :aliquota_cofins\n"
                          " where id_bem = :id_bem");
}
QString BuscaIdBem()
{
    // The code is looked up within one company, so the caller has to give both values to reach the
    // asset's internal id.
    return QStringLiteral(" SELECT ID_BEM           FROM NORVA_FIS.BEM   WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA     AND CODIGO_BEM     = :CODIGO_BEM     ");
}
QString CodigoBemExiste()
{
    // COUNT returns one row even when nothing matches, so the caller tests QUANTIDADE and not
    // emptiness. As in CodigoBemOutroItem, the NVL to -1 makes an asset without an item count as a
    // clash, and the item's own assets do not.
    return QStringLiteral("SELECT COUNT(1) QUANTIDADE             \n"
                          "  FROM NORVA_FIS.BEM                   \n"
                          " WHERE CODIGO_BEM     = :CODIGO_BEM    \n"
                          "   AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA\n"
                          "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA ");
}
QString GerarParcelaCiap()
{
    return QStringLiteral("BEGIN\n"
                          "  NORVA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA(:SEQUENCIAL_ITEM_ENTRADA,\n"
                          "    :NUMERO_PARCELAS, :VALOR_CREDITO, :VALOR_PARCELA);\n"
                          "END;");
}

} // namespace NotaEntradaItemSQL

namespace {
// Text made of blanks counts as missing, just like a null, so a code field holding spaces is still
// opened for typing.
bool NuloPatrimonio(const TField& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }
// Amounts in the CIAP messages: thousands separated, two places, eight significant digits.
QString ValorCiap(double v) { return FloatToStrF(v, ffNumber, 8, 2); }
} // namespace

// The asset tab's CIAP steps: its instalments reopened and the unit base checked before the quiet save.
struct CiapItemEntrada {
    using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;
    // Re-opens Q_CiapBem for the item.
    static void AbreCiapBem(Tela& janela);
    // ---- fixed assets and CIAP (the asset tab) ----
    // The CIAP unit base below the unit value, then the item saved quietly.
    static void ValidaCiapGravaItem(Tela& janela);
};

// Gives the tab's datasets their statements and connects the events. It must run before the first
// opening of Q_CiapBem, whose parameters are filled in BeforeOpen, and before the user can reach
// the controls. No query is opened here.
void TF_Nota_Entrada_Detalhe_Item_Novo::LigaPatrimonio()
{
    using namespace NotaEntradaItemSQL;
    Q_CiapBem.Name(QStringLiteral("Q_CiapBem"));
    Q_CiapBem.SQL.Text(CiapBem());
    upd_CiapBem.Name(QStringLiteral("upd_CiapBem"));
    upd_CiapBem.ModifySQL.Text(CiapBemAlteracao());
    // With cached updates a Post changes only the local buffer. The update object supplies the
    // statement that reaches the table, and AfterPost is what sends it. Without that event the
    // edited instalment values would stay in memory.
    Q_CiapBem.CachedUpdates(true);
    Q_CiapBem.UpdateObject(&upd_CiapBem);
    Q_CiapBem.BeforeOpen = [this](TDataSet* d) { Q_CiapBemBeforeOpen(d); };
    Q_CiapBem.AfterPost = [this](TDataSet* d) { Q_CiapBemAfterPost(d); };
    DS_CiapBem.Name(QStringLiteral("DS_CiapBem"));
    DS_CiapBem.DataSet(&Q_CiapBem);
    UPD_SeriePlaca.Name(QStringLiteral("UPD_SeriePlaca"));
    UPD_SeriePlaca.ModifySQL.Text(SeriePlacaAlteracao());
    UPD_SeriePlaca.InsertSQL.Text(SeriePlacaInclusao());
    UPD_SeriePlaca.DeleteSQL.Text(SeriePlacaExclusao());
    Q_SeriePlaca.CachedUpdates(true);
    Q_SeriePlaca.UpdateObject(&UPD_SeriePlaca);
    // The asset units come from the package: the user only fills their serials and plates.
    Q_SeriePlaca.BeforeInsert = [this](TDataSet* d) { Q_SeriePlacaBeforeInsert(d); };
    // The insert and delete events both abort, so the number of rows in the grid cannot be changed
    // by hand.
    Q_SeriePlaca.BeforeDelete = [this](TDataSet* d) { Q_SeriePlacaBeforeDelete(d); };
    Q_SeriePlaca.BeforePost = [this](TDataSet* d) { Q_SeriePlacaBeforePost(d); };
    Q_SeriePlaca.AfterPost = [this](TDataSet* d) { Q_SeriePlacaAfterPost(d); };
    DS_SeriePlaca.Name(QStringLiteral("DS_SeriePlaca"));
    DS_SeriePlaca.DataSet(&Q_SeriePlaca);
    Q_Bem.Name(QStringLiteral("Q_Bem"));
    Q_Bem.SQL.Text(Bem());

    cbGerarCIAP->OnClick = [this](TObject* s) { cbGerarCIAPClick(s); };
    DBEdit31->OnExit = [this](TObject* s) { DBEdit31Exit(s); };
    DBValorCredito->OnEnter = [this](TObject* s) { DBValorCreditoEnter(s); };
    DBValorCredito->OnExit = [this](TObject* s) { DBValorCreditoExit(s); };
    // The blank entry at position 0 makes the list index equal to the instalment count: index 0
    // means no count and index 24 means 24 instalments. The handlers use ItemIndex directly as the
    // number, so adding, removing or sorting entries would silently change the counts stored.
    cbNumeroParcela->Items().Clear();
    cbNumeroParcela->Items().Add(QString());
    for (int i = 1; i <= 48; ++i) cbNumeroParcela->Items().Add(QString::number(i));
    cbNumeroParcela->OnChange = [this](TObject* s) { cbNumeroParcelaChange(s); };
    cbNumeroParcela->OnExit = [this](TObject* s) { cbNumeroParcelaExit(s); };
    bGerarParcelas->OnClick = [this](TObject* s) { bGerarParcelasClick(s); };
    DBEdit34->OnEnter = [this](TObject* s) { DBEdit34Enter(s); };
    DBEdit34->OnExit = [this](TObject* s) { DBEdit34Exit(s); };
    pcPatrimonio->OnChange = [this](TObject* s) { pcPatrimonioChange(s); };
    TabSheet1->OnEnter = [this](TObject* s) { TabSheet1Enter(s); };
    for (int i = 0; i < 2; ++i) dbgSeriePlaca->Columns[i]->ReadOnly = true;
}

// ---- layout at show ---------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::ConfiguraAbaPatrimonio()
{
    // Lays the tab out from two category fields: whether asset control is on (value 1) and the
    // operation letter. The pages and panels are set first, then the depreciation page, then the
    // CIAP controls through their own click handler, and last the stored instalment count is put
    // back.
    controle_patrimonial = int(NumeroCampo(Q_Categoria, QStringLiteral("CONTROLE_PATRIMONIAL")));
    if (controle_patrimonial != 1) {
        TabSheet1->TabVisible(false);
        TabSheet7->TabVisible(false);
        TabSheet9->TabVisible(false);
        // An empty operation makes GerarBem, validaSomaParcelaCIAPBem and bGerarParcelasClick
        // leave at once, and stops a letter from a previously shown category from staying in
        // force.
        vOperacaoControlePatrimonial.clear();
    } else {
        TabSheet1->TabVisible(true);
        // The field may hold a longer word or lower case; the first letter in capitals is what
        // counts, so "t" and "Transf" both give "T".
        vOperacaoControlePatrimonial = TextoCampo(Q_Categoria, QStringLiteral("OPERACAO_CONTROLE_PATRIMONIAL")).left(1).toUpper();
        const QString& op = vOperacaoControlePatrimonial;
        const bool aOuT = op == QLatin1String("A") || op == QLatin1String("T");
        // "A" and "T" share nearly the same layout, and "R" is its reverse: it picks an existing
        // asset by code where the others describe new ones. For another letter this block is
        // skipped and these controls keep the state they had.
        if (aOuT || op == QLatin1String("R")) {
            const bool r = op == QLatin1String("R");
            DBEdit34->Visible(!r);
            if (!r) PintaEdicao(DBEdit34, NuloPatrimonio(Item("CODIGO_BEM_INICIAL")));
            DBEdit29->Visible(r);
            SpeedButton8->Visible(r);
            if (r) {
                // In an "R" item the asset code can be typed or searched while it is still empty.
                // Once filled, the edit and its search button are both locked, so the item stays
                // tied to that asset.
                const bool livre = NuloPatrimonio(Item("CODIGO_BEM"));
                PintaEdicao(DBEdit29, livre);
                SpeedButton8->Enabled(livre);
            }
            DBEdit21->ReadOnly(r);
            DBEdit21->Color(r ? clMenu : clWindow);
            PnlPatrimonioGeral->Visible(!r);
            TabSheet4->TabVisible(!r);
            PnlPatrimonioDepreciacao->Visible(!r);
            Label43->Visible(op != QLatin1String("A"));
            DBEdit32->Visible(op != QLatin1String("A"));
            // This page is for an "A" item that makes a single unit. A converted quantity of 2
            // hides it, and so does operation "T" with quantity 1.
            TabSheet7->TabVisible(op == QLatin1String("A") && NumeroItem("QUANTIDADE_CONVERSAO") == 1);
            TabSheet9->TabVisible(!r);
            PnlLocalizacaoObjetoGeral->Visible(r);
            DBEdit23->Enabled(r);
            SpeedButton7->Enabled(r);
            tsSeriePlaca->TabVisible(!r);
            tsCiap->TabVisible(!r);
            PnlPatrimonioCiap->Visible(!r);
            if (aOuT) pcPatrimonio->ActivePageIndex(0);
        }
        if (PnlPatrimonioGeral->Visible()) {
            // FindField gives null when the column is absent, unlike FieldByName, which raises. A
            // dataset without this column is thus treated as one with no depreciation to
            // calculate.
            TField* calcula = MainTable->FindField(QStringLiteral("calcular_depreciacao"));
            if (calcula && calcula->AsFloat() == 1) {
                TabSheet4->TabVisible(true);
                auto cat = Consulta(NotaEntradaItemSQL::DepreciacaoCategoria(), {{"id_categoria", Item("ID_CATEGORIA_BEM").Value()}});
                // A category with its own rate dictates it: 10 locks both edits, while 0 or null
                // leaves them open for the user.
                const bool fixa = NumeroCampo(*cat, QStringLiteral("taxa_depreciacao")) != 0;
                PintaEdicao(DBEdit27, !fixa);
                PintaEdicao(DBEdit31, !fixa);
            } else {
                TabSheet4->TabVisible(false);
                PnlPatrimonioDepreciacao->Visible(false);
            }
            // The handler is run by hand to bring the CIAP controls in line with the checkbox. Tag
            // 0 marks this as a layout run, so an unchecked box does not zero the item's credit
            // and save it. Tag goes back to 1 afterwards, so that a real click does. The three
            // lines must stay in this order.
            cbGerarCIAP->Tag(0);
            cbGerarCIAPClick(cbGerarCIAP);
            cbGerarCIAP->Tag(1);
        }
    }
    if (TabSheet9->TabVisible()) PageControl3->ActivePage(TabSheet9);
    // The count as stored: the CIAP pages may have changed it since the item was read.
    if (ItemEmEdicao()) {
        // This has to come after the click handler above, which clears the count for "T" or sets
        // it to 48 when the box is checked and the item is in edit. An item stored with 24
        // instalments would otherwise open with its count lost.
        auto n = Consulta(NotaEntradaItemSQL::NumeroParcelaCiapItem(), {{"sequencial_item_entrada", Item("SEQUENCIAL_ITEM_ENTRADA").Value()}});
        if (!n->IsEmpty()) Item("NUMERO_PARCELA_CIAP_BEM").Value(n->FieldByName(QStringLiteral("numero_parcela_ciap_bem")).Value());
    }
    // Arms the instalment check in validaSomaParcelaCIAPBem, which skips its comparisons while
    // this flag is false.
    validaBaseCiap = true;
}

// ---- the assets of the item -----------------------------------------------------------------------

bool TF_Nota_Entrada_Detalhe_Item_Novo::GerarBem()
{
    using namespace NotaEntradaItemSQL;
    // Applies to operations "A" and "T" under asset control. The result is true on each path,
    // including those with nothing to do, so a caller cannot tell from it whether assets were
    // made.
    const QString& op = vOperacaoControlePatrimonial;
    if (controle_patrimonial != 1 || (op != QLatin1String("A") && op != QLatin1String("T"))) return true;
    // Four blank edits and an unchecked CIAP box mean the user gave no asset data, and the package
    // is not called. One filled edit, or the box alone, is enough to go on.
    const bool semTexto = DBEdit21->Text().trimmed().isEmpty() && DBEdit22->Text().trimmed().isEmpty() && DBEdit25->Text().trimmed().isEmpty() &&
                          DBEdit24->Text().trimmed().isEmpty();
    if (semTexto && !cbGerarCIAP->Checked()) return true;
    const Variant item = Item("SEQUENCIAL_ITEM_ENTRADA").Value();
    // The item's assets made again for its quantity.
    ExecutaTransacao(GeraItemEntradaBem(), {{"SEQUENCIAL_ITEM_ENTRADA", item}, {"QUANTIDADE_NEW", Item("QUANTIDADE_UND").Value()}});
    ExecutaTransacao(ExcluirBem(), {{"SEQUENCIAL_ITEM_ENTRADA", item}});
    // A first code another item holds moves the item's assets to the next free code.
    auto ocupado = Consulta(CodigoBemOutroItem(), {{"CODIGO_BEM", Variant(codBemNew)}, {"SEQUENCIAL_ITEM_ENTRADA", item}});
    // codBemNew is the code last seen by DBEdit34Enter or DBEdit34Exit, not the item's field. If
    // no other asset holds it, the whole inclusion below is skipped.
    if (!ocupado->IsEmpty()) {
        codBemNew = Consulta(ProximoCodigoBem())->FieldByName(QStringLiteral("PROXIMO")).AsString();
        // Two ways of passing a column: texto sends it as a string, where a null becomes empty
        // text that Oracle reads as null again, and valor keeps the field's own type and null.
        // Numbers and ids sent with valor therefore avoid a round trip through text.
        auto texto = [this](const char* c) { return Variant(Item(c).AsString()); };
        auto valor = [this](const char* c) { return Item(c).Value(); };
        // VALOR_TOTAL receives the unit value, the same figure atualizaDadosBemPatrimonio writes
        // as valor_aquisicao, while the number of units travels separately in QUANTIDADE.
        // CODIGO_BEM_INICIAL is the code just fetched, not the one still in the item.
        ExecutaTransacao(IncluirBem(), {{"SEQUENCIAL_NOTA_ENTRADA", valor("SEQUENCIAL_NOTA_ENTRADA")},
                                        {"QUANTIDADE", valor("QUANTIDADE_UND")},
                                        {"SEQUENCIAL_ITEM_ENTRADA", item},
                                        {"DESCRICAO_BEM", texto("DESCRICAO_BEM")},
                                        {"COMPLEMENTO_BEM", texto("COMPLEMENTO_BEM")},
                                        {"ID_CATEGORIA_BEM", valor("ID_CATEGORIA_BEM")},
                                        {"ID_MARCA_BEM", valor("ID_MARCA_BEM")},
                                        {"ID_MODELO_BEM", valor("ID_MODELO_BEM")},
                                        {"VALOR_TOTAL", valor("VALOR_UNITARIO_ITEM")},
                                        {"VALOR_BASE_DEPRECIACAO_BEM", valor("VALOR_BASE_DEPRECIACAO_BEM")},
                                        {"VIDA_UTIL_BEM", valor("VIDA_UTIL_BEM")},
                                        {"TAXA_DEPRECIACAO_BEM", valor("TAXA_DEPRECIACAO_BEM")},
                                        {"VALOR_DEPRECIACAO_ACUMULADA", valor("VALOR_DEPRECIACAO_ACUMULADA")},
                                        {"CODIGO_OBJETO_CUSTO_BEM", texto("CODIGO_OBJETO_CUSTO_BEM")},
                                        {"ID_LOCAL_BEM", texto("ID_LOCAL_BEM")},
                                        {"RESPONSAVEL_BEM", texto("RESPONSAVEL_BEM")},
                                        {"ID_BEM", valor("ID_BEM")},
                                        {"OBSERVACAO_LOCAL_BEM", texto("OBSERVACAO_LOCAL_BEM")},
                                        {"CODIGO_BEM_INICIAL", Variant(codBemNew)},
                                        {"VALOR_BASE_CIAP", valor("VALOR_BASE_CIAP_BEM")},
                                        {"CREDITA_PIS", valor("CREDITA_PIS")},
                                        {"ALIQUOTA_PIS", valor("ALIQUOTA_PIS")},
                                        {"CREDITA_COFINS", valor("CREDITA_COFINS")},
                                        {"ALIQUOTA_COFINS", valor("ALIQUOTA_COFINS")},
                                        {"ID_AGREGADO", texto("ID_AGREGADO")},
                                        {"NUMERO_PARCELA_CIAP_BEM", valor("NUMERO_PARCELA_CIAP_BEM")},
                                        {"VALOR_ORIGINAL_CIAP_BEM", valor("VALOR_ORIGINAL_CIAP_BEM")}});
        // The item must show the code its assets really received, or a later lookup by
        // CODIGO_BEM_INICIAL would find the other item's asset. The field can be assigned only
        // while the item is in insert or edit state.
        if (ItemEmEdicao()) Item("CODIGO_BEM_INICIAL").AsFloat(codBemNew.toDouble());
    }
    // The series and plates of the new assets.
    AbreSeriePlaca(item.IsNullOrEmpty() ? 0 : item.ToDouble());
    return true;
}

double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaIdBem(const QString& codigoBem, double codigoEmpresa)
{
    // Zero stands for "no asset with this code in this company", so a caller should treat 0 as not
    // found and not as an id.
    auto q = Consulta(NotaEntradaItemSQL::BuscaIdBem(), {{"CODIGO_EMPRESA", Variant(codigoEmpresa)}, {"CODIGO_BEM", Variant(codigoBem)}});
    return q->IsEmpty() ? 0 : NumeroCampo(*q, QStringLiteral("ID_BEM"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaDadosBemPatrimonio()
{
    auto texto = [this](const char* c) { return Variant(Item(c).AsString()); };
    auto valor = [this](const char* c) { return Item(c).Value(); };
    // The asset is reached through the item's first code and its company, so the record updated is
    // the one holding that code. The item's fields are read as they stand in the buffer, which
    // means they should be final before this is called.
    const double idBem = BuscaIdBem(Item("CODIGO_BEM_INICIAL").AsString(), NumeroItem("CODIGO_EMPRESA"));
    ExecutaTransacao(NotaEntradaItemSQL::AtualizaBem(), {{"descricao", texto("DESCRICAO_BEM")},
                                                         {"complemento", texto("COMPLEMENTO_BEM")},
                                                         {"id_categoria", valor("ID_CATEGORIA_BEM")},
                                                         {"id_marca_bem", valor("ID_MARCA_BEM")},
                                                         {"id_modelo_bem", valor("ID_MODELO_BEM")},
                                                         {"valor_aquisicao", valor("VALOR_UNITARIO_ITEM")},
                                                         {"valor_base_depreciacao", valor("VALOR_BASE_DEPRECIACAO_BEM")},
                                                         {"valor_depreciacao_acumulada", valor("VALOR_DEPRECIACAO_ACUMULADA")},
                                                         {"vida_util", valor("VIDA_UTIL_BEM")},
                                                         {"taxa_depreciacao", valor("TAXA_DEPRECIACAO_BEM")},
                                                         {"codigo_objeto_custo", texto("CODIGO_OBJETO_CUSTO_BEM")},
                                                         {"id_local", texto("ID_LOCAL_BEM")},
                                                         {"responsavel", texto("RESPONSAVEL_BEM")},
                                                         {"observacao_local", texto("OBSERVACAO_LOCAL_BEM")},
                                                         {"valor_base_ciap", valor("VALOR_BASE_CIAP_BEM")},
                                                         {"numero_parcela_ciap", valor("NUMERO_PARCELA_CIAP_BEM")},
                                                         {"valor_original_ciap", valor("VALOR_ORIGINAL_CIAP_BEM")},
                                                         {"credita_pis", valor("CREDITA_PIS")},
                                                         {"aliquota_pis", valor("ALIQUOTA_PIS")},
                                                         {"credita_cofins", valor("CREDITA_COFINS")},
                                                         {"aliquota_cofins", valor("ALIQUOTA_COFINS")},
                                                         {"id_bem", Variant(idBem)}});
}

// ---- CIAP -------------------------------------------------------------------------------------------

void CiapItemEntrada::AbreCiapBem(TF_Nota_Entrada_Detalhe_Item_Novo& janela)
{
    // Open does nothing on a dataset that is already open. Closing first makes BeforeOpen bind the
    // item and date again and reads the instalments afresh from the database.
    janela.Q_CiapBem.Close();
    janela.Q_CiapBem.Open();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_CiapBemBeforeOpen(TDataSet*)
{
    // With no item table the parameter is null, and since nothing equals null in SQL the query
    // opens with no rows instead of failing.
    Q_CiapBem.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value(MainTable ? Item("SEQUENCIAL_ITEM_ENTRADA").Value() : Variant());
    // The entry date lives in the detail window's dataset, which may not exist or may be closed.
    // The date then stays null: the instalments are still listed with their values, but their year
    // and month come out empty.
    Variant entrada;
    if (ContextoDetalheEntrada() && ContextoDetalheEntrada()->MainTable && ContextoDetalheEntrada()->MainTable->Active())
        entrada = ContextoDetalheEntrada()->MainTable->FieldByName(QStringLiteral("DATA_ENTRADA")).Value();
    Q_CiapBem.ParamByName(QStringLiteral("DATA_AQUISICAO")).Value(entrada);
}

// Sends the cached row to the database as soon as it is posted, so the sum read by
// validaSomaParcelaCIAPBem after reopening includes the value just typed.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_CiapBemAfterPost(TDataSet*) { AplicaEmTransacao(Q_CiapBem); }

void TF_Nota_Entrada_Detalhe_Item_Novo::cbGerarCIAPClick(TObject*)
{
    // Turns the CIAP part on or off. On needs both the checked box and an item in edit; a checked
    // box on an item that is only being viewed takes the else branch, which hides the controls but
    // writes nothing.
    const bool editando = ItemEmEdicao();
    TControl* ciap[] = {lbValorCredito, DBValorCredito, lblValorOriginalCiap, dbeValorOriginalCiap, lblNumeroParcela, cbNumeroParcela, lblValorParcela, edtValorParcela};
    if (cbGerarCIAP->Checked() && editando) {
        for (TControl* c : std::initializer_list<TControl*>{lbValorCredito, DBValorCredito, lblValorOriginalCiap, dbeValorOriginalCiap, bGerarParcelas})
            c->Visible(true);
        cxgCiap->Enabled(true);
        // In "T" the user chooses the count and may edit the instalment values. In the other
        // operations the count is fixed at 48, so the count, the instalment value and the original
        // value stay hidden.
        const bool t = vOperacaoControlePatrimonial == QLatin1String("T");
        for (TControl* c : std::initializer_list<TControl*>{lblNumeroParcela, cbNumeroParcela, lblValorParcela, edtValorParcela}) c->Visible(t);
        if (!t) {
            lblValorOriginalCiap->Visible(false);
            dbeValorOriginalCiap->Visible(false);
        }
        cxgCiapDBTv1->Columns(3)->Options.Editing = t;
        // Turning CIAP on starts the count over: empty for "T", so that the user has to choose,
        // and 48 otherwise.
        if (t)
            Item("NUMERO_PARCELA_CIAP_BEM").Clear();
        else
            Item("NUMERO_PARCELA_CIAP_BEM").AsFloat(48);
        CiapItemEntrada::AbreCiapBem(*this);
    } else {
        for (TControl* c : ciap) c->Visible(false);
        bGerarParcelas->Visible(false);
        edtValorParcela->Text(QStringLiteral("0"));
        // Only a user's click clears the credit: the run at show leaves the item as stored.
        if (cbGerarCIAP->Tag() == 1 && editando) {
            Item("GERAR_CIAP_BEM").AsFloat(0);
            valorBaseCiapOld = NumeroItem("VALOR_BASE_CIAP_BEM");
            Item("VALOR_BASE_CIAP_BEM").AsFloat(0);
            valorBaseCiapNew = 0;
            Item("VALOR_ORIGINAL_CIAP_BEM").AsFloat(0);
            Item("NUMERO_PARCELA_CIAP_BEM").AsFloat(0);
            CiapItemEntrada::ValidaCiapGravaItem(*this);
            excluirCiapItem(NumeroItem("SEQUENCIAL_ITEM_ENTRADA"));
        }
        Q_CiapBem.Close();
        cxgCiap->Enabled(false);
    }
    // The depreciation base is worked out again after either branch, as the credit may just have
    // gone to zero. An item not in edit is left alone.
    if (ItemEmEdicao()) Base_Depreciacao_Bem();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::validaSomaParcelaCIAPBem()
{
    // Returns true when the item may go on and false after showing one message. The checks run
    // from coarse to fine, missing instalments, wrong number, wrong sum, and each is reached only
    // if the one before passed.
    const QString& op = vOperacaoControlePatrimonial;
    if (controle_patrimonial != 1 || (op != QLatin1String("A") && op != QLatin1String("T"))) return true;
    // The instalments are read again so that the check compares what is stored, not a grid that
    // may be out of date.
    CiapItemEntrada::AbreCiapBem(*this);
    const QString verifique = QStringLiteral("Por favor, verifique na aba CIAP dentro da aba Patrimônio!");
    QString mensagem;
    // validaBaseCiap lets the check be skipped once: it is set back to true below whatever the
    // outcome, so whoever turns it off affects the next call and no later one.
    if (validaBaseCiap && NumeroItem("GERAR_CIAP_BEM") == 1) {
        if (Q_CiapBem.IsEmpty()) {
            mensagem = QStringLiteral("As parcelas do CIAP não foram geradas. ") + QLatin1Char('\r') + verifique;
        } else if (Q_CiapBem.RecordCount() != int(NumeroItem("NUMERO_PARCELA_CIAP_BEM"))) {
            mensagem = QStringLiteral("A quantidade de parcelas do CIAP não confere com o número de parcelas informado. ") + QLatin1Char('\r') + verifique;
        } else {
            // Both sides are rounded to four places before the exact comparison, so noise from
            // floating point does not count as a difference: 100.00001 against 100 passes. A real
            // gap of 0.0001 does not: 99.9999 against 100 is refused.
            const double total = Redonda(NumeroCampo(Q_CiapBem, QStringLiteral("TOTAL_PARCELAS")), 4);
            const double credito = Redonda(NumeroItem("VALOR_BASE_CIAP_BEM"), 4);
            if (total != credito)
                mensagem = QStringLiteral("A Soma das parcelas do CIAP (R$ ") + FormatFloat(QStringLiteral("#,##0.00"), total) +
                           QStringLiteral(") não confere com o valor do Crédito (R$ ") + FormatFloat(QStringLiteral("#,##0.00"), credito) +
                           QStringLiteral("). ") + QLatin1Char('\r') +
                           QStringLiteral("Por favor, verifique os valores na aba CIAP dentro da aba Patrimônio!");
        }
    }
    validaBaseCiap = true;
    if (mensagem.isEmpty()) return true;
    MessageDlg(mensagem, mtInformation, {mbOK}, 0);
    return false;
}

void CiapItemEntrada::ValidaCiapGravaItem(TF_Nota_Entrada_Detalhe_Item_Novo& janela)
{
    // Both figures are per unit, and the credit must be strictly lower. With a unit value of 500,
    // a credit of 499.99 passes and 500 is refused. A unit value of 0 is refused even when the
    // credit is 0.
    if (janela.NumeroItem("VALOR_BASE_CIAP_BEM") >= janela.NumeroItem("VALOR_UNITARIO_ITEM"))
        Recusa(QStringLiteral("ATENÇÃO! O valor ICMS unitário do CIAP ") + ValorCiap(janela.NumeroItem("VALOR_BASE_CIAP_BEM")) +
               QStringLiteral(" (Aba Patrimônio) deve ser menor que o valor unitário do item ") + ValorCiap(janela.NumeroItem("VALOR_UNITARIO_ITEM")));
    janela.GravaItemEntrada();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemEntrada()
{
    // Saves the item without its usual post events and leaves it in edit state, so callers can go
    // on assigning fields afterwards. The credit check is repeated here because several callers
    // come straight to this method.
    if (NumeroItem("VALOR_BASE_CIAP_BEM") >= NumeroItem("VALOR_UNITARIO_ITEM"))
        Recusa(QStringLiteral("ATENÇÃO! O valor ICMS unitário do CIAP ") + ValorCiap(NumeroItem("VALOR_BASE_CIAP_BEM")) +
               QStringLiteral(" (Aba Patrimônio) deve ser menor que o valor unitário do item ") + ValorCiap(NumeroItem("VALOR_UNITARIO_ITEM")));
    TQuery& item = *MainTable;
    // The handlers are kept in members and cleared so that this Post does not set off the window's
    // own checks and follow-up steps. Because there is one place to keep them, the method must not
    // be entered again while it runs: the second call would store the cleared handlers as the real
    // ones.
    eventoBefore = item.BeforePost;
    eventoAfter = item.AfterPost;
    item.BeforePost = nullptr;
    item.AfterPost = nullptr;
    // Used on success and on failure alike. It puts the handlers back and reopens the edit, which
    // a Post ends. A closed dataset is left closed, since Edit would raise on it.
    auto repoe = [&] {
        item.BeforePost = eventoBefore;
        item.AfterPost = eventoAfter;
        if (item.Active() && !EmEdicao(&item)) item.Edit();
    };
    // With BeforePost cleared, the derived columns would go unfilled, so AntesGravarItem is called
    // directly, but only if the detail window's item dataset is this very one. It must come before
    // the Post, while the fields can still be assigned.
    try {
        // The detail window's completion of the item's derived columns runs in the gate's stead.
        if (EmEdicao(&item) && ContextoDetalheEntrada() && &ContextoDetalheEntrada()->Q_Item_Entrada == &item)
            ContextoDetalheEntrada()->AntesGravarItem();
        if (EmEdicao(&item)) item.Post();
        // Post alone leaves the change in the local cache, so it is applied to the database here,
        // even when there was nothing left to post.
        AplicaEmTransacao(item);
    } catch (...) {
        // The handlers are restored before the error goes on. Otherwise one failed save would
        // leave the item without its checks for the rest of the window's life.
        repoe();
        throw;
    }
    repoe();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit31Exit(TObject*)
{
    if (!ItemEmEdicao()) return;
    const double taxa = NumeroItem("TAXA_DEPRECIACAO_BEM");
    // The life follows from the percentage rate: 20 gives 100 / 20 = 5, and 12.5 gives 8. A rate
    // of zero gives a life of 0 and avoids the division. Decimal keeps the quotient free of binary
    // rounding until it is stored.
    Item("VIDA_UTIL_BEM").AsFloat(taxa != 0 ? (Decimal::FromDouble(100) / Decimal::FromDouble(taxa)).ToDouble() : 0);
}

// Remembers the credit on entry so that DBValorCreditoExit can tell a real change from a mere pass
// through the field.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBValorCreditoEnter(TObject*) { valorBaseCiapOld = NumeroItem("VALOR_BASE_CIAP_BEM"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBValorCreditoExit(TObject*)
{
    if (!ItemEmEdicao()) return;
    // Passing an uncounted credit of 960 gives a count of 48 and an original value of 960. With 24
    // already chosen, the count is kept and the original value is not touched.
    const double credito = NumeroItem("VALOR_BASE_CIAP_BEM");
    // A credit takes 48 instalments unless counted; none clears the count.
    if (credito != 0 && NumeroItem("NUMERO_PARCELA_CIAP_BEM") == 0)
        Item("NUMERO_PARCELA_CIAP_BEM").AsFloat(48);
    else if (credito == 0)
        Item("NUMERO_PARCELA_CIAP_BEM").Clear();
    // Assigning the field does not move the list, which is not bound to it, so the list has to be
    // set to match. This must come before cbNumeroParcelaChange below, which takes the count from
    // the list and writes it back to the item.
    ExibeNumeroParcelaCiap();
    // The credit, whole when in 48 instalments.
    valorBaseCiapNew = credito;
    if (NumeroItem("NUMERO_PARCELA_CIAP_BEM") == 48) Item("VALOR_ORIGINAL_CIAP_BEM").AsFloat(credito);
    // A changed credit starts the instalment value and the depreciation base over.
    if (valorBaseCiapNew != valorBaseCiapOld) {
        // Zero in this box tells bGerarParcelasClick to divide the credit itself, so a value
        // worked out from the former credit cannot be reused. In "T" the value is then computed at
        // once: 960 over 48 shows 20.
        edtValorParcela->Text(QStringLiteral("0"));
        Base_Depreciacao_Bem();
        if (vOperacaoControlePatrimonial == QLatin1String("T")) cbNumeroParcelaChange(cbNumeroParcela);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ExibeNumeroParcelaCiap()
{
    const double n = NumeroItem("NUMERO_PARCELA_CIAP_BEM");
    // Index 0 is the blank entry, so a null, a zero or a count beyond the list, such as 60, shows
    // as no choice.
    cbNumeroParcela->ItemIndex(n >= 1 && n <= 48 ? int(n) : 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaChange(TObject*)
{
    // ItemIndex is -1 when nothing is selected, and this brings it to 0, the same as the blank
    // entry. A count of 0 gives an instalment of zero with no division and clears the item's
    // count.
    const int n = std::max(cbNumeroParcela->ItemIndex(), 0);
    // The instalment as the division gives it: the package rounds it.
    const Decimal parcela = n == 0 ? Decimal() : Decimal::FromDouble(NumeroItem("VALOR_BASE_CIAP_BEM")) / Decimal::FromDouble(n);
    edtValorParcela->Text(parcela.ToString());
    // The box above is refreshed even when the item is only being viewed; the item's own count
    // changes only in edit.
    if (ItemEmEdicao()) {
        if (n == 0)
            Item("NUMERO_PARCELA_CIAP_BEM").Clear();
        else
            Item("NUMERO_PARCELA_CIAP_BEM").AsFloat(n);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaExit(TObject*)
{
    if (!ItemEmEdicao()) return;
    const double credito = NumeroItem("VALOR_BASE_CIAP_BEM");
    // At 48 the original value is a copy of the credit and is locked. With another count it is the
    // user's to give, so a value still equal to the credit is taken as that copy and reset: credit
    // 960 moved from 48 to 24 shows 0, but a typed 1200 stays.
    if (std::max(cbNumeroParcela->ItemIndex(), 0) != 48) {
        PintaEdicao(dbeValorOriginalCiap, true);
        if (NumeroItem("VALOR_ORIGINAL_CIAP_BEM") == credito) Item("VALOR_ORIGINAL_CIAP_BEM").AsFloat(0);
    } else {
        PintaEdicao(dbeValorOriginalCiap, false);
        Item("VALOR_ORIGINAL_CIAP_BEM").AsFloat(credito);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::bGerarParcelasClick(TObject*)
{
    const QString& op = vOperacaoControlePatrimonial;
    if (controle_patrimonial != 1 || (op != QLatin1String("A") && op != QLatin1String("T"))) return;
    // The count: the list's in "T", the item's own (48) otherwise.
    const int n = op == QLatin1String("T") ? std::max(cbNumeroParcela->ItemIndex(), 0) : int(NumeroItem("NUMERO_PARCELA_CIAP_BEM"));
    // A count and a credit are needed.
    if (n == 0) Recusa(QStringLiteral("O número de parcelas do CIAP deve ser informado. Por favor verifique!"));
    if (Item("VALOR_BASE_CIAP_BEM").IsNull() || NumeroItem("VALOR_BASE_CIAP_BEM") <= 0)
        Recusa(QStringLiteral("O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!"));
    // The item is saved first.
    GravaItemEntrada();
    // The instalment value, else the credit over the count.
    const Decimal credito = Decimal::FromDouble(NumeroItem("VALOR_BASE_CIAP_BEM"));
    // The text may carry a decimal comma, which the parser is given as a point: "20,5" becomes
    // 20.5.
    Decimal parcela = Decimal::FromString(edtValorParcela->Text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')));
    // A value in a hidden box was not entered for this item's operation and is ignored. With
    // credit 960, count 48 and the box hidden or at zero, the instalment becomes 20. A visible
    // value other than zero is used as typed, even if it does not multiply out to the credit;
    // validaSomaParcelaCIAPBem compares the sum later.
    if (parcela.IsZero() || !edtValorParcela->Visible()) parcela = credito / Decimal::FromDouble(n);
    edtValorParcela->Text(parcela.ToString());
    // The instalments by the database's routine.
    ExecutaTransacao(NotaEntradaItemSQL::GerarParcelaCiap(), {{"SEQUENCIAL_ITEM_ENTRADA", Item("SEQUENCIAL_ITEM_ENTRADA").Value()},
                                                              {"NUMERO_PARCELAS", Variant(double(n))},
                                                              {"VALOR_CREDITO", Variant(credito.ToDouble())},
                                                              {"VALOR_PARCELA", Variant(parcela.ToDouble())}});
    // The item saved again, its instalments shown.
    GravaItemEntrada();
    // The rows were written by the database routine, not through this dataset, so they appear only
    // after it is reopened.
    CiapItemEntrada::AbreCiapBem(*this);
    if (!Q_CiapBem.IsEmpty()) Q_CiapBem.Edit();
}

// ---- the first asset code ------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Enter(TObject*)
{
    // Entering the empty code field proposes the next free code. Nothing is reserved at this
    // point: DBEdit34Exit checks the code again, and GerarBem once more when the assets are made.
    if (DBEdit34->Text().trimmed().isEmpty() && ItemEmEdicao())
        Item("CODIGO_BEM_INICIAL").Value(Consulta(NotaEntradaItemSQL::ProximoCodigoBem())->FieldByName(QStringLiteral("PROXIMO")).Value());
    codBemNew = DBEdit34->Text().trimmed();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Exit(TObject*)
{
    // codBemNew is set before the check because GerarBem reads it later. An empty code skips the
    // search but still goes on to the comparison with codBemOld below.
    codBemNew = DBEdit34->Text().trimmed();
    if (!codBemNew.isEmpty()) {
        auto q = Consulta(NotaEntradaItemSQL::CodigoBemExiste(), {{"CODIGO_BEM", Variant(codBemNew)},
                                                                  {"SEQUENCIAL_ITEM_ENTRADA", Variant(NumeroItem("SEQUENCIAL_ITEM_ENTRADA"))},
                                                                  {"CODIGO_EMPRESA", Variant(NumeroItem("CODIGO_EMPRESA"))}});
        if (NumeroCampo(*q, QStringLiteral("QUANTIDADE")) > 0)
            Recusa(QStringLiteral("O Código do Bem informado já existe! Por favor verifique"), mtInformation, DBEdit34);
    }
    // The item is saved and the grid reloaded when the code differs from codBemOld and the item
    // already exists in the database. In insert state nothing is saved here, since the item has
    // not been stored yet.
    if (codBemOld != codBemNew && MainTable && MainTable->State() == dsEdit) {
        GravaItemEntrada();
        AbreSeriePlaca(NumeroItem("SEQUENCIAL_ITEM_ENTRADA"));
    }
}

// ---- pages of the tab ---------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::pcPatrimonioChange(TObject*)
{
    // Status "F" on the invoice locks the serial grid and the instalment values. Without a
    // navigator context the invoice counts as open.
    const bool fechada = ContextoNavegadorEntrada() && TextoCampo(ContextoNavegadorEntrada()->Q_Nota_Entrada, QStringLiteral("SITUACAO")) == QLatin1String("F");
    if (pcPatrimonio->ActivePage() == tsSeriePlaca) {
        AbreSeriePlaca(NumeroItem("SEQUENCIAL_ITEM_ENTRADA"));
        // An empty grid on an item in edit gets a second try: the item is saved, so that the
        // database has its current data, and the rows are read again. In a view the grid just
        // stays empty.
        if (Q_SeriePlaca.IsEmpty() && ItemEmEdicao()) {
            GravaItemEntrada();
            AbreSeriePlaca(NumeroItem("SEQUENCIAL_ITEM_ENTRADA"));
        }
        dbgSeriePlaca->ReadOnly(fechada);
    } else if (pcPatrimonio->ActivePage() == tsCiap) {
        // The editing right is set again on entering this page, because cbGerarCIAPClick sets the
        // same option from the operation alone, without looking at the invoice's status.
        cxgCiapDBTv1->Columns(3)->Options.Editing = !fechada && vOperacaoControlePatrimonial == QLatin1String("T");
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::TabSheet1Enter(TObject*)
{
    // A new item is saved as soon as the user enters the tab, since the asset rows and instalments
    // refer to the item's stored number. One filled field among these five is enough to leave the
    // item as it is.
    if (!MainTable || MainTable->State() != dsInsert) return;
    for (const char* c : {"CODIGO_BEM_INICIAL", "DESCRICAO_BEM", "ID_CATEGORIA_BEM", "CODIGO_MARCA_BEM", "CODIGO_MODELO_BEM"})
        if (!Item(c).IsNull()) return;
    Grava();
    // Back to edit after the save, so the user can go on typing. From here the state is dsEdit and
    // not dsInsert, which is what DBEdit34Exit requires before it saves a changed code.
    MainTable->Edit();
}

// Abort raises a silent exception: the operation is cancelled and the user sees no message.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_SeriePlacaBeforeInsert(TDataSet*) { Abort(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_SeriePlacaBeforeDelete(TDataSet*) { Abort(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_SeriePlacaBeforePost(TDataSet*)
{
    // Ties the row to the item on screen just before the update statement reads it, since that
    // statement writes SEQUENCIAL_ITEM_ENTRADA along with the serial and plate.
    Q_SeriePlaca.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value(Item("SEQUENCIAL_ITEM_ENTRADA").Value());
}

// Sends the serial and plate to the database row by row, so leaving the page or reopening the grid
// does not drop what was typed.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_SeriePlacaAfterPost(TDataSet*) { AplicaEmTransacao(Q_SeriePlaca); }
