#pragma once
// TF_Recebimento_Titulo_Cheque ("Detalhes Recebimento"): the cheque settlement prompt. The
// user keys the pre-dated cheques received (one only when several titles are settled),
// may change or drop a title's row, and "&OK" ties every title to every cheque once the
// two totals agree to the cent. The account typed here goes into each new cheque.
#include "framework/bases/C_Filter.h"

class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Banco_Detalhe;
class TF_Recebimento_Titulo_Cheque_Detalhe;
class TEdit;
class TDBGrid;
class TMenuItem;

// Whether two amounts agree as the user reads them (",##0.00").
bool ValoresIguais(double a, double b);

class TF_Recebimento_Titulo_Cheque : public TFilter {
    NF_CLASS(TF_Recebimento_Titulo_Cheque, TFilter)
public:
    TF_Recebimento_Titulo_Cheque(TComponent* owner, TF_Recebimento_Titulo& tela);
    ~TF_Recebimento_Titulo_Cheque() override;

    QString operacao;
    QString operacao_cheque;
    double seq_conta = 0;

    TEdit* Edit3 = nullptr;         // the account the cheques go into
    TSpeedButton* b_conta = nullptr;
    TLabel* Label_Conta = nullptr;
    TLabel* Label_Banco = nullptr;
    TLabel* Label_Agencia = nullptr;
    TDBGrid* DBGrid1 = nullptr;     // titles
    TSpeedButton* b_modifica = nullptr;
    TSpeedButton* b_exclui = nullptr;
    TLabel* Label_Total = nullptr;
    TDBGrid* DBGrid2 = nullptr;     // cheques
    TSpeedButton* SpeedButton1 = nullptr;   // "Adiciona"
    TSpeedButton* SpeedButton2 = nullptr;   // "Modifica"
    TSpeedButton* SpeedButton3 = nullptr;   // "Exclui"
    TLabel* Label_Total_Cheque = nullptr;
    TMenuItem* Modifica1 = nullptr;
    TMenuItem* Exclui1 = nullptr;
    TMenuItem* Adiciona1 = nullptr;
    TMenuItem* Modifica2 = nullptr;
    TMenuItem* Exclui2 = nullptr;
    TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe = nullptr;
    TF_Recebimento_Titulo_Cheque_Detalhe* F_Recebimento_Titulo_Cheque_Detalhe = nullptr;

    void FormShow(TObject* Sender);
    void Edit3Exit(bool usuario);
    void b_contaClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void b_modificaClick(TObject* Sender);
    void b_excluiClick(TObject* Sender);
    void Valor_Total_Cheque();
    // One-line forwarders of the grids, their pop-up menus and F3 in "Conta".
    void DBGrid1DblClick(TObject*) { b_modifica->Click(); }
    void Modifica1Click(TObject*) { b_modifica->Click(); }
    void Exclui1Click(TObject*);
    void DBGrid2DblClick(TObject*) { SpeedButton2->Click(); }
    void Modifica2Click(TObject*) { SpeedButton2->Click(); }
    void Adiciona1Click(TObject*);
    void Exclui2Click(TObject*);
    void Edit3KeyDown(TObject*, Word& Key, TShiftState);
    void B_OKClick(TObject* Sender) override;
    void B_CancelaClick(TObject* Sender) override;
    void Cancelar_Operacao();
    // The work rows' net total and count, and the cheques' total.
    double TotalTitulos() const;
    int QuantidadeTitulos() const;
    double TotalCheques() const;

private:
    void RegraAdiciona();
    void MostraTotais();
    TF_Recebimento_Titulo& tela_;
};
