#pragma once
// TF_Nota_Faturada_Detalhe_Impressao: the boleto printing window of a load list's
// invoices. The caller creates it as an application form, sets Empresa, closes and
// (for a butcher or distribution load list) replaces the text of Q_Nota with that of
// Q_NotaMarchant, opens Q_Nota (romaneio) and Q_Indice (sequencial_romaneio, nota "F",
// sequencial_nota_saida 0), sets the date box, shows it modally and releases it.
// At show it takes the company's laser setting, selects every invoice and takes the
// bank of the first one. "&Imprimir" prints the boletos of the selected invoices on the
// dot-matrix printer through the routine of their bank; "Impressão a &Laser" numbers
// each title (its range checked first) and prints it on the boleto component, or
// through the optional boleto component of accounts that use it.
#include "finance/boleto/ComponenteBoleto.h"
#include "finance/boleto/gbCobranca.h"
#include "framework/bases/C_BaseTela.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/print/RDprint.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "shell/routines/U_NORVA_BD.h"
#include <memory>
#include <vector>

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
    TQuery Q_Nota{kDataBase};
    TQuery Q_NotaMarchant{kDataBase};
    TQuery Q_Indice{kDataBase};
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
    TSpeedButton* b_banco = nullptr;      // "Pesquisa Bancos" (also F3 in the bank)
    // The dot-matrix boletos of the selected invoices.
    TQuery Q_Impressao_Boleto{kDataBase};
    TRDprint RDprint;

    // Read at show.
    bool ImprimeLaser = false;
    double Banco = 0;
    QString Calculo_Mora, Calculo_Multa, Metodo_Faturamento, RamoAtividade;
    QString clausula_in;                  // the selected invoices, other branches
    QString sql_impressao_boleto;         // the dot-matrix statement as designed
    double banco = 0;                     // the bank whose routine prints

    // The laser boletos: the titles of the selected invoices (key 0) for the bank, and
    // what each title looks up before it is filled.
    TQuery Q_Impressao_Boleto_Laser{kDataBase};
    TQuery Q_AgenciaBoleto{kDataBase};       // :SEQUENCIAL_CONTA_CORRENTE, :SEQ_CONTA_CORRESPONDENTE
    TQuery Q_DadosCedente{kDataBase};        // :EMPRESA
    TQuery Q_Parametros{kDataBase};          // :CODIGO_EMPRESA (sales parameters)
    TQuery Q_ParametrosFinanceiro{kDataBase}; // :CODIGO_EMPRESA
    TQuery Q_Observacao_Banco{kDataBase};    // :BANCO, :SEQUENCIAL_CONTA_CORRENTE
    QString sql_boleto_laser;             // the laser statement as designed
    TgbTitulo gbBoleto;                   // the boleto of the title being printed
    // The title being printed.
    QString NumeroBoletoTitulo;
    double Seq_Titulo = 0, Codigo_Banco = 0;
    Variant Banco_Correspondente, conta_correspondente;
    double banco_NN = 0, sequencial_conta = 0; // the bank and account whose range is checked
    // The optional boleto component and its image folder.
    std::unique_ptr<IComponenteBoleto> CobreBemX;
    QString CaminhoExe;

    void FormShow(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void CurrencyEdit1Exit(TObject* Sender);
    void b_bancoClick(TObject* Sender);
    void b_imprimirClick(TObject* Sender);
    void b_laserClick(TObject* Sender);
    // The range guard the billing screen's printing uses: warns about a used-up or
    // nearly used-up range and answers whether the next number lies beyond it.
    static bool AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente);
    // Has the database give the current title its bank number, in a transaction of its
    // own when none is open, and reads it back.
    QString GeraNossoNumero();

private:
    double EmpresaDaJanela() const;
    bool Frigorifico() const;
    // The selected invoices under key 0, and into clausula_in for the other branches.
    // Returns the bank of the grid's last row, whose routine prints the boletos.
    double ColocaNotasSelecionadas();
    void ExigeSelecao();
    void PrimeiroNumeroBoleto();
    void AbreBoletosLaser();
    void AbreDadosTitulo();
    QString ObservacaoTitulo();
    void ImprimeTituloLaser();
    void PreencheBoletoTitulo();
    void ImprimeCobreBemX();
};
