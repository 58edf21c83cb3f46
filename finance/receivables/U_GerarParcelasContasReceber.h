#pragma once
// TF_GerarParcelasContasReceber: "Gerar Parcelas Contas Receber", further instalments of
// the title the titles list holds as its current row. Every instalment is a copy of that
// title with its own key, number and due date and the full value (in contract mode the
// count times the value must equal the contract's value). The title window creates one
// and shows it from "G&erar Parcelas"; one run is one transaction.
#include "framework/bases/C_Form.h"
#include "platform/core/Variant.h"
#include "platform/ui/StdCtrls.h"

class TF_Titulo_Receber_Novo_Detalhe;
class TQuery;
class TRadioGroup;
class TButton;

// The instalment part of a title number after the company's separator: the number's
// "/" read as "-" and its "-" as the separator; the prefix before the first separator,
// the instalment between the first and the second (or to the end), trimmed, "1" when
// empty; no separator at all reads the whole number as the instalment.
struct TNumeroParcela {
    QString prefixo, parcela, sufixo;
    // The counter of the first new instalment: the instalment plus one, 1 when it is not
    // a whole number.
    int ProximoContador() const;
};
TNumeroParcela DivideNumeroParcela(const QString& numero, const QString& separador);

class TF_GerarParcelasContasReceber : public TF_Single_Form {
    NF_CLASS(TF_GerarParcelasContasReceber, TF_Single_Form)
public:
    explicit TF_GerarParcelasContasReceber(TF_Titulo_Receber_Novo_Detalhe& detalhe);
    ~TF_GerarParcelasContasReceber() override;

    TEdit* Edit1 = nullptr;                 // "Parcelas"
    TRadioGroup* AdrockRadioGroup1 = nullptr; // "Prazo": 0 "Fixo", 1 "Projeção Dias"
    TEdit* Edit2 = nullptr;                 // days between instalments
    TLabel* Label3 = nullptr;               // the original due date (with "Fixo")
    TLabel* Label4 = nullptr;               // "Valor Parcela"
    TLabel* Label7 = nullptr;               // the title's value
    TLabel* Label6 = nullptr;               // "Valor Contrato" (contract mode)
    TLabel* DBText1 = nullptr;              // the contract's value
    TLabel* Label5 = nullptr;               // "Valor Total Parcela"
    TLabel* Label8 = nullptr;               // count x value
    TButton* B_OK = nullptr;

    // The contract's value, given by the contract screen in contract mode.
    double valor_contrato = 0;
    double v_new_sequencial = 0;            // key of the last instalment created
    QString v_numero_titulo;

    void B_OKClick(TObject* Sender);
    void Edit1Exit(TObject* Sender);
    void AdrockRadioGroup1Click(TObject* Sender);
    void FormShow(TObject* Sender) override;

    // The statements of the run, for the checks on the stand-in.
    static std::vector<std::pair<QString, QString>> Instrucoes();

private:
    bool ModoContrato() const;
    int QuantidadeDigitada();
    void CriaParcela(TQuery& origem, int contador, const QString& prefixo, const QString& vencimento);
    TF_Titulo_Receber_Novo_Detalhe& detalhe_;
};
