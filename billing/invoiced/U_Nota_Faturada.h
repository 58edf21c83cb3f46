#pragma once
// TF_Nota_Faturada: "Notas Faturadas", the outgoing invoices that billing produced for
// the load list current on the billing screen. One instance lives while the billing
// screen does: the billing screen creates it (owned by the application) and frees it.
// The duplicata printing and the print editions use the instance without showing it.
//
// The screen's controls are described in billing/invoiced/U_Nota_Faturada.dfm; the queries are
// members made by the constructor. Which buttons a row allows is decided by
// RegrasLinhaNotaFaturada (a pure function over the row and the screen's state), so
// the rules can be read and tested as one table.
#include "billing/common/ContextoNotaFaturada.h"
#include "framework/bases/C_EntryGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/print/Extenso.h"
#include "platform/print/RDprint.h"
#include "platform/print/TextPrint.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

class TApplication;
class TF_Nota_Faturada_Volumes;
class TF_Receituarios;
class TF_Faturamento_Nota_Saida;

// What the row-change rules read: the current row and the screen's state.
struct TEntradaRegrasLinha {
    bool vazio = false;               // Q_Nota_Fiscal has no rows
    QString situacao;                 // 'G', 'I', 'C', 'R'
    QString descricaoSituacao;        // "Gerada", "Impressa", "Cancelada", "Denegada"
    QString ramo;                     // branch of the invoice's company
    QString operacaoPedido;
    QString duplicata;                // "Sim" / "Não"
    double notaSaida = 0, maiorNota = 0;
    int alterarNotaSaida = 0;
    int utilizaSeloFiscal = 0;
    double controlaFormulario = 0;
    bool permiteCancelar = false;
    bool distribuido = false;         // the billing screen's distribution flag
    bool freteVisivel = false;        // b_Exportacao_Frete is shown
    bool semCTRC = false;             // Q_VerificaFreteCTRC found invoices without a freight bill
    bool pedidoComCanceladas = false; // Q_VerificaBExcluir found a cancelled/denied invoice of the order
    bool marchantOuDistribuicao = false;
    double distribuidos = 0;          // Q_Distribuido.quantidade
    bool adicionaVisivel = false;
    // The states the rules leave alone keep the values they had.
    bool imprimeDuplicataAntes = false;
};

// What they decide.
struct TSaidaRegrasLinha {
    bool alterarObs = false;          // SpeedButton2
    bool gradeEditavel = false;
    bool mascaraSelo = false;         // column 10's field gets "0000000 0"
    bool desfazer = false;            // B_Desfazer
    bool freteHabilitado = false;
    QString freteCaption;             // empty when the button is not shown
    bool adiciona = false;
    bool liberarNotas = false;        // SpeedButton1 (packer branches; else unchanged)
    bool liberarNotasDefinido = false;
    bool cancelar = false, modifica = false, exclui = false, imprimeNota = false, notaFiscalMenu = true;
    bool imprimeDuplicata = false;
    bool receituarioVisivel = false;
    int receituarioTop = 31;
};

// The thirteen row rules in order; a later rule overrides an earlier one.
TSaidaRegrasLinha RegrasLinhaNotaFaturada(const TEntradaRegrasLinha& e);

// Names the query and gives it its statement, one line per text.
TQuery& NomeiaConsultaNotaFaturada(TQuery& q, const char* nome, std::initializer_list<const char*> linhas);
// The same for a statement some of whose lines are composed.
TQuery& NomeiaConsultaNotaFaturada(TQuery& q, const char* nome, const QStringList& linhas);

// "FRIG" and "SOAP" behave alike on this screen.
bool RamoFrigorifico(const QString& ramo);

// The blocks around a packer invoice's delete (parameter SEQUENCIAL_NOTA_SAIDA): its
// receivable titles go, and its distributed lots go back to the distribution, each
// title and each lot committed as it goes.
QString SqlExcluiTitulosNota();
QString SqlLiberaLotesNota();

class TF_Nota_Faturada : public TF_EntryGrid2 {
    NF_CLASS(TF_Nota_Faturada, TF_EntryGrid2)
public:
    // Owned by the application object (freed by it when nobody freed it before).
    explicit TF_Nota_Faturada(TApplication* app);
    ~TF_Nota_Faturada() override;

    // ---- state ------------------------------------------------------------------
    int utiliza_nfe = 0, tipo_ambiente = 0, tipo_emissor = 0;
    int novo_registro = 0;
    double controla_formulario = 0;
    QString forma_faturamento;
    double numero_nota = 0;
    QString sql_impressao;
    QString sql_impressao_duplicata;
    // Printing state the print editions read and write.
    QString clausula_in;              // keys of the invoices to print (non-packer branches)
    double numero_nota_inicial = 0;   // first number confirmed by the user
    double v_numero_aux = 0;
    QString v_aux; // the number as the user typed it
    bool VerificouCondEspeciais = false;
    QString CondEspeciais;
    QString extenso, texto1, texto2, texto3;
    // The text file of the duplicata editions that print through a plain file, and the
    // number of blank lines pula_linha writes into it.
    TArquivoImpressao F;
    int num = 0;
    // Amounts in words (reais and centavos).
    TExtenso Extenso1, Extenso2;
    // The dot-matrix pages the editions print on; every edition sets its own lines,
    // columns and pitch before opening. RDprint's cancel aborts the running action.
    TRDprint RDprint, RDprint1, RDprint2, RDprint3, RDprint4, RDPrintDup;
    TPrintDialog* PrintDialog1 = nullptr;
    // Writes num blank lines to F (the argument is the caller's, not used).
    void pula_linha(TObject* Sender);
    // RDprint's cancel: the running print action ends silently.
    void RDprintCancel(TRDprint& Sender);

    // ---- queries ----------------------------------------------------------------
    TQuery Q_Nota_Fiscal{kDataBase};
    TUpdateSQL Upd_Nota_Fiscal;
    TDataSource* DS_Nota_Fiscal;
    TQuery Q_Total{kDataBase};
    TQuery Q_Peso_Romaneio{kDataBase};
    TDataSource* DS_Peso_Romaneio;
    TQuery Q_Parametros{kDataBase};
    TQuery Q_Romaneio{kDataBase};
    TQuery Q_Receituario{kDataBase}; // the prescriptions to print (key 0)
    TQuery Q_VerificaFreteCTRC{kDataBase};
    TQuery Q_VerificaMarchant{kDataBase};
    TQuery Q_VerificaDistribuicao{kDataBase};
    TQuery Q_Distribuido{kDataBase};
    TQuery Q_VerificaBExcluir{kDataBase};
    // The invoice heads. No parameter: an edition appends its key filter (key 0 of
    // NORVA.CLAUSULA_IN or clausula_in) and " ORDER BY NOTA_SAIDA.NOTA_SAIDA".
    TQuery Q_Imprime_Nota{kDataBase};
    // Items of one invoice (SEQUENCIAL_NOTA_SAIDA / sequencial_nota_saida).
    TQuery Q_Item_Nota{kDataBase};
    TQuery Q_Item_Nota_MetodoC{kDataBase};
    TQuery Q_Nota_Farinha{kDataBase};
    // Titles, remarks, tax lines, freight, weights and tax look-ups of one invoice.
    TQuery Q_Fatura{kDataBase};
    TQuery Q_TituloNota{kDataBase};
    TQuery Q_Observacao{kDataBase};
    TQuery Q_Observacao_MetodoC{kDataBase};
    TQuery Q_ObservacaoMarchant{kDataBase};
    TQuery Q_Resumo{kDataBase};
    TQuery Q_Frete{kDataBase};
    TQuery Q_PesoNota{kDataBase};
    TQuery Q_PesquisaEmpresa{kDataBase};
    TQuery Q_VerificaPauta{kDataBase};
    TQuery Q_VerificaReducao{kDataBase};
    // Duplicatas: no parameter; an edition appends its own key filter and order.
    TQuery Q_Impressao_Duplicata{kDataBase};
    TQuery Q_Impressao_Duplicata_MetodoC{kDataBase};
    TQuery Q_DuplicataSemTitulo{kDataBase};
    TQuery Q_Duplicata_Marchant{kDataBase};
    TQuery Q_Impressao_Duplicata_Lisquena{kDataBase}; // invoices under key 1
    TQuery Q_Titulo_Observacao{kDataBase};            // filled by an edition
    // Run by the editions after printing an invoice: marks it printed with its number,
    // stamps the order and renumbers the order's titles ("123-2" becomes "456-2"); each of
    // the three blocks commits what it wrote.
    TQuery Q_Atualiza_Nota{kDataBase};
    // As Q_Atualiza_Nota with the series and species given, every title of the order and
    // the entity's current-account documents; and the title renumbering alone.
    TQuery Q_Atualiza_NotaC{kDataBase};
    TQuery Q_Atualiza_Titulo{kDataBase};
    // Items and text lines of one invoice for the packer editions, by kind (TIPO).
    TQuery Q_Item_Nota_Frig{kDataBase};
    TQuery Q_Item_Nota_Vistrano{kDataBase};
    TQuery Q_Item_Nota_Geral{kDataBase};
    // Items at their discounted price with the discount and ICMS group lines (SEQ_NOTA).
    TQuery Q_Item_Nota_Rudelva{kDataBase};
    // Agricultural items with their retained ICMS-ST (VALOR_SUBSTITUICAO) and the text
    // lines after them (SEQ_NOTA).
    TQuery Q_Item_Pedido{kDataBase};
    // The remark lines of one invoice (SEQ_NOTA).
    TQuery Q_Obs_Dranto{kDataBase};

    // ---- controls (from the description) ------------------------------------------
    TDBGrid* DBGrid1 = nullptr;
    TPanel* Panel1 = nullptr;       // bottom: count, value, weight
    TPanel* Panel2 = nullptr;       // right: add, change, delete, cancel, prescriptions
    TPanel* pnlLegenda = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TDBText* DBText1 = nullptr;
    TSpeedButton* b_Adiciona = nullptr;
    TSpeedButton* b_modifica = nullptr;
    TSpeedButton* b_excluir = nullptr;
    TSpeedButton* b_Cancelar = nullptr;
    TSpeedButton* b_receituario = nullptr;
    // tool bar
    TSpeedButton* B_Desfazer = nullptr;
    TSpeedButton* b_imprime_nota = nullptr;
    TSpeedButton* b_imprime_boleto = nullptr;
    TSpeedButton* b_imprime_duplicata = nullptr;
    TSpeedButton* b_Selecionar = nullptr;
    TSpeedButton* b_volumes = nullptr;
    TSpeedButton* b_Exportacao_Frete = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* b_ordem_entrega = nullptr;
    // the grid's pop-up menu
    TPopupMenu* PopupMenu2 = nullptr;
    TMenuItem* Adiciona1 = nullptr;
    TMenuItem* Modifica1 = nullptr;
    TMenuItem* Exclui2 = nullptr;
    TMenuItem* Cancela1 = nullptr;
    TMenuItem* NotaFiscal1 = nullptr;
    TMenuItem* Boleto1 = nullptr;
    TMenuItem* SelecionarTodos1 = nullptr;
    TMenuItem* Duplicata1 = nullptr;
    TMenuItem* Legenda1 = nullptr;
    // Owned by the screen.
    TF_Nota_Faturada_Volumes* F_Nota_Faturada_Volumes = nullptr;
    TF_Receituarios* F_Receituarios = nullptr; // the prescriptions window, owned by this screen
    // The record editor of one invoice: add, change and delete open it on Q_Nota_Fiscal.
    TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida = nullptr;
    // What the entry window reads and sets on this screen.
    ContextoNotaFaturada ContextoEntrada{.tela = *this,
                                         .Q_Nota_Fiscal = Q_Nota_Fiscal,
                                         .Q_Total = Q_Total,
                                         .Q_Distribuido = Q_Distribuido,
                                         .novo_registro = novo_registro,
                                         .Label4 = Label4,
                                         .Romaneio = [this] { return Romaneio(); }};

    // ---- text routines of the print editions -----------------------------------------
    // Rec right-aligned in QUANT characters (never cut).
    static QString RetRec(const QString& Rec, int QUANT);
    // ZEROS with leading zeros up to QUANT characters (never cut).
    static QString RetZero(const QString& ZEROS, int QUANT);
    // Space followed by blanks, cut to exactly QUANT characters.
    static QString RetSpace(const QString& Space, int QUANT);

    // ---- interfaces -------------------------------------------------------------
    void Ativa_Query(double Sequencial_Romaneio);
    void CalculaPeso();

    void FormShow(TObject* Sender) override;
    void Q_Nota_FiscalAfterScroll();
    // Letters by the drawn row's situation; white on a selected row.
    void DBGrid1DrawColumnCell(TObject* Sender, const QRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
    void Q_Nota_FiscalAfterInsert();
    void Q_Nota_FiscalBeforePost();
    // The saved row's audit; a row saved without a number is deleted again.
    void Q_Nota_FiscalAfterPost();
    void b_AdicionaClick(TObject* Sender);
    void b_modificaClick(TObject* Sender);
    void B_DesfazerClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void b_CancelarClick(TObject* Sender);
    void b_Exportacao_FreteClick(TObject* Sender);
    void b_excluirClick(TObject* Sender);
    // Around the delete of an invoice, inside the delete's transaction (no commits of
    // their own, so a failed delete keeps the titles, lines and lots).
    void Q_Nota_FiscalBeforeDelete();
    void Q_Nota_FiscalAfterDelete();
    void b_SelecionarClick(TObject* Sender);
    // Opens the volumes editor in change mode on Q_Nota_Fiscal.
    void b_volumesClick(TObject* Sender);

    // [U_Nota_Faturada_Imprimir.cpp] the print buttons
    void b_imprime_notaClick(TObject* Sender);
    void b_imprime_duplicataClick(TObject* Sender);
    void b_imprime_boletoClick(TObject* Sender);
    // The A4 document of the fiscal-free categories under key 0, then their 'I' mark.
    void ImprimeDocumentoSemValidadeFiscal();
    bool logoDocumento = false;      // its logo (ppImage2) is loaded once per screen
    void LigaImpressao();
    // [U_Receituarios.cpp] agronomic prescriptions
    void b_receituarioClick(TObject* Sender);
    // Prints the prescriptions listed under key 0, one page each.
    void Imprime_Receituario();
    TRDprint RDReceituario;
    // [U_Ordem_Entrega.cpp] the delivery order of the current invoice's load list
    void b_ordem_entregaClick(TObject* Sender);
    bool logoOrdemEntrega = false;   // the logo is loaded once per screen

    // The load list of the billing screen (0 when there is none).
    double Romaneio() const;
    bool Permite_Cancelar_() const { return Permite_Cancelar; }

private:
    bool Permite_Cancelar = false;
    QString ramoPrimeiraNota_;

    void MontaConsultas();
    void MontaConsultasImpressao();
    void LigaMenu();
    void LeEstadoDaTela();
    void AjustaBotaoFrete();
    void EscolheSQLDuplicata(bool frigorifico);
    void AtualizaTotais();
    void NumeraNotaFrigorifico();
    void CondicaoPagamentoDoRepresentante();
    void AposEdicaoDaNota();
    void PreparaImpressoras();
};

// The screen's single instance (set while it lives).
extern TFormSlot<TF_Nota_Faturada> F_Nota_Faturada;

// Lends the load's documents of the e-document screens (a floor below) this form for a
// named duplicata edition: the single instance, created when there is none. The
// module's start-up calls it.
void RegistraNotaFaturadaDocumentosCarga();

// TF_AtualizaObservacaoNota: the remarks of the selected generated invoices, replaced or
// appended to.
class TF_AtualizaObservacaoNota;
void AtualizaObservacaoNotas(TF_Nota_Faturada& tela, const QString& texto, bool acrescentar);
