// The payment modalities of a payable title on the embedded demo database: the list's
// portfolio value with rejected rows, a new row defaulted and written through the modality
// window, the total checked with a changed row counted once, the paying bank's tab and
// its refusal, and the supplier's account written back as typed.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Chamadores.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/RegrasAjusteCamposModalidade.h"
#include "finance/payables/RegrasFormaLancamentoModalidade.h"
#include "finance/payables/RegrasModalidadePagamento.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/os/Serial.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "support/SalvaTela.h"
#include "tests/finance/payables/TituloPagarEmbutido.h"
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The tests script windows from the inside out: a handler is registered for a form name, then the
// button that opens that form is clicked, and the handler runs while the form is shown. Linha must
// store its rows before the detail opens. The detail and the payment-method window work on the
// same Q_Titulo_Modalidade, so Mod reads the same current row in both.
class ModalidadeEmbutido : public TituloPagarEmbutido {
protected:
    void SetUp() override
    {
        TituloPagarEmbutido::SetUp();
        // No WHERE clause: each bank already in the demo table gets a layout and electronic
        // payment. Tests that need another layout change it afterwards for their own bank.
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240', REMESSA_PAGAMENTO_ELETRONICO = 'PAGFOR'"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, REMESSA_PAGAMENTO_ELETRONICO) "
                                    "VALUES (237, 'BANCO BRADESCO S.A.', 'CNAB 240', 'PAGFOR')"));
        // Bank 104 has a layout but no REMESSA_PAGAMENTO_ELETRONICO, which makes it the bank the
        // window refuses. Giving it a value here would break the tests that expect the refusal or
        // a bank without a tab.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) VALUES (104, 'CAIXA', 'CNAB 240')"));
        // The supplier's account is stored as text, and the leading zero of '0123' is there on
        // purpose: a numeric conversion anywhere on the way would show up as 123 in the
        // comparisons.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET CODIGO_BANCO = 341, CODIGO_AGENCIA = '0123', DIGITO_AGENCIA = '4', "
                                    "CONTA_CORRENTE_FORNECEDOR = '45678', DIGITO_CONTA_CORRENTE = '9', TIPO_CONTA = '2' "
                                    "WHERE CODIGO_FORNECEDOR = 501"));
    }
    // A stored modality row of the demo title 8400 (1.850,40).
    void Linha(int id, double valor, const char* retorno = nullptr)
    {
        // The stored row uses bank 341 and kind '01', values that later tests expect to find again
        // after a refused change. The amount is formatted with two fixed decimals, so 1850.40
        // reaches the SQL as 1850.40 and not in a shortened or exponent form.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                                    "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, CODIGO_INDICE) "
                                    "VALUES (%1, 8400, 341, '01', 'Crédito Conta Corrente', %2, 1)")
                         .arg(id)
                         .arg(valor, 0, 'f', 2));
        // A return code adds an electronic payment item that points to this row; 'R' is the code
        // the portfolio test uses for a rejected one. The numbered markers stand in reverse order
        // in the text because arg() fills the lowest number first, so the id goes last.
        if (retorno)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_TITULO_PAGAR, "
                                        "RETORNO, ID_TITULO_PAGAR_MODALIDADE) VALUES (8400, '%2', %1)")
                             .arg(id)
                             .arg(QLatin1String(retorno)));
    }
    // Runs `passo` on the shown detail of title 8400, then leaves it without saving.
    void NoDetalhe(const std::function<void()>& passo)
    {
        // The order matters: the title is loaded, the handler registered, and only then the change
        // button clicked, since the click does not come back until the handler has returned.
        // Assertions inside `passo` therefore run while the detail is shown.
        AbreTitulo(8400);
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
            d().PageControl1->ActivePage(d().TabSheet4);
            // The page-change handler is called by hand after the page is set, so that whatever
            // the payment page does on entry has run before `passo` reads its fields and buttons.
            d().PageControl1Change(nullptr);
            passo();
            // The title is cancelled only when a step left it in edit or insert state. This drops
            // changes such as an observation typed by a test before the detail closes with
            // mrCancel.
            if (EmEdicao(&f->Q_TituloPagar)) f->Q_TituloPagar.Cancel();
            return mrCancel;
        });
        f->B_AlteraClick(nullptr);
    }
    // Runs `passo` on the payment-method window opened from the detail's button, then leaves both unsaved.
    void NaModalidade(const std::function<void()>& passo)
    {
        // Nests one script in the other: the inner handler is registered once the detail is up,
        // and SpeedButton2 then opens the window on the current stored row. SpeedButton1, used by
        // other tests, starts a new row instead.
        NoDetalhe([&] {
            modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), [&](TForm&) {
                passo();
                // The window is cancelled first and the row after it, so the edit is undone before
                // the form closes. The mrOk returned next then has no pending change left to keep.
                janela().Cancela();
                d().Q_Titulo_Modalidade.Cancel();
                return mrOk;
            });
            d().SpeedButton2->Click();
        });
    }
    TF_Titulo_Pagar_Detalhe_Modalidade& janela() { return *F_Titulo_Pagar_Detalhe_Modalidade; }
    TField& Mod(const char* c) { return d().Q_Titulo_Modalidade.FieldByName(QLatin1String(c)); }
    // Reads the row back from the database and not from the dataset, so a value only typed in the
    // window does not count as written. When no row has the id, value(0) gives an empty string
    // instead of failing.
    QString Gravada(const QString& colunas, int id)
    {
        return demo.Valores(QStringLiteral("SELECT %1 FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = %2").arg(colunas).arg(id))
            .value(0);
    }
    // Lists the names of the visible pages of the window's outer page control, in page order. Page
    // controls nested inside a bank's tab are not included; tests that need them look them up by
    // name.
    QStringList AbasVisiveis()
    {
        QStringList l;
        for (int i = 0; i < janela().PageControl1->PageCount(); ++i)
            if (janela().PageControl1->Pages(i)->TabVisible()) l << janela().PageControl1->Pages(i)->Name();
        return l;
    }
};

} // namespace

TEST_F(ModalidadeEmbutido, ThePortfolioValueLeavesOutRejectedRowsAndFollowsTheAddCommand)
{
    Linha(1, 1000);
    Linha(2, 300, "R");
    NoDetalhe([&] {
        // 1.850,40 less the 1.000,00 still scheduled: the rejected 300,00 does not count.
        EXPECT_DOUBLE_EQ(Campo("VALOR_CARTEIRA").AsFloat(), 850.40);
        EXPECT_TRUE(d().SpeedButton1->Enabled());
        EXPECT_FALSE(d().edtFavorecido->Enabled()) << "a title with modalities keeps its favoured party";
        // Read from the database while the detail is still open. A lone numeric column comes back
        // here with a decimal comma, whereas numbers joined into a text by SQL, as in the new-row
        // test, show a point.
        EXPECT_EQ(Gravado(8400, QStringLiteral("VALOR_CARTEIRA")), QStringLiteral("850,4")) << "a stored title is saved at once";
    });
}

TEST_F(ModalidadeEmbutido, ATitleCoveredByItsRowsHasNoPortfolioAndCannotAddMore)
{
    // The single row is worth the whole title, 1.850,40, so the remainder is exactly 0. That is
    // the boundary at which the add button has to go off.
    Linha(1, 1850.40);
    NoDetalhe([&] {
        EXPECT_DOUBLE_EQ(Campo("VALOR_CARTEIRA").AsFloat(), 0);
        EXPECT_FALSE(d().SpeedButton1->Enabled());
        // The menu's Insert opens no window while the button is disabled.
        d().mnuAdicionaModalidade->Click();
        // The count stays at the one stored row, which shows that the menu entry did not start an
        // insert behind the disabled button. No window handler is registered either, so none is
        // expected to open.
        EXPECT_EQ(d().Q_Titulo_Modalidade.RecordCount(), 1);
    });
}

TEST_F(ModalidadeEmbutido, ANewRowIsDefaultedShownOnItsBanksTabAndWrittenOnce)
{
    Linha(1, 1000);
    NoDetalhe([&] {
        // The whole life of a new row is checked in this handler: the defaults it opens with, the
        // effect of choosing the paying bank, then the save. The remainder expected below is
        // 1.850,40 less the 1.000,00 of the stored row.
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), [&](TForm& tela) {
            EXPECT_EQ(d().Q_Titulo_Modalidade.State(), dsInsert);
            // The key is already assigned while the row is still being inserted, before any post.
            // The final query uses the same 701, so it proves that the row written is the one seen
            // in the window.
            EXPECT_DOUBLE_EQ(Mod("ID_TITULO_PAGAR_MODALIDADE").AsFloat(), 701);
            EXPECT_EQ(Mod("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("01"));
            EXPECT_EQ(Mod("TIPO_CONTA").AsString(), QStringLiteral("2")) << "the supplier's kind of account";
            EXPECT_DOUBLE_EQ(Mod("VALOR").AsFloat(), 850.40) << "what is still unscheduled";
            // The supplier's registered account fills the empty columns, as text.
            EXPECT_EQ(Mod("CODIGO_AGENCIA_FORNECEDOR").AsString(), QStringLiteral("0123"));
            EXPECT_EQ(Mod("CONTA_CORRENTE_FORNECEDOR").AsString(), QStringLiteral("45678"));
            EXPECT_TRUE(AbasVisiveis().isEmpty()) << "no paying bank yet";
            // Assigning the field moves no focus, so the exit handler of the bank field is called
            // by hand. It is what shows the bank's tab and fills in the two bank names checked
            // next.
            Mod("CODIGO_BANCO_MODALIDADE").AsFloat(341);
            janela().DBEdit2Exit(nullptr);
            EXPECT_EQ(AbasVisiveis(), QStringList{QStringLiteral("TabItau")});
            EXPECT_EQ(Mod("BANCO_MODALIDADE").AsString(), QStringLiteral("ITAU UNIBANCO S.A."));
            EXPECT_EQ(Mod("BANCO_CREDITO").AsString(), QStringLiteral("ITAU UNIBANCO S.A.")) << "the supplier's bank is kept on a new row";
            EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("titulo_pagar_modalidade.png")));
            janela().B_Grava->Click();
            return mrOk;
        });
        d().SpeedButton1->Click();
        // Joins the columns into one text, so a single comparison covers the link to the title,
        // the bank, the amount and the supplier's account. The '0123' proves that the branch was
        // stored with its leading zero.
        EXPECT_EQ(Gravada(QStringLiteral("SEQUENCIAL_TITULO_PAGAR || '|' || CODIGO_BANCO_MODALIDADE || '|' || VALOR || '|' || "
                                         "CODIGO_AGENCIA_FORNECEDOR || '|' || TIPO_CONTA"),
                          701),
                  QStringLiteral("8400|341|850.4|0123|2"));
        // One stored row plus one new row makes two; a second write of the same row would give
        // three. With 1.000,00 and 850,40 scheduled nothing remains, so the portfolio is 0 and
        // adding is disabled again.
        EXPECT_EQ(d().Q_Titulo_Modalidade.RecordCount(), 2);
        EXPECT_DOUBLE_EQ(Campo("VALOR_CARTEIRA").AsFloat(), 0);
        EXPECT_FALSE(d().SpeedButton1->Enabled());
    });
}

TEST_F(ModalidadeEmbutido, AChangedRowCountsOnceInTheTotalAndAnExcessIsRefusedWithNothingWritten)
{
    Linha(1, 100);
    Linha(2, 1650.40);
    NoDetalhe([&] {
        // Opens the window on the first row, types an amount and saves, expecting either the
        // refusal or silence. The amount and the flag are captured by value, so the handler
        // carries its own copies. It has to be registered anew for each opening.
        const auto altera = [&](double valor, bool recusa) {
            modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), [=, this](TForm&) {
                Mod("VALOR").AsFloat(valor);
                if (recusa) dialogs.Expect(QString::fromUtf8("O valor a pagar não pode ser maior que o valor do título!"));
                // A refusal ends the click with EAbort, which is caught so that the handler can go
                // on to inspect the row. The outcome is judged by the dialog, the dataset state
                // and the stored value, not by the exception.
                try {
                    janela().B_Grava->Click();
                } catch (const EAbort&) {
                }
                if (recusa) {
                    EXPECT_EQ(d().Q_Titulo_Modalidade.State(), dsEdit) << "the row stays in the window";
                    // After a refusal the row is still in edit, so the test has to cancel the
                    // window and the dataset itself. On an accepted save there is nothing left to
                    // undo.
                    janela().Cancela();
                    d().Q_Titulo_Modalidade.Cancel();
                }
                return mrOk;
            });
            d().Q_Titulo_Modalidade.First();
            d().SpeedButton2->Click();
        };
        // 100,00 -> 200,00: 1.650,40 + 200,00 exceeds 1.850,40 only with the row counted once.
        altera(200.01, true);
        EXPECT_EQ(Gravada(QStringLiteral("VALOR"), 1), QStringLiteral("100"));
        altera(200, false);
        EXPECT_EQ(Gravada(QStringLiteral("VALOR"), 1), QStringLiteral("200"));
    });
}

TEST_F(ModalidadeEmbutido, TheBradescoTabFollowsTheLayoutAndABankWithoutElectronicPaymentIsRefused)
{
    Linha(1, 100);
    NaModalidade([&] {
        // The row was stored for bank 341 and without a supplier bank. Leaving the field after the
        // change to 237 has to switch the tab and also fill the supplier's registered bank, 341.
        Mod("CODIGO_BANCO_MODALIDADE").AsFloat(237);
        janela().DBEdit2Exit(nullptr);
        EXPECT_EQ(AbasVisiveis(), QStringList{QStringLiteral("TabBradescoCNAB240")});
        EXPECT_EQ(Mod("CODIGO_BANCO_FORNECEDOR").AsString(), QStringLiteral("341")) << "the supplier's registered bank";
        // The layout is changed in the database while the window is open, and the same bank is
        // then left again. The tab follows, so the exit handler reads the bank's layout each time
        // and does not rely on the one it found before.
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 400' WHERE CODIGO_BANCO = 237"));
        janela().DBEdit2Exit(nullptr);
        EXPECT_EQ(AbasVisiveis(), QStringList{QStringLiteral("TabBradesco")});
        // An existing row goes back to the supplier's bank on leaving the paying bank,
        // over a change made in this edit.
        Mod("CODIGO_BANCO_FORNECEDOR").AsFloat(1);
        janela().DBEdit2Exit(nullptr);
        EXPECT_EQ(Mod("CODIGO_BANCO_FORNECEDOR").AsString(), QStringLiteral("341"));
        EXPECT_EQ(Mod("BANCO_CREDITO").AsString(), QStringLiteral("ITAU UNIBANCO S.A."));
        Mod("CODIGO_BANCO_MODALIDADE").AsFloat(104);
        // Bank 104 exists but has no electronic payment set, and it gets the same message as a
        // bank that is not found. The exit ends in EAbort and leaves no bank tab visible, so the
        // tab of the previous bank must not linger.
        dialogs.Expect(QString::fromUtf8("Banco não Localizado! Por favor, verifique!"));
        EXPECT_THROW(janela().DBEdit2Exit(nullptr), EAbort);
        EXPECT_TRUE(AbasVisiveis().isEmpty());
    });
}

TEST_F(ModalidadeEmbutido, TheSuppliersAccountIsWrittenAsTypedAndAPixRowWritesOnlyTheKey)
{
    Linha(1, 100);
    NaModalidade([&] {
        // Both values would be damaged by a numeric conversion: "0042" would lose its zeros and
        // "00077X" has a letter. They must reach the supplier's record exactly as typed.
        Mod("CODIGO_AGENCIA_FORNECEDOR").AsString(QStringLiteral("0042"));
        Mod("CONTA_CORRENTE_FORNECEDOR").AsString(QStringLiteral("00077X"));
        // The confirmation text is compared literally, including the blank before the carriage
        // return. The answer mrYes is scripted with it and must be queued before the click, as
        // must the notice that follows a successful update.
        dialogs.Expect(QString::fromUtf8("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?"),
                       mrYes);
        dialogs.Expect(QStringLiteral("Dados atualizados!"));
        janela().B_AtualizaCadForn->Click();
        EXPECT_EQ(dialogs.Calls().back().type, mtWarning);
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_AGENCIA || '|' || CONTA_CORRENTE_FORNECEDOR FROM NORVA_MAT.FORNECEDOR "
                                              "WHERE CODIGO_FORNECEDOR = 501")),
                  QStringList{QStringLiteral("0042|00077X")});
        // A PIX row of Itaú: the key is checked and put in capitals, then the key kind
        // and the key are written, no notice.
        const QString confirma =
            QString::fromUtf8("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?");
        // Kind 45 makes the row a PIX one, and key type 02 is the e-mail kind, as the refusal
        // message further down shows. The update then goes to the key columns instead of the
        // branch and account.
        Mod("MODALIDADE_PAGAMENTO").AsString(QStringLiteral("45"));
        Mod("TIPO_CHAVE").AsString(QStringLiteral("02"));
        Mod("CHAVE_PIX").AsString(QStringLiteral("fulano@banco.com"));
        dialogs.Expect(confirma, mrYes);
        janela().B_AtualizaCadForn->Click();
        // Reads the key type and key from the supplier's record. The same lambda serves after the
        // accepted update and after each refusal, so "unchanged" is checked against the database
        // and not against the row on screen.
        const auto chaveFornecedor = [&] {
            return demo.Valores(QStringLiteral("SELECT TIPO_CHAVE || '|' || CHAVE_PIX FROM NORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 501"));
        };
        EXPECT_EQ(chaveFornecedor(), QStringList{QStringLiteral("02|FULANO@BANCO.COM")});
        // A key the check refuses never reaches the supplier, on any PIX bank.
        for (double banco : {341.0, 637.0, 41.0}) {
            Mod("CODIGO_BANCO_MODALIDADE").AsFloat(banco);
            Mod("CHAVE_PIX").AsString(QStringLiteral("outro.banco.com"));
            dialogs.Expect(confirma, mrYes);
            dialogs.Expect(QString::fromUtf8("O padrão do Tipo Chave E-mail está incorreto\rFavor verificar."));
            dialogs.Expect(QString::fromUtf8("Não foi possível atualizar os dados no cad. do forncedor!"));
            EXPECT_THROW(janela().B_AtualizaCadForn->Click(), EAbort) << banco;
            EXPECT_EQ(chaveFornecedor(), QStringList{QStringLiteral("02|FULANO@BANCO.COM")}) << banco;
        }
    });
}

TEST_F(ModalidadeEmbutido, ARowIsCheckedBeforeItIsPostedAndARefusedOneIsNotWritten)
{
    // Turns on the check of the CPF or CNPJ in the configuration. The first case depends on it:
    // document "123" has to be refused for kind 01.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET VALIDAR_CNPJ_CPF = 1"));
    Linha(1, 100);
    struct Caso {
        double banco;  // 0: none
        const char* modalidade;
        const char* bancoFornecedor;
        const char* conta;
        const char* favorecido;  // the favoured party's CPF; empty: no favoured party
        const char* mensagem;    // empty: the row is written
    };
    // The first two cases differ only in the kind: document "123" is refused for 01 and accepted
    // for 11. The third has a valid CPF and passes with 01. The fourth is refused for the hyphen
    // in the account "12-3", which the message repeats, and the last for having no paying bank.
    const Caso casos[] = {
        {1, "01", "1", "45678", "123", "CPF do Favorecido inválido !"},
        {1, "11", "1", "45678", "123", ""},
        {1, "01", "1", "45678", "529.982.247-25", ""},
        {341, "31", "237", "12-3", "", "Atenção! A Conta Corrente informada(12-3) possui caracteres especiais. Verifique o cadastro de Entidades!"},
        {0, "03", "341", "45678", "", "É necessário informar o Banco! "},
    };
    // Holds the kind the database should show after each case. It starts as stored by Linha,
    // becomes "11" after the second case and "01" again after the third; the refused kinds 31 and
    // 03 must not appear in it.
    QString gravada = QStringLiteral("01");
    NoDetalhe([&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.mensagem);
            // The supplier bank as stored: leaving the paying bank on saving goes back to it.
            demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = %1 WHERE ID_TITULO_PAGAR_MODALIDADE = 1")
                             .arg(QLatin1String(c.bancoFornecedor)));
            modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), [&](TForm&) {
                // Zero stands for no bank at all. The field is cleared rather than set to 0, so
                // the case tests a null column and not a bank with code zero.
                if (c.banco == 0) Mod("CODIGO_BANCO_MODALIDADE").Clear();
                else Mod("CODIGO_BANCO_MODALIDADE").AsFloat(c.banco);
                Mod("MODALIDADE_PAGAMENTO").AsString(QLatin1String(c.modalidade));
                Mod("CODIGO_BANCO_FORNECEDOR").AsString(QLatin1String(c.bancoFornecedor));
                Mod("CONTA_CORRENTE_FORNECEDOR").AsString(QLatin1String(c.conta));
                // The favoured party's name is filled in only for the cases that carry a document.
                // The last two cases thus have no favoured party, and their refusals can only come
                // from the account and the bank.
                Mod("RAZAO_SOCIAL_FAVORECIDO").AsString(*c.favorecido ? QStringLiteral("FULANO") : QString());
                Mod("TIPO_PESSOA_FAVORECIDO").AsString(QStringLiteral("F"));
                Mod("CNPJ_CPF_FAVORECIDO").AsString(QLatin1String(c.favorecido));
                const bool recusa = *c.mensagem != 0;
                // The expected message is queued before the click that raises it. In accepted
                // cases nothing is queued, so those saves are meant to go through without a
                // dialog.
                if (recusa) dialogs.Expect(QString::fromUtf8(c.mensagem));
                try {
                    janela().B_Grava->Click();
                } catch (const EAbort&) {
                }
                if (recusa) {
                    EXPECT_EQ(d().Q_Titulo_Modalidade.State(), dsEdit);
                    janela().Cancela();
                    d().Q_Titulo_Modalidade.Cancel();
                }
                return mrOk;
            });
            d().Q_Titulo_Modalidade.First();
            d().SpeedButton2->Click();
            if (!*c.mensagem) gravada = QLatin1String(c.modalidade);
            EXPECT_EQ(Gravada(QStringLiteral("MODALIDADE_PAGAMENTO"), 1), gravada);
        }
    });
}

// The title here does not exist beforehand: it is being inserted when the detail opens. Adding a
// payment row must therefore save the title first, because the row refers to the title's key.
TEST_F(ModalidadeEmbutido, InReturnModeARowIsWrittenOnceAndADeletedRowGoesAtOnce)
{
    // Declared outside the handler because the key is known only once the title is being inserted.
    // The counting lambda captures it by reference and so uses the value set in the handler.
    double chave = 0;
    const auto linhas = [&] {
        // Gives the number of rows and their sum as one text, for example "1|50". NVL turns the
        // missing sum of an empty set into 0, so a title without rows reads "0|0".
        return demo.Valores(QStringLiteral("SELECT COUNT(*) || '|' || NVL(SUM(VALOR), 0) FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE "
                                           "WHERE SEQUENCIAL_TITULO_PAGAR = %1").arg(chave))
            .value(0);
    };
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        chave = Campo("SEQUENCIAL_TITULO_PAGAR").AsFloat();
        Campo("NUMERO_TITULO").AsString(QStringLiteral("DEV-M1"));
        // Fields are set in code, so the exit handlers of the number and date edits are called by
        // hand, in the order in which a user would pass through them, before the payment page is
        // opened.
        d().DBEdit1Exit(d().DBEdit1);
        Campo("DATA_VENCIMENTO_ORIGINAL").AsDateTime(demo.Hoje() + 30);
        Campo("DATA_VENCIMENTO").AsDateTime(demo.Hoje() + 30);
        d().DBDateEdit3Exit(d().DBDateEdit3);
        d().PageControl1->ActivePage(d().TabSheet4);
        d().PageControl1Change(nullptr);
        // The 310.5 is the amount passed to TituloDevolucao at the end of the test. With no rows
        // scheduled the portfolio equals the full value.
        EXPECT_DOUBLE_EQ(Campo("VALOR_CARTEIRA").AsFloat(), 310.5) << "a title being inserted takes the value unsaved";
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), [&](TForm&) {
            EXPECT_EQ(d().Q_Titulo_Modalidade.State(), dsInsert);
            EXPECT_FALSE(janela().B_Novo->Enabled());
            Mod("CODIGO_BANCO_MODALIDADE").AsFloat(341);
            Mod("VALOR").AsFloat(50);
            janela().B_Grava->Click();
            return mrOk;
        });
        d().SpeedButton1->Click();
        // The query runs while the detail is still open, so the row is already in the database at
        // this point and not merely held by the dataset. A second application would give "2|100".
        EXPECT_EQ(linhas(), QStringLiteral("1|50")) << "applied once, with the title saved first";
        EXPECT_EQ(d().Q_Titulo_Modalidade.RecordCount(), 1);
        d().SpeedButton3->Click();
        EXPECT_EQ(linhas(), QStringLiteral("0|0")) << "a deleted row goes at once";
        // The title itself is saved only after its row has been deleted. The last check of the
        // test, made once the detail has closed, proves that this save does not bring the deleted
        // row back.
        d().B_Grava->Click();
        return mrOk;
    });
    // The call opens the detail, so the handler above must be registered before it. It passes the
    // title's company, supplier and amount, and comes back when the handler has returned.
    ChamadaTituloPagar::TituloDevolucao(*f, 1, 502, 310.5);
    EXPECT_EQ(linhas(), QStringLiteral("0|0"));
}

TEST_F(ModalidadeEmbutido, AFailedSupplierUpdateShowsOnlyItsWarningAndLeavesTheRowAsItWas)
{
    Linha(1, 100);
    // The failure is SQLite's own trigger, made on the file beneath the connection.
    ASSERT_EQ(sqlite3_exec(demo.Conexao->Handle(), "CREATE TRIGGER TR_FORNECEDOR_RECUSA BEFORE UPDATE ON \"NORVA_MAT.FORNECEDOR\" "
                                                   "BEGIN SELECT RAISE(ABORT, 'recusado'); END", nullptr, nullptr, nullptr),
              SQLITE_OK);
    NaModalidade([&] {
        Mod("CODIGO_AGENCIA_FORNECEDOR").AsString(QStringLiteral("0042"));
        dialogs.Expect(QString::fromUtf8("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?"),
                       mrYes);
        // This notice takes the place of the success message. Since the dialogs are scripted, the
        // test also states that the database's own error text is not shown to the user.
        dialogs.Expect(QString::fromUtf8("Não foi possível atualizar os dados no cad. do forncedor!"));
        EXPECT_THROW(janela().B_AtualizaCadForn->Click(), EAbort);
        // The typed branch stays in the row, which is still in edit, so the user can go on or try
        // again. Only the supplier's record must be unchanged, and that is read after both windows
        // have closed.
        EXPECT_EQ(Mod("CODIGO_AGENCIA_FORNECEDOR").AsString(), QStringLiteral("0042"));
        EXPECT_EQ(d().Q_Titulo_Modalidade.State(), dsEdit);
    });
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_AGENCIA FROM NORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 501")),
              QStringList{QStringLiteral("0123")});
}

TEST_F(ModalidadeEmbutido, ABankWithKindsInTheDatabaseOpensItsOwnLists)
{
    Linha(1, 100);
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, REMESSA_PAGAMENTO_ELETRONICO) "
                                "VALUES (41, 'BANRISUL', 'CNAB 240', 'PAGFOR')"));
    // Two kinds belong to bank 41 and one to bank 756. The list must show 2 rows, which proves
    // that it is filtered by the paying bank.
    for (const char* v : {"('01', 'Crédito em Conta Corrente', 41)", "('45', 'Transferências via PIX', 41)", "('01', 'Crédito', 756)"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.V_DESCRICAO_MODALIDADE_PAGTO (MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, CODIGO_BANCO) "
                                    "VALUES ") +
                     QString::fromUtf8(v));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.V_FINALIDADE_DOC_PAGTO (FINALIDADE_DOC, DESCRICAO_FINALIDADE_DOC, CODIGO_BANCO) "
                                "VALUES ('20', 'Pagamento Fornecedor', 41)"));
    NaModalidade([&] {
        Mod("CODIGO_BANCO_MODALIDADE").AsFloat(41);
        janela().DBEdit2Exit(nullptr);
        EXPECT_EQ(AbasVisiveis(), QStringList{QStringLiteral("tabBanrisul")});
        EXPECT_EQ(janela().Q_ModalidadePagFor.RecordCount(), 2);
        EXPECT_EQ(janela().Q_ModalidadePagFor.FieldByName(QStringLiteral("descricao_modalidade")).AsString(),
                  QString::fromUtf8("Crédito em Conta Corrente")) << "ordered by description";
        EXPECT_EQ(janela().Q_FinalidadeDocPagto.RecordCount(), 1);
        // No TED purposes were stored for the bank, yet the query must be open. An empty list is a
        // valid result here and differs from a query that was never run.
        EXPECT_TRUE(janela().Q_FinalidadeTedPagto.Active());
    });
}

namespace {
// The visible, enabled and caption state of every control of the window, and the tabs.
QString EstadoTelaModalidade(TF_Titulo_Pagar_Detalhe_Modalidade& j)
{
    QStringList l;
    for (int i = 0; i < j.ComponentCount(); ++i) {
        TComponent* c = j.Components(i);
        // The tab and radio group tests come before the general one because both types are
        // controls too and would match it, losing their own details. For a tab the visible state
        // of its header is recorded, not the plain control state.
        if (auto* aba = dynamic_cast<TTabSheet*>(c)) l << QStringLiteral("%1 aba=%2 %3").arg(aba->Name()).arg(aba->TabVisible()).arg(aba->Caption());
        else if (auto* g = dynamic_cast<TCustomRadioGroup*>(c)) {
            QString itens;
            // Each item adds one digit, so three items with the middle one disabled read "101".
            // The chosen index is added after it, since a set-up may change the choice without
            // touching the enabled state.
            for (int k = 0; k < g->Items().Count(); ++k) itens += g->ItemEnabled(k) ? QLatin1Char('1') : QLatin1Char('0');
            l << QStringLiteral("%1 %2%3 %4 #%5").arg(g->Name()).arg(g->Visible()).arg(g->Enabled()).arg(itens).arg(g->ItemIndex());
        } else if (auto* ct = dynamic_cast<TControl*>(c))
            l << QStringLiteral("%1 %2%3 %4").arg(ct->Name()).arg(ct->Visible()).arg(ct->Enabled()).arg(ct->Caption());
    }
    return l.join(QLatin1Char('\n'));
}
} // namespace

// Compares the rules with the form: the rules give actions that name controls and columns as text,
// which the compiler cannot check. A renamed control or column is found here instead of when a
// user picks that kind. No database is opened, and the form is built without an owner.
TEST(ModalidadeDescricoes, EveryActionOfTheSetUpNamesAComponentOfItsBanksTab)
{
    TF_Titulo_Pagar_Detalhe_Modalidade j(nullptr);
    const QStringList colunas = TF_Titulo_Pagar_Detalhe_Modalidade::ColunasGravadas();
    struct Banco {
        int codigo;
        const char* leiaute;
    };
    // The list joins the codes of all the banks, plus the empty kind of a row not yet filled in.
    // Each bank is run with each code, so codes that are foreign to a bank are covered as well.
    const char* const kinds[] = {"",   "01", "02", "03", "04", "05", "06", "07", "08",  "10",  "11",  "13",  "16",  "17",  "18", "19",
                                 "20", "21", "22", "23", "24", "25", "26", "27", "28",  "30",  "31",  "35",  "41",  "43",  "44", "45",
                                 "47", "50", "60", "70", "071", "072", "073", "081", "083", "CC", "DOC", "TED", "CHQ", "CAB", "COB"};
    int acoes = 0;
    for (const Banco& b : {Banco{1, ""}, Banco{33, ""}, Banco{41, ""}, Banco{237, "CNAB 240"}, Banco{237, "CNAB 400"}, Banco{341, ""},
                           Banco{356, ""}, Banco{399, ""}, Banco{409, ""}, Banco{422, ""}, Banco{637, ""}, Banco{745, ""}, Banco{756, ""}})
        for (const char* k : kinds) {
            TEntradaModalidade e;
            e.Banco = b.codigo;
            e.Leiaute = QLatin1String(b.leiaute);
            e.Modalidade = QLatin1String(k);
            // Both flags are set so that the rules also give the actions they reserve for a new
            // row or a row in edit.
            e.Insercao = e.Edicao = true;
            // The tab is looked up by the name the rules give for this bank and layout. Where
            // there is none the pointer is null, and the check further down that a control lies on
            // its bank's tab is skipped.
            TTabSheet* aba = j.AbaBanco(AbaDoBancoModalidade(b.codigo, e.Leiaute));
            for (const TAcaoModalidade& a : RegrasConfiguraModalidade(e)) {
                ++acoes;
                const std::string onde = QStringLiteral("%1 %2 %3").arg(b.codigo).arg(QLatin1String(k), a.Controle).toStdString();
                switch (a.Acao) {
                // For these two actions the name is a column of the row and not a component, so it
                // is checked against the list of written columns and the component search is
                // skipped.
                case TAcaoTelaModalidade::GravaCampo:
                case TAcaoTelaModalidade::LimpaCampo: EXPECT_TRUE(colunas.contains(a.Controle)) << onde; continue;
                case TAcaoTelaModalidade::MontaGrid:
                case TAcaoTelaModalidade::ModoContasTributos: continue;
                default: break;
                }
                TComponent* c = j.FindComponent(a.Controle);
                // Stops the test at the first unknown name, because the casts below need a real
                // component. The text in `onde` gives bank, kind and control, which is enough to
                // find the rule.
                ASSERT_NE(c, nullptr) << onde;
                switch (a.Acao) {
                case TAcaoTelaModalidade::MostraPagina:
                case TAcaoTelaModalidade::AtivaPagina:
                case TAcaoTelaModalidade::TabVisivel:
                case TAcaoTelaModalidade::SaidaFilialCitibank:
                case TAcaoTelaModalidade::AbaBanco: EXPECT_NE(dynamic_cast<TTabSheet*>(c), nullptr) << onde; break;
                case TAcaoTelaModalidade::ItemHabilitado:
                case TAcaoTelaModalidade::EscolheItem: {
                    auto* g = dynamic_cast<TCustomRadioGroup*>(c);
                    ASSERT_NE(g, nullptr) << onde;
                    // Items are counted from 0, so the index must be below the count: with five
                    // items the last valid index is 4.
                    EXPECT_LT(a.Item, g->Items().Count()) << onde;
                    break;
                }
                case TAcaoTelaModalidade::ModoContasTributosPorLeiaute: EXPECT_NE(dynamic_cast<TCustomRadioGroup*>(c), nullptr) << onde; break;
                default: EXPECT_NE(dynamic_cast<TControl*>(c), nullptr) << onde; break;
                }
                // Whatever a bank's set-up touches lies on that bank's tab (the window's own
                // tab choice aside).
                if (aba && a.Acao != TAcaoTelaModalidade::AbaBanco && a.Controle != QLatin1String("TabPix") &&
                    a.Controle != QLatin1String("pnlObservacao")) {
                    bool dentro = false;
                    // Climbs from the control through its parents until the tab is met. A control
                    // may sit several panels or nested pages deep, so comparing the direct parent
                    // alone would not do.
                    for (auto* p = dynamic_cast<TControl*>(c); p; p = p->Parent())
                        if (p == aba) dentro = true;
                    EXPECT_TRUE(dentro) << onde;
                }
            }
        }
    // Keeps the loop from passing with little to check. There are 13 bank and layout pairs and 47
    // kinds, so 611 combinations, and more than 3000 actions means about five on average.
    EXPECT_GT(acoes, 3000);
    // The Banco do Brasil kind box lists the kinds its routine maps, in order.
    ASSERT_EQ(j.dbFormaLancamento->Items().Count(), static_cast<int>(FormasLancamentoBB().size()));
    for (size_t i = 0; i < FormasLancamentoBB().size(); ++i)
        EXPECT_EQ(j.dbFormaLancamento->Items()[static_cast<int>(i)], QString::fromUtf8(FormasLancamentoBB()[i].texto));
    // Every fixed kind chooser lists its bank's kinds as the handler maps them.
    for (const TListaFormasModalidade& l : ListasFormasModalidade()) {
        auto& combo = j.Controle<TCustomComboBox>(QLatin1String(l.combo));
        ASSERT_EQ(combo.Items().Count(), static_cast<int>(l.itens.size())) << l.combo;
        for (size_t i = 0; i < l.itens.size(); ++i) EXPECT_EQ(combo.Items()[static_cast<int>(i)], QString::fromUtf8(l.itens[i].texto)) << l.combo;
    }
    // The CNAB 240 Bradesco kinds are sorted and keep their trailing tabs.
    auto& bradesco = j.Controle<TDBComboBox>(QStringLiteral("DBCBFormaLancamentoBradesco"));
    EXPECT_EQ(bradesco.Items().Count(), 33);
    // The trailing blank and tab belong to the stored item text, so trimming the list would break
    // this comparison. Index 12 is checked as well, to pin the sorting at a second place.
    EXPECT_EQ(bradesco.Items()[0], QStringLiteral("Cadastro de favorecidos \t"));
    EXPECT_EQ(bradesco.Items()[12], QString::fromUtf8("Liquidação de Títulos do Próprio Banco"));
}

TEST_F(ModalidadeEmbutido, AStoredTaxRowShowsItsPageAndTheSetUpTwiceLeavesTheScreenAlike)
{
    // The row is stored directly with kind 18 for bank 1, so the page shown must come from the
    // set-up that runs when the window opens, with no choice made by the user.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                                "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, CODIGO_INDICE, EXERCICIO) "
                                "VALUES (1, 8400, 1, '18', 'Tributo - DARF Simples', 100, 1, '31122026')"));
    NoDetalhe([&] {
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), [&](TForm& tela) {
            QStringList paginas;
            // This page control lies inside the bank's tab and has one page per group of kinds.
            // For a tax kind just one page may be visible, and it must also be the active one.
            auto& pg = janela().Controle<TPageControl>(QStringLiteral("pgFormaLancBB"));
            for (int i = 0; i < pg.PageCount(); ++i)
                if (pg.Pages(i)->TabVisible()) paginas << pg.Pages(i)->Name();
            EXPECT_EQ(AbasVisiveis(), QStringList{QStringLiteral("TabBrasil")});
            EXPECT_EQ(paginas, QStringList{QStringLiteral("TabTributoBB")});
            EXPECT_EQ(pg.ActivePage()->Name(), QStringLiteral("TabTributoBB"));
            EXPECT_TRUE(janela().Controle<TPanel>(QStringLiteral("pnlReceitaTributoBB")).Visible());
            EXPECT_FALSE(janela().Controle<TPanel>(QStringLiteral("pnlParcelaTributoBB")).Visible());
            EXPECT_FALSE(janela().Controle<TPanel>(QStringLiteral("pnlFavorecidoBB")).Visible());
            EXPECT_EQ(janela().Controle<TLabel>(QStringLiteral("lblExercicioBB")).Caption(), QString::fromUtf8("Exercício (MMAAAA)"));
            // The set-up has already run once for the opening window. The screen and three columns
            // of the row are recorded, the set-up is run again, and both must be equal: an action
            // that toggles or appends instead of setting a state would show here.
            const QString antes = EstadoTelaModalidade(janela());
            const QString registro = Mod("EXERCICIO").AsString() + Mod("FINALIDADE_DOC").AsString() + Mod("RAZAO_SOCIAL_FAVORECIDO").AsString();
            janela().ConfiguraModalidade();
            EXPECT_EQ(EstadoTelaModalidade(janela()), antes);
            EXPECT_EQ(Mod("EXERCICIO").AsString() + Mod("FINALIDADE_DOC").AsString() + Mod("RAZAO_SOCIAL_FAVORECIDO").AsString(), registro);
            EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("titulo_pagar_modalidade_tributo_bb.png")));
            // Moving the row to a boleto kind turns the pages.
            Mod("MODALIDADE_PAGAMENTO").AsString(QStringLiteral("31"));
            // The set-up is called by hand because a kind set in code does not pass through the
            // kind box. It must also take back what the tax kind did, so the tax page is hidden
            // and the favoured party's panel returns.
            janela().ConfiguraModalidade();
            EXPECT_EQ(pg.ActivePage()->Name(), QStringLiteral("TabDupBancariaBB"));
            EXPECT_FALSE(janela().Controle<TTabSheet>(QStringLiteral("TabTributoBB")).TabVisible());
            EXPECT_TRUE(janela().Controle<TPanel>(QStringLiteral("pnlFavorecidoBB")).Visible());
            janela().Cancela();
            d().Q_Titulo_Modalidade.Cancel();
            return mrOk;
        });
        d().SpeedButton2->Click();
    });
}

TEST_F(ModalidadeEmbutido, ABoletoIsCheckedCutByItsLayoutAndTheGridGoesBackIntoTheRow)
{
    // The code has 44 digits and positions count from 1. The pieces below cut it so: 1 to 3 give
    // 341; 10 to 19 give 0000015000, which is 15000 cents or 150,00; 20 to 22 and 23 to 24 give
    // 109 and 00; 25 to 44 give the free field.
    const QString codigo = QStringLiteral("34191100000000150001090000012345678901234567");
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) "
                                "VALUES (9, 341, 'Itaú padrão', 1)"));
    struct Peca {
        int seq, ordem, posicao, tamanho;
        const char *campo, *descricao;
    };
    // Two pieces, 4th and 3rd in order, name the same column NOSSO_NUMERO. They must be joined in
    // their order, 109 then 00, and the grid must show them as one field.
    for (const Peca& p : {Peca{1, 1, 1, 3, "CODIGO_BANCO", "Banco"}, Peca{2, 2, 10, 10, "VALOR_DOCUMENTO", "Valor"},
                          Peca{3, 3, 20, 3, "NOSSO_NUMERO", "Nosso Número"}, Peca{4, 4, 23, 2, "NOSSO_NUMERO", "Nosso Número"},
                          Peca{5, 5, 25, 20, "CAMPO_LIVRE", "Campo Livre"}})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, ORDEM, DESCRICAO, "
                                    "NOME_CAMPO, POSICAO, TAMANHO, TIPO) VALUES (%1, 9, 341, %2, '%3', '%4', %5, %6, 0)")
                         .arg(p.seq)
                         .arg(p.ordem)
                         .arg(QString::fromUtf8(p.descricao), QLatin1String(p.campo))
                         .arg(p.posicao)
                         .arg(p.tamanho));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                                "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, CODIGO_INDICE, ID_TIPO_CODBAR, "
                                "CODIGO_BANCO_FORNECEDOR) VALUES (1, 8400, 341, '31', 'PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS', 1.5, 1, 9, 341)"));
    NoDetalhe([&] {
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), [&](TForm& tela) {
            // The default type is the one marked as standard for the bank, here 9. A bank with no
            // type stored gives 0 rather than an error.
            EXPECT_DOUBLE_EQ(janela().TipoCodBarPadrao(341), 9);
            EXPECT_DOUBLE_EQ(janela().TipoCodBarPadrao(104), 0);
            auto& campo = janela().Controle<TEdit>(QStringLiteral("edtCodBarItau"));
            EXPECT_TRUE(campo.Text().isEmpty()) << "the entry is emptied when the window shows";
            // A wrong general digit is refused on a kind that is verified; nothing is cut.
            QString errado = codigo;
            // Index 4 is the fifth position, which holds the general check digit of a boleto's bar
            // code. Only this digit changes, so the length check passes and the refusal comes from
            // the digit.
            errado[4] = QLatin1Char('2');
            campo.Text(errado);
            dialogs.Expect(QString::fromUtf8("Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!"));
            EXPECT_THROW(campo.OnExit(&campo), EAbort);
            // One digit too many makes 45 and brings the message about the length, not the one
            // about the check digit. The column read after both refusals must still be empty.
            campo.Text(codigo + QLatin1Char('0'));
            dialogs.Expect(QString::fromUtf8("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
            EXPECT_THROW(campo.OnExit(&campo), EAbort);
            EXPECT_TRUE(Mod("NOSSO_NUMERO").AsString().isEmpty());
            // The right code is cut on Enter; two pieces of one column are joined.
            campo.Text(codigo);
            // The exit handler only accepts the code now, with no dialog; the key handler that
            // follows, with key 13, is what spreads it over the columns.
            campo.OnExit(&campo);
            Word enter = 13;
            campo.OnKeyDown(&campo, enter, TShiftState());
            EXPECT_EQ(Mod("CODIGO_BANCO").AsString(), QStringLiteral("341"));
            EXPECT_DOUBLE_EQ(Mod("VALOR_DOCUMENTO").AsFloat(), 150) << "a value piece is in cents";
            EXPECT_EQ(Mod("NOSSO_NUMERO").AsString(), QStringLiteral("10900"));
            EXPECT_EQ(Mod("CAMPO_LIVRE").AsString(), QStringLiteral("00012345678901234567"));
            // The grid shows one row per field and its value, and takes an edit back.
            TClientDataSet& g = janela().Q_Grid;
            EXPECT_TRUE(g.Active());
            // The layout has five pieces but four different columns, so the grid has four rows.
            EXPECT_EQ(g.RecordCount(), 4);
            EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("titulo_pagar_modalidade_boleto_itau.png")));
            bool achou = false;
            for (g.First(); !g.Eof(); g.Next())
                if (g.FieldByName(QStringLiteral("NOME_CAMPO")).AsString() == QLatin1String("CAMPO_LIVRE")) {
                    achou = true;
                    EXPECT_EQ(g.FieldByName(QStringLiteral("VALOR_CAMPO")).AsString(), QStringLiteral("00012345678901234567"));
                    g.Edit();
                    g.FieldByName(QStringLiteral("VALOR_CAMPO")).AsString(QStringLiteral("12345"));
                    g.Post();
                    break;
                }
            EXPECT_TRUE(achou);
            EXPECT_THROW(g.Append(), EAbort) << "the grid takes no rows from the user";
            // The grid is a dataset of its own, so posting the edit there is followed by this
            // call, which copies its values into the row. The check on the bank column shows that
            // the unedited values are copied as they were.
            janela().SetaValorCampoBoleto(true);
            EXPECT_EQ(Mod("CAMPO_LIVRE").AsString(), QStringLiteral("12345"));
            EXPECT_EQ(Mod("CODIGO_BANCO").AsString(), QStringLiteral("341")) << "the other rows copied back unchanged";
            // A layout reaching past the code refuses it before anything is cleared.
            demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CONFIG_BOLETO SET TAMANHO = 23 WHERE SEQUENCIAL_CONFIG_BOLETO = 5"));
            dialogs.Expect(QString::fromUtf8("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\n"
                                             "Existem campos parametrizados que vão até a posição 47 e o código de barras informado possui apenas 44 posições."));
            EXPECT_THROW(janela().SetarCodBarraBoleto(), EAbort);
            EXPECT_EQ(Mod("CAMPO_LIVRE").AsString(), QStringLiteral("12345"));
            // A piece of the value that is not a number fails its conversion: the columns
            // are emptied first and the pieces before it stay written.
            demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CONFIG_BOLETO SET TAMANHO = 20 WHERE SEQUENCIAL_CONFIG_BOLETO = 5"));
            // Marker values that differ from what the code would give: after the failure they tell
            // a column that was written (341) from one that was only emptied (null) and from one
            // left untouched (still the marker).
            Mod("CODIGO_BANCO").AsString(QStringLiteral("1"));
            Mod("NOSSO_NUMERO").AsString(QStringLiteral("777"));
            // Replaces positions 12 to 14 and keeps the length at 44. The value piece, positions
            // 10 to 19, becomes 00ABC15000 and cannot be converted, while the bank piece before it
            // is still good.
            campo.Text(codigo.left(11) + QStringLiteral("ABC") + codigo.mid(14));
            EXPECT_THROW(janela().SetarCodBarraBoleto(), EConvertError);
            EXPECT_EQ(Mod("CODIGO_BANCO").AsString(), QStringLiteral("341")) << "the piece before the failing one is written";
            EXPECT_TRUE(Mod("NOSSO_NUMERO").IsNull()) << "a column named after it is emptied";
            EXPECT_TRUE(Mod("CAMPO_LIVRE").IsNull());
            campo.Text(codigo);
            // A layout naming a column the row lacks ends in the field's not-found error,
            // met while the columns are emptied in their order.
            demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CONFIG_BOLETO SET NOME_CAMPO = 'CAMPO_INEXISTENTE' WHERE SEQUENCIAL_CONFIG_BOLETO = 5"));
            Mod("CAMPO_LIVRE").AsString(QStringLiteral("12345"));
            Mod("NOSSO_NUMERO").AsString(QStringLiteral("777"));
            Mod("VALOR_DOCUMENTO").AsFloat(99);
            try {
                janela().SetarCodBarraBoleto();
                ADD_FAILURE() << "the missing column was not refused";
            } catch (const EAbort&) {
                ADD_FAILURE() << "a message of its own instead of the field's error";
            } catch (const Exception& e) {
                EXPECT_TRUE(e.Message().contains(QStringLiteral("CAMPO_INEXISTENTE"))) << e.Message().toStdString();
            }
            EXPECT_EQ(Mod("CAMPO_LIVRE").AsString(), QStringLiteral("12345")) << "a column the layout no longer names is left";
            EXPECT_TRUE(Mod("NOSSO_NUMERO").IsNull()) << "the columns named before the missing one are emptied";
            EXPECT_TRUE(Mod("VALOR_DOCUMENTO").IsNull());
            // The grid is rebuilt all the same and stops at the pair it cannot show.
            EXPECT_LT(g.RecordCount(), 4);
            for (g.First(); !g.Eof(); g.Next()) EXPECT_NE(g.FieldByName(QStringLiteral("NOME_CAMPO")).AsString(), QStringLiteral("CAMPO_INEXISTENTE"));
            janela().Cancela();
            d().Q_Titulo_Modalidade.Cancel();
            return mrOk;
        });
        d().SpeedButton2->Click();
    });
}

TEST_F(ModalidadeEmbutido, SantanderKindsAskForAnAccountThereAndWarnOfAnObservationTheyCannotSend)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, REMESSA_PAGAMENTO_ELETRONICO) "
                                "VALUES (33, 'SANTANDER', 'CNAB 240', 'PAGFOR')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                                "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, CODIGO_INDICE) "
                                "VALUES (1, 8400, 33, '03', 'Transferências para outros bancos (DOC, TED CIP e TED STR)', 100, 1)"));
    NaModalidade([&] {
        auto& combo = janela().Controle<TDBComboBox>(QStringLiteral("dbFormaLancamentoSantander"));
        EXPECT_TRUE(janela().Controle<TPanel>(QStringLiteral("pnlCamaraCompensacaoSantander")).Visible());
        // The notice for a supplier banking elsewhere, then the supplier's bank is Santander.
        if (!EmEdicao(&d().Q_Titulo_Modalidade)) d().Q_Titulo_Modalidade.Edit();
        // Bank 104 is neither the paying bank nor the supplier's registered one. It triggers the
        // notice for the first kind and is then replaced by 33.
        Mod("CODIGO_BANCO_FORNECEDOR").AsFloat(104);
        dialogs.Expect(QString::fromUtf8("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!"));
        combo.SelectItem(0);
        EXPECT_EQ(Mod("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("01"));
        EXPECT_DOUBLE_EQ(Mod("CODIGO_BANCO_FORNECEDOR").AsFloat(), 33);
        EXPECT_EQ(Mod("CODIGO_COMPENSACAO").AsString(), QStringLiteral("000"));
        EXPECT_FALSE(janela().Controle<TPanel>(QStringLiteral("pnlCamaraCompensacaoSantander")).Visible());
        // Another kind takes the supplier's own bank again.
        combo.SelectItem(1);
        // The supplier's bank returns to 341 from the registered data, not to the 104 typed
        // before. The clearing code changes with the kind as well, from 000 to 700.
        EXPECT_DOUBLE_EQ(Mod("CODIGO_BANCO_FORNECEDOR").AsFloat(), 341);
        EXPECT_EQ(Mod("BANCO_CREDITO").AsString(), QStringLiteral("ITAU UNIBANCO S.A."));
        EXPECT_EQ(Mod("CODIGO_COMPENSACAO").AsString(), QStringLiteral("700"));
        // A title with a payment-file observation: only kinds that may carry it stay silent.
        if (!EmEdicao(&f->Q_TituloPagar)) f->Q_TituloPagar.Edit();
        // The observation belongs to the title, not to the payment row, so the title is put in
        // edit first. It is not saved: leaving the detail cancels the title.
        Campo("OBSERVACAO_PAGFOR").AsString(QStringLiteral("Pagar no caixa"));
        combo.SelectItem(2);
        dialogs.Expect(QString::fromUtf8("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.\r\n"
                                         "Por Favor verificar."));
        // Item 2, chosen just before, had no dialog queued and must stay silent; item 4, kind 11,
        // must warn. The message only informs, so the kind and its page change all the same.
        combo.SelectItem(4);
        EXPECT_EQ(Mod("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("11")) << "the choice stands";
        EXPECT_EQ(janela().Controle<TPageControl>(QStringLiteral("pgFormaLancSantander")).ActivePage()->Name(),
                  QStringLiteral("TabContasTributosComCodigoBarrasSantander"));
    });
}

TEST_F(ModalidadeEmbutido, AnItauPixTransferTakesTheSuppliersKeyAndDropsTheAccount)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET TIPO_CHAVE = '02', CHAVE_PIX = 'financeiro@fornecedor.com.br' WHERE CODIGO_FORNECEDOR = 501"));
    Linha(1, 100);
    NaModalidade([&] {
        // The key is emptied first, so the value found after choosing the kind must come from the
        // supplier's record.
        Mod("CHAVE_PIX").Clear();
        EXPECT_EQ(Mod("CODIGO_AGENCIA_FORNECEDOR").AsString(), QStringLiteral("0123"));
        janela().Controle<TDBComboBox>(QStringLiteral("dbFormaLancamentoItau")).SelectItem(21);
        EXPECT_EQ(Mod("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("45"));
        // The key arrives in the small letters in which the supplier has it. Putting it in
        // capitals belongs to leaving the key field and to the update of the supplier, not to this
        // step.
        EXPECT_EQ(Mod("CHAVE_PIX").AsString(), QStringLiteral("financeiro@fornecedor.com.br"));
        EXPECT_EQ(Mod("TIPO_CHAVE").AsString(), QStringLiteral("02"));
        EXPECT_TRUE(Mod("CODIGO_AGENCIA_FORNECEDOR").IsNull());
        EXPECT_EQ(Mod("FINALIDADE_DOC").AsString(), QStringLiteral("20")) << "the PIX page's service set to Fornecedores";
        auto& pg = janela().Controle<TPageControl>(QStringLiteral("pgFormaLancItau"));
        EXPECT_EQ(pg.ActivePage()->Name(), QStringLiteral("tbPIX"));
        EXPECT_FALSE(janela().Controle<TTabSheet>(QStringLiteral("TabCreditoCCItau")).TabVisible());
        // A transfer by key needs the key and not the QR code, so of the two memos on the page
        // just the first accepts input.
        EXPECT_TRUE(janela().Controle<TControl>(QStringLiteral("memoChave")).Enabled());
        EXPECT_FALSE(janela().Controle<TControl>(QStringLiteral("memoQRCode")).Enabled());
    });
}

namespace {
// The reader's row of the demo company and this workstation.
void LinhaLeitorModalidade(DemoEmbutido& demo, const QString& valores)
{
    // The row is tied to company 1 and to this computer's name in capitals. `valores` must give
    // the six remaining columns in their order: port, speed, data bits, stop bits, parity and flow
    // control.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, TIPO_LEITOR, PORTA_LEITOR, BITS_SEGUNDOS_LEITOR,"
                                " BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) VALUES (1, '") +
                 NomeEstacao().toUpper() + QStringLiteral("', 'S', ") + valores + QStringLiteral(")"));
}
}  // namespace

TEST_F(ModalidadeEmbutido, TheReaderOpensWithTheStationsRowAndEachLineFillsTheEditOfTheRowsBankAndKind)
{
    // The fake ports must be in place before the window opens, because the window opens the
    // reader's port by itself. They also let the test feed lines as if a reader had sent them.
    ScopedFakeSerialPorts portas;
    LinhaLeitorModalidade(demo, QStringLiteral("'COM4', 115200, 7, 1.5, NULL, 'Nenhum'"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, REMESSA_PAGAMENTO_ELETRONICO) "
                                "VALUES (33, 'SANTANDER', 'CNAB 240', 'PAGFOR')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                                "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, CODIGO_INDICE) "
                                "VALUES (1, 8400, 33, '11', 'Pagamento de Contas e Tributos com Código de Barras', 100, 1)"));
    NoDetalhe([&] {
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), [&](TForm&) {
            EXPECT_GE(portas.Count(), 1);
            // ASSERT macros need a function that returns void, and this handler returns a modal
            // result. The explicit return keeps Last() from being called when no port was opened.
            if (portas.Count() < 1) return mrCancel;
            TFakeSerialPort& porta = portas.Last();
            EXPECT_TRUE(porta.IsOpen());
            const TSerialSettings& s = porta.Settings();
            EXPECT_EQ(janela().ComPortLeitor.Port, QStringLiteral("COM4"));
            EXPECT_EQ(s.BaudRate, 9600) << "115200 is not a reader speed: the form's stays";
            EXPECT_EQ(s.DataBits, dbSeven);
            EXPECT_EQ(s.StopBits, sbOne5StopBits);
            EXPECT_EQ(s.Parity, prSpace) << "no parity text is space";
            EXPECT_EQ(s.Flow, fcNone) << "'Nenhum' drops the form's RTS handshake";
            EXPECT_EQ(janela().Controle<TLabel>(QStringLiteral("Label269")).Caption(), QStringLiteral("Leitor CodBar ativado"));
            // Two labels from different tabs are read because the state of the reader is repeated
            // on the banks' tabs. All of them must follow the port, whichever tab is visible.
            EXPECT_EQ(janela().Controle<TLabel>(QStringLiteral("lblSafraLeitorCodBarraDesativado")).Caption(), QStringLiteral("Leitor CodBar ativado"));
            // Kind 11: the accounts-and-taxes page's edit, without blanks or line end; a second line replaces the first.
            auto& contas = janela().Controle<TCustomEdit>(QStringLiteral("edtCodBarraSantanderCtaTriComCodigoBarra"));
            // The line is fed with blanks on both sides and a line end, and just the digits may
            // reach the edit. The shorter second line proves that the text is replaced and not
            // appended.
            porta.Feed(QByteArray("  846700000017435900240209024050002435842210108119  \r\n"));
            EXPECT_EQ(contas.Text(), QStringLiteral("846700000017435900240209024050002435842210108119"));
            porta.Feed(QByteArray("8467000000174359\r\n"));
            EXPECT_EQ(contas.Text(), QStringLiteral("8467000000174359"));
            // Another kind: the settlement page's edit.
            Mod("MODALIDADE_PAGAMENTO").AsString(QStringLiteral("30"));
            porta.Feed(QByteArray("34191790010104351004791020150008291070026000\r\n"));
            EXPECT_EQ(janela().Controle<TEdit>(QStringLiteral("edtCodBarSantander")).Text(), QStringLiteral("34191790010104351004791020150008291070026000"));
            EXPECT_EQ(contas.Text(), QStringLiteral("8467000000174359"));
            // A bank without a tab: the line is dropped.
            Mod("CODIGO_BANCO_MODALIDADE").AsFloat(104);
            dialogs.Expect(QString::fromUtf8("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"));
            porta.Feed(QByteArray("123\r\n"));
            // The settings dialog reopens the port with what it was given; closing shows off.
            TComPort::SetSetupDialogHook([](TComPort& p) {
                EXPECT_FALSE(p.Connected()) << "closed while the dialog shows";
                p.Port = QStringLiteral("COM5");
                return true;
            });
            janela().B_Leitor->Click();
            TComPort::SetSetupDialogHook(nullptr);
            EXPECT_TRUE(janela().ComPortLeitor.Connected());
            EXPECT_EQ(janela().ComPortLeitor.Port, QStringLiteral("COM5"));
            // Closing the port in code must update the labels as well, so the change of text is
            // tied to the port's state and not to the button.
            janela().ComPortLeitor.Close();
            EXPECT_EQ(janela().Controle<TLabel>(QStringLiteral("lblCodBarBrd")).Caption(), QStringLiteral("Leitor CodBar desativado"));
            janela().Cancela();
            d().Q_Titulo_Modalidade.Cancel();
            return mrOk;
        });
        d().SpeedButton2->Click();
    });
}

TEST_F(ModalidadeEmbutido, AReaderPortThatCannotOpenIsReportedAndTheSettingsButtonOpensAnother)
{
    ScopedFakeSerialPorts portas;
    // While this text is set, opening a fake port fails with it. It stays set until the settings
    // hook clears it, so the first attempt fails and the one after the dialog succeeds.
    portas.FailOpenWith = QStringLiteral("em uso por outro programa");
    LinhaLeitorModalidade(demo, QStringLiteral("'COM4', 9600, 8, 2, 'Par', 'Hardware'"));
    Linha(1, 100);
    NoDetalhe([&] {
        // The message is queued before the window is opened, since the port is tried while it
        // opens. The window must still come up afterwards: a missing reader does not stop the user
        // from typing a code.
        dialogs.Expect(QString::fromUtf8("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de parâmetros "
                                         "ou no botão \"Leitor\" desta Tela!"));
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), [&](TForm&) {
            EXPECT_FALSE(janela().ComPortLeitor.Connected()) << "the window goes on without the reader";
            // The station's settings are kept although the port did not open: 'Par' becomes even
            // parity, 2 becomes two stop bits and 'Hardware' sets the flow control. The next
            // attempt thus needs no more than a different port.
            EXPECT_EQ(janela().ComPortLeitor.Parity.Bits, prEven);
            EXPECT_EQ(janela().ComPortLeitor.StopBits, sbTwoStopBits);
            EXPECT_EQ(janela().ComPortLeitor.ResolvedSettings().Flow, fcHardware);
            // After a failed opening the label shows its neutral text, neither "ativado" nor
            // "desativado".
            EXPECT_EQ(janela().Controle<TLabel>(QStringLiteral("lblCodBarraItau")).Caption(), QStringLiteral("Leitor CodBar"));
            TComPort::SetSetupDialogHook([&](TComPort& p) {
                portas.FailOpenWith.clear();
                p.Port = QStringLiteral("COM6");
                return true;
            });
            janela().B_Leitor->Click();
            TComPort::SetSetupDialogHook(nullptr);
            EXPECT_TRUE(janela().ComPortLeitor.Connected());
            EXPECT_EQ(janela().Controle<TLabel>(QStringLiteral("lblCodBarraItau")).Caption(), QStringLiteral("Leitor CodBar ativado"));
            // An Itaú line goes to the Itaú edit whatever the kind.
            portas.Last().Feed(QByteArray("34191\r\n"));
            EXPECT_EQ(janela().Controle<TEdit>(QStringLiteral("edtCodBarItau")).Text(), QStringLiteral("34191"));
            janela().Cancela();
            d().Q_Titulo_Modalidade.Cancel();
            return mrOk;
        });
        d().SpeedButton2->Click();
    });
}

TEST_F(ModalidadeEmbutido, TheSuppliersBankFieldsNameTheAccountsBankAndTheDocumentsBank)
{
    Linha(1, 100);
    NaModalidade([&] {
        // The credit page names the account's bank in the row; an empty field empties it.
        auto& credito = janela().Controle<TDBEdit>(QStringLiteral("dbeCodBancoFornItau"));
        // Bank 237 differs from the supplier's registered 341, so the name found in the row must
        // come from the code in the field and not from the supplier's record.
        Mod("CODIGO_BANCO_FORNECEDOR").AsFloat(237);
        credito.OnExit(&credito);
        EXPECT_EQ(Mod("BANCO_CREDITO").AsString(), QStringLiteral("BANCO BRADESCO S.A."));
        Mod("CODIGO_BANCO_FORNECEDOR").Clear();
        credito.OnExit(&credito);
        EXPECT_TRUE(Mod("BANCO_CREDITO").IsNull());
        // The settlement page shows the document's bank beside the field.
        auto& documento = janela().Controle<TDBEdit>(QStringLiteral("dbtCodBancoFornItau"));
        Mod("CODIGO_BANCO_FORNECEDOR").AsFloat(341);
        // This field has the same column as the one above but lies on another page, and its exit
        // does a different job: it fills a label instead of a column and notes the bank in
        // NovoCodBanco.
        documento.OnExit(&documento);
        EXPECT_EQ(janela().Controle<TLabel>(QStringLiteral("lblBancoFornItau")).Caption(), QStringLiteral("ITAU UNIBANCO S.A."));
        EXPECT_DOUBLE_EQ(janela().NovoCodBanco, 341) << "the bank for which a type was proposed";
        // The older Bradesco DDA page: the bar-code parts only for another bank than 237.
        auto& dda = janela().Controle<TDBEdit>(QStringLiteral("DBEdit115"));
        Mod("CODIGO_BANCO_FORNECEDOR").AsFloat(237);
        dda.OnExit(&dda);
        EXPECT_FALSE(janela().Controle<TPanel>(QStringLiteral("Panel14")).Visible());
        Mod("CODIGO_BANCO_FORNECEDOR").AsFloat(341);
        dda.OnExit(&dda);
        EXPECT_TRUE(janela().Controle<TPanel>(QStringLiteral("Panel14")).Visible());
    });
}

TEST(ModalidadeDescricoes, TheOlderBradescoAndHsbcArrangementsNameComponentsOfTheirTabs)
{
    TF_Titulo_Pagar_Detalhe_Modalidade j(nullptr);
    // The older tabs also write columns that are not in the list of stored ones, such as the
    // bank's name and the four blocks of the typed line. They are added here so that the check
    // accepts them and still rejects a misspelt name.
    const QStringList colunas = TF_Titulo_Pagar_Detalhe_Modalidade::ColunasGravadas() + QStringList{QStringLiteral("BANCO_CREDITO"), QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"),
                                                                                           QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"), QStringLiteral("LINHA_DIGITAVEL_BLOCO1"),
                                                                                           QStringLiteral("LINHA_DIGITAVEL_BLOCO2"), QStringLiteral("LINHA_DIGITAVEL_BLOCO3"),
                                                                                           QStringLiteral("LINHA_DIGITAVEL_BLOCO4")};
    // Shared check for the lists of actions of these tabs. A column action must name a known
    // column; anything else must name a control that lies on the given tab. An assertion that
    // fails here ends the lambda only, so the next lists are still checked.
    const auto confere = [&](const TAcoesModalidade& acoes, const char* aba, const std::string& onde) {
        for (const TAcaoModalidade& a : acoes) {
            const std::string o = onde + " " + a.Controle.toStdString();
            if (a.Acao == TAcaoTelaModalidade::GravaCampo || a.Acao == TAcaoTelaModalidade::LimpaCampo) {
                EXPECT_TRUE(colunas.contains(a.Controle)) << o;
                continue;
            }
            auto* c = dynamic_cast<TControl*>(j.FindComponent(a.Controle));
            ASSERT_NE(c, nullptr) << o;
            // This action runs the exit of the supplier's bank field, so the name must belong to a
            // database edit; a label or panel of that name would not do.
            if (a.Acao == TAcaoTelaModalidade::SaidaBancoFornecedor) EXPECT_NE(dynamic_cast<TDBEdit*>(c), nullptr) << o;
            bool dentro = false;
            for (TControl* p = c; p; p = p->Parent())
                if (p == j.AbaBanco(QLatin1String(aba))) dentro = true;
            EXPECT_TRUE(dentro) << o;
        }
    };
    for (const char* k : {"01", "02", "03", "05", "07", "08", "30", "31", "34", "45"}) {
        TEntradaAbaAntigaModalidade e;
        e.Modalidade = QLatin1String(k);
        e.Insercao = true;
        // The supplier's bank is given as 237 and not null, so the arrangements are asked for a
        // supplier who has a bank in the row.
        e.BancoFornecedor = 237;
        e.BancoFornecedorNulo = false;
        confere(ArranjoBradescoAntigoModalidade(e), "TabBradesco", std::string("arranjo 237 ") + k);
        confere(ArranjoHSBCModalidade(e), "TabHSBC", std::string("arranjo 399 ") + k);
    }
    TEntradaAbaAntigaModalidade e;
    e.Insercao = true;
    // The loop covers the positions 0 to 8 of the kind box for both banks, with a new row as
    // input.
    for (int i = 0; i < 9; ++i) {
        confere(EscolhaBradescoAntigoModalidade(i, e), "TabBradesco", "escolha 237 #" + std::to_string(i));
        confere(EscolhaHSBCModalidade(i, e), "TabHSBC", "escolha 399 #" + std::to_string(i));
    }
    // The new-row adjustment of the database-driven banks.
    const std::pair<int, const char*> bancosBD[] = {{41, "tabBanrisul"}, {422, "tabSafra"}, {637, "tabSofisa"}, {756, "TbSSicoob"}};
    for (const auto& [banco, aba] : bancosBD)
        for (const char* k : {"01", "03", "05", "10", "16", "17", "20", "30", "41", "45", "47", "CC", "CAB"}) {
            TEntradaAjusteModalidade a;
            a.Banco = banco;
            a.Modalidade = QLatin1String(k);
            a.Insercao = true;
            a.VModalidadePagamento = QStringLiteral("30");
            TAcoesModalidade acoes;
            for (const TAcaoModalidade& x : AjustaCamposModalidade(a).Acoes)
                if (x.Acao != TAcaoTelaModalidade::FechaGrade && x.Acao != TAcaoTelaModalidade::ChaveDoFornecedor) acoes.push_back(x);
            confere(acoes, aba, "ajuste " + std::to_string(banco) + " " + k);
        }
    // The kind boxes list the items their handlers map.
    const std::pair<const char*, const std::vector<TItemAbaAntigaModalidade>*> caixas[] = {{"DBComboBox1", &ItensBradescoAntigoModalidade()},
                                                                                           {"DBComboBox2", &ItensHSBCModalidade()}};
    for (const auto& [nome, itens] : caixas) {
        auto& combo = j.Controle<TCustomComboBox>(QLatin1String(nome));
        ASSERT_EQ(combo.Items().Count(), static_cast<int>(itens->size())) << nome;
        // The handlers of both boxes work by position, so each text is compared at its own index.
        // An item moved in the form alone would make the handler pick the wrong kind.
        for (size_t i = 0; i < itens->size(); ++i) EXPECT_EQ(combo.Items()[static_cast<int>(i)], QString::fromUtf8((*itens)[i].texto)) << nome;
    }
}

TEST_F(ModalidadeEmbutido, TheHsbcTabOpensThePageOfTheKindAndItsKindBoxLocksTheAccountForFederalTaxes)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, REMESSA_PAGAMENTO_ELETRONICO) "
                                "VALUES (399, 'HSBC BANK BRASIL', 'CNAB 240', 'PAGFOR')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                                "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, CODIGO_INDICE) "
                                "VALUES (1, 8400, 399, '03', 'DOC - Documento de Crédito', 100, 1)"));
    NaModalidade([&] {
        auto& pc = janela().Controle<TPageControl>(QStringLiteral("PageControl3"));
        EXPECT_EQ(pc.ActivePage()->Name(), QStringLiteral("TabSheet1"));
        EXPECT_EQ(pc.ActivePage()->Caption(), QString::fromUtf8("DOC - Documento de Ordem de Crédito"));
        EXPECT_FALSE(janela().Controle<TTabSheet>(QStringLiteral("TabSheet2")).TabVisible());
        // The INSS code belongs to federal taxes only, so it must be hidden for kind 03. The
        // choice of item 5 next makes it appear, which shows both states in one test.
        EXPECT_FALSE(janela().Controle<TControl>(QStringLiteral("DBEdit11")).Visible()) << "the INSS code only for federal taxes";
        // Federal taxes: branch, account and finality read-only, the INSS code shown, finality 95.
        janela().Controle<TDBComboBox>(QStringLiteral("DBComboBox2")).SelectItem(5);
        EXPECT_EQ(Mod("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("34"));
        EXPECT_EQ(Mod("FINALIDADE_DOC").AsString(), QStringLiteral("95"));
        EXPECT_TRUE(janela().Controle<TDBEdit>(QStringLiteral("DBEdit7")).ReadOnly());
        EXPECT_TRUE(janela().Controle<TDBEdit>(QStringLiteral("DBEdit8")).ReadOnly());
        EXPECT_TRUE(janela().Controle<TControl>(QStringLiteral("DBEdit11")).Visible());
        EXPECT_EQ(pc.ActivePage()->Caption(), QString::fromUtf8("Arrecadação de Tributos Federeais"));
        // Administrative credit: only the account is locked; the INSS code goes.
        Mod("CODIGO_PARAMETRO_PAG_INSS").AsFloat(12);
        janela().Controle<TDBComboBox>(QStringLiteral("DBComboBox2")).SelectItem(1);
        EXPECT_FALSE(janela().Controle<TDBEdit>(QStringLiteral("DBEdit7")).ReadOnly());
        EXPECT_TRUE(janela().Controle<TDBEdit>(QStringLiteral("DBEdit8")).ReadOnly());
        EXPECT_TRUE(Mod("CODIGO_PARAMETRO_PAG_INSS").IsNull());
        // The favoured party's name makes it a person; its document sets the purpose when empty.
        Mod("RAZAO_SOCIAL_FAVORECIDO").AsString(QStringLiteral("JOSE DA SILVA"));
        // The row starts as "J", the opposite of the expected result, so the "F" after leaving the
        // name field must have been set by its exit handler.
        Mod("TIPO_PESSOA_FAVORECIDO").AsString(QStringLiteral("J"));
        auto& nome = janela().Controle<TDBEdit>(QStringLiteral("DBEdit4"));
        nome.OnExit(&nome);
        EXPECT_EQ(Mod("TIPO_PESSOA_FAVORECIDO").AsString(), QStringLiteral("F"));
        // A settlement in another bank: the boleto page, the supplier's HSBC bank emptied.
        Mod("CODIGO_BANCO_FORNECEDOR").AsFloat(399);
        janela().Controle<TDBComboBox>(QStringLiteral("DBComboBox2")).SelectItem(7);
        EXPECT_EQ(pc.ActivePage()->Name(), QStringLiteral("TabSheet2"));
        EXPECT_TRUE(Mod("CODIGO_BANCO_FORNECEDOR").IsNull());
        EXPECT_EQ(Mod("FINALIDADE_DOC").AsString(), QStringLiteral("1"));
    });
}

TEST_F(ModalidadeEmbutido, TheOlderBradescoDdaPageDefaultsTheDocumentTypeOnLeavingTheAccountType)
{
    // CNAB 500 is neither CNAB 240 nor CNAB 400. The row must still open on the older tab, so that
    // tab serves other layouts of bank 237 too.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 500' WHERE CODIGO_BANCO = 237"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                                "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, CODIGO_INDICE) "
                                "VALUES (1, 8400, 237, '30', 'Rastreamento de Titulo (DDA)', 100, 1)"));
    NaModalidade([&] {
        auto& conta = janela().Controle<TDBRadioGroup>(QStringLiteral("cxDBRadioGroup10"));
        auto& documento = janela().Controle<TDBRadioGroup>(QStringLiteral("cxDBRadioGroup18"));
        // Both sit on the DDA page, bound to the row.
        auto& dda = janela().Controle<TTabSheet>(QStringLiteral("TabDDA"));
        for (TControl* g : {static_cast<TControl*>(&conta), static_cast<TControl*>(&documento)}) {
            // Climbs from each group through its parents to the DDA page. Being bound to the right
            // column is not enough: on another page the group would be out of sight for this kind.
            bool dentro = false;
            for (TControl* p = g; p; p = p->Parent())
                if (p == &dda) dentro = true;
            EXPECT_TRUE(dentro) << g->Name().toStdString();
        }
        EXPECT_EQ(conta.DataField(), QStringLiteral("TIPO_CONTA"));
        EXPECT_EQ(documento.DataField(), QStringLiteral("TIPO_DOCUMENTO"));
        EXPECT_EQ(documento.Items().Count(), 5);
        // A failed EXPECT does not stop the handler, so the texts are read only when all five
        // items exist. Item 4 would otherwise be out of range.
        if (documento.Items().Count() == 5) {
            EXPECT_EQ(documento.Items()[0], QStringLiteral("01- Nota Fiscal / Fatura"));
            EXPECT_EQ(documento.Items()[4], QStringLiteral("05 - Outros"));
        }
        // An empty document type becomes "01" on leaving the account type; a chosen one stays.
        if (!EmEdicao(&d().Q_Titulo_Modalidade)) d().Q_Titulo_Modalidade.Edit();
        Mod("TIPO_DOCUMENTO").Clear();
        // The handler is called on the account type, but what it changes is the document type. The
        // index read afterwards shows that the bound group follows the column.
        conta.OnExit(&conta);
        EXPECT_EQ(Mod("TIPO_DOCUMENTO").AsString(), QStringLiteral("01"));
        EXPECT_EQ(documento.ItemIndex(), 0);
        Mod("TIPO_DOCUMENTO").AsString(QStringLiteral("04"));
        conta.OnExit(&conta);
        EXPECT_EQ(Mod("TIPO_DOCUMENTO").AsString(), QStringLiteral("04"));
        // A hidden document-type group: the type stays empty.
        documento.Visible(false);
        Mod("TIPO_DOCUMENTO").Clear();
        conta.OnExit(&conta);
        EXPECT_TRUE(Mod("TIPO_DOCUMENTO").IsNull());
    });
}

TEST_F(ModalidadeEmbutido, TheOlderBradescoTabOpensTheDocPageOfATedAndKeepsItsType)
{
    // The layout is changed before the window opens, so the row is arranged on the older tab from
    // the start. The stored row carries 'D' in CAMPO_LIVRE, which the opening must leave as it is.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 500' WHERE CODIGO_BANCO = 237"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                                "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, CODIGO_INDICE, CAMPO_LIVRE) "
                                "VALUES (1, 8400, 237, '07', 'TED CIP', 100, 1, 'D')"));
    NaModalidade([&] {
        EXPECT_TRUE(janela().TabBradesco->TabVisible());
        auto& pc = janela().Controle<TPageControl>(QStringLiteral("PageControl2"));
        EXPECT_EQ(pc.ActivePage()->Name(), QStringLiteral("TabSheet_doc"));
        EXPECT_EQ(pc.ActivePage()->Caption(), QStringLiteral("TED CIP"));
        EXPECT_TRUE(janela().Controle<TDBEdit>(QStringLiteral("DBEdit1")).ReadOnly()) << "a TED CIP's value is read-only";
        EXPECT_TRUE(janela().Controle<TControl>(QStringLiteral("AdrockDBDateTimeEdit4")).Visible());
        // The two groups are alternatives for the purpose of the transfer, so one must be visible
        // and the other hidden.
        EXPECT_TRUE(janela().Controle<TControl>(QStringLiteral("AdrockRadioGroup4")).Visible()) << "same ownership: the title's purpose";
        EXPECT_FALSE(janela().Controle<TControl>(QStringLiteral("AdrockRadioGroup3")).Visible());
        // "D" survives leaving the balance-enquiry time; an empty type becomes "C".
        auto& hora = janela().Controle<TDBEdit>(QStringLiteral("AdrockDBDateTimeEdit4"));
        // Leaving the field fills in a missing type but must respect an existing one. The test
        // calls the same handler twice, first with 'D' and then with an empty column.
        hora.OnExit(&hora);
        EXPECT_EQ(Mod("CAMPO_LIVRE").AsString(), QStringLiteral("D"));
        Mod("CAMPO_LIVRE").Clear();
        hora.OnExit(&hora);
        EXPECT_EQ(Mod("CAMPO_LIVRE").AsString(), QStringLiteral("C"));
        // TED STR from the kind box: the same page, the value writable.
        janela().Controle<TDBComboBox>(QStringLiteral("DBComboBox1")).SelectItem(5);
        EXPECT_EQ(Mod("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("08"));
        EXPECT_EQ(pc.ActivePage()->Caption(), QStringLiteral("TED STR"));
        EXPECT_FALSE(janela().Controle<TDBEdit>(QStringLiteral("DBEdit1")).ReadOnly());
    });
}

TEST_F(ModalidadeEmbutido, ATaxDocumentsTypedLineFillsItsCodeValueAndDueDateOnceTheFourBlocksAreComplete)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, REMESSA_PAGAMENTO_ELETRONICO) "
                                "VALUES (33, 'SANTANDER', 'CNAB 240', 'PAGFOR')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                                "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, CODIGO_INDICE) "
                                "VALUES (1, 8400, 33, '11', 'Pagamento de Contas e Tributos com Código de Barras', 100, 1)"));
    NaModalidade([&] {
        const auto edit = [&](const char* n) -> TDBEdit& { return janela().Controle<TDBEdit>(QLatin1String(n)); };
        auto& codigo = edit("edtCodBarraSantanderCtaTriComCodigoBarra");
        // The four blocks are kept in order, since their position decides which part of the code
        // they hold. They are filled one after the other, each followed by its exit, as a user
        // would do.
        TDBEdit* blocos[4] = {&edit("edtLinDig1SantanderCtaTriComCodigoBarra"), &edit("edtLinDig2SantanderCtaTriComCodigoBarra"),
                              &edit("edtLinDig3SantanderCtaTriComCodigoBarra"), &edit("edtLinDig4SantanderCtaTriComCodigoBarra")};
        EXPECT_FALSE(codigo.ReadOnly()) << "the bar code is the first layout";
        EXPECT_TRUE(blocos[0]->ReadOnly());
        EXPECT_TRUE(edit("edtValorSantanderCtaTriComCodigoBarra").ReadOnly());
        auto& layout = janela().Controle<TRadioGroup>(QStringLiteral("rgTipoLayoutSantanderCtaTriComCodigoBarra"));
        layout.ItemIndex(1);
        // Setting the index in code is followed by the click handler, which is what swaps the
        // fields that accept input. Just one of the two ways to enter the code is writable at a
        // time.
        layout.OnClick(&layout);
        EXPECT_TRUE(codigo.ReadOnly());
        EXPECT_FALSE(blocos[0]->ReadOnly());
        // (The refusals of a block are the rules' own tests: here they would move the focus.)
        // The four blocks: the code, the typed line, the value and the due date.
        const char* certos[4] = {"826600000010", "234500012039", "012311234566", "789012345672"};
        for (int i = 0; i < 4; ++i) {
            blocos[i]->Text(QLatin1String(certos[i]));
            blocos[i]->OnExit(blocos[i]);
            if (i < 3) EXPECT_NE(Mod("CODIGO_BARRA_BOLETO").AsString().size(), 44) << "not before the fourth block";
        }
        EXPECT_EQ(Mod("CODIGO_BARRA_BOLETO").AsString(), QStringLiteral("82660000001234500012030123112345678901234567"));
        EXPECT_EQ(Mod("LINHA_DIGITAVEL_BOLETO").AsString(), QStringLiteral("826600000010234500012039012311234566789012345672"));
        // In the 44 digits, positions 5 to 15 are 00000012345, that is 12345 cents or 123,45.
        // Positions 20 to 27 are 20301231, read as year, month and day, which gives the due date
        // checked below.
        EXPECT_DOUBLE_EQ(Mod("VALOR").AsFloat(), 123.45);
        EXPECT_DOUBLE_EQ(Mod("VALOR_DOCUMENTO").AsFloat(), 123.45) << "Santander also takes the document's value";
        EXPECT_EQ(Mod("DATA_VENCIMENTO_BOLETO").AsDateTime().value, EncodeDate(2030, 12, 31).value);
        EXPECT_TRUE(edit("edtDataVencimentoSantanderCtaTriComCodigoBarra").ReadOnly()) << "the code carries its due date";
        // The clear buttons.
        janela().Controle<TSpeedButton>(QStringLiteral("SpeedButton28")).Click();
        EXPECT_TRUE(Mod("LINHA_DIGITAVEL_BOLETO").IsNull());
        janela().Controle<TSpeedButton>(QStringLiteral("SpeedButton24")).Click();
        EXPECT_TRUE(Mod("CODIGO_BARRA_BOLETO").IsNull());
    });
}

TEST_F(ModalidadeEmbutido, AnItauKeyTypeEmptiesTheKeyAndALeftKeyIsPutInCapitals)
{
    Linha(1, 100);
    NaModalidade([&] {
        auto& grupo = janela().Controle<TDBRadioGroup>(QStringLiteral("cxTipoChave"));
        auto& chave = janela().Controle<TDBMemo>(QStringLiteral("memoChave"));
        EXPECT_EQ(grupo.Items().Count(), 4) << "bank data is a Banrisul key type only";
        // An old key is placed in the row so that emptying it can be seen when the type is
        // clicked.
        Mod("CHAVE_PIX").AsString(QStringLiteral("antiga"));
        grupo.ItemIndex(3);
        grupo.OnClick(&grupo);
        // The longest entry depends on the type: 40 characters for item 3 and, further down, 14
        // for the CPF or CNPJ of item 2.
        EXPECT_EQ(chave.MaxLength(), 40);
        EXPECT_TRUE(Mod("CHAVE_PIX").IsNull()) << "Itaú empties the key on a new type";
        // Leaving the key turns its whole text to capitals, whatever its type.
        struct Caso {
            int item;
            const char *digitada, *guardada;
        };
        for (const Caso& c : {Caso{1, "financeiro@fornecedor.com.br", "FINANCEIRO@FORNECEDOR.COM.BR"},
                              Caso{1, "Fulano@Banco.com", "FULANO@BANCO.COM"},
                              Caso{3, "abc-123-Def", "ABC-123-DEF"},
                              Caso{3, "7f3e9a10-bb21-4c5d-9e8f-0a1b2c3d4e5f", "7F3E9A10-BB21-4C5D-9E8F-0A1B2C3D4E5F"},
                              Caso{0, "+5511987654321", "+5511987654321"}}) {
            // The type must be chosen before the key is set, because the click empties the key.
            // The other order would leave nothing for the exit handler to work on.
            grupo.ItemIndex(c.item);
            grupo.OnClick(&grupo);
            Mod("CHAVE_PIX").AsString(QLatin1String(c.digitada));
            chave.OnExit(&chave);
            // Both the column and the text on screen are compared, so the capitals must be written
            // to the row and shown. The telephone number has no letters and has to come out
            // unchanged.
            EXPECT_EQ(Mod("CHAVE_PIX").AsString(), QLatin1String(c.guardada)) << c.digitada;
            EXPECT_EQ(chave.Text(), QLatin1String(c.guardada)) << c.digitada;
        }
        // A CPF/CNPJ key of 12 characters is refused.
        grupo.ItemIndex(2);
        grupo.OnClick(&grupo);
        EXPECT_EQ(chave.MaxLength(), 14);
        // Twelve characters fit within the limit of 14, so the field itself lets them in. The
        // refusal must come from the rule that allows exactly 11 or 14.
        Mod("CHAVE_PIX").AsString(QStringLiteral("123456789012"));
        dialogs.Expect(QString::fromUtf8("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\rFavor verificar."));
        EXPECT_THROW(chave.OnExit(&chave), EAbort);
    });
}

// A PIX transfer by key is saved only past the key's check, on every paying bank, in the
// normal and in the return mode; the refused row is not written.
TEST_F(ModalidadeEmbutido, SavingAPixTransferChecksItsKeyOnEveryBank)
{
    Linha(1, 100);
    // Two modes and four banks make eight runs on the same stored row. Each run ends without
    // saving, so the next one starts again from bank 341 and kind 01.
    for (int devolucao : {0, 1})
        for (double banco : {341.0, 637.0, 1.0, 104.0}) {
            SCOPED_TRACE(QStringLiteral("banco %1, devolução %2").arg(banco).arg(devolucao).toStdString());
            NoDetalhe([&] {
                modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), [&](TForm&) {
                    // The mode is switched on only inside the window and set back to 0 before the
                    // window and the detail close. The steps that open and leave the detail thus
                    // run in the normal mode in each round.
                    f->utiliza_devolucao = devolucao;
                    Mod("CODIGO_BANCO_MODALIDADE").AsFloat(banco);
                    Mod("MODALIDADE_PAGAMENTO").AsString(QStringLiteral("45"));
                    Mod("TIPO_CHAVE").AsString(QStringLiteral("03"));
                    Mod("CHAVE_PIX").AsString(QStringLiteral("123456789012"));
                    // A single message is queued, so the key's check must be what stops the save
                    // even for bank 104, which has no electronic payment and is refused elsewhere
                    // with a different text.
                    dialogs.Expect(QString::fromUtf8("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\rFavor verificar."));
                    EXPECT_THROW(janela().B_Grava->Click(), EAbort);
                    EXPECT_TRUE(EmEdicao(&d().Q_Titulo_Modalidade));
                    f->utiliza_devolucao = 0;
                    janela().Cancela();
                    d().Q_Titulo_Modalidade.Cancel();
                    return mrOk;
                });
                d().SpeedButton2->Click();
            });
            // Reads bank, kind and key from the database after both windows have closed. NVL shows
            // a missing key as "-", so the expected text states clearly that the refused key was
            // not stored.
            EXPECT_EQ(Gravada(QStringLiteral("CODIGO_BANCO_MODALIDADE || '|' || MODALIDADE_PAGAMENTO || '|' || NVL(CHAVE_PIX, '-')"), 1),
                      QStringLiteral("341|01|-"));
        }
}

TEST_F(ModalidadeEmbutido, AKnownPaymentCodeFillsItsKeyAndDescriptionAndAnUnknownOneEmptiesThem)
{
    // The code 2100 and the key 77 differ on purpose: the user types the code, while the row must
    // store the key of the record found.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO) "
                                "VALUES (77, 2100, 'Empresas em Geral CNPJ')"));
    Linha(1, 100);
    NaModalidade([&] {
        auto& codigo = janela().Controle<TDBEdit>(QStringLiteral("dbtCodigoPagamentoItau"));
        Mod("CODIGO_PARAMETRO_PAG_INSS").AsFloat(2100);
        codigo.OnExit(&codigo);
        EXPECT_DOUBLE_EQ(Mod("ID_PARAMETRO_PAGAMENTO_INSS").AsFloat(), 77);
        EXPECT_EQ(Mod("DESCRICAO_PARAMETRO_PAG_INSS").AsString(), QStringLiteral("Empresas em Geral CNPJ"));
        Mod("CODIGO_PARAMETRO_PAG_INSS").AsFloat(9999);
        // This message is a notice and not a refusal: the exit handler returns normally. The key
        // and description of the earlier code are emptied, so they cannot stay beside a code they
        // do not belong to.
        dialogs.Expect(QString::fromUtf8("Atenção! \rCódigo de Pagamento não localizado!"));
        codigo.OnExit(&codigo);
        EXPECT_TRUE(Mod("ID_PARAMETRO_PAGAMENTO_INSS").IsNull());
        EXPECT_TRUE(Mod("DESCRICAO_PARAMETRO_PAG_INSS").IsNull());
        EXPECT_DOUBLE_EQ(Mod("CODIGO_PARAMETRO_PAG_INSS").AsFloat(), 9999) << "the typed code stays";
        // Code 0: no look-up.
        Mod("CODIGO_PARAMETRO_PAG_INSS").AsFloat(0);
        // No dialog is queued for this call. A look-up of code 0 would find nothing and bring up
        // the message again.
        codigo.OnExit(&codigo);
    });
}

TEST_F(ModalidadeEmbutido, TheCitibankBranchLookUpWritesThePickedCodeAndTheExitShowsItsName)
{
    Linha(1, 100);
    NaModalidade([&] {
        auto& campo = janela().Controle<TDBEdit>(QStringLiteral("dbeFilialCitiBank"));
        auto& rotulo = janela().Controle<TLabel>(QStringLiteral("lblFilialCitiBank"));
        // Cancelled: nothing written.
        modal.On(QStringLiteral("TF_PesquisaGlobal"), [](TForm&) { return mrCancel; });
        janela().Controle<TSpeedButton>(QStringLiteral("psqFilialCitiBank")).Click();
        EXPECT_TRUE(Mod("CODIGO_FILIAL").IsNull());
        // F3 in the field opens the list over the fixed branch rows; the second is picked.
        modal.On(QStringLiteral("TF_PesquisaGlobal"), [](TForm& tela) {
            TQuery& q = *static_cast<TF_PesquisaGlobal&>(tela).Query;
            q.First();
            q.Next();
            return mrOk;
        });
        Word f3 = VK_F3;
        campo.OnKeyDown(&campo, f3, TShiftState());
        EXPECT_EQ(Mod("CODIGO_FILIAL").AsString(), QStringLiteral("003"));
        // Picking a branch writes the code, and leaving the field shows its name. An unknown code
        // such as 999 clears the label, so the name of the previous branch does not remain.
        campo.OnExit(&campo);
        EXPECT_EQ(rotulo.Caption(), QStringLiteral("RIO DE JANEIRO"));
        Mod("CODIGO_FILIAL").AsString(QStringLiteral("999"));
        campo.OnExit(&campo);
        EXPECT_EQ(rotulo.Caption(), QString());
    });
}

// F3 in a bar-code type field presses its look-up while the button is enabled, on Banrisul,
// Safra and Sofisa while it is visible; the Sicoob type field takes no key.
TEST_F(ModalidadeEmbutido, F3InATypeFieldFollowsItsBanksRuleForTheLookUpButton)
{
    struct Caso {
        const char *tipo, *botao;
        bool habilitado, visivel, pressiona;
    };
    // The cases set the enabled and the visible state to opposite values, so each shows which of
    // the two its bank goes by. In the first the button is disabled but visible and F3 still
    // presses it; in the last the same states block it.
    const Caso casos[] = {{"edtBanrisulTipoCodBarraTT", "btnBanrisulTipoCodigoBarra", false, true, true},
                          {"edtSofisaTipoCodBarraTT", "btnSofisaTipoCodigoBarra", true, false, false},
                          {"dbtTipoCodBarItau", "psqTipoCodBarItau", true, false, true},
                          {"dbtTipoCodBarItau", "psqTipoCodBarItau", false, true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        auto& botao = janela().Controle<TSpeedButton>(QLatin1String(c.botao));
        int cliques = 0;
        // The button's own handler is replaced by a counter, so the test sees whether it was
        // pressed and no look-up window opens.
        botao.OnClick = [&](TObject*) { ++cliques; };
        botao.Enabled(c.habilitado);
        botao.Visible(c.visivel);
        auto& tipo = janela().Controle<TDBEdit>(QLatin1String(c.tipo));
        Word f3 = 114;
        ASSERT_TRUE(tipo.OnKeyDown);
        tipo.OnKeyDown(&tipo, f3, TShiftState());
        EXPECT_EQ(cliques, c.pressiona ? 1 : 0);
    }
    // The field must have no key handler at all, so the test checks that the event is unassigned
    // instead of sending it a key.
    EXPECT_FALSE(janela().Controle<TDBEdit>(QStringLiteral("DBEdTipoCodBarSicoob")).OnKeyDown);
}

// The older Bradesco tab's "Título de Terceiro" layout choice, with a supplier bank, runs
// the supplier bank's exit: the bank's default type is proposed.
TEST_F(ModalidadeEmbutido, TheThirdPartyTitleLayoutChoiceProposesTheSupplierBanksType)
{
    // With CNAB 400 the row opens on the older tab, where the layout choice lies. The default type
    // is stored for bank 341, the supplier's bank, and not for the paying bank 237.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 400' WHERE CODIGO_BANCO = 237"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) "
                                "VALUES (9, 341, 'Itaú padrão', 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                                "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, CODIGO_INDICE, "
                                "CODIGO_BANCO_FORNECEDOR) VALUES (1, 8400, 237, '31', 'Título de Terceiro', 1.5, 1, 341)"));
    NaModalidade([&] {
        if (!EmEdicao(&d().Q_Titulo_Modalidade)) d().Q_Titulo_Modalidade.Edit();
        // The column is emptied after the window has opened, because the opening may already have
        // filled it. The 9 read below must then come from the click on the layout choice.
        Mod("ID_TIPO_CODBAR").Clear();
        auto& layout = janela().Controle<TRadioGroup>(QStringLiteral("rg_Linha_Barra"));
        layout.ItemIndex(1);
        layout.OnClick(&layout);
        EXPECT_EQ(Mod("ID_TIPO_CODBAR").AsString(), QStringLiteral("9"));
        EXPECT_EQ(janela().Controle<TLabel>(QStringLiteral("lb_Linha_Barra")).Caption(), QString::fromUtf8("Linha Digitável"));
    });
}
