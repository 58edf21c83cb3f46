/*
 * Checks the conversion between Windows-1252 bytes and text, and the string list that splits,
 * joins, searches and stores lines. The two meet in the file tests, where a list saved without a
 * named encoding is written as single bytes. Most list tests go both ways, reading text into a
 * list and writing it out again, because the two directions apply different rules to line breaks,
 * quotes and empty items. Each test builds its own lists, and within a test the later expectations
 * depend on the earlier calls.
 */
#include "platform/core/Codec.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StringList.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include "tests/platform/core/qt_print.h"
#include <gtest/gtest.h>

namespace {
TEST(Cp1252, EveryDefinedByteRoundTrips)
{
    // These five bytes have no character assigned in the code page, so the round trip covers the
    // other 251.
    const QList<int> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (!undefined.contains(b)) all.append(static_cast<char>(b));
    const QString text = Cp1252::Decode(all);
    ASSERT_EQ(text.size(), all.size());
    EXPECT_EQ(Cp1252::Encode(text), all);
    // the characters of the 0x80 row
    EXPECT_EQ(Cp1252::Decode(QByteArray("\x80\x8A\x93\x94\x96\x9F")), QStringLiteral("€Š“”–Ÿ"));
    EXPECT_EQ(Cp1252::Encode(QStringLiteral("Ação €")), QByteArray("A\xE7\xE3o \x80"));
}

TEST(Cp1252, CharactersOutsideBecomeQuestionMarks)
{
    EXPECT_EQ(Cp1252::Encode(QStringLiteral("a\u0100b\u4E2Dc")), QByteArray("a?b?c"));
    EXPECT_EQ(Cp1252::Encode(QString::fromUcs4(U"x\U0001F600y")), QByteArray("x?y")); // one per character
    // Byte 0x80 is the euro sign in this code page, so the control character U+0080 cannot be
    // written as the byte of the same number.
    EXPECT_EQ(Cp1252::Encode(QStringLiteral("\u0080")), QByteArray("?"));
    EXPECT_FALSE(Cp1252::CanEncode(0x0100));
    EXPECT_TRUE(Cp1252::CanEncode(0x20AC));
}

TEST(StringList, TextSplitsAnyLineBreakAndWritesCrLf)
{
    TStringList l;
    // A CR LF pair counts as one break, while a lone LF or CR is a break too. The two pairs in a
    // row leave an empty line before the e, which makes six lines.
    l.Text(QStringLiteral("a\r\nb\nc\rd\r\n\r\ne"));
    ASSERT_EQ(l.Count(), 6);
    EXPECT_EQ(l.ToQStringList(), (QStringList{"a", "b", "c", "d", "", "e"}));
    // Writing ends each line with CR LF, the last one included. Reading therefore must not take a
    // final break as the start of another empty line, as the next case shows.
    EXPECT_EQ(l.Text(), QStringLiteral("a\r\nb\r\nc\r\nd\r\n\r\ne\r\n"));
    l.Text(QStringLiteral("x\r\n"));
    EXPECT_EQ(l.Count(), 1);
    l.Text(QString());
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Text(), QString());
}

TEST(StringList, TextLinesAreTextsOfTheirOwn)
{
    TStringList l;
    l.Text(QStringLiteral("primeira\r\nsegunda\nterceira"));
    ASSERT_EQ(l.Count(), 3);
    // Reads the unit just past the end of each line. A line that only pointed into the middle of
    // the whole text would have a line break there instead of the terminator.
    for (int i = 0; i < l.Count(); ++i) EXPECT_EQ(l.Strings(i).utf16()[l.Strings(i).size()], u'\0');
    QString segunda = l.Strings(1);
    // The copy is changed both by growing it and in place, since either write could reach the list
    // if the two shared characters without detaching.
    segunda.append(QStringLiteral("+"));
    segunda[0] = QLatin1Char('S');
    EXPECT_EQ(segunda, QStringLiteral("Segunda+"));
    EXPECT_EQ(l.ToQStringList(), (QStringList{"primeira", "segunda", "terceira"}));
    l.Put(0, l.Strings(0) + QStringLiteral("!"));
    EXPECT_EQ(l.ToQStringList(), (QStringList{"primeira!", "segunda", "terceira"}));
    const QString texto = QStringLiteral("a\r\nb");
    l.Text(texto);
    EXPECT_EQ(texto, QStringLiteral("a\r\nb"));
}

TEST(Cp1252, LongTextDecodedAsShortOnes)
{
    QByteArray bytes;
    // The pattern repeats the bytes 3 to 253 until there are 5 MiB, enough to reach code meant for
    // large inputs.
    for (int i = 0; bytes.size() < (5 << 20); ++i) bytes.append(static_cast<char>(i % 251 + 3));
    const QString texto = Cp1252::Decode(bytes);
    ASSERT_EQ(texto.size(), bytes.size());
    // 997 is not a multiple of the prime 251, so the samples pass through each byte of the pattern
    // and not just a few of them.
    for (qsizetype i = 0; i < bytes.size(); i += 997)
        EXPECT_EQ(texto.at(i), Cp1252::DecodeChar(static_cast<unsigned char>(bytes.at(i))));
    // The sampling can step over the last characters, so the tail is compared whole.
    EXPECT_EQ(texto.right(300), Cp1252::Decode(bytes.right(300)));
}

TEST(StringList, CommaTextQuotingBothWays)
{
    TStringList l;
    l.Add(QStringLiteral("simple"));
    l.Add(QStringLiteral("with blank"));
    l.Add(QStringLiteral("a,b"));
    l.Add(QStringLiteral("say \"hi\""));
    l.Add(QString());
    // Items holding a blank, a comma or a quote are quoted, and inner quotes are doubled. The
    // empty last item is just the nothing after the final comma.
    EXPECT_EQ(l.CommaText(), QStringLiteral("simple,\"with blank\",\"a,b\",\"say \"\"hi\"\"\","));

    TStringList r;
    r.CommaText(l.CommaText());
    EXPECT_EQ(r.ToQStringList(), l.ToQStringList());

    // Outside quotes a blank separates items as a comma does, but blanks next to a comma add no
    // empty items, so this gives four.
    r.CommaText(QStringLiteral("a b, c ,\"d e\""));
    EXPECT_EQ(r.ToQStringList(), (QStringList{"a", "b", "c", "d e"}));
    r.CommaText(QStringLiteral("a,"));
    EXPECT_EQ(r.ToQStringList(), (QStringList{"a", ""}));

    TStringList one;
    one.Add(QString());
    // A lone empty item has no comma to mark it, so it is written as a pair of quotes.
    EXPECT_EQ(one.CommaText(), QStringLiteral("\"\""));
}

TEST(StringList, DelimitedTextWithStrictDelimiter)
{
    TStringList l;
    l.Delimiter = QLatin1Char(';');
    // In strict mode only the delimiter separates, so "a b" stays one item and is written back
    // without quotes. With the flag off, the same blank splits it.
    l.StrictDelimiter = true;
    l.DelimitedText(QStringLiteral("a b;c;;d"));
    EXPECT_EQ(l.ToQStringList(), (QStringList{"a b", "c", "", "d"}));
    EXPECT_EQ(l.DelimitedText(), QStringLiteral("a b;c;;d"));
    l.StrictDelimiter = false;
    l.DelimitedText(QStringLiteral("a b;c"));
    EXPECT_EQ(l.ToQStringList(), (QStringList{"a", "b", "c"}));
}

TEST(StringList, NamesAndValues)
{
    TStringList l;
    // The first equals sign ends the name, so the value of PASSWORD is x=y. A line without one has
    // neither name nor value.
    l.Text(QStringLiteral("USER NAME=norva\r\nPASSWORD=x=y\r\nplain\r\nEMPTY="));
    EXPECT_EQ(l.Names(0), QStringLiteral("USER NAME"));
    EXPECT_EQ(l.Names(2), QString());
    EXPECT_EQ(l.Values(QStringLiteral("user name")), QStringLiteral("norva"));
    EXPECT_EQ(l.Values(QStringLiteral("PASSWORD")), QStringLiteral("x=y"));
    EXPECT_EQ(l.Values(QStringLiteral("missing")), QString());
    EXPECT_EQ(l.ValueFromIndex(1), QStringLiteral("x=y"));
    EXPECT_EQ(l.ValueFromIndex(2), QString());
    EXPECT_EQ(l.IndexOfName(QStringLiteral("empty")), 3);
    // Setting a name that is not in the list appends a line; setting one that is there rewrites
    // its line in place.
    l.Values(QStringLiteral("Server Name"), QStringLiteral("prod"));
    EXPECT_EQ(l[4], QStringLiteral("Server Name=prod"));
    l.Values(QStringLiteral("USER NAME"), QStringLiteral("other"));
    EXPECT_EQ(l[0], QStringLiteral("USER NAME=other"));
    l.Values(QStringLiteral("password"), QString()); // an empty value removes the line
    EXPECT_EQ(l.IndexOfName(QStringLiteral("PASSWORD")), -1);
    // Four lines were read, one was appended and one removed.
    EXPECT_EQ(l.Count(), 4);
}

TEST(StringList, IndexOfCaseAndSortedDuplicates)
{
    TStringList l;
    l.Add(QStringLiteral("Beta"));
    l.Add(QStringLiteral("alpha"));
    EXPECT_EQ(l.IndexOf(QStringLiteral("BETA")), 0);
    l.CaseSensitive(true);
    EXPECT_EQ(l.IndexOf(QStringLiteral("BETA")), -1);
    l.CaseSensitive(false);

    // The order ignores case, which puts alpha before Beta; by character code the capital B would
    // come first.
    l.Sorted(true);
    EXPECT_EQ(l.ToQStringList(), (QStringList{"alpha", "Beta"}));
    EXPECT_EQ(l.Add(QStringLiteral("ALPHA")), 0); // ignored duplicate: index of the existing one
    EXPECT_EQ(l.Count(), 2);
    l.Duplicates = dupError;
    EXPECT_THROW(l.Add(QStringLiteral("beta")), EListError);
    // The setting takes effect on the next Add: the text refused a moment ago is now stored beside
    // Beta.
    l.Duplicates = dupAccept;
    l.Add(QStringLiteral("beta"));
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Add(QStringLiteral("gamma")), 3);
    // A position chosen by the caller could break the order, so a sorted list refuses Insert.
    EXPECT_THROW(l.Insert(0, QStringLiteral("x")), EListError);
    EXPECT_EQ(l.IndexOf(QStringLiteral("GAMMA")), 3);
}

TEST(StringList, ObjectsIndexErrorsAssignAndAddStrings)
{
    TStringList l;
    l.AddObject(QStringLiteral("um"), 1);
    l.AddObject(QStringLiteral("dois"), QStringLiteral("two"));
    l.Add(QStringLiteral("três"));
    EXPECT_EQ(l.ObjectAs<int>(0), 1);
    EXPECT_EQ(l.ObjectAs<QString>(1), QStringLiteral("two"));
    EXPECT_FALSE(l.Objects(2).has_value());
    try {
        (void)l[3];
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (3)"));
    }
    EXPECT_THROW(l.Delete(-1), EListError);

    TStringList copy;
    copy.Add(QStringLiteral("old"));
    // Assign replaces the old contents and carries the attached objects over with the lines.
    copy.Assign(l);
    EXPECT_TRUE(copy.Equals(l));
    EXPECT_EQ(copy.ObjectAs<int>(0), 1);
    // The source is also the target. The three lines present at the start are added once, although
    // the list grows meanwhile.
    copy.AddStrings(copy);
    EXPECT_EQ(copy.Count(), 6);
    copy.Delete(0);
    copy.Put(0, QStringLiteral("DOIS"));
    EXPECT_EQ(copy[0], QStringLiteral("DOIS"));
    copy.Clear();
    EXPECT_EQ(copy.Count(), 0);
}

TEST(StringList, FilesAreSingleByteAndMissingFilesRaise)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.txt"));
    TStringList l;
    l.Add(QStringLiteral("Ação"));
    l.Add(QStringLiteral("€ 10"));
    l.SaveToFile(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("A\xE7\xE3o\r\n\x80 10\r\n"));
    // Closed before the same path is written again, because some platforms refuse to replace an
    // open file.
    f.close();

    TStringList r;
    r.LoadFromFile(path);
    EXPECT_EQ(r.ToQStringList(), l.ToQStringList());

    l.SaveToFile(path, TextEncoding::Utf8);
    r.LoadFromFile(path, TextEncoding::Utf8);
    EXPECT_EQ(r.ToQStringList(), l.ToQStringList());

    QFile bom(dir.filePath(QStringLiteral("bom.txt")));
    ASSERT_TRUE(bom.open(QIODevice::WriteOnly));
    // The literal is split because a hexadecimal escape takes in the hexadecimal digits that
    // follow it, and the letter a is one.
    bom.write("\xEF\xBB\xBF" "a\xC3\xA7\nb");
    bom.close();
    // No encoding is named: the leading byte order mark selects UTF-8 and does not become part of
    // the first line.
    r.LoadFromFile(bom.fileName());
    EXPECT_EQ(r.ToQStringList(), (QStringList{QStringLiteral("aç"), QStringLiteral("b")}));

    try {
        r.LoadFromFile(dir.filePath(QStringLiteral("nao_existe.txt")));
        FAIL();
    } catch (const EFOpenError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot open file \"")));
    }
    EXPECT_EQ(r.Count(), 2); // a failed load keeps the list
    // Missing folders are not created on saving.
    EXPECT_THROW(l.SaveToFile(dir.filePath(QStringLiteral("no/such/folder/x.txt"))), EFCreateError);
}
} // namespace
