#pragma once
// TF_Nota_Faturada_Detalhe_Impressao: the boleto printing window of a load list's
// invoices. The caller creates it as an application form, sets Empresa, closes and
// (for a butcher or distribution load list) replaces the text of Q_Nota with that of
// Q_NotaMarchant, opens Q_Nota (romaneio) and Q_Indice (sequencial_romaneio, nota "F",
// sequencial_nota_saida 0), sets the date box, shows it modally and releases it.
// At show it takes the company's laser setting, selects every invoice and takes the
// bank of the first one. "&Imprimir" prints the boletos of the selected invoices on the
// dot-matrix printer through the bank's routine; "Impressão a &Laser" numbers and
// prints them through the boleto worker's laser print.
#include "framework/bases/C_BaseTela.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/print/RDprint.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"

class TApplication;
class TCheckBox;
class TCurrencyEdit;

namespace U_Nota_Faturada_Detalhe_Impressao {
// The bank's boleto routine cannot be called; answered by the window's warning.
class ErroCarregandoDll : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "ErroCarregandoDll"; }
};
} // namespace U_Nota_Faturada_Detalhe_Impressao

class TF_Nota_Faturada_Detalhe_Impressao : public TForm {
    NF_CLASS(TF_Nota_Faturada_Detalhe_Impressao, TForm)
public:
    explicit TF_Nota_Faturada_Detalhe_Impressao(TApplication* app);
    ~TF_Nota_Faturada_Detalhe_Impressao() override;

    double Empresa = 0;        // the invoices' company; 0: the current company
    TQuery Q_Nota{QStringLiteral("Data_Base")};
    TQuery Q_NotaMarchant{QStringLiteral("Data_Base")};
    TQuery Q_Indice{QStringLiteral("Data_Base")};
    TDataSource* DS_Nota = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    TLabel* Label1 = nullptr;  // "Data Base"
    TDateEdit* AdrockDateTimeEdit1 = nullptr;
    TSpeedButton* b_imprimir = nullptr;
    TSpeedButton* b_laser = nullptr;      // "Impressão a &Laser"
    TSpeedButton* b_sair = nullptr;
    TCheckBox* CheckBox1 = nullptr;       // "Selecionar Todos"
    TCurrencyEdit* CurrencyEdit1 = nullptr;  // the bank (0: every bank)
    TLabel* Label3 = nullptr;             // the bank's name, "<Todos>" for 0
    TCurrencyEdit* boleto_1 = nullptr;    // "Nro. 1º Boleto"
    TCurrencyEdit* boleto_2 = nullptr;    // "Confirme Nro. 1º Boleto"
    // The dot-matrix boletos of the selected invoices.
    TQuery Q_Impressao_Boleto{QStringLiteral("Data_Base")};
    TRDprint RDprint;

    // Read at show.
    bool ImprimeLaser = false;
    double Banco = 0;
    QString Calculo_Mora, Calculo_Multa, Metodo_Faturamento, RamoAtividade;
    QString clausula_in;                  // the selected invoices, other branches
    QString sql_impressao_boleto;         // the dot-matrix statement as designed
    double banco = 0;                     // the bank whose routine prints

    void FormShow(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void CurrencyEdit1Exit(TObject* Sender);
    void b_imprimirClick(TObject* Sender);
    void b_laserClick(TObject* Sender);

private:
    double EmpresaDaJanela() const;
    bool Frigorifico() const;
    // The selected invoices (of bank soBanco unless 0) under key `chave`, and into
    // clausula_in for the other branches; banco ends as the last row's bank.
    void ColocaNotasSelecionadas(int chave, double soBanco);
    void PrimeiroNumeroBoleto();
};
