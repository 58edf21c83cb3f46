#pragma once
// TF_FaturamentoRemessaFormacaoLote: "Remessa Formação Lote", which quantities of a
// remittance NF-e for batch formation one export order of the load list declares, and
// under which export registration (Número RE). The caller sets FSequencialRomaneio and
// shows the form modally; nothing is written until "&Ok", which replaces, per order
// item, outgoing invoice and material, the rows of NORVA_VEN.ITEM_PEDIDO_EXPORTACAO in
// one transaction.
#include "framework/bases/C_Form5.h"
#include <memory>

class TDataSource;
class TEdit;
class TLabel;
class TPanel;
class TButton;
class TcxGrid;
class TcxGridDBTableView;

class TF_FaturamentoRemessaFormacaoLote : public TF_Single_Form5 {
    NF_CLASS(TF_FaturamentoRemessaFormacaoLote, TF_Single_Form5)
public:
    explicit TF_FaturamentoRemessaFormacaoLote(TComponent* owner = nullptr);
    ~TF_FaturamentoRemessaFormacaoLote() override;

    double FSequencialRomaneio = 0;
    double FSequencialPedido = 0;
    double FSequencialPedidoOLD = 0;
    double FIDNotaFiscal = 0;
    double FIDNotaFiscalOld = 0;
    double FNumeroNFe = 0;
    double FNumeroNFeOld = 0;

    // Cached updates that are never applied: "&Ok" writes the rows itself.
    std::unique_ptr<TQuery> Q_Itens;
    std::unique_ptr<TDataSource> DS_Itens;

    TSpeedButton* B_Ok = nullptr;
    TSpeedButton* B_Cancelar = nullptr;
    TLabel* lblRomaneio = nullptr;
    TEdit* edtPedido = nullptr;
    TButton* btnPedido = nullptr;
    TLabel* lblCliente = nullptr;
    TEdit* edtNFe = nullptr;
    TButton* btnNFe = nullptr;
    TLabel* lblNomeDest = nullptr;
    TEdit* edtNumeroRE = nullptr;
    TPanel* pnlAguarde = nullptr;
    TcxGrid* cxGrid1 = nullptr;
    TcxGridDBTableView* viewItens = nullptr;

    void FormShow(TObject* Sender) override;
    void edtPedidoExit(TObject* Sender);
    void btnPedidoClick(TObject* Sender);
    void edtNFeEnter(TObject* Sender);
    void edtNFeExit(TObject* Sender);
    void btnNFeClick(TObject* Sender);
    void edtNumeroREExit(TObject* Sender);
    void Q_ItensBeforePost(TDataSet* DataSet);
    void B_OkClick(TObject* Sender);
    void B_CancelarClick(TObject* Sender);

    // The statements, for the stand-in's checks.
    static QString SqlItens();
    static QString SqlPesquisaPedidos();
    static QString SqlPesquisaNFe();

private:
    double ValorEdit(const TEdit* e) const;
    void LimpaNFe();
    void GravaItens();
};
