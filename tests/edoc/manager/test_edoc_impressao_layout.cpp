// Paper invoices on the manager screen: the selection refusals, the number check, one
// print per invoice through its category's layout read back from the recorded pages, the
// mark after each print, the stop at a category without a layout, the paper form on the
// printer and the state of the panel's buttons.
#include "edoc/common/U_LayoutNotaFiscal.h"
#include "edoc/common/U_eDocValidaNumeroNota.h"
#include "edoc/common/U_eDoc_Impressao_Comprovantes.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Menus.h"
#include <QtWidgets/QMenu>
#include "edoc/manager/U_eDoc.h"
#include "platform/os/Printers.h"
#include "platform/report/PPReport.h"
#include "platform/report/Template.h"
#include "tests/edoc/manager/EnvioNFeScript.h"
#include "support/SalvaTela.h"
#include "tests/edoc/TelasEdocTeste.h"
#include <QtWidgets/QWidget>
#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

using namespace envio_nfe_teste;

// Builds a small stored layout in memory: one title band with two data-bound texts, the invoice
// number first and an item description second. Both bind by pipeline and field name, so those
// names must match the data pipelines that the screen's report offers. The saved template is what
// the scripted database hands back as LAYOUT, and its two fields are why a printed invoice reads
// as "NF 10/COSTELA".
QByteArray LayoutTeste()
{
    TppReport r;
    TRpBand* b = r.AddBand(rbTitle);
    b->Height = 20;
    auto* numero = b->Create<TRpDBText>(10, 5, 60, 5);
    numero->DataPipelineName = QStringLiteral("RBpp_NotaFiscal");
    numero->DataField = QStringLiteral("NUMERO_DOCUMENTO");
    auto* item = b->Create<TRpDBText>(10, 12, 60, 5);
    item->DataPipelineName = QStringLiteral("RBpp_ItemNota");
    item->DataField = QStringLiteral("DESCRICAO");
    return RpSaveTemplate(r);
}

// Fixture for printing paper invoices. It answers the printing queries from the fields below and
// records what reaches the report's print hook, so a test compares plain strings instead of
// looking at a printer.
class ImpressaoLayout : public EnvioNFeTeste {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the scripts below are added to what it prepares.
        EnvioNFeTeste::SetUp();
        impressoras_->Installed = {"EPSON"};
        impressoras_->Default = "EPSON";
        // Answers how many of the selected invoices are not in situation "D". The list is read
        // when the query runs, so a selection made later by Tela is counted: with situations D, D
        // and A the answer is 1.
        db_->OnDataSet("Q_ImpressaoNaoDigitacao").Do([this](const ExecutedStatement&) {
            int n = 0;
            // The comparison yields a bool, which adds 1 for each invoice outside "D" and 0
            // otherwise.
            for (const NotaSelecionada& x : notas_) n += x.situacao != QLatin1String("D");
            return ScriptAnswer::MakeRows({Col("QTDE", ftInteger)}, {{n}});
        });
        // Echoes the requested id back as the invoice, numbered "NF 10" for id 10, so the printed
        // text proves which invoice the report was opened on.
        db_->OnDataSet("Q_NotaFiscal").Do([this](const ExecutedStatement& s) {
            const double id = s.Param(QStringLiteral("ID_NOTA_FISCAL")).ToDouble();
            // The layout id is 3 unless the test put one in layouts_ for this invoice. The count
            // test comes first because indexing a missing id in the map would insert it with 0,
            // the value the tests use for a category without a layout.
            return ScriptAnswer::MakeRows({Col("ID_NOTA_FISCAL", ftFloat), Col("NUMERO_DOCUMENTO", ftString, 10),
                                           Col("id_layout_nota_fiscal", ftFloat), Col("desc_categoria", ftString, 60)},
                                          {{id, QStringLiteral("NF %1").arg(id), layouts_.count(id) ? layouts_[id] : 3.0, "VENDA BALCAO"}});
        });
        // One item per invoice, tied to it by the id in the parameter. A single row keeps the
        // printed text to one description.
        db_->OnDataSet("Q_ItemNota").Do([](const ExecutedStatement& s) {
            return ScriptAnswer::MakeRows({Col("ID_NOTA_FISCAL", ftFloat), Col("DESCRICAO", ftString, 60)},
                                          {{s.Param(QStringLiteral("ID_NOTA_FISCAL")).ToDouble(), "COSTELA"}});
        });
        // The template is offered both here, as row 3 of the layout dataset, and in the next
        // script, as the answer to the lookup by description. Both return the same bytes, so the
        // printed text is the same whichever one the screen reads.
        db_->OnDataSet("ppQ_Reports").Returns({Col("ID_LAYOUT_NOTA_FISCAL", ftFloat), Col("DESCRICAO", ftString, 40), Col("LAYOUT", ftMemo)},
                                              {{3.0, "NOTA PAPEL", Variant(QString::fromUtf8(LayoutTeste()))}});
        db_->OnContaining("SELECT LAYOUT FROM NORVA_FIS.LAYOUT_NOTA_FISCAL WHERE DESCRICAO = :NOME")
            .Returns({Col("LAYOUT", ftMemo)}, {{Variant(QString::fromUtf8(LayoutTeste()))}});
        // The mark is scripted as a statement that commits on its own and affects one row. The
        // executed-statement log is what Marcadas reads afterwards.
        db_->OnDataSet("Q_MarcaNotaImpressa").CommitsItself().Affects(1);
        // The hook is static, shared by all reports in the process, and it captures this fixture.
        // It adds one string per printed report, joining the texts of its pages with a slash, and
        // keeps the printer name beside it, so the two lists stay in step.
        TRpReport::SetPrintHook([this](TRpReport& r) {
            QStringList textos;
            for (const TRpPage& p : r.Pages()) textos << p.Texts();
            impressos_ << textos.join(QLatin1Char('/'));
            impressoras_usadas_ << r.PrinterName;
        });
    }
    // Clears the shared hook, which would otherwise keep a pointer to a destroyed fixture and be
    // called by the next test that prints.
    void TearDown() override { TRpReport::SetPrintHook(nullptr); }

    // Registers the answer to the number check, typing the given number and pressing the confirm
    // button. The dialog is expected to ask for 10 whatever is typed, so a test that uses this
    // must have invoice 10 as the first number of its selection. Call it before each print, since
    // the dialog opens inside that call.
    void Confirma(double numero)
    {
        modal_.On(QStringLiteral("TF_eDocValidaNumeroNota"), [numero](TForm& f) {
            auto& c = static_cast<TF_eDocValidaNumeroNota&>(f);
            EXPECT_EQ(c.v_numero_nota, 10);
            c.Edit1->Text(QString::number(numero));
            c.SpeedButton2Click(&c);
            // Hands back the result the form set itself, so a refused number is not turned into a
            // confirmation here.
            return c.ModalResult();
        });
    }
    // Collects the ids given to the marking statement in the order they ran. Comparing the list
    // therefore checks the order and the absence of repeats as well as which invoices were marked.
    QStringList Marcadas()
    {
        QStringList r;
        for (const ExecutedStatement& st : db_->Executed())
            if (st.DataSetName == QLatin1String("Q_MarcaNotaImpressa")) r << st.Param(QStringLiteral("ID_NOTA_FISCAL")).ToString();
        return r;
    }

    ScopedPrinterService impressoras_;
    // Layout id per invoice id, for the invoices that should differ from the default of 3. It may
    // be filled at any time before printing, because the script reads it when the query runs.
    std::map<double, double> layouts_;
    // One entry per printed report, in printing order.
    QStringList impressos_;
    // The printer name each report carried when it printed, at the same index as its text; empty
    // stands for the default printer.
    QStringList impressoras_usadas_;
};

TEST_F(ImpressaoLayout, EveryInvoicePrintsThroughItsLayoutAndIsMarkedPrinted)
{
    auto f = Tela({{10, kChaveA, "D"}, {11, kChaveB, "D"}});
    // The number is asked for once, for the first invoice, although two are selected; invoice 11
    // follows without a second answer being registered.
    Confirma(10);
    f->imprimirNotasLayout(f->Q_NFeSelecionada);
    EXPECT_EQ(impressos_, QStringList({"NF 10/COSTELA", "NF 11/COSTELA"}));
    EXPECT_EQ(Marcadas(), QStringList({"10", "11"}));
    // The paper form of the layouts: one "Custom" of 180 by 180 mm on the printer.
    const auto formas = impressoras_->Forms(QStringLiteral("EPSON"));
    // A fatal check, because the lines after it index the first form and would read past an empty
    // list.
    ASSERT_EQ(formas.size(), 1u);
    EXPECT_EQ(formas[0].Name, QStringLiteral("Custom"));
    EXPECT_EQ(formas[0].WidthMm, 180);
    EXPECT_EQ(formas[0].HeightMm, 180);
}

TEST_F(ImpressaoLayout, ACategoryWithoutLayoutStopsAtThatInvoice)
{
    // Gives the second of three invoices no layout. Invoice 12 has a valid one, so its absence
    // from the printed list shows that the run stops at 11 rather than skipping it, while invoice
    // 10 stays printed and marked.
    layouts_[11] = 0;
    auto f = Tela({{10, kChaveA, "D"}, {11, kChaveB, "D"}, {12, kChaveA, "D"}});
    Confirma(10);
    // The expected message must be registered before the call that raises it. It names the
    // category, which comes from the invoice query.
    dialogs_.Expect(QStringLiteral("Layout não cadastrado na Categoria VENDA BALCAO! Por favor, verifique!"));
    f->imprimirNotasLayout(f->Q_NFeSelecionada);
    EXPECT_EQ(impressos_, QStringList({"NF 10/COSTELA"}));
    EXPECT_EQ(Marcadas(), QStringList({"10"}));
}

TEST_F(ImpressaoLayout, RefusalsPrintNothing)
{
    // Each case is a selection size, the situation of its last invoice and the message expected.
    // The first is one invoice over the limit of 50; the second is within the limit but ends with
    // one invoice in situation "A".
    struct Caso {
        int quantidade;
        const char* situacaoUltima;
        const char* mensagem;
    } casos[] = {{51, "D", "Atenção! Envio não permitido, selecione no máximo 50 Notas"},
                 {3, "A", "Atenção! Somente é permitido imprimir Notas em Digitação!"}};
    for (const Caso& c : casos) {
        std::vector<NotaSelecionada> notas;
        // Ids run upwards from 10 and just the last invoice takes the case's situation. For a
        // quantity of 3 that gives 10 and 11 in "D" and 12 in "A", so a single wrong invoice is
        // enough to refuse the whole selection.
        for (int i = 0; i < c.quantidade; ++i) notas.push_back({double(10 + i), kChaveA, QString::fromLatin1(i + 1 == c.quantidade ? c.situacaoUltima : "D")});
        auto f = Tela(notas);
        dialogs_.Expect(QString::fromUtf8(c.mensagem));
        // The refusal shows its message and then leaves through EAbort, so nothing after the
        // checks in the printing routine runs.
        EXPECT_THROW(f->imprimirNotasLayout(f->Q_NFeSelecionada), EAbort);
    }
    // A wrong number keeps the check open; cancelling it prints nothing.
    auto f = Tela({{10, kChaveA, "D"}});
    modal_.On(QStringLiteral("TF_eDocValidaNumeroNota"), [this](TForm& form) {
        auto& c = static_cast<TF_eDocValidaNumeroNota&>(form);
        c.Edit1->Text(QStringLiteral("11"));
        // Registered inside the dialog's answer, just before the click, because the message is
        // raised by that click while the form is open.
        dialogs_.Expect(QStringLiteral("O Número de Documento informado (11) não corresponde com a Sequencia correta de Numeração das Notas (10). Por favor, verifique!"));
        c.SpeedButton2Click(&c);
        EXPECT_NE(c.ModalResult(), mrOk);
        // Stands for the user giving up after the refusal. This ends the modal call without mrOk,
        // and the print and the mark must then both be absent.
        return mrCancel;
    });
    f->imprimirNotasLayout(f->Q_NFeSelecionada);
    // Covers the two refused selections as well as the cancelled check, since the lists are never
    // cleared within the test.
    EXPECT_TRUE(impressos_.isEmpty());
    EXPECT_TRUE(Marcadas().isEmpty());
}

// The layouts print on the preference's printer as the screen holds it at that moment,
// whatever the box says: the saved name, then one chosen in this session; blank is the
// default printer.
TEST_F(ImpressaoLayout, TheUsersPreferredPrinterIsUsedWhenNamed)
{
    impressoras_->Installed = {"EPSON", "ZEBRA"};
    // The same dataset reads and writes the preference, so IsQuery tells the two apart: a write is
    // answered with one affected row, a read with the saved row.
    db_->OnDataSet("Q_UsuarioPreferencias").Do([](const ExecutedStatement& s) {
        if (!s.IsQuery) return ScriptAnswer::MakeAffected(1);
        // The row has the manager's printing turned off and a printer name with spaces around it.
        // The expected name has none, so the name must be trimmed on its way to the report.
        return ScriptAnswer::MakeRows({Col("ID_USUARIO_PREFERENCIAS", ftFloat), Col("UTILIZA_IMPRESSAO_EDOC", ftInteger),
                                       Col("IMPRESSORA", ftString, 200), Col("ID_ENTIDADE", ftFloat)},
                                      {{9.0, 0, " EPSON ", 1.0}});
    });
    auto f = Tela({{10, kChaveA, "D"}});
    f->carregaPreferenciasImpressao();
    // Makes sure the box is unchecked before printing; otherwise the test would not show that the
    // printer name counts even then.
    ASSERT_FALSE(f->CheckUtilizaImpressaoEdoc->Checked());
    // The null entry leaves the field as loaded, the second replaces it, and the third is blank.
    // In order they should print on the saved name, on the chosen one and on the default, which
    // the report carries as an empty name.
    const char* escolhas[] = {nullptr, "ZEBRA", "  "};
    for (const char* escolha : escolhas) {
        // Writes the field of the open dataset without saving it, so the next print can see the
        // change just in the screen's own copy of the row.
        if (escolha) f->Q_UsuarioPreferencias->FieldByName(QStringLiteral("IMPRESSORA")).AsString(QString::fromLatin1(escolha));
        Confirma(10);
        f->imprimirNotasLayout(f->Q_NFeSelecionada);
    }
    EXPECT_EQ(impressoras_usadas_, QStringList({"EPSON", "ZEBRA", ""}));
}

TEST_F(ImpressaoLayout, PanelButtonsFollowTheFlagsAndTheTab)
{
    auto f = Tela({{10, kChaveA, "D"}});
    // The first two values are the arguments and the last three the expected buttons. With both
    // flags off nothing is enabled; the exception flag alone enables the receipt and document
    // buttons; the general flag adds the cancellation button.
    struct Caso {
        bool habilitar, casoExcecao;
        bool integral, comprovante, formulario;
    } casos[] = {{false, false, false, false, false}, {false, true, false, true, false}, {true, false, true, true, false}};
    for (const Caso& c : casos) {
        f->habilitaControlesImpressao(c.habilitar, c.casoExcecao);
        EXPECT_EQ(f->BtnCancelaIntegral->Enabled(), c.integral);
        EXPECT_EQ(f->btnComprovanteImpressao->Enabled(), c.comprovante);
        // The document button shares the receipt's column because the two are expected to change
        // together.
        EXPECT_EQ(f->btnDocumentosImpressao->Enabled(), c.comprovante);
        EXPECT_EQ(f->BtnCancelaFormulario->Enabled(), c.formulario);  // not on the "Romaneio" tab
    }
}

// The paper panel's "Layouts" opens the layout list over the stored layouts; its designer
// is reached from there.
TEST_F(ImpressaoLayout, ThePaperPanelOpensTheLayoutList)
{
    auto f = Tela({{10, kChaveA, "D"}});
    db_->OnDataSet("MainTable").Returns({Col("ID_LAYOUT_NOTA_FISCAL", ftFloat), Col("DESCRICAO", ftString, 40)}, {{3.0, "NOTA PAPEL"}});
    // Scripts the query for the list's insert, update and delete restrictions with zeros, so the
    // form has a row to read when it opens.
    db_->OnContaining("NO_INSERT").Returns({Col("NO_INSERT", ftFloat), Col("NO_UPDATE", ftFloat), Col("NO_DELETE", ftFloat)}, {{0.0, 0.0, 0.0}});
    // Starts at -1, and a closed table also gives -1, so neither a dialog that never opened nor a
    // list without data can pass for a count of rows.
    int linhas = -1;
    modal_.On(QStringLiteral("TF_LayoutNotaFiscal"), [&](TForm& lista) {
        auto& l = static_cast<TF_LayoutNotaFiscal&>(lista);
        // The count is taken inside the dialog's answer, while the list form is still open.
        linhas = l.MainTable->Active() ? l.MainTable->RecordCount() : -1;
        EXPECT_TRUE(SalvaTela(l.Widget()->grab().toImage(), QStringLiteral("edoc_layouts_do_painel.png")));
        return mrCancel;
    });
    EXPECT_EQ(f->btnLayoutNota->Caption(), QStringLiteral("Layouts"));
    EXPECT_EQ(f->btnLayoutNota->Parent(), f->Pnl_Impressao);
    // Goes through the button itself rather than calling its handler, so the link between the two
    // is tested as well.
    f->btnLayoutNota->Click();
    modal_.VerifyAllUsed();
    EXPECT_EQ(linhas, 1);
}

TEST_F(ImpressaoLayout, OnlyPrintedInvoicesAreCancelledInTheDatabase)
{
    // The invoice is looked up again at cancellation: id 10 comes back in situation "A" and other
    // ids in "D". That makes 10 acceptable and 11 refused, whatever the selection on the screen
    // says.
    db_->OnDataSet("Q_NotaImpressaCancelamento").Do([](const ExecutedStatement& s) {
        const double id = s.Param(QStringLiteral("ID_NOTA_FISCAL")).ToDouble();
        return ScriptAnswer::MakeRows({Col("ID_NOTA_FISCAL", ftFloat), Col("SITUACAO", ftString, 1), Col("JUSTIFICATIVA_CANCELAMENTO", ftString, 200),
                                       Col("DATA_CANCELAMENTO", ftDateTime)},
                                      {{id, id == 10 ? "A" : "D", Null, Variant(EncodeDate(2026, 12, 17))}});
    });
    auto f = Tela({{10, kChaveA, "A"}});
    // The cancellation data must be set before the call that cancels, which takes nothing but the
    // invoice id.
    f->dadosCancelamento(QString(), "D", 1, 0, 0, true);
    f->cancelarNotaImpressa(10);
    const ExecutedStatement* c = Ultimo("PKG_NOTA_FISCAL.CANCELAR_NFE");
    // A fatal check, since the next line reads through the pointer, which is null when no such
    // statement was found.
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->Committed());
    dialogs_.Expect(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"));
    const size_t antes = db_->Executed().size();
    f->cancelarNotaImpressa(11);
    for (size_t i = antes; i < db_->Executed().size(); ++i)
        EXPECT_FALSE(db_->Executed()[i].Normalized.contains(QStringLiteral("cancelar_nfe")));
}

TEST(ValidaNumeroNota, AcceptsOnlyTheExpectedNumber)
{
    DialogScript dialogs;
    TF_eDocValidaNumeroNota f;
    // The form compares the typed text with this number, which the caller sets before the form is
    // used.
    f.v_numero_nota = 1234;
    // The edit is still empty here, and that has its own message, apart from the one for a wrong
    // number. The same form goes through all three attempts, so a refusal must leave it usable for
    // the next one.
    dialogs.Expect(QStringLiteral("É necessário informar o número da Nota!"));
    f.SpeedButton2Click(&f);
    EXPECT_NE(f.ModalResult(), mrOk);
    f.Edit1->Text(QStringLiteral("1235"));
    dialogs.Expect(QStringLiteral("O Número de Documento informado (1235) não corresponde com a Sequencia correta de Numeração das Notas (1234). Por favor, verifique!"));
    f.SpeedButton2Click(&f);
    EXPECT_NE(f.ModalResult(), mrOk);
    f.Edit1->Text(QStringLiteral("1234"));
    // Shown just for the picture; the two refusals above ran on the form without showing it.
    f.Show();
    EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("edoc_valida_numero_nota.png")));
    f.SpeedButton2Click(&f);
    EXPECT_EQ(f.ModalResult(), mrOk);
}

TEST(ImpressaoComprovantes, BothBoxesStartCheckedAndTheButtonsSayShowOrPrint)
{
    DialogScript dialogs;
    TF_eDoc_Impressao_Comprovantes f;
    EXPECT_TRUE(f.cbxComprovanteEntrega->Checked());
    EXPECT_TRUE(f.cbxRelacaoCanhotos->Checked());
    f.Show();
    EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("edoc_impressao_comprovantes.png")));
    // Calls the show handler directly and then checks the starting state: no result yet and no
    // preview asked for.
    f.FormShow(&f);
    EXPECT_EQ(f.ModalResult(), mrNone);
    EXPECT_FALSE(f.vVisualiza);
    // Both buttons close the form with mrOk, so the caller tells preview from print by vVisualiza:
    // true here, and false again after the print button below.
    f.B_VisualizaClick(&f);
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_TRUE(f.vVisualiza);
    // Clears the result of the preview click; without it the mrOk expected after the print click
    // could be left over from the first one.
    f.ModalResult(mrNone);
    // One box is left checked, which is enough for the print button to accept.
    f.cbxComprovanteEntrega->Checked(false);
    f.B_ImprimeClick(&f);
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_FALSE(f.vVisualiza);
    // Leaving must replace the mrOk that the print click has just set.
    f.B_SairClick(&f);
    EXPECT_EQ(f.ModalResult(), mrCancel);
}

TEST(ImpressaoComprovantes, NoBoxCheckedWarnsAndKeepsTheFormOpen)
{
    DialogScript dialogs;
    TF_eDoc_Impressao_Comprovantes f;
    f.FormShow(&f);
    f.cbxComprovanteEntrega->Checked(false);
    f.cbxRelacaoCanhotos->Checked(false);
    // The message is registered once per click, as each button runs the same check. After both,
    // the result must still be mrNone, which is what keeps a modal form open.
    dialogs.Expect(QStringLiteral("Não foi selecionado uma opção para impressão!"));
    EXPECT_THROW(f.B_VisualizaClick(&f), EAbort);
    EXPECT_EQ(f.ModalResult(), mrNone);
    dialogs.Expect(QStringLiteral("Não foi selecionado uma opção para impressão!"));
    EXPECT_THROW(f.B_ImprimeClick(&f), EAbort);
    EXPECT_EQ(f.ModalResult(), mrNone);
}

TEST(LayoutNotaFiscal, TheListShowsTheStoredLayouts)
{
    ScopedScriptedDatabase db;
    // Lets the form run statements that have no script here, so just the answers this test depends
    // on need to be written out.
    db->AllowUnmatched(true);
    db->OnDataSet("MainTable").Returns({Col("ID_LAYOUT_NOTA_FISCAL", ftFloat), Col("DESCRICAO", ftString, 40)},
                                       {{3.0, "NOTA PAPEL"}, {4.0, "NOTA REMESSA"}});
    db->OnContaining("NO_INSERT").Returns({Col("NO_INSERT", ftFloat), Col("NO_UPDATE", ftFloat), Col("NO_DELETE", ftFloat)}, {{0.0, 0.0, 0.0}});
    TF_LayoutNotaFiscal f;
    f.Show();
    ASSERT_TRUE(f.MainTable->Active());
    EXPECT_EQ(f.MainTable->RecordCount(), 2);
    EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("edoc_layout_nota_fiscal.png")));
}

TEST(LayoutNotaFiscal, TheSameFormTwiceKeepsOneWithTheLastSize)
{
    ScopedPrinterService impressoras;
    impressoras->Installed = {"EPSON"};
    impressoras->Default = "EPSON";
    ScopedScriptedDatabase db;
    db->AllowUnmatched(true);
    TF_LayoutNotaFiscal f;
    // The sizes are given in centimetres and read back from the printer in millimetres, so 18
    // becomes 180, and the second call's 21 by 30 becomes 210 by 300.
    f.SetCustomForm(QStringLiteral("Custom"), 18, 18);
    f.SetCustomForm(QStringLiteral("Custom"), 21, 30);
    const auto formas = impressoras->Forms(QStringLiteral("EPSON"));
    // A second entry with the same name would show up here as a size of 2; the first entry must
    // have been replaced instead of kept.
    ASSERT_EQ(formas.size(), 1u);
    EXPECT_EQ(formas[0].WidthMm, 210);
    EXPECT_EQ(formas[0].HeightMm, 300);
}

} // namespace

namespace {

using namespace envio_nfe_teste;

// The printer preference: loaded into the box and the list, saved back on closing.
class PreferenciaImpressao : public EnvioNFeTeste {
protected:
    void SetUp() override
    {
        EnvioNFeTeste::SetUp();
        // The id that a newly inserted preference row is expected to take.
        db_->SetSequence(QStringLiteral("NORVA.SQ_USUARIO_PREFERENCIAS"), 500);
        // The user's entity, which a new preference row must carry.
        db_->OnDataSet("Q_EntidadeUsuarioEdoc").Returns({Col("ID_ENTIDADE", ftFloat)}, {{77.0}});
        // Serves reads from linha_ at the moment the query runs, so a test may fill it after the
        // set-up. Left empty, it stands for a user who has no saved row, the case that must end in
        // an insert.
        db_->OnDataSet("Q_UsuarioPreferencias").Do([this](const ExecutedStatement& s) {
            if (!s.IsQuery) return ScriptAnswer::MakeAffected(1);
            return ScriptAnswer::MakeRows({Col("ID_USUARIO_PREFERENCIAS", ftFloat), Col("UTILIZA_IMPRESSAO_EDOC", ftInteger),
                                           Col("IMPRESSORA", ftString, 200), Col("ID_ENTIDADE", ftFloat)},
                                          linha_);
        });
    }
    // The manager settings with the company whose printer list is read.
    void ParametrosDaEmpresa()
    {
        // The port is the one the fixture's own server listens on, so the settings lead the screen
        // to the test server. The company code in the last column is 1.
        db_->OnContaining("FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_FIN.PARAMETROS PF")
            .Returns({Col("EDOC_HOST", ftString, 100), Col("EDOC_PORTA", ftString, 10), Col("EDOC_GRUPO", ftString, 30),
                      Col("EDOC_USUARIO", ftString, 30), Col("EDOC_SENHA", ftString, 30), Col("EDOC_DELIMITADOR", ftString, 5),
                      Col("CNPJ", ftString, 14), Col("CODIGO_EMPRESA", ftInteger)},
                     {{"127.0.0.1", QString::number(manager_.server.Port()), "MATRIZ", "edoc", "s3nha", "|", "12345678000199", 1}});
    }
    // The user's saved row, the manager's printing with "HP Financeiro", and the company's
    // printer list as its parameter holds it.
    void HPFinanceiroEntreAsImpressoras(const char* lista)
    {
        // In column order: the row's id 9, the manager's printing turned on, the printer's name
        // and the user's entity 77.
        linha_ = {{9.0, 1, "HP Financeiro", 77.0}};
        ParametrosDaEmpresa();
        db_->OnContaining("SELECT IMPRESSORAS_EDOC FROM NORVA_NFE.PARAMETROS").Returns({Col("IMPRESSORAS_EDOC", ftString, 200)}, {{lista}});
    }
    // The user's new row as written: numbered 500 by the sequence, without the manager's
    // printing and without a printer, of the user's entity 77.
    static void ConfereLinhaSemImpressora(const ExecutedStatement& ins)
    {
        EXPECT_EQ(ins.Param(QStringLiteral("ID_USUARIO_PREFERENCIAS")).ToInt(), 500);
        EXPECT_EQ(ins.Param(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).ToInt(), 0);
        EXPECT_TRUE(ins.Param(QStringLiteral("IMPRESSORA")).ToString().isEmpty());
        EXPECT_EQ(ins.Param(QStringLiteral("ID_ENTIDADE")).ToInt(), 77);
    }
    // The saved preference row, or no row at all for a new user.
    ScriptRows linha_;
};

TEST_F(PreferenciaImpressao, ANewUserGetsARowWithoutPrinter)
{
    auto f = Tela({{10, kChaveA, "D"}});
    // Loading without a saved row must not fail: the box stays unchecked and the printer list
    // hidden, and the save that follows inserts.
    f->carregaPreferenciasImpressao();
    EXPECT_FALSE(f->CheckUtilizaImpressaoEdoc->Checked());
    EXPECT_FALSE(f->ComboBoxImpressoras->Visible());
    f->gravaPreferenciasImpressao();
    const ExecutedStatement* ins = Ultimo("INSERT INTO NORVA.USUARIO_PREFERENCIAS");
    ASSERT_NE(ins, nullptr);
    ConfereLinhaSemImpressora(*ins);
    EXPECT_TRUE(ins->Committed());
}

TEST_F(PreferenciaImpressao, TheSavedPrinterIsSelectedAndAChoiceIsWrittenBack)
{
    // Splitting at the semicolons gives five pieces, one empty and one just a space. The names are
    // trimmed and those two pieces dropped, which leaves three, with the saved printer at index 1.
    HPFinanceiroEntreAsImpressoras(" Padrao ; HP Financeiro;;Epson Expedicao ; ");
    auto f = Tela({{10, kChaveA, "D"}});
    f->carregaPreferenciasImpressao();
    EXPECT_TRUE(f->CheckUtilizaImpressaoEdoc->Checked());
    EXPECT_TRUE(f->ComboBoxImpressoras->Visible());
    QStringList itens;
    for (int i = 0; i < f->ComboBoxImpressoras->Items().Count(); ++i) itens << f->ComboBoxImpressoras->Items()[i];
    EXPECT_EQ(itens, QStringList({"Padrao", "HP Financeiro", "Epson Expedicao"}));
    EXPECT_EQ(f->ComboBoxImpressoras->ItemIndex(), 1);
    // The user unchecks and checks the box again: the list hides, then comes back.
    f->CheckUtilizaImpressaoEdoc->Toggle();
    EXPECT_FALSE(f->ComboBoxImpressoras->Visible());
    EXPECT_EQ(f->ComboBoxImpressoras->Items().Count(), 0);
    EXPECT_EQ(f->Q_UsuarioPreferencias->FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).AsInteger(), 0);
    f->CheckUtilizaImpressaoEdoc->Toggle();
    EXPECT_TRUE(f->ComboBoxImpressoras->Visible());
    EXPECT_EQ(f->ComboBoxImpressoras->Items().Count(), 3);
    // Index 2 is the third name in the cleaned list; an index counted over the raw pieces would
    // point to the empty one.
    f->ComboBoxImpressoras->ItemIndex(2);
    f->gravaPreferenciasImpressao();
    const ExecutedStatement* upd = Ultimo("UPDATE NORVA.USUARIO_PREFERENCIAS");
    ASSERT_NE(upd, nullptr);
    EXPECT_EQ(upd->Param(QStringLiteral("IMPRESSORA")).ToString(), QStringLiteral("Epson Expedicao"));
    EXPECT_EQ(upd->Param(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).ToInt(), 1);
    // The update finds its row by the id as it was loaded, so the saved row 9 is changed and no
    // new one is numbered.
    EXPECT_EQ(upd->Param(QStringLiteral("OLD_ID_USUARIO_PREFERENCIAS")).ToInt(), 9);
    // A saved printer the list no longer offers selects the first name.
    f->carregaImpressorasEdoc(QStringLiteral("A;B"), QStringLiteral("C"));
    EXPECT_EQ(f->ComboBoxImpressoras->ItemIndex(), 0);
}

// Showing the screen loads the row; closing it writes the row once and empties the log.
TEST_F(PreferenciaImpressao, ShowingLoadsTheRowAndClosingWritesItOnce)
{
    // The scripts must be in place before Show, which loads the row by itself without the test
    // calling the load.
    HPFinanceiroEntreAsImpressoras("Padrao;HP Financeiro;Epson Expedicao");
    auto f = Tela({{10, kChaveA, "D"}});
    f->Show();
    EXPECT_TRUE(f->CheckUtilizaImpressaoEdoc->Checked());
    EXPECT_TRUE(f->ComboBoxImpressoras->Visible());
    EXPECT_EQ(f->ComboBoxImpressoras->Text(), QStringLiteral("HP Financeiro"));
    EXPECT_EQ(db_->ByDataSet(QStringLiteral("Q_EntidadeUsuarioEdoc")).size(), 2u)
        << "loaded when the screen shows, at the show's start and again after its buttons";
    f->ComboBoxImpressoras->ItemIndex(2);
    f->RichProgresso->Lines().Add(QStringLiteral("NF-e 10 enviada"));
    f->Close();
    // Counts the writes to the preference table, whether insert or update, by leaving out the
    // queries on it. It reads the log anew at each call, so it can be used before and after the
    // second Close.
    auto escritas = [this] {
        int n = 0;
        for (const ExecutedStatement& st : db_->Executed())
            n += st.Normalized.contains(QStringLiteral("NORVA.USUARIO_PREFERENCIAS")) && !st.IsQuery;
        return n;
    };
    EXPECT_EQ(escritas(), 1);
    const ExecutedStatement* upd = Ultimo("UPDATE NORVA.USUARIO_PREFERENCIAS");
    ASSERT_NE(upd, nullptr);
    EXPECT_EQ(upd->Param(QStringLiteral("IMPRESSORA")).ToString(), QStringLiteral("Epson Expedicao"));
    EXPECT_EQ(upd->Param(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).ToInt(), 1);
    EXPECT_TRUE(upd->Committed());
    EXPECT_TRUE(f->RichProgresso->Lines().Text().trimmed().isEmpty()) << "closing empties the log";
    EXPECT_FALSE(f->Showing()) << "hidden, not freed";
    // Closed again without showing: the row was written already.
    f->Close();
    EXPECT_EQ(escritas(), 1);
}

// A user without a row: the box stays unchecked and closing creates the row without a printer.
TEST_F(PreferenciaImpressao, AUserWithoutARowGetsOneWhenTheScreenCloses)
{
    auto f = Tela({{10, kChaveA, "D"}});
    // The row is missing throughout, and the test separates the two moments: after Show no insert
    // may exist, after Close there must be one.
    f->Show();
    EXPECT_FALSE(f->CheckUtilizaImpressaoEdoc->Checked());
    EXPECT_FALSE(f->ComboBoxImpressoras->Visible());
    EXPECT_EQ(Ultimo("INSERT INTO NORVA.USUARIO_PREFERENCIAS"), nullptr) << "nothing is written while the screen is open";
    f->Close();
    const ExecutedStatement* ins = Ultimo("INSERT INTO NORVA.USUARIO_PREFERENCIAS");
    ASSERT_NE(ins, nullptr);
    ConfereLinhaSemImpressora(*ins);
    // The new row has to be written complete by its insert, without a later update to finish it.
    EXPECT_EQ(Ultimo("UPDATE NORVA.USUARIO_PREFERENCIAS"), nullptr);
}

} // namespace

namespace {

using namespace envio_nfe_teste;

// Delivery receipts and the stub list of the selected invoices, read back from the
// printed pages.
class ComprovantesEntrega : public EnvioNFeTeste {
protected:
    void SetUp() override
    {
        EnvioNFeTeste::SetUp();
        // Scripts the flag for documents without fiscal validity as off for these tests.
        db_->OnDataSet("Q_SemValidadeFiscal").Returns({Col("GERA_DOC_SEM_VALIDADE_FISCAL", ftInteger)}, {{0}});
        // Stands for the query that cuts each invoice into receipts of 13 lines, one row per
        // receipt. It uses the item counts in itens_ and gives each invoice its own order number,
        // 900 plus its id, so invoice 10 has order 910.
        db_->OnDataSet("Q_ComprovanteQuebra").Do([this](const ExecutedStatement& s) {
            EXPECT_EQ(s.Param(QStringLiteral("linhas")).ToInt(), 13);
            ScriptRows linhas;
            for (const auto& [id, itens] : itens_) {
                // Division rounded up: 14 items give 26 / 13 = 2 receipts, 40 give 52 / 13 = 4,
                // and 2 give 14 / 13 = 1 in integer arithmetic.
                const int qf = (itens + 12) / 13;
                // Receipt q covers lines q * 13 - 12 to q * 13, so the first asks for 1 to 13 and
                // the second for 14 to 26, even when the invoice has fewer lines.
                for (int q = 1; q <= qf; ++q) linhas.push_back({id, q, qf, 900.0 + id, q * 13 - 12, q * 13});
            }
            return ScriptAnswer::MakeRows({Col("ID_NOTA_FISCAL", ftFloat), Col("QUEBRA", ftInteger), Col("QUEBRA_FINAL", ftInteger),
                                           Col("SEQUENCIAL_PEDIDO", ftFloat), Col("INICIO_SELECAO", ftInteger), Col("FIM_SELECAO", ftInteger)},
                                          linhas);
        });
        // Returns the item lines of one receipt, named by their position in the invoice so that a
        // repeated or lost line shows in the printed text.
        db_->OnDataSet("Q_Comprovante").Do([this](const ExecutedStatement& s) {
            const double id = s.Param(QStringLiteral("id_nota_fiscal")).ToDouble();
            const int inicio = s.Param(QStringLiteral("inicio")).ToInt(), fim = s.Param(QStringLiteral("fim")).ToInt();
            ScriptRows linhas;
            for (int l = inicio; l <= fim && l <= itens_[id]; ++l)
                linhas.push_back({id, int(id), QStringLiteral("PROD%1").arg(l), "COSTELA", 1.0, 2.0, "KG", 10.0, 0.0, 20.0, 1,
                                  "FRIGORIFICO DEMO", "OESTE PAULISTA", 900.0 + id});
            return ScriptAnswer::MakeRows({Col("ID_NOTA_FISCAL", ftFloat), Col("NUMERO_DOCUMENTO", ftInteger), Col("CODIGO_PRODUTO", ftString, 20), Col("DESCRICAO_PRODUTO", ftString, 60),
                                           Col("VOLUMES", ftFloat), Col("PESO", ftFloat), Col("UNIDADE_MEDIDA", ftString, 6),
                                           Col("VALOR_UNITARIO", ftFloat), Col("VALOR_ICMS_ST", ftFloat), Col("VALOR_TOTAL_ITEM", ftFloat),
                                           Col("CODIGO_EMPRESA", ftInteger), Col("NOME_EMPRESA", ftString, 60), Col("DESCRICAO_REGIAO", ftString, 60),
                                           Col("SEQUENCIAL_PEDIDO", ftFloat)},
                                          linhas);
        });
        // The company's receipt settings and the slaughter behind the orders under key 13.
        db_->OnDataSet("Q_ComprovanteParametros").Do([this](const ExecutedStatement& s) {
            // The settings must be asked for the company that the item rows carry, code 1.
            EXPECT_EQ(s.Param(QStringLiteral("CODIGO_EMPRESA")).ToInt(), 1);
            return ScriptAnswer::MakeRows({Col("IMP_RASTREAB_COMPROV_ENTREGA", ftInteger), Col("IMPRIME_RECIBO_PGTO_ENTREGA", ftInteger)},
                                          {{rastreabilidade_, reciboNoFim_}});
        });
        // Gives the slaughter rows set by the test. By default there are none, which is a
        // different case from the setting being off, when this query must not run.
        db_->OnDataSet("Q_ComprovanteRastreabilidade").Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("ESPECIE", ftString, 30), Col("SEQUENCIA_ABATE", ftInteger), Col("DATA_ABATE", ftDateTime),
                                           Col("QUANTIDADE", ftFloat), Col("PESO", ftFloat), Col("VALOR_UNITARIO", ftFloat), Col("VALOR", ftFloat)},
                                          abates_);
        });
        db_->OnDataSet("Q_ComprovanteTitulos").Returns({Col("NUMERO_TITULO", ftString, 20), Col("DATA_VENCIMENTO", ftDateTime), Col("VALOR", ftFloat)}, {});
        // Fixed totals, the same for any invoice and not added up from the item rows. The value of
        // 1234.5 is what the payment receipt must print as 1.234,50.
        db_->OnDataSet("Q_ComprovanteTotal").Returns({Col("QTDE_ITENS", ftInteger), Col("TOTAL_VOLUMES", ftFloat), Col("TOTAL_PESO", ftFloat),
                                                      Col("VALOR_TOTAL_GERAL", ftFloat), Col("NOME_CLIENTE", ftString, 60), Col("CNPJ_CLIENTE", ftString, 20)},
                                                     {{14, 14.0, 28.0, 1234.5, "MERCADO SOL", "11444777000161"}});
        // One stub per invoice in itens_, without looking at the selection, so a test must list
        // there just the invoices it expects to be printed.
        db_->OnDataSet("Q_RelacaoCanhotos").Do([this](const ExecutedStatement&) {
            ScriptRows linhas;
            for (const auto& [id, itens] : itens_)
                linhas.push_back({id, int(id), 1, 55.0, 99.5, "MERCADO SOL", kChaveA, "A", "ABC1D23", "FRIGORIFICO DEMO", "JOAO AGENTE"});
            return ScriptAnswer::MakeRows({Col("ID_NOTA_FISCAL", ftFloat), Col("NUMERO_DOCUMENTO", ftInteger), Col("SERIE", ftInteger),
                                           Col("SEQUENCIAL_ROMANEIO", ftFloat), Col("VALOR_TOTAL", ftFloat), Col("NOME_CLIENTE", ftString, 60),
                                           Col("CHAVE_ACESSO", ftString, 44), Col("SITUACAO", ftString, 1), Col("PLACA", ftString, 8),
                                           Col("NOME_EMPRESA", ftString, 60), Col("NOME_AGENTE", ftString, 60)},
                                          linhas);
        });
        // Keeps two views of a printed report: its texts in one flat list, added to impressos_,
        // and its pages, which replace those of the report before. The pages are stored here so
        // that they can be read after the print call has returned.
        TRpReport::SetPrintHook([this](TRpReport& r) {
            QStringList textos;
            for (const TRpPage& p : r.Pages()) textos << p.Texts();
            impressos_ << textos;
            ultimo_ = r.Pages();
        });
    }
    void TearDown() override { TRpReport::SetPrintHook(nullptr); }
    // Registers the answer to the prompt, with the receipt and the stub list each checked or not.
    // It has to come before the button is pressed.
    void Escolhe(bool comprovante, bool canhotos) { EscolheComprovantes(modal_, comprovante, canhotos); }
    // Invoice 10 authorised on the screen, and its delivery receipt alone printed from the
    // button.
    std::unique_ptr<TF_eDoc> ComprovanteDaNota10()
    {
        // The item count of invoice 10 must already be in itens_, because the queries run during
        // the click below.
        auto f = Tela({{10, kChaveA, "A"}});
        Escolhe(true, false);
        f->btnComprovanteClick(f.get());
        // The form goes back to the caller, which keeps it alive and can still look into its
        // report after printing.
        return f;
    }
    // The printed pages' texts, one list per page, of the last report printed.
    QList<QStringList> Paginas()
    {
        QList<QStringList> r;
        for (const TRpPage& p : ultimo_) r << p.Texts();
        return r;
    }
    // Number of items per invoice id. It drives the receipts, their lines and the stub list, so it
    // is the one thing a test has to fill in before printing.
    std::map<double, int> itens_;
    // One list of texts per printed report, with its pages run together.
    QList<QStringList> impressos_;
    std::vector<TRpPage> ultimo_;
    // The company's traceability setting, off unless a test turns it on.
    int rastreabilidade_ = 0;
    // Whether the company prints the payment receipt on delivery; on by default.
    int reciboNoFim_ = 1;
    ScriptRows abates_;
};

TEST_F(ComprovantesEntrega, FourteenItemsMakeTwoReceiptsTheFirstWithTheContinuationLine)
{
    // One item more than a receipt holds, the smallest count that needs a second one.
    itens_[10] = 14;
    auto f = ComprovanteDaNota10();
    ASSERT_EQ(impressos_.size(), 1);
    const QStringList& t = impressos_[0];
    EXPECT_TRUE(t.contains(QStringLiteral("Pag. 1/2")));
    EXPECT_TRUE(t.contains(QStringLiteral("Pag. 2/2")));
    // The dotted line marks a receipt that goes on in another. Found once, it is on the first
    // receipt and not on the last.
    EXPECT_EQ(t.count(QStringLiteral("...............")), 1);
    // The fourteenth item must neither be lost at the cut nor repeated on both receipts.
    EXPECT_EQ(t.count(QStringLiteral("PROD14")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("1a. Via")));
    // The second receipt on the same page is the second copy.
    EXPECT_TRUE(t.contains(QStringLiteral("2a. Via")));
    EXPECT_TRUE(t.contains(QStringLiteral("Recebemos de MERCADO SOL (11444777000161) a importância de R$ 1.234,50")));
    // The chunk's order went under key 13 for the traceability section.
    bool pedido = false;
    for (const ExecutedStatement& s : db_->Executed())
        pedido |= s.Normalized.contains(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN")) && s.Param(QStringLiteral("CHAVE")).ToInt() == 13
                  && s.Param(QStringLiteral("DADOS")).ToDouble() == 910;
    EXPECT_TRUE(pedido);
}

// Every receipt page ends with the payment receipt; without the traceability setting
// the slaughter query is never run.
TEST_F(ComprovantesEntrega, EveryReceiptPageEndsWithThePaymentReceipt)
{
    itens_[10] = 40;
    auto f = ComprovanteDaNota10();
    ASSERT_EQ(impressos_.size(), 1);
    const QList<QStringList> paginas = Paginas();
    ASSERT_EQ(paginas.size(), 2) << "four receipts, two a page";
    for (const QStringList& p : paginas) {
        // Two receipts share a page, yet the payment receipt must appear once on it, which is why
        // the count is compared and not just its presence.
        EXPECT_EQ(p.count(QStringLiteral("RECIBO")), 1) << p.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(p.contains(QStringLiteral("FRIGORIFICO DEMO")));
        EXPECT_TRUE(p.contains(QStringLiteral("Data: ____/____/______")));
        EXPECT_FALSE(p.contains(QStringLiteral("Rastreabilidade")));
    }
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Região:")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("OESTE PAULISTA")));
    EXPECT_TRUE(db_->ByDataSet(QStringLiteral("Q_ComprovanteRastreabilidade")).empty());
}

// With the traceability setting and slaughter rows: the section starts a page of its own,
// with the company logo loaded once and one line per slaughter; that page has no receipt.
TEST_F(ComprovantesEntrega, TheSlaughterBehindTheLotsGetsAPageWithoutTheReceipt)
{
    // Two items fit in one receipt, so the first page holds the delivery receipt and a second page
    // can come just from the traceability section.
    itens_[10] = 2;
    rastreabilidade_ = 1;
    // The two rows share species and day but differ in sequence and amounts, so both lines can be
    // told apart on the page. The numbers must come out in Brazilian form, with 45.5 printed as
    // 45,500 and 905.45 as 905,45.
    abates_ = {{"BOVINO", 12, Variant(EncodeDate(2026, 12, 1)), 3.0, 45.5, 19.9, 905.45},
               {"BOVINO", 13, Variant(EncodeDate(2026, 12, 1)), 1.0, 15.25, 19.9, 303.48}};
    // An unusual size of 4 by 3 pixels, so that the size checked below shows the picture came from
    // the company's row.
    QImage marca(4, 3, QImage::Format_RGB32);
    marca.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    marca.save(&buffer, "PNG");
    db_->OnContaining("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA").Returns({Col("LOGOTIPO", ftBlob)}, {{Variant::Blob(png)}});
    auto f = ComprovanteDaNota10();
    ASSERT_EQ(impressos_.size(), 1);
    const QList<QStringList> paginas = Paginas();
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("RECIBO")));
    EXPECT_FALSE(paginas[0].contains(QStringLiteral("Rastreabilidade")));
    const QString ultima = paginas[1].join(QLatin1Char('|'));
    EXPECT_FALSE(paginas[1].contains(QStringLiteral("RECIBO"))) << ultima.toStdString();
    for (const char* t : {"Rastreabilidade", "Espécie", "Seq. Abate", "BOVINO", "12", "13", "01/12/2026", "45,500", "905,45", "303,48"})
        EXPECT_TRUE(ultima.contains(QString::fromUtf8(t))) << t << " in " << ultima.toStdString();
    ASSERT_EQ(db_->ByDataSet(QStringLiteral("Q_ComprovanteRastreabilidade")).size(), 1u);
    TRpPrintable* logo = nullptr;
    // The image is searched for by name through the bands, as the test holds no direct pointer to
    // it.
    for (const auto& b : f->ppComprovante->Bands())
        if (TRpPrintable* p = b->FindPrintable(QStringLiteral("ppImage1SbrCompRast"))) logo = p;
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Tag, 1) << "marked loaded for the rest of the run";
    EXPECT_EQ(static_cast<TRpImage*>(logo)->Picture.size(), QSize(4, 3));
    // Printed again in the same run, the logo is not read again.
    const size_t leituras = db_->Executed().size();
    f->ppComprovante->Prepare();
    int logos = 0;
    for (size_t i = leituras; i < db_->Executed().size(); ++i)
        logos += db_->Executed()[i].Normalized.contains(QStringLiteral("SELECT LOGOTIPO"));
    EXPECT_EQ(logos, 0);
    EXPECT_TRUE(SalvaTela(f->ppComprovante->PageImage(1), QStringLiteral("edoc_comprovante_recibo.png")));
    EXPECT_TRUE(SalvaTela(f->ppComprovante->PageImage(2), QStringLiteral("edoc_comprovante_rastreabilidade.png")));
}

// Without slaughter rows the last page keeps the receipt only when the company prints
// the payment receipt on delivery; the pages before it keep it always.
TEST_F(ComprovantesEntrega, TheLastPageKeepsTheReceiptOnlyWhenTheCompanyAsks)
{
    // Four receipts on two pages, so that there is a page before the last to compare with.
    itens_[10] = 40;
    rastreabilidade_ = 1;
    // Turned off while traceability stays on. The last page is then decided by the empty slaughter
    // answer together with this setting, and loses its receipt.
    reciboNoFim_ = 0;
    auto f = ComprovanteDaNota10();
    ASSERT_EQ(impressos_.size(), 1);
    const QList<QStringList> paginas = Paginas();
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("RECIBO")));
    EXPECT_FALSE(paginas[1].contains(QStringLiteral("RECIBO")));
    EXPECT_FALSE(paginas[1].contains(QStringLiteral("Rastreabilidade")));
    EXPECT_EQ(db_->ByDataSet(QStringLiteral("Q_ComprovanteRastreabilidade")).size(), 1u) << "asked, and empty";
}

TEST_F(ComprovantesEntrega, APendingInvoiceIsNamedAndTheAuthorisedOnePrints)
{
    // Invoice 11 is left out here because it is still pending and must not reach the stub list.
    itens_[10] = 2;
    auto f = Tela({{10, kChaveA, "A"}, {11, kChaveB, "D"}});
    // The pending invoice is named in a warning, not an abort: the same click goes on to print the
    // authorised one.
    dialogs_.Expect(QStringLiteral("Os Documentos 11 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\r"
                                   "OS outros Documentos Selecionados foram impressos!"));
    Escolhe(false, true);
    f->btnComprovanteClick(f.get());
    ASSERT_EQ(impressos_.size(), 1);
    EXPECT_TRUE(impressos_[0].contains(QStringLiteral("Relação de Canhotos")));
    EXPECT_TRUE(impressos_[0].contains(QStringLiteral("No. 10")));
    EXPECT_TRUE(impressos_[0].contains(QStringLiteral("SÉRIE : 1")));
    EXPECT_TRUE(impressos_[0].contains(QStringLiteral("99,50")));
    // The stub carries the plate, the situation, the company, the agent and the access
    // key as a bar code, not as text.
    for (const char* t : {"AGENTE:", "JOAO AGENTE", "ABC1D23", "FRIGORIFICO DEMO"})
        EXPECT_TRUE(impressos_[0].contains(QString::fromLatin1(t))) << t;
    EXPECT_FALSE(impressos_[0].contains(kChaveA));
    // Counts the narrow filled rectangles on the pages, which are the bars of the access key. More
    // than 20 is a lower bound to tell a drawn bar code from the odd line, not the exact number of
    // bars.
    int barras = 0;
    for (const TRpPage& p : ultimo_)
        for (const TRpItem& i : p.Items) barras += i.kind == TRpItem::Rect && i.brush.isValid() && i.r.width() < 1.0;
    EXPECT_GT(barras, 20);
    // Just the authorised invoice is left in the list the screen prints from.
    EXPECT_EQ(f->vComprovantesSelecionados.size(), 1);
}

TEST_F(ComprovantesEntrega, TheAccessKeyTextsOpenTheCopyMenu)
{
    auto f = Tela({{10, kChaveA, "A"}});
    int aberturas = 0;
    // Counts openings through the menu's own event, so the test does not depend on what the menu
    // shows.
    f->PopupMenuChaveAcesso->OnPopup = [&aberturas](TObject*) { ++aberturas; };
    for (const char* nome : {"DBTextNFeCHAVE_ACESSO", "DBTextDFeCHAVE_ACESSO_NFE"}) {
        auto* texto = dynamic_cast<TDBText*>(f->FindComponent(QString::fromLatin1(nome)));
        ASSERT_NE(texto, nullptr) << nome;
        // Stops the test before a missing handler is called on the next line.
        ASSERT_TRUE(bool(texto->OnClick)) << nome;
        const int antes = aberturas;
        texto->OnClick(texto);
        EXPECT_EQ(aberturas, antes + 1) << nome;
        // Closes the menu so that the second text starts without one open.
        f->PopupMenuChaveAcesso->Menu()->hide();
    }
}

TEST_F(ComprovantesEntrega, CancellingThePromptPrintsNothing)
{
    itens_[10] = 2;
    auto f = Tela({{10, kChaveA, "A"}});
    // Leaves the prompt through its exit button and returns the result which that sets, so the
    // cancel path runs as it does for a user.
    modal_.On(QStringLiteral("TF_eDoc_Impressao_Comprovantes"), [](TForm& f) {
        static_cast<TF_eDoc_Impressao_Comprovantes&>(f).B_SairClick(&f);
        return f.ModalResult();
    });
    f->btnComprovanteClick(f.get());
    EXPECT_TRUE(impressos_.isEmpty());
}

} // namespace
