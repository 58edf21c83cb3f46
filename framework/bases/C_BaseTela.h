#pragma once
// What every base screen of the framework shares: the tool-bar layout, the small
// factories the base forms build their buttons and menu items with, the Enter rule
// of the keyboard and the reading of the user's screen rights.
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

class TColumn;
class TDataSet;
class TQuery;

// How one base form applies the Enter rule.
struct TRegraEnter {
    bool ExcetuaMemo = false;     // Enter reaches a focused memo and starts a new line
    bool ColunasGrade = true;     // in a data grid Enter moves to the next column (wrapping)
    bool SoComFoco = false;       // move only when some control has the focus; ignore a failed move
};

// The Enter rule: Key other than Enter is left alone; in a data grid the selected
// column moves one to the right (the last wraps to the first) and the key goes on to
// the grid; otherwise (memos excepted when the variant says so) the key is swallowed
// and the focus moves to the next control in tab order.
void AplicaRegraEnter(TForm& form, QChar& Key, const TRegraEnter& regra);

// The tool bar all base forms share: Panel_ToolBar (top, 37 px, white, no bevel) with
// Bevel_Panel (bottom line), Panel_TopToolBar (top, 5 px) and ToolBar1 (30 px,
// buttons 26 px high, white).
struct TBarraFerramentas {
    TPanel* Panel_ToolBar = nullptr;
    TBevel* Bevel_Panel = nullptr;
    TPanel* Panel_TopToolBar = nullptr;
    TToolBar* ToolBar1 = nullptr;
};
TBarraFerramentas MontaBarraFerramentas(TForm& form);
// The same bar kept in the screen's own members of those names (a screen without the
// bevel and the top panel keeps only the two it has).
template <class TTela>
void MontaBarraFerramentasTela(TTela& tela)
{
    const TBarraFerramentas b = MontaBarraFerramentas(tela);
    tela.Panel_ToolBar = b.Panel_ToolBar;
    if constexpr (requires { tela.Bevel_Panel; }) {
        tela.Bevel_Panel = b.Bevel_Panel;
        tela.Panel_TopToolBar = b.Panel_TopToolBar;
    }
    tela.ToolBar1 = b.ToolBar1;
}
// Reads a base's own description (its tool-bar buttons, menus, panels) over what the
// bases before it made; the form keeps the name it has.
TFormBuilder DescreveBase(TForm& form, const char* descricao, const QString& origem);
// The plain screen bases' own part (TF_Single_Form, TF_Single_Form5): their
// description's exit button, pop-up menu and menu item, and their handlers wired (each
// a virtual member, so a descendant's own runs).
template <class TTela>
void DescreveTelaSimples(TTela& tela, const char* descricao, const QString& origem)
{
    DescreveBase(tela, descricao, origem)
        .Bind(QStringLiteral("B_Sair"), tela.B_Sair)
        .Bind(QStringLiteral("PopupMenu3"), tela.PopupMenu3)
        .Bind(QStringLiteral("Sair1"), tela.Sair1);
    tela.B_Sair->OnClick = [&tela](TObject* s) { tela.B_SairClick(s); };
    tela.Sair1->OnClick = [&tela](TObject* s) { tela.Sair1Click(s); };
    tela.OnCreate = [&tela](TObject* s) { tela.FormCreate(s); };
    tela.OnShow = [&tela](TObject* s) { tela.FormShow(s); };
    tela.OnDestroy = [&tela](TObject* s) { tela.FormDestroy(s); };
    tela.OnKeyPress = [&tela](TObject* s, QChar& k) { tela.FormKeyPress(s, k); };
}
// The entry-grid bases' own part (TF_EntryGrid2, TF_EntryGrid5): the buttons, pop-up
// menu and menu items both describe, bound; each button runs its handler (a virtual
// member) and each menu item clicks its button; the form's create, show, destroy and
// key-press handlers wired. The builder goes on with what a base binds of its own.
template <class TTela>
TFormBuilder DescreveGradeEntrada(TTela& tela, const char* descricao, const QString& origem)
{
    TFormBuilder b = DescreveBase(tela, descricao, origem);
    b.Bind(QStringLiteral("B_Novo"), tela.B_Novo)
        .Bind(QStringLiteral("B_Altera"), tela.B_Altera)
        .Bind(QStringLiteral("B_Exclui"), tela.B_Exclui)
        .Bind(QStringLiteral("B_Filtro"), tela.B_Filtro)
        .Bind(QStringLiteral("B_Print"), tela.B_Print)
        .Bind(QStringLiteral("B_Sair"), tela.B_Sair)
        .Bind(QStringLiteral("PopupMenu1"), tela.PopupMenu1)
        .Bind(QStringLiteral("Novo1"), tela.Novo1)
        .Bind(QStringLiteral("Altera1"), tela.Altera1)
        .Bind(QStringLiteral("Exclui1"), tela.Exclui1)
        .Bind(QStringLiteral("Filtro1"), tela.Filtro1)
        .Bind(QStringLiteral("Imprime1"), tela.Imprime1)
        .Bind(QStringLiteral("Sair1"), tela.Sair1);
    tela.B_Novo->OnClick = [&tela](TObject* s) { tela.B_NovoClick(s); };
    tela.B_Altera->OnClick = [&tela](TObject* s) { tela.B_AlteraClick(s); };
    tela.B_Exclui->OnClick = [&tela](TObject* s) { tela.B_ExcluiClick(s); };
    tela.B_Filtro->OnClick = [&tela](TObject* s) { tela.B_FiltroClick(s); };
    tela.B_Print->OnClick = [&tela](TObject* s) { tela.B_PrintClick(s); };
    tela.B_Sair->OnClick = [&tela](TObject* s) { tela.B_SairClick(s); };
    tela.Novo1->OnClick = [&tela](TObject*) { tela.B_Novo->Click(); };
    tela.Altera1->OnClick = [&tela](TObject*) { tela.B_Altera->Click(); };
    tela.Exclui1->OnClick = [&tela](TObject*) { tela.B_Exclui->Click(); };
    tela.Filtro1->OnClick = [&tela](TObject*) { tela.B_Filtro->Click(); };
    tela.Imprime1->OnClick = [&tela](TObject*) { tela.B_Print->Click(); };
    tela.Sair1->OnClick = [&tela](TObject*) { tela.B_Sair->Click(); };
    tela.OnCreate = [&tela](TObject* s) { tela.FormCreate(s); };
    tela.OnShow = [&tela](TObject* s) { tela.FormShow(s); };
    tela.OnDestroy = [&tela](TObject* s) { tela.FormDestroy(s); };
    tela.OnKeyPress = [&tela](TObject* s, QChar& k) { tela.FormKeyPress(s, k); };
    return b;
}
// The template look: caption "<Inserir um Título>", centred, single border, "MS Sans Serif" 8.
void AplicaModeloTela(TForm& form);

// A speed button of the tool bar, placed after the ones already there.
TSpeedButton* CriaBotaoBarra(TForm& form, TToolBar* barra, const QString& nome, const QString& caption,
                             const QString& hint);
// A menu item appended to a pop-up menu.
TMenuItem* CriaItemMenu(TForm& form, TPopupMenu* menu, const QString& nome, const QString& caption,
                        const QString& atalho);

// The user's prohibitions for screens: TDireitosTela and LeDireitosTela of the shared
// routines (shell/routines/U_NORVA_BD.h).

// A field name as an SQL identifier: in double quotes, inner double quotes doubled.
QString AspasCampo(const QString& nomeCampo);
// True while the dataset is being edited or inserted into.
bool EmEdicao(const TDataSet* dados);

// Orders a query by editing its SQL lines: the last line holding "/* Clausula ORDER BY */"
// (not the first line) and every line after it go; then "/* Clausula ORDER BY */" and
// `linhaOrdem` are appended and the query reopened. When no marker was found, the line
// "/* Clausula WHERE */" is appended first (whereSoSemMarcaNoTexto false), or only when
// the SQL holds no "/* Clausula WHERE */" anywhere (whereSoSemMarcaNoTexto true).
void OrdenaLinhasSQL(TQuery& consulta, const QString& linhaOrdem, bool whereSoSemMarcaNoTexto);
// A data grid's title click: the query under the grid ordered by the column's field (as
// OrdenaLinhasSQL); nothing for a column outside a grid or a grid over no query.
void OrdenaPelaColuna(TColumn* coluna, bool whereSoSemMarcaNoTexto);
