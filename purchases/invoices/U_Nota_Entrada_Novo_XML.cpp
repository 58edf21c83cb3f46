// The browser's "Importação XML" tab: the NF-e and CT-e issued to the company, their
// selection (never NF-e with CT-e), their colours, the result pane every command of the tab
// writes to, the manifestation history and the ignore marks.
#include "purchases/invoices/U_HistoricoManifesto.h"
#include "purchases/invoices/U_Nota_Entrada_ExportarXml.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <memory>

namespace {
// Names both the grid column and the query field, so a mark read through the view (LinhaMarcada)
// and a mark written through the dataset (MarcaImportacaoXml) are the same value.
const QString kCampoCheck = QStringLiteral("check");

bool Em(const QString& v, std::initializer_list<const char*> lista)
{
    for (const char* s : lista)
        if (v == QLatin1String(s)) return true;
    return false;
}

// The value of a row of the view by field name ("" when the view has no such column).
QString ValorLinha(const TcxGridDBBandedTableView& v, int linha, const QString& campo)
{
    const TcxGridColumn* c = v.GetColumnByFieldName(campo);
    return c ? v.ViewData.Rows(linha)->Values(c->Index()).ToString() : QString();
}

// Group rows carry no document, so IsData is tested before the value is read. A mark counts only
// when its text is exactly "1"; an empty or null check is unmarked.
bool LinhaMarcada(const TcxGridDBBandedTableView& v, int linha)
{
    const TcxGridRecord* r = v.ViewData.Rows(linha);
    return r->IsData() && ValorLinha(v, linha, kCampoCheck) == QLatin1String("1");
}
} // namespace

// The letters are, in the order the drawing handler passes them, MDE, XML, CADASTRADO, EVENTO and
// CIENCIAOPERACAO_CONFIRMADA. For example "Sim/Confirmado", "Não", "Não", "CO", "S" with an
// authorised situation gives green; the same row with XML "Sim" gives blue. A combination that
// meets no condition keeps the default colour of TCorLinhaImportacaoXml.
TCorLinhaImportacaoXml CorLinhaImportacaoXml(const QString& M, const QString& X, const QString& K, const QString& E, const QString& S,
                                             const QString& situacao)
{
    TCorLinhaImportacaoXml r;
    // Any situation but AUTORIZADA, whatever its letter case, ends here: the row is struck out,
    // keeps the default colour, and the other values are not looked at. An empty situation falls
    // here too.
    if (situacao.toUpper() != QLatin1String("AUTORIZADA")) {
        r.Riscada = true;
        return r;
    }
    const bool naoXml = X == QStringLiteral("Não"), naoCad = K == QStringLiteral("Não");
    const bool simOuConfirmado = Em(M, {"Sim", "Sim/Confirmado"});
    // No two conditions of this chain can hold for the same row: they differ in MDE, in XML, in
    // the event group or in the S/N flag. Their order therefore does not matter today, but a new
    // condition that overlaps one of them would make it matter.
    if (M == QStringLiteral("Não") && naoXml && naoCad && S == QLatin1String("N")) r.Cor = clRed;
    else if (M == QLatin1String("Sim") && naoXml && naoCad && Em(E, {"2", "CC"}) && S == QLatin1String("S")) r.Cor = clFuchsia;
    else if (M == QLatin1String("Sim/Confirmado") && naoXml && naoCad && Em(E, {"1", "CO"}) && S == QLatin1String("S")) r.Cor = clGreen;
    else if (M == QLatin1String("Sim") && naoXml && naoCad && Em(E, {"3", "4", "DO", "OR"}) && S == QLatin1String("S")) r.Cor = clBlack;
    else if (simOuConfirmado && X == QLatin1String("Sim") && naoCad && S == QLatin1String("S")) r.Cor = clBlue;
    else if (simOuConfirmado && S == QLatin1String("N")) r.Cor = clRed;
    return r;
}

// Must run once the views' columns exist: the check column is used without a null test, while the
// other columns looked up by name here may be absent.
void TF_Nota_Entrada_Novo::LigaEventosImportacaoXml()
{
    TcxGridColumn* check = view_ImportacaoXml->GetColumnByFieldName(kCampoCheck);
    check->Properties.Kind = ceCheckBox;
    // The new mark reaches the dataset as soon as the box is clicked instead of when the cell is
    // left, so the row loops that count or validate marks see it.
    check->Properties.ImmediatePost = true;
    check->Properties.OnEditValueChanged = [this](TObject* s) { view_ImportacaoXmlCheckPropertiesEditValueChanged(s); };
    // Only the check is the user's to change.
    for (int i = 0; i < view_ImportacaoXml->ColumnCount(); ++i)
        if (view_ImportacaoXml->Columns(i) != check) view_ImportacaoXml->Columns(i)->Options.Editing = false;
    view_ImportacaoXml->OnCustomDrawCell = [this](TcxCustomGridTableView* v, TCanvas& c, TcxGridTableDataCellViewInfo& i, bool& d) {
        view_ImportacaoXmlCustomDrawCell(v, c, i, d);
    };
    // The "MDe" description of both tabs opens the key's history on rows that have one.
    cxEditRepository1ButtonItem1 = new TcxEditRepositoryItem(this);
    // One set of button properties serves the rows of both views. The form owns the repository
    // item, so the pointer that the OnGetProperties handler gives out stays valid while the grids
    // live.
    TcxColumnProperties& botao = cxEditRepository1ButtonItem1->Properties;
    botao.Kind = ceButtonEdit;
    botao.Buttons = {TcxEditButton{QString(), QStringLiteral("Histórico de Manifesto")}};
    botao.OnButtonClick = [this](TObject* s, int b) { cxEditRepository1ButtonItem1PropertiesButtonClick(s, b); };
    for (TcxGridColumn* coluna : {view_ImportacaoXml->GetColumnByFieldName(QStringLiteral("MDEDESCRICAO")),
                                  view_NotasEntrada->GetColumnByFieldName(QStringLiteral("ULTIMO_EVENTO"))}) {
        if (!coluna) continue;
        // Both columns share this handler, which tells the two lists apart by the view of the
        // column it receives.
        coluna->OnGetProperties = [this](TcxGridColumn* c, TcxGridRecord* r, TcxColumnProperties*& p) {
            view_ImportacaoXmlMdeDescricaoGetProperties(c, r, p);
        };
        coluna->OnGetCellHint = [this](TcxGridColumn* c, TcxGridRecord* r, QString& h, bool& m) {
            view_ImportacaoXmlMdeDescricaoGetCellHint(c, r, h, m);
        };
    }
    // The XML list's bands: the document, its issuer, the state of its XML; the Multi CTe
    // list's: the platform's CT-e and the purchase invoice made of it.
    const auto bandas = [](TcxGridDBBandedTableView& v, std::initializer_list<const char*> nomes,
                           std::initializer_list<std::pair<const char*, int>> colunas) {
        // Bands are numbered by the order in which they are added, so the numbers in the column
        // lists below are positions in the name list: for the XML list, 1 is "Emitente". Inserting
        // a band in the middle means renumbering the columns after it. A field with no column is
        // skipped.
        for (const char* n : nomes) v.AddBand(QString::fromUtf8(n));
        for (const auto& [campo, banda] : colunas)
            if (auto* c = static_cast<TcxGridBandedColumn*>(v.GetColumnByFieldName(QLatin1String(campo)))) c->Position.BandIndex = banda;
    };
    bandas(*view_ImportacaoXml, {"", "Emitente", ""},
           {{"check", 0}, {"CHAVE", 0}, {"DTEMISSAO", 0}, {"ESPECIE", 0}, {"SERIE", 0}, {"NNF", 0}, {"SITUACAO", 0}, {"VALORTOTAL", 0},
            {"EVENTO", 0}, {"ARQUIVO_XML_INVALIDO", 0}, {"CIENCIAOPERACAO_CONFIRMADA", 0}, {"ID_MDECONSULTARETORNO", 0}, {"CNPJ", 1},
            {"NOMEEMITENTE", 1}, {"MDEDESCRICAO", 1}, {"MDE", 2}, {"XML", 2}, {"CADASTRADO", 2}, {"MULTICTE", 2}});
    bandas(*view_MultiCTE, {"Multi CTe", "Nota Entrada"},
           {{"CTE_NUMERO", 0}, {"CTE_SERIE", 0}, {"CTE_CHAVE_ACESSO", 0}, {"CTE_DATA_EMISSAO", 0}, {"DESCRICAO_CTE_SITUACAO", 0}, {"TIPO", 0},
            {"CTE_LOG_ERROS", 0}, {"SERIE_NOTA_ENTRADA", 1}, {"DOCUMENTO_NOTA_ENTRADA", 1}, {"EMISSAO_NOTA_ENTRADA", 1}});
    // Set as an event rather than before one particular opening, so that each opening of the query
    // takes the current state of the check box, whichever command opens it.
    Q_ImportaXML.BeforeOpen = [this](TDataSet* d) { Q_ImportaXMLBeforeOpen(d); };
    Q_ParametrosEDoc.Name(QStringLiteral("Q_ParametrosEDoc"));
    Q_ParametrosEDoc.SQL.Text(NotaEntradaNovoSQL::ParametrosEDoc());
    b_mde->OnClick = [this](TObject* s) { b_mdeClick(s); };
    b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };
    btnExportarXML->OnClick = [this](TObject* s) { btnExportarXMLClick(s); };
    btnForcarDownloadXML->OnClick = [this](TObject* s) { btnForcarDownloadXMLClick(s); };
    Q_VerificaXML.Name(QStringLiteral("Q_VerificaXML"));
    Q_VerificaXML.SQL.Text(NotaEntradaNovoSQL::VerificaXml());
    Q_ConsultaNota.Name(QStringLiteral("Q_ConsultaNota"));
    Q_ConsultaNota.SQL.Text(NotaEntradaNovoSQL::ConsultaNota());
    b_importa_nota->OnClick = [this](TObject* s) { b_importa_notaClick(s); };
    btnImportarMultiCTE->OnClick = [this](TObject* s) { btnImportarMultiCTEClick(s); };
    Q_ParametroMultiCte.Name(QStringLiteral("Q_ParametroMultiCte"));
    Q_ParametroMultiCte.SQL.Text(NotaEntradaNovoSQL::ParametroMultiCte());
    // The item's error log: a memo nobody types into, its button always shown.
    if (TcxGridColumn* erro = view_MultiCTE->GetColumnByFieldName(QStringLiteral("CTE_LOG_ERROS"))) {
        erro->Properties.Kind = ceMemo;
        erro->Properties.ReadOnly = true;
        erro->Properties.HideCursor = true;
        erro->Options.ShowEditButtons = true;
    }
    btnIgnorarImportacao->OnClick = [this](TObject* s) { btnIgnorarImportacaoClick(s); };
    btnDesfazerIgnorarImportacao->OnClick = [this](TObject* s) { btnDesfazerIgnorarImportacaoClick(s); };
    cbExibiDocumentosImportacaoXmllgnorada->OnClick = [this](TObject* s) { cbExibiDocumentosImportacaoXmllgnoradaClick(s); };
    // Waits for the e-document server's forced download, which this tab never starts.
    b_download->OnClick = [](TObject*) {};
}

void TF_Nota_Entrada_Novo::Q_ImportaXMLBeforeOpen(TDataSet*)
{
    // Read only at opening time: changing the box does nothing to the rows already loaded until
    // the query is opened again.
    Q_ImportaXML.ParamByName(QStringLiteral("ignorar_importacao")).AsInteger(cbExibiDocumentosImportacaoXmllgnorada->Checked() ? 1 : 0);
}

void TF_Nota_Entrada_Novo::view_ImportacaoXmlMdeDescricaoGetCellHint(TcxGridColumn*, TcxGridRecord*, QString& AHintText, bool&)
{
    AHintText = QStringLiteral("Clique aqui para visualizar os Detalhes da Manifestação");
}

void TF_Nota_Entrada_Novo::view_ImportacaoXmlMdeDescricaoGetProperties(TcxGridColumn* Sender, TcxGridRecord* ARecord,
                                                                      TcxColumnProperties*& AProperties)
{
    const TcxCustomGridTableView* view = Sender ? Sender->GridView() : nullptr;
    const TcxGridColumn* mde = view ? view->GetColumnByFieldName(QStringLiteral("MDE")) : nullptr;
    // Leaving AProperties untouched, here or when botao stays false, makes the cell keep the
    // column's own properties and show no button.
    if (!ARecord || !mde) return;
    const QString manifesto = ARecord->Values(mde->Index()).ToString();
    bool botao = false;
    if (view == view_NotasEntrada) {
        // An invoice has a history when it was imported or its operation was confirmed.
        const TcxGridColumn* importada = view->GetColumnByFieldName(QStringLiteral("IMPORTADA_D"));
        // The import flag alone is enough on the invoice tab: MDE "Não" with IMPORTADA_D "Sim"
        // still gets the button. On the XML tab that row would have none, since only MDE decides
        // there.
        botao = manifesto == QLatin1String("Sim/Confirmado") || (importada && ARecord->Values(importada->Index()).ToString() == QLatin1String("Sim"));
    } else {
        botao = Em(manifesto, {"Sim", "Sim/Confirmado"});
    }
    if (botao) AProperties = &cxEditRepository1ButtonItem1->Properties;
}

// ---- the result pane -------------------------------------------------------------------

void TF_Nota_Entrada_Novo::ExibirResultado(const QString& texto, TColor cor, TFontStyles estilo)
{
    // The attributes are set before the line is added because they apply to text inserted from
    // then on; lines already in the pane keep their colour and style.
    redtResultado->SelAttributes().Color(cor);
    redtResultado->SelAttributes().Style(estilo);
    redtResultado->Lines().Add(texto);
    redtResultado->Repaint();
    // Lets the pane show progress while a long command is still running. Pending clicks and other
    // messages are handled here as well, so a caller must not assume that the form's state or the
    // query's current row is the same after this call.
    Application->ProcessMessages();
}

// ---- the selection -----------------------------------------------------------------------

int TF_Nota_Entrada_Novo::ContarSelecionadas() const
{
    // Walks the rows of the view and not the query, so counting leaves the query's current record
    // where it is.
    int n = 0;
    for (int i = 0; i < view_ImportacaoXml->ViewData.RowCount(); ++i)
        if (LinhaMarcada(*view_ImportacaoXml, i)) ++n;
    return n;
}

// The difference from ContarSelecionadas is the number of marked documents that are not
// authorised: with 5 rows marked and 2 of them in another situation, this returns 3. The text must
// match exactly, letter case included.
int TF_Nota_Entrada_Novo::ContarSelecionadasAutorizadas() const
{
    int n = 0;
    for (int i = 0; i < view_ImportacaoXml->ViewData.RowCount(); ++i)
        if (LinhaMarcada(*view_ImportacaoXml, i) && ValorLinha(*view_ImportacaoXml, i, QStringLiteral("SITUACAO")) == QLatin1String("AUTORIZADA"))
            ++n;
    return n;
}

// Compares each marked row with the given species and stops at the first that differs. With two
// rows of one species marked and a row of another then ticked, the first of the two already
// differs, so the new tick is taken back. Returns normally when no marked row differs, including
// when none is marked.
void TF_Nota_Entrada_Novo::ValidarEspecieSelecionada(const QString& especie)
{
    for (int i = 0; i < view_ImportacaoXml->ViewData.RowCount(); ++i) {
        if (!LinhaMarcada(*view_ImportacaoXml, i) || ValorLinha(*view_ImportacaoXml, i, QStringLiteral("ESPECIE")) == especie) continue;
        ExibirResultado(QStringLiteral("Não é permitido selecionar NF-e e CTe simultaneamente!"), clRed);
        // Edit is called only from browse state; a record already being edited is used as it is.
        // Either way the Post below is what stores the cleared mark.
        if (Q_ImportaXML.State() == dsBrowse) Q_ImportaXML.Edit();
        // The mark is removed from the query's current record, not from row i where the difference
        // was found. A caller must therefore stand on the record whose mark is to be undone.
        Q_ImportaXML.FieldByName(kCampoCheck).AsInteger(0);
        Q_ImportaXML.Post();
        // EAbort ends the running command without an error box, as the reason is already in the
        // result pane. Code after a call to this method runs only when the selection is valid.
        throw EAbort();
    }
}

void TF_Nota_Entrada_Novo::view_ImportacaoXmlCheckPropertiesEditValueChanged(TObject*)
{
    // The record whose box was just clicked is the current one, so its species is the one the
    // other marked rows are measured against.
    ValidarEspecieSelecionada(Q_ImportaXML.FieldByName(QStringLiteral("ESPECIE")).AsString());
}

void MarcaLinhasNotaEntrada(TQuery& q, TcxCustomGridTableView& view, const QString& campo, int modo)
{
    // Covers a list not yet searched as well as an empty result; in both cases there is no record
    // to edit.
    if (!q.Active() || q.IsEmpty()) return;
    // The loop moves the query's cursor through the whole list, so the position is kept to put the
    // user back on the same row.
    const int inicio = q.RecNo();
    view.BeginUpdate();
    try {
        for (q.First(); !q.Eof(); q.Next()) {
            // Read before the write, as modo 2 needs the old value: "1" becomes 0, while "0" or an
            // empty field becomes 1. Modes 0 and 1 ignore it and are written as they come.
            const bool marcada = q.FieldByName(campo).AsString() == QLatin1String("1");
            q.Edit();
            q.FieldByName(campo).AsInteger(modo == 2 ? (marcada ? 0 : 1) : modo);
            q.Post();
        }
    } catch (...) {
        // A failed Edit or Post must also release the view, as each BeginUpdate needs its
        // EndUpdate or the grid stays frozen. The position is restored first, so the view repaints
        // on the starting row. The error then goes on to the caller.
        q.RecNo(inicio);
        view.EndUpdate();
        throw;
    }
    q.RecNo(inicio);
    view.EndUpdate();
}

void TF_Nota_Entrada_Novo::MarcaImportacaoXml(int modo) { MarcaLinhasNotaEntrada(Q_ImportaXML, *view_ImportacaoXml, kCampoCheck, modo); }

void TF_Nota_Entrada_Novo::b_SelecionarTodosClick(TObject*) { MarcaImportacaoXml(1); }
void TF_Nota_Entrada_Novo::b_DesmarcarTodosClick(TObject*) { MarcaImportacaoXml(0); }
void TF_Nota_Entrada_Novo::b_InverterSelecaoClick(TObject*) { MarcaImportacaoXml(2); }

// ---- the colours -------------------------------------------------------------------------

void TF_Nota_Entrada_Novo::view_ImportacaoXmlCustomDrawCell(TcxCustomGridTableView*, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo,
                                                            bool& ADone)
{
    // Takes the values from the record being painted, not from the query, whose current row is
    // usually another one. A missing column or record gives an empty text; for SITUACAO that means
    // a struck-out row.
    const auto valor = [&](const char* campo) {
        const TcxGridColumn* c = view_ImportacaoXml->GetColumnByFieldName(QLatin1String(campo));
        return c && AViewInfo.GridRecord ? AViewInfo.GridRecord->Values(c->Index()).ToString() : QString();
    };
    const TCorLinhaImportacaoXml cor = CorLinhaImportacaoXml(valor("MDE"), valor("XML"), valor("CADASTRADO"), valor("EVENTO"),
                                                             valor("CIENCIAOPERACAO_CONFIRMADA"), valor("SITUACAO"));
    ACanvas.Font.Color(cor.Cor);
    ACanvas.Font.Style(cor.Riscada ? TFontStyles(fsStrikeOut) : TFontStyles{});
    // Comes after the row's own colour so that white on navy wins for a selected cell. The style
    // is not touched, so an unauthorised document stays struck out while selected.
    if (AViewInfo.Selected) {
        ACanvas.Font.Color(clWhite);
        ACanvas.Brush.Color = clNavy;
    }
    ACanvas.FillRect(AViewInfo.Bounds);
    // Only the background has been painted so far; false leaves the text to the grid, which draws
    // it with the font and brush set above.
    ADone = false;
}

// ---- ignore and undo ---------------------------------------------------------------------

void TF_Nota_Entrada_Novo::IgnoraImportacao(int valor, const QString& pergunta)
{
    // Works on the query's current record alone; the check marks play no part here. With no record
    // there is nothing to ask about, so the question is skipped too.
    if (!Q_ImportaXML.Active() || Q_ImportaXML.IsEmpty()) return;
    if (MessageDlg(pergunta, mtConfirmation, mbYes | mbNo, 0) != mrYes) return;
    ExecutaTransacao(NotaEntradaNovoSQL::IgnorarImportacao(valor),
                     {{"id_mdeconsultaretorno", Q_ImportaXML.FieldByName(QStringLiteral("ID_MDECONSULTARETORNO")).Value()}});
    // Reached only when the transaction call returns without throwing, so a failed update leaves
    // the list as it was.
    btnLocalizaClick(nullptr);
}

void TF_Nota_Entrada_Novo::btnIgnorarImportacaoClick(TObject*)
{
    IgnoraImportacao(1, QStringLiteral("Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?"));
}

void TF_Nota_Entrada_Novo::btnDesfazerIgnorarImportacaoClick(TObject*)
{
    IgnoraImportacao(0, QStringLiteral("Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?"));
}

void TF_Nota_Entrada_Novo::cbExibiDocumentosImportacaoXmllgnoradaClick(TObject* Sender)
{
    btnLocalizaClick(Sender);
    // The box decides which of the two commands is offered, never both: checked shows the undo,
    // unchecked shows the ignore. They are switched after the search, so if that throws, the
    // buttons keep their former state.
    btnIgnorarImportacao->Visible(!cbExibiDocumentosImportacaoXmllgnorada->Checked());
    btnDesfazerIgnorarImportacao->Visible(cbExibiDocumentosImportacaoXmllgnorada->Checked());
}

// ---- the manifestation history -----------------------------------------------------------

void TF_Nota_Entrada_Novo::cxEditRepository1ButtonItem1PropertiesButtonClick(TObject*, int)
{
    // The pointer destroys the window when the method ends, also when opening the query throws;
    // the form as owner does not keep it any longer than that.
    auto h = std::make_unique<TF_HistoricoManifesto>(this);
    // The button is shared by both tabs, so the active page decides which query supplies the key.
    // Only the invoice tab shows B_Grava and fills Especie and Empresa; from the XML tab those two
    // keep the values the window was created with.
    if (pgPrincipal->ActivePage() == tsNotasEntrada) {
        h->Q_Historico.ParamByName(QStringLiteral("chave")).Value(Q_Nota_Entrada.FieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).Value());
        h->B_Grava->Visible(true);
        h->Especie = Q_Nota_Entrada.FieldByName(QStringLiteral("ESPECIE")).AsString();
        h->Empresa = EmpresaSelecionada();
    } else {
        h->Q_Historico.ParamByName(QStringLiteral("chave")).Value(Q_ImportaXML.FieldByName(QStringLiteral("CHAVE")).Value());
        h->B_Grava->Visible(false);
    }
    // The key has to be in the parameter before this, as the query takes it when it opens.
    h->Q_Historico.Open();
    h->ShowModal();
}

// ---- the XML export ----------------------------------------------------------------------

void TF_Nota_Entrada_Novo::btnExportarXMLClick(TObject*)
{
    auto tela = std::make_unique<TF_Nota_Entrada_ExportarXml>(this);
    // The date comes from the server, so a wrong workstation clock does not shift the period, and
    // its time part is dropped. Both ends get the same day, and they are set before AtualizaDados
    // is called.
    const TDateTime hoje = DataServidor().DatePart();
    tela->DataInicialEd->Date(hoje);
    tela->DataFinalEd->Date(hoje);
    tela->AtualizaDados();
    tela->CopiaLegenda();
    tela->FormataCampos();
    tela->ShowModal();
}
