#pragma once
// TF_Recebimento_Titulo_Banco ("Recebimento Título"): the bank settlement prompt. On the
// settlement screen's work rows it takes the bank account, history, movement species,
// document and date, lets the user change or drop a title's row, and on "&OK" writes
// one bank movement for the sum of the net amounts and one settlement row per title,
// as one unit of work (inside the goods-return wizard's transaction when one is open,
// which it then leaves to the wizard).
#include "framework/bases/C_Filter.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Banco_Detalhe;
class TEdit;
class TDateEdit;
class TDBGrid;
class TMenuItem;

class TF_Recebimento_Titulo_Banco : public TFilter {
    NF_CLASS(TF_Recebimento_Titulo_Banco, TFilter)
public:
    TF_Recebimento_Titulo_Banco(TComponent* owner, TF_Recebimento_Titulo& tela);
    ~TF_Recebimento_Titulo_Banco() override;

    double seq_conta = 0;
    double seq_movimento_bancario = 0;
    QString operacao;

    TEdit* Edit3 = nullptr;        // account number
    TSpeedButton* b_conta = nullptr;
    TLabel* Label_Conta = nullptr;
    TLabel* Label_Banco = nullptr;
    TLabel* Label_Agencia = nullptr;
    TEdit* Edit5 = nullptr;        // history
    TSpeedButton* b_historico = nullptr;
    TLabel* Label_Historico = nullptr;
    TEdit* Edit6 = nullptr;        // movement species
    TSpeedButton* b_especie = nullptr;
    TEdit* Edit7 = nullptr;        // document
    TDateEdit* DateEdit1 = nullptr;
    TLabel* Label9 = nullptr;      // total
    TLabel* Label14 = nullptr;     // index description
    TDBGrid* DBGrid1 = nullptr;
    TSpeedButton* b_modifica = nullptr;
    TSpeedButton* b_exclui = nullptr;
    TMenuItem* Modifica1 = nullptr;
    TMenuItem* Exclui1 = nullptr;
    TQuery Q_Work_Recebimento{kDataBase};
    TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe = nullptr;

    void FormShow(TObject* Sender);
    // The checks: `usuario` when the user triggered them (a refusal then shows its message).
    void Edit3Exit(bool usuario);
    void Edit5Exit(bool usuario);
    void Edit7Exit(bool usuario);
    void b_contaClick(TObject* Sender);
    void b_historicoClick(TObject* Sender);
    void b_especieClick(TObject* Sender);
    void b_modificaClick(TObject* Sender);
    void b_excluiClick(TObject* Sender);
    // One-line forwarders of the grid, its pop-up menu and F3 in the coded fields.
    void DBGrid1DblClick(TObject*) { b_modifica->Click(); }
    void Modifica1Click(TObject*) { b_modifica->Click(); }
    void Exclui1Click(TObject*);
    void Edit3KeyDown(TObject*, Word& Key, TShiftState);
    void Edit5KeyDown(TObject*, Word& Key, TShiftState);
    void Edit6KeyDown(TObject*, Word& Key, TShiftState);
    void B_OKClick(TObject* Sender) override;
    void B_CancelaClick(TObject* Sender) override;
    // The sum of the net amounts of the work rows.
    double TotalLiquido();
    void MostraTotal();

private:
    bool NumeracaoSequencial() const;
    void GravaMovimento(double total);
    void GravaRecebimentos(double movimento);
    TF_Recebimento_Titulo& tela_;
};
