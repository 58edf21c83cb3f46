#pragma once
// TF_eDocCancelamento: "Cancelamento", the dialog an e-document screen shows before it
// cancels documents (the native screen's TF_eDocNFeCancelamento derives from it). It always asks for the justification; on the load-list tab, when
// the invoices' orders were shipped through the bar-code reader, it also asks what
// happens to the goods: "Desistência da Venda" (a closed physical reception brings them
// back) or "Novo Faturamento" (the shipped lots move to a destination order through the
// transfer form). It writes nothing itself: the answer goes back through the screen's
// dadosCancelamento, and the per-document values stay in the screen's selection
// (Q_NFeSelecionada, cached). Transfers made while it is open stay only after OK.
#include "framework/bases/C_Form5.h"
#include <functional>

class TF_eDoc;
class TQuery;
class TDataSource;
class TMemo;
class TEdit;
class TRadioButton;
class TCheckBox;
class TGroupBox;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridColumn;
class TField;
class TcxCustomGridTableView;
class TcxGridInplaceEdit;

class TF_eDocCancelamento;

// What the dialog needs of the screen that shows it: the selection whose cached scratch
// columns it edits, the sales parameters, whether the screen serves billing (its
// load-list tab), and where its answers go (called with the dialog on "&OK" and when it
// is left without confirming).
struct TTelaCancelamentoNFe {
    TQuery* selecao = nullptr;
    TQuery* parametrosVendas = nullptr;
    bool abaRomaneioVisivel = false;
    std::function<void(TF_eDocCancelamento&)> informa;
};

class TF_eDocCancelamento : public TF_Single_Form5 {
    NF_CLASS(TF_eDocCancelamento, TF_Single_Form5)
public:
    // Over the manager screen (defined with it, edoc/manager/U_eDocCancelamentoManager.cpp).
    explicit TF_eDocCancelamento(TF_eDoc* tela);
    TF_eDocCancelamento(TComponent* AOwner, TTelaCancelamentoNFe tela);
    ~TF_eDocCancelamento() override;

    // ---- what the dialog knows and hands back
    QString vMotivoCancelamento = QStringLiteral("D");
    int vRecepcaoFisica = 0;
    int vPedidoDestino = 0;
    int vQtdNfeSelecComLeitor = 0;
    bool vExistePedidoItensLeitor = false;
    bool vConfirma = false;
    double oldPedido = 0;
    double newPedido = 0;
    bool vExigeRecepcaoFisicaDesistencia = false;
    bool vNotaFaturamento = false;
    bool vRecepcaoAutomatica = false;
    bool vVariosDocumentosComLeitor = false;
    int imprime = 0;
    // What the last report said: the reprint flag and the confirmation.
    int vReimprime = 0;
    bool vCancelar = false;

    // ---- operations
    void validaJustificativa(const QString& justificativa);
    void validaReimpressao(const QString& tipo) {}
    void ValidarRecepcaoFisica();
    bool ValidaPedido(double vOrigem, double vDestino, double vOldDestino);
    void ValidaPedidoDestino();
    void configuraParametrosCancelamento();
    void habilitaControlesMotivo();
    void habilitaControlesTransferencia();
    void carregaDadosCancelamento();
    bool validaTransferenciaExpedicao();
    bool desfazerTransferencias();
    bool desfazerTransferenciaPedido(double destino, double origem);
    // "&Sair" tells the caller that nothing is to be cancelled (the data as the controls
    // give them, no reprint, not confirmed), so that no screen acts on an earlier answer.
    void informaSaida();

    // ---- handlers
    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action);
    void B_SairClick(TObject* Sender) override;
    void SpeedButton3Click(TObject* Sender);
    void rdbDesistenciaVendaClick(TObject* Sender);
    void rdbNovoFaturamentoClick(TObject* Sender);
    void edtRecepcaoFisicaExit(TObject* Sender);
    void edtRecepcaoFisicaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void spBtnPesquisaRecepFisicaClick(TObject* Sender);
    void edtPedidoDestinoExit(TObject* Sender);
    void edtPedidoDestinoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void spBtnPesquisaPedidoDestinoClick(TObject* Sender);
    void btnTranferenciaExpedicaoClick(TObject* Sender);
    void dtsDocumentosComLeitorDataChange(TDataSource* Sender, TField* Field);
    void cxGrid2Level1NotasFatEditKeyDown(TcxCustomGridTableView* Sender, TcxGridColumn* AItem, TcxGridInplaceEdit* AEdit, Word& Key,
                                          TShiftState Shift);
    void cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick(TObject* Sender, int AButtonIndex);

    // The screen's selection the grid shows (open or closed).
    TQuery* Documentos() const;

    // ---- controls (the form description)
    TSpeedButton* SpeedButton3;
    TPanel* pnlJustificativa;
    TMemo* MemoJustificativaCancelamento;
    TPanel* pnlMotivoCancelamento;
    TRadioButton* rdbDesistenciaVenda;
    TRadioButton* rdbNovoFaturamento;
    TPanel* pnlRecepcaoFisica;
    TEdit* edtRecepcaoFisica;
    TSpeedButton* spBtnPesquisaRecepFisica;
    TPanel* pnlPedidoDestino;
    TEdit* edtPedidoDestino;
    TSpeedButton* spBtnPesquisaPedidoDestino;
    TButton* btnTranferenciaExpedicao;
    TPanel* pnlRealizouTransferencia;
    TCheckBox* chkRealizouTransferencia;
    TPanel* pnlDocumentosItensLeitor;
    TGroupBox* grpDocumentosItensLeitor;
    TcxGrid* cxGrid2;
    TcxGridDBTableView* cxGrid2Level1NotasFat;
    TcxGridColumn* cxGrid2Level1NotasFatNumeroDocumento;
    TcxGridColumn* cxGrid2Level1NotasFatRecepcaoFisica;
    TcxGridColumn* cxGrid2Level1NotasFatPedidoDestino;
    TcxGridColumn* cxGrid2Level1NotasFatTransferenciaExpedicao;
    TcxGridColumn* cxGrid2Level1NotasFatbotaoTranferenciaExpedicao;
    TDataSource* dtsDocumentosComLeitor;

    // The statements of the dialog, for the stand-in's checks.
    static QStringList SqlConsultas();

protected:
    // The field the grid's destination look-up starts its search on: the order's number
    // (1) here, the customer (2) in the native screen's dialog, as its single field does.
    int campoPesquisaDestinoGrade_ = 1;

private:
    TTelaCancelamentoNFe tela_;
    bool trocandoMotivo_ = false;
    void AjustaAltura();
    void RemovePedidoRecusado();
    void FiltroDocumentos(bool ligado);
    void Transfere(double origem, double destino, bool& concluida);
    double ValorCampo(const TEdit* e) const;
    double ValorLinha(const char* coluna) const;
    Variant Empresa() const;
    Variant Pesquisa(const QString& sql, int campoPadrao);
};
