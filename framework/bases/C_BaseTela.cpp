/*
 * Gives the base screens their common tool bar, look, Enter handling and sorting by column.
 * DescreveBase lays a textual description over a form, and MontaBarraFerramentas uses it to create
 * the bar and hand back its controls. For sorting, OrdenaPelaColuna finds the query under the
 * clicked grid, quotes the field with AspasCampo and lets OrdenaLinhasSQL rewrite the end of the
 * SQL and reopen it. A marker line in the SQL itself records where the ordering starts, so no
 * other state is kept between clicks.
 */
#include "framework/bases/C_BaseTela.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include <memory>

namespace {
const char* const kDescricaoBaseTela =
#include "framework/bases/C_BaseTela.dfm.inc"
    ;

bool EhMemo(const TWinControl* c)
{
    return c && (c->InheritsFrom(QStringLiteral("TCustomMemo")) || c->InheritsFrom(QStringLiteral("TcxCustomMemo")));
}
} // namespace

void AplicaRegraEnter(TForm& form, QChar& Key, const TRegraEnter& regra)
{
    if (Key.unicode() != 13) return;
    TWinControl* atual = form.ActiveControl();
    if (regra.ColunasGrade && atual && atual->InheritsFrom(QStringLiteral("TDBGrid"))) {
        auto* grade = static_cast<TDBGrid*>(atual);
        const int colunas = grade->Columns.Count();
        // With three columns the selection goes 0, 1, 2 and back to 0. The test for a positive
        // count keeps an empty grid from being given column 0.
        if (colunas > 0) grade->SelectedIndex(grade->SelectedIndex() < colunas - 1 ? grade->SelectedIndex() + 1 : 0);
        return; // the key goes on to the grid
    }
    if (regra.ExcetuaMemo && EhMemo(atual)) return; // a new line in the memo
    // Cleared before the focus moves, so Enter is swallowed even when no control has the focus or
    // the move fails.
    Key = QChar();
    if (regra.SoComFoco) {
        if (!atual) return;
        try {
            form.SelectNext(atual, true, true);
        } catch (...) {
            // The move is a convenience; a control that refuses the focus keeps it.
        }
        return;
    }
    form.SelectNext(atual, true, true);
}

TBarraFerramentas MontaBarraFerramentas(TForm& form)
{
    // One description serves every base; each base keeps the name it set.
    TBarraFerramentas b;
    DescreveBase(form, kDescricaoBaseTela, QStringLiteral("framework/bases/C_BaseTela.dfm"))
        .Bind(QStringLiteral("Panel_ToolBar"), b.Panel_ToolBar)
        .Bind(QStringLiteral("Bevel_Panel"), b.Bevel_Panel)
        .Bind(QStringLiteral("Panel_TopToolBar"), b.Panel_TopToolBar)
        .Bind(QStringLiteral("ToolBar1"), b.ToolBar1);
    return b;
}

TFormBuilder DescreveBase(TForm& form, const char* descricao, const QString& origem)
{
    // The description carries a form name of its own, which the builder would leave on the form;
    // the name is saved first and put back after.
    const QString nome = form.Name();
    TFormBuilder b(form, QString::fromUtf8(descricao), origem);
    form.Name(nome);
    return b;
}

void AplicaModeloTela(TForm& form)
{
    form.Caption(QStringLiteral("<Inserir um Título>"));
    form.Position(poScreenCenter);
    form.BorderStyle(bsSingle);
    form.Font().Name(QStringLiteral("MS Sans Serif"));
    form.Font().Size(8);
}

TSpeedButton* CriaBotaoBarra(TForm& form, TToolBar* barra, const QString& nome, const QString& caption,
                             const QString& hint)
{
    auto* b = new TSpeedButton(&form);
    b->Name(nome);
    b->Parent(barra);
    b->Caption(caption);
    b->Hint(hint);
    b->ShowHint(true);
    b->Flat(true);
    // A step of 60 with a width of 58 leaves a gap of 2 between neighbours.
    b->SetBounds(barra->ControlCount() * 60, 0, 58, 26);
    return b;
}

TMenuItem* CriaItemMenu(TForm& form, TPopupMenu* menu, const QString& nome, const QString& caption,
                        const QString& atalho)
{
    auto* i = new TMenuItem(&form);
    i->Name(nome);
    i->Caption(caption);
    if (!atalho.isEmpty()) i->ShortCut(atalho);
    menu->Items()->Add(i);
    return i;
}

QString AspasCampo(const QString& nomeCampo)
{
    // The field a"b becomes "a""b". A quoted identifier is matched in exact case by Oracle, so the
    // field name must be spelled as the query returns it.
    QString n = nomeCampo;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

bool EmEdicao(const TDataSet* dados)
{
    return dados && (dados->State() == dsEdit || dados->State() == dsInsert);
}

void OrdenaLinhasSQL(TQuery& consulta, const QString& linhaOrdem, bool whereSoSemMarcaNoTexto)
{
    static const QString kOrdem = QStringLiteral("/* Clausula ORDER BY */");
    static const QString kWhere = QStringLiteral("/* Clausula WHERE */");
    QStringList linhas = consulta.SQL.Lines();
    int marca = -1;
    for (int i = linhas.size() - 1; i > 0; --i)
        if (linhas[i].contains(kOrdem)) {
            marca = i;
            break;
        }
    if (marca > 0) {
        while (linhas.size() > marca) linhas.removeLast();
        if (whereSoSemMarcaNoTexto && !linhas.join(QLatin1Char('\n')).contains(kWhere)) linhas << kWhere;
    } else if (!whereSoSemMarcaNoTexto || !linhas.join(QLatin1Char('\n')).contains(kWhere)) {
        linhas << kWhere;
    }
    linhas << kOrdem << linhaOrdem;
    // The query runs again with the new text, so the row the user stood on is not kept.
    consulta.Close();
    consulta.SQL.Assign(linhas);
    consulta.Open();
}

void OrdenaPelaColuna(TColumn* coluna, bool whereSoSemMarcaNoTexto)
{
    if (!coluna || !coluna->Grid()) return;
    auto* q = dynamic_cast<TQuery*>(coluna->Grid()->DataSet());
    if (!q) return;
    TCursorGuard ampulheta;
    OrdenaLinhasSQL(*q, QStringLiteral("ORDER BY ") + AspasCampo(coluna->FieldName()), whereSoSemMarcaNoTexto);
}
