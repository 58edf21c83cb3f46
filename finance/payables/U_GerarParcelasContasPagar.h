#pragma once
// TF_GerarParcelasContasPagar: "Gerar Parcelas Contas Pagar", the dialog of the payable-title
// detail that copies the title it shows into further instalments, each with its own number,
// due date and value and a copy of the title's cost allocation. The detail creates it with
// itself and keeps it in F_GerarParcelasContasPagar; "G&erar Parcelas" prepares and shows
// it. One run is one transaction: every number is checked first and a failure leaves none.
#include "framework/bases/C_Form.h"
#include "platform/core/Variant.h"

class TEdit;
class TLabel;
class TRadioGroup;
class TButton;
class TPanel;
class TSpeedButton;
class TDateEdit;
class TQuery;

class TF_GerarParcelasContasPagar : public TF_Single_Form {
    NF_CLASS(TF_GerarParcelasContasPagar, TF_Single_Form)
public:
    explicit TF_GerarParcelasContasPagar(TComponent* owner);
    ~TF_GerarParcelasContasPagar() override;

    QString v_numero_titulo;      // number of the instalment being created
    double v_new_sequencial = 0;  // key of the last instalment created; 0 for none

    TEdit* Edit1 = nullptr;                   // "Parcelas"
    TRadioGroup* AdrockRadioGroup1 = nullptr; // "Data Fixa", "Dia Fixo", "Projeção Dias"
    TDateEdit* cxDateEdit1 = nullptr;         // first date ("Data Fixa")
    TEdit* edtDiaFixo = nullptr;              // day of the month ("Dia Fixo")
    TEdit* Edit2 = nullptr;                   // days between instalments ("Projeção Dias")
    TLabel *Label4 = nullptr, *Label7 = nullptr, *Label6 = nullptr, *DBText1 = nullptr, *Label5 = nullptr, *Label8 = nullptr;
    TRadioGroup* cxRadioGroup1 = nullptr;     // "Manter  Origem", "Previsão"
    TPanel* Panel2 = nullptr;
    TEdit* EditEmpresaLocal = nullptr;
    TSpeedButton* B_Local = nullptr;
    TLabel* Label10 = nullptr;
    TDateEdit* cxDateEdit2 = nullptr;         // "Emissão" with "Previsão"
    TButton* B_OK = nullptr;

    void FormShow(TObject* Sender) override;
    void Edit1Exit(TObject* Sender);
    void AdrockRadioGroup1Click(TObject* Sender);
    void cxRadioGroup1Click(TObject* Sender);
    void B_LocalClick(TObject* Sender);
    void EditEmpresaLocalExit(TObject* Sender);
    void EditEmpresaLocalKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void B_OKClick(TObject* Sender);
    // Copies the cost allocation of the current title to a new one, adding up to the total.
    void GeraCustoParcela(double total_titulo, double sequencial_titulo_pagar, double sequencial);

    // The dialog's statements, for the stand-in check.
    static QStringList Sentencas();

private:
    static void ExecutaBloco(TQuery& bloco);
    void CriaParcela(TDateTime vencimento, const QString& origem, double valor, double atual);
};

extern TFormSlot<TF_GerarParcelasContasPagar> F_GerarParcelasContasPagar;
