#pragma once
// TF_Titulo_Receber_Novo_Detalhe: "Detalhes do Título a Receber", the record editor of
// one receivable title on the titles screen's Q_Titulo_Receber (its MainTable every
// time it is shown). Its showing lays the form out for the title: by origin, by the
// user's right, by the approval state and by the configuration; its account and
// ledger-account checks are called by the list's save rules.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <functional>
#include <utility>
#include <vector>

class TF_Titulo_Receber_Novo;
class TF_Acompanhamento_Titulo_Receber;
class TF_GerarParcelasContasReceber;
class TDBRadioGroup;
class TDBEdit;
class TDBLookupComboBox;
class TDBText;
class TCustomEdit;
class TDBDateEdit;
class TDBMemo;
class TLabel;
class TPanel;
class TPageControl;
class TTabSheet;
class TButton;
class TRadioButton;
class TCheckBox;
class TcxGrid;
class TDBGrid;
class TColumn;
class TMenuItem;
class TF_Titulo_Receber_Novo_Detalhe_Instrucao;

class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2 {
    NF_CLASS(TF_Titulo_Receber_Novo_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Titulo_Receber_Novo_Detalhe(TF_Titulo_Receber_Novo& tela);
    ~TF_Titulo_Receber_Novo_Detalhe() override;

    // ---- header and document fields (all on the list's DS_Titulo_Receber) ----
    TDBEdit* DBEdit1 = nullptr;    // NUMERO_TITULO
    TDBEdit* DBEdit2 = nullptr;    // CODIGO_CLIENTE
    TSpeedButton* b_cliente = nullptr;
    TLabel* Label32 = nullptr;     // the customer's CNPJ
    TLabel* lbEmpenho = nullptr;   // "Empenho" / "Conta Contábil"
    TDBEdit* DBEdit3 = nullptr;    // CODIGO_EMPENHO
    TSpeedButton* b_empenho = nullptr;
    TDBEdit* DBEdit15 = nullptr;   // CODIGO_OBJETO_CUSTO
    TSpeedButton* b_objeto_custo = nullptr;
    TLabel* lbDBEdit15 = nullptr;          // "Objeto Custo"
    TDBText* DBText_ObjetoCusto = nullptr; // DESCRICAO_OBJETO_CUSTO
    TDBEdit* DBEdit27 = nullptr;   // CODIGO_BANCO
    TSpeedButton* b_banco = nullptr;
    TLabel* lbContaCorrente = nullptr;
    TDBEdit* DBEdit17 = nullptr;   // NUMERO_CONTA
    // The title's outgoing invoice, read-only; they share the account edit's handlers.
    TDBEdit* DBEdit21 = nullptr;   // NOTA_SAIDA
    TDBEdit* DBEdit22 = nullptr;   // ESPECIE_NOTA
    TDBEdit* DBEdit23 = nullptr;   // SERIE_NOTA
    TSpeedButton* b_conta_corrente = nullptr;
    TDBEdit* DBEditNomeConta = nullptr; // NOME_CONTA_CORRENTE
    TPanel* Panel8 = nullptr;      // correspondent bank and account
    TDBEdit* DBEdit30 = nullptr;   // CODIGO_EMPRESA
    TSpeedButton* b_empresa = nullptr;
    TDBEdit* DBEdit11 = nullptr;   // CODIGO_EMPRESA_LOCAL
    TSpeedButton* b_Local = nullptr;
    TDBEdit* DBEdit12 = nullptr;   // CODIGO_ESPECIE
    TSpeedButton* B_Especie = nullptr;
    TDBEdit* DBEdit16 = nullptr;   // CODIGO_REPRESENTANTE
    TSpeedButton* b_representante = nullptr;
    TDBEdit* DBEdit8 = nullptr;    // ID_ESPECIE_COBRANCA
    TSpeedButton* b_Especie_Cobranca = nullptr;
    TDBEdit* DBEdit14 = nullptr;   // CODIGO_CLIENTE_EMITENTE
    TSpeedButton* b_emitente = nullptr;
    TDBEdit* edtCedente = nullptr; // CODIGO_CEDENTE
    TSpeedButton* btnCedente = nullptr;
    // ORIGEM: 'D' Diversos, 'P' Previsões, 'F' Faturamento, 'T' Contrato,
    // 'A' Adiantamento, ('M' Mensalidades,) 'O' Conversão.
    TDBRadioGroup* AdrockDBRadioGroup1 = nullptr;
    TLabel* lbEmissao = nullptr;   // "Emissão" / "Movimento"
    TDBDateEdit* AdrockDBDateTimeEdit1 = nullptr; // DATA_EMISSAO
    TDBDateEdit* DBDateEdit2 = nullptr;            // DATA_VENCIMENTO_ORIGINAL
    TDBDateEdit* DBDateEdit3 = nullptr;            // DATA_VENCIMENTO
    TDBEdit* DBEdit4 = nullptr;    // VALOR
    TDBEdit* DBEdit5 = nullptr;    // MULTA
    TDBEdit* DBEdit6 = nullptr;    // MORA_DIARIA
    TDBEdit* DBEdit7 = nullptr;    // DESCONTO
    TDBDateEdit* DBDateEdit4 = nullptr; // DATA_DESCONTO
    TDBEdit* DBEdit9 = nullptr;    // DESPESAS
    TDBEdit* DBEdit13 = nullptr;   // CODIGO_INDICE
    // "Lucros e Perdas": the index (list of the indices), the date and the value.
    TDBLookupComboBox* cbIndiceLucroPerda = nullptr; // CODIGO_INDICE_LUCRO_PERDA
    TDBDateEdit* DBDateEditLucroPerda = nullptr;     // DATA_LUCRO_PERDA
    TDBEdit* DBEditLucroPerda = nullptr;             // VALOR_LUCRO_PERDA
    TSpeedButton* b_indice = nullptr;
    TPanel* pnlCotacaoDia = nullptr;
    TLabel* lbCifraValor = nullptr;
    TPanel* pnNotaEntrada = nullptr;
    TPanel* pnlFechamentoCambio = nullptr;
    TDBDateEdit* DBDateFechamentoCambio = nullptr; // DATA_FECHAMENTO_CAMBIO
    TDBEdit* DBEditFechamentoCambio = nullptr;     // VALOR_FECHAMENTO_CAMBIO
    TPanel* pnlSituacaoAprovacao = nullptr;
    TPanel* Pnl_ComissaoConversao = nullptr;
    TButton* b_parcela = nullptr;
    TButton* btnVisualiza = nullptr;
    TButton* btnEnvia = nullptr;
    TButton* btnAtualizar = nullptr;
    TButton* btnComplementar = nullptr;
    TButton* btnSubstituir = nullptr;
    TButton* btnVisualizaBoletoSerasa = nullptr; // "Visualiza" of the tab "Serasa/PEFIN"
    TDBGrid* DBGridOrigemSerasa = nullptr;
    // "Conversão": the title's conversions, the origins of all of them, the destinations of the last.
    // The currency summary's values of the foreign "Liquidado" rows, shown with their labels.
    TDBText* dbtLiquidoEstrangeira1 = nullptr;
    TDBText* dbtLiquidoEstrangeira2 = nullptr;
    TDBText* dbtLiquidoDolar1 = nullptr;
    TDBText* dbtLiquidoDolar2 = nullptr;
    TDBText* dbtValorAberto = nullptr;     // national "Em Aberto"
    TDBText* dbtLiquidoNacional = nullptr; // national "Liquidado"
    TDBGrid* DBGridConversao = nullptr;
    TDBGrid* DBGridOrigemConversao = nullptr;
    TLabel* lbTotalOrigemConversao = nullptr;   // the sums of the grids' "Valor"
    TLabel* lbTotalDestinoConversao = nullptr;
    TDBGrid* DBGridDestinoConversao = nullptr;
    TDBGrid* DBGridBoletoSerasa = nullptr;
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;  // "Documento"
    TTabSheet* TabSheet5 = nullptr;  // "Instruções"
    TTabSheet* TabBoleto = nullptr;
    TTabSheet* TabSheet4 = nullptr;  // "Negociação"
    TTabSheet* TabSheet2 = nullptr;  // "Histórico Recebimento"
    TTabSheet* TabConversao = nullptr;
    TTabSheet* TabSerasa = nullptr;
    TTabSheet* TabSheet7 = nullptr;  // "Lucros e Perdas"
    TTabSheet* TabSheet3 = nullptr;  // "Observações"
    TTabSheet* TabSheet6 = nullptr;  // "Comentários"
    TTabSheet* TabSheet8 = nullptr;  // "Comissão"
    TTabSheet* TabSheet9 = nullptr;  // "Hist. Cancelamento Baixa"

    // ---- the form's own data ----
    TQuery Q_Baixa{kDataBase};
    TQuery Q_Bordero{kDataBase};
    TQuery Q_Instrucao{kDataBase};
    TUpdateSQL Upd_Instrucao;
    TQuery Q_Observacao{kDataBase};
    TUpdateSQL Upd_Observacao;
    TQuery Q_Comentario{kDataBase};
    TUpdateSQL Upd_Comentario;
    TDataSource Ds_Comentario;
    TQuery Q_Parametros{kDataBase};
    TQuery Q_Parametro{kDataBase};
    TQuery Q_ParametrosVenda{kDataBase};
    TQuery Q_Documento{kDataBase};
    TQuery Q_ConfigNorva{kDataBase};
    TQuery Q_Resumo{kDataBase};
    TQuery Q_ContaContabil{kDataBase};
    TQuery Q_Comissao{kDataBase};
    TQuery Q_HistCancelamentoBaixa{kDataBase};
    TQuery qryTituloReceberBoleto{kDataBase};
    TUpdateSQL updTituloReceberBoleto;
    TQuery QParametroVenda{kDataBase};
    TQuery Q_Comissao_Transferida{kDataBase};
    TQuery Q_RetiradaBanco{kDataBase};
    TQuery Q_Conversao{kDataBase};
    TQuery Q_Origem{kDataBase};
    TQuery Q_Destino{kDataBase};
    TQuery Q_VerficaConversao{kDataBase};
    TQuery Q_InstrucaoValor{kDataBase};
    TQuery Q_OrigemSerasa{kDataBase};
    TQuery Q_BoletoSerasa{kDataBase};
    TUpdateSQL Upd_BoletoSerasa;
    TQuery Q_Cotacao{kDataBase};
    TQuery Q_IndiceLucroPerda{kDataBase}; // the indices of the profit/loss list
    // Every statement of the form, for the checks on the stand-in.
    std::vector<TQuery*> Consultas();
    std::vector<TUpdateSQL*> Atualizacoes();

    // ---- private state kept between the steps of a showing ----
    bool PesquisarConta = false;
    double nNumeroConta = 0, nBanco = 0;
    double NewCodBanco = 0, OldCodBanco = 0;
    QString numero;
    int gerou_parcela = 0;
    int gerou_abatimento_integral = 0;
    double mora = 0, multa = 0;
    double old_banco = 0, new_banco = 0, old_conta = 0, new_conta = 0;
    int plano_contas_unificado = 0;
    int nUtilizaEmpresaLocal = 0;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    bool vErroHomologacao = false, vMostrouTelaImpressaoBoleto = false;
    TF_Acompanhamento_Titulo_Receber* F_Acompanhamento_Titulo_Receber = nullptr;

    // Link statements the last post asked for; written by OnCommit inside the save's
    // transaction, once the title row exists.
    std::vector<std::pair<const char*, std::vector<std::pair<QString, Variant>>>> VinculosPendentes;

    // ---- screens of the billing side, read when they are open ----
    // The public flag titulo_devolucao of the running goods-return wizard; no wizard
    // running reads as not set. The wizard's unit installs the reader.
    static std::function<bool()> LeTituloDevolucao;
    static bool titulo_devolucao();
    // The current invoice row of the billed-invoice form and of the loose-invoice form
    // (sequencial_nota_saida, sequencial_pedido); those units install the readers.
    static std::function<const TDataSet*()> LeNotaFaturada;
    static std::function<const TDataSet*()> LeNotaAvulsa;
    const TDataSet* NotaFaturadaAberta() const { return LeNotaFaturada ? LeNotaFaturada() : nullptr; }
    const TDataSet* NotaAvulsaAberta() const { return LeNotaAvulsa ? LeNotaAvulsa() : nullptr; }
    // Whether the outgoing-invoice entry window (F_Faturamento_Nota_Saida) exists; the
    // billed-invoice unit, which creates it, installs the reader. Only then may a title of
    // origin "F" be keyed, or a billed amount changed.
    static std::function<bool()> LeEntradaNotaSaida;
    bool EntradaNotaAberta() const { return LeEntradaNotaSaida && LeEntradaNotaSaida(); }

    // ---- operations ----
    bool UtilizaAcademico() const;
    void HabilitaItemOrigem(int item, bool habilita);
    void AbreParametroEmpresa();
    void ValidaContaCorrente();
    bool BuscarDadosConta(double sequencial_conta_corrente);
    void verifica_conta_contabil(double codigo_empenho);
    void ContaPadraoBanco();
    void AplicaTravaAprovacao();
    void LiberaTravaAprovacao();
    void DBEdit11Exit(TObject* Sender);  // local company: its name
    void DBEdit30Exit(TObject* Sender);  // company: parameters, cost object
    void DBEdit27Enter(TObject* Sender);
    void DBEdit27Exit(TObject* Sender);
    void b_parcelaClick(TObject* Sender);

    // ---- field entry, look-ups, pages and the approval request
    //      (U_Titulo_Receber_Novo_Detalhe_Campos.cpp, _Paginas.cpp, _Aprovacao.cpp) ----
    TF_GerarParcelasContasReceber* F_GerarParcelasContasReceber = nullptr; // owned, created with the window
    TButton* B_EnviarAprovacao = nullptr;     // "Enviar Aprovação" / "Retornar Edição"
    TLabel* lbSituacaoAprovacao = nullptr;    // description on pnlSituacaoAprovacao
    TLabel* lbUsuariosAprovacao = nullptr;    // "Aprovação" / "Reprovação"
    TPanel* pnlMoedaNacional = nullptr;       // receipt summary: national column
    TPanel* pnlCotacao = nullptr;             // rate column
    TPanel* pnlMoedaEstrangeira = nullptr;    // foreign column, headed by the title's symbol
    TLabel* lbMoedaNacional = nullptr;        // "Moeda Nacional"
    TLabel* lbMoedaEstrangeira = nullptr;
    TLabel* lbLiquidadoNacional = nullptr;    // the three "Liquidado" rows
    TLabel* lbLiquidadoEstrangeira1 = nullptr;
    TLabel* lbLiquidadoEstrangeira2 = nullptr;
    TLabel* lbDocumentoOrigem = nullptr;      // "Documento Origem"
    TLabel* lbTitulosComissao = nullptr;      // titles that took the commission
    TRadioButton* rbBanco = nullptr;          // bordereau negotiated with a bank
    TRadioButton* rbFactoring = nullptr;      // or with a factoring company
    TCheckBox* cbRetornadoCarteira = nullptr; // "Título retornado para a Carteira de Cobrança"
    TDataSource DS_IndiceLucroPerda;
    TDataSource DS_Resumo; // the receipt history's sums, for the currency summary
    TDataSource DS_Conversao, DS_OrigemConversao, DS_DestinoConversao;
    TDataSource DS_Baixa, DS_Observacao, DS_Bordero, DS_Comissao, DS_HistCancelamentoBaixa, DS_OrigemSerasa, DS_BoletoSerasa, DS_TituloReceberBoleto;
    TDBGrid* DBGrid1 = nullptr;               // receipts
    TDBGrid* DBGrid3 = nullptr;               // observations
    TDBGrid* DBGrid4 = nullptr;               // comments
    TButton* b_add_adiciona = nullptr;        // comments: "Adiciona", "Modifica", "Exclui"
    TButton* b_Mod_Comentario = nullptr;
    TButton* b_exclui_comentario = nullptr;
    TButton* b_add_pagar = nullptr;           // observations: "Adiciona", "Modifica", "Exclui"
    TButton* b_modifica_pagar = nullptr;
    TButton* b_exclui_pagar = nullptr;
    void DBGrid1TitleClick(TColumn* Column);
    void DBGrid3TitleClick(TColumn* Column);
    // Display formats of the pages' data, and the commission transfers' parameter.
    void Q_ComissaoAfterOpen(TDataSet* DataSet);
    void Q_HistCancelamentoBaixaAfterOpen(TDataSet* DataSet);
    void Q_OrigemAfterOpen(TDataSet* DataSet);
    void Q_DestinoAfterOpen(TDataSet* DataSet);
    void Q_CotacaoAfterOpen(TDataSet* DataSet);
    void Q_ObservacaoAfterOpen(TDataSet* DataSet);
    void Q_Comissao_TransferidaBeforeOpen(TDataSet* DataSet);
    // The look-up behind a header button (F3 in its field presses it when enabled).
    void PesquisaCampo(TSpeedButton* botao);
    // Exits of the header and document fields.
    void DBEdit2Exit(TObject* Sender);   // customer
    void DBEdit3Exit(TObject* Sender);   // commitment
    void DBEdit16Exit(TObject* Sender);  // agent
    void DBEdit12Exit(TObject* Sender);  // species
    void DBEdit8Exit(TObject* Sender);   // charging species
    void DBEdit13Exit(TObject* Sender);  // currency
    void edtCedenteExit(TObject* Sender);
    void DBEdit4Exit(TObject* Sender);   // amount
    void DBEdit7Enter(TObject* Sender);  // discount
    void DBEdit7Exit(TObject* Sender);
    void DBDateEdit2Exit(TObject* Sender); // original due date
    void AdrockDBRadioGroup1Change(TObject* Sender);
    void IndiceLucroPerdaExit(TObject* Sender);
    // Emitter, cost object and account number.
    void b_emitenteClick(TObject* Sender);
    void btnCedenteClick(TObject* Sender);
    void DBEdit14Exit(TObject* Sender);
    void b_objeto_custoClick(TObject* Sender);
    void DBEdit15Exit(TObject* Sender);
    void DBEdit17Change(TObject* Sender);
    void DBEdit17Exit(TObject* Sender);
    void b_conta_correnteClick(TObject* Sender);
    void pesquisaContaCorrente(int colunaRetorno, Variant& result);
    void LimpaContaCorrente();
    bool PossuiInstrucao(const QString& letra);
    void HabilitaDesconto(bool habilita);
    void HabilitaEmpresaLocal(bool habilita);
    void FocaPrimeiroCampo();
    void AjustaDataEmissao();
    void ExibePaineisMoeda(bool exibe);
    QString CifraIndice(const Variant& codigoIndice);
    // Daily interest and fine of a "Diversos" title from its charging species'
    // percentages: METODO_C keeps the daily interest a percentage and makes the fine an
    // amount; any other method the other way round. A zero percentage leaves its value.
    struct TMoraMulta {
        Variant moraDiaria, multa;
    };
    static TMoraMulta CalculaMoraMulta(double valor, double mora, double multa, const QString& metodoMora,
                                       const QString& metodoMulta);
    // The statements of the field entry, for the checks on the stand-in.
    static std::vector<std::pair<QString, QString>> InstrucoesCampos();
    void PageControl1Change(TObject* Sender);
    void Q_CotacaoBeforeOpen(TDataSet* DataSet);
    void LayoutAprovacao();
    void PintaSituacaoAprovacao();
    // Sends a pending hand-keyed title for approval or takes it back to edition; the
    // change commits by itself. Taking back an approved title needs the update right and
    // a confirming login.
    void B_EnviarAprovacaoClick(TObject* Sender);
    // Comments (collection follow-up) and observations.
    void b_add_adicionaClick(TObject* Sender);
    void b_Mod_ComentarioClick(TObject* Sender);
    void b_exclui_comentarioClick(TObject* Sender);
    void DBGrid4DblClick(TObject* Sender);
    void Q_ComentarioAfterInsert(TDataSet* DataSet);
    // True when the current user may delete the current comment.
    bool PodeExcluirComentario();
    void b_add_pagarClick(TObject* Sender);
    void b_modifica_pagarClick(TObject* Sender);
    void b_exclui_pagarClick(TObject* Sender);
    void Q_ObservacaoAfterInsert(TDataSet* DataSet);
    void Q_ObservacaoAfterPost(TDataSet* DataSet);
    // The observations' cached rows, written inside the title's save.
    void AplicaObservacoes();
    void B_GravaClick(TObject* Sender) override;
    void B_SairClick(TObject* Sender) override;
    static const char* SQLSituacaoAprovacao();
    void LigaCampos();          // wires the look-ups and exits above, once
    void RotulaResumo();        // which "Liquidado" rows and columns the summary shows
    void DevolveRotulosResumo(); // the captions back on closing
    void Q_BorderoAfterOpen(TDataSet* DataSet);
    void Q_ResumoAfterOpen(TDataSet* DataSet);
    static const char* SQLCifrasResumo();
    void RegraDataDesconto();   // a discount keeps its date, none shuts it

    void FormShow(TObject* Sender) override;
    void FormActivate(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void B_NovoClick(TObject* Sender) override;

private:
    // The showing, in its order.
    void LeConfiguracoesMostra();
    void AbreDocumentoEParametros();
    void MostraBase();
    void AbreHistoricos();
    void MostraCnpjCliente();
    void ExecutaSaidasCampos();
    void MostraAbasEValores();
    void HabilitaDesconto();
    void LayoutPorSituacao();
    void LayoutEspecieCobranca();
    void LayoutIntegrado();
    void LayoutEmitenteContaMoeda();
    void LayoutFinal();
    void Trava(TCustomEdit* campo, bool travado);
    void TravaDatas(bool travado);
    void TravaValorFaturado();
    void TravaJurosEspecieSemCobranca();
    void AbreTudoParaEdicao(bool clienteAberto);
    void TravaConsultaCobranca();
    void GravaVinculosPendentes();
    [[noreturn]] void RecusaConta(const QString& mensagem);
    TF_Titulo_Receber_Novo& tela_;
    int codigoEspecieCobrancaEmpresa_ = -1;

public:
    // ---- boleto actions of the "Boleto" tab (U_Titulo_Receber_Novo_Detalhe_Boletos.cpp) ----
    // Wires the tab's buttons; the boleto library installs it (the constructor calls it
    // when installed), so the detail itself does not depend on the boleto screens.
    static inline std::function<void(TF_Titulo_Receber_Novo_Detalhe&)> LigaAcoesBoleto;
    // Refuses a boleto while the title's electronic invoice is not authorised.
    void VerificaSituacaoNota(double p_sequencial_titulo_receber);
    void btnVisualizaBoletoClick(TObject* Sender);
    void btnNovoBoletoClick(TObject* Sender);
    void btnComplementarClick(TObject* Sender);
    void btnSubstituirBoletoClick(TObject* Sender);
    // Mails the newest stored boleto through the notification form.
    void btnEnviaClick(TObject* Sender);
    // Issues the boleto of the title's Serasa/PEFIN item through a temporary title.
    void btnVisualizaBoletoSerasaClick(TObject* Sender);
    // The buttons of the "Boleto" tab as the title allows them.
    void HabilitaBotoesBoleto();
    void TravaAutorizacaoFornecedor();
    void qryTituloReceberBoletoBeforeOpen(TDataSet* DataSet);
    void qryTituloReceberBoletoAfterOpen(TDataSet* DataSet);
    void Q_OrigemSerasaAfterOpen(TDataSet* DataSet);
    void Q_BoletoSerasaAfterOpen(TDataSet* DataSet);
    TF_Titulo_Receber_Novo& TitulosDoDetalhe() { return tela_; }

    // ---- charging instructions of the title (U_Titulo_Receber_Novo_Detalhe_Instrucoes.cpp) ----
    TDataSource DSQ_Instrucao_Titulo;          // Q_Instrucao
    TDBGrid* DBGrid2 = nullptr;                // the instructions
    TButton* b_add_instrucao = nullptr;        // "Adiciona", "Modifica", "Exclui"
    TButton* b_mod_Instrucao = nullptr;
    TButton* b_del_instrucao = nullptr;
    TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr; // owned, created with the window
    void Q_InstrucaoBeforeOpen(TDataSet* DataSet);
    void Q_InstrucaoAfterOpen(TDataSet* DataSet);
    void Q_InstrucaoAfterScroll(TDataSet* DataSet);
    void Q_InstrucaoAfterInsert(TDataSet* DataSet);
    void Q_InstrucaoBeforePost(TDataSet* DataSet);
    void Q_InstrucaoAfterPost(TDataSet* DataSet);
    void Q_InstrucaoBeforeDelete(TDataSet* DataSet);
    void b_add_instrucaoClick(TObject* Sender);
    void b_mod_InstrucaoClick(TObject* Sender);
    void b_del_instrucaoClick(TObject* Sender);
    void DBGrid2DblCick(TObject* Sender);
    // The editor's commit hook: the list's title row read again and copied into the
    // list, written only as the harmless key-43 row; the modify statement restored.
    void RecarregaLinhaTitulo();
    void AtualizaTituloReceber() { RecarregaLinhaTitulo(); }
    // "Operação não permitida! ..." for the instruction's description (empty: none named).
    [[noreturn]] void RecusaPermissaoInstrucao(const QString& descricao, bool nomeiaInstrucao);
    static std::vector<std::pair<QString, QString>> InstrucoesTitulo();

private:
    void LigaInstrucoes();
    void RefrescaTravasInstrucao();
    void SalvaTituloEmEdicao(bool respeitaDevolucao);
    void EditaTitulo();
};
