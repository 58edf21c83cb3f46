#pragma once
// TF_Solicita_Alteracao_Limite_Credito ("Solicitação de Limite de Crédito"): the browser of
// the customers' credit-limit change requests (NORVA_FIN.LIMITE_SOLICITACAO) over a period
// and a customer, and its record editor TF_Solicita_Alteracao_Limite_Credito_Detalhe, which
// the browser creates. A sales order asks for a change through the editor's DadosCliente
// alone: the browser is created for its query and released afterwards, never shown on that
// road, so its access check does not run there.
#include "finance/payables/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "framework/bases/C_EntryGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "shell/routines/U_NORVA_BD.h"

class TDateEdit;
class TEdit;
class TcxGrid;
class TcxGridDBBandedTableView;

class TF_Solicita_Alteracao_Limite_Credito : public TF_EntryGrid5 {
    NF_CLASS(TF_Solicita_Alteracao_Limite_Credito, TF_EntryGrid5)
public:
    explicit TF_Solicita_Alteracao_Limite_Credito(TComponent* owner = nullptr);
    ~TF_Solicita_Alteracao_Limite_Credito() override;

    TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;
    TDateEdit* edtDataInicial = nullptr;  // "Período"
    TDateEdit* edtDataFinal = nullptr;
    TEdit* edtCliente = nullptr;          // "Cliente": 0 or empty for every customer
    TSpeedButton* B_ClienteSolicitaLimite = nullptr;
    TLabel* lblCliente = nullptr;
    TcxGrid* gridManutencaoCredito = nullptr;
    TcxGridDBBandedTableView* gridManutencaoCreditoDBBandedTableView1 = nullptr;
    TMenuItem* Localiza1 = nullptr;       // "&Localiza", F9
    // The company's credit-analysis switch and the user's right to ask for credit.
    TQuery Q_ValidaUsuario{kDataBase};

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    // A user without the right, or a company without credit analysis, is told and the
    // browser closes as soon as it is on screen.
    void VerificaPermissaoSolicitacao();
    // A new request: its key, the server's time, the user, pending, made by hand.
    void MainTableAfterInsert(TDataSet* DataSet);
    void MainTableAfterOpen(TDataSet* DataSet);
    void B_NovoClick(TObject* Sender) override;
    void B_AlteraClick(TObject* Sender) override;
    void B_ExcluiClick(TObject* Sender) override;
    void B_LocalizaClick(TObject* Sender) override;
    void Localiza1Click(TObject* Sender) { B_Localiza->Click(); }
    void B_PrintClick(TObject* Sender) override;
    void B_ClienteSolicitaLimiteClick(TObject* Sender);
    void edtClienteExit(TObject* Sender);
    void edtClienteKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void gridManutencaoCreditoDBBandedTableView1CellDblClick(TcxCustomGridTableView* Sender, TcxGridRecord* ARecord,
                                                             TcxGridColumn* AItem, TShiftState AShift, bool& AHandled);
    void gridManutencaoCreditoDBBandedTableView1CustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas,
                                                               TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone);

private:
    // The requests of the period and customer on screen.
    void AbreSolicitacoes();
    int colunaSituacao_ = -1;
};
