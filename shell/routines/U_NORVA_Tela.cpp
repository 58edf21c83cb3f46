/*
 * Switches groups of controls between editing and read-only, and adds helpers for focus, button
 * order, grid export and the deferral field. Two recursive walks exist: PercorreHabilitacao hands
 * each control to a function that picks read-only or disabled by class, while HabilitaEdicao sends
 * fields to HabilitaCampo, which also sets tab stop and colour. Classes are tested by name, so a
 * new kind of control has no effect until it is added to the lists. The export fills either
 * workbook type through one template.
 */
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/os/Files.h"
#include "platform/report/Spreadsheet.h"
#include "platform/report/SpreadsheetXls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QFileInfo>
#include <initializer_list>

namespace {

bool DaClasse(const TControl& c, std::initializer_list<const char*> classes)
{
    for (const char* nome : classes)
        if (c.InheritsFrom(QString::fromLatin1(nome))) return true;
    return false;
}

// Unlike DaClasse, this does not accept descendants: a class derived from TEdit passes DaClasse in
// HabilitaEdicao, but HabilitaCampo then leaves it as it is.
bool ExatamenteDaClasse(const TControl& c, std::initializer_list<const char*> classes)
{
    for (const char* nome : classes)
        if (c.ClassNameIs(QString::fromLatin1(nome))) return true;
    return false;
}

// Read-only state of the control kinds that have one.
void SomenteLeitura(TControl& c, bool r)
{
    if (auto* e = dynamic_cast<TCustomEdit*>(&c)) e->ReadOnly(r);
    else if (auto* x = dynamic_cast<TcxCustomEdit*>(&c)) x->ReadOnly(r);
    else if (auto* l = dynamic_cast<TDBLookupComboBox*>(&c)) l->ReadOnly(r);
    else if (auto* cb = dynamic_cast<TCustomComboBox*>(&c)) cb->ReadOnly(r);
    else if (auto* k = dynamic_cast<TCustomCheckBox*>(&c)) k->ReadOnly(r);
    else if (auto* g = dynamic_cast<TCustomRadioGroup*>(&c)) g->ReadOnly(r);
}

void TabStop(TControl& c, bool t)
{
    if (auto* w = dynamic_cast<TWinControl*>(&c)) w->TabStop(t);
}

// True only for a TWinControl, which is what makes the static_cast in the walks valid. The enable
// walks enter a child from 1 control on, HabilitaEdicao from 2.
bool ContemControles(TControl* c, int minimo)
{
    auto* w = dynamic_cast<TWinControl*>(c);
    return w && w->ControlCount() >= minimo;
}

// The classes the two enable walks switch on and off (after the plain edits).
bool ClasseHabilitavel(const TControl& c, bool comSpinEdit)
{
    if (DaClasse(c, {"TCustomEdit", "TButton", "TSpeedButton", "TCustomRadioGroup", "TCheckBox", "TDBCheckBox",
                     "TcxRadioGroup", "TcxDBRadioGroup", "TcxDateEdit", "TcxDBDateEdit", "TDBLookupComboBox",
                     "TcxDBCurrencyEdit", "TcxGrid", "TcxDBCheckBox"}))
        return true;
    // Only HabilitaControles asks for the spin edit; the walk by tag passes false.
    return comSpinEdit && DaClasse(c, {"TcxDBSpinEdit"});
}

// One control of an enable walk; false when it is of no listed class.
bool AplicaHabilitacao(TControl& c, bool habilita, bool comSpinEdit)
{
    // This test must come before ClasseHabilitavel: both classes descend from TCustomEdit, listed
    // there, and would be disabled instead of made read-only, so their text could no longer be
    // selected and copied.
    if (DaClasse(c, {"TEdit", "TDBEdit"})) {
        SomenteLeitura(c, !habilita);
        return true;
    }
    if (ClasseHabilitavel(c, comSpinEdit)) {
        c.Enabled(habilita);
        return true;
    }
    return false;
}

void PercorreHabilitacao(TWinControl& recipiente, const std::function<void(TControl&)>& trata)
{
    for (int i = 0; i < recipiente.ControlCount(); ++i) {
        TControl* c = recipiente.Controls(i);
        // Children are treated before the control that holds them, and that control is then
        // treated too. The starting container itself is never passed to `trata`.
        if (ContemControles(c, 1)) PercorreHabilitacao(*static_cast<TWinControl*>(c), trata);
        trata(*c);
    }
}

} // namespace

void HabilitaControles(TWinControl& recipiente, bool habilita)
{
    // No earlier state is remembered: enabling also turns on controls that were disabled before
    // the walk.
    PercorreHabilitacao(recipiente, [&](TControl& c) { AplicaHabilitacao(c, habilita, true); });
}

void HabilitaControlesPorTag(TWinControl& recipiente, bool habilita, int marca)
{
    PercorreHabilitacao(recipiente, [&](TControl& c) {
        if (!habilita) {
            // The stamp must precede the disabling, which clears the state tested here. With
            // `marca` 77 an enabled button gets tag 77 and is disabled, while one already disabled
            // keeps its tag and is skipped on enabling. The former tag is overwritten and not
            // restored, so `marca` must be a value no control carries already, and tags used for
            // another purpose, such as the order in OrdenaBotoesBarra, are lost.
            if (c.Enabled()) c.Tag(marca);
            AplicaHabilitacao(c, false, false);
        } else if (c.Tag() == marca) {
            AplicaHabilitacao(c, true, false);
        }
    });
}

void HabilitaEdicao(TWinControl& recipiente, int modo)
{
    for (int i = 0; i < recipiente.ControlCount(); ++i) {
        TControl* c = recipiente.Controls(i);
        // A child with a single control (an editor with its inner edit) is a field.
        if (ContemControles(c, 2)) {
            HabilitaEdicao(*static_cast<TWinControl*>(c), modo);
            continue;
        }
        if (DaClasse(*c, {"TEdit", "TDBEdit", "TCustomEdit"}))
            HabilitaCampo(*c, modo);
        else if (DaClasse(*c, {"TButton", "TSpeedButton", "TCustomRadioGroup", "TCheckBox", "TDBCheckBox", "TcxRadioGroup"}))
            c->Enabled(modo == 1);
        else if (DaClasse(*c, {"TcxDBRadioGroup"}))
            SomenteLeitura(*c, modo == 0);
        else if (DaClasse(*c, {"TcxDateEdit", "TcxDBDateEdit", "TDBLookupComboBox", "TcxDBCalcEdit", "TDBComboBox"}))
            HabilitaCampo(*c, modo);
    }
}

void HabilitaCampo(TControl& controle, int modo)
{
    if (!ExatamenteDaClasse(controle, {"TEdit", "TDBEdit", "TMemo", "TDBMemo", "TcxDateEdit", "TcxDBDateEdit",
                                       "TDBLookupComboBox", "TDBDateEdit", "TcxDBCalcEdit", "TDBComboBox", "TcxDBMemo"}))
        return;
    const bool cxMemo = controle.ClassNameIs(QStringLiteral("TcxDBMemo"));
    const bool memo = cxMemo || controle.ClassNameIs(QStringLiteral("TMemo")) ||
                      controle.ClassNameIs(QStringLiteral("TDBMemo"));
    if (modo == 1) {
        // For a TcxDBMemo only the read-only state and the colour change, in both modes.
        if (!cxMemo) controle.Enabled(true);
        SomenteLeitura(controle, false);
        if (!cxMemo) TabStop(controle, true);
        controle.Color(clWhite);
    } else {
        // Enabled is not cleared here, so a locked field can still be clicked and its text copied.
        SomenteLeitura(controle, true);
        if (!memo) TabStop(controle, false); // memos stay in the tab order
        controle.Color(clMenu);
    }
}

void LiberaCampo(TControl& controle, int modo)
{
    // The same as HabilitaCampo in both modes; mode 0 locks the field here as well.
    HabilitaCampo(controle, modo);
}

void FocaControle(TControl& controle)
{
    std::vector<TControl*> cadeia;
    for (TControl* c = &controle; c && !dynamic_cast<TForm*>(c); c = c->Parent()) cadeia.push_back(c);
    // The chain was built from the control outwards and is walked backwards, because an inner
    // control cannot take the focus while a sheet around it is hidden. For the same reason each
    // sheet is made active before its CanFocus is asked.
    for (auto it = cadeia.rbegin(); it != cadeia.rend(); ++it) {
        TControl* c = *it;
        if (auto* folha = dynamic_cast<TTabSheet*>(c); folha && folha->PageControl())
            folha->PageControl()->ActivePage(folha);
        if (auto* w = dynamic_cast<TWinControl*>(c); w && w->CanFocus()) w->SetFocus();
    }
}

void OrdenaBotoesBarra(TWinControl& barra)
{
    int posicao = 0;
    const int total = barra.ControlCount();
    // Tags count from 0 to the number of controls less one; a control with a tag outside that
    // range is not moved. Visible buttons 50 and 40 wide with tags 0 and 2 go to 0 and 50, a
    // hidden one with tag 1 taking no room.
    for (int marca = 0; marca < total; ++marca) {
        for (int i = 0; i < total; ++i) {
            TControl* c = barra.Controls(i);
            if (c->Tag() != marca) continue;
            if (c->Visible()) {
                c->Left(posicao);
                posicao += c->Width();
            }
            break; // the first control with the tag
        }
    }
}

// The grid's visible columns and rows, in its order, with the native cell types: the
// captions in bold on the first row, numbers and dates as such, other values as text.
template <class Planilha>
void PreencheExportacaoGrade(Planilha& planilha, TcxCustomGridTableView& visao)
{
    planilha.AdicionaPlanilha(QStringLiteral("Planilha1"));
    const std::vector<TcxGridColumn*> colunas = visao.VisibleColumns();
    for (int j = 0; j < int(colunas.size()); ++j) {
        planilha.Texto(0, j, colunas[j]->Caption(), true);
        planilha.LarguraColuna(j, std::max(10.0, colunas[j]->Caption().size() + 2.0));
    }
    int linha = 1;
    for (int registro : visao.RowRecords()) {
        for (int j = 0; j < int(colunas.size()); ++j) {
            // The raw value chooses the cell type; the displayed text is used only when the value
            // is neither date nor number, and for Booleans, so the grid's number formatting does
            // not reach the sheet.
            const Variant valor = visao.RecordValue(registro, colunas[j]);
            const QString texto = visao.RecordText(registro, colunas[j]);
            if (valor.IsNullOrEmpty())
                planilha.Vazio(linha, j);
            else if (valor.VarType() == varDate)
                planilha.Data(linha, j, valor.ToDateTime());
            else if (valor.IsNumeric() && valor.VarType() != varBoolean)
                planilha.Numero(linha, j, valor.ToDouble());
            else
                planilha.Texto(linha, j, texto);
        }
        ++linha;
    }
    planilha.Save();
}

void ExportaGridExcel(TcxGrid& grade)
{
    TSaveDialog dialogo(nullptr);
    dialogo.Filter(QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS"));
    dialogo.Title(QStringLiteral("Exportar dados do grid"));
    dialogo.DefaultExt(QStringLiteral("Null"));
    if (!dialogo.Execute()) return;
    QString arquivo = dialogo.FileName();
    // A name typed without an extension gets the dialog's default one.
    if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += QStringLiteral(".Null");

    if (FileExists(arquivo) &&
        MessageDlg(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), mtConfirmation, mbYesNo, 0) != mrYes)
        return;

    const QString extensao = ExtractFileExt(arquivo).toUpper();
    if (extensao != QLatin1String(".XLS") && extensao != QLatin1String(".XLSX"))
        throw Exception(QStringLiteral("Extensão de arquivo não suportada!"));

    TcxCustomGridTableView* visao = grade.MainView();
    if (!visao) throw Exception(QStringLiteral("O grid não tem dados a exportar."));
    // The groups are opened before the rows are read, and nothing here closes them again: the view
    // stays expanded after the export.
    visao->FullExpand();

    // Each name gets its own format: Excel 97-2003 for ".XLS", the Open XML workbook for ".XLSX".
    if (extensao == QLatin1String(".XLS")) {
        TPlanilhaXls planilha(ToLocalPath(arquivo));
        PreencheExportacaoGrade(planilha, *visao);
    } else {
        TPlanilhaXlsx planilha(ToLocalPath(arquivo));
        PreencheExportacaoGrade(planilha, *visao);
    }
    MessageDlg(QStringLiteral("Exportação do grid concluída."), mtInformation, mbOK, 0);
}

void HabilitaDiferimento(const QString& situacao, TDBEdit& campo, int diferimento)
{
    // A situation not found, or found without a value, counts as 0. With -1 and an empty situation
    // there is no lookup, and the -1 ends in the disabling branch.
    if (diferimento == -1 && !situacao.isEmpty()) {
        const Variant v = BuscaValor(QStringLiteral("Norva_fis.Situacao_Tributaria"), QStringLiteral("diferimento"),
                                     QStringLiteral("codigo_situacao_tributaria"), QString(), Variant(situacao));
        diferimento = v.IsNullOrEmpty() ? 0 : v.ToInt();
    }
    if (diferimento == 1) {
        campo.Enabled(true);
        campo.Color(clWhite);
    } else {
        // Assigning to a field outside edit or insert raises an exception, hence the state test
        // below; while merely browsing, the stored value stays.
        campo.Enabled(false);
        // The field takes 0 while its record is being edited.
        if (TField* f = campo.Field(); f && f->DataSet() &&
                                       (f->DataSet()->State() == dsEdit || f->DataSet()->State() == dsInsert))
            f->AsFloat(0);
        campo.Color(clMenu);
    }
}

void MensagemEAborta(const QString& mensagem, TMsgDlgType tipo)
{
    // Recusa must not return, or the [[noreturn]] promise in the header would be broken.
    Recusa(mensagem, tipo);
}
