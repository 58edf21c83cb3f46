// The rules of the 28 banks: nosso-número digit, free field, bar code and digitable
// line per bank, the bank-manual examples, and the slip texts.
#include "finance/boleto/banks/gbCob399.h"
#include "finance/boleto/gbBancoRegras.h"
#include "finance/boleto/gbCobranca.h"
#include "ExemploItau.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include <gtest/gtest.h>
#include "support/Utf8.h"

namespace {

// One row of the table, filled by position, so a new field must go into every row at the same
// place. The inputs come first, the four expected texts last. The 44 digits of codigo are bank,
// currency 9, check digit, factor, ten digits of value and the 25 of campoLivre: 341 9 6 1667
// 0000123456 and then the free field. linha holds the same data regrouped, with a check digit
// after each of its first three groups.
struct Caso {
    const char* banco;
    const char* rotulo;
    const char *Ag, *DAg, *Posto, *Conta, *DConta, *Corr, *AgCorr, *TpCtr, *NCtr, *DCtr;
    const char *Ced, *DCed, *Conv, *Emp, *NN, *Cart, *Parcela, *Juliana;
    // Chooses between layouts: bank 399 has a different free field for 0, and bank 748 starts its
    // field with 3 instead of 1.
    int Reg;
    // For bank 104, true puts the seven-digit payee code 1234567 at the start of the free field;
    // false puts six digits and the payee digit there, 005507 and 7.
    bool Ced7;
    const char* digito;
    const char* campoLivre;
    const char* codigo;
    const char* linha;
};


// Due 2026-12-21 (factor 1667 after the reset), value 1.234,56.
const Caso kCasos[] = {
    {"001", "convenio de 7 digitos", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "1234567000000123", "17", "001", "3556", 1, false, "9", "0000000123456700000012317", "00199166700001234560000000123456700000012317", "00190.00009 00123.456709 00000.123174 9 16670000123456"},
    {"001", "convenio de 6 digitos", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "12345678", "8", "123456", "87654321", "12345678901", "18", "001", "3556", 1, false, "0", "1234567890112341234567818", "00197166700001234561234567890112341234567818", "00191.23454 67890.112344 12345.678184 7 16670000123456"},
    {"004", "", "1234", "5", "07", "1234567", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "1234567", "21", "001", "3556", 1, false, "9", "1234123456761234567921000", "00493166700001234561234123456761234567921000", "00491.23417 23456.761230 45679.210000 3 16670000123456"},
    {"021", "", "1234", "5", "07", "123456789", "0", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "12345678", "11", "001", "3556", 1, false, "90", "1234567801234567890402110", "02197166700001234561234567801234567890402110", "02191.23452 67801.234567 78904.021108 7 16670000123456"},
    {"033", "nosso numero de 12", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "1234567", "8", "1234567", "87654321", "123456789012", "101", "001", "3556", 1, false, "3", "9123456712345678901230101", "03395166700001234569123456712345678901230101", "03399.12347 56712.345679 89012.301019 5 16670000123456"},
    {"033", "nosso numero de 7", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "1234567", "8", "1234567", "87654321", "1234567", "102", "001", "3556", 1, false, "9", "9123456700000123456790102", "03398166700001234569123456700000123456790102", "03399.12347 56700.000120 34567.901029 8 16670000123456"},
    {"094", "", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "123456789012", "8", "1234567", "87654321", "1234567890", "09", "001", "3556", 1, false, "4", "1234567890121234567890093", "09497166700001234561234567890121234567890093", "09491.23459 67890.121238 45678.900932 7 16670000123456"},
    {"104", "cedente de 6 mais digito", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "005507", "7", "1234567", "87654321", "14000000000000019", "12", "001", "3556", 1, false, "7", "0055077000100040000000190", "10491166700001234560055077000100040000000190", "10490.05505 77000.100048 00000.001909 1 16670000123456"},
    {"104", "cedente de 7", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "1234567", "8", "1234567", "87654321", "24000000000001234", "12", "001", "3556", 1, true, "7", "1234567000200040000012342", "10492166700001234561234567000200040000012342", "10491.23456 67000.200047 00000.123422 2 16670000123456"},
    {"212", "", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "1234567890", "110", "001", "3556", 1, false, "6", "1234110123456712345678906", "21292166700001234561234110123456712345678906", "21291.23416 10123.456716 23456.789066 2 16670000123456"},
    {"224", "", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "1234567890", "110", "001", "3556", 1, false, "6", "1234110123456712345678906", "22496166700001234561234110123456712345678906", "22491.23411 10123.456716 23456.789066 6 16670000123456"},
    {"237", "sem correspondente", "1234", "5", "07", "1234567", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "12345678901", "09", "001", "3556", 1, false, "0", "1234091234567890112345670", "23795166700001234561234091234567890112345670", "23791.23405 91234.567898 01123.456707 5 16670000123456"},
    {"237", "correspondente 229", "1234", "5", "07", "12345", "6", "229", "", "01", "7654321", "3", "7654321", "8", "1234567", "87654321", "12345678901", "09", "001", "3556", 1, false, "0", "1234091234567890176543210", "23794166700001234561234091234567890176543210", "23791.23405 91234.567898 01765.432107 4 16670000123456"},
    {"237", "correspondente 422", "1234", "5", "07", "1234567", "6", "422", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "12345678", "09", "001", "3556", 1, false, "7", "1234092612345678912345670", "23799166700001234561234092612345678912345670", "23791.23405 92612.345675 89123.456702 9 16670000123456"},
    {"246", "", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "1234567890", "110", "001", "3556", 1, false, "6", "1234110123456712345678906", "24697166700001234561234110123456712345678906", "24691.23414 10123.456716 23456.789066 7 16670000123456"},
    {"275", "", "1234", "5", "07", "1234567", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "1234567890123", "12", "001", "3556", 1, false, "5", "1234123456761234567890123", "27593166700001234561234123456761234567890123", "27591.23413 23456.761230 45678.901237 3 16670000123456"},
    {"329", "", "1234", "5", "07", "1234567", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "12345678901", "09", "001", "3556", 1, false, "0", "1234091234567890112345670", "32991166700001234561234091234567890112345670", "32991.23400 91234.567898 01123.456707 1 16670000123456"},
    {"341", "", "0057", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "12345678", "110", "001", "3556", 1, false, "8", "1101234567880057123457000", "34196166700001234561101234567880057123457000", "34191.10121 34567.880058 71234.570001 6 16670000123456"},
    {"347", "", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "1234567", "8", "1234567", "87654321", "123456", "12", "001", "3556", 1, false, "8", "1234123456790000000123456", "34795166700001234561234123456790000000123456", "34791.23410 23456.790007 00001.234566 5 16670000123456"},
    {"356", "", "1234", "5", "07", "1234567", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "1234567890123", "12", "001", "3556", 1, false, "5", "1234123456751234567890123", "35691166700001234561234123456751234567890123", "35691.23411 23456.751231 45678.901237 1 16670000123456"},
    {"399", "cobranca registrada", "1234", "5", "07", "12345", "67", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "1234567890", "12", "001", "3556", 1, false, "3", "1234567890312341234567001", "39997166700001234561234567890312341234567001", "39991.23452 67890.312340 12345.670017 7 16670000123456"},
    {"399", "correspondente 637", "1234", "5", "07", "123456", "7", "637", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "1234567890", "12", "001", "3556", 1, false, "3", "1234567890312341234567001", "39997166700001234561234567890312341234567001", "39991.23452 67890.312340 12345.670017 7 16670000123456"},
    {"399", "sem registro", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "1234567", "8", "1234567", "87654321", "12345678", "12", "001", "3556", 0, false, "9", "1234567000000001234535562", "39991166700001234561234567000000001234535562", "39991.23452 67000.000009 12345.355627 1 16670000123456"},
    {"409", "", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "1234567890", "12", "001", "3556", 1, false, "0", "0426122112345123456789007", "40991166700001234560426122112345123456789007", "40990.42618 22112.345123 34567.890073 1 16670000123456"},
    {"422", "", "12345", "5", "07", "12345678", "6", "", "", "01", "7654321", "3", "54321", "9", "1234567", "87654321", "12345678", "12", "001", "3556", 1, false, "9", "7123451234567891234567892", "42292166700001234567123451234567891234567892", "42297.12346 51234.567892 12345.678929 2 16670000123456"},
    {"453", "", "123", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "1234567", "12", "001", "3556", 1, false, "4", "0123017654321312345674000", "45392166700001234560123017654321312345674000", "45390.12304 17654.321318 23456.740002 2 16670000123456"},
    {"457", "", "1234", "5", "07", "1234567", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "12345678901", "09", "001", "3556", 1, false, "0", "1234091234567890112345670", "45792166700001234561234091234567890112345670", "45791.23409 91234.567898 01123.456707 2 16670000123456"},
    {"479", "", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "123456789", "8", "1234567", "87654321", "12345678", "12", "001", "3556", 1, false, "9", "1234567890000001234567898", "47991166700001234561234567890000001234567898", "47991.23452 67890.000002 12345.678986 1 16670000123456"},
    {"604", "", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "1234567890", "110", "001", "3556", 1, false, "6", "1234110123456712345678906", "60497166700001234561234110123456712345678906", "60491.23414 10123.456716 23456.789066 7 16670000123456"},
    {"643", "", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "1234567890", "110", "001", "3556", 1, false, "6", "1234110123456712345678906", "64398166700001234561234110123456712345678906", "64391.23412 10123.456716 23456.789066 8 16670000123456"},
    {"653", "", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "12345678", "12", "001", "3556", 1, false, "2", "3000012345678876543210000", "65391166700001234563000012345678876543210000", "65393.00001 12345.678879 65432.100009 1 16670000123456"},
    {"707", "", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "54321", "8", "1234567", "87654321", "1234567890", "110", "001", "3556", 1, false, "6", "1234110123456712345678906", "70798166700001234561234110123456712345678906", "70791.23415 10123.456716 23456.789066 8 16670000123456"},
    {"745", "", "1234", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "54321", "8", " 123456789 ", "87654321", "12345678901", "112", "001", "3556", 1, false, "0", "3112123456789123456789010", "74591166700001234563112123456789123456789010", "74593.11218 23456.789124 34567.890107 1 16670000123456"},
    {"748", "", "0165", "5", "02", "12345", "6", "", "", "01", "7654321", "3", "00623", "8", "1234567", "87654321", "07200003", "1", "001", "3556", 1, false, "1", "1107200003101650200623108", "74894166700001234561107200003101650200623108", "74891.10721 00003.101656 02006.231084 4 16670000123456"},
    {"748", "cedente zerado usa a conta", "0165", "5", "02", "4321", "6", "", "", "01", "7654321", "3", "00000", "8", "1234567", "87654321", "07200003", "1", "001", "3556", 0, false, "8", "3107200003801650204321105", "74894166700001234563107200003801650204321105", "74893.10727 00003.801651 02043.211057 4 16670000123456"},
    {"756", "", "0001", "5", "07", "12345", "6", "", "", "01", "7654321", "3", "1", "9", "1234567", "87654321", "21", "1", "001", "3556", 1, false, "8", "1000101000001900000218001", "75694166700001234561000101000001900000218001", "75691.00014 01000.001907 00002.180016 4 16670000123456"},
};

// Copies the row as it stands, without trimming or padding, so the rules themselves have to cope
// with values like " 123456789 " of bank 745, whose blanks are gone from the expected free field.
TgbTitulo Montar(const Caso& c)
{
    TgbTitulo t;
    // A reference into t, so what is set through it is part of the title returned.
    TgbContaBancaria& cb = t.Cedente.ContaBancaria;
    cb.Banco.Codigo(S(c.banco));
    cb.CodigoAgencia = S(c.Ag);
    cb.DigitoAgencia = S(c.DAg);
    cb.PostoAgencia = S(c.Posto);
    cb.NumeroConta = S(c.Conta);
    cb.DigitoConta = S(c.DConta);
    cb.BancoCorrespondente = S(c.Corr);
    cb.CodigoAgenciaCorrespondente = S(c.AgCorr);
    cb.TipoContrato = S(c.TpCtr);
    cb.NumeroContrato = S(c.NCtr);
    cb.DigitoContrato = S(c.DCtr);
    t.Cedente.CodigoCedente = S(c.Ced);
    t.Cedente.DigitoCodigoCedente = S(c.DCed);
    t.Cedente.CodigoConvenio = S(c.Conv);
    t.Cedente.CodigoEmpresaBanco = S(c.Emp);
    t.Cedente.Cedente7posicoes = c.Ced7;
    t.NossoNumero = S(c.NN);
    t.Carteira = S(c.Cart);
    t.Parcela = S(c.Parcela);
    t.DataJuliana = S(c.Juliana);
    t.CobrancaRegistrada = c.Reg;
    // The same date and value for every row, which is why all the expected codes share 1667 and
    // 0000123456.
    t.DataVencimento = EncodeDate(2026, 12, 21);
    t.ValorDocumento = Currency::FromDouble(1234.56);
    return t;
}

class BancoTabela : public ::testing::TestWithParam<Caso> {
protected:
    // Bank 237 with correspondent 422 reads the current year.
    ScopedClock relogio{std::make_shared<FakeClock>(EncodeDate(2026, 6, 15))};
};

// The parts are compared before the whole: a wrong nosso-número digit or free field shows up by
// itself, and a failure in codigo or linha alone points to the check digits or the regrouping. The
// 19 skipped characters are bank 3, currency 1, check digit 1, factor 4 and value 10.
TEST_P(BancoTabela, DigitoCampoLivreCodigoELinha)
{
    const Caso& c = GetParam();
    TgbTitulo t = Montar(c);
    EXPECT_EQ(t.CalcularDigitoNossoNumero(), S(c.digito));
    const TgbCobCodBar cb = t.CodigoBarra();
    EXPECT_EQ(cb.Codigo.mid(19), S(c.campoLivre));
    EXPECT_EQ(cb.Codigo, S(c.codigo));
    EXPECT_EQ(cb.LinhaDigitavel(), S(c.linha));
}

// Test names must be unique and free of blanks. Several banks have more than one row, so the index
// is added (Banco001_0, Banco001_1), and rotulo is left out because of its blanks.
std::string NomeCaso(const ::testing::TestParamInfo<Caso>& info)
{
    std::string n = std::string("Banco") + info.param.banco + "_" + std::to_string(info.index);
    return n;
}

INSTANTIATE_TEST_SUITE_P(Bancos, BancoTabela, ::testing::ValuesIn(kCasos), NomeCaso);

// Zeros ahead of a nosso número past its width in the free field change nothing: the
// field keeps its last digits, whether it is joined into the free field at once or
// kept as a text first.
TEST(BancoTabela, ZerosAlemDaLarguraNaoMudamOCodigo)
{
    // A plain TEST does not get the fixture's clock, so the date is fixed here again.
    ScopedClock relogio{std::make_shared<FakeClock>(EncodeDate(2026, 6, 15))};
    int vistos = 0;
    for (const Caso& c : kCasos) {
        const QString banco = S(c.banco);
        // Bank 237 takes part only in its row without a correspondent, which is what the empty
        // Corr selects.
        if (banco != QLatin1String("001") && banco != QLatin1String("104") && banco != QLatin1String("341") &&
            banco != QLatin1String("756") && !(banco == QLatin1String("237") && !*c.Corr))
            continue;
        SCOPED_TRACE(std::string(c.banco) + " " + c.rotulo);
        TgbTitulo t = Montar(c);
        // For bank 341 this turns 12345678 into 00012345678, three characters more than the eight
        // its free field holds.
        t.NossoNumero = QStringLiteral("000") + t.NossoNumero;
        EXPECT_EQ(t.CodigoBarra().Codigo, S(c.codigo));
        ++vistos;
    }
    // Two rows each for 001 and 104 and one each for 341, 756 and 237. The count keeps the test
    // from passing with nothing compared after a change to the table or the filter.
    EXPECT_EQ(vistos, 7);
}

TEST(BancoTabela, CobreOs28Bancos)
{
    QStringList bancos;
    for (const Caso& c : kCasos)
        if (!bancos.contains(S(c.banco))) bancos.append(S(c.banco));
    EXPECT_EQ(bancos.size(), 28);
}

// ---- Examples published by the banks in their boleto manuals ----------------------

TgbTitulo TituloBanco(const char* banco)
{
    // The other fields keep the defaults of TgbTitulo, so a test that starts here sets just what
    // its rule reads.
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.Codigo(S(banco));
    return t;
}

// The manual's due date, 2002-05-01, also has factor 1667. The factor returns to 1000 after 9999,
// so dates 9000 days apart share one, and the table's 2026-12-21 lies exactly 9000 days later.
TEST(ExemplosDosBancos, ItauAnexoDoManual)
{
    TgbTitulo t = TituloExemploItau();
    EXPECT_EQ(t.DigitoNossoNumero(), "8");
    const TgbCobCodBar cb = t.CodigoBarra();
    EXPECT_EQ(cb.Codigo, "34196166700000123451101234567880057123457000");
    EXPECT_EQ(cb.LinhaDigitavel(), "34191.10121 34567.880058 71234.570001 6 16670000012345");
    QString ag, nn, cart, esp, uso;
    // The printed branch text takes the payee code and its digit. The code equals the account
    // number here, so the 7 is what tells them apart.
    t.Cedente.CodigoCedente = "12345";
    t.Cedente.DigitoCodigoCedente = "7";
    ASSERT_TRUE(t.FormatarBoleto(ag, nn, cart, esp, uso));
    EXPECT_EQ(ag, "0057/12345-7");
    EXPECT_EQ(nn, "110/12345678-8");
}

TEST(ExemplosDosBancos, BradescoDigitosDoManual)
{
    // Modulo 11 with weights 2 to 7 from the right, over portfolio and number. The 1 and 9 of the
    // portfolio give 2 + 63 = 65. Number 2 adds 4: 69 leaves 3, so 11 - 3 = 8. Number 1 makes 67,
    // which leaves 1 and is written P. Number 6 makes 77, which leaves 0 and stays 0.
    TgbTitulo t = TituloBanco("237");
    t.Carteira = "19";
    const struct { const char* nn; const char* dv; } casos[] = {
        {"00000000002", "8"}, {"00000000001", "P"}, {"00000000006", "0"}};
    for (const auto& c : casos) {
        t.NossoNumero = c.nn;
        EXPECT_EQ(t.CalcularDigitoNossoNumero(), c.dv) << c.nn;
    }
}

TEST(ExemplosDosBancos, BradescoLinhaDoManual)
{
    // Branch 0031, portfolio 04, nosso número 00317720028, account 95279, factor 1001,
    // no value.
    TgbTitulo t = TituloBanco("237");
    // The branch is given without its zeros and must come out as 0031. The free field is 0031, 04,
    // 00317720028, 0095279 and a final 0; the value is not set and becomes ten zeros.
    t.Cedente.ContaBancaria.CodigoAgencia = "31";
    t.Cedente.ContaBancaria.NumeroConta = "95279";
    t.Carteira = "04";
    t.NossoNumero = "00317720028";
    t.DataVencimento = EncodeDate(2000, 7, 4);
    EXPECT_EQ(t.CodigoBarra().LinhaDigitavel(), "23790.03102 40031.772003 28009.527905 7 10010000000000");
}

TEST(ExemplosDosBancos, SantanderManualDoCodigoDeBarras)
{
    // Payee code 0282033, nosso número 566612457800 (digit 2), portfolio 101,
    // factor 2046, R$ 273,71.
    TgbTitulo t = TituloBanco("033");
    // The free field reads 9, payee 0282033, number 566612457800 with its digit 2, then 0 and
    // portfolio 101, spread over the three groups of the line.
    t.Cedente.CodigoCedente = "0282033";
    t.NossoNumero = "566612457800";
    t.Carteira = "101";
    t.DataVencimento = EncodeDate(2003, 5, 15);
    t.ValorDocumento = Currency::FromDouble(273.71);
    EXPECT_EQ(t.DigitoNossoNumero(), "2");
    EXPECT_EQ(t.CodigoBarra().LinhaDigitavel(), "03399.02827 03356.661243 57800.201014 8 20460000027371");
}

TEST(ExemplosDosBancos, CaixaSigcbManual)
{
    // Payee 005507-7, nosso número 14 + 222333777777777, due 2006-08-23, R$ 321,12.
    TgbTitulo t = TituloBanco("104");
    t.Cedente.CodigoCedente = "005507";
    t.Cedente.DigitoCodigoCedente = "7";
    // The leading 14 does not stay together in the free field: after payee 005507 and 7 come 222,
    // then 1, then 333, then 4, then 777777777, and a check digit closes it.
    t.NossoNumero = "14222333777777777";
    t.DataVencimento = EncodeDate(2006, 8, 23);
    t.ValorDocumento = Currency::FromDouble(321.12);
    const TgbCobCodBar cb = t.CodigoBarra();
    EXPECT_EQ(cb.Codigo, "10494324200000321120055077222133347777777771");
    EXPECT_EQ(cb.LinhaDigitavel(), "10490.05505 77222.133348 77777.777713 4 32420000032112");
    // The manual's nosso-número digit example.
    t.NossoNumero = "14000000000000019";
    // Modulo 11 with weights 2 to 9 from the right: 9x2 + 1x3 + 4x9 + 1x2 = 59, which leaves 4,
    // and 11 - 4 = 7.
    EXPECT_EQ(t.DigitoNossoNumero(), "7");
}

TEST(ExemplosDosBancos, SicrediDocumentacaoEBoletoReal)
{
    TgbTitulo t = TituloBanco("748");
    t.Cedente.ContaBancaria.CodigoAgencia = "0165";
    t.Cedente.ContaBancaria.PostoAgencia = "02";
    t.Cedente.CodigoCedente = "00623";
    t.NossoNumero = "07200003";
    t.Carteira = "1";
    // This digit covers branch, post and payee code as well as the number: the weighted sum over
    // 0165, 02, 00623 and 07200003 is 186, which leaves 10 and gives 1. The three therefore have
    // to be set before the digit is asked for.
    EXPECT_EQ(t.DigitoNossoNumero(), "1");
    t.DataVencimento = EncodeDate(2026, 12, 21);
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(19), "1107200003101650200623108");

    // A boleto issued through the bank's collection service: cooperative 0512,
    // post 03, payee 15335, nosso número 25/100614-2, R$ 99,90.
    t.Cedente.ContaBancaria.CodigoAgencia = "0512";
    // The title is used again with its portfolio 1; the other values that enter the code are
    // replaced.
    t.Cedente.ContaBancaria.PostoAgencia = "03";
    t.Cedente.CodigoCedente = "15335";
    t.NossoNumero = "25100614";
    t.DataVencimento = EncodeDate(2022, 1, 13);
    t.ValorDocumento = Currency::FromDouble(99.90);
    EXPECT_EQ(t.DigitoNossoNumero(), "2");
    const TgbCobCodBar cb = t.CodigoBarra();
    EXPECT_EQ(cb.Codigo, "74891886400000099901125100614205120315335103");
    // The expected line is written as its bare 47 digits, so the blanks and dots of the printed
    // form are taken out first.
    EXPECT_EQ(QString(cb.LinhaDigitavel()).remove(' ').remove('.'), "74891125110061420512803153351030188640000009990");
}

TEST(ExemplosDosBancos, SicoobEspecificacaoDoBoleto)
{
    // Cooperative 0001, client 000000001-9, nosso número 0000021: digit 8.
    TgbTitulo t = TituloBanco("756");
    t.Cedente.ContaBancaria.CodigoAgencia = "0001";
    t.Cedente.CodigoCedente = "1";
    t.Cedente.DigitoCodigoCedente = "9";
    t.NossoNumero = "21";
    // Weights 3, 1, 9, 7 repeat from the left over branch (4), client with digit (10) and number
    // (7). That gives 7 + 3 + 9 + 14 + 3 = 36, which leaves 3, and 11 - 3 = 8.
    EXPECT_EQ(t.DigitoNossoNumero(), "8");
}

TEST(ExemplosDosBancos, ItauCarteira109)
{
    // Modulo 10 over branch, account, portfolio and number, with weights 2 and 1 from the right
    // and the digits of each product added up. The sum is 82, so the digit is 8; a change of
    // branch or account can change it too.
    TgbTitulo t = TituloBanco("341");
    t.Cedente.ContaBancaria.CodigoAgencia = "0057";
    t.Cedente.ContaBancaria.NumeroConta = "72192";
    t.Carteira = "109";
    t.NossoNumero = "98712345";
    EXPECT_EQ(t.DigitoNossoNumero(), "8");
}

// ---- Edge cases of the rules ----------------------------------------------------------

TEST(Banco237, DigitoPDoNossoNumero)
{
    // Portfolio 9 counts as 09 and contributes 9x7 = 63. Number 2 gives 67, remainder 1, hence P;
    // number 7 gives 77, remainder 0, hence 0; number 1 gives 65, remainder 10, hence 1.
    TgbTitulo t = TituloBanco("237");
    t.Carteira = "9";
    const struct { const char* nn; const char* dv; } casos[] = {{"2", "P"}, {"7", "0"}, {"1", "1"}};
    for (const auto& c : casos) {
        t.NossoNumero = c.nn;
        EXPECT_EQ(t.CalcularDigitoNossoNumero(), c.dv) << c.nn;
    }
    t.NossoNumero = "2";
    // Starting uso with a text shows that it is overwritten even when the stored value is empty.
    // The standard rule tested further down treats a blank value differently and leaves the
    // caller's text.
    QString ag, nn, cart, esp, uso = "caller";
    ASSERT_TRUE(t.FormatarBoleto(ag, nn, cart, esp, uso));
    EXPECT_EQ(nn, "09/00000000002-P");
    EXPECT_EQ(cart, "09");
    EXPECT_EQ(esp, "DM");
    EXPECT_EQ(uso, ""); // Uso as stored
}

// With correspondent 422 the two-digit year of the clock goes in front of the number, both in the
// free field and in the digit. The due date stays the same here, so the differences come from the
// clock alone: a title computed on 31 December gets another code on 1 January.
TEST(Banco237, Correspondente422UsaOAnoDoRelogio)
{
    TgbTitulo t = TituloBanco("237");
    t.Cedente.ContaBancaria.BancoCorrespondente = "422";
    t.Cedente.ContaBancaria.CodigoAgencia = "1234";
    t.Cedente.ContaBancaria.NumeroConta = "1234567";
    t.Carteira = "09";
    t.NossoNumero = "12345678";
    t.DataVencimento = EncodeDate(2026, 12, 21);
    QString dv26, livre26, dv27, livre27;
    {
        // The braces end each clock before the next one starts.
        ScopedClock r(std::make_shared<FakeClock>(EncodeDate(2026, 12, 31)));
        dv26 = t.DigitoNossoNumero();
        livre26 = t.CodigoBarra().Codigo.mid(19);
    }
    {
        ScopedClock r(std::make_shared<FakeClock>(EncodeDate(2027, 1, 1)));
        dv27 = t.DigitoNossoNumero();
        livre27 = t.CodigoBarra().Codigo.mid(19);
        QString ag, nn, cart, esp, uso;
        t.FormatarBoleto(ag, nn, cart, esp, uso);
        // The year 27, the number 12345678 and that number's own digit 9 stand before the hyphen;
        // the 2 after it covers them all.
        EXPECT_EQ(nn, "09/27123456789-2");
        EXPECT_EQ(uso, "CIP130");
    }
    // Over 09, 26 and 123456789 with weights 2 to 7 the sum is 279, which leaves 4 and gives 7.
    // The year 27 adds 5: 284 leaves 9 and gives 2.
    EXPECT_EQ(dv26, "7");
    EXPECT_EQ(livre26, "1234092612345678912345670");
    EXPECT_EQ(dv27, "2");
    EXPECT_EQ(livre27, "1234092712345678912345670");
}

TEST(Banco237, Correspondente320UsaAAgenciaDoCorrespondente)
{
    TgbTitulo t = TituloBanco("237");
    t.Carteira = "09";
    t.NossoNumero = "987654321";
    // The baseline without a correspondent. For the same number, correspondent 320 and its branch
    // 12 turn this 4 into P.
    EXPECT_EQ(t.DigitoNossoNumero(), "4");
    t.Cedente.ContaBancaria.BancoCorrespondente = "320";
    t.Cedente.ContaBancaria.CodigoAgenciaCorrespondente = "12";
    EXPECT_EQ(t.DigitoNossoNumero(), "P");
    t.NossoNumero = "123456780";
    EXPECT_EQ(t.DigitoNossoNumero(), "7");
}

// The error has to come out of both ways in, the digit alone and the whole bar code. A letter is
// not skipped or read as zero, so no code is made from a mistyped number.
TEST(DigitoNossoNumero, LetrasSaoErroDeConversao)
{
    for (const char* banco : {"341", "001", "237", "104", "756"}) {
        TgbTitulo t = TituloBanco(banco);
        t.NossoNumero = "12A45";
        EXPECT_THROW(t.CalcularDigitoNossoNumero(), EConvertError) << banco;
        t.DataVencimento = EncodeDate(2026, 12, 21);
        EXPECT_THROW(t.CodigoBarra(), EConvertError) << banco;
    }
}

TEST(Banco237, RegraPadraoEAgenciaCodigo)
{
    TgbTitulo t = TituloBanco("237");
    TgbContaBancaria& c = t.Cedente.ContaBancaria;
    c.CodigoAgencia = "1234";
    c.DigitoAgencia = "5";
    // Switches the printed texts to another form: the portfolio gets three digits, and the eleven
    // of the number are split four and seven, so 12345678901 prints as 1234/5678901.
    c.NossoNumeroRegraPadrao = 1;
    c.UsoBanco = " 8 ";
    t.Cedente.CodigoCedente = "123456789";
    t.Cedente.DigitoCodigoCedente = "0";
    t.Carteira = "9";
    t.NossoNumero = "12345678901";
    QString ag, nn, cart, esp, uso = "caller";
    t.FormatarBoleto(ag, nn, cart, esp, uso);
    EXPECT_EQ(ag, "1234-5/123456789-0"); // W7: the code keeps its nine digits
    EXPECT_EQ(nn, "009/1234/5678901-" + t.DigitoNossoNumero());
    EXPECT_EQ(cart, "009");
    EXPECT_EQ(uso, "0000008");
    // Blanks count as no value, and the caller's text then stays. A real value is trimmed and
    // filled to seven places, as " 8 " became 0000008 above.
    c.UsoBanco = "  ";
    uso = "caller";
    t.FormatarBoleto(ag, nn, cart, esp, uso);
    EXPECT_EQ(uso, "caller");
}

TEST(Banco001, LarguraDoNossoNumeroPeloConvenio)
{
    TgbTitulo t = TituloBanco("001");
    // The length of the agreement code sets the printed width: seven digits give a number of 17,
    // and the six-digit code below gives one of 11, so 123 becomes 00000000123.
    t.Cedente.CodigoConvenio = "1234567";
    t.NossoNumero = "1234567000000123";
    t.Carteira = "17";
    // With 1 the digit follows after a hyphen; with 0, further down, the number is printed without
    // it.
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    QString ag, nn, cart, esp, uso;
    t.FormatarBoleto(ag, nn, cart, esp, uso);
    EXPECT_EQ(nn, "01234567000000123-" + t.DigitoNossoNumero());
    t.Cedente.CodigoConvenio = "123456";
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 0;
    t.NossoNumero = "123";
    t.FormatarBoleto(ag, nn, cart, esp, uso);
    EXPECT_EQ(nn, "00000000123");
}

TEST(Banco021, ChaveAsbaceElevaOPrimeiroDigitoNoResto1)
{
    TgbTitulo t = TituloBanco("021");
    t.Cedente.ContaBancaria.NumeroConta = "1234567890";
    t.NossoNumero = "25";
    t.DataVencimento = EncodeDate(2026, 12, 21);
    // Two digits, the second computed over the first: 5x2 + 2x3 = 16 leaves 5 and gives 6; then
    // 6x2 + 5x3 + 2x4 = 35 leaves 2 and gives 9.
    EXPECT_EQ(t.DigitoNossoNumero(), "69");
    const TgbCobCodBar cb = t.CodigoBarra();
    // The first key digit computes to 6; remainders of 1 raise it to 7.
    EXPECT_EQ(cb.Codigo.mid(19), "0000002501234567890402178");
    // The key stays in the title after CodigoBarra. Its end comes about in steps: with 6 as the
    // first digit the modulo 11 sum is 265, which leaves 1 and has no valid second digit. Raised
    // to 7, the sum is 267, which leaves 3 and gives 8.
    EXPECT_EQ(t.ChaveASBACE, "0000002501234567890402178");
}

// Where the bank's layout itself takes part of a value, a longer value is cut as the
// layout says: 021's key the first 11 characters of account and digit, 453's free field
// the last three of the agency.
TEST(BancosCorteDoLeiaute, ValoresMaisLongosSaoCortadosOndeOLeiauteCorta)
{
    TgbTitulo a = TituloBanco("021");
    a.Cedente.ContaBancaria.NumeroConta = "12345678901";
    a.Cedente.ContaBancaria.DigitoConta = "2";
    a.NossoNumero = "25";
    a.DataVencimento = EncodeDate(2026, 12, 21);
    // The eight characters after the 19 fixed ones are the nosso número. Account and digit make
    // twelve characters, so the digit 2 is the one dropped.
    EXPECT_EQ(a.CodigoBarra().Codigo.mid(19 + 8, 11), "12345678901");

    TgbTitulo b = TituloBanco("453");
    b.Cedente.ContaBancaria.CodigoAgencia = "4123";
    b.DataVencimento = EncodeDate(2026, 12, 21);
    const QString livre = b.CodigoBarra().Codigo.mid(19);
    // The size is checked too, because an uncut branch 4123 would push the field past 25.
    EXPECT_EQ(livre.size(), 25);
    EXPECT_EQ(livre.left(4), "0123");
}

TEST(Banco033, NossoNumeroDeOitoOuMaisMudaParaDoze)
{
    TgbTitulo t = TituloBanco("033");
    t.Cedente.CodigoCedente = "1234567";
    t.Carteira = "101";
    t.DataVencimento = EncodeDate(2026, 12, 21);
    t.NossoNumero = "1234567";
    // Skips the 19 fixed characters, the 9 and the seven of the payee code. The short number is
    // filled with zeros to the same twelve places that the long one takes up whole.
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(19 + 8, 12), "000001234567");
    t.NossoNumero = "123456789012";
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(19 + 8, 12), "123456789012");
    // The 9 is the highest weight, after which the weights start again at 2. The sum is 272, which
    // leaves 8 and gives 3, as in the bank's first row of the table.
    EXPECT_EQ(t.DigitoNossoNumero(), CalcularModulo11("123456789012", 9));
}

TEST(Banco756, ParcelaAlinhadaAEsquerda)
{
    TgbTitulo t = TituloBanco("756");
    t.Cedente.ContaBancaria.CodigoAgencia = "0001";
    t.Cedente.CodigoCedente = "1";
    t.Cedente.DigitoCodigoCedente = "9";
    t.NossoNumero = "21";
    t.Carteira = "1";
    // Filled on the right: 1 becomes the 100 that ends the free field, whereas the table's 001
    // keeps its zeros in front.
    t.Parcela = "1";
    t.DataVencimento = EncodeDate(2026, 12, 21);
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(19), "1000101000001900000218100");
}

TEST(Banco399, SemRegistroComNossoNumeroCurto)
{
    TgbTitulo t = TituloBanco("399");
    t.CobrancaRegistrada = 0;
    t.Cedente.CodigoCedente = "1234567";
    t.NossoNumero = "123";
    t.DataJuliana = "3556";
    t.DataVencimento = EncodeDate(2026, 12, 21);
    // After the payee code come thirteen places for the number, then the date 3556 and a 2. In the
    // table 12345678 appears there as 12345, without its last three digits, so a number of three
    // digits leaves just zeros.
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(19), "1234567000000000000035562");
    // Each text starts with a value of its own, so that one left alone can be told from one set to
    // empty.
    QString ag = "a", nn = "n", cart = "c", esp = "DM", uso = "u";
    t.FormatarBoleto(ag, nn, cart, esp, uso);
    EXPECT_EQ(esp, "");
    EXPECT_EQ(ag, "a"); // unregistered: nothing else is set
    EXPECT_EQ(nn, "n");
}

TEST(Banco399, Correspondente637ComDigitoLongoNaoCabe)
{
    // The account digit enters the free field with its stored length.
    TgbTitulo t = TituloBanco("399");
    t.Cedente.ContaBancaria.BancoCorrespondente = "637";
    t.Cedente.ContaBancaria.NumeroConta = "12345";
    // Account and digit fill seven places in the table rows, 12345 with 67 or 123456 with 7. Here
    // they make eight, and the result is an error and not a cut value.
    t.Cedente.ContaBancaria.DigitoConta = "678";
    t.NossoNumero = "1234567890";
    t.DataVencimento = EncodeDate(2026, 12, 21);
    EXPECT_THROW(t.CodigoBarra(), Exception);
}

TEST(Banco399, DataJuliano)
{
    // Day of the year in three digits, then the last digit of the year: 14 February is day 45, so
    // 2022 gives 045 and 2.
    EXPECT_EQ(DataJuliano(EncodeDate(2022, 2, 14)), "0452");
    EXPECT_EQ(DataJuliano(EncodeDate(2026, 12, 21)), "3556");
}

// Banks differ in what they do with a kind they have no text for. Bank 104 sets it to empty, which
// the starting "x" makes visible, while bank 745 leaves the caller's text as it was. Bank 347
// writes a number, 03, instead of letters.
TEST(FormatarBoleto, EspeciesPorBanco)
{
    TgbTitulo t = TituloBanco("104");
    const struct { TEspecieDocumento e; const char* caixa; } casos[] = {
        {edDuplicataMercantil, "DM"}, {edDuplicataMercantialIndicacao, "DMI"}, {edFatura, "FAT"},
        {edRecibo, "RC"}, {edTriplicataServico, "TS"}, {edAluguel, ""}, {edWarrant, ""}};
    for (const auto& c : casos) {
        t.EspecieDocumento = c.e;
        QString ag, nn, cart, esp = "x", uso;
        t.FormatarBoleto(ag, nn, cart, esp, uso);
        EXPECT_EQ(esp, c.caixa);
    }
    TgbTitulo citi = TituloBanco("745");
    citi.EspecieDocumento = edFatura;
    // Declared once and passed on to the next calls, so the DMI expected later must replace
    // "caller", and the 03 of bank 347 must replace that DMI.
    QString ag, nn, cart = "stays", esp = "caller", uso;
    citi.FormatarBoleto(ag, nn, cart, esp, uso);
    EXPECT_EQ(esp, "caller");
    EXPECT_EQ(cart, "stays");
    citi.EspecieDocumento = edDuplicataMercantialIndicacao;
    citi.FormatarBoleto(ag, nn, cart, esp, uso);
    EXPECT_EQ(esp, "DMI");

    TgbTitulo sud = TituloBanco("347");
    sud.EspecieDocumento = edNotaSeguro;
    sud.FormatarBoleto(ag, nn, cart, esp, uso);
    EXPECT_EQ(esp, "03");
}

TEST(FormatarBoleto, TextosDoBoletoDeAlgunsBancos)
{
    // Account 12345 and payee code 54321 differ so that the text shows which one was used: bank
    // 453 prints the account, the other four the payee code. The nn column ends where the digit
    // begins, with a hyphen except for bank 643.
    struct { const char* banco; const char* ag; const char* nn; } esperado[] = {
        {"341", "1234/54321-8", "012/00123456-"},
        {"104", "1234/054321-8", "00000000000123456-"},
        {"748", "1234.07.54321", "12/003456-"},
        {"453", "1234 00.0012345-6", "0123456-"},
        {"643", "1234/0054321", "1234/012/0000123456"},
    };
    for (const auto& e : esperado) {
        TgbTitulo t = TituloBanco(e.banco);
        TgbContaBancaria& c = t.Cedente.ContaBancaria;
        c.CodigoAgencia = "1234";
        c.NumeroConta = "12345";
        c.DigitoConta = "6";
        c.PostoAgencia = "07";
        t.Cedente.CodigoCedente = "54321";
        t.Cedente.DigitoCodigoCedente = "8";
        t.Carteira = "12";
        t.NossoNumero = "123456";
        QString ag, nn, cart, esp, uso;
        ASSERT_TRUE(t.FormatarBoleto(ag, nn, cart, esp, uso)) << e.banco;
        EXPECT_EQ(ag, e.ag) << e.banco;
        // The digit comes from the title itself, so this compares the layout and leaves the
        // digit's value to the other tests.
        EXPECT_EQ(nn, QString(e.nn) + t.DigitoNossoNumero()) << e.banco;
    }
}

// ---- Bank files --------------------------------------------------------------------

TEST(ArquivosDoBanco, BancosSemLayoutRecusamOuDevolvemFalso)
{
    TgbCobranca cobranca;
    QStringList linhas{"x"};
    auto real = CriarClasseBanco("TgbBanco275");
    // A fatal check, because real is dereferenced right after it.
    ASSERT_TRUE(real);
    try {
        real->GerarRemessa(cobranca, linhas);
        // FAIL returns from the test instead of throwing, so the catch below cannot take it for
        // the expected refusal.
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Geração de arquivo remessa não está disponível para o banco 275 - Banco Real S.A.");
    }
    try {
        real->LerRetorno(cobranca, linhas);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Processamento de arquivo retorno não está disponível para o banco 275 - Banco Real S.A.");
    }
    for (const char* nome : {"TgbBanco347", "TgbBanco604"}) {
        try {
            CriarClasseBanco(nome)->LerRetorno(cobranca, linhas);
            FAIL();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith("Processamento de arquivo remessa não está disponível para o banco "))
                << e.Message().toStdString();
        }
    }
    // These eight report a missing layout by returning false, where bank 275 raises; a caller has
    // to handle both.
    for (const char* nome : {"TgbBanco237", "TgbBanco094", "TgbBanco224", "TgbBanco329", "TgbBanco457",
                             "TgbBanco707", "TgbBanco748", "TgbBanco756"}) {
        auto r = CriarClasseBanco(nome);
        EXPECT_FALSE(r->GerarRemessa(cobranca, linhas)) << nome;
        EXPECT_FALSE(r->LerRetorno(cobranca, linhas)) << nome;
    }
    // Neither way of refusing may touch the caller's lines.
    EXPECT_EQ(linhas, QStringList{"x"});
}

TEST(ArquivosDoBanco, LayoutRegistradoEChamado)
{
    TgbCobranca cobranca;
    QStringList linhas;
    // Must run before the registration: until then bank 653 refuses by raising.
    EXPECT_THROW(CriarClasseBanco("TgbBanco653")->GerarRemessa(cobranca, linhas), Exception);
    // The functions are kept under the bank's code and not in an object, which is why the
    // separately created instances below find them.
    RegistrarArquivosBanco("653",
                           [](TgbCobranca& c, QStringList& l) { l << "HEADER"; c.NumeroArquivo = 7; return true; },
                           [](TgbCobranca&, QStringList& l) { return l.size() == 1; });
    EXPECT_TRUE(CriarClasseBanco("TgbBanco653")->GerarRemessa(cobranca, linhas));
    EXPECT_EQ(linhas, QStringList{"HEADER"});
    EXPECT_EQ(cobranca.NumeroArquivo, 7);
    // True because linhas still holds the one line that the remittance call wrote.
    EXPECT_TRUE(CriarClasseBanco("TgbBanco653")->LerRetorno(cobranca, linhas));
    // The registration outlasts the test, so it is cleared to keep these two functions from
    // answering for bank 653 in later ones.
    RegistrarArquivosBanco("653", nullptr, nullptr);
}

} // namespace
