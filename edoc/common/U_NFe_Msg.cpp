/*
 * Builds in code a small dialog listing invoices in a three-column grid, with a hint panel that
 * can be folded out below the buttons. The constructor creates the controls and ties the buttons
 * and the show event to their handlers. The caller fills the grid through preencher_grid, while
 * the handlers only change the panel, the button caption, the form height and the focus.
 */
#include "edoc/common/U_NFe_Msg.h"

TF_NFe_Msg::TF_NFe_Msg(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("F_NFe_Msg"));
    Caption(QStringLiteral("Atenção"));
    Width(520);
    Height(233);
    Label1 = new TLabel(this);
    Label1->Name(QStringLiteral("Label1"));
    Label1->Parent(this);
    Label1->SetBounds(8, 8, 480, 15);
    Label1->Caption(QStringLiteral("Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:"));
    StringGrid1 = new TStringGrid(this);
    StringGrid1->Name(QStringLiteral("StringGrid1"));
    StringGrid1->Parent(this);
    StringGrid1->SetBounds(8, 28, 496, 130);
    StringGrid1->FixedCols(0);
    StringGrid1->FixedRows(0);
    StringGrid1->ColCount(3);
    StringGrid1->RowCount(1);
    BitBtn_Ok = new TBitBtn(this);
    BitBtn_Ok->Name(QStringLiteral("BitBtn_Ok"));
    BitBtn_Ok->Parent(this);
    BitBtn_Ok->SetBounds(344, 166, 75, 25);
    BitBtn_Ok->Caption(QStringLiteral("Ok"));
    BitBtn_Ok->OnClick = [this](TObject* s) { BitBtn_OkClick(s); };
    BitBtn_Dica = new TBitBtn(this);
    BitBtn_Dica->Name(QStringLiteral("BitBtn_Dica"));
    BitBtn_Dica->Parent(this);
    BitBtn_Dica->SetBounds(428, 166, 75, 25);
    BitBtn_Dica->Caption(QStringLiteral("Dica >>"));
    BitBtn_Dica->OnClick = [this](TObject* s) { BitBtn_DicaClick(s); };
    Panel_Dica = new TPanel(this);
    Panel_Dica->Name(QStringLiteral("Panel_Dica"));
    Panel_Dica->Parent(this);
    // The panel starts at 200 and ends at 328, so the form height of 233 leaves most of it out of
    // view and 370 makes room for it.
    Panel_Dica->SetBounds(8, 200, 496, 128);
    Memo_Dica = new TMemo(this);
    Memo_Dica->Name(QStringLiteral("Memo_Dica"));
    Memo_Dica->Parent(Panel_Dica);
    Memo_Dica->SetBounds(4, 4, 488, 120);
    Memo_Dica->ReadOnly(true);
    Memo_Dica->Lines().Add(QStringLiteral("Possivelmente as notas acima não foram geradas por falta de dados obrigatórios da NF-e."));
    Memo_Dica->Lines().Add(QStringLiteral("Verifique se o CEP da empresa, do cliente ou do fornecedor é um CEP cadastrado "
                                          "e se o CEP cadastrado possui a sua cidade."));
    OnShow = [this](TObject* s) { FormShow(s); };
    DoCreate();
}

void TF_NFe_Msg::preencher_grid(const TMnota& mtx_nota, short mtx_linha)
{
    // With zero rows the grid still keeps one.
    StringGrid1->RowCount(mtx_linha < 1 ? 1 : mtx_linha);
    StringGrid1->ColWidths(0, 100);
    StringGrid1->ColWidths(1, 60);
    StringGrid1->ColWidths(2, 326);
    // Element 0 of a matrix row is the invoice key, which is not shown, so column c takes element
    // c + 1. The second bound stops at the 200 rows of the matrix.
    for (int i = 0; i < mtx_linha && i < static_cast<int>(mtx_nota.size()); ++i)
        for (int c = 0; c < 3; ++c) StringGrid1->Cells(c, i, mtx_nota[static_cast<size_t>(i)][static_cast<size_t>(c + 1)]);
}

void TF_NFe_Msg::BitBtn_OkClick(TObject*) { Close(); }

void TF_NFe_Msg::BitBtn_DicaClick(TObject*)
{
    // Visibility is the only state of the toggle; caption and height follow it and must change
    // together.
    const bool mostra = !Panel_Dica->Visible();
    Panel_Dica->Visible(mostra);
    BitBtn_Dica->Caption(mostra ? QStringLiteral("Dica <<") : QStringLiteral("Dica >>"));
    Height(mostra ? 370 : 233);
}

void TF_NFe_Msg::FormShow(TObject*)
{
    // Each showing starts folded, whatever state the panel was left in.
    Panel_Dica->Visible(false);
    Height(233);
    ActiveControl(BitBtn_Dica);
}
