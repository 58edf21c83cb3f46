#pragma once
// TF_Nota_Entrada_Detalhe_Custo_Novo: "Detalhes Distribuição Financeira", the dialog of one row
// of the invoice's financial cost distribution, a record editor over the detail window's
// Q_DistribuicaoCusto: a value with a commitment, a cost object and a ledger account. Under the
// unified chart of accounts the commitment is the account's number and the account decides
// whether the cost object is fixed, free or not allowed; with separate commitments an account is
// proposed from the commitment and cost object. The purchase-invoice detail window creates it
// with itself, without owner, into F_Nota_Entrada_Detalhe_Custo_Novo, releases it when it goes,
// and checks a row again before it is posted through verifica_conta_contabil.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/Types.h"
#include "shell/routines/U_NORVA_BD.h"

class TPanel;
class TGroupBox;
class TLabel;
class TDBEdit;
class TDBText;
class TSpeedButton;

class TF_Nota_Entrada_Detalhe_Custo_Novo : public TF_DetailGrid2 {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Custo_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Custo_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Custo_Novo() override;

    // The mode, read on every show: 1 the unified chart of accounts.
    int plano_contas_unificado = 0;
    // False until the first show (and whenever the window opens a row for change): the field
    // exits do nothing meanwhile.
    bool vchecaFormShow = false;
    // The commitment when its field was entered and when it was left (0 for an empty field).
    double old_conta = 0, new_conta = 0;
    // Q_ConsultaConta's statement as the form defines it.
    QString v_ConsultaConta;

    TQuery Q_ConsultaConta{kDataBase};
    TQuery Q_ContaContabil{kDataBase};
    TQuery Q_ConsultaContaReferenciada{kDataBase};
    TDataSource DS_DistribuicaoCusto;
    TDataSource DS_Total_Custo;

    TPanel* Panel1 = nullptr;           // the value and the totals
    TDBEdit* DBEdit4 = nullptr;         // "Valor": VALOR
    TDBText* DBText4 = nullptr;         // "Distribuído R$ ": VALOR_DISTRIBUIDO
    TDBText* DBText5 = nullptr;         // "A Distribuir R$ ": A_DISTRIBUIR
    TGroupBox* GroupBox1 = nullptr;     // "Destino"
    TLabel* L_Empenho = nullptr;        // "Empenho" or "Conta Contábil"
    TDBEdit* DBEdit2 = nullptr;         // CODIGO_EMPENHO
    TSpeedButton* b_empenho = nullptr;
    TDBText* DBText1 = nullptr;         // DESCRICAO_EMPENHO
    TDBEdit* DBEdit1 = nullptr;         // "Objeto Custo": CODIGO_OBJETO_CUSTO
    TSpeedButton* b_objeto_custo = nullptr;
    TDBText* DBText2 = nullptr;         // DESCRICAO_OBJETO_CUSTO
    TPanel* PanelConta = nullptr;       // the account row, shown with separate commitments
    TDBEdit* DBEdit3 = nullptr;         // "Conta Contábil": CONTA
    TSpeedButton* b_conta = nullptr;
    TDBText* DBText3 = nullptr;         // DESCRICAO_CONTA_CONTABIL

    // The unified chart's account rules for a commitment: the account's cost object filled in
    // and locked, left free, or cleared and locked.
    void verifica_conta_contabil(double codigo_empenho);

    void FormShow(TObject* Sender) override;
    void DBEdit2Enter(TObject* Sender);
    void DBEdit2Exit(TObject* Sender);
    void DBEdit1Exit(TObject* Sender);
    void DBEdit3Exit(TObject* Sender);
    void b_empenhoClick(TObject* Sender);
    void b_objeto_custoClick(TObject* Sender);
    void b_contaClick(TObject* Sender);
    void DBEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
    bool Unificado() const { return plano_contas_unificado == 1; }
    // A new row, or an existing one whose commitment was changed.
    bool MudouEmpenho() const;
    // The invoice is cancelled, closed or denied.
    bool NotaEncerrada() const;
    double Referenciada();
    void TravaObjetoCusto(bool trava);
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Custo_Novo> F_Nota_Entrada_Detalhe_Custo_Novo;
