// The boleto forms: what each filling writes on the controls (read back by name,
// without drawing), the form a title prints on, and the outputs: preview, printer,
// the PDF file (bar code read back from the page) and the pictures.
#include "finance/boleto/forms/gbBoleto021.h"
#include "finance/boleto/forms/gbBoleto104.h"
#include "finance/boleto/forms/gbBoleto5.h"
#include "finance/boleto/forms/gbBoleto5SemRegistro.h"
#include "finance/boleto/gbCobranca.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/os/Files.h"
#include "platform/os/Printers.h"
#include "support/SalvaTela.h"
#include "support/Utf8.h"
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFontMetricsF>
#include <gtest/gtest.h>

namespace {

// Accounts whose rules give a bar code (values of the bank-rule tests).
struct ContaTeste {
    // Lookup key for Titulo(), not a bank code: "237", "237-229" and "237-707" all carry banco 237
    // and differ in correspondent, account and payee code. It must stay unique in the table, since
    // the search keeps the last match.
    const char* rotulo;
    // The rows fill these by position, so a new field goes at the end or into each row. They are
    // text because leading zeros count, as in "0057" or "005507".
    const char *banco, *ag, *posto, *conta, *dconta, *corr, *ced, *dced, *conv, *nn, *cart;
    // Goes into CobrancaRegistrada. The two "-sem-registro" rows carry 0, and for bank 399 this
    // moves the title to another form.
    int reg;
};
// The numbers have the length each bank's rules work with, from the one-digit portfolio of 748 to
// the 17-digit nosso número of 104. Some are spelled out again in expected results: the 237 row's
// 12345678901 is part of the PDF file name checked below.
const ContaTeste kContas[] = {
    {"001", "001", "1234", "07", "12345", "6", "", "54321", "8", "1234567", "1234567000000123", "17", 1},
    {"021", "021", "1234", "07", "123456789", "0", "", "54321", "8", "1234567", "12345678", "11", 1},
    {"033", "033", "1234", "07", "12345", "6", "", "1234567", "8", "1234567", "123456789012", "101", 1},
    {"094", "094", "1234", "07", "12345", "6", "", "123456789012", "8", "1234567", "1234567890", "09", 1},
    {"104", "104", "1234", "07", "12345", "6", "", "005507", "7", "1234567", "14000000000000019", "12", 1},
    {"237", "237", "1234", "07", "1234567", "6", "", "54321", "8", "1234567", "12345678901", "09", 1},
    {"237-229", "237", "1234", "07", "12345", "6", "229", "7654321", "8", "1234567", "12345678901", "09", 1},
    {"237-707", "237", "1234", "07", "12345", "6", "707", "7654321", "8", "1234567", "12345678901", "09", 1},
    {"329", "329", "1234", "07", "1234567", "6", "", "54321", "8", "1234567", "12345678901", "09", 1},
    {"341", "341", "0057", "07", "12345", "6", "", "54321", "8", "1234567", "12345678", "110", 1},
    {"341-sem-registro", "341", "0057", "07", "12345", "6", "", "54321", "8", "1234567", "12345678", "110", 0},
    {"399", "399", "1234", "07", "12345", "67", "", "54321", "8", "1234567", "1234567890", "12", 1},
    {"399-sem-registro", "399", "1234", "07", "12345", "6", "", "1234567", "8", "1234567", "12345678", "12", 0},
    {"409", "409", "1234", "07", "12345", "6", "", "54321", "8", "1234567", "1234567890", "12", 1},
    {"707", "707", "1234", "07", "12345", "6", "", "54321", "8", "1234567", "1234567890", "110", 1},
    {"748", "748", "0165", "02", "12345", "6", "", "00623", "8", "1234567", "07200003", "1", 1},
};

// Builds a complete, valid title for one row of kContas. The account data comes from the row and
// the rest is the same for all banks, so a test changes just the field it is about on the copy it
// gets. Many expected texts below repeat these literals, for instance 1234.56 read back as
// "1.234,56"; changing one here means changing them there.
TgbTitulo Titulo(const QString& rotulo)
{
    // Stays null when no row matches, which the check after the loop turns into a readable error.
    const ContaTeste* c = nullptr;
    for (const ContaTeste& x : kContas)
        if (rotulo == QLatin1String(x.rotulo)) c = &x;
    // A misspelt label ends the test with its name in the message instead of dereferencing a null
    // pointer.
    if (!c) throw Exception(QStringLiteral("conta de teste desconhecida: ") + rotulo);
    TgbTitulo t;
    // A reference into the title, so what is written through cb lands in the object that is
    // returned.
    TgbContaBancaria& cb = t.Cedente.ContaBancaria;
    cb.Banco.Codigo(S(c->banco));
    cb.CodigoAgencia = S(c->ag);
    cb.DigitoAgencia = "5";
    cb.PostoAgencia = S(c->posto);
    cb.NumeroConta = S(c->conta);
    cb.DigitoConta = S(c->dconta);
    cb.BancoCorrespondente = S(c->corr);
    cb.TipoContrato = "01";
    cb.NumeroContrato = "7654321";
    cb.DigitoContrato = "3";
    t.Cedente.CodigoCedente = S(c->ced);
    t.Cedente.DigitoCodigoCedente = S(c->dced);
    t.Cedente.CodigoConvenio = S(c->conv);
    t.Cedente.CodigoEmpresaBanco = "87654321";
    t.Cedente.Nome = S("Frigorífico Modelo Ltda");
    t.Cedente.RazaoSocial = S("Frigorífico Modelo Ltda");
    // Bare digits. The instruction and payee lines that quote this number print it as it is,
    // without the CNPJ mask that the payer's number gets.
    t.Cedente.NumeroCPFCGC = "12345678000195";
    t.Cedente.Endereco.Rua = "Rua das Palmeiras";
    t.Cedente.Endereco.Numero = "100";
    t.Cedente.Endereco.CEP("87000000");
    t.Cedente.Endereco.Bairro = "Centro";
    t.Cedente.Endereco.Cidade = S("Maringá");
    t.Cedente.Endereco.Estado("PR");
    t.NossoNumero = S(c->nn);
    t.Carteira = S(c->cart);
    t.CobrancaRegistrada = c->reg;
    t.Parcela = "001";
    t.DataJuliana = "3556";
    t.NumeroDocumento = "000123/1";
    t.LocalPagamento = S("Pagável em qualquer banco até o vencimento");
    t.DataDocumento = EncodeDate(2026, 12, 1);
    // The due date shows up again in the abatement instruction, "para pagamento até 21/12/2026".
    t.DataVencimento = EncodeDate(2026, 12, 21);
    t.ValorDocumento = Currency::FromDouble(1234.56);
    t.Sacado.Nome = S("Açougue São João");
    // The payer starts as a company. The guarantor is left blank here, so a test that wants the
    // guarantor's row has to fill it.
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = "98765432000110";
    t.Sacado.Endereco.Rua = "Av. Brasil";
    t.Sacado.Endereco.Numero = "2000";
    t.Sacado.Endereco.Complemento = "Sala 3";
    t.Sacado.Endereco.CEP("87010100");
    t.Sacado.Endereco.Bairro = "Zona 1";
    t.Sacado.Endereco.Cidade = S("Maringá");
    t.Sacado.Endereco.Estado("PR");
    // The title's one instruction of its own. The tests of generated lines look at whether this
    // text comes before or after them.
    t.Instrucoes << S("Não receber após 30 dias do vencimento");
    return t;
}

// The clock of the processing date and the PDF names.
class Formularios : public ::testing::Test {
protected:
    // The time is a fraction of a day: 10.5 / 24 is 10:30:00. It gives the processing date
    // "17/12/2026" and the "17122026103000" at the end of the PDF names.
    std::shared_ptr<FakeClock> relogio_ = std::make_shared<FakeClock>(EncodeDate(2026, 12, 17) + 10.5 / 24);
    // Declared after relogio_ on purpose: members are built in this order, so the clock exists
    // when it is installed, and the scope ends before the fixture lets go of the clock.
    ScopedClock escopo_{relogio_};
};

QString Cap(const TBoletoForm& f, const QString& nome) { return f.Label(nome)->Caption; }

// ---- the general form: bank header ---------------------------------------------------

struct CasoCabecalho {
    // A label of kContas, so "237-229" and "237-707" can expect different headers for the same
    // bank.
    const char* conta;
    // An empty code means the usual one, the bank's code, a dash and its digit. Only banks that
    // print something else spell it out.
    const char* codigoEntrega;
    // Kept apart from the delivery receipt's code because the two can differ: 094 prints "094-9"
    // on the receipt and "094-1" on the slip.
    const char* codigoFicha;
    const char* tituloLocal;  // of the payer's receipt
    const char* logoFicha;    // shown in the payer's receipt; "" none
    const char* logoEntrega;  // shown in the delivery receipt; "" none
    bool nomeVazio;           // the payer's receipt's name label emptied
};
// Rows 033 and 707 have a logo in the payer's receipt and none in the delivery receipt, which is
// why the two logos are separate columns. A row whose logos are both empty expects each logo
// picture to be cleared.
const CasoCabecalho kCabecalhos[] = {
    {"094", "094-9", "094-1", "Local de Pagamento (Pagável preferencialmente em qualquer Agência )", "imgNomeBancoFinaxis", "imgNomeBancoEntregaFinaxis", true},
    {"033", "", "", "Local de Pagamento (Pagável preferencialmente em qualquer Agência )", "imgNomeBancoSantander", "", true},
    {"237-229", "237-2", "237-2", "Local de Pagamento", "", "", false},
    {"237-707", "237-4", "237-4", "Local de Pagamento", "", "", false},
    {"748", "748-X", "748-X", "Local de Pagamento (Pagável preferencialmente em qualquer Agência )", "imgNomeBancoSicredi", "imgNomeBancoEntregaSicredi", true},
    {"329", "329-8", "329-8", "Local de Pagamento", "imgNomeBancoQI", "imgNomeBancoEntregaQI", true},
    {"341", "", "", "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)", "imgNomeBancoItau", "imgNomeBancoEntregaItau", true},
    {"399", "", "", "Local de Pagamento (Pagar preferencialmente em agência do HSBC)", "imgNomeBanco", "imgNomeBancoEntrega", false},
    {"001", "", "", "Local de Pagamento", "", "", false},
    {"707", "", "", "Local de Pagamento (Pagável preferencialmente em qualquer Agência )", "imgNomeBancoDaycoval1", "", true},
};

// Inherits the fixture as well as the parameter, so these cases run under the fixed clock too.
class CabecalhoBanco : public Formularios, public ::testing::WithParamInterface<CasoCabecalho> {};

TEST_P(CabecalhoBanco, CodeHeadingAndLogoOfEachPart)
{
    const CasoCabecalho& c = GetParam();
    TgbTitulo t = Titulo(S(c.conta));
    // Two columns of the table describe the delivery receipt, so the title asks for that part.
    t.ImprimeComprovanteEntrega = aSim;
    TBoleto f;
    t.PreencherBoleto(f);
    const TgbBanco& banco = t.Cedente.ContaBancaria.Banco;
    // Takes the check digit from the bank object, so the table needs no digit for banks with the
    // usual code.
    const QString padrao = banco.Codigo() + "-" + banco.Digito();
    // The star reads the first character of the text, so this asks whether the table's code is
    // non-empty.
    EXPECT_EQ(Cap(f, "txtCodigoBancoEntrega"), *c.codigoEntrega ? S(c.codigoEntrega) : padrao);
    for (const char* n : {"txtCodigoBanco", "txtCodigoBanco3"}) EXPECT_EQ(Cap(f, n), *c.codigoFicha ? S(c.codigoFicha) : padrao) << n;
    EXPECT_EQ(Cap(f, "lblLocalPagamento"), S(c.tituloLocal));
    EXPECT_EQ(Cap(f, "txtNomeBanco").isEmpty(), c.nomeVazio) << Cap(f, "txtNomeBanco").toStdString();
    // Exactly the bank's logo keeps its picture in each part.
    for (const auto& [faixa, esperado] : {std::pair{fbRecibo, c.logoFicha}, std::pair{fbEntrega, c.logoEntrega}}) {
        // Gathers all logos of the band that still hold a picture and compares the whole list.
        // That catches a missing logo as well as another bank's logo left behind.
        QStringList comFigura;
        for (const QString& logo : f.LogosDaFaixa(faixa))
            if (!f.Imagem(logo)->Picture.isNull()) comFigura << logo;
        // No logo expected means a list without elements. A list holding one empty string would
        // not be equal to it.
        EXPECT_EQ(comFigura, *esperado ? QStringList{S(esperado)} : QStringList()) << c.conta;
    }
}

// The cases are named by index, "Conta0" and so on, because GoogleTest accepts only letters,
// digits and underscores in these names and labels such as "237-229" contain a dash.
INSTANTIATE_TEST_SUITE_P(Bancos, CabecalhoBanco, ::testing::ValuesIn(kCabecalhos),
                         [](const auto& i) { return "Conta" + std::to_string(i.index); });

TEST_F(Formularios, SantanderNamesItselfAt15PointsOnlyInTheDeliveryReceiptAndPrintsRcr)
{
    TgbTitulo t = Titulo("033");
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    TBoleto f;
    t.PreencherBoleto(f);
    // The name goes on the delivery receipt as text, while the same label on the third slip is
    // emptied.
    EXPECT_EQ(f.Label("txtNomeBancoEntrega")->Caption, t.Cedente.ContaBancaria.Banco.Nome());
    EXPECT_EQ(f.Label("txtNomeBancoEntrega")->Font.Size, 15);
    EXPECT_TRUE(f.Label("txtNomeBanco3")->Caption.isEmpty());
    // The title's portfolio is "101", yet all three slips print "RCR": the text is put in place of
    // the number, not added to it.
    for (const char* n : {"txtCarteira", "txtCarteira2", "txtCarteira3"}) EXPECT_EQ(Cap(f, n), "RCR") << n;
}

TEST_F(Formularios, LocalPaymentTextIsUpperCasedExceptForBank409AndSizedPerBank)
{
    struct {
        const char* conta;
        const char* texto;
        // Font size in points. Size and capitals vary independently: 341 has capitals at 8, 001
        // capitals at 7, and 409 keeps the text as typed at 8.
        double tamanho;
    } casos[] = {{"001", "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO", 7},
                 {"409", "Pagável em qualquer banco até o vencimento", 8},
                 {"341", "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO", 8}};
    for (const auto& c : casos) {
        TgbTitulo t = Titulo(c.conta);
        TBoleto f;
        t.PreencherBoleto(f);
        EXPECT_EQ(Cap(f, "txtLocalPagamento3"), S(c.texto)) << c.conta;
        EXPECT_EQ(f.Label("txtLocalPagamento3")->Font.Size, c.tamanho) << c.conta;
    }
}

// ---- instructions ---------------------------------------------------------------------

TEST_F(Formularios, InstructionLinesInTheirOrder)
{
    struct {
        const char* conta;
        const char* correspondente;
        // Goes into GeraObsevacaoPadraoVariaveis. With 1 the protest, abatement, discount and
        // interest lines are generated from the title's values; with 0 they stay out although the
        // same values are set.
        int padrao;
        // The full list in order, so an extra, missing or moved line fails. For 341 the generated
        // lines come before the title's own instruction, for 329 after it. Correspondent 320 adds
        // three lines about the payee even with the generated ones turned off.
        QStringList esperado;
    } casos[] = {
        {"341", "", 1,
         {"Protestar em 05/01/2027", S("Conceder abatimento de -R$ 10,00 para pagamento até 21/12/2026"),
          "Conceder desconto de R$ 12,50 para pagamento até 15/12/2026", "Cobrar juros de R$ 0,41 por dia de atraso",
          S("Não receber após 30 dias do vencimento")}},
        {"329", "", 1,
         {S("Não receber após 30 dias do vencimento"), "Protestar em 05/01/2027",
          S("Conceder abatimento de -R$ 10,00 para pagamento até 21/12/2026"),
          "Conceder desconto de R$ 12,50 para pagamento até 15/12/2026", "Cobrar juros de R$ 0,41 por dia de atraso"}},
        {"341", "", 0, {S("Não receber após 30 dias do vencimento")}},
        {"341", "320", 0,
         {S("Não receber após 30 dias do vencimento"), S("Titulo cedido fiduciariamente, não pagar diretamente a Frigorífico Modelo Ltda"),
          S("Frigorífico Modelo Ltda CNPJ: 12345678000195"), S("Rua das Palmeiras, 100 - 87000000 Centro Maringá PR")}},
    };
    for (const auto& c : casos) {
        TgbTitulo t = Titulo(c.conta);
        // Replaces what Titulo() took from the table, so one account label serves with and without
        // a correspondent.
        t.Cedente.ContaBancaria.BancoCorrespondente = S(c.correspondente);
        t.GeraObsevacaoPadraoVariaveis = c.padrao;
        t.DataProtesto = EncodeDate(2027, 1, 5);
        t.ValorAbatimento = Currency::FromDouble(-10);  // a negative amount still counts
        t.ValorDesconto = Currency::FromDouble(12.5);
        t.DataDesconto = EncodeDate(2026, 12, 15);
        t.ValorMoraJuros = Currency::FromDouble(0.41);
        t.ImprimeFichaRegistro = tSim;
        TBoleto f;
        t.PreencherBoleto(f);
        // The same lines must reach all three memos, one per slip.
        for (const char* memo : {"txtInstrucoes", "txtInstrucoes2", "txtInstrucoes3"})
            EXPECT_EQ(f.Memo(memo)->Lines, c.esperado) << c.conta << " " << c.padrao << " " << memo;
        // The value boxes show only amounts above zero.
        EXPECT_TRUE(Cap(f, "txtValorDescontoAbatimento").isEmpty());
    }
}

// ---- payee, payer, values ---------------------------------------------------------------

TEST_F(Formularios, PayeeNameAndAddressPlacementPerSlip)
{
    struct {
        // An empty address selects the other layout: the name moves down and left, into the room
        // the address would take, and the address label is disabled.
        const char* endereco;
        const char* correspondente;
        // The name is printed in capitals. Correspondent 707 adds a bank's name after it, 637 adds
        // the payee's CNPJ.
        const char* nome;
        // Pixel positions, converted by RpPixels before they are compared. In the first case the
        // second slip expects its name at 59, its address at 72 and its heading at 61.
        double tops[3][3];  // per slip: name, address, heading
        double left;
        bool visivel;
    } casos[] = {
        {"Rua das Palmeiras, 100", "", "FRIGORÍFICO MODELO LTDA", {{61, 74, 63}, {59, 72, 61}, {63, 76, 65}}, 48, true},
        {"", "707", "FRIGORÍFICO MODELO LTDA / BANCO DAYCOVAL S.A", {{71, 74, 61}, {68, 72, 59}, {72, 76, 61}}, 8, false},
        {"", "637", "FRIGORÍFICO MODELO LTDA      CNPJ: 12345678000195", {{71, 74, 61}, {68, 72, 59}, {72, 76, 61}}, 8, false},
    };
    for (const auto& c : casos) {
        TgbTitulo t = Titulo("341");
        t.ImprimeFichaRegistro = tSim;
        t.Cedente.EnderecoCedente = S(c.endereco);
        t.Cedente.ContaBancaria.BancoCorrespondente = S(c.correspondente);
        TBoleto f;
        t.PreencherBoleto(f);
        int i = 0;
        // The suffix and the index i move together: "" reads row 0 of tops, "2" row 1 and "3" row
        // 2. Reordering the suffixes alone would compare a slip with another slip's positions.
        for (const QString suf : {"", "2", "3"}) {
            const TQRLabel* nome = f.Label("txtNomeCedente" + suf);
            EXPECT_EQ(nome->Caption, S(c.nome));
            // Positions are floating-point results of a unit conversion, hence a tiny tolerance in
            // place of plain equality.
            EXPECT_NEAR(nome->Top, RpPixels(c.tops[i][0]), 1e-9) << suf.toStdString();
            EXPECT_NEAR(f.Label("txtEnderecoCedente" + suf)->Top, RpPixels(c.tops[i][1]), 1e-9);
            EXPECT_NEAR(f.Label("lblCedente" + suf)->Top, RpPixels(c.tops[i][2]), 1e-9);
            EXPECT_NEAR(nome->Left, RpPixels(c.left), 1e-9);
            EXPECT_EQ(f.Label("txtEnderecoCedente" + suf)->Enabled, c.visivel);
            ++i;
        }
    }
}

TEST_F(Formularios, ValueColumnCases)
{
    struct {
        const char* conta;
        // 399 prints the fixed "PD" whatever the bank's rules return. For the other rows the star
        // means the text that FormatarBoleto gives.
        const char* especie;  // "*": the bank's own
        const char* moeda;
        // True just for the unregistered 341 charge. Amounts are set on the title in all the
        // cases, so the empty boxes come from the kind of charge and not from missing values.
        bool vazios;          // portfolio, value boxes and two headings emptied
        bool baixa;           // "Código de Baixa" carries the nosso número
    } casos[] = {
        {"341", "*", "R$", false, true},
        {"341-sem-registro", "*", "R$", true, true},
        {"399", "PD", "REAL", false, true},
        {"237", "*", "R$", false, true},
    };
    for (const auto& c : casos) {
        TgbTitulo t = Titulo(c.conta);
        t.DescontoAbatimento = Currency::FromDouble(5);
        // Agrees with the other two amounts: 1234.56 less the discount of 5.00 is 1229.56.
        t.ValorCobrado = Currency::FromDouble(1229.56);
        t.ValorOutrosCreditos = Currency::FromDouble(0);
        // What the bank's rules make of the texts (their own tests check them).
        QString ag = t.Cedente.ContaBancaria.Banco.Codigo() == "399" ? t.Cedente.CodigoCedente
                                                                     : t.Cedente.ContaBancaria.CodigoAgencia + "/" + t.Cedente.CodigoCedente;
        QString nn = t.NossoNumero, cart = t.Carteira, esp, uso;
        // Rewrites its arguments in place: ag, nn and cart go in raw and come back as printed,
        // while esp and uso start empty and are filled. The captions are compared with these
        // results, so this test checks where the texts land and not the formatting itself.
        t.FormatarBoleto(ag, nn, cart, esp, uso);
        TBoleto f;
        t.PreencherBoleto(f);
        EXPECT_EQ(Cap(f, "txtAgenciaCodigoCedente3"), ag) << c.conta;
        EXPECT_EQ(Cap(f, "txtNossoNumero3"), nn) << c.conta;
        EXPECT_EQ(Cap(f, "txtCarteira3"), c.vazios ? QString() : cart) << c.conta;
        EXPECT_EQ(Cap(f, "txtEspecieDocumento3"), QString(c.especie) == "*" ? esp : S(c.especie)) << c.conta;
        EXPECT_EQ(Cap(f, "txtUsoBanco3"), uso) << c.conta;
        EXPECT_EQ(Cap(f, "txtEspecieMoeda3"), S(c.moeda)) << c.conta;
        EXPECT_EQ(Cap(f, "txtCodigoBaixa3"), c.baixa ? nn : QString()) << c.conta;
        // The amount 5 is printed with two decimals and a comma. Larger ones also get a point for
        // the thousands, as in "1.229,56" below.
        EXPECT_EQ(Cap(f, "txtValorDescontoAbatimento3"), c.vazios ? "" : "5,00") << c.conta;
        EXPECT_EQ(Cap(f, "txtValorCobrado3"), c.vazios ? "" : "1.229,56") << c.conta;
        EXPECT_EQ(Cap(f, "lblOutrasDeducoes3").isEmpty(), c.vazios) << c.conta;
        EXPECT_EQ(Cap(f, "lblOutrosAcrescimos3").isEmpty(), c.vazios) << c.conta;
        EXPECT_TRUE(Cap(f, "txtValorMoraMultaB3").isEmpty());
        EXPECT_TRUE(Cap(f, "txtValorMoraMulta3").isEmpty());
        EXPECT_EQ(Cap(f, "txtValorDocumento3"), "1.234,56");
    }
    // An unregistered 399 charge on the general form leaves the "Código de Baixa" empty.
    TgbTitulo t = Titulo("399-sem-registro");
    TBoleto f;
    t.PreencherBoleto(f);
    EXPECT_TRUE(Cap(f, "txtCodigoBaixa3").isEmpty());
}

TEST_F(Formularios, PayerRowMasksItsNumberByKindAndTheGuarantorsIsACnpj)
{
    TgbTitulo t = Titulo("341");
    // The payer becomes a person while the guarantor is a company, so one filling shows both
    // masks: 12345678909 as 123.456.789-09 and 11444777000161 as 11.444.777/0001-61.
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = "12345678909";
    t.SacadoAvalista.Nome = "Maria Souza";
    t.SacadoAvalista.TipoInscricao = tiPessoaJuridica;
    t.SacadoAvalista.NumeroCPFCGC = "11444777000161";
    TBoleto f;
    t.PreencherBoleto(f);
    EXPECT_EQ(Cap(f, "txtSacadoCPFCGC"), "CPF: 123.456.789-09");
    EXPECT_EQ(Cap(f, "txtSacadoNome3"), S("AÇOUGUE SÃO JOÃO"));
    // The spacing is part of the expected text: three spaces before the complement here, four
    // between the parts of the next line.
    EXPECT_EQ(Cap(f, "txtSacadoRuaNumeroComplemento"), "AV. BRASIL, 2000   SALA 3");
    EXPECT_EQ(Cap(f, "txtSacadoCEPBairroCidadeEstado"), S("87010-100    ZONA 1    MARINGÁ    PR"));
    EXPECT_EQ(Cap(f, "txtSacadoAvalistaNome3"), "MARIA SOUZA");
    EXPECT_EQ(Cap(f, "txtSacadoAvalistaCPFCGC3"), "CNPJ: 11.444.777/0001-61");
    EXPECT_EQ(Cap(f, "txtDataProcessamento3"), "17/12/2026");
    // The report title keeps the payer's name as typed, though the label on the slip shows it in
    // capitals. Its outer spaces also differ from the title of the unregistered form, so the two
    // texts can't be shared.
    EXPECT_EQ(f.ReportTitle, S(" Cobrança - 000123/1  ") + t.Cedente.ContaBancaria.Banco.Nome() + S(" - Sacado: Açougue São João"));

    // Without a guarantor the whole row, heading included, is empty.
    TgbTitulo sem = Titulo("341");
    TBoleto g;
    sem.PreencherBoleto(g);
    for (const char* n : {"lblSacadoAvalista3", "txtSacadoAvalistaNome3", "txtSacadoAvalistaCPFCGC3", "lblSacadoAvalista"})
        EXPECT_TRUE(Cap(g, n).isEmpty()) << n;
}

// The billing's filling hands over a company's CNPJ of 15 digits (a zero in front) and a
// guarantor with no kind: both print the 14 digits under the CNPJ mask; a number kept with
// its punctuation prints the same.
TEST_F(Formularios, FifteenDigitCnpjsPrintTheirFourteenDigitsUnderTheMask)
{
    // The first number loses one leading zero, 033666999000127 to 33666999000127, and is then
    // masked. The last shows that only the surplus zero goes: 000000000000191 keeps 14 digits and
    // prints as 00.000.000/0001-91.
    struct Caso {
        const char* numero;
        const char* esperado;
    } casos[] = {{"033666999000127", "CNPJ: 33.666.999/0001-27"}, {"33666999000127", "CNPJ: 33.666.999/0001-27"},
                 {"33.666.999/0001-27", "CNPJ: 33.666.999/0001-27"}, {"000000000000191", "CNPJ: 00.000.000/0001-91"}};
    for (const Caso& c : casos) {
        TgbTitulo t = Titulo("341");
        t.Sacado.TipoInscricao = tiPessoaJuridica;
        t.Sacado.NumeroCPFCGC = S(c.numero);
        t.SacadoAvalista.Nome = "Frigorifico Vale"; // its kind left as the component starts it
        t.SacadoAvalista.NumeroCPFCGC = S(c.numero);
        TBoleto f;
        t.PreencherBoleto(f);
        EXPECT_EQ(Cap(f, "txtSacadoCPFCGC"), S(c.esperado)) << c.numero;
        EXPECT_EQ(Cap(f, "txtSacadoAvalistaCPFCGC3"), S(c.esperado)) << c.numero;
    }
}

// The slip grid's headings keep their words whole at their size: "Beneficiário" fits its
// label on every part of the page.
TEST_F(Formularios, TheSlipHeadingsFitTheirLabels)
{
    TgbTitulo t = Titulo("341");
    TBoleto f;
    t.PreencherBoleto(f);
    for (const char* nome : {"lblCedente", "lblCedente2", "lblCedente3", "lblLocalPagamento", "lblAgenciaCodigoCedente", "lblSacadoCPFCGC"}) {
        // A heading that this form doesn't have is passed over, so the list can name labels of
        // more than one layout.
        if (!f.Possui(S(nome))) continue;
        const TQRLabel* l = f.Label(S(nome));
        // Rebuilds the label's font by name, size and weight, because the measured width depends
        // on all three.
        QFont fonte(l->Font.Name);
        fonte.setPointSizeF(l->Font.Size);
        fonte.setBold(l->Font.Bold);
        // Points to millimetres: the page's own unit.
        const double largura = QFontMetricsF(fonte).horizontalAdvance(l->Caption) * 72.0 / QFontMetricsF(fonte).fontDpi() * 25.4 / 72.0;
        // The width was measured in pixels, then turned into points and millimetres. At 96 dots
        // per inch, 96 pixels are 72 points and so 25.4 mm, the unit that Width uses.
        EXPECT_LE(largura, l->Width) << nome << " \"" << l->Caption.toStdString() << "\" needs " << largura << " mm, has " << l->Width;
    }
}

TEST_F(Formularios, PayerReceiptTitleIsTheDigitableLineOnlyWhenThePayeeAsks)
{
    // The setting is text, "1" or "0", not a boolean. Both values are run because the two titles
    // share one place and exactly one of them may be enabled.
    for (const char* flag : {"1", "0"}) {
        TgbTitulo t = Titulo("341");
        t.Cedente.LinhaDigitavelRecibPagador = flag;
        TBoleto f;
        t.PreencherBoleto(f);
        const bool linha = QString(flag) == "1";
        EXPECT_EQ(Cap(f, "txtLinhaDigitavel").isEmpty(), !linha);
        EXPECT_EQ(f.Label("txtLinhaDigitavel")->Enabled, linha);
        EXPECT_EQ(f.Label("lblReciboSacado")->Enabled, !linha);
        EXPECT_EQ(Cap(f, "lblReciboPagador"), linha ? "Recibo Pagador" : "");
        // What is shown lies on top of what is not.
        const auto& itens = f.QRSubDetail1->Printables();
        // Finds a control's place in the band's list by name, or -1 if it isn't there. A later
        // place means it is drawn later and so covers what came before.
        auto pos = [&](const char* n) {
            for (size_t i = 0; i < itens.size(); ++i)
                if (itens[i]->Name == QLatin1String(n)) return int(i);
            return -1;
        };
        EXPECT_EQ(pos("txtLinhaDigitavel") > pos("lblReciboSacado"), linha);
        // The compensation slip carries the digitable line under both settings; the choice
        // concerns only the payer's receipt.
        EXPECT_EQ(Cap(f, "txtLinhaDigitavel3"), t.CodigoBarra().LinhaDigitavel());
    }
}

// ---- bands and pages ------------------------------------------------------------------

TEST_F(Formularios, OptionalPartsAndThePageBreak)
{
    struct {
        TImprimeComprovanteEntrega entrega;
        TImprimeFichaRegistro registro;
        // Either optional part still fits on the first page with the others. It takes both of them
        // to need a second page.
        int paginas;
    } casos[] = {{aNao, tNao, 1}, {aSim, tNao, 1}, {aNao, tSim, 1}, {aSim, tSim, 2}};
    for (const auto& c : casos) {
        TgbTitulo t = Titulo("237");
        t.ImprimeComprovanteEntrega = c.entrega;
        t.ImprimeFichaRegistro = c.registro;
        TBoleto f;
        t.PreencherBoleto(f);
        EXPECT_EQ(f.QRBandComprovanteEntrega->Enabled, c.entrega == aSim);
        EXPECT_EQ(f.QRFichaRegistro->Enabled, c.registro == tSim);
        EXPECT_TRUE(f.QRSubDetail1->Enabled && f.bandDetalhe->Enabled);
        // An ASSERT, since the lines below ask for pages by number and would make no sense with a
        // different page count.
        ASSERT_EQ(f.Prepare(), c.paginas);
        // The compensation slip always ends the first page, where the pictures crop it.
        const QStringList primeira = f.PageAt(1).Texts();
        EXPECT_TRUE(primeira.contains(t.CodigoBarra().LinhaDigitavel()));
        EXPECT_TRUE(primeira.contains(S("Autenticação mecânica - Ficha de Compensação")));
        // Pages count from 1 and the registration slip is looked for on the last one: page 1 when
        // it is the only optional part, page 2 when the delivery receipt is printed as well.
        EXPECT_EQ(f.PageAt(c.paginas).Texts().contains("Ficha de Registro"), c.registro == tSim);
    }
}

TEST_F(Formularios, ABlankOrZeroNossoNumeroIsRefusedBeforeTheFormIsTouched)
{
    // "000" is refused like "0", so it is the numeric value that counts and not the text.
    for (const char* nn : {"", "0", "000"}) {
        TgbTitulo t = Titulo("341");
        t.NossoNumero = nn;
        TBoleto f;
        // A plain try is used here because the message is checked too: it has to quote the refused
        // number.
        try {
            t.PreencherBoleto(f);
            ADD_FAILURE() << "accepted " << nn;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), S("Nosso Número em branco ou Inválido (") + nn + ")!");
        }
        EXPECT_EQ(Cap(f, "txtCodigoBanco"), "");
        // The heading as the form starts it. A filling for 341 would have replaced it with the
        // longer Itaú text, so this shows that the refusal came first.
        EXPECT_EQ(Cap(f, "lblLocalPagamento"), "Local de Pagamento");
        EXPECT_TRUE(f.ReportTitle.isEmpty());
        EXPECT_FALSE(f.Imagem("imgNomeBancoItau")->Picture.isNull());
    }
    TgbTitulo t = Titulo("341");
    // Text that isn't a number fails in the conversion, with its own exception type, and doesn't
    // reach the "em branco ou Inválido" message.
    t.NossoNumero = "12A";
    TBoleto f;
    EXPECT_THROW(t.PreencherBoleto(f), EConvertError);
}

TEST_F(Formularios, ABankWithoutRulesStopsAtTheReportTitle)
{
    TgbTitulo t = Titulo("341");
    // Changed on a finished title, because Titulo() itself throws for a label outside the table.
    t.Cedente.ContaBancaria.Banco.Codigo("999");
    TBoleto f;
    EXPECT_THROW(t.PreencherBoleto(f), Exception);
    EXPECT_TRUE(f.ReportTitle.isEmpty());
}

// ---- the other three forms ------------------------------------------------------------

TEST_F(Formularios, UnregisteredChargeForm)
{
    TgbTitulo t = Titulo("399-sem-registro");
    // With this correspondent the memo gets the payee's name with CNPJ and its address after the
    // title's instruction, three lines in all. The general form prints one more, about the
    // assignment of the title.
    t.Cedente.ContaBancaria.BancoCorrespondente = "320";
    // The postal code and state printed on this form come from the complement: the text set here
    // is read back from txtCedenteCEPEstado, while the CEP field holds 87000000.
    t.Cedente.Endereco.Complemento = "87000-000 PR";
    TBoletoSemRegistro f;
    t.PreencherBoletoSemRegistro(f);
    // These start raw and are formatted by the next call, as in the test of the value column. For
    // 399 the first one is the payee code without the branch.
    QString ag = t.Cedente.CodigoCedente, nn = t.NossoNumero, cart = t.Carteira, esp, uso;
    t.FormatarBoleto(ag, nn, cart, esp, uso);
    EXPECT_EQ(Cap(f, "txtAgenciaCodigoCedente"), ag);
    EXPECT_EQ(Cap(f, "txtNossoNumero"), nn);
    // Makes sure the printed number is more than the title's number with a dash and its check
    // digit, so the comparison above isn't met by the plain form.
    EXPECT_FALSE(nn.contains(t.NossoNumero + "-" + t.CalcularDigitoNossoNumero()));
    for (const char* n : {"txtEspecieDocumento", "txtAceite", "txtDataProcessamento", "txtCodigoBaixa"}) EXPECT_EQ(Cap(f, n), "") << n;
    EXPECT_EQ(Cap(f, "txtParcela3"), "001");
    EXPECT_EQ(Cap(f, "txtEspecieMoeda"), "REAL");
    EXPECT_EQ(Cap(f, "txtCedenteRuaNumeroComplementoBairro"), "Rua das Palmeiras");
    EXPECT_EQ(Cap(f, "txtCedenteCEPEstado"), "87000-000 PR");
    EXPECT_EQ(Cap(f, "txtNomeCedente"), S("FRIGORÍFICO MODELO LTDA      CNPJ: 12345678000195"));
    EXPECT_EQ(Cap(f, "lblLocalPagamento3"), S("Local de Pagamento (Pagar preferencialmente em agência do HSBC)"));
    EXPECT_EQ(f.ReportTitle, S("Cobrança - 000123/1 - ") + t.Cedente.ContaBancaria.Banco.Nome() + S(" - Sacado: Açougue São João"));
    const QStringList memo = f.Memo("txtInstrucoes")->Lines;
    ASSERT_EQ(memo.size(), 3);
    EXPECT_EQ(memo[1], S("Frigorífico Modelo Ltda CNPJ: 12345678000195"));
    EXPECT_FALSE(f.Imagem("imgNomeBanco3")->Picture.isNull());
    // The form holds two pictures for this place, and the filling clears the one that doesn't
    // apply.
    EXPECT_TRUE(f.Imagem("imgNomeBancoReal3")->Picture.isNull());
}

TEST_F(Formularios, Bank104Form)
{
    // The setting changes only the wording of the two headings; the remaining checks must hold for
    // both values.
    for (const char* resp : {"S", "N"}) {
        TgbTitulo t = Titulo("104");
        t.Cedente.ContaBancaria.BoletoResponsabilidade = resp;
        t.ImprimeFichaRegistro = tSim;
        TBoleto104 f;
        t.PreencherBoleto104(f);
        const bool s = QString(resp) == "S";
        // The two headings aren't the same text: on slip 2 the "S" wording has a full stop before
        // the closing bracket, on slip 3 it has none.
        EXPECT_EQ(Cap(f, "lblInstrucoes2"), s ? S("Instruções (Texto de Responsabilidade do Sacador/Avalista.)")
                                              : S("Instruções (Texto de Responsabilidade do Beneficiário)"));
        EXPECT_EQ(Cap(f, "lblInstrucoes3"), s ? S("Instruções (Texto de Responsabilidade do Sacador/Avalista)")
                                              : S("Instruções (Texto de Responsabilidade do Beneficiário)"));
        EXPECT_EQ(Cap(f, "txtLinhaDigitavel4"), t.CodigoBarra().LinhaDigitavel());
        EXPECT_EQ(Cap(f, "txtLinhaDigitavel3"), Cap(f, "txtLinhaDigitavel4"));
        EXPECT_EQ(Cap(f, "lblLocalPagamento"), "Local de Pagamento");
        EXPECT_TRUE(Cap(f, "txtNomeBanco3").isEmpty());
        // Asks whether the control exists at all, which is different from a control that is there
        // with an empty caption.
        EXPECT_FALSE(f.Possui("txtCIP3"));
        EXPECT_EQ(Cap(f, "lblValorMoeda"), "xValor");
        EXPECT_EQ(Cap(f, "txtCodigoBanco"), "104-" + t.Cedente.ContaBancaria.Banco.Digito());
    }
}

TEST_F(Formularios, Bank021FormAsbaceKeyAndAddress)
{
    for (const char* flag : {"0", "1"}) {
        TgbTitulo t = Titulo("021");
        t.Cedente.LinhaDigitavelRecibPagador = flag;
        t.Cedente.EnderecoCedente = "Rua das Palmeiras, 100";
        t.ImprimeFichaRegistro = tSim;
        TBoleto021 f;
        t.PreencherBoleto021(f);
        // Without the setting the label still shows its prefix, ending in a space. The key is read
        // after the filling, because it is the filling that puts it into the title.
        const QString esperado = QString(flag) == "1" ? "CHAVE ASBACE: " + t.ChaveASBACE : QStringLiteral("CHAVE ASBACE: ");
        EXPECT_FALSE(t.ChaveASBACE.isEmpty());  // read at the very end in any case
        for (const char* n : {"txtChaveASBACE1", "txtChaveASBACE2", "txtChaveASBACE3"}) EXPECT_EQ(Cap(f, n), esperado) << flag << n;
        EXPECT_TRUE(f.Label("txtEnderecoCedente")->Enabled);
        EXPECT_TRUE(f.Label("txtEnderecoCedente2")->Enabled);
        // On the third slip the address stays off even though the payee has one, and the name sits
        // at 72 pixels. The first two slips do show it.
        EXPECT_FALSE(f.Label("txtEnderecoCedente3")->Enabled);
        EXPECT_NEAR(f.Label("txtNomeCedente3")->Top, RpPixels(72), 1e-9);
        EXPECT_FALSE(f.Possui("txtNomeBanco"));
        EXPECT_FALSE(f.Imagem("imgNomeBancoBanestes3")->Picture.isNull());
    }
}

// ---- outputs --------------------------------------------------------------------------

QByteArray Roda(const QString& prog, const QStringList& args, bool* ok = nullptr)
{
    // Runs an outside program and returns its standard output. Success goes to ok when the caller
    // passes it; callers that don't will see a failure as missing output in their own comparison.
    QProcess p;
    p.start(prog, args);
    // The second wait is skipped if the program doesn't start, so a tool that isn't installed
    // doesn't cost the full minute.
    const bool fim = p.waitForStarted(10000) && p.waitForFinished(60000);
    // A crash can also leave an exit code, so the exit status is checked as well as the zero code.
    if (ok) *ok = fim && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput();
}

// The I2of5 symbols zbarimg reads in a picture.
QStringList CodigosLidos(const QString& png)
{
    // Turns all symbologies off and then only Interleaved 2 of 5 back on. Raw output is the bare
    // digits, one symbol per line, without a type in front.
    const QString saida = QString::fromUtf8(Roda("zbarimg", {"--quiet", "--raw", "-Sdisable", "-Si25.enable", png}));
    return saida.split('\n', Qt::SkipEmptyParts);
}

class Saidas : public Formularios {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running without a folder.
        ASSERT_TRUE(tmp_.isValid());
        antigo_ = qgetenv("TMPDIR");
        // Temporary files of the code under test go to this test's own folder, which QTemporaryDir
        // deletes at the end. Tests can therefore count files without meeting those of another
        // run.
        qputenv("TMPDIR", tmp_.path().toLocal8Bit());
        // Stands in for the preview window: it records the form's class and prepares the pages.
        // The lambda holds this fixture's address, so TearDown has to remove it before the fixture
        // is gone.
        TRpReport::SetPreviewHook([this](TRpReport& r) {
            vistos_ << r.ClassName();
            r.Prepare();
        });
        // One ordinary printer and one that makes PDF files; the origin "M" is expected to choose
        // the second.
        impressoras_->Installed = {"Laser", "Cups-PDF"};
        impressoras_->Default = "Laser";
    }
    void TearDown() override
    {
        TRpReport::SetPreviewHook(nullptr);
        qputenv("TMPDIR", antigo_);
    }
    QTemporaryDir tmp_;
    QByteArray antigo_;
    QStringList vistos_;
    ScopedPrinterService impressoras_;
};

TEST_F(Saidas, EachTitlePrintsOnTheFormItsBankAndChargeCallFor)
{
    // Bank 399 appears twice: registered it prints on the general form, unregistered on the form
    // of its own. Bank 341 stands for those without a special form.
    const std::pair<const char*, const char*> casos[] = {
        {"399", "TBoleto"}, {"399-sem-registro", "TBoletoSemRegistro"}, {"104", "TBoleto104"}, {"021", "TBoleto021"}, {"341", "TBoleto"}};
    for (const auto& [conta, forma] : casos) {
        // The list gathers the names of all previews, so it is emptied for each title.
        vistos_.clear();
        TgbTitulo t = Titulo(conta);
        t.Visualizar();
        EXPECT_EQ(vistos_, QStringList{forma}) << conta;
    }
}

TEST_F(Saidas, OperationAndOriginOfThePdf)
{
    // The operation is case-sensitive, "I" prints and "i" doesn't, and the whole word "Imprimir"
    // counts as printing. The PDF is made in all the cases, whether anything is printed, previewed
    // or neither.
    struct {
        const char* operacao;
        const char* origem;
        int impressos;
        int vistos;
        const char* impressora;
    } casos[] = {{"N", "A", 0, 0, ""},          {"", "A", 0, 0, ""},  {"I", "A", 1, 0, "Laser"}, {"I", "M", 1, 0, "Cups-PDF"},
                 {"V", "A", 0, 1, ""},          {"i", "A", 0, 0, ""}, {"v", "A", 0, 0, ""},      {"Imprimir", "A", 1, 0, "Laser"}};
    for (const auto& c : casos) {
        impressoras_->Jobs.clear();
        vistos_.clear();
        TgbTitulo t = Titulo("237");
        // Starts with an old line in it to show that the call replaces the list's contents and
        // doesn't append to them.
        QStringList mensagem{"restos de outra chamada"};
        const QString pdf = t.GerarPDF(c.operacao, c.origem, mensagem);
        EXPECT_TRUE(QFileInfo(pdf).isFile()) << pdf.toStdString();
        EXPECT_EQ(mensagem, QStringList{S("Não receber após 30 dias do vencimento")});
        // Must stop the test on a mismatch, because the next line reads the first job.
        ASSERT_EQ(int(impressoras_->Jobs.size()), c.impressos) << c.operacao << c.origem;
        if (c.impressos) EXPECT_EQ(impressoras_->Jobs[0].Job.Printer, S(c.impressora));
        EXPECT_EQ(vistos_.size(), c.vistos);
    }
    // Without a PDF printer the origin changes nothing and is no error.
    impressoras_->Installed = {"Laser"};
    impressoras_->Jobs.clear();
    TgbTitulo t = Titulo("237");
    QStringList mensagem;
    t.GerarPDF("I", "M", mensagem);
    ASSERT_EQ(impressoras_->Jobs.size(), 1u);
    EXPECT_EQ(impressoras_->Jobs[0].Job.Printer, "Laser");
}

TEST_F(Saidas, PdfFilesAreTheUsersOwnAndNeverReplaceEachOther)
{
    TgbTitulo t = Titulo("237");
    // Put together from the nosso número 12345678901, the document 000123/1 with its slash turned
    // into an underscore, and the clock's 17/12/2026 10:30:00.
    EXPECT_EQ(t.NomeArquivoPDF(), "Tit12345678901000123_117122026103000.pdf");
    QStringList m;
    const QString a = t.GerarPDF("N", "A", m);
    // The clock stands still, so this call wants the same name as the first and has to find a free
    // one. It gets "-1" before the extension.
    const QString b = t.GerarPDF("N", "A", m);
    EXPECT_NE(a, b);
    EXPECT_EQ(QFileInfo(a).fileName(), t.NomeArquivoPDF());
    EXPECT_EQ(QFileInfo(b).fileName(), "Tit12345678901000123_117122026103000-1.pdf");
    const QFileInfo pasta(QFileInfo(a).absolutePath());
    EXPECT_TRUE(pasta.absoluteFilePath().startsWith(QDir(tmp_.path()).absolutePath()));
    // Masks out the bits of group and others. An empty result means that only the owner can reach
    // the folder.
    EXPECT_EQ(pasta.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup | QFileDevice::WriteGroup),
              QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(a).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    // Files older than a day go at the next call.
    QFile velho(pasta.absoluteFilePath() + "/Tit0velho.pdf");
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    // The time has to be set while the file is open. It counts back from the system's date, not
    // from the fixture's fixed clock; two days put it past the one-day limit, while the PDF made a
    // moment ago has to stay.
    velho.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime);
    velho.close();
    t.GerarPDF("N", "A", m);
    EXPECT_FALSE(velho.exists());
    EXPECT_TRUE(QFileInfo::exists(a));
}

TEST_F(Saidas, AnUnusableTemporaryFolderOrARefusedFillingLeavesNoFile)
{
    // A temporary path under a plain file: no folder can be made there, even by root.
    QFile arquivo(tmp_.filePath("arquivo"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    // TMPDIR now names a plain file, so creating a folder beneath it fails whatever the user's
    // rights.
    qputenv("TMPDIR", arquivo.fileName().toLocal8Bit());
    TgbTitulo t = Titulo("237");
    QStringList m;
    // Printing is asked for on purpose: the failure has to come before the job is sent, as the
    // empty job list shows.
    EXPECT_THROW(t.GerarPDF("I", "A", m), EOSError);
    EXPECT_TRUE(impressoras_->Jobs.empty());

    // The working folder is put back, so the next failure can come only from the refused number.
    qputenv("TMPDIR", tmp_.path().toLocal8Bit());
    TgbTitulo errado = Titulo("237");
    errado.NossoNumero = "0";
    EXPECT_THROW(errado.GerarPDF("I", "A", m), Exception);
    EXPECT_TRUE(impressoras_->Jobs.empty());
    // Looks in the folder where the PDFs are written. The folder itself may exist; it just must
    // not hold a file.
    EXPECT_TRUE(QDir(PrivateTempFolder("norva-boletos")).entryList(QDir::Files).isEmpty());
}

// A PDF per bank: one A4 page of real text holding the digitable line, whose bar code
// reads back as the title's 44 digits; the compensation picture reads the same.
class PdfPorBanco : public Saidas, public ::testing::WithParamInterface<const char*> {};

TEST_P(PdfPorBanco, BarCodeAndDigitableLineReadBack)
{
    TgbTitulo t = Titulo(GetParam());
    // Taken from the title before any output, as the reference for the page's text, the page's
    // bars and the picture's bars.
    const TgbCobCodBar codigo = t.CodigoBarra();
    QStringList m;
    const QString pdf = t.GerarPDF("N", "A", m);
    bool ok = false;
    const QString info = QString::fromUtf8(Roda("pdfinfo", {pdf}, &ok));
    ASSERT_TRUE(ok) << info.toStdString();
    // The word boundary keeps a count such as 10 from passing as 1.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\b"))) << info.toStdString();
    // A4 is about 595.28 by 841.89 points, so both 841 and 842 are accepted, with or without
    // decimals.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))) << info.toStdString();
    // The dash sends the text to standard output. Runs of white space are reduced to one blank
    // here and in the expected line, so the spacing that pdftotext picks doesn't matter.
    const QString texto = QString::fromUtf8(Roda("pdftotext", {pdf, "-"})).simplified();
    EXPECT_TRUE(texto.contains(codigo.LinhaDigitavel().simplified())) << texto.toStdString();
    // Has no extension because pdftoppm adds ".png" itself. At 200 per inch, 190 mm are 1496 rows;
    // the 843 rows below them reach the foot of an A4 page 2339 rows high, and 1654 columns are
    // its full width.
    const QString base = tmp_.filePath(QStringLiteral("pagina-%1").arg(GetParam()));
    // The compensation slip, the page's foot from 190 mm down, at 200 per inch.
    Roda("pdftoppm", {"-r", "200", "-y", "1496", "-H", "843", "-W", "1654", "-gray", "-png", "-singlefile", pdf, base}, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(CodigosLidos(base + ".png"), QStringList{codigo.Codigo});

    const QImage ficha = t.ImagemFichaCompensacao();
    EXPECT_EQ(ficha.format(), QImage::Format_Mono);
    // The picture is of the general form for every bank; its fixed cut reads the bars of
    // the banks printed on that form (the others are checked against it elsewhere).
    const QString banco = QString::fromUtf8(GetParam());
    // Leaves the test here for the banks with a form of their own. Their PDF has been read back by
    // now, and only the reading of the picture is left out.
    if (banco == QLatin1String("104") || banco == QLatin1String("021") || banco == QLatin1String("399-sem-registro")) return;
    const QString png = tmp_.filePath(QStringLiteral("ficha-%1.png").arg(GetParam()));
    ASSERT_TRUE(ficha.save(png));
    EXPECT_EQ(CodigosLidos(png), QStringList{codigo.Codigo});
}

INSTANTIATE_TEST_SUITE_P(Bancos, PdfPorBanco, ::testing::Values("001", "021", "104", "237", "341", "399-sem-registro"),
                         [](const auto& i) { return "Banco" + std::to_string(i.index); });

TEST_F(Saidas, PicturesOfTheSlip)
{
    TgbTitulo t = Titulo("021");
    t.ImprimeComprovanteEntrega = aSim;
    const QImage boleto = t.ImagemBoleto();
    // An A4 page at 192 dots per inch: 210 mm give 1587 pixels and 297 mm give 2245.
    EXPECT_EQ(boleto.size(), QSize(1587, 2245));
    EXPECT_EQ(boleto.format(), QImage::Format_Mono);
    const QImage ficha = t.ImagemFichaCompensacao();
    // The slip is the page without its top 2 * 719 = 1438 rows, which leaves 807. The factor 2 is
    // the same doubling of 96 dots per inch as in the page picture.
    EXPECT_EQ(ficha.size(), QSize(1587, 2245 - 2 * 719));
    EXPECT_TRUE(SalvaTela(boleto, "boleto_021.png"));
    // Banks with forms of their own are pictured on the general form all the same.
    for (const char* banco : {"021", "104"}) {
        TgbTitulo b = Titulo(banco);
        TBoleto geralDoBanco;
        b.PreencherBoleto(geralDoBanco);
        geralDoBanco.Prepare();
        // Draws the first page as ImagemBoleto should, so that the two pictures can be compared
        // pixel by pixel.
        const QImage geral = geralDoBanco.PageImage(1, 2 * 96.0, true);
        EXPECT_EQ(b.ImagemBoleto(), geral) << banco;
        // The base type lets the preparing and drawing below be written once for both forms.
        std::unique_ptr<TBoletoForm> proprio;
        if (QLatin1String(banco) == QLatin1String("021")) {
            auto f = std::make_unique<TBoleto021>();
            b.PreencherBoleto021(*f);
            // Each filling takes its own form class, so the pointer keeps that type until the form
            // is filled and is handed to the base pointer only then.
            proprio = std::move(f);
        } else {
            auto f = std::make_unique<TBoleto104>();
            b.PreencherBoleto104(*f);
            proprio = std::move(f);
        }
        proprio->Prepare();
        EXPECT_NE(proprio->PageImage(1, 2 * 96.0, true), geral) << banco; // the bank's own form looks otherwise
    }

    // A person looks at the general form with every part printed.
    TgbTitulo geral = Titulo("341");
    geral.ImprimeComprovanteEntrega = aSim;
    geral.ImprimeFichaRegistro = tSim;
    geral.SacadoAvalista.Nome = "Maria Souza";
    geral.SacadoAvalista.NumeroCPFCGC = "98765432100";
    TBoleto f;
    geral.PreencherBoleto(f);
    // Both optional parts are on, so there are two pages, and the second picture below needs the
    // second one.
    ASSERT_EQ(f.Prepare(), 2);
    // Only the saving is checked here; how the pages look is judged from the saved pictures.
    EXPECT_TRUE(SalvaTela(f.PageImage(1, 150), "boleto_341_pagina1.png"));
    EXPECT_TRUE(SalvaTela(f.PageImage(2, 150), "boleto_341_pagina2.png"));
}

}  // namespace
