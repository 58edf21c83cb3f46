#pragma once
// TF_ExportacaoProdutosExpedidos: "Exportação de Produtos Expedidos", the shipped boxes
// (batch rows of order items) of an origin order and of a destination order side by
// side, moved between them box by box or all at once. Each order may be in the local
// database or in the master database behind the MASTER link; every statement is built
// for the side it reads or writes. The NF-e cancellation screens drive it through
// SetarPedidoOrigemDestino and DesfazerTransferenciaPedidoOrigemDestino, the goods
// return wizard through the two order edits and the move-all button.
#include "framework/bases/C_Form.h"
#include <memory>

class TDataSource;
class TEdit;
class TLabel;
class TPanel;
class TButton;
class TcxGrid;
class TcxGridDBTableView;

class TF_ExportacaoProdutosExpedidos : public TF_Single_Form {
    NF_CLASS(TF_ExportacaoProdutosExpedidos, TF_Single_Form)
public:
    explicit TF_ExportacaoProdutosExpedidos(TComponent* owner = nullptr);
    ~TF_ExportacaoProdutosExpedidos() override;

    double pedidoOrigemAntigo = 0;
    double pedidoDestinoAntigo = 0;
    double nSeqItemPedidoOrigem = 0;
    double nSeqItemPedidoDestino = 0;
    double nTodos = 0; // 0: ">" and "<"; 1: ">>"; 2: "<<"
    QString link_PedidoOrigem;
    QString link_PedidoDestino;
    bool vSimilarComposicao = true;
    bool vDesfazerTransferenciaPedido = false;
    bool executandoDevolucao = false;
    bool executandoCancelamentoNFe = false;
    bool vFinalizadaTransferencia = false;

    std::unique_ptr<TQuery> Q_Origem;
    std::unique_ptr<TQuery> Q_Destino;
    std::unique_ptr<TDataSource> DS_Origem;
    std::unique_ptr<TDataSource> DS_Destino;

    TPanel* pnlOrigem = nullptr;
    TPanel* pnlDestino = nullptr;
    TPanel* pnlBotoes = nullptr;
    TEdit* nedtPedOrigem = nullptr;
    TEdit* nedtPedDestino = nullptr;
    TButton* btnPsqPedOrigem = nullptr;
    TButton* btnPsqPedDestino = nullptr;
    TLabel* lblPedidoOrigem = nullptr;
    TLabel* lblPedidoDestino = nullptr;
    TEdit* Edt_ItemOrigem = nullptr;
    TEdit* Edt_ItemDestino = nullptr;
    TButton* b_item_origem = nullptr;
    TButton* b_item_destino = nullptr;
    TLabel* lb_ItemOrigem = nullptr;
    TLabel* Lb_ItemDestino = nullptr;
    TcxGrid* cxGridOrigem = nullptr;
    TcxGridDBTableView* cxGridOrigemDBTableView1 = nullptr;
    TcxGrid* cxGridDestino = nullptr;
    TcxGridDBTableView* cxGridDestinoDBTableView1 = nullptr;
    TButton* btnOrigemDestino = nullptr;
    TButton* btnOrigemDestinoTodos = nullptr;
    TButton* btnDestinoOrigem = nullptr;
    TButton* btnDestinoOrigemTodos = nullptr;

    void SetarPedidoOrigemDestino(double AOrigem, double ADestino);
    bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino);

    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action);
    void nedtPedOrigemExit(TObject* Sender);
    void nedtPedDestinoExit(TObject* Sender);
    void btnPsqPedOrigemClick(TObject* Sender);
    void btnPsqPedDestinoClick(TObject* Sender);
    void Edt_ItemOrigemExit(TObject* Sender);
    void Edt_ItemDestinoExit(TObject* Sender);
    void b_item_origemClick(TObject* Sender);
    void b_item_destinoClick(TObject* Sender);
    void btnOrigemDestinoClick(TObject* Sender);
    void btnOrigemDestinoTodosClick(TObject* Sender);
    void btnDestinoOrigemClick(TObject* Sender);
    void btnDestinoOrigemTodosClick(TObject* Sender);
    void HabilitaBotoesTransferencia();

    // Moves the selected boxes (or all) of one side to the other side's order.
    void TransfereCaixas(TcxGridDBTableView* de, TcxGridDBTableView* para, double pedidoDe, double pedidoPara, double itemPara,
                         const QString& linkDe, const QString& linkPara, bool todos);
    // Records a moved box, or forgets it when it goes back between the same two orders.
    void RemoveControleEtiqueta(double numeroCaixa, double pedidoDe, double pedidoPara);

    // A statement of the local database read on the master database instead: every
    // table and routine of the suite's schemas gets the MASTER link.
    static QString NoMaster(const QString& sql);
    // The statements, for the stand-in's checks (the local forms).
    static QStringList SqlLocais();

private:
    enum class Lado { Origem, Destino };
    bool LocalizaPedido(Lado lado, double pedido, const QString& link);
    void SaidaPedido(Lado lado);
    void SaidaItem(Lado lado);
    void AbreCaixas(Lado lado, double codigoProduto);
    bool OrigemComComposto(const QString& link, QString* mensagem) const;
    double ValorEdit(const TEdit* e) const;
    void Move(int todos, bool origemParaDestino);
};

extern TFormSlot<TF_ExportacaoProdutosExpedidos> F_ExportacaoProdutosExpedidos;

// Lends the form to the NF-e cancellation dialog of the floor below (its transfer to a
// destination order and the undo of it), at the module's start-up.
void RegistraExportacaoProdutosCancelamento();
