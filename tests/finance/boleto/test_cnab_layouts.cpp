// The remittance records walked field by field against the bank layouts, written out
// here once more as the banks publish them: every record has its length, and every
// field its position, width, kind and the value the fixture title gives it.
#include "CnabFixtures.h"
#include "finance/boleto/cnab/gbCnabBancos.h"
#include <QtCore/QDate>
#include <gtest/gtest.h>
#include <span>

namespace {

using cnabteste::Preparar;
using cnabteste::Titulo;

// Kinds: L literal, W blanks, 0 zeros, N digits right-aligned, X text left-aligned,
// Z text left-aligned with zeros, S text right-aligned with blanks, D date (ddmmyy or
// ddmmyyyy, or zeros), H time hhmmss, A amount in cents, C code.
struct Esperado {
    // Column of the field counted from 1, as the bank tables count. Percorrer subtracts one before
    // it indexes the QString.
    int inicio;
    int tamanho;
    char tipo;
    // Holds the unpadded text for kinds N, X, Z and S, which Percorrer justifies to the width. The
    // other kinds compare it as it stands, so it must already fill the field.
    const char* valor; // null: only the kind is checked
};

// An empty string is refused explicitly, because the loop alone would let it pass.
bool Digitos(const QString& s)
{
    for (QChar c : s)
        if (!c.isDigit()) return false;
    return !s.isEmpty();
}

// Takes the width from the string itself: after ddmm, whatever is left is the year. A two-digit
// year above 69 falls in the 1900s and the rest in the 2000s, so "161225" is read as 16/12/2025
// and "010170" as 01/01/1970.
bool DataValida(const QString& s)
{
    if (!Digitos(s)) return false;
    // All zeros stand for "no date". This has to be settled before QDate is asked, since day 0 of
    // month 0 is not a valid date.
    if (s == QString(s.size(), QLatin1Char('0'))) return true;
    int ano = s.mid(4).toInt();
    if (s.size() == 6) ano += ano > 69 ? 1900 : 2000;
    return QDate(ano, s.mid(2, 2).toInt(), s.left(2).toInt()).isValid();
}

// Walks one record and its table together. It returns void because the ASSERT macros need that,
// and a fatal failure leaves only this function: the calling test goes on to its next record.
void Percorrer(const QString& registro, int comprimento, std::span<const Esperado> campos, const char* nome)
{
    SCOPED_TRACE(nome);
    // A record of the wrong length stops here, since a shift would otherwise make almost each
    // later field report its own failure.
    ASSERT_EQ(registro.size(), comprimento);
    int posicao = 1;
    for (const Esperado& e : campos) {
        SCOPED_TRACE(::testing::Message() << "posição " << e.inicio << " (" << e.tamanho << ")");
        // posicao is the first column not yet covered, so this catches overlaps as well as gaps.
        // After {1, 1} and {2, 2} it is 4, and the next entry has to start there.
        ASSERT_EQ(e.inicio, posicao) << "the layout table leaves a gap";
        posicao += e.tamanho;
        const QString campo = registro.mid(e.inicio - 1, e.tamanho);
        const QString v = e.valor ? S(e.valor) : QString();
        switch (e.tipo) {
        case 'L': EXPECT_EQ(campo, v); break;
        case 'W': EXPECT_EQ(campo, QString(e.tamanho, QLatin1Char(' '))); break;
        case '0': EXPECT_EQ(campo, QString(e.tamanho, QLatin1Char('0'))); break;
        case 'N':
            EXPECT_TRUE(Digitos(campo)) << campo.toStdString();
            // "57" in five columns becomes "00057". rightJustified does not cut by default, so a
            // table value wider than its field fails the comparison instead of being shortened to
            // fit.
            if (e.valor) EXPECT_EQ(campo, v.rightJustified(e.tamanho, QLatin1Char('0')));
            break;
        // For X, Z and S a null value checks nothing, as any text is allowed there.
        case 'X': if (e.valor) EXPECT_EQ(campo, v.leftJustified(e.tamanho, QLatin1Char(' '))); break;
        case 'Z': if (e.valor) EXPECT_EQ(campo, v.leftJustified(e.tamanho, QLatin1Char('0'))); break;
        case 'S': if (e.valor) EXPECT_EQ(campo, v.rightJustified(e.tamanho, QLatin1Char(' '))); break;
        case 'D':
            // The form is checked even when a value is given, so a wrong entry in the table cannot
            // bless an impossible date.
            EXPECT_TRUE(DataValida(campo)) << campo.toStdString();
            if (e.valor) EXPECT_EQ(campo, v);
            break;
        case 'H':
            EXPECT_TRUE(Digitos(campo) && campo.left(2).toInt() < 24 && campo.mid(2, 2).toInt() < 60) << campo.toStdString();
            if (e.valor) EXPECT_EQ(campo, v);
            break;
        case 'A':
            EXPECT_TRUE(Digitos(campo)) << campo.toStdString();
            // No padding is added here: the table spells out the cents at full width, such as
            // "0000000123457" for 1234.57 in 13 columns.
            if (e.valor) EXPECT_EQ(campo, v);
            break;
        case 'C': EXPECT_EQ(campo, v); break;
        // A mistyped kind in a table fails instead of leaving its field unchecked.
        default: ADD_FAILURE() << "unknown kind " << e.tipo;
        }
    }
    // posicao ends one past the last field. In the 400 tables the last entry is {395, 6}, which
    // leaves 401, and 401 - 1 is the record length. A table that stops early is caught here.
    EXPECT_EQ(posicao - 1, comprimento) << "the layout table does not cover the record";
}

const char* const kCedente = "FRIGORIFICO SAO JOAO LTDA";
// Shared by layouts of different widths, since kind X pads it: 30 columns in the 341 detail, 40 in
// both 104 layouts.
const char* const kSacado = "JOSE DA CONCEICAO JUNIOR";
const char* const kEndereco = "RUA DAS FLORES 100 SALA 2";

const Esperado kCabecalho341[] = {
    {1, 11, 'L', "01REMESSA01"}, {12, 15, 'X', "COBRANCA"}, {27, 4, 'N', "0057"}, {31, 2, 'L', "00"},
    {33, 5, 'N', "12345"}, {38, 1, 'X', "6"}, {39, 8, 'W', nullptr}, {47, 30, 'X', kCedente}, {77, 3, 'N', "341"},
    {80, 15, 'X', "BANCO ITAU S.A."}, {95, 6, 'D', "161225"}, {101, 294, 'W', nullptr}, {395, 6, 'L', "000001"},
};

// The record number "2" and the single set of title values hold for a file with exactly one title,
// placed right after the header.
const Esperado kDetalhe341[] = {
    {1, 1, 'L', "1"}, {2, 2, 'C', "02"}, {4, 14, 'N', "12345678000190"}, {18, 4, 'N', "0057"}, {22, 2, 'L', "00"},
    {24, 5, 'N', "12345"}, {29, 1, 'X', "6"}, {30, 8, 'W', nullptr}, {38, 25, 'X', "1001"}, {63, 8, 'N', "12345678"},
    {71, 13, '0', nullptr}, {84, 3, 'N', "109"}, {87, 21, 'W', nullptr}, {108, 1, 'L', "I"}, {109, 2, 'C', "01"},
    {111, 10, 'X', "NF123"}, {121, 6, 'D', "310126"}, {127, 13, 'A', "0000000123457"}, {140, 3, 'N', "341"},
    {143, 5, '0', nullptr}, {148, 2, 'C', "01"}, {150, 1, 'C', "N"}, {151, 6, 'D', "151225"}, {157, 4, 'W', nullptr},
    {161, 13, 'A', "0000000000150"}, {174, 6, 'D', "000000"}, {180, 13, 'A', "0000000000000"},
    {193, 13, 'A', "0000000000000"}, {206, 13, 'A', "0000000000200"}, {219, 2, 'C', "01"},
    {221, 14, 'N', "12345678909"}, {235, 30, 'X', kSacado}, {265, 10, 'W', nullptr}, {275, 40, 'X', kEndereco},
    {315, 12, 'X', "CENTRO"}, {327, 8, 'Z', "013101"}, {335, 15, 'X', "SAO JOAO"}, {350, 2, 'S', "SP"},
    {352, 43, 'W', nullptr}, {395, 6, 'N', "2"},
};

// Used for both 400-column layouts. The number 3 fits only a file of header, one detail and
// trailer.
const Esperado kTrailer400[] = {{1, 1, 'L', "9"}, {2, 393, 'W', nullptr}, {395, 6, 'N', "3"}};

// The digit of agency 00057 and account 000000012345, modulo 11.
const char* const kDigitoAgConta = "5";

// Column 72 holds the joint digit of agency and account. With weights 2 to 9 from the right, 12345
// gives 50 and 57 gives 77; 127 leaves 6 modulo 11, and 11 - 6 = 5.
const Esperado kCabecalhoArquivo240[] = {
    {1, 3, 'N', "104"}, {4, 4, 'L', "0000"}, {8, 1, 'L', "0"}, {9, 9, 'W', nullptr}, {18, 1, 'C', "2"},
    {19, 14, 'N', "12345678000190"}, {33, 16, 'N', "123456"}, {49, 4, 'W', nullptr}, {53, 5, 'N', "57"},
    {58, 1, 'N', "1"}, {59, 12, 'N', "12345"}, {71, 1, 'N', "6"}, {72, 1, 'C', kDigitoAgConta}, {73, 30, 'X', kCedente},
    {103, 30, 'X', "CAIXA ECONOMICA FEDERAL"}, {133, 10, 'W', nullptr}, {143, 1, 'L', "1"}, {144, 8, 'D', "16122025"},
    {152, 6, 'H', "143015"}, {158, 6, 'N', "42"}, {164, 3, 'L', "030"}, {167, 5, '0', nullptr}, {172, 20, 'W', nullptr},
    {192, 20, 'X', ""}, {212, 29, 'W', nullptr},
};

// The registration number takes 15 columns here against 14 in the file header, so the agency,
// account and name that follow sit one column further right than there.
const Esperado kCabecalhoLote240[] = {
    {1, 3, 'N', "104"}, {4, 4, 'N', "1"}, {8, 1, 'L', "1"}, {9, 1, 'L', "R"}, {10, 2, 'L', "01"}, {12, 2, 'L', "00"},
    {14, 3, 'L', "020"}, {17, 1, 'W', nullptr}, {18, 1, 'C', "2"}, {19, 15, 'N', "12345678000190"},
    {34, 16, 'N', "123456"}, {50, 4, 'W', nullptr}, {54, 5, 'N', "57"}, {59, 1, 'N', "1"}, {60, 12, 'N', "12345"},
    {72, 1, 'N', "6"}, {73, 1, 'C', kDigitoAgConta}, {74, 30, 'X', kCedente}, {104, 40, 'W', nullptr},
    {144, 40, 'W', nullptr}, {184, 8, 'N', "42"}, {192, 8, 'D', "16122025"}, {200, 8, 'W', nullptr},
    {208, 33, 'W', nullptr},
};

// Record 1 inside the lot; segment Q of the same title is record 2. Dates have eight digits and
// amounts 15, where the 400 layouts use six and 13.
const Esperado kSegmentoP[] = {
    {1, 3, 'N', "104"}, {4, 4, 'N', "1"}, {8, 1, 'L', "3"}, {9, 5, 'N', "1"}, {14, 1, 'L', "P"}, {15, 1, 'W', nullptr},
    {16, 2, 'C', "01"}, {18, 5, 'N', "57"}, {23, 1, 'N', "1"}, {24, 12, 'N', "12345"}, {36, 1, 'N', "6"},
    {37, 1, 'C', kDigitoAgConta}, {38, 9, 'W', nullptr}, {47, 11, 'N', "12345678"}, {58, 1, 'L', "1"},
    {59, 1, 'L', "1"}, {60, 1, 'L', "1"}, {61, 2, 'C', "22"}, {63, 11, 'N', "1001"}, {74, 4, 'W', nullptr},
    {78, 8, 'D', "31012026"}, {86, 15, 'A', "000000000123457"}, {101, 5, '0', nullptr}, {106, 1, 'W', nullptr},
    {107, 2, 'C', "02"}, {109, 1, 'C', "N"}, {110, 8, 'D', "15122025"}, {118, 1, 'C', "1"}, {119, 8, 'D', "00000000"},
    {127, 15, 'A', "000000000000150"}, {142, 1, 'C', "0"}, {143, 8, 'D', "00000000"},
    {151, 15, 'A', "000000000000000"}, {166, 15, 'A', "000000000000000"}, {181, 15, 'A', "000000000000200"},
    {196, 25, 'X', "1001"}, {221, 1, 'C', "3"}, {222, 2, 'N', "0"}, {224, 1, 'C', "2"}, {225, 3, 'N', "0"},
    {228, 2, 'L', "09"}, {230, 10, 'W', nullptr}, {240, 1, 'W', nullptr},
};

// The postal code is kind Z, filled on the right: "013101" in eight columns is expected as
// "01310100", not "00013101".
const Esperado kSegmentoQ[] = {
    {1, 3, 'N', "104"}, {4, 4, 'N', "1"}, {8, 1, 'L', "3"}, {9, 5, 'N', "2"}, {14, 1, 'L', "Q"}, {15, 1, 'W', nullptr},
    {16, 2, 'C', "01"}, {18, 1, 'N', "1"}, {19, 15, 'N', "12345678909"}, {34, 40, 'X', kSacado},
    {74, 40, 'X', kEndereco}, {114, 15, 'X', "CENTRO"}, {129, 8, 'Z', "013101"}, {137, 15, 'X', "SAO JOAO"},
    {152, 2, 'S', "SP"}, {154, 1, 'L', "0"}, {155, 15, '0', nullptr}, {170, 40, 'W', nullptr}, {210, 3, 'W', nullptr},
    {213, 20, 'W', nullptr}, {233, 8, 'W', nullptr},
};

// The count of 4 is the lot header, segments P and Q, and this trailer.
const Esperado kTrailerLote240[] = {
    {1, 3, 'N', "104"}, {4, 4, 'N', "1"}, {8, 1, 'L', "5"}, {9, 9, 'W', nullptr}, {18, 6, 'N', "4"},
    {24, 6, '0', nullptr}, {30, 17, '0', nullptr}, {47, 23, 'W', nullptr}, {70, 6, '0', nullptr},
    {76, 17, '0', nullptr}, {93, 31, 'W', nullptr}, {124, 117, 'W', nullptr},
};

// One lot and 6 records: the four of the lot plus the file header and this trailer.
const Esperado kTrailerArquivo240[] = {
    {1, 3, 'N', "104"}, {4, 4, 'L', "9999"}, {8, 1, 'L', "9"}, {9, 9, 'W', nullptr}, {18, 6, 'N', "1"},
    {24, 6, 'N', "6"}, {30, 6, 'W', nullptr}, {36, 205, 'W', nullptr},
};

// Unlike the 341 header, this one carries the number 42 in columns 390 to 394, so the blanks that
// start at 101 run for 289 columns and not 294.
const Esperado kCabecalho104_400[] = {
    {1, 11, 'L', "01REMESSA01"}, {12, 15, 'X', "COBRANCA"}, {27, 4, 'N', "0057"}, {31, 11, 'N', "12345"},
    {42, 1, 'X', "6"}, {43, 4, 'W', nullptr}, {47, 30, 'X', kCedente}, {77, 3, 'N', "104"},
    {80, 15, 'X', "C ECON FEDERAL"}, {95, 6, 'D', "161225"}, {101, 289, 'W', nullptr}, {390, 5, 'N', "42"},
    {395, 6, 'L', "000001"},
};

// The nosso número 12345678 as 17 digits, modulo 11: digit 9.
const Esperado kDetalhe104_400[] = {
    {1, 1, 'L', "1"}, {2, 2, 'C', "02"}, {4, 14, 'N', "12345678000190"}, {18, 4, 'N', "0057"}, {22, 11, 'N', "12345"},
    {33, 1, 'X', "6"}, {34, 2, 'W', nullptr}, {36, 2, 'L', "00"}, {38, 25, 'X', "1001"}, {63, 10, 'N', "12345678"},
    {73, 1, 'N', "9"}, {74, 3, 'W', nullptr}, {77, 30, 'X', "NAO RECEBER APOS  O VENCIMENTO"}, {107, 2, 'N', "09"},
    {109, 2, 'L', "01"}, {111, 10, 'X', "1001"}, {121, 6, 'D', "310126"}, {127, 13, 'A', "0000000123457"},
    {140, 3, 'N', "104"}, {143, 5, '0', nullptr}, {148, 2, 'L', "09"}, {150, 1, 'L', "N"}, {151, 6, 'D', "151225"},
    {157, 4, 'W', nullptr}, {161, 13, '0', nullptr}, {174, 6, '0', nullptr}, {180, 13, '0', nullptr},
    {193, 13, '0', nullptr}, {206, 13, '0', nullptr}, {219, 2, 'C', "01"}, {221, 14, 'N', "12345678909"},
    {235, 40, 'X', kSacado}, {275, 40, 'X', kEndereco}, {315, 12, 'X', "CENTRO"}, {327, 8, 'Z', "013101"},
    {335, 15, 'X', "SAO JOAO"}, {350, 2, 'S', "SP"}, {352, 6, '0', nullptr}, {358, 10, '0', nullptr},
    {368, 22, 'W', nullptr}, {390, 2, 'L', "00"}, {392, 2, 'L', "00"}, {394, 1, 'L', "1"}, {395, 6, 'N', "2"},
};

TEST(CnabLayouts, Remessa341TemCadaCampoNoLugar)
{
    TgbCobranca c;
    Preparar(c);
    c.Titulos.Add(Titulo("341"));
    QStringList r;
    ASSERT_TRUE(gbcnab::TgbBanco341().GerarRemessa(c, r));
    // Fatal, because the lines below index r directly.
    ASSERT_EQ(r.size(), 3);
    Percorrer(r[0], 400, kCabecalho341, "header");
    Percorrer(r[1], 400, kDetalhe341, "detail");
    Percorrer(r[2], 400, kTrailer400, "trailer");
}

TEST(CnabLayouts, Remessa104Cnab240TemCadaCampoNoLugar)
{
    TgbCobranca c;
    Preparar(c);
    c.Titulos.Add(Titulo("104"));
    QStringList r;
    ASSERT_TRUE(gbcnab::TgbBanco104().GerarRemessaCNAB240(c, r));
    // One title gives two segments, and the file and the lot each add a header and a trailer: 2 +
    // 4 = 6.
    ASSERT_EQ(r.size(), 6);
    Percorrer(r[0], 240, kCabecalhoArquivo240, "file header");
    Percorrer(r[1], 240, kCabecalhoLote240, "lot header");
    Percorrer(r[2], 240, kSegmentoP, "segment P");
    Percorrer(r[3], 240, kSegmentoQ, "segment Q");
    Percorrer(r[4], 240, kTrailerLote240, "lot trailer");
    Percorrer(r[5], 240, kTrailerArquivo240, "file trailer");
}

TEST(CnabLayouts, Remessa104Cnab400TemCadaCampoNoLugar)
{
    TgbCobranca c;
    Preparar(c);
    TgbTitulo t = Titulo("104");
    // The two lines are expected without accents, in capitals and joined by two blanks: 16 + 2 +
    // 12 characters fill the 30 columns of the message exactly.
    t.Instrucoes = QStringList{S("Não receber após"), S("o vencimento")};
    c.Titulos.Add(t);
    QStringList r;
    ASSERT_TRUE(gbcnab::TgbBanco104().GerarRemessaCNAB400(c, r));
    ASSERT_EQ(r.size(), 3);
    Percorrer(r[0], 400, kCabecalho104_400, "header");
    // The check digit in column 73 follows from 12345678 with weights 2 to 9 from the right: the
    // sum is 156, the remainder 2, and 11 - 2 = 9.
    Percorrer(r[1], 400, kDetalhe104_400, "detail");
    Percorrer(r[2], 400, kTrailer400, "trailer");
}

// Many generated titles: every record of every layout keeps its length and the
// record numbers run on.
TEST(CnabLayouts, TitulosGeradosMantemComprimentoENumeracao)
{
    TgbCobranca c;
    Preparar(c);
    for (int i = 0; i < 25; ++i) {
        TgbTitulo t = Titulo("104", QByteArray::number(1000 + i * 37).constData());
        // Names grow from 5 to 77 characters, passing the 40-column name field from i = 12 on, and
        // consist mostly of "ç". A name that is not cut, or a letter that turns into two
        // characters, would change the record length.
        t.Sacado.Nome = QString(i * 3, QChar(0xE7)) + S(" Ação");
        // The cast comes before the product because a 32-bit int would overflow from i = 3 on.
        t.ValorDocumento = Currency::FromRaw(int64_t(i) * 987654321);
        t.TipoOcorrencia = i % 2 ? toRemessaBaixar : toRemessaRegistrar;
        c.Titulos.Add(t);
    }
    QStringList r240;
    ASSERT_TRUE(gbcnab::TgbBanco104().GerarRemessaCNAB240(c, r240));
    ASSERT_EQ(r240.size(), 2 * 25 + 4);
    for (int i = 0; i < r240.size(); ++i) EXPECT_EQ(r240[i].size(), 240) << i;
    for (int i = 0; i < 25; ++i) {
        // Columns 9 to 14 hold the number in the lot and the segment letter. Title 0 gives
        // "00001P" and "00001Q" would be wrong: its Q is "00002Q". The last title ends at
        // "00050Q".
        EXPECT_EQ(r240[2 + 2 * i].mid(8, 6), QStringLiteral("%1P").arg(2 * i + 1, 5, 10, QLatin1Char('0')));
        EXPECT_EQ(r240[3 + 2 * i].mid(8, 6), QStringLiteral("%1Q").arg(2 * i + 2, 5, 10, QLatin1Char('0')));
        EXPECT_EQ(r240[2 + 2 * i].mid(15, 2), i % 2 ? "02" : "01");
    }
    // The lot counts 50 segments plus its own header and trailer, 52; the file trailer adds the
    // two file records, 54.
    EXPECT_EQ(r240[r240.size() - 2].mid(17, 6), "000052");
    EXPECT_EQ(r240.last().mid(23, 6), "000054");

    // The same titles are turned over to bank 341, so the long names and large amounts also pass
    // through the 400-column layout. The 240 records were checked before this change.
    for (int i = 0; i < c.Titulos.Count(); ++i) {
        c.Titulos.Items(i).Cedente.ContaBancaria.Banco.Codigo("341");
        c.Titulos.Items(i).TipoOcorrencia = toRemessaRegistrar;
    }
    QStringList r400;
    ASSERT_TRUE(gbcnab::TgbBanco341().GerarRemessa(c, r400));
    ASSERT_EQ(r400.size(), 27);
    for (int i = 0; i < r400.size(); ++i) {
        EXPECT_EQ(r400[i].size(), 400) << i;
        // The last six columns number the records from 1 without a break, header and trailer
        // included: index 0 ends in "000001" and index 26 in "000027".
        EXPECT_EQ(r400[i].right(6), QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
    }
}

} // namespace
