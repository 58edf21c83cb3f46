#pragma once
// The box and pallet selections of an order line's reservations (TF_DigitacaoPedidoDetalheReservaCaixa,
// TF_DigitacaoPedidoDetalheReservaPallet): a search over what is in stock for the line's
// product, marks, and "Reservar" writing the marked ones for the line.
//
// The product detail's reservation buttons:
//   TF_DigitacaoPedidoDetalheReservaPallet r(*this);   // or ...ReservaCaixa
//   r.AbreSelecao(sequencial_produto);
//   r.ShowModal();                                       // it refreshes AtualizaDadosReserva itself
#include "framework/bases/C_DetailGrid5.h"
#include <functional>
#include <memory>

class TDataSource;
class TEdit;
class TcxGrid;
class TcxGridDBTableView;
class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheReservaBase : public TF_DetailGrid5 {
    NF_CLASS(TF_DigitacaoPedidoDetalheReservaBase, TF_DetailGrid5)
public:
    ~TF_DigitacaoPedidoDetalheReservaBase() override;

    QString SQL_Original;   // the selection statement as loaded
    std::unique_ptr<TQuery> Q_Selecao;
    std::unique_ptr<TDataSource> DS_Selecao;
    TEdit* Word_Search = nullptr;
    TSpeedButton *B_Pesquisa = nullptr, *b_SelecionarTodos = nullptr, *b_DesmarcarTodos = nullptr;
    TcxGrid* cxGridSelecao = nullptr;
    TcxGridDBTableView* cxGridSelecaoDBTV = nullptr;

    void FormCreate(TObject* Sender) override;
    // Opens the selection for the line's product.
    void AbreSelecao(double sequencialProduto);
    void B_PesquisaClick(TObject* Sender);
    void Word_SearchKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_SelecionarTodosClick(TObject* Sender);
    void b_DesmarcarTodosClick(TObject* Sender);
    // Enter does not move between the controls.
    void FormKeyPress(TObject* Sender, QChar& Key) override;

protected:
    TF_DigitacaoPedidoDetalheReservaBase(TF_DigitacaoPedidoDetalheProduto& produto, const char* nome, const QString& selecao, const char* filtro);
    // Reads the dialog's description (from the derived constructor, the form then being of its class).
    void Constroi(const QString& descricao, const QString& arquivo);
    void Marca(double valor);
    // The line's key and what is left to reserve of it.
    double ItemPedido() const;
    double Faltam() const;
    // "Reservar": after the question, each marked row while `continua` holds (always without
    // it) is written by `reserva`; then the line's reservation data is refreshed and the
    // dialog closes, also when a write fails.
    void ReservaMarcados(const QString& pergunta, const std::function<void(TQuery&)>& reserva,
                         const std::function<bool()>& continua = {});
    TF_DigitacaoPedidoDetalheProduto& produto_;

private:
    const char* filtro_;   // " WHERE <column> LIKE :PESQUISA"
    double produtoSelecao_ = 0;
};
