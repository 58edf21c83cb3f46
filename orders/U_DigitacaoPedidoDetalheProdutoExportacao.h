#pragma once
// TF_DigitacaoPedidoDetalheProdutoExportacao ("Detalhe Itens Exportação"): the editor of one
// purchase invoice an indirect-export line exports, with its R.E. and quantity, on the
// product detail's export notes.
//
// The product detail keeps one for its lifetime; its include, change and delete (after saving
// the line and putting it back in edit):
//   exportacao->NovoRegistro(*Q_ItemPedidoExportacao);   // AlteraRegistro, ExcluiRegistro
// and its Q_ItemPedidoExportacao->BeforePost runs exportacao->VerificaNota().
#include "framework/bases/C_DetailGrid5.h"
#include <memory>

class TDataSource;
class TDBEdit;
class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoExportacao : public TF_DetailGrid5 {
    NF_CLASS(TF_DigitacaoPedidoDetalheProdutoExportacao, TF_DetailGrid5)
public:
    explicit TF_DigitacaoPedidoDetalheProdutoExportacao(TF_DigitacaoPedidoDetalheProduto& produto);
    ~TF_DigitacaoPedidoDetalheProdutoExportacao() override;

    std::unique_ptr<TDataSource> DS_ItemPedidoExportacao;
    std::unique_ptr<TQuery> Q_NotaEntrada;
    TDBEdit* DBEditnota = nullptr;   // the purchase invoice (SEQUENCIAL_NOTA_ENTRADA)
    TSpeedButton* btnNE = nullptr;
    TDBEdit *DBEditRE = nullptr, *DBEditQuantidade = nullptr;
    TLabel* lblNota = nullptr;

    void btnNEClick(TObject* Sender);
    void DBEditnotaExit(TObject* Sender);
    void DBEditnotaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // Before a note row is posted: its R.E., then its quantity (message, focus, abort).
    void VerificaNota();

private:
    TQuery& Nota() const;
    TF_DigitacaoPedidoDetalheProduto& produto_;
};
