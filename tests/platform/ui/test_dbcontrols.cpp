// Data-aware controls on the test form: what the user types reaches the field when
// the control loses the focus, refused values keep it, and the immediate controls
// (check box, radio group, lookup, list combo) write at once.
#include "TestForm.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/GTest.h"
#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabWidget>
#include "platform/ui/StdCtrls.h"
#include "platform/core/Format.h"
#include <gtest/gtest.h>
#include "support/Paths.h"

namespace {
struct TestScreen : ::testing::Test {
    void SetUp() override
    {
        f = std::make_unique<TF_TesteTela>();
        f->Show();
    }
    void TearDown() override
    {
        Application->OnException = nullptr;
        f.reset();
    }
    TDataSet& Q() { return *f->Q_Romaneio; }
    std::unique_ptr<TF_TesteTela> f;
};
} // namespace

TEST_F(TestScreen, EditShowsTheFieldAndWritesBackOnlyWhenItLosesTheFocus)
{
    EXPECT_EQ(f->edtNome->Text(), "CARGA NORTE"); // shown in its character case
    f->edtNome->SetFocus();
    f->edtNome->SelectAll();
    SendText(f->edtNome, "nova carga");
    // Typed in upper case (CharCase), the record is in edit, the field not written yet.
    EXPECT_EQ(f->edtNome->Text(), "NOVA CARGA");
    EXPECT_EQ(Q().State(), dsEdit);
    EXPECT_EQ(Q().FieldByName("NOME").AsString(), "Carga Norte");
    SendKey(f->edtNome, VK_TAB);
    EXPECT_EQ(f->ActiveControl(), f->edtCodigo);
    EXPECT_EQ(Q().FieldByName("NOME").AsString(), "NOVA CARGA");
    Q().Post();
    EXPECT_EQ(Q().FieldByName("NOME").AsString(), "NOVA CARGA");
    // Scrolling shows the next record.
    Q().Next();
    EXPECT_EQ(f->edtNome->Text(), "CARGA SUL");
    EXPECT_EQ(f->txtCodigo->Caption(), "102");
}

TEST_F(TestScreen, AFormatSetOnAnOpenDatasetRedrawsTheControlsThatShowTheField)
{
    Q().Edit();
    Q().FieldByName("SEQUENCIAL_ROMANEIO").AsFloat(3145);
    Q().Post();
    EXPECT_EQ(f->txtCodigo->Caption(), "3145");
    Q().FieldByName("SEQUENCIAL_ROMANEIO").DisplayFormat("#,0.00");
    EXPECT_EQ(f->txtCodigo->Caption(), "3.145,00");
}

TEST_F(TestScreen, PostWritesTheTextOfTheFocusedEditFirst)
{
    f->edtNome->SetFocus();
    f->edtNome->SelectAll();
    SendText(f->edtNome, "x");
    Q().Post(); // the edit still has the focus
    EXPECT_EQ(Q().FieldByName("NOME").AsString(), "X");
}

TEST_F(TestScreen, AValueTheFieldRefusesKeepsTheFocusInTheEdit)
{
    QStringList errors;
    Application->OnException = [&](const Exception& e) { errors << e.Message(); };
    f->edtCodigo->SetFocus();
    f->edtCodigo->SelectAll();
    SendText(f->edtCodigo, "abc");
    SendKey(f->edtCodigo, VK_TAB);
    EXPECT_EQ(f->ActiveControl(), f->edtCodigo);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("abc"));
    EXPECT_EQ(Q().FieldByName("CODIGO").AsInteger(), 10);
    // By code the refusal reaches the caller.
    EXPECT_THROW(f->edtNome->SetFocus(), EConvertError);
    f->edtCodigo->SelectAll();
    SendText(f->edtCodigo, "77");
    f->edtNome->SetFocus();
    EXPECT_EQ(Q().FieldByName("CODIGO").AsInteger(), 77);
}

TEST_F(TestScreen, TakingTheExitHandlerOffWritesTheFieldWithoutRunningIt)
{
    // The editors' ExecutaOnExit: handler off, focus off the form, handler run by hand.
    int exits = 0;
    f->edtNome->OnExit = [&](TObject*) { ++exits; };
    f->edtNome->SetFocus();
    f->edtNome->SelectAll();
    SendText(f->edtNome, "abc");
    TNotifyEvent kept = f->edtNome->OnExit;
    f->edtNome->OnExit = nullptr;
    f->ActiveControl(nullptr);
    EXPECT_EQ(Q().FieldByName("NOME").AsString(), "ABC");
    EXPECT_EQ(exits, 0);
    if (kept) kept(f->edtNome);
    f->edtNome->OnExit = kept;
    f->edtNome->SetFocus();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(f->edtNome->Focused());
}

TEST_F(TestScreen, CheckBoxRadioGroupLookupAndListComboWriteAtOnce)
{
    EXPECT_TRUE(f->chkAtivo->Checked());
    f->chkAtivo->Toggle();
    EXPECT_EQ(Q().FieldByName("ATIVO").AsString(), "N");
    EXPECT_EQ(f->rgTipo->ItemIndex(), 1); // "A"
    f->rgTipo->ItemIndex(3);
    EXPECT_EQ(Q().FieldByName("TIPO_ROMANEIO").AsString(), "I");
    EXPECT_EQ(f->rgTipo->Value(), "I");
    EXPECT_EQ(f->combo_empresas->KeyValue(), Variant(1.0));
    EXPECT_EQ(f->combo_empresas->Caption(), "(01) Frigorífico Modelo");
    EXPECT_EQ(f->combo_empresas->List().TextAt(2, 1), "Joinville");
    int clicks = 0;
    f->combo_empresas->OnClick = [&](TObject*) { ++clicks; };
    f->combo_empresas->SelectRow(2);
    EXPECT_EQ(Q().FieldByName("CODIGO_EMPRESA").AsFloat(), 2.0);
    EXPECT_EQ(clicks, 1);
    f->combo_empresas->KeyValue(Variant(0.0)); // by code: no event, no write
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f->combo_empresas->Caption(), "<Todas>");
    f->cbxUF->SelectItem(2);
    EXPECT_EQ(Q().FieldByName("UF").AsString(), "SP");
    Q().Post();
    // A record shown again loads the controls without writing anything.
    Q().Next();
    EXPECT_FALSE(f->chkAtivo->Checked());
    EXPECT_EQ(f->rgTipo->ItemIndex(), 0);
    EXPECT_EQ(Q().State(), dsBrowse);
}

TEST_F(TestScreen, MemoAndDateEditWriteOnExitAndABadDateKeepsTheFocus)
{
    f->memoObs->SetFocus();
    SendText(f->memoObs, "!");
    f->dtData->SetFocus();
    EXPECT_EQ(Q().FieldByName("OBS").AsString(), "!primeira");
    EXPECT_EQ(f->dtData->Text(), "01/12/2026");
    f->dtData->Text("31/02/2026");
    EXPECT_THROW(f->edtNome->SetFocus(), EConvertError);
    EXPECT_TRUE(f->dtData->Focused());
    f->dtData->Text("15/12/2026");
    f->edtNome->SetFocus();
    EXPECT_EQ(DateToStr(Q().FieldByName("DATA").AsDateTime()), "15/12/2026");
}

TEST_F(TestScreen, ReadOnlyDataSetRefusesTyping)
{
    Q().ReadOnly(true);
    const int beeps = BeepCount();
    f->edtNome->SetFocus();
    SendText(f->edtNome, "z");
    EXPECT_EQ(f->edtNome->Text(), "CARGA NORTE"); // shown in its character case
    EXPECT_EQ(Q().State(), dsBrowse);
    EXPECT_GT(BeepCount(), beeps);
    EXPECT_TRUE(f->edtNome->ReadOnly());
}

TEST_F(TestScreen, PageControlTabsCanBeHiddenAndTheChangeCanBeRefused)
{
    EXPECT_EQ(f->pgcPrincipal->ActivePage(), f->tbsDados);
    int changes = 0;
    bool allow = false;
    f->pgcPrincipal->OnChanging = [&](TObject*, bool& a) { a = allow; };
    f->pgcPrincipal->OnChange = [&](TObject*) { ++changes; };
    f->pgcPrincipal->SelectTab(f->tbsGrade);
    EXPECT_EQ(f->pgcPrincipal->ActivePage(), f->tbsDados);
    allow = true;
    f->pgcPrincipal->SelectTab(f->tbsGrade);
    EXPECT_EQ(f->pgcPrincipal->ActivePageIndex(), 1);
    EXPECT_EQ(changes, 1);
    // By code: no events; controls of hidden pages cannot take the focus.
    f->pgcPrincipal->ActivePage(f->tbsDados);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(f->DBGrid1->CanFocus());
    EXPECT_TRUE(f->edtNome->CanFocus());
    f->tbsGrade->TabVisible(false);
    EXPECT_EQ(f->tbsGrade->TabIndex(), -1);
    EXPECT_EQ(f->tbsCx->TabIndex(), 1);
    f->tbsDados->TabVisible(false); // the active tab hidden: the next visible one shows
    EXPECT_EQ(f->pgcPrincipal->ActivePage(), f->tbsCx);
}

// A page whose tab is hidden, made the active page by code, shows as the page, with no tab
// of the bar selected and no sliver of its caption painted; shown again, its tab has its
// caption back.
TEST_F(TestScreen, AHiddenTabMadeTheActivePageShowsItsPageWithoutATab)
{
    QTabWidget* abas = f->pgcPrincipal->Tabs();
    f->tbsGrade->TabVisible(false);
    f->pgcPrincipal->ActivePage(f->tbsGrade);
    EXPECT_EQ(f->pgcPrincipal->ActivePage(), f->tbsGrade);
    EXPECT_EQ(f->tbsGrade->TabIndex(), -1);
    EXPECT_EQ(abas->currentWidget(), f->tbsGrade->Widget());
    EXPECT_TRUE(f->tbsGrade->Widget()->isVisible());
    EXPECT_FALSE(abas->isTabVisible(abas->currentIndex()));
    EXPECT_TRUE(abas->tabText(abas->currentIndex()).isEmpty());
    EXPECT_TRUE(f->DBGrid1->CanFocus());
    f->tbsGrade->TabVisible(true);
    EXPECT_EQ(abas->tabText(abas->currentIndex()), StripHotKey(f->tbsGrade->Caption()));
    EXPECT_TRUE(abas->isTabVisible(abas->currentIndex()));
}

TEST_F(TestScreen, PlainControlsKeepTheirValuesAndEvents)
{
    // Check box: a change by code runs OnClick (the framework detaches it to avoid that).
    int clicks = 0;
    f->cbPendentes->OnClick = [&](TObject*) { ++clicks; };
    f->cbPendentes->Checked(false);
    f->cbPendentes->Checked(false);
    TNotifyEvent kept = f->cbPendentes->OnClick;
    f->cbPendentes->OnClick = nullptr;
    f->cbPendentes->Checked(true);
    f->cbPendentes->OnClick = kept;
    EXPECT_EQ(clicks, 1);
    // Combo: selecting by code runs no OnChange; the user's pick does.
    int changes = 0;
    f->ComboPeriodo->OnChange = [&](TObject*) { ++changes; };
    f->ComboPeriodo->ItemIndex(6);
    EXPECT_EQ(f->ComboPeriodo->Text(), "Periodo Personalizado");
    EXPECT_EQ(changes, 0);
    f->ComboPeriodo->SelectItem(1);
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(f->ComboPeriodo->ItemIndex(7), EListError);
    // Radio buttons of one group exclude each other.
    f->RadioButton2->Checked(true);
    EXPECT_FALSE(f->RadioButton1->Checked());
    // Password and length.
    f->edtSenha->SetFocus();
    SendText(f->edtSenha, "123456789");
    EXPECT_EQ(f->edtSenha->Text(), "12345678");
    // Memo lines and text.
    f->Memo1->Lines().Add("linha 1");
    f->Memo1->Lines().Add("linha 2");
    EXPECT_EQ(f->Memo1->Text(), "linha 1\r\nlinha 2");
    EXPECT_EQ(f->Memo1->Lines().Count(), 2);
    // Numeric and date editors.
    EXPECT_EQ(f->edtValor->Text(), "1.234,50");
    EXPECT_DOUBLE_EQ(f->edtValor->Value(), 1234.5);
    f->spnQtde->Value(9);
    f->spnQtde->Step(5);
    EXPECT_DOUBLE_EQ(f->spnQtde->Value(), 10);
    EXPECT_TRUE(f->cxData->EditValue().IsNull());
    f->cxData->Date(EncodeDate(2026, 1, 31));
    EXPECT_EQ(f->cxData->EditValue(), Variant(EncodeDate(2026, 1, 31)));
    f->cxAtivo->Toggle();
    EXPECT_EQ(f->cxAtivo->EditValue(), Variant(1));
    f->cxEmpresa->SelectRow(1);
    EXPECT_EQ(f->cxEmpresa->EditValue(), Variant(1.0));
    EXPECT_EQ(f->cxEmpresa->Caption(), "(01) Frigorífico Modelo");
    EXPECT_DOUBLE_EQ(f->DataInicial->Date().Days(), EncodeDate(2026, 12, 16).Days());
    // List view with check boxes, list box selection, notebook pages, radio group.
    f->ListView1->Items(1)->Checked = true;
    f->ListView1->UpdateItems();
    EXPECT_EQ(f->ListView1->Items(1)->SubItems[0], "80 KB");
    f->ListBox1->Selected(2, true);
    EXPECT_EQ(f->ListBox1->SelCount(), 1);
    f->Notebook1->ActivePage("Detalhe");
    EXPECT_EQ(f->Notebook1->PageIndex(), 1);
    int rg = 0;
    f->RadioGroup1->OnClick = [&](TObject*) { ++rg; };
    f->RadioGroup1->ItemIndex(1);
    EXPECT_EQ(rg, 1);
    EXPECT_THROW(f->Image1->LoadFromFile("/nonexistent.bmp"), Exception);
}

TEST_F(TestScreen, EscClosesTheScreenThroughTheMenuAndTheDescendantsHandler)
{
    // A descendant swaps B_Sair's handler; Esc (Sair1's shortcut) runs the new one.
    int own = 0;
    f->B_Sair->OnClick = [&](TObject* s) {
        ++own;
        f->B_SairClick(s);
    };
    f->edtNome->SetFocus();
    SendKey(f->edtNome, VK_ESCAPE);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(f->SairCount, 1);
    EXPECT_FALSE(f->Widget()->isVisible());
}

TEST_F(TestScreen, TheFormIsDrivenModallyByAScript)
{
    f->Hide();
    ModalScript modal;
    DialogScript dialogs;
    modal.On("TF_TesteTela", [](TForm& form) {
        auto& t = static_cast<TF_TesteTela&>(form);
        t.edtNome->SetFocus();
        t.edtNome->SelectAll();
        SendText(t.edtNome, "por script");
        if (MessageDlg("Confirma?", mtConfirmation, mbYesNo) == mrYes) t.B_OK->Click();
        return mrNone;
    });
    dialogs.Expect("Confirma?", mrYes);
    EXPECT_EQ(f->ShowModal(), mrOk);
    // Closing moved the focus? No: the edit still holds the text; the save posts it.
    Q().Post();
    EXPECT_EQ(Q().FieldByName("NOME").AsString(), "POR SCRIPT");
}

TEST_F(TestScreen, LanguagesFollowTheDispatcher)
{
    TsiLangDispatcher& d = TestDispatcher();
    d.ActiveLanguage(lngSpanish);
    EXPECT_EQ(f->B_Sair->Caption(), "&Salir");
    EXPECT_EQ(f->B_Sair->Hint(), "Cerra la pantalla");
    EXPECT_EQ(f->tbsDados->Caption(), " Datos ");
    EXPECT_EQ(f->colNome->Caption(), "Nombre");
    EXPECT_EQ(f->siLang1->GetText("IDS_0"), "Desea borrar el registro?");
    EXPECT_EQ(f->siLang1->GetText("IDS_1"), "Dados alterados. Deseja gravar o registro?"); // no Spanish text
    d.ActiveLanguage(lngEnglish);
    EXPECT_EQ(f->siLang1->GetText("ids_0"), "Do you delete record?");
    EXPECT_THROW(f->siLang1->GetText("IDS_9"), EListError);
    EXPECT_EQ(f->siLang1->GetTextOrDefault("IDS_9", "x"), "x");
    EXPECT_THROW(d.ActiveLanguage(4), EListError);
    d.ActiveLanguage(lngPortuguese);
    EXPECT_EQ(f->B_Sair->Caption(), "&Sair");
    EXPECT_EQ(TsiLangDispatcher::LanguageFromCode("es-ES"), lngSpanish);
    EXPECT_EQ(TsiLangDispatcher::LanguageFromCode(""), lngPortuguese);
}

TEST(Localizer, ReadsTheSectionOfTheLanguageAndAMissingFileIsNoError)
{
    const QString path = BuildPath("traducaodevexpress.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[PTB]\nscxGridGroupByBoxCaption=Arraste aqui\nscxGridFilterIsEmpty=<Filtro vazio>\n[ESP]\nscxGridGroupByBoxCaption=Arrastre aqui\n");
    file.close();
    TcxLocalizer loc;
    loc.LoadFromFile(path);
    EXPECT_EQ(loc.Languages(), (QStringList{"PTB", "ESP"}));
    EXPECT_EQ(loc.Translate("scxGridGroupByBoxCaption"), "Arraste aqui");
    loc.Locale("esp");
    EXPECT_EQ(loc.Translate("SCXGRIDGROUPBYBOXCAPTION"), "Arrastre aqui");
    EXPECT_EQ(loc.Translate("scxGridFilterIsEmpty", "default"), "default");
    TcxLocalizer none;
    EXPECT_NO_THROW(none.LoadFromFile(BuildPath("does-not-exist.ini")));
    EXPECT_EQ(none.Translate("scxGridGroupByBoxCaption", "Drag here"), "Drag here");
    EXPECT_EQ(none.Count(), 0);
    QFile::remove(path);
}

// The data-aware edit limits typing to the string field's size, but a longer text set by code in
// the edit stays whole on screen.
TEST_F(TestScreen, DataAwareEditLimitsTypingToTheFieldSizeAndKeepsALongerValue)
{
    ASSERT_EQ(Q().FieldByName("NOME").Size(), 30);
    const QString longo = QStringLiteral("CARGA NORTE DO FRIGORIFICO CENTRAL DE ABATE");
    ASSERT_GT(longo.size(), 30);
    f->edtNome->SetFocus();
    f->edtNome->Text(longo);
    EXPECT_EQ(f->edtNome->Text(), longo) << "set by code: shown whole";
    EXPECT_EQ(Q().State(), dsEdit);
    SendText(f->edtNome, QStringLiteral("x"));
    EXPECT_EQ(f->edtNome->Text(), longo) << "typing cannot grow it";
    f->edtNome->SelectAll();
    SendText(f->edtNome, QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789"));
    EXPECT_EQ(f->edtNome->Text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123")) << "typed: cut at the field's size";
    SendKey(f->edtNome, VK_TAB);
    EXPECT_EQ(Q().FieldByName("NOME").AsString(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"));
}

// ---- a walk over the rows and the controls that show them

namespace {
QString ShownByWidget(TControl* c)
{
    if (auto* le = qobject_cast<QLineEdit*>(c->Widget())) return le->text();
    if (auto* l = qobject_cast<QLabel*>(c->Widget())) return l->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(c->Widget())) return m->toPlainText();
    return QStringLiteral("?");
}
} // namespace

TEST_F(TestScreen, AWalkChangesTheWidgetsOnlyWhenTheControlsAreLookedAt)
{
    auto* le = qobject_cast<QLineEdit*>(f->edtNome->Widget());
    ASSERT_NE(le, nullptr);
    int changes = 0;
    QObject::connect(le, &QLineEdit::textChanged, [&] { ++changes; });
    for (Q().First(); !Q().Eof(); Q().Next()) {
    }
    EXPECT_EQ(changes, 0); // four rows passed under the edit, none drawn
    EXPECT_EQ(f->edtNome->Text(), "ATACADO");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ShownByWidget(f->edtNome), "ATACADO");
    EXPECT_FALSE(f->edtNome->Modified());
    EXPECT_EQ(f->txtCodigo->Caption(), "104");
    EXPECT_EQ(f->dtData->Text(), "04/12/2026");
    EXPECT_EQ(f->memoObs->Text(), "");
}

TEST_F(TestScreen, TheNextTurnOfTheEventLoopOrAPaintShowsTheRecordTheWalkEndedOn)
{
    const std::vector<std::pair<TControl*, QString>> last{
        {f->edtNome, "BALCÃO"}, {f->txtCodigo, "103"}, {f->dtData, "03/12/2026"}, {f->memoObs, ""}};
    Q().Next();
    Q().Next();
    f->edtNome->Widget()->grab(); // painted without a turn of the loop
    EXPECT_EQ(ShownByWidget(f->edtNome), "BALCÃO");
    QApplication::processEvents();
    for (const auto& [c, text] : last) EXPECT_EQ(ShownByWidget(c), text) << c->Name().toStdString();
}

TEST_F(TestScreen, AControlWithAChangeHandlerFollowsEveryRowAndSeesTheOthersOnIt)
{
    QStringList seen;
    f->edtCodigo->OnChange = [&](TObject*) { seen << f->edtCodigo->Text() + "/" + f->edtNome->Text() + "/" + f->txtCodigo->Caption(); };
    for (Q().Next(); !Q().Eof(); Q().Next()) {
    }
    EXPECT_EQ(seen, QStringList({"20/CARGA SUL/102", "30/BALCÃO/103", "40/ATACADO/104"}));
}

// What a control shows when the dataset stops telling it, or looks at another record,
// right after a scroll left the showing for later: always the record it was told of.
TEST_F(TestScreen, ControlsShowTheRecordTheyWereToldOfWhenTheDataSetStopsTellingThem)
{
    struct Case {
        const char* name;
        std::function<QString()> run;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"controls off", [&] {
             Q().Next();
             Q().DisableControls();
             Q().Next();
             const QString during = f->edtNome->Text();
             Q().EnableControls();
             return during + "|" + f->edtNome->Text();
         }, "CARGA SUL|BALCÃO"},
        {"another record looked at", [&] {
             Q().Next();
             TDataSet::TRecordPeek peek(Q(), 4);
             return f->edtNome->Text() + "|" + Q().FieldByName("NOME").AsString();
         }, "CARGA SUL|Atacado"},
        {"source switched off", [&] {
             Q().Next();
             f->DS_Romaneio->Enabled(false);
             Q().Next();
             const QString during = f->txtCodigo->Caption();
             f->DS_Romaneio->Enabled(true);
             return during + "|" + f->txtCodigo->Caption();
         }, "102|103"},
    };
    for (const Case& c : cases) {
        Q().First();
        EXPECT_EQ(c.run(), c.expected) << c.name;
    }
}
