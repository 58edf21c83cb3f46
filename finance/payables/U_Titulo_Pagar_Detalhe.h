#pragma once
// TF_Titulo_Pagar_Detalhe: "Título Pagar Detalhe", the record editor of one payable title
// on the browser's Q_TituloPagar (its MainTable from creation on). Callers set
// AtivaOuDesativa (false shows the title locked) and drive it through the record-editor
// protocol (NovoRegistro, AlteraRegistro, ExcluiRegistro) or show it directly; the
// record rules of the browser run on the query whoever edits it.
//
// Its units: U_Titulo_Pagar_Detalhe.cpp (creation, statements, saving, "Novo", the tab
// change, closing, the distribution rights), _Abertura.cpp (the set-up when shown and
// the enabling routine), _Campos.cpp (the field rules, the net value), _Origem.cpp (the
// origin choice, the exchange rate, the conversion grids).
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <vector>

class TF_Titulo_Pagar;
class TDBEdit;
class TDBMemo;
class TDBComboBox;
class TDBDateEdit;
class TDBRadioGroup;
class TDBGrid;
class TSpeedButton;
class TLabel;
class TEdit;
class TPanel;
class TGroupBox;
class TPageControl;
class TTabSheet;
class TToolButton;
class TColumn;
class TPopupMenu;
class TMenuItem;

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
    NF_CLASS(TF_Titulo_Pagar_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar& browser);
    ~TF_Titulo_Pagar_Detalhe() override;

    // ---- fields set by callers and by the screen ----
    bool AtivaOuDesativa = true;                 // false: the title is shown locked
    bool AdiantamentoFornecedorDetalhe = false;  // enables the origin "Adiantamento"
    bool v_nota_entrada_fechado = false;         // the title's purchase invoice is closed
    int gerou_parcela = 0;                       // 1 once instalments were generated
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    bool nao_gravou = false;                     // the user declined to save on closing
    QString sql_baixa;
    QString numero;                              // word for the browser's repeated search
    int oldOrigem = -1;                          // origin item when the choice took the focus

    // ---- statements ----
    TQuery Q_Total{kDataBase};
    TQuery Q_Custo_Titulo_Pagar{kDataBase};
    TQuery Q_Baixa{kDataBase};
    TQuery Q_ConfigNorva{kDataBase};
    TQuery Q_Resumo{kDataBase};
    TQuery Q_Cotacao{kDataBase};
    TQuery Q_Titulo_Modalidade{kDataBase};
    TQuery Q_Total_Modalidade{kDataBase};
    TQuery Q_HistoricoOcorrencia{kDataBase};
    TQuery Q_TituloPagarAnexos{kDataBase};
    TQuery Q_HistoricoCancelamentoPagFor{kDataBase};
    TQuery Q_Parametros{kDataBase};
    TQuery Q_HistoricoAprovacao{kDataBase};
    TQuery Q_NotaEntrada{kDataBase};
    TQuery Q_TipoBaixa{kDataBase};
    TQuery Q_ConversaoOrigem{kDataBase};
    TQuery Q_ConversaoDestino{kDataBase};
    TQuery Q_Conversao{kDataBase};
    TQuery Q_TitulosAdiantamento{kDataBase};
    TQuery Q_HistoricoCancelamento{kDataBase};
    TQuery Q_ValorAtualizado{kDataBase};
    TQuery Q_Aux{kDataBase};
    TQuery Q_Total_Custo{kDataBase};
    TUpdateSQL Upd_Custo_Titulo_Pagar, Upd_Titulo_Modalidade, Upd_HistoricoOcorrencia, UPD_TituloPagarAnexos;
    TDataSource DS_Custo, DS_Modalidade, DS_Ocorrencia, DS_Anexos, DS_Baixa, DS_NotaEntrada, DS_ConversaoOrigem,
        DS_ConversaoDestino, DS_Total, DS_TitulosAdiantamento, DS_HistoricoCancelamentoPagFor, DS_HistoricoCancelamento,
        DS_HistoricoAprovacao, DS_TipoBaixa;
    // The screen's own queries, for the stand-in check.
    std::vector<TQuery*> Consultas();

    // ---- header ----
    TPanel* Panel1 = nullptr;
    TToolButton* ToolButton1 = nullptr;  // divider of the tool bar
    TSpeedButton* b_parcela = nullptr;
    TDBEdit* DBEdit5 = nullptr;      // key
    TDBEdit* DBEdit20 = nullptr;     // company
    TSpeedButton* b_Empresa = nullptr;
    TDBEdit* DBEdit13 = nullptr;     // local company
    TSpeedButton* B_Local = nullptr;
    TDBEdit* DBEdit15 = nullptr;     // species
    TSpeedButton* B_Especie = nullptr;
    TDBEdit* DBEdit1 = nullptr;      // number
    TDBEdit* DBEdit2 = nullptr;      // supplier
    TSpeedButton* b_Fornecedor = nullptr;
    TLabel* Label_Contrato = nullptr;
    TDBEdit* DBEdit18 = nullptr;     // contract
    TSpeedButton* B_Contrato = nullptr;
    TLabel* Label_Documento = nullptr;
    TDBEdit* dbdtDocumento = nullptr;  // enrolment document
    TSpeedButton* b_Matricula = nullptr;
    TLabel* Label45 = nullptr;       // "Cotação Dia"
    TDBEdit* DBEdit_CotacaoDia = nullptr;
    TLabel* Label32 = nullptr;       // header label of the purchase-invoice tab
    TDBRadioGroup* RG_Origem = nullptr;
    TPageControl* PageControl1 = nullptr;
    TTabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *tbFavorecido = nullptr, *TabSheet4 = nullptr, *TabSheet3 = nullptr,
              *TabSheet5 = nullptr, *tabAnexos = nullptr, *TabSheet6 = nullptr, *TabSheet7 = nullptr, *tbs_Conversao = nullptr,
              *tabTitulosAdiantamento = nullptr, *tbHistoricoCancelamentoBaixa = nullptr, *tbsHistoricoAprovacao = nullptr;

    // ---- "Documento" ----
    TLabel* Label6 = nullptr;        // "Emissão" / "Movimento"
    TDBDateEdit* DBDateEdit1 = nullptr;  // issue date
    TDBDateEdit* DBDateEdit2 = nullptr;  // original due date
    TDBDateEdit* DBDateEdit3 = nullptr;  // due date
    TDBDateEdit* DBDateEdit4 = nullptr;  // discount limit date
    TDBEdit* DBEdit7 = nullptr;      // value
    TDBEdit* AdrockDBCalcEdit4 = nullptr;  // discount
    TDBComboBox* DBComboBox1 = nullptr;    // discount type
    TDBEdit* DBEdit16 = nullptr;     // daily discount
    TDBEdit* DBEdit14 = nullptr;     // expenses
    TDBEdit* DBEdit11 = nullptr;     // bank's title number
    TDBEdit* DBEdit4 = nullptr;      // index
    TSpeedButton* b_indice = nullptr;
    TDBEdit* DBEdit8 = nullptr;      // fine
    TDBEdit* dbMultaPerc = nullptr;
    TDBEdit* DBEdit9 = nullptr;      // daily late interest
    TDBEdit* dbMoraPerc = nullptr;
    TDBEdit* DBEdit12 = nullptr;     // interest value
    TDBEdit* dbEdtTaxaBoleto = nullptr;
    TDBEdit* DBEdit10 = nullptr;     // carrier bank
    TSpeedButton* b_Banco = nullptr;
    TPanel* pnlFechamentoCambio = nullptr;
    TDBEdit* DBEdit3 = nullptr;      // exchange-closing value
    TPageControl* pgcObservacao = nullptr;
    TDBMemo* edmObservacao = nullptr;
    TDBMemo* edmObservacaoPagEletronico = nullptr;
    TPanel* pnlOrdemVenda = nullptr;
    TDBEdit* edtOrdemExp = nullptr;
    TSpeedButton* btnOrdemVenda = nullptr;
    TLabel* lblOrdemVenda = nullptr;

    // ---- the other tabs ----
    TPanel* Panel12 = nullptr;       // distribution table
    TEdit* Edit2 = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;
    TSpeedButton* SpeedButton5 = nullptr;
    TLabel* Label44 = nullptr;
    TDBGrid* DBGrid2 = nullptr;      // cost rows
    TSpeedButton *b_adiciona = nullptr, *b_modifica = nullptr, *b_exclui = nullptr;
    TDBEdit* edtFavorecido = nullptr;
    TSpeedButton* btnFavorecido = nullptr;
    TLabel* lblCNPJ = nullptr;
    TDBEdit* DBEdit_CGCFavorecido = nullptr;
    TDBGrid* DBGrid3 = nullptr;      // payment modalities
    TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
    TDBGrid* DBGrid1 = nullptr;      // settlements
    TSpeedButton* b_imprimir = nullptr;
    TDBGrid* DBGrid4 = nullptr;      // occurrences
    TDBGrid* DBGrid7 = nullptr;      // advance titles
    TDBGrid* DBGrid6 = nullptr;      // cancelled electronic payments
    TDBGrid* grdHistorico = nullptr; // cancelled settlements
    TDBGrid* grdHistoricoAprovacao = nullptr;
    TSpeedButton *b_adiciona_ocorrencia = nullptr, *b_exclui_ocorrencia = nullptr;
    TDBGrid* cxGridAnexos = nullptr;
    TPanel* p_Total = nullptr;
    TGroupBox* gbTipoBaixa = nullptr;
    TGroupBox* gbNotaEntrada = nullptr;
    TDBGrid* cxGrid2 = nullptr;      // purchase invoices
    TDBGrid* cxGrid1 = nullptr;      // titles paid with the advance
    TSpeedButton* SpeedButton6 = nullptr;  // "&Vencimentos"
    TDBGrid* dbg_Origem = nullptr;
    TDBGrid* dbg_Destino = nullptr;
    TPanel* pMoedaNacional = nullptr;
    TLabel* lbMoedaNacional = nullptr;
    TLabel* LbNacional = nullptr;
    TLabel* LbEstrangeira1 = nullptr;
    TPanel* pMoedaEstrangeira = nullptr;
    TLabel* lbMoedaEstrangeira = nullptr;
    // Pop-up menus of the lists: occurrences, settlements, purchase invoices.
    TPopupMenu *PopupMenu4 = nullptr, *PopupMenu5 = nullptr, *PopupMenu6 = nullptr;
    TMenuItem *mnuAdicionaOcorrencia = nullptr, *mnuExcluiOcorrencia = nullptr, *MenuItem6 = nullptr, *Vencimentos1 = nullptr;

    // ---- creation, saving, closing (U_Titulo_Pagar_Detalhe.cpp) ----
    void FormCreate(TObject* Sender) override;
    void FormDestroy();
    void Gravar(TQuery& titulo);
    void B_GravaClick(TObject* Sender) override;
    void B_NovoClick(TObject* Sender) override;
    void PageControl1Change(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    bool Verifica_Permissao_Distribuicao(int operacao);
    int QuantidadeRateios() const;

    // ---- cost allocation (U_Titulo_Pagar_Detalhe_Rateio.cpp) ----
    TLabel *L_ValorTitulo = nullptr, *L_Distribuido = nullptr, *L_A_Distribuir = nullptr;
    void b_adicionaClick(TObject* Sender);
    void b_modificaClick(TObject* Sender);
    void b_excluiClick(TObject* Sender);
    void Q_Custo_Titulo_PagarAfterOpen(TDataSet* DataSet);
    void Q_Custo_Titulo_PagarAfterInsert(TDataSet* DataSet);
    void Q_Custo_Titulo_PagarBeforePost(TDataSet* DataSet);
    void Q_Custo_Titulo_PagarAfterPost(TDataSet* DataSet);
    void Q_Custo_Titulo_PagarBeforeDelete(TDataSet* DataSet);
    void Q_Custo_Titulo_PagarAfterScroll(TDataSet* DataSet);
    void Q_Total_CustoAfterOpen(TDataSet* DataSet);
    // The title's rows regenerated from its purchase invoice's distribution.
    void GeraCustoTituloPagar();
    // The species' sum check: the stored rows must add up to the title's value to the cent.
    void Verifica_Rateio();
    // The stand-in check's list of the allocation's statements.
    static QStringList SentencasRateio();

    // ---- payment modalities (U_Titulo_Pagar_Detalhe_Modalidades.cpp) ----
    TPopupMenu* PopupMenu3 = nullptr;
    TMenuItem *mnuAdicionaModalidade = nullptr, *mnuModificaModalidade = nullptr, *mnuExcluiModalidade = nullptr;
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void Q_Titulo_ModalidadeAfterOpen(TDataSet* DataSet);
    void Q_Titulo_ModalidadeAfterInsert(TDataSet* DataSet);
    void Q_Titulo_ModalidadeBeforePost(TDataSet* DataSet);
    // The favoured party's CPF or CNPJ when the configuration asks for the check.
    void Valida_Favorecido();
    static QStringList SentencasModalidade();

    // ---- occurrences (U_Titulo_Pagar_Detalhe_Ocorrencias.cpp) ----
    void b_add_ocorrenciaClick(TObject* Sender);
    void b_del_ocorrenciaClick(TObject* Sender);
    void DBGrid4CellClick(TColumn* Column);
    void Q_HistoricoOcorrenciaAfterInsert(TDataSet* DataSet);
    void Q_HistoricoOcorrenciaBeforePost(TDataSet* DataSet);
    void Q_HistoricoOcorrenciaAfterPost(TDataSet* DataSet);
    void Q_HistoricoOcorrenciaBeforeDelete(TDataSet* DataSet);
    // Re-reads the title into the record without writing it, then locks the header.
    void RecarregaTitulo();
    static QStringList SentencasOcorrencia();
    static QStringList SentencasHistorico();

    // ---- settlement, advance and history views (U_Titulo_Pagar_Detalhe_Historico.cpp) ----
    TLabel *LbEstrangeira2 = nullptr, *Label42 = nullptr, *lbLiquidadoNacional = nullptr, *lbLiquidado1 = nullptr,
           *lbLiquidado2 = nullptr, *lbEmAberto = nullptr;
    TPanel *pCotacao = nullptr, *pLegenda = nullptr;
    void Q_BaixaAfterOpen(TDataSet* DataSet);
    void Q_ResumoAfterOpen(TDataSet* DataSet);
    void Q_NotaEntradaAfterOpen(TDataSet* DataSet);
    void Q_NotaEntradaAfterScroll(TDataSet* DataSet);
    void Q_ParametrosBeforeOpen(TDataSet* DataSet);
    void Q_TotalAfterOpen(TDataSet* DataSet);
    void Q_TipoBaixaAfterOpen(TDataSet* DataSet);
    void Q_TitulosAdiantamentoAfterOpen(TDataSet* DataSet);
    void Q_HistoricoCancelamentoAfterOpen(TDataSet* DataSet);
    // The settlements, unfiltered, for the title on the server's date.
    void AbreBaixas();
    // What was paid outside the title's modalities: reversals subtract their gross value.
    double ValorPagoSemModalidade();
    // The summary of the payment history by currency.
    void ResumoHistoricoPagamento();
    void Exibe_Moeda_Estrangeira(bool exibe);
    // Settlement rows: a reversal red, others black, a selected cell of the focused grid white.
    static TColor CorLinhaBaixa(const TDataSet& linha, bool selecionadaComFoco);
    void b_imprimirClick(TObject* Sender);
    void MenuItem6Click(TObject* Sender);
    void Vencimentos1Click(TObject* Sender);

    // ---- attachments (U_Titulo_Pagar_Detalhe_Anexos.cpp) ----
    TSpeedButton *B_AdicionaAnexos = nullptr, *B_ModificaAnexos = nullptr, *B_ExcluiAnexos = nullptr, *B_AnexosNotaEntrada = nullptr;
    void tabAnexosShow(TObject* Sender);
    void Q_TituloPagarAnexosAfterOpen(TDataSet* DataSet);
    void B_AdicionaAnexosClick(TObject* Sender);
    void B_ModificaAnexosClick(TObject* Sender);
    void B_ExcluiAnexosClick(TObject* Sender);
    void cxGridAnexosDBTVDblClick(TObject* Sender);
    void Q_TituloPagarAnexosAfterInsert(TDataSet* DataSet);
    void Q_TituloPagarAnexosBeforePost(TDataSet* DataSet);
    void Q_TituloPagarAnexosAfterPost(TDataSet* DataSet);
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject* Sender);
    void B_AnexosNotaEntradaClick(TObject* Sender);
    static QStringList SentencasAnexos();

    // ---- instalments (U_GerarParcelasContasPagar.cpp) ----
    void b_parcelaClick(TObject* Sender);

    // ---- set-up when shown (U_Titulo_Pagar_Detalhe_Abertura.cpp) ----
    void FormShow(TObject* Sender) override;
    void AtivaDesativaControle();
    void Local_Cobranca_Usuario();
    void Habilita_Data_Emissao();
    void Exibe_Ordem_Venda();

    // ---- field rules (U_Titulo_Pagar_Detalhe_Campos.cpp) ----
    void DBEdit20Exit(TObject* Sender);
    void DBEdit13Exit(TObject* Sender);
    void DBEdit15Exit(TObject* Sender);
    void DBEdit1Exit(TObject* Sender);
    void DBEdit2Exit(TObject* Sender);
    void DBEdit10Exit(TObject* Sender);
    void DBEdit4Exit(TObject* Sender);
    void DBDateEdit2Exit(TObject* Sender);
    void DBDateEdit3Exit(TObject* Sender);
    void DBEdit7Exit(TObject* Sender);
    void dbMultaPercExit(TObject* Sender);
    void dbMoraPercExit(TObject* Sender);
    void DBEdit8Exit(TObject* Sender);
    void DBEdit9Exit(TObject* Sender);
    void DBEdit12Exit(TObject* Sender);
    void DBEdit16Exit(TObject* Sender);
    void AdrockDBCalcEdit4Exit(TObject* Sender);
    void DBComboBox1Exit(TObject* Sender);
    void dbEdtTaxaBoletoExit(TObject* Sender);
    void DBEdit18Exit(TObject* Sender);
    void edtFavorecidoExit(TObject* Sender);
    void edtOrdemExpExit(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void AtualizaFechamentoCambio();
    void Calcula_Valor_Liquido();
    double Valor_Liquido_Titulo();
    double Cotacao_Indice(const Variant& indice);
    // The symbol of a currency index (empty when unknown).
    QString CifraIndice(const Variant& indice);
    // The foreign-currency panel of the payment history, shown for a title in another
    // currency than the national one and captioned with its symbol.
    void MostraMoedaEstrangeira();
    void Verifica_Empresa_Permitida(const Variant& empresa, TWinControl* foco);

    // ---- look-ups (U_Titulo_Pagar_Detalhe_Pesquisas.cpp) ----
    // The look-up of a code field's button; F3 in the field clicks it.
    void Pesquisa(TSpeedButton* botao);
    // F3 (key 114) clicks the field's button (some only while it is enabled).
    void TeclaPesquisa(Word& Key, TSpeedButton* botao);
    void b_EmpresaClick(TObject* Sender);
    void B_LocalClick(TObject* Sender);
    void B_EspecieClick(TObject* Sender);
    void b_FornecedorClick(TObject* Sender);
    void b_BancoClick(TObject* Sender);
    void b_indiceClick(TObject* Sender);
    void B_ContratoClick(TObject* Sender);
    void b_MatriculaClick(TObject* Sender);
    void btnFavorecidoClick(TObject* Sender);
    void btnOrdemVendaClick(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void DBEdit20KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit13KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit15KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit10KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit4KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit18KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void dbdtDocumentoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void edtFavorecidoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void edtOrdemExpKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void Edit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    TWinControl* CampoDaPesquisa(TSpeedButton* botao) const;
    static QStringList SentencasPesquisa();

    // ---- origin and conversion (U_Titulo_Pagar_Detalhe_Origem.cpp) ----
    void RG_OrigemEnter(TObject* Sender);
    void RG_OrigemClick(TObject* Sender);
    void RG_OrigemChange(TObject* Sender);
    void RG_OrigemExit(TObject* Sender);
    // Typed and forecast titles ('D', 'P') may only become typed titles while the browser
    // window is showing.
    void desabilita_origem_avulso();
    void habilita_origem_previsao();
    void Q_CotacaoBeforeOpen(TDataSet* DataSet);
    void Q_CotacaoAfterOpen(TDataSet* DataSet);
    void Q_ConversaoOrigemAfterOpen(TDataSet* DataSet);
    void Q_ConversaoDestinoAfterOpen(TDataSet* DataSet);
    // The current title's row in navy bold, the others black; a selected cell of the
    // focused grid in white.
    static void CorLinhaConversao(const TDataSet& linha, double chave, bool selecionadaComFoco, TColor& cor, bool& negrito);
    void dbg_OrigemDrawColumnCell(TObject* Sender, const QRect& Rect, int DataCol, TColumn* Column, unsigned State);
    void SpeedButton6Click(TObject* Sender);
    // Unlinks the title from its purchase invoices in the database, at once.
    void DesvinculaNotas();

    TF_Titulo_Pagar& Browser() const { return browser_; }
    // Focuses a control that can take the focus; while the form is not yet on screen
    // (its showing) the control becomes the one focused when it appears.
    static void Foca(TWinControl* controle);
    // A column of a result row; Null when the row or the column is missing.
    static Variant ValorDe(const TDataSet& dados, const char* coluna);
    // The display format of the named columns that the dataset has.
    static void FormataCampos(TDataSet& d, std::initializer_list<const char*> campos, const char* formato);

private:
    void CriaConsultas();
    void LigaRateio();
    void LigaModalidades();
    void LigaOcorrencias();
    void LigaHistorico();
    void LigaAnexos();
    // Saves a title being inserted or edited before a row of one of its lists is written.
    void GravaAntesDaLista(bool soInsercao);
    // Deletes the list's current row and writes the deletion at once (return mode).
    void ExcluiEAplica(TQuery& lista);
    // The row validation's steps.
    void ValidaPermissaoEmpenho(TQuery& c, bool unificado, bool variosObjetos);
    void ValidaPrazoEmpenho(TQuery& c);
    void ValidaContaUnificada(TQuery& c);
    bool CustoTravadoPelaNota();
    // The modality list's steps.
    void AbreTotalModalidade();
    void ValidaBancoModalidade(TQuery& m);
    void ValidaTotalModalidade(TQuery& m);
    void ValidaValorDocumento(TQuery& m);
    void ValidaBoletoModalidade(TQuery& m);
    void RecusaModalidade(const QString& mensagem, bool erro, const char* campoFoco = nullptr);
    void LigaEventos();
    void LigaPesquisas();
    double Chave() const;
    bool EmEdicaoTitulo() const;
    bool ModoNotaEntrada() const;
    bool ModoDevolucao() const;
    bool AlteracoesPendentes() const;
    // The company field and its button by the replication setting.
    void EmpresaPorReplicacao();
    // FormShow, in its order.
    void AjustaAbaAdiantamento();
    void AbreListas();
    void HabilitaPorSituacao();
    void PreparaNotaEntrada();
    void AbreDataFlex();
    void PreparaDevolucao();
    void TravaIndiceComBaixa();
    void AjustaOrigens();
    void TravaFolhaPagamento();
    void TravaChamadaDoBrowser();
    void TravaNotaFechada();
    void AbreConversao();
    void AjustaContrato();
    void PintaCampos();
    // FormClose, in its order.
    bool VerificaPrazoMinimo();
    void RepeteBuscaBrowser();
    void RestauraControles();
    std::vector<TControl*> ControlesDeDados() const;
    TF_Titulo_Pagar& browser_;
    bool travouNotaFechada_ = false;  // this opening locked the screen for a closed invoice
};

extern TFormSlot<TF_Titulo_Pagar_Detalhe> F_Titulo_Pagar_Detalhe;
