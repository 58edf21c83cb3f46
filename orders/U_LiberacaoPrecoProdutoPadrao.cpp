/*
 * Keeps the list of default products: rows of LIBERACAO_PRECO_PRODUTO shown in a grid, joined to
 * PRODUTO for code and description. Adding runs a lookup whose code goes to the insert, while
 * removing takes the key from the grid's current row. Both write straight to the table and then
 * reopen the query, so the grid shows what the database holds.
 */
#include "orders/U_LiberacaoPrecoProdutoPadrao.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoLiberacaoPrecoProdutoPadrao =
#include "orders/U_LiberacaoPrecoProdutoPadrao.dfm.inc"
    ;
} // namespace

// NOT EXISTS drops products already on the list, so a pick made here does not add one twice.
Variant PesquisaProdutoForaDoPadrao()
{
    return pedido::PesquisaDetalhe(QStringLiteral("SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\"\n"
                                   "  FROM NORVA_VEN.PRODUTO P\n"
                                   " WHERE NOT EXISTS (SELECT 1 FROM NORVA_VEN.LIBERACAO_PRECO_PRODUTO PP\n"
                                   "                    WHERE PP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)"),
                                   1, pedido::opContendo, 2);
}

TF_LiberacaoPrecoProdutoPadrao::TF_LiberacaoPrecoProdutoPadrao(TComponent* owner) : TF_Single_Form5(owner)
{
    Name(QStringLiteral("F_LiberacaoPrecoProdutoPadrao"));
    // Sorting on to_number gives numeric order, with 9 before 10, where text order would put 10
    // first.
    Q_ProdutosPadrao = PreparaNomeada(QStringLiteral("Q_ProdutosPadrao"), QStringLiteral("SELECT /*PRG #6575*/ pr.sequencial_produto, pr.codigo_produto, pr.descricao,\n"
                                              "       to_number(substr(norva.so_numero(pr.codigo_produto), 1, 50)) ordem\n"
                                              "  FROM norva_ven.liberacao_preco_produto pp, norva_ven.produto pr\n"
                                              " WHERE pr.sequencial_produto = pp.sequencial_produto\n"
                                              " order by ordem"));
    // Query and data source must exist before the builder runs, because the form description
    // refers to DS_ProdutosPadrao by name.
    DS_ProdutosPadrao = std::make_unique<TDataSource>(Q_ProdutosPadrao.get());
    TFormBuilder(*this, QString::fromUtf8(kDescricaoLiberacaoPrecoProdutoPadrao), QStringLiteral("orders/U_LiberacaoPrecoProdutoPadrao.dfm"),
                 {{QStringLiteral("DS_ProdutosPadrao"), DS_ProdutosPadrao.get()}})
        .BIND_MEMBER(B_Adiciona)
        .BIND_MEMBER(B_Exclui)
        .BIND_MEMBER(DBGrid1);
    // The button pointers are null until the builder has bound them, so handlers are attached only
    // after it.
    B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
    B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
    DoCreate();
}

TF_LiberacaoPrecoProdutoPadrao::~TF_LiberacaoPrecoProdutoPadrao()
{
    BeforeDestruction();
    // The query and data source are members of this class and die before the base part of the
    // form; detaching the grid first keeps it from pointing at a destroyed source.
    DBGrid1->DataSource(nullptr);
}

void TF_LiberacaoPrecoProdutoPadrao::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    Q_ProdutosPadrao->Close();
    Q_ProdutosPadrao->Open();
}

void TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick(TObject*)
{
    const Variant v = PesquisaProdutoForaDoPadrao();
    // A cancelled lookup gives null and leaves the list as it was.
    if (v.IsNullOrEmpty()) return;
    IncluiProduto(v.ToString());
}

void TF_LiberacaoPrecoProdutoPadrao::IncluiProduto(const QString& codigoProduto)
{
    // INSERT from SELECT turns the code into the product's key in one statement; a code that
    // matches no product inserts no row and raises no error here.
    Executa(QStringLiteral("INSERT INTO norva_ven.liberacao_preco_produto(id_liberacao_preco_produto, sequencial_produto)\n"
                           "SELECT norva_ven.sq_liberacao_preco_produto.nextval, sequencial_produto\n"
                           "  FROM norva_ven.produto\n"
                           " WHERE codigo_produto = :codigo_produto"),
            {{"codigo_produto", Variant(codigoProduto)}});
    Q_ProdutosPadrao->Close();
    Q_ProdutosPadrao->Open();
}

void TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick(TObject*)
{
    // With no current row there is no key to delete by, so the question is not asked either.
    if (Q_ProdutosPadrao->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYes | mbNo) != mrYes) return;
    Executa(QStringLiteral("DELETE norva_ven.liberacao_preco_produto\n WHERE sequencial_produto = :sequencial_produto"),
            {{"sequencial_produto", Variant(NumeroCampo(*Q_ProdutosPadrao, QStringLiteral("SEQUENCIAL_PRODUTO")))}});
    Q_ProdutosPadrao->Close();
    Q_ProdutosPadrao->Open();
}
