#pragma once
// TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar: "Título a Receber Detalhe - Boleto
// Complementar" (or "... - Boleto Substituto"). The database package turns the title on
// the detail into a new title ("conversion": complementary "C" for a title with receipts,
// substitute "S" for one without) whose boleto the form then prints; the conversion can
// be undone until that boleto is stored. The title detail creates it, sets
// v_origem_processo and shows it modally.
#include "framework/dialogs/C_Consult_Form5.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <vector>

class TDateEdit;
class TDBText;
class TEdit;
class TLabel;
class TRadioGroup;
class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public TF_Consult_Form5 {
    NF_CLASS(TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar, TF_Consult_Form5)
public:
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(TComponent* owner, TF_Titulo_Receber_Novo_Detalhe& detalhe);

    TLabel* txtCliente = nullptr;
    TEdit* edtTitulo = nullptr;
    TEdit* edtContaContabil = nullptr;
    TLabel* txtDescricaoContaContabil = nullptr;
    TEdit* edtEspecieCobranca = nullptr;
    TLabel* txtDescricaoEspecieCobranca = nullptr;
    TEdit* edtBanco = nullptr;
    TLabel* txtDescricaoBanco = nullptr;
    TEdit* edtContaCorrente = nullptr;
    TLabel* txtDescricaoContaCorrente = nullptr;
    TDateEdit* edtDataVencimento = nullptr;
    TRadioGroup* cxRadioGroupValor = nullptr;  // "Aberto" (VA), "Atualizado" (VT)
    TLabel* txtValor = nullptr;
    TSpeedButton* B_Gravar = nullptr;
    TSpeedButton* btnContaContabil = nullptr;
    TSpeedButton* btnEspecieCobranca = nullptr;
    TSpeedButton* btnBanco = nullptr;
    TSpeedButton* btnContaCorrente = nullptr;

    double NewCodBanco = 0, OldCodBanco = 0;
    double v_sequencial_conta_corrente = 0;
    QString v_numero_titulo;
    QString FSQLPlugBoleto;
    QString v_origem_processo;  // "C" or "S", set by the caller

    TQuery Q_NumeroTitulo{kDataBase};
    TQuery Q_LocalizaTitulo{kDataBase};
    TQuery Q_TituloReceberGerado{kDataBase};
    TDataSource DS_TituloReceberGerado;
    TQuery Q_VerificaBoleto{kDataBase};
    TQuery Q_ParametrosPlugBoleto{kDataBase};
    TQuery Q_Obs_Banco{kDataBase};
    TQuery Q_SolicitaPlugBoleto{kDataBase};
    std::vector<TQuery*> Consultas();

    // The number of the new title: the source's next instalment, and the next again
    // while a title of that number exists for the same company, customer and species.
    QString proximoNumeroTitulo();
    // The remittance type of a title: its account's.
    QString TipoParametrizacao(double ATituloReceber);
    void habilitaQueriesPlugBoleto();
    void fechaQueriesPlugBoleto();

    void FormShow(TObject* Sender) override;
    void cxRadioGroupValorClick(TObject* Sender);
    void B_GravarClick(TObject* Sender);
    void b_imprimeClick(TObject* Sender);
    void edtBancoEnter(TObject* Sender);
    void edtBancoExit(TObject* Sender);
    // The accounts of the bank in edtBanco (of the title's local company and its branches
    // when the detail uses local companies) whose name is like the typed words; the
    // chosen row's column `colunaRetorno`, or Null.
    Variant pesquisaContaCorrente(int colunaRetorno);
    void btnContaContabilClick(TObject* Sender);
    void btnEspecieCobrancaClick(TObject* Sender);
    void btnBancoClick(TObject* Sender);
    void btnContaCorrenteClick(TObject* Sender);
    void edtContaContabilExit(TObject* Sender);
    void edtEspecieCobrancaExit(TObject* Sender);
    void edtContaCorrenteExit(TObject* Sender);
    // The new title, read-only.
    void b_detalheClick(TObject* Sender);

private:
    struct TNumeroDividido {
        QString prefixo, sufixo;
        int parcela = 1;
    };
    TNumeroDividido DivideNumero(double sequencial);
    void Grava();
    void Desfaz();
    void MostraConversao(bool convertido);
    void MostraValor();
    void LimpaConta();
    void LigaPesquisas();
    double TituloOrigem() const;
    double TituloGerado() const;
    TF_Titulo_Receber_Novo_Detalhe& detalhe_;
    TF_Titulo_Receber_Novo& titulos_;
};

// TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza: "Detalhes Título Receber", the title a
// complementary or substitute boleto created, shown read-only through the form's
// DS_TituloReceberGerado.
class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public TF_Consult_Form5 {
    NF_CLASS(TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza, TF_Consult_Form5)
public:
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(TComponent* owner, TDataSource& titulo);
};
