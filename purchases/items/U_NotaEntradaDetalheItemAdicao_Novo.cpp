/*
 * Edits an addition of a purchase item on top of the inherited detail grid, adding the choice of
 * its manufacturer from the active suppliers. The code can be typed or picked through the search
 * button, and both ways end in DBEdtCodFabricanteExit, which looks the code up and writes the
 * manufacturer's name and key into the current row of MainTable.
 */
#include "purchases/items/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/NotaEntradaSubDialogos.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

TFormSlot<TF_NotaEntradaDetalheItemAdicao_Novo> F_NotaEntradaDetalheItemAdicao_Novo;

namespace {
const char* const kDescricaoNotaEntradaDetalheItemAdicao =
#include "purchases/items/U_NotaEntradaDetalheItemAdicao_Novo.dfm.inc"
    ;
} // namespace

TF_NotaEntradaDetalheItemAdicao_Novo::TF_NotaEntradaDetalheItemAdicao_Novo(TComponent* owner) : TF_DetailGrid5(owner)
{
    // The builder below receives this source under the same name, so the two must stay equal for
    // the description's controls to find it.
    DS_Adicao.Name(QStringLiteral("DS_Adicao"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheItemAdicao), QStringLiteral("purchases/items/U_NotaEntradaDetalheItemAdicao_Novo.dfm"),
                 {{QStringLiteral("DS_Adicao"), &DS_Adicao}})
        .BIND_MEMBER(DBEdit1).BIND_MEMBER(DBEdtCodFabricante).BIND_MEMBER(B_CodFabricante).BIND_MEMBER(DBTxtEsportador).BIND_MEMBER(DBEdit3);
    B_CodFabricante->OnClick = [this](TObject* s) { B_CodFabricanteClick(s); };
    DBEdtCodFabricante->OnExit = [this](TObject* s) { DBEdtCodFabricanteExit(s); };
    DBEdtCodFabricante->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdtCodFabricanteKeyDown(s, k, sh); };
    FirstTabField = DBEdit1;
    DoCreate();
}

TF_NotaEntradaDetalheItemAdicao_Novo::~TF_NotaEntradaDetalheItemAdicao_Novo() { BeforeDestruction(); }

void TF_NotaEntradaDetalheItemAdicao_Novo::FormShow(TObject* Sender)
{
    // Linked before the inherited show runs, so that controls bound to this source already have
    // their dataset by then.
    DS_Adicao.DataSet(MainTable);
    TF_DetailGrid5::FormShow(Sender);
}

void TF_NotaEntradaDetalheItemAdicao_Novo::B_CodFabricanteClick(TObject*)
{
    FocaSeVisivel(DBEdtCodFabricante);
    const Variant escolhido = NotaEntradaSubDialogos::Pesquisa2(NotaEntradaItemSQL::PesquisaFornecedorAtivo(), 1, 1, 1);
    // A search that returns nothing leaves the row as it was, without even opening it for editing.
    if (escolhido.IsNullOrEmpty() || !MainTable) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value(escolhido);
    // Run directly, so the name and key follow the pick at once instead of waiting for the user to
    // leave the edit. The handler reads the edit's text, not the field, so the field has to be
    // written first.
    DBEdtCodFabricanteExit(DBEdtCodFabricante);
}

void TF_NotaEntradaDetalheItemAdicao_Novo::DBEdtCodFabricanteExit(TObject*)
{
    if (!MainTable) return;
    TQuery& a = *MainTable;
    auto f = Consulta(NotaEntradaItemSQL::FornecedorAtivo(), {{"codigo_fornecedor", Variant(DBEdtCodFabricante->Text().trimmed())}});
    if (!EmEdicao(&a)) a.Edit();
    // An unknown or inactive supplier leaves no manufacturer, which the post then refuses.
    a.FieldByName(QStringLiteral("RAZAO_SOCIAL_FABRICANTE")).Value(f->IsEmpty() ? Variant(Null) : f->FieldByName(QStringLiteral("Razao_Social")).Value());
    // The key stored is the entity's ID, not the code typed; it comes from the same result row as
    // the name, so the two change or go null together.
    a.FieldByName(QStringLiteral("codigo_fabricante")).Value(f->IsEmpty() ? Variant(Null) : f->FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
}

void TF_NotaEntradaDetalheItemAdicao_Novo::DBEdtCodFabricanteKeyDown(TObject*, Word& Key, TShiftState) { NotaEntradaSubDialogos::F3(Key, B_CodFabricante); }
