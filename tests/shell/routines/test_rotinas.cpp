/*
 * Checks the text, number, date, transliteration, check-digit and digest helpers against fixed
 * expected results. Several tests loop over a local table of cases, so a new case there is one
 * more row. The tests share no mutable state and can run in any order; the slip and NF-e constants
 * are read-only input for the digit tests. Those go from the general digit routines up to the
 * validators of complete codes, which apply the same kind of weighted sums to fixed positions.
 */
#include "platform/core/Exceptions.h"
#include "shell/routines/Rotinas.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include "PrintQt.h"
#include <gtest/gtest.h>
#include "support/Utf8.h"

namespace {
}

// Widths are minimums: padding is worked out first and longer text passes through whole. For " ab
// " in 6 columns, 6 - 4 gives two blanks, and only then is the text trimmed, so the result is "
// ab", four characters and not six.
TEST(RotinasLarguraFixa, AlinhaEPreencheComoNaImpressaoMatricial)
{
    // The calls run while the table is being built, so obtido already holds the result when the
    // loop compares it.
    struct Caso { QString obtido; const char* esperado; };
    // ApagaTrecho counts positions from 1: start 2 and length 3 on "abcdef" removes "bcd" and
    // leaves "aef". A start of 0 removes nothing, and a length that runs past the end stops at the
    // end.
    const Caso casos[] = {
        {AlinhaDireita(S(" ab "), 6), "  ab"},         // blanks counted before trimming
        {AlinhaDireita(S("ab"), 5), "   ab"},
        {AlinhaDireita(S("abcdef"), 3), "abcdef"},      // nothing is cut
        {AlinhaEsquerda(S("ab"), 5), "ab   "},
        {AlinhaEsquerda(S(" ab "), 6), "ab  "},
        {CompletaZerosEsquerda(S("123"), 6), "000123"},
        {CompletaZerosEsquerda(S("1234567"), 6), "1234567"},
        {AparaEsquerda(S("   x")), "x"},
        {AparaDireita(S("x   ")), "x"},
        {AparaEspacos(S("  a b  ")), "a b"},
        {AparaEspacos(S("\tab \n")), "\tab \n"},      // only code 32 is a blank
        {RepeteCaractere(QLatin1Char('x'), -1), ""},
        {RepeteCaractere(QLatin1Char('x'), 3), "xxx"},
        {RepeteTexto(S("ab"), 3), "ababab"},
        {GeraEspacos(4), "    "},
        {ApagaTrecho(S("abcdef"), 2, 3), "aef"},
        {ApagaTrecho(S("abc"), 3, 10), "ab"},
        {ApagaTrecho(S("abc"), 0, 1), "abc"},
        {TrocaCaractere(S("1.234.567"), QLatin1Char('.'), QLatin1Char(',')), "1,234,567"},
        {ExtraiDigitos(S("12.345-6/x7")), "1234567"},
        {FormataDigitos15(S("12.3a4")), "000000000001234"},
        {FormataDigitos15(S("0001")), "000000000000001"},
        {FormataDigitos15(S("sem")), "000000000000000"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.obtido, S(c.esperado));
}

TEST(RotinasNumeros, TextoParaValorLeVirgulaDecimalEPontosDeMilhar)
{
    // Dots are dropped as thousands marks and the comma is the decimal point. The second argument
    // is what comes back when the text is not a number, so callers should pick a value that cannot
    // be mistaken for a real one.
    EXPECT_DOUBLE_EQ(TextoParaValor(S("1.234,56"), -1), 1234.56);
    EXPECT_DOUBLE_EQ(TextoParaValor(S("-3,5"), -1), -3.5);
    EXPECT_DOUBLE_EQ(TextoParaValor(S("7"), -1), 7);
    EXPECT_DOUBLE_EQ(TextoParaValor(S("abc"), -1), -1);
    EXPECT_DOUBLE_EQ(TextoParaValor(S(""), 9), 9);
    // With two commas the whole text is rejected; the readable start "1,2" is not used.
    EXPECT_DOUBLE_EQ(TextoParaValor(S("1,2,3"), 9), 9);
}

TEST(RotinasNumeros, ArredondaEmpataParaOParMaisProximo)
{
    struct Caso { uint8_t casas; double valor; double esperado; };
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 1.125 has an exact binary form,
    // so at two places it is a true tie and gives 1.12; a value such as 1.115 has none and would
    // not exercise the rule.
    const Caso casos[] = {
        {0, 2.5, 2}, {0, 3.5, 4}, {0, -2.5, -2}, {0, 2.6, 3}, {2, 1.125, 1.12}, {3, 7.0, 7.0},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(Arredonda(c.casas, c.valor), c.esperado) << c.valor;
}

TEST(RotinasNumeros, NvlVariantTrocaSoONulo)
{
    EXPECT_EQ(NvlVariant(Null, Variant(5)).ToInt(), 5);
    // Zero and empty text are values, not Null, so the replacement 5 is not used for them.
    EXPECT_EQ(NvlVariant(Variant(0), Variant(5)).ToInt(), 0);
    EXPECT_EQ(NvlVariant(Variant(S("")), Variant(5)).ToString(), QString());
}

TEST(RotinasDatas, NomesDosMesesEDecomposicao)
{
    EXPECT_EQ(NomeMes(1), S("Janeiro"));
    EXPECT_EQ(NomeMes(3), S("Março"));
    EXPECT_EQ(NomeMes(12), S("Dezembro"));
    EXPECT_EQ(MesExtenso(8), S("Agosto"));
    // A month outside 1 to 12 gives empty text and raises nothing.
    EXPECT_EQ(NomeMes(0), QString());
    EXPECT_EQ(NomeMes(13), QString());

    // A date-time is a count of days with the time as a fraction. 13:45:07.250 has no exact binary
    // fraction, so a decomposition that merely cut off the remainder could return 249
    // milliseconds.
    const TDateTime t = EncodeDate(2026, 2, 17) + EncodeTime(13, 45, 7, 250).Days();
    const DataHoraDecomposta d = DecompoeDataHora(t);
    EXPECT_EQ(d.Ano, 2026); EXPECT_EQ(d.Mes, 2); EXPECT_EQ(d.Dia, 17);
    EXPECT_EQ(d.Hora, 13); EXPECT_EQ(d.Minuto, 45); EXPECT_EQ(d.Segundo, 7); EXPECT_EQ(d.Milissegundo, 250);
    // The time of day is dropped along with the day: the result equals a plain 1 February.
    EXPECT_EQ(PrimeiroDiaMes(t), EncodeDate(2026, 2, 1));
}

TEST(RotinasTransliteracao, RemoveAcentosSoTrocaAsLetrasDaTabela)
{
    // Each accented letter becomes exactly one plain letter, so the text keeps its length.
    EXPECT_EQ(RemoveAcentos(S("ÀÁÂÃÄ Ç ÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ")), S("AAAAA C EEEE IIII N OOOOO UUUU"));
    EXPECT_EQ(RemoveAcentos(S("àáâãä ç èéêë ìíîï ñ òóôõö ùúûü")), S("aaaaa c eeee iiii n ooooo uuuu"));
    // 197, 198, 221, 229, 230, 253, 255 stay.
    EXPECT_EQ(RemoveAcentos(S("ÅÆÝåæýÿ × ø")), S("ÅÆÝåæýÿ × ø"));
    EXPECT_EQ(RemoveAcentos(S("São João, Açougue")), S("Sao Joao, Acougue"));
}

TEST(RotinasTransliteracao, ConverteTextoASCIIParaImpressoraEXml)
{
    struct Caso { char16_t codigo; char esperado; };
    // Each entry turns one character into one character, so fixed column widths survive. This
    // table is separate from the one in RemoveAcentos: ý (253) becomes y here and stays there,
    // while Ü (220) stays here and becomes U there. The two functions cannot stand in for each
    // other.
    const Caso casos[] = {
        {34, ' '}, {39, ' '}, {163, ' '}, {164, ' '}, {169, ' '}, {172, ' '}, {177, ' '}, {182, ' '},
        {188, ' '}, {189, ' '}, {190, ' '}, {191, ' '}, {222, ' '}, {247, ' '}, {254, ' '},
        {8221, ' '}, {8224, ' '}, {8225, ' '},
        {161, 'I'}, {162, 'c'}, {165, 'y'}, {253, 'y'}, {255, 'y'}, {166, 'a'}, {170, 'a'},
        {167, 'o'}, {176, 'o'}, {186, 'o'}, {178, '2'}, {179, '3'}, {181, 'u'},
        {192, 'A'}, {196, 'A'}, {197, 'A'}, {198, 'A'}, {199, 'C'}, {200, 'E'}, {203, 'E'},
        {204, 'I'}, {207, 'I'}, {208, 'D'}, {209, 'N'}, {210, 'O'}, {214, 'O'}, {216, 'O'},
        {217, 'U'}, {219, 'U'}, {221, 'Y'}, {376, 'Y'}, {223, 'b'}, {224, 'a'}, {230, 'a'},
        {231, 'c'}, {232, 'e'}, {235, 'e'}, {236, 'i'}, {239, 'i'}, {241, 'n'}, {242, 'o'},
        {246, 'o'}, {248, 'o'}, {249, 'u'}, {251, 'u'}, {338, 'R'}, {339, 'S'}, {352, 'S'},
        {381, 'Z'}, {382, 'z'}, {402, 'f'},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ConverteTextoASCII(QString(QChar(c.codigo))), QString(QLatin1Char(c.esperado))) << int(c.codigo);
    // Not in the table: stay unchanged.
    for (char16_t codigo : {char16_t(215), char16_t(220), char16_t(252), char16_t(65), char16_t(8364)})
        EXPECT_EQ(ConverteTextoASCII(QString(QChar(codigo))), QString(QChar(codigo))) << int(codigo);
    // Quotes and the apostrophe become blanks and are not removed, which explains the double
    // blanks in the expected text.
    EXPECT_EQ(ConverteTextoASCII(S("Razão \"Açougue\" d'Ávila nº 5")), S("Razao  Acougue  d Avila no 5"));
    EXPECT_EQ(ConverteTextoASCII(QString()), QString());
}

// A published FEBRABAN example (Banco do Brasil) and its typed line.
const char kCodigoBarras[] = "00193373700000001000500940144816060680935031";
// The line has 47 digits: fields of 10, 11 and 11, each closed by its own check digit at index 9,
// 20 and 31, then the general digit at 32, and last the due-date factor and the amount.
const char kLinhaDigitavel[] = "00190500954014481606906809350314337370000000100";
// A published NF-e access key (the check-digit example of the NF-e integration manual).
const char kChaveNFe[] = "52060433009911002506550120000007800267301615";

TEST(RotinasDigitos, CalculaDigitoModuloPublicados)
{
    struct Caso { const char* digitos; int modulo; int esperado; };
    // Modulo 10 weighs 2, 1, 2, 1 from the right and adds the digits of each product. For
    // 001905009 that is 9 (from 18) + 5 + 9 + 2 = 25, and 5 are missing to reach 30.
    const Caso casos[] = {
        {"001905009", 10, 5},      // first field of the typed line
        {"4014481606", 10, 9},     // second field
        {"0680935031", 10, 4},     // third field
        {"0019.05009", 10, 5},     // characters that are not digits are skipped
        {"001905002", 10, 0},      // sum a multiple of 10
        {"5206043300991100250655012000000780026730161", 11, 5}, // NF-e key without its digit
        {"0000", 11, 0},           // sum below 1
        {"0000", 10, 0},
        {"6", 11, 0},              // 6*2 = 12, remainder 1
        {"5", 11, 1},              // 5*2 = 10, remainder 10 gives 1
        {"12345", 7, 0},           // any other modulus
    };
    for (const auto& c : casos) EXPECT_EQ(CalculaDigitoModulo(S(c.digitos), c.modulo), c.esperado) << c.digitos;
}

TEST(RotinasDigitos, DigitoModulo11DaChaveDeAcesso)
{
    // left(43) takes off the key's own last digit, which is the one being recomputed.
    EXPECT_EQ(DigitoModulo11(S(kChaveNFe).left(43), 9, false), S("5"));
    EXPECT_EQ(DigitoModulo11(S("6"), 9, false), S("0")); // remainder 1
    // The last argument chooses the result: false gives 11 minus the remainder, true gives the
    // remainder itself. For "6", 6*2 = 12 leaves 1, so false yields 10, written as 0, and true
    // yields 1.
    EXPECT_EQ(DigitoModulo11(S("6"), 9, true), S("1"));
    EXPECT_EQ(DigitoModulo11(S("5"), 9, false), S("1")); // remainder 10
    // Largest weight 4: "11111" from the right weighs 2,3,4,2,3 -> 14, remainder 3.
    EXPECT_EQ(DigitoModulo11(S("11111"), 4, true), S("3"));
    EXPECT_EQ(DigitoModulo11(S("11111"), 9, true), S("9")); // 2+3+4+5+6 = 20
    // A letter raises an error here, whereas CalculaDigitoModulo skips whatever is not a digit.
    EXPECT_THROW(DigitoModulo11(S("12a4"), 9, false), EConvertError);
}

TEST(RotinasDigitos, DigitoAgenciaConta)
{
    // 0001234 weighed 2,7,6,5,4,3,2: 5+8+9+8 = 30, remainder 8 -> 3.
    EXPECT_EQ(CalculaDigitoAgenciaConta(S("1234")), S("3"));
    // Short numbers are filled with zeros on the left to seven digits, so both spellings meet the
    // same weights.
    EXPECT_EQ(CalculaDigitoAgenciaConta(S("0001234")), S("3"));
    EXPECT_EQ(CalculaDigitoAgenciaConta(S("1")), S("9"));       // 2, remainder 2 -> 9
    EXPECT_EQ(CalculaDigitoAgenciaConta(S("6")), S("0"));       // 12, remainder 1 -> 0
    EXPECT_EQ(CalculaDigitoAgenciaConta(S("0")), S("0"));       // remainder 0
    // 1234567: 2+14+18+20+20+18+14 = 106, remainder 7 -> 4.
    EXPECT_EQ(CalculaDigitoAgenciaConta(S("1234567")), S("4"));
    EXPECT_THROW(CalculaDigitoAgenciaConta(S("12a4")), EConvertError);
    // There are only seven weights; an eighth digit is refused and not cut off.
    EXPECT_THROW(CalculaDigitoAgenciaConta(S("12345678")), EConvertError);
}

TEST(RotinasDigitos, CodigoDeBarrasDoBoleto)
{
    // The digit at index 4 covers the other 43, weighed 2 to 9 from the right. Here the sum is
    // 712, the remainder is 8, and 11 - 8 = 3 matches the code.
    EXPECT_TRUE(ValidaCodigoBarrasBoleto(S(kCodigoBarras)));
    // Remainders 10, 1 and 0 all give the digit 1.
    EXPECT_TRUE(ValidaCodigoBarrasBoleto(S("00191373700000001000500940144816060680935001")));
    // The last digit weighs 2. Going from 1 to 2 adds 2 and going from 1 to 7 adds 12, which moves
    // the remainder from 10 to 1 and to 0.
    EXPECT_TRUE(ValidaCodigoBarrasBoleto(S("00191373700000001000500940144816060680935002")));
    EXPECT_TRUE(ValidaCodigoBarrasBoleto(S("00191373700000001000500940144816060680935007")));
    // A remainder of 0 calls for the digit 1, so a code that carries 0 is rejected.
    EXPECT_FALSE(ValidaCodigoBarrasBoleto(S("00190373700000001000500940144816060680935007")));

    QString errado = S(kCodigoBarras);
    errado[4] = QLatin1Char('4');
    EXPECT_FALSE(ValidaCodigoBarrasBoleto(errado));
    errado = S(kCodigoBarras);
    errado[20] = QLatin1Char('9'); // the amount changed
    EXPECT_FALSE(ValidaCodigoBarrasBoleto(errado));
    EXPECT_FALSE(ValidaCodigoBarrasBoleto(S(kCodigoBarras).left(43)));
    // A wrong length answers false, but a letter in a code of the right length raises, so callers
    // must be ready for both.
    EXPECT_THROW(ValidaCodigoBarrasBoleto(S("0019337370000000100050094014481606068093503X")), EConvertError);
}

TEST(RotinasDigitos, LinhaDigitavelDoBoleto)
{
    EXPECT_TRUE(ValidaLinhaDigitavel(S(kLinhaDigitavel)));
    for (int posicao : {9, 20, 31, 0, 15, 25}) { // each field's digit and a digit of each field
        QString errada = S(kLinhaDigitavel);
        // The replacement always differs from the digit already there; writing a fixed 1 could
        // leave the line unchanged and still valid.
        errada[posicao] = errada[posicao] == QLatin1Char('1') ? QLatin1Char('2') : QLatin1Char('1');
        EXPECT_FALSE(ValidaLinhaDigitavel(errada)) << posicao;
    }
    // The general digit and the amount are not fields of this check.
    QString outraQuantia = S(kLinhaDigitavel);
    outraQuantia[46] = QLatin1Char('9');
    EXPECT_TRUE(ValidaLinhaDigitavel(outraQuantia));
    // The punctuated form is rejected by its length, so the separators have to be stripped before
    // the call.
    EXPECT_FALSE(ValidaLinhaDigitavel(S("00190.50095 40144.816069 06809.350314 3 37370000000100")));
    QString comLetra = S(kLinhaDigitavel);
    comLetra[3] = QLatin1Char('x');
    EXPECT_THROW(ValidaLinhaDigitavel(comLetra), EConvertError);
}

TEST(RotinasDigestos, SHA1DosVetoresPublicados)
{
    struct Caso { QString texto; const char* hex; };
    // Each character is hashed as one byte, the low byte of its code. Hashing UTF-8 would leave
    // the plain ASCII rows passing and change only the last two, so those rows protect digests
    // that were computed earlier.
    const Caso casos[] = {
        {S("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {S("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"), "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {QString(), "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {QString(1000000, QLatin1Char('a')), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {S("ç"), "132ccf0bbeffce4af8e88c1c38cb67d38432976f"},          // one byte, 0xE7
        {QString(QChar(char16_t(0x20AC))), "39527c59247a39d18ad48b9947ea738396a3bc47"}, // low byte 0xAC
    };
    for (const auto& c : casos) {
        const QByteArray d = CalculaSHA1(c.texto);
        // The digest is 20 raw bytes; turning it into 40 lower-case hex digits is a separate step.
        EXPECT_EQ(d.size(), 20);
        EXPECT_EQ(ConverteDigestoHex(d), S(c.hex));
    }
    EXPECT_EQ(ConverteDigestoHex(QByteArray::fromHex("00ff10ab")), S("00ff10ab"));
}

TEST(RotinasDigestos, Radix64ComOAlfabetoDoModulo)
{
    // Bits are grouped in sixes as in Base64, but the alphabet starts with 0-9, followed by A-Z,
    // a-z, + and /. "M" gives the values 19 and 16, hence J and G. No = padding is added, so "M"
    // yields two characters and "Ma" three.
    EXPECT_EQ(CodificaRadix64(S("M")), S("JG"));
    EXPECT_EQ(CodificaRadix64(S("Ma")), S("JM4"));
    EXPECT_EQ(CodificaRadix64(S("Man")), S("JM5k"));
    EXPECT_EQ(CodificaRadix64(S("ção")), S("v+Dl"));
    EXPECT_EQ(CodificaRadix64(QString()), QString());
    EXPECT_EQ(CodificaRadix64(QString(QChar(char16_t(0xFF))) + QChar(char16_t(0xFF)) + QChar(char16_t(0xFF))), S("////"));
}

TEST(RotinasModulo, CaminhoModuloEOArquivoQueContemAsRotinas)
{
    const QString caminho = CaminhoModulo();
    EXPECT_TRUE(QFileInfo(caminho).isAbsolute());
    // Both sides are made canonical so that symbolic links in either path do not matter.
    EXPECT_EQ(QFileInfo(caminho).canonicalFilePath(), QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}
