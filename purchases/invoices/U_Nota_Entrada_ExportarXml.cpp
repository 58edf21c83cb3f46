/*
 * Lists a company's invoices for a range of days and writes the XML of the checked ones to disk.
 * The company and the two dates feed AbreNotas, which reruns the invoice query. The current row of
 * Q_Empresa supplies the base folder and CNPJ, so it must stay on the company shown in the combo.
 * B_GravaClick walks the invoices, gets each path from CaminhoXmlExportado and counts the outcome
 * in UltimaExportacao. The browser that opened the screen supplies the starting company, the
 * number mask and the legend colours.
 */
#include "purchases/invoices/U_Nota_Entrada_ExportarXml.h"
#include "shell/routines/U_NORVA_BD.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Tela.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

namespace {
const char* const kDescricaoExportarXml =
#include "purchases/invoices/U_Nota_Entrada_ExportarXml.dfm.inc"
    ;

const QString kCampoCheckExportacao = QStringLiteral("CHECK");

void InformaExportacao(const QString& texto) { MessageBox(texto, QStringLiteral("Informação"), MB_OK | MB_ICONINFORMATION); }

// An empty text is refused as well, so a missing CNPJ or key cannot pass as a path part.
bool SoDigitosExportacao(const QString& s)
{
    if (s.isEmpty()) return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// Drops the time of day, so both limits of the query are whole days.
TDateTime DiaExportacao(const TcxDateEdit* e) { return e->Date().DatePart(); }
} // namespace

// Only builds the path and touches no disk; an empty result means the CNPJ or key was refused.
// CNPJ 12.345.678/0001-90 and key 123 give, below the base, the folder 12345678000190, then the
// year and month of entry, then NF123.xml.
QString CaminhoXmlExportado(const QString& base, const QString& cnpj, TDateTime dataEntrada, const QString& chave)
{
    // The company's CNPJ as stored, bare or in its mask (CPF's for a person).
    static const QRegularExpression kMascara(QStringLiteral("^(\\d{2}\\.\\d{3}\\.\\d{3}/\\d{4}-\\d{2}|\\d{3}\\.\\d{3}\\.\\d{3}-\\d{2})$"));
    QString digitos = cnpj.trimmed();
    // The signs are removed only when the whole text fits a mask. A half-masked 12345678/0001-90
    // keeps its signs and is refused by the digit test below.
    if (kMascara.match(digitos).hasMatch())
        for (const char* sinal : {".", "/", "-"}) digitos.remove(QLatin1String(sinal));
    // Digits alone cannot hold a separator or "..", which keeps both parts from leading out of the
    // base folder.
    if (!SoDigitosExportacao(digitos) || !SoDigitosExportacao(chave.trimmed())) return QString();
    return QDir(base).filePath(digitos + QLatin1Char('/') + FormatDateTime(QStringLiteral("yyyy-mm"), dataEntrada) + QStringLiteral("/NF")
                               + chave.trimmed() + QStringLiteral(".xml"));
}

// The browser is both the owner and the source of the settings read later; the methods that use
// browser_ test it for null.
TF_Nota_Entrada_ExportarXml::TF_Nota_Entrada_ExportarXml(TF_Nota_Entrada_Novo* browser) : TF_DetailGrid5(browser), browser_(browser)
{
    Q_Empresa.Name(QStringLiteral("Q_Empresa"));
    Q_Empresa.SQL.Text(NotaEntradaNovoSQL::ExportarXmlEmpresas());
    DS_Empresa.Name(QStringLiteral("DS_Empresa"));
    DS_Empresa.DataSet(&Q_Empresa);
    Q_Nota_Entrada.Name(QStringLiteral("Q_Nota_Entrada"));
    Q_Nota_Entrada.SQL.Text(NotaEntradaNovoSQL::ExportarXmlNotas());
    // The check is the screen's own: the rows keep it in memory and nothing is applied.
    UpdateNotaEntrada.Name(QStringLiteral("UpdateNotaEntrada"));
    UpdateNotaEntrada.ModifySQL.Assign(NotaEntradaNovoSQL::Alteracao());
    Q_Nota_Entrada.CachedUpdates(true);
    Q_Nota_Entrada.UpdateObject(&UpdateNotaEntrada);
    DS_Nota_Entrada.Name(QStringLiteral("DS_Nota_Entrada"));
    DS_Nota_Entrada.DataSet(&Q_Nota_Entrada);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoExportarXml), QStringLiteral("purchases/invoices/U_Nota_Entrada_ExportarXml.dfm"),
                 {{QStringLiteral("DS_Nota_Entrada"), &DS_Nota_Entrada}})
        .BIND_MEMBER(Combo_Empresa)
        .BIND_MEMBER(DataInicialEd)
        .BIND_MEMBER(DataFinalEd)
        .BIND_MEMBER(lbCaminho)
        .BIND_MEMBER(grd_NotasEntrada)
        .BIND_MEMBER(view_NotasEntrada)
        .BIND_MEMBER(b_SelecionarTodos)
        .BIND_MEMBER(b_DesmarcarTodos)
        .BIND_MEMBER(b_InverterSelecao)
        .BIND_MEMBER(lbLegendaAbertas)
        .BIND_MEMBER(lbLegendaDivergentes)
        .BIND_MEMBER(lbLegendaCanceladas)
        .BIND_MEMBER(lbLegendaFechadas)
        .BIND_MEMBER(lbLegendaAdvertencias)
        .BIND_MEMBER(lbLegendaDenegadas);
    Name(QStringLiteral("F_Nota_Entrada_ExportarXml"));
    B_Grava->Caption(QStringLiteral("&Exportar"));
    B_Grava->Hint(QStringLiteral("Exportar XML para a Caminho configurado nos Parâmetros Fiscais"));
    B_Grava->Tag(2);
    B_Novo->Visible(false);
    B_Novo->Tag(2);
    B_Sair->Tag(1);
    // The builder receives only DS_Nota_Entrada, so the combo's company list is connected here by
    // hand.
    Combo_Empresa->ListSource(&DS_Empresa);
    Combo_Empresa->KeyField(QStringLiteral("CODIGO_EMPRESA"));
    Combo_Empresa->ListField(QStringLiteral("RAZAO_SOCIAL"));
    Combo_Empresa->OnCloseUp = [this](TObject* s) { Combo_EmpresaCloseUp(s); };
    Q_Empresa.AfterScroll = [this](TDataSet* d) { Q_EmpresaAfterScroll(d); };
    DataInicialEd->OnEditValueChanged = [this](TObject* s) { DataInicialEdPropertiesEditValueChanged(s); };
    DataFinalEd->OnEditValueChanged = [this](TObject* s) { DataFinalEdPropertiesEditValueChanged(s); };
    b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };
    // The column is used without a null test, so the form description must keep a column on the
    // CHECK field.
    TcxGridColumn* check = view_NotasEntrada->GetColumnByFieldName(kCampoCheckExportacao);
    check->Properties.Kind = ceCheckBox;
    // Posts a click on the check at once, so B_GravaClick sees it without the user leaving the
    // cell.
    check->Properties.ImmediatePost = true;
    // Only the check is the user's to change.
    for (int i = 0; i < view_NotasEntrada->ColumnCount(); ++i)
        if (view_NotasEntrada->Columns(i) != check) view_NotasEntrada->Columns(i)->Options.Editing = false;
    view_NotasEntrada->OptionsData.Inserting = false;
    view_NotasEntrada->OptionsData.Deleting = false;
    view_NotasEntrada->OnCustomDrawCell = [this](TcxCustomGridTableView* v, TCanvas& c, TcxGridTableDataCellViewInfo& i, bool& d) {
        view_NotasEntradaCustomDrawCell(v, c, i, d);
    };
    DoCreate();
}

TF_Nota_Entrada_ExportarXml::~TF_Nota_Entrada_ExportarXml()
{
    BeforeDestruction();
    // The handler writes to lbCaminho and the links point at member queries, so they are cut while
    // labels, queries and data sources all still exist.
    Q_Empresa.AfterScroll = nullptr;
    Combo_Empresa->ListSource(nullptr);
    DS_Nota_Entrada.DataSet(nullptr);
    DS_Empresa.DataSet(nullptr);
}

void TF_Nota_Entrada_ExportarXml::FormShow(TObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    OrdenaBotoesBarra(*ToolBar1);
}

// ---- the data ----------------------------------------------------------------------------

void TF_Nota_Entrada_ExportarXml::AbreNotas(const Variant& empresa)
{
    // The parameters are set while the query is closed and take effect on opening. Checks live
    // only in the open rows, so changing the company or a date drops them.
    Q_Nota_Entrada.Close();
    Q_Nota_Entrada.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroOuZero(empresa));
    Q_Nota_Entrada.ParamByName(QStringLiteral("DATA_INICIAL")).AsDateTime(DiaExportacao(DataInicialEd));
    Q_Nota_Entrada.ParamByName(QStringLiteral("DATA_FINAL")).AsDateTime(DiaExportacao(DataFinalEd));
    Q_Nota_Entrada.Open();
    // Has to follow Open, because FormataCampos does nothing on a closed query.
    FormataCampos();
}

void TF_Nota_Entrada_ExportarXml::AtualizaDados()
{
    // Without a browser the company is 0.
    const double empresa = browser_ ? browser_->EmpresaSelecionada() : 0;
    Q_Empresa.Close();
    Q_Empresa.Open();
    Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), Variant(empresa));
    // The key comes from the row the query stands on, not from the number searched for. If Locate
    // finds nothing, the combo, the folder and the invoices still belong to the same company.
    Combo_Empresa->KeyValue(Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    // Called directly so that the folder label is right whether or not the steps above fired the
    // scroll event.
    Q_EmpresaAfterScroll(&Q_Empresa);
    AbreNotas(Combo_Empresa->KeyValue());
}

void TF_Nota_Entrada_ExportarXml::Combo_EmpresaCloseUp(TObject*)
{
    // The folder shown and exported to is the chosen company's.
    Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), Combo_Empresa->KeyValue());
    AbreNotas(Combo_Empresa->KeyValue());
}

void TF_Nota_Entrada_ExportarXml::Q_EmpresaAfterScroll(TDataSet*)
{
    lbCaminho->Caption(Q_Empresa.FieldByName(QStringLiteral("caminho_base")).AsString());
}

void TF_Nota_Entrada_ExportarXml::DataInicialEdPropertiesCloseUp(TObject*) { AtualizaDados(); }
void TF_Nota_Entrada_ExportarXml::DataInicialEdPropertiesEditValueChanged(TObject*) { AtualizaDados(); }
void TF_Nota_Entrada_ExportarXml::DataFinalEdPropertiesCloseUp(TObject*) { AtualizaDados(); }
void TF_Nota_Entrada_ExportarXml::DataFinalEdPropertiesEditValueChanged(TObject*) { AtualizaDados(); }

void TF_Nota_Entrada_ExportarXml::FormataCampos()
{
    if (Q_Nota_Entrada.Active()) FormataCamposNotaEntrada(Q_Nota_Entrada, browser_ ? browser_->MascaraNumeroNota() : Variant(Null));
}

// Copies the browser's colour for each situation to the matching label here. Cells are painted
// from these labels, so until this runs they show the colours of the form's own description.
void TF_Nota_Entrada_ExportarXml::CopiaLegenda()
{
    if (!browser_) return;
    // LegendaSituacao's result is used without a null test, so a letter added here needs an entry
    // in its table too.
    for (const char* s : {"A", "V", "D", "C", "R", "F"})
        if (const TcxCheckBox* caixa = browser_->CaixaSituacao(QLatin1String(s)))
            LegendaSituacao(QLatin1String(s))->Font().Color(const_cast<TcxCheckBox*>(caixa)->Font().Color());
}

// Links a situation letter to its label for both CopiaLegenda and the cell painting. An unknown
// letter gives null, and the cell then stays black.
TLabel* TF_Nota_Entrada_ExportarXml::LegendaSituacao(const QString& situacao) const
{
    const std::pair<const char*, TLabel*> legendas[] = {{"A", lbLegendaAbertas},    {"V", lbLegendaAdvertencias}, {"D", lbLegendaDivergentes},
                                                        {"C", lbLegendaCanceladas}, {"R", lbLegendaDenegadas},    {"F", lbLegendaFechadas}};
    for (const auto& [s, l] : legendas)
        if (situacao == QLatin1String(s)) return l;
    return nullptr;
}

// ---- the selection -----------------------------------------------------------------------

void TF_Nota_Entrada_ExportarXml::Marca(int modo) { MarcaLinhasNotaEntrada(Q_Nota_Entrada, *view_NotasEntrada, kCampoCheckExportacao, modo); }

// The number is the mode handed on by Marca: 1 checks, 0 clears and 2 inverts.
void TF_Nota_Entrada_ExportarXml::b_SelecionarTodosClick(TObject*) { Marca(1); }
void TF_Nota_Entrada_ExportarXml::b_DesmarcarTodosClick(TObject*) { Marca(0); }
void TF_Nota_Entrada_ExportarXml::b_InverterSelecaoClick(TObject*) { Marca(2); }

void TF_Nota_Entrada_ExportarXml::view_NotasEntradaCustomDrawCell(TcxCustomGridTableView*, TCanvas& ACanvas,
                                                                  TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone)
{
    // Colours are set from weakest to strongest: black, then the situation's legend colour, then
    // white on navy for a selected cell. Reversing the order would lose the selection's colour.
    ACanvas.Font.Color(clBlack);
    if (const TcxGridColumn* coluna = view_NotasEntrada->GetColumnByFieldName(QStringLiteral("SITUACAO")); coluna && AViewInfo.GridRecord)
        if (const TLabel* legenda = LegendaSituacao(AViewInfo.GridRecord->Values(coluna->Index()).ToString()))
            ACanvas.Font.Color(const_cast<TLabel*>(legenda)->Font().Color());
    if (AViewInfo.Selected) {
        ACanvas.Font.Color(clWhite);
        ACanvas.Brush.Color = clNavy;
    }
    ACanvas.FillRect(AViewInfo.Bounds);
    // Leaves the drawing of the cell's content to the grid, over the background just filled and in
    // the font colour chosen above.
    ADone = false;
}

// ---- the export --------------------------------------------------------------------------

void TF_Nota_Entrada_ExportarXml::B_GravaClick(TObject*)
{
    bool algumaMarcada = false;
    const TcxGridColumn* check = view_NotasEntrada->GetColumnByFieldName(kCampoCheckExportacao);
    for (int i = 0; i < view_NotasEntrada->ViewData.RowCount() && !algumaMarcada; ++i) {
        const TcxGridRecord* r = view_NotasEntrada->ViewData.Rows(i);
        // IsData comes first so that group rows, which carry no check of their own, are not read.
        algumaMarcada = r->IsData() && r->Values(check->Index()).ToString() == QLatin1String("1");
    }
    if (!algumaMarcada) {
        InformaExportacao(QStringLiteral("Não há notas fiscais selecionadas."));
        return;
    }
    const QString base = Q_Empresa.FieldByName(QStringLiteral("caminho_base")).AsString();
    // Trimming serves only this test; the path is built from the folder as stored.
    if (Q_Empresa.FieldByName(QStringLiteral("caminho_base")).IsNull() || base.trimmed().isEmpty()) {
        InformaExportacao(QStringLiteral("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais."));
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja exportar o arquivo XML das Notas selecionadas?"), mtConfirmation, mbYes | mbNo, 0) != mrYes) return;
    const QString cnpj = Q_Empresa.FieldByName(QStringLiteral("CGC")).AsString();
    // Reset only after the user confirms, so an answer of No leaves the previous run's result in
    // place.
    UltimaExportacao = TResultadoExportacaoXml{};
    // At least one row is checked by now, so the query has a row to return to.
    const int inicio = Q_Nota_Entrada.RecNo();
    view_NotasEntrada->BeginUpdate();
    // Runs on success and on failure alike. The row is restored before EndUpdate, so the grid does
    // not paint the walk through the query.
    const auto restaura = [&] {
        Q_Nota_Entrada.RecNo(inicio);
        view_NotasEntrada->EndUpdate();
    };
    try {
        for (Q_Nota_Entrada.First(); !Q_Nota_Entrada.Eof(); Q_Nota_Entrada.Next()) {
            if (Q_Nota_Entrada.FieldByName(kCampoCheckExportacao).AsString() == QLatin1String("1")) {
                const QString chave = Q_Nota_Entrada.FieldByName(QStringLiteral("CHAVE")).AsString();
                const QString arquivo = CaminhoXmlExportado(base, cnpj, Q_Nota_Entrada.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime(), chave);
                // With five checked invoices, one with a bad key, one already on disk and three
                // new, the run ends with one entry in recusadas, existentes at 1 and gravados at
                // 3.
                if (arquivo.isEmpty()) {
                    UltimaExportacao.recusadas << Q_Nota_Entrada.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString();
                } else if (QFileInfo::exists(arquivo)) {
                    // A file already there is left as it is, so exporting again does not overwrite
                    // it.
                    ++UltimaExportacao.existentes;
                } else {
                    const QString pasta = QFileInfo(arquivo).absolutePath();
                    // mkpath also succeeds when the folder already exists, so only a real failure
                    // throws. The exception ends the run, and files written before it stay on
                    // disk.
                    if (!QDir().mkpath(pasta)) throw Exception(QStringLiteral("Não foi possível criar a pasta ") + pasta);
                    QFile f(arquivo);
                    // DOWNLOAD is written as raw bytes, so the XML keeps its own encoding. The
                    // file closes when f goes out of scope.
                    if (!f.open(QIODevice::WriteOnly) || f.write(Q_Nota_Entrada.FieldByName(QStringLiteral("DOWNLOAD")).AsBytes()) < 0)
                        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
                    ++UltimaExportacao.gravados;
                }
            }
            // Each row is cleared once handled, refused ones included. After an exception the
            // failing row and those behind it keep their checks, so a new export carries on from
            // there.
            Q_Nota_Entrada.Edit();
            Q_Nota_Entrada.FieldByName(kCampoCheckExportacao).AsInteger(0);
            Q_Nota_Entrada.Post();
        }
    } catch (...) {
        restaura();
        // Passes the error on after the grid is released; without the release its updates would
        // stay suspended.
        throw;
    }
    restaura();
    QString texto = QStringLiteral("Arquivos exportados com sucesso no caminho \"") + base + QStringLiteral("\"!");
    // An invoice whose CNPJ or key would name a file outside the base folder was not
    // written: the box names it rather than report it exported.
    if (!UltimaExportacao.recusadas.isEmpty())
        texto += QStringLiteral("\rNão exportadas (CNPJ ou chave inválida): ") + UltimaExportacao.recusadas.join(QStringLiteral(", ")) + QLatin1Char('.');
    InformaExportacao(texto);
}
