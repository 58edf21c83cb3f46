// The pure rules of payable titles, against fixtures worked out by hand from the
// published FEBRABAN layouts and the CPF/CNPJ check-digit rules.
#include "finance/payables/RegrasTituloPagar.h"
#include "platform/core/Exceptions.h"
#include "platform/os/Serial.h"
#include "shell/routines/Rotinas.h"
#include <gtest/gtest.h>

namespace {
// Issuer 341, currency 9, general digit 1 at position 5, factor 1000, value 0000015000 (150,00) at
// positions 10 to 19 and a free field of 25 digits from position 20. The other 43 digits, weighted
// 2 to 9 from the right, add up to 540; 540 mod 11 is 1, and 11 - 1 = 10 falls back to the digit
// 1.
const QString kCodigo = QStringLiteral("34191100000000150001090000012345678901234567");
// The same title as typed: 3419109008, 00012345674 and 89012345677 carry the free field in pieces
// of 5, 10 and 10 digits, each field closed by its own modulo 10 digit. The general digit 1, the
// factor and the value follow. The two constants must change together.
const QString kLinha = QStringLiteral("34191090080001234567489012345677110000000015000");
// Utility bill: value id 6 (modulo 10), value 123,45, due 15/03/2025 at position 20.
const QString kConta = QStringLiteral("83620000001234500482025031500000000000012345");
// The same, segment 6: the due date moves to position 24.
const QString kContaSegmento6 = QStringLiteral("86690000001234500480000202503150000000012345");
// Value id 8: modulo 11.
const QString kContaModulo11 = QStringLiteral("83840000001234500482025031500000000000012345");

// Positions count from 1, as in the layouts. Adding 1 modulo 10 gives a digit that differs from
// the old one, 9 turning into 0, so the text keeps its length and its digits. The text is taken by
// value, so the shared fixture stays as it is; the position must exist and hold a digit.
QString TrocaDigito(QString s, int posicao)
{
    QChar& c = s[posicao - 1];
    c = QChar('0' + (c.unicode() - '0' + 1) % 10);
    return s;
}
} // namespace

TEST(BoletoPagar, TypedLineBecomesItsBarCode)
{
    EXPECT_EQ(LinhaDigitavelParaCodigoBarra(kLinha), kCodigo);
    EXPECT_EQ(ConfereLinhaDigitavel(kLinha), TConferenciaBoleto::Confere);
    EXPECT_EQ(ConfereCodigoBarraBoleto(kCodigo), TConferenciaBoleto::Confere);
}

// The bar-code positions are not arbitrary. In modulo 11 the results 0, 10 and 11 share the digit
// 1, so one changed digit can go unseen: raising position 37 of kCodigo, weight 9, takes the sum
// from 540 to 549, remainder 10, and the digit is 1 again. Work out a new position before adding
// it.
TEST(BoletoPagar, OneWrongDigitInAnyFieldIsRefused)
{
    // Each field of the line, its check digit, the general digit and the value.
    for (int posicao : {2, 7, 10, 12, 21, 25, 32, 33, 40, 47}) {
        SCOPED_TRACE(posicao);
        // Positions 10, 21 and 32 are the field digits and 33 is the general one. Positions 40 and
        // 47 lie in the value, which has no field digit, so the general digit alone can catch
        // them.
        EXPECT_EQ(ConfereLinhaDigitavel(TrocaDigito(kLinha, posicao)), TConferenciaBoleto::DigitoIncorreto);
    }
    for (int posicao : {1, 4, 5, 10, 19, 20, 44}) {
        SCOPED_TRACE(posicao);
        EXPECT_EQ(ConfereCodigoBarraBoleto(TrocaDigito(kCodigo, posicao)), TConferenciaBoleto::DigitoIncorreto);
    }
}

TEST(BoletoPagar, WrongLengthOrLettersNeverPass)
{
    // Length is judged before content: one digit less, one more and an empty text give the same
    // result, and a bar code of 44 digits is refused as a typed line of 47.
    EXPECT_EQ(ConfereCodigoBarraBoleto(kCodigo.left(43)), TConferenciaBoleto::TamanhoIncorreto);
    EXPECT_EQ(ConfereCodigoBarraBoleto(kCodigo + QLatin1Char('0')), TConferenciaBoleto::TamanhoIncorreto);
    EXPECT_EQ(ConfereCodigoBarraBoleto(QString()), TConferenciaBoleto::TamanhoIncorreto);
    EXPECT_EQ(ConfereLinhaDigitavel(kLinha.left(46)), TConferenciaBoleto::TamanhoIncorreto);
    EXPECT_EQ(ConfereLinhaDigitavel(kCodigo), TConferenciaBoleto::TamanhoIncorreto);
    QString letra = kCodigo;
    // The letter replaces a digit, so the length is still 44 and the refusal comes from the digit
    // check.
    letra[30] = QLatin1Char('A');
    EXPECT_EQ(ConfereCodigoBarraBoleto(letra), TConferenciaBoleto::DigitoIncorreto);
}

TEST(BoletoPagar, CutJoinsPiecesOfOneColumnInOrder)
{
    // The rows hold order, column, start (from 1) and length, and they are listed out of order.
    // Getting 12345 therefore needs the piece at 1 joined before the piece at 4.
    const std::vector<TLeiauteBoleto> leiaute = {
        {2, "NOSSO_NUMERO", 4, 2}, {1, "NOSSO_NUMERO", 1, 3}, {3, "VALOR_DOCUMENTO", 6, 3}, {4, "FATOR", 9, 1}, {5, "FATOR", 10, 1}};
    TColunasBoleto colunas = {{"NOSSO_NUMERO", {QStringLiteral("velho"), false}},
                              {"VALOR_DOCUMENTO", {Variant(9.0), true}},
                              {"FATOR", {Variant(12.5), true}}};
    // 123 | 45 | 150 | 5 | 7
    const TColunasBoleto r = CortaCodigoBoleto(QStringLiteral("1234515057"), leiaute, colunas);
    EXPECT_EQ(r.at("NOSSO_NUMERO").Valor.ToString(), QStringLiteral("12345"));  // 123 then 45, old value cleared
    // The piece 150 is read as cents, 1,50. FATOR is numeric too but is read as it stands, so the
    // scaling goes with the column and not with the numeric flag.
    EXPECT_DOUBLE_EQ(r.at("VALOR_DOCUMENTO").Valor.ToDouble(), 1.5);
    EXPECT_DOUBLE_EQ(r.at("FATOR").Valor.ToDouble(), 57);  // cleared first: 5, then "5" + "7"
    // The last position is start + length - 1, here 10 + 1 - 1; an empty layout asks for no
    // position at all.
    EXPECT_EQ(MaiorPosicaoLeiaute(leiaute), 10);
    EXPECT_EQ(MaiorPosicaoLeiaute({}), 0);
}

TEST(BoletoPagar, FloatingColumnAppendsToItsDecimalForm)
{
    // A floating column already holding 12,5 from an earlier row takes "12,5" + "7".
    const std::vector<TLeiauteBoleto> leiaute = {{1, "VALOR", 1, 4}, {2, "VALOR", 5, 1}};
    const TColunasBoleto r = CortaCodigoBoleto(QStringLiteral("12,57"), leiaute, {{"VALOR", {Variant(), true}}});
    EXPECT_DOUBLE_EQ(r.at("VALOR").Valor.ToDouble(), 12.57);
    // Letters cut for a numeric column raise the conversion error to the caller instead of storing
    // zero.
    EXPECT_THROW(CortaCodigoBoleto(QStringLiteral("AB"), {{1, "VALOR_DOCUMENTO", 1, 2}}, {}), EConvertError);
}

TEST(BoletoPagar, ShortCodeMessageNamesBothLengths)
{
    // The first argument is the last position that the layout reads, the second the length of the
    // code received; swapped, the sentence would contradict itself.
    EXPECT_EQ(MensagemCodigoInsuficiente(47, 44),
              QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\n"
                             "Existem campos parametrizados que vão até a posição 47 e o código de barras informado possui apenas 44 posições."));
}

TEST(CodBarFEBRABAN, UtilityBillIsDecomposed)
{
    TCodBarFEBRABAN r;
    EXPECT_EQ(LeCodBarFEBRABAN(kConta, EncodeDate(2025, 3, 1), r), QString());
    EXPECT_DOUBLE_EQ(r.Valor, 123.45);
    EXPECT_EQ(r.DataVencimento, EncodeDate(2025, 3, 15));
    // Blocks are 11 digits of the code plus a check digit. For 83620000001 the alternate weights 2
    // and 1 from the right give 7 + 3 + 3 + 2 + 2 = 17 with the digits of each product added, and
    // 20 - 17 = 3.
    EXPECT_EQ(r.linhaDigitavelBloco1, QStringLiteral("836200000013"));
    EXPECT_EQ(r.linhaDigitavelBloco2, QStringLiteral("234500482026"));
    EXPECT_EQ(r.linhaDigitavelBloco3, QStringLiteral("503150000001"));
    EXPECT_EQ(r.linhaDigitavelBloco4, QStringLiteral("000000123455"));
    EXPECT_EQ(r.LinhaDigitavel().size(), 48);
    EXPECT_TRUE(TemVencimentoCodBarra(kConta, EncodeDate(2025, 3, 1)));
}

TEST(CodBarFEBRABAN, SegmentAndValueIdChooseDateAndModulus)
{
    struct Caso {
        QString codigo;
        int modulo;
        QString bloco2;
    };
    // The third digit picks the modulus: 6 means 10 and 8 means 11. In modulo 11 the block
    // 23450048202 adds up to 146, 146 mod 11 is 3, and 11 - 3 = 8, where modulo 10 gives 6. An
    // empty bloco2 leaves that block uncompared.
    const Caso casos[] = {{kConta, 10, "234500482026"}, {kContaSegmento6, 10, ""}, {kContaModulo11, 11, "234500482028"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        EXPECT_EQ(ModuloCodBarFEBRABAN(c.codigo), c.modulo);
        TCodBarFEBRABAN r;
        EXPECT_EQ(LeCodBarFEBRABAN(c.codigo, EncodeDate(2025, 1, 1), r), QString());
        EXPECT_EQ(r.DataVencimento, EncodeDate(2025, 3, 15));
        if (!c.bloco2.isEmpty()) EXPECT_EQ(r.linhaDigitavelBloco2, c.bloco2);
        EXPECT_TRUE(BlocoLinhaDigitavelConfere(r.linhaDigitavelBloco1, c.modulo));
        // Position 12 is the check digit of the block, so the eleven digits of the code are intact
        // and the block is still refused.
        EXPECT_FALSE(BlocoLinhaDigitavelConfere(TrocaDigito(r.linhaDigitavelBloco1, 12), c.modulo));
    }
    // A due date before the title's issue date is none; so is a code of another length.
    EXPECT_FALSE(TemVencimentoCodBarra(kConta, EncodeDate(2025, 3, 16)));
    EXPECT_FALSE(TemVencimentoCodBarra(kConta.left(43), EncodeDate(2025, 1, 1)));
}

TEST(CodBarFEBRABAN, WrongDigitOrLengthIsRefused)
{
    TCodBarFEBRABAN r;
    for (int posicao : {1, 4, 10, 30, 44}) {
        SCOPED_TRACE(posicao);
        EXPECT_EQ(LeCodBarFEBRABAN(TrocaDigito(kConta, posicao), EncodeDate(2025, 1, 1), r),
                  QStringLiteral("Atenção! Dígito Verificador não confere!"));
        EXPECT_EQ(LeCodBarFEBRABAN(TrocaDigito(kContaModulo11, posicao), EncodeDate(2025, 1, 1), r),
                  QStringLiteral("Atenção! Dígito Verificador não confere!"));
    }
    EXPECT_EQ(LeCodBarFEBRABAN(kConta + QLatin1Char('1'), EncodeDate(2025, 1, 1), r),
              QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
    // The calls made on r in this test are all refused, so an empty code shows that a refusal
    // leaves none behind.
    EXPECT_TRUE(r.codigoBarra.isEmpty());
}

// Only a code too long is refused by its length; a shorter one, or one holding another
// character, is decided by the digit it carries (other characters are skipped).
TEST(CodBarFEBRABAN, AShortOrNonDigitCodeIsDecidedByItsCarriedDigit)
{
    // Recomputes the digit at position 4 over the other characters, with the modulus that the code
    // itself names. Without this step, cutting or altering the code would be refused for its old
    // digit and the test would not reach the case it is about.
    const auto comDigito = [](QString c) {
        c[3] = QLatin1Char(char('0' + CalculaDigitoModulo(c.left(3) + c.mid(4), ModuloCodBarFEBRABAN(c))));
        return c;
    };
    TCodBarFEBRABAN r;
    const QString curto = comDigito(kConta.left(43));
    EXPECT_EQ(LeCodBarFEBRABAN(curto, EncodeDate(2025, 1, 1), r), QString());
    EXPECT_EQ(r.codigoBarra, curto);
    EXPECT_EQ(r.linhaDigitavelBloco4.size(), 11);  // ten digits of the code and the block's digit
    QString letra = kConta;
    letra[29] = QLatin1Char('X');
    letra = comDigito(letra);
    EXPECT_EQ(LeCodBarFEBRABAN(letra, EncodeDate(2025, 1, 1), r), QString());
    EXPECT_EQ(r.codigoBarra, letra);
    // The same codes with another carried digit are refused by it.
    for (const QString& c : {TrocaDigito(curto, 4), TrocaDigito(letra, 4)})
        EXPECT_EQ(LeCodBarFEBRABAN(c, EncodeDate(2025, 1, 1), r), QStringLiteral("Atenção! Dígito Verificador não confere!"));
    // The typed line's block that holds the letter passes its own check the same way.
    ASSERT_EQ(LeCodBarFEBRABAN(letra, EncodeDate(2025, 1, 1), r), QString());
    // Index 29 is position 30, and block 3 covers positions 23 to 33. The letter is kept in the
    // block although it takes no part in the check.
    EXPECT_TRUE(r.linhaDigitavelBloco3.contains(QLatin1Char('X')));
    EXPECT_TRUE(BlocoLinhaDigitavelConfere(r.linhaDigitavelBloco3, 10));
    EXPECT_FALSE(BlocoLinhaDigitavelConfere(TrocaDigito(r.linhaDigitavelBloco3, 12), 10));
}

TEST(DocumentoFavorecido, CpfAndCnpjCheckDigits)
{
    struct Caso {
        const char* documento;
        bool cpf, cnpj;
    };
    // 529982247 gives 295 with weights 10 to 2; 295 mod 11 is 9, so the first digit is 2, and the
    // second works out as 5. The endings 24 and 15 spoil one digit each. Repeated digits such as
    // 111.111.111-11 satisfy the arithmetic and must be refused by a rule of their own.
    const Caso casos[] = {{"529.982.247-25", true, false}, {"52998224725", true, false}, {"52998224724", false, false},
                          {"52998224715", false, false},   {"111.111.111-11", false, false}, {"", false, false},
                          {"11.222.333/0001-81", false, true}, {"11222333000181", false, true}, {"11222333000182", false, false},
                          {"11222333000171", false, false},   {"00000000000000", false, false}, {"5299822472A", false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        TCheckCPF cpf;
        cpf.Input(QString::fromUtf8(c.documento));
        TCheckCGC cgc;
        cgc.Input(QString::fromUtf8(c.documento));
        EXPECT_EQ(cpf.Result(), c.cpf);
        EXPECT_EQ(cgc.Result(), c.cnpj);
    }
}

TEST(ChavePix, TypesLimitsAndChecks)
{
    // The limit of type 0 fits a prefixed mobile number exactly: +5511999998888 has 14 characters.
    // Type 3 and no choice (-1) share the limit of 40.
    EXPECT_EQ(LimiteChavePix(0), 14);
    EXPECT_EQ(LimiteChavePix(1), 77);
    EXPECT_EQ(LimiteChavePix(2), 14);
    EXPECT_EQ(LimiteChavePix(3), 40);
    EXPECT_EQ(LimiteChavePix(-1), 40);
    EXPECT_FALSE(CaractereAceitoChavePix(0, QLatin1Char('a')));
    EXPECT_FALSE(CaractereAceitoChavePix(2, QLatin1Char('.')));
    // Character 8 is the backspace: a filter that dropped it would leave the user unable to
    // correct the key.
    EXPECT_TRUE(CaractereAceitoChavePix(2, QChar(8)));
    EXPECT_TRUE(CaractereAceitoChavePix(1, QLatin1Char('@')));
    // Telephone: 1, then +551, then +5519.
    EXPECT_EQ(PrefixoTelefonePix(0, QStringLiteral("1")), QStringLiteral("+551"));
    EXPECT_EQ(PrefixoTelefonePix(0, QStringLiteral("+5511")), QStringLiteral("+5511"));
    EXPECT_EQ(PrefixoTelefonePix(1, QStringLiteral("1")), QStringLiteral("1"));
    struct Caso {
        int tipo;
        const char* chave;
        bool passa;
    };
    // An empty message means the key passes. Surrounding blanks are not counted, so " 52998224725
    // " has 11 characters, and a blank e-mail passes because the check applies to a filled key.
    const Caso casos[] = {{1, "fulano@banco.com", true}, {1, "fulano.banco.com", false}, {1, "  ", true},
                          {2, " 52998224725 ", true},    {2, "11222333000181", true},     {2, "123456789012", false},
                          {3, "abc", true},              {0, "+5511999998888", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        EXPECT_EQ(ConfereChavePix(c.tipo, QString::fromUtf8(c.chave)).isEmpty(), c.passa);
    }
    EXPECT_EQ(ConfereChavePix(2, QStringLiteral("123")),
              QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar."));
    EXPECT_EQ(NormalizaChavePix(QStringLiteral("fulano@banco.com")), QStringLiteral("FULANO@BANCO.COM"));
    EXPECT_EQ(ValorTipoChavePix(2), QStringLiteral("03"));
    EXPECT_EQ(ValorTipoChavePix(-1), QString());
}

TEST(ValorLiquidoTitulo, ChargesDiscountsAndRebate)
{
    const TDateTime quarta = EncodeDate(2025, 3, 12);  // a Wednesday
    struct Caso {
        const char* nome;
        TValoresTitulo t;
        TDateTime hoje;
        double esperado;
    };
    // The cases are copies of base or of one another, so a changed field here reaches the later
    // ones: emDia feeds diario, abatido and valorDesconto, and diario feeds abatidoDiario.
    TValoresTitulo base;
    base.Valor = 1000;
    base.Multa = 20;
    base.MoraDiaria = 1.5;
    base.ValorJuros = 0;
    base.TaxaBoleto = 2.5;
    base.VencimentoOriginal = EncodeDate(2025, 3, 10);
    TValoresTitulo emDia = base;
    emDia.VencimentoOriginal = EncodeDate(2025, 3, 20);
    emDia.Desconto = 10;  // 10 % until the 15th
    emDia.DataDesconto = EncodeDate(2025, 3, 15);
    TValoresTitulo diario = emDia;
    diario.Desconto = 0;
    diario.DescontoDiario = 2;
    TValoresTitulo abatido = emDia;
    abatido.Abatimento = 100;
    abatido.DescontoDiario = 2;  // the fixed discount wins with a rebate
    TValoresTitulo abatidoDiario = diario;
    abatidoDiario.Abatimento = 100;
    TValoresTitulo liquidado = base;
    liquidado.Liquidado = true;
    TValoresTitulo sabado = base;
    sabado.VencimentoOriginal = EncodeDate(2025, 3, 15);  // Saturday, paid Monday the 17th
    TValoresTitulo valorDesconto = emDia;
    valorDesconto.DescontoPercentual = false;
    const Caso casos[] = {
        {"late: fine and two days of interest", base, quarta, 1000 + 20 + 3 + 2.5},
        {"on time: 10 percent discount", emDia, quarta, 1000 - 100 + 2.5},
        {"daily discount for 8 days", diario, quarta, 1000 - 16 + 2.5},
        {"rebate and fixed discount: the daily one drops", abatido, quarta, 900 - 100 + 2.5},
        {"rebate and daily discount", abatidoDiario, quarta, 900 - 16 + 2.5},
        {"settled", liquidado, quarta, 0},
        {"Saturday due, Monday is on time", sabado, EncodeDate(2025, 3, 17), 1000 + 2.5},
        {"Saturday due, Tuesday is late by 3 days", sabado, EncodeDate(2025, 3, 18), 1000 + 20 + 4.5 + 2.5},
        {"discount as a value", valorDesconto, quarta, 1000 - 10 + 2.5},
    };
    // With a rebate, the 10 percent is still taken from the full 1000: 1000 - 100 - 100 + 2.5 =
    // 802.5. A due date on Saturday may be paid on Monday without charges, but on Tuesday the
    // interest counts from Saturday, 3 days at 1.5. A settled title is 0, without the fee.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_NEAR(Valor_Liquido_Titulo(c.t, c.hoje), c.esperado, 1e-9);
    }
}

TEST(NumeroTitulo, AccentsAndSymbolsAreCleaned)
{
    EXPECT_EQ(LimpaNumeroTitulo(QStringLiteral("NFº12$ÁÉÍÓÚàèìòù~ÇçÑ")), QStringLiteral("NF.12.AEIOUaeiou.ÇçÑ"));
    // The hyphen and the slash must survive the cleaning, because the instalment number is later
    // found between them.
    EXPECT_EQ(LimpaNumeroTitulo(QStringLiteral("100-1/2025")), QStringLiteral("100-1/2025"));
}

TEST(ParcelasTitulo, NumbersOfTheNextInstalments)
{
    struct Caso {
        const char* numero;
        const char* segunda;
        const char* terceira;
    };
    // By the first and second "-" once "/" reads as "-": what lies between them counts on.
    const Caso casos[] = {{"NF10-1/2023", "NF10-2/2023", "NF10-3/2023"}, {"100-1", "100-2", "100-3"},
                          {"77", "-78", "-79"},                           {"NF77", "-1", "-2"},
                          {"123/2023", "123-2024", "123-2025"},           {"AB-CD", "AB-1", "AB-2"},
                          {"A-7-X-Y", "A-8/X-Y", "A-9/X-Y"},              {"5-", "5-2", "5-3"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        // For A-7-X-Y the counter is 7 and the second separator is written back as a slash, giving
        // A-8/X-Y. A number without a separator is all counter (77 gives -78). Text that is no
        // number counts as 0, so AB-CD goes on with 1, while an empty counter counts as 1, so 5-
        // goes on with 2.
        const TPartesNumeroTitulo p = PartesNumeroTitulo(QString::fromUtf8(c.numero));
        EXPECT_EQ(p.Numero(p.Parcela + 1), QString::fromUtf8(c.segunda));
        EXPECT_EQ(p.Numero(p.Parcela + 2), QString::fromUtf8(c.terceira));
    }
}

TEST(ParcelasTitulo, DueDatesInEachMode)
{
    // Every 30 days from 10/01 in a year with a 28-day February.
    TDateTime d = EncodeDate(2025, 1, 10);
    const TDateTime primeira = d;
    const TDateTime esperadas[] = {EncodeDate(2025, 2, 9), EncodeDate(2025, 3, 11), EncodeDate(2025, 4, 10)};
    for (int i = 1; i <= 3; ++i) {
        d = VencimentoParcela(TModoVencimentoParcela::ProjecaoDias, primeira, d, i, 30);
        EXPECT_EQ(d, esperadas[i - 1]) << i;
    }
    // By month on day 31: the month's last when shorter; on day 28 it stays 28.
    EXPECT_EQ(VencimentoParcela(TModoVencimentoParcela::DiaFixo, EncodeDate(2025, 1, 31), {}, 1, 31), EncodeDate(2025, 2, 28));
    EXPECT_EQ(VencimentoParcela(TModoVencimentoParcela::DiaFixo, EncodeDate(2025, 1, 31), {}, 2, 31), EncodeDate(2025, 3, 31));
    EXPECT_EQ(VencimentoParcela(TModoVencimentoParcela::DiaFixo, EncodeDate(2025, 2, 28), {}, 1, 28), EncodeDate(2025, 3, 28));
    EXPECT_EQ(VencimentoParcela(TModoVencimentoParcela::DiaFixo, EncodeDate(2024, 1, 31), {}, 1, 31), EncodeDate(2024, 2, 29));
    EXPECT_EQ(VencimentoParcela(TModoVencimentoParcela::DataFixa, EncodeDate(2025, 1, 31), EncodeDate(2025, 5, 1), 3, 0),
              EncodeDate(2025, 1, 31));
    // The database's month arithmetic: a month's last day stays the last day.
    EXPECT_EQ(AdicionaMeses(EncodeDate(2025, 2, 28), 1), EncodeDate(2025, 3, 31));
    // Day 30 is cut to the length of February. Compare 28 February above: this function moves it
    // to 31 March, while DiaFixo with day 28 stays on the 28th, so one cannot stand in for the
    // other.
    EXPECT_EQ(AdicionaMeses(EncodeDate(2025, 1, 30), 1), EncodeDate(2025, 2, 28));
    EXPECT_EQ(AdicionaMeses(EncodeDate(2025, 11, 15), 3), EncodeDate(2026, 2, 15));
}

TEST(ParcelasTitulo, LastCostRowTakesTheDifference)
{
    // The first row keeps its 600 and the last becomes total - 600: 300 for 900 and 600 for 1200.
    // Without rows there is no last one to adjust.
    const std::vector<double> base = {600, 400};
    EXPECT_EQ(AjustaUltimoRateio(base, 900), (std::vector<double>{600, 300}));
    EXPECT_EQ(AjustaUltimoRateio(base, 1200), (std::vector<double>{600, 600}));
    EXPECT_EQ(AjustaUltimoRateio(base, 1000), base);
    EXPECT_TRUE(AjustaUltimoRateio({}, 10).empty());
}

TEST(GravacaoTitulo, DueTermOfAnAllocatedTitle)
{
    struct Caso {
        double limite, dias;
        bool alem;
    };
    // A limit of zero or less means no limit, and a term equal to the limit is still within it.
    const Caso casos[] = {{30, 31, true}, {30, 30, false}, {30, -5, false}, {0, 400, false}, {-1, 400, false}, {0.5, 1, true}};
    for (const Caso& c : casos) EXPECT_EQ(VencimentoAlemDoLimite(c.limite, c.dias), c.alem) << c.limite << " " << c.dias;
}

TEST(GravacaoTitulo, FavouredPartyChange)
{
    struct Caso {
        double novo, antigo;
        bool alterado;
    };
    // Zero and negative codes both stand for no favoured party, so going from -1 to 0 is no
    // change.
    const Caso casos[] = {{5, 5, false}, {5, 7, true}, {0, 7, true}, {7, 0, true}, {0, 0, false}, {0, -1, false}, {-1, 3, true}};
    for (const Caso& c : casos) EXPECT_EQ(FavorecidoAlterado(c.novo, c.antigo), c.alterado) << c.novo << " " << c.antigo;
}

TEST(LeitorCodBar, ParameterRowBecomesPortSettings)
{
    TComPort porta;
    // The port starts with settings that differ from the row, so each check below proves an
    // assignment and not a value left as it was.
    porta.BaudRate = br4800;
    porta.DataBits = dbSeven;
    porta.FlowControl.FlowControl = fcHardware;
    AplicaParametroLeitor({QStringLiteral("COM3"), 19200, 8, 1.5, QStringLiteral("Ímpar"), QStringLiteral("Software")}, porta);
    EXPECT_EQ(porta.Port, QStringLiteral("COM3"));
    EXPECT_EQ(porta.BaudRate, br19200);
    EXPECT_EQ(porta.DataBits, dbEight);
    EXPECT_EQ(porta.StopBits, sbOne5StopBits);
    EXPECT_EQ(porta.Parity.Bits, prOdd);
    EXPECT_EQ(porta.FlowControl.FlowControl, fcSoftware);
    // Values outside the accepted ones keep the port's own, except stop bits and parity.
    AplicaParametroLeitor({QStringLiteral("COM4"), 1234, 9, 3, QString(), QStringLiteral("Outro")}, porta);
    EXPECT_EQ(porta.BaudRate, br19200);
    EXPECT_EQ(porta.DataBits, dbEight);
    // Stop bits other than 1 and 1.5 become two, and an unknown or empty parity becomes space,
    // which is why these two do not keep the earlier values.
    EXPECT_EQ(porta.StopBits, sbTwoStopBits);
    EXPECT_EQ(porta.Parity.Bits, prSpace);
    EXPECT_EQ(porta.FlowControl.FlowControl, fcSoftware);
    struct Caso {
        const char* paridade;
        TParityBits bits;
    };
    for (const Caso& c : {Caso{"Nenhum", prNone}, Caso{"Par", prEven}, Caso{"Marca", prMark}}) {
        AplicaParametroLeitor({QStringLiteral("COM1"), 9600, 8, 1, QString::fromUtf8(c.paridade), QString()}, porta);
        EXPECT_EQ(porta.Parity.Bits, c.bits) << c.paridade;
        EXPECT_EQ(porta.StopBits, sbOneStopBit);
    }
}
