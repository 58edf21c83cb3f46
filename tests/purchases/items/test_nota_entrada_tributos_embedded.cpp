// The tax checks of a purchase item on the embedded demo database: the CST checks of ICMS,
// IPI and PIS/COFINS in both modes with their messages in order and the edit states they
// leave, the CFOP and credit checks, the natural-person refusal, the relief in exact cents,
// the DIFAL calculation form's priorities and the DIFAL base and value of the database.
#include "purchases/items/NotaEntradaValidacaoTributos.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// In TColor's blue, green, red byte order this is full red and green with less blue. The value
// edit must have this colour while it is open for typing.
constexpr TColor kAmarelo = static_cast<TColor>(0x00AEFFFF);

// googletest builds a new fixture for each test, so rates, ticks and edit states start fresh every
// time. A test writes figures into the single row of item, the bound controls hand them to the
// check under test, and the outcome is read back from three places: the returned bool, the
// scripted dialogs, and the state of the controls and fields.
class TributosItemEmbutido : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the other members and destroyed after them.
    DemoEmbutido demo;
    // A message is announced with Expect before the call that shows it, because the dialog comes
    // up inside that call.
    DialogScript dialogs;
    TForm tela;
    TMemTable item;
    TDataSource ds;
    // These raw pointers are filled in SetUp and not deleted here: each control is created with
    // tela as its owner. The pair aliquota and valor is bound to the ICMS fields, but the IPI and
    // ISS tests pass the same two edits, so there the ICMS fields hold IPI or ISS figures.
    TDBEdit *aliquota = nullptr, *valor = nullptr, *aliqPis = nullptr, *valorPis = nullptr, *aliqCofins = nullptr,
            *valorCofins = nullptr, *base = nullptr;
    TDBCheckBox *liberado = nullptr, *liberadoPis = nullptr, *liberadoCofins = nullptr;
    TDBText* descricao = nullptr;

    // The order matters: the database rows come first, then the field definitions, then the open
    // dataset with its row, and last the controls, which need a dataset to bind to.
    void SetUp() override
    {
        SqlTeste::SemCodigosFiscaisDoDemo();
        // The rows are picked so that each refusal has one cause. ICMS gets type 1 with and
        // without deferral, type 2 and type 3. IPI and PIS/COFINS each get an exit code marked
        // 'S'. Credit type 108 exists but has no link to CFOP 2102, while 101 has one. Supplier
        // 99901 becomes a natural person through its ID_ENTIDADE, which leads to an entity of type
        // 'F'. The closing UPDATE inserts nothing, so it relies on category 71 being in the
        // database already.
        for (const char* s : {
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO) VALUES ('000', 'TRIBUTADA', 1, 0)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO) VALUES ('051', 'DIFERIDA', 1, 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO) VALUES ('040', 'ISENTA', 2, 0)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO) VALUES ('090', 'OUTRAS', 3, 0)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO) VALUES ('000', 'ENTRADA TRIBUTADA', 'E', 1, 0)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO) VALUES ('001', 'ALIQUOTA ZERO', 'E', 1, 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO) VALUES ('050', 'SAIDA TRIBUTADA', 'S', 1, 0)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO, PERMITE_PESSOA_FISICA) VALUES ('50', 'CREDITO', 'E', 1, 0, 0)",
                 // "70" (no credit) is a demo row: the code every new item starts with.
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO, PERMITE_PESSOA_FISICA) VALUES ('01', 'SAIDA', 'S', 1, 0, 1)",
                 "INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, OPERACAO, TIPO_NATUREZA) VALUES (2102, 'COMPRA FORA', 'E', 'FE')",
                 "INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, OPERACAO, TIPO_NATUREZA) VALUES (5102, 'VENDA', 'S', 'DS')",
                 "INSERT INTO NORVA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES (101, 'AQUISICAO NO MERCADO INTERNO')",
                 "INSERT INTO NORVA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES (108, 'ATIVO IMOBILIZADO')",
                 "INSERT INTO NORVA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (2102, 101)",
                 "INSERT INTO NORVA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES (1, 'AQUISICAO DE BENS PARA REVENDA')",
                 "INSERT INTO NORVA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (2102, 1)",
                 "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_ENTIDADE) VALUES (99901, 'JOAO DA SILVA', 'F')",
                 "INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (99901, 'JOAO DA SILVA', 99901)",
                 "UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET RESSARCIMENTO_ST = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"})
            demo.Executa(QString::fromUtf8(s));

        for (const char* c : {"ICMS", "VALOR_ICMS_NFE", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS",
                              "VALOR_COFINS_NFE", "BASE_CALCULO_ISS"})
            item.FieldDefs.Add(QLatin1String(c), ftFloat);
        // One character is enough, because the check boxes store "1" or "0" here.
        item.FieldDefs.Add(QStringLiteral("LIBERADO"), ftString, 1);
        item.FieldDefs.Add(QStringLiteral("LIBERADO_PIS"), ftString, 1);
        item.FieldDefs.Add(QStringLiteral("LIBERADO_COFINS"), ftString, 1);
        item.FieldDefs.Add(QStringLiteral("DESCRICAO_TIPO_CREDITO"), ftString, 200);
        // The field definitions must be complete by now, since the table is created from them.
        // Append leaves the row in insert state and it is not posted here, so tests and controls
        // can write to its fields without calling Edit first.
        item.CreateDataSet();
        item.Open();
        item.Append();
        ds.DataSet(&item);
        auto edit = [&](const char* campo) {
            auto* e = new TDBEdit(&tela);
            e->DataSource(&ds);
            e->DataField(QLatin1String(campo));
            return e;
        };
        // The two stored values must match what the tests write and read: "1" in a LIBERADO field
        // shows as ticked, and unticking the box puts "0" in the field.
        auto caixa = [&](const char* campo) {
            auto* b = new TDBCheckBox(&tela);
            b->ValueChecked = QStringLiteral("1");
            b->ValueUnchecked = QStringLiteral("0");
            b->DataSource(&ds);
            b->DataField(QLatin1String(campo));
            return b;
        };
        aliquota = edit("ICMS");
        valor = edit("VALOR_ICMS_NFE");
        aliqPis = edit("ALIQUOTA_PERCENTUAL_PIS");
        valorPis = edit("VALOR_PIS_NFE");
        aliqCofins = edit("ALIQUOTA_PERCENTUAL_COFINS");
        valorCofins = edit("VALOR_COFINS_NFE");
        base = edit("BASE_CALCULO_ISS");
        liberado = caixa("LIBERADO");
        liberadoPis = caixa("LIBERADO_PIS");
        liberadoCofins = caixa("LIBERADO_COFINS");
        // Shared by the credit type check and the credit base check, so each of them overwrites
        // the text the other left.
        descricao = new TDBText(&tela);
        descricao->DataSource(&ds);
        descricao->DataField(QStringLiteral("DESCRICAO_TIPO_CREDITO"));
    }
    // Writes to the fields and not to the edits, so the figures reach the checks through the data
    // binding, as they would for a loaded item.
    void Valores(double a, double v)
    {
        item.FieldByName(QStringLiteral("ICMS")).Value(a);
        item.FieldByName(QStringLiteral("VALOR_ICMS_NFE")).Value(v);
    }
    // Reads the row itself, which shows that a zeroed figure reached the data and not just the
    // screen.
    double N(const char* c) { return item.FieldByName(QLatin1String(c)).AsFloat(); }
    // Supplies the two ICMS edits and leaves the release box out by default, so the tests that
    // pass no box also cover the null case. The numbers transferencia and regime act as flags, 0
    // or 1 in these tests.
    bool Icms(const char* cst, bool exige, double transferencia, const char* categoria, double regime, TDBCheckBox* caixa = nullptr)
    {
        return ValidaSituacaoTributariaIcms(QLatin1String(cst), exige, aliquota, transferencia, valor, caixa,
                                            QLatin1String(categoria), regime);
    }
};

// In every row the check returns true, message or not: a missing ICMS figure is told but does not
// refuse the item. The IPI and PIS/COFINS checks return false for the same gap.
TEST_F(TributosItemEmbutido, TheIcmsCheckTellsAMissingRateOrValueInDemandModeYetLetsTheSaveGoOn)
{
    // The rate is looked at before the value, which is why a row with both at zero expects the
    // rate message. The category is passed as text, hence the row with a category that is not a
    // number.
    struct Caso {
        const char* cst;
        const char* categoria; // 71 does ST refunds
        double aliquota, valor;
        const char* mensagem;  // nullptr: none
    } casos[] = {
        {"000", "0", 0, 100, "A alíquota de ICMS deve ser maior que zero. Por favor verifique!"},
        {"000", "0", 0, 0, "A alíquota de ICMS deve ser maior que zero. Por favor verifique!"}, // only the first of the two
        {"000", "0", 12, 0, "O valor de ICMS deve ser maior que zero. Por favor verifique!"},
        {"051", "0", 12, 0, nullptr},  // a deferred CST needs no value
        {"000", "71", 0, 0, nullptr},  // a category that refunds ST asks nothing
        {"000", "abc", 0, 0, "A alíquota de ICMS deve ser maior que zero. Por favor verifique!"}, // no number: category 0
        {"040", "0", 0, 0, nullptr},
    };
    for (const Caso& c : casos) {
        Valores(c.aliquota, c.valor);
        if (c.mensagem) dialogs.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(Icms(c.cst, true, 0, c.categoria, 0)) << c.cst << " " << c.categoria;
        // Verification has to come before Clear, which resets the script for the next row.
        // Otherwise an announced message that did not appear would go unnoticed.
        dialogs.VerifyAllUsed();
        dialogs.Clear();
    }
    // Outside demand mode nothing is told.
    Valores(0, 0);
    EXPECT_TRUE(Icms("000", false, 0, "0", 0));
    // Clear ran at the end of the last pass, so this list can hold messages from the call just
    // above and nothing older.
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

// The code is looked up before anything is changed: a refusal must leave rate, value, enabled
// state and colour alone, so that the user can correct the code without typing the figures again.
TEST_F(TributosItemEmbutido, AnUnknownIcmsCstIsRefusedAndLeavesTheEditsAsTheyWere)
{
    Valores(12, 120);
    // Gives the edit a known colour, so that a repaint by the refused call would show up below.
    aliquota->Color(clWindow);
    dialogs.Expect(QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"));
    EXPECT_FALSE(Icms("999", false, 0, "0", 0, liberado));
    EXPECT_EQ(N("ICMS"), 12);
    EXPECT_EQ(N("VALOR_ICMS_NFE"), 120);
    EXPECT_TRUE(aliquota->Enabled());
    EXPECT_EQ(aliquota->Color(), clWindow);
}

// Among these rows only 040, the type 2 code, locks the edit. Demand mode keeps even that one
// open, but a transfer locks it again: 040 with demand is open, 040 with demand and transfer is
// locked. Codes 090 and 000 stay open in every combination listed.
TEST_F(TributosItemEmbutido, TheIcmsRateEditLocksByTypeTransferAndSpecialRegime)
{
    struct Caso {
        const char* cst;
        bool exige;
        double transferencia, regime;
        bool travada;
    } casos[] = {
        {"040", false, 0, 0, true},  {"040", true, 0, 0, false}, {"040", true, 1, 0, true},  {"040", false, 0, 1, true},
        {"090", false, 1, 0, false}, {"090", true, 0, 1, false}, {"000", false, 0, 0, false}, {"000", false, 1, 0, false},
    };
    for (const Caso& c : casos) {
        // Needed on each pass, because a locking row zeroes both fields and the next row may
        // expect 12 and 120 to survive.
        Valores(12, 120);
        EXPECT_TRUE(Icms(c.cst, c.exige, c.transferencia, "0", c.regime)) << c.cst;
        // The test does not enable the edit again between rows. The second row expects an open
        // edit right after the first one locked it, so the check must open as well as lock.
        EXPECT_EQ(!aliquota->Enabled(), c.travada) << c.cst << " " << c.exige << c.transferencia << c.regime;
        EXPECT_EQ(aliquota->Color(), c.travada ? clMenu : clWindow);
        EXPECT_EQ(N("ICMS"), c.travada ? 0 : 12) << c.cst;
        EXPECT_EQ(N("VALOR_ICMS_NFE"), c.travada ? 0 : 120) << c.cst;
    }
}

TEST_F(TributosItemEmbutido, TheReleaseBoxFollowsTheTaxedTypeOrTheTransferOf090)
{
    // The box starts ticked, so that the untick at the end is a real change and the earlier calls
    // can be seen to keep the tick.
    item.FieldByName(QStringLiteral("LIBERADO")).AsString(QStringLiteral("1"));
    EXPECT_TRUE(liberado->Checked());
    Valores(12, 120);
    // A type 1 code needs no transfer to allow the release: the box is enabled and, being ticked,
    // opens the value edit.
    EXPECT_TRUE(Icms("000", false, 0, "0", 0, liberado));
    EXPECT_TRUE(liberado->Enabled());
    EXPECT_FALSE(valor->ReadOnly());
    EXPECT_EQ(valor->Color(), kAmarelo);
    EXPECT_EQ(valor->Font().Color(), clBlack);

    // 090 is type 3 and gets the box through the transfer flag, passed here as 1. The tick made
    // before must survive the change of code.
    EXPECT_TRUE(Icms("090", false, 1, "0", 0, liberado));
    EXPECT_TRUE(liberado->Enabled());
    EXPECT_TRUE(liberado->Checked());

    // An untaxed CST disables the box, unticks it and closes the value edit.
    EXPECT_TRUE(Icms("040", false, 0, "0", 0, liberado));
    EXPECT_FALSE(liberado->Enabled());
    EXPECT_FALSE(liberado->Checked());
    // The untick must reach the row too, or the item would be saved as released while the box
    // shows otherwise.
    EXPECT_EQ(item.FieldByName(QStringLiteral("LIBERADO")).AsString(), QStringLiteral("0"));
    // The closed value edit is read-only and greyed, a different state from the disabled rate edit
    // of the locking test.
    EXPECT_TRUE(valor->ReadOnly());
    EXPECT_EQ(valor->Color(), clBtnFace);
    EXPECT_EQ(valor->Font().Color(), clGray);
}

// Unlike ICMS, a missing figure in demand mode refuses the item. The exit code 050 is refused
// outside demand mode as well, so that test does not depend on the mode.
TEST_F(TributosItemEmbutido, TheIpiCheckRefusesUnknownAndExitOnlyCodesAndInDemandModeMissingFigures)
{
    // The last column, travada, is the expected lock of the rate edit. The two rows for 001 differ
    // in mode: with demand the edit stays open, without it the figures 5 and 5 must both become 0.
    struct Caso {
        const char* cst;
        bool exige;
        double aliquota, valor;
        bool resultado;
        const char* mensagem;
        bool travada;
    } casos[] = {
        {"999", true, 10, 10, false, "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!", false},
        {"050", false, 10, 10, false, "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!", false},
        {"000", true, 0, 10, false, "A alíquota de IPI deve ser maior que zero. Por favor verifique!", false},
        {"000", true, 10, 0, false, "O valor de IPI deve ser maior que zero. Por favor verifique!", false},
        {"000", true, 10, 10, true, nullptr, false},
        {"001", true, 0, 0, true, nullptr, false},   // taxed at rate zero asks nothing, demand keeps it open
        {"001", false, 5, 5, true, nullptr, true},   // outside demand mode it locks and zeroes
    };
    for (const Caso& c : casos) {
        Valores(c.aliquota, c.valor);
        // Resets the lock, so that the state compared below was left by this row's call and does
        // not depend on the order of the rows.
        aliquota->Enabled(true);
        if (c.mensagem) dialogs.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_EQ(ValidaSituacaoTributariaIpi(QLatin1String(c.cst), c.exige, aliquota, valor, nullptr), c.resultado) << c.cst;
        EXPECT_EQ(!aliquota->Enabled(), c.travada) << c.cst;
        // One sum covers both fields: the locking row starts from 5 and 5, so a figure left
        // standing would make the sum 5 or 10.
        if (c.travada) EXPECT_EQ(N("ICMS") + N("VALOR_ICMS_NFE"), 0);
        dialogs.VerifyAllUsed();
        dialogs.Clear();
    }
}

// PIS and COFINS share one code and are judged together, so a complete PIS does not make up for an
// empty COFINS.
TEST_F(TributosItemEmbutido, ThePisCofinsCheckNeedsBothRatesAndValuesAndAnUntaxedCodeZeroesAllFour)
{
    // The arguments are PIS rate and value, then COFINS rate and value. The full set fits a base
    // of 1000: 1.65% gives 16.5 and 7.6% gives 76.
    auto pisCofins = [&](double ap, double vp, double ac, double vc) {
        item.FieldByName(QStringLiteral("ALIQUOTA_PERCENTUAL_PIS")).Value(ap);
        item.FieldByName(QStringLiteral("VALOR_PIS_NFE")).Value(vp);
        item.FieldByName(QStringLiteral("ALIQUOTA_PERCENTUAL_COFINS")).Value(ac);
        item.FieldByName(QStringLiteral("VALOR_COFINS_NFE")).Value(vc);
    };
    auto valida = [&](const char* cst, bool exige) {
        return ValidaSituacaoTributariaPisCofins(QLatin1String(cst), exige, aliqPis, valorPis, aliqCofins, valorCofins, liberadoPis,
                                                 liberadoCofins);
    };
    // PIS is complete while both COFINS figures are zero. The rate message is the one expected, so
    // rates are tested before values.
    pisCofins(1.65, 16.5, 0, 0);
    dialogs.Expect(QStringLiteral("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
    EXPECT_FALSE(valida("50", true));
    // With the COFINS rate filled in, the check gets past the rates and stops at the missing
    // COFINS value.
    pisCofins(1.65, 16.5, 7.6, 0);
    dialogs.Expect(QStringLiteral("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
    EXPECT_FALSE(valida("50", true));
    pisCofins(1.65, 16.5, 7.6, 76);
    EXPECT_TRUE(valida("50", true));
    EXPECT_TRUE(aliqCofins->Enabled());
    EXPECT_TRUE(liberadoPis->Enabled());

    // Demand mode is off in this call and the next, so an unknown code and an exit code are
    // refused whatever the mode.
    dialogs.Expect(QStringLiteral("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"));
    EXPECT_FALSE(valida("99", false));
    dialogs.Expect(QStringLiteral("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!"));
    EXPECT_FALSE(valida("01", false));

    // Ticked beforehand, so that the untick expected at the end is caused by the check.
    item.FieldByName(QStringLiteral("LIBERADO_PIS")).AsString(QStringLiteral("1"));
    // Demand mode does not keep these edits open: 70 locks and zeroes them even with exige true,
    // whereas ICMS code 040 and IPI code 001 stay open under demand.
    EXPECT_TRUE(valida("70", true));
    for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
        EXPECT_EQ(N(c), 0) << c;
    EXPECT_FALSE(aliqPis->Enabled());
    EXPECT_FALSE(aliqCofins->Enabled());
    EXPECT_FALSE(liberadoPis->Enabled());
    EXPECT_FALSE(liberadoPis->Checked());
}

// An exit CFOP and an unknown CFOP get different messages. The two credit checks also write the
// description of the accepted code to the row through the text control.
TEST_F(TributosItemEmbutido, TheCfopAndCreditChecks)
{
    EXPECT_TRUE(ValidaCfopEntrada(2102));
    dialogs.Expect(QStringLiteral("O CFOP informado não é de Entrada! Por favor, verifique! "));
    EXPECT_FALSE(ValidaCfopEntrada(5102));
    dialogs.Expect(QStringLiteral("É necessário informar um CFOP válido! Por favor verifique!"));
    // 1999 is not among the CFOPs inserted in SetUp, so this is the unknown case, while 5102
    // exists but is marked 'S'.
    EXPECT_FALSE(ValidaCfopEntrada(1999));

    EXPECT_TRUE(ValidaTipoCreditoCfop(descricao, 2102, 101));
    EXPECT_EQ(item.FieldByName(QStringLiteral("DESCRICAO_TIPO_CREDITO")).AsString(), QStringLiteral("AQUISICAO NO MERCADO INTERNO"));
    dialogs.Expect(QStringLiteral("Tipo de Crédito não permitido para o CFOP 2102! "));
    // Code 108 is a registered credit type, so the refusal comes from the missing link to CFOP
    // 2102 and not from an unknown code.
    EXPECT_FALSE(ValidaTipoCreditoCfop(descricao, 2102, 108));
    // A refusal must also empty the description, or the text of 101 would stay beside a code that
    // was turned down.
    EXPECT_EQ(item.FieldByName(QStringLiteral("DESCRICAO_TIPO_CREDITO")).AsString(), QString());

    EXPECT_TRUE(ValidaBaseCreditoCfop(descricao, 2102, 1));
    EXPECT_EQ(item.FieldByName(QStringLiteral("DESCRICAO_TIPO_CREDITO")).AsString(), QStringLiteral("AQUISICAO DE BENS PARA REVENDA"));
    dialogs.Expect(QStringLiteral("Base de Crédito não permitido para o CFOP 1102! "));
    // Base 1 was accepted for 2102 just before. Here the CFOP changes and the base stays, so again
    // it is the pair that is refused, and the message names the CFOP passed in.
    EXPECT_FALSE(ValidaBaseCreditoCfop(descricao, 1102, 1));
    EXPECT_EQ(item.FieldByName(QStringLiteral("DESCRICAO_TIPO_CREDITO")).AsString(), QString());
}

// A refusal takes two facts together: the supplier's entity is of type 'F', and the code's
// PERMITE_PESSOA_FISICA is 0. The calls below change one of them at a time.
TEST_F(TributosItemEmbutido, ANaturalPersonSupplierIsRefusedACstThatDoesNotPermitIt)
{
    // The \r is part of the message and splits it into two lines.
    dialogs.Expect(QStringLiteral("Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!\r"
                                  "Verifique o parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de Pis/Cofins."));
    EXPECT_FALSE(ValidaSituacaoPisCofinsPessoaFisica(QStringLiteral("50"), 99901));
    // ASSERT ends the test here if no dialog was recorded, because calling back() on an empty list
    // is not allowed.
    ASSERT_FALSE(dialogs.Calls().empty());
    EXPECT_EQ(dialogs.Calls().back().caption, QStringLiteral("..:: Atenção ::.."));
    EXPECT_TRUE(ValidaSituacaoPisCofinsPessoaFisica(QStringLiteral("70"), 99901)); // permitted
    EXPECT_TRUE(ValidaSituacaoPisCofinsPessoaFisica(QStringLiteral("50"), 424242)); // unknown supplier
}

// The function returns true whether or not it allows the release, so the outcome has to be read
// from the box and the value edit. The ICMS rate edit plays the ISS rate here.
TEST_F(TributosItemEmbutido, TheIssReleaseNeedsABaseAndARate)
{
    item.FieldByName(QStringLiteral("LIBERADO")).AsString(QStringLiteral("1"));
    item.FieldByName(QStringLiteral("BASE_CALCULO_ISS")).Value(100.0);
    item.FieldByName(QStringLiteral("ICMS")).Value(5.0);
    EXPECT_TRUE(HabilitaLiberacaoValor(base, aliquota, valor, liberado));
    EXPECT_TRUE(liberado->Enabled());
    EXPECT_FALSE(valor->ReadOnly());
    // The base is still 100, so the zero rate alone is enough to disable and untick the box and
    // close the value edit.
    item.FieldByName(QStringLiteral("ICMS")).Value(0.0);
    EXPECT_TRUE(HabilitaLiberacaoValor(base, aliquota, valor, liberado));
    EXPECT_FALSE(liberado->Enabled());
    EXPECT_FALSE(liberado->Checked());
    EXPECT_TRUE(valor->ReadOnly());
    // A null box is accepted and the call still succeeds.
    EXPECT_TRUE(HabilitaCampoLiberado(valor, nullptr));
}

// Tax and relief are rounded separately. For 1000 at 12% with 0.0625% relief the results are
// 119.92 and 0.07, which add up to 119.99. Taking the relief as 120 less the rounded tax would
// give 0.08 and break this row.
TEST_F(TributosItemEmbutido, TheReliefRoundsTheReducedTaxHalfToEven)
{
    // Base, rate and relief percentage, then the two expected results. In the first row 41.67% of
    // 120 is 50.004, so the relief is 50 and the tax of 69.996 becomes 70.
    struct Caso {
        const char *b, *r, *d, *icms, *desonerado;
    } casos[] = {
        {"1000", "12", "41.67", "70", "50"},
        {"1000", "12", "0", "120", "0"},
        // 119.925 and 0.075 are not doubles: in extended precision the first is a tie that goes
        // to the even cent, the second lies just below its half.
        {"1000", "12", "0.0625", "119.92", "0.07"},
        {"1000", "12", "100", "0", "120"},
        // 1.015 is the double just below it: the reduced tax is 1.0149999..., so 1.01.
        {"100", "1.015", "0", "1.01", "0"},
    };
    for (const Caso& c : casos) {
        Decimal icms, desonerado;
        // The figures are parsed from text, so that they do not pass through a double in the test
        // before reaching the calculation.
        CalculaValorDesoneracao(icms, desonerado, Decimal::FromString(QLatin1String(c.b)), Decimal::FromString(QLatin1String(c.r)),
                                Decimal::FromString(QLatin1String(c.d)));
        // Comparing text checks the exact value and its form: "70" is expected, without trailing
        // zeros.
        EXPECT_EQ(icms.ToString(), QLatin1String(c.icms)) << c.d;
        EXPECT_EQ(desonerado.ToString(), QLatin1String(c.desonerado)) << c.d;
    }
}

// The steps build on each other: each one adds or removes a source and asks again, so moving one
// changes the later answers. Sources added earlier stay in place, which is what proves that the
// new one outranks them.
TEST_F(TributosItemEmbutido, TheDifalFormComesFromTheMostSpecificRuleThenTheClassificationThenTheSupplier)
{
    // The fraction .5 is noon. The day lies after both the start date of automatic taxes and the
    // rule end date used below.
    const TDateTime entrada(46000.5);
    // Supplier, material, category 71, nature 1, 2 for ENQUADRAMENTO_ESTABELECIMENTO and
    // classification 88 are fixed. Only the CFOP and CST vary between calls, so the rules below
    // are written to match or miss these numbers.
    auto forma = [&](double cfop = 2102, const char* cst = "000") {
        return BuscaFormaCalculoDifal(QLatin1String(cst), QStringLiteral("SP"), QStringLiteral("MS"), 99901, 99801, 71, 1, 2, 88,
                                      cfop, entrada);
    };
    // With no start date automatic entry taxes are off, which keeps the rules out of the first
    // half of the test.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL"));
    // A supplier without a form of its own is the first source found: its empty form is the
    // answer; with no source at all the default form holds.
    EXPECT_EQ(forma(), QString()) << "no rule, no exception, a supplier without a form";
    EXPECT_EQ(BuscaFormaCalculoDifal(QStringLiteral("000"), QStringLiteral("SP"), QStringLiteral("MS"), 55555, 55555, 71, 1, 2, 88, 2102, entrada),
              QStringLiteral("U"))
        << "an unknown supplier and material";

    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET FORMA_CALCULO_DIFAL = 'F' WHERE CODIGO_FORNECEDOR = 99901"));
    EXPECT_EQ(forma(), QStringLiteral("F"));
    // The classification carries the exception flag and form C, and the material inserted next
    // points to it. The supplier still has form F, so the answer C shows that the exception ranks
    // above it.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, POSSUI_EXCECAO_REGRA_DIFAL, FORMA_CALCULO_DIFAL) VALUES (88, 1, 'C')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, ID_CLASSIFICACAO_FISCAL) VALUES (99801, 'PARAFUSO', 88)"));
    EXPECT_EQ(forma(), QStringLiteral("C"));

    // Rules: only under automatic entry taxes.
    auto regra = [&](int id, int nat, int enq, int cls, double cfop, const char* cst, const char* f, const char* fim = "NULL") {
        // A 0 or NULL in a criterion leaves it open, matching any call. The end date goes into the
        // statement as raw SQL so that NULL works, and the CST gets its quotes here for the same
        // reason, while the form is always quoted.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, "
                                    "UF_DESTINO, NATUREZA_ESTABELECIMENTO, ENQUADRAMENTO_ESTABELECIMENTO, ID_CLASSIFICACAO_FISCAL, "
                                    "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, DATA_FINAL, DIFAL_FORMA_CALCULO) "
                                    "VALUES (%1, 71, 'SP', 'MS', %2, %3, %4, %5, %6, %7, '%8')")
                         .arg(id).arg(nat).arg(enq).arg(cls).arg(cfop).arg(cst ? QStringLiteral("'%1'").arg(QLatin1String(cst)) : QStringLiteral("NULL"))
                         .arg(QLatin1String(fim)).arg(QLatin1String(f)));
    };
    regra(99001, 0, 0, 0, 0, nullptr, "7");
    EXPECT_EQ(forma(), QStringLiteral("C")) << "rules are ignored without automatic entry taxes";
    // Both settings are made at once, the unified entry flag and a start date before the entry
    // date. Rule 99001, ignored a moment ago, now applies.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 1, INICIO_IMPOSTO_ENTRADA_AUTO = TO_DATE('01/01/2020', 'DD/MM/YYYY')"));
    EXPECT_EQ(forma(), QStringLiteral("7")); // a rule with nothing set beats the exception
    // Nature, CFOP and CST all match the default call, so this rule beats 99001, which has nothing
    // set.
    regra(99002, 1, 0, 0, 2102, "000", "4");
    EXPECT_EQ(forma(), QStringLiteral("4"));
    // This rule and 99002 each set three criteria, so a plain count would not separate them, yet
    // this one must win.
    regra(99003, 1, 2, 88, 0, nullptr, "0");
    EXPECT_EQ(forma(), QStringLiteral("0"));
    // Its other criteria match the call, but nature 3 against 1 rules it out altogether: a
    // mismatch disqualifies a rule and does not just lower its rank.
    regra(99004, 3, 2, 88, 0, nullptr, "X"); // another nature: does not qualify
    EXPECT_EQ(forma(), QStringLiteral("0"));
    EXPECT_EQ(forma(0), QStringLiteral("0")) << "a call with CFOP 0 takes every rule's CFOP";
    EXPECT_EQ(forma(1102, "040"), QStringLiteral("0")) << "rule 3's CFOP and CST are open";
    // With 99003 gone and 99004 out by its nature, a call with CFOP 1102 also misses 99002, so the
    // fully open 99001 is left to answer.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.PARAMETRO_IMP_ENT_ICMS WHERE ID_PARAMETRO_IMP_ENT_ICMS = 99003"));
    EXPECT_EQ(forma(1102, "000"), QStringLiteral("7")) << "rule 2 asks CFOP 2102";
    // A rule whose end date has passed no longer qualifies.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.PARAMETRO_IMP_ENT_ICMS SET DATA_FINAL = TO_DATE('01/01/2020', 'DD/MM/YYYY') WHERE ID_PARAMETRO_IMP_ENT_ICMS IN (99001, 99002)"));
    // Rule 99004 has no end date but still fails on nature, so no rule qualifies and the answer
    // falls back to the classification's C.
    EXPECT_EQ(forma(), QStringLiteral("C"));
}

TEST_F(TributosItemEmbutido, TheDifalBaseAndValueComeFromTheDatabaseByForm)
{
    // Both functions must return internal rate less origin rate: 18 - 12 = 6.
    EXPECT_EQ(CalculaDiferencaAliquota(12, 18), 6);
    EXPECT_EQ(DiferencaAliquotas(12, 18), 6);
    // Form U takes the difference on the base: 6% of 1000 is 60, and 6% of the typed 800 is 48
    // when liberada is 1. In the last row an internal rate of 100 makes the divisor 1 - 1 = 0, so
    // base and value must both come back as 0 instead of dividing.
    struct Caso {
        const char* forma;
        double valor, dif, origem, interno, liberada, digitada, base, difal;
    } casos[] = {
        {"U", 1000, 6, 12, 18, 0, 0, 1000, 60},
        {"U", 1000, 6, 12, 18, 1, 800, 800, 48},   // a released base is kept
        {"D", 1000, 6, 12, 18, 0, 0, 1073.17, 73.17}, // (1000 - 120) / 0.82 = 1073.17; 193.17 - 120
        {"D", 1000, 88, 12, 100, 0, 0, 0, 0},         // nothing to gross up
    };
    for (const Caso& c : casos) {
        // Starting at -1 proves that both results are written, even in the row that expects zeros.
        double v = -1, b = -1;
        // The DIFAL value comes out first and the base second, the reverse of the expected columns
        // in the table.
        CalculaDifal(QLatin1String(c.forma), v, b, c.valor, c.dif, c.origem, c.interno, c.liberada, c.digitada);
        // This comparison allows only a few units in the last place, so the result must already be
        // rounded to cents: an unrounded 1073.1707 would fail against 1073.17.
        EXPECT_DOUBLE_EQ(b, c.base) << c.forma << " " << c.liberada;
        EXPECT_DOUBLE_EQ(v, c.difal) << c.forma << " " << c.liberada;
    }
}

} // namespace
