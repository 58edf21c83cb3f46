// The purchase-invoice detail window's sub-dialogs on the embedded demo database, opened as the
// window opens them (its buttons, or NovoRegistro / AlteraRegistro on its lists): the ICMS/IPI
// row and the other taxes, the freight apportionment, the purchase-order link and the cost
// distribution, with their look-ups, refusals and pictures.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Frete_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_SubDialogos_p.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Drives the detail window's sub-dialogs the way a user would and then reads back what reached the
// database. Handlers registered in `modal` act inside a dialog while it is open, and answers
// queued in `dialogs` reply to message boxes, so both must be in place before the click or call
// that opens them. A typical test fills tables in SetUp, opens invoice 7101 with NaNota, works a
// dialog in its handler, and checks the result with a query. The derived fixtures add the rows of
// one sub-dialog each and run their parent's SetUp first, because their inserts build on it.
class SubDialogosNotaEntrada : public NotaEntradaDemo {
protected:
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        f->Show();
        // A dialog closed without its save drops what it held.
        dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        // The update goes straight to the table, behind the query the browser already has open, so
        // Localiza() has to follow it for the window to work on the changed invoice.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET IMPORTADA = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        Localiza();
    }
    // Called again by fixtures and tests after they change the invoice, its category or its items
    // by SQL; skipping it would leave the window on the values read earlier.
    void Localiza()
    {
        ListaTodasEPosiciona(nota);
    }
    // Returns a reference into the browser's query, so a test can write the current invoice's
    // fields as well as read them. A value written this way stays in the dataset and does not
    // reach the table until it is posted; tests use that to try a status and then put the old one
    // back.
    TField& Campo(const char* c) { return f->Q_Nota_Entrada.FieldByName(QLatin1String(c)); }
    // The detail window opened on the invoice as the browser's change command does.
    void NaNota(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& passos) { AbreNota(nota, passos); }
    static void Sai(TWinControl* c) { c->DoExit(); }
    // Setting the text alone runs none of the dialogs' rules; look-ups, refusals and
    // recalculations hang on the exit, so it is fired by hand after the text. An exception from
    // the exit passes to the caller, which is why tests that expect a refusal set the text and
    // call DoExit themselves, with only the exit inside EXPECT_THROW.
    static void Digita(TDBEdit* e, const QString& texto)
    {
        e->Text(texto);
        e->DoExit();
    }
    // Shows the form and grabs its widget into an image file. Only the saving is asserted; nothing
    // compares the picture's content.
    static void Foto(TForm& tela, const char* nome)
    {
        tela.Show();
        EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QLatin1String(nome)));
    }
    // Kept as a double like the other keys, which are passed with AsFloat. The fixtures' SQL and
    // the list openers spell 7101 out, so changing this field alone would split the window's
    // invoice from the test rows.
    double nota = 7101;
};

// ---- ICMS/IPI row ------------------------------------------------------------------------------

class TributacaoIcmsIpi : public SubDialogosNotaEntrada {
protected:
    // Seeds the operation 1.102 and three tax rows of invoice 7101 that name it, each with base
    // 1000 and value 0. Origin 'A' marks a generated row and 'M' a typed one, and that letter is
    // what decides whether the dialog's controls open.
    void SetUp() override
    {
        SubDialogosNotaEntrada::SetUp();
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA) "
                                    "VALUES ('1.102', 'COMPRA PARA COMERCIALIZACAO', 'E', 'DE')"));
        for (const auto& [chave, tipo, origem] : {std::tuple{99881, 1, "A"}, std::tuple{99882, 2, "M"}, std::tuple{99883, 0, "M"}})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, "
                                        "CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, IMPOSTO_CREDITADO, ORIGEM) "
                                        "VALUES (%1, 7101, %2, 3, '1.102', 1000, 0, '%3')")
                             .arg(chave)
                             .arg(tipo)
                             .arg(QLatin1String(origem)));
    }
    // Points the tax grid at invoice 7101 and operation 1.102. The query is closed here with no
    // matching Open(); the exit handler of the operation box runs last, and callers locate rows in
    // the grid right after it.
    static void AbreGrade(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        d.Q_Grid_Tributacao.Close();
        d.Q_Grid_Tributacao.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(7101);
        // FindParam gives null for a parameter the current statement does not have, so such a name
        // is skipped, where ParamByName would raise an error.
        for (const char* p : {"CODIGO_NATUREZA_OPERACAO", "EH_FRETE"})
            if (TParam* prm = d.Q_Grid_Tributacao.Params.FindParam(QLatin1String(p))) prm->Value(Variant(QStringLiteral("1.102")));
        d.Edit1->Text(QStringLiteral("1.102"));
        d.Edit1->OnExit(d.Edit1);
    }
    // What each control of the dialog takes: base, both groups, rate, value, corresponding rate.
    static QString Habilitados(TF_Nota_Entrada_Detalhe_Tributacao_Novo& t)
    {
        // Builds one digit per control, in the order of the list below. "111001" therefore reads:
        // base and both groups open, rate and value closed, corresponding rate open. Reordering
        // the list silently changes the meaning of the expected strings in the tests.
        QString r;
        for (TControl* c : std::initializer_list<TControl*>{t.DBEdit1, t.rtipoimposto, t.cx, t.DBEdit2, t.DBEdit3, t.DBEdit4})
            r += c->Enabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
};

} // namespace

// Check returns the problems met while preparing a statement, so an empty list means it prepares.
// Nothing is executed here; the results of the statements are covered by the tests of the dialogs
// that use them. The failing statement's text is printed with the assertion.
TEST_F(SubDialogosNotaEntrada, EveryStatementPrepares)
{
    for (const QString& sql : {NotaEntradaFreteSQL::PesquisaFornecedor(), NotaEntradaFreteSQL::PesquisaNota(), NotaEntradaFreteSQL::NotasDoNumero(),
                               NotaEntradaFreteSQL::EscolhaNotaDoNumero(), NotaEntradaOrdemSQL::PesquisaOrdem(), NotaEntradaOrdemSQL::OrdemDigitada(),
                               NotaEntradaOrdemSQL::GeraItemEntrada(), NotaEntradaOrdemSQL::ValoresOrdem()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

// The CFOP search opens on its first column with "Iniciado", so a typed beginning finds the
// operation; the chosen code goes into the box and names it.
TEST_F(TributacaoIcmsIpi, TheCfopSearchStartsWithIniciadoAndTheChosenCodeNamesTheOperation)
{
    Localiza();
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        QString campo;
        // The handler is registered before the click because the click does not return until the
        // search closes. What it sees goes into `campo`, declared outside, so that the comparison
        // can be made after the search is gone.
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaFiltro&>(p);
            // Joins the index of the chosen column and the text of the chosen condition, so one
            // comparison covers both defaults.
            campo = QString::number(pesquisa.ComboBox1->ItemIndex()) + QLatin1Char('/') + pesquisa.ComboBox2->Text();
            // The query is opened only if the search has not done so itself. The handler does not
            // move the cursor afterwards, so mrOk takes the row it stands on.
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            EXPECT_FALSE(pesquisa.Query->IsEmpty());
            return mrOk;
        });
        // The box is emptied first, so any text found after the click can only have come from the
        // search.
        d.Edit1->Text(QString());
        d.SpeedButton1->Click();
        EXPECT_EQ(campo, QStringLiteral("0/Iniciado"));
        EXPECT_FALSE(d.Edit1->Text().isEmpty()) << "the chosen code";
        // The rows' grid and its menu.
        ASSERT_NE(d.view_Tributacao->PopupMenu(), nullptr);
        EXPECT_EQ(d.view_Tributacao->PopupMenu()->Name(), QStringLiteral("PopupMenu5"));
    });
}

TEST_F(TributacaoIcmsIpi, TheControlsFollowTheRowsOriginAndTheInvoicesFreightFlag)
{
    // One row per situation. `linha` chooses how the dialog is reached: 0 presses the add button,
    // a positive value is the key of a stored row to change, and a negative one takes row 99882
    // and sets its tax type to 0 before opening. `tipo` and `tributacao` are the choices the
    // dialog must show on opening.
    struct Caso {
        const char* nome;
        bool frete;
        double linha; // 0: a new row through the tab's add button
        QString habilitados;
        double tipo, tributacao;
    };
    // Two facts decide the pattern: a freight invoice closes the controls even for a new or typed
    // row, and on a goods invoice the origin decides. Row 99882 (origin M) gives "111001" on a
    // goods invoice and "000000" on a freight one, while 99881 (origin A) gives "000000" on the
    // goods invoice.
    const Caso casos[] = {
        {"new row of a goods invoice", false, 0, QStringLiteral("111001"), 1, 2},
        {"typed IPI row of a goods invoice", false, 99882, QStringLiteral("111001"), 2, 3},
        {"generated row", false, 99881, QStringLiteral("000000"), 1, 3},
        {"typed row of no tax type becomes ICMS, taxed", false, -1, QStringLiteral("111001"), 1, 1},
        {"new row of a freight invoice", true, 0, QStringLiteral("000000"), 1, 1},
        {"typed row of a freight invoice", true, 99882, QStringLiteral("000000"), 2, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The freight flag belongs to the invoice's category, not to the invoice, so it is
        // switched there and the list is read again before the window opens.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = %1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71").arg(c.frete ? 1 : 0));
        Localiza();
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Stops the case early if the reread did not bring the flag along. A failed ASSERT
            // leaves only this lambda, so the remaining cases still run.
            ASSERT_EQ(Campo("EH_FRETE").AsFloat(), c.frete ? 1 : 0);
            d.PageControl1->ActivePage(d.TabSheetImpostos);
            // The tab's change handler is called by hand after the page is set, so whatever the
            // window does on entering the tab has happened before the grid is used.
            d.PageControl1->OnChange(d.PageControl1);
            AbreGrade(d);
            QString habilitados;
            // Start values no case expects: if the dialog never opened, the comparisons below
            // would fail instead of passing on leftovers from an earlier case.
            double tipo = -1, tributacao = -1;
            bool itensLivres = true;
            // Everything is read while the dialog is open and copied out. Returning mrCancel keeps
            // the rows as SetUp made them, since the later cases use them again.
            modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Tributacao_Novo"), [&](TForm& tela) {
                auto& t = static_cast<TF_Nota_Entrada_Detalhe_Tributacao_Novo&>(tela);
                habilitados = Habilitados(t);
                tipo = t.TipoImpostoEscolhido();
                tributacao = t.TipoTributacaoEscolhido();
                itensLivres = t.cx->ItemEnabled(0);
                return mrCancel;
            });
            if (c.linha == 0) {
                d.b_adiciona_tributacao->Click();
            } else if (c.linha < 0) {
                // A row of no tax type is shown as ICMS, taxed.
                ASSERT_TRUE(d.Q_Grid_Tributacao.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), Variant(99882.0), {}));
                // The type is cleared in the dataset and not posted, so the stored row keeps type
                // 2 and the freight case that follows still finds it there.
                d.Q_Grid_Tributacao.Edit();
                d.Q_Grid_Tributacao.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsFloat(0);
                F_Nota_Entrada_Detalhe_Tributacao_Novo->AlteraRegistro(d.Q_Grid_Tributacao);
            } else {
                // AlteraRegistro works on the current row of the dataset it is given, so the
                // cursor must be on the wanted row first.
                ASSERT_TRUE(d.Q_Grid_Tributacao.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), Variant(c.linha), {}));
                F_Nota_Entrada_Detalhe_Tributacao_Novo->AlteraRegistro(d.Q_Grid_Tributacao);
            }
            EXPECT_EQ(habilitados, c.habilitados);
            EXPECT_EQ(tipo, c.tipo);
            EXPECT_EQ(tributacao, c.tributacao);
            // Where the row is typed only the exempt and other kinds can be picked.
            EXPECT_EQ(itensLivres, c.habilitados == QLatin1String("000000"));
        });
    }
}

// The stored row 99882 has base 1000 and value 0; a rate of 12 must give 1000 x 12 / 100 = 120,
// both in the dialog and in the table after the save.
TEST_F(TributacaoIcmsIpi, TwelvePercentOfAThousandIsAHundredAndTwentyAndTheRowIsStored)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->ActivePage(d.TabSheetImpostos);
        d.PageControl1->OnChange(d.PageControl1);
        AbreGrade(d);
        ASSERT_TRUE(d.Q_Grid_Tributacao.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), Variant(99882.0), {}));
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Tributacao_Novo"), [&](TForm& tela) {
            auto& t = static_cast<TF_Nota_Entrada_Detalhe_Tributacao_Novo&>(tela);
            // The rate is written to the field rather than typed, so the exit handler that
            // computes the value has to be called explicitly on the next line.
            t.MainTable->FieldByName(QStringLiteral("ALIQUOTA")).AsFloat(12);
            t.DBEdit2->OnExit(t.DBEdit2);
            EXPECT_DOUBLE_EQ(t.MainTable->FieldByName(QStringLiteral("IMPOSTO_CREDITADO")).AsFloat(), 120);
            // The corresponding rate is filled in for the picture; the query at the end reads back
            // the rate and the value and not this one.
            t.DBEdit4->Text(QStringLiteral("18"));
            Foto(t, "nota_entrada_tributacao_icms_ipi.png");
            t.B_Grava->Click();
            return mrOk;
        });
        F_Nota_Entrada_Detalhe_Tributacao_Novo->AlteraRegistro(d.Q_Grid_Tributacao);
        // The two columns are joined by the query, so "12=120" proves that rate and value were
        // stored on the same row.
        EXPECT_EQ(Um(QStringLiteral("SELECT ALIQUOTA || '=' || IMPOSTO_CREDITADO FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = 99882")),
                  QStringLiteral("12=120"));
    });
}

// ---- freight apportionment --------------------------------------------------------------------

namespace {
// Here invoice 7101 plays the freight invoice, and the rows being edited link it to the invoices
// its cost is shared over. The fixture needs one supplier whose number is unique and one whose
// number is ambiguous, because the dialog treats the two differently.
class RateioFrete : public SubDialogosNotaEntrada {
protected:
    void SetUp() override
    {
        SubDialogosNotaEntrada::SetUp();
        // Supplier 502 has two invoices numbered 4102 in company 1 (series 1 and 2) and one in
        // company 2; supplier 501 has one numbered 4101.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, "
                                    "CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_ENTRADA, SITUACAO) VALUES (7191, 1, 4102, '2', 'NFE', 502, "
                                    "TO_DATE('2026-01-10', 'YYYY-MM-DD'), TO_DATE('2026-01-11', 'YYYY-MM-DD'), 'F')"));
        // A decoy with the same supplier, number and series as the demo's 7102, but in company 2.
        // If the company condition were lost, it would show up among the invoices offered and as a
        // second "4102/1" in the supplier's look-up.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, "
                                    "CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_ENTRADA, SITUACAO) VALUES (7192, 2, 4102, '1', 'NFE', 502, "
                                    "TO_DATE('2026-01-10', 'YYYY-MM-DD'), TO_DATE('2026-01-11', 'YYYY-MM-DD'), 'F')"));
    }
    // The parameter is read when the query opens, so it is closed, set and opened again. Reopening
    // also brings in links that an earlier dialog stored.
    static void AbreFrete(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        d.Q_Frete_Nota.Close();
        d.Q_Frete_Nota.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_FRETE")).AsFloat(7101);
        d.Q_Frete_Nota.Open();
    }
    // Gives the linked invoices' keys joined by commas, for example "7101,7191", and an empty text
    // when nothing is linked. The ordering keeps the expected text stable.
    QString Links() { return Um(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.FRETE_NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_FRETE = 7101 ORDER BY 1")); }
    // A new link typed in the dialog and saved with "&Grava"; `antes` runs in the dialog first.
    void NovoLink(TF_Nota_Entrada_Detalhe_Novo& d, const QString& fornecedor, const QString& numero, const std::function<void(TF_Nota_Entrada_Frete_Novo&)>& antes = {})
    {
        // The handler captures the arguments by reference, which holds because NovoRegistro runs
        // it before NovoLink returns.
        modal.On(QStringLiteral("TF_Nota_Entrada_Frete_Novo"), [&](TForm& tela) {
            auto& fr = static_cast<TF_Nota_Entrada_Frete_Novo&>(tela);
            // The supplier comes before the number, because the number's exit looks for the
            // invoice among those of the supplier already in the row.
            Digita(fr.DBEdit1, fornecedor);
            Digita(fr.DBEdit2, numero);
            if (antes) antes(fr);
            // A refused save ends in EAbort, which is turned into a cancel so that the dialog
            // closes and the test can go on to look at the table. Other exceptions are not caught
            // here and would break the test.
            try {
                fr.B_Grava->Click();
            } catch (const EAbort&) {
                return mrCancel;
            }
            return mrOk;
        });
        AbreFrete(d);
        F_Nota_Entrada_Frete_Novo->NovoRegistro(d.Q_Frete_Nota);
    }
};
} // namespace

TEST_F(RateioFrete, OneInvoiceOfTheNumberIsTakenAtOnceAndTwoAreChosenFrom)
{
    // A share over an invoice entered on another day than the freight is confirmed.
    dialogs.Allow(QString::fromUtf8("a qual irá fazer o rateio possui data entrada"), mrYes);
    // Both branches of the number's exit in one window: 501/4101 matches a single invoice and
    // links it without asking, while 502/4102 matches 7102 and 7191 and has to ask which one is
    // meant.
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // One invoice 4101 of supplier 501: its key at once.
        NovoLink(d, QStringLiteral("501"), QStringLiteral("4101"), [&](TF_Nota_Entrada_Frete_Novo& fr) {
            // These checks run after both exits and before the save, so they show what the exits
            // alone filled in.
            EXPECT_EQ(fr.MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(), QStringLiteral("COOPERATIVA DE TRANSPORTES DO VALE LTDA"));
            EXPECT_TRUE(fr.b_Nota->Enabled());
        });
        EXPECT_EQ(Links(), QStringLiteral("7101"));
        // Two of supplier 502 in this company: the warning, then the choice among those two only.
        dialogs.Expect(QStringLiteral("Existe  mais de uma Nota de Entrada com o Número 4102 cadastrada para este Fornecedor\r"
                                      "Por favor clique em OK e selecione a Nota desejada"));
        QStringList oferecidas;
        // This search opens from inside the link dialog, on the number's exit, so its handler has
        // to be waiting before NovoLink starts typing.
        modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            // Walks the whole result and notes key and series, which tells the two invoices apart
            // although their number is the same.
            for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                oferecidas << pesquisa.Query->FieldByName(QStringLiteral("Sequencial")).AsString() + QLatin1Char('/') +
                                  pesquisa.Query->FieldByName(QStringLiteral("Série")).AsString();
            // mrOk takes the row the cursor stands on. Choosing 7191, the second series, shows
            // that the pick is honoured and the first match is not simply taken.
            EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Sequencial"), Variant(7191.0), {}));
            return mrOk;
        });
        NovoLink(d, QStringLiteral("502"), QStringLiteral("4102"));
        // Sorted because the order of the offer is not what is being tested.
        oferecidas.sort();
        EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("7102/1"), QStringLiteral("7191/2")}));
        EXPECT_EQ(Links(), QStringLiteral("7101,7191"));
        // The list is read again so that the change dialog opens on a stored link for the picture.
        AbreFrete(d);
        modal.On(QStringLiteral("TF_Nota_Entrada_Frete_Novo"), [&](TForm& tela) {
            Foto(tela, "nota_entrada_rateio_frete.png");
            return mrCancel;
        });
        F_Nota_Entrada_Frete_Novo->AlteraRegistro(d.Q_Frete_Nota);
    });
}

// Follows the same wrong entries through a new link and through a stored one. A new link has no
// invoice to fall back on and must be refused; a stored one already holds a key, so the save goes
// through and keeps it.
TEST_F(RateioFrete, ANewLinkWaitsForItsInvoiceAndAChangedOneKeepsItsOwn)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The pick of one of two cancelled: a new link has no invoice, nothing stored.
        dialogs.ExpectContaining(QStringLiteral("Existe  mais de uma Nota de Entrada"));
        // Cancelling the choice leaves the row without an invoice, and the save then refuses 4102
        // with the same message as for a number that does not exist. NovoLink turns that refusal
        // into a cancel.
        modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) { return mrCancel; });
        dialogs.Expect(QStringLiteral("Nota de Entrada 4102 não cadastrada para este Fornecedor!"));
        NovoLink(d, QStringLiteral("502"), QStringLiteral("4102"));
        // A number no invoice of the supplier has in this company.
        dialogs.Expect(QStringLiteral("Nota de Entrada 4111 não cadastrada para este Fornecedor!"));
        NovoLink(d, QStringLiteral("501"), QStringLiteral("4111"));
        // A number that is not an integer: the conversion error stops the save, whether the
        // field holds a text or a fraction.
        for (const QString numero : {QStringLiteral("41A"), QStringLiteral("4101,5")}) {
            // NovoLink is not used here because it swallows EAbort only, while this save must fail
            // with a conversion error whose message can be checked.
            modal.On(QStringLiteral("TF_Nota_Entrada_Frete_Novo"), [&](TForm& tela) {
                auto& fr = static_cast<TF_Nota_Entrada_Frete_Novo&>(tela);
                Digita(fr.DBEdit1, QStringLiteral("501"));
                // Only the text is set, with no exit call, so the conversion is first met when the
                // save is clicked.
                fr.DBEdit2->Text(numero);
                try {
                    fr.B_Grava->Click();
                    // Reaching this line means the click returned normally. ADD_FAILURE records
                    // that and lets the handler go on to close the dialog.
                    ADD_FAILURE() << "saved " << numero.toStdString();
                } catch (const EConvertError& e) {
                    EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(numero));
                }
                return mrCancel;
            });
            AbreFrete(d);
            F_Nota_Entrada_Frete_Novo->NovoRegistro(d.Q_Frete_Nota);
        }
        // Covers the refusals so far: the cancelled choice, the unknown number and the two numbers
        // that are not integers have left no link behind.
        EXPECT_EQ(Links(), QString());
        // A supplier that does not exist leaves the name empty and is not refused; clearing
        // the supplier disables the invoice look-up.
        modal.On(QStringLiteral("TF_Nota_Entrada_Frete_Novo"), [&](TForm& tela) {
            auto& fr = static_cast<TF_Nota_Entrada_Frete_Novo&>(tela);
            // A fresh row has no supplier, so there is nothing to look invoices up by and the
            // button starts disabled.
            EXPECT_FALSE(fr.b_Nota->Enabled());
            Digita(fr.DBEdit1, QStringLiteral("999"));
            // The button follows whether a supplier code is present, not whether the supplier
            // exists: 999 has no name and still enables it.
            EXPECT_TRUE(fr.b_Nota->Enabled());
            EXPECT_TRUE(fr.MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL")).IsNull());
            Digita(fr.DBEdit1, QStringLiteral("502"));
            EXPECT_TRUE(fr.b_Nota->Enabled());
            Digita(fr.DBEdit1, QString());
            EXPECT_FALSE(fr.b_Nota->Enabled());
            return mrCancel;
        });
        AbreFrete(d);
        F_Nota_Entrada_Frete_Novo->NovoRegistro(d.Q_Frete_Nota);
        EXPECT_EQ(Links(), QString());

        // A stored link changed to a number of no invoice, or to one of two with none chosen,
        // is saved keeping its invoice.
        dialogs.Allow(QString::fromUtf8("a qual irá fazer o rateio possui data entrada"), mrYes);
        // Stores the link that the two cases below then try to spoil.
        NovoLink(d, QStringLiteral("501"), QStringLiteral("4101"));
        ASSERT_EQ(Links(), QStringLiteral("7101"));
        dialogs.ExpectContaining(QStringLiteral("Existe  mais de uma Nota de Entrada"));
        modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) { return mrCancel; });
        // The first pair matches no invoice and asks nothing. The second matches two, shows the
        // warning and opens the choice, so it is the one that uses up the warning and the
        // cancelling handler queued before the loop.
        for (const auto& caso : {std::pair{"501", "4111"}, std::pair{"502", "4102"}}) {
            const char* fornecedor = caso.first;
            const char* numero = caso.second;
            SCOPED_TRACE(numero);
            // Set only after the save has returned, so it also shows that the click did not raise.
            bool gravou = false;
            modal.On(QStringLiteral("TF_Nota_Entrada_Frete_Novo"), [&](TForm& tela) {
                auto& fr = static_cast<TF_Nota_Entrada_Frete_Novo&>(tela);
                Digita(fr.DBEdit1, QLatin1String(fornecedor));
                Digita(fr.DBEdit2, QLatin1String(numero));
                fr.B_Grava->Click();
                gravou = true;
                return mrOk;
            });
            AbreFrete(d);
            F_Nota_Entrada_Frete_Novo->AlteraRegistro(d.Q_Frete_Nota);
            EXPECT_TRUE(gravou);
            // The typed number is no longer that of the linked invoice, yet the key in the link is
            // still 7101.
            EXPECT_EQ(Links(), QStringLiteral("7101"));
        }
    });
}

// ---- purchase-order link ----------------------------------------------------------------------

namespace {
// Builds the orders an invoice of supplier 501 may or may not be linked to. A link is typed by the
// order's document number, such as '123', but stored by year and order number, here 2026 and 1, so
// expected texts use one or the other depending on where they are read.
class OrdemCompraNota : public SubDialogosNotaEntrada {
protected:
    void SetUp() override
    {
        SubDialogosNotaEntrada::SetUp();
        // Supplier 511 shares supplier 501's head office; 502 is another firm.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET CGC_MATRIZ = NULL"));
        // The other suppliers' head offices have just been cleared, so the group consists of
        // nothing but what this row declares.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, CGC_MATRIZ, UF) "
                                    "VALUES (511, 'COOPERVALE FILIAL', '11222333000262', '11222333000181', 'SP')"));
        // The material type decides where an item's amount goes on the invoice: 'M' counts as
        // products and 'S' as services.
        for (const auto& [m, tipo] : {std::pair{99801, "M"}, std::pair{99802, "S"}})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, TIPO_MATERIAL) VALUES (%1, 'MAT %1', 'MAT %1', '%2')")
                             .arg(m)
                             .arg(QLatin1String(tipo)));
        // The order's index 5 is worth 2 on the invoice's emission; index 6 is worth 0.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, MASCARA) VALUES (5, 'DOLAR', '0.00')"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, MASCARA) VALUES (6, 'INDICE ZERO', '0.00')"));
        // Each index has this single value, dated well before the invoice, and it still applies on
        // the emission date. Order 1 of 500 is therefore worth 500 x 2 = 1000.
        demo.Executa(QStringLiteral("INSERT INTO NF_INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (5, TO_DATE('2020-01-01', 'YYYY-MM-DD'), 2)"));
        // A value of zero must not wipe out the order: order 2 is expected to keep its plain 150
        // instead of becoming 150 x 0.
        demo.Executa(QStringLiteral("INSERT INTO NF_INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (6, TO_DATE('2020-01-01', 'YYYY-MM-DD'), 0)"));
        // Lets company 1 count the orders' discounts on the invoice; the test of the invoice's
        // values switches it off for one case.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, CONSIDERA_DESC_OC_NE) VALUES (1, 1)"));
        // `indice` and `baixa` are pasted into the insert as SQL text, not as quoted strings, so
        // "NULL" and "SYSDATE" reach the database as a null and the current date.
        struct Ordem {
            int numero;
            const char* documento;
            int fornecedor, empresa;
            const char* indice;
            double total, desconto, ipi, acrescimo;
            const char* baixa;
        };
        // Each total equals the sum of the items inserted below: order 1 is 3 x 100 + 2 x 100 =
        // 500 and order 6 is 30 + 30 = 60. Change both together.
        const Ordem ordens[] = {{1, "123", 501, 1, "5", 500, 50, 10, 20, "NULL"},   {2, "124", 511, 1, "6", 150, 0, 0, 0, "NULL"},
                                {3, "125", 502, 1, "NULL", 90, 0, 0, 0, "NULL"}, {4, "126", 501, 2, "NULL", 90, 0, 0, 0, "NULL"},
                                {5, "127", 501, 1, "NULL", 90, 0, 0, 0, "NULL"}, {6, "128", 501, 1, "NULL", 60, 0, 0, 0, "NULL"},
                                {7, "129", 501, 1, "NULL", 90, 0, 0, 0, "SYSDATE"}, {8, "130", 501, 1, "NULL", 400, 0, 0, 0, "NULL"}};
        // The insert lists the company before the supplier, while the struct holds them the other
        // way round, so the order of the arg calls matters.
        for (const Ordem& o : ordens)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, "
                                        "CODIGO_FORNECEDOR, DATA_EMISSAO, VALOR_TOTAL, CODIGO_INDICE, ENVIADA, DATA_BAIXA, APROVADO, VALOR_DESCONTOS, IPI, "
                                        "VALOR_ACRESCIMOS) VALUES (2026, %1, '%2', %3, %4, SYSDATE - 30, %5, %6, 1, %7, 'S', %8, %9, %10)")
                             .arg(o.numero)
                             .arg(QLatin1String(o.documento))
                             .arg(o.empresa)
                             .arg(o.fornecedor)
                             .arg(o.total)
                             .arg(QLatin1String(o.indice))
                             .arg(QLatin1String(o.baixa))
                             .arg(o.desconto)
                             .arg(o.ipi)
                             .arg(o.acrescimo));
        // Items: order 1 goods 300 and services 200; 2 services 150; 6 one good and one of a
        // material that does not exist; 8 goods 400; the others one good each.
        struct Item {
            int id, ordem, material;
            double quantidade, unitario;
        };
        // The second item of order 6 names a material that was never inserted. It comes after a
        // valid one on purpose, so that generating the items fails halfway.
        const Item itens[] = {{1, 1, 99801, 3, 100}, {2, 1, 99802, 2, 100}, {3, 2, 99802, 1, 150}, {4, 3, 99801, 1, 90},
                              {5, 4, 99801, 1, 90},  {6, 5, 99801, 1, 90},  {7, 6, 99801, 1, 30}, {8, 6, 99899, 1, 30},
                              {9, 7, 99801, 1, 90},  {10, 8, 99801, 4, 100}};
        // The received quantity is 0 for each item, so the orders are still wholly pending and the
        // look-up's pending value equals their value.
        for (const Item& i : itens)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, "
                                        "QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (%1, 2026, %2, %3, %4, 0, %5, %6, 1)")
                             .arg(i.id)
                             .arg(i.ordem)
                             .arg(i.material)
                             .arg(i.quantidade)
                             .arg(i.unitario)
                             .arg(i.quantidade * i.unitario));
        // Order 5 is delivered with invoice 7102, which is not closed.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (7102, 2026, 5)"));
        // With the demo's own items gone, whatever Itens() finds on invoice 7101 was generated by
        // the test.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        Localiza();
    }
    // Reopens the invoice's link list, which also brings in links that a test inserted or deleted
    // by SQL.
    static void AbreLinks(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        d.Q_Ordem_Compra_Entregue.Close();
        d.Q_Ordem_Compra_Entregue.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(7101);
        d.Q_Ordem_Compra_Entregue.Open();
    }
    // Lists order numbers, not documents: the link typed as '123' appears as "1".
    QString Links() { return Um(QStringLiteral("SELECT NUMERO_ORDEM_COMPRA FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY 1")); }
    // One entry per item, as material x quantity; order 1 gives "99801x3,99802x2".
    QString Itens() { return Um(QStringLiteral("SELECT CODIGO_MATERIAL || 'x' || QUANTIDADE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY 1")); }
    // Reads the five header values from the open dataset and not from the table, so it sees what a
    // dialog has just filled in and nobody has saved yet. The order is products, services, IPI,
    // discounts, expenses.
    QString Valores()
    {
        QStringList r;
        for (const char* c : {"TOTAL_PRODUTOS", "VALOR_SERVICO", "VALOR_IPI", "DESCONTOS", "DESPESAS_ACESSORIAS"}) r << QString::number(Campo(c).AsFloat());
        return r.join(QLatin1Char('/'));
    }
    // A new link typed in the dialog; `passos` presses its buttons.
    void NovoLink(TF_Nota_Entrada_Detalhe_Novo& d, const QString& documento, const std::function<void(TF_Nota_Entrada_Detalhe_Ordem_Novo&)>& passos)
    {
        // The handler closes the dialog with whatever result its buttons set. A result of mrNone
        // means that it wanted to stay open, as after a refused save, and is turned into mrCancel
        // so that the test does not hang there.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Ordem_Novo"), [&](TForm& tela) {
            auto& o = static_cast<TF_Nota_Entrada_Detalhe_Ordem_Novo&>(tela);
            Digita(o.DBEdit1, documento);
            passos(o);
            return o.ModalResult() == mrNone ? mrCancel : o.ModalResult();
        });
        AbreLinks(d);
        F_Nota_Entrada_Detalhe_Ordem_Novo->NovoRegistro(d.Q_Ordem_Compra_Entregue);
    }
};
} // namespace

TEST_F(OrdemCompraNota, TheLookUpListsTheOpenOrdersOfTheGroupAndCompanyAndF3OpensIt)
{
    // The look-up lists the open orders of the group and company not delivered with an open invoice.
    QStringList oferecidas;
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Notes document, value and pending value of each order offered and then picks 123, so one
        // opening of the search checks both the filter and the effect of the choice.
        modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            // The statement is taken from the search itself, so what gets checked is the text the
            // dialog really built.
            EXPECT_EQ(demo.Conexao->Check(pesquisa.Query->SQL.Text()), QStringList());
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                oferecidas << pesquisa.Query->FieldByName(QStringLiteral("Documento")).AsString() + QLatin1Char('=') +
                                  pesquisa.Query->FieldByName(QStringLiteral("Valor")).AsString() + QLatin1Char('/') +
                                  pesquisa.Query->FieldByName(QStringLiteral("Vr.Pendente")).AsString();
            EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Documento"), Variant(QStringLiteral("123")), {}));
            return mrOk;
        });
        // The document is left empty: leaving the field blank raises no refusal, and the order is
        // then brought in by the look-up.
        NovoLink(d, QString(), [&](TF_Nota_Entrada_Detalhe_Ordem_Novo& o) {
            // The key goes into a variable because the handler takes it by reference.
            Word f3 = VK_F3;
            o.DBEdit1KeyDown(o.DBEdit1, f3, {});
            // The document 123 chosen in the search arrives in the row as the order's number, 1.
            EXPECT_EQ(o.MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).AsFloat(), 1);
            EXPECT_EQ(o.Edit4->Caption(), QStringLiteral("1.000,00")) << "500 at index 2";
            Foto(o, "nota_entrada_ordem_compra.png");
        });
    });
    oferecidas.sort();
    // 123 at index 2, 124 of the branch at index 0 (its plain value), 128 and 130 without index;
    // not 125 (another firm), 126 (another company), 127 (delivered with an open invoice), 129 (closed).
    EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("123=1000/1000"), QStringLiteral("124=150/150"), QStringLiteral("128=60/60"),
                                       QStringLiteral("130=400/400")}));
}

// Typing is more lenient than the look-up: 126 and 127 are not offered there but are accepted
// here. Still refused are an order of another firm (125), a closed one (129) and an unknown number
// (999).
TEST_F(OrdemCompraNota, ATypedNumberIsTrimmedAndMustBeAnOpenOrderOfTheGroupOfAnyCompany)
{
    // 126 is of another company and 127 linked to an open invoice: both accepted when typed.
    struct Caso {
        const char* digitado;
        double ordem; // 0: refused
        const char* valor;
    };
    // The surrounding blanks of " 123 " must go before the search, and its value is shown
    // converted, 500 x 2. Order 124 has the zero index and shows its plain 150.
    const Caso casos[] = {{" 123 ", 1, "1.000,00"}, {"124", 2, "150,00"}, {"127", 5, "90,00"}, {"130", 8, "400,00"},
                          {"126", 4, "90,00"},    {"125", 0, ""},       {"129", 0, ""},      {"999", 0, ""}};
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.digitado);
            modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Ordem_Novo"), [&](TForm& tela) {
                auto& o = static_cast<TF_Nota_Entrada_Detalhe_Ordem_Novo&>(tela);
                // Text and exit are kept apart so that the refused cases can expect the exception
                // from the exit alone.
                o.DBEdit1->Text(QLatin1String(c.digitado));
                if (c.ordem == 0) {
                    dialogs.Expect(QStringLiteral("Ordem de Compra não cadastrada ou já baixada!"));
                    EXPECT_THROW(o.DBEdit1->DoExit(), EAbort);
                    // The refused number is cleared from the row, so the save that follows really
                    // meets a link without an order.
                    EXPECT_TRUE(o.MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM")).IsNull());
                    // Saving without an order is refused and the dialog stays.
                    dialogs.Expect(QStringLiteral("Ordem de Compra inválida!"));
                    // This refusal shows its message and returns without raising, so what tells it
                    // apart from a successful save is the modal result, still mrNone.
                    o.B_Grava->Click();
                    EXPECT_EQ(o.ModalResult(), mrNone);
                } else {
                    o.DBEdit1->DoExit();
                    EXPECT_EQ(o.MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).AsFloat(), c.ordem);
                    EXPECT_EQ(o.MainTable->FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).AsFloat(), 2026);
                    EXPECT_EQ(o.Edit4->Caption(), QLatin1String(c.valor));
                    EXPECT_FALSE(o.Edit1->Caption().isEmpty());
                }
                return mrCancel;
            });
            AbreLinks(d);
            F_Nota_Entrada_Detalhe_Ordem_Novo->NovoRegistro(d.Q_Ordem_Compra_Entregue);
        }
    });
    // Each case was cancelled, so accepting a typed order stores nothing by itself.
    EXPECT_EQ(Links(), QString());
}

// atualizaDados adds up the orders linked to the invoice and writes the sums into the header. The
// test inserts the links by SQL and calls the method directly, which keeps the saving and the
// generation of items out of the picture.
TEST_F(OrdemCompraNota, TheInvoicesValuesComeFromAllItsOrders)
{
    struct Caso {
        const char* nome;
        QStringList ordens;
        int considera;
        QString valores; // products/services/IPI/discounts/expenses
    };
    // Order 1 brings 300 of goods, 200 of services, IPI 10, discount 50 and expenses 20. Order 8
    // has goods of 400 and neither discount nor expense, so the header keeps its own 7 and 8;
    // order 2 has services only and overwrites them with zeros. Orders 1 and 8 together give 300 +
    // 400 = 700 of products.
    const Caso casos[] = {
        {"goods and services", {QStringLiteral("1")}, 1, QStringLiteral("300/200/10/50/20")},
        {"discounts only when the company counts them", {QStringLiteral("1")}, 0, QStringLiteral("300/200/10/0/20")},
        {"goods without discount or expense keep the invoice's", {QStringLiteral("8")}, 1, QStringLiteral("400/0/0/7/8")},
        {"services only copy even zeros", {QStringLiteral("2")}, 1, QStringLiteral("0/150/0/0/0")},
        {"two orders add up", {QStringLiteral("1"), QStringLiteral("8")}, 1, QStringLiteral("700/200/10/50/20")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The links of the case before are removed, otherwise its orders would be added into this
        // one's sums.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        for (const QString& o : c.ordens)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) "
                                        "VALUES (7101, 2026, %1)").arg(o));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.PARAMETRO_MATERIAIS SET CONSIDERA_DESC_OC_NE = %1").arg(c.considera));
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Field values can be set only while the dataset is being edited, so it is put into
            // that state if the window has not done so.
            if (!EmEdicao(d.MainTable)) d.MainTable->Edit();
            // 7 and 8 occur in none of the orders, so finding them afterwards means that the
            // header's value was kept and not copied.
            Campo("DESCONTOS").AsFloat(7);
            Campo("DESPESAS_ACESSORIAS").AsFloat(8);
            AbreLinks(d);
            // NovoRegistro and AlteraRegistro are bypassed here, so the dialog has to be told by
            // hand which dataset holds the links.
            F_Nota_Entrada_Detalhe_Ordem_Novo->MainTable = &d.Q_Ordem_Compra_Entregue;
            F_Nota_Entrada_Detalhe_Ordem_Novo->atualizaDados();
            EXPECT_EQ(Valores(), c.valores);
        });
    }
}

// Generating needs both the window's switch and a visible items tab. With either one missing the
// link is still stored, but no item is written and the header's values stay as they were.
TEST_F(OrdemCompraNota, SavingGeneratesTheOrdersItemsOnlyWhereTheWindowGeneratesThem)
{
    struct Caso {
        const char* nome;
        int gerar;
        bool abaItens;
        QString itens;
    };
    const Caso casos[] = {{"switch and tab on", 1, true, QStringLiteral("99801x3,99802x2")},
                          {"switch off", 0, true, QString()},
                          {"items tab hidden", 1, false, QString()}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share the database, so the link and the items of the previous one are cleared
        // before the same order is linked again.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.GERAR_ITEM_ENTRADA = c.gerar;
            d.TabSheetItens->TabVisible(c.abaItens);
            // Taken before the link is saved, for comparison in the two cases where the header
            // must not change.
            const QString antes = Valores();
            NovoLink(d, QStringLiteral("123"), [](TF_Nota_Entrada_Detalhe_Ordem_Novo& o) { o.B_Grava->Click(); });
            EXPECT_EQ(Links(), QStringLiteral("1")) << "the link is stored either way";
            EXPECT_EQ(Itens(), c.itens);
            EXPECT_EQ(Valores(), c.itens.isEmpty() ? antes : QStringLiteral("300/200/10/50/20"));
            if (!c.itens.isEmpty()) EXPECT_EQ(d.Q_Item_Entrada.RecordCount(), 2) << "the window's items are reopened";
        });
    }
}

// The link is saved before its order generates the items; a save that fails does not keep
// the order from generating them.
TEST_F(OrdemCompraNota, ASaveOfTheLinkThatFailsDoesNotStopTheGeneration)
{
    // The order of work inside the save is what matters here: the link is posted first, its
    // failure is held back while the items are generated, and the dialog's own save then meets the
    // same failure and lets it out.
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.GERAR_ITEM_ENTRADA = 1;
        d.TabSheetItens->TabVisible(true);
        // The window's own check before the post is kept, called first inside the replacement, and
        // put back once the click has failed.
        const auto antes = d.Q_Ordem_Compra_Entregue.BeforePost;
        d.Q_Ordem_Compra_Entregue.BeforePost = [&](TDataSet* ds) {
            if (antes) antes(ds);
            throw EDatabaseError(QStringLiteral("ORA-00001: unique constraint violated"));
        };
        NovoLink(d, QStringLiteral("123"), [&](TF_Nota_Entrada_Detalhe_Ordem_Novo& o) {
            // The dialog's own save-and-close then fails as the link's did.
            EXPECT_THROW(o.B_Grava->Click(), EDatabaseError);
            d.Q_Ordem_Compra_Entregue.BeforePost = antes;
            // The row that could not be saved is still being edited; cancelling it keeps the
            // closing of the dialog from meeting it again.
            if (EmEdicao(o.MainTable)) o.MainTable->Cancel();
        });
        EXPECT_EQ(Links(), QString()) << "the link was not stored";
        // Items exist although no link does, which is the point of the test: both items of order 1
        // were generated.
        EXPECT_EQ(Itens(), QStringLiteral("99801x3,99802x2"));
    });
}

// Uses order 128, whose first item is valid and whose second names a missing material. The failure
// must undo the item already written, end the transaction and leave the dialog open.
TEST_F(OrdemCompraNota, AFailingGenerationRollsBackItsItemsAndKeepsTheDialogOpen)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.GERAR_ITEM_ENTRADA = 1;
        d.TabSheetItens->TabVisible(true);
        NovoLink(d, QStringLiteral("128"), [&](TF_Nota_Entrada_Detalhe_Ordem_Novo& o) {
            EXPECT_THROW(o.B_Grava->Click(), EDatabaseError);
            EXPECT_EQ(o.ModalResult(), mrNone);
            // A transaction left open here would carry over into whatever the window does next.
            EXPECT_FALSE(d.Q_Item_Entrada.Database().InTransaction());
        });
        EXPECT_EQ(Itens(), QString()) << "the first item written is rolled back with the failing one";
    });
}

// The button that saves and starts another link generates the items on its own, without asking the
// window's switch. Both settings must therefore give the same link, the same items and the same
// products total.
TEST_F(OrdemCompraNota, NovoGeneratesTheSavedLinksItemsWhateverTheWindowsSwitch)
{
    for (int gerar : {0, 1}) {
        SCOPED_TRACE(gerar);
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.GERAR_ITEM_ENTRADA = gerar;
            d.TabSheetItens->TabVisible(true);
            NovoLink(d, QStringLiteral("130"), [&](TF_Nota_Entrada_Detalhe_Ordem_Novo& o) {
                // The click does not set a modal result, so NovoLink cancels the dialog
                // afterwards. That drops the empty new row, while the link saved by the click
                // remains.
                o.B_Novo->Click();
                EXPECT_EQ(o.MainTable->State(), dsInsert) << "a new row waits for the next order";
                EXPECT_TRUE(o.MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM")).IsNull());
            });
            EXPECT_EQ(Links(), QStringLiteral("8"));
            // Order 8 has a single item, 4 of material 99801 at 100, hence the total of 400 below.
            EXPECT_EQ(Itens(), QStringLiteral("99801x4"));
            EXPECT_EQ(Campo("TOTAL_PRODUTOS").AsFloat(), 400) << "the values come from the orders either way";
        });
    }
}

// ---- cost distribution ------------------------------------------------------------------------

namespace {
// Sets up commitments, accounts and cost objects so that both ways of keeping accounts can be
// tried: the unified chart, where the commitment is itself an account number, and separate
// commitments, where a link table proposes the account.
class DistribuicaoCustoNota : public SubDialogosNotaEntrada {
protected:
    void SetUp() override
    {
        SubDialogosNotaEntrada::SetUp();
        // The session's user has cost objects 61, 62 and 63 (inactive); 64 is another's.
        const QString usuario = demo.Valores(QStringLiteral("SELECT USER FROM DUAL")).value(0);
        // The user name is read from the connection, so the cost objects given to this employee
        // count as the session user's whoever the demo connects as.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (991, 'USUARIO DA SESSAO', '%1')").arg(usuario));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (992, 'OUTRO USUARIO', 'OUTRO')"));
        for (const auto& [codigo, descricao, ativo, funcionario] : {std::tuple{61, "EXPEDICAO", 1, 991}, std::tuple{62, "ABATE", 1, 991},
                                                                   std::tuple{63, "DESATIVADO", 0, 991}, std::tuple{64, "DE OUTRO", 1, 992}}) {
            demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (%1, '%2', %3)")
                             .arg(codigo)
                             .arg(QLatin1String(descricao))
                             .arg(ativo));
            demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (%1, %2)")
                             .arg(codigo)
                             .arg(funcionario));
        }
        // Commitments of the expense group 2 that are accounts of company 1: 4101 with one cost
        // object, 4102 with two, 4103 without cost centre; 4104 is inactive.
        for (const auto& [codigo, descricao, ativo] : {std::tuple{4101, "FRETES", 1}, std::tuple{4102, "MANUTENCAO", 1}, std::tuple{4103, "TAXAS", 1},
                                                       std::tuple{4104, "DESATIVADA", 0}})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, ATIVO, TIPO_EMPENHO_FINANCEIRO) "
                                        "VALUES (%1, '%2', 2, %3, 1)")
                             .arg(codigo)
                             .arg(QLatin1String(descricao))
                             .arg(ativo));
        // CONTA repeats the commitment's number, which is how the two meet under the unified
        // chart: commitment 4101 is account 9101. Commitment 16 is not inserted here but gets an
        // account as well.
        for (const auto& [id, conta, centro] : {std::tuple{9101, 4101, 1}, std::tuple{9102, 4102, 1}, std::tuple{9103, 4103, 0}, std::tuple{9104, 4104, 1},
                                                std::tuple{9116, 16, 1}})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, POSSUI_CENTRO_CUSTO, ATIVA, "
                                        "DESCRICAO, CLASSIFICACAO) VALUES (%1, 1, %2, %3, 1, 'CONTA %2', '3.1.%2')")
                             .arg(id)
                             .arg(conta)
                             .arg(centro));
        // Account 9102 has three cost objects, but 63 is inactive, so two remain to choose from.
        // Account 9101 has just one, which is what allows the dialog to fill it in by itself.
        for (const auto& [conta, objeto] : {std::pair{9101, 61}, std::pair{9102, 61}, std::pair{9102, 62}, std::pair{9102, 63}})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (%1, %2)")
                             .arg(conta)
                             .arg(objeto));
        // With separate commitments, 16 takes cost object 61 in company 1 on account 9101; 4102
        // takes the other user's 64 only.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL) VALUES (16, 1, 61, 9101)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL) VALUES (4102, 1, 64, 9102)"));
        // The invoice's one line: 100,00 on 4102 and cost object 62.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, "
                                    "CODIGO_CONTA_CONTABIL, VALOR, ORIGEM) VALUES (99901, 7101, 62, 4102, 9102, 100, 'M')"));
        // The unified chart is the default of this fixture; the test of separate commitments
        // switches it off before it opens the window.
        Unificado(true);
    }
    void Unificado(bool sim) { demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET PLANO_CONTAS_UNIFICADO = %1").arg(sim ? 1 : 0)); }
    // Opens the lines together with their total, because the window works with both.
    static void AbreCusto(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        d.Q_DistribuicaoCusto.Close();
        d.Q_DistribuicaoCusto.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(7101);
        d.Q_DistribuicaoCusto.Open();
        d.Q_Total_Custo.Close();
        d.Q_Total_Custo.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(7101);
        d.Q_Total_Custo.Open();
    }
    // The line opened for change as the window opens it; `passos` runs in the dialog.
    void NaLinha(TF_Nota_Entrada_Detalhe_Novo& d, const std::function<void(TF_Nota_Entrada_Detalhe_Custo_Novo&)>& passos)
    {
        // The handler returns mrCancel even after a save. What the dialog's save button stored
        // stays stored, and anything else typed in the line is dropped.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Custo_Novo"), [&](TForm& tela) {
            passos(static_cast<TF_Nota_Entrada_Detalhe_Custo_Novo&>(tela));
            return mrCancel;
        });
        AbreCusto(d);
        // The dialog is a shared form object, so a flag left from an earlier opening would still
        // be set; it is put to a known state before the line opens.
        F_Nota_Entrada_Detalhe_Custo_Novo->vchecaFormShow = false;
        F_Nota_Entrada_Detalhe_Custo_Novo->AlteraRegistro(d.Q_DistribuicaoCusto);
    }
    static TField& Linha(TF_Nota_Entrada_Detalhe_Custo_Novo& c, const char* campo) { return c.MainTable->FieldByName(QLatin1String(campo)); }
    // Locked means both the search button disabled and the edit read-only. With just one of them
    // closed this answers false, so a test that expects "free" does not prove that both are open.
    static bool Travado(TF_Nota_Entrada_Detalhe_Custo_Novo& c) { return !c.b_objeto_custo->Enabled() && c.DBEdit1->ReadOnly(); }
};
} // namespace

TEST_F(DistribuicaoCustoNota, TheScreensQueriesPrepareAndTheReferencesNarrowTheCommitments)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        NaLinha(d, [&](TF_Nota_Entrada_Detalhe_Custo_Novo& c) {
            for (const TQuery* q : {&c.Q_ConsultaConta, &c.Q_ContaContabil, &c.Q_ConsultaContaReferenciada})
                EXPECT_EQ(demo.Conexao->Check(q->SQL.Text()), QStringList()) << q->Name().toStdString();
            // The dialog keeps a copy of the commitment statement beside the query; both must stay
            // the same text apart from white space.
            EXPECT_EQ(c.v_ConsultaConta.simplified(), c.Q_ConsultaConta.SQL.Text().simplified());
        });
    });
    // Invoice 7101 refers to 7102, whose distribution uses account 9101 (4101): under the
    // unified chart only that commitment is offered; referring to an outgoing invoice, only the
    // stock-expense account of an item's material group (4103).
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_CONTA_CONTABIL, VALOR) "
                                "VALUES (99902, 7102, 9101, 10)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_GRUPO) VALUES (99801, 'M', 'M', 7)"));
    // One item must remain, and through it one account is reached: item 99811 has material 99801,
    // whose group 7 has stock-expense account 9103, which is CONTA 4103.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE) VALUES (99811, 7101, 99801, 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.GRUPO_CONTA_CONTABIL (CODIGO_GRUPO, CODIGO_EMPRESA, CONTA_DESPESA_ESTOQUE) VALUES (7, 1, 9103)"));
    // `valor` is what the package function answers for the invoice: 0 without a reference, 1 when
    // it refers to an incoming invoice and 2 when it refers to an outgoing one. The same number
    // then selects the statement that lists the commitments.
    const struct {
        const char* referencia;
        double valor;
        QString empenhos;
    } casos[] = {{"", 0, QStringLiteral("16,4101,4102,4103")}, {"E", 1, QStringLiteral("4101")}, {"S", 2, QStringLiteral("4103")}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.referencia);
        // Each case starts without references, since a leftover one would change the function's
        // answer.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS"));
        if (QLatin1String(k.referencia) == QLatin1String("E"))
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (SEQUENCIAL_NOTA_ENTRADA, TIPO, NOTA_ENTRADA_RELACIONADA) VALUES (7101, 'E', 7102)"));
        if (QLatin1String(k.referencia) == QLatin1String("S"))
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (SEQUENCIAL_NOTA_ENTRADA, TIPO, NOTA_SAIDA_RELACIONADA) VALUES (7101, 'S', 5)"));
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NORVA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(7101) FROM DUAL")).value(0), QString::number(k.valor));
        const QString sql = NotaEntradaCustoSQL::EmpenhosUnificado(k.valor, false);
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList());
        QStringList empenhos;
        // The statement without a reference is given just the company; the narrowed ones also need
        // the invoice's key to find what it refers to.
        auto q = Consulta(sql, k.valor == 0 ? TListaValoresSql{{QStringLiteral("codigo_empresa"), Variant(1.0)}}
                                            : TListaValoresSql{{QStringLiteral("codigo_empresa"), Variant(1.0)}, {QStringLiteral("sequencial_nota_entrada"), Variant(7101.0)}});
        for (q->First(); !q->Eof(); q->Next()) empenhos << q->FieldByName(QStringLiteral("Conta Contábil")).AsString();
        empenhos.sort();
        EXPECT_EQ(empenhos.join(QLatin1Char(',')), k.empenhos);
        // The remaining variants are prepared and not run, so a broken text shows up here even
        // though its rows are not compared.
        for (const QString& outro : {NotaEntradaCustoSQL::EmpenhosUnificado(k.valor, true), NotaEntradaCustoSQL::PesquisaConta(k.valor)})
            EXPECT_EQ(demo.Conexao->Check(outro), QStringList()) << outro.toStdString();
    }
    // Covers the separate-commitment, account and cost-object statements and those of the
    // other-taxes dialog; the boolean arguments produce different texts, so several combinations
    // are tried.
    for (const QString& sql : {NotaEntradaCustoSQL::EmpenhosSeparado(false), NotaEntradaCustoSQL::EmpenhosSeparado(true), NotaEntradaCustoSQL::Conta(),
                               NotaEntradaCustoSQL::ObjetosCusto(true, true, true), NotaEntradaCustoSQL::ObjetosCusto(true, false, false),
                               NotaEntradaCustoSQL::ObjetosCusto(false, false, true), NotaEntradaCustoSQL::ObjetosCusto(false, false, false),
                               NotaEntradaOutraTributacaoSQL::PesquisaTipoImposto(), NotaEntradaOutraTributacaoSQL::TipoImposto(),
                               NotaEntradaOutraTributacaoSQL::PesquisaCodigoRetencao(), NotaEntradaOutraTributacaoSQL::CodigoRetencao()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

TEST_F(DistribuicaoCustoNota, TheUnifiedAccountRulesAsADecisionTable)
{
    // `mudou` says whether the commitment counts as changed since the field was entered, and
    // `situacao` is the invoice's status. An empty cost object reads as 0, because a null field
    // gives 0 as a number.
    struct Caso {
        const char* nome;
        double empenho;
        bool mudou;
        const char* situacao;
        double objeto;      // the line's cost object afterwards (0: none)
        double conta;       // the line's CONTA afterwards
        bool travado;
    };
    // The line holds 4102 / 62 / 4102 and its cost object is free before each case.
    const Caso casos[] = {
        {"one cost object of a changed commitment is filled in and locked", 4101, true, "A", 61, 4101, true},
        {"an unchanged commitment keeps the stored cost object, locked", 4101, false, "A", 62, 4102, true},
        {"several cost objects leave it free", 4102, true, "A", 62, 4102, false},
        {"no cost centre clears and locks", 4103, true, "A", 0, 4103, true},
        {"no account at all clears and locks", 9999, true, "A", 0, 9999, true},
        {"an unchanged line without cost centre keeps its cost object, locked", 4103, false, "A", 62, 4102, true},
        {"a closed invoice changes nothing", 4103, true, "F", 62, 4102, false},
        {"a denied invoice changes nothing", 4101, true, "R", 62, 4102, false},
    };
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // NaLinha reopens the stored line and cancels it each time, so what one case did to the
        // line does not reach the next.
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.nome);
            NaLinha(d, [&](TF_Nota_Entrada_Detalhe_Custo_Novo& c) {
                ASSERT_EQ(c.plano_contas_unificado, 1);
                ASSERT_EQ(c.MainTable->State(), dsEdit);
                // Opened on purpose before the call: a lock found afterwards was then put on by
                // the method under test and not left by the form's opening.
                c.b_objeto_custo->Enabled(true);
                c.DBEdit1->ReadOnly(false);
                Campo("SITUACAO").AsString(QLatin1String(k.situacao));
                Linha(c, "CODIGO_EMPENHO").AsFloat(k.empenho);
                // The method detects a change by comparing these two. For an unchanged case both
                // are 4102, even though another commitment is passed in, and the line must then
                // keep its cost object 62 and its account.
                c.old_conta = 4102;
                c.new_conta = k.mudou ? k.empenho : 4102;
                c.verifica_conta_contabil(k.empenho);
                EXPECT_EQ(Linha(c, "CODIGO_OBJETO_CUSTO").AsFloat(), k.objeto);
                EXPECT_EQ(Linha(c, "CONTA").AsFloat(), k.conta);
                EXPECT_EQ(Travado(c), k.travado);
                if (k.objeto == 61) EXPECT_EQ(Linha(c, "DESCRICAO_OBJETO_CUSTO").AsString(), QStringLiteral("EXPEDICAO"));
                // The status goes back to open, so the window and the next case do not meet a
                // closed or denied invoice.
                Campo("SITUACAO").AsString(QStringLiteral("A"));
            });
        }
    });
}

// Goes through one line the way a user might: a refused commitment, one that fixes its cost
// object, one that leaves it free, two refused cost objects, and finally a save with 4102, cost
// object 62 and the value 250.
TEST_F(DistribuicaoCustoNota, UnifiedExitsDescribeOrRefuseAndALineIsStored)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        NaLinha(d, [&](TF_Nota_Entrada_Detalhe_Custo_Novo& c) {
            EXPECT_EQ(c.L_Empenho->Caption(), QStringLiteral("Conta Contábil"));
            EXPECT_FALSE(c.PanelConta->Visible());
            EXPECT_FALSE(Travado(c)) << "4102 has two cost objects";
            // A commitment that is no active financial account of the company: refused, the focus kept.
            c.DBEdit2Enter(c.DBEdit2);
            dialogs.Expect(QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo "
                                          "financeiro! Verifique o cadastro de Conta Contábil!"));
            // The focus is moved elsewhere first, so finding it back on the commitment afterwards
            // shows that the refusal put it there.
            c.DBEdit1->SetFocus();
            c.DBEdit2->Text(QStringLiteral("4104"));
            EXPECT_THROW(c.DBEdit2->DoExit(), EAbort);
            EXPECT_EQ(c.ActiveControl(), c.DBEdit2) << "the refused field keeps the focus";
            // A commitment with one cost object takes it.
            c.DBEdit2->Text(QStringLiteral("4101"));
            c.DBEdit2->DoExit();
            // 4101 leads to account 9101 and its single cost object 61, so the exit fills in
            // description, cost object and account and then locks the cost object.
            EXPECT_EQ(Linha(c, "DESCRICAO_EMPENHO").AsString(), QStringLiteral("FRETES"));
            EXPECT_EQ(Linha(c, "CODIGO_OBJETO_CUSTO").AsFloat(), 61);
            EXPECT_EQ(Linha(c, "CONTA").AsFloat(), 4101);
            EXPECT_TRUE(Travado(c));
            // Back to 4102: the cost object is free among the account's two.
            c.DBEdit2Enter(c.DBEdit2);
            // The refusals that follow need a free cost object, which 4102 allows because its
            // account has more than one in use.
            c.DBEdit2->Text(QStringLiteral("4102"));
            c.DBEdit2->DoExit();
            EXPECT_FALSE(Travado(c));
            dialogs.Expect(QStringLiteral("Objeto de Custo não esta Ativo!!"));
            // 63 belongs to the user and to the account but is inactive, whereas 64 is active and
            // belongs to another user; the two get different messages.
            c.DBEdit1->Text(QStringLiteral("63"));
            EXPECT_THROW(c.DBEdit1->DoExit(), EAbort);
            dialogs.Expect(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"));
            c.DBEdit1->Text(QStringLiteral("64"));
            EXPECT_THROW(c.DBEdit1->DoExit(), EAbort);
            c.DBEdit1->Text(QStringLiteral("62"));
            c.DBEdit1->DoExit();
            EXPECT_EQ(Linha(c, "DESCRICAO_OBJETO_CUSTO").AsString(), QStringLiteral("ABATE"));
            Linha(c, "VALOR").AsFloat(250);
            Foto(c, "nota_entrada_distribuicao_custo.png");
            c.B_Grava->Click();
        });
        EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_EMPENHO || '/' || CODIGO_OBJETO_CUSTO || '/' || VALOR FROM NORVA_MAT.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = 99901")),
                  QStringLiteral("4102/62/250"));
    });
}

TEST_F(DistribuicaoCustoNota, SeparateCommitmentsProposeTheAccountAndRefuseAnotherUsersCommitment)
{
    // Must come before the window opens, because the dialog is expected to show the other layout
    // as soon as it appears.
    Unificado(false);
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        NaLinha(d, [&](TF_Nota_Entrada_Detalhe_Custo_Novo& c) {
            EXPECT_EQ(c.plano_contas_unificado, 0);
            EXPECT_EQ(c.L_Empenho->Caption(), QStringLiteral("Empenho"));
            EXPECT_TRUE(c.PanelConta->Visible());
            // 4102 is open only to another user's cost object.
            dialogs.Expect(QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um "
                                          "empenho financeiro! Verifique no cadastro de empenho!"));
            c.DBEdit2->Text(QStringLiteral("4102"));
            EXPECT_THROW(c.DBEdit2->DoExit(), EAbort);
            // 16 with cost object 61 proposes the account of its company's link.
            Linha(c, "CODIGO_OBJETO_CUSTO").AsFloat(61);
            // The account comes from the link of commitment, company and cost object: 16 in
            // company 1 with 61 points to account 9101, whose number is 4101. The cost object
            // therefore has to be in the line before this exit.
            c.DBEdit2->Text(QStringLiteral("16"));
            c.DBEdit2->DoExit();
            EXPECT_EQ(Linha(c, "DESCRICAO_EMPENHO").AsString(), QStringLiteral("MATERIAL DE ESCRITORIO"));
            EXPECT_EQ(Linha(c, "CONTA").AsFloat(), 4101);
            EXPECT_EQ(Linha(c, "CODIGO_CONTA_CONTABIL").AsFloat(), 9101);
            EXPECT_EQ(Linha(c, "DESCRICAO_CONTA_CONTABIL").AsString(), QStringLiteral("CONTA 4101"));
            // The same exit proposes it again after the account was typed over.
            Linha(c, "CONTA").AsFloat(4103);
            // The commitment's text has not changed, and the exit still overwrites the typed
            // account 4103 with the proposed 4101.
            c.DBEdit2->DoExit();
            EXPECT_EQ(Linha(c, "CONTA").AsFloat(), 4101);
            // An account the company does not have, or inactive.
            dialogs.Expect(QStringLiteral("Conta contábil não cadastrada ou inativa!"));
            // As with the commitment, the focus is put on another control so that its return can
            // be seen.
            c.DBEdit4->SetFocus();
            c.DBEdit3->Text(QStringLiteral("5555"));
            EXPECT_THROW(c.DBEdit3->DoExit(), EAbort);
            EXPECT_EQ(c.ActiveControl(), c.DBEdit3) << "the refused field keeps the focus";
            // Switched off while the dialog is open; the exit must look the account up again and
            // refuse it, although it was valid a moment ago.
            demo.Executa(QStringLiteral("UPDATE NORVA_FIS.CONTA_CONTABIL SET ATIVA = 0 WHERE CODIGO_CONTA_CONTABIL = 9103"));
            dialogs.Expect(QStringLiteral("Conta contábil não cadastrada ou inativa!"));
            c.DBEdit3->Text(QStringLiteral("4103"));
            EXPECT_THROW(c.DBEdit3->DoExit(), EAbort);
        });
    });
}

// Only the closed status 'F' shuts the dialog's buttons. For 'C' and 'R' the save and new buttons
// stay enabled, and the value's edit and the commitment button are left unchecked.
TEST_F(DistribuicaoCustoNota, AClosedInvoicesLineOpensReadOnlyACancelledOrDeniedOneKeepsItsControls)
{
    for (const char* situacao : {"F", "C", "R", "A"}) {
        SCOPED_TRACE(situacao);
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Set in the open dataset just for this case and put back before the window closes.
            Campo("SITUACAO").AsString(QLatin1String(situacao));
            NaLinha(d, [&](TF_Nota_Entrada_Detalhe_Custo_Novo& c) {
                const bool fechada = QLatin1String(situacao) == QLatin1String("F");
                EXPECT_EQ(c.B_Grava->Enabled(), !fechada);
                EXPECT_EQ(c.B_Novo->Enabled(), !fechada);
                if (fechada || QLatin1String(situacao) == QLatin1String("A")) {
                    EXPECT_EQ(c.DBEdit4->ReadOnly(), fechada);
                    EXPECT_EQ(c.b_empenho->Enabled(), !fechada);
                }
            });
            Campo("SITUACAO").AsString(QStringLiteral("A"));
        });
    }
}

// ---- other taxes and withholdings -------------------------------------------------------------

namespace {
// Supplies tax types that differ in one property each: reported in DIRF, with a fixed rate, open
// to any category or restricted. The dialog's look-up, its exits and the list's save all read
// these properties.
class OutraTributacaoNota : public SubDialogosNotaEntrada {
protected:
    void SetUp() override
    {
        SubDialogosNotaEntrada::SetUp();
        // The last four texts are pasted into the insert as they stand, which is why the 'F'
        // carries its own quotes and a missing value is spelled NULL.
        struct Tipo {
            int codigo;
            const char* nome;
            const char* dirf;
            const char* aliquota; // 'F' and its fixed rate
            const char* fixa;
            const char* todas;
        };
        // A 0 in the last column restricts a type to the categories linked to it below, while 1 or
        // NULL leaves it open. Types 14 and 15 are both restricted, so the links are what tell
        // them apart.
        const Tipo tipos[] = {{3, "PIS", "0", "NULL", "NULL", "NULL"},          {9, "INSS RETIDO", "0", "NULL", "NULL", "NULL"},
                              {12, "CSRF", "1", "'F'", "1.5", "NULL"},           {13, "IRRF", "1", "NULL", "NULL", "1"},
                              {14, "TAXA RESTRITA", "0", "NULL", "NULL", "0"}, {15, "TAXA DA CATEGORIA", "0", "NULL", "NULL", "0"}};
        for (const Tipo& t : tipos) {
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA, INCLUIR_DIRF, TIPO_ALIQUOTA_IMP_RETENCAO, "
                                        "ALIQUOTA_FIXA_IMP_RETENCAO, PERMITIR_TODAS_CATEGORIAS) VALUES (%1, '%2', 1, %3, %4, %5, %6)")
                             .arg(t.codigo)
                             .arg(QLatin1String(t.nome), QLatin1String(t.dirf), QLatin1String(t.aliquota), QLatin1String(t.fixa), QLatin1String(t.todas)));
            // A type must also be linked to the country to count as an entry tax; the test of
            // refused types removes this link for type 3.
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.PAIS_TIPO_IMPOSTO (ID_PAIS, CODIGO_TIPO_IMPOSTO) VALUES (1, %1)").arg(t.codigo));
        }
        // Category 71 is the invoice's, so type 15 is allowed on it, while type 14 is linked to
        // category 72 and must be refused.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA (CODIGO_TIPO_IMPOSTO, SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (15, 71)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA (CODIGO_TIPO_IMPOSTO, SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (14, 72)"));
        // Each retention code is permitted for one tax: 1708 for type 13 and 5952 for type 12.
        // Tests swap them to provoke the refusal.
        for (const auto& [id, codigo, descricao, tipo] : {std::tuple{1, 1708, "SERVICOS PROFISSIONAIS", 13}, std::tuple{2, 5952, "CSRF RETIDA", 12}}) {
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.TIPO_RETENCAO_IRRF (ID_TIPO_RETENCAO_IRRF, CODIGO_RETENCAO, DESCRICAO) VALUES (%1, %2, '%3')")
                             .arg(id)
                             .arg(codigo)
                             .arg(QLatin1String(descricao)));
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.TIPO_IMPOSTO_RET_PERMITIDO (CODIGO_TIPO_IMPOSTO, ID_TIPO_RETENCAO_IRRF) VALUES (%1, %2)").arg(tipo).arg(id));
        }
        // A withholding typed by hand: IRRF 1708 of 15,00 on 1.000,00.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, "
                                    "CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM, ID_TIPO_RETENCAO_IRRF, LIBERADO_IMPOSTO_CREDITADO) "
                                    "VALUES (99891, 7101, 13, 1, 1000, 1.5, 15, 'M', 1, 1)"));
    }
    // Opens the other-taxes list for invoice 7101 as a goods invoice, with the freight parameter
    // at 0. The three parameters are set while the query is closed.
    static void AbreOutras(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        d.Q_Outra_Tributacao.Close();
        d.Q_Outra_Tributacao.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(7101);
        d.Q_Outra_Tributacao.ParamByName(QStringLiteral("codigo_pais")).AsFloat(1058);
        d.Q_Outra_Tributacao.ParamByName(QStringLiteral("frete")).AsFloat(0);
        d.Q_Outra_Tributacao.Open();
    }
    // A new line (or the stored one) in the dialog; `passos` runs in it.
    void NaLinha(TF_Nota_Entrada_Detalhe_Novo& d, bool nova, const std::function<void(TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo&)>& passos)
    {
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"), [&](TForm& tela) {
            passos(static_cast<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo&>(tela));
            return mrCancel;
        });
        AbreOutras(d);
        // A new line starts empty, while the change opens the row the list stands on after
        // opening, which is the withholding stored in SetUp.
        if (nova)
            F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->NovoRegistro(d.Q_Outra_Tributacao);
        else
            F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->AlteraRegistro(d.Q_Outra_Tributacao);
    }
    static TField& Linha(TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& o, const char* campo) { return o.MainTable->FieldByName(QLatin1String(campo)); }
};
} // namespace

TEST_F(OutraTributacaoNota, EveryStatementPreparesAndTheLookUpOffersTheCategorysEntryTypes)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        QStringList oferecidos;
        // Two handlers wait for the same search form and are used in the order they were
        // registered: this one for the tax types, the next for the retention codes. The key
        // presses below must keep that order.
        modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            EXPECT_EQ(demo.Conexao->Check(pesquisa.Query->SQL.Text()), QStringList());
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next()) oferecidos << pesquisa.Query->FieldByName(QStringLiteral("Código")).AsString();
            // Chooses type 13, which is reported in DIRF, so that the retention panel appears and
            // the second look-up can be opened.
            EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Código"), Variant(13.0), {}));
            return mrOk;
        });
        QStringList codigos;
        modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            EXPECT_EQ(demo.Conexao->Check(pesquisa.Query->SQL.Text()), QStringList());
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next()) codigos << pesquisa.Query->FieldByName(QStringLiteral("Código Retenção")).AsString();
            return mrOk;
        });
        NaLinha(d, true, [&](TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& o) {
            Word f3 = VK_F3;
            o.DBEdit4KeyDown(o.DBEdit4, f3, {});
            EXPECT_EQ(Linha(o, "NOME_IMPOSTO").AsString(), QStringLiteral("IRRF"));
            EXPECT_TRUE(o.PanelCodigoRetencao->Visible());
            // A fresh variable, because the first handler was free to change the one it was given.
            Word f3b = VK_F3;
            o.DBEdit5KeyDown(o.DBEdit5, f3b, {});
            EXPECT_EQ(Linha(o, "DESCRICAO_CODIGO_RETENCAO").AsString(), QStringLiteral("SERVICOS PROFISSIONAIS"));
        });
        // PIS is the tax grid's on a goods invoice; 14 is of another category.
        EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("15")}));
        // Just the code permitted for type 13 is offered; 5952 belongs to type 12. The types above
        // are compared without sorting, so the order in which the look-up lists them counts too.
        EXPECT_EQ(codigos, QStringList{QStringLiteral("1708")});
    });
}

// The value is normally derived, 1000 x 12 / 100 = 120. Once the box is checked it can be typed,
// and the test finds out which later changes respect the typed 99 and which throw it away.
TEST_F(OutraTributacaoNota, TwelvePercentOfAThousandIsAHundredAndTwentyAndABaseChangeComputesATypedValueAgain)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        NaLinha(d, true, [&](TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& o) {
            Digita(o.DBEdit4, QStringLiteral("9"));
            EXPECT_FALSE(o.PanelCodigoRetencao->Visible());
            Digita(o.DBEdit1, QStringLiteral("1000"));
            Digita(o.DBEdit2, QStringLiteral("12"));
            EXPECT_DOUBLE_EQ(Linha(o, "IMPOSTO_CREDITADO").AsFloat(), 120);
            // The value typed by hand.
            o.chkLiberadoImposto->Checked(true);
            // Checking the box opens the value's edit and at once sets the flag in the row, so the
            // row itself records that the value was typed.
            EXPECT_FALSE(o.DBEdit3->ReadOnly());
            EXPECT_EQ(Linha(o, "LIBERADO_IMPOSTO_CREDITADO").AsFloat(), 1);
            Digita(o.DBEdit3, QStringLiteral("99"));
            // The same rate is typed again: the exit runs, finds no change and must not put 120
            // back over the 99.
            Digita(o.DBEdit2, QStringLiteral("12"));
            EXPECT_DOUBLE_EQ(Linha(o, "IMPOSTO_CREDITADO").AsFloat(), 99) << "an unchanged rate keeps the typed value";
            // A new base unchecks the box and computes the value again.
            Digita(o.DBEdit1, QStringLiteral("2000"));
            EXPECT_FALSE(o.chkLiberadoImposto->Checked());
            // The flag in the row is cleared together with the box, and the value is 2000 x 12 /
            // 100 = 240.
            EXPECT_EQ(Linha(o, "LIBERADO_IMPOSTO_CREDITADO").AsFloat(), 0);
            EXPECT_TRUE(o.DBEdit3->ReadOnly());
            EXPECT_DOUBLE_EQ(Linha(o, "IMPOSTO_CREDITADO").AsFloat(), 240);
        });
    });
}

// Takes one line through several types in a row, so it also shows that what one type set up, such
// as a locked rate or a retention code, is undone by the next.
TEST_F(OutraTributacaoNota, TheTaxTypeFixesTheRateTakesARetentionCodeOrIsRefused)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        NaLinha(d, true, [&](TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& o) {
            Digita(o.DBEdit1, QStringLiteral("1000"));
            // A fixed retention rate of 1,5 is filled in and locked.
            Digita(o.DBEdit4, QStringLiteral("12"));
            // Type 12 has the fixed rate 1.5, so the rate is filled in and its edit closed without
            // anything being typed there.
            EXPECT_DOUBLE_EQ(Linha(o, "ALIQUOTA").AsFloat(), 1.5);
            EXPECT_FALSE(o.DBEdit2->Enabled());
            EXPECT_DOUBLE_EQ(Linha(o, "IMPOSTO_CREDITADO").AsFloat(), 0) << "the value waits for the base's exit";
            // The same base is typed again: its exit computes 1000 x 1.5 / 100 = 15, which the
            // type's exit had left at 0.
            Digita(o.DBEdit1, QStringLiteral("1000"));
            EXPECT_DOUBLE_EQ(Linha(o, "IMPOSTO_CREDITADO").AsFloat(), 15);
            EXPECT_TRUE(o.PanelCodigoRetencao->Visible());
            // Retention codes: none, one of another tax, the tax's own.
            dialogs.Expect(QStringLiteral("Atenção! Código Retenção não localizado. Por favor verifique."));
            // No retention has code 0, so this is the "not found" refusal; 1708 below exists but
            // is permitted for type 13 alone and gets the other message.
            o.DBEdit5->Text(QStringLiteral("0"));
            EXPECT_THROW(o.DBEdit5->DoExit(), EAbort);
            dialogs.Expect(QStringLiteral("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"));
            o.DBEdit5->Text(QStringLiteral("1708"));
            EXPECT_THROW(o.DBEdit5->DoExit(), EAbort);
            Digita(o.DBEdit5, QStringLiteral("5952"));
            EXPECT_EQ(Linha(o, "DESCRICAO_CODIGO_RETENCAO").AsString(), QStringLiteral("CSRF RETIDA"));
            // A type not reported in DIRF hides and clears the code; the rate is free again.
            Digita(o.DBEdit4, QStringLiteral("9"));
            EXPECT_FALSE(o.PanelCodigoRetencao->Visible());
            // Clearing the field matters as much as hiding the panel, since a hidden code would
            // otherwise be saved with a tax that takes none.
            EXPECT_TRUE(Linha(o, "CODIGO_RETENCAO").IsNull());
            EXPECT_TRUE(o.DBEdit2->Enabled());
            // A type restricted to other categories, and one the invoice cannot take here.
            dialogs.Expect(QStringLiteral("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o cadastro de Tipo Imposto!"));
            o.DBEdit4->Text(QStringLiteral("14"));
            EXPECT_THROW(o.DBEdit4->DoExit(), EAbort);
            // Also restricted, but linked to the invoice's category, so it is accepted where 14
            // was refused.
            Digita(o.DBEdit4, QStringLiteral("15"));
            EXPECT_EQ(Linha(o, "NOME_IMPOSTO").AsString(), QStringLiteral("TAXA DA CATEGORIA"));
            // A type the invoice cannot take is not refused here (the list's save refuses it):
            // the retention code is hidden and cleared.
            Digita(o.DBEdit4, QStringLiteral("12"));
            // A code is typed first so that there is something for the change to type 3 to clear.
            Digita(o.DBEdit5, QStringLiteral("5952"));
            Digita(o.DBEdit4, QStringLiteral("3"));
            EXPECT_FALSE(o.PanelCodigoRetencao->Visible());
            EXPECT_TRUE(Linha(o, "CODIGO_RETENCAO").IsNull());
        });
    });
}

// The type of a stored line is closed even on an open invoice. The other controls follow the
// status, and here a cancelled invoice is closed like a finished one, unlike in the cost dialog.
TEST_F(OutraTributacaoNota, AStoredLineKeepsItsTypeAndAClosedInvoiceOnlyShowsIt)
{
    for (const char* situacao : {"A", "F", "C"}) {
        SCOPED_TRACE(situacao);
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Must be set before the line opens, because the dialog decides on opening which
            // controls to close.
            Campo("SITUACAO").AsString(QLatin1String(situacao));
            NaLinha(d, false, [&](TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& o) {
                const bool aberta = QLatin1String(situacao) == QLatin1String("A");
                EXPECT_EQ(Linha(o, "NOME_IMPOSTO").AsString(), QStringLiteral("IRRF"));
                EXPECT_EQ(Linha(o, "DESCRICAO_CODIGO_RETENCAO").AsString(), QStringLiteral("SERVICOS PROFISSIONAIS"));
                EXPECT_TRUE(o.PanelCodigoRetencao->Visible());
                EXPECT_TRUE(o.chkLiberadoImposto->Checked()) << "the value was typed by hand";
                EXPECT_FALSE(o.DBEdit4->Enabled()) << "a stored line keeps its type";
                EXPECT_FALSE(o.b_imposto->Enabled());
                EXPECT_EQ(o.DBEdit1->Enabled(), aberta);
                EXPECT_EQ(o.B_Grava->Enabled(), aberta);
                EXPECT_EQ(o.B_Novo->Enabled(), aberta);
                EXPECT_EQ(o.chkLiberadoImposto->Enabled(), aberta);
                if (aberta) Foto(o, "nota_entrada_outros_impostos.png");
            });
            Campo("SITUACAO").AsString(QStringLiteral("A"));
        });
    }
}

// The account rules run a second time when the window's dataset is posted. Here the commitment is
// written to the field and its exit never runs, so it is that second check that must replace cost
// object 62 by 61.
TEST_F(DistribuicaoCustoNota, TheWindowsCheckBeforePostAppliesTheDialogsAccountRules)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The window holds its own copy of this setting, separate from the dialog's, and its check
        // before the post depends on it.
        d.plano_contas_unificado = 1;
        NaLinha(d, [&](TF_Nota_Entrada_Detalhe_Custo_Novo& c) {
            // The commitment changed without its exit: the post still fills in the account's one cost object.
            Linha(c, "CODIGO_EMPENHO").AsFloat(4101);
            // Together with the commitment in the row this tells the rules that the account has
            // changed; for an unchanged one they would keep the stored cost object.
            c.new_conta = 4101;
            c.B_Grava->Click();
        });
        EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_EMPENHO || '/' || CODIGO_OBJETO_CUSTO FROM NORVA_MAT.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = 99901")),
                  QStringLiteral("4101/61"));
    });
}

TEST_F(DistribuicaoCustoNota, TheFinancialTabsButtonsOpenTheDialogOnANewAndOnTheCurrentLine)
{
    // Gives the session's employee the permission over distribution lines before the window opens
    // and its buttons are used.
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 1 WHERE USERNAME = USER"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        AbreCusto(d);
        double valor = -1, empenho = -1;
        bool checa = true;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Custo_Novo"), [&](TForm& tela) {
            auto& c = static_cast<TF_Nota_Entrada_Detalhe_Custo_Novo&>(tela);
            empenho = Linha(c, "CODIGO_EMPENHO").AsFloat();
            checa = c.vchecaFormShow;
            return mrCancel;
        });
        F_Nota_Entrada_Detalhe_Custo_Novo->vchecaFormShow = true;
        // The change button opens the line the list stands on, the one stored with commitment
        // 4102.
        d.b_ModificaCusto->Click();
        EXPECT_EQ(empenho, 4102);
        EXPECT_TRUE(checa) << "the window reopens the exits' check on show";
        // The second handler is registered after the first has been used, so each button press
        // meets its own checks.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Custo_Novo"), [&](TForm& tela) {
            auto& c = static_cast<TF_Nota_Entrada_Detalhe_Custo_Novo&>(tela);
            valor = Linha(c, "VALOR").AsFloat();
            EXPECT_EQ(c.MainTable->State(), dsInsert);
            EXPECT_TRUE(Linha(c, "CODIGO_EMPENHO").IsNull());
            return mrCancel;
        });
        d.b_AdicionaCusto->Click();
        // The stored line already takes 100, so 1150 left means 1250 to distribute in all.
        EXPECT_EQ(valor, 1150) << "a new line proposes what is left to distribute";
    });
}

TEST_F(DistribuicaoCustoNota, TheLookUpsOfferTheModesListsAndTheChoiceRunsTheFieldsExit)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        NaLinha(d, [&](TF_Nota_Entrada_Detalhe_Custo_Novo& c) {
            // Under the unified chart the commitments are the company's last-level expense accounts.
            QStringList oferecidos;
            // Picks 4101 out of the offer. The description and the cost object checked afterwards
            // are filled in by the field's exit, which shows that a choice from the list runs the
            // same rules as typing.
            modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& p) {
                auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
                if (!pesquisa.Query->Active()) pesquisa.Query->Open();
                for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                    oferecidos << pesquisa.Query->FieldByName(QStringLiteral("Conta Contábil")).AsString();
                EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Conta Contábil"), Variant(4101.0), {}));
                return mrOk;
            });
            Word f3 = VK_F3;
            c.DBEdit2KeyDown(c.DBEdit2, f3, {});
            oferecidos.sort();
            // 4104 is missing because its commitment is inactive, although its account is active
            // and does appear in the accounts' look-up further down.
            EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("16"), QStringLiteral("4101"), QStringLiteral("4102"), QStringLiteral("4103")}));
            EXPECT_EQ(Linha(c, "DESCRICAO_EMPENHO").AsString(), QStringLiteral("FRETES"));
            EXPECT_EQ(Linha(c, "CODIGO_OBJETO_CUSTO").AsFloat(), 61) << "the chosen account's one cost object";
            // Its cost object is locked: F3 does nothing.
            Word f3b = VK_F3;
            // No handler is waiting for a search at this point; the count at the end of the test
            // confirms that none was opened.
            c.DBEdit1KeyDown(c.DBEdit1, f3b, {});
            // The accounts' look-up: the first column goes into the line and is described.
            modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& p) {
                auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
                if (!pesquisa.Query->Active()) pesquisa.Query->Open();
                // The company's five accounts of this test and the demo's shipper-platform freight account.
                EXPECT_EQ(pesquisa.Query->RecordCount(), 6);
                EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Conta"), Variant(4103.0), {}));
                return mrOk;
            });
            // The chosen row hands over the account's key 9103, and the description is then looked
            // up from it.
            c.b_conta->Click();
            EXPECT_EQ(Linha(c, "CODIGO_CONTA_CONTABIL").AsFloat(), 9103);
            EXPECT_EQ(Linha(c, "DESCRICAO_CONTA_CONTABIL").AsString(), QStringLiteral("CONTA 4103"));
        });
    });
    // Two searches in all, the commitments and the accounts; a third would mean that the locked
    // cost object had opened one.
    EXPECT_EQ(modal.Shown().count(QStringLiteral("TF_PesquisaGlobal2")), 2);
}

TEST_F(RateioFrete, TheSuppliersAndTheSuppliersInvoicesAreLookedUp)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        modal.On(QStringLiteral("TF_Nota_Entrada_Frete_Novo"), [&](TForm& tela) {
            auto& fr = static_cast<TF_Nota_Entrada_Frete_Novo&>(tela);
            // Registered from inside the link dialog's handler and used by the F3 press just
            // below; the invoices' search gets its own handler once this one is spent.
            modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& p) {
                auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
                if (!pesquisa.Query->Active()) pesquisa.Query->Open();
                EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Código"), Variant(502.0), {}));
                return mrOk;
            });
            Word f3 = VK_F3;
            fr.DBEdit1KeyDown(fr.DBEdit1, f3, {});
            EXPECT_EQ(fr.MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(), QStringLiteral("EMBALAGENS SERRA AZUL LTDA"));
            EXPECT_TRUE(fr.b_Nota->Enabled());
            // The supplier's invoices of this company only, newest emission first.
            QStringList notas;
            // Notes number and series in the order shown, because here the order is part of the
            // check.
            modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& p) {
                auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
                if (!pesquisa.Query->Active()) pesquisa.Query->Open();
                for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                    notas << pesquisa.Query->FieldByName(QStringLiteral("Nota Entrada")).AsString() + QLatin1Char('/') +
                                 pesquisa.Query->FieldByName(QStringLiteral("Série")).AsString();
                EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Nota Entrada"), Variant(4104.0), {}));
                return mrOk;
            });
            fr.b_Nota->Click();
            // The list is not sorted by the test, so the first entry must be the one with the
            // latest emission.
            EXPECT_EQ(notas.value(0), QStringLiteral("4102/1"));
            EXPECT_FALSE(notas.contains(QStringLiteral("4101/1"))) << "another supplier's";
            EXPECT_EQ(notas.count(QStringLiteral("4102/1")), 1) << "not company 2's";
            // The invoice picked in the search arrives in the row as its number.
            EXPECT_EQ(fr.MainTable->FieldByName(QStringLiteral("NOTA_ENTRADA")).AsFloat(), 4104);
            return mrCancel;
        });
        AbreFrete(d);
        F_Nota_Entrada_Frete_Novo->NovoRegistro(d.Q_Frete_Nota);
    });
}

// Fills in type, base and rate and nothing else; the remaining columns of the stored row must come
// from the dialog and the window.
TEST_F(OutraTributacaoNota, ANewLineIsStoredAsATaxedRowOfTheInvoiceWithItsCfop)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The new line takes its operation from this box on the window, so it is filled before the
        // dialog opens.
        d.Edit1->Text(QStringLiteral("1.933"));
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"), [&](TForm& tela) {
            auto& o = static_cast<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo&>(tela);
            Digita(o.DBEdit4, QStringLiteral("9"));
            Digita(o.DBEdit1, QStringLiteral("1000"));
            Digita(o.DBEdit2, QStringLiteral("12"));
            o.B_Grava->Click();
            return mrOk;
        });
        AbreOutras(d);
        F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->NovoRegistro(d.Q_Outra_Tributacao);
    });
    // Read in order: taxation type 1, operation 1.933, base 1000, rate 12, value 120, shown on the
    // invoice, and value not released by hand.
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_TIPO_TRIBUTACAO || '/' || CODIGO_NATUREZA_OPERACAO || '/' || BASE_CALCULO || '/' || ALIQUOTA || '/' || "
                                "IMPOSTO_CREDITADO || '/' || DESTACADO || '/' || LIBERADO_IMPOSTO_CREDITADO FROM NORVA_MAT.TRIBUTACAO_ENTRADA "
                                "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 AND CODIGO_TIPO_IMPOSTO = 9")),
              QStringLiteral("1/1.933/1000/12/120/1/0"));
}

// The save-and-new button has to store the first row, leave the dialog on a fresh one and open the
// tax type again. The count of 1 at the end shows that the second, cancelled row was not stored.
TEST_F(TributacaoIcmsIpi, NovoSavesTheRowAndStartsAnotherWithTheTaxTypeFree)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->ActivePage(d.TabSheetImpostos);
        d.PageControl1->OnChange(d.PageControl1);
        AbreGrade(d);
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Tributacao_Novo"), [&](TForm& tela) {
            auto& t = static_cast<TF_Nota_Entrada_Detalhe_Tributacao_Novo&>(tela);
            // A base of 500 occurs in none of the fixture's rows, so the final query can find the
            // new row by it.
            t.MainTable->FieldByName(QStringLiteral("BASE_CALCULO")).AsFloat(500);
            // Closed by hand so that finding it open after the click can only be the button's
            // doing.
            t.rtipoimposto->Enabled(false);
            t.B_Novo->Click();
            EXPECT_TRUE(t.rtipoimposto->Enabled());
            EXPECT_EQ(t.MainTable->State(), dsInsert);
            EXPECT_EQ(t.TipoTributacaoEscolhido(), 2) << "the next row starts exempt";
            return mrCancel;
        });
        d.b_adiciona_tributacao->Click();
    });
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 AND ORIGEM = 'M' AND BASE_CALCULO = 500")),
              QStringLiteral("1"));
}

// ---- the other-taxes list of the taxes tab --------------------------------------------------------

namespace {
// Tests the list on the taxes tab rather than the dialog's own fields: lines are added and changed
// through the window's commands, so the checks the window makes when a line is saved are run as
// well.
class OutrosImpostosLista : public OutraTributacaoNota {
protected:
    void SetUp() override
    {
        OutraTributacaoNota::SetUp();
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA) "
                                    "VALUES ('1.933', 'AQUISICAO DE SERVICO TRIBUTADO PELO ISSQN', 'E', 'DE')"));
    }
    // The type and the retention code reach the save without the edits' own checks, as a
    // value put in by a paste or an import would: only the save's checks stand.
    static void SaiSemConferir(TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& o)
    {
        o.DBEdit4->OnExit = nullptr;
        o.DBEdit5->OnExit = nullptr;
        // Moves the focus off both edits, so that neither of them is the active control when the
        // save is clicked.
        o.ActiveControl(o.chkLiberadoImposto);
    }
    // A line added through the tab's button; `passos` fills it in the dialog before its save.
    // Whether the save was refused.
    bool Adiciona(TF_Nota_Entrada_Detalhe_Novo& d, const std::function<void(TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo&)>& passos)
    {
        bool recusado = false;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"), [&](TForm& tela) {
            auto& o = static_cast<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo&>(tela);
            passos(o);
            try {
                // A refusal arrives as EAbort and is reported through the return value. Because
                // the handler returns mrCancel in both cases, callers must look at that value or
                // at the table, not at how the dialog closed.
                o.B_Grava->Click();
            } catch (const EAbort&) {
                recusado = true;
                EXPECT_TRUE(EmEdicao(o.MainTable)) << "the refused line stays for correction";
            }
            return mrCancel;
        });
        // The list is opened and the operation filled in before the button is pressed, since the
        // new line is added to that list and takes its operation from the box.
        AbreOutras(d);
        d.Edit1->Text(QStringLiteral("1.933"));
        d.b_add_tributacao->Click();
        return recusado;
    }
    // Counts the invoice's rows of one tax type and gives the count as text, so "0" proves that
    // nothing was stored.
    QString Linhas(int tipo)
    {
        return Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 AND CODIGO_TIPO_IMPOSTO = %1").arg(tipo));
    }
};
} // namespace

TEST_F(OutrosImpostosLista, TheBaseMayNotPassTheInvoicesTotalAfterRoundingUnlessItIsCumulative)
{
    // A round total of 100 lets a single cent decide; the list must be read again for the window
    // to compare with it.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 100 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    Localiza();
    struct Caso {
        const char* base;
        int cumulativa;
        bool grava;
    };
    // 100.005 must round to 100,00, which equals the total and is accepted. 100.01 is one cent
    // above and is refused, unless the type is marked cumulative.
    for (const Caso& k : {Caso{"100.005", 0, true}, Caso{"100.01", 0, false}, Caso{"100.01", 1, true}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(k.base)).arg(k.cumulativa).toStdString());
        // Removes what an accepted case stored, so that the count after each case is either 0 or
        // 1.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE CODIGO_TIPO_IMPOSTO = 9"));
        demo.Executa(QStringLiteral("UPDATE NORVA_FIS.TIPO_IMPOSTO SET BASE_CALCULO_CUMULATIVA = %1 WHERE CODIGO_TIPO_IMPOSTO = 9").arg(k.cumulativa));
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            if (!k.grava) dialogs.Expect(QStringLiteral("ATENÇÃO: a base de cálculo informada (100,01) está maior que o total da nota (100,00)"));
            EXPECT_EQ(Adiciona(d, [&](TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& o) {
                Digita(o.DBEdit4, QStringLiteral("9"));
                // Written to the field as a number: the third decimal reaches the save unrounded,
                // and the base's own exit does not run.
                Linha(o, "BASE_CALCULO").AsFloat(QString::fromLatin1(k.base).toDouble());
                Digita(o.DBEdit2, QStringLiteral("1"));
            }), !k.grava);
        });
        EXPECT_EQ(Linhas(9), QLatin1String(k.grava ? "1" : "0"));
    }
}

// The dialog starts the line as a shown tax, and it is the save that turns this off for a type
// withheld at source. The same save stores the retention's key in place of the typed code.
TEST_F(OutrosImpostosLista, AWithholdingIsStoredNotShownWithItsRetentionType)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.TIPO_IMPOSTO SET RETENCAO_FONTE = 1 WHERE CODIGO_TIPO_IMPOSTO = 13"));
    // The fixture's own withholding of type 13 goes, so the query at the end finds a single row.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE CODIGO_TIPO_IMPOSTO = 13"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Adiciona(d, [&](TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& o) {
            Digita(o.DBEdit4, QStringLiteral("13"));
            Digita(o.DBEdit5, QStringLiteral("1708"));
            Digita(o.DBEdit1, QStringLiteral("1000"));
            Digita(o.DBEdit2, QStringLiteral("1,5"));
            EXPECT_EQ(Linha(o, "DESTACADO").AsFloat(), 1) << "the dialog starts a shown tax";
        });
    });
    // Not shown, retention key 1, which is the row of code 1708, and 1000 x 1.5 / 100 = 15.
    EXPECT_EQ(Um(QStringLiteral("SELECT DESTACADO || '/' || ID_TIPO_RETENCAO_IRRF || '/' || IMPOSTO_CREDITADO FROM NORVA_MAT.TRIBUTACAO_ENTRADA "
                                "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 AND CODIGO_TIPO_IMPOSTO = 13")),
              QStringLiteral("0/1/15"));
}

TEST_F(OutrosImpostosLista, ATypeOrRetentionTheInvoiceMayNotTakeIsRefusedAndNothingStored)
{
    // `retencao` has three meanings: null hides the retention panel, an empty text shows it with
    // no code, and any other text is the code written to the line.
    struct Caso {
        int tipo;
        const char* retencao;
        const char* texto;
    };
    const Caso casos[] = {
        {14, nullptr, "Tipo imposto inválido !"},                              // restricted to another category
        {3, nullptr, "Tipo imposto inválido !"},                               // not an entry tax of the country
        {13, "5952", "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"},
        {13, "", "Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."},
    };
    demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.PAIS_TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = 3"));
    // Rows of these types are cleared first, otherwise the fixture's stored withholding would be
    // counted as a refused line that got through.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 AND CODIGO_TIPO_IMPOSTO IN (3, 13, 14)"));
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto);
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            dialogs.Expect(QString::fromUtf8(k.texto));
            EXPECT_TRUE(Adiciona(d, [&](TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& o) {
                // Typed past the type's own exit, as an import or a paste would leave it.
                SaiSemConferir(o);
                // The type goes straight into the field, with the edits' exits detached, so that a
                // refusal can come only from the save.
                Linha(o, "CODIGO_TIPO_IMPOSTO").AsFloat(k.tipo);
                // The code is mandatory while its panel is visible, so the last case shows the
                // panel and leaves the field empty.
                o.PanelCodigoRetencao->Visible(k.retencao != nullptr);
                if (k.retencao && *k.retencao) Linha(o, "CODIGO_RETENCAO").AsString(QLatin1String(k.retencao));
                Linha(o, "BASE_CALCULO").AsFloat(10);
                EXPECT_EQ(o.MainTable->State(), dsInsert);
            }));
        });
        EXPECT_EQ(Linhas(k.tipo), QStringLiteral("0"));
    }
}

// Origin and status work separately: a generated line (99892) can be neither changed nor deleted
// even on an open invoice. A manual line of a closed or cancelled invoice can still be opened,
// where the dialog merely shows it, but not deleted.
TEST_F(OutrosImpostosLista, GeneratedLinesAreNeitherModifiedNorDeletedAndAClosedInvoiceKeepsItsLines)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, "
                                "CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM) VALUES (99892, 7101, 9, 1, 500, 2, 10, 'A')"));
    struct Caso {
        const char* situacao;
        double linha;
        bool modifica;
        bool exclui;
    };
    for (const Caso& k : {Caso{"A", 99892, false, false}, Caso{"A", 99891, true, true}, Caso{"F", 99891, true, false}, Caso{"C", 99891, true, false}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(k.situacao)).arg(k.linha).toStdString());
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Set before the list opens and the row is located, so the state of the buttons is
            // judged with this status.
            Campo("SITUACAO").AsString(QLatin1String(k.situacao));
            AbreOutras(d);
            ASSERT_TRUE(d.Q_Outra_Tributacao.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), Variant(k.linha), {}));
            EXPECT_EQ(d.b_modifica_tributacao->Enabled(), k.modifica);
            EXPECT_EQ(d.b_del_tributacao->Enabled(), k.exclui);
            // A disabled command opens nothing: no dialog is scripted for it.
            if (!k.modifica) d.view_OutrosImpostos->OnDblClick(d.view_OutrosImpostos);
            // The menu item is clicked although its button is disabled; with no answer queued for
            // a question, it must do nothing.
            if (!k.exclui) d.Exclui5->Click();
            Campo("SITUACAO").AsString(QStringLiteral("A"));
        });
    }
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA IN (99891, 99892)")), QStringLiteral("2"));
}

// Goes through the life of a manual line in the list: shown with its display format, changed by a
// double click and deleted through the menu. The stored base is read in between, before the line
// disappears.
TEST_F(OutrosImpostosLista, TheListShowsItsLinesAndItsCommandsChangeAndDeleteAManualLine)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->ActivePage(d.TabSheetImpostos);
        d.PageControl1->OnChange(d.PageControl1);
        AbreOutras(d);
        ASSERT_TRUE(d.Q_Outra_Tributacao.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), Variant(99891.0), {}));
        EXPECT_EQ(d.view_OutrosImpostos->DataSource(), &d.DS_Outra_Tributacao);
        EXPECT_EQ(d.Q_Outra_Tributacao.FieldByName(QStringLiteral("BASE_CALCULO")).DisplayText(), QStringLiteral("1.000,00"));
        Foto(d, "nota_entrada_outros_impostos_lista.png");
        // Modify by a double click: the base of the stored withholding becomes 2.000,00.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"), [&](TForm& tela) {
            auto& o = static_cast<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo&>(tela);
            Digita(o.DBEdit1, QStringLiteral("1200"));
            o.B_Grava->Click();
            return mrOk;
        });
        // The flag is set on purpose, to see that the double click clears it before the line is
        // saved or left.
        ImportandoNota = true;
        d.view_OutrosImpostos->OnDblClick(d.view_OutrosImpostos);
        EXPECT_FALSE(ImportandoNota);
        EXPECT_EQ(Um(QStringLiteral("SELECT BASE_CALCULO FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = 99891")), QStringLiteral("1200"));
        // Delete through the popup, after the question.
        AbreOutras(d);
        // Reopening the list loses the position, so the line is located again; the delete acts on
        // the current row.
        ASSERT_TRUE(d.Q_Outra_Tributacao.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), Variant(99891.0), {}));
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        d.Exclui5->Click();
    });
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = 99891")), QStringLiteral("0"));
}

TEST_F(OutrosImpostosLista, AStoredLineRegeneratesTheInvoicesTaxRows)
{
    // With the generated rows gone, a row of origin 'A' found at the end must have been made by
    // the save.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 AND ORIGEM = 'A'"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_NATUREZA_OPERACAO, "
                                "BASE_CALCULO_ICMS, VALOR_ICMS) VALUES (99893, 7101, '1.933', 100, 12)"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // 100 at 11 per cent gives 11, deliberately not the 12 of the item's ICMS, so the typed
        // line and the regenerated row cannot be mistaken for each other.
        Adiciona(d, [&](TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& o) {
            Digita(o.DBEdit4, QStringLiteral("9"));
            Digita(o.DBEdit1, QStringLiteral("100"));
            Digita(o.DBEdit2, QStringLiteral("11"));
        });
    });
    EXPECT_EQ(Linhas(9), QStringLiteral("1"));
    EXPECT_EQ(Um(QStringLiteral("SELECT IMPOSTO_CREDITADO FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 AND ORIGEM = 'A'")), QStringLiteral("12"))
        << "the items' rows are generated again";
}

// ---- the spread of the invoice's discount over its items ----------------------------------------

namespace {
// Tests the detail window itself and not a dialog: leaving the discount or the expenses field
// spreads the amount over the invoice's items and takes back the values released by hand.
class RateioNota : public SubDialogosNotaEntrada {
protected:
    // Three items of 100,00 with their taxes released by hand; the invoice's products at `total`.
    void Itens(double total, int manual)
    {
        // Discount and expenses start at 0, so any amount typed later counts as a change.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = %1, VALOR_SERVICO = 0, DESCONTOS = 0, DESPESAS_ACESSORIAS = 0 "
                                    "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101").arg(total));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        // The items get keys 99961 to 99963. Both release flags start at 1 so that their reset can
        // be seen, and `manual` marks the second item alone, which is enough to trigger the
        // question about hand-made changes.
        for (int i = 1; i <= 3; ++i)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                                        "VALOR_TOTAL, VALOR_MERCADORIA, QUANTIDADE_UND, TRIBUTACAO_ALTERADA_MANUAL, LIBERADO_VALOR_ICMS_NFE, LIBERADO_VALOR_ISS, "
                                        "DESCONTO_NOTA, DESPESAS_ACESSORIAS) VALUES (%1, 7101, %2, 1, 100, 100, 2, %3, 1, 1, 0, 0)")
                             .arg(99960 + i)
                             .arg(i)
                             .arg(i == 2 ? manual : 0));
        Localiza();
    }
    // The values are joined by commas and also written with decimal commas, so "3,33,3,33,3,34"
    // stands for 3.33, 3.33 and 3.34.
    QString Descontos() { return Um(QStringLiteral("SELECT DESCONTO_NOTA FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY DESCONTO_NOTA, SEQUENCIAL_ITEM_ENTRADA")); }
};
} // namespace

TEST_F(RateioNota, ADiscountIsSpreadOverTheItemsWithTheRemainderOnTheLargestOnlyWhenTheyMakeTheTotal)
{
    // The shares in decimal commas, the smallest first.
    struct Caso {
        double total;
        const char* descontos;
    };
    // With products of 300 each share is 10 x 100 / 300 = 3.33; three make 9.99, and the missing
    // cent goes to one item as 3.34. With 310 each share is 3.23, and since the items add up to
    // 300 and not 310, no remainder is settled.
    for (const Caso& k : {Caso{300, "3,33,3,33,3,34"}, Caso{310, "3,23,3,23,3,23"}}) {
        SCOPED_TRACE(k.total);
        Itens(k.total, 0);
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            Digita(d.DBEdit8, QStringLiteral("10"));
            EXPECT_DOUBLE_EQ(d.old_descontos, 10) << "the spread is the header's now";
        });
        EXPECT_EQ(Descontos(), QLatin1String(k.descontos));
        // One distinct row means that the three items ended alike, with the manual mark and both
        // releases cleared.
        EXPECT_EQ(Um(QStringLiteral("SELECT DISTINCT TRIBUTACAO_ALTERADA_MANUAL || '/' || LIBERADO_VALOR_ICMS_NFE || '/' || LIBERADO_VALOR_ISS FROM NORVA_MAT.ITEM_ENTRADA "
                                    "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")),
                  QStringLiteral("0/0/0"));
    }
}

// The spread commits item by item, so a failure in the middle leaves it half done. The header must
// then still count as not spread, or the next change would not repair the items.
TEST_F(RateioNota, AFaultAtTheSecondItemKeepsTheFirstItemSpreadAndTheHeaderToSpreadAgain)
{
    Itens(300, 0);
    // The database refuses the second item's new shares.
    ASSERT_EQ(sqlite3_exec(demo.Conexao->Handle(),
                           "CREATE TRIGGER FALHA_RATEIO BEFORE UPDATE OF DESCONTO_NOTA ON \"NORVA_MAT.ITEM_ENTRADA\" "
                           "WHEN NEW.SEQUENCIAL_ITEM_ENTRADA = 99962 BEGIN SELECT RAISE(ABORT, 'ORA-20001: item bloqueado'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_ANY_THROW(Digita(d.DBEdit8, QStringLiteral("10")));
        // The old value moves on to the new one only after a complete spread; staying at 0 is what
        // makes the next exit see a difference.
        EXPECT_DOUBLE_EQ(d.old_descontos, 0) << "the next change spreads again";
        EXPECT_EQ(d.Q_Item_Entrada.RecordCount(), 3) << "the list as the database now holds it";
    });
    // Each item's update was committed by itself: the first item keeps its share and its
    // released values are taken back; the failing one and the one after it are as they were.
    EXPECT_EQ(Descontos(), QStringLiteral("0,0,3,33"));
    // Item 99961 was updated and lost its release; 99962 was refused by the trigger and 99963 was
    // never reached, so both keep theirs.
    EXPECT_EQ(Um(QStringLiteral("SELECT SEQUENCIAL_ITEM_ENTRADA || ':' || LIBERADO_VALOR_ICMS_NFE FROM NORVA_MAT.ITEM_ENTRADA "
                                "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY 1")),
              QStringLiteral("99961:0,99962:1,99963:1"));
}

TEST_F(RateioNota, ItemsWithTaxesChangedByHandAskFirstAndDecliningRestoresTheHeader)
{
    // Item 2 carries the manual mark, so the exit has to ask before it overwrites anything.
    Itens(300, 1);
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogs.Expect(QStringLiteral("Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão reprocessadas "
                                      "e as alterações manuais serão perdidas, deseja continuar?"),
                       mrNo);
        Digita(d.DBEdit8, QStringLiteral("10"));
        // Answering no is not an error: the exit returns normally, the header goes back to 0 and
        // the remembered new value with it, so no change is left pending.
        EXPECT_DOUBLE_EQ(Campo("DESCONTOS").AsFloat(), 0);
        EXPECT_DOUBLE_EQ(d.new_descontos, 0);
    });
    EXPECT_EQ(Descontos(), QStringLiteral("0,0,0"));
}

TEST_F(RateioNota, ExpensesNeedAProductsTotal)
{
    // Products at 0 leave no basis for the shares, so the expenses are refused before any item is
    // touched.
    Itens(0, 0);
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogs.Expect(QStringLiteral("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!"));
        d.DBEdit9->Text(QStringLiteral("10"));
        // The text is set separately, because the refusal has to come from the exit.
        EXPECT_THROW(d.DBEdit9->DoExit(), EAbort);
    });
    EXPECT_EQ(Um(QStringLiteral("SELECT DISTINCT DESPESAS_ACESSORIAS FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")), QStringLiteral("0"));
}

TEST_F(RateioNota, ADiscountGivenOnTheItemsIsNotSpreadAgainFromTheInvoice)
{
    Itens(300, 0);
    // One item with a discount of its own is enough to stop the spread for the whole invoice.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET VALOR_DESCONTO_ITEM = 5 WHERE SEQUENCIAL_ITEM_ENTRADA = 99961"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) { Digita(d.DBEdit8, QStringLiteral("10")); });
    // A single distinct value of 0 covers the three items, including the two without a discount of
    // their own.
    EXPECT_EQ(Um(QStringLiteral("SELECT DISTINCT DESCONTO_NOTA FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")), QStringLiteral("0"));
}
