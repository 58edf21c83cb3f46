#pragma once
// TF_Nota_Entrada_Novo (form resource TF_NOTA_ENTRADA_NOVO): "Notas Entrada", the
// purchase-invoice browser, and above all the owner of Q_Nota_Entrada, the one
// cached-update query through which a purchase invoice
// is created, changed and deleted. Its creation creates the detail window
// (F_Nota_Entrada_Detalhe_Novo), which edits the current row of Q_Nota_Entrada, and the
// XML-source form (F_Dados_XML_Novo).
//
// The shipper-load screen's CT-e import drives it unseen: it creates the browser, keeps
// it in F_Nota_Entrada_Novo, calls FormShow without showing it, works through
// Q_Nota_Entrada and the detail window and frees it at the end. Shown as a window, its
// three tabs list the purchase invoices, the NF-e and CT-e issued to the company
// ("Importação XML") and the shipper platform's CT-e ("Multi CTe"), searched by company,
// period, status and a word.
//
// The record rules of Q_Nota_Entrada (after insert, after post, before delete) run for
// whoever drives the query; a search binds the typed value, never pastes it.
//
// The purchase-invoice browser `TF_Nota_Entrada_Novo` ("Notas Entrada", slot
// `F_Nota_Entrada_Novo`) on `TF_EntryGrid2`: three tabs (the invoices, the NF-e/CT-e issued to
// the company, the shipper platform's CT-e) searched by company, period, status and a word; the
// legend's captions and colours come from `NORVA_NFE.DESCRICAO_SITUACAO_TELAS`. It owns
// `Q_Nota_Entrada`, the cached-update query every purchase invoice is created, changed and
// deleted through, with its record rules (`U_Nota_Entrada_Novo_Registro.cpp`); its statements
// are in `U_Nota_Entrada_Novo_SQL.cpp`. Every save passes the pre-save rules first
// (`U_Nota_Entrada_Novo_AntesGravar.cpp`, `Q_Nota_EntradaBeforePost`): one named step per rule,
// in their fixed order, over what they read of the detail window (`TVisaoDetalheNotaEntrada`); a
// refusal shows its message and aborts the post, a completion stays in the row; with
// `ImportacaoAutomaticaMultiCTe` on, no rule shows a dialog and the text is raised for the
// import's log. `BuscaNFOrigem` walks a chain of complement invoices back to its first. The word
// search is a rule of its own (`RegrasPesquisaNotaEntrada`): fixed columns and operators, the
// value bound. Its creation creates the detail window and `TF_Dados_XML_Novo` (the XML-source
// form, below); its "Importa XML" opens that form for the company searched. Showing it puts the
// session in purchase-invoice mode (`SET_NOTA_SUPRIMENTO(1)`) until it goes. Its "Importação
// XML" tab (`U_Nota_Entrada_Novo_XML.cpp`) lists the NF-e and CT-e issued to the company with
// the row colours of `CorLinhaImportacaoXml`, keeps the check marks on screen only (never NF-e
// with CT-e), marks documents ignored and opens a key's history `TF_HistoricoManifesto`
// (`U_HistoricoManifesto`, also from the invoice tab's "MDe" cell). Its "MDe" button
// (`U_Nota_Entrada_Novo_Mde.cpp`, dialog `TF_Notas_Destinadas_Mde`) sends the recipient events
// or the CT-e disagreement for 1 to 50 keys through the e-document components and keeps each
// accepted one in `NORVA_NFE.HISTORICO_MANIFESTO`; the e-document server's settings are only
// checked (its password is never used here), and a disagreement is cancelled by the protocol of
// its reply kept in the history (recorded as 'CX'; without one nothing is sent and the line is
// red). Its "Exp" button opens `TF_Nota_Entrada_ExportarXml` (`U_Nota_Entrada_ExportarXml`): the
// period's invoices with a stored XML (`NORVA_FIS.MDE_XMLNFE`), whose checked ones are written
// into the company's base folder (`NORVA_FIS.PARAMETRO_LIVROS.caminho_base`) as
// base/CNPJ/yyyy-mm/NF<key>.xml; a file already there is kept, and a CNPJ or key that is not all
// digits (the CNPJ's mask aside) writes nothing and is named in the closing message with the
// counts.
//
// the purchase-invoice browser `TF_Nota_Entrada_Novo` ("Notas Entrada", slot
// `F_Nota_Entrada_Novo`) on `TF_EntryGrid2`: three tabs (the invoices, the NF-e/CT-e issued to
// the company, the shipper platform's CT-e) searched by company, period, status and a word; the
// legend's captions and colours come from `NORVA_NFE.DESCRICAO_SITUACAO_TELAS`. It owns
// `Q_Nota_Entrada`, the cached-update query every purchase invoice is created, changed and
// deleted through, with its record rules (`U_Nota_Entrada_Novo_Registro.cpp`); its statements
// are in `U_Nota_Entrada_Novo_SQL.cpp`. Every save passes the pre-save rules first
// (`U_Nota_Entrada_Novo_AntesGravar.cpp`, `Q_Nota_EntradaBeforePost`): one named step per rule,
// in their fixed order, over what they read of the detail window (`TVisaoDetalheNotaEntrada`); a
// refusal shows its message and aborts the post, a completion stays in the row; with
// `ImportacaoAutomaticaMultiCTe` on, no rule shows a dialog and the text is raised for the
// import's log. `BuscaNFOrigem` walks a chain of complement invoices back to its first. The word
// search is a rule of its own (`RegrasPesquisaNotaEntrada`): fixed columns and operators, the
// value bound. Its creation creates the detail window and `TF_Dados_XML_Novo` (the XML-source
// form, below); its "Importa XML" opens that form for the company searched. Showing it puts the
// session in purchase-invoice mode (`SET_NOTA_SUPRIMENTO(1)`) until it goes. Its "Importação
// XML" tab (`U_Nota_Entrada_Novo_XML.cpp`) lists the NF-e and CT-e issued to the company with
// the row colours of `CorLinhaImportacaoXml`, keeps the check marks on screen only (never NF-e
// with CT-e), marks documents ignored and opens a key's history `TF_HistoricoManifesto`
// (`U_HistoricoManifesto`, also from the invoice tab's "MDe" cell). Its "MDe" button
// (`U_Nota_Entrada_Novo_Mde.cpp`, dialog `TF_Notas_Destinadas_Mde`) sends the recipient events
// or the CT-e disagreement for 1 to 50 keys through the e-document components and keeps each
// accepted one in `NORVA_NFE.HISTORICO_MANIFESTO`; the e-document server's settings are only
// checked (its password is never used here), and a disagreement is cancelled by the protocol of
// its reply kept in the history (recorded as 'CX'; without one nothing is sent and the line is
// red). Its "Exp" button opens `TF_Nota_Entrada_ExportarXml` (`U_Nota_Entrada_ExportarXml`): the
// period's invoices with a stored XML (`NORVA_FIS.MDE_XMLNFE`), whose checked ones are written
// into the company's base folder (`NORVA_FIS.PARAMETRO_LIVROS.caminho_base`) as
// base/CNPJ/yyyy-mm/NF<key>.xml; a file already there is kept, and a CNPJ or key that is not all
// digits (the CNPJ's mask aside) writes nothing and is named in the closing message with the
// counts.
#include "framework/bases/C_EntryGrid2.h"
#include "platform/core/Component.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/ui/Types.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/invoices/RegrasPesquisaNotaEntrada.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QMap>
#include <functional>
#include <memory>

class TDBLookupComboBox;
class TcxComboBox;
class TcxTextEdit;
class TcxDateEdit;
class TcxCheckBox;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;
class TcxCustomGridTableView;
class TcxGridTableDataCellViewInfo;
class TcxGridColumn;
class TcxGridRecord;
class TcxColumnProperties;
class TcxEditRepositoryItem;
class TCanvas;
class TLabel;
class TPageControl;
class TTabSheet;
class TRichEdit;
class TSpeedButton;
class TMenuItem;
class TProgressBar;
class TPanel;
class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
class Exception;

// How a row of the destined-document list is drawn: the text colour and whether it is
// struck out, from the row's manifestation (M), XML (X), entered (K), last event (E) and
// acknowledgement (S) values and its situation.
struct TCorLinhaImportacaoXml {
    TColor Cor = 0;
    bool Riscada = false;
    bool operator==(const TCorLinhaImportacaoXml&) const = default;
};
TCorLinhaImportacaoXml CorLinhaImportacaoXml(const QString& mde, const QString& xml, const QString& cadastrado, const QString& evento,
                                             const QString& ciencia, const QString& situacao);

// A purchase invoice as the search for the origin of a complement invoice walks it.
struct TRetornoNFOrigem {
    double codigo_empresa = 0;
    double sequencial_nota_entrada = 0;
    double cod_cli_for = 0;       // the supplier, or the customer for return categories
    int devolucao = 0;            // the category's return switch
    double Nota_Entrada = 0;
    QString Serie;
    double Nota_Complemento = 0;
    QString Serie_Complemento;
};

class TF_Nota_Entrada_Novo : public TF_EntryGrid2 {
    NF_CLASS(TF_Nota_Entrada_Novo, TF_EntryGrid2)
public:
    explicit TF_Nota_Entrada_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Novo() override;

    // The e-document screen of a company on one NF-e, lent by the e-document floor at the
    // module's start-up (company, the caller's identifier, ID_NOTA_FISCAL).
    static inline std::function<void(double, const QString&, double)> GerenciaNFe;

    // ---- state (zero, false or empty at creation) ----
    bool vAtivaCadNotaEntrada = false;   // the screen is enabled by configuration
    QString SQLOriginalNotaEntrada, SQLOriginalImportaXML, SQLOriginalMultiCTE;
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;               // 1 production, 2 homologation
    int tipo_emissor = 0;
    Variant vCalculoFaturamento;         // read by the detail window
    Variant vFluxoEntrada;
    bool v_AprovacaoTituloPagar = false; // read by the detail window
    Variant v_numero_titulo;             // the contract title number handed to an imported invoice
    bool geraCustoMedio = false;         // set by the XML import forms
    bool telaChamadaNotaEntrada = false; // opened as the purchase-invoice screen (by its caller)
    bool vLimpaMemo = true;              // a search clears the XML tab's result pane
    QString ServerURL;                   // the e-document server's base address
    TIdHTTP IdHTTP1;                     // the e-document server's client, set up with ServerURL
    QString e_delimitador = QStringLiteral("|");
    class TF_Notas_Destinadas_Mde* F_Notas_Destinadas_Mde = nullptr; // while a manifestation is chosen

    // ---- data ----
    TQuery Q_Nota_Entrada{kDataBase};
    TUpdateSQL UpdateNotaEntrada;
    TDataSource DS_Nota_Entrada;
    TQuery Q_Empresa{kDataBase};
    TDataSource DS_Empresa;
    TQuery Q_ConfigNorva{kDataBase};
    TQuery Q_NotaEntradaParametro{kDataBase};
    TQuery qryFluxoEntrada{kDataBase};
    TQuery Q_ImportaXML{kDataBase};
    TDataSource DS_ImportaXML;
    TQuery Q_MultiCTE{kDataBase};
    TQuery Q_ParametrosEDoc{kDataBase};  // the e-document settings of the selected company
    TDataSource DS_MultiCTE;

    // ---- search panel, tabs, grids, tool bar ----
    TDBLookupComboBox* Combo_Empresa = nullptr;
    TcxComboBox* ComboCampo = nullptr;
    TcxComboBox* ComboOperador = nullptr;
    TcxTextEdit* Word_Search = nullptr;
    TSpeedButton* btnPesquisaEmitente = nullptr;
    TLabel* lbEmitente = nullptr;
    TLabel* lbSituacao = nullptr;
    TLabel* lbPeriodoEntrada = nullptr;
    TLabel* lbPeriodoEmissao = nullptr;
    TLabel* lbPeriodoEmissaoMultiCTE = nullptr;
    TPageControl* pgPrincipal = nullptr;
    TTabSheet* tsNotasEntrada = nullptr;
    TTabSheet* tsImportacaoXML = nullptr;
    TTabSheet* tsMultiCte = nullptr;
    TcxDateEdit* DataInicialEd = nullptr;
    TcxDateEdit* DataFinalEd = nullptr;
    TcxCheckBox* CkbAbertas = nullptr;
    TcxCheckBox* CkbAdvertencia = nullptr;
    TcxCheckBox* CkbDivergentes = nullptr;
    TcxCheckBox* CkbCanceladas = nullptr;
    TcxCheckBox* CkbDenegadas = nullptr;
    TcxCheckBox* ChkAgAnalise = nullptr;
    TcxCheckBox* ChkAnalisado = nullptr;
    TcxCheckBox* CkbFechadas = nullptr;
    TcxGrid* grd_NotasEntrada = nullptr;
    TcxGridDBTableView* view_NotasEntrada = nullptr;
    TSpeedButton* btn_ExportaExcelNotaEntrada = nullptr;
    TcxDateEdit* cxDataInicial = nullptr;
    TcxDateEdit* cxDataFinal = nullptr;
    TcxCheckBox* cbExibiDocumentosImportacaoXmllgnorada = nullptr;
    TcxGrid* grd_ImportacaoXml = nullptr;
    TcxGridDBBandedTableView* view_ImportacaoXml = nullptr;
    TRichEdit* redtResultado = nullptr;
    TSpeedButton* btnExportaExcel = nullptr;
    TSpeedButton* btnIgnorarImportacao = nullptr;
    TSpeedButton* btnDesfazerIgnorarImportacao = nullptr;
    TSpeedButton* b_mde = nullptr;
    TSpeedButton* b_download = nullptr;
    TSpeedButton* btnExportarXML = nullptr;
    TSpeedButton* btnForcarDownloadXML = nullptr; // hidden and disabled: the entry generation calls its handler
    TSpeedButton* b_importa_nota = nullptr;
    TSpeedButton* b_SelecionarTodos = nullptr;
    TSpeedButton* b_DesmarcarTodos = nullptr;
    TSpeedButton* b_InverterSelecao = nullptr;
    TLabel* lbLegendaPendente = nullptr;
    TLabel* lbLegendaManifestado = nullptr;
    TLabel* lbLegendaManifestadoConfirmado = nullptr;
    TLabel* lbLegendaManifestadoOperacaoNaoRealizada = nullptr;
    TLabel* lbLegendaXmlBaixado = nullptr;
    TProgressBar* ProgressBar1 = nullptr;
    TcxDateEdit* cxDataInicialMultiCTE = nullptr;
    TcxDateEdit* cxDataFinalMultiCTE = nullptr;
    TcxGrid* grd_MultiCTE = nullptr;
    TcxGridDBBandedTableView* view_MultiCTE = nullptr;
    TSpeedButton* btnPosicinarInconcistencia = nullptr;
    TSpeedButton* btnLocaliza = nullptr;
    TSpeedButton* BtneDoc = nullptr;
    TSpeedButton* btnImportaXML = nullptr;  // "Importa XML": the supplier-XML import of the selected company
    TMenuItem* eDoc1 = nullptr;
    TMenuItem* ImportaXML1 = nullptr;

    // ---- screen ----
    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDestroy(TObject* Sender) override;
    void B_NovoClick(TObject* Sender) override;
    void B_AlteraClick(TObject* Sender) override;
    void B_ExcluiClick(TObject* Sender) override;
    void BtneDocClick(TObject* Sender);
    void btnImportaXMLClick(TObject* Sender);
    // The search of the active tab. A command that passes no sender keeps the XML tab's
    // result pane.
    void btnLocalizaClick(TObject* Sender);
    void pgPrincipalChange(TObject* Sender);
    void btnPosicinarInconcistenciaClick(TObject* Sender);
    void btnPesquisaEmitenteClick(TObject* Sender);
    void btn_ExportaExcelNotaEntradaClick(TObject* Sender);
    void btnExportaExcelClick(TObject* Sender);
    void ComboCampoCloseUp(TObject* Sender);
    void Word_SearchChange(TObject* Sender);
    void Word_SearchExit(TObject* Sender);
    void view_NotasEntradaCustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo,
                                         bool& ADone);

    // ---- the destined-document list (U_Nota_Entrada_Novo_XML.cpp) ----
    // Appends a line in the colour and style to the result pane and lets the screen repaint.
    void ExibirResultado(const QString& texto, TColor cor, TFontStyles estilo = 0);
    int ContarSelecionadas() const;
    int ContarSelecionadasAutorizadas() const;
    // Unchecks the current row when a row of another species is checked.
    void ValidarEspecieSelecionada(const QString& especie);
    void view_ImportacaoXmlCheckPropertiesEditValueChanged(TObject* Sender);
    void view_ImportacaoXmlCustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo,
                                          bool& ADone);
    void b_SelecionarTodosClick(TObject* Sender);
    void b_DesmarcarTodosClick(TObject* Sender);
    void b_InverterSelecaoClick(TObject* Sender);
    void btnIgnorarImportacaoClick(TObject* Sender);
    void btnDesfazerIgnorarImportacaoClick(TObject* Sender);
    void cbExibiDocumentosImportacaoXmllgnoradaClick(TObject* Sender);
    void Q_ImportaXMLBeforeOpen(TDataSet* DataSet);
    void view_ImportacaoXmlMdeDescricaoGetCellHint(TcxGridColumn* Sender, TcxGridRecord* ARecord, QString& AHintText, bool& AIsHintMultiLine);
    // A row with a manifestation shows its description with the history's button.
    void view_ImportacaoXmlMdeDescricaoGetProperties(TcxGridColumn* Sender, TcxGridRecord* ARecord, TcxColumnProperties*& AProperties);
    // The recipient manifestation of the checked rows (1 to 50 keys of one species).
    void b_mdeClick(TObject* Sender);
    // Checks the e-document server's settings and writes the server's address; raises
    // when one is missing.
    void ConectarServicoXml();
    // Sends the event chosen in the dialog for every key it lists ("NFE" or "CTE").
    void EnviarManifestacao(const QString& especie);
    // The manifestation history of the current row (this tab) or of the current invoice.
    void cxEditRepository1ButtonItem1PropertiesButtonClick(TObject* Sender, int AButtonIndex);

    // ---- the forced download of the current destined document (U_Nota_Entrada_Novo_Download.cpp) ----
    // Asks SEFAZ's distribution for the document of the current row of the list (an NF-e by
    // its key, a CT-e by its NSU), stores the processed XML it returns and marks the row
    // downloaded; a summary-only answer sets vAborta. The list comes back on the same key.
    void btnForcarDownloadXMLClick(TObject* Sender);
    // The state's SEFAZ body code as text (empty when the state has no row).
    QString BuscarCodigoOrgaoPorUF(const QString& uf);
    bool vAborta = false;                // the entry generation's current document must stop
    TQuery Q_VerificaXML{kDataBase};     // the stored XML rows of a key

    // ---- the entry generation from a stored XML (U_Nota_Entrada_Novo_GerarEntrada.cpp) ----
    // "&Gerar Nota Entrada": the one checked, authorised document of the list, its situation
    // confirmed with SEFAZ, its XML downloaded when missing, handed to the XML import form.
    void b_importa_notaClick(TObject* Sender);
    // The stored XML of the key in the import form, shown for the user to map and save;
    // `digValSefaz`, the digest SEFAZ answered for the key, must be the stored document's.
    void ImportarXmlArmazenado(double empresa, const QString& chave, const QString& especie, const QString& digValSefaz = QString());
    // The version of a document ("4.00"); a GTVe is refused, marked ignored and stops.
    QString VersaoXml(const QString& xml, const QString& especie);
    // A CT-e of version 3.00 or 4.00 in a new import form (raises a silent abort otherwise).
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> CarregarXmlCTe(const QString& xml, const QString& especie,
                                                                            const QString& digValSefaz = QString());
    QString BuscarUFPorCodigoOrgao(const QString& codigo);
    static QString VerificarNotaCancelada(const QString& situacao);
    double codEmpresa = 0;               // the company of the import
    TQuery Q_ConsultaNota{kDataBase};    // the company's purchase invoice of a key
    Variant vIdMdeConsultaRetorno;       // the distribution record of the document being imported

    // ---- the shipper platform's CT-e import (U_Nota_Entrada_Novo_MultiCte.cpp) ----
    // The current item of the "Multi CTe" tab becomes a freight purchase invoice without a
    // dialog: every refusal and error lands in the item's log, and the list is searched again.
    void btnImportarMultiCTEClick(TObject* Sender);
    // The item's error log (empty clears it): by the integration protocol, or, while an
    // item is being imported, on that item alone.
    void GravaLogErroMultiCTE(int FProtocoloIntegracao, const QString& FMessage);
    // The application's handler while the import form is driven: the error goes to the log
    // of the item being imported.
    void NotificarErroMultiCTE(TObject* Sender, const Exception& E);
    void ImportarXmlMultiCTe(double empresa, const QString& chave);
    // A double click on the list does what "Posicionar na Inconsistência" does.
    void view_MultiCTEDblClick(TObject* Sender);
    TSpeedButton* btnImportarMultiCTE = nullptr;
    TPanel* pnlGerandoNota = nullptr;
    TQuery Q_ParametroMultiCte{kDataBase};
    double id_categoria_MultiCTe = 0;    // the entry category of the current import
    QString Erro, MsgErro, CNPJDestinatario;

    // ---- the record ----
    void Q_Nota_EntradaBeforeOpen(TDataSet* DataSet);
    void Q_Nota_EntradaAfterOpen(TDataSet* DataSet);
    void Q_Nota_EntradaAfterScroll(TDataSet* DataSet);
    void Q_Nota_EntradaAfterInsert(TDataSet* DataSet);
    void Q_Nota_EntradaAfterPost(TDataSet* DataSet);
    void Q_Nota_EntradaBeforeDelete(TDataSet* DataSet);
    // The pre-save rules of every purchase invoice, in their fixed order: the first that
    // fails shows its message and aborts the post; completions made before it stay.
    void Q_Nota_EntradaBeforePost(TDataSet* DataSet);
    // The first invoice of a chain of complement invoices (the given one when it has no
    // origin); a chain that comes back on itself ends where it would repeat.
    TRetornoNFOrigem BuscaNFOrigem(TRetornoNFOrigem nota);
    // The detail window's key field is enabled and the row's EFD model is electronic.
    bool ModeloDocumentoEletronico();
    TQuery Q_BuscaNFOrigem{kDataBase};

    // The legend's boxes by the screen-status code of NORVA_NFE.DESCRICAO_SITUACAO_TELAS
    // ('A' → "D", 'D' → "I"...), and the box whose colour paints a row of that status.
    static QString CodigoSituacaoTela(const QString& situacaoNota);
    TcxCheckBox* CaixaSituacao(const QString& situacaoNota) const;
    // The company selected in the list (0 for "<Todas>").
    double EmpresaSelecionada() const;
    // The number mask of the company's purchase invoices where the configured country is
    // 5860 (maybe empty), else null: the invoice lists show and take numbers through it.
    Variant MascaraNumeroNota();
    // "Exportar XML em pasta local": the export screen over the selected company, the
    // period of the server's day, the legend's colours.
    void btnExportarXMLClick(TObject* Sender);

private:
    void CriaConsultas();
    void LigaEventos();
    void LeParametrosEmpresa();
    void AplicaLegenda();
    void PesquisaNotas();
    void PesquisaLista(TQuery& q, const QString& sqlOriginal, TAbaPesquisaEntrada aba, TcxDateEdit* de, TcxDateEdit* ate, TWinControl* grade);
    bool AplicaPesquisa(TQuery& q, TAbaPesquisaEntrada aba);
    bool EmpresaTodas();
    void ParametroNota(const QString& nome, const Variant& valor);
    void NotaSuprimento(int modo);
    void DefineEnabledFiltros(bool habilita);
    void LigaEventosImportacaoXml();
    TcxEditRepositoryItem* cxEditRepository1ButtonItem1 = nullptr; // the history's button of the "MDe" cells
    void MarcaImportacaoXml(int modo); // 1 all, 0 none, 2 invert
    void IgnoraImportacao(int valor, const QString& pergunta);
    QMap<QString, Variant> vParametrosNota; // the main query's values across its rewritings

public:
    // What the item window and the XML import read and call on this screen.
    ContextoNotaEntradaNavegador Contexto{
        .Q_Nota_Entrada = Q_Nota_Entrada,
        .Q_Empresa = Q_Empresa,
        .Q_ConfigNorva = Q_ConfigNorva,
        .Q_ParametrosEDoc = Q_ParametrosEDoc,
        .telaChamadaNotaEntrada = telaChamadaNotaEntrada,
        .v_numero_titulo = v_numero_titulo,
        .Reexibe = [this] { FormShow(this); },
        .AlteraNota = [this](TObject* sender) { B_AlteraClick(sender); },
        .ClienteManager = [this](QString& base) -> TIdHTTP& {
            if (ServerURL.isEmpty()) ConectarServicoXml();
            base = ServerURL;
            return IdHTTP1;
        },
    };
};

extern TFormSlot<TF_Nota_Entrada_Novo> F_Nota_Entrada_Novo;
