/*
 * Lists the rows of the inconsistency table in a grid and prints them on an A4 report built in
 * code. The constructor creates the query and its data source, has the form description bind to
 * them, and opens the query before DoCreate. Grid and report share that one query, so the report
 * prints what the query holds at that moment. The company and period captions are gathered in
 * FormCreate and reach the header labels just before printing, by label name.
 */
#include "shell/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/core/Format.h"
#include "platform/db/Db.h"
#include "platform/report/PPReport.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/core/Application.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoInconsistenciaContabil =
#include "shell/U_ProcessarContabilizacaoInconsistencia.dfm.inc"
    ;
} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(TApplication* app) : TForm(app)
{
    // The query and data source are created ahead of the builder, which is handed
    // DS_Inconsistencia by name to resolve the references in the form description.
    Q_Inconsistencia = std::make_unique<TQuery>(kDataBase);
    Q_Inconsistencia->Name(QStringLiteral("Q_Inconsistencia"));
    // DESCRICAO is the error text cut to its first 250 characters; the report uses the full
    // DESCRICAO_ERRO, which I.* brings along.
    Q_Inconsistencia->SQL.Add(QStringLiteral("SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO"));
    Q_Inconsistencia->SQL.Add(QStringLiteral("FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO I"));
    Q_Inconsistencia->SQL.Add(QStringLiteral("ORDER BY I.DATA, I.ESPECIE"));
    // The data source holds a plain pointer to the query. The header declares the query first, so
    // it is destroyed after the data source and the report that refer to it; keep that order.
    DS_Inconsistencia = std::make_unique<TDataSource>(Q_Inconsistencia.get());

    TFormBuilder(*this, QString::fromUtf8(kDescricaoInconsistenciaContabil), QStringLiteral("shell/U_ProcessarContabilizacaoInconsistencia.dfm"),
                 {{QStringLiteral("DS_Inconsistencia"), DS_Inconsistencia.get()}})
        .BIND_MEMBER(B_Imprime)
        .BIND_MEMBER(cxGrid1)
        .BIND_MEMBER(cxGrid1DBTableView1)
        .BIND_MEMBER(B_Sair)
        .BIND_MEMBER(PopupMenu3)
        .BIND_MEMBER(Sair1);
    B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    // The menu item goes through the button, so both follow the same closing path.
    Sair1->OnClick = [this](TObject*) { B_Sair->Click(); };
    OnKeyPress = [this](TObject* s, QChar& k) { FormKeyPress(s, k); };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };

    // The handlers are all assigned before DoCreate, so that the creation step finds them in
    // place.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    Q_Inconsistencia->Open();
    DoCreate();
}

// The destroy handler runs while this part of the form still exists.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() { BeforeDestruction(); }

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(TObject*)
{
    Application->ProcessMessages();
    const Variant empresa = EmpresaAtual();
    // A null or empty company is looked up as number 0.
    sEmpresaContabil = NomeEmpresa(empresa.IsNullOrEmpty() ? 0 : empresa.ToDouble()).toUpper();
    // The period covers a single day: the server's date stands at both ends.
    sPeriodoContabil = DateToStr(DataServidor()) + QStringLiteral(" a ") + DateToStr(DataServidor());
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(TObject*)
{
    FormularioAtual = Name();
}

void TF_ProcessarContabilizacaoInconsistencia::FormDestroy(TObject*)
{
    // The name is cleared, not put back to that of the form shown before.
    FormularioAtual.clear();
}

void TF_ProcessarContabilizacaoInconsistencia::FormKeyPress(TObject*, QChar& Key)
{
    // Enter moves to the next control as Tab does; the screen has no memo to keep it.
    if (Key != QChar(13)) return;
    // The key is blanked so that the focused control does not handle Enter as well.
    Key = QChar();
    SelectNext(ActiveControl(), true, true);
}

// Runs on each print and replaces the previous report, so no layout or caption is carried over
// from one print to the next.
void TF_ProcessarContabilizacaoInconsistencia::BuildReport()
{
    Relatorio = std::make_unique<TppReport>();
    Relatorio->Page.PaperSize = A4;
    Relatorio->SetDataSet(Q_Inconsistencia.get());
    // Creates a label of height 5 and returns it, so that a caller can go on to set its font.
    auto label = [](TRpBand* band, const QString& name, const QString& caption, double left, double top, double width) {
        auto* l = band->Create<TRpLabel>(left, top, width, 5);
        l->Name = name;
        l->Caption = caption;
        return l;
    };
    TRpBand* header = Relatorio->AddHeaderBand();
    header->Height = 30;
    label(header, QStringLiteral("ppTitulo"), QStringLiteral("Relação Inconsistências Contabilização"), 0, 0, 180)->Font.Bold = true;
    label(header, QStringLiteral("ppLabelEmpresa"), QStringLiteral("Empresa:"), 0, 8, 20);
    // Left empty here. RelatorioBeforePrint finds this label and pplbPeriodo by name, so a renamed
    // label would print blank.
    label(header, QStringLiteral("pplbEmpresa"), QString(), 22, 8, 150);
    label(header, QStringLiteral("ppLabelPeriodo"), QStringLiteral("Período:"), 0, 14, 20);
    label(header, QStringLiteral("pplbPeriodo"), QString(), 22, 14, 150);
    // Each row holds caption, field, left edge and width. One unit separates neighbours: Empresa
    // ends at 0 + 18 = 18 and Data starts at 19. The last column ends at 121 + 69 = 190, so
    // widening one column means moving those after it.
    const std::tuple<const char*, const char*, double, double> cols[] = {
        {"Empresa", "CODIGO_EMPRESA", 0, 18}, {"Data", "DATA", 19, 22},        {"Chave", "CHAVE", 42, 30},
        {"Espécie", "ESPECIE", 73, 20},       {"Documento", "DOCUMENTO", 94, 26}, {"Descrição", "DESCRICAO_ERRO", 121, 69}};
    TRpBand* detail = Relatorio->AddDetailBand();
    detail->Height = 6;
    for (const auto& [caption, field, left, width] : cols) {
        // One pass creates both the heading and the detail cell, which keeps them aligned.
        // Headings start at 22 and end at 27, inside the header height of 30.
        label(header, QStringLiteral("ppHead") + QLatin1String(field), QString::fromUtf8(caption), left, 22, width)->Font.Bold = true;
        // The description is the one column placed in a memo, as it can be much longer than the
        // others.
        if (QLatin1String(field) == QLatin1String("DESCRICAO_ERRO")) {
            auto* m = detail->Create<TRpDBMemo>(left, 0, width, 5);
            m->DataField = QString::fromLatin1(field);
        } else {
            auto* t = detail->Create<TRpDBText>(left, 0, width, 5);
            t->DataField = QString::fromLatin1(field);
        }
    }
    TRpBand* footer = Relatorio->AddFooterBand();
    footer->Height = 8;
    label(footer, QStringLiteral("ppRodape"), QStringLiteral("Norva - Sistemas Corporativos - RB"), 0, 1, 80);
    label(footer, QStringLiteral("ppEmissao"), QStringLiteral("Emissão:"), 100, 1, 16);
    auto* date = footer->Create<TRpSysData>(117, 1, 30, 5);
    date->Data = qrsDate;
    label(footer, QStringLiteral("ppPagina"), QStringLiteral("Pag.:"), 160, 1, 10);
    auto* page = footer->Create<TRpSysData>(171, 1, 15, 5);
    page->Data = qrsPageNumber;
    // The handler ignores its argument, hence the null.
    Relatorio->BeforePrint = [this](TRpReport* r, bool&) { RelatorioBeforePrint(nullptr); };
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(TObject*)
{
    if (!Relatorio) return;
    for (const auto& band : Relatorio->Bands()) {
        // A band without the label yields null, which the cast passes on, so that band is simply
        // skipped.
        if (auto* e = dynamic_cast<TRpLabel*>(band->FindPrintable(QStringLiteral("pplbEmpresa")))) e->Caption = sEmpresaContabil;
        if (auto* p = dynamic_cast<TRpLabel*>(band->FindPrintable(QStringLiteral("pplbPeriodo")))) p->Caption = sPeriodoContabil;
    }
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(TObject*)
{
    BuildReport();
    // Selects the printer as output before Print is called.
    Relatorio->DeviceType = QStringLiteral("Printer");
    Relatorio->Print();
}
