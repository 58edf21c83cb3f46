/*
 * Pins down the text cipher used for the boleto parameters. CifraTexto encrypts with "E" and
 * decrypts with "D"; its output is a random seed followed by the text, all in hexadecimal, and the
 * caller's key is placed before a fixed one. Because of the seed, encrypted text can't be compared
 * with a constant, so the tests go there and back or decrypt known strings.
 */
#include "platform/core/Exceptions.h"
#include "shell/routines/U_NORVA_Boleto.h"
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include "PrintQt.h"
#include <gtest/gtest.h>

namespace {
QString S(const char* utf8) { return QString::fromUtf8(utf8); }
}

TEST(CifraTexto, VaiEVoltaDeTextosAscii)
{
    const QString textos[] = {
        QString(), S("A"), S("1234"), S("banco=001;agencia=1234-5;conta=99999-0;carteira=17"),
        S(" ~!@#$%^&*()_+{}|:\"<>?`-=[]\\;',./ "), QString(200, QLatin1Char('z')), // longer than the key
    };
    for (const QString& t : textos) {
        for (const QString& chave : {QString(), S("conta 15")}) {
            const QString cifrado = CifraTexto(S("E"), t, chave);
            // Two digits for the seed and two per character: "1234" gives 10 digits, and an empty
            // text gives the seed alone.
            EXPECT_EQ(cifrado.size(), 2 + 2 * t.size());
            EXPECT_TRUE(QRegularExpression(S("^[0-9a-f]*$")).match(cifrado).hasMatch()) << cifrado.toStdString();
            EXPECT_EQ(CifraTexto(S("D"), cifrado, chave), t);
        }
    }
}

TEST(CifraTexto, FormaConhecidaDoCifrado)
{
    // Seed 0x10; 'A' (65): (65 + 16) mod 255 = 81, XOR the first key character 'N' (78) = 31.
    // 'B' (66): (66 + 31) mod 255 = 97, XOR the second key character '0' (48) = 81.
    EXPECT_EQ(CifraTexto(S("D"), S("101f51"), QString()), S("AB"));
    // The caller's key comes first: 81 XOR 'x' (120) = 41.
    EXPECT_EQ(CifraTexto(S("D"), S("1029"), S("x")), S("A"));
    // When d is not above the seed, 255 is added back.
    // Seed 0xf0: 'A' gives (65 + 240) mod 255 = 50, XOR 'N' = 124 (0x7c).
    EXPECT_EQ(CifraTexto(S("D"), S("f07c"), QString()), S("A"));
    EXPECT_EQ(CifraTexto(S("D"), S("F07C"), QString()), S("A"));
    EXPECT_EQ(CifraTexto(S("D"), S("3a"), QString()), QString());
}

TEST(CifraTexto, SementeAleatoriaEChaveDiferente)
{
    QSet<QString> cifrados;
    for (int i = 0; i < 20; ++i) {
        const QString c = CifraTexto(S("E"), S("parametros do boleto"), S("k"));
        EXPECT_EQ(CifraTexto(S("D"), c, S("k")), S("parametros do boleto"));
        cifrados.insert(c);
    }
    // The seed has few possible values, so repeats among the 20 are allowed; only all of them
    // being equal would fail.
    EXPECT_GT(cifrados.size(), 1);
    const QString c = CifraTexto(S("E"), S("parametros do boleto"), S("k"));
    EXPECT_NE(CifraTexto(S("D"), c, S("outra")), S("parametros do boleto"));
}

TEST(CifraTexto, ModoDesconhecidoETextoInvalido)
{
    // Modes are case-sensitive, and an unknown one returns an empty text without raising.
    EXPECT_EQ(CifraTexto(S("e"), S("abc"), QString()), QString());
    EXPECT_EQ(CifraTexto(S("d"), S("101f"), QString()), QString());
    EXPECT_EQ(CifraTexto(S("X"), S("abc"), QString()), QString());
    // Decrypting demands complete pairs of hexadecimal digits: a letter beyond f, an odd length, a
    // sign and a missing seed each raise.
    EXPECT_THROW(CifraTexto(S("D"), S("10zz"), QString()), EConvertError);
    EXPECT_THROW(CifraTexto(S("D"), S("101"), QString()), EConvertError);
    EXPECT_THROW(CifraTexto(S("D"), S("1-1f"), QString()), EConvertError);
    EXPECT_THROW(CifraTexto(S("D"), QString(), QString()), EConvertError);
}

TEST(CifraTexto, ChaveFixaTemOValorPadraoDe47Caracteres)
{
    const QString chave = ChaveFixaCifraTexto();
    EXPECT_EQ(chave.size(), 47);
    for (QChar c : chave) EXPECT_TRUE(c.unicode() > 32 && c.unicode() < 127);
}
