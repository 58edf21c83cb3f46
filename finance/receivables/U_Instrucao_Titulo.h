#pragma once
// TF_Instrucao_Titulo ("Instruções"): one bank charging instruction given to many open
// receivable titles at once. The user picks the instruction (and, for one that changes
// the charging species, the species and an account of its bank), marks titles, adds
// them to the instruction list and confirms: every listed row becomes one row of
// NORVA_FIN.INSTRUCAO_TITULO.
//
// Return mode (`devolucao`): the goods-return wizard creates the screen (owner: itself)
// into the slot F_Instrucao_Titulo, sets `devolucao` and `dadosDevolucao`, replaces the
// title query's text with its query of the returned order's titles (parameter
// SEQUENCIAL_PEDIDO), disables the company box, the period check, the field and
// operator boxes and the search buttons, presets the instruction edit and label, shows
// the screen modally and releases it. The screen then writes inside the wizard's
// transaction and neither commits nor rolls it back.
#include "finance/receivables/U_DadosDevolucao.h"
#include "framework/bases/C_Form.h"
#include "platform/core/Component.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <memory>
#include <vector>

class TF_Instrucao_Titulo_Detalhe;
class TEdit;
class TLabel;
class TPanel;
class TCheckBox;
class TComboBox;
class TRadioGroup;
class TDBGrid;
class TColumn;
class TButton;
class TDBLookupComboBox;
class TcxDateEdit;
class TMenuItem;

// One bank account with its branch and bank, as the species change needs it.
class TContaCorrente {
public:
    double sequencialContaCorrente = 0;
    double numeroConta = 0;
    double codigoBanco = 0;
    QString descricaoConta;
    QString nomeBanco;
    QString codigoAgencia;
    QString nomeAgencia;
    // Reads the account, its branch and its bank; no row clears everything.
    void carregaDados(double sequencialContaCorrente);
    void limpaDados();
    double getSequencialContaCorrente() const { return sequencialContaCorrente; }
};

class TF_Instrucao_Titulo : public TF_Single_Form {
    NF_CLASS(TF_Instrucao_Titulo, TF_Single_Form)
public:
    explicit TF_Instrucao_Titulo(TComponent* owner);
    ~TF_Instrucao_Titulo() override;

    // ---- state ----
    bool devolucao = false;
    IDadosDevolucao* dadosDevolucao = nullptr;   // return mode: the return's data (the wizard's)
    double valor_total = 0;
    QString sql_anterior_titulo;
    QString sql_apos_pesquisa;
    QString sql_apos_pesquisa2;
    QString filtro_pesquisar_incluir;
    std::unique_ptr<TContaCorrente> contaCorrenteSelecionada;
    // Keys of the instruction rows this screen wrote in return mode since it was shown.
    std::vector<double> instrucoesGravadas;

    // ---- data ----
    TQuery Q_Titulo{kDataBase};     // the title list
    TDataSource DS_Titulo;
    TQuery Q_Auxiliar{kDataBase};   // search and include
    TQuery Q_Empresa{kDataBase};
    TDataSource DS_Empresa;
    TQuery Q_Parametros{kDataBase}; // NORVA_FIN.PARAMETROS of the current company
    TQuery Q_ParametrosDevolucao{kDataBase}; // return mode: the return instruction codes
    TMemTable Q_Instrucao;                              // the instruction list
    TDataSource DS_Instrucao;

    // ---- controls ----
    TEdit* edInstrucao = nullptr;
    TSpeedButton* b_instrucao = nullptr;
    TLabel* lbInstrucao = nullptr;
    TEdit* edEspecie = nullptr;                // charging species
    TSpeedButton* b_especie = nullptr;
    TLabel* lbEspecie = nullptr;
    TPanel* pnlConta = nullptr;                // bank account of a species change
    TEdit* edEmpresaLocal = nullptr;
    TSpeedButton* b_empresa_local = nullptr;
    TLabel* lbEmpresaLocal = nullptr;
    TEdit* edConta = nullptr;
    TSpeedButton* b_conta = nullptr;
    TLabel* lbConta = nullptr;
    TLabel* lbBanco = nullptr;
    TLabel* lbAgencia = nullptr;
    TDBLookupComboBox* cbEmpresa = nullptr;
    TCheckBox* ckPeriodo = nullptr;
    TcxDateEdit* dtInicial = nullptr;
    TcxDateEdit* dtFinal = nullptr;
    TRadioGroup* rgData = nullptr;             // "Vencimento" / "Emissão"
    TCheckBox* ckPastasFechadas = nullptr;
    TCheckBox* ckEspecie = nullptr;
    TEdit* edEspecieTitulo = nullptr;
    TSpeedButton* b_especie_titulo = nullptr;
    TLabel* lbEspecieTitulo = nullptr;
    TComboBox* cbCampo = nullptr;
    TComboBox* cbOperador = nullptr;
    TEdit* Word_Search = nullptr;
    TRadioGroup* rgCaixa = nullptr;            // "&Maiúsculas" / "Mi&núsculas" / "&Idêntico"
    TButton* B_Pesquisa = nullptr;             // "&Pesquisar"
    TButton* SpeedButton2 = nullptr;           // "Pesquisar e &Incluir"
    TButton* b_selecionar = nullptr;           // "Selecionar &Todos"
    TDBGrid* DBGrid1 = nullptr;                // titles (multiple selection)
    TButton* b_adiciona = nullptr;
    TButton* b_remove = nullptr;
    TDBGrid* DBGrid2 = nullptr;                // instructions
    TLabel* lbTotal = nullptr;
    TSpeedButton* b_confirmar = nullptr;
    TMenuItem* Adiciona1 = nullptr;
    TMenuItem* Remove1 = nullptr;
    TF_Instrucao_Titulo_Detalhe* F_Instrucao_Titulo_Detalhe = nullptr;

    // ---- published operations ----
    void Montar_SQL_Titulo();
    // The comparison after the field, its word bound as :VALOR_PESQUISA.
    QString Predicado(const QString& operador, const QString& valor);
    static double Truncar(double Valor);
    void Atualiza_Dados();

    // ---- handlers ----
    void FormShow(TObject* Sender) override;
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void edInstrucaoExit(TObject* Sender);
    void edEspecieExit(TObject* Sender);
    void edEspecieTituloExit(TObject* Sender);
    void b_instrucaoClick(TObject* Sender);
    void b_especieClick(TObject* Sender);
    void b_especie_tituloClick(TObject* Sender);
    void B_PesquisaClick(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void b_selecionarClick(TObject* Sender);
    void ckPeriodoClick(TObject* Sender);
    void ckPastasFechadasClick(TObject* Sender);
    void ckEspecieClick(TObject* Sender);
    void b_adicionaClick(TObject* Sender);
    void b_removeClick(TObject* Sender);
    void b_confirmarClick(TObject* Sender);
    void DBGrid1TitleClick(TColumn* Column);
    // Sets :codigo_empresa_local before a title query opens.
    void ConsultaBeforeOpen(TDataSet* DataSet);

    // The statements of the screen, for the checks on the stand-in.
    static std::vector<std::pair<QString, QString>> Instrucoes();

private:
    void OrdenaTitulos(TColumn* Column);
    void VerificaEmpresaLocal(bool botao);
    bool VerificaContaCorrente(bool botao);
    // Steps of the screen.
    struct TInstrucaoLida {
        bool existe = false;
        QString descricao, campo_modificacao, tipo_complemento;
        double gera_remessa = 0, complemento = 0, permissao = 0;
    };
    TInstrucaoLida LeInstrucao(const Variant& codigo);
    void RecusaInstrucao(const TInstrucaoLida& lida);
    QString TextoVariante();
    QString CondicaoCampo();
    void VinculaTitulos(TQuery& q);
    void ExcluiListados(QString& texto);
    void AplicaRegrasComplemento(const TInstrucaoLida& lida);
    void PreencheLinha(const QString& complemento, const QString& observacao, TDateTime data);
    void SomaLinha();
    void AjustaBotoes();
    void EscolheInstrucaoDevolucao(double cobrancaEletronica);
    QString ComplementoDevolucao();
    void GravaInstrucao();
    void AjustaMultaMora();
    bool ConfereTotalDevolucao();
    bool EspecieHabilitada() const;
    QString palavraLigada_;   // the bound word of the last field condition
};

extern TFormSlot<TF_Instrucao_Titulo> F_Instrucao_Titulo;
