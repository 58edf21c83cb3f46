#pragma once
// TF_Recebimento_Titulo_Conversao ("Detalhes Recebimento"): the conversion of one
// customer's titles (the settlement screen's work rows) into new titles. New titles are
// keyed one by one through TF_Recebimento_Titulo_Conversao_Detalhe and stored at once;
// "&OK" records the conversion and its items when the totals agree to the cent;
// "&Cancela", or closing the window, removes the new titles again.
#include "framework/bases/C_DetailGrid2.h"
#include "framework/bases/C_Filter.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TF_Recebimento_Titulo;
class TDBGrid;
class TDBEdit;
class TDBText;
class TDBDateEdit;
class TDBMemo;
class TSpeedButton;
class TDBRadioGroup;
class TMenuItem;

class TF_Recebimento_Titulo_Conversao;

class TF_Recebimento_Titulo_Conversao_Detalhe : public TF_DetailGrid2 {
    NF_CLASS(TF_Recebimento_Titulo_Conversao_Detalhe, TF_DetailGrid2)
public:
    TF_Recebimento_Titulo_Conversao_Detalhe(TComponent* owner, TF_Recebimento_Titulo_Conversao& prompt);

    int plano_contas_unificado = 0;
    TDBText* DBText_Chave = nullptr;
    TDBEdit* DBEdit_Local = nullptr;
    TDBEdit* DBEdit_Empresa = nullptr;
    TDBEdit* DBEdit_Especie = nullptr;
    TDBText* DBText_Especie = nullptr;
    TDBEdit* DBEdit_Numero = nullptr;
    TDBEdit* DBEdit_Agente = nullptr;
    TDBText* DBText_Cliente = nullptr;
    TLabel* Label_Cliente = nullptr;
    TLabel* Label_Empenho = nullptr;
    TDBEdit* DBEdit_Empenho = nullptr;
    TDBText* DBText_Empenho = nullptr;
    TDBEdit* DBEdit_Especie_Cobranca = nullptr;
    TDBEdit* DBEdit_Banco = nullptr;
    TDBDateEdit* DBDateEdit_Emissao = nullptr;
    TDBDateEdit* AdrockDBDateTimeEdit2 = nullptr;   // initial due date
    TDBDateEdit* DBDateEdit_Vencimento = nullptr;
    TDBEdit* DBEdit_Moeda = nullptr;
    TDBEdit* DBEdit_Valor = nullptr;
    TDBEdit* DBEdit_Multa = nullptr;
    TDBEdit* DBEdit_Mora = nullptr;
    TDBEdit* DBEdit7 = nullptr;                     // discount
    TDBDateEdit* DBDateEdit4 = nullptr;             // discount date
    TDBEdit* DBEdit_Titulo_Banco = nullptr;
    TDBEdit* DBEdit_Despesas = nullptr;
    TDBMemo* DBMemo_Observacao = nullptr;
    // The names the exit steps fill in beside their codes.
    TDBText* DBText_Local = nullptr;
    TLabel* Label_Empresa = nullptr;
    TDBText* DBText_Agente = nullptr;
    TDBText* DBText_Especie_Cobranca = nullptr;
    TLabel* Label_Banco = nullptr;
    TDBText* DBText_Moeda = nullptr;
    // The look-up buttons beside the coded fields (F3 in the field presses its button).
    TSpeedButton* b_Local = nullptr;
    TSpeedButton* b_Empresa = nullptr;
    TSpeedButton* b_Especie = nullptr;
    TSpeedButton* b_Agente = nullptr;
    TSpeedButton* b_Empenho = nullptr;
    TSpeedButton* b_Especie_Cobranca = nullptr;
    TSpeedButton* b_Banco = nullptr;
    TSpeedButton* b_Moeda = nullptr;
    TDBRadioGroup* rgOrigem = nullptr;  // read-only, no items

    void FormShow(TObject* Sender) override;
    void DBEdit_LocalExit(TObject* Sender);
    void DBEdit_EmpresaExit(TObject* Sender);
    void DBEdit_AgenteExit(TObject* Sender);
    void DBEdit_Especie_CobrancaExit(TObject* Sender);
    void DBEdit_BancoExit(TObject* Sender);
    void DBEdit_MoedaExit(TObject* Sender);

    // A look-up button: the chosen value goes into its column and the field's exit runs.
    void PesquisaCampo(TSpeedButton* botao);

private:
    Variant NomeDoCodigo(const char* sql, const char* coluna) const;

public:
    void DBEdit_EspecieExit(TObject* Sender);
    void DBEdit_EmpenhoExit(TObject* Sender);
    void AdrockDBDateTimeEdit2Exit(TObject* Sender);
    void DBEdit7Enter(TObject* Sender);
    void DBDateEdit4Enter(TObject* Sender);

private:
    TF_Recebimento_Titulo_Conversao& prompt_;
};

class TF_Recebimento_Titulo_Conversao : public TFilter {
    NF_CLASS(TF_Recebimento_Titulo_Conversao, TFilter)
public:
    TF_Recebimento_Titulo_Conversao(TComponent* owner, TF_Recebimento_Titulo& tela);
    ~TF_Recebimento_Titulo_Conversao() override;

    double valor_novo_titulo = 0;
    TLabel* Label_Cliente = nullptr;
    TDBGrid* DBGrid1 = nullptr;      // origin titles
    TSpeedButton* b_exclui_origem = nullptr;
    TLabel* Label_Total_Origem = nullptr;
    TDBGrid* DBGrid2 = nullptr;      // new titles
    TSpeedButton* b_adiciona = nullptr;
    TSpeedButton* b_modifica = nullptr;
    TSpeedButton* b_exclui = nullptr;
    TSpeedButton* B_Imprime = nullptr;
    TLabel* Label_Total_Destino = nullptr;
    TMenuItem* Exclui1 = nullptr;
    TMenuItem* Adiciona1 = nullptr;
    TMenuItem* Modifica1 = nullptr;
    TMenuItem* Exclui2 = nullptr;
    TQuery Q_Titulo_Destino{kDataBase};
    TUpdateSQL Upd_Titulo_Destino;
    TDataSource DS_Titulo_Destino;
    TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe = nullptr;

    TF_Recebimento_Titulo& Tela() const { return tela_; }
    void FormShow(TObject* Sender);
    void b_exclui_origemClick(TObject* Sender);
    void b_adicionaClick(TObject* Sender);
    void b_modificaClick(TObject* Sender);
    void b_excluiClick(TObject* Sender);
    void B_ImprimeClick(TObject* Sender);
    // One-line forwarders of the grids and their pop-up menus.
    void DBGrid2DblClick(TObject*) { b_modifica->Click(); }
    void Exclui1Click(TObject*);
    void Adiciona1Click(TObject*);
    void Modifica1Click(TObject*);
    void Exclui2Click(TObject*);
    void Q_Titulo_DestinoAfterOpen(TDataSet* DataSet);
    void Total_Titulo();
    double TotalOrigem() const;
    double TotalDestino() const;
    void Q_Titulo_DestinoBeforeInsert(TDataSet* DataSet);
    void Q_Titulo_DestinoAfterInsert(TDataSet* DataSet);
    void Q_Titulo_DestinoBeforePost(TDataSet* DataSet);
    void B_OKClick(TObject* Sender) override;
    void B_CancelaClick(TObject* Sender) override;
    void Cancelar_Operacao();

private:
    TF_Recebimento_Titulo& tela_;
    bool concluida_ = false;
};
