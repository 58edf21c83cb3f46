#pragma once
// TF_Faturamento_Impressao_Parametros: "Impressão", the prompt the billing screen shows
// before printing duplicatas or boletos. It asks for the range of load lists, the base
// date and, for boletos, the first boleto number (twice), the bank and the print type.
// One instance lives while the billing screen does (owned by the application).
//
// The caller shows or hides the boleto fields (MostraCamposBoleto), shows the prompt
// modally and, on OK, reads Romaneio_Inicial, Romaneio_Final, boleto_1, CurrencyEdit1,
// AdrockDateTimeEdit1, Metodo_Impressao ("M" dot-matrix, "L" laser) and Banco.
#include "framework/bases/C_Filter.h"
#include "platform/ui/Editors.h"

class TApplication;

class TF_Faturamento_Impressao_Parametros : public TFilter {
    NF_CLASS(TF_Faturamento_Impressao_Parametros, TFilter)
public:
    explicit TF_Faturamento_Impressao_Parametros(TApplication* app);
    ~TF_Faturamento_Impressao_Parametros() override;

    TLabel* Label1 = nullptr;                 // "Romaneio Inicial"
    TCurrencyEdit* Romaneio_Inicial = nullptr;
    TLabel* Label2 = nullptr;                 // "Romaneio Final"
    TCurrencyEdit* Romaneio_Final = nullptr;
    TLabel* Label7 = nullptr;                 // "Data Base"
    TDateEdit* AdrockDateTimeEdit1 = nullptr;
    TLabel* Label6 = nullptr;                 // "Nro. 1º Boleto"
    TCurrencyEdit* boleto_1 = nullptr;
    TLabel* Label3 = nullptr;                 // "Confirma Nro. 1º Boleto"
    TCurrencyEdit* boleto_2 = nullptr;
    TLabel* Label4 = nullptr;                 // "Banco"
    TCurrencyEdit* CurrencyEdit1 = nullptr;   // bank code
    TSpeedButton* b_banco = nullptr;          // "Pesquisa Bancos"
    TLabel* Label5 = nullptr;                 // the bank's name, "<Todos>" for none
    TRadioGroup* rgTipoImpressao = nullptr;   // "&Matricial" / "&Laser"

    QString Metodo_Impressao = QStringLiteral("M");
    double Banco = 0;

    // Shows the boleto fields (boletos) or hides them (duplicatas).
    void MostraCamposBoleto(bool mostra);
    bool CamposBoletoVisiveis() const;

    void FormShow(TObject* Sender);
    void B_OKClick(TObject* Sender) override;
    void B_CancelaClick(TObject* Sender) override;
    void rgTipoImpressaoClick(TObject* Sender);
    void b_bancoClick(TObject* Sender);
    void CurrencyEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void CurrencyEdit1Exit(TObject* Sender);
    void Romaneio_FinalExit(TObject* Sender);
};

// The prompt's single instance (set while it lives).
extern TFormSlot<TF_Faturamento_Impressao_Parametros> F_Faturamento_Impressao_Parametros;
