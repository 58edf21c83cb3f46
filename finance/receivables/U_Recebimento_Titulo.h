#pragma once
// TF_Recebimento_Titulo: "Liquidação de Títulos", the settlement screen of receivable
// titles. On "Títulos Pendentes" the user finds open titles (by key, number, customer,
// period, bar code or agent), picks a settlement type and settles them: cash, payroll
// and cancellation types here, one title at a time; bank, cheque and conversion types
// through their prompts, which read the work rows of Q_Recebimento_Titulo.
//
// Work rows live in WORK_RECEBIMENTO, a table of the connected user's own schema that
// every creation of the screen drops and creates again and every settlement empties; so
// one settlement screen at a time per database user.
//
// Returns mode: the goods-return wizard creates the screen, sets `devolucao` (and
// `devolucao_integral` for an integral return), `sql_titulos_devolucao` (its open-titles
// text: the same columns, :LOCAL 0 for every local company) and the customer through
// PreparaDevolucao, shows it modally and releases it. Every write then stays inside the
// wizard's open transaction: no form of this screen commits or rolls back a
// transaction it did not start.
#include "framework/bases/C_Form.h"
#include "platform/core/Component.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <functional>
#include <vector>

class TPageControl;
class TTabSheet;
class TDBLookupComboBox;
class TDateEdit;
class TComboBox;
class TEdit;
class TcxSpinEdit;
class TDBGrid;
class TButton;

// The proposal of one work row: what the title and the company's parameters give for
// the gross and net amounts, the additions, the discounts and their account numbers.
struct TTituloBaixa {
    double valor_aberto = 0, valor_atualizado = 0, valor_multa = 0, valor_mora = 0;
    double dias_atraso = 0, desconto = 0, abatimento = 0;
    TDateTime data_desconto;   // 0 when the title has no discount date
};
struct TParametrosBaixa {
    Variant conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2;   // account numbers
    bool acrescimo1_multa = false, acrescimo1_mora = false, acrescimo2_multa = false, acrescimo2_mora = false;
    bool desconto1_desconto_ate = false, desconto2_desconto_ate = false;
    bool desconto1_abatimento = false, desconto2_abatimento = false;
};
struct TPropostaBaixa {
    double valor_bruto = 0, valor_liquido = 0, acrescimo1 = 0, acrescimo2 = 0, desconto1 = 0, desconto2 = 0;
    Variant conta_ca1 = Null, conta_ca2 = Null, conta_cd1 = Null, conta_cd2 = Null;
};
// Integral returns settle at zero, with no accounts.
TPropostaBaixa PropoeBaixa(const TTituloBaixa& titulo, const TParametrosBaixa& parametros, TDateTime data_base, bool zerada);

// What a settled row of the settled list is, read from its keys.
enum class TTipoLiquidado { Nenhum, Direto, Banco, Cheque, Conversao };
TTipoLiquidado TipoDoLiquidado(double titulo, double movimento, double cheque, double recebimento_fatura);
// The work query's text over a settled row of a kind whose accounts may change (empty
// for the others).
QString SQLModificaLiquidado(TTipoLiquidado tipo);

class TF_Recebimento_Titulo : public TF_Single_Form {
    NF_CLASS(TF_Recebimento_Titulo, TF_Single_Form)
public:
    explicit TF_Recebimento_Titulo(TComponent* owner = nullptr);
    ~TF_Recebimento_Titulo() override;

    // ---- state ----
    QString sql_anterior;          // design text of Q_Recebimento_Titulo
    QString sql_anterior_titulo;   // design text of Q_Titulo_Aberto
    QString sql_anterior_cheque;   // design text of Q_Cheque_Pre
    QString clausula_in_titulo;    // the keys gathered by the searches, comma-separated
    TDateTime v_data_base;
    QString v_tipo_baixa;
    double v_total_cheques_inserido = 0;
    int permite_cancelar = 0;
    bool devolucao = false;
    bool devolucao_integral = false;
    QString sql_titulos_devolucao; // returns mode: the wizard's open-titles text
    bool pesquisou = false;        // a search opened the open-titles list at least once

    // ---- data ----
    TQuery Q_Local{kDataBase};
    TQuery Q_Empresa{kDataBase};
    TQuery Q_Titulo_Aberto{kDataBase};
    TQuery Q_Recebimento_Titulo{kDataBase};
    TUpdateSQL Upd_Recebimento_Titulo;
    // The work query pointed at a settled row to change its accounts (bank, cheque, direct).
    TUpdateSQL Upd_Recebimento_Titulo2, Upd_Recebimento_Titulo3, Upd_Recebimento_Titulo4;
    TQuery Q_Movimento{kDataBase};
    TUpdateSQL Upd_Movimento;
    TQuery Q_Cheque_Pre{kDataBase};
    TUpdateSQL UpdateSQL3;
    TDataSource DS_Local, DS_Empresa, DS_Titulo_Aberto, DS_Recebimento_Titulo, DS_Cheque_Pre;
    // The settled tab.
    TQuery Q_Tipo_Baixa{kDataBase};
    TQuery Q_Baixa{kDataBase};
    TQuery Q_Recebimento{kDataBase};
    TQuery Q_Recebimento_Titulo_Cheque{kDataBase};
    TQuery Q_Recebimento_Fatura{kDataBase};
    TQuery Q_Recebimento_Conversao{kDataBase};
    TQuery Q_Soma_Liquido{kDataBase};
    TDataSource DS_Tipo_Baixa, DS_Baixa, DS_Detalhe;
    // While the cheque prompt is open: the key of the bank account it accepted (it
    // raises its own refusal when the account is not valid). Empty otherwise.
    std::function<Variant()> ContaChequeAtual;

    // ---- controls ----
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;   // "Títulos Pendentes"
    TTabSheet* TabSheet2 = nullptr;   // "Títulos Liquidados"
    TDBLookupComboBox* DBLookupComboBox1 = nullptr;   // "Local"
    TDBLookupComboBox* DBLookupComboBox3 = nullptr;   // "Empresa"
    TDateEdit* DataBase = nullptr;
    TComboBox* ComboBox1 = nullptr;                   // "Critério"
    TEdit* Edit1 = nullptr;                           // key
    TEdit* Edit4 = nullptr;                           // number or bar code
    TEdit* Edit2 = nullptr;                           // customer or agent code
    TSpeedButton* b_cliente = nullptr;
    TLabel* Label2 = nullptr;                         // customer or agent name
    TcxSpinEdit* Edit_Mes = nullptr;
    TLabel* Label_Mes = nullptr;
    TDateEdit* DateEdit1 = nullptr;
    TDateEdit* DateEdit2 = nullptr;
    TSpeedButton* b_executa = nullptr;
    TSpeedButton* b_detalhes = nullptr;
    TSpeedButton* B_Imprime = nullptr;
    TEdit* Edit3 = nullptr;                           // settlement type code
    TSpeedButton* b_tipobaixa = nullptr;
    TLabel* Label4 = nullptr;                         // settlement type description
    TSpeedButton* b_baixar = nullptr;
    TDBGrid* DBGrid3 = nullptr;                       // the open titles
    TDateEdit* AdrockDateTimeEdit1 = nullptr;         // settled period
    TDateEdit* AdrockDateTimeEdit2 = nullptr;
    TDBLookupComboBox* DBLookupComboBox2 = nullptr;   // settled type
    TSpeedButton* SpeedButton1 = nullptr;             // settled search
    TDBGrid* DBGrid1 = nullptr;                       // settlements
    TLabel* Label_Quantidade = nullptr;
    TLabel* Label_Valor_Total = nullptr;
    TSpeedButton* b_cancelar = nullptr;
    TDBGrid* DBGrid2 = nullptr;                       // titles of the current settlement
    TSpeedButton* SpeedButton2 = nullptr;             // takes one title out of a bank movement
    TSpeedButton* b_modifica = nullptr;

    // ---- returns mode ----
    // Lays the search out for one customer as the wizard needs it (before showing).
    void PreparaDevolucao(double codigo_cliente, const QString& nome_cliente);

    // ---- flow ----
    void FormShow(TObject* Sender) override;
    void ComboBox1Change(TObject* Sender);
    void Edit1Exit(TObject* Sender);
    void Edit4Exit(TObject* Sender);
    void Edit2Exit(TObject* Sender);
    void b_clienteClick(TObject* Sender);
    void b_executaClick(TObject* Sender);
    void DataBaseEnter(TObject* Sender);
    void DataBaseExit(TObject* Sender);
    void DBLookupComboBox1CloseUp(TObject* Sender);
    void DBLookupComboBox1Exit(TObject* Sender);
    void Reativa_Sql();
    // The local company of a settlement: "Local", or in returns mode the open title's.
    double EmpresaLocal() const;
    // The company of the "Local" list's current row, which the settlement prompts and the
    // row editor check their accounts and switches against; in returns mode the list
    // stands on its row 0.
    double EmpresaListaLocal() const;
    // Turns the four account numbers of the current work row into account codes.
    void ResolveContas(TDataSet& linha);

    // ---- cheque and bank-movement rows ----
    void Q_Cheque_PreBeforeInsert(TDataSet* DataSet);
    void Q_Cheque_PreNewRecord(TDataSet* DataSet);
    void Q_Cheque_PreBeforePost(TDataSet* DataSet);
    // A column of the current work row (Null while there is none).
    Variant ValorTrabalho(const QString& campo) const;

    // ---- the settled tab ----
    void PageControl1Change(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void Q_BaixaAfterOpen(TDataSet* DataSet);
    void Q_BaixaAfterScroll(TDataSet* DataSet);
    TTipoLiquidado TipoLiquidadoAtual() const;
    // The detail query of the current settled row's kind (nullptr when none).
    TQuery* DetalheAtual();
    void B_ImprimeClick(TObject* Sender);
    void b_cancelarClick(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void b_modificaClick(TObject* Sender);

    // ---- settling ----
    void Edit3Exit(TObject* Sender);
    void b_tipobaixaClick(TObject* Sender);
    void b_baixarClick(TObject* Sender);
    // The type check: false when the action stops (the message, when any, was shown).
    bool VerificaTipoBaixa();

private:
    void Monta();
    void MontaMovimentos();
    void MontaLiquidados();
    void MontaModificacao();
    void RecarregaLiquidados();
    void LigaEventos();
    void CriaTabelaTrabalho();
    void AbreTitulosPorChave();
    void AdicionaChave(double chave);
    void DefineParametrosBusca(TQuery& q);
    // Settling, in named steps.
    void MarcaSelecionadosChave1();
    void VerificaEspecieCobranca();
    TParametrosBaixa LeParametrosBaixa();
    void InsereLinhaTrabalho(const TParametrosBaixa& parametros, bool zerada);
    std::vector<double> ConstroiLinhasTrabalho(const TParametrosBaixa& parametros);
    void FiltraLinhasTrabalho(const std::vector<double>& titulos);
    void EntregaBaixaDireta();
    void EntregaBaixaBanco(const std::vector<double>& titulos, double total);
    void EntregaBaixaCheque();
    void EntregaBaixaConversao();
    void GravaRecebimentoFatura();
    bool Multipla() const;
};

extern TFormSlot<TF_Recebimento_Titulo> F_Recebimento_Titulo;
