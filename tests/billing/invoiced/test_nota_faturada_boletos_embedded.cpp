// The boleto window of a load list's invoices on the embedded stand-in: its statements
// prepare, the dot-matrix print takes the routine of the bank of the grid's last row, and
// the laser print numbers each title, checks its range and fills the boleto (or the
// optional boleto component) from the title's row.
#include "finance/boleto/ComponenteBoleto.h"
#include "finance/boleto/U_MensagemNossoNumero.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/print/RecordingBackend.h"
#include "platform/report/Report.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "billing/invoiced/U_Nota_Faturada_Detalhe_Impressao.h"
#include "support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "support/SalvaTela.h"
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <functional>

namespace {

// The demo title 8000 (invoice 5000 of load list 1000) collected by boleto at bank 1
// through account 1, whose range runs to 1000 with 10 used; the company prints by laser.
void PreparaLaser(DemoEmbutido& demo)
{
    // The statements run in list order on the demo's existing rows, so a test makes its own
    // changes after this call: a bank note or a range end set earlier would be written over here.
    // With 10 numbers used and the range starting at 1, the next number the account gives is 11.
    for (const char* sql : {
             // Without the demo bank's note: each case gives the note it reads.
             "UPDATE NORVA_FIN.BANCO SET OBSERVACAO_BOLETO = NULL",
             "UPDATE NORVA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_PEDIDO = 2000",
             "UPDATE NORVA_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 8000",
             "INSERT INTO NORVA_FIN.AGENCIA (CODIGO_BANCO, CODIGO_AGENCIA, DIGITO, NOME) VALUES (1, '3345', '0', 'CENTRO')",
             "UPDATE NORVA_FIN.CONTA_CORRENTE SET CODIGO_AGENCIA = '3345', NOME = 'COBRANCA', NOSSO_NUMERO_INI = 1, "
             "NOSSO_NUMERO_FIM = 1000, NUMERO_BOLETO = 10, CODIGO_CEDENTE = '1234', CODIGO_EMPRESA_BANCO = '7654321' "
             "WHERE SEQUENCIAL_CONTA_CORRENTE = 1",
             "UPDATE NORVA_FIN.BANCO SET TIPO_NUMERACAO_BOLETO = 'C' WHERE CODIGO_BANCO = 1",
             "INSERT INTO NORVA_FIN.HOMOLOGACAO_BOLETO (ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE) VALUES (2, 1)",
             "INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_BOLETO_LASER) VALUES (1, 1)"})
        demo.Executa(QString::fromUtf8(sql));
}

// A second bank with its own account and agency: the demo title moves to it.
void TituloNoBanco(DemoEmbutido& demo, int banco, const QString& extraConta = QString())
{
    // QString::arg puts its value in place of every %1 of a statement, so one argument fills the
    // bank code, the name and the account's bank together: 107 gives the bank 'BANCO 107' and an
    // account named 'COBRANCA 107'.
    const QString b = QString::number(banco);
    // Bank and account point at each other: the bank names account 70 as its default before that
    // account's row exists, and the account inserted below names the bank.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE, TIPO_NUMERACAO_BOLETO) "
                                "VALUES (%1, 'BANCO %1', 70, 'C')").arg(b));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.AGENCIA (CODIGO_BANCO, CODIGO_AGENCIA, DIGITO, NOME) VALUES (%1, '0101', '1', 'PRACA')").arg(b));
    // The range 1 to 5000 with 40 used leaves the account far from its end, so a case built on
    // this bank turns on the boleto's mapping and not on the range guard.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, CODIGO_EMPRESA, NUMERO_CONTA, "
                                "DIGITO, NOME, CODIGO_AGENCIA, CODIGO_CEDENTE, NOSSO_NUMERO_INI, NOSSO_NUMERO_FIM, NUMERO_BOLETO) "
                                "VALUES (70, %1, 1, '9090', '3', 'COBRANCA %1', '0101', '777', 1, 5000, 40)").arg(b));
    // Account 70 gets the same pairing with collection kind 2 that PreparaLaser gives account 1.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HOMOLOGACAO_BOLETO (ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE) VALUES (2, 70)"));
    // extraConta is pasted in as the SET list, so it has to be valid SQL by itself, such as
    // "COBRANCA_REGISTRADA = 0". It runs after the account's insert, since before it there would
    // be no row to change, and an empty text is skipped because an UPDATE without assignments does
    // not parse.
    if (!extraConta.isEmpty()) demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CONTA_CORRENTE SET %1 WHERE SEQUENCIAL_CONTA_CORRENTE = 70").arg(extraConta));
    // Only the bank and the account of the title move; its collection kind 2 comes from
    // PreparaLaser, and its amount, number and client stay those of the demo.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET CODIGO_BANCO = %1, SEQUENCIAL_CONTA_CORRENTE = 70 "
                                "WHERE SEQUENCIAL_TITULO_RECEBER = 8000").arg(b));
}

// The window as the billed-invoice form opens it for the demo load list.
std::unique_ptr<TF_Nota_Faturada_Detalhe_Impressao> JanelaDemo(DemoEmbutido& demo)
{
    // The steps below follow a fixed order: the load list is bound before the query opens, and the
    // query is open before Show, because Show selects the grid's rows and takes the first row's
    // bank. Data changed after this returns is not in the rows already read.
    auto j = std::make_unique<TF_Nota_Faturada_Detalhe_Impressao>(nullptr);
    j->Empresa = 1;
    j->Q_Nota.ParamByName(QStringLiteral("romaneio")).AsFloat(1000);
    j->Q_Nota.Open();
    // The date edit gets the demo's own day instead of the machine's clock, so the window does not
    // depend on the day the test runs.
    j->AdrockDateTimeEdit1->Date(demo.Hoje());
    j->Show();
    return j;
}

// Each slip sent to the printer is counted instead of printed.
struct TContaBoletos {
    // Counts from zero for each object; a test that loops over cases either makes a new counter
    // per case or reads the running sum.
    int impressos = 0;
    // The hook holds this object's address, so the counter must stay where it was built while the
    // hook is set. The hook is set on the report class and not on one report, so it also sees
    // slips the window creates by itself.
    TContaBoletos() { TRpReport::SetPrintHook([this](TRpReport&) { ++impressos; }); }
    // Taking the hook away keeps a later report from calling into a counter that is gone.
    ~TContaBoletos() { TRpReport::SetPrintHook(nullptr); }
};

// The fixture adds the modal script and the slip counter to the demo database of its base. Members
// are built in the order written, so impressos, a reference into slips, has to stay below slips.
class BoletosNotaFaturada : public DemoEmbutidoTest {
protected:
    ModalScript modal;
    TContaBoletos slips;
    // A short name for the same counter, not a copy: it shows slips printed after the fixture was
    // built.
    int& impressos = slips.impressos;

    // Every call opens a new window on the data as it stands, so a test changes the database first
    // and calls this afterwards, unless it wants the change to come under an open window.
    std::unique_ptr<TF_Nota_Faturada_Detalhe_Impressao> Janela() { return JanelaDemo(demo); }
    QStringList Valores(const QString& sql) { return demo.Valores(sql); }
    // Reads the number from the database and not from the window. A title without a number gives
    // an empty text, which the refusal test compares with QString().
    QString NossoNumero() { return Valores(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")).value(0); }
};

} // namespace

// The statements are only prepared, so no rows are needed and the key list may be empty. Problems
// are gathered in one list and judged at the end, so one run names every statement that fails
// instead of stopping at the first.
TEST_F(BoletosNotaFaturada, EveryStatementOfTheWindowPreparesOnTheStandIn)
{
    TF_Nota_Faturada_Detalhe_Impressao j(nullptr);
    QStringList problemas;
    // Check answers with a list of errors, empty when the statement prepares; each error gets the
    // query's name in front so the final message tells which one it belongs to.
    auto confere = [&](const QString& nome, const QString& sql) {
        for (const QString& e : demo.Conexao->Check(sql)) problemas << nome + QStringLiteral(": ") + e;
    };
    // These queries are complete as they stand in the window; the two print statements below are
    // kept as texts and need their filter first.
    for (TQuery* q : {&j.Q_Nota, &j.Q_NotaMarchant, &j.Q_Indice, &j.Q_AgenciaBoleto, &j.Q_DadosCedente, &j.Q_Parametros,
                      &j.Q_ParametrosFinanceiro, &j.Q_Observacao_Banco})
        confere(q->Name(), q->SQL.Text());
    // The laser text has no WHERE of its own, so the tail starts with one. The invoices come from
    // the key list table under key 0 instead of a list of numbers written into the statement.
    confere(QStringLiteral("laser"), j.sql_boleto_laser + QStringLiteral("\n WHERE t.sequencial_nota_saida in ( SELECT NUMERO FROM "
                                                                         "NORVA.CLAUSULA_IN WHERE CHAVE = 0) \n ORDER BY t.nota_saida "));
    // This text already ends inside a WHERE, so its tail starts with "and"; the tails of the two
    // print statements cannot be exchanged.
    confere(QStringLiteral("matricial"), j.sql_impressao_boleto + QStringLiteral("\nand nota_saida.sequencial_nota_saida in ( SELECT NUMERO "
                                                                                 "FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0) \n order by titulo_receber.numero_titulo "));
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The grid's rows on the demo data: one per invoice and bank of its open titles, with the
// title's situation and the client's billing address.
TEST_F(BoletosNotaFaturada, TheGridShowsOneRowPerInvoiceAndBankWithTheTitlesSituation)
{
    // The second title copies the dates of title 8000 through the SELECT, so both fall due
    // together and differ in bank, amount and situation.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, "
                                "VALOR, DATA_EMISSAO, DATA_VENCIMENTO, ID_ESPECIE_COBRANCA, CODIGO_BANCO, SITUACAO) "
                                "SELECT 8001, 1, 101, '1500-2', 10, DATA_EMISSAO, DATA_VENCIMENTO, 1, 341, 'I' FROM NORVA_FIN.TITULO_RECEBER "
                                "WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    // This link ties title 8001 to the same order and invoice as 8000. It makes invoice 5000
    // appear once under bank 1 and once under bank 341.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) "
                                "VALUES (8001, 2000, 5000)"));
    // Title 8000 gets 'G' while 8001 was inserted with 'I', so the two rows must show two
    // different situation texts.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET SITUACAO = 'G' WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    auto j = Janela();
    ASSERT_EQ(j->Q_Nota.RecordCount(), 2);
    // The rows are compared as sorted texts because their order is not what this test is about.
    QStringList linhas;
    for (j->Q_Nota.First(); !j->Q_Nota.Eof(); j->Q_Nota.Next())
        linhas << TextoCampo(j->Q_Nota, QStringLiteral("CODIGO_BANCO")) + QLatin1Char('/') + TextoCampo(j->Q_Nota, QStringLiteral("SITUACAO_TITULO"));
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{"1/Gerado", "341/Impresso"}));
    EXPECT_EQ(j->DBGrid1->SelectedRows.Count(), 2) << "every row selected at show";
    // The expected bank is read from the first row instead of being written as a number, so the
    // check holds whichever bank the query puts first.
    j->Q_Nota.First();
    EXPECT_EQ(j->Banco, NumeroCampo(j->Q_Nota, QStringLiteral("CODIGO_BANCO"))) << "the first row's bank";
    EXPECT_TRUE(SalvaTela(j->Widget()->grab().toImage(), QStringLiteral("nota_faturada_boletos.png")));
}

// The routine is that of the bank of the grid's last row, whatever rows are selected and
// whatever bank is asked for (the bank asked for only narrows the boletos); a bank without
// an exported routine gets the warning and nothing prints.
TEST_F(BoletosNotaFaturada, TheDotMatrixRoutineIsTheBankOfTheGridsLastRow)
{
    // Bank 341 joins bank 1 on the same invoice, which gives the grid the two rows the cases
    // choose between.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, "
                                "VALOR, DATA_EMISSAO, DATA_VENCIMENTO, ID_ESPECIE_COBRANCA, CODIGO_BANCO) "
                                "SELECT 8001, 1, 101, '1500-2', 10, DATA_EMISSAO, DATA_VENCIMENTO, 1, 341 FROM NORVA_FIN.TITULO_RECEBER "
                                "WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) "
                                "VALUES (8001, 2000, 5000)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_PEDIDO = 2000"));
    // The grid's two rows, by bank, in the grid's order.
    double primeiro = 0, ultimo = 0;
    {
        // The window lives only in this block and is gone before the cases change the banks. Which
        // bank comes first is read here, since the cases need the grid's real order.
        auto j = Janela();
        ASSERT_EQ(j->Q_Nota.RecordCount(), 2);
        j->Q_Nota.First();
        primeiro = NumeroCampo(j->Q_Nota, QStringLiteral("CODIGO_BANCO"));
        j->Q_Nota.Last();
        ultimo = NumeroCampo(j->Q_Nota, QStringLiteral("CODIGO_BANCO"));
        // With one bank in both rows every case would agree with itself whichever row the routine
        // came from, so the test stops here.
        ASSERT_NE(primeiro, ultimo);
    }
    const QString bancoDaRotina = QStringLiteral("ex_imprime_boletos_nota_saida_banco_do_brasil");
    // Each case sets the selection, the bank asked for and the owner of the routine apart from
    // each other, so that only the last row's bank can explain the result.
    struct Caso {
        const char* nome;
        bool selecionaPrimeira, selecionaUltima;
        bool bancoEditadoPrimeiro;  // the bank edit holds the first row's bank, else 0
        bool rotinaUltimo;          // the last row's bank has the routine
    } casos[] = {
        {"only the first row selected", true, false, false, true},
        {"both rows under every bank", true, true, false, true},
        {"the first row's bank asked for", true, true, true, true},
        {"the last row's bank has no routine", true, false, true, false},
    };
    for (const Caso& c : casos) {
        // The routine is first taken from every bank and then given to one. A finished print
        // therefore shows whose routine was looked up: in the last case it belongs to the first
        // row's bank, which is also selected and asked for, and still nothing prints.
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET PROCEDURE_IMPRIME_BOLETO = NULL"));
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET PROCEDURE_IMPRIME_BOLETO = '%1' WHERE CODIGO_BANCO = %2")
                         .arg(bancoDaRotina)
                         .arg(c.rotinaUltimo ? ultimo : primeiro));
        auto j = Janela();
        auto rec = std::make_shared<TRDGravador>();
        // The recorder takes the place of the printer before the click; each finished print leaves
        // one entry in its trabalhos.
        j->RDprint.SetSaida(rec);
        j->RDprint.SetupHook = [](TRDprint&) { return true; };
        // Showing the window has selected both rows, so the case starts by clearing them.
        // CurrentRowSelected works on the row under the cursor, which is why First and Last come
        // before it.
        j->DBGrid1->SelectedRows.Clear();
        j->Q_Nota.First();
        if (c.selecionaPrimeira) j->DBGrid1->SelectedRows.CurrentRowSelected(true);
        j->Q_Nota.Last();
        if (c.selecionaUltima) j->DBGrid1->SelectedRows.CurrentRowSelected(true);
        // Zero in the bank edit stands for every bank on this road; the laser print refuses the
        // same zero.
        j->CurrencyEdit1->Value(c.bancoEditadoPrimeiro ? primeiro : 0);
        // Both edits get the same eleven digits, which passes the number check and the
        // confirmation for each branch tried in the last test of these boletos.
        j->boleto_1->Value(12345678901);
        j->boleto_2->Value(12345678901);
        // The warning has to be announced before the click, because the dialog opens inside it.
        // Only the start of the message is matched, as the bank follows it.
        if (!c.rotinaUltimo) dialogs.ExpectContaining(QStringLiteral("Não foi possível executar a impressão de boletos do banco"));
        j->b_imprimir->Click();
        // banco is the field the print sets, not the Banco that the grid test reads after Show;
        // the two names differ only in the capital.
        EXPECT_EQ(j->banco, ultimo) << c.nome;
        EXPECT_EQ(rec->trabalhos.size(), c.rotinaUltimo ? 1u : 0u) << c.nome;
        // An expected warning that did not come would still be pending here, so this proves it was
        // shown in the case that announces it.
        EXPECT_TRUE(dialogs.Pending().isEmpty()) << c.nome;
        // The finished prints have numbered the titles; clearing the numbers lets the next case
        // start from the same data.
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL"));
    }
}

// Without a selected row the dot-matrix print refuses as the laser one does.
TEST_F(BoletosNotaFaturada, TheDotMatrixPrintWantsASelectedRow)
{
    auto j = Janela();
    auto rec = std::make_shared<TRDGravador>();
    j->RDprint.SetSaida(rec);
    // Show selects every row, so the empty selection has to be made after the window is open.
    j->DBGrid1->SelectedRows.Clear();
    // The numbers are valid and match, which leaves the missing selection as the only reason to
    // refuse.
    j->boleto_1->Value(12345678901);
    j->boleto_2->Value(12345678901);
    dialogs.Expect(QStringLiteral("Selecione alguma Nota para poder imprimir o boleto!!!"));
    // The refusal shows its message and then raises EAbort, which ends the click before a job
    // reaches the recorder.
    EXPECT_THROW(j->b_imprimir->Click(), EAbort);
    EXPECT_TRUE(rec->trabalhos.empty());
}

// The laser main road: the title's number taken and committed, its range checked, and
// its boleto filled from the row, the account and the payee data.
TEST_F(BoletosNotaFaturada, ALaserBoletoIsNumberedFromTheAccountsRangeAndFilledFromTheTitle)
{
    // The company's laser setting has to be in the database before the window opens, since the
    // state of the two print buttons follows from it.
    PreparaLaser(demo);
    auto j = Janela();
    EXPECT_TRUE(j->b_laser->Visible());
    EXPECT_FALSE(j->b_imprimir->Enabled());
    // The bank edit keeps what the window put there on opening. It cannot be zero, since the laser
    // print refuses bank 0.
    j->b_laser->Click();
    // The fields checked below mean something only once a slip was printed, so a wrong count ends
    // the test here.
    ASSERT_EQ(impressos, 1);
    // The account had 10 numbers used, so the title takes 11; the same number must stand in the
    // title's row and in the boleto.
    EXPECT_EQ(NossoNumero(), QStringLiteral("11")) << "the account's next number, committed";
    // gbBoleto keeps the last boleto filled, so it is read after the click.
    const TgbTitulo& b = j->gbBoleto;
    EXPECT_EQ(b.NossoNumero, QStringLiteral("11"));
    // The bank's code is padded to three digits, so bank 1 is compared as "001".
    EXPECT_EQ(b.Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("001"));
    EXPECT_EQ(b.Cedente.ContaBancaria.CodigoAgencia, QStringLiteral("3345"));
    EXPECT_EQ(b.Cedente.ContaBancaria.NumeroConta, QStringLiteral("45120"));
    EXPECT_EQ(b.NumeroDocumento, QStringLiteral("1500-1"));
    EXPECT_EQ(b.Sacado.Nome, QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_EQ(b.ValorDocumento, Currency::FromDouble(3145.0));
    // The window also remembers the account and the bank the number was taken from.
    EXPECT_EQ(j->sequencial_conta, 1.0);
    EXPECT_EQ(j->banco_NN, 1.0);
}

// Each property rule of the boleto, one case per rule, on the demo title changed for it.
TEST(BoletosNotaFaturadaMapa, TheBoletoMappingFollowsTheBankTheMethodAndTheNote)
{
    DialogScript dialogs;
    ModalScript modal;
    // prepara changes the database before the window opens, and confere reads the boleto after the
    // print.
    struct Caso {
        const char* nome;
        std::function<void(DemoEmbutido&)> prepara;
        std::function<void(const TgbTitulo&)> confere;
    };
    const std::vector<Caso> casos = {
        {"107 prints as Bradesco",
         [](DemoEmbutido& d) { TituloNoBanco(d, 107); },
         [](const TgbTitulo& b) { EXPECT_EQ(b.Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("237")); }},
        {"741 prints as Bradesco in portfolio 19",
         [](DemoEmbutido& d) { TituloNoBanco(d, 741); },
         [](const TgbTitulo& b) {
             // Bank 741 changes two things at once, the bank's code as 107 does and the portfolio,
             // so both are checked.
             EXPECT_EQ(b.Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("237"));
             EXPECT_EQ(b.Carteira, QStringLiteral("19"));
         }},
        {"453 splits its contract out of the company identification",
         [](DemoEmbutido& d) { TituloNoBanco(d, 453, QStringLiteral("IDENTIFICACAO_EMPRESA_COBRANCA = 'ABCD1212345679'")); },
         [](const TgbTitulo& b) {
             // The company identification 'ABCD1212345679' is cut by position: after the four
             // letters come two digits of contract type (12), seven of contract number (1234567)
             // and one check digit (9).
             EXPECT_EQ(b.Carteira, QStringLiteral("CS-46"));
             EXPECT_EQ(b.Cedente.ContaBancaria.TipoContrato, QStringLiteral("12"));
             EXPECT_EQ(b.Cedente.ContaBancaria.NumeroContrato, QStringLiteral("1234567"));
             EXPECT_EQ(b.Cedente.ContaBancaria.DigitoContrato, QStringLiteral("9"));
         }},
        {"399 unregistered is CNR",
         [](DemoEmbutido& d) { TituloNoBanco(d, 399, QStringLiteral("COBRANCA_REGISTRADA = 0")); },
         [](const TgbTitulo& b) { EXPECT_EQ(b.Carteira, QStringLiteral("CNR")); }},
        {"the note's placeholders take the title's invoice, order and client",
         [](DemoEmbutido& d) {
             // PreparaLaser has cleared the bank's note, so this has to run after it. The three
             // placeholders are filled per title at print time, and the text around them stays as
             // it is.
             d.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET OBSERVACAO_BOLETO = 'NF <numero nota> PEDIDO <numero pedido> CLIENTE <codigo cliente>' "
                                      "WHERE CODIGO_BANCO = 1"));
         },
         [](const TgbTitulo& b) {
             // The note comes second, behind a line of two blanks. The size is asserted first
             // because the lines below index the list.
             ASSERT_EQ(b.Instrucoes.size(), 2);
             EXPECT_EQ(b.Instrucoes[0], QStringLiteral("  "));
             // The order's number between the two texts is left open; only the invoice number 1500
             // and client 101 are pinned.
             EXPECT_TRUE(b.Instrucoes[1].startsWith(QStringLiteral("NF 1500 PEDIDO "))) << b.Instrucoes[1].toStdString();
             EXPECT_TRUE(b.Instrucoes[1].endsWith(QStringLiteral(" CLIENTE 101"))) << b.Instrucoes[1].toStdString();
         }},
        {"METODO_B protests after 5 days above 300 and signs with the payee's CNPJ",
         [](DemoEmbutido& d) { d.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CALCULO_FATURAMENTO = 'METODO_B'")); },
         [](const TgbTitulo& b) {
             // The demo title of 3145,00 lies above the limit of 300, so the protest line appears.
             // At least four lines are needed before indexes 1 and 3 can be read.
             ASSERT_GE(b.Instrucoes.size(), 4);
             EXPECT_EQ(b.Instrucoes[1], QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"));
             EXPECT_TRUE(b.Instrucoes[3].startsWith(QStringLiteral("C.N.P.J./CEDENTE - "))) << b.Instrucoes[3].toStdString();
             EXPECT_TRUE(b.Instrucoes.last().endsWith(QStringLiteral("(NF: 1500)"))) << b.Instrucoes.last().toStdString();
         }},
        {"METODO_E without a note bills as a fatura with the fine and the protest term",
         [](DemoEmbutido& d) {
             d.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CALCULO_FATURAMENTO = 'METODO_E'"));
             // The fine belongs to the collection kind, not to the title; the 2 set here is the
             // "2%" of the first instruction.
             d.Executa(QStringLiteral("UPDATE NORVA_FIN.ESPECIE_COBRANCA SET MULTA = 2 WHERE ID_ESPECIE_COBRANCA = 2"));
         },
         [](const TgbTitulo& b) {
             // This rule applies without a bank note, which PreparaLaser has removed; the whole
             // list is compared, so an additional line would fail too.
             EXPECT_EQ(b.EspecieDocumento, edFatura);
             EXPECT_EQ(b.Instrucoes, (QStringList{"Apos o vencimento cobrar 2%", "Sujeito a protesto apos 03 dias do vencimento",
                                                  "***Ordem de pagamento nao quita o boleto***"}));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Database, counter and window are built anew for each case and go away in reverse order,
        // the window first, while its database and the print hook are still there.
        DemoEmbutido d;
        // The common setup runs first so that the case can write over parts of it, such as the
        // cleared bank note.
        PreparaLaser(d);
        c.prepara(d);
        TContaBoletos slips;
        auto j = JanelaDemo(d);
        // The title may have moved to another bank, such as 107, so the bank asked for is read
        // from the row instead of being fixed at 1.
        j->CurrencyEdit1->Value(NumeroCampo(j->Q_Nota, QStringLiteral("CODIGO_BANCO")));
        j->b_laser->Click();
        // Without a printed slip gbBoleto would hold nothing to check, so the case's own checks
        // are not reached.
        ASSERT_EQ(slips.impressos, 1);
        c.confere(j->gbBoleto);
    }
}

// The range guard at its edges: the next number beyond the end stops, the last one
// still prints (with the window), and the warning window comes only within the
// account's warning margin when the account asks for it.
TEST_F(BoletosNotaFaturada, TheRangeGuardAnswersAtItsEdges)
{
    PreparaLaser(demo);
    // fim is the last number of the range, usado the last one taken and margem the count left at
    // which the warning starts; acabou is the answer expected from the guard.
    struct Caso {
        double fim, usado, margem;
        bool acabou;
        const char* janela;  // nullptr: no window
    } casos[] = {
        {10, 10, 0, true, "acabou!"},
        {11, 10, 0, false, "acabou!"},
        {15, 10, 5, false, "está acabando!!"},
        {16, 10, 5, false, nullptr},
    };
    for (const Caso& c : casos) {
        // With 10 used the next number is 11. An end of 10 stops it; an end of 11 lets it pass but
        // already shows "acabou!". With a margin of 5, an end of 15 leaves 5 numbers and warns,
        // while an end of 16 leaves 6 and stays quiet. FLAG_MENSAGEM is 1 in all four.
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CONTA_CORRENTE SET NOSSO_NUMERO_FIM = %1, NUMERO_BOLETO = %2, QUANTIDADE_RESTA_MSG = %3, "
                                    "FLAG_MENSAGEM = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 1")
                         .arg(c.fim).arg(c.usado).arg(c.margem));
        QString texto;
        // The window is answered only where one is expected, and the answer is registered in each
        // such pass because it writes into that pass's texto.
        if (c.janela)
            modal.On(QStringLiteral("TF_MensagemNossoNumero"), [&](TForm& t) {
                // The cast is sound because the answer is registered under this form's own class
                // name.
                texto = static_cast<TF_MensagemNossoNumero&>(t).lblMensagem->Caption();
                return mrOk;
            });
        // The guard is called on the class itself, without a window, so only the account's row
        // decides. Its answer and the message are separate: an end of 11 gives false and still
        // shows the window.
        EXPECT_EQ(TF_Nota_Faturada_Detalhe_Impressao::AcabouFaixaNN(Variant(1.0), Variant(1.0)), c.acabou) << c.fim;
        if (c.janela) EXPECT_TRUE(texto.contains(QString::fromUtf8(c.janela))) << texto.toStdString();
        else EXPECT_TRUE(texto.isEmpty()) << texto.toStdString();
    }
}

// The title takes the range's last number; the range check that follows finds it used up,
// shows its window, and the title still prints.
TEST_F(BoletosNotaFaturada, AUsedUpRangeWarnsAfterTheNumberIsTakenAndTheTitleStillPrints)
{
    PreparaLaser(demo);
    // With 10 used and the end at 11, the title takes the only number left, and the check that
    // follows has none to offer.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CONTA_CORRENTE SET NOSSO_NUMERO_FIM = 11 WHERE SEQUENCIAL_CONTA_CORRENTE = 1"));
    QString numeroNaJanela, texto;
    // The title's number is read from the database while the window is open; that is what shows
    // the order of the two steps, as a look after the click could not tell them apart.
    modal.On(QStringLiteral("TF_MensagemNossoNumero"), [&](TForm& t) {
        numeroNaJanela = NossoNumero();
        texto = static_cast<TF_MensagemNossoNumero&>(t).lblMensagem->Caption();
        return mrOk;
    });
    auto j = Janela();
    j->b_laser->Click();
    EXPECT_EQ(numeroNaJanela, QStringLiteral("11")) << "the window comes after the title was numbered";
    EXPECT_TRUE(texto.contains(QStringLiteral("acabou!"))) << texto.toStdString();
    // The guard's warning does not stop this title, which already holds its number; the slip is
    // printed and the number stays.
    EXPECT_EQ(impressos, 1);
    EXPECT_EQ(NossoNumero(), QStringLiteral("11"));
}

// Bad input is refused with its message and nothing is numbered or printed.
TEST_F(BoletosNotaFaturada, LaserRefusalsPrintNothing)
{
    PreparaLaser(demo);
    struct Caso {
        const char* nome;
        std::function<void(TF_Nota_Faturada_Detalhe_Impressao&)> prepara;
        const char* mensagem;
    };
    // The cases share one database and run in order. The first three change only the window, and
    // "no account" comes last because what it removes stays removed until it is put back below.
    const std::vector<Caso> casos = {
        {"bank 0", [](TF_Nota_Faturada_Detalhe_Impressao& j) { j.CurrencyEdit1->Value(0); },
         "Não é possível imprimir os boletos para o banco 000!!!"},
        {"no selection", [](TF_Nota_Faturada_Detalhe_Impressao& j) { j.DBGrid1->SelectedRows.Clear(); },
         "Selecione alguma Nota para poder imprimir o boleto!!!"},
        {"no titles at the bank", [](TF_Nota_Faturada_Detalhe_Impressao& j) { j.CurrencyEdit1->Value(341); },
         "Não há boletos a serem impressos para este banco!"},
        {"no account", [this](TF_Nota_Faturada_Detalhe_Impressao&) {
             // An account can come from the title or from the bank's default, so both are emptied;
             // with either one left the title would still have an account.
             demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = NULL"));
             demo.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = NULL WHERE CODIGO_BANCO = 1"));
         },
         "Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"},
    };
    for (const Caso& c : casos) {
        auto j = Janela();
        // The change comes after the window has opened, so the missing account must be noticed
        // when the print reads it and not when the grid was filled.
        c.prepara(*j);
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(j->b_laser->Click(), EAbort) << c.nome;
        EXPECT_TRUE(dialogs.Pending().isEmpty()) << c.nome;
        // The counter is not reset between cases, so zero here also says that the cases before
        // printed nothing.
        EXPECT_EQ(impressos, 0) << c.nome;
        EXPECT_EQ(NossoNumero(), QString()) << c.nome;
    }
    // A title that already carries a number that is no number is not printed either.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = 1, NUMERO_TITULO_BANCO = '0'"));
    // The bank's default account, emptied by the last case, is put back so that only the number
    // '0' can be the reason to refuse.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = 1 WHERE CODIGO_BANCO = 1"));
    auto j = Janela();
    // The message quotes the refused number, here the '0' written to the title.
    dialogs.Expect(QStringLiteral("Nosso Número em branco ou Inválido (0)"));
    EXPECT_THROW(j->b_laser->Click(), EAbort);
    EXPECT_EQ(impressos, 0);
}

// Accounts that print through the optional component: one document per title with the
// percentage interest of METODO_C kept, no mail credentials, and the component missing
// or the image folder unset reported instead of a silent print.
TEST_F(BoletosNotaFaturada, AccountsOfTheOptionalComponentPrintThroughItOrSaySoWhenItIsMissing)
{
    PreparaLaser(demo);
    // This flag on the account, not a setting of the company, sends its boletos to the component.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CALCULO_MORA = 'METODO_C'"));
    // The note carries a placeholder so that the text handed to the component shows whether it was
    // filled.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET OBSERVACAO_BOLETO = 'PAGAR ATE O VENCIMENTO NF <numero nota>' WHERE CODIGO_BANCO = 1"));

    // The image folder is required before anything is handed to the component.
    {
        auto j = Janela();
        // The blank at the end belongs to the message and must stay for the exact match.
        dialogs.Expect(QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro! "));
        EXPECT_THROW(j->b_laser->Click(), EAbort);
    }
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = 'C:\\CBX' WHERE CODIGO_EMPRESA = 1"));
    {
        auto j = Janela();
        // A missing component raises an exception type of its own instead of EAbort, and no dialog
        // is expected, so a caller can tell it from a refused input.
        EXPECT_THROW(j->b_laser->Click(), EComponenteBoletoAusente) << "the component is not installed here";
    }

    // The recordings are kept outside the recorder, which is handed over to the print code and may
    // be gone when they are checked.
    std::vector<TComponenteBoletoGravador::TImpressao> impressoes;
    // The registered function builds a new recorder for each request and points it at the common
    // list, so prints from several requests would gather there.
    RegistraComponenteBoleto([&] {
        auto g = std::make_unique<TComponenteBoletoGravador>();
        g->Impressoes = &impressoes;
        return g;
    });
    // Restaura takes the registration back when the test leaves, also when an ASSERT returns
    // early. It is declared after impressoes, so the function that refers to the list is removed
    // before the list itself goes away.
    struct Restaura { ~Restaura() { RegistraComponenteBoleto(nullptr); } } restaura;
    auto j = Janela();
    j->b_laser->Click();
    ASSERT_EQ(impressoes.size(), 1u);
    const auto& p = impressoes.front();
    EXPECT_EQ(p.CodigoAgencia, QStringLiteral("3345-6")) << "the demo agency's digit";
    EXPECT_EQ(p.NumeroContaCorrente, QStringLiteral("45120-7"));
    EXPECT_TRUE(p.PadroesBoleto.PadroesBoletoEmail.SMTP.Senha.isEmpty());
    EXPECT_TRUE(p.PadroesBoleto.PadroesBoletoEmail.SMTP.Usuario.isEmpty());
    // The logo path is the image folder of the finance parameters with the file name added; the
    // doubled backslash is one character in the stored path.
    EXPECT_EQ(p.PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo, QStringLiteral("C:\\CBX\\BannerCBX.gif"));
    ASSERT_EQ(p.Documentos.size(), 1u);
    const TCbxDocumento& d = p.Documentos.front();
    // Earlier clicks failed after a number could be taken; the title still goes out with 11 and
    // does not use up 12.
    EXPECT_EQ(d.NossoNumero, QStringLiteral("11")) << "the number taken on the first attempt is kept";
    // Interest can be given as a percentage or as a value per day; METODO_C fills the percentage,
    // and the value stays 0 so that the two are not both charged.
    EXPECT_DOUBLE_EQ(d.PercentualJurosDiaAtraso, 1.05) << "METODO_C's percentage is not written over";
    EXPECT_DOUBLE_EQ(d.ValorJurosDiaAtraso, 0);
    // The placeholder is replaced on this road as well: <numero nota> becomes 1500.
    EXPECT_EQ(d.PadroesBoleto.InstrucoesCaixa, QStringLiteral("PAGAR ATE O VENCIMENTO NF 1500"));
    // The hook's count stays 0 because a title goes out by one road only, through the component or
    // as a printed slip.
    EXPECT_EQ(impressos, 0) << "the boleto component printed nothing";
}

// The first boleto number by the company's branch: packers and soap makers number their
// boletos with eleven digits; other branches take any number; the confirmation must match.
TEST_F(BoletosNotaFaturada, TheFirstBoletoNumberIsCheckedByTheCompanysBranch)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_PEDIDO = 2000"));
    // The branch is changed in the company's row before each window opens. Values are kept as
    // double, which holds twelve digits exactly and does not fit the limits of a 32-bit integer.
    struct Caso {
        const char* ramo;
        double primeiro, confirma;
        const char* recusa;  // nullptr: printed
    } casos[] = {
        {"FRIG", 123456789012, 123456789012, "Número de Boleto inválido!"},
        {"SOAP", 123456789012, 123456789012, "Número de Boleto inválido!"},
        {"FRIG", 12345678901, 12345678902, "Número do boleto não confere! Digite novamente!"},
        {"FRIG", 0, 0, "Digite o número do primeiro boleto!"},
        {"COMERCIO", 123456789012, 123456789012, nullptr},
        {"FRIG", 12345678901, 12345678901, nullptr},
    };
    for (const Caso& c : casos) {
        demo.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET RAMO_ATIVIDADE = '%1' WHERE CODIGO_EMPRESA = 1").arg(QString::fromLatin1(c.ramo)));
        // A case that prints leaves its number on the title; emptying it keeps the next case from
        // finding the title already numbered.
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL"));
        auto j = Janela();
        auto rec = std::make_shared<TRDGravador>();
        j->RDprint.SetSaida(rec);
        j->RDprint.SetupHook = [](TRDprint&) { return true; };
        j->boleto_1->Value(c.primeiro);
        j->boleto_2->Value(c.confirma);
        // A refused pair gives its message, ends the click and leaves the recorder empty. The
        // order of the checks shows in the cases: twelve equal digits fail on length, eleven
        // differing ones on the confirmation, and two zeros as a missing number.
        if (c.recusa) {
            dialogs.Expect(QString::fromUtf8(c.recusa));
            EXPECT_THROW(j->b_imprimir->Click(), EAbort) << c.ramo << " " << c.primeiro;
            EXPECT_TRUE(rec->trabalhos.empty()) << c.ramo << " " << c.primeiro;
        } else {
            j->b_imprimir->Click();
            // The first boleto number becomes the title's bank number. The format "0" writes it
            // without decimals or an exponent, so 123456789012 is compared digit by digit.
            EXPECT_EQ(NossoNumero(), FormatFloat(QStringLiteral("0"), c.primeiro)) << c.ramo;
        }
        EXPECT_TRUE(dialogs.Pending().isEmpty()) << c.ramo << " " << c.primeiro;
    }
}
