/*
 * Exercises the screen helpers on real forms built in memory: switching fields and groups of
 * controls, arranging a button bar, moving the focus, exporting a grid and setting the deferral
 * field. Tela and Grade build a fresh form for each test, so no state passes from one to the next.
 * The export tests queue the expected dialogs in a DialogScript before the call, in the order they
 * will appear, and then inspect the file written. The deferral test uses a scripted database to
 * see when a look-up is made.
 */
#include "platform/core/Exceptions.h"
#include "platform/db/MemTable.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "support/LeituraXls.h"
#include "support/ScriptedDatabase.h"
#include "PrintQt.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include "support/Utf8.h"

namespace {
// The colour expected on fields that cannot be edited; clWhite is its counterpart for editable
// ones.
constexpr TColor clMenuSistema = static_cast<TColor>(0xFF000004);

// Adds nothing to TEdit. It exists to show that HabilitaCampo looks at the exact class and passes
// over descendants.
class TEditDerivado : public TEdit {
    NF_CLASS(TEditDerivado, TEdit)
public:
    using TEdit::TEdit;
};

// Creates a control owned by the form and placed inside pai. The owner frees it, so tests never
// delete what they get; the parent decides where the group helpers find it.
template <typename T> T* Cria(TForm& f, TWinControl& pai, const char* nome)
{
    auto* c = new T(&f);
    c->Name(S(nome));
    c->Parent(&pai);
    return c;
}

// A small tree that covers the cases of the group helpers: controls directly on painel, a nested
// panel with two controls and another with just one. The pointers do not own anything; the
// controls go away with form.
struct Tela {
    TForm form;
    TPanel* painel;
    TEdit* edit;
    TMemo* memo;
    TButton* botao;
    TCheckBox* caixa;
    TPanel* interno;
    TEdit* editInterno;
    TButton* botaoInterno;
    TPanel* soUm; // a child with exactly one control
    TEdit* editSoUm;
    Tela()
    {
        form.Name(S("F_TesteRotinas"));
        painel = Cria<TPanel>(form, form, "painel");
        edit = Cria<TEdit>(form, *painel, "edit");
        memo = Cria<TMemo>(form, *painel, "memo");
        botao = Cria<TButton>(form, *painel, "botao");
        caixa = Cria<TCheckBox>(form, *painel, "caixa");
        interno = Cria<TPanel>(form, *painel, "interno");
        editInterno = Cria<TEdit>(form, *interno, "editInterno");
        botaoInterno = Cria<TButton>(form, *interno, "botaoInterno");
        soUm = Cria<TPanel>(form, *painel, "soUm");
        editSoUm = Cria<TEdit>(form, *soUm, "editSoUm");
    }
};
} // namespace

TEST(TelaCampo, EdicaoESomenteLeitura)
{
    Tela t;
    // Disabled beforehand to show that the two modes are not mirror images: mode 0 leaves Enabled
    // alone, while mode 1 turns it on.
    t.edit->Enabled(false);
    HabilitaCampo(*t.edit, 0);
    EXPECT_TRUE(t.edit->ReadOnly());
    EXPECT_FALSE(t.edit->TabStop());
    EXPECT_FALSE(t.edit->Enabled()); // read-only leaves it as it was
    EXPECT_EQ(t.edit->Color(), clMenuSistema);
    HabilitaCampo(*t.edit, 1);
    EXPECT_FALSE(t.edit->ReadOnly());
    EXPECT_TRUE(t.edit->TabStop());
    EXPECT_TRUE(t.edit->Enabled());
    EXPECT_EQ(t.edit->Color(), clWhite);

    t.memo->TabStop(true);
    LiberaCampo(*t.memo, 0);
    EXPECT_TRUE(static_cast<TCustomEdit*>(t.memo)->ReadOnly());
    EXPECT_TRUE(t.memo->TabStop()); // memos stay in the tab order

    auto* derivado = Cria<TEditDerivado>(t.form, *t.painel, "derivado");
    derivado->TabStop(true);
    HabilitaCampo(*derivado, 0); // a derived class is not treated
    EXPECT_FALSE(derivado->ReadOnly());
    EXPECT_TRUE(derivado->TabStop());
    HabilitaCampo(*t.botao, 0);
    // Buttons have no read-only state and this function leaves them untouched; the group helpers
    // are the ones that disable them.
    EXPECT_TRUE(t.botao->Enabled());
}

TEST(TelaGrupos, HabilitaControlesPercorreTudo)
{
    Tela t;
    // The walk goes down into nested panels whatever number of controls they hold, so editSoUm is
    // reached here, unlike with HabilitaEdicao.
    HabilitaControles(*t.painel, false);
    EXPECT_TRUE(t.edit->ReadOnly());
    EXPECT_TRUE(t.edit->Enabled()); // plain edits become read-only, not disabled
    // A memo is disabled here, while HabilitaCampo and HabilitaEdicao only make it read-only.
    EXPECT_FALSE(t.memo->Enabled());
    EXPECT_FALSE(t.botao->Enabled());
    EXPECT_FALSE(t.caixa->Enabled());
    EXPECT_TRUE(t.editInterno->ReadOnly());
    EXPECT_FALSE(t.botaoInterno->Enabled());
    EXPECT_TRUE(t.editSoUm->ReadOnly());
    EXPECT_TRUE(t.interno->Enabled()); // containers are not switched
    HabilitaControles(*t.painel, true);
    EXPECT_FALSE(t.edit->ReadOnly());
    EXPECT_TRUE(t.memo->Enabled());
    EXPECT_TRUE(t.botaoInterno->Enabled());
}

TEST(TelaGrupos, PorTagRestauraOConjuntoAnterior)
{
    Tela t;
    t.botaoInterno->Enabled(false); // disabled before: must stay so
    // Switching off writes 77 into the Tag of each control that was enabled. Switching on later
    // treats only the controls that carry the same number, so whatever was already disabled stays
    // that way. Any earlier Tag value of a stamped control is overwritten.
    HabilitaControlesPorTag(*t.painel, false, 77);
    EXPECT_FALSE(t.botao->Enabled());
    EXPECT_FALSE(t.memo->Enabled());
    EXPECT_TRUE(t.edit->ReadOnly());
    EXPECT_EQ(t.botao->Tag(), 77);
    EXPECT_EQ(t.interno->Tag(), 77); // every enabled control is stamped
    EXPECT_NE(t.botaoInterno->Tag(), 77);

    // Another screen's stamp is not touched by this one.
    HabilitaControlesPorTag(*t.painel, true, 5);
    // No control carries 5, so the call finds nothing to switch on.
    EXPECT_FALSE(t.botao->Enabled());

    HabilitaControlesPorTag(*t.painel, true, 77);
    EXPECT_TRUE(t.botao->Enabled());
    EXPECT_TRUE(t.memo->Enabled());
    EXPECT_TRUE(t.caixa->Enabled());
    EXPECT_FALSE(t.edit->ReadOnly());
    // It was disabled before the first call and so never received the stamp.
    EXPECT_FALSE(t.botaoInterno->Enabled());
}

TEST(TelaGrupos, HabilitaEdicaoTrataFilhoDeUmControleComoCampo)
{
    Tela t;
    HabilitaEdicao(*t.painel, 0);
    EXPECT_TRUE(t.edit->ReadOnly());
    EXPECT_EQ(t.edit->Color(), clMenuSistema);
    EXPECT_TRUE(static_cast<TCustomEdit*>(t.memo)->ReadOnly());
    EXPECT_FALSE(t.botao->Enabled());
    EXPECT_FALSE(t.caixa->Enabled());
    EXPECT_TRUE(t.editInterno->ReadOnly());   // a container of two is walked
    EXPECT_FALSE(t.botaoInterno->Enabled());
    // Adding a second control to such a panel changes how it is treated: from then on its contents
    // are switched as well.
    EXPECT_FALSE(t.editSoUm->ReadOnly());     // a container of one is a control itself
    HabilitaEdicao(*t.painel, 1);
    EXPECT_FALSE(t.edit->ReadOnly());
    EXPECT_EQ(t.edit->Color(), clWhite);
    EXPECT_TRUE(t.botao->Enabled());
}

TEST(TelaBarra, BotoesPelaOrdemDasTags)
{
    TForm f;
    auto* barra = Cria<TPanel>(f, f, "barra");
    auto* a = Cria<TButton>(f, *barra, "a");
    auto* b = Cria<TButton>(f, *barra, "b");
    auto* c = Cria<TButton>(f, *barra, "c");
    auto* d = Cria<TButton>(f, *barra, "d");
    // Creation order, current position and Tag order all differ, so only sorting by Tag gives the
    // expected row.
    a->SetBounds(300, 0, 50, 20); a->Tag(1);
    b->SetBounds(100, 0, 60, 20); b->Tag(0);
    c->SetBounds(200, 0, 70, 20); c->Tag(2);
    d->SetBounds(500, 0, 40, 20); d->Tag(3); d->Visible(false);
    OrdenaBotoesBarra(*barra);
    // Buttons are laid side by side from 0, each starting where the previous one ends: b is 60
    // wide, so a starts at 60; a is 50 wide, so c starts at 110.
    EXPECT_EQ(b->Left(), 0);
    EXPECT_EQ(a->Left(), 60);
    EXPECT_EQ(c->Left(), 110);
    EXPECT_EQ(d->Left(), 500); // invisible: keeps its place
}

TEST(TelaFoco, AtivaAAbaQueContemOControle)
{
    TForm f;
    f.SetBounds(0, 0, 400, 300);
    auto* paginas = Cria<TPageControl>(f, f, "paginas");
    paginas->SetBounds(0, 0, 400, 300);
    auto* aba1 = new TTabSheet(&f);
    aba1->Name(S("aba1"));
    aba1->PageControl(paginas);
    auto* aba2 = new TTabSheet(&f);
    aba2->Name(S("aba2"));
    aba2->PageControl(paginas);
    auto* edit = Cria<TEdit>(f, *aba2, "edtLacre");
    // Starts on the other page, because a control on a hidden page cannot take the focus until its
    // page is shown.
    paginas->ActivePage(aba1);
    // The form has to be visible before a control on it can really hold the focus.
    f.Show();
    FocaControle(*edit);
    EXPECT_EQ(paginas->ActivePage(), aba2);
    EXPECT_TRUE(edit->Focused());
    f.Hide();
}

namespace {
// A grid over an in-memory table with a number, a text and a date column. dados is declared before
// fonte because members are built in declaration order and fonte is given its address.
struct Grade {
    TForm form;
    TMemTable dados;
    TDataSource fonte{&dados};
    TcxGrid* grid;
    Grade()
    {
        dados.FieldDefs.Add(S("ROMANEIO"), ftFloat);
        dados.FieldDefs.Add(S("NOME"), ftString, 30);
        dados.FieldDefs.Add(S("DATA"), ftDateTime);
        dados.CreateDataSet();
        dados.AppendRecord({101.0, S("Carga Norte"), EncodeDate(2026, 12, 1)});
        // "00123" checks that text made of digits stays text and keeps its zeros; the Null date
        // checks the empty cell.
        dados.AppendRecord({102.0, S("00123"), Null});
        grid = Cria<TcxGrid>(form, form, "cxGrid1");
        auto* visao = new TcxGridDBTableView(&form);
        visao->Name(S("visao"));
        visao->DataController.DataSource(&fonte);
        visao->CreateColumn(S("colRomaneio"), S("ROMANEIO"), S("Romaneio"));
        visao->CreateColumn(S("colNome"), S("NOME"), S("Nome"));
        visao->CreateColumn(S("colData"), S("DATA"), S("Data"));
        grid->Levels()->Add()->GridView(visao);
    }
};
} // namespace

TEST(TelaExportacao, ExportaOGridParaPlanilha)
{
    QTemporaryDir pasta;
    Grade g;
    DialogScript dialogos;
    const QString arquivo = pasta.filePath(S("romaneios.xlsx"));
    // The save dialog comes first and the closing message second, so they are queued in that
    // order.
    dialogos.ExpectSaveFile(arquivo);
    dialogos.Expect(S("Exportação do grid concluída."));
    ExportaGridExcel(*g.grid);
    ASSERT_TRUE(QFile::exists(arquivo));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray zip = f.readAll();
    EXPECT_TRUE(zip.startsWith("PK"));
    // A zip archive stores its entry names uncompressed, so the sheet can be found without
    // unpacking.
    EXPECT_TRUE(zip.contains("xl/worksheets/sheet1.xml"));
    ASSERT_EQ(dialogos.Calls().size(), 2u);
    EXPECT_EQ(dialogos.Calls()[0].caption, S("Exportar dados do grid"));

    // The file exists: "No" keeps it untouched.
    const qint64 tamanho = QFile(arquivo).size();
    // The same path is chosen again, which brings up the question about replacing the file before
    // anything is written.
    dialogos.ExpectSaveFile(arquivo);
    dialogos.Expect(S("Arquivo já existe. Deseja substituí-lo?"), mrNo);
    ExportaGridExcel(*g.grid);
    EXPECT_EQ(QFile(arquivo).size(), tamanho);

    // Cancelled: nothing at all.
    dialogos.ExpectSaveFile(std::nullopt);
    ExportaGridExcel(*g.grid);
}

// ".XLS" is the Excel 97-2003 format, whatever the letter case: a compound document
// that another reader opens with the grid's captions, numbers, texts and dates.
TEST(TelaExportacao, XlsGetsTheExcel97FormatWithTheGridsCells)
{
    QTemporaryDir pasta;
    Grade g;
    DialogScript dialogos;
    for (const char* nome : {"romaneios.XLS", "romaneios.xls"}) {
        SCOPED_TRACE(nome);
        const QString arquivo = pasta.filePath(S(nome));
        // Where file names ignore letter case, the second name is the file left by the first pass,
        // and the export would ask an unscripted question about replacing it.
        QFile::remove(arquivo);
        dialogos.ExpectSaveFile(arquivo);
        dialogos.Expect(S("Exportação do grid concluída."));
        ExportaGridExcel(*g.grid);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // These eight bytes open every compound document, whereas the .xlsx package starts with
        // "PK".
        EXPECT_TRUE(f.read(8) == QByteArray::fromHex("D0CF11E0A1B11AE1")); // not a zip package
        f.close();
        const TLivroLido livro = LeLivroXls(arquivo);
        // Something the reader needs is absent, which is no fault of the export, so the test is
        // skipped. Skipping leaves the test at once, before any cell is checked.
        if (!livro.falta.isEmpty()) GTEST_SKIP() << livro.falta.toStdString();
        ASSERT_TRUE(livro.erro.isEmpty()) << livro.erro.toStdString();
        ASSERT_EQ(livro.folhas, QStringList{S("Planilha1")});
        const QString folha = S("Planilha1");
        // Row and column count from 0, with the captions in row 0. In the table tipo is 1 for
        // text, 2 for a number and 3 for a date; a null valor means the content is not compared as
        // text.
        struct Esperada {
            int linha, coluna, tipo;
            const char* valor;
            bool negrito;
        } esperadas[] = {{0, 0, 1, "Romaneio", true},   {0, 1, 1, "Nome", true},       {0, 2, 1, "Data", true},
                         {1, 0, 2, "101.0", false},     {1, 1, 1, "Carga Norte", false}, {1, 2, 3, nullptr, false},
                         {2, 0, 2, "102.0", false},     {2, 1, 1, "00123", false}};
        for (const Esperada& e : esperadas) {
            const TCelulaLida* c = livro.Celula(folha, e.linha, e.coluna);
            // Stops the test here, since the lines below read through the pointer.
            ASSERT_TRUE(c) << e.linha << "," << e.coluna;
            EXPECT_EQ(c->tipo, e.tipo) << e.linha << "," << e.coluna;
            if (e.valor) EXPECT_EQ(c->valor, S(e.valor));
            EXPECT_EQ(c->negrito, e.negrito) << e.linha << "," << e.coluna;
        }
        // The date is the day's serial number (days from 1899-12-30).
        EXPECT_DOUBLE_EQ(livro.Celula(folha, 1, 2)->valor.toDouble(), EncodeDate(2026, 12, 1).value);
        // The null date leaves its cell without a value.
        const TCelulaLida* vazia = livro.Celula(folha, 2, 2);
        // Both outcomes are accepted: the cell may be absent or present without a value.
        EXPECT_TRUE(!vazia || vazia->tipo == 0 || vazia->tipo == 6);
        EXPECT_DOUBLE_EQ(livro.larguras.value(folha + S("!1")), 10.0);
    }
}

TEST(TelaExportacao, ExtensaoNaoSuportada)
{
    QTemporaryDir pasta;
    Grade g;
    DialogScript dialogos;
    for (const char* nome : {"dados.csv", "dados"}) {
        dialogos.ExpectSaveFile(pasta.filePath(S(nome)));
        // Written out by hand, as EXPECT_THROW would check the type but not the message.
        try {
            ExportaGridExcel(*g.grid);
            // Reached only when the export returns normally; it records the failure and lets the
            // loop go on to the next name.
            ADD_FAILURE() << nome;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), S("Extensão de arquivo não suportada!"));
        }
    }
    // The extension is refused before any file is created, so nothing is left behind.
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

TEST(TelaDiferimento, CampoDoPercentualDiferido)
{
    ScopedScriptedDatabase db;
    TForm f;
    TMemTable item;
    item.FieldDefs.Add(S("PERCENTUAL_DIFERIDO"), ftFloat);
    item.CreateDataSet();
    item.AppendRecord({33.33});
    TDataSource fonte(&item);
    auto* campo = Cria<TDBEdit>(f, f, "edtDiferido");
    campo->DataSource(&fonte);
    campo->DataField(S("PERCENTUAL_DIFERIDO"));

    db->OnContaining("FROM Norva_fis.Situacao_Tributaria").Returns({"DIFERIMENTO"}, {{1}});
    // The value -1 means the deferral flag is not known, so it is looked up by the tax situation
    // code; 0 or 1 would be taken as the answer.
    HabilitaDiferimento(S("051"), *campo, -1);
    EXPECT_TRUE(campo->Enabled());
    EXPECT_EQ(campo->Color(), clWhite);
    EXPECT_EQ(db->LastStatement().Param(S("1")).ToString(), S("051"));

    // The call below writes 0 into the field, so the record has to be in edit state first.
    item.Edit();
    db->OnContaining("FROM Norva_fis.Situacao_Tributaria").Returns({"DIFERIMENTO"}, {{0}});
    HabilitaDiferimento(S("000"), *campo, -1);
    EXPECT_FALSE(campo->Enabled());
    EXPECT_EQ(campo->Color(), clMenuSistema);
    EXPECT_DOUBLE_EQ(item.FieldByName(S("PERCENTUAL_DIFERIDO")).AsFloat(), 0);
    // Drops the zero and brings back 33.33 for the remaining checks.
    item.Cancel();

    // Taken before both calls below, so the final comparison shows that neither reached the
    // database.
    const size_t consultas = db->Executed().size();
    HabilitaDiferimento(S("051"), *campo, 1); // known: no look-up
    EXPECT_TRUE(campo->Enabled());
    // An empty code has nothing to look up: the field is disabled without a query.
    HabilitaDiferimento(QString(), *campo, -1);
    EXPECT_FALSE(campo->Enabled());
    EXPECT_EQ(db->Executed().size(), consultas);
}
