#pragma once
// TF_Fretes_CTRC_Titulo: "Informações para o Título", the data of the titles the freight
// package generates for a freight bill: the payable side (a payable title, or the
// purchase invoice of an affiliated freight) and the receivable side. Which panels show
// follows the freight's case; the cargo nature may fix accounts and cost objects. OK
// copies the data into the browser's title fields.
#include "shipping/freight/U_Fretes_CTRC_Regras.h"
#include "framework/bases/C_Filter.h"
#include "platform/db/Query.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

class TF_Fretes_CTRC;

class TF_Fretes_CTRC_Titulo : public TFilter {
    NF_CLASS(TF_Fretes_CTRC_Titulo, TFilter)
public:
    TF_Fretes_CTRC_Titulo(TF_Fretes_CTRC& fretes, const FreteCTRC::CasoTitulo& caso);
    ~TF_Fretes_CTRC_Titulo() override;

    int plano_contas_unificado = 0;

    TQuery Q_Parametro_Receber{kDataBase}; // :codigo_empresa
    TQuery Q_FreteCTRC{kDataBase};         // :id_frete_ctrc
    TQuery Q_NaturezaCarga{kDataBase};     // :id_natureza_carga
    TQuery Q_ContaContabil{kDataBase};     // :codigo_empenho, :codigo_empresa
    TQuery Q_Empenho{kDataBase};           // :codigo_empenho
    TQuery Q_EmpenhoUnificado{kDataBase};  // :codigo_empenho, :codigo_empresa

    TGroupBox* gb_Pagar = nullptr;          // "Título a Pagar" / "Nota de Entrada"
    TEdit* ed_ObjetoCustoPagar = nullptr;
    TSpeedButton* b_ObjetoCustoPagar = nullptr;
    TLabel* l_ObjetoCustoPagar = nullptr;
    TMemo* m_ObservacaoPagar = nullptr;
    TLabel* lb_VencimentoPagar = nullptr;
    TDateEdit* ed_VencimentoPagar = nullptr;
    TEdit* ed_EmpenhoPagar = nullptr;
    TSpeedButton* b_EmpenhoPagar = nullptr;
    TLabel* l_EmpenhoPagar = nullptr;
    TGroupBox* gb_Receber = nullptr;        // "Título a Receber"
    TEdit* ed_ObjetoCustoReceber = nullptr;
    TSpeedButton* b_ObjetoCustoReceber = nullptr;
    TLabel* l_ObjetoCustoReceber = nullptr;
    TEdit* ed_Especie = nullptr;
    TSpeedButton* b_Especie = nullptr;
    TLabel* l_Especie = nullptr;
    TDateEdit* ed_VencimentoReceber = nullptr;
    TMemo* m_ObservacaoReceber = nullptr;
    TLabel* lb_EmpenhoReceber = nullptr;    // "Conta Contábil" or "Empenho"
    TEdit* ed_EmpenhoReceber = nullptr;
    TSpeedButton* b_EmpenhoReceber = nullptr;
    TLabel* l_EmpenhoReceber = nullptr;

    void FormShow(TObject* Sender);
    void B_OKClick(TObject* Sender) override;
    void B_CancelaClick(TObject* Sender) override;

    // Field exits; kind 'P' is the payable side, 'R' the receivable.
    void ObjetoCustoExit(char lado);
    void EspecieExit();
    void EmpenhoExit(char lado);
    // The ledger account of an account decides whether the side takes a cost object.
    void VerificaContaContabil(char lado, const QString& empenho);
    void VencimentoExit(TDateEdit* campo);

    // Look-ups (also F3 in the code fields) and their statements.
    void PesquisaObjetoCusto(char lado);
    void PesquisaEspecie();
    void PesquisaEmpenho(char lado);
    static QString SqlObjetoCusto(bool daConta);
    static QString SqlEspecie();
    static QString SqlEmpenho(bool unificado);

private:
    struct Lado {
        TEdit* ObjetoCusto;
        TSpeedButton* BotaoObjetoCusto;
        TLabel* DescricaoObjetoCusto;
        TEdit* Empenho;
        TSpeedButton* BotaoEmpenho;
        TLabel* DescricaoEmpenho;
        bool ObjetoFixo = false; // the cargo nature fixes the cost object
    };
    Lado& DoLado(char lado) { return lado == 'P' ? pagar_ : receber_; }
    void AplicaParametros();
    void AplicaNatureza();
    void AplicaLayout();
    TF_Fretes_CTRC& fretes_;
    FreteCTRC::CasoTitulo caso_;
    Lado pagar_{}, receber_{};
};

extern TFormSlot<TF_Fretes_CTRC_Titulo> F_Fretes_CTRC_Titulo;
