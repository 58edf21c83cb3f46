#pragma once
// TF_DigitacaoPedidoDetalheProduto ("Detalhe Itens"): the modal dialog in which one line of
// a sales order is keyed or changed. It owns no line: its MainTable is the order detail's
// item query, whose current row it edits; the order detail posts the row (its BeforePost
// holds the order's rules) and the record editor applies it. Pricing, commission, stock and
// the billing criterion are the dialog's own checks as each field is left.
#include "framework/bases/C_DetailGrid5.h"
#include "platform/core/DateTime.h"
#include <memory>

class TDBEdit;
class TDBText;
class TDBMemo;
class TDBRadioGroup;
class TDBCheckBox;
class TDBLookupComboBox;
class TPageControl;
class TTabSheet;
class TDataSource;
class TQuery;
class TF_DigitacaoPedidoDetalhe;
class TF_DigitacaoPedido;

class TRadioButton;
class TGroupBox;
class TDBGrid;
class TSubdialogosProduto;
class TF_DigitacaoPedidoDetalheProduto : public TF_DetailGrid5 {
    NF_CLASS(TF_DigitacaoPedidoDetalheProduto, TF_DetailGrid5)
public:
    explicit TF_DigitacaoPedidoDetalheProduto(TComponent* owner = nullptr);
    ~TF_DigitacaoPedidoDetalheProduto() override;

    // ---- controls ("Geral" and the other tabs)
    TPageControl* PageControl1 = nullptr;
    TTabSheet *tabGeral = nullptr, *tabCriterioExpedicao = nullptr, *tabCriterioFaturamento = nullptr, *tabObservacao = nullptr,
              *tabExportacao = nullptr;
    TDBEdit* Codigo_Produto = nullptr;
    TSpeedButton* B_Produto = nullptr;
    TDBEdit* edtNome = nullptr;
    TDBRadioGroup* dbRgTipoUnidadeMedida = nullptr;   // "Unidade" U, "Quilos" P
    TDBRadioGroup* AdrockDBRadioGroup2 = nullptr;     // shipping mode: "Leitor" L, "Manual" B
    TDBRadioGroup* rgTipoVenda = nullptr;             // PRODUTO_ENCOMENDA
    TDBEdit* DBEdit2 = nullptr;    // quantity
    TDBEdit* DBEdit3 = nullptr;    // unit price
    TDBEdit* DBEdit5 = nullptr;    // discount
    TDBEdit* DBEdit1 = nullptr;    // commission
    TLabel *lbComissao = nullptr, *lbComissaoPerc = nullptr;
    TDBEdit* edtValorTotal = nullptr;
    TDBEdit* edtTotalPedido = nullptr;
    TLabel* lbMediaTitulo = nullptr;
    TLabel* lbMedia = nullptr;
    TLabel* lb_descricao_preco = nullptr;
    TPanel* pnlCampanha = nullptr;
    TDBEdit* edtI_CamanhaFIFO = nullptr;
    TSpeedButton* B_Campanha = nullptr;
    TPanel* pnlTabelaPreco = nullptr;
    TDBLookupComboBox* cmbTabelaPreco = nullptr;
    TPanel* pnlCodigosCliente = nullptr;
    TDBEdit *edtItemPedidoCliente = nullptr, *edtCodigoProdutoCliente = nullptr;
    TPanel* pnlRefaturamento = nullptr;      // a re-billed line by weight: the units shipped
    TDBEdit* edtQuantidadeExpedido = nullptr;
    TPanel* pnlQuantidadeAuxiliar = nullptr;
    TDBEdit* DBEdit10 = nullptr;
    TPanel *pnlEstoqueComercial = nullptr, *pnlEstoqueCota = nullptr;
    TLabel *lbEstoqueCaixa = nullptr, *lbEstoquePeso = nullptr;
    TLabel *lbCotaDisponivel = nullptr, *lbCotaPeso = nullptr;
    TSpeedButton *btnAtualizaEstoque = nullptr, *SpeedButton1 = nullptr;
    TDBCheckBox* chkPermiteCarregarProducaoDia = nullptr;
    TDBEdit* DBEdit9 = nullptr;    // sales order
    TSpeedButton* b_OrdemVenda = nullptr;
    TDBText* dbtDescOrdemVenda = nullptr;   // the sales order's description
    TPanel* pnlDesativarContrato = nullptr;
    TDBCheckBox* DBCheckBox2 = nullptr;   // "Desativar Validação da Ordem de Venda"
    TPanel* pnlDestinoAbate = nullptr;
    TDBEdit* dbedtDestinoAbate = nullptr;
    TSpeedButton* btnDestinoAbate = nullptr;
    TSpeedButton *b_DescFaturamento = nullptr, *btnUnidade = nullptr;
    TDBEdit* DBEdit4 = nullptr;    // billing product
    TDBEdit* DBEdit6 = nullptr;    // billing unit
    TDBEdit* DBEdit7 = nullptr;    // billing quantity
    TDBEdit* DBEdit8 = nullptr;    // billing unit price
    TDBMemo* memObservacao = nullptr;
    // The shipping criteria's kind, the reservation figures and the indirect-export notes.
    TRadioButton *RBDataProducao = nullptr, *RbDataValidade = nullptr;
    TDBGrid* DBGrid1 = nullptr;   // the line's shipping criteria
    TSpeedButton *b_adiciona = nullptr, *b_altera = nullptr, *B_Exclui = nullptr;
    TLabel *lbFaltam = nullptr, *lbTotalItem = nullptr;
    TDBGrid *grdReservaCaixa = nullptr, *grdReservaPallet = nullptr;
    TSpeedButton *btnReservaCaixa = nullptr, *btnReservaPallet = nullptr, *btnExcluiReservaCaixa = nullptr, *btnExcluiReservaPallet = nullptr;
    TGroupBox* gbNotaEntradaReferenciada = nullptr;
    TDBGrid* grdItemExportacao = nullptr;
    TSpeedButton *btnincluiNEEXP = nullptr, *btnAlteraItemExp = nullptr, *btnexcluiItemExp = nullptr;
    // The export tab's quantity: "Quilos" and the line's kilos, or "Unidade" and its weight.
    TLabel *lbUnidadeExportacao = nullptr, *lbQuantidadeExportacao = nullptr;

    // The commands of the criteria, reservations and export notes; declared before the
    // queries so that their write statements outlive them.
    std::unique_ptr<TSubdialogosProduto> subdialogos;
    // ---- queries of the dialog
    std::unique_ptr<TQuery> Q_Estoque_venda, Q_Disponibilidade, Q_Verifica, Q_Linha, Q_Comissao, Q_Parametro_Funcionario, Q_CodigoProdutoClienteAnterior,
        Q_TabelaPreco,
        // The line's shipping criteria, its box and pallet reservations with their total, its export notes.
        Q_CriterioExpedicao, Q_ReservaCaixa, Q_ReservaPallet, Q_Reserva, Q_ItemPedidoExportacao;
    std::unique_ptr<TDataSource> DS_TabelaPreco, DS_CriterioExpedicao, DS_ReservaCaixa, DS_ReservaPallet, DS_ItemPedidoExportacao;

    // ---- state kept between events
    double sequencial_produto = 0;
    double vSequencialTabelaPreco = 0;
    bool vMultiTabelaAppPedido = false;
    double Codigo_Almoxarifado = 0;
    QString Old_produto, New_produto;
    double Old_quantidade = 0, New_quantidade = 0;
    bool AlteraPreco = true;
    bool Gravou = false;
    double xPeso = 0;
    int MediaQuantidade = 0;
    double MediaPeso = 0;
    double Quantidade = 0;
    double v_preco_tabela = 0;
    QString vUnidadeMedida = QStringLiteral("UN");
    int vVisualizaCriterioFat = 0;
    double OldComissao = 0;
    TDBRadioGroup* ChkFormaExpedicaoOLD = nullptr;   // the shipping-mode control, kept on opening
    double quantidade_pedido = 0;
    int situacao_alteracao = 0, peso_anterior = 0, criterio = 0;

    // ---- opening and closing
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void FormActivate(TObject* Sender) override;
    // ---- shipping criteria, reservations and the export tab as the opening sets them
    void AbreCriteriosExpedicao();
    // The radios of a new criterion's kind: free without criteria, else fixed by the current one.
    void ConfiguraTipoCriterio();
    // Reopens the reservation lists and shows what is still to reserve of the line.
    void AtualizaDadosReserva();
    // The export tab for export categories, the referenced invoices for indirect exports.
    void ConfiguraAbaExportacao();
    // A change of tab shows the export tab's quantity.
    void PageControl1Change(TObject* Sender);
    // ---- product, measure, quantity
    void Codigo_ProdutoEnter(TObject* Sender);
    void Codigo_ProdutoExit(TObject* Sender);
    void Codigo_ProdutoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void B_ProdutoClick(TObject* Sender);
    void dbRgTipoUnidadeMedidaClick(TObject* Sender);
    void dbRgTipoUnidadeMedidaExit(TObject* Sender);
    void AdrockDBRadioGroup2Click(TObject* Sender);
    void DBEdit2Enter(TObject* Sender);
    void DBEdit2Exit(TObject* Sender);
    void DBEdit3Exit(TObject* Sender);
    void DBEdit5Exit(TObject* Sender);
    void DBEdit5KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit1Exit(TObject* Sender);
    // The average weight per unit and the average units of the line, and the label showing them.
    void CalculaMedia();
    // Raises when a shipped line's quantity falls below what was shipped.
    void VerificaExpedicao();
    void Valor_Total();
    void FocaEditAposMensagem();
    // ---- saving and moving on
    void B_NovoClick(TObject* Sender) override;
    void B_GravaClick(TObject* Sender) override;
    void B_SairClick(TObject* Sender) override;
    // ---- pricing
    double BuscaPrecoProduto();
    static double ArredondaValor(int casas, double valor);
    bool PermiteAlterarPreco(double tabela);
    bool validaTabelaPrecoItem();
    bool CampanhaVigente(const QString& codigoProduto);
    void B_CampanhaClick(TObject* Sender);
    void edtI_CamanhaFIFOKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void edtI_CamanhaFIFOExit(TObject* Sender);
    void cmbTabelaPrecoCloseUp(TObject* Sender);
    void cmbTabelaPrecoExit(TObject* Sender);
    // ---- commission, stock and billing criterion
    bool ValidaPermissaoUsuario(double comissao);
    void Estoque_Vendas(double codigoProduto);
    // The stock by sales quota of the current product (and its campaign).
    void AbreDisponibilidade();
    void btnAtualizaEstoqueClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void Q_Estoque_vendaAfterOpen(TDataSet* DataSet);
    void Q_DisponibilidadeAfterOpen(TDataSet* DataSet);
    void b_OrdemVendaClick(TObject* Sender);
    void DBEdit9Exit(TObject* Sender);
    void DBEdit9KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBCheckBox2Click(TObject* Sender);
    void btnDestinoAbateClick(TObject* Sender);
    void dbedtDestinoAbateExit(TObject* Sender);
    void dbedtDestinoAbateKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_DescFaturamentoClick(TObject* Sender);
    void DBEdit4Exit(TObject* Sender);
    void DBEdit4KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnUnidadeClick(TObject* Sender);
    void DBEdit6Exit(TObject* Sender);
    void DBEdit6KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit7Exit(TObject* Sender) { CalculaValorFaturamento(); }
    void DBEdit8Exit(TObject* Sender) { CalculaValorFaturamento(); }
    void CalculaValorFaturamento();

    TF_DigitacaoPedidoDetalhe& Detalhe() const;
    TF_DigitacaoPedido& Pedidos() const;
    // The line's commission: the order's for its product and table, shown to users who see commissions.
    void Comissao();

private:
    TQuery& Item() const { return *MainTable; }
    TQuery& Pedido() const;
    bool Inserindo() const;
    bool Editando() const;
    // A value chosen in a lookup goes into the line's column and the field's exit runs; a
    // cancelled lookup changes nothing.
    bool TrocaTabelaPreco();
    void AplicaEscolha(const Variant& escolha, const char* coluna, void (TF_DigitacaoPedidoDetalheProduto::*saida)(TObject*),
                       TObject* campo);
    void MostraComissao(bool visivel);
    void OfereceCampanhas();
    void AplicaFormaExpedicao();
    bool PrecoNoProdutoExit() const;
    bool PrecoNaQuantidade() const;
    void AvancaProximaLinha();
    void TabelaPrecoDaLinha();
};

extern TFormSlot<TF_DigitacaoPedidoDetalheProduto> F_DigitacaoPedidoDetalheProduto;
