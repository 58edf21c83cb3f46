/*
 * Edits one item of a distribution directly in the window's Q_ItemDistribuicao row, keeping no
 * copy, so the window must outlive the dialog. Leaving the product field looks up what is still to
 * distribute, fills in the product's key, description and price, and may trigger the quantity cap;
 * leaving the quantity field applies that cap itself. Both steps share Q_Produto, which holds the
 * last availability lookup, and janela_.quantidade, the amount the item already holds, which has
 * to be set before the dialog is shown.
 */
#include "shipping/U_DistribuicaoMarchantDetalhe.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Db.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shipping/U_DistribuicaoMarchant.h"

namespace {
const char* const kDescricaoDistribuicaoMarchantDetalhe =
#include "shipping/U_DistribuicaoMarchantDetalhe.dfm.inc"
    ;

// The order's highest unit price of a product code, simple products and children of
// composed products alike.
const char* const kSqlValorUnitario =
    "SELECT NVL(MAX(V.VALOR_UNITARIO), 0) VALOR_UNITARIO FROM (\n"
    "  SELECT I.VALOR_UNITARIO FROM NORVA_VEN.ITEM_PEDIDO I JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.CODIGO_PRODUTO LIKE :CODIGO_PRODUTO\n"
    "  UNION ALL\n"
    "  SELECT I.VALOR_UNITARIO FROM NORVA_VEN.ITEM_PEDIDO I\n"
    "    JOIN NORVA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "    JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO\n"
    "   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.CODIGO_PRODUTO LIKE :CODIGO_PRODUTO) V";
} // namespace

// Name and DoCreate run here and not in the shared constructor, so that a derived dialog can
// finish its own set-up before calling them itself.
TF_DistribuicaoMarchantDetalhe::TF_DistribuicaoMarchantDetalhe(TF_DistribuicaoMarchant& janela)
    : TF_DistribuicaoMarchantDetalhe(janela, kDescricaoDistribuicaoMarchantDetalhe, "shipping/U_DistribuicaoMarchantDetalhe.dfm",
                                     TF_DistribuicaoMarchant::SqlProdutosADistribuir(true))
{
    Name(QStringLiteral("F_DistribuicaoMarchantDetalhe"));
    DoCreate();
}

TF_DistribuicaoMarchantDetalhe::TF_DistribuicaoMarchantDetalhe(TF_DistribuicaoMarchant& janela, const char* descricao, const char* caminho,
                                                               const QString& sqlDisponivel)
    : TF_DetailGrid2(&janela), janela_(janela)
{
    Q_Produto.Name(QStringLiteral("Q_Produto"));
    Q_Produto.SQL.Text(sqlDisponivel);
    // The description's controls are tied to the window's own data source, so what is typed lands
    // in the window's item row.
    TFormBuilder(*this, QString::fromUtf8(descricao), QString::fromLatin1(caminho),
                 {{QStringLiteral("DS_ItemDistribuicao"), janela.DS_ItemDistribuicao.get()}})
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(b_produto)
        .BIND_MEMBER(DBText1)
        .BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(DBEdit3);
    // The handlers go through lambdas that call virtual methods, so a derived dialog's overrides
    // of the two exits run without being wired again.
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
    DBEdit3->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit3KeyDown(s, k, sh); };
    b_produto->OnClick = [this](TObject* s) { b_produtoClick(s); };
    DBEdit1->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == VK_F3) b_produto->Click();
    };
}

TF_DistribuicaoMarchantDetalhe::~TF_DistribuicaoMarchantDetalhe() { BeforeDestruction(); }

void TF_DistribuicaoMarchantDetalhe::AbreDisponivel(const QString& codigo)
{
    // Closed first so that the new parameter values take effect on the next Open; the order is
    // read from the window on each call.
    Q_Produto.Close();
    Q_Produto.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(janela_.Pedido());
    Q_Produto.ParamByName(QStringLiteral("CODIGO_PRODUTO")).Value(codigo.isEmpty() ? Variant(Null) : Variant(codigo));
    Q_Produto.Open();
}

void TF_DistribuicaoMarchantDetalhe::FormShow(TObject* Sender)
{
    // A new item (quantity 0) starts on the product, an existing one on its quantity.
    FirstTabField = janela_.quantidade != 0 ? static_cast<TWinControl*>(DBEdit2) : DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    TQuery& item = janela_.Q_ItemDistribuicao;
    // An existing item starts past the product field, so its availability is loaded here instead
    // of on leaving that field.
    if (janela_.quantidade > 0) AbreDisponivel(TextoCampo(item, QStringLiteral("CODIGO_PRODUTO")));
    produtoMostrado_ = TextoCampo(item, QStringLiteral("CODIGO_PRODUTO"));
}

void TF_DistribuicaoMarchantDetalhe::b_produtoClick(TObject*)
{
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    F_PesquisaGlobal2->Vincula(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(janela_.Pedido()));
    // The statement is the one Q_Produto uses for a single code; a null code makes it list all the
    // products of the order still to distribute.
    F_PesquisaGlobal2->Vincula(QStringLiteral("CODIGO_PRODUTO"), Variant(Null));
    const Variant escolhido = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT L.CODIGO_PRODUTO \"Código\", L.DESCRICAO \"Descrição\", L.QUANTIDADE \"Quantidade\" FROM (")
            + Q_Produto.SQL.Text() + QStringLiteral(") L"),
        1, 2, 3, pgWordSearch);
    if (escolhido.IsNullOrEmpty()) return;
    TQuery& item = janela_.Q_ItemDistribuicao;
    if (item.State() != dsEdit && item.State() != dsInsert) item.Edit();
    item.FieldValues(QStringLiteral("CODIGO_PRODUTO"), escolhido);
    // Picking from the search does not leave the edit, so its exit handler is called by hand to
    // check the product and fill in the rest of the row.
    DBEdit1Exit(DBEdit1);
}

// False has two meanings the caller may need to tell apart: with an empty code the item is already
// cancelled and the dialog closing, so the row must not be touched again; otherwise the row stays
// as it was and only the focus moves back.
bool TF_DistribuicaoMarchantDetalhe::ProdutoADistribuir(TQuery& item, const QString& codigo, const std::function<void(const QString&)>& aviso)
{
    if (codigo.isEmpty()) {
        item.Cancel();
        ModalResult(mrCancel);
        return false;
    }
    AbreDisponivel(codigo);
    if (Q_Produto.IsEmpty()) {
        aviso(QStringLiteral("Este produto não consta na lista de produtos ou já foi distribuído ! "));
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        return false;
    }
    return true;
}

void TF_DistribuicaoMarchantDetalhe::DBEdit1Exit(TObject*)
{
    TQuery& item = janela_.Q_ItemDistribuicao;
    bool ok = false;
    // Text that does not parse as a number counts as 0, which never triggers the cap below.
    const double digitada = DBEdit2->Text().trimmed().toDouble(&ok);
    const double quantidadeDigitada = ok ? digitada : 0;
    const QString codigo = TextoCampo(item, QStringLiteral("CODIGO_PRODUTO")).trimmed();
    // Another product: the item's old quantity no longer counts as available for it.
    if (codigo != produtoMostrado_) janela_.quantidade = 0;
    else produtoMostrado_ = codigo;
    const bool disponivel = ProdutoADistribuir(item, codigo, [](const QString& m) { MessageDlg(m, mtWarning, mbOK); });
    if (codigo.isEmpty()) return; // the item was cancelled and the dialog closed
    if (item.State() != dsEdit && item.State() != dsInsert) item.Edit();
    if (disponivel) {
        const double restante = NumeroCampo(Q_Produto, QStringLiteral("QUANTIDADE"));
        // The key and description are taken only while some quantity remains; otherwise the row
        // keeps those it had.
        if (restante > 0) {
            item.FieldValues(QStringLiteral("DESCRICAO"), Q_Produto.FieldValues(QStringLiteral("DESCRICAO")));
            item.FieldValues(QStringLiteral("SEQUENCIAL_PRODUTO"), Q_Produto.FieldValues(QStringLiteral("SEQUENCIAL_PRODUTO")));
        }
        // This comparison leaves out the item's own quantity, so it only decides whether to run
        // the full check. With 3 remaining, 2 already on the item and 5 typed, 3 - 5 is negative,
        // yet LimitaQuantidade allows 3 + 2 = 5 and changes nothing.
        if (restante - quantidadeDigitada < 0) DBEdit2Exit(DBEdit2);
    }
    // An item that has a product takes the price of the code typed, also one not listed.
    if (!item.FieldValues(QStringLiteral("SEQUENCIAL_PRODUTO")).IsNullOrEmpty()) {
        TQuery preco(kDataBase);
        preco.SQL.Text(QString::fromUtf8(kSqlValorUnitario));
        preco.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(janela_.Pedido());
        preco.ParamByName(QStringLiteral("CODIGO_PRODUTO")).AsString(codigo);
        preco.Open();
        // The statement is an aggregate with NVL, so it gives one row even when nothing matches;
        // the price then becomes 0. A price typed earlier is replaced too.
        item.FieldValues(QStringLiteral("VALOR_UNITARIO"), preco.FieldValues(QStringLiteral("VALOR_UNITARIO")));
    }
}

void TF_DistribuicaoMarchantDetalhe::DBEdit2Exit(TObject*) { LimitaQuantidade(false); }

void TF_DistribuicaoMarchantDetalhe::LimitaQuantidade(bool caixaSimples)
{
    TQuery& item = janela_.Q_ItemDistribuicao;
    // Covers leaving the quantity before any lookup was made; an open lookup is reused as it
    // stands.
    if (!Q_Produto.Active()) AbreDisponivel(TextoCampo(item, QStringLiteral("CODIGO_PRODUTO")));
    // The item's own quantity is added back because the remainder already excludes it. With 3
    // remaining and 2 on the item, 5 is accepted, while 6 is reported and cut to 5.
    const double disponivel = NumeroCampo(Q_Produto, QStringLiteral("QUANTIDADE")) + janela_.quantidade;
    if (NumeroCampo(item, QStringLiteral("QUANTIDADE")) <= disponivel) return;
    const QString aviso = QStringLiteral("Quantidade Informada maior que disponível ! Qtde a ser inserida: ") + FormatFloat(QStringLiteral("0.###"), disponivel);
    if (caixaSimples) ShowMessage(aviso);
    else MessageDlg(aviso, mtWarning, mbOK);
    if (item.State() != dsEdit && item.State() != dsInsert) item.Edit();
    item.FieldValues(QStringLiteral("QUANTIDADE"), Variant(disponivel));
}

void TF_DistribuicaoMarchantDetalhe::DBEdit3KeyDown(TObject*, Word& Key, TShiftState)
{
    // Enter on the price, the last of the fields, acts as a click on B_Novo, so items can be keyed
    // one after another without the mouse.
    if (Key == VK_RETURN) B_Novo->Click();
}
