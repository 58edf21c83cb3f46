/*
 * Runs a modal choice of stock rows and hands the marked ones to a derived dialog's writer. The
 * derived constructor supplies the statement and its search filter, then calls Constroi, which
 * binds the controls and handlers. AbreSelecao opens the query for one product and must come
 * before ShowModal; a search later rebuilds the same statement from SQL_Original. The marks live
 * in the cached rows of Q_Selecao, and ReservaMarcados walks those rows, refreshes the product
 * detail and closes.
 */
#include "orders/U_DigitacaoPedidoDetalheReserva.h"
#include "orders/RegrasDetalheProduto.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

TF_DigitacaoPedidoDetalheReservaBase::TF_DigitacaoPedidoDetalheReservaBase(TF_DigitacaoPedidoDetalheProduto& produto, const char* nome,
                                                                           const QString& selecao, const char* filtro)
    : TF_DetailGrid5(&produto), produto_(produto), filtro_(filtro)
{
    Name(QString::fromLatin1(nome));
    Q_Selecao = PreparaNomeada(QStringLiteral("Q_Selecao"), selecao);
    // SELECIONADO is a constant in the select list with no table column behind it, so a posted
    // mark has to stay in the cache instead of going to the database.
    Q_Selecao->CachedUpdates(true);
    DS_Selecao = std::make_unique<TDataSource>(Q_Selecao.get());
}

void TF_DigitacaoPedidoDetalheReservaBase::Constroi(const QString& descricao, const QString& arquivo)
{
    TFormBuilder(*this, descricao, arquivo, {{QStringLiteral("DS_Selecao"), DS_Selecao.get()}})
        .BIND_MEMBER(Word_Search)
        .BIND_MEMBER(B_Pesquisa)
        .BIND_MEMBER(b_SelecionarTodos)
        .BIND_MEMBER(b_DesmarcarTodos)
        .BIND_MEMBER(cxGridSelecao)
        .BIND_MEMBER(cxGridSelecaoDBTV);
    TcxGridDBTableView& v = *cxGridSelecaoDBTV;
    for (int i = 0; i < v.ColumnCount(); ++i) v.Columns(i)->Options.Editing = i == 0;
    TcxGridColumn* marca = v.Columns(0);
    // The same 1 and 0 that Marca writes and that ReservaMarcados compares with.
    marca->Properties.ValueChecked = Variant(1.0);
    marca->Properties.ValueUnchecked = Variant(0.0);
    // A tick reaches the row at once, so "Reservar" sees it without the user leaving the cell
    // first.
    marca->Properties.ImmediatePost = true;
    B_Novo->Visible(false);
    B_Grava->Caption(QStringLiteral("&Reservar"));
    B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
    Word_Search->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Word_SearchKeyDown(s, k, sh); };
    b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
    DoCreate();
}

TF_DigitacaoPedidoDetalheReservaBase::~TF_DigitacaoPedidoDetalheReservaBase() = default;

void TF_DigitacaoPedidoDetalheReservaBase::FormCreate(TObject*) { SQL_Original = Q_Selecao->SQL.Text(); }

void TF_DigitacaoPedidoDetalheReservaBase::AbreSelecao(double sequencialProduto)
{
    // Kept because B_PesquisaClick replaces the statement text and has to bind the product again.
    produtoSelecao_ = sequencialProduto;
    ReabreConsulta(*Q_Selecao, {{"SEQUENCIAL_PRODUTO", Variant(sequencialProduto)}});
}

// The search text enters the statement bound, between percent signs.
void TF_DigitacaoPedidoDetalheReservaBase::B_PesquisaClick(TObject*)
{
    TQuery& q = *Q_Selecao;
    q.Close();
    const QString texto = Word_Search->Text().trimmed();
    // Starts from the loaded text each time, so filters do not pile up; the filter lands after the
    // closing alias of the inner select. Typing " 12 " binds %12%, and an empty text brings back
    // the full list. Reopening reads the rows anew, so earlier marks are lost.
    q.SQL.Text(texto.isEmpty() ? SQL_Original : SQL_Original + QString::fromLatin1(filtro_));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value(Variant(produtoSelecao_));
    if (!texto.isEmpty()) q.ParamByName(QStringLiteral("PESQUISA")).Value(Variant(QLatin1Char('%') + texto + QLatin1Char('%')));
    q.Open();
}

void TF_DigitacaoPedidoDetalheReservaBase::Word_SearchKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_RETURN) B_Pesquisa->Click();
}

void TF_DigitacaoPedidoDetalheReservaBase::Marca(double valor)
{
    TQuery& q = *Q_Selecao;
    // Before AbreSelecao there is nothing to mark.
    if (!q.Active()) return;
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        q.FieldByName(QStringLiteral("SELECIONADO")).AsFloat(valor);
        q.Post();
    }
    q.First();
    q.EnableControls();
}

void TF_DigitacaoPedidoDetalheReservaBase::b_SelecionarTodosClick(TObject*) { Marca(1); }
void TF_DigitacaoPedidoDetalheReservaBase::b_DesmarcarTodosClick(TObject*) { Marca(0); }

void TF_DigitacaoPedidoDetalheReservaBase::FormKeyPress(TObject*, QChar&) {}

double TF_DigitacaoPedidoDetalheReservaBase::ItemPedido() const { return NumeroCampo((*produto_.MainTable), QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")); }

double TF_DigitacaoPedidoDetalheReservaBase::Faltam() const
{
    // Reopened on each call, so the total counts what is already reserved for the line.
    ReabreConsulta(*produto_.Q_Reserva, {{"SEQUENCIAL_ITEM_PEDIDO", Variant(ItemPedido())}});
    return subdialogo::FaltaReservar(NumeroCampo((*produto_.MainTable), QStringLiteral("QUANTIDADE")),
                                     NumeroCampo(*produto_.Q_Reserva, QStringLiteral("TOTAL_RESERVA")));
}

void TF_DigitacaoPedidoDetalheReservaBase::ReservaMarcados(const QString& pergunta, const std::function<void(TQuery&)>& reserva,
                                                           const std::function<bool()>& continua)
{
    if (MessageDlg(pergunta, mtConfirmation, mbYes | mbNo) != mrYes) return;
    TQuery& q = *Q_Selecao;
    q.DisableControls();
    try {
        // `continua` is asked before each row, marked or not, so nothing is written if it fails at
        // the start.
        for (q.First(); !q.Eof() && (!continua || continua()); q.Next())
            if (NumeroCampo(q, QStringLiteral("SELECIONADO")) == 1) reserva(q);
    } catch (...) {
        // Earlier rows may already be written, so the detail is refreshed here too before the
        // error goes on to the caller.
        q.EnableControls();
        produto_.AtualizaDadosReserva();
        Close();
        throw;
    }
    q.EnableControls();
    produto_.AtualizaDadosReserva();
    Close();
}
