#pragma once
// TF_Titulo_Pagar_Detalhe_Custo: "Distribuição Financeira", the dialog of the payable-title
// detail that edits one cost-allocation row of the title (the detail's Q_Custo_Titulo_Pagar,
// handed over by the record-editor protocol, or shown directly in return mode). It offers
// only the commitments, accounts and objects the row's validation accepts, and fills the
// cost object itself when the account leaves no choice.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TDBEdit;
class TDBMemo;
class TLabel;
class TSpeedButton;
class TGroupBox;
class TPanel;

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
    NF_CLASS(TF_Titulo_Pagar_Detalhe_Custo, TF_DetailGrid2)
public:
    explicit TF_Titulo_Pagar_Detalhe_Custo(TComponent* owner);
    ~TF_Titulo_Pagar_Detalhe_Custo() override;

    int plano_contas_unificado = 0;
    TQuery Q_ContaContabil{kDataBase};
    TDataSource DS_Custo;

    TLabel *L_Distribuido = nullptr, *L_A_Distribuir = nullptr, *Label_Empenho = nullptr, *L_Conta_Contabil = nullptr;
    TDBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr;
    TSpeedButton *b_objeto = nullptr, *b_empenho = nullptr, *btn_historico = nullptr;
    TDBMemo* DBMemo1 = nullptr;
    TGroupBox* gbDestino = nullptr;
    TPanel* Panelhistorico = nullptr;

    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void B_GravaClick(TObject* Sender) override;
    void b_objetoClick(TObject* Sender);
    void b_empenhoClick(TObject* Sender);
    void btn_historicoClick(TObject* Sender);
    void DBEdit2Exit(TObject* Sender);
    void DBEdit3Exit(TObject* Sender);
    void DBEdit4Exit(TObject* Sender);
    void DBEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit4KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // Refreshes the commitment's account and applies its cost-object rule to the row.
    void verifica_conta_contabil(double codigo_empenho);
    // The detail's totals, shown in the dialog's head.
    void MostraTotais(const TDataSet& total, const QString& aDistribuir);

    // The dialog's statements, for the stand-in check.
    static QStringList Sentencas();

private:
    bool Unificado() const { return plano_contas_unificado == 1; }
    bool DevolucaoAtiva() const;
    Variant EmpresaTitulo() const;
    TField& Campo(const char* nome) const;
    void TravaObjeto(bool trava);
    void MostraContaDoObjeto(bool exigeVinculo);
    // Opens the "2" look-up on a statement whose codes are bound; Null when cancelled.
    Variant Pesquisa(const QString& sql, int resultado, std::initializer_list<std::pair<const char*, Variant>> vinculos);
};

extern TFormSlot<TF_Titulo_Pagar_Detalhe_Custo> F_Titulo_Pagar_Detalhe_Custo;
