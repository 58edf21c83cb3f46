// The purchase-invoice browser: creation, showing, the legend, the search of the three
// tabs and the commands that hand the main query to the detail window.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Tela.h"
#include <QtCore/QLocale>

// Lists purchase invoices, imported XML documents and Multi CTe records on three tabs, and opens
// the chosen invoice in a detail window that works on the same query, Q_Nota_Entrada. A search
// goes from btnLocalizaClick to the active tab's query: AplicaPesquisa rebuilds its SQL from the
// text saved by FormCreate, the parameters are set, and the query opens. For the invoice list,
// Q_Nota_EntradaBeforeOpen then switches optional parts of the SQL and gives the parameters their
// values back from vParametrosNota. FormCreate must therefore run before the first search, and a
// parameter belongs in place before Open. The status table ties together the legend, the check
// boxes, the row colours and the status parameters.
TFormSlot<TF_Nota_Entrada_Novo> F_Nota_Entrada_Novo;

namespace {
const char* const kDescricaoNotaEntradaNovo =
#include "purchases/invoices/U_Nota_Entrada_Novo.dfm.inc"
    ;

// The invoice statuses, their boxes and the codes the screens' legend procedure knows.
struct TSituacaoLegendaEntrada {
    // Status code as the SITUACAO column of the invoice list holds it; CaixaSituacao uses the same
    // codes to find the box.
    const char* situacao;
    // Code sent to the legend procedure, which is not always the invoice's own: an open invoice is
    // "A" in the list but "D" here, while the "D" of a divergent invoice becomes "I".
    const char* codigoTela;
    // Name of the search parameter that takes "S" when invoices of this status are wanted and "N"
    // when they are not.
    const char* parametro;
};
// AplicaLegenda and PesquisaNotas walk this table and use the box of each row without testing it,
// so a status added here needs its entry in CaixaSituacao as well, and its parameter in the
// invoice SQL.
const TSituacaoLegendaEntrada kSituacoesLegendaEntrada[] = {
    {"A", "D", "ABERTA"},     {"V", "V", "ADVERTENCIA"}, {"D", "I", "DIVERGENTE"}, {"C", "C", "CANCELADA"},
    {"R", "R", "DENEGADA"},   {"F", "F", "FECHADA"},     {"O", "O", "AG_ANALISE"}, {"L", "L", "ANALISADO"}};

const QString kMensagemSemEmpresa = QStringLiteral("Empresa não foi selecionada.");
// Compared with the caption of ComboCampo and looked up in CamposPesquisaNotaEntrada(), so it must
// match the text of that list exactly; otherwise a search by key would be treated like any other.
const QString kCampoChave = QStringLiteral("Chave de Acesso");
const QString kCampoCodigoEmitente = QStringLiteral("Código Emitente");
// Names of the SQL parts that Q_Nota_EntradaBeforeOpen switches on and off: the search for one
// invoice by CHAVE and the limit by entry date.
const QStringList kTrechosNotaEntrada{QStringLiteral("CHAVE"), QStringLiteral("DATA")};
const QStringList kCamposValorNotaEntrada{"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL",
                                          "VALOR_IPI", "VALOR_SERVICO", "VALOR_TITULO"};
const QStringList kCamposQuantidadeNotaEntrada{"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"};

void InformaNotaEntrada(const QString& texto)
{
    MessageBox(texto, QStringLiteral("Informação"), MB_OK | MB_ICONINFORMATION);
}

// Gives the day of a date field without its time, so 45000.75 counts as 45000. A field whose value
// is 0 gives hoje instead, which the callers take from the server's clock.
TDateTime DiaDoCampo(const TcxDateEdit* e, TDateTime hoje)
{
    const TDateTime d = e->Date();
    return d.value == 0 ? hoje : d.DatePart();
}

} // namespace

// The order matters: the queries and data sources exist before the form description is read,
// because it refers to them by name; the events are tied once the controls are bound; DoCreate
// comes last, when everything is in place.
TF_Nota_Entrada_Novo::TF_Nota_Entrada_Novo(TComponent* owner) : TF_EntryGrid2(owner)
{
    // The function looks at the form slot at the moment it is called, so whoever asks for the
    // context gets nullptr while no browser exists rather than a pointer kept from earlier.
    LigaContextoNavegadorEntrada([]() -> ContextoNotaEntradaNavegador* { return F_Nota_Entrada_Novo ? &F_Nota_Entrada_Novo->Contexto : nullptr; });
    Name(QStringLiteral("F_Nota_Entrada_Novo"));
    CriaConsultas();
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaNovo), QStringLiteral("purchases/invoices/U_Nota_Entrada_Novo.dfm"),
                 {{QStringLiteral("DS_Nota_Entrada"), &DS_Nota_Entrada},
                  {QStringLiteral("DS_ImportaXML"), &DS_ImportaXML},
                  {QStringLiteral("DS_MultiCTE"), &DS_MultiCTE}})
        .BIND_MEMBER(Combo_Empresa)
        .BIND_MEMBER(ComboCampo)
        .BIND_MEMBER(ComboOperador)
        .BIND_MEMBER(Word_Search)
        .BIND_MEMBER(btnPesquisaEmitente)
        .BIND_MEMBER(lbEmitente)
        .BIND_MEMBER(lbSituacao)
        .BIND_MEMBER(lbPeriodoEntrada)
        .BIND_MEMBER(lbPeriodoEmissao)
        .BIND_MEMBER(lbPeriodoEmissaoMultiCTE)
        .BIND_MEMBER(pgPrincipal)
        .BIND_MEMBER(tsNotasEntrada)
        .BIND_MEMBER(tsImportacaoXML)
        .BIND_MEMBER(tsMultiCte)
        .BIND_MEMBER(DataInicialEd)
        .BIND_MEMBER(DataFinalEd)
        .BIND_MEMBER(CkbAbertas)
        .BIND_MEMBER(CkbAdvertencia)
        .BIND_MEMBER(CkbDivergentes)
        .BIND_MEMBER(CkbCanceladas)
        .BIND_MEMBER(CkbDenegadas)
        .BIND_MEMBER(ChkAgAnalise)
        .BIND_MEMBER(ChkAnalisado)
        .BIND_MEMBER(CkbFechadas)
        .BIND_MEMBER(grd_NotasEntrada)
        .BIND_MEMBER(view_NotasEntrada)
        .BIND_MEMBER(btn_ExportaExcelNotaEntrada)
        .BIND_MEMBER(cxDataInicial)
        .BIND_MEMBER(cxDataFinal)
        .BIND_MEMBER(cbExibiDocumentosImportacaoXmllgnorada)
        .BIND_MEMBER(grd_ImportacaoXml)
        .BIND_MEMBER(view_ImportacaoXml)
        .BIND_MEMBER(redtResultado)
        .BIND_MEMBER(btnExportaExcel)
        .BIND_MEMBER(btnIgnorarImportacao)
        .BIND_MEMBER(btnDesfazerIgnorarImportacao)
        .BIND_MEMBER(b_mde)
        .BIND_MEMBER(b_download)
        .BIND_MEMBER(btnExportarXML)
        .BIND_MEMBER(btnForcarDownloadXML)
        .BIND_MEMBER(b_importa_nota)
        .BIND_MEMBER(btnImportarMultiCTE)
        .BIND_MEMBER(pnlGerandoNota)
        .BIND_MEMBER(b_SelecionarTodos)
        .BIND_MEMBER(b_DesmarcarTodos)
        .BIND_MEMBER(b_InverterSelecao)
        .BIND_MEMBER(lbLegendaPendente)
        .BIND_MEMBER(lbLegendaManifestado)
        .BIND_MEMBER(lbLegendaManifestadoConfirmado)
        .BIND_MEMBER(lbLegendaManifestadoOperacaoNaoRealizada)
        .BIND_MEMBER(lbLegendaXmlBaixado)
        .BIND_MEMBER(ProgressBar1)
        .BIND_MEMBER(cxDataInicialMultiCTE)
        .BIND_MEMBER(cxDataFinalMultiCTE)
        .BIND_MEMBER(grd_MultiCTE)
        .BIND_MEMBER(view_MultiCTE)
        .BIND_MEMBER(btnPosicinarInconcistencia)
        .BIND_MEMBER(btnLocaliza)
        .BIND_MEMBER(BtneDoc)
        .BIND_MEMBER(btnImportaXML)
        .BIND_MEMBER(eDoc1)
        .BIND_MEMBER(ImportaXML1);
    // The combo's KeyValue is the company code while the user sees the company name.
    // EmpresaSelecionada, LeParametrosEmpresa and the searches all work from that key.
    Combo_Empresa->ListSource(&DS_Empresa);
    Combo_Empresa->KeyField(QStringLiteral("CODIGO_EMPRESA"));
    Combo_Empresa->ListField(QStringLiteral("RAZAO_SOCIAL"));
    // The same functions fill the two combos and serve the lookups by text in
    // btnPosicinarInconcistenciaClick, so a position found there is also the position in the
    // combo.
    ComboCampo->Items().Assign(CamposPesquisaNotaEntrada());
    ComboCampo->ItemIndex(0);
    ComboOperador->Items().Assign(OperadoresPesquisaNotaEntrada());
    // Positions count from 0, so this is the fourth operator. It holds until another field is
    // picked, when ComboCampoCloseUp chooses the operator anew.
    ComboOperador->ItemIndex(3);
    Word_Search->CharCase(ecUpperCase);
    // The grid is for reading: invoices are created, changed and deleted through the detail
    // window, which receives the query itself.
    view_NotasEntrada->OptionsData.Editing = false;
    view_NotasEntrada->OptionsData.Inserting = false;
    view_NotasEntrada->OptionsData.Deleting = false;
    cxGridTV = view_NotasEntrada;
    LigaEventos();
    DoCreate();
}

// Called here because the object is still of this class; from a base destructor, virtual calls
// would no longer reach the overrides, and the member queries would already be destroyed.
TF_Nota_Entrada_Novo::~TF_Nota_Entrada_Novo() { BeforeDestruction(); }

// Names the queries, gives them their SQL and joins them to their data sources. Nothing is opened
// here: the company query opens in FormCreate and the lists when the screen is shown or searched.
void TF_Nota_Entrada_Novo::CriaConsultas()
{
    Q_Nota_Entrada.Name(QStringLiteral("Q_Nota_Entrada"));
    Q_Nota_Entrada.SQL.Text(NotaEntradaNovoSQL::Pesquisa());
    UpdateNotaEntrada.Name(QStringLiteral("UpdateNotaEntrada"));
    UpdateNotaEntrada.InsertSQL.Assign(NotaEntradaNovoSQL::Inclusao());
    UpdateNotaEntrada.ModifySQL.Assign(NotaEntradaNovoSQL::Alteracao());
    UpdateNotaEntrada.DeleteSQL.Assign(NotaEntradaNovoSQL::Exclusao());
    // With cached updates, posted changes stay in memory until they are applied, and
    // UpdateNotaEntrada then supplies the insert, update and delete statements.
    Q_Nota_Entrada.CachedUpdates(true);
    Q_Nota_Entrada.UpdateObject(&UpdateNotaEntrada);
    DS_Nota_Entrada.Name(QStringLiteral("DS_Nota_Entrada"));
    DS_Nota_Entrada.DataSet(&Q_Nota_Entrada);
    Q_Empresa.Name(QStringLiteral("Q_Empresa"));
    Q_Empresa.SQL.Text(NotaEntradaNovoSQL::Empresas());
    DS_Empresa.Name(QStringLiteral("DS_Empresa"));
    DS_Empresa.DataSet(&Q_Empresa);
    Q_ConfigNorva.Name(QStringLiteral("Q_ConfigNorva"));
    Q_ConfigNorva.SQL.Text(NotaEntradaNovoSQL::ConfigNorva());
    Q_NotaEntradaParametro.Name(QStringLiteral("Q_NotaEntradaParametro"));
    Q_NotaEntradaParametro.SQL.Text(NotaEntradaNovoSQL::ParametrosNotaEntrada());
    qryFluxoEntrada.Name(QStringLiteral("qryFluxoEntrada"));
    qryFluxoEntrada.SQL.Text(NotaEntradaNovoSQL::FluxoEntrada());
    Q_ImportaXML.Name(QStringLiteral("Q_ImportaXML"));
    Q_ImportaXML.SQL.Text(NotaEntradaNovoSQL::ImportaXml());
    // The selection mark lives on screen only: the list keeps its changes and never applies them.
    Q_ImportaXML.CachedUpdates(true);
    DS_ImportaXML.Name(QStringLiteral("DS_ImportaXML"));
    DS_ImportaXML.DataSet(&Q_ImportaXML);
    Q_MultiCTE.Name(QStringLiteral("Q_MultiCTE"));
    Q_MultiCTE.SQL.Text(NotaEntradaNovoSQL::MultiCte());
    DS_MultiCTE.Name(QStringLiteral("DS_MultiCTE"));
    DS_MultiCTE.DataSet(&Q_MultiCTE);
}

// Ties events to methods and needs the controls already bound, since it dereferences them. The
// menu items ImportaXML1 and eDoc1 share the handlers of the buttons btnLocaliza and BtneDoc.
void TF_Nota_Entrada_Novo::LigaEventos()
{
    // Runs on any opening of the invoice query, not just after the search button: the reopening in
    // BtneDocClick passes through it too and so keeps its parameters.
    Q_Nota_Entrada.BeforeOpen = [this](TDataSet* d) { Q_Nota_EntradaBeforeOpen(d); };
    Q_Nota_Entrada.AfterOpen = [this](TDataSet* d) { Q_Nota_EntradaAfterOpen(d); };
    Q_Nota_Entrada.AfterScroll = [this](TDataSet* d) { Q_Nota_EntradaAfterScroll(d); };
    Q_Nota_Entrada.AfterInsert = [this](TDataSet* d) { Q_Nota_EntradaAfterInsert(d); };
    Q_Nota_Entrada.BeforePost = [this](TDataSet* d) { Q_Nota_EntradaBeforePost(d); };
    Q_Nota_Entrada.AfterPost = [this](TDataSet* d) { Q_Nota_EntradaAfterPost(d); };
    Q_Nota_Entrada.BeforeDelete = [this](TDataSet* d) { Q_Nota_EntradaBeforeDelete(d); };
    btnLocaliza->OnClick = [this](TObject* s) { btnLocalizaClick(s); };
    ImportaXML1->OnClick = [this](TObject* s) { btnLocalizaClick(s); };
    BtneDoc->OnClick = [this](TObject* s) { BtneDocClick(s); };
    btnImportaXML->OnClick = [this](TObject* s) { btnImportaXMLClick(s); };
    eDoc1->OnClick = [this](TObject* s) { BtneDocClick(s); };
    pgPrincipal->OnChange = [this](TObject* s) { pgPrincipalChange(s); };
    btnPosicinarInconcistencia->OnClick = [this](TObject* s) { btnPosicinarInconcistenciaClick(s); };
    view_MultiCTE->OnDblClick = [this](TObject* s) { view_MultiCTEDblClick(s); };
    btnPesquisaEmitente->OnClick = [this](TObject* s) { btnPesquisaEmitenteClick(s); };
    btn_ExportaExcelNotaEntrada->OnClick = [this](TObject* s) { btn_ExportaExcelNotaEntradaClick(s); };
    btnExportaExcel->OnClick = [this](TObject* s) { btnExportaExcelClick(s); };
    ComboCampo->OnCloseUp = [this](TObject* s) { ComboCampoCloseUp(s); };
    ComboOperador->OnCloseUp = [this](TObject*) { FocaControle(*Word_Search); };
    // Choosing a company searches the active tab at once, whereas choosing a field or an operator
    // just prepares the search and moves the focus to the text.
    Combo_Empresa->OnCloseUp = [this](TObject* s) { btnLocalizaClick(s); };
    Word_Search->OnChange = [this](TObject* s) { Word_SearchChange(s); };
    Word_Search->OnExit = [this](TObject* s) { Word_SearchExit(s); };
    // Enter follows the search button, so it does nothing while that button is disabled.
    Word_Search->OnKeyDown = [this](TObject* s, Word& key, TShiftState) {
        if (key == VK_RETURN && btnLocaliza->Enabled()) btnLocalizaClick(s);
    };
    LigaEventosImportacaoXml();
    // A double click obeys the same condition as the change button, which pgPrincipalChange keeps
    // enabled on the invoice tab alone.
    view_NotasEntrada->OnDblClick = [this](TObject* s) {
        if (B_Altera->Enabled()) B_AlteraClick(s);
    };
    view_NotasEntrada->OnCustomDrawCell = [this](TcxCustomGridTableView* v, TCanvas& c, TcxGridTableDataCellViewInfo& i, bool& d) {
        view_NotasEntradaCustomDrawCell(v, c, i, d);
    };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

// ---- creation, showing, destruction ----------------------------------------------------

void TF_Nota_Entrada_Novo::FormCreate(TObject* Sender)
{
    TF_EntryGrid2::FormCreate(Sender);
    vAtivaCadNotaEntrada = true;
    const Variant ativa = LeConfiguracao(QStringLiteral("ATIVA_NOTA_ENTRADA_UNIFICADA"));
    // A missing or empty setting counts as active; a stored 0 is what closes the screen. The flag
    // vAtivaCadNotaEntrada then makes FormShow skip its preparation and FormDestroy its cleanup.
    if (!ativa.IsNullOrEmpty() && ativa.ToDouble() == 0) {
        MessageDlg(QStringLiteral("É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro ") +
                       QStringLiteral("\"Ativa Nota de Entrada Unificada\"") + QStringLiteral(" nas Configurações do Sistema!") +
                       QStringLiteral("\" "),
                   mtError, mbOK, 0);
        vAtivaCadNotaEntrada = false;
        PostClose();
    } else {
        // The texts are saved before any search has touched them. AplicaPesquisa replaces the
        // filter mark inside the SQL, so without these copies a second search would find no mark
        // to replace.
        SQLOriginalNotaEntrada = Q_Nota_Entrada.SQL.Text();
        SQLOriginalImportaXML = Q_ImportaXML.SQL.Text();
        SQLOriginalMultiCTE = Q_MultiCTE.SQL.Text();
        MainTable = &Q_Nota_Entrada;
        // The detail window gets the browser's own query rather than a copy, so it stands on the
        // row selected in the list and its changes are made in the same dataset.
        F_Nota_Entrada_Detalhe_Novo = new TF_Nota_Entrada_Detalhe_Novo(this);
        F_Nota_Entrada_Detalhe_Novo->MainTable = &Q_Nota_Entrada;
        F_Dados_XML_Novo = new TF_Dados_XML_Novo(this);
    }
    // Opened before the parameters are read, because the combo may have no key yet and
    // LeParametrosEmpresa then takes the company from the current row of this query.
    Q_Empresa.Open();
    LeParametrosEmpresa();
    // The analysis boxes follow the company the screen was created for; a later search of
    // another company leaves them as they are.
    const bool console = NumeroOuZero(Q_NotaEntradaParametro.FieldByName(QStringLiteral("UTILIZA_CONSOLE_DIVERGENCIA")).Value()) == 1;
    ChkAgAnalise->Visible(console);
    ChkAnalisado->Visible(console);
    // The box of closed invoices stands to the right of the two analysis boxes when they are
    // visible, and moves left from 1079 to 897 to close the gap when they are not.
    CkbFechadas->Left(console ? 1079 : 897);
    // Both queries were needed just for the choices above. FormShow opens the companies again, and
    // Q_Nota_EntradaAfterOpen reads the parameters again for the company being searched.
    Q_NotaEntradaParametro.Close();
    Q_Empresa.Close();
}

// The company's entry parameters (document-number mask, several purchase orders, divergence
// console).
void TF_Nota_Entrada_Novo::LeParametrosEmpresa()
{
    // The company is chosen in three steps: the combo's key, else the current row of Q_Empresa,
    // else the session's company. With 7 in the combo and 3 in the row, 7 is used; with an empty
    // combo, 3; with neither, EmpresaAtual() decides.
    double empresa = Q_Empresa.Active() && !Q_Empresa.IsEmpty() ? NumeroOuZero(Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()) : 0;
    if (Combo_Empresa && !Combo_Empresa->KeyValue().IsNullOrEmpty()) empresa = Combo_Empresa->KeyValue().ToDouble();
    if (empresa <= 0) empresa = NumeroOuZero(EmpresaAtual());
    // The query is closed first so that opening it runs it again for the new company; an open
    // query would go on showing the previous company's parameters.
    Q_NotaEntradaParametro.Close();
    Q_NotaEntradaParametro.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(empresa);
    Q_NotaEntradaParametro.Open();
}

void TF_Nota_Entrada_Novo::FormShow(TObject* Sender)
{
    if (vAtivaCadNotaEntrada) {
        // 1: the tool bar, the invoice tab, the search field.
        OrdenaBotoesBarra(*ToolBar1);
        pgPrincipal->ActivePage(tsNotasEntrada);
        lbEmitente->Visible(false);
        btnPesquisaEmitente->Visible(false);
        Word_Search->Width(280);
        ComboCampo->ItemIndex(0);
        // 2: the periods from the server's clock.
        const TDateTime hoje = DataServidor().DatePart();
        // Dates count in days, so subtracting 60 starts the invoice period sixty days before
        // today. The other two tabs start with today alone.
        DataInicialEd->Date(TDateTime(hoje.value - 60));
        DataFinalEd->Date(hoje);
        for (TcxDateEdit* e : {cxDataInicial, cxDataFinal, cxDataInicialMultiCTE, cxDataFinalMultiCTE}) e->Date(hoje);
        // 3: the configuration.
        Q_ConfigNorva.Close();
        Q_ConfigNorva.Open();
        vCalculoFaturamento = Q_ConfigNorva.FieldByName(QStringLiteral("CALCULO_FATURAMENTO")).Value();
        // 4: the legend from the database.
        AplicaLegenda();
        // 5: the companies and the list's first search.
        Q_Empresa.Close();
        Q_Empresa.Open();
        // Set after Q_Empresa is opened, so that the combo can find the row and show the company's
        // name. The first search below then uses this company.
        Combo_Empresa->KeyValue(EmpresaAtual());
        ParametroNota(QStringLiteral("CODIGO_EMPRESA"), Variant(EmpresaSelecionada()));
        // The first opening takes its statuses from these two lists without reading the check
        // boxes; later searches take them from the boxes, in PesquisaNotas.
        for (const char* p : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "AG_ANALISE", "ANALISADO"})
            ParametroNota(QLatin1String(p), Variant(QStringLiteral("S")));
        for (const char* p : {"FECHADA", "CANCELADA", "DENEGADA"}) ParametroNota(QLatin1String(p), Variant(QStringLiteral("N")));
        // A CHAVE of 0 means that no single invoice is asked for: Q_Nota_EntradaBeforeOpen then
        // keeps the limit by date and leaves the part for one invoice out.
        ParametroNota(QStringLiteral("CHAVE"), Variant(0.0));
        ParametroNota(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(Null));
        ParametroNota(QStringLiteral("ELIMINAR_FILTRO_DATA"), Variant(0.0));
        ParametroNota(QStringLiteral("DATA_INICIAL"), Variant(DiaDoCampo(DataInicialEd, hoje)));
        ParametroNota(QStringLiteral("DATA_FINAL"), Variant(DiaDoCampo(DataFinalEd, hoje)));
        // 6: the base's rights and the opening of the list.
        TF_EntryGrid2::FormShow(Sender);
        // 7: the session works in purchase-invoice mode until the screen goes.
        NotaSuprimento(1);
        // 8: the entry flow of the listed company.
        double empresaNota = Q_Nota_Entrada.IsEmpty() ? 0 : NumeroOuZero(Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        // An empty list, or a row without a company, falls back on the session's company, so the
        // entry flow is looked up for a real company code.
        if (empresaNota <= 0) empresaNota = NumeroOuZero(EmpresaAtual());
        ReabreConsulta(qryFluxoEntrada, {{"CODIGO_EMPRESA", Variant(empresaNota)}});
        vFluxoEntrada = qryFluxoEntrada.IsEmpty() ? Variant(Null) : qryFluxoEntrada.FieldByName(QStringLiteral("FLUXO_ENTRADA")).Value();
        qryFluxoEntrada.Close();
        v_AprovacaoTituloPagar = false;
        // 9: the current company's NF-e switches and the Multi CTe tab.
        auto nfe = Consulta(NotaEntradaNovoSQL::ParametrosNFe(), {{"CODIGO_EMPRESA", EmpresaAtual()}});
        // A company without a settings row reads as 0 for each switch, which also hides the Multi
        // CTe tab.
        const auto lido = [&](const char* c) { return nfe->IsEmpty() ? 0 : static_cast<int>(NumeroOuZero(nfe->FieldByName(QLatin1String(c)).Value())); };
        utiliza_nfe = lido("UTILIZA_NFE");
        tipo_ambiente = lido("IDENTIFICACAO_AMBIENTE_NFE");
        tipo_emissor = lido("TIPO_EMISSOR");
        tsMultiCte->TabVisible(lido("ATIVAR_INTEGRACAO_MULTI_CTE") == 1);
    }
    // The two buttons replace each other: with ignored documents shown the user can undo the
    // ignoring, otherwise ignore. This stands outside the condition, so it also runs when the
    // setup above was skipped.
    btnIgnorarImportacao->Visible(!cbExibiDocumentosImportacaoXmllgnorada->Checked());
    btnDesfazerIgnorarImportacao->Visible(cbExibiDocumentosImportacaoXmllgnorada->Checked());
}

// Calls the database procedure once for each status and puts the returned text and colour on its
// box. The boxes are then the one source of row colours, since view_NotasEntradaCustomDrawCell
// reads the colour from their font.
void TF_Nota_Entrada_Novo::AplicaLegenda()
{
    for (const TSituacaoLegendaEntrada& s : kSituacoesLegendaEntrada) {
        TStoredProc proc(kDataBase);
        proc.StoredProcName(NotaEntradaNovoSQL::DescricaoSituacaoTelas());
        // The parameter works both ways: it carries the screen code in and comes back holding the
        // description, which becomes the caption of the box.
        proc.Params.CreateParam(ftString, QStringLiteral("SITUACAO"), ptInputOutput).AsString(QString::fromLatin1(s.codigoTela));
        proc.Params.CreateParam(ftString, QStringLiteral("COR_LABEL"), ptOutput);
        proc.ExecProc();
        TcxCheckBox* caixa = CaixaSituacao(QString::fromLatin1(s.situacao));
        caixa->Caption(proc.ParamByName(QStringLiteral("SITUACAO")).AsString());
        caixa->Font().Color(StringToColor(proc.ParamByName(QStringLiteral("COR_LABEL")).AsString()));
    }
    // The rows take the boxes' colours.
    view_NotasEntrada->Invalidate();
}

void TF_Nota_Entrada_Novo::FormClose(TObject*, TCloseAction&)
{
    // Closing gives up the result sets but not the SQL or the form; FormShow opens again what it
    // needs if the screen is shown once more.
    for (TQuery* q : {&Q_BuscaNFOrigem, &Q_ConfigNorva, &Q_ConsultaNota, &Q_Empresa, &qryFluxoEntrada, &Q_ImportaXML, &Q_MultiCTE, &Q_Nota_Entrada,
                      &Q_NotaEntradaParametro})
        q->Close();
}

void TF_Nota_Entrada_Novo::FormDestroy(TObject* Sender)
{
    // A screen refused in FormCreate never created its two windows nor set the session's mode, so
    // there is nothing to undo, and the base handler is passed over as well.
    if (!vAtivaCadNotaEntrada) return;
    TF_EntryGrid2::FormDestroy(Sender);
    NotaSuprimento(0);
    // The global may by now point to a window created by another owner, so it is freed only when
    // it belongs to this browser. The window uses Q_Nota_Entrada, a member here, and so must go
    // before the members do.
    if (F_Nota_Entrada_Detalhe_Novo && F_Nota_Entrada_Detalhe_Novo->Owner() == this) FreeAndNil(F_Nota_Entrada_Detalhe_Novo);
    if (F_Dados_XML_Novo && F_Dados_XML_Novo->Owner() == this) FreeAndNil(F_Dados_XML_Novo);
}

// Sets the mode in the database session, inside a transaction. FormShow passes 1 and FormDestroy
// passes 0, and the two calls must stay paired so that the mode does not outlive the screen.
void TF_Nota_Entrada_Novo::NotaSuprimento(int modo)
{
    ExecutaTransacao(NotaEntradaNovoSQL::NotaSuprimento(), {{"MODO", Variant(modo)}});
}

// ---- company, legend and boxes ---------------------------------------------------------

double TF_Nota_Entrada_Novo::EmpresaSelecionada() const
{
    const Variant k = Combo_Empresa->KeyValue();
    // 0 stands for no company chosen. EmpresaTodas relies on it, and the invoice search passes it
    // on to the query as it is.
    return k.IsNullOrEmpty() ? 0 : k.ToDouble();
}

// Returns true when the caller must stop. Besides telling the user, it puts the session's company
// in the combo, so repeating the command goes through. The invoice tab's search does not ask it
// and accepts an empty combo.
bool TF_Nota_Entrada_Novo::EmpresaTodas()
{
    if (EmpresaSelecionada() != 0) return false;
    InformaNotaEntrada(kMensagemSemEmpresa);
    Combo_Empresa->KeyValue(EmpresaAtual());
    FocaControle(*Combo_Empresa);
    return true;
}

// Translates an invoice status into the code the legend procedure expects: "A" gives "D" and "D"
// gives "I". An unknown status gives an empty text.
QString TF_Nota_Entrada_Novo::CodigoSituacaoTela(const QString& situacaoNota)
{
    for (const TSituacaoLegendaEntrada& s : kSituacoesLegendaEntrada)
        if (situacaoNota == QLatin1String(s.situacao)) return QString::fromLatin1(s.codigoTela);
    return QString();
}

// Finds the check box of an invoice status and gives nullptr for a code outside the eight. The
// drawing of the cells tests for that; the loops over the status table count on finding a box.
TcxCheckBox* TF_Nota_Entrada_Novo::CaixaSituacao(const QString& situacaoNota) const
{
    const std::pair<const char*, TcxCheckBox*> caixas[] = {{"A", CkbAbertas},    {"V", CkbAdvertencia}, {"D", CkbDivergentes},
                                                           {"C", CkbCanceladas}, {"R", CkbDenegadas},   {"F", CkbFechadas},
                                                           {"O", ChkAgAnalise},  {"L", ChkAnalisado}};
    for (const auto& [s, c] : caixas)
        if (situacaoNota == QLatin1String(s)) return c;
    return nullptr;
}

void TF_Nota_Entrada_Novo::view_NotasEntradaCustomDrawCell(TcxCustomGridTableView*, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo,
                                                           bool& ADone)
{
    // The font is set afresh for each cell, so a row whose status has no box is drawn in plain
    // black and does not inherit the colour of the cell before it.
    ACanvas.Font.Color(clBlack);
    ACanvas.Font.Style(TFontStyles{});
    if (TcxGridColumn* coluna = view_NotasEntrada->GetColumnByFieldName(QStringLiteral("SITUACAO")))
        if (const TcxCheckBox* caixa = CaixaSituacao(AViewInfo.GridRecord->Values(coluna->Index()).ToString()))
            ACanvas.Font.Color(const_cast<TcxCheckBox*>(caixa)->Font().Color());
    // Comes after the status colour so that selection wins: the text turns white on navy whatever
    // the status.
    if (AViewInfo.Selected) {
        ACanvas.Font.Color(clWhite);
        ACanvas.Brush.Color = clNavy;
    }
    ACanvas.FillRect(AViewInfo.Bounds);
    // Leaves the text to the grid, which draws it with the font and brush prepared here; true
    // would tell it that the cell is finished, and only the background would appear.
    ADone = false;
}

// ---- the search --------------------------------------------------------------------------

void TF_Nota_Entrada_Novo::ParametroNota(const QString& nome, const Variant& valor)
{
    // The value is remembered even when the current SQL has no such parameter, because
    // Q_Nota_EntradaBeforeOpen may switch on the part that contains it. Names are kept in capitals
    // so that "data_inicial" and "DATA_INICIAL" are one entry.
    vParametrosNota[nome.toUpper()] = valor;
    if (TParam* p = Q_Nota_Entrada.FindParam(nome)) p->Value(valor);
}

// Turns the search field, operator and text into a condition and writes it into the SQL of the
// given query. It does not open the query: the caller still sets the company, the period and the
// rest. On false the query is untouched, so the list on screen stays.
bool TF_Nota_Entrada_Novo::AplicaPesquisa(TQuery& q, TAbaPesquisaEntrada aba)
{
    const TCondicaoPesquisaEntrada c = CondicaoPesquisaNotaEntrada(aba, ComboCampo->Caption(), ComboOperador->Caption(), Word_Search->Caption());
    if (!c.Valida) {
        InformaNotaEntrada(c.Mensagem);
        FocaControle(*Word_Search);
        return false;
    }
    q.Close();
    const QString original = &q == &Q_Nota_Entrada ? SQLOriginalNotaEntrada : &q == &Q_ImportaXML ? SQLOriginalImportaXML : SQLOriginalMultiCTE;
    // Starts from the saved text at each search, so the previous condition disappears and the
    // filter mark is there again to be replaced. Parameters must be set after this step, as the
    // new text brings its own.
    q.SQL.Text(original);
    SubstituiTextoSQL(q, QStringLiteral("/*FILTRO*/"), c.Condicao);
    // With no condition the SQL has no search parameter, and asking for it by name would fail.
    if (!c.Condicao.isEmpty()) q.ParamByName(kParametroPesquisaEntrada).Value(c.Valor);
    if (&q == &Q_Nota_Entrada) vParametrosNota[kParametroPesquisaEntrada] = c.Valor;
    return true;
}

void TF_Nota_Entrada_Novo::btnLocalizaClick(TObject* Sender)
{
    TTabSheet* aba = pgPrincipal->ActivePage();
    // The invoice tab has its own search, with statuses and remembered parameters, and leaves
    // before the company check; the other two tabs go on to PesquisaLista and need a company.
    if (aba == tsNotasEntrada) {
        PesquisaNotas();
        return;
    }
    if (EmpresaTodas()) return;
    TCursorGuard ampulheta;
    if (aba == tsImportacaoXML) {
        // A call with a null Sender keeps the result text on screen, so code that refreshes the
        // list can leave its messages standing.
        if (vLimpaMemo && Sender) redtResultado->Clear();
        PesquisaLista(Q_ImportaXML, SQLOriginalImportaXML, TAbaPesquisaEntrada::ImportacaoXml, cxDataInicial, cxDataFinal, grd_ImportacaoXml);
    } else if (aba == tsMultiCte) {
        PesquisaLista(Q_MultiCTE, SQLOriginalMultiCTE, TAbaPesquisaEntrada::MultiCte, cxDataInicialMultiCTE, cxDataFinalMultiCTE, grd_MultiCTE);
    }
}

void TF_Nota_Entrada_Novo::PesquisaNotas()
{
    // Must come first, since it replaces the SQL text. An invalid search ends here, before any
    // parameter has changed.
    if (!AplicaPesquisa(Q_Nota_Entrada, TAbaPesquisaEntrada::NotasEntrada)) return;
    ParametroNota(QStringLiteral("CODIGO_EMPRESA"), Variant(EmpresaSelecionada()));
    // A search by key finds the invoice whatever its period and status.
    const bool porChave = ComboCampo->Caption() == kCampoChave && !Word_Search->Caption().trimmed().isEmpty();
    ParametroNota(QStringLiteral("ELIMINAR_FILTRO_DATA"), Variant(porChave ? 1.0 : 0.0));
    // With just the box of open invoices ticked, ABERTA gets "S" and the other seven get "N". In a
    // search by key all eight get "S", so an unticked box cannot hide the invoice.
    for (const TSituacaoLegendaEntrada& s : kSituacoesLegendaEntrada) {
        const bool marcada = porChave || CaixaSituacao(QString::fromLatin1(s.situacao))->Checked();
        ParametroNota(QString::fromLatin1(s.parametro), Variant(marcada ? QStringLiteral("S") : QStringLiteral("N")));
    }
    const TDateTime hoje = DataServidor().DatePart();
    // Withdraws an earlier request for one particular invoice; a value left over from it would
    // make the next opening look for that invoice instead of the list.
    ParametroNota(QStringLiteral("CHAVE"), Variant(0.0));
    ParametroNota(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(Null));
    ParametroNota(QStringLiteral("DATA_INICIAL"), Variant(DiaDoCampo(DataInicialEd, hoje)));
    ParametroNota(QStringLiteral("DATA_FINAL"), Variant(DiaDoCampo(DataFinalEd, hoje)));
    Q_Nota_Entrada.Open();
    // The update pair holds back painting while the column widths are fitted to the rows just
    // read, so the grid redraws once.
    view_NotasEntrada->BeginUpdate();
    view_NotasEntrada->ApplyBestFit();
    view_NotasEntrada->EndUpdate();
}

// Searches the XML or Multi CTe tab with the date fields and grid it is given. The original SQL is
// picked inside AplicaPesquisa from the query itself, which is why the second argument has no name
// here.
void TF_Nota_Entrada_Novo::PesquisaLista(TQuery& q, const QString&, TAbaPesquisaEntrada aba, TcxDateEdit* de, TcxDateEdit* ate,
                                         TWinControl* grade)
{
    if (!AplicaPesquisa(q, aba)) return;
    const TDateTime hoje = DataServidor().DatePart();
    // The company parameter may be missing from the SQL and is then passed over, while the two
    // dates and ELIMINAR_FILTRO_DATA must be present.
    if (TParam* p = q.FindParam(QStringLiteral("codigo_empresa"))) p->AsFloat(EmpresaSelecionada());
    q.ParamByName(QStringLiteral("data_inicial")).AsDateTime(DiaDoCampo(de, hoje));
    q.ParamByName(QStringLiteral("data_final")).AsDateTime(DiaDoCampo(ate, hoje));
    const bool porChave = ComboCampo->Caption() == kCampoChave && !Word_Search->Caption().trimmed().isEmpty();
    q.ParamByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).AsInteger(porChave ? 1 : 0);
    q.Open();
    FocaControle(*grade);
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeOpen(TDataSet*)
{
    // Every stretch on, so that every parameter is there to take its value back; then off
    // again as the key asks. A caller asking for one invoice by key gets it whatever its
    // entry date.
    QMap<QString, Variant> valores = vParametrosNota;
    // A value set directly on the query takes precedence over the remembered one, so code that
    // fills the parameters itself before opening is respected.
    for (int i = 0; i < Q_Nota_Entrada.ParamCount(); ++i)
        if (Q_Nota_Entrada.Params[i].Bound()) valores[Q_Nota_Entrada.Params[i].Name().toUpper()] = Q_Nota_Entrada.Params[i].Value();
    // Gives each parameter its value again by name. It is called twice because switching parts of
    // the SQL changes the text, and the parameters are built again from it.
    const auto devolve = [&] {
        for (int i = 0; i < Q_Nota_Entrada.ParamCount(); ++i) {
            TParam& p = Q_Nota_Entrada.Params[i];
            const auto it = valores.find(p.Name().toUpper());
            if (it != valores.end()) p.Value(*it);
        }
        // This parameter is often Null, and a Null says nothing about its type, so the type is
        // stated.
        if (TParam* p = Q_Nota_Entrada.FindParam(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))) p->DataType(ftFloat);
    };
    HabilitaTrechosSQL(Q_Nota_Entrada, kTrechosNotaEntrada, true);
    devolve();
    const double chave = NumeroOuZero(valores.value(QStringLiteral("CHAVE")));
    HabilitaTrechosSQL(Q_Nota_Entrada, {QStringLiteral("DATA")}, false);
    // Exactly one of the two parts ends up active. CHAVE 0 leaves DATA on and CHAVE off, giving
    // the list of the period; CHAVE 1234 does the reverse, giving that invoice whatever its date.
    if (chave == 0) HabilitaTrechosSQL(Q_Nota_Entrada, {QStringLiteral("DATA")}, true);
    HabilitaTrechosSQL(Q_Nota_Entrada, {QStringLiteral("CHAVE")}, chave != 0);
    devolve();
}

// Sets the display formats and edit masks of an open invoice query. Value and quantity columns the
// query lacks are skipped, but NOTA_ENTRADA, when a mask is given, and CHAVE_ACESSO_NFE must
// exist.
void FormataCamposNotaEntrada(TQuery& q, const Variant& mascaraNumero)
{
    // Null and empty differ: Null leaves the number field as it is, while an empty text is applied
    // and leaves the field without a mask.
    if (!mascaraNumero.IsNull()) {
        TField& numero = q.FieldByName(QStringLiteral("NOTA_ENTRADA"));
        numero.DisplayFormat(mascaraNumero.ToString());
        numero.EditMask(mascaraNumero.ToString());
    }
    for (const QString& c : kCamposValorNotaEntrada)
        if (TField* f = q.FindField(c)) f->DisplayFormat(QStringLiteral("###,###,##0.00"));
    for (const QString& c : kCamposQuantidadeNotaEntrada)
        if (TField* f = q.FindField(c)) f->DisplayFormat(QStringLiteral(",0.00"));
    // The nines add up to the 44 digits of an access key, in groups of 2, 4, 14, 2, 3, 9, 9 and 1.
    // The 0 after the semicolon keeps the separators out of the stored value, and the underscore
    // marks positions not yet typed.
    q.FieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).EditMask(QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_"));
}

Variant TF_Nota_Entrada_Novo::MascaraNumeroNota()
{
    if (!Q_ConfigNorva.Active()) Q_ConfigNorva.Open();
    // Any other country code gives Null, so the number keeps its own format; with this code, a
    // company without parameters gives an empty mask.
    if (NumeroOuZero(Q_ConfigNorva.FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).Value()) != 5860) return Variant(Null);
    return Variant(Q_NotaEntradaParametro.Active() && !Q_NotaEntradaParametro.IsEmpty()
                       ? Q_NotaEntradaParametro.FieldByName(QStringLiteral("mascara_numero_documento")).AsString()
                       : QString());
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterOpen(TDataSet*)
{
    if (!Q_ConfigNorva.Active()) Q_ConfigNorva.Open();
    // Must precede the formatting, because MascaraNumeroNota reads the mask from the parameters
    // opened here.
    LeParametrosEmpresa();
    FormataCamposNotaEntrada(Q_Nota_Entrada, MascaraNumeroNota());
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterScroll(TDataSet*)
{
    // The query can scroll while the detail window does not exist, as when the screen was refused
    // or is being destroyed, and an empty list has no row to read.
    if (!F_Nota_Entrada_Detalhe_Novo || Q_Nota_Entrada.IsEmpty()) return;
    F_Nota_Entrada_Detalhe_Novo->imgChaveValidaSefaz->Visible(NumeroOuZero(Q_Nota_Entrada.FieldByName(QStringLiteral("IMPORTADA")).Value()) == 1);
}

// ---- commands ----------------------------------------------------------------------------

void TF_Nota_Entrada_Novo::B_NovoClick(TObject*)
{
    // A new invoice needs a definite company, so nothing starts while the combo is empty.
    if (EmpresaTodas()) return;
    TF_Nota_Entrada_Detalhe_Novo& d = *F_Nota_Entrada_Detalhe_Novo;
    // The detail window is one object reused for new and existing invoices. B_AlteraClick locks
    // the number, company and entry-date controls, so they have to be unlocked here each time.
    d.DBEdit5->Enabled(true);
    d.DBEdit5->Color(clWhite);
    d.b_empresa->Enabled(true);
    d.DBDateEdit1->Enabled(true);
    d.dbDataEmissao->Enabled(true);
    d.NovoRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_AlteraClick(TObject*)
{
    // With no invoice on the list there is nothing to open (a change of an empty list
    // would start a new invoice unasked).
    if (!Q_Nota_Entrada.Active() || Q_Nota_Entrada.IsEmpty()) return;
    TF_Nota_Entrada_Detalhe_Novo& d = *F_Nota_Entrada_Detalhe_Novo;
    // The counterpart of the unlocking in B_NovoClick: on an existing invoice these controls can
    // be seen but not changed.
    d.DBEdit5->Enabled(false);
    d.DBEdit5->Color(clMenu);
    d.b_empresa->Enabled(false);
    d.DBDateEdit1->Enabled(false);
    d.PageControl1->ActivePage(d.TabSheetItens);
    NotaEntradaImportada = false;
    geraCustoMedio = false;
    // The return flag of the row decides whether the window works with a supplier or a customer,
    // so it is passed before the record is opened for change.
    d.HabilitaFornecedorOuCliente(static_cast<int>(NumeroOuZero(Q_Nota_Entrada.FieldByName(QStringLiteral("DEVOLUCAO")).Value())));
    d.AlteraRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_ExcluiClick(TObject*)
{
    F_Nota_Entrada_Detalhe_Novo->ExcluiRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::btnImportaXMLClick(TObject* Sender)
{
    // The fetch form the browser keeps, for the company the search shows.
    if (F_Dados_XML_Novo) F_Dados_XML_Novo->ImportaXML(Sender, Variant(EmpresaSelecionada()));
}

void TF_Nota_Entrada_Novo::BtneDocClick(TObject*)
{
    const Variant idNota = Q_Nota_Entrada.Active() && !Q_Nota_Entrada.IsEmpty() ? Q_Nota_Entrada.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value()
                                                                                : Variant(Null);
    // Covers three cases with one message: a list that is not open, an empty list, and an invoice
    // with no electronic document linked to it.
    if (idNota.IsNullOrEmpty()) {
        MessageDlg(QStringLiteral("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"), mtInformation, mbOK, 0);
        return;
    }
    // GerenciaNFe is a hook that may be unset; testing it gives the user a readable message
    // instead of a call through an empty function.
    if (!GerenciaNFe) throw Exception(QStringLiteral("A tela de documentos eletrônicos não está disponível."));
    GerenciaNFe(NumeroOuZero(Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()), QStringLiteral("Ex_F_Nota_Entrada_Novo"),
                idNota.ToDouble());
    // Reads the invoices again, as the other screen may have changed them. The SQL still holds the
    // current condition and BeforeOpen restores the parameters, so the same search is repeated.
    Q_Nota_Entrada.Close();
    Q_Nota_Entrada.Open();
}

void TF_Nota_Entrada_Novo::pgPrincipalChange(TObject* Sender)
{
    TTabSheet* aba = pgPrincipal->ActivePage();
    const bool notas = aba == tsNotasEntrada;
    // The invoice and Multi CTe tabs are searched again on each visit. The XML tab is searched
    // only while it has no rows, because its selection marks exist on screen alone and a new
    // search would lose them.
    if (notas || aba == tsMultiCte || (aba == tsImportacaoXML && (!Q_ImportaXML.Active() || Q_ImportaXML.IsEmpty())))
        btnLocalizaClick(Sender);
    // New, change, delete, filter and the electronic document act on the invoice list, so they are
    // off on the other tabs; new and delete also depend on the user's rights.
    B_Novo->Enabled(notas && !NO_Insert);
    B_Altera->Enabled(notas);
    B_Exclui->Enabled(notas && !NO_Delete);
    B_Filtro->Enabled(notas);
    BtneDoc->Enabled(notas);
}

void TF_Nota_Entrada_Novo::btnPosicinarInconcistenciaClick(TObject*)
{
    if (!Q_MultiCTE.Active() || Q_MultiCTE.IsEmpty()) return;
    const int campo = ComboCampo->ItemIndex(), operador = ComboOperador->ItemIndex();
    const QString texto = Word_Search->Caption();
    // Gives the user's field, operator and text back when the method ends, by an early return or
    // an exception as well, since the search by key below borrows these controls.
    struct TDevolvePesquisa {
        TF_Nota_Entrada_Novo& f;
        int campo, operador;
        QString texto;
        ~TDevolvePesquisa()
        {
            f.ComboCampo->ItemIndex(campo);
            f.ComboOperador->ItemIndex(operador);
            f.Word_Search->Caption(texto);
        }
    } devolve{*this, campo, operador, texto};
    const QString chave = Q_MultiCTE.FieldByName(QStringLiteral("CTE_CHAVE_ACESSO")).AsString();
    const bool semNota = Q_MultiCTE.FieldByName(QStringLiteral("sequencial_nota_entrada")).IsNull();
    const QString situacao = Q_MultiCTE.FieldByName(QStringLiteral("situacao_nota_entrada")).AsString();
    // Looked up by text rather than by a fixed number, so the lists can be reordered without
    // breaking this command.
    ComboCampo->ItemIndex(CamposPesquisaNotaEntrada().indexOf(kCampoChave));
    ComboOperador->ItemIndex(OperadoresPesquisaNotaEntrada().indexOf(QStringLiteral("=")));
    Word_Search->Caption(chave);
    // A CT-e with no invoice yet can only be found among the documents to import, so the search by
    // its key runs there and no detail window opens.
    if (semNota) {
        pgPrincipal->ActivePage(tsImportacaoXML);
        btnLocalizaClick(pgPrincipal);
        return;
    }
    pgPrincipal->ActivePage(tsNotasEntrada);
    btnLocalizaClick(pgPrincipal);
    // An open or divergent invoice goes straight to the detail window; with any other status the
    // user just sees it in the list.
    if (!Q_Nota_Entrada.IsEmpty() && (situacao == QLatin1String("A") || situacao == QLatin1String("D"))) B_AlteraClick(nullptr);
}

void TF_Nota_Entrada_Novo::btnPesquisaEmitenteClick(TObject*)
{
    FocaControle(*Word_Search);
    F_PesquisaGlobal5Report->ResetParametros();
    F_PesquisaGlobal5Report->parametrosPesquisa.Sql = NotaEntradaNovoSQL::Fornecedores();
    const std::unique_ptr<QStringList> escolhidos = F_PesquisaGlobal5Report->Open();
    // Cancelling the dialog gives nothing or an empty list, and the text already typed stays.
    if (!escolhidos || escolhidos->isEmpty()) return;
    Word_Search->Caption(escolhidos->first());
    // Filling the field from code does not make it lose the focus, so the lookup of the supplier's
    // name is called directly.
    Word_SearchExit(Word_Search);
}

void TF_Nota_Entrada_Novo::btn_ExportaExcelNotaEntradaClick(TObject*)
{
    // A list that is closed or empty is simply not exported, with no message.
    if (Q_Nota_Entrada.Active() && !Q_Nota_Entrada.IsEmpty()) ExportaGridExcel(*grd_NotasEntrada);
}

void TF_Nota_Entrada_Novo::btnExportaExcelClick(TObject*)
{
    if (Q_ImportaXML.Active() && !Q_ImportaXML.IsEmpty()) ExportaGridExcel(*grd_ImportacaoXml);
}

// ---- the search field ---------------------------------------------------------------------

void TF_Nota_Entrada_Novo::ComboCampoCloseUp(TObject*)
{
    // A text typed for one field seldom suits another, so changing the field clears it together
    // with the supplier's name.
    Word_Search->Caption(QString());
    lbEmitente->Caption(QString());
    const QString campo = ComboCampo->Caption();
    const bool codigo = campo == kCampoCodigoEmitente;
    lbEmitente->Visible(codigo);
    btnPesquisaEmitente->Visible(codigo);
    // The field shrinks for a supplier code to make room for the lookup button and the name beside
    // it, and returns to 280 for any other field.
    Word_Search->Width(codigo ? 50 : 280);
    ComboOperador->ItemIndex(campo == QLatin1String("Nome Emitente") ? 0 : OperadoresPesquisaNotaEntrada().indexOf(QStringLiteral("=")));
    FocaControle(*Word_Search);
}

void TF_Nota_Entrada_Novo::DefineEnabledFiltros(bool habilita)
{
    // The element type is written out because the controls are of different classes, and a plain
    // list in braces could not settle on a common pointer type.
    for (TControl* c : std::initializer_list<TControl*>{CkbAbertas, CkbDivergentes, CkbFechadas, CkbAdvertencia, CkbCanceladas, CkbDenegadas,
                                                        DataInicialEd, DataFinalEd, cxDataInicial, cxDataFinal, cxDataInicialMultiCTE,
                                                        cxDataFinalMultiCTE, lbPeriodoEmissao, lbPeriodoEmissaoMultiCTE, lbSituacao,
                                                        lbPeriodoEntrada})
        c->Enabled(habilita);
}

void TF_Nota_Entrada_Novo::Word_SearchChange(TObject*)
{
    // A filled key search ignores period and status, so those filters are greyed out to show it.
    // Blanks alone do not count as a key, and clearing the text enables the filters again.
    DefineEnabledFiltros(!(ComboCampo->Caption() == kCampoChave && !Word_Search->Caption().trimmed().isEmpty()));
}

// Shows the supplier's name beside the typed code, and does nothing for the other search fields.
// It changes the label alone, not the search.
void TF_Nota_Entrada_Novo::Word_SearchExit(TObject*)
{
    if (ComboCampo->Caption() != kCampoCodigoEmitente) return;
    const QString texto = Word_Search->Caption().trimmed();
    bool numero = false;
    // Read by the C locale's rules, so the result does not depend on the regional settings: "125"
    // gives 125 and is looked up, while "ABC" fails and leaves the name empty.
    const double codigo = QLocale::c().toDouble(texto, &numero);
    // A text that is no code names no supplier.
    const Variant nome = texto.isEmpty() || !numero ? Variant(Null)
                                                    : BuscaValor(QStringLiteral("NORVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                                                 QStringLiteral("CODIGO_FORNECEDOR"), QString(), Variant(codigo));
    lbEmitente->Caption(nome.IsNullOrEmpty() ? QString() : nome.ToString());
}
